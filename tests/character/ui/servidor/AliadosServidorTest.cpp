// The allies page's save against a real tavro-server with a master and two players: each
// player's ally reaches the campaign's combat document as its own key and list item, what
// the master saved meanwhile stays, a player cannot write another's ally, a replaced ally
// leaves the list, and the master's copy reads the summary his tracker builds the row from.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "FrmAliados.h"
#include "IniDocument.h"
#include "Sessao.h"
#include "Stores.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class AliadosServidor : public test::WorldSuite<AliadosServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco;
    std::string a;
    QString p1, p2;

    void SetUp() override
    {
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        a = world->s(world->cmp);
        p1 = QString::number(world->per1);
        p2 = QString::number(world->per2);
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '[Geral]\r\nRodada=1\r\n\r\n' WHERE ID = " + a);
        clienteservidor::Liga(banco.path(), world->server.port());
        Sessao().vID_CMP = QString::fromStdString(a);
        comoJogador(world->tJog1, world->jog1, p1);
    }
    void TearDown() override
    {
        if (!world)
            return;
        clienteservidor::Desliga();
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = NULL WHERE ID = " + a);
    }
    static void comoJogador(const std::string &token, int64_t usuario, const QString &per)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = per;
    }
    IniDocument iniciativas() const
    {
        IniDocument d;
        d.setText(QString::fromStdString(
            world->server.scalar("SELECT ifnull(INICIATIVAS, '') FROM campanha.campanha WHERE ID = " + a)));
        return d;
    }
};

}

TEST_F(AliadosServidor, EachPlayersAllyIsItsOwnItemAndTheMastersWorkStays)
{
    const TLigacoesAliados l = TFrmAliados::LigacoesPadrao();
    const QString lobo = "Cmp_520_" + p1, urso = "Cmp_77_" + p1, gato = "Fam_9_" + p2;
    ASSERT_EQ(l.GravaAliados(lobo, "<ID>520</ID><NM>Rex</NM><PV>13</PV>", QString()), "");
    // The master saves a creature of his own between the two players' saves.
    ASSERT_EQ(world->as(world->tMestre)->call("AlterarDocumento", {"INICIATIVAS", a, {"G", "Criaturas", "Orc", "1"}}).status,
              200);
    comoJogador(world->tJog2, world->jog2, p2);
    ASSERT_EQ(l.GravaAliados(gato, "<NM>Tom</NM>", QString()), "");
    // Player two writing player one's ally is refused and says so; nothing changes.
    const QString antes = iniciativas().text();
    EXPECT_NE(l.GravaAliados(lobo, "<NM>Outro</NM>", QString()), "");
    EXPECT_EQ(iniciativas().text(), antes);

    // Player one's new companion replaces the wolf.
    comoJogador(world->tJog1, world->jog1, p1);
    ASSERT_EQ(l.GravaAliados(urso, "<NM>Urso</NM><PV>30</PV>", lobo), "");
    const IniDocument d = iniciativas();
    QStringList lista = d.value("Aliados", "Aliados").split(',');
    EXPECT_EQ(lista.size(), 2) << d.text().toStdString();
    EXPECT_TRUE(lista.contains(urso) && lista.contains(gato)) << d.text().toStdString();
    EXPECT_FALSE(d.hasKey("Aliados", lobo));
    EXPECT_EQ(d.value("Aliados", gato), "<NM>Tom</NM>");
    EXPECT_EQ(d.value("Criaturas", "Orc"), "1");
    EXPECT_EQ(d.value("Geral", "Rodada"), "1");

    // The master's copy reads the ally's summary where his tracker builds its row from.
    comoJogador(world->tMestre, world->mestre, QString());
    ASSERT_TRUE(Uteis::LerINI());
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ini, "L", "Aliados", urso), "<NM>Urso</NM><PV>30</PV>");
    EXPECT_EQ(l.LeIniciativas("Aliados", gato), "<NM>Tom</NM>");
}

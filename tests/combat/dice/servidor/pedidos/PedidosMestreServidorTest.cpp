// The master's requests against a real tavro-server: a secret test reaches only the
// marked players with the master as sender; the same text queued by a player is dropped by
// the players' dispatcher; the initiatives the master rolls are kept in the combat
// document, which refuses the same write from a player.
#include "World.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "Alvos.h"
#include "Beneficios.h"
#include "CanalServidor.h"
#include "Comando.h"
#include "Consulta.h"
#include "Despachante.h"
#include "ICallbackSink.h"
#include "Dice.h"
#include "DocumentStore.h"
#include "FrmModulo.h"
#include "PedidoTeste.h"
#include "PedidosMestre.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using namespace Rolagem;
namespace C = ColunaGrade;

namespace {

class Grade : public IGradeIniciativa {
public:
    Grade() { m_l.append(QStringList(C::Total)); }
    int RowCount() const override { return int(m_l.size()); }
    QString Cell(int c, int l) const override { return m_l.value(l).value(c); }
    void SetCell(int c, int l, const QString &t) override { m_l[l][c] = t; }
    bool ListarPorNomes() const override { return true; }
    void Linha(const QString &nome, const QString &tp, const QString &inis)
    {
        QStringList l(C::Total);
        l[C::Nome] = nome;
        l[C::TP] = tp;
        l[C::INIs] = inis;
        l[C::INI] = inis;
        m_l.append(l);
    }

private:
    QVector<QStringList> m_l;
};

QStringList Alvo(const QString &nome, const QString &tp, const std::string &id)
{
    QStringList l(ColAlvo::Colunas);
    l[ColAlvo::NOME] = nome;
    l[ColAlvo::TIPO] = tp;
    l[ColAlvo::ID_PER] = QString::fromStdString(id);
    return l;
}

class PedidosServidor : public WorldSuite<PedidosServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::string a, p1, p2;
    QStringList recebidos;

    void SetUp() override
    {
        a = world->s(world->cmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        world->server.sql("DELETE FROM campanha.callback");
        // A fixture statement moves PostgreSQL's counters back to the emptied queue, so
        // ids an earlier test delivered come again: this copy starts afresh.
        Canal::NovaEntrega();
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '' WHERE ID = " + a);
        JogoNoServidor(pasta, *world);
        Uteis::SetDiceSource([](int) { return 12; });
        comoMestre();
    }
    void TearDown() override
    {
        Uteis::SetDiceSource({});
        DesfazJogoNoServidor();
    }

    void comoMestre()
    {
        Sessao().vToken = QString::fromStdString(world->tMestre);
        Sessao().vID_USU = QString::number(world->mestre);
        Sessao().vID_PER = "0";
        Sessao().vID_CMP = QString::fromStdString(a);
        Sessao().vMestre = true;
        Sessao().vPDJ = false;
        Sessao().CallingFormName = "FrmINI";
    }
    void comoJogador(const std::string &token, int64_t usuario, int64_t per)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = QString::number(per);
        Sessao().vID_CMP = QString::fromStdString(a);
        Sessao().vMestre = false;
        Sessao().vPDJ = true;
        Sessao().CallingFormName = "FrmFichas";
    }
    // The players' dispatcher: the request heads are the master's only.
    Canal::TDespacho sonda()
    {
        Canal::TDespachante d(QStringLiteral("TFrmFichas.Retorno"));
        const auto teste = [this](const Canal::TComando &c, const TRemetente &r) {
            const auto p = LerPedidoTeste(c);
            recebidos << (p ? p->titulo + '|' + p->cd + (p->secreto ? "|SEC" : "") : QString("?")) + '|'
                             + r.idUsuario;
        };
        d.Registrar({"TST"}, teste, Canal::TQuemEnvia::SoMestre);
        d.Registrar({"TST", "SEC"}, teste, Canal::TQuemEnvia::SoMestre);
        d.Registrar({"*", "INI"},
                    [this](const Canal::TComando &c, const TRemetente &r) {
                        recebidos << "INI|" + QString::number(LerPedidoIniciativa(c).value_or(-1)) + '|'
                                         + r.idUsuario;
                    },
                    Canal::TQuemEnvia::SoMestre);
        return d.Despachar(Canal::Buscar("PDJ", Sessao().vID_PER));
    }
    std::string iniciativas() const
    {
        return world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + a);
    }
};

}

TEST_F(PedidosServidor, SecretTestReachesOnlyTheMarkedPlayersFromTheMaster)
{
    Grade g;
    g.Linha("Orc", "CRI", "+1");
    g.Linha("Aria", "PDJ", "+2");
    g.Linha("Bran", "PDJ", "+0");
    const QVector<QStringList> alvos{Alvo("Orc", "CRI", "0"), Alvo("Aria", "PDJ", p1), Alvo("Bran", "PDJ", p2)};
    TPedidoMestre p;
    p.tipo = "Teste de Vontade";
    p.comCD = true;
    p.cd = "15";
    p.secreto = true;
    p.marcados = {"Aria", "Orc"};
    const TResultadoMestre r = RolaPedidoMestre(g, p, alvos, {});
    EXPECT_EQ(g.Cell(C::TST, 1), "12");
    EXPECT_TRUE(EnviaPedidos(r.envios, Sessao().vID_CMP).isEmpty()) << Uteis::ErrorBuffer().toStdString();

    const QString mestre = QString::number(world->mestre);
    comoJogador(world->tJog1, world->jog1, world->per1);
    EXPECT_EQ(sonda(), Canal::TDespacho::Executado);
    EXPECT_EQ(recebidos, QStringList{"Teste de Vontade|15|SEC|" + mestre});
    EXPECT_EQ(sonda(), Canal::TDespacho::Vazio);
    comoJogador(world->tJog2, world->jog2, world->per2);
    EXPECT_EQ(sonda(), Canal::TDespacho::Vazio);

    // The same text queued by a player for another's character is dropped and traced.
    recebidos.clear();
    Uteis::ErrorBuffer().clear();
    comoJogador(world->tJog2, world->jog2, world->per2);
    ASSERT_TRUE(EnviaPedidos({r.envios.value(0)}, Sessao().vID_CMP).isEmpty());
    comoJogador(world->tJog1, world->jog1, world->per1);
    EXPECT_EQ(sonda(), Canal::TDespacho::Recusado);
    EXPECT_TRUE(recebidos.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QString::number(world->jog2))) << Uteis::ErrorBuffer().toStdString();
}

TEST_F(PedidosServidor, InitiativeRequestAndTheRolledInitiativesKeptByTheMasterOnly)
{
    ASSERT_TRUE(Uteis::LerINI());
    // The open tracker marks its document as its own.
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Geral", "Seguranca", "Marcador de Segurança");
    Grade g;
    g.Linha("Orc", "CRI", "+1");
    g.Linha("Aria", "PDJ", "+2");
    TPedidoMestre p;
    p.tipo = "Iniciativa";
    p.opcoesIniciativa = 1;
    p.marcados = {"Aria", "Orc"};
    const TResultadoMestre r =
        RolaPedidoMestre(g, p, {Alvo("Orc", "CRI", "0"), Alvo("Aria", "PDJ", p1)}, {});
    EXPECT_EQ(g.Cell(C::INI, 1), "13");
    EXPECT_TRUE(EnviaPedidos(r.envios, Sessao().vID_CMP).isEmpty());

    // What the dice form keeps of the roll: the round flag and the rolled row.
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "vRodIni", "False");
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "INI_01", "Orc|" + g.Cell(C::INI, 1));
    ASSERT_TRUE(Uteis::GravaINI()) << Uteis::ErrorBuffer().toStdString();
    const std::string guardado = iniciativas();
    EXPECT_NE(guardado.find("vRodIni=False"), std::string::npos) << guardado;
    EXPECT_NE(guardado.find("INI_01=Orc|13"), std::string::npos) << guardado;

    comoJogador(world->tJog1, world->jog1, world->per1);
    EXPECT_EQ(sonda(), Canal::TDespacho::Executado);
    EXPECT_EQ(recebidos, QStringList{"INI|" + QString::fromStdString(p1) + "|" + QString::number(world->mestre)});

    // A player's copy writing the same row is refused and the document stays.
    ASSERT_TRUE(Uteis::LerINI());
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "INI_01", "Orc|1");
    EXPECT_FALSE(Uteis::GravaINI());
    EXPECT_EQ(iniciativas(), guardado);
    // Another character's summary neither; his own goes through.
    ASSERT_TRUE(Uteis::LerINI());
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "PDJ", QString::fromStdString("PDJ_" + p2), "<INI>9</INI>");
    EXPECT_FALSE(Uteis::GravaINI());
    EXPECT_EQ(iniciativas(), guardado);
    ASSERT_TRUE(Uteis::LerINI());
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "PDJ", QString::fromStdString("PDJ_" + p1), "<INI>2</INI>");
    EXPECT_TRUE(Uteis::GravaINI()) << Uteis::ErrorBuffer().toStdString();
    EXPECT_NE(iniciativas().find("PDJ_" + p1 + "=<INI>2</INI>"), std::string::npos) << iniciativas();
}

// An ally on the tracker is asked through its owner: the target list keeps the owner's
// character id for it, every request is queued where the owner's copy polls, and the
// owner's poller takes the test and the initiative.
TEST_F(PedidosServidor, AnAllysTestAndInitiativeReachItsOwnersPoller)
{
    Grade g;
    g.Linha("Lobo", "ALI", "+3");
    g.SetCell(C::ID, 1, QString::fromStdString("Ani_12_" + p1));
    g.Linha("Aria", "PDJ", "+2");
    g.SetCell(C::ID, 2, QString::fromStdString(p1));
    IGradeIniciativa *antes = EstadoBeneficios().grade;
    EstadoBeneficios().grade = &g;
    Uteis::ListaAlvos(false);
    EstadoBeneficios().grade = antes;
    const QVector<QStringList> alvos = vAlvos();

    TPedidoMestre p;
    p.tipo = "Teste de Reflexos";
    p.marcados = {"Lobo"};
    TResultadoMestre r = RolaPedidoMestre(g, p, alvos, {});
    EXPECT_TRUE(r.semDestino.isEmpty()) << r.semDestino.join(", ").toStdString();
    EXPECT_TRUE(EnviaPedidos(r.envios, Sessao().vID_CMP).isEmpty()) << Uteis::ErrorBuffer().toStdString();
    // The campaign lets the players roll their allies' initiative.
    p.tipo = "Iniciativa";
    p.opcoesIniciativa = 3;
    r = RolaPedidoMestre(g, p, alvos, {});
    EXPECT_TRUE(r.semDestino.isEmpty()) << r.semDestino.join(", ").toStdString();
    EXPECT_TRUE(EnviaPedidos(r.envios, Sessao().vID_CMP).isEmpty()) << Uteis::ErrorBuffer().toStdString();
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.callback WHERE NOT (DEST = 'PDJ' AND ID_DEST = " + p1
                                   + ")"),
              "0");

    const QString mestre = QString::number(world->mestre);
    comoJogador(world->tJog1, world->jog1, world->per1);
    for (int vez = 0; vez < 3 && recebidos.size() < 2; ++vez)
        sonda();
    EXPECT_EQ(recebidos, (QStringList{"Teste de Reflexos||" + mestre, "INI|" + QString::fromStdString(p1) + "|" + mestre}));
}

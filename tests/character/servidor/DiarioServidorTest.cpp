// Daily feat uses against a real tavro-server: the counter travels as its one [Dia] key,
// the overuse "|MSG|" reaches the master's queue once with the player as its sender and
// its names whole, the master's own overuse sends nothing, and another player cannot
// write the character's counter.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Comando.h"
#include "Consulta.h"
#include "DiarioTalentos.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "Sessao.h"
#include "Stores.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Spends a feat's daily use through DiarioTalentos and follows the result to the character's FICHA
// column, the master's queue and the turn log. SetUp writes a sheet with no [Dia] section, empties
// the queue and loads the character as player one. servicos() keeps the standard services but
// fixes the feat's name, its class text and the log. fila() logs in as the master to read the
// queue and leaves the session that way, so it comes after the steps that need the player.
class DiarioServidor : public WorldSuite<DiarioServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    QStringList turnos;

    void SetUp() override
    {
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        auto &srv = world->server;
        // The Nome key is there to be found again later: saving the counter must leave the rest of
        // the sheet in place.
        srv.sql("UPDATE campanha.personagem SET FICHA = '[Persona]\r\nNome=Aria\r\n' WHERE ID = " + w(world->per1));
        srv.sql("DELETE FROM campanha.callback");
        clienteservidor::Liga(pasta.path(), srv.port());
        entra(world->tJog1, world->jog1, false);
        // The character is read under the session set just above. If that fails the test stops
        // here, since the counter would have no sheet to work on.
        ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
    }
    void TearDown() override
    {
        // This state is process-wide and servicos() fills it, so it is put back to blank for
        // whatever runs next.
        EstadoPersonagem() = TEstadoPersonagem{};
        clienteservidor::Desliga();
    }
    static std::string w(int64_t id) { return std::to_string(id); }
    void entra(const std::string &token, int64_t usuario, bool mestre)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = QString::number(world->per1);
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vMestre = mestre;
        Uteis::RecriaModulo();
    }
    // A daily feat of one use, with names that hold the channel's separators.
    TServicosDiario servicos()
    {
        // Both this name and the feat's contain "|" and a PER tag, the same marks the message
        // format uses, so a message that is not protected would be cut in the wrong place.
        EstadoPersonagem().PerNome = QStringLiteral("Aria|<PER>7</PER>");
        QStringList l(ColTalento::Colunas);
        l[ColTalento::Id] = QStringLiteral("70");
        l[ColTalento::Origem] = QString::fromUtf8("Bárbaro_1");
        // One use a day: the first call takes the counter from 1 to 0 and the next one to -1,
        // which is the overuse.
        l[ColTalento::UsosDia] = QStringLiteral("1");
        EstadoPersonagem().talentos = {QStringList(ColTalento::Colunas), l};
        // The standard services carry the mestre mark of the session, so servicos() has to be
        // called after entra().
        TServicosDiario s = DiarioTalentos::ServicosPadrao();
        s.Talento = [](const QString &, const QString &) { return QString::fromUtf8("Fúria|<PER>"); };
        s.TextoClasse = [](const QString &, const QString &) { return QStringLiteral("<ATV>1|[D-1]"); };
        s.LogTurn = [this](const QString &t) { turnos << t; };
        return s;
    }
    std::string ficha() const
    {
        // Read from the database and not from memory, so a counter found here really was saved.
        return world->server.scalar("SELECT FICHA FROM campanha.personagem WHERE ID = " + w(world->per1));
    }
    QString fila()
    {
        entra(world->tMestre, world->mestre, true);
        TRemetente r;
        // Reading takes the message off the queue; a second read returns an empty string.
        const QString t = Uteis::SendCallBack("R", "MST", QString::number(world->cmp), "0", "", &r);
        remetente = r.idUsuario;
        return t;
    }
    QString remetente;
};

}

TEST_F(DiarioServidor, ThePlayersOveruseReachesTheMasterOnceAndWhole)
{
    const TServicosDiario s = servicos();
    EXPECT_EQ(DiarioTalentos::BaixaTalDia("70", false, s), DiarioTalentos::TResultado::Contado);
    EXPECT_NE(ficha().find("TAL_70=0"), std::string::npos) << ficha();
    EXPECT_NE(ficha().find("Nome=Aria"), std::string::npos) << ficha();
    EXPECT_EQ(DiarioTalentos::BaixaTalDia("70", true, s), DiarioTalentos::TResultado::Excedido);
    EXPECT_NE(ficha().find("TAL_70=-1"), std::string::npos) << ficha();

    const QString texto = fila();
    // The sender is still player one although the master's session did the reading.
    EXPECT_EQ(remetente, QString::number(world->jog1));
    // The slashes are restored before the text is parsed. With a head of one field, "MSG" is split
    // off and the rest must come back as one field, its own bars and tags included.
    const Canal::TComando c = Canal::TComando::Ler(Canal::RestauraBarras(texto)).ComCabeca(1);
    EXPECT_EQ(c.Cabeca(), QStringList{"MSG"});
    EXPECT_EQ(c.Campo(0),
              QString::fromUtf8("#Atenção# Talento Fúria|<PER> usado por Aria|<PER>7</PER> além do limite diário"));
    EXPECT_EQ(Uteis::SendCallBack("R", "MST", QString::number(world->cmp), "0", ""), "");
}

TEST_F(DiarioServidor, TheMastersOwnOveruseSendsNothing)
{
    entra(world->tMestre, world->mestre, true);
    // SetUp loaded the character for player one, so it is read again under the master's login.
    ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
    const TServicosDiario s = servicos();
    EXPECT_TRUE(s.mestre);
    EXPECT_EQ(DiarioTalentos::BaixaTalDia("70", false, s), DiarioTalentos::TResultado::Contado);
    EXPECT_EQ(DiarioTalentos::BaixaTalDia("70", true, s), DiarioTalentos::TResultado::Excedido);
    EXPECT_NE(ficha().find("TAL_70=-1"), std::string::npos) << ficha();
    // The overuse is written to the turn log in a wording that leaves out the character's name,
    // while the counter still goes down to -1.
    EXPECT_EQ(turnos.last(), QString::fromUtf8("#ATENÇÃO# Talento Fúria|<PER> usado além do limite diário"));
    EXPECT_EQ(fila(), "");
}

TEST_F(DiarioServidor, AnotherPlayerCannotWriteTheCounter)
{
    const std::string antes = ficha();
    entra(world->tJog2, world->jog2, false);
    // This changes the copy in memory only. The refusal comes when the sheet is saved, and the
    // column must then be just as it was.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Dia", "TAL_70", "9");
    EXPECT_FALSE(Uteis::GravaFicha(QString::number(world->per1)));
    EXPECT_EQ(ficha(), antes);
}

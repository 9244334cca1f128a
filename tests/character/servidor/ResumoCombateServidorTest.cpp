// The recalculation's last step against a real tavro-server, on a player's copy: the first
// full run stores the hit points, the summary and the token reach the combat document
// through the merge method (only those keys), the sheet is saved, the character's own
// target row is kept current and an ally row naming it is left alone; a light run writes
// the target row only, and only when a defence changed.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Alvos.h"
#include "CalculoAtivos.h"
#include "Conexao.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "FrmModulo.h"
#include "ResumoCombate.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Keeps each call as round|owner|flag, with the flag written as 1 or 0, so that one string
// compares all three.
struct AcoesFalsasResumo : IAcoesFinalizar {
    QStringList chamadas;
    void Finalizar(int rodada, const QString &dono, bool avisa) override
    {
        chamadas << QStringLiteral("%1|%2|%3").arg(rodada).arg(dono).arg(avisa);
    }
};

// Runs ResumoCombate::Passo10 alone, on inputs that roda makes by hand. The services still write
// to the server, but wrappers count the hit point saves and list the named calls, so a test can
// also prove that nothing was sent.
class ResumoCombateServidor : public WorldSuite<ResumoCombateServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    AcoesFalsasResumo acoes;
    TServicosAtivos servicos;
    QStringList metodos;
    int gravacoesPV = 0;

    void SetUp() override
    {
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        auto &srv = world->server;
        const std::string cmp = w(world->cmp), p1 = w(world->per1);
        // With PV at NULL the first full run has hit points to store. The token under Persona is
        // the one expected later in the combat document.
        srv.sql("UPDATE campanha.personagem SET PV = NULL, FICHA = '[Persona]\r\nToken=aria.png\r\n' WHERE ID = " + p1);
        // per1 has no line here yet, so the run must add it, while per2's line must come through
        // the merge unchanged. Turno=6 is the round the session should pick up.
        srv.sql("UPDATE campanha.campanha SET INICIATIVAS = '[Iniciativas]\r\nTurno=6\r\n[PDJ]\r\nPDJ_" + w(world->per2) +
                "=<MM>bran</MM>\r\n' WHERE ID = " + cmp);
        srv.sql("DELETE FROM campanha.alvos");
        // Two rows name the same character and differ only in TIPO; the update must reach PDJ and
        // leave ALI at its starting values.
        for (const char *tipo : {"PDJ", "ALI"})
            srv.sql("INSERT INTO campanha.alvos (ID_CMP, ID_PER, TIPO, NOME, CA, RM, VON, REF, FRT, RD) VALUES (" + cmp +
                    ", " + p1 + ", '" + tipo + "', 'Aria', '10', '0', '0', '0', '0', '')");

        clienteservidor::Liga(pasta.path(), srv.port());
        Uteis::RecriaModulo();
        ResumoCombate::Instala();
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vID_PER = QString::number(world->per1);
        Sessao().vID_CMP = QString::number(world->cmp);
        ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
        // This text ends up in the RD column of the target row.
        EstadoPersonagem().reducaoDano = QStringLiteral("5/mágica, 10/prata");
        EstadoBeneficios().pv = TPontosVida{};
        EstadoBeneficios().pv.PV_MAX = 27;

        servicos = CalculoAtivos::ServicosPadrao();
        // The original function is copied before it is replaced; without the copy the wrapper
        // would end up calling itself.
        const auto grava = servicos.ServerSave;
        servicos.ServerSave = [this, grava](const QString &b, const QString &t, const QString &id, const QString &c,
                                            const QString &v) {
            // The comparison adds 1 for the PV column and 0 for any other.
            gravacoesPV += c == QLatin1String("PV");
            return grava(b, t, id, c, v);
        };
        servicos.acoes = &acoes;
        // Every named call still reaches the server; the test sees which were made.
        Uteis::SetServerCallFake([this](const QString &m, const QJsonArray &p) {
            // The name is noted, then the call goes to the connection itself and its result is
            // handed back, so callers see the real answer.
            metodos << m;
            return Uteis::Modulo()->Ligacao()->Chamar(m, p).value(QStringLiteral("result"));
        });
        // The targets are read after the rows are inserted and the session is set, so the light
        // run has known defences to compare with.
        Uteis::ReadTargets();
    }
    void TearDown() override
    {
        // The function holds a pointer to this fixture and must be removed before the fixture is
        // destroyed.
        Uteis::SetServerCallFake({});
        vAlvos().clear();
        clienteservidor::Desliga();
    }

    static std::string w(int64_t id) { return std::to_string(id); }
    static std::string coluna(const std::string &tabela, const std::string &col, int64_t id)
    {
        return world->server.scalar("SELECT " + col + " FROM campanha." + tabela + " WHERE ID = " + w(id));
    }
    // Joins the six defences in the order CA, RM, VON, REF, FRT, RD. A NULL in one of them would
    // make the whole result NULL. The character is not filtered, as SetUp leaves one row for each
    // type.
    static std::string alvo(const char *tipo)
    {
        return world->server.scalar("SELECT CA || '#' || RM || '#' || VON || '#' || REF || '#' || FRT || '#' || RD FROM"
                                    " campanha.alvos WHERE TIPO = '" + std::string(tipo) + "'");
    }

    // The first two characters of ca go to the sheet as the plain number ("17"), and the whole
    // text goes to the summary and the target row.
    void roda(bool completa, const QString &ca)
    {
        // This flag separates a full run from a light one. A full run clears it, so it is set
        // again on each call.
        EstadoPersonagem().fichaAlterada = completa;
        TFicha ficha;
        ficha.SetTexto(QStringLiteral("Imprimir"), QStringLiteral("CA"), ca.left(2));
        ficha.SetTexto(QStringLiteral("Imprimir"), QStringLiteral("RM"), QStringLiteral("11"));
        TExecucaoAtivos run(servicos, ficha);
        run.idPersonagem = world->per1;
        run.idCampanha = Sessao().vID_CMP;
        run.campanha = world->cmp;
        run.dono = QStringLiteral("PDJ_") + Sessao().vID_PER;
        run.resumo = QStringLiteral("<MM>3,</MM><NMU>Jogador</NMU><CA>") + ca + QStringLiteral("</CA>");
        run.campoCA = ca;
        // The three saves get different values, so a swapped column would show: the row must end
        // in 3 (VON), 4 (REF), 6 (FRT).
        run.fort = 6;
        run.refDestreza = 4;
        run.von = 3;
        ResumoCombate::Passo10(run);
    }
};

}

TEST_F(ResumoCombateServidor, AFullRunWritesTheCombatDocumentTheSheetAndTheRow)
{
    roda(true, QStringLiteral("17 T:+12 S:+15"));
    // Checked first, so that a save reported as failed is printed before the comparisons that
    // would fail because of it.
    EXPECT_TRUE(Uteis::ErrorBuffer().isEmpty()) << Uteis::ErrorBuffer().toStdString();

    // With nothing stored before, the current hit points start at the maximum of 27, both in the
    // database and in memory.
    EXPECT_EQ(coluna("personagem", "PV", world->per1), "27");
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, 27);
    const std::string doc = coluna("campanha", "INICIATIVAS", world->cmp);
    const std::string p1 = w(world->per1);
    EXPECT_NE(doc.find("PDJ_" + p1 + "=<MM>3,</MM><NMU>Jogador</NMU><CA>17 T:+12 S:+15</CA>"), std::string::npos) << doc;
    // The Token section uses the bare character id as its key, unlike the PDJ_ keys of the
    // summaries.
    EXPECT_NE(doc.find("[Token]\r\n" + p1 + "=aria.png"), std::string::npos) << doc;
    // The master's keys stay as they were.
    EXPECT_NE(doc.find("PDJ_" + w(world->per2) + "=<MM>bran</MM>"), std::string::npos) << doc;
    EXPECT_EQ(Sessao().vRodada, 6);
    EXPECT_EQ(acoes.chamadas, QStringList{"0|PDJ_" + QString::number(world->per1) + "|1"});
    // The sheet receives the short number that roda put under Imprimir, not the full defence text.
    EXPECT_NE(coluna("personagem", "FICHA", world->per1).find("CA=17"), std::string::npos);
    EXPECT_FALSE(EstadoPersonagem().fichaAlterada);

    EXPECT_EQ(alvo("PDJ"), "17 T:+12 S:+15#11#3#4#6#5/mágica, 10/prata");
    // The text ends in "#" because RD was inserted empty.
    EXPECT_EQ(alvo("ALI"), "10#0#0#0#0#");

    // A second full run stores no hit points again.
    roda(true, QStringLiteral("17 T:+12 S:+15"));
    // The counter covers both runs: the first filled the column, so the second had nothing to
    // store.
    EXPECT_EQ(gravacoesPV, 1);
}

TEST_F(ResumoCombateServidor, ALightRunWritesOnlyWhatChanged)
{
    // A full run first brings the document, the sheet and the row into line, so that the light
    // runs differ from them only by the defences passed in.
    roda(true, QStringLiteral("17 T:+12 S:+15"));
    const std::string ficha = coluna("personagem", "FICHA", world->per1);
    metodos.clear();

    roda(false, QStringLiteral("17 T:+12 S:+15"));
    // The same defences again must cause no named call at all, not even one that would write equal
    // values.
    EXPECT_TRUE(metodos.isEmpty()) << metodos.join(',').toStdString();

    // New defences: the target row, and the summary the tracker reads; the sheet is left alone.
    roda(false, QStringLiteral("19 T:+12 S:+17"));
    EXPECT_TRUE(metodos.contains(QStringLiteral("AtualizarAlvo"))) << metodos.join(',').toStdString();
    // Only the CA part moves, from 17 and 15 to 19 and 17; the other five values were passed in
    // unchanged.
    EXPECT_EQ(alvo("PDJ"), "19 T:+12 S:+17#11#3#4#6#5/mágica, 10/prata");
    EXPECT_EQ(alvo("ALI"), "10#0#0#0#0#");
    const std::string depois = coluna("campanha", "INICIATIVAS", world->cmp);
    EXPECT_NE(depois.find("<CA>19 T:+12 S:+17</CA>"), std::string::npos) << depois;
    EXPECT_NE(depois.find("PDJ_" + w(world->per2) + "=<MM>bran</MM>"), std::string::npos) << depois;
    // Compared as whole text, so the sheet still has the armour class of the full run.
    EXPECT_EQ(coluna("personagem", "FICHA", world->per1), ficha);
}

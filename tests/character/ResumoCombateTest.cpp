// The recalculation's last step with the server as a fake: the hit-point limit (a fresh
// character starts at its maximum, stored once; a raised maximum raises the current), the hit-point box, the sheet save and the
// flag, and which of the character's target rows are written.
#include "ResumoCombate.h"

#include "Alvos.h"
#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Talentos.h"
#include "Trace.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

std::string s(const QString &t)
{
    return t.toStdString();
}

struct FichaPVFalsa : IFichaPV {
    QStringList mostrados;
    void SetaPV(int, const QString &, const QString &) override {}
    void MostraPV(const QString &texto) override { mostrados << texto; }
};

class ResumoCombate_ : public ::testing::Test {
protected:
    TServicosAtivos servicos;
    TFicha ficha;
    FichaPVFalsa fichaPV;
    QString pvGuardado = QStringLiteral("<Reg_0001><PV></PV></Reg_0001>");
    QHash<QString, QString> idsAlvos;   // condition -> record text of the id
    QStringList consultas, gravacoes, chamadas;
    int fichasGravadas = 0;
    Talentos::FuncaoGrava gravaFichaAntes;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Uteis::LimpaEstadoPersonagem();
        Uteis::ErrorBuffer().clear();
        vAlvos().clear();
        EstadoBeneficios().ficha = &fichaPV;
        EstadoBeneficios().pv = TPontosVida{};
        EstadoBeneficios().pv.PV_MAX = 20;
        servicos.SelectRows = [this](const QString &b, const QString &t, const QString &c, const QString &w) {
            consultas << b + "." + t + "|" + c + "|" + w;
            return t == QLatin1String("personagem") ? pvGuardado : idsAlvos.value(w);
        };
        servicos.ServerSave = [this](const QString &b, const QString &t, const QString &id, const QString &c,
                                     const QString &v) {
            gravacoes << b + "." + t + "|" + id + "|" + c + "|" + v;
            return id.toInt();
        };
        Uteis::SetServerCallFake([this](const QString &m, const QJsonArray &p) {
            chamadas << m + QJsonDocument(p).toJson(QJsonDocument::Compact);
            return QJsonValue(true);
        });
        gravaFichaAntes = Talentos::GanchoGravaFicha();
        Talentos::GanchoGravaFicha() = [this] {
            ++fichasGravadas;
            return true;
        };
    }
    void TearDown() override
    {
        Uteis::SetServerCallFake({});
        Talentos::GanchoGravaFicha() = gravaFichaAntes;
        EstadoBeneficios().ficha = nullptr;
        vAlvos().clear();
        Uteis::LimpaEstadoPersonagem();
        Sessao() = TSessao{};
    }

    // Character 7 with armour class "17 T:+12 S:+15", spell resistance 13, saves 5/3/2.
    void roda(qint64 campanha, bool completa, const QString &resumo = {})
    {
        EstadoPersonagem().fichaAlterada = completa;
        EstadoPersonagem().reducaoDano = QStringLiteral("5/mágica, 10/prata");
        ficha.SetTexto(QStringLiteral("Imprimir"), QStringLiteral("RM"), QStringLiteral("13"));
        TExecucaoAtivos run(servicos, ficha);
        run.idPersonagem = 7;
        run.campanha = campanha;
        run.idCampanha = QString::number(campanha);
        run.dono = QStringLiteral("PDJ_7");
        run.campoCA = QStringLiteral("17 T:+12 S:+15");
        run.resumo = resumo;
        run.fort = 5;
        run.ref = 6; // the sheet's, with Intelligence
        run.refDestreza = 3;
        run.von = 2;
        ResumoCombate::Passo10(run);
    }
    static QStringList alvo(const char *nome, const char *tipo, const char *idPer, const char *ca = "17 T:+12 S:+15",
                            const char *rm = "13")
    {
        return {QString::fromUtf8(nome), tipo, idPer, "1", "", "A", "", ca, rm, "2", "3", "5",
                QStringLiteral("5/mágica, 10/prata"), ""};
    }
};

}

TEST_F(ResumoCombate_, AFreshCharacterStartsAtItsMaximumStoredOnce)
{
    roda(0, true);
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, 20);
    EXPECT_EQ(gravacoes, QStringList{"campanha.personagem|7|PV|20"});
    EXPECT_EQ(fichaPV.mostrados, QStringList{"20/20"});
    EXPECT_EQ(fichasGravadas, 1);
    EXPECT_FALSE(EstadoPersonagem().fichaAlterada);

    // Stored now: later full runs keep it within the maximum less the damage taken, and
    // store what they changed; a light run neither reads nor saves.
    const struct {
        const char *guardado;
        int dano, atual;
        const char *gravado; // nullptr: nothing stored
    } casos[] = {
        {"<Reg_0001><PV>12</PV></Reg_0001>", 8, 12, nullptr},
        {"<Reg_0001><PV>35</PV></Reg_0001>", 0, 20, "20"},
        {"<Reg_0001><PV>-3</PV></Reg_0001>", 23, -3, nullptr},
        // Left from a smaller maximum (a level gained since): it rises with the maximum.
        {"<Reg_0001><PV>1</PV></Reg_0001>", 0, 20, "20"},
        {"<Reg_0001><PV>9</PV></Reg_0001>", 3, 17, "17"},
        {"", 0, 0, nullptr}, // the row was not read: nothing to go by
    };
    for (const auto &c : casos) {
        pvGuardado = QString::fromUtf8(c.guardado);
        EstadoBeneficios().pv.PV_DN = c.dano;
        gravacoes.clear();
        roda(0, true);
        EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, c.atual) << c.guardado;
        EXPECT_EQ(gravacoes, c.gravado ? QStringList{QStringLiteral("campanha.personagem|7|PV|") + c.gravado}
                                       : QStringList{})
            << c.guardado;
    }
    consultas.clear();
    EstadoBeneficios().pv.PV_ATU = 8;
    roda(0, false);
    EXPECT_TRUE(consultas.isEmpty());
    EXPECT_EQ(fichaPV.mostrados.last(), "8/20");
    EXPECT_EQ(fichasGravadas, 7);
    EXPECT_TRUE(chamadas.isEmpty());
}

TEST_F(ResumoCombate_, OnlyTheCharactersChangedRowsOfKindPDJOrPDMAreWritten)
{
    pvGuardado = QStringLiteral("<Reg_0001><PV>20</PV></Reg_0001>");
    idsAlvos["ID_CMP = 4 and TIPO = 'PDJ' and ID_PER = 7"] = QStringLiteral("<Reg_0001><ID>31</ID></Reg_0001>");
    idsAlvos["ID_CMP = 4 and TIPO = 'PDM' and NOME = 'Aria d''Ouro, a Sábia'"] = QStringLiteral("<Reg_0001><ID>32</ID></Reg_0001>");
    vAlvos() = {
        alvo("Aria", "PDJ", "7", "16 T:+12 S:+15"),        // armour class changed
        alvo("Aria d'Ouro, a Sábia", "PDM", "7", "17 T:+12 S:+15", "x"), // spell resistance unreadable: 0 <> 13
        alvo("Lobo", "ALI", "7", "1"),                      // an ally naming the character: never
        alvo("Bran", "PDJ", "8", "1"),                      // another character
        alvo("Forma", "FRM", "7", "1"),                     // a kind without a look-up
    };
    roda(4, false);
    EXPECT_EQ(chamadas, QStringList({
                            R"(AtualizarAlvo["31","17 T:+12 S:+15",13,2,3,5,"5/mágica, 10/prata"])",
                            R"(AtualizarAlvo["32","17 T:+12 S:+15",13,2,3,5,"5/mágica, 10/prata"])",
                        }));
    EXPECT_EQ(s(vAlvos()[2][ColAlvo::CA]), "1");
    EXPECT_EQ(s(vAlvos()[4][ColAlvo::CA]), "1");
    // A light run touches neither the hit points nor the sheet.
    EXPECT_TRUE(gravacoes.isEmpty());
    EXPECT_EQ(fichasGravadas, 0);

    // Nothing changed since: no write at all, not even a look-up.
    chamadas.clear();
    consultas.clear();
    roda(4, false);
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(consultas.isEmpty());

    // A row whose id is not found is not written; outside a campaign no row is.
    vAlvos()[0][ColAlvo::CA] = QStringLiteral("1");
    idsAlvos.clear();
    roda(4, false);
    roda(0, false);
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().isEmpty()) << s(Uteis::ErrorBuffer());
}

TEST_F(ResumoCombate_, ARefusedRowWriteGoesToTheErrorBuffer)
{
    pvGuardado = QStringLiteral("<Reg_0001><PV>20</PV></Reg_0001>");
    idsAlvos["ID_CMP = 4 and TIPO = 'PDJ' and ID_PER = 7"] = QStringLiteral("<Reg_0001><ID>31</ID></Reg_0001>");
    vAlvos() = {alvo("Aria", "PDJ", "7", "1")};
    Uteis::SetServerCallFake([](const QString &, const QJsonArray &) -> QJsonValue {
        throw std::runtime_error("Sem permissão para alterar este alvo.");
    });
    roda(4, false);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("AtualizarAlvo: Sem permissão para alterar este alvo.")));
    EXPECT_EQ(s(vAlvos()[0][ColAlvo::CA]), "1");
}

TEST_F(ResumoCombate_, TheCombatDocumentSaveLeavesTheCallersFormContext)
{
    // The dice form opened from the actions form sends its roll by this context.
    pvGuardado = QStringLiteral("<Reg_0001><PV>20</PV></Reg_0001>");
    Sessao().CallingFormName = QStringLiteral("FrmAcoes,FrmFichas");
    roda(4, true);
    EXPECT_EQ(s(Sessao().CallingFormName), "FrmAcoes,FrmFichas");
}

TEST_F(ResumoCombate_, ALightRunStoresTheCombatSummaryOnlyWhenItChanged)
{
    // Armour put on after the sheet was saved changes the summary in a light run: the tracker
    // reads that summary from the combat document. The token travels with it.
    pvGuardado = QStringLiteral("<Reg_0001><PV>20</PV></Reg_0001>");
    Sessao().vID_CMP = QStringLiteral("4");
    const auto guardado = [](const char *secao, const char *chave) {
        return s(Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), QLatin1String(secao), QLatin1String(chave)));
    };
    ficha.SetTexto(QStringLiteral("Persona"), QStringLiteral("Token"), QStringLiteral("ficha1.png"));
    roda(4, false, QStringLiteral("<CA>12 T:+12 S:+10</CA>"));
    EXPECT_EQ(guardado("PDJ", "PDJ_7"), "<CA>12 T:+12 S:+10</CA>");
    EXPECT_EQ(guardado("Token", "7"), "ficha1.png");
    // The same summary again: the document is left alone.
    ficha.SetTexto(QStringLiteral("Persona"), QStringLiteral("Token"), QStringLiteral("ficha2.png"));
    roda(4, false, QStringLiteral("<CA>12 T:+12 S:+10</CA>"));
    EXPECT_EQ(guardado("Token", "7"), "ficha1.png");
    roda(4, false, QStringLiteral("<CA>18 T:+12 S:+16</CA>"));
    EXPECT_EQ(guardado("PDJ", "PDJ_7"), "<CA>18 T:+12 S:+16</CA>");
    EXPECT_EQ(guardado("Token", "7"), "ficha2.png");
}

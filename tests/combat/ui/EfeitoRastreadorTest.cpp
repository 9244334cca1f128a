// A pending effect of the master's game commands applied to the grid row its row key
// names, with the effect rows in memory: which text the row gets by the saved flag, and
// that the effects service is left as the caller had it.
#include "../effects/RepositorioMemoria.h"
#include "PrintQt.h"

#include "Beneficios.h"
#include "EfeitoRastreador.h"
#include "GradeIniciativa.h"
#include "JogoMestre.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Trace.h"

#include <gtest/gtest.h>

namespace {

namespace C = ColunaGrade;

class EfeitoRastreadorTest : public ::testing::Test {
protected:
    std::shared_ptr<TRepositorioMemoria> repo = std::make_shared<TRepositorioMemoria>();
    TServicoAcoes svc;
    TGradeIniciativa grade;
    QStringList beneficios;
    // The other suites of this program keep their session and grid.
    TSessao sessaoAntes = Sessao();
    TEstadoBeneficios estadoAntes = EstadoBeneficios();
    QString errosAntes = Uteis::ErrorBuffer();

    void SetUp() override
    {
        Sessao().OrgPDJ.clear();
        Sessao().CallingFormName.clear();
        Sessao().vAllAtivos.clear();
        Sessao().vID_CMP = QStringLiteral("3");
        Sessao().vRodada = 5;
        Uteis::ErrorBuffer().clear();
        EstadoBeneficios().grade = nullptr;
        svc.SetRepositorio(repo);
        svc.vizinhos = {};
        svc.vizinhos.Beneficio = [this](const QString &b, const QString &modo, const QString &, const QString &, int) {
            beneficios << modo + "|" + b;
        };
        // Rows out of key order, as after a sort: the ogre (key 2) above the goblin (key 1).
        for (const auto &[nome, id, chave] : {std::tuple{"Ogro", "12", "2"}, std::tuple{"Goblin", "15", "1"}}) {
            QStringList l(C::Total);
            l[C::Nome] = QString::fromUtf8(nome);
            l[C::TP] = QStringLiteral("CRI");
            l[C::ID] = QString::fromUtf8(id);
            l[C::IniRow] = QString::fromUtf8(chave);
            grade.Acrescenta(l);
        }
    }
    void TearDown() override
    {
        Sessao() = sessaoAntes;
        EstadoBeneficios() = estadoAntes;
        Uteis::ErrorBuffer() = errosAntes;
    }

    static TEfeitoPendente efeito(bool salvo, int combatente)
    {
        TEfeitoPendente e;
        e.beneficio = QStringLiteral("<FOR>2|<ALV>0|<S>|");
        e.fracasso = QStringLiteral("<FOR>-2|<ALV>0|<F>|");
        e.idAcao = QStringLiteral("5007");
        e.nomeAcao = QStringLiteral("Força do Touro (Magia)");
        e.duracao = QStringLiteral("3");
        e.origem = QStringLiteral("MAG_7");
        e.salvo = salvo;
        e.combatente = combatente;
        return e;
    }
};

TEST_F(EfeitoRastreadorTest, TheRowOfTheKeyGetsTheTextTheSavedFlagChooses)
{
    struct Caso {
        bool salvo;
        int combatente;
        QString tipo, texto;
    };
    for (const Caso &c : {Caso{true, 1, "CRI_15", "<FOR>2|<ALV>0|<S>|"}, Caso{false, 2, "CRI_12", "<FOR>-2|<ALV>0|<F>|"}}) {
        SCOPED_TRACE(c.tipo.toStdString());
        repo->linhas.clear();
        beneficios.clear();
        Sessao().vAllAtivos.clear();
        ASSERT_TRUE(EfeitoRastreador::Aplica(svc, grade, efeito(c.salvo, c.combatente)));
        ASSERT_EQ(repo->linhas.size(), 1);
        const TLinhaAtivo &l = repo->linhas.first();
        EXPECT_EQ(l.tipo, c.tipo);
        EXPECT_EQ(l.idPer, 0);
        EXPECT_EQ(l.idAcao, "5007");
        EXPECT_EQ(l.org, "MAG_7");
        EXPECT_EQ(l.beneficios, c.texto);
        EXPECT_EQ(l.rods, "8");
        EXPECT_EQ(beneficios, QStringList{"M|" + c.texto});
        EXPECT_TRUE(Sessao().vBENEFICIOS.isEmpty());
        EXPECT_TRUE(Sessao().vFRACASSO.isEmpty());
    }
}

TEST_F(EfeitoRastreadorTest, TheServiceIsLeftAsTheCallerHadIt)
{
    svc.selecionada.ID = QStringLiteral("145");
    svc.selecionada.chaveDono = QStringLiteral("PDJ_7");
    svc.idDono = 7;
    svc.sucessoTeste = false;
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    ASSERT_TRUE(EfeitoRastreador::Aplica(svc, grade, efeito(true, 2)));
    EXPECT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(svc.selecionada.ID, "145");
    EXPECT_EQ(svc.selecionada.chaveDono, "PDJ_7");
    EXPECT_EQ(svc.idDono, 7);
    EXPECT_FALSE(svc.sucessoTeste);
    EXPECT_TRUE(svc.duracaoProxima.isEmpty());
    EXPECT_EQ(Sessao().CallingFormName, "FrmFichas");
    EXPECT_EQ(EstadoBeneficios().grade, nullptr);
}

// One action on two creatures reaches both; the same one again on the first is already
// on it. The master's own character's list is not touched.
TEST_F(EfeitoRastreadorTest, AnEffectIsAlreadyActiveOnlyOnItsOwnCombatant)
{
    Sessao().vAllAtivos = QStringLiteral("AÇA_3");
    for (int combatente : {2, 1, 2})
        ASSERT_TRUE(EfeitoRastreador::Aplica(svc, grade, efeito(true, combatente)));
    ASSERT_EQ(repo->linhas.size(), 2);
    EXPECT_EQ(repo->linhas[0].tipo, "CRI_12");
    EXPECT_EQ(repo->linhas[1].tipo, "CRI_15");
    EXPECT_EQ(beneficios.size(), 2);
    EXPECT_EQ(Sessao().vAllAtivos, "AÇA_3");
}

TEST_F(EfeitoRastreadorTest, AKeyNoRowHoldsAppliesNothing)
{
    for (int combatente : {0, 3, -1}) {
        EXPECT_EQ(EfeitoRastreador::Linha(grade, combatente), 0);
        EXPECT_FALSE(EfeitoRastreador::Aplica(svc, grade, efeito(true, combatente)));
    }
    EXPECT_TRUE(repo->linhas.isEmpty());
    EXPECT_TRUE(beneficios.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Força do Touro"))) << Uteis::ErrorBuffer().toStdString();
    EXPECT_EQ(EfeitoRastreador::Linha(grade, 1), 2);
}

}

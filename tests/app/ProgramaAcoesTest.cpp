// The actions service's hooks as the start-up sets them, each reaching the landed form or
// routine: the sheet's redraw after an effect, the character's recalculation and a feat's
// daily use spent with no levels page open. Only the server link (the sheet's save, the
// turn log) and the recalculation's engine are fakes.

#include "Programa.h"

#include "Consulta.h"
#include "CopiaBancoRegras.h"
#include "EstadoPersonagem.h"
#include "FabricaFichas.h"
#include "FabricaPersonagem.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmModulo.h"
#include "FrmNiveis.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"

#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ProgramaAcoesTest : public ::testing::Test {
protected:
    TVizinhosAcoes acoesAntes;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Programa::Ligar();
        Programa::Criar(QString());
        Sessao().vPlataforma = QStringLiteral("Linux");
        Sessao().vID_PER = QStringLiteral("7");
        Sessao().vID_CMP = QStringLiteral("3");
        acoesAntes = ServicoAcoes().vizinhos;
    }
    void TearDown() override
    {
        ServicoAcoes().vizinhos = acoesAntes;
        delete FrmFichas;
        FrmFichas = nullptr;
        Programa::Destruir();
        Sessao() = TSessao{};
        EstadoPersonagem() = TEstadoPersonagem{};
    }
};

// An effect applied to the open character (an action, the damage form's new effect row)
// has the sheet recompute and redraw a second later; with no sheet open nothing happens.
TEST_F(ProgramaAcoesTest, AnAppliedEffectRedrawsTheOpenSheet)
{
    ASSERT_TRUE(ServicoAcoes().vizinhos.ImprimeFicha);
    ServicoAcoes().vizinhos.ImprimeFicha();  // no sheet yet

    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Ficha));
    ASSERT_TRUE(FrmFichas->TPrint);
    FrmFichas->TPrint->stop();
    ServicoAcoes().vizinhos.ImprimeFicha();
    EXPECT_TRUE(FrmFichas->TPrint->isActive());
    EXPECT_EQ(FrmFichas->TPrint->interval(), 1000);
}

// An effect on the assumed shape recomputes the character through the character window's
// own recalculation; with no window open nothing runs.
TEST_F(ProgramaAcoesTest, AnEffectOnTheShapeRecomputesTheOpenCharacter)
{
    struct Conta : ICalculoAtivos {
        int vezes = 0;
        void CalculoAtivos() override { ++vezes; }
    } conta;
    ICalculoAtivos *antes = TFrmCamPer::Ligacoes().calculo;
    TFrmCamPer::Ligacoes().calculo = &conta;
    ASSERT_TRUE(ServicoAcoes().vizinhos.CalculoAtivos);
    ServicoAcoes().vizinhos.CalculoAtivos();
    EXPECT_EQ(conta.vezes, 0);

    FrmCamPer = new TFrmCamPer;
    ServicoAcoes().vizinhos.CalculoAtivos();
    EXPECT_EQ(conta.vezes, 1);
    delete FrmCamPer;
    TFrmCamPer::Ligacoes().calculo = antes;
}

// An action with a feat's daily limit spends a use through the levels page's routine even
// when that page was never opened: the day's counter drops and the turn log says so.
TEST_F(ProgramaAcoesTest, AnActionSpendsAFeatsDailyUseWithoutTheLevelsPage)
{
    QTemporaryDir pasta;
    if (CopiaBancoRegras(pasta).isEmpty())
        GTEST_SKIP() << "the rules database has not been built";
    const QString pastaAntes = TFrmModulo::PastaBanco();
    const TLigacoesNiveis niveisAntes = TFrmNiveis::Ligacoes();
    TFrmModulo::PastaBanco() = pasta.path();
    Uteis::RecriaModulo();
    Uteis::LimpaCacheLookup();

    int gravacoes = 0;
    QStringList log;
    TFrmNiveis::Ligacoes().GravaFicha = [&] { ++gravacoes; return true; };
    TFrmNiveis::Ligacoes().LogTurn = [&](const QString &texto) { log << texto; };
    // "Controlar Plantas" (16) is limited to [D-1] a day; three uses are left.
    QStringList linha(ColTalento::Colunas);
    linha[ColTalento::Id] = QStringLiteral("16");
    linha[ColTalento::UsosDia] = QStringLiteral("3");
    EstadoPersonagem().talentos = {QStringList(ColTalento::Colunas), linha};
    ASSERT_EQ(FrmNiveis, nullptr);

    ASSERT_TRUE(ServicoAcoes().vizinhos.BaixaTalDia);
    ServicoAcoes().vizinhos.BaixaTalDia(QStringLiteral("16"));
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Dia"), QStringLiteral("TAL_16")),
              "2");
    EXPECT_EQ(gravacoes, 1);
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral("restam: 2"))) << log[0].toStdString();

    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Dia"), QStringLiteral("TAL_16"), QString());
    TFrmNiveis::Ligacoes() = niveisAntes;
    TFrmModulo::PastaBanco() = pastaAntes;
    Uteis::RecriaModulo();
    Uteis::LimpaCacheLookup();
}

}

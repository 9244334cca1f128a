// The character sheet's hooks as the start-up sets them, each reaching the landed form:
// the damage glyphs, the identity page's size box, the dice form's end of the turn, the
// damage form's armour class and an action's own dice. Only the server link (the channel
// send, the effect rows) is a fake.

#include "Programa.h"

#include "CanalJogador.h"
#include "ConfirmaAcao.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FabricaPersonagem.h"
#include "FontesBase.h"
#include "FrmDano.h"
#include "FrmFichas.h"
#include "FrmPersona.h"
#include "FrmRolagens.h"
#include "Manobras.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosCombate.h"
#include "Espera.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ProgramaFichaTest : public ::testing::Test {
protected:
    TLigacoesFichas ligacoesAntes;
    std::function<void()> iniAntes;
    TVizinhosAcoes acoesAntes;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Programa::Ligar();
        Programa::Criar(QString());
        TSessao &s = Sessao();
        s.vPlataforma = QStringLiteral("Linux");
        s.vID_PER = QStringLiteral("7");
        s.vID_CMP = QStringLiteral("3");
        s.vPDJ = true;
        ligacoesAntes = TFrmFichas::Ligacoes();
        iniAntes = VizinhosCombate().BtnINIClick;
        acoesAntes = ServicoAcoes().vizinhos;
    }
    void TearDown() override
    {
        TFrmFichas::Ligacoes() = ligacoesAntes;
        VizinhosCombate().BtnINIClick = iniAntes;
        ServicoAcoes().vizinhos = acoesAntes;
        delete FrmFichas;
        FrmFichas = nullptr;
        delete FrmPersona;
        FrmPersona = nullptr;
        Programa::Destruir();
        Sessao() = TSessao{};
        EstadoPersonagem() = TEstadoPersonagem{};
    }
};

// The recalculation's armour, shield and weapon damage reach the sheet's strip, through the
// step-9 services and the character window's factory alike.
TEST_F(ProgramaFichaTest, DamageImagesShowOnTheSheetsStrip)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Ficha));
    ASSERT_TRUE(Manobras::Servicos().imagens);
    ASSERT_EQ(FabricaPersonagem().Imagens(), static_cast<IImagensFicha *>(FrmFichas));

    Manobras::Servicos().imagens->SetImagem(ImagemDano::Arma, 28, 8);
    FabricaPersonagem().Imagens()->SetImagem(ImagemDano::Armadura, 28, 1);
    EXPECT_EQ(FrmFichas->ImgArm->width(), 28);
    EXPECT_FALSE(FrmFichas->ImgArm->pixmap().isNull());
    EXPECT_EQ(FrmFichas->ImgArm->toolTip(), "Arma danificada");
    EXPECT_EQ(FrmFichas->ImgArd->width(), 28);
    EXPECT_EQ(FrmFichas->ImgArd->toolTip(), "Armadura danificada");
    EXPECT_EQ(FrmFichas->ImgEsc->width(), 0);
    EXPECT_EQ(FrmFichas->LBQuebra->width(), 56);

    // Repaired: hidden again, and the strip gives the space back.
    Manobras::Servicos().imagens->SetImagem(ImagemDano::Arma, 0, 0);
    EXPECT_EQ(FrmFichas->ImgArm->width(), 0);
    EXPECT_TRUE(FrmFichas->ImgArm->toolTip().isEmpty());
    EXPECT_EQ(FrmFichas->LBQuebra->width(), 28);

    // Without a sheet nothing breaks.
    delete FrmFichas;
    FrmFichas = nullptr;
    Manobras::Servicos().imagens->SetImagem(ImagemDano::Escudo, 28, 4);
    EXPECT_EQ(FabricaPersonagem().Imagens(), nullptr);
}

// A transformation taken back shows the restored size on the identity page, without
// marking the page as edited.
TEST_F(ProgramaFichaTest, ARestoredSizeShowsInTheIdentityPagesSizeBox)
{
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Persona));
    ASSERT_TRUE(FrmPersona->CmbTAM);
    FrmPersona->CmbTAM->setCurrentIndex(6);
    int mudancas = 0;
    QObject::connect(FrmPersona->CmbTAM, &QComboBox::currentIndexChanged, [&] { ++mudancas; });
    TFrmFichas::Ligacoes().transf.MostraTamanho(4);
    EXPECT_EQ(FrmPersona->CmbTAM->currentText(), QString::fromUtf8("Médio"));
    EXPECT_EQ(mudancas, 0);
    TFrmFichas::Ligacoes().transf.MostraTamanho(42);
    EXPECT_EQ(FrmPersona->CmbTAM->currentIndex(), FrmPersona->CmbTAM->count() - 1);
}

// "Turno/Finaliza" on the dice form: opened from the sheet it ends the character's turn
// there (its effects expired once, the master told, the sheet's button hidden); opened from
// the tracker it passes the turn on. Either way the dice form closes.
TEST_F(ProgramaFichaTest, TheDiceFormsEndOfTurnReachesTheSheetAndTheTracker)
{
    ASSERT_TRUE(FrmRolagens);
    ASSERT_TRUE(FabricaPersonagem().Cria(PaginaPer::Ficha));
    QStringList enviados, expirados;
    TLigacoesFichas &l = TFrmFichas::Ligacoes();
    l.EnviaCallBack = [&](const QString &tp, const QString &dest, const QString &grp, const QString &id,
                          const QString &texto) { enviados << tp + ' ' + dest + ' ' + grp + ' ' + id + ' ' + texto; };
    l.turno.Ativos = [](const QString &) { return QList<QPair<QString, QString>>{{"Abençoar", ""}}; };
    l.turno.Finalizar = [&](int, const QString &dono, bool) { expirados << dono; };
    l.turno.LogTurn = [](const QString &, const QString &) {};
    int passagens = 0;
    VizinhosCombate().BtnINIClick = [&] { ++passagens; };

    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    FrmFichas->MostraFinaliza(true);
    FrmRolagens->show();
    FrmRolagens->BtnFinaliza->click();
    EXPECT_EQ(enviados, QStringList{"E MST 3 0 |END|TRN|<PER>7</PER>"});
    EXPECT_EQ(expirados, QStringList{"PDJ_7"});
    EXPECT_TRUE(FrmFichas->BoxTop15->isHidden());
    EXPECT_EQ(passagens, 0);
    ESPERA_QUE(!FrmRolagens->isVisible(), 5000);

    enviados.clear();
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    Sessao().OrgPDJ.clear();
    FrmRolagens->show();
    FrmRolagens->BtnFinaliza->click();
    EXPECT_EQ(passagens, 1);
    EXPECT_TRUE(enviados.isEmpty());
    ESPERA_QUE(!FrmRolagens->isVisible(), 5000);
}

// An action whose benefit names dice has them rolled into the text it applies.
TEST_F(ProgramaFichaTest, AnActionsOwnDiceAreRolledIntoItsBenefit)
{
    ASSERT_TRUE(ServicoAcoes().vizinhos.RolaDadosAcao);
    for (int vez = 0; vez < 20; ++vez) {
        Sessao().vBENEFICIOS = QStringLiteral("<BC>|<PV>2d4|<ALV>0|");
        ServicoAcoes().vizinhos.RolaDadosAcao(Sessao().vBENEFICIOS);
        const QString pv = Sessao().vBENEFICIOS.section(QStringLiteral("<PV>"), 1).section('|', 0, 0);
        bool ok = false;
        const int total = pv.toInt(&ok);
        ASSERT_TRUE(ok) << Sessao().vBENEFICIOS.toStdString();
        EXPECT_GE(total, 2);
        EXPECT_LE(total, 8);
    }
    // No dice: the text stays as it was.
    Sessao().vBENEFICIOS = QStringLiteral("<BC>|<CA>2|");
    ServicoAcoes().vizinhos.RolaDadosAcao(Sessao().vBENEFICIOS);
    EXPECT_EQ(Sessao().vBENEFICIOS, "<BC>|<CA>2|");
}

// A skill test an action prepares for the character counts the skill's ability: the
// program's confirmation reads it from the recalculation's skill totals.
TEST_F(ProgramaFichaTest, ASkillTestFromAnActionIncludesTheAbilityModifier)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.pericias = {QStringList(), {"12", "Esconder-se", "", "4"}};
    e.totaisPericias = {{"12", "Esconder-se", "", "4", "Des", "3", "0", "0", "0"}};
    PersonagemRegras().atributos[1] = 16;
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    ServicoAcoes().selecionada.modoDono = QStringLiteral("P");
    ServicoAcoes().selecionada.chaveDono = QStringLiteral("PDJ_7");
    const Confirma::TVizinhosConfirma v = Confirma::VizinhosPrograma();
    ASSERT_TRUE(v.Contexto);
    Presets::TContexto c = v.Contexto();
    // The benefit rows are the data link's.
    c.soma = [](const QString &tag, const QString &id, const QString &, const QString &) {
        return tag == QLatin1String("<PRC>") && id == QLatin1String("12") ? 1 : 0;
    };
    const Presets::TTeste t = Presets::TesteProprio(QStringLiteral("Esconder-se"), QStringLiteral("<PRC>12[V#]|"), c);
    EXPECT_TRUE(t.regra);
    EXPECT_EQ(t.nome, "Teste de Esconder-se");
    EXPECT_EQ(t.modificador, 4 + 3 + 1);
    PersonagemRegras() = TPersonagemRegras{};
    ServicoAcoes().selecionada = TAcaoSelecionada{};
}

// An attack on the character opens the damage form on the figure its marks ask for; a
// character with the uncanny dodge switched on meets a surprise attack with its normal one.
TEST_F(ProgramaFichaTest, TheDamageFormJudgesASurpriseAttackByTheCharactersOwnArmourClassState)
{
    ASSERT_TRUE(FrmDano);
    // The combat summary the recalculation keeps in the combat document.
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("PDJ"), QStringLiteral("PDJ_7"),
                    QStringLiteral("<CA>17 T:12 S:14</CA>"));
    CanalJogador::TipoAlvo() = QStringLiteral("Ficha");
    const struct {
        const char *marcas;
        bool esquivaSobrenatural;
        const char *ca;
    } casos[] = {
        {"", false, "17"},          {"<SP></SP>", false, "14"}, {"<SP></SP>", true, "17"},
        {"<TQ></TQ>", true, "12"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.marcas) + (c.esquivaSobrenatural ? " esquiva" : ""));
        EstadoPersonagem().surpresa = c.esquivaSobrenatural;
        Sessao().vCallDano = QStringLiteral("|PDJ|ATQ|<ALV>Aria</ALV><ATC>Orc</ATC><AC>20</AC><DN>5</DN>") +
                             QString::fromUtf8(c.marcas);
        TFrmFichas::Ligacoes().jogo.Dano(true);
        ASSERT_TRUE(FrmDano->isVisible());
        FrmDano->TShow->stop();
        FrmDano->TShowTimer();
        FrmDano->TConfirma->stop();
        EXPECT_EQ(FrmDano->EdtCA->text(), QString::fromUtf8(c.ca));
        FrmDano->hide();
    }
    CanalJogador::TipoAlvo().clear();
}


}

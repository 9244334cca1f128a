// Start-up: the resident forms, the settings the sign-in form reads and its first show.

#include "Formularios.h"
#include "Aparencia.h"
#include "FrmInter.h"
#include "FrmLogin.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Temas.h"
#include "Espera.h"

#include <QComboBox>
#include <QLabel>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QPushButton>
#include <QMap>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct ConfigFalsa {
    QMap<QString, QString> valores;
    QStringList gravados;
    void Ligar()
    {
        Shell::Ligacoes().LerConfig = [this](const QString &s, const QString &k, const QString &padrao) {
            return valores.value(s + QLatin1Char('/') + k, padrao);
        };
        Shell::Ligacoes().GravarConfig = [this](const QString &s, const QString &k, const QString &v) {
            gravados << s + QLatin1Char('/') + k + QLatin1Char('=') + v;
            valores[s + QLatin1Char('/') + k] = v;
        };
    }
};

class FormulariosTest : public ::testing::Test {
protected:
    void SetUp() override { Sessao() = TSessao{}; }
    void TearDown() override
    {
        Shell::DestruirFormulariosResidentes();
        Shell::Ligacoes() = Shell::TLigacoes{};
        Shell::InstalarManipulador(nullptr);
    }
};

TEST_F(FormulariosTest, StartCreatesTheResidentFormsAndReadsTheSettings)
{
    const struct {
        const char *tema, *timer, *argumento;
        int vTema, vTimer;
        const char *paramPer;
    } casos[] = {
        {"Medieval", "120", "12", 1, 120, "12"},
        {"", "abc", "0", 2, 50, ""},
        {"medieval", "-5", "palavra", 2, 50, ""},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tema);
        Sessao() = TSessao{};
        ConfigFalsa config;
        config.valores[QStringLiteral("Login/Tema")] = QLatin1String(caso.tema);
        config.valores[QStringLiteral("Config/Timer")] = QLatin1String(caso.timer);
        config.valores[QStringLiteral("Per/STS")] = QStringLiteral("Open");
        config.Ligar();

        QStringList dados;
        Shell::FabricaDados().criar = [&](const QString &nome) { dados << nome + (Mensagem ? "" : " sem Mensagem"); };
        Shell::CriarFormulariosResidentes(QLatin1String(caso.argumento));
        Shell::FabricaDados() = {};
        ASSERT_TRUE(FrmLogin && FrmInter && Mensagem);
        EXPECT_EQ(dados, QStringList({"FrmRolagens", "FrmTeste", "FrmDano"})) << "after the message dialog, in order";
        EXPECT_TRUE(Sessao().Crinado);
        EXPECT_EQ(Sessao().vPlataforma, QStringLiteral("Windows"));
        EXPECT_TRUE(Sessao().vPasta.endsWith(QLatin1Char('/')));
        EXPECT_EQ(Sessao().vTimer, caso.vTimer);
        EXPECT_EQ(Sessao().vSTS, QStringLiteral("Open"));
        EXPECT_TRUE(config.gravados.contains(QStringLiteral("Login/AutoTemp=Não")));

        FrmLogin->show();
        EXPECT_FALSE(Sessao().Crinado);
        EXPECT_EQ(Sessao().vVersao, QStringLiteral("26.06.11"));
        EXPECT_EQ(FrmLogin->windowTitle(), QStringLiteral("Tavro       (26.06.11)"));
        EXPECT_EQ(Sessao().vParamPer, QLatin1String(caso.paramPer));
        EXPECT_EQ(Sessao().vTema, caso.vTema);
        EXPECT_EQ(config.gravados.last(),
                  caso.vTema == 1 ? QStringLiteral("Login/Tema=Medieval") : QStringLiteral("Login/Tema=Outline"));
        EXPECT_EQ(Aparencia::Geometria().largura, 500);
        EXPECT_FALSE(Mensagem->isVisible());
        Shell::DestruirFormulariosResidentes();
    }
}

TEST_F(FormulariosTest, ThemeChoiceOnTheSignInFormIsAppliedAndRemembered)
{
    ConfigFalsa config;
    config.Ligar();
    Shell::CriarFormulariosResidentes(QString());
    FrmLogin->show();
    ASSERT_EQ(Sessao().vTema, 2);
    // The sheets are set before the first show lays the form out: each rounded corner
    // must still follow the height the control is shown at, and the form carry its theme.
    auto folhasSeguemAlturas = [](bool medieval) {
        for (const char *nome : {"BtnEntrar", "BtnVersao", "TemMed", "TemOut"}) {
            SCOPED_TRACE(nome);
            const QWidget *w = FrmLogin->findChild<QWidget *>(QLatin1String(nome));
            ASSERT_TRUE(w);
            // The two tiles preview both themes, at the first tile's height.
            const bool tile = QByteArray(nome).startsWith("Tem");
            const int h = tile ? FrmLogin->TemMed->height() : w->height();
            const int raio = tile ? (QByteArray(nome) == "TemMed" ? h / 6 : h / 2) : (medieval ? h / 6 : h / 2);
            EXPECT_TRUE(w->styleSheet().contains(QStringLiteral("border-radius: %1px").arg(raio))) << w->styleSheet().toStdString();
        }
        EXPECT_TRUE(FrmLogin->styleSheet().startsWith(Temas::Folha(medieval ? Temas::Medieval : Temas::Outline)));
    };
    folhasSeguemAlturas(false);
    FrmLogin->RbMedieval->setChecked(true);
    folhasSeguemAlturas(true);
    EXPECT_EQ(Sessao().vTema, 1);
    EXPECT_FALSE(FrmLogin->RbOutLine->isChecked());
    EXPECT_EQ(config.valores.value(QStringLiteral("Login/Tema")), QStringLiteral("Medieval"));
    EXPECT_FALSE(FrmLogin->ImgLogo01->pixmap().isNull());
    EXPECT_FALSE(Aparencia::Fundo().isNull());
}

TEST_F(FormulariosTest, OfflineAtTheFirstShowSaysSo)
{
    Shell::Ligacoes().IsOnline = [] { return false; };
    Shell::CriarFormulariosResidentes(QString());
    FrmLogin->show();
    ASSERT_TRUE(Mensagem->isVisible());
    EXPECT_EQ(Mensagem->LbPergunta->text(), QStringLiteral("Falha ao Conectar.\nVerifique sua Conexão com a Internet!"));
}

TEST_F(FormulariosTest, TheHubTakesOverFromTheSignInFormAndChecksAPutOffPollAgain)
{
    ConfigFalsa config;
    config.Ligar();
    Shell::CriarFormulariosResidentes(QString());
    FrmLogin->show();
    emit FrmInter->Principal();
    EXPECT_FALSE(FrmLogin->isVisible());

    FrmInter->TQuiz->stop();
    Mensagem->OK(QStringLiteral("Não foi desta vez!"));
    Mensagem->Btn02->click();
    EXPECT_TRUE(FrmInter->TQuiz->isActive());
}

// The program's own start: the first window alone, the forms it does not show once it has
// painted, each made once however often it is asked for.
TEST_F(FormulariosTest, TheFirstWindowComesAloneAndTheOtherFormsOnceItHasPainted)
{
    ConfigFalsa config;
    config.Ligar();
    Shell::Ligacoes().IsOnline = [] { return false; };
    Shell::Ligacoes().CompletarFormularios = [] { Shell::CompletarFormularios(); };
    QStringList dados;
    Shell::FabricaDados().criar = [&](const QString &nome) { dados << nome + (FrmInter ? "" : " sem o hub"); };
    Shell::CriarPrimeiraJanela(QString());
    ASSERT_TRUE(FrmLogin && Mensagem);
    EXPECT_FALSE(FrmInter);
    EXPECT_TRUE(dados.isEmpty());

    FrmLogin->show();
    ESPERA_QUE(FrmInter != nullptr, 10000);
    EXPECT_EQ(dados, QStringList({"FrmRolagens", "FrmTeste", "FrmDano"}));
    // Asked for again (signing in asks for the hub): nothing is made twice.
    Shell::Ligacoes().CompletarFormularios();
    QCoreApplication::processEvents();
    EXPECT_EQ(dados.size(), 3);
    // The hub made late still takes over from the sign-in form.
    emit FrmInter->Principal();
    EXPECT_FALSE(FrmLogin->isVisible());
    Shell::FabricaDados() = {};

    // After a restart, asked for before any paint: made at once.
    Shell::DestruirFormulariosResidentes();
    dados.clear();
    Shell::FabricaDados().criar = [&](const QString &nome) { dados << nome; };
    Shell::CriarPrimeiraJanela(QString());
    EXPECT_FALSE(FrmInter);
    Shell::Ligacoes().CompletarFormularios();
    EXPECT_TRUE(FrmInter);
    EXPECT_EQ(dados.size(), 3);
    Shell::FabricaDados() = {};
}

// Scrolling a long form with the wheel passes list and number boxes under the pointer: the
// ones the user has not clicked into keep their values and leave the turn to the page; one
// clicked into still turns with the wheel.
TEST(RodaSoComFoco, AWheelOverABoxWithoutFocusLeavesItsValueToTheScrollingPage)
{
    TRodaSoComFoco filtro;
    qApp->installEventFilter(&filtro);
    QScrollArea area;
    auto *pagina = new QWidget;
    auto *lay = new QVBoxLayout(pagina);
    auto *lista = new QComboBox;
    lista->addItems({QStringLiteral("Comum"), QStringLiteral("Élfico"), QStringLiteral("Gnoll")});
    auto *numero = new QSpinBox;
    numero->setValue(5);
    auto *outra = new QComboBox;
    outra->addItems({QStringLiteral("A"), QStringLiteral("B")});
    lay->addWidget(lista);
    lay->addWidget(numero);
    lay->addWidget(outra);
    area.setWidget(pagina);
    area.show();
    // A turn of the wheel does not hand them the focus on its way.
    for (QWidget *caixa : {static_cast<QWidget *>(lista), static_cast<QWidget *>(numero)})
        EXPECT_EQ(caixa->focusPolicy(), Qt::StrongFocus);
    area.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    outra->setFocus();
    ASSERT_TRUE(outra->hasFocus());

    const auto roda = [](QWidget *w) {
        QWheelEvent e(QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
        return e.isAccepted();
    };
    EXPECT_FALSE(roda(lista)) << "the page around the box should get the turn";
    EXPECT_EQ(lista->currentIndex(), 0);
    EXPECT_FALSE(roda(numero));
    EXPECT_EQ(numero->value(), 5);
    // The box the user is in still turns.
    roda(outra);
    EXPECT_EQ(outra->currentIndex(), 1);
    lista->setFocus();
    roda(lista);
    EXPECT_EQ(lista->currentIndex(), 1);
    qApp->removeEventFilter(&filtro);
}

}

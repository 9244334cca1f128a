// Every landed window as a new user meets it: on a laptop screen its buttons can be
// reached, and each theme paints it in its own colours with readable text.

#include "Aparencia.h"
#include "BancoMemoria.h"
#include "ContrasteTela.h"
#include "Formularios.h"
#include "FrmCamPer.h"
#include "FrmConta.h"
#include "FrmInter.h"
#include "FrmLogin.h"
#include "FrmReport.h"
#include "HubListas.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "PainelCriacao.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Sobre.h"
#include "Janelas.h"
#include "Temas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// One window (or one page of it) as the user sees it.
struct TTela {
    // Goes into the failure trace and, with the theme's name, into the file name of a saved
    // capture, so two entries with the same name would overwrite each other's picture.
    QString nome;
    // Not owned here, and shared: several entries point at the same hub or sign-in form and differ
    // only in the page they bring up.
    QWidget *janela;
    std::function<void()> mostrar; // brings the page to the front
};

// Opens the real windows with settings, connection state and server answers supplied in memory. A
// test sets the usable area, calls Abrir, then runs each entry's mostrar before looking at its
// window. A test that calls Abrir more than once has to delete report and sobre and destroy the
// resident forms between calls.
class TelasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        Aparencia::Reiniciar();
        // Both settings hooks capture this fixture, so TearDown has to replace them before the
        // fixture goes away.
        Shell::Ligacoes().LerConfig = [this](const QString &s, const QString &k, const QString &padrao) {
            return config.value(s + QLatin1Char('/') + k, padrao);
        };
        Shell::Ligacoes().GravarConfig = [this](const QString &s, const QString &k, const QString &v) {
            config[s + QLatin1Char('/') + k] = v;
        };
        Shell::Ligacoes().IsOnline = [] { return true; };
        // Answers each server call locally, so opening the windows does not depend on a server.
        Uteis::SetServerCallFake([](const QString &, const QJsonArray &) -> QJsonValue { return QString(); });
    }
    void TearDown() override
    {
        // Deleted ahead of the resident forms: it was created on FrmInter, and a Qt parent deletes
        // its children, which would leave this pointer dangling. Null is fine here, for tests that
        // never opened it or already cleared it.
        delete sobre;
        delete report;
        Shell::DestruirFormulariosResidentes();
        TFrmInter::Ganchos().PainelCriacao = nullptr;
        // The database goes only after the forms that may still use it are gone.
        banco.reset();
        Uteis::SetServerCallFake(nullptr);
        Shell::Ligacoes() = Shell::TLigacoes{};
        Shell::InstalarManipulador(nullptr);
        // A null rectangle withdraws the area a test has set, so the next test starts from the
        // screen's own.
        Aparencia::DefinirAreaUtil(QRect());
    }

    // The program's windows, created and shown as the program does, in theme `tema`.
    QList<TTela> Abrir(int tema)
    {
        // The theme arrives as a stored setting, the way it does for a user. The sign-in form
        // reads it on its first show, so it must be written before that.
        config[QStringLiteral("Login/Tema")] = Temas::Nome(tema);
        Shell::CriarFormulariosResidentes(QString());
        FrmLogin->show();
        // With the timer stopped, its timeout cannot fire during the event processing of the tests
        // and change the page being checked.
        FrmLogin->TPreAtu->stop();
        FrmLogin->PAguarde->hide();
        Shell::InstalarManipulador([](const QString &) {});

        Sessao().vUsuario = QStringLiteral("Ana");
        FrmInter->show();
        Shell::InstalarManipulador([](const QString &) {});
        // As on the sign-in form, the timer is held back. The wait panel is then hidden and the
        // tabs enabled by hand, so that the pages can be used.
        FrmInter->TShow->stop();
        FrmInter->PAguarde->hide();
        FrmInter->TabControl1->setEnabled(true);
        auto *conta = FrmInter->findChild<TFrmConta *>();

        // This and sobre overwrite the members without deleting what they held, which is why
        // callers clear both before opening the windows again.
        report = new TFrmReport;
        report->show();
        sobre = new TFrmSobre(FrmInter);
        Shell::AbrirDialogo(sobre);
        sobre->show();

        // The character window without a character: its wait panel and its strip.
        FrmCamPer = new TFrmCamPer;
        FrmCamPer->show();
        FrmCamPer->TShow->stop();

        // Captures the two pointers by value, since the returned function runs after Abrir has
        // ended.
        auto pagina = [](QStackedWidget *pilha, QWidget *p) { return [pilha, p] { pilha->setCurrentWidget(p); }; };
        return {
            {QStringLiteral("entrada"), FrmLogin, pagina(FrmLogin->TabControl, FrmLogin->TabLogin)},
            {QStringLiteral("cadastro"), FrmLogin, pagina(FrmLogin->TabControl, FrmLogin->TabCadastro)},
            {QStringLiteral("recuperação"), FrmLogin, pagina(FrmLogin->TabControl, FrmLogin->TabEsqueci)},
            {QStringLiteral("hub"), FrmInter, pagina(FrmInter->TabControl1, FrmInter->TabInter)},
            {QStringLiteral("novo personagem"), FrmInter,
             [] {
                 FrmInter->TabControl1->setCurrentWidget(FrmInter->TabInter);
                 FrmInter->LayNovo->show();
             }},
            {QStringLiteral("criação rápida"), FrmInter, [this] { CriacaoRapida(); }},
            {QStringLiteral("criação rápida larga"), FrmInter,
             [this] {
                 // Nothing in the list puts the earlier width back, so the position of this entry
                 // matters to the hub pages after it.
                 Aparencia::Colocar(FrmInter, QRect(0, 0, 1366, 740));
                 CriacaoRapida();
             }},
            {QStringLiteral("meus dados"), FrmInter, pagina(FrmInter->TabControl1, conta)},
            {QStringLiteral("relatos"), report, [] {}},
            {QStringLiteral("sobre"), sobre, [] {}},
            {QStringLiteral("mensagem"), Mensagem, [] { Mensagem->Alerta(QStringLiteral("Defina o Tipo")); }},
            {QStringLiteral("personagem aguarde"), FrmCamPer,
             [] { FrmCamPer->Status(QStringLiteral("Montando Itens e Espaços")); }},
            {QStringLiteral("personagem guia"), FrmCamPer,
             [] {
                 FrmCamPer->Habilita();
                 FrmCamPer->BtnRedzClick();
             }},
            {QStringLiteral("personagem guia larga"), FrmCamPer,
             [] {
                 Aparencia::Colocar(FrmCamPer, QRect(0, 0, 1366, 740));
                 FrmCamPer->Habilita();
                 FrmCamPer->BtnRedzClick();
             }},
            {QStringLiteral("personagem guia expandida"), FrmCamPer,
             [] {
                 FrmCamPer->Habilita();
                 FrmCamPer->BtnExpClick();
             }},
        };
    }

    // The new-character panel expanded, with scores and a filled list.
    void CriacaoRapida()
    {
        // Assigning the new one directly would build it first and destroy the old one second, and
        // the old one's cleanup would then hit the new connection.
        banco.reset(); // the old one lets go of the engines' database as it goes
        banco = std::make_unique<BancoMemoria>();
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        // A failed ASSERT leaves only this function; the calling test goes on and checks the hub
        // as it stands.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // The names inserted here are the ones picked from the lists in linhas below, so the two
        // must change together.
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(
            "insert into raca (ID, ID_MON, RACA) values (1, 1, 'Humano');"
            "insert into classe (ID, CLASSE, TIPO, DV) values (1, 'Guerreiro', 'Inicial', 'd10'),"
            "(4, 'Mago', 'Inicial', 'd4');"
            "insert into talento (ID, TALENTO, TIPO) values (1, 'Ataque Poderoso', 'Geral');"
            "insert into item (ID, ITEM, CLASSIFICACAO, MAGICO, MUNDANO) values (30, 'Espada Longa', 'Arma', 0, 1),"
            "(40, 'Cota de Malha', 'Armadura Média', 0, 1), (10, 'Tocha', 'Equipamento', 0, 1);")));
        // The hook has to be in place before the new-character panel is opened, because the panel
        // cast further down is expected to come from it.
        TFrmInter::Ganchos().PainelCriacao = &PersonagemUi::PainelCriacao;
        FrmInter->TabControl1->setCurrentWidget(FrmInter->TabInter);
        THubListas *l = FrmInter->Listas;
        l->SetModo(QLatin1Char('P'));
        l->BtnNovoClick();
        l->EdtNmPer->setText(QStringLiteral("Bruna"));
        // This runs twice on the same hub, for the normal and the wide entry, so the button is
        // clicked only while its tag is 0; otherwise the second run could undo the first.
        if (l->BtnExp->property("tag").toInt() == 0)
            l->BtnExpClick();
        auto *p = qobject_cast<TPainelCriacao *>(l->PainelCriacao);
        ASSERT_TRUE(p);
        // Drops what the previous run added, so the rows are not entered twice.
        p->Esvaziar();
        const char *escores[] = {"15", "14", "13", "12", "10", "8"};
        // Paired with escores by index: EdtFor gets 15 and EdtCar gets 8. Both arrays need the six
        // entries the loop counts on.
        QLineEdit *campos[] = {p->EdtFor, p->EdtDes, p->EdtCon, p->EdtInt, p->EdtSab, p->EdtCar};
        for (int i = 0; i < 6; ++i)
            campos[i]->setText(QString::fromLatin1(escores[i]));
        // Each row holds the type, the entry and a third value; an empty third value, as for
        // Humano, leaves CmbAddNv untouched.
        const QStringList linhas[] = {{"Raça", "Humano", ""},           {"Classe", "Guerreiro", "2"},
                                      {"Classe", "Mago", "1"},          {"Talento", "Ataque Poderoso", "1"},
                                      {"Arma", "Espada Longa", "OP"},   {"Armadura", "Cota de Malha", "2"},
                                      {"Itens Comuns", "Tocha", "10"}};
        for (const QStringList &r : linhas) {
            p->CmbAddTp->setCurrentText(r[0]);
            p->CmbAdd->setCurrentText(r[1]);
            if (!r[2].isEmpty())
                p->CmbAddNv->setCurrentText(r[2]);
            p->BtnAdd->click();
        }
    }

    // Filled only by CriacaoRapida, so it stays null in tests that never show that page.
    std::unique_ptr<BancoMemoria> banco;
    QMap<QString, QString> config;
    // Owned through a raw pointer, like sobre: whoever deletes it early must set it to null, or
    // TearDown deletes it again.
    TFrmReport *report = nullptr;
    TFrmSobre *sobre = nullptr;
};

// A button the user can bring into view (scrolling where the page scrolls) lies wholly
// inside its window and the usable screen area.
void ConferirAlcance(QWidget *janela, const QRect &area)
{
    // Includes the title bar and borders, in screen coordinates, so a window whose frame alone
    // sticks out fails too.
    const QRect moldura = janela->frameGeometry();
    EXPECT_TRUE(area.contains(moldura)) << "janela fora da tela";
    for (QAbstractButton *b : janela->findChildren<QAbstractButton *>()) {
        // Relative to the window, so buttons on stacked pages that are not in front are skipped,
        // as are those without text.
        if (!b->isVisibleTo(janela) || b->text().isEmpty())
            continue;
        // Walks outwards from the button, so with nested scroll areas each one is scrolled in
        // turn.
        for (QWidget *p = b->parentWidget(); p && p != janela; p = p->parentWidget())
            if (auto *rolagem = qobject_cast<QScrollArea *>(p))
                rolagem->ensureWidgetVisible(b, 0, 0);
        // Lets pending layout and scrolling finish before positions are measured.
        QApplication::processEvents();
        QRect visivel(b->mapTo(janela, QPoint(0, 0)), b->size());
        // What the scroll areas on the way clip away cannot be clicked.
        for (QWidget *p = b->parentWidget(); p && p != janela; p = p->parentWidget())
            if (auto *rolagem = qobject_cast<QScrollArea *>(p))
                visivel &= QRect(rolagem->viewport()->mapTo(janela, QPoint(0, 0)), rolagem->viewport()->size());
        // A 100x30 button whose last 10 rows are clipped leaves 100x20 and fails; one clipped away
        // entirely leaves an empty rectangle and fails as well.
        EXPECT_EQ(visivel.size(), b->size()) << b->objectName().toStdString() << " \"" << b->text().toStdString()
                                             << "\" não cabe à vista";
        EXPECT_TRUE(janela->rect().contains(visivel)) << b->objectName().toStdString();
        // Moves the rectangle from window to screen coordinates: in a window whose contents start
        // at y 27, a button at y 600 is tested at 627.
        EXPECT_TRUE(area.contains(visivel.translated(janela->geometry().topLeft())))
            << b->objectName().toStdString();
    }
}

TEST_F(TelasTest, EveryButtonCanBeReachedOnLaptopScreensAndTheDefaultOne)
{
    const QRect padrao = QGuiApplication::primaryScreen()->availableGeometry();
    // The usable area of common laptops, a panel at the top and one at the bottom.
    struct TCaso {
        QRect area;
        int tema;
    };
    // The first area begins at y 27 and is 741 high, so it ends at row 767, the last one of a
    // 768-row screen.
    const TCaso casos[] = {{QRect(0, 27, 1366, 741), Temas::Outline}, {QRect(0, 27, 1366, 741), Temas::Medieval},
                           {QRect(0, 0, 1280, 690), Temas::Outline}, {padrao, Temas::Outline}};
    for (const TCaso &caso : casos) {
        const QRect &area = caso.area;
        SCOPED_TRACE(QStringLiteral("%1x%2 %3").arg(area.width()).arg(area.height()).arg(Temas::Nome(caso.tema)).toStdString());
        // The default case passes a null rectangle, so the screen's own area is used instead of
        // one set here.
        Aparencia::DefinirAreaUtil(area == padrao ? QRect() : area);
        // A geometry recorded on a larger screen must not carry over.
        for (const TTela &t : Abrir(caso.tema)) {
            SCOPED_TRACE(t.nome.toStdString());
            t.mostrar();
            if (t.janela == FrmInter || t.janela == report) {
                // Both 1400 and 1900 exceed the 1366x741 laptop area, so SetSize has to cut the
                // window down or the frame check fails.
                Aparencia::Geometria() = TGeometria{0, 0, 0, 1400, 1900};
                Aparencia::SetSize(t.janela);
            }
            QApplication::processEvents();
            ConferirAlcance(t.janela, area);
        }
        // Same order as in TearDown, and needed here because the next pass opens a new set of
        // windows.
        delete sobre;
        sobre = nullptr;
        delete report;
        report = nullptr;
        Shell::DestruirFormulariosResidentes();
    }
}

TEST_F(TelasTest, DialogsSitOverTheWindowThatRaisedThem)
{
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    Abrir(Temas::Medieval);
    // Well off centre on purpose: the hub's middle is near x 949 and the screen's near 682, so a
    // dialog centred on the screen would not pass.
    FrmInter->setGeometry(700, 100, 500, 600);
    // Alerta is given no window, so the active one is what ties the message to the hub.
    QApplication::setActiveWindow(FrmInter);
    Mensagem->PPerguntaDblClick();
    Mensagem->Alerta(QStringLiteral("Defina a Tela"));
    // Two pixels of slack absorb the rounding when odd and even widths are halved.
    EXPECT_LE(std::abs(Mensagem->geometry().center().x() - FrmInter->geometry().center().x()), 2);
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(Mensagem->frameGeometry()));

    // Lives on the stack and is destroyed when the test body ends, before TearDown destroys the
    // hub it was created on.
    TFrmSobre d(FrmInter);
    Shell::AbrirDialogo(&d);
    EXPECT_LE(std::abs(d.geometry().center().x() - FrmInter->frameGeometry().center().x()), 2);
    EXPECT_TRUE(QRect(0, 0, 1366, 768).contains(d.geometry()));
}

// The two tiles of the sign-in form preview both themes on purpose.
bool EPrevia(const QWidget *w)
{
    // Starts at the widget itself, so a tile counts as well as whatever lies inside it.
    for (const QWidget *p = w; p; p = p->parentWidget())
        if (p->objectName() == QLatin1String("TemMed") || p->objectName() == QLatin1String("TemOut"))
            return true;
    return false;
}

TEST_F(TelasTest, EachThemeKeepsToItsPaletteWithReadableLabelsAndButtons)
{
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(Temas::Nome(tema).toStdString());
        const QList<QColor> paleta = Temas::Paleta(tema);
        for (const TTela &t : Abrir(tema)) {
            SCOPED_TRACE(t.nome.toStdString());
            t.mostrar();
            QApplication::processEvents();
            // Renders the window's own contents, so other windows lying over it do not show in the
            // picture.
            const QImage imagem = t.janela->grab().toImage();
            // TAVRO_CAPTURAS=<folder> keeps what was checked, to be looked at.
            if (const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS"); !pasta.isEmpty())
                imagem.save(QStringLiteral("%1/%2-%3.png").arg(pasta, Temas::Nome(tema), t.nome));
            // EPrevia exempts the two tiles, which would otherwise be held to the palette of a
            // theme they do not all belong to.
            const QStringList falhas = ContrasteTela::Falhas(t.janela, imagem, paleta, &EPrevia);
            EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\n")).toStdString();
        }
        delete sobre;
        sobre = nullptr;
        delete report;
        report = nullptr;
        Shell::DestruirFormulariosResidentes();
    }
}


TEST_F(TelasTest, CreatingACharacterWithoutANameSaysThatANameIsNeeded)
{
    Abrir(Temas::Outline);
    THubListas *l = FrmInter->Listas;
    l->LayNovo->show();
    l->EdtNmPer->clear();
    l->BtnNovoPer->click();
    // Stops here if no message came up, since the text below would then say nothing about this
    // click.
    ASSERT_TRUE(Mensagem->isVisible());
    EXPECT_EQ(Mensagem->LbPergunta->text(), QStringLiteral("Digite o nome do personagem para criá-lo."));
    EXPECT_EQ(Mensagem->IconeAtual, 12);
    // A property that was never set reads as false, so this passes only if the form has marked the
    // field.
    EXPECT_TRUE(l->EdtNmPer->property("erro").toBool());
}


TEST_F(TelasTest, EscOnTheHubsAccountPageGoesBackAsVoltarDoes)
{
    Abrir(Temas::Medieval);
    FrmInter->activateWindow();
    // Without an active window there may be no focus widget, and the key press below needs one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FrmInter));
    FrmInter->Listas->BtnCadastro->click();
    auto *conta = FrmInter->findChild<TFrmConta *>();
    ASSERT_EQ(FrmInter->TabControl1->currentWidget(), conta);
    ASSERT_TRUE(conta->isAncestorOf(QApplication::focusWidget()));
    // Sent to the focused control rather than to the page, so Esc has to work from where the user
    // is typing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(FrmInter->TabControl1->currentWidget(), FrmInter->TabInter);
}

}

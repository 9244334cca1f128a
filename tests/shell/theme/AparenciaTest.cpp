// The shared window geometry and the theme rules.

#include "Aparencia.h"
#include "BotaoRet.h"
#include "Sessao.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The session and the appearance settings are shared by the whole process, so each test starts
// from fresh ones and the appearance is reset again afterwards.
class AparenciaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        Aparencia::Reiniciar();
    }
    void TearDown() override { Aparencia::Reiniciar(); }
};

// GetSize records a form's geometry in the shared record and SetSize applies that record to a
// form. The object name decides whether the width takes part, and the two directions are
// independent: FrmVTT receives the shared width but does not record its own.
TEST_F(AparenciaTest, GeometryIsSharedExceptTheWidthOfTheWideForms)
{
    const struct { const char *nome; bool gravaLargura; bool recebeLargura; } casos[] = {
        {"FrmCampanha", true, true},
        {"FrmVTT", false, true},
        {"FrmINI", false, false},
        {"FrmXP_PO", false, false},
        {"FrmXP_SEC", false, false},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // After the first member the order is left, top, height, width. The 444 is a marker: a
        // form that must not record its width leaves it there, while one that does replaces it
        // with 620.
        Aparencia::Geometria() = TGeometria{0, 0, 0, 300, 444};
        QWidget form;
        form.setObjectName(QLatin1String(caso.nome));
        form.resize(620, 410);
        form.move(30, 40);
        Aparencia::GetSize(&form);
        EXPECT_EQ(Aparencia::Geometria().altura, 410);
        EXPECT_EQ(Aparencia::Geometria().esquerda, form.x());
        EXPECT_EQ(Aparencia::Geometria().largura, caso.gravaLargura ? 620 : 444);

        QWidget outro;
        outro.setObjectName(QLatin1String(caso.nome));
        outro.resize(200, 100);
        // The second form starts at 200x100, so a width still at 200 shows that the shared 700 was
        // not applied, while height and position are taken by every form in the table.
        Aparencia::Geometria() = TGeometria{0, 10, 20, 480, 700};
        Aparencia::SetSize(&outro);
        EXPECT_EQ(outro.height(), 480);
        EXPECT_EQ(outro.width(), caso.recebeLargura ? 700 : 200);
        EXPECT_EQ(outro.pos(), QPoint(10, 20));
    }
}

TEST_F(AparenciaTest, ARememberedPlaceComesBackInsideTheScreenFrameIncluded)
{
    const QRect tela(0, 0, 1366, 768);
    // The margins turn a 600x400 client area into a 602x425 frame. In the second case the frame's
    // corner therefore stops at 764, 343, where its right and bottom edges meet those of the
    // screen.
    const QMargins m(1, 20, 1, 5);
    Aparencia::DefinirAreaUtil(tela);
    Aparencia::DefinirMolduraEstimada(m);
    // Remembered frame corners: well inside, past each edge, larger than the screen.
    const struct { TGeometria g; QPoint canto; } casos[] = {
        {{0, 100, 50, 400, 600}, {100, 50}},
        {{0, 1000, 600, 400, 600}, {1366 - 602, 768 - 425}},
        {{0, -67, -30, 400, 600}, {0, 0}},
        {{0, 900, 700, 900, 1500}, {0, 0}},
    };
    // In the last case 1500x900 cannot fit at any position, so moving the form is not enough: the
    // size must shrink too for the frame to lie inside the screen.
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.g.esquerda);
        Aparencia::Geometria() = caso.g;
        QWidget form;
        form.setObjectName(QStringLiteral("FrmPersonagem"));
        Aparencia::SetSize(&form);
        // geometry() leaves the window frame out, so the estimated margins are added back before
        // comparing with the remembered corner, which is the frame's.
        const QRect moldura = form.geometry().marginsAdded(m);
        EXPECT_TRUE(tela.contains(moldura)) << moldura.x() << "," << moldura.y() << " " << moldura.width() << "x"
                                            << moldura.height();
        EXPECT_EQ(moldura.topLeft(), caso.canto);
    }
    Aparencia::DefinirMolduraEstimada(QMargins());
    Aparencia::DefinirAreaUtil(QRect());
}

TEST_F(AparenciaTest, MinimisedFormKeepsTheRecordedState)
{
    // A recorded state of 1 means maximised and 0 means normal. Minimising is not recorded: the
    // earlier 1 survives it, so the next form still opens maximised, and only the return to a
    // normal window writes 0.
    QWidget form;
    form.setObjectName(QStringLiteral("FrmFichas"));
    Aparencia::Geometria().estado = 1;
    form.setWindowState(Qt::WindowMinimized);
    Aparencia::GetSize(&form);
    EXPECT_EQ(Aparencia::Geometria().estado, 1);
    form.setWindowState(Qt::WindowNoState);
    Aparencia::GetSize(&form);
    EXPECT_EQ(Aparencia::Geometria().estado, 0);

    Aparencia::Geometria().estado = 1;
    Aparencia::SetSize(&form);
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
}

// A small form with one rectangle of each kind the theme tells apart by name.
struct Formulario {
    // Every child belongs to raiz, directly or through a rectangle, so the raw pointers stay valid
    // as long as the Formulario does. The object names matter, because the theme picks each style
    // by them.
    Formulario()
    {
        raiz.setObjectName(QStringLiteral("FrmTeste"));
        auto *l = new QVBoxLayout(&raiz);
        for (const char *nome : {"PBrdCaixa", "BtnBrdOk", "BrdLinha", "Fundo", "BtnMedieval"}) {
            auto *r = new QFrame(&raiz);
            r->setObjectName(QLatin1String(nome));
            // The fixed height makes the button radius predictable: a sixth of 60 is 10 in theme
            // 1, half of 60 is 30 in theme 2.
            r->setFixedHeight(60);
            l->addWidget(r);
            retangulos[QLatin1String(nome)] = r;
        }
        rotulo = new QLabel(QStringLiteral("Entrar"), retangulos[QStringLiteral("BtnBrdOk")]);
        glifo = new QToolButton(&raiz);
        // The glyph's picture list is a dynamic property holding a name; the theme changes look by
        // replacing that name, which the tests read back.
        glifo->setProperty("listaImagens", QStringLiteral("OutIComuns"));
        glifo->setProperty("indiceImagem", 8);
        fundo = new QLabel(&raiz);
        fundo->setObjectName(QStringLiteral("ImgBack01"));
        // Hidden explicitly so that the tests can tell whether the theme showed it. They ask
        // isHidden(), because isVisible() would be false in any case while the form itself is not
        // shown.
        fundo->hide();
        lista = new QListWidget(&raiz);
        raiz.resize(400, 500);
    }
    QString Folha(const char *nome) { return retangulos[QLatin1String(nome)]->styleSheet(); }
    QWidget raiz;
    QMap<QString, QFrame *> retangulos;
    QLabel *rotulo;
    QToolButton *glifo;
    QLabel *fundo;
    QListWidget *lista;
};

// BtnBrdOk holds both the button and the border marks in its name and must come out with the
// button face, which is what the order of the checks decides. BtnMedieval also starts like a
// button, yet gets no style sheet at all.
TEST_F(AparenciaTest, ThemeStylesRectanglesByNameInTheOrderButtonPanelBorder)
{
    Sessao().vTema = 1;
    Formulario f;
    Aparencia::Fundo() = QPixmap(8, 8);
    Aparencia::Tema(&f.raiz);

    EXPECT_TRUE(f.Folha("PBrdCaixa").contains(QLatin1String("border-radius: 8px"))) << f.Folha("PBrdCaixa").toStdString();
    EXPECT_TRUE(f.Folha("BtnBrdOk").contains(QLatin1String("botao_m.png")));
    EXPECT_TRUE(f.Folha("BtnBrdOk").contains(QLatin1String("border-radius: 10px"))); // a sixth of 60
    EXPECT_TRUE(f.Folha("BrdLinha").contains(QLatin1String("1px solid #8b4513")));
    EXPECT_TRUE(f.Folha("Fundo").contains(QLatin1String("#d99c6f")));
    EXPECT_TRUE(f.Folha("BtnMedieval").isEmpty());
    EXPECT_TRUE(f.rotulo->styleSheet().contains(QLatin1String("#e7b68f")));
    EXPECT_EQ(f.glifo->property("listaImagens").toString(), QStringLiteral("ImgIComuns"));
    EXPECT_FALSE(f.fundo->isHidden());
    EXPECT_EQ(f.lista->property("estilo").toString(), QStringLiteral("ListBoxM"));

    // The same form is themed a second time without being rebuilt, so the new theme has to replace
    // what the first one left, including the glyph list, which goes back to its OutIComuns name.
    Sessao().vTema = 2;
    Aparencia::Tema(&f.raiz);
    EXPECT_TRUE(f.Folha("BtnBrdOk").contains(QLatin1String("border-radius: 30px"))); // half of 60
    EXPECT_TRUE(f.Folha("Fundo").contains(QLatin1String("#ece9e1")));
    EXPECT_EQ(f.glifo->property("listaImagens").toString(), QStringLiteral("OutIComuns"));
    EXPECT_EQ(f.lista->property("estilo").toString(), QStringLiteral("ListBoxO"));
}

TEST_F(AparenciaTest, ThemeLeavesGlyphListsAloneWhileCreatingAndOnlyPicturesForAnUnknownTheme)
{
    // While Crinado is set the theme still writes the style sheets but does not touch the glyph
    // list, so even in theme 1 the name stays OutIComuns.
    Formulario f;
    Sessao().vTema = 1;
    Sessao().Crinado = true;
    Aparencia::Tema(&f.raiz);
    EXPECT_EQ(f.glifo->property("listaImagens").toString(), QStringLiteral("OutIComuns"));
    EXPECT_FALSE(f.Folha("Fundo").isEmpty());

    // Theme 3 is neither of the two known ones: the background picture is shown, but the
    // rectangles get no style sheet and the glyph list keeps its name.
    Formulario g;
    Sessao().Crinado = false;
    Sessao().vTema = 3;
    Aparencia::Tema(&g.raiz);
    EXPECT_FALSE(g.fundo->isHidden());
    EXPECT_TRUE(g.Folha("Fundo").isEmpty());
    EXPECT_EQ(g.glifo->property("listaImagens").toString(), QStringLiteral("OutIComuns"));

    // The sign-in form keeps its own pictures and button faces.
    Formulario login;
    // The root's object name selects this exception, so it must be set before Tema runs. The
    // button still gets a style sheet, only without the picture, and the background stays hidden.
    login.raiz.setObjectName(QStringLiteral("FrmLogin"));
    Sessao().vTema = 1;
    Aparencia::Tema(&login.raiz);
    EXPECT_TRUE(login.fundo->isHidden());
    EXPECT_FALSE(login.Folha("BtnBrdOk").contains(QLatin1String("botao_m.png")));
    EXPECT_FALSE(login.Folha("BtnBrdOk").isEmpty());
}

// A ticked box drawn as a filled square read as a black blot: in both themes the box keeps
// its light face, a tick marks it, and an empty box stays empty.
TEST_F(AparenciaTest, CheckBoxesShowATickOnALightFaceInBothThemes)
{
    for (int tema : {1, 2}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        QWidget form;
        form.setObjectName(QStringLiteral("FrmCaixas"));
        auto *l = new QVBoxLayout(&form);
        auto *marcada = new QCheckBox(QStringLiteral("Mensagem"), &form);
        marcada->setChecked(true);
        auto *vazia = new QCheckBox(QStringLiteral("E-mail"), &form);
        l->addWidget(marcada);
        l->addWidget(vazia);
        Aparencia::Tema(&form);
        form.show();

        // Share of dark pixels inside the box (its border left out).
        const auto escuros = [](QCheckBox *c) {
            // initFrom copies the widget's rectangle and state into the option, from which the
            // style works out where the indicator lies. Trimming 3 pixels on each side keeps the
            // border out of the count.
            QStyleOptionButton o;
            o.initFrom(c);
            const QRect caixa = c->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &o, c).adjusted(3, 3, -3, -3);
            // The grabbed image may have more pixels than the widget has units, so each coordinate
            // is scaled: at a ratio of 2, x = 5 reads image column 10.
            const QImage img = c->grab().toImage();
            int n = 0;
            for (int y = caixa.top(); y <= caixa.bottom(); ++y)
                for (int x = caixa.left(); x <= caixa.right(); ++x)
                    n += img.pixelColor(x * img.width() / c->width(), y * img.height() / c->height()).lightness() < 110;
            return double(n) / (caixa.width() * caixa.height());
        };
        // The result is a share of the area, from 0 to 1. A filled square would come close to 1
        // and break the upper limit, while a missing tick would fall under the lower one.
        const double tique = escuros(marcada);
        EXPECT_GT(tique, 0.15) << "a tick shows";
        EXPECT_LT(tique, 0.6) << "the face stays light";
        EXPECT_LT(escuros(vazia), 0.05);
    }
}

}

// A text button that cannot be clicked yet ("Salvar" before any change) looked the same as
// one that can: in both themes its text is drawn in another colour.
TEST_F(AparenciaTest, ADisabledTextButtonLooksDisabledInBothThemes)
{
    for (int tema : {1, 2}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        QWidget form;
        form.setObjectName(QStringLiteral("FrmBotoes"));
        auto *l = new QHBoxLayout(&form);
        auto *ativo = new QToolButton(&form);
        ativo->setText(QStringLiteral("Cancelar"));
        auto *inativo = new QToolButton(&form);
        inativo->setText(QStringLiteral("Cancelar"));
        inativo->setEnabled(false);
        l->addWidget(ativo);
        l->addWidget(inativo);
        Aparencia::Tema(&form);
        form.show();
        // Same caption, same size: only the state may draw it differently.
        ASSERT_EQ(ativo->size(), inativo->size());
        // Any differing pixel satisfies this: it proves that the disabled state is visible, not
        // which colour it has.
        EXPECT_NE(ativo->grab().toImage(), inativo->grab().toImage());
    }
}

// Some buttons carry their caption in a label of their own (the places menu's world and
// city, the search page's "Abrir", the board editor's save): the caption takes the theme's
// button colour like any other button's, and its disabled colour with the button.
TEST_F(AparenciaTest, ACaptionLabelInsideAButtonTakesTheButtonsColoursInBothThemes)
{
    for (int tema : {1, 2}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        QWidget form;
        form.setObjectName(QStringLiteral("FrmBotoes"));
        auto *l = new QHBoxLayout(&form);
        auto *simples = new QPushButton(QStringLiteral("Mapa"), &form);
        auto *comRotulo = new QPushButton(&form);
        auto *rotulo = new QLabel(QStringLiteral("Mundo ou Plano"), comRotulo);
        (new QHBoxLayout(comRotulo))->addWidget(rotulo);
        auto *fora = new QLabel(QStringLiteral("Locais"), &form);
        l->addWidget(simples);
        l->addWidget(comRotulo);
        l->addWidget(fora);
        Aparencia::Tema(&form);
        form.show();
        // The plain button serves as the reference, so the test holds in both themes without
        // naming a colour. The label draws with WindowText and the button with ButtonText, hence
        // the different roles compared.
        const QColor doBotao = simples->palette().color(QPalette::Active, QPalette::ButtonText);
        EXPECT_EQ(rotulo->palette().color(QPalette::Active, QPalette::WindowText), doBotao);
        // A label outside a button keeps the text colour.
        EXPECT_NE(fora->palette().color(QPalette::Active, QPalette::WindowText), doBotao);
        simples->setEnabled(false);
        comRotulo->setEnabled(false);
        // Disabling a button disables its child label as well, which then draws from the Disabled
        // group of its palette; that group has to match the button's.
        EXPECT_EQ(rotulo->palette().color(QPalette::Disabled, QPalette::WindowText),
                  simples->palette().color(QPalette::Disabled, QPalette::ButtonText));
    }
}

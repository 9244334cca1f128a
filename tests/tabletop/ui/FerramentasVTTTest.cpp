// The board's measuring tools and texts on the real form against a real tavro-server: the
// area template laid, sized and shared only while the scene is open and it shows, the
// reach circle by the token's kind, the ruler's button, the master's texts saved, deleted,
// moved, rebuilt and tidied, the status panel and the sheet button.
#include "CopiaBancoRegras.h"
#include "JogoServidor.h"

#include "AreasVTT.h"
#include "AlcasVTT.h"
#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "EntradaVTT.h"
#include "Espera.h"
#include "FerramentasQuadro.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "MarcasVTT.h"
#include "QuadroCanais.h"
#include "Sessao.h"
#include "Stores.h"
#include "TextosVTT.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGraphicsPixmapItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <cmath>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

class FerramentasVTTTest : public test::WorldSuite<FerramentasVTTTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;
    QStringList alertas;
    std::string cmp;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        cmp = std::to_string(world->cmp);
        for (const char *t : {"tokens", "callback"})
            world->server.sql(std::string("DELETE FROM campanha.") + t);
        documento("");
        EstadoQuadro() = TEstadoQuadro{};
        EstadoQuadro().vMapa[0][4] = 30;
        EstadoQuadro().vGrade = 30;
        TokensVisuais::Especies().clear();
        comoMestre();
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->alerta = [this](const QString &t) { alertas << t; };
        form->resize(1366, 728);
        form->show();
        form->TShow->stop();
        form->PAguarde->hide();
        form->Fundo()->setRect(0, 0, 2000, 1500);
        // The showing's loader is stopped: the board is ready as a loaded one is.
        Sessao().FormReady = true;
        Sessao().vMontando = false;
        MapaVTT::SetObjetos(std::make_unique<AlcasVTT::TObjetosVTT>());
        Sessao().vVTTAberto = false;
        ASSERT_TRUE(Uteis::LerVTT());
    }
    void TearDown() override
    {
        ESPERA_QUE(TokensVisuais::Pendentes() == 0 && Imagens::Carregador().EmCurso() == 0 &&
                       CacheImagens().Gravando() == 0,
                   10000);
        MapaVTT::SetObjetos(nullptr);
        MapaVTT::Atual() = {};
        TextosVTT::Edicao().Reinicia();
        TextosVTT::Vizinhos() = {};
        TabuleiroUi::Fontes() = {};
        TokensVisuais::Pixmaps().clear();
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = TSessao{};
        test::DesfazJogoNoServidor();
    }
    // The campaign's scene document: slot Cena1 with `textos` as its texts section.
    void documento(const std::string &textos)
    {
        const std::string doc = "[Geral]\r\nCena=Cena1\r\nOpen=True\r\nSeguranca=Marcador de Segurança\r\n\r\n"
                                "[Cena1]\r\nlink=/mapa.png\r\nGrade=30\r\n\r\n" + textos;
        world->server.sql("UPDATE campanha.campanha SET VTT = '" + doc + "' WHERE ID = " + cmp);
    }
    void comoMestre()
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vID_CMP = QString::fromStdString(cmp);
        s.vID_PER.clear();
        s.vMestre = true;
        s.vPDJ = false;
        s.FormReady = true;
        s.vMontando = false;
        s.CallingFormName = QStringLiteral("FrmINI");
        Uteis::RecriaModulo();
    }
    void comoJogador(const std::string &token, int64_t usuario, int64_t per)
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(token);
        s.vID_USU = QString::number(usuario);
        s.vID_PER = QString::number(per);
        s.vMestre = false;
        s.vPDJ = true;
        s.CallingFormName = QStringLiteral("FrmFichas");
        Uteis::RecriaModulo();
    }
    // A one-square token of a player character at board point (x, y).
    int personagem(int64_t per, const QString &nome, double x, double y)
    {
        TNovoToken n;
        n.Nome = nome;
        n.TPINI = QStringLiteral("PDJ_") + QString::number(per);
        n.ALI = QStringLiteral("PDJ");
        n.ID_PER = QString::number(per);
        n.ESPACO = QStringLiteral("1,5");
        n.PV = QStringLiteral("10/10");
        n.GRD = QStringLiteral("G") + nome;
        n.CNT = QString::number(per);
        n.Ver = QStringLiteral("S");
        const int t = form->CriaToken(n);
        TokensVisuais::Item(*form, t)->setPos(x, y);
        return t;
    }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    // How many queued commands starting with `comando` reach character `per` (0: the master).
    static int chegou(const std::string &comando, int64_t per)
    {
        return std::stoi(q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '" + comando +
                           "%' AND ID_DEST = " + std::to_string(per)));
    }
    static std::string ultimo(const std::string &comando, int64_t per)
    {
        return q("SELECT COMANDO FROM campanha.callback WHERE COMANDO LIKE '" + comando + "%' AND ID_DEST = " +
                 std::to_string(per) + " ORDER BY ID DESC LIMIT 1");
    }
    template <class W>
    W *campo(const char *nome)
    {
        W *w = form->findChild<W *>(QLatin1String(nome));
        EXPECT_TRUE(w) << nome;
        return w;
    }
    QGraphicsPixmapItem *area() { return dynamic_cast<QGraphicsPixmapItem *>(form->Itens().Acha(QStringLiteral("ImgArea"))); }
    QSizeF lado()
    {
        QGraphicsPixmapItem *a = area();
        return a->transform().mapRect(a->boundingRect()).size();
    }
    QGraphicsItem *texto(int n) { return form->Itens().Acha(NomeQuadro::Texto(n)); }
    QGraphicsTextItem *rotulo(int n)
    {
        for (QGraphicsItem *c : texto(n)->childItems())
            if (auto *r = dynamic_cast<QGraphicsTextItem *>(c))
                return r;
        return nullptr;
    }
    std::string guardado() { return q("SELECT VTT FROM campanha.campanha WHERE ID = " + cmp); }
    // The text panel armed, a press on the board at (x, y), words typed, saved.
    void escreve(double x, double y, const QString &palavras)
    {
        TextosVTT::BtnTextosClick(*form);
        form->Entrada().ImgFundoMouseDown(QPointF(x, y), Qt::LeftButton);
        form->Entrada().ImgFundoMouseUp(QPointF(x, y));
        campo<QLineEdit>("EdtTexto")->setText(palavras);
        TextosVTT::BtnTxtSalvClick(*form);
    }
};

}

TEST_F(FerramentasVTTTest, TheTemplateIsSizedLaidAndSharedOnlyWhileTheSceneIsOpenAndItShows)
{
    const int64_t p1 = world->per1, p2 = world->per2;
    const int t1 = personagem(p1, QStringLiteral("Aria"), 300, 150);
    personagem(p2, QStringLiteral("Bran"), 600, 300);
    AreasVTT::BtnAreaClick(*form);
    EXPECT_TRUE(form->PAreas->isVisible());
    EXPECT_EQ(campo<QComboBox>("CmbArea")->currentText(), "9");

    // Closed scene, no token selected: in the middle of what shows, 13 squares, nothing sent.
    const QPointF mapa = form->LadoEntrada().PosicaoMapa();
    AreasVTT::BtnAreaAplicaClick(*form);
    ASSERT_TRUE(area() && area()->isVisible());
    EXPECT_EQ(lado(), QSizeF(390, 390));
    EXPECT_EQ(area()->pos(), QPointF(form->width() / 2 - mapa.x(), form->height() / 2 - mapa.y()));
    EXPECT_EQ(chegou("|VTT|AREA|", p1), 0);

    // Open: a line of 6 m is a bar 9 squares long, 1 high, and the players see each change.
    Sessao().vVTTAberto = true;
    campo<QComboBox>("CmbArea")->setCurrentText(QStringLiteral("6"));
    AreasVTT::ImgConeClick(*form, 3);
    EXPECT_EQ(lado(), QSizeF(270, 30));
    EXPECT_EQ(campo<QLabel>("LbTam")->text(), "Tamanho em metros");
    const QWidget *marca = campo<QWidget>("MarcaArea");
    EXPECT_EQ(marca->geometry(), campo<QWidget>("ImgLin")->geometry().adjusted(-3, -3, 3, 3));
    EXPECT_EQ(marca->property("tag").toInt(), 3);
    AreasVTT::ImgFogoClick(*form, 1);
    const QString x = QString::number(area()->pos().x() / 30, 'f', 2).replace('.', ',');
    const QString y = QString::number(area()->pos().y() / 30, 'f', 2).replace('.', ',');
    const std::string esperado = ("|VTT|AREA|3|1|6|0|" + x + "|" + y + "|").toStdString();
    for (int64_t p : {p1, p2})
        EXPECT_EQ(ultimo("|VTT|AREA|", p), esperado);
    AreasVTT::ImgConeClick(*form, 1);
    EXPECT_EQ(campo<QLabel>("LbTam")->text(), "Tamanho Raio em Mt");

    // "Fecha" keeps the template; "Oculta" tells the others once.
    AreasVTT::BtnAreaCloseClick(*form);
    EXPECT_FALSE(form->PAreas->isVisible());
    EXPECT_TRUE(area()->isVisible());
    world->server.sql("DELETE FROM campanha.callback");
    AreasVTT::BtnAreaOcultaClick(*form);
    AreasVTT::BtnAreaOcultaClick(*form);
    EXPECT_FALSE(area()->isVisible());
    for (int64_t p : {p1, p2})
        EXPECT_EQ(chegou("|VTT|AREA|OFF|", p), 1);
    // Hidden, a change goes to nobody.
    campo<QLineEdit>("EdtArRot")->setText(QStringLiteral("45"));
    EXPECT_EQ(chegou("|VTT|AREA|", p1), 1);

    // A player's template: on his selected token moved by the grid offsets, to the master
    // and the other player, never to himself.
    comoJogador(world->tJog1, world->jog1, p1);
    world->server.sql("DELETE FROM campanha.callback");
    campo<QLineEdit>("EdtLeft")->setText(QStringLiteral("7"));
    campo<QLineEdit>("EdtTop")->setText(QStringLiteral("-4"));
    form->Entrada().vTokenSel = t1;
    AreasVTT::ImgConeClick(*form, 0);
    campo<QComboBox>("CmbArea")->setCurrentText(QStringLiteral("9"));
    AreasVTT::BtnAreaAplicaClick(*form);
    const QRectF tok = form->LadoEntrada().Token(t1);
    EXPECT_EQ(area()->pos(), QPointF(tok.center().x() - 195 + 7, tok.center().y() - 195 - 4));
    EXPECT_DOUBLE_EQ(area()->rotation(), 45);
    EXPECT_EQ(chegou("|VTT|AREA|0|1|9|45|", p2), 1);
    EXPECT_EQ(chegou("|VTT|AREA|", 0), 1);
    EXPECT_EQ(chegou("|VTT|AREA|", p1), 0);
    // The size is no number: 3 metres, 5 squares.
    campo<QComboBox>("CmbArea")->setEditable(true);
    campo<QComboBox>("CmbArea")->setEditText(QStringLiteral("muito"));
    AreasVTT::EdtArRotChange(*form);
    EXPECT_EQ(lado(), QSizeF(150, 150));
    // A line of 6 m turned a quarter stands upright: one square wide, nine long.
    campo<QComboBox>("CmbArea")->setEditText(QStringLiteral("6"));
    AreasVTT::ImgConeClick(*form, 3);
    campo<QLineEdit>("EdtArRot")->setText(QStringLiteral("90"));
    AreasVTT::EdtArRotChange(*form);
    const QRectF em = area()->mapRectToParent(area()->boundingRect());
    EXPECT_NEAR(em.width(), 30, 0.01);
    EXPECT_NEAR(em.height(), 270, 0.01);
}

TEST_F(FerramentasVTTTest, TheReachCircleFollowsTheTokensKindAndOnlyThisBoardsArray)
{
    const int t = personagem(world->per1, QStringLiteral("Aria"), 300, 150);
    QGraphicsItem *circulo = nullptr;
    const auto diametro = [&] {
        circulo = form->Itens().Acha(QStringLiteral("Alcance"));
        return circulo ? circulo->boundingRect().width() - 2 : -1;
    };
    // Nothing selected: nothing.
    AreasVTT::BtnAlcanceClick(*form);
    EXPECT_FALSE(form->PAlcance->isVisible());
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("Alcance")), nullptr);

    form->Entrada().vTokenSel = t;
    EstadoQuadro().tokens.SetCampo(t, ColToken::ARMA, QStringLiteral("5"));
    AreasVTT::BtnAlcanceClick(*form);
    EXPECT_TRUE(form->PAlcance->isVisible());
    EXPECT_TRUE(campo<QRadioButton>("RbAlcChi")->isChecked());
    EXPECT_NEAR(diametro(), 7 * 30, 1.5);
    EXPECT_TRUE(circulo->isVisible());
    const struct {
        const char *radio, *arma;
        double quadrados;
    } casos[] = {{"RbAlcNor", "1", 3}, {"RbAlcHas", "3", 5}, {"RbAlcInc", "4", 41}, {"RbAlcChi", "5", 7}};
    for (const auto &c : casos) {
        campo<QRadioButton>(c.radio)->setChecked(true);
        EXPECT_EQ(EstadoQuadro().tokens.Linha(t).value(ColToken::ARMA), c.arma) << c.radio;
        EXPECT_NEAR(diametro(), c.quadrados * 30, 1.5) << c.radio;
    }
    // Closing the panel keeps the circle until the next release on the board.
    AreasVTT::BtnCloseAlcClick(*form);
    EXPECT_TRUE(circulo->isVisible());
    form->Entrada().ImgFundoMouseUp(QPointF(10, 10));
    EXPECT_FALSE(circulo->isVisible());
    // The kind stays in memory: nothing was written for the token.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE ARMA = '5'"), "0");

    // The ruler: the next press starts it, a second click hides it.
    AreasVTT::BtnMedirClick(*form);
    EXPECT_EQ(EstadoQuadro().vModo, 2);
    Sessao().vVTTAberto = true;
    form->Entrada().ImgFundoMouseDown(QPointF(30, 30), Qt::LeftButton);
    form->Entrada().ImgFundoMouseMove(QPointF(120, 30), Qt::LeftButton);
    QGraphicsItem *regua = form->Itens().Acha(QStringLiteral("Regua"));
    ASSERT_TRUE(regua && regua->isVisible());
    AreasVTT::BtnMedirClick(*form);
    EXPECT_FALSE(regua->isVisible());
}

// A burst starts at a grid intersection: laid on a token, its centre goes to the
// intersection nearest to the token's centre; dragged, from intersection to intersection;
// a cone stays centred on its caster's square.
TEST_F(FerramentasVTTTest, ABurstTemplateSitsOnAGridIntersectionAndAConeOnItsCastersSquare)
{
    const int t = personagem(world->per1, QStringLiteral("Aria"), 300, 150);
    form->Entrada().vTokenSel = t;
    const double g = EstadoQuadro().GradeBase();
    AreasVTT::BtnAreaClick(*form);
    AreasVTT::ImgConeClick(*form, Ferramentas::Circulo);
    campo<QComboBox>("CmbArea")->setCurrentText(QStringLiteral("6"));
    AreasVTT::BtnAreaAplicaClick(*form);
    QGraphicsItem *img = form->Itens().Acha(QStringLiteral("ImgArea"));
    ASSERT_TRUE(img && img->isVisible());
    const auto centro = [&] { return img->mapRectToParent(img->boundingRect()).center(); };
    EXPECT_NEAR(img->mapRectToParent(img->boundingRect()).width(), 8 * g, 0.01);
    EXPECT_EQ(centro(), QPointF(330, 180));
    form->LadoEntrada().MoveObjeto(5, -1, QPointF(401, 398));
    EXPECT_EQ(centro(), QPointF(std::round((401 + 4 * g) / g) * g, std::round((398 + 4 * g) / g) * g));
    // Resized where it lies: still on its intersection.
    const QPointF antes = centro();
    campo<QComboBox>("CmbArea")->setCurrentText(QStringLiteral("4,5"));
    AreasVTT::EdtArRotChange(*form);
    EXPECT_NEAR(img->mapRectToParent(img->boundingRect()).width(), 6 * g, 0.01);
    EXPECT_EQ(centro(), antes);
    AreasVTT::BtnAreaOcultaClick(*form);

    AreasVTT::ImgConeClick(*form, Ferramentas::Cone);
    AreasVTT::BtnAreaAplicaClick(*form);
    EXPECT_EQ(centro(), QPointF(315, 165));
}

// The ruler is a bar from its start, turned to the bearing snapped to squares, as long as
// the distance to the pointer, its label in metres: from the press point on the
// background, from the token's rim when started on a token, turned upright when it points
// left.
TEST_F(FerramentasVTTTest, TheRulerIsABarTurnedToTheSnappedBearingAndCountsFromATokensRim)
{
    const int t = personagem(world->per1, QStringLiteral("Aria"), 300, 150);
    Sessao().vVTTAberto = true;
    const struct {
        bool token;
        QPointF ate;
        const char *rotulo;
        double angulo, largura;
        bool virado;
    } casos[] = {
        {false, QPointF(120, 30), "4,5m", 0, 90, false},
        {false, QPointF(30, 120), "4,5m", 90, 90, false},
        // Turned to the bearing between the squares of its ends (1, 1 to 4, 2), as long as
        // the pointer is far.
        {false, QPointF(120, 50), "4,61m", 18, std::hypot(90.0, 20.0), false},
        {true, QPointF(315, 255), "3,75m", 90, 90, false},
        {true, QPointF(225, 165), "3,75m", 180, 90, true},
    };
    for (const auto &c : casos) {
        AreasVTT::BtnMedirClick(*form);
        ASSERT_EQ(EstadoQuadro().vModo, 2);
        QPointF inicio(30, 30);
        if (c.token) {
            form->Entrada().Tok00MouseDown(t, QPointF(15, 15), Qt::LeftButton);
            inicio = QPointF(315, 165);
        } else {
            form->Entrada().ImgFundoMouseDown(inicio, Qt::LeftButton);
        }
        form->Entrada().ImgFundoMouseMove(c.ate, Qt::LeftButton);
        auto *barra = dynamic_cast<QGraphicsRectItem *>(form->Itens().Acha(QStringLiteral("Regua")));
        ASSERT_TRUE(barra && barra->isVisible()) << c.rotulo;
        EXPECT_EQ(barra->pos(), inicio) << c.rotulo;
        EXPECT_DOUBLE_EQ(barra->rotation(), c.angulo) << c.rotulo;
        EXPECT_NEAR(barra->rect().width(), c.largura, 0.01) << c.rotulo;
        EXPECT_EQ(barra->rect().height(), AreasVTT::AlturaRegua);
        EXPECT_EQ(barra->brush().color(), QColor(47, 79, 79));
        EXPECT_EQ(barra->pen().color(), QColor(0, 255, 255));
        QGraphicsSimpleTextItem *rotulo = AreasVTT::RotuloRegua(*form);
        ASSERT_TRUE(rotulo);
        EXPECT_EQ(rotulo->text(), QString::fromLatin1(c.rotulo));
        EXPECT_EQ(rotulo->rotation(), c.virado ? 180 : 0) << c.rotulo;
        // Centred on the bar.
        EXPECT_NEAR(rotulo->pos().x() + rotulo->boundingRect().width() / 2, c.largura / 2, 0.01) << c.rotulo;
        form->Entrada().ImgFundoMouseUp(c.ate);
        AreasVTT::BtnMedirClick(*form);
        EXPECT_FALSE(barra->isVisible());
    }
}

TEST_F(FerramentasVTTTest, TextsAreNumberedSavedDeletedAndRefusedAwayFrom100Percent)
{
    const int64_t p1 = world->per1;
    personagem(p1, QStringLiteral("Aria"), 300, 150);
    // The first text of the scene is text 1; saving it sets QTD; closed, the players hear nothing.
    escreve(100, 300, QStringLiteral("Sala|do trono"));
    ASSERT_TRUE(texto(1));
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Vtt, "L", "TextosCena1", "QTD"), "1");
    EXPECT_NE(guardado().find("1=|100,00|300,00|20|0|0|0|255|0|Sala/do trono|"), std::string::npos) << guardado();
    EXPECT_EQ(EstadoQuadro().vTextos.size(), 2);
    EXPECT_FALSE(form->PTextos->isVisible());
    EXPECT_EQ(chegou("|VTT|TXT|", p1), 0);

    // Open: a second text goes out to the players (saved by the icon beside the turn).
    Sessao().vVTTAberto = true;
    TextosVTT::BtnTextosClick(*form);
    form->Entrada().ImgFundoMouseDown(QPointF(100, 400), Qt::LeftButton);
    campo<QLineEdit>("EdtTexto")->setText(QStringLiteral("Cripta"));
    campo<QToolButton>("BtnTxtRot")->click();
    EXPECT_EQ(chegou("|VTT|TXT|", p1), 1);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Vtt, "L", "TextosCena1", "QTD"), "2");

    // A new text deleted before it is saved: nothing stored changes, the form goes on.
    TextosVTT::BtnTextosClick(*form);
    form->Entrada().ImgFundoMouseDown(QPointF(500, 500), Qt::LeftButton);
    ASSERT_TRUE(texto(3));
    EXPECT_EQ(rotulo(3)->toPlainText(), "Digite Algo");
    // Armed twice without saving.
    TextosVTT::BtnTextosClick(*form);
    EXPECT_EQ(alertas.value(0), "Salve ou exclua o Texto anterior");
    TextosVTT::BtnTxtDelClick(*form);
    EXPECT_EQ(texto(3), nullptr);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Vtt, "L", "TextosCena1", "QTD"), "2");
    EXPECT_EQ(EstadoQuadro().vTextos.size(), 3);
    EXPECT_EQ(chegou("|VTT|TXT|", p1), 1);

    // At 150 % arming, saving and editing are refused, each with its words.
    alertas.clear();
    form->CmbZoom->setCurrentText(QStringLiteral("150%"));
    TextosVTT::BtnTextosClick(*form);
    EstadoQuadro().vTextoSel = 2;
    TextosVTT::BtnTxtSalvClick(*form);
    AlcasVTT::Editar(*form, 2);
    EXPECT_EQ(alertas, (QStringList{"Não é possível Editar textos com o Zoom diferente de 100%",
                                    "Não é possível Salvar textos com o Zoom diferente de 100",
                                    "Não é possível Editar textos com o Zoom diferente de 100%"}));
    form->CmbZoom->setCurrentText(QStringLiteral("100%"));

    // Text 2 moved by its handle: the release opens the panel with its saved row; leaving
    // puts it back where it was saved.
    EstadoQuadro().vTextoSel = -1;
    TextosVTT::BtnTxtExMouseDown(*form, 2, QPointF(105, 405));
    form->Entrada().ImgFundoMouseMove(QPointF(205, 455), Qt::LeftButton);
    EXPECT_EQ(texto(2)->pos(), QPointF(200, 450));
    form->Entrada().ImgFundoMouseUp(QPointF(205, 455));
    ASSERT_TRUE(form->PTextos->isVisible());
    EXPECT_EQ(campo<QLineEdit>("EdtTexto")->text(), "Cripta");
    TextosVTT::BtnTxtCloseClick(*form);
    EXPECT_EQ(texto(2)->pos(), QPointF(100, 400));
    EXPECT_FALSE(form->PTextos->isVisible());

    // Deleting a saved text drops its key and keeps QTD.
    TextosVTT::BtnTxtExMouseDown(*form, 1, QPointF(101, 301));
    form->Entrada().ImgFundoMouseUp(QPointF(101, 301));
    TextosVTT::BtnTxtDelClick(*form);
    EXPECT_EQ(texto(1), nullptr);
    EXPECT_EQ(EstadoQuadro().vTextos[1][0], 0);
    EXPECT_EQ(guardado().find("1=|"), std::string::npos);
    EXPECT_NE(guardado().find("QTD=2"), std::string::npos);
    EXPECT_EQ(chegou("|VTT|TXT|", p1), 2);

    // A save that does not reach the server is said; the text stays in the panel, nothing
    // of it is left in the document for another save to carry, and the players hear
    // nothing until it is saved.
    TextosVTT::BtnTextosClick(*form);
    form->Entrada().ImgFundoMouseDown(QPointF(300, 500), Qt::LeftButton);
    campo<QLineEdit>("EdtTexto")->setText(QStringLiteral("Ponte"));
    alertas.clear();
    const QString campanha = Sessao().vID_CMP;
    Sessao().vID_CMP.clear();
    TextosVTT::BtnTxtSalvClick(*form);
    Sessao().vID_CMP = campanha;
    EXPECT_EQ(alertas, QStringList{"O Texto NÃO foi salvo: nenhum registro aberto; nada foi gravado"});
    EXPECT_TRUE(form->PTextos->isVisible());
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Vtt, "L", "TextosCena1", "3"), "");
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Vtt, "L", "TextosCena1", "QTD"), "2");
    EXPECT_EQ(chegou("|VTT|TXT|", p1), 2);
    TextosVTT::BtnTxtSalvClick(*form);
    EXPECT_NE(guardado().find("|Ponte|"), std::string::npos) << guardado();
    EXPECT_FALSE(form->PTextos->isVisible());
    EXPECT_EQ(chegou("|VTT|TXT|", p1), 3);
}

TEST_F(FerramentasVTTTest, ThePanelSitsBesideItsText)
{
    for (const auto &[x, y, px, py] : {std::tuple{120.0, 20.0, 120, 20 + 20}, {120.0, 100.0, 120, 100 - 56},
                                       {1950.0, 300.0, 2000 - 320, 300 - 56}}) {
        TextosVTT::BtnTextosClick(*form);
        form->Entrada().ImgFundoMouseDown(QPointF(x, y), Qt::LeftButton);
        campo<QLineEdit>("EdtTexto")->setText(QStringLiteral("x"));
        const QPointF mapa = form->LadoEntrada().PosicaoMapa();
        const int esperadoX = std::clamp(int(px + mapa.x()), 0, form->width() - form->PTextos->width());
        EXPECT_EQ(form->PTextos->pos(), QPoint(esperadoX, std::max(form->AlturaBarra(), int(py + mapa.y())))) << y;
        EXPECT_TRUE(form->rect().contains(form->PTextos->geometry()));
        TextosVTT::BtnTxtCloseClick(*form);
    }
}

TEST_F(FerramentasVTTTest, ARebuildNumbersThePlayersTextsAndTidiesTheMastersSectionWithoutLosingOne)
{
    documento("[TextosCena1]\r\nQTD=3\r\n1=|10|20|30|0|0|0|255|0|um|\r\n3=|140|60|20|255|0|0|255|0|<b>x</b>|\r\n\r\n");
    ASSERT_TRUE(Uteis::LerVTT());
    // A player at 200 % on a scene of grade 70: two texts, numbered 1 and 2, twice their size.
    comoJogador(world->tJog1, world->jog1, world->per1);
    EstadoQuadro().vMapa[0][4] = 70;
    EstadoQuadro().vGrade = 140;
    TextosVTT::GetTextos(*form);
    ASSERT_TRUE(texto(1) && texto(2));
    EXPECT_EQ(texto(3), nullptr);
    EXPECT_EQ(EstadoQuadro().ParaQuadro(texto(2)->pos()), QPointF(280, 120));
    EXPECT_NEAR(rotulo(2)->font().pixelSize() * EstadoQuadro().Fator(), 40, 1);
    EXPECT_EQ(rotulo(2)->toPlainText(), "<b>x</b>");
    EXPECT_EQ(rotulo(2)->defaultTextColor(), QColor(255, 0, 0, 255));
    // A player's board leaves the section as it is.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Vtt, "L", "TextosCena1", "QTD"), "3");

    // The master's board tidies it: rows moved down in their order, none lost.
    comoMestre();
    EstadoQuadro().vMapa[0][4] = 30;
    EstadoQuadro().vGrade = 30;
    TextosVTT::GetTextos(*form);
    const std::string doc = guardado();
    EXPECT_NE(doc.find("[TextosCena1]\r\nQTD=2\r\n1=|10|20|30|0|0|0|255|0|um|\r\n2=|140|60|20|255|0|0|255|0|<b>x</b>|\r\n\r\n"),
              std::string::npos)
        << doc;
    EXPECT_EQ(doc.find("3=|"), std::string::npos);
    EXPECT_EQ(EstadoQuadro().vTextos.size(), 3);

    // A player's board told of a change reads the scene again before drawing: the master's
    // texts erased meanwhile leave none behind.
    comoJogador(world->tJog1, world->jog1, world->per1);
    documento("[TextosCena1]\r\nQTD=1\r\n1=|50|60|20|0|0|0|255|0|Porta|\r\n\r\n");
    TQuadroJogadorVTT(*form).GetTextos();
    ASSERT_TRUE(texto(1));
    EXPECT_EQ(rotulo(1)->toPlainText(), "Porta");
    EXPECT_EQ(texto(2), nullptr);
    documento("");
    TQuadroJogadorVTT(*form).GetTextos();
    EXPECT_EQ(texto(1), nullptr);
}

TEST_F(FerramentasVTTTest, TheStatusPanelListsTheTrackersPlayersOffUntilTheyAnswer)
{
    const QString p1 = QString::number(world->per1), p2 = QString::number(world->per2);
    personagem(world->per1, QStringLiteral("Aria"), 300, 150);
    personagem(world->per2, QStringLiteral("Bran"), 400, 150);
    TabuleiroUi::Fontes().Combatentes = [&] {
        const auto c = [](const QString &tp, const QString &id, const QString &nome) {
            CarregaCena::TCombatente r;
            r.tp = tp;
            r.id = id;
            r.nome = nome;
            return r;
        };
        return QVector<CarregaCena::TCombatente>{c("PDJ", p1, "Aria"), c("CRI", "40", "Orc"), c("PDJ", p2, "Bran"),
                                                 c("ALI", "7", "Rex")};
    };
    TextosVTT::BtnStatusClick(*form);
    EXPECT_TRUE(form->PStatus->isVisible());
    EXPECT_FALSE(form->PStatus->findChild<QWidget *>(QStringLiteral("LayExmplo"))->isVisibleTo(form.get()));
    const auto luz = [&](const char *n, const QString &id) {
        auto *l = form->PStatus->findChild<QLabel *>(QLatin1String(n) + id);
        return l ? l->property("ligada").toBool() : true;
    };
    for (const QString &id : {p1, p2}) {
        EXPECT_TRUE(form->PStatus->findChild<QWidget *>("LayPer" + id)) << id.toStdString();
        EXPECT_FALSE(luz("ImgApp", id));
        EXPECT_FALSE(luz("ImgVTT", id));
    }
    EXPECT_EQ(form->PStatus->findChild<QWidget *>(QStringLiteral("LayPer7")), nullptr);
    EXPECT_EQ(chegou("|VTT|PDJ|", world->per1), 1);
    EXPECT_EQ(chegou("|VTT|PDJ|", world->per2), 1);
    // The answers light them: 1 the program, 2 the board too.
    form->SetPLAY(p1, QStringLiteral("Aria"), QStringLiteral("2"));
    form->SetPLAY(p2, QStringLiteral("Bran"), QStringLiteral("1"));
    EXPECT_TRUE(luz("ImgApp", p1));
    EXPECT_TRUE(luz("ImgVTT", p1));
    EXPECT_TRUE(luz("ImgApp", p2));
    EXPECT_FALSE(luz("ImgVTT", p2));

    // The player's sheet button brings his sheet forward.
    int fichas = 0;
    TextosVTT::Vizinhos().Ficha = [&] { ++fichas; };
    comoJogador(world->tJog1, world->jog1, world->per1);
    form->PBotoes->setEnabled(true);
    form->BarraRolagem->setEnabled(true);
    qobject_cast<QToolButton *>(form->ItemBarra(QStringLiteral("BtnTop21")))->click();
    EXPECT_EQ(fichas, 1);
}

TEST_F(FerramentasVTTTest, EveryToolPanelFitsTheBoardWindowWithEveryControlReachable)
{
    for (const int tema : {1, 2}) {
        Sessao().vTema = tema;
        for (QScrollArea *p : {form->PAreas, form->PAlcance, form->PTextos, form->PStatus}) {
            form->PVisivel(p);
            p->show();
            QApplication::processEvents();
            EXPECT_TRUE(form->rect().contains(p->geometry())) << p->objectName().toStdString();
            for (QWidget *w : p->widget()->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(p) || !(qobject_cast<QAbstractButton *>(w) || qobject_cast<QComboBox *>(w) ||
                                             qobject_cast<QLineEdit *>(w)))
                    continue;
                p->ensureWidgetVisible(w);
                const QRect r(w->mapTo(form.get(), QPoint(0, 0)), w->size());
                EXPECT_TRUE(form->rect().contains(r)) << p->objectName().toStdString() << " " << w->objectName().toStdString();
            }
        }
    }
}

TEST_F(FerramentasVTTTest, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        EstadoQuadro() = TEstadoQuadro{};
        EstadoQuadro().vMapa[0][4] = 30;
        form->resize(1366, 728);
        form->show();
        form->TShow->stop();
        form->PAguarde->hide();
        form->Fundo()->setRect(0, 0, 1300, 700);
        form->Fundo()->setBrush(QColor(96, 120, 70));
        form->Fundo()->show();
        Sessao().FormReady = true;
        Sessao().vMontando = false;
        const int t = personagem(world->per1, QStringLiteral("Aria"), 420, 300);
        personagem(world->per2, QStringLiteral("Bran"), 780, 240);
        form->Entrada().vTokenSel = t;
        AreasVTT::BtnAreaClick(*form);
        AreasVTT::BtnAreaAplicaClick(*form);
        campo<QLineEdit>("EdtArRot")->setText(QStringLiteral("30"));
        escreve(60, 80, QStringLiteral("Salão dos Reis"));
        escreve(700, 520, QStringLiteral("Cripta"));
        form->Entrada().vTokenSel = 1;
        AreasVTT::BtnAlcanceClick(*form);
        campo<QRadioButton>("RbAlcHas")->setChecked(true);
        AreasVTT::BtnAreaClick(*form);
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QStringLiteral("%1/ferramentas-tema%2.png").arg(destino).arg(tema)));
        form->PVisivel(form->PAlcance);
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QStringLiteral("%1/alcance-tema%2.png").arg(destino).arg(tema)));
        TextosVTT::Edicao().Reinicia();
    }
}

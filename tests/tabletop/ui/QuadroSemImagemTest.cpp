// A scene without its picture yet (the template a new campaign's first board opens on),
// driven through the window as the user's mouse: the board has the scene's size and grid,
// and a creature dragged on it moves and snaps.
#include "Aparencia.h"
#include "AlcasVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "Sessao.h"
#include "Stores.h"
#include "ZoomVTT.h"

#include <QGraphicsView>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

class QuadroSemImagemTest : public ::testing::Test {
protected:
    TSessao sessao;
    std::unique_ptr<TFrmVTT> form;

    void SetUp() override
    {
        sessao = Sessao();
        Uteis::CreateStores();
        EstadoQuadro() = TEstadoQuadro{};
        TokensVisuais::Especies().clear();
        // The rows are never saved.
        EstadoQuadro().tokens = TTokensVTT([](qint64, const QString &, const QStringList &) { return qint64(1); });
        MapaVTT::Atual() = MapaVTT::TMapaAtual{};
        MapaVTT::SetObjetos(std::make_unique<AlcasVTT::TObjetosVTT>());
        Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
        ZoomVTT::DefinirTelas({QRect(0, 0, 1366, 768)});
        TSessao &s = Sessao();
        s.vMestre = true;
        s.vPDJ = false;
        s.vID_PER.clear();
        s.CallingFormName = QStringLiteral("FrmINI");
    }
    void TearDown() override
    {
        form.reset();
        TokensVisuais::Limpa();
        MapaVTT::SetObjetos(nullptr);
        EstadoQuadro() = TEstadoQuadro{};
        MapaVTT::Atual() = MapaVTT::TMapaAtual{};
        ZoomVTT::DefinirTelas({});
        Aparencia::DefinirAreaUtil(QRect());
        Uteis::Store(Uteis::Doc::Vtt).doc.setText(QString());
        Sessao() = sessao;
    }
};

}

TEST_F(QuadroSemImagemTest, ACreatureOnASceneWithoutItsPictureIsDraggedAndSnapped)
{
    // The template scene: a size and a grid, no picture.
    Uteis::Store(Uteis::Doc::Vtt).doc.setText(QStringLiteral(
        "[Geral]\nCena=Cena1\nOpen=False\n\n[Cena1]\nWidth=1750\nHeigth=1400\nLeft=0\nTop=0\nUsaGrade=True\nGrade=70\n"
        "CorR=127\nCorG=255\nCorB=0\nCorA=255\n"));
    form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
    form->resize(1366, 768);
    form->show();
    form->TShow->stop();
    form->PAguarde->hide();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    MapaVTT::GetMap(*form, QStringLiteral("Cena1"));
    form->PBotoes->setEnabled(true);
    Sessao().FormReady = true;
    // The missing picture is still said; the board is the scene's all the same.
    EXPECT_EQ(MapaVTT::Atual().recusa, QStringLiteral("Defina um link de uma imagem"));
    EXPECT_EQ(form->Fundo()->rect(), QRectF(0, 0, 1750, 1400));
    QGraphicsItem *grade = form->Itens().Acha(QStringLiteral("Grid"));
    ASSERT_TRUE(grade);
    EXPECT_TRUE(grade->isVisible());

    TNovoToken n;
    n.Nome = QStringLiteral("Orc");
    n.ALI = QStringLiteral("CRI");
    n.TPINI = QStringLiteral("CRI_4_1");
    n.ID_MON = QStringLiteral("0");
    n.ESPACO = QStringLiteral("1,5");
    n.PV = QStringLiteral("10/10");
    n.Ver = QStringLiteral("S");
    TTokensVTT &tk = EstadoQuadro().tokens;
    const int t = tk.CriaToken(n);
    tk.SetCampo(t, ColToken::PX, QStringLiteral("2"));
    tk.SetCampo(t, ColToken::PY, QStringLiteral("2"));
    tk.SetCampo(t, ColToken::PROPORCAO, QStringLiteral("100"));
    form->Pecas().CriaItemToken(*form, t);
    QGraphicsItem *orc = TokensVisuais::Item(*form, t);
    ASSERT_TRUE(orc);
    orc->setPos(140, 140);
    form->Pecas().Move(*form, 140, 140, t, 2);

    // Pressed on its middle, moved three squares right and two down in twelve steps.
    QGraphicsView *v = form->Vista();
    QWindow *janela = form->windowHandle();
    const QPoint de = v->viewport()->mapTo(form.get(), v->mapFromScene(QPointF(175, 175)));
    const QPoint para = de + QPoint(210, 140);
    QTest::mousePress(janela, Qt::LeftButton, {}, de);
    for (int i = 1; i <= 12; ++i)
        QTest::mouseMove(janela, de + (para - de) * i / 12);
    QTest::mouseRelease(janela, Qt::LeftButton, {}, para);
    EXPECT_FALSE(EstadoQuadro().vMoveMapa);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !form->TAjusta->isActive(); }, 5000));
    EXPECT_EQ(orc->pos(), QPointF(350, 280));
    EXPECT_EQ(tk.Linha(t).value(ColToken::PX).toStdString(), "5,00");
    EXPECT_EQ(tk.Linha(t).value(ColToken::PY).toStdString(), "4,00");
}

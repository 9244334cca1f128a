// The world map driven offscreen against a real tavro-server, its pictures served from a
// file store on loopback: downloading the three bands once and reading them from the cache
// afterwards, the reload question, addresses that bring no picture, the zoom steps with the
// pins and the party's marker, the search, panning, and the owner's settings panel with its
// previews and its save. The world: the master's world of campaign A, shared (COMUM 1).
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Avisos.h"
#include "Espera.h"
#include "Loja.h"

#include "Campos.h"
#include "CarregaImagens.h"
#include "FrmMapa.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "PaginasLocais.h"
#include "Sessao.h"
#include "Stores.h"
#include "TracadoRota.h"
#include "Vizinhos.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QGraphicsPathItem>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImageReader>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using namespace test;

namespace {

QByteArray png(int largura, int altura, bool ruido = false)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    // Noise does not compress: a real picture well past a small byte cap.
    QRandomGenerator sorte(7);
    for (int y = 0; ruido && y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            img.setPixel(x, y, sorte.generate());
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return b;
}

class FrmMapaTest : public WorldSuite<FrmMapaTest> {
public:
    // The map bands are served on loopback: a group keeping its pictures on its own network.
    static inline const std::string kSettings = "local_addresses = on\n";

protected:
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        TFrmMapa::Intervalo() = 1;
    }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    Loja loja;
    int64_t mundo = 0;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::CreateStores();
        Uteis::RecriaModulo();
        DocumentosNoServidor();
        dialogo = NovoDialogo();
        Sessao().vPasta = pasta.path() + QLatin1Char('/');
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vMestre = true;
        Sessao().vVersao = QStringLiteral("9.9");
        loja.arquivos[QStringLiteral("/longe.png")] = {200, png(40, 20), -1, "image/png"};
        loja.arquivos[QStringLiteral("/media.png")] = {200, png(80, 40), -1, "image/png"};
        loja.arquivos[QStringLiteral("/perto.png")] = {200, png(160, 80), -1, "image/png"};
        loja.arquivos[QStringLiteral("/longe2.png")] = {200, png(50, 24), -1, "image/png"};
        loja.arquivos[QStringLiteral("/grande.png")] = {200, png(60, 60, true), -1, "image/png"};
        loja.arquivos[QStringLiteral("/pagina.png")] = {200, "<html></html>", -1, "text/html"};
        auto &db = world->server;
        db.sql("DELETE FROM campanha.local");
        db.sql("UPDATE campanha.campanha SET MESTRE = NULL WHERE ID = " + world->s(world->cmp));
        mundo = NovoMundo(Enderecos());
        MapaUi::LigarAbridores();
    }
    void TearDown() override
    {
        MapaUi::Destruir();
        VizinhosCampanha().Mapa = nullptr;
        Locais::Paginas() = {};
        TFrmMapa::Ganchos() = {};
        DesfazFormServidor(dialogo);
    }

    std::string Enderecos(const QString &longe = QStringLiteral("/longe.png"))
    {
        const std::string e = loja.endereco().toStdString();
        return "[Mundo]\nImagemLonge=" + (longe.startsWith('/') ? e : std::string()) + longe.toStdString() +
               "\nImagemMedia=" + e + "/media.png\nImagemPerto=" + e + "/perto.png\nHeigth=80\nWidth=160\n";
    }
    static int64_t NovoMundo(const std::string &config, int comum = 1)
    {
        return world->server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                                    world->s(world->cmp) + ", " + world->s(world->mestre) + ", 'Mundo', 'Oerth', " +
                                    std::to_string(comum) + ", '[Geral]\nTipo=Mundo\nCenário=Comum\n[Locais]\nQTDE=1\n"
                                    "1=Serra Paulista|Montanha|Sul|100|50|\n" + config + "')");
    }
    void Cidade(const std::string &nome, const std::string &lon, const std::string &lat)
    {
        world->server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME, COMUM, LONGITUDE, LATITUDE) "
                             "VALUES (" + world->s(world->cmp) + ", " + world->s(world->mestre) + ", " +
                             std::to_string(mundo) + ", 'Cidade', '" + nome + "', 1, " + lon + ", " + lat + ")");
    }
    TFrmMapa *Abre(int64_t id)
    {
        VizinhosCampanha().Mapa(id);
        EXPECT_TRUE(FrmMapa && FrmMapa->isVisible());
        EXPECT_TRUE(EsperaAte([] { return FrmMapa && FrmMapa->Aberto(); }, 20000)) << "the map never finished opening";
        return FrmMapa;
    }
    static void Zoom(int valor)
    {
        FrmMapa->CmbZoom->setCurrentIndex(FrmMapa->CmbZoom->findText(QString::number(valor)));
        EXPECT_TRUE(EsperaAte([] { return !FrmMapa->TZoom->isActive() && !FrmMapa->PAguarde->isVisible(); }, 5000));
        EXPECT_EQ(FrmMapa->Zoom(), valor);
    }
    QString Cache(int faixa) const { return pasta.filePath(QStringLiteral("Imagens/Mapa_%1_%2.png").arg(faixa).arg(mundo)); }
    int Pedidos(const char *caminho) const
    {
        int n = 0;
        for (const QByteArray &p : loja.pedidos)
            n += p.startsWith("GET ") && p.contains(caminho) ? 1 : 0;
        return n;
    }
};

}

TEST_F(FrmMapaTest, TheBandsAreDownloadedOnceCachedAndFetchedAgainAfterTheReloadQuestion)
{
    TFrmMapa *m = Abre(mundo);
    for (int f = 1; f <= 3; ++f) {
        EXPECT_TRUE(QFile::exists(Cache(f))) << f;
        EXPECT_FALSE(m->Faixa(f).isNull()) << f;
    }
    EXPECT_EQ(m->Faixa(1).size(), QSize(40, 20));
    EXPECT_EQ(m->Faixa(3).size(), QSize(160, 80));
    EXPECT_EQ(m->windowTitle(), QStringLiteral("Tavro       (9.9) Mundo (Oerth)"));
    // The low picture at half the map size.
    EXPECT_EQ(m->FaixaExibida(), 1);
    EXPECT_EQ(m->TamanhoImagem(), QSize(80, 40));
    EXPECT_EQ(Pedidos("/perto.png"), 1);

    // The second opening reads the files and asks the store for nothing.
    loja.pedidos.clear();
    m = Abre(mundo);
    EXPECT_TRUE(loja.pedidos.isEmpty()) << loja.pedidos.size();
    EXPECT_EQ(m->Faixa(2).size(), QSize(80, 40));
    // A cached file is read under the loader's side limit too.
    const int lado = Imagens::Limites().lado;
    Imagens::Limites().lado = 30;
    EXPECT_FALSE(m->LerImagem(1));
    Imagens::Limites().lado = lado;
    EXPECT_TRUE(m->LerImagem(1));

    // "Sim" on the reload question deletes the files and downloads them again; "Não" keeps them.
    m->BtnReloadClick();
    EXPECT_EQ(Avisos(dialogo), QStringLiteral("Confirma Apagar imagens Locais e Baixar novamente?"));
    dialogo->Btn03Click();
    EXPECT_TRUE(loja.pedidos.isEmpty());
    m->BtnReloadClick();
    dialogo->Btn01Click();
    ASSERT_TRUE(EsperaAte([&] { return m->Aberto() && Pedidos("/perto.png") == 1; }, 20000));
    EXPECT_EQ(Pedidos("/longe.png"), 1);
    EXPECT_TRUE(QFile::exists(Cache(3)));

    // The world's low band gets another address: its file of the old picture is dropped and
    // the new one downloaded once and cached; the bands whose address stayed are not fetched.
    world->server.sql("UPDATE campanha.local SET CONFIG = REPLACE(CONFIG, '/longe.png', '/longe2.png') WHERE ID = " +
                      std::to_string(mundo));
    loja.pedidos.clear();
    m = Abre(mundo);
    EXPECT_EQ(m->Faixa(1).size(), QSize(50, 24));
    EXPECT_EQ(Pedidos("/longe2.png"), 1);
    EXPECT_EQ(Pedidos("/media.png") + Pedidos("/perto.png") + Pedidos("/longe.png"), 0);
    loja.pedidos.clear();
    m = Abre(mundo);
    EXPECT_TRUE(loja.pedidos.isEmpty()) << loja.pedidos.size();
    EXPECT_EQ(m->Faixa(1).size(), QSize(50, 24));
}

TEST_F(FrmMapaTest, AnAddressThatBringsNoPictureLeavesItsBandEmptyAndUncached)
{
    const struct {
        const char *nome;
        QString longe;
        QString limite;
    } casos[] = {
        {"a page", QStringLiteral("/pagina.png"), {}},
        {"over the byte cap", QStringLiteral("/grande.png"), QStringLiteral("2000")},
        {"a file address", QStringLiteral("file:///etc/hostname"), {}},
        {"a missing file", QStringLiteral("/nada.png"), {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        QFile::remove(Cache(1));
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Mapa"),
                         QStringLiteral("LimiteImagem"), c.limite);
        world->server.sql("DELETE FROM campanha.local");
        mundo = NovoMundo(Enderecos(c.longe));
        TFrmMapa *m = Abre(mundo);
        EXPECT_TRUE(m->Faixa(1).isNull());
        EXPECT_FALSE(QFile::exists(Cache(1)));
        EXPECT_FALSE(m->Faixa(2).isNull()) << "the other bands still come";
    }
}

TEST_F(FrmMapaTest, AWorldWithoutAddressesOpensZoomsAndSearches)
{
    world->server.sql("DELETE FROM campanha.local");
    mundo = NovoMundo("");
    Cidade("Vila", "10", "5");
    TFrmMapa *m = Abre(mundo);
    EXPECT_TRUE(m->Faixa(1).isNull() && m->Faixa(3).isNull());
    // No size: a picture of size 0 at every zoom, and 360 by 180 divisions.
    EXPECT_EQ(m->EdtLong->text(), QStringLiteral("360"));
    EXPECT_EQ(m->EdtLat->text(), QStringLiteral("180"));
    Zoom(150);
    EXPECT_EQ(m->TamanhoImagem(), QSize(0, 0));
    m->EdtLoc->setText(QStringLiteral("Vila"));
    m->BtnLocClick();
    EXPECT_TRUE(m->DestaqueVisivel());
    EXPECT_TRUE(QDir(pasta.filePath(QStringLiteral("Imagens"))).isEmpty());
    // No picture to draw a route on: the ruler says why and leaves the bars in place.
    m->BtnDistClick();
    EXPECT_FALSE(m->RotaMapa->Ativa());
    EXPECT_TRUE(Avisos(dialogo).startsWith(QStringLiteral("Este mapa ainda não tem tamanho"))) << Avisos(dialogo).toStdString();
    EXPECT_TRUE(m->RndPesquisa->isVisible());
}

TEST_F(FrmMapaTest, ZoomStepsSwapBandsAndShowPinsAndTheMarkerFrom100)
{
    Cidade("Canto", "0", "0");
    Cidade("Meio", "180", "90");
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Local]\nID_MUN=" + std::to_string(mundo) +
                      "\nLONGITUDE=90\nLATITUDE=45\n' WHERE ID = " + world->s(world->cmp));
    // A player, who cannot read the master document, still sees where the party is.
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    Sessao().vMestre = false;
    TFrmMapa *m = Abre(mundo);
    ASSERT_EQ(m->Cidades().size(), 2);
    EXPECT_EQ(m->Regioes().size(), 1);
    // Nothing drawn before the zoom list changes.
    EXPECT_EQ(m->PinosFeitos(), 0);
    EXPECT_FALSE(m->GrupoVisivel());
    EXPECT_TRUE(m->Grupo().Visivel());

    const struct {
        int zoom, faixa, pinos;
    } passos[] = {{60, 2, 0}, {70, 2, 0}, {90, 2, 0}, {100, 3, 2}, {250, 3, 2}, {50, 1, 0}};
    for (const auto &p : passos) {
        SCOPED_TRACE(p.zoom);
        Zoom(p.zoom);
        EXPECT_EQ(m->FaixaExibida(), p.faixa);
        EXPECT_EQ(m->PinosVisiveis(), p.pinos);
        EXPECT_EQ(m->TamanhoImagem(), QSize(160 * p.zoom / 100, 80 * p.zoom / 100));
        EXPECT_TRUE(m->GrupoVisivel());
        EXPECT_EQ(m->PontoGrupo(), QPointF(40 * p.zoom / 100.0, 20 * p.zoom / 100.0));
    }
    EXPECT_EQ(m->PinosFeitos(), 2) << "made once, then hidden";
    Zoom(100);
    EXPECT_EQ(m->PontoPino(0), QPointF(0, 0));
    EXPECT_EQ(m->PontoPino(1), QPointF(80, 40));
    // The wheel stops at the list's ends.
    for (int i = 0; i < 20; ++i)
        m->ImgFundoMouseWheel(120);
    EXPECT_EQ(m->CmbZoom->currentText(), QStringLiteral("500"));
    for (int i = 0; i < 20; ++i)
        m->ImgFundoMouseWheel(-120);
    EXPECT_EQ(m->CmbZoom->currentText(), QStringLiteral("10"));
    // A pinch opening by more than 50 steps in once; the first distance is only taken.
    m->FormGesture(100);
    m->FormGesture(140);
    EXPECT_EQ(m->CmbZoom->currentText(), QStringLiteral("10"));
    m->FormGesture(151);
    EXPECT_EQ(m->CmbZoom->currentText(), QStringLiteral("20"));

    // On another world the party is not drawn.
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Local]\nID_MUN=999\nLONGITUDE=90\nLATITUDE=45\n' WHERE ID = " +
                      world->s(world->cmp));
    m = Abre(mundo);
    Zoom(100);
    EXPECT_FALSE(m->GrupoVisivel());
}

TEST_F(FrmMapaTest, TheSearchCentresAndBlinksOnOneMatchAndListsSeveral)
{
    Cidade("São Paulo", "120", "60");
    Cidade("Santos", "20", "10");
    Cidade("Porto Santo", "30", "10");
    TFrmMapa *m = Abre(mundo);
    m->EdtLoc->setText(QStringLiteral("sao paulo"));
    m->BtnLocClick();
    EXPECT_FALSE(m->GridBusca->isVisible());
    EXPECT_EQ(m->CmbZoom->currentText(), QStringLiteral("100")) << "centring below 100 % goes to 100";
    EXPECT_TRUE(m->DestaqueVisivel());
    for (int i = 0; i < 11; ++i)
        m->TDestacaTimer();
    EXPECT_FALSE(m->DestaqueVisivel());
    EXPECT_FALSE(m->TDestaca->isActive());
    EXPECT_EQ(m->TiquesDestaque(), 11);

    m->EdtLoc->setText(QStringLiteral("Santo"));
    m->BtnLocClick();
    EXPECT_TRUE(m->GridBusca->isVisible());
    ASSERT_EQ(m->GridBusca->rowCount(), 2);
    m->GridBuscaCellClick(1);
    EXPECT_FALSE(m->GridBusca->isVisible());
    EXPECT_TRUE(m->DestaqueVisivel());
    // Regions are found too.
    m->EdtLoc->setText(QStringLiteral("Serra"));
    m->BtnLocClick();
    EXPECT_EQ(m->GridBusca->rowCount(), 1);
}

TEST_F(FrmMapaTest, PanningKeepsThePictureInsideTheWindowAndAStripEndsIt)
{
    TFrmMapa *m = Abre(mundo);
    m->resize(400, 300);
    Zoom(500);  // 800 x 400 in a 400 x 300 window
    m->ImgFundoMouseDown({200, 150}, Qt::LeftButton);
    EXPECT_TRUE(m->Panning());
    EXPECT_FALSE(m->RndPesquisa->isVisible());
    m->FormMouseMove({190, 155}, Qt::LeftButton);
    EXPECT_EQ(m->PosicaoImagem(), QPoint(-10, 0));
    m->FormMouseMove({-900, -900}, Qt::LeftButton);
    EXPECT_EQ(m->PosicaoImagem(), QPoint(400 - 800, 300 - 400));
    m->FormMouseUp();
    EXPECT_FALSE(m->Panning());
    EXPECT_TRUE(m->RndPesquisa->isVisible());
    // Reaching a border strip ends the drag and keeps the tool bars hidden until the release.
    m->ImgFundoMouseDown({200, 150}, Qt::LeftButton);
    m->FormMouseMove({200, 10}, Qt::LeftButton);
    EXPECT_FALSE(m->Panning());
    EXPECT_FALSE(m->RndPesquisa->isVisible());
    m->FormMouseUp();
    EXPECT_TRUE(m->RndPesquisa->isVisible());
    // The read-out under the pointer.
    m->ImgFundoMouseMove({0, 0});
    EXPECT_TRUE(m->LbLogLat->isVisible());
    EXPECT_TRUE(m->LbLogLat->text().contains(QLatin1Char(','))) << m->LbLogLat->text().toStdString();
}

TEST_F(FrmMapaTest, TheOwnersSettingsPreviewAndSaveIntoTheWorldDocument)
{
    world->server.sql("DELETE FROM campanha.local");
    mundo = NovoMundo("[Mundo]\nParalelos=45\n");
    TFrmMapa *m = Abre(mundo);
    m->BtnConfigClick();
    ASSERT_TRUE(m->pConfig->isVisible());
    // The detailed address fills the size without the 30 % preview of the size handlers.
    m->EdtLink03->setText(loja.endereco() + QStringLiteral("/perto.png"));
    m->EdtLink03Change();
    ASSERT_TRUE(EsperaAte([&] { return m->EdtWidth->text() == QLatin1String("160"); }, 10000));
    EXPECT_EQ(m->EdtHeigth->text(), QStringLiteral("80"));
    EXPECT_EQ(m->TamanhoImagem(), QSize(160, 80));
    m->EdtHeigth->setText(QStringLiteral("400"));
    m->EdtHeigthChange();
    EXPECT_EQ(m->TamanhoImagem(), QSize(48, 120));
    // A page refused as a preview is said beside its field.
    m->EdtLink01->setText(loja.endereco() + QStringLiteral("/pagina.png"));
    m->EdtLink01Change();
    ASSERT_TRUE(EsperaAte([&] { return !Campos::Motivo(m->EdtLink01).isEmpty(); }, 10000));

    // Another user changes the world meanwhile; the save merges into what is stored.
    world->server.sql("UPDATE campanha.local SET CONFIG = CONFIG || '[Tecnicos]\nTempo=Fluido\n' WHERE ID = " +
                      std::to_string(mundo));
    m->EdtLink01->setText(loja.endereco() + QStringLiteral("/longe.png"));
    m->BtnSalvarClick();
    EXPECT_EQ(m->LbSalvo->text(), QStringLiteral("Configurações salvas."));
    const std::string config = world->server.scalar("SELECT CONFIG FROM campanha.local WHERE ID = " + std::to_string(mundo));
    for (const char *k : {"ImagemPerto=http", "Heigth=400", "Width=160", "Paralelos=45", "Longitudes=360", "Latitudes=180",
                          "[Mapa]", "-=---------------------", "Tempo=Fluido", "Tipo=Mundo"})
        EXPECT_NE(config.find(k), std::string::npos) << k << "\n" << config;
}

TEST_F(FrmMapaTest, ASaveEndsThePreviewAndShowsTheZoomsBandOnceAtFullSize)
{
    TFrmMapa *m = Abre(mundo);
    ASSERT_EQ(m->TamanhoImagem(), QSize(80, 40));
    m->BtnConfigClick();
    m->EdtLink03->setText(loja.endereco() + QStringLiteral("/grande.png"));
    m->EdtLink03Change();
    ASSERT_TRUE(EsperaAte([&] { return m->EdtWidth->text() == QLatin1String("60"); }, 10000));
    m->EdtWidth->setText(QStringLiteral("120"));
    m->EdtWidthChange();
    ASSERT_EQ(m->TamanhoImagem(), QSize(36, 18)) << "the 30 % preview";

    m->BtnSalvarClick();
    EXPECT_EQ(m->LbSalvo->text(), QStringLiteral("Configurações salvas."));
    // The saved address's preview replaces the band's file: the next opening fetches nothing.
    EXPECT_EQ(QImageReader(Cache(3)).size(), QSize(60, 60));
    ASSERT_TRUE(EsperaAte([&] { return !m->TZoom->isActive(); }, 5000));
    // The zoom's band at the zoom's size for the saved sizes, not the preview's picture or size.
    EXPECT_EQ(m->FaixaExibida(), 1);
    EXPECT_EQ(m->Faixa(1).size(), QSize(40, 20));
    EXPECT_EQ(m->TamanhoImagem(), QSize(60, 30));
    EXPECT_EQ(m->TamanhoImagem(), Mapa::Tamanho(m->Geometria(), m->Zoom()));
    // One picture in the scene: everything else hangs on it.
    int soltos = 0;
    for (QGraphicsItem *i : m->Vista->scene()->items())
        soltos += i->parentItem() ? 0 : 1;
    EXPECT_EQ(soltos, 1);

    loja.pedidos.clear();
    m = Abre(mundo);
    EXPECT_TRUE(loja.pedidos.isEmpty()) << loja.pedidos.size();
    EXPECT_EQ(m->Faixa(3).size(), QSize(60, 60));
}

TEST_F(FrmMapaTest, OthersGetTheEditModeHookAndASaveTheServerRefusesIsTold)
{
    Sessao().vToken = QString::fromStdString(world->tOutsider);
    Sessao().vID_USU = QString::number(world->outsider);
    Sessao().vID_CMP = QString::number(world->otherCmp);
    TFrmMapa *m = Abre(mundo);
    int modo = 0;
    TFrmMapa::Ganchos().ModoEdicao = [&] { ++modo; };
    m->BtnConfigClick();
    EXPECT_EQ(modo, 1);
    EXPECT_FALSE(m->pConfig->isVisible());
    const std::string antes = world->server.scalar("SELECT CONFIG FROM campanha.local WHERE ID = " + std::to_string(mundo));
    m->EdtPara->setText(QStringLiteral("99"));
    m->BtnSalvarClick();
    EXPECT_TRUE(Avisos(dialogo).startsWith(QStringLiteral("As configurações do mapa não foram salvas."))) << Avisos(dialogo).toStdString();
    EXPECT_EQ(world->server.scalar("SELECT CONFIG FROM campanha.local WHERE ID = " + std::to_string(mundo)), antes);
}

TEST_F(FrmMapaTest, TheTutorialButtonShowsOnlyWithAnHttpsAddress)
{
    QUrl aberto;
    const struct {
        const char *endereco;
        bool mostra;
    } casos[] = {{"", false}, {"http://exemplo.org/t", false}, {"https://exemplo.org/tutorial", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.endereco);
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Mapa"), QStringLiteral("Tutorial"),
                         QString::fromUtf8(c.endereco));
        TFrmMapa *m = Abre(mundo);
        m->AbreUrl = [&](const QUrl &u) { aberto = u; };
        EXPECT_EQ(m->BtnTutoria->isVisibleTo(m->pConfig), c.mostra);
        m->BtnTutoriaClick();
        EXPECT_EQ(aberto.isValid(), c.mostra);
        aberto.clear();
    }
}

// A map closed halfway through its opening leaves the other forms' pollers running.
TEST_F(FrmMapaTest, AMapClosedWhileItOpensLeavesNothingPaused)
{
    VizinhosCampanha().Mapa(mundo);
    ASSERT_TRUE(FrmMapa);
    FrmMapa->Tmonta->stop();
    FrmMapa->TmontaTimer();
    EXPECT_TRUE(Sessao().vMontando);
    FrmMapa->close();
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_FALSE(FrmMapa->Tmonta->isActive());
}

namespace {

// A straight stroke across the displayed picture at its height `y`, from the left edge to
// the right one, through the route's own handlers (the cover's), and its release.
void Risca(TFrmMapa *m, int y, int pedacos = 4)
{
    const QPoint o = m->PosicaoImagem();
    const int largura = m->TamanhoImagem().width();
    m->BtnDistClick();
    m->RotaMapa->Pressiona(o + QPoint(0, y), Qt::LeftButton);
    for (int i = 1; i <= pedacos; ++i)
        m->RotaMapa->Move(o + QPoint(largura * i / pedacos, y), Qt::LeftButton);
    m->RotaMapa->Solta(o + QPoint(largura, y), Qt::LeftButton);
}

QString Pagina(TFrmMapa *m)
{
    return m->WBLocais->toPlainText();
}

}

// The ruler: route mode hides the bars and lays the cover over the picture, the stroke
// grows one green line, the release measures it by the world's scale and shows the travel
// page; a stroke across the whole picture is the world's width at any zoom.
TEST_F(FrmMapaTest, ARouteIsDrawnMeasuredByTheWorldsScaleAndShowsItsTravelPage)
{
    TFrmMapa *m = Abre(mundo);
    m->resize(1366, 728);
    Zoom(100);
    m->BtnDistClick();
    EXPECT_EQ(Avisos(dialogo), QStringLiteral("Risque o caminho no mapa"));
    EXPECT_TRUE(m->RotaMapa->Ativa());
    for (QWidget *w : {static_cast<QWidget *>(m->RndPesquisa), static_cast<QWidget *>(m->RndZoom),
                       static_cast<QWidget *>(m->BtnClose), static_cast<QWidget *>(m->pConfig)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    ASSERT_TRUE(m->RotaMapa->Tampa()->isVisible());
    EXPECT_EQ(m->RotaMapa->Tampa()->rect(), QRectF(0, 0, 160, 80));
    // A press reaching the picture in route mode neither pans nor moves the view's centre.
    const QPoint o = m->PosicaoImagem();
    m->ImgFundoMouseDown(o + QPoint(30, 30), Qt::LeftButton);
    EXPECT_FALSE(m->Panning());

    m->RotaMapa->Pressiona(o + QPoint(10, 10), Qt::LeftButton);
    m->RotaMapa->Move(o + QPoint(40, 10), Qt::LeftButton);
    // The read-out follows the pointer while drawing.
    m->RotaMapa->Move(o + QPoint(40, 50), Qt::LeftButton);
    EXPECT_TRUE(m->LbLogLat->isVisible());
    EXPECT_EQ(m->LbLogLat->text(), QStringLiteral("90,00', 112,50\"")) << m->LbLogLat->text().toStdString();
    // A move without the button adds nothing.
    m->RotaMapa->Move(o + QPoint(150, 70), Qt::NoButton);
    ASSERT_TRUE(m->RotaMapa->Desenhada());
    const QGraphicsPathItem *linha = m->RotaMapa->Tracado();
    EXPECT_EQ(linha->path().elementCount(), 3);
    EXPECT_EQ(linha->path().elementAt(2), QPointF(40, 50)) << "in the picture's pixels";
    EXPECT_EQ(linha->pen().color().rgba(), 0xFF00FF00u);
    EXPECT_EQ(linha->pen().widthF(), 5.0);
    EXPECT_EQ(linha->parentItem(), m->RotaMapa->Tampa()->parentItem()) << "drawn over the picture";

    // 30 + 40 displayed pixels of 160 at 360 divisions of 30 km (no scale in the world).
    m->RotaMapa->Solta(o + QPoint(40, 50), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(m->RotaMapa->Quilometros(), 70.0 * 360 * 30 / 160);
    EXPECT_TRUE(Pagina(m).contains(QStringLiteral("Distância estimada: 4725,00 Km"))) << Pagina(m).toStdString();
    EXPECT_TRUE(Pagina(m).contains(QStringLiteral("Navio (a vela) (3 km/h): 1575,00 h 65,62 dias")));
    EXPECT_EQ(m->pWeb->geometry().topLeft(), QPoint(0, 40)) << "under the bars on a wide map";
    EXPECT_EQ(m->pWeb->geometry().bottom(), m->height() - 1);
    EXPECT_TRUE(m->RndPesquisa->isVisible() && m->RndZoom->isVisible() && m->BtnClose->isVisible());
    EXPECT_FALSE(m->RotaMapa->Tampa()->isVisible());
    EXPECT_FALSE(m->RotaMapa->Ativa());
    EXPECT_TRUE(m->RotaMapa->Desenhada()) << "the route stays after its page";

    // Across the whole picture: longitudes x kilometres per division, whatever the zoom.
    const struct {
        const char *para;
        double km;
    } escalas[] = {{"40", 360 * 40}, {"", 360 * 30}};
    for (const auto &e : escalas)
        for (int zoom : {50, 100, 250}) {
            SCOPED_TRACE(std::string(e.para) + " at " + std::to_string(zoom));
            m->EdtPara->setText(QString::fromUtf8(e.para));
            Zoom(zoom);
            Risca(m, m->TamanhoImagem().height() / 2);
            EXPECT_NEAR(m->RotaMapa->Quilometros(), e.km, 1e-6);
        }

    // A release without movement measures 0 and the page is of zeros.
    m->BtnDistClick();
    m->RotaMapa->Pressiona(m->PosicaoImagem() + QPoint(20, 20), Qt::LeftButton);
    m->RotaMapa->Solta(m->PosicaoImagem() + QPoint(20, 20), Qt::LeftButton);
    EXPECT_EQ(m->RotaMapa->Quilometros(), 0);
    EXPECT_TRUE(Pagina(m).contains(QStringLiteral("Distância estimada: 0,00 Km")));
    EXPECT_EQ(Pagina(m).count(QStringLiteral("0,00 h 0,00 dias")), 28);
}

// The route goes with every action that shows the clean picture; a new route starts on it.
TEST_F(FrmMapaTest, SearchPanZoomSettingsAndAPinPressClearTheRoute)
{
    Cidade("Vila", "100", "50");
    TFrmMapa *m = Abre(mundo);
    m->resize(1366, 728);
    Zoom(100);
    const struct {
        const char *nome;
        std::function<void()> acao;
    } acoes[] = {
        {"a new route", [&] { m->BtnDistClick(); }},
        {"a search", [&] {
             m->EdtLoc->setText(QStringLiteral("Vila"));
             m->BtnLocClick();
         }},
        {"a pan", [&] {
             m->ImgFundoMouseDown({50, 50}, Qt::LeftButton);
             m->FormMouseUp();
         }},
        {"a zoom", [&] { Zoom(150); }},
        {"the settings panel", [&] { m->BtnConfigClick(); }},
        {"a pin press", [&] { m->PinoMouseDown(0); }},
    };
    for (const auto &a : acoes) {
        SCOPED_TRACE(a.nome);
        Risca(m, 20);
        ASSERT_TRUE(m->RotaMapa->Desenhada());
        a.acao();
        EXPECT_FALSE(m->RotaMapa->Desenhada());
        EXPECT_FALSE(m->RotaMapa->Medida());
        if (m->RotaMapa->Ativa()) {
            EXPECT_TRUE(m->RotaMapa->Pontos().isEmpty());
            m->RotaMapa->Solta({0, 0}, Qt::LeftButton);
        }
        m->pConfig->hide();
    }
}

// Real pointer events: the cover lies over the pins, so a stroke that starts on a city
// draws the route and presses no pin.
TEST_F(FrmMapaTest, TheCoverTakesThePointerOverThePins)
{
    Cidade("Vila", "90", "45");
    TFrmMapa *m = Abre(mundo);
    m->resize(1366, 728);
    Zoom(100);
    int pinos = 0;
    TFrmMapa::Ganchos().PinoPressionado = [&](qint64, const QString &) { return ++pinos > 0; };
    m->Vista->viewport()->resize(m->size());
    const QPointF pino = m->PontoPino(0) + m->PosicaoImagem() + QPointF(0, -20);
    m->BtnDistClick();
    QWidget *v = m->Vista->viewport();
    auto evento = [&](QEvent::Type tipo, QPointF p, Qt::MouseButton botao, Qt::MouseButtons botoes) {
        QMouseEvent e(tipo, p, v->mapToGlobal(p), botao, botoes, Qt::NoModifier);
        QApplication::sendEvent(v, &e);
    };
    evento(QEvent::MouseButtonPress, pino, Qt::LeftButton, Qt::LeftButton);
    evento(QEvent::MouseMove, pino + QPointF(30, 0), Qt::NoButton, Qt::LeftButton);
    evento(QEvent::MouseMove, pino + QPointF(30, 40), Qt::NoButton, Qt::LeftButton);
    evento(QEvent::MouseButtonRelease, pino + QPointF(30, 40), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(pinos, 0);
    EXPECT_FALSE(m->RotaMapa->Ativa());
    ASSERT_EQ(m->RotaMapa->Pontos().size(), 3);
    EXPECT_EQ(m->RotaMapa->Pontos().first(), pino - QPointF(m->PosicaoImagem()));
    EXPECT_DOUBLE_EQ(m->RotaMapa->Quilometros(), 70.0 * 360 * 30 / 160);
    // With the cover gone, the pin answers again.
    evento(QEvent::MouseButtonPress, pino, Qt::LeftButton, Qt::LeftButton);
    evento(QEvent::MouseButtonRelease, pino, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(pinos, 1);
}

// Pictures of the map (not a test): TAVRO_CAPTURAS=<folder> and --gtest_also_run_disabled_tests.
TEST_F(FrmMapaTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Cidade("Porto", "60", "30");
    Cidade("Vila Alta", "200", "120");
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Local]\nID_MUN=" + std::to_string(mundo) +
                      "\nLONGITUDE=120\nLATITUDE=60\n' WHERE ID = " + world->s(world->cmp));
    loja.arquivos[QStringLiteral("/longe.png")] = {200, png(683, 364, true), -1, "image/png"};
    loja.arquivos[QStringLiteral("/perto.png")] = {200, png(1366, 728, true), -1, "image/png"};
    world->server.sql("UPDATE campanha.local SET CONFIG = REPLACE(REPLACE(CONFIG, 'Heigth=80', 'Heigth=728'), "
                      "'Width=160', 'Width=1366') WHERE ID = " + std::to_string(mundo));
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmMapa *m = Abre(mundo);
        m->resize(1366, 768);
        Zoom(50);
        QTest::qWait(100);
        EXPECT_TRUE(m->grab().save(pasta + QStringLiteral("/mapa-50-tema%1.png").arg(tema)));
        Zoom(100);
        m->Local(QStringLiteral("60"), QStringLiteral("30"), false);
        QTest::qWait(100);
        EXPECT_TRUE(m->grab().save(pasta + QStringLiteral("/mapa-100-tema%1.png").arg(tema)));
        m->BtnConfigClick();
        QTest::qWait(100);
        EXPECT_TRUE(m->grab().save(pasta + QStringLiteral("/mapa-config-tema%1.png").arg(tema)));
    }
}

// Pictures of a measured route with its travel page (not a test): TAVRO_CAPTURAS=<folder>
// and --gtest_also_run_disabled_tests.
TEST_F(FrmMapaTest, DISABLED_CapturaRota)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Cidade("Porto", "60", "30");
    Cidade("Vila Alta", "200", "120");
    loja.arquivos[QStringLiteral("/longe.png")] = {200, png(683, 364, true), -1, "image/png"};
    loja.arquivos[QStringLiteral("/perto.png")] = {200, png(1366, 728, true), -1, "image/png"};
    world->server.sql("UPDATE campanha.local SET CONFIG = REPLACE(REPLACE(CONFIG, 'Heigth=80', 'Heigth=728'), "
                      "'Width=160', 'Width=1366') || '[Mundo]\nParalelos=40\n' WHERE ID = " + std::to_string(mundo));
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmMapa *m = Abre(mundo);
        m->resize(1366, 768);
        Zoom(100);
        m->BtnDistClick();
        dialogo->hide();
        const QPoint o = m->PosicaoImagem();
        m->RotaMapa->Pressiona(o + QPoint(240, 140), Qt::LeftButton);
        for (const QPoint p : {QPoint(420, 190), QPoint(610, 260), QPoint(760, 420), QPoint(1010, 520)})
            m->RotaMapa->Move(o + p, Qt::LeftButton);
        m->RotaMapa->Solta(o + QPoint(1010, 520), Qt::LeftButton);
        QTest::qWait(100);
        EXPECT_TRUE(m->grab().save(pasta + QStringLiteral("/mapa-rota-tema%1.png").arg(tema)));
    }
}

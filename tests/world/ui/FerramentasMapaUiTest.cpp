// The master's city tools on the world map, driven offscreen against a real tavro-server:
// edit mode and its bar, dragging one's own cities and pressing others', adding a city
// where the master presses, the city card as the campaign's map rule lets each user see
// it, and setting the party's current place, each refusal changing nothing.
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Avisos.h"
#include "Espera.h"

#include "Campanha.h"
#include "CidadeAtual.h"
#include "FerramentasMapaUi.h"
#include "FrmLocais.h"
#include "FrmMapa.h"
#include "Mensagem.h"
#include "PaginaCidade.h"
#include "PaginaLeitura.h"
#include "PaginasLocais.h"
#include "Sessao.h"
#include "Stores.h"
#include "Vizinhos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsItem>
#include <QLineEdit>
#include <QPushButton>
#include <QJsonObject>
#include <QPointer>
#include <QGraphicsView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;

namespace {

class FerramentasMapaUiTest : public WorldSuite<FerramentasMapaUiTest> {
public:
    static inline const std::string kSettings;

protected:
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        TFrmMapa::Intervalo() = 1;
    }

    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    int64_t mundo = 0, porto = 0, vila = 0;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Mst).limpa();
        Uteis::RecriaModulo();
        DocumentosNoServidor();
        dialogo = NovoDialogo();
        Sessao().vPasta = pasta.path() + QLatin1Char('/');
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vMestre = true;
        Sessao().CallingFormName = QStringLiteral("FrmCampanha,FrmLocais");
        auto &db = world->server;
        db.sql("DELETE FROM campanha.local");
        db.sql("UPDATE campanha.campanha SET ID_MUN = NULL, ID_CIT = NULL, CONFIGS = NULL, "
               "MESTRE = '[Outros]\nNota=guardada\n' WHERE ID = " + world->s(world->cmp));
        // The master's world of 360 by 180 divisions on a 360 by 180 picture: at zoom 100
        // one pixel is one division.
        mundo = db.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM, CONFIG) VALUES (" +
                          world->s(world->cmp) + ", " + world->s(world->mestre) +
                          ", 'Mundo', 'Oerth', 1, '[Geral]\nTipo=Mundo\n[Mundo]\nHeigth=180\nWidth=360\n')");
        porto = Cidade(world->mestre, "Porto", 60, 30,
                       "[Geral]\nNome=Porto\nTipo=Cidade\nZona=Clima Tropical\nHemisfério=Sul\nAmbiente=Litoral\n"
                       "Vegetação=Urbano\nAltitude=12\nPopulação=900\n[Raças]\nQTDE=1\n0=Humano|100%\n");
        vila = Cidade(world->outsider, "Vila", 200, 120, "[Geral]\nNome=Vila\nTipo=Vila\n");
        MapaUi::LigarAbridores();
        FerramentasMapaUi::Ligar();
    }
    void TearDown() override
    {
        MapaUi::Destruir();
        delete FrmLocais;
        FrmLocais = nullptr;
        VizinhosCampanha().Mapa = nullptr;
        Locais::Paginas() = {};
        TFrmMapa::Ganchos() = {};
        DesfazFormServidor(dialogo);
    }

    int64_t Cidade(int64_t dono, const std::string &nome, int lon, int lat, const std::string &config)
    {
        return world->server.insert(
            "INSERT INTO campanha.local (ID_CMP, ID_USU, ID_MUN, TIPO, NOME, COMUM, LONGITUDE, LATITUDE, CONFIG, "
            "DESCRICAO) VALUES (" + world->s(world->cmp) + ", " + world->s(dono) + ", " + world->s(mundo) +
            ", 'Cidade', '" + nome + "', 1, " + std::to_string(lon) + ", " + std::to_string(lat) + ", '" + config +
            "', '<HST>Fundada por pescadores</HST>')");
    }
    // The dialog with nothing shown or waiting.
    void Limpa()
    {
        dialogo->vFila.clear();
        dialogo->ProximaMensagem();
    }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    std::string Posicao(int64_t id) const
    {
        return q("SELECT CAST(CAST(ROUND(LONGITUDE) AS INTEGER) AS TEXT) || ';' || "
                 "CAST(CAST(ROUND(LATITUDE) AS INTEGER) AS TEXT) FROM campanha.local WHERE ID = " +
                 world->s(id));
    }
    std::string Linha() const
    {
        return q("SELECT COALESCE(CAST(ID_MUN AS TEXT),'-') || ';' || COALESCE(CAST(ID_CIT AS TEXT),'-') || ';' || "
                 "COALESCE(MESTRE,'') FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    }
    TFrmMapa *Abre()
    {
        VizinhosCampanha().Mapa(mundo);
        EXPECT_TRUE(EsperaAte([] { return FrmMapa && FrmMapa->Aberto(); }, 20000)) << "the map never finished opening";
        FrmMapa->resize(1366, 768);
        FrmMapa->CmbZoom->setCurrentIndex(FrmMapa->CmbZoom->findText(QStringLiteral("100")));
        EXPECT_TRUE(EsperaAte([] { return !FrmMapa->TZoom->isActive() && FrmMapa->Zoom() == 100; }, 5000));
        FrmMapa->Local(QStringLiteral("0"), QStringLiteral("0"), false);
        return FrmMapa;
    }
    static int Indice(int64_t id)
    {
        const auto &c = FrmMapa->Cidades();
        for (int i = 0; i < c.size(); ++i)
            if (c.at(i).id.toLongLong() == id)
                return i;
        return -1;
    }
    // A press on a pin, a move of (dx, dy) pixels with the button held, and the release.
    static void Arrasta(int64_t id, int dx, int dy)
    {
        const int i = Indice(id);
        ASSERT_GE(i, 0);
        const QPoint inicio = (FrmMapa->PontoPino(i) + FrmMapa->PosicaoImagem()).toPoint() - QPoint(0, 10);
        FrmMapa->PinoMouseDown(i, inicio);
        FrmMapa->FormMouseMove(inicio + QPoint(dx, dy), Qt::LeftButton);
        FrmMapa->FormMouseUp();
    }
    static bool CartaoAberto() { return FrmMapa->pWeb->x() >= 0 && FrmMapa->pWeb->isVisible(); }
    static QString Cartao() { return FrmMapa->WBLocais->toPlainText(); }
    void Como(const std::string &token, int64_t id, bool mestre, int64_t cmp)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
        Sessao().vMestre = mestre;
        Sessao().vID_CMP = QString::number(cmp);
        Uteis::Store(Uteis::Doc::Mst).limpa();
    }
};

}

TEST_F(FerramentasMapaUiTest, EditModeSwitchesTheBarAndTheBarIsTheMastersFromThePlacesForm)
{
    // The master does not own this world: the settings button switches edit mode.
    world->server.sql("UPDATE campanha.local SET ID_USU = " + world->s(world->outsider) + " WHERE ID = " + world->s(mundo));
    TFrmMapa *m = Abre();
    TFerramentasMapa *f = m->Ferramentas();
    ASSERT_TRUE(f);
    EXPECT_TRUE(m->RndEdt->isVisible());
    EXPECT_EQ(m->RndEdt->width(), 34);
    EXPECT_FALSE(f->BtnAdd->isVisible());
    m->BtnConfigClick();
    EXPECT_FALSE(m->pConfig->isVisible());
    EXPECT_TRUE(m->ChkEdicao->isChecked());
    EXPECT_EQ(m->RndEdt->width(), 162);
    for (QToolButton *b : {f->BtnAdd, f->BtnEdt, f->BtnDefine, f->BtnGrupo})
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
    m->BtnConfigClick();
    EXPECT_FALSE(m->ChkEdicao->isChecked());
    EXPECT_EQ(m->RndEdt->width(), 34);
    f->BtnInfEdtClick();
    EXPECT_TRUE(Avisos(dialogo).startsWith(QStringLiteral("Modo Edição do Mestre\n* Reposicione"))) << Avisos(dialogo).toStdString();

    // A player, and a master who came from the identity page, get no bar; the rights still
    // refuse them if the tools are reached.
    const struct {
        const char *nome;
        bool mestre;
        const char *chamador;
        const char *recusa;
    } casos[] = {
        {"a player", false, "FrmLocais", "Lamento\rIsto é Reservado ao Mestre!"},
        {"from the identity page", true, "FrmPersona",
         "Lamento\rPara Adicionar cidades acesse pela guia de Mundos ou cidades!"},
    };
    world->server.sql("UPDATE campanha.local SET ID_USU = " + world->s(world->mestre) + " WHERE ID = " + world->s(mundo));
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Sessao().vMestre = c.mestre;
        Sessao().CallingFormName = QString::fromLatin1(c.chamador);
        m = Abre();
        EXPECT_FALSE(m->RndEdt->isVisible());
        Limpa();
        m->Ferramentas()->BtnAddClick();
        EXPECT_EQ(Avisos(dialogo), QString::fromUtf8(c.recusa).replace(QLatin1Char('\r'), QLatin1Char('\n')));
        EXPECT_FALSE(m->Ferramentas()->ModoAdicionar());
    }
}

TEST_F(FerramentasMapaUiTest, TheMasterDragsHisOwnCitiesAndAPressOnAnothersOpensItsCard)
{
    TFrmMapa *m = Abre();
    m->ChkEdicao->setChecked(true);
    // Within 2 pixels: nothing saved, no card, the pin back where its city is.
    Arrasta(porto, 2, -2);
    EXPECT_EQ(Posicao(porto), "60;30");
    EXPECT_FALSE(CartaoAberto());
    EXPECT_EQ(m->PontoPino(Indice(porto)), QPointF(60, 30));
    // Past 2 pixels: the new place is saved and the list follows.
    Arrasta(porto, 10, 5);
    EXPECT_EQ(Posicao(porto), "70;35");
    EXPECT_EQ(m->Cidades().at(Indice(porto)).longitude, QStringLiteral("70,00"));
    EXPECT_EQ(m->PontoPino(Indice(porto)), QPointF(70, 35));
    EXPECT_FALSE(CartaoAberto());
    // Another user's city: no drag, the press opens its card.
    Arrasta(vila, 30, 30);
    EXPECT_EQ(Posicao(vila), "200;120");
    EXPECT_EQ(m->PontoPino(Indice(vila)), QPointF(200, 120));
    EXPECT_TRUE(CartaoAberto());
    EXPECT_TRUE(Cartao().contains(QStringLiteral("Vila: Vila"))) << Cartao().toStdString();
    EXPECT_EQ(m->Ferramentas()->PinoSelecionado(), vila);
    // Out of edit mode his own city opens too.
    m->ChkEdicao->setChecked(false);
    Arrasta(porto, 10, 10);
    EXPECT_EQ(Posicao(porto), "70;35");
    EXPECT_TRUE(Cartao().contains(QStringLiteral("Cidade: Porto")));
}

TEST_F(FerramentasMapaUiTest, AddingACityPicksTheRoundedPressAndOpensTheNewCityInThePlacesForm)
{
    Sessao().CallingFormName = QStringLiteral("FrmCampanha");
    LocaisUi::Abrir();
    ASSERT_TRUE(FrmLocais);
    // Its staged start now, so that it cannot run later over what the map hands it.
    FrmLocais->TShowTimer();
    FrmLocais->TResizeTimer();
    Sessao().CallingFormName = QStringLiteral("FrmCampanha,FrmLocais");
    TFrmMapa *m = Abre();
    m->ChkEdicao->setChecked(true);
    m->Ferramentas()->BtnAddClick();
    EXPECT_TRUE(m->Ferramentas()->ModoAdicionar());
    EXPECT_FALSE(m->RndPesquisa->isVisible());
    QPointer<TFrmMapa> aberto = m;
    // The picture's corner is at the window's: the window point is the map position.
    m->ImgFundoMouseDown(QPoint(123, 45), Qt::LeftButton);
    EXPECT_EQ(m->Ferramentas()->LongitudeEscolhida(), QStringLiteral("123"));
    EXPECT_FALSE(aberto && aberto->isVisible());
    EXPECT_EQ(FrmLocais->Pagina(), QStringLiteral("TabCidade"));
    EXPECT_EQ(FrmLocais->Estado().idCidade, QStringLiteral("0"));
    EXPECT_EQ(FrmLocais->PaginaCidade->EdtLog->text(), QStringLiteral("123"));
    EXPECT_EQ(FrmLocais->PaginaCidade->EdtLat->text(), QStringLiteral("45"));
    EXPECT_TRUE(FrmLocais->PaginaCidade->EdtCitNm->text().isEmpty());

    // Editing opens the pressed city; without a pin it is refused.
    m = Abre();
    Limpa();
    m->Ferramentas()->BtnEdtClick();
    EXPECT_EQ(Avisos(dialogo), QStringLiteral("Selecione uma cidade para Editar!"));
    m->ChkEdicao->setChecked(true);
    Arrasta(porto, 0, 0);
    m->Ferramentas()->BtnEdtClick();
    EXPECT_EQ(FrmLocais->Estado().idCidade, QString::number(porto));
    EXPECT_EQ(FrmLocais->PaginaCidade->EdtCitNm->text(), QStringLiteral("Porto"));
    // The campaign's own place is not the editor's.
    EXPECT_TRUE(Campanha().vIdCidade.isEmpty());
}

TEST_F(FerramentasMapaUiTest, TheCardFollowsTheCampaignsMapRuleAndShowsNothingForABadId)
{
    TFrmMapa *m = Abre();
    m->Ferramentas()->HTML(QString::number(porto));
    EXPECT_TRUE(CartaoAberto());
    EXPECT_TRUE(Cartao().contains(QStringLiteral("Habitantes: 900"))) << Cartao().toStdString();
    EXPECT_TRUE(Cartao().contains(QStringLiteral("Fundada por pescadores")));
    EXPECT_TRUE(m->Ferramentas()->LayCitDef->isVisible());
    // "abc" shows no card, not the last one.
    m->Ferramentas()->HTML(QStringLiteral("abc"));
    EXPECT_FALSE(CartaoAberto());
    m->Ferramentas()->HTML(QStringLiteral("1 or 1=1"));
    EXPECT_FALSE(CartaoAberto());

    // Under "Acessível, Com informações Restritas" the card stops after the place data for
    // the master too, and what the server hands a player holds no numbers, lists or texts.
    world->server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nMapa=1\n' WHERE ID = " + world->s(world->cmp));
    Campanha().vMapa = 1;
    m->Ferramentas()->HTML(QString::number(porto));
    EXPECT_TRUE(Cartao().contains(QStringLiteral("Vegetação Predominante ou no Entorno: Urbano")));
    EXPECT_FALSE(Cartao().contains(QStringLiteral("Habitantes")));
    Como(world->tJog1, world->jog1, false, world->cmp);
    const QJsonObject r = Uteis::ServerCall(QStringLiteral("LerLocalCampanha"),
                                            {QString::number(porto), QString::number(world->cmp)})
                              .toObject();
    EXPECT_FALSE(r.value(QStringLiteral("CONFIG")).toString().contains(QStringLiteral("População")));
    EXPECT_FALSE(r.value(QStringLiteral("CONFIG")).toString().contains(QStringLiteral("Raças")));
    EXPECT_TRUE(r.value(QStringLiteral("DESCRICAO")).toString().isEmpty());
    m->Ferramentas()->HTML(QString::number(porto));
    EXPECT_TRUE(CartaoAberto());
    EXPECT_FALSE(m->Ferramentas()->LayCitDef->isVisible());
}

TEST_F(FerramentasMapaUiTest, TheCurrentCityFromAPinOrTheCardAndThePartysPosition)
{
    TFrmMapa *m = Abre();
    TFerramentasMapa *f = m->Ferramentas();
    f->BtnDefineClick();
    EXPECT_EQ(Avisos(dialogo), QStringLiteral("Selecione uma cidade para Definir!"));
    EXPECT_EQ(Linha(), "-;-;[Outros]\nNota=guardada\n");

    // From the pin: the row's city and the record; [Local] unchanged; other keys kept.
    Limpa();
    Arrasta(porto, 0, 0);
    f->BtnDefineClick();
    EXPECT_EQ(Avisos(dialogo), QStringLiteral("Cidade Porto definida com Atual!"));
    std::string linha = Linha();
    EXPECT_EQ(linha.substr(0, linha.find(";[")), "-;" + world->s(porto)) << linha;
    EXPECT_NE(linha.find("Nota=guardada"), std::string::npos) << linha;
    EXPECT_NE(linha.find("CitAtual=<CIT>Porto</CIT><NEW>S</NEW><ALT>12</ALT><ZON>1</ZON><HEM>1</HEM><AMB>1</AMB>"
                         "<VEG>3</VEG>"),
              std::string::npos)
        << linha;
    EXPECT_EQ(linha.find("[Local]"), std::string::npos) << linha;
    EXPECT_EQ(Campanha().vIdCidade, QString::number(porto));

    // From the card: the world too, and the party moves to the city.
    Limpa();
    f->HTML(QString::number(vila));
    f->BtnDefCitClick();
    EXPECT_EQ(Avisos(dialogo), QStringLiteral("Cidade definida com Atual!"));
    linha = Linha();
    EXPECT_EQ(linha.substr(0, linha.find(";[")), world->s(mundo) + ";" + world->s(vila)) << linha;
    for (const std::string &k : {"ID_MUN=" + world->s(mundo), std::string("LONGITUDE=200"), std::string("LATITUDE=120")})
        EXPECT_NE(linha.find(k), std::string::npos) << k << "\n" << linha;
    EXPECT_NE(linha.find("<CIT>Vila</CIT><NEW>S</NEW><ALT></ALT><ZON>-1</ZON><HEM>-1</HEM><AMB>-1</AMB><VEG>-1</VEG>"),
              std::string::npos) << linha;
    EXPECT_EQ(Campanha().vIdMundo, QString::number(mundo));
    EXPECT_EQ(Campanha().vIdCidade, QString::number(vila));

    // Placing the party asks about travel; after "Estrada" it does not ask again.
    Limpa();
    m->ChkEdicao->setChecked(true);
    f->BtnGrupoClick();
    EXPECT_TRUE(f->ModoGrupo());
    m->ImgFundoMouseDown(QPoint(150, 75), Qt::LeftButton);
    EXPECT_FALSE(f->ModoGrupo());
    EXPECT_TRUE(m->GrupoVisivel());
    EXPECT_EQ(m->PontoGrupo(), QPointF(150, 75));
    for (const char *k : {"LONGITUDE=150", "LATITUDE=75"})
        EXPECT_NE(Linha().find(k), std::string::npos) << k << "\n" << Linha();
    ASSERT_TRUE(dialogo->vExibindo);
    EXPECT_EQ(Avisos(dialogo), QStringLiteral("Deseja definir que o Grupo esta em viagem na estrada ou embarcados?"));
    dialogo->Btn01Click();
    EXPECT_EQ(Linha().substr(0, Linha().find(";[")), world->s(mundo) + ";16");
    EXPECT_EQ(Campanha().vIdCidade, QStringLiteral("16"));
    Limpa();
    f->BtnGrupoClick();
    m->ImgFundoMouseDown(QPoint(100, 50), Qt::LeftButton);
    EXPECT_FALSE(Avisos(dialogo).contains(QStringLiteral("Deseja definir"))) << Avisos(dialogo).toStdString();
    // After a city it asks again.
    Arrasta(porto, 0, 0);
    f->BtnDefineClick();
    Limpa();
    f->BtnGrupoClick();
    m->ImgFundoMouseDown(QPoint(100, 50), Qt::LeftButton);
    EXPECT_TRUE(Avisos(dialogo).contains(QStringLiteral("Deseja definir"))) << Avisos(dialogo).toStdString();
}

// A right click picks no place for the party, and a press on the party's marker, through the
// view as a user makes it, drags nothing: only the main button on the map itself does.
TEST_F(FerramentasMapaUiTest, ARightClickPicksNothingAndThePartysMarkerDoesNotDragTheMap)
{
    TFrmMapa *m = Abre();
    TFerramentasMapa *f = m->Ferramentas();
    m->ChkEdicao->setChecked(true);
    f->BtnGrupoClick();
    const std::string antes = Linha();
    m->ImgFundoMouseDown(QPoint(150, 75), Qt::RightButton);
    EXPECT_TRUE(f->ModoGrupo()) << "the right click placed nothing";
    EXPECT_FALSE(m->Panning());
    EXPECT_EQ(Linha(), antes);
    m->ImgFundoMouseDown(QPoint(150, 75), Qt::LeftButton);
    m->FormMouseUp();
    EXPECT_FALSE(f->ModoGrupo());
    ASSERT_TRUE(m->GrupoVisivel());
    Limpa();

    m->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m));
    const QPoint marcador = (m->PontoGrupo() + m->PosicaoImagem()).toPoint() - QPoint(0, 15);
    const QPoint imagem = m->PosicaoImagem();
    QWidget *vista = m->Vista->viewport();
    ASSERT_EQ(m->Vista->items(marcador).size(), 2) << "the marker over the map";
    QTest::mousePress(vista, Qt::LeftButton, {}, marcador);
    EXPECT_FALSE(m->Panning()) << "a press on the marker is no drag";
    QTest::mouseMove(vista, marcador + QPoint(-60, -20));
    QTest::mouseRelease(vista, Qt::LeftButton, {}, marcador + QPoint(-60, -20));
    EXPECT_EQ(m->PosicaoImagem(), imagem);
    // The map itself still drags under the main button.
    const QPoint mapa(10, 10);
    ASSERT_EQ(m->Vista->items(mapa).size(), 1) << "the map alone";
    QTest::mousePress(vista, Qt::LeftButton, {}, mapa);
    EXPECT_TRUE(m->Panning());
    QTest::mouseRelease(vista, Qt::LeftButton, {}, mapa);
}

TEST_F(FerramentasMapaUiTest, ThePlayersAndAnotherMastersWritesAreRefusedAndChangeNothing)
{
    TFrmMapa *m = Abre();
    Arrasta(porto, 0, 0);
    const std::string antes = Linha();
    const struct {
        const char *nome;
        std::string token;
        int64_t id;
    } casos[] = {
        {"a player", world->tJog1, world->jog1},
        {"another master", world->tOutsider, world->outsider},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // Each claims to master this campaign; the server decides.
        Como(c.token, c.id, true, world->cmp);
        Limpa();
        m->Ferramentas()->BtnDefineClick();
        EXPECT_FALSE(Avisos(dialogo).contains(QStringLiteral("definida com Atual"))) << Avisos(dialogo).toStdString();
        m->Ferramentas()->HTML(QString::number(porto));
        m->Ferramentas()->BtnDefCitClick();
        EXPECT_FALSE(Avisos(dialogo).contains(QStringLiteral("definida com Atual"))) << Avisos(dialogo).toStdString();
        m->Ferramentas()->Viajando(true);
        EXPECT_FALSE(Avisos(dialogo).contains(QStringLiteral("Viajando de Barco!"))) << Avisos(dialogo).toStdString();
        EXPECT_TRUE(Avisos(dialogo).contains(QStringLiteral("Falha ao Salvar tente novamente!"))) << Avisos(dialogo).toStdString();
        // The party's marker placed anyway asks nothing once its save is refused.
        Limpa();
        m->Ferramentas()->BtnGrupoClick();
        m->ImgFundoMouseDown(QPoint(150, 75), Qt::LeftButton);
        EXPECT_FALSE(Avisos(dialogo).contains(QStringLiteral("Deseja definir"))) << Avisos(dialogo).toStdString();
        EXPECT_EQ(Linha(), antes);
    }
    // Another user's city of COMUM 1 keeps its place when a master drags it through the
    // server anyway.
    Como(world->tOutsider, world->outsider, true, world->otherCmp);
    EXPECT_THROW(Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("local"), QString::number(porto),
                                   QStringLiteral("LONGITUDE,LATITUDE"), QStringList{QStringLiteral("1.00"), QStringLiteral("1.00")}),
                 std::exception);
    EXPECT_EQ(Posicao(porto), "60;30");
}

// Pictures of a city card over the map with the edit tools shown (not a test):
// TAVRO_CAPTURAS=<folder> and --gtest_also_run_disabled_tests.
TEST_F(FerramentasMapaUiTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    world->server.sql("UPDATE campanha.local SET CONFIG = '[Geral]\nNome=Porto\nTipo=Cidade\nTitulo=Joia do Sul\n"
                      "Zona=Clima Tropical\nHemisfério=Sul\nContinente=Costa Azul\nAmbiente=Litoral\nVegetação=Urbano\n"
                      "Altitude=12\nPopulação=12000\nEconomia=Comércio\nDinheiro=50000 PO\nPoder=Conselho\n"
                      "Tendência=Neutro\n[Raças]\nQTDE=2\n0=Humano|80%\n1=Anão|20%\nIdioma=Comum\nPlacas=Anão\n"
                      "[Templos]\nQTDE=1\n0=Pelor\n[PDM]\nQTDE=1\n0=Prefeita|Humano|Lia Mar|F\n' WHERE ID = " +
                      world->s(porto));
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        TFrmMapa *m = Abre();
        m->ChkEdicao->setChecked(true);
        m->Ferramentas()->HTML(QString::number(porto));
        QTest::qWait(100);
        EXPECT_TRUE(m->grab().save(pasta + QStringLiteral("/mapa-cartao-tema%1.png").arg(tema)));
    }
}

// The online token picker offscreen against a real tavro-server serving its picture
// folder: the default folder by opener, listing by mode and folder, the gallery and its
// escaping, the preview, where "Escolher" sends the address, closing, and a store that
// never answers.
#include "CopiaBancoRegras.h"
#include "Espera.h"
#include "JogoServidor.h"

#include "BuscaTokens.h"
#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "Consulta.h"
#include "EstadoQuadro.h"
#include "FrmTokens.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "Ligacoes.h"
#include "MapaVTT.h"
#include "PaginaLeitura.h"
#include "PecasQuadro.h"
#include "Sessao.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Answers nothing: every connection is taken and left waiting.
class LojaMudaBusca : public QTcpServer {
public:
    // Passing no port makes listen() take a free one from the system, so parallel runs do not
    // collide. Url() reads that port back, which is why the listening has to happen here.
    LojaMudaBusca()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            // The loop drains the queue, since several connections may be pending when the signal
            // is handled. Each socket is kept and never written to, so its client sees an open
            // connection without a reply.
            while (QTcpSocket *s = nextPendingConnection())
                m_presas << s;
        });
    }
    QString Url() const { return QStringLiteral("http://127.0.0.1:%1/loja").arg(serverPort()); }
    // Nothing is removed from the list, so this counts connections taken since the start,
    // including those whose client has since left.
    int Conexoes() const { return int(m_presas.size()); }

private:
    // The pointers do not own the sockets: Qt makes each one a child of the server, which deletes
    // them along with itself.
    QList<QTcpSocket *> m_presas;
};

// The server world is static and outlives a single test, so SetUp and TearDown have to undo by
// hand what tests leave in its tables, in the global board state and in the session.
class FrmTokensTest : public test::WorldSuite<FrmTokensTest> {
public:
    // The pictures are served on loopback, as a group's own network would serve them.
    static inline const std::string kSettings = "local_addresses = on\n";

protected:
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;
    // Each list records the addresses passed to one neighbour callback, so a test can tell where a
    // choice was sent by seeing which list grew.
    QStringList monstros, novos, cenas;
    // Token keys handed back by the GrupoMarcados callback. A test fills it before opening the
    // group picker.
    QStringList marcados;

    void SetUp() override
    {
        // A fatal failure here skips the test body, but gtest still runs TearDown, so TearDown has
        // to cope with a form that was never made.
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        // Later assertions count rows in these two tables, for example "1" shared picture, so both
        // have to start empty.
        world->server.sql("DELETE FROM campanha.tokens");
        world->server.sql("DELETE FROM campanha.callback");
        EstadoQuadro() = TEstadoQuadro{};
        TokensVisuais::Especies().clear();
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        // The global is a plain pointer to the form owned here. TearDown sets it to null before
        // freeing the form, so it does not dangle between tests.
        FrmVTT = form.get();
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vID_CMP = QString::number(world->cmp);
        s.vID_PER.clear();
        s.vMestre = true;
        s.vPDJ = false;
        s.FormReady = true;
        // The scene starts closed to the players. The first test relies on this to see no picture
        // message, then opens the scene itself.
        s.vVTTAberto = false;
        s.vPlataforma = QStringLiteral("Linux");
        s.CallingFormName = QStringLiteral("FrmINI");
        // The whole structure is replaced first, so a TipoMonstros set by an earlier test is gone.
        // The lambdas capture this fixture, hence the same reset in TearDown.
        TVizinhosBusca &v = BuscaTokensUi::Vizinhos();
        v = TVizinhosBusca{};
        v.Monstros = [this](const QString &u) { monstros << u; };
        v.NovoToken = [this](const QString &u) { novos << u; };
        v.ImagemCena = [this](const QString &u) { cenas << u; };
        v.GrupoMarcados = [this] { return marcados; };
    }
    void TearDown() override
    {
        BuscaTokensUi::Destruir();
        // Deletions posted with deleteLater normally wait for an event loop. Sending them now
        // makes those objects go before the state they may use is reset.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Loads and cache writes still under way would finish against state that the next lines
        // clear, so everything pending has to reach zero first, within 10 seconds.
        ESPERA_QUE(TokensVisuais::Pendentes() == 0 && Imagens::Carregador().EmCurso() == 0 &&
                       CacheImagens().Gravando() == 0,
                   10000);
        TokensVisuais::Pixmaps().clear();
        BuscaTokensUi::Vizinhos() = TVizinhosBusca{};
        // The test with the silent store points this hook at a server on its own stack, so it must
        // not survive into the next test.
        Shell::Ligacoes().LerConfig = nullptr;
        FrmVTT = nullptr;
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = TSessao{};
        // Keeps the eight pictures that the tests expect to find and drops whatever a test
        // inserted. A picture added to the starting set has to be listed here too, or the first
        // TearDown removes it.
        world->server.sql("DELETE FROM comum.buckets WHERE URL NOT IN ('/Dragoes/dragao-vermelho.png',"
                          " '/HumanoideMonstruoso/minotauro.png', '/Humanoides/Anoes/anao-guerreiro.png',"
                          " '/Humanoides/Elfos/elfa-arqueira.png', '/Humanoides/Elfos/elfo-mago.png',"
                          " '/Mortos-Vivos/Esqueletos/esqueleto.png', '/Moveis/mesa.png', '/Tesouros/bau.png')");
        test::DesfazJogoNoServidor();
    }
    // Creates the token through the board form, so it exists both on the board and in the server's
    // table, and returns its board row, the index that campo() and vTokenMudado take.
    int novo(const QString &nome, const QString &tpini, const QString &idMon)
    {
        TNovoToken n;
        n.Nome = nome;
        n.TPINI = tpini;
        n.ALI = QStringLiteral("CRI");
        n.ID_MON = idMon;
        n.ESPACO = QStringLiteral("1,5");
        n.PV = QStringLiteral("10/10");
        n.Ver = QStringLiteral("S");
        return form->CriaToken(n);
    }
    // QStringList::value gives an empty string for a column past the end, so a short row fails a
    // comparison and does not crash.
    static QString campo(int t, int c) { return EstadoQuadro().tokens.Linha(t).value(c); }
    // The result is text even for a count, which is why the assertions compare with "0", "1" or
    // "2".
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    static QString loja() { return TFrmTokens::Loja(); }
    // Keeps the order in which the picker holds its rows, so comparing the result checks the
    // sorting as well as the contents.
    static QStringList urls(const TFrmTokens *f)
    {
        QStringList l;
        for (const BuscaTokens::TLinha &r : f->Lista())
            l << r.url;
        return l;
    }
    // The picker shown and its first listing's page on screen.
    static TFrmTokens *mostrado(TFrmTokens *f)
    {
        // EXPECT does not stop the function, so the next line tests the pointer again before using
        // it.
        EXPECT_TRUE(f && f->isVisible());
        // A listing puts its page on screen from a timer. Calling the handler directly saves
        // waiting for the event loop, and with the timer idle nothing is done, so this can be
        // called again after each change of folder.
        if (f && f->TMostra->isActive())
            f->TMostraTimer();
        return f;
    }
};

}

TEST_F(FrmTokensTest, TheBoardTokenPickerOpensOnItsCreaturesFolderAndSavesTheChoiceSharingItOnlyWhileTheSceneIsOpen)
{
    // Centaurs are monstrous humanoids in the rules database: their folder lists at once.
    const int t = novo(QStringLiteral("Centauro"), QStringLiteral("CRI_77_1"), QStringLiteral("77"));
    // Names the board row that the choice is written to. Without it the picker would have no token
    // to change.
    EstadoQuadro().vTokenMudado = t;
    TFrmTokens *f = mostrado(BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kToken));
    // Opening from the board appends "FrmVTT" to the caller chain. Closing takes it off again, as
    // checked after the choice below.
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI,FrmVTT"));
    EXPECT_EQ(f->LbBusca->text(), QStringLiteral("Busca de Tokens on-Line"));
    EXPECT_TRUE(f->LayTokens->isVisible());
    EXPECT_FALSE(f->LayAssets->isVisible());
    EXPECT_EQ(f->CmbTipo->currentText(), QStringLiteral("HumanoideMonstruoso"));
    EXPECT_EQ(urls(f), QStringList{QStringLiteral("/HumanoideMonstruoso/minotauro.png")});
    // The thumbnail arrives from the server's folder.
    const QUrl mini(loja() + QStringLiteral("/TTumbs/HumanoideMonstruoso/minotauro.png"));
    // The thumbnail comes over HTTP, so the test waits for it while the event loop runs. The page
    // uses the small picture under /TTumbs, not the full one.
    ESPERA_QUE(f->WBView->ImagensMostradas().contains(mini), 10000);
    // A click previews the full picture in place of the gallery.
    emit f->WBView->Link(QStringLiteral("/HumanoideMonstruoso/minotauro.png"));
    const QString completa = loja() + QStringLiteral("/Tokens/HumanoideMonstruoso/minotauro.png");
    EXPECT_EQ(f->Escolhido(), completa);
    EXPECT_TRUE(f->PEscolhe->isVisible());
    EXPECT_FALSE(f->WBView->isVisible());
    ESPERA_QUE(f->PreviaCarregada(), 10000);
    EXPECT_FALSE(f->ImgTok->pixmap().isNull());
    // Going back swaps the panels and sends nothing. The picture has to be clicked again before it
    // can be chosen.
    f->BtnVoltaClick();
    EXPECT_TRUE(f->WBView->isVisible());
    EXPECT_FALSE(f->PEscolhe->isVisible());
    emit f->WBView->Link(QStringLiteral("/HumanoideMonstruoso/minotauro.png"));
    f->BtnEscolher->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));
    EXPECT_EQ(campo(t, ColToken::URL), completa);
    // The board's copy and the stored row are checked separately, because a change made just on
    // the screen would be lost at the next load.
    EXPECT_EQ(q("SELECT URL FROM campanha.tokens WHERE TPINI = 'CRI_77_1'"), completa.toStdString());
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|IMG|%'"), "0");

    // With the scene open to the players the new picture is shared too.
    TNovoToken aria;
    // A picture message needs a player to receive it. Aria's is the one player token on the board,
    // so the count expected below is exactly 1.
    aria.Nome = QStringLiteral("Aria");
    aria.ALI = QStringLiteral("PDJ");
    aria.ID_PER = QString::number(world->per1);
    aria.TPINI = QStringLiteral("PDJ_") + aria.ID_PER;
    aria.Ver = QStringLiteral("S");
    form->CriaToken(aria);
    Sessao().vVTTAberto = true;
    f = mostrado(BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kToken));
    emit f->WBView->Link(QStringLiteral("/HumanoideMonstruoso/minotauro.png"));
    f->BtnEscolherClick();
    // The message names the token by its board row, so the pattern also proves that the right
    // token was announced.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|IMG|" + std::to_string(t) + "|%'"), "1");
}

TEST_F(FrmTokensTest, HumanoidsWaitForASubtypeListOnlyTokenRowsOfThatFolderAndAnEmptyFolderKeepsTheGallery)
{
    // An object filed under the same folders is no token.
    world->server.sql("INSERT INTO comum.buckets (TIPO, URL) VALUES ('Assets', '/Humanoides/Elfos/aaa-objeto.png')");
    TFrmTokens *f = mostrado(BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kNovo));
    EXPECT_EQ(f->CmbTipo->currentText(), QStringLiteral("Humanoides"));
    EXPECT_EQ(f->CmbSub->count(), 33);
    // Humanoids are split into subfolders, so with no subtype chosen there is nothing to list yet.
    // The creature folders of the other tests list at once.
    EXPECT_EQ(f->CmbSub->currentIndex(), -1);
    EXPECT_TRUE(f->Lista().isEmpty());
    f->CmbSub->setCurrentIndex(f->CmbSub->findText(QStringLiteral("Elfos")));
    // Changing the subtype starts the page timer again, and this call runs its handler.
    mostrado(f);
    const QStringList elfos = {QStringLiteral("/Humanoides/Elfos/elfa-arqueira.png"),
                               QStringLiteral("/Humanoides/Elfos/elfo-mago.png")};
    EXPECT_EQ(urls(f), elfos);
    // The whole page is kept as HTML, so the check after the empty folder catches a redraw as well
    // as a changed list.
    const QString pagina = f->WBView->toHtml();
    // No rows in "Kobold": the elves stay on show.
    f->CmbSub->setCurrentIndex(f->CmbSub->findText(QStringLiteral("Kobold")));
    // An idle timer shows that the empty result did not even schedule a new page.
    EXPECT_FALSE(f->TMostra->isActive());
    EXPECT_EQ(urls(f), elfos);
    EXPECT_EQ(f->WBView->toHtml(), pagina);
    emit f->WBView->Link(elfos.at(1));
    f->BtnEscolherClick();
    // Opened with kNovo, the picker passes the address to the NovoToken callback and changes no
    // existing token.
    EXPECT_EQ(novos, QStringList{loja() + QStringLiteral("/Tokens") + elfos.at(1)});
}

TEST_F(FrmTokensTest, ObjectsListByKindWithTheirOwnThumbnailsAndPicturesForTheImageField)
{
    TFrmTokens *f = mostrado(BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kAssets));
    EXPECT_EQ(f->LbBusca->text(), QStringLiteral("Busca de Objetos on-Line"));
    EXPECT_FALSE(f->LayTokens->isVisible());
    EXPECT_TRUE(f->LayAssets->isVisible());
    EXPECT_TRUE(f->Lista().isEmpty());
    f->CmbTpAssets->setCurrentIndex(f->CmbTpAssets->findText(QStringLiteral("Moveis")));
    mostrado(f);
    EXPECT_EQ(urls(f), QStringList{QStringLiteral("/Moveis/mesa.png")});
    // Objects have their own folders: /ATumbs for the small picture and /Assets for the full one,
    // where tokens use /TTumbs and /Tokens.
    ESPERA_QUE(f->WBView->ImagensMostradas().contains(QUrl(loja() + QStringLiteral("/ATumbs/Moveis/mesa.png"))), 10000);
    emit f->WBView->Link(QStringLiteral("/Moveis/mesa.png"));
    ESPERA_QUE(f->PreviaCarregada(), 10000);
    f->BtnEscolherClick();
    EXPECT_EQ(cenas, QStringList{loja() + QStringLiteral("/Assets/Moveis/mesa.png")});
    // The address went to the scene image callback alone. The two token callbacks stayed silent.
    EXPECT_TRUE(novos.isEmpty() && monstros.isEmpty());
}

TEST_F(FrmTokensTest, TheGroupPickerOpensOnHumanoidsAndChangesEveryMarkedToken)
{
    const int a = novo(QStringLiteral("Dragão 1"), QStringLiteral("CRI_50_1"), QStringLiteral("50"));
    const int b = novo(QStringLiteral("Dragão 2"), QStringLiteral("CRI_50_2"), QStringLiteral("50"));
    const int c = novo(QStringLiteral("Dragão 3"), QStringLiteral("CRI_50_3"), QStringLiteral("50"));
    // Read from the third token but compared with the second one at the end. That works because
    // the three are made alike, with the same creature, and so start with the same address.
    const QString antes = campo(c, ColToken::URL);
    // The last key belongs to no token on the board. It has to be passed over without stopping the
    // others, which leaves two changed rows.
    marcados = {QStringLiteral("CRI_50_1"), QStringLiteral("CRI_50_3"), QStringLiteral("CRI_99_9")};
    TFrmTokens *f = mostrado(BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kGrupo));
    EXPECT_EQ(f->CmbTipo->currentText(), QStringLiteral("Humanoides"));
    f->CmbTipo->setCurrentIndex(f->CmbTipo->findText(QStringLiteral("Dragoes")));
    mostrado(f);
    EXPECT_EQ(urls(f), QStringList{QStringLiteral("/Dragoes/dragao-vermelho.png")});
    emit f->WBView->Link(QStringLiteral("/Dragoes/dragao-vermelho.png"));
    f->BtnEscolherClick();
    const QString completa = loja() + QStringLiteral("/Tokens/Dragoes/dragao-vermelho.png");
    EXPECT_EQ(campo(a, ColToken::URL), completa);
    EXPECT_EQ(campo(c, ColToken::URL), completa);
    EXPECT_EQ(campo(b, ColToken::URL), antes);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE URL = '" + completa.toStdString() + "'"), "2");
}

TEST_F(FrmTokensTest, ChoosingBeforeAPreviewPassesAnEmptyAddressAndClosingChangesNothing)
{
    const int t = novo(QStringLiteral("Centauro"), QStringLiteral("CRI_77_1"), QStringLiteral("77"));
    EstadoQuadro().vTokenMudado = t;
    const QString antes = campo(t, ColToken::URL);
    // With this caller the choice goes to the Monstros callback, not to the board token that
    // vTokenMudado still names.
    Sessao().CallingFormName = QStringLiteral("FrmMonstros");
    // The creature type is written as in the rules, with its accent, while the folder is
    // "Dragoes": the picker maps one to the other.
    BuscaTokensUi::Vizinhos().TipoMonstros = [] { return QStringLiteral("Dragão"); };
    TFrmTokens *f = mostrado(BuscaTokensUi::Abrir(BuscaTokens::kToken, QStringLiteral("Busca de Tokens on-Line")));
    EXPECT_EQ(f->CmbTipo->currentText(), QStringLiteral("Dragoes"));
    f->BtnEscolherClick();
    // This expects a list holding one empty string, which differs from an empty list: the callback
    // did run, with no address.
    EXPECT_EQ(monstros, QStringList{QString()});

    // Closed from the board after a preview: nothing reaches the token, "FrmVTT" leaves.
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    f = mostrado(BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kToken));
    emit f->WBView->Link(QStringLiteral("/HumanoideMonstruoso/minotauro.png"));
    f->BtnClose->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));
    EXPECT_EQ(campo(t, ColToken::URL), antes);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE URL LIKE '%minotauro%'"), "0");
    // Still the one entry from the empty choice above, so closing did not call the callback.
    EXPECT_EQ(monstros.size(), 1);
    // A type outside the table selects no folder and lists nothing.
    Sessao().CallingFormName = QStringLiteral("FrmMonstros");
    BuscaTokensUi::Vizinhos().TipoMonstros = [] { return QStringLiteral("Gosma"); };
    f = mostrado(BuscaTokensUi::Abrir(BuscaTokens::kToken, QStringLiteral("Busca de Tokens on-Line")));
    // With no folder selected, nothing of the previous opening's folder may remain in the list.
    EXPECT_EQ(f->CmbTipo->currentIndex(), -1);
    EXPECT_TRUE(f->Lista().isEmpty());
}

TEST_F(FrmTokensTest, FolderNamesHoldingWildcardsAreMatchedLiterally)
{
    // Each row is a decoy for an unescaped pattern: "a_b" would also match /axb/ and /a%b/, and
    // "a%b" would match /aXYb/ and all the rest.
    world->server.sql("INSERT INTO comum.buckets (TIPO, URL) VALUES ('Token', '/a_b/1.png'), ('Token', '/axb/2.png'),"
                      " ('Token', '/a%b/3.png'), ('Token', '/aXYb/4.png'), ('Token', '/A_B/5.png')");
    // Runs the picker's own condition and row parser without a window, so the test covers exactly
    // the SQL text that the picker sends.
    const auto lista = [](const QString &pasta) {
        QStringList l;
        for (const BuscaTokens::TLinha &r :
             BuscaTokens::Linhas(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("buckets"), QStringLiteral("TIPO,URL"),
                                                   BuscaTokens::Condicao(BuscaTokens::kToken, pasta, {}, {}), QString())))
            l << r.url;
        return l;
    };
    // Folder names compare without regard to case, as the store's index always did.
    EXPECT_EQ(lista(QStringLiteral("a_b")), (QStringList{QStringLiteral("/A_B/5.png"), QStringLiteral("/a_b/1.png")}));
    EXPECT_EQ(lista(QStringLiteral("a%b")), QStringList{QStringLiteral("/a%b/3.png")});
    // The quote has to stay inside the SQL string. The query then runs normally and finds no such
    // folder.
    EXPECT_TRUE(lista(QStringLiteral("a'b")).isEmpty());
}

TEST_F(FrmTokensTest, ARowThatWouldChangeThePageIsSkippedAndTheOthersShow)
{
    // The first row tries to end the image attribute and add bold text, the second is not a path
    // at all, and the third climbs out of its folder.
    world->server.sql("INSERT INTO comum.buckets (TIPO, URL) VALUES ('Token', '/Dragoes/\"><b>x</b>.png'),"
                      " ('Token', 'javascript:alert(1)//Dragoes/'), ('Token', '/Dragoes/../../tavro-server.conf')");
    Sessao().CallingFormName = QStringLiteral("FrmMonstros");
    BuscaTokensUi::Vizinhos().TipoMonstros = [] { return QStringLiteral("Dragão"); };
    TFrmTokens *f = mostrado(BuscaTokensUi::Abrir(BuscaTokens::kToken, QStringLiteral("Busca de Tokens on-Line")));
    // The query returns all four rows, the dragon and the three inserted here, so the skipping
    // happens later, when the page is built.
    EXPECT_EQ(f->Lista().size(), 4);
    ESPERA_QUE(f->WBView->ImagensMostradas().size() == 1, 10000);
    EXPECT_EQ(f->WBView->ImagensMostradas().value(0), QUrl(loja() + QStringLiteral("/TTumbs/Dragoes/dragao-vermelho.png")));
    // Only pictures on the page: no text of a row made it out of an attribute.
    EXPECT_TRUE(f->WBView->document()->toPlainText().trimmed().remove(QChar::ObjectReplacementCharacter).isEmpty())
        << f->WBView->document()->toPlainText().toStdString();
    // Qt writes bold text into its HTML as a font weight of 700, so this would betray a <b> that
    // was taken as markup.
    EXPECT_FALSE(f->WBView->toHtml().contains(QStringLiteral("font-weight:700")));
    // A forged link is no preview.
    emit f->WBView->Link(QStringLiteral("/Dragoes/../../tavro-server.conf"));
    // The link handler checks the path by itself and does not rely on the page having left such
    // rows out.
    EXPECT_TRUE(f->Escolhido().isEmpty());
    EXPECT_FALSE(f->PEscolhe->isVisible());
}

TEST_F(FrmTokensTest, AStoreThatNeverAnswersLeavesThePickerResponsive)
{
    LojaMudaBusca muda;
    // Replaces one setting, the store's address. Every other key gets the default that its caller
    // passed.
    Shell::Ligacoes().LerConfig = [&muda](const QString &secao, const QString &chave, const QString &padrao) {
        return secao == QLatin1String("Loja") && chave == QLatin1String("Endereco") ? muda.Url() : padrao;
    };
    Sessao().CallingFormName = QStringLiteral("FrmMonstros");
    BuscaTokensUi::Vizinhos().TipoMonstros = [] { return QStringLiteral("Humanóide"); };
    QElapsedTimer relogio;
    relogio.start();
    TFrmTokens *f = BuscaTokensUi::Abrir(BuscaTokens::kToken, QStringLiteral("Busca de Tokens on-Line"));
    f->CmbSub->setCurrentIndex(f->CmbSub->findText(QStringLiteral("Elfos")));
    mostrado(f);
    emit f->WBView->Link(QStringLiteral("/Humanoides/Elfos/elfo-mago.png"));
    // The limit covers opening, listing and asking for the preview. A blocking wait for the store
    // in any of them would exceed it.
    EXPECT_LT(relogio.elapsed(), 3000);
    // The interface keeps running while the thumbnails and the preview wait.
    int batidas = 0;
    QTimer pulso;
    QObject::connect(&pulso, &QTimer::timeout, [&batidas] { ++batidas; });
    pulso.start(20);
    // Ten beats at 20 ms need about 200 ms of running event loop. The connection count proves that
    // a request really went out, so the wait was not idle.
    ESPERA_QUE(batidas >= 10 && muda.Conexoes() >= 1, 10000);
    EXPECT_FALSE(f->PreviaCarregada());
    // "Escolher" still passes the address.
    f->BtnEscolherClick();
    // The address is built from the path alone, so the choice does not depend on the picture
    // having arrived.
    EXPECT_EQ(monstros, QStringList{muda.Url() + QStringLiteral("/Tokens/Humanoides/Elfos/elfo-mago.png")});
}

// Pictures of the gallery and of the preview in both themes (TAVRO_CAPTURA names the folder).
TEST_F(FrmTokensTest, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURA");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(saida);
    Sessao().vVersao = QStringLiteral("26.12.16");
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        Sessao().CallingFormName = QStringLiteral("FrmMonstros");
        BuscaTokensUi::Vizinhos().TipoMonstros = [] { return QStringLiteral("Humanoide"); };
        TFrmTokens *f = BuscaTokensUi::Abrir(BuscaTokens::kToken, QStringLiteral("Busca de Tokens on-Line"));
        f->CmbSub->setCurrentIndex(f->CmbSub->findText(QStringLiteral("Elfos")));
        mostrado(f);
        // The "Elfos" folder holds two pictures. Grabbing earlier would show empty places in the
        // gallery.
        ESPERA_QUE(f->WBView->ImagensMostradas().size() == 2, 10000);
        // Lets the pending layout and paint events run, so that the grab shows the pictures that
        // have just arrived.
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/busca-galeria-tema%2.png").arg(saida).arg(tema)));
        emit f->WBView->Link(QStringLiteral("/Humanoides/Elfos/elfo-mago.png"));
        ESPERA_QUE(f->PreviaCarregada(), 10000);
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/busca-previa-tema%2.png").arg(saida).arg(tema)));
        // The picker is closed so that the next round opens it again under the other theme.
        f->BtnCloseClick();
    }
}

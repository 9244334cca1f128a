// The scene editor panel offscreen against a real tavro-server with a master and two
// players: fog added, edited, saved (the players' uncovered fog erased, one refresh per
// player while the scene is open), removed with renumbering or opened to everybody, and
// cleared; each player's fog built from his own key; walls and images saved and rebuilt
// on a player's board; pictures only fetched over the web and never holding the board;
// and the players' forged refreshes and writes refused.
#include "CopiaBancoRegras.h"
#include "JogoServidor.h"

#include "AberturaDescricao.h"
#include "AlcasVTT.h"
#include "CacheImagens.h"
#include "CanalJogador.h"
#include "CarregaImagens.h"
#include "EditorVTT.h"
#include "FrmTokens.h"
#include "Aparencia.h"
#include "Espera.h"
#include "FrmVTT.h"
#include "GatilhosVTT.h"
#include "ICallbackSink.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "Mensagem.h"
#include "QuadroCanais.h"
#include "Sessao.h"
#include "Stores.h"

#include <QCheckBox>
#include <QFrame>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QGraphicsView>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Exercises the scene editor from both sides on a single board form: the fixture signs in as the
// master or as a player by rewriting the global session, then reads the outcome in the layer
// grids, the board items, the stored document and the message queue. Layers enter through cena(),
// which writes the document by SQL and reads it back, and must come before a layer button is
// clicked. The session's vVTTAberto decides whether saving also tells the players, so tests set it
// themselves. This first type stands in for the description reader and notes each request as text.
// Board, session, dialog and hooks are global, so TearDown puts them back.
struct TLeituras : Descricoes::IAbridorDescricao {
    QStringList lidas;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        // The three parts are joined with bars, so a request without id and name reads "||12".
        lidas << id + QLatin1Char('|') + nome + QLatin1Char('|') + QString::number(tipo);
    }
    void Navegar(QObject *) override { lidas << QStringLiteral("Navegar"); }
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

// Owns one form and one dialog per test over a server world shared by the suite, which is why
// SetUp empties the token and message tables.
class EditorVTTTest : public test::WorldSuite<EditorVTTTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;
    // Obtained from the form in SetUp and not owned here; it must not be used once form is reset.
    TEditorVTT *e = nullptr;
    // Owned by hand: the global Mensagem points to it, so TearDown clears that pointer before
    // deleting it.
    TMensagem *dialogo = nullptr;
    QStringList alertas;
    // The campaign and the two characters as text, ready to be joined into SQL and into the
    // document's player keys.
    std::string cmp, p1, p2;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        cmp = std::to_string(world->cmp);
        p1 = std::to_string(world->per1);
        p2 = std::to_string(world->per2);
        for (const char *t : {"tokens", "callback"})
            world->server.sql(std::string("DELETE FROM campanha.") + t);
        EstadoQuadro() = TEstadoQuadro{};
        // No picture is loaded, so the grid size is set by hand. At 30 pixels a square, the point
        // 60, 90 becomes square 2, 3.
        EstadoQuadro().vMapa[0][4] = 30;
        EstadoQuadro().vGrade = 30;
        GatilhosVTT::Abertas().clear();
        // Installs the board's object handler, which is a global; TearDown takes it out again.
        MapaVTT::SetObjetos(std::make_unique<AlcasVTT::TObjetosVTT>());
        dialogo = new TMensagem;
        dialogo->SetTela(QSize(1366, 768));
        Mensagem = dialogo;
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->resize(1366, 768);
        form->alerta = [this](const QString &t) { alertas << t; };
        // Stands in for the map, giving the board an area of 1000 by 1000 without any picture.
        form->Fundo()->setRect(0, 0, 1000, 1000);
        e = EditorVTT::Editor(*form);
        TSessao &s = Sessao();
        s.vID_CMP = QString::fromStdString(cmp);
        s.FormReady = true;
        s.vMontando = false;
        s.vVTTAberto = false;
        // Signs in as the master; tests that act as a player call como() again later.
        como(world->tMestre, world->mestre, 0);
    }
    // Loads and cache writes are awaited first so none ends on a destroyed form. The form goes
    // before the dialog, and the description reader is cleared because a test may have set it to a
    // local object.
    void TearDown() override
    {
        ESPERA_QUE(Imagens::Carregador().EmCurso() == 0 && CacheImagens().Gravando() == 0, 10000);
        form.reset();
        Mensagem = nullptr;
        delete dialogo;
        MapaVTT::SetObjetos(nullptr);
        Descricoes::DefinirAbridor(nullptr);
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = TSessao{};
        test::DesfazJogoNoServidor();
    }
    // A character id of 0 means the master. The two role flags are always set opposite to each
    // other, and the module is rebuilt at the end, after the session holds the new token.
    void como(const std::string &token, int64_t usuario, int64_t per)
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(token);
        s.vID_USU = QString::number(usuario);
        s.vID_PER = per ? QString::number(per) : QString();
        s.vMestre = per == 0;
        s.vPDJ = per != 0;
        s.CallingFormName = per ? QStringLiteral("FrmFichas") : QStringLiteral("FrmINI");
        Uteis::RecriaModulo();
    }
    // The campaign's scene document with these layer sections, read by this copy.
    void cena(const std::string &camadas)
    {
        // The layer text is appended after the slot's section, so it must bring its own section
        // headers and CRLF endings. Open=True here is only the stored flag; the session's
        // vVTTAberto stays false until a test sets it.
        const std::string doc = "[Geral]\r\nCena=Cena1\r\nOpen=True\r\nSeguranca=Marcador de Segurança\r\n\r\n"
                                "[Cena1]\r\nlink=/mapa.png\r\nWidth=1000\r\nHeigth=1000\r\nGrade=30\r\nNota=" +
                                std::string(200, 'x') + "\r\n\r\n" + camadas;
        world->server.sql("UPDATE campanha.campanha SET VTT = '" + doc + "' WHERE ID = " + cmp);
        ASSERT_TRUE(Uteis::LerVTT());
    }
    // The two players' tokens, so that "PDJ" reaches both.
    void jogadores()
    {
        // Each token carries its player's character id, which is what makes messages for "PDJ"
        // reach these two.
        for (const auto &[nome, per] : {std::pair{"Aria", p1}, std::pair{"Bran", p2}}) {
            TNovoToken n;
            n.Nome = QString::fromLatin1(nome);
            n.TPINI = QStringLiteral("PDJ_") + QString::fromStdString(per);
            n.ALI = QStringLiteral("PDJ");
            n.ID_PER = QString::fromStdString(per);
            n.GRD = QStringLiteral("G") + n.Nome;
            n.ESPACO = QStringLiteral("1,5");
            n.Ver = QStringLiteral("S");
            form->CriaToken(n);
        }
    }
    std::string vtt() const { return world->server.scalar("SELECT VTT FROM campanha.campanha WHERE ID = " + cmp); }
    // Matches a part of the command, so "|VTT|" counts every board message to that player while
    // "|VTT|FOG|1|" counts one kind.
    int enviados(const std::string &per, const std::string &parte) const
    {
        return std::stoi(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE DEST = 'PDJ' AND ID_DEST = " +
                                              per + " AND COMANDO LIKE '%" + parte + "%'"));
    }
    // Returns the cells of one row as text in column order, so a test can compare a whole row at
    // once.
    static QStringList linha(const TGradeCamada &g, int r)
    {
        QStringList l;
        for (int c = 0; c < g.Colunas(); ++c)
            l << g.Celula(r, c);
        return l;
    }
    // Tells whether the item exists, not whether it is seen: a hidden item still counts, so
    // visibility has to be checked apart.
    bool tem(const char *nome) const { return form->Itens().Acha(QString::fromLatin1(nome)) != nullptr; }
    static bool contem(const std::string &doc, const std::string &parte) { return doc.find(parte) != std::string::npos; }
};

// Builds one square per group name, placed every second column. The fields are id, width, height,
// x, y, rotation, group, shape, opens by itself and invisible, so the second of {"0", "1"} becomes
// "1=1|1,00|1,00|2,00|0,00|0|1|1|1|0|".
std::string nevoas(const QStringList &grupos)
{
    std::string s = "[FogCena1]\r\nQTD=" + std::to_string(grupos.size()) + "\r\n";
    for (int i = 0; i < grupos.size(); ++i)
        s += std::to_string(i) + "=" + std::to_string(i) + "|1,00|1,00|" + std::to_string(i * 2) + ",00|0,00|0|" +
             grupos[i].toStdString() + "|1|1|0|\r\n";
    return s + "\r\n";
}

}

TEST_F(EditorVTTTest, ANewFogAreaIsOneSquareInItsOwnGroupAndTheBoxesFollowTheEditingRules)
{
    cena("");
    e->BtnFogClick();
    EXPECT_TRUE(form->PENP->isVisibleTo(form.get()));
    EXPECT_EQ(e->LbTit->text(), QStringLiteral("Névoa de Batalha"));
    EXPECT_EQ(e->LbSlv->text(), QStringLiteral("Salvar Névoas"));

    e->BtnAddClick();
    // Mode 1 waits for a place on the board, and the panel hides meanwhile to leave it free;
    // AddObj below does what a click at 60, 90 would do.
    EXPECT_EQ(EstadoQuadro().vModo, 1);
    EXPECT_FALSE(form->PENP->isVisibleTo(form.get()));
    MapaVTT::AddObj(*form, 60, 90);
    // A reference to the global grid, so it shows later edits without being fetched again.
    const TGradeCamada &g = EstadoQuadro().GridNevoas;
    ASSERT_EQ(g.Linhas(), 1);
    // Positions are kept in squares, 60 / 30 = 2 and 90 / 30 = 3; the new area takes its own index
    // 0 as its group.
    EXPECT_EQ(linha(g, 0), (QStringList{"0", "1", "1", "2,00", "3,00", "0", "0", "1", "1", "0"}));
    EXPECT_EQ(e->Selecionada(), 0);
    // The boxes show pixels while the grid holds squares: a width of 1 appears as 30.
    EXPECT_EQ(e->EdtWdt->text(), QStringLiteral("30"));
    EXPECT_EQ(e->EdtX->text(), QStringLiteral("60"));
    EXPECT_EQ(e->EdtGrupo->text(), QStringLiteral("0"));
    EXPECT_TRUE(e->ChkAbreAuto->isChecked());
    EXPECT_FALSE(e->ChkFogVz->isChecked());
    EXPECT_TRUE(form->PENP->isVisibleTo(form.get()));
    EXPECT_TRUE(tem("Nev0"));
    ASSERT_EQ(EstadoQuadro().vNevoas.size(), 1);
    EXPECT_EQ(EstadoQuadro().vNevoas[0][1], 60);

    // Rotation wraps at a full turn, 725 - 2 * 360 = 5, and text becomes 0. A width that is no
    // number becomes one square, and 45 pixels become 45 / 30 = 1,50. The group is free text.
    const struct {
        QLineEdit *caixa;
        const char *texto;
        int coluna;
        const char *celula;
    } casos[] = {{e->EdtRot, "725", ColNevoa::Rotacao, "5"},
                 {e->EdtRot, "abc", ColNevoa::Rotacao, "0"},
                 {e->EdtWdt, "abc", ColNevoa::Largura, "1,00"},
                 {e->EdtWdt, "45", ColNevoa::Largura, "1,50"},
                 {e->EdtGrupo, "porta", ColNevoa::Grupo, "porta"}};
    for (const auto &c : casos) {
        c.caixa->setText(QString::fromLatin1(c.texto));
        // One handler serves every box, whichever was changed.
        e->EdtWdtChange();
        EXPECT_EQ(g.Celula(0, c.coluna), QString::fromLatin1(c.celula)) << c.texto;
    }
    // The box itself is corrected too, so the "abc" typed earlier does not stay on screen.
    EXPECT_EQ(e->EdtRot->text(), QStringLiteral("0"));

    // The rounded shape, then "Quadro Invisível" forcing the rectangle back.
    e->pRetanguloClick(2);
    EXPECT_EQ(g.Celula(0, ColNevoa::Forma), QStringLiteral("2"));
    e->ChkFogVz->setChecked(true);
    EXPECT_EQ(g.Celula(0, ColNevoa::Forma), QStringLiteral("1"));
    EXPECT_EQ(g.Celula(0, ColNevoa::Invisivel), QStringLiteral("1"));
    EXPECT_EQ(e->MarcaForma->property("Tag").toInt(), 1);

    // Nothing selected.
    alertas.clear();
    // A row of -1 means that nothing is selected; both the change handler and the cell click must
    // answer with the message and not touch the grid.
    EstadoQuadro().vLinha = -1;
    e->EdtWdtChange();
    e->GridNevoasCellClick(-1);
    EXPECT_EQ(alertas, (QStringList{"Adicione uma Névoa", "Adicione uma Névoa"}));
    // The document changes only on save.
    EXPECT_FALSE(contem(vtt(), "FogCena1"));
}

TEST_F(EditorVTTTest, SavingFogErasesTheUncoveredFogAndTellsThePlayersOnlyWhileTheSceneIsOpen)
{
    // Under [FOpenCena1] each key is a character id and its value lists the areas already
    // uncovered for that player.
    cena("[FOpenCena1]\r\n" + p1 + "=0\r\n" + p2 + "=0\r\n\r\n");
    jogadores();
    e->BtnFogClick();
    e->BtnAddClick();
    MapaVTT::AddObj(*form, 60, 90);

    Sessao().vVTTAberto = true;
    e->BtnSalvarClick();
    const std::string doc = vtt();
    EXPECT_TRUE(contem(doc, "0=0|1,00|1,00|2,00|3,00|0|0|1|1|0|")) << doc;
    // The whole section is gone, so after a save every area is covered again for both players.
    EXPECT_FALSE(contem(doc, "FOpenCena1")) << doc;
    EXPECT_EQ(enviados(p1, "|VTT|NEVOAS|"), 1);
    EXPECT_EQ(enviados(p2, "|VTT|NEVOAS|"), 1);
    EXPECT_EQ(alertas.value(alertas.size() - 1), QStringLiteral("As Névoas foram enviadas para os jogadores"));

    world->server.sql("DELETE FROM campanha.callback");
    // Only the session flag changes and the document still says Open=True, which shows that the
    // session decides whether the players are told.
    Sessao().vVTTAberto = false;
    e->BtnSalvarClick();
    EXPECT_EQ(enviados(p1, "|VTT|"), 0);
    EXPECT_EQ(alertas.value(alertas.size() - 1),
              QStringLiteral("As Névoas foram Salvas\n* As Névoas não são visíveis ao Mestre\n"
                             "* As Névoas são abertas automaticamente à colisão com o Token\n"
                             "* As Névoas são abertas de forma independente por jogador"));
}

// A layer the server does not take is said, with why, whichever layer it is; the players
// hear nothing of it.
TEST_F(EditorVTTTest, ALayerTheServerDoesNotTakeIsSaidNeverSilent)
{
    cena("");
    jogadores();
    // The scene is open on purpose: with it closed, silence towards the players would prove
    // nothing about the failed save.
    Sessao().vVTTAberto = true;
    // Each layer has its own opening button and its own wording, but they share one save button,
    // which must act on the layer last opened.
    const struct {
        void (TEditorVTT::*abre)();
        const char *aviso;
    } camadas[] = {{&TEditorVTT::BtnFogClick, "As Névoas NÃO foram salvas: "},
                   {&TEditorVTT::BtnEventosClick, "Os Eventos NÃO foram salvos: "},
                   {&TEditorVTT::BtnParedeClick, "As Paredes NÃO foram salvas: "},
                   {&TEditorVTT::BtnImagensClick, "As Imagens NÃO foram salvas: "}};
    for (const auto &c : camadas) {
        (e->*c.abre)();
        alertas.clear();
        // Without a campaign id in the session there is no record to write to, so the save fails
        // before storing anything. The id is put back before the next layer is opened.
        Sessao().vID_CMP.clear();
        e->BtnSalvarClick();
        Sessao().vID_CMP = QString::fromStdString(cmp);
        EXPECT_EQ(alertas, QStringList{QString::fromUtf8(c.aviso) + "nenhum registro aberto; nada foi gravado"});
    }
    EXPECT_EQ(enviados(p1, "|VTT|"), 0);
}

TEST_F(EditorVTTTest, RemovingFogAsksWhileOpenRenumbersWhileClosedAndLimparNeedsItsBox)
{
    // Areas 0 and 3 share the group "0", while 1 and 2 each have their own number as group; the
    // renumbering treats the two kinds differently.
    cena(nevoas({"0", "1", "2", "0"}));
    jogadores();
    e->BtnFogClick();
    ASSERT_EQ(EstadoQuadro().GridNevoas.Linhas(), 4);
    const std::string antes = vtt();

    // Open: the area can only be opened to everybody, and only on the boards.
    Sessao().vVTTAberto = true;
    e->GridNevoasCellClick(1);
    // While the scene is open the row stays and a question is asked instead.
    e->BtnDelClick();
    EXPECT_EQ(EstadoQuadro().GridNevoas.Linhas(), 4);
    ASSERT_TRUE(dialogo->vExibindo);
    EXPECT_TRUE(dialogo->TextoAtual().contains(QStringLiteral("torná-la aberta"))) << dialogo->TextoAtual().toStdString();
    // Confirming sends the opening to each player and takes the frame off the master's board, but
    // leaves the stored document as it was.
    dialogo->Btn01Click();
    EXPECT_EQ(enviados(p1, "|VTT|FOG|1|"), 1);
    EXPECT_EQ(enviados(p2, "|VTT|FOG|1|"), 1);
    EXPECT_FALSE(tem("Nev1"));
    EXPECT_EQ(vtt(), antes);

    // Closed: removed, the following areas renumbered; a shared group stays.
    Sessao().vVTTAberto = false;
    // The layer is opened again because the frame of area 1 was taken off the board above, while
    // its row is still in the grid.
    e->BtnFogClick();
    e->GridNevoasCellClick(1);
    e->BtnDelClick();
    const TGradeCamada &g = EstadoQuadro().GridNevoas;
    ASSERT_EQ(g.Linhas(), 3);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(g.Celula(r, ColNevoa::ID), QString::number(r));
    // This is the former area 2. Its group was its own number, so it follows the id from 2 to 1,
    // whereas the former area 3 keeps "0", which names a group shared with area 0.
    EXPECT_EQ(g.Celula(1, ColNevoa::Grupo), QStringLiteral("1"));
    EXPECT_EQ(g.Celula(2, ColNevoa::Grupo), QStringLiteral("0"));
    EXPECT_TRUE(tem("Nev2"));
    // Three areas are left, so the frame with the old highest number must not remain on the board.
    EXPECT_FALSE(tem("Nev3"));
    auto *rotulo = dynamic_cast<QGraphicsTextItem *>(form->Itens().Acha(QStringLiteral("LBFog1")));
    ASSERT_NE(rotulo, nullptr);
    EXPECT_EQ(rotulo->toPlainText(), QStringLiteral("ID: 1\nGrupo: 1"));
    EXPECT_EQ(e->Selecionada(), -1);
    // A removal stays in the grid until it is saved, unlike the clearing below, which writes the
    // document at once.
    EXPECT_EQ(vtt(), antes);

    // Without its confirmation box checked, the button changes neither the grid nor the document.
    e->BtnDelPENPClick();
    EXPECT_EQ(g.Linhas(), 3);
    EXPECT_EQ(vtt(), antes);
    e->ChkDelPENP->setChecked(true);
    e->BtnDelPENPClick();
    EXPECT_EQ(g.Linhas(), 0);
    EXPECT_FALSE(tem("Nev0"));
    EXPECT_FALSE(contem(vtt(), "0=0|1,00")) << vtt();
    EXPECT_EQ(alertas.value(alertas.size() - 1), QStringLiteral("As Névoas foram Limpas"));
}

TEST_F(EditorVTTTest, EachPlayersFogIsBuiltFromHisOwnKeyAndAGroupOpensTogetherForHimAlone)
{
    QStringList grupos;
    // Thirteen areas are needed so that number 11 exists, next to number 1.
    for (int i = 0; i < 13; ++i)
        grupos << QString::number(i);
    // Groups "30" and "3" tell a whole comparison from one by prefix: opening group "3" must reach
    // areas 4 and 6 but not area 3.
    grupos[3] = QStringLiteral("30");
    grupos[4] = grupos[6] = QStringLiteral("3");
    std::string fog = nevoas(grupos);
    // Area 2's width is no number: it builds nothing.
    const std::string bom = "2=2|1,00|";
    fog.replace(fog.find(bom), bom.size(), "2=2|abc|");
    // Player one has area 1 uncovered and player two area 11; a search for "1" inside the text
    // "11" would wrongly uncover area 1 for the second player.
    cena(fog + "[FOpenCena1]\r\n" + p1 + "=1\r\n" + p2 + "=11\r\n\r\n");

    como(world->tJog1, world->jog1, world->per1);
    TQuadroJogadorVTT jogador(*form);
    jogador.GetNevoas();
    // Uncovered and invalid areas keep their rows, so ids still match the document; only their
    // frames are left out.
    EXPECT_EQ(EstadoQuadro().GridNevoas.Linhas(), 13);
    EXPECT_TRUE(tem("Nev0"));
    EXPECT_FALSE(tem("Nev1"));
    EXPECT_TRUE(tem("Nev11"));
    EXPECT_FALSE(tem("Nev2"));
    // The -1 marks an area with no frame on the board.
    EXPECT_EQ(EstadoQuadro().vNevoas[2][0], -1);
    // An invisible frame shows no black on his board; its area still opens.
    EstadoQuadro().GridNevoas.SetCelula(5, ColNevoa::Invisivel, QStringLiteral("1"));
    // Rebuilds area 5 alone, so the changed cell takes effect without reading the document again.
    MapaVTT::MontaNevoa(*form, 5);
    auto *invisivel = dynamic_cast<QAbstractGraphicsShapeItem *>(form->Itens().Acha(QStringLiteral("Nev5")));
    ASSERT_NE(invisivel, nullptr);
    EXPECT_EQ(invisivel->brush().style(), Qt::NoBrush);
    EXPECT_EQ(invisivel->pen().style(), Qt::NoPen);

    // His token reaches area 4: area 6 opens with it, on his key alone.
    EstadoQuadro().vMoveToken = true;
    form->Entrada().vTokenSel = 0;
    GatilhosVTT::OpenNevoa(*form, 4);
    EXPECT_FALSE(form->Itens().Acha(QStringLiteral("Nev4"))->isVisible());
    EXPECT_FALSE(form->Itens().Acha(QStringLiteral("Nev6"))->isVisible());
    EXPECT_TRUE(form->Itens().Acha(QStringLiteral("Nev5"))->isVisible());
    const std::string doc = vtt();
    // Area 1 was already there and 4 and 6 are added. Had area 3 been taken for group "3", the
    // list would have read 1,3,4,6.
    EXPECT_TRUE(contem(doc, p1 + "=1,4,6")) << doc;
    EXPECT_TRUE(contem(doc, p2 + "=11")) << doc;

    EstadoQuadro().vMoveToken = false;
    como(world->tJog2, world->jog2, world->per2);
    // The same board object now reads the other player's key, so the areas opened by player one
    // are covered again and only 11 is missing.
    jogador.GetNevoas();
    EXPECT_TRUE(tem("Nev1"));
    EXPECT_TRUE(tem("Nev4"));
    EXPECT_TRUE(tem("Nev6"));
    EXPECT_FALSE(tem("Nev11"));
}

TEST_F(EditorVTTTest, ARemovedWallIsSavedRenumberedAndRebuiltOnThePlayersBoards)
{
    // Wall rows are shorter than fog rows: seven cells, with no group and no opening flags. The
    // last value tells the walls apart here, since only the third one has 2.
    cena("[ParedesCena1]\r\nQTD=3\r\n0=0|1,00|1,00|0,00|0,00|0|1|\r\n1=1|1,00|1,00|2,00|0,00|0|1|\r\n"
         "2=2|1,00|1,00|4,00|0,00|0|2|\r\n\r\n");
    jogadores();
    e->BtnParedeClick();
    EXPECT_EQ(e->LbTit->text(), QStringLiteral("Paredes"));
    EXPECT_TRUE(tem("Prd2"));
    e->GridParedesCellClick(1);
    // The scene is closed, so the wall goes at once without a question.
    e->BtnDelClick();
    // The former wall 2 moved up: its id is now 1, while its position 4,00 and its last value are
    // kept.
    EXPECT_EQ(linha(EstadoQuadro().GridParedes, 1), (QStringList{"1", "1,00", "1,00", "4,00", "0,00", "0", "2"}));
    EXPECT_FALSE(tem("Prd2"));
    // The removal leaves nothing selected, so a change in the boxes must not reach the wall that
    // took the freed place.
    e->EdtWdtChange();
    EXPECT_EQ(alertas.value(alertas.size() - 1), QStringLiteral("Adicione uma Parede"));

    Sessao().vVTTAberto = true;
    e->BtnSalvarClick();
    const std::string doc = vtt();
    EXPECT_TRUE(contem(doc, "[ParedesCena1]\r\nQTD=2\r\n0=0|1,00|1,00|0,00|0,00|0|1|\r\n1=1|1,00|1,00|4,00|0,00|0|2|"))
        << doc;
    EXPECT_EQ(enviados(p1, "|VTT|PAREDES|"), 1);
    EXPECT_EQ(enviados(p2, "|VTT|PAREDES|"), 1);
    EXPECT_EQ(alertas.value(alertas.size() - 1), QStringLiteral("As paredes foram atualizadas para os jogadores"));

    // The players' boards leave the editor's: theirs reads the document again.
    e->BtnFechaClick();
    EXPECT_FALSE(tem("Prd0"));
    como(world->tJog1, world->jog1, world->per1);
    TQuadroJogadorVTT(*form).GetParedes();
    EXPECT_TRUE(tem("Prd0"));
    EXPECT_TRUE(tem("Prd1"));
    EXPECT_FALSE(tem("Prd2"));

    // Cleared by the master while the scene is open: the players are told again.
    como(world->tMestre, world->mestre, 0);
    // Emptied so that the single message counted below can only come from the clearing.
    world->server.sql("DELETE FROM campanha.callback");
    e->BtnParedeClick();
    e->ChkDelPENP->setChecked(true);
    e->BtnDelPENPClick();
    EXPECT_EQ(EstadoQuadro().GridParedes.Linhas(), 0);
    EXPECT_FALSE(contem(vtt(), "0=0|1,00|1,00|0,00")) << vtt();
    EXPECT_EQ(enviados(p2, "|VTT|PAREDES|"), 1);
    EXPECT_EQ(alertas.value(alertas.size() - 1), QStringLiteral("As paredes foram Limpas e atualizadas para os jogadores"));
}

TEST_F(EditorVTTTest, ImagesAreNamedOnSaveHiddenWhereInvisibleAndFetchedOnlyOverTheWebInTheBackground)
{
    // A picture server that never answers.
    QTcpServer lento;
    ASSERT_TRUE(lento.listen(QHostAddress::LocalHost));
    QList<QTcpSocket *> presos;
    QObject::connect(&lento, &QTcpServer::newConnection, [&] {
        while (QTcpSocket *s = lento.nextPendingConnection())
            presos << s;
    });
    // The time limit is global, so it is kept and put back at the end; 300 ms lets the hanging
    // request give up soon.
    const int tempo = Imagens::Limites().tempoMs;
    Imagens::Limites().tempoMs = 300;
    const std::string bau = "http://127.0.0.1:" + std::to_string(lento.serverPort()) + "/objetos/bau.png";
    // Three rows, one for each case: a named picture with a file address, marked not visible; a
    // visible one with neither name nor address; and an unnamed one turned by 90 with a web
    // address.
    cena("[ImagensCena1]\r\nQTD=3\r\n0=Mesa|1,00|1,00|0,00|0,00|0|0|file:///etc/hostname|\r\n1=|1,00|1,00|1,00|1,00|0|1||\r\n"
         "2=|2,00|2,00|2,00|2,00|90|1|" + bau + "|\r\n\r\n");
    jogadores();
    // Counts are compared with this starting value, so fetches already under way do not disturb
    // them.
    const int antes = Imagens::Carregador().EmCurso();
    e->BtnImagensClick();
    EXPECT_EQ(e->LbTit->text(), QStringLiteral("Ativos"));
    ASSERT_EQ(EstadoQuadro().GridImg.Linhas(), 3);
    QGraphicsItem *mesa = form->Itens().Acha(QStringLiteral("Img0"));
    ASSERT_NE(mesa, nullptr);
    EXPECT_FALSE(mesa->isVisible());
    // data(2) is true while the item shows the placeholder instead of a picture; here it stays so
    // because the file address is not loaded.
    EXPECT_TRUE(mesa->data(2).toBool());
    // Only the web address is being fetched; the board is back meanwhile, with the
    // placeholder where the picture will go.
    EXPECT_EQ(Imagens::Carregador().EmCurso(), antes + 1);
    EXPECT_TRUE(form->Itens().Acha(QStringLiteral("Img2"))->data(2).toBool());
    EXPECT_EQ(form->Itens().Acha(QStringLiteral("Img2"))->rotation(), 90);

    Sessao().vVTTAberto = true;
    // With no row selected the message carries -1 in place of a picture's number.
    EstadoQuadro().vLinha = -1;
    e->BtnSalvarClick();
    const std::string doc = vtt();
    // An unnamed picture gets its name on save: "Imagem" and the index if it has no address, or
    // the index and the file's base name if it has one, so row 2 becomes "2 bau". A name already
    // given, such as Mesa, stays.
    EXPECT_TRUE(contem(doc, "1=Imagem 1|")) << doc;
    EXPECT_TRUE(contem(doc, "2=2 bau|")) << doc;
    EXPECT_TRUE(contem(doc, "0=Mesa|")) << doc;
    EXPECT_EQ(enviados(p1, "|VTT|ASSETS|-1|"), 1);
    EXPECT_EQ(alertas.value(alertas.size() - 1), QStringLiteral("A imagem marcada foi atualizada para os jogadores"));

    // A player's board: the hidden picture stays hidden there too.
    como(world->tJog1, world->jog1, world->per1);
    TQuadroJogadorVTT(*form).GetImagens();
    EXPECT_FALSE(form->Itens().Acha(QStringLiteral("Img0"))->isVisible());
    EXPECT_TRUE(form->Itens().Acha(QStringLiteral("Img1"))->isVisible());
    // Waits for the hanging fetches to time out; only then may the limit be restored and the held
    // sockets deleted.
    ESPERA_QUE(Imagens::Carregador().EmCurso() == antes, 10000);
    Imagens::Limites().tempoMs = tempo;
    qDeleteAll(presos);
}

TEST_F(EditorVTTTest, ThePanelsButtonsHelpSidesAndClosing)
{
    TLeituras leituras;
    Descricoes::DefinirAbridor(&leituras);
    cena(nevoas({"0"}) + "[ParedesCena1]\r\nQTD=1\r\n0=0|1,00|1,00|0,00|0,00|0|1|\r\n\r\n[ImagensCena1]\r\nQTD=1\r\n"
                         "0=Mesa|1,00|1,00|0,00|0,00|0|1||\r\n\r\n");
    // Pictures and walls ask for a description without id or name, while the fog asks for entry
    // 208 by name, so the help button follows the layer that is open.
    e->BtnImagensClick();
    e->BtnInfoClick();
    e->BtnParedeClick();
    e->BtnInfoClick();
    e->BtnFogClick();
    e->BtnInfoClick();
    EXPECT_EQ(leituras.lidas, (QStringList{"||12", "||12", "208|Névoas de Batalha (Fog)|12"}));

    // Either side of the board.
    EXPECT_EQ(form->PENP->x(), 1);
    e->BtnMovClick();
    EXPECT_EQ(form->PENP->x() + form->PENP->width(), form->width() - 1);
    e->BtnMovClick();
    EXPECT_EQ(form->PENP->x(), 1);

    // Closing takes the fog and walls off the master's board; the pictures stay.
    e->GetParedes();
    ASSERT_TRUE(tem("Nev0") && tem("Prd0") && tem("Img0"));
    e->BtnFechaClick();
    EXPECT_FALSE(form->PENP->isVisibleTo(form.get()));
    EXPECT_FALSE(tem("Nev0"));
    EXPECT_FALSE(tem("Prd0"));
    EXPECT_TRUE(tem("Img0"));

    // The link box stores the address in the selected picture's row (what the picker's
    // choice does); a "file:" address stays the placeholder and is never fetched.
    const int emCurso = Imagens::Carregador().EmCurso();
    e->BtnImagensClick();
    e->GridImgCellClick(0);
    // Setting the text is enough to store it in the selected row, so GridImgCellClick has to come
    // first.
    e->EdtImgUrl->setText(QStringLiteral("file:///etc/passwd"));
    EXPECT_EQ(EstadoQuadro().GridImg.Celula(0, ColImagem::Dados), QStringLiteral("file:///etc/passwd"));
    EXPECT_TRUE(form->Itens().Acha(QStringLiteral("Img0"))->data(2).toBool());
    EXPECT_EQ(Imagens::Carregador().EmCurso(), emCurso);
    // The online picker opens on objects, for the board.
    e->BtnUrlImgClick();
    ASSERT_NE(FrmTokens, nullptr);
    EXPECT_EQ(FrmTokens->Modo(), BuscaTokens::kAssets);
    EXPECT_TRUE(Sessao().CallingFormName.contains(QStringLiteral("FrmVTT")));
    // The picker is a global window, so it is destroyed here and not left for the next test.
    BuscaTokensUi::Destruir();
}

TEST_F(EditorVTTTest, APlayersForgedRefreshesAndLayerWritesAreRefused)
{
    cena(nevoas({"0", "1"}));
    // Player one's board, his channel polling as his copy does.
    como(world->tJog1, world->jog1, world->per1);
    // The board, the delivery object and the campaign text are captured by reference in the hooks
    // below, so they are declared before canal and outlive it.
    TQuadroJogadorVTT jogador(*form);
    jogador.GetNevoas();
    ASSERT_TRUE(tem("Nev0"));
    Canal::TEntrega entrega;
    TVizinhosCanalJogador v;
    // Reads the queue addressed to player one, so a message queued for him reaches the board only
    // when Retorno() polls.
    v.Buscar = [&] {
        return entrega.Buscar(*Canal::Sink(), QStringLiteral("PDJ"), QString::fromStdString(cmp), QString::fromStdString(p1));
    };
    v.Quadro = [&]() -> IQuadroJogador * { return &jogador; };
    v.VTTAberto = [] { return true; };
    TCanalJogador canal(std::move(v));
    // The master's document changes meanwhile: a refresh would show it.
    world->as(world->tMestre)->ok("AlterarDocumento", {"VTT", cmp, {"G", "FogCena1", "QTD", "0"}});

    for (const char *forjado : {"|VTT|NEVOAS|", "|VTT|FOG|0|", "|VTT|PAREDES|", "|VTT|ASSETS|-1|"}) {
        // The server accepts the message from player two, hence ok(); the refusal is expected on
        // the receiving side, where the board must stay as it is.
        world->as(world->tJog2)->ok("CallBack", {"E", "PDJ", cmp, p1, forjado});
        canal.Retorno();
        EXPECT_TRUE(tem("Nev0")) << forjado;
        EXPECT_EQ(EstadoQuadro().GridNevoas.Linhas(), 2) << forjado;
    }
    // The same fog command, now sent by the master, does open area 0, which shows that the sender
    // made the difference and not the command or the polling.
    world->as(world->tMestre)->ok("CallBack", {"E", "PDJ", cmp, p1, "|VTT|FOG|0|"});
    canal.Retorno();
    EXPECT_FALSE(tem("Nev0"));
    EXPECT_TRUE(tem("Nev1"));

    for (const char *secao : {"FogCena1", "ParedesCena1", "ImagensCena1"}) {
        // Layer sections are refused by the server itself: call() is used in place of ok() because
        // a 403 is the expected answer.
        const auto r = world->as(world->tJog1)->call("AlterarDocumento", {"VTT", cmp, {"G", secao, "QTD", "0"}});
        EXPECT_EQ(r.status, 403) << secao;
    }
}

// A tool, not a test: the fog editor over a fixture scene on the master's board and the
// same scene on a player's board, at 1366x768 in both themes, into $TAVRO_CAPTURAS.
TEST_F(EditorVTTTest, DISABLED_Captura)
{
    const QString saida = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (saida.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    // One area for each look: plain, rounded, turned by 15, and invisible without opening by
    // itself. Areas 1 and 2 share group 1.
    const std::string fog = "[FogCena1]\r\nQTD=4\r\n0=0|3,00|2,00|12,00|4,00|0|0|1|1|0|\r\n"
                            "1=1|4,00|3,00|16,00|8,00|0|1|2|1|0|\r\n2=2|2,00|6,00|22,00|4,00|15|1|1|1|0|\r\n"
                            "3=3|5,00|2,00|12,00|14,00|0|3|1|0|1|\r\n\r\n";
    // Area 0 is listed as uncovered for player one, so it is absent from his picture but present
    // in the master's.
    cena(fog + "[ParedesCena1]\r\nQTD=1\r\n0=0|0,50|6,00|12,00|2,00|0|1|\r\n\r\n[FOpenCena1]\r\n" + p1 + "=0\r\n\r\n");
    form->Fundo()->setBrush(QColor(120, 150, 110));
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        como(world->tMestre, world->mestre, 0);
        Aparencia::Tema(form.get());
        form->show();
        // Waits until the loader has passed its last stage or failed, since the editor is opened
        // over the finished board.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form->Estagio() > CarregaCena::UltimoEstagio || form->Falhou(); }, 5000));
        form->PAguarde->hide();
        form->resize(1366, 768);
        Uteis::LerVTT();
        Sessao().FormReady = true;
        e->BtnFogClick();
        e->GridNevoasCellClick(2);
        // Runs the event loop for a moment so the selection and the panel are painted before the
        // grab.
        QTest::qWait(200);
        EXPECT_TRUE(form->grab().save(saida + QStringLiteral("/editor-nevoas-tema%1.png").arg(tema)));
        e->BtnMovClick();
        QTest::qWait(100);
        EXPECT_TRUE(form->grab().save(saida + QStringLiteral("/editor-nevoas-direita-tema%1.png").arg(tema)));
        // Moves the panel back to the left, so the next theme's first picture starts from the same
        // side.
        e->BtnMovClick();
        e->BtnFechaClick();
        // Closing took the master's fog off the board; it is now built again as player one sees
        // it. The next round of the loop signs the master in again.
        como(world->tJog1, world->jog1, world->per1);
        TQuadroJogadorVTT(*form).GetNevoas();
        QTest::qWait(100);
        EXPECT_TRUE(form->grab().save(saida + QStringLiteral("/jogador-nevoas-tema%1.png").arg(tema)));
    }
}

// The board form offscreen against a real tavro-server, with the other tabletop parts
// faked: the loader's stages and texts, manual assembly, the player's own token and his
// presence, the master's combatants, the template scene, a failing stage, the image
// check, the top bar, the side panels and the player list.
#include "CopiaBancoRegras.h"
#include "FakePecas.h"
#include "JogoServidor.h"

#include "Consulta.h"
#include "FrmVTT.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGraphicsView>
#include <QMouseEvent>
#include <QKeyEvent>
#include <QTest>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QElapsedTimer>
#include "LuzVTT.h"
#include "PainelLuzVTT.h"
#include "Vizinhos.h"
#include <gtest/gtest.h>

namespace {

// The world is static and shared by the tests, so SetUp empties the campaign's scene, messages and
// tokens, and builds a fresh form with fake parts for each test.
class FrmVTTTest : public test::WorldSuite<FrmVTTTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    // A borrowed pointer to the fakes owned by the form. It is valid until the form is replaced or
    // reset, and novoForm() renews it.
    TFakePecas *pecas = nullptr;
    std::unique_ptr<TFrmVTT> form;
    // Collects the texts that the form would show as alerts, so a test can read them and no dialog
    // blocks the run.
    QStringList alertas;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        Uteis::LimpaCacheLookup();
        TSessao &s = Sessao();
        // The path ends with a slash because file names are appended to it directly.
        s.vPasta = pasta.path() + QLatin1Char('/');
        s.vID_CMP = QString::number(world->cmp);
        // With no scene stored, the master's load falls back to the template. Tests that need a
        // scene write their own afterwards.
        world->server.sql("UPDATE campanha.campanha SET VTT = NULL WHERE ID = " + world->s(world->cmp));
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.tokens");
        // The sources hold lambdas that may capture a test's local variables, so they are emptied
        // before the form can call them.
        TabuleiroUi::Fontes() = TFontesVTT{};
        EstadoQuadro() = TEstadoQuadro{};
        novoForm();
    }
    void TearDown() override
    {
        // The form goes first, while the sources and the board state that it uses still exist.
        form.reset();
        TabuleiroUi::Fontes() = TFontesVTT{};
        EstadoQuadro() = TEstadoQuadro{};
        test::DesfazJogoNoServidor();
    }
    void novoForm()
    {
        auto p = std::make_unique<TFakePecas>();
        // The address has to be taken before the move, since the unique_ptr is empty once the form
        // owns the fakes.
        pecas = p.get();
        form = std::make_unique<TFrmVTT>(std::move(p));
        form->alerta = [this](const QString &t) { alertas << t; };
    }
    static void comoMestre()
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vMestre = true;
        s.vPDJ = false;
        // Only the fields set here change. What SetUp prepared, such as the campaign and the
        // folder, stays as it was.
        s.CallingFormName = QStringLiteral("FrmINI");
    }
    static void comoJogador()
    {
        test::JogadorUmNaFicha(*world);
        // The presence message joins these two names as "Aria(Jogador Um)", and a test compares
        // that text exactly.
        Sessao().vNomePer = QStringLiteral("Aria");
        Sessao().vUsuario = QStringLiteral("Jogador Um");
    }
    // Shows the form and runs the loader tick by tick; the status text after each tick.
    QStringList carrega()
    {
        form->show();
        // The text before the first tick is kept too, so a full load gives one more entry than it
        // has ticks: 15 texts for 14 ticks.
        QStringList textos{form->lblStatus->text()};
        // The cap of 40 ticks turns a stage that never advances into a failed assertion, where an
        // unbounded loop would hang the run. A failed stage ends it as well.
        for (int guarda = 0; guarda < 40 && form->Estagio() <= CarregaCena::UltimoEstagio && !form->Falhou(); ++guarda) {
            form->TShowTimer();
            // The token stage hands its work to a second timer. No event loop runs here, so that
            // timer is also ticked by hand before the next stage.
            tokensCarregados();
            textos << form->lblStatus->text();
        }
        return textos;
    }
    // The token timer's ticks until the load ends.
    void tokensCarregados()
    {
        // Bounded for the same reason as the loader's loop. With no token load running it does
        // nothing, so it can be called after every stage.
        for (int guarda = 0; guarda < 10000 && TokensQuadro::Carregando(); ++guarda)
            TokensQuadro::TTokensTimer(*form);
    }
    static std::string vtt(int64_t cmp)
    {
        // ifnull makes a campaign without a scene read as an empty string, so tests can compare
        // with "".
        return world->server.scalar("SELECT ifnull(VTT, '') FROM campanha.campanha WHERE ID = " + world->s(cmp));
    }
    static int enviados(const std::string &dest, const std::string &idDest, const std::string &parte)
    {
        // The text is matched anywhere in the command, so a caller may pass just a fragment such
        // as "ESAL" or a whole message.
        return std::stoi(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE DEST = '" + dest +
                                              "' AND ID_DEST = " + idDest + " AND COMANDO LIKE '%" + parte + "%'"));
    }
};

TEST_F(FrmVTTTest, TheMasterWithoutASceneLoadsTheTemplateThroughEveryStageAndGetsHisCombatantsTokens)
{
    comoMestre();
    // The other campaign has its own scene with an address that is easy to recognise. Reading or
    // saving under the wrong campaign would show it or change it.
    const std::string alheio = "[Geral]\r\nCena=Cena2\r\n\r\n[Cena2]\r\nlink=https://exemplo.org/alheia.png\r\n";
    world->server.sql("UPDATE campanha.campanha SET VTT = '" + alheio + "' WHERE ID = " + world->s(world->otherCmp));
    const QString criatura = QStringLiteral("18");
    QVector<CarregaCena::TCombatente> linhas;
    // The tracker's label has a note in brackets, while the token is expected to be called just
    // "Aria". A player's key comes from the character's ID.
    linhas.append({QStringLiteral("Aria (Elfa)"), QStringLiteral("10/12"), QString(), QStringLiteral("PDJ"),
                   QString::number(world->per1), QString(), QString(), QStringLiteral("1"), QStringLiteral("S")});
    // The third field is the number within a group: with entry 4 it makes the key PDM_4_3, and it
    // also becomes the name shown on the token.
    linhas.append({QStringLiteral("Orc (chefe)"), QStringLiteral("8/8"), QStringLiteral("3"), QStringLiteral("PDM"),
                   QStringLiteral("4"), QString(), QString(), QStringLiteral("2"), QStringLiteral("S")});
    // Without a group number the key is just MON_5. The creature number 18 leads to the rules row
    // that gives its space and flying speed.
    linhas.append({QStringLiteral("Grifo"), QStringLiteral("30/30"), QString(), QStringLiteral("MON"),
                   QStringLiteral("5"), criatura, QString(), QStringLiteral("3"), QStringLiteral("S")});
    // The creature field begins with a digit but is no whole number, so it must not reach the
    // query. The "N" checks that a hidden combatant stays hidden.
    linhas.append({QStringLiteral("Intruso"), QStringLiteral("1/1"), QString(), QStringLiteral("MON"),
                   QStringLiteral("6"), QStringLiteral("3 or 1=1"), QString(), QStringLiteral("4"), QStringLiteral("N")});
    // The rows are copied into the lambda, so the source does not depend on this local variable.
    TabuleiroUi::Fontes().Combatentes = [linhas] { return linhas; };
    TabuleiroUi::Fontes().RotuloINI = [] { return QStringLiteral("Rodada 2"); };
    int retornos = 0;
    // Captures a local by reference. TearDown empties the sources before another test's form could
    // call it.
    TabuleiroUi::Fontes().RetornosINI = [&](int i) { retornos = i; };

    const QStringList textos = carrega();
    ASSERT_FALSE(form->Falhou()) << form->lblStatus->text().toStdString();
    // Checks order and wording together. The last text appears twice because the final tick
    // finishes the load without setting a new one.
    EXPECT_EQ(textos, QStringList({"Preparando o Formulário", "Lendo o Cenário", "Montando o Cenário",
                                   "Criando os Tokens", "Montando os Textos", "Atualizando Informações dos Jogadores",
                                   "Atualizando Informações PDJs", "Montando as Névoas de Batalha",
                                   "Montando Pontos de Luz", "Posicionando as Imagens", "Montando as Paredes",
                                   "Montando os Eventos", "Redimensionando o Formulário",
                                   "Ordenando Todos os Elementos", "Ordenando Todos os Elementos"}));
    EXPECT_EQ(form->Estagio(), CarregaCena::Pronto);
    EXPECT_FALSE(form->PAguarde->isVisible());
    EXPECT_TRUE(form->PBotoes->isEnabled());
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_TRUE(form->Carregado());
    EXPECT_EQ(retornos, 500);
    EXPECT_EQ(form->LbTop06->text(), QStringLiteral("Rodada 2"));
    // A master gets no fog, lights or walls from the loader; the scene was closed, so he
    // lands in the configuration.
    EXPECT_FALSE(pecas->chamadas.contains(QStringLiteral("GetNevoas")));
    EXPECT_FALSE(pecas->chamadas.contains(QStringLiteral("GetParedes")));
    EXPECT_TRUE(pecas->chamadas.contains(QStringLiteral("BtnConfigClick")));
    EXPECT_TRUE(pecas->chamadas.contains(QStringLiteral("GetMap:Cena1")));

    // The template, saved under this campaign alone; the other campaign's scene untouched.
    const QString guardado = QString::fromStdString(vtt(world->cmp));
    EXPECT_TRUE(guardado.contains(QStringLiteral("Marcador de Segurança")));
    EXPECT_FALSE(guardado.contains(QStringLiteral("alheia")));
    // The copy in memory is checked as well as the stored one, since the next save would write
    // that copy back.
    EXPECT_FALSE(Uteis::Store(Uteis::Doc::Vtt).doc.text().contains(QStringLiteral("alheia")));
    EXPECT_EQ(vtt(world->otherCmp), alheio);

    const TTokensVTT &tk = EstadoQuadro().tokens;
    ASSERT_EQ(tk.Tamanho(), 4);
    // Rows are found by key, so the assertions do not depend on the order in which the combatants
    // were turned into tokens.
    const auto linha = [&](const QString &chave) { return tk.Linha(tk.GetToken(chave, QString())); };
    EXPECT_EQ(linha(QStringLiteral("PDJ_") + QString::number(world->per1)).value(ColToken::NOME), QStringLiteral("Aria"));
    const QStringList pdm = linha(QStringLiteral("PDM_4_3"));
    EXPECT_EQ(pdm.value(ColToken::NOME), QStringLiteral("3"));
    EXPECT_EQ(pdm.value(ColToken::ESPACO), QStringLiteral("1,5"));
    EXPECT_EQ(pdm.value(ColToken::TERRA), QStringLiteral("9"));
    // The expected values are read from the rules database itself, so the test survives a change
    // in the creature's data.
    const QString monstro = Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("monstro"),
                                              QStringLiteral("ESPACO,DESL_VOO"), QStringLiteral("ID = 18"), QString());
    const QStringList grifo = linha(QStringLiteral("MON_5"));
    EXPECT_EQ(grifo.value(ColToken::ESPACO), Uteis::GetTag(monstro, QStringLiteral("ESPACO")));
    EXPECT_EQ(grifo.value(ColToken::VOO), Uteis::GetTag(monstro, QStringLiteral("DESL_VOO")));
    // Without this, the comparison above would also pass if both sides were empty.
    EXPECT_FALSE(grifo.value(ColToken::VOO).isEmpty());
    // A creature id that is no whole number reads no row: the defaults stay.
    const QStringList intruso = linha(QStringLiteral("MON_6"));
    EXPECT_EQ(intruso.value(ColToken::ESPACO), QStringLiteral("1,5"));
    EXPECT_TRUE(intruso.value(ColToken::VOO).isEmpty());
    EXPECT_EQ(intruso.value(ColToken::VISIVEL), QStringLiteral("N"));
    // Stored, so that the players' boards load them too.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.tokens WHERE ID_CMP = " + world->s(world->cmp)), "4");
    // The board writes decimals with a comma and the table holds a point: "1,5" on screen is
    // stored as 1.5.
    EXPECT_EQ(world->server.scalar("SELECT ESPACO FROM campanha.tokens WHERE TPINI = 'PDM_4_3'"), "1.5");

    // A second showing starts from stage 0 at "100%" and finds the tokens it made.
    form->CmbZoom->setCurrentIndex(5);
    form->BtnCloseClick();
    EXPECT_FALSE(form->Carregado());
    EXPECT_FALSE(form->isVisible());
    form->show();
    EXPECT_EQ(form->Estagio(), 0);
    form->TShowTimer();
    EXPECT_EQ(form->CmbZoom->currentText(), QStringLiteral("100%"));
    // The first tick empties the board's own list, so tokens of the last showing cannot be doubled
    // when a later stage fills it again.
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 0);
    EXPECT_TRUE(form->PAguarde->isVisible());
}

// The master's "Salvar" of the lights: the scene document on the server holds the lit
// scene, the moonlight and the lights' texts, and the players are told once.
TEST_F(FrmVTTTest, TheMastersLightsAreSavedIntoTheSceneAndThePlayersTold)
{
    comoMestre();
    carrega();
    ASSERT_FALSE(form->Falhou()) << form->lblStatus->text().toStdString();
    // The players are told about the lights when the scene is open to them, so the test opens it
    // before saving.
    Sessao().vVTTAberto = true;
    // A reference to the program-wide light rows, which do not belong to the form. They are
    // cleared at the end so that the next test does not find them.
    QVector<Luzes::TLinhaLuz> &l = LuzVTT::Linhas();
    // Joins the board's tokens with the two saved texts. The Orc has no saved light, so his row
    // gets empty fields, which are written back as "||||".
    l = Luzes::Linhas({{QStringLiteral("PDJ_12"), QStringLiteral("Ayla")}, {QStringLiteral("CRI_3"), QStringLiteral("Orc")}},
                      QStringLiteral("<PDJ_12>6|1|18|0|</PDJ_12>"), QStringLiteral("1<LUZ_2>9|0|4|7|</LUZ_2>"));
    // The message needs a player on the board to go to. This token gives it exactly one recipient.
    TNovoToken pj;
    pj.Nome = QStringLiteral("Aria");
    pj.ALI = QStringLiteral("PDJ");
    pj.TPINI = QStringLiteral("PDJ_") + QString::number(world->per1);
    pj.ID_PER = QString::number(world->per1);
    EstadoQuadro().tokens.CriaToken(pj);
    // Creating the token may have queued messages of its own. Clearing them here leaves just what
    // the save sends.
    world->server.sql("DELETE FROM campanha.callback");
    ASSERT_TRUE(LuzVTT::Salva(*form, true, true));
    const std::string doc = vtt(world->cmp);
    const std::string cena = Uteis::CenaVTT().toStdString();
    EXPECT_NE(doc.find("[Luzes" + cena + "]"), std::string::npos) << doc;
    // The figure in front of the tags is the number of fixed lights that follow, here 1.
    EXPECT_NE(doc.find("FIXOS=1<LUZ_2>9|0|4|7|</LUZ_2>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("TOKENS=<PDJ_12>6|1|18|0|</PDJ_12><CRI_3>||||</CRI_3>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("LUAR=True"), std::string::npos) << doc;
    EXPECT_NE(doc.find("Luz=ComLuz"), std::string::npos) << doc;
    EXPECT_EQ(enviados("PDJ", world->s(world->per1), "|VTT|LUZ|"), 1);
    l.clear();
}

// The lights panel on a loaded board: the saved lights fill GridLuzes, a row's editors
// show and change only that row, a click in mode 9 places a fixed light at its square
// with the next unused key, the marker's drop moves it, the delete icon drops the
// selected light, and "Salvar" stores exactly the rows left, closes the panel and the
// reopened grid mirrors them.
TEST_F(FrmVTTTest, TheLightsPanelEditsPlacesDeletesAndSavesItsRows)
{
    comoMestre();
    carrega();
    ASSERT_FALSE(form->Falhou()) << form->lblStatus->text().toStdString();
    TTokensVTT &tk = EstadoQuadro().tokens;
    // The lights belong to tokens on the board, so both tokens must exist before the panel builds
    // its rows.
    for (const auto &[chave, nome] : {std::pair{"PDJ_12", "Ayla"}, std::pair{"CRI_3", "Orc"}}) {
        TNovoToken n;
        n.Nome = QString::fromLatin1(nome);
        n.TPINI = QString::fromLatin1(chave);
        tk.CriaToken(n);
    }
    const QString cena = LuzVTT::Cena();
    // Writes straight into the scene held in memory, as if it had been loaded like this, without
    // going through the panel under test.
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), cena, QStringLiteral("Luz"), QStringLiteral("ComLuz"));
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), QStringLiteral("Luzes") + cena, QStringLiteral("TOKENS"),
                    QStringLiteral("<PDJ_12>6|1|18|0|</PDJ_12>"));
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), QStringLiteral("Luzes") + cena, QStringLiteral("FIXOS"),
                    QStringLiteral("1<LUZ_2>9|0|4|7|</LUZ_2>"));
    // Reads the scene's light setting into the panel. The text "ComLuz" written above is what
    // ticks the box checked below.
    PainelLuzVTT::LeComLuz(*form);
    auto *grid = form->Pluz->findChild<QTableWidget *>(QStringLiteral("GridLuzes"));
    auto *raio = form->Pluz->findChild<QComboBox *>(QStringLiteral("CmbLuzRaio"));
    auto *esc = form->Pluz->findChild<QComboBox *>(QStringLiteral("CmbLuzEsc"));
    auto *esm = form->Pluz->findChild<QCheckBox *>(QStringLiteral("ChkLuzEsm"));
    // Stops here if an object was renamed, since the pointers are used without further checks.
    ASSERT_TRUE(grid && raio && esc && esm);
    EXPECT_TRUE(form->Pluz->findChild<QCheckBox *>(QStringLiteral("ChkLuzes"))->isChecked());

    PainelLuzVTT::BtnLuzPntClick(*form);
    EXPECT_TRUE(form->Pluz->isVisible());
    EXPECT_TRUE(EstadoQuadro().vLuzes);
    // Token rows come first and fixed lights after them: Ayla is 0, Orc is 1 and the fixed light
    // is 2. The row numbers below depend on this order.
    ASSERT_EQ(grid->rowCount(), 3);
    // A cell that was never filled has no item, so it reads as an empty string and does not follow
    // a null pointer.
    const auto celula = [grid](int r, int c) { return grid->item(r, c) ? grid->item(r, c)->text() : QString(); };
    EXPECT_EQ(celula(0, 0), QStringLiteral("PDJ_12"));
    // The number is taken from the key: PDJ_12 gives 12.
    EXPECT_EQ(celula(0, 9), QStringLiteral("12"));
    EXPECT_EQ(celula(1, 1), QStringLiteral("Orc"));
    // Column 8 tells which hole in the darkness belongs to the row. The Orc has no light, so it
    // holds -1.
    EXPECT_EQ(celula(1, 8), QStringLiteral("-1"));
    EXPECT_EQ(celula(2, 1), QStringLiteral("Ponto de Luz 2"));
    // The two columns are joined to check them at once: square 4 across and 7 down gives "47".
    EXPECT_EQ(celula(2, 6) + celula(2, 7), QStringLiteral("47"));
    EXPECT_GE(celula(2, 8).toInt(), 0) << "the fixed light cut no hole";
    EXPECT_TRUE(LuzVTT::Item(*form)->isVisible());

    // Filling the editors from a row writes nothing back; a change writes only that row.
    PainelLuzVTT::GridLuzesCellClick(*form, 0);
    EXPECT_EQ(raio->currentText(), QStringLiteral("6"));
    EXPECT_TRUE(esm->isChecked());
    EXPECT_EQ(esc->currentText(), QStringLiteral("18"));
    EXPECT_TRUE(esc->isEnabled());
    // Setting the editors fires their change signals. The stored row must still hold its old
    // radius after the click.
    EXPECT_EQ(LuzVTT::Linhas()[0].raio, QStringLiteral("6"));
    // Acts as the user's own change, so this time the value has to go to the selected row, while
    // the Orc's row stays empty.
    raio->setCurrentText(QStringLiteral("9"));
    EXPECT_EQ(celula(0, 2), QStringLiteral("9"));
    EXPECT_EQ(celula(1, 2), QString());
    EXPECT_EQ(LuzVTT::Linhas()[0].escuro, QStringLiteral("18"));

    PainelLuzVTT::GridLuzesCellClick(*form, 2);
    // The third value of a token's light has no place in a fixed light, whose text holds radius,
    // dimming and square, so its editor is switched off.
    EXPECT_FALSE(esc->isEnabled());
    EXPECT_EQ(raio->currentText(), QStringLiteral("9"));
    // The marker on the board carries the row number of the light it stands for, which is how a
    // drop finds the row to change.
    EXPECT_EQ(PainelLuzVTT::TagMarcaLuz(*form), 2);
    EXPECT_TRUE(form->Itens().Acha(QStringLiteral("ImgLuz"))->isVisible());
    // isHidden looks at the button's own flag and not at whether its parents are on screen.
    EXPECT_FALSE(form->Pluz->findChild<QWidget *>(QStringLiteral("BtnDelLuz"))->isHidden());

    // "Novo Ponto de Luz" (the token row selected), then the click at square (4, 7) of a
    // 30-pixel grid.
    PainelLuzVTT::GridLuzesCellClick(*form, 0);
    PainelLuzVTT::BtnLuzAddClick(*form);
    // Mode 9 makes the next click on the board place a light. The panel steps aside meanwhile, so
    // that it does not cover the square.
    EXPECT_EQ(EstadoQuadro().vModo, 9);
    EXPECT_FALSE(form->Pluz->isVisible());
    EstadoQuadro().SetGrade(QStringLiteral("30"));
    // Coordinates go to the nearest grid line, not down: 125 / 30 is 4.17 and gives 4, while 205 /
    // 30 is 6.83 and gives 7.
    form->Entrada().ImgFundoMouseDown(QPointF(4 * 30 + 5, 7 * 30 - 5), Qt::LeftButton);
    EXPECT_EQ(EstadoQuadro().vModo, 0);
    ASSERT_EQ(grid->rowCount(), 4);
    // LUZ_2 is already in use, so the new light gets LUZ_3, and its row goes to the end and
    // becomes the selected one.
    EXPECT_EQ(celula(3, 0), QStringLiteral("LUZ_3"));
    EXPECT_EQ(celula(3, 6) + "," + celula(3, 7), QStringLiteral("4,7"));
    EXPECT_EQ(grid->currentRow(), 3);
    // Dimming "1" and darkvision column "18" joined give "118". Row 0 was selected when the
    // editors were cleared, so a stray write would land there.
    EXPECT_EQ(LuzVTT::Linhas()[0].esmaecer + LuzVTT::Linhas()[0].escuro, QStringLiteral("118"))
        << "resetting the editors wrote into the selected row";
    EXPECT_TRUE(form->Pluz->isVisible());
    EXPECT_EQ(PainelLuzVTT::TagMarcaLuz(*form), 3);
    // The marker dragged four squares right and two down on the board, through the view:
    // the press is the marker's, the moves and the release the board's.
    QGraphicsView *vista = form->Vista();
    // Sends the event to the viewport as the window system would, so the view itself decides which
    // item gets it. Scene points are mapped first, because mouse events use viewport coordinates.
    const auto mouseLuz = [vista](QEvent::Type tipo, const QPointF &cena, Qt::MouseButton botao, Qt::MouseButtons botoes) {
        QWidget *vp = vista->viewport();
        const QPointF p = vista->mapFromScene(cena);
        QMouseEvent e(tipo, p, vp->mapToGlobal(p), botao, botoes, Qt::NoModifier);
        QCoreApplication::sendEvent(vp, &e);
    };
    // The drag is measured in scene units, so the grid's base size is used here and not the 30
    // pixels set above.
    const double base = EstadoQuadro().GradeBase();
    const QPointF de = form->Itens().Acha(QStringLiteral("ImgLuz"))->sceneBoundingRect().center();
    const QPointF para = de + QPointF(4 * base, 2 * base);
    mouseLuz(QEvent::MouseButtonPress, de, Qt::LeftButton, Qt::LeftButton);
    // A move has no button of its own. The held one is given in the list of buttons, which is how
    // Qt tells a drag from a plain move.
    mouseLuz(QEvent::MouseMove, (de + para) / 2, Qt::NoButton, Qt::LeftButton);
    mouseLuz(QEvent::MouseMove, para, Qt::NoButton, Qt::LeftButton);
    mouseLuz(QEvent::MouseButtonRelease, para, Qt::LeftButton, Qt::NoButton);
    // The marker must accept the mouse again after the drop, or it could not be dragged a second
    // time.
    EXPECT_TRUE(form->Itens().Acha(QStringLiteral("ImgLuz"))->isEnabled());
    // From square (4, 7), four to the right and two down gives (8, 9).
    EXPECT_EQ(celula(3, 6) + "," + celula(3, 7), QStringLiteral("8,9"));

    // The delete icon drops the selected fixed light; token rows stay whatever is selected.
    PainelLuzVTT::GridLuzesCellClick(*form, 2);
    PainelLuzVTT::BtnDelLuzClick(*form);
    ASSERT_EQ(grid->rowCount(), 3);
    // The later light moves up one row but keeps its key. Keys are not renumbered when a light is
    // deleted.
    EXPECT_EQ(celula(2, 0), QStringLiteral("LUZ_3"));
    PainelLuzVTT::GridLuzesCellClick(*form, 0);
    // A token's row stands for the token itself, so the delete icon leaves it in place even when
    // it is called directly.
    PainelLuzVTT::BtnDelLuzClick(*form);
    EXPECT_EQ(grid->rowCount(), 3);

    // A save the server does not take is said and keeps the panel open.
    const QString campanha = Sessao().vID_CMP;
    // Without a campaign there is no record to write to, which makes the save fail. The number is
    // put back before the assertions, so a failure cannot leave it empty.
    Sessao().vID_CMP.clear();
    alertas.clear();
    EXPECT_FALSE(PainelLuzVTT::BtnLuzSalvClick(*form));
    Sessao().vID_CMP = campanha;
    EXPECT_EQ(alertas, QStringList{"Os Pontos de Luz NÃO foram salvos: nenhum registro aberto; nada foi gravado"});
    EXPECT_TRUE(form->Pluz->isVisible());

    ASSERT_TRUE(PainelLuzVTT::BtnLuzSalvClick(*form));
    const std::string doc = vtt(world->cmp);
    // The saved text follows the edits: LUZ_2 is gone, the count is 1, and LUZ_3 has the square it
    // was dropped on with radius and dimming still 0.
    EXPECT_NE(doc.find("FIXOS=1<LUZ_3>0|0|8|9|</LUZ_3>\r\n"), std::string::npos) << doc;
    // Ayla's radius is now 9, with her other fields as loaded, and the Orc keeps his place with
    // empty fields.
    EXPECT_NE(doc.find("TOKENS=<PDJ_12>9|1|18|0|</PDJ_12><CRI_3>||||</CRI_3>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("LUAR=False"), std::string::npos) << doc;
    EXPECT_FALSE(form->Pluz->isVisible());
    EXPECT_FALSE(EstadoQuadro().vLuzes);
    EXPECT_FALSE(LuzVTT::Item(*form)->isVisible());

    PainelLuzVTT::BtnLuzPntClick(*form);
    ASSERT_EQ(grid->rowCount(), 3);
    // Key "LUZ_3", then column "8", then column "9" give "LUZ_389". The grid was rebuilt from the
    // saved scene and still shows the dropped position.
    EXPECT_EQ(celula(2, 0) + celula(2, 6) + celula(2, 7), QStringLiteral("LUZ_389"));
    LuzVTT::Linhas().clear();
}

// Pictures to look at (not a test): the lights panel over a darkened board at 1366x768 in
// both themes, a fixed light selected: build/luzes-painel-tema1.png and -tema2.png.
TEST_F(FrmVTTTest, DISABLED_CapturaPainelLuz)
{
    comoMestre();
    for (const int tema : {1, 2}) {
        Sessao().vTema = tema;
        // A new form is built after the theme is set, so that all its parts are created under that
        // theme.
        novoForm();
        form->resize(1366, 728);
        carrega();
        const QString secao = QStringLiteral("Luzes") + LuzVTT::Cena();
        Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), secao, QStringLiteral("LUAR"), QStringLiteral("True"));
        // The 2 in front has to agree with the number of tags after it, as in the text that a save
        // writes.
        Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), secao, QStringLiteral("FIXOS"),
                        QStringLiteral("2<LUZ_0>9|1|4|4|</LUZ_0><LUZ_1>6|0|12|6|</LUZ_1>"));
        form->Pluz->findChild<QCheckBox *>(QStringLiteral("ChkLuzes"))->setChecked(true);
        PainelLuzVTT::BtnLuzPntClick(*form);
        // No tokens are on this board, so row 1 is the second fixed light.
        PainelLuzVTT::GridLuzesCellClick(*form, 1);
        // The path is relative, so the picture lands under the directory the test is started from.
        form->grab().save(QStringLiteral("build/luzes-painel-tema%1.png").arg(tema));
    }
    LuzVTT::Linhas().clear();
}

// The panel's guards and small handlers: an editor change with no row selected writes
// nothing, "Limpar" without its box ticked keeps the lights and with it erases the
// section on the server, the panel moves between sides, and the help buttons open
// pages 126 and 207 in the rules reference.
TEST_F(FrmVTTTest, TheLightsPanelGuardsItsRowsAndClearsOnlyWhenConfirmed)
{
    comoMestre();
    carrega();
    ASSERT_FALSE(form->Falhou()) << form->lblStatus->text().toStdString();
    const QString secao = QStringLiteral("Luzes") + LuzVTT::Cena();
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), secao, QStringLiteral("FIXOS"),
                    QStringLiteral("1<LUZ_0>6|1|2|2|</LUZ_0>"));
    PainelLuzVTT::BtnLuzPntClick(*form);
    auto *grid = form->Pluz->findChild<QTableWidget *>(QStringLiteral("GridLuzes"));
    ASSERT_EQ(grid->rowCount(), 1);
    // Opening the panel selects no row, so this change has no target. A handler that fell back to
    // row 0 would overwrite the 6.
    form->Pluz->findChild<QComboBox *>(QStringLiteral("CmbLuzRaio"))->setCurrentText(QStringLiteral("24"));
    EXPECT_EQ(LuzVTT::Linhas()[0].raio, QStringLiteral("6"));

    PainelLuzVTT::BtnDelLuzesClick(*form);
    EXPECT_EQ(grid->rowCount(), 1);
    // Saves first, so that the section is really in the stored scene. Otherwise its absence at the
    // end would prove nothing.
    ASSERT_TRUE(PainelLuzVTT::BtnLuzSalvClick(*form));
    EXPECT_NE(vtt(world->cmp).find("[" + secao.toStdString() + "]"), std::string::npos);
    // The save closed the panel, so it is opened again before the box is ticked.
    PainelLuzVTT::BtnLuzPntClick(*form);
    form->Pluz->findChild<QCheckBox *>(QStringLiteral("ChkDelLuzes"))->setChecked(true);
    PainelLuzVTT::BtnDelLuzesClick(*form);
    EXPECT_EQ(grid->rowCount(), 0);
    // The erased section is gone from the server without a click on "Salvar": clearing stores its
    // own result.
    EXPECT_EQ(vtt(world->cmp).find("[" + secao.toStdString() + "]"), std::string::npos) << vtt(world->cmp);

    // Starts from a place that is neither side. The first click then goes to the left edge at 1,
    // and the second to the right edge, 20 pixels short of the form's width.
    form->Pluz->move(40, form->Pluz->y());
    PainelLuzVTT::BtnLuzMovClick(*form);
    EXPECT_EQ(form->Pluz->x(), 1);
    PainelLuzVTT::BtnLuzMovClick(*form);
    EXPECT_EQ(form->Pluz->x(), form->width() - form->Pluz->width() - 20);

    QStringList paginas;
    // This hook is program-wide and the test's version captures a local list, so the old one is
    // kept and put back right after the two clicks.
    const auto antes = VizinhosCampanha().MontaLeitura;
    VizinhosCampanha().MontaLeitura = [&paginas](const QString &t, const QString &titulo, int tipo) {
        paginas << t + ":" + titulo + ":" + QString::number(tipo);
    };
    PainelLuzVTT::BtnLuzDescClick(*form);
    PainelLuzVTT::BtnLuzInfClick(*form);
    VizinhosCampanha().MontaLeitura = antes;
    EXPECT_EQ(paginas, QStringList({QStringLiteral("126:Visão e luz:12"), QStringLiteral("207:Pontos de Luz:12")}));
    LuzVTT::Linhas().clear();
}

// Another window raising the program's ready flag while the tokens load does not stall the
// board at "Criando os Token".
TEST_F(FrmVTTTest, ALoadGoesOnPastItsTokensWhateverAnotherWindowSaysOfTheProgramsReadiness)
{
    comoMestre();
    // An empty list of combatants still has to pass through the token stage, so the hand-over is
    // tested without depending on tokens.
    TabuleiroUi::Fontes().Combatentes = [] { return QVector<CarregaCena::TCombatente>{}; };
    form->show();
    for (int guarda = 0; guarda < 40 && form->Estagio() <= CarregaCena::UltimoEstagio && !form->Falhou(); ++guarda) {
        form->TShowTimer();
        // The flag is raised after the tick that enters the token stage and before the token timer
        // runs, which is the moment when the loader waits for the tokens.
        if (form->Estagio() == CarregaCena::EstagioTokens)
            Sessao().FormReady = true;
        tokensCarregados();
    }
    ASSERT_FALSE(form->Falhou()) << form->lblStatus->text().toStdString();
    // The label is printed on failure because it names the stage at which the load stopped.
    EXPECT_EQ(form->Estagio(), CarregaCena::Pronto) << form->lblStatus->text().toStdString();
    EXPECT_FALSE(form->PAguarde->isVisible());
}

TEST_F(FrmVTTTest, ManualAssemblyPausesAfterEveryStageButTheTokenHandOver)
{
    comoMestre();
    // Has to be set before the form is shown, since showing it decides whether the continue button
    // appears.
    Sessao().vMontagemManual = true;
    form->show();
    EXPECT_TRUE(form->LayContinuar->isVisible());
    // The button is there from the start but stays disabled until a stage has finished, so a stage
    // cannot be skipped.
    EXPECT_FALSE(form->LayContinuar->isEnabled());
    for (int e = 0; e <= CarregaCena::UltimoEstagio; ++e) {
        SCOPED_TRACE(e);
        // One tick has to advance exactly one stage. This stops the loop at the first one that
        // does not.
        ASSERT_EQ(form->Estagio(), e);
        form->TShowTimer();
        ASSERT_FALSE(form->Falhou()) << form->lblStatus->text().toStdString();
        // Here the loader waits for the token timer, not for the user. When the tokens are done
        // the stage timer is restarted without a click.
        if (e == CarregaCena::EstagioTokens) {
            tokensCarregados();
            EXPECT_TRUE(form->TShow->isActive());
            continue;
        }
        EXPECT_FALSE(form->TShow->isActive());
        // After the last stage nothing is left to continue to, so the button is not offered again.
        if (e < CarregaCena::UltimoEstagio) {
            EXPECT_TRUE(form->LayContinuar->isEnabled());
            form->BtnContinuaClick();
            EXPECT_TRUE(form->TShow->isActive());
            EXPECT_FALSE(form->LayContinuar->isEnabled());
        }
    }
    EXPECT_FALSE(form->LayContinuar->isVisible());
    EXPECT_EQ(form->Estagio(), CarregaCena::Pronto);
}

TEST_F(FrmVTTTest, APlayerSendsSizeAndSpeedOnlyWhenTheyDifferAndAlwaysHisPresence)
{
    comoJogador();
    // The scene is open, so that the player may load it, and lit, so that the loader asks for the
    // lights.
    world->server.sql("UPDATE campanha.campanha SET VTT = '[Geral]\r\nCena=Cena1\r\nOpen=True\r\n\r\n[Cena1]\r\n"
                      "link=https://exemplo.org/mapa.png\r\nLuz=ComLuz\r\n' WHERE ID = " + world->s(world->cmp));
    // The lambda below holds this by reference, so changing its fields later in the test alters
    // what the second load sees.
    CarregaCena::TPersonagemQuadro p;
    p.tamanho = 4;
    // The ground speed equals the registered one, so no movement message is due in the first load.
    p.baseTerra = QStringLiteral("9");
    p.registroTerra = QStringLiteral("9");
    p.registroVoo = QStringLiteral("9");
    TabuleiroUi::Fontes().Personagem = [&p] { return p; };
    TabuleiroUi::Fontes().PVFicha = [] { return QStringLiteral("7/12"); };
    const std::string p1 = world->s(world->per1), p2 = world->s(world->per2);

    carrega();
    ASSERT_FALSE(form->Falhou()) << form->lblStatus->text().toStdString();
    // The whole message is compared, so a change in its format shows up here. It goes to the
    // master, who is addressed as "MST" with ID 0.
    EXPECT_EQ(enviados("MST", "0", "|VTT|PDJ|<PER>" + p1 + "</PER><NM>Aria(Jogador Um)</NM><STS>2</STS>"), 1);
    EXPECT_EQ(enviados("MST", "0", "ESAL"), 0);
    EXPECT_EQ(enviados("MST", "0", "|VTT|MOV|"), 0);
    // A player gets his fog, lights (the scene is lit) and walls; no combatants.
    EXPECT_TRUE(pecas->chamadas.contains(QStringLiteral("GetNevoas")));
    EXPECT_TRUE(pecas->chamadas.contains(QStringLiteral("GetLuzes")));
    EXPECT_TRUE(pecas->chamadas.contains(QStringLiteral("GetParedes")));
    EXPECT_TRUE(Sessao().vVTTAberto);
    EXPECT_EQ(Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("Per"),
                               QStringLiteral("STS")),
              QStringLiteral("VTT"));

    // Larger and flying: both go to every other player with a token on the board, and
    // to the master.
    world->server.sql("DELETE FROM campanha.callback");
    // The rows go straight into the table, as if the master had stored them, so the form has to
    // find both players' tokens while loading.
    for (const std::string &per : {p1, p2})
        world->server.insert("INSERT INTO campanha.tokens (ID_CMP, NOME, ALI, TPINI, ID_PER, VISIVEL) VALUES (" +
                             world->s(world->cmp) + ", 'P" + per + "', 'PDJ', 'PDJ_" + per + "', " + per + ", 'S')");
    // One size step up and a flying bonus: now both values differ from the registered ones, and
    // both messages are due.
    p.tamanho = 5;
    p.bonusVoo = QStringLiteral("4,5");
    // Closing resets the loader, so carrega() goes through every stage again with the same form.
    form->close();
    carrega();
    ASSERT_FALSE(form->Falhou()) << form->lblStatus->text().toStdString();
    // The size records are numbered one above the character's own value: size 5 reads record 6.
    const QString grande = Uteis::SizeRecord(QStringLiteral("6"));
    const std::string esal = "|VTT|ESAL|PDJ_" + p1 + "|" + Uteis::GetTag(grande, QStringLiteral("ESPACO")).toStdString();
    EXPECT_EQ(enviados("MST", "0", esal), 1);
    EXPECT_EQ(enviados("PDJ", p2, esal), 1);
    // The sender already has his own values, so no copy goes back to him.
    EXPECT_EQ(enviados("PDJ", p1, "ESAL"), 0);
    // Ground speed first, unchanged at 9, then flight with its decimal comma: "9|4,5".
    EXPECT_EQ(enviados("MST", "0", "|VTT|MOV|PDJ_" + p1 + "|9|4,5|"), 1);
    EXPECT_EQ(enviados("PDJ", p2, "|VTT|MOV|"), 1);
    EXPECT_EQ(enviados("MST", "0", "|VTT|PDJ|"), 1);

    // His copy cannot write the scene: the saver refuses an unmarked store, and the
    // server refuses any scene key he sends himself.
    EXPECT_FALSE(Uteis::GravaVTT());
    const std::string antes = vtt(world->cmp);
    // "G" writes a key and "E" erases a whole section. The fourth one repeats a value that the
    // scene already has, so even a write that changes nothing is refused.
    for (const nlohmann::json &ops :
         {nlohmann::json{"G", "Geral", "Open", "False"}, nlohmann::json{"G", "Cena1", "link", "x"},
          nlohmann::json{"E", "Cena1", "", ""}, nlohmann::json{"G", "Cena1", "Luz", "ComLuz"},
          nlohmann::json{"G", "LuzesCena1", "TOKENS", "<PDJ_1>6|1|18|0|</PDJ_1>"}}) {
        // Calls the server directly with the player's own login, which leaves out whatever the
        // client checks.
        const auto r = world->as(world->tJog1)->call("AlterarDocumento", {"VTT", world->s(world->cmp), ops});
        EXPECT_EQ(r.status, 403) << ops.dump();
    }
    // Comparing the whole text also catches an operation that was refused but had already changed
    // something.
    EXPECT_EQ(vtt(world->cmp), antes);
}

TEST_F(FrmVTTTest, AFailingStageEndsLoadingInOrderAndSavesNothing)
{
    comoMestre();
    // The fake raises its error when this part is called, which happens while the stage with
    // number 2 is running.
    pecas->falhaEm = QStringLiteral("GetMap");
    carrega();
    ASSERT_TRUE(form->Falhou());
    // The stage number stays where the error happened. The loader does not count a failed stage as
    // done.
    EXPECT_EQ(form->Estagio(), 2);
    EXPECT_TRUE(form->lblStatus->text().contains(QStringLiteral("o servidor não respondeu")));
    EXPECT_TRUE(form->BtnFechaAguarde->isVisible());
    // Only closing works on the half-built board: the bar's close button, not its tools,
    // and the form is not ready.
    EXPECT_TRUE(form->BtnClose->isEnabled());
    for (const char *n : {"BoxTop01", "BoxTop06", "BoxTop24", "BoxZoom", "BoxReduz", "ListBFim"})
        EXPECT_FALSE(form->ItemBarra(QString::fromLatin1(n))->isEnabled()) << n;
    EXPECT_FALSE(Sessao().FormReady);
    EXPECT_FALSE(form->TShow->isActive());
    // The master had no scene, so a successful load would have stored the template. An empty text
    // shows that the failure came before any save.
    EXPECT_EQ(vtt(world->cmp), "");
    form->BtnFechaAguarde->click();
    EXPECT_FALSE(form->isVisible());

    // Shown again with the server answering, it loads from stage 0.
    pecas->falhaEm.clear();
    // Runs on the same form, so this also proves that closing clears the failure and not just the
    // stage number.
    carrega();
    EXPECT_FALSE(form->Falhou());
    EXPECT_EQ(form->Estagio(), CarregaCena::Pronto);
    EXPECT_FALSE(form->BtnFechaAguarde->isVisible());
    for (const char *n : {"BoxTop01", "BoxTop24", "BoxZoom", "ListBFim"})
        EXPECT_TRUE(form->ItemBarra(QString::fromLatin1(n))->isEnabled()) << n;
    EXPECT_TRUE(Sessao().FormReady);
}

TEST_F(FrmVTTTest, TheImageCheckRunsAfterSixHoursAndStampsAnIsoDate)
{
    comoMestre();
    const auto grava = [](const QString &v) {
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("IMG"),
                         QStringLiteral("TestaImgVTT"), v);
    };
    const auto le = [] {
        return Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("IMG"),
                                QStringLiteral("TestaImgVTT"));
    };
    const QDateTime agora = QDateTime::currentDateTime();
    // One hour ago, written day first. This format has to be understood as well as ISO, or the
    // check would run on each load.
    const QString recente = agora.addSecs(-3600).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    grava(recente);
    carrega();
    EXPECT_FALSE(EstadoQuadro().vTestaImg);
    // When the check is not due the stamp stays as it was, old format included. Rewriting it would
    // keep pushing the next check away.
    EXPECT_EQ(le(), recente);

    // Seven hours is past the limit of six, so this time the check is due.
    grava(agora.addSecs(-7 * 3600).toString(Qt::ISODate));
    form->close();
    carrega();
    EXPECT_TRUE(EstadoQuadro().vTestaImg);
    const QDateTime novo = QDateTime::fromString(le(), Qt::ISODate);
    ASSERT_TRUE(novo.isValid()) << le().toStdString();
    // The new stamp may not lie in the future, nor be older than the minute this test takes at
    // most.
    EXPECT_GE(novo.secsTo(QDateTime::currentDateTime()), 0);
    EXPECT_LT(novo.secsTo(QDateTime::currentDateTime()), 60);
}

TEST_F(FrmVTTTest, TheTopBarIs40HighWhenItsItemsWrapAnd32Otherwise)
{
    comoMestre();
    carrega();
    // Wide enough for all items in one row. At 700 pixels they wrap, and the bar grows from 32 to
    // 40.
    form->resize(3000, 700);
    EXPECT_EQ(form->AlturaBarra(), 32);
    form->resize(700, 700);
    EXPECT_EQ(form->AlturaBarra(), 40);
    // The board starts right under the bar, so it has to move whenever the bar's height changes.
    EXPECT_EQ(form->Vista()->y(), 40);
    EXPECT_EQ(form->ItemBarra(QStringLiteral("BoxTop01"))->isVisible(), true);
    EXPECT_FALSE(form->ItemBarra(QStringLiteral("BoxTop14"))->isVisible());
    EXPECT_FALSE(form->ItemBarra(QStringLiteral("BoxTop21"))->isVisible());
}

TEST_F(FrmVTTTest, OpeningAPanelClosesTheOtherAndResetsToolStateAndCursor)
{
    comoMestre();
    carrega();
    form->PVisivel(form->PStatus);
    EXPECT_TRUE(form->PStatus->isVisible());
    EXPECT_EQ(form->PStatus->pos(), QPoint(1, form->AlturaBarra()));
    TEstadoQuadro &q = EstadoQuadro();
    // Every value differs from its rest value, so the checks after the next panel show a real
    // reset: 0 for vModo and vArrasto, -1 for vLinha and vTexto, where 0 would be a valid row.
    q.vModo = 5;
    q.vArrasto = 2;
    q.vLinha = 3;
    q.vTexto = 1;
    q.vMoveToken = true;
    form->SetBoardCursor(CarregaCena::TCursorQuadro::Cruz);
    EXPECT_EQ(form->Vista()->viewport()->cursor().shape(), Qt::CrossCursor);

    // The layer is chosen before the panel is opened, because opening it arranges the parts for
    // that layer. Layer 3 shows the image grid and hides the fog's.
    form->CamadaEditor = 3;
    form->PVisivel(form->PENP);
    EXPECT_FALSE(form->PStatus->isVisible());
    EXPECT_TRUE(form->PENP->isVisible());
    EXPECT_EQ(form->PENP->height(), form->height() - form->AlturaBarra() - 40);
    EXPECT_EQ(q.vModo, 0);
    EXPECT_EQ(q.vArrasto, 0);
    EXPECT_EQ(q.vLinha, -1);
    EXPECT_EQ(q.vTexto, -1);
    EXPECT_FALSE(q.vMoveToken);
    EXPECT_EQ(form->Vista()->viewport()->cursor().shape(), Qt::ArrowCursor);
    EXPECT_FALSE(form->PENP->findChild<QWidget *>(QStringLiteral("GridNevoas"))->isVisible());
    EXPECT_FALSE(form->PENP->findChild<QWidget *>(QStringLiteral("LayForma"))->isVisible());
    EXPECT_TRUE(form->PENP->findChild<QWidget *>(QStringLiteral("GridImg"))->isVisible());
    EXPECT_EQ(form->PENP->findChild<QWidget *>(QStringLiteral("LayComum"))->height(), 105);

    // Delete in the editor reaches its delete button.
    form->CamadaEditor = 1;
    // The event type decides which fields appear and what they are called, so it is set before the
    // panel is arranged.
    form->CmbEvenTp->setCurrentIndex(3);
    form->PVisivel(form->PENP);
    EXPECT_EQ(form->PENP->findChild<QLabel *>(QStringLiteral("LbCD1"))->text(), QStringLiteral("CD Abrir Fechadura:"));
    EXPECT_FALSE(form->PENP->findChild<QWidget *>(QStringLiteral("LayDano"))->isVisible());
    // The editor acts on the release of the key, so a release alone is sent, straight to the form
    // and with no box in focus.
    QKeyEvent del(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QCoreApplication::sendEvent(form.get(), &del);
    EXPECT_TRUE(pecas->chamadas.contains(QStringLiteral("BtnDelClick")));
    // Delete typed in one of the editor's boxes (the message, the name, a place) edits that
    // box: the chosen row is not deleted.
    for (const char *nome : {"MemEven", "EdtEvenNm", "EdtX"}) {
        SCOPED_TRACE(nome);
        auto *caixa = form->PENP->findChild<QWidget *>(QLatin1String(nome));
        ASSERT_NE(caixa, nullptr);
        // The earlier Delete left its entry in the list. Without clearing it, the check below
        // would fail for the wrong reason.
        pecas->chamadas.clear();
        caixa->setFocus();
        // keyClick sends a press and a release, so the release that triggers the deletion
        // elsewhere does reach the box.
        QTest::keyClick(caixa, Qt::Key_Delete);
        EXPECT_FALSE(pecas->chamadas.contains(QStringLiteral("BtnDelClick")));
    }
}

TEST_F(FrmVTTTest, ThePlayerListMarksAndItsAlert)
{
    comoMestre();
    carrega();
    const QString p1 = QString::number(world->per1), p2 = QString::number(world->per2);
    // Gives each player as "ID=mark", so one comparison checks the rows, their order and their
    // marks.
    const auto marcas = [this] {
        QStringList m;
        for (int r = 0; r < form->GridPlays->rowCount(); ++r)
            m << form->GridPlays->item(r, 0)->text() + QLatin1Char('=') + form->GridPlays->item(r, 1)->text();
        return m;
    };
    const QString m = QStringLiteral("»");

    // No token is selected yet, so there is nothing whose players could be listed: the user is
    // told so and the panel stays closed.
    form->GetPlays(QStringLiteral("S"));
    EXPECT_EQ(alertas, QStringList({"Clique primeiro com o botão Esquerdo para selecionar o Token"}));
    EXPECT_FALSE(form->PPlays->isVisible());

    form->TokenSelecionado = 0;
    form->GetPlays(QStringLiteral("S"));
    EXPECT_TRUE(form->PPlays->isVisible());
    EXPECT_EQ(marcas(), QStringList({p1 + "=" + m, p2 + "=" + m}));
    EXPECT_TRUE(form->ChkAllPlay->isChecked());
    // The flag must be down again once the list is filled, or later clicks on it would still be
    // taken as part of the filling.
    EXPECT_FALSE(Sessao().vMontando);

    // Marks the players named in the list. The blank after the comma is accepted, and 999 belongs
    // to no player and adds no row.
    form->GetPlays(p2 + QStringLiteral(", 999"));
    EXPECT_EQ(marcas(), QStringList({p1 + "=", p2 + "=" + m}));
    EXPECT_FALSE(form->ChkAllPlay->isChecked());

    // Beside the editor the marks invert: "S" marks nobody.
    form->TokenSelecionado = -1;
    form->PVisivel(form->PENP);
    form->GetPlays(QStringLiteral("S"));
    EXPECT_EQ(marcas(), QStringList({p1 + "=", p2 + "="}));
    EXPECT_EQ(form->PPlays->x(), form->PENP->width());

    // A double click on the board with nothing selected does nothing; with a selection
    // it unmarks it.
    const int antes = int(pecas->chamadas.size());
    form->REventosDblClick();
    EXPECT_EQ(pecas->chamadas.size(), antes);
    form->Selecao = QStringLiteral("0");
    // The selection names row 0, so a token has to exist there before it can be unmarked and
    // redrawn.
    EstadoQuadro().tokens.CriaToken(TNovoToken{});
    form->REventosDblClick();
    EXPECT_TRUE(form->Selecao.isEmpty());
    EXPECT_EQ(pecas->chamadas.last(), QStringLiteral("AtualizaToken:0"));
}

// Pictures of the board to look at (not a test): the wait panel mid-load and a loaded
// fixture scene with its combatants and the player list, in both themes.
//   TAVRO_CAPTURA=<folder> tavro_tabletop_ui_tests --gtest_also_run_disabled_tests --gtest_filter='*Captura*'
// After a zoom the view centres once: a player on his own token, the master on the
// tracker's current combatant (found by its key), nothing without one.
TEST_F(FrmVTTTest, AfterAZoomTheViewCentresOnThePlayersTokenOrTheTrackersCombatant)
{
    TTokensVTT &tk = EstadoQuadro().tokens;
    TNovoToken a;
    a.Nome = QStringLiteral("Ayla");
    a.TPINI = QStringLiteral("PDJ_7");
    a.GRD = QStringLiteral("INI_1");
    // Tokens are created without loading a scene, so Ayla has row 0 and the Orc row 1, the numbers
    // expected in the cases below.
    tk.CriaToken(a);
    TNovoToken o;
    o.Nome = QStringLiteral("Orc");
    o.TPINI = QStringLiteral("CRI_3");
    o.GRD = QStringLiteral("INI_2");
    tk.CriaToken(o);
    QString chave = QStringLiteral("INI_2");
    // The key is held by reference, so each round of the loop changes what the tracker reports.
    TabuleiroUi::Fontes().ChaveINIAtual = [&chave] { return chave; };
    struct Caso {
        bool pdj;
        const char *chave, *esperado;
    };
    // Player 7 leads to the key PDJ_7 in row 0. For the master, INI_2 is the Orc's tracker key in
    // row 1. An empty key must not match a token, so no call is expected.
    const Caso casos[] = {{true, "", "Posiciona:0"}, {false, "INI_2", "Posiciona:1"}, {false, "", ""}};
    for (const Caso &k : casos) {
        Sessao().vPDJ = k.pdj;
        Sessao().vID_PER = QStringLiteral("7");
        chave = QString::fromLatin1(k.chave);
        pecas->chamadas.clear();
        // A 1 ms start replaces the usual delay. The loop below then runs events until the timer
        // has stopped, or gives up after 2 seconds.
        form->TPosiciona->start(1);
        QElapsedTimer r;
        r.start();
        while (form->TPosiciona->isActive() && r.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        EXPECT_FALSE(form->TPosiciona->isActive());
        // All the calls are joined, so centring twice would give "Posiciona:0 Posiciona:0" and
        // fail.
        EXPECT_EQ(pecas->chamadas.filter(QStringLiteral("Posiciona")).join(QLatin1Char(' ')).toStdString(), k.esperado);
    }
}

TEST_F(FrmVTTTest, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    comoMestre();
    QVector<CarregaCena::TCombatente> linhas;
    // The goblins share entry 4 and differ in their group number, which keeps their keys apart,
    // from PDM_4_1 to PDM_4_6.
    for (int i = 1; i <= 6; ++i)
        linhas.append({QStringLiteral("Goblin %1").arg(i), QStringLiteral("6/6"), QString::number(i),
                       QStringLiteral("PDM"), QStringLiteral("4"), QString(), QString(), QString::number(i),
                       QStringLiteral("S")});
    TabuleiroUi::Fontes().Combatentes = [linhas] { return linhas; };
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        form->resize(1366, 728);
        form->show();
        // Four ticks bring the loader to its token stage, so the wait panel is still up when the
        // picture is taken.
        for (int e = 0; e < 4; ++e)
            form->TShowTimer();
        form->grab().save(QStringLiteral("%1/vtt-%2-carregando.png").arg(destino).arg(tema));
        while (form->Estagio() <= CarregaCena::UltimoEstagio && !form->Falhou())
            form->TShowTimer();
        form->TokenSelecionado = 0;
        form->GetPlays(QStringLiteral("S"));
        form->grab().save(QStringLiteral("%1/vtt-%2-carregado.png").arg(destino).arg(tema));
        // Closing sends the loader back to stage 0, so the next theme goes through a full load of
        // its own.
        form->close();
    }
}

}

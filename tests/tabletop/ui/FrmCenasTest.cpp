// The scene library against a real tavro-server: the list's pages, filter and search, the
// preview with its sharer, loading an entry into a slot with its layers, editing and
// deleting one's own entries (and the server refusing another's), and the board's share
// panel with its numbering, its cuts and the copy of the slot.
#include "CopiaBancoRegras.h"
#include "JogoServidor.h"

#include "Biblioteca.h"
#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "CompartilhaVTT.h"
#include "ConfigVTT.h"
#include "Documento.h"
#include "Espera.h"
#include "FrmCenas.h"
#include "FrmVTT.h"
#include "MapaVTT.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "ZoomVTT.h"
#include "CarregaCena.h"

#include "../../../src/shell/dialogs/Campos.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <QTimer>

#include <memory>

namespace {

// Both slots of the campaign document and, by default, the inserted entries use this picture.
// SetUp stores an image in the cache under it, which is what the previews wait for.
const QString kLinkCenas = QStringLiteral("https://imagens.exemplo/taverna.png");

// Puts a board form and the library window opened from it against the suite's server. The server
// outlives a single test, so SetUp empties the tables the tests count rows in, and TearDown resets
// the program-wide state (session, board, current scene) that the next suite would otherwise
// inherit.
class FrmCenasTest : public test::WorldSuite<FrmCenasTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;
    // Not owned here: set by abre() and gone after FrmCenasUi::Destruir(), so a test must call
    // abre() before touching it.
    TFrmCenas *c = nullptr;
    // What the form and the library would have told or asked the user, recorded in order. A
    // question is stored with its number, as in "... #45".
    QStringList alertas, perguntas;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        for (const char *t : {"DELETE FROM campanha.tokens", "DELETE FROM campanha.callback", "DELETE FROM comum.cenas"})
            world->server.sql(t);
        // 350x280 has the same 5:4 shape as the 1750x1400 that the slots declare for this picture.
        QImage img(350, 280, QImage::Format_RGB32);
        img.fill(QColor(90, 120, 60));
        ASSERT_TRUE(CacheImagens().SalvaImg(img, kLinkCenas));
        EstadoQuadro() = TEstadoQuadro{};
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->resize(1366, 768);
        form->alerta = [this](const QString &t) { alertas << t; };
        // Signs in as the campaign's master: entries inserted for world->mestre are one's own, and
        // those of world->jog1 are another's.
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vID_CMP = QString::number(world->cmp);
        s.vMestre = true;
        s.FormReady = true;
        s.CallingFormName = QStringLiteral("FrmINI");
        Uteis::RecriaModulo();
    }
    void TearDown() override
    {
        // Picture loads and cache writes run on after the calls that start them. They must drain
        // before the form and the temporary folder go away.
        ESPERA_QUE(Imagens::Carregador().EmCurso() == 0 && CacheImagens().Gravando() == 0, 10000);
        Uteis::SetServerCallFake({});
        ConfigVTT::Vizinhos() = {};
        // The library goes before the board, because it was opened on that form by reference.
        FrmCenasUi::Destruir();
        form.reset();
        // The loaded slot stays the program's current scene: the next suite's board starts from none.
        MapaVTT::Atual() = {};
        Uteis::CenaVTT().clear();
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = TSessao{};
        test::DesfazJogoNoServidor();
    }
    // The campaign's scene document: slots 1 and 2 saved, slot 2 with texts and fog of its own.
    void documento(const std::string &extra = {})
    {
        // Body shared by both slots. Width 1750, Grade 70 and CorR 9 are the marks by which the
        // sharing test recognises the slot in the stored entry.
        const std::string slot = "link=" + kLinkCenas.toStdString() + "\r\nWidth=1750\r\nHeigth=1400\r\nLeft=0\r\nTop=0\r\n"
                                                                  "Grade=70\r\nUsaGrade=True\r\nCorR=9\r\n";
        // Slot 1's fog is 1,00 wide and slot 2's is 2,00, so the two can be told apart. `extra`
        // lands right after the last section, so it should open with a section header of its own;
        // the text is pasted into a quoted SQL literal and must hold no apostrophe.
        const std::string doc = "[Geral]\r\nCena=Cena2\r\nSeguranca=Marcador de Segurança\r\n\r\n[Cena1]\r\n" + slot +
                                "\r\n[FogCena1]\r\nQTD=1\r\n0=0|1,00|1,00|0,00|0,00|0|0|1|0|0|\r\n\r\n[Cena2]\r\n" + slot +
                                "\r\n[TextosCena2]\r\nQTD=1\r\n1=|10|10|20|0|0|0|0|0|Olá|\r\n\r\n[FogCena2]\r\nQTD=1\r\n"
                                "0=0|2,00|2,00|0,00|0,00|0|0|1|0|0|\r\n" + extra;
        world->server.sql("UPDATE campanha.campanha SET VTT = '" + doc + "' WHERE ID = " + std::to_string(world->cmp));
        // Reads back from the server what was just written, so the program's copy of the document
        // matches the database before the board draws slot 2.
        ASSERT_TRUE(Uteis::LerVTT());
        Uteis::CenaVTT() = QStringLiteral("Cena2");
        form->Pecas().GetMap(*form, QStringLiteral("Cena2"));
        // Drops whatever the loading said, so that tests can compare the whole list with just
        // their own messages.
        alertas.clear();
    }
    // Inserts a library row directly, past the form and its numbering, and returns its id. The
    // fixed columns (1400 wide, grid 50) are the values later expected on screen and in a loaded
    // slot. An empty `ini` becomes NULL, an entry without a document.
    static int64_t entrada(int64_t usuario, const std::string &nome, const std::string &tipo,
                           const std::string &ini = {}, const std::string &link = "https://imagens.exemplo/taverna.png")
    {
        return world->server.insert("INSERT INTO comum.cenas (ID_USU, NOME, TIPO, WDT, HGT, LFT, TOP, GRD, DESCRICAO, "
                                    "LINK, INI) VALUES (" + std::to_string(usuario) + ", '" + nome + "', '" + tipo +
                                    "', 1400, 1050, 7, 3, 50, 'Descrição de " + nome + "', '" + link + "', " +
                                    (ini.empty() ? std::string("NULL") : "'" + ini + "'") + ")");
    }
    // Opens the library with recorders in place of its message boxes, then lists page 0. The page
    // size is set after Abrir, so the list has to be fetched again by BuscaMapa for it to count.
    void abre(int linhas)
    {
        c = FrmCenasUi::Abrir(*form);
        c->alerta = [this](const QString &t) { alertas << t; };
        c->pergunta = [this](const QString &t, int n) { perguntas << t + QStringLiteral(" #") + QString::number(n); };
        c->Linhas = linhas;
        c->BuscaMapa(0);
    }
    // Names on the listed page, in order. Row 0 is the title row and column 2 the name, so an
    // empty page gives an empty list.
    QStringList nomes() const
    {
        QStringList n;
        for (int r = 1; r < c->GrdBsc->rowCount(); ++r)
            n << c->GrdBsc->item(r, 2)->text();
        return n;
    }
    // Finds a name on the current page alone; -1 means it is not listed there, even if it exists
    // on another page.
    int linhaDe(const QString &nome) const
    {
        for (int r = 1; r < c->GrdBsc->rowCount(); ++r)
            if (c->GrdBsc->item(r, 2)->text() == nome)
                return r;
        return -1;
    }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
};

}

TEST_F(FrmCenasTest, TheListPagesByNameFiltersAndSearchesForward)
{
    const int64_t m = world->mestre, j = world->jog1;
    // Names starting with B go to the player as "Florestas", the rest to the master as "Outros".
    // With the two bridges below that makes nine entries: at three per page, pages 0 to 2 are full
    // and page 3 is empty.
    for (const char *n : {"Aldeia 00", "Bosque 00", "Bosque 01", "Castelo 00", "Docas 00", "Estrada 00", "Forte 00"})
        entrada(std::string(n).front() == 'B' ? j : m, n, std::string(n).front() == 'B' ? "Florestas" : "Outros");
    // This pair differs just where a wildcard would show: if "%" kept its SQL meaning, a search
    // for "50%" would find "Ponte 500 00" too.
    entrada(m, "Ponte 50% 00", "Rios e Pontes");
    entrada(m, "Ponte 500 00", "Rios e Pontes");
    abre(3);
    ASSERT_TRUE(c->isVisible());
    EXPECT_EQ(nomes(), (QStringList{"Aldeia 00", "Bosque 00", "Bosque 01"}));
    EXPECT_EQ(c->GrdBsc->item(0, 2)->text(), "Nome do Cenário");
    c->BtnNextClick();
    EXPECT_EQ(nomes(), (QStringList{"Castelo 00", "Docas 00", "Estrada 00"}));
    EXPECT_EQ(c->PaginaAtual(), 1);
    // From page 1 these two clicks pass page 2, the last full one, and stop on page 3.
    c->BtnNextClick();
    c->BtnNextClick();
    // Past the end: an empty page, and moving on from it stays empty without failing.
    EXPECT_EQ(nomes(), QStringList{});
    c->BtnNextClick();
    EXPECT_EQ(nomes(), QStringList{});
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'|').toStdString();
    // This button steps back one page. The counter had moved on to 4 over the empty pages, so one
    // step gives 3 and the three below reach page 0.
    c->BtnLastClick();
    EXPECT_EQ(c->PaginaAtual(), 3);
    for (int i = 0; i < 3; ++i)
        c->BtnLastClick();
    EXPECT_EQ(nomes(), (QStringList{"Aldeia 00", "Bosque 00", "Bosque 01"}));

    // A kind, then a search that pages forward instead of showing its first matches again.
    c->CmbBscTp->setCurrentText(QStringLiteral("Florestas"));
    EXPECT_EQ(nomes(), (QStringList{"Bosque 00", "Bosque 01"}));
    c->CmbBscTp->setCurrentText(Biblioteca::kTodos);
    c->Linhas = 2;
    // The descriptions all contain an "o" ("Descrição"), yet "Aldeia 00" must stay out of the
    // results: the search looks at names.
    c->EdtBusca->setText(QStringLiteral("o"));
    c->BtnBuscaClick();
    EXPECT_EQ(nomes(), (QStringList{"Bosque 00", "Bosque 01"}));
    c->BtnNextClick();
    EXPECT_EQ(nomes(), (QStringList{"Castelo 00", "Docas 00"}));
    // "%" is a character like any other.
    c->EdtBusca->setText(QStringLiteral("50%"));
    // The list was on page 1 of the previous search. A new search has to start from page 0, or its
    // single match would be skipped.
    c->BtnBuscaClick();
    EXPECT_EQ(nomes(), QStringList{"Ponte 50% 00"});
}

TEST_F(FrmCenasTest, AnEntryShowsItsSharerAndOnlyTheSharerMayEditOrDelete)
{
    const int64_t meu = entrada(world->mestre, "Aldeia 00", "Cidades");
    entrada(world->jog1, "Bosque 00", "Florestas");
    // A user id with no matching user: the entry is still listed, but its sharer shows blank.
    entrada(987654, "Caverna 00", "Dungeons");
    abre(5);
    // The title row does nothing, and nothing loads with it.
    c->GrdBscCellClick(0);
    EXPECT_EQ(c->Selecionado(), "");
    // With nothing selected, OK must neither start the board's loading stages nor close the
    // window.
    c->BtnBscOKClick();
    EXPECT_EQ(form->Estagio(), 0);
    EXPECT_TRUE(c->isVisible());

    c->GrdBscCellClick(linhaDe(QStringLiteral("Aldeia 00")));
    EXPECT_EQ(c->Selecionado(), QString::number(meu));
    EXPECT_EQ(c->LbBscUSU->text(), "Mestre");
    EXPECT_EQ(c->EdtBscNm->text(), "Aldeia 00");
    EXPECT_EQ(c->MemBscDsc->toPlainText(), "Descrição de Aldeia 00");
    EXPECT_EQ(c->EdtBscW->text(), "1400");
    EXPECT_EQ(c->EdtImg->text(), kLinkCenas);
    EXPECT_EQ(c->CmbCompTp->currentText(), "Cidades");
    EXPECT_FALSE(c->BtnEdit->isHidden());
    EXPECT_FALSE(c->BtnDel->isHidden());
    // The preview comes from the picture cache.
    ESPERA_QUE(!c->ImgBsc->pixmap().isNull(), 10000);

    // Selecting another's entry after one's own must hide the two buttons again, not leave them as
    // the previous row had them.
    c->GrdBscCellClick(linhaDe(QStringLiteral("Bosque 00")));
    EXPECT_EQ(c->LbBscUSU->text(), "Jogador Um");
    EXPECT_TRUE(c->BtnEdit->isHidden());
    EXPECT_TRUE(c->BtnDel->isHidden());
    c->GrdBscCellClick(linhaDe(QStringLiteral("Caverna 00")));
    EXPECT_EQ(c->LbBscUSU->text(), "");
}

TEST_F(FrmCenasTest, EditingKeepsTheIdRenumbersAgainstOthersAndDeletingAsksFirst)
{
    const int64_t meu = entrada(world->mestre, "Aldeia 00", "Cidades");
    const int64_t alheio = entrada(world->jog1, "Bosque 00", "Florestas");
    documento();
    abre(5);
    c->GrdBscCellClick(linhaDe(QStringLiteral("Aldeia 00")));
    c->BtnEditClick();
    EXPECT_TRUE(c->PCompartilha->isVisible());
    // The size fields are read-only while browsing; editing unlocks them and a successful save
    // locks them again.
    EXPECT_FALSE(c->EdtBscW->isReadOnly());
    EXPECT_EQ(c->EdtCompNm->text(), "Aldeia 00");
    // The entry's own name does not count against it.
    c->EdtBscW->setText(QStringLiteral("1600"));
    c->MemCompDesc->setPlainText(QStringLiteral("Casas, \"praça\" e um poço"));
    c->BtnCompartilhaClick();
    // The name stays "Aldeia 00" although that name is in the table, since the row holding it is
    // the one being saved. The double quotes around "praça" are dropped from the stored
    // description.
    EXPECT_EQ(q("SELECT NOME || '|' || WDT || '|' || DESCRICAO FROM comum.cenas WHERE ID = " + std::to_string(meu)),
              "Aldeia 00|1600|Casas praça e um poço");
    EXPECT_FALSE(c->PCompartilha->isVisible());
    EXPECT_TRUE(c->EdtBscW->isReadOnly());
    // Another's name is numbered past; the entry keeps its id and takes the slot's layers.
    c->GrdBscCellClick(linhaDe(QStringLiteral("Aldeia 00")));
    c->BtnEditClick();
    // The typed number is discarded and the first letter raised, giving "Bosque". "Bosque 00"
    // belongs to the other user, so the save tries the next number and stores "Bosque 01".
    c->EdtCompNm->setText(QStringLiteral("bosque 4"));
    c->BtnCompartilhaClick();
    EXPECT_EQ(q("SELECT NOME FROM comum.cenas WHERE ID = " + std::to_string(meu)), "Bosque 01");
    EXPECT_EQ(c->EdtBscNm->text(), "Bosque 01");
    // The row was inserted with a NULL document, so a [Fog] section can come just from the slot
    // open on the board.
    EXPECT_NE(q("SELECT INI FROM comum.cenas WHERE ID = " + std::to_string(meu)).find("[Fog]"), std::string::npos);
    // Missing name or kind: said, nothing written.
    c->GrdBscCellClick(linhaDe(QStringLiteral("Bosque 01")));
    c->BtnEditClick();
    alertas.clear();
    // Blanks count as a missing name. The name is checked before the kind, so the second attempt
    // needs a real name to get as far as the kind's message.
    c->EdtCompNm->setText(QStringLiteral("  "));
    c->BtnCompartilhaClick();
    c->EdtCompNm->setText(QStringLiteral("Outro"));
    c->CmbCompTp->setCurrentIndex(-1);
    c->BtnCompartilhaClick();
    EXPECT_EQ(alertas, (QStringList{"Defina um Nome para o Cenário", "Defina o Tipo"}));
    EXPECT_EQ(Campos::Motivo(c->CmbCompTp), "Defina o Tipo");
    EXPECT_EQ(q("SELECT NOME FROM comum.cenas WHERE ID = " + std::to_string(meu)), "Bosque 01");

    // The server refuses another's entry whatever the form shows: its save and its layers.
    QString nome;
    // A non-zero id updates that row and 0, as used further down, inserts a new one. The refusal
    // arrives as an exception here, while CompCena reports it by returning false and filling the
    // error text.
    EXPECT_ANY_THROW(CompartilhaVTT::GravaNumerado(QStringLiteral("Tomada"), alheio, QStringLiteral("NOME"),
                                                   [](const QString &n) { return QStringList{n}; }, &nome));
    QString erro;
    EXPECT_FALSE(CompartilhaVTT::CompCena(*form, alheio, &erro));
    EXPECT_FALSE(erro.isEmpty());
    // The NULL document prints as "-", so this one string shows that neither the name nor the
    // layers changed.
    EXPECT_EQ(q("SELECT NOME || ifnull(INI, '-') FROM comum.cenas WHERE ID = " + std::to_string(alheio)), "Bosque 00-");

    // Delete: asked first; "Sim" deletes and lists page 0; a forged id reaches no statement.
    c->GrdBscCellClick(linhaDe(QStringLiteral("Bosque 01")));
    c->BtnDelClick();
    EXPECT_EQ(perguntas, QStringList{"Confirma Excluir este Cenário dos Compartilhamentos? #45"});
    // The recorder shows no dialog, so the step registered for button 1 of question 45 is fetched
    // and run directly. That also lets the test hand it ids the form would not offer.
    const TRespostas::TPasso *sim = Respostas().Passo(45, 1);
    ASSERT_TRUE(sim);
    TContextoResposta r;
    r.pergunta = 45;
    r.botao = 1;
    r.codigo = 46;
    // The entry's id travels as text in tagString. Anything that is not a plain number must delete
    // nothing, so both rows remain.
    r.tagString = QStringLiteral("1 or 1=1");
    (*sim)(r);
    EXPECT_EQ(q("SELECT count(*) FROM comum.cenas"), "2");
    // A well-formed id of another's entry passes the number check, and the row must still survive.
    r.tagString = QString::number(alheio);
    (*sim)(r);
    EXPECT_EQ(q("SELECT count(*) FROM comum.cenas"), "2");
    r.tagString = QString::number(meu);
    (*sim)(r);
    EXPECT_EQ(q("SELECT count(*) FROM comum.cenas"), "1");
    EXPECT_EQ(nomes(), QStringList{"Bosque 00"});
    EXPECT_EQ(c->Selecionado(), "");
}

TEST_F(FrmCenasTest, LoadingAnEntryReplacesTheSlotWithItsLayers)
{
    // A picture other than the one the slots start with, so the loaded link cannot be confused
    // with the old one. It is cached first, like the other.
    const std::string outra = "https://imagens.exemplo/ponte.png";
    QImage img(1400, 1050, QImage::Format_RGB32);
    img.fill(Qt::darkBlue);
    ASSERT_TRUE(CacheImagens().SalvaImg(img, QString::fromStdString(outra)));
    // An entry's document names its sections without a slot: [Fog] here becomes [FogCena2] once
    // loaded into slot 2. The event is written as Inativo, to show what loading changes in it.
    const std::string ini = "[Cena]\r\nlink=" + outra + "\r\nWidth=1400\r\nHeigth=1050\r\nLeft=7\r\nTop=3\r\nGrade=50\r\n"
                            "CorR=200\r\nCorG=10\r\n\r\n[Fog]\r\nQTD=1\r\n0=0|3,00|2,00|1,00|1,00|0|0|1|0|0|\r\n\r\n"
                            "[Even]\r\nQTD=1\r\n0=Inativo|Alçapão|1,00|1,00|2,00|2,00|1|1|1|Cuidado|0|Nenhum|1|0||5,9|0|1|\r\n"
                            "\r\n[Paredes]\r\nQTD=1\r\n0=0|1,00|4,00|0,00|0,00|0|1|\r\n";
    const int64_t id = entrada(world->jog1, "Ponte 00", "Rios e Pontes", ini, outra);
    const int64_t semIni = entrada(world->jog1, "Sala 00", "Interiores");
    documento();
    abre(5);
    c->GrdBscCellClick(linhaDe(QStringLiteral("Ponte 00")));
    ASSERT_EQ(c->Selecionado(), QString::number(id));
    // Loads into the board's current slot, Cena2. The slot is already saved on the server when the
    // click returns, which is why the document can be read back at once.
    c->BtnBscOKClick();
    EXPECT_FALSE(c->isVisible());
    EXPECT_FALSE(Sessao().vMontando);

    // Checks the document stored on the server, not the program's copy in memory.
    IniStore lido;
    lido.doc.setText(QString::fromStdString(q("SELECT VTT FROM campanha.campanha WHERE ID = " + std::to_string(world->cmp))));
    const Cena::Cenario cn = Cena::LeCenario(lido, QStringLiteral("Cena2"));
    EXPECT_EQ(cn.link.toStdString(), outra);
    EXPECT_EQ(cn.largura, 1400);
    EXPECT_EQ(cn.esquerda, 7);
    EXPECT_EQ(cn.grade, 50);
    EXPECT_EQ(cn.corR, 200);
    // Slot 2 had the text "Olá" and the entry has none: loading replaces the slot's layers instead
    // of merging into them.
    EXPECT_EQ(Cena::LeTextos(lido, QStringLiteral("Cena2")).size(), 0);
    const auto nevoas = Cena::LeNevoas(lido, QStringLiteral("Cena2"));
    ASSERT_EQ(nevoas.size(), 1);
    EXPECT_EQ(nevoas[0].largura, 3.0);
    // The entry's fog line ends in the same flags as slot 1's, which reads back as false below.
    // Loading is what turns ocultaTokens on.
    EXPECT_TRUE(nevoas[0].ocultaTokens);
    const auto eventos = Cena::LeEventos(lido, QStringLiteral("Cena2"));
    ASSERT_EQ(eventos.size(), 1);
    // Loading also resets the event: it went in as Inativo and comes out active, with
    // encontradoPor empty.
    EXPECT_TRUE(eventos[0].ativo);
    EXPECT_EQ(eventos[0].nome, "Alçapão");
    EXPECT_EQ(eventos[0].encontradoPor, "");
    EXPECT_EQ(Cena::LeParedes(lido, QStringLiteral("Cena2")).size(), 1);
    EXPECT_EQ(Cena::LeImagens(lido, QStringLiteral("Cena2")).size(), 0);
    // The other slot as it was.
    EXPECT_EQ(Cena::LeCenario(lido, QStringLiteral("Cena1")).link, kLinkCenas);
    EXPECT_FALSE(Cena::LeNevoas(lido, QStringLiteral("Cena1")).at(0).ocultaTokens);

    // An entry without a document: only its columns, no layers.
    abre(5);
    c->GrdBscCellClick(linhaDe(QStringLiteral("Sala 00")));
    ASSERT_EQ(c->Selecionado(), QString::number(semIni));
    c->BtnBscOKClick();
    lido.doc.setText(QString::fromStdString(q("SELECT VTT FROM campanha.campanha WHERE ID = " + std::to_string(world->cmp))));
    // Link and grid come from the LINK and GRD columns. The fog and the event left by the previous
    // load must be gone, though this entry brings nothing to put in their place.
    EXPECT_EQ(Cena::LeCenario(lido, QStringLiteral("Cena2")).link, kLinkCenas);
    EXPECT_EQ(Cena::LeCenario(lido, QStringLiteral("Cena2")).grade, 50);
    EXPECT_EQ(Cena::LeNevoas(lido, QStringLiteral("Cena2")).size(), 0);
    EXPECT_EQ(Cena::LeEventos(lido, QStringLiteral("Cena2")).size(), 0);

    // One's own entry keeps its document: the load's save of the slot refreshes nothing.
    const std::string meuIni = "[Cena]\r\nlink=" + outra + "\r\nWidth=1400\r\nHeigth=1050\r\nGrade=45\r\n";
    // The document says grid 45 while the row's GRD column says 50. The slot ends up with 45, so
    // where a document exists it wins over the columns.
    const int64_t meu = entrada(world->mestre, "Meu 00", "Outros", meuIni, outra);
    abre(5);
    c->GrdBscCellClick(linhaDe(QStringLiteral("Meu 00")));
    c->BtnBscOKClick();
    // Compared as a whole string: even a rewrite with the same meaning but other keys or order
    // would fail.
    EXPECT_EQ(q("SELECT INI FROM comum.cenas WHERE ID = " + std::to_string(meu)), meuIni);
    lido.doc.setText(QString::fromStdString(q("SELECT VTT FROM campanha.campanha WHERE ID = " + std::to_string(world->cmp))));
    EXPECT_EQ(Cena::LeCenario(lido, QStringLiteral("Cena2")).grade, 45);
}

TEST_F(FrmCenasTest, TheBoardSharesTheSlotUnderAFreshNumberedName)
{
    documento();
    // Not the slot's own picture: the stored LINK must be the one handed to Abre, while the sizes
    // come from the slot.
    const QString link = QStringLiteral("https://imagens.exemplo/mapas/floresta,escura.jpg");
    CompartilhaVTT::Abre(*form, link);
    CompartilhaVTT::TPainelCompartilha &p = CompartilhaVTT::Painel(*form);
    EXPECT_FALSE(form->PCompartilha->isHidden());
    // The file's name before its first point, without the comma.
    EXPECT_EQ(p.EdtCompNm->text(), "florestaescura");
    EXPECT_EQ(p.LbTamDesc->text(), "Descrição do Cenário (0/250)");
    // Missing name, then kind: said, nothing written.
    p.EdtCompNm->clear();
    p.BtnCompartilhaClick();
    // The comma goes as soon as the text is set, before any save, and the space after it stays.
    p.EdtCompNm->setText(QStringLiteral("floresta, escura"));
    EXPECT_EQ(p.EdtCompNm->text(), "floresta escura");
    p.BtnCompartilhaClick();
    EXPECT_EQ(alertas, (QStringList{"Defina um Nome para o Cenário", "Defina o Tipo"}));
    EXPECT_EQ(q("SELECT count(*) FROM comum.cenas"), "0");

    // The panel accepts more than 250 characters and just counts them; the cut happens on saving,
    // hence the stored length of 250 below.
    p.MemCompDesc->setPlainText(QString(300, QLatin1Char('d')));
    EXPECT_EQ(p.LbTamDesc->text(), "Descrição do Cenário (300/250)");
    p.CmbCompTp->setCurrentText(QStringLiteral("Florestas"));
    alertas.clear();
    p.BtnCompartilhaClick();
    EXPECT_EQ(alertas, QStringList{"Cenário Compartilhado com Sucesso"});
    EXPECT_TRUE(form->PCompartilha->isHidden());
    EXPECT_EQ(q("SELECT ID_USU || '|' || NOME || '|' || TIPO || '|' || WDT || '|' || GRD || '|' || length(DESCRICAO) || "
                "'|' || LINK FROM comum.cenas"),
              std::to_string(world->mestre) + "|Floresta Escura 00|Florestas|1750|70|250|" + link.toStdString());
    // The document holds the slot and its fog; missing layers are simply absent.
    IniStore ini;
    ini.doc.setText(QString::fromStdString(q("SELECT INI FROM comum.cenas")));
    EXPECT_EQ(ini.doc.value(QStringLiteral("Cena"), QStringLiteral("CorR")), "9");
    // An empty slot name makes the reader look for the plain [Fog] section of an entry.
    EXPECT_EQ(Cena::LeNevoas(ini, QString()).size(), 1);
    EXPECT_FALSE(ini.doc.hasSection(QStringLiteral("Even")));
    // Slot 2 does have a text, so this absence shows that texts are left out of what is shared.
    EXPECT_FALSE(ini.doc.hasSection(QStringLiteral("Textos")));

    // The same name again, from the board: the next number.
    CompartilhaVTT::Abre(*form, link);
    // The typed 3 is dropped, not continued from: "Floresta Escura 00" is taken, so the result is
    // 01 and not 03 or 04.
    p.EdtCompNm->setText(QStringLiteral("Floresta Escura 3"));
    p.CmbCompTp->setCurrentText(QStringLiteral("Florestas"));
    p.BtnCompartilhaClick();
    EXPECT_EQ(q("SELECT count(*) FROM comum.cenas WHERE NOME IN ('Floresta Escura 00', 'Floresta Escura 01')"), "2");
    EXPECT_EQ(q("SELECT count(*) FROM comum.cenas"), "2");

    // Two users at once: the other took "Rio 00" after this copy checked; the save is
    // numbered again instead of failing or storing a second "Rio 00".
    world->server.sql("INSERT INTO comum.cenas (ID_USU, NOME) VALUES (" + std::to_string(world->jog1) + ", 'Rio 00')");
    QString nome;
    // The last argument is the check for a name in use. It answers "free" for whatever it is
    // asked, which imitates a check made before the other user's insert: "Rio 00" is tried,
    // refused as taken, and the save goes on to "Rio 01".
    const qint64 id = CompartilhaVTT::GravaNumerado(
        QStringLiteral("Rio"), 0, QStringLiteral("NOME"), [](const QString &n) { return QStringList{n}; }, &nome,
        [](const QString &) { return false; });
    EXPECT_GT(id, 0);
    EXPECT_EQ(nome, "Rio 01");
    EXPECT_EQ(q("SELECT count(*) FROM comum.cenas WHERE NOME LIKE 'Rio%'"), "2");
}

// A tool, not a test: the library with an entry on preview and its edit panel open, and
// the board's share panel over the configuration, at 1366x768 in both themes, into
// $TAVRO_CAPTURAS.
TEST_F(FrmCenasTest, DISABLED_Captura)
{
    // Hides the fixture's temporary folder of the same name, so the pictures outlive the run.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    for (const char *n : {"Aldeia do Moinho 00", "Bosque Sombrio 00", "Castelo na Colina 00", "Docas 00"})
        entrada(world->mestre, n, "Cidades");
    entrada(world->jog1, "Estrada Real 00", "Estradas");
    documento();
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        abre(0);
        c->resize(1366, 768);
        QTest::qWait(100);
        // abre() listed before the resize, so the list is fetched again at the window's final
        // size.
        c->BuscaMapa(0);
        // Row 1 is the first name in order, "Aldeia do Moinho 00", one of the master's own, so the
        // edit panel can be opened on it.
        c->GrdBscCellClick(1);
        ESPERA_QUE(!c->ImgBsc->pixmap().isNull(), 10000);
        EXPECT_TRUE(c->grab().save(pasta + QStringLiteral("/biblioteca-tema%1.png").arg(tema)));
        c->BtnEditClick();
        QTest::qWait(100);
        EXPECT_TRUE(c->grab().save(pasta + QStringLiteral("/biblioteca-edicao-tema%1.png").arg(tema)));
        form->resize(1366, 768);
        form->show();
        // Steps the board's loading by hand, one timer tick per turn, until it is past the last
        // stage or has failed. The timer is then stopped so that no tick alters the board during
        // the capture.
        while (form->Estagio() <= CarregaCena::UltimoEstagio && !form->Falhou())
            form->TShowTimer();
        form->TShow->stop();
        // The configuration opens first, so that the share panel lies over it in the picture.
        ZoomVTT::BtnConfigClick(*form);
        CompartilhaVTT::Abre(*form, QStringLiteral("https://imagens.exemplo/mapas/floresta-escura.jpg"));
        QTest::qWait(100);
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/compartilha-tema%1.png").arg(tema)));
        form->hide();
    }
}

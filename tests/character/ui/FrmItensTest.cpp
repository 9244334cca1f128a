// The equipment page offscreen with recording links and an in-memory ledger: opening and
// layout, the strip, the body slots fed by the load, the attack list with a fake
// computation, the assembly's wait for the held items, and its looks in both themes.
#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EtapasMontagem.h"
#include "FabricaPersonagem.h"
#include "FrmItens.h"
#include "GuiaPersonagem.h"
#include "RecordText.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QApplication>
#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

// Named, so that the slot names it opens stay inside this file in a unity batch.
namespace itens_pagina_teste {
namespace {

using namespace EspacosCorpo;

// The ledger as the server would page it: ID, ID_ITEM, ITEM, ATUAL, ORIGEM per row.
struct Livro : IFonteItens {
    // The fourth value of a row fills both QTDE and ATUAL, so the quantity bought and the quantity
    // still held are equal in these tests.
    QList<QStringList> linhas;
    // Counts the sheet saves that go through the ledger's source. They are separate from the
    // GravaFicha link, which writes to passos, so a test can tell which road a save took.
    int gravacoes = 0;
    QString Linhas(const QString &campos, const QString &condicao, const QString &limite) override
    {
        // Only a condition that starts with the paging form is answered. Any other one gets an
        // empty text, which the page sees as a ledger without rows.
        const QRegularExpressionMatch m = QRegularExpression("^ID > (\\d+) and ID_PER").match(condicao);
        if (!m.hasMatch())
            return {};
        RecordText::Writer w;
        int n = 0;
        for (const QStringList &l : linhas) {
            // Gives the next page: rows above the cursor until the limit is reached. With seven
            // rows, a cursor of 5 leaves rows 6 and 7, and a cursor of 7 leaves nothing.
            if (l[0].toInt() <= m.captured(1).toInt() || n >= limite.toInt())
                continue;
            ++n;
            w.beginRow();
            const QHash<QString, QString> v{{"ID", l[0]},     {"ID_ITEM", l[1]}, {"ITEM", l[2]}, {"QTDE", l[3]},
                                            {"ATUAL", l[3]},  {"ORIGEM", l[4]},  {"CARGA", "S"}, {"FLUTUA", "N"},
                                            {"VALOR", "1.00"}, {"SOMA", "S"}};
            for (const QString &c : campos.split(','))
                w.column(c, v.value(c));
            w.endRow();
        }
        return w.take();
    }
    QString NomePersonagem(const QString &) override { return {}; }
    QString InicialClasse(const QString &) override { return {}; }
    QJsonValue CriarRecursosIniciais(const QString &, const QString &) override { return {}; }
    void GravaColuna(const QString &, const QString &, const QString &) override {}
    bool GravaFicha() override
    {
        ++gravacoes;
        return true;
    }
    int RollDie(int) override { return 1; }
};

// The item table is filled by the fixture and also read by the attack source through a pointer, so
// both see the same items. A missing id or column gives an empty string.
struct Catalogo : ICatalogoItens {
    QHash<QString, QHash<QString, QString>> itens;
    QString Item(const QString &id, const QString &coluna) const override { return itens.value(id).value(coluna); }
    QString Material(const QString &, const QString &) const override { return {}; }
    TLimitesCarga Limites(int) const override { return {50, 100, 150}; }
};

struct Espacos : IFonteEspacos {
    // Keyed by the item's name and empty at the start. It is kept apart from the catalogue's
    // DESLOCA, so a test can show which of the two the page obeys.
    QHash<QString, QString> desloca;
    int gravacoes = 0;
    QString Desloca(const QString &nome) override { return desloca.value(nome); }
    bool GravaFicha() override
    {
        ++gravacoes;
        return true;
    }
};

// Supplies the weapons that the attack list offers. It can be told to fail a number of times, to
// try out the page's handling of an error while the list is being built.
struct Ataques : ListaAtaques::IFonteAtaques {
    const Catalogo *cat = nullptr;
    QHash<QString, QStringList> criaturas;
    // The number of reads still to fail. With 1, the first read throws and the second succeeds.
    // With 10, a caller that tries twice fails both times.
    int falhas = 0;
    int leituras = 0;
    QStringList ArmasCriatura(const QString &id) override
    {
        // Counted before the failure is thrown, so a failed attempt is included and the total
        // shows how often the page tried.
        ++leituras;
        if (falhas > 0) {
            --falhas;
            throw std::runtime_error("banco de regras ocupado");
        }
        return criaturas.value(id);
    }
    QStringList ArmasModelo(const QString &, const QString &) override { return {}; }
    QString Item(const QString &id, const QString &coluna) override { return cat->Item(id, coluna); }
    QString IdItem(const QString &nome) override
    {
        for (auto it = cat->itens.begin(); it != cat->itens.end(); ++it)
            if (it.value().value("ITEM") == nome)
                return it.key();
        // A name the catalogue does not hold gives "0" and not an empty string.
        return "0";
    }
    // The order matters to the natural attack test: Garra comes first and is what the editor shows
    // before another is chosen. Only Mordida has a catalogue row.
    QStringList Naturais() override { return {"Garra", "Mordida"}; }
};

struct AbridorLeitor : Descricoes::IAbridorDescricao {
    QStringList lidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        lidos << QStringLiteral("%1|%2|%3").arg(id, nome).arg(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

// Reads a sheet key straight from the store, past the page. A key that does not exist and one that
// was emptied both come back as an empty string.
QString ficha(const char *secao, const char *chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, "L", QString::fromUtf8(secao), QString::fromUtf8(chave));
}
// Writes a sheet key without the page knowing. A test uses it before opening, to set what the load
// finds, or calls the page's own rebuild afterwards.
void gravaFicha(const char *secao, const char *chave, const QString &v)
{
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", QString::fromUtf8(secao), QString::fromUtf8(chave), v);
}
QStringList itens(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Points the page's links at recorders and at sources held in memory. A test usually prepares the
// sheet or the character, opens the page with aberto(), and then checks the widgets, the sheet
// keys and the recorded steps.
class Itens : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    Livro livro;
    Catalogo cat;
    Espacos espacos;
    Ataques ataques;
    AbridorLeitor abridor;
    // The links without an answer of their own to check all write into passos, so a test can
    // compare their order as well as their presence. calculados lists the attack names in the
    // order they were computed.
    QStringList passos, alertas, oks, erros, calculados;
    QList<QPair<int, QWidget *>> navegados;
    QString campoAdm;
    TFrmItens *f = nullptr;

    void SetUp() override
    {
        // The shared state of the program outlives a test, so it is blanked here and again at the
        // end.
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        Uteis::CreateStores();
        Campanha() = TCampanha{};
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = "Aria";
        EstadoPersonagem().idRaca = "3";
        // The first row of the level table is its heading. One level follows, and a test that
        // wants a character without levels cuts the table down to the heading.
        EstadoPersonagem().niveis = {{"", "DV", "NV", "Classe", "PV"}, {"12", "1", "1", "Guerreiro", "10"}};
        PersonagemRegras() = TPersonagemRegras{};
        Descricoes::DefinirAbridor(&abridor);
        ataques.cat = &cat;
        // The corselet names two places on the body and has a DESLOCA of its own, and tests check
        // that the page does not take either at face value. The two swords' CATEGORIA decides the
        // hand suggested for an attack.
        cat.itens = {
            {"10", {{"ITEM", "Capa"}, {"ESPACO", "Ombros"}}},
            {"11", {{"ITEM", "Corselete"}, {"ESPACO", "Torso Sobre, Braço"}, {"CLASSIFICACAO", "Armadura Média"}, {"DESLOCA", "Reduz"}}},
            {"12", {{"ITEM", "Anel"}, {"ESPACO", "Dedo"}}},
            {"13", {{"ITEM", "Elmo Amaldiçoado"}, {"ESPACO", "Cabeça"}}},
            {"14", {{"ITEM", "Montante"}, {"BASE", "CC"}, {"SIMILAR", "Espada"}, {"CATEGORIA", "Duas Mãos"}}},
            {"15", {{"ITEM", "Adaga"}, {"BASE", "AA"}, {"SIMILAR", "Adaga"}, {"CATEGORIA", "Leve"}}},
            {"20", {{"ITEM", "Mordida"}, {"TAMANHO", "Natural"}, {"TIPO", "Perfurante"}}},
        };
        ataques.criaturas["90"] = {"20"};
        // Two rings share catalogue item 12 and differ only in the ledger's name, which is the one
        // the slots must show. Row 5 has origin X, not identified, and must not be offered for
        // wearing.
        livro.linhas = {{"1", "10", "Capa", "1", "C"},
                        {"2", "11", "Corselete", "1", "C"},
                        {"3", "12", "Anel de Proteção", "1", "C"},
                        {"4", "12", "Anel de Escalada", "1", "A"},
                        {"5", "13", "Elmo Amaldiçoado", "1", "X"},
                        {"6", "14", "Montante", "1", "C"},
                        {"7", "15", "Adaga", "1", "C"}};

        TLigacoesItens &l = TFrmItens::Ligacoes();
        l = TLigacoesItens{};
        l.fonteItens = &livro;
        l.fonteEspacos = &espacos;
        l.fonteAtaques = &ataques;
        l.catalogo = &cat;
        l.Navega = [this](int e, QWidget *o) { navegados << qMakePair(e, o); };
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.OK = [this](const QString &t) { oks << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        l.GravaFicha = [this] {
            passos << "GravaFicha";
            return true;
        };
        l.Retornos = [this](int i) { passos << QStringLiteral("Retornos%1").arg(i); };
        l.RenderizaFicha = [this] { passos << "RenderizaFicha"; };
        l.RefazFicha = [this] { passos << "RefazFicha"; };
        // The list includes the open character, 7, so that the page has to leave it out of the
        // possible receivers.
        l.Personagens = [this](const QString &c) {
            passos << "Personagens" + c;
            return QList<QPair<QString, QString>>{{"7", "Aria"}, {"8", "Bran"}};
        };
        // Writes one computed cell, so a stale one shows after a removal.
        l.CalculaATQ = [this](TFrmItens &p, const QString &ataque) {
            calculados << ataque;
            // Works on the grid's current row, so the page has to select a row before it asks for
            // its computation.
            const int r = p.GridATQ->currentRow();
            p.SetCelulaATQ(10, r, "dano de " + p.CelulaATQ(ColATQ::Arma, r));
            return QStringList{"Ataque: " + ataque};
        };
        l.CalculoAtivos = [this] { passos << "Ativos"; };
        l.FechaVTT = [this] { passos << "FechaVTT"; };
        l.ParaRetorno = [this] { passos << "ParaRetorno"; };
        l.MostraHub = [this] { passos << "Hub"; };
        l.MostraFicha = [this] { passos << "Ficha"; };
        l.CampoAdm = [this] { return campoAdm; };
        l.FechaJanela = [this] { passos << "FechaJanela"; };
        // Says that active effects are waiting, so opening the attack tab leaves an "Ativos" step
        // that a test can look for.
        l.AtivosPendentes = [] { return true; };
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, "[Persona]\nTamanho=4\n");
    }
    void TearDown() override
    {
        // The page is deleted before its links are replaced, while the recorders they point at
        // still exist. In the assembly test this also releases the page made by the factory.
        delete f;
        TFrmItens::Ligacoes() = TFrmItens::LigacoesPadrao();
        Descricoes::DefinirAbridor(nullptr);
        // Only the screen size test sets this area, but it is shared, so it is cleared after every
        // test.
        Aparencia::DefinirAreaUtil(QRect());
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
    }

    // Steps the load by hand, so it needs no real time. The limit of 50 keeps a load that never
    // ends from hanging the run.
    void carrega()
    {
        for (int i = 0; f->Monta().EmAndamento() && i < 50; ++i)
            f->Monta().Tick();
    }
    // Shown, loaded and laid out.
    TFrmItens *aberto(QSize tamanho = QSize(1024, 700))
    {
        f = new TFrmItens;
        // The page is also reached through this global pointer, so it has to name the page under
        // test.
        FrmItens = f;
        f->resize(tamanho);
        f->show();
        // The shared geometry applied on showing; the test's size wins.
        f->resize(tamanho);
        QApplication::processEvents();
        carrega();
        // Calls the handlers of the layout and of the attack list directly, so both are finished
        // before the test goes on.
        f->TResizeTimer();
        f->MontaATQ();
        EXPECT_TRUE(Sessao().FormReady);
        // Drops what opening the page recorded, so a test compares only the steps it caused
        // itself.
        passos.clear();
        return f;
    }
    void escolhe(QComboBox *c, const QString &texto)
    {
        // An entry that is missing fails here with its text, instead of setting index -1 and
        // clearing the choice.
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
    }
};

}

// The sheet is given two worn rings and a belt that the ledger does not hold. After the load the
// rings must be selected and the belt's key emptied, without a save or a new computation, because
// filling the lists is not a choice by the player.
TEST_F(Itens, TheLoadFillsTheLedgerAndTheSlotsAndItsSelectionsWriteNothing)
{
    gravaFicha("Espaco", "Dedo1", "Anel de Proteção");
    gravaFicha("Espaco", "Dedo2", "Anel de Escalada");
    gravaFicha("Espaco", "Cintura", "Cinto Vendido");
    aberto();
    // Seven ledger rows and the heading.
    EXPECT_EQ(f->GridITM->rowCount(), 8);
    EXPECT_EQ(f->GridITM->item(0, ColGrade::Item)->background().color(), QColor::fromRgba(0xFFDAD6CC));
    EXPECT_EQ(f->GridITM->item(1, ColGrade::Item)->text(), "Capa");
    EXPECT_FALSE(f->PAguarde->isVisible());
    EXPECT_EQ(f->LbCarga->text().isEmpty(), false);

    EXPECT_EQ(itens(f->CmbEsp[Ombros]), (QStringList{"", "Capa"}));
    EXPECT_EQ(itens(f->CmbEsp[TorsoSobre]), (QStringList{"", "Corselete"}));
    // The corselet's catalogue entry names Torso Sobre and Braço, yet it is offered only at the
    // first.
    EXPECT_EQ(itens(f->CmbEsp[Braco]), QStringList{""});
    EXPECT_EQ(itens(f->CmbEsp[Dedo1]), (QStringList{"", "Anel de Proteção", "Anel de Escalada"}));
    EXPECT_EQ(itens(f->CmbEsp[Dedo2]), itens(f->CmbEsp[Dedo1]));
    EXPECT_EQ(itens(f->CmbEsp[Cabeca]), QStringList{""}) << "an unusable unidentified item is never offered";
    EXPECT_EQ(f->CmbEsp[Dedo1]->currentText(), "Anel de Proteção");
    EXPECT_EQ(f->CmbEsp[Dedo2]->currentText(), "Anel de Escalada");
    EXPECT_EQ(ficha("Espaco", "Cintura"), "") << "a sold item's key is emptied by the load";
    EXPECT_EQ(espacos.gravacoes, 0);
    EXPECT_FALSE(passos.contains("RefazFicha"));
    // Cleared after the load, so that finding it set further down proves the player's choice did
    // it.
    EstadoPersonagem().fichaAlterada = false;

    // The player's own choice writes every key, the armour flag and the sheet.
    escolhe(f->CmbEsp[TorsoSobre], "Corselete");
    EXPECT_EQ(ficha("Espaco", "TorsoSobre"), "Corselete");
    // Choosing the corselet writes the other slots too, so the ring that was selected must still
    // be there.
    EXPECT_EQ(ficha("Espaco", "Dedo2"), "Anel de Escalada");
    EXPECT_FALSE(PersonagemRegras().deslocamentoReduzido) << "DESLOCA comes from the character's row";
    espacos.desloca["Corselete"] = "Reduz";
    // The slot is emptied first, because choosing the entry that is already current raises no
    // signal and the new DESLOCA would not be read.
    escolhe(f->CmbEsp[TorsoSobre], "");
    escolhe(f->CmbEsp[TorsoSobre], "Corselete");
    EXPECT_TRUE(PersonagemRegras().deslocamentoReduzido);
    // One save for each of the three choices: the corselet, the empty entry, and the corselet
    // again.
    EXPECT_EQ(espacos.gravacoes, 3);
    // What is worn is a base value: the sheet is computed again, not only redrawn.
    EXPECT_TRUE(passos.contains("RefazFicha"));
    EXPECT_TRUE(EstadoPersonagem().fichaAlterada);

    f->BtnInfEspacos->click();
    EXPECT_EQ(abridor.lidos, QStringList{"107|Espaço no Corpo|12"});
}

TEST_F(Itens, LayoutByWidthAndCampaign)
{
    // The first two cases lie on either side of the 570 limit and also differ in campaign. The
    // third shows that the name column widens with the page while receivers and entries stay as
    // they were.
    const struct {
        int largura;
        const char *campanha;
        int nome;
        int aliados;
        bool entradas;
    } casos[] = {
        {569, "0", 200, 0, false},
        // The character itself (7) is not offered as a receiver.
        {570, "3", 200, 1, true},
        {1000, "3", 630, 1, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.largura);
        Sessao().vID_CMP = c.campanha;
        aberto(QSize(c.largura, 700));
        EXPECT_EQ(f->GridITM->columnWidth(ColGrade::Item), c.nome);
        EXPECT_EQ(f->GridAliados->rowCount(), c.aliados);
        // isVisibleTo asks about the button's own state up to the page, so the answer does not
        // depend on whether the page is on the screen.
        EXPECT_EQ(f->LayGuia->BoxTop[Guia::VTT]->isVisibleTo(f), c.entradas);
        EXPECT_EQ(f->LayGuia->BoxTop[Guia::TCMP]->isVisibleTo(f), c.entradas);
        EXPECT_FALSE(f->PLoc->isVisibleTo(f));
        // Each case needs a page opened at its own width, so the old one is released first. The
        // null keeps TearDown from deleting it again.
        delete f;
        f = nullptr;
    }
}

TEST_F(Itens, TheAttackGridStopsAtHalfTheTabArea)
{
    // Only the count is stored. The twelve rows have no content, which is enough to make the grid
    // taller than its limit.
    gravaFicha("Ataques", "QTD", "12");
    aberto(QSize(1024, 600));
    f->TCITMFIN->setCurrentWidget(f->TabATQ);
    QApplication::processEvents();
    f->TResizeTimer();
    // Twelve stored rows and the two weapons the ledger holds.
    EXPECT_EQ(f->GridATQ->rowCount(), 15);
    // With this many rows the height comes from the tab area and not from the rows.
    EXPECT_EQ(f->GridATQ->height(), f->TCITMFIN->height() / 2 - 49);
    gravaFicha("Ataques", "QTD", "1");
    f->MontaATQ();
    // With a count of one there are two grid rows, the heading and one attack: 2 times 24 plus 18
    // is 66, under the limit, so the height now follows the rows.
    EXPECT_EQ(f->GridATQ->height(), 2 * 24 + 18);
}

// The page's own entries change tabs and call no navigation. Any other entry is passed to the
// Navega link with this page as its origin. The second half repeats several actions with the form
// not ready and expects no trace of them.
TEST_F(Itens, TheStripSelectsItsOwnTabsAndHandsTheRestOnOnlyWhenReady)
{
    aberto();
    f->Entrada(Guia::TESP);
    EXPECT_EQ(f->TCITMFIN->currentWidget(), f->TabESP);
    f->Entrada(Guia::TATQ);
    EXPECT_EQ(f->TCITMFIN->currentWidget(), f->TabATQ);
    // The body slots tab was opened as well and added nothing: only the attack tab asks for the
    // active effects.
    EXPECT_EQ(passos, QStringList{"Ativos"});
    f->Entrada(Guia::TITM);
    EXPECT_EQ(f->TCITMFIN->currentWidget(), f->TabITM);
    f->Entrada(Guia::TFIC);
    ASSERT_EQ(navegados.size(), 1);
    EXPECT_EQ(navegados[0], qMakePair(int(Guia::TFIC), static_cast<QWidget *>(f)));

    // While another form is being shown every click is ignored.
    Sessao().FormReady = false;
    passos.clear();
    f->Entrada(Guia::TNIV);
    f->LayGuia->BtnTop[Guia::Desc]->click();
    f->EdtTotal->setText("120");
    f->EdtTotalChange();
    f->CmbEsp[Ombros]->setCurrentIndex(1);
    f->ChkPesoPO->click();
    // Still the one from TFIC above, so neither of the two entries was passed on.
    EXPECT_EQ(navegados.size(), 1);
    EXPECT_TRUE(passos.isEmpty());
    EXPECT_FALSE(f->TPesoPO->isActive());
    EXPECT_EQ(ficha("Persona", "POTotal"), "");

    Sessao().FormReady = true;
    // The same text is still in the field, so the only difference from the ignored call is the
    // form being ready.
    f->EdtTotalChange();
    EXPECT_EQ(ficha("Persona", "POTotal"), "120");
    EXPECT_EQ(passos, QStringList{"GravaFicha"});

    // The coins option goes through its timer: the key, a full reload, the sheet saved.
    const bool marcado = f->ChkPesoPO->isChecked();
    // Remembered because opening the page may already have saved, and only the difference matters.
    const int gravacoes = livro.gravacoes;
    f->ChkPesoPO->click();
    EXPECT_TRUE(f->TPesoPO->isActive());
    // Runs the handler now instead of waiting for the timer that the click started.
    f->TPesoPOTimer();
    EXPECT_EQ(ficha("Persona", "CargaPO"), marcado ? "False" : "True");
    EXPECT_TRUE(f->Monta().EmAndamento());
    EXPECT_EQ(livro.gravacoes, gravacoes + 1);
    carrega();
}

TEST_F(Itens, ClosingFollowsTheSheetPendingFlagAndWhoCloses)
{
    // The hub field decides for the master. When it holds the open character, 7, closing goes back
    // to the sheet; when it holds another, 9, the window closes. A pending sheet closes the window
    // for both player and master, with different steps before it.
    const struct {
        const char *nome;
        bool pendente, mestre;
        const char *hub;
        QStringList passos;
        bool fechado;
    } casos[] = {
        {"jogador, ficha pendente", true, false, "", {"FechaVTT", "ParaRetorno", "Hub", "FechaJanela"}, true},
        {"mestre, outro personagem, pendente", true, true, "9", {"Ativos", "ParaRetorno", "FechaJanela"}, true},
        {"jogador", false, false, "", {"Ficha"}, false},
        {"mestre, personagem do hub", false, true, "7", {"Ficha"}, false},
        {"mestre, outro personagem", false, true, "9", {"FechaJanela"}, true},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // A closing that ends the session empties this, so it is set again for each case.
        Sessao().vID_PER = "7";
        aberto();
        // Set after the page is open, so only the closing sees these flags.
        Sessao().vFichaPendente = c.pendente;
        Sessao().vMestre = c.mestre;
        Sessao().vPDJ = true;
        campoAdm = c.hub;
        f->LayGuia->BtnClose->click();
        EXPECT_EQ(passos, c.passos);
        EXPECT_FALSE(f->isVisible());
        // The page is hidden in every case, but the character is let go only when the window
        // really closes. Going back to the sheet keeps it.
        EXPECT_EQ(Sessao().vID_PER.isEmpty(), c.fechado);
        if (c.mestre && c.fechado) {
            EXPECT_FALSE(Sessao().vPDJ);
        }
        delete f;
        f = nullptr;
        passos.clear();
    }
}

TEST_F(Itens, TheUnarmedRowComesFromTheHeldItems)
{
    aberto();
    // The unarmed row, then the weapons the ledger holds, each an attack of its own.
    ASSERT_EQ(f->GridATQ->rowCount(), 4);
    EXPECT_EQ(f->GridATQ->item(1, ColATQ::IdArm)->text(), "727");
    EXPECT_EQ(f->GridATQ->item(1, ColATQ::Arma)->text(), "Ataque Desarmado");
    // The order of the two weapon rows is not fixed here, so either place will do.
    EXPECT_TRUE((QStringList{f->GridATQ->item(2, ColATQ::Arma)->text(), f->GridATQ->item(3, ColATQ::Arma)->text()})
                    .contains("Montante"));
    // The unarmed row takes its id from the list of held items: 727 by default, and 3517 once that
    // id is in the list.
    EstadoPersonagem().PerAllItm = "14,3517";
    f->MontaATQ();
    EXPECT_EQ(f->GridATQ->item(1, ColATQ::IdArm)->text(), "3517");
    // isHidden reads the button's own flag. isVisible would be false anyway here, because the
    // attack tab is not the current one.
    EXPECT_TRUE(f->BtnPostATQ->isHidden());
    EXPECT_TRUE(f->BtnDelATQ->isHidden());
}

TEST_F(Itens, ANewAttackDefaultsItsHandAndIsComputedOnceWhenPosted)
{
    EstadoPersonagem().idMonstroRaca = "90";
    EstadoPersonagem().PerAllTal = "503";
    aberto();
    f->TCITMFIN->setCurrentWidget(f->TabATQ);
    f->BtnAddATQClick();
    // The three general choices come first, then the creature's own weapon, then the held ones.
    // Mordida is there because creature 90 has item 20.
    EXPECT_EQ(itens(f->CmbATQ),
              (QStringList{"Ataque Desarmado", "Arma Improvisada", "Ataques Naturais", "Mordida", "Adaga", "Montante"}));
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_FALSE(f->BtnPostATQ->isHidden());
    EXPECT_EQ(f->CmbMao->currentIndex(), 4) << "the last choice, a two-handed sword";
    escolhe(f->CmbATQ, "Adaga");
    // The hand follows the weapon: index 4 for the two-handed sword, index 5 for the dagger, which
    // is stored as "Arremessar" below.
    EXPECT_EQ(f->CmbMao->currentIndex(), 5);
    EXPECT_TRUE(calculados.isEmpty());
    // A bonus that is no whole number is refused beside its field, kept as typed, nothing saved.
    const QString antes = ficha("Ataques", "QTD");
    // Digits followed by a letter, a fraction and a lone minus sign are each tried in both fields.
    // The field is emptied afterwards, so a refusal in the second one cannot come from the first.
    for (QLineEdit *campo : {f->EdtATQAC, f->EdtATQDN}) {
        for (const char *texto : {"2a", "1.5", "-"}) {
            campo->setText(texto);
            f->BtnPostATQClick();
            EXPECT_EQ(campo->text(), texto);
            EXPECT_EQ(Campos::Motivo(campo), "Digite só números, de -99 a 99.") << texto;
            EXPECT_FALSE(f->BtnPostATQ->isHidden()) << texto;
            EXPECT_TRUE(calculados.isEmpty()) << texto;
            EXPECT_EQ(ficha("Ataques", "QTD"), antes) << texto;
        }
        campo->clear();
    }
    f->EdtATQAC->setText("2");
    f->EdtATQDN->setText("-1");
    f->BtnPostATQClick();
    // A post that succeeds also takes away the reason left by the earlier refusal.
    EXPECT_TRUE(Campos::Motivo(f->EdtATQAC).isEmpty());
    EXPECT_TRUE(Campos::Motivo(f->EdtATQDN).isEmpty());
    EXPECT_EQ(calculados, QStringList{"Adaga"});
    EXPECT_EQ(f->MemAtaque->toPlainText(), "Ataque: Adaga");
    // After the unarmed row and the two weapons held.
    EXPECT_EQ(ficha("Ataques", "QTD"), "4");
    // The fields are the item id, name, hand, attack type, the two bonuses and the profile, which
    // is empty for an ordinary weapon. The bonuses are kept as typed, 2 and -1.
    EXPECT_EQ(ficha("Ataques", "ATQ_04"), "15|Adaga|Arremessar|BA|2|-1||");
    EXPECT_EQ(f->GridATQ->currentRow(), 4);
    EXPECT_TRUE(passos.contains("GravaFicha"));
    EXPECT_TRUE(passos.contains("RenderizaFicha"));
}

TEST_F(Itens, PressingTheEmptyAttackListStartsANewAttack)
{
    EstadoPersonagem().idMonstroRaca = "90";
    aberto();
    f->TCITMFIN->setCurrentWidget(f->TabATQ);
    QApplication::processEvents();
    // The list is not filled until it is needed, which is the state this test starts from.
    ASSERT_EQ(f->CmbATQ->count(), 0);
    QTest::mousePress(f->CmbATQ, Qt::LeftButton);
    QTest::mouseRelease(f->CmbATQ, Qt::LeftButton);
    // The press may have opened the combo's popup, which would take the input that follows, so it
    // is closed.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    EXPECT_GT(f->CmbATQ->count(), 0);
    EXPECT_TRUE(itens(f->CmbATQ).contains("Ataque Desarmado"));
    EXPECT_FALSE(f->BtnPostATQ->isHidden());
    // With a list, a press only opens it: the choice in progress stays.
    escolhe(f->CmbATQ, "Ataque Desarmado");
    QTest::mousePress(f->CmbATQ, Qt::LeftButton);
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    // Had the press started a new attack again, the list would have been rebuilt and the choice
    // moved to its last entry.
    EXPECT_EQ(f->CmbATQ->currentText(), "Ataque Desarmado");
}

TEST_F(Itens, ANaturalAttackIsPostedWithItsIdAndProfile)
{
    aberto();
    f->BtnAddATQClick();
    escolhe(f->CmbATQ, "Ataques Naturais");
    EXPECT_FALSE(f->LayATQTam->isHidden());
    EXPECT_EQ(f->LbAtqsAdd->text(), "Arma Natural:");
    EXPECT_TRUE(f->CmbIMPTam->isHidden());
    // Garra, the first natural weapon, is shown at the start. The damage type then follows the
    // weapon chosen: Mordida turns it into Perfurante, as in its catalogue row.
    EXPECT_EQ(f->CmbIMPTP->currentText(), "Cortante");
    escolhe(f->CmbAtqNat, "Mordida");
    EXPECT_EQ(f->CmbIMPTP->currentText(), "Perfurante");
    f->EdtIMPQTD->setText("1");
    escolhe(f->CmbIMPDD, "d6");
    f->CmbMao->setCurrentIndex(0);
    f->BtnPostATQClick();
    // The two bonuses are empty and the profile holds size, damage type, number of dice and die.
    // The size is written even though its list is hidden for a natural weapon. The place is 04,
    // after the unarmed row and the two held weapons.
    EXPECT_EQ(ficha("Ataques", "ATQ_04"), "20|Mordida|Hábil|BA|||Médio/Perfurante/1/d6/|");
}

TEST_F(Itens, AnImprovisedProfileLoadsBackIntoTheEditor)
{
    gravaFicha("Ataques", "QTD", "2");
    // The damage type "Con/Per" contains the same slash that separates the parts of the profile.
    // Splitting gives Médio, Con, Per, 1 and d4, so the loader has to join the second and third
    // parts again before it takes the number and the die.
    gravaFicha("Ataques", "ATQ_02", "#|Arma Improvisada|InábilD|UN|1|2|Médio/Con/Per/1/d4/|");
    aberto();
    f->GridATQCellClick(2);
    EXPECT_EQ(f->CmbATQ->currentText(), "Arma Improvisada");
    EXPECT_EQ(f->CmbIMPTam->currentText(), "Médio");
    EXPECT_EQ(f->CmbIMPTP->currentText(), "Con/Per");
    EXPECT_EQ(f->EdtIMPQTD->text(), "1");
    EXPECT_EQ(f->CmbIMPDD->currentText(), "d4");
    EXPECT_EQ(f->CmbATQTP->currentIndex(), 1);
    EXPECT_EQ(f->CmbMao->currentIndex(), 2);
    EXPECT_TRUE(oks.isEmpty()) << "loading a row is not choosing the off hand";
    EXPECT_FALSE(f->BtnDelATQ->isHidden());
    EXPECT_TRUE(f->BtnPostATQ->isHidden());
    // Selecting the row computes it once, although several fields changed while it was being
    // loaded.
    EXPECT_EQ(calculados, QStringList{"Arma Improvisada"});
    // The flag that marks a load in progress must be down again, or later changes would be taken
    // for part of the load.
    EXPECT_FALSE(Sessao().vMontando);

    // The reminder about the rows' order, every time the off hand is chosen.
    f->CmbMao->setCurrentIndex(0);
    f->CmbMao->setCurrentIndex(2);
    f->CmbMao->setCurrentIndex(0);
    f->CmbMao->setCurrentIndex(2);
    // Four changes of hand, of which two chose index 2.
    EXPECT_EQ(oks.size(), 2);
    // One computation from the load and four from the changes of hand.
    EXPECT_EQ(calculados.size(), 5) << "the shown row is computed again at each hand";

    f->GridATQCellClick(1);
    EXPECT_TRUE(f->BtnDelATQ->isHidden()) << "the unarmed attack is never deleted";
}

TEST_F(Itens, DeletingRowTwoOfThreeLeavesNoStaleCells)
{
    gravaFicha("Ataques", "QTD", "3");
    // Both weapons of the ledger are stored already, so opening adds no further rows and the count
    // stays at three.
    gravaFicha("Ataques", "ATQ_02", "14|Montante|Duas|BA|||");
    gravaFicha("Ataques", "ATQ_03", "15|Adaga|Arremessar|UN|||");
    aberto();
    // Fills the computed cell of each row first, so that a value left behind by the removal could
    // be seen.
    for (int r = 1; r <= 3; ++r) {
        f->SelecionaATQ(r);
        f->CalculaATQ(f->CelulaATQ(ColATQ::Arma, r));
    }
    f->GridATQCellClick(2);
    calculados.clear();
    f->BtnDelATQ->click();
    EXPECT_EQ(ficha("Ataques", "QTD"), "2");
    // The dagger moves up from ATQ_03 and is written again in the page's own form, which ends with
    // one more separator than the text stored above.
    EXPECT_EQ(ficha("Ataques", "ATQ_02"), "15|Adaga|Arremessar|UN||||");
    // The "R" mode lists the keys of a section with semicolons between them. The last key has to
    // be gone, not merely empty.
    EXPECT_FALSE(Uteis::MemIniOp(Uteis::Doc::Ficha, "R", "Ataques", QString()).split(';').contains("ATQ_03"));
    ASSERT_EQ(f->GridATQ->rowCount(), 3);
    EXPECT_EQ(f->GridATQ->item(2, ColATQ::Arma)->text(), "Adaga");
    // Left alone, this cell would still say "dano de Montante", the value computed for the removed
    // row.
    EXPECT_EQ(f->GridATQ->item(2, 10)->text(), "dano de Adaga");
    EXPECT_EQ(calculados, QStringList{"Adaga"});
    EXPECT_TRUE(f->BtnDelATQ->isHidden());
}

TEST_F(Itens, WithoutAComputationNothingIsShown)
{
    // Taken away before the page opens, so neither the opening nor the click has a computation to
    // call.
    TFrmItens::Ligacoes().CalculaATQ = nullptr;
    aberto();
    f->GridATQCellClick(1);
    EXPECT_TRUE(f->MemAtaque->toPlainText().isEmpty());
    EXPECT_TRUE(f->GridATQ->item(1, 10)->text().isEmpty());
    EXPECT_EQ(f->PenalidadeCarga(), 0);
}

TEST_F(Itens, AChoiceListErrorIsRetriedOnceThenReported)
{
    EstadoPersonagem().idMonstroRaca = "90";
    aberto();
    ataques.falhas = 1;
    f->BtnAddATQClick();
    // One failed read and one that worked. It also shows that opening the page did not read the
    // creature's weapons.
    EXPECT_EQ(ataques.leituras, 2);
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_GT(f->CmbATQ->count(), 0);

    ataques.leituras = 0;
    ataques.falhas = 10;
    f->BtnAddATQClick();
    // The second failure ends the attempts: eight more were ready, and no third read was made. The
    // player sees one error with the source's own message.
    EXPECT_EQ(ataques.leituras, 2);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains("banco de regras ocupado"));
}

TEST_F(Itens, WithoutWeaponsTheAlertAndTheSpecialAttacks)
{
    livro.linhas.clear();
    // Leaves only the heading, so the character has no level, and the ledger above has no weapon.
    // The three choices that remain need neither.
    EstadoPersonagem().niveis.resize(1);
    aberto();
    f->BtnAddATQClick();
    EXPECT_EQ(alertas, QStringList{QString::fromUtf8(ListaAtaques::AvisoSemArmas)});
    EXPECT_EQ(itens(f->CmbATQ), (QStringList{"Ataque Desarmado", "Arma Improvisada", "Ataques Naturais"}));
}

TEST_F(Itens, TheAssemblyWaitsForTheHeldItemsAndResumesWhenTheyEnd)
{
    // Stands for the assembly's window. Only the failures are kept, and they are added to the
    // messages below so that a stop at an early stage can be explained.
    struct Janela : IJanelaMontagem {
        void Status(const QString &) override {}
        void MostraContinuar(bool) override {}
        void Reduzido() override {}
        void Habilita() override {}
        bool NiveisHabilitado() const override { return true; }
        void AbreFicha() override {}
        void AbreIdentidade() override {}
        void AbreNiveis() override {}
        void Falha(const QString &m) override { falhas << m; }
        QStringList falhas;
    } janela;
    TFabricaPersonagem fabrica;
    TServicosEtapas s;
    // The services give fixed answers or do nothing, so the stages pass quickly and the wait for
    // the held items is the only thing left to hold them up.
    s.Montar = [] { return TResultadoMontagem{QString(), 2}; };
    s.SetaTalentos = [] {};
    s.MontaTalentos = [] {};
    s.GetAtrib = [](const QString &) { return 10; };
    s.MontaIdiomas = [] {};
    s.CalculoBase = [] {};
    s.GravaConfig = [](const QString &, const QString &, const QString &) {};
    TEtapasMontagem etapas(janela, fabrica, s);
    // The factory and the stages point at each other, so this link can be made only once both
    // exist.
    fabrica.etapas = &etapas;
    etapas.Inicia();
    // Steps the stages by hand until they wait for the items. After ten steps the loop gives up
    // and the assertion reports the stage reached.
    for (int i = 0; i < 10 && !etapas.AguardandoItens(); ++i)
        etapas.Tick();
    ASSERT_TRUE(etapas.AguardandoItens()) << etapas.Estagio() << janela.falhas.join(" | ").toStdString();
    // This page was created during the assembly and not by aberto(). Taking it into f lets
    // carrega() run its load and TearDown release it.
    f = FrmItens;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Monta().EmAndamento());
    EXPECT_EQ(f->Monta().Modo(), 1);
    EXPECT_TRUE(f->Monta().Timer()->isActive());
    carrega();
    EXPECT_TRUE(janela.falhas.isEmpty()) << janela.falhas.join('|').toStdString();
    EXPECT_FALSE(etapas.AguardandoItens());
    // The end of the page's load wakes the stages without a call from here: the wait is over and
    // their timer runs again.
    EXPECT_TRUE(etapas.TMonta()->isActive());
    EXPECT_EQ(EstadoPersonagem().itens.size(), 7);
    // Stops the timer before the stages and the local objects they refer to go out of scope.
    etapas.Para();
}

TEST_F(Itens, FitsA1366By768ScreenInBothThemes)
{
    // Fixes the usable area, so the result does not depend on the screen of the machine that runs
    // the test.
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(tema);
        Sessao().vTema = tema;
        aberto(QSize(1366, 768));
        // Selecting an attack fills the attack tab, so it is measured with its content.
        f->GridATQCellClick(1);
        for (QWidget *aba : {f->TabITM, f->TabESP, f->TabATQ}) {
            f->TCITMFIN->setCurrentWidget(aba);
            QApplication::processEvents();
            EXPECT_LE(f->height(), 768);
            for (QWidget *w : aba->findChildren<QWidget *>()) {
                // Only direct children of the tab are measured. Widgets deeper down may lie
                // outside on purpose, as the content of a scrolled area does.
                if (!w->isVisibleTo(f) || w->parentWidget() != aba)
                    continue;
                // The position is converted to the page's coordinates, since a child's own
                // position is relative to its tab.
                const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
                EXPECT_TRUE(f->rect().contains(r)) << w->objectName().toStdString();
            }
        }
        // Every visible ledger column fits beside the name column: no sideways scrolling.
        int largura = 0;
        // Hidden columns take no room on the screen, so they are left out of the sum.
        for (int c = 0; c < f->GridITM->columnCount(); ++c)
            if (!f->GridITM->isColumnHidden(c))
                largura += f->GridITM->columnWidth(c);
        EXPECT_LE(largura, f->GridITM->viewport()->width());
        delete f;
        f = nullptr;
    }
}

} // namespace itens_pagina_teste

// The operation panel of the equipment page offscreen, with a ledger in memory and fake
// server, shop, pricing form and questions: the entry buttons and their layouts, the shop
// rule, the catalogue picker, sale presets, deleting, group loot acting on the row its
// question was asked about, and a refusal keeping what was typed.
#include "AberturaDescricao.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmItens.h"
#include "RecordText.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTest>
#include <gtest/gtest.h>

namespace itens_operacoes_teste {
namespace {

// A ledger row: ID, ID_ITEM, ITEM, QTDE, ATUAL, ORIGEM, SOMA, VALOR, PERCENTUAL, CUSTOM.
using Linha = QStringList;

// Stands in for the server's ledger and answers the page's own paged reads. The rows stay in the
// test's hands, so a test may clear or change them before the page is opened.
struct LivroOperacoes : IFonteItens {
    QList<Linha> linhas;
    QString Linhas(const QString &campos, const QString &condicao, const QString &limite) override
    {
        // The paging cursor is read out of the condition text. A condition that does not start
        // with "ID > number and ID_PER" gets an empty answer, so a change in how the page words
        // its query shows up as an empty ledger.
        const QRegularExpressionMatch m = QRegularExpression("^ID > (\\d+) and ID_PER").match(condicao);
        if (!m.hasMatch())
            return {};
        RecordText::Writer w;
        int n = 0;
        for (const Linha &l : linhas) {
            // Rows up to the cursor are skipped, and so are those past the page size. With the
            // cursor at 2 and a limit of 2, rows 3 and 4 are returned and the next read starts
            // after 4. The IDs in the list must ascend for this to page properly.
            if (l[0].toInt() <= m.captured(1).toInt() || n >= limite.toInt())
                continue;
            ++n;
            w.beginRow();
            // CARGA and FLUTUA are the same for each row, since no test here varies them. A column
            // that is not in this table is written empty rather than refused.
            const QHash<QString, QString> v{{"ID", l[0]},      {"ID_ITEM", l[1]}, {"ITEM", l[2]},       {"QTDE", l[3]},
                                            {"ATUAL", l[4]},   {"ORIGEM", l[5]},  {"SOMA", l[6]},       {"VALOR", l[7]},
                                            {"PERCENTUAL", l[8]}, {"CUSTOM", l[9]}, {"CARGA", "S"},     {"FLUTUA", "N"}};
            // Columns go out in the order the caller asked for them, under the names it used.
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
    bool GravaFicha() override { return true; }
    int RollDie(int) override { return 1; }
};

// Looks a column up by item id in two nested tables. An unknown id or column gives an empty
// string, so an item needs only the columns that matter to its test.
struct CatalogoOperacoes : ICatalogoItens {
    QHash<QString, QHash<QString, QString>> itens;
    QString Item(const QString &id, const QString &coluna) const override { return itens.value(id).value(coluna); }
    QString Material(const QString &, const QString &) const override { return {}; }
    TLimitesCarga Limites(int) const override { return {50, 100, 150}; }
};

struct EspacosOperacoes : IFonteEspacos {
    QString Desloca(const QString &) override { return {}; }
    bool GravaFicha() override { return true; }
};

// Records what the page asks to open instead of opening it. Reads are kept as "id|name|type" text,
// and picks as whole requests, so that a test can later answer through the destination the request
// carries.
struct AbridorOperacoes : Descricoes::IAbridorDescricao {
    QStringList lidos;
    QList<Descricoes::TPedidoEscolha> pedidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        lidos << QStringLiteral("%1|%2|%3").arg(id, nome).arg(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &p) override { pedidos << p; }
};

QStringList itensOperacoes(const QComboBox *c)
{
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

// Holds the fakes as members and points the page's shared links at them. A test opens the page
// with aberto(), acts on it, and then reads the lists of recorded calls. The page is created by
// the test and not by SetUp, so session, campaign and ledger can still be changed first.
class ItensOperacoes : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    LivroOperacoes livro;
    CatalogoOperacoes cat;
    EspacosOperacoes espacos;
    AbridorOperacoes abridor;
    TServidorOperacoes servidor;
    QStringList alertas, oks, erros, perguntas, lojas, chamadas;
    TFrmItens *f = nullptr;

    void SetUp() override
    {
        // Session, campaign, character and rules are shared by the whole program and outlive a
        // test, so each is put back to its blank state before the values needed here are set.
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        Uteis::CreateStores();
        Campanha() = TCampanha{};
        // The default sale percentage of these tests: an item worth 10 is sold at 3.7. A test that
        // needs another one sets it before choosing the sale.
        Campanha().vPercentualVenda = "37";
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = "Aria";
        PersonagemRegras() = TPersonagemRegras{};
        Descricoes::DefinirAbridor(&abridor);
        // Items 40 and 41 share the classification Montaria and differ in SIMILAR, which is what
        // separates a saddle from an animal when a sale percentage is preset. Item 42 is a trade
        // good.
        cat.itens = {
            {"1", {{"ITEM", "Recursos Iniciais (Entrada)"}, {"CLASSIFICACAO", "Recurso"}}},
            {"40", {{"ITEM", "Sela de Montaria"}, {"CLASSIFICACAO", "Montaria"}, {"SIMILAR", "Sela"}, {"VALOR", "10"}}},
            {"41", {{"ITEM", "Cavalo"}, {"CLASSIFICACAO", "Montaria"}, {"SIMILAR", "Animal"}, {"VALOR", "75"}}},
            {"42", {{"ITEM", "Seda"}, {"CLASSIFICACAO", "Bens de Troca"}, {"VALOR", "20"}}},
            {"43", {{"ITEM", "Tomo"}, {"CLASSIFICACAO", "Mágico"}, {"VALOR", "100"}}},
            {"120", {{"ITEM", "Flecha"}, {"CLASSIFICACAO", "Munição"}, {"VALOR", "1"}}},
        };
        // Row 5 holds two pieces for a total of 40.00, so its unit price is 20. Row 6 has origin
        // X, the unidentified one, and shows a name of its own instead of the catalogue's "Tomo".
        // Row 4 carries the customisation that the deletion test relies on.
        livro.linhas = {{"1", "1", "Recursos Iniciais (Entrada)", "", "", "D", "E", "100.00", "", ""},
                        {"2", "40", "Sela de Montaria", "1", "1", "C", "S", "10.00", "100", ""},
                        {"3", "41", "Cavalo", "1", "1", "C", "S", "75.00", "100", ""},
                        {"4", "43", "Tomo", "1", "1", "A", "", "100.00", "100", "<BTP>22|<INT>2"},
                        {"5", "42", "Seda", "2", "2", "A", "", "40.00", "100", ""},
                        {"6", "43", "Anel Estranho", "1", "1", "X", "", "", "100", ""}};

        servidor.ExcluirItem = [this](qint64 id, QString &) {
            chamadas << QStringLiteral("ExcluirItem %1").arg(id);
            return true;
        };
        servidor.VenderEspolio = [this](qint64 id, double q, double u, int p, const QString &, QString &) {
            chamadas << QStringLiteral("VenderEspolio %1 %2 %3 %4").arg(id).arg(q).arg(u).arg(p);
            return true;
        };
        // Refuses every sale and puts the reason in erro, which lets a test check that the message
        // reaches the player and that the fields stay as typed.
        servidor.VenderItem = [this](qint64 id, double q, double u, int p, const QString &, QString &erro) {
            chamadas << QStringLiteral("VenderItem %1 %2 %3 %4").arg(id).arg(q).arg(u).arg(p);
            erro = QStringLiteral("O personagem não tem mais este item.");
            return false;
        };
        // The links are shared by all pages, so they are blanked before being filled. A link not
        // set below stays empty, and a test that needs it sets it itself.
        TLigacoesItens &l = TFrmItens::Ligacoes();
        l = TLigacoesItens{};
        l.fonteItens = &livro;
        l.fonteEspacos = &espacos;
        l.catalogo = &cat;
        l.servidor = &servidor;
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.OK = [this](const QString &t) { oks << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        l.GravaFicha = [this] {
            chamadas << "GravaFicha";
            return true;
        };
        // A question is only written down, as "number|row|first 20 characters". Nothing answers
        // it, so a test decides when the answer comes, by fetching its step from Respostas() and
        // calling it.
        l.Pergunta = [this](const QString &t, int n, qint64 id) {
            perguntas << QStringLiteral("%1|%2|%3").arg(n).arg(id).arg(t.left(20));
        };
        l.AbreLoja = [this](TFrmItens &, const QString &modo) { lojas << modo; };
        // Goes through the catalogue by value because it is keyed by id. The names in it are
        // unique, so the table's unspecified order does not matter. An unknown name gives an empty
        // string.
        l.IdItemPorNome = [this](const QString &nome) {
            for (auto i = cat.itens.cbegin(); i != cat.itens.cend(); ++i)
                if (i.value().value("ITEM") == nome)
                    return i.key();
            return QString();
        };
        // Int22 starts at 2 so that the deletion of the tome has a stored value to take away.
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, "[Persona]\nTamanho=4\n[Niveis]\nInt22=2\n");
    }
    void TearDown() override
    {
        // The page goes first, while the fakes its links point at are still in place. Deleting a
        // null page, when a test never opened one, does nothing.
        delete f;
        // The links capture this fixture, so they must not outlive it. The same goes for the
        // opener below.
        TFrmItens::Ligacoes() = TFrmItens::LigacoesPadrao();
        Descricoes::DefinirAbridor(nullptr);
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
    }

    // Runs the load by calling its tick directly instead of waiting for the timer. The limit of 50
    // ends the loop if a load never finishes, and the expectations then fail instead of the run
    // hanging.
    void carrega()
    {
        for (int i = 0; f->Monta().EmAndamento() && i < 50; ++i)
            f->Monta().Tick();
    }
    void aberto()
    {
        f = new TFrmItens;
        f->resize(1024, 700);
        f->show();
        // Showing the page may change its size, so the size is set a second time.
        f->resize(1024, 700);
        QApplication::processEvents();
        carrega();
        f->TResizeTimer();
        // The page ignores clicks until the form is ready, so a test that went on without it would
        // fail for the wrong reason. This assertion leaves only this helper, not the calling test.
        ASSERT_TRUE(Sessao().FormReady);
    }
    // Finds the grid row that holds a ledger ID. Row 0 is the heading, so the search starts at 1,
    // and -1 means that the ledger row is not shown.
    int linhaDe(const QString &id)
    {
        for (int r = 1; r < f->GridITM->rowCount(); ++r)
            if (f->GridITM->item(r, ColGrade::Id)->text() == id)
                return r;
        return -1;
    }
    // Chooses an entry by its text through the index, which raises the combo's change signal as a
    // player's choice does. Qt raises nothing when the index stays the same, so an entry already
    // current would not run the page's reaction.
    void escolhe(const QString &texto)
    {
        const int i = f->CmbITMTp->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        f->CmbITMTp->setCurrentIndex(i);
    }
};

}
}

using namespace itens_operacoes_teste;

TEST_F(ItensOperacoes, BuyingOpensTheShopOnlyForAPlayerUnderTheShopRule)
{
    aberto();
    EXPECT_EQ(itensOperacoes(f->CmbITMTp).size(), 7) << "the designed list";
    EXPECT_FALSE(f->BtnSetITM->isVisible());
    // Both shop rules open the shop for a player. The same rule opens the panel instead for the
    // master and for a character that is not a player's, and so does a campaign without the shop
    // rule.
    const struct {
        const char *compra;
        bool mestre, pdm, loja;
    } casos[] = {
        {"Loja", false, false, true}, {"LojaSOP", false, false, true}, {"Loja", true, false, false},
        {"Loja", false, true, false}, {"Normal", false, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.compra + std::string(c.mestre ? " mestre" : "") + (c.pdm ? " pdm" : ""));
        Campanha().vCompra = c.compra;
        Sessao().vMestre = c.mestre;
        EstadoPersonagem().naoJogador = c.pdm;
        lojas.clear();
        // Hidden before each click, so that a panel left open by the previous case cannot pass for
        // this one's.
        f->PAddITM->hide();
        f->BtnAddITM->click();
        EXPECT_EQ(lojas, c.loja ? QStringList{"FrmItens"} : QStringList{});
        EXPECT_EQ(f->PAddITM->isVisible(), !c.loja);
        // Holds in both outcomes: the entry types are cut down to the purchase even when the shop
        // takes over.
        EXPECT_EQ(itensOperacoes(f->CmbITMTp), QStringList{"C - Comprado"});
        EXPECT_EQ(f->LbNmItm->text(), "Comprar Item");
        // Set by hand, so that the next case's click is listened to whatever this one left behind.
        Sessao().FormReady = true;
    }
    EXPECT_EQ(f->EdtITMQDT->text(), "1");
    EXPECT_EQ(f->CmbPct->currentText(), "100");
    EXPECT_TRUE(f->ChkCarga->isChecked());
    EXPECT_TRUE(f->Comprando());

    // A category asks the browser for an item picked for this page, its filter built in code.
    f->BtnCategorias.at(4)->click();
    // Stops here if no request came, since the lines below index the first one.
    ASSERT_EQ(abridor.pedidos.size(), 1);
    EXPECT_EQ(abridor.pedidos[0].PickKind, "Itens");
    EXPECT_EQ(abridor.pedidos[0].PickTargetForm(), "FrmItens");
    // The condition starts with " and", so it is meant to be added to another one and cannot stand
    // alone.
    EXPECT_EQ(abridor.pedidos[0].PickItemFilter.Sql(), " and CLASSIFICACAO = 'Munição'");
    ASSERT_EQ(abridor.pedidos[0].destino.itens, f);
    // Plays the browser's part: the picked item is handed back through the destination stored in
    // the request, the same road a real pick takes.
    Descricoes::TItemParaItens item;
    item.idItem = "120";
    item.EdtItem = "Flecha";
    item.EdtITMCGs = "";
    abridor.pedidos[0].destino.itens->ItemEscolhido(item);
    EXPECT_EQ(f->EdtItem->text(), "Flecha");
    EXPECT_TRUE(f->BtnSetITM->isVisible());
    EXPECT_FALSE(f->PAddITM->isVisible());

    // Information: the load capacity page; the item's page only for a chosen row.
    f->BtnInfCrg->click();
    EXPECT_EQ(abridor.lidos, QStringList{"124|Capacidade de Carga|12"});
}

// Opens the page twice, first over the full ledger and then over an empty one, and compares what
// the resource list offers.
TEST_F(ItensOperacoes, MoneyEntriesOfferTheStartingMoneyOnlyOnAnEmptyLedger)
{
    aberto();
    f->BtnITMRECClick();
    EXPECT_EQ(itensOperacoes(f->CmbITMTp), (QStringList{"D - Dinheiro", "T - Tranferir"}));
    EXPECT_TRUE(f->CmbItens->isVisible());
    EXPECT_FALSE(f->EdtItem->isVisible());
    EXPECT_FALSE(f->LayITMPER->isVisible());
    EXPECT_EQ(f->LbITMQDT->text(), "Valor em PO");
    EXPECT_EQ(f->LbITMREC->text(), "Recurso");
    EXPECT_FALSE(itensOperacoes(f->CmbItens).contains("Recursos Iniciais (Entrada)"));
    EXPECT_EQ(f->CmbItens->count(), 6);
    // aberto() creates a new page without releasing the old one, so the first is deleted here. The
    // pointer is cleared so that nothing can delete it twice if the second opening fails.
    delete f;
    f = nullptr;
    livro.linhas.clear();
    aberto();
    f->BtnITMRECClick();
    EXPECT_EQ(itensOperacoes(f->CmbItens).first(), "Recursos Iniciais (Entrada)");
}

TEST_F(ItensOperacoes, ChoosingASalePresetsThePercentageByTheRowsKind)
{
    // With this option on, an animal counts as a trade good and sells at 100, while the saddle
    // keeps the campaign's percentage. The 137 is chosen because the designed list does not
    // contain it.
    Campanha().vMontariaBenDeTroca = true;
    Campanha().vPercentualVenda = "137";
    aberto();
    const struct {
        const char *id;
        const char *pct;
    } casos[] = {{"2", "137"}, {"3", "100"}, {"5", "100"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.id);
        f->GridITMCellClick(linhaDe(c.id));
        // 80 is none of the expected values, so a match below can only come from the preset and
        // not from what the previous case left.
        f->CmbPct->setCurrentText("80");
        escolhe("V - Vender");
        EXPECT_EQ(f->CmbPct->currentText(), c.pct);
        EXPECT_TRUE(f->BtnSetITM->isVisible());
    }
    // 137 was appended once and is not appended again; 0 is in the list already.
    EXPECT_EQ(f->CmbPct->count(), 122);
    // Zero is a percentage like the others and not a sign of a missing setting: it is selected,
    // and the list keeps its length.
    Campanha().vPercentualVenda = "0";
    f->GridITMCellClick(linhaDe("2"));
    escolhe("V - Vender");
    EXPECT_EQ(f->CmbPct->currentText(), "0");
    EXPECT_EQ(f->CmbPct->count(), 122);

    // Under the shop rule a sale opens the shop and the shop decides the percentage.
    Campanha().vCompra = "Loja";
    // An earlier pick's hand-over values do not choose the shops that buy this item.
    Sessao().vItem.vCstIdItem = "120";
    Sessao().vItem.vCstClassif = "Munição";
    Sessao().vItem.vCstValor = 1;
    f->GridITMCellClick(linhaDe("5"));
    escolhe("V - Vender");
    // The shop opens from a timer. It is stopped and its handler called by hand, so the shop is
    // asked for once and at a known moment.
    f->TVende->stop();
    f->TVendeTimer();
    EXPECT_EQ(lojas, QStringList{"Venda"});
    EXPECT_FALSE(f->CmbPct->isEnabled());
    EXPECT_EQ(Sessao().vItem.vCstIdItem, "42");
    EXPECT_EQ(Sessao().vItem.vCstClassif, "Bens de Troca");
    EXPECT_DOUBLE_EQ(Sessao().vItem.vCstValor, 20) << "the unit price of the two held";
    Sessao().FormReady = true;
    f->MontaItem(0);
    EXPECT_TRUE(f->CmbPct->isEnabled()) << "a load frees the percentage again";
}

// Checks that an answer acts on the row number carried in its context and not on the row selected
// when it arrives, first for a group sale and then for a deletion.
TEST_F(ItensOperacoes, GroupLootAndDeletionActOnTheRowTheirQuestionWasAskedAbout)
{
    aberto();
    f->GridITMCellClick(linhaDe("5"));
    escolhe("E - Vender Espólio do Grupo");
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].startsWith("174|5|Confirma Vender")) << perguntas[0].toStdString();
    // Another row is chosen before the answer comes: the answer still sells row 5.
    f->GridITMCellClick(linhaDe("2"));
    // Looks up what button 1 of question 174 does. The result is a pointer, empty when no such
    // step is registered, so it is checked before the call.
    const TRespostas::TPasso *sim = Respostas().Passo(174, 1);
    ASSERT_TRUE(sim);
    TContextoResposta c;
    c.pergunta = 174;
    c.botao = 1;
    // The tag carries the ledger ID the question was asked about. Here it is 5 while row 2 is
    // selected.
    c.tag = 5;
    (*sim)(c);
    EXPECT_EQ(f->IdSelecionado(), 5);
    EXPECT_EQ(f->CmbPct->currentText(), "100") << "a trade good";
    f->EdtITMQDT->setText("2");
    f->BtnSetITMClick();
    // Row 5 is worth 40 for two, so the unit price is 20, and at 100 percent it is sent as 20. The
    // whole list is compared, so any further recorded call would fail too.
    EXPECT_EQ(chamadas, QStringList{"VenderEspolio 5 2 20 100"});
    // Brings a load that the sale may have started to its end before other rows are clicked.
    // Without one running it does nothing.
    carrega();

    // The starting money is never deleted; another row after question 173.
    chamadas.clear();
    perguntas.clear();
    Sessao().vMestre = true;
    f->GridITMCellClick(linhaDe("1"));
    EXPECT_FALSE(f->BtnDelITM->isVisible());
    // Calls the slot directly, past the hidden button, so the refusal inside the slot is checked
    // as well.
    f->BtnDelITMClick();
    EXPECT_EQ(erros, QStringList{"Não é possível excluir os Recursos Iniciais"});
    f->GridITMCellClick(linhaDe("4"));
    // The tome offers its inherent bonus first.
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].startsWith("242|4|Este item dará um bô")) << perguntas[0].toStdString();
    perguntas.clear();
    EXPECT_TRUE(f->BtnDelITM->isVisible());
    f->BtnDelITM->click();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].startsWith("173|4|")) << perguntas[0].toStdString();
    c.pergunta = 173;
    c.tag = 4;
    (*Respostas().Passo(173, 1))(c);
    // The tome's inherent bonus goes with it.
    EXPECT_EQ(chamadas, (QStringList{"ExcluirItem 4", "GravaFicha"}));
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Int22"), "");
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Int22Nv"), "99");
}

TEST_F(ItensOperacoes, ARefusalKeepsWhatWasTypedAndSaysWhyBesideTheField)
{
    aberto();
    f->GridITMCellClick(linhaDe("2"));
    escolhe("V - Vender");
    // A negative quantity is stopped by the page itself, so no call reaches the server.
    f->EdtITMQDT->setText("-1");
    f->EdtITMNota->setText("para o ferreiro");
    f->BtnSetITMClick();
    EXPECT_EQ(alertas, QStringList{"Defina a Quantidade"});
    EXPECT_EQ(f->EdtITMQDT->text(), "-1");
    EXPECT_EQ(f->EdtITMNota->text(), "para o ferreiro");
    EXPECT_TRUE(f->BtnSetITM->isEnabled());
    EXPECT_TRUE(chamadas.isEmpty());
    // The server's refusal too.
    f->EdtITMQDT->setText("1");
    f->BtnSetITMClick();
    // The unit price is sent with the percentage already applied: 10 at 37 percent is 3.7. The
    // percentage follows as a separate value.
    EXPECT_EQ(chamadas, QStringList{"VenderItem 2 1 3.7 37"});
    EXPECT_EQ(alertas.last(), "O personagem não tem mais este item.");
    EXPECT_EQ(f->EdtITMNota->text(), "para o ferreiro");
}

TEST_F(ItensOperacoes, AFindIsAskedFirstAndAnUnidentifiedRowIsNeitherDescribedNorCustomised)
{
    aberto();
    f->BtnAddAdq->click();
    ASSERT_EQ(perguntas.size(), 1);
    // The row part of the question is 0 because nothing has been added to the ledger yet.
    EXPECT_TRUE(perguntas[0].startsWith("170|0|Isso NÃO É UMA COMPR")) << perguntas[0].toStdString();
    EXPECT_FALSE(f->PAddITM->isVisible()) << "nothing before the answer";
    TContextoResposta c;
    c.pergunta = 170;
    c.botao = 1;
    (*Respostas().Passo(170, 1))(c);
    EXPECT_TRUE(f->PAddITM->isVisible());
    EXPECT_EQ(itensOperacoes(f->CmbITMTp), QStringList{"A - Adiquirido"});
    EXPECT_EQ(f->LbNmItm->text(), "Adiquirir Item (Achado/Espólio/Furto)");

    // Row 6 has origin X, so both its information button and its customisation must be turned
    // down. The first reports through the alert and the second through the error link.
    f->GridITMCellClick(linhaDe("6"));
    f->BtnInfItm->click();
    EXPECT_EQ(alertas, QStringList{"Este Item não está identificado."});
    f->BtnCustomClick();
    EXPECT_EQ(erros, QStringList{"Este Item não está identificado.\rNão pode ser Customizado."});
    EXPECT_TRUE(abridor.lidos.isEmpty());
    // An identified row's page opens by its catalogue id.
    f->GridITMCellClick(linhaDe("2"));
    f->BtnInfItm->click();
    EXPECT_EQ(abridor.lidos, QStringList{"40|Sela de Montaria|8"});
}

TEST_F(ItensOperacoes, AnUnidentifiedRowAsksAndItsTestsGoToTheMaster)
{
    QStringList enviados;
    // SetUp leaves this link empty, so it is set here, before the page is opened.
    TFrmItens::Ligacoes().EnviaMestre = [&](const QString &c) { enviados << c; };
    Sessao().vID_PER = "7";
    EstadoPersonagem().PerNome = "Aria";
    aberto();
    f->GridITMCellClick(linhaDe("6"));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].startsWith("177|6|Este Item não está")) << perguntas[0].toStdString();
    EXPECT_FALSE(f->LayMelhor->isVisible());
    const TRespostas::TPasso *sim = Respostas().Passo(177, 1);
    ASSERT_TRUE(sim);
    TContextoResposta c;
    c.pergunta = 177;
    c.botao = 1;
    c.tag = 6;
    (*sim)(c);
    ASSERT_TRUE(f->PAvalia->isVisible());
    EXPECT_EQ(f->LbAvaliaItem->text(), "Anel Estranho");
    f->ChkLupa->setChecked(true);
    f->RbLuz->setChecked(true);
    f->BtnAvalia->click();
    // The message is built from the character's name and number and the ledger ID of the row, and
    // each of the two tests chosen adds its own empty tag, LP and LZ.
    EXPECT_EQ(enviados, QStringList{"|IDT|<NM>Aria</NM><PER>7</PER><ID>6</ID><LP></LP><LZ></LZ>"});
    EXPECT_EQ(oks.value(0), "Teste enviado, Aguarde a Resposta do Mestre, caso positiva, reabra a ficha!");
    EXPECT_FALSE(f->PAvalia->isVisible());
}

TEST_F(ItensOperacoes, EditingALoadedRowOffersApplyAndHidesDelete)
{
    Sessao().vMestre = true;
    aberto();
    f->GridITMCellClick(linhaDe("2"));
    // Filling the fields from a row does not count as an edit, so there is nothing to apply yet
    // and the row can still be deleted.
    EXPECT_FALSE(f->BtnSetITM->isVisible());
    EXPECT_TRUE(f->BtnDelITM->isVisible());
    // The note is kept as typed, its comma and quote too.
    QTest::keyClicks(f->EdtITMNota, "nova, \"sela\"");
    EXPECT_TRUE(f->BtnSetITM->isVisible());
    EXPECT_FALSE(f->BtnDelITM->isVisible());
    EXPECT_EQ(f->EdtITMNota->text(), "nova, \"sela\"");
}

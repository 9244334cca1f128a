// The browser as a picker, offscreen over a small rules database: the set-up each request
// gives, the comparison table, the click while picking, and every hand-over to the
// recording receivers of the forms that ask.
#include "PrintQt.h"
#include "AberturaDescricao.h"
#include "Avisos.h"
#include "Campanha.h"
#include "Dice.h"
#include "EntregaEscolha.h"
#include "FonteFalsa.h"
#include "FrmDescricao.h"
#include "Mensagem.h"
#include "Receptores.h"
#include "RegrasLista.h"
#include "Sessao.h"
#include "Abridores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>


namespace {


// Fixture that opens the browser through Descricoes::Escolher and reads the outcome from recording
// receivers. pedido() builds a request whose destination points at every receiver, abre() shows
// the browser and waits out its timers, and escolhe() presses the picker button on a named row.
// The tests then compare what the receivers logged, what was left in Sessao() and how the widgets
// look. Sessao() and Campanha() are global, so both SetUp() and TearDown() reset them.
class FrmDescricaoEscolha : public ::testing::Test {
protected:
    RegrasLista regras;
    FonteFalsa fonte;
    QWidget chamador;
    QObject dono;
    // Owned by the fixture: created in SetUp(), deleted in TearDown(). The global Mensagem points
    // at it in between, so test::Avisos(dialogo) can read back the messages shown.
    TMensagem *dialogo = nullptr;
    test::ReceptorItens itens;
    test::ReceptorCampanha campanha;
    test::ReceptorSaque saque;
    test::ReceptorNiveis niveis;
    test::ReceptorLocais locais;
    test::ReceptorBonus bonus;
    test::ReceptorCustom custom;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vPlataforma = QStringLiteral("Linux");
        Campanha() = TCampanha{};
        DescricaoUi::LigarAbridores();
        dialogo = new TMensagem;
        Mensagem = dialogo;
        // The pause returns at once, so a dice roll cannot hold a test up.
        Uteis::SetDicePause([](int) {});
        // Rows the tests below rely on. 30 is the magic weapon (MAGICO 1), 31 the item consumed by
        // measure (CONSUMO 6, CARGAS 10), 32 the one listed under Munição, 33 the customisable
        // item, with an asterisk in its name, and 34 the shield whose bonus, penalty and failure
        // fill the armour table.
        regras.Exec(R"(
update item set VALOR = 15, MAGICO = null, CONSUMO = 0, FLUTUA = '0' where ID = 10;
update item set VALOR = 2000 where ID = 15;
insert into item (ID, ITEM, BUSCA, CLASSIFICACAO, CLASSE, TAMANHO, QTDD, DANO, MARGEM, DECISIVO, X, ID_FON, MAGICO,
  CONSUMO, CARGAS, FLUTUA, VALOR, BONUS, PENALIDADE, FALHA_ARC, DESCRICAO) values
  (30, 'Espada Flamejante', 'espada flamejante', 'Arma', 'Comum', 'Médio', 1, 'd8', 19, 2, 1, 1, 1, 0, null, '0', 8315, null, null, null, ''),
  (31, 'Óleo', 'oleo', 'Equipamento', null, null, null, null, null, null, 1, 1, 0, 6, 10, '1', 0.1, null, null, null, ''),
  (32, 'Flecha', 'flecha', 'Munição', null, null, null, null, null, null, 1, 1, 0, 0, null, '0', 0.05, null, null, null, ''),
  (33, 'Manto *', 'manto', 'Equipamento', null, null, null, null, null, null, 1, 1, 0, 0, null, '0', 5, null, null, null, ''),
  (34, 'Broquel', 'broquel', 'Escudo', null, null, null, null, null, null, 1, 1, 0, 0, null, '0', 15, 1, 1, 5, '');
)");
    }
    void TearDown() override
    {
        // The browser goes first, while the dialog, the dice hooks and the session still exist.
        // Where a test has already deleted it the pointer reads null, and deleting null does
        // nothing.
        delete FrmDescricao.data();
        // Carries out deletions queued with deleteLater(), which would otherwise wait for an event
        // loop the finished test no longer runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Cleared before the delete, so the global never points at a dead dialog.
        Mensagem = nullptr;
        delete dialogo;
        Uteis::SetDicePause({});
        // The stock test's clock captures one of its own locals by reference, so it must not
        // outlive that test.
        Uteis::SetDiceClock({});
        Descricoes::DefinirAbridor(nullptr);
        Shell::Abridores().Descricao = nullptr;
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
    }

    // kind says what is picked and alvo names the form that asks. Every receiver is attached
    // whatever the target, so a hand-over that goes to the wrong one shows up in that receiver's
    // log.
    Descricoes::TPedidoEscolha pedido(const QString &kind, const QString &alvo)
    {
        Descricoes::TPedidoEscolha p;
        p.PickKind = kind;
        p.destino.nome = alvo;
        p.destino.dono = &dono;
        p.destino.itens = &itens;
        p.destino.campanha = &campanha;
        p.destino.saque = &saque;
        p.destino.niveis = &niveis;
        p.destino.locais = &locais;
        p.destino.bonus = &bonus;
        p.destino.custom = &custom;
        return p;
    }
    // The picker opened, past its set-up and first listing.
    TFrmDescricao *abre(const Descricoes::TPedidoEscolha &p)
    {
        Descricoes::Escolher(&chamador, p);
        TFrmDescricao *f = FrmDescricao;
        EXPECT_TRUE(f);
        // Both timers have to be idle in the same check, because the set-up and the first listing
        // run from them after Escolher() returns. The 30000 ms are only a ceiling: the wait ends
        // as soon as the condition holds.
        EXPECT_TRUE(QTest::qWaitFor([f] { return !f->TShow->isActive() && !f->Tlistar->isActive(); }, 30000));
        return f;
    }
    // Column 1 from top to bottom, including the title row of a comparison table. A missing cell
    // gives an empty string instead of being skipped, so a position in the list equals a row
    // number, which linha() depends on.
    static QStringList nomes(TFrmDescricao *f)
    {
        QStringList r;
        for (int i = 0; i < f->Grid->rowCount(); ++i)
            r << (f->Grid->item(i, 1) ? f->Grid->item(i, 1)->text() : QString());
        return r;
    }
    // Matches the whole cell text, suffix included, and takes the first hit. A name that is not
    // listed fails the expectation and prints the rows, but -1 is still returned and the test goes
    // on.
    static int linha(TFrmDescricao *f, const QString &nome)
    {
        const int r = int(nomes(f).indexOf(nome));
        EXPECT_GE(r, 0) << nome.toStdString() << " in " << nomes(f).join('|').toStdString();
        return r;
    }
    // Selects the row and presses the picker button.
    static void escolhe(TFrmDescricao *f, const QString &nome)
    {
        // setCurrentCell emits no cell click, unlike a user's mouse, so the row is made current
        // without passing through the click rules tested further down.
        f->Grid->setCurrentCell(linha(f, nome), 1);
        f->BtnEscolher->click();
    }
};

}

// Opens the picker once per kind. Rows with ban set are campaign bans, the others plain picks. For
// example, "Talentos" expects the second box to read "Que eu não tenha" and be visible, while the
// ban "Talento" expects the same text on a hidden box.
TEST_F(FrmDescricaoEscolha, SetUpPerPickKind)
{
    const QString req = "Que eu atenda os Requisitos", pagar = "Que eu possa pagar", usar = "Que eu saiba Usar",
                  naoTenho = "Que eu não tenha";
    const struct {
        const char *kind;
        // Drives several expectations at once: the asking form, the ban kind in the request, the
        // hidden requirements panel and the button text.
        bool ban;
        int tipo;
        QString pre, usar;
        // compara means the grid opens as a comparison table, recognised by "Nome" in row 0,
        // column 1.
        bool usarVisivel, compara;
    } casos[] = {
        {"Armas", false, Descricoes::Armas, pagar, usar, true, true},
        {"Itens", false, Descricoes::Itens, pagar, usar, false, false},
        {"Classes", false, Descricoes::Classes, req, usar, false, false},
        {"Talentos", false, Descricoes::Talentos, req, naoTenho, true, false},
        {"Magia para HSM", false, Descricoes::Magias, req, usar, false, false},
        {"Magia para Poções", false, Descricoes::Magias, req, usar, false, false},
        {"Arma", true, Descricoes::Armas, req, usar, false, true},
        {"Classe", true, Descricoes::Classes, req, usar, false, false},
        {"Habilidade", true, Descricoes::Habilidades, req, usar, false, false},
        {"Item", true, Descricoes::Itens, req, usar, false, false},
        {"Magia", true, Descricoes::Magias, req, usar, false, false},
        {"Raça", true, Descricoes::Racas, req, usar, false, false},
        {"Talento", true, Descricoes::Talentos, req, naoTenho, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.kind);
        Descricoes::TPedidoEscolha p = pedido(QString::fromUtf8(c.kind), c.ban ? "FrmCampanha" : "FrmItens");
        // A ban names its kind twice, in PickKind and in CampaignBanKind; a plain pick leaves the
        // second one unset.
        if (c.ban)
            p.CampaignBanKind = p.PickKind;
        TFrmDescricao *f = abre(p);
        EXPECT_EQ(f->LbTopo->text(), "Escolha de " + p.PickKind);
        EXPECT_EQ(f->CmbTpDesc->currentIndex(), c.tipo);
        EXPECT_EQ(f->ChkPre->text(), c.pre);
        EXPECT_EQ(f->ChkUsar->text(), c.usar);
        // isVisibleTo(f) asks about the widget's state relative to the browser, so it does not
        // depend on the browser itself being on screen.
        EXPECT_EQ(f->ChkUsar->isVisibleTo(f), c.usarVisivel);
        EXPECT_FALSE(f->Lay02TPDesc->isVisibleTo(f));
        EXPECT_FALSE(f->Lay03Fonte->isVisibleTo(f));
        EXPECT_TRUE(f->Lay17Escolher->isVisibleTo(f));
        EXPECT_EQ(f->LayRequisitos->isVisibleTo(f), !c.ban);
        EXPECT_EQ(f->LbEscolher->text(), c.ban ? "Banir" : "Selecionar");
        // The cell is tested before its text is read, since a list without rows has no item at (0,
        // 1); that case counts as no comparison table.
        EXPECT_EQ(f->Grid->item(0, 1) && f->Grid->item(0, 1)->text() == "Nome", c.compara);
        EXPECT_FALSE(f->ChkPre->isChecked());
        // Each round gets a new browser, so nothing left by the previous kind can satisfy the
        // checks.
        delete FrmDescricao.data();
    }
}

// Three filters on the same kind: one names a single class and preselects it, one names no class
// and leaves the combo empty, and one covers armour and shields and turns the list into a
// comparison table.
TEST_F(FrmDescricaoEscolha, ItemFilterPreselectsItsClassAndArmourCompares)
{
    Descricoes::TPedidoEscolha p = pedido("Itens", "FrmItens");
    p.PickItemFilter.E(Descricoes::TComparacao::Texto("CLASSIFICACAO", Descricoes::TComparacao::Igual, "Munição"));
    TFrmDescricao *f = abre(p);
    EXPECT_EQ(f->CmbItemCla->currentText(), "Munição");
    EXPECT_EQ(nomes(f), QStringList({"Flecha"}));
    delete FrmDescricao.data();

    p = pedido("Itens", "FrmItens");
    p.PickItemFilter.E(Descricoes::TComparacao::Inteiro("MUNDANO", Descricoes::TComparacao::Igual, 1));
    f = abre(p);
    EXPECT_EQ(f->CmbItemCla->currentIndex(), -1) << "a filter without a quoted class chooses none";
    delete FrmDescricao.data();

    p = pedido("Itens", "FrmItens");
    // The first condition is a pattern that accepts any class beginning with "Armadura ", the
    // second an exact match. Broquel, a shield, comes through the second and Cota de Malha through
    // the first.
    p.PickItemFilter.Ou({Descricoes::TComparacao::Texto("CLASSIFICACAO", Descricoes::TComparacao::Como, "Armadura %"),
                         Descricoes::TComparacao::Texto("CLASSIFICACAO", Descricoes::TComparacao::Igual, "Escudo")});
    f = abre(p);
    EXPECT_TRUE(f->LayArmadura->isVisibleTo(f));
    EXPECT_TRUE(f->LayComp->isVisibleTo(f));
    EXPECT_EQ(f->Grid->item(0, 5)->text(), "Bônus");
    EXPECT_EQ(nomes(f), QStringList({"Nome", "Broquel", "Cota de Malha"}));
    EXPECT_EQ(f->LbCount->text(), "(2)") << "the title row is not counted";
    // Row 1 is Broquel, stored with PENALIDADE 1 and FALHA_ARC 5: the table shows the penalty as a
    // negative number and the failure as a percentage.
    EXPECT_EQ(f->Grid->item(1, 7)->text(), "-1");
    EXPECT_EQ(f->Grid->item(1, 8)->text(), "5%");
    // Title row painted by the theme; a second click on a title reverses.
    EXPECT_EQ(f->Grid->item(0, 1)->background().color(), QColor::fromRgba(0xFFDAD6CC));
    // Only the state after both clicks is compared: the names are reversed while the title row
    // stays on top.
    f->GridCellClick(0, 1);
    f->GridCellClick(0, 1);
    EXPECT_EQ(nomes(f), QStringList({"Nome", "Cota de Malha", "Broquel"}));
}

// For the form FrmLocais the button reads "Adicionar" and column 2 appears, holding the mark of
// each chosen row. What a click does depends on the row clicked before it: Corda de Seda and then
// Flecha only select, and Flecha a second time opens the page.
TEST_F(FrmDescricaoEscolha, PlacesPickerMarksAndTheClickWhilePicking)
{
    Descricoes::TPedidoEscolha p = pedido("Itens", "FrmLocais");
    TFrmDescricao *f = abre(p);
    EXPECT_EQ(f->LbEscolher->text(), "Adicionar");
    EXPECT_FALSE(f->Grid->isColumnHidden(2));
    const int r = linha(f, "Corda de Seda");
    f->GridCellClick(r, 1);
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabDescricoes) << "the first click only selects";
    EXPECT_EQ(f->Grid->item(r, 2)->text(), "«");
    f->GridCellClick(linha(f, "Flecha"), 1);
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabDescricoes) << "another row moves the selection";
    f->GridCellClick(linha(f, "Flecha"), 1);
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabLeitura) << "a second click on the same row opens it";
}

// PrimeiroNivel and LevelClassList reach the browser as ready-made filters: the requirements box
// is ticked, the class type reads "Inicial" and Bárbaro alone remains. A class request from the
// same form without these two fields also lists Mago, which the hand-over test picks.
TEST_F(FrmDescricaoEscolha, LevelFormPresetsTickRequirements)
{
    Descricoes::TPedidoEscolha p = pedido("Classes", "FrmNiveis");
    p.LevelClassList = {1, 3};
    p.PrimeiroNivel = true;
    TFrmDescricao *f = abre(p);
    EXPECT_TRUE(f->ChkPre->isChecked());
    EXPECT_EQ(f->ComCLATp->currentText(), "Inicial");
    // abre() has already waited once, so this returns immediately unless a preset has started the
    // listing timer again.
    EXPECT_TRUE(QTest::qWaitFor([f] { return !f->Tlistar->isActive(); }, 30000));
    EXPECT_EQ(nomes(f), QStringList({"Bárbaro"}));
}

TEST_F(FrmDescricaoEscolha, ItemsFormPicks)
{
    const struct {
        const char *nome;
        const char *kind, *linha;
        const char *custom;
        bool mestre;
        // cargas is true for Óleo alone, the row with CONSUMO 6, and there the label changes from
        // "Cargas" to "g,ml,un".
        bool melhor, cargas;
        const char *rotulo;
    } casos[] = {
        {"plain weapon, player, customising kept to the GM", "Armas", "Espada Longa", "Mestre", false, false, false,
         "Cargas"},
        {"plain weapon, player, customising open", "Armas", "Espada Longa", "Todos", false, true, false, "Cargas"},
        {"plain weapon, the GM", "Armas", "Espada Longa", "Mestre", true, true, false, "Cargas"},
        {"magic weapon", "Armas", "Espada Flamejante", "Todos", true, false, false, "Cargas"},
        {"consumed by measure", "Itens", "Óleo", "Todos", false, false, true, "g,ml,un"},
        {"customisable item", "Itens", "Manto *", "Todos", false, true, false, "Cargas"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        Campanha().vCustom = c.custom;
        Sessao().vMestre = c.mestre;
        // Raised beforehand, so the false expected after the pick shows that the hand-over lowered
        // it.
        Sessao().vMontando = true;
        // The receiver outlives each browser, so it is emptied to make a size of 1 mean this pick.
        itens.itens.clear();
        TFrmDescricao *f = abre(pedido(c.kind, "FrmItens"));
        escolhe(f, QString::fromUtf8(c.linha));
        // ASSERT rather than EXPECT, because the next line reads element 0.
        ASSERT_EQ(itens.itens.size(), 1);
        const Descricoes::TItemParaItens &i = itens.itens[0];
        EXPECT_EQ(i.EdtItem, QString::fromUtf8(c.linha));
        EXPECT_EQ(i.LayMelhor, c.melhor);
        EXPECT_EQ(i.LayITMCGs, c.cargas);
        EXPECT_EQ(i.LbITMCGs, c.rotulo);
        EXPECT_EQ(Sessao().vItem.vCstItem, QString::fromUtf8(c.linha));
        EXPECT_EQ(Sessao().vItem.vCstIdItem, i.idItem);
        EXPECT_EQ(Sessao().vItem.vCstOrigem, "Persona");
        EXPECT_FALSE(Sessao().vMontando);
        EXPECT_FALSE(f->isVisible()) << "the browser closes after a pick";
        EXPECT_TRUE(f->vPedido.PickKind.isEmpty());
        delete FrmDescricao.data();
    }
    // Left by the last case, Manto *, whose row in SetUp() has CONSUMO 0 and VALOR 5.
    EXPECT_EQ(Sessao().vItem.vCstConsumo, 0);
    EXPECT_DOUBLE_EQ(Sessao().vItem.vCstValor, 5);
}

// Each case gives the full log of five receivers, so an empty list checks that the receiver got
// nothing. A ban is logged as "Banir id|kind|name"; the other picks are routed by kind and target
// together. From FrmItens, "Magia para HSM" reaches bonus and "Magia para Armas" reaches custom.
// Manto * gives IniciarCustom when picked for loot or for the campaign, but only a Banir entry
// when banned.
TEST_F(FrmDescricaoEscolha, BansLevelSpellsLootAndCampaignItems)
{
    const struct {
        const char *nome;
        const char *kind, *alvo, *ban, *linha;
        // The initialisers below are positional, so each case lists its expected logs in this
        // order.
        QStringList campanha, saque, niveis, bonus, custom;
    } casos[] = {
        {"a feat ban by its name alone", "Talento", "FrmCampanha", "Talento", "Esquiva (+1 na CA)",
         {"Banir 21|Talento|Esquiva"}, {}, {}, {}, {}},
        {"a class ban", "Classe", "FrmCampanha", "Classe", "Mago", {"Banir 2|Classe|Mago"}, {}, {}, {}, {}},
        {"a ban of a customisable item starts nothing", "Item", "FrmCampanha", "Item", "Manto *",
         {"Banir 33|Item|Manto *"}, {}, {}, {}, {}},
        {"class to the level form", "Classes", "FrmNiveis", "", "Mago", {}, {}, {"Classe Mago"}, {}, {}},
        {"feat to the level form", "Talentos", "FrmNiveis", "", "Esquiva (+1 na CA)", {}, {}, {"Talento Esquiva"},
         {}, {}},
        {"spell-like ability", "Magia para HSM", "FrmItens", "", "Bola de Fogo (Explosão)", {}, {}, {},
         {"Bola de Fogo"}, {}},
        {"spell stored in an item", "Magia para Armas", "FrmItens", "", "Bola de Fogo (Explosão)", {}, {}, {}, {},
         {"Bola de Fogo"}},
        {"loot, customisable", "Itens", "FrmXP_PO", "", "Manto *", {}, {"IniciarCustom"}, {}, {}, {}},
        {"loot, plain", "Itens", "FrmXP_PO", "", "Corda de Seda", {}, {"AddItem"}, {}, {}, {}},
        {"campaign, customisable", "Itens", "FrmCampanha", "", "Manto *", {"IniciarCustom"}, {}, {}, {}, {}},
        {"campaign, plain", "Itens", "FrmCampanha", "", "Corda de Seda", {"AddItem"}, {}, {}, {}, {}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        campanha.chamadas.clear();
        saque.chamadas.clear();
        niveis.chamadas.clear();
        bonus.magias.clear();
        custom.magias.clear();
        Descricoes::TPedidoEscolha p = pedido(QString::fromUtf8(c.kind), c.alvo);
        p.CampaignBanKind = QString::fromUtf8(c.ban);
        TFrmDescricao *f = abre(p);
        // The row is found by the name the grid shows, suffix included, while the logs hold the
        // bare name: "Esquiva (+1 na CA)" is handed over as "Esquiva".
        escolhe(f, QString::fromUtf8(c.linha));
        EXPECT_EQ(campanha.chamadas, c.campanha);
        EXPECT_EQ(saque.chamadas, c.saque);
        EXPECT_EQ(niveis.chamadas, c.niveis);
        EXPECT_EQ(bonus.magias, c.bonus);
        EXPECT_EQ(custom.magias, c.custom);
        EXPECT_TRUE(f->vPedido.PickKind.isEmpty());
        EXPECT_TRUE(f->vPedido.PickPreselect.isEmpty());
        delete FrmDescricao.data();
    }
    // The session keeps the item and the spell apart. 13 is Corda de Seda, the last item picked;
    // 30 is Bola de Fogo, which the item picks after it left in place.
    EXPECT_EQ(Sessao().vItem.vCstIdItem, "13");
    EXPECT_EQ(Sessao().vItem.vIdMagia, "30");
}

TEST_F(FrmDescricaoEscolha, AnEmptyRowHandsNothing)
{
    TFrmDescricao *f = abre(pedido("Talentos", "FrmNiveis"));
    // Leaves the grid with no current row. The button then hands nothing over, yet it still closes
    // the browser and clears the request as a real pick does.
    f->Grid->setCurrentCell(-1, -1);
    f->BtnEscolher->click();
    EXPECT_TRUE(niveis.chamadas.isEmpty());
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->vPedido.PickKind.isEmpty());
}

// Checks the random stock sizes on a controlled clock first, then a full round of adding with the
// places form: a refused press, one item, no item and two items.
TEST_F(FrmDescricaoEscolha, PlacesStockQuantitiesAndMessages)
{
    int ms = 0;
    // The lambda reads ms by reference, so each change in the loop below changes the time the dice
    // see. After the loops the clock stands still for the rest of the test.
    Uteis::SetDiceClock([&ms] { return ms; });
    const struct {
        const char *loja;
        // A draw must lie between menor and maior. The upper bound is base itself and the lower
        // one a third of it, rounded down, plus one: 99 gives 34, 50 gives 17, 30 gives 11 and 10
        // gives 4.
        int base, menor, maior;
    } bases[] = {
        {"Taverna com Estalagem", 99, 34, 99}, {"Qualquer Item Mundano", 50, 17, 50},
        {"Todos os Itens Mundanos", 50, 17, 50}, {"Loja de Componentes", 30, 11, 30}, {"Ferreiro", 10, 4, 10},
    };
    for (const auto &b : bases) {
        SCOPED_TRACE(b.loja);
        EXPECT_EQ(Descricoes::BaseEstoque(QString::fromUtf8(b.loja)), b.base);
        // Both start outside every expected range, so the first draw replaces them.
        int menor = 1000, maior = 0;
        for (ms = 0; ms < 1000; ms += 7) {
            const int q = Descricoes::QuantidadeEstoque(b.base);
            menor = qMin(menor, q);
            maior = qMax(maior, q);
        }
        // The bounds are inequalities because the sampled clock values need not reach either
        // extreme; the last check makes sure the quantity varies at all.
        EXPECT_GE(menor, b.menor);
        EXPECT_LE(maior, b.maior);
        EXPECT_LT(menor, maior);
    }

    // No shop type: nothing happens and the picker stays as it is.
    TFrmDescricao *f = abre(pedido("Itens", "FrmLocais"));
    f->GridCellClick(linha(f, "Flecha"), 1);
    f->BtnEscolher->click();
    EXPECT_TRUE(locais.chamadas.isEmpty());
    EXPECT_EQ(test::Avisos(dialogo), "");
    EXPECT_TRUE(f->LayRequisitos->isVisibleTo(f));

    // Flecha is not clicked again. Its mark has survived the refused press, so once a shop type is
    // set the same button adds it.
    locais.tipoLoja = "Taverna com Estalagem";
    f->BtnEscolher->click();
    ASSERT_EQ(locais.chamadas.size(), 2);
    EXPECT_TRUE(locais.chamadas[0].startsWith("Adicionar Flecha|"));
    // The entry reads "Adicionar name|quantity", so field 1 is the quantity. Its limits are those
    // of the tavern row above, with base 99.
    const int q = locais.chamadas[0].section('|', 1).toInt();
    EXPECT_TRUE(q >= 34 && q <= 99) << q;
    EXPECT_EQ(locais.chamadas[1], "Organiza");
    EXPECT_EQ(f->Grid->item(linha(f, "Flecha"), 2)->text(), "") << "the mark goes";
    EXPECT_TRUE(f->isVisible()) << "the places form keeps the browser open";

    // No mark is left after the add, so this press only brings the hint, the second of the three
    // messages compared below.
    f->BtnEscolher->click();
    // Flecha was also the last row clicked before the add, yet this click marks it anew instead of
    // opening it, as the final count of two items shows.
    f->GridCellClick(linha(f, "Flecha"), 1);
    f->GridCellClick(linha(f, "Corda de Seda"), 1);
    locais.chamadas.clear();
    f->BtnEscolher->click();
    // Two items and one "Organiza": the list is put in order once per press, not once per item.
    EXPECT_EQ(locais.chamadas.size(), 3);
    EXPECT_EQ(test::Avisos(dialogo),
              "Item adicionado, selecione outros ou feche a busca|"
              "Clique nos Itens para selecionar os desejados depois em Adicionar|"
              "2 itens adicionados, selecione outros ou feche a busca");
    EXPECT_TRUE(f->isVisible());
}

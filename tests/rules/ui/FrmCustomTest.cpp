// The item pricing form offscreen on the SRD fixture: the tab an item opens on, the
// openings from the three callers, the restore, the spell search, the grid, confirm
// and cancel. The tabs' calculators are stood in for by a counting one.

#include "../pricing/FixturaPreco.h"
#include "AbridorGravador.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmCustom.h"
#include "Mensagem.h"
#include "PrintQt.h"
#include "Sessao.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QRadioButton>
#include <QPlainTextEdit>
#include "Aparencia.h"

namespace {

// Opens the pricing form on an item placed in Sessao().vItem, works its controls and reads the
// price and code back from the same hand-over. SetUp adds database rows, resets the globals and
// puts a counting function in each slot of TFrmCustom::Calculadoras(), a table indexed by tab.
// abre() writes the hand-over, opens the form through CustomUi::Abrir and redirects its log to a
// list. Tests about real prices call CustomUi::RegistrarCalculadoras() before abre(), because
// opening already calculates. TearDown removes the form before it resets the globals.
class FrmCustomTest : public FixturaPreco {
protected:
    TMensagem *dialogo = nullptr;
    std::unique_ptr<test::AbridorGravador> abridor;
    // Counted since the last abre(), which zeroes it; confirmacoes below keeps growing across
    // openings, so a test that loops over confirms clears it itself.
    int calculos = 0;
    int confirmacoes = 0;
    QStringList logs;

    void SetUp() override
    {
        // The base set-up goes first because sql() below needs the database it prepares.
        FixturaPreco::SetUp();
        Sessao() = TSessao{};
        Sessao().vPlataforma = QStringLiteral("Linux");
        Campanha() = TCampanha{};
        Uteis::LimpaEstadoPersonagem();
        PersonagemRegras() = TPersonagemRegras();
        dialogo = new TMensagem;
        Mensagem = dialogo;
        abridor = std::make_unique<test::AbridorGravador>();
        // Row 800 makes the form close again at once, 802 is classified as Arma but opens on the
        // ammunition tab, and monster 40 is not humanoid and serves as a worn shape.
        sql("insert into item (ID, ITEM, CLASSIFICACAO, VALOR, BASE, TAMANHO) values "
            "(800, 'Toque Mágico', 'Arma', 0, 'TQ', 'Médio'), (801, 'Anel de Proteção *', 'Anel Mágico', 0, NULL, 'Médio'), "
            "(802, 'Shuriken', 'Arma', 1, 'AA', 'Médio'), (803, 'Pergaminho de Magia *', 'Mágico', 0, NULL, NULL);"
            "insert into monstro (ID, MONSTRO, HUMANOIDE) values (40, 'Urso', 'N');");
        TFrmCustom::Calculadoras().fill(nullptr);
        // The table is shared by the whole form class, so the functions stored here outlive the
        // test unless TearDown clears them. They capture this and would then point to a destroyed
        // fixture.
        for (auto &c : TFrmCustom::Calculadoras())
            c = [this](TFrmCustom &f) {
                ++calculos;
                // What a calculator leaves: a new price and code in the hand-over.
                Sessao().vItem.vCstValor = 999;
                Sessao().vItem.vCstCodigo = QStringLiteral("<BC>|novo||");
                // The carriage return is the separator that the breakdown page has to show as a
                // line break; BreakdownPageAndBack checks it.
                f.vDetalhe = QStringLiteral("Linha um\rLinha dois");
            };
    }
    void TearDown() override
    {
        // Tests that delete the form themselves rely on FrmCustom being cleared by that delete;
        // otherwise this would free the form twice.
        if (FrmCustom)
            delete FrmCustom;
        // Confirm, cancel and a refused opening leave the form to a deferred deletion. Flushing it
        // here destroys such forms while the session and campaign are still those of this test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TFrmCustom::Calculadoras().fill(nullptr);
        abridor.reset();
        // Cleared before the delete so that the global does not point at a freed dialogue in
        // between.
        Mensagem = nullptr;
        delete dialogo;
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        FixturaPreco::TearDown();
    }

    // Opens the form the way its callers do: the item travels in the hand-over, not in arguments
    // to Abrir. The defaults describe an edit of an item worth 15 without a code. After a refused
    // opening the result may be null or a form about to be deleted, so the tests assert it or
    // leave it alone.
    TFrmCustom *abre(const QString &origem, const QString &item, const QString &idItem, const QString &classif,
                     const QString &codigo = QString(), const QString &modo = QStringLiteral("Edit"), double valor = 15)
    {
        TItemEntregue &h = Sessao().vItem;
        h = TItemEntregue{};
        h.vCstOrigem = origem;
        h.vCstItem = item;
        h.vCstIdItem = idItem;
        h.vCstClassif = classif;
        h.vCstValor = valor;
        h.vCstCodigo = codigo;
        // A stored code counts as an item customised before. CancelLeavesTheEarlierValues depends
        // on this: it starts from true and expects Insert to end at false.
        h.vCstConfirmado = !codigo.isEmpty();
        h.vModoItem = modo;
        // Zeroed before Abrir, so that the calculation made by the opening itself is in the count:
        // one after a normal opening, zero after a refused one.
        calculos = 0;
        CustomUi::Abrir(nullptr, [this] { ++confirmacoes; });
        // The form exists only after Abrir, so the log can be redirected no earlier; a line
        // written during the opening would not land in logs.
        if (FrmCustom)
            FrmCustom->registraLog = [this](const QString &t) { logs << t; };
        return FrmCustom;
    }
};

}

TEST(EscolhaAba, TabByClassificationAndName)
{
    // Classification alone does not settle the tab: the same Mágico gives 4, 10 or 5 depending on
    // the name, and Equipamento gives 12 or none. Number 11 has no case because that page holds
    // the breakdown.
    const struct {
        const char *classe;
        const char *nome;
        int aba;
    } casos[] = {
        {"Arma", "Espada Longa", 0},         {"Munição", "Flechas", 1},           {"Armadura Leve", "Camisão", 2},
        {"Armadura Pesada", "Batalha", 2},   {"Escudo", "Broquel", 3},             {"Mágico", "Grimório *", 4},
        {"Mágico", "Pergaminho de Magia *", 10}, {"Equipamento", "Conjuração de Magia *", 12}, {"Mágico", "Cinto *", 5},
        {"Anel Mágico", "Anel *", 5},        {"Bastão Mágico", "Bastão *", 6},    {"Cajado Mágico", "Cajado *", 7},
        {"Poção Mágica", "Poção *", 8},      {"Varinha", "Varinha *", 9},         {"Equipamento", "Corda", -1},
    };
    for (const auto &c : casos) {
        // EscolheAba returns an optional; an empty one is mapped to -1 so that Corda, which has no
        // tab, fits in the same table.
        const auto aba = Preco::EscolheAba(QString::fromUtf8(c.classe), QString::fromUtf8(c.nome));
        EXPECT_EQ(aba ? int(*aba) : -1, c.aba) << c.classe << " " << c.nome;
    }
    // Rings and belts share one tab but have different help pages, so the help depends on the name
    // as well as on the tab.
    EXPECT_EQ(Preco::AjudaAba(Preco::Aba::Maravilhosos, QStringLiteral("Anel *")).id, "163");
    EXPECT_EQ(Preco::AjudaAba(Preco::Aba::Maravilhosos, QStringLiteral("Cinto *")).id, "167");
    EXPECT_EQ(Preco::TipoEscolhaMagia(Preco::Aba::Municoes), "Magia para Munições");
}

TEST_F(FrmCustomTest, TabChoiceOnOpening)
{
    // Shuriken is handed over as Arma, which gives tab 0 for a long sword, yet it must open on the
    // ammunition tab 1.
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Shuriken"), QStringLiteral("802"), QStringLiteral("Arma"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 1);
    delete f;

    f = abre(QStringLiteral("Campanha"), QStringLiteral("Pergaminho de Magia *"), QStringLiteral("803"), QStringLiteral("Mágico"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 10);
    delete f;

    f = abre(QStringLiteral("Campanha"), QStringLiteral("Anel de Proteção *"), QStringLiteral("801"), QStringLiteral("Anel Mágico"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 5);
    EXPECT_EQ(f->LbTipo->text(), "Anel Mágico");
    // The help button has to ask for the ring's page, 163, and not for the 167 of a belt on the
    // same tab; the recorder keeps the request in aberturas.
    f->BtnInfCst->click();
    ASSERT_FALSE(abridor->aberturas.isEmpty());
    EXPECT_EQ(abridor->aberturas.last().id, "163");
    EXPECT_EQ(abridor->aberturas.last().tipo, 12);
    delete f;

    // An unknown classification: the error, the form gone, the hand-over as it was.
    f = abre(QStringLiteral("Campanha"), QStringLiteral("Corda"), QStringLiteral("5"), QStringLiteral("Equipamento"),
             QStringLiteral("<BC>|x||"), QStringLiteral("Edit"), 7);
    // A refused form is deleted later, so FrmCustom is checked for null after the flush. The
    // pointer returned by abre() is not used in this part.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FrmCustom);
    EXPECT_EQ(dialogo->TextoAtual(), "Erro ao identificar a Classificação do Item");
    EXPECT_EQ(Sessao().vItem.vCstItem, "Corda");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC>|x||");
    EXPECT_EQ(Sessao().vItem.vCstValor, 7);
    EXPECT_TRUE(Sessao().vItem.vCstConfirmado);
    EXPECT_EQ(calculos, 0);

    // A melee touch attack closes without a word.
    const QString antes = dialogo->TextoAtual();
    f = abre(QStringLiteral("Campanha"), QStringLiteral("Toque Mágico"), QStringLiteral("800"), QStringLiteral("Arma"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(FrmCustom);
    EXPECT_EQ(calculos, 0);
    EXPECT_EQ(Sessao().vItem.vCstItem, "Toque Mágico");
}

// Each caller, with an empty and with a stored code; one calculation follows the restore
// however many controls the restore changed.
TEST_F(FrmCustomTest, OpensFromEachCallerAndRestores)
{
    // The code describes three grid rows: ability 9, then spells 296 and 200. A spell is its id
    // followed by uses, caster level and class, so 296[3/dia][5][8] is Bola de Fogo three times a
    // day at level 5 for Mag, and 200[Sem Limite][7][3] is Curar Ferimentos Leves without limit at
    // level 7 for Clr.
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"),
                         QStringLiteral("<BC>|<BTP>26|<TAM>5|<CMAT>3|<AC>2|<DN>2|<CHAB>9-|<HSM>296[3/dia][5][8]-200[Sem Limite][7][3]-||"
                                        "<VLR>-500|"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 0);
    EXPECT_EQ(calculos, 1);
    EXPECT_EQ(f->CmbArmTam->currentText(), "Grande");
    EXPECT_EQ(f->CmbArmMat->currentText(), "Ferro-Frio");
    EXPECT_EQ(f->CmbArmMag->currentText(), "2");
    EXPECT_EQ(f->EdtArmVlr->text(), "-500");
    QTableWidget *g = f->m_blocos[0].Grid;
    ASSERT_EQ(g->rowCount(), 3);
    EXPECT_EQ(g->item(0, 0)->text(), "Explosão Flamejante");
    EXPECT_EQ(g->item(1, 0)->text(), "Bola de Fogo");
    EXPECT_EQ(g->item(1, 1)->text(), "Mag_3º Niv");
    EXPECT_EQ(g->item(1, 3)->text(), "3/dia");
    EXPECT_EQ(g->item(2, 3)->text(), "Ilimitado");
    // After the restore the controls show the last spell of the code, which is also grid row 2.
    EXPECT_EQ(f->m_blocos[0].Mag->text(), "Curar Ferimentos Leves");
    EXPECT_EQ(f->m_blocos[0].Cla->currentText(), "Clr_1º Niv");
    EXPECT_EQ(f->m_blocos[0].Nv->currentText(), "7");
    EXPECT_TRUE(f->m_blocos[0].RbIlm->isChecked());
    // A click on a row brings it back into the controls.
    f->GridCellClick(1);
    EXPECT_EQ(f->m_blocos[0].Mag->text(), "Bola de Fogo");
    EXPECT_EQ(f->m_blocos[0].Cla->currentText(), "Mag_3º Niv");
    EXPECT_EQ(f->m_blocos[0].Nv->currentText(), "5");
    EXPECT_TRUE(f->m_blocos[0].RbDia->isChecked());
    EXPECT_EQ(f->m_blocos[0].Dia->currentText(), "3");
    // Row 0 is an ability, so this click has to end in the ability list CmbArmHab.
    f->GridCellClick(0);
    EXPECT_EQ(f->CmbArmHab->currentText(), "Explosão Flamejante");
    delete f;

    // The items form: a Large character of a non-humanoid race.
    PersonagemRegras().tamanho = 5;
    EstadoPersonagem().idRaca = QStringLiteral("22");
    f = abre(QStringLiteral("FrmItens"), QStringLiteral("Camisão de Cota de Malha"), QStringLiteral("119"),
             QStringLiteral("Armadura Leve"), QString(), QStringLiteral("Insert"), 100);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 2);
    // With an empty code the items form derives the size and the non-humanoid box from the
    // character: tamanho 5 selects Grande, the same number that <TAM>5 uses.
    EXPECT_EQ(f->CmbArdTam->currentText(), "Grande");
    EXPECT_TRUE(f->ChkArdNHm->isChecked());
    EXPECT_EQ(f->EdtValor->text(), "100,00");
    delete f;
    // A humanoid race wearing a bear's shape is not humanoid either; a stored code decides.
    EstadoPersonagem().idRaca = QStringLiteral("1");
    // Form 40 is the bear, so the character alone would tick the box. The stored code has no <NHM>
    // and says <TAM>3, and it wins: the box is clear and the size is Pequeno.
    EstadoPersonagem().idForma = QStringLiteral("40");
    f = abre(QStringLiteral("FrmItens"), QStringLiteral("Camisão de Cota de Malha"), QStringLiteral("119"),
             QStringLiteral("Armadura Leve"), QStringLiteral("<BF>|<BTP>26|<TAM>3|<CA>0||"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->CmbArdTam->currentText(), "Pequeno");
    EXPECT_FALSE(f->ChkArdNHm->isChecked());
    EXPECT_EQ(f->CmbArdMag->currentText(), "OP");
    delete f;

    // The treasure form, a new shield without a code.
    f = abre(QStringLiteral("XP_PO"), QStringLiteral("Escudo Pesado de Aço"), QStringLiteral("132"), QStringLiteral("Escudo"),
             QString(), QStringLiteral("Insert"), 20);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 3);
    // The character is still size 5 from above, so Médio shows that the treasure form does not
    // take the size from the character.
    EXPECT_EQ(f->CmbEscTam->currentText(), "Médio");
    EXPECT_EQ(f->CmbEscMag->currentIndex(), 0);
    EXPECT_EQ(f->EdtNm->text(), "Escudo Pesado de Aço");
    EXPECT_EQ(calculos, 1);
}

// The start-up registers every calculator: a form built alone without one names it in the
// error log, says nothing to the user and keeps the price.
TEST_F(FrmCustomTest, TabsWithoutACalculatorLogItAndKeepThePrice)
{
    // Slot 3 belongs to the shield tab, where this item opens. It is emptied before the opening,
    // because the opening already asks for a calculation.
    TFrmCustom::Calculadoras()[3] = nullptr;
    // The buffer is shared, and a line left by an earlier test could satisfy the check below.
    Uteis::ErrorBuffer().clear();
    TFrmCustom *f = abre(QStringLiteral("XP_PO"), QStringLiteral("Escudo Pesado de Aço"), QStringLiteral("132"), QStringLiteral("Escudo"),
                         QStringLiteral("<BF>|<BTP>2|<TAM>4|<CA>1||"), QStringLiteral("Edit"), 1170);
    ASSERT_TRUE(f);
    // Children of a window that is not shown report isVisible() as false, so without show() the
    // label check below would pass whatever the labels say.
    f->show();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O cálculo de preço da aba 3")));
    for (const QLabel *l : f->findChildren<QLabel *>())
        EXPECT_FALSE(l->isVisible() && l->text().contains(QStringLiteral("cálculo de preço"))) << l->text().toStdString();
    EXPECT_EQ(f->EdtValor->text(), "1170,00");
    f->BtnConfirma->click();
    EXPECT_EQ(confirmacoes, 1);
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BF>|<BTP>2|<TAM>4|<CA>1||");
    // No calculator has written to the hand-over, so confirming must give back the same 1170 and
    // the same code that the form was opened with.
    EXPECT_EQ(Sessao().vItem.vCstValor, 1170);
}

TEST_F(FrmCustomTest, MastersSettingsForTheMasterOnly)
{
    Campanha().vIdMestre = QStringLiteral("7");
    // The same campaign is opened as its master, user 7, and as another user, 8; the three boxes
    // must follow that comparison of ids.
    for (const char *usuario : {"7", "8"}) {
        Sessao().vID_USU = QString::fromLatin1(usuario);
        TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Anel de Proteção *"), QStringLiteral("801"),
                             QStringLiteral("Anel Mágico"));
        ASSERT_TRUE(f);
        const bool mestre = QString::fromLatin1(usuario) == QLatin1String("7");
        for (QCheckBox *c : {f->ChkReqPer, f->ChkReqEsp, f->ChkCstMat})
            EXPECT_EQ(c->isEnabled(), mestre) << usuario;
        delete f;
    }
}

TEST_F(FrmCustomTest, SpellSearchAddsOnceAndEveryRowDeletes)
{
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"));
    ASSERT_TRUE(f);
    TFrmCustom::TBlocoMagia &b = f->m_blocos[0];
    // A fragment is enough: the field completes it to the full name, and the same step stores the
    // spell's id in the hand-over and picks a class entry and a caster level.
    b.Mag->setText(QStringLiteral("pele"));
    EXPECT_EQ(b.Mag->text(), "Pele Rochosa");
    EXPECT_EQ(Sessao().vItem.vIdMagia, "608");
    EXPECT_EQ(b.Cla->currentText(), "Mag_4º Niv");
    EXPECT_EQ(b.Nv->currentText(), "7");
    // Empower Spell raises circle 4 to 6: wizards from level 11.
    b.Met1->setCurrentIndex(b.Met1->findText(QStringLiteral("Potencializar Magia")));
    EXPECT_EQ(b.Cla->currentText(), "Mag_4º Niv");
    // The class entry keeps naming circle 4 while the levels offered are those of circle 6: 2 × 6
    // − 1 = 11, where circle 4 gave 2 × 4 − 1 = 7.
    EXPECT_EQ(b.Nv->itemText(0), "11");
    // Taken after the control changes above, which may have calculated themselves; from here on
    // the count is expected to grow with the button clicks.
    const int antes = calculos;
    b.BtnAdd->click();
    EXPECT_EQ(b.Grid->rowCount(), 1);
    EXPECT_EQ(calculos, antes + 1);
    // The same spell again is refused: there is no new row and no calculation either.
    b.BtnAdd->click();
    EXPECT_EQ(b.Grid->rowCount(), 1);
    EXPECT_EQ(calculos, antes + 1);

    // An ability row whose price cell is empty (no calculator wrote it) still deletes.
    f->CmbArmHab->setCurrentIndex(f->CmbArmHab->findText(QStringLiteral("Explosão Flamejante")));
    f->BtnArmHabAdd->click();
    ASSERT_EQ(b.Grid->rowCount(), 2);
    b.Grid->selectRow(1);
    f->BtnArmHabDel->click();
    ASSERT_EQ(b.Grid->rowCount(), 1);
    b.Grid->selectRow(0);
    b.BtnDel->click();
    EXPECT_EQ(b.Grid->rowCount(), 0);
    // Four runs since antes: the spell added, the ability added, the ability deleted and the spell
    // deleted. Choosing an entry in CmbArmHab and selecting rows add none.
    EXPECT_EQ(calculos, antes + 4);
    // Nothing selected: nothing deleted, nothing calculated.
    b.BtnDel->click();
    EXPECT_EQ(calculos, antes + 4);

    // Picking through the browser asks for the tab's kind and writes the spell back.
    b.BtnLoc->click();
    ASSERT_FALSE(abridor->aberturas.isEmpty());
    EXPECT_EQ(abridor->aberturas.last().pedido.PickKind, "Magia para Armas");
    ASSERT_TRUE(abridor->aberturas.last().pedido.destino.custom);
    // The recorded request carries the form as its destination, so the test can answer in place of
    // the browser by handing it a spell name.
    abridor->aberturas.last().pedido.destino.custom->MagiaEscolhida(QStringLiteral("Bola de Fogo"));
    EXPECT_EQ(b.Mag->text(), "Bola de Fogo");
    EXPECT_EQ(b.Cla->currentText(), "Mag_3º Niv");
}

TEST_F(FrmCustomTest, CancelLeavesTheEarlierValues)
{
    // Both modes get their price and code back. They differ in vCstConfirmado, which is true on
    // opening and must end false for Insert and true for Edit.
    for (const char *modo : {"Insert", "Edit"}) {
        TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"),
                             QStringLiteral("Arma"), QStringLiteral("<BC>|<BTP>26|<TAM>4|<AC>1||"), QString::fromLatin1(modo), 315);
        ASSERT_TRUE(f);
        EXPECT_EQ(Sessao().vItem.vCstValor, 999); // the calculator ran
        f->BtnCancel->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(FrmCustom);
        const TItemEntregue &h = Sessao().vItem;
        EXPECT_EQ(h.vCstValor, 315) << modo;
        EXPECT_EQ(h.vCstCodigo, "<BC>|<BTP>26|<TAM>4|<AC>1||") << modo;
        EXPECT_EQ(h.vCstConfirmado, QString::fromLatin1(modo) == QLatin1String("Edit")) << modo;
        EXPECT_EQ(confirmacoes, 0);
    }
}

TEST_F(FrmCustomTest, ConfirmHandsBackOnceAndLogsForTheItemsForm)
{
    for (const char *origem : {"XP_PO", "Campanha"}) {
        confirmacoes = 0;
        TFrmCustom *f = abre(QString::fromLatin1(origem), QStringLiteral("Espada Longa"), QStringLiteral("72"),
                             QStringLiteral("Arma"), QString(), QStringLiteral("Insert"));
        ASSERT_TRUE(f);
        // Quotation marks and the comma are dropped from the name on confirm, while the space and
        // the plus sign stay.
        f->EdtNm->setText(QStringLiteral("Espada \"Longa\", +1"));
        f->BtnConfirma->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(confirmacoes, 1) << origem;
        EXPECT_FALSE(FrmCustom);
        EXPECT_TRUE(Sessao().vItem.vCstConfirmado);
        EXPECT_EQ(Sessao().vItem.vCstItem, "Espada Longa +1");
        EXPECT_EQ(Sessao().vItem.vCstValor, 999);
        EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC>|novo||");
    }

    // From the items form in a campaign: the negative additional value is logged.
    Sessao().vID_CMP = QStringLiteral("5");
    Campanha().vIdMestre = QStringLiteral("1");
    Sessao().vID_USU = QStringLiteral("1");
    // No field is filled with -500 in this part; the value stands in the code alone, so the logged
    // amount has to be read from <VLR>.
    TFrmCustom::Calculadoras()[0] = [](TFrmCustom &) { Sessao().vItem.vCstCodigo = QStringLiteral("<BC>|<BTP>26|<TAM>4||<VLR>-500|"); };
    TFrmCustom *f = abre(QStringLiteral("FrmItens"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"));
    ASSERT_TRUE(f);
    f->EdtNm->setText(QStringLiteral("Espada Barata"));
    f->BtnConfirma->click();
    // The list is compared whole and was not cleared after the two confirms above, so this also
    // shows that those logged nothing.
    EXPECT_EQ(logs, QStringList({"Customizou o Item Espada Barata com o valor diferenciado negativo de -500"}));
}

TEST_F(FrmCustomTest, BreakdownPageAndBack)
{
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"));
    ASSERT_TRUE(f);
    // BtnBack is checked through isVisible(), which needs a window that is shown.
    f->show();
    f->BtnInfPrc->click();
    // The breakdown is page 11 of the same TabCustom; going back must return to the tab the item
    // opened on, here 0.
    EXPECT_EQ(f->TabCustom->currentIndex(), 11);
    EXPECT_TRUE(f->BtnBack->isVisible());
    EXPECT_EQ(f->Memo->toPlainText(), "Linha um\nLinha dois");
    f->BtnBack->click();
    EXPECT_EQ(f->TabCustom->currentIndex(), 0);
    EXPECT_FALSE(f->BtnBack->isVisible());
    ASSERT_TRUE(FrmCustom);
}

// Pictures of the weapon tab with rows and of the breakdown page with its back control,
// in both themes at 1366×768 (TAVRO_CAPTURAS names the folder); not a test.
// The weapon and ammunition tabs with their real calculators.
TEST_F(FrmCustomTest, WeaponTabPricesAndItsGuardsCorrectWithoutASecondRun)
{
    CustomUi::RegistrarCalculadoras();
    int armas = 0;
    TFrmCustom::Calculadoras()[0] = [&armas](TFrmCustom &f) {
        ++armas;
        f.CalculaARM();
    };
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"),
                         QString(), QStringLiteral("Insert"), 15);
    ASSERT_TRUE(f);
    f->show();
    EXPECT_EQ(f->EdtValor->text(), "15,00");
    EXPECT_EQ(armas, 1);

    // A material on a plain weapon: masterwork, one calculation, the alert.
    armas = 0;
    f->CmbArmMat->setCurrentIndex(f->CmbArmMat->findText(QStringLiteral("Adamante")));
    // Choosing the material also moves the enhancement to OP. That second change of a control must
    // not start another calculation, which would make the count 2.
    EXPECT_EQ(armas, 1);
    EXPECT_EQ(f->CmbArmMag->currentText(), "OP");
    EXPECT_EQ(dialogo->TextoAtual(), "Armas de Materiais Especiais são Obras-Prima");
    // 15 for the sword and 3000 for the material, with the masterwork it forces already included.
    EXPECT_EQ(f->EdtValor->text(), "3015,00");
    EXPECT_EQ(f->EdtNm->text(), "Espada Longa de Adamante Obra-Prima");
    // Closed here so that the next TextoAtual() belongs to the next alert and not to this one.
    dialogo->Btn01Click();

    // An ability on a masterwork weapon: "1".
    armas = 0;
    f->CmbArmHab->setCurrentIndex(f->CmbArmHab->findText(QStringLiteral("Explosão Flamejante")));
    f->BtnArmHabAdd->click();
    EXPECT_EQ(armas, 1);
    EXPECT_EQ(f->CmbArmMag->currentText(), "1");
    EXPECT_EQ(dialogo->TextoAtual(), "Só é possível inserir habilidades em armas mágicas");
    // The squared 3 is the new +1 together with the ability's own +2, which is the 2 shown in the
    // grid below.
    EXPECT_EQ(f->EdtValor->text(), "21015,00"); // 3015 + 3² × 2000
    QTableWidget *g = f->m_blocos[0].Grid;
    EXPECT_EQ(g->item(0, 1)->text(), "Bônus +");
    EXPECT_EQ(g->item(0, 2)->text(), "2");

    // A spell row; the row being edited follows the controls.
    TFrmCustom::TBlocoMagia &b = f->m_blocos[0];
    b.Mag->setText(QStringLiteral("Bola de Fogo"));
    b.Cla->setCurrentIndex(b.Cla->findText(QStringLiteral("Fet_3º Niv")));
    b.Nv->setCurrentIndex(b.Nv->findText(QStringLiteral("6")));
    b.RbDia->setChecked(true);
    b.Dia->setCurrentIndex(b.Dia->findText(QStringLiteral("3")));
    b.BtnAdd->click();
    ASSERT_EQ(g->rowCount(), 2);
    EXPECT_EQ(g->item(1, 3)->text(), "3/dia");
    EXPECT_EQ(f->EdtValor->text(), "40455,00"); // + 3 × 6 × 1800 × 0,6
    // This changes the row just added without another click on the add button. The price becomes
    // 21015 + 3 × 7 × 1800 × 0,6 = 43695, where 0,6 is three uses out of five a day.
    b.Nv->setCurrentIndex(b.Nv->findText(QStringLiteral("7")));
    EXPECT_EQ(g->item(1, 2)->text(), "7");
    EXPECT_EQ(f->EdtValor->text(), "43695,00");
    const QString codigo = Sessao().vItem.vCstCodigo;
    // The spell went in through the Fet entry, so its last bracket is 5 where a Mag entry gives 8;
    // [7] is the level after the edit. <CMAT>1 is the material and <CHAB>9- the ability.
    EXPECT_EQ(codigo, "<BC>|<BTP>26|<TAM>4|<CMAT>1|<AC>1|<DN>1|<CHAB>9-|<HSM>296[3/dia][7][5]-||");
    f->BtnConfirma->click();
    EXPECT_EQ(Sessao().vItem.vCstValor, 43695);

    // Reopened from the stored code and confirmed unchanged: the same price and code.
    f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"), codigo,
             QStringLiteral("Edit"), 43695);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->EdtValor->text(), "43695,00");
    f->BtnConfirma->click();
    EXPECT_EQ(Sessao().vItem.vCstCodigo, codigo);
    EXPECT_EQ(Sessao().vItem.vCstValor, 43695);
}

// A double weapon's second head: shown for double weapons only, priced on its own and
// restored from the stored code.
TEST_F(FrmCustomTest, WeaponTabGivesADoubleWeaponsSecondHeadItsOwnEnhancement)
{
    // The weapon has no price of its own, so the totals below are made of masterwork and
    // enhancement alone. CATEGORIA marks it as double, which brings up the controls of the second
    // head.
    sql("insert into item (ID, ITEM, CLASSIFICACAO, VALOR, PESO, ID_FON, ESPACO, TAMANHO, BASE, CATEGORIA, QTDD, DANO, MAGICO) "
        "values (51, 'Bordão', 'Arma', NULL, 2, 1, 'Off', 'Médio', 'CC', 'Dupla', '1', 'd6', 0)");
    CustomUi::RegistrarCalculadoras();
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"),
                         QString(), QStringLiteral("Insert"), 15);
    ASSERT_TRUE(f);
    f->show();
    EXPECT_FALSE(f->LayArmMag2->isVisible());
    delete f;

    f = abre(QStringLiteral("Campanha"), QStringLiteral("Bordão"), QStringLiteral("51"), QStringLiteral("Arma"), QString(),
             QStringLiteral("Insert"), 0);
    ASSERT_TRUE(f);
    f->show();
    EXPECT_TRUE(f->LayArmMag2->isVisible());
    EXPECT_EQ(f->CmbArmMag2->currentText(), "Igual à primeira");
    f->CmbArmMag->setCurrentIndex(f->CmbArmMag->findText(QStringLiteral("1")));
    // 300 for masterwork and 2000 for +1 on either head, so 2 × 2300; the entry "Igual à primeira"
    // makes the second head follow the first.
    EXPECT_EQ(f->EdtValor->text(), "4600,00"); // both heads +1
    f->CmbArmMag2->setCurrentIndex(f->CmbArmMag2->findText(QStringLiteral("OP")));
    // The second head drops to masterwork: 2300 for the first and 300 for the second.
    EXPECT_EQ(f->EdtValor->text(), "2600,00");
    EXPECT_EQ(f->EdtNm->text(), "Bordão +1/Obra-Prima");
    const QString codigo = Sessao().vItem.vCstCodigo;
    // <PT2> holds the second head, and its 0 stands for OP, as <CA>0 does on the armour tab. The
    // first head keeps its bonus in <AC> and <DN>.
    EXPECT_EQ(codigo, "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>0||");
    f->BtnConfirma->click();

    f = abre(QStringLiteral("Campanha"), QStringLiteral("Bordão"), QStringLiteral("51"), QStringLiteral("Arma"), codigo,
             QStringLiteral("Edit"), 2600);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->CmbArmMag2->currentText(), "OP");
    EXPECT_EQ(f->EdtValor->text(), "2600,00");
    // A plain second head with a material becomes masterwork, and the user is told.
    f->CmbArmMag2->setCurrentIndex(f->CmbArmMag2->findText(QString()));
    // The empty entry means a plain second head that costs nothing, which leaves the 300 + 2000 of
    // the first.
    EXPECT_EQ(f->EdtValor->text(), "2300,00");
    f->CmbArmMat->setCurrentIndex(f->CmbArmMat->findText(QStringLiteral("Madeira Negra")));
    EXPECT_EQ(f->CmbArmMag2->currentText(), "OP");
    EXPECT_EQ(dialogo->TextoAtual(), "Armas de Materiais Especiais são Obras-Prima");
    dialogo->Btn01Click();
    delete f;
}

// The second head's own abilities: added, priced with that head's bonus, kept in the code
// apart from the first head's, reopened and removed.
TEST_F(FrmCustomTest, WeaponTabGivesADoubleWeaponsSecondHeadItsOwnAbilities)
{
    sql("insert into item (ID, ITEM, CLASSIFICACAO, VALOR, PESO, ID_FON, ESPACO, TAMANHO, BASE, CATEGORIA, QTDD, DANO, MAGICO) "
        "values (51, 'Bordão', 'Arma', NULL, 2, 1, 'Off', 'Médio', 'CC', 'Dupla', '1', 'd6', 0)");
    CustomUi::RegistrarCalculadoras();
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"),
                         QString(), QStringLiteral("Insert"), 15);
    ASSERT_TRUE(f);
    f->show();
    EXPECT_FALSE(f->LayArmHab2->isVisible());
    delete f;

    f = abre(QStringLiteral("Campanha"), QStringLiteral("Bordão"), QStringLiteral("51"), QStringLiteral("Arma"), QString(),
             QStringLiteral("Insert"), 0);
    ASSERT_TRUE(f);
    f->show();
    ASSERT_TRUE(f->LayArmHab2->isVisible());
    f->CmbArmMag->setCurrentIndex(f->CmbArmMag->findText(QStringLiteral("1")));
    f->CmbArmMag2->setCurrentIndex(f->CmbArmMag2->findText(QStringLiteral("OP")));
    EXPECT_EQ(f->EdtValor->text(), "2600,00");
    // An ability on the masterwork head makes it +1, and the user is told.
    f->CmbArmHab2->setCurrentIndex(f->CmbArmHab2->findText(QStringLiteral("Explosão Flamejante")));
    f->BtnArmHab2Add->click();
    EXPECT_EQ(f->LstArmHab2->count(), 1);
    EXPECT_EQ(f->CmbArmMag2->currentText(), "1");
    EXPECT_EQ(dialogo->TextoAtual(), "Só é possível inserir habilidades em armas mágicas");
    dialogo->Btn01Click();
    // 600 masterwork, 2,000 the first head, (1+2)² × 2,000 the second.
    EXPECT_EQ(f->EdtValor->text(), "20600,00");
    EXPECT_EQ(f->m_blocos[0].Grid->rowCount(), 0);   // the first head keeps none
    f->BtnArmHab2Add->click();                       // the same ability once
    EXPECT_EQ(f->LstArmHab2->count(), 1);
    const QString codigo = Sessao().vItem.vCstCodigo;
    // <PT2>1 is the second head's bonus after it was raised from OP, and <HB2> opens its own
    // ability list. <CHAB> would be the first head's list, which is empty here and so is left out.
    EXPECT_TRUE(codigo.contains(QStringLiteral("|<PT2>1|<HB2>"))) << codigo.toStdString();
    EXPECT_FALSE(codigo.contains(QStringLiteral("<CHAB>"))) << codigo.toStdString();
    f->BtnConfirma->click();

    f = abre(QStringLiteral("Campanha"), QStringLiteral("Bordão"), QStringLiteral("51"), QStringLiteral("Arma"), codigo,
             QStringLiteral("Edit"), 20600);
    ASSERT_TRUE(f);
    ASSERT_EQ(f->LstArmHab2->count(), 1);
    EXPECT_EQ(f->LstArmHab2->item(0)->text(), "Explosão Flamejante");
    EXPECT_EQ(f->CmbArmMag2->currentText(), "1");
    // Calculated once more by hand: running it again on a restored form must change neither price
    // nor code, as counting the ability twice would.
    f->CalculaARM();
    EXPECT_EQ(f->EdtValor->text(), "20600,00");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, codigo);
    f->BtnArmHab2Del->click();
    EXPECT_EQ(f->LstArmHab2->count(), 0);
    // The second head stays at +1 when its ability goes and does not fall back to OP. The price is
    // therefore that of two +1 heads, 2 × 2300, and not the 2600 from before the ability.
    EXPECT_EQ(f->EdtValor->text(), "4600,00");
    delete f;
}

TEST_F(FrmCustomTest, AmmunitionTabPricesOnePieceAndReopens)
{
    CustomUi::RegistrarCalculadoras();
    TFrmCustom *f = abre(QStringLiteral("XP_PO"), QStringLiteral("Flechas (20)"), QStringLiteral("94"), QStringLiteral("Munição"),
                         QStringLiteral("<BC>|<BTP>26|<AC>3|<DN>3|<CHAB>35-||"), QStringLiteral("Edit"), 1);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 1);
    EXPECT_EQ(f->CmbMunMag->currentText(), "3");
    // 6 and 40 are the weapon amounts of 300 and 2000 divided by 50 pieces, and the squared 5 is
    // the arrow's +3 together with the ability's +2.
    EXPECT_EQ(f->EdtValor->text(), "1007,00"); // 1 + 6 + 5² × 40
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC>|<BTP>26|<AC>3|<DN>3|<CHAB>35-||");

    TFrmCustom::TBlocoMagia &b = f->m_blocos[1];
    b.Mag->setText(QStringLiteral("Bola de Fogo"));
    b.Cla->setCurrentIndex(b.Cla->findText(QStringLiteral("Fet_3º Niv")));
    b.Nv->setCurrentIndex(b.Nv->findText(QStringLiteral("6")));
    f->BtnMunHabAddClick(); // the empty entry adds nothing
    EXPECT_EQ(b.Grid->rowCount(), 1);
    b.BtnAdd->click();
    ASSERT_EQ(b.Grid->rowCount(), 2);
    // 3 is the spell's circle, 6 the caster level and 15 the rate for a single use.
    EXPECT_EQ(f->EdtValor->text(), "1277,00"); // + 3 × 6 × 15
    EXPECT_TRUE(f->vDetalhe.contains("Os Custos foram baseados em uma única Carga"));
    // Deleting the spell row recalculates the ammunition.
    b.Grid->selectRow(1);
    // The spell row is removed through the ability button's handler, and the ability row further
    // down through the spell block's button. Both work on the same grid and delete the selected
    // row, whatever its kind.
    f->BtnMunHabDelClick();
    EXPECT_EQ(b.Grid->rowCount(), 1);
    EXPECT_EQ(f->EdtValor->text(), "1007,00");
    // Deleting the only ability leaves an enhanced arrow; the material on a plain one asks for masterwork.
    b.Grid->selectRow(0);
    b.BtnDel->click();
    // 1 + 6 + 3² × 40: the ability's +2 is gone and the arrow's own +3 stays.
    EXPECT_EQ(f->EdtValor->text(), "367,00");
    f->CmbMunMag->setCurrentIndex(0);
    f->CmbMunMat->setCurrentIndex(f->CmbMunMat->findText(QStringLiteral("Adamante")));
    EXPECT_EQ(f->CmbMunMag->currentText(), "OP");
    EXPECT_EQ(dialogo->TextoAtual(), "Munições de Materiais especiais são Obra-Prima");
    // The arrow's 1 plus 60 for the material, with the forced masterwork included; no separate 6
    // is added.
    EXPECT_EQ(f->EdtValor->text(), "61,00");
}

TEST_F(FrmCustomTest, ArmourAndShieldTabsPriceWithTheirOwnRules)
{
    CustomUi::RegistrarCalculadoras();
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Camisão de Cota de Malha"), QStringLiteral("119"),
                         QStringLiteral("Armadura Leve"), QString(), QStringLiteral("Insert"), 100);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 2);
    EXPECT_EQ(f->EdtValor->text(), "100,00");
    f->CmbArdMat->setCurrentIndex(f->CmbArdMat->findText(QStringLiteral("Mitral")));
    EXPECT_EQ(f->CmbArdMag->currentText(), "OP");
    EXPECT_EQ(dialogo->TextoAtual(), "Armaduras de Materiais Especiais são Obra-Prima");
    // <CA>0 stands for the masterwork that the material forced, so the code has to be written
    // after that correction.
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BF>|<BTP>26|<TAM>4|<CMAT>5|<CA>0||");
    f->CmbArdMag->setCurrentIndex(f->CmbArdMag->findText(QStringLiteral("1")));
    EXPECT_EQ(f->EdtValor->text(), "2100,00");
    f->ChkArdCrv->setChecked(true);
    f->ChkManopla->setChecked(true);
    // Spikes and gauntlet add 58 together and leave the rest of the price as it was.
    EXPECT_EQ(f->EdtValor->text(), "2158,00");
    EXPECT_EQ(f->EdtNm->text(), "Camisão de Cota de Malha de Mitral com Cravos +1");
    f->ChkArdNHm->setChecked(true);
    // Position 5 in the list is the same number as <TAM>5. The price rises by 1150: 300 because
    // the base goes from 100 to 400, and 850 from the part that is doubled.
    f->CmbArdTam->setCurrentIndex(5); // Grande, not humanoid: ×4 on 100, the FX ×2
    EXPECT_EQ(f->EdtValor->text(), "3308,00");
    const QString codigo = Sessao().vItem.vCstCodigo;
    EXPECT_EQ(codigo, "<BF>|<BTP>26|<TAM>5|<NHM>|<CRV>|<MAN>|<CMAT>5|<CA>1||");
    f->BtnConfirma->click();
    f = abre(QStringLiteral("Campanha"), QStringLiteral("Camisão de Cota de Malha"), QStringLiteral("119"),
             QStringLiteral("Armadura Leve"), codigo, QStringLiteral("Edit"), 3308);
    ASSERT_TRUE(f);
    // Tags without a value, such as <NHM>, <CRV> and <MAN>, have to tick their boxes again on
    // opening, or the recalculated price would come out different.
    EXPECT_EQ(f->EdtValor->text(), "3308,00");
    f->BtnConfirma->click();
    EXPECT_EQ(Sessao().vItem.vCstCodigo, codigo);

    f = abre(QStringLiteral("XP_PO"), QStringLiteral("Escudo Pesado de Aço"), QStringLiteral("132"), QStringLiteral("Escudo"),
             QStringLiteral("<BF>|<BTP>2|<TAM>4|<CA>1||"), QStringLiteral("Edit"), 1170);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->EdtValor->text(), "1170,00");
    f->ChkEscCrv->setChecked(true);
    EXPECT_EQ(f->EdtValor->text(), "1180,00");
    f->CmbEscHab->setCurrentIndex(f->CmbEscHab->findText(QStringLiteral("Fortificação Leve")));
    // The list to add from is passed in, so one handler serves several lists; the spellbook tab
    // uses it for its traps.
    f->BtnHabAddClick(f->CmbEscHab);
    // The bonus counts as 1 + 1 = 2 with the ability, so the magic part goes from 1000 to 2² ×
    // 1000 = 4000, a rise of 3000.
    EXPECT_EQ(f->EdtValor->text(), "4180,00");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BF>|<BTP>2|<TAM>4|<CRV>|<CA>1|<CHAB>76-||");
}

TEST_F(FrmCustomTest, SpellbookTabWithItsTrapRow)
{
    // Trap 1102 has no price and must still be added and deleted like a priced row. Ability 300
    // brings up the trap controls, and 301 carries a fixed cost of 1485 and the word that enters
    // the item's name.
    sql("insert into item (ID, ITEM, CLASSIFICACAO, VALOR, ID_FON) values (1100, 'Grimório *', 'Mágico', 15, 1), "
        "(1101, 'Armadilha - Runas Explosivas', 'Armadilha', 1000, 1), (1102, 'Armadilha - Alarme', 'Armadilha', NULL, 1);"
        "insert into habilidades (ID, HABILIDADE, TIPO, ID_FON) values (300, 'Armadilha Mágica', 'Grimório', 1);"
        "insert into habilidades (ID, HABILIDADE, TIPO, CUSTO, RENOMEAR, ID_FON) values (301, 'Páginas Resistentes', 'Grimório', 1485, 'Resistente', 1);");
    CustomUi::RegistrarCalculadoras();
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Grimório *"), QStringLiteral("1100"), QStringLiteral("Mágico"),
                         QString(), QStringLiteral("Insert"), 15);
    ASSERT_TRUE(f);
    f->show();
    EXPECT_EQ(f->Aba(), 4);
    EXPECT_EQ(f->EdtValor->text(), "15,00");
    EXPECT_EQ(f->EdtNm->text(), "Grimório*");
    // The two digits are the positions in CmbGrmCap and CmbGrmPag: 0 and 4 on opening, and 1 and 0
    // after the changes below, which give the 10 seen later.
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC>04|");
    EXPECT_FALSE(f->LayADL->isVisible());
    f->CmbGrmCap->setCurrentIndex(1);
    f->CmbGrmPag->setCurrentIndex(0);
    EXPECT_EQ(f->EdtValor->text(), "700,00");
    // The trap row shows with "Armadilha Mágica" only.
    f->CmbGrmHab->setCurrentIndex(f->CmbGrmHab->findText(QStringLiteral("Armadilha Mágica")));
    EXPECT_TRUE(f->LayADL->isVisible());
    f->CmbGrmHab->setCurrentIndex(f->CmbGrmHab->findText(QStringLiteral("Páginas Resistentes")));
    EXPECT_FALSE(f->LayADL->isVisible());
    f->BtnGrmHabAddClick();
    f->BtnGrmHabAddClick(); // once only
    f->CmbGrmHab->setCurrentIndex(0);
    EXPECT_FALSE(f->LayADL->isVisible());
    QTableWidget *g = f->m_blocos[4].Grid;
    ASSERT_EQ(g->rowCount(), 1);
    f->CmbGrmAdl->setCurrentIndex(f->CmbGrmAdl->findText(QStringLiteral("Armadilha - Alarme")));
    f->BtnHabAddClick(f->CmbGrmAdl);
    f->BtnHabAddClick(f->CmbGrmAdl);
    ASSERT_EQ(g->rowCount(), 2);
    // 700 + 1485; the trap without a price adds nothing, and the repeated clicks on either entry
    // have left one row each.
    EXPECT_EQ(f->EdtValor->text(), "2185,00");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC>10<CHAB>301-|<CADL>1102-||");
    // A click on the trap row shows it with the trap; on the ability row hides it.
    f->CmbGrmAdl->setCurrentIndex(0);
    // Both lists have just been left on their first entry, so the texts expected here have to come
    // from the clicked row.
    f->GridGRMCellClick(1);
    EXPECT_TRUE(f->LayADL->isVisible());
    EXPECT_EQ(f->CmbGrmHab->currentText(), "Armadilha Mágica");
    EXPECT_EQ(f->CmbGrmAdl->currentText(), "Armadilha - Alarme");
    f->GridGRMCellClick(0);
    EXPECT_FALSE(f->LayADL->isVisible());
    EXPECT_EQ(f->CmbGrmHab->currentText(), "Páginas Resistentes");
    // The trap without a price deletes like any row.
    g->selectRow(1);
    f->BtnGriHabDelClick();
    EXPECT_EQ(g->rowCount(), 1);
    // With the last trap gone the <CADL> part disappears as a whole, and the part for the
    // abilities is unchanged.
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC>10<CHAB>301-||");
    // The renaming word goes in before the asterisk, which stays at the end of the name.
    EXPECT_EQ(f->EdtNm->text(), "Grimório Resistente*");
}

TEST_F(FrmCustomTest, WondrousTabPricesByBonusTypeAndKeepsAStoredPrice)
{
    // The code refers to the bonus type by this ID, so <BTP>1 means Deflexão in this test.
    sql("insert into bonus (ID, BONUS, ABREV) values (1, 'Deflexão', 'DEF');");
    CustomUi::RegistrarCalculadoras();
    // A stored code shows its stored price until a control changes; confirmed, it stays.
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Anel de Proteção *"), QStringLiteral("801"),
                         QStringLiteral("Anel Mágico"), QStringLiteral("<BF>|<ALV>0|<BTP>1|<CA>2||"), QStringLiteral("Edit"), 8000);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 5);
    EXPECT_EQ(f->EdtValor->text(), "8000,00");
    f->BtnConfirma->click();
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BF>|<ALV>0|<BTP>1|<CA>2||");
    EXPECT_EQ(Sessao().vItem.vCstValor, 8000);

    f = abre(QStringLiteral("Campanha"), QStringLiteral("Anel de Proteção *"), QStringLiteral("801"), QStringLiteral("Anel Mágico"),
             QString(), QStringLiteral("Insert"), 0);
    ASSERT_TRUE(f);
    f->show();
    f->RbContinuo->setChecked(true);
    // A value without a type stops and says so.
    f->EdtCA->setText(QStringLiteral("2"));
    EXPECT_EQ(dialogo->TextoAtual(), "Defina o Tipo de Bônus");
    dialogo->Btn01Click();
    f->CmbItmBon->setCurrentIndex(f->CmbItmBon->findText(QStringLiteral("Deflexão")));
    // 2² × 2000 for a deflection bonus of 2. The controls lead to the same price and the same code
    // as the stored item above.
    EXPECT_EQ(f->EdtValor->text(), "8000,00");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BF>|<ALV>0|<BTP>1|<CA>2||");
    EXPECT_TRUE(f->vDetalhe.endsWith("Talento Necessário para Criação: Forjar Anel."));
    EXPECT_FALSE(f->LayRM->isVisible()); // deflection takes no spell resistance
    // The bonus type decides which groups can be used: deflection closes the attributes, and
    // competence further down opens the skills and shows the spell resistance.
    EXPECT_FALSE(f->LayAtributos->isEnabled());
    // Competence enables the skills; a skill row prices.
    f->CmbItmBon->setCurrentIndex(f->CmbItmBon->findText(QStringLiteral("Competência")));
    EXPECT_TRUE(f->LayPers->isEnabled());
    EXPECT_TRUE(f->LayRM->isVisible());
    f->EdtRM->setText(QStringLiteral("12"));
    // The entry is corrected in the field itself as well as reported: 12 lies below the minimum
    // and becomes 13.
    EXPECT_EQ(f->EdtRM->text(), "13");
    EXPECT_EQ(dialogo->TextoAtual(), "O Valor Mínimo de RM é 13");
    dialogo->Btn01Click();
}

// "Palavra de Comando" trades the bonus fields for the uses, and what the fields hold
// still counts; a click on a spell row brings the spell, its class entry and caster
// level back; the per-day label sits with its count.
TEST_F(FrmCustomTest, WondrousTabCommandWordAndSpellRowClick)
{
    CustomUi::RegistrarCalculadoras();
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Cinto *"), QStringLiteral("801"), QStringLiteral("Anel Mágico"),
                         QString(), QStringLiteral("Insert"), 0);
    ASSERT_TRUE(f);
    f->show();
    TFrmCustom::TBlocoMagia &b = f->m_blocos[5];
    EXPECT_EQ(b.LbDia->parentWidget(), f->LayCargas);
    f->CmbItmBon->setCurrentIndex(f->CmbItmBon->findText(QStringLiteral("Melhoria")));
    f->EdtFor->setText(QStringLiteral("4"));
    // 4² × 1000 for an enhancement bonus of 4.
    EXPECT_EQ(f->EdtValor->text(), "16000,00");
    f->RbComando->setChecked(true);
    EXPECT_FALSE(f->LayAtributos->isVisible());
    EXPECT_TRUE(f->LayCargas->isVisible());
    EXPECT_EQ(f->EdtFor->text(), "4");
    EXPECT_EQ(f->EdtValor->text(), "16000,00");
    // Unlimited uses keep the code's always-on head; uses per day take the command head.
    EXPECT_TRUE(Sessao().vItem.vCstCodigo.startsWith("<BF>|")) << Sessao().vItem.vCstCodigo.toStdString();
    b.RbDia->setChecked(true);
    // The head follows the kind of use while the bonus stays: <FOR>4 is still in the code although
    // its field is hidden now.
    EXPECT_TRUE(Sessao().vItem.vCstCodigo.startsWith("<BC>|")) << Sessao().vItem.vCstCodigo.toStdString();
    EXPECT_TRUE(Sessao().vItem.vCstCodigo.contains("<FOR>4|"));
    // A spell at 2 per day, then another edited spell; the click brings the first back.
    b.Dia->setCurrentIndex(b.Dia->findText(QStringLiteral("2")));
    b.Mag->setText(QStringLiteral("Força do Touro"));
    b.Cla->setCurrentIndex(b.Cla->findText(QStringLiteral("Clr_2º Niv")));
    b.Nv->setCurrentIndex(b.Nv->findText(QStringLiteral("5")));
    b.BtnAdd->click();
    ASSERT_EQ(b.Grid->rowCount(), 1);
    EXPECT_EQ(b.Grid->item(0, 1)->text(), "Clr_2º Niv");
    EXPECT_EQ(b.Grid->item(0, 2)->text(), "5");
    EXPECT_EQ(b.Grid->item(0, 3)->text(), "2/dia");
    // The 3 in the last bracket goes with the Clr entry, as it does for spell 200 in the weapon
    // tests.
    EXPECT_TRUE(Sessao().vItem.vCstCodigo.contains("<HSM>144[2/dia][5][3]-")) << Sessao().vItem.vCstCodigo.toStdString();
    b.Mag->setText(QStringLiteral("Disfarçar-se"));
    EXPECT_EQ(b.Cla->currentText(), "Mag_1º Niv");
    // Emptied so that the 144 expected below has to come from the click and not from the earlier
    // search.
    Sessao().vItem.vIdMagia.clear();
    f->GridCellClick(0);
    EXPECT_EQ(b.Mag->text(), "Força do Touro");
    EXPECT_EQ(Sessao().vItem.vIdMagia, "144");
    EXPECT_EQ(b.Cla->currentText(), "Clr_2º Niv");
    EXPECT_EQ(b.Nv->currentText(), "5");
    // Back to continuous use: the fields show again with their value.
    f->RbContinuo->setChecked(true);
    EXPECT_TRUE(f->LayAtributos->isVisible());
    EXPECT_FALSE(f->LayCargas->isVisible());
}

// A rod: the weapon rod of base item 78 at "+2", then a spell three times per day.
TEST_F(FrmCustomTest, RodTabPricesItsValueAndItsSpell)
{
    // The hand-over is opened with a value of 0, so the 90 contained in the prices below comes
    // from this row.
    sql("insert into item (ID, ITEM, CLASSIFICACAO, VALOR) values (78, 'Bastão de Combate*', 'Bastão Mágico', 90);");
    CustomUi::RegistrarCalculadoras();
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Bastão de Combate*"), QStringLiteral("78"),
                         QStringLiteral("Bastão Mágico"), QString(), QStringLiteral("Insert"), 0);
    ASSERT_TRUE(f);
    f->show();
    EXPECT_EQ(f->Aba(), 6);
    EXPECT_TRUE(f->RbBasArma->isChecked());
    EXPECT_FALSE(f->RbBasSimples->isEnabled());
    TFrmCustom::TBlocoMagia &b = f->m_blocos[6];
    EXPECT_TRUE(b.RbCrg->isChecked());
    EXPECT_EQ(b.Crg->currentText(), "50");
    f->CmbBasMag->setCurrentIndex(f->CmbBasMag->findText(QStringLiteral("2")));
    // 90 for the rod, 300 for masterwork and 2² × 2000 for the bonus.
    EXPECT_EQ(f->EdtValor->text(), "8390,00");
    b.Mag->setText(QStringLiteral("Bola de Fogo"));
    b.Nv->setCurrentIndex(b.Nv->findText(QStringLiteral("5")));
    b.RbDia->setChecked(true);
    // The spell adds 3 × 5 × 1800 × 0,6 = 16200 to the 8390. The rod has no add button step here:
    // the spell in the controls is priced directly.
    EXPECT_EQ(f->EdtValor->text(), "24590,00");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC>|<HSM>296[3/dia][5][8]|");
    EXPECT_EQ(f->EdtNm->text(), "Bastão de Combate de Bola de Fogo");
    EXPECT_TRUE(f->vDetalhe.contains("Modificador de Uso Por Dia: Preço * 0,6"));
    f->BtnConfirma->click();
    EXPECT_EQ(Sessao().vItem.vCstValor, 24590);
}

// A staff: spells at the highest caster level, a 2-charge spell turns the one-charge box
// off until it goes, the box holds the charges at "1", a row click brings a spell back.
TEST_F(FrmCustomTest, StaffTabOrdersItsSpellsAndMindsTheCharges)
{
    sql("insert into item (ID, ITEM, CLASSIFICACAO, VALOR) values (79, 'Cajado *', 'Cajado Mágico', 0);");
    CustomUi::RegistrarCalculadoras();
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Cajado *"), QStringLiteral("79"), QStringLiteral("Cajado Mágico"),
                         QString(), QStringLiteral("Insert"), 0);
    ASSERT_TRUE(f);
    f->show();
    EXPECT_EQ(f->Aba(), 7);
    // A staff without a spell already costs the 300 of its masterwork body, which appears as <CA>0
    // in the code below.
    EXPECT_EQ(f->EdtValor->text(), "300,00");
    TFrmCustom::TBlocoMagia &b = f->m_blocos[7];
    b.Mag->setText(QStringLiteral("Força do Touro"));
    EXPECT_EQ(b.Nv->itemText(0), "8"); // staffs from caster level 8
    b.Nv->setCurrentIndex(b.Nv->findText(QStringLiteral("8")));
    f->CmbCajCrg->setCurrentIndex(f->CmbCajCrg->findText(QStringLiteral("2")));
    b.BtnAdd->click();
    EXPECT_FALSE(f->ChkCajCrg->isEnabled());
    b.Mag->setText(QStringLiteral("Bola de Fogo"));
    b.Nv->setCurrentIndex(b.Nv->findText(QStringLiteral("10")));
    f->CmbCajCrg->setCurrentIndex(0);
    // The first spell went in at level 8. Adding this one at 10 lifts the earlier row to 10 as
    // well, and the rows are put in order again.
    b.BtnAdd->click();
    ASSERT_EQ(b.Grid->rowCount(), 2);
    // Both at 10, the 3rd circle first; every rate 375, the 2-charge spell halved.
    EXPECT_EQ(b.Grid->item(0, 0)->text(), "Bola de Fogo");
    EXPECT_EQ(b.Grid->item(1, 0)->text(), "Força do Touro");
    EXPECT_EQ(b.Grid->item(1, 2)->text(), "10");
    EXPECT_EQ(b.Grid->item(1, 3)->text(), "2");
    // 375 × 3 × 10 = 11250 for the first spell, and 375 × 2 × 10 / 2 = 3750 for the second, whose
    // two charges halve it.
    EXPECT_EQ(f->EdtValor->text(), "15300,00"); // 300 + 11250 + 3750
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC>|<BTP>26|<CA>0|<HSM>296[1][10][8]-144[2][10][8]-|");
    // The 2-charge spell goes: the box comes back; checked, it holds the charges at "1".
    b.Grid->selectRow(1);
    b.BtnDel->click();
    EXPECT_EQ(b.Grid->rowCount(), 1);
    EXPECT_TRUE(f->ChkCajCrg->isEnabled());
    EXPECT_EQ(f->EdtValor->text(), "11550,00");
    // The charges are moved off their first entry so that ticking the box has something to force
    // back to 1.
    f->CmbCajCrg->setCurrentIndex(1);
    f->ChkCajCrg->setChecked(true);
    EXPECT_EQ(f->CmbCajCrg->currentText(), "1");
    EXPECT_FALSE(f->CmbCajCrg->isEnabled());
    f->CmbCajMag->setCurrentIndex(f->CmbCajMag->findText(QStringLiteral("2")));
    // 11550 + 2² × 2000; the bonus is priced beside the spell and does not touch its rate.
    EXPECT_EQ(f->EdtValor->text(), "19550,00");
    EXPECT_TRUE(f->vDetalhe.contains("Bônus de Melhoria +2 8000 PO"));
    // Another spell is put in the field without being added, so the click on row 0 has to replace
    // it.
    b.Mag->setText(QStringLiteral("Força do Touro"));
    f->GridCAJCellClick(0);
    EXPECT_EQ(b.Mag->text(), "Bola de Fogo");
    EXPECT_EQ(b.Cla->currentText(), "Mag_3º Niv");
    EXPECT_EQ(b.Nv->currentText(), "10");
}

// A potion priced and refused, a wand with its material, a scroll without a class entry.
TEST_F(FrmCustomTest, SingleSpellTabsPriceRefuseAndKeep)
{
    // The outcome below depends on the range: spell 200 gets Toque and is priced, while 243 gets
    // Pessoal and is refused. Material 6 is marked VAR, which offers it on the wand tab.
    sql("update magias set ALCANCE = 'Toque', FORMULACAO = '1 Ação', FILTRO = 'Cura' where ID = 200;"
        "update magias set ALCANCE = 'Pessoal', FORMULACAO = '1 Ação', FILTRO = 'Ilusão' where ID = 243;"
        "insert into item (ID, ITEM, CLASSIFICACAO, VALOR) values (74, 'Poção*', 'Poção Mágica', 0), "
        "(75, 'Varinha *', 'Varinha', 0), (2796, 'Pergaminho*', 'Pergaminho Mágico', 0);"
        "insert into materiais (ID, NOME, EQUIPAMENTO, PRECO, RENOMEAR, ID_FON) values (6, 'Prata Alquímica', 'VAR', '100', 'de Prata', 1);");
    CustomUi::RegistrarCalculadoras();
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Poção*"), QStringLiteral("74"), QStringLiteral("Poção Mágica"),
                         QString(), QStringLiteral("Insert"), 0);
    ASSERT_TRUE(f);
    f->show();
    EXPECT_EQ(f->Aba(), 8);
    TFrmCustom::TBlocoMagia *b = &f->m_blocos[8];
    b->Mag->setText(QStringLiteral("Curar Ferimentos Leves"));
    EXPECT_EQ(b->Cla->currentText(), "Clr_1º Niv");
    // 50 × circle 1 × caster level 1.
    EXPECT_EQ(f->EdtValor->text(), "50,00");
    EXPECT_EQ(f->EdtNm->text(), "Poção de Curar Ferimentos Leves");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<HSM>200[1][1][3]|");
    EXPECT_TRUE(dialogo->TextoAtual().isEmpty());
    b->Mag->setText(QStringLiteral("Disfarçar-se"));
    EXPECT_EQ(dialogo->TextoAtual(), "Poções não podem conter magias de alcance Pessoal\rOs Cálculos foram abortados!");
    int vezes = 0;
    // Counts the waiting alerts by closing them one after another. The limit of 10 keeps a
    // dialogue that does not close from hanging the test.
    for (; dialogo->vExibindo && vezes < 10; ++vezes)
        dialogo->Btn01Click();
    EXPECT_EQ(vezes, 1); // said once
    // The refusal leaves nothing of the earlier potion behind: the price falls from 50 to 0 and
    // the name loses its "Poção de".
    EXPECT_EQ(f->EdtValor->text(), "0,00");
    EXPECT_EQ(f->EdtNm->text(), "Disfarçar-se");
    delete f;

    f = abre(QStringLiteral("Campanha"), QStringLiteral("Varinha *"), QStringLiteral("75"), QStringLiteral("Varinha"), QString(),
             QStringLiteral("Insert"), 0);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 9);
    b = &f->m_blocos[9];
    b->Mag->setText(QStringLiteral("Curar Ferimentos Leves"));
    f->CmbVarMat->setCurrentIndex(f->CmbVarMat->findText(QStringLiteral("Prata Alquímica")));
    // 750 × circle 1 × caster level 1 for the wand, and 100 from the material row inserted above.
    EXPECT_EQ(f->EdtValor->text(), "850,00");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC><CMAT>6|<HSM>200[1][1][3]|");
    EXPECT_EQ(f->EdtNm->text(), "Varinha de Prata de Curar Ferimentos Leves");
    delete f;

    // A scroll opened with its code shows the stored price; priced again, then without a
    // class entry: price 0, the code kept.
    f = abre(QStringLiteral("Campanha"), QStringLiteral("Pergaminho*"), QStringLiteral("2796"), QStringLiteral("Pergaminho Mágico"),
             QStringLiteral("<BC><HSM>296[1][4][8]|"), QStringLiteral("Edit"), 300);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Aba(), 10);
    b = &f->m_blocos[10];
    EXPECT_EQ(f->EdtValor->text(), "300,00");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC><HSM>296[1][4][8]|");
    // It shows its spell and class entry; its caster level 4 is below a wizard's first
    // for the third circle, so the list selects none.
    EXPECT_EQ(b->Mag->text(), "Bola de Fogo");
    EXPECT_EQ(b->Cla->currentText(), "Mag_3º Niv");
    EXPECT_EQ(b->Nv->currentText(), "");
    // Level 5 has to be on offer because the test selects it next; findText() would otherwise
    // return -1 and leave the list without a selection.
    EXPECT_GE(b->Nv->findText(QStringLiteral("5")), 0);
    b->Mag->setText(QStringLiteral("Bola de Fogo"));
    b->Nv->setCurrentIndex(b->Nv->findText(QStringLiteral("5")));
    // 25 × 3 × 5 for the third circle at level 5; the stored 300 matches 25 × 3 × 4.
    EXPECT_EQ(f->EdtValor->text(), "375,00");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC><HSM>296[1][5][8]|");
    b->Cla->setCurrentIndex(0);
    // Called directly, so that a calculation certainly meets the missing class entry. It sets the
    // price to 0 but keeps the code and the name from the last complete one.
    f->CalculaPER();
    EXPECT_EQ(f->EdtValor->text(), "0,00");
    EXPECT_EQ(Sessao().vItem.vCstCodigo, "<BC><HSM>296[1][5][8]|");
    EXPECT_EQ(f->EdtNm->text(), "Pergaminho de Bola de Fogo");
}

TEST_F(FrmCustomTest, SpellRowDeleteOfTheArmourTabRecalculatesTheArmour)
{
    CustomUi::RegistrarCalculadoras();
    int armas = 0, armaduras = 0;
    // The delete button is part of a spell block that several tabs have. Two separate counters
    // show which tab's calculator the click reaches, with the weapon's expected to stay at 0.
    TFrmCustom::Calculadoras()[0] = [&armas](TFrmCustom &) { ++armas; };
    TFrmCustom::Calculadoras()[2] = [&armaduras](TFrmCustom &) { ++armaduras; };
    TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Camisão de Cota de Malha"), QStringLiteral("119"),
                         QStringLiteral("Armadura Leve"), QStringLiteral("<BF>|<BTP>26|<TAM>4|<CA>1|<HSM>296[3/dia][5][8]-||"));
    ASSERT_TRUE(f);
    TFrmCustom::TBlocoMagia &b = f->m_blocos[2];
    ASSERT_EQ(b.Grid->rowCount(), 1);
    // The opening has already calculated, so the count starts again just before the deletion.
    armaduras = 0;
    b.Grid->selectRow(0);
    b.BtnDel->click();
    EXPECT_EQ(b.Grid->rowCount(), 0);
    EXPECT_EQ(armaduras, 1);
    EXPECT_EQ(armas, 0);
}

TEST_F(FrmCustomTest, DISABLED_Captura)
{
    // Two conditions apply: GoogleTest leaves out tests with the DISABLED_ prefix unless it is
    // told to run them, and without a folder the test skips itself.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"),
                             QStringLiteral("<BC>|<BTP>26|<TAM>4|<AC>2|<DN>2|<CHAB>9-|<HSM>296[3/dia][5][8]-200[Sem Limite][7][3]-||"));
        ASSERT_TRUE(f);
        f->resize(1366, 768);
        f->show();
        // Lets pending layout and paint events run, so that the picture shows the window at its
        // new size.
        QCoreApplication::processEvents();
        // save() returns false when the file cannot be written, for instance into a folder that
        // does not exist, and the test then fails instead of silently leaving a picture out.
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/custom-arma-tema%1.png").arg(tema)));
        f->BtnInfPrc->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/custom-detalhes-tema%1.png").arg(tema)));
        // The form goes before the theme changes, so the next pass builds a new one with the new
        // theme in the session.
        delete f;
    }
}

TEST_F(FrmCustomTest, DISABLED_CapturaArmas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    CustomUi::RegistrarCalculadoras();
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Espada Longa"), QStringLiteral("72"), QStringLiteral("Arma"),
                             QStringLiteral("<BC>|<BTP>26|<TAM>4|<CMAT>3|<AC>2|<DN>2|<CHAB>9-|<HSM>296[3/dia][5][8]-||"));
        ASSERT_TRUE(f);
        f->resize(1366, 768);
        f->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/custom-arma-precificada-tema%1.png").arg(tema)));
        delete f;
        f = abre(QStringLiteral("Campanha"), QStringLiteral("Flechas (20)"), QStringLiteral("94"), QStringLiteral("Munição"),
                 QStringLiteral("<BC>|<BTP>26|<AC>2|<DN>2|<CHAB>35-|<HSM>296[1][5][8]-||"));
        ASSERT_TRUE(f);
        f->resize(1366, 768);
        f->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/custom-municao-tema%1.png").arg(tema)));
        delete f;
        f = abre(QStringLiteral("Campanha"), QStringLiteral("Camisão de Cota de Malha"), QStringLiteral("119"),
                 QStringLiteral("Armadura Leve"), QStringLiteral("<BF>|<BTP>26|<TAM>4|<CRV>|<CMAT>5|<CA>1|<CHAB>47-|<HSM>296[3/dia][5][8]-||"));
        ASSERT_TRUE(f);
        f->resize(1366, 768);
        f->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/custom-armadura-tema%1.png").arg(tema)));
        delete f;
        // This runs once per theme on the same database; with a plain insert the second pass would
        // try to add the same rows again.
        sql("insert or ignore into item (ID, ITEM, CLASSIFICACAO, VALOR, ID_FON) values (1100, 'Grimório *', 'Mágico', 15, 1), "
            "(1101, 'Armadilha - Runas Explosivas', 'Armadilha', 1000, 1);"
            "insert or ignore into habilidades (ID, HABILIDADE, TIPO, ID_FON) values (300, 'Armadilha Mágica', 'Grimório', 1);");
        f = abre(QStringLiteral("Campanha"), QStringLiteral("Grimório *"), QStringLiteral("1100"), QStringLiteral("Mágico"),
                 QStringLiteral("<BC>13<CHAB>300-|<CADL>1101-||"));
        ASSERT_TRUE(f);
        f->resize(1366, 768);
        f->show();
        f->GridGRMCellClick(0); // the trap row
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/custom-grimorio-tema%1.png").arg(tema)));
        delete f;
        sql("insert or ignore into pericias (ID, PERICIA, RENOMEAR) values (21, 'Esconder-se', 'do Esconderijo');");
        // The ring's id and classification are used with another name, which is enough to open tab
        // 5.
        f = abre(QStringLiteral("Campanha"), QStringLiteral("Manto *"), QStringLiteral("801"), QStringLiteral("Anel Mágico"));
        ASSERT_TRUE(f);
        f->resize(1366, 768);
        f->show();
        f->RbContinuo->setChecked(true);
        f->CmbItmBon->setCurrentIndex(f->CmbItmBon->findText(QStringLiteral("Competência")));
        f->CmbPer->setCurrentIndex(f->CmbPer->findText(QStringLiteral("Esconder-se")));
        f->EdtPer->setText(QStringLiteral("5"));
        f->m_blocos[5].Mag->setText(QStringLiteral("Disfarçar-se"));
        f->m_blocos[5].BtnAdd->click();
        // AddGrid is called directly with the skill instead of through a button, so Calcula
        // follows by hand to bring the price up to date.
        f->AddGrid(QStringLiteral("Esconder-se"), f->m_blocos[5].Grid);
        f->Calcula();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/custom-maravilhoso-tema%1.png").arg(tema)));
        delete f;
    }
}

// Pictures of the staff tab with three spells and of the potion tab, in both themes.
TEST_F(FrmCustomTest, DISABLED_CapturaMagias)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    CustomUi::RegistrarCalculadoras();
    // Done once ahead of the loop, so both themes work with the same rows. The touch range keeps
    // spell 200 clear of the potion tab's refusal of personal spells.
    sql("insert or ignore into item (ID, ITEM, CLASSIFICACAO, VALOR) values (79, 'Cajado *', 'Cajado Mágico', 0), "
        "(74, 'Poção*', 'Poção Mágica', 0);"
        "update magias set ALCANCE = 'Toque', FORMULACAO = '1 Ação', FILTRO = 'Cura' where ID = 200;");
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        TFrmCustom *f = abre(QStringLiteral("Campanha"), QStringLiteral("Cajado *"), QStringLiteral("79"), QStringLiteral("Cajado Mágico"),
                             QString(), QStringLiteral("Insert"), 0);
        ASSERT_TRUE(f);
        f->resize(1366, 768);
        f->show();
        TFrmCustom::TBlocoMagia &b = f->m_blocos[7];
        // The spells go in with the class, level and charges that the form proposes. The staff
        // orders its rows itself, so the picture need not follow this sequence.
        for (const char *m : {"Bola de Fogo", "Força do Touro", "Curar Ferimentos Leves"}) {
            b.Mag->setText(QString::fromUtf8(m));
            b.BtnAdd->click();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/custom-cajado-tema%1.png").arg(tema)));
        delete f;
        f = abre(QStringLiteral("Campanha"), QStringLiteral("Poção*"), QStringLiteral("74"), QStringLiteral("Poção Mágica"), QString(),
                 QStringLiteral("Insert"), 0);
        ASSERT_TRUE(f);
        f->resize(1366, 768);
        f->show();
        f->m_blocos[8].Mag->setText(QStringLiteral("Curar Ferimentos Leves"));
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/custom-pocao-tema%1.png").arg(tema)));
        delete f;
    }
}

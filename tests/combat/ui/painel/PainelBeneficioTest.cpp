// The benefit editor panel driven offscreen: rebuilding on edits, reading a stored string,
// the variants, the spell-like ability picker and the help buttons.
#include "AbridorGravador.h"
#include "Aparencia.h"
#include "BancoMemoria.h"
#include "BuscaHSM.h"
#include "Campanha.h"
#include "PainelBeneficio.h"
#include "Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace EditorBeneficio;

namespace {

// Fixed answers for the id and name lookups the panel needs, so no real lookup service takes part.
// What an unknown key gives differs by method: 0 for the numeric ids, "#" for a feat name, an
// empty string for the names.
class ConsultasTabela : public IConsultas {
public:
    int IdTipoBonus(const QString &nome) override { return nome == QStringLiteral("Competência") ? 6 : 0; }
    QString NomeTipoBonus(const QString &id) override { return id == "6" ? QStringLiteral("Competência") : QString(); }
    // Matches on the start of the text because the entry shown is "Agarrar <AGA>", the very text
    // NomeAcao gives for 14, so id to name and back again ends on the same id.
    int IdAcao(const QString &acao) override { return acao.startsWith("Agarrar") ? 14 : 0; }
    QString NomeAcao(const QString &id) override { return id == "14" ? QStringLiteral("Agarrar <AGA>") : QString(); }
    QString IdTalento(const QString &nome) override { return nome == "Esquiva" ? QStringLiteral("12") : "#"; }
    QString NomeTalento(const QString &id) override { return id == "12" ? QStringLiteral("Esquiva") : QString(); }
    QString NomeMagia(const QString &id) override
    {
        // The ids and names repeat the magias rows inserted in SetUp; a spell added there needs
        // its entry here too, or value() gives an empty name.
        static const QHash<QString, QString> n{{"1", "Luz"}, {"2", "Luz do Dia"}, {"12", "Bola de Fogo"}};
        return n.value(id);
    }
};

// Hosts the panel in a window that is not shown unless a test shows it. Members are destroyed in
// reverse order, so janela and its child widgets go before the consultas and banco they were built
// on.
class PainelBeneficioTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    ConsultasTabela consultas;
    test::AbridorGravador abridor;
    QWidget janela;
    QLineEdit *nome = nullptr;
    TPainelBeneficio *painel = nullptr;

    // Builds the rules database first, then clears the shared state, then creates the panel and
    // empties it. A fatal failure in here keeps the test body from running on a half-built
    // fixture.
    void SetUp() override
    {
        // TAVRO_SOURCE_DIR has to be a string literal, since it is joined to the path at compile
        // time.
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        // Rows picked for the spell tests. The MD columns of classe_niv hold, by class level, the
        // entry for a spell level: the paladin's 0 in MD3 at level 14 counts as able to cast, a
        // NULL does not. Class 6 has no magias_cla row, yet the wizard is expected to offer spell
        // 12 at level 3, the level stored for class 5.
        banco.ExecDD(QString::fromUtf8(R"(
insert into pericias (ID, PERICIA, ATRIBUTO) values (1,'Acrobacia','DESTREZA'), (17,'Conhecimento (todos)','INTELIGENCIA'),
  (30,'Sobrevivência','SABEDORIA'), (12,'Esconder-se','DESTREZA');
insert into talento (ID, TALENTO, TIPO) values (12, 'Esquiva', 'Geral'), (40, 'Fúria', 'Classe');
insert into especiais (ID, ID_MON, NOME) values (1, 5, 'Faro'), (2, 6, 'Faro'), (3, 7, 'Visão no Escuro');
insert into magias (ID, MAGIA) values (1, 'Luz'), (2, 'Luz do Dia'), (12, 'Bola de Fogo');
insert into classe (ID, CLASSE, ABREV) values (3, 'Clérigo', 'Clr'), (5, 'Feiticeiro', 'Fet'), (6, 'Mago', 'Mag'),
  (8, 'Paladino', 'Pal');
insert into magias_cla (ID_MAG, ID_CLA, NIVEL) values (12, 5, 3), (12, 3, 4), (2, 8, 3), (2, 3, 3), (1, 3, 0);
insert into classe_niv (ID_CLA, NIVEL, MD0, MD1, MD3, MD4) values (8, 14, NULL, 1, 0, NULL), (3, 1, 3, 1, NULL, NULL),
  (3, 5, 3, 2, 1, NULL), (3, 7, 3, 2, 2, 1), (6, 5, 4, 3, 1, NULL), (5, 6, 4, 3, 1, NULL);
)"));
        // These three are global and outlive a test. The class remembered by the search matters
        // most: Habilidades ends with "8" in it, which would change the default class of a later
        // test.
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        BuscaHSM::ClasseEscolhida().clear();
        auto *lay = new QVBoxLayout(&janela);
        // The name edit sits beside the panel, not in it; the panel is handed a pointer, reads the
        // name for the special attack and writes the cleaned text back.
        nome = new QLineEdit(&janela);
        painel = new TPainelBeneficio(Variante::Bonus);
        painel->SetConsultas(&consultas);
        painel->SetEdtNome(nome);
        lay->addWidget(nome);
        lay->addWidget(Aparencia::Rolagem(painel, &janela), 1);
        painel->SetPerms();
        painel->BtnLmpClick();
        // Switched on last, because an edit rebuilds the string only while the form is ready.
        Sessao().FormReady = true;
    }

    // setText alone does not emit editingFinished, which Qt sends on Enter or loss of focus, so
    // the helper emits it to stand for a user leaving the edit.
    void escreve(QLineEdit *e, const QString &t)
    {
        e->setText(t);
        emit e->editingFinished();
    }
    // Finds a skill by the id in column 0, starting at row 1 because row 0 holds the headings.
    // Gives -1 for a skill that is not listed, which must not be passed on to item().
    int linhaPericia(const QString &id)
    {
        for (int r = 1; r < painel->GridPRC->rowCount(); ++r)
            if (painel->GridPRC->item(r, 0)->text() == id)
                return r;
        return -1;
    }
    // The cell must already exist, as its item is read without a null check.
    QString celulaHSM(int r, int c) { return painel->GridHSM->item(r, c)->text(); }
};

} // namespace

TEST_F(PainelBeneficioTest, ListasDoBancoDeRegras)
{
    // Skill 17 is never listed; class features are not feats to grant; names once each.
    EXPECT_EQ(painel->GridPRC->rowCount(), 4);
    // Four skills were inserted; leaving out 17 gives three rows plus the header, the 4 counted
    // above.
    EXPECT_EQ(linhaPericia("17"), -1);
    EXPECT_EQ(painel->GridPRC->item(1, 1)->text(), "Acrobacia");
    EXPECT_EQ(painel->GridPRC->item(0, 3)->text(), "Val");
    // "Fúria" is of type "Classe" and is left out, so "Esquiva" at index 1 and the entry before it
    // make two.
    EXPECT_EQ(painel->BonTAL->count(), 2);
    EXPECT_EQ(painel->BonTAL->itemText(1), "Esquiva");
    // Three rows hold two different names, "Faro" being there twice; with one further entry in the
    // list that makes 3.
    EXPECT_EQ(painel->BonESP1->count(), 3);
    // The selection left by the clear button; it is why the strings in the other tests begin with
    // <BTP>6|.
    EXPECT_EQ(painel->BonTipo->currentText(), "Competência");
}

// Follows one string through several edits. Items come out in a fixed order and not in the order
// of editing: <FOR> lands before <ATM> although the size was chosen first.
TEST_F(PainelBeneficioTest, CadaEdicaoRefazAString)
{
    painel->RgTamanhoA->setChecked(true);
    EXPECT_EQ(painel->Texto(), "<BTP>6|<BC><ATM>|<ROD>99|");
    escreve(painel->BonFor, "2");
    EXPECT_EQ(painel->Texto(), "<BTP>6|<BC><FOR>2|<ATM>|<ROD>99|");
    // Changing a grid cell is an edit as well. Column 3 holds the value, so skill 30 with 4 is
    // written as 30[4].
    painel->GridPRC->item(linhaPericia("30"), 3)->setText("4");
    EXPECT_EQ(painel->Texto(), "<BTP>6|<BC><FOR>2|<ATM>|<PRC>30[4]|<ROD>99|");
    // The name loses its quotes and commas when an edit is left; the special attack carries it.
    nome->setText("Sopro, \"do\" Dragão");
    painel->BonAES->setChecked(true);
    escreve(painel->BonCD, "15");
    EXPECT_EQ(nome->text(), "Sopro do Dragão");
    EXPECT_TRUE(painel->Texto().contains("<AES>Sopro do Dragão|<|<CDA>15||"));
    EXPECT_TRUE(painel->BonTst->isEnabled());
    // The difficulty field belongs to the special attack and is enabled and disabled along with
    // its check box.
    painel->BonAES->setChecked(false);
    EXPECT_FALSE(painel->BonCD->isEnabled());
    // While the form is not ready nothing is rebuilt.
    Sessao().FormReady = false;
    escreve(painel->BonDes, "1");
    EXPECT_FALSE(painel->Texto().contains("<DES>"));
}

// Reads a string into the controls, writes it back from them, and then reads others to see that no
// value is carried over.
TEST_F(PainelBeneficioTest, LerUmaStringPreencheOsControles)
{
    // The spell-like grid belongs to the permanent side, so the side is set before a string with
    // <HSM> is read.
    painel->SetTemporario(false);
    painel->GetBon("<BTP>6|<BF><CA>2[x]|<RD>5/magia|<CUR>2(1d8+BSAB)DNA|<TAL>12[1]|<NTA>2[5]|<ESP>,Faro[2]|"
                   "<AÇA>,14[3]|<PRC>12[2](Sorte)|<HSM>12[1/dia][5][3]-1[Ilimitado][1][3]-2[3/dia][14][8]-|<MAG>1|");
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(painel->BonCA->text(), "2");
    // "5/magia" is cut before the slash: the number goes to one control and "/magia", slash
    // included, to the other.
    EXPECT_EQ(painel->BonRD->text(), "5");
    EXPECT_EQ(painel->BonRDTP->text(), "/magia");
    // <CUR>2(1d8+BSAB)DNA is spread over six controls: the kind "Cura", the fixed 2, the count 1,
    // the die d8, the modifier +BSAB and the DNA box.
    EXPECT_EQ(painel->DN_CUR->currentText(), "Cura");
    EXPECT_EQ(painel->BonDNn->text(), "1");
    EXPECT_EQ(painel->BonDNd->currentText(), "d8");
    EXPECT_EQ(painel->BonDNm->currentText(), "+BSAB");
    EXPECT_TRUE(painel->BonDNa->isChecked());
    EXPECT_EQ(painel->BonDN->text(), "2");
    EXPECT_EQ(painel->BonTAL->currentText(), "Esquiva");
    EXPECT_EQ(painel->CmbNTA->currentText(), "2");
    EXPECT_EQ(painel->CmbNTANv->currentText(), "5");
    EXPECT_EQ(painel->BonESP1->currentText(), "Faro");
    // A leading comma works differently in the two lists. In <AÇA>,14[3] the empty first place
    // leaves the first combo at index 0 and puts action 14 in the second, while <ESP>,Faro[2]
    // still fills the first special combo.
    EXPECT_EQ(painel->BonAcao1->currentIndex(), 0);
    EXPECT_EQ(painel->BonAcao2->currentText(), "Agarrar <AGA>");
    EXPECT_EQ(painel->GridPRC->item(linhaPericia("12"), 2)->text(), "Sorte");
    // Three spells and the header row. This is an ASSERT because the cell reads below would
    // dereference missing items.
    ASSERT_EQ(painel->GridHSM->rowCount(), 4);
    EXPECT_EQ(celulaHSM(1, 1), "Bola de Fogo");
    EXPECT_EQ(celulaHSM(2, 5), "Magia");
    EXPECT_EQ(celulaHSM(3, 3), "14");
    // The window is not shown in this test, so isVisible() would be false whatever the panel did;
    // isVisibleTo() tells whether the group would appear along with the window.
    EXPECT_TRUE(painel->LayHSM->isVisibleTo(&janela));
    // Rebuilt from the controls, the string is the one read, less the armour suffix.
    painel->SetBon();
    // Besides dropping the [x] after the armour value, the rebuilt string carries <DN>2| and
    // <TPA>ACC|, which were not items of the string read.
    EXPECT_EQ(painel->Texto(), "<BTP>6|<BF><CA>2|<RD>5/magia|<DN>2|<CUR>2(1d8+BSAB)DNA|<TPA>ACC|<TAL>12[1]|<NTA>2[5]|"
                               "<ESP>,Faro[2]|<AÇA>,14[3]|<PRC>12[2](Sorte)|"
                               "<HSM>12[1/dia][5][3]-1[Ilimitado][1][3]-2[3/dia][14][8]-|<MAG>1|");
    // A second string leaves nothing of the first.
    painel->GetBon("<BF><DES>1|");
    EXPECT_TRUE(painel->BonCA->text().isEmpty());
    EXPECT_EQ(painel->GridHSM->rowCount(), 1);
    EXPECT_TRUE(painel->GridPRC->item(linhaPericia("12"), 2)->text().isEmpty());
    // On the temporary side the spell-like grid stays at its header row.
    painel->SetTemporario(true);
    // The <HSM> item is passed over on this side, but reading goes on to the items after it.
    painel->GetBon("<BC><HSM>12[1/dia][5][3]-|<FOR>1|");
    EXPECT_EQ(painel->GridHSM->rowCount(), 1);
    EXPECT_FALSE(painel->LayHSM->isVisibleTo(&janela));
    EXPECT_TRUE(painel->LayDur->isVisibleTo(&janela));
}

// A variant renames the two side buttons, decides which groups are shown and whether the string
// itself may be typed into.
TEST_F(PainelBeneficioTest, Variantes)
{
    painel->SetVariante(Variante::Catalogo);
    EXPECT_EQ(painel->RbTemporario->text(), "Bônus Condicional");
    EXPECT_EQ(painel->RbPermanente->text(), "Bônus Fixo");
    EXPECT_TRUE(painel->LayCatalogo->isVisibleTo(&janela));
    EXPECT_FALSE(painel->LayNTA->isVisibleTo(&janela));
    EXPECT_TRUE(painel->EdtBen->isReadOnly());
    // The <BF> mark selects the permanent button. The extra feats have no place in the catalogue,
    // so <NTA>2[3] is dropped on reading and is missing from the rebuilt string.
    painel->GetBon("<BF><FOR>1|<NTA>2[3]|");
    EXPECT_TRUE(painel->RbPermanente->isChecked());
    EXPECT_FALSE(painel->LayHSM->isVisibleTo(&janela));
    EXPECT_EQ(painel->CmbNTA->currentIndex(), 0);
    painel->SetBon();
    EXPECT_EQ(painel->Texto(), "<BTP>6|<BF><FOR>1|");
    // The account with id 1 is nobody special; support is.
    Sessao().vID_USU = "1";
    // The right to type is worked out inside SetVariante, so the variant is set again after each
    // change to the session.
    painel->SetVariante(Variante::Catalogo);
    EXPECT_TRUE(painel->EdtBen->isReadOnly());
    Sessao().vAcesso = 5;
    painel->SetVariante(Variante::Catalogo);
    EXPECT_FALSE(painel->EdtBen->isReadOnly());
    // Even with the support access still set, this variant keeps the string read-only.
    painel->SetVariante(Variante::Acoes);
    EXPECT_FALSE(painel->LayCatalogo->isVisibleTo(&janela));
    EXPECT_TRUE(painel->EdtBen->isReadOnly());
}

TEST_F(PainelBeneficioTest, AjudaAbreOsTopicos)
{
    // On a temporary bonus the extra feats wait for "Permanente", their help does not.
    EXPECT_FALSE(painel->CmbNTA->isEnabled());
    painel->BtnInfTp->click();
    painel->BtnInfExt->click();
    // Must hold before the two entries are indexed.
    ASSERT_EQ(abridor.aberturas.size(), 2);
    EXPECT_EQ(abridor.aberturas[0].id, "142");
    EXPECT_EQ(abridor.aberturas[0].nome, "Tipos de Bônus");
    EXPECT_EQ(abridor.aberturas[0].tipo, 11);
    EXPECT_EQ(abridor.aberturas[1].id, "304");
    EXPECT_EQ(abridor.aberturas[1].nome, "Talentos Extras");
    // Opening a topic leaves the form not ready, so edits rebuild nothing until the flag is set
    // again.
    EXPECT_FALSE(Sessao().FormReady);
}

// One long session on the permanent side: the steps depend on the grid lines left by the ones
// before, so they cannot be reordered or run alone.
TEST_F(PainelBeneficioTest, Habilidades)
{
    painel->SetTemporario(false);
    // Two characters search nothing.
    painel->EdtHsm->setText("Bo");
    EXPECT_EQ(painel->CmbCla->count(), 0);
    // The only match completes the edit; the wizard's entry is the default; the caster
    // levels start where the class first casts the spell's level.
    painel->EdtHsm->setText("bola");
    EXPECT_EQ(painel->EdtHsm->text(), "Bola de Fogo");
    EXPECT_EQ(Sessao().vItem.vIdMagia, "12");
    EXPECT_EQ(painel->CmbCla->itemText(0), "");
    EXPECT_EQ(painel->CmbCla->currentText(), "Mag_3º Niv");
    EXPECT_EQ(BuscaHSM::ClasseEscolhida(), "6");
    // Spell 12 is of level 3 for the wizard, whose first class level with a value in MD3 is 5. The
    // list runs from there, and 16 entries end it at 20.
    EXPECT_EQ(painel->CmbNv->itemText(0), "5");
    EXPECT_EQ(painel->CmbNv->count(), 16);
    // The uses are chosen before the level, since changing them resets the level. Index 2 of a
    // list starting at 5 is 7, the second bracket in the string below.
    painel->CmbDia->setCurrentIndex(1);
    painel->CmbNv->setCurrentIndex(2);
    painel->BtnMagAddClick();
    EXPECT_EQ(painel->Texto(), "<BTP>6|<BF><HSM>12[1/dia][7][6]-|<MAG>12|");

    // "Luz" is also the start of "Luz do Dia": the exact name wins.
    painel->EdtHsm->setText("Luz");
    EXPECT_EQ(Sessao().vItem.vIdMagia, "1");
    // The remembered wizard does not have this spell, so the choice falls to the cleric, the one
    // class listed for it.
    EXPECT_EQ(painel->CmbCla->currentText(), "Clr_0º Niv");
    painel->CmbTpHSM->setCurrentIndex(0);
    painel->BtnMagAddClick();
    // Choosing the per-day uses puts the caster level back to its lowest.
    painel->EdtHsm->setText("Luz do Dia");
    painel->CmbCla->setCurrentIndex(painel->CmbCla->findText("Pal_3º Niv"));
    // The paladin's row has 0 in MD3 at level 14, and that is enough to start the list there.
    EXPECT_EQ(painel->CmbNv->itemText(0), "14");
    painel->CmbNv->setCurrentIndex(3);
    painel->CmbDia->setCurrentIndex(3);
    // Index 3 had picked 17; choosing 3/dia brought it back to 14, which is what the added line
    // stores.
    EXPECT_EQ(painel->CmbNv->currentText(), "14");
    painel->BtnMagAddClick();
    EXPECT_EQ(painel->Texto(), "<BTP>6|<BF><HSM>12[1/dia][7][6]-1[1/dia][1][3]-2[3/dia][14][8]-|<MAG>12|");
    // The paladin chosen last is remembered for the next spell on its list.
    EXPECT_EQ(BuscaHSM::ClasseEscolhida(), "8");

    // A line without a spell id stays in the grid and out of the string.
    const QString antes = painel->Texto();
    // The id of the new line comes from the session and not from the text in the edit, so clearing
    // it is enough to make a line without a spell.
    Sessao().vItem.vIdMagia.clear();
    painel->BtnMagAddClick();
    EXPECT_EQ(painel->GridHSM->rowCount(), 5);
    EXPECT_EQ(painel->Texto(), antes);

    // Clicking a line brings its spell, class and cells back.
    painel->GridHSMCellClick(2);
    // Row 2 is the second spell added, as row 0 is the header.
    EXPECT_EQ(painel->EdtHsm->text(), "Luz");
    EXPECT_EQ(painel->CmbCla->currentText(), "Clr_0º Niv");
    EXPECT_EQ(painel->CmbTpHSM->currentText(), "HSM");
    EXPECT_EQ(painel->CmbNv->currentText(), "1");

    // Deleting shifts the later lines up.
    painel->GridHSM->setCurrentCell(1, 1);
    painel->BtnDelHSMClick();
    EXPECT_EQ(painel->GridHSM->rowCount(), 4);
    EXPECT_EQ(celulaHSM(1, 1), "Luz");
    EXPECT_EQ(celulaHSM(2, 1), "Luz do Dia");
    EXPECT_TRUE(painel->EdtHsm->text().isEmpty());
    EXPECT_EQ(painel->CmbCla->currentIndex(), -1);
    EXPECT_FALSE(painel->Texto().contains("12["));
    // Deleting the only spell line removes both items.
    for (int i = 0; i < 3; ++i) {
        // Row 1 on each pass, because the remaining lines move up after a deletion. The three
        // passes take "Luz", "Luz do Dia" and the line without an id.
        painel->GridHSM->setCurrentCell(1, 1);
        painel->BtnDelHSMClick();
    }
    EXPECT_EQ(painel->GridHSM->rowCount(), 1);
    // With no item left the string is empty: the bonus type and the <BF> mark are not written on
    // their own.
    EXPECT_EQ(painel->Texto(), "");
    // The header row is never deleted.
    painel->GridHSM->setCurrentCell(0, 1);
    painel->BtnDelHSMClick();
    EXPECT_EQ(painel->GridHSM->rowCount(), 1);
}

TEST_F(PainelBeneficioTest, BanidasEClasseSemNivel)
{
    painel->SetTemporario(false);
    // Just the leading 12 takes effect as a ban: spell 12 is not found while spell 2 still is, so
    // the rest of the text must not alter the query.
    Campanha().vBanMAG = "12) or (1=1";
    painel->EdtHsm->setText("Bola de Fogo");
    EXPECT_TRUE(Sessao().vItem.vIdMagia.isEmpty());
    EXPECT_EQ(painel->CmbCla->count(), 0);
    painel->EdtHsm->setText("Luz do Dia");
    EXPECT_EQ(Sessao().vItem.vIdMagia, "2");
    // The blank class entry names no spell level: no caster levels.
    painel->CmbCla->setCurrentIndex(0);
    EXPECT_EQ(painel->CmbNv->count(), 0);
}

TEST_F(PainelBeneficioTest, EscolhaNoNavegador)
{
    painel->SetTemporario(false);
    painel->BtnLocHSM->click();
    ASSERT_EQ(abridor.aberturas.size(), 1);
    // A reference into the recorder's list, so no further opening may be recorded while p is in
    // use.
    const Descricoes::TPedidoEscolha &p = abridor.aberturas[0].pedido;
    EXPECT_EQ(p.PickKind, "Magia para HSM");
    ASSERT_EQ(p.destino.bonus, painel);
    // The browser hands the spell back: the search runs on it.
    Sessao().FormReady = true;
    // The browser's part is played by hand: the id goes into the session first, then the name is
    // handed to the panel.
    Sessao().vItem.vIdMagia = "2";
    p.destino.bonus->MagiaEscolhida("Luz do Dia");
    EXPECT_EQ(painel->EdtHsm->text(), "Luz do Dia");
    // Both the paladin and the cleric have this spell at level 3; with no class remembered the
    // cleric is the default.
    EXPECT_EQ(painel->CmbCla->currentText(), "Clr_3º Niv");
}

// The panel filled from a stored string, in both themes, at 1366x768.
TEST_F(PainelBeneficioTest, DISABLED_Capturas)
{
    // GoogleTest leaves out tests whose name starts with DISABLED_ unless told to run them, and
    // this variable must also name a folder that exists: save() does not create it and would fail
    // the check.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    janela.resize(1366, 768);
    nome->setText("Bênção do Dragão");
    janela.show();
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        Aparencia::Tema(&janela);
        for (bool temporario : {true, false}) {
            painel->SetTemporario(temporario);
            painel->GetBon(temporario ? "<BTP>6|<BC><FOR>2|<FORT>1|<CA>2|<RD>5/magia|<AC>1|<DN>2|<AES>Bênção do Dragão|"
                                        "<Fort|2<CDA>15|Reduz|<CUR>2(1d8+BSAB)DNA|<TPA>ATO|<MOV>4[18]|<ATM>|<TAL>12[1]|"
                                        "<ESP>,Faro[2]|<AÇA>14[4]|<PRC>30[4](Sorte)|<ROD>10|"
                                      : "<BTP>6|<BF><SAB>2|<NTA>1[3]|<HSM>12[1/dia][5][3]-1[Ilimitado][1][3]-|<MAG>1|");
            // Lets pending layout and paint events run, so that the picture shows the string just
            // read.
            QCoreApplication::processEvents();
            EXPECT_TRUE(janela.grab().save(
                pasta + QStringLiteral("/beneficio-%1-tema%2.png").arg(temporario ? "temp" : "perm").arg(tema)));
        }
    }
}

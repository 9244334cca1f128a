// The traits and flaws catalogue driven offscreen against a real tavro-server with users
// of access levels 2 to 5: what each lists, the statement split and merge on the benefit
// page, the checks of the edit page, and the server's say on who changes an entry.
#include "World.h"
#include "../../../campaign/ui/FormServidor.h"

#include "Aparencia.h"
#include "BancoMemoria.h"
#include "FrmCarDef.h"
#include "PainelBeneficio.h"
#include "Sessao.h"
#include "Vizinhos.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Rules rows the tests lean on: bonus 6 is the number in the <BTP>6| texts, action 31 is what
// picking "Perícias" must store in ID_ACAO, and skills 1 and 30 are the ones named in the <PRC>
// texts.
const char *const kRegras = R"(
insert into bonus (ID, BONUS) values (6, 'Competência');
insert into acoes (ID, ACAO) values (31, 'Perícias'), (40, 'Fúria');
insert into pericias (ID, PERICIA, ATRIBUTO) values (1, 'Acrobacia', 'DESTREZA'), (30, 'Sobrevivência', 'SABEDORIA');
)";

// Fixture with two lifetimes: the server, its accounts and their tokens last for the whole suite,
// while the local rules file, the dialog and the server's catalogue rows are made afresh for each
// test.
class FrmCarDefTest : public WorldSuite<FrmCarDefTest> {
public:
    static inline const std::string kSettings;

protected:
    // The base set-up has to run first, since it provides the world whose server takes the
    // accounts. Signing in once here lets Como switch users later by swapping a stored token.
    static void SetUpTestSuite()
    {
        WorldSuite::SetUpTestSuite();
        auto &s = world->server;
        n2 = s.addAccount("n2@example.com", "Jogador", "senha-n2", 2);
        n3 = s.addAccount("n3@example.com", "Administrador", "senha-n3", 3);
        n4 = s.addAccount("n4@example.com", "Colaborador", "senha-n4", 4);
        t2 = signIn(s.port(), "n2@example.com", "senha-n2");
        t3 = signIn(s.port(), "n3@example.com", "senha-n3");
        t4 = signIn(s.port(), "n4@example.com", "senha-n4");
    }

    // Holds the local rules database of one test and is removed with the fixture object, so no
    // file carries over.
    QTemporaryDir pasta;
    // Made in SetUp and handed to DesfazFormServidor in TearDown. Ditos reads the messages from
    // it.
    TMensagem *dialogo = nullptr;

    // Builds the local side before a form can open: schema first, because the inserts of kRegras
    // need its tables, then the module and the lookup cache are renewed so that they don't serve
    // the previous test's folder.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        {
            // The inner block ends the life of this database object before RecriaModulo runs on
            // the same folder.
            BancoMemoria b(pasta.filePath(QStringLiteral("dd.dll")));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(schema.readAll())));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(kRegras)));
        }
        Uteis::RecriaModulo();
        Uteis::LimpaCacheLookup();
        dialogo = NovoDialogo();
        // The server outlives the test, so rows of an earlier one would show up in Nomes and
        // Tabela.
        world->server.sql("DELETE FROM comum.caracteristicas");
        Como(2);
    }
    // The form goes first and the dialog last, as the form may still use it. The opener and
    // vMontando are global and would otherwise reach the next test.
    void TearDown() override
    {
        CarDefUi::Destruir();
        VizinhosCampanha().CarDef = nullptr;
        Sessao().vMontando = false;
        DesfazFormServidor(dialogo);
    }

    // The session of the user of that access level (5: the world's master).
    static void Como(int nivel)
    {
        // Token, user id and access level must change together, or the form would filter for one
        // user while the server answers another. A level other than 2, 3 or 4 falls through to the
        // world's master. Tests call Abre afterwards so the form opens under the new session.
        TSessao &s = Sessao();
        const auto par = nivel == 2   ? std::pair(t2, n2)
                         : nivel == 3 ? std::pair(t3, n3)
                         : nivel == 4 ? std::pair(t4, n4)
                                      : std::pair(world->tMestre, world->mestre);
        s.vToken = QString::fromStdString(par.first);
        s.vID_USU = QString::number(par.second);
        s.vAcesso = nivel;
    }
    static int64_t Usuario(int nivel)
    {
        return nivel == 2 ? n2 : nivel == 3 ? n3 : nivel == 4 ? n4 : world->mestre;
    }
    // A row written straight into the server's database.
    static int64_t Entrada(int64_t autor, int comum, int tipo, const std::string &nome, const std::string &desc = "x",
                           int fonte = 99)
    {
        // Doubles the single quotes for the SQL literal: Sorte d'Ouro becomes 'Sorte d''Ouro'.
        auto q = [](const std::string &t) {
            std::string r = "'";
            for (char c : t)
                r += c == '\'' ? std::string("''") : std::string(1, c);
            return r + "'";
        };
        const std::string a = std::to_string(autor);
        // The author is written as last writer too, and BUSCA gets the name with its capitals
        // kept, unlike a save through the form, which stores it in lower case. The returned id is
        // the row's ID.
        return world->server.insert(
            "INSERT INTO comum.caracteristicas (ID_USU, ID_ALT, ID_FON, COMUM, TIPO, CARACTERISTICA, BUSCA, DESCRICAO, "
            "BENEFICIOS, AUTOMACAO) VALUES (" + a + ", " + a + ", " + std::to_string(fonte) + ", " +
            std::to_string(comum) + ", " + std::to_string(tipo) + ", " + q(nome) + ", " + q(nome) + ", " + q(desc) +
            ", '', 2)");
    }
    // Reads one column as text, so numbers are compared as strings such as "99", and NULL and
    // empty both come back as "". The column name is pasted into the statement as it is.
    static std::string Coluna(int64_t id, const std::string &coluna)
    {
        return world->server.scalar("SELECT COALESCE(CAST(" + coluna + " AS TEXT), '') FROM comum.caracteristicas "
                                    "WHERE ID = " + std::to_string(id));
    }
    // Condenses the table into one string to compare before and after a refused change. It covers
    // id, author, last writer, sharing, name and description, not the other columns. COALESCE
    // matters: joining a NULL would make the whole row NULL and group_concat would drop it.
    static std::string Tabela()
    {
        return world->server.scalar(
            "SELECT group_concat(ID || ':' || ID_USU || ':' || ID_ALT || ':' || COMUM || ':' || CARACTERISTICA || ':' "
            "|| COALESCE(DESCRICAO, ''), ';') FROM comum.caracteristicas");
    }

    // Opens the form through the registered opener, the same hook the campaign window holds, and
    // not by building it directly. The check is an EXPECT because an ASSERT can't be used in a
    // function that returns a value.
    static TFrmCarDef &Abre()
    {
        CarDefUi::LigarAbridores();
        VizinhosCampanha().CarDef();
        EXPECT_TRUE(FrmCarDef && FrmCarDef->isVisible());
        return *FrmCarDef;
    }
    // Names from column 2, sorted so the tests don't depend on the row order. The sort goes by
    // character code, which puts "Ágil 100%" after "Sorte d'Ouro"; expected lists must be written
    // in that order.
    static QStringList Nomes()
    {
        QStringList r;
        for (int i = 0; i < FrmCarDef->Grid->rowCount(); ++i)
            r << FrmCarDef->Grid->item(i, 2)->text();
        r.sort();
        return r;
    }
    // First row with that name, or -1 when the list doesn't hold it. Two entries sharing a name
    // can't be told apart here.
    static int Linha(const QString &nome)
    {
        for (int i = 0; i < FrmCarDef->Grid->rowCount(); ++i)
            if (FrmCarDef->Grid->item(i, 2)->text() == nome)
                return i;
        return -1;
    }
    // What the dialog says, each message closed in turn.
    QStringList Ditos()
    {
        QStringList r;
        // Closing one message may bring up the next, hence the loop; the limit of 20 keeps a
        // dialog that stays open from hanging the run. An empty result means nothing was said.
        for (int i = 0; i < 20 && !dialogo->isHidden(); ++i) {
            r << dialogo->LbPergunta->text();
            dialogo->PPerguntaDblClick();
        }
        return r;
    }
    // QLineEdit emits editingFinished when the user leaves the field or presses Return, not on
    // setText, so it is emitted by hand for the panel to take the value.
    static void Escreve(QLineEdit *e, const QString &t)
    {
        e->setText(t);
        emit e->editingFinished();
    }
    // Picks statement k in the combo and opens the benefit page on it. If k isn't offered,
    // findText gives -1, the combo text goes empty and the first ASSERT fails; that leaves this
    // helper, not the calling test.
    static void Declaracao(TFrmCarDef &f, const QString &k)
    {
        f.CmbBen->setCurrentIndex(f.CmbBen->findText(k));
        ASSERT_EQ(f.CmbBen->currentText(), k);
        f.BtnBonPen->click();
        ASSERT_EQ(f.TabControl1->currentWidget(), f.TabBeneficio);
    }

    static inline int64_t n2 = 0, n3 = 0, n4 = 0;
    static inline std::string t2, t3, t4;
};

}

// Seven rows vary author, COMUM and TIPO. Each user lists his own entries; level 3 adds those with
// COMUM 2, and levels 4 and 5 add COMUM 2 and 3. "Aberta" (COMUM 1) and "Segredo" (COMUM 0) belong
// to somebody else and must stay out of every list.
TEST_F(FrmCarDefTest, ListagemPorNivelTipoEBusca)
{
    const int64_t fora = world->outsider;
    Entrada(fora, 2, 0, "Ágil 100%", "corre");
    Entrada(fora, 3, 1, "Olho_de_Gato", "enxerga");
    Entrada(fora, 3, 0, "Sorte d'Ouro", "acha");
    Entrada(fora, 1, 0, "Aberta", "todos leem");
    Entrada(fora, 0, 1, "Segredo", "campanha");
    Entrada(n2, 0, 1, "Azar", "olho 100x");
    Entrada(n3, 1, 0, "Do Tres", "meu");

    struct Caso {
        int nivel;
        // A pointer to member, because the table of cases is built before a form exists; it is
        // applied to the form that Abre returns.
        QRadioButton *TFrmCarDef::*filtro;
        QString busca;
        QStringList nomes;
    };
    // RbCar keeps the rows of TIPO 0 and RbDef those of TIPO 1. Level 3 gets an empty flaw list
    // because the one shared flaw has COMUM 3.
    const Caso casos[] = {
        {2, &TFrmCarDef::RbAll, "", {"Azar"}},
        {3, &TFrmCarDef::RbAll, "", {"Do Tres", "Ágil 100%"}},
        {4, &TFrmCarDef::RbAll, "", {"Olho_de_Gato", "Sorte d'Ouro", "Ágil 100%"}},
        {5, &TFrmCarDef::RbAll, "", {"Olho_de_Gato", "Sorte d'Ouro", "Ágil 100%"}},
        {4, &TFrmCarDef::RbCar, "", {"Sorte d'Ouro", "Ágil 100%"}},
        {4, &TFrmCarDef::RbDef, "", {"Olho_de_Gato"}},
        {3, &TFrmCarDef::RbDef, "", {}},
        // "%", "_" and "'" are searched as themselves, in the name and the description.
        {4, &TFrmCarDef::RbAll, "%", {"Ágil 100%"}},
        {4, &TFrmCarDef::RbAll, "_", {"Olho_de_Gato"}},
        {4, &TFrmCarDef::RbAll, "'", {"Sorte d'Ouro"}},
        {4, &TFrmCarDef::RbAll, "enxerga", {"Olho_de_Gato"}},
        {4, &TFrmCarDef::RbCar, "enxerga", {}},
        {2, &TFrmCarDef::RbAll, "100", {"Azar"}},
        {2, &TFrmCarDef::RbAll, "%' or 1=1 --", {}},
    };
    for (const Caso &c : casos) {
        Como(c.nivel);
        TFrmCarDef &f = Abre();
        (f.*c.filtro)->setChecked(true);
        // Filter and text are both in place before Return is pressed, so the search that is
        // checked uses the two together.
        f.EdtContendo->setText(c.busca);
        QTest::keyClick(f.EdtContendo, Qt::Key_Return);
        EXPECT_EQ(Nomes(), c.nomes) << "nivel " << c.nivel << " busca " << c.busca.toStdString();
        EXPECT_EQ(f.TabControl1->currentWidget(), f.TabLista);
    }
    // Even the searches holding a quote or a piece of SQL must end without an error message.
    EXPECT_TRUE(Ditos().isEmpty());
}

// Follows one benefit text through the edit page and the panel. Statements are parted by "@2",
// "@3" and so on, with the first one unmarked; the panel edits a single statement, and confirming
// puts it back in its place among the others.
TEST_F(FrmCarDefTest, DeclaracoesDoTextoDeBeneficio)
{
    TFrmCarDef &f = Abre();
    f.BtnAdicionarClick();
    f.EdtNome->setText("Sopro");
    f.EdtBenef->setText("<BTP>6|<BF><FOR>1|@2<BTP>6|<BC><DES>2|<ROD>3|");
    // The combo offers the existing statements plus the next free number: two statements give 1, 2
    // and 3.
    EXPECT_EQ(f.CmbBen->count(), 3);

    // Statement 1: "Bônus Fixo" read from "<BF>"; no marker written before it, "@2" kept after it.
    Declaracao(f, "1");
    EXPECT_TRUE(f.Painel->RbPermanente->isChecked());
    EXPECT_EQ(f.Painel->RbPermanente->text(), "Bônus Fixo");
    EXPECT_EQ(f.Painel->BonFor->text(), "1");
    // The new value must land inside statement 1, as <CON>4| after <FOR>1|, without touching what
    // follows "@2".
    Escreve(f.Painel->BonCon, "4");
    f.BtnConfirma->click();
    EXPECT_EQ(f.TabControl1->currentWidget(), f.TabEdita);
    EXPECT_EQ(f.EdtBenef->text(), "<BTP>6|<BF><FOR>1|<CON>4|@2<BTP>6|<BC><DES>2|<ROD>3|");

    // Statement 2: "Bônus Condicional" with its duration; statement 1 kept.
    Declaracao(f, "2");
    EXPECT_TRUE(f.Painel->RbTemporario->isChecked());
    EXPECT_EQ(f.Painel->BonDes->text(), "2");
    // Empty although statement 1 has a 1 here: values must not leak from one statement into the
    // next.
    EXPECT_EQ(f.Painel->BonFor->text(), "");
    EXPECT_EQ(f.Painel->EdtDur->text(), "3");
    Escreve(f.Painel->BonDes, "5");
    f.BtnConfirma->click();
    EXPECT_EQ(f.EdtBenef->text(), "<BTP>6|<BF><FOR>1|<CON>4|@2<BTP>6|<BC><DES>5|<ROD>3|");
    // The confirm rewrote the text the combo numbers come from, yet the selection has to stay on
    // the statement just edited.
    EXPECT_EQ(f.CmbBen->currentText(), "2");

    // Statement 3 does not exist yet: a cleared panel, appended with "@3".
    Declaracao(f, "3");
    EXPECT_EQ(f.Painel->BonDes->text(), "");
    EXPECT_EQ(f.Painel->BonCon->text(), "");
    EXPECT_EQ(f.Painel->EdtBen->text(), "");
    // The panel was cleared, so the kind must be chosen again. The <BTP>6| expected in the result
    // comes from the panel's own default, as nothing here sets it.
    f.Painel->RbPermanente->setChecked(true);
    Escreve(f.Painel->BonSab, "1");
    f.BtnConfirma->click();
    EXPECT_EQ(f.EdtBenef->text(), "<BTP>6|<BF><FOR>1|<CON>4|@2<BTP>6|<BC><DES>5|<ROD>3|@3<BTP>6|<BF><SAB>1|");
    EXPECT_EQ(f.CmbBen->count(), 4);

    // A confirmed statement reopens with its values; "Limpar" drops the page's changes.
    Declaracao(f, "2");
    EXPECT_EQ(f.Painel->BonDes->text(), "5");
    Escreve(f.Painel->BonDes, "9");
    // Texto gives the statement under edit without its "@2" marker. The full text in EdtBenef is
    // left alone until BtnConfirma.
    EXPECT_EQ(f.Painel->Texto(), "<BTP>6|<BC><DES>9|<ROD>3|");
    // Goes back to the statement as it was when the page opened, so the 9 returns to 5; it doesn't
    // blank the fields.
    f.Painel->BtnLmp->click();
    EXPECT_EQ(f.Painel->BonDes->text(), "5");
    EXPECT_EQ(f.Painel->Texto(), "<BTP>6|<BC><DES>5|<ROD>3|");
    // Going back without confirming changes nothing.
    Escreve(f.Painel->BonDes, "7");
    f.SpeedButton1->click();
    EXPECT_EQ(f.TabControl1->currentWidget(), f.TabEdita);
    EXPECT_EQ(f.EdtBenef->text(), "<BTP>6|<BF><FOR>1|<CON>4|@2<BTP>6|<BC><DES>5|<ROD>3|@3<BTP>6|<BF><SAB>1|");

    // "Limpar" on the edit page empties the benefit text.
    f.BtnLmpBen->click();
    EXPECT_EQ(f.EdtBenef->text(), "");
    // An empty text still counts as one statement, so the combo offers 1 and 2.
    EXPECT_EQ(f.CmbBen->count(), 2);
    EXPECT_TRUE(Ditos().isEmpty());
}

// Typing the raw statement is opened by access level, checked on a form opened under each session.
// Levels 2 and 4 get the field read-only, level 5 may write in it.
TEST_F(FrmCarDefTest, StringCruaSoParaOSuporte)
{
    // The account with id 1 is nobody special here; level 5 is.
    for (int nivel : {2, 4}) {
        Como(nivel);
        TFrmCarDef &f = Abre();
        EXPECT_TRUE(f.Painel->EdtBen->isReadOnly()) << nivel;
    }
    Como(5);
    TFrmCarDef &f = Abre();
    EXPECT_FALSE(f.Painel->EdtBen->isReadOnly());
    f.BtnAdicionarClick();
    f.EdtBenef->setText("<BF><FOR>1|");
    Declaracao(f, "2");
    // <XYZ> is a tag the panel has no field for. What support types must come through the confirm
    // unaltered, with just the "@2" marker added by the merge.
    f.Painel->EdtBen->setText("<BC><XYZ>3|");
    f.BtnConfirma->click();
    EXPECT_EQ(f.EdtBenef->text(), "<BF><FOR>1|@2<BC><XYZ>3|");
}

// Runs the edit page as an entry's own author: defaults of a new entry, what the fields accept,
// the refusals of "Salvar", then how saved entries reopen. The steps build on each other, since
// the page is deliberately left as typed between them.
TEST_F(FrmCarDefTest, EdicaoChecagensEPadroes)
{
    const int64_t visao = Entrada(n2, 1, 0, "Visão Aguçada");
    // A flaw whose source is 77, for the check below that such an entry reopens as
    // "Personalizado".
    const int64_t antiga = Entrada(n2, 1, 1, "Antiga", "de outra revista", 77);
    Entrada(n2, 1, 0, "Faro");
    TFrmCarDef &f = Abre();

    // A new entry's defaults.
    f.EdtNome->setText("lixo");
    f.BtnAdicionarClick();
    EXPECT_EQ(f.TabControl1->currentWidget(), f.TabEdita);
    EXPECT_EQ(f.EdtNome->text(), "");
    EXPECT_EQ(f.CmbFonte->currentText(), "Personalizado");
    EXPECT_EQ(f.CmbComum->currentText(), "Sim - E Administradores podem Alterar");
    EXPECT_EQ(f.Painel->CmbAcao->currentIndex(), 0);
    EXPECT_EQ(f.Painel->CmbAcao->count(), 45);
    EXPECT_TRUE(f.RbNao->isChecked());
    // An id of "0" is what marks the page as a new entry; an existing id there makes the save a
    // change to that row.
    EXPECT_EQ(f.entrada.id, "0");
    // isVisibleTo asks whether the field would show once the form does, so the result depends on
    // the field's own state and not on the window.
    EXPECT_FALSE(f.EdtEdi->isVisibleTo(&f));

    // Quotes and commas leave the name as they are typed; issue and page keep digits only.
    QTest::keyClicks(f.EdtNome, "Olho, \"de\" 'Lince'");
    EXPECT_EQ(f.EdtNome->text(), "Olho de Lince");
    QTest::keyClicks(f.EdtPag, "p12a");
    EXPECT_EQ(f.EdtPag->text(), "12");
    // The issue field is only for the magazine.
    for (int i = 0; i < f.CmbFonte->count(); ++i) {
        f.CmbFonte->setCurrentIndex(i);
        EXPECT_EQ(f.EdtEdi->isVisibleTo(&f), f.CmbFonte->currentText() == "Dragão Magazine") << i;
    }
    QTest::keyClicks(f.EdtEdi, "n.33");
    EXPECT_EQ(f.EdtEdi->text(), "33");

    // The checks of "Salvar", each leaving the page as typed.
    struct Caso {
        QString nome, desc;
        bool defeito;
        QString mensagem;
    };
    // Blank text counts as missing, the description message follows the chosen kind, and the last
    // case repeats the name of an entry already stored with the same kind.
    const Caso casos[] = {
        {"  ", "algo", false, "Descreva um nome"},
        {"Nova", " ", false, "Descreva a Característica"},
        {"Nova", "", true, "Descreva o Defeito"},
        {"Visão Aguçada", "outra", false, "Já existe uma Característica com esse nome"},
    };
    // Taken once before the loop: four refused saves together must leave the table as it was.
    const std::string antes = Tabela();
    for (const Caso &c : casos) {
        f.EdtNome->setText(c.nome);
        (c.defeito ? f.RbEdtDef : f.RbEdtCarac)->setChecked(true);
        f.MemDesc->setPlainText(c.desc);
        f.BtnSalvar->click();
        // Reading the message also closes it, which the next round needs; exactly one is expected.
        EXPECT_EQ(Ditos(), QStringList{c.mensagem}) << c.mensagem.toStdString();
        EXPECT_EQ(f.TabControl1->currentWidget(), f.TabEdita);
        EXPECT_EQ(f.EdtNome->text(), c.nome);
    }
    EXPECT_EQ(Tabela(), antes);
    // The duplicate is told beside the name while typing, per kind: a flaw may share it.
    EXPECT_TRUE(f.LbNomeAviso->isVisibleTo(&f));
    EXPECT_EQ(f.LbNomeAviso->text(), "Já existe uma Característica com esse nome");
    f.RbEdtDef->setChecked(true);
    EXPECT_FALSE(f.LbNomeAviso->isVisibleTo(&f));
    // The page still holds the last refused case. Changing the kind alone turns the duplicate into
    // a valid new flaw.
    f.BtnSalvar->click();
    EXPECT_TRUE(Ditos().isEmpty());
    EXPECT_EQ(f.TabControl1->currentWidget(), f.TabLista);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM comum.caracteristicas WHERE CARACTERISTICA = 'Visão Aguçada'"),
              "2");
    // The first entry is still a characteristic, so the save added a second row and didn't turn
    // this one into a flaw.
    EXPECT_EQ(Coluna(visao, "TIPO"), "0");

    // Another source reopens as "Personalizado" and is saved back as 99.
    f.GridCellClick(Linha("Antiga"));
    EXPECT_EQ(f.TabControl1->currentWidget(), f.TabEdita);
    EXPECT_EQ(f.CmbFonte->currentText(), "Personalizado");
    EXPECT_TRUE(f.RbEdtDef->isChecked());
    EXPECT_EQ(f.MemDesc->toPlainText(), "de outra revista");
    // Its own name is no duplicate of itself.
    EXPECT_FALSE(f.LbNomeAviso->isVisibleTo(&f));
    f.BtnSalvar->click();
    EXPECT_TRUE(Ditos().isEmpty());
    EXPECT_EQ(Coluna(antiga, "ID_FON"), "99");

    // A characteristic reopens as one (its kind column holds an accented word).
    f.GridCellClick(Linha("Faro"));
    EXPECT_TRUE(f.RbEdtCarac->isChecked());
    EXPECT_FALSE(f.RbEdtDef->isChecked());
}

// Sharing is enforced by the server, whatever the form sends. The first half forges changes the
// user isn't entitled to and expects refusals; the second half makes permitted ones and checks
// author and last writer.
TEST_F(FrmCarDefTest, OServidorDecideQuemAltera)
{
    const int64_t fora = world->outsider;
    const int64_t c2 = Entrada(fora, 2, 0, "Compartilhada Dois");
    const int64_t c3 = Entrada(fora, 3, 0, "Compartilhada Tres");

    // Refusals: the page keeps what was typed and says why; nothing changes on the server.
    struct Caso {
        int nivel;
        int64_t id;
        // When set, the save claims the current user as the entry's author instead of the real
        // one.
        bool trocaAutor;
    };
    // Level 2 may not change an entry with COMUM 2, nor level 3 one with COMUM 3. Level 4 may
    // change COMUM 3, as shown further down, but not take over its authorship.
    const Caso recusas[] = {{2, c2, false}, {3, c3, false}, {4, c3, true}};
    const std::string antes = Tabela();
    for (const Caso &c : recusas) {
        Como(c.nivel);
        TFrmCarDef &f = Abre();
        f.BtnAdicionarClick();
        // Puts an existing id on a blank page, so the save aims at that row without going through
        // the list, which wouldn't offer it to levels 2 and 3.
        f.entrada.id = QString::number(c.id);
        f.entrada.idUsu = c.trocaAutor ? Sessao().vID_USU : QString::number(fora);
        // The combo index equals the COMUM value, so keeping it leaves the sharing unchanged and
        // the refusal can't come from that.
        f.CmbComum->setCurrentIndex(std::stoi(Coluna(c.id, "COMUM")));
        f.EdtNome->setText("Tomada");
        f.MemDesc->setPlainText("tomada");
        f.BtnSalvar->click();
        // Kept in a variable because Ditos closes the messages as it reads them.
        const QStringList ditos = Ditos();
        ASSERT_EQ(ditos.size(), 1) << c.nivel;
        // Only the form's own prefix is compared; the reason after it varies with the case.
        EXPECT_TRUE(ditos[0].startsWith("Não foi gravado: ")) << ditos[0].toStdString();
        EXPECT_EQ(f.LbSalvar->text(), ditos[0]);
        EXPECT_EQ(f.TabControl1->currentWidget(), f.TabEdita);
        EXPECT_EQ(f.EdtNome->text(), "Tomada");
    }
    // No deletion through the query methods, even for support.
    Como(5);
    EXPECT_ANY_THROW(Uteis::ServerExec(QStringLiteral("delete from comum.caracteristicas where ID = %1").arg(c3)));
    EXPECT_EQ(Tabela(), antes);

    // A level-4 user opens a shared entry from his list and changes it: he is its last writer.
    Como(4);
    TFrmCarDef &f = Abre();
    f.GridCellClick(Linha("Compartilhada Tres"));
    ASSERT_EQ(f.TabControl1->currentWidget(), f.TabEdita);
    // Quotes, a semicolon and pieces that look like benefit markup, all of which must be stored as
    // plain description text.
    const QString desc = "Vê longe, muito 'longe'; \"sempre\" @2 <BF>";
    f.MemDesc->setPlainText(desc);
    // Besides ordinary tags this holds an irregular piece, "<Fort|1<CDA>10|Anula|", so the text
    // must be saved character by character and not rebuilt from its parts.
    f.EdtBenef->setText("<BTP>6|<BF><PRC>1[2],30[4]|@2<BC><AES>Olho|<Fort|1<CDA>10|Anula|<ROD>2|");
    f.Painel->CmbAcao->setCurrentIndex(f.Painel->CmbAcao->findText("Perícias"));
    f.Painel->EdtMax->setText("4");
    f.RbParc->setChecked(true);
    f.BtnSalvar->click();
    EXPECT_TRUE(Ditos().isEmpty());
    EXPECT_EQ(f.TabControl1->currentWidget(), f.TabLista);
    // The author stays who he was; just ID_ALT moves to the level-4 user.
    EXPECT_EQ(Coluna(c3, "ID_USU"), std::to_string(fora));
    EXPECT_EQ(Coluna(c3, "ID_ALT"), std::to_string(n4));
    EXPECT_EQ(Coluna(c3, "COMUM"), "3");
    EXPECT_EQ(Coluna(c3, "DESCRICAO"), desc.toStdString());
    EXPECT_EQ(Coluna(c3, "BENEFICIOS"), "<BTP>6|<BF><PRC>1[2],30[4]|@2<BC><AES>Olho|<Fort|1<CDA>10|Anula|<ROD>2|");
    EXPECT_EQ(Coluna(c3, "ID_ACAO"), "31");
    EXPECT_EQ(Coluna(c3, "MAX"), "4");
    EXPECT_EQ(Coluna(c3, "AUTOMACAO"), "1");
    // Entrada wrote the name here with its capitals, so the lower case proves that the save
    // recomputed the search text.
    EXPECT_EQ(Coluna(c3, "BUSCA"), "compartilhada tres");

    // Reopened, the entry reads back as saved.
    f.GridCellClick(Linha("Compartilhada Tres"));
    EXPECT_EQ(f.MemDesc->toPlainText(), desc);
    EXPECT_EQ(f.Painel->CmbAcao->currentText(), "Perícias");
    EXPECT_EQ(f.Painel->EdtMax->text(), "4");
    EXPECT_TRUE(f.RbParc->isChecked());
    EXPECT_EQ(f.CmbComum->currentIndex(), 3);

    // A new entry is the author's own.
    Como(2);
    TFrmCarDef &g = Abre();
    g.BtnAdicionarClick();
    g.RbEdtCarac->setChecked(true);
    g.EdtNome->setText("Minha");
    g.MemDesc->setPlainText("a, b e 'c'");
    g.BtnSalvar->click();
    EXPECT_TRUE(Ditos().isEmpty());
    EXPECT_EQ(Nomes(), QStringList{"Minha"});
    const int64_t nova = std::stoll(world->server.scalar("SELECT ID FROM comum.caracteristicas WHERE "
                                                         "CARACTERISTICA = 'Minha'"));
    EXPECT_EQ(Coluna(nova, "ID_USU"), std::to_string(n2));
    EXPECT_EQ(Coluna(nova, "ID_ALT"), std::to_string(n2));
    EXPECT_EQ(Coluna(nova, "DESCRICAO"), "a, b e 'c'");
    EXPECT_EQ(Coluna(nova, "ID_FON"), "99");
    // Source and sharing weren't touched on the page, so 99 and 2 are what the defaults
    // "Personalizado" and "Sim - E Administradores podem Alterar" are stored as.
    EXPECT_EQ(Coluna(nova, "COMUM"), "2");
    EXPECT_EQ(Coluna(nova, "TIPO"), "0");
}

// The edit page and the benefit page in both themes at 1366x768, for a person to look at:
// written only when TAVRO_CAPTURAS names a folder.
TEST_F(FrmCarDefTest, DISABLED_Capturas)
{
    // The test is disabled by its name, so it also needs to be asked for explicitly when running
    // the suite.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Entrada(n2, 1, 0, "Visão Aguçada", "Enxerga longe.");
    TFrmCarDef &f = Abre();
    f.resize(1366, 768);
    f.BtnAdicionarClick();
    f.EdtNome->setText("Visão Aguçada");
    f.RbEdtCarac->setChecked(true);
    f.CmbFonte->setCurrentIndex(1);
    f.EdtEdi->setText("33");
    f.EdtPag->setText("12");
    f.MemDesc->setPlainText("Os olhos do personagem alcançam o que outros não veem.");
    f.EdtBenef->setText("<BTP>6|<BF><SAB>1|<PRC>30[2]|@2<BTP>6|<BC><DES>2|<ROD>3|");
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        // Setting the session's theme doesn't restyle a form that is already open, so it is
        // applied here by hand.
        Aparencia::Tema(&f);
        f.TabControl1->setCurrentWidget(f.TabEdita);
        // Lets the pending layout and style changes take effect before the picture is taken.
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/cardef-edita-tema%1.png").arg(tema)));
        Declaracao(f, "1");
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/cardef-beneficio-tema%1.png").arg(tema)));
        f.SpeedButton1->click();
    }
    Ditos();
}

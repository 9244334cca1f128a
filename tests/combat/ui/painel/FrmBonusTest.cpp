// The master's bonus form offscreen over a fake server: its staged set-up, the kind
// radios, granting and listing a temporary grant, the refusals beside their fields, the
// permanent grant, and its pictures in both themes when TAVRO_CAPTURAS names a folder.
#include "AbridorGravador.h"
#include "Aparencia.h"
#include "BancoMemoria.h"
#include "Campanha.h"
#include "FrmBonus.h"
#include "PainelBeneficio.h"
#include "PrintQt.h"
#include "Sessao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

using namespace BonusMestre;

namespace {

class ConsultasVazias : public EditorBeneficio::IConsultas {
public:
    // One known type, 6, which the grant strings in these tests name in their BTP tag; other names
    // give 0.
    int IdTipoBonus(const QString &n) override { return n == QStringLiteral("Competência") ? 6 : 0; }
    QString NomeTipoBonus(const QString &id) override { return id == "6" ? QStringLiteral("Competência") : QString(); }
    int IdAcao(const QString &) override { return 0; }
    QString NomeAcao(const QString &) override { return {}; }
    QString IdTalento(const QString &) override { return "#"; }
    QString NomeTalento(const QString &) override { return {}; }
    QString NomeMagia(const QString &) override { return {}; }
};

struct TDados : IDadosBonus {
    // QMap iterates in ascending id, so Concessoes returns rows in a fixed order.
    QMap<qint64, TLinhaAtivo> linhas;
    // The id the first new grant receives; the tests expect 40 as the selected grant after
    // sending.
    qint64 proximo = 40;
    QMap<qint64, QString> biblioteca, permanente;
    QStringList enviados, gravados;

    qint64 Campanha() override { return 3; }
    // Enters the saved start and end: a grant of 3 rounds made in round 7 is written as 7;10.
    int Rodada() override { return 7; }
    // Only Aria resolves to an id. Bran is offered in the combo but has none.
    std::optional<qint64> IdPersonagem(const QString &n) override
    {
        return n == "Aria" ? std::optional<qint64>(9) : std::nullopt;
    }
    QList<TLinhaAtivo> Concessoes(qint64 per) override
    {
        QList<TLinhaAtivo> r;
        for (const TLinhaAtivo &l : linhas)
            if (l.idPer == per)
                r << l;
        return r;
    }
    // Logs the raw fields, then stores the row. An id above zero overwrites that row; anything
    // else takes the next number, so two new grants become 40 and 41. The list must hold at least
    // nine fields, since index 8 is read, and only the id, character, name and benefits are kept
    // in the row.
    qint64 GravaConcessao(qint64 id, const QStringList &v) override
    {
        gravados << v.join(';');
        const qint64 n = id > 0 ? id : proximo++;
        TLinhaAtivo l;
        l.id = n;
        l.idPer = v[0].toLongLong();
        l.acao = v[5];
        l.beneficios = v[8];
        linhas[n] = l;
        return n;
    }
    // remove returns how many entries went, so an unknown id gives false.
    bool ApagaConcessao(qint64 id) override { return linhas.remove(id) > 0; }
    // value() gives an empty string for a character with no entry and does not create one.
    QString Biblioteca(qint64 per) override { return biblioteca.value(per); }
    bool GravaBiblioteca(qint64 per, const QString &v) override
    {
        biblioteca[per] = v;
        return true;
    }
    QString Permanente(qint64 per) override { return permanente.value(per); }
    bool GravaPermanente(qint64 per, const QString &b) override
    {
        permanente[per] = b;
        return true;
    }
    void Envia(qint64, const QString &t) override { enviados << t; }
};

class FrmBonusTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    ConsultasVazias consultas;
    test::AbridorGravador abridor;
    TDados dados;
    std::unique_ptr<TFrmBonus> frm;
    QList<int> poller;
    QList<TAviso> avisos;

    // Order matters here: the schema has to exist before the skills are inserted, and the globals
    // are reset before the form is built so nothing carries over from another test. A schema that
    // cannot be opened aborts the test before the form exists.
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        banco.ExecDD(QString::fromUtf8("insert into pericias (ID, PERICIA, ATRIBUTO) values (1,'Acrobacia','DESTREZA'),"
                                       " (30,'Sobrevivência','SABEDORIA');"));
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Sessao().vVersao = "1.0";
        frm = std::make_unique<TFrmBonus>(&dados);
        frm->Painel->SetConsultas(&consultas);
        frm->Personagens = [] { return QStringList{"Aria", "Bran"}; };
        frm->Poller = [this](int ms) { poller << ms; };
        frm->Avisa = [this](const TAviso &a) { avisos << a; };
        frm->resize(1366, 768);
        frm->show();
        // Runs the set-up stages by hand, so they are finished without waiting on the event loop.
        for (int i = 0; i < 3; ++i)
            frm->TShowTimer();
    }
    void TearDown() override
    {
        // The form goes first: its hooks write to poller and avisos, which are declared after it
        // and would otherwise be destroyed before it.
        frm.reset();
        Sessao() = TSessao{};
    }
    void escreve(QLineEdit *e, const QString &t)
    {
        e->setText(t);
        // setText does not emit editingFinished, so it is raised here as if the user had left the
        // field.
        emit e->editingFinished();
    }
    void temporario()
    {
        frm->Painel->RbTemporario->setChecked(true);
        frm->CmbPer->setCurrentText("Aria");
    }
};

TEST_F(FrmBonusTest, OpensOnPermanentAndPutsTheTrackersPollerBack)
{
    EXPECT_EQ(poller, QList<int>{500});
    EXPECT_TRUE(frm->Painel->RbPermanente->isChecked());
    EXPECT_FALSE(frm->LayBon->isVisible());
    EXPECT_FALSE(frm->BtnDesativa->isVisible());
    // Aria, Bran and one blank entry, which is the one selected at the start.
    EXPECT_EQ(frm->CmbPer->count(), 3);
    EXPECT_TRUE(frm->CmbPer->currentText().isEmpty());
    EXPECT_TRUE(Sessao().FormReady);

    frm->Painel->RbTemporario->setChecked(true);
    EXPECT_TRUE(frm->LayBon->isVisible());
    EXPECT_TRUE(frm->BtnDesativa->isVisible());
}

TEST_F(FrmBonusTest, ATemporaryGrantIsWrittenListedAndSelected)
{
    // A library entry: the name, an @, then the tagged benefits.
    dados.biblioteca[9] = "Prece@<BTP>6|<BC><VON>1|<ROD>99|@#";
    temporario();
    ASSERT_EQ(frm->GridBon->rowCount(), 1);
    EXPECT_EQ(frm->EdtNome->text(), "Prece");
    // The list says what the grant does in words, not in its tags.
    EXPECT_TRUE(frm->GridBon->item(0, 2)->text().startsWith("Von +1")) << frm->GridBon->item(0, 2)->text().toStdString();
    EXPECT_FALSE(frm->GridBon->item(0, 2)->text().contains('<'));

    frm->BtnAddClick();
    // Zero marks a grant not saved yet, which makes the fake hand out a new id.
    EXPECT_EQ(frm->Bonus().idAtual, "0");
    frm->EdtNome->setText("Bênção");
    escreve(frm->Painel->BonFor, "2");
    escreve(frm->Painel->EdtDur, "3");
    frm->BtnEnviaClick();
    ASSERT_EQ(dados.gravados.size(), 1);
    // Character 9, then start round 7 and end round 10, being 7 plus the duration of 3.
    EXPECT_TRUE(dados.gravados[0].startsWith("9;50;7;10;PDJ_9;Bênção;AÇA_50;3;")) << dados.gravados[0].toStdString();
    EXPECT_TRUE(dados.gravados[0].contains("<FOR>2|"));
    ASSERT_EQ(dados.enviados.size(), 1);
    EXPECT_TRUE(dados.enviados[0].startsWith("|A|BUFF|"));
    // The active grant takes row 0 and the library's Prece moves to row 1.
    ASSERT_EQ(frm->GridBon->rowCount(), 2);
    EXPECT_EQ(frm->GridBon->item(0, 0)->text(), "Ativo");
    EXPECT_EQ(frm->GridBon->item(0, 1)->text(), "Bênção");
    EXPECT_EQ(frm->GridBon->currentRow(), 0);
    EXPECT_EQ(frm->Bonus().idAtual, "40");
    EXPECT_FALSE(frm->LbStatus->text().isEmpty());
    EXPECT_TRUE(avisos.isEmpty());

    // Picking the library entry shows it in the editor.
    frm->GridBonCellClick(1);
    EXPECT_EQ(frm->EdtNome->text(), "Prece");
    EXPECT_TRUE(frm->Painel->EdtBen->text().contains("<VON>1|"));
    EXPECT_EQ(frm->Painel->BonVON->text(), "1");

    // Switching off, then the list read again once.
    frm->GridBonCellClick(0);
    frm->BtnDesativaClick();
    ASSERT_EQ(dados.enviados.size(), 2);
    EXPECT_TRUE(dados.enviados[1].startsWith("|D|BUFF|"));
    EXPECT_TRUE(frm->TLista->isActive());
    EXPECT_TRUE(frm->TLista->isSingleShot());

    // Deleting it: the command, the row gone, the list without it.
    frm->GridBon->selectRow(0);
    frm->BtnDelBonClick();
    EXPECT_EQ(dados.enviados.size(), 3);
    EXPECT_TRUE(dados.linhas.isEmpty());
    // Only the library entry is left, as deleting the grant does not touch it.
    EXPECT_EQ(frm->GridBon->rowCount(), 1);
}

TEST_F(FrmBonusTest, AGrantTypedBeforeTheCharacterIsPickedKeepsItsDuration)
{
    dados.biblioteca[9] = "Prece@<BTP>6|<BC><VON>1|<ROD>99|@#";
    frm->Painel->RbTemporario->setChecked(true);
    frm->BtnAddClick();
    frm->EdtNome->setText("Desequilibrado");
    escreve(frm->Painel->BonCA, "-2");
    escreve(frm->Painel->EdtDur, "1");
    // Picking Aria brings in her library, whose Prece lasts 99; the typed name, penalty and
    // duration of 1 must survive that load.
    frm->CmbPer->setCurrentText("Aria");
    EXPECT_EQ(frm->Painel->EdtDur->text(), "1");
    EXPECT_EQ(frm->Painel->BonCA->text(), "-2");
    EXPECT_EQ(frm->EdtNome->text(), "Desequilibrado");
    frm->BtnEnviaClick();
    ASSERT_EQ(dados.gravados.size(), 1);
    EXPECT_TRUE(dados.gravados[0].contains("<CA>-2|")) << dados.gravados[0].toStdString();
    EXPECT_TRUE(dados.gravados[0].contains("<ROD>1|")) << dados.gravados[0].toStdString();
}

TEST_F(FrmBonusTest, RefusalsAreShownBesideTheirFields)
{
    frm->Painel->RbTemporario->setChecked(true);
    frm->BtnEnviaClick();
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0].texto, "Defina um Personagem");
    EXPECT_EQ(frm->LbErrPer->text(), "Defina um Personagem");

    frm->CmbPer->setCurrentText("Aria");
    EXPECT_TRUE(frm->LbErrPer->text().isEmpty());
    // With a character chosen, the empty name is the next thing refused.
    frm->BtnAddClick();
    frm->BtnEnviaClick();
    EXPECT_EQ(frm->LbErrNome->text(), "Defina o Nome do Bônus ou Penalidade que será exibido ao Jogador");
    frm->BtnDesativaClick();
    EXPECT_EQ(avisos.last().texto, "Selecione um Bônus Ativo");
    // A refused action must neither save nor send anything.
    EXPECT_TRUE(dados.gravados.isEmpty());
    EXPECT_TRUE(dados.enviados.isEmpty());
}

TEST_F(FrmBonusTest, PermanentGrantGoesToTheSheet)
{
    // Permanent is the mode the form opens in, so picking Aria fills the editor from this string.
    dados.permanente[9] = "<BTP>6|<BF><SAB>2|";
    frm->CmbPer->setCurrentText("Aria");
    EXPECT_EQ(frm->Painel->BonSab->text(), "2");
    escreve(frm->Painel->BonFor, "1");
    frm->BtnEnviaClick();
    EXPECT_TRUE(dados.permanente[9].contains("<FOR>1|"));
    // The new bonus is merged with what was there: SAB 2 stays beside FOR 1.
    EXPECT_TRUE(dados.permanente[9].contains("<SAB>2|"));
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_EQ(avisos[0].texto, "Bônus ou Penalidade enviada para Aria");
    EXPECT_TRUE(dados.enviados.isEmpty());
}

// The form with a temporary grant selected, in both themes, at 1366x768.
TEST_F(FrmBonusTest, DISABLED_Capturas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    dados.biblioteca[9] = "Prece@<BTP>6|<BC><VON>1|<ROD>99|@#";
    temporario();
    frm->BtnAddClick();
    frm->EdtNome->setText("Bênção do Dragão");
    escreve(frm->Painel->BonFor, "2");
    escreve(frm->Painel->BonCA, "1");
    escreve(frm->Painel->EdtDur, "5");
    frm->BtnEnviaClick();
    frm->resize(1366, 768);
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        // The theme is applied again on each pass, and pending events are run so the picture shows
        // the new look.
        Aparencia::Tema(frm.get());
        QCoreApplication::processEvents();
        // save returns false if the file cannot be written, so a folder that does not exist fails
        // the test.
        EXPECT_TRUE(frm->grab().save(pasta + QStringLiteral("/bonus-temp-tema%1.png").arg(tema)));
    }
}

}

// The roll button's free dice, special abilities and spells on the real dice form against a
// real server: what lands in the targets' queues, read back with the record reader, and
// what never leaves (free dice, an arcane failure).
#include "World.h"
#include "Aparencia.h"
#include "PrintQt.h"

#include "AtaqueEspecial.h"
#include "Campanha.h"
#include "Dice.h"
#include "EnviaResultado.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FormRolagensMundo.h"
#include "FrmModulo.h"
#include "FrmRolagens.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "RepeteMagia.h"
#include "Respostas.h"
#include "RolaMagia.h"
#include "SaidaEnvio.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosRolagem.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Rolls free dice, abilities and spells through the same button and compares what the memo shows
// with what the queue holds. The targets come from two places: the form's own grid, filled by
// marcaBran, or the grid of the spells form, supplied by DoFormMagias. Both are built from
// grade(), so Bran is the target either way. A test wires its source and fields, scripts the dice,
// presses, then checks the number of rows before it reads a record.
class FrmRolagensMagia : public test::FormRolagensJogador<FrmRolagensMagia> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        FormRolagensJogador::SetUp();
        // These calls add the spell and ability branches to the roll steps, on top of what the
        // base SetUp left there; a test that needs another chain has to clear PassosRolar first.
        DadosUi::LigarMagia();
        DadosUi::LigarEspecial();
    }
    // Selects the item just added by its index, so it also works when the combo already holds
    // others. LayBase and LayAlvos are set after the choice, so they keep these values even if a
    // handler of the combo changes them.
    void tipo(const QString &t, bool alvos)
    {
        f->LayRola->show();
        f->CmbRola->addItem(t);
        f->CmbRola->setCurrentIndex(f->CmbRola->count() - 1);
        f->LayBase->hide();
        f->LayAlvos->setVisible(alvos);
    }
    // Bran marked in the dice form's targets grid.
    QList<Rolagem::TLinhaAlvo> grade() const
    {
        return {{Rolagem::Marca, QStringLiteral("Bran"), QStringLiteral("PDJ"), p2, QString(), QString()}};
    }
    void marcaBran()
    {
        const auto linhas = grade();
        // Row and column counts come first, since an item set outside them is not stored.
        f->GridPlays->setRowCount(1);
        f->GridPlays->setColumnCount(6);
        const QStringList c{linhas[0].marca, linhas[0].nome, linhas[0].tipo, linhas[0].idPer, QString(), QString()};
        for (int i = 0; i < 6; ++i)
            f->GridPlays->setItem(0, i, new QTableWidgetItem(c[i]));
    }
    std::string fila() const { return world->server.scalar("SELECT count(*) FROM campanha.callback"); }
    // Reads COMANDO without a filter, so it is meaningful only with exactly one row in the queue;
    // callers check fila() first.
    Registro::TRegistro enviado() const
    {
        return Registro::Ler(QString::fromStdString(world->server.scalar("SELECT COMANDO FROM campanha.callback")));
    }
    QString memo() const { return f->MenResult->toPlainText(); }
    // A roll the spells form started: its spell record, its kind of magic and caster level,
    // and the targets of its grid.
    void DoFormMagias(const QString &registro, const QString &tipoMagia, int nivel = 0)
    {
        Sessao().CallingFormName = QStringLiteral("FrmFichas,FrmMagias");
        // The values are captured by copy, because this runs later, during the press, when the
        // arguments of DoFormMagias no longer exist.
        Rolagem::FormMagias().conjuracao = [registro, tipoMagia, nivel] {
            Rolagem::TConjuracao c;
            c.registro = registro;
            // A level of 0 leaves nivelConjurador as the structure initializes it, which is
            // different from sending a level of zero.
            c.tipoMagia = tipoMagia;
            if (nivel > 0)
                c.nivelConjurador = nivel;
            return c;
        };
        Rolagem::GradesOrigem().magias = [this] { return grade(); };
    }
};

TEST_F(FrmRolagensMagia, FreeDiceShowTheirTotalAndSendNothing)
{
    tipo(QStringLiteral("Outras Rolagens"), false);
    f->Dados[5].qd->setText("2");
    f->Dados[5].sd->setText("3");
    f->Dados[6].qd->setText("1");
    f->Dados[6].sd->setText("-1");
    // The dice are taken in the order of the lines: 4 + 5 + 3 = 12 for the 2d6, then 2 - 1 = 1 for
    // the 1d4, which makes the total of 13.
    dados = {4, 5, 2};
    f->BtnSortClick();
    EXPECT_TRUE(memo().contains("Dados: 2d6 +3(4,5) 1d4 -1(2) ")) << memo().toStdString();
    EXPECT_TRUE(memo().contains("Total: 13")) << memo().toStdString();
    // The result stays on the form: no row is queued, and no warning about missing targets appears
    // either.
    EXPECT_EQ(fila(), "0");
    EXPECT_TRUE(avisos.textos.isEmpty()) << avisos.textos.join('|').toStdString();
}

TEST_F(FrmRolagensMagia, AnAbilityDamageReachesTheTargetWithTheAbilityAndTheAmount)
{
    tipo(QStringLiteral("AE_003 Toque Debilitante"), true);
    marcaBran();
    f->Dados[1].qd->clear();
    f->Dados[7].qd->setText("1");
    f->CmbTpDano->setCurrentIndex(1);
    f->RbSim->setChecked(true);
    f->EdtCD->setText("14");
    f->CmbTST->setCurrentText("FORT");
    // No effect is chosen, so the form has to supply one; Anula must then appear both in the
    // record and in the combo.
    f->CmbEFT->setCurrentIndex(-1);
    // The 3 is the ability damage and ends as -3 in the failure string. The two 9s in front are
    // there to be recognized: a -9 would mean the amount was read from the wrong die.
    dados = {9, 9, 3};
    f->BtnSortClick();
    ASSERT_EQ(fila(), "1") << (avisos.textos.join('|') + memo()).toStdString();
    EXPECT_EQ(world->server.scalar("SELECT ID_DEST FROM campanha.callback"), p2.toStdString());
    const Registro::TRegistro r = enviado();
    EXPECT_EQ(r.especie, Registro::TEspecie::Magia);
    EXPECT_EQ(r.id, "1666");
    EXPECT_TRUE(r.acertaSempre);
    EXPECT_EQ(r.salvamento, (Registro::TSalvamento{"FORT", 14, "Anula"}));
    EXPECT_EQ(f->CmbEFT->currentText(), "Anula") << "the effect chosen for the user shows";
    // "Anula" sends no success string; the failure one lowers Strength by the roll.
    EXPECT_EQ(r.beneficios, ".");
    EXPECT_EQ(r.fracasso, "<BC><FOR>-3|<ROD>999|");
}

TEST_F(FrmRolagensMagia, ASpecialAbilityWithoutTargetsWarnsAndSendsNothing)
{
    // The targets group hidden: the form's own entry check does not catch it first.
    tipo(QStringLiteral("AE_001 Sopro"), false);
    f->Dados[5].qd->setText("2");
    f->BtnSortClick();
    // The count of 2 would be enough to roll, so the empty queue is due to the missing targets.
    EXPECT_EQ(fila(), "0");
    EXPECT_TRUE(avisos.textos.contains(QString::fromUtf8("Não há jogadores selecionados para enviar os testes!")))
        << avisos.textos.join('|').toStdString();
}

TEST_F(FrmRolagensMagia, AHealingSpellFromTheSpellsFormHealsItsTarget)
{
    // The target comes from the spells form's grid, as the dice form's own is hidden and never
    // filled in this test. Caster level 9 gives 90, ten points a level.
    DoFormMagias(QStringLiteral("<ID>77</ID><MAGIA>Cura Completa</MAGIA><FILTRO>Cura</FILTRO>"),
                 QStringLiteral("Divinas"), 9);
    tipo(QStringLiteral("Cura Completa"), false);
    f->Dados[1].qd->clear();
    // The spell is rolled without a saving throw.
    f->RbNao->setChecked(true);
    f->BtnSortClick();
    ASSERT_EQ(fila(), "1") << (avisos.textos.join('|') + memo()).toStdString();
    EXPECT_TRUE(memo().contains("Cura:  = 90")) << memo().toStdString();
    const Registro::TRegistro r = enviado();
    EXPECT_EQ(r.especie, Registro::TEspecie::Cura);
    EXPECT_EQ(r.destino, p2);
    EXPECT_EQ(r.cura, 90);
    EXPECT_EQ(r.filtro, "Cura");
}

TEST_F(FrmRolagensMagia, AnArcaneFailureStopsTheSpell)
{
    DoFormMagias(QStringLiteral("<ID>120</ID><MAGIA>Bola de Fogo</MAGIA><FILTRO>Dano</FILTRO>"),
                 QStringLiteral("Arcanas"));
    tipo(QStringLiteral("Bola de Fogo"), false);
    f->Dados[1].qd->clear();
    f->Dados[5].qd->setText("2");
    // The second field of the d100 line holds 20, the failure chance. None of the faces below is
    // over 20, so the check fails whichever of them it draws.
    f->Dados[0].sd->setText("20");
    dados = {1, 1, 3, 4, 1, 1, 20};
    f->BtnSortClick();
    // The dice for the effect are filled in, yet nothing is queued: the failure stops the spell
    // before the sending.
    EXPECT_EQ(fila(), "0");
    EXPECT_TRUE(memo().contains("Falha Arcana, a Magia Falhou!")) << memo().toStdString();
    EXPECT_TRUE(avisos.textos.contains("Falha Arcana, a Magia Falhou!"));
}

TEST_F(FrmRolagensMagia, WithoutTheSpellsFormNothingIsRolled)
{
    // The calling form is named, but this test supplies no conjuracao, so the spell's record
    // cannot be obtained.
    Sessao().CallingFormName = QStringLiteral("FrmFichas,FrmMagias");
    tipo(QStringLiteral("Bola de Fogo"), false);
    f->Dados[5].qd->setText("2");
    f->BtnSortClick();
    EXPECT_EQ(fila(), "0");
    // Exactly one warning: the press ends there and does not go on to complain about targets or
    // dice.
    ASSERT_EQ(avisos.textos.size(), 1);
    EXPECT_TRUE(avisos.textos[0].contains(QString::fromUtf8("formulário de magias")));
}


TEST_F(FrmRolagensMagia, TurningUndeadKeepsItsOwnBranch)
{
    // The turning branch first, this one around it, as the dice form wires them.
    PassosRolar() = TPassosRolar{};
    DadosUi::LigarExpulsar();
    DadosUi::LigarMagia();
    EstadoRolagem().rAuto = QStringLiteral("EOF");
    tipo(QStringLiteral("AE_0 Expulsar ou Fascinar Mortos-Vivos"), false);
    f->Dados[1].qd->setText("1");
    f->Dados[1].sd->setText("2");
    f->Dados[5].qd->setText("2");
    f->Dados[5].sd->setText("5");
    dados = {15, 3, 4, 6};
    f->BtnSortClick();
    EXPECT_TRUE(memo().startsWith("Tentativa de Expulsar ou Fascinar")) << memo().toStdString();
    // The "Dados:" line belongs to the free dice branch; its absence shows that the roll was not
    // handled a second time by the outer step.
    EXPECT_FALSE(memo().contains("Dados:")) << memo().toStdString();
    // Looks for attack and spell commands only, so a row of another kind would not fail the test.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '%ATQ%' OR COMANDO LIKE '%MAG|%'"),
              "0");
}

// Pictures of a special ability rolled with its save, and of free dice, in both themes:
// written only when TAVRO_CAPTURA names a folder.
TEST_F(FrmRolagensMagia, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURA");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(pasta);
    for (int tema : {1, 2}) {
        // Rows from the previous theme are removed, so each pass starts from an empty queue.
        world->server.sql("DELETE FROM campanha.callback");
        Sessao().vTema = tema;
        f->resize(1366, 728);
        Aparencia::Tema(f);
        f->show();
        f->CmbRola->clear();
        EstadoRolagem().rAcao = 1;
        tipo(QStringLiteral("AE_003 Toque Debilitante"), true);
        marcaBran();
        f->Dados[1].qd->setText("1");
        f->Dados[1].sd->setText("4");
        f->Dados[6].qd->setText("1");
        f->Dados[6].sd->setText("1");
        f->CmbTpDano->setCurrentIndex(1);
        f->RbSim->setChecked(true);
        f->EdtCD->setText("14");
        f->CmbTST->setCurrentText("REF");
        f->CmbEFT->setCurrentIndex(-1);
        f->EdtDesc->setText(QString::fromUtf8("Toque que drena a força"));
        dados = {13, 8, 3};
        f->BtnSortClick();
        // Called directly so the layout is brought up to date now; the events are then processed
        // before the window is grabbed.
        f->TResizeTimer();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/habilidade-tema%2.png").arg(pasta).arg(tema)));

        f->CmbRola->clear();
        EstadoRolagem().rAcao = 5;
        tipo(QStringLiteral("Outras Rolagens"), false);
        // Clears the lines left by the ability, which would otherwise be rolled along with the
        // free dice and change the picture's total.
        for (int i = 1; i <= 8; ++i) {
            f->Dados[i].qd->clear();
            f->Dados[i].sd->clear();
        }
        f->Dados[5].qd->setText("2");
        f->Dados[5].sd->setText("3");
        f->Dados[6].qd->setText("1");
        f->Dados[6].sd->setText("-1");
        dados = {4, 5, 2};
        f->BtnSortClick();
        f->TResizeTimer();
        QApplication::processEvents();
        EXPECT_TRUE(f->grab().save(QStringLiteral("%1/outras-tema%2.png").arg(pasta).arg(tema)));
        f->hide();
    }
}

}

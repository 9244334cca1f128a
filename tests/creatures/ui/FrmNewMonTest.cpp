// The creature editor's window offscreen against a real tavro-server: each user reopens
// only his own shared creatures, whose rows come from the shared tables; a catalogue
// creature chosen in the widgets fills them; the save says it is not in this version.
#include "Trace.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Aparencia.h"
#include "BancoMemoria.h"
#include "Campos.h"
#include "ContrasteTela.h"
#include "DerivadosCriatura.h"
#include "FrmNewMon.h"
#include "PaginaLeitura.h"
#include "Sessao.h"
#include "Temas.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace test;

namespace {

const char *const kCatalogoNewMon = R"(
insert into item (ID, ITEM, CLASSIFICACAO, CATEGORIA, TAMANHO, QTDD, DANO) values
  (459,'Mordida','Ataque Natural','Leve','Natural','1','d6'), (10,'Espada Longa','Arma','Uma Mão','Médio','1','d8');
insert into talento (ID, TALENTO) values (1,'Ataque Poderoso'), (2,'Prontidão');
insert into pericias (ID, PERICIA) values (5,'Ouvir');
insert into monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, BIPEDE, ORGANIZACAO, FORCA, ND)
  values (1,'Lobo','Animal','Médio','d8',2,'Q','Matilha (7-16)',13,1);
insert into monstro_atq (ID, ORD, ID_MON, QTD, ID_ARM, BASE, QTD_DADO, DADO) values (50, 1, 1, 1, 459, '1', '1', 'd6');
insert into monstro_tal (ID, ID_MON, ID_TAL, TIPO) values (70, 1, 2, NULL);
insert into tipo (ID, NOME, DV, FORT, REF, VON, ND_DV) values
  (2, 'Animal', 'd8', 12, 12, 6, 3), (3, 'Besta Mágica', 'd10', 12, 12, 6, 3);
insert into modelo (ID, MODELO, TIPO, CA_MATURAL, ND) values (7, 'Bestial', '<Variável>', 2, 2);
)";

class FrmNewMonTest : public WorldSuite<FrmNewMonTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        {
            QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
            ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
            BancoMemoria b(pasta.filePath(QStringLiteral("dd.dll")));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(schema.readAll())));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(kCatalogoNewMon)));
        }
        Uteis::RecriaModulo();
        dialogo = NovoDialogo();
        EditorCriatura::VizinhosEditorCriatura() = {};
        auto &db = world->server;
        db.sql("DELETE FROM comum.monstro");
        db.sql("DELETE FROM comum.monstro_atq");
        db.sql("DELETE FROM comum.monstro_tal");
        const std::string m = world->s(world->mestre), j = world->s(world->jog1);
        db.sql("INSERT INTO comum.monstro (ID, MONSTRO, TIPO, TAMANHO, DV, QTD_DV, BIPEDE, ID_FON, PAGINA) VALUES "
               "(10001, 'Lobo da Mestra', 'Animal', 'Grande', 'd8', 6, 'Q', 99, '" + m + "'), "
               "(10002, 'Urso do Jogador', 'Animal', 'Grande', 'd8', 6, 'Q', 99, '" + j + "'), "
               "(10003, 'Copiado', 'Animal', 'Grande', 'd8', 6, 'Q', 1, '" + m + "')");
        db.sql("INSERT INTO comum.monstro_atq (ID, ORD, ID_MON, QTD, ID_ARM, BASE, QTD_DADO, DADO, USA_BBA) VALUES "
               "(20001, 1, 10001, 1, 459, '1', '2', 'd6', NULL), (20002, 2, 10001, 1, 10, '2', '1', 'd8', '1')");
        db.sql("INSERT INTO comum.monstro_tal (ID, ID_MON, ID_TAL, TIPO) VALUES (20003, 10001, 1, 'Bônus')");
    }
    void TearDown() override
    {
        NovoMonstroUi::Destruir();
        EditorCriatura::VizinhosEditorCriatura() = {};
        DesfazFormServidor(dialogo);
    }
    static TFrmNewMon &Abre()
    {
        NovoMonstroUi::Abrir();
        EXPECT_TRUE(FrmNewMon && FrmNewMon->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([] { return Sessao().FormReady; }, 5000)) << "the choice lists were not filled";
        return *FrmNewMon;
    }
    static QStringList Itens(QComboBox *c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    static QStringList Coluna(QTableWidget *g, int c)
    {
        QStringList r;
        for (int l = 1; l < g->rowCount(); ++l)
            r << g->item(l, c)->text();
        return r;
    }
    static void Escolhe(QComboBox *c, const QString &texto)
    {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
        emit c->activated(i);
    }
};

TEST_F(FrmNewMonTest, EachUserReopensOnlyHisOwnSharedCreaturesFromTheSharedTables)
{
    TFrmNewMon &f = Abre();
    EXPECT_EQ(Itens(f.CmbReabrir), QStringList({"Lobo da Mestra"}));
    EXPECT_EQ(Itens(f.CmbBasear), QStringList({"Lobo"}));
    Escolhe(f.CmbReabrir, QStringLiteral("Lobo da Mestra"));
    EXPECT_EQ(f.Campo(QStringLiteral("EdtMONSTRO"))->text(), "Lobo da Mestra");
    EXPECT_EQ(f.Editor().idEditado, "10001");
    EXPECT_EQ(f.Lista(QStringLiteral("CmbTAMANHO"))->currentText(), "Grande");
    EXPECT_EQ(f.Campo(QStringLiteral("EdQTD_DV"))->text(), "6");
    EXPECT_TRUE(f.RbQ->isChecked());
    EXPECT_EQ(Coluna(f.GridAtaques, 0), QStringList({"20001", "20002"}));
    EXPECT_EQ(Coluna(f.GridAtaques, 3), QStringList({"Mordida", "Espada Longa"}));
    EXPECT_EQ(Coluna(f.GridAtaques, 5), QStringList({"Primário", "Base de Ataque"}));
    EXPECT_EQ(Coluna(f.GridTAL, 2), QStringList({"Ataque Poderoso"}));
    // The id columns stay in the list, hidden.
    EXPECT_TRUE(f.GridAtaques->isColumnHidden(0));
    EXPECT_TRUE(f.GridAtaques->isColumnHidden(1));

    // The player, signed in on his own copy, sees his own creature alone.
    f.hide();
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    TFrmNewMon &g = Abre();
    EXPECT_EQ(Itens(g.CmbReabrir), QStringList({"Urso do Jogador"}));
    // Shown again, the form starts from empty lists and a new creature.
    EXPECT_EQ(g.GridAtaques->rowCount(), 1);
    EXPECT_EQ(g.Editor().idEditado, "0");
}

TEST_F(FrmNewMonTest, ACatalogueCreatureChosenFillsTheWidgetsAndTheSaveSaysItIsNotHereYet)
{
    TFrmNewMon &f = Abre();
    f.Campo(QStringLiteral("EdtMONSTRO"))->setText(QStringLiteral("x"));
    Escolhe(f.CmbBasear, QStringLiteral("Lobo"));
    EXPECT_EQ(f.Campo(QStringLiteral("EdtMONSTRO"))->text(), "");
    EXPECT_EQ(f.Lista(QStringLiteral("CmbTIPO"))->currentText(), "Animal");
    EXPECT_EQ(f.Lista(QStringLiteral("CmbORGANIZACAO"))->currentText(), "Matilha");
    EXPECT_EQ(f.Campo(QStringLiteral("EdtFORCA"))->text(), "13");
    EXPECT_EQ(Coluna(f.GridAtaques, 3), QStringList({"Mordida"}));
    EXPECT_EQ(Coluna(f.GridTAL, 2), QStringList({"Prontidão"}));
    // Row 0 holds the titles in the theme's colour.
    EXPECT_EQ(f.GridAtaques->item(0, 3)->text(), "ATAQUE");
    EXPECT_TRUE(f.GridAtaques->item(0, 3)->background().color().isValid());

    // The user adds a bite through the widgets: rows 1 and 2 of a fresh list.
    Escolhe(f.CmbReabrir, QStringLiteral("Lobo da Mestra"));
    Escolhe(f.Lista(QStringLiteral("CmbATAQUE")), QStringLiteral("Mordida"));
    EXPECT_EQ(f.Lista(QStringLiteral("CmbBase"))->currentText(), "Secundário");
    f.BtnAddATQ->click();
    EXPECT_EQ(Coluna(f.GridAtaques, 3), QStringList({"Mordida", "Espada Longa", "Mordida"}));

    // A picture link typed: the preview asks only for a web address.
    QLineEdit *img = f.Campo(QStringLiteral("EdtIMAGEM"));
    img->setFocus();
    QTest::keyClicks(img, QStringLiteral("javascript:alert(1)"));
    EXPECT_TRUE(f.Editor().imagensPagina.isEmpty());
    EXPECT_TRUE(f.WBImagem->toPlainText().contains(QStringLiteral("Busque uma imagem")));

    // Numeric fields refuse letters as they are typed.
    QLineEdit *dv = f.Campo(QStringLiteral("EdQTD_DV"));
    dv->clear();
    dv->setFocus();
    QTest::keyClicks(dv, QStringLiteral("1a2"));
    EXPECT_EQ(dv->text(), "12");
    EXPECT_EQ(f.Editor().Texto(QStringLiteral("EdQTD_DV")), "12");
    // The enhancement takes the masterwork mark typed in any case, as the attack list writes it.
    Escolhe(f.Lista(QStringLiteral("CmbATAQUE")), QStringLiteral("Espada Longa"));
    QLineEdit *mag = f.Campo(QStringLiteral("EdtMAGICO"));
    mag->setFocus();
    QTest::keyClicks(mag, QStringLiteral("op"));
    EXPECT_EQ(mag->text(), "OP");
    EXPECT_TRUE(Campos::Motivo(mag).isEmpty());
    f.BtnAddATQ->click();
    EXPECT_EQ(f.GridAtaques->item(f.GridAtaques->rowCount() - 1, 9)->text(), "OP");

    // Built alone, without the save the start-up sets: nothing on screen, the log names it.
    f.BtnSalvar->click();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: O salvamento de criaturas")));
}

// Through the bound controls and the handlers the start-up binds: a type, hit dice, a size and a
// template fill what follows from them and the challenge; a load leaves the stored one.
TEST_F(FrmNewMonTest, TypeSizeAndTemplateChosenInTheWindowFillTheFieldsAndTheChallenge)
{
    // As NovoMonstroUi::Ligar() binds it, without pointing the bestiary's other hooks here.
    EditorCriatura::VizinhosEditorCriatura().Derivados = EditorCriatura::Derivados;
    TFrmNewMon &f = Abre();
    auto texto = [&](const char *nome) {
        const QString n = QString::fromUtf8(nome);
        return f.Lista(n) ? f.Lista(n)->currentText() : f.Campo(n)->text();
    };
    Escolhe(f.Lista(QStringLiteral("CmbTIPO")), QStringLiteral("Animal"));
    EXPECT_EQ(texto("CmbDV"), "d8");
    EXPECT_EQ(texto("CmbFORTITUDE") + texto("CmbREFLEXOS") + texto("CmbVONTADE"), "BomBomRuim");
    EXPECT_EQ(texto("EdtND"), "0");
    QLineEdit *dv = f.Campo(QStringLiteral("EdQTD_DV"));
    dv->clear();
    dv->setFocus();
    QTest::keyClicks(dv, QStringLiteral("6"));
    EXPECT_EQ(texto("EdtPROG1_DE"), "7");
    EXPECT_EQ(f.Lista(QStringLiteral("CmbPROG1_A"))->itemText(0), "7");
    EXPECT_EQ(f.Lista(QStringLiteral("CmbPROG1_A"))->count(), 101);
    EXPECT_EQ(texto("EdtND"), "2");
    Escolhe(f.Lista(QStringLiteral("CmbTAMANHO")), QStringLiteral("Colossal+"));
    EXPECT_EQ(texto("CmbESPACO"), "12");
    EXPECT_EQ(texto("CmbALCANCE"), "9");
    EXPECT_EQ(f.LbProg1->text(), "Colossal+");
    EXPECT_EQ(f.LbProg2->text(), "Colossal+");
    EXPECT_EQ(texto("EdtND"), "6");
    Escolhe(f.Lista(QStringLiteral("CmbPROG1_A")), QStringLiteral("8"));
    EXPECT_EQ(texto("EdtPROG2_DE"), "9");
    EXPECT_EQ(f.Lista(QStringLiteral("CmbPROG2_A"))->itemText(0), "10");
    Escolhe(f.Lista(QStringLiteral("CmbMODELO")), QStringLiteral("Bestial"));
    EXPECT_EQ(texto("CmbTIPO"), "Besta Mágica");
    EXPECT_EQ(texto("CmbDV"), "d10");
    EXPECT_EQ(texto("EdtCA_MATURAL"), "2");
    EXPECT_EQ(texto("EdtND"), "8");  // 2 for the hit dice, 4 for the size, 2 for the template

    Escolhe(f.CmbBasear, QStringLiteral("Lobo"));
    EXPECT_EQ(texto("CmbTIPO"), "Animal");
    EXPECT_EQ(texto("CmbMODELO"), "");
    EXPECT_EQ(texto("EdQTD_DV"), "2");
    EXPECT_EQ(texto("EdtPROG1_DE"), "");
    EXPECT_EQ(f.Lista(QStringLiteral("CmbPROG1_A"))->itemText(0), "3");
    EXPECT_EQ(f.LbProg1->text(), "Médio");
    EXPECT_EQ(f.LbProg2->text(), "Grande");
    EXPECT_EQ(texto("CmbVONTADE"), "Ruim");
    EXPECT_EQ(texto("EdtND"), "1");
}

// Both themes: every label and button keeps to the palette and reads, with a shared
// creature and its lists loaded.
TEST_F(FrmNewMonTest, EachThemeKeepsToItsPaletteWithALoadedCreature)
{
    Aparencia::DefinirAreaUtil(QRect(0, 0, 1366, 768));
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        SCOPED_TRACE(Temas::Nome(tema).toStdString());
        Sessao().vTema = tema;
        TFrmNewMon &f = Abre();
        Escolhe(f.CmbReabrir, QStringLiteral("Lobo da Mestra"));
        const QImage imagem = f.grab().toImage();
        const QStringList falhas = ContrasteTela::Falhas(&f, imagem, Temas::Paleta(tema));
        EXPECT_TRUE(falhas.isEmpty()) << falhas.join(QStringLiteral("\n")).toStdString();
        const QColor titulo = tema == Temas::Medieval ? QColor(0xDA, 0xD6, 0xCC) : QColor(0xD9, 0x9C, 0x6F);
        EXPECT_EQ(f.GridTAL->item(0, 2)->background().color(), titulo);
        f.hide();
    }
    Aparencia::DefinirAreaUtil(QRect());
}

// A tool, not a test: pictures of the editor with a loaded creature in both themes
// (TAVRO_CAPTURAS=<folder>). With TAVRO_CAPTURA_ESPERA=<seconds> the form stays open that
// long on a real display, to be tried by hand.
TEST_F(FrmNewMonTest, DISABLED_Captura)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    for (int tema : {Temas::Medieval, Temas::Outline}) {
        Sessao().vTema = tema;
        TFrmNewMon &f = Abre();
        Escolhe(f.CmbReabrir, QStringLiteral("Lobo da Mestra"));
        f.resize(1366, 740);
        QTest::qWait(300);
        EXPECT_TRUE(f.grab().save(pasta + QStringLiteral("/editor-%1.png").arg(Temas::Nome(tema))));
        const int espera = qEnvironmentVariableIntValue("TAVRO_CAPTURA_ESPERA");
        if (espera > 0)
            QTest::qWait(espera * 1000);
        f.hide();
    }
}

}

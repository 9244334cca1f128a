/*
 * Runs the loaders, savers and their guards against the fake server, then the facade store with
 * canned answers, and last the settings file on a real disk. A loader fills a store from a row,
 * MemIniOp edits the store, and a saver sends the difference, or the whole document when the store
 * does not come from that row. Campaign documents take their row from Sessao().vID_CMP, so it is
 * set before they are loaded or saved; sheets and places get their id as an argument. Failures
 * show up as a false return, a line in ErrorBuffer and, for refused combat and tabletop saves, an
 * alert.
 */
#include "FakeDocs.h"

#include <QJsonDocument>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace Uteis;

namespace {
const QString CAMP = QStringLiteral("campanha");
const QString P = QStringLiteral("personagem");
const QString LOC = QStringLiteral("local");

// A combat document long enough for the tracker's guard.
QString combate()
{
    // Leaves out the Seguranca marker, which is what gets this text refused when the tracker saves
    // it. The ten lines run from "INI_01=Combatente número 01|15|" to INI_10 and alone pass 300
    // characters.
    QString t = QStringLiteral("[Geral]\r\nRodada=3\r\n\r\n[Aliados]\r\n");
    for (int i = 1; i <= 10; ++i)
        t += QStringLiteral("INI_%1=Combatente número %1|15|\r\n").arg(i, 2, 10, QChar('0'));
    return t + QStringLiteral("\r\n");
}
}

using Loaders = StoresFixture;

TEST_F(Loaders, LoadEachDocumentIntoItsStore)
{
    Sessao().vID_CMP = "12";
    fake->poe(CAMP, 12, "INICIATIVAS", "[Geral]\r\nRodada=2\r\n");
    fake->poe(CAMP, 12, "MESTRE", "[Notas]\r\nA=1\r\n");
    fake->poe(P, 40, "FICHA", "[Persona]\r\nNome=Bruna\r\n");
    fake->poe(LOC, 7, "CONFIG", "[Cidade]\r\nNome=Vila\r\n");

    EXPECT_TRUE(LerINI());
    EXPECT_TRUE(LerMST());
    EXPECT_TRUE(LerPer("40"));
    // The second argument chooses the store: "Cidade" fills Doc::Cidade and must leave Doc::Mundo
    // empty, as checked below.
    EXPECT_TRUE(LerLocal("7", "Cidade"));
    EXPECT_EQ(MemIniOp(Doc::Ini, "L", "Geral", "Rodada"), "2");
    EXPECT_EQ(MemIniOp(Doc::Mst, "L", "Notas", "A"), "1");
    EXPECT_EQ(MemIniOp(Doc::Ficha, "L", "Persona", "Nome"), "Bruna");
    EXPECT_EQ(MemIniOp(Doc::Cidade, "L", "Cidade", "Nome"), "Vila");
    EXPECT_TRUE(Store(Doc::Mundo).doc.isEmpty());
    EXPECT_FALSE(Sessao().vPerNovo);
    // Still names the last loader, so the MemIniOp calls in between do not change it.
    EXPECT_EQ(ProcAtual(), "Uteis.LerLocal");
}

TEST_F(Loaders, IdGuards)
{
    Store(Doc::Ini).doc.setValue("Geral", "Rodada", "9");
    // Empty, zero and non-numeric ids are refused before the server is asked, which the read count
    // of 0 confirms.
    for (const char *id : {"", "0", "abc"}) {
        Sessao().vID_CMP = id;
        EXPECT_FALSE(LerINI()) << id;
        EXPECT_FALSE(LerPer(id)) << id;
    }
    EXPECT_EQ(MemIniOp(Doc::Ini, "L", "Geral", "Rodada"), "9") << "the store is left as it was";
    EXPECT_EQ(fake->leituras, 0);
    EXPECT_FALSE(LerLocal("7", "Planeta")) << "an unknown kind touches no store";
    EXPECT_EQ(fake->leituras, 0);
}

TEST_F(Loaders, MissingRowEmptiesStoreAndMarksNewCharacterInsideACampaign)
{
    // Data of an earlier character, which must not show through when the next row does not exist.
    Store(Doc::Ficha).doc.setValue("Persona", "Nome", "Anterior");
    // A missing row is no error: the load succeeds with an empty store. vPerNovo is raised only
    // when a campaign id is set as well, as the second half shows.
    EXPECT_TRUE(LerPer("99"));
    EXPECT_TRUE(Store(Doc::Ficha).doc.isEmpty());
    EXPECT_FALSE(Sessao().vPerNovo) << "outside a campaign";

    Sessao().vID_CMP = "5";
    EXPECT_TRUE(LerPer("99"));
    EXPECT_TRUE(Sessao().vPerNovo);
}

TEST_F(Loaders, FailedLoadEmptiesStoreAndSaverRefusesIt)
{
    Sessao().vID_CMP = "12";
    fake->poe(CAMP, 12, "INICIATIVAS", "[Geral]\r\nRodada=1\r\n");
    Store(Doc::Ini).doc.setText(combate()); // the previous campaign's combat
    fake->falhaLer = true;
    EXPECT_FALSE(LerINI());
    // Keeping the old text would let the previous campaign's combat be saved over this one.
    EXPECT_TRUE(Store(Doc::Ini).doc.isEmpty());
    EXPECT_EQ(Store(Doc::Ini).estado(), IniStore::Estado::NaoCarregado);
    EXPECT_EQ(ErrorBuffer(), "Uteis.LerINI - LerINI: conexão perdida");

    fake->falhaLer = false;
    // Writing a key does not turn a failed load into a good one. Without the refusal, a nearly
    // empty document could go out for a row that was never read.
    MemIniOp(Doc::Ini, "G", "Geral", "Rodada", "2");
    EXPECT_FALSE(GravaINI());
    EXPECT_EQ(fake->col(CAMP, 12, "INICIATIVAS"), "[Geral]\r\nRodada=1\r\n") << "nothing written";
    EXPECT_EQ(fake->gravacoes, 0);
    EXPECT_TRUE(ErrorBuffer().endsWith("Uteis.GravaINI - GravaINI: o documento não foi carregado; nada foi gravado"));

    EXPECT_TRUE(LerINI()) << "the next good load makes the store saveable again";
    MemIniOp(Doc::Ini, "G", "Geral", "Rodada", "2");
    EXPECT_TRUE(GravaINI());
}

// Log entries are separated by a bare carriage return, and each holds the routine, a label and the
// error text. The label can differ in case from the routine's name, as in LerPer and LerPER.
TEST_F(Loaders, ErrorLabelsOfEachLoader)
{
    Sessao().vID_CMP = "3";
    fake->falhaLer = true;
    LerMST();
    LerPer("4");
    LerLocal("5", "Mundo");
    LerVTT();
    EXPECT_EQ(ErrorBuffer(), QStringLiteral("Uteis.LerMST - LerMST: conexão perdida\r"
                                            "Uteis.LerPer - LerPER: conexão perdida\r"
                                            "Uteis.LerLocal - LerLocal: conexão perdida\r"
                                            "Uteis.LerVTT - LerVTT: conexão perdida"));
    // A failed tabletop load does not count as a campaign without scenes, so the store stays
    // marked as not loaded.
    EXPECT_EQ(Store(Doc::Vtt).estado(), IniStore::Estado::NaoCarregado);
}

TEST_F(Loaders, VttWithoutScenesStartsFromTheShippedTemplateAndSavesItAll)
{
    const QString modelo = ModeloVTT();
    ASSERT_TRUE(modelo.contains("[Cena3]"));
    // Another master's campaign 1 is never read.
    fake->poe(CAMP, 1, "VTT", "[Geral]\r\nCena=Cena2\r\n\r\n[Cena2]\r\nlink=/alheia.png\r\n\r\n");
    // A column holding only blanks counts as having no scenes, so the template is loaded in its
    // place.
    fake->poe(CAMP, 8, "VTT", "  \r\n");
    int lidas = 0;
    // The hook runs on writes too, so the count is checked before GravaVTT is called.
    fake->antesDeLer = [&] { ++lidas; };
    Sessao().vID_CMP = "8";
    EXPECT_TRUE(LerVTT());
    EXPECT_EQ(lidas, 1) << "one read: the campaign's own row";
    EXPECT_EQ(Store(Doc::Vtt).doc.text(), modelo);
    EXPECT_EQ(CenaVTT(), "Cena1");
    EXPECT_EQ(MemIniOp(Doc::Vtt, "L", "Cena2", "Grade"), "70");
    EXPECT_TRUE(MemIniOp(Doc::Vtt, "L", "Cena1", "link").isEmpty());

    MemIniOp(Doc::Vtt, "G", "Geral", "Seguranca", "Marcador de Segurança");
    EXPECT_TRUE(GravaVTT());
    IniDocument salvo;
    salvo.setText(fake->col(CAMP, 8, "VTT"));
    // The row held only blanks. If the template counted as already saved, just the marker would
    // reach the server and the scenes would be missing from the row.
    EXPECT_EQ(salvo.keys("Cena3"), Store(Doc::Vtt).doc.keys("Cena3")) << "the first save writes the template whole";
    EXPECT_EQ(salvo.value("Geral", "Seguranca"), "Marcador de Segurança");
    EXPECT_TRUE(fake->col(CAMP, 1, "VTT").contains("alheia"));
}

TEST_F(Loaders, ResetOfAnEmptyVttReplacesTheDocumentWhole)
{
    // FogCena2 stands for leftovers of the old board that must not outlive the reset.
    fake->poe(CAMP, 8, "VTT", "[Geral]\r\nCena=Cena2\r\n\r\n[FogCena2]\r\nQTD=0\r\n\r\n");
    Sessao().vID_CMP = "8";
    ASSERT_TRUE(LerVTT());
    ReiniciaVTT();
    EXPECT_EQ(CenaVTT(), "Cena1");
    EXPECT_EQ(MemIniOp(Doc::Vtt, "L", "Geral", "Seguranca"), "Marcador de Segurança");
    ASSERT_TRUE(GravaVTT());
    ASSERT_EQ(fake->enviadas.size(), 1);
    ASSERT_EQ(fake->enviadas[0].size(), 1);
    // The fake replays this single S on the row's old text, and the checks after it show that
    // FogCena2 is gone.
    EXPECT_EQ(fake->enviadas[0][0].op, "S") << "one operation replaces the whole document";
    EXPECT_FALSE(fake->col(CAMP, 8, "VTT").contains("FogCena2"));
    EXPECT_TRUE(fake->col(CAMP, 8, "VTT").startsWith(ModeloVTT().left(20)));
}

using Savers = StoresFixture;

TEST_F(Savers, SaveWritesTheStoreAndReportsFailures)
{
    Sessao().vID_CMP = "12";
    fake->poe(CAMP, 12, "MESTRE", "");
    LerMST();
    // The apostrophes must reach the row exactly as typed.
    MemIniOp(Doc::Mst, "G", "Notas", "Texto", "O 'rei' caiu");
    EXPECT_TRUE(GravaMST());
    EXPECT_EQ(fake->col(CAMP, 12, "MESTRE"), QStringLiteral("[Notas]\r\nTexto=O 'rei' caiu\r\n\r\n"));

    // From here on the store and the row differ: both failing saves must leave the row at the
    // first text and the store at "outro".
    MemIniOp(Doc::Mst, "G", "Notas", "Texto", "outro");
    fake->falhaGravar = true;
    EXPECT_FALSE(GravaMST());
    EXPECT_TRUE(ErrorBuffer().endsWith("Uteis.GravaMST - GravaMST: tempo esgotado"));
    fake->falhaGravar = false;
    fake->naoGrava = true;
    EXPECT_FALSE(GravaMST());
    fake->naoGrava = false;
    EXPECT_EQ(fake->col(CAMP, 12, "MESTRE"), QStringLiteral("[Notas]\r\nTexto=O 'rei' caiu\r\n\r\n"));
    EXPECT_EQ(MemIniOp(Doc::Mst, "L", "Notas", "Texto"), "outro") << "the store keeps the change to try again";

    // The fake throws for the missing row, and the saver turns that into false and a log entry
    // instead of letting it out.
    EXPECT_FALSE(GravaFicha("77")) << "no such row";
    EXPECT_TRUE(ErrorBuffer().endsWith("Uteis.GravaFicha - GravaFicha: registro 77 não encontrado"));
    for (const char *id : {"", "0", "x1"}) {
        Sessao().vID_CMP = id;
        EXPECT_FALSE(GravaConf()) << id;
    }
    EXPECT_FALSE(GravaLocal("7", "Planeta"));
}

TEST_F(Savers, TwoCopiesKeepEachOthersChanges)
{
    // Copy A and copy B load the same campaign config; each changes its own key.
    Sessao().vID_CMP = "12";
    // Serves as the common base of the merge: Nome changes here, while Ultima and the XPs section
    // change in the row.
    const QString inicial = QStringLiteral("[Config]\r\nNome=Terra Antiga\r\nUltima=01/04/2026\r\n--=--\r\n\r\n");
    fake->poe(CAMP, 12, "CONFIGS", inicial);
    LerConf();
    MemIniOp(Doc::Conf, "G", "Config", "Nome", "Terra Nova");

    // Copy B saved meanwhile: a new last-session date and an XP entry.
    fake->poe(CAMP, 12, "CONFIGS",
              "[Config]\r\nNome=Terra Antiga\r\nUltima=10/04/2026\r\n--=--\r\n\r\n[XPs]\r\n40=1000<I>00/00/0000|\r\n\r\n");
    // Only the change of Nome is laid over the row as it is now, so the date 10/04/2026 and the XP
    // entry survive beside it.
    EXPECT_TRUE(GravaConf());
    const QString esperado = QStringLiteral("[Config]\r\nNome=Terra Nova\r\nUltima=10/04/2026\r\n--=--\r\n\r\n"
                                            "[XPs]\r\n40=1000<I>00/00/0000|\r\n\r\n");
    EXPECT_EQ(fake->col(CAMP, 12, "CONFIGS"), esperado);
    EXPECT_EQ(Store(Doc::Conf).doc.text(), esperado) << "the store now holds what was saved";

    // Saved again with no new change here: copy B's later edit survives.
    fake->poe(CAMP, 12, "CONFIGS", QString(esperado).replace("10/04/2026", "11/04/2026"));
    // After the first save the store and its base hold the merged text, so Nome no longer counts
    // as a change and nothing here overrides the 11/04/2026 date.
    EXPECT_TRUE(GravaConf());
    EXPECT_TRUE(fake->col(CAMP, 12, "CONFIGS").contains("Ultima=11/04/2026"));
    EXPECT_TRUE(fake->col(CAMP, 12, "CONFIGS").contains("Nome=Terra Nova"));
}

TEST_F(Savers, ClearedStoreIsSavedWholeIntoANewRow)
{
    // A new campaign: the store was cleared, keys written, then the row inserted.
    LimpaCamp();
    MemIniOp(Doc::Conf, "G", "Config", "Nome", "Nova");
    fake->poe(CAMP, 30, "CONFIGS", "");
    Sessao().vID_CMP = "30";
    // A cleared store may be saved into the campaign's row, unlike one whose load failed.
    EXPECT_TRUE(GravaConf());
    EXPECT_EQ(fake->col(CAMP, 30, "CONFIGS"), QStringLiteral("[Config]\r\nNome=Nova\r\n\r\n"));
}

TEST_F(Savers, StoreFromAnotherRowReplacesTheDocumentWhole)
{
    // A sheet built afresh is written as it is: nothing of the row's old sheet comes back.
    fake->poe(P, 5, "FICHA", "[Ficha]\r\nNome=Ana\r\n\r\n");
    fake->poe(P, 7, "FICHA", "[Ficha]\r\nNome=Velho\r\nTalentos=10,15\r\n\r\n[Itens]\r\n727=1\r\n\r\n");
    LerPer("5");
    // Clearing also drops the tie to row 5, so the sheet built next is not compared with Ana's.
    LimpaPer();
    MemIniOp(Doc::Ficha, "G", "Ficha", "Nome", "Novo");
    EXPECT_TRUE(GravaFicha("7"));
    // Talentos and Itens of the old sheet are gone; a merge with row 7 would have kept them.
    EXPECT_EQ(fake->col(P, 7, "FICHA"), QStringLiteral("[Ficha]\r\nNome=Novo\r\n\r\n"));

    // Loaded from one row and saved into another: the same.
    LerPer("5");
    // Nothing was edited since row 5 was loaded, so sending only changes would leave row 7 as it
    // was. The differing row id is what makes the whole document go out.
    EXPECT_TRUE(GravaFicha("7"));
    EXPECT_EQ(fake->col(P, 7, "FICHA"), QStringLiteral("[Ficha]\r\nNome=Ana\r\n\r\n"));
}

TEST_F(Savers, AnotherCharactersSheetUsesItsOwnStore)
{
    fake->poe(P, 5, "FICHA", "[Ficha]\r\nNome=Ana\r\n\r\n");
    fake->poe(P, 9, "FICHA", "[Niveis]\r\nNEP=3\r\n\r\n");
    ASSERT_TRUE(LerPer("5"));
    IniStore outro;
    // The overload that takes a store fills only that one and leaves the shared Doc::Ficha alone.
    ASSERT_TRUE(LerPer(outro, "9"));
    MemIniOp(outro, "G", "Niveis", "NEP", "4");
    EXPECT_TRUE(GravaFicha(outro, "9"));
    EXPECT_EQ(fake->col(P, 9, "FICHA"), QStringLiteral("[Niveis]\r\nNEP=4\r\n\r\n"));
    EXPECT_EQ(MemIniOp(Doc::Ficha, "L", "Ficha", "Nome"), "Ana") << "the open sheet is untouched";
    EXPECT_FALSE(Sessao().vPerNovo);
    // The id check also holds for a private store.
    EXPECT_FALSE(LerPer(outro, "x"));
}

TEST_F(Savers, APrivateCombatCopySavesOnlyIntoItsOwnCampaign)
{
    fake->poe(CAMP, 12, "INICIATIVAS", "[Iniciativas]\r\nRodada=2\r\n\r\n");
    fake->poe(CAMP, 13, "INICIATIVAS", "[Iniciativas]\r\nRodada=9\r\n\r\n");
    Sessao().vID_CMP = "12";
    IniStore copia;
    // The copy remembers campaign 12 as its origin, and the refusal further down rests on that.
    ASSERT_TRUE(LerINI(copia));
    MemIniOp(copia, "G", "Criaturas", "Criaturas", "1");
    // Another copy changed the combat meanwhile; the tracker's marker is not asked for.
    fake->poe(CAMP, 12, "INICIATIVAS", "[Iniciativas]\r\nRodada=3\r\n\r\n");
    // With the shared store, this form name turns the marker check on; a private copy is saved
    // without it.
    Sessao().CallingFormName = "FrmINI";
    EXPECT_TRUE(GravaINI(copia));
    // Rodada=3 comes from the row and the Criaturas section from the copy, so neither side loses
    // its change.
    EXPECT_EQ(fake->col(CAMP, 12, "INICIATIVAS"), QStringLiteral("[Iniciativas]\r\nRodada=3\r\n\r\n[Criaturas]\r\nCriaturas=1\r\n\r\n"));

    // Loaded for one campaign, never saved whole into another; nor a copy never loaded.
    Sessao().vID_CMP = "13";
    MemIniOp(copia, "G", "Criaturas", "Criaturas", "2");
    // Sheets may replace another row's document whole, but a private combat copy is refused,
    // because it would wipe out the other campaign's fight.
    EXPECT_FALSE(GravaINI(copia));
    IniStore nova;
    MemIniOp(nova, "G", "Criaturas", "Criaturas", "1");
    EXPECT_FALSE(GravaINI(nova));
    EXPECT_EQ(fake->col(CAMP, 13, "INICIATIVAS"), QStringLiteral("[Iniciativas]\r\nRodada=9\r\n\r\n"));
}

TEST_F(Savers, CombatTrackerGuardRefusesOnlyAnEmptiedStore)
{
    Sessao().vID_CMP = "12";
    fake->poe(CAMP, 12, "INICIATIVAS", "");
    IniStore &ini = Store(Doc::Ini);
    // Set directly and not through a load, so the store has neither a tie to row 12 nor the
    // marker.
    ini.doc.setText(combate());
    // Counts QString characters, not UTF-8 bytes; the log message checked below uses the same
    // count.
    const int tamanho = ini.doc.text().size();
    ASSERT_GE(tamanho, 200);

    Sessao().CallingFormName = "FrmINI";
    EXPECT_FALSE(GravaINI()) << "a long document without the tracker's marker was emptied and refilled under it";
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].startsWith("O combate NÃO foi salvo no servidor")) << alertas[0].toStdString();
    // The reason stays available after the alert, in the same words, until a save succeeds.
    EXPECT_EQ(FalhaGravacao(), alertas[0]);
    for (const QString &dialogo : {alertas[0], FalhaGravacao()})
        EXPECT_FALSE(dialogo.contains("Uteis.") || dialogo.contains("GravaINI") || dialogo.contains("Procedimento"))
            << "the user is not shown the program's routine names: " << dialogo.toStdString();
    EXPECT_TRUE(ErrorBuffer().contains(QStringLiteral("GravaINI: campanha.INICIATIVAS recusado com %1 caracteres").arg(tamanho)))
        << "the log keeps where it happened";
    EXPECT_EQ(fake->gravacoes, 0);
    // A refusal leaves the store's contents alone, so the combat can still be saved later, as
    // happens from the other form.
    EXPECT_EQ(MemIniOp(Doc::Ini, "L", "Geral", "Rodada"), "3");

    Sessao().CallingFormName = "FrmCampanha";
    EXPECT_TRUE(GravaINI()) << "from any other form the marker is not asked for";
    EXPECT_TRUE(FalhaGravacao().isEmpty()) << "a save that wrote leaves no reason behind";

    // An emptied combat is short, and is saved all the same.
    Sessao().CallingFormName = "FrmINI";
    // Short, but it carries the marker. The equally short text at the end of the next test lacks
    // it and is refused.
    ini.doc.setText("[Geral]\r\nSeguranca=Marcador de Segurança\r\n\r\n[Iniciativas]\r\nPersonagens=0\r\n");
    ASSERT_LT(ini.doc.text().size(), 200);
    EXPECT_TRUE(GravaINI());
    EXPECT_EQ(fake->col(CAMP, 12, "INICIATIVAS"), ini.doc.text());
}

TEST_F(Savers, TheTrackerSavesTheCombatItLoadedAgainWithoutItsMarker)
{
    // A new campaign's combat has never been saved: the marker the tracker wrote on opening
    // lives only in memory, and the tracker loads the combat again before adding anyone.
    Sessao().vID_CMP = "12";
    fake->poe(CAMP, 12, "INICIATIVAS", "");
    ASSERT_TRUE(LerINI());
    MemIniOp(Doc::Ini, "G", "Geral", "Seguranca", "Marcador de Segurança");
    // Loading again replaces the store with the row's text, still empty, and so drops the marker
    // that was never saved.
    ASSERT_TRUE(LerINI());
    ASSERT_TRUE(MemIniOp(Doc::Ini, "L", "Geral", "Seguranca").isEmpty());
    MemIniOp(Doc::Ini, "G", "Iniciativas", "Personagens", "1");
    MemIniOp(Doc::Ini, "G", "Iniciativas", "INI_01", "Aria|15|");

    Sessao().CallingFormName = "FrmINI";
    // Accepted without the marker because the store was loaded from this same campaign, so its
    // contents are known to continue that row.
    EXPECT_TRUE(GravaINI()) << FalhaGravacao().toStdString();
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_EQ(fake->col(CAMP, 12, "INICIATIVAS"), "[Iniciativas]\r\nPersonagens=1\r\nINI_01=Aria|15|\r\n\r\n");

    // The store emptied under the tracker is still refused, whatever it was loaded from before.
    LimpaCamp();
    // Set again after the clearing so that the refusal comes from the guard and not from a missing
    // campaign id.
    Sessao().vID_CMP = "12";
    Sessao().CallingFormName = "FrmINI";
    MemIniOp(Doc::Ini, "G", "Iniciativas", "Personagens", "0");
    // The store is neither loaded nor marked now; saving it would replace Aria's combat with
    // Personagens=0.
    EXPECT_FALSE(GravaINI());
    EXPECT_EQ(fake->col(CAMP, 12, "INICIATIVAS"), "[Iniciativas]\r\nPersonagens=1\r\nINI_01=Aria|15|\r\n\r\n");
}

TEST_F(Savers, TabletopGuardNeedsTheMarkerOnly)
{
    Sessao().vID_CMP = "12";
    fake->poe(CAMP, 12, "VTT", "");
    ASSERT_TRUE(LerVTT());
    IniStore &vtt = Store(Doc::Vtt);
    // Removes the tie to the loaded row, since the marker is asked for only when the store does
    // not come from it.
    vtt.limpa();
    vtt.doc.setText("[Geral]\r\nCena=Cena1\r\n\r\n[Cena1]\r\nlink=/mapa.png\r\nGrade=70\r\n\r\n");
    EXPECT_FALSE(GravaVTT()) << "no marker";
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].startsWith("O tabuleiro NÃO foi salvo no servidor")) << alertas[0].toStdString();
    EXPECT_TRUE(ErrorBuffer().contains(
        QStringLiteral("GravaVTT: campanha.VTT recusado com %1 caracteres").arg(vtt.doc.text().size())));
    EXPECT_TRUE(fake->col(CAMP, 12, "VTT").isEmpty());

    // The marker must match exactly: these lack the cedilla, start in lower case, or add a blank
    // and a full stop.
    for (const char *quase : {"Marcador de Seguranca", "marcador de Segurança", " Marcador de Segurança."}) {
        vtt.doc.setValue("Geral", "Seguranca", quase);
        EXPECT_FALSE(GravaVTT()) << quase;
    }
    // One alert from the save without a marker and three from the near misses; each refusal warns
    // again.
    EXPECT_EQ(alertas.size(), 4);
    EXPECT_TRUE(fake->col(CAMP, 12, "VTT").isEmpty());

    // A short document with the marker is saved: only what changed travels.
    vtt.doc.setText("[Geral]\r\nCena=Cena1\r\nSeguranca=Marcador de Segurança\r\n\r\n[Cena1]\r\nGrade=70\r\n\r\n");
    ASSERT_LT(vtt.doc.text().size(), 200);
    EXPECT_TRUE(GravaVTT());
    EXPECT_EQ(fake->col(CAMP, 12, "VTT"), vtt.doc.text());
}

TEST_F(Savers, TabletopStoreWhoseLoadFailedSavesNothing)
{
    Sessao().vID_CMP = "12";
    fake->poe(CAMP, 12, "VTT", "[Geral]\r\nCena=Cena1\r\n\r\n");
    fake->falhaLer = true;
    EXPECT_FALSE(LerVTT());
    fake->falhaLer = false;
    // The board stamps the marker after its load, whatever the load gave.
    MemIniOp(Doc::Vtt, "G", "Geral", "Seguranca", "Marcador de Segurança");
    // The marker is present and still not enough, because a failed load outranks it. Otherwise a
    // document holding only the marker could replace the scenes in the row.
    EXPECT_FALSE(GravaVTT());
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains("não foram carregadas")) << alertas[0].toStdString();
    EXPECT_EQ(fake->gravacoes, 0);
    EXPECT_EQ(fake->col(CAMP, 12, "VTT"), "[Geral]\r\nCena=Cena1\r\n\r\n");
}

TEST(FacadeDocumentStore, StatementsAndAnswers)
{
    QStringList selects, chamadas;
    QString resposta;
    QJsonValue respostaMetodo;
    // The first callback answers selects with record text, the second answers method calls with
    // JSON. Both read their answer through a reference, so the test can change it between calls.
    FacadeDocumentStore f(
        [&](const QString &b, const QString &t, const QString &c, const QString &cond, const QString &lim) {
            selects << QStringList{b, t, c, cond, lim}.join('|');
            return resposta;
        },
        [&](const QString &metodo, const QJsonArray &p) -> QJsonValue {
            chamadas << metodo + ':' + QString::fromUtf8(QJsonDocument(p).toJson(QJsonDocument::Compact));
            return respostaMetodo;
        });

    // Four values per change, the id as text; the answer is the document as written.
    respostaMetodo = QStringLiteral("[XPs]\r\n40=10\r\n\r\n");
    // Two changes become one flat array of eight strings, and the unused key and value of E are
    // sent as empty text to keep the groups of four aligned.
    EXPECT_EQ(f.alterarDocumento("CONFIGS", 12, {{"G", "XPs", "40", "10"}, {"E", "Dia", "", ""}}),
              respostaMetodo.toString());
    EXPECT_EQ(chamadas.last(), R"(AlterarDocumento:["CONFIGS","12",["G","XPs","40","10","E","Dia","",""]])");
    respostaMetodo = QJsonValue(true);
    // The answer becomes the new document text, so anything other than a string has to be an error
    // and not an empty document.
    EXPECT_THROW(f.alterarDocumento("CONFIGS", 12, {}), std::runtime_error) << "an answer that is no text";

    // <x> inside the value must not be taken for a column, and ID_MUN is left out of the answer to
    // show that it reads as empty.
    resposta = "<Reg_0001><ID_USU>3</ID_USU><CONFIGS>[Config]\r\nNome=<x></CONFIGS></Reg_0001>     \r";
    const auto row = f.lerLinha("campanha", {"ID_USU", "CONFIGS", "ID_MUN"}, 12);
    ASSERT_TRUE(row);
    // The id 12 is written as 012 in the condition, and the limit of 1 comes last.
    EXPECT_EQ(selects.last(), "campanha|campanha|ID_USU,CONFIGS,ID_MUN|ID = 012|1");
    EXPECT_EQ(row->value("ID_USU"), "3");
    EXPECT_EQ(row->value("CONFIGS"), "[Config]\r\nNome=<x>");
    EXPECT_EQ(row->value("ID_MUN"), "");
    resposta.clear();
    EXPECT_FALSE(f.lerLinha("campanha", {"VTT"}, 12)) << "no rows: no such row";

    // Values are not escaped in record text: a combatant named after the column's closing
    // tag must not cut the document short (a save would then write the cut text back).
    const QString combate = QStringLiteral("[Aliados]\r\nINI_01=</INICIATIVAS></Reg_0001>|15|\r\nINI_02=Orc|9|\r\n");
    // Stopping at the first closing tag would end the text at "INI_01=" and lose Orc, so the value
    // has to run to the last one.
    resposta = "<Reg_0001><INICIATIVAS>" + combate + "</INICIATIVAS></Reg_0001>     \r";
    EXPECT_EQ(f.lerLinha("campanha", {"INICIATIVAS"}, 12)->value("INICIATIVAS"), combate);

    resposta = "<Reg_0001><LIVRO>Livro do Jogador</LIVRO></Reg_0001>     \r"
               "<Reg_0002><LIVRO>Livro dos Monstros</LIVRO></Reg_0002>     \r";
    EXPECT_EQ(f.livros({7, 3}), QStringList({"Livro do Jogador", "Livro dos Monstros"}));
    // No limit is passed for the list of books, which is why the joined text ends with a bar.
    EXPECT_EQ(selects.last(), "dados|fonte|LIVRO|ID in (7,3)|");
}

class ConfigFile : public ::testing::Test {
protected:
    // Deletes the folder and its contents when the test ends.
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        Sessao() = TSessao{};
        // The folder that IniFileOp works in; the name "Config" is expected to end up as
        // Config.ini inside it, as path() gives.
        Sessao().vPasta = dir.path() + QDir::separator();
    }
    QString path() const { return dir.filePath("Config.ini"); }
};

TEST_F(ConfigFile, ReadWriteDeleteOnDisk)
{
    EXPECT_EQ(IniFileOp("Config", "L", "Login", "AutoTemp", "Sim"), "Sim") << "missing file reads as empty";
    // Deleting from a missing file must not create one, which the next check confirms.
    EXPECT_EQ(IniFileOp("Config", "D", "Login", "Nome"), "");
    EXPECT_FALSE(QFile::exists(path())) << "only a write creates the file";

    IniFileOp("Config", "G", "Login", "AutoTemp", "Não");
    IniFileOp("Config", "g", "Per", "STS", "");
    // Blanks in a section name become underscores on disk, as they do in the in-memory stores.
    IniFileOp("Config", "G", "Pergunta Feita", "Resposta", "Não");
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("[Login]\r\nAutoTemp=Não\r\n\r\n[Per]\r\nSTS=\r\n\r\n"
                                                             "[Pergunta_Feita]\r\nResposta=Não\r\n\r\n"));
    // The same QFile is opened again below, and open() fails on one that is still open.
    f.close();
    EXPECT_EQ(IniFileOp("Config", "l", "login", "autotemp", "Sim"), "Não");
    EXPECT_EQ(IniFileOp("Config", "L", "Login", "Nome", "Sim"), "Sim");

    IniFileOp("Config", "D", "Login", "AutoTemp");
    // D leaves the emptied [Login] heading in place, while E removes the section with its heading.
    IniFileOp("Config", "E", "Pergunta Feita", "");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()), QStringLiteral("[Login]\r\n\r\n[Per]\r\nSTS=\r\n\r\n"));
}

TEST_F(ConfigFile, OnlyItsUserMayReadIt)
{
    IniFileOp("Config", "G", "Login", "Senha", "embaralhada");
    struct stat st{};
    ASSERT_EQ(::stat(path().toLocal8Bit().constData(), &st), 0);
    // The mask drops the file type bits, leaving the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(st.st_mode & 0777, 0600);

    // Loosens the file to 0604; writing a different key must bring it back to 0600.
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    IniFileOp("Config", "G", "Login", "Tema", "Medieval");
    ASSERT_EQ(::stat(path().toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600) << "a looser file is tightened on the next write";
}

TEST_F(ConfigFile, WriteFailureReachesTheCaller)
{
    Sessao().vPasta = dir.filePath("nao/existe/");
    // A failed write throws, while a read from the same missing folder just gives the default, as
    // the next line shows.
    EXPECT_THROW(IniFileOp("Config", "G", "Login", "Tema", "Outline"), std::runtime_error);
    EXPECT_EQ(IniFileOp("Config", "L", "Login", "Tema", "x"), "x");
    EXPECT_THROW(IniFileOp("../Config", "G", "Login", "Tema", "Outline"), std::runtime_error);
}

// Root reads any file through its right to override permissions. The check sets that
// right aside on this thread (a no-op for anyone else), so the file is unreadable for root
// too while the folder stays writable: only the refusal keeps the file.
class ConfigFileSemLerTudo {
public:
    ConfigFileSemLerTudo()
    {
        // The current rights are kept first, since the destructor needs them to put things back.
        if (!Caps(SYS_capget, m_antes)) {
            ADD_FAILURE() << "could not read this thread's capabilities";
            return;
        }
        // Version 3 of the interface splits the rights over two 32-bit entries. Both bits cleared
        // below lie in the first; the second is passed on unchanged.
        __user_cap_data_struct sem[2] = {m_antes[0], m_antes[1]};
        // Clears only the effective set. The permitted set keeps both rights, and that is what
        // allows Volta to raise them again.
        sem[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
        if (!Caps(SYS_capset, sem))
            ADD_FAILURE() << "could not set aside the right to read any file";
        else
            m_trocado = true;
    }
    // Covers a test that returns early on a failed ASSERT, so that the thread does not carry the
    // reduced rights into the next test.
    ~ConfigFileSemLerTudo() { Volta(); }
    // Can be called more than once: after a successful restore the flag is down and nothing
    // happens, and after a failed one the destructor tries again.
    void Volta()
    {
        if (m_trocado && Caps(SYS_capset, m_antes))
            m_trocado = false;
    }

private:
    static bool Caps(long chamada, __user_cap_data_struct *dados)
    {
        // Process id 0 means the calling thread, so other threads keep their rights.
        __user_cap_header_struct cabecalho{_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(chamada, &cabecalho, dados) == 0;
    }
    __user_cap_data_struct m_antes[2] = {};
    bool m_trocado = false;
};

TEST_F(ConfigFile, UnreadableFileIsNotOverwritten)
{
    IniFileOp("Config", "G", "Login", "Nome", "guardado");
    // The owner may write but not read, so a plain overwrite would succeed if the code did not
    // refuse it.
    QFile::setPermissions(path(), QFileDevice::WriteOwner);
    ConfigFileSemLerTudo semLerTudo;
    {
        // Proves that the setup works before the real checks; the inner scope ends the probe's
        // life early.
        QFile probe(path());
        ASSERT_FALSE(probe.open(QIODevice::ReadOnly)) << "the file must be unreadable for the check";
    }
    EXPECT_EQ(IniFileOp("Config", "L", "Login", "Nome", "padrao"), "padrao");
    // Changing one key needs the rest of the file. Treating the unreadable file as empty would
    // leave only Tema and lose Nome.
    EXPECT_THROW(IniFileOp("Config", "G", "Login", "Tema", "Outline"), std::runtime_error);
    // Rights and permissions both go back before the last read, which shows that Nome survived the
    // refused write.
    semLerTudo.Volta();
    QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    EXPECT_EQ(IniFileOp("Config", "L", "Login", "Nome"), "guardado");
}

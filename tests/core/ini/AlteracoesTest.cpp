/*
 * Checks the list of operations an IniStore reports for saving, and what a stored row holds after
 * two stores loaded from it have both saved. The table test edits a store, compares alteracoes()
 * with the expected list, then replays that list on the base text, which must give the same
 * document. The fixture tests put a row in the fake, load it with LerPer, edit it through MemIniOp
 * or the list calls, and save with GravaFicha. Loading comes before editing, because changes are
 * counted from the loaded text.
 */
#include "FakeDocs.h"

using namespace Uteis;

namespace {

using Ops = QList<IniOperacao>;

// Fields go in the order operation, section, key, value. Those an operation does not use stay
// empty, so whole operations can be compared with ==.
IniOperacao G(const char *s, const char *k, const char *v) { return {"G", s, k, v}; }
IniOperacao D(const char *s, const char *k) { return {"D", s, k, ""}; }
IniOperacao E(const char *s) { return {"E", s, "", ""}; }
IniOperacao LI(const char *s, const char *k, const char *v) { return {"LI", s, k, v}; }
IniOperacao LR(const char *s, const char *k, const char *v) { return {"LR", s, k, v}; }

void PrintTo(const IniOperacao &o, std::ostream *os)
{
    *os << (o.op + ' ' + o.secao + '/' + o.chave + '=' + o.valor).toStdString();
}

}

// What a store sends on save is what its MemIniOp calls did, compacted without changing
// the document they give.
TEST(Alteracoes, RecordedAndCompacted)
{
    const QString base = "[Persona]\r\nNome=Ana\r\nIdade=20\r\n\r\n[Talentos]\r\nTal01=<ID>12</ID>\r\n\r\n";
    struct Caso {
        const char *nome;
        std::function<void(IniStore &)> passos;
        Ops esperado;
    } casos[] = {
        {"one key written three times", [](IniStore &s) {
             // Operation, section and key match without regard to case, so the three writes fold
             // into one that carries the last value.
             MemIniOp(s, "G", "Persona", "Nome", "B");
             MemIniOp(s, "g", "persona", "nome", "C");
             MemIniOp(s, "G", "Persona", "Nome", "D");
         }, {G("Persona", "Nome", "D")}},
        {"order of different keys kept", [](IniStore &s) {
             // Idade keeps the place of its first write, ahead of XP, but takes the value 22 from
             // the third call.
             MemIniOp(s, "G", "Persona", "Idade", "21");
             MemIniOp(s, "G", "Niveis", "XP", "10");
             MemIniOp(s, "G", "Persona", "Idade", "22");
         }, {G("Persona", "Idade", "22"), G("Niveis", "XP", "10")}},
        {"deleted then written again", [](IniStore &s) {
             // The delete has to stay. Without it a replay would change Nome where it stands,
             // before Idade, while the store's document has it written anew at the end of the
             // section.
             MemIniOp(s, "D", "Persona", "Nome");
             MemIniOp(s, "G", "Persona", "Nome", "Bia");
         }, {D("Persona", "Nome"), G("Persona", "Nome", "Bia")}},
        {"written then deleted", [](IniStore &s) {
             // The pending write is dropped and the two deletes become one. The delete itself is
             // still needed, as the base text has the key.
             MemIniOp(s, "G", "Persona", "Nome", "Bia");
             MemIniOp(s, "D", "Persona", "Nome");
             MemIniOp(s, "D", "Persona", "Nome");
         }, {D("Persona", "Nome")}},
        {"erase drops what it undoes", [](IniStore &s) {
             // The erase makes the earlier Tal02 write pointless, so that goes. The Tal01 write
             // must stay behind the erase, or the replay would wipe it.
             MemIniOp(s, "G", "Talentos", "Tal02", "x");
             MemIniOp(s, "G", "Persona", "Idade", "30");
             MemIniOp(s, "E", "Talentos", "");
             MemIniOp(s, "G", "Talentos", "Tal01", "y");
         }, {G("Persona", "Idade", "30"), E("Talentos"), G("Talentos", "Tal01", "y")}},
        {"blanks become underscores", [](IniStore &s) { MemIniOp(s, "G", "Lobo Cinza", "Nome Real", "Uivo"); },
         {G("Lobo_Cinza", "Nome_Real", "Uivo")}},
        {"a direct write is sent as the keys it changed", [](IniStore &s) {
             // The two calls on s.doc bypass the recorded operations. The list still shows their
             // effect, after the recorded write, with the erase ahead of the Idade write although
             // it was called later.
             MemIniOp(s, "G", "Persona", "Nome", "B");
             s.doc.setValue("Persona", "Idade", "40");
             s.doc.eraseSection("Talentos");
         }, {G("Persona", "Nome", "B"), E("Talentos"), G("Persona", "Idade", "40")}},
        {"list items are sent one by one, a delete after them still sent", [](IniStore &s) {
             // Adding and then removing Cmp_5_12 does not cancel out: the stored list may have
             // gained that item from another copy, and only a sent LR takes it out there.
             s.insereLista("Aliados", "Aliados", "Cmp_5_12");
             s.insereLista("Aliados", "Aliados", "Ani_2_12");
             s.removeLista("Aliados", "Aliados", "Cmp_5_12");
             s.apaga("Aliados", "Aliados");
         }, {LI("Aliados", "Aliados", "Cmp_5_12"), LI("Aliados", "Aliados", "Ani_2_12"), LR("Aliados", "Aliados", "Cmp_5_12"),
             D("Aliados", "Aliados")}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        IniStore s;
        s.carrega("personagem", "FICHA", 5, base);
        c.passos(s);
        EXPECT_EQ(s.alteracoes(), c.esperado);
        IniDocument replay;
        replay.setText(base);
        // The list was already read once above, so the replay also relies on alteracoes() leaving
        // it in place.
        for (const IniOperacao &o : s.alteracoes())
            replay.apply(o);
        EXPECT_EQ(replay.text(), s.doc.text()) << "the changes give the store's document";
    }
}

using DuasCopias = StoresFixture;

// Copy A and copy B hold one sheet; each saves its own changes, deleted keys and erased
// sections among them, and neither loses the other's.
TEST_F(DuasCopias, BothChangesSurvive)
{
    fake->poe("personagem", 7,
              "FICHA", "[Persona]\r\nNome=Ana\r\nIdade=20\r\n--=--\r\n\r\n[Talentos]\r\nTal01=a\r\nTal02=b\r\n\r\n"
                       "[Dia]\r\nTAL_5=2\r\n\r\n");
    // Both copies are loaded before either saves, so each one holds a text that lacks the other's
    // edits.
    IniStore a, b;
    ASSERT_TRUE(LerPer(a, "7"));
    ASSERT_TRUE(LerPer(b, "7"));

    MemIniOp(a, "E", "Talentos", "");
    MemIniOp(a, "G", "Talentos", "Tal01", "c");
    // Deleting and rewriting "--" keeps the separator as the last key of its section.
    MemIniOp(a, "D", "Persona", "--");
    MemIniOp(a, "G", "Persona", "--", "--");
    MemIniOp(b, "G", "Persona", "Idade", "21");
    MemIniOp(b, "E", "Dia", "");
    MemIniOp(b, "D", "Persona", "Nome");

    ASSERT_TRUE(GravaFicha(b, "7"));
    // Copy a still holds Nome, Idade=20 and [Dia], yet none of them may return to the row: its
    // operations are applied to what b has already stored.
    ASSERT_TRUE(GravaFicha(a, "7"));
    const QString esperado = "[Persona]\r\nIdade=21\r\n--=--\r\n\r\n[Talentos]\r\nTal01=c\r\n\r\n";
    EXPECT_EQ(fake->col("personagem", 7, "FICHA"), esperado);
    EXPECT_EQ(a.doc.text(), esperado) << "the saved text becomes the store's";
    EXPECT_TRUE(a.alteracoes().isEmpty());

    // Saved again with nothing new: b's next change is the only one sent.
    MemIniOp(b, "G", "Persona", "Sexo", "4");
    // b has not read the row since a saved and still knows the old Tal01. Sending Sexo alone is
    // what leaves a's Tal01=c untouched.
    ASSERT_TRUE(GravaFicha(b, "7"));
    EXPECT_EQ(fake->enviadas.last(), Ops{G("Persona", "Sexo", "4")});
    EXPECT_TRUE(fake->col("personagem", 7, "FICHA").contains("Tal01=c"));
}

// Two copies each add an item to one list and one takes another out: the list ends with
// both additions, sorted, and without the removed item.
TEST_F(DuasCopias, ListItemsOfBothSurvive)
{
    fake->poe("personagem", 7, "FICHA", "[Aliados]\r\nAliados=Ani_1_3,Fam_9_4\r\n\r\n");
    IniStore a, b;
    ASSERT_TRUE(LerPer(a, "7"));
    ASSERT_TRUE(LerPer(b, "7"));
    a.insereLista("Aliados", "Aliados", "Cmp_5_12");
    b.insereLista("Aliados", "Aliados", "Ani_2_12");
    b.removeLista("Aliados", "Aliados", "Fam_9_4");
    // Removing an item the list does not hold must change nothing and must not make the save fail.
    b.removeLista("Aliados", "Aliados", "Ausente_1_1");
    ASSERT_TRUE(GravaFicha(a, "7"));
    ASSERT_TRUE(GravaFicha(b, "7"));
    // From Ani_1_3,Fam_9_4, a's save adds Cmp_5_12, then b's adds Ani_2_12 and takes out Fam_9_4.
    // The new item lands in sorted place, not at the end.
    EXPECT_EQ(fake->col("personagem", 7, "FICHA"), "[Aliados]\r\nAliados=Ani_1_3,Ani_2_12,Cmp_5_12\r\n\r\n");
    // A list op on a missing key: an insert creates it, a removal leaves the document alone.
    IniDocument d;
    d.apply(LR("Aliados", "Aliados", "x"));
    EXPECT_TRUE(d.isEmpty());
    d.apply(LI("Aliados", "Aliados", "x"));
    EXPECT_EQ(d.value("Aliados", "Aliados"), "x");
}

TEST_F(DuasCopias, FailedSaveKeepsTheChangesForTheNextTry)
{
    fake->poe("personagem", 7, "FICHA", "[Persona]\r\nNome=Ana\r\n\r\n");
    IniStore a;
    ASSERT_TRUE(LerPer(a, "7"));
    MemIniOp(a, "G", "Persona", "Nome", "Bia");
    fake->falhaGravar = true;
    EXPECT_FALSE(GravaFicha(a, "7"));
    EXPECT_TRUE(ErrorBuffer().endsWith("GravaFicha: tempo esgotado"));
    fake->falhaGravar = false;
    // Nothing is edited between the two tries, so Bia reaches the row only if the failed save left
    // the pending change in the store.
    EXPECT_TRUE(GravaFicha(a, "7"));
    EXPECT_EQ(fake->col("personagem", 7, "FICHA"), "[Persona]\r\nNome=Bia\r\n\r\n");
}


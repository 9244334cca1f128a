// Non-player characters of the campaign and troops member by member.
#include "ElencoBase.h"

#include "PrintQt.h"

using namespace elenco_base;

namespace {

// Troops are written into the combat document by tropa and non-player characters into pdm, then
// listed through the roster. Rows are found by ID, because removals and sorts move them.
class ElencoPDMTest : public ElencoBase {
protected:
    // Writes troop m as its own section: the troop record, the creature it was built from and one
    // TRP entry per member. Members differ in initiative (k - 2) and hit points (10 + k), so a
    // mixed-up row shows; the first is level 3, the others level 1.
    static void tropa(int m, int qtd)
    {
        // The section name is also the start of the member IDs in the grid: member 3 of troop 1 is
        // Tropa_1_3.
        const QString s = QStringLiteral("Tropa_%1").arg(m);
        ini(s, QStringLiteral("Tropa"), QStringLiteral("<NOME>Guarda</NOME><QTD>%1</QTD><ATQ>Espada +3</ATQ>").arg(qtd));
        ini(s, QStringLiteral("Monstro"),
            QStringLiteral("<ID>20</ID><MOD>2</MOD><CRIA>Goblin</CRIA><CLA>Guerreiro</CLA><NV>1</NV><ND>2</ND>"
                           "<TEN>leal/mau</TEN>"));
        for (int k = 1; k <= qtd; ++k)
            ini(s, QStringLiteral("TRP_%1").arg(k),
                QStringLiteral("<NOME>Grom %1</NOME><INI>%2</INI><PV>%3</PV><CA>16 T:11 S:15</CA><NV>%4</NV>"
                               "<FOR>13</FOR><DES>12</DES><BBA>+3</BBA><FRT>4</FRT><REF>1</REF><VON>0</VON>")
                    .arg(k)
                    .arg(k - 2)
                    .arg(10 + k)
                    .arg(k == 1 ? 3 : 1));
    }
    int linhaDe(const QString &id) const
    {
        for (int r = 1; r <= grade.Combatentes(); ++r)
            if (cel(C::ID, r) == id)
                return r;
        // Combatants start at row 1, so 0 can stand for an ID that is not in the grid.
        return 0;
    }
};

// PV 20 is the current value, and the class list in RESUMO supplies the class column. Guerreiro is
// found as class 9 and Xamã is not found, which gives [9:3][0:2].
const QString kBarao = QStringLiteral("<Reg_0001><ID>31</ID><NOME>Barão</NOME><RESUMO>NEP: 5 - Humano - Guerreiro 3 - "
                                      "Xamã 2</RESUMO><PV>20</PV></Reg_0001>");
// PV 28 is the maximum, shown with the record's 20 as 20/28. MM holds the creature and template
// ids, 20 and 000002.
const QString kBaraoResumo = QStringLiteral("<INI>-1</INI><PV>28</PV><CA>18 T:10 S:18</CA><ATQ>Espada +6 (1d8+2););"
                                            "</ATQ><FOR>15</FOR><BBA>+3</BBA><TEN>leal/mau</TEN><FRT>5</FRT>"
                                            "<REF>0</REF><VON>2</VON><MM>20,000002</MM>");

}

TEST_F(ElencoPDMTest, ATroopListedAgainAddsOnlyItsMissingMembers)
{
    tropa(1, 10);
    EstadoCombate().contador = 3;
    const QStringList r = roster(QStringLiteral("20"), QStringLiteral("Tropa_1"), QStringLiteral("Tropa"));
    elenco.AddTROPA(r);
    // The second listing finds the ten member IDs already there and adds no row or token, but it
    // still runs the finish step, hence two target lists.
    elenco.AddTROPA(r);
    ASSERT_EQ(grade.Combatentes(), 10);
    EXPECT_EQ(quadro.tokens.Tamanho(), 10) << "a token per member row";
    EXPECT_EQ(listas, 2) << "one target list per listing";
    const QStringList l = grade.Linha(1);
    // The first member is of level 3 in a troop built at level 1 of the fixture's fighter
    // (half progression): its stored +3 is one more, 4.
    const QStringList esperado = {
        "", "Grom 1_Goblin_3", "-1", "11/11", "PDM_03", "", "TRP", "Tropa_1_1", "Guerreiro(NV: 3)(ND: 4)", "11",
        "16 T:11 S:15", "-1", "Inimigo", "Espada +3", "", "13", "12", "", "", "", "", "", "4", "20", "2", "1", "0", "0",
        "0", "30,71", "9", "0", "", "leal/mau", "4", "1", "0", "S"};
    // Compares the leading columns listed above. The challenge rating of the first member is the
    // troop's 2 plus the levels it has beyond the troop's: 2 + (3 - 1) = 4.
    for (int c = 0; c < esperado.size(); ++c)
        EXPECT_EQ(l[c], esperado[c]) << "column " << c;
    EXPECT_TRUE(l[C::QrMonstro].contains(QStringLiteral("<MONSTRO>Goblin</MONSTRO>")));
    EXPECT_EQ(cel(C::INI, 2), QStringLiteral("+0"));
    EXPECT_EQ(cel(C::NV, 2), QStringLiteral("Guerreiro(NV: 1)(ND: 2)"));

    // Two members fall; listing the troop again brings back exactly those two.
    grade.Remove(linhaDe(QStringLiteral("Tropa_1_3")));
    // The row is looked up again because the first removal shifted the rows below it.
    grade.Remove(linhaDe(QStringLiteral("Tropa_1_7")));
    elenco.AddTROPA(r);
    ASSERT_EQ(grade.Combatentes(), 10);
    // A returning member keeps its ID but takes a new number: the counter began at 3, ten members
    // took 3 to 12, and these two get 13 and 14.
    EXPECT_EQ(cel(C::Nome, linhaDe(QStringLiteral("Tropa_1_3"))), QStringLiteral("Grom 3_Goblin_13"));
    EXPECT_EQ(cel(C::Desconhecido, linhaDe(QStringLiteral("Tropa_1_7"))), QStringLiteral("PDM_14"));
    // Ten tokens from the first listing and two for the returning members; removing a grid row
    // does not remove its token.
    EXPECT_EQ(quadro.tokens.Tamanho(), 12);

    // A troop without its record or members: one row of what there is.
    ini(QStringLiteral("Tropa_2"), QStringLiteral("Monstro"), QStringLiteral("<ID>20</ID><CRIA>Goblin</CRIA>"));
    // With only the creature known, the row is still added and the missing values stay blank
    // inside their usual punctuation.
    elenco.AddTROPA(roster(QStringLiteral("20"), QStringLiteral("Tropa_2"), QStringLiteral("Tropa")));
    ASSERT_EQ(grade.Combatentes(), 11);
    EXPECT_EQ(cel(C::Nome, 11), QStringLiteral("_Goblin_15"));
    EXPECT_EQ(cel(C::PV, 11), QStringLiteral("/"));
    EXPECT_EQ(cel(C::NV, 11), QStringLiteral("(NV: )(ND: 0)"));
}

// The troop keeps the base attack of its creature at the class level it was built with; each
// member attacks with its class's base attack at its own level: a fighter troop built at
// level 1 (+1) has its level 3 members at +3, a half-progression troop built at level 2 (+1)
// its level 5 members at +2, and a class the rules database lacks keeps what was stored.
TEST_F(ElencoPDMTest, ATroopMemberHasTheBaseAttackOfItsOwnLevel)
{
    // Gives the fighter, class 9, a base attack equal to its level for this case, in place of the
    // half progression used above.
    banco.ExecDD(QStringLiteral("update classe set BBA = 20 where ID = 9"));
    struct Caso {
        const char *classe;
        int nivelTropa, baseTropa, nivelMembro;
        const char *base;
    };
    // The result is the stored value, less the class's base at the troop's level, plus its base at
    // the member's. The third fighter row is 5 - 4 + 2 = 3 and the Mago is 1 - 1 + 2 = 2. Bardo is
    // not in the database, so its 1 stays.
    const Caso casos[] = {
        {"Guerreiro", 1, 1, 3, "3"},
        {"Guerreiro", 1, 1, 1, "1"},
        {"Guerreiro", 4, 5, 2, "3"},  // a racial die's +1 stays
        {"Mago", 2, 1, 5, "2"},
        {"Bardo", 1, 1, 3, "1"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(c.nivelMembro));
        // The member ID is the same in each case; left in the grid, it would count as already
        // listed and the new values would not be read.
        grade.Limpa();
        ini(QStringLiteral("Tropa_5"), QStringLiteral("Tropa"), QStringLiteral("<NOME>Patrulha</NOME><QTD>1</QTD>"));
        // The second placeholder occurs twice, so the troop's level fills both NV and ND.
        ini(QStringLiteral("Tropa_5"), QStringLiteral("Monstro"),
            QStringLiteral("<ID>7</ID><CRIA>Orc</CRIA><CLA>%1</CLA><NV>%2</NV><ND>%2</ND>")
                .arg(QLatin1String(c.classe))
                .arg(c.nivelTropa));
        ini(QStringLiteral("Tropa_5"), QStringLiteral("TRP_1"),
            QStringLiteral("<NOME>Urg</NOME><PV>9</PV><NV>%1</NV><FOR>16</FOR><BBA>%2</BBA>").arg(c.nivelMembro).arg(c.baseTropa));
        elenco.AddTROPA(roster(QStringLiteral("7"), QStringLiteral("Tropa_5"), QStringLiteral("Tropa")));
        ASSERT_EQ(grade.Combatentes(), 1);
        EXPECT_EQ(cel(C::BBA, 1), QLatin1String(c.base));
    }
}

TEST_F(ElencoPDMTest, ATroopJoiningARunningCombatRollsAndSortsOnce)
{
    tropa(1, 4);
    emCurso = true;
    elenco.AddTROPA(roster(QStringLiteral("20"), QStringLiteral("Tropa_1"), QStringLiteral("Tropa")));
    ASSERT_EQ(grade.Combatentes(), 4);
    for (int r = 1; r <= 4; ++r) {
        // The sort mixes the members, so k is read back from the ID: field 2 of Tropa_1_4 is 4,
        // whose modifier is 4 - 2 = 2.
        const int k = cel(C::ID, r).section(QLatin1Char('_'), 2).toInt();
        EXPECT_TRUE(rolada(cel(C::INI, r), k - 2)) << cel(C::INI, r).toStdString();
        if (r > 1) {
            EXPECT_GE(cel(C::INI, r - 1).toInt(), cel(C::INI, r).toInt());
        }
    }
    EXPECT_EQ(listas, 1);
}

TEST_F(ElencoPDMTest, ANonPlayerCharacterKeepsItsRowLabelAndSide)
{
    // Keyed by campaign and character, so the same id under another campaign would not be found.
    pdm[QStringLiteral("12:31")] = kBarao;
    ini(QStringLiteral("PDJ"), QStringLiteral("PDJ_31"), kBaraoResumo);
    EstadoCombate().contador = 3;
    const QStringList r = roster(QStringLiteral("31"), QStringLiteral("0"), QStringLiteral("PDM"));
    elenco.AddPDM(r);
    ASSERT_EQ(grade.Combatentes(), 1);
    const QStringList antes = grade.Linha(1);
    const QStringList esperado = {
        "", "Barão_3", "-1", "20/28", "PDM_03", "", "PDM", "31", "NEP: 5 - Humano - Guerreiro 3 - Xamã 2", "28",
        "18 T:10 S:18", "-1", "Inimigo", "Espada +6 (1d8+2);", "", "15", "", "", "", "", "", "", "+3", "20", "000002",
        "1", "0", "0", "0", "30,71,72", "[9:3][0:2]", "0", "", "leal/mau", "5", "0", "2", "S", "", "0", ""};
    for (int c = 0; c < esperado.size(); ++c)
        EXPECT_EQ(antes[c], esperado[c]) << "column " << c;
    EXPECT_TRUE(antes[C::QrModelo].contains(QStringLiteral("Celestial")));
    EXPECT_EQ(quadro.tokens.Tamanho(), 1);
    EXPECT_EQ(listas, 1);
    EXPECT_EQ(EstadoCombate().contador, 4);

    // The master switches it to the players' side; a row moves it down; the combat starts.
    ini(QStringLiteral("PDM"), QStringLiteral("31"), QStringLiteral("Aliado"));
    // A player's row with the same ID 31. The second listing must match on type as well as ID, or
    // it would overwrite this row.
    QStringList outro(C::Total);
    outro[C::TP] = QStringLiteral("PDJ");
    outro[C::ID] = QStringLiteral("31");
    grade.Acrescenta(outro);
    // Row 0 is the grid's heading row and stays first; swapping the other two puts the character
    // in row 2.
    grade.Repoe({grade.Linha(0), grade.Linha(2), grade.Linha(1)});
    emCurso = true;
    elenco.AddPDM(r);
    ASSERT_EQ(grade.Combatentes(), 2);
    // The character is expected in row 2 whatever it rolls, so listing it again must not sort the
    // grid.
    ASSERT_EQ(cel(C::ID, 2), QStringLiteral("31"));
    EXPECT_EQ(cel(C::TP, 1), QStringLiteral("PDJ")) << "a player character with the same id is another row";
    EXPECT_EQ(cel(C::Aliados, 2), QStringLiteral("Aliado"));
    EXPECT_EQ(cel(C::Nome, 2), QStringLiteral("Barão_3"));
    EXPECT_EQ(cel(C::Desconhecido, 2), QStringLiteral("PDM_03"));
    EXPECT_EQ(grade.ChaveDono(2), QStringLiteral("PDM_31_3")) << "its effects and token keep their owner";
    // IniRow keeps the 1 given on entry, although the character now stands in row 2.
    EXPECT_EQ(cel(C::IniRow, 2), QStringLiteral("1"));
    EXPECT_EQ(cel(C::IdCla, 2), QStringLiteral("[9:3][0:2]")) << "rebuilt, not appended";
    EXPECT_TRUE(rolada(cel(C::INI, 2), -1)) << "rolled on every listing in a running combat";
    EXPECT_EQ(EstadoCombate().contador, 4);
    EXPECT_EQ(quadro.tokens.Tamanho(), 1);
    EXPECT_EQ(enviados, QStringList({"E PDJ 12 31 |RED|", "E PDJ 12 31 |RED|"}));

    // Not of this campaign (or not a non-player character), or an id that is no number.
    for (const char *id : {"32", "31 or 1=1", ""}) {
        elenco.AddPDM(roster(QLatin1String(id), QString(), QStringLiteral("PDM")));
        EXPECT_EQ(grade.Combatentes(), 2) << id;
    }
    // A refused id also sends no message; the two counted are from the accepted listings.
    EXPECT_EQ(enviados.size(), 2);
}

// A feat whose effects stack counts once per taking and any other feat once; a template's
// feat counts only when the creature lacks it. A prepared creature's chosen rows and a
// non-player character's catalogue rows alike.
TEST_F(ElencoPDMTest, AStackingFeatCountsOncePerTaking)
{
    // Rows with ID_MON 0 belong to template 3 and rows with ID_MOD 0 to creature 60. The creature
    // has 314 and 319 twice each and 63 once; the template brings 314 again and a new 12.
    banco.ExecDD(QStringLiteral(R"(
insert into monstro (ID, MONSTRO, DV) values (60, 'Ettin', 'd8');
insert into modelo (ID, MODELO) values (3, 'Zumbi');
insert into monstro_tal (ID_MON, ID_MOD, ID_TAL) values
  (0, 3, 314), (60, 0, 314), (60, 0, 319), (60, 0, 314), (60, 0, 319), (60, 0, 63), (0, 3, 12);
)"));
    pdm[QStringLiteral("12:40")] =
        QStringLiteral("<Reg_0001><ID>40</ID><NOME>Ettin</NOME><RESUMO>NEP: 6 - Ettin</RESUMO><PV>60</PV></Reg_0001>");
    // MM joins creature 60 to template 3, and through it the feats of both are read.
    ini(QStringLiteral("PDJ"), QStringLiteral("PDJ_40"), QStringLiteral("<PV>60</PV><MM>60,000003</MM>"));
    elenco.AddPDM(roster(QStringLiteral("40"), QString(), QStringLiteral("PDM")));
    ASSERT_EQ(grade.Combatentes(), 1);
    EXPECT_EQ(cel(C::TAL, 1), QStringLiteral("12,63,314,314,319"))
        << "Toughness twice, Weapon Focus once, the zombie's Toughness not again";

    criatura(5, QStringLiteral("<ID>60</ID><CRIA>Ettin</CRIA>"), QStringLiteral("<PV>60</PV>"));
    // The chosen rows replace the catalogue's: 63 and 319 do not appear in the result. 314 stacks
    // and stays three times, while 271, taken twice, is kept once.
    ini(QStringLiteral("Criaturas"), QStringLiteral("TAL_5"),
        QStringLiteral("<TAL_0><ID>314</ID></TAL_0><TAL_1><ID>271</ID></TAL_1><TAL_2><ID>91</ID></TAL_2>"
                       "<TAL_3><ID>314</ID></TAL_3><TAL_4><ID>271</ID></TAL_4><TAL_5><ID>314</ID></TAL_5>"));
    ASSERT_TRUE(elenco.AddCria(roster(QStringLiteral("60"), QStringLiteral("5"), QStringLiteral("Criatura")), false,
                               QString())
                    .erro.isEmpty());
    ASSERT_EQ(grade.Combatentes(), 2);
    EXPECT_EQ(cel(C::TAL, 2), QStringLiteral("91,271,314,314,314"));
}

// An organised creature added to the grid as its whole organisation.
#include "ElencoBase.h"

#include "PrintQt.h"

using namespace elenco_base;

namespace {

// ORG names the organisation to look up in the catalogue text. Other cases here swap the CON 12
// and ORG Bando elements by exact text, so rewording either one would leave their creature
// unchanged without an error.
const QString kOrc = QStringLiteral("<ID>7</ID><CRIA>Orc</CRIA><TIT>Orc</TIT><DV>1</DV><ND>1</ND><ORG>Bando</ORG>"
                                    "<FOR>17</FOR><DES>10</DES><CON>12</CON><INT>-</INT><SAB>0</SAB><CAR>8</CAR>");
// Initiative 1 and armour 15 T:12 S:14 go with Dexterity 10; the Dexterity case expects these
// figures moved by the modifier of the rolled score.
const QString kOrcResumo = QStringLiteral("<INI>1</INI><CA>15 T:12 S:14</CA><ATQ>Machado +4</ATQ><BBA>+1</BBA>"
                                          "<TEN>caótico/mau</TEN><FRT>3</FRT><REF>0</REF><VON>-1</VON>");

// A case prepares a creature under a number, sets its organisation text with org, fixes the die
// and then calls adiciona, which expands the organisation into grid rows.
class ElencoOrgTest : public ElencoBase {
protected:
    // The orc's organisation text in the catalogue.
    void org(const QString &texto)
    {
        // Works on a copy because QString::replace edits in place and the parameter is const.
        QString t = texto;
        // The text goes into an SQL literal, so each single quote is doubled. Only row 7 changes;
        // an organisation text of another creature stays as the catalogue has it.
        banco.ExecDD(QStringLiteral("update monstro set ORG = '") + t.replace(QLatin1Char('\''), QStringLiteral("''")) +
                     QStringLiteral("' where ID = 7"));
    }
    // The number n is the one the creature was prepared under. The notice is returned, not
    // checked, because some cases expect one and others expect it empty.
    QString adiciona(int n = 1)
    {
        // The 7 does not choose the creature: the goblin case passes it too, and gets goblins
        // because its prepared record says 20.
        const auto r = elenco.AddCria(roster(QStringLiteral("7"), QString::number(n), QStringLiteral("Criatura")), false,
                                      QString());
        // EXPECT and not ASSERT, since a fatal googletest assertion needs a function that returns
        // void.
        EXPECT_TRUE(r.erro.isEmpty());
        EXPECT_FALSE(r.abreBando);
        return r.aviso;
    }
};

}

// The text holds two organisations and the creature names Bando, so the range must come from 3-5
// and not from Gangue's 2-4.
TEST_F(ElencoOrgTest, TheHeadCountIsRolledInItsRange)
{
    criatura(1, kOrc, kOrcResumo);
    org(QStringLiteral("Gangue (2-4); Bando (3-5)"));
    // Three sizes fit 3-5: a die of 1 gives 3 + 1 - 1 = 3, a die of 2 gives 4, and -1 is expected
    // to reach the top, 5.
    const struct {
        int dado, linhas;
    } casos[] = {{1, 3}, {2, 4}, {-1, 5}};
    for (const auto &c : casos) {
        grade.Limpa();
        // Names and labels take their number from this counter. Without the reset the second case
        // would start at Orc_4 instead of Orc_1.
        EstadoCombate().contador = 1;
        listas = 0;
        elenco.SetDado(Dado(c.dado));
        EXPECT_EQ(adiciona(), QString());
        ASSERT_EQ(grade.Combatentes(), c.linhas) << c.dado;
        for (int r = 1; r <= c.linhas; ++r) {
            EXPECT_EQ(cel(C::Nome, r), QStringLiteral("Orc_%1").arg(r));
            EXPECT_EQ(cel(C::Desconhecido, r), QStringLiteral("PDM_%1").arg(r, 2, 10, QLatin1Char('0')));
            // ID is the number of the prepared creature, the same in all rows of the expansion;
            // what tells the rows apart is the number in name and label.
            EXPECT_EQ(cel(C::TP, r) + cel(C::ID, r) + cel(C::Aliados, r), QStringLiteral("CRI1Inimigo"));
            EXPECT_EQ(cel(C::NV, r), QStringLiteral("Orc(DV:1)(ND: 1)"));
            EXPECT_EQ(cel(C::IniRow, r), QString::number(r));
            EXPECT_TRUE(cel(C::QrMonstro, r).contains(QStringLiteral("<MONSTRO>Orc</MONSTRO>"))) << "head rows";
            EXPECT_EQ(cel(C::RM, r), QStringLiteral("0"));
        }
        // The counter holds the next free number: three rows numbered 1 to 3 leave it at 4.
        EXPECT_EQ(EstadoCombate().contador, c.linhas + 1);
        EXPECT_EQ(listas, 1) << "one target-list rebuild at the end";
    }
    // With the real die the size cannot be predicted, so only the bounds of the range are checked,
    // over twenty expansions.
    elenco.SetDado(Uteis::RollDie);
    for (int i = 0; i < 20; ++i) {
        grade.Limpa();
        adiciona();
        EXPECT_GE(grade.Combatentes(), 3);
        EXPECT_LE(grade.Combatentes(), 5);
    }
    EXPECT_EQ(quadro.tokens.Tamanho(), 0) << "no organisation row gets a token";
}

TEST_F(ElencoOrgTest, AShareOfTheHeadCount)
{
    criatura(1, kOrc, kOrcResumo);
    elenco.SetDado(Dado(1));
    // A share is a fraction of the head count with the remainder dropped: 20 / 10 gives 2, 4 / 10
    // gives 0 and 40 * 3 / 20 gives 6.
    const struct {
        const char *texto;
        int sargentos;
    } casos[] = {{"Bando (20), (/10) Sargento", 2}, {"Bando (4), (/10) Sargento", 0}, {"Bando (40), (3/20) Sargento", 6}};
    for (const auto &c : casos) {
        grade.Limpa();
        org(QLatin1String(c.texto));
        adiciona();
        // Found by name prefix because the counter runs on from case to case, so the number at the
        // end of a name is not fixed.
        EXPECT_EQ(linhas(QStringLiteral("Sargento_Orc_")).size(), c.sargentos) << c.texto;
    }
}

TEST_F(ElencoOrgTest, MembersInheritTheHeadsLevelClassAndCreature)
{
    criatura(1, kOrc, kOrcResumo);
    // Round brackets hold the count, curly ones a class id, square ones a level and angle ones
    // another creature's id. What a member leaves out comes from the head, here class 9 at level
    // 3, but a different creature takes over the level only.
    org(QStringLiteral("Bando (1) {9}[3], (1) Chefe, (1)[5] Capitão, (1)<55>, (1)<55>{9}[2] Montaria, (1)<55>, "
                       "(1)<20>"));
    elenco.SetDado(Dado(1));
    EXPECT_EQ(adiciona(), QString());
    ASSERT_EQ(grade.Combatentes(), 7);
    // Chefe gives neither class nor level and gets Guerreiro(3); Capitão gives level 5 and so
    // gains feats 40 and 41. The plain worg takes level 3 with class 0, while Montaria has its own
    // class and level and joins class feat 30 to the worg's 70.
    const struct {
        int linha;
        QString nome, nv, idMon, idCla, talentos;
    } esperados[] = {
        {1, "Orc_1", "Orc(DV:3)(ND: 3)", "7", "9", "30"},
        {2, "Chefe_Orc_2", "Orc(DV:3)(ND: 1) Guerreiro(3)", "7", "9", "30"},
        {3, "Capitão_Orc_3", "Orc(DV:5)(ND: 1) Guerreiro(5)", "7", "9", "30,40,41"},
        {4, "Worg_4", "Calc55(DV:3)(ND: 3)", "55", "0", "70"},
        {5, "Montaria_Worg_5", "Calc55(DV:2)(ND: 2) Guerreiro(2)", "55", "9", "30,70"},
        {6, "Worg_6", "Calc55(DV:3)(ND: 3)", "55", "0", "70"},
        // A creature that advances by class and names none takes class 16.
        {7, "Goblin_7", "Calc20(DV:3)(ND: 2) Combatente(3)", "20", "16", "50,71"},
    };
    for (const auto &e : esperados) {
        EXPECT_EQ(cel(C::Nome, e.linha), e.nome);
        EXPECT_EQ(cel(C::NV, e.linha), e.nv) << e.linha;
        EXPECT_EQ(cel(C::IdMon, e.linha), e.idMon) << e.linha;
        EXPECT_EQ(cel(C::IdCla, e.linha), e.idCla) << e.linha;
        EXPECT_EQ(cel(C::TAL, e.linha), e.talentos) << e.linha;
        EXPECT_EQ(cel(C::ID, e.linha), QStringLiteral("1"));
        // The head is left out because its row does carry these columns. mid reads four
        // neighbouring columns starting at RM, so the check depends on their order in the grid.
        if (e.linha > 1) {
            EXPECT_EQ(grade.Linha(e.linha).mid(C::RM, 4), QStringList({"", "", "", ""}))
                << "members carry no spell resistance, damage reduction or records";
        }
    }
    EXPECT_EQ(cel(C::ARM, 4), QStringLiteral("Mordida +3")) << "the calculated summary";
    EXPECT_EQ(cel(C::RCA, 4), QStringLiteral("2")) << "the worg's fast healing";
    // One calculator for the expansion, released at its end; the same worg computed once.
    EXPECT_EQ(CalculadoraFalsa::feitas, 1);
    EXPECT_EQ(CalculadoraFalsa::vivas, 0);
    // Four rows are of another creature but only three requests are made: rows 4 and 6 are both
    // creature 55 at level 3 without a class. The orc rows ask for nothing.
    ASSERT_EQ(CalculadoraFalsa::pedidos.size(), 3);
    const auto &p = CalculadoraFalsa::pedidos;
    EXPECT_EQ(QList<int>({int(p[0].criatura), p[0].classe, p[0].nivel, int(p[0].modelo)}), QList<int>({55, 0, 3, 0}));
    EXPECT_EQ(QList<int>({int(p[1].criatura), p[1].classe, p[1].nivel}), QList<int>({55, 9, 2}));
    EXPECT_EQ(QList<int>({int(p[2].criatura), p[2].classe, p[2].nivel}), QList<int>({20, 16, 3}));

    // The counts are static and not reset here, so the second expansion brings the number of
    // calculators made from 1 to 2.
    adiciona();
    EXPECT_EQ(CalculadoraFalsa::feitas, 2) << "a new one for the next expansion";
    EXPECT_EQ(CalculadoraFalsa::vivas, 0);
}

TEST_F(ElencoOrgTest, HitPointsByHitDieLevelAndConstitution)
{
    org(QStringLiteral("Bando (1), (1)[2], (1)[3], (1){9}[2], (1){3}, (1){3}[2]"));
    elenco.SetDado(Dado(1));
    // The first die counts in full, later ones at their average, and the sum is rounded up before
    // Constitution is added per level. A d8 at level 2 is 8 + 4.5, so 13, plus 2 for Constitution
    // 12 makes 15. Constitution 3 gives -4 a level: a d4 at level 2 would be 7 - 8 = -1 and is
    // raised to 2.
    const struct {
        const char *con;
        QStringList pv;
    } casos[] = {
        // d8 at 1, 2, 3; d10 at 2; d4 at 1 and 2.
        {"12", {"9/9", "15/15", "20/20", "18/18", "5/5", "9/9"}},
        {"-", {"8/8", "13/13", "17/17", "16/16", "4/4", "7/7"}},
        // Never below one point per level.
        {"3", {"4/4", "5/5", "5/5", "8/8", "1/1", "2/2"}},
    };
    int n = 1;
    for (const auto &c : casos) {
        grade.Limpa();
        // A fresh copy per case, as replace changes the string it is called on; the rising n
        // stores each variant under its own number.
        QString mon = kOrc;
        criatura(n, mon.replace(QStringLiteral("<CON>12</CON>"), QStringLiteral("<CON>%1</CON>").arg(c.con)), kOrcResumo);
        adiciona(n++);
        QStringList pv;
        for (int r = 1; r <= grade.Combatentes(); ++r) {
            pv << cel(C::PV, r);
            // The part before the slash is the current hit points, and a new row starts at its
            // full total in PVO.
            EXPECT_EQ(cel(C::PV, r).section(QLatin1Char('/'), 0, 0), cel(C::PVO, r));
            EXPECT_EQ(cel(C::CON, r), QLatin1String(c.con));
        }
        EXPECT_EQ(pv, c.pv) << c.con;
    }
}

TEST_F(ElencoOrgTest, TheRolledDexterityMovesInitiativeAndArmourClass)
{
    criatura(1, kOrc, kOrcResumo);
    org(QStringLiteral("Bando (4)"));
    // Each row varies FOR, DES, CON and CAR in turn (INT "-" and SAB 0 roll nothing).
    elenco.SetDado(Dado(1, {2, 4, 2, 2, 2, 1, 2, 2, 2, 5, 2, 2, 3, 3, 3, 3}));
    adiciona();
    ASSERT_EQ(grade.Combatentes(), 4);
    // The second die of each row moves Dexterity by the die less 2: 4 makes 12, 1 makes 9, 5 makes
    // 13 and 3 makes 11. At 12 the modifier is +1, so initiative 1 becomes +2 and 15 T:12 becomes
    // 16 T:13; the S value stays.
    const struct {
        QString des, ini, ca;
    } esperados[] = {
        {"12", "+2", "16 T:13 S:14"},
        {"9", "+0", "14 T:11 S:14"},   // 9 gives -1
        {"13", "+2", "16 T:13 S:14"},  // 13 gives +1
        {"11", "+1", "15 T:12 S:14"},
    };
    for (int r = 1; r <= 4; ++r) {
        const auto &e = esperados[r - 1];
        EXPECT_EQ(cel(C::DES, r), e.des) << r;
        EXPECT_EQ(cel(C::INI, r), e.ini) << r;
        EXPECT_EQ(cel(C::INIs, r), e.ini.mid(e.ini.startsWith(QLatin1Char('+')) ? 1 : 0)) << "the modifier too";
        EXPECT_TRUE(grade.NaoRolada(r)) << "not rolled yet";
        EXPECT_EQ(cel(C::CA, r), e.ca) << r;
    }
    // Row 4 rolled 3 four times, so its scores go up by one: 17 to 18, 10 to 11, 12 to 13 and 8 to
    // 9.
    EXPECT_EQ(grade.Linha(4).mid(C::FOR, 6), QStringList({"18", "11", "13", "-", "0", "9"}))
        << "every score varies but \"-\" and 0";

    // An armour class of another shape is left as it is.
    grade.Limpa();
    // Without the T and S parts the armour text is not adjusted, yet the same roll, Dexterity 12,
    // still raises initiative from 1 to +2.
    criatura(2, kOrc, QStringLiteral("<INI>1</INI><CA>15</CA>"));
    elenco.SetDado(Dado(1, {2, 4}));
    adiciona(2);
    EXPECT_EQ(cel(C::CA, 1), QStringLiteral("15"));
    EXPECT_EQ(cel(C::INI, 1), QStringLiteral("+2"));
}

TEST_F(ElencoOrgTest, ARunningCombatRollsEveryRowAndSortsOnce)
{
    criatura(1, kOrc, kOrcResumo);
    QStringList aria(C::Total);
    aria[C::TP] = QStringLiteral("PDJ");
    aria[C::INI] = QStringLiteral("12");
    emCurso = true;
    // The first text mixes in members of another creature and the second has heads alone; both
    // must end in a single sort.
    for (const char *texto : {"Bando (3-5), (2)<55>", "Bando (3)"}) {
        grade.Limpa();
        grade.Acrescenta(aria);
        listas = 0;
        org(QLatin1String(texto));
        adiciona();
        // The smallest grid comes from the second text: the player's row and three orcs.
        EXPECT_GE(grade.Combatentes(), 4) << texto;
        for (int r = 1; r <= grade.Combatentes(); ++r) {
            // The player's 12 is not a roll and is skipped. Each creature is checked against its
            // own INIs, since a varied Dexterity changes the modifier from row to row.
            if (cel(C::TP, r) == QLatin1String("CRI")) {
                EXPECT_TRUE(rolada(cel(C::INI, r), cel(C::INIs, r).toInt())) << texto << " " << cel(C::INI, r).toStdString();
            }
            if (r > 1) {
                EXPECT_GE(cel(C::INI, r - 1).toInt(), cel(C::INI, r).toInt()) << texto;
            }
        }
        EXPECT_EQ(listas, 1) << texto << ": one sort";
    }
    EXPECT_EQ(quadro.tokens.Tamanho(), 0);
}

TEST_F(ElencoOrgTest, WhatCannotBeBuiltIsSaidAndNothingIsHalfBuilt)
{
    elenco.SetDado(Dado(1));
    // Unreadable levels, an unknown creature or a missing calculator cost only what depends on
    // them, and the rest is added with a notice. A failing calculator or too large a total, 900 +
    // 450 = 1350, adds no row.
    const struct {
        const char *caso;
        QString orgMon, texto;
        bool comCalculadora, falha;
        int linhas;
        const char *aviso;  // "" for none
    } casos[] = {
        {"a name the text does not hold", "Horda", "Bando (3-5), (2) Chefe", true, false, 1, "não consta do catálogo"},
        {"letters as levels", "Bando", "Bando (2)[x], (1)[abc] Chefe", true, false, 3, "Nível"},
        {"no calculator (a cast built alone)", "Bando", "Bando (2), (1) Chefe, (3)<55>", false, false, 3, "não puderam ser calculadas"},
        {"a creature the catalogue lacks", "Bando", "Bando (2), (3)<999>", true, false, 2, "999 não consta"},
        {"the calculator fails", "Bando", "Bando (2), (1) Chefe, (3)<55>", true, true, 0, "não foi incluída"},
        {"too many members", "Bando", "Bando (900), (/2) Chefe", true, false, 0, "1350 membros"},
    };
    int n = 1;
    for (const auto &c : casos) {
        grade.Limpa();
        EstadoCombate().contador = 3;
        QString mon = kOrc;
        criatura(n, mon.replace(QStringLiteral("<ORG>Bando</ORG>"), QStringLiteral("<ORG>%1</ORG>").arg(c.orgMon)),
                 kOrcResumo);
        org(c.texto);
        if (c.comCalculadora)
            FontesElenco().Calculadora = [] { return std::make_unique<CalculadoraFalsa>(); };
        else
            FontesElenco().Calculadora = {};
        // A static flag, so it is set in each case and does not carry over from the one before.
        CalculadoraFalsa::falha = c.falha;
        const QString aviso = adiciona(n++);
        EXPECT_EQ(grade.Combatentes(), c.linhas) << c.caso;
        EXPECT_TRUE(aviso.contains(QString::fromUtf8(c.aviso))) << c.caso << ": " << aviso.toStdString();
        if (c.linhas == 0) {
            // A refused expansion must not use up numbers, or the next combatant would skip some.
            EXPECT_EQ(EstadoCombate().contador, 3) << c.caso;
        }
        EXPECT_EQ(CalculadoraFalsa::vivas, 0) << c.caso;
    }
}

TEST_F(ElencoOrgTest, TheGoblinTribe)
{
    // org is not called here: the tribe's text is the catalogue's own for creature 20.
    criatura(1, QStringLiteral("<ID>20</ID><CRIA>Goblin</CRIA><TIT>Goblin</TIT><DV>1</DV><ND>1</ND><ORG>Tribo</ORG>"
                               "<FOR>11</FOR><DES>13</DES><CON>12</CON><INT>10</INT><SAB>9</SAB><CAR>6</CAR>"),
             QStringLiteral("<INI>1</INI><CA>15 T:12 S:14</CA><ATQ>Maça +2</ATQ><BBA>+1</BBA>"));
    elenco.SetDado(Dado(1));
    EXPECT_EQ(adiciona(), QString());
    const struct {
        const char *prefixo;
        int quantos;
        const char *nv;
    } grupos[] = {
        {"Goblin_", 40, "Goblin(DV:1)(ND: 1)"},
        {"Sargento_Goblin_", 2, "Goblin(DV:3)(ND: 1) Combatente(3)"},
        {"Tenente_Goblin_", 1, "Goblin(DV:4)(ND: 1) Combatente(4)"},
        {"Líder_Goblin_", 1, "Goblin(DV:6)(ND: 1) Combatente(6)"},
        {"Worg_", 10, "Calc55(DV:1)(ND: 1)"},
        {"Lobo Atroz_", 2, "Calc56(DV:1)(ND: 1)"},
    };
    int total = 0;
    for (const auto &g : grupos) {
        // Matching is from the start of the name; otherwise Goblin_ would also count the
        // sergeants, the lieutenant and the leader.
        const QList<int> rs = linhas(QString::fromUtf8(g.prefixo));
        EXPECT_EQ(rs.size(), g.quantos) << g.prefixo;
        for (int r : rs)
            EXPECT_EQ(cel(C::NV, r), QString::fromUtf8(g.nv)) << g.prefixo;
        total += rs.size();
    }
    // The groups add up to 56, so a row outside them would show here.
    EXPECT_EQ(grade.Combatentes(), total);
    EXPECT_EQ(cel(C::Nome, 41), QStringLiteral("Sargento_Goblin_41"));
    EXPECT_EQ(cel(C::PV, 41), QStringLiteral("20/20")) << "d8 at level 3 with Constitution 12";
    EXPECT_EQ(CalculadoraFalsa::feitas, 1);
    // Twelve rows of worgs and dire wolves need just one calculation per kind.
    EXPECT_EQ(CalculadoraFalsa::pedidos.size(), 2);
}

// The party and the defeated enemies read from the tracker grid, and what each character
// earns for them, with the sheets, the server sums and the rules rows faked.
#include "FimCombate.h"

#include "BancoMemoria.h"
#include "GradeIniciativa.h"
#include "IniStore.h"
#include "PrintQt.h"

#include "ArtefatoFaltando.h"
#include <QFile>
#include <QMap>
#include <gtest/gtest.h>

using namespace FimCombate;
namespace C = ColunaGrade;

namespace {

// Filled by position in brace lists, so the field order is part of every table below: name, type,
// id, rating text, side, rules row id, paid mark.
struct Lin {
    QString nome, tp, id, nv, lado, idMon, cnt;
};

// Rebuilds the grid from scratch, so one test can stage several combats in turn. Rows keep the
// order of the list, and the expected lists below rely on that order.
void monta(TGradeIniciativa &g, const QList<Lin> &linhas)
{
    g.Limpa();
    for (const Lin &l : linhas) {
        // Starts with one empty string per grid column, so columns not assigned here read as
        // blank.
        QStringList c(C::Total);
        c[C::Nome] = l.nome;
        c[C::TP] = l.tp;
        c[C::ID] = l.id;
        c[C::NV] = l.nv;
        c[C::Aliados] = l.lado;
        c[C::IdMon] = l.idMon;
        c[C::CNT] = l.cnt;
        // The dead get full hit points too. Only the "Morto - " name prefix sets a defeated row
        // apart from a living one, and that is what the defeated-only listing has to go by.
        c[C::PV] = QStringLiteral("10/10");
        g.Acrescenta(c);
    }
}

// A party of two players and an ally; enemies: three orcs (one alive), a goblin troop
// member, a bandit (non-player character) and an ally on the enemy side.
QList<Lin> combate()
{
    // The last row is an ally type on the enemy side: it belongs in neither list, which is why the
    // tests expect five enemies and three party members out of nine rows.
    return {
        {"Aria", "PDJ", "7", "(NEP:3-)", "Aliado", "", ""},
        {"Bran", "PDJ", "8", "(NEP:4-)", "Aliado", "", ""},
        {"Lobo", "ALI", "Ali_12_7", "", "Aliado", "12", ""},
        {"Morto - Orc 1", "CRI", "1", "Orc (ND:1/2)", "Inimigo", "20", ""},
        {"Morto - Orc 2", "CRI", "2", "Orc (ND:1/2)", "Inimigo", "20", ""},
        {"Orc 3", "CRI", "3", "Orc (ND:1/2)", "Inimigo", "20", ""},
        {"Morto - Goblin", "TRP", "Tropa_4_1", "Tropa (ND:2)", "Inimigo", "30", ""},
        {"Morto - Bandido", "PDM", "PDM_01", "Bandido (NEP:2-x)", "Inimigo", "", ""},
        {"Morto - Cão", "ALI", "Ali_5_7", "Cão (ND:1)", "Inimigo", "5", ""},
    };
}

// The fakes in f read these maps at call time through the captured fixture. A test can therefore
// change a map after SetUp, but must call MontaListas again to see the effect, because the lists
// are built from what the sources returned at that moment.
class ListasFimTest : public ::testing::Test {
protected:
    TGradeIniciativa grade;
    TFontesFim f;
    // The ini map is keyed as section, slash, key, the way the LerIni fake joins its two
    // arguments.
    QMap<QString, QString> fichas, xpTotal, ini;
    QMap<qint64, double> ganhos;
    QMap<int, double> po;
    QMap<qint64, QString> monstros;
    QMap<int, QMap<int, int>> xpNep; // level -> rating -> award
    // Ids whose sheet was requested, in call order, so a test can prove which rows caused a read
    // and that none was read twice.
    QStringList leituras;

    void SetUp() override
    {
        fichas["7"] = "[Imprimir]\nCargas=Carga Atual: Leve: 12,5Kg | Leve até 25Kg | Média até 50Kg | Pesada até 75Kg\n";
        xpTotal["7"] = "3000"; // level 3
        xpTotal["8"] = "6000"; // level 4
        ganhos[7] = 150.5;
        ganhos[8] = 20;
        // Levels 3 to 5 cover the two players' own levels, 3 and 4, and the next level of each.
        po[3] = 2700;
        po[4] = 5400;
        po[5] = 9000;
        monstros[20] = "<ND>1/2</ND><MOEDAS>Padrão</MOEDAS><BENS>Nenhum</BENS><ITENS>Padrão</ITENS>"
                       "<TESOUROS>Equipamentos, Machado</TESOUROS><MONSTRO>Orc</MONSTRO>";
        monstros[30] = "<MONSTRO>Goblin</MONSTRO><TESOUROS>Equipamentos</TESOUROS>";
        monstros[5] = "<MONSTRO>Cão</MONSTRO>";
        // ID and X sit outside the equipment tags on purpose: the copied part has to start at ARD
        // and end at the closing BARM2, dropping both.
        ini["Criaturas/MON_1"] = "<ID>20</ID><ARD>Couro</ARD><BARD>0</BARD><ESC></ESC><BESC></BESC><ARM1>Machado "
                                 "grande</ARM1><BARM1>1</BARM1><ARM2></ARM2><BARM2></BARM2><X>1</X>";
        ini["Tropa_4/Monstro"] = "<ARD></ARD><ESC></ESC><ARM1></ARM1><ARM2></ARM2>";
        // Reports success even for an id with no entry, handing over an empty sheet. The level
        // then has to come from the campaign total.
        f.LerFicha = [this](IniStore &s, const QString &id) {
            leituras << id;
            s.doc.setText(fichas.value(id));
            return true;
        };
        f.XPTotal = [this](const QString &id) { return xpTotal.value(id); };
        f.Ganhos = [this](qint64 id) { return ganhos.value(id); };
        f.PoDoNivel = [this](int n) { return po.value(n); };
        f.Monstro = [this](qint64 id) { return monstros.value(id); };
        f.LerIni = [this](const QString &s, const QString &k) { return ini.value(s + "/" + k); };
        f.XpNep = [this](int nivel, int n) {
            // A missing level or rating gives -1, distinct from a real award of 0. The contains
            // checks come first because operator[] on a QMap would insert the missing entry and
            // return 0.
            return xpNep.contains(nivel) && xpNep[nivel].contains(n) ? xpNep[nivel][n] : -1;
        };
    }

    // Joins name and rating into one string per enemy, so a single comparison checks membership,
    // order and rating together.
    QStringList nomes(const TListas &l) const
    {
        QStringList r;
        for (const TInimigo &e : l.inimigos)
            r << e.nome + ":" + e.nd;
        return r;
    }
};

}

TEST_F(ListasFimTest, EnemiesAndTheDefeatedText)
{
    monta(grade, combate());
    // The text puts non-player characters first, by grid name, then counts the others by the
    // species name of their rules row. Counting the living Orc 3 gives "3 Orc"; the defeated-only
    // case gives "2 Orc". The trailing comma and space are part of the expected text.
    const struct {
        bool apenasMortos;
        const char *derrotados;
        QStringList inimigos;
    } casos[] = {
        {false, "PDM Morto - Bandido, 3 Orc, 1 Goblin, ",
         {"Morto - Orc 1:1/2", "Morto - Orc 2:1/2", "Orc 3:1/2", "Morto - Goblin:2", "Morto - Bandido:2"}},
        {true, "PDM Morto - Bandido, 2 Orc, 1 Goblin, ",
         {"Morto - Orc 1:1/2", "Morto - Orc 2:1/2", "Morto - Goblin:2", "Morto - Bandido:2"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.apenasMortos);
        const TListas l = MontaListas(grade, c.apenasMortos, f);
        EXPECT_EQ(l.derrotados, c.derrotados);
        EXPECT_EQ(nomes(l), c.inimigos);
    }
    // A second combat lists only its own enemies.
    monta(grade, {{"Aria", "PDJ", "7", "", "Aliado", "", ""}, {"Morto - Lobo", "CRI", "9", "(ND:1)", "Inimigo", "5", ""}});
    const TListas l = MontaListas(grade, false, f);
    // The grid row says Lobo but its rules row 5 says Cão: the counted text takes the species from
    // the rules row, while the enemy list keeps the grid name.
    EXPECT_EQ(l.derrotados, "1 Cão, ");
    EXPECT_EQ(nomes(l), QStringList{"Morto - Lobo:1"});
}

TEST_F(ListasFimTest, EnemyRowColumns)
{
    monta(grade, combate());
    const TListas l = MontaListas(grade, false, f);
    ASSERT_EQ(l.inimigos.size(), 5);
    // Orc 1 is the one orc with a stored record, MON_1, so its treasure joins the rules row's
    // equipment, without the word "Equipamentos", to the armour and weapon tags of that record.
    const TInimigo &orc = l.inimigos[0];
    EXPECT_EQ(orc.desce, "");
    EXPECT_EQ(orc.tpm, "CRI_1");
    EXPECT_EQ(orc.moeda, "Padrão");
    EXPECT_EQ(orc.bens, "Nenhum");
    EXPECT_EQ(orc.itens, "Padrão");
    EXPECT_EQ(orc.tesouros, "<OUT>Machado</OUT><ARD>Couro</ARD><BARD>0</BARD><ESC></ESC><BESC></BESC><ARM1>Machado "
                            "grande</ARM1><BARM1>1</BARM1><ARM2></ARM2><BARM2></BARM2>");
    // The unarmed living orc: only the rules row's equipment.
    EXPECT_EQ(l.inimigos[2].tesouros, "<OUT>Machado</OUT>");
    // The rules row holds just the word "Equipamentos" and every stored tag is empty, so both
    // sources contribute nothing. The troop id is already a full key and gets no type prefix,
    // unlike CRI_1.
    const TInimigo &tropa = l.inimigos[3];
    EXPECT_EQ(tropa.tpm, "Tropa_4_1");
    EXPECT_EQ(tropa.tesouros, "");
    const TInimigo &pdm = l.inimigos[4];
    EXPECT_EQ(pdm.desce, "?");
    EXPECT_EQ(pdm.tpm, "PDM_PDM_01");
    // The bare id, without the type prefix of tpm, is the form MudaLado takes.
    EXPECT_EQ(pdm.idj, "PDM_01");
}

TEST_F(ListasFimTest, EquipmentAndStoredRecords)
{
    // Removing the word "Equipamentos" at the end leaves the separator before it, hence "Espada,
    // ". In a stored record, text before ARD and after the closing BARM2 is cut. One filled tag
    // keeps the whole run, empty tags included; a run of only empty tags is dropped.
    const struct {
        const char *tesouros, *registro, *esperado;
    } casos[] = {
        {"Equipamentos, Espada, Equipamentos", "", "<OUT>Espada, </OUT>"},
        {"Equipamentos", "", ""},
        {"", "<NOME>x</NOME><ARD></ARD><ESC>Broquel</ESC><BESC>1</BESC><ARM1></ARM1><ARM2></ARM2><BARM2></BARM2>z",
         "<ARD></ARD><ESC>Broquel</ESC><BESC>1</BESC><ARM1></ARM1><ARM2></ARM2><BARM2></BARM2>"},
        // Without the closing bonus tag the part ends at the second weapon's tag.
        {"", "<ARD>Cota</ARD><ARM2>", "<ARD>Cota</ARD><ARM2>"},
        {"Moedas", "<ARD></ARD><ESC></ESC><ARM1></ARM1><ARM2></ARM2><BARM2></BARM2>", "<OUT>Moedas</OUT>"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Equipamento(c.tesouros, c.registro), c.esperado) << c.tesouros << " / " << c.registro;

    // The default "-" makes a missed lookup visible: the empty results expected below for a
    // non-player character and for a troop id without numbers cannot be a miss passed through.
    const auto ler = [this](const QString &s, const QString &k) { return ini.value(s + "/" + k, "-"); };
    EXPECT_EQ(RegistroCriatura("CRI", "1", ler), ini["Criaturas/MON_1"]);
    // The member number is cut from the troop id: Tropa_4_1 reads section Tropa_4, key Monstro, so
    // members of one troop share a record.
    EXPECT_EQ(RegistroCriatura("TRP", "Tropa_4_1", ler), ini["Tropa_4/Monstro"]);
    EXPECT_EQ(RegistroCriatura("PDM", "PDM_01", ler), "");
    EXPECT_EQ(RegistroCriatura("TRP", "Tropa", ler), "");
}

TEST_F(ListasFimTest, PartyRowsLoadsAndWealth)
{
    monta(grade, combate());
    const TListas l = MontaListas(grade, false, f);
    ASSERT_EQ(l.grupo.size(), 3);
    const TMembro &aria = l.grupo[0];
    EXPECT_EQ(aria.sobe, "");
    EXPECT_EQ(aria.nivel, 3);
    // The current load keeps its category in front of the figure, while the three limits are bare
    // numbers. All stay text with the decimal comma, and only the unit is removed.
    EXPECT_EQ(aria.cargas.atual, "Leve: 12,5");
    EXPECT_EQ(aria.cargas.leve, "25");
    EXPECT_EQ(aria.cargas.media, "50");
    EXPECT_EQ(aria.cargas.pesada, "75");
    EXPECT_DOUBLE_EQ(aria.ganhos, 150.5);
    EXPECT_DOUBLE_EQ(aria.poNivel, 2700);
    EXPECT_DOUBLE_EQ(aria.poProximo, 5400);
    EXPECT_EQ(l.grupo[1].nivel, 4);
    EXPECT_DOUBLE_EQ(l.grupo[1].poProximo, 9000);
    // The ally: no sheet is read for a key that is not a character id, and no wealth.
    EXPECT_EQ(l.grupo[2].sobe, "?");
    EXPECT_DOUBLE_EQ(l.grupo[2].ganhos, 0);
    EXPECT_EQ(leituras, (QStringList{"7", "8"}));
    // The totals add up the two players alone: 150.5 + 20 earned, 2700 + 5400 for their levels,
    // and 5400 + 9000 for the next ones.
    EXPECT_DOUBLE_EQ(l.ganhos, 170.5);
    EXPECT_DOUBLE_EQ(l.ideal, 8100);
    EXPECT_DOUBLE_EQ(l.idealProximo, 14400);
}

TEST_F(ListasFimTest, LoadTexts)
{
    // In the second case "Média: 40" is the current load's category and must not be taken for the
    // medium limit, which is absent and stays empty.
    const struct {
        const char *texto;
        TCargas c;
    } casos[] = {
        {"Carga Atual: Leve: 12,5Kg | Leve até 25Kg | Média até 50Kg | Pesada até 75Kg", {"Leve: 12,5", "25", "50", "75"}},
        {"Carga Atual: Média: 40Kg | Leve até 33,3Kg", {"Média: 40", "33,3", "", ""}},
        {"", {"", "", "", ""}},
    };
    for (const auto &c : casos) {
        const TCargas r = LeCargas(c.texto);
        EXPECT_EQ(QStringList({r.atual, r.leve, r.media, r.pesada}),
                  QStringList({c.c.atual, c.c.leve, c.c.media, c.c.pesada}))
            << c.texto;
    }
}

TEST_F(ListasFimTest, MovingANonPlayerCharacterAndTheCaptions)
{
    monta(grade, combate());
    // The move is written to the grid, not to lists already built, so MontaListas has to run again
    // after each call. The result tells whether a row with that id was found.
    EXPECT_TRUE(MudaLado(grade, "PDM_01", true));
    TListas l = MontaListas(grade, false, f);
    ASSERT_EQ(l.grupo.size(), 4);
    EXPECT_EQ(l.grupo[3].nome, "Morto - Bandido");
    EXPECT_EQ(l.grupo[3].sobe, "?");
    EXPECT_FALSE(l.derrotados.contains("Bandido"));
    EXPECT_TRUE(MudaLado(grade, "PDM_01", false));
    l = MontaListas(grade, false, f);
    EXPECT_EQ(l.grupo.size(), 3);
    EXPECT_EQ(l.inimigos.last().nome, "Morto - Bandido");
    EXPECT_FALSE(MudaLado(grade, "PDM_99", true));

    // The award captions: "Já Enviadas" only once every party row is paid.
    const QPair<QString, QString> confirmar{"Confirmar as Experiências", "Enviar aos Personagens"};
    const QPair<QString, QString> enviadas{"Experiências Já Enviadas", "Duplicar a Experiência?"};
    EXPECT_EQ(LegendasPremio(l), confirmar);
    // Grid rows count from 1 here, so rows 1 to 3 are Aria, Bran and the wolf. One paid row sets
    // algumPago but leaves the captions alone; the ally's row must be marked as well before they
    // change.
    grade.SetCell(C::CNT, 1, "XP");
    l = MontaListas(grade, false, f);
    EXPECT_TRUE(l.algumPago);
    EXPECT_EQ(LegendasPremio(l), confirmar);
    grade.SetCell(C::CNT, 2, "XP");
    grade.SetCell(C::CNT, 3, "XP");
    EXPECT_EQ(LegendasPremio(MontaListas(grade, false, f)), enviadas);
}

TEST_F(ListasFimTest, ReadingNumbers)
{
    // Comma and point both work as decimal mark, and outer spaces are ignored. Empty text, words
    // and a zero denominator fall back to 1, whereas a negative rating becomes 0.
    const struct {
        const char *texto;
        double nd;
    } nds[] = {{"2", 2}, {"1/2", 0.5}, {"1/3", 1.0 / 3}, {"0,5", 0.5}, {"0.25", 0.25}, {" 12 ", 12},
               {"", 1},  {"abc", 1}, {"1/0", 1},         {"-3", 0}};
    for (const auto &c : nds)
        EXPECT_DOUBLE_EQ(LeND(c.texto), c.nd) << c.texto;

    // Two empty ends give 1, which leaves an award undivided; the tests on the real database use
    // that. A single unreadable end does not reset the result to 1.
    const struct {
        const char *de, *a;
        double d;
    } divisores[] = {{"2", "2", 1}, {"10", "12", 8}, {"", "", 1}, {"abc", "12", 4}, {"8", "9", 5.5}};
    for (const auto &c : divisores)
        EXPECT_DOUBLE_EQ(Divisor(c.de, c.a), c.d) << c.de << "," << c.a;

    // The rating is read after its label, with or without a space, up to the closing parenthesis
    // or, for NEP, the dash. Text without the label gives an empty string, not a default.
    EXPECT_EQ(NDDoResumo("Orc (ND: 1/2) x"), "1/2");
    EXPECT_EQ(NEPDoResumo("Bandido NEP:5-Guerreiro"), "5");
    EXPECT_EQ(NDDoResumo("sem"), "");
}

TEST_F(ListasFimTest, AwardByRatingAndLevel)
{
    xpNep[3] = {{1, 300}, {2, 600}};
    xpNep[4] = {{1, 300}, {2, 600}};
    // Level 5 has no row.
    monta(grade, {{"A", "PDJ", "1", "", "Aliado", "", ""},
                  {"B", "PDJ", "2", "", "Aliado", "", ""},
                  {"C", "PDJ", "3", "", "Aliado", "", ""},
                  {"D", "PDJ", "4", "", "Aliado", "", ""},
                  {"Morto - X", "CRI", "1", "(ND:2)", "Inimigo", "", ""},
                  {"Morto - Y", "CRI", "2", "(ND:2)", "Inimigo", "", ""}});
    // D's 10000 points make level 5. D earns 0 for want of a row but still counts as a share: each
    // of the others gets 2 × 600 / 4 = 300, where three shares would give 400.
    xpTotal = {{"1", "3000"}, {"2", "3000"}, {"3", "6000"}, {"4", "10000"}};
    TListas l = MontaListas(grade, false, f);
    CalculaXP(l, 1, f);
    QStringList xp;
    for (const TMembro &m : l.grupo)
        xp << m.xp;
    EXPECT_EQ(xp, (QStringList{"300", "300", "300", "0"}));

    // Fractions give their share of rating 1, never the rating of their digits.
    const struct {
        const char *nd;
        const char *xp;
    } fracoes[] = {{"1/2", "150"}, {"0,5", "150"}, {"1/3", "100"}, {"1", "300"}};
    // Traps for a parser that drops the separator: "1/2" would read as 12 and "0,5" as 5, and
    // either would show up as a huge award.
    xpNep[3][12] = 99999;
    xpNep[3][5] = 99999;
    for (const auto &c : fracoes) {
        monta(grade, {{"A", "PDJ", "1", "", "Aliado", "", ""}, {"Morto - X", "CRI", "1", QString("(ND:%1)").arg(c.nd), "Inimigo", "", ""}});
        xpTotal = {{"1", "3000"}};
        TListas u = MontaListas(grade, false, f);
        CalculaXP(u, 1, f);
        EXPECT_EQ(u.grupo[0].xp, c.xp) << c.nd;
    }

    // Halves go to the even neighbour: 10 / 4 = 2,5 -> 2; 14 / 4 = 3,5 -> 4; the divisor divides too.
    const struct {
        int premio;
        double divisor;
        // In the last case the divisor and the four shares both apply: 2400 / 8 / 4 = 75.
        const char *xp;
    } arredonda[] = {{10, 1, "2"}, {14, 1, "4"}, {2400, 8, "75"}};
    for (const auto &c : arredonda) {
        // Replaces the whole level 3 row, which also clears the trap ratings set above.
        xpNep[3] = {{1, c.premio}};
        monta(grade, {{"A", "PDJ", "1", "", "Aliado", "", ""},
                      {"B", "PDJ", "2", "", "Aliado", "", ""},
                      {"C", "PDJ", "3", "", "Aliado", "", ""},
                      {"D", "PDM", "PDM_02", "", "Aliado", "", ""},
                      {"Morto - X", "CRI", "1", "(ND:1)", "Inimigo", "", ""}});
        xpTotal = {{"1", "3000"}, {"2", "3000"}, {"3", "3000"}};
        xpTotal["PDM_02"] = "3000";
        TListas u = MontaListas(grade, false, f);
        CalculaXP(u, c.divisor, f);
        EXPECT_EQ(u.grupo[0].xp, c.xp) << c.premio;
    }
}

// The figures of the rules database the build made: four level-3 characters who beat two
// rating-2 creatures get 300 each.
TEST_F(ListasFimTest, AwardOnTheBuiltRulesDatabase)
{
    const QString dd = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    if (!QFile::exists(dd)) {
        ArtefatoFaltando("the rules database dd.dll");
        GTEST_SKIP() << "dd.dll not built";
    }
    BancoMemoria banco(dd);
    const TFontesFim padrao = FontesPadrao();
    // Only the award lookup is real; sheets, campaign totals and monsters still come from the
    // fixture's maps.
    f.XpNep = padrao.XpNep;
    monta(grade, {{"A", "PDJ", "1", "", "Aliado", "", ""},
                  {"B", "PDJ", "2", "", "Aliado", "", ""},
                  {"C", "PDJ", "3", "", "Aliado", "", ""},
                  {"D", "PDJ", "4", "", "Aliado", "", ""},
                  {"Morto - X", "CRI", "1", "(ND:2)", "Inimigo", "", ""},
                  {"Morto - Y", "CRI", "2", "(ND:2)", "Inimigo", "", ""}});
    xpTotal = {{"1", "3000"}, {"2", "3000"}, {"3", "3000"}, {"4", "3000"}};
    TListas l = MontaListas(grade, false, f);
    CalculaXP(l, Divisor("", ""), f);
    // Each creature is worth 600 at level 3, so 2 × 600 / 4 = 300.
    for (const TMembro &m : l.grupo)
        EXPECT_EQ(m.xp, "300") << m.nome.toStdString();
    EXPECT_EQ(padrao.XpNep(3, 1), 300);
    // A level or a rating beyond the table gives -1, the same answer the fixture's fake gives for
    // a missing entry.
    EXPECT_EQ(padrao.XpNep(99, 1), -1);
    EXPECT_EQ(padrao.XpNep(3, 31), -1);
}

// A character levelled on its own page has no campaign total yet: its level is the one its
// sheet's experience gives, and the award is read for that level.
TEST_F(ListasFimTest, ALevelFromTheSheetWhenTheCampaignHasNoTotal)
{
    // The level 1 row is there to expose a wrong fallback: a missing total taken as level 1 would
    // give 2 × 300 / 3 = 200 instead of 167.
    xpNep[1] = {{1, 300}};
    xpNep[5] = {{1, 250}};
    fichas["9"] = "[Niveis]\nXP=10000\n";
    fichas["10"] = "[Niveis]\nXP=10000\n";
    xpTotal = {{"10", "3000"}};
    monta(grade, {{"Eda", "PDJ", "9", "", "Aliado", "", ""},
                  {"Morto - Goblin A", "CRI", "1", "(ND: 1/3)", "Inimigo", "", ""},
                  {"Morto - Goblin B", "CRI", "2", "(ND: 1/3)", "Inimigo", "", ""}});
    TListas l = MontaListas(grade, false, f);
    ASSERT_EQ(l.grupo.size(), 1);
    EXPECT_EQ(l.grupo[0].nivel, 5);
    CalculaXP(l, 1, f);
    EXPECT_EQ(l.grupo[0].xp, "167"); // 2 × 250 / 3
    // A campaign total below the sheet's is one read before the character was levelled.
    monta(grade, {{"Fil", "PDJ", "10", "", "Aliado", "", ""}});
    EXPECT_EQ(MontaListas(grade, false, f).grupo[0].nivel, 5);
    // Now the campaign total exceeds the sheet's 10000, so it decides the level: the higher of the
    // two figures counts.
    xpTotal["10"] = "15000";
    EXPECT_EQ(MontaListas(grade, false, f).grupo[0].nivel, 6);
}

// Each character earns by its own level on the award table, and a companion takes no share:
// a 1st- and a 5th-level character with a wolf companion beat a rating-3 creature.
TEST_F(ListasFimTest, EachLevelEarnsItsOwnAwardAndTheCompanionNoShare)
{
    const QString dd = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    if (!QFile::exists(dd)) {
        ArtefatoFaltando("the rules database dd.dll");
        GTEST_SKIP() << "dd.dll not built";
    }
    BancoMemoria banco(dd);
    f.XpNep = FontesPadrao().XpNep;
    monta(grade, {{"Novata", "PDJ", "1", "", "Aliado", "", ""},
                  {"Veterana", "PDJ", "2", "", "Aliado", "", ""},
                  {"Lobo", "ALI", "Ali_2_1", "", "Aliado", "", ""},
                  {"Morto - X", "CRI", "1", "(ND:3)", "Inimigo", "", ""}});
    // A total of "0" is level 1, and 10000 is level 5.
    xpTotal = {{"1", "0"}, {"2", "10000"}};
    TListas l = MontaListas(grade, false, f);
    CalculaXP(l, Divisor("", ""), f);
    ASSERT_EQ(l.grupo.size(), 3);
    EXPECT_EQ(l.grupo[0].nivel, 1);
    EXPECT_EQ(l.grupo[1].nivel, 5);
    // Were the wolf counted, three shares would give 300 here and 250 for the level 5 character.
    EXPECT_EQ(l.grupo[0].xp, "450") << "900 at level 1, two shares";
    EXPECT_EQ(l.grupo[1].xp, "375") << "750 at level 5, two shares";
    EXPECT_EQ(l.grupo[2].xp, "0") << "the companion";
}

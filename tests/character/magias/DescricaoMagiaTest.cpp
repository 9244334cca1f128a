// A spell worked out for its caster: ranges, amounts, caps, caster level, save DC, power
// steps, the targets rule, components and golden descriptions.
#include "DescricaoMagia.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// A spell with nothing but an id, a name and a range. Each test fills in only the fields its line
// reads, so an unexpected part in the result can't come from here.
Magias::TMagia magiaDescricao(const char *alcance)
{
    Magias::TMagia m;
    m.id = 45;
    m.magia = QStringLiteral("Teste");
    m.alcance = QString::fromUtf8(alcance);
    return m;
}

// Keeps apart the feats the caster has active and those stored with the spell. Some feats count
// from either list, while 2766 works only from the first.
Magias::TMetamagia metaDescricao(std::initializer_list<qint64> ativos, std::initializer_list<qint64> daMagia = {})
{
    Magias::TMetamagia m;
    m.ativos = QList<qint64>(ativos);
    m.daMagia = QList<qint64>(daMagia);
    return m;
}

// The evaluator for amounts without character values: the formula text itself.
const Magias::TAvaliador kAvaliaDescricao = [](const QString &f) { return f; };

} // namespace

TEST(DescricaoMagia, RangesByCasterLevelAndFeat)
{
    // Short range starts at 7.5 m and gains 1.5 m for every two full levels: level 3 gives 7.5 +
    // 1.5 = 9 and level 4 gives 10.5. Feat 64 doubles the short range and 1497 the long one. Feat
    // 274 turns touch into 9 m but leaves a personal spell alone.
    const struct {
        const char *alcance;
        int nc;
        std::initializer_list<qint64> meta;
        const char *linha;
    } casos[] = {
        {"Curto", 1, {}, "Alcance: Curto (7,5m)"},
        {"Curto", 2, {}, "Alcance: Curto (9m)"},
        {"Curto", 3, {}, "Alcance: Curto (9m)"},
        {"Curto", 4, {}, "Alcance: Curto (10,5m)"},
        {"Curto", 4, {64}, "Alcance: Curto (21m)"},
        {"Médio", 10, {}, "Alcance: Médio (60m)"},
        {"Longo", 10, {}, "Alcance: Longo (240m)"},
        {"Longo", 10, {1497}, "Alcance: Longo (480m)"},
        {"Toque", 5, {}, "Alcance: Toque"},
        {"Toque", 5, {274}, "Alcance: 9 m"},
        {"Pessoal", 5, {274}, "Alcance: Pessoal"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Magias::LinhaAlcance(magiaDescricao(c.alcance), c.nc, metaDescricao(c.meta), {}), QString::fromUtf8(c.linha))
            << c.alcance << " " << c.nc;
}

TEST(DescricaoMagia, PowerStepsFillTheBracketedFormula)
{
    // 5 extra points over the base cost, 2 per step, first amount 1: 2 steps, "PP" = 2.
    const Magias::TAumento a = Magias::LeAumento(QStringLiteral("<PP>2[1][3|"));
    // 8 points chosen over a base cost of 3 leave 5 extra, and at 2 per step that is 2 whole
    // steps. The first amount is 2 × 1 and the second 2 × 3, read although its bracket is never
    // closed.
    const auto ap = Magias::AplicaPontos(a, 8, 3);
    EXPECT_EQ(ap.primeira, 2);
    EXPECT_EQ(ap.segunda, 6);
    EXPECT_EQ(Magias::AplicaPontos(a, 0, 3).primeira, 0); // nothing chosen
    EXPECT_EQ(Magias::AplicaPontos(a, 2, 3).primeira, 0); // below the base cost
    // A step size of 0 gives 0 instead of a division by zero.
    EXPECT_EQ(Magias::AplicaPontos(Magias::LeAumento(QStringLiteral("<PP>0[1][1]|")), 9, 1).primeira, 0);

    // PP is 2 here, so the bracket becomes 3 + 2 × 3 = 9. The second formula uses both amounts, 6
    // + 2 = 8; PP2 has to be recognised before PP, or it would turn into "22".
    Magias::TMagia m = magiaDescricao("[3+PP*3] m");
    m.idEscola = 22;
    EXPECT_EQ(Magias::LinhaAlcance(m, 5, {}, ap), "Alcance: 9 m");
    m.alcance = QStringLiteral("Curto [PP2+PP]");
    EXPECT_EQ(Magias::LinhaAlcance(m, 5, {}, ap), "Alcance: Curto 8");

    // Circle, raise and expected cost. The cost is twice the raised circle less one: 2 + 1 gives 2
    // × 3 - 1 = 5. Circle 0, and a raise past circle 9, cost 0.
    const int custos[][3] = {{1, 0, 1}, {3, 0, 5}, {9, 0, 17}, {2, 1, 5}, {9, 1, 0}, {0, 0, 0}};
    for (const auto &c : custos)
        EXPECT_EQ(Magias::CustoBasePP(c[0], c[1]), c[2]) << c[0] << "+" << c[1];
    // The choices run from the base cost up to the manifester's limit, both included. With a limit
    // below the cost the cost itself is still offered, and a cost of 0 offers nothing.
    EXPECT_EQ(Magias::OpcoesPP(3, 6), (QStringList{"3", "4", "5", "6"}));
    EXPECT_EQ(Magias::OpcoesPP(5, 2), QStringList{"5"});
    EXPECT_TRUE(Magias::OpcoesPP(0, 9).isEmpty());
}

TEST(DescricaoMagia, AmountsCapsAndDoublings)
{
    Magias::TMagia m = magiaDescricao("Pessoal");
    m.durDesc = QStringLiteral("$ Min ");
    m.durNum = QStringLiteral("2");
    m.durNiv = QStringLiteral("1");
    m.durMax = 10;
    // Stands in for the text expansion the duration line is given, and changes nothing. The "Min"
    // that becomes "Minutos" is therefore the work of LinhaDuracao itself.
    const auto sem = [](const QString &t) { return t; };
    // 2 × NC 8 = 16, capped at 10; a doubling feat lets it reach 20, never 32.
    EXPECT_EQ(Magias::LinhaDuracao(m, 8, {}, {}, kAvaliaDescricao, sem), "Duração: 10 Minutos ");
    EXPECT_EQ(Magias::LinhaDuracao(m, 8, metaDescricao({185}), {}, kAvaliaDescricao, sem), "Duração: 20 Minutos ");
    // 2 × 4 = 8, doubled to 16, which stays under the doubled cap of 20. At level 8 the cap comes
    // first: 16 falls to 10 and only then doubles.
    EXPECT_EQ(Magias::LinhaDuracao(m, 4, metaDescricao({185}), {}, kAvaliaDescricao, sem), "Duração: 16 Minutos ");
    // 2766 doubles only from the caster's own active list.
    EXPECT_EQ(Magias::LinhaDuracao(m, 4, metaDescricao({}, {2766}), {}, kAvaliaDescricao, sem), "Duração: 8 Minutos ");
    // Feat 281 replaces the whole duration, amount and unit alike, instead of scaling it.
    EXPECT_EQ(Magias::LinhaDuracao(m, 4, metaDescricao({281}), {}, kAvaliaDescricao, sem), "Duração: 24 Horas");
    m.dissipavel = true;
    m.durDesc = QStringLiteral("Conc ");
    m.durNum.clear();
    EXPECT_EQ(Magias::LinhaDuracao(m, 4, {}, {}, kAvaliaDescricao, sem), "Duração: Concentração  (Dissipável)");

    Magias::TMagia a = magiaDescricao("Curto");
    a.aeaDesc = QStringLiteral("raio de $ m");
    a.aeaFixo = QStringLiteral("3");
    a.aeaNum = QStringLiteral("1");
    a.aeaNiv = QStringLiteral("2");
    // The fixed 3 plus 1 for every 2 levels: level 5 gives 3 + 2 = 5. Feat 211 doubles the whole
    // sum to 10, the fixed part included.
    EXPECT_EQ(Magias::LinhaArea(a, 5, {}, kAvaliaDescricao), "Alvos, Área ou Efeito: raio de 5 m");
    EXPECT_EQ(Magias::LinhaArea(a, 5, metaDescricao({211}), kAvaliaDescricao), "Alvos, Área ou Efeito: raio de 10 m");
    a.aeaDesc = QStringLiteral("criaturas");
    // Without a "$" to fill, the amount goes after the description instead of being lost.
    EXPECT_EQ(Magias::LinhaArea(a, 5, {}, kAvaliaDescricao), "Alvos, Área ou Efeito: criaturas 5");

    // NIV "0" or blank: FIXO alone, or no value; never a division by zero.
    Magias::TMagia d = magiaDescricao("Toque");
    d.danoDesc = QStringLiteral("$ pontos");
    // In the last row the fixed 8 and 1 per level add up to 13 at level 5. The rows without a
    // usable level step keep the fixed part, and an empty fixed part leaves a gap where the "$"
    // was.
    const struct {
        const char *fixo, *niv, *linha;
    } niveis[] = {
        {"8", "0", "Dano ou Cura: 8 pontos"},
        {"8", "", "Dano ou Cura: 8 pontos"},
        {"", "0", "Dano ou Cura:  pontos"},
        {"", "", "Dano ou Cura:  pontos"},
        {"8", "1", "Dano ou Cura: 13 pontos"},
    };
    for (const auto &n : niveis) {
        d.danoFixo = QString::fromUtf8(n.fixo);
        d.danoNum = QStringLiteral("1");
        d.danoNiv = QString::fromUtf8(n.niv);
        EXPECT_EQ(Magias::LinhaDano(d, 5, 1, {}, {}, kAvaliaDescricao), QString::fromUtf8(n.linha)) << n.fixo << "|" << n.niv;
    }
    // The cap, then feat 145 on healing (2 per circle); a bought spell takes none of it.
    d.danoFixo = QStringLiteral("8");
    d.danoNiv = QStringLiteral("1");
    d.danoMax = 10;
    d.filtro = QStringLiteral("Cura");
    Magias::TConjurador c;
    c.talentos = {145};
    // 8 + 5 = 13 is capped at 10, and the feat then adds 2 × circle 3, giving 16. The bonus is
    // added after the cap and may go past it.
    EXPECT_EQ(Magias::LinhaDano(d, 5, 3, c, {}, kAvaliaDescricao), "Dano ou Cura: 16 pontos");
    c.loja = true;
    EXPECT_EQ(Magias::LinhaDano(d, 5, 3, c, {}, kAvaliaDescricao), "Dano ou Cura: 10 pontos");
}

TEST(DescricaoMagia, CircleRaisesAndMetamagicLists)
{
    // Feat 168 raises the circle by 1, and 451 and 2590 together by 3, so both lists add up to 3 +
    // 4 = 7. The result stops at 9, as 8 with two raises shows.
    EXPECT_EQ(Magias::CirculoEfetivo(3, metaDescricao({168})), 4);
    EXPECT_EQ(Magias::CirculoEfetivo(3, metaDescricao({168}, {451, 2590})), 7);
    EXPECT_EQ(Magias::CirculoEfetivo(8, metaDescricao({2590, 168})), 9);
    EXPECT_EQ(Magias::CirculoEfetivo(3, {}), 3);
    // Each bracket starts with a spell's id, and the feats that follow belong to that spell. The
    // 44 group is passed over even though its form is the same.
    EXPECT_EQ(Magias::MetaDaMagia(QStringLiteral("[44;64][45;168;211]"), 45), (QList<qint64>{168, 211}));
    EXPECT_TRUE(Magias::MetaDaMagia(QStringLiteral("[44;64]"), 45).isEmpty());
    // Only pieces that are whole numbers from end to end are kept. "x", "1) or (1" and the empty
    // piece are dropped, and the order of the rest stays.
    EXPECT_EQ(Magias::IdsMeta(QStringLiteral("64,x,1) or (1,,168")), (QList<qint64>{64, 168}));
}

TEST(DescricaoMagia, CasterLevelWithFeat132AndBonusRows)
{
    Magias::TMagia m = magiaDescricao("Curto");
    m.elementoTipo = QStringLiteral("Fogo");
    Magias::TConjurador c;
    c.nivelPersonagem = 9;
    c.classes = {{8, QStringLiteral("Mago"), QStringLiteral("A"), 7}, {3, QStringLiteral("Clérigo"), QStringLiteral("D"), 2}};
    // With no feat and no bonus row the level passes through unchanged. The cases below build on
    // it.
    EXPECT_EQ(Magias::NivelConjurador(7, 8, m, QStringLiteral("Evocação"), c), 7);
    c.talentos = {132};
    c.selecoes = {{132, QStringLiteral("Mago")}};
    // Feat 132 adds 4 to the class named in its selection, but never lifts it past the character's
    // own level: 7 + 4 = 11 becomes 9. For the cleric, once selected, 2 + 4 = 6 stays under that
    // limit.
    EXPECT_EQ(Magias::NivelConjurador(7, 8, m, QStringLiteral("Evocação"), c), 9); // 11 capped at level 9
    EXPECT_EQ(Magias::NivelConjurador(2, 3, m, QStringLiteral("Evocação"), c), 2); // selection names another class
    c.selecoes << Magias::TSelecaoTalento{132, QStringLiteral("Clérigo")};
    EXPECT_EQ(Magias::NivelConjurador(2, 3, m, QStringLiteral("Evocação"), c), 6);
    c.talentos.clear();
    // The first number is the level bonus. A row applies when it is general, or when its text
    // matches the spell's element or school, without regard to case and with part of the school's
    // name being enough.
    c.bonus = {{1, 0, QString(), true}, {2, 0, QStringLiteral("fogo"), false}, {4, 0, QStringLiteral("evoc"), false},
               {8, 0, QStringLiteral("Frio"), false}};
    // 5 + 1 + 2 + 4 = 12: the general, fire and evocation rows apply and the cold one does not.
    // This goes past character level 9, so the limit on feat 132 does not hold for bonus rows. For
    // abjuration the 4 falls away, leaving 8.
    EXPECT_EQ(Magias::NivelConjurador(5, 8, m, QStringLiteral("Evocação"), c), 12);
    EXPECT_EQ(Magias::NivelConjurador(5, 8, m, QStringLiteral("Abjuração"), c), 8);
}

TEST(DescricaoMagia, SaveDcByClassKeyFeatsAndBonuses)
{
    Magias::TMagia m = magiaDescricao("Curto");
    m.elementoTipo = QStringLiteral("Fogo");
    Magias::TConjurador c;
    c.modInt = 3;
    c.modSab = 1;
    c.modCar = 2;
    c.mac = 4;
    // The sixth field is the key ability, which picks the modifier for the DC. The three classes
    // differ in a known key, an unknown one, and an id that overrides its key.
    Magias::TClasseMagia mago{8, QStringLiteral("Mago"), {}, {}, {}, QStringLiteral("Int"), {}};
    Magias::TClasseMagia estranha{9, QStringLiteral("Outra"), {}, {}, {}, QStringLiteral("For"), {}};
    Magias::TClasseMagia c327{327, QStringLiteral("X"), {}, {}, {}, QStringLiteral("Int"), {}};
    const QString esc = QStringLiteral("Evocação");
    // 10 + circle 3 + Int 3 = 16, the base figure that the feat and bonus cases below add to.
    EXPECT_EQ(Magias::CDMagia(3, 8, mago, m, esc, {}, c), 16);
    EXPECT_EQ(Magias::CDMagia(3, 327, c327, m, esc, {}, c), 17); // "Mac" above Car
    // The same class record is passed with another id and gives the same 17, so the special case
    // follows the id argument. The record's own key, Int, would have given 16.
    EXPECT_EQ(Magias::CDMagia(3, 276, c327, m, esc, {}, c), 17);
    c.mac = 0;
    // With mac down to 0 the charisma modifier of 2 is the higher one, giving 10 + 3 + 2 = 15.
    EXPECT_EQ(Magias::CDMagia(3, 276, c327, m, esc, {}, c), 15);
    EXPECT_EQ(Magias::CDMagia(3, 9, estranha, m, esc, {}, c), 13); // no known key: 10 + circle
    c.talentos = {2302};
    EXPECT_EQ(Magias::CDMagia(3, 9, estranha, m, esc, {}, c), 16);
    c.talentos = {715};
    c.selecoes = {{715, QStringLiteral("Mago")}, {715, QStringLiteral("Mago")}, {715, QStringLiteral("Outra")}};
    // Each selection that names the class adds 1, repeats included: two for "Mago" make 16 + 2 =
    // 18. The one for "Outra" adds nothing here.
    EXPECT_EQ(Magias::CDMagia(3, 8, mago, m, esc, {}, c), 18);
    c.talentos.clear();
    // A row matching both the element and the school counts twice.
    c.bonus = {{0, 1, QStringLiteral("fogo"), false}, {0, 2, QString(), true}};
    // 16, then 1 for the element, 1 more for the school's name and 2 from the general row make 20.
    // With a school that doesn't mention fire the total is 19.
    EXPECT_EQ(Magias::CDMagia(3, 8, mago, m, QStringLiteral("Evocação de Fogo"), {}, c), 20);
    EXPECT_EQ(Magias::CDMagia(3, 8, mago, m, esc, {}, c), 19);
    c.bonus.clear();
    // The benefit text can carry its own DC bonus. The 2 between the tag and the bar is added to
    // 16, and the damage entry before it is ignored.
    EXPECT_EQ(Magias::CDMagia(3, 8, mago, m, esc, QStringLiteral("<DAN>1d6|<CD>2|"), c), 18);
    // The bought spell: 10 + c + trunc(c / 2).
    EXPECT_EQ(Magias::CDComprada(1), 11);
    EXPECT_EQ(Magias::CDComprada(2), 13);
    EXPECT_EQ(Magias::CDComprada(5), 17);
}

TEST(DescricaoMagia, AutomationNotesAndTargetsRule)
{
    EXPECT_EQ(Magias::NotaAutomacao("0"), "* Esta Magia terá seus modificadores calculados Automaticamente no APP.");
    EXPECT_EQ(Magias::NotaAutomacao("1"), "* Esta Magia está apenas parcialmente calculada, verifique seus modificadores.");
    // Compared as text: Qt's comparison with a raw UTF-8 string misreads the "Ã".
    EXPECT_EQ(Magias::NotaAutomacao("2"),
              QString::fromUtf8("* Esta Magia NÃO terá seus modificadores calculados no APP, Calcule-os de forma Manual."));
    EXPECT_EQ(Magias::NotaAutomacao("3"),
              "* Estes Modificadores Alteram talentos ou Ações, Ao Ativar verifique os resultados nos mesmos.");
    EXPECT_EQ(Magias::NotaAutomacao("").toStdString(),
              "* Esta Magia ainda NÃO foi avaliado para efeitos de calculos automáticos de seus modificadores.");
    // A code with no sentence of its own gives an empty note. That differs from an empty code,
    // which says that the spell has not been evaluated.
    EXPECT_EQ(Magias::NotaAutomacao("7"), "");

    // The last two columns are the same spell seen from the spell list and as a bought spell. Both
    // show targets for damage at a distance and for a trap with a save. Only the list also goes by
    // wording such as a touch, a creature or a weapon in the range or area.
    const struct {
        const char *alcance, *filtro, *teste, *area;
        bool lista, comprada;
    } casos[] = {
        {"Curto", "Dano", "", "", true, true},
        {"Pessoal", "Dano", "", "", false, false},
        {"Curto", "Armadilha", "Ref", "", true, true},
        {"Curto", "Armadilha", "", "", false, false},
        {"Curto", "Utilitário", "", "", false, false},
        {"Toque", "Utilitário", "", "", true, false},
        {"Ouvintes", "", "", "", true, false},
        {"criatura tocada", "", "", "", true, false},
        {"Objetos", "", "", "", true, false},
        {"Médio", "", "", "uma criatura", true, false},
        {"Médio", "", "", "um animal", true, false},
        {"humanoide", "", "", "", true, false},
        {"uma arma", "", "", "", true, false},
        {"Humano", "", "", "", false, false}, // case-sensitive
    };
    for (const auto &c : casos) {
        Magias::TMagia m = magiaDescricao(c.alcance);
        m.filtro = QString::fromUtf8(c.filtro);
        m.teste = QString::fromUtf8(c.teste);
        m.aeaDesc = QString::fromUtf8(c.area);
        EXPECT_EQ(Magias::MostraAlvos(m), c.lista) << c.alcance << " " << c.filtro << " " << c.area;
        EXPECT_EQ(Magias::MostraAlvos(m, false), c.comprada) << c.alcance << " " << c.filtro;
    }
}

TEST(DescricaoMagia, ComponentsGridRowsAndHeight)
{
    Magias::TMagia m = magiaDescricao("Curto");
    // Both alternatives get a row of their own, because the grid shows what could be used and not
    // what will be spent. A focus that is only a word has no item id and so adds no row.
    m.material = QStringLiteral("12[1] ou 13[2]");
    m.foco = QStringLiteral("Espelho");
    EXPECT_TRUE(Magias::MostraComponentes(m));
    // Answers by column, with "1" for any column not named here, which is where the charges
    // checked below come from. The id is built into the name, so a row filled from the wrong item
    // would show.
    const auto item = [](const QString &id, const QString &col) {
        if (col == QLatin1String("ITEM"))
            return QStringLiteral("Item ") + id;
        if (col == QLatin1String("VALOR"))
            return QStringLiteral("2.5");
        if (col == QLatin1String("PESO"))
            return QStringLiteral("0.1");
        return QStringLiteral("1");
    };
    auto l = Magias::LinhasComponentes(m, item);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].id, "12");
    EXPECT_EQ(l[0].nome, "Item 12");
    EXPECT_EQ(l[0].gasta, "1");
    EXPECT_EQ(l[1].id, "13");
    EXPECT_EQ(l[1].gasta, "2");
    EXPECT_EQ(l[1].cargas, "1");
    // A quantity of 0 still makes a row: this focus is the third one, after the two materials.
    m.foco = QStringLiteral("20[0]");
    EXPECT_EQ(Magias::LinhasComponentes(m, item).size(), 3);
    EXPECT_EQ(Magias::AlturaComponentes(3), 96);
    m.material = QStringLiteral("uma pena");
    m.foco.clear();
    EXPECT_FALSE(Magias::MostraComponentes(m));
    EXPECT_TRUE(Magias::LinhasComponentes(m, item).isEmpty());
}

namespace {

// The golden fixture: one spell of each kind the description treats apart.
QList<Magias::TMagia> fixtureDescricao()
{
    // The golden file holds these spells in this order and with these values. Adding, moving or
    // editing one changes the text and calls for recording the file again.
    QList<Magias::TMagia> l;
    Magias::TMagia m;
    m.id = 1;
    m.magia = QStringLiteral("Míssil Mágico");
    m.idEscola = 5;
    m.elementoTipo = QStringLiteral("Energia");
    m.compV = m.compG = true;
    m.formulacao = QStringLiteral("1 Ação");
    m.alcance = QStringLiteral("Médio");
    m.aeaDesc = QStringLiteral("até $ criaturas");
    // At level 5 the number of creatures is 1 + trunc(5 / 2) = 3. The damage has only a fixed
    // part, so its cap of 5 is never reached.
    m.aeaFixo = QStringLiteral("1");
    m.aeaNum = QStringLiteral("1");
    m.aeaNiv = QStringLiteral("2");
    m.durDesc = QStringLiteral("Inst ");
    m.danoDesc = QStringLiteral("$d4+1 por míssil");
    m.danoFixo = QStringLiteral("1");
    m.danoMax = 5;
    m.rm = QStringLiteral("Sim");
    m.descricao = QStringLiteral("Dardos de energia.");
    m.automacao = QStringLiteral("0");
    m.idFonte = 1;
    m.pagina = QStringLiteral("256");
    m.filtro = QStringLiteral("Dano");
    l << m;

    Magias::TMagia b;
    b.id = 2;
    b.magia = QStringLiteral("Bola de Fogo");
    b.idEscola = 5;
    b.elementoTipo = QStringLiteral("Fogo");
    b.compV = b.compG = b.compM = true;
    b.material = QStringLiteral("30[1]");
    b.formulacao = QStringLiteral("1 Ação");
    b.alcance = QStringLiteral("Longo");
    b.aeaDesc = QStringLiteral("Explosão de 6 m de raio");
    b.danoDesc = QStringLiteral("$d6 de fogo");
    b.danoNum = QStringLiteral("1");
    b.danoNiv = QStringLiteral("1");
    // 1 die per level meets this cap exactly at level 10, the highest level described.
    b.danoMax = 10;
    b.teste = QStringLiteral("Reflexos");
    b.efeito = QStringLiteral("reduz à metade");
    b.rm = QStringLiteral("Sim");
    b.descricao = QStringLiteral("Uma explosão.");
    b.idItem = QStringLiteral("30");
    b.automacao = QStringLiteral("1");
    b.filtro = QStringLiteral("Dano");
    l << b;

    Magias::TMagia c;
    c.id = 3;
    c.magia = QStringLiteral("Curar Ferimentos Leves");
    c.idEscola = 2;
    c.compV = c.compG = true;
    c.formulacao = QStringLiteral("1 Ação");
    c.alcance = QStringLiteral("Toque");
    c.aeaDesc = QStringLiteral("Criatura tocada");
    c.durDesc = QStringLiteral("Inst ");
    c.danoDesc = QStringLiteral("1d8+$");
    c.danoNum = QStringLiteral("1");
    c.danoNiv = QStringLiteral("1");
    // Level 5 just reaches the cap, and at level 10 the healing would be 10 but stays at 5.
    c.danoMax = 5;
    c.teste = QStringLiteral("Vontade");
    c.efeito = QStringLiteral("reduz à metade (inofensiva)");
    c.filtro = QStringLiteral("Cura");
    c.descricao = QStringLiteral("Cura.");
    c.automacao = QStringLiteral("2");
    l << c;

    Magias::TMagia a;
    a.id = 4;
    a.magia = QStringLiteral("Armadura Arcana");
    a.idEscola = 3;
    a.compV = a.compG = a.compF = true;
    a.formulacao = QStringLiteral("1 Ação");
    a.alcance = QStringLiteral("Pessoal");
    a.durDesc = QStringLiteral("$ Min ");
    a.durNum = QStringLiteral("10");
    a.durNiv = QStringLiteral("1");
    // At level 10 the duration would be 10 × 10 = 100 and is held at 50. Under feat 185, which the
    // metamagic variant uses, it may reach twice the cap, so 100 again.
    a.durMax = 50;
    a.dissipavel = true;
    a.descricao = QStringLiteral("Proteção.");
    a.automacao = QStringLiteral("3");
    l << a;

    // Leaves the automation code unset, so the description ends up with the note for a spell that
    // has not been evaluated.
    Magias::TMagia s;
    s.id = 5;
    s.magia = QStringLiteral("Sono");
    s.idEscola = 4;
    s.compV = s.compG = s.compM = true;
    s.formulacao = QStringLiteral("1 Rodada");
    s.alcance = QStringLiteral("Curto");
    s.aeaDesc = QStringLiteral("criaturas num raio de 3 m");
    s.durDesc = QStringLiteral("$ Min ");
    s.durNum = QStringLiteral("1");
    s.durNiv = QStringLiteral("1");
    s.teste = QStringLiteral("Vontade");
    s.efeito = QStringLiteral("anula");
    s.rm = QStringLiteral("Sim");
    s.descricao = QStringLiteral("Sono mágico.");
    l << s;

    Magias::TMagia p;
    p.id = 6;
    p.magia = QStringLiteral("Dardo Mental");
    p.idEscola = 22;
    // The power scales by points instead of by level. With 8 points over a base cost of 1 there
    // are trunc(7 / 2) = 3 steps, so PP is 3: a range of 15 + 9 = 24 m and 4d10. With no points PP
    // is 0, giving 15 m and 1d10.
    p.alcance = QStringLiteral("[15+PP*3] m");
    p.formulacao = QStringLiteral("1 Ação");
    p.danoDesc = QStringLiteral("[1+PP]d10");
    p.danoFixo = QStringLiteral("1");
    p.beneficios = QStringLiteral("<DAN>1d10|<PP>2[1][1|");
    p.descricao = QStringLiteral("Um dardo.");
    p.automacao = QStringLiteral("7");
    l << p;
    return l;
}

// Describes one spell for a fixed wizard with Int +3, so that only the level, the feats and the
// points vary between the golden entries.
QString descreveGolden(const Magias::TMagia &m, int nc, std::initializer_list<qint64> meta, int pontos = 0)
{
    Magias::TConjurador c;
    c.modInt = 3;
    c.nivelPersonagem = nc;
    Magias::TOpcoesDescricao o;
    o.meta.ativos = QList<qint64>(meta);
    for (qint64 id : meta)
        o.nomesMeta << QStringLiteral("T") + QString::number(id);
    // Powers are always circle 1. The other spells get 1 to 3 from their id, so the fixture covers
    // several circles: ids 1 to 5 give 2, 3, 1, 2, 3. The save DC and the base cost in points
    // depend on it.
    o.circulo = m.idEscola == 22 ? 1 : 1 + int(m.id % 3);
    o.nivelBase = nc;
    o.idClasse = 8;
    o.classe = {8, QStringLiteral("Mago"), {}, {}, {}, QStringLiteral("Int"), {}};
    o.escola = QStringLiteral("Escola") + QString::number(m.idEscola);
    o.livro = QStringLiteral("Livro do Jogador");
    o.pontosPP = pontos;
    o.custoBasePP = Magias::CustoBasePP(o.circulo, 0);
    return Magias::Descreve(m, c, o).linhas.join(u'\n');
}

} // namespace

TEST(DescricaoMagia, GoldenDescriptionsAtLevels1_5_10)
{
    // Each spell is described at three levels, plain and then with four feats and 8 points. The
    // six spells make 36 entries, each under a header that names the case, so a difference can be
    // traced to its spell and level.
    QStringList saida;
    for (const Magias::TMagia &m : fixtureDescricao())
        for (int nc : {1, 5, 10}) {
            saida << QStringLiteral("== %1 NC %2").arg(m.magia).arg(nc) << descreveGolden(m, nc, {});
            saida << QStringLiteral("== %1 NC %2 meta").arg(m.magia).arg(nc) << descreveGolden(m, nc, {64, 211, 185, 168}, 8);
        }
    const QString golden = saida.join(u'\n');
    QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/magias/golden/descricoes.txt"));
    // With the variable set the file is overwritten and the test passes without comparing
    // anything. Use it only after an intended change, and read the difference in the golden file
    // before keeping it.
    if (qEnvironmentVariableIsSet("TAVRO_GRAVA_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(golden.toUtf8());
        return;
    }
    // Opened without text mode, so line ends are compared byte for byte. The text joins its lines
    // with a plain line feed, and a golden file saved with carriage returns would fail.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(golden.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST(DescricaoMagia, NoteLookUpsByCharacterThenCampaign)
{
    // The order of the conditions is the order of preference: the character's own note before the
    // campaign's. An id of 0 means there is none, so its condition is left out, and without a
    // spell there is nothing to look up.
    EXPECT_EQ(Magias::CondicoesNota(7, 3, 45), (QStringList{"ID_PER = 7 and ID_MAG = 45", "ID_CMP = 3 and ID_MAG = 45"}));
    EXPECT_EQ(Magias::CondicoesNota(0, 3, 45), QStringList{"ID_CMP = 3 and ID_MAG = 45"});
    EXPECT_TRUE(Magias::CondicoesNota(7, 3, 0).isEmpty());
    QStringList pedidas;
    // Records each condition and finds only the campaign's note. The two recorded requests show
    // that an empty answer for the character leads on to the next condition.
    const auto select = [&pedidas](const QString &c) {
        pedidas << c;
        return c.startsWith("ID_CMP") ? QString("da campanha") : QString();
    };
    EXPECT_EQ(Magias::PrimeiraNota(Magias::CondicoesNota(7, 3, 45), select), "da campanha");
    EXPECT_EQ(pedidas.size(), 2);
    EXPECT_EQ(Magias::PrimeiraNota({}, select), "");
}

TEST(DescricaoMagia, CastingTimeWithFeat751AndTheBoughtSpellsReducedLines)
{
    // One spell described twice, as the caster's own and as a bought one. The feats and the cost
    // are set from the start, so their absence in the bought version is a rule at work and not
    // missing data.
    Magias::TMagia m = magiaDescricao("Pessoal");
    m.formulacao = QStringLiteral("1 Rodada");
    m.efeito = QStringLiteral("nenhum");
    m.filtro = QStringLiteral("Cura");
    m.danoDesc = QStringLiteral("$ PV");
    m.danoFixo = QStringLiteral("8");
    m.custoPO = QStringLiteral("25");
    Magias::TConjurador c;
    c.talentos = {145};
    Magias::TOpcoesDescricao o;
    o.circulo = 2;
    o.nivelBase = 5;
    o.expandeTempo = [](const QString &t) { return t; };
    o.meta.ativos = {751};
    // Captures by reference, so each call describes the spell as it stands after the latest change
    // to m, c or o.
    const auto linhas = [&] { return Magias::Descreve(m, c, o).linhas; };
    EXPECT_TRUE(linhas().contains("Tempo de Execução: 1 Ação Padrão"));
    EXPECT_TRUE(linhas().contains("Dano ou Cura: 12 PV")); // 8 + 2 × circle 2
    // Only EFEITO: the save line with an empty test.
    EXPECT_TRUE(linhas().contains("Teste de Resistência:  ( CD:12) nenhum"));
    m.formulacao = QStringLiteral("1 Ação Rápida");
    // Feat 751 shortens a full round to a standard action. A casting time that is already quicker
    // must not be lengthened to one.
    EXPECT_TRUE(linhas().contains("Tempo de Execução: 1 Ação Rápida"));

    // Bought: no feats, no cost line, the class circle's DC, a personal spell hides the panel.
    m.formulacao = QStringLiteral("1 Rodada");
    o.comprada = true;
    const Magias::TDescricao d = Magias::Descreve(m, c, o);
    EXPECT_TRUE(d.linhas.contains("Tempo de Execução: 1 Rodada"));
    EXPECT_TRUE(d.linhas.contains("Dano ou Cura: 8 PV"));
    // The bought spell's DC is CDComprada(2) = 10 + 2 + 1 = 13. The caster's own version above has
    // 12, since its options name no class key and only 10 + circle is left.
    EXPECT_TRUE(d.linhas.contains("Teste de Resistência:  ( CD:13) nenhum"));
    EXPECT_FALSE(d.linhas.join('\n').contains("Custo em PO"));
    EXPECT_FALSE(d.alvos);
    EXPECT_EQ(d.nivelConjurador, 5);
    m.alcance = QStringLiteral("Curto");
    m.filtro = QStringLiteral("Dano");
    const Magias::TDescricao curto = Magias::Descreve(m, c, o);
    EXPECT_TRUE(curto.alvos);
    // Level 5 gives 7.5 + 2 × 1.5 = 10.5 m. The range line of a bought spell ends in a bar, which
    // the caster's own range lines lack.
    EXPECT_TRUE(curto.linhas.contains("Alcance: Curto (10,5m)|"));
    // Neither test nor effect: no save line.
    m.efeito.clear();
    EXPECT_FALSE(Magias::Descreve(m, c, o).linhas.join('\n').contains("Teste de Resistência"));
}

TEST(DescricaoMagia, CheckboxBarFromTheRowMarks)
{
    // Known, not in the spellbook: the addition box is free only while unchecked.
    auto m = Magias::MarcasMagia("X", "2", "X", 45, {12}, 8);
    // Spell 45 is not in the list of additions, {12}. The known box can be changed while the
    // addition box is visible but locked; for an added spell the two are the other way round.
    EXPECT_TRUE(m.conhecida && m.favorita && m.conhecidaHabilitada);
    EXPECT_EQ(m.preparadas, "2");
    EXPECT_FALSE(m.adicional);
    EXPECT_FALSE(m.adicionalHabilitado);
    EXPECT_TRUE(m.adicionalVisivel);
    EXPECT_EQ(m.legendaAdicional, "Adicionar ao Grimório");
    // A spellbook addition of the wizard: added, not known; known locked.
    m = Magias::MarcasMagia("X", "", "", 12, {12}, 8);
    // Being in the additions list overrides the "X" mark: the spell counts as added and not as
    // known.
    EXPECT_FALSE(m.conhecida);
    EXPECT_TRUE(m.adicional && m.adicionalHabilitado);
    EXPECT_FALSE(m.conhecidaHabilitada);
    EXPECT_EQ(m.legendaAdicional, "Adicionada ao Grimório");
    // Another class: no addition box.
    m = Magias::MarcasMagia("X", "", "", 12, {12}, 3);
    // The same arguments except for the class. The additions list applies only to class 8, so for
    // class 3 the spell's presence in it neither shows the box nor locks the known one.
    EXPECT_FALSE(m.adicional || m.adicionalVisivel);
    EXPECT_TRUE(m.conhecidaHabilitada);
}

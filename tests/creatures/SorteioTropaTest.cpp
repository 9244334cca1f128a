// A troop's members rolled with a scripted die over a small base: the ranges (swapped,
// equal, not typed), hit points by the class die, armour class with a monk's Wisdom, saves
// with their benefits, the skill points spent over the priority list, the skills text, and
// the names drawn with the name panel's filters.
#include "BancoMemoria.h"
#include "SorteioTropa.h"

#include <QFile>
#include <deque>
#include <gtest/gtest.h>

namespace {

// Skill table rows of 10 texts; row i is skill id i.
QVector<QStringList> tabelaSorteioTropa(std::initializer_list<std::tuple<int, const char *, int>> linhas)
{
    QVector<QStringList> t(60, QStringList(10));
    for (const auto &[id, chave, ranks] : linhas) {
        t[id][0] = QString::number(id);
        t[id][3] = ranks ? QString::number(ranks) : QString();
        t[id][4] = QLatin1String(chave);
    }
    return t;
}

Bestiario::TBaseTropa baseSorteioTropa()
{
    Bestiario::TBaseTropa b;
    b.idClasse = "7";
    b.periciasPorNivel = "2";
    b.fort = "12";
    b.refl = "0";
    b.vont = "0";
    b.ca = 14;
    b.toque = 10;
    b.surpresa = 14;
    b.dadoClasse = 8;
    b.inteligencia = "10";
    return b;
}

Bestiario::TPedidoTropa pedidoSorteioTropa(const char *qtd, const char *nvMin, const char *nvMax)
{
    Bestiario::TPedidoTropa p;
    p.quantidade = qtd;
    p.nivelMin = nvMin;
    p.nivelMax = nvMax;
    for (auto &a : p.atributos)
        a = {"10", "10"};
    return p;
}

}

// The die gives each face in turn; the levels of the members are what it makes of them.
TEST(SorteioTropaTest, LevelsStayInTheirRangeWhateverIsTyped)
{
    const struct {
        const char *caso, *min, *max;
        std::vector<int> esperados;
    } casos[] = {
        {"1 to 3 gives 1, 2 and 3 only", "1", "3", {1, 2, 3, 1, 2, 3}},
        {"equal bounds give that level", "4", "4", {4, 4, 4, 4, 4, 4}},
        {"a maximum below its minimum is swapped", "5", "2", {2, 3, 4, 5, 2, 3}},
        {"a bound that is no number counts 1", "x", "2", {1, 2, 1, 2, 1, 2}},
    };
    for (const auto &c : casos) {
        int vez = 0;
        std::vector<int> faces;
        Bestiario::TSorteioTropa s(baseSorteioTropa(), [&](int f) {
            faces.push_back(f);
            return f == 1 ? 1 : (vez++ % f) + 1;
        });
        std::vector<int> niveis;
        for (const auto &m : s.Sorteia(pedidoSorteioTropa("6", c.min, c.max), {}))
            niveis.push_back(m.nivel);
        EXPECT_EQ(niveis, c.esperados) << c.caso;
        for (int f : faces)
            EXPECT_GE(f, 1) << c.caso;
    }
}

TEST(SorteioTropaTest, ScoresAndTheirModifiers)
{
    Bestiario::TPedidoTropa p = pedidoSorteioTropa("5", "1", "1");
    for (auto &a : p.atributos)
        a = {"8", "12"};
    p.atributos[5] = {"12", "8"};  // swapped
    p.atributos[0] = {"", "abc"};  // Strength not typed: 10 to 18
    std::deque<int> dados;
    for (int face : {1, 2, 3, 4, 5})
        for (int i = 0; i < 7; ++i)
            dados.push_back(face);
    std::vector<int> faces;
    Bestiario::TSorteioTropa s(baseSorteioTropa(), [&](int f) {
        faces.push_back(f);
        const int v = dados.front();
        dados.pop_front();
        return v;
    });
    const auto membros = s.Sorteia(p, {});
    ASSERT_EQ(membros.size(), 5);
    EXPECT_EQ(faces[1], 9) << "Strength 10 to 18";
    EXPECT_EQ(faces[2], 5) << "Dexterity 8 to 12";
    EXPECT_EQ(faces[6], 5) << "Charisma 8 to 12, swapped";
    const int destreza[] = {8, 9, 10, 11, 12};
    const int iniciativa[] = {-1, -1, 0, 0, 1};
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(membros[j].atributos[0], 10 + j);
        EXPECT_EQ(membros[j].atributos[1], destreza[j]);
        EXPECT_EQ(membros[j].atributos[5], destreza[j]);
        EXPECT_EQ(membros[j].iniciativa, iniciativa[j]) << "score " << destreza[j];
    }
}

TEST(SorteioTropaTest, HitPointsArmourClassAndSaves)
{
    Bestiario::TBaseTropa b = baseSorteioTropa();
    b.iniBeneficios = 4;
    b.beneficios = [](const QString &tag, const QString &id) { return tag == "<VON>" && id == "1" ? 2 : 0; };
    Bestiario::TSorteioTropa s(b, [](int) { return 1; });
    const std::array<int, 6> medios{10, 14, 12, 10, 10, 10};
    const struct {
        int nivel, con, pv;
    } pvs[] = {{1, 12, 9}, {2, 12, 15}, {3, 12, 20}, {4, 12, 26}, {1, 10, 8}, {3, 3, 6}};
    for (const auto &c : pvs) {
        auto a = medios;
        a[2] = c.con;
        EXPECT_EQ(s.Membro(c.nivel, a).pv, c.pv) << "level " << c.nivel << " Con " << c.con;
    }
    const Bestiario::TMembroTropa m = s.Membro(3, {10, 14, 10, 10, 10, 10});
    EXPECT_EQ(m.TextoCA(), "16 T:12 S:14");
    EXPECT_EQ(m.iniciativa, 6);
    EXPECT_EQ(m.fort, 3) << "good save at level 3";
    EXPECT_EQ(m.ref, 1 + 2) << "poor save at level 3 and Dexterity";
    EXPECT_EQ(m.von, 1 + 2) << "poor save and the benefit";
    EXPECT_EQ(s.Membro(3, {10, 10, 14, 10, 8, 10}).fort, 3 + 2);
    EXPECT_EQ(s.Membro(6, {10, 10, 10, 10, 8, 10}).von, 2 - 1 + 2);

    // A monk adds his Wisdom to the armour class and the touch, when the creature's is 1 or more.
    b.idClasse = "9";
    b.modSabedoria = 1;
    EXPECT_EQ(Bestiario::TSorteioTropa(b).Membro(1, {10, 14, 10, 10, 16, 10}).TextoCA(), "19 T:15 S:14");
    b.modSabedoria = 0;
    EXPECT_EQ(Bestiario::TSorteioTropa(b).Membro(1, {10, 14, 10, 10, 16, 10}).TextoCA(), "16 T:12 S:14");
    b.idClasse = "7";
    b.modSabedoria = 3;
    EXPECT_EQ(Bestiario::TSorteioTropa(b).Membro(1, {10, 14, 10, 10, 16, 10}).TextoCA(), "16 T:12 S:14");
}

// Points go to the class skills of the priority list up to level + 3 ranks each, after the
// ranks the table already holds; skill 34 (Intimidação) is the eighth.
TEST(SorteioTropaTest, SkillPointsAreSpentOverThePriorityList)
{
    Bestiario::TBaseTropa b = baseSorteioTropa();
    b.pericias = tabelaSorteioTropa({{40, "SABEDORIA", 0},
                                     {36, "SABEDORIA", 2},
                                     {29, "FORCA", 0},
                                     {34, "CARISMA", 0},
                                     {33, "INTELIGENCIA", 0},
                                     {28, "FORCA", 1}});
    b.periciasDeClasse = {40, 29, 34, 28};
    b.beneficios = [](const QString &tag, const QString &id) { return tag == "<PRC>" && id == "34" ? 1 : 0; };
    const Bestiario::TSorteioTropa s(b);
    // 2 points a level, four times at the first: 8 at level 1, 12 at level 3, less the 3 ranks held.
    EXPECT_EQ(s.PontosPericia(1), 5);
    EXPECT_EQ(s.PontosPericia(3), 9);
    b.inteligencia = "6";
    EXPECT_EQ(Bestiario::TSorteioTropa(b).PontosPericia(1), 4 - 3) << "at least one point a level";
    b.inteligencia = "14";
    EXPECT_EQ(Bestiario::TSorteioTropa(b).PontosPericia(1), 16 - 3);

    // Level 1: 40 takes 4, 36 is no class skill, 29 takes the last 1.
    EXPECT_EQ(s.RanksExtras(1), (QHash<int, int>{{40, 4}, {29, 1}}));
    // Level 3: 40 takes 6, 29 takes 3; nothing is left for 34.
    EXPECT_EQ(s.RanksExtras(3), (QHash<int, int>{{40, 6}, {29, 3}}));
    b.inteligencia = "18";  // +4: 6 a level, 24 at level 1, 21 to spend
    const Bestiario::TSorteioTropa rico(b);
    EXPECT_EQ(rico.RanksExtras(1), (QHash<int, int>{{40, 4}, {29, 4}, {34, 4}, {28, 3}}));

    // The text: every skill with an id, in id order: ranks, key ability, extra ranks, benefits.
    const std::array<int, 6> mod{1, 0, 0, 0, 2, -1};
    EXPECT_EQ(rico.TextoPericias(1, mod), "<PRC>]28:5]29:5]33:0]34:4]36:4]40:6]</PRC>");
    const auto m = rico.Membro(1, {12, 10, 10, 10, 14, 8});
    EXPECT_EQ(m.pericias, "<PRC>]28:5]29:5]33:0]34:4]36:4]40:6]</PRC>");
    EXPECT_EQ(m.Linha().size(), 15);
    EXPECT_EQ(m.Linha().mid(0, 5), (QStringList{"", "1", "8", "14 T:10 S:14", "0"}));
}

TEST(SorteioTropaTest, AMemberCountThatIsNoWholeNumberCountsOne)
{
    const struct {
        const char *texto;
        int qtd;
    } casos[] = {{"x", 1}, {"", 1}, {"2.5", 1}, {"0", 1}, {"-3", 1}, {" 4 ", 4}, {"100000", 1000}};
    for (const auto &c : casos) {
        EXPECT_EQ(Bestiario::QuantidadeTropa(c.texto), c.qtd) << c.texto;
        Bestiario::TSorteioTropa s(baseSorteioTropa(), [](int) { return 1; });
        if (c.qtd < 10)
            EXPECT_EQ(s.Sorteia(pedidoSorteioTropa(c.texto, "1", "1"), {}).size(), c.qtd) << c.texto;
    }
}

TEST(SorteioTropaTest, NamesFromTheNameTableWithThePanelsFilters)
{
    BancoMemoria banco;
    QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
    ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
    ASSERT_TRUE(banco.ExecDD(QString::fromUtf8(schema.readAll())));
    ASSERT_TRUE(banco.ExecDD(QStringLiteral(R"(
insert into nomes (ID, NOME, TP, RACIAL, NACIONALIDADE, SEXO, SIGNIFICADO) values
  (1, 'Ana', 'N', 'Humano', 'Português', 'F', 'Cheia de Graça'),
  (2, 'Joao', 'N', 'Humano', 'Português', 'M', 'Deus é gracioso'),
  (3, 'Hiro', 'N', 'Humano', 'Japonês', 'M', 'generoso'),
  (4, 'Thorin', 'N', 'Anão', 'Japonês', 'M', 'ousado'),
  (5, 'Silva', 'S', 'Humano', 'Português', 'M', 'da floresta'),
  (6, 'Tanaka', 'S', 'Humano', 'Japonês', 'F', 'arrozal do meio'),
  (7, 'Escudo-de-Ferro', 'S', 'Anão', '', 'M', '');
)")));
    const int humano = 4, anao = 0;
    const int japones = int(Bestiario::NacionalidadesDosNomes().indexOf("Japonês"));
    const struct {
        const char *caso;
        Bestiario::TFiltroNome f;
        QStringList prenomes, sobrenomes;
    } casos[] = {
        {"human men", {humano, -1, false, true, ""}, {"Joao", "Hiro"}, {"Silva", "Tanaka"}},
        {"human women of Japan", {humano, japones, true, true, ""}, {}, {"Tanaka"}},
        {"a nationality counts only for humans", {anao, japones, false, true, ""}, {"Thorin"}, {"Escudo-de-Ferro"}},
        {"the meaning in lower case too", {humano, -1, true, true, "GRAÇA"}, {"Ana"}, {"Silva", "Tanaka"}},
        {"a quote in the meaning finds nothing", {humano, -1, false, true, "x' or '1'='1"}, {}, {"Silva", "Tanaka"}},
    };
    for (const auto &c : casos) {
        const Bestiario::TNomesTropa n = Bestiario::NomesTropa(c.f);
        EXPECT_EQ(n.prenomes, c.prenomes) << c.caso;
        EXPECT_EQ(n.sobrenomes, c.sobrenomes) << c.caso;
    }
    // Each member draws a first name and a surname, joined by a blank; none: an empty name.
    // Only the names roll two faces here (two names of each kind); levels and scores one.
    std::deque<int> dados{2, 1, 1, 2};
    Bestiario::TSorteioTropa s(baseSorteioTropa(), [&](int f) {
        if (f != 2 || dados.empty())
            return 1;
        const int v = dados.front();
        dados.pop_front();
        return v;
    });
    const auto membros = s.Sorteia(pedidoSorteioTropa("2", "1", "1"), Bestiario::NomesTropa({humano, -1, false, true, ""}));
    ASSERT_EQ(membros.size(), 2);
    EXPECT_EQ(membros[0].nome, "Hiro Silva");
    EXPECT_EQ(membros[1].nome, "Joao Tanaka");
    EXPECT_EQ(s.Sorteia(pedidoSorteioTropa("1", "1", "1"), {}).value(0).nome, "");
}

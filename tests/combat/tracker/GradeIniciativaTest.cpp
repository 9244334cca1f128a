// The initiative grid's turn order and the row facts other parts derive from it.
#include "ColunasGrade.h"
#include "GradeIniciativa.h"

#include <QLocale>
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

struct Comb {
    QString nome, tp, ini, contar = QString(), ins = QString();
};

QStringList linha(const Comb &c)
{
    QStringList l(ColunaGrade::Total);
    l[ColunaGrade::Nome] = c.nome;
    l[ColunaGrade::TP] = c.tp;
    l[ColunaGrade::INI] = c.ini;
    l[ColunaGrade::CNT] = c.contar;
    l[ColunaGrade::INIs] = c.ins;
    return l;
}

QStringList nomes(const TGradeIniciativa &g)
{
    QStringList r;
    for (int i = 1; i < g.RowCount(); ++i)
        r << g.Cell(ColunaGrade::Nome, i);
    return r;
}

struct CasoOrdem {
    const char *caso;
    bool blocos;
    QList<Comb> linhas;
    QStringList esperado;
};

class Ordem : public ::testing::TestWithParam<CasoOrdem> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(Ordem, TurnOrder)
{
    const CasoOrdem &c = GetParam();
    TGradeIniciativa g;
    for (const Comb &x : c.linhas)
        g.Acrescenta(linha(x));
    g.Ordena(c.blocos);
    EXPECT_EQ(nomes(g), c.esperado) << c.caso;
    EXPECT_EQ(g.Linha(0), Grade::Titulos()) << "the caption row stays on top";
}

const QString PDJ = QStringLiteral("PDJ"), ALI = QStringLiteral("ALI"), PDM = QStringLiteral("PDM"),
              TRP = QStringLiteral("TRP"), CRI = QStringLiteral("CRI");

INSTANTIATE_TEST_SUITE_P(
    Casos, Ordem,
    ::testing::Values(
        CasoOrdem{"ties go PDJ, ALI, PDM, TRP, CRI; kinds holding TRP rank as troops, unknown kinds as creatures",
                  false,
                  {{"cri", CRI, "12"}, {"outro", "XYZ", "12"}, {"trp", TRP, "12"}, {"pdm", PDM, "12"},
                   {"ali", ALI, "12"}, {"pdj", PDJ, "12"}, {"trp2", "TRP_B", "12"}},
                  {"pdj", "ali", "pdm", "trp2", "trp", "outro", "cri"}},
        CasoOrdem{"two creatures tie on their whole row text, descending", false,
                  {{"Goblin_1", CRI, "8"}, {"Goblin_2", CRI, "8"}, {"Aranha", CRI, "8"}},
                  {"Goblin_2", "Goblin_1", "Aranha"}},
        CasoOrdem{"the counter column decides before the kind, padded to two digits", false,
                  {{"pdj", PDJ, "10", ""}, {"cri9", CRI, "10", "9"}, {"cri10", CRI, "10", "10"}},
                  {"cri10", "cri9", "pdj"}},
        CasoOrdem{"block rule: enemies' mean 15 over players' 14 puts every enemy 20 higher", true,
                  {{"pdj", PDJ, "20"}, {"ali", ALI, "8"}, {"orc", CRI, "5"}, {"ogro", CRI, "25"}},
                  {"ogro", "orc", "pdj", "ali"}},
        CasoOrdem{"block rule: equal means give the players' side the 20", true,
                  {{"orc", CRI, "30"}, {"pdj", PDJ, "12"}, {"ali", ALI, "18"}, {"ogro", CRI, "0"}},
                  {"ali", "pdj", "orc", "ogro"}},
        CasoOrdem{"block rule: with no enemies the players' side takes the bonus and nothing moves", true,
                  {{"a", PDJ, "3"}, {"b", ALI, "9"}}, {"b", "a"}},
        CasoOrdem{"block rule off: plain totals", false,
                  {{"pdj", PDJ, "14"}, {"orc", CRI, "15"}}, {"orc", "pdj"}},
        CasoOrdem{"negative totals sort below zero, in numeric order; unreadable counts 0", false,
                  {{"morto", CRI, "-38"}, {"zero", CRI, "0"}, {"menos2", CRI, "-2"}, {"lixo", PDM, "abc"},
                   {"mod", PDM, "+3"}, {"menos10", CRI, "-10"}},
                  {"mod", "lixo", "zero", "menos2", "menos10", "morto"}},
        CasoOrdem{"names differing only by case tie (stable); accents follow the locale", false,
                  {{"orc", CRI, "7"}, {"Orc", CRI, "7"}, {"Zelda", CRI, "7"}, {"Élfo", CRI, "7"},
                   {"Elfo", CRI, "7"}},
                  {"Zelda", "orc", "Orc", "Élfo", "Elfo"}}),
    [](const auto &info) { return "Caso" + std::to_string(info.index); });

TEST(GradeIniciativa, RowFacts)
{
    TGradeIniciativa g;
    QStringList l(ColunaGrade::Total);
    auto poe = [&](const QString &tp, const QString &id, const QString &rotulo) {
        QStringList x = l;
        x[ColunaGrade::TP] = tp;
        x[ColunaGrade::ID] = id;
        x[ColunaGrade::Desconhecido] = rotulo;
        return g.Acrescenta(x);
    };
    struct {
        QString tp, id, rotulo, chave;
    } casos[] = {
        {"PDJ", "7", "Aria", "PDJ_7"},
        // The key the character's sheet reads, whatever his name holds.
        {"PDJ", "8", "Aria 2", "PDJ_8"},
        {"CRI", "4", "PDM_02", "CRI_4_2"},
        {"CRI", "", "PDM_01", ""},
        {"PDM", "12", "PDM_03", "PDM_12_3"},
        {"CRI", "4", "PDM_00", "CRI_4"},
        {"TRP", "Tropa_2", "PDM_05", "Tropa_2"},
        {"ALI", "PDJ_7_Lobo", "Lobo", "PDJ_7_Lobo"},
    };
    for (const auto &c : casos) {
        const int r = poe(c.tp, c.id, c.rotulo);
        EXPECT_EQ(g.ChaveDono(r), c.chave) << c.tp.toStdString();
    }

    struct {
        QString ini, mod;
        bool naoRolada;
    } rolagem[] = {{"+2", "2", true}, {"14", "2", false}, {"-1", "-1", true}, {"", "", true}, {"2", "+2", true},
                   {"3", "2", false}};
    for (const auto &c : rolagem) {
        const int r = g.Acrescenta(l);
        g.SetCell(ColunaGrade::INI, r, c.ini);
        g.SetCell(ColunaGrade::INIs, r, c.mod);
        g.SetCell(ColunaGrade::DES, r, QStringLiteral("14")); // the Dexterity modifier plays no part
        EXPECT_EQ(g.NaoRolada(r), c.naoRolada) << c.ini.toStdString() << " / " << c.mod.toStdString();
    }
}

TEST(GradeIniciativa, ColumnsAndModel)
{
    const auto &c = Grade::Colunas();
    ASSERT_EQ(c.size(), 44);
    EXPECT_EQ(c[ColunaGrade::Ind].titulo, QStringLiteral("»"));
    EXPECT_EQ(c[ColunaGrade::INI].titulo, QStringLiteral("*Inicia"));
    EXPECT_EQ(c[ColunaGrade::Nome].largura, 250);
    EXPECT_TRUE(c[ColunaGrade::Nome].soLeitura);
    EXPECT_FALSE(c[ColunaGrade::ID].visivel);
    EXPECT_EQ(c[ColunaGrade::Bando].componente, QStringLiteral("ScImg"));
    EXPECT_EQ(c[ColunaGrade::Imagem].titulo, QStringLiteral("Imagem"));

    TGradeIniciativa g;
    const int r = g.Acrescenta(QStringList{"»", "Orc"} + QStringList(60, "x"));
    EXPECT_EQ(g.Linha(r).size(), 44) << "a row is cut to 44 cells";
    EXPECT_FALSE(g.flags(g.index(r, ColunaGrade::Nome)) & Qt::ItemIsEditable);
    EXPECT_TRUE(g.flags(g.index(r, ColunaGrade::INI)) & Qt::ItemIsEditable);
    EXPECT_FALSE(g.flags(g.index(0, ColunaGrade::INI)) & Qt::ItemIsEditable) << "captions are not edited";
    g.Remove(0);
    EXPECT_EQ(g.RowCount(), 2) << "the caption row is never removed";
}

}

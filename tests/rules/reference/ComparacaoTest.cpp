// The weapon, armour and item comparison tables: which table a class gives, their
// titles and widths, cell texts, and the weapon table of the fixture as a golden dump.
#include "PrintQt.h"
#include "Comparacao.h"
#include "RegrasLista.h"

#include "Campanha.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Descricoes;

namespace {


// Adds prices, weights, shields and a ring to the fixture's rules, then builds tables through
// Monta. The rows are chosen for their edge cases: a price with cents, a bonus that is not a
// number, null penalties and a template row with X = 0.
class Comparacao : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the shield with id 24 that one test
    // inserts does not disturb the test that counts exactly two.
    RegrasLista regras;
    void SetUp() override
    {
        // Campanha() is global state shared with other tests, so it is reset here and again in
        // TearDown.
        Campanha() = TCampanha{};
        regras.Exec(R"(
update item set VALOR = 15, PESO = 2, DISTANCIA = null, CATEGORIA = 'Marcial', SIMILAR = 'Sabre' where ID = 10;
update item set VALOR = 20.5, PESO = 6, CATEGORIA = 'Marcial' where ID = 11;
insert into item (ID, ITEM, BUSCA, CLASSIFICACAO, TAMANHO, X, ID_FON, VALOR, PESO, BONUS, MAGICO, DESTREZA,
  PENALIDADE, FALHA_ARC, DESLOCA, SIMILAR, ESPACO) values
  (20, 'Escudo Grande', 'escudo grande', 'Escudo', null, 1, 1, 20, 7.5, 2, 1, null, 2, 15, '', '', ''),
  (21, 'Escudo Leve', 'escudo leve', 'Escudo', null, 1, 1, 9, 3, 'x', null, null, 1, 5, '', '', ''),
  (22, 'Anel da Proteção', 'anel da protecao', 'Anel Mágico', null, 1, 1, 2000, 0, null, 1, null, null, null, '',
   'Anel', 'Dedo'),
  (23, 'Molde de Escudo', 'molde de escudo', 'Escudo', null, 0, 1, 1, 1, 0, 0, null, 0, 0, '', '', '');
)");
    }
    void TearDown() override { Campanha() = TCampanha{}; }

    // Titles, widths and rows, one line each with the cells parted by '|'. The golden file has
    // this exact layout, so a change here means writing it anew.
    static QString Dump(const TComparacaoLista &t)
    {
        QString s;
        QStringList larguras;
        for (int w : t.larguras)
            larguras << QString::number(w);
        s += t.titulos.join('|') + '\n' + larguras.join('|') + '\n';
        for (const QStringList &l : t.linhas)
            s += l.join('|') + '\n';
        return s;
    }
    // An empty class leaves the panel without a choice, which is not the same as choosing the
    // entry at index 0. All else stays at its defaults, so only the kind and the class shape the
    // table.
    static TComparacaoLista Monta(int tipo, const QString &classe)
    {
        TPainelLista p;
        if (!classe.isEmpty())
            p.CmbItemCla = TEscolha::De(1, classe);
        return MontaComparacao(tipo, p, TContextoLista{}, TEscolhaLista{}, ParteFonte(0, QString()), QString());
    }
};

}

TEST_F(Comparacao, TableByKindAndClassInEffect)
{
    // The weapons kind gives the weapon table by itself. For items the class chosen in the panel
    // decides, and the filter text counts only when none is chosen: "Anel Mágico" with a filter
    // for 'Escudo' gives the table for other items.
    const struct {
        int tipo;
        TEscolha classe;
        const char *filtro;
        TabelaComparacao tabela;
    } casos[] = {
        {Armas, {}, "", TabelaComparacao::Armas},
        {Itens, TEscolha::De(1, "Arma"), "", TabelaComparacao::Armas},
        {Itens, TEscolha::De(1, "Armadura Leve"), "", TabelaComparacao::Armaduras},
        {Itens, TEscolha::De(1, "Escudo"), "", TabelaComparacao::Armaduras},
        {Itens, {}, " and (CLASSIFICACAO like 'Armadura %' or CLASSIFICACAO = 'Escudo')", TabelaComparacao::Armaduras},
        {Itens, TEscolha::De(1, "Anel Mágico"), " and CLASSIFICACAO = 'Escudo'", TabelaComparacao::Outros},
        {Itens, TEscolha::De(0, "Todas"), "", TabelaComparacao::Outros},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.classe.texto.toStdString() + c.filtro);
        EXPECT_EQ(TabelaDaClasse(c.tipo, c.classe, QString::fromUtf8(c.filtro)), c.tabela);
    }
}

TEST_F(Comparacao, WeaponTableGolden)
{
    const TComparacaoLista t = Monta(Armas, QString());
    EXPECT_TRUE(t.condicao.endsWith(" and coalesce(TAMANHO,'Natural') <> 'Natural' and X = 1 and CLASSIFICACAO = 'Arma'"));
    // The natural claw is not a weapon to compare; rows in BUSCA order, the title row apart.
    ASSERT_EQ(t.linhas.size(), 2);
    EXPECT_EQ(t.linhas[0][5], "1d8") << "count and die without a blank";
    EXPECT_EQ(t.linhas[0][6], "19 x2");
    // The stored 20.5 is shown with a decimal comma and two places.
    EXPECT_EQ(t.linhas[1][3], "20,50");

    const QString dump = Dump(t);
    const QString caminho = QStringLiteral(REFERENCE_GOLDEN "/comparacao-armas.txt");
    // With this variable set the golden is written from the current output, so the comparison
    // below then passes; look at the file's difference before keeping it. The inner QFile closes
    // at the end of its block, which flushes the text before it is read back.
    if (qEnvironmentVariableIsSet("TAVRO_GOLDEN_NOVO")) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(dump.toUtf8());
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(dump, QString::fromUtf8(f.readAll()));
}

TEST_F(Comparacao, APenaltyStoredWithItsSignShowsOneMinus)
{
    // The rules rows write a tower shield's penalty as -10.
    regras.Exec(R"(
insert into item (ID, ITEM, BUSCA, CLASSIFICACAO, TAMANHO, X, ID_FON, VALOR, PESO, BONUS, MAGICO, DESTREZA,
  PENALIDADE, FALHA_ARC, DESLOCA, SIMILAR, ESPACO) values
  (24, 'Escudo de Corpo', 'escudo de corpo', 'Escudo', null, 1, 1, 30, 22.5, 4, null, 2, -10, 50, '', '', '');
)");
    const TComparacaoLista e = Monta(Itens, QStringLiteral("Escudo"));
    QStringList penalidades;
    // value() gives an empty string for a missing column where [] would assert, so a short row
    // shows up as a failed comparison.
    for (const QStringList &l : e.linhas)
        penalidades << l.value(1) + ": " + l.value(7);
    // Stored -10, 2 and 1 all come out with a single minus.
    EXPECT_EQ(penalidades, QStringList({"Escudo de Corpo: -10", "Escudo Grande: -2", "Escudo Leve: -1"}));
}

TEST_F(Comparacao, ShieldsAndOtherItems)
{
    const TComparacaoLista e = Monta(Itens, QStringLiteral("Escudo"));
    // The columns from index 5 on differ between the tables. The last title is empty and its width
    // 0, which pads the shields up to the same column count as the others.
    EXPECT_EQ(e.titulos.mid(5), QStringList({"Bônus", "Max. Des", "Penalidade", "Falha Arc.", "Classe", "Desl",
                                             "Similar a", ""}));
    EXPECT_EQ(e.larguras.mid(5), QList<int>({50, 60, 65, 60, 110, 60, 150, 0}));
    // Template rows stay out as in the plain listing.
    ASSERT_EQ(e.linhas.size(), 2);
    // The bonus cell adds BONUS and MAGICO: 2 + 1 gives "3". A null DESTREZA gives an empty cell.
    EXPECT_EQ(e.linhas[0].mid(1, 9), QStringList({"Escudo Grande", "", "20,00", "7,5 Kg", "3", "", "-2", "15%",
                                                   "Escudo"}));
    EXPECT_EQ(e.linhas[1][5], "0") << "a bonus that is not a number counts as 0";
    EXPECT_EQ(e.linhas[1][7], "-1");

    const TComparacaoLista a = Monta(Itens, QStringLiteral("Anel Mágico"));
    EXPECT_EQ(a.titulos.mid(5, 3), QStringList({"Espaço", "Categoria", "Similar a"}));
    // Only three of these columns are in use here; the other five have width 0.
    EXPECT_EQ(a.larguras.mid(5), QList<int>({60, 80, 150, 0, 0, 0, 0, 0}));
    ASSERT_EQ(a.linhas.size(), 1);
    // No thousands separator in the price, and a weight of 0 is still written out.
    EXPECT_EQ(a.linhas[0].mid(3, 5), QStringList({"2000,00", "0 Kg", "Dedo", "Anel Mágico", "Anel"}));
    // The table for other items leaves weapons out before it applies the class. The two blanks are
    // part of the expected text.
    EXPECT_TRUE(a.condicao.contains(" and CLASSIFICACAO <> 'Arma'  and CLASSIFICACAO = 'Anel Mágico'"));
}

// A shop without a window: its document, summary, type settings, stock prices, sorting,
// search and the rules browser's condition for its stock.

#include "Comercio.h"
#include "IniStore.h"

#include <gtest/gtest.h>

using namespace Comercio;

namespace {

// Checks the shop logic as plain data. Grava writes a TLoja into an in-memory IniStore, Le reads
// it back and Resumo turns it into one line, while stock rows travel as string lists indexed by
// the Sc constants. The helpers build a store from text, a row in the column order and the names
// in a list. The pricing and sorting tests change one list through several calls, so their steps
// depend on standing in this order. The others compare exact text, down to the decimal comma in
// prices and the decimal point in SQL.
IniStore ComercioStore(const QString &texto)
{
    IniStore s;
    s.carrega(QStringLiteral("local"), QStringLiteral("CONFIG"), 9, texto);
    return s;
}

// The arguments stand in the row's column order: name, quantity, id, price, base price, class,
// code. Leaving the code out still yields a seventh field, an empty one, which the whole-row
// comparisons and every index by ScCustom need.
QStringList ComercioLinha(const char *nome, const char *qtd, const char *id, const char *valor, const char *base,
                          const char *classe, const char *codigo = "")
{
    return {QString::fromUtf8(nome), qtd, id, valor, base, QString::fromUtf8(classe), codigo};
}

QStringList ComercioNomes(const QList<QStringList> &itens)
{
    QStringList r;
    for (const QStringList &l : itens)
        r << l[ScItem];
    return r;
}

// The code holds the same bar that parts the fields of a row, two of them at its very end. A
// reader that simply split the row would cut it at the first bar, so this value shows that all the
// text after the sixth separator belongs to the code.
const QString kArma = QStringLiteral("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||");

}

TEST(ComercioTest, TheDocumentRoundTripsWithItsSeparatorsAndCodes)
{
    TLoja l;
    l.tipo = QStringLiteral("Armoaria (Mundanos)");
    // The comma and the apostrophes are there to be dropped: the stored name is expected as Forja
    // do Anão.
    l.nome = QStringLiteral("Forja, do 'Anão'");
    l.compartilhamento = QStringLiteral("Sim - Mas só Eu posso Alterar");
    l.pdm = {{"Dono", "Anão", "Bo|rin", "M"}};
    l.qualidade = TQualidade::Boa;
    l.amaldicoados = true;
    l.preco = QStringLiteral("150%");
    // Both rows agree with the 150% set above: 15,00 gives 22,50 and 2015,00 gives 3022,50. Only
    // the second row has a code, so the empty and the filled last field are both written.
    l.itens = {ComercioLinha("Espada|Longa", "2", "5", "22,50", "15,00", "Arma", ""),
               QStringList{"Espada +1", "1", "5", "3022,50", "2015,00", "Arma", kArma}};
    l.imagem = QStringLiteral("http://x/forja.png");
    IniStore s;
    Grava(s, l);
    // This is a reference to the store's own document, so the checks after the second Grava see
    // the new state without fetching it again.
    const IniDocument &d = s.doc;
    // On an empty store the separator lands before the sharing key. The second save below expects
    // it last, so the key order depends on whether the section already existed.
    EXPECT_EQ(d.keys("Geral"), (QStringList{"Tipo", "Nome", "-", "Compartilhamento"})) << "first save";
    EXPECT_EQ(d.value("Geral", "Nome"), "Forja do Anão");
    EXPECT_EQ(d.value("PDM", "1"), "Dono|Anão|Borin|M") << "a name loses the bar that would split its row";
    // Each field is closed by a bar, the last one too. An empty code therefore shows as two bars
    // at the end, and a filled code gains one more bar after its own.
    EXPECT_EQ(d.value("Itens", "1"), "EspadaLonga|2|5|22,50|15,00|Arma||");
    EXPECT_EQ(d.value("Itens", "2"), "Espada +1|1|5|3022,50|2015,00|Arma|" + kArma + "|");
    EXPECT_EQ(d.keys("Itens").last(), "-");
    Grava(s, l);
    EXPECT_EQ(d.keys("Geral"), (QStringList{"Tipo", "Nome", "Compartilhamento", "-"})) << "every later save";

    // The text goes through a new store, so the values checked below come from the written
    // document and not from what the first store still held in memory.
    IniStore lido = ComercioStore(d.text());
    const TLoja r = Le(lido);
    EXPECT_EQ(r.itens[0][ScCustom], "") << "an empty seventh field";
    EXPECT_EQ(r.itens[1][ScCustom], kArma) << "a code holding bars survives the reload";
    EXPECT_EQ(r.pdm, (QList<QStringList>{{"Dono", "Anão", "Borin", "M"}}));
    EXPECT_EQ(r.qualidade, TQualidade::Boa);
    EXPECT_TRUE(r.amaldicoados);
    EXPECT_EQ(r.preco, "150%");
    EXPECT_EQ(r.imagem, l.imagem);
    EXPECT_EQ(r.compartilhamento, l.compartilhamento);
}

TEST(ComercioTest, AnEmptyShopStoresZeroRowsAndOddStoredValuesReadAsNone)
{
    TLoja vazia;
    vazia.tipo = QStringLiteral("Estalagem");
    IniStore s;
    Grava(s, vazia);
    // An empty list is written as an explicit count of 0 and not left out.
    EXPECT_EQ(s.doc.value("PDM", "QTDE"), "0");
    EXPECT_EQ(s.doc.value("Itens", "QTDE"), "0");
    EXPECT_TRUE(Le(ComercioStore(s.doc.text())).itens.isEmpty());

    // A price outside the list, an unknown quality, no sharing key; an old row's code cut
    // at its first bar stays as it was.
    IniStore velho = ComercioStore(QStringLiteral("[Geral]\nTipo=Taverna\n[Itens]\nQualidade=Otima\nPreço=99%\n"
                                                  "QTDE=2\n1=Cerveja|3|2947|1,00|1,00|Bebida\n2=Capa|1|7|2,00|2,00|Roupa|<BC>|\n"));
    const TLoja l = Le(velho);
    EXPECT_EQ(l.preco, "");
    EXPECT_EQ(l.qualidade, TQualidade::Nenhuma);
    EXPECT_EQ(l.compartilhamento, "Sim - E Todos podem Alterar");
    // This stored row has six fields and no closing bar. It is padded to seven, so that indexing
    // by ScCustom stays within the row.
    EXPECT_EQ(l.itens[0], (QStringList{"Cerveja", "3", "2947", "1,00", "1,00", "Bebida", ""}));
    EXPECT_EQ(l.itens[1][ScCustom], "<BC>");
    // Saving into a new store shows that an empty price and an unset quality are not written at
    // all; in the old store their keys would already be present.
    IniStore again;
    Grava(again, l);
    EXPECT_FALSE(again.doc.hasKey("Itens", "Preço"));
    EXPECT_FALSE(again.doc.hasKey("Itens", "Qualidade"));
    EXPECT_FALSE(Resumo(l).contains("Preço"));
}

TEST(ComercioTest, TheSummaryNamesQualityOnlyForInnsAndTaverns)
{
    TLoja l;
    l.tipo = QStringLiteral("Estalagem");
    l.preco = QStringLiteral("100%");
    // The quality was never set, yet an inn reads as Padrão, followed by two blanks. The jeweller
    // below has the same unset quality and shows no word for it, with a single blank.
    EXPECT_EQ(Resumo(l), "Estalagem Padrão  Preço 100%");
    l.tipo = QStringLiteral("Joalheria");
    EXPECT_EQ(Resumo(l), "Joalheria Preço 100%");
    l.tipo.clear();
    l.preco.clear();
    EXPECT_EQ(Resumo(l), "");
}

TEST(ComercioTest, ATypeSetsLimitRangePriceAndOptionsFromTheCity)
{
    // limite and preco are the exact texts expected, de and ate are the two ends of the range, and
    // the three flags tell which options the type switches on.
    struct Caso {
        const char *loja;
        int cidade;
        QString limite;
        int de, ate;
        QString preco;
        bool qualidade, amaldicoados, ofertas;
    };
    // cidade is a position in CidadesLoja(), and a higher position does not mean a higher limit:
    // 11 gives 100000,00 but 14 gives 40000,00. The limit also depends on the type, since in city
    // 1 Imobiliária gets 300,00 and Casa de Câmbio 20,00. City 0 gives no price percentage, only
    // an empty text.
    const Caso casos[] = {
        {"Imobiliária", 1, "300,00", 1, 1, "130%", false, false, false},
        {"Imobiliária", 11, "100000,00", 3, 9, "95%", false, false, false},
        {"Casa de Câmbio", 1, "20,00", 16, 50, "130%", false, false, false},
        {"Casa de Câmbio", 11, "100000,00", 16, 50, "95%", false, false, false},
        {"Estalagem", 9, "15000,00", 1, 1, "100%", true, false, false},
        {"Mercearia", 11, "100000,00", 90, 270, "95%", false, false, false},
        {"Taverna", 2, "20,00", 1, 2, "130%", true, false, false},
        // A thorp's limit is the community table's 40 gp.
        {"Mercearia", 3, "40,00", 10, 30, "125%", false, false, false},
        {"Loja de Itens Mágicos", 0, "5,00", 1, 1, "", false, true, true},
        {"Armoaria (Mundanos)", 0, "5,00", 1, 1, "", false, false, false},
        {"Armoaria (Mágicos)", 14, "40000,00", 23, 70, "100%", false, true, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.loja) + " " + std::to_string(c.cidade));
        // The city goes in both as position and as name, and both are taken from the same table
        // entry so that they cannot disagree.
        const TAjusteTipo a = AjusteTipo(QString::fromUtf8(c.loja), c.cidade, QString::fromUtf8(CidadesLoja()[c.cidade].nome));
        EXPECT_EQ(a.limite, c.limite);
        EXPECT_EQ(a.de, c.de);
        EXPECT_EQ(a.ate, c.ate);
        EXPECT_EQ(a.preco, c.preco);
        EXPECT_EQ(a.qualidade, c.qualidade);
        EXPECT_EQ(a.amaldicoados, c.amaldicoados);
        EXPECT_EQ(a.ofertas, c.ofertas);
    }
    // The sizes are fixed on purpose: the cases above address cities by position up to 14, so an
    // entry added or removed must be noticed here.
    EXPECT_EQ(NomesLoja().size(), 17);
    EXPECT_EQ(CidadesLoja().size(), 15);
    EXPECT_EQ(Precos().size(), 22);
}

TEST(ComercioTest, PricesFollowThePercentageExceptTradeGoodsAndAnimalMountsUnderTheHouseRule)
{
    // Replaces the lookup of an item's SIMILAR by its id. Only id 30 answers Animal; any other id
    // answers with an empty text, which means no animal.
    const TSimilar similar = [](const QString &id) { return id == "30" ? QStringLiteral("Animal") : QString(); };
    QList<QStringList> itens;
    const double f = Fator(QStringLiteral("150%"));
    // The braces hold id, base price, class and code. The result is false when a new row was
    // appended and true when the name was already in the list, as with the second Corda below.
    EXPECT_FALSE(Adiciona(itens, "Corda", "2", {"10", 10, "Equipamento", ""}, f, true, similar));
    Adiciona(itens, "Lingote", "1", {"11", 50, "Bens de Troca", ""}, f, true, similar);
    // Three things together keep the horse at 75,00: the class Montaria, the lookup answering
    // Animal and the rule being on. The cart shares the class but not the lookup's answer, so it
    // becomes 35 x 1,5 = 52,50.
    Adiciona(itens, "Cavalo", "1", {"30", 75, "Montaria", ""}, f, true, similar);
    Adiciona(itens, "Carroça", "1", {"31", 35, "Montaria", ""}, f, true, similar);
    EXPECT_EQ(itens[0][ScValor], "15,00");
    EXPECT_EQ(itens[0][ScBase], "10,00");
    EXPECT_EQ(itens[1][ScValor], "50,00");
    EXPECT_EQ(itens[2][ScValor], "75,00");
    EXPECT_EQ(itens[3][ScValor], "52,50") << "a mount that is no animal";
    // A second list is needed because Cavalo is already a name in the first one, where adding it
    // again would only change the quantity. With the rule off the price is 75 x 1,5 = 112,50.
    QList<QStringList> semRegra;
    Adiciona(semRegra, "Cavalo", "1", {"30", 75, "Montaria", ""}, f, false, similar);
    EXPECT_EQ(semRegra[0][ScValor], "112,50");

    // Same name: only the quantity changes.
    EXPECT_TRUE(Adiciona(itens, "Corda", "7", {"99", 1, "Outra", "<X>"}, 2.0, true, similar));
    EXPECT_EQ(itens.size(), 4);
    EXPECT_EQ(itens[0], (QStringList{"Corda", "7", "10", "15,00", "10,00", "Equipamento", ""}));

    // Repricing reads each row's own id; a "Recurso" is repriced like any row.
    itens << ComercioLinha("Cavalo", "1", "30", "0,00", "75,00", "Montaria")
          << ComercioLinha("Mina", "1", "40", "0,00", "100,00", "Recurso");
    // Renaming the row shows that the exemption hangs on the stored id 30 and not on the name. It
    // also leaves the new Cavalo row as the only one of that name.
    itens[2][ScItem] = "Cavalo de Guerra";
    // The new price is worked out from the base column, not from the current price: Corda goes
    // from 15,00 to 10 x 2 = 20,00 and not to 30,00. That is why repeated repricing does not pile
    // up.
    Reprecifica(itens, Fator(QStringLiteral("200%")), true, similar);
    EXPECT_EQ(itens[0][ScValor], "20,00");
    EXPECT_EQ(itens[1][ScValor], "50,00");
    EXPECT_EQ(itens[2][ScValor], "75,00");
    EXPECT_EQ(itens[4][ScValor], "75,00");
    EXPECT_EQ(itens[5][ScValor], "200,00");
    // No percentage chosen means a factor of one, so prices equal their base instead of falling to
    // zero.
    EXPECT_DOUBLE_EQ(Fator(QString()), 1.0);
}

TEST(ComercioTest, SortingIsStableByCharacterCodeIgnoringAccentsAndPricesAsNumbers)
{
    QList<QStringList> itens{ComercioLinha("arco", "1", "1", "10,00", "10,00", "Arma"),
                             ComercioLinha("Zarabatana", "1", "2", "9,50", "9,50", "Arma"),
                             ComercioLinha("Água", "1", "3", "9,50", "9,50", "Comida"),
                             ComercioLinha("Agulha", "1", "4", "100,00", "100,00", "Equipamento")};
    Organiza(itens, ScItem);
    // Água is compared as Agua and so comes before Agulha. Letter case still counts: the capital Z
    // has a lower code than the small a, which puts arco last.
    EXPECT_EQ(ComercioNomes(itens), (QStringList{"Água", "Agulha", "Zarabatana", "arco"}));
    // Compared as text, 10,00 would come before 9,50; as numbers it comes after. The two rows at
    // 9,50 keep the order left by the sort by name.
    Organiza(itens, ScBase);
    EXPECT_EQ(ComercioNomes(itens), (QStringList{"Água", "Zarabatana", "arco", "Agulha"})) << "equal keys keep their order";
    // Each sort starts from the result of the previous one, so the two weapons stay in their price
    // order here.
    Organiza(itens, ScClass);
    EXPECT_EQ(ComercioNomes(itens), (QStringList{"Zarabatana", "arco", "Água", "Agulha"}));
    // The title of the price column sorts by the base price, and a title without a sort of its
    // own, such as the quantity, falls back to the name.
    EXPECT_EQ(ColunaDoTitulo(ScValor), ScBase);
    EXPECT_EQ(ColunaDoTitulo(ScClass), ScClass);
    EXPECT_EQ(ColunaDoTitulo(ScQtde), ScItem);
}

TEST(ComercioTest, GoToPrefersANameThatBeginsWithTheText)
{
    const QList<QStringList> itens{ComercioLinha("Capa Espessa", "1", "1", "", "", ""),
                                   ComercioLinha("Espada Longa", "1", "2", "", "", "")};
    // Row 0 also contains the text, inside Espessa, and comes first in the list. Row 1 wins
    // because its name begins with it; letter case is ignored.
    EXPECT_EQ(IrPara(itens, "esp"), 1);
    // The blanks around the text are trimmed, and as no name begins with it, a match inside a name
    // is taken.
    EXPECT_EQ(IrPara(itens, " pess "), 0);
    EXPECT_EQ(IrPara(itens, "machado"), -1);
    // Text made only of blanks finds nothing, although an empty text would otherwise match the
    // first row.
    EXPECT_EQ(IrPara(itens, "  "), -1);
    EXPECT_EQ(PosicaoInfo(600, 40, 2, 10), QPoint(287, 79));
    EXPECT_EQ(PosicaoInfo(400, 40, 1, 0), QPoint(237, 66));
}

TEST(ComercioTest, TheBrowserConditionFollowsTypeQualityLimitAndCurses)
{
    using Q = TQualidade;
    struct Caso {
        const char *tipo;
        Q qualidade;
        const char *limite;
        bool amaldicoados;
        const char *sql;
    };
    // An inn's condition is a fixed id picked by quality, 1007 for Boa and 1009 for Pobre, and
    // inns and taverns ignore the limit. The other types add a VALOR clause only when the limit
    // reads as a number above zero: 5,5 becomes 5.50, while 0, an empty text or words add nothing.
    // With curses off, a clause excluding them closes the condition.
    const Caso casos[] = {
        {"Estalagem", Q::Boa, "800,00", true, " and ID = 1007"},
        {"Estalagem", Q::Pobre, "800,00", false, " and ID = 1009 and CLASSIFICACAO <> 'Amaldiçoado'"},
        {"Taverna", Q::Padrao, "20,00", true, " and (SIMILAR = 'Pronto' or SIMILAR = 'Bebida') or ID = 2947"},
        {"Taverna com Estalagem", Q::Boa, "20,00", true,
         " and (SIMILAR = 'Pronto' or SIMILAR = 'Bebida') or ID in (1007,2946)"},
        {"Loja de Itens Mágicos", Q::Padrao, "800,00", true,
         " and Coalesce(MUNDANO,0) = 0 and Coalesce(DESCRICAO,'') not like '%ARTEFATO%'"
         " and CLASSIFICACAO <> 'Alquímico' and VALOR > 0 and VALOR < 800.00"},
        {"Casa de Câmbio", Q::Padrao, "' or 1=1 --", false,
         " and CLASSIFICACAO = 'Bens de Troca' and CLASSIFICACAO <> 'Amaldiçoado'"},
        {"Mercearia", Q::Padrao, "0", true,
         " and ((Coalesce(MUNDANO,0) = 1 and CLASSIFICACAO = 'Comida') or SIMILAR = 'Comida')"},
        {"Empório", Q::Padrao, "5,5", true,
         " and Coalesce(MUNDANO,0) = 1 and (CLASSIFICACAO = 'Recipiente' or CLASSIFICACAO = 'Equipamento' or "
         "(CLASSIFICACAO = 'Montaria' and SIMILAR <> 'Animal')) and VALOR < 5.50"},
        {"Estábulo", Q::Padrao, "", true,
         " and Coalesce(MUNDANO,0) = 1 and (CLASSIFICACAO = 'Animal' or CLASSIFICACAO = 'Montaria' or "
         "(CLASSIFICACAO = 'Transporte' and SIMILAR = 'Terra') or SIMILAR = 'Animal' or "
         "ID in (2020,2026,2104,3151,3152,3153,3154,3155,3156,3157))"},
        {"Armoaria (Mágicos)", Q::Padrao, "", true,
         " and Coalesce(MUNDANO,0) = 0 and (CLASSIFICACAO = 'Munição' or CLASSIFICACAO = 'Arma' or "
         "CLASSIFICACAO like '%Armadura%' or CLASSIFICACAO = 'Escudo')"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tipo);
        const Descricoes::TFiltroItem f =
            Filtro(QString::fromUtf8(c.tipo), c.qualidade, QString::fromUtf8(c.limite), c.amaldicoados);
        // The whole condition is compared, including its leading blank and "and", because it is
        // written to be appended to a condition that already exists.
        EXPECT_EQ(f.Sql(), QString::fromUtf8(c.sql));
        EXPECT_EQ(f.ClasseCitada(), "") << "no class replaces the shop's condition";
    }
}

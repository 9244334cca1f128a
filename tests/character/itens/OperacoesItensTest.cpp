// The operation panel's rules: offers by origin, percentages, presets, the value of an
// operation and what applying it writes or asks the server.
#include "CatalogoFalso.h"
#include "OperacoesItens.h"

#include <gtest/gtest.h>

namespace {

using OperacoesItens::TDependenciasOperacao;
using OperacoesItens::TPainelOperacao;
using OperacoesItens::TResultadoOperacao;

// One call as the fake server received it. Undoing a sale passes just an id, so for DesfazerVenda
// the quantity, unit value, percentage and note keep their defaults.
struct ChamadaOperacao {
    QString metodo;
    qint64 id = 0;
    double qtde = 0, unitario = 0;
    int percentual = 0;
    QString nota;
};

// The catalogue, the rows written, the server calls and the log lines of one apply.
struct MundoOperacao {
    CatalogoFalso catalogo;
    // Copies in writing order, taken after grava has settled the ID, so a case can read the final
    // ID from them.
    QVector<TLinhaItem> gravadas;
    QVector<ChamadaOperacao> chamadas;
    QStringList registros;
    QString recusa;   // what the fake server answers; empty: it runs
    TServidorOperacoes servidor;
    TDependenciasOperacao deps;

    // The lambdas capture this, and deps points at the catalogue and the server inside the same
    // object. A copied or moved world would still write into the first one, so each case builds
    // its own local one and leaves it in place.
    MundoOperacao()
    {
        auto item = [&](const char *id, const char *nome, const char *valor, const char *cls,
                        const char *similar = "", const char *beneficios = "") {
            catalogo.itens[QString::fromUtf8(id)] = {{"ITEM", QString::fromUtf8(nome)},
                                                     {"VALOR", QString::fromUtf8(valor)},
                                                     {"CLASSIFICACAO", QString::fromUtf8(cls)},
                                                     {"SIMILAR", QString::fromUtf8(similar)},
                                                     {"BENEFICIOS", QString::fromUtf8(beneficios)}};
        };
        item("120", "Flecha", "1", "Munição");
        item("300", "Espada Longa", "15", "Arma");
        item("400", "Cavalo de Montaria", "75", "Montaria", "Animal");
        item("401", "Sela de Montaria", "10", "Montaria", "Sela");
        item("500", "Seda (1m)", "20", "Bens de Troca");
        item("600", "Trabalhador (Dia)", "0.1", "Serviço");
        item("74", "Varinha", "750", "Mágico", "", "<HSM>12|Mísseis");
        item("75", "Anel", "2000", "Mágico", "", "<HSM>12|Mísseis 3/dia");
        item("76", "Cajado", "900", "Mágico", "", "<HSM>12|Luz");
        item("900", "Tomo", "27500", "Mágico", "", "<BTP>22|<INT>1");
        item("2", "Ganhos e Expólios (Entrada)", "0", "Recurso");
        item("6", "Gastos ou Perdas (Saida)", "0", "Recurso");
        item("9", "Outras (Entradas)", "0", "Recurso");
        deps.catalogo = &catalogo;
        // Exact, case-sensitive match on the name. An unknown name gives an empty string, which is
        // how "Nada" ends in the "Não foi possivel determinar o Item" error.
        deps.idPorNome = [this](const QString &nome) {
            for (auto i = catalogo.itens.cbegin(); i != catalogo.itens.cend(); ++i)
                if (i.value().value("ITEM") == nome)
                    return i.key();
            return QString();
        };
        // An empty or "0" ID means a new row. It gets 1000 plus the number of rows held, so the
        // first insert is 1000 and the next 1001, and clearing gravadas starts again at 1000. An
        // edited row keeps its own ID. The row comes by reference, so the caller sees the new ID
        // too.
        deps.grava = [this](TLinhaItem &l) {
            if (l.Id().isEmpty() || l.Id() == QLatin1String("0"))
                l.Set(ColItem::ID, 1000 + gravadas.size());
            gravadas << l;
            return l.Id().toInt();
        };
        // Both kinds of sale share this handler and differ in the recorded name alone. The inner
        // lambda keeps the bare pointer, so metodo has to be a string literal or something else
        // that outlives the world.
        auto venda = [this](const char *metodo) {
            return [this, metodo](qint64 id, double q, double u, int pct, const QString &nota, QString &erro) {
                // Recorded before the answer is decided, so a refused call shows up in chamadas as
                // well.
                chamadas << ChamadaOperacao{QString::fromLatin1(metodo), id, q, u, pct, nota};
                erro = recusa;
                return recusa.isEmpty();
            };
        };
        servidor.VenderItem = venda("VenderItem");
        servidor.VenderEspolio = venda("VenderEspolio");
        servidor.DesfazerVenda = [this](qint64 id, QString &erro) {
            chamadas << ChamadaOperacao{QStringLiteral("DesfazerVenda"), id};
            erro = recusa;
            return recusa.isEmpty();
        };
        deps.servidor = &servidor;
        deps.registra = [this](const QString &t) { registros << t; };
    }

    TResultadoOperacao aplica(const TPainelOperacao &p) { return OperacoesItens::Aplica(p, deps); }
};

TPainelOperacao compraOperacao(const char *operacao, const char *nome, const char *qtde, double dinheiro = 100)
{
    // A panel with 100 PO in hand, full price and a sale percentage of 50, under which a 100 %
    // sale pays 75 %. Despite the name it serves finds and money entries too, as the operation is
    // a parameter.
    TPainelOperacao p;
    p.operacao = QString::fromUtf8(operacao);
    p.entrada = QString::fromUtf8(nome);
    p.qtde = QString::fromUtf8(qtde);
    p.percentual = QStringLiteral("100");
    p.dinheiro = dinheiro;
    p.idPer = 7;
    p.idCmp = 3;
    p.regras.percentualVenda = QStringLiteral("50");
    return p;
}

// A selected row of the ledger, being edited.
TPainelOperacao edicaoOperacao(const char *operacao, const char *origem, const char *idItem, const char *nome,
                               const char *qtde, const char *atual, const char *valor)
{
    // The panel's quantity starts from what is left of the row (atual), not from what was first
    // bought (qtde). A row of 3 with 1 left therefore sells 1.
    TPainelOperacao p = compraOperacao(operacao, nome, atual);
    p.inserir = false;
    // The ID must be neither empty nor "0", or the fake grava would take the edited row for a new
    // one and renumber it.
    p.linha.Set(ColItem::ID, 55).Set(ColItem::ID_ITEM, QString::fromUtf8(idItem)).Set(ColItem::ITEM, p.entrada);
    p.linha.Set(ColItem::QTDE, QString::fromUtf8(qtde)).Set(ColItem::ATUAL, QString::fromUtf8(atual));
    p.linha.Set(ColItem::VALOR, QString::fromUtf8(valor)).Set(ColItem::ORIGEM, QString::fromUtf8(origem));
    // Just a bought row starts out marked "S", the mark purchases and expenses carry; finds and
    // the other origins start with no mark.
    p.linha.Set(ColItem::SOMA, QString::fromUtf8(origem) == QLatin1String("C") ? "S" : "");
    p.linha.Set(ColItem::PERCENTUAL, QStringLiteral("100"));
    return p;
}

// Puts several columns into one comparable string. An empty column still takes its place, as in
// "A||15.00". A value may itself hold a bar, as the custom code does, so the parts cannot be
// counted by splitting on it.
QString colunasOperacao(const TLinhaItem &l, std::initializer_list<ColItem> cs)
{
    QStringList out;
    for (ColItem c : cs)
        out << l[c];
    return out.join(QLatin1Char('|'));
}

}

// The first offer names the row's present state and the rest are the moves open to it. Outside a
// campaign the transfer and the group's spoils sale drop out. A sold row can be undone when its
// soma is "E" but not when it is "S", and neither form allows the ordinary apply. An unknown or
// empty origin offers nothing.
TEST(OperacoesItens, OffersFollowTheRowsOriginAndTheCampaign)
{
    const struct {
        const char *origem, *soma;
        bool campanha;
        const char *textos;
        bool aplica;
    } casos[] = {
        {"C", "S", true, "C - Comprado|P - Perdido|T - Tranferir|V - Vender|E - Vender Espólio do Grupo", true},
        {"A", "", false, "A - Adiquirido|P - Perdido|V - Vender", true},
        {"R", "", true, "R - Recuperado|P - Perdido Novamente|T - Tranferir|V - Vender|E - Vender Espólio do Grupo", true},
        {"P", "", true, "P - Perdido|R - Recuperado", true},
        {"V", "E", true, "V - Vendido|Z - Desfazer a Venda", false},
        {"V", "S", true, "V - Vendido", false},
        {"E", "E", true, "E - Vendido Espólio do Grupo", false},
        {"D", "E", true, "D - Dinheiro|T - Tranferir", true},
        {"D", "S", false, "D - Dinheiro", true},
        {"X", "", true, "", false},
        {"", "", true, "", false},
    };
    for (const auto &c : casos) {
        const auto o = OperacoesItens::OfertasPorOrigem(QString::fromUtf8(c.origem), QString::fromUtf8(c.soma), c.campanha);
        EXPECT_EQ(o.textos.join('|'), QString::fromUtf8(c.textos)) << c.origem << c.soma << c.campanha;
        EXPECT_EQ(o.aplica, c.aplica) << c.origem << c.soma;
    }
    // The list as drawn is separate from the offers and words some entries differently: "C -
    // Compra" here, "C - Comprado" for a bought row.
    EXPECT_EQ(OperacoesItens::ListaDesenhada().join('|'),
              "A - Adiquirido|C - Compra|D - Dinheiro|P - Perdido|R - Recuperado|T - Tranferir|V - Venda");
}

TEST(OperacoesItens, PercentagesListAndTheAppendRule)
{
    QStringList l = OperacoesItens::Percentuais();
    // 0 to 100 fill the first 101 places, so up to there the index equals the percentage. The 20
    // places left run from 105 to 200, which fits steps of 5.
    ASSERT_EQ(l.size(), 121);
    EXPECT_EQ(l.first(), "0");
    EXPECT_EQ(l.at(100), "100");
    EXPECT_EQ(l.at(101), "105");
    EXPECT_EQ(l.last(), "200");
    EXPECT_EQ(OperacoesItens::SelecionaPercentual(l, "37"), 37);
    EXPECT_EQ(OperacoesItens::SelecionaPercentual(l, "0"), 0);
    EXPECT_EQ(l.size(), 121);
    // Missing and above 0: appended and selected; 0 or no number: nothing is appended.
    EXPECT_EQ(OperacoesItens::SelecionaPercentual(l, "37"), 37);
    // The list is changed in place: 230 lands at index 121, just past the old end, and the size
    // becomes 122. The later calls that return -1 must leave it at 122.
    EXPECT_EQ(OperacoesItens::SelecionaPercentual(l, "230"), 121);
    EXPECT_EQ(l.last(), "230");
    EXPECT_EQ(OperacoesItens::SelecionaPercentual(l, "abc"), -1);
    EXPECT_EQ(OperacoesItens::SelecionaPercentual(l, "-5"), -1);
    EXPECT_EQ(OperacoesItens::SelecionaPercentual(l, "100.0"), 100) << "as the server stores it";
    // A decimal comma is not read as a number here, unlike in the amount of a money entry, where
    // "12,5" is accepted.
    EXPECT_EQ(OperacoesItens::SelecionaPercentual(l, "37,5"), -1);
    EXPECT_EQ(l.size(), 122);
}

TEST(OperacoesItens, MoneyEntriesOfferTheStartingOneOnlyOnAnEmptyLedger)
{
    EXPECT_EQ(OperacoesItens::EntradasDinheiro(true).first(), "Recursos Iniciais (Entrada)");
    // Seven entries on an empty ledger and six afterwards; the starting money is the one that
    // goes.
    EXPECT_EQ(OperacoesItens::EntradasDinheiro(true).size(), 7);
    EXPECT_EQ(OperacoesItens::EntradasDinheiro(false).join('|'),
              "Ganhos e Expólios (Entrada)|Gastos ou Perdas (Saida)|Outras (Entradas)|Outras (Saidas)|"
              "Pagamento (Saída)|Recebido (Entrada)");
    // Entries naming the ally are folded into one general kind, so "Aria" and "Bran" disappear
    // from the result. A name that fits neither pattern comes back unchanged.
    EXPECT_EQ(OperacoesItens::NomeTipo("Dado para Aria (Saída)"), "Dado para aliado (Saída)");
    EXPECT_EQ(OperacoesItens::NomeTipo("Pago para Bran"), "Pagamento para aliado (Saída)");
    EXPECT_EQ(OperacoesItens::NomeTipo("Outras (Saidas)"), "Outras (Saidas)");
}

TEST(OperacoesItens, CategoriesAndTheShopRule)
{
    const auto &c = OperacoesItens::Categorias();
    // The position in this list is also the argument of FiltroCategoria, so reordering one without
    // the other would pair a category with the wrong condition.
    ASSERT_EQ(c.size(), 15);
    EXPECT_EQ(c.first().tipo, "Armas");
    EXPECT_TRUE(c.first().filtro.isEmpty());
    EXPECT_EQ(c.at(4).filtro, " and CLASSIFICACAO = 'Munição'");
    EXPECT_EQ(c.last().filtro, " and Item like '%*%'");
    // The picker's condition is built in code and reads as the table says.
    for (int i = 0; i < c.size(); ++i)
        EXPECT_EQ(OperacoesItens::FiltroCategoria(i).Sql().toLower().toStdString(),
                  c.at(i).filtro.toLower().replace(" )", ")").toStdString());
    // A purchase goes through the shop when the setting is one of the two shop values and the
    // buyer is neither the master nor a non-player character. Either flag alone is enough to lift
    // the rule.
    for (const auto &[compra, mestre, pdm, loja] : std::vector<std::tuple<const char *, bool, bool, bool>>{
             {"Loja", false, false, true}, {"LojaSOP", false, false, true}, {"Loja", true, false, false},
             {"Loja", false, true, false}, {"", false, false, false}, {"Livre", false, false, false}})
        EXPECT_EQ(OperacoesItens::CompraNaLoja(compra, mestre, pdm), loja) << compra << mestre << pdm;
}

TEST(OperacoesItens, SaleReductionAndPresets)
{
    // The rows fit p - (p - 50) * s / 100 above 50, with p left alone at 50 or below. So 60 with
    // 50 gives 60 - 5 = 55, and 200 gives 200 - 75 = 125. Halves go to the even neighbour: 51
    // gives 50.5 and becomes 50, 53 gives 51.5 and becomes 52.
    const struct {
        int p, s, esperado;
    } reducoes[] = {
        {100, 50, 75}, {60, 50, 55}, {50, 50, 50}, {30, 50, 30}, {51, 50, 50}, {53, 50, 52}, {200, 50, 125},
        {100, 37, 82}, // 81.5 to the even 82
        {100, 0, 100},
    };
    for (const auto &r : reducoes)
        EXPECT_EQ(OperacoesItens::ReduzVenda(r.p, r.s), r.esperado) << r.p << " " << r.s;

    OperacoesItens::TRegrasVenda regras;
    regras.percentualVenda = "37";
    // With this on, a mount whose SIMILAR is "Animal" sells at 100 like a trade good. The saddle
    // shares the class but not the SIMILAR, so it keeps the general 37.
    regras.montariaBenDeTroca = true;
    EXPECT_EQ(OperacoesItens::PresetVenda("Bens de Troca", "", regras), QString("100"));
    EXPECT_EQ(OperacoesItens::PresetVenda("Montaria", "Animal", regras), QString("100"));
    EXPECT_EQ(OperacoesItens::PresetVenda("Montaria", "Sela", regras), QString("37"));
    EXPECT_EQ(OperacoesItens::PresetVenda("Arma", "", regras), QString("37"));
    regras.montariaBenDeTroca = false;
    EXPECT_EQ(OperacoesItens::PresetVenda("Montaria", "Animal", regras), QString("37"));
    regras.percentualVenda = "";
    // An empty setting gives no preset at all, which differs from a preset of 0, while the numeric
    // reading of the same setting falls back to 50.
    EXPECT_EQ(OperacoesItens::PresetVenda("Arma", "", regras), std::nullopt);
    EXPECT_EQ(regras.PercentualVendaNumero(), 50);
}

TEST(OperacoesItens, UnitValueTable)
{
    OperacoesItens::TRegrasVenda r;
    r.percentualVenda = "50";
    // With the sale percentage at 50, a price of 100 sold at 100 % brings 75 and at 60 % brings
    // 55, while 50 and 40 pass unreduced. A purchase at 80 % is plainly 80, and semReducao keeps a
    // sale at its full 100. The tenfold economy turns a daily wage of 0.1 into 1, also when
    // "(Dia)" stands in the middle of the name.
    const struct {
        double preco;
        const char *nome;
        char letra;
        int pct;
        bool semReducao, x10;
        double esperado;
    } casos[] = {
        {1, "Flecha", 'C', 100, false, false, 1},
        {100, "Espada", 'V', 100, false, false, 75},
        {100, "Espada", 'V', 60, false, false, 55},
        {100, "Espada", 'E', 50, false, false, 50},
        {100, "Espada", 'V', 40, false, false, 40},
        {100, "Seda", 'V', 100, true, false, 100},
        {100, "Espada", 'C', 80, false, false, 80},
        {0.1, "Trabalhador (Dia)", 'C', 100, false, true, 1},
        {0.3, "Empregado (Dia) treinado", 'C', 100, false, true, 3},
        {0.1, "Trabalhador (Dia)", 'C', 100, false, false, 0.1},
    };
    for (const auto &c : casos) {
        // The rules object is shared by the whole table, so the flag is set for each row, even
        // when false, or the value of the row before would carry over.
        r.economiaX10 = c.x10;
        // Compared with a tolerance because prices such as 0.1 have no exact binary form.
        EXPECT_NEAR(OperacoesItens::ValorUnitario(c.preco, c.nome, QChar(c.letra), c.pct, c.semReducao, r), c.esperado,
                    1e-9)
            << c.nome << " " << c.letra << c.pct;
    }
}

TEST(OperacoesItens, ChargesOfASpellStoredInAnItem)
{
    using OperacoesItens::CargasHSM;
    // A "3/dia" benefit has uses per day and no stock of charges: the "9" passed in is dropped and
    // the 3 becomes the consumption.
    EXPECT_EQ(CargasHSM("<HSM>12|x 3/dia", 75, "9", 4).cargas, "");
    EXPECT_EQ(CargasHSM("<HSM>12|x 3/dia", 75, "9", 4).consumo, 3);
    // Without a daily limit the item id decides: 74 starts with 50 charges and spends 1 a use,
    // 2796 also spends 1, and 76 spends 2.
    EXPECT_EQ(CargasHSM("<HSM>12|x", 74, "", 0).cargas, "50");
    EXPECT_EQ(CargasHSM("<HSM>12|x", 74, "", 0).consumo, 1);
    EXPECT_EQ(CargasHSM("<HSM>12|x", 2796, "", 0).consumo, 1);
    EXPECT_EQ(CargasHSM("<HSM>12|x", 76, "", 0).consumo, 2);
    // Without an <HSM> entry the charges the row already had come back as they were.
    EXPECT_EQ(CargasHSM("<BON>1|x", 76, "7 usos", 2).cargas, "7 usos");
    // What is stored is just the number in the text; text without one is stored as empty.
    EXPECT_EQ(OperacoesItens::CargasGravadas("7 usos"), "7");
    EXPECT_EQ(OperacoesItens::CargasGravadas("nenhuma"), "");
}

TEST(OperacoesItens, BuyingAcquiringAndMoneyEntriesWriteOneRowEach)
{
    MundoOperacao m;
    // 3 arrows at 1 PO.
    auto r = m.aplica(compraOperacao("C - Comprado", "Flecha", "3"));
    ASSERT_EQ(m.gravadas.size(), 1);
    EXPECT_TRUE(r.gravou);
    EXPECT_EQ(r.idLinha, 1000);
    // The value is the total for the row, 3 x 1 = 3.00, and not the unit price. "S" in SOMA counts
    // it as spent, and the class is taken from the catalogue.
    EXPECT_EQ(colunasOperacao(m.gravadas[0], {ColItem::ID_PER, ColItem::ID_CMP, ColItem::ID_ITEM, ColItem::QTDE, ColItem::ATUAL,
                                      ColItem::ORIGEM, ColItem::PERCENTUAL, ColItem::VALOR, ColItem::SOMA,
                                      ColItem::CARGA, ColItem::CLASSIFICACAO}),
              "7|3|120|3|3|C|100|3.00|S|S|Munição");
    EXPECT_TRUE(m.registros.isEmpty());

    // A find: no money, and the master is told.
    m.gravadas.clear();
    // No money in hand, yet the find goes through, since it costs nothing. The row still records
    // the item's worth of 15.00, but its empty SOMA keeps that out of the money.
    auto achado = compraOperacao("A - Adiquirido", "Espada Longa", "1", 0);
    m.aplica(achado);
    ASSERT_EQ(m.gravadas.size(), 1);
    EXPECT_EQ(colunasOperacao(m.gravadas[0], {ColItem::ORIGEM, ColItem::SOMA, ColItem::VALOR}), "A||15.00");
    EXPECT_EQ(m.registros, QStringList{"Adiquiriu (Achado/Espólio/Furto) o Item: Espada Longa Valor: 15"});
    achado.mestre = true;
    m.aplica(achado);
    // Still the one line from before: a find made by the master is not reported.
    EXPECT_EQ(m.registros.size(), 1);

    // Money: an entry (logged), an expense.
    m.gravadas.clear();
    // The decimal comma is read and stored as 12.50. The kind of entry is looked up by name like
    // an item, which gives id 9 and the class "Recurso".
    auto entrada = compraOperacao("D - Dinheiro", "Outras (Entradas)", "12,5");
    entrada.nota = "achei, \"no\" chão";
    m.aplica(entrada);
    auto saida = compraOperacao("D - Dinheiro", "Gastos ou Perdas (Saida)", "4");
    m.aplica(saida);
    ASSERT_EQ(m.gravadas.size(), 2);
    EXPECT_EQ(colunasOperacao(m.gravadas[0], {ColItem::ID_ITEM, ColItem::ORIGEM, ColItem::VALOR, ColItem::SOMA, ColItem::CARGA,
                                      ColItem::NOTA, ColItem::CLASSIFICACAO}),
              "9|D|12.50|E|N|achei, \"no\" chão|Recurso");
    EXPECT_EQ(colunasOperacao(m.gravadas[1], {ColItem::ID_ITEM, ColItem::VALOR, ColItem::SOMA}), "6|4.00|S");
    // The expense was applied after this entry, so finding the entry's line still last shows that
    // an expense is not logged.
    EXPECT_EQ(m.registros.last(), "Adicionou 12.50PO como Outras (Entradas)");
}

TEST(OperacoesItens, RefusalsWriteNothing)
{
    MundoOperacao m;
    // Two swords at 15 come to 30 against 20 in hand. The table below takes a copy, so changing
    // caro later does not touch its row.
    auto caro = compraOperacao("C - Comprado", "Espada Longa", "2", 20);
    // Missing or unusable input gives an Alerta, while an item that cannot be found or may not be
    // altered gives an Erro. A blank " " counts as no kind of money, and an amount that is no
    // number is treated like 0.
    const struct {
        const char *oQue;
        TPainelOperacao p;
        TResultadoOperacao::Tipo tipo;
        const char *mensagem;
    } casos[] = {
        {"no operation", compraOperacao("", "Flecha", "1"), TResultadoOperacao::Alerta, "Defina o Tipo de Operação"},
        {"money without a kind", compraOperacao("D - Dinheiro", " ", "1"), TResultadoOperacao::Alerta,
         "Defina a Operação"},
        {"no item", compraOperacao("C - Comprado", "", "1"), TResultadoOperacao::Alerta, "Defina o Item"},
        {"unknown item", compraOperacao("C - Comprado", "Nada", "1"), TResultadoOperacao::Erro,
         "Não foi possivel determinar o Item"},
        {"money of 0", compraOperacao("D - Dinheiro", "Outras (Entradas)", "0"), TResultadoOperacao::Alerta,
         "Defina o Valor"},
        {"money no number", compraOperacao("D - Dinheiro", "Outras (Entradas)", "muito"), TResultadoOperacao::Alerta,
         "Defina o Valor"},
        {"negative quantity", compraOperacao("C - Comprado", "Flecha", "-1"), TResultadoOperacao::Alerta,
         "Defina a Quantidade"},
        {"more than the money", caro, TResultadoOperacao::Alerta, "O Valor é maior que o dinheiro Atual!"},
        {"unidentified", edicaoOperacao("P - Perdido", "X", "300", "Espada", "1", "1", "15"),
         TResultadoOperacao::Erro, "Não é permitido alterar itens não identificados!"},
    };
    for (const auto &c : casos) {
        const auto r = m.aplica(c.p);
        EXPECT_EQ(r.tipo, c.tipo) << c.oQue;
        EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem)) << c.oQue;
        EXPECT_FALSE(r.gravou) << c.oQue;
    }
    // The world is shared by all the refusals above, so one stray write or server call from any of
    // them would be caught here.
    EXPECT_TRUE(m.gravadas.isEmpty());
    EXPECT_TRUE(m.chamadas.isEmpty());
    // The master and a non-player character are not held to their money.
    caro.mestre = true;
    EXPECT_TRUE(m.aplica(caro).gravou);
    caro.mestre = false;
    caro.pdm = true;
    EXPECT_TRUE(m.aplica(caro).gravou);
    EXPECT_EQ(m.gravadas.size(), 2);
}

TEST(OperacoesItens, SalesAndUndoAreAskedOfTheServerWithTypedValues)
{
    MundoOperacao m;
    // The row is worth 45 for 3, so 15 each, and 1 is left to sell.
    auto venda = edicaoOperacao("V - Vender", "C", "300", "Espada Longa", "3", "1", "45");
    venda.nota = "vendi, \"barato\"";
    auto r = m.aplica(venda);
    EXPECT_TRUE(r.gravou);
    auto espolio = edicaoOperacao("E - Vender Espólio do Grupo", "A", "500", "Seda (1m)", "2", "2", "40");
    espolio.percentual = "60";   // a trade good: its own 100 %
    r = m.aplica(espolio);
    // The percentage actually used comes back in the result, so the caller can see that the 60 in
    // the panel was replaced.
    EXPECT_EQ(r.percentual, "100");
    m.aplica(edicaoOperacao("Z - Desfazer a Venda", "V", "300", "Espada Longa", "1", "0", "7.5"));
    ASSERT_EQ(m.chamadas.size(), 3);
    EXPECT_EQ(m.chamadas[0].metodo, "VenderItem");
    EXPECT_EQ(m.chamadas[0].id, 55);
    EXPECT_DOUBLE_EQ(m.chamadas[0].qtde, 1);
    EXPECT_DOUBLE_EQ(m.chamadas[0].unitario, 11.25);   // 15 at 100 % sold at 75 %
    // The server receives the percentage from before the sale reduction; the reduction is already
    // inside the unit value of 11.25.
    EXPECT_EQ(m.chamadas[0].percentual, 100);
    EXPECT_EQ(m.chamadas[0].nota, "vendi, \"barato\"");
    EXPECT_EQ(m.chamadas[1].metodo, "VenderEspolio");
    EXPECT_DOUBLE_EQ(m.chamadas[1].unitario, 20);
    EXPECT_DOUBLE_EQ(m.chamadas[1].qtde, 2);
    EXPECT_EQ(m.chamadas[2].metodo, "DesfazerVenda");
    // A sale or its undoing writes no row from here; changing the ledger is left to the server.
    EXPECT_TRUE(m.gravadas.isEmpty());

    // The server's refusal is shown as it said it.
    m.recusa = "Não há personagens jogadores na campanha para dividir o espólio.";
    r = m.aplica(espolio);
    EXPECT_EQ(r.tipo, TResultadoOperacao::Alerta);
    EXPECT_EQ(r.mensagem, m.recusa);
    EXPECT_FALSE(r.gravou);
    // Undoing goes through a separate fake handler, so its refusal is checked on its own.
    m.recusa = "Não foi possivel definir o Item original";
    r = m.aplica(edicaoOperacao("Z - Desfazer a Venda", "V", "300", "Espada Longa", "1", "0", "7.5"));
    EXPECT_EQ(r.mensagem, m.recusa);
}

TEST(OperacoesItens, ImprovingAFoundItemAddsTheDifferenceAndABoughtOneIsRepriced)
{
    MundoOperacao m;
    // The row was worth 100 and the improved item costs 250, so 150 is due. That is exactly the
    // money held, which shows that an equal amount is accepted.
    auto achado = edicaoOperacao("A - Adiquirido", "A", "300", "Espada Longa", "1", "1", "100");
    achado.custom = true;
    achado.codigoCustom = "<BON>1|Ataque, Dano";
    achado.precoCustom = 250;
    achado.dinheiro = 150;
    // This name is not in the catalogue, but the edit still goes through, whereas a new purchase
    // under an unknown name is refused.
    achado.entrada = "Espada Longa +1";
    m.aplica(achado);
    ASSERT_EQ(m.gravadas.size(), 2);
    // The comma in the custom code is stored as a semicolon, while a note keeps its commas and
    // quotes.
    EXPECT_EQ(colunasOperacao(m.gravadas[0], {ColItem::ID, ColItem::ITEM, ColItem::VALOR, ColItem::CUSTOM}),
              "55|Espada Longa +1|250.00|<BON>1|Ataque; Dano");
    // The difference becomes an expense row of its own, as the found item has no SOMA to carry it.
    // Id 15 is not among the items this world sets up.
    EXPECT_EQ(colunasOperacao(m.gravadas[1], {ColItem::ID_ITEM, ColItem::ITEM, ColItem::VALOR, ColItem::ORIGEM, ColItem::SOMA}),
              "15|Melhoria em Item Adiquirido|150.00|D|S");

    m.gravadas.clear();
    auto comprado = achado;
    comprado.operacao = "C - Comprado";
    comprado.linha.Set(ColItem::ORIGEM, "C").Set(ColItem::SOMA, "S");
    // 200 would not pay the full 250, but the 100 already spent on the row counts, so 150 is
    // enough. The row itself goes to 250.00 and stays marked "S", which makes a second row
    // needless.
    comprado.dinheiro = 200;
    m.aplica(comprado);
    ASSERT_EQ(m.gravadas.size(), 1);
    EXPECT_EQ(colunasOperacao(m.gravadas[0], {ColItem::ID, ColItem::VALOR, ColItem::SOMA}), "55|250.00|S");
    // More than the money held: refused.
    comprado.dinheiro = 100;
    EXPECT_EQ(m.aplica(comprado).mensagem, "O Valor é maior que o dinheiro Atual!");
}

TEST(OperacoesItens, LosingARowKeepsItsMoneyAndANewItemWithAnInherentBonusIsAnnounced)
{
    MundoOperacao m;
    auto perdido = edicaoOperacao("P - Perdido", "C", "120", "Flecha", "3", "3", "3");
    // Set on purpose: a lost row must be written with "N" even if the panel says it is carried.
    perdido.carga = true;
    m.aplica(perdido);
    ASSERT_EQ(m.gravadas.size(), 1);
    // The "S" from the purchase survives the loss. Clearing it would give back the money spent on
    // arrows that are gone.
    EXPECT_EQ(colunasOperacao(m.gravadas[0], {ColItem::ORIGEM, ColItem::SOMA, ColItem::CARGA, ColItem::QTDE, ColItem::ATUAL}),
              "P|S|N|3|3");

    auto tomo = compraOperacao("A - Adiquirido", "Tomo", "1", 0);
    // The flag comes back in the result, so the caller is the one to announce the bonus.
    EXPECT_TRUE(m.aplica(tomo).bonusInerente);
    auto varinha = compraOperacao("C - Comprado", "Varinha", "1", 1000);
    m.aplica(varinha);
    // Nothing in the panel gives charges; they are worked out from the catalogue's benefits and id
    // 74 when the purchase is written. The ring below has a daily limit instead, so its charges
    // stay empty.
    EXPECT_EQ(colunasOperacao(m.gravadas.last(), {ColItem::CARGAS, ColItem::CONSUMO}), "50|1");
    auto anel = compraOperacao("C - Comprado", "Anel", "1", 5000);
    m.aplica(anel);
    EXPECT_EQ(colunasOperacao(m.gravadas.last(), {ColItem::CARGAS, ColItem::CONSUMO}), "|3");
}

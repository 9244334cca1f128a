// The treasure of a finished combat: its value and encounter level, the loot list's
// set-up, the random draw with an injected order and the party's loads, over fixture rows.
#include "Espolios.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

using Espolios::TEstadoTesouro;
using Espolios::TGridItens;
using Espolios::TItemRegra;
using FimCombate::TInimigo;
using FimCombate::TListas;

// Treasure words left out stay empty, which the valuation reads as the standard amount and not as
// none. Enemies of one type share the same tpm here, so a test that depends on it has to set its
// own.
TInimigo espoliosInimigo(const QString &nome, const QString &nd, const QString &moeda = {}, const QString &bens = {},
                         const QString &itens = {}, const QString &tesouros = {}, const QString &tipo = QStringLiteral("CRI"))
{
    TInimigo i;
    i.nome = nome;
    i.nd = nd;
    i.moeda = moeda;
    i.bens = bens;
    i.itens = itens;
    i.tesouros = tesouros;
    i.tipo = tipo;
    i.tpm = tipo + QStringLiteral("_1");
    return i;
}

// Ids start at 101, so the first hero is "101" and the second "102". The expected rows below rely
// on that.
TListas espoliosGrupo(int membros)
{
    TListas l;
    for (int i = 1; i <= membros; ++i) {
        FimCombate::TMembro m;
        m.id = QString::number(100 + i);
        m.nome = QStringLiteral("Herói %1").arg(i);
        l.grupo.append(m);
    }
    return l;
}

// The set-up takes a list of names beside the enemies. Passing all of them, in list order, puts
// the whole fight in the treasure.
QStringList espoliosNomes(const TListas &l)
{
    QStringList n;
    for (const TInimigo &i : l.inimigos)
        n.append(i.nome);
    return n;
}

// The rules rows the set-up reads.
struct EspoliosFixture {
    // The key is the name a lookup asks for, which can differ from the item's own name: "Anel"
    // finds "Anel de Proteção +1".
    QMap<QString, TItemRegra> itens;
    QMap<qint64, QList<Espolios::TItemCampanha>> livros;
    QList<TItemRegra> sorteio;
    // These keep the arguments of the latest draw request. -1 means the candidate source has not
    // been asked, since the tested ranges start at 0 or above.
    int baixo = -1, alto = -1;
    bool comArmas = false;

    EspoliosFixture()
    {
        // The values run id, price, weight, name, unidentified description, benefits and
        // classification. The tests work out their sums from these prices and weights.
        itens[QStringLiteral("Espada Longa")] = {10, 15, 2, QStringLiteral("Espada Longa"), {}, {}, QStringLiteral("Arma")};
        itens[QStringLiteral("Escudo Pesado")] = {20, 7, 5, QStringLiteral("Escudo Pesado"), {}, {}, QStringLiteral("Escudo")};
        itens[QStringLiteral("Cota de Malha")] = {30, 150, 20, QStringLiteral("Cota de Malha"), {}, {},
                                                  QStringLiteral("Armadura Média")};
        itens[QStringLiteral("Adaga")] = {40, 2, 0.5, QStringLiteral("Adaga"), {}, {}, QStringLiteral("Arma")};
        itens[QStringLiteral("Anel")] = {50, 2000, 0, QStringLiteral("Anel de Proteção +1"),
                                         QStringLiteral("Um anel de prata"), QStringLiteral("<CA>1|"),
                                         QStringLiteral("Anel Mágico")};
    }
    // The returned functions hold a pointer to this fixture, so it must outlive them. They also
    // read its present contents, which lets a test change the candidates or ledgers between calls.
    Espolios::TFontesEspolios fontes()
    {
        Espolios::TFontesEspolios f;
        f.ItemPorNome = [this](const QString &n) -> std::optional<TItemRegra> {
            if (!itens.contains(n))
                return std::nullopt;
            return itens.value(n);
        };
        // The map is keyed by name, so an id needs a scan through the values. An unknown id gives
        // no item, just as an unknown name does.
        f.ItemPorId = [this](qint64 id) -> std::optional<TItemRegra> {
            for (const TItemRegra &i : std::as_const(itens))
                if (i.id == id)
                    return i;
            return std::nullopt;
        };
        f.ItensPersonagem = [this](qint64 id) { return livros.value(id); };
        // The range is recorded but not applied: the prepared list comes back whole and in its own
        // order. That makes the draw repeatable, and a test must supply candidates that suit the
        // range it expects.
        f.Candidatos = [this](int b, int a, bool armas) {
            baixo = b;
            alto = a;
            comArmas = armas;
            return sorteio;
        };
        return f;
    }
};

TEST(EspoliosValor, PorNDEPalavrasDeTesouro)
{
    // The largest of the three words sets the multiplier; they are neither added nor averaged.
    // Rating 5 is worth 1600, so half, half and triple give 3 x 1600 = 4800. Empty words count as
    // standard, rating 1/2 takes half of rating 1's 300, and a rating beyond the table is worth 0.
    const struct {
        QString nd, moeda, bens, itens;
        double valor;
    } casos[] = {
        {QStringLiteral("5"), QStringLiteral("Padrão"), QStringLiteral("Padrão"), QStringLiteral("Padrão"), 1600},
        {QStringLiteral("5"), QStringLiteral("Dobro"), QStringLiteral("Padrão"), QStringLiteral("Padrão"), 3200},
        {QStringLiteral("5"), QStringLiteral("Padrão"), QStringLiteral("Padrão"), QStringLiteral("Dobro"), 3200},
        {QStringLiteral("5"), QStringLiteral("Metade"), QStringLiteral("Metade"), QStringLiteral("Triplo"), 4800},
        {QStringLiteral("5"), {}, {}, {}, 1600},
        {QStringLiteral("1/2"), QStringLiteral("Padrão"), {}, {}, 150},
        {QStringLiteral("20"), QStringLiteral("Nenhum"), QStringLiteral("Nenhum"), QStringLiteral("Nenhum"), 0},
        {QStringLiteral("71"), QStringLiteral("Padrão"), {}, {}, 0},
    };
    EspoliosFixture fx;
    for (const auto &c : casos) {
        TListas l;
        l.inimigos = {espoliosInimigo(QStringLiteral("Orc"), c.nd, c.moeda, c.bens, c.itens)};
        TGridItens g;
        TEstadoTesouro e;
        e.formato = Espolios::TudoMoeda;
        Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
        EXPECT_DOUBLE_EQ(e.valorTesouro, c.valor) << c.nd.toStdString() << " " << c.moeda.toStdString();
    }
    EXPECT_EQ(Espolios::POxND(1), 300);
    EXPECT_EQ(Espolios::POxND(13), 13000);
    EXPECT_EQ(Espolios::POxND(51), 1524000);
    // 70 is the highest rating with a value here; 71 gave 0 in the cases above, as does 0 itself.
    EXPECT_EQ(Espolios::POxND(70), 9318000);
    EXPECT_EQ(Espolios::POxND(0), 0);
}

TEST(EspoliosValor, NivelDoEncontroIgualEmCadaPassagem)
{
    // Two threes would make 5 and four make 7, two levels for each doubling. Three threes fall
    // between, at 6. A much weaker companion adds nothing: {12, 1, 1} stays 12. No creatures give
    // 0.
    const struct {
        QList<double> nds;
        int nivel;
    } casos[] = {
        // Twice the creatures of a rating are two levels more.
        {{3, 3, 3, 3}, 7}, {{5, 5}, 7}, {{2, 2, 2, 2, 2, 2, 2, 2}, 8}, {{3, 3, 3}, 6}, {{1, 1}, 3},
        {{5, 5, 4, 3}, 8}, {{5}, 5}, {{1}, 1}, {{5, 3}, 6}, {{0.5}, 1}, {{0.5, 0.5, 0.5}, 4}, {{}, 0},
        {{6, 4, 4, 4}, 9}, {{3, 1}, 4}, {{12, 1, 1}, 12},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Espolios::NivelEncontro(c.nds), c.nivel);

    TListas l;
    for (const char *nd : {"5", "5", "4", "3"})
        l.inimigos.append(espoliosInimigo(QStringLiteral("Orc %1").arg(l.inimigos.size()), QString::fromLatin1(nd)));
    EspoliosFixture fx;
    TGridItens g;
    TEstadoTesouro e;
    // -1 leaves the format unset so that the first pass chooses it. Grid and state are carried
    // through all five passes, so a level that accumulated, or that depended on the chosen format,
    // would move away from 8.
    for (int formato : {-1, 1, 2, 3, 1}) {
        if (formato >= 0)
            e.formato = formato;
        Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
        EXPECT_EQ(e.nivelEncontro, 8) << formato;
    }
}

TEST(EspoliosMontagem, MoedasNaPrimeiraPassagemEDepoisComOValor)
{
    TListas l = espoliosGrupo(3);
    // Only coins are standard here, so the treasure is all money: 900 for one enemy of rating 3.
    l.inimigos = {espoliosInimigo(QStringLiteral("Orc"), QStringLiteral("3"), QStringLiteral("Padrão"),
                                  QStringLiteral("Nenhum"), QStringLiteral("Nenhum"))};
    EspoliosFixture fx;
    TGridItens g;
    TEstadoTesouro e;
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    EXPECT_EQ(e.formato, Espolios::TudoMoeda);
    ASSERT_EQ(g.linhas.size(), 3);
    // While the format is still being chosen automatically, the coin rows are created with nothing
    // in them. The full value waits in the state for the user to confirm or change it.
    EXPECT_EQ(g.linhas[0][Espolios::Valor], QStringLiteral("0,00"));
    EXPECT_EQ(e.valor, QStringLiteral("900,00"));

    // With a format already set, the same call now divides the value. 1000 among three heroes
    // gives 333,33 each, and the cent lost in rounding is not handed to anyone.
    e.formato = Espolios::EquipamentosMoedas;
    e.valor = QStringLiteral("1000");
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    ASSERT_EQ(g.linhas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(g.linhas[i][Espolios::Valor], QStringLiteral("333,33"));
        // Rows follow the order of the group, one for each member, already assigned to that hero.
        EXPECT_EQ(g.linhas[i][Espolios::IdPer], l.grupo[i].id);
        EXPECT_EQ(g.linhas[i][Espolios::Origem], QStringLiteral("PO"));
        EXPECT_EQ(g.linhas[i][Espolios::Item], QStringLiteral("Ganhos e Expólios (Entrada)"));
    }
    EXPECT_EQ(e.valor, QStringLiteral("1000")) << "a typed value stays";
    EXPECT_EQ(e.percentual, QStringLiteral("100%"));
}

TEST(EspoliosMontagem, CustomFicaEEquipamentoSeJuntaPorItem)
{
    TListas l = espoliosGrupo(2);
    const QString espada = QStringLiteral("<ARM1>Espada Longa</ARM1><BARM1></BARM1>");
    l.inimigos = {espoliosInimigo(QStringLiteral("Orc 1"), QStringLiteral("1"), {}, {}, {}, espada),
                  espoliosInimigo(QStringLiteral("Orc 2"), QStringLiteral("1"), {}, {}, {}, espada)};
    EspoliosFixture fx;
    TGridItens g;
    Espolios::TLinha custom;
    custom[Espolios::Origem] = QStringLiteral("CST17");
    custom[Espolios::Valor] = QStringLiteral("100,00");
    custom[Espolios::Qtde] = QStringLiteral("1");
    Espolios::TLinha velho;
    velho[Espolios::Origem] = QStringLiteral("TES");
    velho[Espolios::Valor] = QStringLiteral("50,00");
    // The grid starts with leftovers on both sides of the custom row. The old "TES" rows must be
    // dropped and the "CST" row kept, so the set-up has to filter by origin and cannot simply
    // clear the list.
    g.linhas = {velho, custom, velho};
    TEstadoTesouro e;
    e.formato = Espolios::EquipamentosMoedas;
    e.valor = QStringLiteral("500");
    // The second pass runs on the grid the first one left. Were old coin or equipment rows not
    // removed first, it would end with more than four rows or with four swords instead of two.
    for (int passagem = 0; passagem < 2; ++passagem) {
        Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
        ASSERT_EQ(g.linhas.size(), 4) << passagem;
        EXPECT_EQ(g.linhas[2][Espolios::Origem], QStringLiteral("CST17"));
        const Espolios::TLinha &eqp = g.linhas[3];
        EXPECT_EQ(eqp[Espolios::Origem], QStringLiteral("EQP"));
        EXPECT_EQ(eqp[Espolios::IdItem], QStringLiteral("10"));
        // The two orcs' swords share one row. Its weight is for both, 2 x 2 = 4, while its value
        // stays the price of one, so sums must multiply value by quantity.
        EXPECT_EQ(eqp[Espolios::Qtde], QStringLiteral("2"));
        EXPECT_EQ(eqp[Espolios::Valor], QStringLiteral("15,00"));
        EXPECT_EQ(eqp[Espolios::Peso], QStringLiteral("4,000"));
        EXPECT_EQ(eqp[Espolios::Ident], QStringLiteral("Sim"));
        // (500 - 100 - 2 x 15) / 2
        EXPECT_EQ(g.linhas[0][Espolios::Valor], QStringLiteral("185,00"));
    }
    // Two enemies of rating 1 are worth 600, and their swords take off 30. The custom row's 100
    // lowers the coin shares but not this figure.
    EXPECT_DOUBLE_EQ(e.valorTesouro, 600 - 30);
}

TEST(EspoliosMontagem, FormatoAutomaticoUsaOMaiorFatorDeTodos)
{
    TListas l = espoliosGrupo(1);
    // The rat carries no treasure at all, but the orc's standard coins decide the format. An
    // average over the enemies, or the last one's words, would give another result.
    l.inimigos = {espoliosInimigo(QStringLiteral("Orc"), QStringLiteral("2"), QStringLiteral("Padrão"),
                                  QStringLiteral("Nenhum"), QStringLiteral("Nenhum")),
                  espoliosInimigo(QStringLiteral("Rato"), QStringLiteral("1"), QStringLiteral("Nenhum"),
                                  QStringLiteral("Nenhum"), QStringLiteral("Nenhum"))};
    EspoliosFixture fx;
    TGridItens g;
    TEstadoTesouro e;
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    EXPECT_EQ(e.formato, Espolios::TudoMoeda);
    EXPECT_EQ(g.linhas.size(), 1);

    // The arguments are the coin, goods and item factors and whether equipment was found. Coins
    // with equipment or goods give 2 and coins alone give 3. Without coins, equipment gives 0,
    // goods alone give 4, and both items alone and nothing at all give 5.
    const struct {
        double m, b, i;
        bool eq;
        int formato;
    } casos[] = {{1, 0, 0, true, 2}, {1, 1, 0, false, 2}, {0, 1, 1, true, 0}, {1, 0, 0, false, 3},
                 {0, 1, 0, false, 4}, {0, 0, 1, false, 5}, {0, 0, 0, false, 5}};
    for (const auto &c : casos)
        EXPECT_EQ(Espolios::FormatoAutomatico(c.m, c.b, c.i, c.eq), c.formato) << c.m << c.b << c.i << c.eq;
}

TEST(EspoliosMontagem, FormatosSemMoedas)
{
    TListas l = espoliosGrupo(2);
    l.inimigos = {espoliosInimigo(QStringLiteral("Orc"), QStringLiteral("2"), {}, {}, {},
                                  QStringLiteral("<ARM1>Adaga</ARM1>"))};
    EspoliosFixture fx;
    Espolios::TLinha custom;
    custom[Espolios::Origem] = QStringLiteral("CST9");
    // Format 0 keeps the custom row and the dagger, and the dagger's price brings 600 down to 598.
    // Formats 4 and 5 list neither, so the full 600 remains. The custom row has no value and takes
    // nothing off.
    struct {
        int formato;
        int linhas;
        QString primeira, valor;
    } casos[] = {{0, 2, QStringLiteral("CST9"), QStringLiteral("598,00")},
                 {4, 0, {}, QStringLiteral("600,00")},
                 {5, 0, {}, QStringLiteral("600,00")}};
    for (const auto &c : casos) {
        TGridItens g;
        g.linhas = {custom};
        TEstadoTesouro e;
        e.formato = c.formato;
        Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
        EXPECT_EQ(g.linhas.size(), c.linhas) << c.formato;
        EXPECT_EQ(e.percentual, QStringLiteral("0%"));
        EXPECT_EQ(g.LinhasMoeda(), 0);
        // The enemy's empty words would normally mean standard coins, so it is the format that
        // forces the coin factor to 0.
        EXPECT_DOUBLE_EQ(e.fatorMoeda, 0);
        if (c.linhas) {
            EXPECT_EQ(g.linhas[0][Espolios::Origem], c.primeira);
            EXPECT_EQ(g.linhas[1][Espolios::Item], QStringLiteral("Adaga"));
        }
        EXPECT_EQ(e.valor, c.valor) << "the value is shown for the draw";
    }
}

TEST(EspoliosMontagem, MelhoriaVaiAosBeneficios)
{
    TListas l = espoliosGrupo(1);
    // "Bolsa" is not among the fixture's items and adds no row, leaving one coin row and three
    // pieces of equipment. The improvement is written once as "1" and once as "+1", and both must
    // be read as 1.
    l.inimigos = {espoliosInimigo(QStringLiteral("Cavaleiro"), QStringLiteral("4"), {}, {}, {},
                                  QStringLiteral("<OUT>Bolsa</OUT><ARD>Cota de Malha</ARD><BARD>1</BARD>"
                                                 "<ESC>Escudo Pesado</ESC><BESC>+1</BESC>"
                                                 "<ARM1>Espada Longa</ARM1><BARM1>2</BARM1><ARM2></ARM2><BARM2></BARM2>"))};
    EspoliosFixture fx;
    TGridItens g;
    TEstadoTesouro e;
    e.formato = Espolios::EquipamentosMoedas;
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    ASSERT_EQ(g.linhas.size(), 4);
    // Rows are looked up by item name, so this test does not depend on the order in which
    // equipment is listed.
    QMap<QString, Espolios::TLinha> porItem;
    for (const Espolios::TLinha &r : g.linhas)
        porItem[r[Espolios::Item]] = r;
    EXPECT_EQ(porItem[QStringLiteral("Espada Longa")][Espolios::Benef], Espolios::TagsMelhoria(QStringLiteral("Arma"), 2));
    EXPECT_TRUE(porItem[QStringLiteral("Espada Longa")][Espolios::Benef].contains(QStringLiteral("<AC>2|<DN>2|")));
    EXPECT_TRUE(porItem[QStringLiteral("Escudo Pesado")][Espolios::Benef].contains(QStringLiteral("<CA>1|")));
    EXPECT_TRUE(porItem[QStringLiteral("Cota de Malha")][Espolios::Benef].contains(QStringLiteral("<CA>1|")));
    for (const QString &n : {QStringLiteral("Espada Longa"), QStringLiteral("Escudo Pesado"), QStringLiteral("Cota de Malha")}) {
        // An improvement makes the item arrive unidentified, unlike the plain swords of the other
        // tests. These rules rows carry no description of their own, so the column stays empty.
        EXPECT_EQ(porItem[n][Espolios::Ident], QStringLiteral("Não")) << n.toStdString();
        EXPECT_TRUE(porItem[n][Espolios::Desc].isEmpty()) << "the unidentified description stays the item's own";
    }
}

TEST(EspoliosMontagem, LivroDoPDMCopiadoComQuantidades)
{
    TListas l = espoliosGrupo(1);
    // The equipment text is present but must be ignored: a character of this type brings the
    // contents of its ledger, found through idj.
    TInimigo pdm = espoliosInimigo(QStringLiteral("Bandido"), QStringLiteral("3"), {}, {}, {},
                                   QStringLiteral("<OUT>x</OUT>"), QStringLiteral("PDM"));
    pdm.idj = QStringLiteral("77");
    pdm.tpm = QStringLiteral("PDM_77");
    l.inimigos = {pdm};
    EspoliosFixture fx;
    // The ledger supplies id, name, quantity, benefits, classification and price. It has no weight
    // or unidentified description, so those come from the rules row with the same id.
    fx.livros[77] = {{40, QStringLiteral("Adaga"), QStringLiteral("3"), {}, QStringLiteral("Arma"), 2},
                     {50, QStringLiteral("Anel de Proteção +1"), QStringLiteral("1"), QStringLiteral("<CA>1|"),
                      QStringLiteral("Anel Mágico"), 2000}};
    TGridItens g;
    TEstadoTesouro e;
    e.formato = Espolios::EquipamentosMoedas;
    e.valor = QStringLiteral("3000");
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    ASSERT_EQ(g.linhas.size(), 3);
    EXPECT_EQ(g.linhas[1][Espolios::Qtde], QStringLiteral("3"));
    // Three daggers at 0.5 each. The ring below is unidentified and takes "Um anel de prata" from
    // the rules, while the dagger, with neither benefits nor description, arrives identified.
    EXPECT_EQ(g.linhas[1][Espolios::Peso], QStringLiteral("1,500"));
    EXPECT_EQ(g.linhas[1][Espolios::Ident], QStringLiteral("Sim"));
    EXPECT_EQ(g.linhas[2][Espolios::Benef], QStringLiteral("<CA>1|"));
    EXPECT_EQ(g.linhas[2][Espolios::Ident], QStringLiteral("Não"));
    EXPECT_EQ(g.linhas[2][Espolios::Desc], QStringLiteral("Um anel de prata"));
    // The typed 3000 less 3 x 2 for the daggers and 2000 for the ring, all to the only hero.
    EXPECT_EQ(g.linhas[0][Espolios::Valor], QStringLiteral("994,00"));

    // The text begins with a valid id, so a lenient conversion would still find ledger 77. The
    // whole text has to be a number. The grid is reused, which also shows the earlier ledger rows
    // being removed.
    pdm.idj = QStringLiteral("77 or 1=1");
    l.inimigos = {pdm};
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    EXPECT_EQ(g.linhas.size(), 1) << "an id that is not a whole number reads nothing";
}

TEST(EspoliosMontagem, ListaDeOuroDeUmCombate)
{
    TListas l = espoliosGrupo(2);
    // The fight mixes plain and improved gear, a shared dagger and a troop, with no format chosen.
    // Coins together with equipment must lead to the format that has coins, equipment and drawn
    // treasure.
    l.inimigos = {
        espoliosInimigo(QStringLiteral("Hobgoblin 1"), QStringLiteral("1/2"), {}, {}, {},
                        QStringLiteral("<ARD>Cota de Malha</ARD><BARD></BARD><ESC>Escudo Pesado</ESC><BESC></BESC>"
                                       "<ARM1>Espada Longa</ARM1><BARM1></BARM1>")),
        espoliosInimigo(QStringLiteral("Hobgoblin 2"), QStringLiteral("1/2"), {}, {}, {},
                        QStringLiteral("<ARM1>Espada Longa</ARM1><BARM1></BARM1><ARM2>Adaga</ARM2>")),
        espoliosInimigo(QStringLiteral("Capitão"), QStringLiteral("3"), QStringLiteral("Dobro"), {}, {},
                        QStringLiteral("<ARM1>Espada Longa</ARM1><BARM1>1</BARM1>")),
        espoliosInimigo(QStringLiteral("Tropa de Goblins"), QStringLiteral("4"), QStringLiteral("Padrão"), {}, {},
                        QStringLiteral("<ARM1>Adaga</ARM1>"), QStringLiteral("TRP")),
    };
    EspoliosFixture fx;
    TGridItens g;
    TEstadoTesouro e;
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    EXPECT_EQ(e.formato, Espolios::EquipamentosMoedasTesouros);
    EXPECT_EQ(e.nivelEncontro, 4 + 1 + 1);
    QStringList linhas;
    // Joining all columns compares whole rows, so a change in any column, or in the order of the
    // rows, fails here.
    for (const Espolios::TLinha &r : g.linhas)
        linhas.append(QStringList(r.begin(), r.end()).join(QLatin1Char(';')));
    // Equal items merge across enemies: the two hobgoblins' swords make one row, and the second
    // hobgoblin's dagger joins the troop's. The captain's improved sword has the same id but keeps
    // its own row, because its benefits and identification differ.
    const QStringList ouro = {
        QStringLiteral("2;101;Herói 1;PO;0,00;1;0,000;Ganhos e Expólios (Entrada);Sim;;"),
        QStringLiteral("2;102;Herói 2;PO;0,00;1;0,000;Ganhos e Expólios (Entrada);Sim;;"),
        QStringLiteral("30;;;EQP;150,00;1;20,000;Cota de Malha;Sim;;"),
        QStringLiteral("20;;;EQP;7,00;1;5,000;Escudo Pesado;Sim;;"),
        QStringLiteral("10;;;EQP;15,00;2;4,000;Espada Longa;Sim;;"),
        QStringLiteral("40;;;EQP;2,00;2;1,000;Adaga;Sim;;"),
        QStringLiteral("10;;;EQP;15,00;1;2,000;Espada Longa;Não;;") + Espolios::TagsMelhoria(QStringLiteral("Arma"), 1),
    };
    EXPECT_EQ(linhas, ouro);
    // 150 + 150 + 1800 + 1200, less the equipment: 150 + 7 + 3 x 15 + 2 x 2
    EXPECT_EQ(e.valor, QStringLiteral("3094,00"));
    // The headings are kept apart from the column enum, so a column added to one and not the other
    // shows up here.
    EXPECT_EQ(Espolios::TGridItens::Cabecalhos().size(), Espolios::NColunas);
}

// The draw, with the candidates in a fixed order.
TItemRegra espoliosCandidato(qint64 id, double valor, const QString &nome = {})
{
    // Each candidate weighs 0.5 and is a potion. Without a given name, its id is put in the name
    // so that drawn rows can be told apart.
    return {id, valor, 0.5, nome.isEmpty() ? QStringLiteral("Poção %1").arg(id) : nome, {}, {}, QStringLiteral("Poção Mágica")};
}

TEST(EspoliosSorteio, Formato2DezPorCentoAte95PorCento)
{
    TListas l = espoliosGrupo(2);
    l.inimigos = {espoliosInimigo(QStringLiteral("Orc"), QStringLiteral("2"))};
    EspoliosFixture fx;
    // The order is part of the test: 160 must be met when it no longer fits, 105 must come after
    // it, and 20 must be left over at the end.
    for (double v : {100, 110, 120, 130, 140, 150, 160, 105, 20})
        fx.sorteio.append(espoliosCandidato(qint64(v), v));
    // A name with an asterisk stands early in the list, where its 50 would easily fit. It must be
    // passed over without adding to the total.
    fx.sorteio.insert(1, espoliosCandidato(1, 50, QStringLiteral("Anel *")));
    TGridItens g;
    TEstadoTesouro e;
    e.formato = Espolios::EquipamentosMoedasTesouros;
    e.valor = QStringLiteral("1000");
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    EXPECT_EQ(e.percentual, QStringLiteral("10%"));
    // Ten percent is kept for coins, so 900 is left for the draw. One item may cost from 2 to 20
    // percent of that, hence the range of 18 to 180.
    const double d = Espolios::TesouroAleatorio(g, e, fx.fontes());
    EXPECT_EQ(fx.baixo, 18);
    EXPECT_EQ(fx.alto, 180);
    EXPECT_TRUE(fx.comArmas) << "nothing listed yet: weapons and armour may be drawn";
    // 100..150 make 750, 160 would pass 900, 105 reaches 855 and the walk stops.
    EXPECT_DOUBLE_EQ(d, 855);
    ASSERT_EQ(g.linhas.size(), 2 + 7);
    for (const Espolios::TLinha &r : g.linhas.mid(2)) {
        EXPECT_EQ(r[Espolios::Origem], QStringLiteral("TES"));
        EXPECT_FALSE(r[Espolios::Item].contains(QLatin1Char('*')));
        EXPECT_EQ(r[Espolios::Qtde], QStringLiteral("1"));
    }
    EXPECT_EQ(g.linhas.last()[Espolios::Valor], QStringLiteral("105,00"));
    // The coins receive all that the draw left, not just their ten percent: (1000 - 855) / 2 =
    // 72,50 each.
    EXPECT_EQ(g.linhas[0][Espolios::Valor], QStringLiteral("72,50"));
    EXPECT_EQ(g.linhas[1][Espolios::Valor], QStringLiteral("72,50"));

    // A second press replaces only the drawn rows.
    fx.sorteio = {espoliosCandidato(7, 170), espoliosCandidato(8, 180)};
    // 170 + 180 = 350 is far below 95 percent, but the candidates have run out and the draw ends
    // there. Each hero then gets (1000 - 350) / 2 = 325.
    EXPECT_DOUBLE_EQ(Espolios::TesouroAleatorio(g, e, fx.fontes()), 350);
    ASSERT_EQ(g.linhas.size(), 4);
    EXPECT_EQ(g.linhas[2][Espolios::IdItem], QStringLiteral("7"));
    EXPECT_EQ(g.linhas[0][Espolios::Valor], QStringLiteral("325,00"));

    // Nothing matches: the whole value goes to the coins.
    fx.sorteio.clear();
    EXPECT_DOUBLE_EQ(Espolios::TesouroAleatorio(g, e, fx.fontes()), 0);
    EXPECT_EQ(g.linhas.size(), 2);
    EXPECT_EQ(g.linhas[0][Espolios::Valor], QStringLiteral("500,00"));
}

TEST(EspoliosSorteio, FaixasEClassificacoes)
{
    EspoliosFixture fx;
    fx.sorteio = {espoliosCandidato(5, 60), espoliosCandidato(6, 40)};

    // All to the draw: 10 to 100, no coin rows.
    TListas l = espoliosGrupo(2);
    l.inimigos = {espoliosInimigo(QStringLiteral("Orc"), QStringLiteral("2"))};
    TGridItens g;
    TEstadoTesouro e;
    e.formato = Espolios::TudoAleatorio;
    e.valor = QStringLiteral("500");
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    // Both candidates fit in the 500, and the result is their sum. The remaining 400 is not turned
    // into coins, since this format has no coin rows.
    EXPECT_DOUBLE_EQ(Espolios::TesouroAleatorio(g, e, fx.fontes()), 100);
    EXPECT_EQ(fx.baixo, 10);
    EXPECT_EQ(fx.alto, 100);
    EXPECT_EQ(g.LinhasMoeda(), 0);
    EXPECT_EQ(g.linhas.size(), 2);

    // A value under 2,5: the range is 0 to 0.
    e.valor = QStringLiteral("2,4");
    fx.sorteio.clear();
    Espolios::TesouroAleatorio(g, e, fx.fontes());
    // Two and twenty percent of 2,4 are 0.048 and 0.48, and both round down to 0. The source is
    // still asked, which tells this case from the formats that never draw.
    EXPECT_EQ(fx.baixo, 0);
    EXPECT_EQ(fx.alto, 0);

    // Equipment listed: no weapons or armour.
    l.inimigos = {espoliosInimigo(QStringLiteral("Orc"), QStringLiteral("2"), {}, {}, {}, QStringLiteral("<ARM1>Adaga</ARM1>"))};
    // The state is reset but the grid is not, so the set-up must also clear the rows drawn
    // earlier. With no candidates left, only the dagger lowers the coin shares.
    e = {};
    e.formato = Espolios::EquipamentosMoedasTesouros;
    e.valor = QStringLiteral("1000");
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    Espolios::TesouroAleatorio(g, e, fx.fontes());
    EXPECT_FALSE(fx.comArmas);
    // The equipment counts as drawn, so the coins get the value less its 2.
    EXPECT_EQ(g.linhas[0][Espolios::Valor], QStringLiteral("499,00"));

    // Two orcs with a dagger each make one row of 2: both daggers count.
    const QString adaga = QStringLiteral("<ARM1>Adaga</ARM1>");
    l.inimigos = {espoliosInimigo(QStringLiteral("Orc 1"), QStringLiteral("2"), {}, {}, {}, adaga),
                  espoliosInimigo(QStringLiteral("Orc 2"), QStringLiteral("2"), {}, {}, {}, adaga)};
    e = {};
    e.formato = Espolios::EquipamentosMoedasTesouros;
    e.valor = QStringLiteral("1000");
    g = {};
    Espolios::Monta(l, espoliosNomes(l), g, e, fx.fontes());
    ASSERT_EQ(g.linhas.size(), 3);
    EXPECT_EQ(g.linhas[2][Espolios::Qtde], QStringLiteral("2"));
    // (1000 - 2 x 2) / 2 = 498. Counting the merged row once would give 499.
    EXPECT_EQ(g.linhas[0][Espolios::Valor], QStringLiteral("498,00"));
    // Nothing is drawn, yet the answer is 4, because the listed equipment is part of the total.
    // The shares come out as before, which shows the draw and the set-up use the same sum.
    EXPECT_DOUBLE_EQ(Espolios::TesouroAleatorio(g, e, fx.fontes()), 4);
    EXPECT_EQ(g.linhas[0][Espolios::Valor], QStringLiteral("498,00"));
    // The grid's sum multiplies value by quantity: 498 + 498 + 2 x 2 brings back the typed 1000.
    EXPECT_DOUBLE_EQ(g.Soma(), 1000);

    // Formats that draw nothing leave the source alone.
    for (int formato : {0, 1, 3, 5}) {
        // The marker is reset on each turn, so a call made under one format cannot hide behind the
        // value left by another.
        fx.baixo = -1;
        e.formato = formato;
        Espolios::TesouroAleatorio(g, e, fx.fontes());
        EXPECT_EQ(fx.baixo, -1) << formato;
    }
}

TEST(EspoliosCarga, CargaDeCadaMembroComOEspolio)
{
    TListas l = espoliosGrupo(2);
    l.grupo[0].cargas.atual = QStringLiteral("12,5");
    // A load may come with its category in front; the number must still be found in the text.
    l.grupo[1].cargas.atual = QStringLiteral("Leve: 4");
    TGridItens g;
    Espolios::TLinha a, b, c;
    a[Espolios::IdPer] = QStringLiteral("101");
    a[Espolios::Peso] = QStringLiteral("3,000");
    b[Espolios::IdPer] = QStringLiteral("101");
    b[Espolios::Peso] = QStringLiteral("1,250");
    c[Espolios::Peso] = QStringLiteral("9,000");
    g.linhas = {a, b, c};
    // The first hero carries 12.5 + 3 + 1.25 = 16.75. The row of 9 has no owner and weighs on
    // nobody, and the second hero keeps the 4 already carried.
    EXPECT_EQ(Espolios::CargaPer(l, g), (QStringList{QStringLiteral("16,750"), QStringLiteral("4,000")}));
}

}

namespace {

// Values fill the columns by position, so each list must follow the grid's column order: item id,
// hero id, hero name, origin, value, quantity, weight, item, identified, description and benefits.
Espolios::TLinha espoliosLinha(std::initializer_list<const char *> c)
{
    Espolios::TLinha l;
    int i = 0;
    for (const char *x : c)
        l[i++] = QString::fromUtf8(x);
    return l;
}

}

TEST(EspoliosEdicao, ChegadaIdentificadaRecusasEQuantidade)
{
    const struct {
        const char *classificacao, *identificar;
        bool identificado;
    } chegadas[] = {
        {"Varinha", "Um graveto entalhado", false}, {"Equipamento", "Uma corda", true}, {"Arma", "Uma lâmina fria", false},
        {"Item Mágico", "", true},                  {"Veneno", "Um frasco", false},     {"Anel Mágico", "Um anel", false},
    };
    for (const auto &c : chegadas)
        EXPECT_EQ(Espolios::IdentificadoAoChegar(QString::fromUtf8(c.classificacao), QString::fromUtf8(c.identificar)),
                  c.identificado)
            << c.classificacao;

    Espolios::TEdicao e;
    e.identificado = false;
    e.idPer = "101";
    e.nomePer = "Herói 1";
    // An empty answer means the edit can be applied. An unidentified item needs a description and
    // any item needs a receiver, so each of the two is left out in turn here.
    EXPECT_EQ(Espolios::ConfereEdicao(e, false),
              "Para considerar um item não identificado é necessário dar uma breve descrição para o mesmo");
    e.descricao = "Uma lâmina";
    e.nomePer.clear();
    EXPECT_EQ(Espolios::ConfereEdicao(e, false), "Defina qual Personagem ficará com o Item");
    e.nomePer = "Herói 1";
    EXPECT_TRUE(Espolios::ConfereEdicao(e, false).isEmpty());

    // A longsword 1 → 3: three times its weight, one sword's value.
    Espolios::TLinha l = espoliosLinha({"72", "", "", "ADD", "15,00", "1", "2,000", "Espada Longa", "Sim", "", ""});
    e.qtde = "3";
    // The last argument is the weight of one unit. The row's weight is worked out from it and the
    // new quantity, 3 x 2 = 6, while the value column keeps the price of a single sword.
    Espolios::AplicaEdicao(l, e, 2);
    EXPECT_EQ(l[Espolios::Qtde], "3");
    EXPECT_EQ(l[Espolios::Peso], "6,000");
    EXPECT_EQ(l[Espolios::Valor], "15,00");
    EXPECT_EQ(l[Espolios::Ident], "Não");
    EXPECT_EQ(l[Espolios::Desc], "Uma lâmina");
    EXPECT_EQ(l[Espolios::IdPer], "101");
}

TEST(EspoliosEntrega, LinhasDoServidorELog)
{
    TGridItens g;
    // One row stands for each path: an empty coin share, a paid one, a stock item, equipment, an
    // unidentified item and a row with no receiver. Quotes, commas and an apostrophe must pass
    // through unchanged.
    g.linhas = {
        espoliosLinha({"2", "101", "Herói 1", "PO", "0,00", "1", "0,000", "Tesouro em PO", "", "", ""}),
        espoliosLinha({"2", "102", "Herói 2", "PO", "120,50", "1", "1,205", "Tesouro em PO", "", "", ""}),
        espoliosLinha({"1450", "101", "Herói 1", "CST77", "2500,00", "1", "0,500", "Manto do Esconderijo", "Sim", "Manto", "<BF>"}),
        espoliosLinha({"72", "102", "Herói 2", "EQP", "15,00", "2", "4,000", "Espada Longa", "Sim", "", ""}),
        espoliosLinha({"900", "101", "Herói 1", "ADD", "50,00", "1", "0,100", "Poção, \"Cura\"", "Não", "Um frasco d'água", "<HSM>200[1][1][3]|"}),
        espoliosLinha({"901", "", "", "ADD", "5,00", "1", "1,000", "Corda", "Sim", "", ""}),
    };
    // Only item 900 has its extra fields filled. The blank ones of the other items must go out as
    // "0", as the sword's fields show.
    const auto itens = [](qint64 id) {
        return id == 900 ? Espolios::TItemEntrega{"1", "Poção Mágica", "1"} : Espolios::TItemEntrega{{}, "Arma", {}};
    };
    Espolios::TEntrega e = Espolios::MontaEntrega(g, Espolios::Identificacao::NaoFunciona, {}, itens);
    // The empty coin share counts as delivered although it sends no fields, so it will not be
    // tried again. The row with no receiver is left out here and counted on its own.
    EXPECT_EQ(e.linhas, QList<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(e.semDestinatario, 1);
    ASSERT_EQ(e.campos.size(), 4 * 12); // the coin row of 0 writes nothing
    // Every record has twelve fields, unused ones left blank, so the n-th record starts at 12 x n.
    // Amounts travel with a decimal point, while the grid and the log keep the comma.
    EXPECT_EQ(e.campos.mid(0, 12), QStringList({"D", "102", "2", "", "", "", "1", "120.50", "", "", "", ""}));
    // "CST77" becomes a record of kind C with the bare stock id 77; the item id 1450 in the row is
    // not sent.
    EXPECT_EQ(e.campos.mid(12, 12),
              QStringList({"C", "101", "77", "Manto do Esconderijo", "A", "Manto do Esconderijo", "1", "0", "", "", "", ""}));
    EXPECT_EQ(e.campos.mid(24, 12), QStringList({"R", "102", "72", "Espada Longa", "A", "Espada Longa", "2", "15.00", "", "0", "Arma", "0"}));
    // The receiver sees the description as the item's name, and the real name follows in its own
    // field for later. X marks an unidentified item that does not work, while the identified sword
    // is marked A.
    EXPECT_EQ(e.campos.mid(36, 12), QStringList({"R", "101", "900", "Um frasco d'água", "X", "Poção, \"Cura\"", "1", "50.00",
                                                  "<HSM>200[1][1][3]|", "1", "Poção Mágica", "1"}));
    EXPECT_EQ(e.log, "===== ESPÓLIOS DE COMBATE =====\rHerói 1: 0,00PO\rHerói 2: 120,50PO\rHerói 1: Manto do Esconderijo (2500,00PO)"
                     "\rHerói 2: Espada Longa (15,00PO)\rHerói 1: Poção, \"Cura\" (50,00PO)");
    // Every item identified: under its name, origin A; the option that lets it work: I.
    e = Espolios::MontaEntrega(g, Espolios::Identificacao::Todos, {}, itens);
    EXPECT_EQ(e.campos.mid(36, 6), QStringList({"R", "101", "900", "Poção, \"Cura\"", "A", "Poção, \"Cura\""}));
    e = Espolios::MontaEntrega(g, Espolios::Identificacao::Funciona, {}, itens);
    // Position 40 is the fifth field of the fourth record, 36 + 4, the origin of the unidentified
    // potion.
    EXPECT_EQ(e.campos[40], "I");
    // Delivered rows stay behind on a second press.
    e = Espolios::MontaEntrega(g, Espolios::Identificacao::Todos, {0, 1, 2, 3, 4}, itens);
    EXPECT_TRUE(e.campos.isEmpty());
    EXPECT_TRUE(e.linhas.isEmpty());
}

TEST(EspoliosEdicao, LinhasAdicionadasDeEstoqueEMoedas)
{
    TItemRegra varinha;
    varinha.id = 559;
    varinha.item = "Varinha de Curar Ferimentos Leves";
    varinha.classificacao = "Varinha";
    varinha.identificar = "Um graveto entalhado";
    varinha.valor = 750;
    varinha.peso = 0.05;
    // An added item follows the arrival rule: a wand with a description comes in unidentified,
    // showing that description.
    const Espolios::TLinha l = Espolios::LinhaAdicionada(varinha);
    EXPECT_EQ(l[Espolios::Origem], "ADD");
    EXPECT_EQ(l[Espolios::Ident], "Não");
    EXPECT_EQ(l[Espolios::Desc], "Um graveto entalhado");
    EXPECT_EQ(l[Espolios::Valor], "750,00");

    // A stock row: "CST" + its id; identified when its name is the template's.
    TItemRegra modelo;
    modelo.id = 74;
    modelo.item = "Poção*";
    modelo.identificar = "Um frasco";
    modelo.peso = 0.05;
    // The stock row has its own id, 31, and points to rules item 74. The origin carries the stock
    // id, while description and weight come from the template.
    Espolios::TItemEstoque e{31, 74, "Poção de Curar Ferimentos Leves", "2", "<HSM>200[1][1][3]|", 50};
    Espolios::TLinha c = Espolios::LinhaEstoque(e, modelo);
    EXPECT_EQ(c[Espolios::Origem], "CST31");
    EXPECT_EQ(c[Espolios::Ident], "Não");
    EXPECT_EQ(c[Espolios::Desc], "Um frasco");
    EXPECT_EQ(c[Espolios::Qtde], "2");
    // Only the name changes between the two calls, so the name comparison alone turns the row from
    // "Não" to "Sim".
    e.item = "Poção*";
    EXPECT_EQ(Espolios::LinhaEstoque(e, modelo)[Espolios::Ident], "Sim");

    // The coin-share refresh in the "V" format for formats 1, 2, 3; none for 0, 4, 5.
    for (int formato : {0, 1, 2, 3, 4, 5}) {
        TGridItens g;
        g.linhas = {espoliosLinha({"2", "101", "Herói 1", "PO", "0", "1", "0", "", "", "", ""}),
                    espoliosLinha({"2", "102", "Herói 2", "PO", "0", "1", "0", "", "", "", ""}), Espolios::LinhaAdicionada(varinha)};
        TEstadoTesouro est;
        est.formato = formato;
        est.valor = "1000";
        est.fatorMoeda = 1;
        Espolios::RepartirMoedas(g, est);
        const bool paga = formato >= 1 && formato <= 3;
        EXPECT_EQ(g.linhas[0][Espolios::Valor], paga ? "125,00" : "0") << formato;
        EXPECT_EQ(g.linhas[1][Espolios::Valor], paga ? "125,00" : "0") << formato;
    }
}

// The rules of a selected ledger row, the identification request's text and the
// inherent bonuses an item grants.
#include "SelecaoItens.h"

#include <Comando.h>
#include <Dice.h>

#include <gtest/gtest.h>

namespace {

// Fixes the dice for the lifetime of one local object, which makes totals that include a roll
// predictable. The destructor also runs when a test returns early, so the fixed roll cannot leak
// into later tests.
struct DadosRoteiroSelecao {
    DadosRoteiroSelecao() { Uteis::SetDiceSource([](int) { return 11; }); }
    ~DadosRoteiroSelecao() { Uteis::SetDiceSource({}); }
};

// Base request shared by the identification cases. Each skill row holds a key, three bonuses and
// the full ability name, while the modifier callback expects the short form: "Inteligência" has to
// arrive as "INT" to give +3, and "Sabedoria" as "SAB" to give -1.
SelecaoItens::TAvaliacao avaliacaoSelecao()
{
    SelecaoItens::TAvaliacao a;
    a.nome = QStringLiteral("Aria");
    a.idPer = 7;
    a.idLinha = 42;
    a.pericias = {{6, 4, 1, 0, QStringLiteral("Inteligência")}, {42, 2, 0, 0, QStringLiteral("Sabedoria")}};
    a.modificador = [](const QString &s) { return s == QLatin1String("INT") ? 3 : s == QLatin1String("SAB") ? -1 : 0; };
    return a;
}

}

TEST(SelecaoItens, DeleteVisibility)
{
    // The master and non-player characters may delete even with the campaign's rule off and the
    // quantity used up. Others need the rule on, an untouched quantity and equal charge values;
    // origin D stays hidden even so.
    const struct {
        SelecaoItens::TExclusao e;
        bool visivel;
    } casos[] = {
        {{"C", "2", "2", "", "", false, false, true}, true},
        {{"C", "2", "1", "", "", false, false, true}, false},     // 2 bought, 1 used
        {{"C", "2", "1", "", "", true, false, false}, true},      // the master
        {{"V", "1", "0", "", "", false, true, false}, true},      // a non-player character
        {{"A", "1", "1", "50", "50", false, false, true}, true},
        {{"A", "1", "1", "49", "50", false, false, true}, false}, // charges spent
        {{"A", "1", "1", "", "", false, false, false}, false},    // the campaign's rule off
        {{"D", "", "", "", "", false, false, true}, false},
    };
    for (const auto &x : casos)
        EXPECT_EQ(SelecaoItens::PodeExcluir(x.e), x.visivel) << x.e.origem.toStdString() << x.e.atual.toStdString();
}

TEST(SelecaoItens, ChargesLoadAndFloatBoxes)
{
    // The label is optional: codes 5 and 2 have one, while 1 and an empty code return no value
    // rather than an empty string.
    EXPECT_EQ(SelecaoItens::RotuloCargas("5"), QStringLiteral("g,ml,un"));
    EXPECT_EQ(SelecaoItens::RotuloCargas("2"), QStringLiteral("Cargas"));
    EXPECT_FALSE(SelecaoItens::RotuloCargas("1").has_value());
    EXPECT_FALSE(SelecaoItens::RotuloCargas("").has_value());
    EXPECT_TRUE(SelecaoItens::Caixas("C").cargaHabilitada);
    EXPECT_TRUE(SelecaoItens::Caixas("A").flutuaHabilitada);
    EXPECT_TRUE(SelecaoItens::Caixas("P").cargaLimpa);
    // Origin P clears the load box without enabling the float box, unlike A and D.
    EXPECT_FALSE(SelecaoItens::Caixas("P").flutuaHabilitada);
    EXPECT_TRUE(SelecaoItens::Caixas("V").aplicaOculto);
    EXPECT_TRUE(SelecaoItens::Caixas("D").valorNaQuantidade);
    EXPECT_TRUE(SelecaoItens::Caixas("D").flutuaHabilitada);
    EXPECT_FALSE(SelecaoItens::Caixas("D").cargaHabilitada);
    // A "T" in either argument is enough to make the row unselectable.
    EXPECT_FALSE(SelecaoItens::Selecionavel("T", ""));
    EXPECT_FALSE(SelecaoItens::Selecionavel("D", "T"));
    EXPECT_TRUE(SelecaoItens::Selecionavel("C", "S"));
    EXPECT_TRUE(SelecaoItens::PerguntaNaoIdentificado("X").contains("Não pode ser usado"));
    EXPECT_TRUE(SelecaoItens::PerguntaNaoIdentificado("I").contains("Mas pode ser usado"));
    EXPECT_TRUE(SelecaoItens::PerguntaNaoIdentificado("C").isEmpty());
}

TEST(SelecaoItens, CustomLayoutWithAndWithoutTheMastersRule)
{
    // The master's rule hides weapons from players, even with a trailing asterisk, but leaves
    // shields and ammunition alone. Equipment follows the asterisk instead: "Mochila*" is shown
    // with the rule on, "Mochila" is hidden with it off.
    const struct {
        const char *classe, *item;
        bool customMestre, mestre, visivel;
    } casos[] = {
        {"Arma", "Espada longa", false, false, true},   {"Arma", "Espada longa", true, false, false},
        {"Arma", "Espada longa", true, true, true},     {"Arma", "Espada*", true, false, false},
        {"Escudo", "Broquel", true, false, true},       {"Munição", "Flecha", true, false, true},
        {"Equipamento", "Mochila*", true, false, true}, {"Equipamento", "Mochila", false, false, false},
    };
    for (const auto &x : casos) {
        SelecaoItens::TCustom c{x.classe, x.item, "C", "", x.customMestre, x.mestre, false};
        EXPECT_EQ(SelecaoItens::MostraCustom(c), x.visivel) << x.classe << " " << x.item << " " << x.customMestre;
    }
    // The third field decides here: "I" hides the layout even from the master, while the loops
    // around this check use "C".
    EXPECT_FALSE(SelecaoItens::MostraCustom({"Arma", "Espada", "I", "", false, true, false}));
    // The catalogue's MAGICO: above 0 is magic; "0", empty or "OP" (masterwork) stay customisable.
    const struct {
        const char *magico;
        bool visivel;
    } magicos[] = {{"1", false}, {"3", false}, {"0", true}, {"", true}, {"OP", true}};
    // Crosses the five MAGICO values with three classes, since the magic test must give the same
    // answer for weapons, shields and ammunition.
    for (const auto &m : magicos) {
        for (const char *classe : {"Arma", "Escudo", "Munição"})
            EXPECT_EQ(SelecaoItens::MostraCustom({classe, "Peça", "C", m.magico, false, true, false}), m.visivel)
                << classe << " " << m.magico;
    }
}

TEST(SelecaoItens, IdentificationRequestText)
{
    // Must be alive before any command with a skill or bard check is built, because the roll of 11
    // is part of the expected text.
    DadosRoteiroSelecao dados;
    SelecaoItens::TAvaliacao a = avaliacaoSelecao();
    a.lupa = a.luz = a.avaliacao = true;
    // Appraisal: 4 + 1 + 0 bonuses, Intelligence +3, d20 11.
    EXPECT_EQ(SelecaoItens::ComandoIdentificacao(a),
              QStringLiteral("|IDT|<NM>Aria</NM><PER>7</PER><ID>42</ID><LP></LP><LZ></LZ><PA>19</PA>"));
    SelecaoItens::TAvaliacao t = avaliacaoSelecao();
    // Turns on every aid and check together, which also pins the order of the tags in the command.
    t.lupa = t.luz = t.escuro = t.biblioteca = t.auxilio = t.detectarMagia = t.identificacao = t.bardo = true;
    t.bonusBardo = 2;
    t.avaliacao = t.arcano = t.historia = t.identificarMagia = t.procurar = true;
    // The bard check is 11 + 2 = 13 and the search is 2 + 0 + 0 - 1 + 11 = 12. The fixture has
    // only two skill rows, whose totals appear in PA and PR; CA, CH and IM are present but empty.
    EXPECT_EQ(SelecaoItens::ComandoIdentificacao(t),
              QStringLiteral("|IDT|<NM>Aria</NM><PER>7</PER><ID>42</ID><LP></LP><LZ></LZ><NZ></NZ><BB></BB><AX></AX>"
                             "<DM></DM><MI></MI><CB>13</CB><PA>19</PA><CA></CA><CH></CH><IM></IM><PR>12</PR>"));
    // A name that tries to end its tag is read back whole, the ids intact.
    SelecaoItens::TAvaliacao m = avaliacaoSelecao();
    // Written out raw, this name would close NM early and place a PER of 9 ahead of the real 7, so
    // the command has to escape it and the reader has to undo that.
    m.nome = QStringLiteral("X</NM><PER>9</PER>");
    const Canal::TComando lido = Canal::TComando::Ler(SelecaoItens::ComandoIdentificacao(m));
    EXPECT_EQ(lido.Tag("NM"), m.nome);
    EXPECT_EQ(lido.Tag("PER"), QStringLiteral("7"));
    EXPECT_EQ(lido.Tag("ID"), QStringLiteral("42"));
    EXPECT_EQ(lido.Palavras().value(0), QStringLiteral("IDT"));
    // A flag travels as an empty tag, so presence is tested with TemTag and not by its content; a
    // flag that is off leaves no tag at all.
    const Canal::TComando comLupa = Canal::TComando::Ler(SelecaoItens::ComandoIdentificacao(a));
    EXPECT_TRUE(comLupa.TemTag("LP"));
    EXPECT_FALSE(comLupa.TemTag("NZ"));
}

TEST(SelecaoItens, InherentBonusKeys)
{
    using L = QList<QPair<QString, QString>>;
    // The key joins the ability's short name with the BTP number, so FOR under 22 becomes For22.
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(SelecaoItens::ChavesInerentes("<BTP>22|<FOR>2"), (L{{"For22", "2"}}));
    // Keys come out in a fixed ability order, Des before Car, although the text lists CAR first. A
    // value may also end directly at the next tag, without a bar.
    EXPECT_EQ(SelecaoItens::ChavesInerentes("<BTP>22|<CAR>1<DES>4"), (L{{"Des22", "4"}, {"Car22", "1"}}));
    // BTP 5 yields no keys even though an ability bonus is present.
    EXPECT_TRUE(SelecaoItens::ChavesInerentes("<BTP>5|<FOR>2").isEmpty());
    EXPECT_TRUE(SelecaoItens::InerenteInteligencia("<BTP>22|<INT>2"));
    EXPECT_FALSE(SelecaoItens::InerenteInteligencia("<BTP>22|<FOR>2"));
    EXPECT_EQ(SelecaoItens::NomeCompra("Tomo da Força"), QStringLiteral("Compra do Tomo da Força"));
    // The prefix is added only when missing, so passing a name through twice does not double it.
    EXPECT_EQ(SelecaoItens::NomeCompra("Compra do Tomo"), QStringLiteral("Compra do Tomo"));
}

TEST(SelecaoItens, TransferTexts)
{
    // The first argument picks the wording: 0 gift, 1 loan, 2 payment or return, 3 spoils. The
    // flag changes the direction, as in "Emprestado de" against "Emprestado por".
    const auto dar = SelecaoItens::TextosTransferencia(0, true, "Bran", "Aria");
    EXPECT_EQ(dar.doador, QStringLiteral("Dado para Bran"));
    EXPECT_EQ(dar.receptor, QStringLiteral("Ganho de Aria"));
    EXPECT_EQ(SelecaoItens::TextosTransferencia(1, true, "Bran", "Aria").receptor, QStringLiteral("Emprestado de Aria"));
    EXPECT_EQ(SelecaoItens::TextosTransferencia(1, false, "Bran", "Aria").receptor, QStringLiteral("Emprestado por Aria"));
    EXPECT_EQ(SelecaoItens::TextosTransferencia(2, true, "Bran", "Aria").doador, QStringLiteral("Pagamento para Bran"));
    EXPECT_EQ(SelecaoItens::TextosTransferencia(2, false, "Bran", "Aria").receptor, QStringLiteral("Devolvido por Aria"));
    EXPECT_EQ(SelecaoItens::TextosTransferencia(3, true, "Bran", "Goblin").receptor, QStringLiteral("Espólio de Goblin"));
    // Spoils are kind 4 in this call but kind 3 in the one above, and the note starts with a space
    // so it can follow other text.
    EXPECT_EQ(SelecaoItens::NotaParcial(4, "Bran"), QStringLiteral(" Espólio para Bran"));
    const QString longo(300, QLatin1Char('x'));
    EXPECT_EQ(SelecaoItens::TextosTransferencia(0, true, longo, longo).doador.size(), 200);
    // The 200-character cut depends on the flag: with false the giver's text keeps its full
    // length, 10 for "Dado para " plus 300, while the receiver's is still cut.
    EXPECT_EQ(SelecaoItens::TextosTransferencia(0, false, longo, longo).doador.size(), 310);
    EXPECT_EQ(SelecaoItens::TextosTransferencia(0, false, longo, longo).receptor.size(), 200);
}

// The places form's modes and what its menu decides, row by row of its refusals.

#include "EstadoLocais.h"

#include <gtest/gtest.h>

// Covers the decisions of the places form apart from its window. The name of the opener fixes the
// mode when a TEstadoLocais is built, and the state then carries the world and city ids as text.
// Each menu function takes that state and returns a step made of an action, an alert and a return
// tag, which the form is left to carry out. The tests run these rules as tables, with the refusals
// compared word for word.
TEST(EstadoLocaisTest, TheOpenerDecidesTheModeOnce)
{
    // chamador is compared as a whole name. FrmItens and Venda are the shop openers; they share
    // the consulting mode with FrmPersona, so mode and loja have to be checked separately.
    const struct {
        const char *chamador;
        Locais::TModo modo;
        bool loja;
    } casos[] = {
        {"FrmINI", Locais::TModo::Edicao, false},     {"FrmCampanha", Locais::TModo::Edicao, false},
        {"FrmPersona", Locais::TModo::Consulta, false}, {"FrmItens", Locais::TModo::Consulta, true},
        {"Venda", Locais::TModo::Consulta, true},
        // The map's comma list is no player opener: only the name the form was made with counts.
        {"FrmLocais,FrmPersona", Locais::TModo::Edicao, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.chamador);
        const Locais::TEstadoLocais e(QString::fromLatin1(c.chamador));
        EXPECT_EQ(e.modo, c.modo);
        EXPECT_EQ(Locais::DaLoja(e.chamador), c.loja);
        // A new state holds the text 0 for both ids, which means none chosen, and not an empty
        // text.
        EXPECT_EQ(e.idMundo, "0");
        EXPECT_EQ(e.idCidade, "0");
    }
}

TEST(EstadoLocaisTest, IdsWithoutANumberCountAsNone)
{
    EXPECT_EQ(Locais::Numero(QStringLiteral("12")), 12);
    // The whole text must be a number: the leading 1 is not taken, and the result is the same 0
    // that stands for no choice.
    EXPECT_EQ(Locais::Numero(QStringLiteral("1a")), 0);
    EXPECT_EQ(Locais::Numero(QString()), 0);
    // The staged start asks only for a digit: "0" passes, "" does not.
    EXPECT_TRUE(Locais::TemDigito(QStringLiteral("0")));
    EXPECT_FALSE(Locais::TemDigito(QString()));
    // 16 and 17 are the road and the boat, ids that stand where a city's would but are no city.
    // The neighbouring 18 is an ordinary id.
    EXPECT_TRUE(Locais::Viajando(QStringLiteral("16")));
    EXPECT_TRUE(Locais::Viajando(QStringLiteral("17")));
    EXPECT_FALSE(Locais::Viajando(QStringLiteral("18")));
}

TEST(EstadoLocaisTest, EveryMenuRefusalAndWhereEachButtonLeads)
{
    using Locais::TAcao;
    // The table names its button by this enum because the five functions do not share one
    // signature: only BotaoMundo also takes the master flag.
    enum Botao { Mundo, Cidades, Comercios, Mapa, MapaBusca };
    // An alert does not always mean that nothing happens: editing a city without a world warns and
    // still leads to the search for a world. A tag of -1 means no return tag; the two rows that
    // open a web page expect 4. The ids include 0, an empty text, x and abc, which all have to
    // count as none.
    const struct {
        const char *nome;
        Botao botao;
        const char *chamador;
        const char *mundo, *cidade;
        bool mestre;
        TAcao acao;
        const char *alerta;
        int tag;
    } casos[] = {
        {"world, edit, master, none", Mundo, "FrmINI", "0", "0", true, TAcao::BuscaMundo, "", -1},
        {"world, edit, player, none", Mundo, "FrmINI", "x", "0", false, TAcao::PaginaMundo, "", -1},
        {"world, edit, with world", Mundo, "FrmCampanha", "5", "0", true, TAcao::PaginaMundo, "", -1},
        {"world, consult, none", Mundo, "FrmPersona", "0", "9", false, TAcao::Nada, "O Mestre não definiu um Mundo!", -1},
        {"world, consult, page", Mundo, "FrmPersona", "5", "9", false, TAcao::WebMundo, "", 4},
        {"city, edit, no world", Cidades, "FrmINI", "", "9", true, TAcao::BuscaMundo, "Defina um Mundo!", -1},
        {"city, edit, editor", Cidades, "FrmINI", "5", "9", true, TAcao::PaginaCidade, "", -1},
        {"city, edit, search", Cidades, "FrmINI", "5", "0", true, TAcao::BuscaCidade, "", -1},
        {"city, consult, no world", Cidades, "FrmPersona", "0", "9", false, TAcao::Nada,
         "O Mestre não definiu um Mundo!", -1},
        {"city, consult, no city", Cidades, "FrmPersona", "5", "", false, TAcao::Nada,
         "O Mestre não definiu uma Cidade!", -1},
        {"city, consult, page", Cidades, "FrmPersona", "5", "9", false, TAcao::WebCidade, "", 4},
        {"shops, no world", Comercios, "FrmINI", "0", "9", true, TAcao::Nada, "Defina um Mundo e uma Cidade!", -1},
        {"shops, no city", Comercios, "FrmINI", "5", "0", true, TAcao::Nada, "Defina uma Cidade!", -1},
        {"shops, road", Comercios, "FrmPersona", "5", "16", false, TAcao::Nada, "Defina uma Cidade!", -1},
        {"shops, boat", Comercios, "FrmINI", "5", "17", true, TAcao::Nada, "Defina uma Cidade!", -1},
        {"shops, city", Comercios, "FrmPersona", "5", "9", false, TAcao::BuscaLocal, "", -1},
        {"map, no world", Mapa, "FrmINI", "abc", "9", true, TAcao::Nada, "Não há um Mundo Definido", -1},
        {"map", Mapa, "FrmPersona", "5", "0", false, TAcao::Mapa, "", -1},
        {"search map, no world", MapaBusca, "FrmINI", "0", "0", true, TAcao::Nada, "Selecione um Mundo", -1},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        // The constructor settles the mode from the opener and resets both ids, so the ids of the
        // row can only be filled in after it.
        Locais::TEstadoLocais e(QString::fromLatin1(c.chamador));
        e.idMundo = QString::fromLatin1(c.mundo);
        e.idCidade = QString::fromLatin1(c.cidade);
        Locais::TPassoMenu p;
        switch (c.botao) {
        // The master flag matters when editing without a world: the master is sent to the search
        // and a player to the world's page.
        case Mundo: p = Locais::BotaoMundo(e, c.mestre); break;
        case Cidades: p = Locais::BotaoCidades(e); break;
        // Shops need a real city, so the ids 16 and 17 are refused with the same words as no city
        // at all. The world is checked first, and its alert then asks for both.
        case Comercios: p = Locais::BotaoComercios(e); break;
        case Mapa: p = Locais::BotaoMapa(e); break;
        // Without a world both map buttons refuse, each in its own words, which is why they are
        // separate functions and separate rows.
        case MapaBusca: p = Locais::BotaoMapaBusca(e); break;
        }
        EXPECT_EQ(p.acao, c.acao);
        // The alerts hold accented letters and are decoded as UTF-8; the openers and ids above are
        // plain ASCII, where Latin-1 gives the same text.
        EXPECT_EQ(p.alerta, QString::fromUtf8(c.alerta));
        EXPECT_EQ(p.tagRetorno, c.tag);
    }
}

TEST(EstadoLocaisTest, TheBackButtonClosesOnlyForTheShopOpeners)
{
    EXPECT_TRUE(Locais::VoltaFecha(Locais::TEstadoLocais(QStringLiteral("FrmItens"))));
    EXPECT_TRUE(Locais::VoltaFecha(Locais::TEstadoLocais(QStringLiteral("Venda"))));
    // FrmPersona consults just as the shop openers do, yet going back does not close the form for
    // it. The decision therefore rests on the opener and not on the mode.
    EXPECT_FALSE(Locais::VoltaFecha(Locais::TEstadoLocais(QStringLiteral("FrmPersona"))));
    EXPECT_FALSE(Locais::VoltaFecha(Locais::TEstadoLocais(QStringLiteral("FrmINI"))));
}

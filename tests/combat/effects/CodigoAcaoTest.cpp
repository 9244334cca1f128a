// Action ids by range, and the ids the action list gives activatable entries.
#include "CodigoAcao.h"

#include <gtest/gtest.h>

using Acoes::TTipoAcao;

// The ids are tested on both sides of each border. A list position is the id less the start of its
// range, so 859 is 429 (859 - 430), 860 starts again at 0 and 5000 is 4000. A spell counts from
// 5000, so 7999 is 2999. Position -1 and spell 0 mean that the id has none.
TEST(CodigoAcao, DecodesEachRangeAtItsEdges)
{
    const struct {
        int id;
        TTipoAcao tipo;
        int posicao, magia;
    } casos[] = {
        {-4, TTipoAcao::Nenhuma, -1, 0},   {0, TTipoAcao::Nenhuma, -1, 0},    {1, TTipoAcao::Regra, -1, 0},
        {50, TTipoAcao::Bonus, -1, 0},     {430, TTipoAcao::Regra, -1, 0},    {431, TTipoAcao::Lista, 1, 0},
        {859, TTipoAcao::Lista, 429, 0},   {860, TTipoAcao::Lista, 0, 0},     {999, TTipoAcao::Lista, 139, 0},
        {1000, TTipoAcao::Lista, 0, 0},    {5000, TTipoAcao::Lista, 4000, 0}, {5001, TTipoAcao::Magia, -1, 1},
        {7999, TTipoAcao::Magia, -1, 2999}, {8000, TTipoAcao::Lista, 0, 0},   {11999, TTipoAcao::Lista, 3999, 0},
        {12000, TTipoAcao::Lista, 0, 0},   {13000, TTipoAcao::Lista, 0, 0},   {13042, TTipoAcao::Lista, 42, 0},
    };
    for (const auto &c : casos) {
        const auto d = Acoes::Decodifica(c.id);
        EXPECT_EQ(d.tipo, c.tipo) << c.id;
        EXPECT_EQ(d.posicao, c.posicao) << c.id;
        EXPECT_EQ(d.magia, c.magia) << c.id;
    }
}

// IdDaLista adds the offset of the origin's prefix and Decodifica must take the same one off.
// "TALX_1" shows that the whole prefix has to match: it gets the fallback 13000, not the 1000 of
// "TAL".
TEST(CodigoAcao, ListIdsComeBackToTheirPosition)
{
    const struct {
        const char *origem;
        int deslocamento;
    } casos[] = {{"TAL_78", 1000}, {"ITM_5", 8000}, {"HAB_2", 430}, {"MAT_1", 860},  {"CAR_3", 12000},
                 {"DEF_9", 12000}, {"MAG_1", 13000}, {"TALX_1", 13000}, {"", 13000}};
    for (const auto &c : casos) {
        EXPECT_EQ(Acoes::DeslocamentoOrigem(c.origem), c.deslocamento) << c.origem;
        // Position 0 of item abilities is id 430, a rules action: the list starts them at 1.
        const int posicao = c.deslocamento == 430 ? 7 : 0;
        // For "HAB_2" this is 430 + 7 = 437, which decodes back to 7.
        const auto d = Acoes::Decodifica(Acoes::IdDaLista(posicao, c.origem));
        EXPECT_EQ(d.tipo, TTipoAcao::Lista) << c.origem;
        EXPECT_EQ(d.posicao, posicao) << c.origem;
    }
}

TEST(CodigoAcao, ReadsOnlyWholeNumbers)
{
    const struct {
        const char *texto;
        int valor;
        bool ok;
    } casos[] = {{"145", 145, true}, {" 12 ", 12, true}, {"-3", -3, true}, {"", 0, false},
                 {"12a", 0, false},  {"1 or 1=1", 0, false}, {"1.5", 0, false}};
    for (const auto &c : casos) {
        // Starts as true, so that a false afterwards can only have been written by LeId. The value
        // alone would not tell, since refused text also gives 0.
        bool ok = true;
        EXPECT_EQ(Acoes::LeId(c.texto, &ok), c.valor) << c.texto;
        EXPECT_EQ(ok, c.ok) << c.texto;
    }
}

// Which templates fit a creature: the refusal table row by row, the type list, the rules
// stretched, and the second list after a first template.
#include "ModelosAplicaveis.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Regras;

namespace {

// A creature every row lets through: a lawful neutral medium giant of level 6 with an
// arcane class and middling scores.
TCondicoesModelo CriaturaLivreModelos()
{
    // The table's rows start from this creature, so a changed answer comes from the field they
    // alter. Level 6 matters: at 5 template 63 is refused.
    TCondicoesModelo c;
    c.idTipo = QStringLiteral("1");
    c.tipo = QStringLiteral("Gigante");
    c.inteligencia = 10;
    c.carisma = 10;
    c.sabedoria = 10;
    c.tamanho = 4;
    c.tendencia1 = QStringLiteral("Leal");
    c.tendencia2 = QStringLiteral("Neutro");
    c.classeArcana = true;
    c.nivel = 6;
    return c;
}

bool AceitaModelo(const TCondicoesModelo &c, int id)
{
    // The row lists type 1, the creature's own, so the type list never causes a refusal here and
    // the result depends on the id's conditions alone.
    return ModeloAplicavel(c, {QString::number(id), QStringLiteral("M") + QString::number(id), QStringLiteral("1,2")});
}

TEST(ModelosAplicaveis, TheRefusalTableRowByRow)
{
    using Muda = std::function<void(TCondicoesModelo &)>;
    // Each case edits the free creature, then names templates that must be refused and others that
    // must still be accepted. An id in neither list is not checked for that case. Neighbouring
    // cases mark borders: an undead with Wisdom 9 is refused 43, and with Wisdom 10 it is
    // accepted.
    struct Caso {
        const char *nome;
        Muda muda;
        QList<int> recusados, aceitos;
    } casos[] = {
        {"nothing", [](TCondicoesModelo &) {}, {44, 122, 43, 49, 103}, {1, 2, 27, 28, 50, 4, 48, 64, 119, 63, 3}},
        {"Int -", [](TCondicoesModelo &c) { c.inteligencia = 0; }, {27, 28, 50, 57, 58, 59, 60}, {122}},
        {"Int 4", [](TCondicoesModelo &c) { c.inteligencia = 4; }, {122}, {57}},
        {"Cha 5", [](TCondicoesModelo &c) { c.carisma = 5; }, {4, 72, 81, 82, 83, 84, 85, 106}, {73}},
        {"Wis 9", [](TCondicoesModelo &c) { c.sabedoria = 9; c.tipo = QStringLiteral("Morto-Vivo"); }, {43}, {}},
        {"undead Wis 10", [](TCondicoesModelo &c) { c.tipo = QStringLiteral("Morto-Vivo"); }, {3, 27, 38, 40}, {43, 39}},
        {"incorporeal undead",
         [](TCondicoesModelo &c) {
             // The subtype matters on top of the type: 43 takes an undead of Wisdom 10, but not an
             // incorporeal one.
             c.tipo = QStringLiteral("Morto-Vivo");
             c.subtipo = QStringLiteral("Incorpóreo");
         },
         {3, 4, 27, 30, 38, 40, 43, 64, 66, 68},
         {39, 41}},
        {"psionic", [](TCondicoesModelo &c) { c.subtipo = QStringLiteral("Psiônico"); }, {124}, {}},
        {"chaotic", [](TCondicoesModelo &c) { c.tendencia1 = QStringLiteral("Caótico"); }, {48}, {49}},
        {"neutral", [](TCondicoesModelo &c) { c.tendencia1 = QStringLiteral("Neutro"); }, {48, 49}, {}},
        {"good", [](TCondicoesModelo &c) { c.tendencia2 = QStringLiteral("Bom"); }, {1, 27}, {2, 28}},
        {"evil", [](TCondicoesModelo &c) { c.tendencia2 = QStringLiteral("Mau"); }, {2, 28}, {1, 27}},
        {"tiny", [](TCondicoesModelo &c) { c.tamanho = 2; }, {64, 65, 66, 67, 68}, {}},
        {"huge", [](TCondicoesModelo &c) { c.tamanho = 6; }, {64, 68}, {}},
        {"no size", [](TCondicoesModelo &c) { c.tamanho = -1; }, {64}, {}},
        {"small", [](TCondicoesModelo &c) { c.tamanho = 3; }, {}, {64}},
        {"no arcane class", [](TCondicoesModelo &c) { c.classeArcana = false; }, {119, 120}, {}},
        {"level 5", [](TCondicoesModelo &c) { c.nivel = 5; }, {63}, {}},
        {"zombie first", [](TCondicoesModelo &c) { c.nomeModelo1 = QStringLiteral("Zumbi"); }, {}, {103}},
        {"skeleton first", [](TCondicoesModelo &c) { c.nomeModelo1 = QStringLiteral("Esqueleto Gigante"); }, {}, {103}},
        {"second after a lich",
         [](TCondicoesModelo &c) {
             // Template 44 needs both the second list and this first template; the plain creature
             // and the one that follows a vampire are refused it.
             c.segundaLista = true;
             c.nomeModelo1 = QStringLiteral("Lich");
         },
         {},
         {44}},
        {"second after another",
         [](TCondicoesModelo &c) {
             c.segundaLista = true;
             c.nomeModelo1 = QStringLiteral("Vampiro");
         },
         {44},
         {}},
        {"second after an undead template",
         [](TCondicoesModelo &c) {
             // The creature's own type is still giant here. In the second list the first
             // template's type counts instead, so 3, 27 and 40 are refused as they are for a born
             // undead, and 43 opens.
             c.segundaLista = true;
             c.tipoModelo1 = QStringLiteral("Morto-Vivo");
         },
         {3, 27, 40},
         {43}},
        {"an undead template in the first list only counts in the second",
         [](TCondicoesModelo &c) { c.tipoModelo1 = QStringLiteral("Morto-Vivo"); }, {43}, {3}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nome);
        // A fresh copy for each case keeps one case's changes out of the next.
        TCondicoesModelo c = CriaturaLivreModelos();
        caso.muda(c);
        for (int id : caso.recusados)
            EXPECT_FALSE(AceitaModelo(c, id)) << id;
        for (int id : caso.aceitos)
            EXPECT_TRUE(AceitaModelo(c, id)) << id;
    }
}

TEST(ModelosAplicaveis, TypesStretchingAndTheSecondList)
{
    // The spaces in " 1 , 2 " check that type ids are trimmed before they are compared.
    const QVector<TModeloCatalogo> catalogo{{"44", "Arquilich", "1"}, {"9", "Zumbi", " 1 , 2 "}, {"5", "Celestial", "2"},
                                            {"48", "Axiomático", "1"}};
    TCondicoesModelo c = CriaturaLivreModelos();
    // Arquilich (44) is refused by its own condition and Celestial lists only type 2. The list
    // opens with a blank entry, which stays even when nothing fits.
    EXPECT_EQ(ModelosAplicaveis(c, catalogo), (QStringList{"", "Zumbi", "Axiomático"}));
    c.idTipo = QStringLiteral("7");   // a type no template lists
    EXPECT_EQ(ModelosAplicaveis(c, catalogo), (QStringList{""}));
    // A creature without a type matches no template's list.
    c.idTipo.clear();
    EXPECT_EQ(ModelosAplicaveis(c, catalogo), (QStringList{""}));
    // Stretching the rules lifts both the type list and the refusals: Arquilich and Celestial come
    // back although the type is still empty, and the catalogue's order is kept.
    c.extrapolar = true;
    EXPECT_EQ(ModelosAplicaveis(c, catalogo), (QStringList{"", "Arquilich", "Zumbi", "Celestial", "Axiomático"}));

    // Starting afresh also drops extrapolar, so types and refusals count again.
    c = CriaturaLivreModelos();
    c.segundaLista = true;
    c.nomeModelo1 = QStringLiteral("Zumbi");
    // The first template is not offered again.
    EXPECT_EQ(ModelosAplicaveis(c, catalogo), (QStringList{"", "Axiomático"}));
}

}

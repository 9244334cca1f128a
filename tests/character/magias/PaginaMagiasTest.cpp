// The spells page's decisions without widgets: whose spells, the source combo per context,
// the tracker's score fields.
#include "PaginaMagias.h"

#include "Numeros.h"

#include <gtest/gtest.h>

namespace {

using Magias::TContexto;

// Builds a nine-column class row with just the three columns the source combo is tested on: id in
// 0, nc in 3 and name in 5. The rest stay empty.
QStringList classeFontes(const QString &id, const QString &nc, const QString &nome)
{
    QStringList l(9);
    l[0] = id;
    l[3] = nc;
    l[5] = nome;
    return l;
}

TEST(PaginaMagias, ContextFromTheCallingForms)
{
    // When several forms are listed, FrmINI wins over FrmFichas, while FrmVTT beside FrmFichas
    // changes nothing. Names must match whole, so "FrmFichasX" gives no context.
    const struct {
        const char *chamadores;
        TContexto c;
    } casos[] = {{"FrmFichas", TContexto::Ficha},          {"FrmFichas,FrmVTT", TContexto::Ficha},
                 {"FrmFormas", TContexto::Forma},          {"FrmAliados", TContexto::Aliados},
                 {"FrmINI", TContexto::Rastreador},        {"FrmFichas,FrmINI", TContexto::Rastreador},
                 {"FrmLocais", TContexto::Loja},           {"", TContexto::Nenhum},
                 {"FrmFichasX", TContexto::Nenhum}};
    for (const auto &c : casos)
        EXPECT_EQ(Magias::Contexto(c.chamadores), c.c) << c.chamadores;
}

TEST(PaginaMagias, SourceComboByContextAndState)
{
    const auto nome = [](qint64 id) { return id == 3 ? QString("Bem") : id == 7 ? QString("Sol") : QString(); };
    Magias::TEstadoFontes vazio;
    // Row 0 of the class table is a blank row in these states, so a sheet without classes still
    // has one row and must offer just the three fixed lists.
    vazio.classes = {QStringList(9)};
    const QStringList tres = {"Conhecidas", "Preparadas", "Favoritas"};
    for (TContexto c : {TContexto::Ficha, TContexto::Forma, TContexto::Aliados, TContexto::Rastreador, TContexto::Loja})
        EXPECT_EQ(Magias::Fontes(c, vazio, nome), tres);

    Magias::TEstadoFontes e;
    // A class becomes a source only with a number above zero in column 3. The rows with "", "0"
    // and "x" drop out, which leaves Clérigo and Feiticeiro in row order.
    e.classes = {QStringList(9), classeFontes("3", "5", "Clérigo"), classeFontes("1", "", "Bárbaro"),
                 classeFontes("7", "0", "Paladino"), classeFontes("8", "x", "Mago"), classeFontes("5", "2", "Feiticeiro")};
    // The trailing comma leaves an empty element, which must not add a nameless domain after Bem.
    e.dominios = "3,";
    e.talentos = "12,2735";
    e.similares = true;
    EXPECT_EQ(Magias::Fontes(TContexto::Ficha, e, nome),
              (tres + QStringList{"Clérigo", "Feiticeiro", "Bem", "Corrompida", "Habilidades Similares à Magia"}));
    // Domains only in the sheet and the shape contexts.
    EXPECT_EQ(Magias::Fontes(TContexto::Rastreador, e, nome),
              (tres + QStringList{"Clérigo", "Feiticeiro", "Corrompida", "Habilidades Similares à Magia"}));
    // The shop context ignores classes, feats and the similar-abilities flag, although all are set
    // here.
    EXPECT_EQ(Magias::Fontes(TContexto::Loja, e, nome), tres);

    // None of these texts holds a usable domain id, so no domain may be offered.
    for (const char *sem : {"", ",", "x,y", "0"}) {
        e.dominios = sem;
        EXPECT_FALSE(Magias::Fontes(TContexto::Forma, e, nome).contains("Bem")) << sem;
    }
    EXPECT_EQ(Magias::IdsDominios("3,7"), (QList<qint64>{3, 7}));
    // Feat 2735 brought in "Corrompida" above. Here its digits occur only inside 27350, so feats
    // have to be compared as whole ids.
    e.talentos = "27350,735";
    EXPECT_FALSE(Magias::Fontes(TContexto::Ficha, e, nome).contains("Corrompida"));
    EXPECT_EQ(Magias::FontesTodas({"Clérigo", "Mago"}), (tres + QStringList{"Clérigo", "Mago"}));
}

TEST(PaginaMagias, ScoreFieldsAndModifiers)
{
    // A score that cannot be read, blank included, counts as 18 and so gives a modifier of +4. A
    // leading space does no harm to a readable one.
    EXPECT_EQ(Magias::Atributo("x"), 18);
    EXPECT_EQ(Magias::Atributo(""), 18);
    EXPECT_EQ(Magias::Atributo(" 9"), 9);
    // The modifier is half of the score minus 10, rounded down: 9 gives -1, not 0.
    EXPECT_EQ(Uteis::AbilityModifier(Magias::Atributo("9")), -1);
    EXPECT_EQ(Uteis::AbilityModifier(Magias::Atributo("x")), 4);
}

}

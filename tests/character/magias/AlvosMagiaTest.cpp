// The target grid's rows by side, the owner texts and row keys, and the marks kept by
// exact name.
#include "AlvosMagia.h"
#include "Alvos.h"

#include <gtest/gtest.h>

namespace alvos_magia_teste {
namespace {

// Builds one combat row. The list is created at full column count, so the indexed writes are valid
// and columns not set here stay empty.
QStringList alvoMagia(const char *nome, const char *tipo, const char *dono, const char *pos, const char *ali)
{
    QStringList l(ColAlvo::Colunas);
    l[ColAlvo::NOME] = QString::fromUtf8(nome);
    l[ColAlvo::TIPO] = tipo;
    l[ColAlvo::ID_PER] = dono;
    l[ColAlvo::POS] = pos;
    l[ColAlvo::ALI] = ali;
    return l;
}

// Flattens each row to mark/name/type/owner/position for comparison. An unmarked row therefore
// starts with a slash, and the slash inside "Outros/Objetos" belongs to the name, not to a field
// break.
QStringList resumoAlvos(const QList<Magias::TLinhaAlvoMagia> &l)
{
    QStringList r;
    for (const auto &x : l)
        r << QStringList{x.marca, x.nome, x.tipo, x.dono, x.pos}.join('/');
    return r;
}

TEST(AlvosMagia, RowsBySideWithOwnerAndRowKey)
{
    const QList<Magias::TPersonagemAlvo> pcs = {{"7", "PDJ", "Aria"}, {"8", "PDJ", "Bran"}};
    const QVector<QStringList> lista = {alvoMagia("Aria", "PDJ", "7", "3", "A"), alvoMagia("Orc", "MON", "0", "5", "I"),
                                        alvoMagia("Orc Chefe", "MON", "0", "6", "I"),
                                        alvoMagia("Lobo", "ALI", "8", "9", "A")};
    // With an empty list, Aliados falls back to the campaign's characters and Inimigos to nothing
    // but the objects row, which closes every expected result.
    const struct {
        Magias::TLadoAlvos lado;
        QVector<QStringList> alvos;
        QStringList selecionados;
        QStringList linhas;
    } casos[] = {
        {Magias::TLadoAlvos::Inimigos, {}, {}, {"/Outros/Objetos/PDM//"}},
        {Magias::TLadoAlvos::Aliados, {}, {}, {"/Aria/PDJ/7/", "/Bran/PDJ/8/", "/Outros/Objetos/PDM//"}},
        {Magias::TLadoAlvos::Aliados, lista, {}, {"/Aria/PDJ/7/3", "/Lobo/ALI/8/9", "/Outros/Objetos/PDM//"}},
        // A fighting player character once, with the campaign's id; a creature's owner "0".
        {Magias::TLadoAlvos::Todos,
         lista,
         {},
         {"/Aria/PDJ/7/3", "/Bran/PDJ/8/", "/Orc/MON/0/5", "/Orc Chefe/MON/0/6", "/Lobo/ALI/8/9", "/Outros/Objetos/PDM//"}},
        // Marked again by exact name: "Orc Chefe" does not mark "Orc".
        {Magias::TLadoAlvos::Inimigos,
         lista,
         {"Orc Chefe", "Outros/Objetos"},
         {"/Orc/MON/0/5", "»/Orc Chefe/MON/0/6", "»/Outros/Objetos/PDM//"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(resumoAlvos(Magias::MontaAlvos(c.lado, pcs, c.alvos, c.selecionados)), c.linhas);
}

TEST(AlvosMagia, WarBandUnitsFromTheName)
{
    // The unit count is the text before the tilde; a name without one gives an empty string, not
    // zero.
    EXPECT_EQ(Magias::UnidadesBando("12~Orcs"), "12");
    EXPECT_EQ(Magias::UnidadesBando("Orcs"), "");
}

}
}

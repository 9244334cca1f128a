// The bestiary's lists without a window: prepared creatures and troops read from the
// combat document, what a row opens, and what each opener may see.
#include "ListasBestiario.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace Bestiario;

namespace {

// Turns a flat map keyed "section/key" into the two callbacks the lists read through. Both lambdas
// hold their own copy of the map, so a temporary may be passed in. A key that is absent reads as
// an empty string, the same as one stored empty.
TDocumentoPreparadas documento(const QHash<QString, QString> &chaves)
{
    TDocumentoPreparadas d;
    d.ler = [chaves](const QString &s, const QString &k) { return chaves.value(s + QLatin1Char('/') + k); };
    d.chaves = [chaves](const QString &s) {
        QStringList r;
        // QHash iterates in no fixed order, so the row order expected below cannot come from here.
        // The slash in the prefix keeps section "Tropa_1" from also matching "Tropa_10/...".
        for (auto it = chaves.begin(); it != chaves.end(); ++it)
            if (it.key().startsWith(s + QLatin1Char('/')))
                r << it.key().mid(s.size() + 1);
        return r;
    };
    return d;
}

}

TEST(ListasBestiario, PreparedCreaturesAndTroops)
{
    const QHash<QString, QString> ini{
        {"Criaturas/Criaturas", "3"},
        {"Criaturas/MON_0", "<ID>7</ID><CRIA>Lobo</CRIA><TIT>Lobo (Médio)</TIT>"},
        {"Criaturas/MON_1", "<ID>1</ID><CRIA>Ogro Zumbi</CRIA><TIT>Ogro Zumbi (Grande)</TIT>"},
        {"Criaturas/MON_2", "  "},  // deleted: a gap
        {"Criaturas/MON_3", "<ID>4</ID><CRIA>Gosma</CRIA><TIT>Gosma (Médio)</TIT>"},
        {"Criaturas/MON_9", "<ID>5</ID><CRIA>Fora</CRIA>"},  // past the counter
        {"Criaturas/MON_02", "<ID>6</ID><CRIA>Zero</CRIA>"},  // not a key the store writes
        {"Tropas/Tropas", "1,x,2"},
        {"Tropa_1/Monstro", "<ID>1</ID><CRIA>Ogro</CRIA>"},
        {"Tropa_1/Tropa", "<NOME>Bando da Serra</NOME>"},
        {"Tropa_0/Tropa", "<NOME>Sem criatura</NOME>"},
        {"Tropa_2/Tropa", "<NOME>Também sem</NOME>"},
    };
    // The third column is the number in the MON_ key, not the row's position: Gosma stays "3"
    // although the blank MON_2 is skipped. The counter 3 is itself included. Of the troop list
    // "1,x,2" just Tropa_1 gives a row, since "x" is no number and Tropa_2 has no Monstro entry.
    const QList<TLinhaLista> esperado{
        {"7", "Lobo Lobo (Médio)", "0", "Lobo", "Criatura"},
        {"1", "Ogro Zumbi Ogro Zumbi (Grande)", "1", "Ogro Zumbi", "Criatura"},
        {"4", "Gosma Gosma (Médio)", "3", "Gosma", "Criatura"},
        {"1", "Bando da Serra", "Tropa_1", "Ogro", "Tropa"},
    };
    EXPECT_EQ(ListaPreparadas(documento(ini)), esperado);
    // No counter: nothing is prepared; a forged huge counter lists only the keys there are.
    EXPECT_TRUE(ListaPreparadas(documento({{"Criaturas/MON_1", "<ID>1</ID>"}})).isEmpty());
    // The counter exceeds a 32-bit int, while MON_5 is the one creature key present.
    EXPECT_EQ(ListaPreparadas(documento({{"Criaturas/Criaturas", "999999999999"}, {"Criaturas/MON_5", "<ID>2</ID>"}})).size(), 1);
}

// The opener and the id are worked out separately: "-3" with kind PDM still yields Personagem but
// no id, so the opener alone does not show that a row can be opened. An empty kind opens the pane,
// as "Criatura" does.
TEST(ListasBestiario, WhatARowOpens)
{
    struct {
        TLinhaLista linha;
        TAbertura abertura;
        std::optional<qint64> id;
    } casos[] = {
        {{"12", "Aldo", "", "PDM", "PDM"}, TAbertura::Personagem, 12},
        {{"1", "Bando", "Tropa_1", "Ogro", "Tropa"}, TAbertura::Tropa, 1},
        {{"4", "Gosma Gosma (Médio)", "3", "Gosma", "Criatura"}, TAbertura::Painel, 4},
        {{"10001", "Ogro da Serra", "", "Ogro da Serra", ""}, TAbertura::Painel, 10001},
        // The id column is parsed before anything opens.
        {{"4 or 1=1", "X", "", "X", ""}, TAbertura::Painel, std::nullopt},
        {{"0", "X", "", "X", ""}, TAbertura::Painel, std::nullopt},
        {{"-3", "X", "", "PDM", "PDM"}, TAbertura::Personagem, std::nullopt},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(AberturaDaLinha(c.linha), c.abertura) << c.linha.id.toStdString();
        EXPECT_EQ(IdDaLinha(c.linha), c.id) << c.linha.id.toStdString();
    }
}

// All six flags move together and need both conditions: the master, and a call from FrmINI or
// FrmCampanha. The master coming from FrmDescricao gets none.
TEST(ListasBestiario, TheCampaignsListsAndWritesAreTheMasters)
{
    struct {
        const char *chamador;
        bool mestre;
        bool tudo;
    } casos[] = {
        {"FrmINI", true, true},
        {"FrmCampanha", true, true},
        {"FrmDescricao", true, false},
        {"FrmINI", false, false},
        {"FrmCampanha", false, false},
    };
    for (const auto &c : casos) {
        const TVisibilidade v = Visibilidade(QString::fromLatin1(c.chamador), c.mestre);
        // A flag added to TVisibilidade is checked only once it is listed here.
        for (bool b : {v.listas, v.criar, v.salvar, v.relatorio, v.ferramentas, v.imagens})
            EXPECT_EQ(b, c.tudo) << c.chamador << " " << c.mestre;
    }
}

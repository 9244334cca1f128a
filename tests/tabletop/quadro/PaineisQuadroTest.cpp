// The picture actions' and the master's panels' decisions without a window: the
// illustration chain, the balloon's side, the group list and its marks by kind, the
// free-token rows, the clone source and its size item.
#include "LinhaToken.h"
#include "PaineisQuadro.h"
#include "TokensVTT.h"

#include <gtest/gtest.h>

namespace {

// One piece of a test table. The name is read as UTF-8 and the other three as Latin-1, so accents
// belong in the name alone.
struct TSlotPainel {
    const char *nome, *ali, *tpini, *grid;
};

// Creates the pieces in list order, so a piece's place in the list is the slot that the tests
// expect: the second one is slot 1.
TTokensVTT PaineisQuadroTokens(const QList<TSlotPainel> &pecas)
{
    // The callback answers 1 to whatever the table asks, so no server is needed.
    TTokensVTT tk([](qint64, const QString &, const QStringList &) { return qint64(1); });
    for (const TSlotPainel &s : pecas) {
        TNovoToken n;
        n.Nome = QString::fromUtf8(s.nome);
        n.ALI = QString::fromLatin1(s.ali);
        n.TPINI = QString::fromLatin1(s.tpini);
        const int t = tk.CriaToken(n);
        tk.SetCampo(t, ColToken::GRID, QString::fromLatin1(s.grid));
        // The label is one above the slot, "2" for slot 1, so a row that mixed up the two would
        // fail the comparison.
        tk.SetCampo(t, ColToken::ABREVIADO, QString::number(t + 1));
    }
    return tk;
}

// A token row with just the cells the illustration choice is tested on; the rest stay empty.
QStringList LinhaPainel(const char *ali, const char *tpini, const char *mon, const char *mod, const char *url = "")
{
    QStringList l;
    // Every column must exist before the assignments below, because indexing a QStringList past
    // its end is invalid.
    for (int i = 0; i < ColToken::Total; ++i)
        l << QString();
    l[ColToken::ALI] = QString::fromLatin1(ali);
    l[ColToken::TPINI] = QString::fromLatin1(tpini);
    l[ColToken::ID_MON] = QString::fromLatin1(mon);
    l[ColToken::ID_MOD] = QString::fromLatin1(mod);
    l[ColToken::URL] = QString::fromLatin1(url);
    return l;
}

}

TEST(PaineisQuadroTest, TheIllustrationComesFromTheNearestSourceThatHasOne)
{
    // What the campaign and the catalogue hold: creature 40 with template 7 and class 3.
    QStringList pedidos;
    // Which sources hold a picture, in the order of the flags in each case's braces.
    struct TAcervo {
        bool personagem, classe, modelo, plano, geral;
    };
    // The sources copy the flags because they are called after this lambda has returned. The
    // request log is held by reference, so the test can read it afterwards.
    const auto fontes = [&pedidos](const TAcervo &a) {
        PaineisQuadro::TFontesIlustracao f;
        // The rows carry 12 only inside the key, as in "PDJ_12", so this picture appears only if
        // the id is taken from there.
        f.personagem = [a](qint64 id) { return a.personagem && id == 12 ? QStringLiteral("per.png") : QString(); };
        f.campanha = [a, &pedidos](qint64 mon, std::optional<qint64> mod, std::optional<qint64> cla) {
            // Logs each request as creature/template/class with "-" for an absent part, such as
            // "40/7/-".
            pedidos << QStringLiteral("%1/%2/%3").arg(mon).arg(mod ? QString::number(*mod) : "-").arg(cla ? QString::number(*cla) : "-");
            // The class is tested before the template because a request with a class carries the
            // template too; the other order would answer modelo.png to 40/7/3.
            if (cla)
                return a.classe ? QStringLiteral("classe.png") : QString();
            if (mod)
                return a.modelo ? QStringLiteral("modelo.png") : QString();
            // The blanks are deliberate: the expected result is "plano.png", so the name must come
            // back trimmed.
            return a.plano ? QStringLiteral(" plano.png ") : QString();
        };
        f.geral = [a](qint64 mon) { return a.geral && mon == 40 ? QStringLiteral("geral.png") : QString(); };
        // Set for creatures too. The third case holds a class picture yet expects modelo.png, so a
        // creature's row must not use the class.
        f.classe = 3;
        return f;
    };
    struct Caso {
        const char *nome;
        QStringList linha;
        TAcervo acervo;
        const char *esperado;
    } casos[] = {
        {"a free token: its own picture", LinhaPainel("CRI", "Avulso_4", "0", "0", "https://x/lobo.png"), {true, true, true, true, true}, "https://x/lobo.png"},
        {"no creature and not free: none", LinhaPainel("CRI", "CRI_0_1", "0", "0", "https://x/lobo.png"), {true, true, true, true, true}, ""},
        {"the template's campaign picture", LinhaPainel("CRI", "CRI_40_1", "40", "7"), {false, true, true, true, true}, "modelo.png"},
        {"then the plain creature's", LinhaPainel("CRI", "CRI_40_1", "40", "7"), {false, true, false, true, true}, "plano.png"},
        {"then only the general one", LinhaPainel("CRI", "CRI_40_1", "40", "7"), {false, true, false, false, true}, "geral.png"},
        {"a character's own illustration", LinhaPainel("PDJ", "PDJ_12", "40", "7"), {true, true, true, true, true}, "per.png"},
        {"a character with a class picture", LinhaPainel("PDJ", "PDJ_12", "40", "7"), {false, true, true, true, true}, "classe.png"},
        {"a character with none at all", LinhaPainel("PDJ", "PDJ_12", "40", "7"), {false, false, false, false, false}, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(PaineisQuadro::Ilustracao(c.linha, fontes(c.acervo)).toStdString(), c.esperado) << c.nome;
    // The character's chain asks with the class, then without, then without the template.
    pedidos.clear();
    // With every source empty the chain cannot stop early, so the log shows all its steps. The key
    // is PDM here, which must follow the same chain as PDJ.
    PaineisQuadro::Ilustracao(LinhaPainel("PDM", "PDM_12", "40", "7"), fontes({false, false, false, false, false}));
    EXPECT_EQ(pedidos, (QStringList{"40/7/3", "40/7/-", "40/-/-"}));
}

TEST(PaineisQuadroTest, TheBalloonGoesLeftOnlyBeyondTheBoardWidthLess300)
{
    // The limit is 1000 - 300 = 700 and the comparison is strict: 700 stays right, 701 goes left.
    EXPECT_FALSE(PaineisQuadro::BalaoEsquerdo(700, 1000));
    EXPECT_TRUE(PaineisQuadro::BalaoEsquerdo(701, 1000));
    EXPECT_FALSE(PaineisQuadro::BalaoEsquerdo(0, 1000));
}

TEST(PaineisQuadroTest, TheGroupListPutsPlayersFirstWithTheTrackersNamesAndMarksByKey)
{
    const TTokensVTT tk = PaineisQuadroTokens({{"Orc", "CRI", "CRI_40_1", "3"},
                                               {"Aria", "PDJ", "PDJ_12", "-1"},
                                               {"4p494d0", "CRI", "4p494d0_9", ""},
                                               {"Lobo", "ALI", "Inv_40_12_1", "x"},
                                               {"Cão", "ALI", "Cmp_40_12_2", "5"}});
    // The tracker names row 3 alone, so the Orc becomes "Orc 1". The others, with -1, "x" or an
    // unnamed row 5, get an empty answer and keep their own names.
    const auto linhas = PaineisQuadro::LinhasGrupo(tk, [](qint64 g) { return g == 3 ? QStringLiteral("Orc 1") : QString(); });
    // The Orc was created first but comes last, after the player and the allies; the two allies
    // keep their creation order.
    const QVector<PaineisQuadro::TLinhaGrupo> esperado = {{"PDJ_12", "Aria"},
                                                          {"Inv_40_12_1", "Lobo"},
                                                          {"Cmp_40_12_2", "Cão"},
                                                          {"CRI_40_1", "Orc 1"}};
    EXPECT_EQ(linhas, esperado);
    // An ally whose key lacks "ALI" counts with the others by kind.
    const QStringList chaves = {"PDJ_12", "ALI_3", "Inv_40_12_1", "CRI_40_1"};
    // One mark per key, in the keys' order. Kind 0 marks players and "ALI" keys, 1 the remaining
    // keys, 2 all of them and 3 none.
    EXPECT_EQ(PaineisQuadro::MarcasPorTipo(chaves, 0), (QVector<bool>{true, true, false, false}));
    EXPECT_EQ(PaineisQuadro::MarcasPorTipo(chaves, 1), (QVector<bool>{false, false, true, true}));
    EXPECT_EQ(PaineisQuadro::MarcasPorTipo(chaves, 2), (QVector<bool>{true, true, true, true}));
    EXPECT_EQ(PaineisQuadro::MarcasPorTipo(chaves, 3), (QVector<bool>{false, false, false, false}));
}

TEST(PaineisQuadroTest, FreeTokensListTheirSlotsAndACloneFindsItsSourceAndSize)
{
    const TTokensVTT tk = PaineisQuadroTokens({{"Orc", "CRI", "CRI_40_1", "3"},
                                               {"Barril", "CRI", "Avulso_1", "-1"},
                                               {"4p494d0", "CRI", "4p494d0_9", "-1"},
                                               {"Orc", "CRI", "CRI_40_2", "4"},
                                               {"Mesa", "CRI", "Avulso_4", "-1"}});
    // A deleted token's tombstone is in neither list, nor is it a clone's source.
    EXPECT_EQ(PaineisQuadro::LinhasAvulsos(tk),
              (QVector<PaineisQuadro::TLinhaAvulso>{{"Barril", "2", 1}, {"Mesa", "5", 4}}));
    // Both Orcs are listed, so equal names are not merged, and the free tokens are left out.
    EXPECT_EQ(PaineisQuadro::NomesClonaveis(tk), (QStringList{"Orc", "Orc"}));
    EXPECT_EQ(PaineisQuadro::FonteClone(tk, QStringLiteral("4p494d0")), -1);
    // Slots 0 and 3 are both named Orc; the later one is the source.
    EXPECT_EQ(PaineisQuadro::FonteClone(tk, QStringLiteral("Orc")), 3);
    EXPECT_EQ(PaineisQuadro::FonteClone(tk, QStringLiteral("Elfo")), -1);
    EXPECT_EQ(PaineisQuadro::ItemTamanho(QStringLiteral("Médio")), 4);
    EXPECT_EQ(PaineisQuadro::ItemTamanho(QStringLiteral("Colossal+")), 9);
    // An unknown or empty size gives -1 and not 0, which would be a valid item index.
    EXPECT_EQ(PaineisQuadro::ItemTamanho(QStringLiteral("Gigante")), -1);
    EXPECT_EQ(PaineisQuadro::ItemTamanho(QString()), -1);
}

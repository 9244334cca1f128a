// The token array's own rules: a load keeps the server's order and its tombstones, a
// tombstone is never saved, and a player's copy writes only the three columns he may,
// only when they changed.
#include "LinhaToken.h"
#include "Sessao.h"
#include "TokensVTT.h"

#include <gtest/gtest.h>

namespace {

struct TokensVTTGravacao {
    qint64 id;
    QString campos;
    QStringList valores;
};

class TokensVTTTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao().vID_CMP = QStringLiteral("12");
        Sessao().vMestre = true;
    }
    void TearDown() override { Sessao().vMestre = false; }

    static QStringList linha(const char *nome, const char *tpini)
    {
        QStringList l(ColToken::Total);
        l[ColToken::NOME] = QString::fromUtf8(nome);
        l[ColToken::TPINI] = QString::fromUtf8(tpini);
        // Written with a decimal comma, so that the different form used in a save can be seen.
        l[ColToken::PX] = QStringLiteral("1,000");
        return l;
    }

    QList<TokensVTTGravacao> gravados;
    // An existing id is handed back as it is. A new row gets 501 or more, since the call is
    // recorded before the count is read.
    TTokensVTT tk{[this](qint64 id, const QString &campos, const QStringList &valores) -> qint64 {
        gravados << TokensVTTGravacao{id, campos, valores};
        return id > 0 ? id : 500 + gravados.size();
    }};
};

TEST_F(TokensVTTTest, ALoadKeepsIndexesAndTombstones)
{
    tk.Carrega(0, 10, linha("Aria", "PDJ_7"));
    tk.Carrega(1, 11, linha(TokenLinha::Lapide.toUtf8().constData(), "4p494d0_11"));
    tk.Carrega(2, 12, linha("Orc", "CRI_4"));
    ASSERT_EQ(tk.Tamanho(), 3);
    // The tombstone keeps its place at index 1, so the orc stays at 2; closing the gap would shift
    // the indexes away from the server's rows.
    EXPECT_EQ(tk.GetToken(QStringLiteral("CRI_4"), {}), 2);
    EXPECT_EQ(tk.IdServidor(2), 12);
    EXPECT_TRUE(TokenLinha::EhLapide(tk.Linha(1)));
    // A shorter reload cuts the array.
    tk.Carrega(0, 10, linha("Aria", "PDJ_7"));
    // Loading index 0 drops what was stored beyond it, so a row missing from the reload does not
    // linger.
    EXPECT_EQ(tk.Tamanho(), 1);
    tk.Lapide(0, TokenLinha::ChaveLapide(10));
    EXPECT_EQ(tk.GetToken(QStringLiteral("PDJ_7"), {}), -1) << "the key is free again";
    tk.RemoveUltimo();
    EXPECT_EQ(tk.Tamanho(), 0);
    // The array is already empty here, and the call has to return quietly.
    tk.RemoveUltimo();
}

TEST_F(TokensVTTTest, TheMastersSaveWritesEveryFieldInItsSavedForm)
{
    tk.Carrega(0, 10, linha("Orc, o Grande", "CRI_4"));
    tk.Carrega(1, 11, linha(TokenLinha::Lapide.toUtf8().constData(), "4p494d0_11"));
    ASSERT_TRUE(tk.GravaToken(0));
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_EQ(gravados[0].id, 10);
    // The campaign id comes first, so each column sits one place after its own number.
    EXPECT_EQ(gravados[0].valores.value(0), QStringLiteral("12"));
    EXPECT_EQ(gravados[0].valores.value(1 + ColToken::NOME), QStringLiteral("Orc, o Grande"));
    // 1,000 is saved with a point, and ESPACO, left empty by the helper, is saved as 1.5; the
    // comma in the name is text and stays.
    EXPECT_EQ(gravados[0].valores.value(1 + ColToken::PX), QStringLiteral("1.000"));
    EXPECT_EQ(gravados[0].valores.value(1 + ColToken::ESPACO), QStringLiteral("1.5"));
    EXPECT_FALSE(tk.GravaToken(1)) << "a tombstone is never saved";
    EXPECT_FALSE(tk.GravaToken(2));
    EXPECT_EQ(gravados.size(), 1);
}

TEST_F(TokensVTTTest, APlayerSavesOnlyWhatHeChangedOfThreeColumns)
{
    Sessao().vMestre = false;
    tk.Carrega(0, 10, linha("Aria", "PDJ_7"));
    tk.SetCampo(0, ColToken::PX, QStringLiteral("9,5"));
    tk.SetCampo(0, ColToken::VISIVEL, QStringLiteral("S"));
    // True although nothing is sent: PX and VISIVEL are outside the player's columns, so there is
    // nothing to save.
    EXPECT_TRUE(tk.GravaToken(0));
    EXPECT_TRUE(gravados.isEmpty()) << "a move stays on his board";
    tk.SetCampo(0, ColToken::STATUS, QStringLiteral("Caído, Cego"));
    tk.SetCampo(0, ColToken::PROPORCAO, QStringLiteral("80"));
    EXPECT_TRUE(tk.GravaToken(0));
    ASSERT_EQ(gravados.size(), 1);
    EXPECT_EQ(gravados[0].id, 10);
    // PX and VISIVEL still differ from the loaded row but stay out of the list, and no campaign id
    // goes ahead of the values.
    EXPECT_EQ(gravados[0].campos, QStringLiteral("STATUS,PROPORCAO"));
    EXPECT_EQ(gravados[0].valores, (QStringList{QStringLiteral("Caído, Cego"), QStringLiteral("80")}));
    // The saved values become the new point of comparison; otherwise the same two columns would be
    // sent again.
    EXPECT_TRUE(tk.GravaToken(0));
    EXPECT_EQ(gravados.size(), 1) << "nothing changed since";
    // A token he made himself has no row: a player inserts nothing.
    TNovoToken n;
    n.Nome = QStringLiteral("x");
    const int t = tk.CriaToken(n);
    tk.SetCampo(t, ColToken::STATUS, QStringLiteral("y"));
    EXPECT_FALSE(tk.GravaToken(t));
    EXPECT_EQ(gravados.size(), 1);
}

}

// Who may act on a token: the one check both dispatchers make.
#include "ControleToken.h"

#include <gtest/gtest.h>

namespace {

TEST(ControleToken, TheMasterAControllerTheKeysOwnerAndNobodyElse)
{
    // Character 12 is user 5's, 15 user 6's, 20 user 7's; user 8 holds a grant for 20.
    TDonosToken d;
    // A character without an owner gives an empty user id.
    d.Usuario = [](qint64 per) {
        return per == 12 ? QStringLiteral("5") : per == 15 ? QStringLiteral("6") : per == 20 ? QStringLiteral("7") : QString();
    };
    // A grant ties one user to one character, so user 8 gains nothing on other keys.
    d.Concessao = [](const QString &u, qint64 per) { return u == QLatin1String("8") && per == 20; };
    const auto quem = [](const char *u, bool mestre = false) { return TRemetente{QString::fromUtf8(u), mestre, true}; };
    const auto tok = [](const char *tpini, const char *controle) {
        return std::optional<TTokenControle>(TTokenControle{QString::fromUtf8(tpini), QString::fromUtf8(controle)});
    };
    // The control list holds character ids, not user ids: user 6 gets in through character 15. Ids
    // must match whole, so 112 does not admit user 5, who owns 12. Ownership counts only for PDJ_
    // keys, which is why ALI_20 does not help user 7. An unchecked sender is refused even when
    // marked as master.
    struct {
        const char *caso;
        TRemetente r;
        std::optional<TTokenControle> t;
        bool pode;
    } casos[] = {
        {"the master", quem("1", true), tok("CRI_3", ""), true},
        {"the master, no token", quem("1", true), std::nullopt, true},
        {"a controller, commas", quem("6"), tok("CRI_3", "12,15"), true},
        {"a controller, points of a saved row", quem("6"), tok("CRI_3", "12.15"), true},
        {"a controller with blanks", quem("5"), tok("CRI_3", " 12 , 15 "), true},
        {"the owner of the PDJ_ key", quem("7"), tok("PDJ_20", "N"), true},
        {"a grant for the key's character", quem("8"), tok("PDJ_20", ""), true},
        {"a stranger", quem("9"), tok("PDJ_20", "12.15"), false},
        {"no token", quem("5"), std::nullopt, false},
        {"a partial id", quem("5"), tok("CRI_3", "112"), false},
        {"another key form", quem("7"), tok("ALI_20", ""), false},
        {"an unchecked sender", TRemetente{QStringLiteral("1"), true, false}, tok("CRI_3", ""), false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ControlaToken(c.r, c.t, d), c.pode) << c.caso;
    EXPECT_TRUE(DonoDaChave(quem("7"), QStringLiteral("PDJ_20"), d));
    EXPECT_FALSE(DonoDaChave(quem("5"), QStringLiteral("PDJ_20"), d));
    // User 5 owns character 12, but the extra "_1" makes this another key form, so ownership does
    // not apply.
    EXPECT_FALSE(DonoDaChave(quem("5"), QStringLiteral("PDJ_12_1"), d));
    EXPECT_TRUE(DonoDaChave(quem("1", true), QStringLiteral("CRI_4"), d));
    // Commas and points both separate ids, blanks are trimmed and "N", being no number, is
    // skipped.
    EXPECT_EQ(IdsControle(QStringLiteral("12.15,N, 7")), (QList<qint64>{12, 15, 7}));
}

}

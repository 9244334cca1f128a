/*
 * Checks the three-way merge of INI documents, where base is the common starting text, mine is
 * this copy's version and theirs is the one changed elsewhere. A table of small texts fixes which
 * side wins and where added keys land. A timing test then checks that the work does not grow with
 * the square of the number of keys.
 */
#include "IniMerge.h"

#include "FakeDocs.h"

#include <QElapsedTimer>
#include <array>
#include <limits>

namespace {

IniDocument parseMerge(const QString &t)
{
    IniDocument d;
    d.setText(t);
    return d;
}

// Shows each line end as a bar so that a result fits on one line: "[A]|a=1||" is a heading, a key
// and the closing blank line. A bar inside a value looks the same, which is why 7=100| is followed
// by two more.
QString merge(const char *base, const char *mine, const char *theirs)
{
    return MergeIni(parseMerge(QString::fromUtf8(base)), parseMerge(QString::fromUtf8(mine)), parseMerge(QString::fromUtf8(theirs)))
        .text()
        .replace(QStringLiteral("\r\n"), QStringLiteral("|"));
}

}

TEST(MergeIni, Cases)
{
    // A key changed or deleted on one side only follows that side, and one changed on both follows
    // mine. In the second case a goes from 1 to 9 here and b from 2 to 7 there, giving a=9 and
    // b=7.
    const struct {
        const char *what, *base, *mine, *theirs, *out;
    } cases[] = {
        {"nothing changed there: mine as it is", "[A]\na=1\nb=2", "[A]\nb=3\nc=4\n[B]\nx=1", "[A]\na=1\nb=2",
         "[A]|b=3|c=4||[B]|x=1||"},
        {"both changed different keys", "[A]\na=1\nb=2", "[A]\na=9\nb=2", "[A]\na=1\nb=7",
         "[A]|a=9|b=7||"},
        {"same key: this copy wins", "[A]\na=1", "[A]\na=2", "[A]\na=3", "[A]|a=2||"},
        {"key added there keeps its place", "[A]\na=1\n--=x", "[A]\na=2\n--=x", "[A]\na=1\nUltima=hoje\n--=x",
         "[A]|a=2|Ultima=hoje|--=x||"},
        {"key deleted there and untouched here stays deleted", "[A]\na=1\nb=2", "[A]\na=1\nb=2", "[A]\na=1",
         "[A]|a=1||"},
        {"key deleted here stays deleted", "[A]\na=1\nb=2", "[A]\na=1", "[A]\na=1\nb=5", "[A]|a=1||"},
        {"separator moved last here stays last", "[C]\nNome=x\n--=d", "[C]\nNome=y\nNovo=1\n--=d",
         "[C]\nNome=x\n--=d\nUltima=z", "[C]|Nome=y|Novo=1|--=d|Ultima=z||"},
        {"section added there", "[A]\na=1", "[A]\na=2", "[A]\na=1\n[XPs]\n7=100|",
         "[A]|a=2||[XPs]|7=100|||"},
        {"section erased here", "[A]\na=1\n[B]\nb=1", "[A]\na=1", "[A]\na=1\n[B]\nb=2", "[A]|a=1||"},
        {"section erased there, untouched here", "[A]\na=1\n[B]\nb=1", "[A]\na=1\n[B]\nb=1", "[A]\na=1",
         "[A]|a=1||"},
        {"section erased there, changed here", "[A]\na=1\n[B]\nb=1", "[A]\na=1\n[B]\nb=2", "[A]\na=1",
         "[A]|a=1||[B]|b=2||"},
        {"never loaded: everything here is new", "", "[A]\na=1", "[A]\na=0\nz=9\n[Z]\nq=1",
         "[A]|a=1|z=9||[Z]|q=1||"},
        {"keys added there before all of ours go first", "[A]\na=1", "[A]\na=2", "[A]\nz=0\ny=0\na=1",
         "[A]|z=0|y=0|a=2||"},
        {"added there after a key deleted here: after the key before that", "[A]\na=1\nb=2\nc=3",
         "[A]\na=1\nc=3", "[A]\na=1\nb=2\nn=5\nc=3\nd=4", "[A]|a=1|n=5|c=3|d=4||"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(merge(c.base, c.mine, c.theirs), QString::fromUtf8(c.out)) << c.what;
}

// A save runs on the user's thread: a document that grew by thousands of keys in another
// copy merges in time proportional to its size.
TEST(MergeIni, ManyKeysAddedThereMergeQuickly)
{
    // Work grows with the keys, not with their square: four times the keys may cost
    // about four times as long (best of three, so a busy machine does not decide it).
    auto docs = [](int n) {
        std::array<IniDocument, 3> d;   // base, mine, theirs
        for (int i = 0; i < n; ++i) {
            const QString k = QStringLiteral("m%1").arg(i);
            for (auto &doc : d)
                doc.setValue("Cena", k, "x");
            // Only theirs gets the t keys, one after each shared m key, so the merge has to find a
            // separate place for n additions.
            d[2].setValue("Cena", QStringLiteral("t%1").arg(i), "y");
        }
        return d;
    };
    auto melhor = [](const std::array<IniDocument, 3> &d) {
        qint64 m = std::numeric_limits<qint64>::max();
        for (int i = 0; i < 3; ++i) {
            QElapsedTimer t;
            t.start();
            const IniDocument r = MergeIni(d[0], d[1], d[2]);
            m = std::min(m, t.nsecsElapsed());
        }
        // At least one nanosecond, so the ratio below never divides by zero.
        return std::max<qint64>(m, 1);
    };
    const auto pequeno = docs(5000), grande = docs(20000);
    // Linear work gives about 4 here; the limit of 10 leaves room for noise and still fails at 16.
    const double razao = double(melhor(grande)) / double(melhor(pequeno));
    EXPECT_LT(razao, 10.0) << "quadratic work would be about 16 times";
    const IniDocument r = MergeIni(grande[0], grande[1], grande[2]);
    const QStringList k = r.keys("Cena");
    // The 20000 shared keys plus the 20000 added ones; the first four names show that the
    // additions were interleaved and not put at the end.
    ASSERT_EQ(k.size(), 40000);
    EXPECT_EQ(k.mid(0, 4), (QStringList{"m0", "t0", "m1", "t1"}));
}

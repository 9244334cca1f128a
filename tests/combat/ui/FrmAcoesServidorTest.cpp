// The actions form's target grid reads the campaign's player characters from a real
// tavro-server: the campaign's members see them, nobody else's campaign leaks in, and a
// campaign id that is not a whole number reads nothing.
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "RegrasFrmAcoes.h"
#include "Sessao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using namespace FrmAcoesRegras;

namespace {

class FrmAcoesServidorTest : public WorldSuite<FrmAcoesServidorTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    static QStringList Nomes(const QList<TPersonagemCampanha> &ps)
    {
        QStringList r;
        for (const auto &p : ps)
            r << p.nome + QLatin1Char('/') + p.tp + QLatin1Char('/') + p.id;
        return r;
    }
};

TEST_F(FrmAcoesServidorTest, CampaignCharactersForItsMembersOnly)
{
    ASSERT_TRUE(pasta.isValid());
    MestreNoServidor(pasta, *world);
    const QString cmp = QString::number(world->cmp);
    QStringList esperado{QStringLiteral("Aria/PDJ/") + QString::number(world->per1),
                         QStringLiteral("Bran/PDJ/") + QString::number(world->per2)};
    QStringList lidos = Nomes(PersonagensCampanha(cmp));
    lidos.sort();
    EXPECT_EQ(lidos, esperado);

    // A player of the campaign reads the same rows.
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    lidos = Nomes(PersonagensCampanha(cmp));
    lidos.sort();
    EXPECT_EQ(lidos, esperado);

    // Ids that are not whole numbers never reach the statement.
    for (const QString &ruim : {QStringLiteral("0 or 1=1"), QStringLiteral(""), QStringLiteral("1;DROP")})
        EXPECT_TRUE(PersonagensCampanha(ruim).isEmpty()) << ruim.toStdString();
    // Another campaign's characters are not the player's to read.
    bool recusou = false;
    try {
        recusou = PersonagensCampanha(QString::number(world->otherCmp)).isEmpty();
    } catch (const std::exception &) {
        recusou = true;
    }
    EXPECT_TRUE(recusou);
}

}

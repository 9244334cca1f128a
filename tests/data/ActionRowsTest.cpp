// The rows of the actions form: every action that a category lists, however deep under its
// root, has its time, and the benefit text it carries is made of statements of tags the
// interpreter reads; conditions and combat options with a plain modifier carry it.

#include "RulesDbFixture.h"

#include "BeneficioTexto.h"

#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

namespace {

class ActionRows : public RulesDbFixture {};

// Each item a tag, its value and "|"; nothing outside the items.
bool Legivel(const QString &declaracao)
{
    static const QRegularExpression itens(QString::fromUtf8("^(<[A-ZÇ]+>[^<|]*\\|)+$"));
    return itens.match(declaracao).hasMatch();
}

TEST_F(ActionRows, EveryListedActionHasItsTimeAndAReadableBenefitText)
{
    const Rows r = rows("with recursive arvore(ID) as (select ID from acoes where ID between 1 and 11 "
                        "union select a.ID from acoes a join arvore t on a.ID_ACAO_RAIZ = t.ID) "
                        "select a.ID, coalesce(a.TEMPO,''), coalesce(a.BENEFICIOS,'') from acoes a "
                        "join arvore t on a.ID = t.ID where coalesce(a.RAIZ,0) = 0 order by a.ID");
    ASSERT_GT(r.size(), 100u);
    for (const auto &l : r) {
        EXPECT_FALSE(l[1].empty()) << "row " << l[0];
        if (l[2].empty())
            continue;
        const QStringList declaracoes = Uteis::BenefitStatements(QString::fromStdString(l[2]));
        EXPECT_FALSE(declaracoes.isEmpty()) << "row " << l[0];
        for (const QString &d : declaracoes)
            EXPECT_TRUE(Legivel(d)) << "row " << l[0] << ": " << d.toStdString();
    }
}

TEST_F(ActionRows, ConditionsAndCombatOptionsWithAPlainModifierCarryIt)
{
    const char *ids[] = {"56",  "57",  "81",  "92",  "126", "127", "128", "130", "131", "132", "134", "137", "138",
                         "139", "148", "150", "151", "152", "155", "157", "158", "164", "180", "278", "300"};
    for (const char *id : ids) {
        const std::string b = one(std::string("select coalesce(BENEFICIOS,'') from acoes where ID = ") + id);
        EXPECT_NE(b.find("<BC>"), std::string::npos) << "row " << id << ": " << b;
    }
    // A linked status names a row that exists.
    for (const auto &l : rows("select ID, BENEFICIOS from acoes where BENEFICIOS like '%<STS>%' "
                              "or BENEFICIOS like '%<STO>%'")) {
        for (const char *tag : {"<STS>", "<STO>"}) {
            const auto a = l[1].find(tag);
            if (a == std::string::npos)
                continue;
            const std::string alvo = l[1].substr(a + 5, l[1].find('|', a) - a - 5);
            EXPECT_EQ(one("select count(*) from acoes where ID = " + alvo), "1") << "row " << l[0] << " " << tag;
        }
    }
}

}

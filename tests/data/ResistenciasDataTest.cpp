// The creature resistances, immunities and vulnerabilities of dd.dll as the damage form
// reads them: one row per element, the amount in COMPLEMENTO.

#include "RulesDbFixture.h"

#include "Mitigacao.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

class ResistenciasData : public RulesDbFixture {};

TEST_F(ResistenciasData, NoResistanceImmunityOrVulnerabilityNameHoldsAnAmountOrAList)
{
    const Rows r = rows("select ID, NOME from especiais where (NOME like 'Resistência a %' or NOME like 'Imunidade a %'"
                        " or NOME like 'Vulnerabilidade a %') and (NOME glob '*[0-9]*' or NOME like '%, %'"
                        " or NOME like '% e %')");
    for (const auto &l : r)
        ADD_FAILURE() << l[0] << " " << l[1];
    EXPECT_EQ(one("select count(*) from especiais where lower(NOME || ' ' || coalesce(COMPLEMENTO, ''))"
                  " glob '*sunlight*' or COMPLEMENTO = 'e transformation'"),
              "0");
    // Every element of a split list kept its own amount.
    EXPECT_EQ(one("select count(*) from especiais where NOME like 'Resistência a %' and NOME not like '%Magia%'"
                  " and NOME not like 'Resistência a Energia%' and NOME not like 'Resistência a Poderes%'"
                  " and NOME not like 'Resistência a Elementos%' and NOME <> 'Resistência a encantamento'"
                  " and coalesce(COMPLEMENTO, '') not glob '*[0-9]*'"),
              "0");
}

TEST_F(ResistenciasData, ACreatureWithAcidAndColdResistanceListsBothValued10)
{
    // The first creature whose imported row read "Resistência a ácido 10 e frio 10".
    const Rows r = rows("select ID_MON, NOME, coalesce(COMPLEMENTO, '') from especiais where ID_MON = (select min(ID_MON)"
                        " from especiais a where NOME = 'Resistência a ácido' and COMPLEMENTO = '10' and exists (select 1"
                        " from especiais b where b.ID_MON = a.ID_MON and b.NOME = 'Resistência a frio' and b.COMPLEMENTO"
                        " = '10')) order by ID");
    ASSERT_FALSE(r.empty());
    Recepcao::TCriaturaMitigacao c;
    for (const auto &l : r)
        c.especiais.append({QString::fromStdString(l[1]), QString::fromStdString(l[2])});
    Recepcao::TFontesMitigacao f;
    f.criaturas = {c};
    const auto grade = Recepcao::Mitigar(f);
    int acido = 0, frio = 0;
    for (const auto &e : grade) {
        acido += e.descricao == QString::fromUtf8("Resistência a ácido") && e.valor == QLatin1String("10");
        frio += e.descricao == QString::fromUtf8("Resistência a frio") && e.valor == QLatin1String("10");
    }
    EXPECT_EQ(acido, 1);
    EXPECT_EQ(frio, 1);
    // And the damage form weighs them: 1d6 of acid (5) and 1d8 of cold (7) are both taken off.
    EXPECT_EQ(Recepcao::MitigaElemental(QStringLiteral("1d6(Ácido),1d8(frio)"), {}, false,
                                        QStringLiteral("1d8(7)1d6(5)"), grade),
              12);
}

}

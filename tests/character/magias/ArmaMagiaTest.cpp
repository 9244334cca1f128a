// The weapon panel filled from a weapon spell's benefit text, and the weapon text it writes.
#include "ArmaMagia.h"

#include <gtest/gtest.h>

TEST(ArmaMagiaTest, PainelLidoDoBeneficio)
{
    Magias::TMagia m;
    m.danoNum = QStringLiteral("1");
    m.danoNiv = QStringLiteral("2");
    m.danoMax = 10;
    struct Caso {
        const char *nome, *beneficio;
        int modInt, modCar;
        const char *arma, *qtd, *dado, *ac, *dn, *atributo;
        bool bba, toque;
    };
    const Caso casos[] = {
        {"everything named", "<AC>2|<DN>3|<DAN>Lâmina(2d8)|<INT>|<CAR>|BBA|[TQ]|<LST>Cimitarra|", 3, 1, "Cimitarra", "2",
         "d8", "2", "3", "INT", true, true},
        {"charisma wins a tie", "<INT>|<CAR>|<DAN>(1d12)|", 2, 2, "Adaga", "1", "d12", "", "", "CAR", false, false},
        {"the amount in the dice", "<DAN>Chama(1d8+$)|<SAB>|", 0, 0, "Adaga", "1", "d8", "", "", "SAB", false, false},
        // Nothing named: d6, no count, and the ability chosen before stays.
        {"nothing named", ".", 0, 0, "Adaga", "", "d6", "", "", "DES", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Magias::TArmaMagia antes;
        antes.arma = QStringLiteral("Adaga");
        antes.atributo = QStringLiteral("DES");
        const Magias::TArmaMagia a =
            Magias::PreparaArma(m, QString::fromUtf8(c.beneficio), 7, c.modInt, c.modCar, antes);
        EXPECT_EQ(a.arma, QString::fromUtf8(c.arma));
        EXPECT_EQ(a.quantidade, QString::fromUtf8(c.qtd));
        EXPECT_EQ(a.dado, QString::fromUtf8(c.dado));
        EXPECT_EQ(a.ataque, QString::fromUtf8(c.ac));
        EXPECT_EQ(a.dano, QString::fromUtf8(c.dn));
        EXPECT_EQ(a.atributo, QString::fromUtf8(c.atributo));
        EXPECT_EQ(a.baseBBA, c.bba);
        EXPECT_EQ(a.toque, c.toque);
    }
    // The cast's text has been through the rules formulas, which wrote the caster's base
    // attack in place of "BBA": the spell's own text still says the base is the base attack.
    Magias::TMagia chamas = m;
    chamas.beneficios = QStringLiteral("<BC>|<DAN>Chamas(1d6)|<AC>0|<DN>$|<FOR>|BBA|[TQ]|<LST>Ataque Desarmado|<ALV>0|");
    EXPECT_TRUE(Magias::PreparaArma(chamas, QStringLiteral("<BC>|<DAN>Chamas(1d6)|<AC>0|<DN>$|<FOR>|3|[TQ]|<ALV>0|"), 5, 0, 0)
                    .baseBBA);
    // 1 per 2 levels at level 7 is 3, under the cap of 10.
    EXPECT_EQ(Magias::PreparaArma(m, QStringLiteral("<DAN>Chama(1d8+$)|"), 7, 0, 0).beneficio,
              QStringLiteral("<DAN>Chama(1d8+3)|"));
}

TEST(ArmaMagiaTest, TextoDaArma)
{
    Magias::TArmaMagia a;
    a.arma = QStringLiteral("Espada Longa");
    a.quantidade = QStringLiteral("2");
    a.dado = QStringLiteral("d6");
    a.ataque = a.dano = QStringLiteral("1");
    EXPECT_EQ(Magias::TextoArma(a, 72, 5, QStringLiteral("<BC>|")),
              QStringLiteral("<ID_ARM>72</ID_ARM><NM_ARM>Espada Longa</NM_ARM><NC>5</NC><QTD>2</QTD><DD>d6</DD>"
                             "<AAC>1</AAC><ADN>1</ADN><DEC></DEC><ATR>FOR</ATR>|BBA|"));
    a.toque = true;
    a.baseBBA = false;
    a.atributo = QStringLiteral("CAR");
    const QString t = Magias::TextoArma(a, 72, 5, QStringLiteral("<MMC>19x3|<BC>|"));
    EXPECT_TRUE(t.contains(QStringLiteral("<DEC>19x3</DEC><ATR>CAR</ATR>|NC||TQ|"))) << t.toStdString();
}

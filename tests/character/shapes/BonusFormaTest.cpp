/*
 * Exercises the bonus list from building to storing. MontaBonus turns a kept list, the equipment,
 * the character's benefit rows and a set of lookup functions into rows under a title row, plus
 * rows that are kept without being shown. MarcaBonus then toggles marks, and ConcluiBonus returns
 * the chosen rows and the keys that go into the next MontaBonus call. The lookups are in-memory
 * lambdas, so no database is needed. Expectations address rows by index, so a fixture that adds a
 * row shifts those after it.
 */
#include "BonusForma.h"

#include <gtest/gtest.h>

namespace {

using Formas::ColBonus::Abrev;
using Formas::ColBonus::Em;
using Formas::ColBonus::Marca;
using Formas::ColBonus::Org;
using Formas::ColBonus::Origem;
using Formas::ColBonus::Tag;
using Formas::ColBonus::Tipo;
using Formas::ColBonus::Valor;

// The text goes through fromUtf8 because origins such as Raça hold accents. The third field is
// fixed at BC, which lets a test tell a benefit's own fields from those made elsewhere.
Formas::TBeneficioPersonagem beneficioBonusForma(const char *tipo, const char *org, QMap<QString, QString> valores = {},
                                                 const char *idTp = "1")
{
    return {QString::fromUtf8(tipo), QLatin1String(idTp), QStringLiteral("BC"), QString::fromUtf8(org), valores};
}

// Benefit strings of the campaign's active effects, the rules' bonus types and items.
Formas::TFontesBonus fontesBonusForma()
{
    Formas::TFontesBonus f;
    // Keyed by the whole origin, prefix included; an origin outside the map yields an empty
    // string.
    f.ativo = [](const QString &origem) {
        static const QMap<QString, QString> m = {{QStringLiteral("MAG_12"), QStringLiteral("<FOR>4|<BTP>21|")},
                                                 {QStringLiteral("TAL_5"), QStringLiteral("<INI>4|<BTP>|")},
                                                 {QStringLiteral("SIN_3"), QStringLiteral("<PRC>2|<BTP>30|")}};
        return m.value(origem);
    };
    // Keyed by the bare number. TAL_9 is absent from the map above, so the two feats of the tests
    // have their text in different lookups.
    f.talento = [](const QString &id) { return id == QLatin1String("9") ? QStringLiteral("<FORT>2|<BTP>21|") : QString(); };
    f.abrev = [](const QString &id) {
        return id == QLatin1String("21") ? QStringLiteral("MEL") : id == QLatin1String("30") ? QStringLiteral("SIN") : QString();
    };
    f.nome = [](const QString &id) { return id == QLatin1String("21") ? QStringLiteral("Melhoria") : QString(); };
    f.pericia = [](const QString &id) { return id == QLatin1String("7") ? QStringLiteral("Esconder") : QString(); };
    // Returns the item's name and its benefit text. Ids other than 44 give two empty strings,
    // which is how ITM_45 becomes an origin without text.
    f.item = [](const QString &id, const QString &tipo) {
        return id == QLatin1String("44") ? std::pair(QStringLiteral("Luvas da Destreza"), QStringLiteral("<DES>2|<BTP>21|") + tipo)
                                         : std::pair(QString(), QString());
    };
    f.bonusMestre = QStringLiteral("<CA>1|<BTP>|");
    return f;
}

// Starts at 1 to skip the titles. Equipment rows have no origin, so the key in their Tag column
// stands in for it, such as ARM_1.
QStringList origensBonusForma(const Formas::TListaBonus &l)
{
    QStringList r;
    for (qsizetype i = 1; i < l.linhas.size(); ++i)
        r << (l.linhas[i][Org].isEmpty() ? l.linhas[i][Tag] : l.linhas[i][Org]);
    return r;
}

}

TEST(BonusForma, EquipamentoSoQuandoHa)
{
    const Formas::TFontesBonus f = fontesBonusForma();
    Formas::TEquipamentoBonus nada;
    // Two attack lines, an armour id of 0 and an empty shield id count as nothing equipped; the
    // case below shows that three attack lines do bring the weapons row.
    nada.linhasAtaque = 2;
    nada.idArmadura = QStringLiteral("0");
    EXPECT_EQ(Formas::MontaBonus(QString(), nada, {}, f).linhas.size(), 1) << "only the titles";

    Formas::TEquipamentoBonus e{3, QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("Cota de Malha"),
                                QStringLiteral("8"), QStringLiteral("2"), QStringLiteral("Escudo Grande"), QString()};
    // MAG_12 is in the kept list but has no benefit row here, so it adds nothing: the kept list
    // decides marks, not content.
    const Formas::TListaBonus l = Formas::MontaBonus(QStringLiteral("ARD_1,MAG_12"), e, {}, f);
    EXPECT_EQ(origensBonusForma(l), (QStringList{"ARM_1", "ARD_1", "ESC_1"}));
    EXPECT_EQ(l.linhas[1][Origem], QStringLiteral("Usar Minhas Armas"));
    EXPECT_EQ(l.linhas[2][Valor], QStringLiteral("5"));
    EXPECT_EQ(l.linhas[2][Origem], QStringLiteral("Cota de Malha"));
    EXPECT_EQ(l.linhas[3][Tipo], QStringLiteral("Escudo"));
    // Each by its own key.
    EXPECT_EQ(l.linhas[1][Marca], QString());
    EXPECT_EQ(l.linhas[2][Marca], Formas::kMarcaBonus);
    EXPECT_EQ(l.linhas[3][Marca], QString());
}

TEST(BonusForma, OrigensListadasAutomaticasOuIgnoradas)
{
    Formas::TEquipamentoBonus e;
    e.idFamiliar = QStringLiteral("543");
    // Of the three origins in the first benefit, MAG_12 alone gets a row; ARD_3 and Raça are
    // neither listed nor kept. The <RM> and <CFA> benefits name origins that do get a row under
    // another tag, so it is their tag that drops them.
    const QList<Formas::TBeneficioPersonagem> linhas = {
        beneficioBonusForma("<FOR>", "MAG_12,ARD_3,Raça,", {{"MEL", "4"}}),
        beneficioBonusForma("<INI>", "TAL_5,", {{"CUM", "4"}}),
        beneficioBonusForma("<FORT>", "TAL_9,", {{"MEL", "2"}}),
        // The familiar's origin as the character's gathering stores it.
        beneficioBonusForma("<REF>", "Familiar,"),
        beneficioBonusForma("<RM>", "MAG_12,", {{"MEL", "15"}}),
        beneficioBonusForma("<CFA>", "MST_1,"),
        beneficioBonusForma("<CA>", "MST_1,"),
        beneficioBonusForma("<DES>", "ITM_44,"),
        beneficioBonusForma("<PRC>", "ITM_45,MAG_99,ultimo", {}, "7"),
    };
    const Formas::TListaBonus l = Formas::MontaBonus(QString(), e, linhas, fontesBonusForma());
    // The excluded tags never listed; feats, synergies and the familiar kept without a row;
    // the text after the last comma is no origin.
    EXPECT_EQ(origensBonusForma(l), (QStringList{"MAG_12", "MST_1", "ITM_44", "ITM_45", "MAG_99"}));
    // The familiar's row carries BF and a value of 2, while its benefit above holds BC and no
    // value, so these fields come from familiar 543 and not from the benefit.
    EXPECT_EQ(l.automaticos,
              (QList<Formas::TBeneficioForma>{{"<INI>", "1", "BC", "CUM", "4", "TAL_5"},
                                              {"<FORT>", "1", "BC", "MEL", "2", "TAL_9"},
                                              {"<REF>", "1", "BF", "CUM", "2", "Familiar"}}));

    const Formas::TLinhaBonus &magia = l.linhas[1];
    EXPECT_EQ(magia[Valor], QStringLiteral("4"));
    EXPECT_EQ(magia[Em], QStringLiteral("Força"));
    EXPECT_EQ(magia[Tipo], QStringLiteral("Melhoria"));
    EXPECT_EQ(magia[Abrev], QStringLiteral("MEL"));
    // The benefit has no values of its own: the 1 comes from bonusMestre, and the empty <BTP>
    // there gives CUM.
    const Formas::TLinhaBonus &mestre = l.linhas[2];
    EXPECT_EQ(mestre[Origem], QStringLiteral("Bônus do Mestre"));
    EXPECT_EQ(mestre[Valor], QStringLiteral("1"));
    EXPECT_EQ(mestre[Abrev], QStringLiteral("CUM"));
    const Formas::TLinhaBonus &item = l.linhas[3];
    EXPECT_EQ(item[Origem], QStringLiteral("Luvas da Destreza"));
    EXPECT_EQ(item[Valor], QStringLiteral("2")) << "the item's CUSTOM text";
    // An origin without any benefit text: empty cells, not the row before's, and never stored.
    const Formas::TLinhaBonus &vazio = l.linhas[5];
    EXPECT_EQ(vazio[Em], QStringLiteral("Esconder"));
    EXPECT_TRUE(vazio[Valor].isEmpty() && vazio[Tipo].isEmpty() && vazio[Abrev].isEmpty());
    // Row 0 marks all the rows, the two without benefit text included, so ITM_45 and MAG_99 stay
    // out of the stored rows for want of a value and not for want of a mark.
    QList<Formas::TLinhaBonus> todas = l.linhas;
    Formas::MarcaBonus(todas, Marca, 0);
    QStringList guardadas;
    for (const Formas::TBeneficioForma &b : Formas::MarcadosBonus(todas))
        guardadas << b.origem;
    EXPECT_EQ(guardadas, (QStringList{"MAG_12", "MST_1", "ITM_44"}));
}

TEST(BonusForma, Familiares)
{
    // The weasel and the rat +2 on a save, the skill familiars +3 on their skill.
    struct Caso {
        const char *id, *tipo, *idTp, *valor;
    } casos[] = {{"543", "<REF>", "1", "2"}, {"540", "<FORT>", "1", "2"}, {"534", "<PRC>", "40", "3"},
                 {"526", "<PRC>", "28", "3"}};
    for (const Caso &k : casos) {
        const auto b = Formas::BonusFamiliar(QLatin1String(k.id));
        // An ASSERT, since the lines below dereference b, which must not happen on an empty
        // result.
        ASSERT_TRUE(b) << k.id;
        EXPECT_EQ(b->tipo, QLatin1String(k.tipo));
        EXPECT_EQ(b->idTp, QLatin1String(k.idTp));
        EXPECT_EQ(b->valor, QLatin1String(k.valor));
        EXPECT_EQ(b->origem, QStringLiteral("Familiar"));
    }
    // The toad's hit points and the owl's and hawk's Spot are no row; nor is any other creature's.
    for (const char *id : {"542", "510", "518", "777", ""})
        EXPECT_FALSE(Formas::BonusFamiliar(QLatin1String(id))) << id;
}

TEST(BonusForma, MarcasLinhaZeroEConcluir)
{
    // No shield and no familiar, so the list has four rows: titles, weapons, armour and MAG_12.
    // TAL_5 is kept without a row.
    Formas::TEquipamentoBonus e{3, QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("Cota"), QString(), QString(),
                                QString(), QString()};
    Formas::TListaBonus l =
        Formas::MontaBonus(QString(), e, {beneficioBonusForma("<FOR>", "MAG_12,", {{"MEL", "4"}}),
                                          beneficioBonusForma("<INI>", "TAL_5,", {{"CUM", "4"}})},
                           fontesBonusForma());
    const auto marcas = [&l] {
        QStringList m;
        for (const Formas::TLinhaBonus &r : l.linhas)
            m << r[Marca];
        return m;
    };
    // Row 0 in the mark column acts on the whole list: the first call marks all four rows, the
    // title row too, and the second clears them.
    Formas::MarcaBonus(l.linhas, Marca, 0);
    EXPECT_EQ(marcas(), QStringList(4, Formas::kMarcaBonus));
    Formas::MarcaBonus(l.linhas, Marca, 0);
    EXPECT_EQ(marcas(), QStringList(4, QString()));
    Formas::MarcaBonus(l.linhas, Valor, 0);
    EXPECT_EQ(marcas(), QStringList(4, QString())) << "row 0 outside the mark column does nothing";

    // Nothing marked: an empty list, only the rows kept by themselves.
    Formas::TEscolhaBonus nada = Formas::ConcluiBonus(l);
    EXPECT_TRUE(nada.mantidos.isEmpty());
    EXPECT_EQ(nada.linhas, l.automaticos);

    // The spell and the armour marked: the kept list holds the spell's origin and the
    // armour's key, and the next build marks both again.
    Formas::MarcaBonus(l.linhas, Tipo, 2);
    Formas::MarcaBonus(l.linhas, Marca, 3);
    const Formas::TEscolhaBonus escolha = Formas::ConcluiBonus(l);
    EXPECT_TRUE(escolha.mantidos.contains(QStringLiteral("ARD_1")));
    EXPECT_TRUE(escolha.mantidos.contains(QStringLiteral("MAG_12")));
    EXPECT_FALSE(escolha.mantidos.contains(QStringLiteral("<FOR>")));
    // One row is TAL_5, kept by itself, and the other is the spell; the armour travels as the key
    // ARD_1 in mantidos and adds no statistic row.
    ASSERT_EQ(escolha.linhas.size(), 2);
    EXPECT_EQ(escolha.linhas.last(), (Formas::TBeneficioForma{"<FOR>", "1", "BC", "MEL", "4", "MAG_12"}));
    const Formas::TListaBonus de_novo =
        Formas::MontaBonus(escolha.mantidos, e, {beneficioBonusForma("<FOR>", "MAG_12,", {{"MEL", "4"}})}, fontesBonusForma());
    EXPECT_EQ(de_novo.linhas[2][Marca], Formas::kMarcaBonus);
    EXPECT_EQ(de_novo.linhas[3][Marca], Formas::kMarcaBonus);
    EXPECT_EQ(de_novo.linhas[1][Marca], QString());

    // A list stored before kept statistic tags: they mark nothing.
    const Formas::TListaBonus antigo =
        Formas::MontaBonus(QStringLiteral("<FOR>,ARD_1"), e, {beneficioBonusForma("<FOR>", "MAG_12,", {{"MEL", "4"}})},
                           fontesBonusForma());
    EXPECT_EQ(antigo.linhas[2][Marca], Formas::kMarcaBonus);
    EXPECT_EQ(antigo.linhas[3][Marca], QString());
}

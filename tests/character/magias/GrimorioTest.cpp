// The printed spellbook's blocks and pages: pages of seventeen, titles, the effective
// circle and DC as the spell view works them out, ranges, healing with feat 145, values
// printed as written, and a golden page for a fixture list.
#include "Grimorio.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A grid row: id, marks, name, circle text, class, caster level, filter, school, save...
QStringList linhaGrimorio(const QString &nome, const QString &circulo, const QString &classe, const QString &nc,
                          const QString &filtro = QStringLiteral("Dano"), const QString &teste = QStringLiteral("Reflexos"))
{
    // The cells are positional and must follow the grid's column order: name at 4, circle text 5,
    // class 6, caster level 7, filter 9, school 10, save 11. A column added to the grid shifts
    // this row too.
    return {QStringLiteral("45"), QStringLiteral("X"), {}, {}, nome, circulo, classe, nc, {}, filtro,
            QStringLiteral("Evocação"), teste, QStringLiteral("Metade"), QStringLiteral("Sim"),
            QStringLiteral("1 Ação Padrão"), QStringLiteral("Longo"), QStringLiteral("V,G,M"),
            QStringLiteral("Uma explosão de chamas.")};
}

// A damage spell whose texts hold a $ for the worked-out number: the area takes the fixed 6, and
// the damage takes 5 at caster level 5.
Magias::TMagia bolaGrimorio()
{
    Magias::TMagia m;
    m.id = 45;
    m.magia = QStringLiteral("Bola de Fogo");
    m.elementoTipo = QStringLiteral("Fogo");
    m.alcance = QStringLiteral("Longo");
    // Each entry is an item id with the amount spent in brackets, so 31[2] prints as two of item
    // 31.
    m.material = QStringLiteral("30[1],31[2]");
    m.foco = QStringLiteral("32[1]");
    m.aeaDesc = QStringLiteral("Explosão de $ m de raio");
    m.aeaFixo = QStringLiteral("6");
    m.durDesc = QStringLiteral("Inst ");
    m.danoDesc = QStringLiteral("$d6 de fogo");
    m.danoNum = QStringLiteral("1");
    m.danoNiv = QStringLiteral("1");
    m.danoMax = 10;
    m.teste = QStringLiteral("Reflexos");
    return m;
}

// The sixth field is modCD, the ability that the DC is built on.
Magias::TClasseMagia magoGrimorio() { return {8, QStringLiteral("Mago"), {}, {}, {}, QStringLiteral("Int"), {}}; }

Magias::TImpressaoMagia opcoesGrimorio()
{
    Magias::TImpressaoMagia o;
    // The three modifiers differ, so a DC built on the wrong ability shows: at circle 3, Int gives
    // 16, Sab 14 and Car 15.
    o.quem.modInt = 3;
    o.quem.modSab = 1;
    o.quem.modCar = 2;
    o.quem.nivelPersonagem = 10;
    // Stands in for the lookup of item names: 30 has its own name and any other id gives
    // "Enxofre".
    o.nomeItem = [](const QString &id) {
        return id == QLatin1String("30") ? QStringLiteral("Guano de Morcego") : QStringLiteral("Enxofre");
    };
    return o;
}

}

TEST(Grimorio, PagesOfSeventeenAndTheirTitles)
{
    // The number of blocks is rounded up to whole pages: 18 spells need a second page and so 34
    // blocks, while no spells give no page at all.
    for (const auto &[magias, blocos] : {std::pair{0, 0}, {1, 17}, {17, 17}, {18, 34}, {35, 51}})
        EXPECT_EQ(Magias::BlocosGrimorio(magias), blocos) << magias;
    EXPECT_EQ(Magias::TituloGrimorio(0, QStringLiteral("Conhecidas"), 0), "Magias Conhecidas");
    // The last argument is 4 and doesn't show; in these cases a level appears only for a class
    // title.
    EXPECT_EQ(Magias::TituloGrimorio(2, QStringLiteral("Favoritas"), 4), "Magias Favoritas");
    EXPECT_EQ(Magias::TituloGrimorio(3, QStringLiteral("Mago"), 3), "Magias de Mago  3º Nível");
}

TEST(Grimorio, ABlockIsWorkedOutAtItsRowsCasterLevel)
{
    const Magias::TImpressaoMagia o = opcoesGrimorio();
    const Magias::TBlocoGrimorio b =
        Magias::BlocoGrimorio(linhaGrimorio(QStringLiteral("Bola de Fogo"), QStringLiteral("3 Mag"), QStringLiteral("8"), QStringLiteral("5")),
                              bolaGrimorio(), magoGrimorio(), o);
    EXPECT_EQ(b.nvcla, "3 Mag");
    EXPECT_EQ(b.magia, "Bola de Fogo");
    EXPECT_EQ(b.escola, "Evocação");
    EXPECT_EQ(b.comps, "V,G,M");
    // Only the material components, each with what it spends; the focus is not listed.
    EXPECT_EQ(b.mats, "1 Guano de Morcego, 2 Enxofre, ");
    // 10 + circle 3 + Int 3.
    EXPECT_EQ(b.cd, "16");
    EXPECT_EQ(b.alc, "Longo (180m)");
    EXPECT_EQ(b.area, "Explosão de 6 m de raio");
    EXPECT_EQ(b.dur, "Instantânea");
    // The $ becomes the caster level, 5, which is below the limit danoMax of 10.
    EXPECT_EQ(b.dncur, "5d6 de fogo");
    EXPECT_EQ(b.fil, "Dano");
    EXPECT_EQ(b.resumo, "Uma explosão de chamas.");

    // Ranges at caster level 5 (and close range at level 1).
    Magias::TMagia m = bolaGrimorio();
    for (const auto &[alcance, nc, texto] : {std::tuple{"Curto", "1", "Curto (7,5m)"}, {"Curto", "5", "Curto (10,5m)"},
                                             {"Médio", "5", "Médio (45m)"}, {"Longo", "5", "Longo (180m)"},
                                             {"Pessoal", "5", "Pessoal"}}) {
        // Only the spell's range changes. The row's own range cell stays "Longo", so the printed
        // text must come from the spell, and the metres from the row's caster level.
        m.alcance = QString::fromUtf8(alcance);
        EXPECT_EQ(Magias::BlocoGrimorio(linhaGrimorio("x", "3 Mag", "8", nc), m, magoGrimorio(), o).alc,
                  QString::fromUtf8(texto))
            << alcance << " " << nc;
    }
    // A spell without a save prints an empty DC box.
    EXPECT_EQ(Magias::BlocoGrimorio(linhaGrimorio("x", "3 Mag", "8", "5", "Dano", ""), m, magoGrimorio(), o).cd, "");
}

TEST(Grimorio, TheDcIsTheSpellViewsWithTheEffectiveCircle)
{
    Magias::TImpressaoMagia o = opcoesGrimorio();
    const Magias::TMagia m = bolaGrimorio();
    // Captures o by reference, so each change to feats, bonuses or talents below reaches the next
    // call.
    const auto cd = [&](const QString &circulo, qint64 classe, const Magias::TClasseMagia &k) {
        return Magias::BlocoGrimorio(linhaGrimorio("x", circulo, QString::number(classe), "5"), m, k, o).cd;
    };
    // Circle 3 with feats 168 and 2590 is circle 6; circle 8 stops at 9.
    o.meta.ativos = {168};
    o.meta.daMagia = {2590};
    // Circle 3 raised to 6, so 10 + 6 + 3. One feat is in ativos and the other in daMagia, and
    // both count.
    EXPECT_EQ(cd("3 Mag", 8, magoGrimorio()), "19");
    // 8 + 3 would be 11; held at 9 it gives 10 + 9 + 3 = 22.
    EXPECT_EQ(cd("8 Mag", 8, magoGrimorio()), "22");
    // Cleared, so the feats don't mix with the bonus rows tested next.
    o.meta = {};

    // Caster bonus rows: element and school each count; the row that always counts too.
    o.quem.bonus = {{0, 1, QStringLiteral("fogo"), false}, {0, 2, QStringLiteral("evocação"), false},
                    {0, 1, QStringLiteral("ar"), false}, {0, 1, QString(), true}};
    // From the base of 16, "fogo" adds 1, "evocação" 2 and the last row 1, while "ar" matches
    // nothing. The names match although their case differs from the spell's and the row's.
    EXPECT_EQ(cd("3 Mag", 8, magoGrimorio()), "20");
    o.quem.bonus.clear();

    // An unknown key ability: 10 + the circle.
    Magias::TClasseMagia estranha = magoGrimorio();
    estranha.modCD = QStringLiteral("For");
    // No modifier is added for this ability, so only 10 + 3 remains.
    EXPECT_EQ(cd("3 Mag", 8, estranha), "13");

    // The classes, feats and "<CD>" the spell view counts give the same DC here.
    Magias::TMagia comBeneficio = m;
    comBeneficio.beneficios = QStringLiteral("<CD>2|");
    o.quem.mac = 6;
    o.quem.talentos = {715};
    o.quem.selecoes = {{715, QStringLiteral("Feiticeiro")}};
    const Magias::TClasseMagia feiticeiro{276, QStringLiteral("Feiticeiro"), {}, {}, {}, QStringLiteral("Car"), {}};
    // The same character is tried with two classes on Car and with the wizard on Int, so
    // class-dependent parts of the DC are compared as well.
    for (qint64 classe : {qint64(276), qint64(327), qint64(8)}) {
        const Magias::TClasseMagia k = classe == 8 ? magoGrimorio() : Magias::TClasseMagia{classe, QStringLiteral("Feiticeiro"), {}, {}, {}, QStringLiteral("Car"), {}};
        Magias::TOpcoesDescricao d;
        // Descreve gets as options what BlocoGrimorio reads from the row: circle 3, base level 5
        // and the school must match the cells of linhaGrimorio, or the two results aren't
        // comparable.
        d.circulo = 3;
        d.nivelBase = 5;
        d.idClasse = classe;
        d.classe = k;
        d.escola = QStringLiteral("Evocação");
        // The expected value is worked out by the spell view, so a rule changed in just one of the
        // two places fails here.
        const int vista = Magias::Descreve(comBeneficio, o.quem, d).cd;
        EXPECT_EQ(Magias::BlocoGrimorio(linhaGrimorio("x", "3 Mag", QString::number(classe), "5"), comBeneficio, k, o).cd,
                  QString::number(vista))
            << classe;
    }
    // A fixed number beside the comparison, which alone would pass if both sides went wrong
    // together. 10 + 3 + Car 2 makes 15; the other 7 come from the benefit text, mac, feat 715 and
    // the class.
    EXPECT_EQ(Magias::BlocoGrimorio(linhaGrimorio("x", "3 Mag", "276", "5"), comBeneficio, feiticeiro, o).cd, "22");
    o.quem.talentos = {2302};
    // The value is the plain 16 again: feat 2302 adds nothing, and neither do mac and the
    // selection still set from above.
    EXPECT_EQ(Magias::BlocoGrimorio(linhaGrimorio("x", "3 Mag", "8", "5"), m, magoGrimorio(), o).cd, "16");
}

TEST(Grimorio, HealingGrowsWithFeat145ByTwiceTheEffectiveCircle)
{
    Magias::TMagia cura;
    cura.magia = QStringLiteral("Curar Ferimentos Moderados");
    cura.filtro = QStringLiteral("Cura");
    cura.alcance = QStringLiteral("Toque");
    cura.danoDesc = QStringLiteral("2d8+$");
    cura.danoNum = QStringLiteral("1");
    cura.danoNiv = QStringLiteral("1");
    cura.danoMax = 10;
    Magias::TImpressaoMagia o = opcoesGrimorio();
    const QStringList l = linhaGrimorio("Curar", "2 Clr", "3", "5", "Cura", "Vontade");
    // Without the feat the $ is just the caster level, 5.
    EXPECT_EQ(Magias::BlocoGrimorio(l, cura, magoGrimorio(), o).dncur, "2d8+5");
    o.quem.talentos = {145};
    // The feat adds twice circle 2, so 5 + 4 = 9.
    EXPECT_EQ(Magias::BlocoGrimorio(l, cura, magoGrimorio(), o).dncur, "2d8+9");
}

TEST(Grimorio, AFullPageIsGoldenAndPrintsValuesAsWritten)
{
    const QString modelo = Magias::ModeloGrimorio();
    ASSERT_FALSE(modelo.isEmpty());
    // Block numbers have two digits, as in |CD03|. The check covers the template itself, because a
    // placeholder missing there would lose its value without a trace in the filled page.
    for (int n = 1; n <= 17; ++n)
        for (const char *p : {"NVCLA", "MAGIA", "ESCOLA", "COMPS", "MATS", "TST", "CD", "EFE", "RM", "FORM", "ALC", "AREA",
                              "DUR", "RESUMO", "FIL", "DNCUR"})
            EXPECT_TRUE(modelo.contains(QStringLiteral("|%1%2|").arg(QLatin1String(p)).arg(n, 2, 10, QLatin1Char('0'))))
                << p << n;

    const Magias::TImpressaoMagia o = opcoesGrimorio();
    QString pagina = modelo;
    Magias::PreencheBloco(pagina, 1,
                          Magias::BlocoGrimorio(linhaGrimorio("Bola de Fogo", "3 Mag", "8", "5"), bolaGrimorio(), magoGrimorio(), o));
    // A name holding markup and a placeholder's look prints literally.
    Magias::PreencheBloco(pagina, 2,
                          Magias::BlocoGrimorio(linhaGrimorio("<b>x</b> |CD03|", "1 Mag", "8", "5"), bolaGrimorio(), magoGrimorio(), o));
    // Unused blocks are filled with an empty block, or their placeholders would be left on the
    // page. Block 3 is filled after the name holding |CD03| went in, so an unescaped name would be
    // altered here.
    for (int n = 3; n <= 17; ++n)
        Magias::PreencheBloco(pagina, n, {});
    Magias::FechaPaginaGrimorio(pagina, Magias::TituloGrimorio(0, QStringLiteral("Conhecidas"), 0), QStringLiteral("Aria & Cia"),
                                {"4", "3", "2", "", "", "", "", "", "", ""}, {"4", "4", "3", "1", "", "", "", "", "", ""});
    EXPECT_FALSE(pagina.contains(QStringLiteral("<b>x</b>")));
    // The bars are escaped as well as the angle brackets, which is what keeps the name from
    // looking like a placeholder to later fills.
    EXPECT_TRUE(pagina.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt; &#124;CD03&#124;")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Aria &amp; Cia")));
    // Every placeholder filled.
    EXPECT_FALSE(pagina.contains(QRegularExpression(QStringLiteral("\\|[A-Z]+[0-9]+\\|")))) << pagina.toStdString();
    // Checked apart, since the pattern above needs digits before the closing bar and this
    // placeholder has none.
    EXPECT_FALSE(pagina.contains(QStringLiteral("|GRIMORO|")));

    QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/magias/golden/grimorio.html"));
    // With the variable set, the golden file is rewritten from the current page and the test
    // returns without comparing.
    if (qEnvironmentVariableIsSet("TAVRO_GRAVA_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pagina.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(pagina.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

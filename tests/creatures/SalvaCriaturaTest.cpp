// The creature the save sends, built from the editor's fields: each column's value in
// its type, the ability pairs, the attack rows, and a field that is not a number.
#include "EditorCriatura.h"
#include "SalvaCriatura.h"

#include <QJsonArray>
#include <gtest/gtest.h>

namespace {

// The rules rows the build looks names up in: the class and the plane.
EditorCriatura::TLeituraEditor LeituraSalvaCriatura()
{
    // Answers the build's lookups from code, so these tests need no database.
    EditorCriatura::TLeituraEditor l;
    // Decides by the table and the value of the first condition alone. Any other lookup gets an
    // empty record, which is how a name with no match looks to the build.
    l.regra = [](const QString &tabela, const QStringList &, const QList<QPair<QString, QString>> &onde) {
        TRegistroCriatura r;
        if (tabela == QLatin1String("classe") && onde.value(0).second == QLatin1String("Guerreiro"))
            r.insert(QStringLiteral("ID"), QStringLiteral("7"));
        if (tabela == QLatin1String("planos") && onde.value(0).second == QLatin1String("Abismo"))
            r.insert(QStringLiteral("ID"), QStringLiteral("2"));
        if (tabela == QLatin1String("idiomas") && onde.value(0).second == QLatin1String("Gigante"))
            r.insert(QStringLiteral("ID"), QStringLiteral("6"));
        if (tabela == QLatin1String("raca") && onde.value(0).second == QLatin1String("Gigantes")) {
            r.insert(QStringLiteral("ID"), QStringLiteral("30"));
            // The decimal comma is deliberate: the race's height has to arrive as the number 2.5.
            r.insert(QStringLiteral("ALTURA"), QStringLiteral("2,5"));
        }
        return r;
    };
    // Only race 30 has languages, one of kind 2 and one of kind 1. The kind 1 row is there to be
    // left out, since the saved race carries just its chosen language as kind 1.
    l.linhas = [](const QString &, const QString &tabela, const QStringList &, const QString &, qint64 id) {
        QList<TRegistroCriatura> r;
        if (tabela == QLatin1String("raca_idm") && id == 30)
            r = {{{QStringLiteral("ID_IDM"), QStringLiteral("1")}, {QStringLiteral("TIPO"), QStringLiteral("2")}},
                 {{QStringLiteral("ID_IDM"), QStringLiteral("9")}, {QStringLiteral("TIPO"), QStringLiteral("1")}}};
        return r;
    };
    return l;
}

void EscolheSalvaCriatura(EditorCriatura::TEditor &e, const QString &controle, const QString &texto)
{
    // Builds a list of a blank item and the wanted text with the second selected, as if the user
    // had picked it.
    e.listas[controle] = EditorCriatura::TEscolhaCampo{{QString(), texto}, 1};
}

void AtaqueSalvaCriatura(EditorCriatura::TEditor &e, const QString &tipo)
{
    // The cells stand in grid order, so the position matters: cell 5 is the attack type and cell 8
    // the Strength multiplier, which a later test overwrites. The comma in the bonus text and the
    // one in "1,5" are treated differently by the build.
    e.GridAtaques.linhas.append({QString(), QStringLiteral("459"), QStringLiteral("1"), QStringLiteral("Mordida"),
                                 QStringLiteral("veneno, forte"), tipo, QStringLiteral("1"), QStringLiteral("d6"),
                                 QStringLiteral("1,5"), QString()});
}

}

// Builds the same editor twice, first as a plain creature and then as a playable race, so what
// differs between the two results comes from the fields changed in between.
TEST(SalvaCriatura, EachColumnTravelsInItsType)
{
    const auto l = LeituraSalvaCriatura();
    EditorCriatura::TEditor e(l);
    // The outer blanks must go, while the quotes and the comma inside the name must come through
    // unchanged.
    e.textos[QStringLiteral("EdtMONSTRO")] = QStringLiteral(" Ogro 'Rei', o Grande ");
    e.textos[QStringLiteral("EdtFORCA")] = QStringLiteral("Nula");
    e.textos[QStringLiteral("EdtDESTREZA")] = QStringLiteral("18");
    e.textos[QStringLiteral("EdtRD_TIPO")] = QStringLiteral("magia");
    e.textos[QStringLiteral("EdtSUBTIPO")] = QStringLiteral("Fogo, Mal");
    EscolheSalvaCriatura(e, QStringLiteral("CmbDESL_VOO"), QStringLiteral("10,5"));
    EscolheSalvaCriatura(e, QStringLiteral("CmbAMBIENTE"), QStringLiteral("Colinas, Montanhas e Planícies"));
    EscolheSalvaCriatura(e, QStringLiteral("CmbCla"), QStringLiteral("Guerreiro"));
    EscolheSalvaCriatura(e, QStringLiteral("CmbPLANO"), QStringLiteral("Abismo"));
    EscolheSalvaCriatura(e, QStringLiteral("CmbFORTITUDE"), QStringLiteral("Bom"));
    e.bipede = QStringLiteral("RbQ");
    // The order of the types matters for the expected rows below, because the result keeps the
    // grid's order.
    for (const char *t : {"Base de Ataque", "Secundário", "Primário"})
        AtaqueSalvaCriatura(e, QString::fromUtf8(t));

    const SalvaCriatura::TMontagem r = SalvaCriatura::Monta(e, l);
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    const QJsonObject m = r.criatura.value("monstro").toObject();
    EXPECT_EQ(r.criatura.value("id").toInt(), 0);
    EXPECT_EQ(m.value("MONSTRO").toString(), "Ogro 'Rei', o Grande");
    EXPECT_EQ(m.value("BUSCA").toString(), "Ogro 'Rei', o Grande");
    EXPECT_EQ(m.value("AMBIENTE").toString(), "Colinas, Montanhas e Planícies");
    // Commas become semicolons in the subtype and in an attack's bonus, but not in the name or the
    // environment.
    EXPECT_EQ(m.value("SUBTIPO").toString(), "Fogo; Mal");
    EXPECT_DOUBLE_EQ(m.value("DESL_VOO").toDouble(), 10.5);
    // A null ability keeps no score, as the catalogue's do.
    EXPECT_TRUE(m.value("FORCA").isNull());
    EXPECT_EQ(m.value("FOR_MOD").toString(), "N");
    EXPECT_EQ(m.value("DESTREZA").toInt(), 18);
    // A typed score has no mode on a plain creature; the same 18 gets "S" once the creature is a
    // playable race.
    EXPECT_TRUE(m.value("DES_MOD").isNull());
    // An ability left untyped is null as well, but unlike "Nula" it was never declared absent.
    EXPECT_TRUE(m.value("CONSTITUICAO").isNull());
    // A kind typed alone gets its slash in front.
    EXPECT_EQ(m.value("RD_TIPO").toString(), "/magia");
    EXPECT_EQ(m.value("BIPEDE").toString(), "Q");
    // Names are saved as ids, found through the lookups above.
    EXPECT_EQ(m.value("ID_CLA").toInt(), 7);
    EXPECT_EQ(m.value("ID_PLN").toInt(), 2);
    // With no class levels or dice in play, "Bom" is saved as 12, and a save left unchosen as 6.
    EXPECT_EQ(m.value("FORTITUDE").toInt(), 12);
    EXPECT_EQ(m.value("REFLEXOS").toInt(), 6);
    // An empty number field travels as null and not as 0, so "not filled in" stays distinct from a
    // real zero.
    EXPECT_TRUE(m.value("CA_MATURAL").isNull());
    EXPECT_TRUE(r.criatura.value("animal").isNull());
    // The race part stays null until CmbRaça says "Sim".
    EXPECT_TRUE(r.criatura.value("raca").isNull());

    const QJsonArray atq = r.criatura.value("monstro_atq").toArray();
    ASSERT_EQ(atq.size(), 3);
    const struct {
        QJsonValue tipo;
        const char *base;
        // Expected per row: the base attack row has its own heading and is the only one with
        // USA_BBA, the secondary row carries "Ataque Total:" and base 2, and the primary row after
        // it has no heading and base 1.
        QJsonValue usaBba;
    } esperado[] = {{QStringLiteral("Ataque:"), "1", QStringLiteral("1")},
                    {QStringLiteral("Ataque Total:"), "2", QJsonValue()},
                    {QJsonValue(), "1", QJsonValue()}};
    for (int i = 0; i < 3; ++i) {
        const QJsonObject a = atq.at(i).toObject();
        // The order number counts from 1, while the array counts from 0.
        EXPECT_EQ(a.value("ORD").toInt(), i + 1);
        EXPECT_EQ(a.value("TIPO"), esperado[i].tipo) << i;
        EXPECT_EQ(a.value("BASE").toString(), QLatin1String(esperado[i].base)) << i;
        EXPECT_EQ(a.value("USA_BBA"), esperado[i].usaBba) << i;
        EXPECT_EQ(a.value("ID_ARM").toInt(), 459);
        EXPECT_DOUBLE_EQ(a.value("XFOR").toDouble(), 1.5);
        EXPECT_EQ(a.value("BONUS").toString(), "veneno; forte");
    }

    // A playable race: the scores are racial adjustments; "10/magia" stays as typed.
    EscolheSalvaCriatura(e, QStringLiteral("CmbRaça"), QStringLiteral("Sim"));
    e.textos[QStringLiteral("EdtRD_TIPO")] = QStringLiteral("10/magia");
    EscolheSalvaCriatura(e, QStringLiteral("CmbRACIAL"), QStringLiteral("Gigantes"));
    // CmbClasse fills the race's favoured class, whereas CmbCla above fills the creature's own
    // class; both find id 7 here.
    EscolheSalvaCriatura(e, QStringLiteral("CmbClasse"), QStringLiteral("Guerreiro"));
    EscolheSalvaCriatura(e, QStringLiteral("CmbIdioma"), QStringLiteral("Gigante"));
    const QJsonObject c2 = SalvaCriatura::Monta(e, l).criatura;
    const QJsonObject m2 = c2.value("monstro").toObject();
    EXPECT_EQ(m2.value("DES_MOD").toString(), "S");
    EXPECT_EQ(m2.value("RD_TIPO").toString(), "10/magia");
    const QJsonObject raca = c2.value("raca").toObject();
    EXPECT_EQ(raca.value("RACA").toString(), "Ogro 'Rei', o Grande");
    EXPECT_EQ(raca.value("ID_CLAFAV1").toInt(), 7);
    EXPECT_EQ(raca.value("TIPO").toInt(), 3);
    EXPECT_EQ(raca.value("RACIAL").toString(), "Gigantes");
    // The height was never typed: it comes from the row of the chosen group, "Gigantes". That row
    // gives no weight, so PESO stays null.
    EXPECT_DOUBLE_EQ(raca.value("ALTURA").toDouble(), 2.5);
    EXPECT_TRUE(raca.value("PESO").isNull());
    // Its chosen language, then the group's race's own of kind 2.
    EXPECT_EQ(c2.value("raca_idm").toArray(),
              (QJsonArray{QJsonObject{{"ID_IDM", 6}, {"TIPO", 1}}, QJsonObject{{"ID_IDM", 1}, {"TIPO", 2}}}));
}

// The build must refuse bad text instead of saving it as 0 or null, and the message must lead the
// user to the place. A plain field is named by its label and an attack by its row number.
TEST(SalvaCriatura, AFieldThatIsNotANumberStopsTheBuildNamingIt)
{
    const auto l = LeituraSalvaCriatura();
    EditorCriatura::TEditor e(l);
    e.textos[QStringLiteral("EdtMONSTRO")] = QStringLiteral("Ogro");
    e.textos[QStringLiteral("EdtCA_MATURAL")] = QStringLiteral("abc");
    SalvaCriatura::TMontagem r = SalvaCriatura::Monta(e, l);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.erro.contains(QStringLiteral("Armadura Natural"))) << r.erro.toStdString();
    // The first field is made valid again, so the second failure can come only from the attack
    // row.
    e.textos[QStringLiteral("EdtCA_MATURAL")] = QStringLiteral("5");
    AtaqueSalvaCriatura(e, QStringLiteral("Primário"));
    // Row 1 is the attack just added, and column 8 is its Strength multiplier.
    e.GridAtaques.DefineCelula(1, 8, QStringLiteral("x2"));
    r = SalvaCriatura::Monta(e, l);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.erro.contains(QStringLiteral("Ataques (linha 1)"))) << r.erro.toStdString();
}

// The back page from fixture sheets and fake rows: whole pages against golden files, and
// the rules behind the boxes that are easy to get wrong.
#include "PaginasFixture.h"
#include "Sessao.h"
#include "Verso.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace paginas;

namespace {

// Builds whole back pages from a sheet in INI text and canned database rows, then checks the HTML.
// Casos holds the named characters; Monta loads one into an IniStore, fills a BancoFalso, runs the
// page's five stages in order and returns the HTML with the fake, so a test can also look at the
// questions asked. The fake finds rows by the exact condition text, so a query worded differently
// gets no rows and shows up as missing content. The golden suite compares entire pages, the other
// tests single rows and boxes, and LoadBoxes calls Verso::Carga without building a page.
const QString kPastaVerso = QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/paginas/verso/");

// The load line as the sheet stores it: the current band and weight first, then five limits,
// parted by " | ". The page splits it into separate boxes, so the wording and the separators
// matter.
const QString kCargas = QStringLiteral(
    "Carga Atual: Média: 45,50Kg | Leve até 38,000Kg | Média até 76,500Kg | Pesada até 115,000Kg | Erguer até "
    "230,000Kg | Empurrar até 575,000Kg");

// Builds one row of the feats table; columns not named here stay empty. In each case the table
// begins with a blank row before any feat, and the empty character shows that this row prints
// nothing.
QStringList Talento(const char *id, const char *nome, const char *detalhe, const char *nivel)
{
    QStringList l(ColTalento::Colunas);
    l[ColTalento::Id] = QLatin1String(id);
    l[ColTalento::Texto] = QString::fromUtf8(nome);
    l[ColTalento::Tipo] = QString::fromUtf8(detalhe);
    l[ColTalento::DV] = QLatin1String(nivel);
    return l;
}

struct Caso {
    QString ini;
    Tabela talentos;
    QString rotuloCarga;
    // May be left empty, as in "vazio"; Monta checks before calling it.
    std::function<void(BancoFalso &)> linhas;
};

// One record with a VALOR field, the form in which the page reads a sum. QString::number keeps six
// significant digits, so a value from a million up would turn into exponent form; the sums used
// here stay far below that.
QString Soma(double v)
{
    return Registros({{{QStringLiteral("VALOR"), QString::number(v)}}});
}

// Answers the five money queries for character 7, the id that Monta gives the page. The income
// total is passed separately and not computed, so a caller must keep it equal to its parts: 620 =
// 500 initial + 0 sales + 120 gains.
void Dinheiro(BancoFalso &b, double entradas, double saidas, double inicial, double vendas, double ganhos)
{
    b.linhas[QStringLiteral("itens|SOMA = 'E' and ID_PER = 7")] = Soma(entradas);
    b.linhas[QStringLiteral("itens|SOMA = 'S' and ID_PER = 7")] = Soma(saidas);
    b.linhas[QStringLiteral("itens|ID_ITEM = 1 and ID_PER = 7")] = Soma(inicial);
    b.linhas[QStringLiteral("itens|SOMA = 'E' and ORIGEM <> 'D' and ID_PER = 7")] = Soma(vendas);
    b.linhas[QStringLiteral("itens|SOMA = 'E' and ORIGEM = 'D' and ID_PER = 7")] = Soma(ganhos);
}

// The sort clause is part of the key because the page sends it within the condition. The limit
// goes as a separate argument and is not part of the key.
const QString kEquipamento = QStringLiteral("itens|ATUAL > 0 and ID_PER = 7 order by ATUAL desc");

QMap<QString, Caso> Casos()
{
    QMap<QString, Caso> c;
    // No sheet keys, no feats and no rows: every query gets an empty string, not even a record
    // with a zero.
    c[QStringLiteral("vazio")] = {QStringLiteral("[Imprimir]\n"), {QStringList(ColTalento::Colunas)}, QString(), {}};

    Caso cheio;
    cheio.ini = QStringLiteral(
                    "[Imprimir]\nCargas=%1\n"
                    "Familiar=<NOME>Piu</NOME><MONSTRO>Coruja</MONSTRO><TIPO>Animal</TIPO><TAMANHO>Miúdo</TAMANHO>"
                    "<PV>4</PV><CA>17</CA><INICIA>+3</INICIA><DESLOCA>3m, voo 12m</DESLOCA><FORT>2</FORT><REF>5</REF>"
                    "<VON>4</VON><HAB>For 4, Des 17</HAB><ATQ>Garras +5 (1d4-3)</ATQ><AESP>Entregar toque</AESP>"
                    "<PRC>Observar +14</PRC><QESP>Visão na penumbra</QESP>\n"
                    "Montaria=<NOME>Trovão</NOME><MONSTRO>Cavalo de guerra</MONSTRO><TIPO>Animal</TIPO>"
                    "<TAMANHO>Grande</TAMANHO><PV>30</PV><CA>14</CA><INICIA>+1</INICIA><DESLOCA>15m</DESLOCA>"
                    "<FORT>6</FORT><REF>5</REF><VON>1</VON><HAB>For 18</HAB><ATQ>Cascos +4 (1d6+4)</ATQ>"
                    "<PRC>Ouvir +4</PRC>\n"
                    "[Magias]\nPreparadas=12[2][5][x],x[1][5][],7[1][5][]\n")
                    .arg(kCargas);
    // One feat with a detail, one without, and a gain with no id whose name contains markup that
    // has to be escaped.
    cheio.talentos = {QStringList(ColTalento::Colunas), Talento("5", "Foco em Arma", "Espada Longa", "1"),
                      Talento("9", "Ataque Poderoso", "", "1"), Talento("", "Estilo <i>", "", "2")};
    cheio.rotuloCarga = QStringLiteral("45,50 (Negada: 3,25)");
    cheio.linhas = [](BancoFalso &b) {
        QList<QMap<QString, QString>> itens;
        // The server sorts and limits; a longer answer is still cut at 48.
        for (int n = 60; n >= 1; --n)
            itens.append({{QStringLiteral("ITEM"), QStringLiteral("Item %1").arg(n)},
                          {QStringLiteral("ATUAL"), QString::number(n)}});
        // Index 1 is the second row, the item with quantity 59, so the escaped name must appear
        // beside 59.
        itens[1][QStringLiteral("ITEM")] = QStringLiteral("<b>x</b>");
        b.linhas[kEquipamento] = Registros(itens);
        Dinheiro(b, 620, 200, 500, 0, 120);
        b.nomes[QStringLiteral("magias.MAGIA.12")] = QStringLiteral("Mísseis Mágicos");
        b.nomes[QStringLiteral("magias.MAGIA.7")] = QStringLiteral("Escudo Arcano");
        // The entry 12[2][5][x] joins three lookups: spell 12 gives the name, class 5 the
        // abbreviation "Mag", and magias_cla for that pair the level 1. The row then reads 2,
        // Mísseis Mágicos, "Mag 1º".
        b.nomes[QStringLiteral("classe.ABREV.5")] = QStringLiteral("Mag");
        b.linhas[QStringLiteral("magias_cla|ID_CLA = 5 and ID_MAG = 12")] =
            Registros({{{QStringLiteral("NIVEL"), QStringLiteral("1")}}});
        b.linhas[QStringLiteral("magias_cla|ID_CLA = 5 and ID_MAG = 7")] =
            Registros({{{QStringLiteral("NIVEL"), QStringLiteral("1")}}});
    };
    c[QStringLiteral("cheio")] = cheio;

    Caso comp;
    // The companion has neither AESP nor QESP, so its box must leave out both special lines.
    comp.ini = QStringLiteral("[Imprimir]\nCargas=%1\n"
                              "Companheiro=<NOME>Presa</NOME><MONSTRO>Lobo</MONSTRO><TIPO>Animal</TIPO>"
                              "<TAMANHO>Médio</TAMANHO><PV>13</PV><CA>14</CA><INICIA>+2</INICIA><DESLOCA>15m</DESLOCA>"
                              "<FORT>5</FORT><REF>5</REF><VON>1</VON><HAB>For 13</HAB><ATQ>Mordida +3 (1d6+1)</ATQ>"
                              "<PRC>Farejar +4</PRC>\n")
                   .arg(kCargas);
    comp.talentos = {QStringList(ColTalento::Colunas)};
    comp.rotuloCarga = QStringLiteral("45,50");
    // Here the sums exist and are zero, unlike in "vazio", where the queries return nothing.
    comp.linhas = [](BancoFalso &b) { Dinheiro(b, 0, 0, 0, 0, 0); };
    c[QStringLiteral("companheiro")] = comp;
    return c;
}

struct Montada {
    QString html;
    BancoFalso banco;
};

Montada Monta(const QString &nome)
{
    // The theme is global session state, so it is set for each page and an earlier test cannot
    // change the colours compared with the golden file.
    Sessao().vTema = 0;
    const Caso caso = Casos().value(nome);
    IniStore store;
    // The 7 has to match the id passed to TMotorVerso below and the ID_PER = 7 in the fake's keys.
    store.carrega(QStringLiteral("personagem"), QStringLiteral("FICHA"), 7, caso.ini);
    const TFicha f(store);
    Montada m;
    if (caso.linhas)
        caso.linhas(m.banco);
    // The callbacks hold the address of m.banco, so they may be used only while m stays where it
    // is. The page and the callbacks are both local and end with this function.
    TFontesPaginas fontes = m.banco.Fontes();
    const QString rotulo = caso.rotuloCarga;
    fontes.RotuloCarga = [rotulo] { return rotulo; };
    TPaginaVerso p(f, TMotorVerso{7, QStringLiteral("Aria <Sombra>"), caso.talentos}, fontes);
    // Stages run in order and all of them before Html is read, as each one fills its part of the
    // page.
    for (int n = 1; n <= 5; ++n)
        p.Etapa(n);
    m.html = p.Html();
    return m;
}

int Conta(const QString &html, const QString &trecho)
{
    return int(html.count(trecho));
}

}

class VersoGolden : public ::testing::TestWithParam<const char *> {};

TEST_P(VersoGolden, MatchesItsGoldenPage)
{
    const QString caso = QString::fromLatin1(GetParam());
    const Montada m = Monta(caso);
    // A template mark that was never replaced, a name between two bars, must not reach the
    // finished page.
    const QRegularExpression marca(QStringLiteral("\\|[A-Za-z0-9_Ç]+\\|"));
    EXPECT_FALSE(marca.match(m.html).hasMatch()) << marca.match(m.html).captured().toStdString();
    EXPECT_FALSE(m.html.contains(QStringLiteral("<b>x</b>")));
    EXPECT_FALSE(m.html.contains(QStringLiteral("<i>")));
    // Three tables of 48 body rows each, beside the template's two layout rows.
    EXPECT_EQ(Conta(m.html, QStringLiteral("<tr>\n")), 3 * 48 + 2);
    Confere(m.html, kPastaVerso + caso + QStringLiteral(".html"));
}

INSTANTIATE_TEST_SUITE_P(Fichas, VersoGolden, ::testing::Values("vazio", "cheio", "companheiro"));

TEST(Verso, EmptyCharacterShowsEmptyRowsAndZeroMoney)
{
    const Montada m = Monta(QStringLiteral("vazio"));
    // Two tables have two columns and one has three. The pattern runs from the row's opening to
    // its close, so a three-cell row is not counted among the two-cell ones.
    EXPECT_EQ(Conta(m.html, QStringLiteral("<tr>\n<td></td>\n<td></td>\n</tr>\n")), 2 * 48);
    EXPECT_EQ(Conta(m.html, QStringLiteral("<tr>\n<td></td>\n<td></td>\n<td></td>\n</tr>\n")), 48);
    EXPECT_TRUE(m.html.contains(QStringLiteral("<b>0,000PO</b>")));
    // The bold current amount checked above is one of these five, since its text also sits between
    // ">" and "<".
    EXPECT_EQ(Conta(m.html, QStringLiteral(">0,000PO<")), 5);
    EXPECT_TRUE(m.html.contains(QStringLiteral("<td class=\"t\">&nbsp;</td>")));
}

TEST(Verso, FullCharacterRows)
{
    const Montada m = Monta(QStringLiteral("cheio"));
    // The first 48 by quantity, the query sorted and limited by the server.
    EXPECT_TRUE(m.banco.consultas.contains(
        QStringLiteral("campanha.itens|ITEM,ATUAL|ATUAL > 0 and ID_PER = 7 order by ATUAL desc|48")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("<td>60</td>\n<td class=\"left-align max-TOP\">Item 60</td>")));
    // 60 down to 13 makes 48 rows, so Item 12 would be the 49th and is cut.
    EXPECT_TRUE(m.html.contains(QStringLiteral("<td>13</td>\n<td class=\"left-align max-TOP\">Item 13</td>")));
    EXPECT_FALSE(m.html.contains(QStringLiteral(">Item 12<")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("<td>59</td>\n<td class=\"left-align max-TOP\">&lt;b&gt;x&lt;/b&gt;</td>")));
    // A feat's detail straight after its name; a gain without one alone.
    EXPECT_TRUE(m.html.contains(QStringLiteral("<td>1</td>\n<td class=\"left-align max-TOP\">Foco em Arma(Espada Longa)</td>")));
    EXPECT_TRUE(m.html.contains(QStringLiteral(">Ataque Poderoso</td>")));
    // Prepared spells: 12 and 7 looked up, "x" skipped with an empty row.
    EXPECT_TRUE(m.html.contains(
        QStringLiteral("<td>2</td>\n<td class=\"left-align max-TOP\">Mísseis Mágicos</td>\n<td>Mag 1º</td>")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("<td>1</td>\n<td></td>\n<td></td>\n</tr>")));
    QStringList magias = m.banco.pedidosNome.filter(QStringLiteral("magias."));
    // The order is that of the sheet's entries, and "x" causes no lookup at all.
    EXPECT_EQ(magias, (QStringList{"magias.MAGIA.12", "magias.MAGIA.7"}));
    // Money: 500 + 120 in, 200 out.
    EXPECT_TRUE(m.html.contains(QStringLiteral("<b>Dinheiro Atual:</b></td><td class=\"left-align\"><b>420,000PO</b>")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Compras e Gastos:</td><td class=\"left-align\">200,000PO<")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Valor Inicial:</td><td class=\"left-align\">500,000PO<")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Ganhos em PO:</td><td class=\"left-align\">120,000PO<")));
    // Load with the denied weight, and the limits.
    EXPECT_TRUE(m.html.contains(QStringLiteral("<b>Média 45,50Kg (Negada: 3,25Kg)</b>")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Pesada:</td><td class=\"left-align\">115,000Kg<")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Empurrar:</td><td class=\"left-align\">575,000Kg<")));
    // Familiar first, mount second, each with its special lines when it has them.
    const qsizetype fam = m.html.indexOf(QStringLiteral("<td class=\"t\">Familiar&nbsp;"));
    const qsizetype mon = m.html.indexOf(QStringLiteral("<td class=\"t\">Montaria&nbsp;"));
    ASSERT_GE(fam, 0);
    EXPECT_GT(mon, fam);
    // Only the familiar has AESP and QESP, so a count of 2 would mean an empty line printed for
    // the mount.
    EXPECT_EQ(Conta(m.html, QStringLiteral("Ataques Especiais:")), 1);
    EXPECT_EQ(Conta(m.html, QStringLiteral("Qualidades Especiais:")), 1);
}

TEST(Verso, CompanionAloneLeavesTheSecondBoxEmpty)
{
    const Montada m = Monta(QStringLiteral("companheiro"));
    EXPECT_TRUE(m.html.contains(QStringLiteral("<td class=\"t\">Companheiro&nbsp;</td></tr>\n<tr><td class=\"a\"><b>Presa</b>")));
    // The second box is still drawn, with a blank title and no name, which keeps the layout fixed.
    EXPECT_TRUE(m.html.contains(QStringLiteral("<td class=\"t\">&nbsp;</td></tr>\n<tr><td class=\"a\"></td>")));
    EXPECT_FALSE(m.html.contains(QStringLiteral("Ataques Especiais:")));
    EXPECT_FALSE(m.html.contains(QStringLiteral("Qualidades Especiais:")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("<b>Média 45,50Kg</b>")));
}

TEST(Verso, LoadBoxes)
{
    // With no label there is no bracketed part. With no load line the bracket still appears,
    // keeping the space that would follow the weight: "(Negada: 1)" gives " (Negada: 1Kg)". With
    // neither, both boxes are empty.
    const struct {
        const char *cargas, *rotulo, *atual, *leve;
    } casos[] = {
        {"Carga Atual: Leve: 10,00Kg | Leve até 38,000Kg | Média até 1Kg", "", "Leve 10,00Kg", "38,000Kg"},
        {"Carga Atual: Leve: 10,00Kg | Leve até 38,000Kg", "10,00 (Negada: 2,00)", "Leve 10,00Kg (Negada: 2,00Kg)", "38,000Kg"},
        {"", "(Negada: 1)", " (Negada: 1Kg)", ""},
        {"", "", "", ""},
    };
    for (const auto &c : casos) {
        const auto v = Verso::Carga(QString::fromUtf8(c.cargas), QString::fromUtf8(c.rotulo));
        // value() gives an empty pair when the index is out of range, so a short result fails the
        // comparison instead of reading past the end.
        EXPECT_EQ(v.value(0).second, QString::fromUtf8(c.atual)) << c.cargas;
        EXPECT_EQ(v.value(1).second, QString::fromUtf8(c.leve)) << c.cargas;
    }
}

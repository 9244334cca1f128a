/*
 * Builds the front page of the character sheet by filling an HTML template. MotorAtual gathers the
 * engine's current values into a TMotorFrente, and TPaginaFrente works from that, the TFicha and
 * an ammunition source handed to its constructor. Stage 1 fills identity, abilities, defence,
 * saves and manoeuvres; stage 2 fills skills, attacks, armour, shield and portrait; stage 3 fills
 * ammunition, languages and special abilities. The functions in Frente return tag and value pairs
 * or finished table rows without touching the page, and Etapa hands pairs to Preenche and rows to
 * PreencheHtml.
 */
#include "Frente.h"

#include "Beneficios.h"
#include "Consulta.h"
#include "EstadoRegras.h"
#include "Listas.h"
#include "Manobras.h"
#include "Numeros.h"
#include "Pagina.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QFile>
#include <cmath>

namespace {

const QString kImprimirFrente = QStringLiteral("Imprimir");
const QString kPersonaFrente = QStringLiteral("Persona");

// The order is shared with the atributos and modificadores arrays, the nomes, chaves and bonus
// tables in Etapa1 and the abrev list in LinhasPericias. Reordering one means reordering them all.
enum { For, Des, Con, Int, Sab, Car };

// A cell of a generated row: escaped, and a "|" that can no longer be read as a placeholder.
QString Celula(const QString &texto)
{
    // The bar is replaced after the escaping. The other way round, the ampersand of the inserted
    // entity would itself be escaped and the reader would see the code instead of a bar.
    return Uteis::HtmlTexto(texto).replace(QLatin1Char('|'), QLatin1String("&#124;"));
}

bool Ativo(const QString &chave, const QString &lista)
{
    return Uteis::ListContains(chave, lista, true, true, true);
}

// Without the marker the whole text comes back, whereas Depois then gives nothing. PartesCA relies
// on both: a text with no "T:" or "S:" is all armour class, with no touch or surprised value.
QString Antes(const QString &texto, const QString &marca)
{
    const qsizetype i = texto.indexOf(marca);
    return i < 0 ? texto : texto.left(i);
}

QString Depois(const QString &texto, const QString &marca)
{
    const qsizetype i = texto.indexOf(marca);
    return i < 0 ? QString() : texto.mid(i + marca.size());
}

// The first item of a comma list, which loses it; a list without "," gives nothing.
QString Corta(QString &lista)
{
    const qsizetype i = lista.indexOf(QLatin1Char(','));
    if (i < 0)
        return {};
    const QString item = lista.left(i);
    // The item and its comma leave the caller's list, so repeated calls walk through it: "A,B,"
    // gives "A" and leaves "B,". Text after the last comma stays in the list, which is why
    // LinhasIdiomas ends its list with a comma.
    lista.remove(0, i + 1);
    return item;
}

// Adds up several integer values of the sheet's [Imprimir] section, for page cells that merge more
// than one bonus.
int Soma(const TFicha &f, std::initializer_list<const char *> chaves)
{
    int s = 0;
    for (const char *c : chaves)
        s += Paginas::Inteiro(f.Texto(kImprimirFrente, QLatin1String(c)));
    return s;
}

// Both texts go through Celula here, so callers pass plain text and must not escape it beforehand.
QString LinhaDupla(const QString &a, const QString &b)
{
    return QStringLiteral("<tr>\n<td class=\"left-align max-OUT\">") + Celula(a) +
           QStringLiteral("</td>\n<td class=\"left-align max-OUT\">") + Celula(b) + QStringLiteral("</td>\n</tr>\n");
}

}

namespace Frente {

// Reads the template from the program's resources as UTF-8. If the resource cannot be opened the
// result is an empty string, with no error reported.
QString Modelo()
{
    QFile f(QStringLiteral(":/paginas/frente.html"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// Copies what the front page needs out of the global state in one go, so the stages work from one
// set of values. An id that is not a number becomes 0, as toLongLong does on failure.
TMotorFrente MotorAtual()
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    const TSessao &s = Sessao();
    TMotorFrente m;
    m.idPersonagem = s.vID_PER.trimmed().toLongLong();
    m.nome = e.PerNome;
    m.usuario = s.vUsuario;
    m.raca = e.nomeRaca;
    // Both a blank id and "0" mean no template, so the template's record is read only for a real
    // id.
    m.modelo = e.idModelo.trimmed().isEmpty() || e.idModelo.trimmed() == QLatin1String("0")
                   ? QString()
                   : Uteis::GetTag(e.registroModelo, QStringLiteral("MODELO"));
    m.lei = e.tendenciaLei;
    m.moral = e.tendenciaMoral;
    m.tamanho = r.tamanho;
    m.atributos = r.atributos;
    m.modificadores = r.modificadores;
    const TPontosVida &pv = EstadoBeneficios().pv;
    m.pvMax = pv.PV_MAX;
    m.pvAtual = pv.PV_ATU;
    m.pvTemp = pv.PV_TMP;
    const QString dono = QStringLiteral("PDJ_") + QString::number(m.idPersonagem);
    m.resumo = e.resumoCombate;
    m.baseFort = e.baseFort;
    m.baseRef = e.baseRef;
    m.baseVon = e.baseVon;
    // The order Fortitude, Reflex, Will fixes the indexes of beneficiosSalva, which the salvas
    // table in Etapa1 reads as 0, 1 and 2.
    const char *salvas[] = {"<FORT>", "<REF>", "<VON>"};
    for (int i = 0; i < 3; ++i)
        m.beneficiosSalva[i] = Uteis::SumBenefits(QLatin1String(salvas[i]), QStringLiteral("1"), dono, QStringLiteral("P"));
    m.bba = r.bba;
    m.rm = e.resistenciaMagia;
    m.rd = e.reducaoDano;
    // Only the names are kept, because Etapa1 looks up the turning ability by its exact name.
    for (const QStringList &l : e.qualidadesEspeciais)
        m.especiais << l.value(ColQualidade::Nome);
    m.origensAtivas = EstadoBeneficios().origensAtivas;
    m.talentos = e.PerAllTal;
    m.pericias = e.totaisPericias;
    // Starts at 1: row 0 is not taken as a language.
    for (qsizetype i = 1; i < e.idiomas.size(); ++i) {
        const QStringList &l = e.idiomas[i];
        // A slot still to be chosen is no language yet.
        if (!l.value(ColIdioma::Id).trimmed().isEmpty() && !l.value(ColIdioma::Nome).trimmed().isEmpty())
            m.idiomas << l.value(ColIdioma::Nome);
    }
    m.substituicoes = e.textoEscolher;
    return m;
}

// The limit of 4 matches the four ammunition slots Municao fills, and the descending order puts
// the largest stocks in them. The ordering travels at the end of the condition text, while the
// limit is an argument of its own.
QString MunicaoServidor(qint64 idPersonagem)
{
    return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ITEM,ATUAL"),
                             QStringLiteral("ATUAL > 0 and CLASSIFICACAO = 'Munição' and ID_PER = ") +
                                 QString::number(idPersonagem) + QStringLiteral(" order by ATUAL desc"),
                             QStringLiteral("4"));
}

// All six class slots are joined, filled or not, so empty ones leave extra spaces in the text. A
// browser shows a run of them as one.
QString Classes(const TFicha &f)
{
    QStringList c;
    for (int n = 1; n <= 6; ++n)
        c << f.Texto(kImprimirFrente, QStringLiteral("Classe%1").arg(n));
    return c.join(QLatin1Char(' '));
}

// The sheet stores a position in this list, so the order of the names must not change: 1 is
// "Feminino" and 4 is "Masculino". A number outside 0 to 4 gives an empty text.
QString Sexo(const QString &valor)
{
    static const QStringList nomes = {QStringLiteral("Assexuado"), QStringLiteral("Feminino"),
                                      QStringLiteral("Hermafrodita"), QStringLiteral("Indefinido"),
                                      QStringLiteral("Masculino")};
    return nomes.value(Paginas::Inteiro(valor));
}

// The index counts from 0, so 4 is "Médio" and 9 is "Colossal+". An index outside the list gives
// an empty text.
QString Tamanho(int indice)
{
    static const QStringList nomes = {QStringLiteral("Minúsculo"), QStringLiteral("Diminuto"), QStringLiteral("Miúdo"),
                                      QStringLiteral("Pequeno"),   QStringLiteral("Médio"),    QStringLiteral("Grande"),
                                      QStringLiteral("Enorme"),    QStringLiteral("Imenso"),   QStringLiteral("Colossal"),
                                      QStringLiteral("Colossal+")};
    return nomes.value(indice);
}

// Writes the damage as lost points, temporary points and current points. With a maximum of 30, 22
// current and 5 temporary the result is "-8+5=22"; without temporary points it is "-8=22". An
// unhurt character with no temporary points gets an empty cell, but temporary points alone still
// show, as in "-0+5=30".
QString Dano(int maximo, int atual, int temporarios)
{
    if (atual >= maximo && temporarios == 0)
        return {};
    QString t = QLatin1Char('-') + QString::number(maximo - atual);
    if (temporarios != 0)
        t += QLatin1Char('+') + QString::number(temporarios);
    return t + QLatin1Char('=') + QString::number(atual);
}

// The share of the initiative that does not come from Dexterity. A total of 5 with a Dexterity
// modifier of 2 gives "3"; a total equal to or below the modifier gives an empty text, not zero or
// a negative number.
QString IniciativaOutros(const QString &ini, int modDes)
{
    const int i = Paginas::Inteiro(ini);
    return modDes < i ? QString::number(i - modDes) : QString();
}

// Splits the combat summary's armour class into total, touch and surprised. "18 T:12 S:16" yields
// 18, 12 and 16: the total ends before " T:", touch lies between "T:" and " S:", and surprised is
// whatever follows "S:". The spaces in the markers matter, as they keep the values free of
// trailing blanks.
std::array<QString, 3> PartesCA(const QString &ca)
{
    const QString toque = Antes(Depois(ca, QStringLiteral("T:")), QStringLiteral(" S:"));
    return {Paginas::ZeroBranco(Antes(ca, QStringLiteral(" T:"))), Paginas::ZeroBranco(toque),
            Paginas::ZeroBranco(Depois(ca, QStringLiteral("S:")))};
}

// The front page shows whole points only, rounded down, so 2.5 appears as 2. The detailed page has
// its own AtaqueBase that keeps the decimals.
QString AtaqueBase(double bba)
{
    return Paginas::ZeroBranco(int(std::floor(bba)));
}

std::array<QString, 2> ReducaoDano(const QString &rd)
{
    // Entries are joined by "," on our sheets; " e " is how a reader writes two.
    for (const QString &sep : {QStringLiteral(" e "), QStringLiteral(",")}) {
        // Only the first separator splits, and " e " is tried before the comma. "A,B e C"
        // therefore becomes "A,B" and "C", while "A,B,C" becomes "A" and "B,C". With no separator
        // the whole text goes to the first cell.
        const qsizetype i = rd.indexOf(sep);
        if (i >= 0)
            return {rd.left(i).trimmed(), rd.mid(i + sep.size()).trimmed()};
    }
    return {rd, QString()};
}

// Draws twenty ammunition boxes in four groups of five, with the marked ones at the end. For 3
// there are 17 plain boxes and then 3 marked, so the marks are the last three of the fourth group.
// Zero, a negative count and 20 or more give the row with no marks.
QString Caixas(int q)
{
    if (q <= 0 || q >= 20)
        return QStringLiteral("????? ????? ????? ?????");
    const QString s = QString(20 - q, QLatin1Char('?')) + QString(q, QChar(0x00A6));
    return s.mid(0, 5) + QLatin1Char(' ') + s.mid(5, 5) + QLatin1Char(' ') + s.mid(10, 5) + QLatin1Char(' ') + s.mid(15);
}

// Returns one table row per named skill: name, ability, ranks, other bonuses and total. Each row
// must have five cells, so the branch for unusable skills writes three empty ones after the first
// two.
QString LinhasPericias(const Tabela &pericias, const QString &talentos, const std::array<int, 6> &mods)
{
    static const QStringList abrev = {QStringLiteral("FOR"), QStringLiteral("DES"), QStringLiteral("CON"),
                                      QStringLiteral("INT"), QStringLiteral("SAB"), QStringLiteral("CAR")};
    const bool talento197 = Ativo(QStringLiteral("197"), talentos);
    QString html;
    for (const QStringList &l : pericias) {
        QString nome = l.value(ColTotalPericia::Nome).trimmed();
        if (nome.isEmpty())
            continue;
        const QString esp = l.value(ColTotalPericia::Especialidade).trimmed();
        if (!esp.isEmpty())
            nome += QStringLiteral(" (") + esp + QLatin1Char(')');
        const QString atributo = l.value(ColTotalPericia::Atributo);
        html += QStringLiteral("<tr>\n<td class=\"left-align max-PRC\">") + Celula(nome) + QStringLiteral("</td>\n<td>") +
                Celula(atributo) + QStringLiteral("</td>\n");
        const QString grad = l.value(ColTotalPericia::Graduacoes);
        // A skill flagged "1" in SemGrad, with no ranks, shows no numbers unless feat 197 is
        // present. With the feat, or with at least one rank, the totals are worked out as usual.
        if (l.value(ColTotalPericia::SemGrad).trimmed() == QLatin1String("1") && Paginas::Inteiro(grad) <= 0 &&
            !talento197) {
            html += QStringLiteral("<td></td>\n<td></td>\n<td></td>\n</tr>");
            continue;
        }
        const int outros =
            Paginas::Inteiro(l.value(ColTotalPericia::Beneficios)) + Paginas::Inteiro(l.value(ColTotalPericia::Sinergia));
        // The ability is matched by its first three letters in capitals, so a full name works as
        // well as the abbreviation. An unknown ability adds 0. With 4 ranks, benefits 2, synergy 2
        // and a modifier of 3, the other bonuses are 4 and the total is 11.
        const qsizetype a = abrev.indexOf(atributo.left(3).toUpper());
        const int total = Paginas::Inteiro(grad) + outros + (a < 0 ? 0 : mods[a]);
        html += QStringLiteral("<td>") + Celula(grad) + QStringLiteral("</td>\n<td>") + QString::number(outros) +
                QStringLiteral("</td>\n<td>") + QString::number(total) + QStringLiteral("</td>\n</tr>");
    }
    return html;
}

// Lays the languages out in pairs, at most seven rows, so a fifteenth language is not shown. The
// closing commas let Corta take the last item too: "A,B,C,," gives the rows A and B, then C and
// blank. An even count below fourteen, or no language, ends with a blank row.
QString LinhasIdiomas(const QStringList &idiomas)
{
    QString lista;
    for (const QString &i : idiomas)
        lista += i + QLatin1Char(',');
    lista += QLatin1Char(',');
    QString html;
    for (int linhas = 0; linhas < 7 && lista.contains(QLatin1Char(',')); ++linhas) {
        const QString a = Corta(lista);
        // When the first cell has taken the last comma, exchange hands over what remains and
        // empties the list, which ends the loop.
        const QString b = lista.contains(QLatin1Char(',')) ? Corta(lista) : std::exchange(lista, QString());
        html += LinhaDupla(a, b);
    }
    return html;
}

// Always six rows, whatever the lists hold, so this block of the page keeps its height. The two
// lists are consumed side by side, and the shorter one leaves blank cells.
QString LinhasEspeciais(const QString &ataques, const QString &qualidades)
{
    QString a = ataques, q = qualidades, html;
    for (int n = 0; n < 6; ++n) {
        const QString x = Corta(a), y = Corta(q);
        html += LinhaDupla(x, y);
    }
    return html;
}

QList<QPair<QString, QString>> Etapa1(const TFicha &f, const TMotorFrente &m)
{
    QList<QPair<QString, QString>> v;
    const auto imp = [&f](const char *chave) { return f.Texto(kImprimirFrente, QLatin1String(chave)); };
    const auto per = [&f](const char *chave) { return f.Texto(kPersonaFrente, QLatin1String(chave)); };
    v << qMakePair(QStringLiteral("FRENTE"), m.nome + QStringLiteral(" Frente"));
    v << qMakePair(QStringLiteral("PerNome"), m.nome);
    v << qMakePair(QStringLiteral("NmUSU"), m.usuario);
    v << qMakePair(QStringLiteral("CLA"), Classes(f));
    v << qMakePair(QStringLiteral("RAC"), m.raca);
    v << qMakePair(QStringLiteral("MOD"), m.modelo);
    v << qMakePair(QStringLiteral("TEND"), m.lei + QLatin1Char('/') + m.moral);
    v << qMakePair(QStringLiteral("OLHO"), per("CorOlhosC"));
    v << qMakePair(QStringLiteral("CAB"), per("CorCabeloC"));
    v << qMakePair(QStringLiteral("PELE"), per("CorPeleC"));
    v << qMakePair(QStringLiteral("NV"), f.Texto(QStringLiteral("Niveis"), QStringLiteral("NEP")));
    v << qMakePair(QStringLiteral("XP"), f.Texto(QStringLiteral("Niveis"), QStringLiteral("XP")));
    v << qMakePair(QStringLiteral("SEX"), Sexo(per("Sexo")));
    v << qMakePair(QStringLiteral("IDA"), per("Idade"));
    v << qMakePair(QStringLiteral("TAM"), Tamanho(m.tamanho));
    // Height and weight are plain numbers in the sheet: the page names their units.
    const auto comUnidade = [](const QString &valor, const char *unidade) {
        // A blank value stays blank, so the page never shows a unit with no number before it.
        return valor.trimmed().isEmpty() ? valor : valor.trimmed() + QLatin1Char(' ') + QLatin1String(unidade);
    };
    v << qMakePair(QStringLiteral("ALT"), comUnidade(per("Altura"), "m"));
    v << qMakePair(QStringLiteral("PES"), comUnidade(per("Peso"), "kg"));
    v << qMakePair(QStringLiteral("DIV"), per("Divindade"));
    v << qMakePair(QStringLiteral("ORG"), per("Organização"));

    static const char *const nomes[] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
    static const char *const chaves[] = {"For", "DES", "CON", "INT", "SAB", "CAR"};
    static const char *const bonus[] = {"BFor", "BDES", "BCON", "BINT", "BSAB", "BCAR"};
    for (int a = 0; a < 6; ++a) {
        const QString n = QLatin1String(nomes[a]);
        v << qMakePair(n, a == Des ? imp(chaves[a]) : Paginas::ZeroBranco(imp(chaves[a])));
        v << qMakePair(QLatin1Char('B') + n, imp(bonus[a]));
        // The sheet holds the permanent score and the engine the current one. When they differ,
        // the temporary cells show the engine's score and its modifier: 14 in the sheet and 18 in
        // the engine print 18 and the modifier of 18. When they agree, both cells are empty.
        const bool temporario = m.atributos[a] != Paginas::Inteiro(imp(chaves[a]));
        v << qMakePair(QLatin1Char('T') + n, temporario ? QString::number(m.atributos[a]) : QString());
        v << qMakePair(QStringLiteral("TB") + n,
                       temporario ? QString::number(Uteis::AbilityModifier(m.atributos[a])) : QString());
    }
    v << qMakePair(QStringLiteral("PV"), QString::number(m.pvMax));
    v << qMakePair(QStringLiteral("DN"), Dano(m.pvMax, m.pvAtual, m.pvTemp));
    const QString ini = Uteis::GetTag(m.resumo, QStringLiteral("INI"));
    v << qMakePair(QStringLiteral("INI"), ini);
    v << qMakePair(QStringLiteral("IDES"), QString::number(m.modificadores[Des]));
    v << qMakePair(QStringLiteral("IOUT"), IniciativaOutros(ini, m.modificadores[Des]));
    v << qMakePair(QStringLiteral("MOV"), imp("Deslocamento"));
    const auto ca = PartesCA(Uteis::GetTag(m.resumo, QStringLiteral("CA")));
    v << qMakePair(QStringLiteral("CA"), ca[0]);
    v << qMakePair(QStringLiteral("TOQ"), ca[1]);
    v << qMakePair(QStringLiteral("SUR"), ca[2]);
    v << qMakePair(QStringLiteral("CA_DES"), QString::number(m.modificadores[Des]));
    // Armour, shield and natural armour each have one cell, so each sums two sheet values. Etapa2
    // uses the same armour and shield pairs for its "Bônus" texts, and they must stay in step.
    v << qMakePair(QStringLiteral("CA_ARD"), Paginas::ZeroBranco(Soma(f, {"CA_ARD", "CA_MEL"})));
    v << qMakePair(QStringLiteral("CA_ESC"), Paginas::ZeroBranco(Soma(f, {"CA_ESC", "CA_ESM"})));
    v << qMakePair(QStringLiteral("CA_NAT"), Paginas::ZeroBranco(Soma(f, {"CA_NAT", "CA_NTM"})));
    // Tag and sheet key are the same text here. They are read as UTF-8 because "CA_INÇ" has a
    // letter outside ASCII, which a Latin-1 reading would garble.
    for (const char *c : {"CA_TAM", "CA_MER", "CA_SAB", "CA_DEF", "CA_ESQ", "CA_INÇ", "CA_SOR", "CA_VEL", "CA_PRF", "CA_SAG"})
        v << qMakePair(QString::fromUtf8(c), Paginas::ZeroBranco(f.Texto(kImprimirFrente, QString::fromUtf8(c))));
    // Collects the bonuses that have no cell of their own. A bonus given its own cell must leave
    // this list, or the page would count it twice.
    v << qMakePair(QStringLiteral("CA_OUT"),
                   Paginas::ZeroBranco(Soma(f, {"CA_CUM", "CA_COB", "CA_EQP", "CA_COM", "CA_INE", "CA_RAC", "CA_DEB",
                                                "CA_PER", "CA_MOR", "CA_MOV", "CA_INT", "CA_NCL"})));

    struct Salva {
        const char *total, *base, *hab, *outros, *chaveBase;
        double valor;
        int mod, beneficio;
    };
    const Salva salvas[] = {
        {"FORT", "FBZ", "FHAB", "FOUT", "BzFort", m.baseFort, m.modificadores[Con], m.beneficiosSalva[0]},
        {"REF", "RBZ", "RHAB", "ROUT", "BzRef", m.baseRef, m.modificadores[Des], m.beneficiosSalva[1]},
        {"VON", "VBZ", "VHAB", "VOUT", "BzVon", m.baseVon, m.modificadores[Sab], m.beneficiosSalva[2]},
    };
    for (const Salva &s : salvas) {
        // The base may have a fraction, and it is dropped only after everything is added: 3.5 + 2
        // + 1 is 6.5 and prints as 6.
        const int total = int(std::trunc(s.valor + s.mod + s.beneficio));
        v << qMakePair(QLatin1String(s.total), QString::number(total));
        v << qMakePair(QLatin1String(s.base), imp(s.chaveBase));
        v << qMakePair(QLatin1String(s.hab), QString::number(s.mod));
        // Worked back from the total, so the printed base, ability and other cells add up to it.
        // With a total of 6, a modifier of 2 and a sheet base of 3, the other cell shows 1.
        v << qMakePair(QLatin1String(s.outros), QString::number(total - s.mod - Paginas::Inteiro(imp(s.chaveBase))));
    }
    v << qMakePair(QStringLiteral("BBA"), AtaqueBase(m.bba));
    v << qMakePair(QStringLiteral("RM"), Paginas::ZeroBranco(m.rm));
    const auto rd = ReducaoDano(m.rd);
    v << qMakePair(QStringLiteral("RD1"), rd[0]);
    v << qMakePair(QStringLiteral("RD2"), rd[1]);
    const char *manobras[][2] = {{"AGA", "Agarrar"}, {"ATP", "Atropelar"}, {"ENC", "Encontrão"}, {"IMB", "Imobilizar"},
                                 {"DSM", "Desarme"}, {"SEP", "Separar"},   {"DIS", "TestConj"}};
    for (const auto &mb : manobras)
        v << qMakePair(QLatin1String(mb[0]), Paginas::ZeroBranco(f.Texto(kImprimirFrente, QString::fromUtf8(mb[1]))));
    QString expulsar;
    if (m.especiais.contains(QStringLiteral("Expulsar ou Fascinar Mortos-Vivos"))) {
        // The bonus of 4 counts once, even when both origins are active. A Charisma modifier of 3
        // then gives 7. A character without the turning ability gets an empty cell.
        const bool bonus4 = Ativo(QStringLiteral("MAG_1651"), m.origensAtivas) || Ativo(QStringLiteral("MAG_786"), m.origensAtivas);
        expulsar = QString::number(m.modificadores[Car] + (bonus4 ? 4 : 0));
    }
    v << qMakePair(QStringLiteral("EXP"), expulsar);
    return v;
}

QList<QPair<QString, QString>> Etapa2(const TFicha &f, const TMotorFrente &m)
{
    QList<QPair<QString, QString>> v;
    const auto imp = [&f](const QString &chave) { return f.Texto(kImprimirFrente, chave); };
    v << qMakePair(QStringLiteral("SIN"), m.substituicoes + imp(QStringLiteral("Sinergias")));
    for (int n = 1; n <= 8; ++n) {
        const QString ataque = imp(QStringLiteral("Ataque%1").arg(n));
        // Text before the first bar is the weapon's name and the rest its details, later bars
        // included. An attack without a bar goes whole into the details, leaving the name empty.
        const qsizetype i = ataque.indexOf(QLatin1Char('|'));
        v << qMakePair(QStringLiteral("ARM%1").arg(n), i < 0 ? QString() : ataque.left(i));
        v << qMakePair(QStringLiteral("DARM%1").arg(n), i < 0 ? ataque : ataque.mid(i + 1));
    }
    const QString torso = f.Texto(QStringLiteral("Espaco"), QStringLiteral("TorsoSobre"));
    // While the origin AÇA_207 is active, the page says "Sem Armadura" even if the torso slot is
    // filled. AÇA_208 does the same for the shield.
    if (!torso.trimmed().isEmpty() && !Ativo(QStringLiteral("AÇA_207"), m.origensAtivas)) {
        // The fields are, in order, arcane failure, penalty, maximum Dexterity and movement.
        // Movement may contain bars itself, so everything from the fourth field on is joined
        // again: "25|-4|3|9|6" ends in "9|6". Missing fields do not stop the line from being
        // built.
        const QStringList inf = imp(QStringLiteral("ARDInf")).split(QLatin1Char('|'));
        const QString resto = inf.size() > 3 ? QStringList(inf.mid(3)).join(QLatin1Char('|')) : QString();
        v << qMakePair(QStringLiteral("ARD"), torso);
        v << qMakePair(QStringLiteral("DARD"), QStringLiteral("Bônus:") + QString::number(Soma(f, {"CA_ARD", "CA_MEL"})) +
                                                   QStringLiteral(" | Falha Arcana: ") +
                                                   QString::number(Paginas::Inteiro(inf.value(0))) +
                                                   QStringLiteral("% | Penalidade: ") +
                                                   QString::number(Paginas::Inteiro(inf.value(1))) +
                                                   QStringLiteral(" | Max. Destreza: ") +
                                                   QString::number(Paginas::Inteiro(inf.value(2))) +
                                                   QStringLiteral(" | Desloca. : ") + resto);
    } else {
        v << qMakePair(QStringLiteral("ARD"), QStringLiteral("Sem Armadura"));
        v << qMakePair(QStringLiteral("DARD"), QString());
    }
    const QString escudo = f.Texto(QStringLiteral("Espaco"), QStringLiteral("Escudo"));
    if (!escudo.trimmed().isEmpty() && !Ativo(QStringLiteral("AÇA_208"), m.origensAtivas)) {
        // The shield has just two fields, arcane failure before the first bar and penalty after
        // it. The penalty is printed as text, not converted to a number, and without a bar it
        // stays empty.
        const QString inf = imp(QStringLiteral("ESCInf"));
        const qsizetype i = inf.indexOf(QLatin1Char('|'));
        v << qMakePair(QStringLiteral("ESC"), escudo);
        v << qMakePair(QStringLiteral("DESC"), QStringLiteral("Bônus:") + QString::number(Soma(f, {"CA_ESC", "CA_ESM"})) +
                                                   QStringLiteral(" | Falha Arcana: ") +
                                                   QString::number(Paginas::Inteiro(i < 0 ? inf : inf.left(i))) +
                                                   QStringLiteral("% | Penalidade: ") + (i < 0 ? QString() : inf.mid(i + 1)));
    } else {
        v << qMakePair(QStringLiteral("ESC"), QStringLiteral("Sem Escudo"));
        v << qMakePair(QStringLiteral("DESC"), QString());
    }
    return v;
}

// Always returns all four slots. A slot with no record gets an empty name and a row of unmarked
// boxes, so no ammunition placeholder is left unfilled when there are fewer records.
QList<QPair<QString, QString>> Municao(const QString &registros)
{
    QList<QPair<QString, QString>> v;
    Uteis::RecordReader r(registros);
    for (int n = 1; n <= 4; ++n) {
        const bool tem = r.next();
        v << qMakePair(QStringLiteral("MUN%1").arg(n), tem ? r.value(u"ITEM") : QString());
        v << qMakePair(QStringLiteral("QMUN%1").arg(n), Caixas(tem ? Paginas::Inteiro(r.value(u"ATUAL")) : 0));
    }
    return v;
}

}

// The two logos are permitted up front because the template always needs them. The portrait
// depends on the sheet and is permitted in stage 2.
TPaginaFrente::TPaginaFrente(const TFicha &ficha, TMotorFrente motor, FonteMunicao municao, QString modelo)
    : TPaginaFicha(Paginas::Frente, std::move(modelo)), m_ficha(ficha), m_m(std::move(motor)), m_municao(std::move(municao))
{
    PermiteImagem(QUrl(QStringLiteral("qrc:/paginas/logo-tavro.png")));
    PermiteImagem(QUrl(QStringLiteral("qrc:/paginas/logo-edicao.png")));
}

TPaginaFrente::~TPaginaFrente() = default;

// Runs one stage of the page; numbers other than 1 to 3 do nothing.
void TPaginaFrente::Etapa(int n)
{
    switch (n) {
    case 1:
        for (const auto &[tag, valor] : Frente::Etapa1(m_ficha, m_m))
            Preenche(tag, valor);
        break;
    case 2: {
        // The rows are already markup, with their texts escaped in Celula, so they go in through
        // PreencheHtml. Preenche is for plain values.
        PreencheHtml(QStringLiteral("PRCS"), Frente::LinhasPericias(m_m.pericias, m_m.talentos, m_m.modificadores));
        for (const auto &[tag, valor] : Frente::Etapa2(m_ficha, m_m))
            Preenche(tag, valor);
        const QString link = m_ficha.Texto(QStringLiteral("Persona"), QStringLiteral("Link")).trimmed();
        // Only the picture the sheet names may be fetched; the view refuses every scheme
        // but http and https.
        PreencheHtml(QStringLiteral("LINK"),
                     link.isEmpty() ? QString()
                                    : QStringLiteral("<img src=\"") + Celula(link) +
                                          QStringLiteral("\" width=\"176\" height=\"222\" alt=\"Retrato\">"));
        if (!link.isEmpty())
            PermiteImagem(QUrl(link));
        break;
    }
    case 3:
        // With no ammunition source set, an empty record text is read instead, and the four slots
        // come out blank.
        for (const auto &[tag, valor] : Frente::Municao(m_municao ? m_municao(m_m.idPersonagem) : QString()))
            Preenche(tag, valor);
        PreencheHtml(QStringLiteral("IDIS"), Frente::LinhasIdiomas(m_m.idiomas));
        PreencheHtml(QStringLiteral("ESPS"),
                     Frente::LinhasEspeciais(m_ficha.Texto(QStringLiteral("Imprimir"), QStringLiteral("AtaquesEspeciais")),
                                             m_ficha.Texto(QStringLiteral("Imprimir"),
                                                           QStringLiteral("QualidadesEspeciais"))));
        break;
    default:
        break;
    }
}

/*
 * Turns a class's stored records into the level table, the spell tables and the Portuguese
 * sentences of its page. Each table starts as a full block from GradeVazia, has its rows filled at
 * the index Nivel gives, and is cut to the last level needed at the end. The sentence functions
 * read tagged columns from one record text and append fragments in a fixed order. Nothing is kept
 * between calls: the results depend on the arguments alone.
 */
#include "TabelasClasse.h"

#include "Tags.h"

#include <QRegularExpression>

namespace Descricoes {

namespace {

// A full grid has 22 rows, 0 for the titles, 1 to 20 for the levels and this spare one, so each
// value Nivel returns is a valid row index.
constexpr int kUltimaLinha = 21; // levels that are not a number land on this row

bool VazioTabelas(const QString &s) { return s.trimmed().isEmpty(); }

// A level from NIVEL: 1..20, or the spare row for anything else (a level 0 would
// otherwise overwrite the title row).
int Nivel(const QString &texto)
{
    // Empty or non-numeric text leaves ok false, so "" and "abc" give 21, and so do "0" and "35";
    // " 7 " is trimmed and gives 7.
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok && n >= 1 && n <= kUltimaLinha ? n : kUltimaLinha;
}

QString Digitos(const QString &s)
{
    // Digits are joined in order whatever stands between them: "<3>" gives "3", and a text with 1
    // and 5 apart gives "15".
    QString r;
    for (QChar ch : s)
        if (ch.isDigit())
            r += ch;
    return r;
}

TGrade GradeVazia(const QStringList &titulo)
{
    // Each row gets one empty cell per title, so later writes by column stay in range. The spare
    // row keeps an empty first cell because the numbering stops at 20.
    TGrade g(kUltimaLinha + 1, QStringList(titulo.size()));
    g[0] = titulo;
    for (int n = 1; n <= 20; ++n)
        g[n][0] = QString::number(n);
    return g;
}

QStringList TituloMagias()
{
    // Eleven titles, "NV" and then "0º" to "9º", which puts circle c in column c + 1.
    QStringList t{QStringLiteral("NV")};
    for (int c = 0; c <= 9; ++c)
        t << QString::number(c) + QStringLiteral("º");
    return t;
}

}

QString ValorBBA(const QString &bba, int n)
{
    // The match is exact, without trimming. Integer division rounds down: at level 5 the three
    // progressions give 5, 3 (15 / 4) and 2. The product has to come first, since 3 / 4 alone
    // would be 0.
    if (bba == QLatin1String("20"))
        return QString::number(n);
    if (bba == QLatin1String("15"))
        return QString::number(n * 3 / 4);
    if (bba == QLatin1String("10"))
        return QString::number(n / 2);
    return QString();
}

QString ValorResistencia(const QString &resistencia, int n)
{
    // The good save runs from 2 at level 1 (0 + 2) to 12 at level 20; the poor one is 0 until
    // level 3 and reaches 6 at level 20.
    if (resistencia == QLatin1String("12"))
        return QString::number(n / 2 + 2);
    if (resistencia == QLatin1String("6"))
        return QString::number(n / 3);
    return QString();
}

QString SufixoHabilidade(const QString &bonus, const QString &desc, const QString &dia)
{
    // Both signs mark a bonus that repeats by level, with the step between them: bonus "1" with
    // "<3>" gives " +1/3 Níveis", and without a bonus " a cada 3 Níveis".
    const bool entreSinais = desc.contains(QLatin1Char('<')) && desc.contains(QLatin1Char('>'));
    QString s;
    if (!VazioTabelas(bonus)) {
        if (VazioTabelas(desc)) {
            s = QStringLiteral(" +") + bonus;
        } else if (desc.contains(QLatin1Char('$'))) {
            QString d = desc;
            // Only the first "$" is replaced, and this case is tested before the signs: bonus "2"
            // with "$d6" gives " 2d6", without a plus.
            d.replace(d.indexOf(QLatin1Char('$')), 1, bonus);
            s = QStringLiteral(" ") + d;
        } else if (entreSinais) {
            s = QStringLiteral(" +") + bonus + QStringLiteral("/") + Digitos(desc) + QStringLiteral(" Níveis");
        } else {
            s = QStringLiteral(" +") + bonus + QStringLiteral(" ") + desc;
        }
    } else if (entreSinais) {
        s = QStringLiteral(" a cada ") + Digitos(desc) + QStringLiteral(" Níveis");
    } else if (!VazioTabelas(desc)) {
        s = QStringLiteral(" ") + desc;
    }
    // The daily uses follow whichever form was chosen above, even none: "3" adds " 3/Dia".
    if (!VazioTabelas(dia))
        s += QStringLiteral(" ") + dia + QStringLiteral("/Dia");
    return s;
}

TGrade GradeNiveis(const QString &bba, const QString &fort, const QString &refl, const QString &vont,
                   const QString &tipo, const QString &registroTalentos,
                   const std::function<QString(const QString &)> &nomeTalento)
{
    TGrade g = GradeVazia({QStringLiteral("NV"), QStringLiteral("BBA"), QStringLiteral("Fort"), QStringLiteral("Ref"),
                           QStringLiteral("Von"), QStringLiteral("Habilidades de Classe")});
    for (int n = 1; n <= 20; ++n) {
        g[n][1] = ValorBBA(bba, n);
        g[n][2] = ValorResistencia(fort, n);
        g[n][3] = ValorResistencia(refl, n);
        g[n][4] = ValorResistencia(vont, n);
    }

    // With no feature rows and a type other than "Inicial", this start value stays and the grid
    // keeps all 22 rows, the spare one included.
    int ultimo = kUltimaLinha;
    int anterior = -1;
    QString celula;
    Uteis::RecordReader r(registroTalentos);
    while (r.next()) {
        const int nivel = Nivel(r.value(u"NIVEL"));
        const QString nome = nomeTalento(r.value(u"ID_TAL"));
        if (nivel != anterior)
            celula = nome;
        else
            celula += QStringLiteral(", ") + nome;
        // The cell grows while the level repeats and is written again after each row, so two
        // features of level 3 read "A, B" with their suffixes. Rows of one level must be adjacent:
        // a level that comes back later starts a new cell and replaces the old one.
        celula += SufixoHabilidade(r.value(u"TAL_BONUS"), r.value(u"TAL_DESC"), r.value(u"TAL_DIA"));
        g[nivel][5] = celula;
        anterior = nivel;
        ultimo = nivel;
    }
    if (tipo.compare(QLatin1String("Inicial"), Qt::CaseInsensitive) == 0)
        ultimo = 20;
    // At least ten levels remain, so a class whose last feature is at level 5 still shows rows 1
    // to 10.
    ultimo = qMax(ultimo, 10);
    g.resize(ultimo + 1);
    return g;
}

TGradesMagia GradesMagia(const QString &registroNiveis)
{
    TGrade dia = GradeVazia(TituloMagias());
    // Copied while still blank, so both tables share titles and level numbers but are filled
    // apart.
    TGrade con = dia;
    bool temDia = false, temCon = false;
    int ultimo = 0;
    Uteis::RecordReader r(registroNiveis);
    while (r.next()) {
        const int nivel = Nivel(r.value(u"NIVEL"));
        for (int c = 0; c <= 9; ++c) {
            dia[nivel][c + 1] = r.value(QStringLiteral("MD%1").arg(c));
            con[nivel][c + 1] = r.value(QStringLiteral("MC%1").arg(c));
        }
        // Circles 1, 4 and 8 tell whether a table is really there.
        for (int c : {1, 4, 8}) {
            temDia = temDia || !VazioTabelas(dia[nivel][c + 1]);
            temCon = temCon || !VazioTabelas(con[nivel][c + 1]);
        }
        // The last record decides where both tables are cut, which is why the records must come
        // ordered by level.
        ultimo = nivel;
    }
    TGradesMagia m;
    // Without this flag the result keeps its default empty grid, which callers read as "no such
    // table". An empty record text ends here too.
    if (temDia) {
        dia.resize(ultimo + 1);
        m.dia = dia;
    }
    if (temCon) {
        con.resize(ultimo + 1);
        m.con = con;
    }
    return m;
}

QString FraseArmas(const QString &nome, const QString &registroClasse, const QStringList &armas)
{
    // Trimmed and lower-cased once here, so the comparisons below need only one spelling of each
    // code.
    const auto col = [&](const char *c) { return Uteis::GetTag(registroClasse, QLatin1String(c)).trimmed().toLower(); };
    const QString sim = col("ARM_SIM"), com = col("ARM_COM"), exo = col("ARM_EXO"), lev = col("ARM_LEV"),
                  med = col("ARM_MED"), pes = col("ARM_PES"), esc = col("ESCUDOS");
    if (sim.isEmpty() && com.isEmpty() && exo.isEmpty() && lev.isEmpty() && med.isEmpty() && pes.isEmpty()
        && esc.isEmpty())
        return QStringLiteral("Um(a) ") + nome + QStringLiteral(" não sabem usar nenhuma arma ou armadura adicional.");

    // One list serves whichever weapon group says "lista"; its trailing comma is what the closing
    // step below looks for.
    QString lista;
    for (const QString &a : armas)
        lista += a + QStringLiteral(", ");

    QString s = nome + QStringLiteral(" sabem usar ");
    if (!sim.isEmpty() || !com.isEmpty() || !exo.isEmpty())
        s += QStringLiteral("armas ");
    if (sim == QLatin1String("uma"))
        s += QStringLiteral("uma simples, ");
    else if (sim == QLatin1String("lista"))
        s += QStringLiteral(" as seguintes armas simples: ") + lista;
    else if (sim == QLatin1String("sim"))
        s += QStringLiteral("simples, ");
    if (com == QLatin1String("uma"))
        s += QStringLiteral("uma comum, ");
    else if (com == QLatin1String("lista"))
        s += QStringLiteral(" as seguintes armas comuns: ") + lista;
    else if (com == QLatin1String("sim"))
        s += QStringLiteral("comuns, ");
    if (exo == QLatin1String("uma"))
        s += QStringLiteral("uma exótica, ");
    else if (exo == QLatin1String("lista"))
        s += QStringLiteral(" as seguintes armas exóticas: ") + lista;
    else if (exo == QLatin1String("sim"))
        s += QStringLiteral("e exóticas, ");
    if (lev == QLatin1String("nunca"))
        s += QStringLiteral("e nunca usam qualquer Armadura ou Escudo.");
    else if (lev == QLatin1String("sim"))
        s += QStringLiteral("armaduras leves, ");
    if (med == QLatin1String("sim") && pes == QLatin1String("sim"))
        s += QStringLiteral("medias e pesadas");
    else if (med == QLatin1String("sim"))
        s += QStringLiteral("medias, ");
    if (esc == QLatin1String("tod")) {
        s += QStringLiteral(" e todo tipo de escudo, incluindo de corpo.");
    } else if (esc == QLatin1String("sim")) {
        s += QStringLiteral(" além de Broqueis e escudos Pequenos e Grandes.");
    } else if (s.endsWith(QLatin1String(", "))) {
        // Drops the comma left by the last fragment: "armas simples, armaduras leves, " ends as
        // "armas simples, armaduras leves.". A sentence that already ends in a full stop gets no
        // second one.
        s.chop(2);
        s += QLatin1Char('.');
    } else if (!s.endsWith(QLatin1Char('.'))) {
        s += QLatin1Char('.');
    }
    return s;
}

QString FraseMagias(const QString &nome, const QString &registroClasse, const QString &listaDe)
{
    const auto col = [&](const char *c) { return Uteis::GetTag(registroClasse, QLatin1String(c)); };
    // The three endings are passed in because each sentence closes with its own punctuation; an
    // unknown ability code adds nothing. They are decoded as UTF-8 for the accented letters.
    const auto atributo = [](const QString &a, const char *car, const char *in, const char *sab) {
        const QString v = a.trimmed().toLower();
        if (v == QLatin1String("car"))
            return QString::fromUtf8(car);
        if (v == QLatin1String("int"))
            return QString::fromUtf8(in);
        if (v == QLatin1String("sab"))
            return QString::fromUtf8(sab);
        return QString();
    };
    QString s = QStringLiteral("Um(a) ") + nome + QStringLiteral(" conjura magias ");
    const QString tipo = col("MAG_TIPO").trimmed().toLower();
    if (tipo == QLatin1String("arcanas"))
        s += QStringLiteral("Arcanas");
    else if (tipo == QLatin1String("divinas"))
        s += QStringLiteral("Divinas");
    else if (tipo == QLatin1String("ambas"))
        s += QStringLiteral("Arcanas e Divinas progredindo conforme a tabela abaixo, das classes escolhidas ao "
                            "adquirir o primeiro nivel de ")
             + nome + QLatin1Char('.');
    else if (tipo == QLatin1String("qualquer"))
        s += QStringLiteral("Arcanas ou Divinas a escolha do jogador ao adquirir o primeiro nível de ") + nome
             + QLatin1Char('.');
    if (!VazioTabelas(col("CONJ_LIST")))
        s += QStringLiteral(", da lista de magias do ") + listaDe;
    if (!VazioTabelas(col("MOD_MAG_CD")))
        s += QStringLiteral(", o atributo chave para definir a CD de suas magias é")
             + atributo(col("MOD_MAG_CD"), " o Carisma,", " a Inteligência,", " a Sabedoria,");
    if (!VazioTabelas(col("MOD_MAG_QTD")))
        s += QStringLiteral(" o atributo chave para definir a quantidade de suas magias conhecidas e lançadas e")
             + atributo(col("MOD_MAG_QTD"), " o Carisma.", " a Inteligência.", " a Sabedoria.");
    return s;
}

QString ListaPericias(const QList<TPericiaClasse> &pericias)
{
    QString s;
    for (const TPericiaClasse &p : pericias) {
        s += p.pericia;
        if (!VazioTabelas(p.tipo))
            s += QStringLiteral(" (") + p.tipo + QStringLiteral(")(") + p.atributo.left(3) + QStringLiteral("), ");
        else
            s += QStringLiteral(" (") + p.atributo.left(3) + QStringLiteral("), ");
    }
    // Removes the last ", ". With no skills there is nothing to remove and the result is just ".".
    s.chop(2);
    return s + QLatin1Char('.');
}

}

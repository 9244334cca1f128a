/*
 * Builds the page of a spell, a manoeuvre or a psionic power with a single builder that branches
 * on the record kind. Spells and powers show their formulas as text, such as a number per so many
 * levels, while manoeuvres have theirs worked out and put in place of a "$" in the column. The
 * small helpers return empty text when there is nothing to say, so their results can be appended
 * untested. Spell and power descriptions are turned into HTML paragraphs here and added straight
 * to the current page.
 */
#include "PaginasMagia.h"

#include "AberturaDescricao.h"
#include "Formulas.h"
#include "Numeros.h"
#include "Pagina.h"
#include "TextosRegras.h"

#include <QRegularExpression>

namespace Descricoes {

namespace {

const QString kDadosMagia = QStringLiteral("dados");

bool VazioMagia(const QString &s) { return s.trimmed().isEmpty(); }
// One digit anywhere is enough, so "2d6" counts as a quantity while blank text or a dash does not.
bool TemDigitoMagia(const QString &s) { return s.contains(QRegularExpression(QStringLiteral("[0-9]"))); }
// Text that IdInteiro cannot read counts as 0, which callers treat as absent by testing for more
// than 0.
qint64 InteiroMagia(const QString &s) { return IdInteiro(s).value_or(0); }

// Empty text stays empty instead of becoming a pair of brackets. The leading space lets the result
// follow a description directly.
QString Embrulha(const QString &extra)
{
    return extra.isEmpty() ? QString() : QStringLiteral(" (") + extra + QLatin1Char(')');
}

// The fixed part may be any text, but the per-level part needs a digit in both columns. Fixo "10",
// num "1" and niv "2" give "10 + 1/2 Níveis".
QString SemEmbrulho(const QString &fixo, const QString &num, const QString &niv)
{
    QString e;
    if (!VazioMagia(fixo))
        e = fixo + QStringLiteral(" + ");
    if (TemDigitoMagia(num) && TemDigitoMagia(niv))
        e += num + QLatin1Char('/') + niv + QStringLiteral(" Níveis");
    return e;
}

QString Dissipavel(const QString &d)
{
    return d.trimmed() == QLatin1String("1") ? QStringLiteral("(Dissipável)") : QString();
}

// Works on its own copy and changes the first match only; text without the marker comes back as it
// was.
QString TrocaPrimeiro(QString texto, const QString &de, const QString &para)
{
    const qsizetype pos = texto.indexOf(de);
    if (pos >= 0)
        texto.replace(pos, de.size(), para);
    return texto;
}

void Pagina(TContextoPagina &c)
{
    const auto col = [&](const char *n) { return c.Coluna(QLatin1String(n)); };
    // These flags steer all the differences below. Spells and powers often share a branch, written
    // as "not a manoeuvre".
    const bool magia = c.tipo == Magias, manobra = c.tipo == Manobras, poder = c.tipo == Poderes;

    Blocos::Titulo(c);
    // A blank or zero school id leaves out the whole centre line, including the bracketed type.
    const qint64 esc = InteiroMagia(col("ID_ESC"));
    if (esc > 0) {
        QString escola = Fonte().LookupName(kDadosMagia, QStringLiteral("escola"), QStringLiteral("ESCOLA"), QString::number(esc));
        if (manobra || !VazioMagia(col("ELEMENTO_TIPO")))
            escola += QStringLiteral(" [") + col("ELEMENTO_TIPO") + QLatin1Char(']');
        Uteis::BuildPage(QStringLiteral("Centro"), QString(), escola);
    }
    Blocos::LinhaFonte(c);

    QString niveis;
    // A record without an id cannot be matched to classes, so the level line is printed with its
    // label and no entries. The filter also drops links whose class id is null or 0.
    if (c.id)
        ParaCadaLinha(Fonte().SelectRows(kDadosMagia, QStringLiteral("magias_cla"), QStringLiteral("NIVEL,ID_CLA"),
                                         QStringLiteral("coalesce(ID_CLA,0) > 0 and ID_MAG = %1").arg(*c.id),
                                         QStringLiteral("99")),
                      false, [&](const Uteis::RecordReader &r) {
                          const QString cla = r.value(u"ID_CLA").trimmed();
                          // The sorcerer and wizard list is one class id.
                          if (magia && cla == QLatin1String("5"))
                              niveis += QStringLiteral("Fet/Mag ");
                          else
                              niveis += Fonte().LookupName(kDadosMagia, QStringLiteral("classe"), QStringLiteral("CLASSE"), cla)
                                        + QLatin1Char(' ');
                          // Each link adds a class name, a space, the level and a comma, so a
                          // spell at level 3 on class id 5 adds "Fet/Mag 3, ".
                          niveis += r.value(u"NIVEL") + QStringLiteral(", ");
                      });
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Nível: "), niveis);

    // For powers the MATERIAL column is the display text and COMP_XP gets its own line; for spells
    // COMP_XP only adds a mark to the components.
    if (poder) {
        if (!VazioMagia(col("MATERIAL")))
            Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Exibição: "), col("MATERIAL"));
        if (!VazioMagia(col("COMP_XP")))
            Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Custo em XP: "), col("COMP_XP"));
    }
    if (magia) {
        QString comp;
        const char *const nomes[][2] = {{"COMP_V", "V, "}, {"COMP_G", "G, "}, {"COMP_M", "M, "}, {"COMP_F", "F, "},
                                        {"COMP_FD", "FD, "}};
        // Each flag column adds its letters only when it holds "1", in the order of the table.
        // COMP_V and COMP_M set give "V, M, ".
        for (const auto &n : nomes)
            if (col(n[0]).trimmed() == QLatin1String("1"))
                comp += QLatin1String(n[1]);
        // COMP_XP is tested for text and not for "1", because PaginaPoder-style lines show that it
        // can hold a written cost.
        if (!VazioMagia(col("COMP_XP")))
            comp += QStringLiteral("XP,");
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Componentes: "), comp);
    }
    if (manobra)
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ação de Iniciação: "), col("FORMULACAO"));
    else
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Tempo de Execução: "),
                         Uteis::ExpandTimeWords(col("FORMULACAO")));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Alcance: "), col("ALCANCE"));

    if (!VazioMagia(col("AEA_DESC"))) {
        // For a manoeuvre the computed number replaces the first "$", and no maximum is passed, so
        // the area is not capped. For the other kinds the formula is appended as text.
        const QString area =
            manobra ? TrocaPrimeiro(col("AEA_DESC"), QStringLiteral("$"),
                                    QString::number(ValorManobra(col("AEA_FIXO"), col("AEA_NUM"), col("AEA_NIV"), c.origem)))
                    : col("AEA_DESC") + ExtraFormula(col("AEA_FIXO"), col("AEA_NUM"), col("AEA_NIV"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Alvos, Área ou Efeito: "), area);
    }
    if (!VazioMagia(col("DUR_DESC"))) {
        // A manoeuvre's duration does pass DUR_MAX, so it is capped. The dismissible mark is
        // joined before the time words are expanded, as TextoDuracao also does.
        const QString dur =
            manobra ? Uteis::ExpandTimeWords(
                          TrocaPrimeiro(col("DUR_DESC"), QStringLiteral("$"),
                                        QString::number(ValorManobra(col("DUR_FIXO"), col("DUR_NUM"), col("DUR_NIV"),
                                                                     c.origem, col("DUR_MAX"))))
                          + Dissipavel(col("DISCIPAVEL")))
                    : TextoDuracao(col("DUR_DESC"), col("DUR_FIXO"), col("DUR_NUM"), col("DUR_NIV"), col("DUR_MAX"),
                                   col("DISCIPAVEL"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Duração: "), dur);
    }
    if (!manobra && !VazioMagia(col("DANO_DESC")))
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Dano ou Cura: "),
                         col("DANO_DESC")
                             + ExtraFormula(col("DANO_FIXO"), col("DANO_NUM"), col("DANO_NIV"), col("DANO_MAX")));
    // Either column is enough to print the line, and a space separates the two.
    if (!VazioMagia(col("TESTE")) || !VazioMagia(col("EFEITO")))
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Teste de Resistência: "),
                         col("TESTE") + QLatin1Char(' ') + col("EFEITO"));
    if (!manobra && !VazioMagia(col("RM")))
        Uteis::BuildPage(QStringLiteral("CampoValor"),
                         poder ? QStringLiteral("Resistência à Poder: ") : QStringLiteral("Resistência à Magia: "),
                         col("RM"));

    // Manoeuvres use the shared description block; spells and powers need the component labels
    // inside their text set in bold.
    if (manobra) {
        Blocos::Descricao(c);
    } else {
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Descrição"), QString());
        // The paragraphs are finished HTML with their text already escaped, so they go to the page
        // directly and not through BuildPage.
        Uteis::PaginaAtual() << ParagrafosComRotulos(col("DESCRICAO"));
        Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        if (!VazioMagia(col("ID_ITEM"))) {
            Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("* "),
                             QStringLiteral("Os Componentes podem ser encontrados e comprados na lista de itens"));
            Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
        }
    }
    Blocos::NotaAutomacao(c);
}

}

void RegistrarPaginasMagia(QHash<int, TConstrutorPagina> &paginas)
{
    // All three kinds share one function, which tells them apart by the context's kind; another
    // kind added here would take the spell-and-power branches wherever a flag is not tested for
    // it.
    paginas.insert(Magias, Pagina);
    paginas.insert(Manobras, Pagina);
    paginas.insert(Poderes, Pagina);
}

QString ExtraFormula(const QString &fixo, const QString &num, const QString &niv, const QString &max)
{
    QString e = SemEmbrulho(fixo, num, niv);
    // The maximum is tested as a number but printed as written. Num "1d6", niv "1" and max "10"
    // give " (1d6/1 Níveis Máximo 10)", and a blank or zero maximum adds nothing.
    if (InteiroMagia(max) > 0)
        e += QStringLiteral(" Máximo ") + max;
    return Embrulha(e);
}

QString TextoDuracao(const QString &desc, const QString &fixo, const QString &num, const QString &niv,
                     const QString &max, const QString &discipavel)
{
    // Every short form ends in a space, so a match must end a word: "Min " does not touch
    // "Minutos".
    static const char *const trocas[][2] = {{"Perm ", "Permanente "}, {"Min ", "Minutos "},
                                            {"Hrs ", "Horas "},       {"Inst ", "Instantânea "},
                                            {"Conc ", "Concentração "}, {"Rod ", "Rodadas "}};
    // The added space lets a short form at the very end match too, so "Inst" alone becomes
    // "Instantânea ".
    QString t = desc + QLatin1Char(' ');
    for (const auto &tr : trocas) {
        const QString de = QString::fromUtf8(tr[0]);
        // Case is ignored, and each short form is replaced once, at its first place.
        const qsizetype pos = t.indexOf(de, 0, Qt::CaseInsensitive);
        if (pos >= 0)
            t.replace(pos, de.size(), QString::fromUtf8(tr[1]));
    }
    return Uteis::ExpandTimeWords(t + ExtraFormula(fixo, num, niv, max) + Dissipavel(discipavel));
}

int ValorManobra(const QString &fixo, const QString &num, const QString &niv, int origem, const QString &max)
{
    // Builds the expression as text for ValorVariavel. Num "1" and niv "2" give "1*2*NV", and fixo
    // "5" turns that into "5+(1*2*NV)"; with NV worth 6 the result is 17.
    const QString passo = num + QLatin1Char('*') + niv + QStringLiteral("*NV");
    const QString formula = VazioMagia(fixo) ? passo : fixo + QStringLiteral("+(") + passo + QLatin1Char(')');
    // Only origin 1 is passed on as 1; other values ask for the neutral reading.
    int v = Uteis::TextToInt(Uteis::ValorVariavel(formula, origem == 1 ? 1 : 0, 0, 0));
    const qint64 teto = InteiroMagia(max);
    // A maximum of 0 or blank means no cap. The narrowing is sound because the cap is below an int
    // value here: 17 with a maximum of 15 becomes 15.
    if (teto > 0 && v > teto)
        v = int(teto);
    return v;
}

QStringList ParagrafosComRotulos(const QString &texto)
{
    // The label as written and as shown; the singular material label reads plural.
    static const char *const rotulos[][2] = {{"Foco Divino:", "Foco Divino:"},
                                             {"Foco:", "Foco:"},
                                             {"Componentes Materiais:", "Componentes Materiais:"},
                                             {"Componente Material:", "Componentes Materiais:"},
                                             {"Custo de XP:", "Custo de XP:"}};
    // The two-character line end comes first in the pattern, so it counts as one break and does
    // not yield an extra blank paragraph.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    QStringList r;
    for (const QString &l : texto.split(quebra)) {
        // Blank lines become a paragraph with a non-breaking space, which keeps the gap visible.
        if (l.trimmed().isEmpty()) {
            r << QStringLiteral("<p class=MsoNormal>&nbsp;</p>");
            continue;
        }
        const auto rotuloEm = [&](qsizetype pos) -> int {
            // The bound is the number of rows in the label table and must change with it. No label
            // begins another, so at most one can match at a position.
            for (int i = 0; i < 5; ++i)
                if (QStringView(l).mid(pos).startsWith(QString::fromUtf8(rotulos[i][0])))
                    return i;
            return -1;
        };
        // Like every description line, the text before the first colon is bold, unless
        // that colon ends one of the labels.
        qsizetype inicio = 0;
        QString html;
        const qsizetype doisPontos = l.indexOf(QLatin1Char(':'));
        bool deRotulo = false;
        // The loop variable hides the result list of the same name until the loop ends. With no
        // colon the tested text is empty and matches no label.
        for (const auto &r : rotulos) {
            const QString rotulo = QString::fromUtf8(r[0]);
            deRotulo = deRotulo || QStringView(l).left(doisPontos + 1).endsWith(rotulo);
        }
        // A colon at position 99 or later does not make a heading, so a long opening sentence
        // stays plain. If the colon ends a label, as in "Usa Foco: cristal", only the label is set
        // in bold by the loop below.
        if (doisPontos >= 0 && doisPontos < 99 && !deRotulo) {
            html = QStringLiteral("<b>") + Uteis::HtmlTexto(l.left(doisPontos + 1)) + QStringLiteral("</b>");
            inicio = doisPontos + 1;
        }
        QString pendente;
        // Plain characters gather until a label starts, then are escaped together and written
        // before it. Matching is case-sensitive.
        for (qsizetype p = inicio; p < l.size();) {
            const int i = rotuloEm(p);
            if (i < 0) {
                pendente += l.at(p++);
                continue;
            }
            html += Uteis::HtmlTexto(pendente) + QStringLiteral("<b>")
                    + Uteis::HtmlTexto(QString::fromUtf8(rotulos[i][1])) + QStringLiteral("</b>");
            pendente.clear();
            // The step uses the label as written, not as shown: "Componente Material:" has 20
            // characters and its plural 22, so the shown length would swallow two characters of
            // text.
            p += QString::fromUtf8(rotulos[i][0]).size();
        }
        // Text after the last label, or the whole rest of a line without one, is still pending and
        // is written here.
        r << QStringLiteral("<p class=MsoNormal>") + html + Uteis::HtmlTexto(pendente) + QStringLiteral("</p>");
    }
    return r;
}

}

/*
 * Takes benefit strings apart and puts them together. A field is first cut into statements by
 * BenefitStatements; each statement is then asked for its tags, and a list value goes through
 * ListElements before ReadIdValue or ElementSpecialty reads its elements. The functions keep no
 * state, and text they cannot read gives a neutral result (0, an empty string or the given
 * default) instead of an error.
 */
#include "BeneficioTexto.h"

#include "Formulas.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"

#include <cmath>

namespace Uteis {

QStringList BenefitStatements(const QString &campo)
{
    QStringList out;
    const QStringList partes = campo.split(QLatin1Char('@'));
    for (qsizetype i = 0; i < partes.size(); ++i) {
        QString d = partes[i];
        if (i > 0) {
            // In "<BC>|<CA>3|@label<BF>|<FOR>2|" the second part loses "label" and starts at
            // "<BF>". A part without "<" is all label and becomes empty. Part 0 has no "@" before
            // it, so it is kept whole.
            const qsizetype a = d.indexOf(QLatin1Char('<'));
            d = a < 0 ? QString() : d.mid(a);
        }
        if (!d.trimmed().isEmpty())
            out << d;
    }
    return out;
}

bool HasTag(const QString &tag, const QString &declaracao)
{
    return !tag.isEmpty() && declaracao.contains(tag);
}

int TagInteger(const QString &tag, const QString &declaracao, int padrao)
{
    bool ok = false;
    const int n = TagValue(tag, declaracao).trimmed().toInt(&ok);
    return ok ? n : padrao;
}

int FormulaValue(const QString &formula, int modo, int idClasse)
{
    QString t = ValorVariavel(formula, modo, idClasse, 0).trimmed();
    // A decimal comma is accepted: "2,5" is read as 2.5 and cut to 2.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    // The limit lies below the largest int, because casting a double outside the int range is
    // undefined.
    if (!ok || !std::isfinite(v) || std::fabs(v) > 2.0e9)
        return 0;
    return static_cast<int>(std::trunc(v));
}

int TagFormula(const QString &tag, const QString &declaracao, int modo, int idClasse)
{
    return FormulaValue(TagValue(tag, declaracao), modo, idClasse);
}

IdValor ReadIdValue(const QString &elemento)
{
    IdValor r;
    const qsizetype a = elemento.indexOf(QLatin1Char('['));
    // The id ends at the first "[" or "(": "5(Escolher 10)" is skill 5, not 510.
    qsizetype fim = elemento.indexOf(QLatin1Char('('));
    // Without "(" the position of "[" is taken, which may itself be -1, meaning the whole element
    // is the id. In "38[2](Alquimia)" the "[" at 2 comes before the "(", so the id is "38".
    if (fim < 0 || (a >= 0 && a < fim))
        fim = a;
    r.id = WholeId(fim < 0 ? elemento : elemento.left(fim));
    if (a >= 0) {
        const qsizetype f = elemento.indexOf(QLatin1Char(']'), a + 1);
        if (f >= 0)
            r.valor = elemento.mid(a + 1, f - a - 1);
    }
    return r;
}

QString ElementSpecialty(const QString &elemento)
{
    const qsizetype a = elemento.indexOf(QLatin1Char('('));
    if (a < 0)
        return QString();
    const qsizetype f = elemento.indexOf(QLatin1Char(')'), a + 1);
    // An unclosed "(" takes the rest of the text, as a length of -1 means up to the end.
    const QString t = elemento.mid(a + 1, f < 0 ? -1 : f - a - 1).trimmed();
    return t.startsWith(QStringLiteral("Escolher")) ? QString() : t;
}

QString SkillSpecialtyTag(const QString &especialidade)
{
    return QStringLiteral("<PRC>(") + StripAccents(especialidade.trimmed().toLower()) + QLatin1Char(')');
}

int WholeId(const QString &texto)
{
    const QString t = texto.trimmed();
    // Nine digits make at most 999999999, so the conversion at the end cannot overflow.
    if (t.isEmpty() || t.size() > 9)
        return 0;
    // A sign or an inner blank also fails here: "-5" and "1 2" give 0.
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
    return t.toInt();
}

int OriginId(const QString &origem)
{
    const qsizetype s = origem.indexOf(QLatin1Char('_'));
    if (s < 0)
        return 0;
    // A further time of the same source ("TAL_63+", "ATQ_1++") keeps its id.
    qsizetype fim = origem.size();
    // The loop stops just after the "_", so "ATQ_+" leaves an empty text and gives 0.
    while (fim > s + 1 && origem.at(fim - 1) == QLatin1Char('+'))
        --fim;
    return WholeId(origem.mid(s + 1, fim - s - 1));
}

QStringList ListElements(const QString &valor, bool umPontoEVirgula)
{
    QString t = valor;
    if (umPontoEVirgula) {
        // With the flag, "1;2;3,4" becomes "1,2;3,4" and yields "1", "2;3" and "4".
        const qsizetype p = t.indexOf(QLatin1Char(';'));
        if (p >= 0)
            t[p] = QLatin1Char(',');
    }
    QStringList out;
    for (const QString &e : t.split(QLatin1Char(',')))
        if (!e.trimmed().isEmpty())
            out << e;
    return out;
}

QString StatementBonusType(const QString &declaracao)
{
    if (!HasTag(TagBen::BTP, declaracao))
        return TagBen::SemTipo;
    const QString id = TagValue(TagBen::BTP, declaracao).trimmed();
    bool ok = false;
    const int n = id.toInt(&ok);
    // The empty code matches no column in BonusColumn, so SetBEN refuses it.
    if (!ok)
        return QString();
    // Row 0 ("Cumulativo") is the always-stacking type; the cache answers ids 1 to 49.
    if (n == 0)
        return TagBen::SemTipo;
    return BonusTypeField(QString::number(n), QString(), QStringLiteral("AB"));
}

QString WriteBenefit(const QString &marcador, const QList<QPair<QString, QString>> &itens)
{
    QString t = marcador + QLatin1Char('|');
    for (const auto &i : itens)
        t += i.first + i.second + QLatin1Char('|');
    return t;
}

}

/*
 * Keeps the state of a field check in dynamic properties on the widgets themselves, so it lives
 * and dies with the form and no table has to follow it. Marcar, Limpar and Dica store a text and
 * pass through Mostrar, which derives the note, the tooltip and the red outline from what is
 * stored. Nota makes the label on first use and remembers it on the field, unless NotaEm has
 * already tied a shared line there. Numerico wires a line edit's signals to these same functions,
 * and Conferir only reads the marks they left.
 */
#include "Campos.h"

#include "Mensagem.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace Campos {

namespace {

const char *kMotivo = "tavroMotivo";
const char *kDica = "tavroDica";
const char *kNota = "tavroNota";

// This one and kPartilhada are set on the note label; the other keys are set on the field.
const char *kSemLugar = "tavroSemLugar";
const char *kMinimo = "tavroMinimo";
const char *kMaximo = "tavroMaximo";
const char *kObrigatorio = "tavroObrigatorio";
const char *kPartilhada = "tavroPartilhada";
const char *kDicaDaCaixa = "tavroDicaDaCaixa";
const char *kNome = "tavroNome";
const char *kPalavra = "tavroPalavra";

// Digits as the range allows, or the start of the field's word in any case, written as the
// word writes it (same length, so the caret stays).
class TValidadorPalavra : public QRegularExpressionValidator {
public:
    TValidadorPalavra(const QRegularExpression &numeros, QString palavra, QObject *pai)
        : QRegularExpressionValidator(numeros, pai), m_palavra(std::move(palavra))
    {
    }
    State validate(QString &texto, int &pos) const override
    {
        // Empty text is left to the digits pattern, which accepts it; every word starts with the
        // empty string, so here it would count as Intermediate. With the word "OP", "o" becomes
        // "O" and is Intermediate, "op" becomes "OP" and is Acceptable.
        if (!texto.isEmpty() && m_palavra.startsWith(texto, Qt::CaseInsensitive)) {
            texto = m_palavra.left(texto.size());
            return texto.size() == m_palavra.size() ? Acceptable : Intermediate;
        }
        return QRegularExpressionValidator::validate(texto, pos);
    }

private:
    QString m_palavra;
};

// Fora: the field is not in this layout. NaLinha: it was found, but this layout cannot put
// anything under it. Posto: the note is placed and the search ends.
enum class TLugar { Fora, NaLinha, Posto };

// Finds `campo` in the layout `l` (directly or in a row inside it) and puts the note
// under it: after it in a column, in the next row of a grid; a row leaves it to the
// layout around it.
TLugar PorBaixo(QLayout *l, QWidget *campo, QLabel *n)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *item = l->itemAt(i);
        TLugar lugar = TLugar::Fora;
        if (item->widget() == campo)
            lugar = TLugar::NaLinha;
        else if (item->layout())
            lugar = PorBaixo(item->layout(), campo, n);
        if (lugar == TLugar::Posto)
            return lugar;
        if (lugar == TLugar::Fora)
            continue;
        // Item i is the field or the nested row that holds it. A field at row 2 spanning one row
        // gets its note at row 3, in the same column and as wide as the field.
        if (auto *grade = qobject_cast<QGridLayout *>(l)) {
            int linha, coluna, altura, largura;
            grade->getItemPosition(i, &linha, &coluna, &altura, &largura);
            grade->addWidget(n, linha + altura, coluna, 1, largura);
            return TLugar::Posto;
        }
        auto *caixa = qobject_cast<QBoxLayout *>(l);
        if (caixa && (caixa->direction() == QBoxLayout::TopToBottom || caixa->direction() == QBoxLayout::BottomToTop)) {
            caixa->insertWidget(i + 1, n);
            return TLugar::Posto;
        }
        return TLugar::NaLinha;
    }
    return TLugar::Fora;
}

// Fallback for a field that PorBaixo found only in rows. False when the layout holding it is not a
// box, since only a box can insert at an index.
bool AoLado(QLayout *l, QWidget *campo, QLabel *n)
{
    for (int i = 0; i < l->count(); ++i) {
        QLayoutItem *item = l->itemAt(i);
        if (item->widget() == campo) {
            auto *caixa = qobject_cast<QBoxLayout *>(l);
            if (!caixa)
                return false;
            caixa->insertWidget(i + 1, n);
            return true;
        }
        if (item->layout() && AoLado(item->layout(), campo, n))
            return true;
    }
    return false;
}

// The reason a shared line shows: the field just marked, else any other still marked.
QString MotivoDaLinha(QWidget *campo, QLabel *linha)
{
    const auto texto = [](const QWidget *w) {
        const QString nome = w->property(kNome).toString();
        return nome.isEmpty() ? Motivo(w) : nome + QStringLiteral(": ") + Motivo(w);
    };
    if (!Motivo(campo).isEmpty())
        return texto(campo);
    // The search covers the whole window, because fields sharing a line may sit in different
    // containers. Clearing one field thus brings up the reason of another that is still marked,
    // instead of blanking the line.
    for (QWidget *w : linha->window()->findChildren<QWidget *>())
        if (w->property(kNota).value<QLabel *>() == linha && !Motivo(w).isEmpty())
            return texto(w);
    return QString();
}

void Mostrar(QWidget *campo)
{
    const QString motivo = Motivo(campo);
    const QString dica = campo->property(kDica).toString();
    QLabel *nota = Nota(campo);
    const bool partilhada = nota->property(kPartilhada).toBool();
    // A shared line never shows the standing hint, only reasons; a note of its own falls back to
    // the hint.
    nota->setText(partilhada ? MotivoDaLinha(campo, nota) : motivo.isEmpty() ? dica : motivo);
    // The themes colour notes by this property: a reason in the error colour.
    nota->setProperty("erro", !nota->text().isEmpty() && (partilhada || !motivo.isEmpty()));
    if (partilhada) {
        nota->setVisible(!nota->text().isEmpty());
        // Without a reason the field gets back the tooltip that NotaEm saved.
        campo->setToolTip(motivo.isEmpty() ? campo->property(kDicaDaCaixa).toString() : motivo);
    } else if (nota->property(kSemLugar).toBool()) {
        nota->hide();
        campo->setToolTip(nota->text());
    } else {
        nota->setVisible(!nota->text().isEmpty());
    }
    // The outline follows the field's own reason, even when the shared line is showing another
    // field's.
    campo->setProperty("erro", !motivo.isEmpty());
    // A style sheet rule that selects on a property is not evaluated again when the property
    // changes; polishing again applies the new colour.
    for (QWidget *w : {static_cast<QWidget *>(nota), campo}) {
        w->style()->unpolish(w);
        w->style()->polish(w);
        w->update();
    }
}

}

QLabel *Nota(QWidget *campo)
{
    if (auto *n = campo->property(kNota).value<QLabel *>())
        return n;
    QWidget *pai = campo->parentWidget();
    auto *n = new QLabel(pai);
    n->setObjectName(campo->objectName() + QStringLiteral("Nota"));
    n->setProperty("nota", true);
    n->setWordWrap(true);
    n->hide();
    QFont f = n->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    n->setFont(f);
    campo->setProperty(kNota, QVariant::fromValue(n));
    // Right under the field (or under its row) in its own layout. Without one the note
    // would float over other controls: the reason then goes to the field's tooltip.
    // A field in a row with no column around it gets the note beside it in that row.
    const TLugar lugar = pai && pai->layout() ? PorBaixo(pai->layout(), campo, n) : TLugar::Fora;
    // AoLado runs only for NaLinha, when the field is known to be in the layout. If that fails
    // too, Mostrar keeps the label hidden and uses the tooltip.
    if (lugar == TLugar::Fora || (lugar == TLugar::NaLinha && !AoLado(pai->layout(), campo, n)))
        n->setProperty(kSemLugar, true);
    return n;
}

// The caller has to put the label in a layout; nothing here places it.
QLabel *LinhaDeNotas(QWidget *pai, const char *nome)
{
    auto *n = new QLabel(pai);
    n->setObjectName(QLatin1String(nome));
    n->setProperty("nota", true);
    n->setProperty(kPartilhada, true);
    n->setWordWrap(true);
    n->hide();
    QFont f = n->font();
    f.setPointSizeF(f.pointSizeF() * 0.9);
    n->setFont(f);
    return n;
}

// Call it before the first Marcar or Dica on the field: either would already have created a
// separate note. The tooltip is saved as it is now, so one set later is overwritten at the next
// Mostrar.
void NotaEm(QWidget *campo, QLabel *linha, const QString &nome)
{
    if (!campo || !linha)
        return;
    campo->setProperty(kNome, nome);
    campo->setProperty(kDicaDaCaixa, campo->toolTip());
    campo->setProperty(kNota, QVariant::fromValue(linha));
}

void Marcar(QWidget *campo, const QString &motivo)
{
    if (!campo)
        return;
    campo->setProperty(kMotivo, motivo);
    Mostrar(campo);
}

void Limpar(QWidget *campo)
{
    Marcar(campo, QString());
}

void Dica(QWidget *campo, const QString &dica)
{
    if (!campo)
        return;
    campo->setProperty(kDica, dica);
    Mostrar(campo);
}

QString Motivo(const QWidget *campo)
{
    return campo ? campo->property(kMotivo).toString() : QString();
}

// Runs no check of its own: a field never checked passes, even an empty required one. The order of
// the list decides which reason is told, and null entries are skipped.
bool Conferir(const QList<QWidget *> &campos)
{
    for (QWidget *c : campos) {
        const QString motivo = Motivo(c);
        if (motivo.isEmpty())
            continue;
        // Focus is set before the alert, which focuses a button in its own window.
        c->setFocus();
        if (Mensagem)
            Mensagem->Alerta(motivo);
        return false;
    }
    return true;
}

// The text also serves as identity: callers compare Motivo with it to tell a numeric complaint
// from a reason set by another rule.
QString MotivoNumero(const QLineEdit *campo)
{
    const qint64 minimo = campo->property(kMinimo).toLongLong();
    const qint64 maximo = campo->property(kMaximo).toLongLong();
    const QString palavra = campo->property(kPalavra).toString();
    if (!palavra.isEmpty())
        return QStringLiteral("Digite só números, de %1 a %2, ou %3.").arg(minimo).arg(maximo).arg(palavra);
    return QStringLiteral("Digite só números, de %1 a %2.").arg(minimo).arg(maximo);
}

void Numerico(QLineEdit *campo, qint64 minimo, qint64 maximo) { Numerico(campo, minimo, maximo, QString()); }

// Call it once per field, as each call adds another set of connections.
void Numerico(QLineEdit *campo, qint64 minimo, qint64 maximo, const QString &palavra)
{
    if (!campo)
        return;
    campo->setProperty(kMinimo, minimo);
    campo->setProperty(kMaximo, maximo);
    campo->setProperty(kPalavra, palavra);
    // The pattern limits length, not value. From -5 to 100 it is "-?\d{0,3}", so 999 and a lone
    // "-" can be typed and are caught by Numero when the field is left.
    const int digitos = int(qMax(QString::number(qAbs(minimo)).size(), QString::number(qAbs(maximo)).size()));
    const QString sinal = minimo < 0 ? QStringLiteral("-?") : QString();
    const QRegularExpression numeros(QStringLiteral("%1\\d{0,%2}").arg(sinal).arg(digitos));
    if (palavra.isEmpty())
        campo->setValidator(new QRegularExpressionValidator(numeros, campo));
    else
        campo->setValidator(new TValidadorPalavra(numeros, palavra, campo));
    // A refused key says why beside the field; the next accepted one takes that back.
    QObject::connect(campo, &QLineEdit::inputRejected, campo, [campo] { Marcar(campo, MotivoNumero(campo)); });
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo] {
        // Only the numeric reason is withdrawn; one set by another check stays.
        if (Motivo(campo) == MotivoNumero(campo))
            Limpar(campo);
    });
    QObject::connect(campo, &QLineEdit::editingFinished, campo, [campo, palavra] {
        qint64 valor = 0;
        const QString t = campo->text().trimmed();
        // An exact comparison is enough, since the validator has already rewritten the typed word
        // as `palavra`. Empty text is not checked on leaving, so an optional field can stay blank.
        if (!palavra.isEmpty() && t == palavra) {
            if (Motivo(campo) == MotivoNumero(campo))
                Limpar(campo);
        } else if (!t.isEmpty()) {
            Numero(campo, &valor);
        }
    });
}

// Empty text and the field's word both fail here, so a caller that allows either must test for it
// first. On failure `valor` is left untouched; it may be null when only the check matters.
bool Numero(QLineEdit *campo, qint64 *valor)
{
    if (!campo)
        return false;
    bool ok = false;
    const qint64 n = campo->text().trimmed().toLongLong(&ok);
    // A field that never went through Numerico has no limits, and any whole number passes.
    const QVariant minimo = campo->property(kMinimo);
    const QVariant maximo = campo->property(kMaximo);
    if (ok && minimo.isValid() && n < minimo.toLongLong())
        ok = false;
    if (ok && maximo.isValid() && n > maximo.toLongLong())
        ok = false;
    if (!ok) {
        Marcar(campo, minimo.isValid() ? MotivoNumero(campo) : QStringLiteral("Digite só números."));
        return false;
    }
    if (Motivo(campo) == MotivoNumero(campo) || Motivo(campo) == QStringLiteral("Digite só números."))
        Limpar(campo);
    if (valor)
        *valor = n;
    return true;
}

QLabel *Rotulo(const QWidget *campo)
{
    if (!campo || !campo->parentWidget())
        return nullptr;
    // Only labels under the field's own parent are searched, at any depth.
    for (QLabel *l : campo->parentWidget()->findChildren<QLabel *>())
        if (l->buddy() == campo)
            return l;
    return nullptr;
}

void Obrigatorio(QWidget *campo)
{
    // The early return keeps a second call from adding another " *".
    if (!campo || EObrigatorio(campo))
        return;
    campo->setProperty(kObrigatorio, true);
    campo->setAccessibleDescription(QStringLiteral("Obrigatório"));
    if (QLabel *r = Rotulo(campo))
        r->setText(r->text() + QStringLiteral(" *"));
    else if (auto *e = qobject_cast<QLineEdit *>(campo))
        e->setPlaceholderText(e->placeholderText() + QStringLiteral(" *"));
}

bool EObrigatorio(const QWidget *campo)
{
    return campo && campo->property(kObrigatorio).toBool();
}

QLabel *Legenda(QWidget *pai)
{
    auto *l = new QLabel(QStringLiteral("* Preenchimento obrigatório"), pai);
    l->setObjectName(QStringLiteral("LbObrigatorios"));
    l->setProperty("nota", true);
    return l;
}

}

#include "Campos.h"

#include "Mensagem.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace Campos {

namespace {

const char *kMotivo = "tavroMotivo";
const char *kDica = "tavroDica";
const char *kNota = "tavroNota";

void Mostrar(QWidget *campo)
{
    const QString motivo = Motivo(campo);
    const QString dica = campo->property(kDica).toString();
    QLabel *nota = Nota(campo);
    nota->setText(motivo.isEmpty() ? dica : motivo);
    // The themes colour notes by this property: a reason in the error colour.
    nota->setProperty("erro", !motivo.isEmpty());
    nota->setVisible(!nota->text().isEmpty());
    campo->setProperty("erro", !motivo.isEmpty());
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
    // Right under the field in its own layout.
    if (pai && pai->layout()) {
        if (auto *caixa = qobject_cast<QBoxLayout *>(pai->layout())) {
            const int i = caixa->indexOf(campo);
            if (i >= 0)
                caixa->insertWidget(i + 1, n);
        } else if (auto *grade = qobject_cast<QGridLayout *>(pai->layout())) {
            const int i = grade->indexOf(campo);
            if (i >= 0) {
                int linha, coluna, altura, largura;
                grade->getItemPosition(i, &linha, &coluna, &altura, &largura);
                grade->addWidget(n, linha + altura, coluna, 1, largura);
            }
        }
    }
    return n;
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

bool Conferir(const QList<QWidget *> &campos)
{
    for (QWidget *c : campos) {
        const QString motivo = Motivo(c);
        if (motivo.isEmpty())
            continue;
        c->setFocus();
        if (Mensagem)
            Mensagem->Alerta(motivo);
        return false;
    }
    return true;
}

}

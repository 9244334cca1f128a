/*
 * Small helpers for the character form: they read whole numbers, sheet values and combo choices,
 * gather the texts behind the level adjustment, and fill level combos. FontesAjuste only collects
 * the texts, without parsing them.
 */
#include "PersonaComum.h"

#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmPersona.h"
#include "RegrasIdentidade.h"
#include "Stores.h"
#include "Tags.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <algorithm>

namespace PersonaUi {

int Indice(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // Empty text, "2a" or a number too large for an int gives -1.
    return ok ? n : -1;
}

QString Persona(const char *chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Persona"), QString::fromUtf8(chave));
}

QString LeFicha(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
}

QString Escolhido(const QComboBox *c)
{
    return c->currentIndex() >= 0 ? c->currentText() : QString();
}

// The page's sources of the total level adjustment.
TFontesAjuste FontesAjuste(const TFrmPersona *f)
{
    TFontesAjuste a;
    a.raca = Uteis::GetTag(PersonagemRegras().registroRaca, QStringLiteral("AJUSTENIVEL"));
    a.formaAtiva = Identidade::IdPositivo(EstadoPersonagem().idForma);
    a.forma = f->EdtFrmAjst->text();
    a.modelo1 = f->EdtModAjst->text();
    a.modelo2 = f->EdtModAjst2->text();
    return a;
}

void Niveis(QComboBox *c, int nivel, const QString &escolhido)
{
    c->clear();
    for (int n = 1; n <= std::max(1, nivel); ++n)
        c->addItem(QString::number(n));
    // With nivel 3, " 2 " selects "2", while "", "0" and "5" leave nothing selected. A nivel of 0
    // or less still offers "1".
    c->setCurrentIndex(Indice(escolhido) > 0 ? c->findText(escolhido.trimmed()) : -1);
}

}

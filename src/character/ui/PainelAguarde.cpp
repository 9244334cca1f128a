/*
 * Builds the hidden status panel as a child of the page, which therefore owns it, and hands its
 * label back through status, which must not be null.
 */
#include "PainelAguarde.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

QFrame *PainelAguardePagina(QWidget *pagina, QLabel **status)
{
    auto *painel = new QFrame(pagina);
    painel->setObjectName(QStringLiteral("PAguarde"));
    painel->setFrameShape(QFrame::StyledPanel);
    auto *coluna = new QVBoxLayout(painel);
    auto *rotulo = new QLabel(QStringLiteral("Montando"), painel);
    rotulo->setObjectName(QStringLiteral("lblStatus"));
    rotulo->setAlignment(Qt::AlignCenter);
    coluna->addWidget(rotulo);
    painel->hide();
    *status = rotulo;
    return painel;
}

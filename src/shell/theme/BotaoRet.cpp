/*
 * Makes a frame with a centred caption act as a button: mouse and keyboard both end in the
 * clicked() signal, and the caption follows the frame's enabled state.
 */
#include "BotaoRet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

QLabel *Shell::RotuloCentrado(const QString &texto, const char *nome, int tamanho, bool negrito, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(tamanho);
    f.setBold(negrito);
    l->setFont(f);
    return l;
}

TBotaoRet::TBotaoRet(const char *nome, const QString &texto, QWidget *pai) : QFrame(pai)
{
    setObjectName(QLatin1String(nome));
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    // Going through QByteArray compares the characters; two bare char pointers would compare
    // addresses.
    Rotulo = Shell::RotuloCentrado(texto, nome == QByteArray("BtnVersao") ? "EdtVersao" : "LbBotao", 16, true, this);
    l->addWidget(Rotulo);
}

void TBotaoRet::mouseReleaseEvent(QMouseEvent *ev)
{
    QFrame::mouseReleaseEvent(ev);
    // The release must fall inside the frame, so dragging off before letting go cancels the click.
    if (isEnabled() && ev->button() == Qt::LeftButton && rect().contains(ev->position().toPoint()))
        emit clicked();
}

void TBotaoRet::keyPressEvent(QKeyEvent *ev)
{
    if (ev->key() == Qt::Key_Space || ev->key() == Qt::Key_Return || ev->key() == Qt::Key_Enter) {
        emit clicked();
        // Leaving before the base handler keeps the key accepted, so it does not go on to the
        // parent widget.
        return;
    }
    QFrame::keyPressEvent(ev);
}

void TBotaoRet::changeEvent(QEvent *ev)
{
    QFrame::changeEvent(ev);
    if (ev->type() == QEvent::EnabledChange)
        Rotulo->setEnabled(isEnabled());
}

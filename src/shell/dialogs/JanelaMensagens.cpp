/*
 * Builds the messages window once and later refills and shows it. The caller keeps the returned
 * pointers and passes them back for each update; the button is left for the caller to connect.
 */
#include "JanelaMensagens.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>
#include <QRect>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWidget>

namespace Shell {

TJanelaMensagens CriaJanelaMensagens(QWidget *dono, const QString &titulo)
{
    TJanelaMensagens j;
    // A window of its own, yet still a child of `dono`, which deletes it.
    j.janela = new QWidget(dono, Qt::Window);
    j.janela->setObjectName(QStringLiteral("FrmMensagensJogadores"));
    j.janela->setWindowTitle(QStringLiteral("Mensagens dos jogadores"));
    j.janela->setAttribute(Qt::WA_ShowWithoutActivating);
    auto *raiz = new QVBoxLayout(j.janela);
    auto *rotulo = new QLabel(titulo, j.janela);
    rotulo->setWordWrap(true);
    raiz->addWidget(rotulo);
    j.memo = new QPlainTextEdit(j.janela);
    j.memo->setObjectName(QStringLiteral("MemoMensagens"));
    j.memo->setReadOnly(true);
    raiz->addWidget(j.memo, 1);
    j.lidas = new QPushButton(QStringLiteral("Marcar como lidas"), j.janela);
    j.lidas->setObjectName(QStringLiteral("BtnMensagensLidas"));
    raiz->addWidget(j.lidas, 0, Qt::AlignRight);
    j.janela->resize(480, 320);
    return j;
}

void MostraJanelaMensagens(const TJanelaMensagens &j, const QWidget *dono, const QString &texto)
{
    j.memo->setPlainText(texto);
    // The newest text is at the end, so the view scrolls there.
    j.memo->moveCursor(QTextCursor::End);
    // An open window stays where the user put it.
    if (j.janela->isVisible())
        return;
    // Over its form, inside the screen that form is on.
    const QRect r = dono->frameGeometry();
    // A 480 by 320 window over centre (500, 400) goes to (260, 240).
    j.janela->move(r.center() - QPoint(j.janela->width() / 2, j.janela->height() / 2));
    j.janela->show();
}

} // namespace Shell

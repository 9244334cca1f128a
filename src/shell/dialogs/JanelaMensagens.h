#pragma once
// The window of messages other users sent, each under its sender: it never takes the focus
// from what the user is doing, and its button marks them read.
#include <QString>

class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace Shell {

struct TJanelaMensagens {
    QWidget *janela = nullptr;
    QPlainTextEdit *memo = nullptr;
    QPushButton *lidas = nullptr;
};

// Made once per form, hidden: `FrmMensagensJogadores`, its `MemoMensagens` and `BtnMensagensLidas`.
TJanelaMensagens CriaJanelaMensagens(QWidget *dono, const QString &titulo);

// The messages at their end; a hidden window comes up centred over `dono`.
void MostraJanelaMensagens(const TJanelaMensagens &j, const QWidget *dono, const QString &texto);

} // namespace Shell

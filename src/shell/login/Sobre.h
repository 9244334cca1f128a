#pragma once
// "Sobre o Tavro": the program's name and version, what it is, and the Open Game License
// the rules database ships under (its notice and the full text), as the licence requires
// of every copy.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class TFrmSobre : public QDialog {
    Q_OBJECT
public:
    explicit TFrmSobre(QWidget *parent = nullptr);

    // The notice followed by the licence, read from the copies compiled into the program.
    static QString TextoLicenca();

    QLabel *LbNome = nullptr;
    QLabel *LbVersao = nullptr;
    QLabel *LbDescricao = nullptr;
    QPlainTextEdit *MemoLicenca = nullptr;
    QPushButton *BtnFechar = nullptr;
};

namespace Shell {
// A small "Sobre o Tavro" link that opens the dialog over `pai`'s window.
QToolButton *BotaoSobre(QWidget *pai);
}

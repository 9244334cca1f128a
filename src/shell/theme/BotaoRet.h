#pragma once

#include <QFrame>

class QLabel;

namespace Shell {
// A centred, word-wrapped caption of the given pixel size, as the rectangles and the
// sign-in panel write them.
QLabel *RotuloCentrado(const QString &texto, const char *nome, int tamanho, bool negrito, QWidget *pai);
}

// A rectangle that acts as a button (the themes paint its face and outline).
class TBotaoRet : public QFrame {
    Q_OBJECT
public:
    TBotaoRet(const char *nome, const QString &texto, QWidget *pai);
    QLabel *Rotulo = nullptr;
signals:
    void clicked();
protected:
    void mouseReleaseEvent(QMouseEvent *ev) override;
    void keyPressEvent(QKeyEvent *ev) override;
    void changeEvent(QEvent *ev) override;
};

#pragma once
// The test form: a resident window, created at start-up and only hidden when closed.
// Its contents arrive with the dice and reception work.

#include <QWidget>

class TFrmTeste : public QWidget {
    Q_OBJECT
public:
    explicit TFrmTeste(QWidget *parent = nullptr);

};

extern TFrmTeste *FrmTeste;

#pragma once
// The damage form: a resident window, created at start-up and only hidden when closed.
// Its contents arrive with the dice and reception work.

#include <QWidget>

class TFrmDano : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDano(QWidget *parent = nullptr);

};

extern TFrmDano *FrmDano;

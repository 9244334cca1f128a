#pragma once
// The dice form: a resident window, created at start-up and only hidden when closed.
// Its contents arrive with the dice and reception work.

#include <QWidget>

class TFrmRolagens : public QWidget {
    Q_OBJECT
public:
    explicit TFrmRolagens(QWidget *parent = nullptr);

    // Set when the group being rolled was chosen from the players grid; the quantity
    // question then also sets how many rolls are still to make.
    bool GrupoDaGrade = false;
    int RolagensRestantes = 0;
};

extern TFrmRolagens *FrmRolagens;

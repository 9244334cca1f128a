#pragma once
// The spells page's weapon panel "Ataques de Arma Mágica": the weapon a spell conjures or
// enchants, its dice and magic bonuses, the attack's base, ability and kind, and the
// button that makes it an attack.

#include "ArmaMagia.h"

#include <QFrame>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

class TPainelArmaMagia : public QFrame {
public:
    explicit TPainelArmaMagia(QWidget *parent = nullptr);

    QComboBox *CmbArma = nullptr;
    QLineEdit *EdtDD = nullptr;
    QComboBox *CmbDD = nullptr, *CmbDN = nullptr, *CmbAC = nullptr;
    QRadioButton *RbBBA = nullptr, *RbNC = nullptr;
    QRadioButton *RbForA = nullptr, *RbCarA = nullptr, *RbSabA = nullptr, *RbIntA = nullptr, *RbDesA = nullptr;
    QRadioButton *RbNorm = nullptr, *RbTok = nullptr;
    QPushButton *BtnSetATQ = nullptr;

    // The weapon list, filled once from the catalogue.
    void PreencheArmas(const QStringList &armas);
    // The controls set from the settings, and read back.
    void Aplica(const Magias::TArmaMagia &a);
    Magias::TArmaMagia Le() const;
};

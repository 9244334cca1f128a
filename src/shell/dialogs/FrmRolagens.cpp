/*
 * Gives the dice window its object name and its title.
 */
#include "FrmRolagens.h"

TFrmRolagens *FrmRolagens = nullptr;

TFrmRolagens::TFrmRolagens(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmRolagens"));
    setWindowTitle(QStringLiteral("Tavro"));
}

#include "FrmTeste.h"

TFrmTeste *FrmTeste = nullptr;

TFrmTeste::TFrmTeste(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmTeste"));
    setWindowTitle(QStringLiteral("Tavro"));
}

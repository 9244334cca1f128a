#include "FrmDano.h"

TFrmDano *FrmDano = nullptr;

TFrmDano::TFrmDano(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmDano"));
    setWindowTitle(QStringLiteral("Tavro"));
}

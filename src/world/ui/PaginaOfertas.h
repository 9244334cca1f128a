#pragma once
// The offers tab of the places form: a casting class's spells of one circle priced as
// potions, scrolls and paid castings at a caster level; clicks count the orders and the add
// puts them into the shop tab's stock with their offer codes. Prices and rows come from
// src/world's offers.

#include "PaginasLocais.h"

#include <QObject>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;
class TFrmLocais;
class TPaginaComercio;

class TPaginaOfertas : public QObject, public Locais::IPaginaOfertas {
    Q_OBJECT
public:
    enum TColuna { ScID_MAG = 0, ScNmMAG, ScQtd1, ScPOT, ScQtd2, ScPRG, ScQtd3, ScSRV };

    TPaginaOfertas(TFrmLocais &form, Locais::TEstadoLocais &estado, TPaginaComercio &loja);

    // The shop tab's "Poções e Pergaminhos": the tab, once a shop type is chosen.
    void Mostra(Locais::TEstadoLocais &) override;
    // The offers again; `nivel` when the caster level list itself changed (it stays).
    void CmbCLAChange(bool nivel = false);
    void GridPotsCellClick(int linha, int coluna);
    void BtnAddPotsClick();

    QComboBox *CmbCLA = nullptr, *CmbNV = nullptr, *CmbNC = nullptr;
    QPushButton *BtnAddPots = nullptr;
    QLabel *LbNota = nullptr;

private:
    TFrmLocais &vForm;
    Locais::TEstadoLocais &vEstado;
    TPaginaComercio &vLoja;
    bool vMontando = false;
    qint64 vIdClasse = 0;
};

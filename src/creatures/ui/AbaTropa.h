#pragma once
// The bestiary's troop tab (TabTropa, "Grupo/Tropa de PDMs"): the member count, the ranges
// of levels and scores and the troop's name; "Sortear" rolls every member of the creature
// the pane built with its class (Bestiario::TSorteioTropa) into the editable grid, and
// "Salvar Grupo/Tropa" keeps the troop in the campaign's combat document, where the tracker
// adds it to a combat. The master's only.

#include "GuardaTropa.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class TFrmMonstros;

class TAbaTropa : public QObject {
    Q_OBJECT
public:
    explicit TAbaTropa(TFrmMonstros *form);
    ~TAbaTropa() override;

    // The tab of the bestiary form, made on first use.
    static TAbaTropa &De(TFrmMonstros *form);

    // Opens the tab on the pane's creature; on a stored troop when `secao` ("Tropa_" n)
    // or the pane's opened troop section names one.
    void Abre(const QString &secao);
    void BtnTropaClick();
    void BtnSortTRPClick();
    void BtnSalvaTRPClick();
    void BtnDelTRPClick();
    // Answer "Sim" to the delete question: deletes the troop asked about.
    void DeletaTropa(const QString &secao);

    QWidget *TabTropa = nullptr;
    QComboBox *CmbNvMin = nullptr, *CmbNvMax = nullptr;
    QLineEdit *EdtQTD = nullptr, *EdtNmTRP = nullptr;
    // Strength .. Charisma, minimum and maximum (EdtForMin, EdtForMax, ...).
    QLineEdit *EdtMin[6] = {}, *EdtMax[6] = {};
    QPushButton *BtnSortTRP = nullptr, *BtnSalvaTRP = nullptr, *BtnDelTRP = nullptr;
    QTableWidget *GridTRP = nullptr;
    QLabel *LbNotas = nullptr;

private:
    void Cabecalho(int membros);
    void Carrega(const QString &secao);
    void Rele();
    // Runs a save or a deletion on the bestiary's copy of the combat document; a failure is
    // said, and the copy read again.
    Bestiario::TResultadoTropa Grava(const QString &falha,
                                     const std::function<Bestiario::TResultadoTropa(Bestiario::TDocumentoTropas &)> &passo);
    // The numeric boxes, for their refusals.
    QList<QWidget *> CamposNumericos() const;

    TFrmMonstros *m_form;
};

namespace TropaUi {
// Points the bestiary's troop opener (the "Tropas" button and a troop row) at this tab.
void Ligar();
}

#pragma once
// The hub's quick character creation panel: the six scores with their point-buy total,
// the list of race, template, classes, feats, skills and gear, and "Criar". The rules
// live in CriacaoRapida; this form only shows them.

#include "CriacaoRapida.h"

#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

class TPainelCriacao : public QWidget {
    Q_OBJECT
public:
    // `nome` gives the typed character name; `criado` runs once a character was created.
    TPainelCriacao(QWidget *parent, std::function<QString()> nome, std::function<void()> criado);

    // The hub empties the list when a new character is started.
    Q_INVOKABLE void Esvaziar();
    const TListaCriacao &Lista() const { return vLista; }

    void EdtForChange();
    void CmbAddTpChange();
    void BuscaAdd();
    void EdtAddExit();
    void BtnAddClick();
    void BtnDelClick();
    void GridPDJCellClick(int Column, int Row);
    void BtnCriarClick();

    QLineEdit *EdtFor = nullptr, *EdtDes = nullptr, *EdtCon = nullptr, *EdtInt = nullptr, *EdtSab = nullptr,
              *EdtCar = nullptr;
    QLineEdit *EdtSunAtr = nullptr;
    QComboBox *ComMax = nullptr;
    QRadioButton *RbSort = nullptr;
    QRadioButton *RadioButton2 = nullptr;
    QComboBox *CmbAddTp = nullptr;
    QLabel *LbAdd = nullptr;
    QComboBox *CmbAdd = nullptr;
    QLineEdit *EdtAdd = nullptr;
    QWidget *LayTipo = nullptr;
    QLabel *LbAddNv = nullptr;
    QComboBox *CmbAddNv = nullptr;
    QPushButton *BtnAdd = nullptr;
    QPushButton *BtnDel = nullptr;
    QTableWidget *GridPDJ = nullptr;
    QWidget *LayKit = nullptr;
    QCheckBox *ChkKit = nullptr;
    QPushButton *BtnCriar = nullptr;

private:
    QList<QLineEdit *> Atributos() const;
    void MostraLista();

    TListaCriacao vLista;
    std::function<QString()> vNome;
    std::function<void()> vCriado;
    bool vPreenchendo = false;
};

namespace PersonagemUi {
// What the hub's Ganchos().PainelCriacao runs.
QWidget *PainelCriacao(QWidget *pai, std::function<QString()> nome, std::function<void()> criado);
}

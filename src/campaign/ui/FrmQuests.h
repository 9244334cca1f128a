#pragma once
// The side-quest library's list page: filters, the shared quests, a quest's summary with
// its average rating, and the campaign's status of each quest (the master's [Missoes]).
// The rules are in Missoes.h.

#include "Missoes.h"

#include <QString>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QToolButton;

class TFrmQuests : public QWidget {
    Q_OBJECT
public:
    explicit TFrmQuests(QWidget *parent = nullptr);

    void FormShow();
    void TiniciaTimer();
    void BtnListaClick();
    void CmbMundoChange();
    void GridCellClick(int linha);
    void TCheckTimer();
    void BtnCloseClick();

    // The page asked for by the opener: "TabAbre" (quests) or "TabLinks".
    QString vAbaQuest = QStringLiteral("TabAbre");

    QStackedWidget *TabControl;
    QWidget *TabAbre, *TabLinks;
    QToolButton *BtnClose;
    QRadioButton *RbAll, *RbMy, *RbFavs, *RbFeitas, *RbAlfa, *RbMelhor;
    QComboBox *CmbMundo, *CmbCidade, *CmbAmbiente, *CmbNVi, *CmbNVf;
    QLineEdit *EdtContendo;
    QPushButton *BtnLista;
    // Columns: 0 id, 1 title, 2 creator, 3 summary, 4 status.
    QTableWidget *Grid;
    QLabel *LbTitulo, *LbQtd, *LbGer, *ImgAvalia;
    QPlainTextEdit *MemResumo;
    QRadioButton *RbNull, *RbFav, *RbOk, *RbFail;
    QTimer *Tinicia, *TCheck;

    // The right margin of the gold stars last drawn over the grey ones.
    int MargemAvalia() const { return vMargem; }

protected:
    void showEvent(QShowEvent *ev) override;

private:
    Missoes::TFiltroMissao filtro() const;
    QString celula(int linha, int coluna) const;
    void erro(const QString &texto);
    bool vPreenchendo = false;
    int vMargem = 60;
};

extern TFrmQuests *FrmQuests;

namespace QuestsUi {
// A fresh form on the page asked for ("" quests, "TabLinks" links), shown the usual way.
TFrmQuests *Abrir(const QString &aba);
// The tracker's quest and link buttons and the campaign form's quest button open it.
void LigarAbridores();
void Destruir();
}

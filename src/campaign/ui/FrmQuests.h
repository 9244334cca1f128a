#pragma once
// The side-quest library: the list page (filters, the shared quests, a quest's summary
// with its average rating, the campaign's status of each quest in the master's
// [Missoes]), the edit page (one quest: its creator edits it, anyone rates it and copies
// a rated quest into the campaign's notes) and the links page. The rules are in Missoes.h.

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
class TPaginaLinks;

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
    void TResizeTimer();
    void BtnCloseClick();

    // The edit page.
    void BtnLocClick();
    void BtnAddClick();
    void BtnVoltaClick();
    void CmbEdtMUNChange();
    void EdtTituloChange();
    void BtnSalvarClick();
    void ImgU1Click(int estrelas);
    void BtnNpcAnotaClick();

    // The page asked for by the opener: "TabAbre" (quests) or "TabLinks".
    QString vAbaQuest = QStringLiteral("TabAbre");

    QStackedWidget *TabControl;
    QWidget *TabAbre, *TabEdit, *TabLinks;
    // The master's links, the page TabLinks holds.
    TPaginaLinks *PaginaLinks;
    QWidget *Topo;
    QToolButton *BtnClose;
    QRadioButton *RbAll, *RbMy, *RbFavs, *RbFeitas, *RbAlfa, *RbMelhor;
    QComboBox *CmbMundo, *CmbCidade, *CmbAmbiente, *CmbNVi, *CmbNVf;
    QLineEdit *EdtContendo;
    QPushButton *BtnLista, *BtnAdd, *BtnLoc;
    // Columns: 0 id, 1 title, 2 creator, 3 summary, 4 status.
    QTableWidget *Grid;
    QLabel *LbTitulo, *LbQtd, *LbGer, *ImgAvalia;
    QPlainTextEdit *MemResumo;
    QRadioButton *RbNull, *RbFav, *RbOk, *RbFail;
    QTimer *Tinicia, *TCheck, *TResize;

    // Edit page: LaySets (title, world, city, environment, levels) and LaySalv (save) are
    // the creator's; the star buttons ImgU1 to ImgU5 and "Anotar" are everybody's.
    QLabel *LbMissao, *ImgUAvalia, *ImgGAvalia;
    QToolButton *BtnVolta, *SpeedButton2;
    QWidget *LaySets, *LaySalv, *Layout19;
    QLineEdit *EdtTitulo;
    QComboBox *CmbEdtMUN, *CmbEdtCIT, *CmbEdtAMB, *CmbEdtNDi, *CmbEdtNDf;
    QPlainTextEdit *MemEdtRes, *MemEdtDes;
    QPushButton *BtnSalvar, *BtnNpcAnota;
    QToolButton *ImgU[5];

    // The right margin of the gold stars last drawn over the grey ones.
    int MargemAvalia() const { return vMargem; }
    // The edit page's own rating (75 pixels, 15 a star) and general rating (60, 12 a point).
    int MargemPropria() const { return vMargemU; }
    int MargemGeral() const { return vMargemG; }
    // The quest on the edit page, "0" for a new one not saved yet.
    QString IdQuest() const { return vIdQuest; }

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;

private:
    Missoes::TFiltroMissao filtro() const;
    QString celula(int linha, int coluna) const;
    void erro(const QString &texto);
    void montaEdicao();
    void mostraPropria(int margem);
    void mostraGeral(double media, const QString &quantidade);
    void cidades(QComboBox *cmb, const QString &mundo);
    bool vPreenchendo = false;
    int vMargem = 60, vMargemU = 75, vMargemG = 60;
    QString vIdQuest = QStringLiteral("0");
};

extern TFrmQuests *FrmQuests;

namespace QuestsUi {
// A fresh form on the page asked for ("" quests, "TabLinks" links), shown the usual way.
TFrmQuests *Abrir(const QString &aba);
// The tracker's quest and link buttons and the campaign form's quest button open it.
void LigarAbridores();
void Destruir();
}

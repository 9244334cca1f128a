#pragma once
// The actions form "Ações Especiais": the sheet tab strip along its top, the category
// buttons, the search row, the action list and the target grid. Its decisions are the
// plain functions of RegrasFrmAcoes.h; the other sheet forms are reached through
// TVizinhosFrmAcoes so that the form runs without them.

#include "ConfirmaAcao.h"
#include "LbGrid.h"
#include "PainelAcao.h"
#include "RegrasFrmAcoes.h"

#include <QWidget>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class QToolButton;

// What the form reads of, and asks of, the forms around it.
struct TVizinhosFrmAcoes {
    // Shows another form by name ("FrmFichas", "FrmINI", "FrmRolagens", ...); false when
    // that form is not in this version yet.
    std::function<bool(const QString &form)> Mostrar;
    // The turn-end box of the sheet and of the allies form; the tracker's combat label.
    std::function<bool()> FimTurnoFicha;
    std::function<bool()> FimTurnoAliados;
    std::function<QString()> RotuloCombateINI;
    // The key of the combatant whose turn was last announced on this copy.
    std::function<QString()> ChaveAtuante;
    // The turn end of the tracker, the sheet and the ally.
    std::function<void(FrmAcoesRegras::TFimTurno)> Finalizar;
    // The campaign's player characters and the combat target array.
    std::function<QList<FrmAcoesRegras::TPersonagemCampanha>()> Personagens;
    std::function<QVector<QStringList>()> Alvos;
    // The tabletop: on screen, and whether the master opened the scene ([Geral] Open).
    std::function<bool()> VTTVisivel;
    std::function<QString()> CenaAberta;
    // A message for the user.
    std::function<void(const QString &)> Alerta;

    // The character window's strip entry (0 TPER ... 12 Desc) with this form left behind
    // (it hides the form and shows the page); null where no character window is open.
    std::function<void(int entrada)> Guia;
    // The dice form in this opening mode; false when it is not there.
    std::function<bool(const QString &modo)> Rolagens;
    // The channel pollers of the sheet and of the tracker set to this interval.
    std::function<void(int ms)> Retornos;
    // The tracker: its grid's row count (the title row included), a cell of its current
    // row, and that row's refresh (GridClick without showing the sheet).
    std::function<int()> LinhasINI;
    std::function<QString(int coluna)> CelulaINI;
    std::function<void()> AtualizaLinhaINI;
    // The owner's refreshes: the character's full recalculation, the sheet's redraw armed
    // for its next show, the ally's stat block and the assumed shape rebuilt.
    std::function<void()> CalculoFicha;
    std::function<void()> ImprimeFicha;
    std::function<void()> MontaAliado;
    std::function<void()> RefazForma;
};

class TFrmAcoes : public QWidget {
public:
    explicit TFrmAcoes(QWidget *pai = nullptr);

    TVizinhosFrmAcoes vizinhos;

    void FormShow();
    void TShowTimer();
    void BtnExpClick();
    void BtnRedzClick();
    void BtnATQClick(int tag);
    void BtnFinalizaClick();
    void BtnRolaClick();
    void BtnCloseClick();
    void TResizeTimer();
    // FormHide (esconder) and FormClose: the calling form's refresh and the pending flag.
    void Saida(bool esconder);
    void MontaAlvos();
    void GridPlaysCellClick(int linha);
    void FalaChange();
    void BtnVTTClick();
    // The action panel's confirm and back buttons.
    void BtnConfirmaClick();
    void BtnCancelaClick();
    // What the confirmation reads and opens besides the actions service.
    Confirma::TVizinhosConfirma confirma;

    QWidget *Caixa(int n) const { return BoxTop[n]; }
    QList<FrmAcoesRegras::TLinhaAlvo> linhasAlvo;

    QScrollArea *RolGuia = nullptr;
    QWidget *LayGuia = nullptr;
    QToolButton *BtnClose = nullptr, *BtnExp = nullptr, *BtnRedz = nullptr;
    QWidget *BoxTop[16] = {};
    QLabel *LbTop[16] = {};
    QToolButton *BtnTop[16] = {};
    QLabel *GTop[16] = {};
    QLineEdit *EdtContendo = nullptr;
    QLabel *LbTitulo = nullptr;
    int LbTituloTag = 0;
    TLbGrid *lbGrid = nullptr;
    QFrame *PSetAcao = nullptr;
    // The picked entry's detail, at the top of the action panel.
    TPainelAcao *Detalhe = nullptr;
    QRadioButton *RbAlvIni = nullptr, *RbAlvAll = nullptr, *RbAlvAli = nullptr;
    QTableWidget *GridPlays = nullptr;
    QWidget *LayFala = nullptr;
    QPlainTextEdit *Fala = nullptr;
    QLabel *LbFala = nullptr;
    QLabel *ImgAtiva = nullptr;
    QTimer *TShow = nullptr;
    QTimer *TResize = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    void Tamanhos(bool expandir);
    void Navega(int caixa);
    void Prepara(FrmAcoesRegras::TPreparo preparo);
    FrmAcoesRegras::TFiltroAlvos Filtro() const;
    bool m_expandido = false;
    bool m_fechando = false;
};

namespace AcoesUi {
// The one actions form, created on first opening and only hidden when left.
extern TFrmAcoes *FrmAcoes;
// The tracker's "Ações" button opens it for the combatant in turn; the sheet's strip
// reaches it through Shell::PonteAcoes.
void LigarAbridores();
}

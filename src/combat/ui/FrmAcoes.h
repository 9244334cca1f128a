#pragma once
// The actions form "Ações Especiais": the sheet tab strip along its top, the category
// buttons, the search row, the action list and the target grid. Its decisions are the
// plain functions of RegrasFrmAcoes.h; the other sheet forms are reached through
// TVizinhosFrmAcoes so that the form runs without them.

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
    void BtnCloseClick();
    void MontaAlvos();
    void GridPlaysCellClick(int linha);
    void FalaChange();
    void BtnVTTClick();

    QFrame *Caixa(int n) const { return BoxTop[n]; }
    QList<FrmAcoesRegras::TLinhaAlvo> linhasAlvo;

    QScrollArea *RolGuia = nullptr;
    QWidget *LayGuia = nullptr;
    QToolButton *BtnClose = nullptr, *BtnExp = nullptr, *BtnRedz = nullptr;
    QFrame *BoxTop[16] = {};
    QLabel *LbTop[16] = {};
    QToolButton *BtnTop[16] = {};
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
    QTimer *TShow = nullptr;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    void Tamanhos(bool expandir);
    FrmAcoesRegras::TFiltroAlvos Filtro() const;
    bool m_expandido = false;
};

namespace AcoesUi {
// The one actions form, created on first opening and only hidden when left.
extern TFrmAcoes *FrmAcoes;
// The tracker's "Ações" button opens it for the combatant in turn.
void LigarAbridores();
}

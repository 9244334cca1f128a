#pragma once
// The session's experience form: the campaign's player characters, the split between
// combat and role-play, ten scores per character, the award and the session's close, and
// the history panel where the master corrects every character's experience log. The
// figures and the writing are in src/campaign/fim (SessaoXP); this form shows them.

#include "SessaoXP.h"

#include <QColor>
#include <QSet>
#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTableWidget;
class IGradeIniciativa;

class TFrmXP_SEC : public QWidget {
    Q_OBJECT
public:
    enum { ScID_PER = 0, ScPersonagem, ScNV, ScAtual, ScXP, ScNovo, ScProximo, ScAnterior, ScXPs, ScEdit, ColunasPDJ };

    explicit TFrmXP_SEC(QWidget *parent = nullptr);
    ~TFrmXP_SEC() override;

    static QColor CorCabecalho(int tema);

    // What the form reads and writes; tests replace pieces.
    SessaoXP::TFontesSessao fontes;
    TServicosSessao servicos;
    // The tracker grid whose combatants the close lists (the open tracker's unless set).
    const IGradeIniciativa *grade = nullptr;

    void FormShow();
    void FormResize();
    void MontaGrid();
    void CalculaXPIgual();
    void CmbPerChange();
    void TrackBar1Change();
    void RbPropChange();
    void DistibXPExit();
    void GridPDJCellClick(int coluna, int linha);
    void GridPDJEditingDone(int linha, int coluna);
    void BtnInfClick();
    void BtnXPClick();
    void BtnEncerraClick();
    void BtnCloseClick();
    void BtnHistClick();
    void HistoricoEditingDone(int linha, int coluna);
    void BtnSalvaHistClick();

    // The split bar's position, 0 to 10.
    double Distrib() const;
    void SetDistrib(double p);
    // The score bar of a criterion (storage index 0..9).
    QSlider *Criterio(int i) const { return TrackBars[std::size_t(i)]; }
    const QList<SessaoXP::TPersonagemSessao> &Linhas() const { return m_linhas; }

    QLabel *LbTitulo = nullptr, *LbComb = nullptr, *LbInter = nullptr, *LbCriterios = nullptr;
    QDateEdit *DataSec = nullptr;
    QSlider *DistibXP = nullptr;
    QComboBox *CmbSecDe = nullptr, *CmbSecA = nullptr, *CmbPer = nullptr;
    QRadioButton *RbProp = nullptr, *RbMedia = nullptr;
    QCheckBox *ChkIgual = nullptr;
    QLineEdit *EdtXP = nullptr;
    QTableWidget *GridPDJ = nullptr;
    QWidget *LayPDJ = nullptr;
    QFrame *FundoCriterios = nullptr;
    std::array<QSlider *, SessaoXP::NCriterios> TrackBars{};
    QPushButton *BtnInf = nullptr, *BtnXP = nullptr, *BtnEncerra = nullptr, *BtnHist = nullptr, *BtnClose = nullptr;
    // The history panel.
    QWidget *PHisto = nullptr;
    QTableWidget *Historico = nullptr;
    QPushButton *BtnSalvaHist = nullptr, *BtnFechaHist = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    bool eventFilter(QObject *obj, QEvent *ev) override;

private:
    const IGradeIniciativa *tracker() const;
    void rotulos();
    void pintaCabecalhos();
    void mostraLinha(int r);
    void aviso(const QString &texto, bool erro);
    void totalHistorico();
    // A character's amount from its scores, the split and the span chosen.
    QString quantia(const SessaoXP::TPersonagemSessao &p) const;

    QList<SessaoXP::TPersonagemSessao> m_linhas;
    HistoricoXP::TTabela m_historico;
    // Ids whose amount the master typed in the grid rather than drew from the scores.
    QSet<QString> m_digitadas;
    TPremioSessao m_premio;
    bool m_ocupado = true;
    bool m_pronto = false;
};

extern TFrmXP_SEC *FrmXP_SEC;

namespace SessaoXPUi {
// Creates the form when there is none and shows it.
void Abrir();
// The tracker's session-close button opens this form.
void LigarAbridores();
}

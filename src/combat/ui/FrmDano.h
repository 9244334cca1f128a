#pragma once
// The damage form: a resident window, created at start-up and only hidden when closed.
// It shows an incoming attack weighed against the target (armour class, hit or miss,
// totals, mitigation entries); the decisions themselves live in the reception logic and
// its neighbours.

#include "DanoRecebido.h"
#include "DecisoesDano.h"
#include "RegistroAtaque.h"
#include "Sessao.h"

#include <QWidget>

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

class TFrmDano : public QWidget {
    Q_OBJECT
public:
    explicit TFrmDano(QWidget *parent = nullptr);

    void FormShow();
    void TShowTimer();
    void Mitigar();
    void MontaDano(int tp);
    void EdtCAChange();
    void EdtRedChange();
    void GridCellClick(int linha, int coluna);
    void BtnDetalheClick();
    void BtnDefTerClick();
    // A defensive roll came back from the test form with its result.
    void RetornoDefesa(int resultado);
    void BtnConfirmaClick();
    // The decisions: confirm, reduce, deny, force a hit after a miss.
    void BtnTotalClick();
    void BtnRedAtqClick();
    void BtnNegaClick();
    void BtnNegaErroClick();
    // The countdown's second.
    void TConfirmaTimer();
    // The test form's answer to what this form last asked (defensive roll, the record's
    // save or the massive-damage save).
    void RetornoTeste(bool sucesso, int resultado);
    // The massive-damage save came back from the test form.
    void RetornoMacico(bool sucesso);
    // The record's save came back (1 failed, above 1 succeeded).
    void RetornoSalvamento(int sucesso);
    // What that save does to the damage (negated or halved), reckoned once as the test form
    // closes; the countdown then runs from 10.
    void AplicaSalvamento(bool sucesso);
    // The close: refused while a decision is pending; otherwise the log and the reply.
    // Answers whether the form may close.
    bool FormClose();

    QLabel *LbTopo = nullptr;
    QPushButton *BtnDetalhe = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *EdtCA = nullptr;
    QFrame *LayCritico = nullptr;
    QRadioButton *RbCritico = nullptr, *RbNormal = nullptr;
    QPushButton *BtnDefTer = nullptr;
    QLabel *LbTotal = nullptr;
    QFrame *LayNormal = nullptr;
    QPushButton *BtnTotal = nullptr;
    QLabel *Label1 = nullptr;
    QTableWidget *Grid = nullptr;
    QLabel *LbRedAtq = nullptr;
    QFrame *LayReduz = nullptr;
    QLineEdit *EdtRed = nullptr;
    QPushButton *BtnRedAtq = nullptr;
    QLabel *LbNega = nullptr;
    QFrame *LayNega = nullptr;
    QCheckBox *ChkErroN = nullptr;
    QPushButton *BtnNega = nullptr;
    QFrame *LayConfirma = nullptr;
    QCheckBox *ChkErro = nullptr;
    QPushButton *BtnNegaErro = nullptr, *BtnConfirma = nullptr;
    QTimer *TConfirma = nullptr, *TShow = nullptr;

    // What the last build gave, and the countdown it set.
    Recepcao::TMontagemDano montagem;
    QList<Recepcao::TEntradaMitigacao> entradas;
    bool nega = false;
    // The decisions and their countdown.
    Recepcao::TDecisoesDano decisoes;
    int contagem() const { return decisoes.contagem.Valor(); }

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void mostraGrade();
    void quadro();
    void conclui(Recepcao::TFimDecisao fim);
    void armar(int segundos);
    void legendas(const Recepcao::TLegendas &l);
    void botoes(bool ativos);
    Recepcao::TEstadoDano m_estado;
    bool m_montando = false;
    // What the test form was last asked, so its answer resumes the right step.
    enum class TPedido { Nenhum, Defesa, Salvamento, Macico } m_pedido = TPedido::Nenhum;
};

extern TFrmDano *FrmDano;

// Shows this form when the reception logic opens it.
void LigarDano();

// Opens the form on the master's copy for an attack on a tracker combatant, marking a
// warband target: from the tracker's dispatcher (its sender checked there), and for the
// master's own attack from the dice form, whose warband state starts afresh here.
bool AbrirDanoMestre(const Registro::TRegistro &registro, const TRemetente &remetente);
bool AbrirDanoProprio(const Registro::TRegistro &registro);

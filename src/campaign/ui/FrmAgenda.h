#pragma once
// The shared calendar: one week, Sunday to Saturday, in half-hour slots, with the
// signed-in user's appointments and, in the group calendar, every other member's over
// them; the appointment panel that saves and draws one, and the session times that
// become a confirmation poll. The week rules are in Agenda.h; this form shows them.

#include "Agenda.h"
#include "Escala.h"

#include <QDate>
#include <QHash>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;
class TVigia;

class TFrmAgenda : public QWidget {
    Q_OBJECT
public:
    explicit TFrmAgenda(QWidget *parent = nullptr);
    ~TFrmAgenda() override;

    // The group calendar (opened from the campaign form) or the user's own.
    bool Grupo() const { return m_grupo; }
    void SetGrupo(bool grupo) { m_grupo = grupo; }
    // The campaign the calendar works on: its own, never the program's current one.
    QString idCampanha;

    void FormShow();
    void TMontaTimer();
    void MontaAgenda(qint64 usuario, const QString &prefixo);
    void BtnAnteriorClick();
    void BtnProximaClick();
    void DateEditChange();
    void LimpaAgenda();
    void TResizeTimer();
    void BtnInfoClick();
    void BtnFechaClick();
    void Edit1Click(int numero);
    void ColorBoxAddClick(qint64 id);
    void BtnSalvarClick();
    void BtnExcluirClick();
    void BtnFechaCompClick();
    void CmbPriChange();
    void EdtNomeChange();
    // The campaign picked in the campaign-choice poll: the save goes on with it.
    void CampanhaEscolhida(int idCampanha);
    // The work-shift panel.
    void CmbEscalaChange();
    void CmbIniEscChange();
    void CmbIniDifChange();
    void BtnSavEscClick();
    void ColorBoxEscClick(const QString &legenda);
    void LimpaEscala();
    void BtnLimpaEscClick();
    void BtnFechaEscalaClick();
    // The day status panel.
    void EdSm01Click(int dia);
    void ColorBoxDiaClick(qint64 id);
    void BtnSetarClick();
    void BtnFechaSetClick();
    // The status list: "Dia Livre / Feriado", "Dia Ocupado", "Viajando", "Normal".
    static const QStringList &Status();
    const Agenda::TStatusSemana &StatusSemana() const { return m_status; }

    QDate Semana() const { return m_semana; }
    QFrame *Caixa(qint64 id) const;
    QList<QFrame *> Caixas() const;

    QPushButton *BtnFecha = nullptr, *BtnAnterior = nullptr, *BtnProxima = nullptr, *BtnInfo = nullptr;
    QLabel *LbAgenda = nullptr;
    QDateEdit *DateEdit = nullptr;
    QWidget *PHoras = nullptr;
    QPlainTextEdit *MemoInfos = nullptr;
    QList<QLabel *> EdDt, EdSm;
    QList<QPushButton *> Horas;   // Edit1 .. Edit168
    // The appointment panel.
    QFrame *PAdd = nullptr;
    QLabel *LbComp = nullptr;
    QComboBox *CmbPri = nullptr, *CmbDia = nullptr, *CmbIni = nullptr, *CmbFim = nullptr;
    QLineEdit *EdtNome = nullptr;
    QRadioButton *RbUnico = nullptr, *RbRepete = nullptr, *RbAlterna = nullptr;
    QPushButton *BtnSalvar = nullptr, *BtnExcluir = nullptr, *BtnFechaComp = nullptr;
    QTimer *TMonta = nullptr, *TResize = nullptr;
    // The work-shift panel.
    QFrame *PEscala = nullptr;
    QComboBox *CmbEscala = nullptr, *CmbIniEsc = nullptr, *CmbFimEsc = nullptr, *CmbDiaDif = nullptr,
              *CmbIniDif = nullptr, *CmbFimDif = nullptr, *CmbTrans = nullptr;
    QDateEdit *DUltima = nullptr;
    QCheckBox *ChkDif = nullptr, *ChkHome = nullptr, *ChkConcilia = nullptr;
    std::array<QCheckBox *, 7> ChkDescanso{};
    QWidget *LayUltima = nullptr, *LayDif = nullptr, *LayDescanso = nullptr;
    QPushButton *BtnSavEsc = nullptr, *BtnLimpaEsc = nullptr, *BtnFechaEscala = nullptr;
    // The day status panel.
    QFrame *PSetar = nullptr;
    QComboBox *CmbSemSet = nullptr, *CmbAcao = nullptr;
    QPushButton *BtnSetar = nullptr, *BtnFechaSet = nullptr;

    // Looks again at the shown week while the window is open: a member's new busy day or
    // answer, or a session time the master set, shows without reopening.
    TVigia *Vigia = nullptr;

    static constexpr int AlturaSlot = 13;
    int LarguraColuna() const { return m_largura; }

protected:
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;

private:
    void mostraPainel(QWidget *painel = nullptr);
    bool eventFilter(QObject *obj, QEvent *ev) override;
    Escala::TEscala escalaDoPainel() const;
    void carregaEscala(const QString &tipo, const QString &dia, const QString &ini, const QString &fim,
                       const QString &flags);
    void secoes(const QString &regime);
    void removeColuna(int dia);
    void caixaStatus(qint64 id, int dia, int status);
    void remonta();
    // Boxes sharing hours on a day stand side by side.
    void afasta();
    void posiciona(QFrame *caixa, const QRect &lugar);
    // Whose entries the week shows: the signed-in user, then in the group calendar every
    // other member once, with the caption prefix of each.
    QList<QPair<qint64, QString>> desenhados() const;
    QString assinatura();
    void desenha(qint64 id, int sem, int ini, int fim, int tipo, const QString &legenda);
    void alerta(const QString &texto);
    bool escolheCampanha();
    Agenda::Repete repeticao() const;

    bool m_grupo = false;
    bool m_montando = false;
    bool m_editando = false;
    bool m_pronto = false;
    QDate m_semana;
    qint64 m_idAtual = 0;
    qint64 m_desenhado = 0;
    QString m_prefixo;
    int m_largura = 120;
    int m_escolhida = 0;
    int m_turnos = 0;
    Agenda::TStatusSemana m_status = Agenda::StatusPadrao();
    QString m_assinatura;
};

extern TFrmAgenda *FrmAgenda;

namespace AgendaUi {
// The hub's own calendar and the campaign form's group calendar.
void Abrir(bool grupo, const QString &titulo);
void LigarAbridores();
}

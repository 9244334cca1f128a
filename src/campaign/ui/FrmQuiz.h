#pragma once
// The poll form: the answering view (a voter clicks an option; the results view shows
// the counts and the most voted), the administration page (the master writes, starts,
// closes, deletes polls) and the details page. The reckoning is in Enquete.h.

#include "Enquete.h"

#include <QString>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QVBoxLayout;

// What the calendar does with a poll it made; it fills this when it exists.
struct TAgendaEnquete {
    // The campaign the user picked in the calendar's campaign choice; the calendar saves again.
    std::function<void(int idCampanha)> CampanhaEscolhida;
};
TAgendaEnquete &AgendaEnquete();

class TVigia;

class TFrmQuiz : public QWidget {
    Q_OBJECT
public:
    explicit TFrmQuiz(QWidget *parent = nullptr);
    ~TFrmQuiz() override;

    // Chooses the view by the opener (Sessao().CallingFormName, a pending "|QST|").
    void FormShow();
    void MontaQuiz();
    void ListBoxClick(const QString &v);
    void MontaCadastro();
    void GridQuizCellClick(int linha);
    void BtnAddRespClick();
    void BtnSalvRespClick();
    void BtnSalvarClick();
    void BtnIniciarClick();
    void IniciarEnquete(bool limpar);
    void BtnEncerraClick();
    void BtnExcluirClick();
    void ExcluirEnquete();
    void BtnResultClick();
    void Detalha();
    void BtnCloseClick();
    void BtnVoltarClick();
    void BtnVolta2Click();
    void TResizeTimer();

    bool Resultados() const { return vResultados; }
    void SetResultados(bool r) { vResultados = r; }
    bool PodeVotar() const { return vPodeVotar; }
    // The option items of the answering view, in order.
    QList<QPushButton *> Itens() const { return vItens; }
    // Whether option i's count is shown, and the count.
    bool ContagemVisivel(int i) const;
    QString ContagemTexto(int i) const;
    bool Marcado(int i) const;
    // The editor's poll text from the controls.
    Enquete::TTexto TextoDosControles() const;
    void ValidaCadastro();

    QStackedWidget *TabControl = nullptr;
    QWidget *TabQuiz = nullptr, *TabCadastro = nullptr, *TabDetalhe = nullptr;
    QLabel *LbTopo = nullptr, *LbOrigem = nullptr;
    QPlainTextEdit *MemoQuest = nullptr;
    QScrollArea *ScrollGrid = nullptr;
    QWidget *lbGrid = nullptr;
    QVBoxLayout *vGridLayout = nullptr;
    QPushButton *BtnClose = nullptr;
    // Administration.
    QTableWidget *GridQuiz = nullptr, *GridResp = nullptr;
    QLineEdit *EdtNome = nullptr, *EdtResp = nullptr;
    QPlainTextEdit *MemoPergunta = nullptr;
    QRadioButton *RbUma = nullptr, *RbMulti = nullptr, *RbAntes = nullptr, *RbDepois = nullptr, *RbNunca = nullptr,
                 *RbHoje = nullptr, *RbTodos = nullptr;
    QCheckBox *RBEu = nullptr;
    QPushButton *BtnNovo = nullptr, *BtnSalvar = nullptr, *BtnIniciar = nullptr, *BtnEncerra = nullptr,
                *BtnExcluir = nullptr, *BtnResult = nullptr, *BtnDetalhe = nullptr, *BtnVoltar = nullptr,
                *BtnAddResp = nullptr, *BtnSalvResp = nullptr;
    // Details.
    QPlainTextEdit *MDetalhes = nullptr;
    QPushButton *BtnVolta2 = nullptr;
    QTimer *TResize = nullptr;
    // Looks again at the shown poll's answers while the window is open: a vote cast on
    // another copy shows in its counts.
    TVigia *Vigia = nullptr;
    int vTagClose = 0;   // the hub's count of pending polls: 2 or more re-arms its check

protected:
    void showEvent(QShowEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;

private:
    QString IdQuiz() const;
    int Status(const QString &id) const;
    int QtdRespostas(const QString &id) const;
    void LimpaCadastro();
    void AjustaAoConteudo();

    QList<QPushButton *> vItens;
    QList<bool> vContagemVisivel;
    QList<int> vContagens;
    QString vMarcadas;
    QString vRsp, vPrc;
    bool vPodeVotar = true;
    // Opened by the master's announcement on a player's sheet.
    bool vDoCanal = false;
    bool vResultados = false;
    // The window rebuilds itself for another user's vote: it asks nothing again.
    bool vAtualizando = false;
    bool vPronto = false;
    // Opened to answer: the window takes its content's size, not the size all windows share.
    bool vSoResposta = false;
    int vLinhaResp = 0;
};

extern TFrmQuiz *FrmQuiz;

namespace EnquetesUi {
// Sets the hub's, the tracker's, the campaign form's and the player channel's openers.
void LigarAbridores();
// A fresh form for Sessao().vID_QUIZ, shown the usual way.
TFrmQuiz *Abrir();
// The answering view of poll idQuiz, for the player's channel (Sessao().vCallDano holds the "|QST|").
void AbrirEnquete(const QString &idQuiz);
}

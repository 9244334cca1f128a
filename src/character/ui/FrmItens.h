#pragma once
// The equipment page "Itens e Recursos" of the open character: the ledger with money and
// load (TabITM), the thirteen body slots (TabESP) and the attack list (TabATQ), under the
// character's strip. Created once through the sheet-form factory and only hidden
// afterwards; during the assembly it loads the held items (MontaItem(1)).
//
// The load is TMontaItens, the slots TEspacosCorpo, the attack list ListaAtaques: this
// form shows them and routes the clicks. What it reaches outside itself goes through
// TLigacoesItens, which tests replace. Buying, selling, money entries and transfers come
// later: their panels are not built.

#include "EspacosCorpo.h"
#include "ListaAtaques.h"
#include "Manobras.h"
#include "MontaItens.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTimer;
class QToolButton;
class TFrmItens;
class TGuiaPersonagem;

struct TLigacoesItens {
    // A strip entry pressed here, carried out by the character window's own handler.
    std::function<void(int entrada, QWidget *origem)> Navega;
    std::function<void(const QString &)> Alerta;
    std::function<void(const QString &)> OK;
    std::function<void(const QString &)> Erro;
    std::function<bool()> GravaFicha;
    // The sheet form's and the tracker's pollers at this interval.
    std::function<void(int intervalo)> Retornos;
    // The sheet form rendered again at its next show.
    std::function<void()> RenderizaFicha;
    // The same after the base values are computed again: what the character wears changed.
    std::function<void()> RefazFicha;
    // ID and NOME of the campaign's characters, one pair per row.
    std::function<QList<QPair<QString, QString>>(const QString &idCmp)> Personagens;
    // The attack computation of the grid's current row: MemAtaque's lines. Until one is
    // installed nothing is computed and nothing is shown.
    std::function<QStringList(TFrmItens &pagina, const QString &ataque)> CalculaATQ;
    // Closing: as the advancement page does.
    std::function<void()> CalculoAtivos;
    std::function<void()> FechaVTT;
    std::function<void()> ParaRetorno;
    std::function<void()> MostraHub;
    std::function<void()> MostraFicha;
    std::function<QString()> CampoAdm;
    std::function<void()> FechaJanela;
    // The active-effects flag: the engine's recalculation still owed.
    std::function<bool()> AtivosPendentes;
    // The sources; null means the facade's.
    IFonteItens *fonteItens = nullptr;
    IFonteEspacos *fonteEspacos = nullptr;
    ListaAtaques::IFonteAtaques *fonteAtaques = nullptr;
    const ICatalogoItens *catalogo = nullptr;
};

class TFrmItens : public QWidget, public IPaginaItens, public IFormItensAtaque {
public:
    explicit TFrmItens(QWidget *parent = nullptr);
    ~TFrmItens() override;

    static TLigacoesItens &Ligacoes();
    static TLigacoesItens LigacoesPadrao();

    // Opening and layout.
    void FormShow();
    void TResizeTimer();
    void BtnExpClick();
    void BtnRedzClick();
    void Entrada(int entrada);
    // "TabITM", "TabESP" or "TabATQ".
    void SelecionaAba(const QString &aba);
    void BtnCloseClick();
    void FormClose();

    // Ledger.
    TMontaItens &Monta() { return *m_monta; }
    void MontaItem(int tipo);
    void ChkPesoPOMouseUp();
    void TPesoPOTimer();
    void EdtTotalChange();

    // Slots.
    TEspacosCorpo &Espacos() { return *m_espacos; }
    void CmbEspCabChange(int espaco, int indice);
    void BtnInfEspacosClick();

    // Attacks.
    void MontaATQ();
    void BtnAddATQClick();
    void CmbATQChange();
    void CmbAtqNatChange();
    void CmbIMPTamChange();
    void CmbMaoChange();
    void GridATQCellClick(int linha);
    void BtnPostATQClick();
    void BtnDelATQClick();
    // For the computation: a computed cell of the attack grid.
    void SetCelulaATQ(int coluna, int linha, const QString &texto);
    // The row being computed and the improvised profile its selectors show.
    int LinhaATQ() const;
    ListaAtaques::TImprovisada ImprovisadaATQ() const;
    const Grade &Ataques() const { return m_atq; }

    // IPaginaItens
    void Aguarde(bool mostra) override;
    void Rotulos(const TRotulosItens &r) override;
    void Total(const QString &poTotal) override;

    // IFormItensAtaque
    QStringList CalculaATQ(const QString &ataque) override;
    int LinhasATQ() const override;
    QString CelulaATQ(int coluna, int linha) const override;
    void SelecionaATQ(int linha) override;
    void SetImprovisada(const QString &tamanho, const QString &tipo, const QString &quantidade,
                        const QString &dano) override;
    int PenalidadeCarga() const override;

    // Components.
    TGuiaPersonagem *LayGuia = nullptr;
    QTabWidget *TCITMFIN = nullptr;
    QWidget *TabITM = nullptr;
    QWidget *TabESP = nullptr;
    QWidget *TabATQ = nullptr;
    QFrame *PAguarde = nullptr;
    QLabel *lblStatus = nullptr;
    // Ledger tab.
    QTableWidget *GridITM = nullptr;
    QLabel *LbPO = nullptr;
    QLabel *LbCarga = nullptr;
    QLabel *LbtpCarba = nullptr;
    QCheckBox *ChkPesoPO = nullptr;
    QLineEdit *EdtTotal = nullptr;
    QLabel *ImgArdITM = nullptr;
    QLabel *ImgEscITM = nullptr;
    QFrame *PLoc = nullptr;
    QTableWidget *GridAliados = nullptr;
    // Slots tab.
    std::array<QComboBox *, EspacosCorpo::Quantidade> CmbEsp{};
    QLabel *ImgArd = nullptr;
    QLabel *ImgEsc = nullptr;
    QToolButton *BtnInfEspacos = nullptr;
    // Attack tab.
    QTableWidget *GridATQ = nullptr;
    QComboBox *CmbATQ = nullptr;
    QComboBox *CmbATQTP = nullptr;
    QComboBox *CmbMao = nullptr;
    QLineEdit *EdtATQAC = nullptr;
    QLineEdit *EdtATQDN = nullptr;
    QWidget *LayATQTam = nullptr;
    QLabel *LbAtqsAdd = nullptr;
    QComboBox *CmbIMPTam = nullptr;
    QComboBox *CmbAtqNat = nullptr;
    QWidget *LayTpDn = nullptr;
    QComboBox *CmbIMPTP = nullptr;
    QLineEdit *EdtIMPQTD = nullptr;
    QComboBox *CmbIMPDD = nullptr;
    QToolButton *BtnAddATQ = nullptr;
    QToolButton *BtnPostATQ = nullptr;
    QToolButton *BtnDelATQ = nullptr;
    QTextEdit *MemAtaque = nullptr;
    QTimer *TResize = nullptr;
    QTimer *TPesoPO = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    bool Pronto() const;   // neither building nor changing forms
    void mostraGrade();    // GridITM from the load's grid
    void mostraEspaco(int espaco);
    void mostraATQ();      // GridATQ from m_atq
    void mostraTexto(const QString &ataque);
    void alturaATQ();
    QString modoATQ() const;

    std::unique_ptr<TEspacosCorpo> m_espacos;
    std::unique_ptr<TMontaItens> m_monta;
    Grade m_atq;
    bool m_fechando = false;
    bool m_calculando = false;
};

extern TFrmItens *FrmItens;

#pragma once
// The equipment page "Itens e Recursos" of the open character: the ledger with money and
// load (TabITM), the thirteen body slots (TabESP) and the attack list (TabATQ), under the
// character's strip. Created once through the sheet-form factory and only hidden
// afterwards; during the assembly it loads the held items (MontaItem(1)).
//
// The load is TMontaItens, the slots TEspacosCorpo, the attack list ListaAtaques, the
// operation panel above the ledger OperacoesItens: this form shows them and routes the
// clicks. What it reaches outside itself goes through TLigacoesItens, which tests
// replace. Transfers to other characters come later: their panel is not built.

#include "PaginaPersonagem.h"
#include "AberturaDescricao.h"
#include "EspacosCorpo.h"
#include "ListaAtaques.h"
#include "Manobras.h"
#include "MontaItens.h"
#include "OperacoesItens.h"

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
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QTimer;
class QVBoxLayout;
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
    // A question of the message dialog (its number, the row it is about in Tag).
    std::function<void(const QString &texto, int numero, qint64 idLinha)> Pergunta;
    // A question answered with a number from 1 to `maximo` (the chooser preselects it).
    std::function<void(const QString &texto, int maximo, int numero, qint64 idLinha)> PerguntaNivel;
    // A live-channel command for the campaign's master.
    std::function<void(const QString &comando)> EnviaMestre;
    // The city's shop: buying ("FrmItens") or selling the chosen row ("Venda").
    std::function<void(TFrmItens &pagina, const QString &modo)> AbreLoja;
    // The custom item pricing form for the name in EdtItem (the hand-over in Sessao().vItem);
    // on confirmation it calls CustomConfirmado.
    std::function<void(TFrmItens &pagina)> AbreCustom;
    // A line of the campaign's log in the player's name.
    std::function<void(const QString &texto)> RegistraLog;
    // The catalogue id of an item by its name; "" when none.
    std::function<QString(const QString &nome)> IdItemPorNome;
    TServidorOperacoes *servidor = nullptr;
    IFonteItens *fonteItens = nullptr;
    IFonteEspacos *fonteEspacos = nullptr;
    ListaAtaques::IFonteAtaques *fonteAtaques = nullptr;
    const ICatalogoItens *catalogo = nullptr;
};

class TFrmItens : public TPaginaPersonagem, public IPaginaItens, public IFormItensAtaque, public Descricoes::IReceptorItens {
public:
    explicit TFrmItens(QWidget *parent = nullptr);
    ~TFrmItens() override;

    static TLigacoesItens &Ligacoes();
    static TLigacoesItens LigacoesPadrao();

    // Opening and layout.
    void FormShow();
    void TResizeTimer() override;
    void Entrada(int entrada) override;
    // "TabITM", "TabESP" or "TabATQ".
    void SelecionaAba(const QString &aba);
    void BtnCloseClick() override;
    void FormClose();

    // Ledger.
    TMontaItens &Monta() { return *m_monta; }
    void MontaItem(int tipo);
    void ChkPesoPOMouseUp();
    void TPesoPOTimer();
    void EdtTotalChange();

    // Operation panel.
    void BtnAddITMClick();
    void BtnAddAdqClick();
    void Adiquirir();
    void BtnITMRECClick();
    void RbITMAllChange();
    void CmbITMTpChange();
    // A panel edit (quantity, charges, note, load, float) of the chosen operation.
    void EdtITMCGsChange();
    void EspolioGrupo(qint64 idLinha);
    void TVendeTimer();
    void BtnInfCrgClick();
    void BtnInfItmClick();
    void BtnCustomClick();
    // The pricing form's confirmation: the item of Sessao().vItem in the panel.
    void CustomConfirmado();
    void BtnDelITMClick();
    void DeletarItem(qint64 idLinha);
    void BtnSetITMClick();
    void CategoriaClick(int categoria);
    void CloseITMClick();
    // A ledger row chosen: its operations in CmbITMTp (row 0 is the header: none).
    void GridITMCellClick(int linha);
    // An item's inherent bonus made part of the character: the sheet keys, the row turned
    // into the money row of its cost.
    void SetaInerente(qint64 idLinha);
    // The level an Intelligence bonus was activated at (answer to the level question).
    void NivelInerente(qint64 idLinha, qint64 idPer, const QString &nivel);
    // The identification panel: the tests go to the master, who answers by changing the row.
    void AbreAvaliacao(qint64 idLinha);
    void BtnAvaliaClick();
    // The transfer panel: both sides written by the server at once.
    void BtnTransfClick();
    void BtnClzLocClick();
    // The selected row as the grid shows it (empty for none).
    TLinhaItem LinhaSelecionada() const;
    qint64 IdSelecionado() const { return m_idLinha; }
    // What the last category button asked the browser for.
    const Descricoes::TPedidoEscolha &UltimoPedido() const { return m_pedido; }

    // IReceptorItens
    void ItemEscolhido(const Descricoes::TItemParaItens &item) override;
    QString OuroTexto() const override;
    bool Comprando() const override;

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
    QTabWidget *TCITMFIN = nullptr;
    QWidget *TabITM = nullptr;
    QWidget *TabESP = nullptr;
    QWidget *TabATQ = nullptr;
    // Ledger tab.
    QTableWidget *GridITM = nullptr;
    QLabel *LbPO = nullptr;
    QLabel *LbCarga = nullptr;
    QLabel *LbtpCarba = nullptr;
    QCheckBox *ChkPesoPO = nullptr;
    QLineEdit *EdtTotal = nullptr;
    QLabel *ImgArdITM = nullptr;
    QLabel *ImgEscITM = nullptr;
    // Operation panel.
    QWidget *LayOperacao = nullptr;
    QLabel *LbNmItm = nullptr;
    QLabel *LbItmIdent = nullptr;
    QComboBox *CmbITMTp = nullptr;
    QToolButton *BtnAddITM = nullptr;
    QToolButton *BtnAddAdq = nullptr;
    QToolButton *BtnITMREC = nullptr;
    QToolButton *BtnInfCrg = nullptr;
    QToolButton *BtnInfItm = nullptr;
    QToolButton *BtnDelITM = nullptr;
    QToolButton *BtnSetITM = nullptr;
    QLabel *LbITMREC = nullptr;
    QLineEdit *EdtItem = nullptr;
    QComboBox *CmbItens = nullptr;
    QLabel *LbITMQDT = nullptr;
    QLineEdit *EdtITMQDT = nullptr;
    QWidget *LayITMPER = nullptr;
    QComboBox *CmbPct = nullptr;
    QWidget *LayITMCGs = nullptr;
    QLabel *LbITMCGs = nullptr;
    QLineEdit *EdtITMCGs = nullptr;
    QLineEdit *EdtITMNota = nullptr;
    QCheckBox *ChkCarga = nullptr;
    QCheckBox *ChkFlutua = nullptr;
    QWidget *LayMelhor = nullptr;
    QToolButton *BtnCustom = nullptr;
    QRadioButton *RbITMAll = nullptr;
    QRadioButton *RbITMTem = nullptr;
    QRadioButton *RbITMDin = nullptr;
    QFrame *PAddITM = nullptr;
    QList<QToolButton *> BtnCategorias;
    QToolButton *CloseITM = nullptr;
    QTimer *TVende = nullptr;
    QFrame *PLoc = nullptr;
    QTableWidget *GridAliados = nullptr;
    QFrame *PAvalia = nullptr;
    QLabel *LbAvaliaItem = nullptr;
    QCheckBox *ChkLupa = nullptr, *ChkBib = nullptr, *ChkAux = nullptr, *ChkDetcMag = nullptr, *ChkIdentif = nullptr;
    QRadioButton *RbLuz = nullptr, *RbEscuro = nullptr;
    QCheckBox *ChkConBard = nullptr, *ChhPerAval = nullptr, *ChkPerConArc = nullptr, *ChkPerConHist = nullptr,
              *ChhPerIdent = nullptr, *ChkPerProc = nullptr;
    QToolButton *BtnAvalia = nullptr, *BtnCloseAval = nullptr, *BtnDtcMag = nullptr, *BtnIdentMag = nullptr;
    QComboBox *CmbTransf = nullptr;
    QLineEdit *EdtVlrTrans = nullptr;
    QToolButton *BtnTransf = nullptr;
    QToolButton *BtnClzLoc = nullptr;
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
    QTimer *TPesoPO = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    // An empty attack list opened by the user starts a new attack, as "Novo Ataque" does.
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    bool Pronto() const;   // neither building nor changing forms
    void mostraGrade();    // GridITM from the load's grid
    void mostraEspaco(int espaco);
    void mostraATQ();      // GridATQ from m_atq
    void mostraTexto(const QString &ataque);
    void alturaATQ();
    void preencheAliados();
    QString modoATQ() const;

    void criaOperacoes(QVBoxLayout *itm);
    void limpaOperacao();
    void abreTransferencia(const TLinhaItem &linha);
    void layoutItem();
    void layoutDinheiro(bool transferencia);
    void entradaItem(const QString &titulo, const QString &operacao);
    void selecionaPct(const QString &pct);
    void presetVenda();
    void mostraResultado(const OperacoesItens::TResultadoOperacao &r);
    bool pdm() const;

    qint64 m_idLinha = 0;        // the selected row; 0 for a new one
    qint64 m_idAvaliacao = 0;    // the row the identification panel is about
    qint64 m_idCatalogo = 0;     // the catalogue item in the panel
    bool m_inserir = true;       // entry mode "Insert" (else "Edit")
    bool m_custom = false;       // the pricing form's item: code and price
    QString m_codigoCustom;
    double m_precoCustom = 0;
    Descricoes::TPedidoEscolha m_pedido;
    std::unique_ptr<TEspacosCorpo> m_espacos;
    std::unique_ptr<TMontaItens> m_monta;
    Grade m_atq;
    bool m_fechando = false;
    bool m_calculando = false;
};

extern TFrmItens *FrmItens;

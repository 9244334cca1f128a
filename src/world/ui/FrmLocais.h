#pragma once
// The places form: a menu, the world and city editors, the shops page, a search page,
// a description viewer and the potions page, one stacked page at a time. It loads the
// campaign's world and current city behind a wait panel and opens in edit mode for the
// master's openers, in consult mode for the player's. The pages other parts of the atlas
// build are reached through Locais::Paginas().

#include "EstadoLocais.h"
#include "PaginasLocais.h"
#include "TrocaLoja.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTextBrowser;
class QTimer;
class TPaginaBusca;
class TPaginaCidade;
class TPaginaComercio;
class TPaginaOfertas;
class TPaginaMundo;

class TFrmLocais : public QWidget {
    Q_OBJECT
public:
    // Creation (FormCreate): the mode is taken here, once, from Sessao().CallingFormName.
    explicit TFrmLocais(QWidget *parent = nullptr);
    ~TFrmLocais() override;

    void FormShow();
    void TShowTimer();
    void FormResize();
    void TResizeTimer();
    void BtnCloseClick();
    void BtnReturn1Click();
    // The description page's and the offers tab's "Voltar": back where the page was opened
    // from, by the return tag.
    void BtnWebRetunClick();
    void BtnMundoClick();
    void BtnCidadesClick();
    void BtnLocaisClick();
    void BtnMunLocClick();
    void BtnMunWebClick();
    void BtnMapaClick();
    void BtnMapa2Click();
    // The search page's add: a new world when worlds are searched.
    void BtnAddMCCClick();
    void BtnViajandoClick();
    void BtnBarcoClick();
    void FormClose();

    // The tab actions.
    void ActAbre();
    void ActMundo();
    void ActCidade();
    void ActLocais();
    void ActLoc();
    void ActWeb();
    void ActPots();

    // A trade's neighbours, set by the program's start-up: the items form's sale waiting for
    // its shop, and what the items form and the spells form do once the server traded.
    struct TVendaPendente {
        qint64 idLinha = 0;
        double qtde = 0;
        QString idItem;
    };
    struct TVizinhosTroca {
        std::function<std::optional<TVendaPendente>()> VendaPendente;
        std::function<void(const QString &percentual)> VendaFeita;
        std::function<void(const TrocaLoja::TCompra &)> CompraFeita;
        std::function<void(const TrocaLoja::TConjuracao &)> AbreConjuracao;
        TrocaLoja::TCatalogo catalogo;  // the rules database unless a test replaces it
    };
    static TVizinhosTroca &VizinhosTroca();

    // The buy panel and the sale mode's end.
    void EdtQTDChange();
    void BtnComprarClick();
    void ContinuaVenda();

    Locais::TEstadoLocais &Estado() { return vEstado; }
    const Locais::TEstadoLocais &Estado() const { return vEstado; }
    Locais::TPaginasLocais &PaginasForm() { return vPaginas; }
    // The page shown (its object name).
    QString Pagina() const;
    // True once FormShow has ended: resizes re-lay the form from then on.
    bool Mostrado() const { return vMostrado; }

    QStackedWidget *TabControl1 = nullptr;
    QWidget *TabAbre = nullptr, *TabMundo = nullptr, *TabCidade = nullptr, *TabOutros = nullptr, *TabLoc = nullptr,
            *TabWeb = nullptr, *TabPots = nullptr;
    QFrame *PAguarde = nullptr;
    QLabel *lblStatus = nullptr;
    QTimer *TShow = nullptr, *TResize = nullptr, *TComercios = nullptr;

    // Menu.
    QLabel *LbTopo = nullptr, *LbMundo = nullptr, *LbCidade = nullptr;
    QPushButton *BtnClose = nullptr, *BtnMundo = nullptr, *BtnMunView = nullptr, *BtnMapa = nullptr,
                *BtnCidades = nullptr, *BtnCitView = nullptr, *BtnLocais = nullptr, *BtnViajando = nullptr,
                *BtnBarco = nullptr;
    QWidget *LayBtnVia = nullptr;

    // World page: its header here, the editor in PaginaMundo.
    TPaginaMundo *PaginaMundo = nullptr;
    QPushButton *BtnReturn1 = nullptr, *BtnMunLoc = nullptr, *BtnMunLocCit = nullptr, *SpeedButton5 = nullptr,
                *BtnMunDel = nullptr;
    QWidget *LayEditar = nullptr, *LayScroll1 = nullptr;
    QLineEdit *EdtMunNm = nullptr;
    QComboBox *CmbMunComum = nullptr;
    QTableWidget *GridCRE = nullptr;

    // City page: its header here, the editor in PaginaCidade.
    TPaginaCidade *PaginaCidade = nullptr;
    QPushButton *BtnReturn2 = nullptr, *BtnCitDel = nullptr;
    QWidget *LayCidade = nullptr, *LayDefine = nullptr, *LayScroll2 = nullptr;

    // Shops page: its frame here (the edit controls the mode shows or hides, the buy
    // panels), the shop's controls in PaginaComercio.
    TPaginaComercio *PaginaComercio = nullptr;
    TPaginaOfertas *PaginaOfertas = nullptr;
    QPushButton *BtnReturn3 = nullptr, *BtnLocSrtNm = nullptr, *BtnLocWeb = nullptr, *BtnLocDel = nullptr,
                *BtnLocMun2 = nullptr, *BtnlocCit2 = nullptr, *BtnInfITM = nullptr;
    QWidget *LayLocSort = nullptr, *LaySetPDM = nullptr, *LaySetITM = nullptr, *LaySalvLoc = nullptr,
            *LayImg = nullptr, *LayComprar = nullptr, *LayIrITM = nullptr, *LayPDMs = nullptr, *LayItens = nullptr,
            *LayHistLoc = nullptr, *LayPrct = nullptr;
    QLabel *LbPrct = nullptr;
    QLineEdit *EdtQTD = nullptr;
    QPushButton *BtnComprar = nullptr;
    QComboBox *CmbLocTP = nullptr;
    QLineEdit *EdtLocNm = nullptr;
    QTableWidget *GridLocPDM = nullptr, *GridItens = nullptr;
    QPlainTextEdit *MemHistLoc = nullptr;

    // Search page: its frame here, the search and the description pages in PaginaBusca.
    TPaginaBusca *PaginaBusca = nullptr;
    QLineEdit *EdtContendo = nullptr;
    QTableWidget *GridLoc = nullptr;
    QPushButton *BtnAddMCC = nullptr, *BtnMapa2 = nullptr, *BtnLocClose = nullptr;

    // Description viewer and potions.
    QTextBrowser *WebBrowser1 = nullptr;
    QPushButton *BtnWebRetun = nullptr, *BtnReturn4 = nullptr;
    QTableWidget *GridPots = nullptr;

protected:
    void showEvent(QShowEvent *ev) override;
    void resizeEvent(QResizeEvent *ev) override;
    void closeEvent(QCloseEvent *ev) override;

private:
    void Alerta(const QString &texto);
    void Indisponivel(const QString &oQue);
    void Executa(const Locais::TPassoMenu &p);
    void Localiza(const QString &tipo);
    void Html();
    void AbreMapa();
    void Viajar(bool barco);
    CidadeAtual::TRegistroCidade ClimaUltimaCidade();
    void ModoInicial();
    void MostraModo(bool edicao);

    Locais::TEstadoLocais vEstado;
    Locais::TPaginasLocais vPaginas;
    bool vMostrado = false;
};

extern TFrmLocais *FrmLocais;

namespace LocaisUi {
// A new places form for Sessao().CallingFormName (an open one goes), shown.
TFrmLocais *Abrir();
// Sets the openers of the campaign form, the identity page, the tracker and the items form.
void LigarAbridores();
void Destruir();
}

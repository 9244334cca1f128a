#pragma once
// The campaign form's items page: the party's ledger, either the master's stock or one
// character's rows, with sending, taking and giving back, customising, deleting, the
// edit panel and the undo of a sale; and its repair page (TabConserta). The campaign
// form owns both pages in its stack; this class holds their widgets and handlers.

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableWidget;
class QTimer;

class TTabItens : public QWidget {
    Q_OBJECT
public:
    // `pilha` is the campaign form's page stack; `voltar` runs "Voltar" of the items page.
    TTabItens(QStackedWidget *pilha, std::function<void()> voltar, QWidget *parent = nullptr);
    ~TTabItens() override;

    // The campaign's player characters (id, name) in the order the players list shows
    // them. By default read from the server; the players grid may take it over.
    using TPersonagens = QList<QPair<qint64, QString>>;
    static std::function<TPersonagens()> &Personagens();

    void BtnItensClick();
    void RbMSTChange();
    void CmbItmPDJChange();
    void ListaCustom();
    void GridCustomCellClick(int coluna, int linha);
    void BtnNewCstClick();
    void AddItem();
    void TCustomTimer();
    void NewCst();
    void BtnCstClick();
    void BtnItmDelClick();
    // Question 20's "Sim": the row and the character captured when it was asked.
    void DeletaItem(qint64 idLinha, qint64 idPer);
    void BtnPegarClick();
    // Question 85's "Sim".
    void PegaItem(qint64 idLinha);
    void BtnPegAllClick();
    void BtnDevolverClick();
    // Questions 25 and 30, "Sim": the character captured when asked.
    void PegaTudo(qint64 idPer);
    void DevolveTudo(qint64 idPer);
    void RbGratisChange();
    void BtnEnviaITMClick();

    // Repairs and row corrections.
    void AtualizaReparo();
    void BtnConsertarClick();
    void InfoConcerto();
    void RbRepPDJChange();
    void BtnRepSalvClick();
    void VoltaItemClick();
    void BtnEdtITMClick();
    void BtnSalvItmClick();
    void BtnCancelarClick();
    void BtnDesfazClick();

    // Components, named as in the form's design.
    QLabel *LbTop = nullptr;
    QRadioButton *RbMST = nullptr, *RbPDJ = nullptr, *RbTudo = nullptr, *RbAtuais = nullptr;
    QWidget *LayItmPDJ = nullptr;
    QComboBox *CmbItmPDJ = nullptr;
    QPlainTextEdit *MemPer = nullptr;
    QTableWidget *GridCustom = nullptr;
    QGroupBox *LayPDJ = nullptr;
    QRadioButton *RbGratis = nullptr, *BbCobra = nullptr, *RbIden = nullptr, *RbNIF = nullptr, *RbNINF = nullptr;
    QWidget *LayIdent = nullptr;
    QComboBox *CmbPct = nullptr, *CmbPDJItm = nullptr;
    QLineEdit *EdtItmIdent = nullptr, *EdtITMQDT = nullptr;
    QPushButton *BtnEnviaITM = nullptr;
    QPushButton *BtnNewCst = nullptr, *BtnCst = nullptr, *BtnItmDel = nullptr, *BtnPegar = nullptr,
                *BtnPegAll = nullptr, *BtnDevolver = nullptr, *BtnEdtITM = nullptr, *BtnDesfaz = nullptr,
                *BtnConsertar = nullptr, *BtnVolta = nullptr;
    QWidget *LayCst = nullptr, *LayItmDell = nullptr, *LayPegar = nullptr, *LayPegAll = nullptr,
            *LayDevolv = nullptr, *LayEdtIt = nullptr, *LayDesfaz = nullptr, *LayConserta = nullptr;
    QTimer *TCustom = nullptr;
    // The damage glyph shown on the repair button (-1: none yet).
    int Glifo = -1;

    // Edit panel; its Tag is the edited row's id.
    QFrame *PEdita = nullptr;
    qint64 PEditaTag = 0;
    QLabel *LbClass = nullptr;
    QLineEdit *EdtItem = nullptr, *EdtValor = nullptr, *EdtCargas = nullptr, *EdtQTD = nullptr, *EdtAtual = nullptr;
    QCheckBox *ChkFlutua = nullptr;
    QWidget *LayCargas = nullptr;
    QPushButton *BtnSalvItm = nullptr, *BtnCancelar = nullptr;

    // Repair page.
    QWidget *TabConserta = nullptr;
    QLabel *LbTitRep = nullptr, *LayNmItem = nullptr, *LbVal = nullptr, *LbRepSav = nullptr;
    QPlainTextEdit *MetMagico = nullptr, *Memo1 = nullptr;
    QButtonGroup *MetMag = nullptr;
    QLineEdit *EdtRpCst = nullptr, *EdtNvPVn = nullptr, *EdtRpCstP = nullptr, *EdtNvPVj = nullptr;
    QPushButton *BtnRepSalv = nullptr, *VoltaItem = nullptr;

    // The chosen list row (0 the header).
    int Linha() const { return vLinha; }

private:
    QWidget *CriaConserta();
    QFrame *CriaEdita();
    bool Pronto() const;
    bool VisaoMestre() const;
    // Id of the character chosen in a combo, by name; 0 when none.
    qint64 IdPorNome(const QString &nome) const;
    QString Celula(int linha, int coluna) const;
    qint64 IdLinha() const;
    void AtualizaResumo();
    void HabilitaAcoes(bool on);
    bool AbreVizinho(const std::function<void()> &abrir, const QString &oQue);
    void Alerta(const QString &texto);
    void Falhou(const char *onde, const QString &erro);
    void Pergunta(const QString &texto, int numero, qint64 tag, const QString &tagString);

    QStackedWidget *vPilha;
    std::function<void()> vVoltar;
    TPersonagens vPersonagens;
    int vLinha = -1;
    qint64 vReparo = 0;
    // The row being customised, kept while the pricing form is open.
    qint64 vCustomizando = 0;
};

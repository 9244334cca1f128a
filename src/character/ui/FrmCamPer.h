#pragma once
// The character window: opens a character behind a wait panel while TEtapasMontagem
// assembles it stage by stage, then carries the thirteen-entry strip that leads to the
// character's pages. Closing returns to wherever the character was opened from.
//
//   PersonagemUi::AbrirPersonagem();   // Sessao().vID_PER already names the character

#include "EtapasMontagem.h"
#include "FabricaFichas.h"
#include "GuiaPersonagem.h"

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class QTimer;
class QToolButton;

// What the window uses outside itself; the defaults reach the hub, the message dialog and
// the live channel, tests put fakes in their place.
struct TLigacoesCamPer {
    IFabricaFichas *fabrica = nullptr;    // null: no sheet form yet
    ICalculoAtivos *calculo = nullptr;    // null: no recalculation yet
    std::function<void()> MostrarHub;     // the hub shown again
    std::function<void()> FecharHub;      // TFrmInter::BtnCloseClick: the program ends
    std::function<QString()> CampoAdm;    // the hub's administrator character-id field
    std::function<void(const QString &)> Alerta;
    std::function<void(const QString &)> Erro;
    // Uteis::SendCallBack(tp, dest, campaign, addressee, text).
    std::function<void(const QString &, const QString &, const QString &, const QString &, const QString &)>
        EnviaCallBack;
    // The tabletop scene's [Geral] Open, loaded again (Uteis::LerVTT).
    std::function<QString()> VTTAberto;
    // The assembly's engine routines for a window.
    std::function<TServicosEtapas(IFormMontagem *, IFormulariosMontagem *)> Servicos;
    std::function<void(const QString &)> OK;
    // TMensagem::Pergunta with its Tag set first: (text, "Sim", none, "Não", number, tag).
    std::function<void(const QString &, int, int)> Pergunta;
    // The hub's list of campaigns or characters refilled (THubListas::ListaCP).
    std::function<void()> ListaCP;
    // After a reset or a deletion: the character's local benefit rows, and the initiative
    // store loaded again inside a campaign (the server changed its roster).
    std::function<void(const QString &idPer)> AposApagar;
};

class TFrmCamPer : public QWidget, public IFormMontagem, public IJanelaMontagem {
public:
    explicit TFrmCamPer(QWidget *parent = nullptr);
    ~TFrmCamPer() override;

    static TLigacoesCamPer &Ligacoes();
    // The hub, the message dialog, the live channel and the real engine routines.
    static TLigacoesCamPer LigacoesPadrao();

    TEtapasMontagem &Etapas() { return *m_etapas; }
    IFabricaFichas &Fabrica() { return *m_fabrica; }

    // The strip.
    void Habilita() override;
    void BtnExpClick();
    void BtnRedzClick();
    void BtnTPERClick();
    void BtnTNIVClick();
    void BtnTITMClick();
    void BtnTESPClick();
    void BtnTATQClick();
    void BtnTFICClick();
    void BtnTFRMClick();
    void BtnTPETClick();
    void BtnTACTClick();
    void BtnTMAGClick();
    void BtnVTTClick();
    void BtnTCMPClick();
    void BtnDescClick();
    void BtnContinuaClick();
    void BtnCloseClick();
    // An entry pressed on a page that carries the strip: the same as here, with that
    // page's geometry taken and that page hidden.
    void Navega(int entrada, QWidget *origem);

    // The foot: reset, delete, clear the active effects, hand over the character.
    void BtnZerarClick();
    void BtnApagarClick();
    void BtnConfirmaClick();
    void BtnCancelaClick();
    void BtnlimpaClick();
    void BtnTransferirClick();
    void BtnTransfConcluiClick();
    void BtnTransfCloseClick();
    // Closes and shows the window again: the whole assembly runs anew.
    void Remontar();
    // The death of the open character (MortePersonagem) with this window's levels form.
    bool Morte();

    // IFormMontagem
    void SetTitulo(const QString &texto) override;
    void SetTopo(const QString &texto) override;
    void RecarregarIdentidade() override;
    void LimpaMagias() override;
    void Pergunta(int numero, const QString &texto, qint64 idConvite, const QString &idCmp) override;

    // IJanelaMontagem
    void Status(const QString &texto) override;
    void MostraContinuar(bool mostra) override;
    void Reduzido() override { BtnRedzClick(); }
    bool NiveisHabilitado() const override;
    void AbreFicha() override { BtnTFICClick(); }
    void AbreIdentidade() override { BtnTPERClick(); }
    void AbreNiveis() override;
    void Falha(const QString &mensagem) override;

    // Components.
    QLabel *LbTopo = nullptr;
    // What a complete character's window offers under its name: the way to its sheet.
    QWidget *LayInicio = nullptr;
    QLabel *LbInicio = nullptr;
    QPushButton *BtnAbreFicha = nullptr;
    QWidget *LayGuia = nullptr;
    QScrollArea *ListBox1 = nullptr;
    QWidget *ListBFim = nullptr;
    QToolButton *BtnClose = nullptr;
    QToolButton *BtnExp = nullptr;
    QToolButton *BtnRedz = nullptr;
    // Entries 01 to 13: BtnTPER .. BtnDesc, their boxes, labels and glyphs.
    std::array<QWidget *, 13> BoxTop{};
    std::array<QToolButton *, 13> BtnTop{};
    std::array<QLabel *, 13> LbTop{};
    std::array<QLabel *, 13> GTop{};
    QFrame *PAguarde = nullptr;
    QLabel *ImgAguarde = nullptr;
    QFrame *pLbStatus = nullptr;
    QLabel *lblStatus = nullptr;
    QWidget *LayContinuar = nullptr;
    QToolButton *BtnContinua = nullptr;
    QTimer *TShow = nullptr;
    QTimer *TResize = nullptr;
    QWidget *LayRodape = nullptr;
    QPushButton *BtnZerar = nullptr;
    QPushButton *BtnApagar = nullptr;
    QPushButton *BtnTransferir = nullptr;
    QPushButton *Btnlimpa = nullptr;
    // The confirmation panel; BtnConfirma's mode: 0 reset, 1 delete.
    QFrame *LayExclui = nullptr;
    QPlainTextEdit *Memo = nullptr;
    QLabel *Label107 = nullptr;
    QLineEdit *EdtConfirma = nullptr;
    QPushButton *BtnConfirma = nullptr;
    QPushButton *BtnCancela = nullptr;
    int ModoConfirma = 0;
    // The transfer panel: column 0 (hidden) the user id, column 1 the name.
    QFrame *PTransferir = nullptr;
    QToolButton *BtnTransfClose = nullptr;
    QTableWidget *GridPlays = nullptr;
    QPushButton *BtnTransfConclui = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    void TShowTimer();
    void TResizeTimer();
    void Layout(bool expandido);
    void Cobrir();
    void Glifos();
    // The common start of a page entry; null (and nothing changed) when the page's form
    // does not exist.
    QWidget *Entrada(PaginaPer pagina, bool testaPronto = true);
    void Mostrar(QWidget *alvo);
    void Indisponivel(PaginaPer pagina);
    void PaginaPendente(const char *pagina);
    bool HubNoAdm() const;
    void CriaRodape();
    void Centraliza(QWidget *painel);
    void AbreConfirmacao(int modo, const QStringList &aviso);

    QWidget *Origem() { return m_origem ? m_origem : this; }

    TGuiaPersonagem *m_guia = nullptr;
    QWidget *m_origem = nullptr;
    TFabricaVazia m_vazia;
    IFabricaFichas *m_fabrica = nullptr;
    std::unique_ptr<TEtapasMontagem> m_etapas;
    bool m_fechando = false;
};

extern TFrmCamPer *FrmCamPer;

namespace PersonagemUi {

// The opener: a new TFrmCamPer in FrmCamPer (the earlier one released) for
// Sessao().vID_PER, FormReady false, shown the usual way.
void AbrirPersonagem();

// Press feedback of the window's confirming buttons (BtnTCMPMouseDown/Up): half opacity
// and fill FFD99C40 while pressed, back to full opacity and FFD99C6F on release.
void RetornoToque(QWidget *botao);

// The strip's labels, hints and glyph indexes, entries 01 to 13.
struct TEntradaGuia {
    const char *botao;
    const char *rotulo;
    const char *dica;
    int glifo;
};
const std::array<TEntradaGuia, 13> &EntradasGuia();

}

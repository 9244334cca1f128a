#pragma once
// The sheet form's staged showing (TFrmFichas.TShowTimer): one stage per tick of TShow at
// the base timer interval, so the wait panel repaints between stages. A first showing runs
// the stages 1, 2 and 3 and hands over to the page frame; a later one runs 4 alone. In
// manual assembly every stage waits for "Continuar".
//
//   TEtapasFicha etapas(janela, paginas, retorno, servicos);
//   etapas.Inicia(Sessao().vFichaPendente);   // FormShow
//
// The driver holds no widget: it reaches the form through IJanelaFicha, the page frame
// through IPaginasFicha and the live-channel poller through IRetornoFicha, so tests run it
// headless and call Tick themselves.

#include <QObject>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

class QTimer;
struct TSessao;

// The page frame: TPrint, TDetalhe, TFrente, TVerso and the detailed page. The sheet
// pages bring it; until then the form's own stand-in only shows the sheet.
class IPaginasFicha {
public:
    virtual ~IPaginasFicha() = default;
    // TPrint enabled; with a Tag, that Tag first (-1: everything recomputed).
    virtual void Imprime(std::optional<int> tag = std::nullopt) = 0;
    // TPrint stopped (manual assembly holds it until "Continuar").
    virtual void ParaImprime() = 0;
    // "Continuar" with LayContinuar's Tag 3, 4 or 5: TDetalhe, TFrente or TVerso.
    virtual void Retoma(int tag) = 0;
    // BtnDetalheClick: the detailed page in the web view.
    virtual void Detalhe() = 0;
};

// The sheet's live-channel poller (TRetorno) and its dispatcher.
class IRetornoFicha {
public:
    virtual ~IRetornoFicha() = default;
    // Stopped, set to this interval and started again.
    virtual void Inicia(int intervalo) = 0;
    virtual void Para() = 0;
    // PollTick and PollThreshold back to 0.
    virtual void Zera() = 0;
    // The dispatcher once, now.
    virtual void Retorno() = 0;
};

// What the driver asks of the sheet form.
class IJanelaFicha {
public:
    virtual ~IJanelaFicha() = default;
    virtual void Status(const QString &texto) = 0;     // lblStatus
    virtual void Cobre() = 0;                          // WBPersona hidden, PAguarde in front
    virtual void Exibe() = 0;                          // EdtPV, LayBot shown; notes and PAguarde hidden
    virtual void MontaTransformacoes() = 0;            // CmbTransf filled
    virtual void MostraFinaliza(bool mostra) = 0;      // BoxTop15
    virtual void HabilitaRegras(bool habilita) = 0;    // BtnTCMP
    virtual void DimensionaQuebra() = 0;               // LBQuebra as wide as its glyphs
    virtual void Reduzido() = 0;                       // BtnRedzClick
    virtual void IniciaResize() = 0;                   // TResize
    virtual void Continuar(int tag) = 0;               // LayContinuar enabled with this Tag
    virtual void Erro(const QString &mensagem) = 0;    // shown once
};

struct TServicosFicha {
    // campanha.campanha TURNO of a campaign; throws when the server does not answer.
    std::function<QString(qint64 idCmp)> Turno;
    // A key of Config.ini.
    std::function<void(const QString &secao, const QString &chave, const QString &valor)> GravaConfig;
    // To the master: Uteis::SendCallBack("E", "MST", campaign, "0", text); throws on refusal.
    std::function<void(const QString &texto)> EnviaMestre;
};

namespace Ficha {

inline constexpr int RetornoNormal = 500;
inline constexpr int RetornoLento = 6000;
inline constexpr int RetornoRolagem = 60000;

// The sheet's session values (vFichaPendente, vPVOcupado) cleared with the character.
void RegistraEstado();
// "PDJ_" + the open character's id, or empty when that id is not a whole number above 0.
QString DonoAtual();
// The open character's campaign, when it plays in one (an id above 0).
std::optional<qint64> CampanhaAtual();
// "|ADD|<RED>id</RED>" and "|RMV|<RED>id</RED>" for the master's relay list.
QString Anuncio(const QString &idPer);
QString Retirada(const QString &idPer);
// What a failed step tells the user: the server's own words when it answered.
QString Mensagem(const std::exception &e);

// The refresh button's report of the busy and role flags, in order; empty when none is set.
QString RelatorioRefresh(const TSessao &s);

// The strips: a unit is (list width - 70) / 13 expanded, / 15 reduced, at most 70; a strip
// is five higher than a unit when its last item ends past the form (it scrolls).
int UnidadeFaixa(int larguraLista, bool expandido);
int AlturaFaixa(int unidade, int fimLista, int larguraForm);
// Corner radius of a button this high: a sixth under Medieval, half otherwise.
int Raio(int altura, bool medieval);

}

class TEtapasFicha : public QObject {
public:
    TEtapasFicha(IJanelaFicha &janela, IPaginasFicha &paginas, IRetornoFicha &retorno, TServicosFicha servicos,
                 QObject *pai = nullptr);

    // Single-shot at Sessao().vTimer; the form's TShow. Its Tag is Estagio().
    QTimer *TShow() const { return m_tShow; }
    int Estagio() const { return m_estagio; }
    // What the stages reach beyond the form; the wiring test reads it.
    TServicosFicha &Servicos() { return m_s; }

    // FormShow: stage 1 next for a first showing, else stage 4; TShow started.
    void Inicia(bool primeira);
    // One tick of TShow.
    void Tick();
    // "Continuar" with LayContinuar's Tag: 1 TShow, 2 TPrint, 3 to 5 the pages.
    void Continua(int tag);
    // BtnRefreshClick: the report, the flags cleared, the poller and the page restarted,
    // the end-of-turn button by the campaign's turn, the relay announced again.
    void Refresh();
    // Whether the campaign's turn is this character's; nullopt when it could not be read
    // (then one error-buffer line is written).
    std::optional<bool> VezDoPersonagem(const QString &origem);

private:
    void Etapa();
    void Proximo(int tag, const QString &texto);

    IJanelaFicha &m_janela;
    IPaginasFicha &m_paginas;
    IRetornoFicha &m_retorno;
    TServicosFicha m_s;
    QTimer *m_tShow = nullptr;
    int m_estagio = 0;
};

#pragma once
// What the tracker form reaches in other parts: the roster builders, the turn engine,
// the channel poller and the forms its toolbar opens. Each part wires its piece when it
// lands; until then the tracker says the form is not available. Tests put fakes here.

#include <QString>
#include <QStringList>
#include <functional>

class IQuadroVTT;
class IQuadroCanal;
struct TPedidoVeredito;
struct TTesteJogo;
struct TEfeitoPendente;
namespace Canal {
class TComando;
}

struct TVizinhosCombate {
    // The board, while the tabletop is loaded on this copy; null otherwise.
    std::function<IQuadroVTT *()> Quadro;
    // The turn engine's start/next button.
    std::function<void()> BtnINIClick;
    // When set, runs instead of the tracker's own poll of the live channel (tests that
    // count the master's queued commands).
    std::function<void()> Retorno;
    // What the tracker's channel dispatcher reaches: the board form while it exists, the
    // test form in verdict mode 2, the game commands on the chosen target and the live
    // control grants (whether a user holds one for a character).
    std::function<IQuadroCanal *()> QuadroCanal;
    std::function<void(const TPedidoVeredito &pedido)> Veredito;
    std::function<void(const QStringList &cabeca, const Canal::TComando &comando)> Jogo;
    std::function<bool(const QString &idUsuario, qint64 idPer)> Concessao;

    // Forms of the toolbar.
    std::function<void()> Monstros;
    std::function<void()> XP_PO;
    std::function<void()> XP_SEC;
    // The tabletop: VTTAberto answers true (and brings it to the front) when it is on screen.
    std::function<bool()> VTTAberto;
    std::function<void()> VTT;
    // The board's side of the turn engine: the actor's token alerted (its status refreshed
    // when `status`, the caption set), and the board closed for everybody.
    std::function<void(const QString &chaveLinha, const QString &chaveDono, bool status, const QString &legenda)>
        AvisaVTT;
    std::function<void()> FechaVTT;
    // The actions form, for the acting combatant number (column 25 of the selected row).
    std::function<void(int combatente)> Acoes;
    // The spells form, with the selected combatant's Intelligence, Wisdom and Charisma.
    std::function<void(const QString &inteligencia, const QString &sabedoria, const QString &carisma)> Magias;
    std::function<void()> Bonus;
    // The dice form, with its roll-mode word ("Iniciativas", "Clima", "Ataque" or "").
    std::function<void(const QString &modo)> Rolagens;
    // What the game commands and the hit points open: the dice form on a request (roll-mode
    // word, requested roll kind; bloqueia: modal on Windows), the test form (with the
    // effect it applies by the result, or null), the damage form on vCallDano (arma: the
    // weapon-attack flag), the stabilisation test of a row key and the effects service's
    // SeparaEnvia. vCallDano already holds the request.
    std::function<void(const QString &modo, const QString &tipo, bool bloqueia)> RolagensPedido;
    std::function<void(const TTesteJogo &teste, const TEfeitoPendente *efeito, bool bloqueia)> Teste;
    std::function<void(bool arma)> Dano;
    std::function<void(const QString &chaveLinha)> Estabilizar;
    std::function<void(const TEfeitoPendente &efeito)> SeparaEnvia;
    // Drops the tabletop token of a removed combatant (its row key, column 25).
    std::function<void(const QString &chaveLinha)> ApagaToken;

    // The communication refresh (it also reloads the log view shown); the tracker's own
    // unless a test counts it.
    std::function<void()> Refresh;

    // "Ficha": the bestiary on the first prepared creature of that name; a character in
    // this copy (Sessao().vID_PER already set; unset: the hub's AbrirPersonagem); a second
    // copy of the program with these arguments (unset: QProcess::startDetached).
    std::function<void(const QString &nome)> FichaCriatura;
    std::function<void()> AbrirPersonagem;
    std::function<void(const QStringList &argumentos)> IniciaProcesso;

    // Shows the campaign form again when the tracker closes.
    std::function<void()> Campanha;
};

TVizinhosCombate &VizinhosCombate();

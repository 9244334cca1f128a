#pragma once
// The one way into the test form, and what the form reaches of its neighbours: the
// statistics of whoever is tested, the message dialog, the channel to the master, the turn
// log, the sheet's point pools, and the openers' follow-ups after a roll. Each neighbour
// wires its piece when it exists; tests put fakes here.

#include "Sessao.h"
#include "TesteRecebido.h"

#include <functional>

namespace Recepcao {

// What a roll gave, for the follow-ups of whoever opened the form.
struct TResultadoTeste {
    QString titulo;
    int total = -99;
    bool sucesso = false;
    bool secreto = false;
};

// The follow-ups that depend on the opener (spells, actions, damage form, tracker, the
// stabilising roll, grapple outcomes, warbands, allies' initiative).
struct TDesfechosTeste {
    // After the roll, before the answer to the master.
    std::function<void(const TResultadoTeste &r)> aposRolagem;
    // One of the three answers of mode 2 (1, 2 or 3).
    std::function<void(int resposta)> resposta;
    // The pending action goes to its targets (a test accepted, refused or dismissed).
    std::function<void()> separaEnvia;
    // The form is closing; true keeps it open (the next ally rolls initiative).
    std::function<bool(const TResultadoTeste &r)> fechando;
};

struct TVizinhosTeste {
    // Shows the form (modal on Windows).
    std::function<void()> mostrar;
    // The statistics and lists the set-up reads, gathered when the form is shown.
    std::function<TContextoTeste()> contexto;
    std::function<void(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int numero)> pergunta;
    std::function<void(const QString &texto)> alerta;
    std::function<void(const QString &texto)> ok;
    // Queued to the master ("E", "MST", the campaign, "0").
    std::function<void(const QString &texto)> enviaMestre;
    std::function<void(const QString &personagem, const QString &texto)> logTurn;
    // [Persona] PDA or PFE written with its new value and the sheet saved.
    std::function<void(const QString &chave, int valor)> gravaPonto;
    TDesfechosTeste desfechos;
};
TVizinhosTeste &VizinhosTeste();

// A request of the master's dice form (initiative or a test) reached the player's copy.
struct TPedidoCanal {
    QString titulo;
    QString memo;
    int bonus = 0;
    int cd = 0;
    QString orgRET = QStringLiteral("Ficha");
};
// Opens the form on it when the command kept in vCallDano came from the campaign's master
// (remetente) and reads as an initiative or test request (its title and DC are taken from
// the command); otherwise nothing opens, vCallDano is let go and the refusal is traced.
bool AbrirPedido(const TPedidoCanal &p, const TRemetente &remetente);

// A resisted test of the grapple family ("Agarrar", "Imobilizar", "Atropelar", "Encontrão")
// that an attacker's record kept in vCallDano asks, against the attacker's total. Opens only
// when the record's "<RET>" belongs to its sender (possui: the sender owns that character);
// otherwise nothing opens, vCallDano is let go and the refusal is traced.
bool AbrirResistido(const QString &tipo, int totalAtacante, const QString &callingFormName, const TRemetente &remetente,
                    const std::function<bool(qint64 idPer)> &possui);

}

#pragma once
// What a test's result does for the spells and actions forms, the favourite allies, the
// taint count and a lost grapple-family check, and which ally rolls initiative next when
// the form closes. The decisions are plain functions; the Executa* routines carry them out
// through TVizinhosDesfechoJogador, which the forms fill and tests fake.

#include "AbreTeste.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Recepcao {

// What the steps read of the program: the session, the roll state and the house rule.
struct TSituacaoDesfecho {
    QString callingFormName;
    QString aguardando;   // vAguardando
    QString orgRET;       // "Ficha", "Aliados", "Forma" or a tracker combatant
    QString idPer;        // vID_PER
    QString tpini;        // vTPINI: the ally's or creature's owner key
    QString perNome;
    QString callDano;     // the request kept in vCallDano
    int opcoesIniciativa = 2;  // campaign [Config] Opções_de_Iniciativa
};

// A row of the target array as the allies' turn reads it.
struct TAlvoAliado {
    QString nome;
    QString idPer;  // the owner character's id
};

// An ally the allies form made current: its owner key and its tagged summary ("INI" ...).
struct TAliadoRecuperado {
    QString chave;
    QString resumo;
};

struct TVizinhosDesfechoJogador {
    // The spells form: its spell DC takes the total, its pending step is cleared and the
    // casting resumes (it reads TstResult).
    std::function<void(int cd)> retomaMagia;
    // The spells form's concentration test came back: the cast goes on, or fails.
    std::function<void(bool passou)> retomaConcentracao;
    // The actions service applies the pending action to its targets.
    std::function<void()> separaEnvia;
    // The character's sheet store: a key read, a key written, the sheet saved (false when
    // it was not), the sheet redrawn a second later.
    std::function<QString(const QString &secao, const QString &chave)> leFicha;
    std::function<void(const QString &secao, const QString &chave, const QString &valor)> escreveFicha;
    std::function<bool()> gravaFicha;
    std::function<void()> redesenhaFicha;
    // The live channel: "E" to kind ("MST" or "PDJ") and id.
    std::function<void(const QString &tipo, const QString &id, const QString &texto)> envia;
    // The actions service: expiry of the owner's effects, a condition switched on for an owner.
    std::function<void(int turnos, const QString &dono, bool msg)> finalizar;
    std::function<void(const QString &dono, int idAcao)> condicao;
    // The message dialog: an alert; question `numero` (Sim / Não) remembering the owner key.
    std::function<void(const QString &texto)> alerta;
    std::function<void(const QString &texto, int numero, const QString &dono)> pergunta;
    // Allies in turn: the target array (read when still empty) and the allies form made
    // current on an ally by name (nullopt: not an ally of this character).
    std::function<QList<TAlvoAliado>()> alvos;
    std::function<std::optional<TAliadoRecuperado>(const QString &nome)> recuperaAliado;
};
TVizinhosDesfechoJogador &VizinhosDesfechoJogador();

// Question 24: the pinned character is also prone ("Sim" sets condition 155).
inline constexpr int PerguntaImobilizado = 24;

// Conditions of the rules database's actions.
namespace Condicao {
inline constexpr int Agarrado = 149, Caido = 155, Imobilizado = 180;
}

// The owner key a condition of the tested one goes to.
QString DonoTestado(const TSituacaoDesfecho &s);

// Where a grapple-family outcome is told: the attacker the record's "<RET>" names (a
// character id), else the master.
struct TDestino {
    QString tipo;  // "MST" or "PDJ"
    QString id;    // "0" for the master
    bool operator==(const TDestino &o) const { return tipo == o.tipo && id == o.id; }
};
TDestino DestinoResistido(const QString &callDano);

// The grapple family's outcome for vAguardando; nullopt for any other awaited kind.
struct TDesfechoResistido {
    TDestino destino;
    QString mensagem;  // "|MSG|... Venceu/Perdeu o Teste Resistido de ...|"
    int condicao = 0;  // 0 on a success
    QString alerta;    // shown to the loser
    QString pergunta;  // question 24 (pinned: also prone?)
};
std::optional<TDesfechoResistido> Resistido(const QString &aguardando, bool sucesso, const QString &perNome,
                                            const QString &callDano);

// The favourite allies' initiative answers (rule 2): one per favourite kind that names an
// ally key, in the kinds' fixed order.
QStringList RespostasFavoritos(int total, const QString &idPer,
                               const std::function<QString(const QString &secao, const QString &chave)> &leFicha);
// The ally kinds of [PetFavorito], in the order they are answered.
const QStringList &TiposAliado();

// The next of the character's allies to roll (rule 3): the index of the first target from
// `inicio` on that the character owns and that is not the character itself.
std::optional<int> ProximoAliado(const QList<TAlvoAliado> &alvos, int inicio, const QString &idPer,
                                 const QString &perNome);

// Where the allies' turn is: the next target to look at; back to 0 when the turn ends.
int &ContAli();

// The steps, carried out through the neighbours.
void ExecutaMagias(const TResultadoTeste &r, const TSituacaoDesfecho &s);
void ExecutaAcoes(const TSituacaoDesfecho &s);
void ExecutaAliados(const TResultadoTeste &r, const TSituacaoDesfecho &s);
// The new taint count when it grew (nullopt when the step is not this test's).
std::optional<int> ExecutaMacula(const TResultadoTeste &r, const TSituacaoDesfecho &s);
void ExecutaResistido(const TResultadoTeste &r, const TSituacaoDesfecho &s);
// Question 24 answered "Sim" for the owner key it was asked about: prone as well.
void RespostaImobilizado(const QString &dono);

// Closing under rule 3: the next ally to roll, its bonus from its summary's "INI".
struct TProximoAliado {
    QString nome;
    TAliadoRecuperado aliado;
    int bonus = 0;
};
std::optional<TProximoAliado> ExecutaFechandoAliados(const TSituacaoDesfecho &s);

}

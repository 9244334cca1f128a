#pragma once
// The last steps of the roll button: the small rolls of the "Outros" kinds (direction,
// hour, percentile, random character) and the ending every roll goes through (the pending
// turn log, the countdown, the warband repeat, the reports to the master or to everybody,
// the point offer, the debug row). Plain decisions: the form reads its controls into the
// inputs and carries out the sends, log lines and questions that come back.

#include "Rolagens.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Rolagem {

// One live-channel send: operation ("E" one addressee, "L" the group), addressee kind,
// campaign id, addressee id and the command text.
struct TEnvioCanal {
    QString tp, dest, idGrp, idDest, comando;
    bool operator==(const TEnvioCanal &o) const
    {
        return tp == o.tp && dest == o.dest && idGrp == o.idGrp && idDest == o.idDest && comando == o.comando;
    }
};
// One turn-log line: its author (empty for none) and its text.
struct TLinhaTurno {
    QString autor, texto;
    bool operator==(const TLinhaTurno &o) const { return autor == o.autor && texto == o.texto; }
};

// ---- Utility rolls --------------------------------------------------------------------

inline const QString TipoSortear = QStringLiteral("Sortear um Personagem");
// "Direção", the four hour kinds and the random character: no earlier step takes them.
bool TipoUtilitario(const QString &tipo);
// The line of a direction roll 1..16 ("" outside).
QString LinhaDirecao(int rolagem);
// The first hour of a period kind: 0, 6, 12 or 18; -1 for any other kind.
int BaseHora(const QString &tipo);
// "Hora: 07:05".
QString LinhaHora(int hora, int minutos);
// The percentile takes every kind but the luck d100 ones, when the d100 count box is not
// empty and the spells form does not drive the roll.
bool UsaPercentual(const QString &tipo, const QString &qtdD100, const QString &callingFormName);
// A d100 with the modifier box: the sum kept to 1..100 when the box is not empty.
int Percentual(int d100, const QString &modificador);

// Who hears of a random draw: everybody, the drawn character, or the master alone.
enum class Mostrar { Todos, Sorteado, Mestre };

struct TSorteio {
    QStringList memo;                 // the result box, whole
    QString nome;                     // the drawn name; "" when none was drawn
    std::optional<TEnvioCanal> envio; // the message, when one goes
    QString aviso;                    // the dialog's text; "" for none
    TLinhaTurno log;
};
// Draws one of the marked rows with one die of as many faces (none with no mark).
TSorteio Sorteia(const QList<TLinhaAlvo> &linhas, Mostrar mostrar, bool secreto, const QString &idCmp);

struct TEntradaUtilitaria {
    QString tipo;
    QString qtdD100, modD100; // EdtQD100, EdtSD100
    QString callingFormName;
    QList<TLinhaAlvo> linhas; // the target grid
    Mostrar mostrar = Mostrar::Sorteado;
    bool secreto = false;     // RbTstSec
    QString idCmp;
};
struct TUtilitaria {
    bool tratada = false;       // the kind took one of the branches
    QStringList linhas;         // lines added to the result box
    std::optional<TSorteio> sorteio; // the random character (the box is replaced by its memo)
};
// The branches in order: direction, hour, percentile, random character.
TUtilitaria RolaUtilitaria(const TEntradaUtilitaria &e);

// ---- Common ending ----------------------------------------------------------------------

// The closing countdown after a roll that ran to its end.
inline constexpr int ContagemFechar = 30;
// The pending turn-log text with this roll's result added after a carriage return.
QString AcrescentaPendente(const QString &pendente, const QString &resultado);
// The damage dice of an action point by the level sum: 1 up to 7, 2 up to 14, else 3.
int DadosPontoAcao(int somaNiveis);

struct TEntradaFim {
    int tagBotao = 0;
    bool temTipo = false; // a roll kind is chosen
    QString tipo;
    QString titulo;
    bool mestre = false;         // vMestre
    bool jogaPersonagem = false; // vPDJ
    QString idCmp;
    bool doRastreador = false;   // CallingFormName holds "FrmINI"
    QString nomeAtual, chaveAtual; // the tracker's current row: name (column 1), key (column 4)
    bool bandoAtuante = false;   // the acting warband flag
    int unidades = 1;            // the warband unit count before this ending
    QString resultado;           // the result box, lines joined by "\r"
    QString notasBando;
    QString pendente;            // the pending turn-log text as it stands now
    bool secreto = false;        // RbTstSec
    bool visivel = false;        // RbTstVer
    int rAcao = 0;
    bool ofertaPontos = false;
    QString perNome;
    int pontosAcao = 0;
    int somaNiveis = 0;          // level plus creature hit dice
    bool depurar = false;        // ChKDebug or tracing
};

struct TPerguntaFim {
    QString texto, botao1, botao2, botao3;
    int numero = 0;
    QString tagString;
};

struct TFimRolagem {
    bool perguntaAberta = false; // tag 1: only the button comes back
    int tag = 0;
    int unidades = 1;
    bool repetir = false;        // press the roll button again
    QList<TEnvioCanal> envios;
    QList<TLinhaTurno> logs;
    bool limpaPendente = false;
    bool limpaNotas = false;     // the warband notes were reported
    std::optional<TPerguntaFim> pergunta;
    bool limpaOferta = false;
    bool depuracao = false;      // the debug row goes up
};
// Part two of the ending, run after every roll and every stop.
TFimRolagem FimRolagem(const TEntradaFim &e);

// Where the ending's sends and log lines go; the form sets the real channel and turn log,
// tests put fakes here.
struct TSaidaFim {
    std::function<void(const TEnvioCanal &)> envia;
    std::function<void(const TLinhaTurno &)> log;
};
TSaidaFim &SaidaFim();

}

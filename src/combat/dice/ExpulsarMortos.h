#pragma once
// Turning or rebuking undead: the kind set-up's dice and alert, and the roll with its
// check table, the hit-dice damage, the daily limit and the report to the master. Plain
// decisions; the form reads its controls into the inputs and carries out what comes back.
//
//   TCamposTipo c = ...;
//   const QString aviso = MontaExpulsar(entradaDaFicha, c);   // the set-up step
//   const TSaidaExpulsar r = RolaExpulsar(entradaDoForm);      // the roll button
//   AplicaExpulsar(r, EfeitosExpulsarPadrao());

#include "DadosLivres.h"
#include "FimRolagem.h"
#include "MontaTipo.h"
#include "RegraD20.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <functional>
#include <optional>

namespace Rolagem {

// The question asked when the day's turnings are spent; its "Sim" rolls anyway.
inline constexpr int PerguntaExpulsarNumero = 219;
// The roll button's tag after that "Sim".
inline constexpr int TagExpulsarAlemLimite = 3;
// The master's copy of the report is cut to this many characters.
inline constexpr int LimiteRelatorioExpulsar = 498;

// The kind is the turning entry of the special abilities (any case).
bool TipoExpulsar(const QString &tipo);

// ---- Set-up -------------------------------------------------------------------------------

struct TEntradaMontaExpulsar {
    QString complemento;    // the entry's signed turning level
    int carisma = 10;       // the character's Charisma score
    QString ativos;         // vAllAtivos
    QString ativosAliado;   // vAtivosAli
    QString talentos;       // PerAllTal
    QString itens;          // PerAllItm
    QString talentosAliado; // the acting ally's feat ids
};
// One d20 with Charisma (+4 with MAG_1651 or MAG_786), two d6 with the level, Charisma and
// the item bonus; the targets hidden. Answers the alert text for the user.
QString MontaExpulsar(const TEntradaMontaExpulsar &e, TCamposTipo &c);

// ---- Roll ---------------------------------------------------------------------------------

// One dice row of the form: its count and modifier boxes as typed.
using TLinhaExpulsar = TLinhaLivre;

struct TEntradaExpulsar {
    QString tipo;
    QList<QStringList> especiais; // the special-ability list (level in the complement)
    QString qtdD20, modD20;       // EdtQD20, EdtSD20
    QList<TLinhaExpulsar> linhas; // d12, d10, d8, d6, d4, d3, d2 in that order
    Escolha escolha = Escolha::Normal;
    int infAc = 0, infDn = 0;
    QString talentos, itens, talentosAliado;
    // The daily limit: applied unless the master rolls, and only while the day's list holds
    // the feature; the actions list counts nothing, so its turnings are counted here too.
    bool contaLimite = false;
    bool temDiario = false;
    QString usosDia;              // [Dia] TAL_19 as stored
    int carisma = 10;             // the current Charisma score, for a day's first count
    int adicionais = 0;           // Extra Turning, once for each time taken
    int tagBotao = 0;
    bool jogaPersonagem = false;  // vPDJ
    QString perNome;
    QString idCmp;
};

struct TSaidaExpulsar {
    bool pergunta = false;        // the limit question went up: the tag becomes 1, the roll stops
    QString textoPergunta;
    QStringList memo;             // the result box, whole
    int acerto = 0;               // the check: kept d20s + modifier
    int dvMaximo = 0;
    int total = 0;                // hit dice of damage
    QString dados;                // the dice text
    std::optional<QString> usosDia; // [Dia] TAL_19 to write, then the sheet saved
    QString logPendente;          // added to the pending turn-log text
    QList<TEnvioCanal> envios;
};
TSaidaExpulsar RolaExpulsar(const TEntradaExpulsar &e);

// The highest hit dice affected for a check total at turning level L.
int DVMaximoExpulsar(int acerto, int nivel);
// Turning attempts a day: 3 + the Charisma modifier, 4 more for each Extra Turning; never
// below none.
int UsosDiaExpulsar(int carisma, int adicionais);
// How many times the feat list (its first row is none) holds Extra Turning.
int ExpulsoesAdicionais(const QVector<QStringList> &talentos);
// The day's feature list (its first row is none) holds turning undead.
bool DiarioTemExpulsar(const QVector<QStringList> &talentos);

// Where a turning roll's bookkeeping goes.
struct TEfeitosExpulsar {
    std::function<void(const QString &valor)> gravaDia; // [Dia] TAL_19 written and the sheet saved
    std::function<void(const TEnvioCanal &)> envia;
    std::function<void(const QString &linha)> logPendente;
};
// The sheet store and GravaFicha of the open character, the live channel, vLogTurno.
TEfeitosExpulsar EfeitosExpulsarPadrao();
void AplicaExpulsar(const TSaidaExpulsar &r, const TEfeitosExpulsar &ef);

}

#pragma once
// What the roll button reaches beyond the attack roll: the other roll kinds, the common
// ending, the sending of a record, the debug snapshot, the tracker's summary and the
// ammunition service. Each neighbour wires its piece when it lands; an unwired piece does
// nothing, and the form's own minimal ending runs in place of the common one.

#include "RolaAtaque.h"

#include <QString>
#include <QStringList>
#include <functional>

struct TPassosRolar {
    // The kinds that are not an attack roll (special attacks, tests, spells, other rolls).
    // Direction, hours and the random character never come here; a kind no branch takes
    // ends with TFrmRolagens::RolaUtilitaria (the percentile).
    std::function<void(const QString &tipo, const QString &titulo)> outrosRamos;
    // In place of the common ending of every roll (completa: the roll ran to its end).
    std::function<void(bool completa)> fimRolagem;
    // The roll debug row: uploads the roll debug log given; the ending empties the log.
    std::function<void(const QString &registro)> gravaDepuracao;
    // The sending routine: the addressees, a d20 text (empty for an attack) and the record.
    std::function<void(const QString &destinatarios, const QString &d20, const Rolagem::TRegistroAtaque &registro)>
        enviaCallBack;
    // The sending routine for a roll part built elsewhere (the grapple family's request).
    std::function<void(const QString &destinatarios, const QString &d20, const Registro::TParte &parte)> enviaParte;
    // The debug snapshot of the form.
    std::function<void()> depuracao;
    // The tracker: its summary panel height, and the last test answers (column 5) of the
    // rows the named targets are blanked.
    std::function<void(int altura)> alturaResumo;
    std::function<void(const QStringList &nomes)> limpaTendencias;
    // Takes one piece of ammunition on the server.
    Rolagem::IMunicao *municao = nullptr;
    // Action 208 switched on for an owner ("PDJ_" + the character id).
    std::function<void(const QString &dono)> ligaEscudo;
    // The two-handed attack with a shield: the shield row's CUSTOM and ID_ITEM for a name.
    std::function<std::pair<QString, QString>(const QString &idPer, const QString &escudo)> linhaEscudo;
    // The tracker's acting combatant row (0 without one).
    std::function<int()> linhaAtuante;
    // Uses of feat 635 that add dice to this kind's critical d6 row.
    std::function<int(const QString &tipo)> usos635;
};
TPassosRolar &PassosRolar();

// What the roll under way holds for the steps after it (sending, the common ending).
struct TRolagemEmCurso {
    bool ofertaPontos = false; // the common ending offers an action or faith point
    bool blocos = false;       // CmpBlocos
    QString titulo;
    QString alvos;             // the marked targets, comma list
    QString tendencias;        // their alignment cells, concatenated
    // A test the master requests from the tracker.
    bool pedidoMestre = false;
    int pedidoIndice = -1;
    QString pedidoTitulo;
    int pedidoAlvos = 0;
};
TRolagemEmCurso &RolagemEmCurso();

namespace Rolagem {
// The shield does not let the hand hold the weapon: no "<CHAB>45-" nor "-45-" in its CUSTOM
// and none of the items 317, 331, 1041.
bool EscudoAtrapalha(const QString &custom, const QString &idItem);
// The test title held for the master's request: K, then "CD: " and the typed DC.
QString TituloPedidoMestre(const QString &tipo, const QString &cdt);
// The warning the master gets: "|MSG|#Atenção#" with the line as one escaped word.
QString AvisoEscudoMestre(const QString &personagem, const QString &titulo, const QString &escudo);
}

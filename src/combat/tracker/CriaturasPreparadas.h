#pragma once
// The campaign's prepared creatures: the texts of [Criaturas] in the combat document
// (MON_n, PRC_n, TAL_n, RSM_n and the counter Criaturas), written and read here only,
// and the save and delete the bestiary's "Preparar / Iniciativas" and its delete run.
// The tracker, the end-of-combat tools and the rules routines read the same texts.

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class IniStore;

namespace Bestiario {

// One prepared creature as MON_n holds it. Every text as the pane's boxes show it.
struct TCriaturaPreparada {
    QString id;         // the creature's id
    QString mod, mod2;  // template ids (written only when above 0)
    QString cria;       // display name
    QString org;        // organisation, only for a group
    QString dv, nome, tit;
    QString atributos[6];  // FOR, DES, CON, INT, SAB, CAR
    QString modelo;        // first template's name
    QString ard, bard, esc, besc, arm1, barm1, arm2, barm2;
    QString cla, nv;
    QString nd;  // challenge, as TextoND writes it
    QString sx;  // "F" or "M"
};

QString EscreveMON(const TCriaturaPreparada &c);
TCriaturaPreparada LeMON(const QString &texto);

// The challenge as MON_n stores it: a whole number, a fraction "1/3" below 1, else a
// decimal comma.
QString TextoND(double nd);
// Reads a challenge written with a comma, a point or as a fraction; 0 when it is not a number.
double LeND(const QString &texto);

// The skill table (rows of 10 texts; row i is skill id i: 0 id, 2 kind, 3 ranks, 6 racial
// bonus): the skills whose ranks hold a digit, ids 1 to 54.
QString EscrevePRC(const QVector<QStringList> &pericias);
// Fills rows 0 to 54 of a table of `linhas` rows from a saved skill text.
QVector<QStringList> LePRC(const QString &texto, int linhas = 60);
// The chosen feats (rows: feat id, name, sub-option, slot state): rows whose id holds a digit.
QString EscreveTAL(const QVector<QStringList> &talentos);
QVector<QStringList> LeTAL(const QString &texto, int linhas = 70);

// What names a prepared creature: a group after its organisation, else the name pattern
// ("%" for the creature) of the deciding template, else the creature's own name.
struct TNomeExibido {
    QString cria, org;
    bool grupo = false;
};
struct TModeloNome {
    QString id;       // the template's id ("" or 0: none)
    QString monstro;  // its MONSTRO pattern
};
TNomeExibido NomeExibido(const QString &criatura, const QString &orgCatalogo, int orgIndice, const QString &orgTexto,
                         const TModeloNome &modelo1, const TModeloNome &modelo2);

// The counter as stored (0 when absent or not a number).
int ContadorCriaturas(const QString &texto);
// The next number: past both this copy's counter and a fresh copy's.
int ProximoNumero(int contadorLocal, int contadorServidor);
// The counter after deleting number n: lowered only when n was the highest given out.
int ContadorAposExcluir(int numero, int contador);

// Where the store's document comes from and goes to.
struct TDocumentoCriaturas {
    IniStore *store = nullptr;
    // The counter in a fresh copy of the stored document; nothing when it cannot be read.
    std::function<std::optional<int>()> contadorGuardado;
    // Writes the store's changes; true only when the server took them.
    std::function<bool(IniStore &)> grava;
};

struct TResultadoPreparada {
    bool ok = false;
    QString numero;  // the prepared creature's number after a save
    QString erro;
};

// Writes the four keys of a creature (a new number when `numero` has no digits) and saves.
TResultadoPreparada SalvaPreparada(TDocumentoCriaturas &doc, const QString &numero, const TCriaturaPreparada &c,
                                   const QString &prc, const QString &tal, const QString &rsm);
// Deletes the four keys of number n and saves.
TResultadoPreparada ExcluiPreparada(TDocumentoCriaturas &doc, const QString &numero);

}

#pragma once
// The rolls and tests a confirmed action prepares: the special attack and the secondary
// damage on the dice form, the owner's own test on the test form, and the difficulty
// fixed into an action aimed at others. Each answers plain data; the actions form writes
// it into the dice form's controls or the test request.
//
//   Presets::TDados d = Presets::AtaqueEspecial(beneficios, nome, contexto);
//   ... CmbRola gets d.tipo, CmbTST d.salvamento, EdtCD d.cd, DnAdd(d.dano) ...

#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace Presets {

// One skill record of an owner.
struct TPericia {
    QString id, nome;
    int graduacao = 0;
    QString atributo; // "For", "Des", "Con", "Int", "Sab", "Car"
    int outros = 0;
};

// What the presets read of one owner: ability scores (modifiers come from them), saves,
// caster levels, size index, skills, base attack.
struct TValoresDono {
    int atributos[6] = {10, 10, 10, 10, 10, 10}; // For, Des, Con, Int, Sab, Car
    double baseFort = 0, baseRef = 0, baseVon = 0; // the character's base saves
    int totalFort = 0, totalRef = 0, totalVon = 0;  // a non-player owner's save totals
    int arcano = 0, divino = 0, nivelConjurador = 0;
    int conhecimentoBardo = 0;
    int tamanho = 4; // size step, 0 to 9 (4 "Médio")
    double baseAtaque = 0;
    QList<TPericia> pericias;
    // The tracker row's skill text, "]" + id + ": " + total + "]" entries.
    QString textoPericias;
    int Mod(int atributo) const;
    int Mod(const QString &abreviacao) const;
};

// Who the action is for, and the values the presets read.
struct TContexto {
    QString chamador; // CallingFormName
    QString orgPDJ;   // "Ficha", "Forma", "Aliados"
    QString modoDono; // "P" or "M"
    QString chaveDono;
    int classeFormula = 0;
    TValoresDono personagem;   // the character
    TValoresDono criatura;     // the ally, shape or tracker combatant
    int toqueFicha = 0;        // the sheet store's [Ataques] Toque
    // Uteis::ValorVariavel with the formula class; the text back unchanged when it fails.
    std::function<QString(const QString &formula, int modo)> avalia;
    // Uteis::SumBenefits(tag, id, owner key, mode).
    std::function<int(const QString &tag, const QString &id, const QString &dono, const QString &modo)> soma;
    // The size table's AC_CA of a size index.
    std::function<int(int tamanho)> acTamanho;
    // A skill's name by id (the tracker's skill text holds only ids).
    std::function<QString(const QString &id)> nomePericia;
};

// The touch attack: melee or ranged.
int ModificadorToque(const TContexto &c, bool distancia);

// What the dice form's controls receive.
struct TDados {
    QString tipo;            // the CmbRola entry added and selected
    int salvamento = -1;     // CmbTST index; -1 no save (RbSim untouched)
    QString cd;              // EdtCD
    std::optional<QString> efeito; // CmbEFT selects this item (none when it is not one)
    int tipoDano = -1;       // CmbTpDano index; -1 keeps what Acao gave
    QString dano;            // DnAdd text
    bool toque = false;      // "<TPA>": EdtQD20 "1", EdtSD20 modificador
    int modificador = 0;
    bool rbToque = false;    // RbTQ, else RbNR
    QString fracasso;        // vFRACASSO afterwards ("" untouched)
    QString beneficios;      // the benefit text afterwards
};
TDados AtaqueEspecial(const QString &beneficios, const QString &nomeAcao, const TContexto &c);
TDados DanoSecundario(const QString &beneficios, const QString &nomeAcao, const TContexto &c);

// The test form's request.
struct TTeste {
    QString nome;
    int modificador = 0;
    int cd = 0;
    bool regra = false; // a rule of the table held (name and modifier set)
};
TTeste TesteProprio(const QString &acao, const QString &beneficios, const TContexto &c);
// The "<CDA>" value evaluated as a whole number (0 without one or when it is none).
int Dificuldade(const QString &beneficios, const TContexto &c);
// The "<CDA>" item's value replaced by the number; nothing else changes.
QString FixaDificuldade(const QString &beneficios, int cd);
// The skill id of a "<PRC>" value ("12[V#" → "12").
QString PericiaDoTeste(const QString &valorPrc);
// The total of a skill in a tracker row's skill text; nullopt when the row has none.
std::optional<int> TotalPericia(const QString &texto, const QString &id);

}

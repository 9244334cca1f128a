#pragma once
// The end of a combat, read from the tracker grid: who stays with the party, which
// enemies fell, what each character earns for them. Plain functions and a data source
// (TFontesFim) that tests fill with fakes.
//
//   TListas l = FimCombate::MontaListas(grade, apenasMortos, fontes);
//   FimCombate::CalculaXP(l, FimCombate::Divisor(de, a), fontes);

#include "Beneficios.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

class IniStore;

namespace FimCombate {

// "Carga Atual: Leve: 12,5Kg | Leve até 25Kg | Média até 50Kg | Pesada até 75Kg".
struct TCargas {
    QString atual, leve, media, pesada;
};
TCargas LeCargas(const QString &texto);

// A challenge rating as a number: "2", "1/2", "1/3", "0,5", "0.25". Empty or unreadable
// text counts as 1; a rating is never below 0.
double LeND(const QString &texto);
// The award one creature of rating nd gives at a level, read from the level's xp_nep
// columns (coluna(n) = ND<n>, -1 when missing). Below 1 a rating gives its share of ND1.
double XPDoND(double nd, const std::function<int(int n)> &coluna);
// The rating written in a creature's summary, after "ND:" up to ")"; the level in a
// character's, after "NEP:" up to "-". Trimmed, as written.
QString NDDoResumo(const QString &resumo);
QString NEPDoResumo(const QString &resumo);
// Sessions per level: (de + a) / 2 - 3, never below 1; a blank or unreadable count is 2.
double Divisor(const QString &de, const QString &a);
// A whole number ("+3", " 12 "); nullopt for anything else ("abc", "1,5").
std::optional<int> Inteiro(const QString &texto);

// The equipment a defeated creature carried: the rules row's TESOUROS without its
// "Equipamentos" words in <OUT>, then the armour and weapons of its stored record.
QString Equipamento(const QString &tesouros, const QString &registro);
// The stored record of a creature ("CRI", [Criaturas] MON_<key>) or troop ("TRP",
// Tropa_<n> Monstro, n the second part of the key); other kinds have none.
QString RegistroCriatura(const QString &tipo, const QString &chave,
                         const std::function<QString(const QString &secao, const QString &chave)> &lerIni);

struct TMembro {
    int linha = 0;          // tracker row
    QString id;             // tracker key (a character id for a player)
    QString sobe;           // "?" when the member may go back to the enemies
    QString nome;
    int nivel = 1;
    QString xp;             // what the master confirms
    QString tipo, idMon;
    TCargas cargas;
    double ganhos = 0, poNivel = 0, poProximo = 0;
    bool pago = false;      // the tracker row holds "XP"
};

struct TInimigo {
    int linha = 0;
    QString idMon, desce, nome;
    QString nd;             // as read from the summary
    QString moeda, bens, itens, tesouros;
    QString tpm, idj, tipo;
};

struct TListas {
    QList<TMembro> grupo;
    QList<TInimigo> inimigos;
    QString derrotados;     // "3 Orc, 1 Goblin, PDM Bandido, "
    double ganhos = 0, ideal = 0, idealProximo = 0;
    // Some party row was paid / every party row was paid.
    bool algumPago = false;
    bool todosPagos() const;
};

// What the lists read outside the grid.
struct TFontesFim {
    // A character's sheet into a store of the caller's own.
    std::function<bool(IniStore &store, const QString &id)> LerFicha;
    // Campaign config [XPTotal] of an id.
    std::function<QString(const QString &id)> XPTotal;
    // The character's gains: items of the coin kinds plus half the sold ones.
    std::function<double(qint64 id)> Ganhos;
    // PO expected at a level (0 when the level has no row).
    std::function<double(int nivel)> PoDoNivel;
    // dados.monstro row of an id: ND, MOEDAS, BENS, ITENS, TESOUROS, MONSTRO tags.
    std::function<QString(qint64 id)> Monstro;
    // The combat document's keys.
    std::function<QString(const QString &secao, const QString &chave)> LerIni;
    // xp_nep column ND<n> of a level, -1 when the row or column is missing.
    std::function<int(int nivel, int n)> XpNep;
};
// The facade's sources: the server, the rules database, the program's stores.
TFontesFim FontesPadrao();

// The two lists from the tracker rows.
TListas MontaListas(const IGradeIniciativa &grade, bool apenasMortos, const TFontesFim &f);
// Fills every party member's xp: the award of the listed enemies, split by the party's
// size and the divisor, rounded half to even; equal levels get equal awards. A character's
// ally (kind "ALI") gets 0 and is not counted in the party's size.
void CalculaXP(TListas &l, double divisor, const TFontesFim &f);

// A non-player character goes to the party (paraGrupo) or back to the enemies: column 12
// of every tracker row with that key. False when no row has it.
bool MudaLado(IGradeIniciativa &grade, const QString &chave, bool paraGrupo);

// The title texts of the award button for the lists.
QPair<QString, QString> LegendasPremio(const TListas &l);

}

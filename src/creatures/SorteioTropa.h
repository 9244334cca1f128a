#pragma once
// The members of a troop (a patrol of guards, a warband): every member of the creature the
// pane built, with its class, rolled anew: name, level, hit points, armour class,
// initiative, scores, saves and skills. The die is injected, so tests script every roll;
// what the pane and the rules database hold comes in as a TBaseTropa.

#include "NomesCriatura.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <functional>

namespace Bestiario {

class TPainelBestiario;

// The priority list of a guard's skills: points go to the class skills among these, in this
// order (Ouvir, Observar, Esconder-se, Furtividade, Arte da Fuga, Acrobacia, Cavalgar,
// Intimidação, Escalar, Saltar, Natação, Equilíbrio, Sobrevivência, Sentir Motivação).
const QVector<int> &PrioridadePericiasTropa();

// What the roll takes from the built creature.
struct TBaseTropa {
    QString idClasse;          // the class record's ID ("9": Wisdom adds to armour class)
    QString periciasPorNivel;  // PRC_NIV
    QString fort, refl, vont;  // save progressions ("12": good)
    // The pane's skill table: row i is skill id i (0 id, 2 kind, 3 ranks, 4 key ability,
    // 6 racial bonus, 7 further bonus).
    QVector<QStringList> pericias;
    // Skill ids the class has as class skills (classe_prc, DE_CLASSE = 1).
    QSet<int> periciasDeClasse;
    // Troop base values of the build: armour class and touch without the Dexterity (and,
    // for class 9 with Wisdom 12 or more, the Wisdom) modifier; flat-footed; the sum of the
    // initiative benefits; the class hit die.
    int ca = 10, toque = 10, surpresa = 10, iniBeneficios = 0, dadoClasse = 8;
    int modSabedoria = 0;      // the built creature's Wisdom modifier
    QString inteligencia;      // the pane's Intelligence box
    // The creature's benefit rows summed in creature mode: (tag, id) -> total.
    std::function<int(const QString &tag, const QString &id)> beneficios;
};

// The base of the creature the pane last built (its class record, skill table, troop base
// values, Wisdom modifier and benefit rows).
TBaseTropa BaseDaTropa(TPainelBestiario &painel);

// The tab's boxes as typed.
struct TPedidoTropa {
    QString quantidade = QStringLiteral("10");
    QString nivelMin = QStringLiteral("1"), nivelMax = QStringLiteral("3");
    // Strength .. Charisma, minimum and maximum.
    std::array<std::array<QString, 2>, 6> atributos;
};

// The ranges of a request, whatever was typed: whole numbers, each maximum not below its
// minimum (swapped when it was).
struct TFaixasTropa {
    int quantidade = 1;
    int nivelMin = 1, nivelMax = 1;
    std::array<std::array<int, 2>, 6> atributos{};
};
TFaixasTropa FaixasTropa(const TPedidoTropa &p);
// The member count: a box that is no whole number above 0 counts 1; a thousand at most.
int QuantidadeTropa(const QString &texto);

struct TMembroTropa {
    QString nome;
    int nivel = 1, pv = 0;
    int ca = 0, toque = 0, surpresa = 0;
    int iniciativa = 0;
    std::array<int, 6> atributos{};
    int fort = 0, ref = 0, von = 0;
    QString pericias;  // "<PRC>]4:5]...</PRC>"

    // "15 T:11 S:14".
    QString TextoCA() const;
    // The member's grid row: name, level, PV, armour class text, initiative, six scores,
    // three saves, skills text.
    QStringList Linha() const;
};

// The first names and surnames of a troop's members from the rules database's name table,
// with the name panel's filters (race, nationality only for "Humano", sex, meaning; every
// value bound).
struct TNomesTropa {
    QStringList prenomes, sobrenomes;
};
TNomesTropa NomesTropa(const TFiltroNome &f);

class TSorteioTropa {
public:
    using TDado = std::function<int(int faces)>;
    explicit TSorteioTropa(TBaseTropa base, TDado dado = {});

    // A whole number from a to b (a + die(b - a + 1) - 1).
    int Entre(int a, int b) const;
    // The whole troop: for each member its name, level and scores rolled, then the rest.
    QVector<TMembroTropa> Sorteia(const TPedidoTropa &pedido, const TNomesTropa &nomes) const;
    // One member of a given level and scores (no roll).
    TMembroTropa Membro(int nivel, const std::array<int, 6> &atributos) const;

    // Hit points at a level: the class die at the first, half of it (and one more at even
    // levels) after, plus the Constitution modifier each level, never below 1 a level.
    int PontosVida(int nivel, int modConstituicao) const;
    // Skill points left for the priority list at a level (the ranks of the table already
    // spent), and the extra ranks each skill id gets from them.
    int PontosPericia(int nivel) const;
    QHash<int, int> RanksExtras(int nivel) const;
    // The skills text of a member.
    QString TextoPericias(int nivel, const std::array<int, 6> &modificadores) const;

    const TBaseTropa &Base() const { return m_base; }

private:
    int beneficio(const char *tag, const QString &id) const;
    TBaseTropa m_base;
    TDado m_dado;
};

}

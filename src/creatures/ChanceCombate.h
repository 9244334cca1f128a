#pragma once
// The combat balance report: the creature as the bestiary pane last built it against each
// player character of the campaign. Straight fights with the expected damage of every
// round (hit chance times damage), one against one and the whole party together, with and
// without beating damage reduction, and each character's chance against the creature's
// special attacks that have a difficulty class. Reads only; nothing is stored.

#include "EstadoCriatura.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace Criaturas {

// One counted attack entry of a combatant.
struct TEstimativaAtaque {
    QString idItem;
    QString nome;
    QString tipo;           // "BA" iterative, "1", "2"
    int acerto = 0;
    int danoMaximo = 0;     // highest roll of the dice plus the bonus
    int danoMedio = 0;      // average of the dice, truncated, plus the bonus
    int bonusDano = 0;
    QString dados;          // "2d8", or "" when the entry has no dice
    bool danoFixo = false;  // a natural attack's printed figure (bonusDano) is its whole damage
    int qtdDados = 0, dado = 0;   // as the row writes them, for a character's best attack
};

struct TCombatente {
    QString nome;
    int pv = 0;
    int ca = 10;
    int rd = 0;
    int regeneracao = 0;
    int fortitude = 0, reflexos = 0, vontade = 0;
    int bba = 0;            // whole number: attacks in a round
    double bbaReal = 0;     // a character's, for its to-hit and best-attack line
    int modFor = 0, modDes = 0;
    // The summary's own texts, as the page shows them.
    QString textoCa, textoRd, textoRm, textoRca;
    QVector<TEstimativaAtaque> ataques;
    QStringList itensContados;
};

// A player character of the campaign and the summary its sheet left in the combat document.
struct TPersonagemChance {
    QString id;
    QString nome;
    QString resumo;
};

// What the report sets against the party: the creature of the last build.
struct TEntradaChance {
    QString resumo;                     // the creature summary
    QString nome;                       // MONSTRO
    QString tamanho;                    // TAMANHO
    QString idCriatura, idModelo1, idModelo2;
    int modFor = 0, modDes = 0;
    int bba = 0;
    QString dono = QStringLiteral("Mon_0");
    QString ataquesEspeciais, qualidadesEspeciais;
    QVector<TPersonagemChance> personagens;
};

// Where the report reads rows; FontesChancePadrao() reads the rules database.
struct TFontesChance {
    std::function<TRegistroCriatura(qint64 idItem)> item;
    // monstro_atq of the item for the creature (ID_MON), or for a template (ID_MOD).
    std::function<TRegistroCriatura(qint64 idItem, qint64 idCriatura)> ataqueCriatura;
    std::function<TRegistroCriatura(qint64 idItem, qint64 idModelo)> ataqueModelo;
    // The creature's general attack benefits.
    std::function<int(const QString &dono)> beneficioAtaque;
};
TFontesChance FontesChancePadrao();

// Per cent: an equal roll hits, a natural 1 misses and a natural 20 hits.
int ChanceAcerto(int acerto, int ca);
// A save against a difficulty class, as the page writes it ("45%"); same natural 1 and 20.
QString ChanceResistencia(int resistencia, int cd);

struct TDanoEsperado {
    double maximo = 0, medio = 0;
    TDanoEsperado &operator+=(const TDanoEsperado &o)
    {
        maximo += o.maximo;
        medio += o.medio;
        return *this;
    }
};
TDanoEsperado DanoEsperado(const QVector<TEstimativaAtaque> &ataques, int ca);

constexpr int kNuncaDerruba = 999;
// Rounds an attacker with that expected damage a round needs to drop the defender;
// kNuncaDerruba when the damage never gets past the reduction and the regeneration.
int Rodadas(double dano, int pv, int rd, int regeneracao, bool superaRd);

// A character's attacks in a round: its best attack at full to-hit, then 5 less for each
// further attack its base attack gives (6, 11, 16).
QVector<TEstimativaAtaque> AtaquesNaRodada(const TEstimativaAtaque &melhor, int bba);
// Index of a character's best attack, -1 when it has none: the highest to-hit unless the
// hit chance it gives up is worth less than the damage the strongest attack adds.
int MelhorAtaque(const QVector<TEstimativaAtaque> &ataques);

// The leading whole number of a CA text ("9 T:10 S:9" is 9); 10 when there is none.
int ClasseArmadura(const QString &ca);
// The amount of a damage reduction text ("5/Mágica" is 5); 0 without "/" or number.
int ReducaoDano(const QString &rd);
// Count times die of a dice text "NdS"; 0 for anything else.
int ProdutoDados(const QString &dados);

TCombatente CriaturaChance(const TEntradaChance &entrada, const TFontesChance &fontes);
TCombatente PersonagemChance(const TPersonagemChance &p, const TFontesChance &fontes);

// The report's whole page.
QString ChanceVitoria(const TEntradaChance &entrada, const TFontesChance &fontes);

// The creature of the pane's last build and the campaign's player characters, their
// summaries read from a copy of the combat document of the report's own (the tracker's
// unsaved changes in the program-wide one stay as they are).
TEntradaChance EntradaChanceAtual();
QVector<TPersonagemChance> PersonagensCampanha(const QString &idCampanha);
// The page for the pane's creature and the current campaign; clears vMontando on every
// way out.
QString ChanceVitoriaAtual(const TFontesChance &fontes = FontesChancePadrao());

}

#pragma once
// The creature summary read back: the tracker, the dice form, the troops and the balance
// report take a built creature's numbers from the text the stat-block builder left
// ("<PV>29</PV>...<ATQ><AR1>|85||BA|F|-1|0|1.50||1|</AR1>|...</ATQ>...") instead of
// building it again.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

namespace Criaturas {

// One attack entry, its fields by position.
struct TAtaqueResumo {
    int numero = 0;            // the entry's row number (0: the unarmed strike)
    QString idItem;
    QString tipo;              // "BA" iterative, "1" primary, "2" secondary
    QString habilidade;        // "F", "D", "DF" or "" (an attack kind with no ability)
    int ataque = 0;            // size, weapon benefits, enhancement, penalties
    int dano = 0;              // damage benefits, enhancement, specialization
    double multiplicador = 0;  // Strength multiplier
    QString bonus;             // the row's extra text
    QString quantidade;        // how many such attacks ("" one)

    // Summaries stored before the code was "BA" wrote "BZ".
    bool Iterativo() const { return tipo == QLatin1String("BA") || tipo == QLatin1String("BZ"); }
    int Quantidade() const;
};

struct TResumoCriatura {
    QString texto;
    int pv = 0, iniciativa = 0, bba = 0;
    int fortitude = 0, reflexos = 0, vontade = 0;
    bool pvMaximo = false;
    QString ca;                // "16 T:8 S:16"
    int caTotal = 0, toque = 0, surpresa = 0;
    QString atq;               // the ATQ tag's inner text, as the tracker keeps it
    QString pericias;          // the PRC tag's inner text
    QString rd;
    int rm = 0, regeneracao = 0;
    QString tendencia;
    QVector<TAtaqueResumo> ataques;   // AR0 .. AR20 in number order

    QString Tag(const QString &tag) const;
};

TResumoCriatura LeResumoCriatura(const QString &resumo);

// The fixed figure a natural attack's row prints in place of dice (an octopus's arms only
// hold: "0"; a tiny viper's bite, "1 mais veneno"): the row has no dice of its own and its
// text starts with the figure. "" when the row's damage is dice; *resto takes the text after
// the figure.
QString DanoFixoLinha(const QString &qtdDado, const QString &dado, const QString &bonus, QString *resto = nullptr);
// The attack entries of an ATQ text alone (the tracker's copy).
QVector<TAtaqueResumo> LeAtaquesResumo(const QString &atq);

// A creature's attacks as the dice form takes a creature's own, each at its entry's number
// (ten cells: item id, name, dice count, die, critical multiplier, threat range, kind ("0"
// iterative, "1", "2"), attack bonus, damage bonus, the extra text). The creature's base
// attack, ability modifiers (Str .. Cha), size and catalogue id complete the entries: the
// dice of a weapon moved to the size, a natural attack's from the creature's own row.
QList<QStringList> AtaquesParaRolagem(const QVector<TAtaqueResumo> &ataques, int bba, const std::array<int, 6> &modificadores,
                                      const QString &tamanho, const QString &idCriatura);

}

#pragma once
// The owner's own numbers written into an action's name or text before it is shown: a
// tag such as "<AGA>" becomes a ready roll ("1d20+7"), "<LID>" a plain number.
//
//   TValoresPrograma dono;                         // the open character or creature
//   Acoes::MudaTag("Agarrar <AGA>", dono);         // "Agarrar 1d20+7"
//
// Only the first kind of tag found (in the table's order) is expanded per call, every
// occurrence of it, letter case ignored; callers call again for the next.

#include <QString>

// What the expansion reads of the owner. Abilities go by index: 0 Strength, 1 Dexterity,
// 2 Constitution, 3 Intelligence, 4 Wisdom, 5 Charisma.
class IValoresDono {
public:
    virtual ~IValoresDono() = default;
    // A player character (sheet or assumed shape); otherwise a creature or an ally.
    virtual bool Personagem() const = 0;
    virtual int Atributo(int indice) const = 0;
    virtual double BaseAtaque() const = 0;
    // 0 Fortitude, 1 Reflex, 2 Will: the base save of a player character, the save
    // total of a creature.
    virtual double Resistencia(int indice) const = 0;
    // [Persona] points: "LID", "MAC", "DEP", "PFE", "PDA".
    virtual int Persona(const QString &chave) const = 0;
    // Experience level less the level adjustment.
    virtual int Nivel() const = 0;
    // The larger of the arcane and divine caster levels.
    virtual int NivelConjurador() const = 0;
    // Position in the ten size steps, 4 being Medium.
    virtual int Tamanho() const = 0;
    // Record text of the current size (AGARRAR, ATROPELAR).
    virtual QString RegistroTamanho() const = 0;
    // Record text of the racial record in force, or the creature's (RACIAL, BIPEDE).
    virtual QString RegistroRaca() const = 0;
    // The owner's benefit total of one statistic ("<AÇA>" with an action id, "<FORT>",
    // "<REF>", "<VON>" with "1").
    virtual int SomaBeneficios(const QString &tipo, const QString &idTp) const = 0;
    // The owner's accumulated change to an ability ("<CAR>"): the local benefit row's CUM,
    // empty when there is none.
    virtual QString Cumulativo(const QString &tipo) const = 0;
};

// The program's own values: the open character in contexts "Ficha" and "Forma", else
// the creature the rules engine last computed (the tracker's row for its saves and
// record when the tracker serves it).
class TValoresPrograma : public IValoresDono {
public:
    bool Personagem() const override;
    int Atributo(int indice) const override;
    double BaseAtaque() const override;
    double Resistencia(int indice) const override;
    int Persona(const QString &chave) const override;
    int Nivel() const override;
    int NivelConjurador() const override;
    int Tamanho() const override;
    QString RegistroTamanho() const override;
    QString RegistroRaca() const override;
    int SomaBeneficios(const QString &tipo, const QString &idTp) const override;
    QString Cumulativo(const QString &tipo) const override;

private:
    QString Dono() const;
    QString Modo() const;
};

namespace Acoes {
QString MudaTag(const QString &texto, const IValoresDono &dono);
// Over the program's own owner (TValoresPrograma).
QString MudaTag(const QString &texto);
}

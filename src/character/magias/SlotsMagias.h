#pragma once
// The slot grid of the spells page: for circles 0 to 9 what a class knows, may cast per
// day and has cast today, and the circles it offers. One computation serves choosing the
// class and the recount after a cast, so both show the same numbers; the bonus spells
// are the sheet's own (Manobras::MagiasAdicionais).
//
//   const auto e = Magias::EntradaSlots(personagem, 8, *Magias::LeClasse(8), std::nullopt);
//   const auto s = Magias::CalculaSlots(e, Magias::LeClasseNiv(8, e.nivel));

#include "TabelasMagia.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <optional>

namespace Magias {

inline constexpr int kTalentoBonusClasse = 715;   // +1 to the bonus spells of the class it names
inline constexpr int kTalentoDobraConhecidas = 293; // doubles the known counts
inline constexpr int kTalentoSlotExtra = 447;     // one more daily slot of the circle it names
inline constexpr int kNivelMaximoSlots = 20;

// dados.classe_niv MD0..MD9 and MC0..MC9 of a class at a level (above 20 reads 20); a
// NULL column is absent ("").
struct TLinhaNivel {
    std::array<QString, 10> md, mc;
    bool existe = false;
};
TLinhaNivel LeClasseNiv(qint64 classe, int nivel);

struct TEntradaSlots {
    qint64 classe = 0;
    QString tipo;                  // "A", "D", "M", "P"
    int nivel = 1;                 // caster level
    int modificador = 0;           // of the key score: floor((score - 10) / 2)
    std::optional<int> atributo;   // the key score, for the circles it reaches; none: all
    bool talentoClasse = false;    // feat 715 names this class
    bool dobraConhecidas = false;  // feat 293
    QList<int> circulosExtra;      // feat 447, one circle per selection
    bool especialista = false;     // [Persona] EscolaEspecial not empty
    std::array<int, 10> conjuradas{};
    int inteligencia = 10;         // the wizard's first-circle count: starting Intelligence
    bool bruxo = false;
};

struct TSlots {
    std::array<QString, 10> conhecidas, diarias, conjuradas, cabecalhos;
    QStringList circulos;  // offered in the circle combo
    int circuloMax = -1;   // the highest circle whose MD is present
    bool notaMago = false;
};

// The class's rows. A circle the key score cannot reach (below 10 + the circle) holds "0".
TSlots CalculaSlots(const TEntradaSlots &e, const TLinhaNivel &n);
// A domain: "T" and "1" for circles 1 up to the highest the divine caster level casts.
TSlots SlotsDominio(int nivelDivino);

// What the character holds that the slots read.
struct TPersonagemSlots {
    QVector<QStringList> classes;  // class summary table, row 0 the headings
    QVector<QStringList> talentos; // feat table (ColTalento), row 0 the titles
    QString listaTalentos;         // feat ids, comma list
    std::array<int, 6> atributos{10, 10, 10, 10, 10, 10};
    int mac = 10;                  // [Persona] MAC
    QString escolaEspecial;        // [Persona] EscolaEspecial
    int nivelConjCombinado = 0;    // class 327's caster level
    int inteligenciaInicial = 10;  // the level form's starting Intelligence
    std::array<int, 10> conjuradas{};
    // The tracker's Int, Sab and Car scores, which replace the character's.
    std::optional<std::array<int, 3>> rastreador;
};
// The option chosen for a feat row: the text in its last brackets ("Magia Adicional (Mago)").
QString OpcaoTalento(const QString &texto);
// The inputs for a class (its record given); nivelRastreador is the tracker's level combo
// (its class row then need not exist).
TEntradaSlots EntradaSlots(const TPersonagemSlots &p, qint64 classe, const TClasseMagia &registro,
                           std::optional<int> nivelRastreador);
// The dados.classe id of a class name (bound); 0 when there is none.
qint64 IdClasse(const QString &nome);
// The tracker's level combo: its number, 1 when none.
int NivelRastreador(const QString &texto);

}

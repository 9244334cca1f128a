#pragma once
// The organisation text of a catalogue creature, read into a plan. Entries are separated
// by ";"; each is a name, the head count and the head options, then the members after
// the first ",":
//
//   Tribo (40-400) {9}[2]Guerreiro, (/20)[3]Sargento, (1-2)[4-5]Tenente, (10-24)<55>, (2-4)<56>Lobo
//
// A count is n, lo-hi, or for members "/n" (the head count divided by n) or "k/n". Head
// options and members may hold "[level]" (n or lo-hi), "{class id}", "<creature id>" and
// a name prefix. Pure: no rolls, no database; what it could not read takes its default
// and is listed in avisos, so a data check can ask for a clean text.
//
//   auto plano = Organizacao::Interpreta(textoOrg, QStringLiteral("Tribo"));
//   if (!plano.achada) ...;                    // the creature alone

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace Organizacao {

// A whole number or an inclusive range of them.
struct TFaixa {
    int min = 1, max = 1;
    bool operator==(const TFaixa &o) const { return min == o.min && max == o.max; }
};

struct TContagem {
    TFaixa faixa;     // used when divisor is 0
    int fator = 1;    // "k/n": the head count times k divided by n, rounded
    int divisor = 0;
};

struct TMembro {
    TContagem contagem;
    std::optional<TFaixa> nivel;  // none: the head's level
    enum class Classe { DaCabeca, Nenhuma, Id };
    // A member naming another creature and no class has none; otherwise the head's.
    Classe classe = Classe::DaCabeca;
    int idClasse = 0;
    std::optional<qint64> criatura;  // none: the head's creature
    QString nome;
};

struct TPlano {
    bool achada = false;  // the organisation's entry is in the text
    TFaixa cabeca;        // how many of the creature itself
    int idClasse = 0;     // "{n}" of the head options (0: none)
    std::optional<TFaixa> nivel;
    QString nome;         // the head rows' name prefix
    QVector<TMembro> membros;
    QStringList avisos;   // pieces read with their default, in Portuguese
};

// The entries' names (each entry's text before its "(", trimmed), in order.
QStringList Nomes(const QString &texto);
// The entry whose name is `nome` (exact, else ignoring case); achada false when none.
TPlano Interpreta(const QString &texto, const QString &nome);
// One entry from its head count on: "(3-5) {9}[3-5]Chefe, (/10)[3]Sargento".
TPlano InterpretaEntrada(const QString &entrada);

// A member's count once the head count is known.
int Contagem(const TContagem &c, int cabeca, const std::function<int(int)> &dado);
// lo - 1 + one die of (hi - lo + 1): every value from lo to hi equally likely.
int Rola(const TFaixa &f, const std::function<int(int)> &dado);

}

#pragma once
// The board's commands, one catalogue: per head its fields in order with the readers'
// defaults, the token keys it may carry after them, and which queued commands it
// supersedes. Every board sender builds with Monta and both dispatchers read with Le;
// the texts are Canal::TComando's, so no field is escaped or split here.
//
//   const Canal::TComando c = ComandosQuadro::Monta({"POS"}, {"3", "1,50", "2", "0", "0"}, {"PDJ_7"});
//   const ComandosQuadro::TLido l = ComandosQuadro::Le(c);   // l.Indice(0) == 3, l.Chave() == "PDJ_7"
//   if (ComandosQuadro::Supera(novo, naFila)) ...              // the queued one may go

#include "Comando.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace ComandosQuadro {

// What a newer command of a head drops from the queue.
enum class TPurga {
    Nenhuma,   // nothing
    Chave,     // the same head for the same token key
    Cabeca,    // every command of the same head
    Grupo,     // a group visibility command for the same token list
    Unir,      // joins naming the token, and its separations
    Presenca,  // the presence requests (never the reports)
    Tudo,      // every board command
};

struct TCampo {
    QString nome;
    QString padrao;   // what a reader takes when the field is absent or not a number
    bool numero = false;
};

struct TCabecaQuadro {
    QStringList cabeca;   // the words after "VTT"
    QList<TCampo> campos;
    int chaves = 0;       // token keys (TPINI) that may follow the fields
    TPurga purga = TPurga::Nenhuma;
};

// Every board head, "OPEN" to "EVEN|EOP".
const QList<TCabecaQuadro> &Catalogo();
// The entry of a head given as "POS" or "VER|GRP"; null when none.
const TCabecaQuadro *Entrada(const QString &cabeca);

// A board command taken apart by its catalogue entry.
class TLido {
public:
    const TCabecaQuadro *entrada = nullptr;
    Canal::TComando comando;
    QStringList campos;   // the catalogue's fields, absent ones empty
    QStringList chaves;   // the trailing token keys (or the older TPINI/TPINI2 tags)

    bool Valido() const { return entrada != nullptr; }
    // "POS", "VER|GRP"; "" when no entry matched.
    QString Cabeca() const;
    QString Campo(int i) const { return campos.value(i); }
    // The field as a whole number, or the catalogue's default when it reads as none.
    int Indice(int i) const;
    // The field as a number (comma or point), or the catalogue's default.
    double Decimal(int i) const;
    // The n-th token key it carries; "" when none.
    QString Chave(int n = 0) const { return chaves.value(n); }
    // The key the queue knows the token by: the trailing key, else field `campo`.
    QString ChaveFila(int n = 0) const;
};

// The catalogue entry with the longest head matching the command's words after "VTT";
// an invalid TLido for anything else.
TLido Le(const Canal::TComando &comando);
TLido Le(const QString &texto);

// "|VTT|" + the head, the fields in order and then the non-empty keys.
Canal::TComando Monta(const QStringList &cabeca, const QStringList &campos, const QStringList &chaves = {});

// Whether the newer command `novo` makes the queued `fila` stale (the purge rules).
bool Supera(const TLido &novo, const TLido &fila);
// Whether the text is a board command at all ("|VTT|" and a word).
bool DoQuadro(const Canal::TComando &comando);

// Builders of the commands the tokens send.
Canal::TComando Token(int novo = -1);   // "|VTT|TOKEN|" bare, or with the new index
Canal::TComando Pos(int t, const QString &x, const QString &y, const QString &mov1, const QString &mov2,
                    const QString &tpini);

}

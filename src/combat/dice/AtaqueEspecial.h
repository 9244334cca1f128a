#pragma once
// The special attacks the roll button makes outside the attack roll: grapple, pin, overrun
// and bull rush roll a touch attack and a resisted check and send both as one request; the
// targets of a roll opened from the spells or the actions form; the metamagic line of a
// spell. Plain functions; the dice come from Uteis::RollDie, names through callbacks.

#include "RegistroAtaque.h"
#include "RegraD20.h"
#include "Rolagens.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Rolagem {

// "Agarrar", "Imobilizar", "Atropelar", "Encontrão"; none for anything else.
std::optional<Registro::TManobra> ManobraDe(const QString &ataqueEspecial);

struct TEntradaManobra {
    QString ataqueEspecial; // vATQ_AE
    QString qtdToque, modToque;         // EdtQD20, EdtSD20
    QString qtdResistido, modResistido; // EdtQD22, EdtSD22
    Escolha escolha = Escolha::Normal;
    int infAc = 0;
    QString titulo;
    QString tipoDano;       // TpArma
    QString quebra;         // CallQuebra as the set-up wrote it ("<QB>..</QB>")
    QString alvos;          // the target list, comma separated
};

struct TSaidaManobra {
    QString alerta;         // "" when the request goes
    bool enviar = false;
    QStringList memo;       // the memo's lines, the memo cleared first
    std::optional<int> toque, resistido;
    Registro::TParte parte;
};
// The touch and resisted rolls (no natural-20 rule), their lines and the request's part.
// A row without a digit in its count is not rolled and its tag is left out.
TSaidaManobra RolaManobra(const TEntradaManobra &e);

// The line of metamagic names: ids 1486..1515 are items, any other id of 1 or more a feat;
// the names sorted into one comma list. "" when there is nothing to name.
QString LinhaMetamagia(const QString &metaAtivos, const QString &preparadas,
                       const std::function<QString(const QString &id)> &nomeItem,
                       const std::function<QString(const QString &id)> &nomeTalento);

// Where a roll opened from another form finds its targets.
struct TOrigemAlvos {
    QString callingFormName;
    QString beneficios;    // vBENEFICIOS
    QString perNome;
    QString anterior;      // the list the roll already had
    std::function<QList<TLinhaAlvo>()> gradeMagias; // the spells form's target grid
    std::function<QList<TLinhaAlvo>()> gradeAcoes;  // the actions form's target grid
};
// The opening forms' target grids and the spell's prepared metamagic list, wired by the
// forms that have them; an unwired grid has no marked row.
struct TGradesOrigem {
    std::function<QList<TLinhaAlvo>()> magias;
    std::function<QList<TLinhaAlvo>()> acoes;
    std::function<QString()> metaPreparada;
};
TGradesOrigem &GradesOrigem();

// From the spells form: its marked rows, else the caster alone for a self-only effect.
// From the actions form, unless the effect is self-only: its marked rows. Else `anterior`.
QString AlvosDaOrigem(const TOrigemAlvos &o);

}

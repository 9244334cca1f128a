#pragma once
// The spells page's side of the program's wiring: the tracker's spells button, the actions
// service's spell actions, the dice form's "MAG"/"HSM" hand-over and the sheet-form
// factory open the one page; the page reaches the dice form and the tracker. Programa::Ligar
// calls it.

#include "TabelasMagia.h"

#include <QStringList>
#include <QtGlobal>
#include <optional>

class QString;

namespace MagiasUi {

void LigarAbridores();
// The page made when absent, set to rebuild when `reconstroi`, and shown for the calling
// forms the opener set.
void Abrir(bool reconstroi);
// The cast's effect delivered, after its checks (the page's Entrega hook).
void EntregaMagia(const QStringList &alvos, bool rolaRM);
// A component row of the page: the items form opened ready to buy that item.
void CompraComponente(qint64 idItem, const QString &gasta);
// The weapon panel's settings made an attack: of each marked target ("|MAG|ARMA|"), or the
// caster's own, applied and the dice form opened on the attacks.
void ArmaNosAtaques();
// The cast that last showed the weapon panel: its spell, rounds and caster level.
struct TUltimaArma {
    std::optional<Magias::TMagia> magia;
    int rodadas = 0;
    int nivelConjurador = 0;
};
TUltimaArma &UltimaArma();

}

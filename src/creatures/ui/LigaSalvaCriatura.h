#pragma once
// The creature editor's save and the download of shared creatures, wired into the
// editor's hook, the bestiary and the combat tracker (called from the editor's wiring).

namespace SalvaCriaturaUi {
void Ligar();
}

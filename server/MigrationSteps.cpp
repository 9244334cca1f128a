#include "MigrationSteps.h"

#include "MigracoesAntigas.h"
#include "methods/ComerciosOcultos.h"

#include <string_view>

namespace srv {

void runMigrationStep(const Migration &m, Connection &c)
{
    // By name, not number: a migration may take another number when branches meet.
    const std::string_view name = m.name;
    if (name.ends_with("_comercios_ocultos_antigos.sql"))
        acertaComerciosOcultos(c);
    if (name.ends_with("_enquetes_agenda_antigas.sql")) {
        moveEnquetesAntigas(c);
        moveAgendaAntiga(c);
    }
}

}

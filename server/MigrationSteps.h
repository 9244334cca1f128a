#pragma once
// Work a numbered migration needs beyond its SQL text (reading documents stored as text,
// say): run by both engines right after that text, inside the same transaction, so it
// happens once and together with the schema version it belongs to.

#include "Storage.h"

namespace srv {

// The step of the migration, if it has one. Throws on failure: the migration is undone.
void runMigrationStep(const Migration &m, Connection &c);

}

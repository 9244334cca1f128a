#pragma once
// The storage the settings name: the embedded files of the data folder, or a
// PostgreSQL database shared by several server processes.

#include "Settings.h"
#include "Storage.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace srv {

// Opens and migrates the storage. Throws StorageError with one line.
std::unique_ptr<Storage> openStorage(const Settings &settings);

// Copies every row of every client schema of a SQLite data folder into a
// PostgreSQL database: one transaction per table, ids kept, id counters moved
// past them. Both sides are migrated first; a destination table that already
// holds rows is refused. note() hears one line per table. Throws StorageError.
void migrateData(const std::filesystem::path &from, const std::string &to,
                 const std::function<void(const std::string &)> &note);

}

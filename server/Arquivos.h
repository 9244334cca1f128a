#pragma once
// The picture folder the server hands out at /arquivos/: token and scene-object pictures
// and their thumbnails, and the event sounds under Efeitos/, read only. GET and HEAD of a
// picture (or, under Efeitos/, a sound) inside the folder; no listing, no "..", no link
// that leaves the folder, nothing above the size cap.

#include <cstdint>
#include <filesystem>
#include <string>

namespace srv {

inline constexpr const char *kArquivosPrefix = "/arquivos/";

struct FileAnswer {
    int status = 404;
    std::string type;    // the picture's content type; "" for a refusal (JSON error body)
    std::string body;
};

// The answer to `verb` on `path` (decoded, starting with kArquivosPrefix) from `root`.
FileAnswer serveFile(const std::filesystem::path &root, const std::string &verb, const std::string &path,
                     int64_t maxBytes);

// The folder the settings name, or dataDir/arquivos, filled with the built-in pictures and
// event sounds when it does not exist yet (one that exists gets the built-in sounds it
// lacks, nothing else); "" when it could not be made.
std::filesystem::path prepareFiles(const std::filesystem::path &dataDir, const std::string &configured);

}

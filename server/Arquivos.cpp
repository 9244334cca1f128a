#include "Arquivos.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <system_error>
#include <vector>

namespace srv {

// The pictures a new folder starts with (generated from server/arquivos).
struct BuiltinFile {
    const char *path;
    const unsigned char *data;
    size_t size;
};
const std::vector<BuiltinFile> &builtinFiles();

namespace {

namespace fs = std::filesystem;

FileAnswer refusal(int status, const std::string &msg)
{
    return {status, "", nlohmann::json{{"error", msg}}.dump()};
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

// The content type of a picture file by its extension; "" for anything else.
std::string pictureType(const fs::path &p)
{
    const std::string e = lower(p.extension().string());
    if (e == ".png")
        return "image/png";
    if (e == ".jpg" || e == ".jpeg")
        return "image/jpeg";
    if (e == ".gif")
        return "image/gif";
    if (e == ".webp")
        return "image/webp";
    if (e == ".bmp")
        return "image/bmp";
    return {};
}

// The event sounds live under Efeitos/ only: an audio type there, a picture type anywhere.
std::string fileType(const std::string &rel, const fs::path &p)
{
    const std::string picture = pictureType(p);
    if (!picture.empty() || rel.rfind("Efeitos/", 0) != 0)
        return picture;
    const std::string e = lower(p.extension().string());
    if (e == ".mp3")
        return "audio/mpeg";
    if (e == ".ogg")
        return "audio/ogg";
    if (e == ".wav")
        return "audio/wav";
    return {};
}

bool inside(const fs::path &root, const fs::path &p)
{
    auto r = root.begin(), q = p.begin();
    for (; r != root.end(); ++r, ++q)
        if (q == p.end() || *r != *q)
            return false;
    return true;
}

}

FileAnswer serveFile(const fs::path &root, const std::string &verb, const std::string &path, int64_t maxBytes)
{
    if (verb != "GET" && verb != "HEAD")
        return refusal(405, "Método HTTP não permitido.");
    const std::string prefix = kArquivosPrefix;
    if (root.empty() || path.rfind(prefix, 0) != 0)
        return refusal(404, "Arquivo não encontrado.");
    const std::string rel = path.substr(prefix.size());
    // Every segment a plain name: no "..", ".", empty segment, backslash or control byte.
    size_t start = 0;
    while (true) {
        const size_t end = rel.find('/', start);
        const std::string seg = rel.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (seg.empty() || seg == "." || seg == ".." || seg.front() == '.')
            return refusal(404, "Arquivo não encontrado.");
        for (unsigned char c : seg)
            if (c < 0x20 || c == 0x7f || c == '\\')
                return refusal(404, "Arquivo não encontrado.");
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    const fs::path wanted = root / rel;
    const std::string type = fileType(rel, wanted);
    if (type.empty())
        return refusal(404, "Arquivo não encontrado.");
    std::error_code ec;
    const fs::path realRoot = fs::canonical(root, ec);
    if (ec)
        return refusal(404, "Arquivo não encontrado.");
    const fs::path real = fs::canonical(wanted, ec);
    // A link may point anywhere: only what ends up inside the folder is served.
    if (ec || !inside(realRoot, real) || !fs::is_regular_file(real, ec))
        return refusal(404, "Arquivo não encontrado.");
    // What a link ends at must be a file of the same kind, in the same kind of place.
    if (fileType(fs::relative(real, realRoot, ec).generic_string(), real) != type || ec)
        return refusal(404, "Arquivo não encontrado.");
    const auto size = fs::file_size(real, ec);
    if (ec)
        return refusal(404, "Arquivo não encontrado.");
    if (int64_t(size) > maxBytes)
        return refusal(413, "Arquivo grande demais.");
    FileAnswer a{200, type, {}};
    if (verb == "GET") {
        std::ifstream in(real, std::ios::binary);
        if (!in)
            return refusal(404, "Arquivo não encontrado.");
        a.body.resize(size);
        in.read(a.body.data(), std::streamsize(size));
        a.body.resize(size_t(in.gcount()));
    } else {
        a.body.assign(size, '\0');   // the length HEAD reports; the library sends no body
    }
    return a;
}

fs::path prepareFiles(const fs::path &dataDir, const std::string &configured)
{
    const fs::path root = configured.empty() ? dataDir / "arquivos" : fs::path(configured);
    std::error_code ec;
    const bool existe = fs::exists(root, ec);
    // A folder named in the settings is the administrator's: it is never filled here.
    if (!configured.empty())
        return existe ? root : fs::path{};
    // A new folder gets every built-in file; one in use gets only the built-in sounds it
    // lacks (those a newer server brings). A file already there stays as it is.
    for (const BuiltinFile &f : builtinFiles()) {
        const fs::path p = root / f.path;
        if (existe && (std::string(f.path).rfind("Efeitos/", 0) != 0 || fs::exists(p, ec)))
            continue;
        fs::create_directories(p.parent_path(), ec);
        if (ec)
            return existe ? root : fs::path{};
        std::ofstream out(p, std::ios::binary);
        out.write(reinterpret_cast<const char *>(f.data), std::streamsize(f.size));
        if (!out)
            return existe ? root : fs::path{};
    }
    return root;
}

}

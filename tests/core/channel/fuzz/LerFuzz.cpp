// libFuzzer entry: random bytes as a fetched command, through the poller's reading.
// Reading must never crash or read outside the text, and reading what the writer
// makes of a command must give that command back.

#include "Comando.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // The same bytes as UTF-8 (what the server sends) and as Latin-1 (every byte a character).
    const QString textos[] = {
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size)),
        QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size)),
    };
    for (const QString &t : textos) {
        const Canal::TComando c = Canal::TComando::Ler(Canal::RestauraBarras(t));
        const Canal::TComando de_novo = Canal::TComando::Ler(c.Texto());
        if (!(de_novo == c))
            std::abort();
        for (int i = -1; i <= c.QtdCampos(); ++i)
            (void)c.ComCabeca(1).Campo(i);
        if (Canal::Restaura(Canal::Escapa(t)) != t)
            std::abort();
    }
    return 0;
}

/*
 * Writes the master's two requests as commands and reads them back, each reader mirroring its
 * writer. An initiative request is known by its second word, since the combatant's id comes first,
 * while a test request is known by its first. The readers answer nullopt instead of a half-filled
 * request, so a caller can try one and then the other.
 */
#include "PedidoTeste.h"

namespace Rolagem {

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }

std::optional<qint64> Inteiro(const QString &t)
{
    bool ok = false;
    const qint64 v = t.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(v) : std::nullopt;
}

}

int TPedidoTeste::ValorCD() const
{
    bool ok = false;
    const int v = cd.trimmed().toInt(&ok);
    return ok ? v : 0;
}

Canal::TComando PedidoIniciativa(qint64 id)
{
    return Canal::TComando{QString::number(id), S("INI")};
}

Canal::TComando PedidoTeste(const TPedidoTeste &p)
{
    Canal::TComando c = p.secreto ? Canal::TComando{S("TST"), S("SEC")} : Canal::TComando{S("TST")};
    c.AddTag(S("TST"), p.titulo);
    if (p.comCD)
        c.AddTag(S("CD"), p.cd.trimmed());
    return c;
}

std::optional<qint64> LerPedidoIniciativa(const Canal::TComando &c)
{
    const QStringList &w = c.Palavras();
    if (w.size() != 2 || w.at(1) != S("INI"))
        return std::nullopt;
    const auto id = Inteiro(w.at(0));
    if (!id || *id <= 0)
        return std::nullopt;
    return id;
}

std::optional<TPedidoTeste> LerPedidoTeste(const Canal::TComando &c)
{
    const QStringList &w = c.Palavras();
    if (w.isEmpty() || w.at(0) != S("TST") || w.size() > 2)
        return std::nullopt;
    if (w.size() == 2 && w.at(1) != S("SEC"))
        return std::nullopt;
    TPedidoTeste p;
    p.titulo = c.Tag(S("TST")).trimmed();
    // The title is trimmed first, so one made only of blanks is refused too.
    if (p.titulo.isEmpty())
        return std::nullopt;
    // A second word can only be "SEC" by now, so the count alone decides.
    p.secreto = w.size() == 2;
    p.comCD = c.TemTag(S("CD"));
    p.cd = c.Tag(S("CD")).trimmed();
    return p;
}

}

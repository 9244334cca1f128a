/*
 * Keeps the marks of a two-level tree of settings and books consistent, and converts the marked
 * books to and from a comma list of ids. MarcaFontes loads such a list, the Muda methods and
 * EscolhePrincipal change marks, and GetFontes writes the list from the books alone.
 */
#include "ArvoreFontes.h"

#include <QSet>
#include <algorithm>

void TArvoreFontes::MarcaTudo(bool marcado)
{
    for (TCenarioFonte &c : cenarios) {
        c.marcado = marcado;
        for (TLivroFonte &l : c.livros)
            l.marcado = marcado;
    }
}

QStringList TArvoreFontes::MarcaFontes(const QString &fontes)
{
    // Comparing numbers makes "4", " 04" and "004" the same book; pieces that are no number are
    // skipped.
    QSet<qint64> ids;
    for (const QString &p : fontes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const qint64 n = p.trimmed().toLongLong(&ok);
        if (ok)
            ids.insert(n);
    }
    MarcaTudo(false);
    QStringList titulos;
    for (TCenarioFonte &c : cenarios)
        for (TLivroFonte &l : c.livros)
            if (ids.contains(l.id)) {
                l.marcado = true;
                c.marcado = true;
                titulos.append(l.texto);
            }
    return titulos;
}

void TArvoreFontes::MudaCenario(int cenario, bool marcado)
{
    if (cenario < 0 || cenario >= cenarios.size())
        return;
    TCenarioFonte &c = cenarios[cenario];
    c.marcado = marcado;
    for (TLivroFonte &l : c.livros)
        l.marcado = marcado;
}

void TArvoreFontes::MudaLivro(int cenario, int livro, bool marcado)
{
    // Both positions are checked before use, so a bad one changes nothing.
    if (cenario < 0 || cenario >= cenarios.size() || livro < 0 || livro >= cenarios[cenario].livros.size())
        return;
    TCenarioFonte &c = cenarios[cenario];
    c.livros[livro].marcado = marcado;
    c.marcado = std::any_of(c.livros.cbegin(), c.livros.cend(), [](const TLivroFonte &l) { return l.marcado; });
}

void TArvoreFontes::EscolhePrincipal(const QString &principal)
{
    for (int i = 0; i < cenarios.size(); ++i)
        if (cenarios[i].texto != QLatin1String("Comum"))
            MudaCenario(i, cenarios[i].texto == principal);
}

QString TArvoreFontes::GetFontes() const
{
    QStringList ids;
    for (const TCenarioFonte &c : cenarios)
        for (const TLivroFonte &l : c.livros)
            if (l.marcado)
                ids.append(QStringLiteral("%1").arg(l.id, 2, 10, QLatin1Char('0')));
    // Text order puts "100" before "20": books 4, 20 and 100 give "04,100,20".
    std::sort(ids.begin(), ids.end());
    return ids.join(QLatin1Char(','));
}

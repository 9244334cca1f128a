/*
 * Holds the naming, searching and paging rules of a scene library, and resets a scene after
 * loading. Typed names are reduced to a base without a trailing number, and Numera or Renumera
 * then adds a free one by asking the caller's ocupado. Listing goes by name: CondicaoPagina
 * continues after the last name of the page before, which TChaves remembers.
 */
#include "Biblioteca.h"

#include "Documento.h"

#include <Texto.h>

namespace Biblioteca {

const QStringList &Tipos()
{
    static const QStringList t = {
        QStringLiteral("Acampamento"), QStringLiteral("Campos"),        QStringLiteral("Castelos"),
        QStringLiteral("Cidades"),     QStringLiteral("Dungeons"),      QStringLiteral("Estradas"),
        QStringLiteral("Florestas"),   QStringLiteral("Fortificações"), QStringLiteral("Interiores"),
        QStringLiteral("Outros"),      QStringLiteral("Praças"),        QStringLiteral("Rios e Pontes"),
        QStringLiteral("Táticos"),     QStringLiteral("Tavernas"),      QStringLiteral("Templos"),
    };
    return t;
}

QString NomeBase(const QString &digitado)
{
    // Runs of blanks become one, so "Rio  00" and "Rio 00" are not two names.
    QString s = Uteis::ProperCase(Uteis::StripQuotesCommas(digitado.left(kBase)).simplified());
    // Digits at the end go because Numerado adds its own: "Rio 12" leaves "Rio". A name of digits
    // alone ends up empty.
    while (!s.isEmpty() && (s.back().isSpace() || (s.back() >= QLatin1Char('0') && s.back() <= QLatin1Char('9'))))
        s.chop(1);
    return s;
}

QString BaseCompartilhada(const QString &digitado)
{
    // The 3 keeps room for the blank and two digits of Numerado. The cut may leave a blank or
    // digit at the end, hence the second NomeBase.
    return NomeBase(NomeBase(digitado).left(kNomeCompartilhado - 3));
}

QString NomeDoLink(const QString &link)
{
    QString nome = link.trimmed();
    nome = nome.mid(nome.lastIndexOf(QLatin1Char('/')) + 1);
    const int ponto = nome.indexOf(QLatin1Char('.'));
    return ponto >= 0 ? nome.left(ponto) : nome;
}

QString Numerado(const QString &base, int i)
{
    return base + QLatin1Char(' ') + Uteis::PadZeros(QString::number(i), 2);
}

// With "Rio" or "Rio 00" taken, the search starts at "Rio 01" and takes the first gap. It ends
// only when ocupado answers false.
QString Numera(const QString &base, const std::function<bool(const QString &)> &ocupado)
{
    int i = 0;
    // A bare base name (stored before numbering) counts as the first number taken.
    if (!ocupado(base) && !ocupado(Numerado(base, 0)))
        return Numerado(base, 0);
    do
        ++i;
    while (ocupado(Numerado(base, i)));
    return Numerado(base, i);
}

QString Renumera(const QString &base, const QString &numerado, const std::function<bool(const QString &)> &ocupado)
{
    bool ok = false;
    // Expects numerado to be base, one blank and the number: "Rio 04" starts the search at 05. An
    // unreadable number starts it at 1.
    const int antes = numerado.mid(base.size() + 1).toInt(&ok);
    int i = ok ? antes + 1 : 1;
    while (ocupado(Numerado(base, i)))
        ++i;
    return Numerado(base, i);
}

QString Descricao(const QString &texto)
{
    return Uteis::StripQuotesCommas(texto).left(kDescricao);
}

QString Contador(const QString &texto)
{
    return QStringLiteral("Descrição do Cenário (") + QString::number(texto.size()) + QStringLiteral("/250)");
}

QString CondicaoNome(const QString &nome, qint64 idExcluido)
{
    QString c = QStringLiteral("NOME = ") + Uteis::QuotedStr(nome);
    if (idExcluido > 0)
        c += QStringLiteral(" and ID <> ") + QString::number(idExcluido);
    return c;
}

// The search "50%" becomes %50!%%, where the middle percent sign is literal. CondicaoPagina must
// name the same "!" as its escape.
QString PadraoContem(const QString &busca)
{
    QString p;
    for (const QChar c : busca) {
        if (c == QLatin1Char('!') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            p += QLatin1Char('!');
        p += c;
    }
    return QLatin1Char('%') + p + QLatin1Char('%');
}

QString CondicaoPagina(const QString &tipo, const QString &busca, const QString &chaveAnterior)
{
    QString c = QStringLiteral("ID > 0");
    if (!tipo.isEmpty() && tipo != kTodos)
        c += QStringLiteral(" and TIPO = ") + Uteis::QuotedStr(tipo);
    const QString texto = busca.trimmed();
    if (!texto.isEmpty())
        c += QStringLiteral(" and NOME like ") + Uteis::QuotedStr(PadraoContem(texto)) + QStringLiteral(" escape '!'");
    // The keyset holds with a search too: moving on shows the next matches.
    if (!chaveAnterior.isEmpty())
        c += QStringLiteral(" and NOME > ") + Uteis::QuotedStr(chaveAnterior);
    // The order is part of the paging: NOME > key finds the next page only when rows are sorted by
    // NOME.
    return c + QStringLiteral(" order by NOME");
}

QString TChaves::Antes(int pagina) const
{
    if (pagina <= 0)
        return QString();
    // Page 2 starts after the key at index 1; beyond the known pages the last key serves.
    return pagina - 1 < m_chaves.size() ? m_chaves.at(pagina - 1) : (m_chaves.isEmpty() ? QString() : m_chaves.back());
}

void TChaves::Define(int pagina, const QString &ultimoNome)
{
    if (pagina < 0)
        return;
    // Keys of later pages go, since they followed from the old key of this one. Gaps are then
    // filled with the preceding key, and an empty page keeps that key as well.
    while (m_chaves.size() > pagina + 1)
        m_chaves.removeLast();
    while (m_chaves.size() <= pagina)
        m_chaves << Antes(m_chaves.size());
    m_chaves[pagina] = ultimoNome.isEmpty() ? Antes(pagina) : ultimoNome;
}

std::optional<qint64> Id(const QString &texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    // toLongLong alone would accept a sign, so "+5" is refused here; an overflowing number fails
    // below.
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v <= 0)
        return std::nullopt;
    return v;
}

// Makes events active and unfound again and lets fog hide tokens. Scenes without events or fog are
// not rewritten.
void PreparaCarregada(IniStore &s, const QString &cena)
{
    if (Cena::Quantidade(s, Cena::Secao(QStringLiteral("Even"), cena)) > 0) {
        QList<Cena::Evento> eventos = Cena::LeEventos(s, cena);
        for (Cena::Evento &e : eventos) {
            e.ativo = true;
            e.encontradoPor.clear();
        }
        Cena::GravaEventos(s, cena, eventos);
    }
    if (Cena::Quantidade(s, Cena::Secao(QStringLiteral("Fog"), cena)) > 0) {
        QList<Cena::Nevoa> nevoas = Cena::LeNevoas(s, cena);
        for (Cena::Nevoa &n : nevoas)
            n.ocultaTokens = true;
        Cena::GravaNevoas(s, cena, nevoas);
    }
}

}

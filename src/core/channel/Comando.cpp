/*
 * Builds channel commands as text and parses them back: words between bars, then named tags. Texto
 * escapes every word and value, and Ler splits the raw text before restoring each piece, so a bar
 * or bracket inside a value never acts as a separator. Head and fields share one word list, with
 * m_cabeca marking where the fields begin; ComCabeca moves that mark on a copy.
 */
#include "Comando.h"

#include <QHash>
#include <stdexcept>

namespace Canal {

namespace {

constexpr qsizetype MaxNomeTag = 64;

struct TEntidade {
    QChar ch;
    QStringView texto;
};

// "&" is in the table so that text already looking like an entity survives the round trip. The
// backslash is there so that RestauraBarras, which runs on the still escaped text, cannot alter a
// "\/" inside a value: it travels as "&#92;/".
const TEntidade Entidades[] = {
    {u'&', u"&amp;"}, {u'|', u"&#124;"}, {u'<', u"&lt;"}, {u'>', u"&gt;"}, {u'\\', u"&#92;"},
};

bool CharDeTag(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// Length of a tag name starting at i (0 when none): name characters up to a ">".
qsizetype NomeEm(QStringView t, qsizetype i)
{
    qsizetype j = i;
    // The scan may take one character beyond the limit, which is how a name that is too long is
    // told from one of exactly 64. It also bounds the work done at each "<".
    while (j < t.size() && j - i <= MaxNomeTag && CharDeTag(t[j]))
        ++j;
    const qsizetype len = j - i;
    if (len == 0 || len > MaxNomeTag || j >= t.size() || t[j] != u'>')
        return 0;
    return len;
}

}

QString Escapa(QStringView texto)
{
    QString out;
    out.reserve(texto.size());
    // Each source character is looked at once, so the "&" of an inserted entity is not escaped
    // again.
    for (const QChar c : texto) {
        bool feito = false;
        for (const TEntidade &e : Entidades) {
            if (c == e.ch) {
                out += e.texto;
                feito = true;
                break;
            }
        }
        if (!feito)
            out += c;
    }
    return out;
}

QString Restaura(QStringView texto)
{
    QString out;
    out.reserve(texto.size());
    qsizetype i = 0;
    while (i < texto.size()) {
        if (texto[i] == u'&') {
            bool feito = false;
            for (const TEntidade &e : Entidades) {
                if (texto.mid(i).startsWith(e.texto)) {
                    out += e.ch;
                    // Jumping past the whole entity prevents a second decoding: "&amp;lt;" becomes
                    // "&lt;", not "<". An "&" that starts no known entity is kept as it is.
                    i += e.texto.size();
                    feito = true;
                    break;
                }
            }
            if (feito)
                continue;
        }
        out += texto[i];
        ++i;
    }
    return out;
}

QString RestauraBarras(QStringView recebido)
{
    QString out = recebido.toString();
    out.replace(QStringLiteral("\\/"), QStringLiteral("/"));
    return out;
}

bool NomeDeTagValido(QStringView nome)
{
    // Same limit and characters as NomeEm, so a name accepted here can be read back by Ler.
    if (nome.isEmpty() || nome.size() > MaxNomeTag)
        return false;
    for (const QChar c : nome) {
        if (!CharDeTag(c))
            return false;
    }
    return true;
}

TComando::TComando(std::initializer_list<QString> cabeca)
    : m_palavras(cabeca), m_cabeca(int(cabeca.size()))
{
}

TComando::TComando(const QStringList &cabeca)
    : m_palavras(cabeca), m_cabeca(int(cabeca.size()))
{
}

TComando &TComando::AddCampo(const QString &valor)
{
    m_palavras.append(valor);
    return *this;
}

TComando &TComando::AddCampo(qint64 valor)
{
    return AddCampo(QString::number(valor));
}

TComando &TComando::AddTag(const QString &nome, const QString &valor)
{
    // Names come from the code, never from users: a bad one is a programming error.
    if (!NomeDeTagValido(nome))
        throw std::invalid_argument("Canal::TComando: nome de tag inválido: " + nome.toStdString());
    // Repeated names are kept in order; Tag and SetTag work on the first one.
    m_tags.append({nome, valor});
    return *this;
}

TComando &TComando::AddTag(const QString &nome, qint64 valor)
{
    return AddTag(nome, QString::number(valor));
}

TComando &TComando::SetTag(const QString &nome, const QString &valor)
{
    for (TTag &t : m_tags) {
        if (t.first == nome) {
            t.second = valor;
            return *this;
        }
    }
    return AddTag(nome, valor);
}

bool TComando::SetCampo(int i, const QString &valor)
{
    if (i < 0 || i >= QtdCampos())
        return false;
    // With a head of two words, field 0 is word 2.
    m_palavras[m_cabeca + i] = valor;
    return true;
}

TComando &TComando::FechaComBarra()
{
    m_barraFinal = true;
    return *this;
}

QString TComando::Texto() const
{
    // The words "A" and "b|c" with a tag N of 5 give "|A|b&#124;c|<N>5</N>".
    QString s;
    if (!m_palavras.isEmpty()) {
        s += u'|';
        for (const QString &p : m_palavras) {
            s += Escapa(p);
            s += u'|';
        }
    }
    for (const TTag &t : m_tags) {
        s += u'<' + t.first + u'>' + Escapa(t.second) + QStringLiteral("</") + t.first + u'>';
    }
    // Without tags the text already ends in a bar, and a second one would be read back as an extra
    // empty word.
    if (m_barraFinal && !m_tags.isEmpty())
        s += u'|';
    return s;
}

TComando TComando::Ler(QStringView t)
{
    const qsizetype n = t.size();

    // Where each closing tag stands, found in one pass, so matching an opening tag
    // never rescans the text (a hostile command full of "<A>" stays linear).
    QHash<QString, QList<qsizetype>> fechos;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        if (t[i] == u'<' && t[i + 1] == u'/') {
            const qsizetype len = NomeEm(t, i + 2);
            if (len > 0)
                fechos[t.mid(i + 2, len).toString()].append(i);
        }
    }
    // For each name, the next closing tag to consider. Reading positions only grow, so a closing
    // tag once passed is never needed again.
    QHash<QString, qsizetype> cursor;

    TComando c;
    QString bruto;         // the current word as written
    bool aposTag = false;  // a "|" right after a tag closes no word
    // The leading bar opens the first word; skipping it avoids an empty word in front.
    qsizetype i = (n > 0 && t[0] == u'|') ? 1 : 0;
    while (i < n) {
        const QChar ch = t[i];
        if (ch == u'|') {
            // "|A||B|" keeps its empty middle word, but in "|A|<N>5</N>|" the last bar adds
            // nothing.
            if (!(aposTag && bruto.isEmpty()))
                c.m_palavras.append(Restaura(bruto));
            bruto.clear();
            aposTag = false;
            ++i;
            continue;
        }
        // An opening tag with no later closing tag of the same name falls through and stays as
        // plain word text.
        if (ch == u'<' && i + 1 < n && t[i + 1] != u'/') {
            const qsizetype len = NomeEm(t, i + 1);
            if (len > 0) {
                const QString nome = t.mid(i + 1, len).toString();
                // In "<N>5</N>" at 0, the name length is 1, so the value starts at 3, the closing
                // tag stands at 4 and reading resumes at 8.
                const qsizetype inicio = i + len + 2; // after "<NOME>"
                auto f = fechos.constFind(nome);
                if (f != fechos.constEnd()) {
                    qsizetype &k = cursor[nome];
                    while (k < f->size() && f->at(k) < inicio)
                        ++k;
                    if (k < f->size()) {
                        const qsizetype fim = f->at(k);
                        // Text that runs straight into a tag without a bar still counts as a word.
                        if (!bruto.isEmpty()) {
                            c.m_palavras.append(Restaura(bruto));
                            bruto.clear();
                        }
                        // The value runs to the first closing tag of its own name, so other tags
                        // inside it remain part of its text.
                        c.m_tags.append({nome, Restaura(t.mid(inicio, fim - inicio))});
                        i = fim + len + 3; // after "</NOME>"
                        aposTag = true;
                        continue;
                    }
                }
            }
        }
        bruto += ch;
        ++i;
    }
    // Keeps a last word that no bar closes.
    if (!bruto.isEmpty())
        c.m_palavras.append(Restaura(bruto));
    return c;
}

TComando TComando::ComCabeca(int n) const
{
    TComando c = *this;
    // Clamped to the words present: asking for 5 with 3 words makes all of them head and leaves no
    // fields.
    c.m_cabeca = qBound(0, n, int(m_palavras.size()));
    return c;
}

QString TComando::Campo(int i) const
{
    if (i < 0 || i >= QtdCampos())
        return QString();
    return m_palavras.at(m_cabeca + i);
}

QString TComando::Tag(const QString &nome) const
{
    for (const TTag &t : m_tags) {
        if (t.first == nome)
            return t.second;
    }
    // An absent tag and an empty one answer alike here; TemTag tells them apart.
    return QString();
}

bool TComando::TemTag(const QString &nome) const
{
    for (const TTag &t : m_tags) {
        if (t.first == nome)
            return true;
    }
    return false;
}

}

/*
 * Turns INI text into an ordered list of sections and entries, edits it by name and turns it back
 * into text. Beside each list sits a hash from folded name to position, and lookups go through
 * those hashes only, so a change to a list must be matched in its hash: an append inserts the new
 * position, a removal rebuilds the whole hash. apply drives the same editing methods from a
 * recorded operation, so a replayed change behaves like a direct one.
 */
#include "IniDocument.h"

#include "Listas.h"

qsizetype IniDocument::Section::find(const QString &key) const
{
    return index.value(IniDocument::fold(key), -1);
}

// Rebuilds from the list alone. Where two keys fold alike the later one wins here, whereas setText
// keeps the first, so entries must already be unique.
void IniDocument::Section::reindex()
{
    index.clear();
    for (qsizetype i = 0; i < entries.size(); ++i)
        index.insert(IniDocument::fold(entries[i].key), i);
}

// The second loop stops at b, so a text of blanks alone gives an empty string. Only characters up
// to 0x20 go; a no-break space (0xA0) stays.
QString IniDocument::trimControls(QStringView s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 0x20)
        ++b;
    while (e > b && s[e - 1].unicode() <= 0x20)
        --e;
    return s.mid(b, e - b).toString();
}

void IniDocument::clear()
{
    m_sections.clear();
    m_index.clear();
}

// Reads line by line with cur as the open section. "[A]", "x = 1", "[a]", "y=2" leaves one section
// A holding x=1: "[a]" folds to a known name, so y is dropped.
void IniDocument::setText(const QString &text)
{
    clear();
    Section *cur = nullptr;
    bool skipping = false;
    qsizetype start = 0;
    const qsizetype n = text.size();
    // With start equal to n one last empty line is read; start then becomes n + 1 and the loop
    // ends.
    while (start <= n) {
        qsizetype end = start;
        while (end < n && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        const QString line = trimControls(QStringView(text).mid(start, end - start));
        // CR LF, CR or LF end a line.
        if (end < n && text[end] == QLatin1Char('\r') && end + 1 < n && text[end + 1] == QLatin1Char('\n'))
            ++end;
        start = end + 1;

        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        // "[]" opens a section with an empty name, while "[A] x" fails this test and is read as a
        // key.
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')) && line.size() >= 2) {
            const QString name = trimControls(QStringView(line).mid(1, line.size() - 2));
            if (m_index.contains(fold(name))) {
                cur = nullptr;
                skipping = true;
            } else {
                m_index.insert(fold(name), m_sections.size());
                m_sections.append(Section{name, {}, {}});
                // Taken again after each append, since growing the list can move the sections and
                // leave an older pointer dangling.
                cur = &m_sections.last();
                skipping = false;
            }
            continue;
        }
        if (!cur || skipping)
            continue;
        Entry e;
        // Only the first '=' splits: "a=b=c" is key a with value "b=c".
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0) {
            e.key = line;
        } else {
            e.key = trimControls(QStringView(line).left(eq));
            e.value = trimControls(QStringView(line).mid(eq + 1));
        }
        const QString f = fold(e.key);
        if (cur->index.contains(f))
            continue;
        // The size before the append is the position the new entry will get.
        cur->index.insert(f, cur->entries.size());
        cur->entries.append(std::move(e));
    }
}

// Not a copy of the text read: comments and repeated keys are gone, and a line "foo" comes back as
// "foo=". An empty document gives an empty string.
QString IniDocument::text() const
{
    static const QString crlf = QStringLiteral("\r\n");
    QString out;
    for (const Section &s : m_sections) {
        out += QLatin1Char('[') + s.name + QLatin1Char(']') + crlf;
        for (const Entry &e : s.entries)
            out += e.key + QLatin1Char('=') + e.value + crlf;
        out += crlf;
    }
    return out;
}

// The pointer leads into m_sections, so it must not be kept across a call that adds or removes
// sections.
const IniDocument::Section *IniDocument::section(const QString &name) const
{
    const qsizetype i = m_index.value(fold(name), -1);
    return i < 0 ? nullptr : &m_sections[i];
}

// Indexing the non-const list detaches it from copies that share its data, so a write through this
// pointer leaves them unchanged.
IniDocument::Section *IniDocument::findSection(const QString &name)
{
    const qsizetype i = m_index.value(fold(name), -1);
    return i < 0 ? nullptr : &m_sections[i];
}

void IniDocument::reindex()
{
    m_index.clear();
    for (qsizetype i = 0; i < m_sections.size(); ++i)
        m_index.insert(fold(m_sections[i].name), i);
}

bool IniDocument::hasSection(const QString &section) const
{
    return m_index.contains(fold(section));
}

bool IniDocument::hasKey(const QString &sec, const QString &key) const
{
    const Section *s = section(sec);
    return s && s->find(key) >= 0;
}

QString IniDocument::value(const QString &sec, const QString &key, const QString &def) const
{
    const Section *s = section(sec);
    if (!s)
        return def;
    const qsizetype i = s->find(key);
    return i < 0 ? def : s->entries[i].value;
}

// Stores names and value as given; trimming happens only in setText. A new key goes to the end of
// its section.
void IniDocument::setValue(const QString &sec, const QString &key, const QString &value)
{
    Section *s = findSection(sec);
    if (!s) {
        m_index.insert(fold(sec), m_sections.size());
        m_sections.append(Section{sec, {}, {}});
        s = &m_sections.last();
    }
    const qsizetype i = s->find(key);
    if (i >= 0) {
        s->entries[i].value = value;
        return;
    }
    s->index.insert(fold(key), s->entries.size());
    s->entries.append(Entry{key, value});
}

// The section stays even when its last key goes. With a, b, c, deleting a moves b from 1 to 0,
// hence the rebuild.
void IniDocument::deleteKey(const QString &sec, const QString &key)
{
    Section *s = findSection(sec);
    if (!s)
        return;
    const qsizetype i = s->find(key);
    if (i < 0)
        return;
    s->entries.removeAt(i);
    s->reindex();
}

void IniDocument::eraseSection(const QString &sec)
{
    const qsizetype i = m_index.value(fold(sec), -1);
    if (i < 0)
        return;
    m_sections.removeAt(i);
    reindex();
}

QStringList IniDocument::keys(const QString &sec) const
{
    QStringList out;
    if (const Section *s = section(sec)) {
        out.reserve(s->entries.size());
        for (const Entry &e : s->entries)
            out.append(e.key);
    }
    return out;
}

QStringList IniDocument::sectionNames() const
{
    QStringList out;
    for (const Section &s : m_sections)
        out.append(s.name);
    return out;
}

// Rebuilds the section's own hash, so the caller need fill only name and entries. A name already
// present would have its hash entry redirected here, hiding the older section from lookups. The
// name is read before the move empties s.
void IniDocument::appendSection(Section s)
{
    s.reindex();
    m_index.insert(fold(s.name), m_sections.size());
    m_sections.append(std::move(s));
}

// Deleting or erasing something absent still counts as applied. "LI" on a missing key starts from
// an empty list and creates the key; "LR" on a missing key must not reach setValue, which would
// create it, so it has its own branch.
bool IniDocument::apply(const IniOperacao &o)
{
    if (o.op == QLatin1String("G"))
        setValue(o.secao, o.chave, o.valor);
    else if (o.op == QLatin1String("D"))
        deleteKey(o.secao, o.chave);
    else if (o.op == QLatin1String("E"))
        eraseSection(o.secao);
    else if (o.op == QLatin1String("S"))
        setText(o.valor);
    else if (o.op == QLatin1String("LI"))
        setValue(o.secao, o.chave, Uteis::ListInsertSorted(o.valor, value(o.secao, o.chave)));
    else if (o.op == QLatin1String("LR") && hasKey(o.secao, o.chave))
        setValue(o.secao, o.chave, Uteis::ListRemove(o.valor, value(o.secao, o.chave)));
    else if (o.op == QLatin1String("LR"))
        return true;
    else
        return false;
    return true;
}

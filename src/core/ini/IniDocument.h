#pragma once
// One INI document held in memory: sections and keys in the order first written,
// names matched without regard to letter case. The text form is our own so that a
// document loads and saves back byte for byte (no escapes, no quoting).

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One change of a document, as a store records it and the server replays it: "G" sets
// the key to valor, "D" deletes the key, "E" erases the section, "S" replaces the whole
// text with valor; "LI" puts the item valor into the sorted comma list of the key and
// "LR" takes it out, so two copies adding to one list both stay listed.
struct IniOperacao {
    QString op, secao, chave, valor;
    bool operator==(const IniOperacao &o) const = default;
};

class IniDocument {
public:
    struct Entry {
        QString key;
        QString value;
    };
    struct Section {
        QString name;
        QList<Entry> entries;
        QHash<QString, qsizetype> index; // folded key -> position in entries

        qsizetype find(const QString &key) const;
        void reindex();
    };

    // Replaces the whole content with the text:
    // - every line trimmed of blanks and control characters at both ends;
    // - empty lines and lines starting with ';' ignored;
    // - "[name]" starts a section; lines before the first section are ignored;
    // - a section heading seen again: the lines under the second heading are ignored;
    // - "key=value" with both sides trimmed; a line without '=' is a key without value;
    // - a key seen again in the same section: the later line is ignored.
    void setText(const QString &text);
    // For each section: "[name]", "key=value" lines, one empty line; CR LF line ends.
    QString text() const;

    void clear();
    bool isEmpty() const { return m_sections.isEmpty(); }

    bool hasSection(const QString &section) const;
    bool hasKey(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &def = QString()) const;
    // Creates the section and the key as needed; an existing key keeps its place.
    void setValue(const QString &section, const QString &key, const QString &value);
    void deleteKey(const QString &section, const QString &key);
    void eraseSection(const QString &section);
    QStringList keys(const QString &section) const;
    QStringList sectionNames() const;

    const QList<Section> &sections() const { return m_sections; }
    const Section *section(const QString &name) const;
    // Appends a section built elsewhere (the merge); the name must not exist yet.
    void appendSection(Section s);

    // Applies one change; false (and nothing changed) for an unknown letter.
    bool apply(const IniOperacao &o);

    bool operator==(const IniDocument &o) const { return text() == o.text(); }

    static QString fold(const QString &name) { return name.toCaseFolded(); }
    // Trim of characters up to and including the blank, as the text rules want.
    static QString trimControls(QStringView s);

private:
    Section *findSection(const QString &name);
    void reindex();

    QList<Section> m_sections;
    QHash<QString, qsizetype> m_index; // folded section name -> position
};

#include "IniMerge.h"

#include <QHash>
#include <QSet>

namespace {

using Section = IniDocument::Section;
using Entry = IniDocument::Entry;

// Result order: the kept items of mine in mine's order, then each item only theirs
// holds placed right after the nearest item that precedes it in theirs and is already
// placed (or first, when none does). One pass over theirs files each such item under
// that anchor; consecutive ones share it and keep their order.
template <typename Item, typename NameOf>
QList<Item> weave(const QList<Item> &fromMine, const QList<Item> &theirs, const QList<bool> &theirsOnly, NameOf nameOf)
{
    QSet<QString> placed;
    for (const Item &i : fromMine)
        placed.insert(IniDocument::fold(nameOf(i)));

    QList<Item> first;                     // no anchor: at the very start
    QHash<QString, QList<Item>> afterItem; // folded name of a kept item -> what follows it
    QString anchor;
    bool anchored = false;
    for (qsizetype t = 0; t < theirs.size(); ++t) {
        if (theirsOnly[t]) {
            (anchored ? afterItem[anchor] : first).append(theirs[t]);
            continue;
        }
        const QString name = IniDocument::fold(nameOf(theirs[t]));
        if (placed.contains(name)) {
            anchor = name;
            anchored = true;
        }
    }

    QList<Item> out = first;
    out.reserve(fromMine.size() + theirs.size());
    for (const Item &i : fromMine) {
        out.append(i);
        const auto f = afterItem.constFind(IniDocument::fold(nameOf(i)));
        if (f != afterItem.constEnd())
            out.append(*f);
    }
    return out;
}

bool sameSection(const Section *a, const Section *b)
{
    if (!a || !b)
        return a == b;
    if (a->entries.size() != b->entries.size())
        return false;
    for (qsizetype i = 0; i < a->entries.size(); ++i) {
        const Entry &x = a->entries[i];
        const Entry &y = b->entries[i];
        if (IniDocument::fold(x.key) != IniDocument::fold(y.key) || x.value != y.value)
            return false;
    }
    return true;
}

Section mergeSection(const Section *base, const Section &mine, const Section &theirs)
{
    auto baseValue = [&](const QString &key, bool *has) {
        const qsizetype i = base ? base->find(key) : -1;
        *has = i >= 0;
        return i >= 0 ? base->entries[i].value : QString();
    };

    QList<Entry> kept;
    for (const Entry &e : mine.entries) {
        bool inBase = false;
        const QString b = baseValue(e.key, &inBase);
        const bool changedHere = !inBase || b != e.value;
        const qsizetype t = theirs.find(e.key);
        if (t >= 0)
            kept.append(changedHere ? e : Entry{e.key, theirs.entries[t].value});
        else if (changedHere)
            kept.append(e); // added or changed here (also when they deleted it)
        // else: unchanged here and deleted there
    }

    QList<bool> theirsOnly;
    theirsOnly.reserve(theirs.entries.size());
    for (const Entry &e : theirs.entries) {
        bool inBase = false;
        baseValue(e.key, &inBase);
        // Only theirs holds it: added there (kept) or deleted here (dropped).
        theirsOnly.append(mine.find(e.key) < 0 && !inBase);
    }

    Section out;
    out.name = mine.name;
    out.entries = weave(kept, theirs.entries, theirsOnly, [](const Entry &e) { return e.key; });
    out.reindex();
    return out;
}

}

IniDocument MergeIni(const IniDocument &base, const IniDocument &mine, const IniDocument &theirs)
{
    QList<Section> kept;
    for (const Section &m : mine.sections()) {
        const Section *b = base.section(m.name);
        const Section *t = theirs.section(m.name);
        if (t)
            kept.append(mergeSection(b, m, *t));
        else if (!b || !sameSection(b, &m))
            kept.append(m); // added here, or erased there after we changed it
        // else: erased there, untouched here
    }

    const QList<Section> &ts = theirs.sections();
    QList<bool> theirsOnly;
    for (const Section &t : ts)
        theirsOnly.append(!mine.section(t.name) && !base.section(t.name));

    IniDocument out;
    for (Section &s : weave(kept, ts, theirsOnly, [](const Section &s) { return s.name; }))
        out.appendSection(std::move(s));
    return out;
}

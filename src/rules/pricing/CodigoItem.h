#pragma once
// Reading a custom item code: the tag text that records how an item was customised and
// that the rest of the program applies as the item's benefit string.
//
//   Preco::TCodigoLido c(QStringLiteral("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||"));
//   c.Valor(u"<TAM>");        // "4"
//   c.Apos(u"<DN>", 2);       // "1": two characters after the tag, cut at "|"
//
// Tolerant: text outside a tag item (the stray ability ids old armour codes carry) is
// skipped, a tag without a closing "|" has no value, and nothing reads past the text.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace Preco {

class TCodigoLido {
public:
    explicit TCodigoLido(const QString &codigo = QString());
    const QString &Codigo() const { return m_codigo; }
    // Whether the tag (with its brackets) occurs.
    bool Tem(QStringView tag) const;
    // From the tag's first occurrence up to the next "|"; "" when absent or not closed.
    QString Valor(QStringView tag) const;
    // The k characters after the tag's first occurrence, cut at the first "|" among them.
    QString Apos(QStringView tag, int k) const;
    // Every tag found, in the order of first occurrence.
    const QStringList &Tags() const { return m_ordem; }

private:
    QString m_codigo;
    QHash<QString, qsizetype> m_inicio; // first position after the tag
    QStringList m_ordem;
};

// One spell entry of "<HSM>": id, uses, caster level and class id, as written.
struct TEntradaLida {
    QString idMagia;
    QString usos;
    QString nivel;
    QString idClasse;
};
// Entries split at each "-"; a single entry closed by "]" (rods, potions) reads alike.
QList<TEntradaLida> EntradasMagia(const QString &valorHSM);

// One metamagic group of "<MET>": the spell and its one or two feats.
struct TGrupoLido {
    QString idMagia;
    QStringList talentos;
};
QList<TGrupoLido> GruposMeta(const QString &valorMET);

// The whole numbers of the pieces before each "-" that hold digits ("<CHAB>", "<CADL>").
QList<int> IdsLista(const QString &valor);

}

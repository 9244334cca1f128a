#pragma once
// One live-channel command, written and read in one place.
//
//   |VTT|POS|3|120|80|Mov. 6m||          head words and positional fields
//   |RSP|DN|<PER>7</PER><PV>12/20</PV>   head words and tagged fields
//
// Every word is followed by "|" and the whole text starts with one; tagged fields
// follow the words. Text inside a word or a tag value is escaped, so no value can
// ever be read as a separator, a tag or another command's head:
//   "&" -> "&amp;", "|" -> "&#124;", "<" -> "&lt;", ">" -> "&gt;", "\" -> "&#92;".
// The backslash is escaped too: the server writes every "/" as "\/", and only an
// escaped value keeps a literal "\/" apart from the server's.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <initializer_list>

namespace Canal {

// Escapes free text for a word or a tag value; Restaura undoes it. Restaura leaves
// unknown "&...;" sequences as they are, so text from a sender that did not escape
// reads as it was written.
QString Escapa(QStringView texto);
QString Restaura(QStringView texto);

// The server writes every "/" of a fetched command as "\/"; this turns each back.
QString RestauraBarras(QStringView recebido);

// A tag name is letters, digits or "_" (accents allowed), up to 64 characters.
bool NomeDeTagValido(QStringView nome);

class TComando {
public:
    using TTag = QPair<QString, QString>;

    TComando() = default;
    TComando(std::initializer_list<QString> cabeca);
    explicit TComando(const QStringList &cabeca);

    // Writing. Values are free text; they are escaped when the text is built.
    TComando &AddCampo(const QString &valor);
    TComando &AddCampo(qint64 valor);
    TComando &AddTag(const QString &nome, const QString &valor);
    TComando &AddTag(const QString &nome, qint64 valor);
    // Replaces the first tag of that name, or adds it when absent.
    TComando &SetTag(const QString &nome, const QString &valor);
    // Replaces positional field i (counted after the head); false when there is none.
    bool SetCampo(int i, const QString &valor);
    // Closes the text with a "|" after its tags too, as commands that end in a field do;
    // the reader takes either form.
    TComando &FechaComBarra();

    // The text to queue on the channel.
    QString Texto() const;

    // Takes a command apart; the text is the fetched one after RestauraBarras.
    // Words are what lies between "|" outside tags; a "<NOME>" with its matching
    // "</NOME>" later on is a tag, anything else is plain text of a word. The head
    // is unknown until a dispatcher matches it, so every word counts as a field.
    static TComando Ler(QStringView texto);

    // Every word, head words first, unescaped.
    const QStringList &Palavras() const { return m_palavras; }
    const QList<TTag> &Tags() const { return m_tags; }
    int TamanhoCabeca() const { return m_cabeca; }
    QStringList Cabeca() const { return m_palavras.mid(0, m_cabeca); }
    // Marks the first n words as the head (the dispatcher does, after matching).
    TComando ComCabeca(int n) const;

    // Positional field i after the head; empty when absent.
    QString Campo(int i) const;
    int QtdCampos() const { return int(m_palavras.size()) - m_cabeca; }
    // The first tag of that name; empty when absent (as an absent tag reads).
    QString Tag(const QString &nome) const;
    bool TemTag(const QString &nome) const;

    bool Vazio() const { return m_palavras.isEmpty() && m_tags.isEmpty(); }

    bool operator==(const TComando &o) const
    {
        return m_palavras == o.m_palavras && m_tags == o.m_tags;
    }

private:
    QStringList m_palavras;
    QList<TTag> m_tags;
    int m_cabeca = 0;
    bool m_barraFinal = false;
};

}

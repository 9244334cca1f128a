#pragma once
// A campaign poll as plain data: the poll text kept in campanha.quiz.QUIZ, the answer
// kept in campanha.respquiz.RESP ("|0|", "|1|3|"), and the reckoning of counts, marks
// and details the poll form shows. No window, no server.
//
// The poll text is tagged fields in a fixed order: ID_USU, RSP, PRC, VAL, EU, QTD, EQT,
// then R0 … R(n-1). "&", "<" and ">" of every written value are escaped, so a question
// or an option may hold any text (even "</R1>") and still read back whole. An option
// may carry tagged data after its visible text (the calendar's campaign choice keeps the
// campaign's id in ID there).

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Enquete {

struct TOpcao {
    QString texto;                          // what the voter reads
    QList<QPair<QString, QString>> dados;   // tagged data after it (e.g. {"ID", "12"})
    bool operator==(const TOpcao &) const = default;
    // The value of a tagged datum; empty when absent.
    QString Dado(const QString &tag) const;
};

struct TTexto {
    QString idUsu;                 // the creator
    QString rsp = QStringLiteral("Uma");           // "Uma" or "Multi"
    QString prc = QStringLiteral("Antes");         // "Antes", "Depois" or "Nunca"
    QString val = QStringLiteral("Hoje");          // "Hoje" or "Todos"
    QString eu = QStringLiteral("Sim");            // "Sim" or "Nao"
    QString pergunta;
    QList<TOpcao> opcoes;
    bool operator==(const TTexto &) const = default;
    bool Multi() const { return rsp == QLatin1String("Multi"); }
};

// "&" -> "&amp;", "<" -> "&lt;", ">" -> "&gt;"; Restaura undoes it.
QString Escapa(const QString &valor);
QString Restaura(const QString &valor);

QString Escreve(const TTexto &t);
// Reads a poll text; absent fields stay empty (QTD counts the options read).
TTexto Le(const QString &texto);

// --- answers ---------------------------------------------------------------------

// The answer after a click on option v: appended to a several-answer vote, else replacing it.
QString Vota(const QString &antiga, int v, bool multi);
// Whether the answer holds option v ("|1|" is not "|11|").
bool Contem(const QString &resp, int v);
// The option numbers of an answer, in the order chosen.
QList<int> Opcoes(const QString &resp);
// The answer with its option numbers counted from 1, for people ("|0|2|" -> "|1|3|").
QString ParaPessoas(const QString &resp);

// Per option, the number of answers that hold it.
QList<int> Contagens(const QStringList &respostas, int n);
// The options with the highest count (none when nobody voted).
QList<int> MaisVotadas(const QList<int> &contagens);
// The marked set as an answer text: "|1|3|"; empty for none.
QString Marcadas(const QList<int> &opcoes);

// Whether the counts are shown: always in the results view, else by PRC and whether the
// voter has answered.
bool MostraContagens(const QString &prc, bool resultados, const QString &marcadas);

// The answering view's item height of an option.
int AlturaItem(const QString &texto, bool contagens);
// The height of the question box.
int AlturaPergunta(const QString &pergunta);

// --- administration ---------------------------------------------------------------

// A name or option as stored: without quote or comma characters, trimmed.
QString Limpo(const QString &texto);
// The editor's validity: name of at least 4, question of more than 3 characters, two options.
bool Valido(const QString &nome, const QString &pergunta, int opcoes);

struct TVoto {
    QString nome;   // the voter's user name
    QString resp;
};

// The details text, line by line.
QString Detalhes(const QString &nome, int sts, const QString &data, const TTexto &t, const QList<TVoto> &votos);

}

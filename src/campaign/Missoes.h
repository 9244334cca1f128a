#pragma once
// The side-quest library without widgets: the listing's condition, which rows a status
// choice keeps, the rating overlay and the campaign's quest statuses.
//   TFiltroMissao f; f.de = 5;   Condicao(f, "7") -> "ID > 0 and ND_DE <= 5 and ND_A >= 5"
//   Margem(3.5)                                  -> 60 - 42 = 18

#include <QString>
#include <QStringList>
#include <optional>

namespace Missoes {

enum class Lista { Todas, Minhas, Favoritas, Feitas };

struct TFiltroMissao {
    Lista lista = Lista::Todas;
    qint64 idMundo = 0;  // 0: any world
    qint64 idCidade = 0; // 0: any city
    QString ambiente;    // "": any environment
    std::optional<int> de, ate; // level "from" (the range holds it) and "to" (upper level at most)
    QString texto;       // searched literally in the title and the description
    bool melhores = false;
};

// The condition and order of the listing; "" when "Minhas" is asked with no user id.
QString Condicao(const TFiltroMissao &f, const QString &idUsu);
// A LIKE pattern (ESCAPE '\') in which "%", "_" and "\" typed by the user match themselves.
QString PadraoMissao(const QString &texto);

// Status words kept in the master's [Missoes]: "", "Favorita", "Completa", "Falha".
enum class Status { Nenhum, Favorita, Completa, Falha };
QString Palavra(Status s);
Status DaPalavra(const QString &palavra);
// Whether a row of that status stays under the list choice.
bool Mantida(Lista l, const QString &status);

// The right margin of the gold stars over the grey ones (60 pixels, 12 a point), halves
// to the even pixel; 60 for a quest never rated.
int Margem(double media);
// The average of the ratings as the server writes it ("3.5", "3,5", ""): 0 when unreadable.
double Media(const QString &texto);

// Writes a quest's status into the master's [Missoes] and saves the changed keys; the
// separator "--" is deleted and written again so that it stays last. False when the
// master document was not written.
bool GravaStatus(const QString &idMissao, Status s);

// The value of the separator key "--" that stays last in [Missoes]: 98 dashes.
QString Separador();

// The environment list of both pages ("Todos" first: no filter, no environment).
const QStringList &Ambientes();
// The level lists: "from" holds "Todos" and 1 to 20, "to" the same and 99.
QStringList NiveisDe();
QStringList NiveisA();

// One quest as the edit page holds it.
struct TMissao {
    qint64 idMundo = 0, idCidade = 0; // 0: none
    QString titulo, resumo, descricao;
    QString ambiente;                 // "" or "Todos": none
    int de = 0, ate = 99;             // 0 and 99: any level
};
// The columns of a save and their values, in that order; the texts capped at 100, 500
// and 64,000 characters, the title cleaned, the creator the caller.
QString Campos();
QStringList Valores(const TMissao &m, const QString &idUsu);
// A typed title without quotes or commas, proper-cased.
QString TituloLimpo(const QString &titulo);
// The right margin of the caller's gold stars over the five star buttons (75 pixels,
// 15 a star): 75 with no rating.
int MargemPropria(int estrelas);
// The master's notes with the quest copied at their end.
QString NotasComMissao(const QString &notas, const QString &titulo, const QString &resumo, const QString &descricao);
// Copies the quest into the campaign's notes as stored (read just now): the notes block
// grows, the house rules stay as they are, and the campaign's notes in memory follow.
// Throws when the campaign is not a number or the server refuses.
void AnotaNaCampanha(const QString &idCampanha, const QString &titulo, const QString &resumo,
                     const QString &descricao);

}

#pragma once
// Names for the people the party meets, drawn from the rules database's names table
// (nomes: NOME, SIGNIFICADO, TP "N" given name / "S" surname / "A" nickname, RACIAL,
// NACIONALIDADE, SEXO), and the lists the name panels offer. Shared by the master's
// tracker and the bestiary; no widgets.
//
//   auto n = NomesNPC::SorteiaNome({u"Humano"_s, u"Celta"_s, true, u"graça"_s, true});
//   EdtNome->setText(n.nome); LbSig->setText(n.significado);
//   EdtApelido->setText(NomesNPC::SorteiaApelido(true, n.nome));

#include <QString>
#include <QStringList>

namespace NomesNPC {

// The race box ("" first: any race), the 66 nationalities ("" first) and the 260 roles
// ("_Digitar_" first: a typed role).
const QStringList &Racas();
const QStringList &Nacionalidades();
const QStringList &Cargos();

// The meaning label before a draw adds to it.
inline const QString RotuloSignificado = QStringLiteral("Significado: ");

struct TFiltroNome {
    QString raca;          // "" any
    QString nacionalidade; // counts only with "Humano"
    bool feminino = false;
    QString significado;   // searched literally inside the meanings, also in lower case
    bool sobrenome = true;
};

struct TNomeSorteado {
    QString nome;        // "" when no row fits
    QString significado; // "Significado: " + the given name's meaning [+ ", " + the surname's]
};

// A given name (and a surname of the same race and nationality), each row of the filter
// with the same chance through Uteis::RollDie. Throws Sql::Erro when the table cannot be read.
TNomeSorteado SorteiaNome(const TFiltroNome &filtro);

// A nickname for that sex, its first "%" replaced by the name's first word; with no name,
// nicknames holding "%" are never drawn. "" when none fits.
QString SorteiaApelido(bool feminino, const QString &nome);
QString PrimeiroNome(const QString &nome);
QString AplicaApelido(QString apelido, const QString &nome);

// "Ana Souza (Aninha)"; the name or the nickname alone when the other is empty.
QString ParteNome(const QString &nome, const QString &apelido);
// The role of the box's index: an item after the first, or the typed text with the first.
QString Cargo(int indice, const QString &digitado);
// "Ferreiro(a): Ana Souza (Aninha) (Significado: graça, Souza)": the meanings only when
// asked for and something was drawn.
QString LinhaNotas(const QString &cargo, const QString &nome, const QString &apelido, const QString &significado,
                   bool comSignificado);
// The master document's [NPC] entry: name part, "|", role.
QString EntradaNPC(const QString &cargo, const QString &nome, const QString &apelido);

// The notes with the line put at the caret, and where the caret goes. A caret below 2
// (never placed) or past the end puts the line last, on a line of its own.
struct TInsercao {
    QString texto;
    int cursor = 0;
};
TInsercao Insere(const QString &texto, const QString &linha, int posicao);

}

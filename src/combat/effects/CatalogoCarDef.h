#pragma once
// The traits and flaws catalogue without widgets: the listing's condition, the split of a
// benefit text into the statement being edited and what surrounds it, the statement list,
// the source and sharing choices, and the one save of an entry.
//   Divide("<BF><FOR>1|@2<BC><DES>2|", 2)  -> {"<BF><FOR>1|", "<BC><DES>2|", ""}
//   Junta(that, 2, "<BF><CON>1|")          -> "<BF><FOR>1|@2<BF><CON>1|"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace CarDef {

enum class Filtro { Todas, Caracteristicas, Defeitos };

// The condition of the listing for the signed-in user: his own entries, plus those his
// access level may change (3: sharing level 2; 4 and above: 2 and 3), by kind and by a
// text searched in the name and the description. "" when the user id is not a number.
QString CondicaoLista(const QString &idUsu, int acesso, Filtro filtro, const QString &busca);
// A LIKE pattern (ESCAPE '\') in which "%", "_" and "\" typed by the user match themselves.
QString PadraoBusca(const QString &texto);
// Another entry of the same kind (0 trait, 1 flaw) with exactly that name.
QString CondicaoDuplicado(int tipo, const QString &nome);
// "Já existe uma Característica com esse nome" / "Já existe um Defeito com esse nome".
QString MensagemDuplicado(int tipo);

// Statement k of a benefit text (statements separated by "@", each after the first
// numbered right after its "@"), with the text before and after it.
struct TDivisao {
    QString antes, declaracao, depois;
    bool operator==(const TDivisao &) const = default;
};
TDivisao Divide(const QString &texto, int k);
// The text with statement k replaced (or added) by `declaracao`.
QString Junta(const TDivisao &d, int k, const QString &declaracao);

// The statement numbers to offer for a benefit text, and which one stays chosen given the
// one chosen before (index into `entradas`).
struct TListaBen {
    QStringList entradas;
    int selecionada = 0;
};
TListaBen ListaBen(const QString &texto, const QString &anterior);

// "Arcana Revelada", "Dragão Magazine", "Personalizado".
const QStringList &Fontes();
int PosicaoFonte(const QString &idFon);
QString IdFonte(int posicao);
// The four sharing levels, 0 to 3.
const QStringList &Compartilhar();
// A stored number, or `padrao` when the text is not one.
int Numero(const QString &texto, int padrao);

struct TEntrada {
    QString id = QStringLiteral("0");
    QString idUsu;
    QString idFon = QStringLiteral("99");
    QString edicao, pagina, nome, beneficios, descricao;
    int comum = 2;
    int tipo = 1;
    int idAcao = 0;
    QString max;
    int automacao = 2;
};

// The columns of a save, and their values in that order: the name without quotes and
// commas, issue and page as digits, the caller named as the last to change it.
QString Colunas();
QStringList Valores(const TEntrada &e, const QString &idAlt);

struct TLinha {
    QString id, tipo, nome;
};

// On the server (failures and refusals are thrown as EServidor).
QList<TLinha> Listar(const QString &condicao);
std::optional<TEntrada> Ler(const QString &id);
// Whether another entry of the kind has the name (the entry `idAtual` itself does not count).
bool Duplicado(int tipo, const QString &nome, const QString &idAtual);
// One write of the whole entry; the row id.
int Salvar(const TEntrada &e, const QString &idAlt);

}

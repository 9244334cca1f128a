#pragma once
// The class of each level: the level grid rewritten when a class is applied or a level
// deleted, the class-name completion, and which classes the picker may offer. Grid rows
// are the engine's level table (ColNivel), row 0 the heading.
//
//   Tabela t = ClassesNivel::Aplica(grade, 3, {"5", "Mago", "4"}, termoCon).niveis;
//   t = ClassesNivel::Exclui(t, 2);

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

using Tabela = QVector<QStringList>;

namespace ClassesNivel {

inline constexpr const char *NaoEncontrada = "Classe não encontrada";
inline constexpr const char *DeveSerInicial = "A Classe deve ser Inicial";
inline constexpr const char *NaoAlterado = "Este DV não pode ser Alterado";
inline constexpr const char *NaoExcluido = "Este DV não pode ser Excluído";
inline constexpr const char *DefinaClasse = "Defina a Classe e sorteie o PV!";
inline constexpr const char *DefinaRaca = "Defina Primeiro a Raça";

// Level 1 takes only an initial or a racial class.
bool TipoPrimeiroNivel(const QString &tipo);
// The picker's type rule: level 1 "Inicial"; other levels initial and prestige classes
// while the grid has fewer than 20 rows (heading included), every type but "Raça" from
// 20 rows on.
bool TipoNoSeletor(const QString &tipo, bool primeiroNivel, int linhasGrade);

// The racial label of a level taken in a racial hit die just after the race was chosen.
QString RotuloRacial(const QString &tipoCriatura, const QString &raca);

struct TNovaClasse {
    QString id;
    QString nome;
    QString pv; // the level's hit points as the edit or the level-1 maximum gives them
};
struct TAplicacao {
    Tabela niveis;
    int acrescimoPV = 0; // what the level adds to the maximum, Constitution term included
};
// Writes the class into level `nivel` (1-based): every row gets its hit die number, the
// rows of the class their class levels counted again from the top, and the level its id,
// name and hit points. The later rows of the class the level held before are counted
// again too; rows of other classes keep their class levels.
TAplicacao Aplica(const Tabela &niveis, int nivel, const TNovaClasse &c, int termoConstituicao);

// Removes level row `linha`: later rows move up, hit die numbers run 1, 2, 3 ... and the
// class levels of the later rows of the deleted row's class are counted again, so the
// stored records stay true.
Tabela Exclui(const Tabela &niveis, int linha);

// The search pattern of a typed class name for a LIKE with ESCAPE '\': without accents,
// in lower case, "%", "_" and "\" taken literally, "%" appended.
QString PadraoBusca(const QString &digitado);

// What the class edit shows after the completion query: a class the character already
// has (first level row that matches), else the database's spelling of a name that
// differs only in case, else the only result; otherwise the typed text.
QString Completa(const QString &digitado, const QStringList &resultados, const Tabela &niveis);

// Class names whose BUSCA matches the pattern, without the banned classes and, when the
// campaign limits its sources, only from them. Both lists are read as whole numbers.
QStringList Nomes(const QString &padrao, const QString &banidas, const QString &fontes);

// The ids of dados.classe the picker offers: the type rule above among `elegiveis`.
QList<qint64> ClassesDoSeletor(bool primeiroNivel, int linhasGrade, const QString &elegiveis);

// The id of dados.classe whose CLASSE is the name, the value bound; 0 when none.
qint64 IdDoNome(const QString &nome);

// A class change asked about and answered later: the level's hit points, whether the
// change resets the feats, and the class name, carried as one text ("7|R|Mago"). A text
// without the two bars is a name alone.
struct TPedidoClasse {
    QString pv;
    bool reseta = false;
    QString nome;
};
QString TextoPedido(const QString &pv, bool reseta, const QString &nome);
TPedidoClasse LePedido(const QString &texto);

}

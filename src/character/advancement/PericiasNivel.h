#pragma once
// Skill ranks bought level by level. The skill table (ColPericia) keeps, for each level k,
// a class-skill marker in column 2k + 2 ("S" or "N") and the ranks bought in column
// 2k + 3; a cross-class rank costs two points. Rows are always addressed by their table
// row, so two rows of one skill id ("Conhecimento (arcano)", "Conhecimento (história)")
// stay apart.
//
//   TEdicao r = PericiasNivel::Altera(tabela, linha, tipo, "2", 3, "S", 4);
//   if (!r.alerta.isEmpty()) Alerta(r.alerta);
//   TPontos p = PericiasNivel::Pontos(entrada, 3);

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

using Tabela = QVector<QStringList>;

namespace PericiasNivel {

inline constexpr const char *Tipadas = "5,15,17,30,38,43,52";
inline constexpr const char *LinhaAdicionar = "Adicionar Perícia com Tipo";
inline constexpr const char *SelecioneNivel = "Selecione o Nível!";
inline constexpr const char *DefinaPericia = "Defina a perícia!";
inline constexpr const char *DefinaTipo = "Defina o Tipo!";
inline constexpr const char *JaExiste = "Esta perícia já existe, clique na mesma para alterar a graduação.";
inline constexpr const char *AcimaDoPermitido = " Graduações acima do permitido.";
inline constexpr const char *Redefina = "Redefina a Perícia clicando no Grid!";
inline constexpr const char *NotaTotal = "* Tot representa apenas a soma das graduações, considere o custo no momento "
                                         "da compra (Sem o atributo, talentos e sinergias).";

// Skills that need a type text before ranks can be set.
bool Tipada(const QString &id);
inline int ColunaMarcador(int nivel) { return 2 * nivel + 2; }
inline int ColunaGraduacao(int nivel) { return 2 * nivel + 3; }

// --- Class skills (dados.classe_prc, class ids bound as whole numbers).

// Skill ids with DE_CLASSE = 1 of one class, in record order, every row read.
QStringList DaClasse(qint64 idClasse);
// ",3,12," for a class; "," when it has none; "" when the id holds no digits.
QString PrcCla(const QString &idClasse);
using TLeitorClasse = std::function<QStringList(qint64 idClasse)>;
// The distinct class ids of level rows 1..nv of the level table (ColNivel).
QList<qint64> ClassesAte(const Tabela &niveis, int nv);
// With a skill id: "S" when it is a class skill of a class taken at levels 1..nv or in the
// extra class skills list, else "N" ("N" also for an empty level table). Without one:
// every such skill id sorted without repeats as ",a,b,", followed by the extra list and
// "," when that list holds a digit.
QString PrcDC(const Tabela &niveis, int nv, const QString &idPericia, const QString &extras,
              const TLeitorClasse &leitor = DaClasse);

// The names the "add" row offers: the skills of the allowed source books (book 1 when the
// campaign names none), by name.
QStringList NomesPericias(const QString &fontes);
// The id of the skill of that name, the value bound; 0 when none.
qint64 IdDoNome(const QString &nome);

// --- The grid's views.

enum class Visao { Todas, TodasDeClasse, DessaClasse };
struct TLinhaVisao {
    int linha = -1; // table row; -1 for the "add" row
    QString id, nome, tipo, grd, tot;
    bool operator==(const TLinhaVisao &) const = default;
};
// Ranks over columns 4 .. 2L + 3: positive numbers in full, or, with metades, in full
// only where the marker before them is "S" and by half elsewhere.
double Total(const QStringList &linha, int linhasNivel, bool metades);
// General number format with a decimal comma whatever the locale: "3", "0,5", "2,5".
QString TextoTotal(double v);
// The rows a view lists for the selected level: "Todas" every row and the "add" row; the
// class views the rows whose id is in listaClasse (a ",a,b," list).
QList<TLinhaVisao> Linhas(const Tabela &pericias, int linhasNivel, int nivel, Visao v, const QString &listaClasse);

// --- Edits. Refusals leave the table as it was.

struct TEdicao {
    QString alerta; // a refusal; nothing changed
    int linha = -1; // the table row written
};
// The row's name, AcimaDoPermitido and the maximum when the ranks summed up to a level pass
// that level's maximum (k + 3; trunc((k + 3) / 2) at a level that bought them cross-class),
// else "".
QString AvisoLimite(const QStringList &linha, int linhasNivel);
// A new row for a skill and type at a level; refused without a skill, for a typed skill
// without a type, when a row already holds that skill and type (any case), and when the
// ranks exceed what the levels allow.
TEdicao Adiciona(Tabela &pericias, const QString &id, const QString &nome, const QString &tipo, const QString &grd,
                 int nivel, const QString &marcador, int linhasNivel);
// The type and the ranks of one level written into table row `linha`.
TEdicao Altera(Tabela &pericias, int linha, const QString &tipo, const QString &grd, int nivel,
               const QString &marcador, int linhasNivel);
// Most ranks a level adds: level 1 "4" (class) or "2"; later "1" for a class skill, and
// for a cross-class one "1" at odd levels and "" at even ones.
QString Maxima(int nivel, bool deClasse);
// Writes the type, the marker and the maximum of every level 1..nivelPersonagem.
void GraduacaoMaxima(Tabela &pericias, int linha, const QString &tipo, int nivelPersonagem,
                     const std::function<bool(int nivel)> &deClasse);

// --- Skill points.

// What the Intelligence of a level is built from.
struct TInteligencia {
    QString inicial;    // EdtInt1
    QString permanente; // EdtIntOut
    int racial = 0;     // the race's INTELIGENCIA adjustment
    int idade = 0;      // the age step
    qint64 idForma = 0; // permanent form; its creature record holds INT_MOD, INTELIGENCIA
    int nivelForma = 0;
    QString registroForma;
    QString idModelo; // template; its record holds INT_MOD, INTELIGENCIA
    int nivelModelo = 0;
    QString registroModelo;
    int inerente = 0; // [Niveis] Int22, counted after Int22Nv
    int nivelInerente = 99;
    Tabela talentos; // feat grid (ColTalento): ability points chosen per level
};
// The Intelligence that sets the skill points of a level.
int Inteligencia(const TInteligencia &i, int nivel);

struct TEntradaPontos {
    Tabela pericias;
    int linhasNivel = 0;
    Tabela niveis; // level table (ColNivel), row 0 the heading
    TInteligencia inteligencia;
    QString idRaca;
    std::function<int(const QString &idClasse)> pontosClasse; // PRC_NIV
};
struct TPontos {
    int gastoNivel = 0, disponivelNivel = 0, gastoTotal = 0, disponivelTotal = 0;
    bool operator==(const TPontos &) const = default;
};
// Points spent at a level (0: all levels).
int Gastos(const Tabela &pericias, int linhasNivel, int nivel);
// Points a level row gives: (P + m), ×4 on the first level, at least 1, and the race "1"
// bonus (4 on the first level, 1 on the others).
int Disponiveis(int pontosClasse, int modificador, bool primeiro, bool racaUm);
TPontos Pontos(const TEntradaPontos &e, int nivel);
QString TextoPontos(int nivel, const TPontos &p);
// "Graduação Máxima de Classe: 8 | Outras: 4".
QString TextoMaximo(int nivelPersonagem);

}

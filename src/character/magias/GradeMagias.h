#pragma once
// The spell grid of the spells page without widgets: the statements each source lists
// through (every id, name and text a bound value), the filter bar's conditions, the rows
// with their marks and circle column, and the sort by a column.
//
//   Magias::TPedidoGrade p;            // source, page state, lists, filters
//   p.modo = Magias::TModoGrade::Classe;
//   const Magias::TGradeMagias g = Magias::MontaGrid(p);
//   Magias::OrdenaGrid(g.linhas, 4, lembrada);

#include "ListasMagia.h"
#include "TabelasMagia.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace Sql {
class Comando;
}

namespace Magias {

// GridMAG's columns.
namespace ColGrade {
inline constexpr int ID = 0, Con = 1, Prep = 2, Fav = 3, Magia = 4, Org = 5, IdCla = 6, NC = 7, HSM = 8, Filtro = 9,
                     Escola = 10, Teste = 11, Efeito = 12, RM = 13, Formula = 14, Alcance = 15, Comp = 16, Resumo = 17,
                     Colunas = 18;
}

// A statement and its values, bound in order (whole numbers as qint64, texts as QString).
struct TConsulta {
    QString sql;
    QVariantList valores;
    bool operator==(const TConsulta &) const = default;
};
void Liga(Sql::Comando &q, const QVariantList &valores);

// "?,?,?" for n values; the ids appended to valores.
QString Marcadores(const QList<qint64> &ids, QVariantList &valores);
// The whole numbers of a comma list kept in a document or the campaign (Uteis::ListaInteiros).
QList<qint64> IdsDocumento(const QString &lista);

// The filter bar. A blank field or combo adds nothing.
struct TFiltros {
    QString contendo, escola, filtro, teste, rm, alcance, componente;
};
inline const QStringList &ItensEscola()
{
    static const QStringList l = {QStringLiteral("Abjuração"), QStringLiteral("Adivinhação"), QStringLiteral("Conjuração"),
                                  QStringLiteral("Encantamento"), QStringLiteral("Evocação"), QStringLiteral("Ilusão"),
                                  QStringLiteral("Necromancia"), QStringLiteral("Transmutação"), QStringLiteral("Universal")};
    return l;
}
const QStringList &ItensFiltro();
const QStringList &ItensTeste();
const QStringList &ItensRM();
const QStringList &ItensAlcance();
const QStringList &ItensComponente();
// The conditions appended to the final statement, their values added to valores.
QString CondicaoFiltros(const TFiltros &f, QVariantList &valores);
// A text for LIKE ... ESCAPE '\': "%" and "_" match only themselves.
QString TextoLike(const QString &texto);

// What the campaign allows: its source books (none = all) and banned spells.
struct TCampanhaMagias {
    QList<qint64> fontes;
    bool todasFontes = true; // the campaign names no source
    QList<qint64> banidas;
};
TCampanhaMagias CampanhaMagias(const QString &vFontes, const QString &vBanMAG);

enum class TModoGrade { Conhecidas, Preparadas, Favoritas, Invocacoes, Similares, Corrompida, Dominio, Classe };

// Everything MontaGrid reads of the page and the character.
struct TPedidoGrade {
    TModoGrade modo = TModoGrade::Conhecidas;
    QString entrada;                 // the source combo's text (class, domain or invocation class)
    QVector<QStringList> classes;    // class summary table, row 0 the headings
    QList<qint64> dominios;          // the character's domains
    QList<qint64> extras;            // the extra spell list
    QList<qint64> disciplinas;       // maneuver disciplines open to the character
    TListasMagia listas;
    QString escolaProibida1, escolaProibida2; // names; "" = none
    TCampanhaMagias campanha;
    int nivelArcano = 0, nivelDivino = 0;      // highest caster levels
    // Class mode: the current class, the chosen circle ("" = none), the caster level.
    qint64 classe = 0;
    QString circulo;
    int nivelConjurador = 0;
    bool filtrosAtivos = false;
    TFiltros filtros;
    // Spell-likes: the chosen list (ColHabMagica rows, row 0 the headings) and whether it
    // is the character's own (its complement goes to the filter column).
    QVector<QStringList> similares;
    bool similaresPersonagem = true;
};

struct TGradeMagias {
    QString cabecalhoCirculo = QStringLiteral("Circ|Cla");
    bool colunasDetalhe = true;      // columns 9 to 17 shown
    bool colunaConhecida = true;     // the known column and checkbox shown
    QVector<QStringList> linhas;     // data rows, ColGrade::Colunas cells each
    qint64 classeAtual = 0;          // -1: left as it was
    std::optional<TClasseMagia> registro; // the current class record after mode 0
};

// The statements, each on its own so they can be checked as written.
TConsulta ConsultaDominios(const QList<qint64> &dominios, int circuloMax);
TConsulta ConsultaCirculoLista(qint64 lista, int circulo, const QList<qint64> &conhecidas);
TConsulta ConsultaMagiasIds(const QList<qint64> &ids, const TCampanhaMagias *campanha);
TConsulta ConsultaInvocacoes(int nivelConjurador);
TConsulta ConsultaCorrompida(int limite);
TConsulta ConsultaDominio(const QString &nomeDominio, int limite);
TConsulta ConsultaClasse(qint64 lista, const QString &circulo, bool abreDominios, const QList<qint64> &extras);
TConsulta ConsultaFinal(const QList<qint64> &ids, bool manobras, const QList<qint64> &disciplinas,
                        const TCampanhaMagias &campanha, const QString &filtros, const QVariantList &valoresFiltros);
TConsulta ConsultaCirculo(qint64 lista, qint64 idMagia, bool abreDominios);
// The rows a list is read from: list 8 has none of its own and reads list 5's.
qint64 ListaLida(qint64 lista);

// The highest divine circle: the largest circle of the divine class rows.
int CirculoDivino(const QVector<QStringList> &classes);
// 10 or more levels in class 226.
bool AbreDominios(const QVector<QStringList> &classes);

// Column 1, 2 and 3 of a row: "X" known, the prepared count, "X" favourite.
QStringList Marcas(qint64 id, const TListasMagia &l, bool comPreparada);

// Fills the grid for the request; a class with no circle chosen lists nothing.
TGradeMagias MontaGrid(const TPedidoGrade &p);

// Sorts the rows by column cln; `lembrada` is the remembered sort column (the same column
// twice reverses and forgets it). Empty cells end up last either way; rows stay whole.
void OrdenaGrid(QVector<QStringList> &linhas, int cln, int &lembrada);

}

#pragma once
// The shape page's reads of the local rules database: ability rows, the creatures or
// lycanthrope templates a condition finds, the records a chosen shape merges and the
// skill rows of its slots. A failed statement answers empty and is logged; it never
// throws.

#include "BonusForma.h"
#include "EstatisticasForma.h"
#include "Formas.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace Formas {

// One dados.forma row of the page's kind ('Forma').
struct THabilidade {
    QString nome, busca, metodo, idTal, idMag, pagina;
    qint64 idFon = 0;
};

// The listed abilities' rows, by name, within the permitted sources (all when blank).
QList<TLinhaForma> LinhasHabilidades(const QString &fontes);
std::optional<THabilidade> Habilidade(const QString &nome);
// MONSTRO of dados.monstro, or MODELO of dados.modelo, under a whole condition.
QStringList Criaturas(const QString &condicao);
QStringList Modelos(const QString &condicao);
QString NomeModelo(const QString &idModelo);
// Record texts of one row ("" when none): the creature and template with every column,
// the type with the columns the stat block reads.
QString RegistroMonstro(const QString &nome);
QString RegistroModelo(const QString &nome);
QString RegistroTipo(const QString &nome);
QList<TPericiaRegra> PericiasRegras();
QList<TPericiaCriatura> PericiasCriatura(qint64 idMonstro);
// The spell's circle for the class (-1 when the class does not have it).
int CirculoMagia(qint64 idClasse, qint64 idMagia);
// Light, medium and heavy load of a Strength score; 999 each when the table has no row.
std::array<double, 3> Carga(int forca);
// The book's name for the source line.
QString NomeFonte(qint64 idFonte);

// The creature list of an ability for this character: the search its condition makes
// (or, for lycanthropy, the templates).
QStringList CriaturasDaHabilidade(const THabilidade &h, const TPersonagemForma &p, const QString &idModelo,
                                  const QString &fontes);

// The character's benefit rows in the order stored, without the four types that never pass
// to a shape (<CFA>, <PFE>, <CSD>, <RM>). Unlike the reads above, these two let a failed
// statement through (Sql::Erro), for the page to report with the rows it writes.
QList<TBeneficioPersonagem> BeneficiosPersonagem(const QString &idPersonagem);
// Deletes the shape's own benefit rows, before the page writes them again.
void ApagaBeneficiosForma(const QString &idPersonagem);

}

#pragma once
// The identity page's deity, domain and organisation lists without widgets: which rules
// rows they offer (by setting, within the campaign's sources) and the id lists the rules
// engine reads. Every condition is built from whole numbers: sources, setting, deity and
// campaign ids are parsed before they reach a statement; names are looked up bound.
//
//   TLeitorListas l{linhas, nome, id};
//   combo->addItems(Divindade::ListaDivindades(l, Campanha().vFontes));

#include <QString>
#include <QStringList>
#include <functional>

struct TLeitorListas {
    // One column of the rows of a table meeting the condition, in the order read.
    std::function<QStringList(const QString &esquema, const QString &tabela, const QString &campo,
                              const QString &condicao)>
        coluna;
    // dados: the name column of the row with that id ("" when none).
    std::function<QString(const QString &tabela, const QString &campo, const QString &id)> nome;
    // dados: the id of the row with that name (0 when none).
    std::function<int(const QString &tabela, const QString &campo, const QString &valor)> id;
};

namespace Divindade {

inline constexpr const char *Personalizados = "--- PERSONALIZADOS ---";

// The campaign's source ids as whole numbers ("" = every source).
QString Fontes(const QString &vFontes);
// The settings that have dados.listas rows other than game mechanics, in numeric order.
QStringList Cenarios(const TLeitorListas &l, const QString &vFontes);
// "" first, then per setting its heading and its deities by name.
QStringList ListaDivindades(const TLeitorListas &l, const QString &vFontes);
// The deity's divdom domains by name; every domain of the sources when it has none (no
// deity, a heading, a name with no row).
QStringList DominiosDaDivindade(const TLeitorListas &l, const QString &divindade, const QString &vFontes);
QStringList TodosDominios(const TLeitorListas &l, const QString &vFontes);
// "" first, the rules organisations by setting, then the campaign's own under their heading.
QStringList ListaOrganizacoes(const TLeitorListas &l, const QString &vFontes, const QString &idCampanha);
// Ids in numeric order, each once (dados ids; 0 for a name with no row).
QString ListaIds(const QStringList &ids);
QString IdsOrganizacoes(const TLeitorListas &l, const QStringList &nomes);

}

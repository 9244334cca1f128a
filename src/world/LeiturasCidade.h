#pragma once
// The city page's reads of the rules database, without widgets: the deities, a deity's or
// an organisation's id by name, and the lists' column and name reads on the local schema
// (a race's id is Populacao::IdRaca). A table or column name is used only when it is a
// plain name; every value is bound. A database that does not answer gives nothing, except
// for Coluna, which lets its caller say so.
//
//   CmbTemplo->addItems(LeiturasCidade::Divindades(Regras::Banco()));

#include <QString>
#include <QStringList>

class IBancoRegras;

namespace LeiturasCidade {

// Every deity of the rules by name.
QStringList Divindades(IBancoRegras &banco);
// The id of the row of `tabela` (divindade, organizacao...) with that NOME; 0 without one.
qint64 IdPorNome(IBancoRegras &banco, const QString &tabela, const QString &nome);
// One column of the rows of `tabela` meeting `condicao` (which the lists build of whole
// numbers); `campo` may be "distinct(X) X". Throws as the database refuses.
QStringList Coluna(IBancoRegras &banco, const QString &tabela, const QString &campo, const QString &condicao);
// `campo` of the row of `tabela` with that id; "" when none.
QString Nome(IBancoRegras &banco, const QString &tabela, const QString &campo, const QString &id);

}

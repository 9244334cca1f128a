#pragma once
// What the rules engines need of the local rules database: statements with bound values,
// compiled once per text. The data module answers with its connection to "dd.dll";
// tests answer with a database in memory.
//
//   Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT DV FROM classe WHERE ID = ?"));
//   q.bind(1, 5);
//   if (q.step())
//       dv = q.texto(0);

#include "SqlComando.h"

#include <functional>

class IBancoRegras {
public:
    virtual ~IBancoRegras() = default;
    // The statement of this text, reset with nothing bound. Throws Sql::Erro when the
    // database cannot be opened or refuses the text.
    virtual Sql::Comando Prepara(const QString &sql) = 0;
};

namespace Regras {

// The rules database of the moment. Throws Sql::Erro when none is installed.
IBancoRegras &Banco();
// Who answers Banco(): asked on every call, so a data module re-created after a failure
// is the one used. An empty function leaves the engines without a database.
void UsaBanco(std::function<IBancoRegras *()> fonte);

}

#include "PaginasRegistro.h"

#include "AberturaDescricao.h"
#include "Pagina.h"

namespace Descricoes {

namespace {

// Title, a centre line naming the kind, the source line and the description.
TConstrutorPagina PaginaCurta(const QString &centro)
{
    return [centro](TContextoPagina &c) {
        Blocos::Titulo(c);
        Uteis::BuildPage(QStringLiteral("Centro"), QString(), centro);
        Blocos::LinhaFonte(c);
        Blocos::Descricao(c);
    };
}

}

void RegistrarPaginasRegistro(QHash<int, TConstrutorPagina> &paginas)
{
    paginas.insert(Mecanicas, PaginaCurta(QStringLiteral("Mecânica de Jogo")));
    paginas.insert(Organizacoes, PaginaCurta(QStringLiteral("Organização ou Guilda")));
}

}

#pragma once
// The list page of the rules browser without widgets: its kinds, the source and setting
// lists of a kind, the catalogue values its filter combos offer, the listing itself, and
// the bestiary opener that kind 20 calls.

#include "AberturaDescricao.h"
#include "CondicoesLista.h"
#include "ResultadoLista.h"

#include <QObject>
#include <QStringList>

namespace Descricoes {

// The captions of the kind selector; the last one (the bestiary) only outside the sheets.
QStringList TiposDescricao(bool daFicha);

struct TFontesTipo {
    QStringList livros;   // after "Todas"
    QStringList cenarios; // after "Todos"
};
// The books that hold entries of the kind, and their settings ordered by name.
TFontesTipo FontesDoTipo(int tipo);

// The distinct non-empty values of one catalogue column, sorted.
QStringList ValoresColuna(const QString &tabela, const QString &coluna, const QString &condicao = QString());

struct TListagem {
    TConsultaLista consulta;
    QList<TLinhaResultado> linhas;
};
// The whole listing of a kind: source part, setting part, the kind's conditions, run.
TListagem Listar(int tipo, const TPainelLista &p, const TContextoLista &ctx, int indiceFonte, const QString &livro,
                 int indiceCenario, const QString &cenario, const TEscolhaLista &esc = {});

// The kind a picker opens on (-1 for a text that names none).
int TipoDaEscolha(const QString &pickKind);

// What a picker request adds to a listing, with the requirement boxes as ticked. A class
// chosen in the items panel (index 0 included) drops the request's item condition for
// the rest of the picker. With "meets the requirements" ticked and no qualifying classes
// in the request, they are computed once, kept in the request and handed to the level form.
TEscolhaLista EscolhaDoPedido(TPedidoEscolha &pedido, bool chkPre, bool chkCustom, bool chkUsar, int indiceItemCla);

// The bestiary form, opened for kind 20; a fake stands in until that form exists.
class IAbridorBestiario {
public:
    virtual ~IAbridorBestiario() = default;
    virtual void Abrir(QObject *chamador) = 0;
};
IAbridorBestiario *AbridorBestiario();
void DefinirAbridorBestiario(IAbridorBestiario *abridor);

}

#pragma once
// The reading page of one rules entry or help topic: the frame every page shares, the
// blocks several kinds use, and one page builder per kind, registered so that each
// kind's page can be added on its own. Builds the page text; the form shows it.

#include "TabelasClasse.h"
#include "Tags.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

namespace Descricoes {

// Where pages read: the query facade in the program, a fake in tests.
class IFonteLeitura {
public:
    virtual ~IFonteLeitura() = default;
    virtual QString SelectRows(const QString &banco, const QString &tabela, const QString &campos,
                               const QString &condicao, const QString &limite) = 0;
    virtual QString LookupName(const QString &banco, const QString &tabela, const QString &campo,
                               const QString &id) = 0;
    // The id of the first row whose column holds the value; 0 when none.
    virtual int LookupID(const QString &banco, const QString &tabela, const QString &campo, const QString &valor);
    virtual QString SourceBooks(const QString &id) = 0;
    // A column of a feat or an item by id, through the rules caches.
    virtual QString FeatLookup(const QString &id, const QString &coluna);
    virtual QString ItemLookup(const QString &id, const QString &coluna);
    // The name other users see for an account, as the server answers it.
    virtual QString NomeUsuario(const QString &id);
};
IFonteLeitura &Fonte();
// nullptr puts the query facade back.
void DefinirFonte(IFonteLeitura *fonte);

// The main record of a kind: schema, table, columns and row limit.
struct TTabelaTipo {
    QString banco;
    QString tabela;
    QString campos;
    QString limite;
};
// Kinds 0 to 19; an empty table for any other number.
TTabelaTipo TabelaDoTipo(int tipo);

// An id the program may write into a condition: a whole number and nothing else.
std::optional<qint64> IdInteiro(const QString &id);

// What a kind's page builder works with.
struct TContextoPagina {
    QString idTexto;
    std::optional<qint64> id; // absent when idTexto is not a whole number
    QString nome;
    int tipo = 0;
    int origem = 1;
    // The form was opened on this one page (ReadingOnly).
    bool somenteLeitura = false;
    QString registro; // the main record text; empty when there is none
    // Web pictures the page names and may show.
    QList<QUrl> imagens;
    // Set by the class page.
    QString idClasse;
    TTabelasClasse tabelas;

    // A column of the main record; empty when absent.
    QString Coluna(const QString &coluna) const { return Uteis::GetTag(registro, coluna); }
};

using TConstrutorPagina = std::function<void(TContextoPagina &)>;
// Registers the page of a kind and answers the one it replaces; an empty one leaves the
// kind without a page of its own.
TConstrutorPagina RegistrarPagina(int tipo, TConstrutorPagina construtor);
// Whether a kind has its own page (the others show title, source and description).
bool TemPaginaPropria(int tipo);

// Blocks shared by the kinds' pages, written into the page under construction.
namespace Blocos {
void Titulo(const TContextoPagina &c);
// "Fonte: <book>  <b>Pag:</b> <page>" when ID_FON is a whole number above 0; an issue
// number above 0 (periodicals) goes after the book as " nº <edicao>".
void LinhaFonte(const TContextoPagina &c, const QString &edicao = QString());
// "Cenário: <setting>" when ID_CEN is a whole number above 0.
void LinhaCenario(const TContextoPagina &c);
// The picture of the entry from imagens.<tabela>, when it has one.
void Imagem(TContextoPagina &c, const QString &tabela);
// The same for a picture kept under another id than the entry's.
void Imagem(TContextoPagina &c, const QString &tabela, qint64 id);
// Blank line, the heading, the description, blank line.
void Descricao(const TContextoPagina &c, const QString &cabecalho = QStringLiteral("Descrição"));
// The automation note of kinds 0, 8, 9, 10, 17 and 19 from AUTOMACAO.
void NotaAutomacao(const TContextoPagina &c);
}

// The note's wording for a kind and an AUTOMACAO value; empty when there is none.
QString TextoAutomacao(int tipo, const QString &valor);

// Walks the rows of a multi-row answer once, in order; rows whose block is blank are
// skipped when asked.
void ParaCadaLinha(const QString &registro, bool pularVazias, const std::function<void(const Uteis::RecordReader &)> &f);

struct TPaginaLida {
    bool montada = false;   // false when the name was empty: nothing is shown
    QString html;           // the whole page
    QString titulo;         // LbListar
    QString textoLeitura;   // vTextoLeitura: the entry's description
    QString idClasse;       // vIdClasse, when a class page set it
    TTabelasClasse tabelas; // the grids under a class page
    QList<QUrl> imagens;    // web pictures the page may load
};

// Builds the page of entry `id` of kind `tipo`. `origem` 0: the browser's own list;
// 1: any other part of the program. `somenteLeitura`: the form was opened on this page.
TPaginaLida MontaLeitura(const QString &id, const QString &nome, int tipo, int origem, bool somenteLeitura = false);

}

#pragma once
// The places search and what hangs off it, without a window: the condition each kind of
// search sends (the sale table included), the shops a town of its size needs, and the
// description pages of worlds, cities and shops built from what the editors hold.

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace BuscaLocais {

// The clauses the sale of an item of that classification and price adds to the shops of
// the city; empty when no line of the table matches (every place of the city then).
QString ClausulaVenda(const QString &classificacao, double valor);

// The filter as a LIKE pattern that finds the text anywhere, "%" and "_" matching
// themselves, quoted and with its ESCAPE clause.
QString PadraoFiltro(const QString &texto);

struct TEntradaBusca {
    QString tipo;           // "Mundo", "Cidade" or "Comércio"
    QString chamador;       // CallingFormName ("Venda": sale mode)
    QString idMundo, idCidade;
    QString idCampanha;
    bool mestreCampanha = false;
    QString classificacao;  // the item being sold, in sale mode
    double valor = 0;
    QString filtro;         // as typed
};

struct TPlanoBusca {
    bool conhecido = false;  // one of the three kinds; otherwise the tab stays as it is
    QString rotulo, rotuloEscolher;
    bool mostraMapa = false, mostraProibe = false, mostraCitDef = false, mostraTipo = false;
    QString alerta;          // shown; the search stops
    bool fecha = false;      // with the alert: the form closes
    QString condicao;        // for "ID, NOME, TIPO" of campanha.local
    bool pulaOcultos = false; // a buying visit leaves the hidden shops out
};
TPlanoBusca Planeja(const TEntradaBusca &e);

// --- the shops a town needs ---------------------------------------------------------
// The shop types a city of that type position requires, in the order they are checked.
QStringList TiposRequeridos(int indiceTipoCidade);
struct TFaltaComercios {
    QString faltando;  // "a", "a e b", "a, b e c"; empty when nothing is missing
    QString criar;     // the first missing type, the armoury by the town's size
};
// `existentes`: the TIPO of every visible shop of the city.
TFaltaComercios Faltantes(int indiceTipoCidade, const QString &tipoCidade, const QStringList &existentes);
QString PerguntaFaltantes(const QString &nomeCidade, const QString &faltando);

// --- description pages ---------------------------------------------------------------
// A list's text, empty when nothing is chosen.
struct TMundoPagina {
    QString nome, imagem, link, resumo, descricao;
    QList<QStringList> regioes;  // data rows: name, type, located in
    QString plano, cenario, tendencia, magias, panteao, divindade;
    QString gravidadeTipo, gravidadeFator, estacoes, agua;
    QString tempMin, tempMax;
    QString passagem, horasDia, diasSemana, semanasMes, diasMes, mesesAno, diasAno;
    QString oxigenio, nitrogenio, outrosGases, venenoso;
};
struct TCidadePagina {
    QString tipo, nome, imagem, link, titulo, hemisferio, zona, localizada, longitude, latitude, referencia,
        ambiente, altitude, vegetacao;
    QString populacao, economia, riqueza, idiomaRuas, idiomaPlacas, poder, poderOculto, tendenciaPoder;
    QList<QStringList> racas;    // race, share
    QStringList templos, organizacoes;
    QList<QStringList> pessoas;  // post, race, name, sex
    QString legais, historia;
};
struct TItemPagina {
    QString nome, quantidade;
    double valorRegras = 0;  // the rules database's price of the row's item
};
struct TComercioPagina {
    QString tipo, nome, cidade, imagem;
    QList<QStringList> pessoas;  // post, race, name, sex
    QList<TItemPagina> itens;
    QString percentual;          // "110%"
    QString historia;
};
struct TPagina {
    QString titulo;  // the page tab's label
    QString html;
    QList<QUrl> imagens;  // the pictures the page names
};
TPagina PaginaMundo(const TMundoPagina &m);
// `mapa`: the campaign's map rule; only 0 shows the city's people, economy and texts.
TPagina PaginaCidade(const TCidadePagina &c, int mapa);
TPagina PaginaComercio(const TComercioPagina &c);

}

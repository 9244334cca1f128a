#pragma once
// A shop (a place of a city that is not a world or a city): its type and what the type
// brings in a city of a given type, the commerce document it is stored in, its summary,
// the stock rows with their prices, sorting and search, the rules browser's condition for
// its stock, and its load, save and deletion through the server.

#include "AberturaDescricao.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

class IniStore;

namespace Comercio {

struct TTipoLoja {
    const char *nome;
    int fator;      // times the city's size factor; with `fixo`, the count itself
    bool fixo;
    int piso;       // the least value limit
    bool amaldicoados, qualidade, ofertas;
};
// The 17 shop types in the type list's order.
const QList<TTipoLoja> &TiposLoja();
QStringList NomesLoja();
const TTipoLoja *TipoLoja(const QString &nome);

struct TCidadeLoja {
    const char *nome;
    int fator;          // town size factor
    const char *preco;  // default price; null: the price stays
};
// The 15 city types in the city type list's order; their value limits are TiposCidade's.
const QList<TCidadeLoja> &CidadesLoja();

// "85%" .. "200%", 22 items; "100%" is the default.
const QStringList &Precos();
// The quality radios' texts and the stored words.
enum class TQualidade { Nenhuma, Pobre, Padrao, Boa };
QString TextoQualidade(TQualidade q);   // "Pobre", "Padrão", "Boa"
QString ChaveQualidade(TQualidade q);   // "Ruim", "Padrão", "Boa"

// What choosing a shop type sets, in a city of type index `indiceCidade` named `tipoCidade`.
struct TAjusteTipo {
    QString limite;  // "300,00"
    int de = 1, ate = 1;
    QString preco;   // empty: the price stays
    bool qualidade = false, amaldicoados = false, ofertas = false;
};
TAjusteTipo AjusteTipo(const QString &tipoLoja, int indiceCidade, const QString &tipoCidade);

// Stock grid columns.
enum TColuna { ScItem = 0, ScQtde = 1, ScId = 2, ScValor = 3, ScBase = 4, ScClass = 5, ScCustom = 6, kColunas = 7 };

struct TLoja {
    QString tipo, nome;
    QString compartilhamento;
    QList<QStringList> pdm;    // post, race, name, sex
    TQualidade qualidade = TQualidade::Padrao;
    bool amaldicoados = false;
    QString preco;             // one of Precos(), or empty
    QList<QStringList> itens;  // the seven columns
    QString imagem;

    bool operator==(const TLoja &) const = default;
};

// A stored keeper row: three fields and the rest as the sex.
QStringList LinhaPDM(const QString &texto);
// A stored stock row: six fields, and the rest without its final "|" as the custom code.
QStringList LinhaItem(const QString &texto);
// The store's shop; a stored price outside the list reads as none, an unknown quality as
// Nenhuma (the radios stay as they are).
TLoja Le(const IniStore &store);
// The shop into the store: [Geral], [PDM] and [Itens] written anew, [Infos] Imagem.
void Grava(IniStore &store, const TLoja &loja);
// "Estalagem Padrão  Preço 100%".
QString Resumo(const TLoja &loja);
// A text put into a stored row: without "|", which would split it.
QString SemBarra(const QString &texto);

// Price factor of a price text: its digits / 100, 1 without digits.
double Fator(const QString &preco);
// A price text of the grid ("12,50") as a number; 0 when it is none.
double Valor(const QString &texto);
QString TextoValor(double valor);
// The SIMILAR of a rules item id (Uteis::ItemLookup in the program).
using TSimilar = std::function<QString(const QString &idItem)>;
// The shown price of one unit: trade goods, and animal mounts under the house rule, at
// their own price.
QString PrecoMostrado(double base, const QString &classe, const QString &idItem, double fator, bool montariaBenDeTroca,
                      const TSimilar &similar);

struct TEntrada {
    QString idItem;
    double valor = 0;
    QString classe, codigo;
};
// Adds a stock row, or (a name already there) only replaces the quantity of each such
// row; true when it replaced.
bool Adiciona(QList<QStringList> &itens, const QString &nome, const QString &quantidade, const TEntrada &e,
              double fator, bool montariaBenDeTroca, const TSimilar &similar);
// Every row's shown price again from its base price and its own item id.
void Reprecifica(QList<QStringList> &itens, double fator, bool montariaBenDeTroca, const TSimilar &similar);
// Stable sort by a column: accents ignored, by character code; column 4 as zero-padded text.
void Organiza(QList<QStringList> &itens, int coluna);
// The column a click on the title row sorts by.
int ColunaDoTitulo(int coluna);
// The first row whose name begins with the text, else the first that holds it (case
// ignored); -1 for a blank text or no match.
int IrPara(const QList<QStringList> &itens, const QString &texto);
// Where the information button floats beside grid row `linha` (row 0 is the title).
QPoint PosicaoInfo(int larguraGrade, int topoGrade, int linha, int rolagem);

// The rules browser's condition for the stock of a shop type; a limit read as a number
// above 0 bounds the value unless an inn or tavern line applies.
Descricoes::TFiltroItem Filtro(const QString &tipoLoja, TQualidade qualidade, const QString &limite,
                               bool amaldicoados);

// --- through the server ---

struct TCarga {
    bool ok = false;
    QString dono, nome, descricao;
    TLoja loja;
    QString erro;
};
// The row and the store of place `id`.
TCarga Carregar(const QString &id);

struct TSalvar {
    QString id;  // "0" inserts
    QString dono, usuario, campanha, idCidade;
    TLoja loja;
    int comum = 3;
    QString descricao;
    bool comDescricao = true;  // a purchase's save leaves the text as it is
};
struct TSalva {
    bool ok = false;
    QString id;
    QString erro;
};
TSalva Salvar(TSalvar s);

// The place goes (its creator only); the reason when it did not.
QString Excluir(const QString &id);

}

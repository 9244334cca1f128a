#pragma once
// The operation panel of the ledger: its vocabulary (operation texts, offers by the row's
// origin, percentages, money entries, catalogue categories), the house rules that price
// an operation, and Aplica, which turns a prepared panel into rows. Sales, group loot,
// undoing a sale and deleting a row are server methods of one transaction each
// (TServidorOperacoes); a purchase, acquisition, money entry or change of one row goes
// through the row builders and LinhaItem::Grava. Nothing here shows a widget.
//
//   TPainelOperacao p = ...;                 // what the panel holds
//   TResultadoOperacao r = OperacoesItens::Aplica(p, deps);
//   if (!r.mensagem.isEmpty()) ...           // alert, error or confirmation to show

#include "AberturaDescricao.h"
#include "LinhaItem.h"
#include "RegraVenda.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

class ICatalogoItens;

// The ledger's multi-row moves on the server. Each answers whether it ran; a refusal
// comes back in `erro` with the server's own words. Tests put fakes in it.
struct TServidorOperacoes {
    // qtde as typed, unitario the unit price after the percentage.
    std::function<bool(qint64 id, double qtde, double unitario, int percentual, const QString &nota, QString &erro)>
        VenderItem;
    std::function<bool(qint64 id, double qtde, double unitario, int percentual, const QString &nota, QString &erro)>
        VenderEspolio;
    std::function<bool(qint64 id, QString &erro)> DesfazerVenda;
    std::function<bool(qint64 id, QString &erro)> ExcluirItem;
    // A gift, loan, payment or return to another character: both sides at once.
    std::function<bool(qint64 id, qint64 receptor, int operacao, double quantidade, const QStringList &textos,
                       QString &erro)>
        Transferir;
};

// The program's one; by default each calls the server method of the same name.
TServidorOperacoes &ServidorOperacoes();

namespace OperacoesItens {

// --- vocabulary ---------------------------------------------------------------------

// CmbITMTp before an entry button or a row fills it.
QStringList ListaDesenhada();

// The operations offered for a selected ledger row, by its ORIGEM (and SOMA for a sale);
// `campanha` when the character plays in a campaign. `aplica`: whether the apply button
// shows when the first entry is chosen.
struct TOfertas {
    QStringList textos;
    bool aplica = false;
};
TOfertas OfertasPorOrigem(const QString &origem, const QString &soma, bool campanha);

// CmbPct: "0".."100" by 1, then "105".."200" by 5.
QStringList Percentuais();
// The index of `pct` in the list; a number above 0 that is missing is appended first.
// -1 for no selection ("" or not a number, or 0 missing).
int SelecionaPercentual(QStringList &lista, const QString &pct);

// The money entries of CmbItens: the starting one only on an empty ledger.
QStringList EntradasDinheiro(bool gradeVazia);
// The catalogue name of a money kind typed as `entrada`.
QString NomeTipo(const QString &entrada);

// The fifteen catalogue category buttons: the picker's kind and its extra condition.
struct TCategoria {
    QString botao, rotulo, tipo, filtro;
};
const QVector<TCategoria> &Categorias();
// The picker's condition of category i, built in code: its SQL is the filtro above.
Descricoes::TFiltroItem FiltroCategoria(int i);

// "Comprar Item" opens the city's shop: the campaign buys only there and the user is
// neither its master nor playing a non-player character.
bool CompraNaLoja(const QString &compra, bool mestre, bool pdm);

// --- pricing --------------------------------------------------------------------------

struct TRegrasVenda {
    QString percentualVenda;        // [Config] PercentualVenda as stored
    bool montariaBenDeTroca = false;
    bool economiaX10 = false;
    // The campaign's sale percentage: 50 when it is no number.
    int PercentualVendaNumero() const;
};

// The sale rule shared with the server's shop trade.
using RegraVenda::SemReducao;
// The percentage a sale starts at for a row of this classification; nullopt keeps it.
std::optional<QString> PresetVenda(const QString &classificacao, const QString &similar, const TRegrasVenda &r);
using RegraVenda::ReduzVenda;
// The unit value of an item operation: the catalogue price (×10 for workers under
// EconomiaX10) at the percentage, reduced for a sale.
double ValorUnitario(double precoCatalogo, const QString &nome, QChar letra, int percentual, bool semReducao,
                     const TRegrasVenda &r);

// What a spell stored in an item (<HSM>) makes of its charges and consumption.
struct TCargas {
    QString cargas;
    int consumo = 0;
};
TCargas CargasHSM(const QString &beneficios, qint64 idItem, const QString &cargas, int consumo);
// The charges as written: their digits, empty for none.
QString CargasGravadas(const QString &cargas);

// SOMA and CARGA when a selected row changes operation; empty SOMA keeps the row's.
struct TMudanca {
    QString soma, carga;
    bool registraAquisicao = false;
};
TMudanca Mudanca(QChar letra, const QString &cargaAtual);

// --- applying ----------------------------------------------------------------------------

struct TPainelOperacao {
    TLinhaItem linha;               // the selected row; empty for none
    QString operacao;               // the text chosen in CmbITMTp
    QString entrada;                // the item's name or the money entry
    QString qtde, percentual, cargas, nota;
    bool carga = true, flutua = false;
    bool inserir = true;            // entry mode "Insert" (else "Edit")
    qint64 idCatalogo = 0;          // the item picked from the catalogue
    bool custom = false;            // a customised item: its code and price
    QString codigoCustom;
    double precoCustom = 0;
    double dinheiro = 0;            // the money shown
    TRegrasVenda regras;
    qint64 idPer = 0, idCmp = 0;
    bool mestre = false, pdm = false;
};

struct TDependenciasOperacao {
    const ICatalogoItens *catalogo = nullptr;
    // The catalogue id of an item by its ITEM ("" when none).
    std::function<QString(const QString &nome)> idPorNome;
    std::function<int(TLinhaItem &)> grava;
    TServidorOperacoes *servidor = nullptr;
    // A line of the campaign's log in the player's name.
    std::function<void(const QString &texto)> registra;
};

struct TResultadoOperacao {
    enum Tipo { Nenhuma, Alerta, Erro, Confirmacao };
    Tipo tipo = Nenhuma;
    QString mensagem;
    QString foco;                   // the control to focus after an alert
    bool gravou = false;            // rows written: the ledger is loaded again
    qint64 idLinha = 0;             // the row inserted or changed
    QString percentual;             // the percentage the rules chose, when they changed it
    bool bonusInerente = false;     // the new row gives a permanent bonus
};

TResultadoOperacao Aplica(const TPainelOperacao &p, const TDependenciasOperacao &d);

}

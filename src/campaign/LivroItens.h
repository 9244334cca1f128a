#pragma once
// The party's ledger (campanha.itens) as plain rules: money and gains of a character,
// what a send writes, damage and repair costs. No window and no server: the items tab
// reads rows, asks these, and writes what they answer.

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace LivroItens {

// Money codes: ledger rows that stand for resources, not objects.
constexpr int kGanhos = 2, kEntradas = 10, kGastos = 3, kSaidas = 11, kPegoMestre = 14, kMelhoria = 15;
// The four money rows the master sends: 2 and 10 pay in, 3 and 11 take out.
bool EhDinheiro(qint64 idItem);
QString NomeDinheiro(qint64 idItem);

// An amount typed by a person: "12,5", "12.5", " 3 ". Nothing for an empty text,
// letters, or a value that is not finite.
std::optional<double> LerValor(const QString &texto);
// "12,50": two decimals with a decimal comma, as the tab shows amounts.
QString Virgula(double valor);

// The columns of a row the money summary needs.
struct TLinha {
    qint64 idItem = 0;
    double valor = 0;
    QString origem;
    QString soma;
};
// Money in minus money out: VALOR of the "E" rows less VALOR of the "S" rows.
double Dinheiro(const QList<TLinha> &linhas);
// What the master gave: money codes 1, 2, 10 and 16 whole, and half of what was
// given free and identified.
double Ganhos(const QList<TLinha> &linhas);
// The three lines of the summary box.
QStringList Resumo(const QList<TLinha> &linhas, const QString &poNivel, const QString &poProximo,
                   const QString &cargas);

// How an item goes to a character.
enum class Identificacao { Identificado, NaoIdentificadoUsa, NaoIdentificadoNaoUsa };
struct TPedidoEnvio {
    bool cobrando = true;
    Identificacao identificacao = Identificacao::Identificado;
    int percentual = 100;
    QString nome;              // the row's ITEM, the true name
    QString descricao;         // what a player sees of a not-identified item
    QString descricaoRegras;   // the rules item's IDENTIFICAR, used when the box is blank
    QString quantidade;        // as typed
    double valor = 0;          // the row's VALOR
};
struct TEnvio {
    QString erro;              // an alert; nothing is written when set
    QString origem;            // "A", "I", "X" or "C"
    QString soma;              // "S" when charged, empty (Null) when free
    int percentual = 100;
    QString item;
    QString identificar;       // empty is written as Null
    int quantidade = 1;
    double valor = 0;
};
TEnvio Envio(const TPedidoEnvio &p);
// A typed quantity: a whole number above 0, otherwise 1.
int Quantidade(const QString &texto);

// A money row sent to a character.
struct TEnvioDinheiro {
    QString erro;
    QString soma;              // "E" for 2 and 10, "S" for 3 and 11
    double valor = 0;
};
TEnvioDinheiro EnvioDinheiro(qint64 idItem, const QString &valorTexto);

// The item's total hit points: the third "|" field of QUEBRAR, 30 unless a whole number above 0.
int PvTotal(const QString &quebrar);
// Damage as a percentage of the total.
double PercentualDano(int pv, int total);
// The damage glyph of the repair button for a classification; -1 keeps the glyph.
int Glifo(const QString &classificacao, double percentual);
// The repair button's caption: "Reparar (15/30 PVs | 50,00%)".
QString RotuloReparo(int pv, int total, double percentual);
// A fifth of the base item's market price (the price itself when not positive).
double Quinto(double valorBase);
// A smith's proposed cost: the fifth times the damage percentage, to the cent.
double CustoProposto(double quinto, double percentual);

// The nine repair options, in the order of the group; their numbers (1..9) are what
// RepararItem takes.
struct TOpcaoReparo {
    int numero;
    const char *nome;          // the radio button's name
    const char *texto;
    bool cobra;                // writes a charge row
    bool parcial;              // damage comes from a box
};
const QList<TOpcaoReparo> &OpcoesReparo();
// The digits of a box, as the new damage ("" counts 0).
int Digitos(const QString &texto);

}

#pragma once
// Pure computations of the ledger load: the 17-column grid row, the weight of one row,
// the weapon resize factor, the balance of the grid, the load category with its label,
// the floating-load penalty and the damage markers of the worn armour and shield.

#include "CatalogoItens.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

// Columns of the ledger grid (row 0 holds the captions).
namespace ColGrade {
inline constexpr int Id = 0, IdItem = 1, Item = 2, Qtd = 3, Atual = 4, Cargas = 5, Valor = 6, Percentual = 7,
                     Origem = 8, Carga = 9, Flutua = 10, Soma = 11, Nota = 12, Custom = 13, Consumo = 14,
                     Classificacao = 15, Peso = 16;
inline constexpr int Colunas = 17;
}
using Grade = QVector<QStringList>;

namespace CargaItens {

QStringList Titulos();
QStringList LinhaVazia();

// The digits of a text read as a number (0 when none).
qint64 Digitos(const QString &t);
// Whether a quantity is held: above 0 read as a number, or by its digits when unreadable.
bool Possui(const QString &atual);
// A number with a decimal comma or point; padrao when unreadable.
double Numero(const QString &t, double padrao);
// Plain decimal notation with a decimal comma ("43,5", "100").
QString Decimal(double v);

// Resize factor of a weapon of catalogue size `tamanho` customised to size index `t`
// ("" or unreadable as the table's default for that size).
double FatorTamanho(const QString &tamanho, const QString &t);

// Weight of one grid row (not a money row): unit weight from the catalogue, custom
// material rule, kind 5 in proportion, quantity, size factor for worn kinds, resize.
double PesoLinha(const QStringList &linha, const ICatalogoItens &catalogo, double fatorTamanho);

// Money balance over grid rows from 1: column 6 (decimal comma) by column 11.
double SaldoGrade(const Grade &grade);

// The thresholds of a Strength score from the table's rows (`linha`, none when missing).
// The table stops at 29: a higher score reads the row between 20 and 29 with the same last
// digit, four times over for every ten points above it. A missing row gives 999 each.
TLimitesCarga LimitesForca(int forca, const std::function<std::optional<TLimitesCarga>(int forca)> &linha);

struct TCategoria {
    QString categoria; // "Acima", "Pesada", "Média", "Leve"
    QString rotulo;
};
TCategoria Categoria(double carregado, const TLimitesCarga &limites, double multiplicador);
// 6 above the heavy threshold, 3 above the medium one, else 0.
int PenalidadeFlutuacao(double somaFlutuacao, const TLimitesCarga &limites, double multiplicador);

// A damage marker as the page (30 wide) and the sheet (28) draw it; width 0 is hidden.
struct TMarcador {
    int larguraPagina = 0;
    int larguraFicha = 0;
    int imagem = -1;
};
TMarcador MarcadorArmadura(double percentual);
TMarcador MarcadorEscudo(double percentual);

}

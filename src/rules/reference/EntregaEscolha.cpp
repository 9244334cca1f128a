/*
 * Turns a picked catalogue item into the values handed to the items form, and works out shop
 * stock. For an item, LeItem reads the row first and its TItemLido goes to ItemParaItens, which
 * makes no query and derives the form's controls from it. Stock runs separately: the number from
 * BaseEstoque is the input QuantidadeEstoque expects. Nothing is kept between calls.
 */
#include "EntregaEscolha.h"

#include "Consulta.h"
#include "Dice.h"
#include "Tags.h"
#include "Texto.h"

namespace Descricoes {

TItemLido LeItem(const QString &id)
{
    TItemLido r;
    bool ok = false;
    const qlonglong n = id.trimmed().toLongLong(&ok);
    if (!ok)
        return r;
    // The id goes into the condition as the parsed number, not as the received text, so text that
    // is not a whole number never reaches the query.
    Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("item"),
                                            QStringLiteral("ITEM,FLUTUA,CARGAS,CLASSIFICACAO,VALOR,MAGICO,CONSUMO"),
                                            QStringLiteral("ID = 0") + QString::number(n), QStringLiteral("1")));
    if (!l.next())
        return r;
    r.ITEM = l.value(QStringLiteral("ITEM"));
    r.FLUTUA = l.value(QStringLiteral("FLUTUA"));
    r.CARGAS = l.value(QStringLiteral("CARGAS"));
    r.CLASSIFICACAO = l.value(QStringLiteral("CLASSIFICACAO"));
    r.VALOR = l.value(QStringLiteral("VALOR"));
    r.MAGICO = l.value(QStringLiteral("MAGICO"));
    r.CONSUMO = l.value(QStringLiteral("CONSUMO"));
    r.valor = r.VALOR.trimmed().toDouble(&ok);
    if (!ok)
        r.valor = 0;
    r.consumo = r.CONSUMO.trimmed().toInt(&ok);
    if (!ok)
        r.consumo = 0;
    return r;
}

TItemParaItens ItemParaItens(const QString &id, const QString &mostrado, const TItemLido &l, const QString &custom,
                             bool mestre)
{
    TItemParaItens r;
    r.idItem = id;
    r.EdtItem = l.ITEM;
    r.ChkFlutua = l.FLUTUA == QLatin1String("1");
    r.EdtITMCGs = l.CARGAS;
    // The charges row needs a consumo of at least 2: 2 to 4 is labelled "Cargas", 5 and up
    // "g,ml,un".
    r.LayITMCGs = l.consumo > 1;
    r.LbITMCGs = l.consumo < 5 ? QStringLiteral("Cargas") : QStringLiteral("g,ml,un");
    const QString &c = l.CLASSIFICACAO;
    const bool melhoravel = c.contains(QStringLiteral("Arma")) || c == QLatin1String("Escudo") ||
                            c == QStringLiteral("Munição") || mostrado.contains(QLatin1Char('*'));
    // MAGICO 0 is how the catalogue marks a mundane item, as the items panel reads it.
    const QString digitos = Uteis::DigitsOnly(l.MAGICO);
    // A MAGICO without digits counts as mundane, just like 0.
    const bool magico = !digitos.isEmpty() && digitos.toLongLong() > 0;
    r.LayMelhor = melhoravel && !magico && (custom != QLatin1String("Mestre") || mestre);
    return r;
}

int BaseEstoque(const QString &t)
{
    static const QList<QPair<QString, int>> bases = {
        {QStringLiteral("Alfaiataria"), 6},
        {QStringLiteral("Armoaria (Mágicos e Mundanos)"), 3},
        {QStringLiteral("Armoaria (Mágicos)"), 3},
        {QStringLiteral("Armoaria (Mundanos)"), 10},
        {QStringLiteral("Empório"), 50},
        {QStringLiteral("Estábulo"), 6},
        {QStringLiteral("Imobiliária"), 3},
        {QStringLiteral("Joalheria"), 6},
        {QStringLiteral("Loja de Componentes"), 30},
        {QStringLiteral("Loja de Itens Mágicos"), 3},
        {QStringLiteral("Loja de Alquimicos"), 20},
        {QStringLiteral("Mercearia"), 50},
        {QStringLiteral("Todos os Itens Mundanos"), 50},
        // The places form names the same shop this way.
        {QStringLiteral("Qualquer Item Mundano"), 50},
    };
    // Names must match exactly, accents and case included; the looser "Taverna" test runs only
    // afterwards, and other shops get 10.
    for (const auto &b : bases)
        if (b.first == t)
            return b.second;
    if (t.contains(QStringLiteral("Taverna")))
        return 99;
    return 10;
}

int QuantidadeEstoque(int base)
{
    // Integer division rounds down and the die takes the remainder: base 50 gives 16 plus a roll
    // of 34, so both parts add up to the base.
    const int terco = base / 3;
    return terco + Uteis::RollDie(base - terco);
}

}

/*
 * Prepares a shop trade, sends it to the server and turns the answer into what the items form
 * records. The helpers at the top make the free text of fields and stock cells into numbers, with
 * a default when there is none. Buying and selling both look up extra item columns through the
 * caller's catalogue function and pass them along with the call. An exception from the call goes
 * straight through to the caller, so a result exists only for a trade that was answered.
 */
#include "TrocaLoja.h"

#include "ServerCall.h"

#include <QJsonObject>

#include <cmath>

namespace TrocaLoja {

namespace {

QString digitos(const QString &t)
{
    QString d;
    for (QChar ch : t)
        if (ch.isDigit())
            d += ch;
    return d;
}

int inteiro(const QString &t, int seNao)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : seNao;
}

}

// With a stock of "3", typing "5" gives "3", while "2" or an unreadable text gives nullopt and the
// field is left alone.
std::optional<QString> LimitaQtde(const QString &digitado, const QString &estoque)
{
    const int e = inteiro(estoque, 1);
    if (inteiro(digitado, 0) > e)
        return QString::number(e);
    return std::nullopt;
}

int QtdeCompra(const QString &digitado) { return std::max(1, inteiro(digitado, 1)); }

// Cuts the text from bracket to bracket. "<BC><HSM>123[1][5][7]|" gives spell 123 from the digits
// before the first "[", then skips two brackets to reach level 5, and one more for class 7. A
// missing bracket makes indexOf answer -1; the max turns that into an empty part, where left(-1)
// would return the whole text.
TConjuracao DivideConjuracao(const QString &custom)
{
    TConjuracao c;
    QString t = custom;
    c.idMagia = digitos(t.left(std::max<qsizetype>(0, t.indexOf(QLatin1Char('[')))));
    for (int i = 0; i < 2; ++i)
        t = t.mid(t.indexOf(QLatin1Char('[')) + 1);
    c.ncj = t.left(std::max<qsizetype>(0, t.indexOf(QLatin1Char(']'))));
    t = t.mid(t.indexOf(QLatin1Char('[')) + 1);
    c.idClasse = t.left(std::max<qsizetype>(0, t.indexOf(QLatin1Char(']'))));
    return c;
}

bool Conjuracao(const QString &nome, const QString &custom)
{
    return nome.contains(QStringLiteral("Conjuração de")) && !custom.isEmpty() && custom != QLatin1String("Null");
}

TCompra Comprar(const QString &idLocal, int chave, const QStringList &linha, int qtde, const QString &idPer,
                const QString &tipoLoja, const TCatalogo &catalogo)
{
    const QString idItem = linha.value(2).trimmed();
    // Without a catalogue function each column is sent as empty text.
    const auto col = [&](const char *c) { return catalogo ? catalogo(idItem, QString::fromLatin1(c)) : QString(); };
    const QString beneficios = col("BENEFICIOS"), cargas = col("CARGAS"), cls = col("CLASSIFICACAO");
    const QJsonValue r = Uteis::ServerCall(
        QStringLiteral("ComprarItem"),
        QJsonArray{idLocal, chave, linha.value(0), qtde, idPer,
                   QJsonArray{beneficios, cargas, cls, col("CONSUMO"), col("SIMILAR")}});
    TCompra c;
    c.id = qint64(r.toObject().value(QStringLiteral("id")).toDouble());
    c.estoque = r.toObject().value(QStringLiteral("estoque")).toInt();
    c.idItem = idItem;
    c.item = linha.value(0);
    c.cargas = cargas;
    c.classificacao = cls;
    // The ledger row's as the server wrote it: the code as the items form keeps it.
    const QString codigo = linha.value(6);
    // The row's own code wins over the catalogue's benefits, and a lone "." counts as no benefits.
    c.custom = !codigo.isEmpty() ? codigo + QLatin1Char('|')
               : !beneficios.isEmpty() && beneficios != QLatin1String(".") ? beneficios + QLatin1Char('|')
                                                                            : QString();
    c.custom.replace(QLatin1Char(';'), QLatin1Char(','));
    const QString d = digitos(cargas);
    // Services and whatever a tavern or inn sells start at 0. Otherwise the digits of the charges
    // are multiplied by the quantity, so "50" bought twice gives "100"; without digits the
    // quantity itself is kept.
    c.atual = tipoLoja.contains(QLatin1String("Taverna")) || tipoLoja.contains(QLatin1String("Estalagem")) ||
                      cls == QStringLiteral("Serviço")
                  ? QStringLiteral("0")
              : !d.isEmpty() ? QString::number(d.toLongLong() * qtde)
                             : QString::number(qtde);
    return c;
}

int VenderParaLoja(const QString &idLocal, qint64 idLinha, double qtde, const QString &idItem,
                   const TCatalogo &catalogo)
{
    const auto col = [&](const char *c) { return catalogo ? catalogo(idItem, QString::fromLatin1(c)) : QString(); };
    // The quantity is sent as a whole number, rounded to the nearest with halves away from zero:
    // 2.5 goes out as 3.
    const QJsonValue r = Uteis::ServerCall(QStringLiteral("VenderParaLoja"),
                                           QJsonArray{idLocal, idLinha, qint64(std::llround(qtde)),
                                                      QJsonArray{col("VALOR"), col("SIMILAR")}});
    return r.toInt();
}

}

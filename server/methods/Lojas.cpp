// Trading with a shop of the party's city: a character buys a stock row or sells a ledger
// row, the ledger and the shop's stock changing in one transaction, so two traders at one
// shop never lose each other's change and the last unit goes to one buyer only. Prices and
// percentages are the server's, from the stored stock and the campaign's rules.
#include "Lojas.h"

#include "ComerciosOcultos.h"
#include "Registro.h"

#include "RegraVenda.h"
#include "Util.h"
#include "sqlgate/Membership.h"

#include <cmath>
#include <string>

namespace srv::lojas {

// The flag needs the exact text "True", so "true" or "1" leaves it off. The two text settings stay
// as typed, and the functions that use them supply the fallback, such as 50 for a PercentualVenda
// without digits.
Regras Regras::De(const IniDocument &configs)
{
    const QString c = QStringLiteral("Config");
    Regras r;
    r.compra = configs.value(c, QStringLiteral("Compra")).trimmed();
    r.montariaBenDeTroca = configs.value(c, QStringLiteral("MontariaBenDeTroca")).trimmed() == QLatin1String("True");
    r.percentualVenda = configs.value(c, QStringLiteral("PercentualVenda")).trimmed();
    return r;
}

// Everything but digits is dropped, signs and separators included: "150%" gives 150, "-5" gives 5
// and "12,5" gives 125. Use Numero where a fraction or a sign matters.
std::optional<int> Digitos(const QString &texto)
{
    QString d;
    for (QChar ch : texto)
        if (ch.isDigit())
            d += ch;
    bool ok = false;
    // Nine digits at most fit an int, where ten could overflow it; longer text is cut, not
    // refused. With no digit at all the conversion fails and the answer is nullopt.
    const int n = d.left(9).toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// "12,5" and "12.5" both give 12.5, but "1.234,50" becomes "1.234.50", which is no number, and
// gives 0. Negative values pass through, so callers check the range themselves.
double Numero(const QString &texto)
{
    bool ok = false;
    const double v = QString(texto).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0.0;
}

// Rounds to the nearest hundredth before formatting, so 3.456 gives "3.46" and 2.5 gives "2.50".
QString Dinheiro(double valor) { return QString::number(std::llround(valor * 100) / 100.0, 'f', 2); }

bool BemDeTroca(const QString &classificacao, const QString &similar, const Regras &r)
{
    return classificacao == QLatin1String("Recurso") || classificacao == QLatin1String("Bens de Troca") ||
           (r.montariaBenDeTroca && classificacao == QLatin1String("Montaria") && similar == QLatin1String("Animal"));
}

QString AtualCompra(const QString &tipoLoja, const QString &classificacao, const QString &cargas, int qtde)
{
    // This test comes before the charges, so a service that has charges still starts at 0.
    if (tipoLoja.contains(QLatin1String("Taverna")) || tipoLoja.contains(QLatin1String("Estalagem")) ||
        classificacao == QStringLiteral("Serviço"))
        return QStringLiteral("0");
    // Ten charges bought three times give "30". The product is taken in 64 bits because nine
    // digits times a large quantity would overflow an int.
    if (const auto c = Digitos(cargas))
        return QString::number(qint64(*c) * qtde);
    return QString::number(qtde);
}

// This percentage is only recorded in the ledger row; the buyer pays the stock row's shown price.
// venderParaLoja later divides by it to get back to the price before the shop's percentage.
int PercentualCompra(const QString &classificacao, const QString &similar, const Regras &r, const QString &precoLoja)
{
    if (BemDeTroca(classificacao, similar, r) || r.compra == QLatin1String("LojaSOP"))
        return 100;
    return Digitos(precoLoja).value_or(100);
}

// The stock code arrives from Celulas without its closing bar, so one is put back here: "A|B" is
// stored as "A|B|". venderParaLoja takes it off again before comparing with the stock.
QString CustomCompra(const QString &codigoEstoque, const QString &beneficios)
{
    if (!codigoEstoque.isEmpty())
        return codigoEstoque + QLatin1Char('|');
    if (!beneficios.isEmpty() && beneficios != QLatin1String("."))
        return beneficios + QLatin1Char('|');
    return {};
}

// The order of the tests matters: a trade good sells at 100 even under "LojaSOP".
int PercentualVendaLoja(const QString &classificacao, const QString &similar, const Regras &r, const QString &precoLoja)
{
    if (BemDeTroca(classificacao, similar, r))
        return 100;
    // Half of the shop's own percentage, with the odd half rounded up: 75 gives 38, while 100
    // gives 50.
    if (r.compra == QLatin1String("LojaSOP"))
        return (Digitos(precoLoja).value_or(100) + 1) / 2;
    return Digitos(r.percentualVenda).value_or(50);
}

// Turns the base price into the shown one: shop digits of 150 give 1.5, so a base of 20 is listed
// at 30. The trade good test is the same as in BemDeTroca, and the two have to agree for such
// goods to be bought and listed at one price.
double FatorVendaLoja(const QString &classificacao, const QString &similar, const Regras &r, const QString &precoLoja)
{
    const bool proprio = classificacao == QLatin1String("Recurso") || classificacao == QLatin1String("Bens de Troca") ||
                         (r.montariaBenDeTroca && classificacao == QLatin1String("Montaria") &&
                          similar == QLatin1String("Animal"));
    return proprio ? 1.0 : Digitos(precoLoja).value_or(100) / 100.0;
}

// The result has seven cells even for an empty or short row, which is why callers index up to 6
// without checking the size. "Corda|2|15|30.00|20.00|Bens|A|B|" gives "A|B" as its last cell.
QStringList Celulas(const QString &linha)
{
    QStringList r;
    int de = 0;
    for (int i = 0; i < 6; ++i) {
        const int barra = linha.indexOf(QLatin1Char('|'), de);
        r << (barra < 0 ? linha.mid(de) : linha.mid(de, barra - de));
        // Once a bar is missing the position stays at the end of the text, so the remaining cells
        // come out empty.
        de = barra < 0 ? int(linha.size()) : barra + 1;
    }
    QString custom = linha.mid(de);
    // Just one bar goes, the one Linha adds to close the row; any others belong to the code.
    if (custom.endsWith(QLatin1Char('|')))
        custom.chop(1);
    r << custom;
    return r;
}

// The inverse of Celulas. Bars are stripped from the first six cells because one inside a name
// would shift every cell after it when the row is read back; missing cells are written empty.
QString Linha(const QStringList &celulas)
{
    QString l;
    for (int k = 0; k < 7; ++k) {
        const QString c = k < celulas.size() ? celulas[k] : QString();
        // The custom code keeps its own "|": the load reads it back as the rest.
        l += (k == 6 ? c : QString(c).remove(QLatin1Char('|'))) + QLatin1Char('|');
    }
    return l;
}

namespace {
const QString kItens = QStringLiteral("Itens");
// A blank or unreadable quantity counts as one unit, while "0" stays 0. comprarItem applies the
// same rule when it checks the stock, so the check and the subtraction see the same number.
int inteiroOu1(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 1;
}
}

// Rows sit under the keys 1 to QTDE. A missing, unreadable or negative count gives 0, and the
// loops over the stock then do nothing.
int QtdeEstoque(const IniDocument &store)
{
    bool ok = false;
    const int n = store.value(kItens, QStringLiteral("QTDE")).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// Stops at the first row out of bounds and names its item in the answer. It changes nothing in the
// store.
QString RecusaEstoque(const IniDocument &store)
{
    const int n = QtdeEstoque(store);
    for (int i = 1; i <= n; ++i) {
        const QStringList c = Celulas(store.value(kItens, QString::number(i)));
        // Unlike Numero, this tells unreadable text apart from zero, so "abc" is refused while a
        // blank cell passes as 0.
        const auto numero = [](const QString &t, double &v) {
            bool ok = false;
            v = QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
            return t.trimmed().isEmpty() ? (v = 0, true) : ok && std::isfinite(v);
        };
        double qtde = 0, mostrado = 0, base = 0;
        if (!numero(c[1], qtde) || qtde < 0 || qtde > kQtdeMaxima)
            return QStringLiteral("A quantidade de %1 no estoque deve ir de 0 a %2.").arg(c[0]).arg(kQtdeMaxima);
        if (!numero(c[3], mostrado) || !numero(c[4], base) || mostrado < 0 || base < 0 || mostrado > kPrecoMaximo ||
            base > kPrecoMaximo)
            return QStringLiteral("O preço de %1 no estoque deve ir de 0 a %2 PO.")
                .arg(c[0], QString::number(qint64(kPrecoMaximo)));
    }
    return {};
}

// The custom code must come without its closing bar, as Celulas returns it, or no row will match.
// A row that grows keeps its name and prices; preco and fator matter only for an appended row.
bool EntraNoEstoque(IniDocument &store, const QString &nome, int qtde, const QString &idItem, const QString &custom,
                    double preco, double fator, const QString &classificacao)
{
    const int n = QtdeEstoque(store);
    bool cresceu = false;
    for (int i = 1; i <= n; ++i) {
        QStringList c = Celulas(store.value(kItens, QString::number(i)));
        // Ids are compared as text, so idItem has to be in plain decimal form. The custom code
        // must match exactly, which keeps a customised item apart from a plain one of the same id.
        if (c[2].trimmed() != idItem || c[6] != custom)
            continue;
        c[1] = QString::number(inteiroOu1(c[1]) + qtde);
        store.setValue(kItens, QString::number(i), Linha(c));
        cresceu = true;
    }
    if (cresceu)
        return true;
    // The new row takes the key after the last. With a price of 20 and a factor of 1.5 its shown
    // price is "30.00" and its base price "20.00".
    store.setValue(kItens, QString::number(n + 1),
                   Linha({nome, QString::number(qtde), idItem, Dinheiro(preco * fator), Dinheiro(preco), classificacao,
                          custom}));
    store.setValue(kItens, QStringLiteral("QTDE"), QString::number(n + 1));
    return false;
}

// The caller makes sure that chave is an existing row and that qtde does not exceed its stock;
// neither is checked here. The change is made in memory and lasts only once gravaEstoque writes
// it.
int SaiDoEstoque(IniDocument &store, int chave, int qtde)
{
    const int n = QtdeEstoque(store);
    QStringList c = Celulas(store.value(kItens, QString::number(chave)));
    const int resta = inteiroOu1(c[1]) - qtde;
    if (resta > 0) {
        c[1] = QString::number(resta);
        store.setValue(kItens, QString::number(chave), Linha(c));
        return resta;
    }
    // Closes the gap so that the keys stay 1 to QTDE. Removing row 2 of 4 copies 3 into 2 and then
    // 4 into 3; going upwards, each row is copied before it is overwritten.
    for (int i = chave; i < n; ++i)
        store.setValue(kItens, QString::number(i), store.value(kItens, QString::number(i + 1)));
    // After the shift the last key holds a duplicate, or the removed row itself when that was the
    // last one.
    store.deleteKey(kItens, QString::number(n));
    store.setValue(kItens, QStringLiteral("QTDE"), QString::number(n - 1));
    return 0;
}

}

namespace srv {

namespace {

using namespace lojas;

// Refuses text that is no id as well as zero and negative ids; oQue names the argument at the
// start of the message.
int64_t idLoja(const std::string &texto, const char *oQue)
{
    const auto id = parseId(texto);
    if (!id || *id <= 0)
        throw MethodError(400, std::string(oQue) + " inválido.");
    return *id;
}

// A quantity: a whole number of at least one.
int qtdeLoja(const std::string &texto)
{
    const auto q = parseId(texto);
    // The upper bound equals kQtdeMaxima; it makes the narrowing to int lossless and keeps the
    // price total within 64 bits.
    if (!q || *q < 1 || *q > 1000000)
        throw MethodError(400, "Quantidade inválida: informe um número inteiro a partir de 1.");
    return int(*q);
}

// A query without a row and a NULL column both read as empty text.
std::string textoDe(const std::optional<Value> &v) { return v && !isNull(*v) ? valueText(*v) : std::string(); }

// Zero in either field means that the character has no user or no campaign.
struct Personagem {
    int64_t usuario = 0, cmp = 0;
};

// Checks only that the character exists; the caller decides who may act on it. The refusal has the
// same words as comprarItem's for another player's character, so a buyer cannot tell the two
// apart.
Personagem lePersonagem(Connection &conn, int64_t id)
{
    Personagem p;
    bool achou = false;
    conn.query("SELECT COALESCE(ID_USU,0), COALESCE(ID_CMP,0) FROM campanha.personagem WHERE ID = ?", {Value(id)},
               [&](const Row &r) {
                   achou = true;
                   p.usuario = valueInt(r[0]);
                   p.cmp = valueInt(r[1]);
                   return false;
               });
    if (!achou)
        throw MethodError(403, "Personagem não encontrado ou de outro jogador.");
    return p;
}

// The store is a parsed copy of the CONFIG column, so changes to it need gravaEstoque to last.
struct Loja {
    QString tipo;
    IniDocument store;
};

// The shop the character's campaign may trade with: a shop (no world or city) of the
// campaign's current city that the caller reads and that is not hidden from him. Every
// refusal reads alike, so ids cannot be probed.
Loja leLoja(Connection &conn, const Caller &quem, int64_t id, int64_t cmp, Regras &regras)
{
    // A campaign without a current city gives 0 here, and naCidade then refuses every shop.
    const auto cit = conn.scalar("SELECT COALESCE(ID_CIT,0) FROM campanha.campanha WHERE ID = ?", {Value(cmp)});
    IniDocument configs;
    configs.setText(QString::fromStdString(textoDe(conn.scalar("SELECT CONFIGS FROM campanha.campanha WHERE ID = ?",
                                                               {Value(cmp)}))));
    // The rules go out through the parameter, read in the same transaction as the shop they are
    // applied to.
    regras = Regras::De(configs);
    Loja l;
    bool achou = false;
    int64_t criador = 0, lcmp = 0, comum = 0, lcit = 0;
    std::string config;
    conn.query("SELECT COALESCE(ID_USU,0), COALESCE(ID_CMP,0), COALESCE(COMUM,0), COALESCE(TIPO,''), COALESCE(ID_CIT,0),"
               " CONFIG FROM campanha.local WHERE ID = ?",
               {Value(id)}, [&](const Row &r) {
                   achou = true;
                   criador = valueInt(r[0]);
                   lcmp = valueInt(r[1]);
                   comum = valueInt(r[2]);
                   l.tipo = QString::fromStdString(valueText(r[3]));
                   lcit = valueInt(r[4]);
                   config = isNull(r[5]) ? std::string() : valueText(r[5]);
                   return false;
               });
    // A shop trades only in a city of its own campaign: one planted in another campaign's
    // city by someone else is no shop of it.
    const auto donoCidade = conn.scalar("SELECT COALESCE(ID_CMP,0) FROM campanha.local WHERE ID = ? AND TIPO = 'Cidade'",
                                        {Value(lcit)});
    // With city 7 belonging to campaign 3, a shop in city 7 passes only if its own campaign is 3
    // too.
    const bool naCidade = cit && valueInt(*cit) > 0 && lcit == valueInt(*cit) && donoCidade &&
                          valueInt(*donoCidade) == lcmp;
    // Readers are users of access level 5 or more, the shop's creator, everyone when COMUM is set,
    // and members of the shop's campaign. The membership query comes last and runs only if the
    // cheaper tests fail.
    const bool le = quem.acesso >= 5 || criador == quem.userId || comum > 0 ||
                    (lcmp > 0 && membershipOf(conn, quem.userId, lcmp).member());
    const bool acessivel =
        achou && naCidade && le && l.tipo != QLatin1String("Mundo") && l.tipo != QLatin1String("Cidade");
    if (!achou || !acessivel || comercioOculto(conn, quem.userId, id))
        throw MethodError(403, "Este comércio não está disponível na cidade atual da campanha.");
    l.store.setText(QString::fromStdString(config));
    return l;
}

// Money is compared in whole hundredths, so that binary fractions cannot turn an exact balance
// into one just too small.
int64_t centavos(double v) { return std::llround(v * 100); }

// The balance is not stored anywhere here but summed from the ledger: 'E' rows add their VALOR,
// 'S' rows subtract it and other rows count as 0. A purchase therefore lowers it just by inserting
// its row.
int64_t saldoCentavos(Connection &conn, int64_t per)
{
    const auto s = conn.scalar("SELECT COALESCE(SUM(CASE SOMA WHEN 'E' THEN VALOR WHEN 'S' THEN -VALOR ELSE 0 END), 0)"
                               " FROM campanha.itens WHERE ID_PER = ?",
                               {Value(per)});
    if (!s || isNull(*s))
        return 0;
    // The sum may come back as a floating number, an integer or text. An integer is in whole
    // coins, hence the factor of 100.
    if (const auto *d = std::get_if<double>(&*s))
        return centavos(*d);
    if (const auto *i = std::get_if<int64_t>(&*s))
        return *i * 100;
    return centavos(Numero(QString::fromStdString(valueText(*s))));
}

// A list shorter than expected gives empty text, which the rules treat as an absent property.
QString itemLista(const std::vector<std::string> &l, size_t i)
{
    return i < l.size() ? QString::fromStdString(l[i]) : QString();
}

// Rewrites the whole column, so the store must have been read in the same transaction; an older
// copy would undo other trades.
void gravaEstoque(Connection &conn, int64_t id, const IniDocument &store)
{
    conn.exec("UPDATE campanha.local SET CONFIG = ? WHERE ID = ?", {Value(store.text().toStdString()), Value(id)});
}

// ComprarItem(id_local, chave, nome, qtde, id_per, catalogo): catalogo is the rules
// database's BENEFICIOS, CARGAS, CLASSIFICACAO, CONSUMO and SIMILAR of the stock row's item.
Reply comprarItem(Chamada &c)
{
    const int64_t idLocal = idLoja(c.args.texto(0), "Comércio");
    const int64_t chaveId = idLoja(c.args.texto(1), "Item do estoque");
    const QString nome = QString::fromStdString(c.args.texto(2));
    const int qtde = qtdeLoja(c.args.texto(3));
    const int64_t per = idLoja(c.args.texto(4), "Personagem");
    const auto cat = c.args.lista(5);
    const QString beneficios = itemLista(cat, 0), cargas = itemLista(cat, 1), classificacao = itemLista(cat, 2),
                  consumo = itemLista(cat, 3), similar = itemLista(cat, 4);
    const Caller &quem = c.quem();
    nlohmann::json r = nlohmann::json::object();
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        const Personagem p = lePersonagem(*conn, per);
        // The owner or the master of the character's campaign may buy for it, whereas a sale is
        // left to the owner alone.
        if (p.cmp <= 0 || (p.usuario != quem.userId && !membershipOf(*conn, quem.userId, p.cmp).master))
            throw MethodError(403, "Personagem não encontrado ou de outro jogador.");
        Regras regras;
        Loja loja = leLoja(*conn, quem, idLocal, p.cmp, regras);
        // The key the form showed; a grid sorted since, or a stock another save renumbered,
        // finds the row by its name.
        const int n = QtdeEstoque(loja.store);
        // Capping at n + 1 keeps a huge id from being cut when narrowed to int; that value is past
        // the last row and leads to the search by name.
        int chave = int(std::min<int64_t>(chaveId, n + 1));
        const auto celulas = [&](int k) { return Celulas(loja.store.value(QStringLiteral("Itens"), QString::number(k))); };
        // The shown key wins while its name still matches, which matters when two rows share a
        // name. Otherwise the first row of that name is taken: if row 1 has gone, the item shown
        // as 3 is found at 2. Without a match chave ends at n + 1.
        if (chave > n || celulas(chave)[0] != nome)
            for (chave = 1; chave <= n && celulas(chave)[0] != nome; ++chave) {
            }
        const QStringList linha = chave <= n ? celulas(chave) : QStringList();
        if (linha.isEmpty() || linha[0] != nome)
            throw MethodError(409, "O item não está mais no estoque deste comércio.");
        bool ok = false;
        const int estoque = linha[1].trimmed().toInt(&ok);
        if (qtde > (ok ? estoque : 1))
            throw MethodError(409, "A quantidade é maior que o estoque (" + std::to_string(ok ? estoque : 1) + ").");
        const auto idItem = Digitos(linha[2]);
        if (!idItem)
            throw MethodError(409, "O item do estoque não tem um item das regras.");
        const double unitario = Numero(linha[3]);
        if (unitario < 0 || unitario > kPrecoMaximo)
            throw MethodError(409, "O preço deste item no estoque é inválido; peça ao mestre que o corrija.");
        // The unit price is rounded before multiplying, so 0.333 bought three times costs 0.99 and
        // not 1.00. At both maximums the total is 10^15 hundredths, well within 64 bits.
        const int64_t total = centavos(unitario) * qtde;
        if (total > saldoCentavos(*conn, per))
            throw MethodError(409, "O Valor é maior que seu dinheiro Atual!");
        const QString preco = loja.store.value(QStringLiteral("Itens"), QStringLiteral("Preço"));
        const QString custom = CustomCompra(linha[6], beneficios);
        const auto cargasDigitos = Digitos(cargas);
        // VALOR holds the total for all units, which is why a sale divides it by QTDE. SOMA 'S'
        // makes the row count as spending, and ORIGEM 'C' is one of the origins venderParaLoja
        // accepts.
        conn->exec("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, ORIGEM, PERCENTUAL, VALOR,"
                   " CARGA, FLUTUA, SOMA, CARGAS, CLASSIFICACAO, CONSUMO, CUSTOM) VALUES (?, ?, ?, ?, ?, ?, 'C', ?, ?,"
                   " 'S', 'N', 'S', ?, ?, ?, ?)",
                   {Value(per), Value(p.cmp), Value(int64_t(*idItem)), Value(linha[0].toStdString()),
                    Value(double(qtde)), Value(Numero(AtualCompra(loja.tipo, classificacao, cargas, qtde))),
                    Value(double(PercentualCompra(classificacao, similar, regras, preco))),
                    Value(double(total) / 100.0),
                    cargasDigitos ? Value(QString::number(*cargasDigitos).toStdString()) : Value(),
                    classificacao.isEmpty() ? Value() : Value(classificacao.toStdString()),
                    consumo.isEmpty() ? Value() : Value(consumo.toStdString()),
                    custom.isEmpty() ? Value() : Value(custom.toStdString())});
        // Read straight after the insert, before another statement runs on this connection.
        r["id"] = conn->lastInsertId();
        r["estoque"] = SaiDoEstoque(loja.store, chave, qtde);
        gravaEstoque(*conn, idLocal, loja.store);
        falhaDeTeste(c);
    });
    return ok(r);
}

// VenderParaLoja(id_local, id_linha, qtde, catalogo): catalogo is the rules database's
// VALOR and SIMILAR of the row's item.
Reply venderParaLoja(Chamada &c)
{
    const int64_t idLocal = idLoja(c.args.texto(0), "Comércio");
    const int64_t idLinha = idLoja(c.args.texto(1), "Item");
    const int qtde = qtdeLoja(c.args.texto(2));
    // The catalogue's price the caller names is not taken: the shop's stock or the ledger
    // says what the item is worth. Its SIMILAR only picks a mount's percentage.
    const auto cat = c.args.lista(3);
    const QString similar = itemLista(cat, 1);
    const Caller &quem = c.quem();
    int pct = 0;
    auto conn = c.srv.storage.acquire();
    conn->writeTransaction([&] {
        int64_t per = 0;
        double atual = 0, qtdeLinha = 0, valorLinha = 0, percentual = 0;
        QString item, idItem, classificacao, custom, origem;
        bool achou = false;
        conn->query("SELECT COALESCE(ID_PER,0), ATUAL, QTDE, VALOR, ITEM, ID_ITEM, CLASSIFICACAO, CUSTOM, ORIGEM,"
                    " PERCENTUAL FROM campanha.itens WHERE ID = ?",
                    {Value(idLinha)}, [&](const Row &row) {
                        achou = true;
                        per = valueInt(row[0]);
                        const auto num = [&](size_t i) {
                            return isNull(row[i]) ? 0.0 : Numero(QString::fromStdString(valueText(row[i])));
                        };
                        const auto txt = [&](size_t i) {
                            return isNull(row[i]) ? QString() : QString::fromStdString(valueText(row[i]));
                        };
                        atual = num(1);
                        qtdeLinha = num(2);
                        valorLinha = num(3);
                        item = txt(4);
                        // Going through a number gives the id one plain form, "15" for both 15 and
                        // "15.0", to match the text in the stock rows.
                        idItem = QString::number(qint64(num(5)));
                        classificacao = txt(6);
                        custom = txt(7);
                        origem = txt(8);
                        percentual = num(9);
                        return false;
                    });
        if (!achou || per <= 0)
            throw MethodError(403, "Somente o dono do personagem vende o item.");
        const Personagem p = lePersonagem(*conn, per);
        if (p.usuario != quem.userId)
            throw MethodError(403, "Somente o dono do personagem vende o item.");
        if (origem != QLatin1String("C") && origem != QLatin1String("A") && origem != QLatin1String("R"))
            throw MethodError(400, "Só um item comprado, adquirido ou recuperado pode ser vendido.");
        // The small margin lets 3 units be sold when the stored amount is a hair under 3 through
        // floating point.
        if (qtde > atual + 1e-9)
            throw MethodError(409, "O personagem não tem essa quantidade do item.");
        Regras regras;
        Loja loja = leLoja(*conn, quem, idLocal, p.cmp, regras);
        const QString preco = loja.store.value(QStringLiteral("Itens"), QStringLiteral("Preço"));
        pct = PercentualVendaLoja(classificacao, similar, regras, preco);
        // A customised item is worth what it cost; a plain one the base price of the shop's
        // own row of that item, else what its ledger row says one unit cost before the
        // shop's percentage.
        if (custom.endsWith(QLatin1Char('|')))
            custom.chop(1);
        // The cost of one unit; a row without quantity gives 0 instead of dividing by zero.
        double base = qtdeLinha > 0 ? valorLinha / qtdeLinha : 0;
        if (custom.isEmpty()) {
            // Undoes the shop's percentage: two units bought for 60 at 150 cost 30 each, so the
            // base is 20.
            if (percentual > 0)
                base = base * 100 / percentual;
            // The first plain row of the same item replaces the ledger's figure. A customised item
            // skips this and keeps its cost.
            for (int i = 1; i <= QtdeEstoque(loja.store); ++i) {
                const QStringList linha = Celulas(loja.store.value(QStringLiteral("Itens"), QString::number(i)));
                if (linha[2].trimmed() == idItem && linha[6].isEmpty()) {
                    base = Numero(linha[4]);
                    break;
                }
            }
        }
        // Written as a negated test so that a value that is not a number would be refused too.
        if (!(base >= 0) || base > kPrecoMaximo)
            throw MethodError(409, "O valor deste item é inválido e o comércio não o compra.");
        // Two percentages are in play: efetivo sets the money paid, while pct is the one handed on
        // with the sale and answered to the caller.
        const int efetivo = RegraVenda::SemReducao(classificacao, similar, regras.montariaBenDeTroca)
                                ? pct
                                : RegraVenda::ReduzVenda(pct, Digitos(regras.percentualVenda).value_or(50));
        // With a base of 20 and an effective 50, the character gets 10 per unit.
        venderLinhaParaLoja(*conn, idLinha, qtde, base * efetivo / 100.0, pct);
        // The stock takes the base price, not what was paid, so the shop lists the item by its own
        // factor whatever the seller received.
        EntraNoEstoque(loja.store, item, qtde, idItem, custom, base,
                       FatorVendaLoja(classificacao, similar, regras, preco), classificacao);
        gravaEstoque(*conn, idLocal, loja.store);
        falhaDeTeste(c);
    });
    return ok(pct);
}

}

void registrarLojas(Registro &r)
{
    const Param T = Param::Texto;
    // The parameter kinds follow the positions the methods read: five texts and then the catalogue
    // list at 5 here, three texts and the list at 3 for the sale.
    r.add({"ComprarItem", Acesso::Sessao, {T, T, T, T, T, Param::Lista}, {}, false, comprarItem});
    r.add({"VenderParaLoja", Acesso::Sessao, {T, T, T, Param::Lista}, {}, false, venderParaLoja});
}

}

/*
 * Builds, reads, filters and saves the rows of a character's item and money ledger, each held as a
 * fixed array of texts indexed by ColItem. Builders generally start from base, or from dinheiro
 * for money, and fill in what their kind of row needs; a column left empty is not sent on saving.
 * Grava turns a row into two parallel lists through Colunas and Valores and hands them to the
 * server. Rows return through DeRegistro, and the views then choose among them: ATUAL tells what
 * is held, ORIGEM marks money, and SOMA alone sets the sign in the balance.
 */
#include "LinhaItem.h"

#include "CargaItens.h"

#include "Consulta.h"
#include "Listas.h"
#include "RecordText.h"
#include "Tags.h"

#include <algorithm>

namespace {

// Indexed by the numeric value of ColItem, so both lists must keep the same order: ColItem::ITEM
// is 4 and finds "ITEM" here. A column added to the enum needs its name at the same place and
// ColunasItem raised; a name left out would leave a null pointer at the end of the array.
const char *const kNomes[ColunasItem] = {
    "ID",     "ID_PER", "ID_CMP", "ID_ITEM", "ITEM",  "QTDE",   "ATUAL",         "ORIGEM",
    "PERCENTUAL", "VALOR", "CARGA", "FLUTUA", "SOMA", "CARGAS", "NOTA",          "CUSTOM",
    "CONSUMO", "CLASSIFICACAO", "IDENTIFICAR", "QUEBRAR", "PV", "ID_PER_TRANS", "ID_PER_REC", "ID_PER_MST",
};

// Reads a stored amount with either decimal mark: " 1,5 " is trimmed, its comma becomes a point
// and the result is 1.5. Text that does not parse, the empty string included, counts as 0 rather
// than as an error.
double numero(const QString &t)
{
    bool ok = false;
    const double v = QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : 0;
}

QString sn(bool v) { return v ? QStringLiteral("S") : QStringLiteral("N"); }

// The common columns of a row of one character.
TLinhaItem base(qint64 idPer, qint64 idCmp, const QString &origem, qint64 idItem, const QString &nome)
{
    TLinhaItem l;
    l.Set(ColItem::ID_PER, idPer).Set(ColItem::ID_CMP, idCmp).Set(ColItem::ORIGEM, origem);
    l.Set(ColItem::ID_ITEM, idItem).Set(ColItem::ITEM, nome);
    return l;
}

// Common form of a money row: it neither weighs nor floats and is classed as "Recurso". The amount
// is passed as a positive figure; soma carries the direction, "E" for money coming in and "S" for
// money going out, and Saldo applies the sign.
TLinhaItem dinheiro(qint64 idPer, qint64 idCmp, qint64 idTipo, const QString &nome, const QString &soma, double valor)
{
    TLinhaItem l = base(idPer, idCmp, Origem::Dinheiro, idTipo, nome);
    l.Set(ColItem::VALOR, Uteis::MoneyText(valor, 1)).Set(ColItem::SOMA, soma);
    l.Set(ColItem::CARGA, QStringLiteral("N")).Set(ColItem::FLUTUA, QStringLiteral("N"));
    l.Set(ColItem::CLASSIFICACAO, QStringLiteral("Recurso"));
    return l;
}

}

QString TLinhaItem::Nome(ColItem c) { return QString::fromLatin1(kNomes[static_cast<int>(c)]); }

bool TLinhaItem::Coluna(const QString &nome, ColItem &c)
{
    // A linear search over the names. When nothing matches, c keeps the value the caller had in
    // it, so the return value must be tested first.
    for (int i = 0; i < ColunasItem; ++i)
        if (nome.compare(QLatin1String(kNomes[i]), Qt::CaseInsensitive) == 0) {
            c = static_cast<ColItem>(i);
            return true;
        }
    return false;
}

TLinhaItem &TLinhaItem::Set(ColItem c, const QString &valor)
{
    // Returns the row itself so that calls can be chained. The text is stored as given; CUSTOM is
    // converted only when it is saved or read through Custom().
    m_v[static_cast<int>(c)] = valor;
    return *this;
}

QString TLinhaItem::Custom() const { return LinhaItem::CustomLido((*this)[ColItem::CUSTOM]); }

// Judged on the text of ATUAL by CargaItens, not through Atual(), since that one gives 0 for text
// that is no number and would lose a quantity written with words.
bool TLinhaItem::Possuido() const { return CargaItens::Possui((*this)[ColItem::ATUAL]); }

double TLinhaItem::Atual() const { return numero((*this)[ColItem::ATUAL]); }
double TLinhaItem::Valor() const { return numero((*this)[ColItem::VALOR]); }

TLinhaItem TLinhaItem::DeRegistro(QStringView registro)
{
    TLinhaItem l;
    // Each column is looked up by its own tag, so the order of the tags in the record does not
    // matter.
    for (int i = 0; i < ColunasItem; ++i)
        l.m_v[i] = Uteis::GetTagView(registro, QString::fromLatin1(kNomes[i])).toString();
    return l;
}

QStringList TLinhaItem::Colunas() const
{
    QStringList r;
    // Starts at 1 to leave out ID, which Grava passes separately. The test for empty columns must
    // stay identical to the one in Valores, because the server pairs names and values by position.
    for (int i = 1; i < ColunasItem; ++i)
        if (!m_v[i].isEmpty())
            r << QString::fromLatin1(kNomes[i]);
    return r;
}

QStringList TLinhaItem::Valores() const
{
    QStringList r;
    // Same walk and same test as Colunas. CUSTOM alone is converted on the way out, and converting
    // text that is already in stored form changes nothing, so a row from DeRegistro can be saved
    // again as it is.
    for (int i = 1; i < ColunasItem; ++i)
        if (!m_v[i].isEmpty())
            r << (i == static_cast<int>(ColItem::CUSTOM) ? LinhaItem::CustomGravado(m_v[i]) : m_v[i]);
    return r;
}

namespace LinhaItem {

// Conversion for storage. The two directions are not exact inverses: a ";" that was already in the
// text is kept on saving and comes back as ",".
QString CustomGravado(const QString &custom) { return QString(custom).replace(QLatin1Char(','), QLatin1Char(';')); }
QString CustomLido(const QString &gravado) { return QString(gravado).replace(QLatin1Char(';'), QLatin1Char(',')); }

QString Direcao(const QString &nomeTipo)
{
    // The search text has no closing bracket so that it matches both "(Entrada)" and "(Entradas)".
    // The comparison is case-sensitive, and a name without it counts as money going out.
    return nomeTipo.contains(QLatin1String("(Entrada")) ? QStringLiteral("E") : QStringLiteral("S");
}

QVector<TLinhaItem> Inventario(const QVector<TLinhaItem> &linhas)
{
    QVector<TLinhaItem> r;
    // Three conditions for a row to show: it names a catalogue item, some of it is still held, and
    // it is not marked as lost. The order of the input is kept.
    for (const TLinhaItem &l : linhas)
        if (!l[ColItem::ID_ITEM].isEmpty() && l.Possuido() && l[ColItem::ORIGEM] != Origem::Perdido)
            r << l;
    return r;
}

QVector<TLinhaItem> VisaoDinheiro(const QVector<TLinhaItem> &linhas)
{
    QVector<TLinhaItem> r;
    for (const TLinhaItem &l : linhas)
        if (!l[ColItem::ID_ITEM].isEmpty() && l.EhDinheiro())
            r << l;
    return r;
}

// The balance follows SOMA and not the origin, so purchases lower it just as money rows do. Rows
// of 100 with "E", 30 with "S" and 5 with an empty SOMA give 100 - 30 = 70; the last one is left
// out. Rows without an ID_ITEM are ignored.
double Saldo(const QVector<TLinhaItem> &linhas)
{
    double s = 0;
    for (const TLinhaItem &l : linhas) {
        if (l[ColItem::ID_ITEM].isEmpty())
            continue;
        if (l[ColItem::SOMA] == QLatin1String("E"))
            s += l.Valor();
        else if (l[ColItem::SOMA] == QLatin1String("S"))
            s -= l.Valor();
    }
    return s;
}

QString ItensPossuidos(const QVector<TLinhaItem> &linhas)
{
    QString lista;
    // Money rows are skipped because their ID_ITEM is a money kind, not an item someone can hold.
    // Unlike Inventario, this does not look at the lost mark, only at ATUAL.
    for (const TLinhaItem &l : linhas)
        if (!l[ColItem::ID_ITEM].isEmpty() && !l.EhDinheiro() && l.Possuido())
            lista = Uteis::ListInsertSorted(l[ColItem::ID_ITEM], lista);
    return lista;
}

TLinhaItem RecursosIniciais(qint64 idPer, qint64 idCmp, double valor)
{
    TLinhaItem l = base(idPer, idCmp, Origem::Dinheiro, TipoDinheiro::RecursosIniciais,
                        QStringLiteral("Recursos Iniciais (Entrada)"));
    l.Set(ColItem::CARGA, QStringLiteral("S")).Set(ColItem::FLUTUA, QStringLiteral("N"));
    l.Set(ColItem::SOMA, QStringLiteral("E")).Set(ColItem::VALOR, Uteis::MoneyText(valor, 1));
    return l;
}

TLinhaItem RecursosCriacao(qint64 idPer, qint64 idCmp, qint64 valor)
{
    // Reuses the starting-money row with a placeholder of 0, then replaces VALOR with the plain
    // whole number instead of the MoneyText form, and adds the classification the other builder
    // leaves empty.
    TLinhaItem l = RecursosIniciais(idPer, idCmp, 0);
    l.Set(ColItem::VALOR, valor).Set(ColItem::CLASSIFICACAO, QStringLiteral("Recurso"));
    return l;
}

TLinhaItem ItemPacote(qint64 idPer, qint64 idCmp, const TItemCatalogo &item, const QString &qtde)
{
    TLinhaItem l = base(idPer, idCmp, Origem::Compra, item.id, item.nome);
    // QTDE records how many came in and ATUAL how many are left, so a new row starts with both
    // equal.
    l.Set(ColItem::QTDE, qtde).Set(ColItem::ATUAL, qtde).Set(ColItem::PERCENTUAL, QStringLiteral("100"));
    // The catalogue price and the quantity are handed to MoneyText as separate arguments. The
    // builders that receive the amount as a double pass 1 there instead.
    l.Set(ColItem::VALOR, Uteis::MoneyText(numero(item.valor), numero(qtde)));
    l.Set(ColItem::CARGA, QStringLiteral("S")).Set(ColItem::FLUTUA, QStringLiteral("N"));
    l.Set(ColItem::SOMA, QStringLiteral("S")).Set(ColItem::CUSTOM, item.beneficios);
    l.Set(ColItem::CONSUMO, item.consumo).Set(ColItem::CLASSIFICACAO, item.classificacao);
    return l;
}

TLinhaItem ItemCriacao(qint64 idPer, qint64 idCmp, const TItemCatalogo &item, const QString &nome,
                       const QString &qtde, double valor, const QString &custom)
{
    // The row holds what is carried: the breakage record is computed by the next load.
    TLinhaItem l = base(idPer, idCmp, Origem::Compra, item.id, nome);
    l.Set(ColItem::QTDE, qtde).Set(ColItem::ATUAL, qtde).Set(ColItem::PERCENTUAL, QStringLiteral("100"));
    l.Set(ColItem::VALOR, Uteis::MoneyText(valor, 1)).Set(ColItem::CARGA, QStringLiteral("S"));
    l.Set(ColItem::FLUTUA, QStringLiteral("N")).Set(ColItem::SOMA, QStringLiteral("S"));
    // A custom benefit text replaces the catalogue's one entirely; the two are not merged. With no
    // custom text the item keeps its catalogue benefits.
    l.Set(ColItem::CUSTOM, custom.isEmpty() ? item.beneficios : custom);
    l.Set(ColItem::CLASSIFICACAO, item.classificacao).Set(ColItem::CONSUMO, item.consumo);
    l.Set(ColItem::CARGAS, item.cargas);
    return l;
}

TLinhaItem CompraPagina(qint64 idPer, qint64 idCmp, const QString &origem, qint64 idItem, const QString &nome,
                        const QString &qtde, int percentual, double valor, bool carga, bool flutua,
                        const QString &cargas, const QString &nota, const QString &custom)
{
    TLinhaItem l = base(idPer, idCmp, origem, idItem, nome);
    l.Set(ColItem::QTDE, qtde).Set(ColItem::ATUAL, qtde).Set(ColItem::PERCENTUAL, percentual);
    l.Set(ColItem::VALOR, Uteis::MoneyText(valor, 1)).Set(ColItem::CARGA, sn(carga)).Set(ColItem::FLUTUA, sn(flutua));
    // Only a purchase is charged. For another origin SOMA stays empty, so the row may show a value
    // and still leave Saldo unchanged.
    if (origem == Origem::Compra)
        l.Set(ColItem::SOMA, QStringLiteral("S"));
    l.Set(ColItem::CARGAS, cargas).Set(ColItem::NOTA, nota).Set(ColItem::CUSTOM, custom);
    return l;
}

TLinhaItem DinheiroDigitado(qint64 idPer, qint64 idCmp, const QString &nomeTipo, qint64 idTipo, double valor,
                            const QString &nota)
{
    // Starts from base rather than dinheiro, so CARGA and FLUTUA stay empty here. The direction
    // comes from the name of the kind, not from its id, so renaming a kind can turn an entry into
    // an expense.
    TLinhaItem l = base(idPer, idCmp, Origem::Dinheiro, idTipo, nomeTipo);
    l.Set(ColItem::VALOR, Uteis::MoneyText(valor, 1)).Set(ColItem::SOMA, Direcao(nomeTipo));
    l.Set(ColItem::NOTA, nota).Set(ColItem::CLASSIFICACAO, QStringLiteral("Recurso"));
    return l;
}

TLinhaItem CompraLoja(qint64 idPer, qint64 idCmp, const TItemCatalogo &item, const QString &qtde, int percentual,
                      double valor, const QString &cargas)
{
    TLinhaItem l = base(idPer, idCmp, Origem::Compra, item.id, item.nome);
    // The charges arrive as text that may hold more than the number, and only the digits are kept:
    // "50 cargas" is stored as "50". Text without digits leaves the column empty.
    QString digitos;
    for (QChar ch : cargas)
        if (ch.isDigit())
            digitos += ch;
    l.Set(ColItem::QTDE, qtde).Set(ColItem::ATUAL, qtde).Set(ColItem::PERCENTUAL, percentual);
    l.Set(ColItem::VALOR, Uteis::MoneyText(valor, 1)).Set(ColItem::CARGA, QStringLiteral("S"));
    l.Set(ColItem::FLUTUA, QStringLiteral("N")).Set(ColItem::SOMA, QStringLiteral("S"));
    l.Set(ColItem::CARGAS, digitos).Set(ColItem::CLASSIFICACAO, item.classificacao);
    l.Set(ColItem::CONSUMO, item.consumo);
    return l;
}

TLinhaItem Espolio(qint64 idPer, qint64 idCmp, const QString &origem, const TItemCatalogo &item,
                   const QString &nomeMostrado, const QString &qtde, double valor, const QString &custom)
{
    TLinhaItem l = base(idPer, idCmp, origem, item.id, nomeMostrado);
    // ITEM holds the name the player is shown and IDENTIFICAR the catalogue name, so the real name
    // stays on the row while the item is unidentified. SOMA is not set: spoils do not cost
    // anything in the balance.
    l.Set(ColItem::IDENTIFICAR, item.nome).Set(ColItem::QTDE, qtde).Set(ColItem::ATUAL, qtde);
    l.Set(ColItem::PERCENTUAL, QStringLiteral("100")).Set(ColItem::VALOR, Uteis::MoneyText(valor, 1));
    l.Set(ColItem::CARGA, QStringLiteral("S")).Set(ColItem::FLUTUA, QStringLiteral("N"));
    l.Set(ColItem::CUSTOM, custom).Set(ColItem::CARGAS, item.cargas);
    l.Set(ColItem::CLASSIFICACAO, item.classificacao).Set(ColItem::CONSUMO, item.consumo);
    return l;
}

TLinhaItem EspolioDinheiro(qint64 idPer, qint64 idCmp, double valor)
{
    return dinheiro(idPer, idCmp, TipoDinheiro::Ganhos, QStringLiteral("Ganhos e Expólios (Entrada)"),
                    QStringLiteral("E"), valor);
}

TLinhaItem EspolioPendente(qint64 idCmp, const TItemCatalogo &item)
{
    // A character id of 0 marks the row as belonging to nobody yet. No value or SOMA is set, so it
    // has no weight in a balance.
    TLinhaItem l = base(0, idCmp, Origem::Adquirido, item.id, item.nome);
    l.Set(ColItem::QTDE, QStringLiteral("1")).Set(ColItem::ATUAL, QStringLiteral("1"));
    l.Set(ColItem::PERCENTUAL, QStringLiteral("100")).Set(ColItem::CARGA, QStringLiteral("S"));
    return l;
}

TLinhaItem ListaMestre(qint64 idPer, qint64 idCmp, const TItemCatalogo &item, bool flutua)
{
    TLinhaItem l = base(idPer, idCmp, Origem::Compra, item.id, item.nome);
    l.Set(ColItem::QTDE, QStringLiteral("1")).Set(ColItem::ATUAL, QStringLiteral("1"));
    l.Set(ColItem::PERCENTUAL, QStringLiteral("100")).Set(ColItem::CARGA, QStringLiteral("S"));
    // SOMA is "S" but VALOR is left empty, and an empty value reads as 0, so the row takes nothing
    // from the balance until it is given a price.
    l.Set(ColItem::SOMA, QStringLiteral("S")).Set(ColItem::FLUTUA, sn(flutua)).Set(ColItem::CARGAS, item.cargas);
    l.Set(ColItem::CLASSIFICACAO, item.classificacao).Set(ColItem::CONSUMO, item.consumo);
    l.Set(ColItem::CUSTOM, item.beneficios);
    return l;
}

TLinhaItem DinheiroMestre(qint64 idPer, qint64 idCmp, qint64 idTipo, const QString &nomeTipo, double valor)
{
    // The two kinds named here bring money in; any other id is treated as money going out, so a
    // new incoming kind has to be added to this test.
    const bool entra = idTipo == TipoDinheiro::Ganhos || idTipo == TipoDinheiro::EntradaMestre;
    return dinheiro(idPer, idCmp, idTipo, nomeTipo, entra ? QStringLiteral("E") : QStringLiteral("S"), valor);
}

TLinhaItem PegoMestre(qint64 idPer, qint64 idCmp, const QString &nomeItem, double valor)
{
    TLinhaItem l = dinheiro(idPer, idCmp, TipoDinheiro::PegoMestre, QStringLiteral("Item pego pelo Mestre (Saidas)"),
                            QStringLiteral("S"), valor);
    // The name of the item goes into the note, because ITEM already holds the fixed text of the
    // money kind.
    l.Set(ColItem::NOTA, nomeItem);
    return l;
}

TLinhaItem DinheiroDado(qint64 idPer, qint64 idCmp, qint64 idTipo, const QString &nomeRecebedor, double valor,
                        qint64 idRecebedor)
{
    // The default wording covers every kind not tested below. It pairs with DinheiroRecebido,
    // which writes the same transfer from the other side with "E" instead of "S".
    QString prefixo = QStringLiteral("Dado para ");
    if (idTipo == TipoDinheiro::EmprestadoPara)
        prefixo = QStringLiteral("Emprestado para ");
    else if (idTipo == TipoDinheiro::PagamentoPara)
        prefixo = QStringLiteral("Pagamento para ");
    TLinhaItem l = dinheiro(idPer, idCmp, idTipo, prefixo + nomeRecebedor, QStringLiteral("S"), valor);
    // Each side points to the other: the giver's row keeps the receiver in ID_PER_TRANS, and the
    // receiver's row keeps the giver in ID_PER_REC.
    l.Set(ColItem::ID_PER_TRANS, idRecebedor);
    return l;
}

TLinhaItem DinheiroRecebido(qint64 idPer, qint64 idCmp, qint64 idTipo, const QString &nomeDoador, double valor,
                            qint64 idDoador)
{
    QString prefixo = QStringLiteral("Ganho de ");
    // Kinds must be the receiving ones here, 13 or 5 for the special wordings; a giver's id such
    // as 4 would fall through to "Ganho de ".
    if (idTipo == TipoDinheiro::EmprestadoDe)
        prefixo = QStringLiteral("Emprestado de ");
    else if (idTipo == TipoDinheiro::RecebidoDe)
        prefixo = QStringLiteral("Recebido de ");
    TLinhaItem l = dinheiro(idPer, idCmp, idTipo, prefixo + nomeDoador, QStringLiteral("E"), valor);
    l.Set(ColItem::ID_PER_REC, idDoador);
    return l;
}

TLinhaItem ItemRecebido(const TLinhaItem &doDoador, qint64 idPer, qint64 idCmp, const QString &qtde, qint64 idDoador)
{
    TLinhaItem l = doDoador;
    // The copy starts with everything the giver's row had, so what belongs to that row has to be
    // cleared. An ID left in place would make Grava update the giver's row instead of inserting a
    // new one, and SOMA left as "S" would charge the receiver for the item.
    for (ColItem c : {ColItem::ID, ColItem::ID_PER_TRANS, ColItem::ID_PER_MST, ColItem::NOTA, ColItem::SOMA})
        l.Set(c, QString());
    l.Set(ColItem::ID_PER, idPer).Set(ColItem::ID_CMP, idCmp).Set(ColItem::ORIGEM, Origem::Adquirido);
    // The quantity is the part handed over, not what the giver held. The value is still the copied
    // one, while the percentage becomes 0.
    l.Set(ColItem::QTDE, qtde).Set(ColItem::ATUAL, qtde).Set(ColItem::PERCENTUAL, QStringLiteral("0"));
    l.Set(ColItem::ID_PER_REC, idDoador);
    return l;
}

TLinhaItem Melhoria(qint64 idPer, qint64 idCmp, double valor)
{
    TLinhaItem l = dinheiro(idPer, idCmp, TipoDinheiro::Melhoria, QStringLiteral("Melhoria em Item Adiquirido"),
                            QStringLiteral("S"), valor);
    // Unlike other money rows this one has a quantity and is marked to weigh, so the defaults set
    // by dinheiro are overwritten.
    l.Set(ColItem::QTDE, QStringLiteral("1")).Set(ColItem::ATUAL, QStringLiteral("1"));
    l.Set(ColItem::CARGA, QStringLiteral("S"));
    return l;
}

TLinhaItem CustoEscrever(qint64 idPer, qint64 idCmp, const QString &magia, int circulo)
{
    TLinhaItem l = base(idPer, idCmp, Origem::Compra, TipoDinheiro::CustoEscrever,
                        QStringLiteral("Custo de Escrever ") + magia.left(81));
    // At least one page is charged: circle 0 gives 1 page and 100, circle 3 gives 3 pages and 300.
    const int paginas = std::max(1, circulo);
    // ATUAL is 0 from the start because nothing is kept: the row stays out of the inventory views,
    // yet its "S" still lowers the balance.
    l.Set(ColItem::QTDE, paginas).Set(ColItem::ATUAL, QStringLiteral("0")).Set(ColItem::CONSUMO, QStringLiteral("1"));
    l.Set(ColItem::PERCENTUAL, QStringLiteral("100")).Set(ColItem::VALOR, Uteis::MoneyText(paginas * 100.0, 1));
    l.Set(ColItem::CARGA, QStringLiteral("N")).Set(ColItem::SOMA, QStringLiteral("S"));
    l.Set(ColItem::CLASSIFICACAO, QStringLiteral("Componente"));
    return l;
}

TLinhaItem Conserto(qint64 idPer, qint64 idCmp, qint64 idTipo, const QString &nome, double valor)
{
    TLinhaItem l = base(idPer, idCmp, Origem::Compra, idTipo, nome);
    l.Set(ColItem::CLASSIFICACAO, QStringLiteral("Serviço")).Set(ColItem::QTDE, QStringLiteral("1"));
    // A service is paid for but not held, so ATUAL is 0 while QTDE is 1.
    l.Set(ColItem::ATUAL, QStringLiteral("0")).Set(ColItem::PERCENTUAL, QStringLiteral("100"));
    l.Set(ColItem::VALOR, Uteis::MoneyText(valor, 1)).Set(ColItem::SOMA, QStringLiteral("S"));
    return l;
}

int Grava(TLinhaItem &linha)
{
    // An empty ID is sent as "0", which asks for an insert; any other id asks for an update.
    const QString id = linha.Id().isEmpty() ? QStringLiteral("0") : linha.Id();
    const int novo = Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), id,
                                       linha.Colunas().join(QLatin1Char(',')), linha.Valores());
    // Only an insert changes the row: with the new id set on it, a second Grava of the same object
    // updates that row instead of adding another.
    if (id == QLatin1String("0") && novo > 0)
        linha.Set(ColItem::ID, novo);
    return novo;
}

}

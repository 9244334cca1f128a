/*
 * Turns the choice made on a ledger row into a checked write. OfertasPorOrigem lists what a row
 * may become, and the first letter of the chosen text comes back to Aplica as the operation code.
 * Aplica refuses bad input first, then settles catalogue id, percentage and unit price, and leaves
 * by one of five paths: undone sale, money row, new item row, sale of a held row, or edited row.
 * Sales and their undoing go through the callables of TServidorOperacoes, the other writes through
 * the injected `grava`. The small functions between them hold the rules both the page and Aplica
 * need, so a change in one shows in both places.
 */
#include "OperacoesItens.h"

#include "CatalogoItens.h"
#include "Consulta.h"
#include "ChamaServidor.h"
#include "Texto.h"

#include <QJsonArray>

#include <cmath>

namespace {

// A number typed with a decimal comma or dot; nullopt when it is none.
std::optional<double> numeroOperacao(QString t)
{
    // The comma is swapped for a dot before parsing, so "12,5" gives 12.5. Grouped digits are
    // refused: "1.234,5" becomes "1.234.5", which is no number.
    t = t.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

// Fifteen significant digits hide binary noise: 0.1 + 0.2 is written as 0.3. From 1e15 up the text
// turns to exponent form.
QString planoOperacao(double v) { return QString::number(v, 'g', 15); }

}

// One shared table, built on the first call and returned by mutable reference, so a callable
// replaced in it stays replaced for later callers. The arguments travel as a positional JSON
// array: their order is the contract with the server function of that name.
TServidorOperacoes &ServidorOperacoes()
{
    static TServidorOperacoes s{
        [](qint64 id, double qtde, double unitario, int percentual, const QString &nota, QString &erro) {
            return ChamaServidor(QStringLiteral("VenderItem"),
                                 QJsonArray{id, qtde, unitario, percentual, nota}, erro);
        },
        [](qint64 id, double qtde, double unitario, int percentual, const QString &nota, QString &erro) {
            return ChamaServidor(QStringLiteral("VenderEspolio"),
                                 QJsonArray{id, qtde, unitario, percentual, nota}, erro);
        },
        [](qint64 id, QString &erro) { return ChamaServidor(QStringLiteral("DesfazerVenda"), QJsonArray{id}, erro); },
        [](qint64 id, QString &erro) { return ChamaServidor(QStringLiteral("ExcluirItem"), QJsonArray{id}, erro); },
        [](qint64 id, qint64 receptor, int operacao, double quantidade, const QStringList &textos, QString &erro) {
            return ChamaServidor(QStringLiteral("Transferir"),
                                 QJsonArray{id, receptor, operacao, quantidade, QJsonArray::fromStringList(textos)},
                                 erro);
        },
    };
    return s;
}

namespace OperacoesItens {

// The full list, whatever the row's state; OfertasPorOrigem gives the narrower one. The leading
// letter of each text is the operation code.
QStringList ListaDesenhada()
{
    return {QStringLiteral("A - Adiquirido"), QStringLiteral("C - Compra"),     QStringLiteral("D - Dinheiro"),
            QStringLiteral("P - Perdido"),    QStringLiteral("R - Recuperado"), QStringLiteral("T - Tranferir"),
            QStringLiteral("V - Venda")};
}

// The first text restates the row's present state and the following ones are the moves open from
// it. A bought row in a campaign gets C, P, T, V and E; outside one, only C, P and V. An origin
// that matches no branch gets no texts and leaves `aplica` untouched.
TOfertas OfertasPorOrigem(const QString &origem, const QString &soma, bool campanha)
{
    TOfertas o;
    const QString l = origem.left(1);
    if (l == Origem::Compra || l == Origem::Adquirido || l == Origem::Recuperado) {
        o.textos << (l == Origem::Compra       ? QStringLiteral("C - Comprado")
                     : l == Origem::Adquirido  ? QStringLiteral("A - Adiquirido")
                                               : QStringLiteral("R - Recuperado"));
        o.textos << (l == Origem::Recuperado ? QStringLiteral("P - Perdido Novamente") : QStringLiteral("P - Perdido"));
        // Transfers and group sales involve other characters, so they are offered only inside a
        // campaign.
        if (campanha)
            o.textos << QStringLiteral("T - Tranferir");
        o.textos << QStringLiteral("V - Vender");
        if (campanha)
            o.textos << QStringLiteral("E - Vender Espólio do Grupo");
        o.aplica = true;
    } else if (l == Origem::Perdido) {
        o.textos << QStringLiteral("P - Perdido") << QStringLiteral("R - Recuperado");
        o.aplica = true;
    } else if (l == Origem::Vendido) {
        o.textos << QStringLiteral("V - Vendido");
        // "E" is the SOMA that Mudanca gives a sold row; a sold row with another value offers no
        // undoing.
        if (soma == QLatin1String("E"))
            o.textos << QStringLiteral("Z - Desfazer a Venda");
    } else if (l == Origem::VendaGrupo) {
        o.textos << QStringLiteral("E - Vendido Espólio do Grupo");
    } else if (l == Origem::Dinheiro) {
        o.textos << QStringLiteral("D - Dinheiro");
        if (campanha)
            o.textos << QStringLiteral("T - Tranferir");
        o.aplica = true;
    }
    return o;
}

// Steps of 1 from 0 to 100, then of 5 up to 200: 121 entries. Up to 100 the index equals the
// percentage, and the second loop starts at 105 so that 100 is not repeated.
QStringList Percentuais()
{
    QStringList l;
    for (int i = 0; i <= 100; ++i)
        l << QString::number(i);
    for (int i = 105; i <= 200; i += 5)
        l << QString::number(i);
    return l;
}

// Returns the index of the percentage and may lengthen the caller's list. With the list of
// Percentuais, "100.0" gives 100 and "130" gives 106, while "137" is absent, so it is appended and
// gives 121. Unreadable or fractional text gives -1.
int SelecionaPercentual(QStringList &lista, const QString &pct)
{
    // A stored percentage may come back as "100.0".
    const auto lido = numeroOperacao(pct);
    // The bound on size must come before the cast below: converting a double outside the int range
    // is undefined.
    if (!lido || *lido != std::floor(*lido) || std::fabs(*lido) > 1e6)
        return -1;
    const int n = int(*lido);
    const int i = int(lista.indexOf(QString::number(n)));
    if (i >= 0)
        return i;
    // A value absent from the list is added only when positive; zero is selectable only if the
    // list already holds it.
    if (n <= 0)
        return -1;
    lista << QString::number(n);
    return int(lista.size()) - 1;
}

// Initial resources are offered only while the grid is empty. The "(Entrada" part of these texts
// is more than a label: Aplica searches for it to decide whether a gain is logged.
QStringList EntradasDinheiro(bool gradeVazia)
{
    QStringList l;
    if (gradeVazia)
        l << QStringLiteral("Recursos Iniciais (Entrada)");
    l << QStringLiteral("Ganhos e Expólios (Entrada)") << QStringLiteral("Gastos ou Perdas (Saida)")
      << QStringLiteral("Outras (Entradas)") << QStringLiteral("Outras (Saidas)") << QStringLiteral("Pagamento (Saída)")
      << QStringLiteral("Recebido (Entrada)");
    return l;
}

// Texts that name a receiver differ from row to row, so they are folded into one fixed name each:
// "Dado para X" becomes "Dado para aliado (Saída)". Aplica needs that name to look up the
// catalogue id and to tell the money's direction. Other texts come back unchanged.
QString NomeTipo(const QString &entrada)
{
    if (entrada.contains(QLatin1String("Dado para ")))
        return QStringLiteral("Dado para aliado (Saída)");
    if (entrada.contains(QLatin1String("Emprestado para ")))
        return QStringLiteral("Emprestado para aliado (Saída)");
    if (entrada.contains(QLatin1String("Pago para ")))
        return QStringLiteral("Pagamento para aliado (Saída)");
    return entrada;
}

// The position in this list is the index FiltroCategoria switches on, so an entry inserted or
// moved here needs its case moved there too. Each condition starts with " and " because it is
// appended to an existing one; an empty condition adds no restriction.
const QVector<TCategoria> &Categorias()
{
    static const QVector<TCategoria> c = [] {
        const QString itens = QStringLiteral("Itens");
        auto igual = [](const char *cls) { return QStringLiteral(" and CLASSIFICACAO = '%1'").arg(QString::fromUtf8(cls)); };
        return QVector<TCategoria>{
            {QStringLiteral("BtnITMARM"), QStringLiteral("Armas"), QStringLiteral("Armas"), QString()},
            {QStringLiteral("BtnITMARD"), QStringLiteral("Armduras e Escudos"), itens,
             QStringLiteral(" and (CLASSIFICACAO like 'Armadura %' or CLASSIFICACAO = 'Escudo')")},
            {QStringLiteral("BtnITMALL"), QStringLiteral("Todos os Itens"), itens, QString()},
            {QStringLiteral("BtnITMVEN"), QStringLiteral("Venenos"), itens, igual("Veneno")},
            {QStringLiteral("BtnITMMUN"), QStringLiteral("Munições"), itens, igual("Munição")},
            {QStringLiteral("BtnITMTRA"), QStringLiteral("Transporte"), itens, igual("Transporte")},
            {QStringLiteral("BtnITMMON"), QStringLiteral("Itens de Montarias"), itens, igual("Montaria")},
            {QStringLiteral("BtnITMSER"), QStringLiteral("Serviços"), itens, igual("Serviço")},
            {QStringLiteral("BtnITMCMB"), QStringLiteral("Comidas ou Bebidas"), itens, igual("Comida")},
            {QStringLiteral("BtnITMCMG"), QStringLiteral("Componentes de Magias"), itens, igual("Componente")},
            {QStringLiteral("BtnITMBNS"), QStringLiteral("Bens de Troca"), itens, igual("Bens de Troca")},
            {QStringLiteral("BtnITMMAG"), QStringLiteral("Itens Mágicos"), itens,
             QStringLiteral(" and (CLASSIFICACAO like '%Mágic%' or coalesce(MAGICO,0) > 0 )")},
            // The alchemical items carry MUNDANO 0 for the alchemist's shop; they are mundane.
            {QStringLiteral("BtnITMMDN"), QStringLiteral("Itens Mundanos"), itens,
             QStringLiteral(" and (Coalesce(MUNDANO,0) = 1 or CLASSIFICACAO = 'Alquímico')")},
            {QStringLiteral("BtnITMALQ"), QStringLiteral("Alquimicos"), itens, igual("Alquímico")},
            {QStringLiteral("BtnITMCST"), QStringLiteral("Itens Customizáveis"), itens,
             QStringLiteral(" and Item like '%*%'")},
        };
    }();
    return c;
}

// The same conditions as in Categorias, as structured comparisons instead of SQL text. Indexes 0
// and 2, and those out of range, give the empty filter.
Descricoes::TFiltroItem FiltroCategoria(int i)
{
    using Descricoes::TComparacao;
    const QString cls = QStringLiteral("CLASSIFICACAO");
    auto igual = [&](const char *valor) {
        return Descricoes::TFiltroItem().E(TComparacao::Texto(cls, TComparacao::Igual, QString::fromUtf8(valor)));
    };
    switch (i) {
    case 1:
        return Descricoes::TFiltroItem().Ou({TComparacao::Texto(cls, TComparacao::Como, QStringLiteral("Armadura %")),
                                             TComparacao::Texto(cls, TComparacao::Igual, QStringLiteral("Escudo"))});
    case 3: return igual("Veneno");
    case 4: return igual("Munição");
    case 5: return igual("Transporte");
    case 6: return igual("Montaria");
    case 7: return igual("Serviço");
    case 8: return igual("Comida");
    case 9: return igual("Componente");
    case 10: return igual("Bens de Troca");
    // A null MAGICO counts as 0, so such an item enters only through its classification.
    case 11:
        return Descricoes::TFiltroItem().Ou({TComparacao::Texto(cls, TComparacao::Como, QStringLiteral("%Mágic%")),
                                             TComparacao::Inteiro(QStringLiteral("MAGICO"), TComparacao::Maior, 0)
                                                 .Coalescido(0)});
    case 12:
        return Descricoes::TFiltroItem().Ou(
            {TComparacao::Inteiro(QStringLiteral("MUNDANO"), TComparacao::Igual, 1).Coalescido(0),
             TComparacao::Texto(cls, TComparacao::Igual, QStringLiteral("Alquímico"))});
    case 13: return igual("Alquímico");
    case 14:
        return Descricoes::TFiltroItem().E(TComparacao::Texto(QStringLiteral("ITEM"), TComparacao::Como, QStringLiteral("%*%")));
    default: return {};
    }
}

// The master and `pdm` are exempt even when `compra` names a shop, the same two that Aplica
// exempts from the money check.
bool CompraNaLoja(const QString &compra, bool mestre, bool pdm)
{
    return (compra == QLatin1String("Loja") || compra == QLatin1String("LojaSOP")) && !mestre && !pdm;
}

// Falls back to 50 when the setting is blank or not a whole number: "40" gives 40, "40%" gives 50.
int TRegrasVenda::PercentualVendaNumero() const
{
    bool ok = false;
    const int n = percentualVenda.trimmed().toInt(&ok);
    return ok ? n : 50;
}

// Unlike PercentualVendaNumero, this has no fallback of 50: "50" is returned as text, while "",
// "50%" and "-5" give nullopt, meaning there is nothing to preset. Items exempt from reduction
// come first and get 100 whatever the setting says.
std::optional<QString> PresetVenda(const QString &classificacao, const QString &similar, const TRegrasVenda &r)
{
    if (SemReducao(classificacao, similar, r.montariaBenDeTroca))
        return QStringLiteral("100");
    const QString pv = r.percentualVenda.trimmed();
    bool digitos = !pv.isEmpty();
    for (QChar ch : pv)
        digitos = digitos && ch.isDigit();
    if (digitos)
        return pv;
    return std::nullopt;
}

// Catalogue price times percentage: 30 at 50 gives 15. For V and E the percentage first passes
// through ReduzVenda, unless the item is exempt. Hired workers are recognised by name, and cost
// ten times as much under `economiaX10`.
double ValorUnitario(double precoCatalogo, const QString &nome, QChar letra, int percentual, bool semReducao,
                     const TRegrasVenda &r)
{
    double u = precoCatalogo;
    if (r.economiaX10 && (nome.contains(QLatin1String("Empregado (Dia)")) || nome.contains(QLatin1String("Trabalhador"))))
        u *= 10;
    int p = percentual;
    if (!semReducao && (letra == QLatin1Char('V') || letra == QLatin1Char('E')))
        p = ReduzVenda(p, r.PercentualVendaNumero());
    return u * p / 100.0;
}

// Only benefits with the <HSM> tag override what was typed. Among those, "/dia" is tested first
// and leaves the charges empty with daily use; the rest get 50 charges, with two catalogue ids
// marked as single use.
TCargas CargasHSM(const QString &beneficios, qint64 idItem, const QString &cargas, int consumo)
{
    if (!beneficios.contains(QLatin1String("<HSM>")))
        return {cargas, consumo};
    if (beneficios.contains(QLatin1String("/dia")))
        return {QString(), Consumo::CargasDiarias};
    return {QStringLiteral("50"), idItem == 74 || idItem == 2796 ? Consumo::Unico : Consumo::CargasFinitas};
}

// Keeps the digits alone: "50 cargas" becomes "50". Text without digits becomes empty, which
// Aplica also uses to detect a row with no quantity.
QString CargasGravadas(const QString &cargas)
{
    QString d;
    for (QChar ch : cargas)
        if (ch.isDigit())
            d += ch;
    return d;
}

// What an operation does to a row already held: the new SOMA, the new CARGA and whether an
// acquisition is logged. An empty SOMA means "no change", and Aplica then keeps the row's own. A
// bought row marked P thus keeps its SOMA and only stops being carried.
TMudanca Mudanca(QChar letra, const QString &cargaAtual)
{
    const QString n = QStringLiteral("N");
    switch (letra.unicode()) {
    case 'A': return {QString(), cargaAtual, true};
    case 'C': return {QStringLiteral("S"), cargaAtual, false};
    case 'D': return {QString(), n, false};
    case 'E':
    case 'V': return {QStringLiteral("E"), n, false};
    case 'P': return {QString(), n, false};
    case 'R': return {QString(), cargaAtual, false};
    case 'T': return {QString(), n, false};
    default: return {QString(), cargaAtual, false};
    }
}

namespace {

using RO = TResultadoOperacao;

// `foco` carries the name of a control, such as EdtITMQDT, and stays empty when the alert points
// at none.
RO alertaOperacao(const QString &texto, const QString &foco = QString())
{
    RO r;
    r.tipo = RO::Alerta;
    r.mensagem = texto;
    r.foco = foco;
    return r;
}

RO erroOperacao(const QString &texto)
{
    RO r;
    r.tipo = RO::Erro;
    r.mensagem = texto;
    return r;
}

// Zero stands for "no id": blank, unreadable, zero and negative texts all end there, so callers
// only test for a value above 0.
qint64 idOperacao(const QString &t)
{
    bool ok = false;
    const qint64 v = t.trimmed().toLongLong(&ok);
    return ok && v > 0 ? v : 0;
}

}

// The panel checks all come before the first write, so an alert from them leaves the ledger as it
// was. The order of the branches matters: undo and money return before quantity and price are
// read, and a new row returns before the code that assumes a stored one.
TResultadoOperacao Aplica(const TPainelOperacao &p, const TDependenciasOperacao &d)
{
    const TLinhaItem &linha = p.linha;
    const QString origemLinha = linha[ColItem::ORIGEM];
    if (origemLinha == Origem::NaoIdentificado || origemLinha == Origem::NaoIdentificadoInutil)
        return erroOperacao(QStringLiteral("Não é permitido alterar itens não identificados!"));
    // Must stay ahead of at(0) below, which is out of range on an empty text.
    if (p.operacao.trimmed().isEmpty())
        return alertaOperacao(QStringLiteral("Defina o Tipo de Operação"), QStringLiteral("CmbITMTp"));
    const QChar L = p.operacao.at(0);
    const QString entrada = Uteis::StripBreaks(p.entrada);
    if (L == QLatin1Char('D') && entrada.trimmed().isEmpty())
        return alertaOperacao(QStringLiteral("Defina a Operação"), QStringLiteral("CmbItens"));
    if (entrada.trimmed().isEmpty())
        return alertaOperacao(QStringLiteral("Defina o Item"));

    // A row without a valid id is treated as new even when the panel did not ask for an insertion.
    const bool editando = !p.inserir && idOperacao(linha.Id()) > 0;
    qint64 idCat = p.idCatalogo;
    if (!p.custom) {
        // The id is sought by name first, then taken from the panel, then from the row, so the
        // text shown wins over an older selection. A customised item skips this and keeps the
        // panel's id.
        const qint64 porNome = d.idPorNome ? idOperacao(d.idPorNome(NomeTipo(entrada))) : 0;
        idCat = porNome > 0 ? porNome : idCat;
        if (idCat <= 0)
            idCat = idOperacao(linha[ColItem::ID_ITEM]);
        if (idCat <= 0)
            return erroOperacao(QStringLiteral("Não foi possivel determinar o Item"));
    }
    const QString idCatTexto = QString::number(idCat);
    // Without a catalogue each column reads as empty; the price then becomes 0 through value_or
    // below.
    auto catalogo = [&](const char *coluna) {
        return d.catalogo ? d.catalogo->Item(idCatTexto, QString::fromLatin1(coluna)) : QString();
    };
    const QString cls = catalogo("CLASSIFICACAO");
    RO r;
    // The percentage: trade goods and animal mounts at their own, else as chosen.
    QString pctTexto = p.percentual.trimmed();
    const bool semReducao = SemReducao(cls, catalogo("SIMILAR"), p.regras.montariaBenDeTroca);
    if (cls == QLatin1String("Bens de Troca")) {
        pctTexto = QStringLiteral("100");
    } else if (semReducao) {
        // An edited exempt row keeps its stored percentage when that reads as a positive whole
        // number: stored 80 with 50 on the panel stays 80. Otherwise it gets 100.
        pctTexto = editando && idOperacao(linha[ColItem::PERCENTUAL]) > 0
                       ? QString::number(idOperacao(linha[ColItem::PERCENTUAL]))
                       : QStringLiteral("100");
    }
    // Reported only when the rule overrode the choice, so the caller can tell a forced value:
    // trade goods with 50 on the panel report "100".
    if (pctTexto != p.percentual.trimmed())
        r.percentual = pctTexto;
    bool pctOk = false;
    int pct = pctTexto.toInt(&pctOk);
    // An unreadable percentage counts as 100, in the number used for the price and in the text
    // stored with the row alike.
    if (!pctOk)
        pct = 100;
    if (!pctOk)
        pctTexto = QStringLiteral("100");

    // V, T, P and E give the item up, so it is not written as carried even if the panel's option
    // is on.
    const bool carga = p.carga && !QStringLiteral("VTPE").contains(L);
    const QString flutua = p.flutua ? QStringLiteral("S") : QStringLiteral("N");

    // Only the row's id goes to the server. Its error text is shown when there is one, else the
    // local message.
    if (L == QLatin1Char('Z')) {
        QString erro;
        if (!d.servidor || !d.servidor->DesfazerVenda || !d.servidor->DesfazerVenda(idOperacao(linha.Id()), erro))
            return alertaOperacao(erro.isEmpty() ? QStringLiteral("Não foi possivel localizar o Item original") : erro);
        r.tipo = RO::Confirmacao;
        r.mensagem = QStringLiteral("Venda Desfeita");
        r.gravou = true;
        return r;
    }

    if (L == QLatin1Char('D')) {
        // The row's id is reused only if it already was a money row; D chosen on an item row adds
        // a row and leaves the item alone.
        const bool mesmaLinha = editando && origemLinha == Origem::Dinheiro;
        const auto valor = numeroOperacao(p.qtde);
        if (!valor || *valor == 0)
            return alertaOperacao(QStringLiteral("Defina o Valor"), QStringLiteral("EdtITMQDT"));
        const QString nome = NomeTipo(entrada);
        TLinhaItem l = LinhaItem::DinheiroDigitado(p.idPer, p.idCmp, entrada, idCat, *valor, p.nota);
        // The direction comes from the fixed name, because a typed "Dado para X" lacks the
        // "(Saída)" part. Money is never carried load.
        l.Set(ColItem::SOMA, LinhaItem::Direcao(nome)).Set(ColItem::CARGA, QStringLiteral("N"));
        l.Set(ColItem::FLUTUA, flutua);
        if (mesmaLinha)
            l.Set(ColItem::ID, linha.Id());
        r.idLinha = d.grava ? d.grava(l) : 0;
        r.gravou = true;
        // The open parenthesis without its closing one matches both "(Entrada)" and "(Entradas)".
        // Outgoing money and the master's entries are not logged.
        if (nome.contains(QLatin1String("(Entrada")) && p.idCmp > 0 && !p.mestre && d.registra)
            d.registra(QStringLiteral("Adicionou ") + Uteis::MoneyText(*valor, 1) + QStringLiteral("PO como ") + entrada);
        return r;
    }

    // An item.
    const auto qtdeLida = numeroOperacao(p.qtde);
    // Zero is accepted here, unlike in the money branch: a held row may have none left.
    if (!qtdeLida || *qtdeLida < 0)
        return alertaOperacao(QStringLiteral("Defina a Quantidade"), QStringLiteral("EdtITMQDT"));
    const double qtde = *qtdeLida;
    // QTDE keeps the row's original quantity while the typed one goes to ATUAL: a row of 10 edited
    // to 4 is stored as QTDE 10 and ATUAL 4. A stored quantity without digits counts as 1.
    const QString qtdeLinha = CargasGravadas(linha[ColItem::QTDE]).isEmpty() ? QStringLiteral("1") : linha[ColItem::QTDE];
    double u = 0;
    // A customised item brings its finished price; neither the percentage nor the sale reduction
    // touches it.
    if (p.custom) {
        u = p.precoCustom;
    } else {
        u = ValorUnitario(numeroOperacao(catalogo("VALOR")).value_or(0), entrada, L, pct, semReducao, p.regras);
    }
    const double valorLinha = linha.Valor();
    if (!p.mestre && !p.pdm) {
        // A purchase is checked by its total, 3 at 15 needing 45; an improvement by the increase
        // alone, from 100 to 400 needing 300. The 1e-9 keeps rounding noise from refusing someone
        // who has the exact sum.
        const bool compra = !editando && L == QLatin1Char('C') && u * qtde > p.dinheiro + 1e-9;
        const bool melhoria = p.custom && u - valorLinha > p.dinheiro + 1e-9;
        if (compra || melhoria)
            return alertaOperacao(QStringLiteral("O Valor é maior que o dinheiro Atual!"));
    }

    QString soma;
    QString cargaTexto = carga ? QStringLiteral("S") : QStringLiteral("N");
    bool registraAquisicao = false;
    if (!editando) {
        if (L == QLatin1Char('A'))
            registraAquisicao = true;
        else if (L == QLatin1Char('C'))
            soma = QStringLiteral("S");
    } else {
        // An edit that keeps the operation, such as a new note on a bought row, skips Mudanca, so
        // SOMA stays and carrying follows the panel. Customised items pass through it each time.
        if (origemLinha.isEmpty() || L != origemLinha.at(0) || p.custom) {
            const TMudanca m = Mudanca(L, cargaTexto);
            soma = m.soma;
            cargaTexto = m.carga;
            registraAquisicao = m.registraAquisicao;
        }
        // Completes Mudanca's "no change"; without it, marking a bought item as lost would erase
        // its SOMA.
        if (soma.isEmpty())
            soma = linha[ColItem::SOMA];
    }
    // Reached by a new A row or one turned into A, not by a plain edit of a row that already was
    // A.
    if (registraAquisicao && p.idCmp > 0 && !p.mestre && d.registra)
        d.registra(QStringLiteral("Adiquiriu (Achado/Espólio/Furto) o Item: ") + entrada + QStringLiteral(" Valor: ") +
                   planoOperacao(u));


    // An edited row keeps the benefits stored with it, which may differ from the catalogue's; only
    // a new row copies those.
    const QString beneficios = p.custom ? p.codigoCustom : (editando ? linha.Custom() : catalogo("BENEFICIOS"));
    if (!editando) {
        // The charge rule applies to new rows only; an edit stores the digits typed, so charges
        // already spent are not reset to 50.
        const TCargas c = CargasHSM(beneficios, idCat, p.cargas, catalogo("CONSUMO").toInt());
        // The total price is passed, not the unit price: 3 at 15 hands over 45.
        TLinhaItem l = LinhaItem::CompraPagina(p.idPer, p.idCmp, QString(L), idCat, entrada, planoOperacao(qtde), pct,
                                               u * qtde, carga, p.flutua, CargasGravadas(c.cargas), p.nota, beneficios);
        if (!soma.isEmpty())
            l.Set(ColItem::SOMA, soma);
        l.Set(ColItem::CLASSIFICACAO, cls);
        if (c.consumo > 0)
            l.Set(ColItem::CONSUMO, c.consumo);
        r.idLinha = d.grava ? d.grava(l) : 0;
        r.gravou = true;
        r.bonusInerente = beneficios.contains(QLatin1String("<BTP>22|"));
        return r;
    }

    const qint64 id = idOperacao(linha.Id());
    // Only held rows get here, since the server sells by row id; a V or E on a new row was written
    // above as an ordinary row.
    if (L == QLatin1Char('V') || L == QLatin1Char('E')) {
        QString erro;
        const auto *vende = !d.servidor                ? nullptr
                            : L == QLatin1Char('V') ? &d.servidor->VenderItem
                                                    : &d.servidor->VenderEspolio;
        // Two tests because either part may be absent: the pointer is null without a server table,
        // and the callable it points to may be unset.
        if (!vende || !*vende || !(*vende)(id, qtde, u, pct, p.nota, erro))
            return alertaOperacao(erro.isEmpty() ? QStringLiteral("A venda não foi feita.") : erro);
        r.idLinha = id;
        r.gravou = true;
        return r;
    }
    // Starting from a copy keeps the columns not set below, the row's id among them.
    TLinhaItem l = linha;
    l.Set(ColItem::ID_PER, p.idPer).Set(ColItem::ID_CMP, p.idCmp).Set(ColItem::ID_ITEM, idCat);
    l.Set(ColItem::ITEM, entrada).Set(ColItem::QTDE, qtdeLinha).Set(ColItem::ATUAL, planoOperacao(qtde));
    l.Set(ColItem::ORIGEM, QString(L)).Set(ColItem::PERCENTUAL, pctTexto);
    l.Set(ColItem::VALOR, Uteis::MoneyText(u, qtde)).Set(ColItem::CARGA, cargaTexto).Set(ColItem::FLUTUA, flutua);
    l.Set(ColItem::SOMA, soma).Set(ColItem::CARGAS, CargasGravadas(p.cargas)).Set(ColItem::NOTA, p.nota);
    l.Set(ColItem::CUSTOM, LinhaItem::CustomGravado(beneficios));
    r.idLinha = d.grava ? d.grava(l) : id;
    r.gravou = true;
    // A customised item held already: its new price less the old one is an improvement
    // row, unless it was bought (then its own value changes). Written after the row, so
    // a refused change of the row costs nothing.
    if (p.custom && L != QLatin1Char('C') && std::fabs(u - valorLinha) > 0.005) {
        // The difference keeps its sign: a price raised from 100 to 400 gives a row of 300, one
        // lowered to 60 a row of -40. The 0.005 threshold avoids rows for mere rounding, and the
        // returned id remains that of the item.
        TLinhaItem m = LinhaItem::Melhoria(p.idPer, p.idCmp, u - valorLinha);
        if (d.grava)
            d.grava(m);
    }
    return r;
}

}

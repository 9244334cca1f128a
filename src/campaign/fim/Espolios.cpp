/*
 * Turns the enemies of a combat into loot rows, divides coins among the group and encodes the
 * hand-out. Monta comes first: it sets the factors and format in TEstadoTesouro and rebuilds
 * TGridItens as coin rows, kept custom rows, then enemy equipment. It also records linhasLoot, the
 * point after which TesouroAleatorio appends drawn items and to which it cuts back before a new
 * draw. RepartirMoedas shares the coins again, AplicaEdicao changes one row, and MontaEntrega
 * reads the finished grid. Items come through the functions of TFontesEspolios, for which
 * FontesPadrao gives the database versions.
 */
#include "Espolios.h"

#include "Consulta.h"
#include "EscritaCodigo.h"
#include "IBancoRegras.h"
#include "Numeros.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <QHash>
#include <algorithm>
#include <cmath>

namespace Espolios {

namespace {

QString espoliosV(double v)
{
    return Uteis::FormatDecimal(QString::number(v, 'f', 6), QStringLiteral("V"), v);
}
QString espoliosQ(double v)
{
    return Uteis::FormatDecimal(QString::number(v, 'f', 6), QStringLiteral("Q"), v);
}
double espoliosNumero(const QString &t)
{
    return Uteis::TextToFloat(t.trimmed(), 0);
}
// A quantity that is not a positive whole number counts as 1.
int espoliosQtde(const QString &t)
{
    const int q = Uteis::InteiroOu(t, 1);
    return q > 0 ? q : 1;
}
// Rounds an amount to whole cents: 10 shared by 3 becomes 3.33 each, and the odd cent is not
// handed out.
double espoliosCentavos(double v)
{
    return Uteis::ArredondaPar(v * 100) / 100;
}

const int kTabelaPO[70] = {
    300,     600,     900,     1200,    1600,    2000,    2600,    3400,    4500,    5800,
    7500,    9800,    13000,   17000,   22000,   28000,   36000,   47000,   61000,   80000,
    87000,   96000,   106000,  116000,  128000,  141000,  155000,  170000,  187000,  206000,
    227000,  249000,  274000,  302000,  332000,  365000,  401000,  442000,  486000,  534000,
    587000,  646000,  711000,  782000,  860000,  946000,  1041000, 1145000, 1259000, 1385000,
    1524000, 1676000, 1844000, 2028000, 2231000, 2454000, 2699000, 2969000, 3266000, 3592000,
    3952000, 4347000, 4782000, 5260000, 5786000, 6364000, 7001000, 7701000, 8471000, 9318000,
};

// The rating of an enemy row: the summary's text, 0 when there is none.
double espoliosND(const FimCombate::TInimigo &i)
{
    return i.nd.trimmed().isEmpty() ? 0 : FimCombate::LeND(i.nd);
}

TLinha linhaItem(const TItemRegra &it, const QString &origem)
{
    TLinha r;
    r[IdItem] = QString::number(it.id);
    r[Origem] = origem;
    r[Valor] = espoliosV(it.valor);
    r[Qtde] = QStringLiteral("1");
    r[Peso] = espoliosQ(it.peso);
    r[Item] = it.item;
    r[Desc] = it.identificar;
    r[Benef] = it.beneficios;
    r[Ident] = it.identificar.trimmed().isEmpty() ? QStringLiteral("Sim") : QStringLiteral("Não");
    return r;
}

// Adds one more of an item to a matching row (same id and code) or a new row.
void somaEquipamento(TGridItens &g, const TLinha &nova, int quantidade, double pesoUnidade)
{
    for (TLinha &r : g.linhas)
        if (r[Origem] == u"EQP" && r[IdItem] == nova[IdItem] && r[Benef] == nova[Benef]) {
            // Peso holds the weight of the whole row while Valor stays per unit: one more item of
            // weight 4 on a row of 2 gives quantity 3 and weight 12. Soma multiplies by Qtde and
            // CargaPer does not, so mixing the two up would miscount values or loads.
            const int q = espoliosQtde(r[Qtde]) + quantidade;
            r[Qtde] = QString::number(q);
            r[Peso] = espoliosQ(pesoUnidade * q);
            return;
        }
    TLinha r = nova;
    r[Qtde] = QString::number(quantidade);
    r[Peso] = espoliosQ(pesoUnidade * quantidade);
    g.linhas.append(r);
}

// Reads up to four items from the enemy's treasure tags, each pair naming the item and its bonus.
// A name the rules do not know is skipped without an error. The rule value of each item found is
// taken off valorTesouro, with nothing extra for the bonus.
void equipamentoCarregado(const FimCombate::TInimigo &ini, TGridItens &g, TEstadoTesouro &e,
                          const TFontesEspolios &f)
{
    static const char *const kTags[4][2] = {{"ARD", "BARD"}, {"ESC", "BESC"}, {"ARM1", "BARM1"}, {"ARM2", "BARM2"}};
    for (const auto &t : kTags) {
        const QString nome = Uteis::GetTag(ini.tesouros, QLatin1String(t[0])).trimmed();
        if (nome.isEmpty() || !f.ItemPorNome)
            continue;
        const std::optional<TItemRegra> it = f.ItemPorNome(nome);
        if (!it)
            continue;
        TLinha nova = linhaItem(*it, QStringLiteral("EQP"));
        QString digitos = Uteis::GetTag(ini.tesouros, QLatin1String(t[1]));
        // Keeps the digits of a text such as "+2"; the cut to three below keeps toInt in range.
        digitos.removeIf([](QChar c) { return !c.isDigit(); });
        if (!digitos.isEmpty()) {
            const QString tags = TagsMelhoria(it->classificacao, digitos.left(3).toInt());
            const QString marca = it->classificacao == QLatin1String("Arma") ? QStringLiteral("<AC>") : QStringLiteral("<CA>");
            // The bonus code is added only when the item's own code lacks the marker, so it is not
            // written twice. It must be in place before somaEquipamento, which compares Benef to
            // merge rows.
            if (nova[Benef].trimmed().isEmpty())
                nova[Benef] = tags;
            else if (!nova[Benef].contains(marca))
                nova[Benef] += tags;
            nova[Ident] = QStringLiteral("Não");
        }
        somaEquipamento(g, nova, 1, it->peso);
        e.valorTesouro -= it->valor;
    }
}

// A non-player character's ledger is copied, never moved: the hand-out inserts new rows.
void equipamentoLivro(const FimCombate::TInimigo &ini, TGridItens &g, TEstadoTesouro &e, const TFontesEspolios &f)
{
    const std::optional<qint64> id = Uteis::IdValido(ini.idj);
    if (!id || !f.ItensPersonagem)
        return;
    // A ledger value is per unit: 3 pieces of 50 take 150 off valorTesouro. An item unknown to the
    // rules still comes along, with weight 0 and marked as identified.
    for (const TItemCampanha &c : f.ItensPersonagem(*id)) {
        const std::optional<TItemRegra> regra = f.ItemPorId ? f.ItemPorId(c.idItem) : std::nullopt;
        const int q = espoliosQtde(c.qtde);
        TLinha nova;
        nova[IdItem] = QString::number(c.idItem);
        nova[Origem] = QStringLiteral("EQP");
        nova[Valor] = espoliosV(c.valor);
        nova[Item] = c.item;
        nova[Benef] = c.custom;
        const bool custom = !c.custom.trimmed().isEmpty() && c.custom.trimmed() != QLatin1String(".");
        if (custom && regra) {
            nova[Desc] = regra->identificar;
            nova[Ident] = regra->identificar.trimmed().isEmpty() ? QStringLiteral("Sim") : QStringLiteral("Não");
        }
        else
            nova[Ident] = QStringLiteral("Sim");
        somaEquipamento(g, nova, q, regra ? regra->peso : 0);
        e.valorTesouro -= c.valor * q;
    }
}

} // namespace

QStringList TGridItens::Cabecalhos()
{
    return {QStringLiteral("ID_ITM"), QStringLiteral("ID_PER"), QStringLiteral("Para"), QStringLiteral("Tipo"),
            QStringLiteral("Valor"), QStringLiteral("QTD"), QStringLiteral("Peso"), QStringLiteral("Item"),
            QStringLiteral("Identificado"), QStringLiteral("Descrição Sem Identificar"), QStringLiteral("Benefícios")};
}

// Sums unit value times quantity over rows de up to but not including ate; a negative ate, or one
// past the end, means up to the last row.
double TGridItens::Soma(int de, int ate) const
{
    if (ate < 0 || ate > linhas.size())
        ate = int(linhas.size());
    double s = 0;
    for (int i = std::max(0, de); i < ate; ++i)
        s += espoliosNumero(linhas[i][Valor]) * espoliosQtde(linhas[i][Qtde]);
    return s;
}

// Counts only the unbroken run of PO rows at the top, so coin rows must stay first. Monta builds
// them that way, and the loops that share coins index rows 0 to n - 1 by this count.
int TGridItens::LinhasMoeda() const
{
    int n = 0;
    while (n < linhas.size() && linhas[n][Origem] == QLatin1String("PO"))
        ++n;
    return n;
}

QStringList NomesFormatos()
{
    return {QStringLiteral("Apenas Equipamentos Carregados."), QStringLiteral("Equipamentos e Moedas."),
            QStringLiteral("Equipamentos, Moedas e Tesouros."), QStringLiteral("Tudo em Moeda"),
            QStringLiteral("Tudo em Tesouros Aleatórios."), QStringLiteral("Nenhum;")};
}

int POxND(int n)
{
    return n >= 1 && n <= 70 ? kTabelaPO[n - 1] : 0;
}

// An empty word counts as the standard factor 1, whereas an unreadable word or a number that is
// not positive gives 0.
double FatorTesouro(const QString &palavra)
{
    const QString p = palavra.trimmed();
    if (p.isEmpty() || p == u"Padrão")
        return 1;
    if (p == QLatin1String("Triplo"))
        return 3;
    if (p == QLatin1String("Dobro"))
        return 2;
    if (p == QLatin1String("Metade"))
        return 0.5;
    const double v = espoliosNumero(p);
    return std::isfinite(v) && v > 0 ? v : 0;
}

double ValorDoND(double nd)
{
    if (nd <= 0)
        return 0;
    if (nd < 1)
        return POxND(1) * nd;
    return POxND(int(nd));
}

int NivelEncontro(const QList<double> &nds)
{
    // Four of rating 3 make 7, two of rating 5 make 7, one of 5 and one of 3 make 6.
    double peso = 0;
    // Each enemy weighs 2^(nd/2), so doubling the number of equal enemies raises the level by 2.
    // For 5 and 3 the sum is 5.66 + 2.83 = 8.49, and twice its log2 is 6.17, rounded to 6. A lone
    // 0.25 would round to 0 and is lifted to 1.
    for (double nd : nds)
        if (nd > 0 && std::isfinite(nd))
            peso += std::exp2(nd / 2.0);
    if (peso <= 0)
        return 0;
    return std::max(1, int(Uteis::ArredondaPar(2.0 * std::log2(peso))));
}

int FormatoAutomatico(double moeda, double bens, double itens, bool equipamentos)
{
    // The mixed case is tested first because the two tests below look at one kind alone: coins and
    // equipment together would otherwise end as equipment only.
    if (moeda > 0 && (equipamentos || bens + itens > 0))
        return EquipamentosMoedasTesouros;
    if (equipamentos)
        return SoEquipamentos;
    if (moeda > 0)
        return TudoMoeda;
    if (bens - itens > 0)
        return TudoAleatorio;
    return Nenhum;
}

QString TagsMelhoria(const QString &classificacao, int bonus)
{
    if (classificacao == QLatin1String("Arma")) {
        Preco::TCodigoArma a;
        a.melhoria = bonus;
        return Preco::Escreve(a);
    }
    if (classificacao == QLatin1String("Escudo")) {
        Preco::TCodigoEscudo s;
        s.melhoria = bonus;
        return Preco::Escreve(s);
    }
    Preco::TCodigoArmadura d;
    d.melhoria = bonus;
    return Preco::Escreve(d);
}

// Rebuilds the grid on each call; of the old rows only custom ones can survive. The factors and
// valorTesouro are computed anew, while a format already set and a value already filled in are
// kept.
void Monta(const FimCombate::TListas &l, const QStringList &nomesRastreador, TGridItens &g, TEstadoTesouro &e,
           const TFontesEspolios &f)
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.Espolios"));
    e.fatorMoeda = e.fatorBens = e.fatorItens = 0;
    e.equipamentos = false;
    e.valorTesouro = 0;

    // The value and the automatic choice both use the largest factors over all enemies.
    QList<double> nds;
    for (const FimCombate::TInimigo &i : l.inimigos) {
        const double nd = espoliosND(i);
        nds.append(nd);
        const double m = FatorTesouro(i.moeda), b = FatorTesouro(i.bens), it = FatorTesouro(i.itens);
        e.fatorMoeda = std::max(e.fatorMoeda, m);
        e.fatorBens = std::max(e.fatorBens, b);
        e.fatorItens = std::max(e.fatorItens, it);
        if (!i.tesouros.isEmpty())
            e.equipamentos = true;
        // The amount uses the largest of this enemy's own three factors, not the maximum over all
        // enemies: rating 3 with factors 2, 1 and 0 adds 900 * 2 = 1800.
        e.valorTesouro += Uteis::ArredondaPar(ValorDoND(nd) * std::max({m, b, it}));
    }
    e.nivelEncontro = NivelEncontro(nds);

    if (e.formato == SemFormato) {
        e.formato = FormatoAutomatico(e.fatorMoeda, e.fatorBens, e.fatorItens, e.equipamentos);
        e.percentual = QStringLiteral("0%");
    }
    // A chosen format has to work even when no enemy pays that kind: the floor of 0.1 keeps
    // fatorMoeda above 0, the test on which the coin rows are made and RepartirMoedas runs.
    const auto minimo = [](double &v) { v = std::max(v, 0.1); };
    bool cortaTudo = false;
    switch (e.formato) {
    case EquipamentosMoedas:
    case TudoMoeda:
        minimo(e.fatorMoeda);
        e.fatorBens = e.fatorItens = 0;
        e.percentual = QStringLiteral("100%");
        e.equipamentos = e.formato == EquipamentosMoedas;
        break;
    case EquipamentosMoedasTesouros:
        minimo(e.fatorMoeda);
        minimo(e.fatorBens);
        minimo(e.fatorItens);
        e.percentual = QStringLiteral("10%");
        e.equipamentos = true;
        break;
    case SoEquipamentos:
        e.fatorMoeda = e.fatorBens = e.fatorItens = 0;
        e.percentual = QStringLiteral("0%");
        e.equipamentos = true;
        break;
    default: // all to the draw, or nothing paid: no coins, no equipment, an empty list
        e.fatorMoeda = e.fatorBens = e.fatorItens = 0;
        e.percentual = QStringLiteral("0%");
        e.equipamentos = false;
        cortaTudo = true;
        break;
    }

    // Coin rows, then the custom rows kept in their order, then the list is cut.
    QList<TLinha> custom;
    // Custom rows are set aside before the clear because they cannot be rebuilt from the enemies.
    // With cortaTudo they are dropped too.
    for (const TLinha &r : g.linhas)
        if (r[Origem].contains(QLatin1String("CST")))
            custom.append(r);
    g.linhas.clear();
    if (!cortaTudo) {
        if (e.fatorMoeda > 0)
            for (const FimCombate::TMembro &m : l.grupo) {
                // Item id 2 marks a coin row for AplicaEdicao and MontaEntrega, and origin PO
                // marks it for LinhasMoeda, so both must be set. Valor starts at zero so that the
                // sum taken below holds only the other rows.
                TLinha r;
                r[IdItem] = QStringLiteral("2");
                r[IdPer] = m.id;
                r[NomePer] = m.nome;
                r[Origem] = QStringLiteral("PO");
                r[Valor] = QStringLiteral("0,00");
                r[Qtde] = QStringLiteral("1");
                r[Peso] = QStringLiteral("0,000");
                r[Item] = QStringLiteral("Ganhos e Expólios (Entrada)");
                r[Ident] = QStringLiteral("Sim");
                g.linhas.append(r);
            }
        g.linhas += custom;
    }

    if (e.equipamentos)
        for (const FimCombate::TInimigo &i : l.inimigos) {
            if (!nomesRastreador.contains(i.nome))
                continue;
            if (i.tipo == QLatin1String("PDM"))
                equipamentoLivro(i, g, e, f);
            else
                equipamentoCarregado(i, g, e, f);
        }

    if (e.fatorMoeda > 0) {
        const int n = g.LinhasMoeda();
        // What the other rows leave of the total, in equal parts and not below 0: 1000 with 400
        // listed and 4 coin rows gives 150 each.
        const double cota = std::max(0.0, espoliosCentavos((espoliosNumero(e.valor) - g.Soma()) / std::max(1, n)));
        for (int i = 0; i < n; ++i) {
            g.linhas[i][Valor] = espoliosV(cota);
            g.linhas[i][Peso] = espoliosQ(Uteis::CoinWeight(cota));
        }
    }
    // valorTesouro has lost the equipment's value by now and can be negative, hence the floor. A
    // value already present is not overwritten.
    if (e.valor.trimmed().isEmpty())
        e.valor = espoliosV(std::max(0.0, e.valorTesouro));
    e.linhasLoot = int(g.linhas.size());
}

// Draws items for the random part of the value and then sets the coin rows. When there is a random
// part, the result counts the custom and equipment rows as well as the newly drawn items;
// otherwise it is 0.
double TesouroAleatorio(TGridItens &g, TEstadoTesouro &e, const TFontesEspolios &f)
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.TesouroAleatorio"));
    double v = espoliosNumero(e.valor);
    const int n = g.LinhasMoeda();
    double listado = g.Soma(n, e.linhasLoot);
    double moedas = 0, aleatorio = 0;
    switch (e.formato) {
    case EquipamentosMoedas:
        moedas = std::max(0.0, v - listado);
        break;
    case EquipamentosMoedasTesouros: {
        // With 1000 and "10%" the coins are allotted 100 and the draw 900; percentages over 100
        // are capped.
        QString d = e.percentual;
        d.removeIf([](QChar c) { return !c.isDigit(); });
        const double p = std::min(100, d.left(3).toInt());
        moedas = std::max(0.0, v * p / 100);
        aleatorio = std::max(0.0, v * (100 - p) / 100);
        break;
    }
    case TudoMoeda:
        moedas = v;
        break;
    case TudoAleatorio:
        aleatorio = v;
        break;
    default:
        v = listado = 0;
        break;
    }

    double sorteado = 0;
    if (aleatorio > 0) {
        while (g.linhas.size() > e.linhasLoot)
            g.linhas.removeLast();
        // The price band runs from a fiftieth to a fifth of the amount: 900 allows items from 18
        // to 180, so no single one takes it all.
        const int baixo = int(Uteis::ArredondaPar(aleatorio / 50));
        const int alto = int(Uteis::ArredondaPar(aleatorio / 5));
        // A row of equipment holds its unit value and how many the enemies carried.
        for (const TLinha &r : g.linhas)
            if (r[Origem].contains(QLatin1String("CST")) || r[Origem].contains(QLatin1String("EQP")))
                sorteado += espoliosNumero(r[Valor]) * espoliosQtde(r[Qtde]);
        // Weapons and armour are asked for only when the rows between the coins and linhasLoot are
        // worth nothing.
        const QList<TItemRegra> candidatos = f.Candidatos ? f.Candidatos(baixo, alto, listado <= 0) : QList<TItemRegra>{};
        for (const TItemRegra &it : candidatos) {
            // Stops once 95 percent is filled, 855 of 900. An item that would overshoot is passed
            // over, and a cheaper one later in the list can still fit.
            if (sorteado >= 0.95 * aleatorio)
                break;
            if (it.item.contains(QLatin1Char('*')) || it.valor < baixo || it.valor > alto)
                continue;
            if (sorteado + it.valor <= aleatorio) {
                g.linhas.append(linhaItem(it, QStringLiteral("TES")));
                sorteado += it.valor;
            }
        }
    }
    if (moedas > 0) {
        // In the mixed format the part the draw could not fill falls to the coins: 1000 with 870
        // in items and 2 coin rows gives 65 each.
        const double resto = v - sorteado;
        if (resto > 0 && n > 0) {
            const double cota = espoliosCentavos(resto / n);
            for (int i = 0; i < n; ++i) {
                g.linhas[i][Valor] = espoliosV(cota);
                g.linhas[i][Peso] = espoliosQ(Uteis::CoinWeight(cota));
            }
        }
    }
    return sorteado;
}

// Answers one load per member, in the order of l.grupo: the current load, read from after any
// colon, plus the Peso of the rows assigned to that member.
QStringList CargaPer(const FimCombate::TListas &l, const TGridItens &g)
{
    QStringList r;
    for (const FimCombate::TMembro &m : l.grupo) {
        QString atual = m.cargas.atual;
        const qsizetype dp = atual.indexOf(QLatin1Char(':'));
        if (dp >= 0)
            atual = atual.mid(dp + 1);
        double carga = espoliosNumero(atual.trimmed().left(20));
        if (!std::isfinite(carga))
            carga = 0;
        // The empty-id test matters: a row with an empty IdPer would otherwise be added to a
        // member without an id.
        for (const TLinha &linha : g.linhas)
            if (!m.id.isEmpty() && linha[IdPer] == m.id)
                carga += espoliosNumero(linha[Peso]);
        r.append(espoliosQ(carga));
    }
    return r;
}

bool IdentificadoAoChegar(const QString &classificacao, const QString &identificar)
{
    static const QStringList ocultos{QStringLiteral("Amaldiçoado"), QStringLiteral("Atributo"), QStringLiteral("Artefato"),
                                     QStringLiteral("Varinha"), QStringLiteral("Veneno")};
    // The search for "Arma" also matches "Armadura Leve", and "Mágic" matches both "Anel Mágico"
    // and "Poção Mágica". Other classes arrive identified even when they have a text in
    // identificar.
    const bool podeOcultar = ocultos.contains(classificacao) || classificacao.contains(QStringLiteral("Arma"))
        || classificacao.contains(QStringLiteral("Mágic"));
    return !podeOcultar || identificar.trimmed().isEmpty();
}

TLinha LinhaAdicionada(const TItemRegra &it)
{
    TLinha l;
    l[IdItem] = QString::number(it.id);
    l[Origem] = QStringLiteral("ADD");
    l[Valor] = espoliosV(it.valor);
    l[Qtde] = QStringLiteral("1");
    l[Peso] = espoliosQ(it.peso);
    l[Item] = it.item;
    l[Ident] = IdentificadoAoChegar(it.classificacao, it.identificar) ? QStringLiteral("Sim") : QStringLiteral("Não");
    l[Desc] = it.identificar;
    l[Benef] = it.beneficios;
    return l;
}

TLinha LinhaEstoque(const TItemEstoque &e, const std::optional<TItemRegra> &modelo)
{
    TLinha l;
    l[IdItem] = QString::number(e.idItem);
    // The stock id rides behind the prefix, as in CST45; MontaEntrega takes the digits back out.
    l[Origem] = QStringLiteral("CST") + QString::number(e.id);
    l[Valor] = espoliosV(e.valor);
    l[Qtde] = QString::number(espoliosQtde(e.qtde));
    l[Peso] = espoliosQ(modelo ? modelo->peso : 0);
    l[Item] = e.item;
    l[Desc] = modelo ? modelo->item : QString();
    l[Benef] = e.custom;
    // Compared before Desc can be replaced below: a stock item that still bears its model's name
    // counts as identified, a renamed one does not.
    l[Ident] = l[Item] == l[Desc] ? QStringLiteral("Sim") : QStringLiteral("Não");
    if (l[Desc].contains(u'*'))
        l[Desc] = modelo ? modelo->identificar : QString();
    return l;
}

void RepartirMoedas(TGridItens &g, const TEstadoTesouro &e)
{
    if (e.formato != EquipamentosMoedas && e.formato != EquipamentosMoedasTesouros && e.formato != TudoMoeda)
        return;
    if (e.fatorMoeda <= 0)
        return;
    const int n = g.LinhasMoeda();
    // The sum starts after the coin rows, so their old shares do not count against the new ones.
    const double resto = espoliosNumero(e.valor) - g.Soma(n);
    const double cota = std::max(0.0, espoliosCentavos(resto / std::max(1, n)));
    for (int i = 0; i < n; ++i) {
        g.linhas[i][Valor] = espoliosV(cota);
        g.linhas[i][Peso] = espoliosQ(Uteis::CoinWeight(cota));
    }
}

// An empty answer means the edit is accepted. Coin rows need no description but, like the others,
// need a recipient.
QString ConfereEdicao(const TEdicao &e, bool linhaMoeda)
{
    if (!linhaMoeda && !e.identificado && e.descricao.trimmed().isEmpty())
        return QStringLiteral("Para considerar um item não identificado é necessário dar uma breve descrição para o mesmo");
    if (e.nomePer.isEmpty())
        return QStringLiteral("Defina qual Personagem ficará com o Item");
    return QString();
}

void AplicaEdicao(TLinha &l, const TEdicao &e, double pesoUnitario)
{
    if (l[IdItem] == QLatin1String("2")) {
        const double v = std::max(0.0, espoliosNumero(e.moeda));
        l[Valor] = espoliosV(v);
        l[Peso] = espoliosQ(Uteis::CoinWeight(v));
    } else {
        // Must run before Qtde is overwritten below. With the quantity text unchanged, the stored
        // weight is kept and pesoUnitario is not used.
        if (e.qtde != l[Qtde])
            l[Peso] = espoliosQ(pesoUnitario * espoliosQtde(e.qtde));
        l[Qtde] = QString::number(espoliosQtde(e.qtde));
        l[Ident] = e.identificado ? QStringLiteral("Sim") : QStringLiteral("Não");
        l[Desc] = e.descricao;
    }
    l[NomePer] = e.nomePer;
    l[IdPer] = e.idPer;
}

// Encodes the deliverable rows as one flat list, twelve strings for each record whatever its kind,
// so unused places are filled with empty strings. D is a sum of coins, C a stock row by its own
// id, R an item from the rules. linhas lists the row indexes covered, and rows named in entregues
// are left out.
TEntrega MontaEntrega(const TGridItens &g, Identificacao modo, const QList<int> &entregues,
                      const std::function<TItemEntrega(qint64 id)> &itemRegra)
{
    TEntrega r;
    r.log = QStringLiteral("===== ESPÓLIOS DE COMBATE =====");
    const auto campos = [&](std::initializer_list<QString> c) { r.campos += QStringList(c); };
    for (int i = 0; i < g.linhas.size(); ++i) {
        const TLinha &l = g.linhas[i];
        // Twelve digits at most keep the conversion in range; a missing id or an id of 0 counts as
        // no recipient.
        const qint64 per = Uteis::DigitsOnly(l[IdPer]).left(12).toLongLong();
        if (per <= 0) {
            ++r.semDestinatario;
            continue;
        }
        if (entregues.contains(i))
            continue;
        r.linhas << i;
        const double unitario = std::max(0.0, espoliosNumero(l[Valor]));
        const QString valor = espoliosV(unitario);
        if (l[IdItem] == QLatin1String("2")) {
            // A zero share makes no record but is still logged and listed in linhas.
            if (unitario > 0)
                campos({QStringLiteral("D"), QString::number(per), QStringLiteral("2"), QString(), QString(), QString(),
                        QStringLiteral("1"), QString::number(espoliosCentavos(unitario), 'f', 2), QString(), QString(), QString(),
                        QString()});
            r.log += u'\r' + l[NomePer] + QStringLiteral(": ") + valor + QStringLiteral("PO");
            continue;
        }
        const bool identificado = modo == Identificacao::Todos || l[Ident] == QLatin1String("Sim");
        const QString origem = identificado ? QStringLiteral("A")
            : modo == Identificacao::Funciona ? QStringLiteral("I")
                                              : QStringLiteral("X");
        const QString qtde = QString::number(espoliosQtde(l[Qtde]));
        if (l[Origem].startsWith(QLatin1String("CST"))) {
            campos({QStringLiteral("C"), QString::number(per), Uteis::DigitsOnly(l[Origem]).left(12),
                    identificado ? l[Item] : l[Desc], origem, l[Item], qtde, QStringLiteral("0"), QString(), QString(), QString(),
                    QString()});
        } else {
            const TItemEntrega it = itemRegra ? itemRegra(Uteis::DigitsOnly(l[IdItem]).left(12).toLongLong()) : TItemEntrega{};
            campos({QStringLiteral("R"), QString::number(per), Uteis::DigitsOnly(l[IdItem]).left(12),
                    identificado ? l[Item] : l[Desc], origem, l[Item], qtde, QString::number(unitario, 'f', 2), l[Benef],
                    QString::number(Uteis::InteiroOu(it.cargas, 0)), it.classificacao,
                    QString::number(Uteis::InteiroOu(it.consumo, 0))});
        }
        r.log += u'\r' + l[NomePer] + QStringLiteral(": ") + l[Item] + QStringLiteral(" (") + valor + QStringLiteral("PO)");
    }
    return r;
}

namespace {

// The column order is the index order itemDaLinha reads, 0 to 6; changing one means changing the
// other.
const QString kCamposItem =
    QStringLiteral("SELECT ID, VALOR, PESO, ITEM, IDENTIFICAR, BENEFICIOS, CLASSIFICACAO FROM item WHERE ");

TItemRegra itemDaLinha(Sql::Comando &q)
{
    TItemRegra it;
    it.id = q.inteiro(0);
    it.valor = q.nulo(1) ? 0 : espoliosNumero(q.texto(1));
    it.peso = q.nulo(2) ? 0 : espoliosNumero(q.texto(2));
    it.item = q.texto(3);
    it.identificar = q.nulo(4) ? QString() : q.texto(4);
    it.beneficios = q.nulo(5) ? QString() : q.texto(5);
    it.classificacao = q.nulo(6) ? QString() : q.texto(6);
    return it;
}

}

TFontesEspolios FontesPadrao()
{
    TFontesEspolios f;
    // A failed query is traced and answered like an item that does not exist, so Monta carries on
    // without it.
    const auto item = [](const QString &onde, const auto &valor) -> std::optional<TItemRegra> {
        try {
            Sql::Comando q = Regras::Banco().Prepara(kCamposItem + onde + QStringLiteral(" LIMIT 1"));
            q.bind(1, valor);
            if (!q.step())
                return std::nullopt;
            return itemDaLinha(q);
        } catch (const std::exception &ex) {
            Uteis::Trace(QStringLiteral("TFrmXP_PO.Espolios: ") + QString::fromUtf8(ex.what()));
            return std::nullopt;
        }
    };
    f.ItemPorNome = [item](const QString &nome) { return item(QStringLiteral("ITEM = ?"), nome); };
    f.ItemPorId = [item](qint64 id) { return item(QStringLiteral("ID = ?"), id); };
    // There is no catch here: an exception from the read passes through Monta, after the grid has
    // already been cleared.
    f.ItensPersonagem = [](qint64 id) {
        QList<TItemCampanha> r;
        Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"),
                                                 QStringLiteral("ID_ITEM,ITEM,QTDE,VALOR,CUSTOM,CLASSIFICACAO"),
                                                 QStringLiteral("ID_PER = ") + QString::number(id), QString()));
        while (rr.next()) {
            TItemCampanha c;
            c.idItem = rr.value(u"ID_ITEM").toLongLong();
            c.item = rr.value(u"ITEM");
            c.qtde = rr.value(u"QTDE");
            c.valor = espoliosNumero(rr.value(u"VALOR"));
            c.custom = rr.value(u"CUSTOM");
            c.classificacao = rr.value(u"CLASSIFICACAO");
            r.append(c);
        }
        return r;
    };
    // Offers at most 100 items in random order, so repeated draws can differ. Only fixed class
    // names are joined into the text; the price band is bound. After an exception the rows read so
    // far are returned.
    f.Candidatos = [](int baixo, int alto, bool comArmas) {
        QList<TItemRegra> r;
        QString classes = QStringLiteral("'Alquímico','Anel Mágico','Atributo','Bastão Mágico',");
        if (comArmas)
            classes += QStringLiteral("'Arma','Armadura Leve','Armadura Média','Armadura Pesada',");
        classes += QStringLiteral("'Cajado Mágico','Componente','Defesa','Equipamento','Joia','Mágico','Poção Mágica',"
                                  "'Recipiente','Recurso','Roupa','Varinha'");
        try {
            Sql::Comando q = Regras::Banco().Prepara(
                kCamposItem + QStringLiteral("CLASSIFICACAO in (") + classes
                + QStringLiteral(") and VALOR between ? and ? and not ITEM Like '%*%' ORDER BY RANDOM() LIMIT 100"));
            q.bind(1, qint64(baixo));
            q.bind(2, qint64(alto));
            while (q.step())
                r.append(itemDaLinha(q));
        } catch (const std::exception &ex) {
            Uteis::Trace(QStringLiteral("TFrmXP_PO.TesouroAleatorio: ") + QString::fromUtf8(ex.what()));
        }
        return r;
    };
    return f;
}

}

/*
 * Holds the arithmetic and decisions behind the ledger: reading and showing amounts, adding up a
 * character's rows, deciding what a send writes, and pricing repairs. The functions keep no state
 * and touch no database; they take values and return values. Envio and EnvioDinheiro report a
 * refusal in erro, which the caller must check before using the other fields. For repairs, PvTotal
 * feeds PercentualDano, whose percentage then goes to Glifo, RotuloReparo and CustoProposto.
 */
#include "LivroItens.h"

#include <QRegularExpression>
#include <cmath>

namespace LivroItens {

// Codes 14 and 15 are left out, so EnvioDinheiro refuses them even though NomeDinheiro has a name
// for 14.
bool EhDinheiro(qint64 idItem)
{
    return idItem == kGanhos || idItem == kEntradas || idItem == kGastos || idItem == kSaidas;
}

QString NomeDinheiro(qint64 idItem)
{
    switch (idItem) {
    case kGanhos: return QStringLiteral("Ganhos e Expólios (Entrada)");
    case kEntradas: return QStringLiteral("Outras (Entradas)");
    case kGastos: return QStringLiteral("Gastos ou Perdas (Saida)");
    case kSaidas: return QStringLiteral("Outras (Saidas)");
    case kPegoMestre: return QStringLiteral("Item pego pelo Mestre (Saidas)");
    default: return QString();
    }
}

std::optional<double> LerValor(const QString &texto)
{
    QString t = texto.trimmed();
    // A comma simply becomes a point, so "12,5" reads as 12.5, but "1.234,5" ends up with two
    // points and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    if (t.isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Rounds to cents before formatting, halves away from zero, so 0.125 reads "0,13". There is no
// thousands separator.
QString Virgula(double valor)
{
    // -0.001 would read "-0,00".
    const double r = std::round(valor * 100) / 100;
    return QString::number(r == 0 ? 0.0 : r, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

// Rows with any other SOMA, such as the empty one Envio leaves on a free item, do not change the
// money.
double Dinheiro(const QList<TLinha> &linhas)
{
    double total = 0;
    for (const TLinha &l : linhas) {
        if (l.soma == QLatin1String("E"))
            total += l.valor;
        else if (l.soma == QLatin1String("S"))
            total -= l.valor;
    }
    return total;
}

// SOMA is not consulted here. A row of code 2 worth 100 and a free identified item worth 50 give
// 100 + 25 = 125.
double Ganhos(const QList<TLinha> &linhas)
{
    double total = 0;
    for (const TLinha &l : linhas) {
        if (l.idItem == 1 || l.idItem == kGanhos || l.idItem == kEntradas || l.idItem == 16)
            total += l.valor;
        if (l.origem == QLatin1String("A"))
            total += l.valor / 2;
    }
    return total;
}

QStringList Resumo(const QList<TLinha> &linhas, const QString &poNivel, const QString &poProximo,
                   const QString &cargas)
{
    // A blank amount shows as "0", so the line never reads as a bare " PO".
    auto po = [](const QString &t) { return t.trimmed().isEmpty() ? QStringLiteral("0") : t.trimmed(); };
    return {QStringLiteral("Ganho do Mestre: ") + Virgula(Ganhos(linhas)) + QStringLiteral(" PO")
                + QStringLiteral("   Dinheiro Atual: ") + Virgula(Dinheiro(linhas)) + QStringLiteral(" PO"),
            QStringLiteral("PO ideal para seu NEP: ") + po(poNivel) + QStringLiteral(" PO")
                + QStringLiteral(" Próximo Nível: ") + po(poProximo) + QStringLiteral(" PO"),
            cargas};
}

int Quantidade(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // "0", "-3" and "2,5" all give 1, since toInt refuses fractions.
    return ok && n > 0 ? n : 1;
}

// Charging comes first: a charged item has origin "C" and goes out under its true name, whatever
// identification was chosen. The origin picked here decides below which text becomes the item's
// name.
TEnvio Envio(const TPedidoEnvio &p)
{
    TEnvio e;
    const QString descricao = p.descricao.trimmed();
    if (p.cobrando) {
        e.origem = QStringLiteral("C");
        e.soma = QStringLiteral("S");
        e.percentual = p.percentual;
    } else {
        e.percentual = 100;
        switch (p.identificacao) {
        case Identificacao::Identificado: e.origem = QStringLiteral("A"); break;
        case Identificacao::NaoIdentificadoUsa: e.origem = QStringLiteral("I"); break;
        case Identificacao::NaoIdentificadoNaoUsa: e.origem = QStringLiteral("X"); break;
        }
    }
    if (e.origem == QLatin1String("I") || e.origem == QLatin1String("X")) {
        // The typed description wins over the one from the rules. With neither, the send is
        // refused, since the true name would otherwise be the only one to show.
        const QString d = descricao.isEmpty() ? p.descricaoRegras.trimmed() : descricao;
        if (d.isEmpty()) {
            e.erro = QStringLiteral("Defina a Descrição do item não identificado");
            return e;
        }
        // The player sees the description as the item's name; the true name waits in IDENTIFICAR.
        e.item = d;
        e.identificar = p.nome;
    } else {
        e.item = p.nome;
        e.identificar = descricao;
    }
    e.quantidade = Quantidade(p.quantidade);
    // A row worth 50 charged at 80 percent gives 40. The quantity is not multiplied in.
    e.valor = p.valor * p.percentual / 100.0;
    return e;
}

TEnvioDinheiro EnvioDinheiro(qint64 idItem, const QString &valorTexto)
{
    TEnvioDinheiro e;
    if (!EhDinheiro(idItem)) {
        e.erro = QStringLiteral("Marque o Item a ser Enviado");
        return e;
    }
    const auto v = LerValor(valorTexto);
    if (!v) {
        e.erro = QStringLiteral("Digite um valor numérico em PO.");
        return e;
    }
    e.valor = *v;
    e.soma = idItem == kGanhos || idItem == kEntradas ? QStringLiteral("E") : QStringLiteral("S");
    return e;
}

int PvTotal(const QString &quebrar)
{
    const QStringList f = quebrar.split(QLatin1Char('|'));
    // Four pieces are required, so the third field must be followed by another "|": "a|b|40|"
    // gives 40, while "a|b|40" gives 30.
    if (f.size() < 4)
        return 30;
    bool ok = false;
    const int n = f.at(2).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 30;
}

double PercentualDano(int pv, int total)
{
    // A total of zero or less gives 0 instead of a division by zero. The result is not capped: 45
    // of 30 is 150.
    return total > 0 ? pv * 100.0 / total : 0;
}

// Glyphs 0 to 2 are for armour, 3 to 5 for shields and 6 to 9 for weapons, rising with the damage.
// Armour is matched as part of the classification, the other two as the whole text. Limits are
// strict: armour at 69 shows 0, at 70 shows 1.
int Glifo(const QString &classificacao, double p)
{
    if (classificacao.contains(QLatin1String("Armadura")))
        return p > 99 ? 2 : p > 69 ? 1 : 0;
    if (classificacao == QLatin1String("Escudo"))
        return p > 99 ? 5 : p > 79 ? 4 : 3;
    if (classificacao == QLatin1String("Arma"))
        return p > 99 ? 9 : p > 89 ? 8 : p > 69 ? 7 : 6;
    return -1;
}

QString RotuloReparo(int pv, int total, double percentual)
{
    return QStringLiteral("Reparar (%1/%2 PVs | %3%)").arg(pv).arg(total).arg(Virgula(percentual));
}

double Quinto(double valorBase)
{
    return valorBase > 0 ? valorBase / 5 : valorBase;
}

double CustoProposto(double quinto, double percentual)
{
    // The percentage is already a hundredfold, so the product is in cents and can be rounded
    // directly: 20 times 33.333 is 666.66, rounded to 667, giving 6.67.
    return std::round(quinto * percentual) / 100;
}

// The static list is built once, so references to it stay valid. Its numbers are what the repair
// takes, so a new order must not renumber them. Option 8 alone both charges and takes its damage
// from a box.
const QList<TOpcaoReparo> &OpcoesReparo()
{
    static const QList<TOpcaoReparo> opcoes = {
        {1, "RbConj1", "Concertar (NC 1), Conjuração paga 5 PO.", true, false},
        {2, "RbConj2", "Tornar Inteiro (NC 1) , Conjuração paga 20 PO.", true, false},
        {3, "RbConj3", "Tornar Inteiro (NC 2), Conjuração paga 50 PO.", true, false},
        {4, "RbConj4", "Tornar Inteiro (NC 4), Conjuração paga 80 PO.", true, false},
        {5, "RbPerg", "O PDJ conjurou a magia ou usou com sucesso um pergaminho", false, false},
        {6, "RbRepPDJ", "Reparo total pelo Jogador sem custos", false, false},
        {7, "RbRepNPC", "Reparado total por um NPC | Custo ", true, false},
        {8, "RbRepPNPV", "Reparo parcial por NPC | Novo Dano", true, true},
        {9, "RbRepPPDJ", "Reparo parcial pelo jogador | Novo Dano", false, true},
    };
    return opcoes;
}

int Digitos(const QString &texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit() && c.unicode() < 128)
            d += c;
    // Nine digits keep it inside an int.
    return d.isEmpty() ? 0 : d.right(9).toInt();
}

}

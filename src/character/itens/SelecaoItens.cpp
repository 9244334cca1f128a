/*
 * Turns the stored texts of a ledger row into decisions for the panel: which boxes and buttons it
 * offers, what an identification request says and what a hand-over sends. The functions keep no
 * state, and apart from the dice rolls of the request their results follow from their arguments.
 * ComandoIdentificacao rolls each chosen skill test through RolagemPericia. PreparaTransferencia
 * checks the panel step by step, then takes its wording from TextosTransferencia, by way of
 * NotaParcial when only part of a row goes; an empty alerta means the transfer is ready.
 */
#include "SelecaoItens.h"

#include "OperacoesItens.h"

#include <Comando.h>
#include <Dice.h>

#include <cmath>

namespace SelecaoItens {

namespace {

// The value of an open tag "<TAG>value" up to the next "<" or the end.
QString valorAberto(const QString &texto, const QString &tag)
{
    // In "<FOR>2<DES>4" the tag <FOR> gives "2": there is no closing tag, so the next "<" ends the
    // value.
    const int i = texto.indexOf(tag);
    if (i < 0)
        return {};
    const int ini = i + int(tag.size());
    int fim = texto.indexOf(QLatin1Char('<'), ini);
    if (fim < 0)
        fim = int(texto.size());
    return texto.mid(ini, fim - ini).trimmed();
}

}

bool Selecionavel(const QString &origem, const QString &somaGrade)
{
    return origem != QLatin1String("T") && somaGrade != QLatin1String("T");
}

QString PerguntaNaoIdentificado(const QString &origem)
{
    if (origem == QLatin1String("X"))
        return QStringLiteral("Este Item não está identificado.\rNão pode ser usado e não dará seus beneficios!\r"
                              "Deseja identificar agora?");
    if (origem == QLatin1String("I"))
        return QStringLiteral("Este Item não está identificado.\rMas pode ser usado. \rDeseja identificar agora?");
    return {};
}

std::optional<QString> RotuloCargas(const QString &consumo)
{
    // Unreadable text reads as 0 and hides the box too; 2 to 4 are labelled as charges, 5 and
    // above as a measure.
    const int c = consumo.trimmed().toInt();
    if (c <= 1)
        return std::nullopt;
    return c >= 5 ? QStringLiteral("g,ml,un") : QStringLiteral("Cargas");
}

TCaixas Caixas(const QString &origem)
{
    // An origin not named below keeps the defaults, with load and float both enabled.
    TCaixas c;
    if (origem == QLatin1String("P")) {
        c.cargaHabilitada = false;
        c.cargaLimpa = true;
        c.flutuaHabilitada = false;
    } else if (origem == QLatin1String("V") || origem == QLatin1String("E")) {
        c.cargaHabilitada = false;
        c.cargaLimpa = true;
        c.flutuaHabilitada = false;
        c.aplicaOculto = true;
    } else if (origem == QLatin1String("D")) {
        c.cargaHabilitada = false;
        c.valorNaQuantidade = true;
    }
    return c;
}

bool PodeExcluir(const TExclusao &e)
{
    if (e.mestre || e.pdm)
        return true;
    if (e.origem != QLatin1String("C") && e.origem != QLatin1String("A"))
        return false;
    // Compared as text, so "1" and "1.0" count as different and keep the button hidden.
    if (e.qtde != e.atual)
        return false;
    using OperacoesItens::CargasGravadas;
    // Charges are compared as numbers, so a blank matches "0".
    return e.delItens && CargasGravadas(e.cargas).toLongLong() == CargasGravadas(e.cargasCatalogo).toLongLong();
}

bool MostraCustom(const TCustom &c)
{
    if (c.origem == QLatin1String("X") || c.origem == QLatin1String("I"))
        return false;
    // MAGICO 0 is how the catalogue marks a mundane item, as the catalogue pick reads it.
    if (OperacoesItens::CargasGravadas(c.magico).toLongLong() > 0)
        return false;
    // The test also matches the "Armadura ..." classifications, so armour follows the same rule as
    // weapons here.
    const bool arma = c.classificacao.contains(QLatin1String("Arma"));
    const bool livre = !c.customMestre || c.mestre || c.pdm;
    // The server refuses a player's weapon customisation under the master's rule, so
    // the "*" of its name opens nothing either.
    if (arma && !livre)
        return false;
    return arma || c.classificacao == QLatin1String("Escudo") || c.classificacao == QStringLiteral("Munição") ||
           c.item.contains(QLatin1Char('*'));
}

// The first entry with the id decides. The three bonuses are summed before the fraction is
// dropped: 4, 2 and 0.5 give 6, and with a modifier of 3 and a 12 on the die the roll is 21.
// Without a modificador the ability adds 0.
QString RolagemPericia(const TAvaliacao &a, int idPericia)
{
    for (const TPericiaEntrada &p : a.pericias) {
        if (p.id != idPericia)
            continue;
        const QString sigla = p.habilidade.left(3).toUpper();
        const int mod = a.modificador ? a.modificador(sigla) : 0;
        const double soma = p.bonus1 + p.bonus2 + p.bonus3;
        return QString::number(qint64(soma) + mod + Uteis::RollDie(20));
    }
    return {};
}

// The dice are rolled while the text is built, so a second call gives a different request; build
// it once and send that text.
QString ComandoIdentificacao(const TAvaliacao &a)
{
    Canal::TComando c({QStringLiteral("IDT")});
    c.AddTag(QStringLiteral("NM"), a.nome).AddTag(QStringLiteral("PER"), a.idPer).AddTag(QStringLiteral("ID"), a.idLinha);
    const auto marca = [&](bool on, const char *tag) {
        if (on)
            c.AddTag(QLatin1String(tag), QString());
    };
    marca(a.lupa, "LP");
    marca(a.luz, "LZ");
    marca(a.escuro, "NZ");
    marca(a.biblioteca, "BB");
    marca(a.auxilio, "AX");
    marca(a.detectarMagia, "DM");
    marca(a.identificacao, "MI");
    // The bard's check uses its own bonus and does not look in the skill list.
    if (a.bardo)
        c.AddTag(QStringLiteral("CB"), QString::number(Uteis::RollDie(20) + a.bonusBardo));
    // Ties each test's flag to its tag and skill id. A chosen test whose skill the character lacks
    // is still passed on, with an empty value.
    const struct {
        bool on;
        const char *tag;
        int pericia;
    } testes[] = {{a.avaliacao, "PA", 6}, {a.arcano, "CA", 10}, {a.historia, "CH", 14},
                  {a.identificarMagia, "IM", 33}, {a.procurar, "PR", 42}};
    for (const auto &t : testes)
        if (t.on)
            c.AddTag(QLatin1String(t.tag), RolagemPericia(a, t.pericia));
    return c.Texto();
}

bool TemInerente(const QString &custom) { return custom.contains(QLatin1String("<BTP>22|")); }

QList<QPair<QString, QString>> ChavesInerentes(const QString &custom)
{
    QList<QPair<QString, QString>> r;
    if (!TemInerente(custom))
        return r;
    // The table's order sets the order of the result, whatever the order in the text:
    // "<BTP>22|<INT>2<FOR>4" gives For22 = 4, then Int22 = 2. A tag with nothing after it still
    // yields a pair, with an empty value.
    const char *tags[][2] = {{"<FOR>", "For22"}, {"<DES>", "Des22"}, {"<CON>", "Con22"},
                             {"<SAB>", "Sab22"}, {"<CAR>", "Car22"}, {"<INT>", "Int22"}};
    for (const auto &t : tags)
        if (custom.contains(QLatin1String(t[0])))
            r << qMakePair(QString::fromLatin1(t[1]), valorAberto(custom, QLatin1String(t[0])));
    return r;
}

bool InerenteInteligencia(const QString &custom) { return TemInerente(custom) && custom.contains(QLatin1String("<INT>")); }

QString NomeCompra(const QString &item)
{
    // The phrase is looked for anywhere in the name, so using the function twice does not double
    // the prefix.
    return item.contains(QLatin1String("Compra do ")) ? item : QStringLiteral("Compra do ") + item;
}

TTextosTransferencia TextosTransferencia(int posicao, bool dinheiro, const QString &receptor, const QString &doador)
{
    TTextosTransferencia t;
    switch (posicao) {
    case 0:
        t = {QStringLiteral("Dado para "), QStringLiteral("Ganho de ")};
        break;
    case 1:
        t = {QStringLiteral("Emprestado para "), dinheiro ? QStringLiteral("Emprestado de ") : QStringLiteral("Emprestado por ")};
        break;
    case 2:
        if (dinheiro)
            t = {QStringLiteral("Pagamento para "), QStringLiteral("Recebido de ")};
        else
            t = {QStringLiteral("Devolvido para "), QStringLiteral("Devolvido por ")};
        break;
    // Positions 3 and 4 share these texts, for money as for items.
    default:
        t = {QStringLiteral("Espólio para "), QStringLiteral("Espólio de ")};
        break;
    }
    t.doador += receptor;
    // The cut comes after the name is added, so a long name loses its end and the opening words
    // stay.
    t.receptor = (t.receptor + doador).left(200);
    if (dinheiro)
        t.doador = t.doador.left(200);
    return t;
}

QString NotaParcial(int posicao, const QString &receptor)
{
    // Only the giver's half is used, so the giver's own name can be left empty.
    return QLatin1Char(' ') + TextosTransferencia(posicao, false, receptor, QString()).doador;
}

// The checks run in a fixed order and the first that fails returns its alert, so the user sees one
// problem at a time: row, ally, operation, then amount.
TTransferencia PreparaTransferencia(const TPainelTransferencia &p)
{
    TTransferencia t;
    if (p.idLinha <= 0) {
        t.alerta = QStringLiteral("Selecione um Item ou valor para transferir!");
        return t;
    }
    if (p.receptor <= 0) {
        t.alerta = QStringLiteral("Selecione um aliado!");
        return t;
    }
    if (p.posicao < 0) {
        t.alerta = QStringLiteral("Escolha uma Operação!");
        t.foco = QStringLiteral("CmbTransf");
        return t;
    }
    QString v = p.valor.trimmed();
    v.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    double q = v.toDouble(&ok);
    if (!ok || !std::isfinite(q) || q < 0)
        q = 0;
    t.dinheiro = p.origem == QLatin1String("D");
    t.quantidade = q;
    // The small margin lets the whole balance go despite binary rounding: 0.3 - 0.1 is stored
    // slightly below 0.2, yet 0.2 can still be sent. A non-player character is not held to the
    // balance.
    if (t.dinheiro) {
        if (q == 0) {
            t.alerta = QStringLiteral("Favor digitar um valor!");
        } else if (q > p.saldo + 1e-9 && !p.pdm) {
            t.alerta = QStringLiteral("O valor é maior do que o que o personagem possui.");
        } else {
            const TTextosTransferencia x = TextosTransferencia(p.posicao, true, p.nomeReceptor, p.nomeDoador);
            // Money sends two texts, an item row four; whoever reads the list must go by dinheiro.
            t.textos = {x.doador, x.receptor};
            return t;
        }
        t.foco = QStringLiteral("EdtVlrTrans");
        return t;
    }
    QString a = p.atual.trimmed();
    a.replace(QLatin1Char(','), QLatin1Char('.'));
    // An unreadable quantity on the row reads as 0, so a player's transfer of it stops at the
    // limit check.
    const double atual = a.toDouble();
    if (q == 0) {
        t.alerta = QStringLiteral("Favor digitar a Quantidade!");
        t.foco = QStringLiteral("EdtVlrTrans");
        return t;
    }
    if (q > atual && !p.pdm) {
        t.alerta = QStringLiteral("A quantidade é maior do que o que o personagem possui.");
        t.foco = QStringLiteral("EdtVlrTrans");
        return t;
    }
    const TTextosTransferencia x = TextosTransferencia(p.posicao, false, p.nomeReceptor, p.nomeDoador);
    QString recebido = p.item;
    // At position 4 the receiver gets the catalogue's IDENTIFICAR as the item's name, else
    // SIMILAR, else ITEM, taking the first that is not blank. Other positions pass on the name on
    // the row.
    if (p.posicao == 4)
        recebido = !p.catalogoIdentificar.trimmed().isEmpty() ? p.catalogoIdentificar
                   : !p.catalogoSimilar.trimmed().isEmpty()    ? p.catalogoSimilar
                                                               : p.catalogoItem;
    // Filled only when the row's name differs from the catalogue's; it is compared with the
    // giver's row, not with the name chosen above.
    const QString verdadeiro = !p.catalogoItem.isEmpty() && p.item != p.catalogoItem ? p.catalogoItem : QString();
    // Sending 3 of 3 gives the plain giver's text, 2 of 3 the partial note. A non-player character
    // sending more than the row holds also gets the partial note, since only an equal quantity
    // counts as the whole.
    t.textos = {q == atual ? x.doador : NotaParcial(p.posicao, p.nomeReceptor), x.receptor, recebido, verdadeiro};
    return t;
}

}

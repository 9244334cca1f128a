/*
 * Carries out one roll ordered by the master, writing results into the tracker grid and preparing
 * requests for the players. RolaPedidoMestre joins the marked names into one selection, lets
 * rolaIniciativa or rolaTeste go over the rows, and only then matches the rows that ask against
 * the target list. The steps share one TResultadoMestre: the walk fills alvosPedidos, and the
 * sending step turns those into envios or names in semDestino. Requests leave only when the caller
 * passes envios to EnviaPedidos, whereas rows rolled here are already written when an alert comes
 * back.
 */
#include "PedidosMestre.h"
#include "RolaTeste.h"

#include "Alvos.h"
#include "Conexao.h"
#include "Consulta.h"
#include "Dice.h"
#include "Listas.h"
#include "Numeros.h"
#include "PedidoTeste.h"

#include <algorithm>

namespace Rolagem {

namespace {

QString SPedidos(const char *t) { return QString::fromUtf8(t); }

namespace C = ColunaGrade;

std::optional<int> numeroPedidos(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

int inteiroPedidos(const QString &t) { return numeroPedidos(t).value_or(0); }

// The d20 ability modifier of a score cell; a cell that is not a number adds nothing.
int modAtributo(const QString &t)
{
    const auto v = numeroPedidos(t);
    return v ? Uteis::AbilityModifier(*v) : 0;
}

// Two dice of `faces`, the one kept by the choice; a typed die replaces the kept one.
int dadoMantido(int faces, Escolha escolha, int infAc)
{
    const int d1 = Uteis::RollDie(faces);
    int d = d1;
    if (escolha != Escolha::Normal) {
        const int d2 = Uteis::RollDie(faces);
        d = escolha == Escolha::Vantagem ? std::max(d1, d2) : std::min(d1, d2);
    }
    // The typed die is applied last, so it also overrides the choice: rolls of 4 and 17 with
    // Vantagem keep 17, but an infAc of 12 answers 12. Zero or less means no die was typed.
    return infAc >= 1 ? infAc : d;
}

// A row is marked when either of its two name cells is in the selection, because the list may show
// the one or the other. Empty cells are left out so that a blank name is not looked up.
bool selecionada(const IGradeIniciativa &g, int linha, const QString &selecao)
{
    const auto membro = [&](int c) {
        const QString t = g.Cell(c, linha);
        return !t.isEmpty() && Uteis::ListContains(t, selecao, true, false, false);
    };
    return membro(C::Nome) || membro(C::Desconhecido);
}

bool ehJogador(const QString &tp) { return tp == QLatin1String("PDJ") || tp == QLatin1String("ALI"); }

// The id of a target entry as a whole number, or "" when it is not one.
QString idValido(const QString &t)
{
    bool ok = false;
    const qint64 v = t.trimmed().toLongLong(&ok);
    // Writing the number back gives one spelling per id, " 07 " becoming "7", so doPedido can
    // compare ids as text.
    return ok && v > 0 ? QString::number(v) : QString();
}

// Whether a target entry is the asked combatant's own.
bool doPedido(const QStringList &a, const TAlvoPedido &p)
{
    if (!ehJogador(a.value(ColAlvo::TIPO)))
        return false;
    // The name is compared only when the request has no usable id. With an id, a different name
    // does not matter and an equal name does not help.
    const QString id = idValido(p.id);
    if (id.isEmpty())
        return a.value(ColAlvo::NOME) == p.nome;
    // The kind is needed besides the id, since an ally's entry holds its owner's id: a request for
    // "ALI" 7 must not pick the owner's "PDJ" 7. An empty kind accepts both.
    return idValido(a.value(ColAlvo::ID_PER)) == id && (p.tipo.isEmpty() || a.value(ColAlvo::TIPO) == p.tipo);
}

// A tracker row that asks: its key as listed, and its id and kind for the target list.
void pede(const IGradeIniciativa &g, int l, TResultadoMestre &r)
{
    const QString chave = g.Cell(g.ListarPorNomes() ? C::Nome : C::Desconhecido, l);
    // A row without a key is dropped, although the caller has already set pedir. If that happens
    // to all the asking rows, pedidos stays empty and RolaPedidoMestre answers with the alert.
    if (chave.isEmpty())
        return;
    r.pedidos << chave;
    r.alvosPedidos.append({chave, g.Cell(C::TP, l), Uteis::ChaveAlvo(g.Cell(C::ID, l))});
}

void enviaIniciativas(TResultadoMestre &r, const QVector<QStringList> &alvos)
{
    r.envios += PedidosIniciativa(r.alvosPedidos, alvos, &r.semDestino);
}

void enviaTestes(TResultadoMestre &r, const QVector<QStringList> &alvos, const TPedidoMestre &p)
{
    // One command serves all the targets, as it names no combatant. The braces fill TPedidoTeste
    // by position, so this list must follow the order of its fields.
    const Canal::TComando cmd = PedidoTeste(TPedidoTeste{p.tipo, p.comCD, p.cd, p.secreto});
    for (const TAlvoPedido &pedido : r.alvosPedidos) {
        // Of several entries for one combatant, the last one answers for it.
        const QStringList *entrada = nullptr;
        for (const QStringList &a : alvos)
            if (doPedido(a, pedido))
                entrada = &a;
        // No entry and an entry with an unusable id end the same way: the name goes to semDestino
        // and the other targets are still handled.
        const QString id = entrada ? idValido(entrada->value(ColAlvo::ID_PER)) : QString();
        if (id.isEmpty()) {
            r.semDestino << pedido.nome;
            continue;
        }
        // Allies too: the test goes to the player's queue under the entry's id.
        r.envios.append({SPedidos("PDJ"), id, cmd});
    }
}

// The option decides who rolls where. With 0 each row is rolled here, marked or not, players
// included. With 1 the marked "PDJ" rows are asked and the other marked rows rolled here; 2 does
// the same but passes over "ALI" rows; 3 asks the marked "ALI" rows as well.
void rolaIniciativa(IGradeIniciativa &g, const TPedidoMestre &p, TResultadoMestre &r, bool &pedir)
{
    const int op = p.opcoesIniciativa;
    for (int l = 1; l < g.RowCount(); ++l) {
        const QString tp = g.Cell(C::TP, l);
        if (tp == QLatin1String("ALI") && op == 2)
            continue;
        const bool sel = selecionada(g, l, r.selecao);
        const bool pedido = (tp == QLatin1String("PDJ") || (tp == QLatin1String("ALI") && op == 3)) && sel && op != 0;
        if (pedido) {
            pedir = true;
            pede(g, l, r);
            continue;
        }
        if (!sel && op != 0)
            continue;
        // No natural rule on initiative.
        const int d = dadoMantido(20, p.escolha, p.infAc);
        // A kept 14 with "3" in the INIs cell writes 17; a cell that is not a number adds 0.
        g.SetCell(C::INI, l, QString::number(d + inteiroPedidos(g.Cell(C::INIs, l))));
        r.rolados << l;
    }
}

void rolaTeste(IGradeIniciativa &g, const TPedidoMestre &p, TResultadoMestre &r, bool &pedir,
               const std::function<int(const QString &)> &idPericia)
{
    const bool d100 = TesteD100(p.tipo);
    // The whole selection is compared, so this branch runs only when that entry is the single one
    // marked. Together with other names it is just one more list member and the grid loop below
    // runs. Returning here leaves pedir false, so no player is asked.
    if (r.selecao == QLatin1String("Outros/Objetos")) {
        // The master's own roll, for something outside the grid: its result is shown with the
        // form's modifier and written on no combatant's row (it landed on the first one).
        int d = dadoMantido(d100 ? 100 : 20, p.escolha, p.infAc);
        // Under Soma a 20 counts as 30 and a 1 as -10 before the modifier: with +5 they total 35
        // and -5. A d100 keeps its value.
        if (!d100 && p.modo == ModoNatural::Soma)
            d = d == 20 ? 30 : d == 1 ? -10 : d;
        // The mark looks at the bare die, not at the total. That works because Soma and Automatico
        // exclude each other, so d has not been changed when this mode is on.
        const QString marca = !d100 && p.modo == ModoNatural::Automatico
                                  ? (d == 20 ? SPedidos("#S") : d == 1 ? SPedidos("#F") : QString())
                                  : QString();
        const int total = d + inteiroPedidos(d100 ? p.sd100 : p.sd20);
        r.resultados += SPedidos(" Resultado: ") + QString::number(total) + marca + (d100 ? SPedidos("%\r") : SPedidos("\r"));
        return;
    }
    for (int l = 1; l < g.RowCount(); ++l) {
        const bool sel = selecionada(g, l, r.selecao);
        // This comes before the unmarked rows are skipped, and no campaign option is consulted:
        // for tests a marked ally is asked just like a player, while rolaIniciativa asks allies
        // only with option 3.
        if (ehJogador(g.Cell(C::TP, l)) && sel) {
            pedir = true;
            pede(g, l, r);
            continue;
        }
        if (!sel)
            continue;
        int d = dadoMantido(d100 ? 100 : 20, p.escolha, p.infAc);
        const int mod = ModificadorTesteMestre(p.tipo, g, l, p.sd20, p.sd100, idPericia);
        QString marca;
        if (d100) {
            const int total = d + mod;
            // The cell gets the bare number; the percent sign goes only into the result text.
            g.SetCell(C::TST, l, QString::number(total));
            r.resultados += SPedidos(" Resultado: ") + QString::number(total) + SPedidos("%\r");
        } else {
            if (p.modo == ModoNatural::Soma)
                d = d == 20 ? 30 : d == 1 ? -10 : d;
            else if (p.modo == ModoNatural::Automatico)
                marca = d == 20 ? SPedidos("#S") : d == 1 ? SPedidos("#F") : QString();
            // The mark is appended to the total, so a 20 with modifier 5 under Automatico reads
            // "25#S" both in the cell and in the result text.
            const QString total = QString::number(d + mod) + marca;
            g.SetCell(C::TST, l, total);
            r.resultados += SPedidos(" Resultado: ") + total + u'\r';
        }
        r.rolados << l;
    }
}

}

QList<TEnvioMestre> PedidosIniciativa(const QList<TAlvoPedido> &pedidos, const QVector<QStringList> &alvos,
                                      QStringList *semDestino)
{
    QList<TEnvioMestre> envios;
    for (const TAlvoPedido &p : pedidos) {
        bool enviado = false;
        // The loop does not stop at the first match: each matching entry gets a request addressed
        // to its own kind, whereas enviaTestes sends one per combatant, always to "PDJ".
        for (const QStringList &a : alvos) {
            if (!doPedido(a, p))
                continue;
            const QString id = idValido(a.value(ColAlvo::ID_PER));
            // An entry found by name may still lack a usable id. It is passed over, and the name
            // counts as without destination only if no other entry served it.
            if (id.isEmpty())
                continue;
            envios.append({a.value(ColAlvo::TIPO), id, PedidoIniciativa(id.toLongLong())});
            enviado = true;
        }
        if (!enviado && semDestino)
            *semDestino << p.nome;
    }
    return envios;
}

int ModificadorPericia(const QString &pericias, int id)
{
    if (id <= 0)
        return 0;
    // The bracket and colon belong to the search text so that id 2 is not found inside "]12:". In
    // "]12:+5]46:-1]" id 12 matches at 0, its value starts at 4 and the next bracket is at 6,
    // giving "+5", that is 5. Without a closing bracket the rest of the text is taken.
    const QString marca = u']' + QString::number(id) + u':';
    const qsizetype i = pericias.indexOf(marca);
    if (i < 0)
        return 0;
    const qsizetype inicio = i + marca.size();
    const qsizetype fim = pericias.indexOf(u']', inicio);
    return inteiroPedidos(pericias.mid(inicio, fim < 0 ? -1 : fim - inicio));
}

// The kinds are tried from the most specific to the general one. The fixed names and the d100 test
// must come before the "Teste de " prefix, which they can share, or they would be looked up as
// skills.
int ModificadorTesteMestre(const QString &tipo, const IGradeIniciativa &g, int linha, const QString &sd20,
                           const QString &sd100, const std::function<int(const QString &)> &idPericia)
{
    const auto cel = [&](int c) { return g.Cell(c, linha); };
    struct TResistencia {
        const char *tipo;
        int base, atributo;
    };
    static const TResistencia resistencias[] = {
        {"Teste de Fortitude", C::Fort, C::CON}, {"Teste de Mácula", C::Fort, C::CON},
        {"Teste de Reflexos", C::Ref, C::DES},   {"Teste de Vontade", C::Von, C::SAB},
    };
    // A save adds the base cell and the modifier of its ability: a base of 4 with a score of 14
    // gives 4 + 2 = 6.
    for (const TResistencia &r : resistencias)
        if (tipo == SPedidos(r.tipo))
            return inteiroPedidos(cel(r.base)) + modAtributo(cel(r.atributo));
    struct THabilidade {
        const char *tipo;
        int atributo;
    };
    static const THabilidade habilidades[] = {
        {"Teste de Força", C::FOR},        {"Teste de Destreza", C::DES},    {"Teste de Constituiçao", C::CON},
        {"Teste de Constituição", C::CON}, {"Teste de Inteligência", C::INT}, {"Teste de Sabedoria", C::SAB},
        {"Teste de Carisma", C::CAR},
    };
    for (const THabilidade &h : habilidades)
        if (tipo == SPedidos(h.tipo))
            return modAtributo(cel(h.atributo));
    if (tipo == QLatin1String("Teste de Conjurador"))
        return inteiroPedidos(cel(C::NV)) + 10;
    // Luck tests take the form's box instead of the row, so the rows rolled here share the same
    // modifier.
    if (tipo == QLatin1String("Teste de Sorte D20") || tipo == QLatin1String("Teste de Sorte do Grupo D20"))
        return inteiroPedidos(sd20);
    if (TesteD100(tipo))
        return inteiroPedidos(sd100);
    const QString prefixo = SPedidos("Teste de ");
    if (!tipo.startsWith(prefixo) || !idPericia)
        return 0;
    // Only the text after the prefix is looked up. An unknown skill has id 0, for which
    // ModificadorPericia answers 0.
    return ModificadorPericia(cel(C::PRC), idPericia(tipo.mid(prefixo.size())));
}

TResultadoMestre RolaPedidoMestre(IGradeIniciativa &grade, const TPedidoMestre &p, const QVector<QStringList> &alvos,
                                  const std::function<int(const QString &)> &idPericia)
{
    TResultadoMestre r;
    for (const QString &n : p.marcados)
        r.selecao = Uteis::ListInsertSorted(n, r.selecao);
    r.iniciativa = p.tipo == QLatin1String("Iniciativa");
    bool pedir = false;
    // A kind that is neither initiative nor a "Teste de" rolls nothing and leaves the grid as it
    // was.
    if (r.iniciativa)
        rolaIniciativa(grade, p, r, pedir);
    else if (p.tipo.contains(QLatin1String("Teste de")))
        rolaTeste(grade, p, r, pedir, idPericia);
    // With no marked row to ask, the result is complete here, and an empty pedidos is no reason
    // for an alert.
    if (!pedir)
        return r;
    if (r.pedidos.isEmpty()) {
        r.alerta = r.iniciativa ? SPedidos("Não há jogadores no grid de iniciativa!")
                                : SPedidos("Não há jogadores no grid de iniciativa para enviar os testes!");
        return r;
    }
    if (r.iniciativa)
        enviaIniciativas(r, alvos);
    else
        enviaTestes(r, alvos, p);
    return r;
}

QStringList EnviaPedidos(const QList<TEnvioMestre> &envios, const QString &idCmp)
{
    QStringList falhas;
    // The try stands inside the loop so that one refused request does not hold back those after
    // it. The answer lists only failures, so its positions do not follow those of envios.
    for (const TEnvioMestre &e : envios) {
        try {
            Uteis::SendCallBack(SPedidos("E"), e.dest, idCmp, e.idDest, e.comando.Texto());
        } catch (const std::exception &ex) {
            falhas << MotivoErro(ex);
        }
    }
    return falhas;
}

}

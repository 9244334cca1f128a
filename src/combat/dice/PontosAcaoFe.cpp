/*
 * Works out what a spent action or faith point does to a roll that was held back, leaving it to
 * the caller to store the counter and send the result. PerguntaPonto words the question,
 * GastaPonto applies the answer to copies of the held part and result lines, and SomaPonto puts
 * the same total on another target's part. A field takes dice only when campoSomavel accepts it,
 * so a roll marked as not made stays that way. LinhaTurnoTeste then words the log of a held test.
 */
#include "PontosAcaoFe.h"

#include "Comando.h"
#include "Dice.h"
#include "FimRolagem.h"

namespace Rolagem {

namespace {

QString u8Pontos(const char *t) { return QString::fromUtf8(t); }
QString nPontos(int v) { return QString::number(v); }

std::optional<int> inteiroPontos(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The field as a number that may take the dice (-99 and below mark "not rolled").
std::optional<int> campoSomavel(const Registro::TParte &p, const QString &tag)
{
    if (!p.Tem(tag))
        return std::nullopt;
    const std::optional<int> v = inteiroPontos(p.Valor(tag));
    return v && *v >= -98 ? v : std::nullopt;
}

} // namespace

TRolagemPendente &RolagemPendente()
{
    // There is one held roll for the whole process, handed out by reference: what one caller
    // changes is what the next one finds.
    static TRolagemPendente p;
    return p;
}

TGastoPonto GastaPonto(const TEntradaPonto &e, const QString &perNome)
{
    TGastoPonto g;
    // Action points go first, and a faith point is used only when none is left: 0 action and 2
    // faith points give "PFE" with 1 remaining. At least one point of either kind must exist
    // beforehand, as the counter is lowered unconditionally.
    g.acao = e.pontosAcao >= 1;
    g.chave = g.acao ? QStringLiteral("PDA") : QStringLiteral("PFE");
    g.restantes = (g.acao ? e.pontosAcao : e.pontosFe) - 1;
    g.memo = e.memo;
    g.parte = e.pendente.parte;
    const int d1 = Uteis::RollDie(6);
    g.dados << d1;
    const QString ponto = g.acao ? u8Pontos("Ação") : u8Pontos("Fé");

    if (e.pendente.teste) {
        int linha = -1;
        // The search runs from the end because the box may hold earlier results, and only the
        // latest takes the die.
        for (int i = int(g.memo.size()) - 1; i >= 0; --i)
            if (g.memo[i].contains(QLatin1String("Resultado:"))) {
                linha = i;
                break;
            }
        // The number is what follows the last colon: "Resultado: 17" with a die of 4 leads to
        // "Resultado: 21" below.
        const int antigo = linha >= 0 ? inteiroPontos(g.memo[linha].section(QLatin1Char(':'), -1)).value_or(0) : 0;
        if (linha >= 0) {
            // The old result line goes in both cases, replaced by the note or removed, so that the
            // new total added at the end is the one found as the latest.
            if (g.acao)
                g.memo[linha] = u8Pontos("Usou 1 Ponto de Ação e Adicionou 1d6 = ") + nPontos(d1);
            else
                g.memo.removeAt(linha);
        }
        g.memo << QStringLiteral("Resultado: ") + nPontos(antigo + d1);
        // The message is built anew from the changed lines, since the held one still carries the
        // old total. The notes go into the message but not into memo.
        g.mensagem = Canal::TComando{QStringLiteral("MSG")}
                         .AddCampo(QStringLiteral("#Rolagem de ") + perNome + QStringLiteral("# \r")
                                   + g.memo.join(QLatin1Char('\r')) + e.pendente.notas)
                         .Texto();
        return g;
    }

    // When the field takes no dice, soma stays 0 and the text is unchanged; SomaPonto then leaves
    // the other parts alone as well.
    if (e.alvo == TAlvoPonto::Acerto) {
        if (const std::optional<int> ac = campoSomavel(g.parte, QStringLiteral("AC"))) {
            const int novo = *ac + d1;
            g.parte.Troca(QStringLiteral("AC"), nPontos(novo));
            g.soma = d1;
            g.memo << QStringLiteral("Usou 1 Ponto de ") + ponto + QStringLiteral(" e Adicionou 1d6 (") + nPontos(d1)
                    + QStringLiteral(") ao Acerto = ") + nPontos(novo);
        }
        return g;
    }

    const int qtd = DadosPontoAcao(e.somaNiveis);
    int soma = d1;
    // Starts at 1 because d1 was rolled before the branches and already counts as the first die.
    for (int i = 1; i < qtd; ++i) {
        const int d = Uteis::RollDie(6);
        g.dados << d;
        soma += d;
    }
    // The parenthesis is left open for the closing text below: two dice of 3 and 5 make "2d6 (3,5
    // = 8", followed by ") ao Dano = ".
    QString texto = nPontos(qtd) + QStringLiteral("d6 (") + nPontos(d1);
    for (int i = 1; i < qtd; ++i)
        texto += QLatin1Char(',') + nPontos(g.dados[i]);
    if (qtd > 1)
        texto += QStringLiteral(" = ") + nPontos(soma);
    if (const std::optional<int> dn = campoSomavel(g.parte, QStringLiteral("DN"))) {
        const int novo = *dn + soma;
        g.parte.Troca(QStringLiteral("DN"), nPontos(novo));
        g.soma = soma;
        g.memo << QStringLiteral("Usou 1 Ponto de ") + ponto + QStringLiteral(" e Adicionou ") + texto
                + QStringLiteral(") ao Dano = ") + nPontos(novo);
    }
    return g;
}

Registro::TParte SomaPonto(const Registro::TParte &parte, TAlvoPonto alvo, int soma)
{
    Registro::TParte p = parte;
    const QString tag = alvo == TAlvoPonto::Acerto ? QStringLiteral("AC") : QStringLiteral("DN");
    if (soma == 0)
        return p;
    // Each part is judged by its own field, so a target whose value is missing or marked as not
    // rolled keeps it while the others gain.
    if (const std::optional<int> v = campoSomavel(p, tag))
        p.Troca(tag, nPontos(*v + soma));
    return p;
}

TPerguntaPonto PerguntaPonto(int categoria, int pontosAcao, int somaNiveis, const Registro::TParte &parte,
                             const QString &resultado)
{
    TPerguntaPonto q;
    QString atual;
    const QStringList linhas = resultado.split(QLatin1Char('\r'));
    for (auto it = linhas.crbegin(); it != linhas.crend(); ++it)
        if (it->contains(QLatin1String("Resultado:"))) {
            atual = *it;
            atual.replace(QLatin1String("Resultado:"), QLatin1String("Resultado Atual:"));
            break;
        }
    q.botao3 = u8Pontos("Não");
    // These cases leave nothing to choose between, so a single "Sim" is offered and botao2 stays
    // empty.
    if (pontosAcao < 1 || categoria >= 2) {
        q.texto = (pontosAcao < 1 ? u8Pontos("Deseja Gastar o Ponto de Fé e Somar 1d6 a Rolagem?\r")
                                  : u8Pontos("Deseja Gastar o Ponto de Ação e Somar 1d6 a Rolagem?\r"))
            + atual;
        q.botao1 = QStringLiteral("Sim");
        return q;
    }
    q.texto = u8Pontos("Deseja Gastar o Ponto de Ação e Somar 1d6 ao ataque ou ao ") + nPontos(DadosPontoAcao(somaNiveis))
        + QStringLiteral(" dano?\rAcerto Atual = ") + parte.Valor(QStringLiteral("AC"))
        + QStringLiteral("\rDano Atual = ") + parte.Valor(QStringLiteral("DN"));
    // The critical line appears only for a value of 1 or more; a missing or unreadable field
    // counts as 0.
    if (inteiroPontos(parte.Valor(QStringLiteral("CR"))).value_or(0) >= 1)
        q.texto += u8Pontos("\rDano Crítico Atual = ") + parte.Valor(QStringLiteral("CR"));
    q.botao1 = QStringLiteral("Acerto");
    q.botao2 = QStringLiteral("Dano");
    return q;
}

TLinhaTurno LinhaTurnoTeste(const TRolagemPendente &p, const QString &perNome, const QString &memo)
{
    // The name moves inside the tag so the log line shows none, while the notes stay outside it.
    if (p.secreto)
        return {QString(), QStringLiteral("<MST>") + perNome + QStringLiteral(": ") + memo + QStringLiteral("</MST>") + p.notas};
    return {perNome, memo + p.notas};
}

}

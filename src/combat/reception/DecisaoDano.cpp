/*
 * Carries out the damage form's decision, from the countdown that picks one when the user does
 * not, to the command sent back. DanoQueEntra settles the amount, and one of the three Aplica
 * functions then applies it to tracker rows, the character or an ally. Each of them may hand back
 * a massive-damage test instead of a finished result, so callers must check macico first and apply
 * again with testar off once the save is settled. Only the tracker version writes to its target;
 * the other two return values for the caller to store. Fechamento finally decides whether the form
 * may close and what it answers.
 */
#include "DecisaoDano.h"

#include "Comando.h"
#include "Texto.h"

#include <QRegularExpression>
#include <algorithm>

namespace Recepcao {

namespace {

QString SDecisao(const char *t) { return QString::fromUtf8(t); }

QString Conta(const QString &legenda, int n) { return legenda + SDecisao(" (") + QString::number(n) + SDecisao(")"); }

// A whole number with an optional sign; padrao otherwise.
int Inteiro(const QString &texto, int padrao)
{
    // The conversion also fails on a number too large for an int, which then falls back to padrao
    // as an empty text does.
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

}

// ---- Countdown ------------------------------------------------------------------------

TLegendas LegendasPadrao()
{
    return {SDecisao("Confirmar o Dano"), SDecisao("Reduzir e Confirmar"), SDecisao("Negar todo o Dano"), SDecisao("Confirmar")};
}

void TContagemDano::Armar(int segundos)
{
    // A negative time becomes 0, which makes the very next tick decide. Armed with 2, the ticks
    // show 1, then 0, and the third one decides.
    m_valor = std::max(0, segundos);
    m_ativa = true;
}

TContagemDano::TTique TContagemDano::Tique(int normal, bool reducao, bool nega)
{
    TTique t;
    // The captions are rebuilt on every tick; adding the count to the previous ones would pile up
    // numbers.
    t.legendas = LegendasPadrao();
    if (!m_ativa)
        return t;
    if (m_valor <= 0) {
        // Disarmed before deciding, so the decision is given once and later ticks return plain
        // captions until Armar is called again.
        m_ativa = false;
        // The order sets the priority: without damage the form just closes, and a typed reduction
        // outranks a negation. The captions below follow the same order, so the button that counts
        // down is the one that will act.
        if (normal <= 0)
            t.decisao = TDecisao::Fechar;
        else if (reducao)
            t.decisao = TDecisao::Reduzir;
        else if (nega)
            t.decisao = TDecisao::Negar;
        else
            t.decisao = TDecisao::Confirmar;
        return t;
    }
    --m_valor;
    if (normal <= 0)
        t.legendas.confirma = Conta(t.legendas.confirma, m_valor);
    else if (reducao)
        t.legendas.reduz = Conta(t.legendas.reduz, m_valor);
    else if (nega)
        t.legendas.nega = Conta(t.legendas.nega, m_valor);
    else
        t.legendas.total = Conta(t.legendas.total, m_valor);
    return t;
}

// ---- The damage that lands ------------------------------------------------------------

bool TemReducao(const QString &texto) { return !Uteis::DigitsOnly(texto).isEmpty(); }

int DanoQueEntra(int critico, int normal, bool critica, const std::optional<QString> &reducao)
{
    // The critical total counts only when there is one and it was chosen; with critical 30, normal
    // 12 and critica false, 12 lands.
    int dano = critico > 0 && critica ? critico : normal;
    // An absent reduction and a text without digits both leave the damage whole. The floor below
    // keeps a large reduction from healing.
    if (reducao)
        dano -= Inteiro(Uteis::DigitsOnly(*reducao), 0);
    return std::max(0, dano);
}

TTemporarios GastaTemporarios(int temporarios, int dano)
{
    // Temporary points go first and the rest passes on: 5 against 8 leaves 0 and 3 damage, 10
    // against 8 leaves 2 and none. A pool of 0 or less is returned untouched, with the full
    // damage.
    if (temporarios <= 0)
        return {temporarios, dano};
    if (temporarios < dano)
        return {0, dano - temporarios};
    return {temporarios - dano, 0};
}

// With 15 points, 8 damage stuns since 16 exceeds 15, while 7 does not. Damage that leaves nothing
// standing never counts as stunning, and regeneration prevents it only when the damage was
// confirmed without a reduction.
bool Aturde(int atual, int dano, bool confirmar, int regeneracao)
{
    // "More than half": compared doubled so an odd current value needs no rounding.
    return 2 * dano > atual && atual - dano > 0 && !(confirmar && regeneracao != 0);
}

// The difficulty is always 15. The empty row key means the sheet's own character; AplicaRastreador
// fills it in for a creature.
TPedidoDano PedidoMacico(int bonus) { return {SDecisao("Teste de Fortitude Dano Maciço"), 15, bonus, QString()}; }

TPV PartePV(const QString &texto)
{
    // "35/50" gives 35 and "/50", so the maximum can be put back as it was written. An unreadable
    // current value counts as 0.
    const int barra = texto.indexOf(u'/');
    const QString atual = barra < 0 ? texto : texto.left(barra);
    return {Inteiro(atual, 0), barra < 0 ? QString() : texto.mid(barra)};
}

// ---- Tracker rows ---------------------------------------------------------------------

TResultadoRastreador AplicaRastreador(IGradeIniciativa &grade, const QList<int> &alvos, const TAplicacao &ap)
{
    TResultadoRastreador r;
    for (int linha : alvos) {
        // Row 0 and rows that no longer exist are passed over without an entry in the result.
        if (linha < 1 || linha >= grade.RowCount())
            continue;
        const TPV pv = PartePV(grade.Cell(ColunaGrade::PV, linha));
        int dano = ap.dano;
        TLinhaAplicada l;
        l.linha = linha;
        const int tmp = Inteiro(grade.Cell(ColunaGrade::PVT, linha), 0);
        if (tmp > 0) {
            const TTemporarios t = GastaTemporarios(tmp, dano);
            dano = t.dano;
            // Set only when the row had temporary points; the empty text later means that its cell
            // is left alone.
            l.temporarios = QString::number(t.temporarios);
        }
        if (ap.testar && dano >= ap.limiar) {
            // Asked before anything is written: the save's return applies it all.
            const bool semFort = grade.Cell(ColunaGrade::Fort, linha).trimmed().isEmpty();
            // A blank Fort cell gives a bonus of 1, and SalvaDaLinha is not consulted.
            r.macico = PedidoMacico(semFort ? 1 : SalvaDaLinha(grade, linha, 0));
            r.macico->chaveLinha = grade.Cell(ColunaGrade::IniRow, linha);
            r.linhas.clear();
            return r;
        }
        // Measured with the hit points from before this damage and the damage left after the
        // temporary points.
        l.aturdido = ap.aturdido &&
                     Aturde(pv.atual, dano, !ap.reduzir, Inteiro(grade.Cell(ColunaGrade::RCA, linha), 0));
        const int novo = pv.atual - dano;
        l.pv = QString::number(novo) + pv.resto;
        if (!l.temporarios.isEmpty())
            grade.SetCell(ColunaGrade::PVT, linha, l.temporarios);
        grade.SetCell(ColunaGrade::PV, linha, l.pv);
        if (ap.reduzir)
            Acrescenta(r.log, LinhaReducao(grade.Cell(ColunaGrade::Nome, linha), ap.textoReducao));
        const QString tipo = grade.Cell(ColunaGrade::TP, linha);
        bool ok = false;
        const qint64 id = grade.Cell(ColunaGrade::ID, linha).trimmed().toLongLong(&ok);
        // Only these two types with a positive id get a character id and a value to store; other
        // rows change in the grid alone.
        if ((tipo == QLatin1String("PDJ") || tipo == QLatin1String("PDM")) && ok && id > 0) {
            l.idPersonagem = id;
            l.pvGuardado = novo;
        }
        r.linhas << l;
    }
    return r;
}

// ---- The character and the ally -------------------------------------------------------

TResultadoPersonagem AplicaPersonagem(const TPontosVida &pv, bool regenera, int bonusFort, const TAplicacao &ap)
{
    TResultadoPersonagem r;
    // The trace is written before the temporary points are spent, so it shows the incoming damage
    // and the untouched values.
    r.traco = SDecisao(" Dano recebido ") + QString::number(ap.dano) + SDecisao(" PV_MAX=") + QString::number(pv.PV_MAX) +
              SDecisao(" PV_ATU=") + QString::number(pv.PV_ATU) + SDecisao(" PV_TMP=") + QString::number(pv.PV_TMP) +
              SDecisao(" PV_DD=") + QString::number(pv.PV_DD) + SDecisao(" PV_BF=") + QString::number(pv.PV_BF) +
              SDecisao(" PV_CON=") + QString::number(pv.PV_CON) + SDecisao(" PV_DN=") + QString::number(pv.PV_DN);
    const TTemporarios t = GastaTemporarios(pv.PV_TMP, ap.dano);
    r.dano = t.dano;
    r.temporarios = t.temporarios;
    // The threshold sees only what got past the temporary points. On this return dano and
    // temporarios are already filled in, but the stun has not been judged.
    if (ap.testar && r.dano >= ap.limiar) {
        r.macico = PedidoMacico(bonusFort);
        return r;
    }
    // Uses the temporary points that remain, not the initial ones. With PV_ATU 20, PV_TMP 5, the
    // other parts 0 and 18 damage, 13 lands against a total of 20, which stuns.
    const int total = pv.PV_ATU + t.temporarios + pv.PV_CON + pv.PV_BF;
    r.aturdido = ap.aturdido && Aturde(total, r.dano, !ap.reduzir, regenera ? 1 : 0);
    return r;
}

TResultadoAliado AplicaAliado(const QString &pvAtual, int maximo, int bonusFort, const TAplicacao &ap)
{
    TResultadoAliado r;
    r.dano = ap.dano;
    // An ally has no temporary points here, so the full damage is compared with the threshold.
    if (ap.testar && r.dano >= ap.limiar) {
        r.macico = PedidoMacico(bonusFort);
        return r;
    }
    const int atual = PartePV(pvAtual).atual;
    r.aturdido = ap.aturdido && Aturde(atual, r.dano, false, 0);
    // The maximum comes from the argument and not from the old text: "20/45" with maximo 30 and 8
    // damage becomes "12/30".
    r.pv = QString::number(atual - r.dano) + SDecisao("/") + QString::number(maximo);
    return r;
}

// ---- Texts ----------------------------------------------------------------------------

QString AlertaAturdido(bool aliado)
{
    return (aliado ? SDecisao("O Aliado") : SDecisao("O Personagem")) +
           SDecisao(" levou mais da metade de seus PVs Atuais e em sua próxima rodada estará Aturdido, podendo "
             "executar apenas uma ação padrão!");
}

QString LinhaReducao(const QString &nome, const QString &textoReducao)
{
    return nome + SDecisao(" reduziu o dano recebido em ") + textoReducao + SDecisao(" por ataque");
}

QString LinhaNegaCritico(const QString &perNome) { return perNome + SDecisao(" negou o dano crítico."); }

QString LinhaNega(const QString &alvo, int valor)
{
    return alvo + SDecisao(" Negou o Ataque ou o Dano Recebido (") + QString::number(valor) + SDecisao(")");
}

QString LinhaForca(const QString &alvo, int dano)
{
    return alvo + SDecisao(" Agiu de boa fé e Aceitou o Ataque ou o Dano Recebido (") + QString::number(dano) + SDecisao(")");
}

void Acrescenta(QString &log, const QString &linha)
{
    // The separator goes between lines only, so a log never starts with a break.
    if (!log.isEmpty())
        log += u'\r';
    log += linha;
}

TRelatoErro RelatoErro(bool forcado, const QString &callDano, int ca)
{
    return {forcado ? SDecisao("Forçado o Acerto") : SDecisao("Negado o Dano"), SDecisao("Reportar Erro"), SDecisao("FrmDano"),
            SDecisao("Call:") + callDano + SDecisao(" CA:") + QString::number(ca)};
}

QString ForcaAcerto(const QString &callDano, int ca)
{
    Canal::TComando c = Canal::TComando::Ler(callDano);
    // Replaces the attack with one 10 above the armour class, so rebuilding against the same value
    // is a hit and cannot be the exact tie that makes a graze.
    c.SetTag(QStringLiteral("AC"), QString::number(ca + 10));
    return c.Texto();
}

QString RespostaPersonagem(const QString &idPer, const QString &pv)
{
    return Canal::TComando{QStringLiteral("RSP"), QStringLiteral("DN")}
        .AddTag(QStringLiteral("PER"), idPer)
        .AddTag(QStringLiteral("PV"), pv)
        .Texto();
}

QString RespostaAliado(const QString &tpIni, const QString &pv)
{
    return Canal::TComando{QStringLiteral("RSP"), QStringLiteral("DN")}
        .AddTag(QStringLiteral("ALI"), tpIni)
        .AddTag(QStringLiteral("PV"), pv)
        .Texto();
}

QString RespostaInvocado(const QString &alvo, int dano)
{
    return Canal::TComando{QStringLiteral("RSP"), QStringLiteral("DN")}
        .AddTag(QStringLiteral("INV"), alvo)
        .AddTag(QStringLiteral("DN"), qint64(dano))
        .Texto();
}

bool Invocado(const QString &tpIni) { return tpIni.contains(QLatin1String("Inv_")); }

TFechamento Fechamento(const TEstadoFecho &e)
{
    TFechamento f;
    // Pending damage refuses the close and restarts the count with the same 120 or 30 that
    // MontaDano chose.
    if (e.pendente) {
        f.recusado = true;
        f.contagem = e.normal > 0 ? 120 : 30;
        return f;
    }
    // A negated attack closes without an answer, as nothing was taken.
    if (e.nega)
        return f;
    // The origin picks whose hit points are reported. A summoned ally, or an origin not listed,
    // closes with an empty answer.
    if (e.orgRET == QLatin1String("Ficha"))
        f.resposta = RespostaPersonagem(e.idPer, e.pvFicha);
    else if (e.orgRET == QLatin1String("Forma"))
        f.resposta = RespostaPersonagem(e.idPer, e.pvForma);
    else if (e.orgRET == QLatin1String("Aliados") && !Invocado(e.tpIni))
        f.resposta = RespostaAliado(e.tpIni, e.pvAliado);
    return f;
}

// ---- Spell-save outcome ---------------------------------------------------------------

TResultadoMagia ResultadoMagia(int sucesso, const TAtaqueRecebido &a, const QString &fracasso, const QString &beneficios)
{
    TResultadoMagia r;
    // Three states share the number: 0 or less means no outcome yet and gives an empty result, 1
    // is a failure, and anything higher a success.
    if (sucesso <= 0)
        return r;
    if (sucesso == 1) {
        r.linhas = SDecisao("\rFracasso no Teste\rE Sofrerá todas os efeitos da magia");
        // A text of one character or less counts as no benefit, on failure and success alike.
        if (fracasso.size() > 1)
            r.beneficio = fracasso;
        return r;
    }
    r.linhas = SDecisao("\rSucesso no Teste");
    const QString eft = a.eft;
    // An effect outside these four words adds no second line, but a successful save still hands
    // over its benefit.
    if (eft == QLatin1String("Reduz") || eft == QLatin1String("Parcial"))
        r.linhas += SDecisao("\rE Reduzirá os efeitos da magia");
    else if (eft == QLatin1String("Anula") || eft == QLatin1String("Desacredita"))
        r.linhas += SDecisao("\rE Não Sofrerá os efeitos da magia");
    if (beneficios.size() > 1)
        r.beneficio = beneficios;
    return r;
}

}

/*
 * Turns a finished test into its consequences for damage: stabilising, warband rolls and death by
 * massive damage. InstalaDesfechosDano hooks lambdas into the test form's steps, and they reach
 * the sheet, grid, channel and log through the callbacks in TVizinhosDesfechoDano, each checked
 * for being set before use. The context is read afresh when a step runs, so it reflects the test
 * just made. Warband state lives behind leBando and gravaBando: the bando step stores one unit per
 * roll, and the fechandoBando step sums up and clears it. The reckonings on saves, dead hit points
 * and unit results are plain functions that use no callbacks.
 */
#include "DesfechoDano.h"

#include "Listas.h"
#include "Morte.h"
#include "Numeros.h"

#include <algorithm>

namespace Recepcao {

namespace {

QString SDesfecho(const char *t) { return QString::fromUtf8(t); }

bool Talento(const QString &id, const QString &talentos) { return Uteis::ListContains(id, talentos, true, true, true); }

const QString kVerdade = QStringLiteral("True"), kFalso = QStringLiteral("False");

// Without a callback the default context has an empty orgRET and mestre false, so Morte then
// returns without touching anything.
TContextoDesfecho Contexto(const TVizinhosDesfechoDano &v) { return v.contexto ? v.contexto() : TContextoDesfecho{}; }

void Alerta(const TVizinhosDesfechoDano &v, const QString &t)
{
    if (v.alerta)
        v.alerta(t);
}

void Condicao(const TVizinhosDesfechoDano &v, const QString &dono, int id)
{
    if (v.condicao && !dono.isEmpty())
        v.condicao(dono, id);
}

// Open lines carry the name; a secret test's go to the master only, without it.
void Log(const TVizinhosDesfechoDano &v, const QString &nome, const QString &texto, bool secreto)
{
    if (!v.logTurn)
        return;
    if (secreto)
        v.logTurn(QString(), SDesfecho("<MST>") + nome + SDesfecho(": ") + texto + SDesfecho("</MST>"));
    else
        v.logTurn(nome, texto);
}

bool DoPersonagem(const QString &orgRET) { return orgRET == QLatin1String("Ficha") || orgRET == QLatin1String("Forma"); }

// The tracker branch needs the master's copy and an orgRET that is none of the sheet, form or ally
// words; elsewhere the owner key is used instead of a row.
bool DoRastreador(const TContextoDesfecho &c)
{
    return c.mestre && !DoPersonagem(c.orgRET) && c.orgRET != QLatin1String("Aliados");
}

// Row 0 is never searched, which lets 0 mean "not found"; an empty key gives 0 too instead of
// matching a row with a blank key cell.
int LinhaDaChave(const IGradeIniciativa &g, const QString &chave)
{
    if (!chave.isEmpty())
        for (int l = 1; l < g.RowCount(); ++l)
            if (g.Cell(ColunaGrade::IniRow, l) == chave)
                return l;
    return 0;
}

void Estabiliza(const TVizinhosDesfechoDano &v, const TResultadoTeste &r)
{
    if (r.titulo != SDesfecho(kEstabilizar))
        return;
    const TContextoDesfecho c = Contexto(v);
    // Just "Ficha" counts here, not "Forma": a form's condition goes to tpIni, and its failure is
    // logged without calling fichaNaoEstabilizou.
    const bool ficha = c.orgRET == QLatin1String("Ficha");
    const bool rastreador = DoRastreador(c);
    if (r.sucesso) {
        // The tracker's own step switches the condition for its row and marks the name.
        if (rastreador && v.rastreadorEstabilizou)
            v.rastreadorEstabilizou(true, c.chaveLinha);
        else if (!rastreador)
            Condicao(v, ficha ? SDesfecho("PDJ_") + c.idPer : c.tpIni, 175);
        Log(v, c.perNome, SDesfecho("Sucesso no teste e Estabilizou!"), r.secreto);
    } else {
        if (ficha && v.fichaNaoEstabilizou)
            v.fichaNaoEstabilizou();
        else if (rastreador && v.rastreadorEstabilizou)
            v.rastreadorEstabilizou(false, c.chaveLinha);
        Log(v, c.perNome, SDesfecho("Fracassou no teste e Não Estabilizou!"), r.secreto);
    }
}

// Returns true while units remain, after asking for the next roll. The last unit restarts the
// closing countdown at 3 seconds and returns false, leaving the results in place for the closing
// summary.
bool RepeteBando(const TVizinhosDesfechoDano &v, const TResultadoTeste &r)
{
    if (!v.leBando)
        return false;
    TBandoTeste b = v.leBando();
    // bando stays set after the last unit until the closing step clears it, so the restantes check
    // keeps a further result from being recorded.
    if (!b.bando || b.restantes <= 0)
        return false;
    if (v.paraFecho)
        v.paraFecho();
    const bool mais = GuardaUnidade(b, r.sucesso);
    // Stored before the next roll is asked for, because that roll's result reads the state back
    // through leBando; otherwise it would overwrite the same unit's position.
    if (v.gravaBando)
        v.gravaBando(b);
    if (mais) {
        if (v.rolaDeNovo)
            v.rolaDeNovo();
        return true;
    }
    if (v.reiniciaFecho)
        v.reiniciaFecho(3);
    return false;
}

// Takes one of three routes by orgRET: the character's own routine, an ally's stored hit points,
// or a row of the master's tracker. A failed store is reported to the user for the first two.
void Morte(const TVizinhosDesfechoDano &v, const TContextoDesfecho &c)
{
    if (DoPersonagem(c.orgRET)) {
        if (!v.morrePersonagem || !v.morrePersonagem())
            Alerta(v, SDesfecho("Não foi possível registrar a morte de ") + c.perNome + SDesfecho("."));
        return;
    }
    if (c.orgRET == QLatin1String("Aliados")) {
        const TAliadoMorte a = v.aliado ? v.aliado() : TAliadoMorte{};
        // With no aliado callback the pv text is empty, so the result has no maximum part.
        const QString pv = PVMorto(a.pv, LimiarMorte(c.regraMorte, a.dadosVida, a.constituicao));
        Condicao(v, c.tpIni, 185);
        if (!v.gravaAliado || !v.gravaAliado(pv))
            Alerta(v, SDesfecho("Não foi possível gravar os PV do aliado morto (") + pv + SDesfecho(")."));
        return;
    }
    if (!c.mestre)
        return;
    IGradeIniciativa *g = v.grade ? v.grade() : nullptr;
    if (!g)
        return;
    int linha = LinhaDaChave(*g, c.chaveLinha);
    // When the row key is no longer in the grid, the target row stands in, then the current row;
    // the range check below rejects a fallback that points at no combatant.
    if (linha < 1)
        linha = g->TargetRow() > 0 ? g->TargetRow() : g->CurrentRow();
    if (linha < 1 || linha >= g->RowCount()) {
        Alerta(v, SDesfecho("O combatente que falhou no teste de dano maciço não está mais no rastreador."));
        return;
    }
    // The owner key and the row key before the row moves.
    const QString dono = v.donoLinha ? v.donoLinha(linha) : c.tpIni;
    // Sorting may put another combatant at this row number, so the key is kept to find the dead
    // one again.
    const QString chave = g->Cell(ColunaGrade::IniRow, linha);
    const int limiar = LimiarMorte(c.regraMorte, v.dadosVida ? v.dadosVida(linha) : 1,
                                   Uteis::InteiroOu(g->Cell(ColunaGrade::CON, linha), 1));
    const TMorteCriatura m = MorteCriatura(*g, linha, limiar);
    if (m.condicao)
        Condicao(v, dono, 185);
    if (m.reordena && v.ordena)
        v.ordena();
    // Saved after the sort so that the stored grid has the new order.
    if (v.gravaGrade)
        v.gravaGrade();
    // A row without a key cannot be found again, so its old number is used. If a key has vanished,
    // the result is 0 and nobody is informed.
    const int agora = chave.isEmpty() ? linha : LinhaDaChave(*g, chave);
    if (agora > 0 && v.informa)
        v.informa(agora);
}

}

// Returned by reference to one program-wide string, so openers assign to it directly; it starts
// empty.
QString &LinhaTestada()
{
    static QString chave;
    return chave;
}

bool DoDano(const QString &callingFormName)
{
    return Uteis::ListContains(QStringLiteral("FrmDano"), callingFormName, true, false, true);
}

TEfeitoSalvamento EfeitoSalvamento(const TEntradaSalvamento &e)
{
    TEfeitoSalvamento r;
    const bool anula = e.eft.contains(QLatin1String("Anula")) || e.eft.contains(QLatin1String("Desacredita"));
    const bool reduz = e.eft.contains(QLatin1String("Reduz")) || e.eft.contains(QLatin1String("Parcial"));
    // Feat 1187 also counts as evasion, so a target with it alone gets the full negation on a
    // success. Both feats are ignored unless the record has a Reflex save.
    const bool aprimorada = e.temRef && Talento(QStringLiteral("1187"), e.talentos);
    const bool evasao = aprimorada || (e.temRef && Talento(QStringLiteral("72"), e.talentos));
    // Truncated, so a normal total of 7 gives 3.
    const int metade = static_cast<int>(Uteis::Trunca(e.normal / 2.0));
    // Tested before the halving branch: when the text holds both kinds of word, a success negates
    // the damage outright.
    if (e.sucesso && anula) {
        r.nega = true;
    } else if (e.sucesso && reduz) {
        if (evasao)
            r.nega = true;
        else
            r.reducao = metade;
    } else if (!e.sucesso && reduz && aprimorada) {
        r.reducao = metade;
    }
    return r;
}

// The minus sign turns the rule's value into the positive limit that callers negate again when
// writing hit points: a rule value of -10 gives 10, shown as "-10/24" for a maximum of 24.
int LimiarMorte(int regra, int dadosVida, int constituicao) { return -Regras::ValorMorte(regra, dadosVida, constituicao); }

TMorteCriatura MorteCriatura(IGradeIniciativa &grade, int linha, int limiar)
{
    TMorteCriatura r;
    QString nome = grade.Cell(ColunaGrade::Nome, linha);
    // Must be read before the renaming below, after which the name always contains "Morto".
    r.condicao = !nome.contains(QLatin1String("Morto"));
    const QString estavel = SDesfecho("Estável - ");
    if (nome.contains(QLatin1String("Morrendo")))
        nome.replace(QLatin1String("Morrendo"), QLatin1String("Morto"));
    else if (nome.startsWith(estavel))
        nome = SDesfecho("Morto - ") + nome.mid(estavel.size());
    else if (!nome.contains(QLatin1String("Morto")))
        nome = SDesfecho("Morto - ") + nome;
    grade.SetCell(ColunaGrade::Nome, linha, nome);
    grade.SetCell(ColunaGrade::PV, linha, QString::number(-limiar) + u'/' + grade.Cell(ColunaGrade::PVO, linha));
    const int ini = Uteis::InteiroOu(grade.Cell(ColunaGrade::INI, linha), 0);
    // An initiative of 18 becomes -32, and a repeated death leaves it there since it is no longer
    // above 0.
    if (ini > 0) {
        grade.SetCell(ColunaGrade::INI, linha, QString::number(ini - 50));
        r.reordena = true;
    }
    return r;
}

// With a limit of 10, "12/30" becomes "-10/30", while "12" and "12/" both become "-10".
QString PVMorto(const QString &pvAtual, int limiar)
{
    const qsizetype barra = pvAtual.indexOf(u'/');
    const QString maximo = barra < 0 ? QString() : pvAtual.mid(barra + 1).trimmed();
    return QString::number(-limiar) + (maximo.isEmpty() ? QString() : u'/' + maximo);
}

// With ataques 3 and restantes 3, the list is padded to four entries, the first roll goes to
// position 3 and restantes drops to 2, returning true. The third roll goes to position 1, leaves 0
// and returns false.
bool GuardaUnidade(TBandoTeste &b, bool sucesso)
{
    b.ataques = std::max(1, b.ataques);
    while (b.resultados.size() < b.ataques + 1)
        b.resultados << QString();
    b.resultados[0] = kVerdade;
    // A count outside 1..ataques stores nothing but is still decremented, which avoids writing
    // past the list.
    if (b.restantes >= 1 && b.restantes <= b.ataques)
        b.resultados[b.restantes] = sucesso ? kVerdade : kFalso;
    b.restantes = std::max(0, b.restantes - 1);
    return b.restantes > 0;
}

TResumoBando ResumoBando(const TBandoTeste &b, const QString &titulo)
{
    TResumoBando r;
    // Starts at 1 because position 0 is a marker, not a unit. Positions still empty count as
    // neither success nor failure.
    for (int i = 1; i <= b.ataques && i < b.resultados.size(); ++i) {
        if (b.resultados[i] == kVerdade)
            ++r.sucessos;
        else if (b.resultados[i] == kFalso)
            ++r.falhas;
    }
    r.texto = titulo + SDesfecho("\r") + QString::number(r.sucessos) + SDesfecho(" unidades obtiveram sucesso e ") + SDesfecho("\r") +
              QString::number(r.falhas) + SDesfecho(" unidades falharam no teste!");
    return r;
}

// Each lambda holds its own shared_ptr, so the callbacks live as long as the installed steps. The
// pointer must not be null, as the steps dereference it unchecked.
void InstalaDesfechosDano(TPassosDesfecho &p, std::shared_ptr<const TVizinhosDesfechoDano> v)
{
    p.estabilizar = [v](const TResultadoTeste &r) { Estabiliza(*v, r); };
    p.bando = [v](const TResultadoTeste &r) { return RepeteBando(*v, r); };
    p.dano = [v](const TResultadoTeste &r) {
        const TContextoDesfecho c = Contexto(*v);
        if (DoDano(c.callingFormName) && r.titulo == SDesfecho(kMacico) && !r.sucesso)
            Morte(*v, c);
    };
    p.fechandoDano = [v](const TResultadoTeste &r) {
        if (DoDano(Contexto(*v).callingFormName) && v->retornoDano)
            v->retornoDano(r);
    };
    p.fechandoBando = [v](const TResultadoTeste &r) {
        const TContextoDesfecho c = Contexto(*v);
        // Tests asked by the damage form are left out here; their result goes back through
        // retornoDano instead.
        if (!c.mestre || DoDano(c.callingFormName) || !v->leBando)
            return;
        const TBandoTeste b = v->leBando();
        if (!b.bando)
            return;
        const TResumoBando resumo = ResumoBando(b, r.titulo);
        if (v->logTurn)
            v->logTurn(QString(), SDesfecho("<MST>") + resumo.texto + SDesfecho("</MST>"));
        Alerta(*v, resumo.texto);
        // Counted once: a later test of the same copy is no warband's unless the next
        // request says so.
        if (v->gravaBando)
            v->gravaBando(TBandoTeste{});
    };
}

}

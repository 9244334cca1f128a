/*
 * Carries out what the target decides about an attack, reading its state from quadro and reaching
 * everything outside through the callbacks in vizinhos. Montou starts the round after a build; a
 * button or the countdown in Tique then leads to a decision method, whose TFimDecisao tells the
 * form what to do next. Confirm and reduce share aplica, which picks a path by orgRET and may stop
 * at Aguarda until RetornoMacico runs it again. A finished decision clears pendente, which Fechar
 * needs before it flushes the log, replies to the master and resets the state kept for one attack.
 */
#include "DecisoesDano.h"

#include "Tags.h"

namespace Recepcao {

namespace {
QString SDecisoes(const char *t) { return QString::fromUtf8(t); }
}

void TDecisoesDano::Montou()
{
    const TMontagemDano &m = quadro.montagem;
    pendente = m.pendente;
    contagem.Armar(m.contagem);
    // Armed and then stopped: the clock stays still until RetornoSalvamento or another call arms
    // it again.
    if (m.teste || m.defesa)
        contagem.Parar();  // the test form answers first
}

void TDecisoesDano::alerta(const QString &texto)
{
    if (vizinhos.alerta)
        vizinhos.alerta(texto);
}

// Blank text is not sent, but the pending text is cleared in every case, so a line cannot turn up
// in the log of a later attack.
void TDecisoesDano::descarregaLog()
{
    if (!log.trimmed().isEmpty() && vizinhos.logTurno)
        vizinhos.logTurno(quadro.perNome, log);
    log.clear();
}

TFimDecisao TDecisoesDano::Confirmar()
{
    contagem.Parar();
    return aplica(false);
}

TFimDecisao TDecisoesDano::Reduzir()
{
    contagem.Parar();
    // Without a digit nothing is applied and pendente is left alone, so the player gets a fresh
    // 120-second count to type a value or choose another button.
    if (!TemReducao(quadro.reducao)) {
        alerta(SDecisoes("Defina o valor da redução"));
        contagem.Armar(120);
        return TFimDecisao::Reducao;
    }
    return aplica(true);
}

TFimDecisao TDecisoesDano::aplica(bool reduzir)
{
    // Noted before any path can ask for the massive-damage save, because RetornoMacico reads it to
    // know which button to run again.
    retomada = reduzir ? RetomaReduzir : RetomaConfirmar;
    const TMontagemDano &m = quadro.montagem;
    TAplicacao ap;
    ap.reduzir = reduzir;
    ap.textoReducao = quadro.reducao;
    // With a critical of 24, a normal total of 12, the critical chosen and "5" typed, reducing
    // lands 19 and confirming lands 24; with the critical not chosen they land 7 and 12.
    ap.dano = DanoQueEntra(m.critico, m.normal, quadro.critica,
                           reduzir ? std::optional<QString>(quadro.reducao) : std::nullopt);
    ap.testar = quadro.testar;
    ap.limiar = m.limiar;
    ap.aturdido = quadro.aturdido;

    TFimDecisao r;
    // The target's own kinds are tested before the warband flag, so a warband is resolved only on
    // the tracker side. It takes just the button, since bando gathers its own figures from quadro.
    if (quadro.orgRET == QLatin1String("Aliados"))
        r = aliado(ap);
    else if (quadro.orgRET == QLatin1String("Ficha") || quadro.orgRET == QLatin1String("Forma"))
        r = personagem(ap);
    else if (quadro.bando.ativo)
        r = bando(reduzir);
    else
        r = rastreador(ap);
    // Leaves before fim: pendente and the record must survive, as the same decision is run again
    // from the start when the save comes back.
    if (r == TFimDecisao::Aguarda)
        return r;

    if (!reduzir) {
        // Notes a critical that was available but not chosen. Text already pending is kept rather
        // than overwritten. On a confirm the log waits for Fechar, while a reduce sends it at
        // once.
        if (m.critico > 0 && !quadro.critica && log.isEmpty())
            log = LinhaNegaCritico(quadro.perNome);
    } else {
        descarregaLog();
    }
    return fim();
}

// Ends a confirm or reduce. Dropping pendente is what lets the close that follows go through
// instead of being refused.
TFimDecisao TDecisoesDano::fim()
{
    pendente = false;
    quadro.nega = false;
    quadro.callDano.clear();
    return TFimDecisao::Fecha;
}

// Gives the row that now holds the key, the first one if it repeats, or 0 when it is gone. Row 0
// is never searched, so 0 can safely mean "not found"; without a key the old row number is the
// best there is.
int TDecisoesDano::linhaDaChave(IGradeIniciativa &g, const QString &chave, int linha) const
{
    if (chave.isEmpty())
        return linha;
    for (int i = 1; i < g.RowCount(); ++i)
        if (g.Cell(ColunaGrade::IniRow, i) == chave)
            return i;
    return 0;
}

TFimDecisao TDecisoesDano::rastreador(const TAplicacao &ap)
{
    IGradeIniciativa *g = vizinhos.grade ? vizinhos.grade() : nullptr;
    if (!g)
        return TFimDecisao::Fecha;
    // The list starts at grid row 1, so its entry 0 stands for row 1.
    QList<TLinhaAlvo> linhas;
    for (int i = 1; i < g->RowCount(); ++i)
        linhas << TLinhaAlvo{g->Cell(ColunaGrade::Nome, i), g->Cell(ColunaGrade::Desconhecido, i),
                             g->Cell(ColunaGrade::IniRow, i)};
    const TResultadoRastreador r = AplicaRastreador(*g, LinhasAlvo(linhas, quadro.ataque.alv, quadro.ataque.pos), ap);
    if (r.macico) {
        if (vizinhos.teste)
            vizinhos.teste(*r.macico);
        return TFimDecisao::Aguarda;
    }
    // Keys are read while the row numbers still match the grid. If the row with key K was 3 and
    // the states below move it to 5, linhaDaChave returns 5 for K.
    QStringList chaves;
    for (const TLinhaAplicada &l : r.linhas) {
        chaves << g->Cell(ColunaGrade::IniRow, l.linha);
        if (l.aturdido) {
            if (vizinhos.aturde)
                vizinhos.aturde(l.linha);
            alerta(AlertaAturdido(false));
        }
        // A refusal only warns: the remaining rows are still handled and the row keeps the value
        // already written in the grid.
        if (l.idPersonagem && vizinhos.gravaPV && !vizinhos.gravaPV(*l.idPersonagem, l.pvGuardado))
            alerta(SDecisoes("O servidor recusou gravar os PV de ") + g->Cell(ColunaGrade::Nome, l.linha) +
                   SDecisoes(": a ficha guardada não mudou."));
    }
    if (!r.log.isEmpty())
        Acrescenta(log, r.log);
    // No row was hit, so there is nothing to save or re-sort; the decision still counts as taken.
    if (r.linhas.isEmpty())
        return TFimDecisao::Fecha;
    // Saved once, after all the rows have their new values and before the states can move them.
    if (vizinhos.gravaIni && !vizinhos.gravaIni())
        alerta(SDecisoes("Não foi possível gravar as iniciativas."));
    // The tracker's states may re-sort the grid: each row is found again by its key.
    for (int i = 0; i < r.linhas.size(); ++i) {
        const int linha = linhaDaChave(*g, chaves[i], r.linhas[i].linha);
        if (linha > 0 && vizinhos.setaPVRastreador)
            vizinhos.setaPVRastreador(linha);
    }
    return TFimDecisao::Fecha;
}

TFimDecisao TDecisoesDano::aliado(const TAplicacao &ap)
{
    const QString atual = vizinhos.pvAliado ? vizinhos.pvAliado() : QString();
    const TPV pv = PartePV(atual);
    // The maximum comes from the same text: "18/30" splits into 18 and "/30", mid(1) drops the
    // slash, and the second PartePV reads 30. Without a Fortitude callback the bonus is 1.
    const TResultadoAliado r =
        AplicaAliado(atual, PartePV(pv.resto.mid(1)).atual, vizinhos.fortitude ? vizinhos.fortitude() : 1, ap);
    if (r.macico) {
        if (vizinhos.teste)
            vizinhos.teste(*r.macico);
        return TFimDecisao::Aguarda;
    }
    if (r.aturdido) {
        if (vizinhos.aturde)
            vizinhos.aturde(0);
        alerta(AlertaAturdido(true));
    }
    // A missing callback counts as a failed write here, whereas most others are simply skipped.
    if (!vizinhos.gravaAliado || !vizinhos.gravaAliado(r.pv)) {
        // Nothing changed: the master is not told of damage that was not stored.
        alerta(SDecisoes("Não foi possível gravar os PV do aliado."));
        quadro.nega = true;
        return TFimDecisao::Fecha;
    }
    // Set only after a successful write; Fechar takes an empty value to mean there is nothing to
    // tell about the ally.
    m_pvAliado = r.pv;
    if (vizinhos.responder) {
        // For a target that Invocado accepts, the master gets the damage dealt; for the others,
        // the resulting hit-point text.
        const QString resposta = Invocado(quadro.tpIni) ? RespostaInvocado(quadro.ataque.alv, r.dano)
                                                        : RespostaAliado(quadro.tpIni, r.pv);
        if (!vizinhos.responder(resposta))
            alerta(SDecisoes("O mestre não recebeu os PV do aliado."));
    }
    return TFimDecisao::Fecha;
}

TFimDecisao TDecisoesDano::personagem(const TAplicacao &ap)
{
    const TPontosVida pv = vizinhos.pvPersonagem ? vizinhos.pvPersonagem() : TPontosVida{};
    const TResultadoPersonagem r = AplicaPersonagem(pv, vizinhos.regenera && vizinhos.regenera(),
                                                    vizinhos.fortitude ? vizinhos.fortitude() : 1, ap);
    if (r.macico) {
        if (vizinhos.teste)
            vizinhos.teste(*r.macico);
        return TFimDecisao::Aguarda;
    }
    // Written back only when some were spent. r.dano is already what remains for the real hit
    // points, so the setter below must not subtract them again.
    if (r.temporarios != pv.PV_TMP && vizinhos.temporarios)
        vizinhos.temporarios(r.temporarios);
    if (r.aturdido) {
        if (vizinhos.aturde)
            vizinhos.aturde(0);
        alerta(AlertaAturdido(false));
    }
    // An assumed shape takes the damage even when the attack named the sheet. Fechar makes the
    // same choice for its reply, so the two conditions must change together.
    const bool forma = quadro.orgRET == QLatin1String("Forma") || (vizinhos.formaAtiva && vizinhos.formaAtiva());
    const auto &setter = forma ? vizinhos.formaPV : vizinhos.fichaPV;
    if (setter)
        setter(r.dano);
    if (ap.reduzir)
        Acrescenta(log, LinhaReducao(quadro.perNome, ap.textoReducao));
    return TFimDecisao::Fecha;
}

// Resolves a warband through DanoBando. This path never asks for the massive-damage save, so it
// cannot return Aguarda.
TFimDecisao TDecisoesDano::bando(bool reduzir)
{
    IGradeIniciativa *g = vizinhos.grade ? vizinhos.grade() : nullptr;
    if (!g)
        return TFimDecisao::Fecha;
    const TMontagemDano &m = quadro.montagem;
    TAtaqueBando a;
    a.alvo = quadro.ataque.alv;
    // At least one unit is attacked, even if the record gave 0 or less.
    a.unidades = std::max(1, quadro.bando.unidades);
    a.salvou = quadro.bando.salvou;
    a.tituloTeste = quadro.bando.tituloTeste;
    a.eft = quadro.ataque.eft;
    // The total goes in unreduced; the reduction and the button travel in their own fields.
    a.dano = m.critico > 0 && quadro.critica ? m.critico : m.normal;
    a.reducaoCampo = m.reducao;
    a.reduzir = reduzir;
    a.linhaMitigacao = quadro.linhaMitigacao;
    const TResultadoBando r = DanoBando(*g, a);
    if (vizinhos.gravaIni && !vizinhos.gravaIni())
        alerta(SDecisoes("Não foi possível gravar as iniciativas."));
    if (vizinhos.listaAlvos)
        vizinhos.listaAlvos();
    for (int linha : r.linhas)
        if (vizinhos.setaPVRastreador)
            vizinhos.setaPVRastreador(linha);
    // Sent straight to the turn log with no character name, bypassing the pending text.
    if (vizinhos.logTurno)
        vizinhos.logTurno(QString(), r.log);
    return TFimDecisao::Fecha;
}

TFimDecisao TDecisoesDano::Negar()
{
    contagem.Parar();
    const TMontagemDano &m = quadro.montagem;
    // The report is optional, and a refused one does not hold back the denial.
    if (quadro.erroNega && vizinhos.relato && !vizinhos.relato(RelatoErro(false, quadro.callDano, m.ca)))
        alerta(SDecisoes("Não foi possível gravar o relato do erro."));
    // A critical is logged whenever there is one, whether or not it was chosen: 24 over a normal
    // 12 logs 24.
    const int valor = m.critico > 0 ? m.critico : m.normal;
    if (!quadro.chamadorIni)
        Acrescenta(log, LinhaNega(quadro.ataque.alv, valor));
    descarregaLog();
    pendente = false;
    quadro.callDano.clear();
    return TFimDecisao::Fecha;
}

// Turns a miss into a hit by changing the record, not the hit points. Nothing is applied here: the
// rebuilt form asks for a decision again. The report is made first so that it carries the record
// as it arrived.
TFimDecisao TDecisoesDano::Forcar()
{
    contagem.Parar();
    const TMontagemDano &m = quadro.montagem;
    if (quadro.erroForca && vizinhos.relato && !vizinhos.relato(RelatoErro(true, quadro.callDano, m.ca)))
        alerta(SDecisoes("Não foi possível gravar o relato do erro."));
    // The record's damage field is logged, or 0 when it does not read as an integer. The line
    // stays pending until a later flush.
    if (!quadro.chamadorIni)
        Acrescenta(log, LinhaForca(quadro.ataque.alv, Registro::Inteiro(quadro.ataque.dn).value_or(0)));
    // An armour class of 18 puts 28 in the record's "<AC>".
    quadro.callDano = ForcaAcerto(quadro.callDano, m.ca);
    return TFimDecisao::Reconstroi;
}

TFimDecisao TDecisoesDano::ConfirmarFalha()
{
    contagem.Parar();
    pendente = false;
    quadro.callDano.clear();
    return TFimDecisao::Fecha;
}

TFimDecisao TDecisoesDano::RetornoMacico(bool sucesso)
{
    // Cleared before aplica runs again, or the same save would be asked for a second time. The
    // first pass applied nothing, so the rerun computes the whole damage without counting it
    // twice.
    quadro.testar = false;
    if (!sucesso) {
        // The test form has applied the target's death; nothing else lands or is told.
        pendente = false;
        quadro.callDano.clear();
        quadro.nega = true;
        return TFimDecisao::Fecha;
    }
    return retomada == RetomaReduzir ? aplica(true) : aplica(false);
}

QString TDecisoesDano::RetornoSalvamento(int sucesso)
{
    const TResultadoMagia r = ResultadoMagia(sucesso, quadro.ataque, quadro.fracasso, quadro.beneficios);
    // Restarts the clock that Montou stopped for the test, even when no effect is left to store.
    contagem.Armar(10);
    if (r.beneficio.isEmpty() || m_efeitoGuardado)
        return r.linhas;
    // Set before the attempt, so a refused effect is not tried again until Fechar resets the flag.
    m_efeitoGuardado = true;
    const QString acao = SDecisoes("Magia: ") + quadro.ataque.nm;
    // An effect that states its own rounds ("<DUR>1|": stunned for a round) keeps them,
    // whatever the spell's duration (an instantaneous burst has none).
    const QString rodadas = r.beneficio.contains(QLatin1String("<DUR>"))
                                ? Uteis::TextBetween(QStringLiteral("DUR"), QStringLiteral("|"), r.beneficio)
                                : quadro.rodadas;
    // The owner key decides the route: a character with idPer 42 gives "PDJ_42", whether the sheet
    // or the shape was hit, and an ally uses tpIni. Left empty, the effect goes to the tracker
    // rows.
    QString dono;
    if (quadro.orgRET == QLatin1String("Ficha") || quadro.orgRET == QLatin1String("Forma"))
        dono = SDecisoes("PDJ_") + quadro.idPer;
    else if (quadro.orgRET == QLatin1String("Aliados"))
        dono = quadro.tpIni;
    if (!dono.isEmpty()) {
        if (vizinhos.ativo && !vizinhos.ativo(dono, acao, r.beneficio, rodadas))
            alerta(SDecisoes("Não foi possível guardar o efeito da magia."));
        return r.linhas;
    }
    // A tracker row: the effect goes the way the tracker's own effects go, so a condition
    // it names changes the row's armour class and the rest.
    IGradeIniciativa *g = vizinhos.grade ? vizinhos.grade() : nullptr;
    if (!g || !vizinhos.efeitoLinha)
        return r.linhas;
    QList<TLinhaAlvo> linhas;
    for (int i = 1; i < g->RowCount(); ++i)
        linhas << TLinhaAlvo{g->Cell(ColunaGrade::Nome, i), g->Cell(ColunaGrade::Desconhecido, i),
                             g->Cell(ColunaGrade::IniRow, i)};
    // Each target row is tried on its own: a refusal warns and the loop goes on.
    for (int l : LinhasAlvo(linhas, quadro.ataque.alv, quadro.ataque.pos))
        if (!vizinhos.efeitoLinha({l, quadro.ataque.nm, quadro.idMagia, r.beneficio, rodadas}))
            alerta(SDecisoes("Não foi possível guardar o efeito da magia."));
    return r.linhas;
}

// Runs the same methods as the buttons, so a timeout has the same effects as a click. Check
// decidiu before fim: with no decision, fim still holds its default, Fecha.
TDecisoesDano::TPasso TDecisoesDano::Tique()
{
    TPasso p;
    const int normal = quadro.montagem.normal;
    p.tique = contagem.Tique(normal, TemReducao(quadro.reducao), quadro.nega);
    switch (p.tique.decisao) {
    case TDecisao::Nenhuma:
        return p;
    case TDecisao::Confirmar:
        p.fim = Confirmar();
        break;
    case TDecisao::Reduzir:
        p.fim = Reduzir();
        break;
    case TDecisao::Negar:
        p.fim = Negar();
        break;
    case TDecisao::Fechar:
        p.fim = ConfirmarFalha();
        break;
    }
    p.decidiu = true;
    return p;
}

TFechamento TDecisoesDano::Fechar(const QString &pvFicha, const QString &pvForma)
{
    TEstadoFecho e;
    e.pendente = pendente;
    e.normal = quadro.montagem.normal;
    e.nega = quadro.nega;
    e.orgRET = quadro.orgRET;
    // The assumed shape took the damage: its hit points are the ones to tell.
    if (e.orgRET == QLatin1String("Ficha") && vizinhos.formaAtiva && vizinhos.formaAtiva())
        e.orgRET = QStringLiteral("Forma");
    e.idPer = quadro.idPer;
    e.tpIni = quadro.tpIni;
    e.pvFicha = pvFicha;
    e.pvForma = pvForma;
    e.pvAliado = m_pvAliado;
    TFechamento f = Fechamento(e);
    // A refusal changes nothing but the clock: the pending log, the record and the stored-effect
    // flag stay for the decision still to come.
    if (f.recusado) {
        contagem.Armar(f.contagem);
        return f;
    }
    contagem.Parar();
    descarregaLog();
    // An ally's hit points are only told once they were stored.
    if (e.orgRET == QLatin1String("Aliados") && m_pvAliado.isEmpty())
        f.resposta.clear();
    if (!f.resposta.isEmpty() && vizinhos.responder && !vizinhos.responder(f.resposta))
        alerta(SDecisoes("O mestre não recebeu os seus PV."));
    // Resets what belongs to this attack. A leftover m_efeitoGuardado would keep the next spell's
    // effect from being stored, and a leftover m_pvAliado would pass for a fresh write.
    quadro.callDano.clear();
    quadro.nega = false;
    m_pvAliado.clear();
    m_efeitoGuardado = false;
    return f;
}

}

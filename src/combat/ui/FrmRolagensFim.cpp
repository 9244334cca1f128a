// The end of the roll button: the direction, hour, percentile and random-character rolls,
// and the ending every roll goes through. The decisions are Rolagem::RolaUtilitaria and
// Rolagem::FimRolagem; this file reads the controls and carries out what comes back.
#include "FrmRolagens.h"

#include "AvisosRolagem.h"

#include "Conexao.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "FimRolagem.h"
#include "Mensagem.h"
#include "PassosRolar.h"
#include "PontosAcaoFe.h"
#include "Sessao.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

namespace {

// The neighbour's question outlet comes first and takes the tag string as an argument. The message
// box takes it through its TagString member, which is why it is set before the question is asked.
// With neither present, the question is dropped.
void pergunta(const Rolagem::TPerguntaFim &q)
{
    if (IPerguntasRolagem *p = VizinhosRolagem().perguntas) {
        p->PerguntaGuardando(q.texto, q.botao1, q.botao2, q.botao3, q.numero, q.tagString);
    } else if (Mensagem) {
        Mensagem->TagString = q.tagString;
        Mensagem->Pergunta(q.texto, q.botao1, q.botao2, q.botao3, q.numero);
    }
}

// An outlet set in SaidaFim takes the place of the channel. On the channel a failure becomes an
// alert and goes no further, so one failed message does not stop the other sends, the turn log or
// the clearing that follow in FimRolagem.
void envia(const Rolagem::TEnvioCanal &e)
{
    if (Rolagem::SaidaFim().envia)
        return Rolagem::SaidaFim().envia(e);
    try {
        Uteis::SendCallBack(e.tp, e.dest, e.idGrp, e.idDest, e.comando);
    } catch (const std::exception &ex) {
        DadosUi::Alerta(QStringLiteral("A rolagem não foi enviada: ") + MotivoErro(ex));
    }
}

// Same pattern as envia: the outlet if set, otherwise the turn log, with a failure shown as an
// alert so that the ending goes on.
void registra(const Rolagem::TLinhaTurno &l)
{
    if (Rolagem::SaidaFim().log)
        return Rolagem::SaidaFim().log(l);
    try {
        Uteis::LogTurn(l.autor, l.texto);
    } catch (const std::exception &ex) {
        DadosUi::Alerta(QStringLiteral("O registro do turno não foi gravado: ") + MotivoErro(ex));
    }
}

// A cell of the tracker, read through an outlet; empty text when the tracker is not wired.
QString celula(int coluna)
{
    const auto &f = VizinhosRolagem().rastreador.celula;
    return f ? f(coluna) : QString();
}

// The result box's lines joined as the channel and the turn log carry them.
QString resultadoDe(const QTextEdit *memo)
{
    // Two lines "Ataque" and "18" become one string with a carriage return between them; the box
    // itself is not changed.
    return memo->toPlainText().split(QLatin1Char('\n')).join(QLatin1Char('\r'));
}

}

// Reads the controls, has Rolagem::RolaUtilitaria make the roll and shows what it returns. The
// result tells the caller whether the kind was one of these rolls.
bool TFrmRolagens::RolaUtilitaria(const QString &tipo)
{
    Rolagem::TEntradaUtilitaria e;
    e.tipo = tipo;
    // The first dice row is read as the d100; a form without dice rows gives empty texts instead
    // of an index out of range.
    e.qtdD100 = Dados.isEmpty() ? QString() : Dados[0].qd->text();
    e.modD100 = Dados.isEmpty() ? QString() : Dados[0].sd->text();
    e.callingFormName = Sessao().CallingFormName;
    for (int r = 0; r < GridPlays->rowCount(); ++r) {
        const auto cel = [&](int c) { return GridPlays->item(r, c) ? GridPlays->item(r, c)->text() : QString(); };
        e.linhas.append({cel(0), cel(1), cel(2), cel(3), cel(4), cel(5)});
    }
    // RBPerAll is tested before RBMst, and with neither checked the result goes to the one drawn.
    e.mostrar = RBPerAll->isChecked() ? Rolagem::Mostrar::Todos : RBMst->isChecked() ? Rolagem::Mostrar::Mestre : Rolagem::Mostrar::Sorteado;
    e.secreto = RbTstSec->isChecked();
    e.idCmp = Sessao().vID_CMP;

    const Rolagem::TUtilitaria u = Rolagem::RolaUtilitaria(e);
    for (const QString &l : u.linhas)
        MenResult->append(l);
    // A draw replaces the box's content, lines just added included, so its own memo is what
    // remains. The message and the notice are optional, but the turn's line is recorded for every
    // draw.
    if (u.sorteio) {
        MenResult->clear();
        for (const QString &l : u.sorteio->memo)
            MenResult->append(l);
        if (u.sorteio->envio)
            envia(*u.sorteio->envio);
        if (!u.sorteio->aviso.isEmpty())
            DadosUi::OK(u.sorteio->aviso);
        registra(u.sorteio->log);
    }
    return u.tratada;
}

// Closes a roll: gathers the state, lets Rolagem::FimRolagem decide, then carries the decision out
// in order. An outlet in PassosRolar replaces the whole of it. With completa false, the pending
// text, the three Inf values and the closing timer are left alone.
void TFrmRolagens::FimRolagem(bool completa)
{
    if (PassosRolar().fimRolagem) {
        PassosRolar().fimRolagem(completa);
        return;
    }
    TSessao &s = Sessao();
    TEstadoRolagem &est = EstadoRolagem();
    const QString resultado = resultadoDe(MenResult);

    if (completa) {
        // This must come before the entry is filled: e.pendente is read from vLogTurno below and
        // has to include this roll's result.
        s.vLogTurno = Rolagem::AcrescentaPendente(s.vLogTurno, resultado);
        est.InfAc = 0;
        est.InfCri = 0;
        est.InfDn = 0;
        // The Tag is reset before the start, so each complete roll begins its closing from the
        // same ContagemFechar.
        TFecha->setProperty("Tag", Rolagem::ContagemFechar);
        TFecha->start();
    }

    // Done ahead of the early return below, so the button works again even while a question is
    // open.
    BtnSort->setEnabled(true);
    Rolagem::TEntradaFim e;
    e.tagBotao = BtnSort->property("Tag").toInt();
    e.temTipo = CmbRola->currentIndex() >= 0;
    e.tipo = e.temTipo ? CmbRola->currentText() : QString();
    e.titulo = RolagemEmCurso().titulo;
    e.mestre = s.vMestre;
    e.jogaPersonagem = s.vPDJ;
    e.idCmp = s.vID_CMP;
    e.doRastreador = s.CallingFormName.contains(QLatin1String("FrmINI"));
    // The tracker's cells are read only for a roll opened from it; for the others nomeAtual and
    // chaveAtual keep their initial values.
    if (e.doRastreador) {
        e.nomeAtual = celula(1);
        e.chaveAtual = celula(4);
    }
    e.bandoAtuante = est.bando.atuante;
    e.unidades = est.bando.unidades;
    e.resultado = resultado;
    e.notasBando = est.bando.notas;
    e.pendente = s.vLogTurno;
    e.secreto = RbTstSec->isChecked();
    e.visivel = RbTstVer->isChecked();
    e.rAcao = est.rAcao;
    e.ofertaPontos = RolagemEmCurso().ofertaPontos;
    e.perNome = EstadoPersonagem().PerNome;
    const auto &pontos = VizinhosRolagem().ficha.pontosAcao;
    // The sheet's current points are preferred when its outlet is wired; the stored PDA is the
    // fallback.
    e.pontosAcao = pontos ? pontos() : EstadoPersonagem().PDA;
    // Racial hit dice count as levels: level 5 with 2 racial dice gives 7.
    e.somaNiveis = PersonagemRegras().nivel + EstadoPersonagem().dadosVidaRaciais;
    e.depurar = ChKDebug->isChecked() || s.vTrace;

    const Rolagem::TFimRolagem f = Rolagem::FimRolagem(e);
    // With a question still open nothing is sent, logged or cleared, and the Tag and LayGeral stay
    // as they are, so the pending text and the notes wait for a later ending.
    if (f.perguntaAberta)
        return;
    if (LayGeral)
        LayGeral->setEnabled(true);
    BtnSort->setProperty("Tag", f.tag);
    est.bando.unidades = f.unidades;
    if (f.pergunta) {
        if (f.pergunta->numero == Rolagem::PerguntaPontosNumero) {
            // The test's result is held as a value until the point question is answered.
            Rolagem::TRolagemPendente &p = Rolagem::RolagemPendente();
            // Starts from a fresh value so that no field of an earlier point question survives.
            // The message is the tag string without its first four characters: "ABCDtexto" would
            // give "texto".
            p = Rolagem::TRolagemPendente{};
            p.ativa = true;
            p.teste = true;
            p.mensagem = f.pergunta->tagString.mid(4);
            p.secreto = e.secreto;
            p.notas = e.notasBando;
        }
        // Asked after the pending roll is filled, so that an answer arriving while the question is
        // up finds it ready. The offer is then withdrawn, or the next ending would be told to make
        // it again.
        pergunta(*f.pergunta);
        RolagemEmCurso().ofertaPontos = false;
    }
    for (const Rolagem::TEnvioCanal &m : f.envios)
        envia(m);
    for (const Rolagem::TLinhaTurno &l : f.logs)
        registra(l);
    // The sends and logs above work from f, already computed, and come first; the pending text and
    // the notes are emptied only when the decision says so.
    if (f.limpaPendente)
        s.vLogTurno.clear();
    if (f.limpaNotas)
        est.bando.notas.clear();
    // The snapshot is cleared even with no upload wired, so that it does not linger into a later
    // roll.
    if (f.depuracao) {
        if (PassosRolar().gravaDepuracao)
            PassosRolar().gravaDepuracao(Uteis::TestDebugText());
        Uteis::TestDebugText().clear();
    }
    Uteis::ProcAtual() = QStringLiteral("TFrmRolagens.BtnSortClick_End");
    Uteis::TraceProc();
    // The next unit rolls once this press has unwound.
    if (f.repetir)
        QTimer::singleShot(0, this, [this] {
            // The state is checked when the timer fires, since the button may have been disabled
            // in between. The form is the timer's context, so if it is destroyed first the call
            // does not happen.
            if (BtnSort->isEnabled())
                BtnSortClick();
        });
}

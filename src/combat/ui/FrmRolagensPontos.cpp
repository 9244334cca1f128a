// The answers to question 249: an action or faith point spent on the held roll (its
// counter lowered in the sheet and saved), then the roll delivered; "Não" delivers it as
// it was. The held roll is RolagemPendente(), filled when the question is asked.
#include "FrmRolagens.h"

#include "AvisosRolagem.h"

#include "Conexao.h"
#include "Consulta.h"
#include "EnviaResultado.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "FimRolagem.h"
#include "Mensagem.h"
#include "PassosRolar.h"
#include "PontosAcaoFe.h"
#include "Respostas.h"
#include "SaidaEnvio.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QTextEdit>

#include <optional>

namespace {

// Holds a finished roll while the player decides on spending a point, then delivers it with or
// without the extra dice. adiaPontos keeps the roll in RolagemPendente() and the full entry in
// entregaGuardada() and asks the question; the answers registered by RegistrarRespostasPontos lead
// to SetPDA_PFE or straight to entrega. Both stores are emptied as they are read, which stops a
// second answer from delivering again. The question goes to the neighbour's dialog when there is
// one, and otherwise to Mensagem if it exists.
void perguntaPontos(const Rolagem::TPerguntaPonto &q)
{
    if (IPerguntasRolagem *p = VizinhosRolagem().perguntas)
        p->Pergunta(q.texto, q.botao1, q.botao2, q.botao3, Rolagem::PerguntaPontosNumero);
    else if (Mensagem)
        Mensagem->Pergunta(q.texto, q.botao1, q.botao2, q.botao3, Rolagem::PerguntaPontosNumero);
}

// The whole delivery held back by the sending piece, when it was that piece that held it.
std::optional<Envio::TEntradaEnvio> &entregaGuardada()
{
    // Empty means that no entry is held, and entrega then sends by the other routes.
    static std::optional<Envio::TEntradaEnvio> e;
    return e;
}

// A hook in SaidaFim() takes the place of the real send. A failed send is shown and not thrown on,
// so the caller still goes on to log the turn.
void enviaMestre(const QString &comando)
{
    const Rolagem::TEnvioCanal e{QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP, QStringLiteral("0"), comando};
    if (Rolagem::SaidaFim().envia)
        return Rolagem::SaidaFim().envia(e);
    try {
        Uteis::SendCallBack(e.tp, e.dest, e.idGrp, e.idDest, e.comando);
    } catch (const std::exception &ex) {
        DadosUi::Alerta(QStringLiteral("A rolagem não foi enviada: ") + MotivoErro(ex));
    }
}

// Works like enviaMestre: the hook first, then the real log, with a failure shown rather than
// thrown.
void registraTurno(const Rolagem::TRolagemPendente &p, const QString &memo)
{
    const Rolagem::TLinhaTurno l = LinhaTurnoTeste(p, EstadoPersonagem().PerNome, memo);
    if (Rolagem::SaidaFim().log)
        return Rolagem::SaidaFim().log(l);
    try {
        Uteis::LogTurn(l.autor, l.texto);
    } catch (const std::exception &ex) {
        DadosUi::Alerta(QStringLiteral("O registro do turno não foi gravado: ") + MotivoErro(ex));
    }
}

QString textoMemo()
{
    // The box separates lines with \n, while the texts built here use \r. A closed form gives an
    // empty text.
    return FrmRolagens ? FrmRolagens->MenResult->toPlainText().replace(QLatin1Char('\n'), QLatin1Char('\r'))
                       : QString();
}

// Tests go to the master and the log, a held entry goes back to Envio, and anything else goes
// through enviaParte. The values alvo and soma matter just for the held entry; on the last route
// parte must already include the point.
void entrega(const Rolagem::TRolagemPendente &p, const Registro::TParte &parte, Rolagem::TAlvoPonto alvo = Rolagem::TAlvoPonto::Acerto,
             int soma = 0)
{
    std::optional<Envio::TEntradaEnvio> guardada;
    // The swap empties the store before anything is sent, so the same entry cannot be picked up
    // again.
    guardada.swap(entregaGuardada());
    if (p.teste) {
        enviaMestre(p.mensagem);
        registraTurno(p, textoMemo());
    } else if (guardada) {
        // Delivered once more, the question already answered; each target's copy gains the dice.
        Envio::TEntradaEnvio e = *guardada;
        // Without this the sender would be told to ask the question once more.
        e.perguntaPontos = false;
        if (soma != 0) {
            // The old callback is copied first because the new one replaces it and still calls it.
            // With a soma of 4 on Dano, each target's own part passes through SomaPonto with 4.
            const auto original = e.parte;
            e.parte = [original, alvo, soma](const QString &a) {
                return Rolagem::SomaPonto(original ? original(a) : Registro::TParte(), alvo, soma);
            };
        }
        Envio::Envia(e);
    } else if (PassosRolar().enviaParte) {
        PassosRolar().enviaParte(p.alvos, p.d20, parte);
    } else {
        DadosUi::Alerta(QStringLiteral("O envio das rolagens não está disponível; avise o mestre do resultado."));
    }
}

// The sheet's own counter wins when its callback is set; the stored number is the fallback.
int pontos(const std::function<int()> &daFicha, int padrao) { return daFicha ? daFicha() : padrao; }

// Runs for answers 1 and 2, with alvo saying whether the point goes to the attack or the damage.
// Every way out after the ativa check still delivers the roll, so a point that cannot be spent
// does not lose it.
void SetPDA_PFE(Rolagem::TAlvoPonto alvo)
{
    const Rolagem::TRolagemPendente p = Rolagem::RolagemPendente();
    // Cleared before any work, so a repeated answer finds ativa false and spends nothing.
    Rolagem::RolagemPendente() = Rolagem::TRolagemPendente{};
    if (!p.ativa)
        return;
    DadosUi::TraceOp(QStringLiteral("FrmRolagens.SetPDA_PFE"));
    TEstadoPersonagem &per = EstadoPersonagem();
    Rolagem::TEntradaPonto e;
    e.pendente = p;
    e.alvo = alvo;
    e.pontosAcao = pontos(VizinhosRolagem().ficha.pontosAcao, per.PDA);
    e.pontosFe = pontos(VizinhosRolagem().ficha.pontosFe, per.PFE);
    // Racial hit dice count as levels: level 5 with 2 racial dice gives 7.
    e.somaNiveis = PersonagemRegras().nivel + per.dadosVidaRaciais;
    if (FrmRolagens)
        e.memo = FrmRolagens->MenResult->toPlainText().split(QLatin1Char('\n'));
    if (e.pontosAcao < 1 && e.pontosFe < 1) {
        DadosUi::Alerta(QStringLiteral("Não há pontos de Ação ou de Fé para gastar; a rolagem segue sem alteração."));
        entrega(p, p.parte);
        return;
    }
    const Rolagem::TGastoPonto g = GastaPonto(e, per.PerNome);
    // The point only counts once the sheet holds it; a refused save spends nothing.
    const QString antes = Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Persona"), g.chave);
    // The lower count goes into the sheet document first because GravaFicha saves that document;
    // antes keeps the old value for the way back.
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Persona"), g.chave,
                    QString::number(g.restantes));
    bool gravou = false;
    try {
        gravou = Uteis::GravaFicha(Sessao().vID_PER);
    } catch (const std::exception &ex) {
        DadosUi::Alerta(QStringLiteral("A ficha não foi gravada: ") + MotivoErro(ex));
    }
    // A false result and an exception end alike: the old value is put back, so the document again
    // agrees with the counters in memory, and the roll goes out unchanged.
    if (!gravou) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Persona"), g.chave, antes);
        DadosUi::Alerta(QStringLiteral("O ponto não pôde ser gravado na ficha; a rolagem segue sem ele."));
        entrega(p, p.parte);
        DadosUi::TraceOp(QStringLiteral("FrmRolagens.SetPDA_PFE_End"));
        return;
    }
    (g.acao ? per.PDA : per.PFE) = g.restantes;
    if (FrmRolagens) {
        FrmRolagens->MenResult->clear();
        for (const QString &l : g.memo)
            FrmRolagens->MenResult->append(l);
    }
    // A test does not go through entrega here, because that would send the original p.mensagem
    // instead of the one with the point added.
    if (p.teste) {
        enviaMestre(g.mensagem);
        registraTurno(p, g.memo.join(QLatin1Char('\r')));
    } else {
        entrega(p, g.parte, alvo, g.soma);
    }
    DadosUi::TraceOp(QStringLiteral("FrmRolagens.SetPDA_PFE_End"));
}

// The sending piece holds an attack back: the roll is kept and question 249 asked.
void adiaPontos(const Envio::TEntradaEnvio &g)
{
    // Withdraws the offer first, since the sender's perguntaPontos hook reads this flag.
    RolagemEmCurso().ofertaPontos = false;
    entregaGuardada() = g;
    Rolagem::TRolagemPendente p;
    p.ativa = true;
    p.alvos = g.alvos;
    p.d20 = g.d20;
    // The part for an empty target serves the question's text; the copies for each target still
    // come from the held entry.
    if (g.parte)
        p.parte = g.parte(QString());
    Rolagem::RolagemPendente() = p;
    const TEstadoPersonagem &per = EstadoPersonagem();
    perguntaPontos(Rolagem::PerguntaPonto(EstadoRolagem().rAcao, pontos(VizinhosRolagem().ficha.pontosAcao, per.PDA),
                           PersonagemRegras().nivel + per.dadosVidaRaciais, p.parte, textoMemo()));
}

}

namespace DadosUi {

// Hooks already set by others are kept. Button 1 spends on the attack, 2 on the damage, and 3
// delivers the roll unchanged.
void RegistrarRespostasPontos()
{
    Envio::TVizinhosEnvio &v = Envio::VizinhosEnvio();
    if (!v.adiarPontos)
        v.adiarPontos = adiaPontos;
    if (!v.perguntaPontos)
        v.perguntaPontos = [] { return RolagemEmCurso().ofertaPontos; };
    const QString dono = QStringLiteral("FrmRolagens");
    Respostas().Registrar(Rolagem::PerguntaPontosNumero, 1, dono, [](const TContextoResposta &) { SetPDA_PFE(Rolagem::TAlvoPonto::Acerto); });
    Respostas().Registrar(Rolagem::PerguntaPontosNumero, 2, dono, [](const TContextoResposta &) { SetPDA_PFE(Rolagem::TAlvoPonto::Dano); });
    Respostas().Registrar(Rolagem::PerguntaPontosNumero, 3, dono, [](const TContextoResposta &) {
        // Taken and cleared in the same order as in SetPDA_PFE, so whichever answer comes first is
        // the one that counts.
        const Rolagem::TRolagemPendente p = Rolagem::RolagemPendente();
        Rolagem::RolagemPendente() = Rolagem::TRolagemPendente{};
        if (p.ativa)
            entrega(p, p.parte);
    });
}

}

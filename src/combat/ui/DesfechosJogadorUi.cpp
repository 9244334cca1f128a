#include "DesfechosJogadorUi.h"

#include "Alvos.h"
#include "Campanha.h"
#include "Comando.h"
#include "Consulta.h"
#include "DesfechosTeste.h"
#include "EstadoPersonagem.h"
#include "EfeitoRastreador.h"
#include "EstadoRolagem.h"
#include "FontesAlvo.h"
#include "FrmINI.h"
#include "FrmTeste.h"
#include "JogoMestre.h"
#include "Listas.h"
#include "Mensagem.h"
#include "PonteAcoes.h"
#include "Respostas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <optional>
#include <utility>

namespace {

QString S(const char *t) { return QString::fromUtf8(t); }


// A condition switched on for one owner key: the session says whose rows the actions
// service writes, so it is pointed at that owner and put back afterwards.
void CondicaoPara(const QString &dono, int idAcao)
{
    TSessao &s = Sessao();
    TServicoAcoes &svc = ServicoAcoes();
    struct Restaura {
        QString org, tpini, chamador, chave;
        ~Restaura()
        {
            TSessao &s = Sessao();
            s.OrgPDJ = org;
            s.vTPINI = tpini;
            s.CallingFormName = chamador;
            ServicoAcoes().selecionada.chaveDono = chave;
        }
    } restaura{s.OrgPDJ, s.vTPINI, s.CallingFormName, svc.selecionada.chaveDono};
    const QString semRastreador = Uteis::ListRemove(S("FrmINI"), s.CallingFormName);
    if (dono == S("PDJ_") + s.vID_PER.trimmed()) {
        s.OrgPDJ = S("Ficha");
        s.CallingFormName = semRastreador;
    } else if (s.vMestre && Uteis::ListContains(QStringLiteral("FrmINI"), s.CallingFormName, true, false, false)) {
        s.CallingFormName = S("FrmINI");
        svc.selecionada.chaveDono = dono;
    } else {
        s.OrgPDJ = S("Aliados");
        s.vTPINI = dono;
        s.CallingFormName = semRastreador;
    }
    try {
        svc.SetaAcao(S("A"), QString::number(idAcao), QString());
    } catch (const std::exception &e) {
        Uteis::AppendError(S("TFrmTeste.SetaAcao - ") + QString::fromUtf8(e.what()));
    }
}

// The effect a player's spell or action holds over the master's creature until the
// creature's save or test is rolled, accepted or dismissed on the test form.
std::optional<TEfeitoPendente> &EfeitoDoRastreador()
{
    static std::optional<TEfeitoPendente> e;
    return e;
}

// The test form on the tracker's creature, its own saves in the form's set-up.
void AbrirTesteRastreador(const TTesteJogo &teste, const TEfeitoPendente &efeito)
{
    TSessao &s = Sessao();
    EfeitoDoRastreador().reset();
    const int linha = FrmINI ? EfeitoRastreador::Linha(FrmINI->grade, efeito.combatente) : 0;
    const auto &mostrar = Recepcao::VizinhosTeste().mostrar;
    if (linha < 1 || !mostrar) {
        // The request must not hold the poll.
        s.vCallDano.clear();
        Uteis::AppendError(S("TFrmINI.Teste - nenhum combatente %1: ").arg(efeito.combatente) + teste.nome + S(" de ") +
                           efeito.nomeAcao + S(" não aberto"));
        return;
    }
    const TGradeIniciativa &g = FrmINI->grade;
    TEstadoRolagem &er = EstadoRolagem();
    TPedidoTeste &t = er.teste;
    t = TPedidoTeste{};
    t.TstTit = teste.nome;
    t.TstMemo = teste.descricao;
    t.TstCD = teste.valor;
    // Any key but the character's or an ally's makes the form read the creature's summary.
    er.OrgRET = g.ChaveDono(linha);
    er.vIniciAlvo = S("<NM>") + g.Cell(ColunaGrade::Nome, linha) + S("</NM>");
    if (const auto v = Recepcao::SalvasDaLinha(g, linha))
        er.vIniciAlvo += S("<FRT>%1</FRT><REF>%2</REF><VON>%3</VON>").arg(v->fort).arg(v->ref).arg(v->von);
    EfeitoDoRastreador() = efeito;
    s.FormReady = false;
    mostrar();
}

// The creature's pending effect goes to its row by the test's result: the "<S>" parts on
// a success, the "<F>" parts on a failure (also when accepted or dismissed).
bool AplicaEfeitoRastreador()
{
    std::optional<TEfeitoPendente> pendente = std::exchange(EfeitoDoRastreador(), std::nullopt);
    if (!pendente)
        return false;
    pendente->salvo = EstadoRolagem().teste.TstResult;
    if (const auto &f = VizinhosCombate().SeparaEnvia)
        f(*pendente);
    else if (FrmINI)
        EfeitoRastreador::Aplica(ServicoAcoes(), FrmINI->grade, *pendente);
    return true;
}

}

Recepcao::TSituacaoDesfecho SituacaoDesfecho()
{
    const TSessao &s = Sessao();
    const TEstadoRolagem &er = EstadoRolagem();
    Recepcao::TSituacaoDesfecho d;
    d.callingFormName = s.CallingFormName;
    d.aguardando = s.vAguardando;
    d.orgRET = er.OrgRET;
    d.idPer = s.vID_PER.trimmed();
    d.tpini = s.vTPINI;
    // On the master's copy the tested creature is the tracker's current row.
    if (s.vMestre && Uteis::ListContains(QStringLiteral("FrmINI"), s.CallingFormName, true, false, false) && FrmINI
        && FrmINI->grade.CurrentRow() > 0)
        d.tpini = FrmINI->grade.ChaveDono(FrmINI->grade.CurrentRow());
    d.perNome = EstadoPersonagem().PerNome;
    // An ally tested on the player's copy speaks with its own name.
    if (const QString ali = Uteis::GetTag(er.vIniciAlvo, S("NM")); er.OrgRET == QLatin1String("Aliados") && !ali.isEmpty())
        d.perNome = ali;
    d.callDano = s.vCallDano;
    d.opcoesIniciativa = Campanha().vOpcoesIniciativa;
    return d;
}

bool AbrirResistidoJogador(const QString &titulo, int totalAtacante, const QString &callingFormName,
                           const QString &orgRET, const std::function<bool(qint64 idPer)> &possui)
{
    static const QString prefixo = S("Ataque Resistido de ");
    if (!titulo.startsWith(prefixo))
        return false;
    QString &org = EstadoRolagem().OrgRET;
    const QString antes = org;
    org = orgRET;
    const bool abriu =
        Recepcao::AbrirResistido(titulo.mid(prefixo.size()), totalAtacante, callingFormName, Sessao().vRemetente, possui);
    if (!abriu)
        org = antes;
    return abriu;
}

void LigarDesfechosJogador()
{
    Recepcao::TVizinhosDesfechoJogador &v = Recepcao::VizinhosDesfechoJogador();
    // retomaMagia is the spells page's, set by the start-up's wiring of that page.
    v.separaEnvia = [] {
        TServicoAcoes &svc = ServicoAcoes();
        svc.sucessoTeste = EstadoRolagem().teste.TstResult;
        svc.totalTeste = EstadoRolagem().teste.TstRes;
        svc.SeparaEnvia();
    };
    v.leFicha = [](const QString &secao, const QString &chave) {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, S("L"), secao, chave);
    };
    v.escreveFicha = [](const QString &secao, const QString &chave, const QString &valor) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, S("G"), secao, chave, valor);
        if (secao == QLatin1String("Persona") && chave == QLatin1String("MAC"))
            EstadoPersonagem().MAC = valor.toInt();
    };
    v.gravaFicha = [] { return Uteis::GravaFicha(Sessao().vID_PER.trimmed()); };
    if (!v.redesenhaFicha)
        v.redesenhaFicha = [] {
            if (Shell::PonteAcoes().ArmaImpressaoFicha)
                Shell::PonteAcoes().ArmaImpressaoFicha();
        };
    v.envia = [](const QString &tipo, const QString &id, const QString &texto) {
        Uteis::SendCallBack(S("E"), tipo, Sessao().vID_CMP.trimmed(), id, texto);
    };
    v.finalizar = [](int turnos, const QString &dono, bool msg) { ServicoAcoes().Finalizar(turnos, dono, msg); };
    v.condicao = CondicaoPara;
    v.alerta = [](const QString &t) {
        if (Mensagem)
            Mensagem->Alerta(t);
    };
    v.pergunta = [](const QString &texto, int numero, const QString &dono) {
        if (!Mensagem)
            return;
        Mensagem->TagString = dono;
        Mensagem->Pergunta(texto, S("Sim"), QString(), S("Não"), numero);
    };
    v.alvos = [] {
        if (vAlvos().isEmpty())
            Uteis::ReadTargets();
        QList<Recepcao::TAlvoAliado> l;
        for (const QStringList &a : vAlvos())
            l << Recepcao::TAlvoAliado{a.value(ColAlvo::NOME), a.value(ColAlvo::ID_PER)};
        return l;
    };
    // The allies form is not part of this version: no ally can be made current yet.
    v.recuperaAliado = nullptr;

    Recepcao::TPassosDesfecho &p = Recepcao::PassosDesfecho();
    p.magias = [](const Recepcao::TResultadoTeste &r) { ExecutaMagias(r, SituacaoDesfecho()); };
    p.acoes = [](const Recepcao::TResultadoTeste &) {
        if (!AplicaEfeitoRastreador())
            ExecutaAcoes(SituacaoDesfecho());
    };
    p.aliados = [](const Recepcao::TResultadoTeste &r) { ExecutaAliados(r, SituacaoDesfecho()); };
    p.macula = [](const Recepcao::TResultadoTeste &r) { ExecutaMacula(r, SituacaoDesfecho()); };
    p.resistido = [](const Recepcao::TResultadoTeste &r) { ExecutaResistido(r, SituacaoDesfecho()); };
    p.fechandoAliados = [](const Recepcao::TResultadoTeste &) {
        // A creature's effect not sent by the time the form closes is let go.
        EfeitoDoRastreador().reset();
        // The character's own key and statistics come back once the last ally has rolled.
        static struct {
            bool ativo = false;
            QString tpini, orgRET;
        } antes;
        TSessao &s = Sessao();
        TEstadoRolagem &er = EstadoRolagem();
        Recepcao::TSituacaoDesfecho sit = SituacaoDesfecho();
        sit.perNome = EstadoPersonagem().PerNome;  // the character itself is not one of its allies
        const auto proximo = ExecutaFechandoAliados(sit);
        if (!proximo) {
            if (antes.ativo) {
                s.vTPINI = antes.tpini;
                er.OrgRET = antes.orgRET;
                antes.ativo = false;
            }
            return false;
        }
        if (!antes.ativo)
            antes = {true, s.vTPINI, er.OrgRET};
        er.OrgRET = S("Aliados");
        s.vTPINI = proximo->aliado.chave;
        er.vIniciAlvo = proximo->aliado.resumo;
        er.teste.TstBonus = proximo->bonus;
        er.vTestar = true;
        // The request stays the initiative: only the caption names the ally.
        if (FrmTeste)
            FrmTeste->ProximoAliado(S("Iniciativa ") + proximo->nome, proximo->bonus);
        return true;
    };

    // Accepting a beneficial spell, or closing without the test: the pending action goes
    // out as after a failed test.
    Recepcao::VizinhosTeste().desfechos.separaEnvia = [] {
        if (AplicaEfeitoRastreador())
            return;
        // Only a pending action is released; a plain request has nothing to send.
        const TSessao &s = Sessao();
        const bool pendente = !s.vBENEFICIOS.trimmed().isEmpty() || !s.vFRACASSO.trimmed().isEmpty() ||
                              Uteis::ListContains(QStringLiteral("FrmAcoes"), s.CallingFormName, true, false, false);
        if (const auto &f = Recepcao::VizinhosDesfechoJogador().separaEnvia; f && pendente)
            f();
    };

    // A creature of the tracker answers a resisted check of the grapple family, or the save
    // or test a player's spell or action asks of it, the effect pending on the result.
    VizinhosCombate().Teste = [](const TTesteJogo &t, const TEfeitoPendente *e, bool) {
        if (e)
            return AbrirTesteRastreador(t, *e);
        const auto possui = [](qint64 id) { return FrmINI && FrmINI->canal && FrmINI->canal->Possui(Sessao().vRemetente, id); };
        if (AbrirResistidoJogador(t.nome, t.valor, S("FrmINI"), QString(), possui))
            return;
        if (t.nome.startsWith(S("Ataque Resistido de ")))
            return;  // refused and traced by the opener
        // The request must not hold the poll.
        Sessao().vCallDano.clear();
        Vizinhos::SemLigacao(S("O formulário de testes: ") + t.nome);
    };
}

void RegistrarRespostasDesfecho()
{
    Respostas().Registrar(Recepcao::PerguntaImobilizado, 1, S("FrmTeste"),
                          [](const TContextoResposta &c) { Recepcao::RespostaImobilizado(c.tagString); });
}

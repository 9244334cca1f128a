// The player's live-channel dispatcher wired to this form, the server and the forms that
// land later (allies, shapes, test, poll, web and board forms plug into its neighbours).
#include "FrmFichas.h"
#include "FrmFormas.h"

#include "Alvos.h"
#include "Ausencia.h"
#include "BonusMestre.h"
#include "Consulta.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "Enquetes.h"
#include "EsperaChamada.h"
#include "EstadoRegras.h"
#include "Formulas.h"
#include "FrmAliados.h"
#include "FrmNiveis.h"
#include "Numeros.h"
#include "Guia.h"
#include "JogoJogador.h"
#include "Vizinhos.h"
#include "Ligacoes.h"
#include "JanelaMensagens.h"
#include "Mensagem.h"
#include "RepeteMagia.h"
#include "ServicoAcoes.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <exception>
#include <stdexcept>

namespace {

// Wires the player's live channel to the sheet form, to the server and to the other forms.
// LigaCanal fills a table of callbacks and builds m_canal from it, then builds m_jogo from the
// table VizinhosJogo returns, and registers the answers to the two questions the channel can ask.
// From then on TRetornoTimer runs one tick at a time: the dispatcher calls back through the first
// table, and game commands pass to m_jogo, which uses the second. Most callbacks read Ligacoes()
// when they run, so a neighbour plugged in later is still found. Session fields such as vCallDano
// and OrgPDJ are shared state that the callbacks set, restore or clear.
const QString kDonoCanal = QStringLiteral("FrmFichas");

}

// Fills four entries and leaves the rest of d as it was; Web, Teste and Enquete get no default
// here, which is why their callbacks below test them before calling.
void TFrmFichas::PadraoCanal(TLigacoesFichas &d)
{
    d.AbreLink = [](const QString &link) { QDesktopServices::openUrl(QUrl(link)); };
    // Never through a shell or the desktop opener: the program itself, the id its only argument.
    d.IniciaProcesso = [](const QStringList &argumentos) {
        // A detached start does not wait, and the new copy keeps running when this one ends. The
        // arguments travel as a list, so one containing a space stays one argument.
        QProcess::startDetached(QCoreApplication::applicationFilePath(), argumentos);
    };
    d.LeAuto = [] { return CanalJogador::LeAuto(); };
    d.GravaAuto = [](const QString &valor) { CanalJogador::GravaAuto(valor); };
}

// The steps have a fixed order: the form's own callbacks first, then the allies' and shapes'
// additions, then the move into m_canal, after which v must not be filled any more.
void TFrmFichas::LigaCanal()
{
    TVizinhosCanalJogador v;
    // The master is addressee "0". A refused send throws, and nothing here catches it, so the
    // exception reaches whoever asked for the send.
    v.EnviaMestre = [](const QString &texto) {
        if (Ligacoes().EnviaCallBack)
            Ligacoes().EnviaCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP.trimmed(),
                                     QStringLiteral("0"), texto);
    };
    v.Rotulo = [this](const QString &texto) {
        // The counts live in the refresh button's tip: its face keeps the strip's size.
        BtnRefresh->setToolTip(QString(texto).replace(u'\r', u'\n'));
    };
    v.RecalculoPendente = [] { return EstadoPersonagem().fichaAlterada; };
    v.CalculoAtivos = [] {
        if (Ligacoes().CalculoAtivos)
            Ligacoes().CalculoAtivos();
    };
    v.Mensagem = [](const QString &texto) {
        if (Ligacoes().OK)
            Ligacoes().OK(texto);
    };
    v.MensagensJogadores = [this] { MostraMensagensJogadores(); };
    // An invalid id gives an empty name without asking the server. A failed lookup is logged and
    // also gives an empty name, so one unreadable sender does not break off the dispatch.
    v.NomeUsuario = [](const QString &id) {
        if (!Uteis::IdValido(id))
            return QString();
        try {
            return Uteis::UserDisplayName(id).trimmed();
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmFichas.Retorno - NomeUsuario: ") + QString::fromUtf8(e.what()));
            return QString();
        }
    };
    // The narrowest filter available wins. With idPer 12 the condition is "ID_PER = 12" and tipo
    // is not used; with idPer 0 and idCmp 5 it is the TIPO and "ID_CMP = 5"; with both at 0 only
    // TIPO filters.
    v.AtivosAlvo = [](const QString &tipo, qint64 idCmp, qint64 idPer) {
        const QString cond = idPer > 0 ? QStringLiteral("ID_PER = ") + QString::number(idPer)
                             : idCmp > 0 ? QStringLiteral("TIPO = ") + Uteis::QuotedStr(tipo) +
                                               QStringLiteral(" and ID_CMP = ") + QString::number(idCmp)
                                         : QStringLiteral("TIPO = ") + Uteis::QuotedStr(tipo);
        return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("Ativos"), QString::fromUtf8("ID_AÇA"), cond,
                                 QString());
    };
    v.PVMestre = [this](const QString &comando, const QString &valor) { PVMestre(comando, valor); };
    // Only the text "True", in upper or lower case and with blanks around it ignored, means an
    // active form; an empty value means none.
    v.FormaAtiva = [] {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Forma"), QStringLiteral("Ativa"))
                   .trimmed()
                   .compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
    };
    v.SetaPVTurno = [this] { SetaPV(PontosVidaFicha::Turno, QString(), QString()); };
    v.GravaFicha = [] { return Uteis::GravaFicha(Sessao().vID_PER.trimmed()); };
    v.Erro = [this](const QString &m) { Erro(m); };
    v.PerguntaLink = [](const QString &link) {
        if (!Mensagem)
            return;
        // The link has to be stored before the question is shown: the handler registered below for
        // answer 1 opens the link it finds in its context's tagString, not one kept by the
        // dispatcher.
        Mensagem->TagString = link;
        Mensagem->Pergunta(QStringLiteral("O Mestre enviou um link:\r") + link + QStringLiteral("\rDeseja abri-lo?"),
                           QStringLiteral("Sim"), QString(), QStringLiteral("Não"), CanalJogador::PerguntaLink);
    };
    v.Web = [](const QString &titulo, const QString &link) {
        if (Ligacoes().Web)
            Ligacoes().Web(titulo, link);
    };
    v.IniciaCopia = [](const QStringList &argumentos) {
        if (Ligacoes().IniciaProcesso)
            Ligacoes().IniciaProcesso(argumentos);
    };
    v.LimpaAlvos = [] { vAlvos().clear(); };
    v.MostraFinaliza = [this](bool m) {
        MostraFinaliza(m);
        // Showing or hiding the button changes what the strip has to fit, so the resize timer is
        // started after it. Starting a timer that is already running restarts it, so several
        // changes close together end in one timeout.
        TResize->start();
    };
    v.Finalizar = [](int turnos, const QString &tipo, bool msg) {
        if (Ligacoes().turno.Finalizar)
            Ligacoes().turno.Finalizar(turnos, tipo, msg);
    };
    v.FechaRolagens = [] {
        if (Ligacoes().FechaRolagens)
            Ligacoes().FechaRolagens();
    };
    // When no poll form is plugged in, vCallDano is emptied, because a request left there would
    // hold the poll.
    v.Enquete = [](const QString &idQuiz) {
        if (Ligacoes().Enquete)
            Ligacoes().Enquete(idQuiz);
        else
            Sessao().vCallDano.clear();
    };
    // True means the poll still has to be shown. If either id is invalid the server cannot be
    // asked, and the poll counts as pending.
    v.EnquetePendente = [](const QString &idQuiz) {
        const auto quiz = Uteis::IdValido(idQuiz);
        const auto usuario = Uteis::IdValido(Sessao().vID_USU.trimmed());
        if (!quiz || !usuario)
            return true;
        const QString id = QString::number(*quiz);
        // Coalesce makes a null answer and an empty one count alike. The user needs a row with no
        // answer yet: no row at all, or a row already answered, both give a count of 0 and end
        // here with false.
        if (Uteis::RecordCount(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                                                 QStringLiteral("ID_QUIZ"),
                                                 QStringLiteral("Coalesce(RESP,'') = '' and ID_QUIZ = ") + id +
                                                     QStringLiteral(" and ID_USU = ") + QString::number(*usuario),
                                                 QString())) == 0)
            return false;
        // The hub's rule: open, and not past its day.
        return Uteis::EnqueteEmAberto(id);
    };
    v.FechaTeste = [] {
        if (Ligacoes().FechaTeste)
            Ligacoes().FechaTeste();
    };
    v.Imprime = [this] { Paginas().Imprime(); };
    v.NovoDia = [this](int dias) { NovoDia(dias); };
    v.LeAuto = [] { return Ligacoes().LeAuto ? Ligacoes().LeAuto() : QString(); };
    // A failed write is reported to the player and goes no further, so the rest of the dispatch
    // still runs.
    v.GravaAuto = [this](const QString &valor) {
        try {
            if (Ligacoes().GravaAuto)
                Ligacoes().GravaAuto(valor);
        } catch (const std::exception &e) {
            Erro(QStringLiteral("O Mestre não saberá deste personagem no combate: ") + QString::fromUtf8(e.what()));
        }
    };
    v.BonusIniciativa = [] {
        bool ok = false;
        // The combat summary of the last recalculation.
        const int b = Uteis::GetTag(EstadoPersonagem().resumoCombate, QStringLiteral("INI")).trimmed().toInt(&ok);
        return ok ? b : 0;
    };
    v.Teste = [](const TPedidoJogador &p) {
        if (!Ligacoes().Teste || !Ligacoes().Teste(p.nome, p.descricao, p.bonus, p.valor))
            Sessao().vCallDano.clear();  // no test form: the request must not hold the poll
    };
    v.Traz = [this](const QString &botao) {
        if (botao == QLatin1String("TFrmFichas.BtnTFRMClick"))
            BtnTFRMClick();
        else if (botao == QLatin1String("TFrmFichas.BtnTPETClick"))
            BtnTPETClick();
        else
            Uteis::Trace(botao);  // the shapes and allies forms bring their own pages
    };
    v.Repeticoes = [] {
        // One pair for each entry, in the same order and with none skipped, so position i means
        // the same entry in this list and in ListaRepeticao().
        QList<QPair<QString, int>> l;
        for (const TRepeticaoMagia &r : ListaRepeticao().entradas)
            l.append({r.dono, r.rodada});
        return l;
    };
    v.RepeteMagia = [](int i) { Uteis::RepeteMagia(i); };
    // Experience: the award is stored in the campaign before it is sent; read it back.
    v.XPGuardado = []() -> std::optional<int> {
        // The return value of LerConf is not used; a failed read is recognised by the error buffer
        // having changed, so its text is kept from before the call. Without this, a total left
        // from an earlier read could pass for the current one.
        const QString antes = Uteis::ErrorBuffer();
        Uteis::LerConf();
        if (Uteis::ErrorBuffer() != antes)
            return std::nullopt;
        bool ok = false;
        const int xp = Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("XPTotal"),
                                       Sessao().vID_PER.trimmed())
                           .trimmed()
                           .toInt(&ok);
        // A stored "1200" gives 1200, but an empty or unreadable text gives no value instead of 0,
        // so the caller can tell a missing total from a real zero.
        return ok ? std::optional<int>(xp) : std::nullopt;
    };
    v.MostraXP = [](int total) {
        if (FrmNiveis && FrmNiveis->EdtXP) {
            // setText emits textChanged; blocking it keeps a total that came from the master from
            // being handled as if the player had typed it. The block ends with this scope.
            const QSignalBlocker b(FrmNiveis->EdtXP);
            FrmNiveis->EdtXP->setText(QString::number(total));
        }
    };
    v.AjusteNivel = [] {
        return Uteis::TextToInt(
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Niveis"), QStringLiteral("Ajuste")));
    };
    v.NivelAtual = [] { return PersonagemRegras().nivel; };
    v.VTTAberto = [] { return Sessao().vVTTAberto; };
    // The board is asked for on each call and not kept, since it exists only part of the time;
    // null means there is none now.
    v.Quadro = []() -> IQuadroJogador * { return Ligacoes().Quadro ? Ligacoes().Quadro() : nullptr; };
    v.ConviteQuadro = [] {
        if (!Mensagem)
            return;
        Mensagem->Pergunta(QString::fromUtf8("O VTT está aberto para o início do combate, deseja entrar no VTT?"),
                           QStringLiteral("Sim"), QString(), QString::fromUtf8("Não"), CanalJogador::PerguntaQuadro);
    };
    v.Donos = [] { return CanalJogador::Donos(); };
    // The attacks, spells, actions and cures on the target the dispatcher chose.
    v.Jogo = [this](const QStringList &cabeca, const Canal::TComando &c) { m_jogo->Executa(cabeca, c); };
    // This callback receives the command without its heading, so the heading Executa expects is
    // supplied here.
    v.Acao = [this](const Canal::TComando &c) { m_jogo->Executa({QString::fromUtf8("AÇA")}, c); };
    v.Buff = [](const QString &ad, const Canal::TComando &c) { BonusMestre::RecebeBuff(ad, c, ServicoAcoes()); };
    // These two receive the table already filled, so they can add entries or replace the form's
    // own. They must come before the move below.
    AliadosUi::LigaCanal(v);
    FormasUi::LigaCanal(v);
    m_canal = std::make_unique<TCanalJogador>(std::move(v));
    m_jogo = std::make_unique<TJogoJogador>(VizinhosJogo());

    // Answer 1 is the "Sim" of ConviteQuadro. The session is told which form and which sheet the
    // player comes from before the navigation to the board starts.
    Respostas().Registrar(CanalJogador::PerguntaQuadro, 1, kDonoCanal, [this](const TContextoResposta &) {
        Sessao().CallingFormName = kDonoCanal;
        Sessao().OrgPDJ = QStringLiteral("Ficha");
        if (Ligacoes().Navega)
            Ligacoes().Navega(Guia::VTT, this);
    });
    // "Não" is registered with an empty handler: it is an expected answer that needs no action.
    Respostas().Registrar(CanalJogador::PerguntaQuadro, 3, kDonoCanal, [](const TContextoResposta &) {});
    // The link is checked again: only what the player saw and agreed to is opened.
    Respostas().Registrar(CanalJogador::PerguntaLink, 1, kDonoCanal, [](const TContextoResposta &c) {
        if (CanalJogador::LinkSeguro(c.tagString) && Ligacoes().AbreLink)
            Ligacoes().AbreLink(c.tagString.trimmed());
    });
    Respostas().Registrar(CanalJogador::PerguntaLink, 3, kDonoCanal, [](const TContextoResposta &) {});
}

TVizinhosJogoJogador TFrmFichas::VizinhosJogo()
{
    TVizinhosJogoJogador j;
    // m_canal is tested and read at each call, so this table does not depend on a dispatcher
    // existing when it is built.
    j.Possui = [this](const TRemetente &r, qint64 id) { return m_canal && m_canal->Possui(r, id); };
    j.OK = [](const QString &t) {
        if (Ligacoes().OK)
            Ligacoes().OK(t);
    };
    j.Alerta = [](const QString &t) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(t);
    };
    // The start-up sets every form the game commands open; without one the request still
    // must not hold the poll.
    const auto semFormulario = [](const QString &oQue) {
        // The request is released before the notice is given, so the poll is free whatever the
        // notice does.
        Sessao().vCallDano.clear();
        Vizinhos::SemLigacao(oQue);
    };
    j.formularios.Rolagens = [semFormulario](const QString &modo, const QString &tipo, bool bloqueia) {
        // The awaited type goes into the session first, whichever form opens: the simpler Rolagens
        // neighbour tried second receives only the mode word.
        Sessao().vAguardando = tipo;
        if (Ligacoes().jogo.Rolagens)
            Ligacoes().jogo.Rolagens(modo, tipo, bloqueia);
        else if (Ligacoes().Rolagens)
            Ligacoes().Rolagens(modo);
        else
            semFormulario(QStringLiteral("O formulário de rolagens"));
    };
    j.formularios.Teste = [semFormulario](const TTesteJogador &t, const TEfeitoJogador *e, bool bloqueia) {
        if (Ligacoes().jogo.Teste)
            Ligacoes().jogo.Teste(t, e, bloqueia);
        else
            semFormulario(QStringLiteral("O formulário de testes"));
    };
    j.formularios.Dano = [semFormulario](bool arma) {
        if (Ligacoes().jogo.Dano)
            Ligacoes().jogo.Dano(arma);
        else
            semFormulario(QStringLiteral("O formulário de dano"));
    };
    j.ResistenciaMagia = [] { return EstadoPersonagem().resistenciaMagia; };
    j.CA = [] {
        // The combat summary of the last recalculation.
        return Uteis::GetTag(EstadoPersonagem().resumoCombate, QStringLiteral("CA"));
    };
    j.MortoVivo = [] {
        const TEstadoPersonagem &e = EstadoPersonagem();
        const QString mv = QStringLiteral("Morto-Vivo");
        return Uteis::GetTag(e.registroModelo, QStringLiteral("TIPO")) == mv ||
               Uteis::GetTag(e.registroModelo2, QStringLiteral("TIPO")) == mv;
    };
    j.NomePericia = [](int id) {
        // value() gives an empty text for a column that a short row lacks, so such a row simply
        // does not match. An id not in the list gives an empty name.
        for (const QStringList &l : EstadoPersonagem().pericias)
            if (l.value(ColPericia::Id).trimmed() == QString::number(id))
                return l.value(ColPericia::Nome);
        return QString();
    };
    j.ValorVariavel = [](const QString &f) { return Uteis::ValorVariavel(f, 1, ServicoAcoes().classeFormula, 0); };
    // The effect applied to the target the dispatcher chose, as the sender confirmed it.
    j.SeparaEnvia = [](const TEfeitoJogador &e) {
        TSessao &s = Sessao();
        TServicoAcoes &svc = ServicoAcoes();
        const QString org = s.OrgPDJ;
        const TAcaoSelecionada selecionada = svc.selecionada;
        // The destructor puts back the origin and the selected action even when SeparaEnvia
        // throws. Both were copied by value above, because a reference would show the values
        // written below. The duration, save result, benefit and failure fields are not restored.
        struct Restaura {
            QString org;
            TAcaoSelecionada selecionada;
            ~Restaura()
            {
                Sessao().OrgPDJ = org;
                ServicoAcoes().selecionada = selecionada;
            }
        } restaura{org, selecionada};
        s.OrgPDJ = CanalJogador::TipoAlvo();
        svc.selecionada.ID = e.idAcao;
        svc.selecionada.ACAO = e.nomeAcao;
        svc.selecionada.ORG = e.origem;
        svc.duracaoProxima = e.duracao;
        svc.sucessoTeste = e.salvo;
        s.vBENEFICIOS = e.beneficio;
        s.vFRACASSO = e.fracasso;
        // The call takes no arguments, so what it needs from the effect has to be in the session
        // and service fields before this point.
        svc.SeparaEnvia();
    };
    // "|AÇA|" is applied by this copy to the target the dispatcher chose: the sheet or one
    // of its allies.
    j.RecebeAca = [](const Canal::TComando &c) {
        TSessao &s = Sessao();
        const QString org = s.OrgPDJ;
        s.OrgPDJ = CanalJogador::TipoAlvo();
        // The guard stands before the command is read, so the sheet's origin also comes back when
        // LeAca or RecebeAca throws.
        struct Restaura {
            QString org;
            ~Restaura() { Sessao().OrgPDJ = org; }
        } restaura{org};
        ServicoAcoes().RecebeAca(Acoes::LeAca(c));
    };
    // A failed read or write is reported by the handler; the effect still applies.
    j.IdAtivo = [](qint64 per, const QString &tipo, int idAcao) -> qint64 {
        QString id;
        try {
            id = Uteis::GetTag(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("Ativos"),
                                                 QStringLiteral("ID"),
                                                 QStringLiteral("ID_PER = ") + QString::number(per) +
                                                     QStringLiteral(" and TIPO = ") + Uteis::QuotedStr(tipo) +
                                                     QString::fromUtf8(" and ID_AÇA = ") + QString::number(idAcao),
                                                 QStringLiteral("1")),
                               QStringLiteral("ID"));
        } catch (const std::exception &) {
            return -1;
        }
        if (id.trimmed().isEmpty())
            return 0;
        return Uteis::IdValido(id.trimmed()).value_or(-1);
    };
    // The values are matched to the columns by position, so valores must hold nine texts in
    // exactly this order. A refused write and an exception both come back as false.
    j.GravaAtivo = [](qint64 id, const QStringList &valores) {
        try {
            return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("Ativos"), QString::number(id),
                                     QString::fromUtf8("ID_PER,ID_CMP,TIPO,ID_AÇA,ACAO,BENEFICIOS,RODADA,RODS,ORG"),
                                     valores) > 0;
        } catch (const std::exception &) {
            return false;
        }
    };
    j.CuraFicha = [this](int quantidade) { PontosVida().Cura(quantidade); };
    // EnviaMestre is assigned after this call, so the form's own sender stands whatever the allies
    // put there.
    AliadosUi::LigaJogo(j);
    j.EnviaMestre = [](const QString &texto) {
        if (Ligacoes().EnviaCallBack)
            Ligacoes().EnviaCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP.trimmed(),
                                     QStringLiteral("0"), texto);
    };
    return j;
}

// Runs one dispatch at once, outside the timer: it neither stops nor re-arms TRetorno. An
// exception from the dispatcher is shown here and does not reach the caller.
void TFrmFichas::Retorno()
{
    if (Ligacoes().Retorno)
        return Ligacoes().Retorno();
    try {
        m_canal->Retorno();
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
    } catch (...) {
        Shell::TratarExcecao(QStringLiteral("Erro desconhecido."));
    }
}

void TFrmFichas::TRetornoTimer()
{
    // Stopped first, so that a dispatch which takes long or opens a window cannot be entered again
    // by the next tick.
    TRetorno->stop();
    bool continua = true;
    if (Uteis::EmEspera()) {
        // Fired while some call waits for its answer: what the poll brings would run in the
        // middle of that call's handler. The next tick asks.
    } else if (Ligacoes().Retorno) {
        // A plugged-in dispatcher replaces the form's own, and it is tried before the absence
        // check, so it also runs while the server is away.
        Ligacoes().Retorno();
    } else if (Shell::Ausencia().Ausente()) {
        // While the server is away only its probe asks it; the poll resumes when it answers.
    } else {
        try {
            // Only a false result here ends the polling. If Tique throws, the assignment does not
            // happen and continua stays true.
            continua = m_canal->Tique();
        } catch (const std::exception &e) {
            Shell::TratarExcecao(e);
        } catch (...) {
            Shell::TratarExcecao(QStringLiteral("Erro desconhecido."));
        }
    }
    // Every path but a closed character re-arms at 500 ms, errors included.
    if (continua) {
        // The interval is set again each time because Inicia may have started the timer with a
        // different one.
        TRetorno->setInterval(Ficha::RetornoNormal);
        TRetorno->start();
    }
}

// The window is created at the first message and afterwards only hidden and shown, so its button
// is connected once; connecting at each call would run the handler several times per click.
void TFrmFichas::MostraMensagensJogadores()
{
    if (!m_canal)
        return;
    if (!FrmMensagens) {
        const Shell::TJanelaMensagens j =
            Shell::CriaJanelaMensagens(this, QStringLiteral("Enviadas por outros jogadores (o nome é o da conta de quem enviou):"));
        FrmMensagens = j.janela;
        MemoMensagens = j.memo;
        connect(j.lidas, &QPushButton::clicked, this, [this] {
            // The click can come long after the window was made, so the dispatcher is tested
            // again. Its messages are marked as read before the window is hidden.
            if (m_canal)
                m_canal->MensagensJogadores().Lidas();
            FrmMensagens->hide();
        });
    }
    // The whole text is taken from the dispatcher each time, so a window already open also shows
    // the newest messages.
    Shell::MostraJanelaMensagens({FrmMensagens, MemoMensagens, nullptr}, this, m_canal->MensagensJogadores().Texto());
}

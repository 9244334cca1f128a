/*
 * Drives the opening of a character as a chain of stages kept in one counter. A tick of the zero
 * timer runs the current stage, the stage moves the counter on, and the tick starts the timer
 * again until the counter reaches Fim. Stage 4 breaks that chain: the driver then waits for a call
 * from the item loading, with a second timer limiting the wait. Finish, failure and closing each
 * clear m_andamento, and the callbacks check it first, so a late one changes nothing. The free
 * functions bind the driver to the engine routines and to the item loader.
 */
#include "EtapasMontagem.h"

#include "Atributos.h"
#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "EstadoRegras.h"
#include "Idiomas.h"
#include "MontaItens.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "Talentos.h"
#include "Trace.h"

#include <QTimer>
#include <array>
#include <stdexcept>

namespace EtapasMontagem {

// The handler holds etapas by reference, so the driver must outlive any load that can still report
// its end. Assigning it replaces whatever handler itens had before.
void LigaItens(TMontaItens &itens, TEtapasMontagem &etapas)
{
    itens.fimMontagem = [&etapas](bool ok) {
        if (ok)
            etapas.ItensProntos();
        else
            etapas.ItensFalharam();
    };
}

// formularios may be null. Both pointers are captured as they are and must stay valid while the
// services are in use.
TServicosEtapas ServicosPadrao(IFormMontagem *form, IFormulariosMontagem *formularios)
{
    TServicosEtapas s;
    // Niveis() is asked for at each call, not once here: the services are built before stage 0
    // creates the levels form, so a pointer taken now could be null for good.
    s.Montar = [form, formularios] {
        return Montagem::Montar(Montagem::ServicosPadrao(), form, formularios ? formularios->Niveis() : nullptr);
    };
    s.SetaTalentos = &Talentos::SetaTalentos;
    s.MontaTalentos = &Talentos::MontaTalentos;
    s.GetAtrib = [formularios](const QString &atributo) {
        return Atributos::GetAtrib(atributo, formularios ? formularios->Niveis() : nullptr);
    };
    s.MontaIdiomas = &Idiomas::MontaIdiomas;
    s.CalculoBase = [formularios] {
        TServicosCalculo c = CalculoBase::ServicosPadrao();
        // Without a factory the calculation runs with whatever CalculoBase::ServicosPadrao
        // supplies for these three.
        if (formularios) {
            c.niveis = formularios->Niveis();
            c.acoes = formularios->Acoes();
            c.imagens = formularios->Imagens();
        }
        CalculoBase::Calcular(c);
    };
    s.CalculoAtivos = [formularios] {
        TServicosAtivos a = CalculoAtivos::ServicosPadrao();
        if (formularios)
            a.niveis = formularios->Niveis();
        CalculoAtivos::Calcular(a);
    };
    s.GravaConfig = [](const QString &secao, const QString &chave, const QString &valor) {
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), secao, chave, valor);
    };
    bool ok = false;
    const int segundos =
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("L"), QStringLiteral("Config"),
                         QStringLiteral("EsperaItens"))
            .trimmed()
            .toInt(&ok);
    // A setting of 90 gives 90000 ms. Text that is not a whole number, such as 2,5, or a value
    // below 1 leaves the struct's 120000.
    if (ok && segundos >= 1)
        s.esperaItens = segundos * 1000;
    return s;
}

// The text announces the work that comes next, not the stage just done. After stages 1 to 3 it
// appears only if the counter moved to the direct successor: stage 1 ending at 2 gives the talents
// text, while any other result gives an empty string, which Etapa takes as "keep the text on
// screen".
QString TextoStatus(int estagioFeito, int estagio)
{
    switch (estagioFeito) {
    case 0: return QStringLiteral("Montando Personagem");
    case 1: return estagio == 2 ? QStringLiteral("Definindo os Talentos") : QString();
    case 2: return estagio == 3 ? QStringLiteral("Montando Talentos") : QString();
    case 3: return estagio == 4 ? QStringLiteral("Montando Itens e Espaços") : QString();
    case 4: return QStringLiteral("Montando Ataques");
    case 5: return QStringLiteral("Montando Idiomas");
    case 6: return QStringLiteral("Calculando Modificadores");
    case 7: return QStringLiteral("Calculando PV e Movimento");
    case 8: return QStringLiteral("Calculando Perícias");
    case 9: return QStringLiteral("Ajustando Tamanhos");
    default: return QString();
    }
}

}

namespace {

// The position here is also the index into atributos and modificadores in stage 3, so the order
// must not change.
const std::array<const char *, 6> kAtributos{"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA",
                                             "CARISMA"};

}

// janela and formularios are kept by reference and must outlive the driver. Both timers are
// children of this object and go with it. The wait timer gets its interval only in stage 4, when
// the wait begins.
TEtapasMontagem::TEtapasMontagem(IJanelaMontagem &janela, IFormulariosMontagem &formularios,
                                 TServicosEtapas servicos, QObject *pai)
    : QObject(pai), m_janela(janela), m_formularios(formularios), m_s(std::move(servicos))
{
    m_tMonta = new QTimer(this);
    m_tMonta->setObjectName(QStringLiteral("TMonta"));
    m_tMonta->setSingleShot(true);
    m_tMonta->setInterval(0);
    connect(m_tMonta, &QTimer::timeout, this, &TEtapasMontagem::Tick);
    m_tEspera = new QTimer(this);
    m_tEspera->setObjectName(QStringLiteral("TEsperaItens"));
    m_tEspera->setSingleShot(true);
    connect(m_tEspera, &QTimer::timeout, this, &TEtapasMontagem::Esgotada);
}

void TEtapasMontagem::Inicia()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmCamPer.TShowTimer");
    Uteis::TraceProc();
    // A restart can come while an earlier assembly still waits for its items; left running, the
    // old time limit could fail the new assembly.
    m_tEspera->stop();
    m_aguardaItens = false;
    m_estagio = 0;
    m_andamento = true;
    // Each stage is a tick of its own so the window repaints between them; the zero
    // timer waits for nothing else.
    m_tMonta->setInterval(0);
    m_tMonta->start();
}

void TEtapasMontagem::Tick()
{
    // Tick can also be called directly while the timer is pending; stopping it keeps one call from
    // being followed by a second, unplanned stage.
    m_tMonta->stop();
    // Nothing runs once the assembly ended, nor stage 5 before the items are in.
    if (!m_andamento || (m_estagio == 5 && m_aguardaItens))
        return;
    Uteis::ProcAtual() = QStringLiteral("TFrmCamPer.TMontaTimer (%1)").arg(m_estagio);
    Uteis::TraceProc();
    // Errors from a stage and from Termina both end in Falhou. A stage moves the counter only
    // after its work, so after a throw m_estagio still names the stage that failed.
    try {
        Etapa();
        if (m_estagio >= EtapasMontagem::Fim)
            Termina();
        else if (!m_aguardaItens)
            m_tMonta->start();
    } catch (const std::exception &e) {
        Falhou(QString::fromUtf8(e.what()));
        return;
    }
    // In manual assembly the start made just above is taken back, and Continua has to give the
    // next one. At Fim the same call hides the button.
    if (Sessao().vMontagemManual) {
        m_tMonta->stop();
        m_janela.MostraContinuar(m_estagio < EtapasMontagem::Fim);
    }
    Uteis::Trace(QStringLiteral("TFrmCamPer.TMontaTimer_End"));
}

// Pressed during the wait for the items, this only causes a tick that returns at Tick's check;
// ItensProntos starts the timer again later.
void TEtapasMontagem::Continua()
{
    if (m_andamento)
        m_tMonta->start();
}

// A repeated or late report finds m_aguardaItens already false and is ignored, so stage 5 cannot
// be started twice by it.
void TEtapasMontagem::ItensProntos()
{
    if (!m_andamento || !m_aguardaItens)
        return;
    m_aguardaItens = false;
    m_tEspera->stop();
    // This only schedules a tick. When the report comes from inside IniciaItens the counter still
    // reads 4, and stage 4 sets it to 5 before the event loop delivers the tick, provided
    // IniciaItens runs no event loop of its own.
    m_tMonta->start();
}

void TEtapasMontagem::Esgotada()
{
    if (m_andamento && m_aguardaItens)
        Falhou(QString::fromUtf8(EtapasMontagem::EsperaEsgotada));
}

void TEtapasMontagem::ItensFalharam()
{
    if (m_andamento && m_aguardaItens)
        Falhou(QString::fromUtf8(EtapasMontagem::ItensNaoLidos));
}

void TEtapasMontagem::Para()
{
    // Read before it is cleared: session flag and pollers are restored only for an assembly that
    // was under way, so closing after the finish, or twice, merely stops the timers.
    const bool andamento = m_andamento;
    m_andamento = false;
    m_aguardaItens = false;
    m_tMonta->stop();
    m_tEspera->stop();
    if (andamento) {
        Sessao().vMontando = false;
        m_formularios.Retornos(EtapasMontagem::RetornoNormal);
    }
}

void TEtapasMontagem::Etapa()
{
    TSessao &s = Sessao();
    // The counter changes below, and TextoStatus needs both the stage that ran and the one it led
    // to.
    const int feito = m_estagio;
    switch (m_estagio) {
    case 0:
        s.vMontando = true;
        m_s.GravaConfig(QStringLiteral("Per"), QStringLiteral("ID"), s.vID_PER);
        // Stays at Montar until Termina writes Open; an assembly that fails or is closed does not
        // change it.
        m_s.GravaConfig(QStringLiteral("Per"), QStringLiteral("STS"), QStringLiteral("Montar"));
        for (PaginaPer p : {PaginaPer::Acoes, PaginaPer::Magias, PaginaPer::Niveis, PaginaPer::Itens})
            m_formularios.Cria(p);
        m_estagio = 1;
        break;
    case 1: {
        s.vMontando = true;
        for (PaginaPer p : {PaginaPer::Aliados, PaginaPer::Ficha, PaginaPer::Formas})
            m_formularios.Cria(p);
        // Only the sheet form's first show clears it; without that form nothing would.
        if (m_formularios.Existe(PaginaPer::Ficha))
            s.vFichaPendente = true;
        m_formularios.PrimeiraExibicao();
        // Montar chooses the next stage itself through r.estagio. Its error text is turned into an
        // exception so that it takes the same way out as any other failure.
        const TResultadoMontagem r = m_s.Montar();
        if (!r.erro.isEmpty())
            throw std::runtime_error(r.erro.toStdString());
        m_estagio = r.estagio;
        break;
    }
    case 2:
        m_s.SetaTalentos();
        m_estagio = Talentos::EstagioDepoisSeta;
        break;
    case 3: {
        m_s.MontaTalentos();
        // Provisional scores for the items, attacks and languages stages; GetAtrib
        // already counts the age category.
        TPersonagemRegras &r = PersonagemRegras();
        for (int i = 0; i < 6; ++i) {
            r.atributos[i] = m_s.GetAtrib(QLatin1String(kAtributos[i]));
            r.modificadores[i] = Uteis::AbilityModifier(r.atributos[i]);
        }
        m_estagio = Talentos::EstagioDepoisMonta;
        break;
    }
    case 4: {
        // The items form may finish inside IniciaItens; ItensProntos then finds nothing
        // left to wait for.
        m_aguardaItens = true;
        const bool carrega = m_formularios.IniciaItens();
        m_estagio = 5;
        if (!carrega)
            m_aguardaItens = false;
        else if (m_aguardaItens) {
            m_tEspera->setInterval(m_s.esperaItens);
            m_tEspera->start();
        }
        break;
    }
    case 5:
        m_formularios.MontaATQ();
        m_estagio = 6;
        break;
    case 6:
        m_s.MontaIdiomas();
        m_estagio = 7;
        break;
    case 7:
        m_s.CalculoBase();
        m_estagio = 8;
        break;
    case 8:
        m_janela.Reduzido();
        m_estagio = 9;
        break;
    case 9:
        m_formularios.PericiasGastas();
        s.FormReady = true;
        m_janela.Reduzido();
        m_estagio = EtapasMontagem::Fim;
        break;
    default:
        break;
    }
    const QString status = EtapasMontagem::TextoStatus(feito, m_estagio);
    if (!status.isEmpty())
        m_janela.Status(status);
}

void TEtapasMontagem::Termina()
{
    TSessao &s = Sessao();
    m_andamento = false;
    s.vMontando = false;
    m_janela.Habilita();
    m_s.GravaConfig(QStringLiteral("Per"), QStringLiteral("STS"), QStringLiteral("Open"));
    // A character in a campaign leaves its combat summary as soon as it is open, whatever
    // page it opens on: the tracker lists that summary, and a character whose sheet page
    // was never shown (a quick-created one opens on its levels) had an empty row there.
    if (Uteis::TextToInt(s.vID_CMP) > 0 && m_s.CalculoAtivos) {
        // The character is already open here, so a failing summary is only logged; uncaught, it
        // would reach Tick and turn the finished opening into a failure.
        try {
            m_s.CalculoAtivos();
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCamPer.TMontaTimer (resumo): ") + QString::fromUtf8(e.what()));
        }
    }
    // The first matching route wins: levels page, then sheet, then identity. vAbrirNiveis is
    // cleared as it is used, so it does not steer the next opening as well. If no route matches,
    // no page is opened from here.
    if (s.vAbrirNiveis) {
        s.FormReady = false;
        s.vAbrirNiveis = false;
        m_janela.AbreNiveis();
    } else if (!s.vPaginaPer.isEmpty() && s.vPaginaFicha != QLatin1String("FShow")) {
        // Frente and Verso are kept as the view; any other value selects Detalhe.
        const bool face = s.vPaginaFicha == QLatin1String("Frente") || s.vPaginaFicha == QLatin1String("Verso");
        s.vVisaoFicha = face ? s.vPaginaFicha : QStringLiteral("Detalhe");
        m_janela.AbreFicha();
    } else if (!m_janela.NiveisHabilitado()) {
        m_janela.AbreIdentidade();
    }
    m_formularios.Retornos(EtapasMontagem::RetornoNormal);
}

// State and timers are settled before the window hears of the error, so if showing it runs an
// event loop, no stage or time limit can fire meanwhile. m_estagio is left alone because the log
// line quotes it.
void TEtapasMontagem::Falhou(const QString &mensagem)
{
    m_andamento = false;
    m_aguardaItens = false;
    m_tMonta->stop();
    m_tEspera->stop();
    Sessao().vMontando = false;
    m_formularios.Retornos(EtapasMontagem::RetornoNormal);
    m_janela.MostraContinuar(false);
    Uteis::AppendError(QStringLiteral("TFrmCamPer.TMontaTimer (%1): ").arg(m_estagio) + mensagem);
    m_janela.Falha(mensagem);
}

/*
 * Shows the character sheet in steps, one per tick of a single-shot timer, and holds the small
 * session and layout helpers used around them. Inicia picks the first stage, Tick runs it through
 * Etapa, and Proximo names the next stage and arms the timer again. The last stage arms nothing
 * and hands control to the page frame. An exception from a stage ends up in Tick, which gives up
 * the staging and leaves the sheet usable.
 */
#include "EtapasFicha.h"

#include "Campanha.h"
#include "Comando.h"
#include "Conexao.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QTimer>
#include <algorithm>
#include <exception>

namespace Ficha {

void RegistraEstado()
{
    // The static initialiser runs once per process, so building several drivers registers the
    // cleaner a single time.
    static const bool feito = [] {
        Uteis::RegistraLimpaPer([] {
            Sessao().vFichaPendente = false;
            Sessao().vPVOcupado = false;
        });
        return true;
    }();
    (void)feito;
}

QString DonoAtual()
{
    const auto id = Uteis::IdValido(Sessao().vID_PER);
    return id && *id > 0 ? QStringLiteral("PDJ_") + QString::number(*id) : QString();
}

std::optional<qint64> CampanhaAtual()
{
    const auto id = Uteis::IdValido(Sessao().vID_CMP);
    if (id && *id > 0)
        return id;
    return std::nullopt;
}

QString Anuncio(const QString &idPer)
{
    return Canal::TComando({QStringLiteral("ADD")}).AddTag(QStringLiteral("RED"), idPer).Texto();
}

QString Retirada(const QString &idPer)
{
    return Canal::TComando({QStringLiteral("RMV")}).AddTag(QStringLiteral("RED"), idPer).Texto();
}

QString Mensagem(const std::exception &e)
{
    return MotivoErro(e);
}

QString RelatorioRefresh(const TSessao &s)
{
    // Each entry starts with a carriage return so that Refresh can append the whole to its
    // heading. vPDJ is reported when false, the other flags when set.
    QString r;
    if (s.Crinado)
        r += QStringLiteral("\rCrinado =  True");
    if (s.vMontando)
        r += QStringLiteral("\rvMontando = True");
    if (!s.vCallDano.isEmpty())
        r += QStringLiteral("\rvCallDano = ") + s.vCallDano;
    if (!s.vPDJ)
        r += QStringLiteral("\rvPDJ = False");
    if (s.vMestre)
        r += QStringLiteral("\rvMestre = True");
    return r;
}

int UnidadeFaixa(int larguraLista, bool expandido)
{
    // Integer division: a list 980 wide gives 910 / 13 = 70 expanded and 910 / 15 = 60 reduced.
    return std::min((larguraLista - 70) / (expandido ? 13 : 15), 70);
}

int AlturaFaixa(int unidade, int fimLista, int larguraForm)
{
    // With a form 800 wide, a last item ending at 775 keeps a unit of 60, while one ending at 776
    // makes the strip 65.
    return fimLista + 25 > larguraForm ? unidade + 5 : unidade;
}

int Raio(int altura, bool medieval)
{
    return medieval ? altura / 6 : altura / 2;
}

}

namespace {

const QString kForm = QStringLiteral("FrmFichas");

}

TEtapasFicha::TEtapasFicha(IJanelaFicha &janela, IPaginasFicha &paginas, IRetornoFicha &retorno,
                           TServicosFicha servicos, QObject *pai)
    : QObject(pai), m_janela(janela), m_paginas(paginas), m_retorno(retorno), m_s(std::move(servicos))
{
    Ficha::RegistraEstado();
    m_tShow = new QTimer(this);
    m_tShow->setObjectName(QStringLiteral("TShow"));
    m_tShow->setSingleShot(true);
    connect(m_tShow, &QTimer::timeout, this, &TEtapasFicha::Tick);
}

void TEtapasFicha::Inicia(bool primeira)
{
    m_estagio = primeira ? 1 : 4;
    m_janela.Status(primeira ? QStringLiteral("Gerando Listas") : QStringLiteral("Procurando Bônus e Penalidades"));
    m_tShow->setInterval(std::max(1, Sessao().vTimer));
    m_tShow->start();
}

void TEtapasFicha::Proximo(int tag, const QString &texto)
{
    m_janela.Status(texto);
    m_estagio = tag;
    m_tShow->start();
}

std::optional<bool> TEtapasFicha::VezDoPersonagem(const QString &origem)
{
    const auto cmp = Ficha::CampanhaAtual();
    // Outside a campaign the answer is a plain false and the server is not asked, so nullopt is
    // left for a failed read.
    if (!cmp)
        return false;
    try {
        return m_s.Turno(*cmp) == Ficha::DonoAtual();
    } catch (const std::exception &e) {
        Uteis::AppendError(origem + QStringLiteral(" - TURNO: ") + Ficha::Mensagem(e));
        return std::nullopt;
    }
}

void TEtapasFicha::Etapa()
{
    TSessao &s = Sessao();
    switch (m_estagio) {
    case 0:
        m_janela.Cobre();
        Proximo(1, QStringLiteral("Gerando Listas"));
        break;
    case 1:
        m_janela.MontaTransformacoes();
        m_s.GravaConfig(QStringLiteral("Per"), QStringLiteral("STS"), QStringLiteral("FShow"));
        // A refused send leaves through Tick's catch, so vFichaPendente is cleared only once the
        // announcement, when one is due, has gone out.
        if (!s.vParamPer.isEmpty())
            m_s.EnviaMestre(Ficha::Anuncio(s.vID_PER));
        s.vFichaPendente = false;
        Proximo(2, QStringLiteral("Ajustando Tamanhos"));
        break;
    case 2: {
        const bool campanha = Ficha::CampanhaAtual().has_value();
        m_janela.HabilitaRegras(campanha);
        if (campanha)
            // A turn that cannot be read is not shown as ours; the showing goes on.
            m_janela.MostraFinaliza(VezDoPersonagem(QStringLiteral("TFrmFichas.TShowTimer (2)")).value_or(false));
        m_janela.DimensionaQuebra();
        Proximo(3, QStringLiteral("Concluindo"));
        break;
    }
    case 3:
        // Proximo is not called, so the timer stays stopped. The value 4 tells Tick that the
        // stages are over and Continuar needs tag 2.
        m_estagio = 4;
        s.FormReady = true;
        m_janela.Status(QStringLiteral("Exibindo a Ficha"));
        m_paginas.Imprime();
        m_janela.Reduzido();
        break;
    case 4: {
        s.CallingFormName = kForm;
        if (!VezDoPersonagem(QStringLiteral("TFrmFichas.TShowTimer (4)")).value_or(false))
            m_janela.Status(QStringLiteral("Remontando a Ficha"));
        m_janela.DimensionaQuebra();
        m_janela.Exibe();
        s.FormReady = true;
        m_janela.IniciaResize();
        m_s.GravaConfig(QStringLiteral("Per"), QStringLiteral("STS"), QStringLiteral("Print"));
        m_paginas.Imprime();
        break;
    }
    default:
        break;
    }
}

void TEtapasFicha::Tick()
{
    m_tShow->stop();
    Uteis::Trace(QStringLiteral("TFrmFichas.TShowTimer (%1)").arg(m_estagio));
    // Etapa can change m_estagio before it throws, as stage 3 does, so the error line uses the
    // stage kept here.
    const int estagio = m_estagio;
    try {
        Etapa();
    } catch (const std::exception &e) {
        // The sheet is not left behind its wait panel: one message, the sheet usable, the
        // poller running again.
        m_tShow->stop();
        const QString msg = Ficha::Mensagem(e);
        Uteis::AppendError(QStringLiteral("TFrmFichas.TShowTimer (%1): ").arg(estagio) + msg);
        Sessao().FormReady = true;
        m_janela.Exibe();
        m_retorno.Inicia(Ficha::RetornoNormal);
        m_janela.Erro(msg);
        return;
    }
    // Proximo has already armed the next tick and the final stages have already asked for
    // printing, so both are stopped here. After stage 1, m_estagio is 2 and tag 1 lets Continua
    // restart the timer; after stage 3 or 4 it is 4 and tag 2 makes Continua print.
    if (Sessao().vMontagemManual) {
        m_tShow->stop();
        m_paginas.ParaImprime();
        m_janela.Continuar(m_estagio == 4 ? 2 : 1);
    }
    Uteis::Trace(QStringLiteral("TFrmFichas.TShowTimer_End (%1)").arg(m_estagio));
}

void TEtapasFicha::Continua(int tag)
{
    switch (tag) {
    case 1:
        m_tShow->start();
        break;
    case 2:
        m_paginas.Imprime();
        break;
    case 3:
    case 4:
    case 5:
        m_paginas.Retoma(tag);
        break;
    default:
        break;
    }
}

void TEtapasFicha::Refresh()
{
    Uteis::ProcAtual() = QStringLiteral("TFrmFichas.BtnRefreshClick");
    Uteis::TraceProc();
    TSessao &s = Sessao();
    s.CallingFormName = kForm;
    // Must be taken before the resets below, or the busy flags would be missing from the report.
    const QString relatorio = Ficha::RelatorioRefresh(s);
    if (!relatorio.isEmpty())
        m_janela.Erro(QStringLiteral("Erro detectado:") + relatorio);
    s.Crinado = false;
    s.vMontando = false;
    s.vCallDano.clear();
    s.FormReady = true;
    m_retorno.Para();
    m_retorno.Zera();
    m_retorno.Retorno();
    m_paginas.Imprime(-1);
    m_janela.MostraFinaliza(VezDoPersonagem(QStringLiteral("TFrmFichas.BtnRefreshClick")).value_or(false));
    if (!s.vParamPer.isEmpty()) {
        // Refresh runs outside Tick's catch, so a refused announcement is handled here and the
        // refreshed sheet stands.
        try {
            m_s.EnviaMestre(Ficha::Anuncio(s.vID_PER));
        } catch (const std::exception &e) {
            m_janela.Erro(Ficha::Mensagem(e));
        }
    }
    Uteis::Trace(QStringLiteral("TFrmFichas.BtnRefreshClick_End"));
}

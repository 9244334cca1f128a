/*
 * Drives a sheet build with two single-shot timers. The first steps through the base and active
 * calculations and then opens the page named in the session; the second runs one page stage per
 * tick until the last stage shows the page and saves its copy. In manual assembly the second timer
 * waits for Retoma between stages. Starting or stopping a build raises m_geracao, which tells a
 * stage still on the stack that its build is over. The poller behind m_retorno stops when a build
 * starts and comes back at its end or failure if a campaign is open.
 */
#include "QuadroPaginas.h"

#include "Sessao.h"
#include "Trace.h"

#include <QTimer>
#include <exception>

namespace {

int Base()
{
    // A vTimer of 0 or less gives 1 ms.
    return std::max(1, Sessao().vTimer);
}

QString Mensagem(const std::exception &e)
{
    return Ficha::Mensagem(e);
}

}

TQuadroPaginas::TQuadroPaginas(IJanelaPaginas &janela, IRetornoFicha &retorno, TServicosPaginas servicos,
                               QObject *pai)
    : QObject(pai), m_janela(janela), m_retorno(retorno), m_s(std::move(servicos))
{
    m_tPrint = new QTimer(this);
    m_tPrint->setObjectName(QStringLiteral("TPrint"));
    m_tPrint->setSingleShot(true);
    m_tPrint->setInterval(Base());
    m_tPagina = new QTimer(this);
    m_tPagina->setObjectName(QStringLiteral("TPagina"));
    // Single shot means a stage never repeats by itself: Tick or Retoma must start the timer
    // again.
    m_tPagina->setSingleShot(true);
    connect(m_tPrint, &QTimer::timeout, this, &TQuadroPaginas::TickPrint);
    connect(m_tPagina, &QTimer::timeout, this, &TQuadroPaginas::Tick);
}

TQuadroPaginas::~TQuadroPaginas() = default;

void TQuadroPaginas::Imprime(std::optional<int> tag)
{
    // Without a tag the pending step stays as it is. Calling again before the timer fires restarts
    // the wait, so close requests end in one run.
    if (tag)
        m_tagPrint = *tag;
    m_tPrint->start();
}

void TQuadroPaginas::ParaImprime()
{
    m_tPrint->stop();
}

void TQuadroPaginas::Retoma(int tag)
{
    const Paginas::TDescricao *d = Paginas::Descricao(m_nome);
    // The tag must be that of the page under way, for example 4 for Frente or 5 for Verso; any
    // other tag, or no build, changes nothing.
    if (m_pagina && d && d->continuar == tag)
        m_tPagina->start();
}

void TQuadroPaginas::Para()
{
    // Lets a stage that is running now see, on its return, that it must not set a status or
    // restart the timer.
    ++m_geracao;
    m_tPrint->stop();
    m_tPagina->stop();
    m_pagina.reset();
}

void TQuadroPaginas::TickPrint()
{
    m_tPrint->stop();
    m_tPrint->setInterval(Base());
    Uteis::Trace(QStringLiteral("TFrmFichas.TPrintTimer_%1").arg(m_tagPrint));
    try {
        // Starting at -1 takes three ticks: base calculation, active calculation, page. Starting
        // at 0 skips the first, and 1 goes straight to the page. A service that is not set still
        // moves the step on.
        if (m_tagPrint == -1) {
            if (m_s.CalculoBase)
                m_s.CalculoBase();
            m_tagPrint = 0;
            m_tPrint->start();
            return;
        }
        if (m_tagPrint == 0) {
            if (m_s.CalculoAtivos)
                m_s.CalculoAtivos();
            m_tagPrint = 1;
            m_tPrint->start();
            return;
        }
    } catch (const std::exception &e) {
        m_tagPrint = 0;
        Falha(QStringLiteral("TFrmFichas.TPrintTimer"), Mensagem(e));
        return;
    }
    // Reset before the page starts, so the next Imprime without a tag begins at the active
    // calculations.
    m_tagPrint = 0;
    const QString visao = Sessao().vVisaoFicha;
    if (Paginas::Descricao(visao))
        Inicia(visao);
    Uteis::Trace(QStringLiteral("TFrmFichas.TPrintTimer_End"));
}

void TQuadroPaginas::Inicia(const QString &nome)
{
    const Paginas::TDescricao *d = Paginas::Descricao(nome);
    if (!d)
        return;
    Uteis::Trace(QStringLiteral("TFrmFichas.Print") + nome);
    m_retorno.Para();
    // A build under way ends here: its object goes with the pointer (or with the stage
    // that is still running it).
    ++m_geracao;
    m_pagina.reset();
    m_tPagina->stop();
    Sessao().vVisaoFicha = nome;
    m_nome = nome;
    m_estagio = 1;
    // The 200 ms hold for the wait before stage 1 only; Tick then sets the base interval.
    m_tPagina->setInterval(d->intervaloBase ? Base() : 200);
    m_janela.Status(d->inicial);
    m_janela.Cobre();
    try {
        if (m_s.Cria)
            m_pagina = m_s.Cria(nome);
    } catch (const std::exception &e) {
        m_pagina.reset();
        Falha(QStringLiteral("TFrmFichas.Print") + nome, Mensagem(e));
        return;
    }
    if (!m_pagina) {
        Falha(QStringLiteral("TFrmFichas.Print") + nome, QStringLiteral("A página não pôde ser montada."));
        return;
    }
    m_tPagina->start();
    Uteis::Trace(QStringLiteral("TFrmFichas.Print") + nome + QStringLiteral("_End"));
}

void TQuadroPaginas::Tick()
{
    m_tPagina->stop();
    const Paginas::TDescricao *d = Paginas::Descricao(m_nome);
    if (!m_pagina || !d)
        return;
    if (!d->intervaloBase)
        m_tPagina->setInterval(Base());
    const QString origem = QStringLiteral("TFrmFichas.T") + m_nome + QStringLiteral("Timer");
    Uteis::Trace(origem + QStringLiteral(" (%1)").arg(m_estagio));
    const quint64 geracao = m_geracao;
    // This second owner keeps the page alive if its own stage leads to Inicia or Para, which reset
    // m_pagina.
    const std::shared_ptr<TPaginaFicha> pagina = m_pagina;
    const int estagio = m_estagio;
    try {
        if (estagio < d->ultima) {
            if (estagio == 1 && m_nome != Paginas::Detalhe)
                m_janela.Alarga();
            pagina->Etapa(estagio);
            if (geracao != m_geracao)
                return; // another page was asked for meanwhile and is on its way
            // Moves on only after the stage returned without throwing. After stage 1 the status is
            // apos[0].
            m_estagio = estagio + 1;
            m_janela.Status(d->apos.value(estagio - 1));
            if (Sessao().vMontagemManual)
                m_janela.Continuar(d->continuar);
            else
                m_tPagina->start();
        } else {
            Ultima(*d);
            // Ultima may open a page that starts a new build, whose continue button must then
            // stay.
            if (Sessao().vMontagemManual && geracao == m_geracao)
                m_janela.EscondeContinuar();
        }
    } catch (const std::exception &e) {
        // An error from a replaced build is dropped, because Falha would stop the timer and
        // discard the page of the new one.
        if (geracao != m_geracao)
            return;
        Falha(origem + QStringLiteral(" (%1)").arg(estagio), Mensagem(e));
    }
}

void TQuadroPaginas::Ultima(const Paginas::TDescricao &d)
{
    TSessao &s = Sessao();
    m_pagina->Conclui();
    const QString html = m_pagina->Html();
    const QList<QUrl> imagens = m_pagina->Imagens();
    m_janela.Mostra(html, imagens);
    QString erro;
    // A failed copy is only logged, since the window already has the page.
    if (!Paginas::GravaCopia(s.vPasta, d.nome, html, &erro))
        Uteis::AppendError(QStringLiteral("TFrmFichas.T") + d.nome + QStringLiteral("Timer - ") + d.nome +
                           QStringLiteral(".html: ") + erro);
    // The build is closed before Abre runs below, so a new build asked for there is not cleared by
    // this one.
    m_pagina.reset();
    m_estagio = d.ultima + 1;
    if (m_s.GravaConfig)
        m_s.GravaConfig(QStringLiteral("Per"), QStringLiteral("STS"), d.nome);
    PollerDeVolta();
    // The word is taken before the page it names opens: that page may ask for the sheet again.
    const QString palavra = !s.vPaginaFicha.isEmpty() ? s.vPaginaFicha : s.vSTS;
    // Both words are cleared though vPaginaFicha wins over vSTS, so neither opens a page after a
    // later build.
    s.vPaginaFicha.clear();
    s.vSTS.clear();
    if ((palavra == QLatin1String("VTT") || palavra == QLatin1String("ACOES") || palavra == QLatin1String("MAGIAS")) &&
        m_s.Abre)
        m_s.Abre(palavra);
    Uteis::Trace(QStringLiteral("TFrmFichas.T") + d.nome + QStringLiteral("Timer_End"));
}

void TQuadroPaginas::Falha(const QString &origem, const QString &mensagem)
{
    m_tPagina->stop();
    m_pagina.reset();
    Uteis::AppendError(origem + QStringLiteral(": ") + mensagem);
    m_janela.EscondeContinuar();
    m_janela.Descobre();
    // The window and poller are restored before the message, so they don't depend on how long Erro
    // takes.
    PollerDeVolta();
    m_janela.Erro(mensagem);
}

void TQuadroPaginas::PollerDeVolta()
{
    if (Ficha::CampanhaAtual())
        m_retorno.Inicia(Ficha::RetornoNormal);
}

#include "Vigia.h"

#include "Ausencia.h"
#include "EsperaChamada.h"
#include "FalhaLigacao.h"
#include "Sessao.h"
#include "Trace.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <exception>

int &TVigia::Intervalo()
{
    static int ms = 3000;
    return ms;
}

TVigia::TVigia(QWidget *janela, std::function<QString()> assinatura, std::function<void()> atualiza)
    : QObject(janela)
    , m_janela(janela)
    , m_assinatura(std::move(assinatura))
    , m_atualiza(std::move(atualiza))
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TVigia"));
    m_timer->setInterval(Intervalo());
    connect(m_timer, &QTimer::timeout, this, [this] { Confere(); });
    janela->installEventFilter(this);
    if (janela->isVisible())
        m_timer->start();
}

QString TVigia::le(bool &ok) const
{
    ok = false;
    try {
        const QString r = m_assinatura();
        ok = true;
        return r;
    } catch (const std::exception &e) {
        const QString m = QString::fromUtf8(e.what());
        // A server that stopped gets its one notice; anything else waits for the next look.
        if (Uteis::FalhaLigacao::Eh(m))
            Shell::Ausencia().Falhou(false);
        else
            Uteis::AppendError(QStringLiteral("TVigia: ") + m);
    }
    return {};
}

void TVigia::Marca()
{
    bool ok = false;
    const QString v = le(ok);
    if (ok) {
        m_vista = v;
        m_marcada = true;
    }
}

bool TVigia::Confere()
{
    // A look that falls while another call waits is tried again shortly: the 3 s timer runs
    // in step with the channel's 500 ms polls, so a look skipped on each such tick could
    // wait for long (an invitation answered that the campaign form never told).
    if (m_janela && m_janela->isVisible() && Uteis::EmEspera()) {
        if (!m_adiada) {
            m_adiada = true;
            QTimer::singleShot(Intervalo() / 10 + 1, this, [this] {
                m_adiada = false;
                Confere();
            });
        }
        return false;
    }
    if (!m_janela || !m_janela->isVisible() || Uteis::EmEspera() || Shell::Ausencia().Ausente() ||
        Sessao().vMontando || Sessao().Crinado || QApplication::activeModalWidget())
        return false;
    bool ok = false;
    const QString v = le(ok);
    if (!ok)
        return false;
    if (!m_marcada) {
        // The first look only learns what the window was built from.
        m_vista = v;
        m_marcada = true;
        return false;
    }
    if (v == m_vista)
        return false;
    m_vista = v;
    try {
        m_atualiza();
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TVigia atualiza: ") + QString::fromUtf8(e.what()));
    }
    // What the rebuild itself wrote is no news.
    Marca();
    return true;
}

bool TVigia::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == m_janela) {
        if (ev->type() == QEvent::Show) {
            m_timer->start();
        } else if (ev->type() == QEvent::Hide) {
            // A window shown again rebuilds itself or learns anew: what it missed while
            // hidden is not thrown at the user over whatever they are doing by then.
            m_timer->stop();
            m_marcada = false;
        }
    }
    return QObject::eventFilter(obj, ev);
}

/*
 * Shows a combat balance report in its own tab. Ligar sets the opener, which finds or makes the
 * tab and calls BtnMonPerClick; that puts it on show and lets ChanceVitoria fill the page from the
 * creature state, or clear it and say why.
 */
#include "ChanceMonstros.h"

#include "ChanceCombate.h"
#include "EstadoCriatura.h"
#include "FrmMonstros.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "Trace.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <exception>

TTabChance::TTabChance(TFrmMonstros *form) : QWidget(form->TCFichas), m_form(form)
{
    setObjectName(QStringLiteral("TabChance"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    // The page scrolls inside itself: the window keeps its size on a small screen.
    WebChance = new TPaginaLeitura(this);
    WebChance->setObjectName(QStringLiteral("WebChance"));
    v->addWidget(WebChance, 1);
    form->TCFichas->addWidget(this);
}

TTabChance &TTabChance::De(TFrmMonstros *form)
{
    auto *t = form->TCFichas->findChild<TTabChance *>(QStringLiteral("TabChance"), Qt::FindDirectChildrenOnly);
    if (!t)
        t = new TTabChance(form);
    return *t;
}

void TTabChance::BtnMonPerClick()
{
    Uteis::Trace(QStringLiteral("TFrmMonstros.BtnMonPerClick"));
    // Pressing again with the tab already open must not store its own title, or TituloAnterior
    // would no longer name the pane to go back to.
    if (m_form->TCFichas->currentWidget() != this)
        m_tituloAnterior = m_form->LbTopo->text();
    m_form->TCFichas->setCurrentWidget(this);
    m_form->LbTopo->setText(QStringLiteral("Balanceamento de Combate"));
    ChanceVitoria();
    Uteis::Trace(QStringLiteral("TFrmMonstros.BtnMonPerClick_End"));
}

bool TTabChance::ChanceVitoria()
{
    QString erro;
    if (EstadoCriatura().resumo.isEmpty()) {
        erro = QStringLiteral("Monte uma criatura no painel antes de ver as chances de combate.");
    } else {
        try {
            WebChance->MostrarTexto(Criaturas::ChanceVitoriaAtual());
            return true;
        } catch (const std::exception &e) {
            erro = QStringLiteral("Não foi possível montar o relatório de chances: ") + QString::fromUtf8(e.what());
        }
    }
    // Both failures end here: no creature built, or an exception from the report. The page is
    // cleared so an earlier creature's report does not stay beside the message.
    WebChance->clear();
    if (Mensagem)
        Mensagem->Alerta(erro);
    return false;
}

namespace ChanceUi {

void Ligar()
{
    VizinhosBestiario().Chance = [] {
        if (FrmMonstros)
            TTabChance::De(FrmMonstros).BtnMonPerClick();
    };
}

}

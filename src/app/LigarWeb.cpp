#include "LigarWeb.h"

#include "FrmFichas.h"
#include "FrmMagias.h"
#include "FrmPersona.h"
#include "FrmWeb.h"
#include "PaginaLeitura.h"
#include "Trace.h"

#include <QPointer>
#include <QTabWidget>

namespace WebUi {

namespace {

QPointer<TFrmWeb> &UltimoWeb()
{
    static QPointer<TFrmWeb> w;
    return w;
}

}

TFrmWeb *Atual()
{
    return UltimoWeb().data();
}

TFrmWeb *Novo()
{
    QPointer<TFrmWeb> &w = UltimoWeb();
    // Pages of a viewer still open stay until the user closes it.
    if (w && !w->isVisible())
        w->deleteLater();
    w = new TFrmWeb;
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    return w.data();
}

void Destruir()
{
    delete UltimoWeb().data();
}

void LigarAbridores()
{
    // The printed spellbook: a new viewer shown, then one page per tick of the print.
    TFrmMagias::Ligacoes().AbreWeb = [] { Novo()->show(); };
    TFrmMagias::Ligacoes().AddPage = [](const QString &titulo, const QString &html, int pagina) {
        TFrmWeb *w = Atual();
        if (!w) {
            w = Novo();
            w->show();
        }
        w->AddPage(titulo, html, pagina);
    };
    // A character's description: a new tab of the viewer still open, else a new viewer.
    TFrmPersona::Ligacoes().MostraPagina = [](const QString &titulo, const QString &html, const QList<QUrl> &imagens) {
        TFrmWeb *w = Atual();
        const bool aberto = w && w->isVisible();
        if (!aberto)
            w = Novo();
        int pagina = 1;
        while (aberto && w->Pagina(pagina))
            ++pagina;
        w->AddPage(titulo, html, pagina, imagens);
        if (TPaginaLeitura *vista = w->Pagina(pagina))
            w->TabWeb->setCurrentWidget(vista->parentWidget());
        w->show();
        w->raise();
    };
    // The master's link for the program's own viewer, after the dispatcher checked the
    // sender: full screen, the title after "|TIT|" on its tab.
    TFrmFichas::Ligacoes().Web = [](const QString &titulo, const QString &link) {
        Uteis::Trace(QStringLiteral("Web: link do mestre aberto no visualizador"));
        TFrmWeb *w = Novo();
        w->AbreEndereco(titulo, link);
        w->showFullScreen();
    };
}

}

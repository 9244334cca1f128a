/*
 * Draws a list model as a column of clickable boxes inside a scroll area. Listar stores the
 * category and search text, then gives the result of Listagem to Mostra, which throws the old
 * boxes away and builds new ones. Box i always stands for entry i of m_modelo.itens, and clicks
 * and widths both rely on that shared index. The timer repeats the stored listing, while a resize
 * only recomputes widths.
 */
#include "LbGrid.h"

#include "Sessao.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QLabel *Rotulo(QFrame *caixa, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, caixa);
    l->setObjectName(QString::fromLatin1(nome));
    // Long names are cut by the box, never widen it.
    l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Without this, Qt would guess the format and could render a name holding markup as rich text.
    l->setTextFormat(Qt::PlainText);
    // Clicks on the text fall through to the box, where the event filter handles them.
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

}

TLbGrid::TLbGrid(QWidget *pai)
    : QScrollArea(pai)
{
    setObjectName(QStringLiteral("lbGrid"));
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_conteudo = new QWidget;
    m_conteudo->setObjectName(QStringLiteral("lbGridConteudo"));
    setWidget(m_conteudo);
    // The list's own background shows between the items.
    m_conteudo->setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setProperty("estilo", Sessao().vTema == 1 ? QStringLiteral("ListBoxM") : QStringLiteral("ListBoxO"));
    TListar = new QTimer(this);
    TListar->setObjectName(QStringLiteral("TListar"));
    // Starting a running timer restarts its 100 ms, so a burst of starts ends in one listing.
    TListar->setSingleShot(true);
    TListar->setInterval(100);
    connect(TListar, &QTimer::timeout, this, &TLbGrid::TListarTimer);
    Listagem = [](const QString &raiz, const QString &busca) { return Acoes::Listar(raiz, busca); };
}

void TLbGrid::Listar(const QString &raiz, const QString &busca)
{
    m_raiz = raiz;
    m_busca = busca;
    if (Listagem)
        Mostra(Listagem(raiz, busca));
}

void TLbGrid::TListarTimer()
{
    // Also cancels a pending run when this is called directly.
    TListar->stop();
    if (!m_raiz.isEmpty())
        Listar(m_raiz, m_busca);
}

void TLbGrid::Mostra(const Acoes::TModeloLista &modelo)
{
    // The boxes are rebuilt without repainting in between; painting comes back on every
    // way out.
    struct TPintura {
        QWidget *w;
        ~TPintura() { w->setUpdatesEnabled(true); }
    } pintura{m_conteudo};
    m_conteudo->setUpdatesEnabled(false);
    qDeleteAll(m_itens);
    m_itens.clear();
    m_modelo = modelo;
    setProperty("estilo", Sessao().vTema == 1 ? QStringLiteral("ListBoxM") : QStringLiteral("ListBoxO"));
    // A style sheet rule that depends on a property is evaluated again only when the widget is
    // repolished.
    style()->unpolish(this);
    style()->polish(this);

    for (const Acoes::TItemLista &i : m_modelo.itens) {
        auto *caixa = new QFrame(m_conteudo);
        // The size is read before the append, so the first box is "Item0".
        caixa->setObjectName(QStringLiteral("Item%1").arg(m_itens.size()));
        caixa->setProperty("estilo", i.estilo);
        caixa->setProperty("tipo", i.tag);
        caixa->setCursor(Qt::PointingHandCursor);
        caixa->setToolTip(i.nome);
        auto *linhas = new QVBoxLayout(caixa);
        linhas->setContentsMargins(8, 1, 8, 1);
        linhas->setSpacing(0);
        linhas->addWidget(Rotulo(caixa, "NOME", i.nome));
        // A box taller than 30 gets the second label even when its text is empty; a lower one only
        // when there is text.
        if (i.altura > 30 || !i.linha2.isEmpty())
            linhas->addWidget(Rotulo(caixa, "LBM", i.linha2));
        if (!i.condicao.isEmpty())
            linhas->addWidget(Rotulo(caixa, "LBB", i.condicao));
        caixa->installEventFilter(this);
        // The width of 10 is provisional; Larguras sets the real one after the loop.
        caixa->setGeometry(0, i.topo, 10, i.altura);
        caixa->show();
        m_itens << caixa;
    }
    m_conteudo->resize(viewport()->width(), m_modelo.altura);
    Larguras();
}

QFrame *TLbGrid::Item(int i) const
{
    return i >= 0 && i < m_itens.size() ? m_itens[i] : nullptr;
}

bool TLbGrid::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonRelease) {
        const int i = m_itens.indexOf(static_cast<QFrame *>(alvo));
        // The cast pointer only serves the lookup. Other buttons go on to the base class.
        if (i >= 0 && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
            if (AoClicar)
                AoClicar(m_modelo.itens[i]);
            return true;
        }
    }
    return QScrollArea::eventFilter(alvo, evento);
}

void TLbGrid::resizeEvent(QResizeEvent *evento)
{
    QScrollArea::resizeEvent(evento);
    Larguras();
}

void TLbGrid::Larguras()
{
    // A list 300 wide gives boxes of 275; one 50 wide gives the minimum of 40.
    const int largura = std::max(40, width() - 25);
    m_conteudo->resize(std::max(largura, viewport()->width()), m_modelo.altura);
    for (int i = 0; i < m_itens.size(); ++i)
        m_itens[i]->setGeometry(0, m_modelo.itens[i].topo, largura, m_modelo.itens[i].altura);
}

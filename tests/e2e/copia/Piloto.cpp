#include "Piloto.h"

#include "FrmModulo.h"
#include "Sessao.h"
#include "Trace.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QWindow>
#include <QSocketNotifier>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <unistd.h>

namespace {

QString Simples(const QString &t)
{
    QString s = Qt::mightBeRichText(t) ? QTextDocumentFragment::fromHtml(t).toPlainText() : t;
    return s.replace(QLatin1Char('&'), QString()).simplified();
}

// What the user reads on a widget.
QString TextoDe(const QWidget *w)
{
    if (auto *l = qobject_cast<const QLabel *>(w))
        return Simples(l->text());
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentText();
    if (auto *b = qobject_cast<const QAbstractButton *>(w))
        return Simples(b->text());
    if (auto *s = qobject_cast<const QAbstractSpinBox *>(w))
        return s->text();
    if (auto *t = qobject_cast<const QTextEdit *>(w))
        return t->toPlainText();
    if (auto *t = qobject_cast<const QPlainTextEdit *>(w))
        return t->toPlainText();
    if (auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (auto *t = qobject_cast<const QTabWidget *>(w))
        return t->tabText(t->currentIndex());
    if (w->isWindow())
        return w->windowTitle();
    // A painted button: the texts of its visible labels.
    QStringList partes;
    for (auto *l : w->findChildren<QLabel *>())
        if (l->isVisibleTo(w) && !l->text().isEmpty())
            partes << Simples(l->text());
    return partes.join(QLatin1Char(' '));
}

// A server call waits in a loop of its own that takes no user input (the user's clicks wait
// for it to end); the driver's steps, run from timers, would get in. They wait the same way.
// A call that stays "under way" for seconds with a modal window up is one whose loop that
// window, opened inside it, holds on the stack: the window's own loop takes the user's input,
// so that one waits no more. Without a modal window the call is only slow (a loaded
// machine): a step run now would land inside the handler still waiting for the server.
bool EmChamada()
{
    static QElapsedTimer desde;
    TFrmModulo *modulo = FrmModulo;
    const bool em = modulo && modulo->Conexao() && modulo->Conexao()->EmChamada();
    if (!em) {
        desde.invalidate();
        return false;
    }
    if (!desde.isValid())
        desde.start();
    return !(QGuiApplication::modalWindow() && desde.elapsed() >= 2000);
}

// Runs `f` from the event loop once no server call is under way, as a queued click would.
void QuandoLivre(QObject *dono, std::function<void()> f)
{
    QTimer::singleShot(0, dono, [dono, f = std::move(f)]() mutable {
        if (EmChamada())
            return QuandoLivre(dono, std::move(f));
        f();
    });
}

bool Visivel(const QWidget *w)
{
    return w && w->isVisible();
}

// Every handler has ended, with its server calls: a call waits in a loop of its own, and the
// driver answers from inside it, before the handler that made the call has ended. Nor is a
// shown form still opening (its show timer sets its first page) or still setting up a kind
// of roll (its command timer refills the dice): either would undo what a step did before it.
bool Ocioso()
{
    TFrmModulo *modulo = FrmModulo;
    if (modulo && modulo->Conexao() && modulo->Conexao()->EmChamada())
        return false;
    for (QWidget *janela : QApplication::topLevelWidgets()) {
        if (!janela->isVisible())
            continue;
        for (const QTimer *t : janela->findChildren<QTimer *>())
            if ((t->objectName() == QLatin1String("TShow") || t->objectName() == QLatin1String("TCMD")) && t->isActive())
                return false;
    }
    return true;
}

QWidget *Melhor(const QList<QWidget *> &achados)
{
    for (QWidget *w : achados)
        if (w->isVisible())
            return w;
    return achados.isEmpty() ? nullptr : achados.first();
}

// "Janela/Filho/Neto": object names, each searched below the one before; "@Texto" is the
// descendant a user recognises by its caption; "Nome#2" the third of that name.
QWidget *Achar(const QString &alvo, QString *erro)
{
    const QStringList partes = alvo.split(QLatin1Char('/'));
    QWidget *atual = nullptr;
    for (const QString &parte0 : partes) {
        QString parte = parte0;
        int indice = -1;
        const int cerquilha = parte.lastIndexOf(QLatin1Char('#'));
        if (cerquilha > 0) {
            indice = parte.mid(cerquilha + 1).toInt();
            parte.truncate(cerquilha);
        }
        QList<QWidget *> candidatos;
        const auto confere = [&](QWidget *w) {
            if (parte.startsWith(QLatin1Char('@')))
                return TextoDe(w) == parte.mid(1) &&
                       (qobject_cast<QAbstractButton *>(w) || qobject_cast<QLabel *>(w) ||
                        w->inherits("TBotaoRet") || qobject_cast<QGroupBox *>(w));
            return w->objectName() == parte;
        };
        if (!atual && parte == QLatin1String("*")) {
            // Any window on screen: the character window's guide sits on whichever page is open.
            continue;
        }
        if (!atual && partes.first() == QLatin1String("*")) {
            // The window taking input first: the one the user is looking at. Windows stand
            // side by side, so after a modal one comes the active one (the hub left on
            // screen behind a character window has a close button too).
            QList<QWidget *> janelas = QApplication::topLevelWidgets();
            const auto ordem = [](QWidget *w) {
                QWindow *modal = QGuiApplication::modalWindow();
                if (modal && w->windowHandle() == modal)
                    return 0;
                return w == QApplication::activeWindow() ? 1 : 2;
            };
            std::stable_sort(janelas.begin(), janelas.end(), [&](QWidget *a, QWidget *b) { return ordem(a) < ordem(b); });
            for (QWidget *janela : janelas)
                if (janela->isVisible())
                    for (QWidget *w : janela->findChildren<QWidget *>())
                        if (confere(w) && w->isVisible())
                            candidatos << w;
        } else if (!atual) {
            for (QWidget *w : QApplication::allWidgets())
                if (confere(w) && (w->isWindow() || parte.startsWith(QLatin1Char('@')) == false))
                    candidatos << w;
            // Windows first: a form's name may repeat inside another.
            std::stable_sort(candidatos.begin(), candidatos.end(),
                             [](QWidget *a, QWidget *b) { return a->isWindow() && !b->isWindow(); });
        } else {
            for (QWidget *w : atual->findChildren<QWidget *>())
                if (confere(w))
                    candidatos << w;
        }
        if (indice >= 0) {
            QList<QWidget *> visiveis;
            for (QWidget *w : candidatos)
                if (w->isVisible())
                    visiveis << w;
            atual = indice < visiveis.size() ? visiveis.at(indice) : nullptr;
        } else {
            atual = Melhor(candidatos);
        }
        if (!atual) {
            if (erro)
                *erro = QStringLiteral("não achei \"%1\" em \"%2\"").arg(parte0, alvo);
            return nullptr;
        }
    }
    return atual;
}

QJsonArray Janelas()
{
    QJsonArray lista;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            lista.append(QJsonObject{{"nome", w->objectName()},
                                     {"classe", QLatin1String(w->metaObject()->className())},
                                     {"titulo", w->windowTitle()}});
    return lista;
}

QJsonObject Mensagem()
{
    QString erro;
    QWidget *m = Achar(QStringLiteral("Mensagem"), &erro);
    QJsonObject r{{"visivel", Visivel(m)}};
    if (!Visivel(m))
        return r;
    if (QWidget *l = Achar(QStringLiteral("Mensagem/LbPergunta"), &erro))
        r.insert("texto", TextoDe(l));
    QJsonArray botoes;
    for (const char *b : {"Mensagem/Btn01", "Mensagem/Btn02", "Mensagem/Btn03"}) {
        QWidget *w = Achar(QLatin1String(b), &erro);
        botoes.append(Visivel(w) ? TextoDe(w) : QString());
    }
    r.insert("botoes", botoes);
    // The window it sits over: the one it was shown for.
    if (QWindow *dono = m->windowHandle() ? m->windowHandle()->transientParent() : nullptr)
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->windowHandle() == dono)
                r.insert("sobre", t->objectName());
    return r;
}

QJsonObject Descrever(QWidget *w)
{
    QJsonObject r{{"texto", TextoDe(w)},
                  {"visivel", w->isVisible()},
                  {"habilitado", w->isEnabled()},
                  {"classe", QLatin1String(w->metaObject()->className())}};
    if (auto *c = qobject_cast<QAbstractButton *>(w); c && c->isCheckable())
        r.insert("marcado", c->isChecked());
    if (auto *c = qobject_cast<QComboBox *>(w)) {
        QJsonArray itens;
        for (int i = 0; i < c->count(); ++i)
            itens.append(c->itemText(i));
        r.insert("itens", itens);
    }
    if (auto *e = qobject_cast<QLineEdit *>(w))
        r.insert("dica", e->toolTip());
    if (auto *t = qobject_cast<QTabWidget *>(w)) {
        QJsonArray abas;
        for (int i = 0; i < t->count(); ++i)
            abas.append(t->tabText(i));
        r.insert("abas", abas);
    }
    // A board's pieces by their names, a piece's state after "=" where it keeps one.
    // And where each piece's middle is drawn, in the view's own points.
    if (auto *v = qobject_cast<QGraphicsView *>(w); v && v->scene()) {
        QJsonArray pecas;
        QJsonObject lugares;
        for (QGraphicsItem *i : v->scene()->items()) {
            const QString nome = i->data(0).toString();
            if (nome.isEmpty() || !i->isVisible())
                continue;
            const QString estado = i->data(2).toString();
            pecas.append(estado.isEmpty() ? nome : nome + QLatin1Char('=') + estado);
            const QPoint meio = v->viewport()->mapTo(v, v->mapFromScene(i->sceneBoundingRect().center()));
            lugares.insert(nome, QJsonArray{meio.x(), meio.y()});
        }
        r.insert("pecas", pecas);
        r.insert("lugares", lugares);
    }
    const QRect g(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    r.insert("geometria", QJsonArray{g.x(), g.y(), g.width(), g.height()});
    return r;
}

// A cell's text, or the captions of the widget drawn in it.
QString CelulaTexto(QAbstractItemView *v, const QModelIndex &i)
{
    const QString t = i.data(Qt::DisplayRole).toString();
    if (!t.isEmpty())
        return t;
    QWidget *w = v->indexWidget(i);
    return w ? TextoDe(w) : QString();
}

QJsonObject Grade(QAbstractItemView *v)
{
    QAbstractItemModel *m = v->model();
    QJsonArray colunas, linhas;
    if (!m)
        return {};
    for (int c = 0; c < m->columnCount(); ++c)
        colunas.append(m->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    for (int l = 0; l < m->rowCount(); ++l) {
        QJsonArray linha;
        for (int c = 0; c < m->columnCount(); ++c)
            linha.append(CelulaTexto(v, m->index(l, c)));
        linhas.append(linha);
    }
    return {{"colunas", colunas}, {"linhas", linhas}};
}

// The row of the first cell showing `texto` (in column `coluna` when >= 0), or -1.
QModelIndex CelulaCom(QAbstractItemView *v, const QString &texto, int coluna)
{
    QAbstractItemModel *m = v->model();
    for (int l = 0; m && l < m->rowCount(); ++l)
        for (int c = 0; c < m->columnCount(); ++c)
            // A whole name, or one the tracker followed with more words or "_creature_number".
            if ((coluna < 0 || c == coluna) && (CelulaTexto(v, m->index(l, c)) == texto ||
                                                 CelulaTexto(v, m->index(l, c)).startsWith(texto + QLatin1Char(' ')) ||
                                                 CelulaTexto(v, m->index(l, c)).startsWith(texto + QLatin1Char('_'))))
                return m->index(l, c);
    return {};
}

void Arvore(QWidget *w, int fundo, QJsonArray &saida)
{
    for (QObject *o : w->children()) {
        auto *f = qobject_cast<QWidget *>(o);
        if (!f || !f->isVisible())
            continue;
        const QString texto = TextoDe(f);
        if (!f->objectName().isEmpty() || !texto.isEmpty())
            saida.append(QStringLiteral("%1%2 %3 \"%4\"%5")
                             .arg(QString(fundo * 2, QLatin1Char(' ')), QLatin1String(f->metaObject()->className()),
                                  f->objectName(), texto.left(80), f->isEnabled() ? QString() : QStringLiteral(" (desabilitado)")));
        Arvore(f, fundo + 1, saida);
    }
}

// A user can reach the widget: shown, enabled, and not behind a modal window.
QString Alcancavel(QWidget *w)
{
    if (!w->isVisible())
        return QStringLiteral("\"%1\" não está visível").arg(w->objectName());
    if (!w->isEnabled())
        return QStringLiteral("\"%1\" está desabilitado").arg(w->objectName());
    // The window Qt lets take input: the modal one shown last.
    QWindow *modal = QGuiApplication::modalWindow();
    QWindow *dela = w->window()->windowHandle();
    if (modal && dela && modal != dela && !modal->isAncestorOf(dela) && modal->modality() == Qt::ApplicationModal) {
        QString nome = modal->objectName();
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t->windowHandle() == modal)
                nome = t->objectName();
        const QJsonObject m = Mensagem();
        return QStringLiteral("\"%1\" está atrás da janela modal \"%2\"%3")
            .arg(w->objectName(), nome,
                 m.value("visivel").toBool() ? QStringLiteral(" (mensagem na tela: ") + m.value("texto").toString() + ')'
                                             : QString());
    }
    return {};
}

// Scrolls the widget into view, as the user does before clicking it.
void Mostrar(QWidget *w)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p))
            area->ensureWidgetVisible(w, 4, 4);
}

// Scrolls a point of the widget into view: a cell of a grid that sits low on a scrolled page.
void Mostrar(QWidget *w, QPoint ponto)
{
    for (QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        if (auto *area = qobject_cast<QScrollArea *>(p); area && area->widget() && area->widget()->isAncestorOf(w)) {
            const QPoint q = w->mapTo(area->widget(), ponto);
            area->ensureVisible(q.x(), q.y(), 24, 24);
        }
}

// What the user's click at the widget's point would land on, when it is not the widget.
QString Coberto(QWidget *w, QPoint ponto)
{
    QWidget *janela = w->window();
    QWidget *alvo = janela->childAt(w->mapTo(janela, ponto));
    if (!alvo || alvo == w || w->isAncestorOf(alvo))
        return {};
    // Labels that let clicks through are part of what they sit on.
    for (QWidget *a = alvo; a && a != janela; a = a->parentWidget())
        if (a == w)
            return {};
    if (alvo->testAttribute(Qt::WA_TransparentForMouseEvents))
        return {};
    // A caption that lets clicks through to the button it sits on.
    if (alvo->isAncestorOf(w) && w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return {};
    return QStringLiteral("\"%1\" está coberto por %2 \"%3\"")
        .arg(w->objectName(), QLatin1String(alvo->metaObject()->className()), alvo->objectName());
}

void Foco(QWidget *w)
{
    w->window()->activateWindow();
    QApplication::setActiveWindow(w->window());
    w->setFocus(Qt::MouseFocusReason);
}

// A click through the window system, as the user's mouse: a window behind a modal one
// does not get it, and it lands on whatever is drawn at that point.
void Clicar(QWidget *w, bool duplo, QPoint ponto = {})
{
    if (ponto.isNull())
        ponto = w->rect().center();
    QWidget *janela = w->window();
    QWindow *tela = janela->windowHandle();
    if (!tela) {
        QTest::mouseClick(w, Qt::LeftButton, {}, ponto);
        return;
    }
    const QPoint p = w->mapTo(janela, ponto);
    // With the trace on: where the click went, and what was drawn there when it did.
    if (Sessao().vTrace) {
        const QWidget *la = janela->childAt(p);
        Uteis::TraceBuffer() += QStringLiteral("--;--;--;CLIQUE %1 em %2 (%3,%4): %5%6;\r")
                                    .arg(w->objectName(), janela->objectName())
                                    .arg(p.x())
                                    .arg(p.y())
                                    .arg(la ? la->objectName() : QStringLiteral("nada"),
                                         w->isVisible() ? QString() : QStringLiteral(" (oculto)"));
    }
    if (duplo)
        QTest::mouseDClick(tela, Qt::LeftButton, {}, p);
    else
        QTest::mouseClick(tela, Qt::LeftButton, {}, p);
}

// A drag through the window system: pressed at `de`, moved in `passos` even steps to
// `ate` and released there (points of `w`), as the user's mouse.
void Arrastar(QWidget *w, QPoint de, QPoint ate, int passos)
{
    QWidget *janela = w->window();
    QWindow *tela = janela->windowHandle();
    if (!tela)
        return;
    const QPoint a = w->mapTo(janela, de), b = w->mapTo(janela, ate);
    QTest::mousePress(tela, Qt::LeftButton, {}, a);
    for (int i = 1; i <= passos; ++i)
        QTest::mouseMove(tela, a + (b - a) * i / passos);
    QTest::mouseRelease(tela, Qt::LeftButton, {}, b);
}

}

TPiloto::TPiloto(QObject *pai) : QObject(pai)
{
    m_leitor = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(m_leitor, &QSocketNotifier::activated, this, &TPiloto::Ler);
    m_relogio = new QTimer(this);
    m_relogio->setInterval(20);
    connect(m_relogio, &QTimer::timeout, this, &TPiloto::Conferir);
    // TAVRO_E2E_RASTRO=1: the program's own trace of procedures, for a failure's report.
    if (qEnvironmentVariableIsSet("TAVRO_E2E_RASTRO")) {
        Sessao().vTrace = true;
        qApp->installEventFilter(this);
    }
}

// With the trace on, the windows' showing and hiding go into it too.
bool TPiloto::eventFilter(QObject *alvo, QEvent *evento)
{
    if ((evento->type() == QEvent::Show || evento->type() == QEvent::Hide) && alvo->isWidgetType() &&
        static_cast<QWidget *>(alvo)->isWindow())
        Uteis::TraceBuffer() += QStringLiteral("--;--;--;%1 %2;\r")
                                    .arg(evento->type() == QEvent::Show ? QStringLiteral("MOSTRA") : QStringLiteral("ESCONDE"),
                                         alvo->objectName());
    return false;
}

void TPiloto::Ler()
{
    char bloco[65536];
    const ssize_t n = ::read(STDIN_FILENO, bloco, sizeof bloco);
    if (n <= 0) {
        // The suite is done with this copy.
        m_leitor->setEnabled(false);
        QCoreApplication::exit(0);
        return;
    }
    m_buffer.append(bloco, int(n));
    int fim;
    while ((fim = m_buffer.indexOf('\n')) >= 0) {
        const QByteArray linha = m_buffer.left(fim);
        m_buffer.remove(0, fim + 1);
        if (!linha.trimmed().isEmpty())
            Executar(QJsonDocument::fromJson(linha).object());
    }
}

void TPiloto::Visto(const QString &alvo)
{
    const QStringList partes = alvo.split(QLatin1Char('/'));
    for (int n = 1; n <= partes.size(); ++n)
        m_vistos.insert(partes.mid(0, n).join(QLatin1Char('/')));
}

void TPiloto::Responder(const QJsonObject &resposta)
{
    const QByteArray linha = "@@E2E " + QJsonDocument(resposta).toJson(QJsonDocument::Compact) + '\n';
    std::fwrite(linha.constData(), 1, size_t(linha.size()), stdout);
    std::fflush(stdout);
}

void TPiloto::Executar(const QJsonObject &passo)
{
    const QString nome = passo.value("passo").toString();
    const QString alvo = passo.value("alvo").toString();
    if (Sessao().vTrace && nome != QLatin1String("sessao") && !m_repete.ativa)
        Uteis::TraceBuffer() += QStringLiteral("--;--;--;PASSO %1 %2;\r").arg(nome, alvo);
    const auto falha = [&](const QString &erro) {
        Responder({{"ok", false}, {"erro", erro}, {"janelas", Janelas()}, {"mensagem", Mensagem()}});
    };
    const auto certo = [&](QJsonObject r = {}) {
        r.insert("ok", true);
        Responder(r);
    };
    // A cell is clicked after the answer goes out: the click may open a blocking form.
    const auto clicaCelula = [&](QAbstractItemView *v, const QModelIndex &i) {
        v->scrollTo(i);
        QPointer<QWidget> porta(v->viewport());
        const QPoint ponto = v->visualRect(i).center();
        Mostrar(v->viewport(), ponto);
        const bool duplo = passo.value("duplo").toBool();
        certo();
        QuandoLivre(this, [porta, ponto, duplo] {
            if (!porta)
                return;
            Clicar(porta, false, ponto);
            if (duplo)
                Clicar(porta, true, ponto);
        });
    };

    if (nome == QLatin1String("janelas"))
        return certo({{"janelas", Janelas()}, {"mensagem", Mensagem()}});
    if (nome == QLatin1String("mensagem"))
        return certo(Mensagem());
    if (nome == QLatin1String("sessao"))
        return certo({{"usuario", Sessao().vID_USU},
                      {"campanha", Sessao().vID_CMP},
                      {"personagem", Sessao().vID_PER},
                      {"chamador", Sessao().CallingFormName},
                      {"org", Sessao().OrgPDJ},
                      {"erros", Uteis::ErrorBuffer()},
                      {"rastro", Uteis::TraceBuffer().right(30000)}});
    if (nome == QLatin1String("espera")) {
        m_espera.ativa = true;
        m_espera.passo = passo;
        m_espera.limite = passo.value("ms").toInt(20000);
        m_espera.achou = false;
        m_espera.desde.start();
        m_relogio->start();
        Conferir();
        return;
    }

    static const QStringList acoes{"clica", "arrasta", "escreve", "escolhe", "celula", "tecla", "fecha"};
    const bool age = acoes.contains(nome);
    // An action waits, as the user does, until its widget is there and within reach; then
    // it fails with the reason.
    const auto adia = [&](const QString &motivo) {
        if (!age)
            return falha(motivo);
        if (!m_repete.ativa) {
            m_repete.ativa = true;
            m_repete.passo = passo;
            m_repete.limite = passo.value("ms").toInt(15000);
            m_repete.desde.start();
            m_relogio->start();
            return;
        }
        if (m_repete.desde.elapsed() > m_repete.limite) {
            m_repete.ativa = false;
            falha(motivo);
        }
    };

    QString erro;
    QWidget *w = Achar(alvo, &erro);
    if (!w)
        return adia(erro);
    Visto(alvo);

    if (nome == QLatin1String("le"))
        return certo(Descrever(w));
    if (nome == QLatin1String("cor")) {
        // What the screen shows at a point of the widget (its centre moved by dx, dy): its
        // drawing as painted now, every layer over it included.
        const QImage img = w->grab().toImage();
        const QPoint p = w->rect().center() + QPoint(passo.value("dx").toInt(), passo.value("dy").toInt());
        const qreal r = img.devicePixelRatio();
        const QPoint px(qRound(p.x() * r), qRound(p.y() * r));
        if (!img.rect().contains(px))
            return falha(QStringLiteral("o ponto está fora de \"%1\"").arg(alvo));
        const QColor c = img.pixelColor(px);
        return certo({{"cor", c.name()}, {"claridade", c.lightness()}});
    }
    if (nome == QLatin1String("arvore")) {
        QJsonArray a;
        Arvore(w, 0, a);
        return certo({{"arvore", a}});
    }
    if (nome == QLatin1String("grade")) {
        auto *v = qobject_cast<QAbstractItemView *>(w);
        if (!v)
            return falha(QStringLiteral("\"%1\" não é uma grade").arg(alvo));
        return certo(Grade(v));
    }

    // The steps below act: the widget must be within the user's reach, and the program
    // must be taking input.
    if (age && EmChamada())
        return adia(QStringLiteral("uma chamada ao servidor está em curso"));
    const QString fora = Alcancavel(w);
    if (!fora.isEmpty())
        return adia(fora);
    // A click lands at the widget's centre, or that far from it (a place on a picture).
    const QPoint pontoClique = w->rect().center() + QPoint(passo.value("dx").toInt(), passo.value("dy").toInt());
    if (nome == QLatin1String("clica")) {
        Mostrar(w);
        if (const QString coberto = Coberto(w, pontoClique); !coberto.isEmpty())
            return adia(coberto);
    }
    // A step may still wait below (an item not yet in its list): it keeps its first try's clock.
    const bool repetindo = m_repete.ativa;
    m_repete.ativa = false;

    if (nome == QLatin1String("clica")) {
        const bool duplo = passo.value("duplo").toBool();
        QPointer<QWidget> guarda(w);
        certo();
        // After the answer: the click may open a form that runs its own loop.
        QuandoLivre(this, [guarda, duplo, pontoClique] {
            if (guarda)
                Clicar(guarda, duplo, pontoClique);
        });
        return;
    }
    if (nome == QLatin1String("arrasta") && passo.contains(QLatin1String("pontos"))) {
        // A stroke with the left button held: down on the first point, through the others,
        // up on the last (points in the target's own pixels).
        QList<QPoint> pontos;
        for (const QJsonValue &v : passo.value("pontos").toArray())
            pontos << QPoint(v.toArray().at(0).toInt(), v.toArray().at(1).toInt());
        if (pontos.isEmpty())
            return falha(QStringLiteral("um arrasto sem pontos"));
        QPointer<QWidget> guarda(w);
        certo();
        QuandoLivre(this, [guarda, pontos] {
            if (!guarda)
                return;
            QWidget *janela = guarda->window();
            QWindow *tela = janela->windowHandle();
            if (!tela)
                return;
            auto ponto = [&](QPoint p) { return guarda->mapTo(janela, p); };
            QTest::mousePress(tela, Qt::LeftButton, {}, ponto(pontos.first()));
            for (const QPoint &p : pontos)
                QTest::mouseMove(tela, ponto(p));
            QTest::mouseRelease(tela, Qt::LeftButton, {}, ponto(pontos.last()));
        });
        return;
    }
    if (nome == QLatin1String("arrasta")) {
        // Otherwise from the widget's centre moved by "de" to its centre moved by "ate".
        const QPoint centro = w->rect().center();
        const auto ponto = [&](const char *k) {
            const QJsonArray d = passo.value(QLatin1String(k)).toArray();
            return centro + QPoint(d.at(0).toInt(), d.at(1).toInt());
        };
        const QPoint de = ponto("de"), ate = ponto("ate");
        const int passos = std::max(1, passo.value("passos").toInt(8));
        QPointer<QWidget> guarda(w);
        certo();
        QuandoLivre(this, [guarda, de, ate, passos] {
            if (guarda)
                Arrastar(guarda, de, ate, passos);
        });
        return;
    }
    if (nome == QLatin1String("escreve")) {
        const QString texto = passo.value("texto").toString();
        Foco(w);
        if (auto *e = qobject_cast<QLineEdit *>(w)) {
            e->selectAll();
            QTest::keyClick(e, Qt::Key_Delete);
        } else if (auto *s = qobject_cast<QAbstractSpinBox *>(w)) {
            s->selectAll();
            QTest::keyClick(s, Qt::Key_Delete);
        } else if (auto *t = qobject_cast<QTextEdit *>(w)) {
            t->selectAll();
            QTest::keyClick(t, Qt::Key_Delete);
        } else if (auto *p = qobject_cast<QPlainTextEdit *>(w)) {
            p->selectAll();
            QTest::keyClick(p, Qt::Key_Delete);
        }
        // Letters outside ASCII (accents) go as the text a keyboard layout would produce.
        for (const QChar c : texto) {
            if (c.unicode() < 128)
                QTest::keyClick(w, c.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Leaving the field, as the user moves on to the next one.
        QPointer<QWidget> guarda(w);
        const bool enter = passo.value("enter").toBool();
        certo({{"texto", TextoDe(w)}});
        QuandoLivre(this, [guarda, enter] {
            if (!guarda)
                return;
            if (enter)
                QTest::keyClick(guarda, Qt::Key_Return);
            else if (guarda->hasFocus())
                guarda->clearFocus();
        });
        return;
    }
    if (nome == QLatin1String("escolhe")) {
        const QString texto = passo.value("texto").toString();
        if (auto *c = qobject_cast<QComboBox *>(w)) {
            const auto acha = [&] {
                const int exato = c->findText(texto);
                return exato >= 0 ? exato : c->findText(texto, Qt::MatchContains);
            };
            int i = acha();
            if (i < 0) {
                // Some lists fill when the user opens them.
                QTest::mouseClick(c, Qt::LeftButton);
                c->hidePopup();
                i = acha();
            }
            // A list a deferred rebuild is still filling: the user waits to see the item.
            if (i < 0) {
                m_repete.ativa = repetindo;
                return adia(QStringLiteral("\"%1\" não tem \"%2\"").arg(alvo, texto));
            }
            QPointer<QComboBox> guarda(c);
            certo();
            // As a pick in the open list: the index changes, then the list says it was chosen.
            QuandoLivre(this, [guarda, i] {
                if (!guarda)
                    return;
                guarda->setCurrentIndex(i);
                emit guarda->activated(i);
                emit guarda->textActivated(guarda->itemText(i));
            });
            return;
        }
        if (auto *t = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < t->count(); ++i)
                if (Simples(t->tabText(i)) == texto) {
                    QPointer<QTabBar> barra(t->tabBar());
                    const QPoint ponto = barra->tabRect(i).center();
                    certo();
                    QuandoLivre(this, [barra, ponto] {
                        if (barra)
                            Clicar(barra, false, ponto);
                    });
                    return;
                }
            return falha(QStringLiteral("\"%1\" não tem a aba \"%2\"").arg(alvo, texto));
        }
        if (auto *b = qobject_cast<QTextBrowser *>(w)) {
            // A link of a page: the first whose address holds the text, clicked where it shows.
            for (QTextBlock bl = b->document()->begin(); bl.isValid(); bl = bl.next())
                for (auto it = bl.begin(); !it.atEnd(); ++it) {
                    const QTextFragment fr = it.fragment();
                    if (!fr.charFormat().isAnchor() || !fr.charFormat().anchorHref().contains(texto))
                        continue;
                    QTextCursor c(b->document());
                    c.setPosition(fr.position());
                    b->setTextCursor(c);
                    b->ensureCursorVisible();
                    c.setPosition(fr.position() + 1);
                    const QRect r = b->cursorRect(c);
                    QPointer<QWidget> vista(b->viewport());
                    const QPoint ponto(std::max(1, r.left() - 4), r.center().y());
                    certo();
                    QuandoLivre(this, [vista, ponto] {
                        if (vista)
                            Clicar(vista, false, ponto);
                    });
                    return;
                }
            // A page still being built: the user waits to see the link.
            m_repete.ativa = repetindo;
            return adia(QStringLiteral("\"%1\" não tem o link \"%2\"").arg(alvo, texto));
        }
        if (auto *v = qobject_cast<QAbstractItemView *>(w)) {
            const QModelIndex i = CelulaCom(v, texto, passo.value("coluna").toInt(-1));
            if (!i.isValid()) {
                // What it shows instead, row by row, for the failure's report.
                QStringList linhas;
                const QAbstractItemModel *m = v->model();
                for (int l = 0; m && l < m->rowCount() && l < 12; ++l) {
                    QStringList celulas;
                    for (int c = 0; c < m->columnCount(); ++c)
                        celulas << CelulaTexto(v, m->index(l, c));
                    linhas << celulas.join(QLatin1Char('|'));
                }
                return falha(QStringLiteral("\"%1\" não mostra \"%2\"; mostra: %3")
                                 .arg(alvo, texto, linhas.join(QStringLiteral(" / "))));
            }
            return clicaCelula(v, i);
        }
        return falha(QStringLiteral("\"%1\" não é uma lista").arg(alvo));
    }
    if (nome == QLatin1String("celula")) {
        auto *v = qobject_cast<QAbstractItemView *>(w);
        if (!v || !v->model())
            return falha(QStringLiteral("\"%1\" não é uma grade").arg(alvo));
        const QModelIndex i = v->model()->index(passo.value("linha").toInt(), passo.value("coluna").toInt());
        if (!i.isValid())
            return falha(QStringLiteral("\"%1\" não tem a célula pedida").arg(alvo));
        return clicaCelula(v, i);
    }
    if (nome == QLatin1String("tecla")) {
        static const QHash<QString, Qt::Key> teclas = {{"Enter", Qt::Key_Return}, {"Esc", Qt::Key_Escape},
                                                      {"Tab", Qt::Key_Tab},      {"Espaço", Qt::Key_Space},
                                                      {"Baixo", Qt::Key_Down},   {"Cima", Qt::Key_Up}};
        const Qt::Key k = teclas.value(passo.value("tecla").toString(), Qt::Key_unknown);
        if (k == Qt::Key_unknown)
            return falha(QStringLiteral("tecla desconhecida"));
        Foco(w);
        QPointer<QWidget> guarda(w);
        certo();
        QuandoLivre(this, [guarda, k] {
            if (guarda)
                QTest::keyClick(guarda, k);
        });
        return;
    }
    if (nome == QLatin1String("fecha")) {
        // The window's own close button.
        QPointer<QWidget> janela(w->window());
        certo();
        QuandoLivre(this, [janela] {
            if (janela)
                janela->close();
        });
        return;
    }
    falha(QStringLiteral("passo desconhecido: ") + nome);
}

void TPiloto::Conferir()
{
    if (m_repete.ativa) {
        Executar(m_repete.passo);
        return;
    }
    if (!m_espera.ativa) {
        m_relogio->stop();
        return;
    }
    const QJsonObject &p = m_espera.passo;
    const QString cond = p.value("cond").toString();
    const QString alvo = p.value("alvo").toString();
    const QString valor = p.value("valor").toString();
    QString erro;
    QWidget *w = alvo.isEmpty() ? nullptr : Achar(alvo, &erro);
    if (w)
        Visto(alvo);
    bool feito = false;
    QJsonObject visto;
    if (cond == QLatin1String("visivel"))
        feito = Visivel(w);
    else if (cond == QLatin1String("oculto")) {
        // Gone, once the copy is idle. A target no step ever found is a wrong name, not a
        // pass; one found before (a notice since deleted) is gone.
        m_espera.achou = m_espera.achou || w || m_vistos.contains(alvo);
        feito = m_espera.achou && !Visivel(w) && Ocioso();
    }
    else if (cond == QLatin1String("habilitado"))
        feito = Visivel(w) && w->isEnabled();
    else if (cond == QLatin1String("desabilitado"))
        feito = Visivel(w) && !w->isEnabled();
    else if (cond == QLatin1String("texto") || cond == QLatin1String("contem")) {
        const QString t = w ? TextoDe(w) : QString();
        visto.insert("texto", t);
        feito = Visivel(w) && (cond == QLatin1String("texto") ? t == valor : t.contains(valor, Qt::CaseInsensitive));
    } else if (cond == QLatin1String("mostra")) {
        // A grid or list shows a cell with this text.
        auto *v = qobject_cast<QAbstractItemView *>(w);
        feito = Visivel(v) && CelulaCom(v, valor, p.value("coluna").toInt(-1)).isValid();
        if (v)
            visto = Grade(v);
    } else if (cond == QLatin1String("celulaContem")) {
        // Some cell of a grid or list has this text within it.
        auto *v = qobject_cast<QAbstractItemView *>(w);
        if (v) {
            visto = Grade(v);
            for (const QJsonValue &l : visto.value("linhas").toArray())
                for (const QJsonValue &c : l.toArray())
                    feito = feito || c.toString().contains(valor);
        }
        feito = feito && Visivel(v);
    } else if (cond == QLatin1String("mensagem")) {
        visto = Mensagem();
        feito = visto.value("visivel").toBool() && visto.value("texto").toString().contains(valor, Qt::CaseInsensitive);
    } else if (cond == QLatin1String("ocioso")) {
        feito = Ocioso();
    } else if (cond == QLatin1String("semMensagem")) {
        // Not before the copy is idle: what the last step started may still put one up.
        visto = Mensagem();
        feito = Ocioso() && !visto.value("visivel").toBool();
    } else {
        m_espera.ativa = false;
        m_relogio->stop();
        Responder({{"ok", false}, {"erro", QStringLiteral("condição desconhecida: ") + cond}});
        return;
    }
    const bool esgotou = m_espera.desde.elapsed() > m_espera.limite;
    if (!feito && !esgotou)
        return;
    m_espera.ativa = false;
    QJsonObject r{{"ok", feito}, {"visto", visto}, {"ms", int(m_espera.desde.elapsed())}};
    if (!feito) {
        r.insert("erro", QStringLiteral("esgotou a espera (%1 ms) por %2 %3 %4").arg(m_espera.limite).arg(cond, alvo, valor));
        r.insert("janelas", Janelas());
        r.insert("mensagem", Mensagem());
        if (!erro.isEmpty())
            r.insert("achar", erro);
        if (cond == QLatin1String("oculto") && !m_espera.achou)
            r.insert("erro", r.value("erro").toString() + QStringLiteral(": o alvo nunca esteve lá"));
    }
    Responder(r);
}

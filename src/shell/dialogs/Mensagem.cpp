#include "Mensagem.h"
#include "Ausencia.h"
#include "FalhaLigacao.h"
#include "Trace.h"

#include "Aparencia.h"
#include "Janelas.h"
#include "Ligacoes.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Temas.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>

TMensagem *Mensagem = nullptr;

namespace {

constexpr int kLarguraPadrao = 500;
constexpr int kLarguraImg = 80;
constexpr int kBorda = 6;
constexpr int kBarra = 30;
constexpr int kBotaoLargura = 130;

QFont FonteMensagem(int tamanho)
{
    QFont f;
    f.setFamilies({QStringLiteral("Roboto"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"),
                   QStringLiteral("Arial")});
    f.setPixelSize(tamanho);
    return f;
}

// "\r" in message texts stands for a line break.
QString Quebras(QString texto)
{
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto;
}

int Quantidade(const QString &txtBtn1)
{
    static const QRegularExpression re(QStringLiteral("<GRP>(.*?)</GRP>"));
    const auto m = re.match(txtBtn1);
    bool ok = false;
    const int n = m.hasMatch() ? m.captured(1).trimmed().toInt(&ok) : 0;
    return ok && n > 0 ? n : 0;
}

}

TMensagem::TMensagem(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    // Above every other window and the only one taking input while it is up, but the
    // call that shows it returns at once.
    setWindowModality(Qt::ApplicationModal);
    // A blocking form waits while a message is up (Shell::MostrarFormulario).
    setProperty(Shell::kPropriedadePendente, true);
    setProperty("tavroPosicaoPropria", true);
    setWindowTitle(QStringLiteral("Tavro"));
    resize(kLarguraPadrao, 200);

    PPergunta = new QFrame(this);
    PPergunta->setObjectName(QStringLiteral("PPergunta"));
    PPergunta->installEventFilter(this);

    Img = new QLabel(PPergunta);
    Img->setObjectName(QStringLiteral("Img"));
    Img->setAlignment(Qt::AlignCenter);
    Img->setStyleSheet(QStringLiteral("background: transparent; border: none;"));

    LbPergunta = new QLabel(PPergunta);
    LbPergunta->setObjectName(QStringLiteral("LbPergunta"));
    LbPergunta->setAlignment(Qt::AlignCenter);
    LbPergunta->setWordWrap(true);
    // Texts from other participants reach it: never read as markup.
    LbPergunta->setTextFormat(Qt::PlainText);
    LbPergunta->setFont(FonteMensagem(18));
    LbPergunta->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    LbPergunta->installEventFilter(this);

    Layout45 = new QWidget(PPergunta);
    Layout45->setObjectName(QStringLiteral("Layout45"));

    auto criaBotao = [this](const char *nome, const QString &legenda) {
        auto *b = new QPushButton(legenda, Layout45);
        b->setObjectName(QLatin1String(nome));
        b->setFont(FonteMensagem(18));
        b->setCursor(Qt::PointingHandCursor);
        return b;
    };
    Btn01 = criaBotao("Btn01", QStringLiteral("Sim"));
    Btn02 = criaBotao("Btn02", QStringLiteral("OK"));
    Btn03 = criaBotao("Btn03", QStringLiteral("Não"));
    connect(Btn01, &QPushButton::clicked, this, &TMensagem::Btn01Click);
    connect(Btn02, &QPushButton::clicked, this, &TMensagem::Btn02Click);
    connect(Btn03, &QPushButton::clicked, this, &TMensagem::Btn03Click);

    LayQTD = new QWidget(Layout45);
    LayQTD->setObjectName(QStringLiteral("LayQTD"));
    auto *qtd = new QHBoxLayout(LayQTD);
    qtd->setContentsMargins(0, 0, 0, 0);
    CmbQtd = new QComboBox(LayQTD);
    CmbQtd->setObjectName(QStringLiteral("CmbQtd"));
    CmbQtd->setMaxVisibleItems(20);
    CmbQtd->setFont(FonteMensagem(16));
    LbQTD = new QLabel(QStringLiteral("Unidades"), LayQTD);
    LbQTD->setObjectName(QStringLiteral("LbQTD"));
    LbQTD->setFont(FonteMensagem(18));
    LbQTD->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    qtd->addWidget(CmbQtd, 1);
    qtd->addWidget(LbQTD);
    LayQTD->hide();

    Posicionar();
}

TRespostas &TMensagem::Tabela() const
{
    return vRespostas ? *vRespostas : Respostas();
}

QRect TMensagem::Tela() const
{
    if (vTela.isValid())
        return QRect(QPoint(0, 0), vTela);
    return Aparencia::AreaUtil(this);
}

QRect TMensagem::Dono() const
{
    QWidget *w = JanelaDono();
    return w ? w->frameGeometry() : QRect();
}

QWidget *TMensagem::JanelaDono() const
{
    if (vDonoPedido && vDonoPedido->window()->isVisible() && vDonoPedido->window() != this)
        return vDonoPedido->window();
    QWidget *w = QApplication::activeWindow();
    if (!w || w == this)
        w = parentWidget() ? parentWidget()->window() : nullptr;
    if (!w || w == this || !w->isVisible()) {
        // The last visible form that is not a dialog.
        for (QWidget *t : QApplication::topLevelWidgets())
            if (t != this && t->isVisible() && t->windowType() != Qt::Dialog)
                w = t;
    }
    return w && w != this && w->isVisible() ? w : nullptr;
}

void TMensagem::Posicionar()
{
    const int w = width();
    const int h = height();
    PPergunta->setGeometry(0, 0, w, h);
    const int barraTopo = h - kBorda - 7 - kBarra;
    Layout45->setGeometry(kBorda, barraTopo, w - 2 * kBorda, kBarra);
    Img->setGeometry(kBorda + 4, kBorda, kLarguraImg, barraTopo - kBorda - 2);
    LbPergunta->setGeometry(kBorda + 4 + kLarguraImg, kBorda, w - 2 * kBorda - 8 - kLarguraImg, barraTopo - kBorda - 2);
    const int lw = Layout45->width();
    Btn01->setGeometry(30, 0, kBotaoLargura, kBarra);
    Btn02->setGeometry((lw - kBotaoLargura) / 2, 0, kBotaoLargura, kBarra);
    Btn03->setGeometry(lw - 30 - kBotaoLargura, 0, kBotaoLargura, kBarra);
    LayQTD->setGeometry(30, 0, qMin(329, qMax(0, lw - 30 - kBotaoLargura - 40)), kBarra);

    // The panel's rounded corners are the window's edge (where the platform has edges).
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QPainterPath contorno;
        contorno.addRoundedRect(QRectF(0, 0, w, h), 14, 14);
        setMask(QRegion(contorno.toFillPolygon().toPolygon()));
    }
}

void TMensagem::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    Posicionar();
}

void TMensagem::closeEvent(QCloseEvent *ev)
{
    // Closed by the window manager: the same as closing it by double-click.
    ev->ignore();
    PPerguntaDblClick();
}

bool TMensagem::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == PPergunta && ev->type() == QEvent::MouseButtonDblClick) {
        PPerguntaDblClick();
        return true;
    }
    if (obj == LbPergunta && ev->type() == QEvent::MouseButtonRelease) {
        LbPerguntaClick();
        return true;
    }
    return QWidget::eventFilter(obj, ev);
}

void TMensagem::MostrarIcone(int indice)
{
    ListaIcone = Temas::ListaDoTema(QStringLiteral("ImgRaros"), Sessao().vTema);
    IconeAtual = indice;
    const QPixmap p = Temas::Imagem(ListaIcone, indice);
    Img->setPixmap(p.isNull() ? p : p.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TMensagem::EstilizarBotao(QPushButton *botao, int glifo)
{
    const int h = kBarra;
    const bool medieval = Sessao().vTema == Temas::Medieval;
    const QString lista = Temas::ListaDoTema(QStringLiteral("ImgIComuns"), Sessao().vTema);
    botao->setIcon(QIcon(Temas::Imagem(lista, glifo)));
    if (medieval) {
        const int lado = h - h / 5;
        botao->setIconSize(QSize(lado, lado));
        botao->setStyleSheet(
            QStringLiteral("QPushButton { border-image: url(:/temas/img/botao_m.png) 0 0 0 0 stretch stretch; border: none;"
                           " border-radius: %1px; color: %2; padding-left: %3px; padding-top: %4px; padding-bottom: %4px; }"
                           "QPushButton:pressed { border: 3px solid %5; }")
                .arg(h / 6)
                .arg(Temas::Pergaminho.name())
                .arg(h / 6)
                .arg(h / 10)
                .arg(Temas::Sela.name()));
    } else {
        botao->setIconSize(QSize(h - 6, h - 6));
        botao->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid black; border-radius: %2px;"
                                            " color: black; padding: 0px; }"
                                            "QPushButton:pressed { border: 3px solid black; }")
                                 .arg(Temas::Papel.name())
                                 .arg(h / 2));
    }
}

void TMensagem::FormShow()
{
    const bool medieval = Sessao().vTema == Temas::Medieval;
    // The Medieval panel is tiled with the hub's background picture inside its frame.
    PPergunta->setStyleSheet(
        medieval ? QStringLiteral("QFrame#PPergunta { border: %1px solid %2; border-radius: 14px;"
                                  " background-image: url(:/temas/img/fundo_m.png); }")
                       .arg(kBorda)
                       .arg(Temas::Sela.name())
                 : QStringLiteral("QFrame#PPergunta { border: %1px solid black; border-radius: 14px; background-color: %2; }")
                       .arg(kBorda)
                       .arg(Temas::Papel.name()));
    // Saddle brown on the parchment is too faint to read; the body text colour is not.
    const QString cor = medieval ? QStringLiteral("#4A2409") : QStringLiteral("black");
    LbPergunta->setStyleSheet(QStringLiteral("background: transparent; border: none; color: %1;").arg(cor));
    // The theme's highlight, not the system's blue.
    setStyleSheet(QStringLiteral("QWidget { selection-background-color: %1; }")
                      .arg(medieval ? Temas::Sela.name() : Temas::Azul.name()));
    LbQTD->setStyleSheet(QStringLiteral("background: transparent; border: none; color: %1;").arg(cor));
    // Its own width, not the last form's: a message is read, not spread across the screen.
    resize(qMin(kLarguraPadrao, Tela().width()), height());
    LbPergunta->clear();
    EstilizarBotao(Btn01, 8);
    EstilizarBotao(Btn02, 8);
    EstilizarBotao(Btn03, 6);
}

void TMensagem::Exibir(const QString &Texto)
{
    vTextoOriginal = Texto;
    vDonoPedido = vSobre;
    vSobre = nullptr;
    // A modal form shown after the dialog would block it: shown again, it is the last
    // modal window and takes the input.
    if (isVisible() && QApplication::activeModalWidget() && QApplication::activeModalWidget() != this)
        hide();
    if (!isVisible()) {
        FormShow();
        // Kept above the window the user is working in by the window manager too.
        const QRect dono = Dono();
        if (QWidget *w = JanelaDono(); w && dono.isValid()) {
            w->winId();
            winId();
            if (windowHandle() && w->windowHandle())
                windowHandle()->setTransientParent(w->windowHandle());
        }
        // Brought by the channel while the user works in another program, it waits there
        // for him without taking the focus.
        setAttribute(Qt::WA_ShowWithoutActivating, !Shell::ProgramaEmUso());
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    Dimensionar(Texto);
    LbPergunta->setText(Quebras(Texto));
}

void TMensagem::Dimensionar(const QString &texto)
{
    const QRect tela = Tela();
    const QString t = Quebras(texto);
    const int larguraTexto = qMax(1, LbPergunta->width());
    auto medir = [&](int tamanho) {
        return QFontMetrics(FonteMensagem(tamanho))
            .boundingRect(QRect(0, 0, larguraTexto, 1 << 24), Qt::TextWordWrap | Qt::AlignHCenter, t)
            .height();
    };
    vFonte = 17;
    int altura = medir(vFonte);
    while (altura > tela.height() && vFonte > 11) {
        vFonte -= 2;
        altura = medir(vFonte);
    }
    LbPergunta->setFont(FonteMensagem(vFonte));
    const int alturaForm = qMin(qMax(altura + 63, 130), tela.height());
    resize(width(), alturaForm);
    // Over the window that raised it, inside the usable screen area.
    const QRect dono = Dono();
    const QRect centro = dono.isValid() ? dono : tela;
    const QRect alvo(centro.x() + (centro.width() - width()) / 2, centro.y() + (centro.height() - alturaForm) / 2,
                     width(), alturaForm);
    move(Aparencia::Caber(alvo, tela).topLeft());
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        Shell::Erguer(this);
}

void TMensagem::Enfileirar(TEntrada entrada)
{
    entrada.sobre = vSobre;
    vSobre = nullptr;
    // What a resumed step raises follows the answered message, ahead of older ones.
    if (vRespondendo)
        vFila.insert(vInsercao++, entrada);
    else
        vFila.append(entrada);
}

void TMensagem::MostrarAviso(const QString &tipo, const QString &Texto, int icone)
{
    // A form that reports a server that does not answer (one dialog per step it tried)
    // hands it to the one notice of the outage instead.
    if (tipo != QLatin1String("OK") && Uteis::FalhaLigacao::Eh(Texto)) {
        vSobre = nullptr;
        Uteis::AppendError(Texto);
        Shell::Ausencia().Falhou(Shell::TAcaoUsuario::Ativa());
        return;
    }
    if (vExibindo) {
        Enfileirar(TEntrada{tipo, Texto, {}, {}, {}, -10, 0, {}});
        return;
    }
    vCodResposta = -10;
    vNumPergunta = -10;
    MostrarIcone(icone);
    Btn02->setText(QStringLiteral("OK"));
    Btn01->hide();
    Btn03->hide();
    LayQTD->hide();
    Btn02->show();
    Exibir(Texto);
    Btn02->setFocus();
    vExibindo = true;
}

void TMensagem::Alerta(const QString &Texto) { MostrarAviso(QStringLiteral("Alerta"), Texto, 12); }
void TMensagem::OK(const QString &Texto) { MostrarAviso(QStringLiteral("OK"), Texto, 32); }
void TMensagem::Erro(const QString &Texto) { MostrarAviso(QStringLiteral("Erro"), Texto, 1); }

void TMensagem::Pergunta(const QString &Texto, const QString &TxtBtn1, const QString &TxtBtn2,
                         const QString &TxtBtn3, int NPerg)
{
    if (vExibindo) {
        // The context goes with the question, so a later asker cannot overwrite it.
        Enfileirar(TEntrada{QStringLiteral("Pergunta"), Texto, TxtBtn1, TxtBtn2, TxtBtn3, NPerg, Tag, TagString});
        return;
    }
    vCodResposta = -10;
    vNumPergunta = NPerg;
    vTagPergunta = Tag;
    vTagStringPergunta = TagString;
    MostrarIcone(17);
    Btn01->setText(TxtBtn1);
    Btn02->setText(TxtBtn2);
    Btn03->setText(TxtBtn3);

    if (TxtBtn1.contains(QLatin1String("<GRP>"))) {
        const int n = Quantidade(TxtBtn1);
        CmbQtd->clear();
        for (int i = 1; i <= n; ++i)
            CmbQtd->addItem(QString::number(i));
        if (n > 0)
            CmbQtd->setCurrentIndex(Texto.contains(QLatin1String("Bando de Guerra")) ? 0 : n - 1);
        Sessao().vQtdGrupo = 1;
        LayQTD->show();
        Btn03->show();
        Btn01->hide();
        Btn02->hide();
    } else {
        Btn01->setVisible(!TxtBtn1.isEmpty());
        Btn02->setVisible(!TxtBtn2.isEmpty());
        Btn03->setVisible(!TxtBtn3.isEmpty());
        LayQTD->hide();
    }
    Exibir(Texto);
    FocarBotao();
    vExibindo = true;
}

void TMensagem::MostrarAgora(const QString &tipo, const QString &Texto)
{
    vMostrouAgora = true;
    vExibindo = false;
    if (tipo == QLatin1String("OK"))
        OK(Texto);
    else if (tipo == QLatin1String("Erro"))
        Erro(Texto);
    else
        Alerta(Texto);
}

void TMensagem::Btn01Click()
{
    vCodResposta = vNumPergunta + 1;
    Concluir();
}

void TMensagem::Btn02Click()
{
    vCodResposta = vNumPergunta + 2;
    if (vTextoOriginal.contains(QStringLiteral("Não foi desta vez")))
        emit QuizAdiado();
    Concluir();
}

void TMensagem::Btn03Click()
{
    vCodResposta = vNumPergunta + 3;
    Concluir();
}

void TMensagem::Concluir()
{
    // Nothing on screen to answer: a second press of an answer whose step is running.
    if (!vExibindo)
        return;
    const int insercaoAntes = vInsercao;
    ++vRespondendo;
    vMostrouAgora = false;
    vInsercao = 0;
    const int numero = vNumPergunta;
    const int codigo = vCodResposta;
    // Answered: the question leaves the screen while its step runs, so a form the step
    // opens is not blocked behind it and what the step says shows at once (and can be
    // answered, also from inside that form).
    vExibindo = false;
    hide();

    QString falha;
    bool falhou = false;
    const int botao = codigo - numero;
    if (codigo > 0 && numero >= 0) {
        if (const TRespostas::TPasso *passo = Tabela().Passo(numero, botao)) {
            TContextoResposta c;
            c.pergunta = numero;
            c.botao = botao;
            c.codigo = codigo;
            c.tag = vTagPergunta;
            c.tagString = vTagStringPergunta;
            c.indiceQtd = LayQTD->isHidden() ? -1 : CmbQtd->currentIndex();
            c.textoQtd = LayQTD->isHidden() ? QString() : CmbQtd->currentText();
            Tag = c.tag;
            TagString = c.tagString;
            try {
                (*passo)(c);
            } catch (const std::exception &e) {
                falhou = true;
                falha = QString::fromUtf8(e.what());
            } catch (...) {
                falhou = true;
                falha = QStringLiteral("Erro desconhecido.");
            }
        }
    }
    --vRespondendo;
    vInsercao = insercaoAntes;

    // A message the step put on screen stays there until its "OK"; the queue follows.
    if (vExibindo && !falhou)
        return;
    // The answer ends even when its step failed: the question is never left up to be
    // answered again, so a step that writes runs once.
    vExibindo = false;
    if (falhou)
        Shell::TratarExcecao(falha);
    if (!vExibindo)
        ProximaMensagem();
}

void TMensagem::ProximaMensagem()
{
    vExibindo = false;
    if (vFila.isEmpty()) {
        hide();
        return;
    }
    vCodResposta = -10;
    vNumPergunta = -10;
    const TEntrada e = vFila.takeFirst();
    vSobre = e.sobre;
    if (e.tipo == QLatin1String("Pergunta")) {
        Tag = e.tag;
        TagString = e.tagString;
        Pergunta(e.texto, e.txtBtn1, e.txtBtn2, e.txtBtn3, e.numero);
    } else if (e.tipo == QLatin1String("OK")) {
        OK(e.texto);
    } else if (e.tipo == QLatin1String("Erro")) {
        Erro(e.texto);
    } else {
        Alerta(e.texto);
    }
}

void TMensagem::PPerguntaDblClick()
{
    if (!vExibindo)
        return;
    // No answer is dispatched for a message closed this way, but the queue goes on.
    hide();
    ProximaMensagem();
}

void TMensagem::FocarBotao()
{
    if (!Btn02->isHidden())
        Btn02->setFocus();
    else if (!Btn01->isHidden())
        Btn01->setFocus();
    else if (!Btn03->isHidden())
        Btn03->setFocus();
}

void TMensagem::LbPerguntaClick()
{
    if (QClipboard *c = QGuiApplication::clipboard())
        c->setText(vTextoOriginal);
    FocarBotao();
}

/*
 * Builds the start window: a welcome panel with two theme choices, a version badge, a close button
 * and a waiting panel that starts hidden. The constructor lays out the widgets and then calls
 * FormCreate, which fills the shared session and ticks the saved theme; the first show runs
 * FormShow, which applies that theme and tests the connection. Between these two steps the session
 * flag Crinado keeps RbMedievalChange silent. After that, each switch of theme restyles the form,
 * saves the choice and hands the pictures to the hub if there is one.
 */
#include "FrmLogin.h"

#include "FrmInter.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Temas.h"
#include "Trace.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

TFrmLogin *FrmLogin = nullptr;

namespace Shell {

// TAVRO_PASTA wins over the folder of the executable; unset and empty count the same. A relative
// value is resolved against the current directory. The result ends in a slash, so a file name can
// be appended directly: /opt/tavro becomes /opt/tavro/, while a root such as / already has its
// slash and stays as it is.
QString PastaDoPrograma()
{
    QString pasta = qEnvironmentVariable("TAVRO_PASTA");
    if (pasta.isEmpty())
        pasta = QCoreApplication::applicationDirPath();
    pasta = QDir(pasta).absolutePath();
    return pasta.endsWith(QLatin1Char('/')) ? pasta : pasta + QLatin1Char('/');
}

}

namespace {

QLabel *Rotulo(const QString &texto, const char *nome, int tamanho, bool negrito, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setPixelSize(tamanho);
    f.setBold(negrito);
    l->setFont(f);
    return l;
}

// The sheets in RbMedievalChange select frames by this object name, as in QFrame#TemMed, so a
// frame renamed here loses its styling.
QFrame *Retangulo(const char *nome, QWidget *pai)
{
    auto *r = new QFrame(pai);
    r->setObjectName(QLatin1String(nome));
    return r;
}

}

TFrmLogin::TFrmLogin(const QString &argumento, QWidget *parent) : QWidget(parent), vArgumento(argumento)
{
    setObjectName(QStringLiteral("FrmLogin"));

    // Kept out of the layout, like PAguarde below, because it has to cover the whole window;
    // resizeEvent sizes both by hand.
    ImgBack01 = new QLabel(this);
    ImgBack01->setObjectName(QStringLiteral("ImgBack01"));
    ImgBack01->setScaledContents(true);

    auto *coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(40, 40, 40, 24);
    coluna->setSpacing(18);

    ImgLogo01 = new QLabel(this);
    ImgLogo01->setObjectName(QStringLiteral("ImgLogo01"));
    ImgLogo01->setAlignment(Qt::AlignCenter);
    coluna->addStretch(1);
    coluna->addWidget(ImgLogo01);

    PEntrada = Retangulo("PEntrada", this);
    auto *entrada = new QVBoxLayout(PEntrada);
    entrada->setContentsMargins(24, 20, 24, 20);
    entrada->setSpacing(12);
    entrada->addWidget(Rotulo(QStringLiteral("Bem-vindo ao Tavro"), "LbTitulo", 22, true, PEntrada));
    entrada->addWidget(Rotulo(QStringLiteral("Campanhas de DeD 3.5 com seus jogadores, fichas, combates e mesa virtual."),
                              "LbSubtitulo", 15, false, PEntrada));
    entrada->addWidget(Rotulo(QStringLiteral("Tema"), "LbTema", 15, true, PEntrada));

    auto *temas = new QHBoxLayout;
    temas->setSpacing(16);
    // rb is a reference to the member pointer, so the builder itself fills RbMedieval or
    // RbOutLine. A switch fires toggled on both buttons, and the test on marcado lets just the
    // newly ticked one act, so the theme is applied once.
    auto criaTile = [this](const char *nome, QRadioButton *&rb, const char *nomeRb, const QString &texto) {
        QFrame *tile = Retangulo(nome, PEntrada);
        tile->setMinimumHeight(44);
        auto *l = new QHBoxLayout(tile);
        l->setContentsMargins(14, 6, 14, 6);
        rb = new QRadioButton(texto, tile);
        rb->setObjectName(QLatin1String(nomeRb));
        l->addWidget(rb);
        connect(rb, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                RbMedievalChange();
        });
        return tile;
    };
    TemMed = criaTile("TemMed", RbMedieval, "RbMedieval", QStringLiteral("Medieval"));
    TemOut = criaTile("TemOut", RbOutLine, "RbOutLine", QStringLiteral("Minimalista"));
    temas->addWidget(TemMed);
    temas->addWidget(TemOut);
    // The two choices sit in separate tiles, so they need a group to exclude each other.
    auto *grupo = new QButtonGroup(this);
    grupo->addButton(RbMedieval);
    grupo->addButton(RbOutLine);
    entrada->addLayout(temas);
    coluna->addWidget(PEntrada);

    BtnVersao = Retangulo("BtnVersao", this);
    BtnVersao->setFixedSize(160, 36);
    auto *versao = new QHBoxLayout(BtnVersao);
    versao->setContentsMargins(0, 0, 0, 0);
    EdtVersao = Rotulo(QLatin1String(Versao), "EdtVersao", 15, true, BtnVersao);
    versao->addWidget(EdtVersao);
    coluna->addWidget(BtnVersao, 0, Qt::AlignHCenter);
    coluna->addStretch(2);

    BtnClose = new QToolButton(this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setText(QStringLiteral("Sair"));
    BtnClose->setCursor(Qt::PointingHandCursor);
    connect(BtnClose, &QToolButton::clicked, this, &QWidget::close);
    coluna->addWidget(BtnClose, 0, Qt::AlignRight);

    // Created after the other child widgets, so it stacks above them when shown.
    PAguarde = Retangulo("PAguarde", this);
    auto *aguarde = new QVBoxLayout(PAguarde);
    ImgAguarde = new QLabel(PAguarde);
    ImgAguarde->setObjectName(QStringLiteral("ImgAguarde"));
    ImgAguarde->setAlignment(Qt::AlignCenter);
    lblStatus = Rotulo(QStringLiteral("Montando"), "lblStatus", 16, false, PAguarde);
    aguarde->addWidget(ImgAguarde);
    aguarde->addWidget(lblStatus);
    PAguarde->hide();

    TResize = new QTimer(this);
    // Each resize restarts this timer, so a continuous drag records the geometry once, 250 ms
    // after its last step.
    TResize->setSingleShot(true);
    TResize->setInterval(250);
    connect(TResize, &QTimer::timeout, this, [this] {
        if (FrmInter)
            FrmInter->GetSize(this);
    });

    FormCreate();
}

// Takes the whole screen height less 40 pixels, but at least 400: a screen 1080 high gives 1040,
// one 420 high gives 400. With no screen the height is 700.
int TFrmLogin::AlturaInicial() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? qMax(400, s->geometry().height() - 40) : 700;
}

void TFrmLogin::FormCreate()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.FormCreate"));
    TSessao &s = Sessao();
    // Must be set before the setChecked calls below: ticking a button emits toggled, and
    // RbMedievalChange returns early while this is true. Otherwise loading the saved theme would
    // already restyle the form and write the setting back. FormShow clears it.
    s.Crinado = true;
    // Covers the creation of the first two forms; the hub installs its own at once.
    Shell::InstalarManipulador([](const QString &m) { TFrmInter::ManipulaExcecoes(m, QStringLiteral("ExcecoesLogin")); });
    move(0, 0);
    s.vTema = Temas::Medieval;
    s.vPasta = Shell::PastaDoPrograma();
    // Shell::MostrarFormulario compares against this value; with it, forms open modally and the
    // caller waits.
    s.vPlataforma = QStringLiteral("Windows");
    resize(500, AlturaInicial());

    const QString tema = Shell::LerConfig(QStringLiteral("Login"), QStringLiteral("Tema"));
    if (Temas::DeNome(tema) == Temas::Medieval)
        RbMedieval->setChecked(true);
    else
        RbOutLine->setChecked(true);

    s.vTrace = false;
    Shell::GravarConfig(QStringLiteral("Login"), QStringLiteral("AutoTemp"), QStringLiteral("Não"));
    s.vSTS = Shell::LerConfig(QStringLiteral("Per"), QStringLiteral("STS"));
    s.vTimer = Sessoes::BaseTimer(Shell::LerConfig(QStringLiteral("Config"), QStringLiteral("Timer")));
    Uteis::Trace(QStringLiteral("TFrmLogin.FormCreate_End"));
}

void TFrmLogin::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // Qt sends a show event each time the window reappears; the flag limits FormShow to the first
    // one.
    if (!vMostrado) {
        vMostrado = true;
        FormShow();
    }
}

void TFrmLogin::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.FormShow"));
    TSessao &s = Sessao();
    s.vVersao = EdtVersao->text();
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
    move(0, 0);
    resize(500, AlturaInicial());
    s.vParamPer = Sessoes::ParamPer(vArgumento);

    // From here on RbMedievalChange acts. It is called directly below because the tick made in
    // FormCreate was ignored and the button will not emit toggled again by itself.
    s.Crinado = false;
    if (FrmInter) {
        TGeometria &g = FrmInter->Geometria();
        g.estado = 0;
        g.esquerda = 0;
        g.topo = 0;
        FrmInter->GetSize(this);
    }
    // The theme goes first so that a message raised below already wears it.
    RbMedievalChange();

    if (!Shell::IsOnline() && Mensagem)
        Mensagem->Erro(QStringLiteral("Falha ao Conectar.\rVerifique sua Conexão com a Internet!"));
    Uteis::Trace(QStringLiteral("TFrmLogin.FormShow_End"));
}

void TFrmLogin::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    ImgBack01->setGeometry(rect());
    ImgBack01->lower();
    PAguarde->setGeometry(rect());
    TResize->start();
}

void TFrmLogin::RbMedievalChange()
{
    TSessao &s = Sessao();
    if (s.Crinado)
        return;
    s.vTema = RbMedieval->isChecked() ? Temas::Medieval : Temas::Outline;
    const bool medieval = s.vTema == Temas::Medieval;
    // The general restyle goes first; the tiles and the version button get their own sheets
    // afterwards, so those are the ones that remain on them.
    if (FrmInter)
        FrmInter->Tema(this);

    // The two tiles preview their themes whatever is chosen.
    const int h = qMax(TemMed->height(), TemMed->minimumHeight());
    // h is at least the tile's minimum of 44, even before the layout has run. At 44 the medieval
    // tile gets a corner radius of 44 / 6 = 7 and the other 44 / 2 = 22, which rounds its ends
    // fully.
    TemMed->setStyleSheet(QStringLiteral("QFrame#TemMed { background-color: %1; border: 2px solid %2; border-radius: %3px; }"
                                         "QRadioButton { color: %2; font-weight: bold; }")
                              .arg(Temas::Couro.name(), Temas::Sela.name())
                              .arg(h / 6));
    TemOut->setStyleSheet(QStringLiteral("QFrame#TemOut { background-color: %1; border: 1px solid black; border-radius: %2px; }"
                                         "QRadioButton { color: black; }")
                              .arg(Temas::Papel.name())
                              .arg(h / 2));

    // Also runs on the first show, so the setting is written even when the user has chosen
    // nothing.
    Shell::GravarConfig(QStringLiteral("Login"), QStringLiteral("Tema"), Temas::Nome(s.vTema));
    ImgLogo01->setPixmap(Temas::Logo(s.vTema));
    ImgAguarde->setPixmap(Temas::Aguarde(s.vTema));
    ImgBack01->setPixmap(Temas::Fundo(s.vTema));
    ImgBack01->setVisible(true);
    // The button faces of the chosen theme; %1 stays for the outline the press handlers set.
    const QString face = QStringLiteral("QFrame#BtnVersao { border-image: url(:/temas/img/botao_%1.png) 0 0 0 0 stretch stretch;"
                                        " border-radius: %2px; border: %3px solid black; }"
                                        "QLabel { color: %4; }")
                             .arg(medieval ? QStringLiteral("m") : QStringLiteral("o"),
                                  QString::number(medieval ? BtnVersao->height() / 6 : BtnVersao->height() / 2),
                                  QStringLiteral("%1"),
                                  medieval ? Temas::Pergaminho.name() : QStringLiteral("black"));
    // The four values went in through a single arg() call, which does not rescan inserted text, so
    // the literal %1 given as the third value survives; chained calls would replace it. With the
    // button 36 high the radius is 6 for medieval and 18 for outline. The property keeps the
    // template, while arg(0) yields a border of 0px.
    BtnVersao->setProperty("tavroFolhaBase", face);
    BtnVersao->setStyleSheet(face.arg(0));
    if (FrmInter) {
        FrmInter->ImgBack = Temas::Fundo(s.vTema);
        FrmInter->ImgAgrd = Temas::Aguarde(s.vTema);
    }
}

/*
 * Shows the sign-in form and carries a start from the remembered login to the main form. Creation
 * loads the settings, the first show then either signs in by itself or starts a chain of timers
 * that looks for a new program version and afterwards updates the local database. Signing in
 * stores the account and its token in the shared session, renews or drops the device key, and
 * opens the main form. The database step waits for that token, so it can go on after this form is
 * hidden. Session flags keep the change handlers quiet while the form is being filled.
 */
#include "FrmLogin.h"

#include "Atualizacao.h"
#include "ContaServidor.h"
#include "Contas.h"
#include "FrmModulo.h"
#include "ContasHospedagem.h"
#include "Entrada.h"
#include "Janelas.h"
#include "Aparencia.h"
#include "EmCurso.h"
#include "FrmInter.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Sobre.h"
#include "Tags.h"
#include "Temas.h"
#include "Trace.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <climits>
#include <exception>

TFrmLogin *FrmLogin = nullptr;

namespace Shell {

// TAVRO_PASTA, when set, replaces the folder of the executable. The result is absolute and ends in
// a slash, so a file name can be appended directly: "C:/Jogos/Tavro" becomes "C:/Jogos/Tavro/",
// while "C:/" stays as it is.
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

// The hub may still wait to be made (the start makes it after this form's first paint).
void CompletaResidentes()
{
    // The hook may be unset, so callers still test FrmInter after this returns.
    if (Shell::Ligacoes().CompletarFormularios)
        Shell::Ligacoes().CompletarFormularios();
}

// The settings group and the two stored answers. A stored answer counts as yes only when it equals
// "Sim" exactly; anything else reads as no.
const QString kLogin = QStringLiteral("Login");
const QString kSim = QStringLiteral("Sim");
const QString kNao = QStringLiteral("Não");

QFrame *Retangulo(const char *nome, QWidget *pai)
{
    auto *r = new QFrame(pai);
    r->setObjectName(QLatin1String(nome));
    return r;
}

QLineEdit *Campo(const char *nome, const QString &dica, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setPlaceholderText(dica);
    e->setMinimumHeight(34);
    QFont f = e->font();
    f.setPixelSize(16);
    e->setFont(f);
    return e;
}

}

// Builds the widgets, connects them and calls FormCreate at the end, since that loads settings
// into fields that must exist by then. Work that needs the form on screen waits for FormShow.
TFrmLogin::TFrmLogin(const QString &argumento, QWidget *parent) : QWidget(parent), vArgumento(argumento)
{
    setObjectName(QStringLiteral("FrmLogin"));

    // Kept out of the layout so that it can lie behind everything; resizeEvent gives it its size.
    ImgBack01 = new QLabel(this);
    ImgBack01->setObjectName(QStringLiteral("ImgBack01"));
    ImgBack01->setScaledContents(true);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    TabControl = new TPilhaAtual(this);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    raiz->addWidget(Aparencia::Rolagem(TabControl, this));
    TabLogin = new QWidget(TabControl);
    TabLogin->setObjectName(QStringLiteral("TabLogin"));
    TabCadastro = new QWidget(TabControl);
    TabCadastro->setObjectName(QStringLiteral("TabCadastro"));
    TabEsqueci = new QWidget(TabControl);
    TabEsqueci->setObjectName(QStringLiteral("TabEsqueci"));
    TabControl->addWidget(TabLogin);
    TabControl->addWidget(TabCadastro);
    TabControl->addWidget(TabEsqueci);

    auto *coluna = new QVBoxLayout(TabLogin);
    coluna->setContentsMargins(40, 28, 40, 20);
    coluna->setSpacing(14);

    ImgLogo01 = new QLabel(TabLogin);
    ImgLogo01->setObjectName(QStringLiteral("ImgLogo01"));
    ImgLogo01->setAlignment(Qt::AlignCenter);
    MemoInfos = new QPlainTextEdit(TabLogin);
    MemoInfos->setObjectName(QStringLiteral("MemoInfos"));
    MemoInfos->setReadOnly(true);
    MemoInfos->setMaximumHeight(220);
    MemoInfos->hide();
    coluna->addStretch(1);
    coluna->addWidget(ImgLogo01);
    coluna->addWidget(MemoInfos);

    PEntrada = Retangulo("PEntrada", TabLogin);
    auto *entrada = new QVBoxLayout(PEntrada);
    entrada->setContentsMargins(24, 18, 24, 18);
    entrada->setSpacing(10);
    entrada->addWidget(Shell::RotuloCentrado(QStringLiteral("Bem-vindo ao Tavro"), "LbTitulo", 22, true, PEntrada));

    EdtEmail = Campo("EdtEmail", QStringLiteral("e-Mail"), PEntrada);
    // Leaving the field is noticed through eventFilter, which then checks the address.
    EdtEmail->installEventFilter(this);
    entrada->addWidget(EdtEmail);

    auto *linhaSenha = new QHBoxLayout;
    linhaSenha->setSpacing(6);
    EdtSenha = Campo("EdtSenha", QStringLiteral("Senha"), PEntrada);
    EdtSenha->setEchoMode(QLineEdit::Password);
    BtnPass = new QToolButton(PEntrada);
    BtnPass->setObjectName(QStringLiteral("BtnPass"));
    BtnPass->setProperty("listaImagens", QStringLiteral("ImgRaros"));
    BtnPass->setProperty("indiceImagem", 31);
    BtnPass->setIcon(QIcon(Temas::Imagem(QStringLiteral("ImgRaros"), 31)));
    BtnPass->setIconSize(QSize(24, 24));
    BtnPass->setToolTip(QStringLiteral("Mostrar a senha"));
    BtnPass->setAutoRaise(true);
    linhaSenha->addWidget(EdtSenha, 1);
    linhaSenha->addWidget(BtnPass);
    entrada->addLayout(linhaSenha);

    ChkLembrar = new QCheckBox(QStringLiteral("Lembrar meu Login"), PEntrada);
    ChkLembrar->setObjectName(QStringLiteral("ChkLembrar"));
    ChkSenha = new QCheckBox(QStringLiteral("Lembrar minha Senha"), PEntrada);
    ChkSenha->setObjectName(QStringLiteral("ChkSenha"));
    auto *lembrar = new QHBoxLayout;
    lembrar->addWidget(ChkLembrar);
    lembrar->addWidget(ChkSenha);
    entrada->addLayout(lembrar);

    BtnEntrar = new TBotaoRet("BtnEntrar", QStringLiteral("Entrar"), PEntrada);
    BtnEntrar->setFixedHeight(42);
    entrada->addWidget(BtnEntrar);

    auto *contas = new QHBoxLayout;
    BtnEsqueci = new QPushButton(QStringLiteral("Esqueci minha Senha"), PEntrada);
    BtnEsqueci->setObjectName(QStringLiteral("BtnEsqueci"));
    BtnEsqueci->setFlat(true);
    BtnEsqueci->setCursor(Qt::PointingHandCursor);
    BtnCadastro = new QPushButton(QStringLiteral("Cadastrar"), PEntrada);
    BtnCadastro->setObjectName(QStringLiteral("BtnCadastro"));
    BtnCadastro->setFlat(true);
    BtnCadastro->setCursor(Qt::PointingHandCursor);
    contas->addWidget(BtnEsqueci);
    contas->addStretch(1);
    contas->addWidget(BtnCadastro);
    entrada->addLayout(contas);

    entrada->addWidget(Shell::RotuloCentrado(QStringLiteral("Tema"), "LbTema", 15, true, PEntrada));
    auto *temas = new QHBoxLayout;
    temas->setSpacing(16);
    // The radio button is passed by reference to the pointer, so the member itself is set here.
    // Choosing one theme toggles both buttons, one on and one off; reacting to the checked one
    // alone applies the theme once per change.
    auto criaTile = [this](const char *nome, QRadioButton *&rb, const char *nomeRb, const QString &texto) {
        QFrame *tile = Retangulo(nome, PEntrada);
        tile->setMinimumHeight(40);
        auto *l = new QHBoxLayout(tile);
        l->setContentsMargins(14, 4, 14, 4);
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

    BtnVersao = new TBotaoRet("BtnVersao", QLatin1String(Versao), TabLogin);
    BtnVersao->setFixedSize(160, 36);
    // The button's caption doubles as the running version: FormShow copies this text into the
    // session, and the update check compares against that.
    EdtVersao = BtnVersao->Rotulo;
    coluna->addWidget(BtnVersao, 0, Qt::AlignHCenter);
    coluna->addStretch(2);

    BtnClose = new QToolButton(TabLogin);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setText(QStringLiteral("Sair"));
    BtnClose->setCursor(Qt::PointingHandCursor);
    connect(BtnClose, &QToolButton::clicked, this, &QWidget::close);
    auto *rodape = new QHBoxLayout;
    rodape->addWidget(Shell::BotaoSobre(TabLogin));
    rodape->addStretch(1);
    rodape->addWidget(BtnClose);
    coluna->addLayout(rodape);

    // A child of the form and not of the tabs, so it can cover the whole window while the start-up
    // checks run; resizeEvent keeps it at full size.
    PAguarde = Retangulo("PAguarde", this);
    auto *aguarde = new QVBoxLayout(PAguarde);
    aguarde->addStretch(1);
    ImgAguarde = new QLabel(PAguarde);
    ImgAguarde->setObjectName(QStringLiteral("ImgAguarde"));
    ImgAguarde->setAlignment(Qt::AlignCenter);
    ImgAguarde->installEventFilter(this);
    ImgAguarde->setToolTip(QStringLiteral("Clique duas vezes para entrar sem esperar"));
    lblStatus = Shell::RotuloCentrado(QStringLiteral("Montando"), "lblStatus", 16, false, PAguarde);
    Progresso = new QProgressBar(PAguarde);
    Progresso->setObjectName(QStringLiteral("Progresso"));
    Progresso->setTextVisible(false);
    Progresso->setFixedHeight(8);
    aguarde->addWidget(ImgAguarde);
    aguarde->addWidget(lblStatus);
    aguarde->addWidget(Progresso);
    aguarde->addStretch(1);
    PAguarde->hide();

    // TPreAtu, TAtualiza and TAtuBD form a chain: the first asks for the newest version, the
    // second installs it or passes on, the third updates the database. Each handler stops its own
    // timer before working and starts the next one, or itself again when it has to wait.
    TPreAtu = Shell::Temporizador(this, "TPreAtu", 250);
    TAtualiza = Shell::Temporizador(this, "TAtualiza", 50);
    TAtuBD = Shell::Temporizador(this, "TAtuBD", 50);
    TOpen = Shell::Temporizador(this, "TOpen", 300);
    TResize = Shell::Temporizador(this, "TResize", 250);
    connect(TResize, &QTimer::timeout, this, [this] {
        Aparencia::GetSize(this);
    });
    // The automatic sign-in takes the same path as a click on the button.
    connect(TOpen, &QTimer::timeout, this, &TFrmLogin::BtnEntrarClick);
    connect(TPreAtu, &QTimer::timeout, this, &TFrmLogin::TPreAtuTimer);
    connect(TAtualiza, &QTimer::timeout, this, &TFrmLogin::TAtualizaTimer);
    connect(TAtuBD, &QTimer::timeout, this, &TFrmLogin::TAtuBDTimer);

    connect(BtnEntrar, &TBotaoRet::clicked, this, &TFrmLogin::BtnEntrarClick);
    connect(BtnVersao, &TBotaoRet::clicked, this, &TFrmLogin::BtnVersaoClick);
    connect(BtnEsqueci, &QPushButton::clicked, this, &TFrmLogin::ActEsqueci);
    // The registration and recovery pages; "Cadastrar" fills the partner list first.
    Shell::HospedarContasLogin(this);
    connect(BtnPass, &QToolButton::pressed, this, &TFrmLogin::BtnPassMouseDown);
    connect(BtnPass, &QToolButton::released, this, &TFrmLogin::BtnPassMouseUp);
    connect(EdtSenha, &QLineEdit::textChanged, this, &TFrmLogin::EdtSenhaChange);
    ContaServidor::LoginMinusculo(EdtEmail);
    connect(EdtEmail, &QLineEdit::returnPressed, this, [this] {
        // Return is ignored until FormShow clears the flag, so a key press cannot act on a
        // half-prepared form.
        if (!Sessao().Crinado)
            EdtSenha->setFocus();
    });
    connect(EdtSenha, &QLineEdit::returnPressed, this, [this] {
        if (!Sessao().Crinado)
            BtnEntrarClick();
    });

    // Runs after the connections, so ticking a theme in it already calls RbMedievalChange; that
    // handler returns early because FormCreate sets Crinado first.
    FormCreate();
}

// Leaves 40 pixels of the screen free but does not go under 400: a height of 1080 gives 1040, and
// 420 gives 400. Without a primary screen it is 700.
int TFrmLogin::AlturaInicial() const
{
    const QScreen *s = QGuiApplication::primaryScreen();
    return s ? qMax(400, s->geometry().height() - 40) : 700;
}

// Fills the session and the fields from the stored settings before the form is shown. It makes no
// server call; the ones at start-up begin from the timers that FormShow starts.
void TFrmLogin::FormCreate()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.FormCreate"));
    TSessao &s = Sessao();
    // Must be set before any field is filled. While it is true the theme and password handlers
    // return at once, so loading a setting does not write it back or raise a warning. FormShow
    // clears it.
    s.Crinado = true;
    // Covers the start until the hub, made once this form has painted, installs its own.
    Shell::InstalarManipulador([](const QString &m) { TFrmInter::ManipulaExcecoes(m, QStringLiteral("ExcecoesLogin")); });
    s.vTema = Temas::Medieval;
    s.vPasta = Shell::PastaDoPrograma();
    s.vPlataforma = QStringLiteral("Windows");
    Aparencia::Colocar(this, QRect(0, 0, 500, AlturaInicial()));

    ChkLembrar->setChecked(Shell::LerConfig(kLogin, QStringLiteral("LembraNome")) == kSim);
    ChkSenha->setChecked(Shell::LerConfig(kLogin, QStringLiteral("LembraSenha")) == kSim);
    const QString tema = Shell::LerConfig(kLogin, QStringLiteral("Tema"));
    if (Temas::DeNome(tema) == Temas::Medieval)
        RbMedieval->setChecked(true);
    else
        RbOutLine->setChecked(true);

    if (ChkLembrar->isChecked()) {
        // "D" undoes the "E" that Lembrar applied when it stored the name.
        vEmailLembrado = Uteis::PersonalDataScrambler(QStringLiteral("D"), Shell::LerConfig(kLogin, QStringLiteral("Nome")));
        EdtEmail->setText(vEmailLembrado);
    }
    // [Login] Senha holds a device key that the server can revoke, never the password:
    // the password field stays empty and the key signs in while it is.
    if (ChkSenha->isChecked())
        vChave = Uteis::PersonalDataScrambler(QStringLiteral("D"), Shell::LerConfig(kLogin, QStringLiteral("Senha")));
    // Just a hint for the user. The field itself has to stay empty, because any typed text makes
    // BtnEntrarClick use the password instead of the key.
    if (!vChave.isEmpty())
        EdtSenha->setPlaceholderText(QStringLiteral("Senha lembrada neste computador"));

    s.vTrace = false;
    Shell::GravarConfig(kLogin, QStringLiteral("AutoTemp"), kNao);
    s.vSTS = Shell::LerConfig(QStringLiteral("Per"), QStringLiteral("STS"));
    s.vPaginaFicha = s.vSTS;
    TPreAtu->setInterval(250);
    // The base interval for the start-up timers; its users raise it to at least 1 ms.
    s.vTimer = Sessoes::BaseTimer(Shell::LerConfig(QStringLiteral("Config"), QStringLiteral("Timer")));
    TabControl->setCurrentWidget(TabLogin);
    Progresso->hide();
    Uteis::Trace(QStringLiteral("TFrmLogin.FormCreate_End"));
}

// Qt sends this event at every show, so the flag limits FormShow to the first one. Showing the
// form again therefore does not repeat the update check or the automatic sign-in.
void TFrmLogin::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    if (!vMostrado) {
        vMostrado = true;
        FormShow();
    }
}

// Finishes the preparation once the form is on screen: it records the running version, picks one
// of three ways to go on, and then lets the handlers work and applies the theme.
void TFrmLogin::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.FormShow"));
    TSessao &s = Sessao();
    s.vVersao = EdtVersao->text();
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
    Aparencia::Colocar(this, QRect(0, 0, 500, AlturaInicial()));
    s.vParamPer = Sessoes::ParamPer(vArgumento);

    // The embedded browser's emulation mode lives in the Windows registry; our web view
    // does not read it, so nothing is written here.

    TAtualiza->setInterval(qMax(1, s.vTimer));
    // The floor of 1 matters because a timer with interval 0 fires on every pass of the event
    // loop.
    TAtuBD->setInterval(qMax(1, s.vTimer));

    // Three ways on. Offline, the user is told and no timer starts. With a character in the
    // argument, the sign-in starts by itself if an e-mail and a password or key are at hand, and
    // the version check is skipped. Otherwise the update chain begins behind the waiting panel.
    if (!Shell::IsOnline()) {
        if (Mensagem)
            Mensagem->Erro(QStringLiteral("Falha ao Conectar.\rVerifique sua Conexão com a Internet!"));
    } else if (!s.vParamPer.isEmpty()) {
        // A copy opened on one character signs in by itself with the remembered login.
        if (!EdtEmail->text().isEmpty() && (!EdtSenha->text().isEmpty() || TemChave()))
            TOpen->start();
    } else {
        // The server is asked from a timer and not here, so the panel shown below has a chance to
        // be painted before the call holds the interface.
        TPreAtu->start();
        lblStatus->setText(QStringLiteral("Buscando Novas Versões do Aplicativo"));
        PAguarde->raise();
        PAguarde->show();
    }

    // Has to come before RbMedievalChange at the end, which would otherwise return without
    // applying the theme. From here on the fields also answer the Return key.
    s.Crinado = false;
    // With a remembered e-mail the password is the next thing to type, so the cursor starts there.
    if (EdtEmail->text().isEmpty())
        EdtEmail->setFocus();
    else
        EdtSenha->setFocus();
    TGeometria &g = Aparencia::Geometria();
    g.estado = 0;
    g.esquerda = 0;
    g.topo = 0;
    Aparencia::GetSize(this);
    RbMedievalChange();
    Uteis::Trace(QStringLiteral("TFrmLogin.FormShow_End"));
}

// First step of the update chain: it fetches the newest version number and leaves it in
// vVersaoNova for the next step.
void TFrmLogin::TPreAtuTimer()
{
    // Stopped before anything else, so another tick cannot arrive while the server call is
    // running.
    TPreAtu->stop();
    Uteis::Trace(QStringLiteral("TFrmLogin.TPreAtuTimer"));
    const TSessao &s = Sessao();
    // Another call is still in progress, so this one is put off by a full interval instead of
    // being nested in it.
    if (TEmCurso::Ocupado()) {
        TPreAtu->start();
        return;
    }
    try {
        // Lives until the try block ends, so the busy mark is given back on an exception as well.
        TEmCurso emCurso;
        vVersaoNova = Uteis::GetTag(Entrada::Versao(), QStringLiteral("VERSAO")).trimmed();
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
        return;
    }
    // Only the text changes here. The download belongs to the next timer tick, which makes the
    // same comparison again; the pause between them lets the new text appear.
    if (Atualizacao::MaisNova(s.vVersao, vVersaoNova))
        lblStatus->setText(QStringLiteral("Baixando uma Nova Versão do Aplicativo"));
    TAtualiza->setInterval(qMax(1, s.vTimer));
    TAtualiza->start();
    Uteis::Trace(QStringLiteral("TFrmLogin.TPreAtuTimer_End"));
}

// Second step of the chain. With a newer version it tries to install and then either restarts the
// program or stops the chain; without one it goes on to the database.
void TFrmLogin::TAtualizaTimer()
{
    TAtualiza->stop();
    Uteis::Trace(QStringLiteral("TFrmLogin.TAtualizaTimer"));
    const TSessao &s = Sessao();
    if (Atualizacao::MaisNova(s.vVersao, vVersaoNova)) {
        Progresso->setValue(0);
        Progresso->show();
        const QString programa = QCoreApplication::applicationFilePath();
        // Returns an empty string on success and otherwise the reason, which is logged and shown
        // below.
        const QString motivo = Atualizacao::Instalar(Atualizacao::Loja(), Atualizacao::ChavePublica(), programa, s.vVersao,
                                                     [this](qint64 recebidos, qint64 total) {
                                                         // The counts are 64-bit but the bar takes int, so
                                                         // both are capped. A total of 3,000,000,000 bytes
                                                         // sets the maximum to 2,147,483,647, and the bar is
                                                         // full once that many have arrived.
                                                         Progresso->setMaximum(int(qMin<qint64>(total, INT_MAX)));
                                                         Progresso->setValue(int(qMin<qint64>(recebidos, INT_MAX)));
                                                         // The installation holds this thread, so events are
                                                         // handled here to let the bar repaint. User input is
                                                         // left out, which keeps clicks and keys from
                                                         // starting a sign-in halfway through.
                                                         QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                                                     });
        Progresso->hide();
        if (motivo.isEmpty()) {
            // The new program starts with the same arguments; the old file stays for rollback.
            QProcess::startDetached(programa, QCoreApplication::arguments().mid(1));
            Uteis::Trace(QStringLiteral("TFrmLogin.TAtualizaTimer_end"));
            close();
            // Closing this form does not end the program while another window is open, so the
            // event loop is told to stop as well.
            QCoreApplication::quit();
            return;
        }
        // Nothing was replaced: the program goes on as it was and the database waits.
        Uteis::AppendError(QStringLiteral("FrmLogin.TAtualizaTimer ") + motivo);
        FimAtualizacao();
        if (Mensagem)
            Mensagem->Erro(QStringLiteral("Não foi possível atualizar o programa para a versão %1.\r%2")
                               .arg(vVersaoNova, motivo));
        return;
    }
    lblStatus->setText(QStringLiteral("Buscando Atualizações de Banco"));
    // Three times the base interval, again at least 1 ms: a base of 50 waits 150 ms, and a base of
    // 0 waits 1 ms.
    TAtuBD->setInterval(qMax(1, 3 * s.vTimer));
    TAtuBD->start();
    Uteis::Trace(QStringLiteral("TFrmLogin.TAtualizaTimer_end"));
}

// Last step of the chain, run once per batch. The result of LoteBD decides what follows: negative
// means a statement failed, positive means another round is needed, and zero means the database is
// up to date.
void TFrmLogin::TAtuBDTimer()
{
    TAtuBD->stop();
    if (TEmCurso::Ocupado()) {
        TAtuBD->start();
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmLogin.TAtuBDTimer"));
    TSessao &s = Sessao();
    // Statements from the server run locally only when they arrive over the signed-in
    // link: until then the form is usable and the update waits.
    if (s.vToken.isEmpty()) {
        FimAtualizacao();
        // Looks for the token once a second. The timer keeps running while the form is hidden, so
        // the update starts shortly after the sign-in that sets the token.
        TAtuBD->setInterval(1000);
        TAtuBD->start();
        return;
    }
    QString erro;
    int n = 0;
    try {
        TEmCurso emCurso;
        // The callback shows each progress text of the batch in the waiting panel.
        n = Atualizacao::LoteBD(Uteis::Modulo()->Dados(), &erro, [this](const QString &t) { lblStatus->setText(t); });
    } catch (const std::exception &e) {
        s.FormReady = true;
        s.vMontando = false;
        Shell::TratarExcecao(e);
        return;
    }
    // Ends the one-second waiting pace, so the remaining batches follow each other quickly.
    TAtuBD->setInterval(qMax(1, s.vTimer));
    if (n < 0) {
        // The failed row stays unapplied: the next start tries it again.
        FimAtualizacao();
        Uteis::AppendError(QStringLiteral("TFrmLogin.TAtuBDTimer - ") + erro);
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Não foi possível atualizar o banco de dados local (%1).\r"
                                            "A atualização será retomada no próximo início.").arg(erro));
        Uteis::Trace(QStringLiteral("TFrmLogin.TAtuBDTimer_End"));
        return;
    }
    // The next batch runs on a later tick instead of in a loop here, so the interface can handle
    // events between batches.
    if (n > 0) {
        TAtuBD->start();
        s.FormReady = true;
        s.vMontando = false;
        Uteis::Trace(QStringLiteral("TFrmLogin.TAtuBDTimer_End_Continuar"));
        return;
    }
    FimAtualizacao();
    // Asked once per installation: the mark is stored before the notification is sent, so a
    // failure in sending does not bring the request back at the next start.
    if (Shell::LerConfig(QStringLiteral("Notifica"), QStringLiteral("Notificado")) != QLatin1String("True")) {
        Shell::GravarConfig(QStringLiteral("Notifica"), QStringLiteral("Notificado"), QStringLiteral("True"));
        CompletaResidentes();
        if (FrmInter)
            FrmInter->Notificar(QStringLiteral("Login"), QStringLiteral("Tavro RPG"),
                                QStringLiteral("Solicitação de Liberação de Notificações"));
    }
    Uteis::Trace(QStringLiteral("TFrmLogin.TAtuBDTimer_End"));
}

// Gives the form back to the user. Besides hiding the panel it sets the two flags that
// EdtSenhaChange waits for, so warnings about typed characters begin here.
void TFrmLogin::FimAtualizacao()
{
    PAguarde->hide();
    Progresso->hide();
    Sessao().FormReady = true;
    Sessao().vMontando = false;
}

// The background and the waiting panel are in no layout, so they are fitted to the window by hand,
// with the picture sent behind the other widgets.
void TFrmLogin::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    ImgBack01->setGeometry(rect());
    ImgBack01->lower();
    PAguarde->setGeometry(rect());
    // Starting a running timer begins its interval anew, so during a drag with many resize events
    // GetSize waits until they pause.
    TResize->start();
}

// Both cases only watch. The event is still passed on through the base class, so the field loses
// its focus in the usual way.
bool TFrmLogin::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == EdtEmail && ev->type() == QEvent::FocusOut)
        EdtEmailExit();
    else if (obj == ImgAguarde && ev->type() == QEvent::MouseButtonDblClick)
        ImgAguardeDblClick();
    return QWidget::eventFilter(obj, ev);
}

void TFrmLogin::ActLogin()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.LbLoginCClick"));
    TabControl->setCurrentWidget(TabLogin);
    Uteis::Trace(QStringLiteral("TFrmLogin.LbLoginCClick_End"));
}

void TFrmLogin::ActCadastro()
{
    TabControl->setCurrentWidget(TabCadastro);
}

void TFrmLogin::ActEsqueci()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.LbEsqueciClick"));
    TabControl->setCurrentWidget(TabEsqueci);
    Uteis::Trace(QStringLiteral("TFrmLogin.LbEsqueciClick_End"));
}

// Marks the e-mail field blue when valid and red when not. The sheet names the field by its object
// name, so no other field changes; an empty hint removes the tooltip.
void TFrmLogin::EstiloEmail(bool valido, const QString &dica)
{
    EdtEmail->setProperty("estilo", valido ? QStringLiteral("EditWinAzul") : QStringLiteral("EditWinVermelho"));
    EdtEmail->setStyleSheet(valido ? QStringLiteral("QLineEdit#EdtEmail { border: 2px solid #1E5AA8; }")
                                   : QStringLiteral("QLineEdit#EdtEmail { border: 2px solid #C0392B; }"));
    EdtEmail->setToolTip(dica);
}

void TFrmLogin::EdtEmailExit()
{
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtEmailExit"));
    // Only the address's form is checked here: asking the server whether an account
    // exists would let anyone list the accounts.
    const QString email = EdtEmail->text().trimmed().toLower();
    // An empty field is neither right nor wrong, so all marks are removed. Setting an invalid
    // QVariant deletes the dynamic property.
    if (email.isEmpty()) {
        EdtEmail->setProperty("estilo", QVariant());
        EdtEmail->setStyleSheet(QString());
        EdtEmail->setToolTip(QString());
    } else {
        // An empty answer means a valid form; any other text is the reason, which becomes the
        // tooltip.
        const QString erro = Uteis::ValidateEmail(email);
        EstiloEmail(erro.isEmpty(), erro.trimmed());
    }
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtEmailExit_End"));
}

// Warns about the two refused characters but leaves the text as typed. It runs again at each
// change while one of them is still in the field.
void TFrmLogin::EdtSenhaChange()
{
    const TSessao &s = Sessao();
    // textChanged also fires when the program sets the text, so nothing is checked before the form
    // is ready.
    if (s.Crinado || !s.FormReady || s.vMontando)
        return;
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtSenhaChange"));
    const QString t = EdtSenha->text();
    if ((t.contains(QLatin1Char('\'')) || t.contains(QLatin1Char('/'))) && Mensagem)
        Mensagem->Alerta(QStringLiteral("Caracteres proibidos: / e '"));
    Uteis::Trace(QStringLiteral("TFrmLogin.EdtSenhaChange_End"));
}

namespace {

// The eye of the sign-in password and those of the hosted account pages open together.
void MostrarSenhas(QWidget *form, QLineEdit *senha, bool mostrar)
{
    // The fields of the hosted pages are looked up by object name because this form holds no
    // pointers to them. Renaming EdtSenhaC, EdtSenhaCC or a button starting with BtnPass would
    // silently leave it out, since a search that finds nothing is no error.
    const auto modo = mostrar ? QLineEdit::Normal : QLineEdit::Password;
    senha->setEchoMode(modo);
    for (auto *e : form->findChildren<QLineEdit *>(QStringLiteral("EdtSenhaC"))
                       + form->findChildren<QLineEdit *>(QStringLiteral("EdtSenhaCC")))
        e->setEchoMode(modo);
    for (auto *b : form->findChildren<QToolButton *>())
        if (b->objectName().startsWith(QLatin1String("BtnPass")))
            Temas::Olho(b, mostrar);
}

}

// Connected to pressed, with its counterpart on released, so the password is readable just while
// the button is held down.
void TFrmLogin::BtnPassMouseDown()
{
    MostrarSenhas(this, EdtSenha, true);
}

void TFrmLogin::BtnPassMouseUp()
{
    MostrarSenhas(this, EdtSenha, false);
}

// Hides the panel without stopping any timer: the version check and the database update go on
// behind the usable form.
void TFrmLogin::ImgAguardeDblClick()
{
    PAguarde->hide();
}

// Swaps the logo for the version notes and back. The "tag" property holds the state, and while it
// has not been set it reads as 0, so the first click opens the notes. They are fetched at each
// opening; if that fails, the logo stays and the next click tries again.
void TFrmLogin::BtnVersaoClick()
{
    if (BtnVersao->property("tag").toInt() == 0) {
        try {
            MemoInfos->setPlainText(Uteis::GetTag(Entrada::Versao(), QStringLiteral("SQLEXEC")));
        } catch (const std::exception &e) {
            Shell::TratarExcecao(e);
            return;
        }
        MemoInfos->show();
        ImgLogo01->hide();
        BtnVersao->setProperty("tag", 1);
    } else {
        MemoInfos->hide();
        ImgLogo01->show();
        BtnVersao->setProperty("tag", 0);
    }
}

// Stores or clears what the next start may remember. It must run after the session has its token,
// because a new key is issued to the signed-in account. A failure to issue or revoke a key is
// logged and does not undo the sign-in.
void TFrmLogin::Lembrar(const QString &email, bool porChave)
{
    if (ChkLembrar->isChecked()) {
        Shell::GravarConfig(kLogin, QStringLiteral("LembraNome"), kSim);
        Shell::GravarConfig(kLogin, QStringLiteral("Nome"), Uteis::PersonalDataScrambler(QStringLiteral("E"), email));
    } else {
        Shell::GravarConfig(kLogin, QStringLiteral("LembraNome"), kNao);
        Shell::GravarConfig(kLogin, QStringLiteral("Nome"), QString());
    }

    // Kept because vChave may change below. With key A stored, a password sign-in that receives B
    // revokes A; a sign-in with A itself keeps it; with the box unticked vChave becomes empty and
    // A is revoked.
    const QString antiga = vChave;
    if (ChkSenha->isChecked()) {
        // A password sign-in gets a new key for this device; the one it replaces is revoked.
        if (!porChave) {
            try {
                vChave = Entrada::EmitirChave();
            } catch (const std::exception &e) {
                // Without a new key nothing can be remembered, so the old one must not stay in its
                // place; it is revoked below.
                vChave.clear();
                Uteis::AppendError(QStringLiteral("TFrmLogin.Lembrar - EmitirChave: ") + QString::fromUtf8(e.what()));
            }
        }
    } else {
        vChave.clear();
    }
    if (!antiga.isEmpty() && antiga != vChave) {
        try {
            Entrada::RevogarChave(antiga);
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmLogin.Lembrar - RevogarChave: ") + QString::fromUtf8(e.what()));
        }
    }
    // Follows the key and not the check box: when the box is ticked but no key came, "Não" is
    // stored and the next start shows the box unticked.
    if (!vChave.isEmpty()) {
        Shell::GravarConfig(kLogin, QStringLiteral("LembraSenha"), kSim);
        Shell::GravarConfig(kLogin, QStringLiteral("Senha"), Uteis::PersonalDataScrambler(QStringLiteral("E"), vChave));
    } else {
        Shell::GravarConfig(kLogin, QStringLiteral("LembraSenha"), kNao);
        Shell::GravarConfig(kLogin, QStringLiteral("Senha"), QString());
    }
    // Set even when the e-mail is not written to the settings, so in memory it names the account
    // that has just signed in.
    vEmailLembrado = email;
}

// The one way in for the button, the Return key, the automatic sign-in and a finished
// registration. It asks the server, fills the session, updates the remembered data and opens the
// main form; any refusal leaves the user on this form with the session's account unchanged.
void TFrmLogin::BtnEntrarClick()
{
    // An automatic sign-in that is still pending must not follow this one.
    TOpen->stop();
    BtnEntrar->setEnabled(false);
    // Enables the button again on every way out, including the early returns and an exception.
    // Until then a second click cannot start another sign-in while the server is answering.
    struct Reativa {
        TBotaoRet *b;
        ~Reativa() { b->setEnabled(true); }
    } reativa{BtnEntrar};
    Uteis::Trace(QStringLiteral("TFrmLogin.BtnEntrarClick"));
    TSessao &s = Sessao();

    // Saved before the server is asked, so the chosen theme is kept even if the sign-in fails.
    Shell::GravarConfig(kLogin, QStringLiteral("Tema"), RbOutLine->isChecked() ? QStringLiteral("Outline") : QStringLiteral("Medieval"));

    const QString email = EdtEmail->text().trimmed().toLower();
    const QString senha = EdtSenha->text();
    // A typed password wins over the stored key, which lets the user replace a key that no longer
    // works.
    const bool porChave = senha.isEmpty() && TemChave();
    Entrada::TConta conta;
    try {
        TEmCurso emCurso;
        conta = porChave ? Entrada::ComChave(email, vChave) : Entrada::ComSenha(email, senha);
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
        return;
    }
    if (!conta.ok) {
        if (porChave) {
            // The key was revoked or has expired: the password is needed again.
            vChave.clear();
            // The rejected key leaves the settings too, so it is not tried at the next start. The
            // check box is left alone: if it stays ticked, the coming password sign-in asks for a
            // new key.
            Shell::GravarConfig(kLogin, QStringLiteral("Senha"), QString());
            EdtSenha->setPlaceholderText(QStringLiteral("Senha"));
            EdtSenha->setFocus();
            if (Mensagem)
                Mensagem->Alerta(QStringLiteral("Sua senha lembrada não vale mais.\rDigite sua senha para entrar."));
        } else if (Mensagem) {
            // One text for an unknown e-mail and a wrong password: which one it was is not told.
            Mensagem->Alerta(QStringLiteral("e-Mail ou Senha Inválidos."));
        }
        return;
    }

    // Must be set before Lembrar, whose calls act for the signed-in account. It is also what
    // TAtuBDTimer is waiting for.
    s.vToken = conta.token;
    s.vID_USU = conta.id.trimmed();
    s.vUsuario = Uteis::PersonalDataScrambler(QStringLiteral("D"), conta.usuario);
    s.vAcesso = conta.acesso;
    {
        // The inner block ends the busy mark as soon as the key calls are done, before the main
        // form is shown.
        TEmCurso emCurso;
        Lembrar(email, porChave);
    }
    // The password does not stay in the hidden form. The empty field is also what allows the key
    // to be used if this form is shown again.
    EdtSenha->clear();
    if (TemChave())
        EdtSenha->setPlaceholderText(QStringLiteral("Senha lembrada neste computador"));

    hide();
    s.FormReady = false;
    Aparencia::GetSize(this);
    // The user may sign in before the postponed hub has been made, and it is needed in the next
    // step.
    CompletaResidentes();
    if (FrmInter) {
        Uteis::Trace(QStringLiteral("TFrmLogin.BtnEntrarClick_End"));
        Shell::MostrarFormulario(FrmInter);
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmLogin.BtnEntrarClick_End"));
}

// Applies the chosen theme to this form and to the shared pictures, and stores the choice. It runs
// at each change of the radio buttons and once from FormShow, which gives the form its first look.
void TFrmLogin::RbMedievalChange()
{
    TSessao &s = Sessao();
    if (s.Crinado)
        return;
    s.vTema = RbMedieval->isChecked() ? Temas::Medieval : Temas::Outline;
    const bool medieval = s.vTema == Temas::Medieval;
    Aparencia::Tema(this);

    // The two tiles preview their themes whatever is chosen.
    const int h = qMax(TemMed->height(), TemMed->minimumHeight());
    // The height used is never below the minimum, because before the first layout a tile may not
    // have its final size. At 40 pixels the corner radius is 40 / 6, which integer division makes
    // 6.
    TemMed->setStyleSheet(QStringLiteral("QFrame#TemMed { background-color: %1; border: 2px solid %2; border-radius: %3px; }"
                                         "QRadioButton { color: %4; font-weight: bold; }")
                              .arg(Temas::Couro.name(), Temas::Sela.name())
                              .arg(h / 6)
                              .arg(QStringLiteral("#2B1405")));
    // Half the height gives fully rounded ends: 20 pixels for a tile of 40.
    TemOut->setStyleSheet(QStringLiteral("QFrame#TemOut { background-color: %1; border: 1px solid black; border-radius: %2px; }"
                                         "QRadioButton { color: black; }")
                              .arg(Temas::Papel.name())
                              .arg(h / 2));

    Shell::GravarConfig(kLogin, QStringLiteral("Tema"), Temas::Nome(s.vTema));
    ImgLogo01->setPixmap(Temas::Logo(s.vTema));
    ImgAguarde->setPixmap(Temas::Aguarde(s.vTema));
    ImgBack01->setPixmap(Temas::Fundo(s.vTema));
    ImgBack01->setVisible(true);
    // The button faces of the chosen theme; %1 stays for the outline the press handlers set.
    static const char *const botoes[] = {"BtnVersao", "BtnEntrar", "BtnChaveC", "BtnConcluir", "BtnRecupera"};
    // The search goes through all descendants, so buttons on the hosted pages are found as well. A
    // name without a widget is skipped.
    for (const char *nome : botoes) {
        auto *b = findChild<QFrame *>(QLatin1String(nome));
        if (!b)
            continue;
        // All values go into one arg call, which does not look for markers inside inserted text.
        // The literal "%1" given for the border width thus survives as a marker for a later arg. A
        // button 42 pixels high gets a radius of 7 in the medieval theme and 21 in the other.
        const QString face = QStringLiteral("QFrame#%1 { border-image: url(:/temas/img/botao_%2.png) 0 0 0 0 stretch stretch;"
                                            " border-radius: %3px; border: %4px solid black; }"
                                            "QLabel { color: %5; background: transparent; border: none; }")
                                 .arg(QLatin1String(nome), medieval ? QStringLiteral("m") : QStringLiteral("o"),
                                      QString::number(medieval ? b->height() / 6 : b->height() / 2),
                                      QStringLiteral("%1"),
                                      medieval ? Temas::Pergaminho.name() : QStringLiteral("black"));
        // The property keeps the sheet with its open marker, so the outline can change without
        // building it again. At rest the width is 0, which turns the rule into "border: 0px solid
        // black".
        b->setProperty("tavroFolhaBase", face);
        b->setStyleSheet(face.arg(0));
    }
    // Both functions return references, so these assignments replace the shared pictures
    // themselves.
    Aparencia::Fundo() = Temas::Fundo(s.vTema);
    Aparencia::Aguarde() = Temas::Aguarde(s.vTema);
}

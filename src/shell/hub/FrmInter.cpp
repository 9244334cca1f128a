/*
 * Builds the hub window and runs its life from first show to sign-out. A show made by the program
 * enters FormShow, which records the login, decides whether a character opens by itself and hands
 * over to a chain of timers. TShow leads to TResize, which unlocks the page, and on the first
 * ordinary show also to the checks for invitations, polls and an unread message. Sessao() carries
 * the state shared with other forms, and Ganchos() the callbacks through which the hub opens them.
 * closeEvent takes the session down in a fixed order.
 */
#include "FrmInter.h"

#include "Aparencia.h"
#include "Ausencia.h"
#include "FalhaLigacao.h"
#include "BotaoRet.h"
#include "CarregaImagens.h"
#include "Concessoes.h"
#include "EmCurso.h"
#include "Enquetes.h"
#include "EsperaChamada.h"
#include "Campanha.h"
#include "Consulta.h"
#include "HubListas.h"
#include "Janelas.h"
#include "FrmModulo.h"
#include "FrmReport.h"
#include "Stores.h"
#include "Tags.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Temas.h"
#include "Trace.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QScrollArea>
#include <QStackedWidget>
#include <QSystemTrayIcon>
#include <cmath>
#include <memory>

TFrmInter *FrmInter = nullptr;

namespace {
// Below this width the pictures would squeeze the buttons.
constexpr int kLarguraComImagens = 760;
}

TFrmInter::TFrmInter(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmInter"));
    Uteis::Trace(QStringLiteral("TFrmInter.FormCreate"));
    // The hub's handler replaces the sign-in form's twin.
    Shell::InstalarManipulador([](const QString &m) { TFrmInter::ManipulaExcecoes(m); });
    setWindowTitle(QStringLiteral("Tavro"));

    // This label is in no layout, so FormShow and resizeEvent set its geometry by hand. PAguarde
    // below works the same way, but is raised to the top instead of lowered.
    ImgBackLbl = new QLabel(this);
    ImgBackLbl->setObjectName(QStringLiteral("ImgBack01"));
    ImgBackLbl->setScaledContents(true);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    TabControl1 = new TPilhaAtual(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    raiz->addWidget(Aparencia::Rolagem(TabControl1, this));
    TabInter = new QWidget(TabControl1);
    TabInter->setObjectName(QStringLiteral("TabInter"));
    TabControl1->addWidget(TabInter);

    auto *coluna = new QVBoxLayout(TabInter);
    coluna->setContentsMargins(24, 18, 24, 14);
    coluna->setSpacing(12);
    LbBemVindo = new QLabel(TabInter);
    LbBemVindo->setObjectName(QStringLiteral("LbBemVindo"));
    LbBemVindo->setAlignment(Qt::AlignCenter);
    QFont f = LbBemVindo->font();
    f.setPixelSize(22);
    f.setBold(true);
    LbBemVindo->setFont(f);
    coluna->addWidget(LbBemVindo);

    auto *meio = new QHBoxLayout;
    meio->setSpacing(16);
    LayLista = new QWidget(TabInter);
    LayLista->setObjectName(QStringLiteral("LayLista"));
    auto *lista = new QVBoxLayout(LayLista);
    lista->setContentsMargins(0, 0, 0, 0);
    Listas = new THubListas(LayLista);
    lista->addWidget(Listas);
    meio->addWidget(LayLista, 3);

    LayImgs = new QWidget(TabInter);
    LayImgs->setObjectName(QStringLiteral("LayImgs"));
    auto *imgs = new QVBoxLayout(LayImgs);
    imgs->setContentsMargins(0, 0, 0, 0);
    for (QLabel **img : {&ImgTop, &ImgMid, &ImgBot}) {
        *img = new QLabel(LayImgs);
        (*img)->setAlignment(Qt::AlignCenter);
        (*img)->setScaledContents(false);
        (*img)->setMinimumSize(1, 1);
        (*img)->setCursor(Qt::PointingHandCursor);
        // Equal stretch gives each picture about a third of the column. The 1 by 1 minimum lets a
        // label shrink below the size of its pixmap; without it a large picture would hold the
        // column open.
        imgs->addWidget(*img, 1);
    }
    ImgTop->setObjectName(QStringLiteral("ImgTop"));
    ImgMid->setObjectName(QStringLiteral("ImgMid"));
    ImgBot->setObjectName(QStringLiteral("ImgBot"));
    Listas->LigarBanners(ImgTop, ImgMid, ImgBot);
    meio->addWidget(LayImgs, 2);
    // Shown once a picture arrives (and there is room beside the buttons).
    LayImgs->hide();
    coluna->addLayout(meio, 1);

    // The new-character panel, the id field and the callout belong to the lists.
    LayNovo = Listas->LayNovo;
    EdtID_Per = Listas->EdtID_Per;
    Tutorial = Listas->Tutorial;

    PExcluir = new QFrame(TabInter);
    PExcluir->setObjectName(QStringLiteral("PExcluir"));
    PExcluir->hide();
    coluna->addWidget(PExcluir);

    auto *rodape = new QHBoxLayout;
    rodape->addStretch(1);
    LayReport = new QWidget(TabInter);
    LayReport->setObjectName(QStringLiteral("LayReport"));
    auto *report = new QHBoxLayout(LayReport);
    report->setContentsMargins(0, 0, 0, 0);
    BtnReport = new TBotaoRet("BtnReport", QStringLiteral("Relatar um Problema"), LayReport);
    BtnReport->setFixedSize(210, 36);
    report->addWidget(BtnReport);
    rodape->addWidget(LayReport);
    auto *sair = new QToolButton(TabInter);
    sair->setObjectName(QStringLiteral("BtnClose"));
    sair->setText(QStringLiteral("Sair"));
    sair->setCursor(Qt::PointingHandCursor);
    rodape->addWidget(sair);
    coluna->addLayout(rodape);
    connect(static_cast<TBotaoRet *>(BtnReport), &TBotaoRet::clicked, this, &TFrmInter::BtnReportClick);
    connect(sair, &QToolButton::clicked, this, &TFrmInter::BtnCloseClick);

    PAguarde = new QFrame(this);
    PAguarde->setObjectName(QStringLiteral("PAguarde"));
    auto *aguarde = new QVBoxLayout(PAguarde);
    aguarde->addStretch(1);
    ImgAgrdLbl = new QLabel(PAguarde);
    ImgAgrdLbl->setObjectName(QStringLiteral("ImgAguarde"));
    ImgAgrdLbl->setAlignment(Qt::AlignCenter);
    lblStatus = new QLabel(QStringLiteral("Montando Formulário"), PAguarde);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblStatus->setAlignment(Qt::AlignCenter);
    aguarde->addWidget(ImgAgrdLbl);
    aguarde->addWidget(lblStatus);
    aguarde->addStretch(1);
    PAguarde->hide();

    // These timers act as single steps: each handler first stops its own timer, and the next step
    // is started explicitly. A new early return in a handler must therefore start whatever comes
    // next, or the page stays locked or the later checks are not made.
    TShow = Shell::Temporizador(this, "TShow", 50);
    TMontaConvite = Shell::Temporizador(this, "TMontaConvite", 50);
    TQuiz = Shell::Temporizador(this, "TQuiz", 250);
    TConexao = Shell::Temporizador(this, "TConexao", 10000);
    TResize = Shell::Temporizador(this, "TResize", 250);
    connect(TShow, &QTimer::timeout, this, &TFrmInter::TShowTimer);
    connect(TMontaConvite, &QTimer::timeout, this, &TFrmInter::TMontaConviteTimer);
    connect(TQuiz, &QTimer::timeout, this, &TFrmInter::TQuizTimer);
    connect(TConexao, &QTimer::timeout, this, &TFrmInter::TConexaoTimer);
    connect(TResize, &QTimer::timeout, this, &TFrmInter::TResizeTimer);

    // Creation: first-show flag false, the hub's page, top left, no account panel.
    vPrimeiroShow = false;
    TabControl1->setCurrentWidget(TabInter);
    Aparencia::Colocar(this, QRect(QPoint(0, 0), size()));
    PExcluir->hide();
    // Marks the first TConexaoTimer pass, the one that also fetches an unread message. That pass
    // overwrites the property, so later ones skip the fetch.
    TConexao->setProperty("tag", QStringLiteral("Iniciando"));
    Uteis::Trace(QStringLiteral("TFrmInter.FormCreate_End"));
}

TGanchosHub &TFrmInter::Ganchos()
{
    // One set of hooks for the whole program, reached without a hub instance. A hook may be unset,
    // so the code here tests it before calling and goes on without it.
    static TGanchosHub g;
    return g;
}

namespace {

QString Agora()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}

}

void TFrmInter::Status(const QString &texto)
{
    lblStatus->setText(texto);
}

void TFrmInter::Reaparece()
{
    // FormShow clears this flag too, but show() on a hub that is already visible sends no show
    // event and FormShow would not run. Once it is cleared, TResizeTimer may set FormReady again.
    vEntregue = false;
    show();
    raise();
    if (!Listas || (Listas->Modo() != QLatin1Char('C') && Listas->Modo() != QLatin1Char('P')))
        return;
    try {
        Listas->ListaCP();
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
    }
}

void TFrmInter::showEvent(QShowEvent *event)
{
    // Spontaneous show events come from the window system, for example on a restore after
    // minimising. They must not run FormShow, which would record another login and lock the page
    // again.
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmInter::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmInter.FormShow"));
    vEntregue = false;
    TSessao &s = Sessao();
    Aparencia::Tema(this);
    ImgBackLbl->setGeometry(rect());
    ImgBackLbl->lower();

    // The page is locked and covered before the requests below, so nobody can click on a
    // half-prepared hub. TResizeTimer lifts both, or TShowTimer when a character opens directly.
    TabControl1->setEnabled(false);
    PAguarde->setGeometry(rect());
    PAguarde->raise();
    PAguarde->show();
    Status(QStringLiteral("Montando Formulário"));
    PExcluir->hide();
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
    LbBemVindo->setText(QStringLiteral("Olá, %1!").arg(s.vUsuario));

    try {
        TEmCurso emCurso;
        // "<session><address:port>": the id up to the first "><", the address up to ":".
        const QString sessao = Uteis::ServerSession();
        // With the id ab7 and the address part host:211 the separator is found at 4, so mid(1, 3)
        // gives ab7 and the text before the colon gives host. Without a separator both stay empty,
        // and an address without a colon is recorded as empty.
        const int sep = sessao.indexOf(QLatin1String("><"));
        const QString idSessao = sep > 0 ? sessao.mid(1, sep - 1) : QString();
        QString endereco;
        if (sep >= 0) {
            const QString resto = sessao.mid(sep + 2);
            const int doisPontos = resto.indexOf(QLatin1Char(':'));
            endereco = doisPontos >= 0 ? resto.left(doisPontos) : QString();
        }
        Aparencia::SetSize(this);
        // closeEvent passes this id to GravarDesconexao with the sign-out time. FormShow runs
        // again whenever a hidden hub is shown, so the id then changes to that of the newest
        // record.
        s.vID_LOGIN = Uteis::ServerSave(QStringLiteral("logins"), QStringLiteral("logins"), QStringLiteral("0"),
                                        QStringLiteral("ID_USU,USUARIO,CONEXAO,SESSAO,TCPIP,PLATAFORMA,VERSAO"),
                                        QStringList{s.vID_USU, s.vUsuario, Agora(), idSessao, endereco,
                                                    QStringLiteral("WINDOWS"), s.vVersao});
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
    }

    LayNovo->hide();
    s.vID_CMPConvite.clear();
    s.vPendentes.clear();
    EdtID_Per->setVisible(s.vAcesso == 5);

    // The hub is now the main window: closing it ends the program.
    emit Principal();

    s.vMestre = false;
    s.vVTTAberto = false;
    TShow->setInterval(qMax(1, s.vTimer));
    TMontaConvite->setInterval(qMax(1, s.vTimer));

    try {
        TEmCurso emCurso;
        // A character from the command line opens directly only for its campaign's master,
        // or for the player the master lent it to while the server still holds that grant.
        if (!s.vParamPer.isEmpty()) {
            // The master is found in two lookups, from character to campaign and from campaign to
            // user. An empty answer is not a match, even against an empty vID_USU. When the
            // character is accepted, vAbrirPer is cleared so that just one of the two can open.
            const QString cmp = Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                  QStringLiteral("ID_CMP"), s.vParamPer);
            const QString mestre = Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                                     QStringLiteral("ID_USU"), cmp);
            const bool ehMestre = !mestre.trimmed().isEmpty() && mestre.trimmed() == s.vID_USU;
            if (!ehMestre && !Concessoes::Viva(s.vParamPer.toLongLong(), s.vID_USU.trimmed().toLongLong()))
                s.vParamPer.clear();
            else
                s.vAbrirPer.clear();
        }
        if (!s.vAbrirPer.isEmpty()) {
            const QString dono = Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                   QStringLiteral("ID_USU"), s.vAbrirPer);
            if (dono.trimmed() != s.vID_USU)
                s.vAbrirPer.clear();
        }
    } catch (const std::exception &e) {
        // Without an answer nothing opens by itself.
        s.vParamPer.clear();
        s.vAbrirPer.clear();
        Shell::TratarExcecao(e);
    }

    Status(QStringLiteral("Montando Buscando Convites"));
    // The rest of the set-up continues from the timer, after control has returned to the event
    // loop, so the window and PAguarde can be painted before the next requests.
    TShow->start();
    Uteis::Trace(QStringLiteral("TFrmInter.FormShow_End"));
}

void TFrmInter::TShowTimer()
{
    TShow->stop();
    Uteis::Trace(QStringLiteral("TFrmInter.TShowTimer"));
    TSessao &s = Sessao();
    s.Crinado = false;

    if (!s.vParamPer.isEmpty() || !s.vAbrirPer.isEmpty()) {
        // Direct opening replaces the ordinary start. With the first show marked as done, a later
        // show of the hub does not load the pictures or start the invitation check.
        vPrimeiroShow = true;
        TabControl1->setEnabled(true);
        PAguarde->hide();
        Uteis::CreateStores();
        Uteis::LimpaCamp();
        Uteis::LimpaPer();
        s.vMestre = false;
        s.vID_PER = !s.vParamPer.isEmpty() ? s.vParamPer : s.vAbrirPer;
        s.FormReady = false;
        Aparencia::GetSize(this);
        s.vMontagemManual = false;
        if (const auto &abrir = Ganchos().AbrirPersonagem) {
            hide();
            try {
                abrir();
            } catch (const std::exception &e) {
                show();
                Shell::TratarExcecao(e);
            }
        } else {
            Uteis::AppendError(QStringLiteral("TFrmInter.TShowTimer - AbrirPersonagem: a ficha não está disponível"));
        }
        Uteis::Trace(QStringLiteral("TFrmInter.TShowTimer_End"));
        return;
    }

    if (!vPrimeiroShow) {
        setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
        try {
            TEmCurso emCurso;
            // Position in the reply decides the role: the first three rows are picture addresses,
            // the next three the links kept for top, middle and bottom. With four rows vLinkTop
            // gets the fourth, and value() gives an empty string for the other two.
            const QString links = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("gerlinks"),
                                                    QStringLiteral("LINK"), QStringLiteral("ID < 9"), QString());
            QStringList link;
            Uteis::RecordReader r(links);
            while (r.next())
                link << r.value(u"LINK").trimmed();
            QLabel *imgs[] = {ImgTop, ImgMid, ImgBot};
            for (int i = 0; i < 3 && i < link.size(); ++i) {
                if (link[i].isEmpty())
                    continue;
                // An unreachable host makes VerificarImagem throw; this inner guard confines that
                // to one picture and the loop goes on with the next.
                try {
                    WebImg(imgs[i], link[i]);
                } catch (const std::exception &) {
                    // A picture that cannot be fetched leaves the design's one.
                }
            }
            MostrarImagens();
            vLinkTop = link.value(3);
            vLinkMid = link.value(4);
            vLinkBot = link.value(5);
        } catch (const std::exception &e) {
            // Without the links the start still goes on: invitations are checked, and TResize runs
            // because it is the step that unlocks the page. The first show counts as done here
            // too, so a later show does not ask for the pictures again.
            TMontaConvite->start();
            Shell::TratarExcecao(e);
            vPrimeiroShow = true;
            Status(QStringLiteral("Redimensionando"));
            TResize->start();
            return;
        }
        TMontaConvite->start();
    }
    vPrimeiroShow = true;
    Status(QStringLiteral("Redimensionando"));
    TResize->start();
    Uteis::Trace(QStringLiteral("TFrmInter.TShowTimer_End"));
}

void TFrmInter::TMontaConviteTimer()
{
    TMontaConvite->stop();
    // While Ocupado reports work under way the step only starts its timer again and retries one
    // interval later. Timers also fire inside nested event loops such as the one in Pedir, so
    // without this test a step could begin in the middle of another.
    if (TEmCurso::Ocupado()) {
        TMontaConvite->start();
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmInter.TMontaConviteTimer"));
    const TSessao &s = Sessao();
    try {
        TEmCurso emCurso;
        const QString convite = Uteis::LookupName(QStringLiteral("logins"), QStringLiteral("usuario"),
                                                  QStringLiteral("CONVITE"), s.vID_USU);
        if (convite.trimmed() == QLatin1String("0")) {
            TQuiz->start();
            return;
        }
        // The 0 in front of the id keeps the condition complete when vID_USU is empty: user 57
        // gives ID_USU = 057, which compares as 57, and no user gives ID_USU = 0. The poll and
        // message filters are built the same way.
        const QString abertos = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"),
                                                  QStringLiteral("ID"),
                                                  QStringLiteral("SIT = 1 and ID_USU = 0") + s.vID_USU,
                                                  QStringLiteral("1"));
        // When the hook takes over, TQuiz is not started from here. With no open invitation, or no
        // hook, the chain goes straight on to the polls, as it also does after a failure.
        if (Uteis::RecordCount(abertos) > 0 && Ganchos().MostrarConvites)
            Ganchos().MostrarConvites();
        else
            TQuiz->start();
    } catch (const std::exception &e) {
        TQuiz->start();
        Shell::TratarExcecao(e);
    }
    Uteis::Trace(QStringLiteral("TFrmInter.TMontaConviteTimer_End"));
}

void TFrmInter::TQuizTimer()
{
    TQuiz->stop();
    if (TEmCurso::Ocupado()) {
        TQuiz->start();
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmInter.TQuizTimer"));
    TSessao &s = Sessao();
    try {
        TEmCurso emCurso;
        const QString pendentes = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                                                    QStringLiteral("ID_QUIZ"),
                                                    QStringLiteral("Coalesce(RESP,'') = '' and ID_USU = 0") + s.vID_USU,
                                                    QString());
        // Counts the user's pending polls, though one pass examines just the first. With three
        // pending and the first closed, that one is deleted, TQuiz starts again and the next pass
        // finds two. With none pending, TConexao takes over.
        const int qtd = Uteis::RecordCount(pendentes);
        if (qtd == 0) {
            TConexao->start();
            return;
        }
        s.vID_QUIZ = Uteis::GetTag(pendentes, QStringLiteral("ID_QUIZ")).trimmed();
        if (Uteis::EnqueteEmAberto(s.vID_QUIZ)) {
            s.FormReady = false;
            Aparencia::GetSize(this);
            s.CallingFormName = QStringLiteral("FrmInter");
            if (const auto &quizForm = Ganchos().MostrarQuiz)
                quizForm(qtd);
            TConexao->start();
            return;
        }
        // A closed or expired poll: nobody needs to answer it any more.
        Uteis::ServerExec(QStringLiteral("Delete from campanha.respquiz where Coalesce(RESP,'') = '' and ID_QUIZ = 0")
                          + s.vID_QUIZ);
        if (qtd > 1)
            TQuiz->start();
        else
            TConexao->start();
    } catch (const std::exception &e) {
        TConexao->start();
        Shell::TratarExcecao(e);
    }
    Uteis::Trace(QStringLiteral("TFrmInter.TQuizTimer_End"));
}

void TFrmInter::TConexaoTimer()
{
    TConexao->stop();
    if (TEmCurso::Ocupado()) {
        TConexao->start();
        return;
    }
    // The first pass comes after the 10 seconds given in the constructor; from here on the
    // interval is one minute.
    TConexao->setInterval(60000);
    const TSessao &s = Sessao();
    try {
        TEmCurso emCurso;
        if (TConexao->property("tag").toString() == QLatin1String("Iniciando")) {
            // The marker changes before the requests, so when one of them fails the next pass does
            // not fetch the message again.
            TConexao->setProperty("tag", QStringLiteral("Lida"));
            const QString msg = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("mensagem"),
                                                  QStringLiteral("ID,MENSAGEM"),
                                                  QStringLiteral("LIDA <> 1 and ID_USU = 0") + s.vID_USU,
                                                  QStringLiteral("1"));
            const QString texto = Uteis::GetTag(msg, QStringLiteral("MENSAGEM"));
            const QString id = Uteis::GetTag(msg, QStringLiteral("ID")).trimmed();
            if (!texto.trimmed().isEmpty() && Mensagem)
                Mensagem->OK(texto);
            if (!id.isEmpty())
                Uteis::ServerExec(QStringLiteral("update logins.mensagem set LIDA = 1 where ID = 0") + id);
        }
        // Keeps the server link in use.
        TConexao->setProperty("tag", Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                                                       QStringLiteral("ID_QUIZ"), QStringLiteral("1")));
    } catch (const std::exception &e) {
        // The timer starts again before the error is handled, so the calls continue while the
        // server is away and notice when it answers again.
        TConexao->start();
        Shell::TratarExcecao(e);
        return;
    }
    TConexao->start();
}

void TFrmInter::MostrarImagens()
{
    // The test looks at the stored original, which WebImg sets after a picture has loaded, and not
    // at the label's pixmap. With one picture loaded, a hub 759 pixels wide hides the column and
    // one of 760 shows it.
    bool alguma = false;
    for (QLabel *img : {ImgTop, ImgMid, ImgBot})
        alguma = alguma || !img->property("original").value<QPixmap>().isNull();
    LayImgs->setVisible(alguma && width() >= kLarguraComImagens);
}

void TFrmInter::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    MostrarImagens();
    ImgBackLbl->setGeometry(rect());
    PAguarde->setGeometry(rect());
    // start() on a running timer restarts it, so dragging the window's edge rescales the pictures
    // once, 250 ms after the last resize event. Until FormReady is set, the show sequence starts
    // TResize itself.
    if (Sessao().FormReady)
        TResize->start();
}

void TFrmInter::TResizeTimer()
{
    TResize->stop();
    Aparencia::GetSize(this);
    try {
        // The layout gives each picture a third of LayImgs; a fixed height here would
        // grow the window on every resize.
        const int terco = qMax(1, qRound(LayImgs->height() / 3.0));
        // Scaling starts from the full-size original, since rescaling the shown pixmap would lose
        // detail with each change. In a LayImgs 600 high a picture gets at most 200, or less when
        // its width is the tighter limit.
        for (QLabel *img : {ImgTop, ImgMid, ImgBot}) {
            const QPixmap p = img->property("original").value<QPixmap>();
            if (!p.isNull())
                img->setPixmap(p.scaled(qMax(1, img->width()), terco, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } catch (...) {
        if (Mensagem)
            Mensagem->Erro(QStringLiteral("Erro ao redimensionar imagens."));
    }
    // The hub stays on screen under a form opened from it: that form's set-up says when
    // the session is ready, not this late step of the hub's.
    if (!vEntregue)
        Sessao().FormReady = true;
    // Reached after a failed rescale as well, so a picture cannot keep the page locked.
    TabControl1->setEnabled(true);
    PAguarde->hide();
}

void TFrmInter::BtnReportClick()
{
    Uteis::Trace(QStringLiteral("TFrmInter.BtnReportClick"));
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    if (const auto &abrir = Ganchos().AbrirReport) {
        abrir();
    } else {
        if (!FrmReport) {
            // Made on the first click and reused afterwards. As the hub's child it is deleted with
            // the hub, while the window flag gives it a window of its own. The destroyed handler
            // empties the pointer, so a later click builds a new form.
            FrmReport = new TFrmReport(this);
            FrmReport->setWindowFlag(Qt::Window);
            connect(FrmReport, &QObject::destroyed, [] { FrmReport = nullptr; });
            // Closing the report form brings the hub back.
            connect(FrmReport, &TFrmReport::Fechado, this, &QWidget::show);
        }
        Shell::MostrarFormulario(FrmReport);
    }
    Uteis::Trace(QStringLiteral("TFrmInter.BtnReportClick_End"));
}

void TFrmInter::BtnCloseClick()
{
    try {
        close();
    } catch (...) {
    }
}

namespace {

// One synchronous request; the reply is released by the caller's guard.
QNetworkReply *Pedir(QNetworkAccessManager &nam, const QString &verbo, const QUrl &url, int timeoutMs)
{
    QNetworkRequest req(url);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    if (timeoutMs > 0)
        req.setTransferTimeout(timeoutMs);
    QNetworkReply *r = verbo == QLatin1String("HEAD") ? nam.head(req) : nam.get(req);
    const Uteis::TEsperaChamada espera;
    QEventLoop loop;
    QObject::connect(r, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished does not signal again, and entering the loop then would
    // wait for ever. User input is held back during the wait, but timers still fire.
    if (!r->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return r;
}

}

bool TFrmInter::VerificarImagem(const QString &URL)
{
    const QString url = URL.trimmed();
    // The loader's rule: http or https with a host ("file:///http/x" is no web address).
    if (!Imagens::EnderecoAceito(url))
        return false;
    // The manager is declared before the reply's guard so that the reply is deleted first. The
    // manager owns its replies and would otherwise delete this one before the guard does.
    QNetworkAccessManager nam;
    // A host that never answers must not hold the hub forever.
    std::unique_ptr<QNetworkReply> r(Pedir(nam, QStringLiteral("HEAD"), QUrl(url), 20000));
    // Status 0 means that no HTTP answer came, for example after a timeout, and is thrown to the
    // caller. An answer gives a plain result: 404 is false, 200 with text/html is false, 200 with
    // image/png is true.
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0)
        throw std::runtime_error(r->errorString().toStdString());
    return status == 200 && r->header(QNetworkRequest::ContentTypeHeader).toString().startsWith(QLatin1String("image/"));
}

bool TFrmInter::WebImg(QLabel *Img, const QString &URL)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmInter.WebImg (") + URL + QLatin1Char(')');
    Uteis::TraceProc();
    // This check stands outside the try, so an unreachable host reaches the caller as an
    // exception, while later failures return false. The label changes only after the data has
    // decoded as a picture; until then it keeps what it showed.
    if (!Img || !VerificarImagem(URL))
        return false;
    try {
        QNetworkAccessManager nam;
        std::unique_ptr<QNetworkReply> r(Pedir(nam, QStringLiteral("GET"), QUrl(URL.trimmed()), 20000));
        if (r->error() != QNetworkReply::NoError)
            return false;
        QPixmap p;
        if (!p.loadFromData(r->readAll()))
            return false;
        Img->setProperty("original", p);
        // A label 1 pixel wide has no useful size to scale to, so it takes the whole picture and
        // TResizeTimer fits it later from the original.
        Img->setPixmap(Img->width() > 1 ? p.scaled(Img->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation) : p);
        return true;
    } catch (...) {
        return false;
    }
}

bool TFrmInter::Notificar(const QString &nome, const QString &titulo, const QString &texto)
{
    Uteis::Trace(QStringLiteral("TFrmInter.Notificar"));
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString servico = QStringLiteral("org.freedesktop.Notifications");
    // The desktop service is used when it is already present on the bus. A call that ends in an
    // error falls through to the tray, so false means that neither route worked.
    if (bus.isConnected() && bus.interface() && bus.interface()->isServiceRegistered(servico)) {
        QDBusInterface n(servico, QStringLiteral("/org/freedesktop/Notifications"), servico, bus);
        QVariantMap dicas;
        dicas.insert(QStringLiteral("desktop-entry"), QStringLiteral("tavro"));
        dicas.insert(QStringLiteral("x-tavro-nome"), nome);
        const QDBusMessage r = n.call(QStringLiteral("Notify"), QStringLiteral("Tavro"), uint(0), QString(), titulo,
                                      texto, QStringList(), dicas, int(-1));
        if (r.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    // No notification service: a message from the tray icon, where there is a tray.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        if (!vBandeja) {
            vBandeja = new QSystemTrayIcon(QIcon(Temas::Logo(Sessao().vTema)), this);
            vBandeja->setToolTip(QStringLiteral("Tavro"));
        }
        vBandeja->show();
        vBandeja->showMessage(titulo, texto, QSystemTrayIcon::Information);
        return true;
    }
    Uteis::AppendError(QStringLiteral("TFrmInter.Notificar - ") + nome + QStringLiteral(": sem serviço de notificações"));
    return false;
}

bool TFrmInter::MensagemDeConexao(const QString &mensagem)
{
    return Uteis::FalhaLigacao::Eh(mensagem);
}

void TFrmInter::ManipulaExcecoes(const QString &mensagem, const QString &nome)
{
    if (Sessao().vTrace) {
        const QTime t = QTime::currentTime();
        Uteis::TraceBuffer() += t.toString(QStringLiteral("hh:mm:ss:")) + QString::number(t.msec()) + QLatin1Char(' ')
            + mensagem + QLatin1Char('\r');
        if (QClipboard *c = QGuiApplication::clipboard())
            c->setText(Uteis::TraceBuffer());
    }
    Uteis::ErrorBuffer() += QStringLiteral("Procedimento: ") + Uteis::ProcAtual() + QLatin1Char('\r') + mensagem
        + QLatin1Char('\r') + QStringLiteral("Procedimento Anterior: ") + Uteis::ProcAnterior();

    // Lost connections go to Ausencia, other errors to the message dialog, which queues them and
    // returns at once. A failure before Mensagem exists shows no dialog but is still recorded by
    // AppendError below.
    if (MensagemDeConexao(mensagem)) {
        // One notice while the server is away, not a dialog per failed call.
        Shell::Ausencia().Falhou(Shell::TAcaoUsuario::Ativa());
    } else if (Mensagem) {
        Mensagem->Erro(mensagem);
    }
    Uteis::AppendError(mensagem);
}

void TFrmInter::FechaJanelasAbertas()
{
    // Windows still open (a character's pages) save as they hide: they go while the
    // session holds, since after the sign-out the server refuses those saves. A page that
    // brings back another as it hides is seen on the next pass.
    for (int passo = 0; passo < 3; ++passo) {
        // The limit of three passes stops pages that keep bringing each other back from holding up
        // the exit. A pass that finds no window ends the search early. One whose hide() threw
        // still counts, so the next pass looks at it again.
        bool alguma = false;
        for (QWidget *t : QApplication::topLevelWidgets()) {
            if (t == this || !t->isVisible() || t->windowType() == Qt::Popup || t->windowType() == Qt::ToolTip)
                continue;
            try {
                t->hide();
            } catch (const std::exception &e) {
                Uteis::AppendError(QStringLiteral("TFrmInter.FormClose - ") + t->objectName() + QStringLiteral(": ")
                                   + QString::fromUtf8(e.what()));
            }
            alguma = true;
        }
        if (!alguma)
            return;
    }
}

void TFrmInter::closeEvent(QCloseEvent *event)
{
    // Shutdown: one guard; a failing step skips the rest and the program still ends.
    TShow->stop();
    // These timers stop first so that no invitation, poll or connection step begins while the
    // session is being taken down.
    TMontaConvite->stop();
    TQuiz->stop();
    TConexao->stop();
    FechaJanelasAbertas();
    try {
        Shell::GravarConfig(QStringLiteral("Login"), QStringLiteral("AutoTemp"), QStringLiteral("Sim"));
        if (const auto &fim = Shell::Ligacoes().GravarDesconexao)
            fim(Sessao().vID_LOGIN, Agora());
        // The server forgets this run's session token (a remembered device key stays).
        try {
            if (FrmModulo && !Sessao().vToken.isEmpty())
                FrmModulo->MetodosClient()->Sair();
        } catch (const std::exception &e) {
            // Sair has its own guard: when the server cannot be reached the failure is logged, and
            // the token is still cleared, FecharModulo still gets its turn and the program goes on
            // to quit.
            Uteis::AppendError(QStringLiteral("TFrmInter.FormClose - Sair: ") + QString::fromUtf8(e.what()));
        }
        Sessao().vToken.clear();
        if (const auto &fechar = Shell::Ligacoes().FecharModulo)
            fechar();
        emit Encerrado();
        QCoreApplication::quit();
    } catch (...) {
    }
    event->accept();
}

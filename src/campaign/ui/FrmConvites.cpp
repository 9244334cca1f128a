/*
 * Lists the user's campaign invitations, shows the members and rules of the one clicked, and
 * records acceptances and refusals. MontaConvites is the centre: it rebuilds the left grid from
 * the server and may stop midway to ask a question through Mensagem. The answer comes back to a
 * handler set up by registrarRespostas, which writes the new state, creates a character or runs
 * MontaConvites again. The form can also work unseen as the hub's start-up check, so its paths end
 * in ContinuaHub, which starts the hub's TQuiz.
 */
#include "FrmConvites.h"

#include "AbridoresJogadores.h"
#include "Aparencia.h"
#include "Abridores.h"
#include "Campanha.h"
#include "Conexao.h"
#include "Consulta.h"
#include "Contas.h"
#include "ControlesJogadores.h"
#include "Convites.h"
#include "FrmCampanha.h"
#include "FrmInter.h"
#include "HubListas.h"
#include "Janelas.h"
#include "Listas.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QHBoxLayout>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QInputDialog>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QShowEvent>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

// The constructor sets this and the destructor clears it, but only if it still points to the form
// being destroyed. The answer handlers look it up when they run instead of capturing a form, hence
// their null tests.
TFrmConvites *FrmConvites = nullptr;

namespace {

// Owner key of the answer handlers. It is the same for each instance of the form, so removing by
// this key also removes handlers that a newer instance registered.
const QString kDonoConvites = QStringLiteral("TFrmConvites");
// Stands in the character column for users who belong to the campaign through an invitation in
// state 4 or 5 and not through a character row.
const QString kSemPersonagemConvites = QStringLiteral("? Personagem ?");

QString tag(const QString &registro, const char *nome)
{
    return Uteis::GetTag(registro, QLatin1String(nome));
}

// An id without digits gives an empty name and no lookup is made. The stored USUARIO value must go
// through PersonalDataScrambler before it can be shown.
QString nomeUsuario(const QString &id)
{
    if (Uteis::DigitsOnly(id).isEmpty())
        return {};
    return Uteis::PersonalDataScrambler(QStringLiteral("D"), Uteis::LookupName(QStringLiteral("logins"),
                                                                               QStringLiteral("usuario"),
                                                                               QStringLiteral("USUARIO"), id))
        .trimmed();
}

using CampanhaUi::botao;

// The answer buttons feel pressed: half opacity and the darker fill while held down.
void Pressao(QPushButton *b)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: #D99C6F; color: black; }"
                                    "QPushButton:pressed { background-color: #D99C40; }"));
    // The button owns the effect, and the effect is also the context of both connections. If it is
    // ever replaced or deleted, the lambdas are disconnected with it and cannot touch a dead
    // pointer.
    auto *efeito = new QGraphicsOpacityEffect(b);
    efeito->setOpacity(1.0);
    b->setGraphicsEffect(efeito);
    QObject::connect(b, &QPushButton::pressed, efeito, [efeito] { efeito->setOpacity(0.5); });
    QObject::connect(b, &QPushButton::released, efeito, [efeito] { efeito->setOpacity(1.0); });
}

// Here the grids' headers take the theme's colour.
QTableWidget *gradeConvites(QWidget *pai, const char *nome, const QStringList &titulos, const QList<int> &ocultas)
{
    auto *g = CampanhaUi::grade(pai, nome, titulos, ocultas);
    // The colour is chosen from the session's theme when the grid is built, so this line alone
    // does not follow a later change of theme.
    g->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; }")
                                             .arg(Sessao().vTema == 0 ? QStringLiteral("#D99C6F")
                                                                      : QStringLiteral("#DAD6CC")));
    return g;
}

// The invitation and campaign a question was asked about, as its answer reads them.
struct TAlvo {
    QString idConvite, idCmp, nome;
};

// Undoes the packing done by Pergunta: Tag holds the invitation, TagString the campaign and its
// name. Only the first bar separates, since a name may contain bars itself: Tag 7 with
// "12|Reino|Norte" gives invitation 7, campaign 12 and the name "Reino|Norte".
TAlvo alvoDe(const TContextoResposta &r)
{
    const QStringList p = r.tagString.split(QLatin1Char('|'));
    return {QString::number(r.tag), p.value(0), p.mid(1).join(QLatin1Char('|'))};
}

// Moves an invitation to a new state under the current user's id. As the code uses them: 0 is open
// to anyone, 1 a personal invitation not yet answered, 2 a request the master is examining, 3
// accepted by the master, 5 accepted, 6 refused by the user, 7 refused by the master. State 4
// counts as membership along with 5. The values must stay in the order of the column list.
void gravaSit(const QString &idConvite, const QString &sit)
{
    Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("convite"), idConvite, QStringLiteral("SIT,ID_USU"),
                      QStringList{sit, Uteis::DigitsOnly(Sessao().vID_USU)});
}

// Handlers are keyed by question and button position: 60 offers a personal invitation or a new
// character, 212 follows the master's acceptance, 215 follows the Aceitar button. An unused button
// is passed as an empty caption, so "Não" is still answer 3.
void registrarRespostas()
{
    TRespostas &t = Respostas();
    // Drops the handlers left by an earlier form, so that building the form again does not
    // register them twice.
    t.Remover(kDonoConvites);
    // 61: accepted without a character.
    t.Registrar(60, 1, kDonoConvites, [](const TContextoResposta &r) {
        const TAlvo a = alvoDe(r);
        gravaSit(a.idConvite, QStringLiteral("5"));
        Uteis::LogCampaign(a.idCmp, Sessao().vUsuario, QString(),
                           QStringLiteral("Aceitou seu convite de ingressar na campanha"));
        if (FrmConvites)
            FrmConvites->MontaConvites(0);
    });
    // 62: the hub's new character panel creates the character for this invitation.
    t.Registrar(60, 2, kDonoConvites, [](const TContextoResposta &r) {
        const TAlvo a = alvoDe(r);
        if (FrmConvites)
            FrmConvites->CriaPersonagem(true, a.idConvite, a.idCmp);
    });
    // 63: refused.
    t.Registrar(60, 3, kDonoConvites, [](const TContextoResposta &r) {
        const TAlvo a = alvoDe(r);
        gravaSit(a.idConvite, QStringLiteral("6"));
        Sessao().vID_CMPConvite.clear();
        if (FrmConvites)
            FrmConvites->MontaConvites(0);
        else if (FrmInter && FrmInter->TQuiz)
            FrmInter->TQuiz->start();
    });
    // The answer to 212 carries no invitation into the handler. It becomes the argument of a fresh
    // pass, 1 for yes and 2 for no, which applies it to each invitation in state 3.
    t.Registrar(212, 1, kDonoConvites, [](const TContextoResposta &) {
        if (FrmConvites)
            FrmConvites->MontaConvites(1);
    });
    t.Registrar(212, 3, kDonoConvites, [](const TContextoResposta &) {
        if (FrmConvites)
            FrmConvites->MontaConvites(2);
    });
    t.Registrar(215, 1, kDonoConvites, [](const TContextoResposta &r) {
        const TAlvo a = alvoDe(r);
        if (FrmConvites)
            FrmConvites->CriaPersonagem(true, a.idConvite, a.idCmp);
    });
    t.Registrar(215, 3, kDonoConvites, [](const TContextoResposta &r) {
        const TAlvo a = alvoDe(r);
        if (FrmConvites)
            FrmConvites->CriaPersonagem(false, a.idConvite, a.idCmp);
    });
}

}

// Returns a reference to the stored function, so a caller can replace the dialog with its own. The
// result is false when the user cancels, and the name then must not be used.
std::function<bool(QString &)> &TFrmConvites::PedeNome()
{
    static std::function<bool(QString &)> f = [](QString &nome) {
        bool ok = false;
        nome = QInputDialog::getText(FrmConvites, QStringLiteral("Nome do Personagem"), QStringLiteral("Nome"),
                                     QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    return f;
}

TFrmConvites::TFrmConvites(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmConvites"));
    FrmConvites = this;
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    LbTopo = new QLabel(QStringLiteral("Convites de Campanhas"), this);
    LbTopo->setObjectName(QStringLiteral("LbTopo"));
    BtnTutoria = botao(this, "BtnTutoria", QStringLiteral("Tutorial"));
    BtnClose = botao(this, "BtnClose", QStringLiteral("X"));
    topo->addWidget(LbTopo, 1);
    topo->addWidget(BtnTutoria);
    topo->addWidget(BtnClose);
    v->addLayout(topo);

    auto *grades = new QHBoxLayout;
    // AddLinha fills the cells in the order of these captions. The four hidden columns are the
    // row's data: the click, accept and refuse handlers read the ids and the state back from them.
    // The column captioned ID_USU holds the master's id.
    GridConvites = gradeConvites(this, "GridConvites",
                         {QStringLiteral("ID_CMP"), QStringLiteral("ID_USU"), QStringLiteral("Tipo"),
                          QStringLiteral("Campanha"), QStringLiteral("ID_CON"), QStringLiteral("Sit")},
                         {ScID_CMP, ScID_MST, ScID_CON, ScSit});
    GridPlays = gradeConvites(this, "GridPlays",
                      {QStringLiteral("ID_USU"), QStringLiteral("Usuário"), QStringLiteral("Mestre/Personagem")},
                      {ScCID_USU});
    grades->addWidget(GridConvites, 1);
    grades->addWidget(GridPlays, 1);
    v->addLayout(grades, 2);

    auto *info = new QLabel(QStringLiteral("Informação da Campanha"), this);
    info->setObjectName(QStringLiteral("LbInfo"));
    v->addWidget(info);
    WBConvite = new TPaginaLeitura(this);
    WBConvite->setObjectName(QStringLiteral("WBConvite"));
    v->addWidget(WBConvite, 3);

    auto *barra = new QHBoxLayout;
    LayAceita = new QWidget(this);
    LayAceita->setObjectName(QStringLiteral("LayAceita"));
    auto *la = new QHBoxLayout(LayAceita);
    la->setContentsMargins(0, 0, 0, 0);
    BtnAceita = botao(LayAceita, "BtnAceita", QStringLiteral("Aceitar"));
    la->addWidget(BtnAceita);
    BtnRecusa = botao(this, "BtnRecusa", QStringLiteral("Recusar"));
    BtnAvaliacoes = botao(this, "BtnAvaliacoes", QStringLiteral("Avaliações"));
    barra->addWidget(LayAceita);
    barra->addWidget(BtnRecusa);
    barra->addStretch(1);
    barra->addWidget(BtnAvaliacoes);
    v->addLayout(barra);
    for (QPushButton *b : {BtnAceita, BtnRecusa, BtnAvaliacoes})
        Pressao(b);

    // Each resize starts the timer again and the timeout stops it, so GetSize runs once after the
    // resizing has paused and not for each step of a drag.
    TResize = Shell::Temporizador(this, "TResize", 500);
    connect(TResize, &QTimer::timeout, this, [this] {
        TResize->stop();
        Aparencia::GetSize(this);
    });
    // Qt passes the row first, while GridConvitesCellClick takes the column first, so the lambda
    // swaps them.
    connect(GridConvites, &QTableWidget::cellClicked, this,
            [this](int linha, int coluna) { GridConvitesCellClick(coluna, linha); });
    connect(BtnAceita, &QPushButton::clicked, this, &TFrmConvites::BtnAceitaClick);
    connect(BtnRecusa, &QPushButton::clicked, this, &TFrmConvites::BtnRecusaClick);
    connect(BtnAvaliacoes, &QPushButton::clicked, this, &TFrmConvites::BtnAvaliacoesClick);
    connect(BtnTutoria, &QPushButton::clicked, this, &TFrmConvites::BtnTutoriaClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmConvites::BtnCloseClick);
    registrarRespostas();
    resize(900, 700);
}

TFrmConvites::~TFrmConvites()
{
    // Removal goes by the shared key, whichever form registered the handlers. An old form must
    // therefore be destroyed before a new one is built, as novaCaixa does, or the new one loses
    // its answers.
    Respostas().Remover(kDonoConvites);
    if (FrmConvites == this)
        FrmConvites = nullptr;
}

// A row outside the grid or a cell without an item gives an empty string. Callers rely on it: with
// nothing selected currentRow is -1, the ids come back empty and they do nothing.
QString TFrmConvites::Celula(QTableWidget *g, int linha, int coluna) const
{
    if (linha < 0 || linha >= g->rowCount())
        return {};
    const QTableWidgetItem *i = g->item(linha, coluna);
    return i ? i->text() : QString();
}

int TFrmConvites::AddLinha(const QString &cmp, const QString &mst, const QString &tipo, const QString &nome,
                           const QString &id, const QString &sit)
{
    const int r = GridConvites->rowCount();
    GridConvites->insertRow(r);
    const QStringList v = {cmp, mst, tipo, nome, id, sit};
    for (int c = 0; c < v.size(); ++c)
        GridConvites->setItem(r, c, new QTableWidgetItem(v[c]));
    return r;
}

void TFrmConvites::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // Spontaneous show events come from the window system, for instance when a minimised window is
    // restored. Skipping them keeps the list from being rebuilt and its questions from being asked
    // again.
    if (!ev->spontaneous())
        FormShow();
}

void TFrmConvites::FormShow()
{
    BtnTutoria->setVisible(TFrmCampanha::Tutorial().isValid());
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QStringLiteral(")"));
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    // The kind takes what it needs, the campaign's name the rest; the members' two columns share the grid.
    GridConvites->horizontalHeader()->setSectionResizeMode(ScTipo, QHeaderView::ResizeToContents);
    GridConvites->horizontalHeader()->setSectionResizeMode(ScCampanha, QHeaderView::Stretch);
    // The user's name takes what it needs and "Mestre/Personagem" the rest: two equal
    // stretched halves cut that caption in a narrow window.
    GridPlays->horizontalHeader()->setSectionResizeMode(ScCUsu, QHeaderView::ResizeToContents);
    GridPlays->horizontalHeader()->setSectionResizeMode(ScCPer, QHeaderView::Stretch);
    // A narrow window shrinks the grids no further than their captions, measured in the
    // theme's header font.
    for (QTableWidget *g : {GridConvites, GridPlays}) {
        // The header must have its style applied before it is measured, otherwise the captions
        // could be sized in another font. This is also why the theme is set earlier in this
        // method.
        g->horizontalHeader()->ensurePolished();
        // Adds both frame edges, room for the vertical scroll bar and 8 pixels to spare, then the
        // visible captions. With a frame of 1, a bar of 16 and captions of 60 and 90 the minimum
        // is 2 + 16 + 8 + 150 = 176.
        int largura = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width() + 8;
        for (int c = 0; c < g->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                largura += g->horizontalHeader()->sectionSizeHint(c);
        g->setMinimumWidth(largura);
    }
    MontaConvites(0);
    // Set last because resizeEvent starts the size timer only while this flag is on. It belongs to
    // the session, not to this form.
    Sessao().FormReady = true;
}

void TFrmConvites::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    if (Sessao().FormReady)
        TResize->start();
}

void TFrmConvites::BtnCloseClick()
{
    Aparencia::GetSize(this);
    // With this flag cleared, a later MontaConvites on this form lists personal invitations
    // instead of stopping at the first one with question 60.
    vPrimeira = false;
    close();
}

void TFrmConvites::closeEvent(QCloseEvent *ev)
{
    // Sits in the close event and not in the X button's handler, so the hub goes on whichever way
    // the window is closed.
    ContinuaHub();
    QWidget::closeEvent(ev);
}

void TFrmConvites::ContinuaHub()
{
    if (FrmInter && FrmInter->TQuiz)
        FrmInter->TQuiz->start();
}

// Stores the invitation in the message's Tag and "campaign|name" in its TagString, where alvoDe
// finds them. Both must be set before the question is put. Missing captions become empty strings,
// and an id that is no number becomes 0.
void TFrmConvites::Pergunta(int numero, const QString &texto, const QStringList &botoes, const QString &idConvite,
                            const QString &idCmp, const QString &nome)
{
    // The answer acts on this invitation, whatever is picked by then; the server checks it again.
    Mensagem->Tag = idConvite.toInt();
    Mensagem->TagString = idCmp + QLatin1Char('|') + nome;
    Mensagem->Pergunta(texto, botoes.value(0), botoes.value(1), botoes.value(2), numero);
}

// Rebuilds the invitation grid. The argument is the answer to question 212: 0 means not asked yet,
// 1 create a character, 2 accept without one. The pass may return early with a question pending;
// the handler of the answer then starts another pass from the beginning, so the rows added so far
// are not kept.
void TFrmConvites::MontaConvites(int resposta)
{
    Uteis::Trace(QStringLiteral("TFrmConvites.MontaConvites"));
    TSessao &s = Sessao();
    const QString eu = Uteis::DigitsOnly(s.vID_USU);
    // While false, the end of the pass lets the hub continue. It is set when a question or the
    // refusal message should hold the hub back.
    vSegura = false;
    // With 0 the grid stays empty and no invitation is read. Otherwise the personal ones are
    // handled, and only 2 adds the user's requests, their results and the open invitations.
    const int pref = Convites::Preferencia(
        Uteis::LookupName(QStringLiteral("logins"), QStringLiteral("usuario"), QStringLiteral("CONVITE"), eu));
    GridConvites->setRowCount(0);
    if (pref == 0) {
        ContinuaHub();
        return;
    }
    const QString campos = QStringLiteral("ID,ID_CMP,ID_MST,SIT,CAMPANHA");
    // The 0 put before the id keeps the condition valid when the id is empty: user 42 gives
    // "ID_USU = 042", an empty id gives "ID_USU = 0". The other queries here use the same form.
    const QString pessoais = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"), campos,
                                               QStringLiteral("SIT = 1 and ID_USU = 0") + eu, QString());
    for (Uteis::RecordReader linhas(pessoais); linhas.next();) {
        const QString r = linhas.row().toString();
        const QString nome = tag(r, "CAMPANHA");
        // Only the first personal invitation is asked about, and the pass stops there. With two
        // waiting, the first brings up question 60; if it is accepted without a character, the
        // handler stores state 5 and runs a new pass, which lists the second as "Pessoal" with a
        // message.
        if (vPrimeira) {
            vPrimeira = false;
            // Resize events must not start the size timer while the question is open; the size is
            // handled at once by GetSize below.
            s.FormReady = false;
            s.vID_CMPConvite = tag(r, "ID_CMP");
            s.vID_Convite = tag(r, "ID");
            Aparencia::GetSize(this);
            vSegura = true;
            Pergunta(60,
                     QStringLiteral("Você foi Convidado a juntar-se a Campanha: ") + nome
                         + QStringLiteral("\nDeseja Aceitar e criar um personagem agora?"),
                     {QStringLiteral("Aceitar"), QStringLiteral("Sim e Criar"), QStringLiteral("Não")}, tag(r, "ID"),
                     tag(r, "ID_CMP"), nome);
            return;
        }
        AddLinha(tag(r, "ID_CMP"), tag(r, "ID_MST"), QStringLiteral("Pessoal"), nome, tag(r, "ID"), tag(r, "SIT"));
        Mensagem->OK(QStringLiteral("Você foi aceito a juntar-se à Campanha: ") + nome);
    }
    if (pref == 2) {
        const QString outros = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"), campos,
                                                 QStringLiteral("SIT in (2,3,5,7) and ID_USU = 0") + eu, QString());
        // Allows one new character per pass, however many invitations are in state 3.
        bool criou = false;
        for (Uteis::RecordReader linhas(outros); linhas.next();) {
            const QString r = linhas.row().toString();
            const QString id = tag(r, "ID"), cmp = tag(r, "ID_CMP"), mst = tag(r, "ID_MST"), nome = tag(r, "CAMPANHA");
            const int sit = tag(r, "SIT").toInt();
            if (sit == 2) {
                AddLinha(cmp, mst, QStringLiteral("Analisando"), nome, id, QStringLiteral("2"));
            } else if (sit == 3) {
                // One question covers all the invitations in state 3, so the pass stops at the
                // first of them and waits. It returns without ContinuaHub, and the hub waits too.
                if (resposta == 0) {
                    Pergunta(212,
                             QStringLiteral("Você foi aceito a juntar-se a Campanha: ") + nome
                                 + QStringLiteral("\nDeseja criar um personagem agora?"),
                             {QStringLiteral("Sim"), QString(), QStringLiteral("Não")}, id, cmp, nome);
                    return;
                }
                QString personagem;
                if (resposta == 1) {
                    // The character made for an earlier invitation of this pass stays open.
                    if (!criou) {
                        Uteis::LimpaCamp();
                        Uteis::LimpaPer();
                        s.vID_PER = QStringLiteral("0");
                    }
                    // Asked for every such invitation; the first name given makes the character.
                    if (!PedeNome()(personagem))
                        personagem.clear();
                }
                // Suppose two invitations are in state 3 and the answer was "Sim". A name given
                // for the first creates the character through EntrarCampanha and adds no row. The
                // second is still asked for a name, but criou is now true, so it is stored as
                // state 5 and listed as "Aceito". A cancelled or blank name also leads there.
                if (resposta == 1 && !criou && !personagem.trimmed().isEmpty()) {
                    const qint64 novo = Uteis::ServerCall(QStringLiteral("EntrarCampanha"),
                                                          QJsonArray{id, QStringLiteral("0"), personagem})
                                            .toVariant()
                                            .toLongLong();
                    criou = true;
                    s.vID_CMP = cmp;
                    s.vID_PER = QString::number(novo);
                    s.vPerNovo = true;
                    Uteis::LogCampaign(cmp, s.vUsuario, Uteis::StripQuotesCommas(personagem).trimmed(),
                                       QStringLiteral("Criou o Personagem para a Campanha"));
                    s.FormReady = false;
                    Aparencia::GetSize(this);
                    // The hook may be unset; the character then exists and the session points to
                    // it, but nothing is opened.
                    if (const auto &abrir = TFrmInter::Ganchos().AbrirPersonagem)
                        abrir();
                } else {
                    gravaSit(id, QStringLiteral("5"));
                    AddLinha(cmp, mst, QStringLiteral("Aceito"), nome, id, QStringLiteral("5"));
                }
            } else if (sit == 5) {
                AddLinha(cmp, mst, QStringLiteral("Aceito"), nome, id, QStringLiteral("5"));
            } else if (sit == 7) {
                // This row lasts until the next rebuild, because the invitation is deleted from
                // the server below. The message box appears only while vPrimeira is still set;
                // otherwise the row is the only notice.
                AddLinha(cmp, mst, QStringLiteral("Recusado"), nome, id, QStringLiteral("7"));
                if (vPrimeira) {
                    vPrimeira = false;
                    criou = true;
                    vSegura = true;
                    Mensagem->Erro(QStringLiteral("Não foi desta vez, mas não desista.\n"
                                                  "Você foi recusado a juntar-se a Campanha: ")
                                   + nome
                                   + QStringLiteral("\nAntes de ficar chateado, o motivos podem ser muitos, o mestre "
                                                    "pode ter desistido, o número de jogadores podem ter sido "
                                                    "completo, não leve para o pessoal!"));
                }
                // Told once: the row goes.
                Uteis::ServerExec(QStringLiteral("delete from campanha.convite where SIT = 7 and ID = 0") + id);
            }
        }
        // One open invitation per campaign, none of a campaign he plays in or masters.
        const QString meus = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                               QStringLiteral("ID_CMP"), QStringLiteral("TP = 'PDJ' and ID_USU = 0") + eu,
                                               QString());
        // Starts with the campaigns where the user has a character, then takes in each open one as
        // it is listed. With open invitations 4 and 9 for campaign 12, number 4 is listed and 9 is
        // skipped; the order by ID makes the lowest one win.
        QSet<QString> fora;
        for (Uteis::RecordReader linhas(meus); linhas.next();)
            fora.insert(Uteis::DigitsOnly(linhas.value(u"ID_CMP")));
        const QString abertos = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"), campos,
                                                  QStringLiteral("SIT = 0 order by ID"), QString());
        for (Uteis::RecordReader linhas(abertos); linhas.next();) {
            const QString r = linhas.row().toString();
            const QString cmp = Uteis::DigitsOnly(tag(r, "ID_CMP"));
            if (cmp.isEmpty() || fora.contains(cmp) || Uteis::DigitsOnly(tag(r, "ID_MST")) == eu)
                continue;
            fora.insert(cmp);
            AddLinha(cmp, tag(r, "ID_MST"), QStringLiteral("Aberto"), tag(r, "CAMPANHA"), tag(r, "ID"),
                     QStringLiteral("0"));
        }
    }
    if (!vSegura)
        ContinuaHub();
}

// Fills the right grid with the master, then the player characters, then the members without one,
// and shows the campaign's rules page. The grid is emptied first, so a row without a campaign
// leaves no members of the previous one behind.
void TFrmConvites::GridConvitesCellClick(int, int linha)
{
    GridPlays->setRowCount(0);
    const QString cmp = Uteis::DigitsOnly(Celula(GridConvites, linha, ScID_CMP));
    if (cmp.isEmpty())
        return;
    auto add = [this](const QString &usu, const QString &nome, const QString &per) {
        const int r = GridPlays->rowCount();
        GridPlays->insertRow(r);
        GridPlays->setItem(r, ScCID_USU, new QTableWidgetItem(usu));
        GridPlays->setItem(r, ScCUsu, new QTableWidgetItem(nome));
        GridPlays->setItem(r, ScCPer, new QTableWidgetItem(per));
    };
    const QString mst = Uteis::DigitsOnly(Celula(GridConvites, linha, ScID_MST));
    add(mst, nomeUsuario(mst), QStringLiteral("Mestre"));
    TSessao &s = Sessao();
    // MontaPagina takes no argument and works from the session, so the campaign must be set before
    // it is called.
    s.vID_CMP = cmp;
    const QString pers = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                           QStringLiteral("NOME,ID_USU"),
                                           QStringLiteral("TP = 'PDJ' and ID_CMP = 0") + cmp, QString());
    for (Uteis::RecordReader linhas(pers); linhas.next();) {
        const QString u = Uteis::DigitsOnly(linhas.value(u"ID_USU"));
        if (!u.isEmpty())
            add(u, nomeUsuario(u), linhas.value(u"NOME"));
    }
    const QString membros = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"),
                                              QStringLiteral("ID_USU"),
                                              QStringLiteral("SIT in (4,5) and ID_CMP = 0") + cmp, QString());
    for (Uteis::RecordReader linhas(membros); linhas.next();) {
        const QString u = Uteis::DigitsOnly(linhas.value(u"ID_USU"));
        if (!u.isEmpty())
            add(u, nomeUsuario(u), kSemPersonagemConvites);
    }
    MontaPagina();
    const QString sit = Celula(GridConvites, linha, ScSit);
    // Only invitations accepted by the master or by the user bring up the question. They are the
    // rows where the user is already in the campaign but may still lack a character.
    if (sit == QLatin1String("3") || sit == QLatin1String("5")) {
        s.FormReady = false;
        s.vID_CMPConvite = cmp;
        s.vID_Convite = Celula(GridConvites, linha, ScID_CON);
        const QString nome = Celula(GridConvites, linha, ScCampanha);
        // The first caption is empty because the invitation is already accepted; "Sim" thus
        // remains answer 2, which creates the character.
        Pergunta(60,
                 QStringLiteral("Você já está na Campanha: ") + nome + QStringLiteral("\nDeseja criar um personagem agora?"),
                 {QString(), QStringLiteral("Sim"), QStringLiteral("Não")}, s.vID_Convite, cmp, nome);
    }
}

void TFrmConvites::MontaPagina()
{
    // Must come before the conf calls, which read the configuration document held in memory and
    // would otherwise return what was loaded before.
    Uteis::LerConf();
    auto conf = [](const char *chave) {
        return Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"), QLatin1String(chave));
    };
    Convites::TExtrasConvite x;
    x.urlConvite = conf("URLConvite");
    x.numConvidados = conf("NumCovidados");
    x.carDefOut = conf("CarDefOut");
    x.danoConsequencia = conf("DanoConsequencia");
    x.listar = conf("Listar");
    x.testeRM = conf("TesteRM");
    // No file is written: the page goes straight into the view, which fetches only the
    // invitation's own web picture.
    QList<QUrl> imagens;
    if (Convites::ImagemPermitida(x.urlConvite))
        imagens.append(QUrl(x.urlConvite.trimmed()));
    WBConvite->MostrarTexto(Convites::PaginaRegras(Campanha(), x), imagens);
}

void TFrmConvites::BtnAceitaClick()
{
    // Blocks a second click while this one is handled. There is no early return below, so the
    // button is enabled again on each path.
    LayAceita->setEnabled(false);
    const int r = GridConvites->currentRow();
    const QString id = Uteis::DigitsOnly(Celula(GridConvites, r, ScID_CON));
    const QString cmp = Uteis::DigitsOnly(Celula(GridConvites, r, ScID_CMP));
    const QString tipo = Celula(GridConvites, r, ScTipo);
    TSessao &s = Sessao();
    s.vID_Convite = id;
    if (!cmp.isEmpty() && !id.isEmpty()) {
        const QString nome = Celula(GridConvites, r, ScCampanha);
        // The choice depends on the text shown in the grid, so these two words must match the ones
        // MontaConvites passes to AddLinha. Rows of another kind, such as "Analisando" or
        // "Aceito", do nothing.
        if (tipo == QLatin1String("Pessoal")) {
            // Nothing is saved at this point. The answer decides: 1 starts the character creation,
            // 3 stores state 5 through CriaPersonagem with aceitou false.
            Pergunta(215,
                     QStringLiteral("Você aceitou juntar-se a Campanha: ") + nome
                         + QStringLiteral("\nDeseja criar um personagem agora?"),
                     {QStringLiteral("Sim"), QString(), QStringLiteral("Não")}, id, cmp, nome);
        } else if (tipo == QLatin1String("Aberto")) {
            // An open invitation cannot be joined directly. State 2 turns it into a request under
            // this user's id, and the rebuild below lists it as "Analisando".
            gravaSit(id, QStringLiteral("2"));
            // Only members write the campaign log: the master sees the request among his invitations.
            Mensagem->OK(QStringLiteral("Sua solicitação foi enviada para o Mestre.\nAgora, Aguarde a Análise do mesmo."));
            MontaConvites(0);
        }
    }
    LayAceita->setEnabled(true);
}

// The flag tells whether to create a character now. When false, the invitation is stored as
// accepted, logged, and the list rebuilt. When true, no state is written here: the hub's quick
// creation finds the campaign and invitation in the session and completes the joining.
void TFrmConvites::CriaPersonagem(bool aceitou, const QString &idConvite, const QString &idCmp)
{
    TSessao &s = Sessao();
    if (!aceitou) {
        gravaSit(idConvite, QStringLiteral("5"));
        Uteis::LogCampaign(idCmp, s.vUsuario, QString(), QStringLiteral("Aceitou seu convite de ingressar na campanha"));
        MontaConvites(0);
        return;
    }
    // The old campaign and character are dropped first and the new ids set afterwards. LerConf
    // follows the ids because it takes no campaign of its own.
    Uteis::LimpaCamp();
    Uteis::LimpaPer();
    s.vID_PER = QStringLiteral("0");
    s.vID_CMP = idCmp;
    s.vID_CMPConvite = idCmp;
    s.vID_Convite = idConvite;
    // The quick creation offers what this campaign's rules allow (its races first): they are
    // read now, not left as the last campaign opened had them.
    Uteis::LerConf();
    // The hub's quick creation joins through EntrarCampanha with this invitation.
    if (FrmInter && FrmInter->Listas) {
        FrmInter->Listas->BtnPersonaClick();
        FrmInter->Listas->BtnNovoClick();
    }
    Aparencia::GetSize(this);
    // A visible form reaches ContinuaHub through its close event. In the start-up check the form
    // was never shown, so the hub is continued directly.
    if (isVisible())
        close();
    else
        ContinuaHub();
}

// A refusal is written by no member: the master reads it in the invitation's state, not in the campaign log.
void TFrmConvites::Recusar(const QString &idConvite, const QString &)
{
    // MontaConvites selects no invitation in state 6, so the row disappears at the next rebuild.
    // That rebuild is left to the caller.
    gravaSit(idConvite, QStringLiteral("6"));
    Mensagem->Alerta(QStringLiteral("Sua Recusa será informada ao Mestre, Continue a procurar e divirta-se."));
}

// A row without a master's id, or no selection, is ignored. Open invitations are turned away with
// a message, since they are addressed to nobody. States 1, 3, 4 and 5 can be refused; for others,
// such as a request in state 2, only the list is rebuilt.
void TFrmConvites::BtnRecusaClick()
{
    const int r = GridConvites->currentRow();
    if (Uteis::DigitsOnly(Celula(GridConvites, r, ScID_MST)).isEmpty())
        return;
    const QString sit = Celula(GridConvites, r, ScSit);
    if (sit == QLatin1String("0")) {
        Mensagem->Erro(QStringLiteral("Não é preciso recusar um Convite Aberto, ignóre-o!"));
        return;
    }
    if (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")}.contains(sit))
        Recusar(Uteis::DigitsOnly(Celula(GridConvites, r, ScID_CON)), Uteis::DigitsOnly(Celula(GridConvites, r, ScID_CMP)));
    MontaConvites(0);
}

void TFrmConvites::BtnAvaliacoesClick()
{
    // Acts on the person selected in the right grid, which is filled only after an invitation has
    // been clicked. Without a selection the id passed on is empty.
    CampanhaUi::AvaliaUsuario(Celula(GridPlays, GridPlays->currentRow(), ScCID_USU), true, this);
}

void TFrmConvites::BtnTutoriaClick()
{
    // The button shows only with an address configured: without one it does nothing.
    if (TFrmCampanha::Tutorial().isValid() && !TFrmCampanha::AbreTutorial())
        Mensagem->Alerta(QStringLiteral("Não foi possível abrir o tutorial."));
}

namespace CampanhaUi {

namespace {
// Replaces the current form with a fresh one. The deletion must come first: the old destructor
// removes the answer handlers by the shared key and would take the new form's with it.
TFrmConvites *novaCaixa()
{
    delete FrmConvites;
    auto *f = new TFrmConvites;
    // A closed form stays in memory, so the global pointer and the answer handlers remain valid
    // for a question still open. It is freed when novaCaixa runs again.
    f->setAttribute(Qt::WA_DeleteOnClose, false);
    return f;
}
}

// Sets the two ways into the inbox. The opener hands a new form to the Mostrar hook, and showing
// it triggers FormShow; if no hook is set, the form is created but stays hidden.
void LigarConvites()
{
    Shell::Abridores().Convites = [] {
        TFrmConvites *f = novaCaixa();
        if (const auto &mostrar = AbridoresJogadores().Mostrar)
            mostrar(f);
    };
    // The hub's start-up check: the inbox asks without being shown.
    TFrmInter::Ganchos().MostrarConvites = [] { novaCaixa()->MontaConvites(0); };
    Shell::Abridores().Avalia = [] { CampanhaUi::AbrirAvalia(); };
}

}

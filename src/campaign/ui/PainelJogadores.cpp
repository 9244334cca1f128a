/*
 * Keeps the master's list of players and invitations: two grids filled from the database, and
 * buttons that act on the current row of one of them. The grid cells are the working state,
 * holding as text the ids and the situation code (SIT) that later clicks read back. MontaConvites
 * rebuilds both grids, and answering a request or removing a player ends by calling it, while a
 * new invitation is saved and then appended as a row. Campaign, user and character ids come from
 * the shared Sessao(). Removing a player who has a character waits for an answer delivered through
 * Respostas(), which ties the handlers there to this panel's lifetime.
 */
#include "PainelJogadores.h"

#include "AbridoresJogadores.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Conexao.h"
#include "Consulta.h"
#include "Contas.h"
#include "ControlesJogadores.h"
#include "Convites.h"
#include "FrmAvalia.h"
#include "FrmCampanha.h"
#include "FrmEnviar.h"
#include "Listas.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Owner key for the answer handlers; registering and removing must use the same text, or the
// destructor would leave handlers behind.
const QString kDonoJogadores = QStringLiteral("TPainelJogadores");
// Display text only. Code that needs to know whether a player has a character looks at the ID_PER
// cell, which stays empty in such rows.
const QString kSemPersonagemJogadores = QStringLiteral("? Personagem ?");
const QString kSemAvaliacao =
    QStringLiteral("Antes de removê-lo da campanha, avalie o Jogador e diga-nos porque que removê-lo.");

// True only for text that reads as a whole number above zero. Empty text, letters and numbers too
// large for 64 bits all make the conversion fail, so "", "0" and "-3" give false and "12" gives
// true. The methods below use it to tell a saved campaign from one that has no id yet.
bool positivo(const QString &id)
{
    bool ok = false;
    return id.trimmed().toLongLong(&ok) > 0 && ok;
}

// Gives the user name in readable form. An empty record gives an empty name, which BtnID_PERClick
// takes as a user that was not found.
QString nomeDe(const QString &registro)
{
    return Uteis::PersonalDataScrambler(QStringLiteral("D"), Uteis::GetTag(registro, QStringLiteral("USUARIO"))).trimmed();
}

// What the grids need to know of a user. A default one, with empty texts and a visible phone, is
// also what a lookup in the contas map returns for an id it does not hold.
struct TConta {
    QString fone, nome;
    bool oculto = false;
};

TConta contaDe(const QString &registro)
{
    TConta c;
    c.nome = nomeDe(registro);
    c.fone = Uteis::PersonalDataScrambler(QStringLiteral("D"), Uteis::GetTag(registro, QStringLiteral("FONE"))).trimmed();
    // Only the exact value 1 hides the phone; a missing tag or any other value leaves oculto
    // false.
    c.oculto = Uteis::GetTag(registro, QStringLiteral("NAOVERFONE")).trimmed() == QLatin1String("1");
    return c;
}

using CampanhaUi::botao;
using CampanhaUi::grade;

}

// Builds the widgets, connects them and registers the answers to the removal question. The grids
// start empty, as nothing here calls MontaConvites.
TPainelJogadores::TPainelJogadores(TFrmCampanha *form, QWidget *parent) : QWidget(parent), vForm(form)
{
    setObjectName(QStringLiteral("LayPDJs"));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    auto *titulo = new QLabel(QStringLiteral("Jogadores e Convites"), this);
    titulo->setObjectName(QStringLiteral("LbJogadores"));
    v->addWidget(titulo);

    auto *linhaId = new QHBoxLayout;
    EdtID_PER = new QLineEdit(this);
    EdtID_PER->setObjectName(QStringLiteral("EdtID_PER"));
    EdtID_PER->setPlaceholderText(QStringLiteral("ID do usuário"));
    EdtID_PER->setMaximumWidth(140);
    BtnID_PER = botao(this, "BtnID_PER", QStringLiteral("Convite pelo ID do usuário"));
    BtnConvites = botao(this, "BtnConvites", QStringLiteral("Envia Convites Abertos"));
    linhaId->addWidget(EdtID_PER);
    linhaId->addWidget(BtnID_PER);
    linhaId->addStretch(1);
    linhaId->addWidget(BtnConvites);
    v->addLayout(linhaId);

    LaySolicitado = new QWidget(this);
    LaySolicitado->setObjectName(QStringLiteral("LaySolicitado"));
    auto *ls = new QVBoxLayout(LaySolicitado);
    ls->setContentsMargins(0, 0, 0, 0);
    // The header order is also the order in which rows are passed to AddLinha: invitation id, user
    // id, phone, name, situation. Changing one without the other puts ids in the wrong cells.
    GridConvites = grade(LaySolicitado, "GridConvites",
                         {QStringLiteral("ID_CON"), QStringLiteral("ID_USU"), QStringLiteral("Fone"),
                          QStringLiteral("Jogador"), QStringLiteral("Sit")},
                         {ScID_CON, ScID_USU, ScSit});
    ls->addWidget(GridConvites);
    LayAceites = new QWidget(LaySolicitado);
    LayAceites->setObjectName(QStringLiteral("LayAceites"));
    auto *la = new QHBoxLayout(LayAceites);
    la->setContentsMargins(0, 0, 0, 0);
    LayActBot = new QWidget(LayAceites);
    LayActBot->setObjectName(QStringLiteral("LayActBot"));
    auto *lb = new QHBoxLayout(LayActBot);
    lb->setContentsMargins(0, 0, 0, 0);
    BtnAceita = botao(LayActBot, "BtnAceita", QStringLiteral("Aceitar"));
    BtnRecusar = botao(LayActBot, "BtnRecusar", QStringLiteral("Recusar"));
    lb->addWidget(BtnAceita);
    lb->addWidget(BtnRecusar);
    BtnAvaliacoes = botao(LayAceites, "BtnAvaliacoes", QStringLiteral("Avaliações"));
    la->addWidget(LayActBot);
    la->addStretch(1);
    la->addWidget(BtnAvaliacoes);
    ls->addWidget(LayAceites);
    LayAceites->hide();
    v->addWidget(LaySolicitado);

    // Rows here are passed as user id, character id, phone, player name, character name.
    GridPlays = grade(this, "GridPlays",
                      {QStringLiteral("ID_USU"), QStringLiteral("ID_PER"), QStringLiteral("Fone"),
                       QStringLiteral("Jogador"), QStringLiteral("Personagem")},
                      {ScCID_USU, ScCID_PER});
    v->addWidget(GridPlays);
    LayFim = new QWidget(this);
    LayFim->setObjectName(QStringLiteral("LayFim"));
    auto *lf = new QHBoxLayout(LayFim);
    lf->setContentsMargins(0, 0, 0, 0);
    BtnAvaliar = botao(LayFim, "BtnAvaliar", QStringLiteral("Avaliar"));
    BtnRemover = botao(LayFim, "BtnRemover", QStringLiteral("Remover"));
    BtnFichas = botao(LayFim, "BtnFichas", QStringLiteral("Ficha"));
    BtnTransf = botao(LayFim, "BtnTransf", QStringLiteral("Transferir a Campanha"));
    for (QPushButton *b : {BtnAvaliar, BtnRemover, BtnFichas})
        lf->addWidget(b);
    lf->addStretch(1);
    lf->addWidget(BtnTransf);
    v->addWidget(LayFim);

    // The two message buttons are children of the grids and belong to no layout, so PoeBotao can
    // lay them over whichever row was clicked.
    BtnMsg = botao(GridConvites, "BtnMsg", QStringLiteral("✉"));
    BtnMsgPDJ = botao(GridPlays, "BtnMsgPDJ", QStringLiteral("✉"));
    for (QPushButton *b : {BtnMsg, BtnMsgPDJ}) {
        b->setToolTip(QStringLiteral("Enviar mensagem"));
        b->setFixedSize(30, 21);
        b->hide();
    }
    const QString cor = QStringLiteral("QHeaderView::section { background-color: %1; }").arg(CorTitulo(Sessao().vTema));
    GridConvites->horizontalHeader()->setStyleSheet(cor);
    GridPlays->horizontalHeader()->setStyleSheet(cor);
    // Has to come after BtnMsg, BtnMsgPDJ and LayAceites are created, because Dimensiona hides all
    // three.
    Dimensiona();

    connect(BtnID_PER, &QPushButton::clicked, this, &TPainelJogadores::BtnID_PERClick);
    connect(EdtID_PER, &QLineEdit::returnPressed, this, &TPainelJogadores::BtnID_PERClick);
    connect(BtnConvites, &QPushButton::clicked, this, &TPainelJogadores::BtnConvitesClick);
    // cellClicked gives row then column while the panel's methods take column then row, so the
    // lambdas swap them.
    connect(GridConvites, &QTableWidget::cellClicked, this,
            [this](int linha, int coluna) { GridConvitesCellClick(coluna, linha); });
    connect(GridPlays, &QTableWidget::cellClicked, this,
            [this](int linha, int coluna) { GridPlaysCellClick(coluna, linha); });
    connect(BtnMsg, &QPushButton::clicked, this, &TPainelJogadores::BtnMsgClick);
    connect(BtnMsgPDJ, &QPushButton::clicked, this, &TPainelJogadores::BtnMsgPDJClick);
    connect(BtnAvaliacoes, &QPushButton::clicked, this, &TPainelJogadores::BtnAvaliacoesClick);
    connect(BtnAvaliar, &QPushButton::clicked, this, &TPainelJogadores::BtnAvaliarClick);
    connect(BtnAceita, &QPushButton::clicked, this, &TPainelJogadores::BtnAceitaClick);
    connect(BtnRecusar, &QPushButton::clicked, this, &TPainelJogadores::BtnRecusaClick);
    connect(BtnFichas, &QPushButton::clicked, this, &TPainelJogadores::BtnFichasClick);
    connect(BtnTransf, &QPushButton::clicked, this, &TPainelJogadores::BtnTransfClick);
    connect(BtnRemover, &QPushButton::clicked, this, &TPainelJogadores::BtnRemoverClick);

    // Question 40: the answer carries the campaign, user and character it was asked about.
    Respostas().Remover(kDonoJogadores);
    // The tag is the character id and the tag string is campaign|user|character name. The name
    // comes last and is joined again because it may hold a bar itself: 7|12|Ana|B splits into four
    // parts and gives campaign 7, user 12 and name Ana|B. A string with fewer than three parts is
    // ignored.
    Respostas().Registrar(40, 1, kDonoJogadores, [this](const TContextoResposta &r) {
        const QStringList p = r.tagString.split(QLatin1Char('|'));
        if (p.size() >= 3)
            RemoveComPersonagem(p[0], p[1], QString::number(r.tag), p.mid(2).join(QLatin1Char('|')));
    });
    // Button 3 is "Não": the answer is accepted and nothing is removed.
    Respostas().Registrar(40, 3, kDonoJogadores, [](const TContextoResposta &) {});
}

TPainelJogadores::~TPainelJogadores()
{
    // The handler for "Sim" captures this, so an answer arriving after the panel is gone would
    // otherwise run on a destroyed object.
    Respostas().Remover(kDonoJogadores);
}

QString TPainelJogadores::CorTitulo(int tema)
{
    return tema == 0 ? QStringLiteral("#D99C6F") : QStringLiteral("#DAD6CC");
}

// Empty text stands for every kind of absence: row -1, which currentRow gives when nothing is
// picked, a row past the end, or a cell without an item. The click handlers rely on this instead
// of checking the selection themselves.
QString TPainelJogadores::Celula(QTableWidget *g, int linha, int coluna) const
{
    if (linha < 0 || linha >= g->rowCount())
        return {};
    const QTableWidgetItem *i = g->item(linha, coluna);
    return i ? i->text() : QString();
}

// Appends a row and returns its index. Values beyond the last column are dropped, and columns
// without a value get no item, which Celula reads as empty.
int TPainelJogadores::AddLinha(QTableWidget *g, const QStringList &valores)
{
    const int r = g->rowCount();
    g->insertRow(r);
    for (int c = 0; c < valores.size() && c < g->columnCount(); ++c)
        g->setItem(r, c, new QTableWidgetItem(valores[c]));
    return r;
}

// Progress lines are written only while the session's FormReady is false; once it is true, a
// rebuild of the grids leaves the memo alone.
void TPainelJogadores::Progresso(const QString &texto)
{
    if (!Sessao().FormReady && vForm && vForm->MemoInfos)
        vForm->MemoInfos->appendPlainText(texto);
}

// Brings the invitations grid into view, first by choosing its tab and then by scrolling. Does
// nothing when the panel has no form.
void TPainelJogadores::VaiParaLista()
{
    if (!vForm)
        return;
    vForm->TabControl1->setCurrentWidget(vForm->TabConfig);
    if (vForm->LayScroll)
        vForm->LayScroll->ensureWidgetVisible(GridConvites);
}

// Call it after rows are added or cleared, since the grids have a fixed height worked out from
// their row count. It also hides the message buttons and the answer bar, which belonged to the row
// clicked before the change.
void TPainelJogadores::Dimensiona()
{
    GridConvites->setFixedHeight(Convites::AlturaGrade(GridConvites->rowCount() + 1));
    GridPlays->setFixedHeight(Convites::AlturaGrade(GridPlays->rowCount() + 1));
    BtnMsg->hide();
    BtnMsgPDJ->hide();
    LayAceites->hide();
}

// Lays the button over the right end of a row. The row position is relative to the area below the
// header, so the header height is added: header 24 and row at 60 give y = 86. With a 30 pixel
// button at width - 35, 5 pixels stay free on the right. The place is computed once per call, and
// raise() keeps the grid's own area from covering the button.
void TPainelJogadores::PoeBotao(QPushButton *b, QTableWidget *g, int linha, bool visivel)
{
    b->hide();
    if (!visivel)
        return;
    const int topo = g->horizontalHeader()->height() + g->rowViewportPosition(linha) + 2;
    b->move(g->width() - 35, topo);
    b->raise();
    b->show();
}

// Invites one user by id. The user must exist and accept invitations; a pending invitation to the
// same campaign gets a new date, otherwise a new one is made.
void TPainelJogadores::BtnID_PERClick()
{
    Uteis::Trace(QStringLiteral("TFrmCampanha.BtnID_PERClick"));
    const QString id = Uteis::DigitsOnly(EdtID_PER->text());
    if (id.isEmpty())
        return;
    TSessao &s = Sessao();
    // Only digits reach the condition, and the leading 0 does not change the number: 57 is sent as
    // ID = 057.
    const QString conta = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("usuario"),
                                            QStringLiteral("USUARIO,CONVITE,FONE,NAOVERFONE"),
                                            QStringLiteral("ID = 0") + id, QStringLiteral("1"));
    const QString reg = Uteis::GetTag(conta, QStringLiteral("Reg_0001"));
    // The check for a non-empty record keeps an unknown id from being reported as a user who
    // refuses invitations; that case leaves quietly at the empty name below.
    if (Convites::Preferencia(Uteis::GetTag(reg, QStringLiteral("CONVITE"))) == 0 && !reg.isEmpty()) {
        Mensagem->Alerta(QStringLiteral("Este Usuário não aceita Convites"));
        return;
    }
    const TConta c = contaDe(reg);
    if (c.nome.isEmpty())
        return;
    const QString cmp = Uteis::DigitsOnly(s.vID_CMP);
    if (positivo(cmp)) {
        // SIT 1 is the code this method stores for a direct invitation. Finding one for the same
        // user and campaign means only its date is renewed, so neither the table nor the grid gets
        // a duplicate.
        const QString pendente = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"), QStringLiteral("ID"),
                                                   QStringLiteral("SIT = 1 and ID_CMP = 0") + cmp
                                                       + QStringLiteral(" and ID_USU = 0") + id,
                                                   QStringLiteral("1"));
        const QString idConvite = Uteis::GetTag(Uteis::GetTag(pendente, QStringLiteral("Reg_0001")), QStringLiteral("ID"));
        if (positivo(idConvite)) {
            Uteis::ServerExec(QStringLiteral("update campanha.convite set DATA_AT = CURRENT_TIMESTAMP where ID = 0")
                              + Uteis::DigitsOnly(idConvite));
            Mensagem->Alerta(QStringLiteral("Este Usuário já foi convidado a participar da sua Campanha.\n"
                                            "A data do convite foi Atualizada\n"
                                            "Todos os Convites valem apenas por 14 dias"));
            return;
        }
    }
    // Without a saved campaign the invitation id stays empty: the row appears in the grid, but
    // nothing is stored or logged.
    QString novo;
    if (positivo(cmp))
        novo = QString::number(Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("convite"), QStringLiteral("0"),
                                                 QStringLiteral("ID_CMP,ID_USU,ID_MST,SIT,CAMPANHA"),
                                                 QStringList{cmp, id, Uteis::DigitsOnly(s.vID_USU), QStringLiteral("1"),
                                                             Campanha().vNomeCampanha}));
    AddLinha(GridConvites, {novo, id, Convites::FoneNovoConvite(c.fone, c.oculto), c.nome, QStringLiteral("1")});
    if (positivo(cmp))
        Uteis::LogCampaign(cmp, c.nome, QString(), QStringLiteral("Você convidou o usuário para unir-se a campanha"));
    Dimensiona();
    Mensagem->OK(QStringLiteral("Convite enviado para o usuário ") + c.nome
                 + QStringLiteral("\nTodos os Convites valem apenas por 14 dias"));
}

// Fills the free places with open invitations, which name no user and carry SIT 0.
void TPainelJogadores::BtnConvitesClick()
{
    Uteis::Trace(QStringLiteral("TFrmCampanha.BtnConvitesClick"));
    bool ok = false;
    int maximo = vForm ? vForm->EdtPDJQDT->text().trimmed().toInt(&ok) : 0;
    if (!ok)
        maximo = 0;
    // Every row of both grids counts as a place taken: a maximum of 6 with 3 players and 2
    // invitations leaves 1 to send. Text that is not a number counts as a maximum of 0.
    const int n = maximo - GridPlays->rowCount() - GridConvites->rowCount();
    if (n < 0)
        return;
    const QString nome = vForm ? vForm->EdtNome->text() : Campanha().vNomeCampanha;
    if (nome.trimmed().isEmpty()) {
        Mensagem->Alerta(QStringLiteral("Defina um nome para a Campanha"));
        return;
    }
    TCampanha &camp = Campanha();
    // The name typed in the form goes into the campaign before the loop, because each invitation
    // stores a copy of it in its CAMPANHA column.
    if (camp.vNomeCampanha != nome)
        camp.vNomeCampanha = nome;
    const TSessao &s = Sessao();
    const QString cmp = Uteis::DigitsOnly(s.vID_CMP);
    for (int i = 0; i < n; ++i) {
        QString novo;
        if (positivo(cmp))
            novo = QString::number(Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("convite"), QStringLiteral("0"),
                                                     QStringLiteral("ID_CMP,ID_MST,SIT,CAMPANHA"),
                                                     QStringList{cmp, Uteis::DigitsOnly(s.vID_USU), QStringLiteral("0"),
                                                                 camp.vNomeCampanha}));
        AddLinha(GridConvites, {novo, QString(), QString(), QStringLiteral("Aberto"), QStringLiteral("0")});
    }
    Uteis::LogCampaign(cmp, QString(), QString(),
                       QStringLiteral("Você lançou ") + QString::number(n)
                           + QStringLiteral(" Convites Abertos a unir-se a campanha"));
    Dimensiona();
    Mensagem->OK(QString::number(n) + QStringLiteral(" Convites enviados!\nTodos os Convites valem apenas por 14 dias"));
}

// Rebuilds both grids from the database, characters first and invitations after. It does more than
// display: as it reads the invitations it may save a new SIT, delete finished ones and show
// notices to the master, so an extra call is not neutral.
void TPainelJogadores::MontaConvites()
{
    Uteis::Trace(QStringLiteral("TFrmCampanha.MontaConvites"));
    const QString cmp = Uteis::DigitsOnly(Sessao().vID_CMP);
    // Without a saved campaign both queries are skipped and the grids end up empty.
    const bool comCampanha = positivo(cmp);
    GridPlays->setRowCount(0);
    GridConvites->setRowCount(0);
    QMap<QString, TConta> contas;
    Progresso(QStringLiteral("Selecionando Personagens"));
    QString personagens;
    if (comCampanha)
        personagens = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                        QStringLiteral("ID,NOME,ID_USU"),
                                        QStringLiteral("TP = 'PDJ' and ID_CMP = 0") + cmp, QString());
    Progresso(QStringLiteral("Listando Jogadores"));
    QString lista;
    // A first pass only gathers the user ids, so the accounts come in one query rather than one
    // per character.
    for (Uteis::RecordReader linhas(personagens); linhas.next();) {
        const QString u = Uteis::DigitsOnly(linhas.value(u"ID_USU"));
        if (!u.isEmpty())
            lista = Uteis::ListInsertSorted(u, lista);
    }
    // Adds accounts to contas by id. It serves the whole list at first, and later single users met
    // among the invitations.
    auto lerContas = [&](const QString &ids) {
        const QString r = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("usuario"),
                                            QStringLiteral("ID,FONE,USUARIO,NAOVERFONE"),
                                            QStringLiteral("ID in (") + ids + QStringLiteral(")"), QString());
        for (Uteis::RecordReader linhas(r); linhas.next();) {
            const QString reg = linhas.row().toString();
            contas.insert(Uteis::GetTag(reg, QStringLiteral("ID")), contaDe(reg));
        }
    };
    // With no ids the condition would read ID in (), which is not valid SQL.
    if (!Uteis::DigitsOnly(lista).isEmpty())
        lerContas(lista);
    Progresso(QStringLiteral("Listando Personagens"));
    for (Uteis::RecordReader linhas(personagens); linhas.next();) {
        const QString reg = linhas.row().toString();
        Progresso(reg);
        const QString u = Uteis::DigitsOnly(Uteis::GetTag(reg, QStringLiteral("ID_USU")));
        if (u.isEmpty())
            continue;
        // If the account did not come back, the row is still added, with an empty name.
        const TConta c = contas.value(u);
        // These rows come from characters, not invitations, so 8 is passed as the situation, the
        // code the list below labels as accepted with a character.
        AddLinha(GridPlays, {u, Uteis::GetTag(reg, QStringLiteral("ID")), Convites::FoneListagem(c.fone, c.oculto, 8),
                             c.nome, Uteis::GetTag(reg, QStringLiteral("NOME"))});
    }
    Progresso(QStringLiteral("Listando Status de Convites"));
    QString convites;
    if (comCampanha)
        convites = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("convite"),
                                     QStringLiteral("ID,ID_USU,ID_MST,SIT"), QStringLiteral("ID_CMP = 0") + cmp, QString());
    // Indexed by SIT. The empty texts at 7 and 9 make those situations pass without a progress
    // line.
    const QStringList progresso = {QStringLiteral("Listando Convite Abertos"), QStringLiteral("Listando Convite Direto"),
                                   QStringLiteral("Listando Convite Aberto Aceito"), QStringLiteral("Listando Convite Aceito"),
                                   QStringLiteral("Listando Convite Aceito"), QStringLiteral("Listando Convite Aceito"),
                                   QStringLiteral("Listando Convite Recusado"), QString(),
                                   QStringLiteral("Listando Convite Aceito com Personagem"), QString()};
    // Taken before the loop because the loop itself adds rows to GridPlays for players without a
    // character. Searching only the first rows keeps such a player from counting as having one:
    // with 3 characters listed, a row added at index 3 is never looked at.
    const int jogadores = GridPlays->rowCount();
    for (Uteis::RecordReader linhas(convites); linhas.next();) {
        const QString reg = linhas.row().toString();
        const QString id = Uteis::DigitsOnly(Uteis::GetTag(reg, QStringLiteral("ID")));
        const QString u = Uteis::DigitsOnly(Uteis::GetTag(reg, QStringLiteral("ID_USU")));
        bool okSit = false;
        const int sit = Uteis::GetTag(reg, QStringLiteral("SIT")).trimmed().toInt(&okSit);
        // A SIT that is not a number converts to 0, which would pass for an open invitation, so
        // the record is skipped.
        if (!okSit)
            continue;
        if (sit >= 0 && sit < progresso.size() && !progresso[sit].isEmpty())
            Progresso(progresso[sit]);
        const bool comUsuario = positivo(u);
        // Invited users who have no character here were not in the first query, so their accounts
        // are fetched when they turn up.
        if (comUsuario && !contas.contains(u))
            lerContas(u);
        const TConta c = contas.value(u);
        bool comPersonagem = false;
        for (int r = 0; r < jogadores && !comPersonagem; ++r)
            comPersonagem = comUsuario && Celula(GridPlays, r, ScCID_USU) == u;
        // The decision is made in Convites from the situation, whether there is a user and whether
        // that user has a character. The parts of the step are then applied one by one, and one
        // invitation can trigger several.
        const Convites::TPassoMestre p = Convites::PassoMestre(sit, comUsuario, comPersonagem);
        // An open invitation shows neither user nor phone. The row carries the SIT just read, even
        // when the step below saves a new one; that shows at the next rebuild.
        if (p.linhaConvite)
            AddLinha(GridConvites, {id, sit == 0 ? QString() : u, sit == 0 ? QString() : Convites::FoneListagem(c.fone, c.oculto, sit),
                                    sit == 0 ? QStringLiteral("Convite Aberto") : c.nome, QString::number(sit)});
        // A negative novoSit means the stored situation stays as it is.
        if (p.novoSit >= 0 && positivo(id))
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("convite"), id, QStringLiteral("SIT"),
                              QStringList{QString::number(p.novoSit)});
        // The empty ID_PER cell matters later: it sends BtnRemoverClick down the path for a player
        // without a character.
        if (p.linhaJogador)
            AddLinha(GridPlays,
                     {u, QString(), Convites::FoneListagem(c.fone, c.oculto, sit), c.nome, kSemPersonagemJogadores});
        switch (p.aviso) {
        case Convites::TAvisoMestre::Analise:
            Mensagem->OK(c.nome + QStringLiteral(" aceitou o Convite Aberto para participar dessa Campanha, ")
                         + QStringLiteral("e está aguardando sua análise e aprovação."));
            VaiParaLista();
            break;
        case Convites::TAvisoMestre::SemPersonagem:
            Mensagem->OK(c.nome + QStringLiteral(" aceitou o Convite Individual para participar dessa Campanha.\n"
                                                 "Mas ainda não definiu o personagem."));
            VaiParaLista();
            break;
        case Convites::TAvisoMestre::Recusou:
            Mensagem->Erro(c.nome + QStringLiteral(" recusou o Convite para participar dessa Campanha!"));
            break;
        case Convites::TAvisoMestre::Criou:
            Mensagem->OK(c.nome + QStringLiteral(" Aceitou o Convite e Criou seu personagem!"));
            break;
        case Convites::TAvisoMestre::Nenhum: break;
        }
        // Deletes by user and campaign rather than by invitation id, so all of this user's
        // invitations with SIT 8 in the campaign go at once.
        if (p.apagaConcluidos && comCampanha)
            Uteis::ServerExec(QStringLiteral("delete from campanha.convite where SIT = 8 and ID_CMP = 0") + cmp
                              + QStringLiteral(" and ID_USU = 0") + u);
    }
    Progresso(QStringLiteral("Formatando Convites"));
    Dimensiona();
}

// An open invitation has no user, so there is nobody to message or whose reviews to read, and the
// whole bar stays hidden. Accepting and refusing are offered only at SIT 2, the situation
// RespondeSolicitacao requires. The message button is hidden first so that an invalid row leaves
// none behind.
void TPainelJogadores::GridConvitesCellClick(int, int linha)
{
    BtnMsg->hide();
    if (linha < 0 || linha >= GridConvites->rowCount())
        return;
    const bool comUsuario = !Uteis::DigitsOnly(Celula(GridConvites, linha, ScID_USU)).isEmpty();
    LayAceites->setVisible(comUsuario);
    LayActBot->setVisible(comUsuario && Celula(GridConvites, linha, ScSit) == QLatin1String("2"));
    PoeBotao(BtnMsg, GridConvites, linha, comUsuario);
}

void TPainelJogadores::GridPlaysCellClick(int, int linha)
{
    if (linha < 0 || linha >= GridPlays->rowCount())
        return BtnMsgPDJ->hide();
    PoeBotao(BtnMsgPDJ, GridPlays, linha, !Uteis::DigitsOnly(Celula(GridPlays, linha, ScCID_USU)).isEmpty());
}

// Opens a message to the user with the master's greeting already written. An empty id, as with an
// open invitation or no selection, opens nothing.
void TPainelJogadores::AbreEnviar(const QString &idUsu)
{
    if (Uteis::DigitsOnly(idUsu).isEmpty())
        return;
    const TSessao &s = Sessao();
    auto *f = new TFrmEnviar;
    // The form has no parent, so closing it is what frees it.
    f->setAttribute(Qt::WA_DeleteOnClose, true);
    f->Corpo->setPlainText(QStringLiteral("Olá, meu nome é ") + s.vUsuario + QStringLiteral(", eu sou o mestre da Campanha ")
                           + Campanha().vNomeCampanha + QStringLiteral(".\n\n"));
    f->SetDestino(Uteis::DigitsOnly(idUsu));
    Sessao().FormReady = false;
    if (vForm)
        Aparencia::GetSize(vForm);
    if (const auto &mostrar = AbridoresJogadores().Mostrar)
        mostrar(f);
}

void TPainelJogadores::BtnMsgClick()
{
    AbreEnviar(Celula(GridConvites, GridConvites->currentRow(), ScID_USU));
}

void TPainelJogadores::BtnMsgPDJClick()
{
    AbreEnviar(Celula(GridPlays, GridPlays->currentRow(), ScCID_USU));
}

// Read-only is used for someone who has asked to join or was invited, and editing for a player
// already in the campaign.
void TPainelJogadores::AbreAvalia(const QString &idUsu, bool soLeitura)
{
    CampanhaUi::AvaliaUsuario(idUsu, soLeitura, vForm);
}

void TPainelJogadores::BtnAvaliacoesClick()
{
    AbreAvalia(Celula(GridConvites, GridConvites->currentRow(), ScID_USU), true);
}

void TPainelJogadores::BtnAvaliarClick()
{
    AbreAvalia(Celula(GridPlays, GridPlays->currentRow(), ScCID_USU), false);
}

// Stores the master's answer to a request. The situation is checked again here because the buttons
// act on the current row, and only a row at SIT 2 with an invitation id may change.
void TPainelJogadores::RespondeSolicitacao(const QString &sit, const QString &log)
{
    const int r = GridConvites->currentRow();
    const QString id = Uteis::DigitsOnly(Celula(GridConvites, r, ScID_CON));
    if (Celula(GridConvites, r, ScSit) != QLatin1String("2") || id.isEmpty())
        return;
    Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("convite"), id, QStringLiteral("SIT"),
                      QStringList{sit});
    // The name is read from the grid, so the log has to be written before MontaConvites clears the
    // rows.
    Uteis::LogCampaign(Uteis::DigitsOnly(Sessao().vID_CMP), Celula(GridConvites, r, ScUsua), QString(), log);
    MontaConvites();
}

void TPainelJogadores::BtnAceitaClick()
{
    RespondeSolicitacao(QStringLiteral("5"), QStringLiteral("Você aceitou o usuário para unir-se a campanha"));
}

// The master's refusal is stored as 7, apart from 6, which the progress list in MontaConvites
// labels as a refused invitation.
void TPainelJogadores::BtnRecusaClick()
{
    RespondeSolicitacao(QStringLiteral("7"), QStringLiteral("Você Recusou o usuário a unir-se a campanha"));
}

void TPainelJogadores::BtnFichasClick()
{
    // The id is read first and put into the session after LimpaPer, so that call cannot undo it.
    // With no character in the row, the session is left with an empty id and no sheet opens.
    const QString per = Uteis::DigitsOnly(Celula(GridPlays, GridPlays->currentRow(), ScCID_PER));
    Uteis::LimpaPer();
    Sessao().vID_PER = per;
    if (per.isEmpty())
        return;
    // The sheet is reached through a function supplied from outside; when none is set, the user
    // gets a notice instead and FormReady is not touched.
    const auto &abrir = AbridoresJogadores().CamPer;
    if (!abrir)
        return Vizinhos::SemLigacao(QStringLiteral("A ficha do jogador"));
    Sessao().FormReady = false;
    if (vForm)
        Aparencia::GetSize(vForm);
    abrir();
}

// Hands the transfer over to the form with the player's id and name. Without a form or a positive
// id in the picked row nothing happens.
void TPainelJogadores::BtnTransfClick()
{
    const int r = GridPlays->currentRow();
    bool ok = false;
    const qint64 id = Celula(GridPlays, r, ScCID_USU).toLongLong(&ok);
    if (!ok || id <= 0 || !vForm)
        return;
    vForm->BtnTransfClick(id, Celula(GridPlays, r, ScCUsu));
}

// Removes the picked player in one of two ways, and only once the master has reviewed that player.
// With a character, a question is asked and RemoveComPersonagem does the work on "Sim"; without
// one, the server is called at once.
void TPainelJogadores::BtnRemoverClick()
{
    Uteis::Trace(QStringLiteral("TFrmCampanha.BtnRemoverClick"));
    const int r = GridPlays->currentRow();
    const QString usu = Uteis::DigitsOnly(Celula(GridPlays, r, ScCID_USU));
    const QString per = Uteis::DigitsOnly(Celula(GridPlays, r, ScCID_PER));
    TSessao &s = Sessao();
    s.vID_PER = per;
    if (usu.isEmpty() && per.isEmpty())
        return;
    const QString cmp = Uteis::DigitsOnly(s.vID_CMP);
    // Looks for the master's own review of this player. If the row has no user id, the leading 0
    // keeps the condition valid by making it ID_AVALIADO = 0. The table name is sent exactly as
    // spelled here.
    const QString nota = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("alaliacoes"), QStringLiteral("AVALIACAO"),
                                           QStringLiteral("ID_AVALIADO = 0") + usu + QStringLiteral(" and ID_CRITICO = 0")
                                               + Uteis::DigitsOnly(s.vID_USU),
                                           QString());
    const bool avaliado = !Uteis::GetTag(Uteis::GetTag(nota, QStringLiteral("Reg_0001")), QStringLiteral("AVALIACAO"))
                               .trimmed()
                               .isEmpty();
    // Used both when the check here finds no review and when the server refuses for that reason.
    // The pending note is set before the review form is opened, so that it is already there for
    // the form.
    auto semAvaliacao = [&] {
        Mensagem->Alerta(kSemAvaliacao);
        TFrmAvalia::ObsPendente() = QStringLiteral("Removido da Campanha: ") + Campanha().vNomeCampanha
                                    + QStringLiteral(", Motivo: ");
        AbreAvalia(usu, false);
    };
    if (!avaliado)
        return semAvaliacao();
    if (!per.isEmpty()) {
        // The answer acts on these ids, whatever is picked by then; the server checks them again.
        Mensagem->Tag = per.toInt();
        // Same order as the handler of question 40 expects. The two ids hold digits only, so the
        // name is the one part that can contain a bar, and it goes last.
        Mensagem->TagString = cmp + QLatin1Char('|') + usu + QLatin1Char('|') + Celula(GridPlays, r, ScCPer);
        Mensagem->Pergunta(QStringLiteral("Confirma remover o Personagem ") + Celula(GridPlays, r, ScCPer)
                               + QStringLiteral(" do Jogador ") + Celula(GridPlays, r, ScCUsu)
                               + QStringLiteral(" da Campanha?"),
                           QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 40);
        MontaConvites();
        return;
    }
    // With no saved campaign there is no membership for the server to remove, so the grids are
    // just rebuilt.
    if (!positivo(cmp))
        return MontaConvites();
    try {
        Uteis::ServerCall(QStringLiteral("RemoverMembro"), QJsonArray{cmp, usu});
    } catch (const EServidor &e) {
        // Status 409 is treated as a missing review, leading the master to write one, and the
        // grids are left as they are. Other refusals show the server's message and go on to the
        // rebuild.
        if (e.status() == 409)
            return semAvaliacao();
        Mensagem->Alerta(e.mensagem());
    }
    MontaConvites();
}

// Runs on "Sim" and works from the ids carried by the question rather than the current row, which
// may have changed since.
void TPainelJogadores::RemoveComPersonagem(const QString &idCmp, const QString &idUsu, const QString &idPer,
                                           const QString &nome)
{
    if (const auto &del = AbridoresJogadores().DelAliados)
        del(idPer);
    try {
        // The log line comes after the call inside the same try, so a removal the server refuses
        // is not logged. The grids are rebuilt in both cases.
        Uteis::ServerCall(QStringLiteral("RemoverMembro"), QJsonArray{idCmp, idUsu, idPer});
        Uteis::LogCampaign(idCmp, Sessao().vUsuario, nome, QStringLiteral("Removido da Campanha pelo Mestre"));
    } catch (const EServidor &e) {
        Mensagem->Alerta(e.mensagem());
    }
    MontaConvites();
}

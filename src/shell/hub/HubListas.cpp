/*
 * Builds the hub's menu, its list page of campaigns or characters and the new-character panel, and
 * carries a click through to the form it opens. The single letter in vModo decides what the list
 * page holds, what a row click opens and what the new-entry button makes, so it is set before the
 * list is read. Chosen ids travel to the next form through the shared Sessao() fields, filled
 * before the opener is called. Openers are optional function objects, tested before use, and
 * AntesDeAbrir() runs just ahead of each one.
 */
#include "HubListas.h"

#include "Campos.h"
#include "Enquadramento.h"

#include "Abridores.h"
#include "ServerCall.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "ConfigCampanha.h"
#include "Consulta.h"
#include "FrmInter.h"
#include "FrmModulo.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Temas.h"
#include "Texto.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QJsonArray>
#include <QCheckBox>
#include <QDesktopServices>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Row height in pixels, shared by NovoItem and resizeEvent so that a resized row keeps the height
// it was created with.
constexpr int kAlturaItem = 66;
// Longest text, in characters, kept of each of the three lines of a row.
constexpr int kCorte = 50;
constexpr int kLarguraMenu = 210;

// The object name is what the style sheets select on, as in QPushButton#BtnNovo. The 44-pixel
// minimum height is a default for the menu buttons; smaller ones override it after the call. The
// parent owns the button.
QPushButton *Botao(const char *nome, const QString &texto, QWidget *pai)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(44);
    return b;
}

// A whole number greater than zero.
bool Positivo(const QString &texto)
{
    // Text that is not wholly a number leaves ok false, so "", "12a" and "abc" are refused as well
    // as "0" and "-3", while " 12 " passes because of the trim. Ids kept as text in the session
    // are tested this way before they are used.
    bool ok = false;
    const qlonglong n = texto.trimmed().toLongLong(&ok);
    return ok && n > 0;
}

}

// Builds the whole widget tree first, then connects signals and event filters, so no handler can
// run against a control that does not exist yet. Everything is parented, which leaves destruction
// to Qt.
THubListas::THubListas(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HubListas"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);

    // New-character panel: above the list, outside the list page so it stays usable
    // while that page is disabled.
    // A plain widget: the theme gives framed rectangles its own round outline.
    LayNovo = new QWidget(this);
    LayNovo->setObjectName(QStringLiteral("LayNovo"));
    // Its fill and border come from the theme's sheet.
    LayNovo->setAttribute(Qt::WA_StyledBackground, true);
    auto *novo = new QVBoxLayout(LayNovo);
    novo->setContentsMargins(10, 6, 10, 6);
    auto *tituloNovo = new QHBoxLayout;
    // Quick creation is a labelled button beside "Cancelar", not a bare arrow.
    BtnExp = new QToolButton(LayNovo);
    BtnExp->setObjectName(QStringLiteral("BtnExp"));
    BtnExp->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtnExp->setCursor(Qt::PointingHandCursor);
    BtnExp->setMinimumHeight(30);
    // Outlined like the buttons beside it, in the theme's text colour.
    BtnExp->setStyleSheet(QStringLiteral("QToolButton#BtnExp { border: 2px solid palette(button-text); border-radius: 5px;"
                                         " padding: 3px 10px; }"));
    LbMewPer = new QLabel(LayNovo);
    LbMewPer->setObjectName(QStringLiteral("LbMewPer"));
    QFont negrito = LbMewPer->font();
    negrito.setBold(true);
    LbMewPer->setFont(negrito);
    tituloNovo->addWidget(LbMewPer, 1);
    novo->addLayout(tituloNovo);
    auto *linhaNome = new QHBoxLayout;
    EdtNmPer = new QLineEdit(LayNovo);
    EdtNmPer->setObjectName(QStringLiteral("EdtNmPer"));
    EdtNmPer->setPlaceholderText(QStringLiteral("Nome do Personagem"));
    EdtNmPer->setMaxLength(100);
    BtnNovoPer = Botao("BtnNovoPer", QStringLiteral("Criar"), LayNovo);
    BtnCancPer = Botao("BtnCancPer", QStringLiteral("Cancelar"), LayNovo);
    BtnNovoPer->setMinimumHeight(30);
    BtnCancPer->setMinimumHeight(30);
    linhaNome->addWidget(EdtNmPer, 1);
    linhaNome->addWidget(BtnNovoPer);
    linhaNome->addWidget(BtnExp);
    linhaNome->addWidget(BtnCancPer);
    novo->addLayout(linhaNome);
    // Starts empty: PainelNovo fills it the first time the quick-creation area is opened.
    LayExp = new QWidget(LayNovo);
    LayExp->setObjectName(QStringLiteral("LayExp"));
    auto *exp = new QVBoxLayout(LayExp);
    exp->setContentsMargins(0, 0, 0, 0);
    novo->addWidget(LayExp, 1);
    raiz->addWidget(LayNovo);
    LayNovo->hide();
    // Sets the folded state's texts, arrow and visibility. It touches BtnExp, LbMewPer,
    // BtnNovoPer, LayNovo and LayExp, so it has to stay below the creation of all five.
    PainelNovo(false);

    Paginas = new TPilhaAtual(this);
    Paginas->setObjectName(QStringLiteral("TabControl1"));
    raiz->addWidget(Paginas, 1);

    // Main page: the navigation buttons.
    TabMenu = new QWidget(Paginas);
    TabMenu->setObjectName(QStringLiteral("TabInter"));
    auto *menu = new QGridLayout(TabMenu);
    menu->setSpacing(12);
    BtnCamp = Botao("BtnCamp", QStringLiteral("Minhas Campanhas"), TabMenu);
    BtnPersona = Botao("BtnPersona", QStringLiteral("Meus Personagens"), TabMenu);
    BtnConvites = Botao("BtnConvites", QStringLiteral("Convites de Campanhas"), TabMenu);
    BtnDescs = Botao("BtnDescs", QStringLiteral("Descrições"), TabMenu);
    BtnAgenda = Botao("BtnAgenda", QStringLiteral("Agenda"), TabMenu);
    BtnCadastro = Botao("BtnCadastro", QStringLiteral("Meus Dados"), TabMenu);
    // The grid sits centred at one width, whatever the list page asked of the stack.
    for (QPushButton *b : {BtnCamp, BtnPersona, BtnConvites, BtnDescs, BtnAgenda, BtnCadastro})
        b->setFixedWidth(kLarguraMenu);
    // Columns 0 and 3 are empty and stretch equally, which centres the two button columns between
    // them: 210 + 12 + 210 = 432 pixels, with the remaining width split on both sides. The stretch
    // on empty row 3 pushes the buttons to the top.
    menu->setColumnStretch(0, 1);
    menu->addWidget(BtnCamp, 0, 1);
    menu->addWidget(BtnPersona, 0, 2);
    menu->addWidget(BtnConvites, 1, 1);
    menu->addWidget(BtnDescs, 1, 2);
    menu->addWidget(BtnAgenda, 2, 1);
    menu->addWidget(BtnCadastro, 2, 2);
    menu->setColumnStretch(3, 1);
    menu->setRowStretch(3, 1);
    Paginas->addWidget(TabMenu);

    // List page.
    TabListar = new QWidget(Paginas);
    TabListar->setObjectName(QStringLiteral("TabListar"));
    auto *listar = new QVBoxLayout(TabListar);
    auto *topo = new QHBoxLayout;
    BtnReturn2 = Botao("BtnReturn2", QStringLiteral("Voltar"), TabListar);
    BtnReturn2->setMinimumHeight(32);
    LbListar = new QLabel(TabListar);
    LbListar->setObjectName(QStringLiteral("LbListar"));
    QFont titulo = LbListar->font();
    titulo.setPixelSize(20);
    titulo.setBold(true);
    LbListar->setFont(titulo);
    EdtID_Per = new QLineEdit(TabListar);
    EdtID_Per->setObjectName(QStringLiteral("EdtID_Per"));
    EdtID_Per->setPlaceholderText(QStringLiteral("ID"));
    EdtID_Per->setMaximumWidth(110);
    // Eighteen digits is the most that surely fits a 64-bit integer, so the toLongLong() done on
    // this field when a row is clicked cannot overflow on typed text. An empty field is allowed
    // and means no extra entry.
    EdtID_Per->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,18}")), EdtID_Per));
    EdtID_Per->hide();
    CHkManu = new QCheckBox(QStringLiteral("Montagem Manual"), TabListar);
    CHkManu->setObjectName(QStringLiteral("CHkManu"));
    CHkManu->hide();
    LayAdd = new QWidget(TabListar);
    LayAdd->setObjectName(QStringLiteral("LayAdd"));
    auto *add = new QHBoxLayout(LayAdd);
    add->setContentsMargins(0, 0, 0, 0);
    BtnNovo = Botao("BtnNovo", QStringLiteral("+"), LayAdd);
    BtnNovo->setFixedSize(36, 36);
    // The themes' button padding would leave the "+" a sliver of this small square.
    BtnNovo->setStyleSheet(QStringLiteral("QPushButton#BtnNovo { padding: 0px; font-size: 20px; }"));
    LbNovo = new QLabel(LayAdd);
    LbNovo->setObjectName(QStringLiteral("LbNovo"));
    add->addWidget(BtnNovo);
    add->addWidget(LbNovo);
    topo->addWidget(BtnReturn2);
    topo->addWidget(LbListar, 1);
    topo->addWidget(EdtID_Per);
    topo->addWidget(CHkManu);
    topo->addWidget(LayAdd);
    listar->addLayout(topo);
    lbGrid = new QListWidget(TabListar);
    lbGrid->setObjectName(QStringLiteral("lbGrid"));
    lbGrid->setSpacing(0);
    lbGrid->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    listar->addWidget(lbGrid, 1);
    // Deliberately in no layout: it floats over the list as a child of TabListar, is placed by
    // PosicionaTutorial and is raised by ListaCP when shown.
    Tutorial = new QLabel(QStringLiteral("Antes de começar\nAssista ao TUTORIAL\ne não tenha dúvidas!"), TabListar);
    Tutorial->setObjectName(QStringLiteral("Tutorial"));
    Tutorial->setAlignment(Qt::AlignCenter);
    Tutorial->hide();
    Paginas->addWidget(TabListar);

    connect(BtnCamp, &QPushButton::clicked, this, &THubListas::BtnCampClick);
    connect(BtnPersona, &QPushButton::clicked, this, &THubListas::BtnPersonaClick);
    connect(BtnConvites, &QPushButton::clicked, this, &THubListas::BtnConvitesClick);
    connect(BtnDescs, &QPushButton::clicked, this, &THubListas::BtnDescsClick);
    connect(BtnAgenda, &QPushButton::clicked, this, &THubListas::BtnAgendaClick);
    connect(BtnCadastro, &QPushButton::clicked, this, &THubListas::Cadastro);
    connect(BtnReturn2, &QPushButton::clicked, this, &THubListas::BtnReturnClick);
    connect(BtnNovo, &QPushButton::clicked, this, &THubListas::BtnNovoClick);
    connect(BtnNovoPer, &QPushButton::clicked, this, &THubListas::BtnNovoPerClick);
    connect(BtnCancPer, &QPushButton::clicked, this, &THubListas::BtnCancPerClick);
    connect(BtnExp, &QToolButton::clicked, this, &THubListas::BtnExpClick);
    connect(EdtNmPer, &QLineEdit::textChanged, this, &THubListas::EdtNmPerChange);
    connect(EdtNmPer, &QLineEdit::returnPressed, this, &THubListas::BtnNovoPerClick);
    // Enter moves on to the list, which makes the field lose focus and refill the list.
    connect(EdtID_Per, &QLineEdit::returnPressed, this, [this] { lbGrid->setFocus(); });
    // Leaving the field is what refills the list. Any loss of focus counts, including a switch to
    // another window, so the list may be read again without the text having changed.
    EdtID_Per->installEventFilter(this);
    // The callout hangs under the new-entry button: it follows that button wherever the
    // layout puts it, which on the first opening is only after the list was filled.
    LayAdd->installEventFilter(this);
    connect(lbGrid, &QListWidget::itemClicked, this, &THubListas::ListBoxItem1Click);

    Paginas->setCurrentWidget(TabMenu);
}

// Serves three kinds of watched object: the id field, the holder of the new-entry button and the
// banner labels, which have no click signal of their own. It only observes: the base class returns
// false, so the event still reaches its target.
bool THubListas::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == EdtID_Per && ev->type() == QEvent::FocusOut)
        EdtID_PerExit();
    if (obj == LayAdd && (ev->type() == QEvent::Move || ev->type() == QEvent::Resize))
        PosicionaTutorial();
    // The type is tested before the cast, since only a mouse event may be read as QMouseEvent. The
    // banner labels live outside this widget and send their events here once LigarBanners has run.
    if (ev->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(ev)->button() == Qt::LeftButton) {
        if (obj == vBanners[0])
            ImgTopClick();
        else if (obj == vBanners[1])
            ImgMidClick();
        else if (obj == vBanners[2])
            ImgBotClick();
    }
    return QWidget::eventFilter(obj, ev);
}

// Rows have fixed size hints rather than following the list, so each must be given the new width
// here. A list 400 pixels wide gives rows of 375; qMax keeps the hint positive while the list is
// still narrower than 25.
void THubListas::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    for (int i = 0; i < lbGrid->count(); ++i)
        lbGrid->item(i)->setSizeHint(QSize(qMax(1, lbGrid->width() - 25), kAlturaItem));
    PosicionaTutorial();
}

void THubListas::ActInter()
{
    Paginas->setCurrentWidget(TabMenu);
}

void THubListas::ActListar()
{
    Paginas->setCurrentWidget(TabListar);
}

void THubListas::BtnReturnClick()
{
    ActInter();
}

// The order matters: vModo is set before ListaCP because the query depends on it, and the page is
// turned last, once the rows are in. CreateStores runs only while the mode is still 'X'; the
// assignment below it keeps later clicks from repeating it.
void THubListas::BtnCampClick()
{
    if (vModo == QLatin1Char('X'))
        Uteis::CreateStores();
    LbListar->setText(QStringLiteral("Minhas Campanhas"));
    LbNovo->setText(QStringLiteral("Nova Campanha"));
    vModo = QLatin1Char('C');
    ListaCP();
    ActListar();
}

// Same sequence as BtnCampClick, with mode 'P' making ListaCP read characters instead of
// campaigns.
void THubListas::BtnPersonaClick()
{
    if (vModo == QLatin1Char('X'))
        Uteis::CreateStores();
    LbListar->setText(QStringLiteral("Meus Personagens"));
    LbNovo->setText(QStringLiteral("Novo Personagem"));
    vModo = QLatin1Char('P');
    ListaCP();
    ActListar();
}

// Rereads the list for the current vModo, 'C' for campaigns and otherwise characters, and can be
// called again at any time because it clears the old rows first. Besides the two menu buttons, it
// is run on leaving the id field and after a character is created.
void THubListas::ListaCP()
{
    Uteis::Trace(QStringLiteral("TFrmInter.ListaCP"));
    const TSessao &s = Sessao();
    Tutorial->hide();
    CHkManu->setVisible(vModo == QLatin1Char('P') && s.vPlataforma == QLatin1String("Android"));
    lbGrid->clear();

    // The administrator may add one entry by its id; only its digits reach the query.
    EdtID_Per->setVisible(s.vAcesso == 5);
    // The leading zero in the conditions keeps the SQL well formed when no digits are left: an
    // empty user id gives "ID_USU = 0" instead of a broken comparison. With user 7 and typed id
    // 123 the characters' condition is "TP = 'PDJ' and ID_USU = 07 or ID = 0123". As AND binds
    // tighter than OR, the extra entry is listed whatever its owner or type.
    const QString idExtra = s.vAcesso == 5 ? Uteis::DigitsOnly(EdtID_Per->text()) : QString();
    const QString extra = idExtra.isEmpty() ? QString() : QStringLiteral(" or ID = 0") + idExtra;
    const QString usu = QStringLiteral("ID_USU = 0") + Uteis::DigitsOnly(s.vID_USU);
    const bool campanhas = vModo == QLatin1Char('C');
    const QString condicao = (campanhas ? usu : QStringLiteral("TP = 'PDJ' and ") + usu) + extra
        + QStringLiteral(" ORDER BY NOME");
    const QString linhas = Uteis::SelectRows(QStringLiteral("campanha"),
                                             campanhas ? QStringLiteral("campanha") : QStringLiteral("personagem"),
                                             QStringLiteral("ID,NOME,RESUMO,OUTROS"), condicao, QString());

    // A blank row is skipped, so it does not become an empty, clickable item.
    Uteis::RecordReader r(linhas);
    while (r.next()) {
        if (r.row().trimmed().isEmpty())
            continue;
        NovoItem(r.value(u"ID"), r.value(u"NOME"), r.value(u"OUTROS"), r.value(u"RESUMO"));
    }
    // The callout depends on the raw reply being empty. It is positioned before being shown, so it
    // does not flash at its old place.
    if (linhas.isEmpty()) {
        PosicionaTutorial();
        Tutorial->show();
        Tutorial->raise();
    }
    Uteis::Trace(QStringLiteral("TFrmInter.ListaCP_End"));
}

// Adds one row: the item carries the data, and the framed widget set on it does the drawing.
// Constructing the item with lbGrid as parent already appends it, and setItemWidget hands the
// frame over to the list.
void THubListas::NovoItem(const QString &id, const QString &nome, const QString &outros, const QString &resumo)
{
    const QString n = nome.left(kCorte), o = outros.left(kCorte), r = resumo.left(kCorte);
    auto *item = new QListWidgetItem(lbGrid);
    item->setData(PapelID, id);
    // The three shortened lines, joined by carriage returns. The full id is kept apart under
    // PapelID, since that is what a click reads back.
    item->setData(PapelTexto, n + QLatin1Char('\r') + o + QLatin1Char('\r') + r);
    item->setSizeHint(QSize(qMax(1, lbGrid->width() - 25), kAlturaItem));

    const bool medieval = Sessao().vTema == Temas::Medieval;
    auto *caixa = new QFrame;
    caixa->setObjectName(medieval ? QStringLiteral("LayGeralM") : QStringLiteral("LayGeralO"));
    caixa->setProperty("NOME", n);
    caixa->setProperty("OUTROS", o);
    caixa->setProperty("RESUMO", r);
    caixa->setStyleSheet(medieval ? QStringLiteral("QFrame#LayGeralM { background: #E7D3A8; border: 2px solid #8B4513;"
                                                   " border-radius: 6px; } QLabel { color: #3B1F0B; }")
                                  : QStringLiteral("QFrame#LayGeralO { background: #ECE9E1; border: 1px solid black;"
                                                   " border-radius: 6px; } QLabel { color: black; }"));
    auto *lay = new QVBoxLayout(caixa);
    lay->setContentsMargins(8, 2, 8, 2);
    lay->setSpacing(0);
    // Names and summaries are other people's text too: never read as markup.
    for (const QString &t : {n, o, r}) {
        auto *l = new QLabel(t, caixa);
        l->setTextFormat(Qt::PlainText);
        // Labels and frame let the mouse through, here and on caixa below. Otherwise the frame
        // would take the click and lbGrid would not emit itemClicked.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        lay->addWidget(l);
    }
    // Item 0 is the name, because the loop above added the labels in the order name, OUTROS,
    // summary; reordering that loop would move the bold type to another line.
    QFont f = lay->itemAt(0)->widget()->font();
    f.setBold(true);
    lay->itemAt(0)->widget()->setFont(f);
    caixa->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbGrid->setItemWidget(item, caixa);
}

// LayAdd and Tutorial are both children of TabListar, so the geometry of one can place the other
// directly. With LayAdd ending at right 600 and bottom 45 the callout goes to (428, 51); with
// right 100 it stops at x = 0 instead of leaving the page.
void THubListas::PosicionaTutorial()
{
    if (!Tutorial || !LayAdd)
        return;
    Tutorial->adjustSize();
    const QRect add = LayAdd->geometry();
    Tutorial->move(qMax(0, add.right() - 172), add.bottom() + 6);
}

// Other modes have no list to reread, so losing focus then does nothing.
void THubListas::EdtID_PerExit()
{
    if (vModo == QLatin1Char('C') || vModo == QLatin1Char('P'))
        ListaCP();
}

// Common step before any form is opened. It marks the hub as no longer current and takes FormReady
// down, so that readiness is reported by the form being opened and not left over from the hub. In
// a window that is not a TFrmInter the hand-over is skipped and the rest still applies. It must
// run before the opener, which may not return until its form closes.
void THubListas::AntesDeAbrir()
{
    if (auto *hub = qobject_cast<TFrmInter *>(window()))
        hub->Entrega();
    Sessao().FormReady = false;
    Aparencia::GetSize(window());
}

void THubListas::SemLigacao(const QString &oQue)
{
    // Every opener is set by the program's start-up: only a hub built alone lacks one.
    Vizinhos::SemLigacao(oQue);
}

// Opens the campaign or character behind the row. The opener is tested before anything is changed,
// so a missing one leaves the session and the hub window as they were. The id comes from the
// item's data, as the visible text is shortened.
void THubListas::ListBoxItem1Click(QListWidgetItem *item)
{
    if (!item)
        return;
    Uteis::Trace(QStringLiteral("TFrmInter.ListBoxItem1Click"));
    TSessao &s = Sessao();
    const QString id = item->data(PapelID).toString();
    if (vModo == QLatin1Char('C')) {
        const auto &abrir = Shell::Abridores().Campanha;
        if (!abrir)
            return SemLigacao(QStringLiteral("A ficha de campanha"));
        // The campaign state is cleared first and the id set afterwards, so that the clearing
        // cannot undo the choice.
        Uteis::LimpaCamp();
        s.vID_CMP = id;
        AntesDeAbrir();
        // Off the screen before the form opens: forms open modally, and a hide after the
        // opener would only run once that form's loop ends, hiding the hub shown again by then.
        window()->hide();
        abrir();
    } else if (vModo == QLatin1Char('P')) {
        const auto &abrir = TFrmInter::Ganchos().AbrirPersonagem;
        if (!abrir)
            return SemLigacao(QStringLiteral("A ficha de personagem"));
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Per"), QStringLiteral("ID"),
                         QString());
        Uteis::LimpaCamp();
        Uteis::LimpaPer();
        s.vPendentes.clear();
        s.vID_PER = id;
        // An administrator who opened a character by its id opens it as its master.
        const QString digitado = Uteis::DigitsOnly(EdtID_Per->text());
        // Compared as numbers, so a typed "0042" matches id 42. Having an id in the field is not
        // enough: clicking another row of the same list gives false and opens that character
        // normally.
        s.vMestre = s.vAcesso == 5 && !digitado.isEmpty() && id.toLongLong() == digitado.toLongLong();
        AntesDeAbrir();
        window()->hide();
        abrir();
    }
    s.vMontagemManual = vModo == QLatin1Char('P') && CHkManu->isChecked();
}

// Switches the new-character panel between its plain and quick-creation forms. The creation panel
// is built on the first expansion only and then kept, folded or not. If the hook is unset the area
// opens empty and the next expansion tries again.
void THubListas::PainelNovo(bool expandido)
{
    if (expandido && !PainelCriacao) {
        if (const auto &criar = TFrmInter::Ganchos().PainelCriacao) {
            // The panel gets functions instead of values: the name is read when the panel asks for
            // it, so later edits count, and the second function is its way back into CriadoRapido.
            PainelCriacao = criar(LayExp, [this] { return EdtNmPer->text(); }, [this] { CriadoRapido(); });
            LayExp->layout()->addWidget(PainelCriacao);
        }
    }
    // The property is the only record of the open or folded state; BtnExpClick reads it to decide
    // which way to turn.
    BtnExp->setProperty("tag", expandido ? 1 : 0);
    BtnExp->setArrowType(expandido ? Qt::DownArrow : Qt::RightArrow);
    BtnExp->setText(expandido ? QStringLiteral("Fechar Criação Rápida") : QStringLiteral("Criação Rápida"));
    // As tall as its content: a field's note under the name takes its own line.
    LayNovo->setSizePolicy(QSizePolicy::Preferred, expandido ? QSizePolicy::Preferred : QSizePolicy::Maximum);
    // The opened panel is not cut by the hub: the hub grows to it where the screen allows.
    // Once the panel's layouts have settled.
    if (expandido && isVisible())
        QTimer::singleShot(0, this, [this] { Aparencia::AmpliarAoConteudo(window()); });
    LayExp->setVisible(expandido);
    // While the area is open, creation belongs to the panel inside it, so the plain "Criar" button
    // is hidden.
    BtnNovoPer->setVisible(!expandido);
    LbMewPer->setText(expandido ? QStringLiteral("Criação Rápida de Personagem")
                                : QStringLiteral("Criar Novo Personagem"));
}

// Starts a new campaign or character according to vModo. A campaign goes straight to its own form,
// while a character first needs a name, asked for in the panel above the list.
void THubListas::BtnNovoClick()
{
    TSessao &s = Sessao();
    PainelNovo(false);
    if (vModo == QLatin1Char('C')) {
        const auto &abrir = Shell::Abridores().NovaCampanha;
        if (!abrir)
            return SemLigacao(QStringLiteral("A ficha de campanha"));
        Uteis::LimpaCamp();
        // "0" stands for a campaign that has no id yet. It is set after LimpaCamp so that the
        // clearing cannot remove it.
        s.vID_CMP = QStringLiteral("0");
        const QDate hoje = QDate::currentDate();
        QDate mundo = ConfigCampanha::DataCampPadrao(hoje);
        // The opener is to get a usable world date even when no valid default exists, so the date
        // is then counted back from today.
        if (!mundo.isValid())
            mundo = hoje.addDays(-255665);
        AntesDeAbrir();
        abrir(hoje, mundo);
        Tutorial->hide();
        BtnExp->hide();
        window()->hide();
    } else if (vModo == QLatin1Char('P')) {
        // The list cannot be used while the name is being asked for. Each way out of the panel has
        // to enable the page again: BtnNovoPerClick, BtnCancPerClick and CriadoRapido all do so.
        TabListar->setEnabled(false);
        EdtNmPer->clear();
        LayNovo->show();
        BtnExp->show();
        // The creation panel outlives one use, so what was chosen for the previous character is
        // emptied. It is known here only as a QWidget, hence the call by method name.
        if (PainelCriacao)
            QMetaObject::invokeMethod(PainelCriacao, "Esvaziar");
        EdtNmPer->setFocus();
    }
}

// Keeps unwanted characters out of the name as it is typed or pasted. setText below fires
// textChanged again; that second pass finds the text already clean and returns, which is what ends
// the recursion.
void THubListas::EdtNmPerChange()
{
    const QString limpo = Uteis::StripQuotesCommas(EdtNmPer->text());
    if (limpo == EdtNmPer->text())
        return;
    const int cursor = EdtNmPer->cursorPosition();
    // Replacing the text would send the cursor to the end, so it is put back, moved left by the
    // number of characters dropped. With the cursor at 2 and one character removed it lands on 1;
    // with more removed than stood before it, qMax holds it at 0.
    const int removidos = int(EdtNmPer->text().size() - limpo.size());
    EdtNmPer->setText(limpo);
    EdtNmPer->setCursorPosition(qMax(0, cursor - removidos));
}

void THubListas::BtnExpClick()
{
    PainelNovo(BtnExp->property("tag").toInt() == 0);
}

// Creates the character on the server, clears what an older one with the same id left behind,
// refreshes the list and opens the sheet. The blank-name and invitation checks come first and
// return with the panel still open and the session untouched.
void THubListas::BtnNovoPerClick()
{
    const QString nome = EdtNmPer->text();
    if (nome.trimmed().isEmpty()) {
        Campos::Marcar(EdtNmPer, QStringLiteral("Digite o nome do personagem para criá-lo."));
        Campos::Conferir({EdtNmPer});
        return;
    }
    Campos::Limpar(EdtNmPer);
    Uteis::Trace(QStringLiteral("TFrmInter.BtnNovoPerClick"));
    TSessao &s = Sessao();
    // A character joins a campaign only through its invitation; without one nothing is made.
    if (Positivo(s.vID_CMPConvite) && !Positivo(s.vID_Convite)) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("O convite desta campanha não foi encontrado: abra os seus convites e "
                                            "aceite-o de novo para criar o personagem nela."));
        return;
    }
    // Enabled before the server is called, so that a call that fails does not leave the list page
    // locked.
    TabListar->setEnabled(true);
    Uteis::LimpaCamp();
    Uteis::LimpaPer();
    s.vID_CMP.clear();
    s.vID_PER = QStringLiteral("0");
    const QString usu = s.vID_USU;
    // A copy, because the session's field is emptied further down while the last step still has to
    // know whether an invitation was used.
    const QString convite = s.vID_CMPConvite.trimmed();
    if (!Positivo(convite)) {
        // The column names and the list of values pair up by position, so they must change
        // together. 'PDJ' is the same type ListaCP filters on; without it the new character would
        // not appear in the list.
        s.vID_PER = QString::number(Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                      QStringLiteral("0"), QStringLiteral("ID_USU,TP,Nome"),
                                                      QStringList{usu, QStringLiteral("PDJ"), nome}));
    } else {
        // A character for the campaign whose invitation the user just accepted: the
        // server creates it and closes the invitation in one step.
        s.vID_PER = QString::number(Uteis::ServerCall(QStringLiteral("EntrarCampanha"),
                                                      QJsonArray{s.vID_Convite.trimmed(), QStringLiteral("0"), nome})
                                        .toVariant()
                                        .toLongLong());
        s.vID_CMP = convite;
        Uteis::LogCampaign(convite, s.vUsuario, nome, QStringLiteral("Criou o Personagem para a Campanha"));
    }
    // Everything below is keyed on the new id, so without a positive one there is nothing to clean
    // up, list or open.
    if (!Positivo(s.vID_PER))
        return;

    // Leftovers of an earlier character that had the same id.
    const QString id = s.vID_PER;
    // For id 42 the key is 'PDJ_42', the type joined to the id.
    Uteis::Modulo()->ExecDD(QStringLiteral("Delete from beneficios Where ID_PM = ")
                            + Uteis::QuotedStr(QStringLiteral("PDJ_") + id));
    // The table names are fixed here, and the id has just been checked to be a positive number
    // before being appended: for 42 the condition reads "ID_PER = 042".
    for (const char *tabela : {"ativos", "itens", "callback"})
        Uteis::ServerExec(QStringLiteral("Delete from Campanha.%1 Where ID_PER = 0").arg(QLatin1String(tabela)) + id);

    // Session flags are set before the opener runs, since the form takes no arguments and works
    // from the session.
    s.vPerNovo = true;
    LayNovo->hide();
    Tutorial->hide();
    s.vMestre = false;
    // The invitation is used up; left in place, it would make the next new character join the same
    // campaign.
    s.vID_CMPConvite.clear();
    // The new character is on "Meus Personagens" at once, not only once its window closes.
    if (vModo == QLatin1Char('P'))
        ListaCP();
    const auto &abrir = TFrmInter::Ganchos().AbrirPersonagem;
    if (!abrir)
        return SemLigacao(QStringLiteral("A ficha de personagem"));
    // The opening step is a function because it may run later, from an answer to the campaign
    // question. It fetches the hook again at that moment instead of holding the local reference,
    // which is gone once this method returns.
    const auto abre = [this] {
        AntesDeAbrir();
        if (const auto &a = TFrmInter::Ganchos().AbrirPersonagem)
            a();
    };
    // A character made from an invitation already has its campaign, so no question is asked. When
    // the offer returns true, its answers take over the opening, and opening here as well would do
    // it twice.
    if (!Positivo(convite) && OfereceCampanha(id, nome, abre))
        return;
    abre();
}

namespace {
// The question that offers a new character to the player's campaigns.
constexpr int kPerguntaTrazer = 251;
// Owner key of the answers registered below; Remover and Registrar must use the same one for the
// old answers to be found.
const QString kDonoTrazer = QStringLiteral("HubListas.Trazer");
}

// Returns true only when the question has been put, in which case each registered answer ends by
// calling abrir. On false nothing was asked and the caller must open the character itself.
bool THubListas::OfereceCampanha(const QString &idPer, const QString &nome, const std::function<void()> &abrir)
{
    if (!Mensagem)
        return false;
    QJsonArray campanhas;
    try {
        campanhas = Uteis::ServerCall(QStringLiteral("CampanhasDoPersonagem"), QJsonArray{idPer}).toArray();
    } catch (const std::exception &e) {
        // Nothing offered: the character is made and opens all the same.
        Uteis::AppendError(QStringLiteral("TFrmInter.OfereceCampanha: ") + QString::fromUtf8(e.what()));
        return false;
    }
    if (campanhas.isEmpty())
        return false;
    // At most two campaigns fit the question's buttons, each named on its own.
    QStringList ids, nomes;
    for (int i = 0; i < campanhas.size() && i < 2; ++i) {
        // Each entry is an array with the campaign id first and its name second. Both are read as
        // text: toString() yields an empty string for a JSON number, so the id has to arrive as a
        // string.
        ids << campanhas[i].toArray().at(0).toString();
        nomes << campanhas[i].toArray().at(1).toString();
    }
    TRespostas &r = Respostas();
    // Answers left from an earlier offer hold that character's id and name, so they are dropped
    // before new ones are registered.
    r.Remover(kDonoTrazer);
    // Buttons count from 1 and the lists from 0, so button 2 takes ids[1]. The answers capture by
    // value because they run after this method has returned and its locals are gone.
    for (int botao = 1; botao <= ids.size(); ++botao) {
        const QString cmp = ids[botao - 1], campanha = nomes[botao - 1];
        r.Registrar(kPerguntaTrazer, botao, kDonoTrazer, [idPer, nome, cmp, campanha, abrir](const TContextoResposta &) {
            try {
                Uteis::ServerCall(QStringLiteral("TrazerPersonagem"), QJsonArray{idPer, cmp});
                // Set only after the server accepted the character; a failure jumps to the handler
                // and leaves the session's campaign as it was.
                Sessao().vID_CMP = cmp;
                Uteis::LogCampaign(cmp, Sessao().vUsuario, nome, QStringLiteral("Trouxe o Personagem para a Campanha"));
            } catch (const std::exception &e) {
                if (Mensagem)
                    Mensagem->Erro(nome + QStringLiteral(" não entrou na campanha ") + campanha + QStringLiteral(": ") +
                                   QString::fromUtf8(e.what()));
            }
            // Outside the try block, so the character opens whether or not it entered the
            // campaign.
            abrir();
        });
    }
    // Refusal is button 3 in both forms of the question. With a single campaign the second label
    // is left blank and button 2 has no answer registered, so the number stays the same.
    r.Registrar(kPerguntaTrazer, 3, kDonoTrazer, [abrir](const TContextoResposta &) { abrir(); });
    if (ids.size() == 1)
        Mensagem->Pergunta(QStringLiteral("Trazer ") + nome + QStringLiteral(" para a campanha ") + nomes[0] +
                               QStringLiteral(", de que você participa?"),
                           QStringLiteral("Sim"), QString(), QStringLiteral("Não"), kPerguntaTrazer);
    else
        Mensagem->Pergunta(QStringLiteral("Trazer ") + nome + QStringLiteral(" para qual das suas campanhas?"), nomes[0],
                           nomes[1], QStringLiteral("Não"), kPerguntaTrazer);
    return true;
}

// Called back by the quick-creation panel once the session names the new character. It closes the
// panel, rereads the list and opens the sheet, without creating anything or offering a campaign.
void THubListas::CriadoRapido()
{
    LayNovo->hide();
    Tutorial->hide();
    TabListar->setEnabled(true);
    if (vModo == QLatin1Char('P'))
        ListaCP();
    const auto &abrir = TFrmInter::Ganchos().AbrirPersonagem;
    if (!abrir)
        return SemLigacao(QStringLiteral("A ficha de personagem"));
    AntesDeAbrir();
    abrir();
}

// Gives up on naming a character and unlocks the list. With no invitation pending that is all;
// otherwise the invitation is put back so that it can be taken up again.
void THubListas::BtnCancPerClick()
{
    TSessao &s = Sessao();
    TabListar->setEnabled(true);
    LayNovo->hide();
    if (Positivo(s.vID_CMPConvite)) {
        // Back to situation 5: accepted, no character yet.
        if (Positivo(s.vID_Convite))
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("convite"), s.vID_Convite.trimmed(),
                              QStringLiteral("SIT"), QStringList{QStringLiteral("5")});
        // The campaign id alone is enough for the log entry, so it is written even when the
        // invitation's own id is not known.
        Uteis::LogCampaign(s.vID_CMPConvite.trimmed(), s.vUsuario, QString(),
                           QStringLiteral("Recebeu o Aviso de ser aceito na Campanha"));
    }
}

// Opens the inbox form without turning the hub's page. The mode becomes 'C' even when no opener is
// set, and stores still pending under mode 'X' are created first.
void THubListas::BtnConvitesClick()
{
    const auto &abrir = Shell::Abridores().Convites;
    if (vModo == QLatin1Char('X'))
        Uteis::CreateStores();
    vModo = QLatin1Char('C');
    if (!abrir)
        return SemLigacao(QStringLiteral("A caixa de convites"));
    AntesDeAbrir();
    abrir();
}

void THubListas::BtnDescsClick()
{
    const auto &abrir = Shell::Abridores().Descricao;
    if (!abrir)
        return SemLigacao(QStringLiteral("O livro de descrições"));
    AntesDeAbrir();
    abrir();
}

void THubListas::BtnAgendaClick()
{
    const auto &abrir = Shell::Abridores().Agenda;
    if (!abrir)
        return SemLigacao(QStringLiteral("A agenda"));
    Sessao().CallingFormName = QStringLiteral("FrmInter");
    AntesDeAbrir();
    abrir(QStringLiteral("Agenda Compartilhada"));
}

// The opener takes no arguments, so the subject goes through the session: the signed-in user's own
// id, with editing allowed.
void THubListas::BtnAvaliaClick()
{
    const auto &abrir = Shell::Abridores().Avalia;
    if (!abrir)
        return SemLigacao(QStringLiteral("A avaliação"));
    Sessao().vAvaliado = Sessao().vID_USU;
    Sessao().vSoLeitura = false;
    AntesDeAbrir();
    abrir();
}

// The address is read at the moment of the click, as the hub may set it after the labels are
// connected. With no hub the link is empty, and BannerClick drops it because it has no host.
void THubListas::ImgTopClick() { BannerClick(FrmInter ? FrmInter->vLinkTop : QString()); }
void THubListas::ImgMidClick() { BannerClick(FrmInter ? FrmInter->vLinkMid : QString()); }
void THubListas::ImgBotClick() { BannerClick(FrmInter ? FrmInter->vLinkBot : QString()); }

// The labels belong to the hub; only their pointers are kept, by position, for eventFilter to
// match against. A null label is accepted and simply gets no clicks.
void THubListas::LigarBanners(QLabel *top, QLabel *mid, QLabel *bot)
{
    vBanners[0] = top;
    vBanners[1] = mid;
    vBanners[2] = bot;
    for (QLabel *img : vBanners)
        if (img)
            img->installEventFilter(this);
}

void THubListas::BannerClick(const QString &link)
{
    // Strict parsing rejects a malformed address instead of repairing it. The scheme is compared
    // in lower case, so "HTTPS" is accepted, while a file or mail address is refused.
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    // Banner addresses come from the server; only web addresses are opened.
    if (!url.isValid() || url.host().isEmpty()
        || (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return;
    // The click is recorded with user, address and time before the browser is called, and only for
    // addresses that passed the test above. The id "0" is the value also used here when saving a
    // new character.
    Uteis::ServerSave(QStringLiteral("logins"), QStringLiteral("gerlinks"), QStringLiteral("0"),
                      QStringLiteral("ID_USU,LINK,DATA"),
                      QStringList{Sessao().vID_USU, link.trimmed(), Uteis::SqlDateTime(QDateTime::currentDateTime(), false)});
    QDesktopServices::openUrl(url);
}

/*
 * Runs the poll window in three pages of one stack: answering or results, the master's editor, and
 * a text of details. FormShow picks the first page from the session's CallingFormName and from a
 * pending "|QST|" command. Every page works on the poll held in the session's vID_QUIZ, which has
 * to be set or cleared before the page is built. MontaQuiz redraws the answers from the stored
 * rows after a vote or when the watcher reports a change, while MontaCadastro fills the editor's
 * list. Yes/no questions come back through handlers registered by number, which reach the form
 * through the global FrmQuiz. Abrir keeps a single form alive, and LigarAbridores hooks it to the
 * hub, the tracker and the campaign form.
 */
#include "FrmQuiz.h"

#include "Abridores.h"
#include "Agenda.h"
#include "Aparencia.h"
#include "Comando.h"
#include "Consulta.h"
#include "FrmInter.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Tags.h"
#include "Texto.h"
#include "Vigia.h"
#include "Vizinhos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

// Set by Abrir and nulled by the destructor, so the answer handlers test it before use. Closing
// the window does not clear it.
TFrmQuiz *FrmQuiz = nullptr;

// One shared instance, built on the first call. ListBoxClick calls its CampanhaEscolhida hook when
// a campaign is picked from the calendar.
TAgendaEnquete &AgendaEnquete()
{
    static TAgendaEnquete a;
    return a;
}

namespace {

// Key under which the answer handlers are registered and removed. Every form uses the same key, so
// removing by it also drops the handlers of another live form.
const QString kDonoQuiz = QStringLiteral("FrmQuiz");

QString QuizS(const char *s) { return QString::fromUtf8(s); }

// Takes one field out of the record text that SelectRows returns.
QString QuizLinha(const QString &registro, const QString &campo) { return Uteis::GetTag(registro, campo); }

}

TFrmQuiz::TFrmQuiz(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmQuiz"));
    auto *v = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    LbTopo = new QLabel(this);
    LbTopo->setObjectName(QStringLiteral("LbTopo"));
    BtnClose = new QPushButton(QStringLiteral("X"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    topo->addWidget(LbTopo, 1);
    topo->addWidget(BtnClose);
    v->addLayout(topo);
    TabControl = new QStackedWidget(this);
    v->addWidget(TabControl, 1);

    // Answering.
    TabQuiz = new QWidget(TabControl);
    TabQuiz->setObjectName(QStringLiteral("TabQuiz"));
    auto *q = new QVBoxLayout(TabQuiz);
    LbOrigem = new QLabel(TabQuiz);
    LbOrigem->setObjectName(QStringLiteral("LbOrigem"));
    auto *lbEnq = new QLabel(QStringLiteral("Enquete"), TabQuiz);
    MemoQuest = new QPlainTextEdit(TabQuiz);
    MemoQuest->setObjectName(QStringLiteral("MemoQuest"));
    MemoQuest->setReadOnly(true);
    ScrollGrid = new QScrollArea(TabQuiz);
    ScrollGrid->setWidgetResizable(true);
    lbGrid = new QWidget(ScrollGrid);
    lbGrid->setObjectName(QStringLiteral("lbGrid"));
    vGridLayout = new QVBoxLayout(lbGrid);
    vGridLayout->setAlignment(Qt::AlignTop);
    ScrollGrid->setWidget(lbGrid);
    q->addWidget(LbOrigem);
    q->addWidget(lbEnq);
    q->addWidget(MemoQuest);
    q->addWidget(ScrollGrid, 1);
    TabControl->addWidget(TabQuiz);

    // Administration.
    TabCadastro = new QWidget(TabControl);
    TabCadastro->setObjectName(QStringLiteral("TabCadastro"));
    auto *c = new QHBoxLayout(TabCadastro);
    auto *esq = new QVBoxLayout;
    GridQuiz = new QTableWidget(0, 2, TabCadastro);
    GridQuiz->setObjectName(QStringLiteral("GridQuiz"));
    GridQuiz->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Enquete")});
    GridQuiz->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridQuiz->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridQuiz->verticalHeader()->hide();
    esq->addWidget(GridQuiz, 1);
    auto *botoes = new QGridLayout;
    // Creates a button on the editor page and puts it in the grid at row l, column col. It
    // captures by reference, so it is usable only inside this constructor.
    auto botao = [&](const char *nome, const QString &texto, int l, int col) {
        auto *b = new QPushButton(texto, TabCadastro);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b, l, col);
        return b;
    };
    BtnNovo = botao("BtnNovo", QStringLiteral("Nova"), 0, 0);
    BtnSalvar = botao("BtnSalvar", QStringLiteral("Salvar"), 0, 1);
    BtnExcluir = botao("BtnExcluir", QStringLiteral("Excluir"), 0, 2);
    BtnIniciar = botao("BtnIniciar", QStringLiteral("Iniciar Enquete"), 1, 0);
    BtnEncerra = botao("BtnEncerra", QStringLiteral("Encerrar Enquete"), 1, 1);
    BtnResult = botao("BtnResult", QStringLiteral("Resultados"), 1, 2);
    BtnDetalhe = botao("BtnDetalhe", QStringLiteral("Detalhes"), 2, 0);
    BtnVoltar = botao("BtnVoltar", QStringLiteral("Voltar"), 2, 2);
    esq->addLayout(botoes);
    c->addLayout(esq, 1);

    auto *dir = new QVBoxLayout;
    EdtNome = new QLineEdit(TabCadastro);
    EdtNome->setObjectName(QStringLiteral("EdtNome"));
    // The same limit of 50 is applied again by left(50) when the poll is saved.
    EdtNome->setMaxLength(50);
    EdtNome->setPlaceholderText(QStringLiteral("Nome da Enquete"));
    MemoPergunta = new QPlainTextEdit(TabCadastro);
    MemoPergunta->setObjectName(QStringLiteral("MemoPergunta"));
    MemoPergunta->setPlaceholderText(QStringLiteral("Pergunta"));
    MemoPergunta->setMaximumHeight(90);
    dir->addWidget(EdtNome);
    dir->addWidget(MemoPergunta);
    // Pairs buttons and captions by position, so both lists need the same length: the caption
    // iterator advances once per button and has no end check. The first button of each list
    // becomes the default choice.
    auto grupo = [&](const QString &titulo, std::initializer_list<QRadioButton **> rbs,
                     std::initializer_list<const char *> textos) {
        // Each group has its own box because radio buttons exclude one another among siblings.
        // With a common parent, choosing "Antes" would uncheck "Uma".
        auto *g = new QGroupBox(titulo, TabCadastro);
        auto *gl = new QHBoxLayout(g);
        auto t = textos.begin();
        for (QRadioButton **rb : rbs) {
            *rb = new QRadioButton(QuizS(*t), g);
            (*rb)->setObjectName(QStringLiteral("Rb") + QuizS(*t).remove(' '));
            gl->addWidget(*rb);
            // Checking the default button below already fires this signal, while GridResp and RBEu
            // are not created yet. ValidaCadastro's first test exists for that case.
            connect(*rb, &QRadioButton::toggled, this, [this](bool) { ValidaCadastro(); });
            ++t;
        }
        (*(*rbs.begin()))->setChecked(true);
        dir->addWidget(g);
    };
    grupo(QStringLiteral("Respostas"), {&RbUma, &RbMulti}, {"Uma", "Várias"});
    grupo(QStringLiteral("Contagem"), {&RbAntes, &RbDepois, &RbNunca}, {"Antes", "Depois", "Nunca"});
    grupo(QStringLiteral("Validade"), {&RbHoje, &RbTodos}, {"Hoje", "Até todos votarem"});
    RBEu = new QCheckBox(QStringLiteral("Eu também voto"), TabCadastro);
    RBEu->setObjectName(QStringLiteral("RBEu"));
    RBEu->setChecked(true);
    dir->addWidget(RBEu);
    auto *resp = new QHBoxLayout;
    EdtResp = new QLineEdit(TabCadastro);
    EdtResp->setObjectName(QStringLiteral("EdtResp"));
    EdtResp->setPlaceholderText(QStringLiteral("Opção de resposta"));
    BtnAddResp = new QPushButton(QStringLiteral("+"), TabCadastro);
    BtnAddResp->setObjectName(QStringLiteral("BtnAddResp"));
    BtnSalvResp = new QPushButton(QStringLiteral("Gravar"), TabCadastro);
    BtnSalvResp->setObjectName(QStringLiteral("BtnSalvResp"));
    BtnSalvResp->setEnabled(false);
    resp->addWidget(EdtResp, 1);
    resp->addWidget(BtnAddResp);
    resp->addWidget(BtnSalvResp);
    dir->addLayout(resp);
    GridResp = new QTableWidget(0, 2, TabCadastro);
    GridResp->setObjectName(QStringLiteral("GridResp"));
    GridResp->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("Opção")});
    GridResp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridResp->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridResp->verticalHeader()->hide();
    dir->addWidget(GridResp, 1);
    c->addLayout(dir, 1);
    TabControl->addWidget(TabCadastro);

    // Details.
    TabDetalhe = new QWidget(TabControl);
    TabDetalhe->setObjectName(QStringLiteral("TabDetalhe"));
    auto *d = new QVBoxLayout(TabDetalhe);
    MDetalhes = new QPlainTextEdit(TabDetalhe);
    MDetalhes->setObjectName(QStringLiteral("MDetalhes"));
    MDetalhes->setReadOnly(true);
    BtnVolta2 = new QPushButton(QStringLiteral("Voltar"), TabDetalhe);
    BtnVolta2->setObjectName(QStringLiteral("BtnVolta2"));
    d->addWidget(MDetalhes, 1);
    d->addWidget(BtnVolta2);
    TabControl->addWidget(TabDetalhe);

    // A page turned to in a window sized to its content gets the room it needs.
    connect(TabControl, &QStackedWidget::currentChanged, this, [this] {
        // vPronto is false while FormShow builds the first page, so this waits for later page
        // changes. FormShow does the first fit itself.
        if (vPronto && vSoResposta)
            AjustaAoConteudo();
    });
    TResize = Shell::Temporizador(this, "TResize", 100);
    connect(TResize, &QTimer::timeout, this, &TFrmQuiz::TResizeTimer);
    // The first function gives the watcher a text made of the poll's status and all its votes; the
    // second redraws the page. Ordering by ID_USU keeps the text the same while nothing has
    // changed, whatever order the rows would otherwise come in.
    Vigia = new TVigia(
        this,
        [this] {
            const QString id = IdQuiz();
            if (TabControl->currentWidget() != TabQuiz || id.isEmpty())
                return QString();
            return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("quiz"), QStringLiteral("STS"),
                                     QStringLiteral("ID = 0") + id, QStringLiteral("1")) +
                   Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("respquiz"), QStringLiteral("ID_USU,RESP"),
                                     QStringLiteral("ID_QUIZ = 0") + id + QStringLiteral(" order by ID_USU"), QString());
        },
        [this] {
            // The user may have moved to another page since the check, and MontaQuiz would pull
            // them back to the answers.
            if (TabControl->currentWidget() != TabQuiz)
                return;
            // Tells MontaQuiz that this is a refresh: it then neither asks question 165 again nor
            // calls Vigia->Marca.
            vAtualizando = true;
            MontaQuiz();
            vAtualizando = false;
        });
    connect(BtnClose, &QPushButton::clicked, this, &TFrmQuiz::BtnCloseClick);
    connect(BtnNovo, &QPushButton::clicked, this, [this] {
        // With no current poll, the next save sends ID 0 and stores a new one instead of
        // overwriting the poll shown before.
        Sessao().vID_QUIZ.clear();
        LimpaCadastro();
    });
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmQuiz::BtnSalvarClick);
    connect(BtnIniciar, &QPushButton::clicked, this, &TFrmQuiz::BtnIniciarClick);
    connect(BtnEncerra, &QPushButton::clicked, this, &TFrmQuiz::BtnEncerraClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmQuiz::BtnExcluirClick);
    connect(BtnResult, &QPushButton::clicked, this, &TFrmQuiz::BtnResultClick);
    connect(BtnDetalhe, &QPushButton::clicked, this, [this] {
        if (IdQuiz().isEmpty())
            return Mensagem->Alerta(QStringLiteral("Defina a Enquete"));
        Detalha();
    });
    connect(BtnVoltar, &QPushButton::clicked, this, &TFrmQuiz::BtnVoltarClick);
    connect(BtnVolta2, &QPushButton::clicked, this, &TFrmQuiz::BtnVolta2Click);
    connect(BtnAddResp, &QPushButton::clicked, this, &TFrmQuiz::BtnAddRespClick);
    connect(BtnSalvResp, &QPushButton::clicked, this, &TFrmQuiz::BtnSalvRespClick);
    // An option needs at least two characters after Limpo before it can be stored, so a single
    // letter leaves the button off.
    connect(EdtResp, &QLineEdit::textChanged, this,
            [this] { BtnSalvResp->setEnabled(Enquete::Limpo(EdtResp->text()).size() >= 2); });
    connect(EdtNome, &QLineEdit::textChanged, this, [this] { ValidaCadastro(); });
    connect(MemoPergunta, &QPlainTextEdit::textChanged, this, [this] { ValidaCadastro(); });
    connect(RBEu, &QCheckBox::toggled, this, [this](bool) { ValidaCadastro(); });
    connect(GridQuiz, &QTableWidget::cellClicked, this, [this](int l, int) { GridQuizCellClick(l); });
    connect(GridResp, &QTableWidget::cellClicked, this, [this](int l, int) {
        // Remembers which option BtnSalvRespClick replaces. Copying the text into EdtResp lets the
        // user edit it there.
        vLinhaResp = l;
        if (auto *it = GridResp->item(l, 1))
            EdtResp->setText(it->text());
    });

    // Question 165 (results: "Detalhes"), 168 (delete) and 169 (start: clear the answers?).
    Respostas().Remover(kDonoQuiz);
    // The handlers go through the global pointer rather than capturing this, so an answer given
    // after the form is gone does nothing. The second number is the button pressed: 1 is "Sim" and
    // 3 is "Não", as in the button order passed to Pergunta.
    Respostas().Registrar(165, 1, kDonoQuiz, [](const TContextoResposta &) {
        if (FrmQuiz)
            FrmQuiz->Detalha();
    });
    Respostas().Registrar(168, 1, kDonoQuiz, [](const TContextoResposta &) {
        if (FrmQuiz)
            FrmQuiz->ExcluirEnquete();
    });
    Respostas().Registrar(169, 1, kDonoQuiz, [](const TContextoResposta &) {
        if (FrmQuiz)
            FrmQuiz->IniciarEnquete(true);
    });
    Respostas().Registrar(169, 3, kDonoQuiz, [](const TContextoResposta &) {
        if (FrmQuiz)
            FrmQuiz->IniciarEnquete(false);
    });
    resize(900, 640);
}

TFrmQuiz::~TFrmQuiz()
{
    // Handlers go with the form. The pointer is cleared just when it still refers to this one, so
    // destroying some other instance would not lose the current form.
    Respostas().Remover(kDonoQuiz);
    if (FrmQuiz == this)
        FrmQuiz = nullptr;
}

// Normalises the session's poll ID: "007" gives "7", while "0", a blank, or a number too long for
// 64 bits gives an empty string, which callers take as no poll. The result holds digits only, so
// it can be appended to "ID = 0" in the conditions: ID 7 makes "ID = 07", still the number 7.
QString TFrmQuiz::IdQuiz() const
{
    const auto id = Uteis::DigitsOnly(Sessao().vID_QUIZ);
    return id.toLongLong() > 0 ? QString::number(id.toLongLong()) : QString();
}

// FormShow runs on the first show alone, since it sets vPronto at its end. Hiding and showing the
// window again keeps the current page.
void TFrmQuiz::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    if (!vPronto)
        FormShow();
}

void TFrmQuiz::FormShow()
{
    TSessao &s = Sessao();
    Aparencia::Tema(this);
    LbOrigem->setVisible(s.CallingFormName == QLatin1String("FrmInter"));
    const QString origem = s.CallingFormName;
    // Read before vCallDano is cleared below. The flag also makes MontaQuiz close the window for
    // someone who may not vote.
    vDoCanal = s.vCallDano.contains(QLatin1String("|QST|"));
    // A question and a few options need no hub-sized window; the editor does.
    vSoResposta = vDoCanal || origem == QLatin1String("FrmInter") || origem == QLatin1String("Votar") ||
                  origem == QLatin1String("FrmAgenda") || origem == QLatin1String("Respostas");
    if (!vSoResposta)
        Aparencia::SetSize(this);
    // The announcement is taken: an open poll window does not hold the sheet's channel,
    // whose next command (the master's damage, a test) would wait until it closes.
    if (vDoCanal)
        s.vCallDano.clear();
    // The pending "|QST|", the hub's pending poll and the calendar's vote answer; the
    // calendar's "Respostas" reads the results; the tracker and the campaign form administer.
    try {
        // Any origin not named here, such as "FrmINI" or "FrmCampanha", ends up in the editor. A
        // pending "|QST|" wins over the origin.
        if (vDoCanal || origem == QLatin1String("FrmInter") ||
            origem == QLatin1String("Votar") || origem == QLatin1String("FrmAgenda"))
            MontaQuiz();
        else if (origem == QLatin1String("Respostas")) {
            // Has to be set before MontaQuiz, which reads it to choose the marks, the counts and
            // the question about details.
            vResultados = true;
            MontaQuiz();
        } else
            MontaCadastro();
    } catch (const std::exception &e) {
        Mensagem->Erro(QString::fromUtf8(e.what()));
    }
    // Comes after the page is built, because the size is taken from its content. It also runs when
    // building failed and the error was shown.
    if (vSoResposta)
        AjustaAoConteudo();
    s.FormReady = true;
    // Set last: until here the page-change handler, resizeEvent and TResizeTimer's GetSize call
    // hold back, so the sizes passed through while opening are not treated as the user's.
    vPronto = true;
}

// Sizes the window to the current page and centres it in the usable screen area. The order
// matters: page policies first, then the layouts recalculated from the inside out, and only then
// the size hint read.
void TFrmQuiz::AjustaAoConteudo()
{
    // Only the page shown asks for room: the editor's lists would size the answer view too.
    for (int i = 0; i < TabControl->count(); ++i) {
        QWidget *p = TabControl->widget(i);
        const QSizePolicy::Policy pol = p == TabControl->currentWidget() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        // A stacked layout takes the largest hint of its pages but counts an Ignored page as zero,
        // which leaves the hidden ones out.
        p->setSizePolicy(pol, pol);
    }
    // Drops any earlier minimum, which would keep the window from shrinking to a smaller page.
    setMinimumSize(0, 0);
    // The options just added ask for their room.
    vGridLayout->activate();
    ScrollGrid->updateGeometry();
    // The stack may sit in a scroll area's box: each layout on the way up asks again.
    TabControl->updateGeometry();
    // Climbs from the stack to this form, including it, and stops there. Without these activations
    // sizeHint could still return values cached before the options were added.
    for (QWidget *w = TabControl; w; w = w == this ? nullptr : w->parentWidget())
        if (w->layout())
            w->layout()->activate();
    // On the answers page the height then grows by what the scroll area's own hint leaves out. If
    // the options need 300, the frame is 1 wide and the scroll area hints 180, it adds 300 + 2 -
    // 180 = 122. When the list already fits, the sum is negative and nothing is added.
    QSize quer = sizeHint().expandedTo(minimumSizeHint());
    quer.setWidth(qMax(quer.width(), 420));
    // The options' list shows whole where it can, and scrolls past that.
    if (TabControl->currentWidget() == TabQuiz)
        quer.rheight() += qMax(0, lbGrid->sizeHint().height() + 2 * ScrollGrid->frameWidth() -
                                      ScrollGrid->sizeHint().height());
    const QRect area = Aparencia::AreaUtil(this);
    // Capped to the usable area, so a very long poll ends up with a scrolling list instead of a
    // window larger than the screen.
    QRect r(QPoint(0, 0), quer.boundedTo(area.size()));
    r.moveCenter(area.center());
    Aparencia::Colocar(this, r);
}

// Builds the answers page from the stored poll and votes, for voting and for results alike. It
// keeps nothing of the previous drawing, so it can be called again after a vote, on a refresh or
// when switching to results.
void TFrmQuiz::MontaQuiz()
{
    TSessao &s = Sessao();
    TabControl->setCurrentWidget(TabQuiz);
    // deleteLater, not delete: this often runs inside the click of one of these very buttons,
    // through ListBoxClick, and the sender must outlive its own signal.
    for (QPushButton *b : vItens)
        b->deleteLater();
    vItens.clear();
    vContagemVisivel.clear();
    vContagens.clear();
    const QString id = IdQuiz();
    const QString reg = id.isEmpty() ? QString()
                                     : Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("quiz"),
                                                         QStringLiteral("ID_CMP,NOME,QUIZ"),
                                                         QStringLiteral("ID = 0") + id, QStringLiteral("1"));
    const Enquete::TTexto t = Enquete::Le(QuizLinha(reg, QStringLiteral("QUIZ")));
    vPrc = t.prc;
    vRsp = t.rsp;
    // False in just one case: the poll's author is the current user and did not tick "Eu também
    // voto". Everybody else may vote, whatever that box says.
    vPodeVotar = !(t.eu != QLatin1String("Sim") && t.idUsu.trimmed() == s.vID_USU.trimmed());
    LbTopo->setText(QuizLinha(reg, QStringLiteral("NOME")));
    MemoQuest->setPlainText(t.pergunta);
    MemoQuest->setFixedHeight(Enquete::AlturaPergunta(t.pergunta));
    const QString cmp = QuizLinha(reg, QStringLiteral("ID_CMP")).trimmed();
    // The campaign is named when the poll was opened from the hub and belongs to a campaign with a
    // positive ID. Other origins hide the label.
    if (s.CallingFormName == QLatin1String("FrmInter") && cmp.toLongLong() > 0) {
        LbOrigem->setText(QStringLiteral("Campanha: ") +
                          Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                            QStringLiteral("NOME"), cmp));
        LbOrigem->show();
    } else
        LbOrigem->hide();
    const int n = int(t.opcoes.size());
    QStringList respostas;
    // Collects the answers of all voters; with no poll the list stays empty and every count comes
    // from no votes.
    if (!id.isEmpty()) {
        const QString linhas = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                                                 QStringLiteral("RESP"), QStringLiteral("ID_QUIZ = 0") + id, QString());
        Uteis::RecordReader r(linhas);
        while (r.next())
            respostas << r.value(QStringLiteral("RESP"));
    }
    vContagens = Enquete::Contagens(respostas, n);
    // In results the marks show the most voted options; otherwise they show the current user's own
    // stored answer.
    if (vResultados)
        vMarcadas = Enquete::Marcadas(Enquete::MaisVotadas(vContagens));
    else
        vMarcadas = id.isEmpty() ? QString()
                                 : QuizLinha(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                                                               QStringLiteral("RESP"),
                                                               QStringLiteral("ID_QUIZ = 0") + id +
                                                                   QStringLiteral(" and ID_USU = 0") + s.vID_USU.trimmed(),
                                                               QStringLiteral("1")),
                                             QStringLiteral("RESP"));
    // Decided once for the whole page and after vMarcadas is set, since the user's marks are one
    // of its inputs.
    const bool mostra = Enquete::MostraContagens(vPrc, vResultados, vMarcadas);
    const bool medieval = s.vTema == 1;
    for (int i = 0; i < n; ++i) {
        const Enquete::TOpcao &o = t.opcoes[i];
        auto *b = new QPushButton(lbGrid);
        b->setObjectName(QStringLiteral("Opcao%1").arg(i));
        const bool marcado = Enquete::Contem(vMarcadas, i);
        b->setCheckable(true);
        // The check comes from the stored answer and not from the click, so a redraw shows what
        // was really saved.
        b->setChecked(marcado);
        // The two theme styles of a marked and an unmarked item.
        b->setProperty("estilo", QString((marcado ? QStringLiteral("StyleAtivo") : QStringLiteral("StyleInativo")) +
                                         (medieval ? 'M' : 'O')));
        // A button reads "&" as a shortcut mark: the option's own stay visible.
        QString rotulo = o.texto;
        rotulo.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // With counts visible, an option "Sábado" with three votes reads "Sábado   (3)". The count
        // is looked up by the option's index.
        b->setText(mostra ? rotulo + QStringLiteral("   (") + QString::number(vContagens.value(i)) + ')' : rotulo);
        b->setMinimumHeight(Enquete::AlturaItem(o.texto, mostra));
        // For the calendar an option stands for a record, so its own ID travels with the click.
        // Elsewhere the value is the option's position, counted from 0, which is also how votes
        // are stored.
        const QString valor = s.CallingFormName == QLatin1String("FrmAgenda") ? o.Dado(QStringLiteral("ID"))
                                                                              : QString::number(i);
        // valor is captured by copy because the loop's variables are gone by the time of the
        // click.
        connect(b, &QPushButton::clicked, this, [this, valor] { ListBoxClick(valor); });
        vGridLayout->addWidget(b);
        // vItens, vContagemVisivel and vContagens share the option's index, so they have to be
        // filled in the same order.
        vItens << b;
        vContagemVisivel << mostra;
    }
    // A master who does not vote in their own poll still receives its announcement, and the window
    // closes by itself. The close waits for the event loop because this can run inside showEvent,
    // before the window has finished opening.
    if (vDoCanal && !vPodeVotar) {
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    // Skipped on a refresh, or the question would pop up again with each new vote. "Sim" leads to
    // Detalha through the handler of 165.
    if (vResultados && !vAtualizando)
        Mensagem->Pergunta(QStringLiteral("Deseja ver os detalhes da enquete?"), QStringLiteral("Sim"), QString(),
                           QStringLiteral("Não"), 165);
    if (!vAtualizando)
        Vigia->Marca();
}

// An index out of range gives false, and the count below gives "0", because value() falls back to
// a default.
bool TFrmQuiz::ContagemVisivel(int i) const { return vContagemVisivel.value(i); }
// Returns the count even when the page hides it; ContagemVisivel tells whether it is shown.
QString TFrmQuiz::ContagemTexto(int i) const { return QString::number(vContagens.value(i)); }
bool TFrmQuiz::Marcado(int i) const { return Enquete::Contem(vMarcadas, i); }

// Handles a click on an option, where v is the value MontaQuiz attached to the button. There are
// three paths: the session-time poll, the calendar's campaign choice, and an ordinary vote. The
// first and third store the answer in respquiz; the second returns before that.
void TFrmQuiz::ListBoxClick(const QString &v)
{
    TSessao &s = Sessao();
    const QString id = IdQuiz();
    if (id.isEmpty())
        return;
    // True for a non-empty text made of digits alone, so that toInt below gets a number and not a
    // missing ID.
    const bool numero = !v.isEmpty() && Uteis::DigitsOnly(v) == v;
    try {
        // The session-time poll is recognised by its title alone, here and further down. Changing
        // that title where the poll is created would turn it into an ordinary poll.
        if (LbTopo->text() == QuizS("Horário da Sessão") && numero) {
            // The session-time answer goes to the voter's own calendar copy too.
            const QString ref = Uteis::DigitsOnly(QuizLinha(
                Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("quiz"), QStringLiteral("ID_REF"),
                                  QStringLiteral("ID = 0") + id, QStringLiteral("1")),
                QStringLiteral("ID_REF")));
            // ref is the calendar entry the poll refers to, and the copy is the row of the same
            // user whose ID_COM points to it. With either missing, the vote is still stored, only
            // the calendar is left alone.
            if (!ref.isEmpty()) {
                const QString copia = Uteis::DigitsOnly(QuizLinha(
                    Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("agenda"), QStringLiteral("ID"),
                                      QStringLiteral("ID_COM = 0") + ref + QStringLiteral(" and ID_USU = 0") +
                                          s.vID_USU.trimmed(),
                                      QStringLiteral("1")),
                    QStringLiteral("ID")));
                // Only an answer of the four a session poll offers goes on the copy.
                if (const auto sts = Agenda::StatusResposta(v); sts && !copia.isEmpty())
                    Uteis::ServerSave(QStringLiteral("logins"), QStringLiteral("agenda"), copia, QStringLiteral("STS"),
                                      QStringList{QString::number(*sts)});
            }
        } else if (s.CallingFormName == QLatin1String("FrmAgenda")) {
            if (!numero)
                return;
            // This poll serves for a single choice: it is deleted first, and the chosen campaign
            // ID then goes to the hook. If the deletion fails, the hook is not called and the
            // window stays open with the error.
            Uteis::ServerCall(QStringLiteral("ExcluirEnquete"), QJsonArray{id});
            if (const auto &escolhida = AgendaEnquete().CampanhaEscolhida)
                escolhida(v.toInt());
            close();
            // Returning here keeps a vote from being written for a poll just deleted.
            return;
        } else if (!vPodeVotar || vResultados || !numero) {
            return;
        }
        // Looks up the user's existing row, so that voting again updates it. With no row, the save
        // below goes with ID 0 and creates one, which keeps one answer per voter.
        const QString reg = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                                              QStringLiteral("ID,RESP"),
                                              QStringLiteral("ID_QUIZ = 0") + id + QStringLiteral(" and ID_USU = 0") +
                                                  s.vID_USU.trimmed(),
                                              QStringLiteral("1"));
        const QString linha = Uteis::DigitsOnly(QuizLinha(reg, QStringLiteral("ID")));
        const bool sessao = LbTopo->text() == QuizS("Horário da Sessão");
        // A session answer starts from an empty one, so the new choice replaces the old. Other
        // polls pass the stored answer along, and several choices are allowed unless the poll's
        // mode is exactly "Uma".
        const QString nova = Enquete::Vota(sessao ? QString() : QuizLinha(reg, QStringLiteral("RESP")), v.toInt(),
                                           !sessao && vRsp != QLatin1String("Uma"));
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                          linha.isEmpty() ? QStringLiteral("0") : linha, QStringLiteral("ID_QUIZ,ID_USU,RESP"),
                          QStringList{id, s.vID_USU.trimmed(), nova});
        if (sessao) {
            close();
            return;
        }
        // Redraws from the database, so the marks and counts include this vote and any that
        // arrived meanwhile.
        MontaQuiz();
    } catch (const std::exception &e) {
        Mensagem->Erro(QString::fromUtf8(e.what()));
    }
}

// Shows the editor page and reloads the campaign's list of polls. The fields on the right are
// blanked only when no poll is current, which lets BtnSalvarClick refresh the list without losing
// what is on screen.
void TFrmQuiz::MontaCadastro()
{
    TSessao &s = Sessao();
    TabControl->setCurrentWidget(TabCadastro);
    LbTopo->setText(QStringLiteral("Enquetes"));
    GridQuiz->setRowCount(0);
    const QString lista = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("quiz"), QStringLiteral("ID,NOME"),
                                            QStringLiteral("ID_CMP = 0") + s.vID_CMP.trimmed(), QString());
    Uteis::RecordReader r(lista);
    while (r.next()) {
        const int l = GridQuiz->rowCount();
        GridQuiz->insertRow(l);
        GridQuiz->setItem(l, 0, new QTableWidgetItem(r.value(QStringLiteral("ID")).trimmed()));
        GridQuiz->setItem(l, 1, new QTableWidgetItem(r.value(QStringLiteral("NOME"))));
    }
    if (IdQuiz().isEmpty())
        LimpaCadastro();
    // The column widths are set a moment later by TResizeTimer, once the page has its real width.
    TResize->start();
}

void TFrmQuiz::LimpaCadastro()
{
    EdtNome->clear();
    MemoPergunta->clear();
    GridResp->setRowCount(0);
    RbUma->setChecked(true);
    RbAntes->setChecked(true);
    RbHoje->setChecked(true);
    RBEu->setChecked(true);
    EdtResp->clear();
    vLinhaResp = 0;
    // Disabled last, because the changes above fire ValidaCadastro, which may enable BtnSalvar.
    for (QPushButton *b : {BtnSalvar, BtnIniciar, BtnEncerra, BtnExcluir, BtnResult})
        b->setEnabled(false);
}

// Loads the clicked poll into the editor and makes it the current one, so the start, close, delete
// and result buttons act on it.
void TFrmQuiz::GridQuizCellClick(int linha)
{
    auto *it = GridQuiz->item(linha, 0);
    if (!it)
        return;
    Sessao().vID_QUIZ = it->text();
    const QString id = IdQuiz();
    const QString reg = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("quiz"),
                                          QStringLiteral("NOME,QUIZ,STS"), QStringLiteral("ID = 0") + id,
                                          QStringLiteral("1"));
    const Enquete::TTexto t = Enquete::Le(QuizLinha(reg, QStringLiteral("QUIZ")));
    // Keeps loading the two texts from counting as an edit. The radio buttons and RBEu are not
    // blocked and may still call ValidaCadastro, which is why the button states are set at the
    // very end.
    const QSignalBlocker b1(EdtNome), b2(MemoPergunta);
    EdtNome->setText(QuizLinha(reg, QStringLiteral("NOME")));
    MemoPergunta->setPlainText(t.pergunta);
    (t.Multi() ? RbMulti : RbUma)->setChecked(true);
    (t.prc == QLatin1String("Depois") ? RbDepois : t.prc == QLatin1String("Nunca") ? RbNunca : RbAntes)->setChecked(true);
    (t.val == QLatin1String("Todos") ? RbTodos : RbHoje)->setChecked(true);
    RBEu->setChecked(t.eu == QLatin1String("Sim"));
    GridResp->setRowCount(int(t.opcoes.size()));
    for (int i = 0; i < t.opcoes.size(); ++i) {
        GridResp->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        GridResp->setItem(i, 1, new QTableWidgetItem(t.opcoes[i].texto));
    }
    // STS 0 means not started and 2 closed, as the messages in BtnEncerraClick show. Results need
    // a started poll with at least one answer: STS 1 with no votes leaves the button off.
    const int sts = QuizLinha(reg, QStringLiteral("STS")).trimmed().toInt();
    BtnSalvar->setEnabled(false);
    BtnExcluir->setEnabled(true);
    BtnIniciar->setEnabled(true);
    BtnEncerra->setEnabled(sts != 2);
    BtnResult->setEnabled(sts > 0 && QtdRespostas(id) > 0);
}

void TFrmQuiz::ValidaCadastro()
{
    if (!GridResp || !BtnSalvar || !RBEu)
        return;   // still being built
    // Does nothing while the form is incomplete, so it never turns BtnSalvar off. BtnSalvarClick
    // therefore checks the fields again.
    if (!Enquete::Valido(EdtNome->text(), MemoPergunta->toPlainText(), GridResp->rowCount()))
        return;
    BtnSalvar->setEnabled(true);
    // The screen now differs from the stored poll, and starting works on the stored one. Both
    // buttons stay off until the poll is saved or picked again from the list.
    BtnIniciar->setEnabled(false);
    BtnResult->setEnabled(false);
}

void TFrmQuiz::BtnAddRespClick()
{
    // 0 means "no row to replace", so the next "Gravar" adds an option instead of changing the one
    // last clicked.
    vLinhaResp = 0;
    EdtResp->clear();
    EdtResp->setReadOnly(false);
    BtnSalvResp->setEnabled(false);
}

void TFrmQuiz::BtnSalvRespClick()
{
    const QString texto = EdtResp->text().trimmed();
    if (texto.isEmpty())
        return Mensagem->Alerta(QStringLiteral("Digite uma resposta válida!"));
    BtnSalvResp->setEnabled(false);
    // Row 0 selected stores a new option at the end: the first option is never replaced.
    const int alvo = vLinhaResp == 0 ? GridResp->rowCount() : vLinhaResp;
    // With three options, vLinhaResp 0 gives target 3, the table grows to four rows, and the new
    // option is number 3. With vLinhaResp 2, the third option is replaced and the table keeps its
    // size.
    if (alvo >= GridResp->rowCount())
        GridResp->setRowCount(alvo + 1);
    GridResp->setItem(alvo, 0, new QTableWidgetItem(QString::number(alvo)));
    GridResp->setItem(alvo, 1, new QTableWidgetItem(texto));
    EdtResp->clear();
    vLinhaResp = 0;
    // Changes to the table send no signal to ValidaCadastro, so it is called by hand. The second
    // option may be the one that makes the poll complete.
    ValidaCadastro();
}

// Reads the editor into the poll's text form, the reverse of GridQuizCellClick. The two must agree
// on the words: an unknown one would load as the default choice.
Enquete::TTexto TFrmQuiz::TextoDosControles() const
{
    Enquete::TTexto t;
    // Saving makes the current user the poll's author, whom MontaQuiz later compares with the
    // voter.
    t.idUsu = Sessao().vID_USU.trimmed();
    t.rsp = RbUma->isChecked() ? QStringLiteral("Uma") : QStringLiteral("Multi");
    t.prc = RbAntes->isChecked() ? QStringLiteral("Antes")
                                 : RbDepois->isChecked() ? QStringLiteral("Depois") : QStringLiteral("Nunca");
    t.val = RbHoje->isChecked() ? QStringLiteral("Hoje") : QStringLiteral("Todos");
    t.eu = RBEu->isChecked() ? QStringLiteral("Sim") : QStringLiteral("Nao");
    t.pergunta = MemoPergunta->toPlainText();
    // The row number becomes the option's index, which votes refer to. A row without an item gives
    // an empty option rather than being skipped, so the later indexes do not shift.
    for (int i = 0; i < GridResp->rowCount(); ++i)
        t.opcoes.append({GridResp->item(i, 1) ? GridResp->item(i, 1)->text() : QString(), {}});
    return t;
}

// Reads the status from the database each time, since the poll may have been started or closed
// elsewhere. A blank or non-numeric value counts as 0, not started.
int TFrmQuiz::Status(const QString &id) const
{
    return QuizLinha(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("quiz"), QStringLiteral("STS"),
                                       QStringLiteral("ID = 0") + id, QStringLiteral("1")),
                     QStringLiteral("STS"))
        .trimmed()
        .toInt();
}

int TFrmQuiz::QtdRespostas(const QString &id) const
{
    return Uteis::RecordCount(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                                                QStringLiteral("ID"), QStringLiteral("ID_QUIZ = 0") + id, QString()));
}

void TFrmQuiz::BtnSalvarClick()
{
    if (EdtNome->text().trimmed().isEmpty())
        return Mensagem->Alerta(QStringLiteral("Defina o Nome da Enquete!"));
    if (MemoPergunta->toPlainText().trimmed().isEmpty())
        return Mensagem->Alerta(QStringLiteral("Defina a Pergunta da Enquete!"));
    if (GridResp->rowCount() < 2)
        return Mensagem->Alerta(QStringLiteral("Defina Pelo menos duas opções de respostas!"));
    TSessao &s = Sessao();
    try {
        // An empty ID is saved as 0, which creates the poll. Saving an existing one writes STS
        // back to 0, so a poll edited after its start has to be started again before it can be
        // closed or its results shown.
        const QString id = IdQuiz();
        // One save: the text travels as a bound value, whatever it holds.
        const int novo = Uteis::ServerSave(
            QStringLiteral("campanha"), QStringLiteral("quiz"), id.isEmpty() ? QStringLiteral("0") : id,
            QStringLiteral("ID_CMP,NOME,STS,QUIZ"),
            QStringList{s.vID_CMP.trimmed(), Enquete::Limpo(EdtNome->text()).left(50), QStringLiteral("0"),
                        Enquete::Escreve(TextoDosControles())});
        // A result without a valid ID takes the same path as an exception, with one message for
        // both.
        if (novo <= 0)
            throw std::runtime_error("save");
        // From here on the new poll is the current one: a second save updates it, and
        // MontaCadastro sees an ID and leaves the editor filled.
        s.vID_QUIZ = QString::number(novo);
        // The saved poll is in the list at once, the editor left as it is.
        MontaCadastro();
        Mensagem->OK(QStringLiteral("Enquete Salva com sucesso!"));
        // Screen and database match again, so saving goes off and starting comes back on, the
        // opposite of what ValidaCadastro does.
        BtnSalvar->setEnabled(false);
        BtnExcluir->setEnabled(true);
        BtnIniciar->setEnabled(true);
        const int sts = Status(s.vID_QUIZ);
        BtnResult->setEnabled(sts > 0 && QtdRespostas(s.vID_QUIZ) > 0);
        BtnEncerra->setEnabled(sts != 2);
    } catch (const std::exception &) {
        Mensagem->Erro(QStringLiteral("Falha ao Salvar, tente Salvar novamente!"));
    }
}

void TFrmQuiz::BtnIniciarClick()
{
    const QString id = IdQuiz();
    if (id.isEmpty())
        return Mensagem->Alerta(QStringLiteral("Salve a Enquete antes de ativar!"));
    // With answers already stored, the start waits for question 169: "Sim" starts with the answers
    // erased and "Não" starts keeping them. With none there is nothing to ask.
    if (QtdRespostas(id) > 0)
        return Mensagem->Pergunta(QStringLiteral("Deseja apagar as respostas já dadas?"), QStringLiteral("Sim"),
                                  QString(), QStringLiteral("Não"), 169);
    IniciarEnquete(false);
}

// Starts the poll on the server and then tells the players. The two steps fail separately: without
// the start nothing is announced, while a failed announcement leaves the poll started and just
// warns the master.
void TFrmQuiz::IniciarEnquete(bool limpar)
{
    const QString id = IdQuiz();
    if (id.isEmpty())
        return;
    TSessao &s = Sessao();
    try {
        Uteis::ServerCall(QStringLiteral("IniciarEnquete"),
                          QJsonArray{id, limpar ? QStringLiteral("1") : QStringLiteral("0")});
    } catch (const std::exception &e) {
        return Mensagem->Erro(QStringLiteral("A enquete não foi iniciada: ") + QString::fromUtf8(e.what()));
    }
    // Announced live to the players once the start is stored, whichever form the master
    // started it from (the tracker or the campaign form): a player's open sheet opens it.
    try {
        // Sends the command "QST" with the poll's ID to the campaign's group. On the players' side
        // FormShow finds it as "|QST|" in vCallDano.
        Uteis::SendCallBack(QStringLiteral("L"), QStringLiteral("GRP"), s.vID_CMP.trimmed(), QString(),
                            Canal::TComando({QStringLiteral("ALL"), QStringLiteral("QST")}).AddCampo(id).Texto());
    } catch (const std::exception &e) {
        Mensagem->Erro(QStringLiteral("A enquete foi iniciada, mas os jogadores não foram avisados: ") +
                       QString::fromUtf8(e.what()));
    }
    Mensagem->OK(QStringLiteral("Enquete Iniciada"));
    BtnEncerra->setEnabled(true);
    if (RBEu->isChecked()) {
        // The master votes too, so the form moves to the answers page. Leaving vResultados on
        // would open it as results, where ListBoxClick ignores ordinary votes.
        vResultados = false;
        MontaQuiz();
    }
}

void TFrmQuiz::BtnEncerraClick()
{
    const QString id = IdQuiz();
    if (id.isEmpty())
        return Mensagem->Alerta(QStringLiteral("Defina a Enquete"));
    const int sts = Status(id);
    if (sts == 0)
        return Mensagem->Alerta(QStringLiteral("Essa Enquete não foi iniciada!"));
    if (sts == 2)
        return Mensagem->Alerta(QStringLiteral("Essa Enquete já foi Encerrada!"));
    try {
        Uteis::ServerCall(QStringLiteral("EncerrarEnquete"), QJsonArray{id});
        // Turned off only after the server accepted the closing; on an error the master can try
        // again.
        BtnEncerra->setEnabled(false);
    } catch (const std::exception &e) {
        Mensagem->Erro(QStringLiteral("A enquete não foi encerrada: ") + QString::fromUtf8(e.what()));
    }
}

void TFrmQuiz::BtnExcluirClick()
{
    if (IdQuiz().isEmpty())
        return Mensagem->Alerta(QStringLiteral("Defina a Enquete a Excluir"));
    // The deletion itself happens in ExcluirEnquete, called by the handler of 168 when the answer
    // is "Sim".
    Mensagem->Pergunta(QStringLiteral("Deseja excluir esta enquete?"), QStringLiteral("Sim"), QString(),
                       QStringLiteral("Não"), 168);
}

void TFrmQuiz::ExcluirEnquete()
{
    const QString id = IdQuiz();
    if (id.isEmpty())
        return;
    try {
        Uteis::ServerCall(QStringLiteral("ExcluirEnquete"), QJsonArray{id});
    } catch (const std::exception &e) {
        return Mensagem->Erro(QStringLiteral("A enquete não foi excluída: ") + QString::fromUtf8(e.what()));
    }
    // Cleared before MontaCadastro, which then finds no current poll and blanks the editor. After
    // a failed deletion the poll stays selected.
    Sessao().vID_QUIZ.clear();
    MontaCadastro();
}

void TFrmQuiz::BtnResultClick()
{
    const QString id = IdQuiz();
    if (id.isEmpty())
        return Mensagem->Alerta(QStringLiteral("Defina a Enquete"));
    if (Status(id) == 0)
        return Mensagem->Alerta(QStringLiteral("Essa Enquete não foi iniciada, não há Respostas!"));
    if (QtdRespostas(id) == 0)
        return Mensagem->Alerta(QStringLiteral("Essa Enquete ainda não possui Respostas!"));
    vResultados = true;
    MontaQuiz();
}

// Fills the details page with the poll's data and who voted for what. It is reached from the
// editor's button and from "Sim" on question 165.
void TFrmQuiz::Detalha()
{
    const QString id = IdQuiz();
    TabControl->setCurrentWidget(TabDetalhe);
    const QString reg = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("quiz"),
                                          QStringLiteral("NOME,QUIZ,STS,DATA"), QStringLiteral("ID = 0") + id,
                                          QStringLiteral("1"));
    QList<Enquete::TVoto> votos;
    Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                                            QStringLiteral("ID_USU,RESP"), QStringLiteral("ID_QUIZ = 0") + id,
                                            QString()));
    // Each vote costs a name lookup, as the rows carry just the user's ID.
    while (r.next())
        votos.append({Uteis::UserDisplayName(r.value(QStringLiteral("ID_USU")).trimmed()), r.value(QStringLiteral("RESP"))});
    MDetalhes->setPlainText(Enquete::Detalhes(QuizLinha(reg, QStringLiteral("NOME")),
                                              QuizLinha(reg, QStringLiteral("STS")).trimmed().toInt(),
                                              QuizLinha(reg, QStringLiteral("DATA")),
                                              Enquete::Le(QuizLinha(reg, QStringLiteral("QUIZ"))), votos));
}

void TFrmQuiz::BtnCloseClick()
{
    // Results opened from the editor go back to the editor, and the X closes nothing. When the
    // calendar opened them as "Respostas", there is no editor behind, so the window closes.
    if (vResultados && TabControl->currentWidget() == TabQuiz &&
        Sessao().CallingFormName != QLatin1String("Respostas")) {
        vResultados = false;
        MontaCadastro();
        return;
    }
    close();
}

void TFrmQuiz::BtnVoltarClick() { close(); }

void TFrmQuiz::BtnVolta2Click()
{
    // The same rule as in BtnCloseClick: the calendar's reader has no editor to go back to.
    if (Sessao().CallingFormName == QLatin1String("Respostas"))
        close();
    else
        MontaCadastro();
}

void TFrmQuiz::closeEvent(QCloseEvent *ev)
{
    // The form object survives closing, so its modes are reset here.
    vResultados = false;
    vDoCanal = false;
    // vTagClose holds how many polls the hub had pending. With 1, this was the last and nothing
    // follows; with 2 or more, the hub's timer starts again to bring up the next.
    if (vTagClose >= 2 && FrmInter && FrmInter->TQuiz)
        FrmInter->TQuiz->start();
    QWidget::closeEvent(ev);
}

void TFrmQuiz::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // Dragging the border restarts the timer at each step, so the work in TResizeTimer happens
    // once the resizing pauses.
    if (vPronto)
        TResize->start();
}

void TFrmQuiz::TResizeTimer()
{
    // Stopped first, so each start leads to a single run.
    TResize->stop();
    // Leaves out windows fitted to their content, just as FormShow skips SetSize for them.
    if (vPronto && !vSoResposta)
        Aparencia::GetSize(this);
    GridQuiz->setColumnWidth(1, qMax(80, GridQuiz->width() - 75));
    GridResp->setColumnWidth(1, qMax(80, GridQuiz->width() - 25));
}

namespace EnquetesUi {

TFrmQuiz *Abrir()
{
    // Each opening gets a fresh form; an open one goes.
    delete FrmQuiz;
    // Must come after the delete: the old form's destructor removes the handlers by the shared key
    // and would take the new form's with them.
    FrmQuiz = new TFrmQuiz;
    // Closing just hides the form. FrmQuiz stays valid until the next Abrir deletes it, so code
    // that still holds the pointer after a close can use it.
    FrmQuiz->setAttribute(Qt::WA_DeleteOnClose, false);
    return FrmQuiz;
}

// Installs the functions by which the hub, the tracker and the campaign form open polls without
// knowing this form. The session values are set before the form is shown, because FormShow reads
// them.
void LigarAbridores()
{
    TFrmInter::Ganchos().MostrarQuiz = [](int pendentes) {
        TFrmQuiz *f = Abrir();
        // Stored before showing, so closeEvent has the count however soon the window closes.
        f->vTagClose = pendentes;
        Shell::MostrarFormulario(f);
    };
    Shell::Abridores().Quiz = [] {
        Sessao().CallingFormName = QStringLiteral("FrmINI");
        // Together with an origin that is not an answering one, this opens the editor blank, ready
        // for a new poll.
        Sessao().vID_QUIZ.clear();
        Shell::MostrarFormulario(Abrir());
    };
    VizinhosCampanha().Quiz = [] {
        Sessao().CallingFormName = QStringLiteral("FrmCampanha");
        Sessao().vID_QUIZ.clear();
        Shell::MostrarFormulario(Abrir());
    };
}

// Opens the answering view of poll idQuiz (the player's channel, on "|QST|").
void AbrirEnquete(const QString &idQuiz)
{
    // Set before the form is shown, since MontaQuiz looks the poll up during the first show. The
    // answers page itself is chosen by the "|QST|" still waiting in vCallDano.
    Sessao().vID_QUIZ = idQuiz;
    Shell::MostrarFormulario(Abrir());
}

}

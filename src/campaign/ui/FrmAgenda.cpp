/*
 * Shows one week as seven columns of hours and draws stored day statuses, work shifts and
 * appointments over it as clickable boxes, for one user or for a campaign group. Showing the form
 * or changing the week starts TMonta, whose handler lays out the grid and runs MontaAgenda for
 * each person drawn. A click on an hour, a box or a weekday fills a panel, from which rows are
 * saved or deleted. m_montando marks filling done by code, m_editando and m_idAtual say which row
 * a panel edits, and m_desenhado, m_prefixo and m_status belong to the person drawn last.
 */
#include "FrmAgenda.h"

#include "AberturaDescricao.h"
#include "Abridores.h"
#include "Aparencia.h"
#include "Consulta.h"
#include "FrmQuiz.h"
#include "Janelas.h"
#include "Listas.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"
#include "Vigia.h"
#include "Vizinhos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

TFrmAgenda *FrmAgenda = nullptr;

namespace {

// One text serves as the form's object name, as owner of the registered answers and as
// CallingFormName when a campaign has to be picked.
const QString kDonoAgenda = QStringLiteral("FrmAgenda");
// Ties the question asked in ColorBoxAddClick to the answer handlers registered in the
// constructor, so both sides must use the same number.
const int kPerguntaRespostas = 1;

// A drawn appointment: a press shows it in the panel.
class TCaixaAgenda : public QFrame {
public:
    TCaixaAgenda(QWidget *pai, std::function<void()> clique) : QFrame(pai), m_clique(std::move(clique)) {}

protected:
    void mousePressEvent(QMouseEvent *ev) override
    {
        QFrame::mousePressEvent(ev);
        if (m_clique)
            m_clique();
    }

private:
    std::function<void()> m_clique;
};

QString agendaCampo(const QString &registro, const char *campo)
{
    return Uteis::GetTag(registro, QLatin1String(campo)).trimmed();
}

// Keeps a missing or unreadable number apart from a stored 0: "0" gives 0, while "" gives none.
// Callers filling a combo turn none into -1, which leaves the combo blank.
std::optional<int> agendaNumero(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

}

const QStringList &TFrmAgenda::Status()
{
    // Position and text both matter. The text is what TIPO holds in a stored day row and is
    // matched exactly on reading, while the position is the status number the drawing code tests:
    // 0 free, 1 busy, 2 travelling. CmbAcao is filled in the same order, so its index is the
    // status.
    static const QStringList l = {QStringLiteral("Dia Livre / Feriado"), QStringLiteral("Dia Ocupado"),
                                  QStringLiteral("Viajando"), QStringLiteral("Normal")};
    return l;
}

TFrmAgenda::TFrmAgenda(QWidget *parent) : QWidget(parent)
{
    setObjectName(kDonoAgenda);
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);

    auto *topo = new QHBoxLayout;
    BtnFecha = new QPushButton(QStringLiteral("Fechar"), this);
    BtnFecha->setObjectName(QStringLiteral("BtnFecha"));
    BtnAnterior = new QPushButton(QStringLiteral("◀"), this);
    BtnAnterior->setObjectName(QStringLiteral("BtnAnterior"));
    BtnAnterior->setToolTip(QStringLiteral("Semana anterior"));
    LbAgenda = new QLabel(QStringLiteral("Agenda Compartilhada"), this);
    LbAgenda->setObjectName(QStringLiteral("LbAgenda"));
    QFont ft = LbAgenda->font();
    ft.setPointSize(ft.pointSize() + 4);
    ft.setBold(true);
    LbAgenda->setFont(ft);
    DateEdit = new QDateEdit(this);
    DateEdit->setObjectName(QStringLiteral("DateEdit"));
    DateEdit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit->setCalendarPopup(true);
    BtnProxima = new QPushButton(QStringLiteral("▶"), this);
    BtnProxima->setObjectName(QStringLiteral("BtnProxima"));
    BtnProxima->setToolTip(QStringLiteral("Próxima semana"));
    BtnInfo = new QPushButton(QStringLiteral("?"), this);
    BtnInfo->setObjectName(QStringLiteral("BtnInfo"));
    BtnInfo->setToolTip(QStringLiteral("Agenda"));
    topo->addWidget(BtnFecha);
    topo->addStretch(1);
    topo->addWidget(BtnAnterior);
    topo->addWidget(LbAgenda);
    topo->addWidget(DateEdit);
    topo->addWidget(BtnProxima);
    topo->addStretch(1);
    topo->addWidget(BtnInfo);
    raiz->addLayout(topo);

    auto *conteudo = new QWidget;
    auto *v = new QVBoxLayout(conteudo);
    v->setContentsMargins(0, 0, 0, 0);
    PHoras = new QWidget(conteudo);
    PHoras->setObjectName(QStringLiteral("PHoras"));
    // Cells are created day by day, so the list position of a cell follows from its day and hour.
    // Only texts and names are set here; places and sizes come from TMontaTimer, once the window's
    // width is known.
    for (int d = 0; d < 7; ++d) {
        auto *dt = new QLabel(PHoras);
        dt->setObjectName(QStringLiteral("EdDt%1").arg(d + 1, 2, 10, QLatin1Char('0')));
        auto *sm = new QLabel(Agenda::DiasCurtos()[d], PHoras);
        sm->setObjectName(QStringLiteral("EdSm%1").arg(d + 1, 2, 10, QLatin1Char('0')));
        for (QLabel *l : {dt, sm}) {
            l->setAlignment(Qt::AlignCenter);
            l->setFrameShape(QFrame::Box);
        }
        // A label has no clicked signal, so the form filters its events; the dia property tells
        // eventFilter which weekday was pressed.
        sm->setProperty("dia", d);
        sm->installEventFilter(this);
        EdDt << dt;
        EdSm << sm;
        for (int h = 0; h < 24; ++h) {
            // Cells count from 1 down each day's column: day 2 at 09:00 is 2 * 24 + 9 + 1 = 58,
            // stored at Horas[57]. Edit1Click undoes the offset of 1. The button's text is looked
            // up among the times there too, so its two-digit hour format matters.
            const int n = d * 24 + h + 1;
            auto *c = new QPushButton(QStringLiteral("%1:00").arg(h, 2, 10, QLatin1Char('0')), PHoras);
            c->setObjectName(QStringLiteral("Edit%1").arg(n));
            c->setFlat(true);
            c->setFocusPolicy(Qt::NoFocus);
            connect(c, &QPushButton::clicked, this, [this, n] { Edit1Click(n); });
            Horas << c;
        }
    }
    v->addWidget(PHoras);
    MemoInfos = new QPlainTextEdit(conteudo);
    MemoInfos->setObjectName(QStringLiteral("MemoInfos"));
    MemoInfos->setReadOnly(true);
    MemoInfos->setFixedHeight(60);
    MemoInfos->setPlainText(QStringLiteral("Aguarde,\n\nLendo Configurações da Campanha"));
    v->addWidget(MemoInfos);
    raiz->addWidget(Aparencia::Rolagem(conteudo, this), 1);

    // The appointment panel, over the grid.
    PAdd = new QFrame(this);
    PAdd->setObjectName(QStringLiteral("PAdd"));
    PAdd->setFrameShape(QFrame::StyledPanel);
    PAdd->setAutoFillBackground(true);
    auto *p = new QGridLayout(PAdd);
    LbComp = new QLabel(QStringLiteral("Novo Compromisso"), PAdd);
    LbComp->setObjectName(QStringLiteral("LbComp"));
    LbComp->setFont(ft);
    BtnFechaComp = new QPushButton(QStringLiteral("Fechar"), PAdd);
    BtnFechaComp->setObjectName(QStringLiteral("BtnFechaComp"));
    p->addWidget(LbComp, 0, 0, 1, 2);
    p->addWidget(BtnFechaComp, 0, 2);
    CmbPri = new QComboBox(PAdd);
    CmbPri->setObjectName(QStringLiteral("CmbPri"));
    // The items stand in the order of Agenda::Tipos(), because saving uses the combo's index to
    // pick the type from that list.
    for (const Agenda::TTipo &t : Agenda::Tipos())
        CmbPri->addItem(t.nome);
    auto *lbTipo = new QLabel(QStringLiteral("Tipo:"), PAdd);
    lbTipo->setBuddy(CmbPri);
    p->addWidget(lbTipo, 1, 0);
    p->addWidget(CmbPri, 1, 1, 1, 2);
    EdtNome = new QLineEdit(PAdd);
    EdtNome->setObjectName(QStringLiteral("EdtNome"));
    EdtNome->setMaxLength(40);
    EdtNome->setPlaceholderText(QStringLiteral("Nome do Compromisso"));
    p->addWidget(EdtNome, 2, 0, 1, 3);
    auto *repete = new QHBoxLayout;
    RbUnico = new QRadioButton(QStringLiteral("Só Nesse Dia"), PAdd);
    RbRepete = new QRadioButton(QStringLiteral("Semanalmente"), PAdd);
    RbAlterna = new QRadioButton(QStringLiteral("Alternado"), PAdd);
    RbUnico->setObjectName(QStringLiteral("RbUnico"));
    RbRepete->setObjectName(QStringLiteral("RbRepete"));
    RbAlterna->setObjectName(QStringLiteral("RbAlterna"));
    auto *grupo = new QButtonGroup(PAdd);
    for (QRadioButton *r : {RbUnico, RbRepete, RbAlterna}) {
        grupo->addButton(r);
        repete->addWidget(r);
    }
    RbUnico->setChecked(true);
    p->addLayout(repete, 3, 0, 1, 3);
    CmbDia = new QComboBox(PAdd);
    CmbDia->setObjectName(QStringLiteral("CmbDia"));
    CmbDia->addItems(Agenda::DiasSemana());
    CmbIni = new QComboBox(PAdd);
    CmbIni->setObjectName(QStringLiteral("CmbIni"));
    CmbFim = new QComboBox(PAdd);
    CmbFim->setObjectName(QStringLiteral("CmbFim"));
    // The start and end combos share one list, and the index chosen in it is what goes into INI
    // and FIM. Reordering the list would change the meaning of stored rows.
    CmbIni->addItems(Agenda::Horarios());
    CmbFim->addItems(Agenda::Horarios());
    p->addWidget(CmbDia, 4, 0);
    p->addWidget(CmbIni, 4, 1);
    p->addWidget(CmbFim, 4, 2);
    BtnSalvar = new QPushButton(QStringLiteral("Salvar"), PAdd);
    BtnSalvar->setObjectName(QStringLiteral("BtnSalvar"));
    BtnExcluir = new QPushButton(QStringLiteral("Excluir"), PAdd);
    BtnExcluir->setObjectName(QStringLiteral("BtnExcluir"));
    p->addWidget(BtnExcluir, 5, 0);
    p->addWidget(BtnSalvar, 5, 2);
    PAdd->hide();

    // The work-shift panel.
    PEscala = new QFrame(this);
    PEscala->setObjectName(QStringLiteral("PEscala"));
    PEscala->setFrameShape(QFrame::StyledPanel);
    PEscala->setAutoFillBackground(true);
    auto *pe = new QGridLayout(PEscala);
    auto *tituloEsc = new QLabel(QStringLiteral("Escala de Trabalho"), PEscala);
    tituloEsc->setFont(ft);
    BtnFechaEscala = new QPushButton(QStringLiteral("Fechar"), PEscala);
    BtnFechaEscala->setObjectName(QStringLiteral("BtnFechaEscala"));
    pe->addWidget(tituloEsc, 0, 0, 1, 3);
    pe->addWidget(BtnFechaEscala, 0, 3);
    CmbEscala = new QComboBox(PEscala);
    CmbEscala->setObjectName(QStringLiteral("CmbEscala"));
    for (const Escala::TRegime &r : Escala::Regimes())
        CmbEscala->addItem(r.nome);
    // No schedule type is chosen at first; otherwise the combo would show its first item as if it
    // had been picked.
    CmbEscala->setCurrentIndex(-1);
    pe->addWidget(new QLabel(QStringLiteral("Tipo:"), PEscala), 1, 0);
    pe->addWidget(CmbEscala, 1, 1, 1, 3);
    LayUltima = new QWidget(PEscala);
    auto *lu = new QHBoxLayout(LayUltima);
    lu->setContentsMargins(0, 0, 0, 0);
    DUltima = new QDateEdit(LayUltima);
    DUltima->setObjectName(QStringLiteral("DUltima"));
    DUltima->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DUltima->setCalendarPopup(true);
    lu->addWidget(new QLabel(QStringLiteral("Último Início de Escala"), LayUltima));
    lu->addWidget(DUltima);
    pe->addWidget(LayUltima, 2, 0, 1, 4);
    CmbIniEsc = new QComboBox(PEscala);
    CmbIniEsc->setObjectName(QStringLiteral("CmbIniEsc"));
    CmbFimEsc = new QComboBox(PEscala);
    CmbFimEsc->setObjectName(QStringLiteral("CmbFimEsc"));
    CmbIniEsc->addItems(Agenda::Horarios());
    CmbFimEsc->addItems(Agenda::Horarios());
    pe->addWidget(new QLabel(QStringLiteral("Início"), PEscala), 3, 0);
    pe->addWidget(CmbIniEsc, 3, 1);
    pe->addWidget(new QLabel(QStringLiteral("Término"), PEscala), 3, 2);
    pe->addWidget(CmbFimEsc, 3, 3);
    LayDif = new QWidget(PEscala);
    auto *ld = new QHBoxLayout(LayDif);
    ld->setContentsMargins(0, 0, 0, 0);
    ChkDif = new QCheckBox(QStringLiteral("Dia Diferente"), LayDif);
    ChkDif->setObjectName(QStringLiteral("ChkDif"));
    CmbDiaDif = new QComboBox(LayDif);
    CmbDiaDif->setObjectName(QStringLiteral("CmbDiaDif"));
    CmbDiaDif->addItems(Agenda::DiasSemana());
    CmbIniDif = new QComboBox(LayDif);
    CmbIniDif->setObjectName(QStringLiteral("CmbIniDif"));
    CmbFimDif = new QComboBox(LayDif);
    CmbFimDif->setObjectName(QStringLiteral("CmbFimDif"));
    CmbIniDif->addItems(Agenda::Horarios());
    CmbFimDif->addItems(Agenda::Horarios());
    for (QWidget *w : {static_cast<QWidget *>(ChkDif), static_cast<QWidget *>(CmbDiaDif),
                       static_cast<QWidget *>(CmbIniDif), static_cast<QWidget *>(CmbFimDif)})
        ld->addWidget(w);
    pe->addWidget(LayDif, 4, 0, 1, 4);
    LayDescanso = new QWidget(PEscala);
    auto *lr = new QGridLayout(LayDescanso);
    lr->setContentsMargins(0, 0, 0, 0);
    lr->addWidget(new QLabel(QStringLiteral("Dias de Descanso Fixos"), LayDescanso), 0, 0, 1, 4);
    static const char *const nomesDescanso[] = {"ChkDom", "ChkSeg", "ChkTer", "ChkQua", "ChkQui", "ChkSex", "ChkSab"};
    for (int d = 0; d < 7; ++d) {
        ChkDescanso[std::size_t(d)] = new QCheckBox(Agenda::DiasSemana()[d], LayDescanso);
        ChkDescanso[std::size_t(d)]->setObjectName(QLatin1String(nomesDescanso[d]));
        lr->addWidget(ChkDescanso[std::size_t(d)], 1 + d / 4, d % 4);
    }
    pe->addWidget(LayDescanso, 5, 0, 1, 4);
    CmbTrans = new QComboBox(PEscala);
    CmbTrans->setObjectName(QStringLiteral("CmbTrans"));
    // Only the first nine times are offered. They keep their positions in Horarios(), and the
    // chosen position is what escalaDoPainel puts in the flags.
    for (int i = 0; i <= 8; ++i)
        CmbTrans->addItem(Agenda::Horarios()[i]);
    pe->addWidget(new QLabel(QStringLiteral("Tempo de Translado:"), PEscala), 6, 0, 1, 2);
    pe->addWidget(CmbTrans, 6, 2, 1, 2);
    ChkHome = new QCheckBox(QStringLiteral("Home Office"), PEscala);
    ChkHome->setObjectName(QStringLiteral("ChkHome"));
    ChkConcilia = new QCheckBox(QStringLiteral("Horário Conciliável"), PEscala);
    ChkConcilia->setObjectName(QStringLiteral("ChkConcilia"));
    pe->addWidget(ChkHome, 7, 0, 1, 2);
    pe->addWidget(ChkConcilia, 7, 2, 1, 2);
    BtnSavEsc = new QPushButton(QStringLiteral("Salvar"), PEscala);
    BtnSavEsc->setObjectName(QStringLiteral("BtnSavEsc"));
    BtnLimpaEsc = new QPushButton(QStringLiteral("Excluir"), PEscala);
    BtnLimpaEsc->setObjectName(QStringLiteral("BtnLimpaEsc"));
    pe->addWidget(BtnLimpaEsc, 8, 0, 1, 2);
    pe->addWidget(BtnSavEsc, 8, 2, 1, 2);
    PEscala->hide();

    // The day status panel.
    PSetar = new QFrame(this);
    PSetar->setObjectName(QStringLiteral("PSetar"));
    PSetar->setFrameShape(QFrame::StyledPanel);
    PSetar->setAutoFillBackground(true);
    auto *ps = new QGridLayout(PSetar);
    auto *tituloSet = new QLabel(QStringLiteral("Dia da Semana"), PSetar);
    tituloSet->setFont(ft);
    BtnFechaSet = new QPushButton(QStringLiteral("Fechar"), PSetar);
    BtnFechaSet->setObjectName(QStringLiteral("BtnFechaSet"));
    CmbSemSet = new QComboBox(PSetar);
    CmbSemSet->setObjectName(QStringLiteral("CmbSemSet"));
    CmbSemSet->addItems(Agenda::DiasSemana());
    CmbAcao = new QComboBox(PSetar);
    CmbAcao->setObjectName(QStringLiteral("CmbAcao"));
    CmbAcao->addItems(Status());
    BtnSetar = new QPushButton(QStringLiteral("Definir"), PSetar);
    BtnSetar->setObjectName(QStringLiteral("BtnSetar"));
    ps->addWidget(tituloSet, 0, 0);
    ps->addWidget(BtnFechaSet, 0, 1);
    ps->addWidget(new QLabel(QStringLiteral("Dia da Semana"), PSetar), 1, 0);
    ps->addWidget(CmbSemSet, 1, 1);
    ps->addWidget(new QLabel(QStringLiteral("Definir como"), PSetar), 2, 0);
    ps->addWidget(CmbAcao, 2, 1);
    ps->addWidget(BtnSetar, 3, 1);
    PSetar->hide();

    TMonta = new QTimer(this);
    TMonta->setSingleShot(true);
    // The window's place is recorded once a resize has settled.
    TResize = new QTimer(this);
    TResize->setSingleShot(true);
    // Each resize event restarts the wait, so dragging the border records the place once, half a
    // second after the last event.
    TResize->setInterval(500);
    connect(TResize, &QTimer::timeout, this, &TFrmAgenda::TResizeTimer);
    connect(TMonta, &QTimer::timeout, this, &TFrmAgenda::TMontaTimer);
    // The watcher gets two callbacks: assinatura, the text that stands for what the week holds,
    // and remonta, which draws the week anew.
    Vigia = new TVigia(this, [this] { return assinatura(); }, [this] { remonta(); });
    // The signals are connected after the combos have been filled, so building the panels runs
    // none of the change handlers.
    connect(BtnFecha, &QPushButton::clicked, this, &TFrmAgenda::BtnFechaClick);
    connect(BtnAnterior, &QPushButton::clicked, this, &TFrmAgenda::BtnAnteriorClick);
    connect(BtnProxima, &QPushButton::clicked, this, &TFrmAgenda::BtnProximaClick);
    connect(BtnInfo, &QPushButton::clicked, this, &TFrmAgenda::BtnInfoClick);
    connect(DateEdit, &QDateEdit::dateChanged, this, [this] { DateEditChange(); });
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmAgenda::BtnSalvarClick);
    connect(BtnExcluir, &QPushButton::clicked, this, &TFrmAgenda::BtnExcluirClick);
    connect(BtnFechaComp, &QPushButton::clicked, this, &TFrmAgenda::BtnFechaCompClick);
    connect(CmbPri, &QComboBox::currentIndexChanged, this, [this] { CmbPriChange(); });
    connect(EdtNome, &QLineEdit::textEdited, this, [this] { EdtNomeChange(); });
    connect(CmbEscala, &QComboBox::currentIndexChanged, this, [this] { CmbEscalaChange(); });
    connect(CmbIniEsc, &QComboBox::currentIndexChanged, this, [this] { CmbIniEscChange(); });
    connect(CmbIniDif, &QComboBox::currentIndexChanged, this, [this] { CmbIniDifChange(); });
    connect(BtnSavEsc, &QPushButton::clicked, this, &TFrmAgenda::BtnSavEscClick);
    connect(BtnLimpaEsc, &QPushButton::clicked, this, &TFrmAgenda::BtnLimpaEscClick);
    connect(BtnFechaEscala, &QPushButton::clicked, this, &TFrmAgenda::BtnFechaEscalaClick);
    connect(BtnSetar, &QPushButton::clicked, this, &TFrmAgenda::BtnSetarClick);
    connect(BtnFechaSet, &QPushButton::clicked, this, &TFrmAgenda::BtnFechaSetClick);

    // The static makes the registration run once, with the first form built. The handlers
    // therefore outlive that form: they capture nothing and reach the current form through
    // FrmAgenda, which may be null by then.
    static const bool registradas = [] {
        Respostas().Registrar(kPerguntaRespostas, 1, kDonoAgenda, [](const TContextoResposta &) {
            TSessao &s = Sessao();
            s.FormReady = false;
            if (FrmAgenda)
                Aparencia::GetSize(FrmAgenda);
            s.CallingFormName = QStringLiteral("Respostas");
            TFrmQuiz *q = EnquetesUi::Abrir();
            q->SetResultados(true);
            Shell::MostrarFormulario(q);
        });
        // Answer 3 is the "Não" button of the question. It is registered with an empty handler
        // because nothing has to follow.
        Respostas().Registrar(kPerguntaRespostas, 3, kDonoAgenda, [](const TContextoResposta &) {});
        return true;
    }();
    Q_UNUSED(registradas);
    resize(1000, 720);
}

TFrmAgenda::~TFrmAgenda()
{
    // The global may already point to a newer form, which must not lose its place when an older
    // one goes.
    if (FrmAgenda == this)
        FrmAgenda = nullptr;
    // The callback is dropped only when no form is current. If a newer one has taken over, the
    // callback belongs to it and has to stay.
    if (AgendaEnquete().CampanhaEscolhida && !FrmAgenda)
        AgendaEnquete().CampanhaEscolhida = nullptr;
}

void TFrmAgenda::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // Show events also come when a hidden or minimised window returns. m_pronto lets FormShow run
    // once, so the week being looked at is kept.
    if (!m_pronto)
        FormShow();
}

void TFrmAgenda::closeEvent(QCloseEvent *ev)
{
    // With WA_DeleteOnClose the object is destroyed some time after the close. Clearing the global
    // here keeps the callbacks from reaching a form that is already closed.
    if (FrmAgenda == this)
        FrmAgenda = nullptr;
    QWidget::closeEvent(ev);
}

void TFrmAgenda::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // FormReady is cleared before another form is opened over this one, so resizes that come in
    // the meantime are not recorded.
    if (Sessao().FormReady && TResize)
        TResize->start();
}

void TFrmAgenda::TResizeTimer()
{
    TResize->stop();
    Aparencia::GetSize(this);
}

void TFrmAgenda::alerta(const QString &texto)
{
    // Without the message form the text goes to the error log instead of being lost.
    if (Mensagem)
        Mensagem->Alerta(texto);
    else
        Uteis::AppendError(texto);
}

void TFrmAgenda::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmAgenda.FormShow"));
    m_pronto = true;
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QStringLiteral(")"));
    Aparencia::Tema(this);
    m_semana = QDate::currentDate();
    m_escolhida = 0;
    // The calendar keeps a campaign of its own: the program's current one stays for the
    // forms open beside it.
    idCampanha = m_grupo ? Sessao().vID_CMP.trimmed() : QString();
    // The callback goes through FrmAgenda and not through this, so a pick that arrives after the
    // form has closed does nothing.
    AgendaEnquete().CampanhaEscolhida = [](int id) {
        if (FrmAgenda)
            FrmAgenda->CampanhaEscolhida(id);
    };
    Sessao().FormReady = true;
    // A zero timer lets the show event finish first, since TMontaTimer derives the column width
    // from the window's width.
    TMonta->start(0);
}

void TFrmAgenda::TMontaTimer()
{
    TMonta->stop();
    // Seven equal columns, each at least 90 pixels wide. A window 1000 wide gives (1000 - 40) / 7
    // = 137; in a narrow one the grid keeps its minimum and the scroll area takes over.
    m_largura = std::max(90, (width() - 40) / 7);
    // A column is 52 slots high: 2 for the date, 2 for the weekday name and 48 for the day, two
    // slots to the hour.
    const int altura = AlturaSlot * (48 + 4);
    PHoras->setFixedSize(m_largura * 7 + 1, altura);
    for (int d = 0; d < 7; ++d) {
        // Each cell is one pixel wider than its column, so neighbouring borders lie on top of each
        // other instead of showing double.
        EdDt[d]->setGeometry(d * m_largura, 0, m_largura + 1, 2 * AlturaSlot);
        EdSm[d]->setGeometry(d * m_largura, 2 * AlturaSlot, m_largura + 1, 2 * AlturaSlot);
        // Hours begin below the four heading slots, so 09:00 starts at slot 4 + 2 * 9 = 22. Boxes
        // have to use the same origin to line up with the cells.
        for (int h = 0; h < 24; ++h)
            Horas[d * 24 + h]->setGeometry(d * m_largura, AlturaSlot * (4 + 2 * h), m_largura + 1, 2 * AlturaSlot);
    }
    // The week buttons have cleared the boxes already, but the first drawing and later rebuilds
    // also come through here, and a box left over would be drawn twice.
    LimpaAgenda();
    for (const auto &[usuario, prefixo] : desenhados())
        MontaAgenda(usuario, prefixo);
    // What was just drawn is no news to the watcher.
    Vigia->Marca();
}

// Lists whom to draw, as user id and the name put before each caption. The user comes first;
// outside the group calendar, or without a valid campaign, nobody else follows and the prefix is
// empty.
QList<QPair<qint64, QString>> TFrmAgenda::desenhados() const
{
    const TSessao &s = Sessao();
    const auto eu = Uteis::IdValido(s.vID_USU);
    // An invalid login id becomes 0, so the queries built from this list stay well formed.
    QList<QPair<qint64, QString>> r{{eu.value_or(0), m_grupo ? s.vUsuario + QLatin1Char(' ') : QString()}};
    const auto cmp = Uteis::IdValido(idCampanha);
    if (!m_grupo || !cmp)
        return r;
    // Each other member once: the players as listed, then the master.
    QList<qint64> jogadores;
    QHash<qint64, QString> nomes;
    // A failed member call is logged and the list goes on with what it has, so the user, and the
    // master if found, are still drawn.
    try {
        const QJsonArray membros = Uteis::ServerCall(QStringLiteral("ListarMembros"), {QString::number(*cmp)}).toArray();
        for (const QJsonValue &m : membros) {
            const QJsonObject o = m.toObject();
            // A member entry without a character is not a player and is left out here; the master
            // is looked up separately below.
            if (o.value(QStringLiteral("ID_PER")).toInteger() <= 0)
                continue;
            const qint64 u = o.value(QStringLiteral("ID_USU")).toInteger();
            jogadores << u;
            nomes.insert(u, o.value(QStringLiteral("USUARIO")).toString());
        }
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmAgenda.TMontaTimer: ") + QString::fromUtf8(e.what()));
    }
    // A campaign that is not found leaves no digits, which converts to 0 and counts as having no
    // master.
    const qint64 mestre = Uteis::DigitsOnly(agendaCampo(Uteis::SelectRows(QStringLiteral("campanha"),
                                                                          QStringLiteral("campanha"),
                                                                          QStringLiteral("ID_USU"),
                                                                          QStringLiteral("ID = ") + QString::number(*cmp),
                                                                          QStringLiteral("1")),
                                                        "ID_USU"))
                              .toLongLong();
    // The master's name is fetched only when the member list did not bring it already, which
    // happens when the master also plays a character.
    if (mestre > 0 && !nomes.contains(mestre))
        nomes.insert(mestre, Uteis::UserDisplayName(QString::number(mestre)));
    for (qint64 u : Agenda::MembrosDoGrupo(jogadores, eu.value_or(0), mestre))
        r << qMakePair(u, nomes.value(u) + QLatin1Char(' '));
    return r;
}

// Joins who is drawn with the raw rows of the week into one text, so a change in either makes it
// differ from the one before. It also runs the member lookup each time in the group calendar.
QString TFrmAgenda::assinatura()
{
    // A panel being filled in is not drawn again under the user: the news waits for it to close.
    if (m_montando || PAdd->isVisible() || PEscala->isVisible() || PSetar->isVisible())
        return m_assinatura;
    // The prefixes go in as well, because a member who joins, leaves or is renamed may change no
    // appointment row.
    QStringList ids, quem;
    for (const auto &[usuario, prefixo] : desenhados()) {
        ids << QString::number(usuario);
        quem << prefixo;
    }
    const QDate dom = Agenda::Domingo(m_semana);
    // The row filter is the one MontaAgenda uses, widened to everybody drawn. Ordering by ID keeps
    // the text the same as long as the rows are the same.
    m_assinatura = quem.join(QLatin1Char('|')) + QLatin1Char('\n') +
                   Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("agenda"),
                                     QStringLiteral("ID,ID_USU,TP,TIPO,DIA,SEM,INI,FIM,COMPROMISSO,REP,STS"),
                                     QStringLiteral("ID_USU in (") + ids.join(QLatin1Char(',')) +
                                         QStringLiteral(") and (DIA BETWEEN ") +
                                         Uteis::SqlDateTime(dom.startOfDay(), true) + QStringLiteral(" and ") +
                                         Uteis::SqlDateTime(dom.addDays(6).startOfDay(), true) +
                                         QStringLiteral(" or TP = 2 or REP > 0) order by ID"),
                                     QString());
    return m_assinatura;
}

// Draws one person's week on top of what is there; clearing the boxes is the caller's task. It
// loads shift rows through the shift panel's own controls, so it must not run while that panel is
// being filled in.
void TFrmAgenda::MontaAgenda(qint64 usuario, const QString &prefixo)
{
    Uteis::Trace(QStringLiteral("TFrmAgenda.MontaAgenda"));
    // Held for the whole method. It keeps the combo handlers quiet and makes BtnSavEscClick draw
    // the shift without storing it.
    m_montando = true;
    m_desenhado = usuario;
    m_prefixo = prefixo;
    // Whatever day was picked, the week is brought back to its first day. The columns are offsets
    // from it, and doing this again for the next person changes nothing.
    m_semana = Agenda::Domingo(m_semana);
    {
        // Setting the date would otherwise signal a change and set off another rebuild.
        const QSignalBlocker b(DateEdit);
        DateEdit->setDate(m_semana);
    }
    for (int d = 0; d < 7; ++d)
        EdDt[d]->setText(QString::number(m_semana.addDays(d).day()));
    // Statuses are per person, so those of the member drawn before are cleared first.
    m_status = Agenda::StatusPadrao();
    const QString de = Uteis::SqlDateTime(m_semana.startOfDay(), true);
    const QString ate = Uteis::SqlDateTime(m_semana.addDays(6).startOfDay(), true);
    // Shifts (TP 2) and repeating appointments are read whatever their date, since they can fall
    // in a week far from the stored day. Ordering by TP puts the day statuses first: m_status has
    // to be complete before the shift is expanded and the appointments are tested against it.
    const QString linhas = Uteis::SelectRows(
        QStringLiteral("logins"), QStringLiteral("agenda"),
        QStringLiteral("ID,SEM,TIPO,DIA,INI,FIM,COMPROMISSO,REP,TP"),
        QStringLiteral("ID_USU = ") + QString::number(usuario) + QStringLiteral(" and (DIA BETWEEN ") + de +
            QStringLiteral(" and ") + ate + QStringLiteral(" or TP = 2 or REP > 0) order by TP,ID"),
        QString());
    Uteis::RecordReader r(linhas);
    while (r.next()) {
        const QString tp = r.value(u"TP").trimmed();
        const qint64 id = r.value(u"ID").trimmed().toLongLong();
        if (tp == QLatin1String("1")) {
            // SEM is used as an array index and a column number, so a missing value or one outside
            // 0 to 6 drops the row. An unknown status text, or the normal status, needs no drawing
            // either.
            const auto sem = agendaNumero(r.value(u"SEM"));
            const qsizetype status = Status().indexOf(r.value(u"TIPO").trimmed());
            if (!sem || *sem < 0 || *sem > 6 || status < 0 || status == Agenda::StatusNormal)
                continue;
            m_idAtual = id;
            m_status[std::size_t(*sem)] = int(status);
            caixaStatus(id, *sem, int(status));
            continue;
        }
        if (tp == QLatin1String("2")) {
            m_idAtual = id;
            // In a shift row COMPROMISSO holds the encoded flags and not a name, and TIPO holds
            // the schedule type.
            carregaEscala(r.value(u"TIPO").trimmed(), r.value(u"DIA"), r.value(u"INI"), r.value(u"FIM"),
                          r.value(u"COMPROMISSO"));
            // Runs the panel's save routine as a drawing step: it reads back the controls just
            // filled, and with m_montando set it adds the boxes, stores nothing and shows no
            // warning.
            BtnSavEscClick();
            continue;
        }
        const auto sem = agendaNumero(r.value(u"SEM"));
        const auto ini = agendaNumero(r.value(u"INI"));
        const auto fim = agendaNumero(r.value(u"FIM"));
        const auto tipo = Agenda::IndiceTipo(r.value(u"TIPO").trimmed());
        // A row that would be refused on saving is skipped, which also makes the values below
        // usable without further tests.
        if (!Agenda::Confere(sem, ini, fim, tipo).isEmpty())
            continue;
        const QDate dia = Uteis::ParseDateTime(r.value(u"DIA")).date();
        // The date window in the query is not enough for repeating rows: the repetition, the
        // original day and the day's status decide whether this week shows them.
        if (!Agenda::Mostra(Agenda::RepeteDe(r.value(u"REP")), *sem, dia, m_semana, m_status))
            continue;
        desenha(id, *sem, *ini, *fim, *tipo, m_prefixo + r.value(u"COMPROMISSO"));
    }
    m_montando = false;
}

// Draws one appointment. While a stored one is being edited its box is found by id and reused;
// otherwise a new box is made. The id becomes part of the box's name, which is how Caixa finds it
// again.
void TFrmAgenda::desenha(qint64 id, int sem, int ini, int fim, int tipo, const QString &legenda)
{
    QFrame *caixa = nullptr;
    if (m_editando)
        caixa = Caixa(id);
    if (!caixa) {
        caixa = new TCaixaAgenda(PHoras, [this, id] { ColorBoxAddClick(id); });
        caixa->setObjectName(QStringLiteral("CBox%1").arg(id));
    }
    posiciona(caixa, Agenda::Caixa(sem, ini, fim, m_largura, AlturaSlot));
    caixa->setToolTip(legenda);
    // The legenda property is what a click copies into MemoInfos, and dono lets a removal spare
    // the boxes of other members.
    caixa->setProperty("legenda", legenda);
    caixa->setProperty("dono", m_desenhado);
    const Agenda::TTipo &t = Agenda::Tipos()[tipo];
    // The style sheet wants an alpha from 0 to 255, so an opacity of 0.5 becomes 127. The border
    // repeats the same colour, nearly solid. A type without a colour gets a plain frame.
    if (t.cor) {
        const QColor c = QColor::fromRgba(*t.cor);
        caixa->setStyleSheet(QStringLiteral("QFrame { background-color: rgba(%1, %2, %3, %4); border: 1px solid "
                                            "rgba(%1, %2, %3, 200); }")
                                 .arg(c.red())
                                 .arg(c.green())
                                 .arg(c.blue())
                                 .arg(int(t.opacidade * 255)));
    } else {
        caixa->setFrameShape(QFrame::Box);
    }
    caixa->show();
    caixa->raise();
    // A new box can overlap others, so the places are shared out again after each one.
    afasta();
}

// Stores the box's own place beside its geometry, because afasta may move or shrink what is shown
// and needs the unchanged rectangle the next time.
void TFrmAgenda::posiciona(QFrame *caixa, const QRect &lugar)
{
    caixa->setProperty("lugar", lugar);
    caixa->setGeometry(lugar);
}

// Works out the shown geometry of the boxes together, starting from their stored places and not
// from where they are now. Running it again therefore adds no shift on top of the last one, and
// after a deletion the others can take the room back.
void TFrmAgenda::afasta()
{
    const QList<QFrame *> caixas = Caixas();
    QList<QRect> lugares;
    for (QFrame *c : caixas)
        lugares << c->property("lugar").toRect();
    const QList<QRect> r = Agenda::Afasta(lugares, m_largura);
    // The result is matched to the boxes by position, so Agenda::Afasta has to return one
    // rectangle per input, in the same order.
    for (qsizetype i = 0; i < caixas.size(); ++i)
        caixas[i]->setGeometry(r[i]);
}

QFrame *TFrmAgenda::Caixa(qint64 id) const
{
    // The match is on the whole name, so id 5 finds CBox5 but not the shift box CBoxT5 or the day
    // box CBoxD5.
    return PHoras->findChild<QFrame *>(QStringLiteral("CBox%1").arg(id), Qt::FindDirectChildrenOnly);
}

QList<QFrame *> TFrmAgenda::Caixas() const
{
    QList<QFrame *> r;
    // QLabel derives from QFrame, so the date and weekday labels turn up in this search too. The
    // name prefix keeps them out; without it LimpaAgenda would delete the headings. All three
    // kinds of box share the prefix.
    for (QFrame *f : PHoras->findChildren<QFrame *>(Qt::FindDirectChildrenOnly))
        if (f->objectName().startsWith(QLatin1String("CBox")))
            r << f;
    return r;
}

void TFrmAgenda::LimpaAgenda()
{
    for (QFrame *f : Caixas())
        delete f;
}

void TFrmAgenda::BtnAnteriorClick()
{
    // The old boxes go at once and the new week is drawn from the timer. Several quick clicks
    // before it fires move several weeks but cost one rebuild.
    LimpaAgenda();
    m_semana = m_semana.addDays(-7);
    TMonta->start(0);
}

void TFrmAgenda::BtnProximaClick()
{
    LimpaAgenda();
    m_semana = m_semana.addDays(7);
    TMonta->start(0);
}

void TFrmAgenda::DateEditChange()
{
    if (m_montando)
        return;
    LimpaAgenda();
    // Any day can be picked; MontaAgenda moves it to the start of its week and shows that date in
    // the field.
    m_semana = DateEdit->date();
    TMonta->start(0);
}

void TFrmAgenda::BtnInfoClick()
{
    Aparencia::GetSize(this);
    Sessao().FormReady = false;
    Descricoes::Ler(this, QStringLiteral("211"), QStringLiteral("Agenda"), 12);
}

void TFrmAgenda::BtnFechaClick()
{
    close();
}

// Brings up the panel given, or the appointment panel when none is.
void TFrmAgenda::mostraPainel(QWidget *painel)
{
    QWidget *p = painel ? painel : PAdd;
    p->adjustSize();
    // Centred but for 10 pixels, and a third of the way down the free height: a 400 by 300 panel
    // in a 1000 by 720 window lands at 290, 140. In a window smaller than the panel it stays at
    // the top left corner, so its first controls can be reached.
    p->move(std::max(0, (width() - p->width()) / 2 - 10), std::max(0, (height() - p->height()) / 3));
    p->show();
    p->raise();
}

void TFrmAgenda::Edit1Click(int numero)
{
    // A click on an hour is ignored while the shift panel is open, so two panels do not compete
    // for the same editing state.
    if (PEscala->isVisible())
        return;
    // The combos are filled by code from here on; their handlers must not take that for a choice
    // by the user.
    m_montando = true;
    // No row is being edited, so saving will pass id 0 and ask for a new one.
    m_editando = false;
    m_idAtual = 0;
    mostraPainel();
    // The start time comes from the text of the cell clicked. The end and the type are left blank
    // on purpose, so they have to be chosen before saving.
    const QString hora = Horas.value(numero - 1) ? Horas[numero - 1]->text() : QString();
    CmbIni->setCurrentIndex(Agenda::IndiceHorario(hora).value_or(-1));
    CmbFim->setCurrentIndex(-1);
    CmbPri->setCurrentIndex(-1);
    RbUnico->setChecked(true);
    LbComp->setText(QStringLiteral("Novo Compromisso"));
    EdtNome->clear();
    for (QWidget *w : {static_cast<QWidget *>(BtnSalvar), static_cast<QWidget *>(EdtNome),
                       static_cast<QWidget *>(CmbPri)})
        w->setEnabled(true);
    // In the group calendar a new entry can only be a game session: the type is fixed and the name
    // is built from the campaign, so both controls are locked.
    if (m_grupo) {
        CmbPri->setCurrentIndex(int(Agenda::IndiceTipo(Agenda::TipoSessao()).value_or(6)));
        CmbPri->setEnabled(false);
        const auto cmp = Uteis::IdValido(idCampanha);
        const QString nome = cmp ? Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                                     QStringLiteral("NOME"), QString::number(*cmp))
                                 : QString();
        EdtNome->setText(Agenda::NomeSessao(nome));
        EdtNome->setEnabled(false);
    }
    CmbDia->setCurrentIndex(Agenda::DiaDaCelula(numero));
    // There is no stored row yet that could be deleted.
    BtnExcluir->setEnabled(false);
    m_montando = false;
}

// Opens a stored appointment. The row is read again by its id, so the panel shows what the server
// holds now and not what was drawn.
void TFrmAgenda::ColorBoxAddClick(qint64 id)
{
    if (QFrame *c = Caixa(id))
        MemoInfos->setPlainText(c->property("legenda").toString());
    m_editando = true;
    m_idAtual = id;
    const QString reg = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("agenda"),
                                          QStringLiteral("ID,ID_USU,ID_COM,ID_CMP,TIPO,COMPROMISSO,SEM,INI,FIM,REP"),
                                          QStringLiteral("ID = ") + QString::number(id), QStringLiteral("1"));
    const QString tipo = agendaCampo(reg, "TIPO");
    const bool sessao = tipo == Agenda::TipoSessao();
    // In the group calendar only session times open.
    if (m_grupo && !sessao) {
        m_editando = false;
        return;
    }
    const QString eu = Sessao().vID_USU.trimmed();
    // The ids are compared as trimmed text. In the group calendar the box may belong to another
    // member, whose row can be looked at but not changed.
    const bool meu = agendaCampo(reg, "ID_USU") == eu;
    // A session is stored once for its creator and copied to the members. The creator's row names
    // itself in ID_COM: row 40 with ID_COM 40 is the original, row 41 with ID_COM 40 a copy.
    const bool criador = agendaCampo(reg, "ID") == agendaCampo(reg, "ID_COM");
    CmbPri->setEnabled(!sessao);
    EdtNome->setEnabled(!sessao);
    // A copy is only looked at; the creator and plain appointments' owners change them.
    const bool altera = meu && (!sessao || criador);
    BtnSalvar->setEnabled(altera);
    BtnExcluir->setEnabled(altera);
    if (sessao) {
        if (!m_grupo)
            idCampanha = agendaCampo(reg, "ID_CMP");
        // The poll hangs on the creator's row, which a copy names in ID_COM.
        const auto ref = Uteis::IdValido(agendaCampo(reg, "ID_COM"));
        // For copy 41 of session 40 the poll is searched with ID_REF = 40, the same one the
        // creator finds. Without a valid ID_COM the row's own id is used.
        const QString quiz = agendaCampo(
            Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("quiz"), QStringLiteral("ID"),
                              QStringLiteral("NOME = 'Horário da Sessão' and ID_REF = ") +
                                  QString::number(ref.value_or(id)),
                              QStringLiteral("1")),
            "ID");
        // Becomes empty when there is no poll, and both branches below depend on that. It also
        // tells the poll form which poll to show.
        Sessao().vID_QUIZ = Uteis::DigitsOnly(quiz);
        // The creator is asked about the results only when at least one answer has been given. The
        // reply arrives later, in the handler registered by the constructor, while the panel below
        // is filled straight away.
        if (meu && criador && !Sessao().vID_QUIZ.isEmpty()) {
            const QString respostas = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("respquiz"),
                                                        QStringLiteral("ID"),
                                                        QStringLiteral("Coalesce(RESP,'') <> '' and ID_QUIZ = ") +
                                                            Sessao().vID_QUIZ,
                                                        QStringLiteral("1"));
            if (!respostas.trimmed().isEmpty() && Mensagem)
                Mensagem->Pergunta(QStringLiteral("Deseja visualizar as respostas"), QStringLiteral("Sim"), QString(),
                                   QStringLiteral("Não"), kPerguntaRespostas);
        } else if (!criador && !Sessao().vID_QUIZ.isEmpty()) {
            // A copy: its poll, to answer.
            Sessao().FormReady = false;
            Aparencia::GetSize(this);
            Sessao().CallingFormName = QStringLiteral("Votar");
            TFrmQuiz *q = EnquetesUi::Abrir();
            q->SetResultados(false);
            Shell::MostrarFormulario(q);
        }
    }
    // Held while the fields are set, so that loading a stored type does not act like choosing it
    // in the combo.
    m_montando = true;
    mostraPainel();
    LbComp->setText(QStringLiteral("Compromisso"));
    EdtNome->setText(agendaCampo(reg, "COMPROMISSO"));
    const Agenda::Repete rep = Agenda::RepeteDe(agendaCampo(reg, "REP"));
    (rep == Agenda::Repete::Alternado ? RbAlterna : rep == Agenda::Repete::Semanal ? RbRepete : RbUnico)->setChecked(true);
    CmbPri->setCurrentIndex(Agenda::IndiceTipo(tipo).value_or(-1));
    // A missing or unreadable weekday or time leaves its combo blank, and the entry then cannot be
    // saved until it is set again.
    CmbDia->setCurrentIndex(agendaNumero(agendaCampo(reg, "SEM")).value_or(-1));
    CmbIni->setCurrentIndex(agendaNumero(agendaCampo(reg, "INI")).value_or(-1));
    CmbFim->setCurrentIndex(agendaNumero(agendaCampo(reg, "FIM")).value_or(-1));
    m_montando = false;
}

Agenda::Repete TFrmAgenda::repeticao() const
{
    // Falls back to a single date when neither repeating button is checked.
    return RbAlterna->isChecked() ? Agenda::Repete::Alternado
           : RbRepete->isChecked() ? Agenda::Repete::Semanal
                                   : Agenda::Repete::Unico;
}

// Lets the user pick the campaign of a session through a poll. True only means that the poll is on
// screen: nothing is saved yet, and the pick comes back later through CampanhaEscolhida. False
// means that the poll could not be created and the user has been told.
bool TFrmAgenda::escolheCampanha()
{
    // The campaigns the user masters or plays in, each once.
    const QString eu = Sessao().vID_USU.trimmed();
    QString lista;
    // A campaign row carries its own id in ID, a character row names its campaign in ID_CMP.
    for (const auto &[tabela, campo] : {std::pair{"campanha", "ID"}, std::pair{"personagem", "ID_CMP"}}) {
        // The leading zero keeps the condition valid when the user id is empty, and does not
        // change a number: 017 equals 17.
        Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("campanha"), QLatin1String(tabela),
                                                QLatin1String(campo), QStringLiteral("ID_USU = 0") + eu, QString()));
        while (r.next()) {
            const QString id = Uteis::DigitsOnly(r.value(QString::fromLatin1(campo)));
            if (!id.isEmpty() && id != QLatin1String("0"))
                lista = Uteis::ListInsertSorted(id, lista);
        }
    }
    QList<QPair<QString, QString>> campanhas;
    Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                            QStringLiteral("ID,NOME"),
                                            QStringLiteral("ID in (") + lista + QStringLiteral(")"), QString()));
    while (r.next())
        campanhas.append({r.value(u"ID").trimmed(), r.value(u"NOME")});
    const QString texto = Enquete::Escreve(Agenda::EnqueteEscolha(eu, campanhas));
    // The poll's row is created first, to get its id; its content is written to that row by the
    // second save.
    const int idQuiz = Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("quiz"), QStringLiteral("0"),
                                         QStringLiteral("ID_CMP,NOME,STS,ID_USU"),
                                         QStringList{QStringLiteral("0"), QStringLiteral("Defina a Campanha"),
                                                     QStringLiteral("0"), eu});
    if (idQuiz <= 0) {
        alerta(QStringLiteral("A escolha da campanha não pôde ser criada; o horário não foi salvo."));
        return false;
    }
    Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("quiz"), QString::number(idQuiz), QStringLiteral("QUIZ"),
                      QStringList{texto});
    TSessao &s = Sessao();
    s.vID_QUIZ = QString::number(idQuiz);
    s.CallingFormName = kDonoAgenda;
    s.FormReady = false;
    Aparencia::GetSize(this);
    Shell::MostrarFormulario(EnquetesUi::Abrir());
    return true;
}

// Second half of a save that stopped to ask for the campaign. The panel was left open and filled,
// so running the save again picks up the same fields, this time with m_escolhida set.
void TFrmAgenda::CampanhaEscolhida(int idCampanha_)
{
    m_escolhida = idCampanha_;
    Sessao().CallingFormName = kDonoAgenda;
    BtnSalvarClick();
}

void TFrmAgenda::BtnSalvarClick()
{
    Uteis::Trace(QStringLiteral("TFrmAgenda.BtnSalvarClick"));
    // A blank combo has index -1, which is turned into none here, so that a missing choice is
    // reported and not stored.
    const std::optional<int> sem = CmbDia->currentIndex() >= 0 ? std::optional<int>(CmbDia->currentIndex()) : std::nullopt;
    const std::optional<int> ini = CmbIni->currentIndex() >= 0 ? std::optional<int>(CmbIni->currentIndex()) : std::nullopt;
    const std::optional<int> fim = CmbFim->currentIndex() >= 0 ? std::optional<int>(CmbFim->currentIndex()) : std::nullopt;
    const std::optional<int> tipo = CmbPri->currentIndex() >= 0 ? std::optional<int>(CmbPri->currentIndex()) : std::nullopt;
    // The four values are used below without another test, so an empty reason has to mean that
    // they are all present.
    const QString motivo = Agenda::Confere(sem, ini, fim, tipo);
    if (!motivo.isEmpty())
        return alerta(motivo);
    const bool sessao = Agenda::Tipos()[*tipo].nome == Agenda::TipoSessao();
    // A session needs a campaign. When none is known and none was picked, the poll is opened and
    // this call ends; CampanhaEscolhida starts it over.
    if (sessao && !Uteis::IdValido(idCampanha)) {
        if (m_escolhida <= 0) {
            escolheCampanha();
            return;
        }
        idCampanha = QString::number(m_escolhida);
        EdtNome->setText(Agenda::NomeSessao(Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"),
                                                              QStringLiteral("NOME"), idCampanha)));
    }
    const QString nome = Agenda::LimpaNome(EdtNome->text());
    // The date is the week's first day plus the weekday index: in a week that begins on the 5th,
    // index 3 gives the 8th. Changing the weekday of a stored entry therefore moves it within the
    // week on screen.
    const QDate data = m_semana.addDays(*sem);
    const Agenda::Repete rep = repeticao();
    // The id of the row being edited, or 0 to ask for a new one.
    qint64 id = m_editando ? m_idAtual : 0;
    try {
        // The values must stand in the order of the field list. REP takes the repetition's number,
        // and the week queries count on the repeating kinds being above 0.
        const int gravado = Uteis::ServerSave(
            QStringLiteral("logins"), QStringLiteral("agenda"), QString::number(id),
            QStringLiteral("ID_USU,DIA,TP,TIPO,COMPROMISSO,SEM,INI,FIM,REP"),
            QStringList{Sessao().vID_USU.trimmed(), Uteis::SqlDateTime(data.startOfDay(), false), QStringLiteral("3"),
                        Agenda::Tipos()[*tipo].nome, nome, QString::number(*sem), QString::number(*ini),
                        QString::number(*fim), QString::number(int(rep))});
        if (gravado <= 0)
            return alerta(QStringLiteral("O compromisso não foi salvo."));
        // A new row has its id only now; the session call and the box's name both need it.
        id = gravado;
        if (sessao) {
            const QString pergunta = Agenda::PerguntaSessao(rep, Sessao().vUsuario, data, *sem, Agenda::Horarios()[*ini],
                                                            Agenda::Horarios()[*fim]);
            // The server gets the creator's row, the campaign and the written poll in one call,
            // for a new session as well as for a changed one.
            Uteis::ServerCall(QStringLiteral("SalvarSessao"),
                              {QString::number(id), idCampanha,
                               Enquete::Escreve(Agenda::EnqueteSessao(Sessao().vID_USU.trimmed(), pergunta))});
        }
    } catch (const std::exception &e) {
        return alerta(QStringLiteral("O compromisso não foi salvo: ") + QString::fromUtf8(e.what()));
    }
    const QString prefixo = m_grupo ? Sessao().vUsuario + QLatin1Char(' ') : QString();
    // m_editando must still be set at this point: it makes desenha reuse the box of an edited
    // entry instead of laying a second one over it. It is cleared right after.
    desenha(id, *sem, *ini, *fim, *tipo, prefixo + nome);
    m_editando = false;
    PAdd->hide();
}

void TFrmAgenda::BtnExcluirClick()
{
    // Only an entry that was opened from its box has a row to delete.
    if (!m_editando || m_idAtual <= 0)
        return;
    try {
        Uteis::ServerCall(QStringLiteral("ExcluirCompromisso"), {QString::number(m_idAtual)});
    } catch (const std::exception &e) {
        return alerta(QStringLiteral("O compromisso não foi excluído: ") + QString::fromUtf8(e.what()));
    }
    // Reached only when the server call did not throw, so after a failure the panel stays open and
    // the deletion can be tried again.
    m_editando = false;
    PAdd->hide();
    // In the group calendar the members' copies went with it.
    if (m_grupo)
        return remonta();
    // Deleting a null pointer does nothing, so a box that is no longer drawn needs no test.
    delete Caixa(m_idAtual);
    afasta();
}

void TFrmAgenda::BtnFechaCompClick()
{
    PAdd->hide();
    // Ends the edit as well as hiding the panel, so that a later entry cannot be saved over this
    // row.
    m_editando = false;
}

void TFrmAgenda::CmbPriChange()
{
    // Only a choice made by the user counts, and only the work-shift type leads to another panel;
    // other types stay in the appointment panel.
    if (m_montando || CmbPri->currentText() != Agenda::TipoEscala())
        return;
    // A work shift is kept by the shift panel: the stored one, else a fresh one.
    m_montando = true;
    m_editando = false;
    PAdd->hide();
    // Empty values blank the panel first. Drawing the week passes shifts through the same
    // controls, so without this a user with no stored shift would see leftovers.
    carregaEscala(QString(), QString(), QString(), QString(), QString());
    const QString reg = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("agenda"),
                                          QStringLiteral("TIPO,DIA,INI,FIM,COMPROMISSO"),
                                          QStringLiteral("TP = 2 and ID_USU = ") + QString::number(m_desenhado),
                                          QStringLiteral("1"));
    if (!reg.trimmed().isEmpty())
        carregaEscala(agendaCampo(reg, "TIPO"), agendaCampo(reg, "DIA"), agendaCampo(reg, "INI"),
                      agendaCampo(reg, "FIM"), agendaCampo(reg, "COMPROMISSO"));
    mostraPainel(PEscala);
    m_montando = false;
}

void TFrmAgenda::EdtNomeChange()
{
    // Runs on textEdited, which typing sends and setText does not, so the correction below does
    // not call this handler again.
    const QString limpo = Agenda::LimpaNome(EdtNome->text());
    if (limpo != EdtNome->text()) {
        // Setting the text sends the cursor to the end, so it is put back where the user was
        // typing, but not past the end of a text that has become shorter.
        const int pos = EdtNome->cursorPosition();
        EdtNome->setText(limpo);
        EdtNome->setCursorPosition(std::min(pos, int(limpo.size())));
    }
}

// --- the work-shift panel -----------------------------------------------------------

bool TFrmAgenda::eventFilter(QObject *obj, QEvent *ev)
{
    // Both tests are needed: the object must carry a day and be one of the weekday labels. The
    // event is then passed on as usual, so the label still gets its press.
    if (ev->type() == QEvent::MouseButtonPress && obj->property("dia").isValid() && EdSm.contains(obj))
        EdSm01Click(obj->property("dia").toInt());
    return QWidget::eventFilter(obj, ev);
}

// Opens only the parts of the panel that the schedule type uses: the last start date for rotating
// and embarked shifts, a differing day for weekly and daily ones, fixed rest days for weekly ones
// alone. An unknown type closes all three.
void TFrmAgenda::secoes(const QString &regime)
{
    const Escala::TRegime *r = Escala::Regime(regime);
    const bool rotativo = r && (r->tipo == Escala::Tipo::Rotativo || r->tipo == Escala::Tipo::Embarcado);
    LayUltima->setEnabled(rotativo);
    LayDif->setEnabled(r && (r->tipo == Escala::Tipo::Semanal || r->tipo == Escala::Tipo::Diario));
    LayDescanso->setEnabled(r && r->tipo == Escala::Tipo::Semanal);
}

// Puts a shift row into the panel's controls, for showing the panel as well as for drawing the
// week. escalaDoPainel is the way back, so a field added to one has to be added to the other.
void TFrmAgenda::carregaEscala(const QString &tipo, const QString &dia, const QString &ini, const QString &fim,
                               const QString &flags)
{
    // The previous value is restored at the end instead of false. MontaAgenda calls this with the
    // flag set and relies on it staying set, or the BtnSavEscClick that follows would store the
    // shift.
    const bool antes = m_montando;
    m_montando = true;
    // A type that is not in the list, or an empty one, gives -1 and leaves the combo blank.
    CmbEscala->setCurrentIndex(CmbEscala->findText(tipo));
    // The date as the server writes it; an unreadable one shows today.
    const QDate d = Uteis::ParseDateTime(dia).date();
    DUltima->setDate(d.isValid() ? d : QDate::currentDate());
    CmbIniEsc->setCurrentIndex(agendaNumero(ini).value_or(-1));
    CmbFimEsc->setCurrentIndex(agendaNumero(fim).value_or(-1));
    const Escala::TFlags f = Escala::DecodificaFlags(flags);
    ChkHome->setChecked(f.home);
    ChkConcilia->setChecked(f.concilia);
    ChkDif->setChecked(f.dif);
    for (int i = 0; i < 7; ++i)
        ChkDescanso[std::size_t(i)]->setChecked(f.descanso[std::size_t(i)]);
    CmbDiaDif->setCurrentIndex(f.diaDif);
    CmbIniDif->setCurrentIndex(f.iniDif);
    CmbFimDif->setCurrentIndex(f.fimDif);
    CmbTrans->setCurrentIndex(f.translado);
    secoes(tipo);
    m_montando = antes;
}

// Reads the panel without checking it: a blank combo comes through as -1, and Escala::Expande is
// left to report what it cannot use.
Escala::TEscala TFrmAgenda::escalaDoPainel() const
{
    Escala::TEscala e;
    e.regime = CmbEscala->currentText();
    e.ultima = DUltima->date();
    e.ini = CmbIniEsc->currentIndex();
    e.fim = CmbFimEsc->currentIndex();
    e.flags.home = ChkHome->isChecked();
    e.flags.concilia = ChkConcilia->isChecked();
    e.flags.dif = ChkDif->isChecked();
    for (int i = 0; i < 7; ++i)
        e.flags.descanso[std::size_t(i)] = ChkDescanso[std::size_t(i)]->isChecked();
    e.flags.diaDif = CmbDiaDif->currentIndex();
    e.flags.iniDif = CmbIniDif->currentIndex();
    e.flags.fimDif = CmbFimDif->currentIndex();
    e.flags.translado = CmbTrans->currentIndex();
    return e;
}

void TFrmAgenda::CmbEscalaChange()
{
    if (m_montando || CmbEscala->currentIndex() < 0)
        return;
    // Picking a type overwrites hours, the differing day and the rest days with that type's usual
    // values. Home office, flexible hours, travel time and the last start date keep what the user
    // entered.
    const Escala::TEscala e = Escala::Padrao(CmbEscala->currentText(), DUltima->date());
    // Without the flag, setting a start time would run its handler, which works out an end time of
    // its own.
    m_montando = true;
    CmbIniEsc->setCurrentIndex(e.ini);
    CmbFimEsc->setCurrentIndex(e.fim);
    ChkDif->setChecked(e.flags.dif);
    for (int i = 0; i < 7; ++i)
        ChkDescanso[std::size_t(i)]->setChecked(e.flags.descanso[std::size_t(i)]);
    CmbDiaDif->setCurrentIndex(e.flags.diaDif);
    CmbIniDif->setCurrentIndex(e.flags.iniDif);
    CmbFimDif->setCurrentIndex(e.flags.fimDif);
    secoes(e.regime);
    m_montando = false;
}

void TFrmAgenda::CmbIniEscChange()
{
    if (m_montando || m_grupo || CmbIniEsc->currentIndex() < 0)
        return;
    // The end follows the start when the schedule type fixes the length; when no end is given the
    // one in the combo is kept.
    if (const auto f = Escala::FimDoInicio(CmbEscala->currentText(), CmbIniEsc->currentIndex()))
        CmbFimEsc->setCurrentIndex(*f);
}

void TFrmAgenda::CmbIniDifChange()
{
    if (m_montando || CmbIniDif->currentIndex() < 0)
        return;
    if (const auto f = Escala::FimDoInicio(CmbEscala->currentText(), CmbIniDif->currentIndex()))
        CmbFimDif->setCurrentIndex(*f);
}

void TFrmAgenda::LimpaEscala()
{
    // In the group calendar every member's schedule stays drawn.
    if (m_grupo && !m_montando)
        return;
    // Only boxes named CBoxT are shift boxes; appointments and day statuses stay where they are.
    for (QFrame *f : Caixas())
        if (f->objectName().startsWith(QLatin1String("CBoxT")) &&
            (!m_grupo || f->property("dono").toLongLong() == m_desenhado))
            delete f;
    afasta();
}

// Does two jobs. Called while the week is being drawn, it only adds the boxes of the shift just
// loaded. Called by the button, it first takes the old boxes away, then draws, stores the shift
// and reports errors.
void TFrmAgenda::BtnSavEscClick()
{
    Uteis::Trace(QStringLiteral("TFrmAgenda.BtnSavEscClick"));
    const Escala::TEscala e = escalaDoPainel();
    // While drawing, LimpaAgenda has already cleared the grid, so there is nothing of this
    // person's to remove.
    if (!m_montando)
        LimpaEscala();
    // The week's statuses go in with the shift, which is why MontaAgenda reads the day rows before
    // the shift row.
    const Escala::TResultado r = Escala::Expande(e, m_semana, m_status, m_largura, AlturaSlot);
    // An error adds no boxes and stores nothing. After a button press it is shown and the panel
    // stays open for correction; during drawing the shift is passed over in silence.
    if (!r.erro.isEmpty()) {
        if (!m_montando)
            alerta(r.erro);
        return;
    }
    for (const Escala::TCaixa &c : r.caixas) {
        const QString legenda = m_prefixo + c.legenda;
        auto *caixa = new TCaixaAgenda(PHoras, [this, legenda] { ColorBoxEscClick(legenda); });
        // One shift row yields several boxes, so the row's id cannot name them; a running counter
        // gives each its own name.
        caixa->setObjectName(QStringLiteral("CBoxT%1").arg(++m_turnos));
        posiciona(caixa, c.geometria);
        caixa->setToolTip(legenda);
        caixa->setProperty("legenda", legenda);
        caixa->setProperty("dono", m_desenhado);
        const QColor cor = QColor::fromRgba(c.cor);
        caixa->setStyleSheet(QStringLiteral("QFrame { background-color: rgba(%1, %2, %3, %4); }")
                                 .arg(cor.red())
                                 .arg(cor.green())
                                 .arg(cor.blue())
                                 .arg(int(c.opacidade * 255)));
        caixa->show();
        caixa->raise();
    }
    afasta();
    if (!m_montando) {
        const QString eu = Sessao().vID_USU.trimmed();
        // One schedule per user: the stored one is updated.
        const QString id = Uteis::DigitsOnly(agendaCampo(
            Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("agenda"), QStringLiteral("ID"),
                              QStringLiteral("TP = 2 and ID_USU = ") + QString::number(Uteis::IdValido(eu).value_or(0)),
                              QStringLiteral("1")),
            "ID"));
        // COMPROMISSO takes the encoded flags, the form in which carregaEscala decodes them again.
        // The start and end go in as positions in the list of times.
        const int gravado = Uteis::ServerSave(
            QStringLiteral("logins"), QStringLiteral("agenda"), id.isEmpty() ? QStringLiteral("0") : id,
            QStringLiteral("COMPROMISSO,ID_USU,DIA,TP,TIPO,INI,FIM"),
            QStringList{Escala::CodificaFlags(e.flags), eu, Uteis::SqlDateTime(e.ultima.startOfDay(), false),
                        QStringLiteral("2"), e.regime, QString::number(e.ini), QString::number(e.fim)});
        if (gravado <= 0)
            alerta(QStringLiteral("A escala não foi salva."));
    }
    PEscala->hide();
}

void TFrmAgenda::ColorBoxEscClick(const QString &legenda)
{
    // With the appointment panel open the click is ignored, so its caption and fields are left
    // alone.
    if (PAdd->isVisible())
        return;
    MemoInfos->setPlainText(legenda);
    // In the group calendar a shift can be read but not edited, since the box may be another
    // member's.
    if (m_grupo)
        return;
    const QString reg = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("agenda"),
                                          QStringLiteral("TIPO,DIA,INI,FIM,COMPROMISSO"),
                                          QStringLiteral("TP = 2 and ID_USU = ") + QString::number(m_desenhado),
                                          QStringLiteral("1"));
    // Loaded from the server again, because the controls may hold values typed earlier and not
    // saved.
    carregaEscala(agendaCampo(reg, "TIPO"), agendaCampo(reg, "DIA"), agendaCampo(reg, "INI"), agendaCampo(reg, "FIM"),
                  agendaCampo(reg, "COMPROMISSO"));
    mostraPainel(PEscala);
}

void TFrmAgenda::BtnLimpaEscClick()
{
    LimpaEscala();
    PEscala->hide();
}

void TFrmAgenda::BtnFechaEscalaClick()
{
    PEscala->hide();
}

// --- the day status panel -----------------------------------------------------------

void TFrmAgenda::EdSm01Click(int dia)
{
    // A day's status is set in the personal calendar only, and not while another panel is open.
    if (PEscala->isVisible() || PAdd->isVisible() || m_grupo)
        return;
    mostraPainel(PSetar);
    CmbAcao->setCurrentIndex(-1);
    CmbSemSet->setCurrentIndex(dia);
    // The panel was opened from a weekday name and not from a box, so BtnSetarClick has to look
    // for a stored row by its date.
    m_editando = false;
}

void TFrmAgenda::ColorBoxDiaClick(qint64 id)
{
    if (PAdd->isVisible() || PEscala->isVisible())
        return;
    if (QFrame *c = PHoras->findChild<QFrame *>(QStringLiteral("CBoxD%1").arg(id), Qt::FindDirectChildrenOnly))
        MemoInfos->setPlainText(c->property("legenda").toString());
    if (m_grupo)
        return;
    // Opened from a box: BtnSetarClick will update this very row, even if another weekday is
    // chosen in the panel.
    m_editando = true;
    m_idAtual = id;
    mostraPainel(PSetar);
    const QString reg = Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("agenda"), QStringLiteral("SEM,TIPO"),
                                          QStringLiteral("ID = ") + QString::number(id), QStringLiteral("1"));
    CmbSemSet->setCurrentIndex(agendaNumero(agendaCampo(reg, "SEM")).value_or(-1));
    CmbAcao->setCurrentIndex(int(Status().indexOf(agendaCampo(reg, "TIPO"))));
}

void TFrmAgenda::removeColuna(int dia)
{
    // Only the member whose day it is: the others' boxes in that column stay.
    for (QFrame *f : Caixas())
        if (f->property("lugar").toRect().left() == dia * m_largura && f->property("dono").toLongLong() == m_desenhado)
            delete f;
    afasta();
}

// Clears the person's column for the day and, for a busy (1) or travelling (2) day, covers it with
// one box. Other statuses only clear it.
void TFrmAgenda::caixaStatus(qint64 id, int dia, int status)
{
    // Also removes an earlier status box of that day, so setting the day again does not stack two.
    removeColuna(dia);
    if (status != 1 && status != 2)
        return;
    const QString legenda = m_prefixo + (status == 1 ? QStringLiteral("Totalmente Ocupado") : QStringLiteral("Viajando"));
    auto *caixa = new TCaixaAgenda(PHoras, [this, id] { ColorBoxDiaClick(id); });
    caixa->setObjectName(QStringLiteral("CBoxD%1").arg(id));
    // Starts below the four heading slots and spans the 48 slots of the day less 5 pixels. With
    // slots 10 high that is from 40 down, 475 high.
    posiciona(caixa, QRect(dia * m_largura, 4 * AlturaSlot, m_largura, 48 * AlturaSlot - 5));
    caixa->setToolTip(legenda);
    caixa->setProperty("legenda", legenda);
    caixa->setProperty("dono", m_desenhado);
    caixa->setStyleSheet(status == 1 ? QStringLiteral("QFrame { background-color: rgba(255, 0, 0, 102); }")
                                     : QStringLiteral("QFrame { background-color: rgba(255, 0, 255, 102); }"));
    caixa->show();
    caixa->raise();
    afasta();
}

// Rebuilds at once instead of through the timer, so the new boxes are in place when the caller
// goes on.
void TFrmAgenda::remonta()
{
    LimpaAgenda();
    TMontaTimer();
}

void TFrmAgenda::BtnSetarClick()
{
    Uteis::Trace(QStringLiteral("TFrmAgenda.BtnSetarClick"));
    const int status = CmbAcao->currentIndex();
    const int dia = CmbSemSet->currentIndex();
    if (status < 0)
        return alerta(QStringLiteral("Defina a Ação"));
    if (dia < 0)
        return alerta(QStringLiteral("Defina o Dia da Semana"));
    const QString data = Uteis::SqlDateTime(m_semana.addDays(dia).startOfDay(), false);
    // An edited box is found by its row id; otherwise the date decides, so setting a day that
    // already has a status updates that row instead of adding another.
    const QString condicao = m_editando ? QStringLiteral("ID = ") + QString::number(m_idAtual)
                                        : QStringLiteral("TP = 1 and ID_USU = ") + QString::number(m_desenhado) +
                                              QStringLiteral(" and DIA = ") +
                                              Uteis::SqlDateTime(m_semana.addDays(dia).startOfDay(), true);
    m_status[std::size_t(dia)] = status;
    const QString achado = Uteis::DigitsOnly(agendaCampo(
        Uteis::SelectRows(QStringLiteral("logins"), QStringLiteral("agenda"), QStringLiteral("ID"),
                          condicao + QStringLiteral(" and TP = 1"), QStringLiteral("1")),
        "ID"));
    // Normal is stored as no row at all, so choosing it deletes the one found. The week is then
    // drawn again, because the status box had replaced whatever the column held.
    if (status == Agenda::StatusNormal) {
        if (!achado.isEmpty())
            Uteis::ServerExec(QStringLiteral("delete from logins.agenda where TP = 1 and ID = ") + achado);
        m_editando = false;
        PSetar->hide();
        remonta();
        return;
    }
    // Passing 0 asks for a new row. The status is stored as its text, which MontaAgenda looks up
    // again in Status().
    const int gravado = Uteis::ServerSave(QStringLiteral("logins"), QStringLiteral("agenda"),
                                          achado.isEmpty() ? QStringLiteral("0") : achado,
                                          QStringLiteral("ID_USU,DIA,TP,TIPO,SEM"),
                                          QStringList{QString::number(m_desenhado), data, QStringLiteral("1"),
                                                      Status()[status], QString::number(dia)});
    // The edit ends and the panel closes before any redraw, since assinatura returns its old text
    // for as long as a panel is visible.
    m_editando = false;
    PSetar->hide();
    if (gravado <= 0)
        return alerta(QStringLiteral("O dia não foi marcado."));
    // A free day takes the week's shift and weekly appointments off it: the week is drawn
    // again. A busy or travelling day blots its column out at once.
    if (status == 0)
        remonta();
    else
        caixaStatus(gravado, dia, status);
}

void TFrmAgenda::BtnFechaSetClick()
{
    PSetar->hide();
    m_editando = false;
}

namespace AgendaUi {

void Abrir(bool grupo, const QString &titulo)
{
    // At most one calendar is open. The old form goes first, so its destructor clears the global
    // and the campaign callback before the new one takes them.
    delete FrmAgenda;
    FrmAgenda = new TFrmAgenda;
    // Must come before the form is shown: FormShow reads the group flag once, to decide on the
    // campaign and on the members to draw.
    FrmAgenda->SetGrupo(grupo);
    FrmAgenda->LbAgenda->setText(titulo);
    Sessao().FormReady = false;
    Aparencia::SetSize(FrmAgenda);
    Shell::MostrarFormulario(FrmAgenda);
}

void LigarAbridores()
{
    // The same form serves both openers; only the flag differs, personal for the main shell and
    // group for the campaign screens.
    Shell::Abridores().Agenda = [](const QString &titulo) { Abrir(false, titulo); };
    VizinhosCampanha().Agenda = [](const QString &titulo) { Abrir(true, titulo); };
}

}

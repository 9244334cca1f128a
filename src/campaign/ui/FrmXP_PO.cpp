/*
 * Drives the end of a combat: it lists defeated enemies and party, pays the experience, then
 * offers the treasure stage and the clearing of the tracker. FormShow resets the stages and starts
 * a timer; the timer calls MontaGrid, which fills m_listas and both grids and lets CalculaXP_PO
 * work out the amounts. Row r of a grid is entry r of the matching list in m_listas, so both must
 * be rebuilt together. A payment without error, or the skip button, leads to tesouros(). Clearing
 * goes through a question whose answer comes back by the handlers registered in the constructor
 * and ends by closing the form.
 */
#include "FrmXP_PO.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Combate.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

// The form now open, or null. Abrir and the registered answers test it, and both closeEvent and
// the destructor clear it.
TFrmXP_PO *FrmXP_PO = nullptr;

namespace {

// Serves both as the form's object name and as the owner name of the registered answers.
const QString kDonoXP = QStringLiteral("FrmXP_PO");

QString po(double v)
{
    return Uteis::FormatDecimal(QString(), QStringLiteral("V"), v) + QStringLiteral(" PO");
}

// A button with two lines, the second smaller, as the form's other action buttons.
QPushButton *botaoXP(QWidget *pai, QLabel *&linha1, QLabel *&linha2, const QString &a, const QString &b)
{
    // The two captions are labels laid out inside the button, handed back by reference so that a
    // caller can change them later: BtnXP keeps its pair as Label1 and Label3.
    auto *bt = new QPushButton(pai);
    bt->setMinimumSize(220, 48);
    auto *v = new QVBoxLayout(bt);
    v->setContentsMargins(8, 4, 8, 4);
    v->setSpacing(0);
    linha1 = new QLabel(a, bt);
    linha2 = new QLabel(b, bt);
    for (QLabel *l : {linha1, linha2}) {
        l->setAlignment(Qt::AlignCenter);
        // Mouse events pass through the labels to the button beneath, so its whole face reacts as
        // one.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        v->addWidget(l);
    }
    QFont f = linha1->font();
    f.setBold(true);
    linha1->setFont(f);
    return bt;
}

// The column count comes from the titles, so their order and number must match the enum that
// indexes the grid.
QTableWidget *novaGrade(QWidget *pai, const QStringList &titulos)
{
    auto *g = new QTableWidget(0, int(titulos.size()), pai);
    g->setHorizontalHeaderLabels(titulos);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Puts a new item in the cell; the table takes ownership of it and deletes the one it replaces.
// Cells are read-only unless the caller asks otherwise, because GridPDJ opens an editor on any
// trigger and only this flag holds it back.
void celula(QTableWidget *g, int linha, int coluna, const QString &texto, bool editavel = false)
{
    auto *it = new QTableWidgetItem(texto);
    if (!editavel)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    g->setItem(linha, coluna, it);
}

// A cell that never received an item reads as empty text instead of dereferencing null.
QString texto(const QTableWidget *g, int linha, int coluna)
{
    const QTableWidgetItem *it = g->item(linha, coluna);
    return it ? it->text() : QString();
}

}

// The function lives in a local static, created at the first call and shared by all forms.
// Returning a reference lets start-up code assign it before any form exists.
std::function<void(TFrmXP_PO &)> &TFrmXP_PO::Espolios()
{
    static std::function<void(TFrmXP_PO &)> f;
    return f;
}

// Theme 0 gives #D99C6F and every other value #DAD6CC; pintaCabecalhos writes the dark text
// #202020 over either.
QColor TFrmXP_PO::CorCabecalho(int tema)
{
    return tema != 0 ? QColor(0xDA, 0xD6, 0xCC) : QColor(0xD9, 0x9C, 0x6F);
}

// Builds all three stages at once and leaves them disabled. The sources and services begin as the
// defaults but are public members, so a caller can replace them before the form is shown.
TFrmXP_PO::TFrmXP_PO(QWidget *parent)
    : QWidget(parent)
    , fontes(FimCombate::FontesPadrao())
    , servicosPremio(ServicosPremioPadrao())
    , servicosLimpeza(ServicosLimpezaPadrao())
{
    setObjectName(kDonoXP);
    // Closing also deletes the form, which is why no caller may keep a pointer to it past close().
    setAttribute(Qt::WA_DeleteOnClose);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);

    auto *topo = new QHBoxLayout;
    LbTopo = new QLabel(QStringLiteral("XP por Combate"), this);
    LbTopo->setObjectName(QStringLiteral("LbTopo"));
    QFont ft = LbTopo->font();
    ft.setPointSize(ft.pointSize() + 4);
    ft.setBold(true);
    LbTopo->setFont(ft);
    BtnClose = new QPushButton(QStringLiteral("Fechar"), this);
    topo->addWidget(LbTopo, 1);
    topo->addWidget(BtnClose);
    raiz->addLayout(topo);

    // The stages scroll rather than push the buttons off a small screen.
    auto *conteudo = new QWidget;
    auto *v = new QVBoxLayout(conteudo);
    v->setContentsMargins(0, 0, 0, 0);

    LayXP = new QWidget(conteudo);
    auto *xp = new QHBoxLayout(LayXP);
    xp->setContentsMargins(0, 0, 0, 0);
    auto *pdm = new QVBoxLayout;
    auto *cab = new QHBoxLayout;
    auto *inimigos = new QLabel(QStringLiteral("Inimigos"), LayXP);
    inimigos->setFont(ft);
    ChkMortos = new QCheckBox(QStringLiteral("Apenas Mortos"), LayXP);
    cab->addWidget(inimigos);
    cab->addWidget(ChkMortos);
    cab->addStretch(1);
    pdm->addLayout(cab);
    // Ten titles in the order of the enum from ScID_MON to SCIDJ; the blank one heads ScDesce, the
    // column whose click moves an enemy to the party.
    GridPDM = novaGrade(LayXP, {QStringLiteral("ID_MON"), QString(), QStringLiteral("Inimigo"), QStringLiteral("ND"),
                            QStringLiteral("Moeda"), QStringLiteral("Bens"), QStringLiteral("Itens"),
                            QStringLiteral("Tesouros"), QStringLiteral("Tipo"), QStringLiteral("ID_PER")});
    GridPDM->setObjectName(QStringLiteral("GridPDM"));
    GridPDM->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Hidden columns still carry data: GridPDMCellClick reads the type from ScTPM and the
    // identifier from SCIDJ.
    for (int c : {int(ScID_MON), int(ScTesouros), int(ScTPM), int(SCIDJ)})
        GridPDM->setColumnHidden(c, true);
    GridPDM->setColumnWidth(ScDesce, 28);
    GridPDM->setColumnWidth(ScPDM, 260);
    GridPDM->setColumnWidth(ScND, 60);
    pdm->addWidget(GridPDM);
    xp->addLayout(pdm, 1);
    auto *botoes = new QVBoxLayout;
    BtnXP = botaoXP(LayXP, Label1, Label3, QStringLiteral("Confirmar as Experiências"),
                  QStringLiteral("Enviar aos Personagens"));
    // These captions stay fixed, so the label pointers are dropped here; the button owns the
    // labels.
    QLabel *s1 = nullptr, *s2 = nullptr;
    BtnSemXP = botaoXP(LayXP, s1, s2, QStringLiteral("Pular o XP"), QStringLiteral("Exibir Tesouros"));
    botoes->addStretch(1);
    botoes->addWidget(BtnXP);
    botoes->addWidget(BtnSemXP);
    botoes->addStretch(1);
    xp->addLayout(botoes);
    v->addWidget(LayXP, 1);

    LayPDJ = new QWidget(conteudo);
    auto *pdj = new QVBoxLayout(LayPDJ);
    pdj->setContentsMargins(0, 0, 0, 0);
    auto *grupo = new QLabel(QStringLiteral("Grupo"), LayPDJ);
    grupo->setFont(ft);
    pdj->addWidget(grupo);
    // Sixteen titles in the order of the enum from ScID_PER to ScPoNew. The column ScTes is titled
    // TIPO and holds the member's type, which GridPDJCellClick reads.
    GridPDJ = novaGrade(LayPDJ, {QStringLiteral("ID_PER"), QString(), QStringLiteral("Personagem"), QStringLiteral("NEP"),
                             QStringLiteral("XP"), QStringLiteral("PO"), QStringLiteral("TIPO"),
                             QStringLiteral("ID_MON"), QStringLiteral("Carga Atual"), QStringLiteral("Leve Até"),
                             QStringLiteral("Média Até"), QStringLiteral("Max. Pesada"), QStringLiteral("Nova Carga"),
                             QStringLiteral("Ganhos Totais"), QStringLiteral("PO ideal NV"),
                             QStringLiteral("Ideal próx. NV")});
    GridPDJ->setObjectName(QStringLiteral("GridPDJ"));
    // Any trigger opens an editor, but only the ScXP cells are created editable, so the XP amount
    // is the one value that can be typed.
    GridPDJ->setEditTriggers(QAbstractItemView::AllEditTriggers);
    for (int c : {int(ScID_PER), int(ScPO), int(ScTes), int(ScIDM)})
        GridPDJ->setColumnHidden(c, true);
    GridPDJ->setColumnWidth(ScSobe, 28);
    GridPDJ->setColumnWidth(ScPersonagem, 260);
    pdj->addWidget(GridPDJ, 1);
    LbGanhos = new QLabel(LayPDJ);
    LbGanNiv = new QLabel(LayPDJ);
    LbGanNew = new QLabel(LayPDJ);
    for (QLabel *l : {LbGanhos, LbGanNiv, LbGanNew})
        pdj->addWidget(l);
    v->addWidget(LayPDJ, 1);

    LayTesouros = new QWidget(conteudo);
    auto *t = new QVBoxLayout(LayTesouros);
    QLabel *l1 = nullptr, *l2 = nullptr;
    BtnLimpa = botaoXP(LayTesouros, l1, l2, QStringLiteral("Limpar Iniciativas"), QStringLiteral("Sem PO nem Espólios"));
    t->addWidget(BtnLimpa, 0, Qt::AlignLeft);
    t->addStretch(1);
    v->addWidget(LayTesouros, 1);

    raiz->addWidget(Aparencia::Rolagem(conteudo, this), 1);

    // Single shot: starting it again while it runs only restarts the 200 ms, so several calls to
    // FormShow close together end in one rebuild.
    TShow = new QTimer(this);
    TShow->setSingleShot(true);
    TShow->setInterval(200);
    connect(TShow, &QTimer::timeout, this, &TFrmXP_PO::TShowTimer);
    connect(ChkMortos, &QCheckBox::toggled, this, &TFrmXP_PO::ChkMortosChange);
    // The signal delivers row then column, while the handlers take column then row; the lambdas
    // swap them.
    connect(GridPDJ, &QTableWidget::cellClicked, this, [this](int r, int c) { GridPDJCellClick(c, r); });
    connect(GridPDM, &QTableWidget::cellClicked, this, [this](int r, int c) { GridPDMCellClick(c, r); });
    connect(BtnXP, &QPushButton::clicked, this, &TFrmXP_PO::BtnXPClick);
    connect(BtnSemXP, &QPushButton::clicked, this, &TFrmXP_PO::BtnSemXPClick);
    connect(BtnLimpa, &QPushButton::clicked, this, &TFrmXP_PO::BtnLimpaClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmXP_PO::BtnCloseClick);

    // Registered once: the answers go to whichever form is open, and a closed form being
    // deleted late never takes a newer form's steps with it.
    static const bool registradas = [] {
        TRespostas &r = Respostas();
        // 236 is the number BtnLimpaClick sends with its question. Answer 1 clears by the Grade
        // route and answer 3 changes nothing. The pointer is tested when the answer arrives, since
        // the form may have closed in the meantime.
        r.Registrar(236, 1, kDonoXP, [](const TContextoResposta &) {
            if (FrmXP_PO)
                FrmXP_PO->LimparGrid();
        });
        r.Registrar(236, 3, kDonoXP, [](const TContextoResposta &) {});
        // Answer 1 to question 240 clears by the Entrega route instead.
        r.Registrar(240, 1, kDonoXP, [](const TContextoResposta &) {
            if (FrmXP_PO)
                FrmXP_PO->LimparIniciativas();
        });
        return true;
    }();
    Q_UNUSED(registradas);

    // FormCreate: the stages wait for the lists.
    m_ocupado = true;
    // MontaGrid enables the stages again once the rows exist, so nobody clicks on an empty grid
    // before that.
    for (QWidget *w : {LayTesouros, LayXP, LayPDJ})
        w->setEnabled(false);
    LayTesouros->hide();
    resize(1280, 720);
}

// A newer form may already be in the global pointer when this one is finally deleted, so it is
// cleared only if it still names this object.
TFrmXP_PO::~TFrmXP_PO()
{
    if (FrmXP_PO == this)
        FrmXP_PO = nullptr;
}

// A grid set in the public member wins over the open tracker's. The result is null when neither
// exists, so every caller must test it.
TGradeIniciativa *TFrmXP_PO::tracker() const
{
    return grade ? grade : EstadoCombate().grade;
}

// Without the message window the text goes to the error log, so a failure is recorded either way.
void TFrmXP_PO::erro(const QString &t)
{
    if (Mensagem)
        Mensagem->Erro(t);
    else
        Uteis::AppendError(t);
}

void TFrmXP_PO::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    FormShow();
}

// Qt deletes a form closed this way only when control returns to the event loop. Dropping the
// pointer already here keeps Abrir from reusing a form that is about to die.
void TFrmXP_PO::closeEvent(QCloseEvent *ev)
{
    // The next end of combat gets a fresh form.
    if (FrmXP_PO == this)
        FrmXP_PO = nullptr;
    QWidget::closeEvent(ev);
}

// The colour goes into the style sheet as text, so theme 0 arrives there as "#d99c6f".
void TFrmXP_PO::pintaCabecalhos()
{
    const QString cor = CorCabecalho(Sessao().vTema).name();
    for (QTableWidget *g : {GridPDJ, GridPDM})
        g->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView::section { background-color: %1; color: "
                                                            "#202020; padding: 3px; border: 1px solid #a09a8c; }")
                                                 .arg(cor));
}

// Returns the form to its first stage and starts the timer; no list is read here. Showing the form
// again therefore begins again with the experience stage.
void TFrmXP_PO::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.FormShow"));
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QStringLiteral(")"));
    Aparencia::Tema(this);
    pintaCabecalhos();
    m_ocupado = true;
    for (QWidget *w : {LayTesouros, LayXP, LayPDJ})
        w->setEnabled(false);
    LayXP->show();
    LayPDJ->show();
    LayTesouros->hide();
    LbTopo->setText(QStringLiteral("XP por Combate"));
    // Both loops depend on the enum's order: ScNV to ScXP are columns 3 and 4, shown, and ScAtual
    // to ScPoNew are columns 8 to 15, the loads and gains, hidden in this stage.
    for (int c = ScNV; c <= ScXP; ++c)
        GridPDJ->setColumnHidden(c, false);
    for (int c = ScAtual; c <= ScPoNew; ++c)
        GridPDJ->setColumnHidden(c, true);
    TShow->start();
    Uteis::Trace(QStringLiteral("TFrmXP_PO.FormShow_End"));
}

// FormReady turns true only after the grids are filled; Abrir set it to false before showing the
// form.
void TFrmXP_PO::TShowTimer()
{
    TShow->stop();
    MontaGrid();
    Sessao().FormReady = true;
}

void TFrmXP_PO::ChkMortosChange()
{
    MontaGrid();
}

// Reads the tracker anew and rewrites every cell, so an XP amount typed earlier gives way to the
// calculated one. Without a tracker the lists are empty, both grids get zero rows and the stages
// are still enabled.
void TFrmXP_PO::MontaGrid()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.MontaGrid"));
    m_ocupado = true;
    const TGradeIniciativa *g = tracker();
    m_listas = g ? FimCombate::MontaListas(*g, ChkMortos->isChecked(), fontes) : FimCombate::TListas{};
    GridPDM->setRowCount(int(m_listas.inimigos.size()));
    for (int r = 0; r < m_listas.inimigos.size(); ++r) {
        const FimCombate::TInimigo &e = m_listas.inimigos[r];
        // The position in this array is the column number, so it must follow the enum; a value
        // added to one needs its place in the other.
        const QString cel[] = {e.idMon, e.desce, e.nome, e.nd, e.moeda, e.bens, e.itens, e.tesouros, e.tpm, e.idj};
        for (int c = 0; c < ColunasPDM; ++c)
            celula(GridPDM, r, c, cel[c]);
    }
    GridPDJ->setRowCount(int(m_listas.grupo.size()));
    for (int r = 0; r < m_listas.grupo.size(); ++r) {
        const FimCombate::TMembro &m = m_listas.grupo[r];
        // Same rule as above, with columns 4, 5 and 12 left empty. ScXP is filled by CalculaXP_PO
        // below, which needs the rows to exist already.
        const QString cel[] = {m.id,           m.sobe,         m.nome,           QString::number(m.nivel),
                               QString(),      QString(),      m.tipo,           m.idMon,
                               m.cargas.atual, m.cargas.leve,  m.cargas.media,   m.cargas.pesada,
                               QString(),      po(m.ganhos),   po(m.poNivel),    po(m.poProximo)};
        for (int c = 0; c < ColunasPDJ; ++c)
            celula(GridPDJ, r, c, cel[c], c == ScXP);
    }
    LbGanhos->setText(QStringLiteral("Ganhos Totais do Grupo: ") + po(m_listas.ganhos));
    LbGanNiv->setText(QStringLiteral("Ganhos Ideais do Grupo neste Nível: ") + po(m_listas.ideal));
    LbGanNew->setText(QStringLiteral("Ganhos Ideais do Grupo no próximo Nível: ") + po(m_listas.idealProximo));
    const auto legendas = FimCombate::LegendasPremio(m_listas);
    Label1->setText(legendas.first);
    Label3->setText(legendas.second);
    CalculaXP_PO();
    m_ocupado = false;
    for (QWidget *w : {LayTesouros, LayXP, LayPDJ})
        w->setEnabled(true);
}

// Works on m_listas and then copies each amount into its cell. The divisor comes from the
// configured range of sessions per level, the same two keys the session form reads.
void TFrmXP_PO::CalculaXP_PO()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.CalculaXP_PO"));
    LbTopo->setText(QStringLiteral("XP por Combate"));
    const auto conf = [](const char *k) {
        return Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"), QLatin1String(k));
    };
    FimCombate::CalculaXP(m_listas, FimCombate::Divisor(conf("SeccoesDe"), conf("SeccoesA")), fontes);
    // Bounded by both sizes, so a list and a grid of different lengths never index past either
    // end. The cells are recreated editable.
    for (int r = 0; r < m_listas.grupo.size() && r < GridPDJ->rowCount(); ++r)
        celula(GridPDJ, r, ScXP, m_listas.grupo[r].xp, true);
}

// Only a click on the ScSobe column of a member whose type contains "PDM" has an effect. It
// changes sides in the tracker itself, and the rebuild then takes both lists from there.
void TFrmXP_PO::GridPDJCellClick(int coluna, int linha)
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.GridPDJCellClick"));
    TGradeIniciativa *g = tracker();
    if (!g || coluna != ScSobe || linha < 0 || linha >= GridPDJ->rowCount()
        || !texto(GridPDJ, linha, ScTes).contains(QLatin1String("PDM")))
        return;
    FimCombate::MudaLado(*g, texto(GridPDJ, linha, ScID_PER), false);
    MontaGrid();
}

// Mirror of GridPDJCellClick: an enemy with "PDM" in its type joins the party. The identifier
// comes from SCIDJ, not from ScID_MON in the first column.
void TFrmXP_PO::GridPDMCellClick(int coluna, int linha)
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.GridPDMCellClick"));
    TGradeIniciativa *g = tracker();
    if (!g || coluna != ScDesce || linha < 0 || linha >= GridPDM->rowCount()
        || !texto(GridPDM, linha, ScTPM).contains(QLatin1String("PDM")))
        return;
    FimCombate::MudaLado(*g, texto(GridPDM, linha, SCIDJ), true);
    MontaGrid();
}

// Pays the party and moves on only when no error is reported; otherwise the stage stays as it is,
// ready for another click.
void TFrmXP_PO::BtnXPClick()
{
    TGradeIniciativa *g = tracker();
    if (!g)
        return erro(QStringLiteral("O rastreador de combate não está aberto: a experiência não foi enviada."));
    // What the master typed is what is paid.
    for (int r = 0; r < m_listas.grupo.size() && r < GridPDJ->rowCount(); ++r)
        m_listas.grupo[r].xp = texto(GridPDJ, r, ScXP);
    TPremioXP premio(*g, servicosPremio);
    premio.idCampanha = Sessao().vID_CMP;
    premio.inicio = Campanha().vInicio;
    const TResultadoPremio r = premio.Premia(m_listas);
    // Read again after the payment, so the button's two lines reflect the lists as Premia left
    // them.
    const auto legendas = FimCombate::LegendasPremio(m_listas);
    Label1->setText(legendas.first);
    Label3->setText(legendas.second);
    if (!r.erro.isEmpty()) {
        // With two members paid before the failure the second sentence is added; with none paid
        // the error stands alone.
        erro(r.erro + (r.pagos > 0 ? QStringLiteral("\rOs demais já receberam; um novo clique continua de onde parou.")
                                   : QString()));
        return;
    }
    tesouros();
}

void TFrmXP_PO::BtnSemXPClick()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.BtnSemXPClick"));
    tesouros();
}

// Both ways out of the experience stage end here. All stages are disabled first and only the
// treasure one is enabled again.
void TFrmXP_PO::tesouros()
{
    // A rebuild still pending would put the experience stage back over this one.
    TShow->stop();
    for (QWidget *w : {LayTesouros, LayXP, LayPDJ})
        w->setEnabled(false);
    LayXP->hide();
    LayPDJ->hide();
    LbTopo->setText(QStringLiteral("Tesouros do Combate"));
    LayTesouros->show();
    LayTesouros->setEnabled(true);
    // Set by the program's start-up.
    if (Espolios())
        Espolios()(*this);
}

// Only asks; the clearing happens when the answer arrives. With no tracker, or no combatant in it,
// there is nothing to ask.
void TFrmXP_PO::BtnLimpaClick()
{
    const TGradeIniciativa *g = tracker();
    if (!g || g->Combatentes() < 1)
        return;
    // True when the hook is absent or reports nothing under way; the question then warns that the
    // XP can no longer be handed out. When EmCurso returns true the short confirmation is used.
    const bool iniciar = !(VizinhosFim().EmCurso && VizinhosFim().EmCurso());
    const QString t = iniciar ? QStringLiteral("Ao Limpar o Grid não será mais possível voltar a esta guia para "
                                               "distribuir o XP e Recompensas.\rContinuar e limpar mesmo assim?")
                              : QStringLiteral("Confirma limpar a guia de iniciativas?");
    if (Mensagem)
        Mensagem->Pergunta(t, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 236);
}

// Runs the clearing by the given route. A failure shows its reason and leaves the form open, while
// a success may still bring a warning, shown before the form closes.
bool TFrmXP_PO::limpa(TLimpezaFim::Rota rota)
{
    TGradeIniciativa *g = tracker();
    if (!g)
        return false;
    TLimpezaFim l(*g, servicosLimpeza);
    l.idCampanha = Sessao().vID_CMP;
    l.inicio = Campanha().vInicio;
    QString motivo, aviso;
    if (!l.Limpa(rota, &motivo, &aviso)) {
        erro(motivo);
        return false;
    }
    if (!aviso.isEmpty()) {
        if (Mensagem)
            Mensagem->Alerta(aviso);
        else
            Uteis::AppendError(aviso);
    }
    // The form is deleted later by the event loop, so returning from this method afterwards is
    // still valid.
    BtnCloseClick();
    return true;
}

void TFrmXP_PO::LimparGrid()
{
    limpa(TLimpezaFim::Rota::Grade);
}

void TFrmXP_PO::LimparIniciativas()
{
    limpa(TLimpezaFim::Rota::Entrega);
}

void TFrmXP_PO::BtnCloseClick()
{
    Aparencia::GetSize(this);
    close();
}

namespace FimCombateUi {

// Reuses the open form or makes one without a parent, which then lives until it is closed.
// FormReady must go false before the form is shown, because TShowTimer sets it to true.
void Abrir()
{
    if (!FrmXP_PO)
        FrmXP_PO = new TFrmXP_PO;
    Sessao().FormReady = false;
    Aparencia::SetSize(FrmXP_PO);
    Shell::MostrarFormulario(FrmXP_PO);
}

}

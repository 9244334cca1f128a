/*
 * Shows the bestiary as a stack of pages: a filtered list of creatures, and a pane where the
 * opened creature is customised and read. A clicked row passes through GridCellClick to GridClick,
 * which opens it in m_painel, the model that holds the pane's values; edits then write a box of
 * that model and run its handler inside Executa, and Mostra copies the model back to the widgets.
 * Prepared creatures are read into m_ini, the form's own copy of the campaign document, which
 * LerPreparadas refreshes. FormShow has to build the model before a creature can open, and
 * LigarAbridores has to run before other screens can reach the form through their hooks.
 */
#include "FrmMonstros.h"

#include "AbaTropa.h"
#include "Aparencia.h"
#include "CalculadoraBestiario.h"
#include "ChanceMonstros.h"
#include "Campanha.h"
#include "Campos.h"
#include "CriacaoPDM.h"
#include "Elenco.h"
#include "FerramentasMestre.h"
#include "FrmInter.h"
#include "Janelas.h"
#include "ListaDescricoes.h"
#include "ListasRastreador.h"
#include "Ligacoes.h"
#include "ImagensCampanha.h"
#include "Mensagem.h"
#include "NomesCriatura.h"
#include "Respostas.h"
#include "Texto.h"
#include "PaginaLeitura.h"
#include "PaginaNiveis.h"
#include "PainelBestiario.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// Made by MonstrosUi::Abrir on first use and freed by Destruir, which sets it back to null. Code
// that may run before the first opening, such as the Adds hook, tests it first.
TFrmMonstros *FrmMonstros = nullptr;

using namespace Bestiario;

namespace {

// Title of the list page; BtnColoseClick puts it back when the pane returns to the list.
const QString kTitulo = QStringLiteral("Criaturas e PDMs");
// Owner key of the answer registered with Respostas. The constructor and the destructor must use
// the same key, or the destructor would leave behind a handler that holds a dead form.
const QString kDono = QStringLiteral("FrmMonstros");

// TraceProc takes no argument, so the method name has to be in ProcAtual before it is called.
void trace(const char *nome)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.") + QLatin1String(nome);
    Uteis::TraceProc();
}

// The literals passed here hold accented text such as "Dragão" in UTF-8; read as Latin-1, each
// accented letter would come out as two wrong ones.
QString u8(const char *t) { return QString::fromUtf8(t); }

// Hands back the pointer it got, so a widget is made, named and stored in one expression. The name
// goes through QLatin1String and has to stay plain ASCII.
template <class T>
T *nomeado(T *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The first entry is a separate argument because it has a role of its own: it lands at index 0,
// which texto() and the movement filter treat as "no filter".
QStringList lista(const char *primeiro, std::initializer_list<const char *> itens)
{
    QStringList l{u8(primeiro)};
    for (const char *i : itens)
        l << u8(i);
    return l;
}

// Both ends are included: numeros(1, 3) gives "1", "2", "3". With de above ate the list is empty.
QStringList numeros(int de, int ate)
{
    QStringList l;
    for (int i = de; i <= ate; ++i)
        l << QString::number(i);
    return l;
}

// The order is shared with EdtAtributos and with the model's atributos: index i means the same
// ability in the three of them. CriaPainel relies on index 3 being Intelligence, so the order
// cannot change in one place alone.
const char *const kNomesAtributos[6] = {"EdtFor", "EdtDes", "EdtCon", "EdtInt", "EdtSab", "EdtCar"};
const char *const kRotulosAtributos[6] = {"For", "Des", "Con", "Int", "Sab", "Car"};

// Puts a combo's entries and selection without raising its change.
void espelha(QComboBox *c, const TCaixa &caixa)
{
    const QSignalBlocker b(c);
    QStringList atuais;
    for (int i = 0; i < c->count(); ++i)
        atuais << c->itemText(i);
    // The entries are rebuilt just when they differ. clear() also drops the selection, which is
    // why the index is set afterwards, whether or not the list was rebuilt.
    if (atuais != caixa.itens) {
        c->clear();
        c->addItems(caixa.itens);
    }
    // With nothing selected in the model the index becomes -1, which leaves the box blank or
    // showing its placeholder, instead of falling on the first entry.
    c->setCurrentIndex(caixa.Selecionada() ? caixa.indice : -1);
}

QString texto(const QComboBox *c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }

}

TVizinhosBestiario &VizinhosBestiario()
{
    // Built on the first call and the same object afterwards, so hooks may be set in whatever
    // order the program starts. A hook nobody has set is empty, and the callers below test it
    // before calling.
    static TVizinhosBestiario v;
    return v;
}

// The pane's page goes to WBMonstro.
class TFrmMonstros::TPagina : public IPaginaCriatura {
public:
    // Keeps a reference to the form, not a copy. The form owns this object through m_pagina, so
    // the reference holds for as long as the page exists.
    explicit TPagina(TFrmMonstros &f) : m_f(f) {}
    void Carrega(const QString &html) override { CarregaComImagens(html, {}); }
    void CarregaComImagens(const QString &html, const QStringList &imagens) override
    {
        // m_pagina is made in the constructor's initialiser list, before CriaPainel makes the
        // viewer; a page that arrives with no viewer is dropped.
        if (!m_f.WBMonstro)
            return;
        QList<QUrl> urls;
        for (const QString &i : imagens)
            urls << QUrl(i);
        m_f.WBMonstro->MostrarTexto(html, urls);
    }

private:
    TFrmMonstros &m_f;
};

// Both pages are built before the timers, since nothing in the building starts one: boxes get
// their first values before their signals are connected. Crinado stays raised for the whole build
// as a second guard, because CmbTipoChange returns at once while it is set.
TFrmMonstros::TFrmMonstros(QWidget *parent) : QWidget(parent), m_pagina(std::make_unique<TPagina>(*this))
{
    // Filling the filters must not search.
    const bool crinado = Sessao().Crinado;
    Sessao().Crinado = true;
    setObjectName(QStringLiteral("FrmMonstros"));
    setWindowTitle(QStringLiteral("Tavro"));
    resize(1100, 700);

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 4, 6, 6);
    raiz->setSpacing(4);
    auto *topo = new QHBoxLayout;
    LbTopo = nomeado(new QLabel(kTitulo, this), "LbTopo");
    QFont f = LbTopo->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    LbTopo->setFont(f);
    LbCount = nomeado(new QLabel(this), "LbCount");
    BtnClose = nomeado(new QPushButton(QStringLiteral("Voltar"), this), "BtnClose");
    topo->addWidget(LbTopo);
    topo->addWidget(LbCount);
    topo->addStretch();
    topo->addWidget(BtnClose);
    raiz->addLayout(topo);

    TCFichas = nomeado(new TPilhaAtual(this), "TCFichas");
    raiz->addWidget(TCFichas, 1);
    CriaLista();
    CriaPainel();

    // The two timers gather bursts into one run. Each start() restarts the count, so ticking
    // "Extrapolar Regras" and then "PV Máximo" within 100 ms rebuilds the creature once, and
    // dragging the window edge recomputes the columns once, 500 ms after the last move.
    TCustom = new QTimer(this);
    TCustom->setSingleShot(true);
    TCustom->setInterval(100);
    TResize = new QTimer(this);
    TResize->setSingleShot(true);
    TResize->setInterval(500);
    connect(TCustom, &QTimer::timeout, this, &TFrmMonstros::TCustomTimer);
    connect(TResize, &QTimer::timeout, this, &TFrmMonstros::TResizeTimer);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmMonstros::BtnColoseClick);
    // "Sim" to the delete question resumes on the number asked about.
    Respostas().Remover(kDono);
    // 160 is the code BtnDelClick passes to Pergunta, and c.tagString brings back the number it
    // stored in the question. The two places must keep the same code, or a "Sim" would reach no
    // one.
    Respostas().Registrar(160, 1, kDono, [this](const TContextoResposta &c) { DeletaMonstro(c.tagString); });
    // Restores the earlier value instead of writing false, so a caller that had already raised the
    // flag keeps its own protection.
    Sessao().Crinado = crinado;
}

TFrmMonstros::~TFrmMonstros()
{
    // The row-click swallowing installs this form as a filter of the whole application, and the
    // registered answer captures this. Both are undone here so that nothing calls into the form
    // once it is gone.
    ParaDeEngolir();
    Respostas().Remover(kDono);
}

// Builds the list page from top to bottom: buttons, the foldable filters, the search line and the
// grid. Filter boxes are filled first and connected afterwards, and their change leads to a new
// search through CmbTipoChange.
void TFrmMonstros::CriaLista()
{
    TabFicha = nomeado(new QWidget, "TabFicha");
    TCFichas->addWidget(TabFicha);
    auto *v = new QVBoxLayout(TabFicha);
    v->setContentsMargins(0, 0, 0, 0);

    auto *botoes = new QHBoxLayout;
    BtnConds = nomeado(new QToolButton(TabFicha), "BtnConds");
    BtnConds->setText(QStringLiteral("Filtros"));
    BtnConds->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtnConds->setArrowType(Qt::RightArrow);
    BtnListar = nomeado(new QPushButton(QStringLiteral("Criaturas"), TabFicha), "BtnListar");
    BtnSalvos = nomeado(new QPushButton(QStringLiteral("Preparadas"), TabFicha), "BtnSalvos");
    BtnNuvem = nomeado(new QPushButton(QStringLiteral("Criadas"), TabFicha), "BtnNuvem");
    BtnNovas = nomeado(new QPushButton(QStringLiteral("Criar"), TabFicha), "BtnNovas");
    BtnListar->setToolTip(QStringLiteral("Busca no catálogo com os filtros"));
    BtnSalvos->setToolTip(QStringLiteral("PDMs, criaturas preparadas e tropas da campanha"));
    BtnNuvem->setToolTip(QStringLiteral("Criaturas criadas pelos usuários"));
    botoes->addWidget(BtnConds);
    botoes->addStretch();
    for (QPushButton *b : {BtnListar, BtnSalvos, BtnNuvem, BtnNovas})
        botoes->addWidget(b);
    v->addLayout(botoes);

    LayConds = nomeado(new QWidget(TabFicha), "LayConds");
    auto *g = new QGridLayout(LayConds);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(8);
    g->setVerticalSpacing(3);
    int n = 0;
    auto combo = [&](const char *nome, const char *rotulo, const QStringList &itens) {
        auto *c = nomeado(new QComboBox(LayConds), nome);
        c->addItems(itens);
        c->setCurrentIndex(0);
        c->setMinimumContentsLength(10);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        // Four filters to a row, each taking two columns, label then box. The sixth filter has n =
        // 5: row 5 / 4 = 1, column (5 % 4) * 2 = 2, so its label is in column 2 and its box in
        // column 3.
        const int linha = n / 4, coluna = (n % 4) * 2;
        g->addWidget(new QLabel(u8(rotulo), LayConds), linha, coluna);
        g->addWidget(c, linha, coluna + 1);
        ++n;
        // One handler serves the whole set of filters: it does not ask which one changed, since
        // Filtros reads them all again.
        connect(c, &QComboBox::currentIndexChanged, this, [this] { CmbTipoChange(); });
        return c;
    };
    // For the boxes read with texto() the entry's own text is the filter value. Rewording an entry
    // in these lists therefore changes what is searched for, not just what is shown.
    CmbTipo = combo("CmbTipo", "Tipo", lista("Todos", {"Aberração", "Animal", "Besta Mágica", "Constructo", "Dragão",
                                                       "Elemental", "Extra-Planar", "Fada", "Gigante", "Humanoide",
                                                       "Humanoide Monstruoso", "Inseto", "Limo", "Morto-Vivo", "Planta"}));
    CmbSub = combo("CmbSub", "Subtipo",
                   lista("Todos", {"Abishai", "Abominação", "Água", "Anjo", "Aquático", "Ar", "Arconte", "Avançado",
                                   "Baatezu", "Bem", "Caótico", "Celestial", "Dragoniano", "Efêmero", "Eladrin", "Energon",
                                   "Enxame", "Espírito", "Fogo", "Frio", "Gaki", "Gênio", "Goblinóide", "Guardinal",
                                   "Incorpóreo", "Inevitável", "Leal", "Mal", "Medonho", "Metamorfo", "Naga de Shinomen",
                                   "Nat.", "Nativo", "Oni", "Paraelementais", "Planar", "Réptil", "Tanar’ri", "Terra",
                                   "Tocado Pelos Planos", "Yugolote"}));
    CmbRac = combo("CmbRac", "Grupos",
                   lista("Todos", {"Abishai", "Anão", "Anjo", "Aranha", "Arconte", "Asabi", "Beholder", "Bruxa", "Cão",
                                   "Centauro", "Centopeia", "Cobra", "Demônio", "Devorador de Mentes", "Diabo",
                                   "Dinossauro", "Dokufu", "Doppelganger", "Dragão Cromático", "Dragão Metálico",
                                   "Dragão Verdadeiro", "Dragoniano", "Elemental da Água", "Elemental da Terra",
                                   "Elemental do Ar", "Elemental do Fogo", "Elemental do Fogo - Ar",
                                   "Elemental do Fogo - Terra", "Elemental do Frio - Ar", "Elemental do Terra - Agua",
                                   "Elfo", "Ente", "Esfinge", "Fada", "Fantasma", "Formiga", "Gaki", "Gigante", "Gnomo",
                                   "Goblin", "Grell", "Halfling", "Hidra", "Humano", "Lung", "Luz", "Mefite", "Minotauro",
                                   "Naga", "Ogro", "Oni", "Orc", "Povo do Mar", "Povo-Espírito", "Rakshasa", "Salamandra",
                                   "Slaad", "Tengu", "Tigre", "Titã", "Troll", "Vistani", "Xorn", "Yuan-ti", "Yugolote"}));
    CmbTAM = combo("CmbTAM", "Tamanho", lista("Todos", {"Minúsculo", "Diminuto", "Miúdo", "Pequeno", "Médio", "Grande",
                                                        "Enorme", "Imenso", "Colossal", "Colossal+"}));
    QStringList dv{QStringLiteral("Todos")};
    // The list has gaps after 42, so the index and the number part ways: index 42 is "42" but
    // index 43 is "44". Filtros passes on the text for this reason, "51+" included.
    dv << numeros(1, 42) << QStringList{"44", "45", "46", "48", "50", "51+"};
    CmbDVi = combo("CmbDVi", "Dados de Vida", dv);
    CmbDVf = combo("CmbDVf", "A", dv);
    QStringList nd{QStringLiteral("Todos")};
    // From 20 the list jumps to 30, so index 21 is "30". As with the hit dice, the text is the
    // value and the index is not.
    nd << numeros(1, 20) << QStringList{"30", "40", "50", "60", "70"};
    CmbNVi = combo("CmbNVi", "Nível Desafio", nd);
    CmbNVf = combo("CmbNVf", "A", nd);
    CmbTND1 = combo("CmbTND1", "Tendência 1", lista("Todas", {"Leal", "Neutro", "Caótico"}));
    CmbTND2 = combo("CmbTND2", "Tendência 2", lista("Todas", {"Bom", "Neutro", "Mau"}));
    CmbPLN = combo("CmbPLN", "Plano:",
                   lista("Todos", {"Abismo", "Aqueronte", "Arbórea", "Arcádia", "Asgard", "Barca Solar", "Bitopia",
                                   "Carcere", "Celéstia", "Doze Horas da Noite", "Elísio", "Espaço", "Geena", "Hades",
                                   "Limbo", "Mecânus", "Mundo Espiritual", "Nove Infernos", "Olimpo", "Pandemônio",
                                   "Plano Astral", "Plano da Energia Negativa", "Plano da Energia Positiva",
                                   "Plano das Sombras", "Plano dos Espíritos", "Plano Elemental da Água",
                                   "Plano Elemental da Terra", "Plano Elemental do Ar", "Plano Elemental do Fogo",
                                   "Plano Elemental do Frio", "Plano Etéreo", "Plano Material", "Terras Exteriores",
                                   "Terras Selvagens", "Ysgard"}));
    CmbAMB = combo("CmbAMB", "Ambiente",
                   lista("Todos", {"Aéreo", "Aquático", "Colinas", "Desertos", "Florestas", "Montanhas", "Pântanos",
                                   "Planícies", "Qualquer", "Subterrâneo", "Terras Sombrias", "Terrestre", "Urbano"}));
    CmbCLM = combo("CmbCLM", "Clima", lista("Todos", {"Frio", "Qualquer", "Quente", "Temperado"}));
    // Unlike its neighbours this box is passed on by index: "Bípede" goes out as 2. The order of
    // the entries is therefore part of the filter's meaning, and a new entry in the middle would
    // shift those after it.
    CmbMOV = combo("CmbMOV", "Movimentação", lista("Tudo", {"Não Empurráveis", "Bípede", "Quadrúpede+", "Rastejantes",
                                                            "Escala", "Escava", "Nado", "Vôo"}));
    CmbRD = combo("CmbRD", "RD / Tipo",
                  lista("Todas", {"/-", "/+1", "/+1 e Concussão", "/+1 e Ferro Frio", "/+1 e Mal", "/+1 e Prata", "/+2",
                                  "/+3", "/+4", "/+5", "/+6", "/+7", "/+8", "/+9", "/+12", "/+15", "/Adamante",
                                  "/Adamante e Concussão", "/Bem", "/Bem e Perfurante", "/Caos", "/Concussão",
                                  "/Cortante", "/Cortante ou Perfura", "/Épica", "/Épica e Mal", "/Ferro Frio",
                                  "/Ferro Frio e Bem", "/Ferro Frio e Mal", "/Ferro Frio ou Bem", "/Ferro Frio ou Mal",
                                  "/Honrada", "/Jade", "/Leal", "/Mal", "/Ordem", "/Prata", "/Prata e Bem",
                                  "/Prata ou Bem", "/Prata ou Mal"}));
    auto *checks = new QHBoxLayout;
    Chk_RM = nomeado(new QCheckBox(QStringLiteral("RM"), LayConds), "Chk_RM");
    Chk_HSM = nomeado(new QCheckBox(QStringLiteral("HSM"), LayConds), "Chk_HSM");
    Chk_CLI = nomeado(new QCheckBox(QStringLiteral("Classe de Personagem"), LayConds), "Chk_CLI");
    Chk_FTN = nomeado(new QCheckBox(QStringLiteral("Fontes Selecionadas"), LayConds), "Chk_FTN");
    // Ticked before the loop below connects toggled, so the starting value does not ask for a
    // search.
    Chk_FTN->setChecked(true);
    for (QCheckBox *c : {Chk_RM, Chk_HSM, Chk_CLI, Chk_FTN}) {
        checks->addWidget(c);
        connect(c, &QCheckBox::toggled, this, [this] { CmbTipoChange(); });
    }
    checks->addStretch();
    // Rounds the number of filter rows up to find the first free row. With the 15 boxes made
    // above, (15 + 3) / 4 = 4: they fill rows 0 to 3 and the checks take row 4, across the eight
    // columns.
    g->addLayout(checks, (n + 3) / 4, 0, 1, 8);
    // The odd columns hold the boxes and the even ones the labels, so spare width goes to the
    // boxes.
    for (int c = 1; c < 8; c += 2)
        g->setColumnStretch(c, 1);
    LayConds->hide();
    v->addWidget(LayConds);

    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Contendo:"), TabFicha));
    EdtContendo = nomeado(new QLineEdit(TabFicha), "EdtContendo");
    EdtContendo->setPlaceholderText(QStringLiteral("nome, descrição ou grupo"));
    // Lets eventFilter catch Return in this field and start the search.
    EdtContendo->installEventFilter(this);
    busca->addWidget(EdtContendo, 1);
    v->addLayout(busca);

    Grid = nomeado(new QTableWidget(0, 5, TabFicha), "Grid");
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The five columns are id, title, type, creature and organisation, in the order Preenche
    // writes them. The title alone is shown at first; ColunaTitulo brings column 4 back for the
    // lists that ask for it.
    Grid->setColumnHidden(0, true);
    Grid->setColumnHidden(2, true);
    Grid->setColumnHidden(3, true);
    Grid->setColumnHidden(4, true);
    Grid->setColumnWidth(4, 70);
    v->addWidget(Grid, 1);
    // Mouse presses on rows arrive at the viewport, not at the table itself. The filter notes the
    // time and place of the press, which EngoleCliqueDaLinha later compares with the clicks that
    // follow.
    Grid->viewport()->installEventFilter(this);

    connect(BtnConds, &QToolButton::clicked, this, &TFrmMonstros::BtnCondsClick);
    connect(BtnListar, &QPushButton::clicked, this, &TFrmMonstros::BtnListarClick);
    connect(BtnSalvos, &QPushButton::clicked, this, &TFrmMonstros::BtnSalvosClick);
    connect(BtnNuvem, &QPushButton::clicked, this, &TFrmMonstros::BtnNuvemClick);
    connect(BtnNovas, &QPushButton::clicked, this, &TFrmMonstros::BtnNovasClick);
    // Qt sends row then column while GridCellClick takes column then row, so the two are swapped
    // here.
    connect(Grid, &QTableWidget::cellClicked, this, [this](int linha, int coluna) { GridCellClick(coluna, linha); });
}

// Builds the pane: the foldable choices in LayCustom and, below them, the page that shows the
// creature. The widgets decide nothing by themselves; the connections at the end carry their
// values to m_painel, and Mostra decides what is visible or enabled. Several parts start hidden
// because the model has not yet asked for them.
void TFrmMonstros::CriaPainel()
{
    TabMonstro = nomeado(new QWidget, "TabMonstro");
    TCFichas->addWidget(TabMonstro);
    auto *v = new QVBoxLayout(TabMonstro);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(3);
    LayCustom = nomeado(new QWidget(TabMonstro), "LayCustom");
    auto *cv = new QVBoxLayout(LayCustom);
    cv->setContentsMargins(0, 0, 0, 0);
    cv->setSpacing(3);
    v->addWidget(LayCustom);

    // First row: the creature and its templates, always on show.
    auto *r1 = new QHBoxLayout;
    CmbCria = nomeado(new QComboBox(LayCustom), "CmbCria");
    CmbMod = nomeado(new QComboBox(LayCustom), "CmbMod");
    CmbMod2 = nomeado(new QComboBox(LayCustom), "CmbMod2");
    BtnExp = nomeado(new QToolButton(LayCustom), "BtnExp");
    BtnExp->setArrowType(Qt::RightArrow);
    BtnExp->setToolTip(QStringLiteral("Mostrar ou esconder a personalização"));
    r1->addWidget(new QLabel(QStringLiteral("Criatura"), LayCustom));
    r1->addWidget(CmbCria, 2);
    r1->addWidget(new QLabel(QStringLiteral("Modelo"), LayCustom));
    r1->addWidget(CmbMod, 2);
    r1->addWidget(new QLabel(QStringLiteral("Modelo 2"), LayCustom));
    r1->addWidget(CmbMod2, 2);
    r1->addWidget(BtnExp);
    cv->addLayout(r1);

    LayCmbs = nomeado(new QWidget(LayCustom), "LayCmbs");
    auto *g = new QGridLayout(LayCmbs);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    cv->addWidget(LayCmbs);

    // Name, sex, hit dice and alignment.
    auto *r2 = new QHBoxLayout;
    EdtNome = nomeado(new QLineEdit(LayCmbs), "EdtNome");
    EdtNome->setPlaceholderText(QStringLiteral("Nome próprio"));
    RbNmMas = nomeado(new QRadioButton(QStringLiteral("Masc."), LayCmbs), "RbNmMas");
    RbNmFem = nomeado(new QRadioButton(QStringLiteral("Fem."), LayCmbs), "RbNmFem");
    RbNmMas->setChecked(true);
    CmbDV = nomeado(new QComboBox(LayCmbs), "CmbDV");
    CmbTend1 = nomeado(new QComboBox(LayCmbs), "CmbTend1");
    CmbTend2 = nomeado(new QComboBox(LayCmbs), "CmbTend2");
    BtnNmSort = nomeado(new QToolButton(LayCmbs), "BtnNmSort");
    BtnNmSort->setText(QStringLiteral("Sortear"));
    BtnNmSort->setToolTip(QStringLiteral("Sorteio de Nome"));
    r2->addWidget(new QLabel(QStringLiteral("Nome"), LayCmbs));
    r2->addWidget(EdtNome, 2);
    r2->addWidget(BtnNmSort);
    r2->addWidget(RbNmMas);
    r2->addWidget(RbNmFem);
    r2->addWidget(new QLabel(QStringLiteral("Dados de Vida"), LayCmbs));
    r2->addWidget(CmbDV, 1);
    r2->addWidget(new QLabel(QStringLiteral("Tendência"), LayCmbs));
    r2->addWidget(CmbTend1, 1);
    r2->addWidget(CmbTend2, 1);
    g->addLayout(r2, 0, 0);

    // The meaning of the name, and the name generator's panel below it.
    LbSig = nomeado(new QLabel(LayCmbs), "LbSig");
    LbSig->setWordWrap(true);
    {
        QFont fs = LbSig->font();
        fs.setItalic(true);
        LbSig->setFont(fs);
    }
    g->addWidget(LbSig, 1, 0);
    PNome = nomeado(new QFrame(LayCmbs), "PNome");
    static_cast<QFrame *>(PNome)->setFrameShape(QFrame::StyledPanel);
    auto *pn = new QHBoxLayout(PNome);
    pn->setContentsMargins(6, 3, 6, 3);
    CmbNmRac = nomeado(new QComboBox(PNome), "CmbNmRac");
    CmbNmRac->addItems(RacasDosNomes());
    // No race chosen at first, so the placeholder shows. The index picked here goes into
    // filtroNome.raca as it is, so the order given by RacasDosNomes matters: Mostra shows the
    // nationality box at index 4.
    CmbNmRac->setCurrentIndex(-1);
    CmbNmRac->setPlaceholderText(QStringLiteral("Raça"));
    LayNac = nomeado(new QWidget(PNome), "LayNac");
    auto *nl = new QHBoxLayout(LayNac);
    nl->setContentsMargins(0, 0, 0, 0);
    CmbNmNac = nomeado(new QComboBox(LayNac), "CmbNmNac");
    CmbNmNac->addItems(NacionalidadesDosNomes());
    CmbNmNac->setCurrentIndex(-1);
    CmbNmNac->setPlaceholderText(QStringLiteral("Nacionalidade"));
    CmbNmNac->setMaxVisibleItems(20);
    nl->addWidget(CmbNmNac);
    LayNac->hide();
    ChkSobNm = nomeado(new QCheckBox(QStringLiteral("SobreNome"), PNome), "ChkSobNm");
    ChkSobNm->setChecked(true);
    EdtNmSig = nomeado(new QLineEdit(PNome), "EdtNmSig");
    EdtNmSig->setPlaceholderText(QStringLiteral("uma palavra do significado"));
    EdtNmSig->installEventFilter(this);
    BtnCloseNm = nomeado(new QPushButton(QStringLiteral("Fechar"), PNome), "BtnCloseNm");
    auto *tituloNome = new QLabel(QStringLiteral("Sorteio de Nome"), PNome);
    {
        QFont fb = tituloNome->font();
        fb.setBold(true);
        tituloNome->setFont(fb);
    }
    pn->addWidget(tituloNome);
    pn->addWidget(CmbNmRac);
    pn->addWidget(LayNac);
    pn->addWidget(ChkSobNm);
    pn->addWidget(new QLabel(QStringLiteral("Signifique:"), PNome));
    pn->addWidget(EdtNmSig, 1);
    pn->addWidget(BtnCloseNm);
    PNome->hide();
    g->addWidget(PNome, 2, 0);

    // Abilities.
    auto *r3 = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        EdtAtributos[i] = nomeado(new QLineEdit(LayCmbs), kNomesAtributos[i]);
        EdtAtributos[i]->setMaximumWidth(60);
        EdtAtributos[i]->setAlignment(Qt::AlignCenter);
        r3->addWidget(new QLabel(QLatin1String(kRotulosAtributos[i]), LayCmbs));
        r3->addWidget(EdtAtributos[i]);
    }
    r3->addStretch();
    g->addLayout(r3, 3, 0);

    // Rule stretching, maximum hit points, size and class.
    auto *r4 = new QHBoxLayout;
    ChkRegra = nomeado(new QCheckBox(QStringLiteral("Extrapolar Regras"), LayCmbs), "ChkRegra");
    BtnInfExt = nomeado(new QToolButton(LayCmbs), "BtnInfExt");
    BtnInfExt->setText(QStringLiteral("?"));
    BtnInfExt->setToolTip(QStringLiteral("Clique duas vezes para saber o que muda"));
    // A QToolButton has no double-click signal, so the event filter watches for it.
    BtnInfExt->installEventFilter(this);
    ChkPV = nomeado(new QCheckBox(QStringLiteral("PV Máximo"), LayCmbs), "ChkPV");
    LayTamanho = nomeado(new QWidget(LayCmbs), "LayTamanho");
    auto *tl = new QHBoxLayout(LayTamanho);
    tl->setContentsMargins(0, 0, 0, 0);
    LbTamanho = nomeado(new QLabel(QStringLiteral("Tamanho"), LayTamanho), "LbTamanho");
    CmbTamanho = nomeado(new QComboBox(LayTamanho), "CmbTamanho");
    tl->addWidget(LbTamanho);
    tl->addWidget(CmbTamanho);
    LayTamanho->hide();
    LayCLA = nomeado(new QWidget(LayCmbs), "LayCLA");
    auto *cl = new QHBoxLayout(LayCLA);
    cl->setContentsMargins(0, 0, 0, 0);
    CmbCLA = nomeado(new QComboBox(LayCLA), "CmbCLA");
    CmbCLA->setMinimumContentsLength(14);
    CmbNV = nomeado(new QComboBox(LayCLA), "CmbNV");
    cl->addWidget(new QLabel(QStringLiteral("Classe"), LayCLA));
    cl->addWidget(CmbCLA);
    cl->addWidget(new QLabel(QStringLiteral("Nível"), LayCLA));
    cl->addWidget(CmbNV);
    LayCLA->hide();
    r4->addWidget(ChkRegra);
    r4->addWidget(BtnInfExt);
    r4->addWidget(ChkPV);
    r4->addWidget(LayTamanho);
    r4->addWidget(LayCLA);
    r4->addStretch();
    auto *ra = new QHBoxLayout;
    CmbARM1 = nomeado(new QComboBox(LayCmbs), "CmbARM1");
    CmbARM1B = nomeado(new QComboBox(LayCmbs), "CmbARM1B");
    CmbARM2 = nomeado(new QComboBox(LayCmbs), "CmbARM2");
    CmbARM2B = nomeado(new QComboBox(LayCmbs), "CmbARM2B");
    for (QComboBox *c : {CmbARM1, CmbARM2}) {
        c->setMinimumContentsLength(14);
        c->setMaxVisibleItems(20);
    }
    for (QComboBox *c : {CmbARM1B, CmbARM2B})
        c->setPlaceholderText(QStringLiteral("Melhoria"));
    LbPrc = nomeado(new QLabel(LayCmbs), "LbPrc");
    LbPrc->setToolTip(QStringLiteral("Pontos de perícia gastos/disponíveis"));
    ra->addWidget(new QLabel(QStringLiteral("Arma 1"), LayCmbs));
    ra->addWidget(CmbARM1);
    ra->addWidget(CmbARM1B);
    ra->addWidget(new QLabel(QStringLiteral("Arma 2"), LayCmbs));
    ra->addWidget(CmbARM2);
    ra->addWidget(CmbARM2B);
    ra->addStretch();
    ra->addWidget(LbPrc);
    // Armour and shield.
    auto *rd = new QHBoxLayout;
    LayARD = nomeado(new QWidget(LayCmbs), "LayARD");
    auto *ardl = new QHBoxLayout(LayARD);
    ardl->setContentsMargins(0, 0, 0, 0);
    CmbARD = nomeado(new QComboBox(LayARD), "CmbARD");
    CmbARDB = nomeado(new QComboBox(LayARD), "CmbARDB");
    ardl->addWidget(new QLabel(QStringLiteral("Armadura"), LayARD));
    ardl->addWidget(CmbARD);
    ardl->addWidget(CmbARDB);
    CmbESC = nomeado(new QComboBox(LayCmbs), "CmbESC");
    CmbESCB = nomeado(new QComboBox(LayCmbs), "CmbESCB");
    for (QComboBox *c : {CmbARD, CmbESC}) {
        c->setMinimumContentsLength(14);
        c->setMaxVisibleItems(20);
    }
    for (QComboBox *c : {CmbARDB, CmbESCB})
        c->setPlaceholderText(QStringLiteral("Melhoria"));
    rd->addWidget(LayARD);
    rd->addWidget(new QLabel(QStringLiteral("Escudo"), LayCmbs));
    rd->addWidget(CmbESC);
    rd->addWidget(CmbESCB);
    rd->addStretch();

    // Skill ranks and feat slots.
    auto *rt = new QHBoxLayout;
    LayPRC = nomeado(new QWidget(LayCmbs), "LayPRC");
    auto *pl = new QHBoxLayout(LayPRC);
    pl->setContentsMargins(0, 0, 0, 0);
    CmbPRC = nomeado(new QComboBox(LayPRC), "CmbPRC");
    CmbPRC->setMinimumContentsLength(14);
    CmbPRC->setMaxVisibleItems(20);
    CmbPRC->setPlaceholderText(QStringLiteral("Perícia"));
    EdtGrd = nomeado(new QLineEdit(LayPRC), "EdtGrd");
    EdtGrd->setMaximumWidth(50);
    EdtGrd->setAlignment(Qt::AlignCenter);
    EdtGrd->setToolTip(QStringLiteral("Graduações da perícia escolhida"));
    // Limits the ranks to the range 0 to 99. The editingFinished handler below asks Campos::Numero
    // before it accepts what was typed.
    Campos::Numerico(EdtGrd, 0, 99);
    LbPrcRac = nomeado(new QLabel(LayPRC), "LbPrcRac");
    LbPrcRac->hide();
    pl->addWidget(new QLabel(QStringLiteral("Perícia"), LayPRC));
    pl->addWidget(CmbPRC);
    pl->addWidget(EdtGrd);
    pl->addWidget(LbPrcRac);
    LayTAL = nomeado(new QWidget(LayCmbs), "LayTAL");
    auto *fl = new QHBoxLayout(LayTAL);
    fl->setContentsMargins(0, 0, 0, 0);
    CmbNTal = nomeado(new QComboBox(LayTAL), "CmbNTal");
    CmbNTal->setToolTip(QStringLiteral("Posição do talento"));
    CmbTAL = nomeado(new QComboBox(LayTAL), "CmbTAL");
    CmbTAL->setMinimumContentsLength(16);
    CmbTAL->setMaxVisibleItems(20);
    EdtTal = nomeado(new QLineEdit(LayTAL), "EdtTal");
    // EdtTal and CmbTAL are two forms of the same field, a typed feat or one picked from a list.
    // Mostra shows one of them according to cmbTalVisivel; EdtTalTp and CmbTalTp form a second
    // pair of the same kind.
    EdtTal->hide();
    LayTipo = nomeado(new QWidget(LayTAL), "LayTipo");
    auto *tpl = new QHBoxLayout(LayTipo);
    tpl->setContentsMargins(0, 0, 0, 0);
    EdtTalTp = nomeado(new QLineEdit(LayTipo), "EdtTalTp");
    EdtTalTp->setPlaceholderText(QStringLiteral("Tipo"));
    CmbTalTp = nomeado(new QComboBox(LayTipo), "CmbTalTp");
    CmbTalTp->setMinimumContentsLength(12);
    CmbTalTp->setMaxVisibleItems(20);
    CmbTalTp->hide();
    // The focus events of both forms of the sub-option are watched, so that it widens while in use
    // whichever of the two is on show.
    EdtTalTp->installEventFilter(this);
    CmbTalTp->installEventFilter(this);
    tpl->addWidget(EdtTalTp);
    tpl->addWidget(CmbTalTp);
    fl->addWidget(new QLabel(QStringLiteral("Talento"), LayTAL));
    fl->addWidget(CmbNTal);
    fl->addWidget(CmbTAL);
    fl->addWidget(EdtTal);
    fl->addWidget(LayTipo);
    rt->addWidget(LayPRC);
    rt->addWidget(LayTAL);
    rt->addStretch();

    auto *r4v = new QVBoxLayout;
    r4v->addLayout(r4);
    r4v->addLayout(ra);
    r4v->addLayout(rd);
    r4v->addLayout(rt);
    g->addLayout(r4v, 4, 0);

    // The picture and token row (the token picker), the save bar and the tools bar.
    auto *r5 = new QHBoxLayout;
    LayImagens = nomeado(new QWidget(LayCmbs), "LayImagens");
    auto *il = new QHBoxLayout(LayImagens);
    il->setContentsMargins(0, 0, 0, 0);
    EdtImg_Cmp = nomeado(new QLineEdit(LayImagens), "EdtImg_Cmp");
    EdtImg_Cmp->setPlaceholderText(QStringLiteral("https://… (vazio: imagem original)"));
    BtnImg = nomeado(new QPushButton(QStringLiteral("Gravar Imagem"), LayImagens), "BtnImg");
    EdtToken = nomeado(new QLineEdit(LayImagens), "EdtToken");
    EdtToken->setPlaceholderText(QStringLiteral("https://… (vazio: token original)"));
    BtnTok = nomeado(new QPushButton(QStringLiteral("Gravar Token"), LayImagens), "BtnTok");
    BtnBusca = nomeado(new QPushButton(QStringLiteral("Buscar Token"), LayImagens), "BtnBusca");
    LbLink = nomeado(new QLabel(LayImagens), "LbLink");
    LbLink->setWordWrap(true);
    LbLink->hide();
    auto *ig = new QGridLayout;
    ig->setContentsMargins(0, 0, 0, 0);
    ig->addWidget(new QLabel(QStringLiteral("Imagem (nesta campanha)"), LayImagens), 0, 0);
    ig->addWidget(EdtImg_Cmp, 0, 1);
    ig->addWidget(BtnImg, 0, 2);
    ig->addWidget(new QLabel(QStringLiteral("Token (nesta campanha)"), LayImagens), 1, 0);
    ig->addWidget(EdtToken, 1, 1);
    ig->addWidget(BtnTok, 1, 2);
    ig->addWidget(BtnBusca, 1, 3);
    // The message has a row of its own beneath the two address fields, where Imagem explains why
    // an address was refused.
    ig->addWidget(LbLink, 2, 1, 1, 3);
    ig->setColumnStretch(1, 1);
    il->addLayout(ig, 1);
    LaySalvar = nomeado(new QWidget(LayCmbs), "LaySalvar");
    auto *sl = new QHBoxLayout(LaySalvar);
    sl->setContentsMargins(0, 0, 0, 0);
    BtnSalvar = nomeado(new QPushButton(QStringLiteral("Preparar / Iniciativas"), LaySalvar), "BtnSalvar");
    BtnDel = nomeado(new QPushButton(QStringLiteral("Excluir"), LaySalvar), "BtnDel");
    BtnDel->setToolTip(QStringLiteral("Excluir da lista de criaturas preparadas"));
    sl->addWidget(BtnSalvar);
    sl->addWidget(BtnDel);
    LayAdds = nomeado(new QWidget(LayCmbs), "LayAdds");
    auto *al = new QHBoxLayout(LayAdds);
    al->setContentsMargins(0, 0, 0, 0);
    BtnAdds = nomeado(new QPushButton(QStringLiteral("PDM e Tropas"), LayAdds), "BtnAdds");
    BtnMonPer = nomeado(new QPushButton(QStringLiteral("Chances"), LayAdds), "BtnMonPer");
    BtnMonPer->setToolTip(QStringLiteral("Como o grupo se sairia contra a criatura"));
    al->addWidget(BtnAdds);
    al->addWidget(BtnMonPer);
    g->addWidget(LayImagens, 5, 0);
    r5->addStretch();
    r5->addWidget(LayAdds);
    r5->addWidget(LaySalvar);
    g->addLayout(r5, 6, 0);
    // Starts folded, as FormShow leaves it again on each opening.
    LayCmbs->hide();

    WBMonstro = nomeado(new TPaginaLeitura(TabMonstro), "WBMonstro");
    v->addWidget(WBMonstro, 1);

    connect(BtnExp, &QToolButton::clicked, this, &TFrmMonstros::BtnExpClick);
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmMonstros::BtnSalvarClick);
    connect(BtnBusca, &QPushButton::clicked, this, &TFrmMonstros::BtnBuscaClick);
    connect(BtnDel, &QPushButton::clicked, this, &TFrmMonstros::BtnDelClick);
    connect(BtnImg, &QPushButton::clicked, this, &TFrmMonstros::BtnImgClick);
    connect(BtnTok, &QPushButton::clicked, this, &TFrmMonstros::BtnTokClick);
    connect(BtnNmSort, &QToolButton::clicked, this, &TFrmMonstros::BtnNmSortClick);
    connect(BtnCloseNm, &QPushButton::clicked, this, &TFrmMonstros::BtnCloseNmClick);
    // The name panel's filters draw a new name.
    auto filtro = [this](const std::function<void(TFiltroNome &)> &muda) {
        // The name filters mean nothing without a creature, so a change made before one is
        // selected is ignored here and not stored in the model.
        if (!m_painel || !m_painel->CmbCria.Selecionada())
            return;
        Executa([&] {
            muda(m_painel->filtroNome);
            // The name in the field may not have reached the model yet. It is copied first so that
            // the handler starts from what the user sees, since Mostra writes the model's name
            // back over the field afterwards.
            m_painel->EdtNome = EdtNome->text();
            m_painel->CmbNmRacChange();
        });
    };
    // activated is raised by the user's choice and not by setCurrentIndex, so when Mostra mirrors
    // the model into the box it does not draw another name.
    connect(CmbNmRac, &QComboBox::activated, this, [filtro](int i) { filtro([i](TFiltroNome &f) { f.raca = i; }); });
    connect(CmbNmNac, &QComboBox::activated, this,
            [filtro](int i) { filtro([i](TFiltroNome &f) { f.nacionalidade = i; }); });
    // toggled is raised by setChecked as well, so code that resets this box has to block its
    // signals, as GridClick does, or a name would be drawn.
    connect(ChkSobNm, &QCheckBox::toggled, this, [filtro](bool b) { filtro([b](TFiltroNome &f) { f.sobrenome = b; }); });
    connect(BtnAdds, &QPushButton::clicked, this, &TFrmMonstros::BtnAddsClick);
    connect(BtnMonPer, &QPushButton::clicked, this, &TFrmMonstros::BtnMonPerClick);
    connect(ChkRegra, &QCheckBox::toggled, this, &TFrmMonstros::ChkRegraChange);
    connect(ChkPV, &QCheckBox::toggled, this, &TFrmMonstros::ChkRegraChange);

    // Each widget writes its box in the model and runs the model's handler.
    auto caixa = [this](QComboBox *c, TCaixa TPainelBestiario::*membro, void (TPainelBestiario::*handler)()) {
        // The two member pointers say which box of the model receives the index and which handler
        // follows. Because the connection is to activated, the mirroring done by Mostra cannot
        // come back here and loop. The index is written before the handler runs, so the handler
        // already works with the new choice.
        connect(c, &QComboBox::activated, this, [this, membro, handler](int i) {
            if (!m_painel)
                return;
            Executa([&] {
                (m_painel.get()->*membro).indice = i;
                (m_painel.get()->*handler)();
            });
        });
    };
    caixa(CmbDV, &TPainelBestiario::CmbDV, &TPainelBestiario::CmbDVChange);
    // Alignment and class level share the handler that the Intelligence field uses further down,
    // not the general CmbDVChange.
    caixa(CmbTend1, &TPainelBestiario::CmbTend1, &TPainelBestiario::EdtIntChange);
    caixa(CmbTend2, &TPainelBestiario::CmbTend2, &TPainelBestiario::EdtIntChange);
    caixa(CmbNV, &TPainelBestiario::CmbNV, &TPainelBestiario::EdtIntChange);
    caixa(CmbMod, &TPainelBestiario::CmbMod, &TPainelBestiario::CmbModChange);
    caixa(CmbMod2, &TPainelBestiario::CmbMod2, &TPainelBestiario::CmbMod2Change);
    caixa(CmbCLA, &TPainelBestiario::CmbCLA, &TPainelBestiario::CmbCLAChange);
    // Weapons, armour, shield and their enhancements have no handler of their own: a change in one
    // of them goes through the same CmbDVChange as the hit dice.
    caixa(CmbARM1, &TPainelBestiario::CmbARM1, &TPainelBestiario::CmbDVChange);
    caixa(CmbARM1B, &TPainelBestiario::CmbARM1B, &TPainelBestiario::CmbDVChange);
    caixa(CmbARM2, &TPainelBestiario::CmbARM2, &TPainelBestiario::CmbDVChange);
    caixa(CmbARM2B, &TPainelBestiario::CmbARM2B, &TPainelBestiario::CmbDVChange);
    caixa(CmbARD, &TPainelBestiario::CmbARD, &TPainelBestiario::CmbDVChange);
    caixa(CmbARDB, &TPainelBestiario::CmbARDB, &TPainelBestiario::CmbDVChange);
    caixa(CmbESC, &TPainelBestiario::CmbESC, &TPainelBestiario::CmbDVChange);
    caixa(CmbESCB, &TPainelBestiario::CmbESCB, &TPainelBestiario::CmbDVChange);
    caixa(CmbPRC, &TPainelBestiario::CmbPRC, &TPainelBestiario::CmbPRCChange);
    caixa(CmbNTal, &TPainelBestiario::CmbNTal, &TPainelBestiario::CmbNTalChange);
    caixa(CmbTAL, &TPainelBestiario::CmbTAL, &TPainelBestiario::CmbTALChange);
    caixa(CmbTalTp, &TPainelBestiario::CmbTalTp, &TPainelBestiario::CmbTalTpChange);
    connect(EdtGrd, &QLineEdit::editingFinished, this, [this] {
        // Receives the parsed number, which is not used: the model keeps the text. The check just
        // decides whether the text may go on, and an empty field is let through without being
        // parsed.
        qint64 v = 0;
        // A refused value stays in the field with its reason beside it.
        if (!m_painel || m_painel->EdtGrd == EdtGrd->text() || (!EdtGrd->text().trimmed().isEmpty() && !Campos::Numero(EdtGrd, &v)))
            return;
        Executa([&] {
            m_painel->EdtGrd = EdtGrd->text();
            m_painel->EdtGrdChange();
        });
    });
    // editingFinished can come twice for one edit, on Return and again when the field loses focus.
    // Comparing with the model's value keeps the second one from computing the creature again; the
    // other text fields here do the same.
    connect(EdtTal, &QLineEdit::editingFinished, this, [this] {
        if (!m_painel || m_painel->EdtTal == EdtTal->text())
            return;
        Executa([&] {
            m_painel->EdtTal = EdtTal->text();
            m_painel->EdtTalChange();
        });
    });
    connect(EdtTalTp, &QLineEdit::editingFinished, this, [this] {
        if (!m_painel || m_painel->EdtTalTp == EdtTalTp->text())
            return;
        Executa([&] {
            m_painel->EdtTalTp = EdtTalTp->text();
            // The sub-option belongs to the feat, so it runs the handler of whichever form the
            // feat now has: the list's when the feat is picked from a list, the text's when it is
            // typed.
            if (m_painel->cmbTalVisivel)
                m_painel->CmbTALChange();
            else
                m_painel->EdtTalChange();
        });
    });
    connect(CmbTamanho, &QComboBox::activated, this, [this](int i) {
        if (!m_painel)
            return;
        Executa([&] {
            m_painel->CmbTamanho.indice = i;
            // The size picked by hand replaces the computed one from this build on.
            m_painel->CmbTamanhoExit();
            m_painel->CmbDVChange();
        });
    });
    // Typed values rebuild once the typing is done, not at every key.
    connect(EdtNome, &QLineEdit::editingFinished, this, [this] {
        if (!m_painel || m_painel->EdtNome == EdtNome->text())
            return;
        Executa([&] {
            m_painel->EdtNome = EdtNome->text();
            m_painel->CmbDVChange();
        });
    });
    for (int i = 0; i < 6; ++i)
        connect(EdtAtributos[i], &QLineEdit::editingFinished, this, [this, i] {
            if (!m_painel || m_painel->atributos[i] == EdtAtributos[i]->text())
                return;
            Executa([&] {
                m_painel->atributos[i] = EdtAtributos[i]->text();
                // Index 3 is Intelligence in kNomesAtributos. It has a handler of its own, while
                // the other five abilities go straight to CmbDVChange.
                if (i == 3)
                    m_painel->EdtIntChange();
                else
                    m_painel->CmbDVChange();
            });
        });
    // One button of the pair is enough: the two exclude each other, so choosing "Masc." switches
    // this one off and raises toggled with false.
    connect(RbNmFem, &QRadioButton::toggled, this, [this](bool fem) {
        if (!m_painel || m_painel->RbNmFem == fem)
            return;
        Executa([&] {
            m_painel->RbNmFem = fem;
            // With the name panel open the sex is one of its filters: a new name.
            if (m_painel->PNome)
                m_painel->CmbNmRacChange();
            else
                m_painel->CmbDVChange();
        });
    });
}

void TFrmMonstros::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. Running FormShow then would throw the user back to the list in the middle of an
    // edit.
    if (!ev->spontaneous())
        FormShow();
}

void TFrmMonstros::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // Resizes that arrive while the form is being prepared or left are ignored; FormShow starts
    // the timer itself once the form is ready.
    if (Sessao().FormReady)
        TResize->start();
}

// Serves two kinds of installation: on chosen widgets for as long as the form lives, and on the
// whole application while the rest of a double click is being swallowed. In the second case it
// sees events of objects it does not know, so each test below compares obj or checks a flag before
// acting.
bool TFrmMonstros::eventFilter(QObject *obj, QEvent *ev)
{
    const QEvent::Type tipo = ev->type();
    const bool rato = tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick ||
                      tipo == QEvent::MouseButtonRelease;
    // The press is recorded here, while the row opens later, on the click. GridClick and
    // EngoleCliqueDaLinha both measure from this moment.
    if (rato && obj == Grid->viewport() && tipo == QEvent::MouseButtonPress) {
        m_cliqueLinha.start();
        m_pontoLinha = static_cast<QMouseEvent *>(ev)->globalPosition();
    }
    if (rato && m_engoleDuplo && EngoleCliqueDaLinha(obj, static_cast<QMouseEvent *>(ev)))
        return true;
    if (obj == EdtContendo && ev->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(ev)->key();
        // Qt has separate keys for the main Return and the keypad's Enter; both become 13 for the
        // handler. Returning true ends the event here.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            EdtContendoKeyDown(13);
            return true;
        }
    }
    if (obj == EdtNmSig && ev->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(ev)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            EdtNmSigKeyDown(13);
            return true;
        }
    }
    if (obj == BtnInfExt && ev->type() == QEvent::MouseButtonDblClick) {
        BtnInfExtDblClick();
        return true;
    }
    // The focus events are not consumed: after the layout change they go on to the widget, which
    // needs them to show its cursor.
    if ((obj == EdtTalTp || obj == CmbTalTp) && tipo == QEvent::FocusIn)
        EdtTalTpEnter();
    if ((obj == EdtTalTp || obj == CmbTalTp) && tipo == QEvent::FocusOut)
        EdtTalTpExit();
    return QWidget::eventFilter(obj, ev);
}

// A row opens on its first click; the rest of a double click (clicks at that point within
// the double-click time) lands where the row was, on the pane now shown, and would open or
// pick whatever control sits there.
bool TFrmMonstros::EngoleCliqueDaLinha(QObject *obj, QMouseEvent *ev)
{
    // A click belongs to the one that opened the row if it comes within the double-click time and
    // near the same point. With a limit of 400 ms and 10 pixels, a press after 150 ms at 3 pixels
    // across and 2 down counts 5 and matches; one after 600 ms does not. The first click that
    // fails the test ends the swallowing for good and is delivered.
    const bool mesmoClique = m_cliqueLinha.isValid() && m_cliqueLinha.elapsed() <= QApplication::doubleClickInterval() &&
                             (ev->globalPosition() - m_pontoLinha).manhattanLength() <= QApplication::startDragDistance();
    if (!mesmoClique) {
        ParaDeEngolir();
        return false;
    }
    auto *w = qobject_cast<QWidget *>(obj);
    // Only the pane is protected: clicks elsewhere pass, and the watch stays on. The application
    // filter also sees the window object that receives the event before the widget does; it is not
    // a QWidget, so it passes too and the event is caught on its way to the widget.
    if (!w || (w != TabMonstro && !TabMonstro->isAncestorOf(w)))
        return false;
    return true;
}

void TFrmMonstros::ParaDeEngolir()
{
    // Lets the destructor and the click test call this freely, whether or not a swallow is
    // running.
    if (!m_engoleDuplo)
        return;
    m_engoleDuplo = false;
    qApp->removeEventFilter(this);
}

// Gives the model functions instead of values, so what they read is current at the moment of the
// call: after LerPreparadas the model sees the new m_ini without being built again. The ini
// function captures this, so these sources must not outlive the form.
TFontesPainel TFrmMonstros::FontesPainel()
{
    TFontesPainel f;
    f.ini = [this](const QString &secao, const QString &chave) {
        return Uteis::MemIniOp(m_ini, QStringLiteral("L"), secao, chave);
    };
    f.criaturaComum = [](qint64 id) { return CriaturaComum(id); };
    // With no valid campaign open the model gets 0.
    f.campanha = [] { return Uteis::IdValido(Sessao().vID_CMP).value_or(0); };
    f.imagem = [](const QString &tabela, const QString &condicao) { return ImagemServidor(tabela, condicao); };
    f.magiasFicha = [](const QString &chave) {
        // The spells are read from the sheet document, Doc::Ficha, and not from the combat
        // document in m_ini.
        return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Magias"), chave);
    };
    f.fontesCampanha = [] { return Campanha().vFontes; };
    return f;
}

// Runs on each real opening and brings the form back to the list with its choices folded. The
// model is made on the first opening and kept for the later ones, while the prepared creatures and
// the visible buttons are worked out again, since the campaign and the calling form may have
// changed.
void TFrmMonstros::FormShow()
{
    trace("FormShow");
    TSessao &s = Sessao();
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
    LayConds->hide();
    BtnConds->setArrowType(Qt::RightArrow);
    MostraEscolhas(false);
    // If building the model throws, m_painel stays null: the list still works, the pane's handlers
    // return early, and the next opening tries again.
    if (!m_painel) {
        try {
            m_painel = std::make_unique<TPainelBestiario>(*m_pagina, FontesPainel());
            m_painel->alerta = [](const QString &t) {
                if (Mensagem)
                    Mensagem->Alerta(t);
            };
        } catch (const std::exception &e) {
            Shell::TratarExcecao(e);
        }
    }
    TCFichas->setCurrentWidget(TabFicha);
    LbTopo->setText(kTitulo);
    CmbCria->clear();
    // The prepared creatures come from a copy of their own: the tracker's store, with
    // whatever it has not saved yet, is not touched.
    LerPreparadas();
    // What can be used depends on the form that called and on whether the user is the master, so
    // it is decided at each opening and not in the constructor.
    const TVisibilidade vis = Visibilidade(s.CallingFormName, s.vMestre);
    BtnSalvos->setVisible(vis.listas);
    BtnNuvem->setVisible(vis.listas);
    BtnNovas->setVisible(vis.criar);
    LaySalvar->setVisible(vis.salvar);
    BtnMonPer->setVisible(vis.relatorio);
    LayAdds->setVisible(vis.ferramentas);
    LayImagens->setVisible(vis.imagens);
    // Matches the list a search will fill. m_banco tells GridClick which database the rows on show
    // came from.
    m_banco = QStringLiteral("dados");
    // Raised near the end, when the widgets are settled. From here on resizeEvent may start the
    // timer, and the start below does the first column fit.
    s.FormReady = true;
    TResize->start();
    trace("FormShow_End");
}

void TFrmMonstros::LerPreparadas()
{
    // Emptied before the test, so that without a valid campaign the copy is blank instead of still
    // holding the creatures of the one before.
    m_ini.limpa();
    if (Uteis::IdValido(Sessao().vID_CMP))
        Uteis::LerINI(m_ini);
}

void TFrmMonstros::TResizeTimer()
{
    TResize->stop();
    ColunaTitulo();
}

void TFrmMonstros::ColunaTitulo()
{
    Grid->setColumnHidden(4, !m_comTipo);
    // The title takes what is left of the width. In a viewport of 600 it gets 525 when the 70-wide
    // type column is on show, and 600 otherwise; in a very narrow window it stops at 100.
    Grid->setColumnWidth(1, qMax(100, Grid->viewport()->width() - (m_comTipo ? 75 : 0)));
}

// Goes back one level at a time: the balance report to the pane, the pane to the list, another tab
// to the pane, and the list closes the form. The report is tested first because it brings its own
// earlier title, which the general branch for tabs would replace with the row's.
void TFrmMonstros::BtnColoseClick()
{
    trace("BtnColoseClick");
    Aparencia::GetSize(this);
    if (auto *chance = qobject_cast<TTabChance *>(TCFichas->currentWidget())) {
        // The balance report goes back to the creature it was made of.
        TCFichas->setCurrentWidget(TabMonstro);
        LbTopo->setText(chance->TituloAnterior());
    } else if (TCFichas->currentWidget() == TabMonstro) {
        TCFichas->setCurrentWidget(TabFicha);
        LbTopo->setText(kTitulo);
    } else if (TCFichas->currentWidget() != TabFicha) {
        // The tabs over the pane go back to it, under the opened row's title.
        TCFichas->setCurrentWidget(TabMonstro);
        const int linha = Grid->currentRow();
        // The current row can be missing, or lie outside m_linhas after the list was refilled; the
        // general title stands in then.
        LbTopo->setText(linha >= 0 && linha < m_linhas.size() ? m_linhas.at(linha).titulo : kTitulo);
    } else {
        // Lowered when the form really closes and not on the steps between its pages, so that
        // resizing keeps working while the user moves among them.
        Sessao().FormReady = false;
        close();
    }
    trace("BtnColoseClick_End");
}

void TFrmMonstros::BtnCondsClick()
{
    LayConds->setVisible(!LayConds->isVisible());
    BtnConds->setArrowType(LayConds->isVisible() ? Qt::DownArrow : Qt::RightArrow);
}

void TFrmMonstros::CmbTipoChange()
{
    // Filter changes made by code, while the form is being built or the pane assembled, are not
    // requests for a search.
    if (Sessao().Crinado || Sessao().vMontando)
        return;
    BtnListarClick();
}

void TFrmMonstros::EdtContendoKeyDown(int key)
{
    if (key == 13)
        BtnListarClick();
}

TFiltrosCatalogo TFrmMonstros::Filtros() const
{
    TFiltrosCatalogo f;
    f.tipo = texto(CmbTipo);
    f.subtipo = texto(CmbSub);
    f.grupo = texto(CmbRac);
    f.tamanho = texto(CmbTAM);
    f.dvDe = texto(CmbDVi);
    f.dvAte = texto(CmbDVf);
    f.ndDe = texto(CmbNVi);
    f.ndAte = texto(CmbNVf);
    f.tendencia1 = texto(CmbTND1);
    f.tendencia2 = texto(CmbTND2);
    f.plano = texto(CmbPLN);
    f.ambiente = texto(CmbAMB);
    f.clima = texto(CmbCLM);
    // The one filter sent as an index. A box with no selection gives -1, which is raised to 0, the
    // entry "Tudo".
    f.movimento = qMax(0, CmbMOV->currentIndex());
    f.rdTipo = texto(CmbRD);
    f.rm = Chk_RM->isChecked();
    f.hsm = Chk_HSM->isChecked();
    f.classePersonagem = Chk_CLI->isChecked();
    f.fontesSelecionadas = Chk_FTN->isChecked();
    f.contendo = EdtContendo->text();
    return f;
}

// Stores the rows and draws them in the same order. Row i of the grid is m_linhas[i], and
// GridCellClick, GridClick and BtnColoseClick depend on it, so the grid must not be sorted or
// filtered apart from the list.
void TFrmMonstros::Preenche(const QList<TLinhaLista> &linhas, bool comTipo)
{
    m_linhas = linhas;
    m_comTipo = comTipo;
    Grid->clearContents();
    Grid->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        const TLinhaLista &l = linhas.at(i);
        const QString colunas[5] = {l.id, l.titulo, l.tipo, l.cria, l.org};
        // The grid takes ownership of the items and frees them when they are replaced or cleared.
        for (int c = 0; c < 5; ++c)
            Grid->setItem(i, c, new QTableWidgetItem(colunas[c]));
    }
    ColunaTitulo();
}

void TFrmMonstros::BtnListarClick()
{
    trace("BtnListarClick");
    m_banco = QStringLiteral("dados");
    try {
        const TConsultaCatalogo c = ConsultaCatalogo(Filtros(), OrigensDoBanco(Campanha().vFontes));
        Preenche(LinhasCatalogo(ListaCatalogo(c)), false);
    } catch (const std::exception &e) {
        // A failed search leaves an empty list and a count of (0), not the rows of an earlier
        // search that would pass for the answer to this one.
        Preenche({}, false);
        Shell::TratarExcecao(e);
    }
    LbCount->setText(QStringLiteral("(%1)").arg(Grid->rowCount()));
    trace("BtnListarClick_End");
}

// Joins two sources in one list: the campaign's characters from the database, then the creatures
// and troops kept in the combat document. The document is read again first, so changes saved since
// the form opened appear.
void TFrmMonstros::BtnSalvosClick()
{
    trace("BtnSalvosClick");
    m_banco = QStringLiteral("dados");
    LerPreparadas();
    TDocumentoPreparadas doc;
    doc.ler = [this](const QString &secao, const QString &chave) {
        return Uteis::MemIniOp(m_ini, QStringLiteral("L"), secao, chave);
    };
    doc.chaves = [this](const QString &secao) {
        // The "R" operation returns the section's keys in one string joined by semicolons. Empty
        // parts are dropped, so "3;7;" gives the keys 3 and 7 and an empty section gives none.
        return Uteis::MemIniOp(m_ini, QStringLiteral("R"), secao, QString()).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    };
    QList<TLinhaLista> linhas;
    try {
        linhas = ListaPDM(Uteis::IdValido(Sessao().vID_CMP).value_or(0));
    } catch (const std::exception &e) {
        // An error while reading the characters is reported but does not end the method: what
        // comes from the document is still listed.
        Shell::TratarExcecao(e);
    }
    linhas << ListaPreparadas(doc);
    Preenche(linhas, true);
    trace("BtnSalvosClick_End");
}

void TFrmMonstros::BtnNuvemClick()
{
    trace("BtnNuvemClick");
    // Rows listed here must be opened in the shared database, so the name is changed together with
    // the list.
    m_banco = QStringLiteral("comum");
    try {
        Preenche(ListaComuns(), false);
    } catch (const std::exception &e) {
        // Old rows are cleared on failure. They would belong to the previous database, and with
        // m_banco already changed a click would look their ids up in the wrong one.
        Preenche({}, false);
        Shell::TratarExcecao(e);
    }
    LbCount->setText(QStringLiteral("(%1)").arg(Grid->rowCount()));
    trace("BtnNuvemClick_End");
}

// Returns void, so a caller can write it as the return of its guard and leave in the same
// statement.
void TFrmMonstros::Indisponivel(const QString &oQue)
{
    Vizinhos::SemLigacao(oQue);
}

void TFrmMonstros::BtnNovasClick()
{
    // The hook is tested before the session is touched: if the editor is not connected, the form
    // stays as it was and still ready.
    if (!VizinhosBestiario().Novas)
        return Indisponivel(QStringLiteral("O editor de criaturas"));
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    VizinhosBestiario().Novas();
}

void TFrmMonstros::BtnBuscaClick()
{
    if (!VizinhosBestiario().Busca)
        return Indisponivel(QStringLiteral("A busca de tokens on-line"));
    Sessao().FormReady = false;
    // Names this form as the caller before the search opens, replacing whichever form had been
    // recorded.
    Sessao().CallingFormName = QStringLiteral("FrmMonstros");
    VizinhosBestiario().Busca();
}

// Ties the functions that change the prepared list to this form's copy. store points at m_ini, it
// does not copy it, so the result is meant for immediate use while the form is alive.
TDocumentoCriaturas TFrmMonstros::Documento()
{
    TDocumentoCriaturas d;
    d.store = &m_ini;
    // Another copy may have prepared creatures since this one read the document.
    d.contadorGuardado = []() -> std::optional<int> {
        IniStore copia;
        // A document that cannot be read gives no count at all, which is not the same as a count
        // of zero.
        if (!Uteis::LerINI(copia))
            return std::nullopt;
        return ContadorCriaturas(
            Uteis::MemIniOp(copia, QStringLiteral("L"), QStringLiteral("Criaturas"), QStringLiteral("Criaturas")));
    };
    d.grava = [](IniStore &store) { return Uteis::GravaINI(store); };
    return d;
}

void TFrmMonstros::BtnSalvarClick()
{
    if (!m_painel || !m_painel->CmbCria.Selecionada())
        return;
    trace("BtnSalvarClick");
    // A record without an ID gives 0 here, so it is handled as a creature of the local database.
    const qint64 id = EstadoCriatura().registro.value(QStringLiteral("ID")).toLongLong();
    // A shared creature is read by the tracker from the local rules database: it is
    // copied there first, or not prepared at all.
    if (id >= 10000) {
        // Stays false when there is no copy hook, when the hook refuses and when it throws, so the
        // three cases end in the same message and nothing is written.
        bool copiada = false;
        if (VizinhosBestiario().Baixar) {
            try {
                copiada = VizinhosBestiario().Baixar(id);
            } catch (const std::exception &e) {
                Shell::TratarExcecao(e);
            }
        }
        if (!copiada) {
            if (Mensagem)
                Mensagem->Alerta(QStringLiteral("Esta criatura criada por um usuário ainda não pode ser copiada para "
                                                "este computador, por isso não pode ser preparada para as iniciativas."));
            return;
        }
    }
    // Declared outside the step because Executa catches what the step throws; the result has to be
    // at hand afterwards to choose the message.
    TResultadoPreparada r;
    Executa([&] {
        TDocumentoCriaturas d = Documento();
        r = SalvaPreparada(d, m_painel->numeroPreparada, m_painel->Preparada(), m_painel->TextoPRC(),
                           m_painel->TextoTAL(), EstadoCriatura().resumo);
    });
    if (!r.ok) {
        // What this copy tried to write is dropped with a fresh copy; the pane keeps its values.
        LerPreparadas();
        if (Mensagem)
            Mensagem->Erro(r.erro.isEmpty() ? QStringLiteral("A criatura não foi gravada na lista de preparadas.") : r.erro);
        return;
    }
    // A creature opened from the catalogue is a pattern: each press prepares one more
    // (Goblin A, then Goblin B), and only a prepared creature opened from the list is
    // updated in place.
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Criatura adicionada à Lista"));
    trace("BtnSalvarClick_End");
}

void TFrmMonstros::BtnDelClick()
{
    // Without digits in the number the creature was not opened from the prepared list, so there is
    // nothing to delete.
    if (!m_painel || Uteis::DigitsOnly(m_painel->numeroPreparada).isEmpty() || !Mensagem)
        return;
    // The number travels with the question. DeletaMonstro gets it back from the answer, so it
    // deletes the creature asked about even if the pane shows another by then.
    Mensagem->TagString = m_painel->numeroPreparada;
    Mensagem->Pergunta(QStringLiteral("Confirma, excluir a criatura!"), QStringLiteral("Sim"), QString(),
                       QStringLiteral("Não"), 160);
}

void TFrmMonstros::DeletaMonstro(const QString &numero)
{
    trace("DeletaMonstro");
    TResultadoPreparada r;
    // Has its own catch instead of going through Executa, so that the error becomes text for the
    // user, and the deletion does not depend on the pane's model existing.
    try {
        TDocumentoCriaturas d = Documento();
        r = ExcluiPreparada(d, numero);
    } catch (const std::exception &e) {
        r.erro = QStringLiteral("A criatura não foi excluída da lista de preparadas: ") + QString::fromUtf8(e.what());
    }
    if (!r.ok) {
        // Throws away the edits made to the copy in memory, so that a later save does not carry a
        // deletion that failed.
        LerPreparadas();
        if (Mensagem)
            Mensagem->Erro(r.erro);
        return;
    }
    // If the pane still shows the deleted creature, it forgets the number: the next save will not
    // aim at an entry that is gone. Both sides are reduced to digits before comparing, since the
    // stored form may hold other characters.
    if (m_painel && Uteis::DigitsOnly(m_painel->numeroPreparada) == Uteis::DigitsOnly(numero))
        m_painel->numeroPreparada.clear();
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Criatura excluída da Lista de Salvos!"));
    BtnSalvosClick();
    trace("DeletaMonstro_End");
}

// Does the work of both buttons; token picks the field and the kind of link. The link is described
// by campaign, creature, template, class and sex, so the same creature can have different pictures
// for different combinations.
void TFrmMonstros::Imagem(bool token)
{
    if (!m_painel || !m_painel->CmbCria.Selecionada())
        return;
    trace(token ? "BtnTokClick" : "BtnImgClick");
    const TEstadoCriatura &e = EstadoCriatura();
    TLigacaoImagem l;
    l.token = token;
    l.campanha = Uteis::IdValido(Sessao().vID_CMP).value_or(0);
    l.criatura = e.registro.value(QStringLiteral("ID")).toLongLong();
    l.modelo = e.idModelo1.toLongLong();
    l.classe = e.registroClasse.value(QStringLiteral("ID")).toLongLong();
    l.feminino = m_painel->RbNmFem;
    l.endereco = (token ? EdtToken : EdtImg_Cmp)->text();
    l.usuario = Sessao().vID_USU;
    l.acesso = Sessao().vAcesso;
    // Removes the refusal left by an earlier attempt before this one is judged.
    LbLink->hide();
    if (l.campanha <= 0) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Abra uma campanha para dar à criatura uma imagem dela."));
        return;
    }
    TResultadoImagem r;
    try {
        r = GravaImagem(l, AcessoImagensServidor());
    } catch (const std::exception &ex) {
        // An exception is turned into the same result as a reported failure, so the switch below
        // is the one place that speaks to the user.
        r.tipo = TResultadoImagem::Falhou;
        r.mensagem = QStringLiteral("A imagem não foi gravada: ") + QString::fromUtf8(ex.what());
    }
    switch (r.tipo) {
    case TResultadoImagem::Recusada:
        // Said beside the field, which keeps its text and the focus.
        LbLink->setText(r.mensagem);
        LbLink->show();
        return;
    case TResultadoImagem::Falhou:
        if (Mensagem)
            Mensagem->Erro(r.mensagem);
        return;
    // Leaves by break and not by return: the user is warned, but the creature is still rebuilt
    // below, as after a success. Refused and failed attempts skip that rebuild.
    case TResultadoImagem::SemLink:
        if (Mensagem)
            Mensagem->Alerta(r.mensagem);
        break;
    default:
        if (Mensagem)
            Mensagem->OK(r.mensagem);
    }
    // Computes the creature again so that the page reflects the link just changed.
    Executa([&] { m_painel->CmbDVChange(); });
}

void TFrmMonstros::BtnImgClick()
{
    Imagem(false);
}

void TFrmMonstros::BtnTokClick()
{
    Imagem(true);
}

void TFrmMonstros::BtnNmSortClick()
{
    if (!m_painel || !m_painel->CmbCria.Selecionada())
        return;
    Executa([&] {
        // Both fields are copied just before the draw. The meaning has no signal connected to it,
        // so this is where it enters the model.
        m_painel->EdtNome = EdtNome->text();
        m_painel->filtroNome.significado = EdtNmSig->text();
        m_painel->BtnNmSortClick();
    });
}

void TFrmMonstros::BtnCloseNmClick()
{
    // The flag in the model goes down together with the widget. With the widget hidden alone, the
    // next Mostra would read the flag and open the panel again.
    if (m_painel)
        m_painel->PNome = false;
    PNome->hide();
}

void TFrmMonstros::EdtNmSigKeyDown(int key)
{
    if (key == 13 && m_painel && m_painel->PNome)
        BtnNmSortClick();
}

void TFrmMonstros::BtnAddsClick()
{
    if (!VizinhosBestiario().Adds)
        return Indisponivel(QStringLiteral("A criação de PDMs e tropas"));
    VizinhosBestiario().Adds();
}

void TFrmMonstros::BtnMonPerClick()
{
    if (!VizinhosBestiario().Chance)
        return Indisponivel(QStringLiteral("O relatório de chances de combate"));
    VizinhosBestiario().Chance();
}

// Separates the rows that leave the form from those that open in it. A character goes to the
// character engine through the hook; creatures and troops go on to GridClick.
void TFrmMonstros::GridCellClick(int coluna, int linha)
{
    Q_UNUSED(coluna);
    if (linha < 0 || linha >= m_linhas.size())
        return;
    Grid->selectRow(linha);
    const TLinhaLista &l = m_linhas.at(linha);
    if (AberturaDaLinha(l) != TAbertura::Personagem)
        return GridClick();
    trace("GridCellClick");
    const auto id = IdDaLinha(l);
    if (!id)
        return;
    // The row's id and this hook are checked before the character state is cleared and the session
    // changed, so a click that cannot open a sheet leaves both as they were.
    const auto &abrir = TFrmInter::Ganchos().AbrirPersonagem;
    if (!abrir)
        return Indisponivel(QStringLiteral("A ficha de personagem"));
    Uteis::LimpaPer();
    Sessao().vID_PER = QString::number(*id);
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    abrir();
}

void TFrmMonstros::GridClick()
{
    trace("GridClick");
    const int linha = Grid->currentRow();
    if (linha < 0 || linha >= m_linhas.size())
        return;
    // A copy, not a reference: the title and type are used after the opening, and a refill of
    // m_linhas in between would leave a reference dangling.
    const TLinhaLista l = m_linhas.at(linha);
    const auto id = IdDaLinha(l);
    if (!id) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Esta linha não tem uma criatura que possa ser aberta."));
        return;
    }
    // A troop opens its creature in the pane, then the troop tab on its section.
    const bool tropa = AberturaDaLinha(l) == TAbertura::Tropa;
    // Tested before the creature is loaded, so that without the troop editor the pane is not left
    // on half of a troop.
    if (tropa && !VizinhosBestiario().Tropa)
        return Indisponivel(QStringLiteral("A edição de tropas"));
    if (!m_painel)
        return;
    // Stored values are read from a fresh copy of the combat document.
    LerPreparadas();
    bool aberta = false;
    // The row's type goes in a different argument for each kind: a creature passes it third and
    // leaves the fourth empty, and a troop does the reverse.
    Executa([&] { aberta = m_painel->Abre(m_banco, *id, tropa ? QString() : l.tipo, tropa ? l.tipo : QString()); });
    if (!aberta) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("A criatura \"") + l.titulo + QStringLiteral("\" não foi encontrada."));
        return;
    }
    {
        // The box is reset in silence, since its toggled signal would start TCustom and compute
        // the freshly opened creature a second time.
        const QSignalBlocker b(ChkRegra);
        ChkRegra->setChecked(false);
    }
    BtnSalvar->setEnabled(true);
    for (QLineEdit *e : {EdtImg_Cmp, EdtToken, EdtNmSig})
        e->clear();
    // The Mostra inside Executa has already used up this flag and filled the picture field, and
    // the loop above has just cleared it. Raising the flag again makes the Mostra below put the
    // campaign's picture address back.
    if (!m_painel->imagemCampanha.isEmpty() && !m_painel->imagemCampanhaNova)
        m_painel->imagemCampanhaNova = true;
    LbLink->hide();
    {
        // Blocked because ticking the surname box through code would raise toggled and draw a new
        // name for the creature.
        const QSignalBlocker b1(CmbNmNac), b2(ChkSobNm);
        CmbNmNac->setCurrentIndex(-1);
        ChkSobNm->setChecked(true);
    }
    Mostra();
    LbTopo->setText(l.titulo);
    TCFichas->setCurrentWidget(TabMonstro);
    if (tropa) {
        // The pane shows the troop's creature, not a prepared one, so saving from it is switched
        // off. The hook runs last, after the pane is the current page, and so can put its tab over
        // it.
        BtnSalvar->setEnabled(false);
        VizinhosBestiario().Tropa(l.tipo);
    }
    // Swallowing starts only if the row was pressed a moment ago. A creature opened from code, as
    // AbrirPreparada does, has no recent press, and the user's next click is left alone.
    if (!m_engoleDuplo && m_cliqueLinha.isValid() && m_cliqueLinha.elapsed() <= QApplication::doubleClickInterval()) {
        m_engoleDuplo = true;
        qApp->installEventFilter(this);
    }
    trace("GridClick_End");
}

void TFrmMonstros::EdtTalTpEnter()
{
    // The sub-option takes the feat field's room while it is being filled.
    QWidget *talento = CmbTAL->isVisible() ? static_cast<QWidget *>(CmbTAL) : EdtTal;
    // The sub-option grows by the width of the feat field that is about to be hidden: 120 plus 180
    // gives a minimum of 300, and the rest of the row hardly moves. The widths are read before
    // hiding.
    LayTipo->setMinimumWidth(LayTipo->width() + talento->width());
    talento->hide();
}

void TFrmMonstros::EdtTalTpExit()
{
    LayTipo->setMinimumWidth(0);
    if (m_painel) {
        // Which of the two feat fields comes back is taken from the model and not from what was
        // visible before, because the feat may have changed its form in the meantime.
        CmbTAL->setVisible(m_painel->cmbTalVisivel);
        EdtTal->setVisible(!m_painel->cmbTalVisivel);
    }
}

void TFrmMonstros::BtnExpClick()
{
    MostraEscolhas(!LayCmbs->isVisible());
}

void TFrmMonstros::MostraEscolhas(bool abrir)
{
    // Done before the height is measured: a hidden LayCmbs no longer counts in the layout's
    // minimum size, and what remains is the first row.
    LayCmbs->setVisible(abrir);
    BtnExp->setArrowType(abrir ? Qt::DownArrow : Qt::RightArrow);
    // Folded, the choices keep the height of their first row: the page takes the rest.
    LayCustom->setMaximumHeight(abrir ? QWIDGETSIZE_MAX : LayCustom->layout()->minimumSize().height());
}

void TFrmMonstros::ChkRegraChange()
{
    // Serves both checkboxes and just starts the timer; TCustomTimer finds out which of them
    // changed.
    TCustom->start();
}

void TFrmMonstros::TCustomTimer()
{
    TCustom->stop();
    if (!m_painel || !m_painel->CmbCria.Selecionada())
        return;
    Executa([&] {
        // Copied before the branch, so a change of the hit point box counts in either path, even
        // when both boxes were changed within the same 100 ms.
        m_painel->ChkPV = ChkPV->isChecked();
        // A change of the rule box needs RegraMudou, because it affects which choices are offered.
        // If the rule box is as the model has it, the hit point box was the cause and CmbDVChange
        // is enough.
        if (m_painel->ChkRegra != ChkRegra->isChecked()) {
            m_painel->ChkRegra = ChkRegra->isChecked();
            m_painel->RegraMudou();
        } else {
            m_painel->CmbDVChange();
        }
    });
}

void TFrmMonstros::BtnInfExtDblClick()
{
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Extrapolar Regras Permite\r* Definir os Dados de Vida muito além do descrito.\r* Alterar "
                                    "a Tendência em criaturas com indicativo de \"Sempre\"\r* Definir Classe a monstros em "
                                    "esse tipo de progressão.\r* Alterar o Tamanho da Criatura.\r* Listar todos os Modelos, "
                                    "mesmo que não se encaixe a Criatura"));
}

// With limpar false the new entries are added after those already in the box.
void TFrmMonstros::CopulaCombo(QComboBox *combo, bool limpar, const QString &lista)
{
    if (limpar)
        combo->clear();
    combo->addItems(PaginaNiveis::ItensCombo(lista));
}

// The one way into the model for the pane's edits: it runs the step, reports an exception instead
// of letting it escape into Qt's event loop, and refreshes the widgets. Steps use m_painel without
// testing it, so callers must check it first. After a failure the widgets show what the model
// holds, which may differ from what was typed.
void TFrmMonstros::Executa(const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
    }
    // Whatever happened, the pane's flag is down and the widgets show its boxes.
    Sessao().vMontando = false;
    Mostra();
}

// Copies the whole model to the widgets, whatever changed. Text fields and combos are connected to
// signals that setText and setCurrentIndex do not raise, so they need no blocking for that; the
// radio and check boxes react to toggled and are blocked below.
void TFrmMonstros::Mostra()
{
    if (!m_painel)
        return;
    const TPainelBestiario &p = *m_painel;
    espelha(CmbCria, p.CmbCria);
    espelha(CmbMod, p.CmbMod);
    espelha(CmbMod2, p.CmbMod2);
    espelha(CmbDV, p.CmbDV);
    espelha(CmbTend1, p.CmbTend1);
    espelha(CmbTend2, p.CmbTend2);
    espelha(CmbTamanho, p.CmbTamanho);
    espelha(CmbCLA, p.CmbCLA);
    espelha(CmbNV, p.CmbNV);
    espelha(CmbARM1, p.CmbARM1);
    espelha(CmbARM1B, p.CmbARM1B);
    espelha(CmbARM2, p.CmbARM2);
    espelha(CmbARM2B, p.CmbARM2B);
    espelha(CmbARD, p.CmbARD);
    espelha(CmbARDB, p.CmbARDB);
    espelha(CmbESC, p.CmbESC);
    espelha(CmbESCB, p.CmbESCB);
    espelha(CmbPRC, p.CmbPRC);
    espelha(CmbNTal, p.CmbNTal);
    espelha(CmbTAL, p.CmbTAL);
    espelha(CmbTalTp, p.CmbTalTp);
    LayARD->setVisible(p.layArd);
    LayPRC->setEnabled(p.layPrc);
    LayTAL->setEnabled(p.layTal);
    // A focused field that already has the right text is left alone, because setText would move
    // the cursor to the end while the user is in it. The sub-option and the name follow the same
    // rule.
    if (!EdtGrd->hasFocus() || EdtGrd->text() != p.EdtGrd) {
        EdtGrd->setText(p.EdtGrd);
        Campos::Limpar(EdtGrd);
    }
    LbPrcRac->setText(p.LbPrcRac);
    LbPrcRac->setVisible(!p.LbPrcRac.isEmpty());
    CmbTAL->setVisible(p.cmbTalVisivel);
    EdtTal->setVisible(!p.cmbTalVisivel);
    EdtTal->setText(p.cmbTalVisivel ? QString() : p.EdtTal);
    EdtTal->setPlaceholderText(p.promptTal);
    CmbTalTp->setVisible(p.cmbTalTpVisivel);
    EdtTalTp->setVisible(!p.cmbTalTpVisivel);
    if (!EdtTalTp->hasFocus() || EdtTalTp->text() != p.EdtTalTp)
        EdtTalTp->setText(p.EdtTalTp);
    LbPrc->setText(p.LbPrc.isEmpty() ? QString() : QStringLiteral("Pontos de Perícia: ") + p.LbPrc);
    {
        // Both buttons are blocked because checking one unchecks the other, and either could
        // signal. The button to be on is checked, since an exclusive button cannot be switched off
        // by itself.
        const QSignalBlocker b1(RbNmFem), b2(RbNmMas);
        (p.RbNmFem ? RbNmFem : RbNmMas)->setChecked(true);
    }
    {
        const QSignalBlocker b1(ChkRegra), b2(ChkPV);
        ChkRegra->setChecked(p.ChkRegra);
        ChkPV->setChecked(p.ChkPV);
    }
    if (!EdtNome->hasFocus() || EdtNome->text() != p.EdtNome)
        EdtNome->setText(p.EdtNome);
    for (int i = 0; i < 6; ++i)
        EdtAtributos[i]->setText(p.atributos[i]);
    // Stretching the rules unlocks the hit dice even for a creature whose own entry keeps them
    // fixed.
    CmbDV->setEnabled(p.cmbDvAtivo || p.ChkRegra);
    CmbTend1->setEnabled(p.tendencias);
    CmbTend2->setEnabled(p.tendencias);
    LayTamanho->setVisible(p.layTamanho);
    LayCLA->setVisible(p.layCla);
    BtnAdds->setVisible(p.btnAdds);
    BtnDel->setEnabled(!Uteis::DigitsOnly(p.numeroPreparada).isEmpty());
    LbSig->setText(p.LbSig);
    LbSig->setVisible(!p.LbSig.isEmpty());
    PNome->setVisible(p.PNome);
    {
        const QSignalBlocker b(CmbNmRac);
        CmbNmRac->setCurrentIndex(p.filtroNome.raca);
    }
    // Nationality is asked for at race index 4 alone; with the other races the box stays hidden.
    LayNac->setVisible(p.filtroNome.raca == 4);
    if (m_painel->imagemCampanhaNova) {
        // The flag works once: the address is written a single time and the flag lowered, so later
        // refreshes do not overwrite an address the user is typing.
        m_painel->imagemCampanhaNova = false;
        EdtImg_Cmp->setText(m_painel->imagemCampanha);
    }
}

namespace MonstrosUi {

namespace {
struct TAbridorDescricao : Descricoes::IAbridorBestiario {
    // The qualified name is needed: a bare Abrir would find this member, which hides the free
    // function of the same name.
    void Abrir(QObject *) override { MonstrosUi::Abrir(); }
};

// The organisation builder's creatures of another kind, computed as the pane would.
class TCalculadoraMonstros : public ICalculadoraCriatura {
public:
    TCriaturaCalculada Calcula(const TPedidoCriatura &p) override
    {
        // The request is repacked by position, in the order creature, class, level, template, and
        // the result likewise. A field added or moved in either structure has to be matched here.
        const Bestiario::TCalculoCriatura c = Bestiario::CalculaCriatura({p.criatura, p.classe, p.nivel, p.modelo});
        return {c.registro, c.resumo, c.nd};
    }
};
}

void Abrir()
{
    if (!FrmMonstros)
        FrmMonstros = new TFrmMonstros;
    // Lowered before the size is restored, so the resize does not start the column timer ahead of
    // FormShow, which raises the flag again.
    Sessao().FormReady = false;
    Aparencia::SetSize(FrmMonstros);
    Shell::MostrarFormulario(FrmMonstros);
}

// Opens the form on the prepared list and looks for the name there, then selects the row and opens
// it as a click would. If nothing matches, the list stays on show with a message.
void AbrirPreparada(const QString &nome)
{
    Abrir();
    // The form is visible but its model may have failed to build; without it no creature can be
    // opened.
    if (!FrmMonstros || !FrmMonstros->Painel())
        return;
    FrmMonstros->BtnSalvosClick();
    // Only prepared creatures answer to the name: characters and troops of the list do not.
    QStringList nomes;
    // Rows of other kinds add an empty name instead of being skipped, so that positions in nomes
    // are still grid rows. With a character, "Goblin A" and a troop, the list is "", "Goblin A",
    // "", and a match at 1 is row 1.
    for (const Bestiario::TLinhaLista &l : FrmMonstros->Linhas())
        nomes << (l.org == QLatin1String("Criatura") ? l.cria : QString());
    // A blank name is refused before the search, since it could match the empty names put in for
    // the other rows.
    const int linha = nome.trimmed().isEmpty() ? -1 : FerramentasMestre::PrimeiraCriatura(nomes, nome);
    if (linha < 0) {
        // The prepared creatures' list stays on show for the master to pick from.
        FrmMonstros->TCFichas->setCurrentWidget(FrmMonstros->TabFicha);
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Nenhuma criatura preparada desta campanha se chama \"%1\".").arg(nome));
        return;
    }
    // GridClick takes its row from the grid's current cell, so that has to be set first.
    FrmMonstros->Grid->setCurrentCell(linha, 0);
    FrmMonstros->GridClick();
}

// Fills the hooks through which other screens open this form or borrow its calculation. Nothing is
// created here except the description opener; the form itself waits for the first Abrir.
void LigarAbridores()
{
    VizinhosCampanha().Monstros = [] { Abrir(); };
    VizinhosBestiario().Adds = [] {
        // The hook can outlive the form, since Destruir deletes the form without clearing it, so
        // the pointer is tested at each call.
        if (FrmMonstros)
            TCriacaoPDM::De(FrmMonstros).BtnAddsClick();
    };
    VizinhosCombate().Monstros = [] { Abrir(); };
    VizinhosCombate().FichaCriatura = [](const QString &nome) { AbrirPreparada(nome); };
    // A factory, not a shared object: each call makes a calculator that belongs to the caller.
    FontesElenco().Calculadora = [] { return std::unique_ptr<ICalculadoraCriatura>(std::make_unique<TCalculadoraMonstros>()); };
    // Registered by address, so it has to be static; a local object would be gone when this
    // function returns.
    static TAbridorDescricao descricao;
    Descricoes::DefinirAbridorBestiario(&descricao);
    LigarListasRastreador();
    TropaUi::Ligar();
}

void Destruir()
{
    delete FrmMonstros;
    // Set to null so that the tests on the pointer keep working and a later Abrir builds a new
    // form.
    FrmMonstros = nullptr;
}

}

/*
 * Shows one creature under construction as a form of lists, text fields, option buttons and four
 * grids, while the data itself lives in an EditorCriatura::TEditor. A user's change goes to that
 * model, most often through Executa, which runs the step and then calls Mostra to repaint the
 * widgets from the model. A widget's object name is also its key in the model, so renaming one
 * side alone breaks the link. During a repaint m_mostrando is true and the handlers ignore the
 * signals it causes. NovoMonstroUi keeps the single instance and connects it to the bestiary, and
 * opening runs in two stages, FormShow and then a short timer.
 */
#include "FrmNewMon.h"
#include "DerivadosCriatura.h"

#include "Aparencia.h"
#include "Campos.h"
#include "ChanceMonstros.h"
#include "Vizinhos.h"
#include "FrmMonstros.h"
#include "Janelas.h"
#include "Ligacoes.h"
#include "LigaSalvaCriatura.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "Sessao.h"
#include "Temas.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

// The single instance: null until the first Abrir, kept while the form is hidden, and null again
// after Destruir.
TFrmNewMon *FrmNewMon = nullptr;

namespace {

// The name goes into ProcAtual first because TraceProc receives no argument; swapping the two
// lines would trace the previous step.
void traceNewMon(const char *nome)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmNewMon.") + QLatin1String(nome);
    Uteis::TraceProc();
}

// Decodes UTF-8, which the accented captions need and also the key "CmbRaça": read as Latin-1, its
// ç would become two characters and the name would no longer match the model's.
QString u8NewMon(const char *t) { return QString::fromUtf8(t); }

// Fields that hold whole numbers, with their range.
struct TNumericoNewMon {
    // A name given to Campo; the field has to exist before CriaConteudo walks the table below.
    const char *nome;
    qint64 minimo, maximo;
};
// EdtND and EdtVALOR are absent because they take decimals and are checked by ConfereDecimal.
// EdtMAGICO is set up separately because it also accepts a word. Armour and skill figures may be
// negative, so their ranges start at -99.
const TNumericoNewMon kNumericosNewMon[] = {
    {"EdQTD_DV", 0, 999},       {"EdtCA_MATURAL", -99, 999}, {"EdtCA_OUT", -99, 999},  {"EdtCA_DEFLEXAO", -99, 999},
    {"EdtRD", 0, 999},          {"EdtRM", 0, 999},           {"EdtAJUSTENIVEL", -9, 99}, {"EdtNIVEL_FAMILIAR", 0, 99},
    {"EdtQTD", 0, 999},         {"EdtQTD_DADO", 0, 999},     {"EdtEspQTD", 0, 999},
    {"EdtGRADUACAO", -99, 999}, {"EdtRacial", -99, 999},
};
// Same order as the captions in CriaConteudo: one index picks both the field and its label, so the
// two arrays must be changed together.
const char *const kAtributosNewMon[6] = {"EdtFORCA",       "EdtDESTREZA", "EdtCONSTITUICAO",
                                         "EdtINTELIGENCIA", "EdtSABEDORIA", "EdtCARISMA"};

}

// The editor is made in the initialiser list because the grids built further down keep references
// to its members. It must therefore stay the same object as long as the form lives; a new creature
// is loaded into it, not put in its place.
TFrmNewMon::TFrmNewMon(QWidget *parent)
    : QWidget(parent), m_editor(std::make_unique<EditorCriatura::TEditor>(EditorCriatura::LeituraDoBanco()))
{
    setObjectName(QStringLiteral("FrmNewMon"));
    setWindowTitle(QStringLiteral("Tavro"));
    resize(1300, 720);
    // FormCreate: no style file; the theme is painted at every showing.
    try {
        // The lists are read before any widget exists, and the Mostra that ends the constructor
        // copies them into the combos. A failure is reported and the form is still built, with
        // whatever the model holds by then.
        m_editor->CarregaListas();
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
    }

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(6, 4, 6, 6);
    raiz->setSpacing(4);
    auto *topo = new QHBoxLayout;
    LbTopo = new QLabel(QStringLiteral("Criar Novo Monstro"), this);
    LbTopo->setObjectName(QStringLiteral("LbTopo"));
    QFont f = LbTopo->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    LbTopo->setFont(f);
    CmbBasear = new QComboBox(this);
    CmbBasear->setObjectName(QStringLiteral("CmbBasear"));
    CmbReabrir = new QComboBox(this);
    CmbReabrir->setObjectName(QStringLiteral("CmbReabrir"));
    // The width follows a fixed 18 characters and not the longest entry, so a long name cannot
    // stretch the top bar.
    for (QComboBox *c : {CmbBasear, CmbReabrir}) {
        c->setMinimumContentsLength(18);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMaxVisibleItems(20);
    }
    BtnClose = new QPushButton(QStringLiteral("Voltar"), this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    topo->addWidget(LbTopo);
    topo->addStretch();
    auto *lbBasear = new QLabel(QStringLiteral("Basear-se em:"), this);
    lbBasear->setBuddy(CmbBasear);
    auto *lbReabrir = new QLabel(QStringLiteral("Reabir e Editar"), this);
    lbReabrir->setBuddy(CmbReabrir);
    topo->addWidget(lbBasear);
    topo->addWidget(CmbBasear);
    topo->addWidget(lbReabrir);
    topo->addWidget(CmbReabrir);
    topo->addWidget(BtnClose);
    raiz->addLayout(topo);

    LayScroll = new QWidget(this);
    LayScroll->setObjectName(QStringLiteral("LayScroll"));
    LayScroll->setVisible(false);
    // CriaConteudo creates the fields and grids that Mostra reads, so it has to run before the
    // Mostra at the end of the constructor.
    raiz->addWidget(Aparencia::Rolagem(CriaConteudo(), this), 1);

    // The save area stays below the scrolling content, always in reach.
    LaySalva = new QWidget(this);
    LaySalva->setObjectName(QStringLiteral("LaySalva"));
    auto *salva = new QHBoxLayout(LaySalva);
    salva->setContentsMargins(0, 0, 0, 0);
    BtnSalvar = new QPushButton(QStringLiteral("Salvar"), LaySalva);
    BtnSalvar->setObjectName(QStringLiteral("Rectangle88"));
    salva->addStretch(1);
    salva->addWidget(BtnSalvar);
    raiz->addWidget(LaySalva);

    // Single shot: the window gets 200 ms to appear before the second stage of the opening runs in
    // TShowTimer.
    TShow = new QTimer(this);
    TShow->setSingleShot(true);
    TShow->setInterval(200);
    // Each resize event starts this timer again, so dragging the window's edge leads to one
    // TResizeTimer, half a second after the last event.
    TResize = new QTimer(this);
    TResize->setSingleShot(true);
    TResize->setInterval(500);
    connect(TShow, &QTimer::timeout, this, &TFrmNewMon::TShowTimer);
    connect(TResize, &QTimer::timeout, this, &TFrmNewMon::TResizeTimer);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmNewMon::BtnCloseClick);
    connect(BtnSalvar, &QPushButton::clicked, this, &TFrmNewMon::BtnSalvarClick);
    // currentIndexChanged also fires when the index is set from code, and the handler loads a
    // creature; the m_mostrando test keeps a repaint from starting a load.
    connect(CmbBasear, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_mostrando)
            CmbBasearChange();
    });
    connect(CmbReabrir, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_mostrando)
            CmbReabrirChange();
    });
    Mostra();
}

TFrmNewMon::~TFrmNewMon() = default;

// Creates a combo and records it in m_listas under its name. Mostra walks that map and asks the
// model for the choice of the same name; a name the model lacks gets a default-constructed choice.
QComboBox *TFrmNewMon::Lista(const char *nome, QWidget *pai)
{
    auto *c = new QComboBox(pai);
    const QString n = u8NewMon(nome);
    c->setObjectName(n);
    c->setMaxVisibleItems(20);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(6);
    m_listas.insert(n, c);
    // Any change of the entry counts, the mouse wheel's too, so the model never differs from
    // what the list shows.
    connect(c, &QComboBox::currentIndexChanged, this, [this, n](int i) {
        // The model receives the position, not the text, which works because Mostra fills the
        // combo with the model's items in the same order.
        if (!m_mostrando)
            Executa([&] { m_editor->DefineIndice(n, i); });
    });
    return c;
}

// Creates a text field and records it in m_campos, from which Mostra refreshes it. textEdited
// fires for the user's typing and not for setText, so each keystroke reaches the model while a
// repaint does not come back as an edit.
QLineEdit *TFrmNewMon::Campo(const char *nome, QWidget *pai, int largura)
{
    auto *e = new QLineEdit(pai);
    const QString n = u8NewMon(nome);
    e->setObjectName(n);
    // Zero or less means no limit, and the field takes the room its row gives it.
    if (largura > 0)
        e->setMaximumWidth(largura);
    m_campos.insert(n, e);
    connect(e, &QLineEdit::textEdited, this, [this, n](const QString &t) {
        if (!m_mostrando)
            Executa([&] { m_editor->Define(n, t); });
    });
    return e;
}

// The handlers keep g by reference, so the grid passed in must outlive the table; the callers pass
// members of m_editor.
QTableWidget *TFrmNewMon::Grade(const char *nome, EditorCriatura::TGradeEditor &g, QWidget *pai)
{
    auto *t = new QTableWidget(pai);
    t->setObjectName(QLatin1String(nome));
    t->setColumnCount(int(g.titulos.size()));
    // The titles are row 0 of the model's grid, so the table's own headers stay hidden and a table
    // row number is also the model's row number.
    t->horizontalHeader()->hide();
    t->verticalHeader()->hide();
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setMinimumHeight(150);
    t->horizontalHeader()->setStretchLastSection(true);
    // Hidden columns still exist in the table, which keeps its column numbers equal to the
    // model's.
    for (int c : g.ocultas)
        t->setColumnHidden(c, true);
    // The highlighted row is the one a remove takes, however the user moved to it.
    connect(t, &QTableWidget::currentCellChanged, this, [this, &g](int linha) {
        // Without this test the selectRow of a repaint could write back into the model the
        // selection it was just read from.
        if (!m_mostrando)
            g.selecionada = linha;
    });
    // The table is compared with the form's members at the moment of the click, when all four are
    // assigned; they are not yet so while Grade runs. The last branch takes whatever is not one of
    // the first three, so a fifth grid would need its own test here.
    connect(t, &QTableWidget::cellClicked, this, [this, t, &g](int linha, int) {
        Executa([&] {
            if (t == GridAtaques)
                m_editor->GridAtaquesCellClick(linha);
            else if (t == GridTAL)
                m_editor->GridTALCellClick(linha);
            else if (t == GridESP)
                m_editor->GridESPCellClick(linha);
            else
                m_editor->GridPRCCellClick(linha);
            // Set here as well because a click on the cell that is already current raises no
            // currentCellChanged. The Mostra at the end of Executa then highlights this row.
            g.selecionada = linha;
        });
    });
    return t;
}

// Builds the groups in three columns with the four grids below, then attaches number ranges and
// button handlers once the fields exist. The widget is returned without a parent, and the
// constructor hands it to the scrolling area.
QWidget *TFrmNewMon::CriaConteudo()
{
    auto *conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("LayConteudo"));
    auto *grade = new QGridLayout(conteudo);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(8);
    grade->setVerticalSpacing(6);

    auto grupo = [&](const char *titulo) {
        auto *g = new QGroupBox(u8NewMon(titulo), conteudo);
        return g;
    };
    auto linha = [](QFormLayout *f, const char *rotulo, QWidget *w) {
        auto *l = new QLabel(QString::fromUtf8(rotulo));
        l->setBuddy(w);
        f->addRow(l, w);
    };
    // Puts widgets side by side in a plain container. They were created as children of the group,
    // and the layout moves them under the container, so their parent afterwards is not the group
    // they were given.
    auto lado = [](std::initializer_list<QWidget *> ws) {
        auto *w = new QWidget;
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        for (QWidget *x : ws)
            h->addWidget(x);
        return w;
    };
    auto rotulo = [](const char *t, QWidget *buddy) {
        auto *l = new QLabel(QString::fromUtf8(t));
        l->setBuddy(buddy);
        return l;
    };

    // First column: who the creature is and how it moves.
    auto *col1 = new QVBoxLayout;
    {
        auto *g = grupo("Criatura");
        auto *f = new QFormLayout(g);
        linha(f, "Nome:", Campo("EdtMONSTRO", g));
        linha(f, "Tipo:", Lista("CmbTIPO", g));
        QComboBox *sub = Lista("CmbSUBTIPO", g);
        BtnStAdd = new QPushButton(QStringLiteral("+"), g);
        BtnStAdd->setObjectName(QStringLiteral("BtnStAdd"));
        BtnStClear = new QPushButton(QStringLiteral("Limpar"), g);
        BtnStClear->setObjectName(QStringLiteral("BtnStClear"));
        QLineEdit *subtipos = Campo("EdtSUBTIPO", g);
        // Read-only, so no typing reaches the model from here: the text changes through the add
        // and clear buttons, whose result Mostra copies in.
        subtipos->setReadOnly(true);
        linha(f, "Subitipos", lado({sub, BtnStAdd}));
        f->addRow(QString(), lado({subtipos, BtnStClear}));
        linha(f, "Modelo:", Lista("CmbMODELO", g));
        auto *carga = new QWidget(g);
        auto *gc = new QGridLayout(carga);
        gc->setContentsMargins(0, 0, 0, 0);
        // The five buttons share one parent, which makes them mutually exclusive without a
        // QButtonGroup.
        RbA = new QRadioButton(u8NewMon("Aquatico ou Aéreo"), carga);
        RbI = new QRadioButton(u8NewMon("Incorpóreo"), carga);
        RbB = new QRadioButton(QStringLiteral("Bipede"), carga);
        RbQ = new QRadioButton(QStringLiteral("Quadrupede"), carga);
        RbR = new QRadioButton(QStringLiteral("Rastejante"), carga);
        int i = 0;
        for (auto [rb, nome] : {std::pair{RbA, "RbA"}, {RbI, "RbI"}, {RbB, "RbB"}, {RbQ, "RbQ"}, {RbR, "RbR"}}) {
            rb->setObjectName(QLatin1String(nome));
            // Three to a row: RbB, with i = 2, goes to row 0, column 2, and RbQ, with i = 3,
            // starts row 1.
            gc->addWidget(rb, i / 3, i % 3);
            ++i;
            const QString n = QLatin1String(nome);
            connect(rb, &QRadioButton::toggled, this, [this, n](bool on) {
                // One choice toggles two buttons, the old one off and the new one on. Acting only
                // on the one switched on calls DefineBipede once.
                if (on && !m_mostrando)
                    Executa([&] { m_editor->DefineBipede(n); });
            });
        }
        f->addRow(new QLabel(QStringLiteral("Cálculos de Carga como")));
        f->addRow(carga);
        col1->addWidget(g);
    }
    {
        auto *g = grupo("Dados de Vida");
        auto *f = new QFormLayout(g);
        linha(f, "Dados de Vida", lado({Campo("EdQTD_DV", g, 60), Lista("CmbDV", g)}));
        linha(f, "Tamanho", Lista("CmbTAMANHO", g));
        QComboBox *espaco = Lista("CmbESPACO", g);
        f->addRow(rotulo("Espaço/Alcnce", espaco), lado({espaco, Lista("CmbALCANCE", g)}));
        linha(f, "Racial", Lista("CmbRACIAL", g));
        QLineEdit *p1 = Campo("EdtPROG1_DE", g, 50), *p2 = Campo("EdtPROG2_DE", g, 50);
        // The lower ends of the two progressions are shown from the model; the user picks only the
        // upper ends.
        p1->setReadOnly(true);
        p2->setReadOnly(true);
        LbProg1 = new QLabel(g);
        LbProg1->setObjectName(QStringLiteral("LbProg1"));
        LbProg2 = new QLabel(g);
        LbProg2->setObjectName(QStringLiteral("LbProg2"));
        f->addRow(rotulo("Progressção", p1), lado({p1, Lista("CmbPROG1_A", g), LbProg1}));
        f->addRow(QString(), lado({p2, Lista("CmbPROG2_A", g), LbProg2}));
        QComboBox *cla = Lista("CmbCla", g);
        ChkClasse = new QCheckBox(QStringLiteral("Conforma a Classe"), g);
        ChkClasse->setObjectName(QStringLiteral("ChkClasse"));
        connect(ChkClasse, &QCheckBox::toggled, this, [this](bool on) {
            if (!m_mostrando)
                Executa([&] {
                    // The flag is stored before the hook is called, since the hook receives the
                    // editor and may read it. With no hook set, only the flag changes. Ligar sets
                    // the hook.
                    m_editor->chkClasse = on;
                    if (const auto &d = EditorCriatura::VizinhosEditorCriatura().Derivados)
                        d(*m_editor, QStringLiteral("ChkClasse"));
                });
        });
        QComboBox *niv = Lista("CmbNiv", g);
        f->addRow(rotulo("Classe", cla), lado({cla, rotulo("NV:", niv), niv}));
        f->addRow(QString(), ChkClasse);
        col1->addWidget(g);
    }
    {
        auto *g = grupo("Deslocamento");
        auto *gl = new QGridLayout(g);
        int i = 0;
        for (auto [nome, rot] : {std::pair{"CmbDESL_TERRA", "Terra:"}, {"CmbDESL_NADO", "Nadar:"},
                                 {"CmbDESL_ESCALA", "Escalar:"}, {"CmbDESL_ESCAVA", "Escavar:"},
                                 {"CmbDESL_VOO", "Voo:"}, {"CmbTIPO_VOO", "Tipo:"}}) {
            QComboBox *c = Lista(nome, g);
            // Two label and field pairs to a row of four columns: CmbTIPO_VOO, with i = 5, has its
            // label at row 2, column 2 and its list at column 3.
            gl->addWidget(rotulo(rot, c), i / 2, (i % 2) * 2);
            gl->addWidget(c, i / 2, (i % 2) * 2 + 1);
            ++i;
        }
        col1->addWidget(g);
    }
    col1->addStretch();

    // Second column: the numbers of the creature and its ecology.
    auto *col2 = new QVBoxLayout;
    {
        auto *g = grupo("Atributos e Defesas");
        auto *gl = new QGridLayout(g);
        // Two fields a row, each with its label: the column stays narrow.
        int i = 0;
        // Places a label and field in the next half row and advances i, which the code around it
        // also moves by hand to leave gaps.
        auto poe = [&](QWidget *rot, QWidget *w) {
            gl->addWidget(rot, i / 2, (i % 2) * 2);
            gl->addWidget(w, i / 2, (i % 2) * 2 + 1);
            ++i;
        };
        for (auto [nome, rot] : {std::pair{"CmbFORTITUDE", "Fortitude:"}, {"CmbREFLEXOS", "Reflexos:"},
                                 {"CmbVONTADE", "Vontade:"}}) {
            QComboBox *c = Lista(nome, g);
            poe(rotulo(rot, c), c);
        }
        // The three saves used places 0 to 2; skipping place 3 leaves it blank, so the six
        // attributes start a new row at i = 4.
        ++i;
        const char *const rotulos[6] = {"Força", "Destreza", "Constituiçao", "Inteligência", "Sabedoria", "Carisma"};
        for (int a = 0; a < 6; ++a) {
            QLineEdit *e = Campo(kAtributosNewMon[a], g, 70);
            e->setToolTip(QStringLiteral("Um número, ou Nula quando a criatura não tem o atributo"));
            poe(rotulo(rotulos[a], e), e);
            // The check only marks the field. The model already has the text, stored keystroke by
            // keystroke by Campo, so a marked value is not taken back.
            connect(e, &QLineEdit::editingFinished, this, [this, e] { ConfereAtributo(e); });
        }
        for (auto [nome, rot] : {std::pair{"EdtCA_MATURAL", "Natural"}, {"EdtCA_OUT", "Outros"},
                                 {"EdtCA_DEFLEXAO", "Deflexão"}}) {
            QLineEdit *e = Campo(nome, g, 70);
            poe(rotulo(rot, e), e);
        }
        // The item list needs a whole row. After the attributes and the three armour fields i is
        // 13, so it moves to 14 and the list lands on row 7; the i += 2 below then continues at
        // row 8.
        if (i % 2)
            ++i;
        QComboBox *item = Lista("CmbItem", g);
        gl->addWidget(rotulo("Item de CA", item), i / 2, 0);
        gl->addWidget(item, i / 2, 1, 1, 3);
        i += 2;
        for (auto [nome, rot] : {std::pair{"EdtRD", "RD"}, {"EdtRD_TIPO", "RD Tipo"}, {"EdtRM", "RM"},
                                 {"EdtAJUSTENIVEL", "Ajuste de Nível"}, {"EdtND", "ND"}}) {
            QLineEdit *e = Campo(nome, g, 90);
            poe(rotulo(rot, e), e);
        }
        connect(Campo(QStringLiteral("EdtND")), &QLineEdit::editingFinished, this,
                [this] { ConfereDecimal(Campo(QStringLiteral("EdtND"))); });
        col2->addWidget(g);
    }
    {
        auto *g = grupo("Ecologia");
        auto *f = new QFormLayout(g);
        linha(f, "Plano Natal", Lista("CmbPLANO", g));
        linha(f, "Organização", Lista("CmbORGANIZACAO", g));
        linha(f, "Tendência Regular", Lista("CmbTENDENCIAF", g));
        QComboBox *t1 = Lista("CmbTENDENCIA1", g);
        f->addRow(rotulo("Tendência", t1), lado({t1, Lista("CmbTENDENCIA2", g)}));
        QComboBox *moedas = Lista("CmbMOEDAS", g), *bens = Lista("CmbBENS", g), *itens = Lista("CmbITENS", g);
        f->addRow(rotulo("Moedas", moedas), lado({moedas, rotulo("Bens", bens), bens, rotulo("Itens", itens), itens}));
        linha(f, "Outros Tesouros", Campo("EdtTESOUROS", g));
        linha(f, "Ambiente", Lista("CmbAMBIENTE", g));
        linha(f, "Clima", Lista("CmbCLIMA", g));
        col2->addWidget(g);
    }
    {
        auto *g = grupo("Familiar, Montaria e Raça");
        auto *f = new QFormLayout(g);
        f->addRow(new QLabel(u8NewMon("Esta Criatura pode ser um Familiar ")));
        QLineEdit *nivel = Campo("EdtNIVEL_FAMILIAR", g, 60);
        QComboBox *tipoFam = Lista("CmbTIPO_FAMILIAR", g);
        f->addRow(rotulo("Nível:", nivel), lado({nivel, rotulo("Tipo:", tipoFam), tipoFam}));
        f->addRow(new QLabel(u8NewMon("Esta Criatura pode ser uma Montaria")));
        QLineEdit *valor = Campo("EdtVALOR", g, 70);
        connect(valor, &QLineEdit::editingFinished, this, [this, valor] { ConfereDecimal(valor); });
        QComboBox *mont = Lista("CmbTIPO_MONT", g), *pes = Lista("CmbPES", g);
        f->addRow(rotulo("Valor:", valor), lado({valor, rotulo("Tipo:", mont), mont, rotulo("Pés:", pes), pes}));
        f->addRow(new QLabel(u8NewMon("Esta Criatura pode ser uma Raça Jogável")));
        // CmbClasse, the favoured class, and CmbCla in the hit dice group are separate keys in the
        // model and must not be swapped.
        QComboBox *raca = Lista("CmbRaça", g), *classe = Lista("CmbClasse", g), *idioma = Lista("CmbIdioma", g);
        f->addRow(rotulo("Pode", raca), lado({raca, rotulo("Classe Favorecida", classe), classe}));
        linha(f, "Idioma", idioma);
        col2->addWidget(g);
    }
    col2->addStretch();

    // Third column: the picture, the appearance and the description.
    auto *col3 = new QVBoxLayout;
    {
        auto *g = grupo("Imagem e Descrição");
        auto *v = new QVBoxLayout(g);
        QLineEdit *img = Campo("EdtIMAGEM", g);
        v->addWidget(rotulo("Imagem:", img));
        v->addWidget(img);
        WBImagem = new TPaginaLeitura(g);
        WBImagem->setObjectName(QStringLiteral("WBImagem"));
        WBImagem->setMinimumHeight(140);
        // A preview: the page's title reads whole in the narrow column.
        WBImagem->zoomOut(5);
        v->addWidget(WBImagem, 1);
        QLineEdit *ap = Campo("EdtIDENTIFICAR", g);
        ap->setMaxLength(499);
        v->addWidget(rotulo("Aparência:", ap));
        v->addWidget(ap);
        MemDESCRICAO = new QPlainTextEdit(g);
        MemDESCRICAO->setObjectName(QStringLiteral("MemDESCRICAO"));
        MemDESCRICAO->setMinimumHeight(110);
        v->addWidget(rotulo("Descrições", MemDESCRICAO));
        v->addWidget(MemDESCRICAO, 1);
        // QPlainTextEdit has no signal for typing alone: textChanged also fires for setPlainText,
        // hence the m_mostrando test at the start.
        connect(MemDESCRICAO, &QPlainTextEdit::textChanged, this, [this] {
            if (m_mostrando)
                return;
            QString t = MemDESCRICAO->toPlainText();
            // At most 1,500 characters, as the field holds.
            if (t.size() > 1500) {
                // The cut is made at the end of the text, wherever the insertion was. Pasting 400
                // characters into a text of 1,400 gives 1,800, and the last 300 are dropped.
                t.truncate(1500);
                // Replacing the text would otherwise raise textChanged again and re-enter this
                // handler.
                const QSignalBlocker b(MemDESCRICAO);
                MemDESCRICAO->setPlainText(t);
                // setPlainText sends the cursor to the start, so it is moved to the end to let the
                // user go on from there.
                MemDESCRICAO->moveCursor(QTextCursor::End);
            }
            // Written straight into the model without Executa, so a keystroke in the description
            // does not repaint the whole form.
            m_editor->textos.insert(QStringLiteral("MemDESCRICAO"), t);
        });
        col3->addWidget(g, 1);
    }

    grade->addLayout(col1, 0, 0);
    grade->addLayout(col2, 0, 1);
    grade->addLayout(col3, 0, 2);
    grade->setColumnStretch(0, 4);
    grade->setColumnStretch(1, 5);
    grade->setColumnStretch(2, 4);

    // The four lists, two by two under the fields.
    auto *listas = new QGridLayout;
    {
        auto *g = grupo("Ataque");
        auto *v = new QVBoxLayout(g);
        QLineEdit *qtd = Campo("EdtQTD", g, 55), *qtdDado = Campo("EdtQTD_DADO", g, 65), *mag = Campo("EdtMAGICO", g, 75),
                  *bonus = Campo("EdtBONUS", g);
        qtd->setPlaceholderText(QStringLiteral("QTD"));
        qtdDado->setPlaceholderText(QStringLiteral("QTDE"));
        mag->setPlaceholderText(QStringLiteral("Mágico"));
        bonus->setPlaceholderText(QStringLiteral("Extra"));
        QComboBox *atq = Lista("CmbATAQUE", g), *dado = Lista("CmbDADO", g), *xfor = Lista("CmbXFOR", g),
                  *base = Lista("CmbBase", g);
        atq->setMinimumContentsLength(12);
        // The hint shows only while nothing is chosen, which Mostra expresses as index -1. These
        // entry rows have no labels, so that index matters here.
        atq->setPlaceholderText(QStringLiteral("Ataque"));
        dado->setPlaceholderText(QStringLiteral("Dado"));
        xfor->setPlaceholderText(QStringLiteral("FOR x"));
        base->setPlaceholderText(QStringLiteral("Tipo"));
        BtnAddATQ = new QPushButton(QStringLiteral("Adicionar"), g);
        BtnAddATQ->setObjectName(QStringLiteral("BtnAddATQ"));
        BtnDelATQ = new QPushButton(QStringLiteral("Remover"), g);
        BtnDelATQ->setObjectName(QStringLiteral("BtnDelATQ"));
        v->addWidget(lado({qtd, atq, qtdDado, dado, xfor}));
        v->addWidget(lado({base, mag, bonus, BtnAddATQ, BtnDelATQ}));
        GridAtaques = Grade("GridAtaques", m_editor->GridAtaques, g);
        v->addWidget(GridAtaques, 1);
        listas->addWidget(g, 0, 0);
    }
    {
        auto *g = grupo("Especial");
        auto *v = new QVBoxLayout(g);
        QComboBox *aq = Lista("CmbAQ", g), *esp = Lista("CmbESP", g);
        esp->setMinimumContentsLength(14);
        esp->setPlaceholderText(QStringLiteral("Especial"));
        QLineEdit *comp = Campo("EdtCOMPLEMENTO", g);
        comp->setPlaceholderText(QStringLiteral("Tipo"));
        BtnAddEsp = new QPushButton(QStringLiteral("Adicionar"), g);
        BtnAddEsp->setObjectName(QStringLiteral("BtnAddEsp"));
        BtnDelEsp = new QPushButton(QStringLiteral("Remover"), g);
        BtnDelEsp->setObjectName(QStringLiteral("BtnDelEsp"));
        v->addWidget(lado({aq, esp, comp}));
        // These fields have a container of their own so that Mostra can enable or disable them
        // together from the model's layAtqEsp.
        LayAtqEsp = new QWidget(g);
        LayAtqEsp->setObjectName(QStringLiteral("LayAtqEsp"));
        auto *h = new QGridLayout(LayAtqEsp);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(4);
        int col = 0;
        for (auto [nome, dica] : {std::pair{"CmbTESTE", "Teste"}, {"CmbHAB_CD", "Hab_CD"}, {"CmbEFEITO", "Efeito"}}) {
            QComboBox *c = Lista(nome, LayAtqEsp);
            c->setPlaceholderText(QLatin1String(dica));
            h->addWidget(c, 0, col++);
        }
        QLineEdit *espQtd = Campo("EdtEspQTD", LayAtqEsp, 60);
        espQtd->setPlaceholderText(QStringLiteral("Qtde"));
        QComboBox *espDD = Lista("CmbEspDD", LayAtqEsp), *espFOR = Lista("CmbEspFOR", LayAtqEsp);
        espDD->setPlaceholderText(QStringLiteral("Dado"));
        espFOR->setPlaceholderText(QStringLiteral("FOR x"));
        h->addWidget(espQtd, 1, 0);
        h->addWidget(espDD, 1, 1);
        h->addWidget(espFOR, 1, 2);
        v->addWidget(LayAtqEsp);
        auto *botoesEsp = lado({BtnAddEsp, BtnDelEsp});
        // The cast relies on lado building a QHBoxLayout. The stretch at position 0 pushes both
        // buttons to the right.
        static_cast<QHBoxLayout *>(botoesEsp->layout())->insertStretch(0, 1);
        v->addWidget(botoesEsp);
        GridESP = Grade("GridESP", m_editor->GridESP, g);
        v->addWidget(GridESP, 1);
        listas->addWidget(g, 0, 1);
    }
    {
        auto *g = grupo("Talento");
        auto *v = new QVBoxLayout(g);
        QComboBox *tal = Lista("CmbTalento", g);
        tal->setMinimumContentsLength(14);
        tal->setPlaceholderText(QStringLiteral("Talento"));
        QLineEdit *tipo = Campo("EdtTIPO", g);
        tipo->setPlaceholderText(QStringLiteral("Tipo"));
        BtnAddTal = new QPushButton(QStringLiteral("Adicionar"), g);
        BtnAddTal->setObjectName(QStringLiteral("BtnAddTal"));
        BtnDelTal = new QPushButton(QStringLiteral("Remover"), g);
        BtnDelTal->setObjectName(QStringLiteral("BtnDelTal"));
        v->addWidget(lado({tal, tipo, BtnAddTal, BtnDelTal}));
        GridTAL = Grade("GridTAL", m_editor->GridTAL, g);
        v->addWidget(GridTAL, 1);
        listas->addWidget(g, 1, 0);
    }
    {
        auto *g = grupo("Perícia");
        auto *v = new QVBoxLayout(g);
        QComboBox *per = Lista("CmbPERICIA", g);
        per->setMinimumContentsLength(12);
        per->setPlaceholderText(QStringLiteral("Perícia"));
        QLineEdit *grad = Campo("EdtGRADUACAO", g, 60), *rac = Campo("EdtRacial", g, 60), *tp = Campo("EdtPRC_TP", g);
        grad->setPlaceholderText(QStringLiteral("Graduação"));
        rac->setPlaceholderText(QStringLiteral("Racial"));
        tp->setPlaceholderText(QStringLiteral("Extra"));
        ChkMod = new QCheckBox(QStringLiteral("Destreza"), g);
        ChkMod->setObjectName(QStringLiteral("ChkMod"));
        // Only the flag is stored; nothing else on the form is repainted for it.
        connect(ChkMod, &QCheckBox::toggled, this, [this](bool on) {
            if (!m_mostrando)
                m_editor->chkMod = on;
        });
        BtnAddPer = new QPushButton(QStringLiteral("Adicionar"), g);
        BtnAddPer->setObjectName(QStringLiteral("BtnAddPer"));
        BtnDelPer = new QPushButton(QStringLiteral("Remover"), g);
        BtnDelPer->setObjectName(QStringLiteral("BtnDelPer"));
        v->addWidget(lado({per, grad, rac, tp}));
        auto *botoes = lado({ChkMod, BtnAddPer, BtnDelPer});
        // Position 1 lies between the check box and the buttons, so the box stays on the left and
        // the buttons go to the right.
        static_cast<QHBoxLayout *>(botoes->layout())->insertStretch(1, 1);
        v->addWidget(botoes);
        GridPRC = Grade("GridPRC", m_editor->GridPRC, g);
        v->addWidget(GridPRC, 1);
        listas->addWidget(g, 1, 1);
    }
    grade->addLayout(listas, 1, 0, 1, 3);

    // Runs after the groups are built because it looks the fields up by name.
    for (const TNumericoNewMon &n : kNumericosNewMon)
        Campos::Numerico(Campo(u8NewMon(n.nome)), n.minimo, n.maximo);
    // An enhancement, or the masterwork mark the attack list shows for a catalogue weapon.
    Campos::Numerico(Campo(QStringLiteral("EdtMAGICO")), 0, 99, QStringLiteral("OP"));

    connect(BtnStAdd, &QPushButton::clicked, this, [this] { Executa([&] { m_editor->BtnStAddClick(); }); });
    connect(BtnStClear, &QPushButton::clicked, this, [this] { Executa([&] { m_editor->BtnStClearClick(); }); });
    connect(BtnAddATQ, &QPushButton::clicked, this, [this] {
        // The button is off while the attack is added, so the action cannot be started twice.
        // Executa catches standard exceptions, so such a failure still reaches the line that turns
        // it on again.
        BtnAddATQ->setEnabled(false);
        QString alerta;
        Executa([&] { alerta = m_editor->BtnAddATQClick(); });
        BtnAddATQ->setEnabled(true);
        // The text is shown after Executa has repainted the form, and the focus then goes to the
        // attack list. After a reported exception the text is still empty and neither happens.
        if (!alerta.isEmpty()) {
            if (Mensagem)
                Mensagem->Alerta(alerta);
            Lista(QStringLiteral("CmbATAQUE"))->setFocus();
        }
    });
    connect(BtnAddTal, &QPushButton::clicked, this, [this] { Executa([&] { m_editor->BtnAddTalClick(); }); });
    connect(BtnAddEsp, &QPushButton::clicked, this, [this] { Executa([&] { m_editor->BtnAddEspClick(); }); });
    connect(BtnAddPer, &QPushButton::clicked, this, [this] { Executa([&] { m_editor->BtnAddPerClick(); }); });
    connect(BtnDelATQ, &QPushButton::clicked, this, [this] { Executa([&] { m_editor->BtnDelATQClick(); }); });
    // Attacks have a removal method of their own in the editor, while these three grids share
    // RemoveSelectedRow, which works on the grid it is given.
    const std::pair<QPushButton *, EditorCriatura::TGradeEditor *> remove[] = {{BtnDelTal, &m_editor->GridTAL},
                                                                             {BtnDelEsp, &m_editor->GridESP},
                                                                             {BtnDelPer, &m_editor->GridPRC}};
    // Each handler copies the grid's pointer, since the array ends with this function; the grid it
    // points to belongs to the editor and stays.
    for (const auto &[b, g] : remove)
        connect(b, &QPushButton::clicked, this,
                [this, g = g] { Executa([&] { EditorCriatura::TEditor::RemoveSelectedRow(*g); }); });
    return conteudo;
}

// Runs one change of the model and then repaints in either case, so after a failure the widgets
// show what the model really holds, including a change made halfway. Only exceptions derived from
// std::exception are caught.
void TFrmNewMon::Executa(const std::function<void()> &passo)
{
    try {
        passo();
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
    }
    Mostra();
}

// Marks or clears the field without changing its text. Empty, "Nula" in any letter case, and 0 to
// 999 pass; "-1", "1000" and "12a" are marked, the last because toInt refuses trailing letters.
void TFrmNewMon::ConfereAtributo(QLineEdit *campo)
{
    const QString t = campo->text().trimmed();
    bool ok = false;
    const int n = t.toInt(&ok);
    if (t.isEmpty() || t.compare(QLatin1String("Nula"), Qt::CaseInsensitive) == 0 || (ok && n >= 0 && n <= 999))
        Campos::Limpar(campo);
    else
        Campos::Marcar(campo, QStringLiteral("Um número de 0 a 999, ou Nula"));
}

void TFrmNewMon::ConfereDecimal(QLineEdit *campo)
{
    QString t = campo->text().trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (t.isEmpty() || (ok && v >= 0 && v <= 99999))
        Campos::Limpar(campo);
    else
        Campos::Marcar(campo, QStringLiteral("Um número, como 0.5 ou 12"));
}

void TFrmNewMon::MostraGrade(QTableWidget *w, const EditorCriatura::TGradeEditor &g)
{
    // Changing the row count or selecting a row can move the current cell, and that signal would
    // overwrite the model's selection.
    const QSignalBlocker b(w);
    // Read at each repaint, so the title row follows a change of theme.
    const bool medieval = Sessao().vTema == Temas::Medieval;
    // Row 0 holds the titles, drawn in the theme's colour.
    const QColor titulo = medieval ? QColor(0xDA, 0xD6, 0xCC) : QColor(0xD9, 0x9C, 0x6F);
    w->setRowCount(g.Linhas());
    for (int l = 0; l < g.Linhas(); ++l)
        for (int c = 0; c < w->columnCount(); ++c) {
            auto *it = w->item(l, c);
            // Cells are created once and reused by later repaints; only rows new to the table need
            // an item.
            if (!it) {
                it = new QTableWidgetItem;
                w->setItem(l, c, it);
            }
            it->setText(g.Celula(l, c));
            if (l == 0) {
                it->setBackground(titulo);
                it->setForeground(QColor(0x20, 0x20, 0x20));
                QFont f = it->font();
                f.setBold(true);
                it->setFont(f);
            } else {
                // An empty value removes the cell's own setting, so the data rows take their
                // colours and font from the view.
                it->setData(Qt::BackgroundRole, QVariant());
                it->setData(Qt::ForegroundRole, QVariant());
                it->setData(Qt::FontRole, QVariant());
            }
        }
    // Row 0 is the title row and cannot be the selection. With three data rows Linhas() is 4 and 1
    // to 3 are valid; if a removal leaves 3 lines while selecionada is still 3, the highlight is
    // cleared.
    if (g.selecionada > 0 && g.selecionada < g.Linhas())
        w->selectRow(g.selecionada);
    else
        w->clearSelection();
    w->resizeColumnsToContents();
}

// Copies the whole model into the widgets and changes nothing in the model. It expects
// CriaConteudo to have run, since most widgets are used without a null test.
void TFrmNewMon::Mostra()
{
    // Stays true until the last line. A return added in between would leave it set, and the form
    // would then ignore the user's changes.
    m_mostrando = true;
    const EditorCriatura::TEditor &e = *m_editor;
    for (auto it = m_listas.cbegin(); it != m_listas.cend(); ++it) {
        const EditorCriatura::TEscolhaCampo c = e.listas.value(it.key());
        QComboBox *w = it.value();
        const QSignalBlocker b(w);
        QStringList atuais;
        for (int i = 0; i < w->count(); ++i)
            atuais << w->itemText(i);
        // Refilled only when the items differ: clearing drops the current entry and rebuilds the
        // list, which would be wasted work on each keystroke elsewhere.
        if (atuais != c.itens) {
            w->clear();
            w->addItems(c.itens);
        }
        // Index -1 shows the combo empty or with its hint.
        w->setCurrentIndex(c.Escolhida() ? c.indice : -1);
    }
    for (auto it = m_campos.cbegin(); it != m_campos.cend(); ++it) {
        const QString t = e.textos.value(it.key());
        // Setting an equal text would still move the cursor to the end, so a user typing in the
        // middle of a field would lose the place at each keystroke.
        if (it.value()->text() != t) {
            const QSignalBlocker b(it.value());
            it.value()->setText(t);
        }
    }
    // The same care for the description, where setPlainText would also clear the undo history.
    if (MemDESCRICAO->toPlainText() != e.textos.value(QStringLiteral("MemDESCRICAO"))) {
        const QSignalBlocker b(MemDESCRICAO);
        MemDESCRICAO->setPlainText(e.textos.value(QStringLiteral("MemDESCRICAO")));
    }
    LbProg1->setText(e.textos.value(QStringLiteral("LbProg1")));
    LbProg2->setText(e.textos.value(QStringLiteral("LbProg2")));
    for (QRadioButton *rb : {RbA, RbI, RbB, RbQ, RbR}) {
        const QSignalBlocker b(rb);
        // Qt does not let the checked button of an exclusive set be unchecked by
        // setChecked(false). Exclusivity is lifted for the change so that all five can end up off
        // when the model's choice names none of them.
        rb->setAutoExclusive(false);
        rb->setChecked(rb->objectName() == e.bipede);
        rb->setAutoExclusive(true);
    }
    {
        // Without the blockers a changed box would raise toggled while the form is being painted;
        // for ChkClasse that handler leads to the derived values hook.
        const QSignalBlocker b1(ChkClasse), b2(ChkMod);
        ChkClasse->setChecked(e.chkClasse);
        ChkMod->setChecked(e.chkMod);
    }
    LayAtqEsp->setEnabled(e.layAtqEsp);
    // These two choices are members of the editor and not entries of its listas map, so the loop
    // over m_listas does not reach them and the same steps are repeated here.
    for (auto [w, c, l] : {std::tuple{CmbBasear, &e.CmbBasear, 0}, {CmbReabrir, &e.CmbReabrir, 1}}) {
        const QSignalBlocker b(w);
        QStringList atuais;
        for (int i = 0; i < w->count(); ++i)
            atuais << w->itemText(i);
        if (atuais != c->itens) {
            w->clear();
            w->addItems(c->itens);
        }
        w->setCurrentIndex(c->Escolhida() ? c->indice : -1);
        (void)l;
    }
    MostraGrade(GridAtaques, e.GridAtaques);
    MostraGrade(GridTAL, e.GridTAL);
    MostraGrade(GridESP, e.GridESP);
    MostraGrade(GridPRC, e.GridPRC);
    // The last page shown is kept in a property of the widget, and the page is loaded again only
    // when its text differs. Repaints caused by other fields leave the picture and its scroll
    // position alone.
    if (WBImagem && WBImagem->property("pagina").toString() != e.paginaImagem) {
        WBImagem->setProperty("pagina", e.paginaImagem);
        WBImagem->MostrarTexto(e.paginaImagem, e.imagensPagina);
    }
    m_mostrando = false;
}

// The preparation runs at every showing and not only the first, because closing merely hides the
// form.
void TFrmNewMon::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    FormShow();
}

void TFrmNewMon::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // FormReady is false from Abrir until TShowTimer has run, so the size changes of the opening
    // itself do not start the timer.
    if (Sessao().FormReady)
        TResize->start();
}

// First stage of the opening: theme, title, the model's own preparation and a full repaint, then
// the timer for the second stage. The theme comes before Mostra, which picks the colour of the
// grids' titles.
void TFrmNewMon::FormShow()
{
    traceNewMon("FormShow");
    Aparencia::Tema(this);
    LayScroll->hide();
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    m_editor->FormShow();
    // The picture page is built only when the model has none, so a page kept from an earlier
    // showing is used again.
    if (m_editor->paginaImagem.isEmpty())
        m_editor->EdtIMAGEMChange();
    Mostra();
    TShow->start();
    traceNewMon("FormShow_End");
}

// Second stage, run once the window has had time to appear. The user's id is turned into a number
// for the editor; text that is not a number gives 0.
void TFrmNewMon::TShowTimer()
{
    TShow->stop();
    Executa([&] { m_editor->TShowTimer(Sessao().vID_USU.toLongLong()); });
    // Set after the step even when it failed, since Executa has already reported the error; from
    // here on resizes are followed.
    Sessao().FormReady = true;
}

void TFrmNewMon::TResizeTimer()
{
    TResize->stop();
    Aparencia::GetSize(this);
}

// Hides the form and does not delete it, so the editor and its contents remain for the next Abrir.
void TFrmNewMon::BtnCloseClick()
{
    Aparencia::GetSize(this);
    hide();
}

void TFrmNewMon::CmbBasearChange()
{
    traceNewMon("CmbBasearChange");
    EditorCriatura::TCarga c;
    // The combo's index is valid for the model because Mostra fills both in the same order. The
    // repaint inside Executa comes before the message, so the user reads it over a form that is up
    // to date.
    Executa([&] { c = m_editor->CmbBasearChange(CmbBasear->currentIndex()); });
    if (!c.ok && Mensagem)
        Mensagem->Alerta(c.erro);
}

// Works like CmbBasearChange but hands the index to the editor's other loading call, the one for
// reopening a creature.
void TFrmNewMon::CmbReabrirChange()
{
    traceNewMon("CmbReabrirChange");
    EditorCriatura::TCarga c;
    Executa([&] { c = m_editor->CmbReabrirChange(CmbReabrir->currentIndex()); });
    if (!c.ok && Mensagem)
        Mensagem->Alerta(c.erro);
}

// Saving is done by a hook and not by this form. While no hook is set, the user is told through
// Vizinhos::SemLigacao and the model is left untouched.
void TFrmNewMon::BtnSalvarClick()
{
    const auto &salvar = EditorCriatura::VizinhosEditorCriatura().Salvar;
    if (!salvar) {
        Vizinhos::SemLigacao(QStringLiteral("O salvamento de criaturas"));
        return;
    }
    QString dito;
    // The save area is disabled while the hook runs, so a second click cannot start another save
    // on the same model.
    LaySalva->setEnabled(false);
    Executa([&] { dito = salvar(*m_editor); });
    LaySalva->setEnabled(true);
    // The text stays empty when the hook threw, so an error already reported by Executa is not
    // followed by a confirmation.
    if (!dito.isEmpty() && Mensagem)
        Mensagem->OK(dito);
}

namespace NovoMonstroUi {

void Abrir()
{
    if (!FrmNewMon)
        FrmNewMon = new TFrmNewMon;
    // Cleared before SetSize, whose resize would otherwise start the timer while the form is still
    // opening.
    Sessao().FormReady = false;
    Aparencia::SetSize(FrmNewMon);
    Shell::MostrarFormulario(FrmNewMon);
}

// Sets the hooks that lead here and builds no window: the form is created when the bestiary's
// Novas hook is first called. It has to run before the class box is used, or ticking that box
// would only store its flag.
void Ligar()
{
    VizinhosBestiario().Novas = [] { Abrir(); };
    EditorCriatura::VizinhosEditorCriatura().Derivados = EditorCriatura::Derivados;
    SalvaCriaturaUi::Ligar();
    // The pane's "Chances" opens the combat balance report.
    ChanceUi::Ligar();
}

// The form has no parent that would delete it, so it is deleted here. Setting the pointer to null
// lets a later Abrir build a new one and makes a second call harmless.
void Destruir()
{
    delete FrmNewMon;
    FrmNewMon = nullptr;
}

}

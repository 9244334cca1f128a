/*
 * Builds and drives the dice form: choosing a category, a kind of roll and its targets, laying out
 * the dice tiles, and opening and closing the window. An opener in DadosUi writes who calls, who
 * rolls and what is asked into the shared session and roll state, then shows the form. FormShow
 * resets the widgets, the layout pass run by TResize places the tiles, and on the first pass of an
 * opening it hands over to TAuto, which turns the request into a category and a kind. Later
 * choices by the user are deferred through TCMD behind the wait panel. The flags FormReady and
 * vMontando keep changes made by code from being taken for the user's own, so steps that fill
 * lists must set and clear them in order. Closing clears the request and decides which form or
 * wait comes next.
 */
#include "FrmRolagens.h"

#include "Alvos.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Consulta.h"
#include "EstadoRolagem.h"
#include "FrmDano.h"
#include "FrmINI.h"
#include "FrmTeste.h"
#include "FabricaDados.h"
#include "FontesTipo.h"
#include "Janelas.h"
#include "Listas.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "PaginaLeitura.h"
#include "Respostas.h"
#include "MontaTipo.h"
#include "Rolagens.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "TabelasRegras.h"
#include "Trace.h"
#include "VizinhosCombate.h"
#include "VizinhosRolagem.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

// Set and cleared by the factory functions in LigarFabrica. It is null while no dice form exists,
// which mostrar and AbrirDaMesa test before using it.
TFrmRolagens *FrmRolagens = nullptr;

namespace {

// Decodes literals with accented letters. QLatin1String would turn each byte of such a letter into
// a character of its own, and comparisons with the list texts would fail.
QString u8(const char *t) { return QString::fromUtf8(t); }

// The caller's name can hold several forms joined by commas, as adiciona builds it, so a form is
// looked for by membership and not by equality.
bool contem(const QString &lista, const char *item)
{
    return Uteis::ListContains(QLatin1String(item), lista, true, false, false);
}

void traceRolagens(const char *nome)
{
    Uteis::ProcAtual() = QStringLiteral("FrmRolagens.") + QLatin1String(nome);
    Uteis::TraceProc();
}

// The message dialog as the dice steps ask through it, unless a test put its own.
struct TPerguntasMensagem : IPerguntasRolagem {
    // Without a message dialog the question is dropped without a sign, and the caller goes on as
    // if it had been asked.
    void Pergunta(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int n) override
    {
        if (Mensagem)
            Mensagem->Pergunta(texto, b1, b2, b3, n);
    }
    void Alerta(const QString &texto) override
    {
        if (Mensagem)
            Mensagem->Alerta(texto);
    }
};

// The neighbour's pointer is looked up at each call, so a replacement put in later takes effect at
// once. The default object is static, which keeps the returned reference valid after the call.
IPerguntasRolagem &perguntas()
{
    static TPerguntasMensagem padrao;
    return VizinhosRolagem().perguntas ? *VizinhosRolagem().perguntas : padrao;
}

// Calls a hook that may not be wired. An empty function gives the default value of its return
// type, so an unwired count reads as 0 and an unwired text as empty, and callers need no test of
// their own.
template <class F, class... A>
auto chama(const F &f, A &&...a) -> decltype(f(std::forward<A>(a)...))
{
    using R = decltype(f(std::forward<A>(a)...));
    if (!f)
        return R();
    return f(std::forward<A>(a)...);
}

// An unwired question counts as no, the same as one that answers false.
bool existe(const std::function<bool()> &f) { return f && f(); }

// The kinds keep their order number in the list (the roll steps read it); the user reads
// the kind without it, closed and open.
class TDelegadoTiposRolagem : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &valor, const QLocale &local) const override
    {
        return Rolagem::TextoTipo(QStyledItemDelegate::displayText(valor, local));
    }
};

class TComboTiposRolagem : public QComboBox {
public:
    // The delegate is a child of the combo, so both are deleted together.
    explicit TComboTiposRolagem(QWidget *pai) : QComboBox(pai) { setItemDelegate(new TDelegadoTiposRolagem(this)); }

protected:
    // The delegate reaches the open list alone; the closed box is painted from the style option,
    // so the text is replaced there as well. The change stays in the local option: currentText and
    // findText still work with the full text that the rest of the form compares.
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter p(this);
        p.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox opcao;
        initStyleOption(&opcao);
        opcao.currentText = Rolagem::TextoTipo(opcao.currentText);
        p.drawComplexControl(QStyle::CC_ComboBox, opcao);
        p.drawControl(QStyle::CE_ComboBoxLabel, opcao);
    }
};

QLabel *rotulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    return l;
}

// A plain container: the themes outline every named frame, and a form-wide frame would get
// an outline as tall and as round as the form.
QWidget *painel(const char *nome, QWidget *pai, QBoxLayout *onde, bool horizontal = true)
{
    auto *w = new QWidget(pai);
    w->setObjectName(QLatin1String(nome));
    QBoxLayout *l = horizontal ? static_cast<QBoxLayout *>(new QHBoxLayout(w)) : new QVBoxLayout(w);
    l->setContentsMargins(4, 2, 4, 2);
    l->setSpacing(6);
    // With a null layout the panel is left unplaced and the caller must add it, as the constructor
    // does with LayTstCD and LayTUR.
    if (onde)
        onde->addWidget(w);
    return w;
}

// Makes a hidden widget go on taking up its space, so that hiding it does not shift its neighbours
// in the same layout.
void guardaLugar(QWidget *w)
{
    QSizePolicy p = w->sizePolicy();
    p.setRetainSizeWhenHidden(true);
    w->setSizePolicy(p);
}

// Serves both as the fixed height of the result slot and as the lower bound in AlturaResultado.
constexpr int kAlturaResultadoMin = 140;

// Returns the pointer with its own type, so that a widget can be created, named and stored in one
// expression.
template <class T>
T *nomeadoRolagens(T *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// The parent must already have its layout, because the button is added to it at once. The buttons
// become exclusive among themselves when the panel is passed to the constructor's grupo.
QRadioButton *radio(QWidget *pai, const char *nome, const QString &texto)
{
    auto *r = nomeadoRolagens(new QRadioButton(texto, pai), nome);
    pai->layout()->addWidget(r);
    return r;
}

// The picture of a creature for the campaign, with the model or without it.
QString imagemCampanha(const QString &idMon, const QString &idMod)
{
    // Both ids must parse as numbers before they go into the condition. If either does not, the
    // result is an empty picture and ImagemAlvo goes on to its next source.
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    const auto mon = Uteis::IdValido(idMon);
    if (!cmp || !mon)
        return QString();
    QString condicao = QStringLiteral("ID_CMP = ") + QString::number(*cmp) + QStringLiteral(" and TIPO = ")
                       + Uteis::QuotedStr(QStringLiteral("I")) + QStringLiteral(" and ID_MON = ")
                       + QString::number(*mon);
    // Without a valid model the condition leaves ID_MOD open, so a row of the creature with any
    // model can answer.
    if (const auto mod = Uteis::IdValido(idMod))
        condicao += QStringLiteral(" and ID_MOD = ") + QString::number(*mod);
    Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("imagens"), QStringLiteral("mon_cmp"),
                                             QStringLiteral("IMAGEM"), condicao, QStringLiteral("1")));
    return rr.next() ? rr.value(u"IMAGEM") : QString();
}

// The last source of a creature's picture, independent of the campaign. Ids of zero or below are
// answered with an empty text and no lookup.
QString imagemMonstro(const QString &idMon)
{
    const auto mon = Uteis::IdValido(idMon);
    if (!mon || *mon <= 0)
        return QString();
    return Uteis::LookupName(QStringLiteral("imagens"), QStringLiteral("monstro"), QStringLiteral("IMAGEM"),
                             QString::number(*mon));
}

}

// Creates the widgets, timers and connections once. What depends on the opening is put back by
// FormShow; choices it does not touch, such as RBPerSort and ChKImg, keep their last state from
// one showing to the next.
TFrmRolagens::TFrmRolagens(QWidget *parent) : QWidget(parent)
{
    // The looks come from the compiled-in themes; no style file is read.
    setObjectName(QStringLiteral("FrmRolagens"));
    setWindowTitle(QStringLiteral("Tavro"));
    resize(900, 700);
    EstadoRolagem().rAcao = Categoria::Ataques;

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    LayGeral = nomeadoRolagens(new QWidget(this), "LayGeral");
    raiz->addWidget(LayGeral);
    auto *geral = new QVBoxLayout(LayGeral);
    geral->setContentsMargins(6, 4, 6, 6);
    geral->setSpacing(3);

    // Title bar.
    auto *LayAdd = painel("LayAdd", LayGeral, geral);
    LbTopo = nomeadoRolagens(rotulo(QStringLiteral("Rolagens"), LayAdd), "LbTopo");
    QFont f = LbTopo->font();
    f.setPointSize(f.pointSize() + 3);
    f.setBold(true);
    LbTopo->setFont(f);
    LayAdd->layout()->addWidget(LbTopo);
    static_cast<QHBoxLayout *>(LayAdd->layout())->addStretch();
    BtnClose = nomeadoRolagens(new QPushButton(QStringLiteral("Fechar"), LayAdd), "BtnClose");
    LayAdd->layout()->addWidget(BtnClose);

    // Category buttons.
    Layout10 = painel("Layout10", LayGeral, geral);
    // The position in these two arrays is the category number. A click stores it in rAcao, and
    // Acao compares it with the category to highlight the button, so the order must stay in step
    // with the Categoria values.
    const char *legendas[] = {"Ataques", "Ataques\nEspeciais", "Testes de\nResistências", "Testes de\nHabilidades",
                              "Testes de\nPerícias", "Outros"};
    const char *botoes[] = {"BtnAtc", "BtnAtcEsp", "BtnTstRes", "BtnTstHab", "BtnTstPer", "BtnOut"};
    for (int i = 0; i < 6; ++i) {
        auto *b = nomeadoRolagens(new QPushButton(u8(legendas[i]), Layout10), botoes[i]);
        b->setProperty("Tag", i);
        b->setMinimumHeight(48);
        Layout10->layout()->addWidget(b);
        BtnCategorias << b;
        connect(b, &QPushButton::clicked, this, [this, i] { BtnAtcClick(i); });
    }

    // Two columns: what the roll is and whom it targets; the dice, the result and the picture.
    auto *colunas = new QHBoxLayout;
    colunas->setSpacing(8);
    geral->addLayout(colunas, 1);
    auto *esq = new QVBoxLayout;
    auto *dir = new QVBoxLayout;
    esq->setSpacing(3);
    dir->setSpacing(3);
    colunas->addLayout(esq, 5);
    colunas->addLayout(dir, 6);

    // Kind.
    LayRola = painel("LayRola", LayGeral, esq);
    LbTipo = nomeadoRolagens(rotulo(QStringLiteral("Ataque:"), LayRola), "LbTipo");
    CmbRola = nomeadoRolagens(new TComboTiposRolagem(LayRola), "CmbRola");
    CmbRola->setMinimumWidth(260);
    BtnInf = nomeadoRolagens(new QPushButton(QStringLiteral("?"), LayRola), "BtnInf");
    BtnInf->setFixedWidth(28);
    connect(BtnInf, &QPushButton::clicked, this, &TFrmRolagens::BtnInfClick);
    LayTstCD = painel("LayTstCD", LayRola, nullptr);
    LayTstCD->layout()->addWidget(rotulo(QStringLiteral("CD:"), LayTstCD));
    EdtCDT = nomeadoRolagens(new QLineEdit(LayTstCD), "EdtCDT");
    EdtCDT->setFixedWidth(50);
    LayTstCD->layout()->addWidget(EdtCDT);
    BtnCD = nomeadoRolagens(new QPushButton(QStringLiteral("CD"), LayTstCD), "BtnCD");
    LayTstCD->layout()->addWidget(BtnCD);
    for (QWidget *w : {static_cast<QWidget *>(LbTipo), static_cast<QWidget *>(CmbRola),
                       static_cast<QWidget *>(BtnInf), LayTstCD})
        LayRola->layout()->addWidget(w);
    static_cast<QHBoxLayout *>(LayRola->layout())->addStretch();

    LayBase = painel("LayBase", LayGeral, esq);
    LayBase->layout()->addWidget(rotulo(QStringLiteral("Base:"), LayBase));
    CmbBase = nomeadoRolagens(new QComboBox(LayBase), "CmbBase");
    CmbBase->setMinimumWidth(260);
    LayBase->layout()->addWidget(CmbBase);
    static_cast<QHBoxLayout *>(LayBase->layout())->addStretch();

    // Puts the radio buttons of a panel into one exclusive group. It collects the children that
    // exist at that moment, so it has to be called after the last button of the panel is created.
    const auto grupo = [](QWidget *p) {
        auto *g = new QButtonGroup(p);
        for (QRadioButton *r : p->findChildren<QRadioButton *>())
            g->addButton(r);
    };
    LayVtg = painel("LayVtg", LayGeral, esq);
    LayVtg->layout()->addWidget(rotulo(QStringLiteral("Rolagem:"), LayVtg));
    RbSortNor = radio(LayVtg, "RbSortNor", QStringLiteral("Normal"));
    RbIniVan = radio(LayVtg, "RbIniVan", QStringLiteral("Com Vantagem"));
    RbIniDes = radio(LayVtg, "RbIniDes", QStringLiteral("Com Desvantagem"));
    grupo(LayVtg);

    LayTpATQ = painel("LayTpATQ", LayGeral, esq);
    LayTpATQ->layout()->addWidget(rotulo(QStringLiteral("Ataque:"), LayTpATQ));
    RbTQ = radio(LayTpATQ, "RbTQ", QStringLiteral("Toque"));
    RbSP = radio(LayTpATQ, "RbSP", QStringLiteral("Surpresa"));
    RbNR = radio(LayTpATQ, "RbNR", QStringLiteral("Normal"));
    grupo(LayTpATQ);

    LayOutos = painel("LayOutos", LayGeral, esq, false);
    {
        EdtDesc = nomeadoRolagens(new QLineEdit(LayOutos), "EdtDesc");
        EdtDesc->setPlaceholderText(QStringLiteral("Descreva a Rolagem"));
        LayOutos->layout()->addWidget(EdtDesc);
        auto *linha = painel("LayTstAlvo", LayOutos, static_cast<QBoxLayout *>(LayOutos->layout()));
        linha->layout()->addWidget(rotulo(QStringLiteral("Teste:"), linha));
        RbSim = radio(linha, "RbSim", QStringLiteral("Sim"));
        RbNao = radio(linha, "RbNao", u8("Não"));
        grupo(linha);
        CmbTST = nomeadoRolagens(new QComboBox(linha), "CmbTST");
        CmbTST->addItems({QStringLiteral("FORT"), QStringLiteral("REF"), QStringLiteral("VON")});
        EdtCD = nomeadoRolagens(new QLineEdit(linha), "EdtCD");
        EdtCD->setPlaceholderText(QStringLiteral("CD"));
        EdtCD->setFixedWidth(50);
        CmbEFT = nomeadoRolagens(new QComboBox(linha), "CmbEFT");
        // The order of these items matters: when the table names an effect that is not in the
        // list, TAutoTimer picks index 3, Reduz, for a REF test and index 0, Anula, for the
        // others.
        CmbEFT->addItems({QStringLiteral("Anula"), QStringLiteral("Desacredita"), QStringLiteral("Parcial"),
                          QStringLiteral("Reduz")});
        CmbTpDano = nomeadoRolagens(new QComboBox(linha), "CmbTpDano");
        for (const char *t : {"Normal", "na Força", "na Destreza", "na Constituição", "na Inteligência",
                              "na Sabedoria", "no Carisma", "nos Dados de Vida"})
            CmbTpDano->addItem(u8(t));
        for (QWidget *w : {static_cast<QWidget *>(CmbTST), static_cast<QWidget *>(EdtCD),
                           static_cast<QWidget *>(CmbEFT), static_cast<QWidget *>(CmbTpDano)})
            linha->layout()->addWidget(w);
        static_cast<QHBoxLayout *>(linha->layout())->addStretch();
    }

    LaySec = painel("LaySec", LayGeral, esq);
    // painel made a horizontal box; turning its direction stacks the three long captions instead
    // of widening the column.
    static_cast<QHBoxLayout *>(LaySec->layout())->setDirection(QBoxLayout::TopToBottom);
    RbTstSec = radio(LaySec, "RbTstSec", QStringLiteral("Rolagens escondida no Escudo do Mestre"));
    RbTstNrm = radio(LaySec, "RbTstNrm", QStringLiteral("Rolagem Normal"));
    RbTstVer = radio(LaySec, "RbTstVer", QStringLiteral("Mostrar Rolagem do Mestre aos Jogadores"));
    grupo(LaySec);

    LayBlocos = painel("LayBlocos", LayGeral, esq);
    ChkBlocos = nomeadoRolagens(new QCheckBox(QStringLiteral("Iniciativas em Blocos (PDMs x PDJs)"), LayBlocos), "ChkBlocos");
    LayBlocos->layout()->addWidget(ChkBlocos);

    LayPer = painel("LayPer", LayGeral, esq);
    LayPer->layout()->addWidget(rotulo(QStringLiteral("Mostrar para:"), LayPer));
    RBPerAll = radio(LayPer, "RBPerAll", QStringLiteral("Todos"));
    RBPerSort = radio(LayPer, "RBPerSort", QStringLiteral("Sorteado"));
    RBMst = radio(LayPer, "RBMst", QStringLiteral("Mestre"));
    grupo(LayPer);
    RBPerSort->setChecked(true);

    // Targets.
    LayAlvos = painel("LayAlvos", LayGeral, esq);
    {
        GridPlays = nomeadoRolagens(new QTableWidget(0, 6, LayAlvos), "GridPlays");
        GridPlays->horizontalHeader()->hide();
        GridPlays->verticalHeader()->hide();
        GridPlays->setSelectionBehavior(QAbstractItemView::SelectRows);
        GridPlays->setSelectionMode(QAbstractItemView::SingleSelection);
        GridPlays->setEditTriggers(QAbstractItemView::NoEditTriggers);
        GridPlays->verticalHeader()->setDefaultSectionSize(22);
        // Columns 0 to 2 show the mark, the name and the type. Columns 3 to 5 hold the character
        // id, the creature id and the tendency; they are hidden but still needed, since the click
        // handlers read them back from the grid.
        for (int c = 3; c <= 5; ++c)
            GridPlays->setColumnHidden(c, true);
        GridPlays->setColumnWidth(0, 24);
        GridPlays->setColumnWidth(2, 56);
        // The signal gives the row first and the handler takes the column first, so the lambda
        // swaps them.
        connect(GridPlays, &QTableWidget::cellClicked, this,
                [this](int linha, int coluna) { GridPlaysCellClick(coluna, linha); });
        auto *filtros = new QWidget(LayAlvos);
        filtros->setObjectName(QStringLiteral("LayFiltros"));
        auto *fl = new QVBoxLayout(filtros);
        fl->setContentsMargins(0, 0, 0, 0);
        fl->addWidget(rotulo(QStringLiteral("Alvos:"), filtros));
        RbAlvAli = radio(filtros, "RbAlvAli", QStringLiteral("Aliados"));
        RbAlvIni = radio(filtros, "RbAlvIni", QStringLiteral("Inimigos"));
        RbAlvAll = radio(filtros, "RbAlvAll", QStringLiteral("Todos"));
        grupo(filtros);
        ChkMult = nomeadoRolagens(new QCheckBox(u8("Múltiplos"), filtros), "ChkMult");
        fl->addWidget(ChkMult);
        fl->addStretch();
        LayAlvos->layout()->addWidget(GridPlays);
        LayAlvos->layout()->addWidget(filtros);
        LayAlvos->setFixedHeight(120);
        for (QRadioButton *r : {RbAlvAli, RbAlvIni, RbAlvAll})
            connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
                // A change of filter fires toggled twice, for the button that goes off and for the
                // one that goes on. Reacting just to the latter rebuilds the list once, and the
                // two flags leave out changes made while the form is being set up.
                if (ligado && !Sessao().vMontando && Sessao().FormReady)
                    MontaAlvos();
            });
        connect(ChkMult, &QCheckBox::toggled, this, &TFrmRolagens::ChkMultChange);
    }

    // Dice area: rows and tiles placed by the layout pass.
    LayDados = nomeadoRolagens(new QWidget(LayGeral), "LayDados");
    LayDados->setMinimumHeight(120);
    // Kinds without dice or without the typed-dice row leave their place empty: the roll
    // button stays where the user last found it.
    guardaLugar(LayDados);
    // Lets eventFilter see when the dice area alone changes size, for instance because a
    // neighbouring panel was shown, and ask for a new layout pass.
    LayDados->installEventFilter(this);
    dir->addWidget(LayDados, 1);
    // The tiles all start in the first row; the layout pass moves each one to the row it belongs
    // to for the current size.
    for (int i = 1; i <= 4; ++i) {
        auto *linha = new QWidget(LayDados);
        linha->setObjectName(QStringLiteral("LayDados") + QString::number(i));
        LinhasDados << linha;
    }
    // Code below addresses the tiles by their index here: 0 is the d100, 1 the d20, 8 the d2 and 9
    // the second d20. The tests for an index under 9 show the usual tiles and leave the last one
    // hidden until a kind needs it.
    const int faces[] = {100, 20, 12, 10, 8, 6, 4, 3, 2, 22};
    for (int i = 0; i < 10; ++i) {
        TDado d;
        d.faces = faces[i];
        const QString sufixo = QString::number(d.faces);
        d.lay = new QFrame(LinhasDados[0]);
        d.lay->setObjectName(QStringLiteral("LayDD") + QString::number(i + 1));
        d.lay->setFrameShape(QFrame::StyledPanel);
        d.btn = new QToolButton(d.lay);
        d.btn->setObjectName(QStringLiteral("BtnD") + sufixo);
        // The opposed row (spell resistance, grapple) rolls a second d20: "d22" is its name only.
        d.btn->setText(QStringLiteral("d") + QString::number(d.faces == 22 ? 20 : d.faces));
        d.qd = new QLineEdit(d.lay);
        d.qd->setObjectName(QStringLiteral("EdtQD") + sufixo);
        d.qd->setPlaceholderText(QStringLiteral("Qtd"));
        d.sd = new QLineEdit(d.lay);
        d.sd->setObjectName(QStringLiteral("EdtSD") + sufixo);
        d.sd->setPlaceholderText(QStringLiteral("+"));
        d.lb = new QLabel(d.lay);
        d.lb->setAlignment(Qt::AlignCenter);
        Dados << d;
    }
    // These are second names for labels that belong to the tiles, not extra widgets. Their text
    // also affects the layout, since a tile with a caption gives up a strip of its button for it.
    LbD100 = Dados[0].lb;
    LbD100->setObjectName(QStringLiteral("LbD100"));
    LbD20 = Dados[1].lb;
    LbD20->setObjectName(QStringLiteral("LbD20"));
    LbD22 = Dados[9].lb;
    LbD22->setObjectName(QStringLiteral("LbD22"));

    pClima = nomeadoRolagens(new QFrame(LayGeral), "pClima");
    pClima->setFixedHeight(195);
    dir->addWidget(pClima);
    criaClima();

    LayFisico = painel("LayFisico", LayGeral, dir);
    {
        auto *l = LayFisico->layout();
        LbAcerto = nomeadoRolagens(rotulo(QStringLiteral("D20:"), LayFisico), "LbAcerto");
        EdtAc = nomeadoRolagens(new QLineEdit(LayFisico), "EdtAc");
        EdtCrit = nomeadoRolagens(new QLineEdit(LayFisico), "EdtCrit");
        LbDano = nomeadoRolagens(rotulo(QStringLiteral("Outros:"), LayFisico), "LbDano");
        EdtDn = nomeadoRolagens(new QLineEdit(LayFisico), "EdtDn");
        BtnManual = nomeadoRolagens(new QPushButton(QStringLiteral("Informar"), LayFisico), "BtnManual");
        for (QLineEdit *e : {EdtAc, EdtCrit, EdtDn})
            e->setFixedWidth(50);
        l->addWidget(LbAcerto);
        l->addWidget(EdtAc);
        l->addWidget(rotulo(QStringLiteral("Confirma:"), LayFisico));
        l->addWidget(EdtCrit);
        l->addWidget(LbDano);
        l->addWidget(EdtDn);
        l->addWidget(BtnManual);
        LayFisico->setToolTip(u8("Apenas o valor dos dados; os bônus devem estar acima."));
        guardaLugar(LayFisico);
        static_cast<QHBoxLayout *>(l)->addStretch();
    }

    LayBtnRol = painel("LayBtnRol", LayGeral, dir);
    BtnSort = nomeadoRolagens(new QPushButton(QStringLiteral("Rolar"), LayBtnRol), "BtnSort");
    BtnLimpSort = nomeadoRolagens(new QPushButton(QStringLiteral("Limpar"), LayBtnRol), "BtnLimpSort");
    LayTUR = painel("LayTUR", LayBtnRol, nullptr);
    BtnFinaliza = nomeadoRolagens(new QPushButton(QStringLiteral("Turno\nFinaliza"), LayTUR), "BtnFinaliza");
    LayTUR->layout()->addWidget(BtnFinaliza);
    BtnSort->setMinimumHeight(36);
    LayBtnRol->layout()->addWidget(BtnSort);
    LayBtnRol->layout()->addWidget(BtnLimpSort);
    LayBtnRol->layout()->addWidget(LayTUR);
    static_cast<QHBoxLayout *>(LayBtnRol->layout())->addStretch();

    // The results and a chosen target's page take turns in one slot of fixed height, so
    // choosing a target moves nothing above it.
    LayResultado = painel("LayResultado", LayGeral, dir, false);
    LayResultado->layout()->setContentsMargins(0, 0, 0, 0);
    LayResultado->setFixedHeight(kAlturaResultadoMin);
    auto *resultado = static_cast<QBoxLayout *>(LayResultado->layout());
    LayBot = painel("LayBot", LayResultado, resultado, false);
    LayBot->layout()->setContentsMargins(0, 0, 0, 0);
    MenResult = nomeadoRolagens(new QTextEdit(LayBot), "MenResult");
    MenResult->setReadOnly(true);
    LbCritico = nomeadoRolagens(rotulo(QString(), LayBot), "LbCritico");
    static_cast<QBoxLayout *>(LayBot->layout())->addWidget(MenResult, 1);
    LayBot->layout()->addWidget(LbCritico);

    WBImagem = nomeadoRolagens(new TPaginaLeitura(LayResultado), "WBImagem");
    resultado->addWidget(WBImagem);

    auto *LayOpcoes = painel("LayOpcoes", LayGeral, esq, false);
    LayImg = painel("LayImg", LayOpcoes, static_cast<QBoxLayout *>(LayOpcoes->layout()));
    ChKImg = nomeadoRolagens(new QCheckBox(u8("Ver Imagem e Descrição"), LayImg), "ChKImg");
    // Ticked before the signal is connected: ChKImgChange starts TResize, which is created further
    // down.
    ChKImg->setChecked(true);
    LayImg->layout()->addWidget(ChKImg);
    connect(ChKImg, &QCheckBox::toggled, this, &TFrmRolagens::ChKImgChange);
    LayArmas = painel("LayArmas", LayOpcoes, static_cast<QBoxLayout *>(LayOpcoes->layout()));
    ChkArmas = nomeadoRolagens(new QCheckBox(u8("Usar Também minhas Armas (Depende da liberação do Mestre)"), LayArmas),
                       "ChkArmas");
    LayArmas->layout()->addWidget(ChkArmas);
    // The attack list depends on this box, because Acao adds the sheet's own attacks to those of
    // the form when it is ticked. The whole category is therefore refilled, which also moves the
    // form to attacks if another category was on show.
    connect(ChkArmas, &QCheckBox::toggled, this, [this] {
        if (!Sessao().vMontando && Sessao().FormReady)
            BtnAtcClick(Categoria::Ataques);
    });
    LayPDA_PFE = painel("LayPDA_PFE", LayOpcoes, static_cast<QBoxLayout *>(LayOpcoes->layout()));
    ChkPDA_PFE = nomeadoRolagens(new QCheckBox(u8("Permitir uso de Pontos de Ação ou Fé após a rolagem"), LayPDA_PFE),
                         "ChkPDA_PFE");
    LayPDA_PFE->layout()->addWidget(ChkPDA_PFE);
    auto *Layout17 = painel("Layout17", LayOpcoes, static_cast<QBoxLayout *>(LayOpcoes->layout()));
    ChKDebug = nomeadoRolagens(new QCheckBox(u8("Enviar Depuração da Rolagem"), Layout17), "ChKDebug");
    Layout17->layout()->addWidget(ChKDebug);
    Layout17->hide();
    esq->addStretch();

    // The wait panel covers the whole form.
    PAguarde = nomeadoRolagens(new QFrame(this), "PAguarde");
    // The panel sits in no layout, so Aguarde and resizeEvent give it the size of the form. Its
    // filled background hides the widgets while they are rebuilt.
    PAguarde->setAutoFillBackground(true);
    {
        auto *l = new QVBoxLayout(PAguarde);
        auto *img = new QLabel(PAguarde);
        img->setObjectName(QStringLiteral("ImgAguarde"));
        img->setAlignment(Qt::AlignCenter);
        if (!Aparencia::Aguarde().isNull())
            img->setPixmap(Aparencia::Aguarde().scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        lblStatus = nomeadoRolagens(new QLabel(QStringLiteral("Montando"), PAguarde), "lblStatus");
        lblStatus->setAlignment(Qt::AlignCenter);
        lblStatus->installEventFilter(this);
        l->addStretch();
        l->addWidget(img);
        l->addWidget(lblStatus);
        l->addStretch();
    }
    PAguarde->hide();

    TResize = Shell::Temporizador(this, "TResize", 50);
    TAuto = Shell::Temporizador(this, "TAuto", 500);
    // Carries one deferred command, told by its Tag property: 0 refills the category, 1 sets up
    // the chosen kind and 2 applies the chosen base.
    TCMD = Shell::Temporizador(this, "TCMD", 100);
    TSetBando = Shell::Temporizador(this, "TSetBando", 10);
    TFecha = Shell::Temporizador(this, "TFecha", 1000);
    // TFechaTimer counts down one step per tick, so this timer has to go on repeating until the
    // count ends.
    TFecha->setSingleShot(false);
    connect(TResize, &QTimer::timeout, this, &TFrmRolagens::TResizeTimer);
    connect(TAuto, &QTimer::timeout, this, &TFrmRolagens::TAutoTimer);
    connect(TCMD, &QTimer::timeout, this, &TFrmRolagens::TCMDTimer);
    connect(TSetBando, &QTimer::timeout, this, &TFrmRolagens::TSetBandoTimer);
    connect(TFecha, &QTimer::timeout, this, &TFrmRolagens::TFechaTimer);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmRolagens::BtnCloseClick);
    connect(CmbRola, &QComboBox::currentIndexChanged, this, [this] {
        // Changes made by code, changes before the first layout pass has ended and an emptied
        // choice set nothing up. A real choice is run by TCMD a moment later, which gives the wait
        // panel a chance to be painted first.
        if (Sessao().vMontando || !Sessao().FormReady || CmbRola->currentIndex() < 0)
            return;
        TCMD->setProperty("Tag", 1);
        Aguarde(true, QStringLiteral("Montando"));
        TCMD->start();
    });
    connect(CmbBase, &QComboBox::currentIndexChanged, this, [this] {
        // The same guard as for the kind: the base list is refilled by code whenever the kind
        // changes, and that must not count as the user's choice.
        if (Sessao().vMontando || !Sessao().FormReady || CmbBase->currentIndex() < 0)
            return;
        TCMD->setProperty("Tag", 2);
        Aguarde(true, QStringLiteral("Montando"));
        TCMD->start();
    });
    // The weather kinds are tested first because they are rolled by ClimaTempo whatever is wired.
    // After them a wired configuration takes the click, and the form's own BtnSortClick answers
    // when there is none.
    connect(BtnSort, &QPushButton::clicked, this, [this] {
        if (tipoClima())
            ClimaTempo();
        else if (IConfiguracaoRolagem *c = VizinhosRolagem().configuracao)
            c->BtnSortClick();
        else
            BtnSortClick();
    });
    connect(BtnManual, &QPushButton::clicked, this, &TFrmRolagens::BtnManualClick);
    connect(BtnLimpSort, &QPushButton::clicked, this, &TFrmRolagens::BtnLimpSortClick);
    LigaOpcoes();
}

// ---- Showing and layout ---------------------------------------------------------------

int TFrmRolagens::AlturaResultado(int abaixoDosDados)
{
    // Up to half of what lies below the top of the dice, never less than the results need.
    return std::clamp(abaixoDosDados / 2 - 20, kAlturaResultadoMin, 400);
}

// Spontaneous events come from the window system, for instance when a minimised window is
// restored. They must not reset a roll in progress, so FormShow runs just for a showing asked for
// by the program.
void TFrmRolagens::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    if (!ev->spontaneous())
        FormShow();
}

// Brings the form to the state of a fresh opening, whatever the last roll left. It chooses no
// category or kind itself: it ends by starting TResize, whose pass leads on to TAutoTimer, because
// mostrar has cleared FormReady.
void TFrmRolagens::FormShow()
{
    traceRolagens("FormShow");
    TSessao &s = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    TVizinhosRolagem &v = VizinhosRolagem();
    // The caption names who rolls: the tracker's combatant (its name cell), not the sheet loaded last.
    const bool rastreador = s.OrgPDJ.isEmpty() && contem(s.CallingFormName, "FrmINI");
    const QString nome = rastreador ? chama(v.rastreador.celula, 1) : chama(v.ficha.nome);
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + nome);
    Aparencia::Tema(this);
    Aparencia::SetSize(this);

    // Three things can tick the box: a campaign setting other than Não, action points above zero,
    // or faith points above zero together with talent 504. With the setting at Não, 0 action
    // points and 2 faith points, it depends on the talent being in the list.
    ChkPDA_PFE->setChecked(Campanha().vPDA_PFE != u8("Não") || chama(v.ficha.pontosAcao) > 0
                           || (chama(v.ficha.pontosFe) > 0
                               && Uteis::ListContains(QStringLiteral("504"), chama(v.ficha.talentos), true, false, true)));
    // These start hidden so that nothing of the last category shows through. Ver brings back the
    // panels the new category needs, and ImagemAlvo the page and its box once a target is clicked.
    for (QWidget *w : {LayBase, LayVtg, LayTpATQ, LayOutos, LayBlocos, LayAlvos, static_cast<QWidget *>(WBImagem),
                       LayImg})
        w->hide();
    LaySec->setVisible(s.vMestre);
    pClima->setFixedHeight(195);
    RbNao->setChecked(true);
    RbSortNor->setChecked(true);
    RbNR->setChecked(true);
    RbTstNrm->setChecked(true);
    {
        // The blocker keeps this reset away from ChkMultChange, which answers the user's ticks by
        // starting the warband question.
        const QSignalBlocker b(ChkMult);
        ChkMult->setChecked(false);
    }
    BtnSort->setEnabled(true);
    for (int i = 0; i < Dados.size(); ++i) {
        Dados[i].lay->setVisible(i < 9);
        // Quantities and bonuses are emptied from the d20, index 1, down to the d2, index 8.
        if (i >= 1 && i <= 8) {
            Dados[i].qd->clear();
            Dados[i].sd->clear();
        }
    }
    {
        // Blocked so that emptying the choice is not taken as a change of kind.
        const QSignalBlocker b(CmbRola);
        CmbRola->setCurrentIndex(-1);
    }
    LbAcerto->setText(QStringLiteral("D20:"));
    LbDano->setText(QStringLiteral("Outros:"));
    LbTopo->setText(QStringLiteral("Rolagens"));
    LbD100->setText(QStringLiteral("Sorte"));
    e.vATQ_AE.clear();
    e.InfAc = 0;
    e.InfDn = 0;
    EdtAc->clear();
    EdtDn->clear();
    e.uRola = 0;
    ChkBlocos->setChecked(Campanha().vBlocos);
    // An opening must not inherit the flag from a set-up that was cut short, or the change
    // handlers would ignore the user.
    s.vMontando = false;
    Aguarde(true, QStringLiteral("Ajustando"));
    {
        // The tracker starts on allies and the other callers on enemies. Checking one button
        // unchecks the other, so both are blocked to avoid a list built too early. RbAlvAll needs
        // no blocker: it can just be turned off here, and its handler ignores that.
        const QSignalBlocker a(RbAlvAli), b(RbAlvIni);
        (contem(s.CallingFormName, "FrmINI") ? RbAlvAli : RbAlvIni)->setChecked(true);
    }
    Shell::Erguer(this);
    // The tiles are placed from the real width and height of the dice area, so the pass runs from
    // the timer, after the show event has been handled.
    TResize->start();
    traceRolagens("FormShow_End");
}

void TFrmRolagens::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // The wait panel has no layout to follow the form, so it is resized here even when no pass is
    // started.
    PAguarde->setGeometry(rect());
    // The first resize after a layout pass is the pass's own.
    if (Sessao().FormReady && !vLayoutAtivo && isVisible())
        TResize->start();
    vLayoutAtivo = false;
}

// Watches two objects: the dice area for its size and the status label for a double click. The
// event is passed on in both cases. The flag vLayoutAtivo is shared with resizeEvent, so whichever
// of the two sees a resize first after a pass clears it.
bool TFrmRolagens::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == LayDados && ev->type() == QEvent::Resize) {
        if (Sessao().FormReady && !vLayoutAtivo && isVisible())
            TResize->start();
        vLayoutAtivo = false;
    } else if (obj == lblStatus && ev->type() == QEvent::MouseButtonDblClick) {
        // Takes down a wait panel that is still up. The timers and the work behind it go on.
        PAguarde->hide();
    }
    return QWidget::eventFilter(obj, ev);
}

void TFrmRolagens::Aguarde(bool visivel, const QString &texto)
{
    // An empty text keeps the last one, so a caller can show or hide the panel without choosing a
    // caption.
    if (!texto.isEmpty())
        lblStatus->setText(texto);
    PAguarde->setGeometry(rect());
    PAguarde->setVisible(visivel);
    // Raised above its siblings each time, since it must cover widgets that may have been raised
    // or created after it.
    if (visivel)
        PAguarde->raise();
}

// The layout pass: fits the target grid, decides which tiles the kind on show uses, spreads them
// over the rows and sizes the category buttons. It can be repeated at will, since it works
// everything out again from the current sizes and kind. The first pass after an opening also
// starts the automatic step.
void TFrmRolagens::TResizeTimer()
{
    traceRolagens("TResizeTimer");
    // Set before any geometry changes, so that the resize caused by this pass is not answered with
    // another one.
    vLayoutAtivo = true;
    TResize->stop();
    TSessao &s = Sessao();
    const bool magias = contem(s.CallingFormName, "FrmMagias");
    // The name column gets what the mark and type columns leave, but at least 60 pixels: a view of
    // 300 gives 220, one of 120 gives 60 instead of 40.
    GridPlays->setColumnWidth(1, std::max(60, GridPlays->viewport()->width() - 24 - 56));
    for (int i = 0; i < Dados.size(); ++i)
        Dados[i].lay->setVisible(i < 9);

    const int W = LayDados->width();
    const int H = LayDados->height();
    const Rolagem::TTamanhoDados t = Rolagem::TamanhoDados(W, H, magias);
    // The tiles are drawn at no less than 8 pixels, while vTamanho keeps the size as it was
    // calculated.
    const int u = std::max(t.u, 8);
    vTamanho = t.u;
    // Ver passes this row count on when it decides which panels to show, so it reflects the last
    // layout pass.
    EstadoRolagem().QtdLin = t.linhas;

    // Kind-specific tiles.
    const QString tipo = CmbRola->currentIndex() >= 0 ? CmbRola->currentText() : QString();
    // Kinds drawn without dice use no row at all, which hides the tiles through their parents
    // whatever their own visibility is.
    bool semDados = false;
    if (!tipo.isEmpty()) {
        if (tipo == u8("Direção") || tipo.contains(QLatin1String("Hora ")))
            semDados = true;
        if (tipo == QLatin1String("Sortear um Personagem")) {
            semDados = true;
            LayFisico->hide();
        }
        // A test or an initiative uses a single die. When the kind's text contains 100 that is the
        // d100, otherwise the d20. The chosen die gets quantity 1 and the other is emptied, so
        // that a quantity left from the previous kind is not rolled along.
        if (!semDados && (tipo.contains(QLatin1String("Teste de")) || tipo == QLatin1String("Iniciativa"))) {
            const bool cem = tipo.contains(QLatin1String("100"));
            for (int i = 0; i < Dados.size(); ++i)
                Dados[i].lay->setVisible(i == (cem ? 0 : 1));
            Dados[cem ? 0 : 1].qd->setText(QStringLiteral("1"));
            Dados[cem ? 1 : 0].qd->clear();
        }
        if (tipo == QLatin1String("AE_Agarrar") || tipo == QLatin1String("AE_Imobilizar")
            || tipo == QLatin1String("AE_Atropelar") || tipo == u8("AE_Encontrão")) {
            // The second d20 takes the place of the d2, so the number of tiles on show, and with
            // it the plan of the rows, stays the same.
            Dados[9].lay->show();
            Dados[8].lay->hide();
        }
    }
    // Rolls that come from the spells form use the second d20 whatever the kind is.
    if (magias) {
        Dados[9].lay->show();
        Dados[8].lay->hide();
    }

    // Tiles into rows, rows stacked from the top, each centred by its spacer.
    const QList<int> porLinha = Rolagem::DadosPorLinha(t.linhas, magias);
    const int linhasUsadas = semDados ? 0 : t.linhas;
    for (int r = 0; r < 4; ++r) {
        QWidget *linha = LinhasDados[r];
        const bool usa = r < linhasUsadas;
        linha->setVisible(usa);
        if (!usa)
            continue;
        // Rows are u pixels high with one pixel between them: at a size of 40 they start at 0, 41
        // and 82.
        linha->setGeometry(0, r * (u + 1), W, u);
        QList<TDado *> nesta;
        // Tiles of this row by their place in the order (d2 and d22 share a place).
        int inicio = 0;
        // The row's first tile comes after those planned for the rows above. With a plan of 3, 3
        // and 3 tiles the third row starts at index 6. Hidden tiles still count, so hiding one
        // does not pull others up from the next row.
        for (int x = 0; x < r; ++x)
            inicio += porLinha.value(x);
        // isHidden tells whether the tile itself was hidden. isVisible would also be false for a
        // tile whose row or form is not on screen yet, and the row would come out empty.
        for (int i = inicio; i < inicio + porLinha.value(r) && i < Dados.size(); ++i)
            if (!Dados[i].lay->isHidden())
                nesta << &Dados[i];
        // The last row in use also takes the visible tiles beyond the plan. This is how the second
        // d20, the last in the order, gets its place.
        if (r == linhasUsadas - 1)
            for (int i = inicio + porLinha.value(r); i < Dados.size(); ++i)
                if (!Dados[i].lay->isHidden())
                    nesta << &Dados[i];
        const int n = static_cast<int>(nesta.size());
        // The spacer is worked out from the number of tiles really shown, so a row with a single
        // die is centred too.
        const int esp = Rolagem::Espacador(W, n, u, t.linhas);
        for (int j = 0; j < nesta.size(); ++j) {
            TDado &d = *nesta[j];
            d.lay->setParent(linha);
            // A tile is twice as wide as high: the button fills the left square, with the quantity
            // at the top right and the bonus at the bottom right. At a size of 40 that makes a
            // tile of 80 by 40.
            d.lay->setGeometry(esp + Rolagem::PosicaoDado(j, u), 0, 2 * u, u);
            // The boxes of these three dice are 4 pixels shorter: at a size of 40 they get 16
            // pixels and the others 20. No box goes below 10.
            const int reduz = (d.faces == 100 || d.faces == 20 || d.faces == 22) ? 4 : 0;
            const int alturaCaixa = std::max(10, u / 2 - reduz);
            // A tile with a caption gives the lowest 14 pixels of the button's square to its
            // label. Setting or clearing that text therefore needs a new layout pass to show
            // properly.
            d.btn->setGeometry(0, 0, u, u - (d.lb->text().isEmpty() ? 0 : 14));
            d.lb->setGeometry(0, u - 14, u, 14);
            d.lb->setVisible(!d.lb->text().isEmpty());
            d.qd->setGeometry(u, 0, u - 2, alturaCaixa);
            d.sd->setGeometry(u, u - alturaCaixa, u - 2, alturaCaixa);
            QFont fonte = d.qd->font();
            fonte.setPixelSize(std::max(8, u / 3));
            d.qd->setFont(fonte);
            d.sd->setFont(fonte);
            QFont fb = d.btn->font();
            fb.setPixelSize(std::max(8, u / 3));
            fb.setBold(true);
            d.btn->setFont(fb);
            // Changing the parent hides a widget, so each placed tile has to be shown again.
            d.lay->show();
        }
    }

    // Category buttons share the row by their captions' widths.
    const int V = Layout10->width();
    const double partes[] = {7.27, 5.71, 5, 5.71, 5.71, 7.27};
    // The figures are divisors of the row's width, so the smallest gives the widest button: in a
    // row of 800 pixels the third button gets 800 / 5 = 160, less 12 for the spacing, which is
    // 148.
    for (int i = 0; i < BtnCategorias.size(); ++i)
        BtnCategorias[i]->setMinimumWidth(static_cast<int>(Uteis::ArredondaPar(V / partes[i])) - 12);

    // The slot keeps one height: one that followed the window's would raise the form's least
    // height with every pass, and a window that grows to its content would grow past the screen.
    LayResultado->setFixedHeight(kAlturaResultadoMin);
    lblStatus->setText(QStringLiteral("Montando"));

    // FormReady is still false on the first pass after an opening. That pass starts the automatic
    // step and leaves the wait panel up for it; later passes take the panel down themselves.
    if (!s.FormReady) {
        TAuto->start();
    } else {
        Aguarde(false);
        ReiniciaPollers();
    }
    s.FormReady = true;
    traceRolagens("TResizeTimer_End");
}

// Puts the refresh of the sheet and of the tracker back to 500 ms, the counterpart of pausaFicha.
// Each one is touched just if its form exists and has a poller wired.
void TFrmRolagens::ReiniciaPollers()
{
    TVizinhosRolagem &v = VizinhosRolagem();
    if (existe(v.ficha.existe) && v.ficha.poller)
        v.ficha.poller(500);
    if (existe(v.rastreador.existe) && v.rastreador.poller)
        v.rastreador.poller(500);
}

// ---- Category fill and panels -----------------------------------------------------------

int TFrmRolagens::CategoriaAtual() const { return EstadoRolagem().rAcao; }

// Fills the kind list for the category in rAcao, which the caller must set first, and shows the
// panels and targets that go with it. The data is gathered into one structure, and
// Rolagem::TiposDaCategoria makes the list from it. vMontando is on for the whole method and off
// at its end, so a caller that goes on choosing a kind by code has to set it again.
void TFrmRolagens::Acao()
{
    TEstadoRolagem &e = EstadoRolagem();
    Uteis::ProcAtual() = QStringLiteral("FrmRolagens.Acao (") + QString::number(e.rAcao) + QLatin1Char(')');
    Uteis::TraceProc();
    TSessao &s = Sessao();
    TVizinhosRolagem &v = VizinhosRolagem();
    const int cat = e.rAcao;
    s.vMontando = true;
    e.vPerguntar = true;
    e.bando.atuante = false;
    BtnSort->setEnabled(true);
    // A roll for a spell keeps the warband count already answered for it. Any other caller starts
    // again with one unit and no warband as target.
    if (!contem(s.CallingFormName, "FrmMagias")) {
        e.bando.alvo = false;
        e.bando.unidades = 1;
    }
    if ((cat == 0 || cat == 1) && !e.alvosPreSelecionados.isEmpty()) {
        const QSignalBlocker b(ChkMult);
        // AtacarToken adds a name and a position for each token. When neither holds a comma, one
        // token leaves one comma in the list and two leave three, so more than 2 means several
        // targets.
        ChkMult->setChecked(e.alvosPreSelecionados.count(QLatin1Char(',')) > 2);
        // Targets picked beforehand may belong to either side, so the filter is opened to all of
        // them. The grid is rebuilt further down, which makes the button's own signal unnecessary.
        const QSignalBlocker r(RbAlvAll);
        RbAlvAll->setChecked(true);
    }
    for (int i = 0; i < BtnCategorias.size(); ++i) {
        auto *ef = BtnCategorias[i];
        ef->setProperty("escolhido", i == cat);
        ef->setStyleSheet(i == cat ? QStringLiteral("font-weight: bold; border: 1px solid palette(highlight);")
                                   : QString());
    }
    {
        const QSignalBlocker b(CmbRola);
        CmbRola->clear();
    }
    LbTopo->setText(QStringLiteral("Rolagens"));
    // An empty caption means there is nothing to change, and the label keeps its text.
    const QString critico = Rolagem::RotuloCritico(Campanha().vSecessoFalahas, cat, true);
    if (!critico.isEmpty())
        LbCritico->setText(critico);

    Rolagem::TFontesTipos f;
    f.orgPDJ = s.OrgPDJ;
    f.callingFormName = s.CallingFormName;
    f.armasProprias = ChkArmas->isChecked();
    f.armaFornecida = Uteis::GetTag(Rolagem::ArmaFornecidaAtiva(), QStringLiteral("NM_ARM"));
    f.beneficios = s.vBENEFICIOS;
    // The hooks and the database may throw. What was read before the failure stays in the
    // structure, and the list is then filled from that.
    try {
        // The sheet's attacks serve the sheet itself, and also a form when the box for the
        // character's own weapons is ticked.
        if (s.OrgPDJ == QLatin1String("Ficha") || (s.OrgPDJ == QLatin1String("Forma") && f.armasProprias))
            f.ataquesFicha = chama(v.ficha.ataques);
        if (s.OrgPDJ == QLatin1String("Aliados"))
            f.ataquesCriatura = chama(v.aliados.ataques);
        if (s.OrgPDJ == QLatin1String("Forma"))
            f.ataquesCriatura = chama(v.formas.ataques);
        // The weapons come from the tracker's current row, so the list belongs to the combatant
        // selected when the category is filled.
        if (existe(v.rastreador.existe)) {
            f.rastreadorComCombatentes = existe(v.rastreador.temCombatentes);
            f.armasRastreador = chama(v.rastreador.celula, 13);
        }
        f.nomeItem = [](const QString &id) { return Uteis::ItemLookup(id, QStringLiteral("ITEM"), QString()); };
        // Each origin has its own source of similar spells, and just the one that matches who
        // rolls is asked.
        f.similaresMagia = (s.OrgPDJ == QLatin1String("Ficha") && existe(v.ficha.similaresMagia))
                           || (s.OrgPDJ == QLatin1String("Aliados") && existe(v.aliados.similaresMagia))
                           || (s.OrgPDJ == QLatin1String("Forma") && existe(v.formas.similaresMagia));
        f.especiais = chama(v.ficha.especiais);
        f.nomeAcao = chama(v.acoes.nomeAcao);
        f.nomeMagia = chama(v.magias.nomeMagia);
        // Skills are read from the database for this category alone, which spares the other
        // categories the query. The condition is built from the sources the campaign uses.
        if (cat == Categoria::Pericias) {
            Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("pericias"),
                                                     QStringLiteral("PERICIA"), Rolagem::CondicaoPericias(Campanha().vFontes),
                                                     QString()));
            while (rr.next())
                f.pericias << rr.value(u"PERICIA");
        }
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("FrmRolagens.Acao: ") + QString::fromUtf8(ex.what()));
    }
    {
        // The list fills with no kind chosen: a kind on show is one whose set-up has run,
        // and the user's pick of the first one is a change like any other.
        const QSignalBlocker b(CmbRola);
        CmbRola->addItems(Rolagem::TiposDaCategoria(cat, f));
        CmbRola->setCurrentIndex(-1);
    }
    LbTipo->setText(Rolagem::RotuloTipo(cat));
    // The eight flags are the category's standard request to Ver, kept in one table so that
    // DadosDoTipo can repeat the same call.
    const Rolagem::TArgumentosVer a = Rolagem::ArgumentosCategoria(cat);
    if (cat == Categoria::Ataques) {
        const Rolagem::TTituloAtaque t = Rolagem::TituloAtaque(e.rAuto, e.vATQ_AE, s.vAguardando);
        LbTopo->setText(t.titulo);
        // The special attack held in the state belongs to one request. It is dropped when the
        // title shows that the form was not opened for it.
        if (t.limpaAtaqueEspecial)
            e.vATQ_AE.clear();
        // The targets are read before the warband question, and atuante is settled before
        // MontaAlvos, which passes it on to the marking. vAlvosLidos spares MontaAlvos a second
        // read.
        LerAlvos();
        if (vGrupoAlvos() && contem(s.CallingFormName, "FrmINI"))
            e.bando.atuante = !chama(v.rastreador.celula, 38).trimmed().isEmpty();
        MontaAlvos();
        Ver(a.bz, a.vtg, a.tpAtq, a.sel, a.otr, a.sec, a.alv, a.dd);
        // Each origin remembers its last attack under a key of its own: the sheet, the form and
        // the ally do not overwrite each other's. With an empty origin, as for the tracker,
        // nothing is remembered.
        QString lembrado;
        if (s.OrgPDJ == QLatin1String("Ficha"))
            lembrado = chama(v.ficha.ler, QStringLiteral("Ataques"), QStringLiteral("Ultimo"));
        else if (s.OrgPDJ == QLatin1String("Forma"))
            lembrado = chama(v.ficha.ler, QStringLiteral("Ataques"), QStringLiteral("Forma"));
        else if (s.OrgPDJ == QLatin1String("Aliados"))
            lembrado = chama(v.ficha.ler, QStringLiteral("PetFavorito"), QStringLiteral("Ataque"));
        // A remembered attack that is no longer in the list gives -1 and leaves no kind chosen.
        // The change starts no set-up here because vMontando is on.
        if (!lembrado.isEmpty())
            CmbRola->setCurrentIndex(CmbRola->findText(lembrado));
    } else {
        LbTopo->setText(Rolagem::TituloCategoria(cat));
        e.vATQ_AE.clear();
        // The last skill is kept by its position, saved in TrocaTipo. The range test covers a list
        // that has become shorter since then.
        if (cat == Categoria::Pericias && e.indicePericia >= 0 && e.indicePericia < CmbRola->count())
            CmbRola->setCurrentIndex(e.indicePericia);
        if (cat == Categoria::AtaquesEspeciais || cat == Categoria::Outras) {
            Ver(a.bz, a.vtg, a.tpAtq, a.sel, a.otr, a.sec, a.alv, a.dd);
            if (cat == Categoria::Outras)
                CmbRola->setCurrentIndex(CmbRola->findText(QStringLiteral("Outras Rolagens")));
            MontaAlvos();
        } else {
            Ver(a.bz, a.vtg, a.tpAtq, a.sel, a.otr, a.sec, a.alv, a.dd);
        }
    }
    s.vMontando = false;
}

// Shows and hides the panels. The arguments are what the category asks for; Rolagem::Ver weighs
// them against the kind on show, the campaign's rules and the caller's state, and this method
// gathers that context and applies the answer.
void TFrmRolagens::Ver(bool Bz, bool Vtg, bool TpATQ, bool Sel, bool Otr, bool Sec, bool Alv, bool DD)
{
    TSessao &s = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    TVizinhosRolagem &v = VizinhosRolagem();
    Rolagem::TContextoVer c;
    c.categoria = e.rAcao;
    c.linhas = e.QtdLin;
    c.tipo = CmbRola->currentIndex() >= 0 ? CmbRola->currentText() : QString();
    c.vantagem = Campanha().vVantagem;
    c.mestre = s.vMestre;
    c.aguardando = s.vAguardando;
    c.rAuto = e.rAuto;
    c.repeteMagia = e.repeteMagia;
    c.pdaPfe = Campanha().vPDA_PFE;
    c.pontosAcao = chama(v.ficha.pontosAcao);
    c.pontosFe = chama(v.ficha.pontosFe);
    c.talento504 = Uteis::ListContains(QStringLiteral("504"), chama(v.ficha.talentos), true, false, true);
    const Rolagem::TPaineis p = Rolagem::Ver({Bz, Vtg, TpATQ, Sel, Otr, Sec, Alv, DD}, c);
    LayBase->setVisible(p.base);
    LayVtg->setVisible(p.vantagem);
    LayTpATQ->setVisible(p.tipoAtaque);
    LayOutos->setVisible(p.outros);
    // The answer is forced to No just when asked for. In other cases the user's choice between Sim
    // and Não stays as it is.
    if (p.marcaNao)
        RbNao->setChecked(true);
    ChkMult->setVisible(p.multiplos);
    LaySec->setVisible(p.secreto);
    LayBlocos->setVisible(p.blocos);
    LayPer->setVisible(p.sorteio);
    LayAlvos->setVisible(p.alvos);
    pClima->setVisible(p.clima);
    LayDados->setVisible(p.dados);
    // Shown for every category. The layout pass hides it again for Sortear um Personagem, so a
    // call of Ver should be followed by TResize, as DadosDoTipo does.
    LayFisico->setVisible(true);
    LbD22->setText(QStringLiteral("RM"));
    LbD20->setText(QStringLiteral("Acerto"));
    LayTstCD->setVisible(p.cdTeste);
    LayPDA_PFE->setVisible(p.pontos);
}

// ---- Targets ----------------------------------------------------------------------------

void TFrmRolagens::LerAlvos()
{
    try {
        // When the tracker opens the form and no target list exists yet, the list is built first,
        // so that the read that follows has something to find.
        if (vAlvos().isEmpty() && contem(Sessao().CallingFormName, "FrmINI"))
            Uteis::ListaAlvos(false);
        Uteis::ReadTargets();
        // Set after the read has succeeded, so that after a failure MontaAlvos tries once more.
        vAlvosLidos = true;
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("FrmRolagens.LerAlvos: ") + QString::fromUtf8(ex.what()));
    }
}

// Enemies are the fallback, also when no button is checked.
QString TFrmRolagens::Filtro() const
{
    if (RbAlvAli->isChecked())
        return QStringLiteral("Aliados");
    if (RbAlvAll->isChecked())
        return QStringLiteral("Todos");
    return QStringLiteral("Inimigos");
}

// Rebuilds the target grid: reads the targets unless LerAlvos has just done so, adds the
// campaign's characters where the filter wants them, lets Rolagem choose and mark the rows, and
// writes them out. Marks set by clicks live just in the grid, so a rebuild replaces them with
// those MarcaAlvos gives.
void TFrmRolagens::MontaAlvos()
{
    traceRolagens("MontaAlvos");
    TSessao &s = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    QList<Rolagem::TPersonagemAlvo> pdjs;
    if (!vAlvosLidos)
        LerAlvos();
    // The flag is good for one rebuild. The next call, for instance after a change of filter,
    // reads the targets again.
    vAlvosLidos = false;
    try {
        const QString filtro = Filtro();
        if (const auto cmp = Uteis::IdValido(s.vID_CMP);
            cmp && (filtro == QLatin1String("Todos") || (filtro == QLatin1String("Aliados") && vAlvos().isEmpty()))) {
            Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                     QStringLiteral("ID,TP,NOME,OUTROS"),
                                                     QStringLiteral("TP = 'PDJ' and ID_CMP = ") + QString::number(*cmp)
                                                         + QStringLiteral(" order by ID"),
                                                     QString()));
            while (rr.next())
                pdjs.append({rr.value(u"ID"), rr.value(u"TP"), rr.value(u"NOME"), rr.value(u"OUTROS")});
        }
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("FrmRolagens.MontaAlvos: ") + QString::fromUtf8(ex.what()));
    }
    // Runs after the catch too: if the database fails, the rows from the target list are still
    // shown, just without the fetched characters.
    QList<Rolagem::TLinhaAlvo> linhas = Rolagem::LinhasAlvos(Filtro(), e.rAcao, pdjs, vAlvos());
    Rolagem::MarcaAlvos(linhas, e.alvosPreSelecionados, e.UltimoAlvo, e.bando.atuante);
    // Going through zero rows discards the old items and the selection, so that nothing of the
    // previous list remains in the new rows.
    GridPlays->setRowCount(0);
    GridPlays->setRowCount(static_cast<int>(linhas.size()));
    for (int r = 0; r < linhas.size(); ++r) {
        const Rolagem::TLinhaAlvo &l = linhas[r];
        const QString celulas[] = {l.marca, l.nome, l.tipo, l.idPer, l.idMon, l.tend};
        for (int c = 0; c < 6; ++c)
            GridPlays->setItem(r, c, new QTableWidgetItem(celulas[c]));
    }
}

// Reads the rows back from the grid, lets CliqueAlvo work out the marks and the last target, and
// writes the mark column again. One click can change several marks, depending on the category and
// on whether several targets are allowed. The picture and the warband question follow from the new
// state.
void TFrmRolagens::GridPlaysCellClick(int coluna, int linha)
{
    Q_UNUSED(coluna);
    traceRolagens("GridPlaysCellClick");
    if (linha < 0 || linha >= GridPlays->rowCount())
        return;
    TEstadoRolagem &e = EstadoRolagem();
    QList<Rolagem::TLinhaAlvo> linhas;
    for (int r = 0; r < GridPlays->rowCount(); ++r) {
        // A cell without an item reads as empty, so a half-filled row does no harm here.
        const auto cel = [&](int c) { return GridPlays->item(r, c) ? GridPlays->item(r, c)->text() : QString(); };
        linhas.append({cel(0), cel(1), cel(2), cel(3), cel(4), cel(5)});
    }
    Rolagem::CliqueAlvo(linhas, linha, e.rAcao, ChkMult->isChecked(), e.UltimoAlvo);
    for (int r = 0; r < linhas.size(); ++r)
        GridPlays->item(r, 0)->setText(linhas[r].marca);
    if (ChKImg->isChecked())
        ImagemAlvo(linha);
    // Asked when the click leaves the row marked. Taking a mark away needs no count.
    if (vGrupoAlvos() && e.rAcao == Categoria::Ataques && linhas[linha].marcada())
        PerguntaBando(linha);
}

// Finds a picture and a description for the clicked target and shows them in place of the results.
// Sources are tried from the most particular to the most general: the campaign's picture with the
// model, the campaign's without it, then the creature's own. Each step runs just if the ones
// before gave nothing.
void TFrmRolagens::ImagemAlvo(int linha)
{
    const auto cel = [&](int c) { return GridPlays->item(linha, c) ? GridPlays->item(linha, c)->text() : QString(); };
    const QString nome = cel(1);
    const QString tipo = cel(2);
    const QString idMon = Uteis::TargetField(nome, QStringLiteral("ID_MON"));
    const bool tracker = contem(Sessao().CallingFormName, "FrmINI");
    QString imagem, descricao;
    try {
        // Creatures take their description from the monster table; player and master characters
        // take theirs from the campaign's character row.
        if (tipo != QLatin1String("PDJ") && tipo != QLatin1String("PDM")) {
            if (const auto id = Uteis::IdValido(idMon)) {
                Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("monstro"),
                                                         QStringLiteral("MONSTRO,IDENTIFICAR"),
                                                         QStringLiteral("ID = ") + QString::number(*id), QString()));
                if (rr.next())
                    descricao = Rolagem::DescricaoCriatura(rr.value(u"MONSTRO"), rr.value(u"IDENTIFICAR"));
            }
            // The tracker's column 38 holds a warband's unit count, never a picture address.
            if (tracker) {
                const QString idMod = chama(VizinhosRolagem().rastreador.celula, 24);
                imagem = imagemCampanha(idMon, idMod);
            }
            if (imagem.isEmpty())
                imagem = imagemCampanha(idMon, QString());
            if (imagem.isEmpty())
                imagem = imagemMonstro(idMon);
        } else if (const auto id = Uteis::IdValido(cel(3))) {
            Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                     QStringLiteral("RESUMO,OUTROS,INICIATIVA"),
                                                     QStringLiteral("ID = ") + QString::number(*id), QString()));
            if (rr.next()) {
                // For a character the picture address is read from the column INICIATIVA, and the
                // creature pictures are used when that column is empty.
                imagem = rr.value(u"INICIATIVA");
                descricao = rr.value(u"RESUMO");
                const QString outros = rr.value(u"OUTROS");
                if (!outros.trimmed().isEmpty())
                    descricao += QStringLiteral(", ") + outros;
            }
            if (imagem.isEmpty())
                imagem = imagemCampanha(idMon, QString());
            if (imagem.isEmpty())
                imagem = imagemMonstro(idMon);
        }
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("FrmRolagens.GridPlaysCellClick: ") + QString::fromUtf8(ex.what()));
    }
    const QString endereco = Rolagem::EnderecoImagem(imagem);
    // With neither a picture nor a description the slot is left as it was, so the results stay in
    // view.
    if (endereco.isEmpty() && descricao.trimmed().isEmpty())
        return;
    WBImagem->setVisible(ChKImg->isChecked());
    LayImg->show();
    LayBot->hide();
    // Holds the one address the page refers to, and stays empty when there is just a description
    // to show.
    QList<QUrl> permitidas;
    if (!endereco.isEmpty())
        permitidas << QUrl(endereco);
    WBImagem->MostrarTexto(Rolagem::PaginaAlvo(descricao, endereco), permitidas);
}

// Two different counts can be wanted. From the tracker it is how many units of the acting warband
// attack the target; from other callers it is how many units of the target warband are hit, and
// that question is left to TSetBandoTimer.
void TFrmRolagens::PerguntaBando(int linha)
{
    TEstadoRolagem &e = EstadoRolagem();
    const QString alvo = GridPlays->item(linha, 1)->text();
    if (contem(Sessao().CallingFormName, "FrmINI")) {
        const QString unidades = chama(VizinhosRolagem().rastreador.celula, 38);
        QString digitos;
        // The digits are collected just to learn whether the cell holds a count: a text such as 12
        // un gives 12 and the question is asked, while an empty cell or one of plain words asks
        // nothing.
        for (QChar c : unidades)
            if (c.isDigit())
                digitos += c;
        if (!digitos.isEmpty()) {
            e.bando.nomeAlvo = alvo;
            perguntas().Pergunta(QStringLiteral("Quantas unidades do Bando de Guerra ")
                                     + chama(VizinhosRolagem().rastreador.celula, 1) + u8(", irão atacar ") + alvo
                                     + QLatin1Char('?'),
                                 Rolagem::BotaoGrupo(alvo), QString(), QStringLiteral("OK"), 241);
            e.bando.atuante = true;
        }
        // Returns with or without a question, so the tracker does not go on to ask about the
        // target's units.
        return;
    }
    // The question is left to the timer so that the click on the cell can finish first. The timer
    // tests the same conditions again, on the row that is current by then.
    if (!Uteis::TargetField(alvo, QStringLiteral("GRP")).isEmpty() && ChkMult->isChecked())
        TSetBando->start();
}

void TFrmRolagens::ChkMultChange()
{
    TSessao &s = Sessao();
    // Ticks set while the form is being prepared are not the user's and must not bring up a
    // question.
    if (s.Crinado || !s.FormReady || s.vMontando)
        return;
    TSetBando->start();
}

void TFrmRolagens::TSetBandoTimer()
{
    TSetBando->stop();
    TEstadoRolagem &e = EstadoRolagem();
    const int linha = GridPlays->currentRow();
    if (linha < 0 || !vGrupoAlvos())
        return;
    const QString alvo = GridPlays->item(linha, 1) ? GridPlays->item(linha, 1)->text() : QString();
    if (!Uteis::TargetField(alvo, QStringLiteral("GRP")).isEmpty() && ChkMult->isChecked()) {
        e.bando.nomeAlvo = alvo;
        // The number is not returned here. The handler registered for question 241 in LigarFabrica
        // stores it in the session and in the warband state.
        perguntas().Pergunta(
            u8("Você está atacando um Bando de Guerra, com uma magia em área ou com um ataque em múltiplos alvos.\r"
               "Defina a quantidade de unidades que você irá atacar.\r"
               "Caso tenha selecionado mais de um Bando a quantidade será dividida entre os bandos selecionados, \r"
               "Mas ATENÇÃO, NÃO SELECIONE MAIS DE UM BANDO caso tenham estatísticas diferentes."),
            Rolagem::BotaoGrupo(alvo), QString(), QStringLiteral("OK"), 241);
        e.bando.alvo = true;
    }
    // Without multiple targets the attack is no longer made against the warband as a whole.
    if (!ChkMult->isChecked())
        e.bando.alvo = false;
}

void TFrmRolagens::ChKImgChange()
{
    // LayImg is shown by ImagemAlvo, so its visibility tells whether a target page has been made.
    // Without one, ticking the box leaves the results in the slot, and exactly one of the two is
    // on show afterwards.
    WBImagem->setVisible(ChKImg->isChecked() && LayImg->isVisible());
    LayBot->setVisible(!WBImagem->isVisible());
    TResize->start();
}

// ---- Automatic start and deferred commands ----------------------------------------------

bool TFrmRolagens::EscolheTipo(const QString &tipo)
{
    // An empty request means that Rolagem::TipoInicial chooses from the items now in the list, so
    // the list must have been filled by Acao first.
    QString escolhido = tipo;
    if (escolhido.isEmpty()) {
        QStringList tipos;
        for (int k = 0; k < CmbRola->count(); ++k)
            tipos << CmbRola->itemText(k);
        // The action that asked for the roll says whether it is a touch attack.
        const QString acao = contem(Sessao().CallingFormName, "FrmAcoes") ? chama(VizinhosRolagem().acoes.nomeAcao)
                                                                           : QString();
        escolhido = Rolagem::TipoInicial(EstadoRolagem().rAcao, tipos, acao);
    }
    // A kind that is not in the list clears the choice and gives false. Callers that go on working
    // with the kind can test for that, as the turning request in TAutoTimer does.
    const int i = escolhido.isEmpty() ? -1 : CmbRola->findText(escolhido);
    CmbRola->setCurrentIndex(i);
    return i >= 0;
}

// Carries out what the opener asked for. Rolagem::PedidoAuto turns the caller, the pending wait
// and the request word into one step: fill a category, prepare, roll, close or nothing. A request
// in several stages moves its word on and arms the timer again. The ending after the catches runs
// in every case, so the flag, the wait panel and the pollers come out right even after a failure.
void TFrmRolagens::TAutoTimer()
{
    traceRolagens("TAutoTimer");
    TAuto->stop();
    TSessao &s = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    TVizinhosRolagem &v = VizinhosRolagem();
    s.FormReady = true;
    for (QPushButton *b : BtnCategorias)
        b->setStyleSheet(QString());
    // The steps below change the word in the state, so a copy is kept to tell after a failure
    // which stage it was.
    const QString rAuto = e.rAuto;
    // Taken out of the state at once: the wish for a certain kind holds for one opening and must
    // not reach the next.
    const QString pedido = std::exchange(e.tipoPedido, QString());
    bool rearmar = false;
    bool preparaExpulsar = false;
    const bool daMagia = contem(s.CallingFormName, "FrmMagias");
    try {
        // The int goes to the empty catch further down. That skips the whole set-up but still
        // passes through the ending, which takes down the wait panel and restarts the pollers.
        if (daMagia)
            throw 0; // the spells form set the form up itself
        // 0 selects the touch attack, 1 the surprise attack and any other value the normal one.
        const int tipoAtaque = Rolagem::TipoAtaqueAuto(s.OrgPDJ, s.vAllAtivos, s.vAtivosAli, existe(v.acoes.surpresa));
        (tipoAtaque == 0 ? RbTQ : tipoAtaque == 1 ? RbSP : RbNR)->setChecked(true);
        const QString critico = Rolagem::RotuloCritico(Campanha().vSecessoFalahas, e.rAcao, false);
        if (!critico.isEmpty())
            LbCritico->setText(critico);
        LayArmas->setVisible(contem(s.CallingFormName, "FrmFormas"));
        // Whether the turn can be ended is asked of the form that opened the dice: the tracker by
        // its combat state, the others by their end-of-turn hook.
        if (contem(s.CallingFormName, "FrmINI"))
            LayTUR->setVisible(existe(v.rastreador.emCombate));
        else if (contem(s.CallingFormName, "FrmFichas") || contem(s.CallingFormName, "FrmFormas"))
            LayTUR->setVisible(existe(v.ficha.fimTurno));
        else if (contem(s.CallingFormName, "FrmAliados"))
            LayTUR->setVisible(existe(v.aliados.fimTurno));

        const Rolagem::TPedidoAuto p = Rolagem::PedidoAuto(s.CallingFormName, s.vBENEFICIOS, s.vAguardando, rAuto);
        switch (p.tipo) {
        case Rolagem::TPedidoAuto::Categoria:
            e.rAcao = p.categoria;
            Acao();
            // Acao has just cleared the flag, so it is set again. Otherwise choosing the kind
            // would start TCMD as if the user had done it.
            s.vMontando = true;
            EscolheTipo(p.escolha);
            s.vMontando = false;
            // The choice above was made silently, so the weather panel has to be prepared by hand,
            // which TrocaTipo does for a choice by the user.
            if (tipoClima())
                PreparaClima();
            if (p.alvosDeNovo)
                MontaAlvos();
            if (p.limpaIniPendente)
                s.vIniPendente = false;
            if (p.expulsar) {
                s.vMontando = true;
                const QString nome = QStringLiteral("Expulsar ou Fascinar Mortos-Vivos");
                // The list shows special abilities with their number, so the entry is put together
                // in the same form: number 7 would give AE_7 followed by the name. preparaExpulsar
                // becomes true if that entry is in the list, and the ending then has its set-up
                // run.
                for (const auto &esp : chama(v.ficha.especiais))
                    if (esp.second == nome)
                        preparaExpulsar =
                            EscolheTipo(QStringLiteral("AE_") + QString::number(esp.first) + QLatin1Char(' ') + nome);
                s.vMontando = false;
            }
            break;
        case Rolagem::TPedidoAuto::Fechar:
            close();
            break;
        case Rolagem::TPedidoAuto::Rolar:
            // The next tick closes the form, whatever this roll does.
            e.rAuto = p.proximo;
            rearmar = true;
            EscolheTipo(QString());
            // The same choice as on a click of the roll button: a wired configuration rolls, and
            // the form's own method does it when there is none.
            if (IConfiguracaoRolagem *c = v.configuracao)
                c->BtnSortClick();
            else
                BtnSortClick();
            break;
        case Rolagem::TPedidoAuto::Preparar:
            // Preparing and rolling are separate ticks. The word moves on to the next stage before
            // Acao runs, and the armed timer takes it from there.
            e.rAuto = p.proximo;
            rearmar = true;
            e.rAcao = p.categoria;
            Acao();
            s.vMontando = true;
            EscolheTipo(QString());
            break;
        case Rolagem::TPedidoAuto::Nada:
            break;
        }

        // The staged requests have chosen their kind or are closing, so the remembered choices and
        // the table's event must not replace it.
        if (p.tipo != Rolagem::TPedidoAuto::Preparar && p.tipo != Rolagem::TPedidoAuto::Rolar && p.tipo != Rolagem::TPedidoAuto::Fechar) {
            if (e.rAcao == Categoria::Ataques) {
                // The opener's choice when the list holds it, else the remembered attack.
                const auto lembrada = [&]() -> QString {
                    if (!pedido.isEmpty() && CmbRola->findText(pedido) >= 0)
                        return pedido;
                    if (s.OrgPDJ == QLatin1String("Ficha"))
                        return chama(v.ficha.ler, QStringLiteral("Ataques"), QStringLiteral("Ultimo"));
                    if (s.OrgPDJ == QLatin1String("Forma"))
                        return chama(v.ficha.ler, QStringLiteral("Ataques"), QStringLiteral("Forma"));
                    if (s.OrgPDJ == QLatin1String("Aliados"))
                        return chama(v.ficha.ler, QStringLiteral("PetFavorito"), QStringLiteral("Ataque"));
                    return QString();
                };
                const QString lembrado = lembrada();
                if (!lembrado.isEmpty()) {
                    s.vMontando = true;
                    // Acao may already have chosen the remembered attack. Choosing again matters
                    // when the opener asked for another one, which takes precedence.
                    CmbRola->setCurrentIndex(CmbRola->findText(lembrado));
                    s.vMontando = false;
                }
            }
            // The table can have an event waiting, told by its state. It is taken up just when the
            // tracker opened the form, and then replaces the category and kind chosen so far.
            const Rolagem::TEventoMesa ev = Rolagem::EventoMesa(v.estadoMesa);
            if (contem(s.CallingFormName, "FrmINI") && ev.valido) {
                // Kept until FormClose, where it helps to decide whether the table goes on with
                // its event.
                vEventoMesa = true;
                e.rAcao = ev.categoria;
                Acao();
                s.vMontando = true;
                EscolheTipo(ev.tipo);
                if (existe(v.mesa.existe) && v.mesa.valor) {
                    // The event says where its difficulty is: 1 and 2 name one of two fields on
                    // the table. For any other value the table's whole test is copied, with its
                    // kind, difficulty, effect and dice.
                    if (ev.campoCD == 1)
                        EdtCDT->setText(v.mesa.valor(QStringLiteral("EdtCD01")));
                    else if (ev.campoCD == 2)
                        EdtCDT->setText(v.mesa.valor(QStringLiteral("EdtCD02")));
                    else {
                        // The d20 is emptied because this event rolls its own dice while the
                        // targets make the test.
                        Dados[1].qd->clear();
                        RbSim->setChecked(true);
                        const QString tst = v.mesa.valor(QStringLiteral("CmbTst"));
                        CmbTST->setCurrentIndex(std::max(0, CmbTST->findText(tst)));
                        EdtCD->setText(v.mesa.valor(QStringLiteral("EdtCD")));
                        const QString efeito = v.mesa.valor(QStringLiteral("CmbEFT"));
                        const int ie = CmbEFT->findText(efeito);
                        CmbEFT->setCurrentIndex(ie >= 0 ? ie : tst == QLatin1String("REF") ? 3 : 0);
                        const QString dado = v.mesa.valor(QStringLiteral("CmbDnD"));
                        // The table names the die with a capital letter and its faces, so D6
                        // matches the tile of 6 faces and fills its quantity and bonus.
                        for (TDado &d : Dados)
                            if (QStringLiteral("D") + QString::number(d.faces) == dado) {
                                d.qd->setText(v.mesa.valor(QStringLiteral("EdtDnQ")));
                                d.sd->setText(v.mesa.valor(QStringLiteral("EdtDnS")));
                            }
                    }
                }
                // The state is moved on once the event has been copied into the form, so that the
                // same stage is not taken up again.
                v.estadoMesa = ev.novoEstado;
                const QString atuante = chama(v.rastreador.celula, 1);
                const QString simples = chama(v.rastreador.celula, 4);
                // The event concerns the combatant on the tracker's current row, so that row alone
                // is marked. It is recognised by either of the two names the tracker holds in
                // cells 1 and 4; the marks of the others are removed.
                for (int r = 0; r < GridPlays->rowCount(); ++r) {
                    const QString n = GridPlays->item(r, 1)->text();
                    GridPlays->item(r, 0)->setText((!n.isEmpty() && (n == atuante || n == simples)) ? Rolagem::Marca : QString());
                }
            } else if (e.rAcao == Categoria::Pericias && e.indicePericia >= 0 && e.indicePericia < CmbRola->count()) {
                s.vMontando = true;
                CmbRola->setCurrentIndex(e.indicePericia);
            }
        }
        // The highlight was wiped at the start of this step and Acao does not run in every branch,
        // so the button of the current category is marked once more.
        if (e.rAcao >= 0 && e.rAcao < BtnCategorias.size())
            BtnCategorias[e.rAcao]->setStyleSheet(
                QStringLiteral("font-weight: bold; border: 1px solid palette(highlight);"));
    } catch (int) {
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("FrmRolagens.TAutoTimer: ") + QString::fromUtf8(ex.what()));
        // The automatic initiative never stalls on a failed step.
        if (rAuto == QLatin1String("Ini01") || rAuto == QLatin1String("Ini02")) {
            e.rAuto = rAuto == QLatin1String("Ini01") ? QStringLiteral("Ini02") : QStringLiteral("Ini03");
            rearmar = true;
        }
    }
    // Ending, whatever happened above. The next step is armed only now: a server call of
    // this step may run the event loop, and a step must never start inside another.
    if (rearmar && isVisible())
        TAuto->start();
    // An attack chosen above (the first kind, the remembered one) is prepared as the user's
    // own choice would be, behind the wait panel: a kind on show always has its base list.
    // So is the turning the actions list asked for: chosen above, its dice come from its set-up.
    const bool preparaAtaque = isVisible() && !daMagia && !TAuto->isActive()
                               && (e.rAcao == Categoria::Ataques || preparaExpulsar) && CmbRola->currentIndex() >= 0;
    // A step that closed the form leaves nothing to show. Otherwise the panel stays up if another
    // tick or the set-up of the chosen kind is still to come.
    if (isVisible())
        Aguarde(TAuto->isActive() || preparaAtaque, QStringLiteral("Montando"));
    // Some branches leave the flag on, and an exception inside Acao does too. From here on a
    // choice is the user's again.
    s.vMontando = false;
    ReiniciaPollers();
    DadosDoTipo();
    // The kind was chosen with signals ignored, so its set-up is started here through the same
    // deferred command that a choice by the user takes.
    if (preparaAtaque) {
        TCMD->setProperty("Tag", 1);
        TCMD->start();
    }
    Uteis::ProcAtual() = QStringLiteral("FrmRolagens.TAutoTimer_End");
    Uteis::TraceProc();
}

// The kind's tiles and panels when no kind set-up is wired yet.
void TFrmRolagens::DadosDoTipo()
{
    if (!VizinhosRolagem().configuracao && !tipoClima()) {
        const Rolagem::TArgumentosVer a = Rolagem::ArgumentosCategoria(EstadoRolagem().rAcao);
        Ver(a.bz, a.vtg, a.tpAtq, a.sel, a.otr, a.sec, a.alv, a.dd);
    }
    // The kind decides which tiles are used, so a pass follows even when the panels themselves
    // were left alone.
    TResize->start();
}

// Records the category and leaves the work to TCMD, which runs Acao for Tag 0. The target page
// belongs to the old list, so the slot goes back to the results at once.
void TFrmRolagens::BtnAtcClick(int categoria)
{
    traceRolagens("BtnAtcClick");
    EstadoRolagem().rAcao = categoria;
    Aguarde(true, QStringLiteral("Montando"));
    WBImagem->hide();
    LayImg->hide();
    LayBot->show();
    TCMD->setProperty("Tag", 0);
    // A pending request within the 100 ms only changes what the one rebuild does.
    TCMD->start();
}

// Runs the set-up of the kind now chosen. The position of a skill is saved first, so that Acao and
// TAutoTimer can come back to it the next time the skills are shown.
void TFrmRolagens::TrocaTipo()
{
    if (EstadoRolagem().rAcao == Categoria::Pericias)
        EstadoRolagem().indicePericia = CmbRola->currentIndex();
    // The weather panel is this form's own; no kind set-up takes part in it.
    if (tipoClima()) {
        PreparaClima();
        return;
    }
    CmbRolaChg();
}

// Runs the one command held in Tag. The end is common to all of them and lies outside the try, so
// a failed command still gives the form back to the user without the wait panel.
void TFrmRolagens::TCMDTimer()
{
    traceRolagens("TCMDTimer");
    // A new choice calls off a countdown to closing, and the title is cleared because the
    // countdown writes its number there.
    TFecha->stop();
    LbTopo->clear();
    TCMD->stop();
    try {
        switch (TCMD->property("Tag").toInt()) {
        case 0:
            Acao();
            DadosDoTipo();
            break;
        case 1:
            // The list may have been refilled, and its choice emptied, between the user's change
            // and this tick.
            if (CmbRola->currentIndex() >= 0) {
                TrocaTipo();
                TResize->start();
            }
            break;
        case 2:
            // A wired configuration is given the chosen base by its text; without one, or with no
            // base chosen, the form's own method is called.
            if (CmbBase->currentIndex() >= 0 && VizinhosRolagem().configuracao)
                VizinhosRolagem().configuracao->CmbBaseChg(CmbBase->currentText());
            else
                CmbBaseChg();
            break;
        default:
            break;
        }
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("FrmRolagens.TCMDTimer: ") + QString::fromUtf8(ex.what()));
    }
    // Acao clears the flag at its end, but an exception on the way would leave it on and the lists
    // would stop answering.
    Sessao().vMontando = false;
    Aguarde(false);
    traceRolagens("TCMDTimer_End");
}

// ---- Closing ----------------------------------------------------------------------------

void TFrmRolagens::TFechaTimer()
{
    // Some callers keep the form open after a roll. For them the countdown ends at its first tick.
    if (!Rolagem::FechaSozinho(Sessao().CallingFormName)) {
        TFecha->stop();
        return;
    }
    // Tag holds the seconds left and is set by whoever starts the timer. From 3, the ticks show 3,
    // 2 and 1 in the title, and the form closes on the tick that shows 1.
    int conta = TFecha->property("Tag").toInt();
    LbTopo->setText(QString::number(conta));
    --conta;
    TFecha->setProperty("Tag", conta);
    if (conta <= 0) {
        TFecha->stop();
        LbTopo->clear();
        Aparencia::GetSize(this);
        close();
    }
}

void TFrmRolagens::BtnCloseClick()
{
    EstadoRolagem().repeteMagia = false;
    Aparencia::GetSize(this);
    close();
}

// Every way of closing passes here, the window's own button included, so the clearing up does not
// depend on BtnClose.
void TFrmRolagens::closeEvent(QCloseEvent *ev)
{
    FormClose();
    QWidget::closeEvent(ev);
}

// Clears what belonged to this opening and lets Rolagem::Fechamento decide what follows: the table
// goes on with its event, the pending wait is dropped, or the test form is opened for a resisted
// roll. The three exclude one another, in that order.
void TFrmRolagens::FormClose()
{
    traceRolagens("FormClose");
    TSessao &s = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    TVizinhosRolagem &v = VizinhosRolagem();
    try {
        e.uRola = 0;
        e.vATQ_AE.clear();
        e.rAuto.clear();
        // Both timers are stopped so that no automatic step or countdown acts on a form that is no
        // longer on show.
        TAuto->stop();
        TFecha->stop();
        LbTopo->clear();
        e.repeteMagia = false;
        // Fechamento works from the caller, the wait and the table flag, so it is asked before any
        // of them is cleared. It also gives the caller's name that remains afterwards.
        const Rolagem::TFechamento f = Rolagem::Fechamento(s.CallingFormName, s.vAguardando, vEventoMesa);
        s.CallingFormName = f.callingFormName;
        if (f.continuaMesa) {
            if (existe(v.mesa.existe) && v.mesa.Armadilha)
                v.mesa.Armadilha(-2, -2);
        } else if (f.limpaAguardando) {
            s.vAguardando.clear();
            s.vCallDano.clear();
        } else if (f.testeResistido) {
            // The test form takes its text and title from the shared state, so both are written
            // before it is shown. FormReady is cleared as in mostrar, since a new form is about to
            // open.
            e.teste.TstMemo = f.memoTeste;
            e.teste.TstTit = f.tituloTeste;
            s.FormReady = false;
            Aparencia::GetSize(this);
            chama(v.teste.mostrar);
        }
        if (!e.alvosPreSelecionados.isEmpty() && existe(v.mesa.existe) && v.mesa.Desmarcar)
            v.mesa.Desmarcar();
    } catch (...) {
        // The form is hidden regardless.
    }
    // Cleared outside the try, so that a failure above cannot carry the event over to the next
    // opening.
    vEventoMesa = false;
    traceRolagens("FormClose_End");
}

// ---- Start-up and openers ---------------------------------------------------------------

namespace DadosUi {

namespace {

// The common end of the openers. The caller, the origin and the request word have to be in place
// before it is called, since showing the form starts reading them. Without a form it does nothing.
void mostrar(bool semBloquear = false)
{
    if (!FrmRolagens)
        return;
    // With the flag down, the next layout pass counts as the first one and goes on to the
    // automatic step; left up, the request would not be carried out.
    Sessao().FormReady = false;
    Aparencia::SetSize(FrmRolagens);
    // A plain show returns at once, which suits the openers that go on to fill the form themselves
    // after this call.
    if (semBloquear)
        FrmRolagens->show();
    else
        Shell::MostrarFormulario(FrmRolagens);
}

// Slows the sheet's refresh to one minute while the dice are open. ReiniciaPollers brings it back
// to 500 ms once the form is ready.
void pausaFicha()
{
    TVizinhosRolagem &v = VizinhosRolagem();
    if (existe(v.ficha.existe) && v.ficha.poller)
        v.ficha.poller(60000);
}

// Who rolls comes from the form that opens the dice form, never from the sheet loaded last:
// a master who opened a character's sheet and then rolls from the tracker rolls for its creature.
QString orgPorChamador()
{
    return Rolagem::OrigemDoChamador(Sessao().CallingFormName, Sessao().vMestre);
}

// Writes the same text to the campaign state and to the configuration, so that the two agree on
// the last day played.
void hoje()
{
    const QString data = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    Campanha().vUltima = data;
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("Ultima"), data);
}

// Adds a form to the caller's name without losing the one already there: FrmINI becomes
// FrmINI,FrmMagias, and contem then finds both. A name already in the list is not added twice, and
// an empty name simply takes the new one.
void adiciona(const char *form)
{
    QString &cfn = Sessao().CallingFormName;
    if (!contem(cfn, form))
        cfn = cfn.isEmpty() ? QLatin1String(form) : cfn + QLatin1Char(',') + QLatin1String(form);
}

}

// Gives the shell the functions that create and destroy the dice, test and damage forms by name.
// The answers to numbered questions are registered under a form's name when it is created and
// removed when it is destroyed, so both sides have to use the same name.
void LigarFabrica()
{
    Shell::FabricaDados().criar = [](const QString &nome) {
        if (nome == QLatin1String("FrmRolagens")) {
            FrmRolagens = new TFrmRolagens;
            // Count question 241 (warbands, area spells): only its right-hand button shows.
            Respostas().Registrar(241, 3, QStringLiteral("FrmRolagens"), [](const TContextoResposta &c) {
                TBandoRolagem &b = EstadoRolagem().bando;
                // The answer arrives as a zero-based index, so the first choice, 0, means one
                // unit. The count goes to the attacking units when a warband acts, and to the
                // rolls still to be made when the group comes from the grid.
                Sessao().vQtdGrupo = c.indiceQtd + 1;
                b.unidades = Sessao().vQtdGrupo;
                if (b.atuante)
                    b.unidadesAtacando = b.unidades;
                if (b.grupoDaGrade)
                    b.rolagensRestantes = b.unidades;
            });
            RegistrarRespostasClima();
            RegistrarRespostasRolar();
            LigarTipo();
            LigarTeste();
            LigarExpulsar();
            LigarFerramentas();
            LigarMagia();
            LigarEspecial();
        } else if (nome == QLatin1String("FrmTeste")) {
            FrmTeste = new TFrmTeste;
            RegistrarRespostasTeste();
        } else if (nome == QLatin1String("FrmDano")) {
            FrmDano = new TFrmDano;
        }
    };
    Shell::FabricaDados().destruir = [](const QString &nome) {
        if (nome == QLatin1String("FrmRolagens")) {
            // The answers go first, so that no handler is left registered for a form that has been
            // deleted.
            Respostas().Remover(QStringLiteral("FrmRolagens"));
            delete FrmRolagens;
            FrmRolagens = nullptr;
        } else if (nome == QLatin1String("FrmTeste")) {
            Respostas().Remover(QStringLiteral("FrmTeste"));
            delete FrmTeste;
            FrmTeste = nullptr;
        } else if (nome == QLatin1String("FrmDano")) {
            delete FrmDano;
            FrmDano = nullptr;
        }
    };
}

// Connects the dice form with its neighbours. The tracker's hooks look at FrmINI each time they
// are called, so they can be wired before the tracker exists and go on working after it is gone.
void LigarAbridores()
{
    LigarDano();
    VizinhosCombate().Rolagens = [](const QString &modo) { AbrirDoRastreador(modo); };
    TRastreadorRolagem &r = VizinhosRolagem().rastreador;
    r.existe = [] { return FrmINI != nullptr; };
    r.celula = [](int coluna) {
        // A current row of 0 or below means that no combatant is selected. The cell then reads as
        // empty, which callers take as no name, no weapons and no warband.
        return FrmINI && FrmINI->grade.CurrentRow() > 0 ? FrmINI->grade.Cell(coluna, FrmINI->grade.CurrentRow())
                                                        : QString();
    };
    r.temCombatentes = [] { return FrmINI && FrmINI->grade.Combatentes() > 0; };
    // Combat is recognised by the caption of this control, so a change of that text on the tracker
    // has to be made here as well.
    r.emCombate = [] { return FrmINI && FrmINI->LbTop10 && FrmINI->LbTop10->text() == u8("Próximo"); };
    r.poller = [](int ms) {
        if (FrmINI && FrmINI->TRetorno) {
            // Starting again also restarts the wait, so the new interval counts from this call.
            FrmINI->TRetorno->setInterval(ms);
            FrmINI->TRetorno->start();
        }
    };
    r.clima = [](const QString &html, int fase, const QString &lua) {
        if (FrmINI)
            FrmINI->MostraClima(html, fase, lua);
    };
    LigarFrmTeste();
}

// Opens the dice for the sheet's character, which Acao answers with the sheet's attacks and the
// last one used. The sheet's refresh is slowed first, while the form is not yet on show.
void AbrirDaFicha()
{
    TSessao &s = Sessao();
    s.CallingFormName = QStringLiteral("FrmFichas");
    s.OrgPDJ = QStringLiteral("Ficha");
    EstadoRolagem().rAuto = QStringLiteral("Ataque");
    pausaFicha();
    mostrar();
}

// With the origin Forma, Acao lists the attacks of the form, and adds the sheet's own just if
// ChkArmas is ticked.
void AbrirDasFormas()
{
    Sessao().CallingFormName = QStringLiteral("FrmFormas");
    Sessao().OrgPDJ = QStringLiteral("Forma");
    EstadoRolagem().rAuto = QStringLiteral("Ataque");
    mostrar();
}

// With the origin Aliados the attacks come from the ally, and the remembered one is the favourite
// kept for it.
void AbrirDosAliados()
{
    Sessao().CallingFormName = QStringLiteral("FrmAliados");
    Sessao().OrgPDJ = QStringLiteral("Aliados");
    EstadoRolagem().rAuto = QStringLiteral("Ataque");
    mostrar();
}

// The caller's name must already be set, because who rolls is worked out from it. The date is
// recorded when the call comes by way of the tracker.
void AbrirDasMagias()
{
    Sessao().OrgPDJ = orgPorChamador();
    EstadoRolagem().rAuto = QStringLiteral("Outras");
    if (contem(Sessao().CallingFormName, "FrmINI"))
        hoje();
    mostrar();
}

// For a player the mode is ignored and an attack is asked for. The master gets the mode asked for,
// and who rolls changes just when the tracker is among the callers; otherwise the origin stays as
// it was.
void AbrirDasAcoes(const QString &modo)
{
    TSessao &s = Sessao();
    if (!s.vMestre) {
        s.OrgPDJ = orgPorChamador();
        EstadoRolagem().rAuto = QStringLiteral("Ataque");
    } else {
        if (contem(s.CallingFormName, "FrmINI"))
            s.OrgPDJ = orgPorChamador();
        EstadoRolagem().rAuto = modo;
    }
    mostrar();
}

// An empty origin stands for the tracker's combatant: FormShow then takes the name from its
// current row, and Acao the weapons.
void AbrirDoRastreador(const QString &modo)
{
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    Sessao().OrgPDJ.clear();
    EstadoRolagem().rAuto = modo;
    mostrar();
}

// Sets no request word: the pending wait for Iniciativa is what tells the automatic step which
// kind to choose.
void AbrirIniciativaPendente()
{
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    Sessao().OrgPDJ.clear();
    Sessao().vAguardando = QStringLiteral("Iniciativa");
    mostrar();
}

void AbrirIniciativaDaAcao()
{
    TSessao &s = Sessao();
    // A roll under way gives way to the initiative, which opens the form afresh.
    if (FrmRolagens && FrmRolagens->isVisible()) {
        // Closing runs FormClose, which replaces the caller's name. It is kept aside and put back,
        // because the new opening needs it.
        const QString chamador = s.CallingFormName;
        FrmRolagens->close();
        s.CallingFormName = chamador;
    }
    // No attack word left from an earlier opening: the pending initiative picks the kind.
    EstadoRolagem().rAuto.clear();
    // A master who is not playing a character rolls through the tracker; everyone else rolls for
    // whoever the calling form stands for.
    if (s.vMestre && !s.vPDJ) {
        AbrirIniciativaPendente();
        return;
    }
    s.OrgPDJ = orgPorChamador();
    s.vAguardando = QStringLiteral("Iniciativa");
    mostrar();
}

// Starts from the tracker with the word Clima, so that the form opens for the weather instead of
// an attack.
void AbrirNovoDia()
{
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    Sessao().OrgPDJ.clear();
    EstadoRolagem().rAuto = QStringLiteral("Clima");
    mostrar();
}

// Opens the dice to answer a request that is waiting. What is awaited, the command and its sender
// are all stored before the form is shown, and FormClose drops the first two when Fechamento says
// the wait is over. For the master the origin is worked out again when the tracker calls.
void AbrirResposta(const QString &aguardando, const QString &comando, bool ataqueOportunidade,
                   const QString &callingFormName)
{
    TSessao &s = Sessao();
    s.CallingFormName = callingFormName;
    if (s.vMestre && contem(callingFormName, "FrmINI"))
        s.OrgPDJ = orgPorChamador();
    s.vAguardando = aguardando;
    s.vCallDano = comando;
    EstadoRolagem().remetenteCallDano = s.vRemetente;
    EstadoRolagem().rAuto = ataqueOportunidade ? QStringLiteral("AtaqueOP") : QStringLiteral("Ataque");
    mostrar(true);
}

// Opens the form and then fills it directly. The kind is not among those Acao lists, so an entry
// is added for it and chosen by the same text. FrmRolagens must already have been created, and
// FormReady is still false here, so these changes start no set-up.
void AbrirAtaqueEspecial(const QString &nomeAcao)
{
    adiciona("FrmAcoes");
    mostrar(true);
    EstadoRolagem().rAcao = Categoria::AtaquesEspeciais;
    FrmRolagens->Acao();
    const QString tipo = u8("AE_Ø ") + nomeAcao;
    FrmRolagens->CmbRola->addItem(tipo);
    FrmRolagens->EscolheTipo(tipo);
}

// Changes the request word alone; the caller and the origin stay as the calling form left them.
void AbrirExpulsar()
{
    EstadoRolagem().rAuto = QStringLiteral("EOF");
    mostrar();
}

// With FrmMagias among the callers, TAutoTimer skips its own set-up, so the category and the kind
// have to be chosen here. The empty text lets TipoInicial pick the kind.
void AbrirConjuracao()
{
    adiciona("FrmMagias");
    mostrar(true);
    EstadoRolagem().rAcao = Categoria::Outras;
    FrmRolagens->Acao();
    FrmRolagens->EscolheTipo(QString());
}

// Chooses the third entry of the attack list, index 2. A list of two entries or fewer keeps
// whatever Acao chose. A player rolls for the sheet, while a master keeps the current origin.
void AbrirAtaqueMagia()
{
    if (!Sessao().vMestre)
        Sessao().OrgPDJ = QStringLiteral("Ficha");
    mostrar(true);
    EstadoRolagem().rAcao = Categoria::Ataques;
    FrmRolagens->Acao();
    if (FrmRolagens->CmbRola->count() > 2)
        FrmRolagens->CmbRola->setCurrentIndex(2);
}

// Ver reads the flag when it decides which panels to show. Closing the form clears it, so it has
// to be set for each repetition.
void AbrirRepeteMagia()
{
    adiciona("FrmMagias");
    EstadoRolagem().repeteMagia = true;
    mostrar(true);
}

// Opens the dice again for whoever called last. The first match wins, so a name holding both
// FrmINI and FrmMagias goes to the tracker, whose opener then puts its own name in place of the
// list. Without a match nothing is opened, and a form that exists is just brought to the front.
void AbrirDaMesa()
{
    const QString &cfn = Sessao().CallingFormName;
    if (contem(cfn, "FrmINI"))
        AbrirDoRastreador(EstadoRolagem().rAuto);
    else if (contem(cfn, "FrmFichas"))
        AbrirDaFicha();
    else if (contem(cfn, "FrmFormas"))
        AbrirDasFormas();
    else if (contem(cfn, "FrmAliados"))
        AbrirDosAliados();
    if (FrmRolagens)
        Shell::Erguer(FrmRolagens);
}

// Adds a token to the targets picked beforehand and opens the dice. The name and the position go
// into the same sorted list, which Acao uses to guess whether there are several targets and
// MarcaAlvos to mark the rows.
void AtacarToken(const QString &nome, const QString &posicao)
{
    QString &lista = EstadoRolagem().alvosPreSelecionados;
    lista = Uteis::ListInsertSorted(nome, lista);
    lista = Uteis::ListInsertSorted(posicao, lista);
    AbrirDaMesa();
}

}

/*
 * Runs the campaign's item tab: a grid over the rows of campanha.itens, seen either as the
 * master's stock (ID_PER = 0) or as one character's belongings, with actions to add, customise,
 * delete, move, send, edit and repair. BtnItensClick fills the character lists and ListaCustom
 * rebuilds the grid; a click on a row then sets vLinha, from which the row actions take their
 * database id through IdLinha. Actions that need a confirmation leave through Pergunta with the
 * ids attached and resume in the handlers registered with Respostas. Changes go to the database or
 * to the calls in ServidorItens, and the grid is read again rather than patched. The session
 * carries shared state: Crinado and FormReady hold back the handlers, vID_PER names the character
 * concerned and vItem carries an item to and from the picking and customising forms.
 */
#include "TabItens.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Consulta.h"
#include "IniStore.h"
#include "LivroItens.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServidorItens.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"
#include "Vigia.h"
#include "Vizinhos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace {

// The repair button's damage glyph: the item's kind (armour 0-2, shield 3-5, weapon 6-9)
// drawn in the colour of its damage, cracked through when it is broken.
QIcon GlifoDano(int indice)
{
    // An index outside 0 to 9 gives a null icon, so the lookups below can rely on the range.
    if (indice < 0 || indice > 9)
        return {};
    // Splits the index into kind and grade. Index 4 is a shield (tipo 1) of grade 4 % 3 = 1; index
    // 9 is a weapon (tipo 2) of grade 9 - 6 = 3, its last one.
    const int tipo = indice < 3 ? 0 : indice < 6 ? 1 : 2;
    const int grau = tipo == 2 ? indice - 6 : indice % 3;   // 0 light ... last broken
    // Weapons have four grades and the other kinds three, so the broken grade is 3 for a weapon
    // and 2 for armour and shields.
    const int ultimo = tipo == 2 ? 3 : 2;
    static const QColor cores[] = {QColor(0xE0, 0xB0, 0x00), QColor(0xE0, 0x70, 0x00), QColor(0xC0, 0x30, 0x00),
                                   QColor(0x70, 0x00, 0x00)};
    // The last grade takes the darkest colour whatever the kind. Below it a weapon uses its grade
    // as the index (0, 1, 2), while armour and shields have two steps and skip the second colour:
    // grade 0 gives cores[0], grade 1 gives cores[2].
    const QColor cor = cores[grau == ultimo ? 3 : tipo == 2 ? grau : grau == 0 ? 0 : 2];
    QPixmap p(24, 24);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 1.2));
    g.setBrush(cor);
    QPainterPath forma;
    if (tipo == 0) { // a breastplate
        forma.moveTo(4, 4);
        forma.lineTo(9, 3);
        forma.quadTo(12, 7, 15, 3);
        forma.lineTo(20, 4);
        forma.lineTo(19, 20);
        forma.quadTo(12, 23, 5, 20);
        forma.closeSubpath();
    } else if (tipo == 1) { // a heater shield
        forma.moveTo(4, 3);
        forma.lineTo(20, 3);
        forma.lineTo(20, 11);
        forma.quadTo(19, 19, 12, 22);
        forma.quadTo(5, 19, 4, 11);
        forma.closeSubpath();
    } else { // a sword, point up
        forma.addPolygon(QPolygonF({QPointF(12, 1), QPointF(14, 5), QPointF(14, 16), QPointF(10, 16), QPointF(10, 5)}));
        forma.closeSubpath();
        forma.addRect(6, 16, 12, 2.5);
        forma.addRect(11, 18.5, 2, 4.5);
    }
    g.drawPath(forma);
    if (grau == ultimo) {
        // The crack is drawn after the shape so that it lies on top. drawPolyline ignores the
        // brush, so the line stays open and unfilled.
        g.setPen(QPen(Qt::white, 1.6));
        g.drawPolyline(QPolygonF({QPointF(8, 5), QPointF(13, 10), QPointF(10, 13), QPointF(16, 19)}));
    }
    return QIcon(p);
}

// The key under which this tab's answer handlers are registered and removed. Constructor and
// destructor must use the same one, or the handlers would outlive the tab.
const QString kDonoItens = QStringLiteral("FrmCampanha.Itens");

// Columns of the list.
enum { cID, cITM, cVALOR, cITEM, cPER, cCLASS, cORIGEM, cSOMA, cColunas };

void traceItens(const char *nome) { Uteis::Trace(QStringLiteral("TFrmCampanha.") + QLatin1String(nome)); }

// The open campaign's id, or nullopt when the session text is not a valid id or is not above zero.
// Callers take nullopt as "no campaign" and skip their queries and saves.
std::optional<qint64> idCampanhaItens()
{
    const auto id = Uteis::IdValido(Sessao().vID_CMP);
    return id && *id > 0 ? id : std::nullopt;
}

// Sets the object name and hands the same pointer back, so that a widget can be created, named and
// stored in its member in one expression. The template keeps the concrete type for the assignment.
template <class T> T *nomeadoItens(T *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A whole number of a grid cell or a record; 0 for anything else.
qint64 inteiro(const QString &t)
{
    // The whole trimmed text has to be a number: " 12 " gives 12, while "12,5", a column title or
    // an empty cell gives 0. Callers therefore read 0 as "no id".
    bool ok = false;
    const qint64 v = t.trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// Blank text becomes the word Null, which is how the saves in this tab pass on an absent value.
// Other text goes through unchanged, outer spaces included.
QString nulo(const QString &t) { return t.trimmed().isEmpty() ? QStringLiteral("Null") : t; }

// One row of campanha.itens by id, as record text.
QString linhaItens(qint64 id, const QString &campos)
{
    // The condition is built from a number, so no text from the screen gets into it.
    return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), campos,
                             QStringLiteral("ID = ") + QString::number(id), QString());
}

// Reads a field of the first record, tagged Reg_0001, and ignores later ones. It suits queries by
// id, and RbMSTChange also uses it just to learn whether a query found a row.
QString valorRegistro(const QString &registro, const QString &campo)
{
    return Uteis::GetTag(Uteis::GetTag(registro, QStringLiteral("Reg_0001")), campo);
}

// A real of record text ("12,5").
double real(const QString &t) { return LivroItens::LerValor(t).value_or(0); }

}

// Returns the replaceable source of the characters list by reference. The function object is
// static, so assigning to the result changes the source for every instance of the tab; until then
// the lambda below reads the campaign's characters from the database.
std::function<TTabItens::TPersonagens()> &TTabItens::Personagens()
{
    static std::function<TPersonagens()> f = [] {
        TPersonagens r;
        const auto cmp = idCampanhaItens();
        if (!cmp)
            return r;
        // The order by ID matters beyond the look of the list: IdPorNome keeps the last match, so
        // of two characters with the same name the one with the higher id is found.
        Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                 QStringLiteral("ID,NOME"),
                                                 QStringLiteral("TP = 'PDJ' and ID_CMP = ") + QString::number(*cmp)
                                                     + QStringLiteral(" order by ID"),
                                                 QString()));
        while (rr.next())
            r.append({inteiro(rr.value(QStringLiteral("ID"))), rr.value(QStringLiteral("NOME"))});
        return r;
    };
    return f;
}

// Builds the widgets first and connects the signals afterwards, so the default choices set along
// the way start no handler. Neither this widget nor TabConserta is put into `pilha` here; both
// must be in the stack before setCurrentWidget can show them.
TTabItens::TTabItens(QStackedWidget *pilha, std::function<void()> voltar, QWidget *parent)
    : QWidget(parent), vPilha(pilha), vVoltar(std::move(voltar))
{
    setObjectName(QStringLiteral("TabItens"));
    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    BtnVolta = nomeadoItens(new QPushButton(QStringLiteral("Voltar"), this), "BtnVoltaItens");
    LbTop = nomeadoItens(new QLabel(QStringLiteral("Itens do Mestre"), this), "LbTop");
    LbTop->setAlignment(Qt::AlignCenter);
    topo->addWidget(BtnVolta);
    topo->addWidget(LbTop, 1);
    raiz->addLayout(topo);

    auto *visao = new QHBoxLayout;
    // Explicit button groups keep each pair of options exclusive on its own, independent of the
    // other radio buttons in the tab.
    auto *grpVisao = new QButtonGroup(this);
    RbMST = nomeadoItens(new QRadioButton(QStringLiteral("do Mestre"), this), "RbMST");
    RbPDJ = nomeadoItens(new QRadioButton(QStringLiteral("do  PDJ"), this), "RbPDJ");
    grpVisao->addButton(RbMST);
    grpVisao->addButton(RbPDJ);
    RbMST->setChecked(true);
    visao->addWidget(RbMST);
    visao->addWidget(RbPDJ);
    CmbItmPDJ = nomeadoItens(new QComboBox(this), "CmbItmPDJ");
    CmbItmPDJ->setMinimumWidth(180);
    visao->addWidget(CmbItmPDJ);
    LayItmPDJ = nomeadoItens(new QWidget(this), "LayItmPDJ");
    auto *li = new QHBoxLayout(LayItmPDJ);
    li->setContentsMargins(0, 0, 0, 0);
    auto *grpAtuais = new QButtonGroup(LayItmPDJ);
    RbTudo = nomeadoItens(new QRadioButton(QStringLiteral("Tudo"), LayItmPDJ), "RbTudo");
    RbAtuais = nomeadoItens(new QRadioButton(QStringLiteral("Apenas Itens atuais"), LayItmPDJ), "RbAtuais");
    grpAtuais->addButton(RbTudo);
    grpAtuais->addButton(RbAtuais);
    // The default view of a character leaves out rows whose ATUAL is not above zero; see the
    // condition built in ListaCustom.
    RbAtuais->setChecked(true);
    li->addWidget(RbTudo);
    li->addWidget(RbAtuais);
    LayItmPDJ->hide();
    visao->addWidget(LayItmPDJ);
    visao->addStretch(1);
    raiz->addLayout(visao);

    MemPer = nomeadoItens(new QPlainTextEdit(this), "MemPer");
    MemPer->setReadOnly(true);
    // Room for the three summary lines without scrolling.
    MemPer->setFixedHeight(100);
    MemPer->hide();
    raiz->addWidget(MemPer);

    auto *meio = new QHBoxLayout;
    // The single starting row is the title row that ListaCustom fills and then hides. Data begins
    // at row 1, which is why the handlers test for a row above 0 and a row count above 1.
    GridCustom = nomeadoItens(new QTableWidget(1, cColunas, this), "GridCustom");
    GridCustom->verticalHeader()->hide();
    GridCustom->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCustom->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCustom->setSelectionMode(QAbstractItemView::SingleSelection);
    // Just the value and the item name are visible. The hidden columns still hold the ids, the
    // owner, the class and the origin that the click handler and the actions read back through
    // Celula, so they must go on being filled.
    for (int c = 0; c < cColunas; ++c)
        GridCustom->setColumnHidden(c, c != cVALOR && c != cITEM);
    GridCustom->horizontalHeader()->setStretchLastSection(false);
    GridCustom->horizontalHeader()->setSectionResizeMode(cITEM, QHeaderView::Stretch);
    meio->addWidget(GridCustom, 1);

    auto *lado = new QVBoxLayout;
    // Puts a button in a container of its own that starts disabled, and stores both in the members
    // passed by reference. Availability is switched on the container, not on the button, so code
    // that enables an action must address the Lay... widget.
    auto camada = [&](QWidget *&lay, QPushButton *&b, const char *nomeLay, const char *nomeBtn, const QString &texto) {
        lay = nomeadoItens(new QWidget(this), nomeLay);
        auto *l = new QHBoxLayout(lay);
        l->setContentsMargins(0, 0, 0, 0);
        b = nomeadoItens(new QPushButton(texto, lay), nomeBtn);
        l->addWidget(b);
        lay->setEnabled(false);
        lado->addWidget(lay);
    };
    // Adding needs no chosen row, so this button has no container and is not touched by
    // HabilitaAcoes.
    BtnNewCst = nomeadoItens(new QPushButton(QStringLiteral("Adicionar"), this), "BtnNewCst");
    lado->addWidget(BtnNewCst);
    camada(LayCst, BtnCst, "LayCst", "BtnCst", QStringLiteral("Customizar"));
    camada(LayItmDell, BtnItmDel, "LayItmDell", "BtnItmDel", QStringLiteral("Excluir"));
    camada(LayPegar, BtnPegar, "LayPegar", "BtnPegar", QStringLiteral("Pegar"));
    camada(LayPegAll, BtnPegAll, "LayPegAll", "BtnPegAll", QStringLiteral("Pega Tudo"));
    camada(LayDevolv, BtnDevolver, "LayDevolv", "BtnDevolver", QStringLiteral("Devolve Tudo"));
    camada(LayEdtIt, BtnEdtITM, "LayEdtIt", "BtnEdtITM", QStringLiteral("Editar"));
    camada(LayDesfaz, BtnDesfaz, "LayDesfaz", "BtnDesfaz", QStringLiteral("Desfazer a Venda"));
    camada(LayConserta, BtnConsertar, "LayConserta", "BtnConsertar", QStringLiteral("Reparar"));
    // Repair is governed by visibility instead of the enabled state: the container stays enabled,
    // and AtualizaReparo shows it for a damaged row and hides it otherwise.
    LayConserta->setEnabled(true);
    LayConserta->hide();
    lado->addStretch(1);
    meio->addLayout(lado);
    raiz->addLayout(meio, 1);

    LayPDJ = nomeadoItens(new QGroupBox(QStringLiteral("Enviar Para um Personagem"), this), "LayPDJ");
    auto *ep = new QVBoxLayout(LayPDJ);
    auto *l1 = new QHBoxLayout;
    auto *grpPaga = new QButtonGroup(LayPDJ);
    RbGratis = nomeadoItens(new QRadioButton(QStringLiteral("de Graça (Adquirido)"), LayPDJ), "RbGratis");
    BbCobra = nomeadoItens(new QRadioButton(QStringLiteral("Cobrando (Compra)"), LayPDJ), "BbCobra");
    grpPaga->addButton(RbGratis);
    grpPaga->addButton(BbCobra);
    BbCobra->setChecked(true);
    CmbPct = nomeadoItens(new QComboBox(LayPDJ), "CmbPct");
    // Offers 0 to 100 in steps of 1, then 105 to 200 in steps of 5. The entries are plain numbers
    // because BtnEnviaITMClick turns the chosen text into an int; the percent sign is a separate
    // label.
    for (int p = 0; p <= 100; ++p)
        CmbPct->addItem(QString::number(p));
    for (int p = 105; p <= 200; p += 5)
        CmbPct->addItem(QString::number(p));
    CmbPct->setCurrentText(QStringLiteral("100"));
    l1->addWidget(RbGratis);
    l1->addWidget(BbCobra);
    l1->addWidget(CmbPct);
    l1->addWidget(new QLabel(QStringLiteral("%"), LayPDJ));
    l1->addStretch(1);
    ep->addLayout(l1);
    LayIdent = nomeadoItens(new QWidget(LayPDJ), "LayIdent");
    auto *idl = new QVBoxLayout(LayIdent);
    idl->setContentsMargins(0, 0, 0, 0);
    auto *grpIden = new QButtonGroup(LayIdent);
    RbIden = nomeadoItens(new QRadioButton(QStringLiteral("Identificado"), LayIdent), "RbIden");
    RbNIF = nomeadoItens(new QRadioButton(QStringLiteral("Não Identificado pode Usar"), LayIdent), "RbNIF");
    RbNINF = nomeadoItens(new QRadioButton(QStringLiteral("Não Identificado e NÃO pode Usar"), LayIdent), "RbNINF");
    for (QRadioButton *r : {RbIden, RbNIF, RbNINF}) {
        grpIden->addButton(r);
        idl->addWidget(r);
    }
    RbIden->setChecked(true);
    EdtItmIdent = nomeadoItens(new QLineEdit(LayIdent), "EdtItmIdent");
    EdtItmIdent->setPlaceholderText(QStringLiteral("Descrição Identificar"));
    idl->addWidget(EdtItmIdent);
    // Hidden at first because charging is the default; RbGratisChange shows the identification
    // options once the item is sent for free.
    LayIdent->hide();
    ep->addWidget(LayIdent);
    auto *l2 = new QHBoxLayout;
    CmbPDJItm = nomeadoItens(new QComboBox(LayPDJ), "CmbPDJItm");
    CmbPDJItm->setMinimumWidth(160);
    EdtITMQDT = nomeadoItens(new QLineEdit(LayPDJ), "EdtITMQDT");
    EdtITMQDT->setPlaceholderText(QStringLiteral("QTD"));
    EdtITMQDT->setMaximumWidth(60);
    BtnEnviaITM = nomeadoItens(new QPushButton(QStringLiteral("Enviar"), LayPDJ), "BtnEnviaITM");
    l2->addWidget(new QLabel(QStringLiteral("Para"), LayPDJ));
    l2->addWidget(CmbPDJItm, 1);
    l2->addWidget(EdtITMQDT);
    l2->addWidget(BtnEnviaITM);
    ep->addLayout(l2);
    raiz->addWidget(LayPDJ);

    // The edit panel is a child of this tab but sits in no layout, so it floats over the grid. The
    // repair view is a separate page for the stack.
    PEdita = CriaEdita();
    TabConserta = CriaConserta();

    // A single shot of one second between choosing "customise" in the item picker and opening the
    // customising form. TCustomTimer does the opening.
    TCustom = new QTimer(this);
    TCustom->setObjectName(QStringLiteral("TCustom"));
    TCustom->setSingleShot(true);
    TCustom->setInterval(1000);

    connect(BtnVolta, &QPushButton::clicked, this, [this] {
        if (vVoltar)
            vVoltar();
    });
    // A switch between the two views makes both buttons emit toggled, one with false and one with
    // true. Reacting to true alone gives one rebuild per switch.
    connect(RbMST, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RbMSTChange();
    });
    connect(RbPDJ, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            RbMSTChange();
    });
    connect(CmbItmPDJ, &QComboBox::currentIndexChanged, this, &TTabItens::CmbItmPDJChange);
    connect(RbTudo, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            CmbItmPDJChange();
    });
    connect(RbAtuais, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            CmbItmPDJChange();
    });
    // The signal delivers row then column, while the handler takes column then row; the lambda
    // swaps them.
    connect(GridCustom, &QTableWidget::cellClicked, this, [this](int r, int c) { GridCustomCellClick(c, r); });
    connect(BtnNewCst, &QPushButton::clicked, this, &TTabItens::BtnNewCstClick);
    connect(TCustom, &QTimer::timeout, this, &TTabItens::TCustomTimer);
    connect(BtnCst, &QPushButton::clicked, this, &TTabItens::BtnCstClick);
    connect(BtnItmDel, &QPushButton::clicked, this, &TTabItens::BtnItmDelClick);
    connect(BtnPegar, &QPushButton::clicked, this, &TTabItens::BtnPegarClick);
    connect(BtnPegAll, &QPushButton::clicked, this, &TTabItens::BtnPegAllClick);
    connect(BtnDevolver, &QPushButton::clicked, this, &TTabItens::BtnDevolverClick);
    connect(RbGratis, &QRadioButton::toggled, this, &TTabItens::RbGratisChange);
    connect(BtnEnviaITM, &QPushButton::clicked, this, &TTabItens::BtnEnviaITMClick);
    connect(BtnConsertar, &QPushButton::clicked, this, &TTabItens::BtnConsertarClick);
    // What the players buy, sell, take and hand back shows here by itself while the tab
    // is open; not under the master's own editing of a row.
    new TVigia(
        this,
        [this]() -> QString {
            // Gives no text while there is no campaign, another page is showing, the edit panel is
            // open or the form is busy, so the database is not queried then.
            const auto cmp = idCampanhaItens();
            if (!cmp || vPilha->currentWidget() != this || PEdita->isVisible() || !Pronto())
                return {};
            // The character view looks at the whole campaign rather than at the one character.
            // Items moving between owners or to the master therefore alter the text as well, and
            // that matters for what can be given back.
            const QString cond = VisaoMestre() ? QStringLiteral("ID_PER = 0 and ID_CMP = ") + QString::number(*cmp)
                                               : QStringLiteral("ID_CMP = ") + QString::number(*cmp);
            // The columns chosen here decide what counts as a change: owner, former owner,
            // quantities, value, origin, SOMA and PV. The fixed order keeps the text the same as
            // long as the rows are.
            return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"),
                                     QStringLiteral("ID,ID_PER,ID_PER_MST,ATUAL,QTDE,VALOR,ORIGEM,SOMA,PV"),
                                     cond + QStringLiteral(" order by ID"), QString());
        },
        [this] {
            // ListaCustom empties the grid and forgets the selection, so the conditions are tested
            // again before it runs.
            if (vPilha->currentWidget() != this || PEdita->isVisible() || !Pronto())
                return;
            // Remembered as the row's id text, and before ListaCustom sets vLinha to -1. A row
            // number would not do, since rows may have come or gone. Without a selection the text
            // is empty and the search below does not run.
            const QString linha = vLinha >= 0 ? Celula(vLinha, 0) : QString();
            ListaCustom();
            // The row the master had chosen stays chosen.
            for (int r = 1; !linha.isEmpty() && r < GridCustom->rowCount(); ++r)
                if (Celula(r, 0) == linha) {
                    // Moving the current cell from code does not emit cellClicked, so the handler
                    // is called by hand to set vLinha and the buttons again.
                    GridCustom->setCurrentCell(r, 3);
                    GridCustomCellClick(3, r);
                    break;
                }
        });
    connect(BtnEdtITM, &QPushButton::clicked, this, &TTabItens::BtnEdtITMClick);
    connect(BtnDesfaz, &QPushButton::clicked, this, &TTabItens::BtnDesfazClick);

    // The answers resume on the row and character the question was asked about.
    Respostas().Remover(kDonoItens);
    // The first number must match the one given to Pergunta: 20 comes from BtnItmDelClick, 25 and
    // 30 from PerguntaTodos and 85 from BtnPegarClick. For a deletion the tag is the row id and
    // the tag string holds the owner's id, 0 for the master's stock.
    Respostas().Registrar(20, 1, kDonoItens,
                          [this](const TContextoResposta &c) { DeletaItem(c.tag, inteiro(c.tagString)); });
    Respostas().Registrar(25, 1, kDonoItens, [this](const TContextoResposta &c) { PegaTudo(c.tag); });
    Respostas().Registrar(30, 1, kDonoItens, [this](const TContextoResposta &c) { DevolveTudo(c.tag); });
    Respostas().Registrar(85, 1, kDonoItens, [this](const TContextoResposta &c) { PegaItem(c.tag); });
}

TTabItens::~TTabItens()
{
    // The registered handlers capture `this`, so they have to go before the object does; an answer
    // arriving later would call into a destroyed tab.
    Respostas().Remover(kDonoItens);
}

// Builds the floating panel that edits one row in place. It starts hidden: BtnEdtITMClick fills,
// places and shows it, BtnSalvItmClick writes its fields back, and while it is visible the
// automatic refresh holds off.
QFrame *TTabItens::CriaEdita()
{
    auto *p = nomeadoItens(new QFrame(this), "PEdita");
    p->setFrameShape(QFrame::StyledPanel);
    // The panel lies over other widgets; without a filled background they would show through it.
    p->setAutoFillBackground(true);
    auto *l = new QGridLayout(p);
    LbClass = nomeadoItens(new QLabel(p), "LbClass");
    EdtItem = nomeadoItens(new QLineEdit(p), "EdtItem");
    EdtItem->setPlaceholderText(QStringLiteral("Nome"));
    EdtItem->setMaxLength(100);
    ChkFlutua = nomeadoItens(new QCheckBox(QStringLiteral("Flutua"), p), "ChkFlutua");
    EdtValor = nomeadoItens(new QLineEdit(p), "EdtValor");
    EdtValor->setPlaceholderText(QStringLiteral("Valor"));
    LayCargas = nomeadoItens(new QWidget(p), "LayCargas");
    auto *lc = new QHBoxLayout(LayCargas);
    lc->setContentsMargins(0, 0, 0, 0);
    EdtCargas = nomeadoItens(new QLineEdit(LayCargas), "EdtCargas");
    EdtCargas->setPlaceholderText(QStringLiteral("Cargas  /        Kg / Litro"));
    lc->addWidget(EdtCargas);
    EdtQTD = nomeadoItens(new QLineEdit(p), "EdtQTD");
    EdtQTD->setPlaceholderText(QStringLiteral("QTD Compra"));
    EdtAtual = nomeadoItens(new QLineEdit(p), "EdtAtual");
    EdtAtual->setPlaceholderText(QStringLiteral("QTD Atual"));
    BtnSalvItm = nomeadoItens(new QPushButton(QStringLiteral("Salvar"), p), "BtnSalvItm");
    BtnCancelar = nomeadoItens(new QPushButton(QStringLiteral("Cancela"), p), "BtnCancelar");
    l->addWidget(LbClass, 0, 0, 1, 2);
    l->addWidget(EdtItem, 1, 0, 1, 2);
    l->addWidget(EdtValor, 2, 0);
    l->addWidget(ChkFlutua, 2, 1);
    l->addWidget(LayCargas, 3, 0, 1, 2);
    l->addWidget(EdtQTD, 4, 0);
    l->addWidget(EdtAtual, 4, 1);
    l->addWidget(BtnCancelar, 5, 0);
    l->addWidget(BtnSalvItm, 5, 1);
    // No layout sizes this panel, so it gets its size here. BtnEdtITMClick uses the width and
    // height to place it before it is first shown.
    p->resize(360, 220);
    p->hide();
    connect(BtnSalvItm, &QPushButton::clicked, this, &TTabItens::BtnSalvItmClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TTabItens::BtnCancelarClick);
    return p;
}

// Builds the repair page without a parent, as it belongs in the stack beside this tab. The options
// come from LivroItens::OpcoesReparo, and their numbers become the button ids that BtnRepSalvClick
// later reads and sends on.
QWidget *TTabItens::CriaConserta()
{
    auto *pag = nomeadoItens(new QWidget, "TabConserta");
    auto *l = new QVBoxLayout(pag);
    auto *topo = new QHBoxLayout;
    VoltaItem = nomeadoItens(new QPushButton(QStringLiteral("Voltar"), pag), "VoltaItem");
    LbTitRep = nomeadoItens(new QLabel(pag), "LbTitRep");
    LbTitRep->setAlignment(Qt::AlignCenter);
    topo->addWidget(VoltaItem);
    topo->addWidget(LbTitRep, 1);
    l->addLayout(topo);
    LayNmItem = nomeadoItens(new QLabel(pag), "LayNmItem");
    l->addWidget(LayNmItem);
    auto *memos = new QHBoxLayout;
    MetMagico = nomeadoItens(new QPlainTextEdit(pag), "MetMagico");
    Memo1 = nomeadoItens(new QPlainTextEdit(pag), "Memo1");
    for (QPlainTextEdit *m : {MetMagico, Memo1})
        m->setReadOnly(true);
    MetMagico->setPlainText(QStringList{
        QStringLiteral("Método Mágico: "),
        QStringLiteral("Magia Consertar (Druida 0, Bardo 0, Feiticeiro 0, Mago 0, Clérigo 0, Shugenja 0, Vigilante 1, Xamã 1)."),
        QStringLiteral("Repara itens de até 500g, no máximo Adagas."),
        QStringLiteral("Tornar Inteiro (Clérigo 2, Soldado da Luz 2, Shugenja 2)."),
        QStringLiteral("Repara 30 cm³ / Nível de Conjurador."),
        QStringLiteral("Uma armadura para criaturas médias tem de 100 a 120 cm³, reparáveo por conjuradores de 4º nível, "
                       "armas e escudos pode ser consertado por um conjurador de 1º Nível e escudos de corpo por um "
                       "conjurador de 2º nível."),
        QStringLiteral("Caso o Jogador opte pela compra de pergaminhos com estas magias, o mestre deverá aguardar o seu "
                       "uso e os devidos testes para o mesmo, antes de concluir o reparo.")}
                               .join(QLatin1Char('\n')));
    Memo1->setPlainText(QStringList{
        QStringLiteral("Método Mundano (LDJ pag 69)."),
        QStringLiteral("Reparando Itens: É possível consertar um item quebrado por meio de um teste de Ofícios com a "
                       "mesma CD da fabricação do objeto."),
        QStringLiteral("O custo do reparo equivale a 1/5 do preço de mercado ( aqui multiplicado pelo percentual do dano)."),
        QStringLiteral("Na tabela a seguir, apresentamos a CD dos testes de Ofícios para a fabricação de itens e "
                       "equipamentos comuns."),
        QStringLiteral("Armadura ou escudo / Armoraria / CD 10 + bônus na CA"),
        QStringLiteral("Armas simples: branca ou de arremesso / Armeiro / CD 12"),
        QStringLiteral("Armas comuns: branca ou de arremesso / Armeiro / CD 12"),
        QStringLiteral("Armas exóticas: branca ou de arremesso / Armeiro / CD 18 ")}
                           .join(QLatin1Char('\n')));
    memos->addWidget(MetMagico);
    memos->addWidget(Memo1);
    l->addLayout(memos, 1);

    auto *grupo = nomeadoItens(new QGroupBox(pag), "GrpMetMag");
    auto *gl = new QGridLayout(grupo);
    MetMag = new QButtonGroup(grupo);
    MetMag->setObjectName(QStringLiteral("MetMag"));
    EdtRpCst = nomeadoItens(new QLineEdit(grupo), "EdtRpCst");
    EdtNvPVn = nomeadoItens(new QLineEdit(grupo), "EdtNvPVn");
    EdtRpCstP = nomeadoItens(new QLineEdit(grupo), "EdtRpCstP");
    EdtNvPVj = nomeadoItens(new QLineEdit(grupo), "EdtNvPVj");
    EdtRpCstP->setPlaceholderText(QStringLiteral("Custo"));
    // EdtRpCstP already has its own placeholder, set just above, so the emptiness test gives the
    // "0" to the other three fields and leaves that one alone.
    for (QLineEdit *e : {EdtRpCst, EdtNvPVn, EdtRpCstP, EdtNvPVj}) {
        e->setMaximumWidth(90);
        if (e->placeholderText().isEmpty())
            e->setPlaceholderText(QStringLiteral("0"));
    }
    LbVal = nomeadoItens(new QLabel(QStringLiteral("de xxx PO"), grupo), "LbVal");
    int r = 0;
    for (const LivroItens::TOpcaoReparo &o : LivroItens::OpcoesReparo()) {
        auto *rb = nomeadoItens(new QRadioButton(QString::fromUtf8(o.texto), grupo), o.nome);
        MetMag->addButton(rb, o.numero);
        gl->addWidget(rb, r, 0);
        // Option 7 takes a cost, option 8 points and a cost, option 9 points alone.
        // BtnRepSalvClick reads the same fields for the same numbers, so a change here has to be
        // made there too.
        if (o.numero == 7) {
            gl->addWidget(EdtRpCst, r, 1);
            gl->addWidget(LbVal, r, 2);
        } else if (o.numero == 8) {
            gl->addWidget(EdtNvPVn, r, 1);
            gl->addWidget(EdtRpCstP, r, 2);
        } else if (o.numero == 9) {
            gl->addWidget(EdtNvPVj, r, 1);
        }
        ++r;
    }
    // Option 6 must exist in OpcoesReparo, because button() returns nullptr for an unknown id. It
    // is checked before idToggled is connected, and the starting text of LbRepSav already fits it.
    MetMag->button(6)->setChecked(true);
    l->addWidget(grupo);
    auto *barra = new QHBoxLayout;
    LbRepSav = nomeadoItens(new QLabel(QStringLiteral("Reparar sem Custo"), pag), "LbRepSav");
    BtnRepSalv = nomeadoItens(new QPushButton(QStringLiteral("Salvar"), pag), "BtnRepSalv");
    barra->addStretch(1);
    barra->addWidget(LbRepSav);
    barra->addWidget(BtnRepSalv);
    l->addLayout(barra);

    connect(VoltaItem, &QPushButton::clicked, this, &TTabItens::VoltaItemClick);
    connect(BtnRepSalv, &QPushButton::clicked, this, &TTabItens::BtnRepSalvClick);
    connect(MetMag, &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            RbRepPDJChange();
    });
    return pag;
}

// True when the lists are not being filled (Crinado) and the form is ready for input. Handlers
// that react to changed controls test it so that changes made by code are not taken for the
// user's.
bool TTabItens::Pronto() const { return !Sessao().Crinado && Sessao().FormReady; }

// Choosing "do PDJ" without a character still counts as the master's view, because there is no
// owner to list.
bool TTabItens::VisaoMestre() const { return RbMST->isChecked() || CmbItmPDJ->currentIndex() < 0; }

// Turns the text of a character combo into an id; 0 means that no character has this name.
qint64 TTabItens::IdPorNome(const QString &nome) const
{
    // The last match wins, as the players list is read.
    qint64 id = 0;
    for (const auto &p : vPersonagens)
        if (p.second == nome)
            id = p.first;
    return id;
}

// Returns empty text for a missing cell. QTableWidget::item gives nullptr for a row or column out
// of range, so a call with vLinha at -1 is allowed.
QString TTabItens::Celula(int linha, int coluna) const
{
    const QTableWidgetItem *i = GridCustom->item(linha, coluna);
    return i ? i->text() : QString();
}

// The database id behind the selection, or 0 when there is nothing to act on: no selection (-1),
// the title row (0), or one of the fixed money rows, whose id cell holds "0". Callers stop on a
// result of 0 or less.
qint64 TTabItens::IdLinha() const
{
    return vLinha > 0 ? inteiro(Celula(vLinha, cID)) : 0;
}

void TTabItens::Alerta(const QString &texto)
{
    if (Mensagem)
        Mensagem->Alerta(texto);
}

// Logs the failure and tells the user. An empty `erro` is shown as a general refusal; this also
// covers a server function that was not set, since nothing has filled the text then.
void TTabItens::Falhou(const char *onde, const QString &erro)
{
    Uteis::AppendError(QStringLiteral("TFrmCampanha.") + QLatin1String(onde) + QStringLiteral(": ") + erro);
    Alerta(erro.isEmpty() ? QStringLiteral("O servidor recusou a operação.") : erro);
}

// Attaches the ids to the message before asking. The handler works from these and not from the
// selection, so the answer reaches the row that was asked about even if the grid was rebuilt
// meanwhile. Without a message object no question is asked and the action does not go ahead.
void TTabItens::Pergunta(const QString &texto, int numero, qint64 tag, const QString &tagString)
{
    if (!Mensagem)
        return;
    Mensagem->Tag = int(tag);
    Mensagem->TagString = tagString;
    Mensagem->Pergunta(texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), numero);
}

// Opens another form through a function that may not be set; in that case the user is told what is
// unavailable and the result is false. FormReady is cleared before the call, so this tab's
// handlers and its refresh stay quiet while the other form is in use.
bool TTabItens::AbreVizinho(const std::function<void()> &abrir, const QString &oQue)
{
    if (!abrir) {
        Vizinhos::SemLigacao(oQue);
        return false;
    }
    Aparencia::GetSize(window());
    Sessao().FormReady = false;
    abrir();
    return true;
}

// Switches the actions that depend on a chosen row or character. LayDesfaz and LayConserta are
// left out because their conditions are set separately.
void TTabItens::HabilitaAcoes(bool on)
{
    for (QWidget *w : {LayEdtIt, LayCst, LayItmDell, LayPegar, LayPegAll, LayDevolv})
        w->setEnabled(on);
}

// --- the list --------------------------------------------------------------------

void TTabItens::BtnItensClick()
{
    traceItens("BtnItensClick");
    TSessao &s = Sessao();
    // Clearing and filling the combos changes their current index, and each change would call
    // CmbItmPDJChange. Crinado blocks that, and its earlier value is put back afterwards in case a
    // caller had already set it.
    const bool crinado = s.Crinado;
    s.Crinado = true;
    CmbItmPDJ->clear();
    CmbPDJItm->clear();
    // A failing source leaves the character list empty and is logged; the tab still opens and
    // shows the master's stock.
    try {
        vPersonagens = Personagens() ? Personagens()() : TPersonagens{};
    } catch (const std::exception &e) {
        vPersonagens.clear();
        Uteis::AppendError(QStringLiteral("TFrmCampanha.BtnItensClick: ") + QString::fromUtf8(e.what()));
    }
    for (const auto &p : vPersonagens) {
        CmbItmPDJ->addItem(p.second);
        CmbPDJItm->addItem(p.second);
    }
    // Adding the first entry to an empty combo makes it the current one. Going back to -1 means
    // "no character chosen", and it has to happen while Crinado still blocks the handler.
    CmbItmPDJ->setCurrentIndex(-1);
    CmbPDJItm->setCurrentIndex(-1);
    s.Crinado = crinado;
    LayConserta->hide();
    vPilha->setCurrentWidget(this);
    ListaCustom();
}

void TTabItens::CmbItmPDJChange()
{
    // Does nothing while the combos are being filled or when no character is chosen. The Tudo and
    // Atuais buttons also end up here, as they change the filter of the same view.
    if (Sessao().Crinado || CmbItmPDJ->currentIndex() < 0)
        return;
    // If "do PDJ" is already on, checking it again would emit no signal, so the rebuild is called
    // directly. Otherwise checking it runs RbMSTChange through the toggled connection.
    if (RbPDJ->isChecked())
        RbMSTChange();
    else
        RbPDJ->setChecked(true);
}

// Rebuilds the list for the view now chosen, then sets the title, the summary and the two buttons
// that act on a whole character. The move actions end with this method rather than with
// ListaCustom so that those two buttons are worked out again.
void TTabItens::RbMSTChange()
{
    if (!Pronto())
        return;
    traceItens("RbMSTChange");
    if (vPilha->currentWidget() == this)
        ListaCustom();
    const bool escolhido = CmbItmPDJ->currentIndex() >= 0;
    // Must come after ListaCustom, which disables the row actions. A count above 1 means at least
    // one item, since row 0 holds the titles.
    LayPegAll->setEnabled(escolhido && RbPDJ->isChecked() && GridCustom->rowCount() > 1);
    if (VisaoMestre()) {
        LbTop->setText(QStringLiteral("Itens do Mestre"));
        LayItmPDJ->hide();
        MemPer->hide();
        return;
    }
    LbTop->setText(QStringLiteral("Itens de ") + CmbItmPDJ->currentText());
    if (const auto cmp = idCampanhaItens()) {
        try {
            // Looks for rows now in the master's stock (ID_PER = 0) that record this character as
            // former owner in ID_PER_MST. One is enough to make "Devolve Tudo" available.
            const QString r = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ID_ITEM"),
                                                QStringLiteral("ID_PER_MST = ") + QString::number(IdPorNome(CmbItmPDJ->currentText()))
                                                    + QStringLiteral(" and ID_PER = 0 and ID_CMP = ") + QString::number(*cmp),
                                                QString());
            const QString primeiro = valorRegistro(r, QStringLiteral("ID_ITEM"));
            // A leading digit shows that a real item id came back and not an empty or different
            // text.
            LayDevolv->setEnabled(!primeiro.isEmpty() && primeiro.at(0).isDigit());
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.RbMSTChange: ") + QString::fromUtf8(e.what()));
        }
    }
    LayItmPDJ->show();
    MemPer->show();
}

// Rebuilds the grid from nothing: the hidden title row, then in the master's view four fixed money
// rows, then the rows of the database. The selection is dropped and the row actions are disabled
// until GridCustomCellClick runs for a new row.
void TTabItens::ListaCustom()
{
    traceItens("ListaCustom");
    TSessao &s = Sessao();
    GridCustom->clearContents();
    GridCustom->setRowCount(1);
    const QStringList cab = {QStringLiteral("ID_ITS"), QStringLiteral("ID_ITM"), QStringLiteral("Valor"),
                             QStringLiteral("Item"), QStringLiteral("ID_PER"), QStringLiteral("CLASSIFICAÇÃO"),
                             QStringLiteral("ORIGEM"), QStringLiteral("SOMA")};
    // QStringList::value gives empty text past the end of the list, so a short row still fills all
    // columns with items. The values must follow the order of the column enum.
    auto poe = [this](int linha, const QStringList &valores) {
        for (int c = 0; c < cColunas; ++c)
            GridCustom->setItem(linha, c, new QTableWidgetItem(valores.value(c)));
    };
    poe(0, cab);
    GridCustom->setHorizontalHeaderLabels(cab);
    // Old row numbers mean nothing in the new grid. Resetting here makes IdLinha return 0 until a
    // row is clicked.
    vLinha = -1;
    const bool mestre = VisaoMestre();
    QString texto;
    if (const auto cmp = idCampanhaItens()) {
        QString cond;
        if (mestre) {
            cond = QStringLiteral("ID_PER = 0 and ID_CMP = ") + QString::number(*cmp);
        } else {
            // The id goes into the session because AtualizaResumo, called at the end, reads the
            // character from there.
            s.vID_PER = QString::number(IdPorNome(CmbItmPDJ->currentText()));
            // For character 7 with the current-items filter the condition becomes "ATUAL > 0 and
            // ID_PER = 7"; with Tudo it is just "ID_PER = 7".
            cond = (RbAtuais->isChecked() ? QStringLiteral("ATUAL > 0 and ID_PER = ") : QStringLiteral("ID_PER = "))
                   + s.vID_PER;
        }
        // A failed read is logged and leaves `texto` empty, so the grid ends up without database
        // rows instead of with half a list.
        try {
            texto = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"),
                                      QStringLiteral("ID,ID_ITEM,ID_PER,ID_PER_MST,ITEM,VALOR,CLASSIFICACAO,ORIGEM,SOMA"),
                                      cond + QStringLiteral(" order by ID"), QString());
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.ListaCustom: ") + QString::fromUtf8(e.what()));
        }
    }
    if (mestre) {
        for (qint64 id : {LivroItens::kGanhos, LivroItens::kEntradas, LivroItens::kGastos, LivroItens::kSaidas}) {
            const int l = GridCustom->rowCount();
            GridCustom->setRowCount(l + 1);
            // The first cell, the row id, is "0", so editing, deleting and the like pass these
            // rows by. The second holds the money id by which BtnEnviaITMClick and the click
            // handler recognise them.
            poe(l, {QStringLiteral("0"), QString::number(id), QStringLiteral("0"), LivroItens::NomeDinheiro(id),
                    QStringLiteral("0"), QStringLiteral("Recurso"), QString(), QString()});
        }
        s.vID_PER = QStringLiteral("0");
    }
    Uteis::RecordReader rr(texto);
    while (rr.next()) {
        const int l = GridCustom->rowCount();
        GridCustom->setRowCount(l + 1);
        // The owner column changes meaning with the view. For the master it holds ID_PER_MST, the
        // character the item was taken from, which decides whether "Devolver" is available; for a
        // character it holds the present owner.
        poe(l, {rr.value(QStringLiteral("ID")), rr.value(QStringLiteral("ID_ITEM")),
                LivroItens::Virgula(real(rr.value(QStringLiteral("VALOR")))), rr.value(QStringLiteral("ITEM")),
                rr.value(mestre ? QStringLiteral("ID_PER_MST") : QStringLiteral("ID_PER")),
                rr.value(QStringLiteral("CLASSIFICACAO")), rr.value(QStringLiteral("ORIGEM")),
                rr.value(QStringLiteral("SOMA"))});
    }
    GridCustom->setRowHidden(0, true);
    // Sending works from the master's stock, so the send panel goes away in a character's view.
    LayPDJ->setVisible(mestre);
    HabilitaAcoes(false);
    LayDesfaz->setEnabled(false);
    AtualizaResumo();
}

// Writes the summary of the character named in vID_PER and leaves the box empty in the master's
// view. It depends on ListaCustom having set the session id just before.
void TTabItens::AtualizaResumo()
{
    MemPer->clear();
    const auto per = Uteis::IdValido(Sessao().vID_PER);
    if (VisaoMestre() || !per || *per <= 0)
        return;
    try {
        QList<LivroItens::TLinha> linhas;
        // Queried again without the ATUAL filter and with other columns, so the summary also
        // counts rows that the "Apenas Itens atuais" view leaves out.
        Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"),
                                                 QStringLiteral("ID_ITEM,VALOR,ORIGEM,SOMA"),
                                                 QStringLiteral("ID_PER = ") + QString::number(*per), QString()));
        while (rr.next())
            linhas.append({inteiro(rr.value(QStringLiteral("ID_ITEM"))), real(rr.value(QStringLiteral("VALOR"))),
                           rr.value(QStringLiteral("ORIGEM")), rr.value(QStringLiteral("SOMA"))});
        // The listed character's sheet goes into a store of its own: the open
        // character's sheet stays as it is.
        IniStore ficha;
        Uteis::LerPer(ficha, QString::number(*per));
        // The level comes from the character's sheet; a missing or non-numeric entry becomes 0.
        const int nep = Uteis::MemIniOp(ficha, QStringLiteral("L"), QStringLiteral("Niveis"), QStringLiteral("NEP"))
                            .trimmed()
                            .toInt();
        // Reads the PO figure that the rules table gives for a level. It is called for the
        // character's level and the next one: NEP 5 looks up NIVEL 5 and 6.
        auto po = [](int nivel) {
            return valorRegistro(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("xppo"), QStringLiteral("PO"),
                                                   QStringLiteral("NIVEL = ") + QString::number(nivel), QString()),
                                 QStringLiteral("PO"));
        };
        const QString cargas = Uteis::MemIniOp(ficha, QStringLiteral("L"), QStringLiteral("Imprimir"), QStringLiteral("Cargas"));
        for (const QString &l : LivroItens::Resumo(linhas, po(nep), po(nep + 1), cargas))
            MemPer->appendPlainText(l);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmCampanha.AtualizaResumo: ") + QString::fromUtf8(e.what()));
    }
}

// Makes a row the current one and works out which actions apply to it. The column is ignored. The
// automatic refresh also calls this to restore a selection, hence the range check on the row.
void TTabItens::GridCustomCellClick(int, int linha)
{
    if (linha < 0 || linha >= GridCustom->rowCount())
        return;
    vLinha = linha;
    GridCustom->selectRow(linha);
    // Row 0 holds the titles. Choosing it switches the row actions off instead of treating the
    // titles as an item.
    const bool cab = linha == 0;
    const QString classe = Celula(linha, cCLASS);
    const QString nome = Celula(linha, cITEM);
    // Customising is open to shields, ammunition, classes containing "Arma" (which takes in
    // "Armadura" too) and items whose name has an asterisk. BtnCstClick repeats the test on the
    // stored row.
    LayCst->setEnabled(!cab
                       && (classe == QLatin1String("Escudo") || classe == QStringLiteral("Munição")
                           || classe.contains(QLatin1String("Arma")) || nome.contains(QLatin1Char('*'))));
    LayEdtIt->setEnabled(!cab);
    LayItmDell->setEnabled(!cab);
    // With a character chosen, the send target follows that choice.
    if (CmbItmPDJ->currentIndex() >= 0)
        CmbPDJItm->setCurrentText(CmbItmPDJ->currentText());
    // In the master's view this cell is the former owner and not the holder, as ListaCustom fills
    // it from ID_PER_MST.
    Sessao().vID_PER = Celula(linha, cPER);
    // Puts the quantity box back to its normal form, since a money row clicked earlier may have
    // widened it and changed its hint.
    EdtITMQDT->setMaximumWidth(60);
    EdtITMQDT->setPlaceholderText(QStringLiteral("QTD"));
    const qint64 id = inteiro(Celula(linha, cID));
    const qint64 idItm = inteiro(Celula(linha, cITM));
    // One button serves both directions: from a character's list it takes the item, from the
    // master's list it returns it.
    if (!VisaoMestre()) {
        BtnPegar->setText(QStringLiteral("Pegar"));
        LayPegar->setEnabled(!cab);
    } else {
        BtnPegar->setText(QStringLiteral("Devolver"));
        // An item can be returned when the row names the character it was taken from.
        LayPegar->setEnabled(!cab && inteiro(Celula(linha, cPER)) > 0);
        try {
            // ATUAL is not among the grid's columns, so it is fetched by id to propose the
            // quantity. Fixed money rows have id 0 and are not looked up.
            EdtITMQDT->setText(id > 0 ? Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("itens"),
                                                          QStringLiteral("ATUAL"), QString::number(id))
                                      : QString());
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmCampanha.GridCustomCellClick: ") + QString::fromUtf8(e.what()));
        }
        // For money the same box takes an amount: wider, with another hint, and empty so that no
        // quantity is mistaken for a value.
        if (!cab && LivroItens::EhDinheiro(idItm)) {
            EdtITMQDT->setMaximumWidth(120);
            EdtITMQDT->setPlaceholderText(QStringLiteral("VALOR"));
            EdtITMQDT->clear();
        }
    }
    // Undoing a sale needs the full list of a character and a row with ORIGEM "V" and SOMA "E".
    // Under "Apenas Itens atuais" the button stays disabled even for such a row.
    LayDesfaz->setEnabled(!cab && RbTudo->isChecked() && RbPDJ->isChecked()
                          && Celula(linha, cORIGEM) == QLatin1String("V") && Celula(linha, cSOMA) == QLatin1String("E"));
    // Proposes the identification text from the rules; a row without a rules item leaves the field
    // empty.
    EdtItmIdent->setText(idItm > 0 && !cab ? Uteis::ItemLookup(QString::number(idItm), QStringLiteral("IDENTIFICAR"), QString())
                                           : QString());
    AtualizaReparo();
}

// --- adding and customising -------------------------------------------------------

void TTabItens::BtnNewCstClick()
{
    const auto &escolher = VizinhosCampanha().EscolherItem;
    // The session is prepared before the picker opens, but not when there is no picker, so a
    // failed attempt leaves it as it was. The fresh TItemEntregue drops what an earlier pick left
    // behind, and "Insert" makes NewCst add a row instead of changing one.
    if (escolher) {
        TSessao &s = Sessao();
        s.CallingFormName = QStringLiteral("FrmCampanha");
        s.vItem = TItemEntregue{};
        s.vItem.vCstOrigem = QStringLiteral("Campanha");
        s.vItem.vModoItem = QStringLiteral("Insert");
    }
    // The outer lambda runs inside AbreVizinho, while the reference to the picker is still in
    // scope. The inner one is the picker's callback: it adds the item directly, or starts the
    // timer that leads to customising.
    AbreVizinho(escolher ? std::function<void()>([this, &escolher] {
        escolher([this](bool customizar) {
            if (customizar)
                TCustom->start();
            else
                AddItem();
        });
    })
                         : std::function<void()>(),
                QStringLiteral("A escolha de itens no navegador de regras"));
}

// Opens the customising form for the item in the session's vItem. Its callback is NewCst, which
// reads the result from vItem and decides by vModoItem whether to insert or update.
void TTabItens::AbreCustomizar()
{
    const auto &customizar = VizinhosCampanha().Customizar;
    AbreVizinho(customizar ? std::function<void()>([this, &customizar] { customizar([this] { NewCst(); }); })
                           : std::function<void()>(),
                QStringLiteral("A customização de itens"));
}

void TTabItens::TCustomTimer()
{
    TCustom->stop();
    AbreCustomizar();
}

// Adds the item picked in the browser, whose id is in the session, copying its data from the rules
// table into a new row. Without a campaign or a valid item id it does nothing.
void TTabItens::AddItem()
{
    const auto cmp = idCampanhaItens();
    const qint64 idItem = inteiro(Sessao().vItem.vCstIdItem);
    if (!cmp || idItem <= 0)
        return;
    traceItens("AddItem");
    // The new row belongs to whoever is in view: the master's stock as 0, or the chosen character.
    const QString dono = VisaoMestre() ? QStringLiteral("0") : QString::number(IdPorNome(CmbItmPDJ->currentText()));
    Sessao().vID_PER = dono;
    try {
        const QString r = Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("item"),
                                            QStringLiteral("CARGAS,CLASSIFICACAO,CONSUMO,FLUTUA,ITEM,VALOR,BENEFICIOS"),
                                            QStringLiteral("ID = ") + QString::number(idItem), QString());
        auto v = [&](const char *c) { return valorRegistro(r, QLatin1String(c)); };
        // An empty name means that the rules have no such item; stopping here keeps a nameless row
        // out of the table.
        if (v("ITEM").isEmpty())
            return Alerta(QStringLiteral("Item não encontrado nas regras."));
        // These values pair with the column names in the save below by position, so an insertion
        // or removal has to be made in both. The row starts as one piece bought (QTDE and ATUAL 1,
        // ORIGEM C) at 100 percent, and BENEFICIOS ends up in the CUSTOM column.
        const QStringList valores = {dono,
                                     QString::number(*cmp),
                                     QString::number(idItem),
                                     v("ITEM"),
                                     QStringLiteral("1"),
                                     QStringLiteral("1"),
                                     QStringLiteral("C"),
                                     QStringLiteral("100"),
                                     Uteis::MoneyText(real(v("VALOR")), 1),
                                     QStringLiteral("S"),
                                     nulo(v("FLUTUA")),
                                     QStringLiteral("S"),
                                     nulo(v("CARGAS")),
                                     nulo(v("CLASSIFICACAO")),
                                     nulo(v("CONSUMO")),
                                     nulo(v("BENEFICIOS"))};
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("0"),
                          QStringLiteral("ID_PER,ID_CMP,ID_ITEM,ITEM,QTDE,ATUAL,ORIGEM,PERCENTUAL,VALOR,CARGA,FLUTUA,SOMA,"
                                         "CARGAS,CLASSIFICACAO,CONSUMO,CUSTOM"),
                          valores);
    } catch (const std::exception &e) {
        return Falhou("AddItem", QString::fromUtf8(e.what()));
    }
    ListaCustom();
}

// Stores the outcome of the customising form held in vItem. In "Edit" mode it updates the row
// BtnCstClick noted; otherwise it inserts a new one.
void TTabItens::NewCst()
{
    TSessao &s = Sessao();
    const TItemEntregue &h = s.vItem;
    const bool editar = h.vModoItem == QLatin1String("Edit");
    // The edited row comes from vCustomizando and not from the selection, which may have changed
    // while the other form was open. An edit without a noted row is dropped.
    const qint64 id = editar ? vCustomizando : 0;
    if (editar && id <= 0)
        return;
    const auto cmp = idCampanhaItens();
    if (!cmp)
        return ListaCustom();
    traceItens("NewCst");
    const QString flutua = h.vCstFlutua ? QStringLiteral("S") : QStringLiteral("N");
    try {
        if (editar) {
            // The row keeps its owner, quantities and how it came about; only what the
            // item is changes.
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QString::number(id),
                              QStringLiteral("ID_ITEM,ITEM,VALOR,FLUTUA,CARGAS,CUSTOM,CLASSIFICACAO,CONSUMO"),
                              QStringList{nulo(h.vCstIdItem), h.vCstItem, Uteis::MoneyText(h.vCstValor, 1), flutua,
                                          nulo(h.vCstCargas), nulo(h.vCstCodigo), nulo(h.vCstClassif),
                                          QString::number(h.vCstConsumo)});
        } else {
            // A new customised item enters the master's stock as bought, like an added one.
            s.vID_PER = QStringLiteral("0");
            // A new customised item goes to the master (ID_PER 0) even with a character in view,
            // unlike AddItem. Values and column names again pair by position.
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("0"),
                              QStringLiteral("ID_PER,ID_CMP,ID_ITEM,ITEM,QTDE,ATUAL,ORIGEM,PERCENTUAL,VALOR,CARGA,FLUTUA,"
                                             "CARGAS,CUSTOM,CLASSIFICACAO,CONSUMO"),
                              QStringList{QStringLiteral("0"), QString::number(*cmp), nulo(h.vCstIdItem), h.vCstItem,
                                          QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("C"),
                                          QStringLiteral("100"), Uteis::MoneyText(h.vCstValor, 1), QStringLiteral("S"),
                                          flutua, nulo(h.vCstCargas), nulo(h.vCstCodigo), nulo(h.vCstClassif),
                                          QString::number(h.vCstConsumo)});
        }
    } catch (const std::exception &e) {
        // A failed save is reported, and the list is still rebuilt below so that the grid shows
        // what the table holds.
        Falhou("NewCst", QString::fromUtf8(e.what()));
    }
    ListaCustom();
}

// Loads the chosen row into the session's vItem and opens the customising form in "Edit" mode. The
// row is read from the table because the grid lacks several of the fields, such as CUSTOM, CARGAS
// and CONSUMO.
void TTabItens::BtnCstClick()
{
    const qint64 id = IdLinha();
    if (id <= 0)
        return;
    traceItens("BtnCstClick");
    QString r;
    try {
        r = linhaItens(id, QStringLiteral("ITEM,CUSTOM,ID_ITEM,VALOR,CARGAS,CLASSIFICACAO,IDENTIFICAR,ID_PER,ORIGEM,"
                                          "CONSUMO,FLUTUA"));
    } catch (const std::exception &e) {
        return Falhou("BtnCstClick", QString::fromUtf8(e.what()));
    }
    auto v = [&](const char *c) { return valorRegistro(r, QLatin1String(c)); };
    TSessao &s = Sessao();
    TItemEntregue h;
    h.vCstOrigem = QStringLiteral("Campanha");
    h.vCstItem = v("ITEM");
    h.vCstCodigo = v("CUSTOM");
    // A row that already has a customisation code counts as confirmed.
    h.vCstConfirmado = !h.vCstCodigo.isEmpty();
    h.vCstIdItem = v("ID_ITEM");
    h.vCstValor = real(v("VALOR"));
    h.vCstCargas = v("CARGAS");
    h.vCstClassif = v("CLASSIFICACAO");
    h.vCstConsumo = v("CONSUMO").toInt();
    // Both marks occur in the table: this tab writes "S" when it stores a customised item and "1"
    // when a row is saved from the edit panel.
    h.vCstFlutua = v("FLUTUA") == QLatin1String("1") || v("FLUTUA") == QLatin1String("S");
    h.vModoItem = QStringLiteral("Edit");
    s.vItem = h;
    // NewCst needs this id to find the row once the form reports back.
    vCustomizando = id;
    EdtItmIdent->setText(v("IDENTIFICAR"));
    s.vID_PER = v("ID_PER");
    // ORIGEM also tells how the item was identified: "X" selects the unidentified and unusable
    // option, "I" the unidentified but usable one, and anything else counts as identified.
    const QString origem = v("ORIGEM");
    (origem == QLatin1String("X") ? RbNINF : origem == QLatin1String("I") ? RbNIF : RbIden)->setChecked(true);
    const QString classe = h.vCstClassif;
    if (!classe.contains(QLatin1String("Arma")) && classe != QLatin1String("Escudo") && classe != QStringLiteral("Munição")
        && !h.vCstItem.contains(QLatin1Char('*')))
        return Alerta(QStringLiteral("O item selecionado Não pode ser customizado"));
    // This is a notice, not a barrier: the customising form still opens below. It applies in a
    // character's view to rows that were not bought (ORIGEM other than "C").
    if (RbPDJ->isChecked() && origem != QLatin1String("C"))
        Alerta(QStringLiteral(
            "## ATENÇÃO ##\nO Item Selecionado, não foi comprado pelo personagem, Ao customiza-lo NÃO será cobrado nada "
            "do personagem, caso deseje que ele pague pela melhoria:\nOpção 1 - Ele deve Vender o Item por 100% do "
            "valor e você o criará e enviará outro melhorado\nOpção 2 - Ele deve alterar o item para compra e lançar "
            "um valor igual ao preço como entrada.\nSe continuar e fará a customização de graça!"));
    AbreCustomizar();
}

// --- deleting, taking and giving back ---------------------------------------------

void TTabItens::BtnItmDelClick()
{
    const qint64 id = IdLinha();
    if (id <= 0)
        return;
    // The owner's id travels with the question so that DeletaItem can correct the right sheet; 0
    // means the master's stock, which has no sheet.
    const qint64 per = VisaoMestre() ? 0 : IdPorNome(CmbItmPDJ->currentText());
    Pergunta(QStringLiteral("Confirma Excluir o Item ") + Celula(vLinha, cITEM) + QStringLiteral(" Permanentemente?"), 20,
             id, QString::number(per));
}

// Runs after the user confirms. A bonus the item left on its owner's sheet is taken back first and
// the row deleted second, so a sheet that cannot be saved leaves the item in place.
void TTabItens::DeletaItem(qint64 idLinha, qint64 idPer)
{
    if (idLinha <= 0)
        return;
    traceItens("DeletaItem");
    try {
        if (idPer > 0) {
            const QString custom = valorRegistro(linhaItens(idLinha, QStringLiteral("CUSTOM,ID_PER")), QStringLiteral("CUSTOM"));
            if (custom.contains(QLatin1String("<BTP>22|")) && custom.contains(QLatin1String("<INT>"))) {
                // The inherent Intelligence bonus goes with the item: that character's sheet, not the open one.
                IniStore ficha;
                const QString per = QString::number(idPer);
                if (Uteis::LerPer(ficha, per)) {
                    Uteis::MemIniOp(ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("Int22"), QString());
                    Uteis::MemIniOp(ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("Int22Nv"),
                                    QStringLiteral("99"));
                    // Stops before the deletion. Going on would remove the item while its bonus
                    // stayed on the sheet.
                    if (!Uteis::GravaFicha(ficha, per))
                        return Falhou("DeletaItem", QStringLiteral("A ficha do personagem não foi gravada; o item não foi excluído."));
                }
            }
        }
        if (!Uteis::ServerExec(QStringLiteral("Delete from campanha.itens where ID = ") + QString::number(idLinha)))
            return Falhou("DeletaItem", QStringLiteral("O item não foi excluído."));
    } catch (const std::exception &e) {
        return Falhou("DeletaItem", QString::fromUtf8(e.what()));
    }
    ListaCustom();
}

void TTabItens::BtnPegarClick()
{
    // Money rows have id 0 and end here.
    const qint64 id = IdLinha();
    if (id <= 0 || !idCampanhaItens())
        return;
    // Taking from a character is confirmed first and carried out by PegaItem through answer 85.
    // Returning an item from the master's list happens at once, further down.
    if (!VisaoMestre()) {
        Pergunta(QStringLiteral("Confirma pegar o item ") + Celula(vLinha, cITEM) + QStringLiteral(" do personagem ")
                     + CmbItmPDJ->currentText() + QStringLiteral("?"),
                 85, id, Celula(vLinha, cPER));
        return;
    }
    QString erro;
    // A server function that is not set and one that returns false are handled alike; in the first
    // case `erro` is empty and Falhou shows its general text.
    if (!ServidorItens().DevolverItem || !ServidorItens().DevolverItem(id, erro))
        Falhou("BtnPegarClick", erro);
    RbMSTChange();
}

// Carries out the confirmed taking. The row id comes from the question, so the current selection
// plays no part.
void TTabItens::PegaItem(qint64 idLinha)
{
    if (idLinha <= 0 || !idCampanhaItens())
        return;
    QString erro;
    if (!ServidorItens().PegarItem || !ServidorItens().PegarItem(idLinha, erro))
        Falhou("PegaItem", erro);
    RbMSTChange();
}

// Shared by "Pega Tudo" and "Devolve Tudo": it insists on a chosen character, then asks with that
// character's id as the tag. The question number decides which of PegaTudo and DevolveTudo gets
// the answer.
void TTabItens::PerguntaTodos(const QString &pergunta, int numero)
{
    if (CmbItmPDJ->currentIndex() < 0) {
        Alerta(QStringLiteral("Defina o Personagem!"));
        CmbItmPDJ->setFocus();
        return;
    }
    const qint64 per = IdPorNome(CmbItmPDJ->currentText());
    Sessao().vID_PER = QString::number(per);
    Pergunta(pergunta + CmbItmPDJ->currentText() + QStringLiteral("?"), numero, per, CmbItmPDJ->currentText());
}

void TTabItens::BtnPegAllClick()
{
    PerguntaTodos(QStringLiteral("Confirma pegar Todos os Itens do Personagem "), 25);
}

void TTabItens::BtnDevolverClick()
{
    PerguntaTodos(QStringLiteral("Confirma devolver Todos os Itens do Personagem "), 30);
}

// Common body of the two bulk moves. `chamada` receives the campaign id, the character id and the
// error text, and may be an empty function, which is reported as a failure. The view is refreshed
// whether or not the call succeeded.
void TTabItens::MoveTodos(qint64 idPer, const std::function<bool(qint64, qint64, QString &)> &chamada,
                          const char *onde)
{
    const auto cmp = idCampanhaItens();
    if (!cmp || idPer <= 0)
        return;
    QString erro;
    if (!chamada || !chamada(*cmp, idPer, erro))
        Falhou(onde, erro);
    RbMSTChange();
}

void TTabItens::PegaTudo(qint64 idPer)
{
    MoveTodos(idPer, ServidorItens().PegarTudo, "PegaTudo");
}

void TTabItens::DevolveTudo(qint64 idPer)
{
    MoveTodos(idPer, ServidorItens().DevolverTudo, "DevolveTudo");
}

// --- sending ----------------------------------------------------------------------

void TTabItens::RbGratisChange()
{
    // Ignored while the form is busy or the lists are being filled.
    if (!Pronto())
        return;
    LayIdent->setVisible(RbGratis->isChecked());
}

// Sends the chosen row to a character in one of two ways. Money adds a new entry to the
// character's account and leaves the fixed row as it is; an item is an existing row whose owner,
// price and quantities are rewritten.
void TTabItens::BtnEnviaITMClick()
{
    // Empty when no data row is chosen. A money row yields "0", which is not empty, so it passes
    // this test and goes on to the money branch.
    QString idTexto;
    if (vLinha > 0)
        for (QChar c : Celula(vLinha, cID))
            if (c.isDigit())
                idTexto += c;
    if (idTexto.isEmpty())
        return Alerta(QStringLiteral("Marque o Item a ser Enviado"));
    if (CmbPDJItm->currentIndex() < 0)
        return Alerta(QStringLiteral("Defina o Personagem"));
    const qint64 alvo = IdPorNome(CmbPDJItm->currentText());
    const QString nomeAlvo = CmbPDJItm->currentText();
    const qint64 idItm = inteiro(Celula(vLinha, cITM));
    const qint64 id = idTexto.toLongLong();
    const auto cmp = idCampanhaItens();
    if (!cmp || alvo <= 0)
        return;
    traceItens("BtnEnviaITMClick");
    try {
        // Handled before the id check below, since the fixed money rows have id 0 and would be
        // turned away there.
        if (RbMST->isChecked() && LivroItens::EhDinheiro(idItm)) {
            // Checks the typed amount and works out value and direction. With an error text
            // nothing is saved.
            const LivroItens::TEnvioDinheiro e = LivroItens::EnvioDinheiro(idItm, EdtITMQDT->text());
            if (!e.erro.isEmpty())
                return Alerta(e.erro);
            EdtITMQDT->setText(QString(EdtITMQDT->text()).replace(QLatin1Char(','), QLatin1Char('.')));
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("0"),
                              QStringLiteral("ORIGEM,FLUTUA,CARGA,CLASSIFICACAO,ID_ITEM,ID_PER,ID_CMP,ITEM,VALOR,SOMA"),
                              QStringList{QStringLiteral("D"), QStringLiteral("N"), QStringLiteral("N"),
                                          QStringLiteral("Recurso"), QString::number(idItm), QString::number(alvo),
                                          QString::number(*cmp), Celula(vLinha, cITEM), Uteis::MoneyText(e.valor, 1),
                                          e.soma});
            // The wording follows the direction in e.soma: "E" means the character received the
            // amount, anything else that it was taken away.
            if (Mensagem)
                Mensagem->OK((e.soma == QLatin1String("E") ? QStringLiteral("Valor enviado para o Personagem: ")
                                                           : QStringLiteral("Valor retirado do Personagem: "))
                             + nomeAlvo);
            // Returns without rebuilding the list: the new row belongs to the character, so the
            // master's stock on screen has not changed.
            return;
        }
        // Header and fixed money rows carry id 0: nothing of the ledger to move.
        if (id <= 0)
            return Alerta(QStringLiteral("Marque o Item a ser Enviado"));
        // Name and price come from the table, because the grid holds the price as formatted text.
        const QString r = linhaItens(id, QStringLiteral("ITEM,VALOR"));
        LivroItens::TPedidoEnvio p;
        p.cobrando = BbCobra->isChecked();
        // Tested from the most restrictive option down, so identified is what remains when neither
        // of the others is checked.
        p.identificacao = RbNINF->isChecked()  ? LivroItens::Identificacao::NaoIdentificadoNaoUsa
                          : RbNIF->isChecked() ? LivroItens::Identificacao::NaoIdentificadoUsa
                                               : LivroItens::Identificacao::Identificado;
        p.percentual = CmbPct->currentText().toInt();
        p.nome = valorRegistro(r, QStringLiteral("ITEM"));
        // Both descriptions are passed on, the one typed here and the one from the rules, and
        // LivroItens::Envio turns them into the text to store.
        p.descricao = EdtItmIdent->text();
        p.descricaoRegras = idItm > 0 ? Uteis::ItemLookup(QString::number(idItm), QStringLiteral("IDENTIFICAR"), QString())
                                      : QString();
        p.quantidade = EdtITMQDT->text();
        p.valor = real(valorRegistro(r, QStringLiteral("VALOR")));
        // Works out origin, SOMA, percentage, stored name, quantity and price in one place. An
        // error text stops the sending before anything is written.
        const LivroItens::TEnvio e = LivroItens::Envio(p);
        if (!e.erro.isEmpty())
            return Alerta(e.erro);
        // The same quantity goes into QTDE and ATUAL, so the new owner starts with the whole
        // amount still in hand.
        const QString qtd = QString::number(e.quantidade);
        // Sent on, the row is no longer the one taken from its former owner.
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QString::number(id),
                          QStringLiteral("ID_PER,ID_PER_MST,ORIGEM,SOMA,PERCENTUAL,ITEM,IDENTIFICAR,QTDE,ATUAL,VALOR"),
                          QStringList{QString::number(alvo), QStringLiteral("Null"), e.origem, nulo(e.soma),
                                      QString::number(e.percentual), e.item, nulo(e.identificar), qtd, qtd,
                                      Uteis::MoneyText(e.valor, 1)});
    } catch (const std::exception &e) {
        return Falhou("BtnEnviaITMClick", QString::fromUtf8(e.what()));
    }
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Item Enviado para o Jogador: ") + nomeAlvo);
    ListaCustom();
}

// --- repairs ----------------------------------------------------------------------

void TTabItens::AtualizaReparo()
{
    const qint64 id = IdLinha();
    // The repair button depends on the campaign's option for breaking items and on a real row
    // being chosen.
    if (!Campanha().vItensQuebram || id <= 0) {
        LayConserta->hide();
        return;
    }
    try {
        const QString r = linhaItens(id, QStringLiteral("QUEBRAR,PV,CLASSIFICACAO"));
        // PV holds the damage the item has taken, so zero or less means that there is nothing to
        // repair.
        const int pv = valorRegistro(r, QStringLiteral("PV")).trimmed().toInt();
        if (pv <= 0) {
            LayConserta->hide();
            return;
        }
        const int total = LivroItens::PvTotal(valorRegistro(r, QStringLiteral("QUEBRAR")));
        const double p = LivroItens::PercentualDano(pv, total);
        BtnConsertar->setText(LivroItens::RotuloReparo(pv, total, p));
        const int g = LivroItens::Glifo(valorRegistro(r, QStringLiteral("CLASSIFICACAO")), p);
        // A negative result means no glyph fits the class, and Glifo then keeps the value it had.
        if (g >= 0)
            Glifo = g;
        BtnConsertar->setProperty("glifo", Glifo);
        BtnConsertar->setIcon(GlifoDano(Glifo));
        LayConserta->show();
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmCampanha.AtualizaReparo: ") + QString::fromUtf8(e.what()));
        LayConserta->hide();
    }
}

// Switches to the repair page and fills it for the selected row. Title rows and money rows are
// stopped by the id check.
void TTabItens::BtnConsertarClick()
{
    if (IdLinha() <= 0)
        return;
    vPilha->setCurrentWidget(TabConserta);
    InfoConcerto();
}

// Fills the repair page from the selected row: the title, the base price, the damage and a
// proposed cost. The cost and points fields are starting values that the user may overwrite.
void TTabItens::InfoConcerto()
{
    traceItens("InfoConcerto");
    // Notes the row for BtnRepSalvClick, so the repair is stored for the item named in the title
    // even if the selection changes meanwhile.
    vReparo = IdLinha();
    LbTitRep->setText(QStringLiteral("Reparar ") + Celula(vLinha, cITEM));
    try {
        const QString r = linhaItens(vReparo, QStringLiteral("PV,QUEBRAR"));
        const int pv = valorRegistro(r, QStringLiteral("PV")).trimmed().toInt();
        const double p =
            LivroItens::PercentualDano(pv, LivroItens::PvTotal(valorRegistro(r, QStringLiteral("QUEBRAR"))));
        const QString idItm = QString::number(inteiro(Celula(vLinha, cITM)));
        auto item = [](const QString &cond) {
            return Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("item"), QStringLiteral("SIMILAR,VALOR"), cond,
                                     QString());
        };
        const QString proprio = item(QStringLiteral("ID = ") + idItm);
        const QString similar = valorRegistro(proprio, QStringLiteral("SIMILAR"));
        // A customised or special item is priced by the ordinary item named in SIMILAR. When
        // SIMILAR is empty, or the item it names has no value, the item's own record is used.
        QString base = similar.isEmpty() ? QString() : item(QStringLiteral("ITEM = ") + Uteis::QuotedStr(similar));
        if (valorRegistro(base, QStringLiteral("VALOR")).trimmed().isEmpty())
            base = proprio;
        const double valor = real(valorRegistro(base, QStringLiteral("VALOR")));
        LayNmItem->setText(QStringLiteral("Item Base ") + valorRegistro(base, QStringLiteral("SIMILAR")) + QStringLiteral(" (")
                           + valorRegistro(base, QStringLiteral("VALOR")) + QStringLiteral(" PO)"));
        const double quinto = LivroItens::Quinto(valor);
        // Both points fields start with the full damage, so the proposal is a complete repair.
        EdtNvPVj->setText(QString::number(pv));
        EdtNvPVn->setText(QString::number(pv));
        LbVal->setText(QStringLiteral(" de ") + LivroItens::Virgula(quinto) + QStringLiteral(" PO"));
        // The cost combines the fifth of the base price with the share of damage, as the rules
        // text on the page describes, and is offered for options 7 and 8 alike.
        const QString custo = LivroItens::Virgula(LivroItens::CustoProposto(quinto, p));
        EdtRpCst->setText(custo);
        EdtRpCstP->setText(custo);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmCampanha.InfoConcerto: ") + QString::fromUtf8(e.what()));
    }
}

void TTabItens::RbRepPDJChange()
{
    if (!Pronto())
        return;
    const int o = MetMag->checkedId();
    // Options 5 and 6 are labelled as free and the rest as charged. The label is information for
    // the user; BtnRepSalvClick decides by the option number.
    LbRepSav->setText(o == 6 || o == 5 ? QStringLiteral("Reparar sem Custo") : QStringLiteral("Reparar e cobrar"));
}

// Sends the chosen repair to the server and returns to the list. The repair button is hidden
// first, as its text shows the damage from before the repair; the next click on a row works it out
// again.
void TTabItens::BtnRepSalvClick()
{
    LayConserta->hide();
    const auto cmp = idCampanhaItens();
    const int opcao = MetMag->checkedId();
    // Without a campaign, a noted row or a checked option (checkedId gives -1) nothing is sent and
    // the page simply closes.
    if (cmp && vReparo > 0 && opcao >= 1) {
        // Passes on just the fields that belong to the option: 7 sends the cost, 8 points and
        // cost, 9 points. For the others both texts are empty.
        const QString pv = opcao == 8 ? EdtNvPVn->text() : opcao == 9 ? EdtNvPVj->text() : QString();
        const QString custo = opcao == 7 ? EdtRpCst->text() : opcao == 8 ? EdtRpCstP->text() : QString();
        // Options with a cost need a number that is not negative; "abc" or "-3" keeps the user on
        // this page with a message, and the repair button is shown again because nothing was
        // repaired.
        if ((opcao == 7 || opcao == 8) && (!LivroItens::LerValor(custo) || *LivroItens::LerValor(custo) < 0)) {
            LayConserta->show();
            return Alerta(QStringLiteral("Digite o custo do reparo em PO (um número)."));
        }
        QString erro;
        if (!ServidorItens().RepararItem || !ServidorItens().RepararItem(vReparo, pv, opcao, custo, erro))
            Falhou("BtnRepSalvClick", erro);
    }
    vPilha->setCurrentWidget(this);
}

void TTabItens::VoltaItemClick() { vPilha->setCurrentWidget(this); }

// --- editing a row and undoing a sale ----------------------------------------------

void TTabItens::BtnEdtITMClick()
{
    const qint64 id = IdLinha();
    if (id <= 0)
        return;
    QString r;
    try {
        r = linhaItens(id, QStringLiteral("ID,ITEM,VALOR,FLUTUA,CARGAS,CLASSIFICACAO,CONSUMO,QTDE,ATUAL"));
    } catch (const std::exception &e) {
        return Falhou("BtnEdtITMClick", QString::fromUtf8(e.what()));
    }
    auto v = [&](const char *c) { return valorRegistro(r, QLatin1String(c)); };
    // Saving uses this id and not the selection, so a click on another row while the panel is open
    // does not redirect the save.
    PEditaTag = id;
    LbClass->setText(v("CLASSIFICACAO"));
    EdtItem->setText(v("ITEM"));
    EdtValor->setText(LivroItens::Virgula(real(v("VALOR"))));
    EdtQTD->setText(LivroItens::Virgula(real(v("QTDE"))));
    EdtAtual->setText(LivroItens::Virgula(real(v("ATUAL"))));
    EdtCargas->setText(v("CARGAS"));
    ChkFlutua->setChecked(v("FLUTUA") == QLatin1String("1") || v("FLUTUA") == QLatin1String("S"));
    // The charges field is shown for items whose CONSUMO is above zero. Hidden or not, its text is
    // loaded and written back, so existing charges survive a save.
    LayCargas->setVisible(v("CONSUMO").trimmed().toInt() > 0);
    // Grid and panel share this widget as parent, so the grid's geometry can be used directly for
    // the panel's position.
    const QRect g = GridCustom->geometry();
    // For rows from 11 on the panel goes to the top of the grid, otherwise towards the bottom, to
    // keep clear of the row being edited. With a tab 700 high and a panel of 220 that is 700 - 115
    // - 220 = 365; at a height of 300 the result is -35, which qMax raises to 0.
    const int topo = vLinha >= 11 ? g.top() + 3 : height() - 115 - PEdita->height();
    PEdita->move(g.left() + (g.width() - PEdita->width()) / 2, qMax(0, topo));
    PEdita->show();
    // The panel must lie above its sibling widgets, as no layout keeps them apart.
    PEdita->raise();
}

void TTabItens::BtnSalvItmClick()
{
    if (PEditaTag <= 0)
        return;
    // The three numbers are checked together before anything is written, so a bad entry leaves the
    // row untouched and the panel open for correction.
    const auto valor = LivroItens::LerValor(EdtValor->text());
    const auto qtd = LivroItens::LerValor(EdtQTD->text());
    const auto atual = LivroItens::LerValor(EdtAtual->text());
    if (!valor || !qtd || !atual)
        return Alerta(QStringLiteral("Valor, QTD Compra e QTD Atual devem ser números."));
    try {
        // Writes just the fields the panel shows; owner, origin and SOMA stay as they were. An
        // unchecked box is stored as Null.
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QString::number(PEditaTag),
                          QStringLiteral("ITEM,VALOR,QTDE,ATUAL,FLUTUA,CARGAS"),
                          QStringList{EdtItem->text(), Uteis::MoneyText(*valor, 1), Uteis::MoneyText(*qtd, 1),
                                      Uteis::MoneyText(*atual, 1),
                                      ChkFlutua->isChecked() ? QStringLiteral("1") : QStringLiteral("Null"),
                                      nulo(EdtCargas->text())});
    } catch (const std::exception &e) {
        // Returns with the panel still open, so what was typed is not lost when the save fails.
        return Falhou("BtnSalvItmClick", QString::fromUtf8(e.what()));
    }
    PEdita->hide();
    // The list is rebuilt when this tab is the page on view; BtnItensClick reads it afresh
    // whenever the tab is opened.
    if (vPilha->currentWidget() == this)
        ListaCustom();
}

// Discards the typed values by hiding the panel. The next opening loads the fields again from the
// table, and the automatic refresh resumes.
void TTabItens::BtnCancelarClick() { PEdita->hide(); }

void TTabItens::BtnDesfazClick()
{
    const qint64 id = IdLinha();
    if (id <= 0)
        return;
    QString erro;
    // The server undoes the sale as a whole. On failure the message is shown and the list stays as
    // it is, with the row still chosen for another try.
    if (!ServidorItens().DesfazerVenda || !ServidorItens().DesfazerVenda(id, erro))
        return Falhou("BtnDesfazClick", erro);
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Venda Desfeita"));
    ListaCustom();
}

/*
 * Lets the game master draw up an encounter's loot, assign its rows to party members and send them
 * to the characters. The rows in m_itens and the settings in m_estado are the source, and the
 * widgets are a copy: a handler that changes the loot first takes the typed settings with
 * leControles(), works on the rows and then calls mostra() to redraw. The grid, m_linhaEditada and
 * m_entregues all use the same row index, so adding or removing rows has to keep them in step.
 * m_ocupado marks changes made by the code so that they are not taken for the user's. Picking an
 * item or answering a question finishes later, through Sessao().vItem or the registered answers.
 * PainelTesouros::Mostra is the way in: it creates the panel on first use and rebuilds the loot.
 */
#include "PainelTesouros.h"

#include "Campos.h"
#include "Combate.h"
#include "Conexao.h"
#include "Consulta.h"
#include "TabelasRegras.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "FrmXP_PO.h"
#include "GradeIniciativa.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "Numeros.h"
#include "Texto.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The constructor gives the panel this object name and De() searches by it, so both must use the
// same constant.
const char *const kNomePainelTesouros = "PainelTesouros";

// Keeps the digits of a typed percentage, at most the first three: "50%" gives "50", "1000" gives
// "100" and a text without digits gives an empty string. A decimal mark is dropped like any other
// character, so "12,5" becomes "125".
QString tesourosDigitos(const QString &t)
{
    QString d = t;
    d.removeIf([](QChar c) { return !c.isDigit(); });
    return d.left(3);
}

}

// Builds the widgets hidden or empty, then connects them. The change signals of the format, value
// and percentage are connected last, so filling the controls here starts no calculation. The panel
// is a child of form.LayTesouros, which owns it and is where De() looks for it.
TPainelTesouros::TPainelTesouros(TFrmXP_PO &form)
    : QWidget(form.LayTesouros)
    , fontes(Espolios::FontesPadrao())
    , m_form(form)
{
    setObjectName(QLatin1String(kNomePainelTesouros));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    auto *conf = new QGridLayout;
    LbConf = new QLabel(QStringLiteral("Configurações (Nível do Encontro: 0)"), this);
    LbConf->setObjectName(QStringLiteral("LbConf"));
    QFont f = LbConf->font();
    f.setBold(true);
    LbConf->setFont(f);
    conf->addWidget(LbConf, 0, 0, 1, 4);
    conf->addWidget(new QLabel(QStringLiteral("Valor Total dos Tesouros"), this), 1, 0);
    EdtVal = new QLineEdit(this);
    EdtVal->setObjectName(QStringLiteral("EdtVal"));
    EdtVal->setMaxLength(9);
    EdtVal->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    conf->addWidget(EdtVal, 1, 1);
    conf->addWidget(new QLabel(QStringLiteral("Percentual em Moeda:"), this), 1, 2);
    EdtPer = new QLineEdit(this);
    EdtPer->setObjectName(QStringLiteral("EdtPer"));
    // Three digits and the "%" that CmbFormaChange appends.
    EdtPer->setMaxLength(4);
    conf->addWidget(EdtPer, 1, 3);
    conf->addWidget(new QLabel(QStringLiteral("Formato do Tesouro"), this), 2, 0);
    CmbForma = new QComboBox(this);
    CmbForma->setObjectName(QStringLiteral("CmbForma"));
    CmbForma->addItems(Espolios::NomesFormatos());
    // addItems makes the first entry current; -1 puts the box back to no format, a state in which
    // CmbFormaChange stops before building any loot.
    CmbForma->setCurrentIndex(-1);
    conf->addWidget(CmbForma, 2, 1, 1, 2);
    LaySort = new QWidget(this);
    auto *s = new QHBoxLayout(LaySort);
    s->setContentsMargins(0, 0, 0, 0);
    BtnSort = new QPushButton(QStringLiteral("Sortear Aleatórios"), LaySort);
    BtnSort->setObjectName(QStringLiteral("BtnSort"));
    s->addWidget(BtnSort);
    LaySort->hide();
    conf->addWidget(LaySort, 2, 3);
    RbIden = new QRadioButton(QStringLiteral("Ao enviar marcar todos os itens como Identificados"), this);
    RbNIF = new QRadioButton(QStringLiteral("Itens NÃO Identificados Funcionam Normalmente"), this);
    RbNINF = new QRadioButton(QStringLiteral("Itens NÃO Identificados NÃO podem ser usados"), this);
    auto *geral = new QButtonGroup(this);
    int linha = 3;
    for (QRadioButton *r : {RbIden, RbNIF, RbNINF}) {
        geral->addButton(r);
        conf->addWidget(r, linha++, 0, 1, 4);
    }
    RbIden->setObjectName(QStringLiteral("RbIden"));
    RbNIF->setObjectName(QStringLiteral("RbNIF"));
    RbNINF->setObjectName(QStringLiteral("RbNINF"));
    v->addLayout(conf);

    GridItens = new QTableWidget(0, Espolios::NColunas, this);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels(Espolios::TGridItens::Cabecalhos());
    GridItens->verticalHeader()->hide();
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItens->horizontalHeader()->setStretchLastSection(true);
    // Hidden, not left out: the handlers read the item and member ids from the row in m_itens, and
    // the grid keeps the same column numbers as that row.
    for (int c : {int(Espolios::IdItem), int(Espolios::IdPer), int(Espolios::Benef)})
        GridItens->setColumnHidden(c, true);
    GridItens->setColumnWidth(Espolios::Item, 260);
    GridItens->setMinimumHeight(180);
    v->addWidget(GridItens, 1);

    // Picking items: by category in the rules browser, or the campaign's customised ones.
    BtnAddITM = new QPushButton(QStringLiteral("Adicionar Item Específico"), this);
    BtnAddITM->setObjectName(QStringLiteral("BtnAddITM"));
    v->addWidget(BtnAddITM, 0, Qt::AlignLeft);
    PAddITM = new QWidget(this);
    PAddITM->setObjectName(QStringLiteral("PAddITM"));
    auto *cat = new QGridLayout(PAddITM);
    cat->setContentsMargins(0, 0, 0, 0);
    int n = 0;
    for (const TCategoria &c : Categorias()) {
        auto *b = new QPushButton(c.legenda, PAddITM);
        b->setObjectName(QLatin1String(c.botao));
        cat->addWidget(b, n / 5, n % 5);
        ++n;
        // The category is captured by value because the list returned by Categorias() is gone once
        // the loop ends, while the button can be clicked much later.
        connect(b, &QPushButton::clicked, this, [this, c] { AbreCategoria(c); });
    }
    BtnITMCST = new QPushButton(QStringLiteral("Itens Customizáveis"), PAddITM);
    BtnITMCST->setObjectName(QStringLiteral("BtnITMCST"));
    // n now equals the number of categories, so this button takes the next free cell of the
    // five-column grid: after 12 categories it goes to row 2, column 2.
    cat->addWidget(BtnITMCST, n / 5, n % 5);
    PAddITM->hide();
    v->addWidget(PAddITM);
    PCustom = new QWidget(this);
    PCustom->setObjectName(QStringLiteral("PCustom"));
    auto *pc = new QVBoxLayout(PCustom);
    pc->setContentsMargins(0, 0, 0, 0);
    pc->addWidget(new QLabel(QStringLiteral("Itens Customizados"), PCustom));
    GridCustom = new QTableWidget(0, 4, PCustom);
    GridCustom->setObjectName(QStringLiteral("GridCustom"));
    GridCustom->setHorizontalHeaderLabels({QStringLiteral("ID_ITS"), QStringLiteral("ID_ITM"), QStringLiteral("Valor"),
                                           QStringLiteral("Item")});
    GridCustom->setColumnHidden(0, true);
    GridCustom->setColumnHidden(1, true);
    GridCustom->verticalHeader()->hide();
    GridCustom->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCustom->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCustom->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCustom->horizontalHeader()->setStretchLastSection(true);
    GridCustom->setMaximumHeight(140);
    pc->addWidget(GridCustom);
    auto *pcb = new QHBoxLayout;
    BtnAddCst = new QPushButton(QStringLiteral("Add Selecionado"), PCustom);
    BtnAddCst->setObjectName(QStringLiteral("BtnAddCst"));
    BtnNewCst = new QPushButton(QStringLiteral("Customizar Outro"), PCustom);
    BtnNewCst->setObjectName(QStringLiteral("BtnNewCst"));
    BtnFecha = new QPushButton(QStringLiteral("Fechar"), PCustom);
    BtnFecha->setObjectName(QStringLiteral("BtnFecha"));
    for (QPushButton *b : {BtnAddCst, BtnNewCst, BtnFecha})
        pcb->addWidget(b);
    pcb->addStretch(1);
    pc->addLayout(pcb);
    PCustom->hide();
    v->addWidget(PCustom);
    TCustom = new QTimer(this);
    TCustom->setObjectName(QStringLiteral("TCustom"));
    // One shot per start: IniciarCustom() arms it and the customising window opens a second later.
    TCustom->setSingleShot(true);
    TCustom->setInterval(1000);
    connect(TCustom, &QTimer::timeout, this, &TPainelTesouros::TCustomTimer);
    connect(BtnAddITM, &QPushButton::clicked, this, &TPainelTesouros::BtnAddITMClick);
    connect(BtnITMCST, &QPushButton::clicked, this, &TPainelTesouros::BtnITMCSTClick);
    connect(BtnAddCst, &QPushButton::clicked, this, &TPainelTesouros::BtnAddCstClick);
    connect(BtnNewCst, &QPushButton::clicked, this, &TPainelTesouros::BtnNewCstClick);
    connect(BtnFecha, &QPushButton::clicked, this, &TPainelTesouros::BtnFechaClick);

    // The edit panel of the selected row.
    LayAltera = new QWidget(this);
    LayAltera->setObjectName(QStringLiteral("LayAltera"));
    auto *a = new QHBoxLayout(LayAltera);
    a->setContentsMargins(0, 0, 0, 0);
    LbItem = new QLabel(LayAltera);
    LbItem->setObjectName(QStringLiteral("LbItem"));
    LbItem->setMinimumWidth(160);
    a->addWidget(LbItem);
    LayItem = new QWidget(LayAltera);
    auto *li = new QHBoxLayout(LayItem);
    li->setContentsMargins(0, 0, 0, 0);
    li->addWidget(new QLabel(QStringLiteral("QTD"), LayItem));
    EdtQTD = new QLineEdit(LayItem);
    EdtQTD->setObjectName(QStringLiteral("EdtQTD"));
    EdtQTD->setMaximumWidth(60);
    Campos::Numerico(EdtQTD, 1, 9999);
    li->addWidget(EdtQTD);
    li->addWidget(new QLabel(QStringLiteral("Identificado"), LayItem));
    CmbID = new QComboBox(LayItem);
    CmbID->setObjectName(QStringLiteral("CmbID"));
    CmbID->addItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    li->addWidget(CmbID);
    EdtSemIdent = new QLineEdit(LayItem);
    EdtSemIdent->setObjectName(QStringLiteral("EdtSemIdent"));
    EdtSemIdent->setPlaceholderText(QStringLiteral("Descrição Sem Identificar"));
    EdtSemIdent->setMaxLength(200);
    li->addWidget(EdtSemIdent, 1);
    BtnInfITM = new QPushButton(QStringLiteral("?"), LayItem);
    BtnInfITM->setObjectName(QStringLiteral("BtnInfITM"));
    BtnInfITM->setToolTip(QStringLiteral("Informações"));
    li->addWidget(BtnInfITM);
    connect(BtnInfITM, &QPushButton::clicked, this, &TPainelTesouros::BtnInfITMClick);
    a->addWidget(LayItem, 1);
    LayPO = new QWidget(LayAltera);
    auto *lp = new QHBoxLayout(LayPO);
    lp->setContentsMargins(0, 0, 0, 0);
    lp->addWidget(new QLabel(QStringLiteral("Valor em PO para o Personagem:"), LayPO));
    EdPO = new QLineEdit(LayPO);
    EdPO->setObjectName(QStringLiteral("EdPO"));
    EdPO->setMaximumWidth(120);
    lp->addWidget(EdPO);
    a->addWidget(LayPO, 1);
    a->addWidget(new QLabel(QStringLiteral("Para:"), LayAltera));
    CmbPer = new QComboBox(LayAltera);
    CmbPer->setObjectName(QStringLiteral("CmbPer"));
    CmbPer->setMinimumWidth(140);
    a->addWidget(CmbPer);
    BtnItmOK = new QPushButton(QStringLiteral("OK"), LayAltera);
    BtnItmOK->setObjectName(QStringLiteral("BtnItmOK"));
    BtnItmDel = new QPushButton(QStringLiteral("Remover"), LayAltera);
    BtnItmDel->setObjectName(QStringLiteral("BtnItmDel"));
    BtnItmClose = new QPushButton(QStringLiteral("Fechar"), LayAltera);
    BtnItmClose->setObjectName(QStringLiteral("BtnItmClose"));
    for (QPushButton *b : {BtnItmOK, BtnItmDel, BtnItmClose})
        a->addWidget(b);
    LayAltera->hide();
    v->addWidget(LayAltera);
    BtnConcluir = new QPushButton(QStringLiteral("Concluir e Enviar o PO e Espólios aos Personagens"), this);
    BtnConcluir->setObjectName(QStringLiteral("BtnConcluir"));
    v->addWidget(BtnConcluir, 0, Qt::AlignRight);

    connect(GridItens, &QTableWidget::cellClicked, this, [this](int r, int) { GridItensCellClick(r); });
    connect(BtnItmOK, &QPushButton::clicked, this, &TPainelTesouros::BtnItmOKClick);
    connect(BtnItmDel, &QPushButton::clicked, this, &TPainelTesouros::BtnItmDelClick);
    connect(BtnItmClose, &QPushButton::clicked, this, &TPainelTesouros::BtnItmCloseClick);
    connect(BtnConcluir, &QPushButton::clicked, this, &TPainelTesouros::BtnConcluirClick);
    // Registered once: the answers go to the open form's panel.
    static const bool registradas = [] {
        TRespostas &r = Respostas();
        const QString dono = QStringLiteral("FrmXP_PO");
        const auto painel = [] { return FrmXP_PO ? PainelTesouros::De(*FrmXP_PO) : nullptr; };
        // Answer 1 is "Sim" and 3 is "Não", the first and third captions passed to Pergunta; the
        // second is left empty. Question 235 confirms removing a row and 239 confirms delivering
        // with unassigned rows.
        r.Registrar(235, 1, dono, [painel](const TContextoResposta &) {
            if (TPainelTesouros *p = painel())
                p->RemoverItem();
        });
        r.Registrar(235, 3, dono, [](const TContextoResposta &) {});
        r.Registrar(239, 1, dono, [painel](const TContextoResposta &) {
            if (TPainelTesouros *p = painel())
                p->Distribuir();
        });
        r.Registrar(239, 3, dono, [](const TContextoResposta &) {});
        return true;
    }();
    Q_UNUSED(registradas);

    // currentIndexChanged also fires when the code sets the index, which is why mostra() raises
    // m_ocupado. textEdited, used for the two fields below, fires on the user's typing but not on
    // setText.
    connect(CmbForma, &QComboBox::currentIndexChanged, this, [this] { CmbFormaChange(true); });
    connect(EdtVal, &QLineEdit::textEdited, this, [this] { CmbFormaChange(false); });
    connect(EdtPer, &QLineEdit::textEdited, this, [this] { CmbFormaChange(false); });
    connect(BtnSort, &QPushButton::clicked, this, &TPainelTesouros::BtnSortClick);
    for (QRadioButton *r : {RbIden, RbNIF, RbNINF})
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                RbIdenChange();
        });
}

// Restores the saved identification choice. An absent or unknown value falls to RbNINF. m_ocupado
// is raised because setChecked fires toggled, and RbIdenChange would then write the value just
// read back to the configuration; its earlier value is put back at the end, so the method can run
// inside another guarded step.
void TPainelTesouros::LeIdentificacao()
{
    const bool antes = m_ocupado;
    m_ocupado = true;
    const QString v = Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"),
                                      QStringLiteral("Identificar"));
    if (v == QLatin1String("RbIden"))
        RbIden->setChecked(true);
    else if (v == QLatin1String("RbNIF"))
        RbNIF->setChecked(true);
    else
        RbNINF->setChecked(true);
    m_ocupado = antes;
}

// Copies the format, value and percentage from the controls to m_estado. Call it before a
// calculation that uses m_estado, otherwise the calculation works on the settings of the last
// redraw.
void TPainelTesouros::leControles()
{
    m_estado.formato = CmbForma->currentIndex();
    m_estado.valor = EdtVal->text();
    m_estado.percentual = EdtPer->text();
}

// Redraws the controls, the loot grid and the party's loads from m_estado and m_itens. Anything
// typed but not yet taken by leControles() is overwritten. It ends by setting m_ocupado to false
// whatever it was before, so a caller that raised the flag has it lowered here.
void TPainelTesouros::mostra()
{
    m_ocupado = true;
    if (CmbForma->currentIndex() != m_estado.formato)
        CmbForma->setCurrentIndex(m_estado.formato);
    // The text is set just when it differs, because setText moves the cursor to the end and would
    // disturb someone typing in the middle of the value.
    if (EdtVal->text() != m_estado.valor)
        EdtVal->setText(m_estado.valor);
    if (EdtPer->text() != m_estado.percentual)
        EdtPer->setText(m_estado.percentual);
    LbConf->setText(QStringLiteral("Configurações (Nível do Encontro: %1)").arg(m_estado.nivelEncontro));
    LaySort->setVisible(m_estado.formato == Espolios::EquipamentosMoedasTesouros
                        || m_estado.formato == Espolios::TudoAleatorio);
    // Grid row r shows m_itens.linhas[r]. The click and edit handlers rely on this and use the
    // grid row directly as an index, so the grid must not be sorted or filtered on its own.
    GridItens->setRowCount(int(m_itens.linhas.size()));
    for (int r = 0; r < m_itens.linhas.size(); ++r)
        for (int c = 0; c < Espolios::NColunas; ++c) {
            auto *it = new QTableWidgetItem(m_itens.linhas[r][c]);
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            // The table takes ownership of the new cell and deletes the one it replaces.
            GridItens->setItem(r, c, it);
        }
    // The party's loads with the loot.
    const QStringList cargas = Espolios::CargaPer(m_form.Listas(), m_itens);
    // Bounded by both the computed loads and the rows of the party grid, so a party grid that is
    // shorter than the list is not written past its end.
    for (int r = 0; r < cargas.size() && r < m_form.GridPDJ->rowCount(); ++r) {
        auto *it = new QTableWidgetItem(cargas[r]);
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        m_form.GridPDJ->setItem(r, TFrmXP_PO::ScNCrg, it);
    }
    m_ocupado = false;
}

// Rebuilds the loot from the party, the names of the combatants and the current settings. The
// namespace of the same name stays reachable inside the method, because a name before :: is looked
// up among namespaces and types, not functions.
void TPainelTesouros::Espolios()
{
    m_ocupado = true;
    leControles();
    QStringList nomes;
    // The form's own initiative grid comes first, then that of the current combat. With neither,
    // the loot is built from an empty list of names.
    const TGradeIniciativa *g = m_form.grade ? m_form.grade : EstadoCombate().grade;
    if (g)
        for (int r = 1; r <= g->Combatentes(); ++r)
            nomes.append(g->Cell(ColunaGrade::Nome, r));
    Espolios::Monta(m_form.Listas(), nomes, m_itens, m_estado, fontes);
    mostra();
}

// Draws random treasure into the existing rows with the settings now in the controls, then
// redraws. Called by the draw button and by CmbFormaChange for the two formats that have a random
// part.
void TPainelTesouros::sorteia()
{
    leControles();
    Espolios::TesouroAleatorio(m_itens, m_estado, fontes);
    mostra();
}

// Recalculates after a change of format, value or percentage. formatoMudou is true for the format
// box and false for typing, which decides whether the percentage the user typed survives the
// rebuild.
void TPainelTesouros::CmbFormaChange(bool formatoMudou)
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.CmbFormaChange"));
    if (m_ocupado)
        return;
    {
        // Normalises the percentage while it is typed: "5" becomes "5%", and a following "0" makes
        // "5%0", whose digits give "50%". This happens before the format check, so the field is
        // tidied even when no format is chosen.
        const QString per = tesourosDigitos(EdtPer->text()) + QStringLiteral("%");
        if (per != EdtPer->text()) {
            m_ocupado = true;
            EdtPer->setText(per);
            m_ocupado = false;
        }
    }
    if (CmbForma->currentIndex() < 0)
        return;
    // A typed percentage stays: only a new format brings its own.
    const QString digitado = EdtPer->text();
    Espolios();
    if (!formatoMudou && m_estado.formato == Espolios::EquipamentosMoedasTesouros) {
        m_estado.percentual = digitado;
        m_ocupado = true;
        // The field has to be restored along with m_estado: sorteia() below starts with
        // leControles(), which reads the percentage back from the field and would bring in the
        // replaced one.
        EdtPer->setText(digitado);
        m_ocupado = false;
    }
    if (m_estado.formato == Espolios::EquipamentosMoedasTesouros || m_estado.formato == Espolios::TudoAleatorio)
        sorteia();
}

void TPainelTesouros::BtnSortClick()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.BtnSortClick"));
    sorteia();
}

// Stores the chosen button's name, the same text LeIdentificacao() compares on reading, so the
// names must match in both places. The value is set in memory first and then written by
// GravaConf(); if that fails the choice stays active in the panel and the user is told, or the
// error log is used when there is no message window.
void TPainelTesouros::RbIdenChange()
{
    if (m_ocupado)
        return;
    const QString nome = RbIden->isChecked() ? QStringLiteral("RbIden")
                         : RbNIF->isChecked() ? QStringLiteral("RbNIF")
                                              : QStringLiteral("RbNINF");
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("Identificar"), nome);
    if (!Uteis::GravaConf()) {
        const QString t = QStringLiteral("Não foi possível gravar a opção de identificação dos itens.");
        if (Mensagem)
            Mensagem->Erro(t);
        else
            Uteis::AppendError(t);
    }
}

// The hook that opens the customising window. It lives in a function-local static, is empty until
// someone assigns it and is shared by all panels. Its argument is the callback to run when the
// customising is done.
std::function<void(std::function<void()>)> &TPainelTesouros::AbreCustom()
{
    static std::function<void(std::function<void()>)> f;
    return f;
}

// The category buttons in display order, each with its object name, caption, the kind of list to
// open and the item filter. Adding an entry is enough to get a button, since the constructor lays
// them out and connects them from this list.
QList<TPainelTesouros::TCategoria> TPainelTesouros::Categorias()
{
    using Descricoes::TComparacao;
    using Descricoes::TFiltroItem;
    // Builds the common filter, an exact match on CLASSIFICACAO. The texts carry accents and
    // arrive as plain char strings, so they are decoded as UTF-8; read as Latin-1, "Munição" would
    // match nothing.
    const auto classe = [](const char *c) {
        return TFiltroItem().E(TComparacao::Texto(QStringLiteral("CLASSIFICACAO"), TComparacao::Igual, QString::fromUtf8(c)));
    };
    const QString itens = QStringLiteral("Itens");
    // An empty filter sets no condition: the weapons button uses it because its own kind already
    // narrows the list, and the last button because it shows all the items.
    return {
        {"BtnITMBNS", QStringLiteral("Bens de Troca"), itens, classe("Bens de Troca")},
        {"BtnITMARM", QStringLiteral("Armas"), QStringLiteral("Armas"), {}},
        {"BtnITMMUN", QStringLiteral("Munições"), itens, classe("Munição")},
        {"BtnITMARD", QStringLiteral("Armduras e Escudos"), itens,
         TFiltroItem().Ou({TComparacao::Texto(QStringLiteral("CLASSIFICACAO"), TComparacao::Como, QStringLiteral("Armadura %")),
                           TComparacao::Texto(QStringLiteral("CLASSIFICACAO"), TComparacao::Igual, QStringLiteral("Escudo"))})},
        {"BtnITMMON", QStringLiteral("Itens de Montarias"), itens, classe("Montaria")},
        // The alchemical items carry MUNDANO 0 for the alchemist's shop; they are mundane.
        {"BtnITMMDN", QStringLiteral("Itens Mundanos"), itens,
         TFiltroItem().Ou({TComparacao::Inteiro(QStringLiteral("MUNDANO"), TComparacao::Igual, 1).Coalescido(0),
                           TComparacao::Texto(QStringLiteral("CLASSIFICACAO"), TComparacao::Igual,
                                              QStringLiteral("Alquímico"))})},
        {"BtnITMMAG", QStringLiteral("Itens Mágicos"), itens,
         TFiltroItem().Ou({TComparacao::Texto(QStringLiteral("CLASSIFICACAO"), TComparacao::Como, QStringLiteral("%Maric%")),
                           TComparacao::Inteiro(QStringLiteral("MAGICO"), TComparacao::Maior, 0).Coalescido(0)})},
        {"BtnITMCMG", QStringLiteral("Componentes de Magias"), itens, classe("Componente")},
        {"BtnITMCMB", QStringLiteral("Comidas ou Bebidas"), itens, classe("Comida")},
        {"BtnITMVEN", QStringLiteral("Venenos"), itens, classe("Veneno")},
        {"BtnITMALQ", QStringLiteral("Alquimicos"), itens, classe("Alquímico")},
        {"BtnITMALL", QStringLiteral("Todos os Itens"), itens, {}},
    };
}

// Toggles the category buttons and closes the customised-items list, so the two ways of picking
// are not open together.
void TPainelTesouros::BtnAddITMClick()
{
    PCustom->hide();
    PAddITM->setVisible(!PAddITM->isVisible());
}

// Opens the rules browser for one category. The request names this panel as the destination, and
// the chosen item is not returned here: AddItem() reads it from Sessao().vItem. FormReady is
// lowered before the browser opens and raised again by AddItem().
void TPainelTesouros::AbreCategoria(const TCategoria &c)
{
    Descricoes::TPedidoEscolha pedido;
    pedido.PickKind = c.tipo;
    pedido.PickItemFilter = c.filtro;
    pedido.destino.nome = QStringLiteral("FrmXP_PO");
    pedido.destino.dono = &m_form;
    pedido.destino.saque = this;
    PAddITM->hide();
    Sessao().FormReady = false;
    Descricoes::Escolher(this, pedido);
}

// Adds the item left in Sessao().vItem to the loot and opens it for editing. FormReady is raised
// before the checks, so it is restored even when there is nothing to add.
void TPainelTesouros::AddItem()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.AddItem"));
    Sessao().FormReady = true;
    // Twelve digits always fit a qint64. An empty or non-numeric id converts to 0 and is refused
    // by the next check.
    const qint64 id = Uteis::DigitsOnly(Sessao().vItem.vCstIdItem).left(12).toLongLong();
    if (id <= 0 || !fontes.ItemPorId)
        return;
    Espolios::TItemRegra it;
    it.id = id;
    // When the lookup finds nothing, the row is still added with the id alone and the default
    // values of the other fields.
    if (const std::optional<Espolios::TItemRegra> lido = fontes.ItemPorId(id))
        it = *lido;
    m_itens.linhas.append(Espolios::LinhaAdicionada(it));
    // linhasLoot has to grow with the list before RepartirMoedas, which receives both.
    // leControles() also comes first, so that the coins are shared out by the value and percentage
    // now on screen.
    ++m_estado.linhasLoot;
    leControles();
    Espolios::RepartirMoedas(m_itens, m_estado);
    mostra();
    abreEdicao(int(m_itens.linhas.size()) - 1);
}

// Arms the one-second timer. Starting a running timer restarts it, so repeated calls within that
// second open the customising window once.
void TPainelTesouros::IniciarCustom()
{
    Sessao().FormReady = true;
    TCustom->start();
}

// Opens the customising window through the AbreCustom() hook, or does nothing if no hook was set.
void TPainelTesouros::TCustomTimer()
{
    TCustom->stop();
    if (!AbreCustom())
        return;
    Sessao().vItem.vCstOrigem = QStringLiteral("XP_PO");
    Sessao().FormReady = false;
    // The window may outlive this panel. The callback holds a QPointer, which becomes null when
    // the panel is destroyed, so NewCst() is not called on a deleted object.
    QPointer<TPainelTesouros> eu(this);
    AbreCustom()([eu] {
        if (eu)
            eu->NewCst();
    });
}

// Saves the item just customised as a campaign item with no owner, then reloads the customised
// list. ID_PER 0 together with the campaign id is exactly what BtnITMCSTClick() selects, so the
// new row shows up there. Without a campaign id nothing is saved.
void TPainelTesouros::NewCst()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.NewCst"));
    const TItemEntregue &h = Sessao().vItem;
    const QString cmp = Uteis::DigitsOnly(Sessao().vID_CMP);
    if (cmp.isEmpty())
        return;
    try {
        // Columns and values are matched by position, 15 of each, so a column added to the text
        // needs its value at the same place in the list. Missing charges are sent as the text
        // "Null" instead of an empty string.
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("0"),
                          QStringLiteral("ID_PER,ID_CMP,ID_ITEM,ITEM,QTDE,ATUAL,ORIGEM,PERCENTUAL,VALOR,CARGA,FLUTUA,CARGAS,CUSTOM,"
                                         "CLASSIFICACAO,CONSUMO"),
                          QStringList{QStringLiteral("0"), cmp, Uteis::DigitsOnly(h.vCstIdItem).left(12), h.vCstItem,
                                      QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("A"), QStringLiteral("100"),
                                      Uteis::MoneyText(h.vCstValor, 1), QStringLiteral("S"),
                                      h.vCstFlutua ? QStringLiteral("S") : QStringLiteral("N"),
                                      h.vCstCargas.isEmpty() ? QStringLiteral("Null") : h.vCstCargas, h.vCstCodigo,
                                      h.vCstClassif, QString::number(h.vCstConsumo)});
    } catch (const std::exception &e) {
        const QString t = QStringLiteral("O item customizado não foi gravado: ") + QString::fromUtf8(e.what());
        if (Mensagem)
            Mensagem->Erro(t);
        else
            Uteis::AppendError(t);
    }
    // Runs after a failed save too: the user sees the error and the list as it stands on the
    // server.
    BtnITMCSTClick();
}

// Shows the campaign's unassigned customised items. The grid is emptied before anything can fail,
// so a missing campaign or a read error leaves an empty list and not the rows of an earlier one.
// Read errors go to the log without a message.
void TPainelTesouros::BtnITMCSTClick()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.BtnITMCSTClick"));
    PAddITM->hide();
    PCustom->show();
    GridCustom->setRowCount(0);
    const QString cmp = Uteis::DigitsOnly(Sessao().vID_CMP);
    if (cmp.isEmpty())
        return;
    QString r;
    try {
        // cmp holds digits alone and is appended to a literal 0, so campaign 57 is sent as 057,
        // which compares as the number 57.
        r = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ID,ID_ITEM,ITEM,VALOR"),
                              QStringLiteral("ID_PER = 0 and ID_CMP = 0") + cmp + QStringLiteral(" order by ID"), QString());
    } catch (const std::exception &e) {
        Uteis::AppendError(QString::fromUtf8(e.what()));
        return;
    }
    Uteis::RecordReader rr(r);
    while (rr.next()) {
        const int l = GridCustom->rowCount();
        GridCustom->insertRow(l);
        // In the grid's column order, which differs from the query's: the value comes before the
        // name. BtnAddCstClick() depends on the stock id being in column 0.
        const QStringList cels{rr.value(QStringLiteral("ID")), rr.value(QStringLiteral("ID_ITEM")),
                               Uteis::FormatDecimal(QString(), QStringLiteral("V"), Uteis::TextToFloat(rr.value(QStringLiteral("VALOR")), 0)),
                               rr.value(QStringLiteral("ITEM"))};
        for (int c = 0; c < 4; ++c)
            GridCustom->setItem(l, c, new QTableWidgetItem(cels[c]));
    }
}

// Starts customising another item: opens the browser on items whose name contains an asterisk, the
// percent signs being the wildcards of the pattern. The origin mark is the one TCustomTimer() sets
// as well.
void TPainelTesouros::BtnNewCstClick()
{
    Descricoes::TPedidoEscolha pedido;
    pedido.PickKind = QStringLiteral("Itens");
    pedido.PickItemFilter.E(Descricoes::TComparacao::Texto(QStringLiteral("Item"), Descricoes::TComparacao::Como, QStringLiteral("%*%")));
    pedido.destino.nome = QStringLiteral("FrmXP_PO");
    pedido.destino.dono = &m_form;
    pedido.destino.saque = this;
    Sessao().vItem.vCstOrigem = QStringLiteral("XP_PO");
    Sessao().FormReady = false;
    Descricoes::Escolher(this, pedido);
}

// Moves the selected customised item into the loot. An item already listed is recognised by its
// origin, "CST" plus the stock id, so id 42 is looked for as "CST42"; in that case the method ends
// without a change and the picker stays open.
void TPainelTesouros::BtnAddCstClick()
{
    PAddITM->hide();
    const int r = GridCustom->currentRow();
    // A table can have a current row with nothing selected, so both are checked. Otherwise the
    // button could add a row that the user does not see highlighted.
    const QTableWidgetItem *it = r >= 0 && !GridCustom->selectionModel()->selectedRows().isEmpty() ? GridCustom->item(r, 0) : nullptr;
    const QString id = Uteis::DigitsOnly(it ? it->text() : QString()).left(12);
    if (id.isEmpty()) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Selecione um item customizado ou adicione um novo!"));
        return;
    }
    QString reg;
    try {
        // Read again by id because the grid lacks the quantity and the CUSTOM text that the loot
        // row needs.
        reg = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ID,ID_ITEM,ITEM,QTDE,VALOR,CUSTOM"),
                                QStringLiteral("ID = 0") + id, QString());
    } catch (const std::exception &e) {
        Uteis::AppendError(QString::fromUtf8(e.what()));
        return;
    }
    Uteis::RecordReader rr(reg);
    if (!rr.next())
        return;
    Espolios::TItemEstoque e;
    e.id = id.toLongLong();
    e.idItem = Uteis::DigitsOnly(rr.value(QStringLiteral("ID_ITEM"))).left(12).toLongLong();
    e.item = rr.value(QStringLiteral("ITEM"));
    e.qtde = rr.value(QStringLiteral("QTDE"));
    e.valor = Uteis::TextToFloat(rr.value(QStringLiteral("VALOR")), 0);
    e.custom = rr.value(QStringLiteral("CUSTOM"));
    // A stock row already in the list goes once.
    for (const Espolios::TLinha &l : m_itens.linhas)
        if (l[Espolios::Origem] == QStringLiteral("CST") + id)
            return;
    // The rule data is optional: with no lookup source the row is built from the stock record
    // alone.
    m_itens.linhas.append(Espolios::LinhaEstoque(e, fontes.ItemPorId ? fontes.ItemPorId(e.idItem) : std::nullopt));
    ++m_estado.linhasLoot;
    leControles();
    Espolios::RepartirMoedas(m_itens, m_estado);
    PCustom->hide();
    mostra();
    abreEdicao(int(m_itens.linhas.size()) - 1);
}

void TPainelTesouros::BtnFechaClick()
{
    PCustom->hide();
}

// Opens the description of the row being edited. The index is checked because m_linhaEditada is -1
// when no row is open.
void TPainelTesouros::BtnInfITMClick()
{
    if (m_linhaEditada < 0 || m_linhaEditada >= m_itens.linhas.size())
        return;
    const Espolios::TLinha &l = m_itens.linhas[m_linhaEditada];
    Sessao().FormReady = false;
    Descricoes::Ler(this, l[Espolios::IdItem], l[Espolios::Item], Descricoes::Itens);
}

// Opens a row for editing as if it had been clicked. selectRow highlights the row but does not
// emit cellClicked, so the handler is called directly. The focus goes to the member box, the
// choice a newly added row still needs.
void TPainelTesouros::abreEdicao(int linha)
{
    if (linha < 0 || linha >= m_itens.linhas.size())
        return;
    PAddITM->hide();
    PCustom->hide();
    GridItens->selectRow(linha);
    GridItensCellClick(linha);
    CmbPer->setFocus();
}

// Loads a row into the edit panel. A row already delivered, or an index outside the list, closes
// the panel instead, which is what keeps delivered rows from being edited or removed.
void TPainelTesouros::GridItensCellClick(int linha)
{
    if (linha < 0 || linha >= m_itens.linhas.size() || m_entregues.contains(linha)) {
        LayAltera->hide();
        m_linhaEditada = -1;
        return;
    }
    m_linhaEditada = linha;
    const Espolios::TLinha &l = m_itens.linhas[linha];
    // Item id "2" marks a coin row. It swaps the item fields for a single amount field, and the
    // same test is repeated in BtnItmOKClick().
    const bool moeda = l[Espolios::IdItem] == QLatin1String("2");
    CmbPer->clear();
    // The blank entry at index 0 stands for nobody; BtnItmOKClick() counts an index above 0 as a
    // member. A name that is not in the party makes findText return -1, which std::max turns into
    // this blank entry.
    CmbPer->addItem(QString());
    for (const FimCombate::TMembro &m : m_form.Listas().grupo)
        CmbPer->addItem(m.nome, m.id);
    CmbPer->setCurrentIndex(std::max(0, CmbPer->findText(l[Espolios::NomePer])));
    LayAltera->show();
    LayItem->setVisible(!moeda);
    LayPO->setVisible(moeda);
    // A coin row's share was settled by the treasure's format: its member stays.
    CmbPer->setEnabled(!moeda);
    if (moeda) {
        LbItem->setText(QStringLiteral("Tesouro em PO"));
        EdPO->setText(l[Espolios::Valor]);
    } else {
        LbItem->setText(l[Espolios::Item]);
        EdtQTD->setText(l[Espolios::Qtde]);
        // A text that is not in the box gives -1 and falls to index 0, "Sim".
        CmbID->setCurrentIndex(std::max(0, CmbID->findText(l[Espolios::Ident])));
        EdtSemIdent->setText(l[Espolios::Desc]);
    }
}

// Checks the edit panel and applies it to the row. The fields are collected into a TEdicao first,
// so a refused edit leaves the row untouched and the panel open for correction.
void TPainelTesouros::BtnItmOKClick()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.BtnItmOKClick"));
    if (m_linhaEditada < 0 || m_linhaEditada >= m_itens.linhas.size())
        return;
    // A reference into m_itens, so AplicaEdicao works on the stored row itself and mostra() then
    // shows the result.
    Espolios::TLinha &l = m_itens.linhas[m_linhaEditada];
    const bool moeda = l[Espolios::IdItem] == QLatin1String("2");
    Espolios::TEdicao e;
    e.qtde = EdtQTD->text();
    e.identificado = CmbID->currentText() != QStringLiteral("Não");
    e.descricao = EdtSemIdent->text();
    e.moeda = EdPO->text();
    // For the blank entry the member's name and id stay empty, which leaves the row unassigned.
    if (CmbPer->currentIndex() > 0) {
        e.nomePer = CmbPer->currentText();
        e.idPer = CmbPer->currentData().toString();
    }
    // Returns the reason for refusing, or an empty text when the edit can be applied.
    const QString recusa = Espolios::ConfereEdicao(e, moeda);
    if (!recusa.isEmpty()) {
        if (Mensagem)
            Mensagem->Alerta(recusa);
        return;
    }
    // The weight stays 0 for coins and for items whose rule is not found.
    double peso = 0;
    if (!moeda && fontes.ItemPorId)
        if (const std::optional<Espolios::TItemRegra> it = fontes.ItemPorId(Uteis::DigitsOnly(l[Espolios::IdItem]).left(12).toLongLong()))
            peso = it->peso;
    Espolios::AplicaEdicao(l, e, peso);
    LayAltera->hide();
    m_linhaEditada = -1;
    mostra();
}

// Asks before removing. The panel is hidden but m_linhaEditada is kept on purpose: the "Sim"
// answer arrives later and RemoverItem() finds the row through it.
void TPainelTesouros::BtnItmDelClick()
{
    if (m_linhaEditada < 0 || m_linhaEditada >= m_itens.linhas.size())
        return;
    if (Mensagem)
        Mensagem->Pergunta(QStringLiteral("Confirma remover o Item desta lista?"), QStringLiteral("Sim"), QString(),
                           QStringLiteral("Não"), 235);
    LayAltera->hide();
}

// Removes the row that question 235 was asked about. The index is checked again because the answer
// comes after the question's method has returned.
void TPainelTesouros::RemoverItem()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.RemoverItem"));
    const int r = m_linhaEditada;
    if (r < 0 || r >= m_itens.linhas.size() || m_entregues.contains(r))
        return;
    // Counts down just for a row inside the first linhasLoot rows: with 3 of them, removing row 1
    // leaves 2, while removing row 3 leaves the count at 3.
    if (m_estado.linhasLoot > r)
        --m_estado.linhasLoot;
    m_itens.linhas.removeAt(r);
    // The rows after the removed one move up by one, so their delivered marks must follow: with
    // rows 0 and 4 delivered, removing row 2 turns the marks into 0 and 3. Without this a mark
    // would point at a different item.
    for (int &e : m_entregues)
        if (e > r)
            --e;
    m_linhaEditada = -1;
    LayAltera->hide();
    mostra();
}

void TPainelTesouros::BtnItmCloseClick()
{
    LayAltera->hide();
    m_linhaEditada = -1;
}

// Delivers at once when each undelivered row has a member, otherwise asks first through question
// 239. An empty list also counts as fully assigned; Distribuir() then finds nothing to send and
// returns.
void TPainelTesouros::BtnConcluirClick()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.BtnConcluirClick"));
    bool todos = true;
    for (int i = 0; i < m_itens.linhas.size(); ++i)
        if (!m_entregues.contains(i) && Uteis::DigitsOnly(m_itens.linhas[i][Espolios::IdPer]).isEmpty())
            todos = false;
    try {
        // Resets the stored answer to "Não" before a question can be asked. A failure here is
        // logged and does not stop the delivery.
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Pergunta"), QStringLiteral("Resposta"),
                         QStringLiteral("Não"));
    } catch (const std::exception &e) {
        Uteis::AppendError(QString::fromUtf8(e.what()));
    }
    if (todos) {
        Distribuir();
        return;
    }
    if (Mensagem)
        Mensagem->Pergunta(QStringLiteral("Há Pelo menos um espólio sem indicação de para qual personagem.\rSe continuar, estes itens "
                                          "serão considerados como deixados para trás.\rContinuar mesmo assim?"),
                           QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 239);
}

// Sends the undelivered loot to the characters and closes the rows that were sent. The order
// matters: rows are marked and logged after the server call succeeds, so a failure returns early
// with the list still open and the delivery can be tried again.
void TPainelTesouros::Distribuir()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.Distribuir"));
    const Espolios::Identificacao modo = RbIden->isChecked() ? Espolios::Identificacao::Todos
        : RbNIF->isChecked()                                  ? Espolios::Identificacao::Funciona
                                                              : Espolios::Identificacao::NaoFunciona;
    // m_entregues goes in with the rows, since the button can be pressed again after a partial
    // delivery. The callback looks up an item's charges, classification and consumption by id.
    const Espolios::TEntrega e = Espolios::MontaEntrega(m_itens, modo, m_entregues, [](qint64 id) {
        Espolios::TItemEntrega it;
        const QString i = QString::number(id);
        it.cargas = Uteis::ItemLookup(i, QStringLiteral("CARGAS"), QString());
        it.classificacao = Uteis::ItemLookup(i, QStringLiteral("CLASSIFICACAO"), QString());
        it.consumo = Uteis::ItemLookup(i, QStringLiteral("CONSUMO"), QString());
        return it;
    });
    if (e.linhas.isEmpty())
        return;
    // One call for the whole press: a refused line leaves every ledger as it was, and
    // nothing is logged.
    if (!e.campos.isEmpty()) {
        // Rows can be settled without anything to send, in which case campos is empty: the call is
        // skipped and the rows are still marked and logged below.
        try {
            Uteis::ServerCall(QStringLiteral("EntregarEspolios"), {Sessao().vID_CMP, QJsonArray::fromStringList(e.campos)});
        } catch (const std::exception &x) {
            const QString t = QStringLiteral("Os espólios não foram entregues: ") + QString::fromUtf8(x.what());
            if (Mensagem)
                Mensagem->Erro(t);
            else
                Uteis::AppendError(t);
            return;
        }
    }
    m_entregues += e.linhas;
    Uteis::LogTurn(QStringLiteral("Mestre"), e.log);
    // The delivered list stays as it is: no new draw rebuilds it.
    for (QWidget *w : QList<QWidget *>{CmbForma, EdtVal, EdtPer, BtnSort})
        w->setEnabled(false);
    LayAltera->hide();
    m_linhaEditada = -1;
    // Stays enabled while some row is undelivered. With 5 rows and 3 delivered it can be pressed
    // again; at 5 of 5 it is disabled.
    BtnConcluir->setEnabled(m_entregues.size() < m_itens.linhas.size());
    mostra();
    const TGradeIniciativa *g = m_form.grade ? m_form.grade : EstadoCombate().grade;
    // Asked last, once the delivery is complete, and just when there are combatants whose
    // initiatives could be cleared.
    if (g && g->Combatentes() > 0 && Mensagem)
        Mensagem->Pergunta(QStringLiteral("Concluir Limpando as Iniciativas?"), QStringLiteral("Sim"), QString(),
                           QStringLiteral("Não"), 240);
}

namespace PainelTesouros {

// Finds the form's panel by object name. Gives null when the form has no treasure area or the
// panel has not been created yet, so callers must check.
TPainelTesouros *De(TFrmXP_PO &form)
{
    return form.LayTesouros ? form.LayTesouros->findChild<TPainelTesouros *>(QLatin1String(kNomePainelTesouros)) : nullptr;
}

// Shows the panel, creating it on the first call. form.LayTesouros must exist, since it becomes
// the parent. The saved identification choice is read at creation alone, so later calls keep what
// is selected.
void Mostra(TFrmXP_PO &form)
{
    TPainelTesouros *p = De(form);
    if (!p) {
        p = new TPainelTesouros(form);
        // Goes in at the top with stretch 1. If the area has another kind of layout, the panel
        // remains its child but is not placed by that layout.
        if (auto *v = qobject_cast<QVBoxLayout *>(form.LayTesouros->layout()))
            v->insertWidget(0, p, 1);
        p->LeIdentificacao();
    }
    // The party and its loads stay beside the loot.
    form.LayPDJ->show();
    form.GridPDJ->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Both loops run over enum ranges with their ends included, so they depend on the order of the
    // columns: one inserted between ScNV and ScXP is hidden, one between ScAtual and ScPoNew is
    // shown.
    for (int c = TFrmXP_PO::ScNV; c <= TFrmXP_PO::ScXP; ++c)
        form.GridPDJ->setColumnHidden(c, true);
    for (int c = TFrmXP_PO::ScAtual; c <= TFrmXP_PO::ScPoNew; ++c)
        form.GridPDJ->setColumnHidden(c, false);
    form.LayPDJ->setEnabled(true);
    // Applied on each call and not at creation, so a theme changed in the meantime reaches the
    // header.
    p->GridItens->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: #202020; padding: 3px; border: 1px solid "
                       "#a09a8c; }")
            .arg(TFrmXP_PO::CorCabecalho(Sessao().vTema).name()));
    p->show();
    // Comes last because it fills the load column of the party grid prepared above as well as the
    // loot grid.
    p->Espolios();
}

}

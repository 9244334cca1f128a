/*
 * Builds and runs the editor of a world or plane: it brings a row of the local table and the
 * world's ini document into the controls, and takes them back on save. The constructor makes a
 * control for each entry of Mundo::Chaves() and keeps it in Controles under its control name;
 * Valores and MostraValores carry the values through that map. LocMun and BtnMunAddClick fill the
 * page with vCarregando set, so handlers that test Ocupado stay quiet meanwhile. Regions are
 * edited in GridCRE alone and reach the document in BtnSalvaMUNClick. Deleting goes through a
 * check, a question and its registered answer, which ends in DeletaMundo.
 */
#include "PaginaMundo.h"

#include "AberturaDescricao.h"
#include "CabecalhoGrade.h"
#include "Campanha.h"
#include "Consulta.h"
#include "EstadoLocais.h"
#include "FrmLocais.h"
#include "Mensagem.h"
#include "PresetsMundo.h"
#include "RegioesMundo.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Traces under the form's name rather than this class's, so the page's steps appear among those of
// TFrmLocais.
void traceMundo(const char *metodo)
{
    Uteis::Trace(QStringLiteral("TFrmLocais.") + QLatin1String(metodo));
}

// Hands back the same pointer with its concrete type, so a control is created, named and stored in
// one expression.
template <class W>
W *nomeadoMundo(W *w, const QString &nome)
{
    w->setObjectName(nome);
    return w;
}

// The label each control of the key table carries.
QString rotuloControleMundo(const Mundo::TChave &k)
{
    // Built once and looked up by control name; a key without an entry here gets an empty label.
    static const QMap<QString, QString> r{
        {"EdtMunImg", "Link da Imagem:"},    {"EdtMunLink", "Link Externo:"},   {"CmbMunPLN", "Plano:"},
        {"CmbMunCen", "Cenário:"},           {"CmbMunTEN", "Tendência do Mundo/Plano"}, {"CmbMunMAG", "Magias"},
        {"CmbMunPlan", "Planteão"},          {"CmbMunDIV", "Divindade Principal"}, {"CmbMunGravT", "Gravidade"},
        {"CmbMunGravF", "Força"},            {"EdtMunMin", "Mínima:"},          {"EdtMunMax", "Máxima:"},
        {"CmbMunEst", "Estações do Ano"},    {"CmbMunTmp", "Tempo"},            {"EdtMunHD", "Horas/Dia"},
        {"EdtMunDS", "Dias/Semana"},         {"EdtMunSM", "Semanas/Mês"},       {"EdtMunDM", "Dias/Mês"},
        {"EdtMunMA", "Meses/Ano"},           {"EdtMunDA", "Dias/Ano"},          {"EdtMunOxi", "Oxigênio"},
        {"EdtMunNit", "Nitrogênio"},         {"EdtMunOG", "Outros Gases"},      {"CmbMunVnn", "Venenosa"},
        {"CmbMunAgua", "Porção de Água"},    {"CmbMunComum", "Compartilhar:"}};
    return r.value(QString::fromLatin1(k.controle));
}

// Empty text clears the choice, and so does text the list lacks, because findText then returns -1.
// Valores reads such a cleared list as an empty value. The match is exact, upper and lower case
// included.
void escolheMundo(QComboBox *c, const QString &texto)
{
    c->setCurrentIndex(texto.isEmpty() ? -1 : c->findText(texto));
}

}

// The editor widget is the parent of this object as well as of the controls, so Qt deletes them
// together. The signals are connected at the very end: filling the lists above must not run the
// handlers, which use controls made later.
TPaginaMundo::TPaginaMundo(QWidget *editor, Locais::TEstadoLocais &estado)
    : QObject(editor), Editor(editor), vEstado(estado)
{
    vCatalogo = Mundo::LeCatalogo(QString());
    auto *v = new QVBoxLayout(editor);
    v->setContentsMargins(0, 0, 0, 0);

    auto *nome = new QHBoxLayout;
    EdtMunNm = nomeadoMundo(new QLineEdit(editor), QStringLiteral("EdtMunNm"));
    EdtMunNm->setPlaceholderText(QStringLiteral("Nome do Mundo ou Plano"));
    BtnMunAdd = nomeadoMundo(new QPushButton(QStringLiteral("Novo"), editor), QStringLiteral("BtnMunAdd"));
    BtnMunDel = nomeadoMundo(new QPushButton(QStringLiteral("Excluir"), editor), QStringLiteral("BtnMunDel"));
    BtnMunWeb = nomeadoMundo(new QPushButton(QStringLiteral("Ver Página"), editor), QStringLiteral("BtnMunWeb"));
    // Both buttons have the editor as parent, which is what makes Qt treat them as one exclusive
    // pair. With one checked from the start, one of the two stays checked.
    PmMundo = nomeadoMundo(new QRadioButton(QStringLiteral("Mundo"), editor), QStringLiteral("PmMundo"));
    PmPlano = nomeadoMundo(new QRadioButton(QStringLiteral("Plano"), editor), QStringLiteral("PmPlano"));
    PmMundo->setChecked(true);
    nome->addWidget(EdtMunNm, 1);
    for (QWidget *w : {static_cast<QWidget *>(PmMundo), static_cast<QWidget *>(PmPlano),
                       static_cast<QWidget *>(BtnMunAdd), static_cast<QWidget *>(BtnMunDel),
                       static_cast<QWidget *>(BtnMunWeb)})
        nome->addWidget(w);
    v->addLayout(nome);

    // Every key of the table: its control, labelled, in two columns; the technical block locked.
    auto *geral = new QGridLayout;
    LayDados = nomeadoMundo(new QWidget(editor), QStringLiteral("LayDados"));
    auto *dados = new QGridLayout(LayDados);
    dados->setContentsMargins(0, 0, 0, 0);
    // The two grids count their controls apart, two to a row, each taking a label column and a
    // field column. The technical control with id 4 goes to row 2, columns 0 and 1; the next, with
    // id 5, to row 2, columns 2 and 3.
    int ig = 0, id = 0;
    for (const Mundo::TChave &k : Mundo::Chaves()) {
        const QString nomeControle = QString::fromLatin1(k.controle);
        const bool tecnico = QLatin1String(k.secao) == QLatin1String("Tecnicos");
        // Technical controls are children of LayDados, so enabling or disabling that one widget
        // locks or frees the whole block.
        QWidget *pai = tecnico ? LayDados : editor;
        QWidget *c = nullptr;
        if (k.lista == Mundo::TLista::Texto) {
            c = nomeadoMundo(new QLineEdit(pai), nomeControle);
        } else {
            auto *cmb = nomeadoMundo(new QComboBox(pai), nomeControle);
            // Long plane names must not widen the page past a small window.
            cmb->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            cmb->setMinimumContentsLength(8);
            cmb->addItems(Mundo::Lista(k.lista, vCatalogo));
            // Qt selects the first item when an empty list is filled; without this a world with no
            // stored value would seem to have one.
            cmb->setCurrentIndex(-1);
            c = cmb;
        }
        Controles.insert(nomeControle, c);
        if (nomeControle == QLatin1String("CmbMunComum"))
            continue;  // in the save row
        auto *rotulo = new QLabel(rotuloControleMundo(k), pai);
        if (tecnico) {
            dados->addWidget(rotulo, id / 2, (id % 2) * 2);
            dados->addWidget(c, id / 2, (id % 2) * 2 + 1);
            ++id;
        } else {
            geral->addWidget(rotulo, ig / 2, (ig % 2) * 2);
            geral->addWidget(c, ig / 2, (ig % 2) * 2 + 1);
            ++ig;
        }
    }
    v->addLayout(geral);
    // Gives null for a name that is not in the key table or is not a list there. The members below
    // are used without a null test, so the table has to keep these names as lists.
    const auto combo = [this](const char *nome) { return qobject_cast<QComboBox *>(Controles.value(QLatin1String(nome))); };
    CmbMunComum = combo("CmbMunComum");
    CmbMunPlan = combo("CmbMunPlan");
    CmbMunDIV = combo("CmbMunDIV");
    CmbMunPLN = combo("CmbMunPLN");
    CmbMunCen = combo("CmbMunCen");
    CmbMunTEN = combo("CmbMunTEN");
    CmbMunMAG = combo("CmbMunMAG");
    CmbMunGravT = combo("CmbMunGravT");
    CmbMunTmp = combo("CmbMunTmp");
    static_cast<QLineEdit *>(Controles.value(QStringLiteral("EdtMunImg")))->setObjectName(QStringLiteral("EdtMunImg"));

    // The regions: the editor's row over the grid.
    v->addWidget(new QLabel(QStringLiteral("Continentes / Zonas / Países / Reinos / Estado"), editor));
    auto *regiao = new QGridLayout;
    EdtMunLocNm = nomeadoMundo(new QLineEdit(editor), QStringLiteral("EdtMunLocNm"));
    CmbMunLocTP = nomeadoMundo(new QComboBox(editor), QStringLiteral("CmbMunLocTP"));
    CmbMunLocTP->addItems(Mundo::TiposRegiao());
    CmbMunLocTP->setCurrentIndex(-1);
    CmbMunLocal = nomeadoMundo(new QComboBox(editor), QStringLiteral("CmbMunLocal"));
    for (QComboBox *c : {CmbMunLocTP, CmbMunLocal}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
    }
    // Coordinates as typed: the map reads them with the program's decimal comma.
    EdtLog2 = nomeadoMundo(new QLineEdit(editor), QStringLiteral("EdtLog2"));
    EdtLog2->setPlaceholderText(QStringLiteral("Longitude"));
    EdtLat2 = nomeadoMundo(new QLineEdit(editor), QStringLiteral("EdtLat2"));
    EdtLat2->setPlaceholderText(QStringLiteral("Latitude"));
    BtnLocMun = nomeadoMundo(new QPushButton(QStringLiteral("Adicionar"), editor), QStringLiteral("BtnLocMun"));
    BtnLocMun->setToolTip(QStringLiteral("Adicionar ou Atualizar a Região"));
    BtnDelLoc = nomeadoMundo(new QPushButton(QStringLiteral("Remover"), editor), QStringLiteral("BtnDelLoc"));
    BtnDelLoc->setToolTip(QStringLiteral("Remover a Região Selecionada"));
    regiao->addWidget(new QLabel(QStringLiteral("Nome:"), editor), 0, 0);
    regiao->addWidget(EdtMunLocNm, 0, 1);
    regiao->addWidget(new QLabel(QStringLiteral("Tipo"), editor), 0, 2);
    regiao->addWidget(CmbMunLocTP, 0, 3);
    regiao->addWidget(BtnLocMun, 0, 4);
    regiao->addWidget(new QLabel(QStringLiteral("Localizado em"), editor), 1, 0);
    regiao->addWidget(CmbMunLocal, 1, 1);
    regiao->addWidget(new QLabel(QStringLiteral("GPS"), editor), 1, 2);
    auto *gps = new QHBoxLayout;
    gps->addWidget(EdtLog2);
    gps->addWidget(EdtLat2);
    regiao->addLayout(gps, 1, 3);
    regiao->addWidget(BtnDelLoc, 1, 4);
    regiao->setColumnStretch(1, 1);
    regiao->setColumnStretch(3, 1);
    v->addLayout(regiao);
    // Row 0 holds the titles, so the region at index n of a list sits in grid row n + 1. Columns 3
    // and 4 hold longitude and latitude: hidden from view, but read back when a row is clicked and
    // when the world is saved.
    GridCRE = nomeadoMundo(new QTableWidget(1, 5, editor), QStringLiteral("GridCRE"));
    GridCRE->horizontalHeader()->hide();
    GridCRE->verticalHeader()->hide();
    GridCRE->setColumnHidden(3, true);
    GridCRE->setColumnHidden(4, true);
    GridCRE->setMinimumHeight(130);
    GridCRE->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridCRE->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridCRE->setSelectionMode(QAbstractItemView::SingleSelection);
    GridCRE->setItemDelegate(new TCabecalhoGrade(GridCRE));
    v->addWidget(GridCRE);

    auto *tecnicos = new QHBoxLayout;
    ChkMunDD = nomeadoMundo(new QCheckBox(QStringLiteral("Alterar Dados Técnicos"), editor), QStringLiteral("ChkMunDD"));
    BtnMunInf = nomeadoMundo(new QPushButton(QStringLiteral("Ajuda"), editor), QStringLiteral("BtnMunInf"));
    BtnMunInf->setToolTip(QStringLiteral("Um Mundo Diferente"));
    tecnicos->addWidget(ChkMunDD, 1);
    tecnicos->addWidget(BtnMunInf);
    v->addLayout(tecnicos);
    LayDados->setEnabled(false);
    v->addWidget(LayDados);

    MemMunRes = nomeadoMundo(new QPlainTextEdit(editor), QStringLiteral("MemMunRes"));
    MemMunRes->setPlaceholderText(QStringLiteral("Resumo"));
    MemMunRes->setMaximumHeight(60);
    MemMUN = nomeadoMundo(new QPlainTextEdit(editor), QStringLiteral("MemMUN"));
    MemMUN->setPlaceholderText(QStringLiteral("História"));
    MemMUN->setMinimumHeight(80);
    v->addWidget(MemMunRes);
    v->addWidget(MemMUN);

    LaySalvar = nomeadoMundo(new QWidget(editor), QStringLiteral("LaySalvar"));
    auto *salvar = new QHBoxLayout(LaySalvar);
    salvar->setContentsMargins(0, 0, 0, 0);
    salvar->addWidget(new QLabel(QStringLiteral("Compartilhar:"), LaySalvar));
    // The loop above created this list without placing it in a grid. As a child of LaySalvar it is
    // disabled along with the save button while a save runs.
    CmbMunComum->setParent(LaySalvar);
    salvar->addWidget(CmbMunComum, 1);
    BtnSalvaMUN = nomeadoMundo(new QPushButton(QStringLiteral("Salvar"), LaySalvar), QStringLiteral("BtnSalvaMUN"));
    salvar->addWidget(BtnSalvaMUN);
    v->addWidget(LaySalvar);
    LayPrincipal = nomeadoMundo(new QWidget(editor), QStringLiteral("LayPrincipal"));
    auto *principal = new QHBoxLayout(LayPrincipal);
    principal->setContentsMargins(0, 0, 0, 0);
    BtnMunPri = nomeadoMundo(new QPushButton(QStringLiteral("Definir como Mundo Principal da Campanha"), LayPrincipal),
                             QStringLiteral("BtnMunPri"));
    principal->addWidget(BtnMunPri);
    v->addWidget(LayPrincipal);

    // textEdited fires for the user's typing and not for setText, so loading a world, or the
    // handler's own correction, does not call the handler again.
    connect(EdtMunNm, &QLineEdit::textEdited, this, [this] { EdtMunNmChange(); });
    connect(EdtMunNm, &QLineEdit::editingFinished, this, &TPaginaMundo::EdtMunNmExit);
    connect(BtnMunAdd, &QPushButton::clicked, this, [this] { BtnMunAddClick(vEstado); });
    connect(BtnSalvaMUN, &QPushButton::clicked, this, &TPaginaMundo::BtnSalvaMUNClick);
    connect(ChkMunDD, &QCheckBox::toggled, this, &TPaginaMundo::ChkMunDDChange);
    connect(BtnMunInf, &QPushButton::clicked, this, &TPaginaMundo::BtnMunInfClick);
    connect(BtnMunDel, &QPushButton::clicked, this, &TPaginaMundo::BtnMunDelClick);
    connect(BtnMunPri, &QPushButton::clicked, this, &TPaginaMundo::BtnMunPriClick);
    connect(BtnLocMun, &QPushButton::clicked, this, &TPaginaMundo::BtnLocMunClick);
    connect(BtnDelLoc, &QPushButton::clicked, this, &TPaginaMundo::BtnDelLocClick);
    connect(GridCRE, &QTableWidget::cellClicked, this, &TPaginaMundo::GridCRECellClick);
    // The deity list follows the pantheon alone: gravity, time and water leave it alone.
    connect(CmbMunPlan, &QComboBox::currentIndexChanged, this, &TPaginaMundo::CmbMunPlanChange);
    connect(CmbMunPLN, &QComboBox::currentIndexChanged, this, &TPaginaMundo::CmbMunPLNChange);
    connect(CmbMunCen, &QComboBox::currentIndexChanged, this, &TPaginaMundo::CmbMunCenChange);
    MemMunRes->connect(MemMunRes, &QPlainTextEdit::textChanged, MemMunRes, [m = MemMunRes] {
        // The summary holds at most 500 characters.
        if (m->toPlainText().size() > 500) {
            // Setting the text fires textChanged once more; that second pass finds 500 characters
            // and stops. It also sends the cursor to the start, hence the move to the end: after a
            // paste that makes 520 characters, the last 20 go and typing goes on after the 500th.
            m->setPlainText(m->toPlainText().left(500));
            m->moveCursor(QTextCursor::End);
        }
    });
}

// True while the page fills itself or the session is busy. Handlers that derive other values from
// a choice test it first, otherwise showing a stored world would overwrite its own values.
bool TPaginaMundo::Ocupado() const
{
    return vCarregando || SessaoOcupada();
}

// The session's half alone, for callers that must not count the page's own loading. LocMun is one:
// it has set vCarregando itself, so Ocupado would be true there throughout and the city's temples
// would never be passed on.
bool TPaginaMundo::SessaoOcupada()
{
    const TSessao &s = Sessao();
    return !s.FormReady || s.Crinado || s.vMontando;
}

// Replaces the deities in both the list and vCatalogo, so the two agree for whoever reads the
// catalogue next. No deity is left chosen: a caller with a stored one has to pick it after this
// call, since before it the name may not be in the list.
void TPaginaMundo::EncheDivindades(const QString &panteao)
{
    const QSignalBlocker b(CmbMunDIV);
    CmbMunDIV->clear();
    vCatalogo.divindades = Mundo::Divindades(panteao);
    CmbMunDIV->addItems(vCatalogo.divindades);
    CmbMunDIV->setCurrentIndex(-1);
}

void TPaginaMundo::CmbMunPLNChange()
{
    if (Ocupado())
        return;
    traceMundo("CmbMunPLNChange");
    const Mundo::TPlano p = Mundo::LePlano(CmbMunPLN->currentIndex() < 0 ? QString() : CmbMunPLN->currentText());
    // Tendency, gravity and time follow the plane even when it has no value for them, in which
    // case the list is cleared. Magic is handled apart: it changes only when the plane was found
    // and its description yields a value.
    escolheMundo(CmbMunTEN, p.tendencia);
    escolheMundo(CmbMunGravT, p.gravidade);
    escolheMundo(CmbMunTmp, p.tempo);
    // An unknown plane leaves the magic as it was.
    if (p.achado)
        if (const auto magia = Mundo::MagiaDaDescricao(p.descricao))
            escolheMundo(CmbMunMAG, *magia);
    traceMundo("CmbMunPLNChange_End");
}

// A cleared pantheon is ignored and the deities stay as they were. A new one refills them with
// none chosen, so the former deity is dropped, and the same list goes to the city editor's
// temples.
void TPaginaMundo::CmbMunPlanChange()
{
    if (Ocupado() || CmbMunPlan->currentIndex() < 0)
        return;
    traceMundo("CmbMunPlanChange");
    EncheDivindades(CmbMunPlan->currentText());
    if (TemplosCidade)
        TemplosCidade(vCatalogo.divindades);
    traceMundo("CmbMunPlanChange_End");
}

// Choosing the pantheon here fires its own change signal, so CmbMunPlanChange goes on to fill the
// deities. A pantheon that is not in the list leaves the choice empty and fires nothing.
void TPaginaMundo::CmbMunCenChange()
{
    if (Ocupado() || CmbMunCen->currentIndex() < 0)
        return;
    traceMundo("CmbMunCenChange");
    // A pantheon already chosen stays.
    if (CmbMunPlan->currentIndex() < 0)
        escolheMundo(CmbMunPlan, Mundo::PanteaoDoCenario(CmbMunCen->currentText()));
    traceMundo("CmbMunCenChange_End");
}

void TPaginaMundo::ChkMunDDChange()
{
    if (SessaoOcupada())
        return;
    LayDados->setEnabled(ChkMunDD->isChecked());
}

// Sets the box and the block directly instead of relying on ChkMunDDChange, which does nothing
// while the session is busy. The blocker keeps the handler from running for a change the user did
// not make.
void TPaginaMundo::TravaDados()
{
    const QSignalBlocker b(ChkMunDD);
    ChkMunDD->setChecked(false);
    LayDados->setEnabled(false);
}

void TPaginaMundo::BtnMunInfClick()
{
    traceMundo("BtnMunInfClick");
    Descricoes::Ler(Editor->window(), QStringLiteral("175"), QStringLiteral("Um Mundo Diferente"), Descricoes::Mecanicas);
}

// Rebuilds the choices for the containing region from the names in the list and leaves none
// chosen, so callers that need a choice make it afterwards.
void TPaginaMundo::RefazLocais(const QList<QStringList> &regioes)
{
    CmbMunLocal->clear();
    CmbMunLocal->addItems(Mundo::NomesOrdenados(regioes));
    CmbMunLocal->setCurrentIndex(-1);
}

// Adds the region in the edit row or updates one in the grid. The work is done on a list read back
// from the grid, not on the document, so unsaved edits to other regions are kept.
void TPaginaMundo::BtnLocMunClick()
{
    traceMundo("BtnLocMunClick");
    QList<QStringList> regioes = RegioesDaGrade();
    const Mundo::TRegiaoEditada r{EdtMunLocNm->text(),
                                  CmbMunLocTP->currentIndex() < 0 ? QString() : CmbMunLocTP->currentText(),
                                  CmbMunLocal->currentIndex() < 0 ? QString() : CmbMunLocal->currentText(),
                                  EdtLog2->text(), EdtLat2->text()};
    // The grid row becomes a list index by leaving out the title row: row 3 is index 2. With the
    // titles current the index is -1, and with no current row it is -2. The result is the index
    // written, or a negative number when nothing was, and then the grid stays untouched.
    const int i = Mundo::GravaRegiao(regioes, GridCRE->currentRow() - 1, r);
    if (i < 0)
        return;
    // Index i lives in row i + 1, which takes i + 2 rows: a region written at index 4 needs six.
    // An update of an existing region finds the rows already there.
    if (GridCRE->rowCount() < i + 2)
        GridCRE->setRowCount(i + 2);
    // setItem deletes the item it replaces, and the grid owns the new one. Fields missing from the
    // region come out as empty cells.
    for (int c = 0; c < 5; ++c)
        GridCRE->setItem(i + 1, c, new QTableWidgetItem(regioes[i].value(c)));
    RefazLocais(regioes);
    traceMundo("BtnLocMunClick_End");
}

// Copies a region into the edit row; the title row is passed over. The click also makes the row
// current, and that is the row BtnLocMunClick and BtnDelLocClick then work on.
void TPaginaMundo::GridCRECellClick(int linha, int)
{
    if (linha < 1 || linha >= GridCRE->rowCount())
        return;
    const auto celula = [this, linha](int c) { return GridCRE->item(linha, c) ? GridCRE->item(linha, c)->text() : QString(); };
    EdtMunLocNm->setText(celula(0));
    escolheMundo(CmbMunLocTP, celula(1));
    escolheMundo(CmbMunLocal, celula(2));
    EdtLog2->setText(celula(3));
    EdtLat2->setText(celula(4));
}

// Takes the current region out of the grid only; the document follows at the next save. Without a
// current row the index is -1, and row 0 holds the titles, so both are turned away.
void TPaginaMundo::BtnDelLocClick()
{
    traceMundo("BtnDelLocClick");
    const int linha = GridCRE->currentRow();
    if (linha < 1 || linha >= GridCRE->rowCount())
        return;
    GridCRE->removeRow(linha);
    traceMundo("BtnDelLocClick_End");
}

// Goes to the form's message when one is set and otherwise to the error log, so a failure is
// recorded even with no form listening.
void TPaginaMundo::MostraErro(const QString &texto)
{
    if (Erro)
        Erro(texto);
    else
        Uteis::AppendError(texto);
}

// Asks before deleting and deletes nothing itself. A world without a name or a valid id ends it
// quietly, and a refused check shows the reason instead of the question.
void TPaginaMundo::BtnMunDelClick()
{
    if (EdtMunNm->text().trimmed().isEmpty())
        return;
    traceMundo("BtnMunDelClick");
    const auto id = Uteis::IdValido(vEstado.idMundo);
    if (!id)
        return;
    // The server checks the creator and the campaigns now, and again at the answer.
    const Mundo::TExclusao v = Mundo::Excluir(QString::number(*id), true);
    if (!v.ok)
        return MostraErro(v.erro.isEmpty() ? QString::fromUtf8(Mundo::kFalhaExcluir) : v.erro);
    if (!Mensagem)
        return;
    Mensagem->Sobre(Editor->window());
    // The question carries the id, so the answer applies to the world that was asked about even if
    // another one is open by then. It is set before the question is shown.
    Mensagem->TagString = QString::number(*id);
    Mensagem->Pergunta(QStringLiteral("Confirma Deletar Permanentemente o Mundo Atual e Todas as Cidades e Locais "
                                      "Relacionados?"),
                       QStringLiteral("Sim"), QString(), QStringLiteral("Não"), kPerguntaExcluir);
    traceMundo("BtnMunDelClick_End");
}

// Runs from the answer, with the id the question carried. A refusal shows its reason and leaves
// the page as it is.
void TPaginaMundo::DeletaMundo(const QString &idMundo)
{
    traceMundo("DeletaMundo");
    // The flag tells this call from the one in BtnMunDelClick: true there only checks, false here
    // carries the deletion out.
    const Mundo::TExclusao r = Mundo::Excluir(idMundo, false);
    if (!r.ok)
        return MostraErro(r.erro.isEmpty() ? QString::fromUtf8(Mundo::kFalhaExcluir) : r.erro);
    // Another world may have been opened while the question waited: that one stays.
    if (Locais::Numero(vEstado.idMundo) == Locais::Numero(idMundo)) {
        // Empties the page first, but it also gives full rights and sets the id to 0. The lines
        // after it undo that, so they have to stay below: the editor ends up locked with no world
        // open, until Direitos enables it again.
        BtnMunAddClick(vEstado);
        EdtMunNm->setEnabled(false);
        CmbMunComum->setEnabled(false);
        BtnMunDel->hide();
        Editor->setEnabled(false);
        vEstado.idMundo.clear();
        vEstado.donoMundo.clear();
        if (Rotulo)
            Rotulo(QStringLiteral("Mundo ou Plano"), false);
    }
    traceMundo("DeletaMundo_End");
}

// Makes the open world the campaign's main one, which only the master may do. It needs an id above
// zero, so a new world has to be saved first.
void TPaginaMundo::BtnMunPriClick()
{
    const QString id = vEstado.idMundo.trimmed();
    if (Locais::Numero(id) <= 0)
        return;
    traceMundo("BtnMunPriClick");
    const TSessao &s = Sessao();
    if (!s.vMestre) {
        if (Alerta)
            Alerta(QString::fromUtf8(Locais::kReservado));
        return;
    }
    const QString nome = EdtMunNm->text();
    if (!Mundo::DefinePrincipal(s.vID_CMP, id, nome))
        return MostraErro(QString::fromUtf8(Locais::kFalhaSalvar));
    // The campaign in memory changes only once the save has succeeded; after a failure it keeps
    // its former world.
    Campanha().vIdMundo = QString::number(Locais::Numero(id));
    if (OK)
        OK(QStringLiteral("Mundo Definido com Sucesso!"));
    traceMundo("BtnMunPriClick_End");
}

// Clears what was registered under the owner name before adding its own, so it can be called again
// without doubling answers. Others that register under the same name have to do so after this
// call.
void TPaginaMundo::RegistraRespostas()
{
    const QString dono = QStringLiteral("FrmLocais");
    Respostas().Remover(dono);
    // The handlers capture nothing and look the form up when the answer arrives, because the form
    // open at the question may be gone or replaced by then. Answer 1 deletes; answer 3 is
    // registered and does nothing.
    Respostas().Registrar(kPerguntaExcluir, 1, dono, [](const TContextoResposta &c) {
        if (FrmLocais && FrmLocais->PaginaMundo)
            FrmLocais->PaginaMundo->DeletaMundo(c.tagString);
    });
    Respostas().Registrar(kPerguntaExcluir, 3, dono, [](const TContextoResposta &) {});
}

// Collects the key table's controls by control name, a list with no choice giving empty text. The
// name, type, summary and history are not in that map, so the save reads them on its own.
Mundo::TValores TPaginaMundo::Valores() const
{
    Mundo::TValores v;
    for (auto it = Controles.begin(); it != Controles.end(); ++it) {
        if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            v.insert(it.key(), e->text());
        else if (auto *c = qobject_cast<QComboBox *>(it.value()))
            v.insert(it.key(), c->currentIndex() < 0 ? QString() : c->currentText());
    }
    return v;
}

// Goes through the whole key table, and a key with no value empties its control, so nothing of the
// world shown before remains. Both callers set vCarregando first; otherwise choosing the plane or
// the pantheon would run their handlers and derive values in the middle of the filling.
void TPaginaMundo::MostraValores(const Mundo::TValores &v)
{
    // The plane and pantheon first (their lists follow them), the stored choices after.
    for (const Mundo::TChave &k : Mundo::Chaves()) {
        QWidget *w = Controles.value(QString::fromLatin1(k.controle));
        const QString valor = v.value(QString::fromLatin1(k.controle));
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->setText(valor);
        else if (auto *c = qobject_cast<QComboBox *>(w))
            escolheMundo(c, valor);
    }
}

// Gives each region exactly five fields in column order: name, type, containing region, longitude,
// latitude. A cell with no item counts as empty text, so the positions never shift. Reading starts
// at row 1, below the titles.
QList<QStringList> TPaginaMundo::RegioesDaGrade() const
{
    QList<QStringList> r;
    for (int l = 1; l < GridCRE->rowCount(); ++l) {
        QStringList campos;
        for (int c = 0; c < 5; ++c)
            campos << (GridCRE->item(l, c) ? GridCRE->item(l, c)->text() : QString());
        r << campos;
    }
    return r;
}

// Replaces the grid's contents and clears the edit row. An empty list leaves the title row alone.
void TPaginaMundo::PreencheRegioes(const QList<QStringList> &regioes)
{
    GridCRE->setRowCount(regioes.size() + 1);
    const QStringList cabeca{QStringLiteral("NOME"), QStringLiteral("TIPO"), QStringLiteral("LOCALIZADO EM")};
    for (int c = 0; c < cabeca.size(); ++c)
        GridCRE->setItem(0, c, new QTableWidgetItem(cabeca[c]));
    QStringList daCidade;
    for (int l = 0; l < regioes.size(); ++l) {
        for (int c = 0; c < 5; ++c)
            GridCRE->setItem(l + 1, c, new QTableWidgetItem(regioes[l].value(c)));
        // The city editor gets each region as name and type in one text: a region Norte of type
        // Reino becomes "Norte, Reino".
        daCidade << regioes[l].value(0) + QStringLiteral(", ") + regioes[l].value(1);
    }
    RefazLocais(regioes);
    // Drops the current row, so a region added next is not taken for an update of the row that was
    // selected in the world shown before.
    GridCRE->setCurrentCell(-1, -1);
    EdtMunLocNm->clear();
    CmbMunLocTP->setCurrentIndex(-1);
    EdtLog2->clear();
    EdtLat2->clear();
    // Called for an empty list too, as when a new world is started.
    if (RegioesCidade)
        RegioesCidade(daCidade);
}

// The owner's rights cover name, sharing and deletion; the right to edit covers the editor as a
// whole. A disabled editor disables its children as well, so the name can be typed only when both
// are given.
void TPaginaMundo::Direitos(const Mundo::TDireitos &d)
{
    EdtMunNm->setEnabled(d.proprio);
    CmbMunComum->setEnabled(d.proprio);
    BtnMunDel->setVisible(d.proprio);
    Editor->setEnabled(d.editar);
}

// Shows the world whose id the state holds; with no valid id the page stays as it is. Owner, name,
// sharing and the two texts come from the database row, the rest from the ini document.
void TPaginaMundo::LocMun(Locais::TEstadoLocais &estado)
{
    const auto id = Uteis::IdValido(estado.idMundo);
    if (!id)
        return;
    traceMundo("LocMun");
    // Stays set until the end of the load. A return added in between would have to clear it, or
    // the change handlers would stay silent from then on.
    vCarregando = true;
    const TSessao &s = Sessao();
    QString linha;
    try {
        // The condition is built from the number IdValido returned, not from the state's text. If
        // the query throws, the error is logged, the row stays empty and the load goes on.
        linha = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                  QStringLiteral("ID_USU,NOME,COMUM,DESCRICAO,RESUMO"),
                                  QStringLiteral("ID = ") + QString::number(*id), QStringLiteral("1"));
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.LocMun: ") + QString::fromUtf8(e.what()));
    }
    estado.donoMundo = Uteis::GetTag(linha, QStringLiteral("ID_USU"));
    const QString nome = Uteis::GetTag(linha, QStringLiteral("NOME"));
    vComum = Uteis::GetTag(linha, QStringLiteral("COMUM")).toInt();
    EdtMunNm->setText(nome);
    LayPrincipal->setEnabled(true);
    Direitos(Mundo::Direitos(estado.donoMundo, s.vID_USU, vComum, s.vAcesso));
    // Comes before the reads of the store below, which are meant to find this world's document.
    Uteis::LerLocal(estado.idMundo, QStringLiteral("Mundo"));
    IniStore &store = Uteis::Store(Uteis::Doc::Mundo);
    // Anything but Plano, a missing type included, checks the Mundo button, while the title is
    // made from the stored text itself.
    const QString tipo = store.doc.value(QStringLiteral("Geral"), QStringLiteral("Tipo"));
    (tipo == QLatin1String("Plano") ? PmPlano : PmMundo)->setChecked(true);
    if (Rotulo)
        Rotulo(Mundo::Rotulo(tipo, nome), true);
    // The pantheon's deities before the stored deity is chosen among them; the city
    // editor's temples take them as when the pantheon is chosen.
    const QString panteao = store.doc.value(QStringLiteral("Geral"), QStringLiteral("Planteão"));
    EncheDivindades(panteao);
    if (TemplosCidade && !SessaoOcupada() && vCatalogo.panteoes.contains(panteao))
        TemplosCidade(vCatalogo.divindades);
    MostraValores(Mundo::Carrega(store, vCatalogo, vComum));
    PreencheRegioes(Mundo::Regioes(store));
    TravaDados();
    MemMunRes->setPlainText(Uteis::GetTag(linha, QStringLiteral("RESUMO")));
    MemMUN->setPlainText(Uteis::GetTag(linha, QStringLiteral("DESCRICAO")));
    vCarregando = false;
    traceMundo("LocMun_End");
}

// Starts an unsaved world owned by the current user, with id 0 until a save gives it one.
// DeletaMundo also uses it to empty the page.
void TPaginaMundo::BtnMunAddClick(Locais::TEstadoLocais &estado)
{
    traceMundo("BtnMunAddClick");
    vCarregando = true;
    estado.idMundo = QStringLiteral("0");
    estado.donoMundo = Sessao().vID_USU;
    // A new world starts from an empty document: nothing of the world shown before.
    Uteis::Store(Uteis::Doc::Mundo).limpa();
    EdtMunNm->clear();
    const Mundo::TValores novo = Mundo::Novo(vCatalogo);
    // The new world's deity can be chosen by MostraValores only if its pantheon's deities are
    // already in the list.
    EncheDivindades(novo.value(QStringLiteral("CmbMunPlan")));
    MostraValores(novo);
    PreencheRegioes({});
    TravaDados();
    MemMunRes->clear();
    MemMUN->clear();
    vComum = 1;
    // Direitos shows the delete button to an owner, so hiding it has to come after. There is
    // nothing saved yet to delete or to make the campaign's main world.
    Direitos({true, true});
    BtnMunDel->hide();
    LayPrincipal->setEnabled(false);
    vCarregando = false;
    traceMundo("BtnMunAddClick_End");
}

// Cleans the name while it is typed. The text is set again only when cleaning changed it, because
// setText moves the cursor; the old position is then restored, held within the shorter text:
// position 6 in a name now 5 long becomes 5.
void TPaginaMundo::EdtMunNmChange()
{
    if (Ocupado())
        return;
    const QString limpo = Uteis::StripQuotesCommas(EdtMunNm->text());
    if (limpo != EdtMunNm->text()) {
        const int pos = EdtMunNm->cursorPosition();
        EdtMunNm->setText(limpo);
        EdtMunNm->setCursorPosition(qMin(pos, int(limpo.size())));
    }
    // An edited name no longer matches the saved world, so deletion is withdrawn until the owner
    // saves or a world is loaded with the owner's rights.
    BtnMunDel->hide();
}

// On leaving the field, swaps a name already used by another world for a free one and says so. A
// name that is free, or empty, is left as typed.
void TPaginaMundo::EdtMunNmExit()
{
    if (Ocupado())
        return;
    const QString nome = EdtMunNm->text().trimmed();
    if (nome.isEmpty())
        return;
    // The world's own id is left out of the search, otherwise a saved world would clash with
    // itself. For a new world the id is 0.
    const qint64 proprio = Locais::Numero(vEstado.idMundo);
    // Another world with the name: the name is cleaned of quotes, and the ids are numbers.
    const auto usado = [proprio](const QString &n) {
        const QString cond = QStringLiteral("TIPO = 'Mundo' and ID <> ") + QString::number(proprio) +
                             QStringLiteral(" and NOME = '") + Uteis::StripQuotesCommas(n) + QLatin1Char('\'');
        // A query that fails counts as no clash, so the typed name stays when the database cannot
        // answer.
        try {
            return Uteis::RecordCount(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                                        QStringLiteral("ID"), cond, QStringLiteral("1"))) > 0;
        } catch (const std::exception &) {
            return false;
        }
    };
    const QString livre = Mundo::NomeLivre(nome, usado);
    if (livre == nome)
        return;
    if (Alerta)
        Alerta(QStringLiteral("Já existe um Mundo com Esse Nome!"));
    EdtMunNm->setText(livre);
}

// Writes the controls into the document, hands the changes and the row's fields to Mundo::Salvar,
// and takes over the resulting id. An error keeps the page as it is, ready for another try.
void TPaginaMundo::BtnSalvaMUNClick()
{
    traceMundo("BtnSalvaMUNClick");
    // Keeps a second save from being started while this one runs; it is enabled again after
    // success and failure alike.
    LaySalvar->setEnabled(false);
    const TSessao &s = Sessao();
    IniStore &store = Uteis::Store(Uteis::Doc::Mundo);
    const QString tipo = PmPlano->isChecked() ? QStringLiteral("Plano") : PmMundo->isChecked() ? QStringLiteral("Mundo")
                                                                                             : QString();
    Mundo::TSalvar sv;
    sv.idMundo = Uteis::IdValido(vEstado.idMundo) ? vEstado.idMundo : QStringLiteral("0");
    // The owner stays the one the world already has, even when another user saves it; the user who
    // saves goes along separately.
    sv.dono = vEstado.donoMundo.isEmpty() ? s.vID_USU : vEstado.donoMundo;
    sv.usuario = s.vID_USU;
    sv.campanha = s.vID_CMP;
    sv.nome = Uteis::StripQuotesCommas(EdtMunNm->text());
    // Sharing is saved as the position in the list, not its text. With no choice the index is -1,
    // which goes in as 0.
    sv.comum = qMax(0, CmbMunComum->currentIndex());
    sv.resumo = MemMunRes->toPlainText();
    sv.descricao = MemMUN->toPlainText();
    // The controls go into the document before the regions and both before Salvar. The document
    // receives the cleaned name, the same one the row gets.
    sv.alteracoes = Mundo::Grava(store, Valores(), sv.nome, tipo);
    Mundo::GravaRegioes(store, RegioesDaGrade());
    const QString cenario = Valores().value(QStringLiteral("CmbMunCen"));
    // The scenario is shown by name, so its id is looked up. If the lookup fails or finds none,
    // the id is left unset and the world is saved all the same.
    if (!cenario.isEmpty()) {
        try {
            const int idCen = Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("cenario"),
                                              QStringLiteral("CENARIO"), cenario);
            if (idCen > 0)
                sv.idCenario = QString::number(idCen);
        } catch (const std::exception &) {
        }
    }
    const Mundo::TSalvo r = Mundo::Salvar(sv);
    if (r.ok) {
        // A new world now gets its id in place of 0, so the next save updates it instead of
        // creating another.
        vEstado.idMundo = r.idMundo;
        vEstado.donoMundo = sv.dono;
        BtnMunDel->setVisible(sv.dono == s.vID_USU);
        if (Rotulo)
            Rotulo(Mundo::Rotulo(tipo, sv.nome), true);
        if (OK)
            OK(QStringLiteral("Mundo Salvo com Sucesso!"));
    } else {
        // The detailed cause goes to the log; the user sees the general message.
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnSalvaMUNClick: ") + r.erro);
        if (Erro)
            Erro(QString::fromUtf8(Locais::kFalhaSalvar));
    }
    LaySalvar->setEnabled(true);
    // Only a world with a valid id can become the main one, so this opens after a first successful
    // save and stays closed if that save failed.
    LayPrincipal->setEnabled(Uteis::IdValido(vEstado.idMundo).has_value());
    traceMundo("BtnSalvaMUNClick_End");
}

/*
 * Builds and runs two side panels of the board: one that marks group rows and acts on them
 * together, and one that lists, adds and deletes free tokens. Liga fills the panels first;
 * afterwards the handlers find their widgets by object name, and those widgets hold the panels'
 * state. In the group grid a mark is the text of a cell, while in the free token grid a hidden
 * column holds the token's index. Some handlers change tokens at once, while others set a board
 * mode and cursor and leave the rest to a later step on the board.
 */
#include "PaineisTokensVTT.h"

#include "Beneficios.h"
#include "BuscaTokens.h"
#include "Consulta.h"
#include "EstadoQuadro.h"
#include "FrmINI.h"
#include "FrmTokens.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "LinhaToken.h"
#include "MenuTokenVTT.h"
#include "Mensagem.h"
#include "PaineisQuadro.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "TokensQuadro.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace PaineisTokensVTT {

namespace {

// The cell's text is the mark itself, with no flag beside it. Marca writes it, and both
// ChavesMarcadas and GridGrupoCellClick compare against it, so a change here must go through this
// constant.
const QString kMarca = QStringLiteral("»");
const QString kSemMarca = QStringLiteral("Marque pelo menos 1 Token no grid para continuar.");

void AvisoPainel(TFrmVTT &f, const QString &texto, bool erro)
{
    f.Avisa(texto, erro ? TFrmVTT::TAviso::Erro : TFrmVTT::TAviso::Alerta);
}

// Searches the whole tree under the panel, so a widget nested in inner layouts is found too. The
// result is null when the panel is null, the name is absent or the child has another type; names
// must match the setObjectName calls below exactly.
template <typename W>
W *Peca(QWidget *p, const char *nome)
{
    return p ? p->findChild<W *>(QString::fromLatin1(nome)) : nullptr;
}

// The panel's body (title, content, stretch): the content goes under the title.
void PoeConteudo(QScrollArea *p, QWidget *conteudo)
{
    // Index 1 puts the content between the title and the stretch. Without a vertical layout the
    // content becomes the scroll area's widget, and Qt then deletes the widget that was there
    // before.
    if (auto *corpo = qobject_cast<QVBoxLayout *>(p->widget() ? p->widget()->layout() : nullptr))
        corpo->insertWidget(1, conteudo);
    else
        p->setWidget(conteudo);
}

// The parent is passed apart from the layout because a row layout may not be attached to the panel
// yet when its button is made. The button is returned so the caller can connect it in the same
// statement.
QPushButton *Botao(QWidget *pai, QLayout *l, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    l->addWidget(b);
    return b;
}

// The grid starts with no rows and no parent; adding it to the panel's layout gives it an owner.
// Editing is off because handlers read the cells back as data.
QTableWidget *Grade(const char *nome, int colunas)
{
    auto *g = new QTableWidget(0, colunas);
    g->setObjectName(QString::fromLatin1(nome));
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(23);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    g->setMinimumHeight(160);
    g->setMaximumHeight(300);
    return g;
}

// Columns of this grid: 0 is the hidden key, 1 the mark, 2 the name. RBGrpChange, Grupo and the
// cell click rely on these positions.
void MontaGrupo(TFrmVTT &f)
{
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    QTableWidget *g = Grade("GridGrupo", 3);
    g->setColumnHidden(0, true);
    g->setColumnWidth(1, 28);
    g->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    col->addWidget(g);
    // Two by two, so the panel's width holds them.
    auto *tipos = new QGridLayout;
    // The order matters: the position in this table is the choice number handed to RBGrpChange,
    // from 0 for RBGrpJ to 3 for RBGrpN. It also gives the cell, so choice 2 lands on row 2 / 2 =
    // 1, column 2 % 2 = 0.
    const std::pair<const char *, const char *> radios[] = {
        {"RBGrpJ", "PDJs"}, {"RBGrpM", "PDMs"}, {"RBGrpT", "Todos"}, {"RBGrpN", "Nenhum"}};
    int escolha = 0;
    for (const auto &[nome, texto] : radios) {
        auto *r = new QRadioButton(QString::fromLatin1(texto), w);
        r->setObjectName(QString::fromLatin1(nome));
        tipos->addWidget(r, escolha / 2, escolha % 2);
        // The clicked signal comes from the user and not from setChecked, so clearing the radios
        // in code does not rewrite the marks. The choice is captured by value because the counter
        // moves on right after.
        QObject::connect(r, &QRadioButton::clicked, &f, [&f, escolha] { RBGrpChange(f, escolha); });
        ++escolha;
    }
    col->addLayout(tipos);
    auto *linhaTok = new QHBoxLayout;
    QObject::connect(Botao(w, linhaTok, "BtnGrpTok", QStringLiteral("Mudar o Token")), &QPushButton::clicked, &f,
                     [&f] { BtnGrpTokClick(f); });
    auto *web = new QToolButton(w);
    web->setObjectName(QStringLiteral("BtnGrpWeb"));
    web->setText(QStringLiteral("Url"));
    web->setToolTip(QStringLiteral("Digitar Url"));
    linhaTok->addWidget(web);
    QObject::connect(web, &QToolButton::clicked, &f, [&f] { BtnGrpWebClick(f); });
    col->addLayout(linhaTok);
    QObject::connect(Botao(w, col, "BtnGrpVer", QStringLiteral("Visível Para")), &QPushButton::clicked, &f,
                     [&f] { BtnGrpVerClick(f); });
    QObject::connect(Botao(w, col, "BtnGrpCtr", QStringLiteral("Permitir Controle para")), &QPushButton::clicked, &f,
                     [&f] { BtnGrpCtrClick(f); });
    QObject::connect(Botao(w, col, "BtnGrpMov", QStringLiteral("Mover Selecionados para")), &QPushButton::clicked, &f,
                     [&f] { BtnGrpMovClick(f); });
    QObject::connect(Botao(w, col, "BtnPDJs", QStringLiteral("Mover os PDJs para")), &QPushButton::clicked, &f,
                     [&f] { BtnPDJsClick(f); });
    QObject::connect(Botao(w, col, "BtnPDMs", QStringLiteral("Mover os PDMs para")), &QPushButton::clicked, &f,
                     [&f] { BtnPDMsClick(f); });
    QObject::connect(Botao(w, col, "BtnGrpClose", QStringLiteral("Fechar")), &QPushButton::clicked, f.PGrupo, &QWidget::hide);
    QObject::connect(g, &QTableWidget::cellClicked, &f, [&f](int linha, int) { GridGrupoCellClick(f, linha); });
    PoeConteudo(f.PGrupo, w);
}

// Columns of this grid: 0 is the name, 1 the number, 2 a hidden cell left empty, 3 the hidden
// token index that the delete handlers read back.
void MontaAvulsos(TFrmVTT &f)
{
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    QTableWidget *g = Grade("GridTks", 4);
    g->setColumnHidden(2, true);
    g->setColumnHidden(3, true);
    g->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    g->setColumnWidth(1, 60);
    col->addWidget(g);
    // A single delete button floats over the grid instead of one per row. It stays hidden until
    // GridTksCellClick places it on the clicked row.
    auto *del = new QToolButton(g);
    del->setObjectName(QStringLiteral("BtnDelTk"));
    del->setText(QStringLiteral("X"));
    del->setToolTip(QStringLiteral("Apagar o Token"));
    del->hide();
    QObject::connect(del, &QToolButton::clicked, &f, [&f] { BtnDelTkClick(f); });
    QObject::connect(g, &QTableWidget::cellClicked, &f, [&f](int linha, int) { GridTksCellClick(f, linha); });
    col->addWidget(new QLabel(QStringLiteral("Adicionar novo Token"), w));
    auto *clona = new QHBoxLayout;
    auto *chk = new QCheckBox(QStringLiteral("Clonar:"), w);
    chk->setObjectName(QStringLiteral("ChkClona"));
    auto *cmb = new QComboBox(w);
    cmb->setObjectName(QStringLiteral("CmbCloTk"));
    clona->addWidget(chk);
    clona->addWidget(cmb, 1);
    col->addLayout(clona);
    // Both signals lead to the same handler, which looks at the combo's choice and not at the
    // tick. The tick is read in AddAvulso, when the token is created.
    QObject::connect(chk, &QCheckBox::toggled, &f, [&f] { ChkClonaChange(f); });
    QObject::connect(cmb, &QComboBox::currentIndexChanged, &f, [&f] { ChkClonaChange(f); });
    // Returns the row's layout so that a further widget can follow the field: the search button
    // after the image address, the number after the name.
    const auto campo = [w, col](const char *nome, const QString &rotulo) {
        auto *l = new QHBoxLayout;
        l->addWidget(new QLabel(rotulo, w));
        auto *e = new QLineEdit(w);
        e->setObjectName(QString::fromLatin1(nome));
        l->addWidget(e, 1);
        col->addLayout(l);
        return l;
    };
    QHBoxLayout *img = campo("EdtImgTk", QStringLiteral("Imagem:"));
    auto *busca = new QToolButton(w);
    busca->setObjectName(QStringLiteral("BtnImgTk"));
    busca->setText(QStringLiteral("..."));
    busca->setToolTip(QStringLiteral("Busca de Tokens on-Line"));
    img->addWidget(busca);
    QObject::connect(busca, &QToolButton::clicked, &f, [&f] { BtnImgTkClick(f); });
    QHBoxLayout *nome = campo("EdtNmTk", QStringLiteral("Nome:"));
    auto *num = new QLineEdit(w);
    num->setObjectName(QStringLiteral("EdtNumTk"));
    num->setMaximumWidth(50);
    nome->addWidget(num);
    auto *tam = new QHBoxLayout;
    tam->addWidget(new QLabel(QStringLiteral("Tamanho:"), w));
    auto *cmbTam = new QComboBox(w);
    cmbTam->setObjectName(QStringLiteral("CmbTmTk"));
    cmbTam->addItems(PaineisQuadro::Tamanhos());
    cmbTam->setCurrentIndex(4);
    tam->addWidget(cmbTam, 1);
    col->addLayout(tam);
    QObject::connect(Botao(w, col, "BtnAddTk", QStringLiteral("Adicionar Token")), &QPushButton::clicked, &f,
                     [&f] { BtnAddTkClick(f); });
    auto *limpa = new QHBoxLayout;
    auto *chkDel = new QCheckBox(QStringLiteral("Confirmo"), w);
    chkDel->setObjectName(QStringLiteral("ChkDelTk"));
    limpa->addWidget(chkDel);
    QObject::connect(Botao(w, limpa, "BtnDelTks", QStringLiteral("Limpar")), &QPushButton::clicked, &f,
                     [&f] { BtnDelTksClick(f); });
    col->addLayout(limpa);
    QObject::connect(Botao(w, col, "BtnTkClose", QStringLiteral("Fechar")), &QPushButton::clicked, f.PToken, &QWidget::hide);
    PoeConteudo(f.PToken, w);
}

// Handed to LinhasGrupo as its name lookup. The scan runs from the last row up to row 1, so row 0
// is not tested and, if a key is repeated, the row furthest down wins. A closed or hidden tracker
// gives an empty name.
QString NomeNoTracker(qint64 grid)
{
    if (!FrmINI || !FrmINI->isVisible())
        return {};
    TGradeIniciativa &g = FrmINI->grade;
    const QString chave = QString::number(grid);
    for (int l = g.RowCount() - 1; l >= 1; --l)
        if (g.Cell(ColunaGrade::IniRow, l) == chave)
            return g.Cell(ColunaGrade::Nome, l);
    return {};
}

// Reuses the cell's item when there is one; otherwise it makes a new one, which the table then
// owns.
void Marca(QTableWidget *g, int linha, bool marcado)
{
    if (QTableWidgetItem *i = g->item(linha, 1))
        i->setText(marcado ? kMarca : QString());
    else
        g->setItem(linha, 1, new QTableWidgetItem(marcado ? kMarca : QString()));
}

// Returns true when nothing is marked and has already shown the notice by then, so a caller just
// returns.
bool SemMarcas(TFrmVTT &f)
{
    if (!ChavesMarcadas(f).isEmpty())
        return false;
    AvisoPainel(f, kSemMarca, true);
    return true;
}

// Moves nothing: it records the mode and changes the cursor, on the master's copy alone. For any
// other viewer it returns silently.
void ArmaModo(TFrmVTT &f, int modo)
{
    if (!Sessao().vMestre)
        return;
    f.Estado().vModo = modo;
    f.SetBoardCursor(CarregaCena::TCursorQuadro::MultiArrasto);
}

// One free token gone: its slot a tombstone unless it was the last, its row kept so
// every later index stays where every copy has it.
bool ApagaAvulso(TFrmVTT &f, int t)
{
    // The index was stored when the list was filled, and the array may have become shorter since,
    // so it is checked again here.
    if (t < 0 || t >= EstadoQuadro().tokens.Tamanho())
        return false;
    return TokensQuadro::DelToken(&f, t);
}

}

// Can be called again without doubling the panels: each is built only while its grid cannot be
// found. The bar's handlers are registered on every call.
void Liga(TFrmVTT &f)
{
    if (f.PGrupo && !GridGrupo(f))
        MontaGrupo(f);
    if (f.PToken && !GridTks(f))
        MontaAvulsos(f);
    // The bar's buttons open the panels (the form shows them); here they are filled.
    const std::pair<const char *, void (*)(TFrmVTT &)> barra[] = {{"BtnTop18", &BtnAddTokClick}, {"BtnTop19", &BtnGrupoClick}};
    // The function pointer is copied into the lambda because the table is local and is gone once
    // Liga returns.
    for (const auto &[botao, faz] : barra)
        f.LigaBarra(QString::fromLatin1(botao), [&f, faz = faz] { faz(f); });
}

QTableWidget *GridGrupo(TFrmVTT &f) { return Peca<QTableWidget>(f.PGrupo, "GridGrupo"); }
QTableWidget *GridTks(TFrmVTT &f) { return Peca<QTableWidget>(f.PToken, "GridTks"); }

// The database goes first, and the board is touched only after it succeeds. An exception or a
// refusal shows a notice and returns false with the local tokens intact; a viewer who is not the
// master, or an invalid campaign id, returns false without a notice.
bool LimparTokens(TFrmVTT &f)
{
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    if (!Sessao().vMestre || !cmp)
        return false;
    bool apagou = false;
    try {
        apagou = Uteis::ServerExec(QStringLiteral("delete from campanha.tokens where ID_CMP = ") + QString::number(*cmp));
    } catch (const std::exception &e) {
        AvisoPainel(f, QStringLiteral("Os tokens não foram apagados: ") + QString::fromUtf8(e.what()), true);
        return false;
    }
    if (!apagou) {
        AvisoPainel(f, QStringLiteral("O servidor recusou apagar os tokens."), true);
        return false;
    }
    TTokensVTT &tk = EstadoQuadro().tokens;
    // Must run before the token array is cleared, since the item names come from the indices and
    // the loop from its size. Each item leaves the registry before it is deleted, so no dangling
    // pointer stays there; a slot without an item is harmless, as deleting null does nothing.
    for (int t = 0; t < tk.Tamanho(); ++t) {
        const QString nome = NomeQuadro::Token(t);
        QGraphicsItem *i = f.Itens().Acha(nome);
        f.Itens().Remove(nome);
        delete i;
    }
    tk.Limpa();
    TokensVisuais::Especies().clear();
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("E"), QStringLiteral("Tokens"), QString());
    Uteis::GravaVTT();
    AvisoPainel(f, QStringLiteral("Os jogadores foram Expulsos e os tokens foram apagados!"), false);
    return true;
}

// These two need no marks, unlike BtnGrpMovClick, which arms its mode only when at least one row
// is marked.
void BtnPDJsClick(TFrmVTT &f) { ArmaModo(f, 5); }
void BtnPDMsClick(TFrmVTT &f) { ArmaModo(f, 6); }
void BtnGrpMovClick(TFrmVTT &f)
{
    if (!SemMarcas(f))
        ArmaModo(f, 12);
}

// Refills the grid from the current tokens each time, so earlier marks are lost, even if the panel
// was already open.
void BtnGrupoClick(TFrmVTT &f)
{
    QTableWidget *g = GridGrupo(f);
    if (!g)
        return;
    const auto linhas = PaineisQuadro::LinhasGrupo(EstadoQuadro().tokens, NomeNoTracker);
    g->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        g->setItem(i, 0, new QTableWidgetItem(linhas[i].chave));
        g->setItem(i, 1, new QTableWidgetItem(QString()));
        g->setItem(i, 2, new QTableWidgetItem(linhas[i].nome));
    }
    for (const char *n : {"RBGrpJ", "RBGrpM", "RBGrpT", "RBGrpN"})
        if (auto *r = Peca<QRadioButton>(f.PGrupo, n)) {
            // Qt does not let the checked button of an exclusive set be unchecked by code, so
            // exclusivity is lifted for the change and put back afterwards.
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    // isVisibleTo asks whether the panel would show together with the form, so the answer holds
    // even while the form itself is hidden.
    if (!f.PGrupo->isVisibleTo(&f))
        f.PVisivel(f.PGrupo);
}

// Replaces the marks of all rows, including those set by hand.
void RBGrpChange(TFrmVTT &f, int escolha)
{
    QTableWidget *g = GridGrupo(f);
    if (!g || escolha < 0 || escolha > 3)
        return;
    QStringList chaves;
    // A missing item still adds an empty key, which keeps the list aligned with the rows: flag i
    // belongs to row i. If the answer is shorter, the remaining rows end up unmarked.
    for (int i = 0; i < g->rowCount(); ++i)
        chaves << (g->item(i, 0) ? g->item(i, 0)->text() : QString());
    const QVector<bool> m = PaineisQuadro::MarcasPorTipo(chaves, escolha);
    for (int i = 0; i < g->rowCount(); ++i)
        Marca(g, i, m.value(i));
}

// Toggles one row's mark, for the master only. The radios are cleared because a set changed by
// hand no longer matches a type choice. A row without a mark item counts as unmarked, so its first
// click marks it.
void GridGrupoCellClick(TFrmVTT &f, int linha)
{
    QTableWidget *g = GridGrupo(f);
    if (!Sessao().vMestre || !g || linha < 0 || linha >= g->rowCount())
        return;
    for (const char *n : {"RBGrpJ", "RBGrpM", "RBGrpT", "RBGrpN"})
        if (auto *r = Peca<QRadioButton>(f.PGrupo, n)) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    const QTableWidgetItem *i = g->item(linha, 1);
    Marca(g, linha, !(i && i->text() == kMarca));
}

// Gives key and mark for each row in grid order, marked or not; without a grid the list is empty.
QVector<QPair<QString, QString>> Grupo(TFrmVTT &f)
{
    QVector<QPair<QString, QString>> r;
    QTableWidget *g = GridGrupo(f);
    for (int i = 0; g && i < g->rowCount(); ++i)
        r.append({g->item(i, 0) ? g->item(i, 0)->text() : QString(), g->item(i, 1) ? g->item(i, 1)->text() : QString()});
    return r;
}

QStringList ChavesMarcadas(TFrmVTT &f)
{
    QStringList r;
    for (const auto &[chave, marca] : Grupo(f))
        if (marca == kMarca)
            r << chave;
    return r;
}

// Resolves the keys to indices at the time of the call, so it follows changes made since the grid
// was filled. Keys with no token are dropped: three marked keys, one of them answering -1, give
// two indices.
QList<int> Marcados(TFrmVTT &f)
{
    QList<int> r;
    for (const QString &chave : ChavesMarcadas(f)) {
        const int t = EstadoQuadro().tokens.GetToken(chave, QString());
        if (t >= 0)
            r << t;
    }
    return r;
}

void BtnGrpTokClick(TFrmVTT &f)
{
    if (SemMarcas(f))
        return;
    BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kGrupo);
}

// The link panel needs one token to open on, so it takes the first marked one. With no marks a
// notice appears; with marks whose keys have no token the handler ends silently.
void BtnGrpWebClick(TFrmVTT &f)
{
    const QList<int> t = Marcados(f);
    if (SemMarcas(f) || t.isEmpty())
        return;
    MenuTokenVTT::BtnWebClick(f, t.first());
}

void BtnGrpVerClick(TFrmVTT &f)
{
    if (SemMarcas(f) || !f.BtnPlays)
        return;
    // The mode stays on the button as a property and is set before the players panel is requested.
    // Values 2 and 3 are the group's, for visibility and control; the single token's menu uses 0
    // and 1.
    f.BtnPlays->setProperty("modo", 2);
    f.GetPlays(QString());
}

void BtnGrpCtrClick(TFrmVTT &f)
{
    if (SemMarcas(f) || !f.BtnPlays)
        return;
    f.BtnPlays->setProperty("modo", 3);
    f.GetPlays(QString());
}

// The marks are read when the address arrives, not when the picker was opened, so rows marked or
// unmarked in between count.
void ImagemGrupo(TFrmVTT &f, const QString &url)
{
    for (const int t : Marcados(f))
        TokensVisuais::ImagemToken(f, t, url, true, Sessao().vVTTAberto);
}

void BtnAddTokClick(TFrmVTT &f)
{
    QTableWidget *g = GridTks(f);
    if (!g)
        return;
    // The rows are about to be replaced, and the button would otherwise float over a row it was
    // not placed for.
    if (auto *del = Peca<QToolButton>(f.PToken, "BtnDelTk"))
        del->hide();
    if (!f.PToken->isVisibleTo(&f))
        f.PVisivel(f.PToken);
    const TTokensVTT &tk = EstadoQuadro().tokens;
    Peca<QLineEdit>(f.PToken, "EdtNmTk")->clear();
    // Suggests the number after the array's size, and slots kept by deleted tokens count too: with
    // 7 slots, one of them deleted, the field shows 8.
    Peca<QLineEdit>(f.PToken, "EdtNumTk")->setText(QString::number(tk.Tamanho() + 1));
    auto *cmb = Peca<QComboBox>(f.PToken, "CmbCloTk");
    TSessao &s = Sessao();
    // Filling an empty combo selects its first item and fires the change signal, which would
    // overwrite the fields. ChkClonaChange returns while this flag is set. The former value is put
    // back instead of false, so a guard set by a caller survives.
    const bool montando = s.vMontando;
    s.vMontando = true;
    cmb->clear();
    cmb->addItems(PaineisQuadro::NomesClonaveis(tk));
    cmb->setCurrentIndex(-1);
    s.vMontando = montando;
    const auto linhas = PaineisQuadro::LinhasAvulsos(tk);
    g->setRowCount(int(linhas.size()));
    for (int i = 0; i < linhas.size(); ++i) {
        g->setItem(i, 0, new QTableWidgetItem(linhas[i].nome));
        g->setItem(i, 1, new QTableWidgetItem(linhas[i].numero));
        g->setItem(i, 2, new QTableWidgetItem(QString()));
        // The token's index is kept because the row number need not equal it, and deleting other
        // tokens does not shift it.
        g->setItem(i, 3, new QTableWidgetItem(QString::number(linhas[i].indice)));
    }
}

void GridTksCellClick(TFrmVTT &f, int linha)
{
    QTableWidget *g = GridTks(f);
    auto *del = Peca<QToolButton>(f.PToken, "BtnDelTk");
    if (!g || !del || linha < 0 || linha >= g->rowCount())
        return;
    g->selectRow(linha);
    del->setFixedSize(21, 21);
    // The button is 21 high in a row of 23, leaving a pixel above and below. In a viewport 200
    // wide, row 2 of an unscrolled grid puts it at x = 200 - 21 - 2 = 177 and y = 46 + 1 = 47.
    del->move(g->viewport()->width() - del->width() - 2, g->rowViewportPosition(linha) + 1);
    del->show();
    del->raise();
}

void BtnDelTkClick(TFrmVTT &f)
{
    QTableWidget *g = GridTks(f);
    if (!g || g->currentRow() < 0 || g->currentRow() >= g->rowCount())
        return;
    const int linha = g->currentRow();
    bool ok = false;
    // A failed conversion yields 0, which is a real index, so ok must be tested as well or a bad
    // cell would delete token 0.
    const int t = g->item(linha, 3) ? g->item(linha, 3)->text().toInt(&ok) : -1;
    if (!ok || t < 0)
        return;
    if (!ApagaAvulso(f, t)) {
        AvisoPainel(f, QStringLiteral("O token não foi apagado."), true);
        return;
    }
    g->removeRow(linha);
    if (auto *del = Peca<QToolButton>(f.PToken, "BtnDelTk"))
        del->hide();
}

// Does nothing unless the confirmation is ticked. Rows whose token could not be deleted stay in
// the grid and are named in one notice at the end.
void BtnDelTksClick(TFrmVTT &f)
{
    QTableWidget *g = GridTks(f);
    auto *chk = Peca<QCheckBox>(f.PToken, "ChkDelTk");
    if (!g || !chk || !chk->isChecked() || g->rowCount() == 0)
        return;
    // From the last row: a deleted last slot shortens the array, the others keep theirs.
    QStringList recusados;
    // Going upwards also keeps the grid's numbering right, since removing a row shifts only the
    // rows below it, already handled. With 8 slots and rows for tokens 5 and 7, deleting 7
    // shortens the array and 5 is still in range.
    for (int linha = g->rowCount() - 1; linha >= 0; --linha) {
        bool ok = false;
        const int t = g->item(linha, 3) ? g->item(linha, 3)->text().toInt(&ok) : -1;
        if (!ok || t < 0)
            continue;
        if (ApagaAvulso(f, t))
            g->removeRow(linha);
        else
            recusados << (g->item(linha, 0) ? g->item(linha, 0)->text() : QString());
    }
    if (!recusados.isEmpty())
        AvisoPainel(f, QStringLiteral("Não foram apagados: ") + recusados.join(QStringLiteral(", ")), true);
}

void ChkClonaChange(TFrmVTT &f)
{
    const TSessao &s = Sessao();
    auto *cmb = Peca<QComboBox>(f.PToken, "CmbCloTk");
    // Stops while the form is not ready or the combo is being filled, and when no source is
    // chosen, so the fields change only for a real choice.
    if (s.Crinado || !s.FormReady || s.vMontando || !cmb || cmb->currentIndex() < 0)
        return;
    const TTokensVTT &tk = EstadoQuadro().tokens;
    const int fonte = PaineisQuadro::FonteClone(tk, cmb->currentText());
    if (fonte < 0)
        return;
    const QStringList l = tk.Linha(fonte);
    Peca<QLineEdit>(f.PToken, "EdtImgTk")->setText(l.value(ColToken::URL));
    Peca<QLineEdit>(f.PToken, "EdtNmTk")->setText(QStringLiteral("Clone de ") + l.value(ColToken::NOME));
    Peca<QLineEdit>(f.PToken, "EdtNumTk")->setText(l.value(ColToken::ABREVIADO));
    QString tamanho;
    // The size comes from the creature's record. Without a valid creature id, or when the lookup
    // throws, the text stays empty and ItemTamanho still picks the item, so cloning goes on.
    if (const auto mon = Uteis::IdValido(l.value(ColToken::ID_MON)))
        try {
            tamanho = Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("monstro"), QStringLiteral("TAMANHO"),
                                        QString::number(*mon));
        } catch (const std::exception &) {
        }
    Peca<QComboBox>(f.PToken, "CmbTmTk")->setCurrentIndex(PaineisQuadro::ItemTamanho(tamanho));
}

void BtnImgTkClick(TFrmVTT &f)
{
    (void)f;
    BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kNovo);
}

// Puts the address in the field and nothing more; it reaches a token when AddAvulso reads the
// form.
void NovoToken(TFrmVTT &f, const QString &url)
{
    if (auto *e = Peca<QLineEdit>(f.PToken, "EdtImgTk"))
        e->setText(url);
}

// Creates nothing yet: it arms the board and hides the panel to clear the view. Hiding keeps the
// typed values, which AddAvulso needs later.
void BtnAddTkClick(TFrmVTT &f)
{
    if (!Sessao().vMestre)
        return;
    f.Estado().vModo = 11;
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Arrasto);
    f.PToken->hide();
}

// Reads the panel's fields at the moment of placing, so they must still hold what was typed. The
// size travels as the combo's index, not its text. A clone name is passed only when the box is
// ticked, while the image address is passed either way. A negative result means no token was
// saved, and the notice follows.
void AddAvulso(TFrmVTT &f, double x, double y)
{
    if (!Sessao().vMestre || !f.PToken)
        return;
    TokensQuadro::TCamposAvulso c;
    c.nome = Peca<QLineEdit>(f.PToken, "EdtNmTk")->text().trimmed();
    c.numero = Peca<QLineEdit>(f.PToken, "EdtNumTk")->text().trimmed();
    c.tamanho = Peca<QComboBox>(f.PToken, "CmbTmTk")->currentIndex();
    if (Peca<QCheckBox>(f.PToken, "ChkClona")->isChecked())
        c.clone = Peca<QComboBox>(f.PToken, "CmbCloTk")->currentText();
    c.url = Peca<QLineEdit>(f.PToken, "EdtImgTk")->text().trimmed();
    if (TokensQuadro::AddAvulso(f, x, y, c) < 0)
        AvisoPainel(f, QStringLiteral("O token não foi gravado."), true);
}

}

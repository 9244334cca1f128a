/*
 * Drives the lights panel: builds its widgets, fills its editors from the chosen row and writes
 * edits back. LuzVTT::Linhas() holds the data, and grid row r must stay the same light as rows[r],
 * so whatever adds, removes or changes a light does it in both. Widgets are looked up by object
 * name under f.Pluz rather than kept in members. A new fixed light comes in through mode 9 and
 * NovaLuz, gets its marker from MarcaLuz and its moved square from GuardaLuz. These edits stay in
 * memory until BtnLuzSalvClick, while BtnDelLuzesClick saves at once.
 */
#include "PainelLuzVTT.h"

#include "AlcasVTT.h"
#include "FrmVTT.h"
#include "LuzVTT.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Stores.h"
#include "Vizinhos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGraphicsSceneMouseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPen>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace PainelLuzVTT {

namespace {

// Set while the editors are filled, so that their change handler stays quiet.
bool montandoPainelLuz = false;

// The search is recursive and matches type and object name, so it yields null before the panel
// exists, before Conteudo's widgets are placed under it, or when T is not the widget's class.
template <class T> T *pecaLuz(TFrmVTT &f, const char *nome)
{
    return f.Pluz ? f.Pluz->findChild<T *>(QString::fromLatin1(nome)) : nullptr;
}

QTableWidget *gridLuz(TFrmVTT &f) { return pecaLuz<QTableWidget>(f, "GridLuzes"); }

// The ten texts follow the grid's column order: key, name, radius, fading, dark vision, penumbra,
// x, y, index, key digits. Vision fields stay blank for a fixed light, and the square stays blank
// for the others.
QStringList colunasLuz(const Luzes::TLinhaLuz &l)
{
    // Strips every non-digit from the key, so a key like "T12" would give "12". A fixed light gets
    // an empty text.
    const QString digitos = l.Fixa() ? QString() : QString(l.chave).remove(QRegularExpression(QStringLiteral("\\D")));
    return {l.chave, l.nome, l.raio, l.esmaecer, l.Fixa() ? QString() : l.escuro, l.Fixa() ? QString() : l.penumbra,
            l.Fixa() ? l.x : QString(), l.Fixa() ? l.y : QString(), QString::number(l.indice), digitos};
}

// Replaces all the cells of row r, which must already exist. The table owns the new items and
// deletes the ones they replace.
void escreveLinhaLuz(QTableWidget *g, int r, const Luzes::TLinhaLuz &l)
{
    const QStringList c = colunasLuz(l);
    for (int i = 0; i < c.size(); ++i)
        g->setItem(r, i, new QTableWidgetItem(c[i]));
}

// True means a change signal must be ignored: the session is not ready, something is being loaded,
// or the panel is filling its own editors. ChkLuzesChange and CmbLuzRaioChange ask it first.
bool quietoLuz() { return Sessao().Crinado || !Sessao().FormReady || Sessao().vMontando || montandoPainelLuz; }

void reiniciaEditoresLuz(TFrmVTT &f)
{
    // The selected row keeps its values.
    const QScopedValueRollback quieto(montandoPainelLuz, true);
    // setChecked and setCurrentIndex emit the same signals as a user's edit. Without the guard
    // above, CmbLuzRaioChange would write these cleared values into the selected row. The radius
    // choice is left as it was.
    pecaLuz<QCheckBox>(f, "ChkLuzEsm")->setChecked(false);
    auto *esc = pecaLuz<QComboBox>(f, "CmbLuzEsc");
    esc->setCurrentIndex(0);
    esc->setEnabled(false);
    auto *pen = pecaLuz<QCheckBox>(f, "ChkLuzPen");
    pen->setChecked(false);
    pen->setEnabled(false);
}

// The fixed light's marker: pressed by the master while the panel shows, the board drags
// it and its release stores the square in its row.
class TMarcaLuz : public QGraphicsRectItem {
public:
    TMarcaLuz(TFrmVTT &f) : QGraphicsRectItem(f.Fundo()), m_f(f) { setCursor(Qt::SizeAllCursor); }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        // Both points are converted from the parent's coordinates to board coordinates: the
        // pressed point and the marker's corner. mapToParent is needed because e->pos() is
        // relative to the marker itself.
        const TEstadoQuadro &q = m_f.Estado();
        if (e->button() != Qt::LeftButton
            || !AlcasVTT::ImgLuzMouseDown(m_f, q.ParaQuadro(mapToParent(e->pos())), q.ParaQuadro(pos()))) {
            // An ignored press goes on to the item beneath, so the marker does not swallow clicks
            // that start no drag.
            e->ignore();
            return;
        }
        e->accept();
    }
private:
    TFrmVTT &m_f;
};

// Creates the marker on first use and registers it by name, so later calls, escondeMarcasLuz and
// TagMarcaLuz find the same item. Data slot 1 holds the row it stands for, -1 until MarcaLuz sets
// one.
QGraphicsRectItem *marcaLuz(TFrmVTT &f)
{
    auto *i = dynamic_cast<QGraphicsRectItem *>(f.Itens().Acha(QStringLiteral("ImgLuz")));
    if (!i) {
        i = new TMarcaLuz(f);
        i->setData(0, QStringLiteral("ImgLuz"));
        i->setPen(QPen(QColor(255, 200, 40), 2));
        i->setBrush(QColor(255, 220, 80, 110));
        i->setData(1, -1);
        i->hide();
        f.Itens().Registra(QStringLiteral("ImgLuz"), i);
    }
    return i;
}

// Looks the marker up instead of calling marcaLuz, so hiding never creates it. The row number in
// the marker is kept. The delete button goes too, since it belongs to the same selected fixed
// light.
void escondeMarcasLuz(TFrmVTT &f)
{
    if (QGraphicsItem *i = f.Itens().Acha(QStringLiteral("ImgLuz")))
        i->hide();
    if (auto *b = pecaLuz<QToolButton>(f, "BtnDelLuz"))
        b->hide();
}

void ajudaLuz(const QString &topico, const QString &titulo)
{
    // Does nothing when no reader has been set.
    if (const auto &ler = VizinhosCampanha().MontaLeitura)
        ler(topico, titulo, 12);
}

}

// Returns a widget without a parent, which the caller must place under f.Pluz for the handlers to
// find its parts. The object names given here are the lookup keys used all through the code, so
// renaming one means changing its lookups as well.
QWidget *Conteudo(TFrmVTT &f)
{
    auto *w = new QWidget;
    auto *col = new QVBoxLayout(w);
    col->setContentsMargins(0, 0, 0, 0);
    const auto nomeia = [](QWidget *x, const char *n) {
        x->setObjectName(QString::fromLatin1(n));
        return x;
    };
    auto *topo = new QHBoxLayout;
    auto *mov = new QToolButton;
    mov->setText(QStringLiteral("⇄"));
    mov->setToolTip(QStringLiteral("Mover o painel para o outro lado"));
    auto *fecha = new QToolButton;
    fecha->setText(QStringLiteral("✕"));
    fecha->setToolTip(QStringLiteral("Fechar"));
    auto *desc = new QToolButton;
    desc->setText(QStringLiteral("?"));
    desc->setToolTip(QStringLiteral("Visão e luz"));
    auto *inf = new QToolButton;
    inf->setText(QStringLiteral("i"));
    inf->setToolTip(QStringLiteral("Pontos de Luz"));
    topo->addWidget(nomeia(desc, "BtnLuzDesc"));
    topo->addWidget(nomeia(inf, "BtnLuzInf"));
    topo->addStretch(1);
    topo->addWidget(nomeia(mov, "BtnLuzMov"));
    topo->addWidget(nomeia(fecha, "BtnLuzClose"));
    col->addLayout(topo);

    auto *luzes = new QCheckBox(QStringLiteral("Escurecer a Cena e\nUsar Pontos de Luz"));
    col->addWidget(nomeia(luzes, "ChkLuzes"));
    auto *grid = new QTableWidget(0, 10);
    nomeia(grid, "GridLuzes");
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // Only key and name are visible; the other columns still carry the row's values as text.
    for (int c = 2; c < 10; ++c)
        grid->setColumnHidden(c, true);
    grid->setColumnWidth(0, 50);
    grid->setColumnWidth(1, 190);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setDefaultSectionSize(23);
    grid->setMinimumHeight(150);
    col->addWidget(grid);
    // As a child of the viewport the button can float over a row, and its position is given in
    // viewport coordinates.
    auto *del = new QToolButton(grid->viewport());
    del->setIcon(del->style()->standardIcon(QStyle::SP_TrashIcon));
    if (del->icon().isNull())
        del->setText(QStringLiteral("X"));
    del->setToolTip(QStringLiteral("Excluir o Ponto de Luz"));
    nomeia(del, "BtnDelLuz");
    del->hide();

    col->addWidget(new QLabel(QStringLiteral("Raio de Luz")));
    auto *raio = new QComboBox;
    // These texts are stored in the row as they stand, decimal comma included, and matched again
    // by findText. Changing the spelling here would stop existing rows from finding their entry.
    raio->addItems({"0", "1,5", "3", "4,5", "6", "7,5", "9", "10,5", "12", "13,5", "15", "16,5", "18", "19,5", "21",
                    "22,5", "24"});
    col->addWidget(nomeia(raio, "CmbLuzRaio"));
    auto *esm = new QCheckBox(QStringLiteral("Esmaecer"));
    col->addWidget(nomeia(esm, "ChkLuzEsm"));
    col->addWidget(new QLabel(QStringLiteral("Visão no Escuro")));
    auto *esc = new QComboBox;
    esc->addItems({"0", "9", "18", "27", "36", "72", "96"});
    col->addWidget(nomeia(esc, "CmbLuzEsc"));
    auto *pen = new QCheckBox(QStringLiteral("Visão na Penumbra"));
    col->addWidget(nomeia(pen, "ChkLuzPen"));
    col->addWidget(new QLabel(QStringLiteral("Configurações Gerais")));
    auto *fraca = new QCheckBox(QStringLiteral("Luz geral fraca como Luar"));
    col->addWidget(nomeia(fraca, "ChkLuzFraca"));
    auto *add = new QPushButton(QStringLiteral("Novo Ponto de Luz"));
    col->addWidget(nomeia(add, "BtnLuzAdd"));
    auto *salv = new QPushButton(QStringLiteral("Salvar"));
    col->addWidget(nomeia(salv, "BtnLuzSalv"));
    auto *limpa = new QHBoxLayout;
    auto *limpar = new QPushButton(QStringLiteral("Limpar"));
    auto *conf = new QCheckBox(QStringLiteral("Confirmar"));
    limpa->addWidget(nomeia(limpar, "BtnDelLuzes"));
    limpa->addWidget(nomeia(conf, "ChkDelLuzes"));
    col->addLayout(limpa);

    // Connected after the lists are filled, because adding items to an empty combo box selects the
    // first one and emits currentIndexChanged. Using w as context ends the connections when the
    // content is destroyed.
    TFrmVTT *p = &f;
    QObject::connect(mov, &QToolButton::clicked, w, [p] { BtnLuzMovClick(*p); });
    QObject::connect(fecha, &QToolButton::clicked, w, [p] { BtnLuzCloseClick(*p); });
    QObject::connect(desc, &QToolButton::clicked, w, [p] { BtnLuzDescClick(*p); });
    QObject::connect(inf, &QToolButton::clicked, w, [p] { BtnLuzInfClick(*p); });
    QObject::connect(luzes, &QCheckBox::toggled, w, [p] { ChkLuzesChange(*p); });
    QObject::connect(grid, &QTableWidget::cellClicked, w, [p](int r, int) { GridLuzesCellClick(*p, r); });
    QObject::connect(del, &QToolButton::clicked, w, [p] { BtnDelLuzClick(*p); });
    QObject::connect(raio, &QComboBox::currentIndexChanged, w, [p] { CmbLuzRaioChange(*p); });
    QObject::connect(esm, &QCheckBox::toggled, w, [p] { CmbLuzRaioChange(*p); });
    QObject::connect(esc, &QComboBox::currentIndexChanged, w, [p] { CmbLuzRaioChange(*p); });
    QObject::connect(pen, &QCheckBox::toggled, w, [p] { CmbLuzRaioChange(*p); });
    QObject::connect(add, &QPushButton::clicked, w, [p] { BtnLuzAddClick(*p); });
    QObject::connect(salv, &QPushButton::clicked, w, [p] { BtnLuzSalvClick(*p); });
    QObject::connect(limpar, &QPushButton::clicked, w, [p] { BtnDelLuzesClick(*p); });
    return w;
}

void MontaGrid(TFrmVTT &f)
{
    QTableWidget *g = gridLuz(f);
    if (!g)
        return;
    const QVector<Luzes::TLinhaLuz> &l = LuzVTT::Linhas();
    // Clears the old selection first, so that an edit cannot land on a different light that now
    // has the same row number.
    g->clearSelection();
    g->setRowCount(int(l.size()));
    for (int r = 0; r < l.size(); ++r)
        escreveLinhaLuz(g, r, l[r]);
    escondeMarcasLuz(f);
    if (auto *fraca = pecaLuz<QCheckBox>(f, "ChkLuzFraca")) {
        const QSignalBlocker b(fraca);
        fraca->setChecked(f.Estado().vLuar);
    }
}

void LeComLuz(TFrmVTT &f)
{
    auto *c = pecaLuz<QCheckBox>(f, "ChkLuzes");
    if (!c)
        return;
    // setChecked would otherwise run ChkLuzesChange, which changes vLuzes and the light item's
    // visibility.
    const QSignalBlocker b(c);
    c->setChecked(Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), LuzVTT::Cena(), QStringLiteral("Luz")) ==
                  QLatin1String("ComLuz"));
}

void BtnLuzPntClick(TFrmVTT &f)
{
    reiniciaEditoresLuz(f);
    f.Estado().vLuzes = pecaLuz<QCheckBox>(f, "ChkLuzes")->isChecked();
    LuzVTT::GetLuzes(f);
    f.PVisivel(f.Pluz);
}

// Shows or hides the light item at once as a preview; the choice is stored only by
// BtnLuzSalvClick.
void ChkLuzesChange(TFrmVTT &f)
{
    if (quietoLuz())
        return;
    const bool v = pecaLuz<QCheckBox>(f, "ChkLuzes")->isChecked();
    f.Estado().vLuzes = v;
    LuzVTT::Item(f)->setVisible(v);
}

// Also ends whatever mode or drag was under way. The ChkLuzes tick is kept, and BtnLuzPntClick
// copies it back into vLuzes on the next opening.
void BtnLuzCloseClick(TFrmVTT &f)
{
    f.Pluz->hide();
    TEstadoQuadro &q = f.Estado();
    q.vLuzes = false;
    q.vModo = 0;
    q.vArrasto = 0;
    escondeMarcasLuz(f);
    if (QGraphicsItem *i = f.Itens().Acha(QStringLiteral("RLuz")))
        i->hide();
}

void BtnLuzMovClick(TFrmVTT &f)
{
    QWidget *p = f.Pluz;
    // Toggles between x = 1 and the right side: on a form 1000 wide, a panel 220 wide goes to 1000
    // - 220 - 20 = 760.
    p->move(p->x() != 1 ? 1 : f.width() - p->width() - 20, p->y());
}

void BtnLuzAddClick(TFrmVTT &f)
{
    reiniciaEditoresLuz(f);
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Cruz);
    f.Estado().vModo = 9;
    // Hides only the panel, since BtnLuzCloseClick would reset vModo to 0 and cancel the pending
    // placement. MarcaLuz shows it again.
    f.Pluz->hide();
}

void GridLuzesCellClick(TFrmVTT &f, int linha)
{
    QVector<Luzes::TLinhaLuz> &rows = LuzVTT::Linhas();
    QTableWidget *g = gridLuz(f);
    if (linha < 0 || linha >= rows.size() || !g)
        return;
    const Luzes::TLinhaLuz &l = rows[linha];
    // Stays set until the end, so filling several editors one by one does not write a half-filled
    // mix back into the row.
    montandoPainelLuz = true;
    auto *raio = pecaLuz<QComboBox>(f, "CmbLuzRaio");
    auto *esc = pecaLuz<QComboBox>(f, "CmbLuzEsc");
    auto *pen = pecaLuz<QCheckBox>(f, "ChkLuzPen");
    raio->setCurrentIndex(raio->findText(l.raio));
    pecaLuz<QCheckBox>(f, "ChkLuzEsm")->setChecked(l.esmaecer == QLatin1String("1"));
    // Dark vision and penumbra do not apply to a fixed light, so they show 0 and unticked, and are
    // disabled below.
    esc->setCurrentIndex(esc->findText(l.Fixa() ? QStringLiteral("0") : l.escuro));
    pen->setChecked(!l.Fixa() && l.penumbra == QLatin1String("1"));
    g->selectRow(linha);
    esc->setEnabled(!l.Fixa());
    pen->setEnabled(!l.Fixa());
    auto *del = pecaLuz<QToolButton>(f, "BtnDelLuz");
    if (l.Fixa()) {
        const double base = f.Estado().GradeBase() > 0 ? f.Estado().GradeBase() : 30;
        // The stored square is the marker's centre in grid units. With base 30 and x read as 3,
        // the left edge is 3 * 30 - 15 = 75 and the marker spans 75 to 105. A grid size of zero or
        // less falls back to 30.
        MarcaLuz(f, linha, QRectF(Luzes::Metros(l.x) * base - base / 2, Luzes::Metros(l.y) * base - base / 2, base, base));
        f.Pluz->show();
        del->move(g->viewport()->width() - del->sizeHint().width() - 2, g->rowViewportPosition(linha));
        del->show();
        del->raise();
    } else {
        escondeMarcasLuz(f);
    }
    montandoPainelLuz = false;
}

void CmbLuzRaioChange(TFrmVTT &f)
{
    QTableWidget *g = gridLuz(f);
    // The current row survives clearSelection, so it alone does not prove that a light is chosen;
    // the selection must be non-empty too.
    if (quietoLuz() || !g || g->currentRow() < 0 || g->selectedItems().isEmpty())
        return;
    const int r = g->currentRow();
    QVector<Luzes::TLinhaLuz> &rows = LuzVTT::Linhas();
    if (r >= rows.size())
        return;
    Luzes::TLinhaLuz &l = rows[r];
    // A combo box with no matching entry has index -1 and an empty text; it is written as "0".
    const auto texto = [](QComboBox *c) { return c->currentIndex() < 0 ? QStringLiteral("0") : c->currentText(); };
    // One handler serves all four editors and writes them together, so they must already show this
    // row before any is changed.
    l.raio = texto(pecaLuz<QComboBox>(f, "CmbLuzRaio"));
    l.esmaecer = pecaLuz<QCheckBox>(f, "ChkLuzEsm")->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (!l.Fixa()) {
        l.escuro = texto(pecaLuz<QComboBox>(f, "CmbLuzEsc"));
        l.penumbra = pecaLuz<QCheckBox>(f, "ChkLuzPen")->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    }
    escreveLinhaLuz(g, r, l);
}

bool BtnLuzSalvClick(TFrmVTT &f)
{
    const bool ok = LuzVTT::Salva(f, pecaLuz<QCheckBox>(f, "ChkLuzes")->isChecked(),
                                  pecaLuz<QCheckBox>(f, "ChkLuzFraca")->isChecked());
    // Closes only after a successful save; a refused one leaves the panel open with the rows still
    // there to try again.
    if (ok)
        BtnLuzCloseClick(f);
    else
        f.Avisa(QStringLiteral("Os Pontos de Luz NÃO foram salvos: ") + Uteis::FalhaGravacao(), TFrmVTT::TAviso::Erro);
    return ok;
}

void BtnDelLuzesClick(TFrmVTT &f)
{
    if (!pecaLuz<QCheckBox>(f, "ChkDelLuzes")->isChecked())
        return;
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("E"), QStringLiteral("Luzes") + LuzVTT::Cena(), QString());
    if (!Uteis::GravaVTT())
        return;
    // Rows and grid are emptied only once the save has succeeded, so a refusal leaves the lights
    // listed.
    LuzVTT::Linhas().clear();
    gridLuz(f)->setRowCount(0);
    // Unticked again so that each clearing needs its own confirmation.
    pecaLuz<QCheckBox>(f, "ChkDelLuzes")->setChecked(false);
    f.Estado().vLuzes = pecaLuz<QCheckBox>(f, "ChkLuzes")->isChecked();
    LuzVTT::GetLuzes(f);
}

void BtnDelLuzClick(TFrmVTT &f)
{
    QTableWidget *g = gridLuz(f);
    const int r = g ? g->currentRow() : -1;
    QVector<Luzes::TLinhaLuz> &rows = LuzVTT::Linhas();
    if (r < 0 || r >= rows.size() || !rows[r].Fixa())
        return;
    rows.remove(r);
    g->removeRow(r);
    g->clearSelection();
    // Removing a row can make a neighbour current. Dropping the current cell keeps a second click
    // from deleting that light.
    g->setCurrentCell(-1, -1);
    escondeMarcasLuz(f);
}

void BtnLuzDescClick(TFrmVTT &) { ajudaLuz(QStringLiteral("126"), QStringLiteral("Visão e luz")); }
void BtnLuzInfClick(TFrmVTT &) { ajudaLuz(QStringLiteral("207"), QStringLiteral("Pontos de Luz")); }

int NovaLuz(TFrmVTT &f, int x, int y)
{
    QVector<Luzes::TLinhaLuz> &rows = LuzVTT::Linhas();
    Luzes::TLinhaLuz l;
    // The number must be taken before the new row is appended. A result of 4 gives the key "LUZ_4"
    // and the name "Ponto de Luz 4".
    const int k = Luzes::ProximaChave(rows);
    l.chave = QStringLiteral("LUZ_") + QString::number(k);
    l.nome = QStringLiteral("Ponto de Luz ") + QString::number(k);
    l.x = QString::number(x);
    l.y = QString::number(y);
    rows.append(l);
    const int n = int(rows.size()) - 1;
    if (QTableWidget *g = gridLuz(f)) {
        g->setRowCount(n + 1);
        escreveLinhaLuz(g, n, l);
        // currentColumn is -1 while nothing is current, and setCurrentCell needs a real column.
        // Selecting by code does not emit cellClicked, so GridLuzesCellClick does not run here.
        const int c = std::max(0, g->currentColumn());
        g->setCurrentCell(n, c);
        g->selectRow(n);
    }
    return n;
}

void MarcaLuz(TFrmVTT &f, int linha, const QRectF &quadro)
{
    QGraphicsRectItem *i = marcaLuz(f);
    i->setData(1, linha);
    // The rectangle starts at the origin and the position carries the place, so pos() is the
    // marker's top-left corner, as mousePressEvent passes it on.
    i->setRect(QRectF(QPointF(0, 0), quadro.size()));
    i->setPos(quadro.topLeft());
    i->setZValue(2e5);
    i->setEnabled(true);
    i->show();
    if (f.Pluz)
        f.Pluz->show();
}

// x and y are grid squares, not pixels, the same unit GridLuzesCellClick multiplies by the grid
// size. A row out of range or not fixed is ignored, so an outdated marker row cannot write past
// the list.
void GuardaLuz(TFrmVTT &f, int linha, int x, int y)
{
    QVector<Luzes::TLinhaLuz> &rows = LuzVTT::Linhas();
    if (linha < 0 || linha >= rows.size() || !rows[linha].Fixa())
        return;
    rows[linha].x = QString::number(x);
    rows[linha].y = QString::number(y);
    if (QTableWidget *g = gridLuz(f))
        escreveLinhaLuz(g, linha, rows[linha]);
}

// Gives -1 when the marker was never made or has had no row yet. A hidden marker still reports its
// last row.
int TagMarcaLuz(TFrmVTT &f)
{
    QGraphicsItem *i = f.Itens().Acha(QStringLiteral("ImgLuz"));
    return i ? i->data(1).toInt() : -1;
}

}

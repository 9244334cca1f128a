/*
 * Adds the search, reading-page and current-city controls to the places form and runs what they
 * do. Localiza turns the caller, session and filter into a plan, queries the places and fills
 * GridLoc, whose row 0 holds the titles. The id in the current row then feeds opening, the page
 * view, the hiding of shops and the choice of current city. The state's tipoBusca (GetMun, GetCit
 * or GetLoc) decides which of these paths applies, so it must stay set while a search is in use.
 * Messages go through the Alerta, Erro, OK and Pergunta callbacks, each tested before it is
 * called.
 */
#include "PaginaBusca.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "CidadeAtual.h"
#include "Consulta.h"
#include "EstadoLocais.h"
#include "FrmLocais.h"
#include "Listas.h"
#include "Numeros.h"
#include "PaginaCidade.h"
#include "PaginaComercio.h"
#include "PaginaLeitura.h"
#include "PaginaMundo.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The prefix is the form's name, so these entries read as methods of TFrmLocais rather than of
// this class.
void traceBusca(const char *metodo) { Uteis::Trace(QStringLiteral("TFrmLocais.") + QLatin1String(metodo)); }

// Returns the pointer it was given, with its own type, so a control can be created, named and
// stored in one expression.
template <class W>
W *nomeBusca(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A cell never written has no item, so both a missing grid and a missing item read as empty text.
QString celulaBusca(const QTableWidget *g, int l, int c)
{
    const QTableWidgetItem *i = g ? g->item(l, c) : nullptr;
    return i ? i->text() : QString();
}

// Grows the grid just enough to hold row `l`, but never adds columns. setItem takes ownership of
// the new item and deletes the one it replaces, so no pointer to an old item may be kept across
// this call.
void escreveBusca(QTableWidget *g, int l, int c, const QString &t)
{
    if (g->rowCount() <= l)
        g->setRowCount(l + 1);
    g->setItem(l, c, new QTableWidgetItem(t));
}

// Reads whichever kind of input it is given. A null pointer fails all three casts and gives empty
// text, as does a widget of another kind.
QString textoBusca(const QWidget *w)
{
    if (const auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    // With index -1 nothing is chosen, so the answer is empty whatever the box displays.
    if (const auto *c = qobject_cast<const QComboBox *>(w))
        return c->currentIndex() < 0 ? QString() : c->currentText();
    if (const auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    return QString();
}

// Rows of a grid from `de`, each `colunas` wide; rows whose first cell is empty are left out.
QList<QStringList> linhasBusca(const QTableWidget *g, int de, int colunas)
{
    QList<QStringList> r;
    // A null grid ends the loop at once and gives an empty list. `colunas` must be at least 1,
    // because the first cell of each row decides whether the row is kept.
    for (int l = de; g && l < g->rowCount(); ++l) {
        QStringList linha;
        for (int c = 0; c < colunas; ++c)
            linha << celulaBusca(g, l, c);
        // Only blanks in the first cell count as empty too, so a row still waiting for its name is
        // left out even if its other cells are filled.
        if (!linha.first().trimmed().isEmpty())
            r << linha;
    }
    return r;
}

// The ids and names of a search's record text.
QList<QStringList> registrosBusca(const QString &texto, const QStringList &colunas)
{
    QList<QStringList> r;
    const int n = Uteis::RecordCount(texto);
    // Records are numbered from 1, with the number padded to four digits: the seventh is looked up
    // as Reg_0007. A number with no text is skipped and the count goes on.
    for (int i = 1; i <= n; ++i) {
        const QString reg = Uteis::GetTag(texto, QStringLiteral("Reg_%1").arg(i, 4, 10, QLatin1Char('0')));
        if (reg.isEmpty())
            continue;
        // Each row gets one entry per requested column, in the order asked, so callers may index
        // it by their own column list.
        QStringList linha;
        for (const QString &c : colunas)
            linha << Uteis::GetTag(reg, c);
        r << linha;
    }
    return r;
}

constexpr int kPerguntaCriar = 185;

}

// Builds the extra controls into the layouts the form already has, so the form's tabs and their
// layouts must exist before this runs. All signals are connected at the end, once each control
// they reach has been made.
TPaginaBusca::TPaginaBusca(TFrmLocais &form, Locais::TEstadoLocais &estado)
    : QObject(&form), vForm(form), vEstado(estado)
{
    QWidget *tab = form.TabLoc;
    auto *v = qobject_cast<QVBoxLayout *>(tab->layout());
    LbLoc = nomeBusca(new QLabel(QStringLiteral("Localizar: "), tab), "LbLoc");
    // Inserting the label at 0 pushes the form's own search row to index 1, which is where the
    // next step looks for it to place the button.
    v->insertWidget(0, LbLoc);
    BtnLoc = nomeBusca(new QPushButton(QStringLiteral("Buscar"), tab), "BtnLoc");
    if (auto *topo = qobject_cast<QHBoxLayout *>(v->itemAt(1)->layout()))
        topo->insertWidget(1, BtnLoc);
    form.EdtContendo->setPlaceholderText(QStringLiteral("Na busca profunda as letras devem ser exatas, ex: Óleo"));
    form.BtnLocClose->setObjectName(QStringLiteral("BtnFechaBusca"));
    // Taken after the label went in, so it already counts that shift. The description, buttons,
    // hide switch and city command are inserted at this index and the three after it, which keeps
    // them in that order under the grid.
    const int depoisGrade = v->indexOf(form.GridLoc) + 1;
    MemDesc = nomeBusca(new QPlainTextEdit(tab), "MemDesc");
    MemDesc->setReadOnly(true);
    MemDesc->setMaximumHeight(120);
    auto *botoes = new QHBoxLayout;
    BtnEscolher = nomeBusca(new QPushButton(tab), "BtnEscolher");
    LbEscolher = nomeBusca(new QLabel(QStringLiteral("Abrir"), BtnEscolher), "LbEscolher");
    (new QHBoxLayout(BtnEscolher))->addWidget(LbEscolher, 0, Qt::AlignCenter);
    BtnEscolher->setMinimumWidth(120);
    BtnWeb = nomeBusca(new QPushButton(QStringLiteral("Ver Página"), tab), "BtnWeb");
    botoes->addWidget(BtnEscolher);
    botoes->addWidget(BtnWeb);
    botoes->addStretch(1);
    LayProibe = nomeBusca(new QWidget(tab), "LayProibe");
    auto *hp = new QHBoxLayout(LayProibe);
    hp->setContentsMargins(0, 0, 0, 0);
    ChkVerCom = nomeBusca(new QCheckBox(QStringLiteral("Meus Jogadores não verão esse comércio"), LayProibe), "ChkVerCom");
    LbProibe = nomeBusca(new QLabel(LayProibe), "LbProibe");
    hp->addWidget(ChkVerCom);
    hp->addWidget(LbProibe, 1);
    LayProibe->hide();
    LayCitDef = nomeBusca(new QWidget(tab), "LayCitDef");
    auto *hc = new QHBoxLayout(LayCitDef);
    hc->setContentsMargins(0, 0, 0, 0);
    BtnDefCitLoc = nomeBusca(new QPushButton(QStringLiteral("Definir como Cidade Atual na Campanha"), LayCitDef),
                             "BtnDefCitLoc");
    hc->addWidget(BtnDefCitLoc);
    hc->addStretch(1);
    LayCitDef->hide();
    v->insertWidget(depoisGrade, MemDesc);
    v->insertLayout(depoisGrade + 1, botoes);
    v->insertWidget(depoisGrade + 2, LayProibe);
    v->insertWidget(depoisGrade + 3, LayCitDef);

    // The city tab's current-city command.
    auto *hd = form.LayDefine->layout() ? nullptr : new QHBoxLayout(form.LayDefine);
    BtnDefineCit = nomeBusca(new QPushButton(QStringLiteral("Definir como Cidade Atual na Campanha"), form.LayDefine),
                             "BtnDefineCit");
    // `hd` is null when the frame already has a layout. A widget can hold only one, so the button
    // then joins the existing layout instead.
    if (hd) {
        hd->setContentsMargins(0, 0, 0, 0);
        hd->addWidget(BtnDefineCit);
        hd->addStretch(1);
    } else {
        form.LayDefine->layout()->addWidget(BtnDefineCit);
    }

    // The page tab: a reading page whose links never navigate it.
    auto *vw = qobject_cast<QVBoxLayout *>(form.TabWeb->layout());
    LbNmWeb = nomeBusca(new QLabel(form.TabWeb), "LbNmWeb");
    WBLocais = nomeBusca(new TPaginaLeitura(form.TabWeb), "WBLocais");
    vw->insertWidget(1, LbNmWeb);
    vw->replaceWidget(form.WebBrowser1, WBLocais);
    form.WebBrowser1->hide();
    // Deletion waits for the event loop, and the form's pointer is moved to the new page just
    // below, so code that goes through WebBrowser1 reaches the reading page and not the widget
    // about to go.
    form.WebBrowser1->deleteLater();
    form.WebBrowser1 = WBLocais;

    connect(BtnLoc, &QPushButton::clicked, this, &TPaginaBusca::BtnLocClick);
    connect(form.EdtContendo, &QLineEdit::returnPressed, this, &TPaginaBusca::BtnLocClick);
    connect(form.GridLoc, &QTableWidget::cellClicked, this, &TPaginaBusca::GridLocCellClick);
    // Moving sideways within a row keeps the same place, so only a change of row reads the texts
    // again.
    connect(form.GridLoc, &QTableWidget::currentCellChanged, this,
            [this](int linha, int, int anterior, int) {
                if (linha != anterior)
                    GridLocSelectCell(linha);
            });
    connect(form.GridLoc, &QTableWidget::cellDoubleClicked, this, [this] { BtnEscolherClick(); });
    connect(BtnEscolher, &QPushButton::clicked, this, &TPaginaBusca::BtnEscolherClick);
    connect(BtnWeb, &QPushButton::clicked, this, &TPaginaBusca::BtnWebClick);
    connect(form.BtnLocClose, &QPushButton::clicked, this, &TPaginaBusca::BtnFechaBuscaClick);
    connect(ChkVerCom, &QCheckBox::toggled, this, &TPaginaBusca::ChkVerComChange);
    connect(form.BtnWebRetun, &QPushButton::clicked, this, &TPaginaBusca::BtnWebRetunClick);
    connect(BtnDefineCit, &QPushButton::clicked, this, &TPaginaBusca::BtnDefineCitClick);
    connect(BtnDefCitLoc, &QPushButton::clicked, this, &TPaginaBusca::BtnDefCitLocClick);
}

// Row 0 holds the titles and -1 means no current cell, so both give an empty id. Callers take
// empty as nothing chosen.
QString TPaginaBusca::IdSelecionado() const
{
    const int r = vForm.GridLoc->currentRow();
    return r >= 1 ? celulaBusca(vForm.GridLoc, r, 0) : QString();
}

// Runs one search for `tipo` and refills the grid. BuscaLocais::Planeja decides the condition, the
// labels and which controls show; this method only gathers its input and carries the plan out.
void TPaginaBusca::Localiza(Locais::TEstadoLocais &e, const QString &tipo)
{
    traceBusca("Localiza");
    const TSessao &s = Sessao();
    BuscaLocais::TEntradaBusca en;
    en.tipo = tipo;
    en.chamador = e.chamador;
    en.idMundo = e.idMundo;
    en.idCidade = e.idCidade;
    en.idCampanha = s.vID_CMP;
    en.mestreCampanha = s.vMestre;
    en.classificacao = s.vItem.vCstClassif;
    en.valor = s.vItem.vCstValor;
    en.filtro = vForm.EdtContendo->text();
    const BuscaLocais::TPlanoBusca p = BuscaLocais::Planeja(en);
    // A type the plan does not know leaves the screen and the earlier results as they were.
    if (!p.conhecido)
        return;
    LayCitDef->hide();
    vForm.BtnMapa2->setVisible(p.mostraMapa);
    LbLoc->setText(p.rotulo);
    LbEscolher->setText(p.rotuloEscolher);
    LayProibe->setVisible(p.mostraProibe);
    LbProibe->clear();
    // A plan with an alert stops before the query. The labels have already changed by now, but the
    // grid keeps its rows.
    if (!p.alerta.isEmpty()) {
        if (Alerta)
            Alerta(p.alerta);
        // The close waits until control is back in the event loop, so whoever called the search
        // finishes with the form still open. Naming the form as context drops the call if the form
        // is destroyed first.
        if (p.fecha)
            QTimer::singleShot(0, &vForm, [f = &vForm] { f->close(); });
        return;
    }
    QTableWidget *g = vForm.GridLoc;
    // The grid is reduced to its title row before the query, so a failed search leaves titles and
    // no places, never the rows of an earlier search.
    g->clearContents();
    g->setRowCount(1);
    escreveBusca(g, 0, 0, QStringLiteral("ID"));
    escreveBusca(g, 0, 1, tipo);
    escreveBusca(g, 0, 2, QStringLiteral("TIPO"));
    MemDesc->clear();
    LayCitDef->setVisible(p.mostraCitDef);
    const QString proibidos =
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Comercios"), QStringLiteral("Proibidos"));
    QString texto;
    try {
        texto = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("ID, NOME, TIPO"),
                                  p.condicao, QString());
    } catch (const std::exception &ex) {
        if (Erro)
            Erro(QStringLiteral("Não foi possível buscar os locais: ") + QString::fromUtf8(ex.what()));
        return;
    }
    int linha = 0;
    for (const QStringList &r : registrosBusca(texto, {QStringLiteral("ID"), QStringLiteral("NOME"),
                                                       QStringLiteral("TIPO")})) {
        // Hidden shops are dropped here by id, and only when the plan asks for it; the query
        // itself does not know the list.
        if (p.pulaOcultos && Uteis::ListContains(r[0], proibidos, true, true, true))
            continue;
        // Counts kept places only, so a skipped one leaves no blank row. With three records and
        // the second hidden, the first and third land on rows 1 and 2.
        ++linha;
        for (int c = 0; c < 3; ++c)
            escreveBusca(g, linha, c, r[c]);
    }
    // The name takes what the type column leaves, whatever the grid's width.
    g->setColumnHidden(2, !p.mostraTipo);
    g->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    if (p.mostraTipo)
        g->setColumnWidth(2, 160);
    vForm.EdtContendo->setFocus();
}

// Repeats the search with what the filter now holds. The type is not stored apart: it is read back
// from the label that Localiza wrote.
void TPaginaBusca::BtnLocClick()
{
    traceBusca("BtnLocClick");
    // The prefix is 11 characters long, so "Localizar: Cidade" gives "Cidade". A changed prefix
    // needs this number changed with it, and a type longer than 20 characters would be cut.
    QString tipo = LbLoc->text().startsWith(QStringLiteral("Localizar: "))
                       ? LbLoc->text().mid(11, 20)
                       : QString();
    // A sale looks for shops only, whatever the label says.
    if (vEstado.chamador == QLatin1String("Venda"))
        tipo = QStringLiteral("Comércio");
    Localiza(vEstado, tipo);
}

// A click on the titles "row" sorts by that column: 1 is the name, 2 the type. The id column and
// the ordinary rows do nothing here.
void TPaginaBusca::GridLocCellClick(int linha, int coluna)
{
    if (linha != 0 || (coluna != 1 && coluna != 2))
        return;
    // Ascending by the raw texts' character codes; equal texts keep their order.
    QTableWidget *g = vForm.GridLoc;
    // All three cells are copied out first because writing back replaces the grid's items. They
    // travel together, so each id stays with its name and type.
    QList<QStringList> linhas;
    for (int l = 1; l < g->rowCount(); ++l)
        linhas << QStringList{celulaBusca(g, l, 0), celulaBusca(g, l, 1), celulaBusca(g, l, 2)};
    // Capitals come before small letters and accented ones after both: "Zinco" (90) precedes
    // "abrigo" (97), and "Óleo" (211) follows them.
    std::stable_sort(linhas.begin(), linhas.end(),
                     [coluna](const QStringList &a, const QStringList &b) { return a[coluna] < b[coluna]; });
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < 3; ++c)
            escreveBusca(g, l + 1, c, linhas[l][c]);
}

// Shows the summary and description of the place in row `linha`. The box is cleared first, so the
// title row, no row or an invalid id leaves it empty instead of showing the previous place.
void TPaginaBusca::GridLocSelectCell(int linha)
{
    MemDesc->clear();
    if (linha < 1)
        return;
    const QString id = celulaBusca(vForm.GridLoc, linha, 0);
    const auto numero = Uteis::IdValido(id);
    if (!numero)
        return;
    QString resumo, descricao;
    try {
        const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
        // Only a city with a valid campaign takes this path. Worlds, shops and cities outside a
        // campaign are read straight from the table.
        if (vEstado.tipoBusca == QLatin1String("GetCit") && cmp) {
            // A city's texts as the campaign's map rule lets the caller read them.
            const QJsonObject o =
                Uteis::ServerCall(QStringLiteral("LerLocalCampanha"), {QString::number(*numero), QString::number(*cmp)})
                    .toObject();
            resumo = o.value(QStringLiteral("RESUMO")).toString();
            descricao = o.value(QStringLiteral("DESCRICAO")).toString();
        } else {
            const QString n = QString::number(*numero);
            resumo = Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("RESUMO"), n);
            descricao =
                Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("DESCRICAO"), n);
        }
    } catch (const std::exception &e) {
        // A failed read is logged without interrupting the user's movement through the list; the
        // headings below then appear with whatever was read.
        Uteis::AppendError(QStringLiteral("TFrmLocais.GridLocSelectCell: ") + QString::fromUtf8(e.what()));
    }
    QString t = QStringLiteral("Resumo: ") + resumo + QStringLiteral("\n\n");
    // A description holding the HST tag is a tagged text with separate legal and history parts.
    // Without that tag it is shown whole as plain text.
    if (descricao.contains(QStringLiteral("<HST>")))
        t += QStringLiteral("Questões Legais: ") + Uteis::GetTag(descricao, QStringLiteral("LEG")) +
             QStringLiteral("\n\nHistória: ") + Uteis::GetTag(descricao, QStringLiteral("HST"));
    else
        t += QStringLiteral("Descrição: ") + descricao;
    MemDesc->setPlainText(t);
    // The switch shows whether the shop is hidden now.
    if (LayProibe->isVisible() || vEstado.tipoBusca == QLatin1String("GetLoc")) {
        const QString lista = Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Comercios"),
                                              QStringLiteral("Proibidos"));
        // Without the blocker, setting the box would fire ChkVerComChange, and merely selecting a
        // shop would start a save.
        const QSignalBlocker b(ChkVerCom);
        ChkVerCom->setChecked(Uteis::ListContains(id, lista, true, true, true));
        LbProibe->clear();
    }
}

void TPaginaBusca::AvisaSemEscolha()
{
    if (!Alerta)
        return;
    if (vEstado.tipoBusca == QLatin1String("GetMun"))
        Alerta(QStringLiteral("Selecione um Mundo!"));
    else if (vEstado.tipoBusca == QLatin1String("GetCit"))
        Alerta(QStringLiteral("Selecione uma Cidade!"));
    else
        Alerta(QStringLiteral("Selecione um Comércio!"));
}

// Opens the chosen place on its own tab. The id goes into the state before the page is called,
// because the pages receive the state and not the id.
void TPaginaBusca::BtnEscolherClick()
{
    const QString id = IdSelecionado();
    if (id.isEmpty())
        return AvisaSemEscolha();
    traceBusca("BtnEscolherClick");
    Locais::TPaginasLocais &p = vForm.PaginasForm();
    const QString modo = vEstado.tipoBusca;
    if (modo == QLatin1String("GetMun")) {
        vEstado.idMundo = id;
        if (p.mundo)
            p.mundo->LocMun(vEstado);
        vForm.ActMundo();
    } else if (modo == QLatin1String("GetCit")) {
        vEstado.idCidade = id;
        vForm.ActCidade();
        if (p.cidade)
            p.cidade->LocCit(vEstado);
    } else if (modo == QLatin1String("GetLoc")) {
        vEstado.idLocal = id;
        // In a sale the shop is handed to the shop page without switching the form to the shops
        // tab.
        const bool venda = vEstado.chamador == QLatin1String("Venda");
        if (!venda)
            vForm.ActLocais();
        if (p.comercios)
            p.comercios->Mostra(vEstado);
        if (!venda && vEstado.chamador == QLatin1String("FrmItens") && vForm.PaginaComercio->EdtLocITM)
            vForm.PaginaComercio->EdtLocITM->setFocus();
    }
    // Cleared last, so the pages called above still see which search the choice came from. After
    // this the search counts as finished.
    vEstado.tipoBusca.clear();
}

// Leaves the search without choosing. The mode is copied before it is cleared because it decides
// which tab to go back to; a sale has no tab to return to and closes the form.
void TPaginaBusca::BtnFechaBuscaClick()
{
    traceBusca("BtnFechaBuscaClick");
    const QString modo = vEstado.tipoBusca;
    vEstado.tipoBusca.clear();
    if (vEstado.chamador == QLatin1String("Venda")) {
        vForm.close();
        return;
    }
    if (modo == QLatin1String("GetMun"))
        vForm.ActMundo();
    else if (modo == QLatin1String("GetCit"))
        vForm.ActCidade();
    else if (modo == QLatin1String("GetLoc"))
        vForm.ActLocais();
    else
        vForm.BtnReturn1Click();
}

// Reacts to the user's toggle only: changes made while the session is closing, not ready or
// assembling a form are ignored. The saving itself is left to TComerciosTimer.
void TPaginaBusca::ChkVerComChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || s.vMontando)
        return;
    // Nothing but the timer is started here; the id and the switch are read when it fires, not
    // now.
    if (Locais::TemDigito(IdSelecionado())) {
        vForm.TComercios->start();
        return;
    }
    // No shop picked: the switch goes back and says why, rather than show a choice that
    // was never kept.
    const QSignalBlocker b(ChkVerCom);
    ChkVerCom->setChecked(!ChkVerCom->isChecked());
    LbProibe->setText(QStringLiteral("Selecione um Comércio!"));
}

// Saves the hidden-shops list with the current shop added or removed. The timer is stopped first
// so that one start gives one save.
void TPaginaBusca::TComerciosTimer()
{
    vForm.TComercios->stop();
    traceBusca("TComerciosTimer");
    const QString id = IdSelecionado();
    const auto cmp = Uteis::IdValido(Sessao().vID_CMP);
    if (!Locais::TemDigito(id) || !cmp)
        return;
    const QString antes =
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Comercios"), QStringLiteral("Proibidos"));
    const bool oculta = ChkVerCom->isChecked();
    // Both branches start from the whole current list, since the server call receives the full
    // list and not just the shop that changed.
    const QString lista = oculta ? Uteis::ListInsertSorted(id, antes) : Uteis::ListRemove(id, antes);
    // The server keeps the list and its table together; the settings are read back after.
    try {
        Uteis::ServerCall(QStringLiteral("OcultarComercios"), {QString::number(*cmp), lista});
    } catch (const std::exception &e) {
        // The switch returns to what is still stored. Signals are blocked because the toggle would
        // otherwise start the timer and try to save again.
        const QSignalBlocker b(ChkVerCom);
        ChkVerCom->setChecked(!oculta);
        LbProibe->clear();
        if (Erro)
            Erro(QStringLiteral("Não foi possível alterar os comércios ocultos: ") + QString::fromUtf8(e.what()));
        return;
    }
    Uteis::LerConf();
    LbProibe->setText(oculta ? QStringLiteral("Oculto dos jogadores.") : QStringLiteral("Visível aos jogadores."));
}

// Loads the shop page with its sale continuation taken out for the duration of the call, then puts
// it back so that a later real sale still finds it.
void TPaginaBusca::CarregaSemVender()
{
    // A page only shows the shop: the sale belongs to "Vender" alone.
    TPaginaComercio *c = vForm.PaginaComercio;
    const auto venda = c->ContinuaVenda;
    c->ContinuaVenda = nullptr;
    if (Locais::IPaginaComercios *p = vForm.PaginasForm().comercios)
        p->Mostra(vEstado);
    c->ContinuaVenda = venda;
}

// Shows the chosen place as a reading page. Unlike BtnEscolherClick it keeps tipoBusca, which Html
// needs to pick the page and the search needs when the user returns to it.
void TPaginaBusca::BtnWebClick()
{
    const QString id = IdSelecionado();
    if (id.isEmpty())
        return AvisaSemEscolha();
    traceBusca("BtnWebClick");
    Locais::TPaginasLocais &p = vForm.PaginasForm();
    if (vEstado.tipoBusca == QLatin1String("GetMun")) {
        vEstado.idMundo = id;
        if (p.mundo)
            p.mundo->LocMun(vEstado);
    } else if (vEstado.tipoBusca == QLatin1String("GetCit")) {
        vEstado.idCidade = id;
        if (p.cidade)
            p.cidade->LocCit(vEstado);
    } else if (vEstado.tipoBusca == QLatin1String("GetLoc")) {
        vEstado.idLocal = id;
        CarregaSemVender();
    }
    // Tells BtnWebRetunClick to come back to the search. The place is loaded before Html runs
    // because Html builds the page from the controls of the world, city and shop pages.
    vEstado.tagRetorno = 3;
    vForm.ActWeb();
    Html(vEstado);
}

// Goes back to where the page was opened from, by tagRetorno: 0 the world, 1 the city, 3 the
// search, 4 closes the form, and other values lead to the shops.
void TPaginaBusca::BtnWebRetunClick()
{
    traceBusca("BtnWebRetunClick");
    switch (vEstado.tagRetorno) {
    case 0: return vForm.ActMundo();
    case 1: return vForm.ActCidade();
    case 3:
        vForm.ActLoc();
        vForm.EdtContendo->setFocus();
        return;
    case 4:
        if (vForm.isVisible())
            Aparencia::GetSize(&vForm);
        vForm.close();
        return;
    default: return vForm.ActLocais();
    }
}

// Collects the world page's fields as they stand on screen, so edits not saved yet appear in the
// reading page too.
BuscaLocais::TMundoPagina TPaginaBusca::DadosMundo() const
{
    const TPaginaMundo *m = vForm.PaginaMundo;
    const auto t = [m](const char *nome) { return textoBusca(m->Controles.value(QLatin1String(nome))); };
    BuscaLocais::TMundoPagina r;
    r.nome = m->EdtMunNm->text();
    r.imagem = t("EdtMunImg");
    r.link = t("EdtMunLink");
    r.resumo = m->MemMunRes->toPlainText();
    r.descricao = m->MemMUN->toPlainText();
    // Row 0 is left out, and so are regions with no first cell.
    r.regioes = linhasBusca(m->GridCRE, 1, 3);
    r.plano = t("CmbMunPLN");
    r.cenario = t("CmbMunCen");
    r.tendencia = t("CmbMunTEN");
    r.magias = t("CmbMunMAG");
    r.panteao = t("CmbMunPlan");
    r.divindade = t("CmbMunDIV");
    r.gravidadeTipo = t("CmbMunGravT");
    r.gravidadeFator = t("CmbMunGravF");
    r.estacoes = t("CmbMunEst");
    r.agua = t("CmbMunAgua");
    r.tempMin = t("EdtMunMin");
    r.tempMax = t("EdtMunMax");
    r.passagem = t("CmbMunTmp");
    r.horasDia = t("EdtMunHD");
    r.diasSemana = t("EdtMunDS");
    r.semanasMes = t("EdtMunSM");
    r.diasMes = t("EdtMunDM");
    r.mesesAno = t("EdtMunMA");
    r.diasAno = t("EdtMunDA");
    r.oxigenio = t("EdtMunOxi");
    r.nitrogenio = t("EdtMunNit");
    r.outrosGases = t("EdtMunOG");
    r.venenoso = t("CmbMunVnn");
    return r;
}

// Collects the city page's fields from the screen, as DadosMundo does for a world.
BuscaLocais::TCidadePagina TPaginaBusca::DadosCidade() const
{
    const TPaginaCidade *c = vForm.PaginaCidade;
    BuscaLocais::TCidadePagina r;
    r.tipo = textoBusca(c->CmbCitTp);
    r.nome = c->EdtCitNm->text();
    r.imagem = c->EdtCitIMG->text();
    r.link = c->EdtCitLink->text();
    r.titulo = c->EdtCitTit->text();
    r.hemisferio = textoBusca(c->CmbHemis);
    r.zona = textoBusca(c->CmbZona);
    r.localizada = textoBusca(c->CmbCitLoc);
    r.longitude = c->EdtLog->text();
    r.latitude = c->EdtLat->text();
    r.referencia = c->EdtCitRef->text();
    r.ambiente = textoBusca(c->CmbAmb);
    r.altitude = c->EdtAlt->text();
    r.vegetacao = textoBusca(c->CmbVeg);
    r.populacao = c->EdtCitPop->text();
    r.economia = textoBusca(c->CmbEco);
    r.riqueza = c->EdtCitDin->text();
    r.idiomaRuas = textoBusca(c->CmbIdmFal);
    r.idiomaPlacas = textoBusca(c->CmbIdmPlc);
    r.poder = textoBusca(c->CmbTpPdr);
    r.poderOculto = textoBusca(c->CmbOculto);
    r.tendenciaPoder = textoBusca(c->CmbCitTEN);
    // This page's grids are read from row 0, unlike the world's regions and the shop's grids,
    // which are read from row 1. Starting at 1 here would lose the first entry.
    r.racas = linhasBusca(c->GridRacas, 0, 2);
    for (const QStringList &l : linhasBusca(c->GridTemplo, 0, 1))
        r.templos << l.first();
    for (const QStringList &l : linhasBusca(c->GridOrg, 0, 1))
        r.organizacoes << l.first();
    r.pessoas = linhasBusca(c->GridPDM, 0, 4);
    r.legais = c->MemLegais->toPlainText();
    r.historia = c->MemCitHist->toPlainText();
    return r;
}

// Collects the shop's fields from the screen. Its city name comes from the city page, so that page
// must be holding the shop's city.
BuscaLocais::TComercioPagina TPaginaBusca::DadosComercio() const
{
    BuscaLocais::TComercioPagina r;
    r.tipo = textoBusca(vForm.CmbLocTP);
    r.nome = vForm.EdtLocNm->text();
    r.cidade = vForm.PaginaCidade->EdtCitNm->text();
    r.imagem = vForm.PaginaComercio->EdtLocLink->text();
    r.pessoas = linhasBusca(vForm.GridLocPDM, 1, 4);
    for (const QStringList &l : linhasBusca(vForm.GridItens, 1, 3)) {
        // A price under one gold piece comes with a decimal comma: read as the program reads prices.
        const double v = Uteis::TextToFloat(Uteis::ItemLookup(l[2], QStringLiteral("VALOR"), QString()), 0);
        // The third cell is not shown as it is: VALOR is looked up in it and passed on as a
        // number.
        r.itens << BuscaLocais::TItemPagina{l[0], l[1], v};
    }
    r.percentual = textoBusca(vForm.PaginaComercio->CmbPct);
    r.historia = vForm.MemHistLoc->toPlainText();
    return r;
}

// Builds the page for the state's current search and shows it. A tipoBusca other than the three
// tested leaves `p` empty and ends like a page with no content.
void TPaginaBusca::Html(Locais::TEstadoLocais &e)
{
    traceBusca("Html");
    BuscaLocais::TPagina p;
    if (e.tipoBusca == QLatin1String("GetMun"))
        p = BuscaLocais::PaginaMundo(DadosMundo());
    else if (e.tipoBusca == QLatin1String("GetCit"))
        p = BuscaLocais::PaginaCidade(DadosCidade(), Campanha().vMapa);
    else if (e.tipoBusca == QLatin1String("GetLoc"))
        p = BuscaLocais::PaginaComercio(DadosComercio());
    // A shop without a type builds nothing: the view keeps what it showed.
    if (p.html.isEmpty())
        return;
    // Kept only when there is something to show, so it stays in step with the title and page on
    // view.
    vUltima = p;
    LbNmWeb->setText(p.titulo);
    WBLocais->MostrarTexto(p.html, p.imagens);
}

void TPaginaBusca::BtnDefineCitClick()
{
    traceBusca("BtnDefineCitClick");
    DefineCidade(false);
}

void TPaginaBusca::BtnDefCitLocClick()
{
    traceBusca("BtnDefCitLocClick");
    DefineCidade(true);
}

// Makes a city the campaign's current one. With `daBusca` the city comes from the selected search
// row and the world is recorded as well; without it, the city already in the state is used.
void TPaginaBusca::DefineCidade(bool daBusca)
{
    TSessao &s = Sessao();
    const auto cmp = Uteis::IdValido(s.vID_CMP);
    const auto alerta = [this](const QString &t) {
        if (Alerta)
            Alerta(t);
    };
    if (!cmp)
        return alerta(QStringLiteral("Mundo não definido!\rSelecione ou Crie um!"));
    if (!s.vMestre)
        return alerta(QString::fromUtf8(Locais::kReservado));
    if (daBusca) {
        const QString id = IdSelecionado();
        if (id.isEmpty())
            return alerta(QStringLiteral("Selecione uma Cidade!"));
        if (vEstado.tipoBusca == QLatin1String("GetCit")) {
            vEstado.idCidade = id;
            // Loads the chosen city into the city page first, because the climate record and the
            // coordinates saved below are taken from that page.
            if (Locais::IPaginaCidade *c = vForm.PaginasForm().cidade)
                c->LocCit(vEstado);
        }
    }
    const qint64 cidade = Locais::Numero(vEstado.idCidade);
    // The ids for road and ship stand for a party on the move, so they are refused just like no
    // city at all.
    if (cidade == 0 || cidade == Locais::kEstrada || cidade == Locais::kBarco)
        return alerta(QStringLiteral("Selecione uma Cidade!"));
    const qint64 mundo = Locais::Numero(vEstado.idMundo);
    const QString falha = QString::fromUtf8(Locais::kFalhaSalvar);
    IniStore &mst = Uteis::Store(Uteis::Doc::Mst);
    // The master document is read again unless it came from this campaign's row, since it is
    // changed and written back below. Doing this before the campaign row is saved means a failed
    // read stops with nothing changed.
    if (!mst.vemDe(QStringLiteral("campanha"), QStringLiteral("MESTRE"), *cmp) && !Uteis::LerMST())
        return alerta(falha);
    CidadeAtual::TRegistroCidade clima;
    if (Locais::IPaginaCidade *c = vForm.PaginasForm().cidade)
        clima = c->Clima();
    // The campaign row first: only once it holds the city do the players learn of it.
    try {
        // The values follow the order of the column names. From the city tab only ID_CIT is sent,
        // so the campaign's world is left untouched.
        if (daBusca)
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), QString::number(*cmp),
                              QStringLiteral("ID_MUN,ID_CIT"),
                              QStringList{QString::number(mundo), QString::number(cidade)});
        else
            Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), QString::number(*cmp),
                              QStringLiteral("ID_CIT"), QStringList{QString::number(cidade)});
    } catch (const std::exception &e) {
        if (Erro)
            Erro(falha + QStringLiteral("\r") + QString::fromUtf8(e.what()));
        return;
    }
    // The copies in memory follow the server: a refused save returned above, leaving them with the
    // old city.
    Campanha().vIdCidade = QString::number(cidade);
    if (daBusca)
        Campanha().vIdMundo = QString::number(mundo);
    Uteis::MemIniOp(mst, QStringLiteral("G"), QStringLiteral("Climas"), QStringLiteral("CitAtual"),
                    CidadeAtual::Escreve(clima));
    // The world and coordinates are rewritten only for a city picked in the search, matching the
    // columns saved above.
    if (daBusca) {
        Uteis::MemIniOp(mst, QStringLiteral("G"), QStringLiteral("Local"), QStringLiteral("ID_MUN"),
                        QString::number(mundo));
        Uteis::MemIniOp(mst, QStringLiteral("G"), QStringLiteral("Local"), QStringLiteral("LONGITUDE"),
                        vForm.PaginaCidade->EdtLog->text());
        Uteis::MemIniOp(mst, QStringLiteral("G"), QStringLiteral("Local"), QStringLiteral("LATITUDE"),
                        vForm.PaginaCidade->EdtLat->text());
    }
    if (!Uteis::GravaMST())
        return alerta(falha);
    try {
        Uteis::LogTurn(QString(), QStringLiteral("Definido Cidade Atual: ") + clima.cit);
    } catch (const std::exception &e) {
        // The city is already saved by now, so a log entry that fails is only noted and the user
        // still gets the confirmation.
        Uteis::AppendError(QStringLiteral("TFrmLocais.DefineCidade: ") + QString::fromUtf8(e.what()));
    }
    if (OK)
        OK(QStringLiteral("Cidade definida como Atual!"));
}

// Compares the city's shops with those its type calls for and offers to create the missing ones.
// It is for the master only and stays silent when the form was opened from FrmItens.
void TPaginaBusca::VerificaComercios()
{
    const TSessao &s = Sessao();
    if (!s.vMestre || vEstado.chamador == QLatin1String("FrmItens"))
        return;
    // A city not saved yet, or a party on the road, has no shops to count.
    const auto idCidade = Uteis::IdValido(vEstado.idCidade);
    if (!idCidade || Locais::Viajando(vEstado.idCidade))
        return;
    traceBusca("VerificaComercios");
    const qint64 cidade = *idCidade;
    const QComboBox *tipo = vForm.PaginaCidade->CmbCitTp;
    QStringList existentes;
    try {
        // Leaving out worlds and cities leaves the shops of this city. Those of the campaign
        // count, and so do common ones, so a common shop is not offered again.
        const QString texto = Uteis::SelectRows(
            QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("TIPO"),
            QStringLiteral("ID_CIT = ") + QString::number(cidade) +
                QStringLiteral(" and TIPO <> 'Mundo' and TIPO <> 'Cidade' and (ID_CMP = ") +
                QString::number(Locais::Numero(s.vID_CMP)) + QStringLiteral(" or COMUM > 0) order by NOME"),
            QString());
        for (const QStringList &r : registrosBusca(texto, {QStringLiteral("TIPO")}))
            existentes << r.first();
    } catch (const std::exception &e) {
        // Without a reliable list every shop could look missing, so a failed query ends here and
        // asks nothing.
        Uteis::AppendError(QStringLiteral("TFrmLocais.VerificaComercios: ") + QString::fromUtf8(e.what()));
        return;
    }
    // The city type goes in both as its position in the list and as its text. The result holds the
    // missing shops for the question and, in `criar`, what is passed along with it.
    const BuscaLocais::TFaltaComercios f = BuscaLocais::Faltantes(tipo->currentIndex(), textoBusca(tipo), existentes);
    traceBusca("VerificaComercios_End");
    if (!f.faltando.isEmpty() && Pergunta)
        Pergunta(BuscaLocais::PerguntaFaltantes(vForm.PaginaCidade->EdtCitNm->text(), f.faltando), f.criar,
                 kPerguntaCriar);
}

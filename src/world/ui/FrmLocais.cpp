/*
 * Builds the places form and steers it: a stack of menu, world, city, shop, search, description
 * and offers pages around one shared state, vEstado, that holds the open ids, the caller and the
 * kind of search. The constructor makes the widgets and ties the page objects together with
 * callbacks. The first show then runs in stages: FormShow locks the pages under a waiting panel,
 * TShowTimer loads the campaign's world and city and settles between editing and consulting, and
 * TResizeTimer lays out the grids and unlocks the pages. Menu clicks become steps that Executa
 * carries out. Travel, buying and selling write through the server helpers first and update the
 * screen afterwards.
 */
#include "FrmLocais.h"
#include "FrmMapa.h"

#include "Abridores.h"
#include "Aparencia.h"
#include "CabecalhoGrade.h"
#include "Campanha.h"
#include "Consulta.h"
#include "FrmItens.h"
#include "PaginaBusca.h"
#include "PaginaCidade.h"
#include "PaginaComercio.h"
#include "PaginaOfertas.h"
#include "PaginaMundo.h"
#include "Respostas.h"
#include "Janelas.h"
#include "Listas.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "Campos.h"
#include "TabelasRegras.h"
#include "Conexao.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

// The one open form, or null. Abrir sets it and the destructor clears it, so code that outlives a
// form, such as the registered answers, has to test it first.
TFrmLocais *FrmLocais = nullptr;

namespace {

void traceLocais(const char *metodo)
{
    Uteis::Trace(QStringLiteral("TFrmLocais.") + QLatin1String(metodo));
}

// Returns the same pointer with its own type, so that making, naming and storing a widget fit in
// one expression. The names are more than labels: TResizeTimer finds widgets by them and Pagina
// returns them.
template <class W>
W *nomeadoLocais(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A menu button: a large label over a smaller second line.
QPushButton *botaoMenuLocais(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = nomeadoLocais(new QPushButton(texto, pai), nome);
    b->setMinimumHeight(56);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

// The real headers are hidden and row 0 of the table serves as the header, which is why the grid
// starts with one row. Stock rows therefore start at 1, and the buying code turns away any row
// below that.
QTableWidget *gradeLocais(QWidget *pai, const char *nome, int colunas)
{
    auto *g = nomeadoLocais(new QTableWidget(1, colunas, pai), nome);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    return g;
}

// Grows the grid when the row does not exist yet, since an item set outside the table would be
// lost: writing to row 1 of a one-row grid first makes it two rows. Columns are not grown. An item
// already in the cell is replaced and freed by the table.
void celulaLocais(QTableWidget *g, int linha, int coluna, const QString &texto)
{
    if (g->rowCount() <= linha)
        g->setRowCount(linha + 1);
    g->setItem(linha, coluna, new QTableWidgetItem(texto));
}

// The header row of the place pages: back and a title.
QHBoxLayout *topoLocais(QWidget *pagina, QPushButton *&voltar, const char *nomeVoltar, const QString &titulo)
{
    // The title takes all the spare width, so buttons that the caller adds to the returned layout
    // end up at the right edge. The layout has no owner until the caller adds it to the page's
    // own.
    auto *h = new QHBoxLayout;
    voltar = nomeadoLocais(new QPushButton(QStringLiteral("Voltar"), pagina), nomeVoltar);
    h->addWidget(voltar);
    h->addWidget(new QLabel(titulo, pagina), 1);
    return h;
}

// Links the question to its answers: the number passed to Mensagem->Pergunta must be the one
// registered with Respostas, or "Sim" would find no handler.
constexpr int kPerguntaExcluirCidade = 184;

int arredondaLocais(double x) { return int(std::nearbyint(x)); }

}

// The caller's name is copied from the session here, so an opener must set CallingFormName before
// making the form. The order inside matters: the frames come before the page objects that fill
// them, and vPaginas is completed near the end, once the form's own pages exist to fill its gaps.
TFrmLocais::TFrmLocais(QWidget *parent) : QWidget(parent), vEstado(Sessao().CallingFormName)
{
    traceLocais("FormCreate");
    setObjectName(QStringLiteral("FrmLocais"));
    setWindowTitle(QStringLiteral("Locais"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    TabControl1 = nomeadoLocais(new QStackedWidget(this), "TabControl1");
    raiz->addWidget(TabControl1);

    // The stack holds the scrolling wrapper, not the page itself. Comparing a page with
    // currentWidget() would therefore fail, and the lookups below ask isAncestorOf instead.
    auto pagina = [&](const char *nome) {
        auto *p = nomeadoLocais(new QWidget(TabControl1), nome);
        TabControl1->addWidget(Aparencia::Rolagem(p, TabControl1));
        return p;
    };

    // Menu.
    TabAbre = pagina("TabAbre");
    {
        auto *v = new QVBoxLayout(TabAbre);
        auto *topo = new QHBoxLayout;
        LbTopo = nomeadoLocais(new QLabel(QStringLiteral("Locais"), TabAbre), "LbTopo");
        BtnClose = nomeadoLocais(new QPushButton(QStringLiteral("X"), TabAbre), "BtnClose");
        topo->addWidget(LbTopo, 1);
        topo->addWidget(BtnClose);
        v->addLayout(topo);
        // One menu row. `ver` may be null for an entry that has no view button.
        auto linha = [&](QPushButton *principal, QPushButton *ver) {
            auto *h = new QHBoxLayout;
            h->addWidget(principal, 1);
            if (ver)
                h->addWidget(ver);
            v->addLayout(h);
        };
        // The button's own text stays empty because the label laid over it carries the text, which
        // the Rotulo callback replaces later. The city button works the same way.
        BtnMundo = botaoMenuLocais(TabAbre, "BtnMundo", QString());
        LbMundo = nomeadoLocais(new QLabel(QStringLiteral("Mundo ou Plano"), BtnMundo), "LbMundo");
        (new QHBoxLayout(BtnMundo))->addWidget(LbMundo, 0, Qt::AlignCenter);
        BtnMunView = nomeadoLocais(new QPushButton(QStringLiteral("Ver"), TabAbre), "BtnMunView");
        linha(BtnMundo, BtnMunView);
        BtnMapa = botaoMenuLocais(TabAbre, "BtnMapa", QStringLiteral("Mapa"));
        linha(BtnMapa, nullptr);
        BtnCidades = botaoMenuLocais(TabAbre, "BtnCidades", QString());
        LbCidade = nomeadoLocais(new QLabel(QStringLiteral("Cidade"), BtnCidades), "LbCidade");
        (new QHBoxLayout(BtnCidades))->addWidget(LbCidade, 0, Qt::AlignCenter);
        BtnCitView = nomeadoLocais(new QPushButton(QStringLiteral("Ver"), TabAbre), "BtnCitView");
        linha(BtnCidades, BtnCitView);
        BtnLocais = botaoMenuLocais(TabAbre, "BtnLocais", QStringLiteral("Comércios"));
        linha(BtnLocais, nullptr);
        // The road button has a container of its own so that FormShow can hide the whole row for
        // one caller.
        LayBtnVia = nomeadoLocais(new QWidget(TabAbre), "LayBtnVia");
        auto *via = new QHBoxLayout(LayBtnVia);
        via->setContentsMargins(0, 0, 0, 0);
        BtnViajando = botaoMenuLocais(LayBtnVia, "BtnViajando",
                                      QStringLiteral("Personagens Viajando em Estradas\nDefinir Sem Cidade Atual"));
        via->addWidget(BtnViajando);
        v->addWidget(LayBtnVia);
        BtnBarco = botaoMenuLocais(TabAbre, "BtnBarco",
                                   QStringLiteral("Personagens Viajando de Barco\nDefinir Sem Cidade Atual"));
        linha(BtnBarco, nullptr);
        v->addStretch(1);
    }

    // World page: its header here; the editor is the world part's.
    TabMundo = pagina("TabMundo");
    {
        auto *v = new QVBoxLayout(TabMundo);
        auto *topo = topoLocais(TabMundo, BtnReturn1, "BtnReturn1", QStringLiteral("Mundo ou Plano"));
        BtnMunLoc = nomeadoLocais(new QPushButton(QStringLiteral("Mundos"), TabMundo), "BtnMunLoc");
        BtnMunLoc->setToolTip(QStringLiteral("Localizar Mundos"));
        BtnMunLocCit = nomeadoLocais(new QPushButton(QStringLiteral("Cidades"), TabMundo), "BtnMunLocCit");
        BtnMunLocCit->setToolTip(QStringLiteral("Localizar Cidades"));
        SpeedButton5 = nomeadoLocais(new QPushButton(QStringLiteral("Mapa"), TabMundo), "SpeedButton5");
        SpeedButton5->setToolTip(QStringLiteral("Localizar Mundos"));
        for (QPushButton *b : {BtnMunLoc, BtnMunLocCit, SpeedButton5})
            topo->addWidget(b);
        v->addLayout(topo);
        LayEditar = nomeadoLocais(new QWidget(TabMundo), "LayEditar");
        v->addWidget(LayEditar, 1);
        LayScroll1 = nomeadoLocais(new QWidget(TabMundo), "LayScroll1");
        v->addWidget(LayScroll1);
        // The world editor fills LayEditar; the form keeps the controls the other pages read.
        PaginaMundo = new TPaginaMundo(LayEditar, vEstado);
        // These are the world page's own widgets under a second name, not copies: locking or
        // changing them here acts on the editor itself. They must be set before FormShow, which
        // uses them.
        EdtMunNm = PaginaMundo->EdtMunNm;
        CmbMunComum = PaginaMundo->CmbMunComum;
        GridCRE = PaginaMundo->GridCRE;
        BtnMunDel = PaginaMundo->BtnMunDel;
        PaginaMundo->Rotulo = [this](const QString &rotulo, bool carregado) {
            LbMundo->setText(rotulo);
            BtnMunView->setVisible(carregado);
        };
        // What the world page gives the city editor, when there is one.
        PaginaMundo->RegioesCidade = [this](const QStringList &regioes) {
            // vPaginas is read when the callback runs, not when it is made, so a page installed in
            // place of the form's own gets the call although vPaginas is filled further down.
            if (vPaginas.cidade)
                vPaginas.cidade->RegioesMundo(regioes);
        };
        PaginaMundo->TemplosCidade = [this](const QStringList &divindades) {
            if (vPaginas.cidade)
                vPaginas.cidade->AcrescentaTemplos(divindades);
        };
        PaginaMundo->Alerta = [this](const QString &t) { Alerta(t); };
        PaginaMundo->OK = [this](const QString &t) {
            if (Mensagem) {
                Mensagem->Sobre(this);
                Mensagem->OK(t);
            }
        };
        PaginaMundo->Erro = [this](const QString &t) {
            if (Mensagem) {
                Mensagem->Sobre(this);
                Mensagem->Erro(t);
            }
        };
    }

    // City page frame.
    TabCidade = pagina("TabCidade");
    {
        auto *v = new QVBoxLayout(TabCidade);
        auto *topo = topoLocais(TabCidade, BtnReturn2, "BtnReturn2", QStringLiteral("Cidade"));
        BtnCitDel = nomeadoLocais(new QPushButton(QStringLiteral("Excluir"), TabCidade), "BtnCitDel");
        topo->addWidget(BtnCitDel);
        v->addLayout(topo);
        LayDefine = nomeadoLocais(new QWidget(TabCidade), "LayDefine");
        LayScroll2 = nomeadoLocais(new QWidget(TabCidade), "LayScroll2");
        LayCidade = nomeadoLocais(new QWidget(TabCidade), "LayCidade");
        v->addWidget(LayCidade);
        v->addWidget(LayDefine);
        v->addWidget(LayScroll2);
        v->addStretch(1);
        // The city editor fills LayCidade; the current-city command's layout is LayDefine (the
        // search page has its own, LayCitDef).
        PaginaCidade = new TPaginaCidade(LayCidade, BtnCitDel, LayDefine, vEstado);
        PaginaCidade->Rotulo = [this](const QString &rotulo, bool carregado) {
            LbCidade->setText(rotulo);
            BtnCitView->setVisible(carregado);
        };
        PaginaCidade->NomeMundo = [this] { return EdtMunNm->text(); };
        // The deities count only while a plane is chosen; with no plane the list is empty,
        // whatever the deity box holds.
        PaginaCidade->DivindadesDoMundo = [this] {
            QStringList r;
            if (PaginaMundo->CmbMunPlan->currentIndex() >= 0)
                for (int i = 0; i < PaginaMundo->CmbMunDIV->count(); ++i)
                    r << PaginaMundo->CmbMunDIV->itemText(i);
            return r;
        };
        PaginaCidade->PlanoDoMundo = [this] {
            const QComboBox *c = PaginaMundo->CmbMunPlan;
            return c->currentIndex() < 0 ? QString() : c->currentText();
        };
        PaginaCidade->DivindadeDoMundo = [this] {
            const QComboBox *c = PaginaMundo->CmbMunDIV;
            return c->currentIndex() < 0 ? QString() : c->currentText();
        };
        PaginaCidade->ReiniciaMundo = [this] {
            // The deleted city's world stays closed: blank, locked, no world open.
            PaginaMundo->BtnMunAddClick(vEstado);
            // The locks follow BtnMunAddClick so that they hold whatever that call leaves enabled.
            // The id and the owner are cleared as well, because the menu decides by vEstado and
            // would otherwise still see the old world as open.
            EdtMunNm->setEnabled(false);
            CmbMunComum->setEnabled(false);
            LayEditar->setEnabled(false);
            BtnMunDel->hide();
            vEstado.idMundo.clear();
            vEstado.donoMundo.clear();
            LbMundo->setText(QStringLiteral("Mundo ou Plano"));
            BtnMunView->hide();
        };
        // The old text goes first so that it cannot narrow the new search, and the focus is set
        // last, when the field's page is the current one.
        PaginaCidade->Localiza = [this](const QString &tipo) {
            EdtContendo->clear();
            Localiza(tipo);
            ActLoc();
            EdtContendo->setFocus();
        };
        PaginaCidade->Pagina = [this] {
            ActWeb();
            Html();
        };
        PaginaCidade->Alerta = [this](const QString &t) { Alerta(t); };
        PaginaCidade->OK = [this](const QString &t) {
            if (Mensagem) {
                Mensagem->Sobre(this);
                Mensagem->OK(t);
            }
        };
        PaginaCidade->Erro = [this](const QString &t) {
            if (Mensagem) {
                Mensagem->Sobre(this);
                Mensagem->Erro(t);
            }
        };
        // The city's id travels in TagString and comes back to the registered answer as
        // r.tagString, so it is set before the question is asked. "Sim" is answer 1 and "Não"
        // answer 3; the empty text between them leaves answer 2 without a button.
        PaginaCidade->Pergunta = [this](const QString &t, const QString &id) {
            if (!Mensagem)
                return;
            Mensagem->Sobre(this);
            Mensagem->TagString = id;
            Mensagem->Pergunta(t, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), kPerguntaExcluirCidade);
        };
    }

    // Shops page frame: what the mode shows or hides.
    TabOutros = pagina("TabOutros");
    {
        auto *v = new QVBoxLayout(TabOutros);
        auto *topo = topoLocais(TabOutros, BtnReturn3, "BtnReturn3", QStringLiteral("Comércios"));
        v->addLayout(topo);
        auto *g = new QGridLayout;
        auto lay = [&](const char *nome) { return nomeadoLocais(new QWidget(TabOutros), nome); };
        auto btn = [&](const char *nome, const QString &t) { return nomeadoLocais(new QPushButton(t, TabOutros), nome); };
        CmbLocTP = nomeadoLocais(new QComboBox(TabOutros), "CmbLocTP");
        EdtLocNm = nomeadoLocais(new QLineEdit(TabOutros), "EdtLocNm");
        LayLocSort = lay("LayLocSort");
        BtnLocSrtNm = btn("BtnLocSrtNm", QStringLiteral("Sortear Nome"));
        BtnLocWeb = btn("BtnLocWeb", QStringLiteral("Ver Página"));
        BtnLocDel = btn("BtnLocDel", QStringLiteral("Excluir"));
        BtnLocMun2 = btn("BtnLocMun2", QStringLiteral("Mundo"));
        BtnlocCit2 = btn("BtnlocCit2", QStringLiteral("Cidade"));
        BtnInfITM = btn("BtnInfITM", QStringLiteral("Info"));
        g->addWidget(CmbLocTP, 0, 0);
        g->addWidget(EdtLocNm, 0, 1, 1, 2);
        g->addWidget(BtnLocSrtNm, 0, 3);
        g->addWidget(BtnLocWeb, 1, 0);
        g->addWidget(BtnLocDel, 1, 1);
        g->addWidget(BtnLocMun2, 1, 2);
        g->addWidget(BtnlocCit2, 1, 3);
        v->addLayout(g);
        LaySetPDM = lay("LaySetPDM");
        LaySetITM = lay("LaySetITM");
        LaySalvLoc = lay("LaySalvLoc");
        LayImg = lay("LayImg");
        LayPDMs = lay("LayPDMs");
        (new QVBoxLayout(LayPDMs))->addWidget(GridLocPDM = gradeLocais(LayPDMs, "GridLocPDM", 4));
        // Undoes the read-only setting gradeLocais gives each grid. From here on MostraModo sets
        // the triggers to suit the mode.
        GridLocPDM->setEditTriggers(QAbstractItemView::AllEditTriggers);
        LayItens = lay("LayItens");
        (new QVBoxLayout(LayItens))->addWidget(GridItens = gradeLocais(LayItens, "GridItens", 7));
        LayHistLoc = lay("LayHistLoc");
        (new QVBoxLayout(LayHistLoc))->addWidget(MemHistLoc = nomeadoLocais(new QPlainTextEdit(LayHistLoc), "MemHistLoc"));
        LayComprar = lay("LayComprar");
        auto *compra = new QHBoxLayout(LayComprar);
        LayPrct = nomeadoLocais(new QWidget(LayComprar), "LayPrct");
        LbPrct = nomeadoLocais(new QLabel(QStringLiteral("Preço"), LayComprar), "LbPrct");
        compra->addWidget(LbPrct);
        compra->addWidget(LayPrct, 1);
        EdtQTD = nomeadoLocais(new QLineEdit(LayComprar), "EdtQTD");
        EdtQTD->setPlaceholderText(QStringLiteral("1"));
        EdtQTD->setText(QStringLiteral("1"));
        EdtQTD->setFixedWidth(60);
        Campos::Numerico(EdtQTD, 1, 1000000);
        // Connected after the first text is set, so that building the form does not run
        // EdtQTDChange.
        connect(EdtQTD, &QLineEdit::textChanged, this, &TFrmLocais::EdtQTDChange);
        BtnComprar = nomeadoLocais(new QPushButton(QStringLiteral("Comprar"), LayComprar), "BtnComprar");
        connect(BtnComprar, &QPushButton::clicked, this, &TFrmLocais::BtnComprarClick);
        auto *lbQtd = nomeadoLocais(new QLabel(QStringLiteral("Quantidade"), LayComprar), "LbQTD");
        lbQtd->setBuddy(EdtQTD);
        compra->addWidget(lbQtd);
        compra->addWidget(EdtQTD);
        compra->addWidget(BtnComprar);
        LayIrITM = lay("LayIrITM");
        for (QWidget *w : {LayLocSort, LaySetPDM, LaySetITM, LaySalvLoc, LayImg, LayPDMs, LayItens, LayHistLoc,
                           LayComprar, LayIrITM})
            v->addWidget(w);
        v->addStretch(1);
        // The shop's own controls fill the frame.
        PaginaComercio = new TPaginaComercio(*this, vEstado);
        // The shop page asks for city data through these callbacks and gets what the city page's
        // fields hold at that moment. They read the form's own PaginaCidade, even when another
        // city page has been put in vPaginas.
        PaginaComercio->IndiceCidade = [this] { return PaginaCidade->CmbCitTp->currentIndex(); };
        PaginaComercio->TipoCidade = [this] {
            return PaginaCidade->CmbCitTp->currentIndex() < 0 ? QString() : PaginaCidade->CmbCitTp->currentText();
        };
        PaginaComercio->NomeCidade = [this] { return PaginaCidade->EdtCitNm->text(); };
        // Rows without an item are skipped, so the list can be shorter than the grid.
        PaginaComercio->RacasCidade = [this] {
            QStringList r;
            for (int l = 0; l < PaginaCidade->GridRacas->rowCount(); ++l)
                if (const QTableWidgetItem *i = PaginaCidade->GridRacas->item(l, 0))
                    r << i->text();
            return r;
        };
        // Goes through Executa like the menu button, so the same rule on keeping or clearing the
        // typed text applies.
        PaginaComercio->BuscaComercios = [this] { Executa({Locais::TAcao::BuscaLocal}); };
        PaginaComercio->ContinuaVenda = [this] { ContinuaVenda(); };
        PaginaComercio->Pagina = [this] { Html(); };
        PaginaComercio->Ofertas = [this] {
            if (!vPaginas.ofertas)
                return Indisponivel(QStringLiteral("As ofertas de poções e pergaminhos"));
            vPaginas.ofertas->Mostra(vEstado);
        };
        PaginaComercio->Alerta = [this](const QString &t) { Alerta(t); };
        PaginaComercio->OK = [this](const QString &t) {
            if (Mensagem) {
                Mensagem->Sobre(this);
                Mensagem->OK(t);
            }
        };
        // Without the message form an error goes to the error log, while the shop's OK text above
        // is simply dropped.
        PaginaComercio->Erro = [this](const QString &t) {
            if (!Mensagem)
                return Uteis::AppendError(t);
            Mensagem->Sobre(this);
            Mensagem->Erro(t);
        };
        // Unlike the city page, which has one fixed question, the shop page passes the question's
        // number itself, and the answers must be registered under that same number.
        PaginaComercio->Pergunta = [this](const QString &t, const QString &tag, int pergunta) {
            if (!Mensagem)
                return;
            Mensagem->Sobre(this);
            Mensagem->TagString = tag;
            Mensagem->Pergunta(t, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), pergunta);
        };
    }

    // Search page.
    TabLoc = pagina("TabLoc");
    {
        auto *v = new QVBoxLayout(TabLoc);
        auto *topo = new QHBoxLayout;
        EdtContendo = nomeadoLocais(new QLineEdit(TabLoc), "EdtContendo");
        EdtContendo->setPlaceholderText(QStringLiteral("Contendo"));
        BtnAddMCC = nomeadoLocais(new QPushButton(QStringLiteral("Adicionar"), TabLoc), "BtnAddMCC");
        BtnMapa2 = nomeadoLocais(new QPushButton(QStringLiteral("Mapa"), TabLoc), "BtnMapa2");
        BtnLocClose = nomeadoLocais(new QPushButton(QStringLiteral("Voltar"), TabLoc), "BtnLocClose");
        topo->addWidget(EdtContendo, 1);
        for (QPushButton *b : {BtnAddMCC, BtnMapa2, BtnLocClose})
            topo->addWidget(b);
        v->addLayout(topo);
        GridLoc = gradeLocais(TabLoc, "GridLoc", 3);
        // Column 0 holds the id of the row. It is hidden from the user but read by BtnMapa2Click.
        GridLoc->setColumnHidden(0, true);
        v->addWidget(GridLoc);
        v->addStretch(1);
    }

    // Description viewer.
    TabWeb = pagina("TabWeb");
    {
        auto *v = new QVBoxLayout(TabWeb);
        BtnWebRetun = nomeadoLocais(new QPushButton(QStringLiteral("Voltar"), TabWeb), "BtnWebRetun");
        WebBrowser1 = nomeadoLocais(new QTextBrowser(TabWeb), "WebBrowser1");
        v->addWidget(BtnWebRetun, 0, Qt::AlignLeft);
        v->addWidget(WebBrowser1, 1);
    }

    // Potions and scrolls.
    TabPots = pagina("TabPots");
    {
        auto *v = new QVBoxLayout(TabPots);
        auto *topo = topoLocais(TabPots, BtnReturn4, "BtnReturn4", QStringLiteral("Poções e Pergaminhos"));
        v->addLayout(topo);
        GridPots = gradeLocais(TabPots, "GridPots", 8);
        v->addWidget(GridPots, 1);
    }
    // Both objects are given the whole form, so they come after all the pages are built; the
    // offers page also needs the shop page to exist.
    PaginaOfertas = new TPaginaOfertas(*this, vEstado, *PaginaComercio);
    PaginaBusca = new TPaginaBusca(*this, vEstado);
    PaginaBusca->Alerta = [this](const QString &t) { Alerta(t); };
    PaginaBusca->OK = [this](const QString &t) {
        if (Mensagem) {
            Mensagem->Sobre(this);
            Mensagem->OK(t);
        }
    };
    PaginaBusca->Erro = [this](const QString &t) {
        if (!Mensagem)
            return Uteis::AppendError(t);
        Mensagem->Sobre(this);
        Mensagem->Erro(t);
    };
    PaginaBusca->Pergunta = [this](const QString &t, const QString &tag, int pergunta) {
        if (!Mensagem)
            return;
        Mensagem->Sobre(this);
        Mensagem->TagString = tag;
        Mensagem->Pergunta(t, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), pergunta);
    };
    // Set only now because PaginaBusca is made after the shop and city pages.
    PaginaComercio->VerificaComercios = [this] { PaginaBusca->VerificaComercios(); };
    PaginaCidade->VerificaComercios = [this] { PaginaBusca->VerificaComercios(); };

    // A child of the form that is in no layout, so it can float over the pages. FormShow gives it
    // its place.
    PAguarde = nomeadoLocais(new QFrame(this), "PAguarde");
    PAguarde->setFrameShape(QFrame::StyledPanel);
    PAguarde->setAutoFillBackground(true);
    lblStatus = nomeadoLocais(new QLabel(PAguarde), "lblStatus");
    lblStatus->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(PAguarde))->addWidget(lblStatus);
    PAguarde->hide();

    // TShowTimer and TResizeTimer stop their own timer first, so each start runs them once.
    // Starting a running timer begins its wait again, and so a stream of resize events ends in a
    // single layout pass.
    TShow = Shell::Temporizador(this, "TShow", 500);
    TResize = Shell::Temporizador(this, "TResize", 500);
    TComercios = Shell::Temporizador(this, "TComercios", 250);
    connect(TShow, &QTimer::timeout, this, &TFrmLocais::TShowTimer);
    connect(TComercios, &QTimer::timeout, PaginaBusca, &TPaginaBusca::TComerciosTimer);
    connect(TResize, &QTimer::timeout, this, &TFrmLocais::TResizeTimer);
    // A page's grids take their widths once the page is on screen.
    connect(TabControl1, &QStackedWidget::currentChanged, this, [this] {
        // While TShow is pending the layout pass must wait: TResizeTimer also unlocks the pages
        // and hides the waiting panel, which would be too early. TShowTimer starts TResize itself
        // when it is done.
        if (vMostrado && !TShow->isActive())
            TResize->start();
    });

    connect(BtnClose, &QPushButton::clicked, this, &TFrmLocais::BtnCloseClick);
    for (QPushButton *b : {BtnReturn1, BtnReturn2, BtnReturn3})
        connect(b, &QPushButton::clicked, this, &TFrmLocais::BtnReturn1Click);
    // The offers tab goes back by the return tag, as the description page does.
    connect(BtnReturn4, &QPushButton::clicked, this, &TFrmLocais::BtnWebRetunClick);
    connect(BtnMundo, &QPushButton::clicked, this, &TFrmLocais::BtnMundoClick);
    connect(BtnMunView, &QPushButton::clicked, this, &TFrmLocais::BtnMunWebClick);
    connect(BtnMapa, &QPushButton::clicked, this, &TFrmLocais::BtnMapaClick);
    connect(SpeedButton5, &QPushButton::clicked, this, &TFrmLocais::BtnMapaClick);
    connect(BtnMapa2, &QPushButton::clicked, this, &TFrmLocais::BtnMapa2Click);
    connect(BtnCidades, &QPushButton::clicked, this, &TFrmLocais::BtnCidadesClick);
    connect(BtnLocais, &QPushButton::clicked, this, &TFrmLocais::BtnLocaisClick);
    connect(BtnMunLoc, &QPushButton::clicked, this, &TFrmLocais::BtnMunLocClick);
    connect(BtnAddMCC, &QPushButton::clicked, this, &TFrmLocais::BtnAddMCCClick);
    for (QPushButton *b : {BtnMunLocCit, BtnlocCit2})
        connect(b, &QPushButton::clicked, PaginaCidade, &TPaginaCidade::BtnCitLocClick);
    connect(BtnCitView, &QPushButton::clicked, PaginaCidade, &TPaginaCidade::BtnCitWebClick);
    connect(BtnViajando, &QPushButton::clicked, this, &TFrmLocais::BtnViajandoClick);
    connect(BtnBarco, &QPushButton::clicked, this, &TFrmLocais::BtnBarcoClick);

    // The grids' header rows in the theme's colour, the regions' included.
    for (QTableWidget *g : {GridLocPDM, GridLoc, GridPots})
        g->setItemDelegate(new TCabecalhoGrade(g));
    TPaginaMundo::RegistraRespostas();
    TPaginaComercio::RegistraRespostas();

    // The pages other parts install stand in for the form's own (tests put fakes there).
    vPaginas = Locais::Paginas();
    if (!vPaginas.mundo)
        vPaginas.mundo = PaginaMundo;
    if (!vPaginas.cidade)
        vPaginas.cidade = PaginaCidade;
    if (!vPaginas.comercios)
        vPaginas.comercios = PaginaComercio;
    if (!vPaginas.ofertas)
        vPaginas.ofertas = PaginaOfertas;
    // The map gets no page of the form's own, so vPaginas.mapa may stay null and AbreMapa has to
    // look further.
    if (!vPaginas.busca)
        vPaginas.busca = PaginaBusca;
    // The delete question's "Sim" deletes the city whose id it carries; "Não" does nothing.
    // Registered with the world page's answers, which clear the form's on every build.
    Respostas().Registrar(kPerguntaExcluirCidade, 1, QStringLiteral("FrmLocais"), [](const TContextoResposta &r) {
        // The answer captures no form and goes through the global pointer, because the form that
        // asked may have been closed or replaced before the reply arrives.
        if (FrmLocais)
            FrmLocais->PaginaCidade->DeletaCidade(r.tagString);
    });
    Respostas().Registrar(kPerguntaExcluirCidade, 3, QStringLiteral("FrmLocais"), [](const TContextoResposta &) {});
    // Neither editing nor buying until the staged start has decided.
    MostraModo(false);
    // MostraModo(false) has just shown the two buying rows, so they must be hidden after that call
    // and not before it.
    LayComprar->hide();
    LayIrITM->hide();
    // The ids start at "0"; the staged start reads the campaign's.
    if (Locais::DaLoja(vEstado.chamador))
        ActLoc();
    else
        ActAbre();
}

// The pointer is cleared only if it names this form, so the end of another instance leaves the
// current one reachable.
TFrmLocais::~TFrmLocais()
{
    if (FrmLocais == this)
        FrmLocais = nullptr;
}

// Gives the object name of the current page by asking which page lies inside the stack's current
// wrapper; the result is empty when none does.
QString TFrmLocais::Pagina() const
{
    for (QWidget *p : {TabAbre, TabMundo, TabCidade, TabOutros, TabLoc, TabWeb, TabPots})
        if (TabControl1->currentWidget()->isAncestorOf(p))
            return p->objectName();
    return QString();
}

namespace {

// Finds the wrapper that contains the page and selects its index: pages are numbered from 0 in the
// order they were made, so TabLoc, the fifth, gives 4. A real change fires currentChanged, which
// may start a layout pass; selecting the current page again fires nothing.
void mostraPaginaLocais(QStackedWidget *tab, QWidget *pagina)
{
    for (int i = 0; i < tab->count(); ++i)
        if (tab->widget(i)->isAncestorOf(pagina))
            tab->setCurrentIndex(i);
}

}

void TFrmLocais::ActAbre() { mostraPaginaLocais(TabControl1, TabAbre); }
void TFrmLocais::ActMundo() { mostraPaginaLocais(TabControl1, TabMundo); }
void TFrmLocais::ActCidade() { mostraPaginaLocais(TabControl1, TabCidade); }
void TFrmLocais::ActLocais() { mostraPaginaLocais(TabControl1, TabOutros); }
void TFrmLocais::ActLoc() { mostraPaginaLocais(TabControl1, TabLoc); }
void TFrmLocais::ActWeb() { mostraPaginaLocais(TabControl1, TabWeb); }
void TFrmLocais::ActPots() { mostraPaginaLocais(TabControl1, TabPots); }

// FormShow runs once per form. Spontaneous events come from the window system, for instance when a
// minimised window is restored, and vMostrado keeps out a later hide and show.
void TFrmLocais::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    if (!ev->spontaneous() && !vMostrado)
        FormShow();
}

// First stage of the start. It puts the pages in their starting state and leaves the database work
// to TShow, so that the window can paint the waiting panel first. FormReady and vMostrado turn
// true only at the end, and until then the resizes that happen here start no layout pass.
void TFrmLocais::FormShow()
{
    traceLocais("FormShow");
    TSessao &s = Sessao();
    TabControl1->setEnabled(false);
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QLatin1Char(')'));
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    // The panel leaves a quarter of the width free on each side and a third of the height above
    // and below: on an 800 by 600 form it sits at 200, 200 and measures 400 by 200. SetSize comes
    // before it because the numbers depend on the final size.
    PAguarde->setGeometry(rect().adjusted(width() / 4, height() / 3, -width() / 4, -height() / 3));
    PAguarde->raise();
    PAguarde->show();
    lblStatus->setText(QStringLiteral("Montando Formulário"));

    // The casts give the list one element type; a mix of QWidget and QPushButton pointers would
    // not compile.
    for (QWidget *w : {LayScroll1, LayScroll2, static_cast<QWidget *>(BtnMunView), static_cast<QWidget *>(BtnCitView),
                       PaginaBusca->LayCitDef, static_cast<QWidget *>(BtnMunDel), static_cast<QWidget *>(BtnCitDel), LayHistLoc,
                       static_cast<QWidget *>(BtnInfITM)})
        w->hide();
    // The city page's current-city command is the master's; a city load enables it.
    LayDefine->setVisible(s.vMestre);
    EdtMunNm->setEnabled(false);
    CmbMunComum->setEnabled(false);
    LayEditar->setEnabled(false);
    LayPDMs->show();
    LayItens->show();
    // Row 0 is the header row here too, so the titles are ordinary cells.
    celulaLocais(GridCRE, 0, 0, QStringLiteral("NOME"));
    celulaLocais(GridCRE, 0, 1, QStringLiteral("TIPO"));
    celulaLocais(GridCRE, 0, 2, QStringLiteral("LOCALIZADO EM"));

    // A player travels with the party only by boat from his page; the road row is the master's.
    LayBtnVia->setVisible(vEstado.chamador != QLatin1String("FrmPersona"));
    BtnBarco->show();
    vEstado.loja = false;
    vEstado.sorteioEstoque = false;
    BtnAddMCC->setVisible(s.vMestre);
    // Under this purchase rule the price controls disappear and the label has a longer text, so
    // its fixed width goes from 39 to 85. Both branches set everything, so neither depends on what
    // was there before.
    if (Campanha().vCompra == QLatin1String("LojaSOP")) {
        LayPrct->hide();
        LbPrct->setText(QStringLiteral("Preço Normal"));
        LbPrct->setFixedWidth(85);
    } else {
        LayPrct->show();
        LbPrct->setText(QStringLiteral("Preço"));
        LbPrct->setFixedWidth(39);
    }
    // A form opened for the shop stays on the search page that the constructor selected; the
    // others begin at the menu.
    if (!Locais::DaLoja(vEstado.chamador))
        ActAbre();
    lblStatus->setText(QStringLiteral("Buscando Informações"));
    LbMundo->setText(QStringLiteral("Mundo ou Plano"));
    LbCidade->setText(QStringLiteral("Cidade"));
    TShow->start();
    s.FormReady = true;
    vMostrado = true;
    traceLocais("FormShow_End");
}

// Second stage of the start: reads the two ids, loads what they name, settles the mode and hands
// over to TResize for the last stage.
void TFrmLocais::TShowTimer()
{
    traceLocais("TShowTimer");
    TShow->stop();
    // The campaign's world and the party's city; the campaign id reaches SQL as a number.
    if (const auto cmp = Uteis::IdValido(Sessao().vID_CMP)) {
        try {
            const QString linha =
                Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("campanha"), QStringLiteral("ID_MUN,ID_CIT"),
                                  QStringLiteral("ID = ") + QString::number(*cmp), QStringLiteral("1"));
            vEstado.idMundo = Uteis::GetTag(linha, QStringLiteral("ID_MUN"));
            vEstado.idCidade = Uteis::GetTag(linha, QStringLiteral("ID_CIT"));
        } catch (const std::exception &e) {
            // After a failed read both ids are cleared, so nothing is loaded below. An editing
            // start then opens with no world or city, and a consulting one stops at the alert in
            // ModoInicial.
            Uteis::AppendError(QStringLiteral("TFrmLocais.TShowTimer: ") + QString::fromUtf8(e.what()));
            vEstado.idMundo.clear();
            vEstado.idCidade.clear();
        }
    } else {
        vEstado.idMundo.clear();
        vEstado.idCidade.clear();
    }
    // The world is loaded before the city because the city page's callbacks take the world's name,
    // plane and deities from the world page's controls.
    if (Locais::TemDigito(vEstado.idMundo) && vPaginas.mundo)
        vPaginas.mundo->LocMun(vEstado);
    if (Locais::TemDigito(vEstado.idCidade) && vPaginas.cidade)
        vPaginas.cidade->LocCit(vEstado);
    ModoInicial();
    lblStatus->setText(QStringLiteral("Redimensionando"));
    // Started on every path, also after a failed read or a consulting start that stopped, since
    // the pages are unlocked in TResizeTimer.
    TResize->start();
    traceLocais("TShowTimer_End");
}

// Settles the mode once the ids are known. Editing needs neither id; consulting needs both, and
// when both are missing just the alert about the world appears, as that check returns first.
void TFrmLocais::ModoInicial()
{
    const bool edicao = !vEstado.Consulta();
    // A consult start that stops leaves the pages as made: nothing to edit, nothing to buy.
    if (!edicao) {
        if (!Locais::TemDigito(vEstado.idMundo))
            return Alerta(QStringLiteral("O Mestre não definiu um mundo!"));
        if (!Locais::TemDigito(vEstado.idCidade))
            return Alerta(QStringLiteral("O Mestre não definiu uma Cidade!"));
    }
    MostraModo(edicao);
    if (edicao)
        return;
    EdtContendo->clear();
    if (Locais::DaLoja(vEstado.chamador)) {
        // tipoBusca records what the search grid is listing. The add and map buttons of that page
        // decide by it later, so it must be set with each search.
        vEstado.tipoBusca = QStringLiteral("GetLoc");
        Localiza(QStringLiteral("Comércio"));
        ActLoc();
        EdtContendo->setFocus();
    }
}

// Switches the shop page between editing and buying. Each control is set for both cases, so the
// method can run again in either direction: the constructor calls it with false before the mode is
// known, and ModoInicial calls it with the real one.
void TFrmLocais::MostraModo(bool edicao)
{
    for (QWidget *w : {LayLocSort, static_cast<QWidget *>(BtnLocSrtNm), static_cast<QWidget *>(BtnLocWeb), LaySetPDM,
                       LaySetITM, LaySalvLoc, LayImg, static_cast<QWidget *>(BtnLocDel),
                       static_cast<QWidget *>(BtnLocMun2), static_cast<QWidget *>(BtnlocCit2)})
        w->setVisible(edicao);
    CmbLocTP->setEnabled(edicao);
    LayComprar->setVisible(!edicao);
    LayIrITM->setVisible(!edicao);
    EdtLocNm->setReadOnly(!edicao);
    GridLocPDM->setEditTriggers(edicao ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
    MemHistLoc->setReadOnly(!edicao);
    LayPDMs->setFixedHeight(edicao ? 160 : 120);
    // Comes last, so what the shop page sets for the mode stands over the lines above.
    PaginaComercio->Modo(edicao);
}

void TFrmLocais::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    FormResize();
}

void TFrmLocais::FormResize()
{
    // Only a shown form re-lays itself: a resize while it is being made does nothing.
    if (vMostrado && Sessao().FormReady)
        TResize->start();
}

// Last stage of the start, and also the layout pass after a resize or a change of page. It must
// therefore be harmless to repeat: widths and titles are set anew from the current size, not
// adjusted from the previous ones.
void TFrmLocais::TResizeTimer()
{
    TResize->stop();
    if (isVisible())
        Aparencia::GetSize(this);
    const int w = width(), h = height();
    // Half the form's height less 96, but at least 80: a height of 600 gives 204, while 300 would
    // give 54 and is raised to 80.
    GridLoc->setFixedHeight(std::max(80, arredondaLocais(h / 2.0) - 96));
    const int meia = arredondaLocais((w - 30) / 2.0);
    // Half-width panels and labels are found by a piece of their object name, including those that
    // the page objects made. A new one joins by its name alone, and renaming one takes it out of
    // the layout. With a form 830 wide each gets 400.
    for (QWidget *c : findChildren<QWidget *>()) {
        const QString n = c->objectName();
        if (n.contains(QLatin1String("LayDiv2")) || (n.contains(QLatin1String("LbDiv2")) && qobject_cast<QLabel *>(c)))
            c->setFixedWidth(meia);
    }
    // Splits the grid's width, less 30 pixels, into `divisor` parts and gives each column its
    // share. A grid 430 wide with divisor 8 has parts of 50, so 3, 2, 3 become 150, 100 and 150.
    // Fractions are cut off, so the sum cannot exceed the space.
    auto colunas = [](QTableWidget *g, double divisor, std::initializer_list<int> ks) {
        int i = 0;
        for (int k : ks)
            g->setColumnWidth(i++, int((g->width() - 30) / divisor * k));
    };
    colunas(GridCRE, 8, {3, 2, 3});
    // The city page makes these widgets, so they are looked up by name and each lookup is tested;
    // one that is not there is passed over.
    if (auto *racas = findChild<QTableWidget *>(QStringLiteral("GridRacas")))
        if (auto *lay = findChild<QWidget *>(QStringLiteral("LayRacas")))
            racas->setColumnWidth(0, lay->width());
    // Takes its width from a label that the loop above has just sized, so it has to come after
    // that loop.
    if (auto *templo = findChild<QTableWidget *>(QStringLiteral("GridTemplo"))) {
        if (auto *lb = findChild<QLabel *>(QStringLiteral("LbDiv2_8")))
            templo->setFixedWidth(lb->width());
        templo->setColumnWidth(0, templo->width() - 25);
    }
    if (auto *org = findChild<QTableWidget *>(QStringLiteral("GridOrg")))
        org->setColumnWidth(0, org->width() - 25);
    // Half the panel less 80, and not below 0, as a widget cannot have a negative width: 500 gives
    // 170, while 120 would give -20 and becomes 0.
    if (auto *local = findChild<QWidget *>(QStringLiteral("LayLocal")))
        for (const char *n : {"LbMun", "LayMun"})
            if (auto *c = findChild<QWidget *>(QLatin1String(n)))
                c->setFixedWidth(std::max(0, local->width() / 2 - 80));
    if (auto *pdm = findChild<QTableWidget *>(QStringLiteral("GridPDM")))
        colunas(pdm, 7, {2, 2, 3});
    // Three shares for a grid of four columns: the last one, "sx", keeps the width it has.
    colunas(GridLocPDM, 7, {2, 2, 3});
    const QStringList cabecaPDM{QStringLiteral("CARGO"), QStringLiteral("RAÇA"), QStringLiteral("NOME"),
                                QStringLiteral("sx")};
    // The titles are written on every pass, so the header row comes back even if its cells were
    // cleared since the last one.
    for (int c = 0; c < cabecaPDM.size(); ++c)
        celulaLocais(GridLocPDM, 0, c, cabecaPDM[c]);
    // Columns 2 and 4 get no title here. Column 2 is the one BtnComprarClick checks for a digit
    // before it buys.
    celulaLocais(GridItens, 0, 0, QStringLiteral("ITEM"));
    celulaLocais(GridItens, 0, 1, QStringLiteral("QTDE"));
    celulaLocais(GridItens, 0, 3, QStringLiteral("VALOR"));
    celulaLocais(GridItens, 0, 5, QStringLiteral("TIPO"));
    celulaLocais(GridItens, 0, 6, QStringLiteral("CUSTOM"));
    GridItens->setColumnHidden(3, false);
    // The item name takes what the other columns leave. Above 500 pixels it gives up 295, so a
    // grid of 700 has a name column of 405; at 500 or less it gives up 145, so 400 leaves 255.
    // Columns 1 and 3 use 120 of that.
    GridItens->setColumnWidth(0, GridItens->width() - (GridItens->width() > 500 ? 295 : 145));
    GridItens->setColumnWidth(1, 40);
    GridItens->setColumnWidth(3, 80);
    GridPots->setColumnWidth(1, GridPots->width() - 253);
    celulaLocais(GridPots, 0, 0, QStringLiteral("ID_MAG"));
    celulaLocais(GridPots, 0, 1, QStringLiteral("MAGIA"));
    const char *pots[] = {"POÇÃO", "PERG", "CONJ"};
    // Each kind has a pair of columns after the first two: i = 0 fills 2 and 3, i = 1 fills 4 and
    // 5, and i = 2 fills 6 and 7, the last of the eight.
    for (int i = 0; i < 3; ++i) {
        celulaLocais(GridPots, 0, 2 + 2 * i, QStringLiteral("qtd"));
        celulaLocais(GridPots, 0, 3 + 2 * i, QString::fromUtf8(pots[i]));
    }
    // Lifts the lock that FormShow set. On later passes the pages are already enabled and the
    // panel hidden, so both lines change nothing.
    TabControl1->setEnabled(true);
    PAguarde->hide();
    // The field is visible only when the search page is the current one, so the other pages keep
    // their focus.
    if (EdtContendo->isVisible())
        EdtContendo->setFocus();
}

// GetSize is called while the form is still on screen, before close() hides it. Closing goes
// through closeEvent to FormClose, which stops the timers.
void TFrmLocais::BtnCloseClick()
{
    traceLocais("BtnCloseClick");
    if (isVisible())
        Aparencia::GetSize(this);
    close();
}

// Shared by the back buttons of the world, city and shop pages. The state decides whether going
// back means the menu or, as VoltaFecha reports, leaving the form.
void TFrmLocais::BtnReturn1Click()
{
    traceLocais("BtnReturn1Click");
    if (!Locais::VoltaFecha(vEstado))
        return ActAbre();
    if (isVisible())
        Aparencia::GetSize(this);
    close();
}

void TFrmLocais::BtnWebRetunClick()
{
    // The offers tab goes back as the description page does.
    PaginaBusca->BtnWebRetunClick();
}

// Falls back to the error log when there is no message form, so the text is kept. Returning void
// lets callers stop with "return Alerta(...)".
void TFrmLocais::Alerta(const QString &texto)
{
    if (Mensagem) {
        Mensagem->Sobre(this);
        Mensagem->Alerta(texto);
    } else {
        Uteis::AppendError(texto);
    }
}

void TFrmLocais::Indisponivel(const QString &oQue) { Vizinhos::SemLigacao(oQue); }

// Runs the search for `tipo` with the current state, and nothing more: setting tipoBusca, showing
// the search page and moving the focus are left to the caller.
void TFrmLocais::Localiza(const QString &tipo)
{
    if (!vPaginas.busca)
        return Indisponivel(QStringLiteral("A busca de locais"));
    vPaginas.busca->Localiza(vEstado, tipo);
}

// The search page builds the description from vEstado, so a caller must set tipoBusca and the ids
// before calling.
void TFrmLocais::Html()
{
    if (!vPaginas.busca)
        return Indisponivel(QStringLiteral("A página de descrição"));
    vPaginas.busca->Html(vEstado);
}

// Carries out a step that the Locais functions chose, which keeps the decision apart from the
// widgets. The alert and the return tag come before the action, so a step can warn and still go
// on, or warn and do nothing more with TAcao::Nada.
void TFrmLocais::Executa(const Locais::TPassoMenu &p)
{
    if (!p.alerta.isEmpty())
        Alerta(p.alerta);
    // A negative tag means "leave it as it is"; 0 is a real value and is stored.
    if (p.tagRetorno >= 0)
        vEstado.tagRetorno = p.tagRetorno;
    using Locais::TAcao;
    switch (p.acao) {
    case TAcao::Nada: return;
    case TAcao::PaginaMundo: return ActMundo();
    case TAcao::PaginaCidade: return ActCidade();
    case TAcao::BuscaMundo: return BtnMunLocClick();
    case TAcao::BuscaCidade:
    case TAcao::BuscaLocal:
        // A player looking for his city's shops keeps what he typed.
        if (p.acao == TAcao::BuscaCidade || vEstado.chamador != QLatin1String("FrmPersona"))
            EdtContendo->clear();
        vEstado.tipoBusca = p.acao == TAcao::BuscaCidade ? QStringLiteral("GetCit") : QStringLiteral("GetLoc");
        Localiza(p.acao == TAcao::BuscaCidade ? QStringLiteral("Cidade") : QStringLiteral("Comércio"));
        ActLoc();
        EdtContendo->setFocus();
        return;
    case TAcao::WebMundo:
    case TAcao::WebCidade:
        vEstado.tipoBusca = p.acao == TAcao::WebMundo ? QStringLiteral("GetMun") : QStringLiteral("GetCit");
        ActWeb();
        Html();
        return;
    case TAcao::Mapa: return AbreMapa();
    }
}

// The click handlers of the menu decide nothing themselves: a Locais function picks the step from
// the state, here also from whether the user is the master, and Executa performs it.
void TFrmLocais::BtnMundoClick()
{
    traceLocais("BtnMundoClick");
    Executa(Locais::BotaoMundo(vEstado, Sessao().vMestre));
}

void TFrmLocais::BtnCidadesClick()
{
    traceLocais("BtnCidadesClick");
    Executa(Locais::BotaoCidades(vEstado));
}

void TFrmLocais::BtnLocaisClick()
{
    traceLocais("BtnLocaisClick");
    Executa(Locais::BotaoComercios(vEstado));
}

// Used by the world page's button and by Executa for TAcao::BuscaMundo, so both start from an
// empty search text.
void TFrmLocais::BtnMunLocClick()
{
    traceLocais("BtnMunLocClick");
    EdtContendo->clear();
    vEstado.tipoBusca = QStringLiteral("GetMun");
    Localiza(QStringLiteral("Mundo"));
    ActLoc();
    EdtContendo->setFocus();
}

// The return tag is reset so that going back from the description does not follow a tag left by an
// earlier step.
void TFrmLocais::BtnMunWebClick()
{
    traceLocais("BtnMunWebClick");
    vEstado.tagRetorno = 0;
    vEstado.tipoBusca = QStringLiteral("GetMun");
    ActWeb();
    Html();
}

void TFrmLocais::BtnMapaClick()
{
    traceLocais("BtnMapaClick");
    Executa(Locais::BotaoMapa(vEstado));
}

// When the search lists worlds, the selected row's id becomes the form's current world before the
// map opens; with no row selected it becomes "0". For other searches the world already in the
// state is used.
void TFrmLocais::BtnMapa2Click()
{
    traceLocais("BtnMapa2Click");
    if (vEstado.tipoBusca == QLatin1String("GetMun")) {
        const int r = GridLoc->currentRow();
        const QTableWidgetItem *id = r >= 0 ? GridLoc->item(r, 0) : nullptr;
        vEstado.idMundo = id ? id->text() : QStringLiteral("0");
    }
    Executa(Locais::BotaoMapaBusca(vEstado));
}

void TFrmLocais::AbreMapa()
{
    // The map checks its caller's name for the master's city tools; the form's own mode
    // was taken when it was made and does not change with it.
    TSessao &s = Sessao();
    // The name is added to the list in the session and does not replace it, so the names already
    // there are kept.
    s.CallingFormName = Uteis::ListInsertSorted(QStringLiteral("FrmLocais"), s.CallingFormName);
    const qint64 id = Locais::Numero(vEstado.idMundo);
    // An installed map page comes first, then the hook the campaign's neighbours share, and the
    // notice appears only when neither exists.
    if (vPaginas.mapa)
        return vPaginas.mapa->Abrir(id);
    if (VizinhosCampanha().Mapa)
        return VizinhosCampanha().Mapa(id);
    Indisponivel(QStringLiteral("O mapa do mundo"));
}

CidadeAtual::TRegistroCidade TFrmLocais::ClimaUltimaCidade()
{
    if (vPaginas.cidade)
        return vPaginas.cidade->Clima();
    // Without a city editor the last city is the party's, whose climate the record holds.
    return CidadeAtual::Le(
        Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("L"), QStringLiteral("Climas"), QStringLiteral("CitAtual")));
}

// Puts the party on the road or on a boat by giving the campaign the "no city" id and writing a
// travel record in place of the city's climate. All checks come before the first write. The order
// of the writes is the city id on the server, the copies in memory, the master document and then
// the log.
void TFrmLocais::Viajar(bool barco)
{
    TSessao &s = Sessao();
    if (!s.vMestre)
        return Alerta(QString::fromUtf8(Locais::kReservado));
    const QString falha = QString::fromUtf8(Locais::kFalhaSalvar);
    const auto cmp = Uteis::IdValido(s.vID_CMP);
    if (!cmp)
        return Alerta(falha);
    // The master document as this campaign's row holds it, so that the save writes only
    // the record and keeps every other key.
    IniStore &mst = Uteis::Store(Uteis::Doc::Mst);
    // The document is read again only if the one in memory did not come from this campaign's row,
    // and a failed read ends the journey before anything has been written.
    if (!mst.vemDe(QStringLiteral("campanha"), QStringLiteral("MESTRE"), *cmp) && !Uteis::LerMST())
        return Alerta(falha);
    const Locais::TViagem v = Locais::Viagem(barco);
    // Taken before the city and the record change, because the travel record below is made from
    // the climate of the last city.
    const CidadeAtual::TRegistroCidade ultima = ClimaUltimaCidade();
    try {
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), QString::number(*cmp),
                          QStringLiteral("ID_CIT"), QStringList{v.idCidade});
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.Viajar: ") + QString::fromUtf8(e.what()));
        return Alerta(falha);
    }
    // Reached only when the server took the new city, so a failed save leaves both copies in
    // memory as they were. The form and the campaign each keep one, and they must change together.
    vEstado.idCidade = v.idCidade;
    Campanha().vIdCidade = v.idCidade;
    Uteis::MemIniOp(mst, QStringLiteral("G"), QStringLiteral("Climas"), QStringLiteral("CitAtual"),
                    barco ? CidadeAtual::Barco(ultima) : CidadeAtual::Estrada(ultima));
    if (!Uteis::GravaMST())
        return Alerta(falha);
    try {
        // The log is the least part of the journey: by now everything else is saved, so a failure
        // here is noted in the error log and the success message still appears.
        Uteis::LogTurn(QString(), v.log);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.Viajar: ") + QString::fromUtf8(e.what()));
    }
    if (Mensagem) {
        Mensagem->Sobre(this);
        Mensagem->OK(v.mensagem);
    }
}

// Adds an entry of the kind that the search page is listing. The page is switched before the new
// entry is started, and tipoBusca is emptied, so the button does nothing again until another
// search sets it. For a new world the installed page is used; shops and cities go to the form's
// own pages.
void TFrmLocais::BtnAddMCCClick()
{
    traceLocais("BtnAddMCCClick");
    // A new shop starts as a tavern, the commonest kind.
    if (vEstado.tipoBusca == QLatin1String("GetLoc")) {
        vEstado.tipoBusca.clear();
        ActLocais();
        PaginaComercio->Novo(QStringLiteral("Taverna"));
        return;
    }
    if (vEstado.tipoBusca == QLatin1String("GetCit")) {
        vEstado.tipoBusca.clear();
        ActCidade();
        PaginaCidade->BtnCitAddClick();
        return;
    }
    if (vEstado.tipoBusca != QLatin1String("GetMun"))
        return;
    vEstado.tipoBusca.clear();
    ActMundo();
    if (vPaginas.mundo)
        vPaginas.mundo->BtnMunAddClick(vEstado);
}

void TFrmLocais::BtnViajandoClick()
{
    traceLocais("BtnViajandoClick");
    Viajar(false);
}

void TFrmLocais::BtnBarcoClick()
{
    traceLocais("BtnBarcoClick");
    Viajar(true);
}

void TFrmLocais::closeEvent(QCloseEvent *ev)
{
    FormClose();
    QWidget::closeEvent(ev);
}

// A timer still pending at this point would load data or lay out grids in a form that has been
// closed, so all three are stopped.
void TFrmLocais::FormClose()
{
    traceLocais("FormClose");
    TShow->stop();
    TResize->stop();
    TComercios->stop();
    vEstado.LimpaTextos();
}

// --- Buying and selling.

TFrmLocais::TVizinhosTroca &TFrmLocais::VizinhosTroca()
{
    // One set of hooks for the whole program, kept from one form to the next. The four left empty
    // are filled by the neighbouring forms and tested before each call; the item lookup has a
    // working default. The values follow the order of the struct's fields, so a new field must be
    // matched here.
    static TVizinhosTroca v{{}, {}, {}, {}, [](const QString &id, const QString &coluna) {
                                return Uteis::ItemLookup(id, coluna, QString());
                            }};
    return v;
}

namespace {
// A cell without an item reads as empty text, so callers need no null check of their own.
QString celulaTroca(const QTableWidget *g, int linha, int coluna)
{
    const QTableWidgetItem *i = g->item(linha, coluna);
    return i ? i->text() : QString();
}
}

// Keeps the quantity within the selected stock row. It stays out of the way while the form is
// being made or filled, and when no row (-1) or the header row (0) is selected.
void TFrmLocais::EdtQTDChange()
{
    const TSessao &s = Sessao();
    const int r = GridItens->currentRow();
    if (s.Crinado || !s.FormReady || s.vMontando || r < 1)
        return;
    // A value comes back only when the text has to change. setText fires this handler again, so
    // the corrected text must itself pass the limit for the calls to end.
    if (const auto q = TrocaLoja::LimitaQtde(EdtQTD->text(), celulaTroca(GridItens, r, 1)))
        EdtQTD->setText(*q);
}

// Buys from the selected stock row for the session's character. The header row and rows without a
// digit in column 2 are ignored. If the purchase fails, the error is shown and neither the hook
// nor the reload runs, so the grid stays as it was.
void TFrmLocais::BtnComprarClick()
{
    const int r = GridItens->currentRow();
    if (r < 1 || !Locais::TemDigito(celulaTroca(GridItens, r, 2)))
        return;
    traceLocais("BtnComprarClick");
    QStringList linha;
    // All seven cells are copied before the purchase because LocLocs later refills the grid, and
    // the purchase works on the row as the buyer saw it.
    for (int c = 0; c < 7; ++c)
        linha << celulaTroca(GridItens, r, c);
    // Disabled until the purchase has ended so that a second click cannot buy again; both error
    // paths below must enable it again too.
    BtnComprar->setEnabled(false);
    const TVizinhosTroca &v = VizinhosTroca();
    TrocaLoja::TCompra compra;
    try {
        // The key the stock row had when the shop was read; the server finds a moved one by name.
        compra = TrocaLoja::Comprar(vEstado.idLocal, r, linha, TrocaLoja::QtdeCompra(EdtQTD->text()), Sessao().vID_PER,
                                    CmbLocTP->currentText(), v.catalogo);
    } catch (const EServidor &e) {
        BtnComprar->setEnabled(true);
        Alerta(e.mensagem());
        return;
    } catch (const std::exception &e) {
        BtnComprar->setEnabled(true);
        Alerta(QString::fromUtf8(e.what()));
        return;
    }
    // The purchase is reported before the shop is read again, and only after the server has
    // accepted it.
    if (v.CompraFeita)
        v.CompraFeita(compra);
    // The stock as the server now holds it.
    PaginaComercio->LocLocs();
    EdtQTD->setText(QStringLiteral("1"));
    BtnComprar->setEnabled(true);
    // An item that still needs its conjuration goes on to another form, which gets this form's
    // name as its caller. The success message is left out on that path. Without the hook the
    // purchase ends with the usual message.
    if (TrocaLoja::Conjuracao(compra.item, compra.custom) && v.AbreConjuracao) {
        Sessao().CallingFormName = QStringLiteral("FrmLocais");
        Aparencia::GetSize(this);
        v.AbreConjuracao(TrocaLoja::DivideConjuracao(compra.custom));
        return;
    }
    if (Mensagem) {
        Mensagem->Sobre(this);
        Mensagem->OK(QStringLiteral("Item Adicionado Com Sucesso"));
    }
}

// Finishes a sale that the character's side began: the pending item goes to the shop now open in
// vEstado.idLocal. The form closes whatever the outcome, because it was opened for this one sale.
void TFrmLocais::ContinuaVenda()
{
    traceLocais("ContinuaVenda");
    const TVizinhosTroca &v = VizinhosTroca();
    const auto venda = v.VendaPendente ? v.VendaPendente() : std::nullopt;
    // No hook, no pending sale and a row id of 0 or less all count as nothing for sale.
    if (!venda || venda->idLinha <= 0) {
        Alerta(QStringLiteral("Nenhum item do personagem está à venda."));
        close();
        return;
    }
    try {
        // VendaFeita gets the percentage as text, and only once the sale has gone through; if
        // VenderParaLoja throws, the seller's side hears nothing and keeps the item.
        const int pct = TrocaLoja::VenderParaLoja(vEstado.idLocal, venda->idLinha, venda->qtde, venda->idItem, v.catalogo);
        if (v.VendaFeita)
            v.VendaFeita(QString::number(pct));
    } catch (const EServidor &e) {
        // Nothing moved: the item stays with the character.
        Alerta(QStringLiteral("A venda não foi feita: ") + e.mensagem());
    } catch (const std::exception &e) {
        Alerta(QStringLiteral("A venda não foi feita: ") + QString::fromUtf8(e.what()));
    }
    close();
}

namespace LocaisUi {

// The caller's name must already be in the session, because the constructor reads it. Any pointer
// to the earlier form is invalid after this call, so users should take the returned one or the
// global.
TFrmLocais *Abrir()
{
    // Each opening gets a fresh form for its caller; an open one goes.
    delete FrmLocais;
    FrmLocais = new TFrmLocais;
    Shell::MostrarFormulario(FrmLocais);
    return FrmLocais;
}

// Stores the openers that other forms call, so that they can open this one without knowing its
// class. The functions set here make a form only when they are called.
void LigarAbridores()
{
    // The campaign form and the identity page (through its own hook) have set their name.
    VizinhosCampanha().Locais = [] { Abrir(); };
    Shell::Abridores().Locais = [] { Abrir(); };
    // The world map: the campaign's neighbours (the identity page) and this form's map buttons.
    MapaUi::LigarAbridores();
    // The item form passes the mode it wants as the caller's name. It must be stored before Abrir,
    // because the new form takes its mode from that name while it is being made.
    TFrmItens::Ligacoes().AbreLoja = [](TFrmItens &, const QString &modo) {
        Sessao().CallingFormName = modo;
        Abrir();
    };
}

// May be called with no form open, as deleting a null pointer does nothing.
void Destruir()
{
    MapaUi::Destruir();
    delete FrmLocais;
    FrmLocais = nullptr;
}

}

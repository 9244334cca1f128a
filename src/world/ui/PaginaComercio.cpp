/*
 * Runs the shop editor of the places form: it builds controls into containers the form made,
 * loads, saves and deletes a shop through Comercio, and draws its name, keepers and stock. The
 * grids are the working copy: rows are read into string lists, changed by Comercio or Populacao
 * and written back, row 0 being the title. Id, owner, search mode and draw flag live in the shared
 * vEstado, and the item being added travels in Sessao().vItem. CmbLocTPChange starts a new shop,
 * so a load must hold it back. The generator runs in order: type defaults, keepers, name, stock.
 */
#include "PaginaComercio.h"

#include "CabecalhoGrade.h"
#include "Campanha.h"
#include "Campos.h"
#include "Conexao.h"
#include "Consulta.h"
#include "IBancoRegras.h"
#include "DocumentoCidade.h"
#include "DocumentoMundo.h"
#include "EstadoLocais.h"
#include "FrmLocais.h"
#include "PaginaBusca.h"
#include "Respostas.h"
#include "GeradorLoja.h"
#include "PopulacaoCidade.h"
#include "Sessao.h"
#include "SorteioEstoque.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "Dice.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Entries are traced under the form's name, TFrmLocais, not under this class.
void traceComercio(const char *metodo) { Uteis::Trace(QStringLiteral("TFrmLocais.") + QLatin1String(metodo)); }

// Returns the widget it names, so that creating, naming and storing a control fit in one
// expression.
template <class W>
W *nomeComercio(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// A cell that never received an item has a null pointer in the grid; it reads as empty text here,
// so callers need no check of their own.
QString celulaComercio(const QTableWidget *g, int l, int c)
{
    const QTableWidgetItem *i = g->item(l, c);
    return i ? i->text() : QString();
}

// A grid's data rows (row 0 is the title row), each `colunas` wide.
QList<QStringList> linhasComercio(const QTableWidget *g, int colunas)
{
    QList<QStringList> r;
    for (int l = 1; l < g->rowCount(); ++l) {
        QStringList linha;
        for (int c = 0; c < colunas; ++c)
            linha << celulaComercio(g, l, c);
        r << linha;
    }
    return r;
}

// Writes the data rows below the title: three rows make a grid of four, and an empty list leaves
// the title row alone. The grid's column count rules, so a short row is filled up with empty cells
// and surplus values are dropped. Row 0 itself is not written.
void mostraLinhasComercio(QTableWidget *g, const QList<QStringList> &linhas)
{
    g->setRowCount(linhas.size() + 1);
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < g->columnCount(); ++c) {
            auto *i = new QTableWidgetItem(c < linhas[l].size() ? linhas[l][c] : QString());
            // The keepers' grid goes through this function too, so the right alignment is tied to
            // the stock grid by its object name; renaming that grid would lose it.
            if (g->objectName() == QLatin1String("GridItens") && c == Comercio::ScValor)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(l + 1, c, i);
        }
}

// Handed as a callback to Comercio::Reprecifica and Comercio::Adiciona, which get an item's
// SIMILAR field through it.
QString similarComercio(const QString &id) { return Uteis::ItemLookup(id, QStringLiteral("SIMILAR"), QString()); }

// Kept as plain bytes, so it has to go through QString::fromUtf8 where it is shown.
const char *const kSemTipo = "Defina primeiro o tipo de loja!";

}

// Expects the form's own widgets and containers to exist already, since it fills them and reads
// the tab's layout. The page is a child of the form and goes with it. Signals are connected only
// after the controls have their first values, so that setting these runs none of the handlers
// below.
TPaginaComercio::TPaginaComercio(TFrmLocais &form, Locais::TEstadoLocais &estado)
    : QObject(&form), vForm(form), vEstado(estado)
{
    QWidget *aba = form.TabOutros;
    form.CmbLocTP->addItems(Comercio::NomesLoja());
    // Adding items to an empty combo selects the first one; going back to -1 leaves the type
    // undefined, which is what SemTipo tests.
    form.CmbLocTP->setCurrentIndex(-1);
    form.CmbLocTP->setPlaceholderText(QStringLiteral("Tipo de comércio"));
    form.EdtLocNm->setPlaceholderText(QStringLiteral("Nome do comércio"));

    // Settings of the stock: range, limit, quality, curses and price level.
    LayLocCfg = nomeComercio(new QWidget(aba), "LayLocCfg");
    {
        auto *linhas = new QVBoxLayout(LayLocCfg);
        linhas->setContentsMargins(0, 0, 0, 0);
        auto *h = new QHBoxLayout;
        auto *h2 = new QHBoxLayout;
        linhas->addLayout(h);
        linhas->addLayout(h2);
        auto numero = [&](const char *nome, int largura) {
            auto *e = nomeComercio(new QLineEdit(LayLocCfg), nome);
            e->setFixedWidth(largura);
            return e;
        };
        EdtDiv1 = numero("EdtDiv1", 40);
        EdtDiv2 = numero("EdtDiv2", 40);
        EdtLimite = numero("EdtLimite", 90);
        // The range and the limit are not typed by the user: CmbLocTPChange fills them from the
        // shop's type.
        for (QLineEdit *e : {EdtDiv1, EdtDiv2, EdtLimite})
            e->setReadOnly(true);
        h->addWidget(new QLabel(QStringLiteral("Variação de Itens de"), LayLocCfg));
        h->addWidget(EdtDiv1);
        h->addWidget(new QLabel(QStringLiteral("a"), LayLocCfg));
        h->addWidget(EdtDiv2);
        h->addWidget(new QLabel(QStringLiteral("Limite por Item"), LayLocCfg));
        h->addWidget(EdtLimite);
        LayQuality = nomeComercio(new QWidget(LayLocCfg), "LayQuality");
        auto *q = new QHBoxLayout(LayQuality);
        q->setContentsMargins(0, 0, 0, 0);
        auto *grupo = new QButtonGroup(LayQuality);
        RbRuim = nomeComercio(new QRadioButton(QStringLiteral("Pobre"), LayQuality), "RbRuim");
        RbNormal = nomeComercio(new QRadioButton(QStringLiteral("Padrão"), LayQuality), "RbNormal");
        RbBom = nomeComercio(new QRadioButton(QStringLiteral("Boa"), LayQuality), "RbBom");
        for (QRadioButton *r : {RbRuim, RbNormal, RbBom}) {
            grupo->addButton(r);
            q->addWidget(r);
        }
        RbNormal->setChecked(true);
        // Quality and curses stay disabled until a type that allows them is chosen or loaded.
        LayQuality->setEnabled(false);
        h->addWidget(new QLabel(QStringLiteral("Preço"), LayLocCfg));
        CmbPct = nomeComercio(new QComboBox(LayLocCfg), "CmbPct");
        CmbPct->addItems(Comercio::Precos());
        // The starting level is found by its text, so the order of the price list may change
        // without moving the default.
        CmbPct->setCurrentIndex(Comercio::Precos().indexOf(QStringLiteral("100%")));
        h->addWidget(CmbPct);
        h->addStretch(1);
        h2->addWidget(new QLabel(QStringLiteral("Qualidade"), LayLocCfg));
        h2->addWidget(LayQuality);
        ChkAmaldicoados = new QCheckBox(QStringLiteral("Permitir Itens Amaldiçoados"), LayLocCfg);
        ChkAmaldicoados->setObjectName(QStringLiteral("ChkAmaldicoados"));
        ChkAmaldicoados->setEnabled(false);
        h2->addWidget(ChkAmaldicoados);
        h2->addStretch(1);
    }
    // Inserting at the index of LayLocSort puts the settings directly above the generator's row.
    if (auto *v = qobject_cast<QVBoxLayout *>(aba->layout()))
        v->insertWidget(v->indexOf(form.LayLocSort), LayLocCfg);

    // The generator's button beside the frame's random name.
    BtnLocSort = nomeComercio(new QPushButton(QStringLiteral("Gerar Comércio"), form.LayLocSort), "BtnLocSort");
    {
        auto *h = new QHBoxLayout(form.LayLocSort);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(BtnLocSort);
        h->addStretch(1);
    }

    // Keepers by hand. A grid, not a row: the name's refusal takes the line under the name
    // instead of a place beside it that the name would give up its width for.
    {
        auto *h = new QGridLayout(form.LaySetPDM);
        h->setContentsMargins(0, 0, 0, 0);
        CmbLocCrg = nomeComercio(new QComboBox(form.LaySetPDM), "CmbLocCrg");
        CmbLocCrg->setEditable(true);
        CmbLocCrg->addItems({QStringLiteral("Dono"), QStringLiteral("Atendente"), QStringLiteral("Ajudante"),
                             QStringLiteral("Segurança")});
        CmbLocRac = nomeComercio(new QComboBox(form.LaySetPDM), "CmbLocRac");
        CmbLocRac->setEditable(true);
        CmbLocRac->addItems(Cidade::Racas());
        EdtLocNmPDM = nomeComercio(new QLineEdit(form.LaySetPDM), "EdtLocNmPDM");
        EdtLocNmPDM->setPlaceholderText(QStringLiteral("Nome"));
        CmbLocSex = nomeComercio(new QComboBox(form.LaySetPDM), "CmbLocSex");
        CmbLocSex->addItems({QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("N")});
        BtnLocNmRef = nomeComercio(new QPushButton(QStringLiteral("Sortear"), form.LaySetPDM), "BtnLocNmRef");
        BtnLocNmRef->setToolTip(QStringLiteral("Sortear um nome pela raça e pelo sexo"));
        BtnAddPDM = nomeComercio(new QPushButton(QStringLiteral("Incluir"), form.LaySetPDM), "BtnAddPDM");
        BtnDelPDM = nomeComercio(new QPushButton(QStringLiteral("Retirar"), form.LaySetPDM), "BtnDelPDM");
        // Counts the columns in the order of the list below: role 0, race 1, name 2, and so on.
        int coluna = 0;
        for (QWidget *w : std::initializer_list<QWidget *>{CmbLocCrg, CmbLocRac, EdtLocNmPDM, BtnLocNmRef, CmbLocSex,
                                                            BtnAddPDM, BtnDelPDM})
            h->addWidget(w, 0, coluna++);
        // Column 2 is the name field, the only one that takes the spare width; moving it in the
        // list above means changing this number too.
        h->setColumnStretch(2, 1);
        // One short line, unwrapped: a wrapping label would have the tab's scroll area size
        // the page by its preferred height, past 768 pixels, instead of its minimum.
        Campos::Nota(EdtLocNmPDM)->setWordWrap(false);
    }

    // The stock's item fields and commands.
    {
        auto *h = new QHBoxLayout(form.LaySetITM);
        h->setContentsMargins(0, 0, 0, 0);
        EdtITM = nomeComercio(new QLineEdit(form.LaySetITM), "EdtITM");
        EdtITM->setReadOnly(true);
        EdtITM->setPlaceholderText(QStringLiteral("Item"));
        EdtITMQDT = nomeComercio(new QLineEdit(form.LaySetITM), "EdtITMQDT");
        EdtITMQDT->setPlaceholderText(QStringLiteral("0"));
        EdtITMQDT->setFixedWidth(60);
        Campos::Numerico(EdtITMQDT, 0, 99999);
        BtnAddITM = nomeComercio(new QPushButton(QStringLiteral("Adicionar"), form.LaySetITM), "BtnAddITM");
        BtnDelITM = nomeComercio(new QPushButton(QStringLiteral("Remover"), form.LaySetITM), "BtnDelITM");
        BtnLocITM = nomeComercio(new QPushButton(QStringLiteral("Buscar Itens"), form.LaySetITM), "BtnLocITM");
        BtnSorITM = nomeComercio(new QPushButton(QStringLiteral("Sortear"), form.LaySetITM), "BtnSorITM");
        BtnSorITM->setToolTip(QStringLiteral("Sortear o estoque pelo tipo, limite e quantidade de itens"));
        BtnPots = nomeComercio(new QPushButton(QStringLiteral("Poções e Pergaminhos"), form.LaySetITM), "BtnPots");
        // Shown only for a type whose settings have offers, by Opcoes or MostraValores.
        BtnPots->hide();
        h->addWidget(EdtITM, 1);
        h->addWidget(EdtITMQDT);
        for (QPushButton *b : {BtnAddITM, BtnDelITM, BtnLocITM, BtnSorITM, BtnPots})
            h->addWidget(b);
    }

    // Save, sharing, history, search.
    {
        auto *h = new QHBoxLayout(form.LaySalvLoc);
        h->setContentsMargins(0, 0, 0, 0);
        BtnLocSalvar = nomeComercio(new QPushButton(QStringLiteral("Salvar"), form.LaySalvLoc), "BtnLocSalvar");
        CmbLocComum = nomeComercio(new QComboBox(form.LaySalvLoc), "CmbLocComum");
        CmbLocComum->addItems(Locais::Compartilhamentos());
        CmbLocComum->setCurrentIndex(3);
        BtnHistLoc = nomeComercio(new QPushButton(QStringLiteral("História"), form.LaySalvLoc), "BtnHistLoc");
        BtnLocLoc = nomeComercio(new QPushButton(QStringLiteral("Localizar Comércios"), form.LaySalvLoc), "BtnLocLoc");
        h->addWidget(BtnLocSalvar);
        h->addWidget(CmbLocComum, 1);
        h->addWidget(BtnHistLoc);
        h->addWidget(BtnLocLoc);
    }

    // History and picture, in place of keepers and stock.
    {
        auto *v = qobject_cast<QVBoxLayout *>(form.LayHistLoc->layout());
        LbHistLoc = nomeComercio(new QLabel(QStringLiteral("História ou Peculiaridades do Local"), form.LayHistLoc),
                                 "LbHistLoc");
        EdtLocLink = nomeComercio(new QLineEdit(form.LayHistLoc), "EdtLocLink");
        EdtLocLink->setPlaceholderText(QStringLiteral("Endereço da imagem"));
        if (v) {
            v->insertWidget(0, LbHistLoc);
            v->addWidget(EdtLocLink);
        }
    }

    // Go-to.
    {
        auto *h = new QHBoxLayout(form.LayIrITM);
        h->setContentsMargins(0, 0, 0, 0);
        EdtLocITM = nomeComercio(new QLineEdit(form.LayIrITM), "EdtLocITM");
        BtnIRITM = nomeComercio(new QPushButton(QStringLiteral("Ir"), form.LayIrITM), "BtnIRITM");
        h->addWidget(new QLabel(QStringLiteral("Ir Para"), form.LayIrITM));
        h->addWidget(EdtLocITM, 1);
        h->addWidget(BtnIRITM);
    }

    QTableWidget *g = form.GridItens;
    g->setItemDelegate(new TCabecalhoGrade(g));
    // The hidden columns still hold data: Itens reads them with the rest, and the information
    // button takes the item's id from ScId.
    for (int c : {Comercio::ScId, Comercio::ScBase, Comercio::ScCustom})
        g->setColumnHidden(c, true);
    g->setColumnWidth(Comercio::ScItem, 250);
    g->setColumnWidth(Comercio::ScQtde, 40);
    g->setColumnWidth(Comercio::ScValor, 80);
    g->setColumnWidth(Comercio::ScClass, 150);
    // Five rows at least, so the tab at 1366x768 keeps room for the line of a keeper's
    // refusal without a scroll bar that would narrow every field.
    g->setMinimumHeight(150);
    form.GridLocPDM->setMinimumHeight(100);
    TituloItens();
    // The information button floats over the grid and is moved beside the clicked row, so it has
    // to be on top of the grid in the stacking order.
    form.BtnInfITM->raise();

    // currentIndexChanged also fires when code sets the index, so the combos' handlers check the
    // loading flags themselves. textEdited, used for the name and the go-to field, fires only on
    // typing, so a setText from code does not reach those handlers.
    connect(form.CmbLocTP, &QComboBox::currentIndexChanged, this, [this] { CmbLocTPChange(); });
    connect(CmbPct, &QComboBox::currentIndexChanged, this, [this] { CmbPctChange(); });
    connect(form.EdtLocNm, &QLineEdit::textEdited, this, [this] { EdtLocNmChange(); });
    connect(BtnLocSalvar, &QPushButton::clicked, this, &TPaginaComercio::BtnLocSalvarClick);
    connect(form.BtnLocDel, &QPushButton::clicked, this, &TPaginaComercio::BtnLocDelClick);
    connect(BtnHistLoc, &QPushButton::clicked, this, &TPaginaComercio::BtnHistLocClick);
    connect(form.BtnLocWeb, &QPushButton::clicked, this, &TPaginaComercio::BtnLocWebClick);
    connect(BtnLocLoc, &QPushButton::clicked, this, &TPaginaComercio::BtnLocLocClick);
    connect(BtnAddITM, &QPushButton::clicked, this, &TPaginaComercio::BtnAddITMClick);
    connect(BtnDelITM, &QPushButton::clicked, this, &TPaginaComercio::BtnDelITMClick);
    connect(BtnLocITM, &QPushButton::clicked, this, &TPaginaComercio::BtnLocITMClick);
    connect(BtnSorITM, &QPushButton::clicked, this, &TPaginaComercio::BtnSorITMClick);
    connect(form.BtnInfITM, &QPushButton::clicked, this, &TPaginaComercio::BtnInfITMClick);
    connect(BtnIRITM, &QPushButton::clicked, this, &TPaginaComercio::BtnIRITMClick);
    connect(EdtLocITM, &QLineEdit::textEdited, this, [this] { EdtLocITMKeyDown(); });
    connect(BtnAddPDM, &QPushButton::clicked, this, &TPaginaComercio::BtnAddPDMClick);
    connect(BtnDelPDM, &QPushButton::clicked, this, &TPaginaComercio::BtnDelPDMClick);
    connect(BtnLocNmRef, &QPushButton::clicked, this, &TPaginaComercio::BtnLocNmRefClick);
    connect(form.GridLocPDM, &QTableWidget::cellClicked, this, [this](int l) { GridLocPDMCellClick(l); });
    // Role, race and sex share one handler: changing any of them draws a new name for the keeper.
    for (QComboBox *c : {CmbLocCrg, CmbLocRac, CmbLocSex})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { CmbLocRacChange(); });
    // The generator and the name draw are reached through replaceable functions, which start out
    // pointing at this page's own methods.
    Gerador = [this] { BtnLocSortClick(); };
    Sorteio = [this] { BtnLocSrtNmClick(); };
    connect(g, &QTableWidget::cellClicked, this, &TPaginaComercio::GridItensCellClick);
    // Scrolling leaves the information button beside no row.
    connect(g->verticalScrollBar(), &QScrollBar::valueChanged, form.BtnInfITM, &QWidget::hide);
    // Runs the step if one is set, otherwise reports it through Vizinhos::SemLigacao. The function
    // is passed by reference at the moment of the click, so one assigned after construction is the
    // one used.
    const auto indisponivel = [this](const std::function<void()> &passo, const QString &oQue) {
        if (passo)
            return passo();
        Vizinhos::SemLigacao(oQue);
    };
    connect(BtnLocSort, &QPushButton::clicked, this, [this, indisponivel] {
        if (!SemTipo())
            indisponivel(Gerador, QStringLiteral("O gerador de comércios"));
    });
    connect(form.BtnLocSrtNm, &QPushButton::clicked, this, [this, indisponivel] {
        if (!SemTipo())
            indisponivel(Sorteio, QStringLiteral("O sorteio de nomes e estoque"));
    });
    connect(BtnPots, &QPushButton::clicked, this,
            [this, indisponivel] { indisponivel(Ofertas, QStringLiteral("As ofertas de poções e pergaminhos")); });
}

// Ties the answers to the create and delete questions to this page. The handlers look up the
// global FrmLocais when the answer comes instead of keeping a pointer, so an answer given with no
// form or page present does nothing. Answer 1 acts on the question's tagString, a shop type or a
// place id; answer 3 is registered with an empty handler and changes nothing.
void TPaginaComercio::RegistraRespostas()
{
    const QString dono = QStringLiteral("FrmLocais");
    Respostas().Registrar(kPerguntaCriar, 1, dono, [](const TContextoResposta &r) {
        if (FrmLocais && FrmLocais->PaginaComercio)
            FrmLocais->PaginaComercio->CriarLocal01(r.tagString);
    });
    Respostas().Registrar(kPerguntaCriar, 3, dono, [](const TContextoResposta &) {});
    Respostas().Registrar(kPerguntaExcluir, 1, dono, [](const TContextoResposta &r) {
        if (FrmLocais && FrmLocais->PaginaComercio)
            FrmLocais->PaginaComercio->DeletarLocal(r.tagString);
    });
    Respostas().Registrar(kPerguntaExcluir, 3, dono, [](const TContextoResposta &) {});
}

// True while this page is loading values or the session says the form is not ready or is being put
// together. Change handlers leave early on it, so that values set by code are not taken for the
// user's edits.
bool TPaginaComercio::Ocupado() const
{
    const TSessao &s = Sessao();
    return vCarregando || s.Crinado || !s.FormReady || s.vMontando;
}

// A guard for commands: true means stop, and by then the message has been given and the focus
// moved to the type. Where no message is wanted, use TipoLoja, which just returns an empty text.
bool TPaginaComercio::SemTipo()
{
    if (vForm.CmbLocTP->currentIndex() >= 0)
        return false;
    if (Alerta)
        Alerta(QString::fromUtf8(kSemTipo));
    vForm.CmbLocTP->setFocus();
    return true;
}

QString TPaginaComercio::TipoLoja() const
{
    return vForm.CmbLocTP->currentIndex() < 0 ? QString() : vForm.CmbLocTP->currentText();
}

// Nenhuma comes out only when no button is checked; a disabled group still reports its checked
// button.
Comercio::TQualidade TPaginaComercio::Qualidade() const
{
    using Q = Comercio::TQualidade;
    return RbRuim->isChecked() ? Q::Pobre : RbNormal->isChecked() ? Q::Padrao : RbBom->isChecked() ? Q::Boa : Q::Nenhuma;
}

// With no level selected, an empty text goes to Comercio::Fator, which decides the factor.
double TPaginaComercio::FatorPreco() const
{
    return Comercio::Fator(CmbPct->currentIndex() < 0 ? QString() : CmbPct->currentText());
}

// The title is an ordinary row of cells, not a header view, so it has to exist before the data
// rows and be skipped by every reader. The order of the texts must follow the column constants of
// Comercio.
void TPaginaComercio::TituloItens()
{
    QTableWidget *g = vForm.GridItens;
    if (g->rowCount() < 1)
        g->setRowCount(1);
    const QStringList titulo{QStringLiteral("ITEM"), QStringLiteral("QTDE"), QString(), QStringLiteral("VALOR"),
                             QString(), QStringLiteral("TIPO"), QString()};
    for (int c = 0; c < titulo.size(); ++c)
        g->setItem(0, c, new QTableWidgetItem(titulo[c]));
}

// Reads the full width, hidden columns included, so that a list taken from here and given back to
// MostraItens loses nothing.
QList<QStringList> TPaginaComercio::Itens() const { return linhasComercio(vForm.GridItens, Comercio::kColunas); }

// Replaces the whole stock; an empty list clears it and leaves the title.
void TPaginaComercio::MostraItens(const QList<QStringList> &itens)
{
    mostraLinhasComercio(vForm.GridItens, itens);
    TituloItens();
}

// Gathers the shop from the controls, with the grids as the source for keepers and stock. The
// history text and the sharing index are not in it; BtnLocSalvarClick adds those to the request
// itself.
Comercio::TLoja TPaginaComercio::Valores() const
{
    Comercio::TLoja l;
    l.tipo = TipoLoja();
    l.nome = vForm.EdtLocNm->text().trimmed();
    l.compartilhamento = CmbLocComum->currentIndex() < 0 ? QString() : CmbLocComum->currentText();
    // Four columns a keeper: role, race, name and sex, the order BtnAddPDMClick writes and
    // GridLocPDMCellClick reads.
    l.pdm = linhasComercio(vForm.GridLocPDM, 4);
    l.qualidade = Qualidade();
    l.amaldicoados = ChkAmaldicoados->isChecked();
    l.preco = CmbPct->currentIndex() < 0 ? QString() : CmbPct->currentText();
    l.itens = Itens();
    l.imagem = EdtLocLink->text();
    return l;
}

// Puts a loaded shop on the screen without the handlers reacting. Sharing, image, history and
// owner are left to LocLocs.
void TPaginaComercio::MostraValores(const Comercio::TLoja &l)
{
    // The former value is put back at the end instead of false, so that a caller that was already
    // loading stays so.
    const bool antes = vCarregando;
    vCarregando = true;
    vForm.EdtLocNm->setText(l.nome);
    // The type is set without starting a new place: the load keeps id, keepers and stock.
    // The search mode comes back after: a page opened from the search still reads it.
    const QString modo = vEstado.tipoBusca;
    vEstado.tipoBusca = QStringLiteral("Montando");
    vForm.CmbLocTP->setCurrentIndex(vForm.CmbLocTP->findText(l.tipo));
    vEstado.tipoBusca = modo;
    mostraLinhasComercio(vForm.GridLocPDM, l.pdm);
    using Q = Comercio::TQualidade;
    if (l.qualidade == Q::Pobre)
        RbRuim->setChecked(true);
    else if (l.qualidade == Q::Padrao)
        RbNormal->setChecked(true);
    else if (l.qualidade == Q::Boa)
        RbBom->setChecked(true);
    ChkAmaldicoados->setChecked(l.amaldicoados);
    // While vCarregando is up this does not reach the repricing, so the stock shows the values it
    // was stored with.
    CmbPct->setCurrentIndex(CmbPct->findText(l.preco));
    MostraItens(l.itens);
    // The type's options, without its numbers: those are a new place's.
    const Comercio::TAjusteTipo a = Comercio::AjusteTipo(l.tipo, -1, QString());
    LayQuality->setEnabled(a.qualidade);
    ChkAmaldicoados->setEnabled(a.amaldicoados);
    BtnPots->setVisible(a.ofertas);
    vCarregando = antes;
}

// Gives the save row to the owner only; a place with no known owner counts as someone else's.
// Deleting asks for more: not in consultation, not called from FrmItens, and an id other than 0,
// so a new shop that was not saved yet has no delete button.
void TPaginaComercio::Direitos()
{
    const bool proprio = !vEstado.donoLocal.isEmpty() && vEstado.donoLocal == Sessao().vID_USU;
    vForm.LaySalvLoc->setEnabled(proprio);
    CmbLocComum->setEnabled(proprio);
    vForm.BtnLocDel->setVisible(proprio && !vEstado.Consulta() && vEstado.chamador != QLatin1String("FrmItens") &&
                                Locais::Numero(vEstado.idLocal) != 0);
}

// Switches the settings and the image address between editing and reading; the save row is
// governed by Direitos.
void TPaginaComercio::Modo(bool edicao)
{
    LayLocCfg->setEnabled(edicao);
    EdtLocLink->setReadOnly(!edicao);
}

// Loads the place whose id is in vEstado, and does nothing when that id has no digit. The values
// go in first, then owner and rights, and the stock is put in order last.
void TPaginaComercio::LocLocs()
{
    if (!Locais::TemDigito(vEstado.idLocal))
        return;
    traceComercio("LocLocs");
    if (vForm.PaginaBusca)
        vForm.PaginaBusca->LayCitDef->hide();
    // An empty range also tells BtnSorITMClick that the type's numbers are missing and must be
    // fetched before a draw.
    for (QLineEdit *e : {EdtDiv1, EdtDiv2, EdtLimite})
        e->clear();
    vForm.BtnInfITM->hide();
    const Comercio::TCarga c = Comercio::Carregar(vEstado.idLocal);
    if (!c.ok) {
        // Nothing of another place is shown as if it were this one.
        if (Erro)
            Erro(QStringLiteral("Não foi possível abrir o comércio: ") + c.erro);
        return;
    }
    MostraValores(c.loja);
    // For a sale the shop's values are enough: the continuation takes over, and sharing, image,
    // history, owner and rights stay as they were.
    if (vEstado.chamador == QLatin1String("Venda")) {
        if (ContinuaVenda)
            ContinuaVenda();
        return;
    }
    CmbLocComum->setCurrentIndex(Locais::Compartilhamentos().indexOf(c.loja.compartilhamento));
    EdtLocLink->setText(c.loja.imagem);
    vForm.MemHistLoc->setPlainText(c.descricao);
    // The owner has to be in place before Direitos, which compares it with the session's user.
    vEstado.donoLocal = c.dono;
    Direitos();
    Organiza(0);
    traceComercio("LocLocs_End");
}

// Saves the shop on the screen, by the save button or on behalf of a purchase. A purchase skips
// the three checks, leaves the history out of the request and gives no success message, but a
// failure is reported in both cases.
void TPaginaComercio::BtnLocSalvarClick()
{
    const bool compra = Locais::DaLoja(vEstado.chamador);
    if (!compra) {
        if (vForm.CmbLocTP->currentIndex() < 0) {
            if (Alerta)
                Alerta(QStringLiteral("Defina o tipo de comércio!"));
            vForm.CmbLocTP->setFocus();
            return;
        }
        if (vForm.EdtLocNm->text().trimmed().isEmpty()) {
            if (Alerta)
                Alerta(QStringLiteral("Defina ou sorteie o Nome do comércio!"));
            vForm.EdtLocNm->setFocus();
            return;
        }
        // A journey has an id of its own kind that is not a city, so it is refused just as a
        // missing city is.
        if (Locais::Numero(vEstado.idCidade) == 0 || Locais::Viajando(vEstado.idCidade)) {
            if (Alerta)
                Alerta(QStringLiteral("Defina uma Cidade!"));
            return;
        }
    }
    traceComercio("BtnLocSalvarClick");
    const TSessao &sessao = Sessao();
    // With an empty folder the path would become "/Comercio.ini", at the root of the disk, so
    // nothing is removed then.
    if (!sessao.vPasta.isEmpty())
        QFile::remove(sessao.vPasta + QStringLiteral("/Comercio.ini"));
    // Disabled for the length of the save, so that the button cannot start a second one; Direitos
    // has the last word on it below.
    vForm.LaySalvLoc->setEnabled(false);
    Comercio::TSalvar s;
    // The id "0" stands for a place not stored yet, the same value CmbLocTPChange gives a new
    // shop.
    s.id = Locais::TemDigito(vEstado.idLocal) ? vEstado.idLocal : QStringLiteral("0");
    s.usuario = sessao.vID_USU;
    // A known owner is kept, whoever is saving; only a place without one becomes the current
    // user's.
    s.dono = vEstado.donoLocal.isEmpty() ? sessao.vID_USU : vEstado.donoLocal;
    s.campanha = sessao.vID_CMP;
    s.idCidade = vEstado.idCidade;
    s.loja = Valores();
    s.comum = CmbLocComum->currentIndex();
    s.descricao = vForm.MemHistLoc->toPlainText();
    // LocLocs leaves the history field unfilled for the caller "Venda", so in a purchase its text
    // may belong to another place.
    s.comDescricao = !compra;
    const Comercio::TSalva r = Comercio::Salvar(s);
    if (r.ok) {
        vEstado.idLocal = r.id;
        vEstado.donoLocal = s.dono;
        // A drawn or loaded name enters the field by setText and so skips the cleaning done while
        // typing; here the field gets the cleaned form.
        vForm.EdtLocNm->setText(Uteis::StripQuotesCommas(s.loja.nome));
        if (!compra && OK)
            OK(QStringLiteral("Local Salvo com Sucesso para a ") + (TipoCidade ? TipoCidade() : QString()) +
               QLatin1Char(' ') + (NomeCidade ? NomeCidade() : QString()));
    } else {
        // A row already inserted stays this place's: the next save updates it.
        if (Uteis::IdValido(r.id))
            vEstado.idLocal = r.id;
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnLocSalvarClick: ") + r.erro);
        if (Erro)
            Erro(QString::fromUtf8(Locais::kFalhaSalvar) +
                 (r.erro.isEmpty() ? QString() : QStringLiteral("\r") + r.erro));
    }
    vForm.LaySalvLoc->setEnabled(true);
    Direitos();
    traceComercio("BtnLocSalvarClick_End");
    // Runs after a failed save as well as after a good one, and for purchases too.
    if (VerificaComercios)
        VerificaComercios();
}

// The "yes" to the question about creating a missing shop: opens the places page, starts a shop of
// the given type and, for any type but the first in the list, fills it through Gerador. An unknown
// type leaves the page open and nothing started.
void TPaginaComercio::CriarLocal01(const QString &tipo)
{
    traceComercio("CriarLocal01");
    vForm.ActLocais();
    const int i = vForm.CmbLocTP->findText(tipo);
    if (i < 0)
        return;
    Novo(tipo);
    // The first type is only selected; any other is generated at once.
    if (i > 0 && Gerador)
        Gerador();
    traceComercio("CriarLocal01_End");
}

// Starts a new shop of the type, even when that type is already selected.
void TPaginaComercio::Novo(const QString &tipo)
{
    const int i = vForm.CmbLocTP->findText(tipo);
    if (i < 0)
        return;
    // Setting a combo to the index it already has emits no signal, so the handler is called
    // directly in that case; otherwise the signal calls it, and calling both would start the shop
    // twice.
    if (vForm.CmbLocTP->currentIndex() == i)
        CmbLocTPChange();
    else
        vForm.CmbLocTP->setCurrentIndex(i);
}

void TPaginaComercio::BtnLocDelClick()
{
    // Only the owner of a stored place gets the question; for anyone else the click does nothing.
    const auto id = Uteis::IdValido(vEstado.idLocal);
    if (!id || vEstado.donoLocal != Sessao().vID_USU)
        return;
    // The id travels with the question: a later answer deletes the place it was asked for.
    if (Pergunta)
        Pergunta(QStringLiteral("Confirma Deletar este Comércio?"), QString::number(*id), kPerguntaExcluir);
}

// Deletes only if the place asked about is still the one open; when another was opened before the
// answer, nothing happens.
void TPaginaComercio::DeletarLocal(const QString &id)
{
    traceComercio("DeletarLocal");
    // The first test is needed because two invalid ids would compare as equal.
    if (!Uteis::IdValido(id) || Uteis::IdValido(id) != Uteis::IdValido(vEstado.idLocal))
        return;
    const QString erro = Comercio::Excluir(id);
    if (!erro.isEmpty()) {
        // The place stays shown, as it still is.
        if (Erro)
            Erro(QStringLiteral("Falha ao Excluir o Comércio!\r") + erro);
        return;
    }
    // CmbLocTPChange ignores the call while the mode is "Montando", so the mode is cleared first;
    // otherwise the deleted shop would stay on the screen. With id and mode reset, the same type
    // starts again as an empty shop.
    vEstado.tipoBusca.clear();
    vEstado.idLocal = QStringLiteral("0");
    CmbLocTPChange();
    traceComercio("DeletarLocal_End");
}

// Cleans the name as it is typed and keeps the cursor in place.
void TPaginaComercio::EdtLocNmChange()
{
    if (Ocupado())
        return;
    QLineEdit *e = vForm.EdtLocNm;
    const QString limpo = Uteis::StripQuotesCommas(e->text());
    if (limpo == e->text())
        return;
    // The cursor moves back by the number of characters removed, since setText sends it to the
    // end. Typing a comma after "Bar" gives length 4 and cursor 4; the cleaned text has length 3,
    // so the cursor goes to 4 - 1 = 3. The floor of 0 covers more characters removed than stood
    // before the cursor.
    const int cursor = e->cursorPosition() - int(e->text().size() - limpo.size());
    e->setText(limpo);
    e->setCursorPosition(std::max(0, cursor));
}

// Each panel flips its own state, so the swap depends on the history being in the opposite state
// to the other two, as CmbLocTPChange leaves them. isHidden reads the panel's own flag, which does
// not depend on its parents being shown.
void TPaginaComercio::BtnHistLocClick()
{
    if (SemTipo())
        return;
    for (QWidget *w : {vForm.LayPDMs, vForm.LayItens, vForm.LayHistLoc})
        w->setVisible(w->isHidden());
}

void TPaginaComercio::BtnLocWebClick()
{
    if (SemTipo())
        return;
    // The return tag and the search mode go into the shared state before the web page is opened.
    vEstado.tagRetorno = 2;
    vEstado.tipoBusca = QStringLiteral("GetLoc");
    vForm.ActWeb();
    if (Pagina)
        Pagina();
}

// The search covers one city, so it needs a real one: id 0 and a journey are both refused.
void TPaginaComercio::BtnLocLocClick()
{
    const qint64 cidade = Locais::Numero(vEstado.idCidade);
    if (cidade == 0 || Locais::Viajando(vEstado.idCidade)) {
        if (Alerta)
            Alerta(QStringLiteral("Defina uma Cidade!"));
        return;
    }
    if (BuscaComercios)
        BuscaComercios();
}

void TPaginaComercio::Opcoes(const Comercio::TAjusteTipo &a)
{
    // Disabling the group does not uncheck it, so Qualidade still returns the button chosen
    // before, whatever the new type allows.
    LayQuality->setEnabled(a.qualidade);
    ChkAmaldicoados->setEnabled(a.amaldicoados);
    BtnPots->setVisible(a.ofertas);
}

// Starts a new shop of the selected type: resets id, owner and panels, empties the contents and
// brings the type's defaults. While sorteioEstoque is up the contents are kept, which is how the
// draws reuse it just for the defaults. It runs from the combo's signal and is also called
// directly by Novo, DeletarLocal and both draws.
void TPaginaComercio::CmbLocTPChange()
{
    if (Ocupado() || vEstado.tipoBusca == QLatin1String("Montando") || vForm.CmbLocTP->currentIndex() < 0)
        return;
    traceComercio("CmbLocTPChange");
    // From here on a save no longer addresses the place shown before; a caller that wants to keep
    // it has to restore the id, as BtnSorITMClick does.
    vEstado.idLocal = QStringLiteral("0");
    vForm.LayPDMs->show();
    vForm.LayItens->show();
    vForm.LayHistLoc->hide();
    vForm.LaySalvLoc->setEnabled(true);
    vForm.BtnLocDel->hide();
    vForm.BtnInfITM->hide();
    vEstado.donoLocal = Sessao().vID_USU;
    CmbLocComum->setEnabled(true);
    if (!vEstado.sorteioEstoque) {
        // Nothing of the place shown before goes into the new one.
        vForm.EdtLocNm->clear();
        // One row is kept, the title.
        vForm.GridLocPDM->setRowCount(1);
        MostraItens({});
        vForm.MemHistLoc->clear();
        EdtLocLink->clear();
    }
    // Without the city callbacks the type is adjusted with index -1 and an empty city type.
    const Comercio::TAjusteTipo a = Comercio::AjusteTipo(TipoLoja(), IndiceCidade ? IndiceCidade() : -1,
                                                         TipoCidade ? TipoCidade() : QString());
    EdtLimite->setText(a.limite);
    // An empty price means the type has no level of its own, and the current one stays. A change
    // here fires CmbPctChange, which reprices whatever stock is still in the grid.
    if (!a.preco.isEmpty())
        CmbPct->setCurrentIndex(CmbPct->findText(a.preco));
    Opcoes(a);
    EdtDiv1->setText(QString::number(a.de));
    EdtDiv2->setText(QString::number(a.ate));
    traceComercio("CmbLocTPChange_End");
}

// Recalculates the whole stock for the new price level, from rows read with their hidden columns.
void TPaginaComercio::CmbPctChange()
{
    if (Ocupado())
        return;
    QList<QStringList> itens = Itens();
    Comercio::Reprecifica(itens, FatorPreco(), Campanha().vMontariaBenDeTroca, similarComercio);
    MostraItens(itens);
}

// Adds the item in the fields to the stock. Only name and quantity come from the fields; id,
// value, class and code come from Sessao().vItem, which the caller must have filled for that same
// item.
void TPaginaComercio::BtnAddITMClick()
{
    vForm.BtnInfITM->hide();
    if (SemTipo())
        return;
    if (EdtITM->text().trimmed().isEmpty()) {
        if (Alerta)
            Alerta(QStringLiteral("Defina o Item!"));
        return;
    }
    if (EdtITMQDT->text().trimmed().isEmpty()) {
        if (Alerta)
            Alerta(QStringLiteral("Defina a quantidade!"));
        EdtITMQDT->setFocus();
        return;
    }
    qint64 qtd = 0;
    // A quantity the field's numeric rule does not accept ends the command with the stock
    // untouched.
    if (!Campos::Numero(EdtITMQDT, &qtd))
        return;
    const TItemEntregue &h = Sessao().vItem;
    QList<QStringList> itens = Itens();
    Comercio::Adiciona(itens, EdtITM->text(), QString::number(qtd), {h.vCstIdItem, h.vCstValor, h.vCstClassif, h.vCstCodigo},
                       FatorPreco(), Campanha().vMontariaBenDeTroca, similarComercio);
    MostraItens(itens);
}

// Draws a whole new stock from the shop's type, limit, quality, curses and range, together with
// the campaign's sources and bans. The drawn items enter one by one through BtnAddITMClick, so
// they are priced and merged by the same code as those added by hand.
void TPaginaComercio::BtnSorITMClick()
{
    if (SemTipo())
        return;
    traceComercio("BtnSorITMClick");
    vForm.BtnInfITM->hide();
    vForm.LayItens->show();
    vForm.LayHistLoc->hide();
    // Raised for the whole draw: the type's defaults keep the shop's name, keepers and stock.
    vEstado.sorteioEstoque = true;
    // Both ends are empty after LocLocs, so a loaded shop fetches its type's range and limit here.
    // CmbLocTPChange also sets the id to "0"; putting the former one back keeps the shop a stored
    // place, and the next save updates it instead of creating a second.
    if (EdtDiv1->text().trimmed().isEmpty() && EdtDiv2->text().trimmed().isEmpty()) {
        const QString id = vEstado.idLocal;
        CmbLocTPChange();
        vEstado.idLocal = id;
    }
    // The old stock goes before the draw, so a draw that fails leaves the shop empty.
    MostraItens({});
    const TCampanha &cmp = Campanha();
    SorteioEstoque::TPedido p;
    p.tipoLoja = TipoLoja();
    p.limite = EdtLimite->text();
    p.amaldicoados = ChkAmaldicoados->isChecked();
    p.fontes = cmp.vFontes;
    p.banArmas = cmp.vBanARM;
    p.banItens = cmp.vBanITM;
    p.qualidade = Qualidade();
    const QString cidade = TipoCidade ? TipoCidade() : QString();
    p.cidadeGrande = cidade == QLatin1String("Cidade Grande") || cidade == QStringLiteral("Megalópole");
    // The number of items is settled once, from the two ends of the range, before any item is
    // drawn.
    p.n = SorteioEstoque::Quantos(EdtDiv1->text(), EdtDiv2->text(), Uteis::RollDie);
    QList<SorteioEstoque::TItem> itens;
    try {
        itens = SorteioEstoque::Sorteia(p, Regras::Banco(), Uteis::RollDie);
    } catch (const std::exception &e) {
        // No rules database: the shop stays empty and says why.
        if (Erro)
            Erro(QStringLiteral("Não foi possível sortear o estoque: ") + QString::fromUtf8(e.what()));
    }
    // Each row through the add, as if picked by hand.
    TItemEntregue &h = Sessao().vItem;
    for (const SorteioEstoque::TItem &i : itens) {
        EdtITM->setText(i.nome);
        EdtITMQDT->setText(QString::number(i.qtde));
        h.vCstIdItem = i.id;
        h.vCstValor = i.valor;
        h.vCstClassif = i.classe;
        // A drawn item has no code; one left from an earlier pick would otherwise go along with
        // it.
        h.vCstCodigo.clear();
        BtnAddITMClick();
    }
    Organiza(0);
    vEstado.sorteioEstoque = false;
}

// Adds an item by name and quantity through the add button's path. Sessao().vItem must already
// describe the item, because the rest of the row is taken from there.
void TPaginaComercio::AdicionarEstoque(const QString &nome, int quantidade)
{
    EdtITM->setText(nome);
    EdtITMQDT->setText(QString::number(quantidade));
    BtnAddITMClick();
}

// Orders the stock by the given column. Itens leaves the title out, so it cannot be sorted in
// among the items.
void TPaginaComercio::Organiza(int coluna)
{
    QList<QStringList> itens = Itens();
    Comercio::Organiza(itens, coluna);
    MostraItens(itens);
}

// A click on the title orders the stock by that column; a click on an item copies it to the fields
// and brings the information button beside it.
void TPaginaComercio::GridItensCellClick(int linha, int coluna)
{
    QTableWidget *g = vForm.GridItens;
    if (linha == 0)
        return Organiza(Comercio::ColunaDoTitulo(coluna));
    if (linha < 0 || linha >= g->rowCount())
        return;
    EdtITM->setText(celulaComercio(g, linha, Comercio::ScItem));
    EdtITMQDT->setText(celulaComercio(g, linha, Comercio::ScQtde));
    Sessao().vItem.vCstIdItem = celulaComercio(g, linha, Comercio::ScId);
    // The button is placed in the tab's coordinates. PosicaoInfo receives the grid's top, so its y
    // already belongs to the tab, while its x is measured from the grid and still needs the grid's
    // left edge: with the grid at 10 and an x of 300, the button goes to 310.
    const QPoint topo = g->mapTo(vForm.TabOutros, QPoint(0, 0));
    const QPoint p = Comercio::PosicaoInfo(g->width(), topo.y(), linha, g->verticalScrollBar()->value());
    vForm.BtnInfITM->move(topo.x() + p.x(), p.y());
    vForm.BtnInfITM->show();
    vForm.BtnInfITM->raise();
}

// Opens the description of the current item. The class looked up by id picks the source: "Arma"
// reads from the weapons, any other class from the items.
void TPaginaComercio::BtnInfITMClick()
{
    const int r = vForm.GridItens->currentRow();
    // Covers both the title, row 0, and no current row, which is -1.
    if (r < 1)
        return;
    const QString id = celulaComercio(vForm.GridItens, r, Comercio::ScId);
    const QString classe = Uteis::ItemLookup(id, QStringLiteral("CLASSIFICACAO"), QString());
    Descricoes::Ler(&vForm, id, celulaComercio(vForm.GridItens, r, Comercio::ScItem),
                    classe == QLatin1String("Arma") ? Descricoes::Armas : Descricoes::Itens);
}

void TPaginaComercio::BtnDelITMClick()
{
    const int r = vForm.GridItens->currentRow();
    if (r < 1) {
        if (Alerta)
            Alerta(QStringLiteral("Selecione o Item a remover!"));
        return;
    }
    vForm.GridItens->removeRow(r);
    // The button was placed for the removed row and would now stand beside another one.
    vForm.BtnInfITM->hide();
}

void TPaginaComercio::BtnIRITMClick()
{
    const int i = Comercio::IrPara(Itens(), EdtLocITM->text());
    if (i < 0)
        return;
    QTableWidget *g = vForm.GridItens;
    // The index counts data rows, so the title adds one: index 0 is grid row 1. With no current
    // column the grid reports -1, and column 0 is used.
    g->setCurrentCell(i + 1, std::max(0, g->currentColumn()));
    g->scrollToItem(g->item(i + 1, 0));
}

// Searches while typing, from the third letter on; shorter text can still be looked up with the
// button.
void TPaginaComercio::EdtLocITMKeyDown()
{
    if (EdtLocITM->text().size() >= 3)
        BtnIRITMClick();
}

// Opens the item search for this shop, with the same type, quality, limit and curses that the draw
// uses. The request names the form as owner and this page as the place the choice is meant for.
void TPaginaComercio::BtnLocITMClick()
{
    if (SemTipo())
        return;
    if (!Descricoes::Abridor()) {
        Vizinhos::SemLigacao(QStringLiteral("A busca de itens"));
        return;
    }
    Descricoes::TPedidoEscolha p;
    p.PickKind = QStringLiteral("Itens");
    p.PickItemFilter = Comercio::Filtro(TipoLoja(), Qualidade(), EdtLimite->text(), ChkAmaldicoados->isChecked());
    p.destino.nome = QStringLiteral("FrmLocais");
    p.destino.dono = &vForm;
    p.destino.locais = this;
    Descricoes::Escolher(&vForm, p);
}

// Adds the keeper in the fields to the grid, or updates him if the name is already there. Only a
// missing name is refused, with a note on the field itself.
void TPaginaComercio::BtnAddPDMClick()
{
    if (SemTipo())
        return;
    const QString nome = EdtLocNmPDM->text().trimmed();
    if (nome.isEmpty()) {
        Campos::Marcar(EdtLocNmPDM, QStringLiteral("Defina ou sorteie o Nome!"));
        return;
    }
    Campos::Limpar(EdtLocNmPDM);
    QList<QStringList> pdm = linhasComercio(vForm.GridLocPDM, 4);
    // A name already there is the same keeper: his row takes the fields.
    Populacao::AdicionaPessoa(pdm, Comercio::SemBarra(CmbLocCrg->currentText()),
                              CmbLocRac->currentIndex() < 0 ? QString() : Comercio::SemBarra(CmbLocRac->currentText()),
                              Comercio::SemBarra(nome), CmbLocSex->currentIndex() < 0 ? QString() : CmbLocSex->currentText());
    mostraLinhasComercio(vForm.GridLocPDM, pdm);
    // Emptying the name makes the next keeper need one of his own. The generator relies on this
    // too: if a later name draw fails, the add refuses the empty field instead of overwriting the
    // keeper just added.
    EdtLocNmPDM->clear();
}

// Brings a keeper's row back to the fields for editing; adding him again under the same name
// changes that row.
void TPaginaComercio::GridLocPDMCellClick(int linha)
{
    QTableWidget *g = vForm.GridLocPDM;
    if (linha < 1 || linha >= g->rowCount())
        return;
    // The row keeps its name: the combos' changes draw none while they take it.
    vPreenchendoPDM = true;
    // The role combo is editable, so a role outside its list is still shown as text. Race and sex
    // are looked up in their lists, and an unknown one leaves nothing selected.
    CmbLocCrg->setCurrentText(celulaComercio(g, linha, 0));
    CmbLocRac->setCurrentIndex(CmbLocRac->findText(celulaComercio(g, linha, 1)));
    EdtLocNmPDM->setText(celulaComercio(g, linha, 2));
    CmbLocSex->setCurrentIndex(CmbLocSex->findText(celulaComercio(g, linha, 3)));
    vPreenchendoPDM = false;
}

// Draws a new name when role, race or sex changes, but not while a row or the generator is filling
// the combos, during a load, or when another tab is the current page.
void TPaginaComercio::CmbLocRacChange()
{
    if (vPreenchendoPDM || Ocupado() || vForm.Pagina() != QLatin1String("TabOutros"))
        return;
    BtnLocNmRefClick();
}

// Draws a keeper's name from race and sex. The rules database may fail with an exception; the
// message is shown then and the name field stays as it was.
void TPaginaComercio::BtnLocNmRefClick()
{
    if (SemTipo())
        return;
    // The combo is editable, so its text can be blank while an index is still selected; both are
    // checked.
    if (CmbLocRac->currentIndex() < 0 || CmbLocRac->currentText().trimmed().isEmpty()) {
        if (Alerta)
            Alerta(QStringLiteral("Defina a Raça!"));
        CmbLocRac->setFocus();
        return;
    }
    traceComercio("BtnLocNmRefClick");
    try {
        EdtLocNmPDM->setText(
            Populacao::NomePessoal(Regras::Banco(), CmbLocRac->currentText(), CmbLocSex->currentText(), Uteis::RollDie));
    } catch (const std::exception &e) {
        if (Erro)
            Erro(QStringLiteral("Não foi possível sortear o nome: ") + QString::fromUtf8(e.what()));
    }
    traceComercio("BtnLocNmRefClick_End");
}

// Names the shop in one of three ways, as GeradorLoja::NomeLocal decides: a name it made itself,
// the current name kept, or one taken at random from the names table.
void TPaginaComercio::BtnLocSrtNmClick()
{
    if (SemTipo())
        return;
    traceComercio("BtnLocSrtNmClick");
    const QTableWidget *g = vForm.GridLocPDM;
    const int r = Uteis::RollDie(100);
    // The first keeper's name and sex, columns 2 and 3 of row 1, go into the making of the name,
    // so the keepers have to be in the grid before this runs; without any, empty texts go in.
    const GeradorLoja::TNomeLocal n =
        GeradorLoja::NomeLocal(TipoLoja(), g->rowCount() > 1 ? celulaComercio(g, 1, 2) : QString(),
                               g->rowCount() > 1 ? celulaComercio(g, 1, 3) : QString(), NomeCidade ? NomeCidade() : QString(), r);
    if (n.via == GeradorLoja::TNomeLocal::Feito) {
        vForm.EdtLocNm->setText(n.nome);
        return;
    }
    if (n.via == GeradorLoja::TNomeLocal::Mantem)
        return;
    try {
        // The condition also carries the ordering and the limit, so the query brings back one
        // random name of the class that fits the shop's type.
        const QString linha = Uteis::SelectRows(
            QStringLiteral("comum"), QStringLiteral("nomes"), QStringLiteral("NOME"),
            QStringLiteral("TIPO = ") + Uteis::QuotedStr(GeradorLoja::ClasseNome(TipoLoja())) +
                QStringLiteral(" order by RAND() limit 1"),
            QString());
        vForm.EdtLocNm->setText(Uteis::GetTag(linha, QStringLiteral("NOME")));
    } catch (const std::exception &e) {
        if (Erro)
            Erro(QStringLiteral("Não foi possível sortear o nome do comércio: ") + MotivoErro(e));
    }
    traceComercio("BtnLocSrtNmClick_End");
}

// Generates a complete shop of the selected type: keepers first, then the name, which may use the
// first keeper, then the stock. CmbLocTPChange sets the id to "0" and it is not restored here, so
// the result is a new place and not a change to the one shown before.
void TPaginaComercio::BtnLocSortClick()
{
    if (vForm.CmbLocTP->currentIndex() < 0)
        return;
    traceComercio("BtnLocSortClick");
    vForm.LayPDMs->show();
    vForm.LayHistLoc->hide();
    vEstado.sorteioEstoque = true;
    // The raised flag makes CmbLocTPChange keep the contents, so the former keepers are removed
    // here.
    vForm.GridLocPDM->setRowCount(1);
    // CmbLocTPChange fills the range again for the type and city, and BtnSorITMClick, finding it
    // filled, does not fetch it a second time.
    EdtDiv1->clear();
    EdtDiv2->clear();
    CmbLocTPChange();
    const GeradorLoja::TRacas racas = GeradorLoja::Racas(RacasCidade ? RacasCidade() : QStringList());
    // The team depends on the shop's type, the city's index, the chosen quality and the city's
    // races.
    const QList<GeradorLoja::TPosto> equipe =
        GeradorLoja::Equipe(TipoLoja(), IndiceCidade ? IndiceCidade() : -1, Qualidade(), racas);
    for (const GeradorLoja::TPosto &p : equipe) {
        // Without this flag each of the three combos could draw a name on changing; one draw
        // follows once all of them are set.
        vPreenchendoPDM = true;
        CmbLocCrg->setCurrentText(p.cargo);
        CmbLocRac->setCurrentIndex(p.raca.isEmpty() ? -1 : CmbLocRac->findText(p.raca));
        // The list is M, F, N. A post marked "F" takes index 1; for the others RollDie(2) - 1
        // gives 0 or 1, so M or F, and N is not drawn.
        CmbLocSex->setCurrentIndex(p.sexo == QLatin1String("F") ? 1 : Uteis::RollDie(2) - 1);
        vPreenchendoPDM = false;
        BtnLocNmRefClick();
        BtnAddPDMClick();
    }
    BtnLocSrtNmClick();
    BtnSorITMClick();
    // BtnSorITMClick has already lowered the flag when it ran; it is lowered here again for the
    // case where that method left early.
    vEstado.sorteioEstoque = false;
    traceComercio("BtnLocSortClick_End");
}

void TPaginaComercio::BtnDelPDMClick()
{
    const int r = vForm.GridLocPDM->currentRow();
    // Row 0 is the title and -1 means no selection; both lead to the message instead of a removal.
    if (r >= 1)
        vForm.GridLocPDM->removeRow(r);
    else if (Alerta)
        Alerta(QStringLiteral("Selecione a pessoa a retirar!"));
}

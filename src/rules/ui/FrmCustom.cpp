/*
 * Runs the item customisation window, with one page per kind of item and a calculator per page
 * that prices what the controls say. The item travels in Sessao().vItem: FormShow keeps a copy,
 * resets the controls, applies the saved code and calculates once, and closeEvent puts the copy
 * back unless the user confirmed. Changes in the controls reach Calcula, which runs the calculator
 * registered for m_aba. Sessao().FormReady is the shared gate: while it is false the handlers
 * ignore the signals that filling the controls raises. CustomUi::Abrir opens the window and
 * replaces one already open.
 */
#include "FrmCustom.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "Consulta.h"
#include "CodigoItem.h"
#include "DadosPrecoBanco.h"
#include "EscritaCodigo.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmDescricao.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "PrecoGrimorio.h"
#include "PrecoMaravilhoso.h"
#include "RegrasPreco.h"
#include "TabelasRegras.h"
#include "Texto.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The window now open, or null. Abrir sets it; closeEvent and the destructor clear it only while
// it still points to their own window.
TFrmCustom *FrmCustom = nullptr;

namespace {

using Preco::Aba;

// Positions matter here: "" is 0, "OP" is 1 and "1" to "10" are 2 to 11. Other lists are cut from
// this one with mid(), and the second head's index is worked out from it.
const QStringList &EntradasMelhoria()
{
    static const QStringList l{QString(), QStringLiteral("OP"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                               QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
                               QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
    return l;
}

// Race ids kept as text, because they are compared with the character's idRaca as it stands.
const QStringList &RacasNaoHumanoides()
{
    static const QStringList l = QStringLiteral("22,25,26,39,54,56,70,72,77,99,114,118,121,122,123,125,126,132,298,482,437,438,932")
                                     .split(u',');
    return l;
}

QComboBox *novaLista(QWidget *pai, const char *nome, const QStringList &itens = {})
{
    // Qt selects the first entry when items go into an empty list, so a list built with items
    // starts at index 0. No signal is connected yet at that point.
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    c->setMinimumWidth(120);
    return c;
}

QLineEdit *novoCampo(QWidget *pai, const char *nome, const QString &dica = QString())
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setPlaceholderText(dica);
    return e;
}

QCheckBox *novaCaixa(QWidget *pai, const char *nome, const QString &texto)
{
    auto *c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QRadioButton *novoRadio(QWidget *pai, const char *nome, const QString &texto)
{
    auto *r = new QRadioButton(texto, pai);
    r->setObjectName(QLatin1String(nome));
    return r;
}

QPushButton *novoBotao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QToolButton *botaoInfo(QWidget *pai, const char *nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(QStringLiteral("?"));
    b->setToolTip(QStringLiteral("Informações"));
    return b;
}

QTableWidget *gradeCustom(QWidget *pai, const char *nome, const QStringList &titulos)
{
    // All grids have six columns. Columns 4 and 5 stay hidden: on spell rows they carry the two
    // metamagic names, which aplicaRestauracao writes there.
    auto *g = new QTableWidget(0, 6, pai);
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setColumnHidden(4, true);
    g->setColumnHidden(5, true);
    g->verticalHeader()->hide();
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setMinimumHeight(120);
    return g;
}

QWidget *linhaCustom(QWidget *pai, std::initializer_list<QWidget *> ws, const char *nome = nullptr)
{
    auto *l = new QWidget(pai);
    if (nome)
        l->setObjectName(QLatin1String(nome));
    auto *h = new QHBoxLayout(l);
    h->setContentsMargins(0, 0, 0, 0);
    // Adding a widget to the layout makes the row its parent, so hiding or disabling the row acts
    // on all the controls in it.
    for (QWidget *w : ws)
        h->addWidget(w);
    h->addStretch(1);
    return l;
}

QLabel *rotuloCustom(QWidget *pai, const QString &texto)
{
    return new QLabel(texto, pai);
}

QString celulaCustom(const QTableWidget *g, int r, int c)
{
    // A cell that was never written has no item at all; it reads as empty text, as a null grid
    // does.
    const QTableWidgetItem *it = g ? g->item(r, c) : nullptr;
    return it ? it->text() : QString();
}

// A list with its empty first entry, then the names.
void copulaCustom(QComboBox *c, const QStringList &lista)
{
    // Index 0 is the empty choice, which is why the handlers test for currentIndex() above 0 and
    // not just for a selection.
    c->clear();
    c->addItem(QString());
    TFrmDescricao::CopulaCombo(c, false, lista.join(u','));
}

void selecionaCustom(QComboBox *c, const QString &texto)
{
    // The match is on the whole text, case included. A text that is not in the list gives -1 and
    // leaves the list with nothing selected.
    if (c)
        c->setCurrentIndex(c->findText(texto));
}

}

std::array<TFrmCustom::Calculadora, 13> &TFrmCustom::Calculadoras()
{
    // Built on first use, so calculators can be registered before any window exists. The slot
    // number is the page number, and a slot nobody filled tests as false.
    static std::array<Calculadora, 13> c;
    return c;
}

TFrmCustom::TFrmCustom(QWidget *parent)
    : QWidget(parent)
    , dados(std::make_shared<Preco::TDadosPrecoBanco>())
{
    setObjectName(QStringLiteral("FrmCustom"));
    // Closing also deletes the window, but Qt defers the deletion to the event loop. Code that
    // runs right after close() can therefore still finish, while pointers kept elsewhere must be
    // cleared or guarded.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Customizar Itens"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(8, 8, 8, 8);

    auto *topo = new QHBoxLayout;
    BtnClose = new QToolButton(this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setText(QStringLiteral("X"));
    BtnClose->setToolTip(QStringLiteral("Cancelar"));
    BtnBack = new QToolButton(this);
    BtnBack->setObjectName(QStringLiteral("BtnBack"));
    BtnBack->setText(QStringLiteral("Voltar"));
    BtnBack->hide();
    LbTitulo = new QLabel(QStringLiteral("Customizar Itens"), this);
    QFont ft = LbTitulo->font();
    ft.setPointSize(ft.pointSize() + 3);
    ft.setBold(true);
    LbTitulo->setFont(ft);
    BtnInfApp = botaoInfo(this, "BtnInfApp");
    topo->addWidget(BtnClose);
    topo->addWidget(BtnBack);
    topo->addWidget(LbTitulo, 1);
    topo->addWidget(BtnInfApp);
    raiz->addLayout(topo);

    auto *conteudo = new QWidget;
    auto *v = new QVBoxLayout(conteudo);
    v->setContentsMargins(0, 0, 0, 0);
    EdtValor = novoCampo(conteudo, "EdtValor");
    EdtValor->setReadOnly(true);
    BtnInfPrc = new QToolButton(conteudo);
    BtnInfPrc->setObjectName(QStringLiteral("BtnInfPrc"));
    BtnInfPrc->setText(QStringLiteral("Detalhes do Preço"));
    v->addWidget(linhaCustom(conteudo, {rotuloCustom(conteudo, QStringLiteral("Valor:")), EdtValor, BtnInfPrc}));
    LbTipo = new QLabel(conteudo);
    LbTipo->setObjectName(QStringLiteral("LbTipo"));
    BtnInfCst = botaoInfo(conteudo, "BtnInfCst");
    v->addWidget(linhaCustom(conteudo, {LbTipo, BtnInfCst}));
    EdtNm = novoCampo(conteudo, "EdtNm", QStringLiteral("Nome do Item"));
    EdtNm->setMaxLength(100);
    EdtNm->setMinimumWidth(360);
    v->addWidget(linhaCustom(conteudo, {rotuloCustom(conteudo, QStringLiteral("Nome:")), EdtNm}));
    TabCustom = new TPilhaAtual(conteudo);
    TabCustom->setObjectName(QStringLiteral("TabCustom"));
    // Opened on a narrow caller's width, the window still fits every kind's page whole.
    TabCustom->LarguraDeTodas(true);
    v->addWidget(TabCustom, 1);
    montaAbas();
    QScrollArea *rolagem = Aparencia::Rolagem(conteudo, this);
    Aparencia::SemRolarDeLado(rolagem);
    raiz->addWidget(rolagem, 1);

    auto *base = new QHBoxLayout;
    BtnConfirma = novoBotao(this, "BtnConfirma", QStringLiteral("Concluir"));
    BtnCancel = novoBotao(this, "BtnCancel", QStringLiteral("Cancelar"));
    base->addStretch(1);
    base->addWidget(BtnConfirma);
    base->addWidget(BtnCancel);
    raiz->addLayout(base);

    TResize = Shell::Temporizador(this, "TResize", 500);
    connect(TResize, &QTimer::timeout, this, &TFrmCustom::TResizeTimer);
    connect(BtnClose, &QToolButton::clicked, this, &TFrmCustom::BtnCancelClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmCustom::BtnCancelClick);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmCustom::BtnConfirmaClick);
    connect(BtnBack, &QToolButton::clicked, this, &TFrmCustom::BtnBackClick);
    connect(BtnInfApp, &QToolButton::clicked, this, &TFrmCustom::BtnInfAppClick);
    connect(BtnInfCst, &QToolButton::clicked, this, &TFrmCustom::BtnInfCstClick);
    connect(BtnInfPrc, &QToolButton::clicked, this, &TFrmCustom::BtnInfPrcClick);
    // textEdited fires for typing only, so the setText inside EdtNmChange does not call the
    // handler again.
    connect(EdtNm, &QLineEdit::textEdited, this, &TFrmCustom::EdtNmChange);
    Aparencia::Tema(this);
}

TFrmCustom::~TFrmCustom()
{
    // Abrir may have put a newer window here while this one was waiting to be deleted; that
    // pointer must survive.
    if (FrmCustom == this)
        FrmCustom = nullptr;
}

void TFrmCustom::montaAbas()
{
    // The pages must be created in the order 0 to 12: the stack's index, m_blocos, m_aba and the
    // calculator slots all use the same number, so moving a block would pair a page with another
    // page's data.
    const QStringList titulosMagia{QStringLiteral("Magia"), QStringLiteral("Cla Niv"), QStringLiteral("NC"), QStringLiteral("Carga"),
                                   QString(), QString()};
    const QStringList tamanhos = Preco::Tamanhos();
    const QStringList dias{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};

    // The spell controls of one tab, laid out in rows under its other controls.
    const auto blocoMagia = [&](QWidget *pagina, QVBoxLayout *v, int aba, const char *sufixo, bool usos, bool cargas, bool grade) {
        // "usos" adds the uses-per-day choice, "cargas" picks total charges instead of unlimited
        // use as its alternative, and "grade" adds the grid with its buttons. Controls not asked
        // for stay null, so handlers test before touching them. Object names come from the suffix:
        // "Arm" gives EdtArmMag, CmbArmNv and GridARM.
        TBlocoMagia &b = m_blocos[aba];
        const QByteArray s(sufixo);
        b.Mag = novoCampo(pagina, ("Edt" + s + "Mag").constData(), QStringLiteral("Magia"));
        b.Mag->setMinimumWidth(220);
        b.BtnLoc = new QToolButton(pagina);
        b.BtnLoc->setObjectName(QString::fromLatin1("BtnLoc" + s + "Mag"));
        b.BtnLoc->setText(QStringLiteral("Localizar"));
        b.Cla = novaLista(pagina, ("Cmb" + s + "Cla").constData());
        b.Nv = novaLista(pagina, ("Cmb" + s + "Nv").constData());
        b.Nv->setMinimumWidth(60);
        v->addWidget(linhaCustom(pagina, {rotuloCustom(pagina, QStringLiteral("Magia:")), b.Mag, b.BtnLoc, rotuloCustom(pagina, QStringLiteral("Classe:")),
                                    b.Cla, rotuloCustom(pagina, QStringLiteral("NC:")), b.Nv}));
        b.Met1 = novaLista(pagina, ("Cmb" + s + "Met1").constData());
        b.Met2 = novaLista(pagina, ("Cmb" + s + "Met2").constData());
        b.Met1->setMaximumWidth(220);
        b.Met2->setMaximumWidth(220);
        b.Cla->setMaximumWidth(180);
        QList<QWidget *> ws{rotuloCustom(pagina, QStringLiteral("Metamágicos:")), b.Met1, b.Met2};
        if (usos) {
            // An explicit group keeps these buttons exclusive among themselves wherever their
            // parent ends up; page 5 later moves them to another row.
            auto *grupo = new QButtonGroup(pagina);
            b.RbDia = novoRadio(pagina, ("Rb" + s + "Dia").constData(), QStringLiteral("Cargas:"));
            b.Dia = novaLista(pagina, ("Cmb" + s + "Dia").constData(), dias);
            b.Dia->setMinimumWidth(50);
            grupo->addButton(b.RbDia);
            b.LbDia = rotuloCustom(pagina, QStringLiteral("/Dia"));
            ws << b.RbDia << b.Dia << b.LbDia;
            if (cargas) {
                b.RbCrg = novoRadio(pagina, ("Rb" + s + "Crg").constData(), QStringLiteral("Cargas Totais:"));
                b.Crg = novaLista(pagina, ("Cmb" + s + "Crg").constData());
                for (int n = 1; n <= 50; ++n)
                    b.Crg->addItem(QString::number(n));
                grupo->addButton(b.RbCrg);
                ws << b.RbCrg << b.Crg;
            } else {
                b.RbIlm = novoRadio(pagina, ("Rb" + s + "Ilm").constData(), QStringLiteral("Ilimitado"));
                grupo->addButton(b.RbIlm);
                ws << b.RbIlm;
            }
        }
        // Laid out by hand because linhaCustom takes a fixed list, while the number of controls
        // here depends on the flags.
        auto *l = new QWidget(pagina);
        auto *h = new QHBoxLayout(l);
        h->setContentsMargins(0, 0, 0, 0);
        for (QWidget *w : ws)
            h->addWidget(w);
        h->addStretch(1);
        v->addWidget(l);
        if (grade) {
            b.BtnAdd = novoBotao(pagina, ("BtnMagAdd" + s).constData(), QStringLiteral("Adicionar Magia"));
            b.BtnDel = novoBotao(pagina, ("BtnMagDel" + s).constData(), QStringLiteral("Remover Linha"));
            v->addWidget(linhaCustom(pagina, {b.BtnAdd, b.BtnDel}));
            b.Grid = gradeCustom(pagina, ("Grid" + s.toUpper()).constData(), titulosMagia);
            v->addWidget(b.Grid, 1);
        }
    };
    const auto pagina = [&](const char *nome) {
        auto *p = new QWidget;
        p->setObjectName(QLatin1String(nome));
        auto *v = new QVBoxLayout(p);
        v->setContentsMargins(4, 4, 4, 4);
        // The stack hands out indexes in call order, so the position of this call is what gives
        // the page its number.
        TabCustom->addWidget(p);
        return std::pair<QWidget *, QVBoxLayout *>(p, v);
    };
    const auto habilidades = [&](QWidget *p, QVBoxLayout *v, QComboBox *&lista, const char *nome, QPushButton **add,
                                 QPushButton **del) {
        lista = novaLista(p, nome);
        lista->setMinimumWidth(220);
        auto *a = novoBotao(p, (QByteArray(nome) + "Add").constData(), QStringLiteral("Adicionar"));
        auto *d = novoBotao(p, (QByteArray(nome) + "Del").constData(), QStringLiteral("Remover"));
        auto *i = botaoInfo(p, (QByteArray("BtnInf") + nome).constData());
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Habilidade:")), lista, a, d, i}));
        // The lambda copies the pointer, so novaLista must have filled the caller's member before
        // this line.
        connect(a, &QPushButton::clicked, this, [this, lista] { BtnHabAddClick(lista); });
        connect(d, &QPushButton::clicked, this, &TFrmCustom::BtnHabDelClick);
        connect(i, &QToolButton::clicked, this, &TFrmCustom::BtnInfHabClick);
        if (add)
            *add = a;
        if (del)
            *del = d;
    };

    { // 0 weapons
        auto [p, v] = pagina("TARM");
        CmbArmTam = novaLista(p, "CmbArmTam", tamanhos);
        CmbArmMat = novaLista(p, "CmbArmMat");
        BtnInfMat = botaoInfo(p, "BtnInfMat");
        CmbArmMag = novaLista(p, "CmbArmMag", EntradasMelhoria());
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Arma Para Criatura de Tamanho:")), CmbArmTam}));
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Material:")), CmbArmMat, BtnInfMat,
                               rotuloCustom(p, QStringLiteral("Mágica ou Obra-Prima")), CmbArmMag}));
        // The extra first entry shifts the improvements by one: "OP" is 1 in EntradasMelhoria and
        // 2 here. aplicaRestauracao relies on that shift.
        CmbArmMag2 = novaLista(p, "CmbArmMag2", QStringList{QStringLiteral("Igual à primeira")} + EntradasMelhoria());
        LayArmMag2 = linhaCustom(p, {rotuloCustom(p, QStringLiteral("Segunda Ponta:")), CmbArmMag2}, "LayArmMag2");
        // mid(2) drops both the empty entry and "OP", and the empty one is put back, so here the
        // index equals the reinforcement: "3" is at 3.
        CmbArmRef = novaLista(p, "CmbArmRef", QStringList{QString()} + EntradasMelhoria().mid(2));
        LayArmRef = linhaCustom(p, {rotuloCustom(p, QStringLiteral("Reforçado +")), CmbArmRef}, "LayArmRef");
        EdtArmVlr = novoCampo(p, "EdtArmVlr");
        v->addWidget(LayArmMag2);
        {
            // The second head keeps its abilities in a list of their own, not in the page's grid,
            // so the two heads cannot mix. FormShow shows this block for double weapons only.
            LayArmHab2 = new QWidget(p);
            LayArmHab2->setObjectName(QStringLiteral("LayArmHab2"));
            auto *l = new QVBoxLayout(LayArmHab2);
            l->setContentsMargins(0, 0, 0, 0);
            CmbArmHab2 = novaLista(LayArmHab2, "CmbArmHab2");
            CmbArmHab2->setMinimumWidth(220);
            BtnArmHab2Add = novoBotao(LayArmHab2, "BtnArmHab2Add", QStringLiteral("Adicionar"));
            BtnArmHab2Del = novoBotao(LayArmHab2, "BtnArmHab2Del", QStringLiteral("Remover"));
            l->addWidget(linhaCustom(LayArmHab2, {rotuloCustom(LayArmHab2, QStringLiteral("Habilidade da Segunda Ponta:")),
                                                  CmbArmHab2, BtnArmHab2Add, BtnArmHab2Del}));
            LstArmHab2 = new QListWidget(LayArmHab2);
            LstArmHab2->setObjectName(QStringLiteral("LstArmHab2"));
            LstArmHab2->setMaximumHeight(60);
            l->addWidget(LstArmHab2);
            connect(BtnArmHab2Add, &QPushButton::clicked, this, &TFrmCustom::BtnArmHab2AddClick);
            connect(BtnArmHab2Del, &QPushButton::clicked, this, &TFrmCustom::BtnArmHab2DelClick);
        }
        v->addWidget(LayArmHab2);
        v->addWidget(LayArmRef);
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Valor Diferenciado")), EdtArmVlr}));
        habilidades(p, v, CmbArmHab, "CmbArmHab", &BtnArmHabAdd, &BtnArmHabDel);
        blocoMagia(p, v, 0, "Arm", true, false, true);
        connect(BtnInfMat, &QToolButton::clicked, this, &TFrmCustom::BtnInfMatClick);
    }
    { // 1 ammunition
        auto [p, v] = pagina("TMUN");
        CmbMunMat = novaLista(p, "CmbMunMat");
        CmbMunMag = novaLista(p, "CmbMunMag", EntradasMelhoria());
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Material:")), CmbMunMat, rotuloCustom(p, QStringLiteral("Mágica ou Obra-Prima")),
                               CmbMunMag}));
        habilidades(p, v, CmbMunHab, "CmbMunHab", nullptr, nullptr);
        blocoMagia(p, v, 1, "Mun", false, false, true);
        m_blocos[1].Grid->setColumnHidden(3, true); // one charge: no uses column
    }
    { // 2 armour
        auto [p, v] = pagina("TARD");
        CmbArdTam = novaLista(p, "CmbArdTam", tamanhos);
        ChkArdNHm = novaCaixa(p, "ChkArdNHm", QStringLiteral("Criatura não Humanoide"));
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Armadura Para Criatura de Tamanho:")), CmbArdTam, ChkArdNHm}));
        CmbArdMat = novaLista(p, "CmbArdMat");
        CmbArdMag = novaLista(p, "CmbArdMag", EntradasMelhoria());
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Material:")), CmbArdMat, rotuloCustom(p, QStringLiteral("Mágica ou Obra-Prima")),
                               CmbArdMag}));
        ChkArdCrv = novaCaixa(p, "ChkArdCrv", QStringLiteral("Com Cravos"));
        ChkManopla = novaCaixa(p, "ChkManopla", QStringLiteral("Manopla  de Segurança"));
        EdtArdVlr = novoCampo(p, "EdtArdVlr");
        v->addWidget(linhaCustom(p, {ChkArdCrv, ChkManopla, rotuloCustom(p, QStringLiteral("Valor Diferenciado")), EdtArdVlr}));
        habilidades(p, v, CmbArdHab, "CmbArdHab", nullptr, nullptr);
        blocoMagia(p, v, 2, "Ard", true, false, true);
    }
    { // 3 shields
        auto [p, v] = pagina("TESC");
        CmbEscTam = novaLista(p, "CmbEscTam", tamanhos);
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Escudo Para Criatura de Tamanho:")), CmbEscTam}));
        CmbEscMat = novaLista(p, "CmbEscMat");
        CmbEscMag = novaLista(p, "CmbEscMag", EntradasMelhoria());
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Material:")), CmbEscMat, rotuloCustom(p, QStringLiteral("Mágica ou Obra-Prima")),
                               CmbEscMag}));
        ChkEscCrv = novaCaixa(p, "ChkEscCrv", QStringLiteral("Com Cravos"));
        EdtEscVlr = novoCampo(p, "EdtEscVlr");
        v->addWidget(linhaCustom(p, {ChkEscCrv, rotuloCustom(p, QStringLiteral("Valor Diferenciado")), EdtEscVlr}));
        habilidades(p, v, CmbEscHab, "CmbEscHab", nullptr, nullptr);
        blocoMagia(p, v, 3, "Esc", true, false, true);
    }
    { // 4 spellbooks
        auto [p, v] = pagina("TGRM");
        // A saved spellbook stores cover and pages as positions in these two lists, so entries may
        // not be reordered or inserted before the end.
        CmbGrmCap = novaLista(p, "CmbGrmCap",
                              {QStringLiteral("Couro"), QStringLiteral("Couro de Dragão"), QStringLiteral("Estojo"),
                               QStringLiteral("Madeira Fina"), QStringLiteral("Metal Duro"), QStringLiteral("Metal Macio")});
        CmbGrmPag = novaLista(p, "CmbGrmPag",
                              {QStringLiteral("Lâmina Metálica"), QStringLiteral("Osso de Marfim"), QStringLiteral("Velo"),
                               QStringLiteral("Papel de Linho"), QStringLiteral("Pergaminho")});
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Capa:")), CmbGrmCap, rotuloCustom(p, QStringLiteral("Páginas:")), CmbGrmPag}));
        habilidades(p, v, CmbGrmHab, "CmbGrmHab", nullptr, nullptr);
        CmbGrmAdl = novaLista(p, "CmbGrmAdl");
        auto *adl = novoBotao(p, "BtnGrmAdlAdd", QStringLiteral("Adicionar Armadilha"));
        auto *adlDel = novoBotao(p, "BtnGrmAdlDel", QStringLiteral("Remover"));
        BtnGrmInfAdl = botaoInfo(p, "BtnGrmInfAdl");
        LayADL = linhaCustom(p, {rotuloCustom(p, QStringLiteral("Armadilha:")), CmbGrmAdl, adl, adlDel, BtnGrmInfAdl}, "LayADL");
        v->addWidget(LayADL);
        // Traps take the same path as abilities and land in the same grid, so one remove handler
        // serves both.
        connect(adl, &QPushButton::clicked, this, [this] { BtnHabAddClick(CmbGrmAdl); });
        connect(adlDel, &QPushButton::clicked, this, &TFrmCustom::BtnHabDelClick);
        connect(BtnGrmInfAdl, &QToolButton::clicked, this, &TFrmCustom::BtnGrmInfAdlClick);
        for (QComboBox *c : {CmbGrmHab, CmbGrmAdl})
            connect(c, &QComboBox::currentIndexChanged, this, &TFrmCustom::CmbGrmHabChange);
        // This block gets a grid and nothing else. Its Mag stays null, which tells the spell
        // handlers to leave the page alone.
        m_blocos[4].Grid = gradeCustom(p, "GridGRM", {QStringLiteral("Item"), QStringLiteral("Valor"), QString(), QString(),
                                                    QString(), QString()});
        v->addWidget(m_blocos[4].Grid, 1);
    }
    { // 5 wondrous items and rings
        auto [p, v] = pagina("TITM");
        CmbItmBon = novaLista(p, "CmbItmBon", QStringList{QString()} + Preco::TiposBonusMaravilhoso());
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Tipo de Bônus:")), CmbItmBon}));
        EdtFor = novoCampo(p, "EdtFor", QStringLiteral("For"));
        EdtDes = novoCampo(p, "EdtDes", QStringLiteral("Des"));
        EdtCon = novoCampo(p, "EdtCon", QStringLiteral("Con"));
        EdtInt = novoCampo(p, "EdtInt", QStringLiteral("Int"));
        EdtSab = novoCampo(p, "EdtSab", QStringLiteral("Sab"));
        EdtCar = novoCampo(p, "EdtCar", QStringLiteral("Car"));
        EdHabAviso = novoCampo(p, "EdHabAviso");
        EdHabAviso->setText(QStringLiteral("A p e n a s       M e l h o r i a"));
        EdHabAviso->setReadOnly(true);
        for (QLineEdit *e : {EdtFor, EdtDes, EdtCon, EdtInt, EdtSab, EdtCar})
            e->setMaximumWidth(56);
        // Bonuses are whole numbers: anything else never reaches the price or the code.
        for (QLineEdit *e : {EdtFor, EdtDes, EdtCon, EdtInt, EdtSab, EdtCar})
            Campos::Numerico(e, 0, 99);
        EdHabAviso->setMaximumWidth(220);
        LayAtributos = linhaCustom(p, {EdtFor, EdtDes, EdtCon, EdtInt, EdtSab, EdtCar, EdHabAviso}, "LayAtributos");
        v->addWidget(LayAtributos);
        EdtRM = novoCampo(p, "EdtRM", QStringLiteral("RM"));
        EdtCA = novoCampo(p, "EdtCA", QStringLiteral("CA"));
        EdtRes = novoCampo(p, "EdtRes", QStringLiteral("Resistência"));
        Campos::Numerico(EdtRM, 0, 99);
        Campos::Numerico(EdtCA, 0, 99);
        Campos::Numerico(EdtRes, 0, 99);
        LayRM = linhaCustom(p, {rotuloCustom(p, QStringLiteral("RM:")), EdtRM}, "LayRM");
        LayCA = linhaCustom(p, {rotuloCustom(p, QStringLiteral("CA:")), EdtCA}, "LayCA");
        LayResist = linhaCustom(p, {rotuloCustom(p, QStringLiteral("Resistência:")), EdtRes}, "LayResist");
        v->addWidget(linhaCustom(p, {LayRM, LayCA, LayResist}));
        CmbPer = novaLista(p, "CmbPer");
        EdtPer = novoCampo(p, "EdtPer", QStringLiteral("Bônus"));
        Campos::Numerico(EdtPer, 0, 99);
        EdtPerAviso = novoCampo(p, "EdtPerAviso");
        EdtPerAviso->setText(QStringLiteral("Apenas Competência"));
        EdtPerAviso->setReadOnly(true);
        auto *perAdd = novoBotao(p, "BtnItmPerAdd", QStringLiteral("Adicionar Perícia"));
        EdtPer->setMaximumWidth(70);
        EdtPerAviso->setMaximumWidth(160);
        CmbPer->setMaximumWidth(260);
        auto *perDel = novoBotao(p, "BtnItmPerDel", QStringLiteral("Remover"));
        LayPers = linhaCustom(p, {rotuloCustom(p, QStringLiteral("Perícia:")), CmbPer, EdtPer, perAdd, perDel, EdtPerAviso}, "LayPers");
        connect(perDel, &QPushButton::clicked, this, &TFrmCustom::BtnHabDelClick);
        v->addWidget(LayPers);
        RbIncomum = novoRadio(p, "RbIncomum", QStringLiteral("Incomum"));
        RbProprio = novoRadio(p, "RbProprio", QStringLiteral("Próprio"));
        RbOff = novoRadio(p, "RbOff", QStringLiteral("Sem Limite"));
        // The page has three independent choices, body slot, activation and uses. Each needs its
        // own group so that picking in one does not clear another.
        auto *esp = new QButtonGroup(p);
        for (QRadioButton *r : {RbIncomum, RbProprio, RbOff})
            esp->addButton(r);
        BtnInfEsp = botaoInfo(p, "BtnInfEsp");
        BtnInfUso = botaoInfo(p, "BtnInfUso");
        connect(BtnInfEsp, &QToolButton::clicked, this, &TFrmCustom::BtnInfEspClick);
        connect(BtnInfUso, &QToolButton::clicked, this, &TFrmCustom::BtnInfUsoClick);
        LayEspacos = linhaCustom(p, {rotuloCustom(p, QStringLiteral("Espaço no Corpo:")), RbIncomum, RbProprio, RbOff, BtnInfEsp}, "LayEspacos");
        v->addWidget(LayEspacos);
        RbContinuo = novoRadio(p, "RbContinuo", QStringLiteral("Uso Continuo"));
        RbComando = novoRadio(p, "RbComando", QStringLiteral("Palavra de Comando"));
        auto *ativ = new QButtonGroup(p);
        ativ->addButton(RbContinuo);
        ativ->addButton(RbComando);
        v->addWidget(linhaCustom(p, {RbContinuo, RbComando, BtnInfUso}));
        // Both members point to the same row, so switching to the command word hides the ability
        // bonuses along with the rest of continuous use.
        LayContinuo = LayAtributos;
        ChkReqPer = novaCaixa(p, "ChkReqPer", QStringLiteral("Ativar Requer Uma Perícia"));
        ChkReqEsp = novaCaixa(p, "ChkReqEsp", QStringLiteral("Ativar Requer Raça, Classe ou Tendência Especifica"));
        ChkCstMat = novaCaixa(p, "ChkCstMat", QStringLiteral("Não cobrar custo material no Anel"));
        v->addWidget(rotuloCustom(p, QStringLiteral("Setagens exclusivas do Mestre (reduzem o preço)")));
        for (QCheckBox *c : {ChkReqPer, ChkReqEsp, ChkCstMat})
            v->addWidget(c);
        EdtItmVlr = novoCampo(p, "EdtItmVlr");
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Valor Diferenciado")), EdtItmVlr}));
        // A placeholder that holds the position above the spell controls: the uses buttons do not
        // exist until blocoMagia runs, and blocoMagia adds its rows at the end.
        auto *cargas = new QWidget(p);
        v->addWidget(cargas);
        blocoMagia(p, v, 5, "Itm", true, false, true);
        // Takes the uses controls out of the metamagic row and gives them a row of their own, so
        // they can be hidden as one. It then goes in at the placeholder's index, and deleting the
        // placeholder removes it from the layout.
        LayCargas = linhaCustom(p, {m_blocos[5].RbDia, m_blocos[5].Dia, m_blocos[5].LbDia, m_blocos[5].RbIlm}, "LayCargas");
        v->insertWidget(v->indexOf(cargas), LayCargas);
        delete cargas;
        connect(perAdd, &QPushButton::clicked, this, [this] {
            // The skill must be a real entry and the bonus must contain a digit. A skill already
            // in the grid is refused by AddGrid and starts no calculation.
            if (CmbPer->currentIndex() > 0 && !Uteis::DigitsOnly(EdtPer->text()).isEmpty() && AddGrid(CmbPer->currentText(), m_blocos[5].Grid))
                Calcula();
        });
    }
    { // 6 rods
        auto [p, v] = pagina("TBST");
        RbBasSimples = novoRadio(p, "RbBasSimples", QStringLiteral("Item simples ou natural"));
        RbBasJoia = novoRadio(p, "RbBasJoia", QStringLiteral("Item de valor como Joia"));
        RbBasArma = novoRadio(p, "RbBasArma", QStringLiteral("Será usado como Arma, Mágica ou OP"));
        v->addWidget(linhaCustom(p, {RbBasSimples, RbBasJoia, RbBasArma}));
        EdtBasVal = novoCampo(p, "EdtBasVal", QStringLiteral("Valor"));
        Campos::Numerico(EdtBasVal, 0, 999999999);
        EdtBasVal->setMaximumWidth(140);
        CmbBasMag = novaLista(p, "CmbBasMag", EntradasMelhoria());
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Valor do Bastão:")), EdtBasVal,
                                     rotuloCustom(p, QStringLiteral("Mágica ou Obra-Prima")), CmbBasMag}));
        // The rod page counts total charges instead of offering unlimited use, and it holds one
        // spell, so its Grid stays null.
        blocoMagia(p, v, 6, "Bas", true, true, false);
        v->addStretch(1);
    }
    { // 7 staffs
        auto [p, v] = pagina("TCAJ");
        // Without the empty entry, a staff is at least masterwork: index 0 is "OP".
        CmbCajMag = novaLista(p, "CmbCajMag", EntradasMelhoria().mid(1));
        EdtCajVal = novoCampo(p, "EdtCajVal", QStringLiteral("Valor"));
        Campos::Numerico(EdtCajVal, 0, 999999999);
        EdtCajVal->setMaximumWidth(140);
        v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("O item tem valor como Joia:")), EdtCajVal,
                                     rotuloCustom(p, QStringLiteral("Mágico ou Obra-Prima:")), CmbCajMag}));
        blocoMagia(p, v, 7, "Caj", false, false, true);
        CmbCajCrg = novaLista(p, "CmbCajCrg", {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QString()});
        CmbCajCrg->setMinimumWidth(60);
        ChkCajCrg = novaCaixa(p, "ChkCajCrg", QStringLiteral("Cada Magias consome só uma carga"));
        // The charges sit with the spell's other controls, above its add button.
        v->insertWidget(2, linhaCustom(p, {rotuloCustom(p, QStringLiteral("Cargas")), CmbCajCrg,
                                           rotuloCustom(p, QStringLiteral("ou      Consome ")), ChkCajCrg}));
        connect(ChkCajCrg, &QCheckBox::toggled, this, &TFrmCustom::ChkCajCrgChange);
    }
    const auto umaMagia = [&](const char *nome, int aba, const char *sufixo) {
        auto [p, v] = pagina(nome);
        if (aba == 9) {
            CmbVarMat = novaLista(p, "CmbVarMat");
            v->addWidget(linhaCustom(p, {rotuloCustom(p, QStringLiteral("Material:")), CmbVarMat}));
        }
        // With all three flags off only the spell, class, level and metamagic controls exist, so
        // the page describes a single spell.
        blocoMagia(p, v, aba, sufixo, false, false, false);
        v->addStretch(1);
    };
    umaMagia("TPOT", 8, "Pot");
    umaMagia("TVAR", 9, "Var");
    umaMagia("TPER", 10, "Per");
    { // 11 price breakdown
        // This page only displays text. It is shown without changing m_aba, so the item's own page
        // stays the current one for calculations and for the way back.
        auto [p, v] = pagina("TINF");
        Memo = new QPlainTextEdit(p);
        Memo->setObjectName(QStringLiteral("Memo"));
        Memo->setReadOnly(true);
        v->addWidget(Memo, 1);
    }
    umaMagia("TCNJ", 12, "Cnj");

    for (int aba = 0; aba < 13; ++aba) {
        TBlocoMagia &b = m_blocos[aba];
        if (!b.Mag)
            continue;
        // textChanged also fires when code sets the name, so restored rows and picked spells run
        // the search too. textEdited is kept for the focus jump, which should follow typing only.
        connect(b.Mag, &QLineEdit::textChanged, this, &TFrmCustom::EdtArmMagChange);
        connect(b.Mag, &QLineEdit::textEdited, this, &TFrmCustom::EdtArmMagKeyUp);
        connect(b.BtnLoc, &QToolButton::clicked, this, &TFrmCustom::BtnLocArmMagClick);
        connect(b.Cla, &QComboBox::currentIndexChanged, this, &TFrmCustom::CmbArmClaChange);
        // A metamagic change goes through the name search and not straight to Calcula, because it
        // changes the caster levels on offer: the search refills the class list, and that refills
        // the levels.
        for (QComboBox *m : {b.Met1, b.Met2})
            connect(m, &QComboBox::currentIndexChanged, this, &TFrmCustom::EdtArmMagChange);
        for (QComboBox *c : {b.Nv, b.Dia, b.Crg})
            if (c)
                connect(c, &QComboBox::currentIndexChanged, this, &TFrmCustom::Calcula);
        // Choosing a button toggles two of them, the old one off and the new one on. Reacting to
        // "on" alone gives one calculation per choice.
        for (QRadioButton *r : {b.RbDia, b.RbIlm, b.RbCrg})
            if (r)
                connect(r, &QRadioButton::toggled, this, [this](bool on) {
                    if (on)
                        Calcula();
                });
        if (b.Grid)
            connect(b.Grid, &QTableWidget::cellClicked, this, [this](int linha, int) { GridCellClick(linha); });
        if (b.BtnAdd)
            connect(b.BtnAdd, &QPushButton::clicked, this, &TFrmCustom::BtnMagAddClick);
        // Staffs have a remove handler of their own; the other pages share the general one.
        if (b.BtnDel && aba == int(Aba::Cajados))
            connect(b.BtnDel, &QPushButton::clicked, this, &TFrmCustom::BtnCajMagDelClick);
        else if (b.BtnDel)
            connect(b.BtnDel, &QPushButton::clicked, this, &TFrmCustom::BtnHabDelClick);
    }
    // Every other change of a tab's control runs the tab's calculator.
    for (QComboBox *c : {CmbArmMat, CmbArmMag, CmbArmMag2, CmbArmRef, CmbArmTam, CmbMunMat, CmbMunMag, CmbArdTam, CmbArdMat, CmbArdMag,
                         CmbEscTam, CmbEscMat, CmbEscMag, CmbGrmCap, CmbGrmPag, CmbItmBon, CmbCajMag, CmbVarMat, CmbBasMag})
        connect(c, &QComboBox::currentIndexChanged, this, &TFrmCustom::Calcula);
    // The staff's charges count at the next calculation; they start none.
    for (QCheckBox *c : {ChkArdNHm, ChkArdCrv, ChkManopla, ChkEscCrv, ChkReqPer, ChkReqEsp, ChkCstMat})
        connect(c, &QCheckBox::toggled, this, &TFrmCustom::Calcula);
    for (QLineEdit *e : {EdtArmVlr, EdtArdVlr, EdtEscVlr, EdtItmVlr, EdtFor, EdtDes, EdtCon, EdtInt, EdtSab, EdtCar, EdtRM, EdtCA,
                         EdtRes, EdtPer, EdtCajVal, EdtBasVal})
        connect(e, &QLineEdit::textChanged, this, &TFrmCustom::Calcula);
    for (QRadioButton *r : {RbIncomum, RbProprio, RbOff, RbContinuo, RbComando, RbBasSimples, RbBasJoia, RbBasArma})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            if (!on)
                return;
            // While the form is being filled, padroes sets the visibility of these two rows
            // itself, so only a later choice by the user switches them.
            if (Sessao().FormReady) {
                LayContinuo->setVisible(RbContinuo->isChecked());
                LayCargas->setVisible(RbComando->isChecked());
            }
            Calcula();
        });
}

int TFrmCustom::Aba() const
{
    return m_aba;
}

Preco::TFiltroCampanha TFrmCustom::filtroAtual() const
{
    // A filter supplied from outside wins; without one the current campaign's settings apply.
    return filtro ? filtro() : Preco::TFiltroCampanha::DaCampanha();
}

void TFrmCustom::listasIniciais()
{
    const Preco::TListasIniciais l = Preco::ListasIniciais(*dados, filtroAtual(), Sessao().vItem.vCstItem);
    copulaCustom(CmbArmMat, l.materiaisArma);
    copulaCustom(CmbArdMat, l.materiaisArmadura);
    copulaCustom(CmbEscMat, l.materiaisEscudo);
    copulaCustom(CmbMunMat, l.materiaisMunicao);
    copulaCustom(CmbVarMat, l.materiaisVarinha);
    copulaCustom(CmbArdHab, l.habilidadesArmadura);
    copulaCustom(CmbEscHab, l.habilidadesEscudo);
    copulaCustom(CmbGrmHab, l.habilidadesGrimorio);
    copulaCustom(CmbMunHab, l.habilidadesMunicao);
    copulaCustom(CmbGrmAdl, l.armadilhas);
    for (int aba = 0; aba < 13; ++aba) {
        TBlocoMagia &b = m_blocos[aba];
        // Pages without spell controls have no metamagic lists. Wands and potions use one list for
        // both fields, while the other pages offer different lists for the first and the second.
        if (!b.Met1)
            continue;
        if (aba == int(Aba::Varinhas)) {
            copulaCustom(b.Met1, l.metaB);
            copulaCustom(b.Met2, l.metaB);
        } else if (aba == int(Aba::Pocoes)) {
            copulaCustom(b.Met1, l.metaC);
            copulaCustom(b.Met2, l.metaC);
        } else {
            copulaCustom(b.Met1, l.metaA);
            copulaCustom(b.Met2, l.metaD);
        }
    }
    const QStringList &pericias = Preco::PericiasMaravilhoso();
    copulaCustom(CmbPer, pericias);
}

void TFrmCustom::limpaControles()
{
    // Works on whatever children exist, so a new control is reset without being named here. The
    // two notices keep their fixed text, and the edit field inside a combo box is left to its
    // combo.
    for (QLineEdit *e : findChildren<QLineEdit *>())
        if (e != EdHabAviso && e != EdtPerAviso && !e->parentWidget()->inherits("QComboBox"))
            e->clear();
    for (QCheckBox *c : findChildren<QCheckBox *>())
        c->setChecked(false);
    // -1 means nothing selected, which differs from index 0, the empty entry. padroes has to run
    // afterwards to give the lists their starting choices.
    for (QComboBox *c : findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    for (QTableWidget *g : findChildren<QTableWidget *>())
        g->setRowCount(0);
    // Classes and levels belong to one particular spell, so these lists are emptied and not merely
    // deselected.
    for (TBlocoMagia &b : m_blocos)
        if (b.Cla) {
            b.Cla->clear();
            b.Nv->clear();
        }
}

void TFrmCustom::padroes()
{
    // Must follow limpaControles, which leaves lists without a selection and does not touch radio
    // buttons or the second head's list. Whatever needs a starting value gets it here.
    LayADL->hide();
    RbProprio->setChecked(true);
    RbContinuo->setChecked(true);
    m_blocos[5].RbIlm->setChecked(true);
    for (int aba : {0, 2, 3})
        m_blocos[aba].RbDia->setChecked(true);
    m_blocos[6].RbCrg->setChecked(true);
    selecionaCustom(m_blocos[6].Crg, QStringLiteral("50"));
    RbBasSimples->setChecked(true);
    CmbBasMag->setCurrentIndex(0);
    CmbCajCrg->setCurrentIndex(0);
    CmbCajCrg->setEnabled(true);
    ChkCajCrg->setEnabled(true);
    for (int aba : {0, 2, 3, 5, 6})
        selecionaCustom(m_blocos[aba].Dia, QStringLiteral("3"));
    LayContinuo->show();
    LayCargas->hide();
    CmbItmBon->setCurrentIndex(-1);
    CmbGrmCap->setCurrentIndex(0);
    // Position 4 is "Pergaminho", the last of the page materials.
    CmbGrmPag->setCurrentIndex(4);
    selecionaCustom(CmbCajMag, QStringLiteral("OP"));
    // Position 4 is also what FormShow falls back to when the character's size is outside 0 to 9.
    for (QComboBox *c : {CmbArmTam, CmbArdTam, CmbEscTam})
        c->setCurrentIndex(4);
    for (QComboBox *c : {CmbArmMag, CmbArmMag2, CmbArdMag, CmbEscMag, CmbMunMag, CmbArmRef})
        c->setCurrentIndex(0);
    LstArmHab2->clear();
}

void TFrmCustom::FormShow()
{
    TSessao &s = Sessao();
    Uteis::Trace(QStringLiteral("TFrmCustom.FormShow"));
    // 1. Looks; nothing below calculates until the form is ready.
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + u')');
    // Everything up to the single calculation at the end depends on this. Otherwise each control
    // filled below would start a search or a price run on a half-filled form.
    s.FormReady = false;
    // Taken before anything below edits vItem: the name is stripped and the classification may be
    // replaced, and a cancel has to undo both.
    m_entrada = s.vItem;
    // 2. Grids and the confirm button.
    for (TBlocoMagia &b : m_blocos)
        if (b.Grid) {
            b.Grid->setRowCount(0);
            // The first column takes the window's width less room for the others, but never under
            // 120: at 800 the spellbook grid gets 700, the ammunition grid 675 and the others 625,
            // and at 200 all get 120.
            b.Grid->setColumnWidth(0, std::max(120, width() - (b.Grid == m_blocos[4].Grid ? 100 : b.Grid == m_blocos[1].Grid ? 125 : 175)));
        }
    EdHabAviso->hide();
    BtnConfirma->setEnabled(true);
    BtnBack->hide();
    // 3. Lists, on the first showing only.
    if (m_primeiraVez) {
        listasIniciais();
        m_primeiraVez = false;
    }
    // 4.-6. Every control reset, the item's name and kind, the defaults.
    limpaControles();
    s.vItem.vCstItem = Uteis::StripQuotesCommas(s.vItem.vCstItem);
    LbTipo->setText(s.vItem.vCstClassif);
    EdtNm->setText(s.vItem.vCstItem);
    // Later steps override earlier ones: first these defaults, then the character's size and race,
    // then the values in the saved code. Moving this call down would wipe them.
    padroes();
    // 7. The master's settings.
    const bool mestre = !s.vID_USU.isEmpty() && s.vID_USU == Campanha().vIdMestre;
    // Price reductions are for the campaign's master. An empty user id does not count, even when
    // the campaign has no master id and the two would be equal.
    for (QCheckBox *c : {ChkReqPer, ChkReqEsp, ChkCstMat})
        c->setEnabled(mestre);
    // 8. The character's size, and whether it is a humanoid.
    if (s.vItem.vCstOrigem == QLatin1String("FrmItens")) {
        // Only items coming from the character's item form take the character's size; a size
        // outside 0 to 9 falls back to entry 4.
        const int tam = PersonagemRegras().tamanho;
        for (QComboBox *c : {CmbArmTam, CmbArdTam, CmbEscTam})
            c->setCurrentIndex(tam >= 0 && tam <= 9 ? tam : 4);
        const TEstadoPersonagem &p = EstadoPersonagem();
        bool naoHumanoide = RacasNaoHumanoides().contains(p.idRaca);
        // Nine digits always fit an int, so a long text cannot overflow into a failed conversion.
        // A form is looked up only when the race has not settled the matter, and any answer but
        // "S" ticks the box.
        const int forma = Uteis::DigitsOnly(p.idForma).left(9).toInt();
        if (!naoHumanoide && forma > 0)
            naoHumanoide = dados->HumanoideCriatura(forma) != QLatin1String("S");
        ChkArdNHm->setChecked(naoHumanoide);
    }
    // The items form hands the rules item over without its classification.
    if (s.vItem.vCstClassif.isEmpty() && !s.vItem.vCstIdItem.isEmpty())
        s.vItem.vCstClassif = dados->Item(Uteis::DigitsOnly(s.vItem.vCstIdItem).left(9).toInt()).classificacao;
    // 9. A shuriken is ammunition.
    if (s.vItem.vCstItem.contains(QStringLiteral("Shuriken")))
        s.vItem.vCstClassif = QStringLiteral("Munição");
    // 10. The tab, its bindings, the restore and one calculation.
    const std::optional<Preco::Aba> aba = Preco::EscolheAba(s.vItem.vCstClassif, s.vItem.vCstItem);
    // An unknown kind has no page to show. The item is put back as it came and the window closes
    // before it was ever shown; closeEvent raises FormReady again on the way.
    if (!aba) {
        s.vItem = m_entrada;
        if (Mensagem)
            Mensagem->Erro(QStringLiteral("Erro ao identificar a Classificação do Item"));
        fecha();
        return;
    }
    m_aba = int(*aba);
    if (*aba == Aba::Armas) {
        const Preco::TItemBase base = dados->Item(Uteis::DigitsOnly(s.vItem.vCstIdItem).left(9).toInt());
        const std::optional<QStringList> habs = Preco::HabilidadesArma(*dados, filtroAtual(), base.base);
        // No ability list for this weapon ends the opening too, here without a message. An empty
        // list is a different case and goes on.
        if (!habs) {
            s.vItem = m_entrada;
            fecha();
            return;
        }
        copulaCustom(CmbArmHab, *habs);
        copulaCustom(CmbArmHab2, *habs);
        LayArmRef->setVisible(s.vItem.vCstItem.contains(QStringLiteral("Arco")) && s.vItem.vCstItem.contains(QStringLiteral("Composto")));
        LayArmMag2->setVisible(base.categoria.compare(QStringLiteral("Dupla"), Qt::CaseInsensitive) == 0);
        // Asks isHidden and not isVisible: the window is not on screen yet, so isVisible would be
        // false for every row and the second head's abilities would never appear.
        LayArmHab2->setVisible(!LayArmMag2->isHidden());
    }
    if (*aba == Aba::Maravilhosos) {
        LayAtributos->setEnabled(false);
        selecionaCustom(m_blocos[5].Dia, QStringLiteral("3"));
        LbTipo->setText(s.vItem.vCstItem.contains(QStringLiteral("Anel")) ? QStringLiteral("Anel Mágico")
                                                                          : QStringLiteral("Item Maravilhoso"));
        const QString espaco = Uteis::ItemLookup(s.vItem.vCstIdItem, QStringLiteral("ESPACO"), QString());
        LayEspacos->setEnabled(espaco != QLatin1String("Off"));
        // An item that takes no body slot is fixed to "Sem Limite", and with the row disabled the
        // user cannot change it. Other items keep the "Próprio" default.
        if (espaco == QLatin1String("Off"))
            RbOff->setChecked(true);
    }
    if (*aba == Aba::Bastoes) {
        selecionaCustom(m_blocos[6].Dia, QStringLiteral("3"));
        selecionaCustom(m_blocos[6].Crg, QStringLiteral("50"));
        // The item with id 78 can only be treated as a weapon, so the two other kinds of rod are
        // locked and the weapon one is chosen.
        const bool cetro = s.vItem.vCstIdItem == QLatin1String("78");
        RbBasSimples->setEnabled(!cetro);
        RbBasJoia->setEnabled(!cetro);
        if (cetro)
            RbBasArma->setChecked(true);
    }
    mostraAba(m_aba);
    // An empty code means a fresh item, which keeps the defaults set above.
    if (!s.vItem.vCstCodigo.isEmpty())
        aplicaRestauracao(Preco::Restaura(s.vItem.vCstCodigo, *aba, *dados));
    // The program's start-up registers every tab's calculator: only a form built alone
    // lacks one, and the item keeps the price and code it came with.
    if (!Calculadoras()[m_aba])
        Vizinhos::SemLigacao(QStringLiteral("O cálculo de preço da aba %1").arg(m_aba));
    // 11. The price as it came, then the one calculation.
    EdtValor->setText(Uteis::FormatDecimal(QString(), QStringLiteral("V"), s.vItem.vCstValor));
    // Has to come before Calcula, which returns at once while the flag is down. m_abrindo marks
    // this one run as the opening calculation and is lowered again before the user can act.
    s.FormReady = true;
    m_abrindo = true;
    Calcula();
    m_abrindo = false;
    Uteis::Trace(QStringLiteral("TFrmCustom.FormShow_End"));
}

void TFrmCustom::mostraAba(int aba)
{
    // Changes only the page on view. m_aba keeps naming the item's kind, so the price page can be
    // left again, and the back button shows on that page alone.
    TabCustom->setCurrentIndex(aba);
    BtnBack->setVisible(aba == int(Aba::Detalhes));
}

void TFrmCustom::aplicaRestauracao(const Preco::TRestauracao &r)
{
    // Runs while FormReady is false, so no handler reacts and each dependent list has to be filled
    // here by hand. Values the code did not hold are empty optionals and leave the defaults as
    // they are.
    TBlocoMagia &b = m_blocos[m_aba];
    QComboBox *tam = m_aba == 0 ? CmbArmTam : m_aba == 2 ? CmbArdTam : m_aba == 3 ? CmbEscTam : nullptr;
    // A stored size outside 0 to 9 clears the selection instead of keeping the default.
    if (tam && r.tamanho)
        tam->setCurrentIndex(*r.tamanho >= 0 && *r.tamanho <= 9 ? *r.tamanho : -1);
    QComboBox *mag = m_aba == 0 ? CmbArmMag : m_aba == 1 ? CmbMunMag : m_aba == 2 ? CmbArdMag : m_aba == 3 ? CmbEscMag : nullptr;
    if (mag && r.melhoria)
        selecionaCustom(mag, *r.melhoria);
    if (m_aba == 0 && r.reforco)
        selecionaCustom(CmbArmRef, *r.reforco);
    // The second head's own entry; "" (none) is the list's second entry, after "Igual à primeira".
    if (m_aba == 0 && r.melhoria2) {
        // One step on from EntradasMelhoria because of the extra first entry: "OP" is found at 1
        // and selected at 2, "3" at 4 and 5. An unknown text gives -1 and falls back to "Igual à
        // primeira".
        const int i = int(EntradasMelhoria().indexOf(*r.melhoria2));
        CmbArmMag2->setCurrentIndex(i < 0 ? 0 : i + 1);
    }
    if (m_aba == 0) {
        LstArmHab2->clear();
        LstArmHab2->addItems(r.habilidades2);
    }
    if (QComboBox *mat = materialDaAba(); mat && r.material)
        selecionaCustom(mat, *r.material);
    if (m_aba == 2) {
        // These are plain flags, not optionals, so a saved armour overrides the tick FormShow may
        // have set from the character's race.
        ChkArdNHm->setChecked(r.naoHumanoide);
        ChkManopla->setChecked(r.manopla);
        ChkArdCrv->setChecked(r.cravos);
    }
    if (m_aba == 3)
        ChkEscCrv->setChecked(r.cravos);
    QLineEdit *vlr = m_aba == 0 ? EdtArmVlr : m_aba == 2 ? EdtArdVlr : m_aba == 3 ? EdtEscVlr : m_aba == 5 ? EdtItmVlr : nullptr;
    if (vlr && r.valorDiferenciado)
        vlr->setText(*r.valorDiferenciado);
    if (m_aba == 4) {
        if (r.capa)
            CmbGrmCap->setCurrentIndex(*r.capa);
        if (r.pagina)
            CmbGrmPag->setCurrentIndex(*r.pagina);
        // Traps go into the grid before the abilities; AddGrid drops a name that is already there.
        for (const QString &n : r.armadilhas)
            AddGrid(n, b.Grid);
    }
    if (b.Grid)
        for (const QString &n : r.habilidades)
            AddGrid(n, b.Grid);
    for (const Preco::TLinhaMagia &m : r.magias) {
        if (!b.Grid || !AddGrid(m.nome, b.Grid))
            continue;
        // AddGrid appends, so the new row is the last one. A repeated spell was skipped above, and
        // its class, level and uses are dropped with it.
        const int l = b.Grid->rowCount() - 1;
        const QString cels[] = {m.nome, m.classe, m.nivel, m.usos, m.meta1, m.meta2};
        // Starts at 1 because AddGrid has already written the name in column 0. The last two cells
        // are the hidden metamagic names.
        for (int c = 1; c < 6; ++c)
            b.Grid->setItem(l, c, new QTableWidgetItem(cels[c]));
    }
    if (!r.magiaAtual || !b.Mag)
        return;
    const Preco::TMagiaAtual &a = *r.magiaAtual;
    b.Mag->setText(a.nome);
    // The name handler is muted at this point and would normally set this id, so it is stored
    // directly.
    Sessao().vItem.vIdMagia = QString::number(a.idMagia);
    // Each list is filled before its entry is selected, classes before the class and levels before
    // the level; selecting in an empty list would find nothing.
    copulaCustom(b.Cla, a.classes);
    selecionaCustom(b.Met1, a.meta1);
    selecionaCustom(b.Met2, a.meta2);
    selecionaCustom(b.Cla, a.classe);
    TFrmDescricao::CopulaCombo(b.Nv, true, a.niveis.join(u','));
    selecionaCustom(b.Nv, a.nivel);
    // The uses buttons exist on some pages only, hence the null tests; a page without them ignores
    // the stored use.
    if (a.uso == Preco::TMagiaAtual::Ilimitado && b.RbIlm)
        b.RbIlm->setChecked(true);
    else if (a.uso == Preco::TMagiaAtual::PorDia && b.RbDia) {
        b.RbDia->setChecked(true);
        selecionaCustom(b.Dia, a.porDia);
    }
}

QComboBox *TFrmCustom::materialDaAba() const
{
    // Null for pages without a material list, so callers have to test the result.
    switch (m_aba) {
    case 0:
        return CmbArmMat;
    case 1:
        return CmbMunMat;
    case 2:
        return CmbArdMat;
    case 3:
        return CmbEscMat;
    case 9:
        return CmbVarMat;
    default:
        return nullptr;
    }
}

QComboBox *TFrmCustom::habilidadeDaAba() const
{
    // Null for pages without an ability list. Callers test for it and then treat a grid row as a
    // skill or a spell.
    switch (m_aba) {
    case 0:
        return CmbArmHab;
    case 1:
        return CmbMunHab;
    case 2:
        return CmbArdHab;
    case 3:
        return CmbEscHab;
    case 4:
        return CmbGrmHab;
    default:
        return nullptr;
    }
}

void TFrmCustom::Calcula()
{
    // The one gate before any price run: the form must be ready, and neither of the two other
    // session flags may be set. Handlers can therefore call this freely while controls are being
    // filled.
    if (!Sessao().FormReady || Sessao().Crinado || Sessao().vMontando)
        return;
    // A page whose slot is empty does nothing here, and the item keeps the price and code it came
    // with.
    if (const Calculadora &c = Calculadoras()[m_aba])
        c(*this);
}

bool TFrmCustom::AddGrid(const QString &valor, QTableWidget *grid)
{
    if (!grid)
        return false;
    // The name in column 0 is the row's key, compared exactly, so a spell can stand in a grid once
    // whatever its class or level. False means that nothing changed, and callers then skip the
    // calculation.
    for (int r = 0; r < grid->rowCount(); ++r)
        if (celulaCustom(grid, r, 0) == valor)
            return false;
    const int l = grid->rowCount();
    grid->insertRow(l);
    // Only the name is written; the other cells have no item until something fills them.
    grid->setItem(l, 0, new QTableWidgetItem(valor));
    return true;
}

// Any selected row goes, whatever its cells hold: rows a calculator never priced (a
// spellbook ability without a price, an unknown name) must be removable too.
bool TFrmCustom::DelGrid()
{
    QTableWidget *g = m_blocos[m_aba].Grid;
    if (!g)
        return false;
    const int r = g->currentRow();
    // Qt can keep a current row after the selection is gone, so both are checked; otherwise a row
    // the user no longer sees marked could be removed.
    if (r < 0 || r >= g->rowCount() || g->selectionModel()->selectedRows().isEmpty())
        return false;
    g->removeRow(r);
    return true;
}

void TFrmCustom::EdtArmMagChange()
{
    if (!Sessao().FormReady)
        return;
    TBlocoMagia &b = Atual();
    if (!b.Mag)
        return;
    // Emptied before the search, so a name that is not found leaves no class or id of the previous
    // spell behind, and BtnMagAddClick then refuses to add it.
    b.Cla->clear();
    b.Nv->clear();
    Sessao().vItem.vIdMagia.clear();
    const QString texto = b.Mag->text();
    const Preco::TBuscaMagia busca = Preco::BuscaMagia(*dados, texto, filtroAtual());
    if (!busca.Achou())
        return;
    if (busca.texto != texto) {
        // Setting the text fires textChanged and enters this handler again, this time with equal
        // texts. That inner run fills the lists, so the outer one must stop here or it would do
        // the work twice.
        b.Mag->setText(busca.texto); // runs the search again on the stored name
        return;
    }
    Sessao().vItem.vIdMagia = QString::number(busca.idMagia);
    const Preco::TEntradasClasse e = Preco::EntradasClasse(*dados, busca.idMagia);
    copulaCustom(b.Cla, e.entradas);
    // Selecting the class runs CmbArmClaChange, which fills the caster levels and picks one. The
    // chain is name, then class, then level.
    selecionaCustom(b.Cla, e.Escolhida());
}

void TFrmCustom::EdtArmMagKeyUp()
{
    TBlocoMagia &b = Atual();
    // Jumps to the class list once a known spell is recognised. Names of one or two letters do not
    // jump, so the user can go on typing a longer one that starts the same way.
    if (b.Mag && b.Mag->text().size() > 2 && !Sessao().vItem.vIdMagia.isEmpty() && b.Cla)
        b.Cla->setFocus();
}

void TFrmCustom::CmbArmClaChange()
{
    if (!Sessao().FormReady)
        return;
    TBlocoMagia &b = Atual();
    if (!b.Cla)
        return;
    // Lets a change of class keep the chosen caster level. A new spell or metamagic empties this
    // list beforehand, so there is nothing to remember then.
    const QString lembrado = b.Nv->currentIndex() >= 0 ? b.Nv->currentText() : QString();
    {
        // Without the blocker the clearing would run the calculator with no caster level selected.
        const QSignalBlocker bloqueio(b.Nv);
        b.Nv->clear();
    }
    if (b.Cla->currentIndex() <= 0 || b.Cla->currentText().isEmpty())
        return;
    const QString met1 = b.Met1 && b.Met1->currentIndex() > 0 ? b.Met1->currentText() : QString();
    // The second metamagic counts only when a first one is chosen.
    const QString met2 = met1.isEmpty() ? QString() : b.Met2 && b.Met2->currentIndex() > 0 ? b.Met2->currentText() : QString();
    const Preco::TNiveisConjurador n =
        Preco::NiveisConjurador(*dados, b.Cla->currentText(), Preco::AumentoMetamagia(*dados, met1, met2), m_aba == int(Aba::Cajados));
    TFrmDescricao::CopulaCombo(b.Nv, true, n.niveis.join(u','));
    const int i = b.Nv->findText(lembrado);
    // The remembered level stays if the new class offers it too; otherwise the first of the list
    // is taken.
    b.Nv->setCurrentIndex(i >= 0 ? i : 0);
}

// A row back into the controls: an ability selects itself in the tab's list, a skill in
// the skill list with its bonus, a spell becomes the current spell with its class entry,
// caster level and uses.
void TFrmCustom::GridCellClick(int linha)
{
    TBlocoMagia &b = Atual();
    if (!b.Grid || linha < 0 || linha >= b.Grid->rowCount())
        return;
    const QString nome = celulaCustom(b.Grid, linha, 0);
    if (m_aba == int(Aba::Grimorios)) {
        // A trap row brings its ability and the trap row back; an ability row hides it.
        const bool armadilha = Preco::LinhaArmadilha(nome);
        selecionaCustom(CmbGrmHab, armadilha ? QStringLiteral("Armadilha Mágica") : nome);
        if (armadilha)
            selecionaCustom(CmbGrmAdl, nome);
        LayADL->setVisible(armadilha);
        return;
    }
    // Above 0 rules out both "not found" (-1) and the empty first entry, which a row without a
    // name would match.
    if (QComboBox *hab = habilidadeDaAba(); hab && hab->findText(nome) > 0) {
        hab->setCurrentIndex(hab->findText(nome));
        return;
    }
    // Skills share the grid with spells on this page; the bonus type in column 1 tells them apart.
    if (m_aba == int(Aba::Maravilhosos) && celulaCustom(b.Grid, linha, 1) == QStringLiteral("Competência")) {
        selecionaCustom(CmbPer, nome);
        EdtPer->setText(celulaCustom(b.Grid, linha, 2));
        return;
    }
    if (!b.Mag)
        return;
    // Read before the name changes: the new name recalculates, and the row of the edited
    // spell then takes the controls' defaults.
    const QString classe = celulaCustom(b.Grid, linha, 1);
    const QString nivel = celulaCustom(b.Grid, linha, 2);
    const QString usos = celulaCustom(b.Grid, linha, 3);
    // The order matters: the name fills the classes through its handler, the class then fills the
    // levels, and only then can the level be selected.
    b.Mag->setText(nome);
    selecionaCustom(b.Cla, classe);
    selecionaCustom(b.Nv, nivel);
    if (usos.contains(QLatin1String("Ilimitado")) && b.RbIlm)
        b.RbIlm->setChecked(true);
    else if (usos.contains(QLatin1String("/dia")) && b.RbDia) {
        b.RbDia->setChecked(true);
        // The number is taken back out of the uses text: "3/dia" selects "3".
        selecionaCustom(b.Dia, Uteis::DigitsOnly(usos));
    }
}

void TFrmCustom::BtnMagAddClick()
{
    TBlocoMagia &b = Atual();
    // A spell without a chosen class cannot be priced, so index 0, the empty entry, is refused as
    // well as no selection.
    if (!b.Mag || !b.Grid || b.Mag->text().isEmpty() || b.Cla->currentIndex() <= 0)
        return;
    if (AddGrid(b.Mag->text(), b.Grid)) {
        const int aba = m_aba;
        // These are the pages that have both spell controls and a grid.
        if (aba == 0 || aba == 1 || aba == 2 || aba == 3 || aba == 5 || aba == 7)
            Calcula();
    }
}

void TFrmCustom::BtnHabAddClick(QComboBox *lista)
{
    if (!lista || lista->currentIndex() <= 0 || lista->currentText().isEmpty())
        return;
    // A repeated ability adds no row and so starts no calculation.
    if (AddGrid(lista->currentText(), m_blocos[m_aba].Grid))
        Calcula();
}

void TFrmCustom::BtnHabDelClick()
{
    // Shared by the remove buttons for abilities, traps, skills and spells: it is the selected row
    // that goes, whichever of them was pressed.
    if (DelGrid())
        Calcula();
}

void TFrmCustom::BtnArmHab2AddClick()
{
    const QString nome = CmbArmHab2->currentText();
    // Same rule as the grids: a real entry, and no ability twice on the same head.
    if (CmbArmHab2->currentIndex() <= 0 || nome.isEmpty() || !LstArmHab2->findItems(nome, Qt::MatchExactly).isEmpty())
        return;
    LstArmHab2->addItem(nome);
    Calcula();
}

void TFrmCustom::BtnArmHab2DelClick()
{
    if (LstArmHab2->count() == 0)
        return;
    // With no current row the last ability goes. takeItem hands over ownership, so the entry must
    // be deleted here or it would leak.
    const int linha = LstArmHab2->currentRow() >= 0 ? LstArmHab2->currentRow() : LstArmHab2->count() - 1;
    delete LstArmHab2->takeItem(linha);
    Calcula();
}

void TFrmCustom::BtnLocArmMagClick()
{
    const QString tipo = Preco::TipoEscolhaMagia(static_cast<Preco::Aba>(m_aba));
    // An empty kind means this page has nothing to pick from.
    if (tipo.isEmpty())
        return;
    Descricoes::TPedidoEscolha pedido;
    pedido.PickKind = tipo;
    pedido.destino.nome = QStringLiteral("FrmCustom");
    pedido.destino.dono = this;
    pedido.destino.custom = this;
    // Lowered so that nothing recalculates while the picker is being opened, and raised again
    // after the call in case no spell came back. The request names this window as the destination,
    // and MagiaEscolhida takes the chosen name.
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Escolher(this, pedido);
    Sessao().FormReady = true;
}

void TFrmCustom::MagiaEscolhida(const QString &nome)
{
    // Raised first, because the picker may answer while BtnLocArmMagClick still holds it down, and
    // the search would then be ignored.
    Sessao().FormReady = true;
    if (TBlocoMagia &b = Atual(); b.Mag) {
        b.Mag->setText(nome);
        // Called directly as well, since setText sends no signal when the chosen name is already
        // in the field.
        EdtArmMagChange();
    }
}

void TFrmCustom::BtnInfAppClick()
{
    Descricoes::Ler(this, QStringLiteral("309"), QStringLiteral("Verdades sobre a Customização de Itens"), Descricoes::Mecanicas);
}

void TFrmCustom::BtnInfCstClick()
{
    const Preco::TAjudaAba a = Preco::AjudaAba(static_cast<Preco::Aba>(m_aba), Sessao().vItem.vCstItem);
    // Kinds without a help text of their own open the general reader instead.
    if (a.id.isEmpty())
        Descricoes::Navegar(this);
    else
        Descricoes::Ler(this, a.id, a.titulo, Descricoes::Mecanicas);
}

void TFrmCustom::BtnInfPrcClick()
{
    // The breakdown uses carriage returns between its lines, which become line feeds for the memo.
    // replace edits in place, so it works on a copy and vDetalhe stays as it was.
    Memo->setPlainText(QString(vDetalhe).replace(u'\r', u'\n'));
    mostraAba(int(Aba::Detalhes));
}

void TFrmCustom::BtnInfMatClick()
{
    QComboBox *c = materialDaAba();
    if (!c || c->currentIndex() <= 0 || c->currentText().isEmpty())
        return;
    const Preco::TMaterial m = dados->Material(c->currentText());
    Descricoes::Ler(this, QString::number(m.id), m.nome, Descricoes::Materiais);
}

void TFrmCustom::BtnInfHabClick()
{
    // An item named as a spellbook uses the spellbook's ability list whatever page is open.
    QComboBox *c = Sessao().vItem.vCstItem.contains(QStringLiteral("Grimó")) ? CmbGrmHab : habilidadeDaAba();
    if (!c || c->currentIndex() <= 0 || c->currentText().isEmpty())
        return;
    const int id = Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("habilidades"), QStringLiteral("HABILIDADE"), c->currentText());
    Descricoes::Ler(this, QString::number(id), c->currentText(), Descricoes::Habilidades);
}

// The trap row shows while "Armadilha Mágica" is the chosen ability.
void TFrmCustom::CmbGrmHabChange()
{
    if (!Sessao().FormReady)
        return;
    LayADL->setVisible(CmbGrmHab->currentIndex() > 0 && CmbGrmHab->currentText() == QStringLiteral("Armadilha Mágica"));
}

void TFrmCustom::BtnGrmInfAdlClick()
{
    if (CmbGrmAdl->currentIndex() <= 0 || CmbGrmAdl->currentText().isEmpty())
        return;
    const Preco::TItemBase t = dados->ItemPorNome(CmbGrmAdl->currentText());
    // A trap whose name matches no item has no id above 0; "#" is passed in its place together
    // with the name.
    Descricoes::Ler(this, t.id > 0 ? QString::number(t.id) : QStringLiteral("#"), CmbGrmAdl->currentText(), Descricoes::Itens);
}

void TFrmCustom::BtnInfEspClick()
{
    Descricoes::Ler(this, QStringLiteral("107"), QStringLiteral("Espaço no Corpo"), Descricoes::Mecanicas);
}

void TFrmCustom::BtnInfUsoClick()
{
    Descricoes::Ler(this, QStringLiteral("172"), QStringLiteral("Palavra de Comando ou uso Contínuo"), Descricoes::Mecanicas);
}

void TFrmCustom::BtnBackClick()
{
    // From the price page this only goes back to the item's page; anywhere else it closes the
    // window, which counts as a cancel.
    if (m_aba == int(Aba::Detalhes) || TabCustom->currentIndex() == int(Aba::Detalhes)) {
        mostraAba(m_aba);
        return;
    }
    Aparencia::GetSize(this);
    close();
}

void TFrmCustom::EdtNmChange()
{
    const QString limpo = Uteis::StripQuotesCommas(EdtNm->text()).left(100);
    // Written back only when something was removed, because setText moves the cursor to the end
    // and would disturb normal typing in the middle of the name.
    if (limpo != EdtNm->text())
        EdtNm->setText(limpo);
}

void TFrmCustom::BtnConfirmaClick()
{
    TSessao &s = Sessao();
    // Disabled first, so a second click cannot confirm and log the item twice.
    BtnConfirma->setEnabled(false);
    s.vItem.vCstConfirmado = true;
    const QString nome = EdtNm->text();
    if (s.vItem.vCstOrigem == QLatin1String("FrmItens")) {
        s.vItem.vCstItem = nome;
        // The log belongs to a campaign; an empty or zero id means there is none, and nothing is
        // logged.
        if (Uteis::DigitsOnly(s.vID_CMP).toLongLong() > 0) {
            const auto log = [&](const QString &texto) {
                // A log function set from outside replaces the campaign log.
                if (registraLog)
                    registraLog(texto);
                else
                    Uteis::LogCampaign(s.vID_CMP, s.vUsuario, s.vNomePer, texto);
            };
            // Read from the item's code and not from the field on screen. A code without the value
            // gives no number and no entry, and only a negative one is logged: -50 is, 50 is not.
            const std::optional<double> vlr =
                Preco::ValorDiferenciado(Preco::TCodigoLido(s.vItem.vCstCodigo).Valor(u"<VLR>"));
            if (vlr && *vlr < 0)
                log(QStringLiteral("Customizou o Item ") + nome + QStringLiteral(" com o valor diferenciado negativo de ")
                    + Preco::NumeroCurto(*vlr));
            if (ChkReqPer->isChecked())
                log(QStringLiteral("Customizou o Item ") + nome
                    + QStringLiteral(" e reduziu seu valor considerando que o item requer uma perícia"));
            if (ChkReqEsp->isChecked())
                log(QStringLiteral("Customizou o Item ") + nome
                    + QStringLiteral(" e reduziu seu valor considerando que o item requer uma tendêicia, raça ou classe específica"));
            if (ChkCstMat->isChecked())
                log(QStringLiteral("Customizou o Item ") + nome + QStringLiteral(" e reduziu seu valor não cobrando o cuasto do material"));
        }
    } else {
        s.vItem.vCstItem = Uteis::StripQuotesCommas(nome);
    }
    // Copied out because the function belongs to this window, and close() starts its deletion.
    const std::function<void()> avisa = confirmado;
    Aparencia::GetSize(this);
    // Must be set before close(): closeEvent reads it, and without it would put the old item back
    // over the confirmed one.
    m_confirmou = true;
    close();
    // Called after the close, so the listener finds the global pointer cleared and FormReady
    // raised, and may open another window.
    if (avisa)
        avisa();
}

void TFrmCustom::BtnCancelClick()
{
    Aparencia::GetSize(this);
    // m_confirmou is still false here, and that is what makes closeEvent undo the changes.
    close();
}

void TFrmCustom::fecha()
{
    Aparencia::GetSize(this);
    close();
}

void TFrmCustom::closeEvent(QCloseEvent *ev)
{
    // A cancel leaves the hand-over as it came; a new item stays unconfirmed.
    TSessao &s = Sessao();
    // Every way of closing without confirming ends here: cancel, back, the window's own close
    // button, a failed opening or a newer window taking over.
    if (!m_confirmou) {
        s.vItem = m_entrada;
        if (s.vItem.vModoItem == QLatin1String("Insert"))
            s.vItem.vCstConfirmado = false;
    }
    // The flag belongs to the session, not to this window, and opening lowered it; left down, it
    // would keep muting whatever else tests it.
    s.FormReady = true;
    if (FrmCustom == this)
        FrmCustom = nullptr;
    QWidget::closeEvent(ev);
}

void TFrmCustom::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    FormResize();
}

void TFrmCustom::FormResize()
{
    // Each resize starts the wait again, so a drag leads to one stored size when it ends and not
    // to one per step.
    if (Sessao().FormReady)
        TResize->start();
}

void TFrmCustom::TResizeTimer()
{
    // Stopped by hand so that one resize gives one run.
    TResize->stop();
    Aparencia::GetSize(this);
}

namespace CustomUi {

void Abrir(QWidget *chamador, std::function<void()> confirmado)
{
    // An open window is closed before the new one starts, so its closeEvent puts back an
    // unconfirmed item before FormShow copies vItem.
    if (FrmCustom)
        FrmCustom->close();
    FrmCustom = new TFrmCustom;
    FrmCustom->confirmado = std::move(confirmado);
    if (chamador)
        Aparencia::GetSize(chamador);
    // Lowered before SetSize, since resizing would otherwise start the timer that stores the size.
    Sessao().FormReady = false;
    Aparencia::SetSize(FrmCustom);
    // FormShow can close the window, for an unknown kind for example. The guarded pointer turns
    // null if the window is deleted, and the comparison catches one that is closed but still
    // waiting for deletion; showing either would be wrong.
    QPointer<TFrmCustom> f = FrmCustom;
    f->FormShow();
    if (f && FrmCustom == f)
        Shell::MostrarFormulario(f);
}

void LigarAbridores()
{
    // Opened through this hook there is no calling window, so no caller's size is read. The
    // calculators are registered here too, before any window needs them.
    VizinhosCampanha().Customizar = [](std::function<void()> confirmado) { Abrir(nullptr, std::move(confirmado)); };
    RegistrarCalculadoras();
}

}

/*
 * Runs the character's items page: a ledger, the body slots and the attacks, held in a tab widget
 * whose bar is hidden and switched from outside through Entrada and SelecionaAba. Work beyond the
 * page goes through one replaceable table of links, while m_monta loads the ledger and m_espacos
 * keeps the slot choices. Attack rows live in m_atq, with a heading at row 0 and the unarmed
 * attack at row 1, and GridATQ mirrors them. The editor is filled from a row, posted back into it,
 * stored and then computed. Most handlers wait for FormReady, and signal blockers keep the page's
 * own filling from looking like user edits.
 */
#include "FrmItens.h"

#include <algorithm>

#include "PainelAguarde.h"
#include "GradeAtaques.h"

#include "AberturaDescricao.h"
#include "AplicaFechamento.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Fechamento.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "Guia.h"
#include "GuiaPersonagem.h"
#include "Janelas.h"
#include "MedidasItens.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "RecordText.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Temas.h"
#include "Trace.h"

#include <QKeyEvent>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QRadioButton>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The page other code reaches through this pointer. It is null while no page exists, so users must
// test it, and the destructor clears it again.
TFrmItens *FrmItens = nullptr;

namespace {

// The two editor modes, kept in the session's vModoItem. In insert mode a post appends a row; in
// edit mode it overwrites the current one.
const QString kInsert = QStringLiteral("ATQ_Insert");
const QString kEdit = QStringLiteral("ATQ_Edit");

// Writes a start line to the trace and, through its destructor, an end line on every way out,
// early returns and exceptions included.
struct TTraco {
    explicit TTraco(const char *nome) : m_nome(QStringLiteral("TFrmItens.") + QLatin1String(nome))
    {
        Uteis::Trace(m_nome);
    }
    ~TTraco() { Uteis::Trace(m_nome + QStringLiteral(" (fim)")); }
    QString m_nome;
};

QComboBox *Combo(const char *nome, QWidget *pai, const QStringList &itens = {})
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QString::fromUtf8(nome));
    c->addItems(itens);
    return c;
}

QTableWidget *NovaGrade(const char *nome, int colunas, QWidget *pai)
{
    QTableWidget *g = PaginaPersonagem::Grade(nome, colunas, pai);
    // The ledger's grids scroll.
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return g;
}

// Redraws a grid from its rows. A row shorter than the grid gives empty cells, and each new item
// replaces and frees the old one. The heading is styled last because its cells must exist first.
void Copia(QTableWidget *g, const ::Grade &t)
{
    g->setRowCount(int(t.size()));
    for (int r = 0; r < t.size(); ++r)
        for (int c = 0; c < g->columnCount(); ++c)
            g->setItem(r, c, new QTableWidgetItem(t[r].value(c)));
    PersonagemUi::CabecalhoGrade(g);
}

// The damage marker beside the armour or shield: a band that darkens with the damage.
QPixmap Marcador(const CargaItens::TMarcador &m)
{
    // No width means no damage to show, and the empty pixmap goes with the hidden label in
    // MostraMarcador.
    if (m.larguraPagina <= 0)
        return {};
    static const QColor cores[] = {QColor(0xE0, 0xB0, 0x00), QColor(0xE0, 0x60, 0x00), QColor(0xB0, 0x00, 0x00)};
    QPixmap p(m.larguraPagina, 20);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The image number picks one of three colours by its remainder, so 5 gives 2, the darkest. The
    // clamp matters for negative numbers, whose remainder in C++ is negative: -1 becomes 0.
    pintor.setBrush(cores[std::clamp(m.imagem % 3, 0, 2)]);
    pintor.setPen(Qt::black);
    pintor.drawRoundedRect(QRectF(1, 1, m.larguraPagina - 2, 18), 5, 5);
    return p;
}

void MostraMarcador(QLabel *l, const CargaItens::TMarcador &m, const QString &dica)
{
    l->setPixmap(Marcador(m));
    l->setVisible(m.larguraPagina > 0);
    l->setToolTip(m.larguraPagina > 0 ? dica : QString());
}

QString ficha(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
}

// Selects an entry by its text. Both an empty text and one that is not in the list leave nothing
// selected, so a stale choice never remains.
void selecionaTexto(QComboBox *c, const QString &texto)
{
    c->setCurrentIndex(texto.isEmpty() ? -1 : c->findText(texto));
}

}

// --- Links.

TLigacoesItens &TFrmItens::Ligacoes()
{
    // One table shared by every page and handed out by reference, so replacing a link changes it
    // for all later calls. The default set is built on the first call only.
    static TLigacoesItens l = LigacoesPadrao();
    return l;
}

TLigacoesItens TFrmItens::LigacoesPadrao()
{
    TLigacoesItens d;
    // The page's rows are the list to compute: the shared attack grid works on a copy
    // and its computed columns come back into the page.
    d.CalculaATQ = [](TFrmItens &p, const QString &ataque) {
        TGradeAtaques &g = GradeAtaques::Padrao();
        // The shared grid gets a copy, so anything it does to its rows stays apart from m_atq
        // until the computed cells are written back below.
        g.Grade() = p.Ataques();
        const int linha = p.LinhaATQ();
        const QString modo = Sessao().vItem.vModoItem;
        // An empty mode is treated as editing, so a computation asked for before any click works
        // on an existing row.
        g.Seleciona(linha, modo.isEmpty() ? kEdit : modo);
        const ListaAtaques::TImprovisada imp = p.ImprovisadaATQ();
        g.SetImprovisada(imp.tamanho, imp.tipo, imp.quantidade, imp.dado);
        const QString texto = g.Calcula(ataque);
        const Tabela &r = g.Grade();
        // The row is checked again because the computation may have removed rows. Only the columns
        // from IdIts onward are copied back; the earlier ones hold what the user entered and are
        // left alone.
        if (linha >= 1 && linha < r.size())
            for (int c = ColATQ::IdIts; c < ColATQ::Colunas; ++c)
                p.SetCelulaATQ(c, linha, r[linha].value(c));
        // Either value may be absent. When just one is given, the other keeps what the editor
        // showed, and a size index outside the list also falls back to the shown size. When both
        // are absent the editor is not touched.
        const auto tamanho = g.TamanhoImprovisada();
        const auto tipo = g.TipoImprovisada();
        if (tamanho || tipo)
            p.SetImprovisada(tamanho && *tamanho >= 0 && *tamanho < ListaAtaques::Tamanhos().size()
                                 ? ListaAtaques::Tamanhos()[*tamanho]
                                 : imp.tamanho,
                             tipo ? *tipo : imp.tipo, imp.quantidade, imp.dado);
        return texto.split(QLatin1Char('\r'));
    };
    d.Navega = PaginaPersonagem::Navega;
    d.Alerta = PaginaPersonagem::Alerta;
    d.OK = PaginaPersonagem::OK;
    d.Erro = PaginaPersonagem::Erro;
    d.GravaFicha = PaginaPersonagem::GravaFicha;
    d.Retornos = PaginaPersonagem::Retornos;
    // The main character page is looked up at each call and not when the table is built, so the
    // link works whichever page is created first.
    d.RenderizaFicha = [] {
        if (FrmCamPer)
            FrmCamPer->Fabrica().RenderizaFicha();
    };
    d.RefazFicha = [] {
        if (FrmCamPer)
            FrmCamPer->Fabrica().RefazFicha();
    };
    d.Personagens = [](const QString &idCmp) {
        QList<QPair<QString, QString>> r;
        // The campaign id passes through TextToInt, so only a number joins the filter: 12 reads as
        // "ID_CMP = 012".
        const QString t = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("ID,NOME"),
                                            QStringLiteral("ID_CMP = 0") + QString::number(Uteis::TextToInt(idCmp)), QString());
        Uteis::RecordReader rr(t);
        while (rr.next())
            r << qMakePair(rr.value(u"ID"), rr.value(u"NOME"));
        return r;
    };
    d.CalculoAtivos = PaginaPersonagem::CalculoAtivos;
    d.FechaVTT = PaginaPersonagem::FechaVTT;
    d.ParaRetorno = PaginaPersonagem::ParaRetorno;
    d.MostraHub = PaginaPersonagem::MostraHub;
    d.MostraFicha = [] {
        if (FrmCamPer)
            FrmCamPer->Navega(Guia::TFIC, FrmItens);
    };
    d.CampoAdm = PaginaPersonagem::CampoAdm;
    d.FechaJanela = PaginaPersonagem::FechaJanela;
    d.AtivosPendentes = [] { return FrmCamPer != nullptr; };
    d.Pergunta = [](const QString &texto, int numero, qint64 idLinha) {
        if (!Mensagem)
            return;
        // The answer acts on the row the question was asked about.
        Mensagem->Tag = int(idLinha);
        Mensagem->Pergunta(texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), numero);
    };
    d.PerguntaNivel = [](const QString &texto, int maximo, int numero, qint64 idLinha) {
        if (!Mensagem)
            return;
        Mensagem->Tag = int(idLinha);
        Mensagem->TagString = Sessao().vID_PER;
        // The maximum goes where a yes-or-no question has its first button text, wrapped in a tag:
        // a maximum of 3 is sent as "<GRP>3</GRP>". The character id is kept with the question.
        Mensagem->Pergunta(texto, QStringLiteral("<GRP>%1</GRP>").arg(maximo), QString(), QStringLiteral("OK"), numero);
    };
    d.EnviaMestre = [](const QString &comando) {
        Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP, QStringLiteral("0"), comando);
    };
    d.RegistraLog = [](const QString &texto) {
        const TSessao &s = Sessao();
        Uteis::LogCampaign(s.vID_CMP, s.vUsuario, EstadoPersonagem().PerNome, texto);
    };
    d.IdItemPorNome = [](const QString &nome) { return Uteis::ItemLookup(QString(), QStringLiteral("ITEM"), nome); };
    return d;
}

// --- Building the page.

TFrmItens::TFrmItens(QWidget *parent) : TPaginaPersonagem("FrmItens", SemTurno, parent)
{
    move(0, 0);
    const TLigacoesItens &l = Ligacoes();
    const ICatalogoItens &catalogo = l.catalogo ? *l.catalogo : CatalogoItens::Padrao();
    // The slots are made before the loader, because the loader is given a plain pointer to them.
    // Each source comes from the links when one is set there and from the default otherwise.
    m_espacos = std::make_unique<TEspacosCorpo>(catalogo, l.fonteEspacos ? *l.fonteEspacos : TEspacosCorpo::FontePadrao());
    m_monta = std::make_unique<TMontaItens>(l.fonteItens ? *l.fonteItens : MontaItens::FontePadrao(), this, m_espacos.get(),
                                            &catalogo);
    m_monta->Timer(); // the load runs on the page's 250 ms timer
    // A weapon the load added to the stored attacks joins this page's attack rows, which the
    // recalculation computes and the dice form lists, once the load is over.
    m_monta->armasNovas = [this] {
        // The call waits for the event loop, so it runs after the load has returned. Naming the
        // page as context makes Qt drop the call if the page is destroyed first.
        QTimer::singleShot(0, this, [this] {
            MontaATQ();
            if (Ligacoes().CalculoAtivos)
                Ligacoes().CalculoAtivos();
        });
    };

    QVBoxLayout *raiz = Raiz();

    TCITMFIN = new QTabWidget(this);
    TCITMFIN->setObjectName(QStringLiteral("TCITMFIN"));
    // The tabs cannot be picked by hand; the menu entries decide which one shows.
    TCITMFIN->tabBar()->hide();
    TCITMFIN->setDocumentMode(true);
    raiz->addWidget(TCITMFIN, 1);

    // --- Ledger.
    TabITM = new QWidget;
    TabITM->setObjectName(QStringLiteral("TabITM"));
    auto *itm = new QVBoxLayout(TabITM);
    // Narrow margins: the name column takes all the form leaves but 370.
    itm->setContentsMargins(6, 8, 6, 8);
    auto *topo = new QHBoxLayout;
    topo->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Itens e Recursos"), TabITM));
    topo->addStretch(1);
    ChkPesoPO = new QCheckBox(QStringLiteral("Dinheiro pesa na carga"), TabITM);
    ChkPesoPO->setObjectName(QStringLiteral("ChkPesoPO"));
    topo->addWidget(ChkPesoPO);
    itm->addLayout(topo);
    GridITM = NovaGrade("GridITM", ColGrade::Colunas, TabITM);
    criaOperacoes(itm);
    // These columns carry data the page needs but the user does not read, so they are filled like
    // the others and only hidden.
    for (int c : {ColGrade::Id, ColGrade::IdItem, ColGrade::Soma, ColGrade::Nota, ColGrade::Custom, ColGrade::Consumo,
                  ColGrade::Classificacao})
        GridITM->setColumnHidden(c, true);
    for (int c : {ColGrade::Qtd, ColGrade::Atual, ColGrade::Percentual})
        GridITM->setColumnWidth(c, 40);
    for (int c : {ColGrade::Cargas, ColGrade::Origem, ColGrade::Carga, ColGrade::Flutua})
        GridITM->setColumnWidth(c, 26);
    GridITM->setColumnWidth(ColGrade::Valor, 64);
    GridITM->setColumnWidth(ColGrade::Peso, 52);
    itm->addWidget(GridITM, 1);
    auto *rodape = new QGridLayout;
    rodape->addWidget(new QLabel(QStringLiteral("Dinheiro (PO):"), TabITM), 0, 0);
    LbPO = new QLabel(TabITM);
    LbPO->setObjectName(QStringLiteral("LbPO"));
    rodape->addWidget(LbPO, 0, 1);
    rodape->addWidget(new QLabel(QStringLiteral("Meu Total Anotado:"), TabITM), 0, 2);
    EdtTotal = new QLineEdit(TabITM);
    EdtTotal->setObjectName(QStringLiteral("EdtTotal"));
    EdtTotal->setPlaceholderText(QStringLiteral("Meu Total Anotado"));
    EdtTotal->setMaxLength(60);
    rodape->addWidget(EdtTotal, 0, 3);
    rodape->addWidget(new QLabel(QStringLiteral("Carga (kg):"), TabITM), 1, 0);
    LbCarga = new QLabel(TabITM);
    LbCarga->setObjectName(QStringLiteral("LbCarga"));
    rodape->addWidget(LbCarga, 1, 1);
    LbtpCarba = new QLabel(TabITM);
    LbtpCarba->setObjectName(QStringLiteral("LbtpCarba"));
    rodape->addWidget(LbtpCarba, 1, 2);
    auto *marcas = new QHBoxLayout;
    ImgArdITM = new QLabel(TabITM);
    ImgArdITM->setObjectName(QStringLiteral("ImgArdITM"));
    ImgArdITM->hide();
    marcas->addWidget(ImgArdITM);
    ImgEscITM = new QLabel(TabITM);
    ImgEscITM->setObjectName(QStringLiteral("ImgEscITM"));
    ImgEscITM->hide();
    marcas->addWidget(ImgEscITM);
    marcas->addStretch(1);
    rodape->addLayout(marcas, 1, 3);
    rodape->setColumnStretch(3, 1);
    itm->addLayout(rodape);
    TCITMFIN->addTab(TabITM, QStringLiteral("Itens"));

    // The transfer panel: the campaign's other characters, the choice and the amount.
    PLoc = new QFrame(TabITM);
    // The panel is not added to a layout. It floats over the ledger, and its place is set in
    // TResizeTimer and preencheAliados.
    PLoc->setObjectName(QStringLiteral("PLoc"));
    PLoc->setFrameShape(QFrame::StyledPanel);
    PLoc->setAutoFillBackground(true);
    auto *loc = new QVBoxLayout(PLoc);
    auto *tituloLoc = new QLabel(QStringLiteral("Personagens"), PLoc);
    loc->addWidget(tituloLoc);
    GridAliados = NovaGrade("GridAliados", 2, PLoc);
    // The first column holds the character's id beside the visible name.
    GridAliados->setColumnHidden(0, true);
    loc->addWidget(GridAliados);
    auto *linhaLoc = new QHBoxLayout;
    CmbTransf = new QComboBox(PLoc);
    CmbTransf->setObjectName(QStringLiteral("CmbTransf"));
    EdtVlrTrans = new QLineEdit(PLoc);
    EdtVlrTrans->setObjectName(QStringLiteral("EdtVlrTrans"));
    EdtVlrTrans->setPlaceholderText(QStringLiteral("Valor ou Quantidade"));
    BtnTransf = new QToolButton(PLoc);
    BtnTransf->setObjectName(QStringLiteral("BtnTransf"));
    BtnTransf->setText(QStringLiteral("Tranferir"));
    BtnClzLoc = new QToolButton(PLoc);
    BtnClzLoc->setObjectName(QStringLiteral("BtnClzLoc"));
    BtnClzLoc->setText(QStringLiteral("Fechar"));
    linhaLoc->addWidget(CmbTransf, 1);
    linhaLoc->addWidget(EdtVlrTrans, 1);
    linhaLoc->addWidget(BtnTransf);
    linhaLoc->addWidget(BtnClzLoc);
    loc->addLayout(linhaLoc);
    PLoc->hide();
    // The identification panel: conditions and methods, each test sent hidden to the master.
    PAvalia = new QFrame(TabITM);
    // This panel also floats outside any layout and stays hidden until it is asked for.
    PAvalia->setObjectName(QStringLiteral("PAvalia"));
    PAvalia->setFrameShape(QFrame::StyledPanel);
    PAvalia->setAutoFillBackground(true);
    auto *av = new QVBoxLayout(PAvalia);
    av->addWidget(new QLabel(QStringLiteral("Teste para identificar"), PAvalia));
    LbAvaliaItem = new QLabel(PAvalia);
    LbAvaliaItem->setObjectName(QStringLiteral("LbAvaliaItem"));
    av->addWidget(LbAvaliaItem);
    auto *aviso = new QLabel(
        QStringLiteral("Todos os testes serão ocultos e o Mestre irá Informar a Progreção ou Resultado"), PAvalia);
    aviso->setWordWrap(true);
    av->addWidget(aviso);
    // Takes the member pointer by reference, so one call both creates the box and stores it in the
    // page.
    const auto marca = [&](QCheckBox *&c, const char *nome, const char *texto) {
        c = new QCheckBox(QString::fromUtf8(texto), PAvalia);
        c->setObjectName(QLatin1String(nome));
        av->addWidget(c);
    };
    av->addWidget(new QLabel(QStringLiteral("Condições da Avaliação"), PAvalia));
    marca(ChkLupa, "ChkLupa", "Foi usado uma Lupa para Avaliar");
    RbLuz = new QRadioButton(QStringLiteral("Luz e Ambiente Adequado"), PAvalia);
    RbLuz->setObjectName(QStringLiteral("RbLuz"));
    RbEscuro = new QRadioButton(QStringLiteral("Luz ou Ambiente Impróprio"), PAvalia);
    RbEscuro->setObjectName(QStringLiteral("RbEscuro"));
    av->addWidget(RbLuz);
    av->addWidget(RbEscuro);
    marca(ChkBib, "ChkBib", "Pesquisa em uma Biblioteca");
    marca(ChkAux, "ChkAux", "Auxiliado por PDM ou PDJ ");
    av->addWidget(new QLabel(QStringLiteral("Metodos Usados (Testes Separados)"), PAvalia));
    marca(ChkDetcMag, "ChkDetcMag", "(Magia) Detectar Magia");
    marca(ChkIdentif, "ChkIdentif", "(Magia) Identificação");
    marca(ChkConBard, "ChkConBard", "Conhecimento de Bardo");
    marca(ChhPerAval, "ChhPerAval", "(Perícia) Avaliação");
    marca(ChkPerConArc, "ChkPerConArc", "(Perícia) Conhecimento Arcano");
    marca(ChkPerConHist, "ChkPerConHist", "(Perícia) Conhecimento da História");
    marca(ChhPerIdent, "ChhPerIdent", "(Perícia) Identificar Magia");
    marca(ChkPerProc, "ChkPerProc", "(Perícia) Procurar");
    auto *botoesAv = new QHBoxLayout;
    const auto botao = [&](QToolButton *&b, const char *nome, const char *texto) {
        b = new QToolButton(PAvalia);
        b->setObjectName(QLatin1String(nome));
        b->setText(QString::fromUtf8(texto));
        botoesAv->addWidget(b);
    };
    botao(BtnAvalia, "BtnAvalia", "Enviar Testes ao Mestre");
    botao(BtnDtcMag, "BtnDtcMag", "Detectar Magia");
    botao(BtnIdentMag, "BtnIdentMag", "Identificar");
    botao(BtnCloseAval, "BtnCloseAval", "Fechar");
    av->addLayout(botoesAv);
    PAvalia->hide();
    connect(BtnAvalia, &QToolButton::clicked, this, &TFrmItens::BtnAvaliaClick);
    connect(BtnCloseAval, &QToolButton::clicked, PAvalia, &QWidget::hide);
    connect(BtnDtcMag, &QToolButton::clicked, this, [] {
        if (Ligacoes().OK)
            Ligacoes().OK(QStringLiteral("Detectar Magia\rMagia de Nível 0.\rSua conjuração custa 5 PO caso contratada"));
    });
    connect(BtnIdentMag, &QToolButton::clicked, this, [] {
        if (Ligacoes().OK)
            Ligacoes().OK(QStringLiteral(
                "Identificar\rMagia de 1º Nível\rSua conjuração custa 110 PO.\rCaso Conjurada por um Jogador ainda custará "
                "100 PO\rComponentes Materiais:\rUma pérola de pelo menos 100 PO pulverizada e embebida em vinho com uma "
                "pena de coruja;\rA infusão deve ser bebida antes da conjuração."));
    });
    connect(BtnTransf, &QToolButton::clicked, this, &TFrmItens::BtnTransfClick);
    connect(BtnClzLoc, &QToolButton::clicked, this, &TFrmItens::BtnClzLocClick);

    // --- Slots.
    TabESP = new QWidget;
    TabESP->setObjectName(QStringLiteral("TabESP"));
    auto *esp = new QVBoxLayout(TabESP);
    esp->setContentsMargins(12, 8, 12, 8);
    auto *espTopo = new QHBoxLayout;
    espTopo->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Espaços no Corpo"), TabESP));
    espTopo->addStretch(1);
    BtnInfEspacos = PaginaPersonagem::Botao("BtnInfEspacos", QStringLiteral("?"), TabESP);
    BtnInfEspacos->setToolTip(QStringLiteral("Espaço no Corpo"));
    espTopo->addWidget(BtnInfEspacos);
    esp->addLayout(espTopo);
    auto *nota = new QLabel(QStringLiteral(
                                "Caso haja mais de um equipamento no inventário que ocupe o mesmo local no corpo, é "
                                "necessário que se defina qual terá seu bônus continuo calculado, itens que não ocupam "
                                "lugar no corpo como pedras iônicas precisam apenas estarem em seu inventário."),
                            TabESP);
    nota->setWordWrap(true);
    esp->addWidget(nota);
    auto *espacos = new QGridLayout;
    espacos->setHorizontalSpacing(10);
    espacos->setVerticalSpacing(6);
    ImgArd = new QLabel(TabESP);
    ImgArd->setObjectName(QStringLiteral("ImgArd"));
    ImgEsc = new QLabel(TabESP);
    ImgEsc->setObjectName(QStringLiteral("ImgEsc"));
    // The index e is at once the row in the slot table, the place in CmbEsp, the slot number given
    // to m_espacos and the row on screen. Reordering the table moves all four together.
    for (int e = 0; e < EspacosCorpo::Quantidade; ++e) {
        const auto &t = EspacosCorpo::Tabela()[e];
        espacos->addWidget(new QLabel(QString::fromUtf8(t.rotulo), TabESP), e, 0, Qt::AlignRight);
        CmbEsp[e] = Combo(t.combo, TabESP);
        CmbEsp[e]->setMinimumWidth(320);
        espacos->addWidget(CmbEsp[e], e, 1);
    }
    // The damage markers sit beside the armour and shield combos because those two slot numbers
    // double as layout rows.
    espacos->addWidget(ImgArd, EspacosCorpo::TorsoSobre, 2);
    espacos->addWidget(ImgEsc, EspacosCorpo::Escudo, 2);
    espacos->setColumnStretch(3, 1);
    esp->addLayout(espacos);
    esp->addStretch(1);
    TCITMFIN->addTab(TabESP, QStringLiteral("Espaços"));

    // --- Attacks.
    TabATQ = new QWidget;
    TabATQ->setObjectName(QStringLiteral("TabATQ"));
    auto *atq = new QVBoxLayout(TabATQ);
    atq->setContentsMargins(12, 8, 12, 8);
    atq->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Ataques do Personagem"), TabATQ));
    GridATQ = NovaGrade("GridATQ", ColATQ::Colunas, TabATQ);
    GridATQ->setColumnHidden(ColATQ::IdArm, true);
    // From the improvised profile onward the columns are hidden but still filled; the profile is
    // read back when the row is edited.
    for (int c = ColATQ::Improvisada; c < ColATQ::Colunas; ++c)
        GridATQ->setColumnHidden(c, true);
    GridATQ->setColumnWidth(ColATQ::Mao, 70);
    GridATQ->setColumnWidth(ColATQ::BZ, 30);
    GridATQ->setColumnWidth(ColATQ::AC, 30);
    GridATQ->setColumnWidth(ColATQ::DN, 30);
    atq->addWidget(GridATQ);
    auto *ed = new QGridLayout;
    CmbATQ = Combo("CmbATQ", TabATQ);
    CmbATQ->setMinimumWidth(260);
    // The order matters: index 0 is stored as "BA", index 1 as "UN", and the blank entry as an
    // empty cell.
    CmbATQTP = Combo("CmbATQTP", TabATQ, {QStringLiteral("Base de Ataques"), QStringLiteral("Único"), QString()});
    CmbMao = Combo("CmbMao", TabATQ, ListaAtaques::Maos() + QStringList{QString()});
    EdtATQAC = new QLineEdit(TabATQ);
    EdtATQAC->setObjectName(QStringLiteral("EdtATQAC"));
    EdtATQAC->setPlaceholderText(QStringLiteral("Acerto"));
    EdtATQAC->setFixedWidth(60);
    EdtATQDN = new QLineEdit(TabATQ);
    EdtATQDN->setObjectName(QStringLiteral("EdtATQDN"));
    EdtATQDN->setPlaceholderText(QStringLiteral("Dano"));
    EdtATQDN->setFixedWidth(60);
    BtnAddATQ = PaginaPersonagem::Botao("BtnAddATQ", QStringLiteral("Novo Ataque"), TabATQ);
    BtnPostATQ = PaginaPersonagem::Botao("BtnPostATQ", QStringLiteral("Gravar"), TabATQ);
    BtnDelATQ = PaginaPersonagem::Botao("BtnDelATQ", QStringLiteral("Excluir"), TabATQ);
    ed->addWidget(new QLabel(QStringLiteral("Ataque:"), TabATQ), 0, 0);
    ed->addWidget(CmbATQ, 0, 1, 1, 3);
    ed->addWidget(BtnAddATQ, 0, 4);
    ed->addWidget(new QLabel(QStringLiteral("Tipo:"), TabATQ), 1, 0);
    ed->addWidget(CmbATQTP, 1, 1);
    ed->addWidget(new QLabel(QStringLiteral("Mão:"), TabATQ), 1, 2);
    ed->addWidget(CmbMao, 1, 3);
    auto *bonus = new QHBoxLayout;
    bonus->addWidget(new QLabel(QStringLiteral("Bônus de acerto:"), TabATQ));
    bonus->addWidget(EdtATQAC);
    bonus->addWidget(new QLabel(QStringLiteral("Bônus de dano:"), TabATQ));
    bonus->addWidget(EdtATQDN);
    bonus->addStretch(1);
    bonus->addWidget(BtnPostATQ);
    bonus->addWidget(BtnDelATQ);
    ed->addLayout(bonus, 2, 0, 1, 5);
    // The two bonuses share one note line under their row.
    QLabel *notasBonus = Campos::LinhaDeNotas(TabATQ, "LbNotasATQ");
    // Both bonus fields accept whole numbers from -99 to 99, and each note carries its field's
    // name because the two share one line.
    for (const auto &[campo, nome] : {std::pair{EdtATQAC, QStringLiteral("Bônus de acerto")},
                                      std::pair{EdtATQDN, QStringLiteral("Bônus de dano")}}) {
        Campos::Numerico(campo, -99, 99);
        Campos::NotaEm(campo, notasBonus, nome);
    }
    ed->addWidget(notasBonus, 3, 0, 1, 5);
    ed->setColumnStretch(1, 1);
    ed->setColumnStretch(3, 1);
    atq->addLayout(ed);

    LayATQTam = new QWidget(TabATQ);
    LayATQTam->setObjectName(QStringLiteral("LayATQTam"));
    auto *tam = new QHBoxLayout(LayATQTam);
    tam->setContentsMargins(0, 0, 0, 0);
    LbAtqsAdd = new QLabel(QStringLiteral("Para criaturas de Tamanho:"), LayATQTam);
    LbAtqsAdd->setObjectName(QStringLiteral("LbAtqsAdd"));
    CmbIMPTam = Combo("CmbIMPTam", LayATQTam, ListaAtaques::Tamanhos());
    CmbAtqNat = Combo("CmbAtqNat", LayATQTam);
    CmbAtqNat->setMinimumWidth(160);
    CmbAtqNat->hide();
    LayTpDn = new QWidget(LayATQTam);
    LayTpDn->setObjectName(QStringLiteral("LayTpDn"));
    auto *tpdn = new QHBoxLayout(LayTpDn);
    tpdn->setContentsMargins(0, 0, 0, 0);
    CmbIMPTP = Combo("CmbIMPTP", LayTpDn, ListaAtaques::Tipos());
    EdtIMPQTD = new QLineEdit(LayTpDn);
    EdtIMPQTD->setObjectName(QStringLiteral("EdtIMPQTD"));
    EdtIMPQTD->setFixedWidth(40);
    CmbIMPDD = Combo("CmbIMPDD", LayTpDn, ListaAtaques::Dados());
    tpdn->addWidget(new QLabel(QStringLiteral("Dano:"), LayTpDn));
    tpdn->addWidget(CmbIMPTP);
    tpdn->addWidget(EdtIMPQTD);
    tpdn->addWidget(CmbIMPDD);
    tam->addWidget(LbAtqsAdd);
    tam->addWidget(CmbIMPTam);
    tam->addWidget(CmbAtqNat);
    tam->addWidget(LayTpDn);
    tam->addStretch(1);
    LayATQTam->hide();
    atq->addWidget(LayATQTam);
    MemAtaque = new QTextEdit(TabATQ);
    MemAtaque->setObjectName(QStringLiteral("MemAtaque"));
    MemAtaque->setReadOnly(true);
    atq->addWidget(MemAtaque, 1);
    TCITMFIN->addTab(TabATQ, QStringLiteral("Ataques"));

    CriaAguarde();

    Temporizadores(SemShow, 250);
    TPesoPO = Shell::Temporizador(this, "TPesoPO", 250);
    connect(TPesoPO, &QTimer::timeout, this, &TFrmItens::TPesoPOTimer);

    // The clicked signal answers only to the user, so MontaATQ can set the box from the sheet
    // without starting a recalculation.
    connect(ChkPesoPO, &QCheckBox::clicked, this, &TFrmItens::ChkPesoPOMouseUp);
    connect(EdtTotal, &QLineEdit::textEdited, this, &TFrmItens::EdtTotalChange);
    // When a slot's list or choice changes in m_espacos, the matching combo is redrawn. The combos
    // below are filled once before their signals are connected, so the first fill triggers
    // nothing.
    m_espacos->mudou = [this](int e) { mostraEspaco(e); };
    for (int e = 0; e < EspacosCorpo::Quantidade; ++e) {
        mostraEspaco(e);
        connect(CmbEsp[e], &QComboBox::currentIndexChanged, this, [this, e](int i) { CmbEspCabChange(e, i); });
    }
    connect(BtnInfEspacos, &QToolButton::clicked, this, &TFrmItens::BtnInfEspacosClick);
    connect(BtnAddATQ, &QToolButton::clicked, this, &TFrmItens::BtnAddATQClick);
    // Lets eventFilter build the attack list when the user presses the combo while it is still
    // empty.
    CmbATQ->installEventFilter(this);
    connect(BtnPostATQ, &QToolButton::clicked, this, &TFrmItens::BtnPostATQClick);
    connect(BtnDelATQ, &QToolButton::clicked, this, &TFrmItens::BtnDelATQClick);
    connect(CmbATQ, &QComboBox::currentIndexChanged, this, &TFrmItens::CmbATQChange);
    connect(CmbATQTP, &QComboBox::currentIndexChanged, this, &TFrmItens::CmbATQChange);
    // Typing a bonus runs the same handler as choosing a weapon. The textEdited signal does not
    // fire for setText, so filling the fields from a row does not set it off.
    connect(EdtATQAC, &QLineEdit::textEdited, this, &TFrmItens::CmbATQChange);
    connect(EdtATQDN, &QLineEdit::textEdited, this, &TFrmItens::CmbATQChange);
    connect(CmbAtqNat, &QComboBox::currentIndexChanged, this, &TFrmItens::CmbAtqNatChange);
    for (QComboBox *c : {CmbIMPTam, CmbIMPTP, CmbIMPDD})
        connect(c, &QComboBox::currentIndexChanged, this, &TFrmItens::CmbIMPTamChange);
    connect(EdtIMPQTD, &QLineEdit::textEdited, this, &TFrmItens::CmbIMPTamChange);
    connect(CmbMao, &QComboBox::currentIndexChanged, this, &TFrmItens::CmbMaoChange);
    connect(GridATQ, &QTableWidget::cellClicked, this, [this](int linha, int) { GridATQCellClick(linha); });

    // An empty item text gives the starting rows, so the grid has its shape before a character's
    // attacks are loaded by MontaATQ.
    m_atq = ListaAtaques::Carrega(QString());
    mostraATQ();
    BtnPostATQ->hide();
    BtnDelATQ->hide();
    Copia(GridITM, m_monta->GradeItens());
    LayGuia->Layout(false, 1024);
    resize(1024, 700);
}

// Clears the two global pointers to this page, each only if it still points here, so that a newer
// page's registration is not erased.
TFrmItens::~TFrmItens()
{
    if (FrmItens == this)
        FrmItens = nullptr;
    // The recalculation must not reach a page that is gone.
    if (Manobras::Servicos().itens == this)
        Manobras::Servicos().itens = nullptr;
}

// True once FormShow has run and the session is not in its Crinado state. Handlers test it first,
// so signals raised during construction neither write to the sheet nor compute.
bool TFrmItens::Pronto() const
{
    const TSessao &s = Sessao();
    return !s.Crinado && s.FormReady;
}

// --- Opening and layout.

void TFrmItens::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, for example after the window was minimised.
    // Only a show asked for by the program reloads the page.
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

// Readies the page each time it is opened. FormReady is raised before MontaItem, while the column
// widths wait for the resize timer, which fires once the window has its real size.
void TFrmItens::FormShow()
{
    TTraco t("FormShow");
    TSessao &s = Sessao();
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + EstadoPersonagem().PerNome);
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    PLoc->hide();
    TResize->start();
    s.FormReady = true;
    LayGuia->Habilita();
    EdtTotal->setText(ficha(QStringLiteral("Persona"), QStringLiteral("POTotal")));
    MemAtaque->clear();
    MontaItem(0);
    BtnRedzClick();
    if (Ligacoes().Retornos)
        Ligacoes().Retornos(EtapasMontagem::RetornoNormal);
}

// Fits columns, heights and floating panels to the width once the resizing pauses. The timer is
// stopped first so that one start gives one pass.
void TFrmItens::TResizeTimer()
{
    TResize->stop();
    TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    Aparencia::GetSize(this);
    const int w = width();
    GridITM->setColumnWidth(ColGrade::Item, MedidasItens::LarguraNome(w));
    // The weapon column fills what the hand and the three short columns leave.
    GridATQ->setColumnWidth(ColATQ::Arma, std::max(120, w - 188));
    GridAliados->setFixedHeight(MedidasItens::AlturaAliados(GridAliados->rowCount()));
    alturaATQ();
    LayGuia->Layout(LayGuia->Expandido(), w);
    PLoc->setGeometry(0, 30, w - 15, GridAliados->height() + 90);
    // Refills the transfer list and then places the panel again, because the row count, and with
    // it the height, may have changed since the lines above.
    preencheAliados();
    s.FormReady = true;
}

// The campaign's other characters, whom a transfer may reach.
void TFrmItens::preencheAliados()
{
    const TSessao &s = Sessao();
    const int w = width();
    GridAliados->setColumnWidth(1, w - 45);
    GridAliados->setRowCount(0);
    // Outside a campaign nobody can receive a transfer, so the list stays empty and the panel
    // keeps its earlier place.
    if (Uteis::TextToInt(s.vID_CMP) > 0 && Ligacoes().Personagens) {
        auto linhas = Ligacoes().Personagens(s.vID_CMP);
        // A character does not give to itself.
        linhas.erase(std::remove_if(linhas.begin(), linhas.end(),
                                    [&](const auto &l) { return l.first.toLongLong() == s.vID_PER.toLongLong(); }),
                     linhas.end());
        GridAliados->setRowCount(int(linhas.size()));
        for (int r = 0; r < linhas.size(); ++r) {
            GridAliados->setItem(r, 0, new QTableWidgetItem(linhas[r].first));
            GridAliados->setItem(r, 1, new QTableWidgetItem(linhas[r].second));
        }
        GridAliados->setFixedHeight(MedidasItens::AlturaAliados(GridAliados->rowCount()));
        PLoc->setGeometry(0, 30, w - 15, GridAliados->height() + 90);
    }
}

// The height depends on both the number of rows and the tab's height, so it is set again after
// each change of either.
void TFrmItens::alturaATQ()
{
    GridATQ->setFixedHeight(MedidasItens::AlturaAtaques(GridATQ->rowCount(), TCITMFIN->height()));
}

// Opens a tab by its name; an unknown or empty name falls back to the ledger.
void TFrmItens::SelecionaAba(const QString &aba)
{
    if (aba == QLatin1String("TabESP"))
        TCITMFIN->setCurrentWidget(TabESP);
    else if (aba == QLatin1String("TabATQ"))
        TCITMFIN->setCurrentWidget(TabATQ);
    else
        TCITMFIN->setCurrentWidget(TabITM);
}

// Answers the menu entries. The page's own three tabs are switched here without leaving it, even
// before the page is ready. Other entries go to the navigation link and are ignored until
// FormReady, except for the VTT entry.
void TFrmItens::Entrada(int entrada)
{
    TSessao &s = Sessao();
    switch (entrada) {
    case Guia::TITM:
        TCITMFIN->setCurrentWidget(TabITM);
        return;
    case Guia::TESP:
        TCITMFIN->setCurrentWidget(TabESP);
        return;
    case Guia::TATQ:
        // The attack lines read the effects in force.
        if (Ligacoes().CalculoAtivos)
            Ligacoes().CalculoAtivos();
        TCITMFIN->setCurrentWidget(TabATQ);
        return;
    case Guia::Desc:
        if (!s.FormReady)
            return;
        s.CallingFormName = QStringLiteral("FrmFichas");
        Descricoes::Navegar(this);
        return;
    default:
        break;
    }
    if (!s.FormReady && entrada != Guia::VTT)
        return;
    if (Ligacoes().Navega)
        Ligacoes().Navega(entrada, this);
}

// --- Leaving.

void TFrmItens::BtnCloseClick()
{
    TTraco t("BtnCloseClick");
    TSessao &s = Sessao();
    TLigacoesItens &l = Ligacoes();
    // While this is up, FormClose returns early, so a close caused by the steps below does not
    // bring the hub up a second time.
    m_fechando = true;
    // The size is read before hiding, while the window still has its place on screen.
    Aparencia::GetSize(this);
    hide();
    // The situation is gathered into plain data and Fechamento::Fechar decides from it.
    // AplicaFechamento then carries the decision out through the links, which keeps the rule apart
    // from the windows.
    TSituacaoFecha sit;
    sit.pagina = TSituacaoFecha::Itens;
    sit.mestre = s.vMestre;
    sit.idPer = s.vID_PER;
    sit.hubIdPer = l.CampoAdm ? l.CampoAdm() : QString();
    sit.terminaVisita = s.vFichaPendente;
    sit.calculoMostrado = l.AtivosPendentes && l.AtivosPendentes();
    const TFechamento f = Fechamento::Fechar(sit);
    PersonagemUi::AplicaFechamento(f, l, this, false);
    m_fechando = false;
}

// Runs when the window itself is closed. For the master vPDJ is cleared in every case, even during
// BtnCloseClick. After that a player always returns to the hub, and a master only when this
// character is the one the hub shows.
void TFrmItens::FormClose()
{
    TTraco t("FormClose");
    TSessao &s = Sessao();
    TLigacoesItens &l = Ligacoes();
    if (s.vMestre)
        s.vPDJ = false;
    if (m_fechando)
        return;
    if (!s.vMestre || Fechamento::NoHub(s.vID_PER, l.CampoAdm ? l.CampoAdm() : QString())) {
        s.FormReady = false;
        s.vPDJ = false;
        if (l.MostraHub)
            l.MostraHub();
    }
}

void TFrmItens::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// --- Ledger.

void TFrmItens::MontaItem(int tipo)
{
    // A shop sale disables the percentage while the shop decides it; every load frees it.
    CmbPct->setEnabled(true);
    // The load runs later on the loader's timer, so the ledger is not yet up to date when this
    // returns.
    m_monta->MontaItem(tipo);
}

// Shows or hides the waiting panel around a load. It appears only on a visible page, but the
// closing half always runs, so a load that finishes in the background still refreshes the grid
// unless the loader is in mode 1.
void TFrmItens::Aguarde(bool mostra)
{
    if (mostra) {
        if (isVisible())
            MostraAguarde();
        return;
    }
    PAguarde->hide();
    if (m_monta->Modo() != 1)
        mostraGrade();
}

void TFrmItens::mostraGrade()
{
    Copia(GridITM, m_monta->GradeItens());
    // Only the name column depends on the page width; the other widths were fixed when the grid
    // was made.
    GridITM->setColumnWidth(ColGrade::Item, MedidasItens::LarguraNome(width()));
}

void TFrmItens::Rotulos(const TRotulosItens &r)
{
    LbCarga->setText(r.carga);
    // An empty amount means that the money was not worked out this time, so the label keeps the
    // last figure.
    if (!r.dinheiro.isEmpty())
        LbPO->setText(r.dinheiro);
    LbtpCarba->setText(r.categoria);
    // Each marker is drawn twice, beside the slot and under the ledger, so both tabs show the same
    // damage.
    MostraMarcador(ImgArd, r.armadura, QStringLiteral("Armadura danificada"));
    MostraMarcador(ImgArdITM, r.armadura, QStringLiteral("Armadura danificada"));
    MostraMarcador(ImgEsc, r.escudo, QStringLiteral("Escudo danificado"));
    MostraMarcador(ImgEscITM, r.escudo, QStringLiteral("Escudo danificado"));
}

void TFrmItens::Total(const QString &poTotal)
{
    EdtTotal->setText(poTotal);
}

// Starts a 250 ms wait before recalculating. Another click restarts it, so several quick clicks
// cost one recalculation, which uses the box's state at the end.
void TFrmItens::ChkPesoPOMouseUp()
{
    if (!Pronto() || Sessao().vMontando)
        return;
    TPesoPO->start();
}

void TFrmItens::TPesoPOTimer()
{
    TPesoPO->stop();
    // Checked again because a load may have begun, or the page may have closed, during the wait.
    if (!Pronto() || Sessao().vMontando)
        return;
    MontaItens::CargaPO(*m_monta, ChkPesoPO->isChecked());
}

// Each keystroke writes the total and saves the sheet. The test keeps this from happening before
// the page is open.
void TFrmItens::EdtTotalChange()
{
    if (!Pronto())
        return;
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Persona"), QStringLiteral("POTotal"), EdtTotal->text());
    if (Ligacoes().GravaFicha)
        Ligacoes().GravaFicha();
}

// --- Slots.

void TFrmItens::mostraEspaco(int e)
{
    QComboBox *c = CmbEsp[e];
    // Both the refill and the selection change the index. Unblocked, they would call
    // CmbEspCabChange and store a choice the user never made.
    const QSignalBlocker b(c);
    // The list is rebuilt only when its length or one of its texts differs. The selection is set
    // every time, since it can change while the list stays the same.
    if (c->count() != m_espacos->Lista(e).size() ||
        [&] {
            for (int i = 0; i < c->count(); ++i)
                if (c->itemText(i) != m_espacos->Lista(e)[i])
                    return true;
            return false;
        }()) {
        c->clear();
        c->addItems(m_espacos->Lista(e));
    }
    c->setCurrentIndex(m_espacos->Selecao(e));
}

void TFrmItens::CmbEspCabChange(int espaco, int indice)
{
    // The choice reaches m_espacos before the guard, so its state follows the combo even while
    // loading. Only the recalculation and the storing are skipped then.
    m_espacos->Seleciona(espaco, indice);
    // The load's own selections write nothing.
    if (!Pronto() || Sessao().vMontando)
        return;
    // Armour, shield and every worn item's bonus belong to the base values: the sheet is
    // computed again from them, not only redrawn.
    EstadoPersonagem().fichaAlterada = true;
    if (Ligacoes().RefazFicha)
        Ligacoes().RefazFicha();
    m_espacos->Grava();
}

void TFrmItens::BtnInfEspacosClick()
{
    TTraco t("BtnInfEspacosClick");
    // Lowering the flag silences this page's handlers while the description is open; FormShow
    // raises it again on return.
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Ler(this, QStringLiteral("107"), QStringLiteral("Espaço no Corpo"), Descricoes::Mecanicas);
}

// --- Attacks.

QString TFrmItens::modoATQ() const
{
    return Sessao().vItem.vModoItem;
}

// Redraws the attack grid from m_atq and restores the current row when it still exists. Row 0 is
// the heading and is never restored as the choice.
void TFrmItens::mostraATQ()
{
    const QSignalBlocker b(GridATQ);
    const int atual = GridATQ->currentRow();
    Copia(GridATQ, m_atq);
    if (atual > 0 && atual < GridATQ->rowCount())
        GridATQ->setCurrentCell(atual, ColATQ::Arma);
    alturaATQ();
}

// Gives the row the computation works on. It is -1 when nothing is selected, and callers treat
// anything below 1 as no attack.
int TFrmItens::LinhaATQ() const
{
    return GridATQ->currentRow();
}

// Reads the improvised weapon fields as texts. A combo with nothing selected gives an empty text,
// so absence can be told apart from a real choice.
ListaAtaques::TImprovisada TFrmItens::ImprovisadaATQ() const
{
    ListaAtaques::TImprovisada p;
    p.tamanho = CmbIMPTam->currentIndex() >= 0 ? CmbIMPTam->currentText() : QString();
    p.tipo = CmbIMPTP->currentIndex() >= 0 ? CmbIMPTP->currentText() : QString();
    p.quantidade = EdtIMPQTD->text();
    p.dado = CmbIMPDD->currentIndex() >= 0 ? CmbIMPDD->currentText() : QString();
    return p;
}

void TFrmItens::SetCelulaATQ(int coluna, int linha, const QString &texto)
{
    // The heading row and anything outside the list are refused. A valid cell is written both in
    // m_atq and in the grid, which keeps the two equal without a full redraw.
    if (linha < 1 || linha >= m_atq.size() || coluna < 0 || coluna >= ColATQ::Colunas)
        return;
    m_atq[linha][coluna] = texto;
    if (QTableWidgetItem *it = GridATQ->item(linha, coluna))
        it->setText(texto);
    else
        GridATQ->setItem(linha, coluna, new QTableWidgetItem(texto));
}

// Reloads the attacks from the stored items, so editor changes that were never posted are dropped.
// Both buttons are hidden because no row is being edited afterwards.
void TFrmItens::MontaATQ()
{
    TTraco t("MontaATQ");
    {
        const QSignalBlocker b(ChkPesoPO);
        // Anything but "False" ticks the box, so a sheet that never stored the setting counts
        // money in the load.
        ChkPesoPO->setChecked(ficha(QStringLiteral("Persona"), QStringLiteral("CargaPO")) != QLatin1String("False"));
    }
    m_atq = ListaAtaques::Carrega(EstadoPersonagem().PerAllItm);
    mostraATQ();
    BtnDelATQ->hide();
    BtnPostATQ->hide();
}

bool TFrmItens::eventFilter(QObject *alvo, QEvent *evento)
{
    // The list is built for a new attack; a press on the empty combo showed nothing at all.
    if (alvo == CmbATQ && CmbATQ->count() == 0 && CmbATQ->isEnabled() &&
        (evento->type() == QEvent::MouseButtonPress ||
         (evento->type() == QEvent::KeyPress &&
          static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space)))
        BtnAddATQClick();
    // The event is passed on and not consumed, so after the list was built the same press still
    // opens the combo, now with entries in it.
    return QWidget::eventFilter(alvo, evento);
}

// Starts a new attack: sets insert mode, clears the editor and lists what this character can
// attack with, judged by form, race, template, size, feats and weapons. No row is added to m_atq
// until BtnPostATQClick.
void TFrmItens::BtnAddATQClick()
{
    TTraco t("BtnAddATQClick");
    TLigacoesItens &l = Ligacoes();
    // Must be set before CmbATQChange runs below, since that method fills in defaults only in
    // insert mode.
    Sessao().vItem.vModoItem = kInsert;
    LayATQTam->hide();
    for (QLineEdit *campo : {EdtATQAC, EdtATQDN}) {
        campo->clear();
        Campos::Limpar(campo);
    }
    {
        const QSignalBlocker b1(CmbATQTP), b2(CmbMao);
        CmbATQTP->setCurrentIndex(0);
        CmbMao->setCurrentIndex(0);
    }
    // Having no weapon is only a notice. The list is still built, because natural and improvised
    // attacks may remain.
    if (m_monta->TiposArma().isEmpty() && l.Alerta)
        l.Alerta(QString::fromUtf8(ListaAtaques::AvisoSemArmas));
    ListaAtaques::TCriaturaAtaques c;
    const TEstadoPersonagem &e = EstadoPersonagem();
    c.idForma = e.idForma;
    c.idRaca = e.idMonstroRaca;
    c.idModelo = e.idModelo;
    c.tamanho = PersonagemRegras().tamanho;
    c.talentos = e.PerAllTal;
    c.nomesArma = m_monta->NomesArma();
    QString erro;
    // An empty result means the list could not be built even after retrying. The old entries stay
    // in the combo and the user sees the reason.
    const std::optional<QString> lista = ListaAtaques::EscolhasComRetentativa(
        l.fonteAtaques ? *l.fonteAtaques : ListaAtaques::FontePadrao(), c, &erro);
    if (!lista) {
        if (l.Erro)
            l.Erro(QStringLiteral("A lista de ataques não pôde ser montada: ") + erro);
        return;
    }
    {
        const QSignalBlocker b(CmbATQ);
        PersonagemUi::CopulaCombo(CmbATQ, true, *lista);
    }
    CmbATQ->setCurrentIndex(CmbATQ->count() - 1);
    // Called directly because the combo gives no signal when the last entry was already selected.
    CmbATQChange();
    BtnDelATQ->hide();
    BtnPostATQ->show();
}

// Fits the editor to the chosen attack. Improvised and natural attacks open the size and damage
// row, other new weapons get a default hand, and an existing weapon brings its own row forward. It
// also runs on type and bonus edits, which is why it shows the save button.
void TFrmItens::CmbATQChange()
{
    if (!Pronto())
        return;
    TLigacoesItens &l = Ligacoes();
    ListaAtaques::IFonteAtaques &fonte = l.fonteAtaques ? *l.fonteAtaques : ListaAtaques::FontePadrao();
    const int tamanho = PersonagemRegras().tamanho;
    BtnPostATQ->show();
    LayATQTam->hide();
    CmbIMPTam->show();
    CmbAtqNat->hide();
    {
        const QSignalBlocker b1(CmbIMPTam), b2(CmbAtqNat);
        // The character's size number serves directly as the index, so the order of the size list
        // is part of the rule.
        CmbIMPTam->setCurrentIndex(tamanho);
        // This combo may still be empty or shorter than the size number, and then nothing is
        // selected.
        CmbAtqNat->setCurrentIndex(tamanho < CmbAtqNat->count() ? tamanho : -1);
    }
    const QString nome = CmbATQ->currentText();
    QString custom, idItem;
    if (!nome.isEmpty()) {
        // The search does not stop at the first hit, so of two items with the same name the later
        // one supplies the id and custom text.
        for (const QStringList &h : EstadoPersonagem().itens)
            if (h.value(2) == nome) {
                custom = h.value(13);
                idItem = h.value(1);
            }
    }
    const bool inserindo = modoATQ() == kInsert;
    const QSignalBlocker b1(CmbIMPTP), b2(CmbIMPDD), b3(CmbIMPTam), b4(CmbMao), b5(CmbAtqNat);
    if (nome.isEmpty()) {
        LayATQTam->hide();
    } else if (nome == QLatin1String(ListaAtaques::ArmaImprovisada)) {
        LayATQTam->show();
        LayTpDn->setEnabled(true);
        LbAtqsAdd->setText(QStringLiteral("Para criaturas de Tamanho:"));
        // Defaults are set only for a new attack. When an existing row is being edited,
        // GridATQCellClick puts the stored values in after this method returns.
        if (inserindo) {
            CmbIMPTam->setCurrentIndex(tamanho);
            CmbIMPTP->setCurrentIndex(2);
            CmbIMPDD->setCurrentIndex(-1);
            EdtIMPQTD->clear();
        }
    } else if (nome == QLatin1String(ListaAtaques::Naturais)) {
        LayATQTam->show();
        LayTpDn->setEnabled(true);
        LbAtqsAdd->setText(QStringLiteral("Arma Natural:"));
        CmbIMPTam->hide();
        CmbAtqNat->show();
        // The natural weapons are fetched once and kept, since later calls find at least two
        // entries.
        if (CmbAtqNat->count() < 2) {
            try {
                CmbAtqNat->clear();
                CmbAtqNat->addItems(fonte.Naturais());
            } catch (const std::exception &) {
                // The list stays as it was; the next choice tries again.
            }
        }
        if (inserindo) {
            CmbIMPTP->setCurrentIndex(4);
            CmbIMPDD->setCurrentIndex(-1);
            EdtIMPQTD->clear();
        }
    } else if (inserindo) {
        // The usual hand follows from the weapon's category and base. A negative answer means
        // there is no default and leaves the user's choice alone.
        const QString id = fonte.IdItem(nome);
        const int mao = ListaAtaques::MaoPadrao(fonte.Item(id, QStringLiteral("CATEGORIA")), fonte.Item(id, QStringLiteral("BASE")));
        if (mao >= 0)
            CmbMao->setCurrentIndex(mao);
        MemAtaque->clear();
    } else {
        // When the current row is not this weapon, the first row of the same name becomes current.
        // The signals are blocked, so the editor is not filled again from it.
        const int atual = GridATQ->currentRow();
        if (atual < 1 || m_atq.value(atual).value(ColATQ::Arma) != nome) {
            for (int r = 0; r < m_atq.size(); ++r)
                if (m_atq[r][ColATQ::Arma] == nome) {
                    const QSignalBlocker g(GridATQ);
                    GridATQ->setCurrentCell(r, ColATQ::Arma);
                    break;
                }
        }
    }
    // Weapons resized by an ability keep a size of their own.
    const bool redimensiona = custom.contains(QLatin1String("<CHAB>")) &&
                              (custom.contains(QLatin1String(">138-")) || custom.contains(QLatin1String(">139-")) ||
                               custom.contains(QLatin1String("-138-")) || custom.contains(QLatin1String("-139-")));
    // The two ability numbers are matched with a delimiter on each side, so ">138-" and "-138-"
    // count while "1138-" does not. The dice are then the item's own and locked; only the size can
    // be chosen.
    if (redimensiona) {
        LayATQTam->show();
        LayTpDn->setEnabled(false);
        EdtIMPQTD->setText(fonte.Item(idItem, QStringLiteral("QTDD")));
        selecionaTexto(CmbIMPDD, fonte.Item(idItem, QStringLiteral("DANO")));
        const QString perfil = m_atq.value(GridATQ->currentRow()).value(ColATQ::Improvisada);
        int t = tamanho;
        if (!perfil.isEmpty()) {
            // The size is taken from the row's stored profile if there is one, next from the
            // item's TAM tag, and last from the character. A name that is not in the list gives
            // -1, which leaves the combo unselected.
            t = ListaAtaques::Tamanhos().indexOf(ListaAtaques::LeImprovisada(perfil).tamanho);
        } else {
            const QString tag = Uteis::GetTag(custom, QStringLiteral("TAM"));
            if (!tag.isEmpty())
                t = int(Uteis::TextToInt(tag));
        }
        CmbIMPTam->setCurrentIndex(t >= 0 && t < CmbIMPTam->count() ? t : -1);
    }
}

void TFrmItens::CmbAtqNatChange()
{
    if (!Pronto())
        return;
    TLigacoesItens &l = Ligacoes();
    ListaAtaques::IFonteAtaques &fonte = l.fonteAtaques ? *l.fonteAtaques : ListaAtaques::FontePadrao();
    // Choosing a natural weapon also sets its damage type from the item data. The selection is
    // blocked so that it does not run CmbIMPTamChange as well.
    const QString tipo = fonte.Item(fonte.IdItem(CmbAtqNat->currentText()), QStringLiteral("TIPO"));
    {
        const QSignalBlocker b(CmbIMPTP);
        selecionaTexto(CmbIMPTP, tipo);
    }
    BtnPostATQ->show();
}

void TFrmItens::CmbIMPTamChange()
{
    if (!Pronto())
        return;
    BtnPostATQ->show();
}

void TFrmItens::CmbMaoChange()
{
    if (!Pronto())
        return;
    // Index 2 is the hand that brings the inability notice; the choice is still accepted.
    if (CmbMao->currentIndex() == 2 && Ligacoes().OK)
        Ligacoes().OK(QString::fromUtf8(ListaAtaques::AvisoInabil));
    BtnPostATQ->show();
    const int atual = GridATQ->currentRow();
    // The text is computed again only while the editor shows the selected row's weapon. A new
    // attack has no row to compute yet.
    if (atual > 0 && CmbATQ->currentText() == m_atq.value(atual).value(ColATQ::Arma))
        mostraTexto(CmbATQ->currentText());
}

// Clears the old text before computing, so a computation that is refused or yields nothing leaves
// the box empty and not filled with another attack's figures.
void TFrmItens::mostraTexto(const QString &ataque)
{
    MemAtaque->clear();
    const QStringList linhas = CalculaATQ(ataque);
    if (!linhas.isEmpty())
        MemAtaque->setPlainText(linhas.join(QLatin1Char('\n')));
}

// Loads a row into the editor. The order matters: CmbATQChange first opens the right fields, the
// stored values then go over what it set, and the save button it showed is hidden last because
// nothing has been edited yet.
void TFrmItens::GridATQCellClick(int linha)
{
    if (linha < 1 || linha >= m_atq.size())
        return;
    TTraco t("GridATQCellClick");
    TSessao &s = Sessao();
    s.vMontando = true;
    s.vItem.vModoItem = kEdit;
    const QStringList &r = m_atq[linha];
    {
        const QSignalBlocker g(GridATQ);
        GridATQ->setCurrentCell(linha, ColATQ::Arma);
    }
    {
        const QSignalBlocker b(CmbATQ);
        // The combo is left with just this weapon, so changing it to another one requires a new
        // attack. Having one entry also keeps eventFilter from rebuilding the list.
        CmbATQ->clear();
        CmbATQ->addItem(r[ColATQ::Arma]);
        CmbATQ->setCurrentIndex(0);
    }
    CmbATQChange();
    {
        const QSignalBlocker b1(CmbATQTP), b2(CmbMao), b3(CmbIMPTam), b4(CmbIMPTP), b5(CmbIMPDD);
        // Any other code, a blank one included, leaves the type combo as it was.
        if (r[ColATQ::BZ] == QLatin1String("BA"))
            CmbATQTP->setCurrentIndex(0);
        else if (r[ColATQ::BZ] == QLatin1String("UN"))
            CmbATQTP->setCurrentIndex(1);
        const int mao = ListaAtaques::IndiceMao(r[ColATQ::Mao]);
        if (mao >= 0)
            CmbMao->setCurrentIndex(mao);
        EdtATQAC->setText(r[ColATQ::AC]);
        EdtATQDN->setText(r[ColATQ::DN]);
        Campos::Limpar(EdtATQAC);
        Campos::Limpar(EdtATQDN);
        if (r[ColATQ::Arma] == QLatin1String(ListaAtaques::ArmaImprovisada)) {
            const ListaAtaques::TImprovisada p = ListaAtaques::LeImprovisada(r[ColATQ::Improvisada]);
            selecionaTexto(CmbIMPTam, p.tamanho);
            selecionaTexto(CmbIMPTP, p.tipo);
            EdtIMPQTD->setText(p.quantidade);
            selecionaTexto(CmbIMPDD, p.dado);
        }
    }
    // The unarmed attack in row 1 cannot be removed, so the button appears from row 2 on.
    BtnDelATQ->setVisible(linha > 1);
    mostraTexto(r[ColATQ::Arma]);
    BtnPostATQ->hide();
    s.vMontando = false;
}

// Writes the editor into m_atq, redraws, stores, saves and then computes the text. Both checks
// come before the first change to the rows, so a refused post leaves the list as it was.
void TFrmItens::BtnPostATQClick()
{
    TTraco t("BtnPostATQClick");
    TLigacoesItens &l = Ligacoes();
    // A bonus that is no whole number stops the post: the editor keeps what was typed.
    bool bonusValidos = true;
    // An empty bonus is allowed. A field with content must parse as a number, and both are checked
    // so that each wrong one gets its mark.
    for (QLineEdit *campo : {EdtATQAC, EdtATQDN})
        if (!campo->text().trimmed().isEmpty() && !Campos::Numero(campo, nullptr))
            bonusValidos = false;
    if (!bonusValidos)
        return;
    BtnPostATQ->hide();
    BtnDelATQ->hide();
    if (l.RenderizaFicha)
        l.RenderizaFicha();
    if (CmbATQ->currentIndex() < 0 || CmbATQ->currentText().isEmpty())
        return;
    int linha = GridATQ->currentRow();
    // In insert mode, or with no attack selected, a row is added at the end: a list of 3 rows puts
    // the new one at index 3.
    if (modoATQ() == kInsert || linha < 1) {
        m_atq << ListaAtaques::LinhaVazia();
        linha = int(m_atq.size()) - 1;
    }
    // A reference into m_atq, valid only while no row is added or removed. That is why the append
    // comes first.
    QStringList &r = m_atq[linha];
    const bool natural = CmbATQ->currentText() == QLatin1String(ListaAtaques::Naturais);
    // For a natural attack the main combo holds only the group's name; the weapon itself is in the
    // second one.
    const QString nome = natural ? CmbAtqNat->currentText() : CmbATQ->currentText();
    ListaAtaques::IFonteAtaques &fonte = l.fonteAtaques ? *l.fonteAtaques : ListaAtaques::FontePadrao();
    if (linha > 1) {
        // Row 1 stays the unarmed attack whatever the editor shows.
        r[ColATQ::Arma] = nome;
        const QString id = fonte.IdItem(nome);
        // A weapon without an item of its own, such as the improvised one, is stored with "#" and
        // not with an empty or zero id.
        r[ColATQ::IdArm] = id.isEmpty() || id == QLatin1String("0") ? QStringLiteral("#") : id;
    }
    r[ColATQ::BZ] = CmbATQTP->currentIndex() == 0 ? QStringLiteral("BA")
                    : CmbATQTP->currentIndex() == 1 ? QStringLiteral("UN")
                                                    : QString();
    r[ColATQ::Mao] = ListaAtaques::CodigoMao(CmbMao->currentIndex());
    r[ColATQ::AC] = EdtATQAC->text();
    r[ColATQ::DN] = EdtATQDN->text();
    // Asks whether the row was hidden on purpose. A plain visibility test would also be false
    // whenever its tab or the page is not on screen, and the profile would be lost.
    if (!LayATQTam->isHidden()) {
        ListaAtaques::TImprovisada p;
        p.tamanho = CmbIMPTam->currentIndex() >= 0 ? CmbIMPTam->currentText() : QString();
        p.tipo = CmbIMPTP->currentIndex() >= 0 ? CmbIMPTP->currentText() : QString();
        p.quantidade = EdtIMPQTD->text();
        p.dado = CmbIMPDD->currentIndex() >= 0 ? CmbIMPDD->currentText() : QString();
        r[ColATQ::Improvisada] = ListaAtaques::Perfil(p);
    } else {
        r[ColATQ::Improvisada].clear();
    }
    // The row now exists, so a second post must overwrite it and not append a copy.
    Sessao().vItem.vModoItem = kEdit;
    mostraATQ();
    {
        const QSignalBlocker g(GridATQ);
        // mostraATQ restores the row that was current before, so a new row has to be selected here
        // for the computation to work on it.
        GridATQ->setCurrentCell(linha, ColATQ::Arma);
        GridATQ->scrollToItem(GridATQ->item(linha, ColATQ::Arma));
    }
    ListaAtaques::Grava(m_atq);
    if (l.GravaFicha)
        l.GravaFicha();
    mostraTexto(m_atq[linha][ColATQ::Arma]);
    alturaATQ();
}

// Removes the selected attack. ListaAtaques::Remove decides whether the row may go, and a refusal
// leaves list, grid and sheet untouched.
void TFrmItens::BtnDelATQClick()
{
    TTraco t("BtnDelATQClick");
    const int linha = GridATQ->currentRow();
    if (!ListaAtaques::Remove(m_atq, linha))
        return;
    mostraATQ();
    if (Ligacoes().GravaFicha)
        Ligacoes().GravaFicha();
    BtnDelATQ->hide();
    BtnPostATQ->hide();
    MemAtaque->clear();
    // The rows that moved up are computed again at once: no figure of the removed
    // attack stays beside another weapon's name.
    if (!m_calculando && Ligacoes().CalculaATQ) {
        for (int r = linha; r < m_atq.size(); ++r) {
            // The computation works on the grid's current row, so each row is selected before it
            // is computed.
            SelecionaATQ(r);
            CalculaATQ(m_atq[r][ColATQ::Arma]);
        }
        // The row that moved into the gap becomes current, or the last one if the removed row was
        // at the end: after deleting row 4 of 5, min(4, 3) selects row 3.
        SelecionaATQ(std::min(linha, int(m_atq.size()) - 1));
    }
}

// --- IFormItensAtaque.

QStringList TFrmItens::CalculaATQ(const QString &ataque)
{
    TLigacoesItens &l = Ligacoes();
    // A call from inside a running computation returns an empty list, and so does one without the
    // link. Callers take an empty list as nothing to show.
    if (!l.CalculaATQ || m_calculando)
        return {};
    // The computation may delete the row it works on; it must not start another round.
    m_calculando = true;
    QStringList r;
    try {
        r = l.CalculaATQ(*this, ataque);
    } catch (...) {
        // The flag must come down on an exception too, or every later computation would be refused
        // as nested. The exception then goes on to the caller.
        m_calculando = false;
        throw;
    }
    m_calculando = false;
    return r;
}

int TFrmItens::LinhasATQ() const
{
    return int(m_atq.size());
}

QString TFrmItens::CelulaATQ(int coluna, int linha) const
{
    // Positions outside the list give an empty text. The column comes first here, the reverse of
    // Qt's own order.
    return m_atq.value(linha).value(coluna);
}

void TFrmItens::SelecionaATQ(int linha)
{
    // Blocked because this is called from within computations and loops, where a selection signal
    // could start further work.
    const QSignalBlocker g(GridATQ);
    GridATQ->setCurrentCell(linha, ColATQ::Arma);
}

// Lets the computation correct the improvised weapon fields. The combos are blocked so that this
// does not count as an edit and show the save button; the quantity field needs no blocker because
// its handler listens only to typing.
void TFrmItens::SetImprovisada(const QString &tamanho, const QString &tipo, const QString &quantidade, const QString &dano)
{
    const QSignalBlocker b1(CmbIMPTam), b2(CmbIMPTP), b3(CmbIMPDD);
    selecionaTexto(CmbIMPTam, tamanho);
    selecionaTexto(CmbIMPTP, tipo);
    EdtIMPQTD->setText(quantidade);
    selecionaTexto(CmbIMPDD, dano);
}

// Returns the size of the load penalty as a positive number: 6 for a heavy or excessive load, 3
// for a medium one. Any other word, an empty one included, gives 0. The words must match the
// rules' text exactly, accent included.
int TFrmItens::PenalidadeCarga() const
{
    const QString c = PersonagemRegras().carga;
    if (c == QStringLiteral("Pesada") || c == QStringLiteral("Acima"))
        return 6;
    if (c == QStringLiteral("Média"))
        return 3;
    return 0;
}

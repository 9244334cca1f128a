/*
 * Runs the character's spell page: it offers spell sources, lists spells under filters, opens one
 * spell at a time and writes the spell lists back to the sheet. Showing happens in two stages:
 * FormShow sets up the strip for the current context and starts a timer, then TShowTimer fills the
 * sources and loads the lists. The context is worked out from the session's CallingFormName, so
 * changing that string changes what the page may read and save. Calls to the rest of the program
 * go through the replaceable functions in Ligacoes. Hiding the page first stores the open note,
 * then saves the lists through salva.
 */
#include "FrmMagias.h"

#include "PainelAguarde.h"
#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "Alvos.h"
#include "Comando.h"
#include "Consulta.h"
#include "PainelArmaMagia.h"
#include "LinhaItem.h"
#include "RecordText.h"
#include "ServicoAcoes.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EtapasMontagem.h"
#include "FabricaPersonagem.h"
#include "Ficha.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "Guia.h"
#include "GuiaPersonagem.h"
#include "ItensConjuracao.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "PonteAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasMagia.h"
#include "Tags.h"
#include "Trace.h"

#include <QPushButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <utility>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <utility>

// The destructor sets this back to null only while it still points at the page being destroyed.
TFrmMagias *FrmMagias = nullptr;

namespace {

// Shown by BtnVTTClick when a user who is not the master asks for a board that is not open.
const QString kVTTFechadoMagias =
    QStringLiteral("O VTT não está Liberado pelo Mestre!\nO Mestre deverá convidar quando estiver pronto.");

// Column titles in grid order. Positions are used as plain numbers elsewhere: 0, 6, 7 and 8 are
// hidden by the constructor, while 4 and 17 are widened by TResizeTimer. Inserting or moving a
// title means changing those numbers too.
const QStringList &cabecalhoMagias()
{
    static const QStringList c = {
        QStringLiteral("ID"),      QStringLiteral("C"),        QStringLiteral("P"),      QStringLiteral("F"),
        QStringLiteral("MAGIA"),   QStringLiteral("CIR|CLA"),  QStringLiteral("ID_CLA"), QStringLiteral("NC"),
        QStringLiteral("HSM"),     QStringLiteral("FILTRO"),   QStringLiteral("ESCOLA"), QStringLiteral("TESTE"),
        QStringLiteral("EFEITO"),  QStringLiteral("RM"),       QStringLiteral("FORMULAÇÃO"), QStringLiteral("ALCANCE"),
        QStringLiteral("COMPO"),   QStringLiteral("RESUMO DA MAGIA")};
    return c;
}

// Traces entry on construction and the same name with _End on destruction. Since the end line
// comes from the destructor, it is written on early returns and exceptions as well, as long as the
// object is a named local.
struct TTracoMagias {
    explicit TTracoMagias(const char *nome) : m_nome(QStringLiteral("TFrmMagias.") + QLatin1String(nome))
    {
        Uteis::Trace(m_nome);
    }
    ~TTracoMagias() { Uteis::Trace(m_nome + QStringLiteral("_End")); }
    QString m_nome;
};

// Builds a narrow ability field limited to 0 through 99. The parent owns the field; the object
// name lets it be found by name.
QLineEdit *campoMagias(const char *nome, const QString &dica, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setToolTip(dica);
    e->setFixedWidth(44);
    Campos::Numerico(e, 0, 99);
    return e;
}

}

// --- Links.

TLigacoesMagias &TFrmMagias::Ligacoes()
{
    // Built from the defaults on the first call and shared from then on. It is returned by
    // reference, so an entry replaced by another module is picked up by the next handler that
    // runs.
    static TLigacoesMagias l = LigacoesPadrao();
    return l;
}

// Fills the entries that have a general default. Others, such as Rolagens, ArmaNosAtaques,
// DesmarcaVTT and the tracker's functions, are left unset here, which is why handlers test an
// entry before calling it.
TLigacoesMagias TFrmMagias::LigacoesPadrao()
{
    TLigacoesMagias d;
    d.Navega = PaginaPersonagem::Navega;
    d.Alerta = PaginaPersonagem::Alerta;
    d.Erro = PaginaPersonagem::Erro;
    d.GravaFicha = PaginaPersonagem::GravaFicha;
    // Session and character are read when the line is logged, not when the link is built, so the
    // entry stays right after a change of campaign or character.
    d.LogCampanha = [](const QString &t) {
        const TSessao &s = Sessao();
        Uteis::LogCampaign(s.vID_CMP, s.vUsuario, EstadoPersonagem().PerNome, t);
    };
    d.LogTurno = [](const QString &t) { Uteis::LogTurn(EstadoPersonagem().PerNome, t); };
    d.NomeMagia = [](qint64 id) {
        return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("magias"), QStringLiteral("MAGIA"), QString::number(id));
    };
    d.NomeDominio = [](qint64 id) {
        return Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("dominio"), QStringLiteral("DOMINIO"),
                                 QString::number(id));
    };
    d.ClassesConjuradoras = [] { return Magias::ClassesConjuradoras(); };
    // The bridge function is looked up at each call, so it may be installed after these defaults
    // were built; until then the call does nothing.
    d.RetornoFicha = [](int ms) {
        if (Shell::PonteAcoes().RetornoFicha)
            Shell::PonteAcoes().RetornoFicha(ms);
    };
    d.ImprimeFicha = [] {
        if (FrmCamPer)
            FrmCamPer->Fabrica().RenderizaFicha();
    };
    d.RefazFicha = [] {
        if (Shell::PonteAcoes().ArmaImpressaoFicha)
            Shell::PonteAcoes().ArmaImpressaoFicha();
    };
    d.CalculoAtivos = PaginaPersonagem::CalculoAtivos;
    d.MostraFicha = [] {
        if (Shell::PonteAcoes().MostraFicha)
            Shell::PonteAcoes().MostraFicha();
    };
    d.MostraHub = PaginaPersonagem::MostraHub;
    d.ListaHub = PaginaPersonagem::ListaHub;
    d.CampoAdm = PaginaPersonagem::CampoAdm;
    d.FechaVTT = PaginaPersonagem::FechaVTT;
    d.VTTAberto = PaginaPersonagem::VTTAberto;
    d.AbreVTT = [] {
        // The character window's own board entry: it opens the board, or says it is not
        // available in this version.
        if (FrmCamPer)
            FrmCamPer->Navega(Guia::VTT, nullptr);
    };
    // Gives false while the bridge has no such function, which keeps the second turn button hidden
    // in FormShow.
    d.FimTurnoFicha = [] { return Shell::PonteAcoes().FimTurnoFicha && Shell::PonteAcoes().FimTurnoFicha(); };
    d.FinalizaFicha = [] {
        if (Shell::PonteAcoes().FinalizaFicha)
            Shell::PonteAcoes().FinalizaFicha();
    };
    d.Descricao = [](QWidget *origem) { Descricoes::Navegar(origem); };
    // Changes the value in memory first, then saves the configuration. The save's result is passed
    // back so that BtnRolaClick can report a failure.
    d.GravaUltima = [](const QString &data) {
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("Ultima"), data);
        return Uteis::GravaConf();
    };
    d.LimpaPersonagem = [] { Uteis::LimpaPer(); };
    // The server hands back only the caller's own rows.
    d.NotaMagia = [](const QString &condicao) -> QString {
        try {
            return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("magia"), QStringLiteral("NOTA"), condicao,
                                               QStringLiteral("1")),
                             QStringLiteral("NOTA"));
        } catch (const std::exception &) {
            return QString(); // a failed read shows no note; the spell still opens
        }
    };
    d.LimpaCampanha = [] { Uteis::LimpaCamp(); };
    // Tag and TagString are set before the question is put, so they already identify it when the
    // answer arrives. The middle button text is empty.
    d.PerguntaTag = [](const QString &t, int n, int tag, const QString &tagString) {
        if (!Mensagem)
            return;
        Mensagem->Tag = tag;
        Mensagem->TagString = tagString;
        Mensagem->Pergunta(t, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), n);
    };
    d.GravaLinhaItem = [](TLinhaItem &l) { return LinhaItem::Grava(l); };
    // The server hands back only the caller's own row to update.
    d.GravaNota = [](const Magias::TNotaMagia &n) {
        // Saving a note takes two steps handed over as functions: one finds the ID of a row
        // matching a condition, the other saves fields and values under an ID.
        return Magias::GravaNota(
            n,
            [](const QString &condicao) {
                return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("magia"), QStringLiteral("ID"),
                                                       condicao, QStringLiteral("1")),
                                     QStringLiteral("ID"));
            },
            [](const QString &id, const QString &campos, const QStringList &valores) {
                return Uteis::ServerSave(QStringLiteral("comum"), QStringLiteral("magia"), id, campos, valores);
            });
    };
    d.Pergunta = [](const QString &t, const QString &b1, const QString &b2, const QString &b3, int n) {
        if (Mensagem)
            Mensagem->Pergunta(t, b1, b2, b3, n);
    };
    // The target list is rebuilt only when it is empty and the tracker is among the callers.
    // Reading the targets happens in either case, after that rebuild.
    d.LeAlvos = [] {
        if (vAlvos().isEmpty() && Magias::ChamadoPor(Sessao().CallingFormName, QStringLiteral("FrmINI")))
            Uteis::ListaAlvos(false);
        Uteis::ReadTargets();
    };
    d.PersonagensCampanha = [] {
        QList<Magias::TPersonagemAlvo> r;
        const qint64 cmp = Sessao().vID_CMP.toLongLong();
        // An empty or non-numeric campaign ID converts to 0, so it ends here with an empty list
        // and no query.
        if (cmp < 1)
            return r;
        try {
            const QString t = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                QStringLiteral("ID,TP,NOME"),
                                                QStringLiteral("TP = 'PDJ' and ID_CMP = 0") + QString::number(cmp), QString());
            // Rows in the returned text are numbered from 1, so the loop includes the count
            // itself: three records are read as rows 1, 2 and 3.
            for (int i = 1; i <= Uteis::RecordCount(t); ++i) {
                const QString l = Uteis::GetTag(t, RecordText::RowTag(i));
                r << Magias::TPersonagemAlvo{Uteis::GetTag(l, QStringLiteral("ID")), Uteis::GetTag(l, QStringLiteral("TP")),
                                             Uteis::GetTag(l, QStringLiteral("NOME"))};
            }
        } catch (const std::exception &) {
            // without the campaign's characters the list still holds the combatants
        }
        return r;
    };
    d.Inventario = [] { return Magias::InventarioConjuracao(Sessao().vID_PER.toLongLong()); };
    // Writes a single column of one item. The row sent carries just the ID and that column, so no
    // other value is put in it. An ID below 1 or an unknown column name is refused before anything
    // is sent.
    d.GravaItem = [](qint64 id, const QString &coluna, double valor) {
        ColItem c;
        if (id < 1 || !TLinhaItem::Coluna(coluna, c))
            return false;
        TLinhaItem l;
        // Fifteen significant digits keep the text free of binary rounding noise: 0.1 goes out as
        // 0.1 and 12 as 12.
        l.Set(ColItem::ID, id).Set(c, QString::number(valor, 'g', 15));
        try {
            return LinhaItem::Grava(l) > 0;
        } catch (const std::exception &) {
            return false;
        }
    };
    d.LeCargas = [](qint64 idItem) { return Magias::CargasConjuracao(Sessao().vID_PER.toLongLong(), idItem); };
    // A failed send becomes false instead of an exception, so the caller can decide what to do
    // when the master was not told.
    d.AvisaMestre = [](const QString &texto) {
        try {
            Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP, QStringLiteral("0"),
                                Canal::TComando({QStringLiteral("MSG")}).AddCampo(texto).Texto());
            return true;
        } catch (const std::exception &) {
            return false;
        }
    };
    d.AcaoAtual = [] { return ServicoAcoes().selecionada.ID; };
    d.LogConjuracao = [](const QString &nome, const QString &t) { Uteis::LogTurn(nome, t); };
    return d;
}

// --- Building the page.

TFrmMagias::TFrmMagias(QWidget *parent) : TPaginaPersonagem("FrmMagias", ComTurno, parent)
{
    move(0, 0);

    // Entry 10 prints the spellbook here; its hint still names the page.
    LayGuia->LbTop[Guia::TMAG]->setText(QStringLiteral("Imprimir Grimório"));
    LayGuia->BtnTop[Guia::TMAG]->setToolTip(QStringLiteral("Magias e Similares"));

    auto *conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("LayConteudo"));
    auto *corpo = new QVBoxLayout(conteudo);
    corpo->setContentsMargins(8, 6, 8, 6);

    // Holds the title row, the slot grid and the search controls in one widget, so that
    // mostraSpell can hide them together when a spell is opened.
    LayCab = new QWidget(conteudo);
    LayCab->setObjectName(QStringLiteral("LayCab"));
    auto *cab = new QVBoxLayout(LayCab);
    cab->setContentsMargins(0, 0, 0, 0);
    auto *topo = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("Magias e Similares"), LayCab);
    QFont ft = titulo->font();
    ft.setPointSizeF(ft.pointSizeF() * 1.3);
    ft.setBold(true);
    titulo->setFont(ft);
    topo->addWidget(titulo);
    topo->addSpacing(12);
    topo->addWidget(new QLabel(QStringLiteral("Fonte:"), LayCab));
    CmbClasse = new QComboBox(LayCab);
    CmbClasse->setObjectName(QStringLiteral("CmbClasse"));
    CmbClasse->setMinimumWidth(220);
    CmbClasse->setPlaceholderText(QStringLiteral("Escolha uma lista ou classe"));
    topo->addWidget(CmbClasse);
    topo->addWidget(new QLabel(QStringLiteral("Círculo:"), LayCab));
    CmbCIR = new QComboBox(LayCab);
    CmbCIR->setObjectName(QStringLiteral("CmbCIR"));
    CmbCIR->setMinimumWidth(56);
    CmbCIR->hide();
    topo->addWidget(CmbCIR);
    pPP = new QFrame(LayCab);
    pPP->setObjectName(QStringLiteral("pPP"));
    auto *pp = new QHBoxLayout(pPP);
    pp->setContentsMargins(0, 0, 0, 0);
    pp->addWidget(new QLabel(QStringLiteral("Pontos de Poder:"), pPP));
    EdtPP = new QLineEdit(pPP);
    EdtPP->setObjectName(QStringLiteral("EdtPP"));
    EdtPP->setReadOnly(true);
    EdtPP->setFixedWidth(80);
    pp->addWidget(EdtPP);
    pPP->hide();
    topo->addWidget(pPP);
    LayNV = new QWidget(LayCab);
    LayNV->setObjectName(QStringLiteral("LayNV"));
    auto *nv = new QHBoxLayout(LayNV);
    nv->setContentsMargins(0, 0, 0, 0);
    nv->addWidget(new QLabel(QStringLiteral("Nível:"), LayNV));
    CmbNv = new QComboBox(LayNV);
    CmbNv->setObjectName(QStringLiteral("CmbNv"));
    // The first item added to an empty combo box becomes current. This runs before the signals are
    // connected, so filling the levels does not call CmbClasseChange. Index 0 is level 1 and index
    // 19 is level 20.
    for (int i = 1; i <= 20; ++i)
        CmbNv->addItem(QString::number(i));
    nv->addWidget(CmbNv);
    topo->addWidget(LayNV);
    topo->addStretch(1);
    cab->addLayout(topo);

    LayAllCla = new QWidget(LayCab);
    LayAllCla->setObjectName(QStringLiteral("LayAllCla"));
    auto *all = new QHBoxLayout(LayAllCla);
    all->setContentsMargins(0, 0, 0, 0);
    ChkAllCla = new QCheckBox(QStringLiteral("Listar todas as Classes Conjuradoras"), LayAllCla);
    ChkAllCla->setObjectName(QStringLiteral("ChkAllCla"));
    all->addWidget(ChkAllCla);
    all->addSpacing(12);
    EdtInt = campoMagias("EdtInt", QStringLiteral("Inteligência"), LayAllCla);
    EdtSab = campoMagias("EdtSab", QStringLiteral("Sabedoria"), LayAllCla);
    EdtCar = campoMagias("EdtCar", QStringLiteral("Carisma"), LayAllCla);
    // Created before the loop because each field needs it for its notes, but added to the row
    // after the fields so that it sits at their right.
    QLabel *notas = Campos::LinhaDeNotas(LayAllCla, "LbNotasAtributos");
    for (const auto &[rotulo, campo] : {std::pair{"Int:", EdtInt}, std::pair{"Sab:", EdtSab}, std::pair{"Car:", EdtCar}}) {
        all->addWidget(new QLabel(QLatin1String(rotulo), LayAllCla));
        all->addWidget(campo);
        Campos::NotaEm(campo, notas);
    }
    all->addWidget(notas);
    all->addStretch(1);
    cab->addWidget(LayAllCla);

    LbConMago = new QLabel(QStringLiteral("* A regra de Conhecidas de mago permite uma ampla flexibilidade ao exibido"), LayCab);
    LbConMago->setObjectName(QStringLiteral("LbConMago"));
    LbConMago->hide();
    cab->addWidget(LbConMago);

    // Three rows for known, daily and cast spells, with columns for circles 0 to 9. Both scroll
    // bars are off, so a row that does not fit could not be reached; alturaSlots keeps the height
    // large enough.
    Grid = new QTableWidget(3, 10, LayCab);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::NoSelection);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QStringList circulos;
    for (int i = 0; i < 10; ++i)
        circulos << QString::number(i);
    Grid->setHorizontalHeaderLabels(circulos);
    Grid->setVerticalHeaderLabels({QStringLiteral("Conhecidas:"), QStringLiteral("Diárias:"), QStringLiteral("Conjuradas:")});
    Grid->verticalHeader()->setDefaultSectionSize(21);
    Grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    alturaSlots();
    cab->addWidget(Grid);
    cab->addWidget(montaBusca(LayCab));
    corpo->addWidget(LayCab);

    // Starts with one row because the titles are ordinary cells in row 0; the real headers are
    // hidden. Spells therefore begin at row 1, and code that clears or sorts the grid must leave
    // row 0 in place.
    GridMAG = new QTableWidget(1, int(cabecalhoMagias().size()), conteudo);
    GridMAG->setObjectName(QStringLiteral("GridMAG"));
    GridMAG->horizontalHeader()->hide();
    GridMAG->verticalHeader()->hide();
    GridMAG->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridMAG->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridMAG->setMinimumHeight(160);
    for (int c = 0; c < GridMAG->columnCount(); ++c)
        GridMAG->setItem(0, c, new QTableWidgetItem(cabecalhoMagias().at(c)));
    PersonagemUi::CabecalhoGrade(GridMAG);
    // The ID, ID_CLA, NC and HSM columns remain in the grid as data for the row but are not shown.
    for (int c : {0, 6, 7, 8})
        GridMAG->setColumnHidden(c, true);
    corpo->addWidget(GridMAG, 1);

    LaySet = new QWidget(conteudo);
    LaySet->setObjectName(QStringLiteral("LaySet"));
    auto *set = new QVBoxLayout(LaySet);
    set->setContentsMargins(0, 0, 0, 0);
    auto *nome = new QHBoxLayout;
    LbMagia = new QLabel(LaySet);
    LbMagia->setObjectName(QStringLiteral("LbMagia"));
    nome->addWidget(LbMagia, 1);
    BtnConJurar = new QToolButton(LaySet);
    BtnConJurar->setObjectName(QStringLiteral("BtnConJurar"));
    BtnConJurar->setText(QStringLiteral("Conjurar"));
    nome->addWidget(BtnConJurar);
    BtnFecha = new QToolButton(LaySet);
    BtnFecha->setObjectName(QStringLiteral("BtnFecha"));
    BtnFecha->setText(QStringLiteral("Fechar"));
    BtnFecha->setToolTip(QStringLiteral("Voltar à lista de magias"));
    nome->addWidget(BtnFecha);
    set->addLayout(nome);
    MemoDesc = new QTextEdit(LaySet);
    MemoDesc->setObjectName(QStringLiteral("MemoDesc"));
    MemoDesc->setReadOnly(true);
    set->addWidget(MemoDesc, 1);
    montaSpell(LaySet, set);
    // The spell view starts hidden; it and the list take turns in the same space through
    // mostraSpell.
    LaySet->hide();
    corpo->addWidget(LaySet, 1);

    PArma = new TPainelArmaMagia(conteudo);
    PArma->hide();
    // The link is looked up at the click, so it can be set after the page was built. While unset,
    // the button does nothing.
    connect(PArma->BtnSetATQ, &QPushButton::clicked, this, [] {
        if (Ligacoes().ArmaNosAtaques)
            Ligacoes().ArmaNosAtaques();
    });
    corpo->addWidget(PArma);

    Raiz()->addWidget(Aparencia::Rolagem(conteudo, this), 1);

    CriaAguarde();

    Temporizadores(250, 250);
    TPrint = Shell::Temporizador(this, "TPrint", 250);
    connect(TPrint, &QTimer::timeout, this, &TFrmMagias::TPrintTimer);

    // Signals are connected once the widgets exist, so the initial values set above do not run
    // handlers on a half-built page.
    connect(BtnFecha, &QToolButton::clicked, this, &TFrmMagias::BtnFechaClick);
    connect(ChkAllCla, &QCheckBox::toggled, this, &TFrmMagias::ChkAllClaChange);
    // The three fields share one handler, which reads all of them again whichever was edited.
    for (QLineEdit *e : {EdtInt, EdtSab, EdtCar})
        connect(e, &QLineEdit::textChanged, this, &TFrmMagias::EdtIntChange);
    // Source and level lead to the same handler, so picking another level is treated like picking
    // the source again.
    connect(CmbClasse, &QComboBox::currentIndexChanged, this, &TFrmMagias::CmbClasseChange);
    connect(CmbNv, &QComboBox::currentIndexChanged, this, &TFrmMagias::CmbClasseChange);
    connect(CmbCIR, &QComboBox::currentIndexChanged, this, &TFrmMagias::CmbCIRChange);
    connect(EdtContendo, &QLineEdit::textChanged, this, &TFrmMagias::EdtContendoChange);
    // The six filter boxes share the search text's handler, so one place applies all the criteria
    // together.
    for (QComboBox *c : {CmbEsc, CmbFiltro, CmbTst, CmbRM, CmbAlc, CmbComp})
        connect(c, &QComboBox::currentIndexChanged, this, &TFrmMagias::EdtContendoChange);
    // Row 0 holds the titles, so a click there sorts by that column. A click on another row opens
    // that spell.
    connect(GridMAG, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (linha == 0)
            OrdenaGrid(coluna);
        else
            GridMAGCellClick(linha);
    });
    connect(CmbPP, &QComboBox::currentIndexChanged, this, &TFrmMagias::CmbPPChange);
    connect(ChkCon, &QCheckBox::toggled, this, &TFrmMagias::ChkConChange);
    connect(chkFAV, &QCheckBox::toggled, this, &TFrmMagias::ChkConChange);
    connect(EdtPrep, &QLineEdit::textChanged, this, &TFrmMagias::ChkConChange);
    connect(ChkAdicional, &QCheckBox::toggled, this, &TFrmMagias::ChkAdicionalChange);
    MemNotas->installEventFilter(this);

    LayGuia->Layout(false, 1024);
    resize(1024, 700);
    RegistraRespostas();
}

TFrmMagias::~TFrmMagias()
{
    // A print cut short must not leave the pollers paused.
    if (m_impressao.ativa)
        Sessao().vMontando = false;
    // Another page may have been registered in the global pointer by now; only a pointer to this
    // object is cleared.
    if (FrmMagias == this)
        FrmMagias = nullptr;
}

// Worked out afresh on each call and not stored. Code that removes names from CallingFormName and
// then asks for the context gets the answer for the shortened string, as FormHide and FormClose
// do.
Magias::TContexto TFrmMagias::Contexto() const { return Magias::Contexto(Sessao().CallingFormName); }

// --- Showing.

void TFrmMagias::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimized window is
    // restored. Skipping it avoids preparing the page again when the program did not ask for it.
    if (!event->spontaneous())
        FormShow();
}

// First stage of showing: picks the strip entries and fields for the context, without loading any
// spell data. That is left to TShowTimer, started as the last step.
void TFrmMagias::FormShow()
{
    TTracoMagias t("FormShow");
    TSessao &s = Sessao();
    TLigacoesMagias &l = Ligacoes();
    PAguarde->hide();
    PArma->hide();
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    alturaSlots();
    LayGuia->show();
    const Magias::TContexto c = Contexto();
    if (c == Magias::TContexto::Rastreador) {
        // The tracker has no character sheet behind it, so the twelve entries are hidden and just
        // the description entry is brought back.
        for (int i = 0; i < 12; ++i)
            LayGuia->BoxTop[i]->hide();
        LayGuia->BoxTop[Guia::Desc]->show();
        LayAllCla->show();
        LayNV->show();
        {
            // Signals are blocked because toggling the box would otherwise run ChkAllClaChange,
            // which refills the sources, before the page is ready.
            const QSignalBlocker b(ChkAllCla);
            ChkAllCla->setChecked(true);
        }
        LayGuia->BoxTurno[0]->show();
        // The second turn button appears only when the tracker's text is exactly this word; an
        // unset link hides it.
        LayGuia->BoxTurno[1]->setVisible(l.TextoTurnoRastreador &&
                                         l.TextoTurnoRastreador() == QStringLiteral("Próximo"));
    } else {
        {
            const QSignalBlocker b(ChkAllCla);
            ChkAllCla->setChecked(false);
        }
        LayAllCla->hide();
        LayNV->hide();
        LayGuia->Habilita();
        for (int i = 0; i < 10; ++i)
            LayGuia->BoxTop[i]->show();
        // The board and campaign entries need a campaign, so they are corrected after the loop
        // above has shown the first ten.
        const bool campanha = Guia::NaCampanha(s.vID_CMP);
        LayGuia->BoxTop[Guia::VTT]->setVisible(campanha);
        LayGuia->BoxTop[Guia::TCMP]->setVisible(campanha);
        LayGuia->BoxTop[Guia::Desc]->show();
        LayGuia->BoxTurno[0]->show();
        if (c == Magias::TContexto::Ficha || c == Magias::TContexto::Forma)
            LayGuia->BoxTurno[1]->setVisible(l.FimTurnoFicha && l.FimTurnoFicha());
    }
    BtnFecha->show();
    TShow->start();
}

// Refills the source box, either with the full list for the tracker or with what the character's
// classes, domains, talents and spell-like abilities give. It ends with nothing selected, so the
// previous choice is lost and the user, or TShowTimer, has to pick a source again.
void TFrmMagias::preencheFontes()
{
    TLigacoesMagias &l = Ligacoes();
    QStringList itens;
    if (ChkAllCla->isChecked() && Contexto() == Magias::TContexto::Rastreador) {
        itens = Magias::FontesTodas(l.ClassesConjuradoras ? l.ClassesConjuradoras() : QStringList());
    } else {
        const TEstadoPersonagem &e = EstadoPersonagem();
        Magias::TEstadoFontes f;
        f.classes = PersonagemRegras().niveisClasse;
        f.dominios = e.dominios;
        f.talentos = e.PerAllTal;
        // Spell-like abilities count whether they come from the character or from the creature;
        // one of the two is enough to offer that source.
        f.similares = !e.habilidadesMagicas.isEmpty() || !EspeciaisCriatura().habilidadesMagicas.isEmpty();
        itens = Magias::Fontes(Contexto(), f, l.NomeDominio);
    }
    // Clearing and adding items would change the current index and call CmbClasseChange in the
    // middle of the refill.
    const QSignalBlocker b(CmbClasse);
    CmbClasse->clear();
    CmbClasse->addItems(itens);
    CmbClasse->setCurrentIndex(-1);
}

// Second stage of showing. The timer is stopped first so that one show leads to one run. Sources
// and lists are loaded only while m_reconstruir is set; otherwise the page comes back with what it
// already held.
void TFrmMagias::TShowTimer()
{
    TTracoMagias t("TShowTimer");
    TShow->stop();
    TSessao &s = Sessao();
    TLigacoesMagias &l = Ligacoes();
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + EstadoPersonagem().PerNome);
    const Magias::TContexto c = Contexto();
    if (m_reconstruir) {
        preencheFontes();
        m_preenchendo = true;
        mostraSpell(false);
        LbConMago->hide();
        // Only contexts that read the sheet load the lists; in others m_listas is left as it was.
        if (Magias::LeFicha(c)) {
            TFicha ficha;
            m_listas = Magias::LeListas(ficha);
        }
        TResize->start();
        // Cleared after the lists have been read, because salva refuses to write while it is set.
        // Clearing it earlier would allow lists of another character to be saved into this sheet.
        m_reconstruir = false;
        BtnRedzClick();
    }
    if (c == Magias::TContexto::Rastreador)
        ChkAllClaChange();
    // Must be set before the ChkAllClaChange call below, since that handler returns at once while
    // the page is not ready.
    s.FormReady = true;
    if (c == Magias::TContexto::Rastreador) {
        ChkAllClaChange();
        if (l.RetornoRastreador)
            l.RetornoRastreador(EtapasMontagem::RetornoNormal);
    } else if (l.RetornoFicha) {
        l.RetornoFicha(EtapasMontagem::RetornoNormal);
    }
    // The dice form's hand-over set it while this page opened.
    s.vMontando = false;
    // The requested mode is taken and emptied in one step, so it applies to this show and not to
    // the next one.
    const QString modo = std::exchange(m_modoPedido, QString());
    if (modo == QLatin1String("HSM")) {
        // Signals are live here on purpose of the flow: setting the index runs CmbClasseChange as
        // a user's choice would. If the source is not listed, findText gives -1 and the selection
        // stays empty.
        if (const int i = CmbClasse->findText(Magias::FonteSimilares()); i >= 0)
            CmbClasse->setCurrentIndex(i);
    }
}

void TFrmMagias::TResizeTimer()
{
    TResize->stop();
    TSessao &s = Sessao();
    if (s.Crinado)
        return;
    Aparencia::GetSize(this);
    const int w = width();
    // Name and summary columns follow the width but have a floor. At 1024 they get 204 and 341; at
    // 500 the shares would be 100 and 166, so the floors of 160 and 200 apply.
    GridMAG->setColumnWidth(4, std::max(160, w / 5));
    GridMAG->setColumnWidth(17, std::max(200, w / 3));
    alturaSlots();
    LayGuia->Layout(LayGuia->Expandido(), w);
    s.FormReady = true;
}

// The three rows whole under a header the theme may have made taller.
void TFrmMagias::alturaSlots()
{
    // Header, three rows, both frame edges and 2 spare pixels. With a header of 24, rows of 21 and
    // a frame of 1 this gives 24 + 63 + 2 + 2 = 91. It is called again after the theme is applied
    // because the header's size hint may change.
    Grid->setFixedHeight(Grid->horizontalHeader()->sizeHint().height() + 3 * Grid->verticalHeader()->defaultSectionSize() +
                         2 * Grid->frameWidth() + 2);
}

// The one switch between list and open spell. Visibility is asked relative to this page, so the
// answer is still yes when the page itself is already hidden; FormHide relies on that to store the
// note of a spell that was open.
void TFrmMagias::mostraSpell(bool mostra)
{
    // Leaving the spell keeps what was typed in its note.
    if (!mostra && LaySet->isVisibleTo(this))
        MemNotasExit();
    LaySet->setVisible(mostra);
    LayCab->setVisible(!mostra);
    GridMAG->setVisible(!mostra);
    // The weapon panel belongs to an open spell, so it goes with it. Opening a spell does not show
    // it here.
    if (!mostra)
        PArma->hide();
}

void TFrmMagias::BtnFechaClick() { mostraSpell(false); }

// --- The tracker's fields.

void TFrmMagias::ChkAllClaChange()
{
    const TSessao &s = Sessao();
    // Ignores toggles that arrive while the page is being created or is not yet ready.
    if (s.Crinado || !s.FormReady)
        return;
    preencheFontes();
    // The box counts only in the tracker; elsewhere the level field stays hidden even if the box
    // is checked.
    const bool todas = ChkAllCla->isChecked() && Contexto() == Magias::TContexto::Rastreador;
    LayNV->setVisible(todas);
    if (todas)
        EdtIntChange();
}

// Turns the three typed abilities into scores and modifiers for the tracker. All six values are
// refreshed together, so a score and its modifier cannot drift apart.
void TFrmMagias::EdtIntChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    intRastreador = Magias::Atributo(EdtInt->text());
    sabRastreador = Magias::Atributo(EdtSab->text());
    carRastreador = Magias::Atributo(EdtCar->text());
    modInt = Uteis::AbilityModifier(intRastreador);
    modSab = Uteis::AbilityModifier(sabRastreador);
    modCar = Uteis::AbilityModifier(carRastreador);
}

// --- The strip.

void TFrmMagias::Entrada(int entrada)
{
    TSessao &s = Sessao();
    TLigacoesMagias &l = Ligacoes();
    // Printing, the board and the description are handled here and return. Other entries leave the
    // switch and go to the general navigation, which needs a ready page.
    switch (entrada) {
    case Guia::TMAG:
        Imprimir();
        return;
    case Guia::VTT:
        BtnVTTClick();
        return;
    case Guia::Desc:
        if (!s.FormReady)
            return;
        Aparencia::GetSize(this);
        if (l.Descricao)
            l.Descricao(this);
        return;
    // While the sheet is still pending, the actions entry leads to the sheet instead; the changed
    // value is what Navega receives below.
    case Guia::TACT:
        if (s.vFichaPendente)
            entrada = Guia::TFIC;
        break;
    default:
        break;
    }
    if (!s.FormReady)
        return;
    if (l.Navega)
        l.Navega(entrada, this);
}

void TFrmMagias::BtnVTTClick()
{
    TSessao &s = Sessao();
    TLigacoesMagias &l = Ligacoes();
    // A pending sheet comes before the board: the click goes to the sheet, and nothing else is
    // changed.
    if (s.vFichaPendente) {
        if (s.FormReady && l.Navega)
            l.Navega(Guia::TFIC, this);
        return;
    }
    // Anything but the exact text True counts as closed, including the empty text of an unset
    // link. The master is let through regardless.
    const QString aberto = l.VTTAberto ? l.VTTAberto() : QString();
    if (!s.vMestre && aberto != QLatin1String("True")) {
        if (l.Erro)
            l.Erro(kVTTFechadoMagias);
        return;
    }
    if (l.RetornoFicha)
        l.RetornoFicha(EtapasMontagem::RetornoLento);
    // The caller and the origin are stored before the board opens, so they are already in place
    // when it starts.
    s.CallingFormName = QStringLiteral("FrmFichas");
    s.OrgPDJ = QStringLiteral("Ficha");
    if (l.AbreVTT)
        l.AbreVTT();
}

// Hands over to the dice page. It first brings the data of the current context up to date and
// records in OrgPDJ where the roll comes from, then marks this page as not ready and opens the
// rolls.
void TFrmMagias::BtnRolaClick()
{
    TTracoMagias t("BtnRolaClick");
    TSessao &s = Sessao();
    TLigacoesMagias &l = Ligacoes();
    if (s.vFichaPendente) {
        if (s.FormReady && l.Navega)
            l.Navega(Guia::TFIC, this);
        return;
    }
    const Magias::TContexto c = Contexto();
    switch (c) {
    case Magias::TContexto::Ficha:
        // The sheet is redone only when something here has changed it; the flag is cleared below,
        // so a second click does not repeat the work.
        if (refrescaFicha && l.RefazFicha)
            l.RefazFicha();
        s.OrgPDJ = QStringLiteral("Ficha");
        break;
    case Magias::TContexto::Forma:
        if (refrescaFicha && l.CalculoAtivos)
            l.CalculoAtivos();
        s.OrgPDJ = QStringLiteral("Forma");
        break;
    case Magias::TContexto::Aliados:
        s.OrgPDJ = QStringLiteral("Aliados");
        break;
    case Magias::TContexto::Rastreador:
        if (l.LimpaRolagem)
            l.LimpaRolagem();
        // A refused or failed save of the last-played date is said, not lost silently.
        if (l.GravaUltima && !l.GravaUltima(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))) && l.Erro)
            l.Erro(QStringLiteral("A data da última sessão não foi gravada.") +
                   (Uteis::FalhaGravacao().isEmpty() ? QString() : QStringLiteral("\n") + Uteis::FalhaGravacao()));
        if (l.ReselecionaRastreador)
            l.ReselecionaRastreador();
        break;
    default:
        break;
    }
    if (Magias::LeFicha(c) || c == Magias::TContexto::Aliados)
        Aparencia::GetSize(this);
    // Cleared before the rolls open, so handlers that test it ignore input until one of this
    // page's timers sets it again.
    s.FormReady = false;
    refrescaFicha = false;
    if (l.Rolagens)
        l.Rolagens();
}

// Ends through the tracker's function or the sheet's. In a context that is neither the tracker nor
// one that reads the sheet, the click does nothing.
void TFrmMagias::BtnFinalizaClick()
{
    TLigacoesMagias &l = Ligacoes();
    const Magias::TContexto c = Contexto();
    if (c == Magias::TContexto::Rastreador) {
        if (l.FinalizaRastreador)
            l.FinalizaRastreador();
    } else if (Magias::LeFicha(c)) {
        if (l.FinalizaFicha)
            l.FinalizaFicha();
    }
}

// --- Leaving.

void TFrmMagias::BtnCloseClick()
{
    TTracoMagias t("BtnCloseClick");
    TSessao &s = Sessao();
    TLigacoesMagias &l = Ligacoes();
    // With a spell open, the first click only returns to the list; leaving the page takes a second
    // one.
    if (LaySet->isVisible()) {
        mostraSpell(false);
        return;
    }
    // Both are read before hide(), because FormHide removes FrmVTT from the caller string.
    const bool rastreador = Magias::ChamadoPor(s.CallingFormName, QStringLiteral("FrmINI"));
    const bool quadro = Magias::ChamadoPor(s.CallingFormName, QStringLiteral("FrmVTT"));
    if (rastreador || quadro) {
        // The board unmarks the targets it marked, if it has any.
        if (l.DesmarcaVTT)
            l.DesmarcaVTT();
        hide();
        return;
    }
    Aparencia::GetSize(this);
    // Hiding runs FormHide at once, so the lists are saved before the sheet is shown or the
    // character is cleared below.
    hide();
    if (!s.vFichaPendente) {
        if (l.MostraFicha)
            l.MostraFicha();
        return;
    }
    // The character's sheet was never shown: the character is left.
    if (s.vMestre && EstadoPersonagem().fichaAlterada && l.CalculoAtivos)
        l.CalculoAtivos();
    if (l.FechaVTT)
        l.FechaVTT();
    if (l.RetornoFicha)
        l.RetornoFicha(EtapasMontagem::RetornoLento);
    const QString campo = l.CampoAdm ? l.CampoAdm().trimmed() : QString();
    // Tells FormClose, which close() triggers below, that the destination has already been chosen
    // here.
    m_fechando = true;
    // A master goes back to the hub only when the admin field names this character. IDs are
    // compared as trimmed text, so " 12" matches "12" but "012" does not. With an empty or
    // different ID, only the character is cleared.
    if (s.vMestre && (campo.isEmpty() || campo != s.vID_PER.trimmed())) {
        if (l.LimpaPersonagem)
            l.LimpaPersonagem();
    } else {
        if (l.LimpaCampanha)
            l.LimpaCampanha();
        if (l.MostraHub)
            l.MostraHub();
        if (l.ListaHub)
            l.ListaHub();
        if (l.LimpaPersonagem)
            l.LimpaPersonagem();
    }
    close();
    m_fechando = false;
}

void TFrmMagias::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Minimizing the window gives a spontaneous hide, which neither saves nor changes the caller.
    if (!event->spontaneous())
        FormHide();
}

// The order matters: closing the spell view stores its note, then this page and the board are
// removed from the caller string, and the context that is left decides whether the lists are
// saved.
void TFrmMagias::FormHide()
{
    TTracoMagias t("FormHide");
    TSessao &s = Sessao();
    mostraSpell(false);
    s.CallingFormName = Magias::SemChamador(Magias::SemChamador(s.CallingFormName, QStringLiteral("FrmVTT")),
                                            QStringLiteral("FrmMagias"));
    if (Magias::LeFicha(Contexto()))
        salva();
}

// Writes the four spell lists to the sheet, and only after a successful save logs a player's
// changes and prints the sheet. If the save fails, the sheet's texts are put back and the page
// keeps its own lists, so the changes are not lost.
void TFrmMagias::salva()
{
    TSessao &s = Sessao();
    TLigacoesMagias &l = Ligacoes();
    // Lists never loaded for this character are not this character's: nothing to write.
    if (m_reconstruir)
        return;
    TFicha ficha;
    const QStringList chaves = {QStringLiteral("Conhecidas"), QStringLiteral("Preparadas"), QStringLiteral("Favoritas"),
                                QStringLiteral("Adicionais")};
    // The raw texts are kept from before the write, since they are what a failed save puts back.
    QStringList antes;
    for (const QString &k : chaves)
        antes << ficha.Texto(QStringLiteral("Magias"), k);
    // Read before GravaListas overwrites the sheet. Read afterwards, it would match m_listas and
    // the log would find no changes.
    const Magias::TListasMagia naFicha = Magias::LeListas(ficha);
    Magias::GravaListas(ficha, m_listas);
    // An unset save function is treated like a failed save, so the texts are restored and the
    // error is shown.
    if (!l.GravaFicha || !l.GravaFicha()) {
        // The sheet keeps what the server holds, the page its lists: the next hide saves
        // them again and logs then.
        for (int i = 0; i < chaves.size(); ++i)
            ficha.SetTexto(QStringLiteral("Magias"), chaves.at(i), antes.at(i));
        // The reason is added on a second line only when the save left one.
        const QString motivo = Uteis::FalhaGravacao();
        if (l.Erro)
            l.Erro(QStringLiteral("As listas de magias não foram gravadas na ficha.") +
                   (motivo.isEmpty() ? QString() : QStringLiteral("\n") + motivo));
        return;
    }
    // Changes are logged for players and not for the master. Turn text is logged as a single
    // entry, campaign text line by line.
    if (!s.vMestre) {
        const Magias::TMudancasMagia m = Magias::Mudancas(naFicha, m_listas, l.NomeMagia);
        if (!m.turno.isEmpty() && l.LogTurno)
            l.LogTurno(m.turno);
        if (l.LogCampanha)
            for (const QString &linha : m.campanha)
                l.LogCampanha(linha);
    }
    if (l.ImprimeFicha)
        l.ImprimeFicha();
}

// FormClose runs while the page is still in its state before closing. When the page is visible,
// the close then hides it, and that hide leads to FormHide and its save.
void TFrmMagias::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

void TFrmMagias::FormClose()
{
    TTracoMagias t("FormClose");
    TSessao &s = Sessao();
    TLigacoesMagias &l = Ligacoes();
    mostraSpell(false);
    // Removes the actions page and this one from the callers, so the tests below see only who
    // remains.
    s.CallingFormName = Magias::SemChamador(Magias::SemChamador(s.CallingFormName, QStringLiteral("FrmAcoes")),
                                            QStringLiteral("FrmMagias"));
    if (m_fechando)
        return; // BtnCloseClick already hid the page (and saved) and chose where to go
    if (Magias::ChamadoPor(s.CallingFormName, QStringLiteral("FrmVTT"))) {
        // Coming from the board, only its name is removed; no other page is shown from here.
        s.CallingFormName = Magias::SemChamador(s.CallingFormName, QStringLiteral("FrmVTT"));
    } else if (Magias::ChamadoPor(s.CallingFormName, QStringLiteral("FrmINI"))) {
        // The tracker's case leaves before the save at the end of this method.
        return;
    } else if (s.vFichaPendente || EstadoPersonagem().fichaAlterada || s.vMestre) {
        Aparencia::GetSize(this);
        const QString campo = l.CampoAdm ? l.CampoAdm().trimmed() : QString();
        // A player returns to the hub, and so does a master whose admin field names this
        // character. Another master stays where he is, with at most the active values recalculated
        // below.
        if (!s.vMestre || (!campo.isEmpty() && campo == s.vID_PER.trimmed())) {
            s.FormReady = false;
            if (l.MostraHub)
                l.MostraHub();
        }
        if (s.vMestre && EstadoPersonagem().fichaAlterada && l.CalculoAtivos)
            l.CalculoAtivos();
    } else if (Contexto() != Magias::TContexto::Aliados && l.MostraFicha) {
        // Reached only by a player whose sheet is neither pending nor altered, and not for allies.
        l.MostraFicha();
    }
    // A visible page saves as the close hides it; a hidden one saves here.
    if (Magias::LeFicha(Contexto()) && !isVisible())
        salva();
}

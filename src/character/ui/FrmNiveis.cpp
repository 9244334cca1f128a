#include "FrmNiveis.h"

#include "AberturaDescricao.h"
#include "AplicaFechamento.h"
#include "Aparencia.h"
#include "Enquadramento.h"
#include "Atributos.h"
#include "AtributosIniciais.h"
#include "CalculoAtivos.h"
#include "Campanha.h"
#include "Campos.h"
#include "ClassesNivel.h"
#include "Consulta.h"
#include "Dice.h"
#include "DiarioTalentos.h"
#include "Especiais.h"
#include "Numeros.h"
#include "PontosVida.h"
#include "RegistrosFicha.h"
#include "Prerequisitos.h"
#include "RegrasClasse.h"
#include "Respostas.h"
#include "TabelasRegras.h"
#include "EstadoPersonagem.h"
#include "Experiencia.h"
#include "Fechamento.h"
#include "Ficha.h"
#include "FrmCamPer.h"
#include "Guia.h"
#include "GuiaPersonagem.h"
#include "Janelas.h"
#include "Listas.h"
#include "Mensagem.h"
#include "Montagem.h"
#include "PaginaNiveis.h"
#include "PericiasNivel.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "TalentosNivel.h"
#include "Tags.h"
#include "Temas.h"
#include "Trace.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

TFrmNiveis *FrmNiveis = nullptr;

namespace {

// Resizes closer together than this lay the page out once.
constexpr int kJuntaRedimensiona = 250;

const char *const kAtributos[6] = {"For", "Des", "Con", "Int", "Sab", "Car"};
const char *const kDonoRespostas = "FrmNiveis";

// What question 224 carries in its TagString: the level's hit points, whether the class
// change resets the feats, and the class name ("7|R|Mago").
struct TPedidoClasse {
    QString pv;
    bool reseta = false;
    QString nome;
};
QString TextoPedido(const QString &pv, bool reseta, const QString &nome)
{
    return QString(pv).remove(QLatin1Char('|')) + QLatin1Char('|') + (reseta ? QStringLiteral("R") : QString()) +
           QLatin1Char('|') + nome;
}
TPedidoClasse PedidoClasse(const QString &texto)
{
    const int a = texto.indexOf(QLatin1Char('|'));
    const int b = a < 0 ? -1 : texto.indexOf(QLatin1Char('|'), a + 1);
    if (b < 0)
        return {QString(), false, texto};
    return {texto.left(a), texto.mid(a + 1, b - a - 1) == QLatin1String("R"), texto.mid(b + 1)};
}

QString U8(const char *t)
{
    return QString::fromUtf8(t);
}

bool TemDigito(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// Holds vMontando set for a handler's length and clears it however the handler ends.
class TMontando {
public:
    TMontando() { Sessao().vMontando = true; }
    ~TMontando() { Sessao().vMontando = false; }
};
const char *const kNomesAtributos[6] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};

// The tracing of every handler, entry and exit.
class TTracoNiveis {
public:
    explicit TTracoNiveis(const char *nome) : m_nome(QStringLiteral("TFrmNiveis.") + QLatin1String(nome))
    {
        Uteis::Trace(m_nome);
    }
    ~TTracoNiveis() { Uteis::Trace(m_nome + QStringLiteral("_End")); }

private:
    QString m_nome;
};

QLabel *TituloNiveis(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    QFont f = l->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    l->setFont(f);
    return l;
}

QLineEdit *CampoNiveis(const char *nome, QWidget *pai, int largura = 0, bool leitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (largura > 0)
        e->setFixedWidth(largura);
    e->setReadOnly(leitura);
    return e;
}

QToolButton *BotaoNiveis(const char *nome, const QString &texto, QWidget *pai)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

QTableWidget *GradeNiveis(const char *nome, int colunas, QWidget *pai)
{
    auto *g = new QTableWidget(pai);
    g->setObjectName(QLatin1String(nome));
    g->setColumnCount(colunas);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->verticalHeader()->setDefaultSectionSize(24);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return g;
}

void CopiaNiveis(QTableWidget *g, const Tabela &t, int colunas)
{
    g->setRowCount(int(t.size()));
    for (int r = 0; r < t.size(); ++r)
        for (int c = 0; c < colunas; ++c)
            g->setItem(r, c, new QTableWidgetItem(t[r].value(c)));
    PersonagemUi::CabecalhoGrade(g);
}

Tabela Le(const QTableWidget *g)
{
    Tabela t;
    for (int r = 0; r < g->rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < g->columnCount(); ++c)
            l << (g->item(r, c) ? g->item(r, c)->text() : QString());
        t << l;
    }
    return t;
}

bool Inteiro(const QString &t, int *v)
{
    bool ok = false;
    *v = t.trimmed().toInt(&ok);
    return ok;
}

// The scores the prerequisites read, taken from the edits while they are all still zero.
void RefrescaAtributos(const IFormNiveis *niveis)
{
    std::array<int, 6> &a = EstadoPersonagem().atributosBase;
    if (a[2] != -(a[0] + a[1]))
        return;
    static const char *const nomes[6] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
    for (int i = 0; i < 6; ++i)
        a[i] = Atributos::GetAtrib(QLatin1String(nomes[i]), niveis);
}

}

namespace PersonagemUi {

void CopulaCombo(QComboBox *combo, bool limpar, const QString &lista)
{
    if (limpar)
        combo->clear();
    combo->addItems(PaginaNiveis::ItensCombo(lista));
}

void CabecalhoGrade(QTableWidget *grade)
{
    if (grade->rowCount() < 1)
        return;
    for (int c = 0; c < grade->columnCount(); ++c) {
        QTableWidgetItem *it = grade->item(0, c);
        if (!it) {
            it = new QTableWidgetItem;
            grade->setItem(0, c, it);
        }
        it->setBackground(QColor::fromRgba(0xFFDAD6CC));
        it->setForeground(QColor(Qt::black));
        it->setFlags(Qt::ItemIsEnabled);
        QFont f = it->font();
        f.setBold(true);
        it->setFont(f);
    }
}

}

// --- Links.

TLigacoesNiveis &TFrmNiveis::Ligacoes()
{
    static TLigacoesNiveis l = LigacoesPadrao();
    return l;
}

TLigacoesNiveis TFrmNiveis::LigacoesPadrao()
{
    TLigacoesNiveis d;
    const auto mostraCamPer = [](bool niveis) {
        if (!FrmCamPer)
            return;
        Sessao().vAbrirNiveis = niveis;
        Sessao().FormReady = false;
        if (FrmNiveis) {
            Aparencia::GetSize(FrmNiveis);
            FrmNiveis->hide();
        }
        Shell::MostrarFormulario(FrmCamPer);
    };
    d.Montar = [mostraCamPer] { mostraCamPer(true); };
    d.MostraCamPer = [mostraCamPer] { mostraCamPer(false); };
    d.Navega = PaginaPersonagem::Navega;
    d.Alerta = [](const QString &t) {
        if (!Mensagem)
            return;
        // Over the page that refused, not whichever window the user touched last.
        Mensagem->Sobre(FrmNiveis);
        Mensagem->Alerta(t);
    };
    d.Erro = [](const QString &t) {
        if (!Mensagem)
            return;
        // Over the page that refused, not whichever window the user touched last.
        Mensagem->Sobre(FrmNiveis);
        Mensagem->Erro(t);
    };
    d.OK = PaginaPersonagem::OK;
    d.Pergunta = [](const QString &t, int numero, int tag, const QString &tagString) {
        if (!Mensagem)
            return;
        Mensagem->Tag = tag;
        Mensagem->TagString = tagString;
        Mensagem->Pergunta(t, QStringLiteral("Sim"), QString(), QString::fromUtf8("Não"), numero);
    };
    d.Dado = [](int faces) { return Uteis::RollDie(faces); };
    d.CalculoBase = [] {
        TServicosCalculo c = CalculoBase::ServicosPadrao();
        c.niveis = FrmNiveis;
        if (FrmCamPer) {
            c.acoes = FrmCamPer->Fabrica().Acoes();
            c.imagens = FrmCamPer->Fabrica().Imagens();
        }
        CalculoBase::Calcular(c);
    };
    d.GravaFicha = PaginaPersonagem::GravaFicha;
    d.LerConf = [] { Uteis::LerConf(); };
    d.GravaConf = [] { return Uteis::GravaConf(); };
    d.LogCampaign = [](const QString &c, const QString &u, const QString &p, const QString &t) {
        Uteis::LogCampaign(c, u, p, t);
    };
    d.ServerSave = [](const QString &tabela, const QString &id, const QString &campo, const QString &valor) {
        Uteis::ServerSave(QStringLiteral("campanha"), tabela, id, campo, QStringList{valor});
    };
    d.SetaAcao = [](const QString &tipo, const QString &id, const QString &texto) {
        if (FrmCamPer)
            if (IFormAcoes *a = FrmCamPer->Fabrica().Acoes())
                a->SetaAcao(tipo, id, texto);
    };
    d.Hoje = [] { return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")); };
    d.LimpaDetalhe = [] {
        if (FrmCamPer)
            FrmCamPer->Fabrica().RenderizaFicha();
    };
    d.CalculoAtivos = PaginaPersonagem::CalculoAtivos;
    d.FechaVTT = PaginaPersonagem::FechaVTT;
    d.ParaRetorno = PaginaPersonagem::ParaRetorno;
    d.MostraHub = PaginaPersonagem::MostraHub;
    d.MostraFicha = [] {
        if (FrmCamPer)
            FrmCamPer->Navega(Guia::TFIC, FrmNiveis);
    };
    d.CampoAdm = PaginaPersonagem::CampoAdm;
    // With no sheet form to return to (this version may have none), closing ends the visit.
    d.FormsProntos = [] {
        if (!FrmCamPer)
            return true;
        IFabricaFichas &f = FrmCamPer->Fabrica();
        return f.Existe(PaginaPer::Ficha) || !f.Cria(PaginaPer::Ficha);
    };
    d.FechaJanela = PaginaPersonagem::FechaJanela;
    d.CalculoMostrado = PaginaPersonagem::CalculoMostrado;
    d.TiposArmas = [] { return TalentosNivel::TiposArmas(EstadoPersonagem().PerAllItm); };
    const TServicosDiario diario = DiarioTalentos::ServicosPadrao();
    d.LogTurn = diario.LogTurn;
    d.AvisaMestre = diario.AvisaMestre;
    return d;
}

// --- Building the page.

TFrmNiveis::TFrmNiveis(QWidget *parent) : TPaginaPersonagem("FrmNiveis", SemTurno, parent)
{
    move(0, 0);
    QVBoxLayout *raiz = Raiz();

    LayNiveis = new QWidget;
    LayNiveis->setObjectName(QStringLiteral("LayNiveis"));
    auto *pagina = new QVBoxLayout(LayNiveis);
    pagina->setContentsMargins(12, 8, 12, 8);
    pagina->setSpacing(10);

    // Experience and level.
    Lay01XP = new QWidget(LayNiveis);
    Lay01XP->setObjectName(QStringLiteral("Lay01XP"));
    auto *xp = new QGridLayout(Lay01XP);
    xp->setContentsMargins(0, 0, 0, 0);
    xp->addWidget(new QLabel(QStringLiteral("XP Atual:"), Lay01XP), 0, 0);
    EdtXP = CampoNiveis("EdtXP", Lay01XP, 0, true);
    EdtXP->setCursor(Qt::PointingHandCursor);
    EdtXP->setToolTip(QStringLiteral("Clique para ver e ajustar o histórico de XP"));
    EdtProx = CampoNiveis("EdtProx", Lay01XP, 0, true);
    EdtProx->setCursor(Qt::PointingHandCursor);
    auto *xpLinha = new QHBoxLayout;
    xpLinha->addWidget(EdtXP);
    xpLinha->addWidget(EdtProx);
    xp->addLayout(xpLinha, 0, 1);
    RndTotal = new QFrame(Lay01XP);
    RndTotal->setObjectName(QStringLiteral("RndTotal"));
    RndTotal->setFixedHeight(10);
    RndProg = new QFrame(RndTotal);
    RndProg->setObjectName(QStringLiteral("RndProg"));
    RndProg->setGeometry(0, 0, 0, 10);
    xp->addWidget(RndTotal, 1, 1);
    BtnInfPen = BotaoNiveis("BtnInfPen", QStringLiteral("?"), Lay01XP);
    BtnInfPen->setToolTip(QStringLiteral("Penalidade de XP por multiclasse"));
    BtnInfPen->hide();
    xp->addWidget(BtnInfPen, 0, 2);
    auto *nvLinha = new QHBoxLayout;
    nvLinha->addWidget(new QLabel(QStringLiteral("Nível Atual:"), Lay01XP));
    EdtNV = CampoNiveis("EdtNV", Lay01XP, 60, true);
    nvLinha->addWidget(EdtNV);
    nvLinha->addSpacing(12);
    nvLinha->addWidget(new QLabel(QStringLiteral("NEP:"), Lay01XP));
    EdtNEP = CampoNiveis("EdtNEP", Lay01XP, 60, true);
    nvLinha->addWidget(EdtNEP);
    nvLinha->addSpacing(12);
    nvLinha->addWidget(new QLabel(QStringLiteral("Ajuste Nível:"), Lay01XP));
    EdtAjuste = CampoNiveis("EdtAjuste", Lay01XP, 60);
    nvLinha->addWidget(EdtAjuste);
    nvLinha->addStretch(1);
    xp->addLayout(nvLinha, 2, 0, 1, 3);
    pagina->addWidget(Lay01XP);

    Layout37 = new QWidget(LayNiveis);
    Layout37->setObjectName(QStringLiteral("Layout37"));
    auto *sim = new QHBoxLayout(Layout37);
    sim->setContentsMargins(0, 0, 0, 0);
    sim->addWidget(new QLabel(QStringLiteral("DV´s Negativos, Temporários ou Simular"), Layout37));
    CmbDvTmp = new QComboBox(Layout37);
    CmbDvTmp->setObjectName(QStringLiteral("CmbDvTmp"));
    for (int n = -20; n <= 20; ++n)
        CmbDvTmp->addItem(QString::number(n));
    CmbDvTmp->setCurrentIndex(20);
    sim->addWidget(CmbDvTmp);
    sim->addStretch(1);
    pagina->addWidget(Layout37);

    // Class per level.
    Lay03Classes = new QWidget(LayNiveis);
    Lay03Classes->setObjectName(QStringLiteral("Lay03Classes"));
    auto *cla = new QVBoxLayout(Lay03Classes);
    cla->setContentsMargins(0, 0, 0, 0);
    cla->addWidget(TituloNiveis(QStringLiteral("Classes por Nível"), Lay03Classes));
    auto *claLinha = new QHBoxLayout;
    EdtCLasses = CampoNiveis("EdtCLasses", Lay03Classes);
    EdtCLasses->setPlaceholderText(QStringLiteral("Classe"));
    BtnLocCLA = BotaoNiveis("BtnLocCLA", QStringLiteral("Procurar"), Lay03Classes);
    CmbNiveis = new QComboBox(Lay03Classes);
    CmbNiveis->setObjectName(QStringLiteral("CmbNiveis"));
    EdtDV = CampoNiveis("EdtDV", Lay03Classes, 60);
    EdtDV->setPlaceholderText(QStringLiteral("PV"));
    Campos::Numerico(EdtDV, 0, 999);
    BtnInfCla = BotaoNiveis("BtnInfCla", QStringLiteral("?"), Lay03Classes);
    BtnInfCla->hide();
    BtnPVCla = BotaoNiveis("BtnPVCla", QStringLiteral("Sortear PV"), Lay03Classes);
    BtnPVCla->hide();
    BtnSetCla = BotaoNiveis("BtnSetCla", QStringLiteral("Aplicar Classe"), Lay03Classes);
    BtnSetCla->setProperty("tag", 0);
    SpeedButton5 = BotaoNiveis("SpeedButton5", QString::fromUtf8("Excluir Nível"), Lay03Classes);
    // The row keeps its shape while buttons come and go: nothing moves under the pointer.
    for (QWidget *w : {static_cast<QWidget *>(BtnInfCla), static_cast<QWidget *>(BtnPVCla)}) {
        QSizePolicy sp = w->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        w->setSizePolicy(sp);
    }
    claLinha->addWidget(EdtCLasses, 1);
    claLinha->addWidget(BtnLocCLA);
    claLinha->addWidget(BtnInfCla);
    claLinha->addWidget(CmbNiveis);
    claLinha->addWidget(EdtDV);
    claLinha->addWidget(BtnPVCla);
    claLinha->addWidget(BtnSetCla);
    claLinha->addWidget(SpeedButton5);
    cla->addLayout(claLinha);
    GridCLA = GradeNiveis("GridCLA", 5, Lay03Classes);
    GridCLA->setColumnHidden(0, true);
    GridCLA->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    cla->addWidget(GridCLA);
    pagina->addWidget(Lay03Classes);

    // Abilities.
    Lay02Atributos = new QWidget(LayNiveis);
    Lay02Atributos->setObjectName(QStringLiteral("Lay02Atributos"));
    auto *atr = new QVBoxLayout(Lay02Atributos);
    atr->setContentsMargins(0, 0, 0, 0);
    atr->addWidget(TituloNiveis(QStringLiteral("Atributos Iniciais"), Lay02Atributos));
    LayAtribs = new QWidget(Lay02Atributos);
    LayAtribs->setObjectName(QStringLiteral("LayAtribs"));
    auto *ga = new QGridLayout(LayAtribs);
    ga->setContentsMargins(0, 0, 0, 0);
    LaySoAtrib = new QWidget(LayAtribs);
    LaySoAtrib->setObjectName(QStringLiteral("LaySoAtrib"));
    auto *so = new QHBoxLayout(LaySoAtrib);
    so->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 6; ++i) {
        const QByteArray n = QByteArray("Edt") + kAtributos[i];
        ga->addWidget(new QLabel(QLatin1String(kNomesAtributos[i]), LayAtribs), 0, i + 1, Qt::AlignCenter);
        EdtIni[i] = CampoNiveis((n + "1").constData(), LaySoAtrib, 52);
        EdtIni[i]->setMaxLength(2);
        so->addWidget(EdtIni[i]);
        EdtOut[i] = CampoNiveis((n + "Out").constData(), LayAtribs, 52);
        EdtOut[i]->setMaxLength(3);
        ga->addWidget(EdtOut[i], 2, i + 1);
        EdtNiv[i] = CampoNiveis((n + "Niv").constData(), LayAtribs, 52, true);
        ga->addWidget(EdtNiv[i], 3, i + 1);
    }
    ga->addWidget(new QLabel(QStringLiteral("Inicial"), LayAtribs), 1, 0);
    ga->addWidget(LaySoAtrib, 1, 1, 1, 6);
    ga->addWidget(new QLabel(QStringLiteral("Bônus ou Dreno Permanente de Atributo"), LayAtribs), 2, 0);
    ga->addWidget(new QLabel(QStringLiteral("No Nível"), LayAtribs), 3, 0);
    BtnAtrSort = BotaoNiveis("BtnAtrSort", QStringLiteral("Sortear"), LayAtribs);
    ga->addWidget(BtnAtrSort, 1, 7);
    EdtSunAtr = CampoNiveis("EdtSunAtr", LayAtribs, 60, true);
    EdtSunAtr->hide();
    ga->addWidget(EdtSunAtr, 1, 8);
    ga->setColumnStretch(9, 1);
    atr->addWidget(LayAtribs);
    // The score grid has no room under each field: one line under it says why a key was refused.
    LbAtrNota = Campos::LinhaDeNotas(Lay02Atributos, "LbAtrNota");
    atr->addWidget(LbAtrNota);
    for (int i = 0; i < 6; ++i) {
        Campos::Numerico(EdtIni[i], 0, 99);
        Campos::NotaEm(EdtIni[i], LbAtrNota, QLatin1String(kNomesAtributos[i]));
        // A permanent drain is negative.
        Campos::Numerico(EdtOut[i], -99, 99);
        Campos::NotaEm(EdtOut[i], LbAtrNota, QLatin1String(kNomesAtributos[i]) + QStringLiteral(" (bônus ou dreno)"));
    }
    // The level's ability increase is chosen here as well as on its feat row: players look
    // for it beside the scores, not among the feats.
    LayAumento = new QWidget(Lay02Atributos);
    LayAumento->setObjectName(QStringLiteral("LayAumento"));
    auto *aum = new QHBoxLayout(LayAumento);
    aum->setContentsMargins(0, 0, 0, 0);
    LbAumento = new QLabel(LayAumento);
    LbAumento->setObjectName(QStringLiteral("LbAumento"));
    CmbAumento = new QComboBox(LayAumento);
    CmbAumento->setObjectName(QStringLiteral("CmbAumento"));
    CmbAumento->addItem(QString());
    CmbAumento->addItems(TalentosNivel::ListaFixa(QStringLiteral("ATRIBUTOS")));
    aum->addWidget(LbAumento);
    aum->addWidget(CmbAumento);
    aum->addStretch(1);
    LayAumento->hide();
    atr->addWidget(LayAumento);
    for (int i = 0; i < 6; ++i)
        EdtNiv[i]->setToolTip(U8("Preenchido sozinho: o nível em que o bônus ou dreno permanente passou a contar. "
                                 "O +1 de atributo do 4º, 8º, 12º... nível é escolhido no nível."));
    LbAviso = new QLabel(QStringLiteral("Para Alterar Selecione o Nível 1"), Lay02Atributos);
    LbAviso->setObjectName(QStringLiteral("LbAviso"));
    LbAviso->hide();
    atr->addWidget(LbAviso);
    pagina->addWidget(Lay02Atributos);

    // Skills.
    Lay04Pericias = new QWidget(LayNiveis);
    Lay04Pericias->setObjectName(QStringLiteral("Lay04Perícias"));
    auto *prc = new QVBoxLayout(Lay04Pericias);
    prc->setContentsMargins(0, 0, 0, 0);
    prc->addWidget(TituloNiveis(QStringLiteral("Perícias por Nível"), Lay04Pericias));
    auto *prcVisao = new QHBoxLayout;
    auto *visoes = new QButtonGroup(Lay04Pericias);
    visoes->setObjectName(QStringLiteral("Pericias"));
    RgPrcAll = new QRadioButton(QStringLiteral("Todas"), Lay04Pericias);
    RgPrcAll->setObjectName(QStringLiteral("RgPrcAll"));
    RgPrcAll->setChecked(true);
    RgPrcBoa = new QRadioButton(QStringLiteral("Todas de Classe"), Lay04Pericias);
    RgPrcBoa->setObjectName(QStringLiteral("RgPrcBoa"));
    RgPrcCla = new QRadioButton(QStringLiteral("de "), Lay04Pericias);
    RgPrcCla->setObjectName(QStringLiteral("RgPrcCla"));
    for (QRadioButton *r : {RgPrcAll, RgPrcBoa, RgPrcCla}) {
        visoes->addButton(r);
        prcVisao->addWidget(r);
    }
    prcVisao->addStretch(1);
    LbTotPer = new QLabel(QString::fromUtf8("Perícias do Nível (0/0)"), Lay04Pericias);
    LbTotPer->setObjectName(QStringLiteral("LbTotPer"));
    prcVisao->addWidget(LbTotPer);
    prc->addLayout(prcVisao);
    auto *prcLinha = new QHBoxLayout;
    EdtPerica = CampoNiveis("EdtPerica", Lay04Pericias, 0, true);
    EdtPerica->setPlaceholderText(QString::fromUtf8("Clique numa perícia da lista"));
    CmbPericia = new QComboBox(Lay04Pericias);
    CmbPericia->setObjectName(QStringLiteral("CmbPerícia"));
    CmbPericia->hide();
    LayPrcTp = new QWidget(Lay04Pericias);
    LayPrcTp->setObjectName(QStringLiteral("LayPrcTp"));
    auto *tp = new QHBoxLayout(LayPrcTp);
    tp->setContentsMargins(0, 0, 0, 0);
    EdtPRCTP = CampoNiveis("EdtPRCTP", LayPrcTp, 180);
    EdtPRCTP->setPlaceholderText(QStringLiteral("Tipo"));
    tp->addWidget(EdtPRCTP);
    LayPrcTp->hide();
    EdtGrdPRC = CampoNiveis("EdtGrdPRC", Lay04Pericias, 60);
    EdtGrdPRC->setPlaceholderText(QStringLiteral("Grd"));
    BtnPRC = BotaoNiveis("BtnPRC", QStringLiteral("Aplicar"), Lay04Pericias);
    BtnPRCMax = BotaoNiveis("BtnPRCMax", QString::fromUtf8("Graduação Máxima"), Lay04Pericias);
    LbPerNiv = new QLabel(Lay04Pericias);
    LbPerNiv->setObjectName(QStringLiteral("LbPerNiv"));
    prcLinha->addWidget(EdtPerica, 1);
    prcLinha->addWidget(CmbPericia, 1);
    prcLinha->addWidget(LayPrcTp);
    prcLinha->addWidget(EdtGrdPRC);
    prcLinha->addWidget(BtnPRC);
    prcLinha->addWidget(BtnPRCMax);
    prcLinha->addSpacing(12);
    prcLinha->addWidget(LbPerNiv);
    prc->addLayout(prcLinha);
    LbPrcNota = Campos::LinhaDeNotas(Lay04Pericias, "LbPrcNota");
    prc->addWidget(LbPrcNota);
    Campos::NotaEm(EdtGrdPRC, LbPrcNota, QStringLiteral("Graduações"));
    GridPericias = GradeNiveis("GridPericias", 5, Lay04Pericias);
    GridPericias->setColumnHidden(0, true);
    GridPericias->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    // Type and ranks are typed into the grid too; each cell says whether it takes it.
    GridPericias->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    prc->addWidget(GridPericias);
    LbInfPRC = new QLabel(QString::fromUtf8(PericiasNivel::NotaTotal), Lay04Pericias);
    LbInfPRC->setObjectName(QStringLiteral("LbInfPRC"));
    LbInfPRC->setWordWrap(true);
    prc->addWidget(LbInfPRC);
    pagina->addWidget(Lay04Pericias);

    // Feats.
    Lay05Talentos = new QWidget(LayNiveis);
    Lay05Talentos->setObjectName(QStringLiteral("Lay05Talentos"));
    auto *tal = new QVBoxLayout(Lay05Talentos);
    tal->setContentsMargins(0, 0, 0, 0);
    tal->addWidget(TituloNiveis(QStringLiteral("Talentos,  Habilidades e Atributos por Nível"), Lay05Talentos));
    auto *talLinha = new QHBoxLayout;
    EdtTalento = CampoNiveis("EdtTalento", Lay05Talentos);
    EdtTalento->setPlaceholderText(QStringLiteral("Talento"));
    EdtTalTp = CampoNiveis("EdtTalTp", Lay05Talentos, 200);
    EdtTalTp->setPlaceholderText(QStringLiteral("Tipo"));
    CmbTalTp = new QComboBox(Lay05Talentos);
    CmbTalTp->setObjectName(QStringLiteral("CmbTalTp"));
    CmbTalTp->setMinimumWidth(200);
    CmbTalTp->setMaxVisibleItems(16);
    CmbTalTp->hide();
    BtnLocTAL = BotaoNiveis("BtnLocTAL", QStringLiteral("Procurar"), Lay05Talentos);
    BtnInfTal = BotaoNiveis("BtnInfTal", QStringLiteral("?"), Lay05Talentos);
    BtnTAL = BotaoNiveis("BtnTAL", QStringLiteral("Escolher"), Lay05Talentos);
    BtnResetTal = BotaoNiveis("BtnResetTal", QStringLiteral("Refazer Talentos"), Lay05Talentos);
    BtnResetTal->setProperty("tag", 0);
    for (QToolButton *b : {BtnLocTAL, BtnInfTal, BtnTAL})
        b->hide();
    talLinha->addWidget(EdtTalento, 1);
    talLinha->addWidget(EdtTalTp);
    talLinha->addWidget(CmbTalTp);
    talLinha->addWidget(BtnLocTAL);
    talLinha->addWidget(BtnInfTal);
    talLinha->addWidget(BtnTAL);
    talLinha->addWidget(BtnResetTal);
    tal->addLayout(talLinha);
    GridTAL = GradeNiveis("GridTAL", ColTalento::Colunas, Lay05Talentos);
    for (int c : {ColTalento::Id, ColTalento::Edita, ColTalento::IdTB, ColTalento::TextoClasse, ColTalento::Extra,
                  ColTalento::UsosDia})
        GridTAL->setColumnHidden(c, true);
    GridTAL->horizontalHeader()->setSectionResizeMode(ColTalento::Texto, QHeaderView::Stretch);
    tal->addWidget(GridTAL);
    pagina->addWidget(Lay05Talentos);
    pagina->addStretch(1);

    ScrNiv = Aparencia::Rolagem(LayNiveis, this);
    ScrNiv->setObjectName(QStringLiteral("ScrNiv"));
    raiz->addWidget(ScrNiv, 1);

    // Save and cancel stay below the scrolling page, always reachable.
    Layout34 = new QWidget(this);
    Layout34->setObjectName(QStringLiteral("Layout34"));
    auto *barra = new QHBoxLayout(Layout34);
    barra->setContentsMargins(12, 6, 12, 6);
    barra->addStretch(1);
    BtnCancel = BotaoNiveis("BtnCancel", QStringLiteral("Cancelar"), Layout34);
    BtnSalvar = BotaoNiveis("BtnSalvar", QStringLiteral("Salvar"), Layout34);
    for (QToolButton *b : {BtnCancel, BtnSalvar}) {
        b->setMinimumSize(120, 34);
        barra->addWidget(b);
    }
    BtnSalvar->setEnabled(false);
    raiz->addWidget(Layout34);

    // The blocking panels scroll with the page they cover.
    PBlockT = new QFrame(LayNiveis);
    PBlockT->setObjectName(QStringLiteral("PBlockT"));
    PBlockT->hide();
    PBlockB = new QFrame(LayNiveis);
    PBlockB->setObjectName(QStringLiteral("PBlockB"));
    PBlockB->hide();
    for (QFrame *p : {PBlockT, PBlockB})
        p->setToolTip(QStringLiteral("Salve para continuar"));
    // The grey page says why it waits: it read as a page that had stopped working.
    LbBloqueio = new QLabel(PBlockB);
    LbBloqueio->setObjectName(QStringLiteral("LbBloqueio"));
    LbBloqueio->setWordWrap(true);
    LbBloqueio->setAlignment(Qt::AlignCenter);
    LbBloqueio->setAutoFillBackground(true);
    LbBloqueio->setMargin(8);

    // The XP log panel, over the page.
    PXP = new QFrame(this);
    PXP->setObjectName(QStringLiteral("PXP"));
    PXP->setFrameShape(QFrame::Box);
    PXP->setAutoFillBackground(true);
    auto *pxp = new QVBoxLayout(PXP);
    pxp->addWidget(TituloNiveis(QStringLiteral("Histórico de XP"), PXP));
    GridXP = GradeNiveis("GridXP", 3, PXP);
    GridXP->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    GridXP->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    pxp->addWidget(GridXP, 1);
    auto *add = new QHBoxLayout;
    EdtXPAdd = CampoNiveis("EdtXPAdd", PXP);
    EdtXPAdd->setPlaceholderText(QStringLiteral("XP a adicionar (negativo para remover)"));
    Campos::Numerico(EdtXPAdd, -9999999, 9999999);
    BtnAddXP = BotaoNiveis("BtnAddXP", QStringLiteral("Adicionar"), PXP);
    BtnFxXP = BotaoNiveis("BtnFxXP", QStringLiteral("Fechar"), PXP);
    add->addWidget(EdtXPAdd, 1);
    add->addWidget(BtnAddXP);
    add->addWidget(BtnFxXP);
    pxp->addLayout(add);
    PXP->hide();

    // Showing waits only for the first paint; resizes are gathered over a quarter second.
    Temporizadores(0, kJuntaRedimensiona);

    connect(EdtXP, &QLineEdit::textChanged, this, &TFrmNiveis::EdtXPChange);
    connect(EdtProx, &QLineEdit::textChanged, this, &TFrmNiveis::EdtXPChange);
    EdtXP->installEventFilter(this);
    EdtProx->installEventFilter(this);
    connect(BtnAddXP, &QToolButton::clicked, this, &TFrmNiveis::BtnAddXPClick);
    connect(EdtXPAdd, &QLineEdit::returnPressed, this, &TFrmNiveis::BtnAddXPClick);
    connect(BtnFxXP, &QToolButton::clicked, this, &TFrmNiveis::BtnFxXPClick);
    connect(BtnInfPen, &QToolButton::clicked, this, &TFrmNiveis::BtnInfPenClick);
    connect(EdtAjuste, &QLineEdit::textEdited, this, &TFrmNiveis::EdtAjusteChange);
    connect(CmbDvTmp, &QComboBox::activated, this, &TFrmNiveis::CmbDvTmpChange);
    connect(BtnSalvar, &QToolButton::clicked, this, &TFrmNiveis::BtnSalvarClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TFrmNiveis::BtnCancelClick);
    // Permanent changes are saved with the page.
    for (QLineEdit *e : EdtOut)
        connect(e, &QLineEdit::textEdited, this, &TFrmNiveis::Desabilita);
    for (QLineEdit *e : EdtIni)
        connect(e, &QLineEdit::textEdited, this, &TFrmNiveis::Desabilita);
    // A typed edit counts when it is left or confirmed, as a change, not at each key.
    const auto aoConfirmar = [this](QLineEdit *e, std::function<void()> passo) {
        connect(e, &QLineEdit::editingFinished, this, [e, passo] {
            if (!e->isModified())
                return;
            e->setModified(false);
            passo();
        });
    };
    for (QLineEdit *e : EdtIni)
        aoConfirmar(e, [this] { EdtFor1Change(); });
    for (int i = 0; i < 6; ++i)
        aoConfirmar(EdtOut[i], [this, i] { EdtForOutChange(i); });
    aoConfirmar(EdtDV, [this] { EdtDVChange(); });
    connect(CmbNiveis, &QComboBox::currentIndexChanged, this, &TFrmNiveis::CmbNiveisChange);
    connect(CmbAumento, &QComboBox::activated, this, &TFrmNiveis::CmbAumentoChange);
    connect(GridCLA, &QTableWidget::cellClicked, this, [this](int linha, int) { GridCLACellClick(linha); });
    connect(EdtCLasses, &QLineEdit::textEdited, this, &TFrmNiveis::EdtCLassesKeyUp);
    connect(EdtCLasses, &QLineEdit::textChanged, this, &TFrmNiveis::EdtCLassesChange);
    connect(EdtCLasses, &QLineEdit::editingFinished, this, &TFrmNiveis::EdtCLassesExit);
    connect(BtnInfCla, &QToolButton::clicked, this, &TFrmNiveis::BtnInfClaClick);
    connect(BtnLocCLA, &QToolButton::clicked, this, &TFrmNiveis::BtnLocCLAClick);
    connect(BtnSetCla, &QToolButton::clicked, this, &TFrmNiveis::BtnSetClaClick);
    connect(SpeedButton5, &QToolButton::clicked, this, &TFrmNiveis::BtnDelClaClick);
    connect(BtnPVCla, &QToolButton::clicked, this, &TFrmNiveis::BtnPVClaClick);
    connect(BtnAtrSort, &QToolButton::clicked, this, &TFrmNiveis::BtnAtrSortClick);
    for (QRadioButton *r : {RgPrcAll, RgPrcBoa, RgPrcCla})
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                RgPrcAllChange();
        });
    connect(GridPericias, &QTableWidget::cellClicked, this,
            [this](int linha, int coluna) { GridPericiasCellClick(coluna, linha); });
    // The grid is filled with its signals blocked: a change reported here is the user's.
    connect(GridPericias, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem *it) { GridPericiasEditingDone(it->column(), it->row()); });
    connect(BtnPRC, &QToolButton::clicked, this, &TFrmNiveis::BtnPRCClick);
    connect(EdtGrdPRC, &QLineEdit::returnPressed, this, &TFrmNiveis::BtnPRCClick);
    connect(BtnPRCMax, &QToolButton::clicked, this, &TFrmNiveis::BtnPRCMaxClick);
    connect(GridTAL, &QTableWidget::cellClicked, this, [this](int linha, int) { GridTALCellClick(linha); });
    connect(EdtTalento, &QLineEdit::textChanged, this, &TFrmNiveis::EdtTalentoChange);
    connect(CmbTalTp, &QComboBox::activated, this, &TFrmNiveis::CmbTalTpChange);
    connect(BtnLocTAL, &QToolButton::clicked, this, &TFrmNiveis::BtnLocTALClick);
    connect(BtnInfTal, &QToolButton::clicked, this, &TFrmNiveis::BtnInfTalClick);
    connect(BtnTAL, &QToolButton::clicked, this, &TFrmNiveis::BtnTALClick);
    connect(BtnResetTal, &QToolButton::clicked, this, &TFrmNiveis::BtnResetTalClick);

    // Questions 223 and 224 act on the level and class they were asked about (Tag and
    // TagString), whatever the page shows when the answer comes.
    TRespostas &r = Respostas();
    r.Remover(QString::fromLatin1(kDonoRespostas));
    r.Registrar(223, 1, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &c) {
        if (FrmNiveis)
            FrmNiveis->MudaClasse(c.tag, c.tagString);
    });
    r.Registrar(224, 1, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &c) {
        if (!FrmNiveis)
            return;
        const TPedidoClasse p = PedidoClasse(c.tagString);
        FrmNiveis->BtnSetCla->setProperty("tag", 1);
        FrmNiveis->AplicaClasse(c.tag, p.nome, p.pv, true, p.reseta);
    });
    for (int pergunta : {223, 224})
        r.Registrar(pergunta, 3, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &) {});
    // Question 227 carries the table row it asks about in its Tag.
    r.Registrar(227, 1, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &c) {
        if (FrmNiveis)
            FrmNiveis->GraduacaoMaxima(c.tag);
    });
    r.Registrar(227, 3, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &) {});
    // 228: the feat row asked about rides in Tag; "Não" leaves that row as it was.
    r.Registrar(228, 1, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &c) {
        if (FrmNiveis)
            FrmNiveis->ForcaTalento(c.tag);
    });
    r.Registrar(231, 1, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &) {
        if (FrmNiveis)
            FrmNiveis->RessetarTalento();
    });
    // 232: the feat id rides in TagString, whatever page asked.
    r.Registrar(232, 1, QString::fromLatin1(kDonoRespostas),
                [](const TContextoResposta &c) { TFrmNiveis::BaixaTalDia(c.tagString, true); });
    for (int pergunta : {228, 231, 232})
        r.Registrar(pergunta, 3, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &) {});

    LayGuia->Layout(false, 1024);
}

TFrmNiveis::~TFrmNiveis()
{
    if (FrmNiveis == this)
        FrmNiveis = nullptr;
}

bool TFrmNiveis::Pronto() const
{
    const TSessao &s = Sessao();
    return !s.Crinado && s.FormReady;
}

bool TFrmNiveis::eventFilter(QObject *alvo, QEvent *ev)
{
    if ((alvo == EdtXP || alvo == EdtProx) && ev->type() == QEvent::MouseButtonPress)
        EdtXPClick();
    return QWidget::eventFilter(alvo, ev);
}

// --- Opening and layout.

void TFrmNiveis::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFrmNiveis::FormShow()
{
    TTracoNiveis t("FormShow");
    TSessao &s = Sessao();
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + EstadoPersonagem().PerNome);
    Aparencia::Tema(this);
    const bool medieval = s.vTema == Temas::Medieval;
    RndTotal->setStyleSheet(medieval ? QStringLiteral("QFrame#RndTotal { background: #F8EAD5; border: 1px solid #8B4513; }")
                                     : QStringLiteral("QFrame#RndTotal { background: #FFFFFF; border: 1px solid #000000; }"));
    RndProg->setStyleSheet(medieval ? QStringLiteral("QFrame#RndProg { background: #B8764A; }")
                                    : QStringLiteral("QFrame#RndProg { background: #0000FF; }"));
    PXP->setStyleSheet(medieval ? QStringLiteral("QFrame#PXP { background: #F3DFC1; border: 2px solid #5C2E0D; }")
                                : QStringLiteral("QFrame#PXP { background: #F6F4EF; border: 2px solid #000000; }"));
    s.CallingFormName = QStringLiteral("FrmNiveis");
    const QString bloqueio = medieval ? QStringLiteral("background: rgba(92, 46, 13, 70); border: none;")
                                      : QStringLiteral("background: rgba(0, 0, 0, 50); border: none;");
    for (QFrame *p : {PBlockT, PBlockB}) {
        p->setStyleSheet(QStringLiteral("QFrame#") + p->objectName() + QStringLiteral(" { ") + bloqueio +
                         QStringLiteral(" }"));
        p->hide();
    }
    for (QWidget *w : {Lay01XP, Layout37, Lay04Pericias, Lay05Talentos})
        w->setEnabled(true);
    m_bloqueioAbaixo = -1;
    m_classePendente = false;
    BtnSetCla->setProperty("tag", 0);
    BtnResetTal->setProperty("tag", 0);
    // Until the page is filled and laid out it still holds the last visit's values, and
    // its handlers and strip ignore input.
    LayNiveis->setEnabled(false);
    LayGuia->setEnabled(false);
    Aparencia::SetSize(this);
    m_ampliar = true;
    TShow->start();
}

void TFrmNiveis::Refaz()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    {
        const QSignalBlocker b(EdtTalento);
        EdtTalento->clear();
    }
    EdtTalTp->clear();
    EdtTalTp->setReadOnly(false);
    EdtTalTp->show();
    CmbTalTp->clear();
    CmbTalTp->hide();
    m_filtroTalentos.reset();
    m_talentoPendente = {};
    for (QToolButton *b : {BtnLocTAL, BtnInfTal, BtnTAL, BtnInfCla})
        b->hide();
    CmbNiveis->clear();
    CmbPericia->clear();
    CopiaNiveis(GridCLA, e.niveis, ColNivel::Colunas);
    CopiaNiveis(GridTAL, e.talentos, ColTalento::Colunas);
    GridXP->setRowCount(1);
    const int nivel = PersonagemRegras().nivel;
    if (EdtNV->text().isEmpty())
        EdtNV->setText(QString::number(nivel));
    CmbNiveis->addItems(PaginaNiveis::ItensNiveis(std::max(EdtNV->text().toInt(), GridCLA->rowCount() - 1)));
    // The selector waits on the first level still without a class, so the next class
    // applied lands there and not on the last level the experience reached.
    CmbNiveis->setCurrentIndex(PaginaNiveis::NivelAEditar(Le(GridCLA), CmbNiveis->count()) - 1);
    GridCLA->setCurrentCell(GridCLA->rowCount() - 1, 3);
    const QTableWidgetItem *classe = GridCLA->item(GridCLA->currentRow(), 3);
    RgPrcCla->setText(QStringLiteral("de ") + (classe ? classe->text() : QString()));
    LayAtribs->setEnabled(GridCLA->rowCount() < 3);
    LbAviso->setVisible(GridCLA->rowCount() > 2);
    {
        const QSignalBlocker b(EdtCLasses);
        EdtCLasses->setText(classe ? classe->text() : QString());
        BtnInfCla->setVisible(!EdtCLasses->text().isEmpty());
    }
    EdtDV->setText(Celula(GridCLA->currentRow(), ColNivel::PV));
    m_dvVisto = EdtDV->text();
    BtnPVCla->setVisible(EdtDV->text().trimmed().isEmpty());
    EdtDV->setReadOnly(!EdtDV->text().trimmed().isEmpty() && !Sessao().vMestre);
    m_classePendente = false;
    m_classeDigitada = EdtCLasses->text();
    EdtCLasses->setPlaceholderText(QStringLiteral("Classe"));
    m_pericia.clear();
    m_linhaPericia = -1;
    m_adicionando = false;
    for (QLineEdit *c : {EdtPerica, EdtPRCTP, EdtGrdPRC})
        c->clear();
    EdtPerica->show();
    CmbPericia->hide();
    LayPrcTp->hide();
    MostraPericias();
    PericiasGastas(CmbNiveis->currentIndex() + 1);
    MostraAumento(CmbNiveis->currentIndex() + 1);
    BtnSalvar->setEnabled(false);
    e.recarregarNiveis = false;
}

void TFrmNiveis::TShowTimer()
{
    TTracoNiveis t("TShowTimer");
    TShow->stop();
    if (EstadoPersonagem().recarregarNiveis)
        Refaz();
    PXP->hide();
    Sessao().vAbrirNiveis = false;
    Progresso();
    // The first layout follows at once; only later resizes wait to be gathered.
    TResize->setInterval(0);
    TResize->start();
    BtnRedzClick();
    if (FrmCamPer)
        FrmCamPer->Fabrica().Retornos(EtapasMontagem::RetornoNormal);
}

void TFrmNiveis::resizeEvent(QResizeEvent *event)
{
    if (PXP->isVisible())
        PXP->setGeometry(rect().adjusted(width() / 6, LayGuia->height() + 20, -width() / 6, -Layout34->height() - 20));
    TPaginaPersonagem::resizeEvent(event);
}

void TFrmNiveis::TResizeTimer()
{
    TResize->stop();
    TResize->setInterval(kJuntaRedimensiona);
    if (Sessao().Crinado)
        return;
    Aparencia::GetSize(this);
    const int w = width();
    // The name columns take what the fixed ones leave, at any width.
    GridCLA->setColumnWidth(1, 40);
    GridCLA->setColumnWidth(2, 40);
    GridCLA->setColumnWidth(4, 60);
    GridTAL->setColumnWidth(ColTalento::Origem, 110);
    GridTAL->setColumnWidth(ColTalento::Tipo, std::max(110, (w - 167) / 4));
    GridTAL->setColumnWidth(ColTalento::DV, 40);
    GridPericias->setColumnWidth(2, int(std::lround((w - 91) / 3.0)) - 60);
    GridPericias->setColumnWidth(3, 60);
    GridPericias->setColumnWidth(4, 60);
    for (int r = 0; r < GridPericias->rowCount(); ++r)
        GridPericias->setRowHeight(r, 18);
    for (QTableWidget *g : {GridCLA, GridPericias, GridTAL})
        g->setFixedHeight(PaginaNiveis::AlturaGrade(g->rowCount()));
    BtnAtrSort->setVisible(EdtIni[0]->text().isEmpty());
    const QString metodo = Campanha().vAtrPDJ;
    EdtSunAtr->setVisible(metodo == QString::fromUtf8(Montagem::CompraPontos));
    LaySoAtrib->setEnabled(PaginaNiveis::AtributosEditaveis(GridCLA->currentRow(), metodo));
    Progresso();
    LayGuia->Layout(LayGuia->Expandido(), w);
    // The width it opened with is whichever form last recorded one: narrower than the page
    // needs, it widens once as far as the screen allows rather than scroll sideways.
    if (std::exchange(m_ampliar, false)) {
        Aparencia::AmpliarAoConteudo(this);
        if (width() != w) {
            TResize->setInterval(0);
            TResize->start();
        }
    }
    if (m_bloqueioAbaixo >= 0)
        MostraBloqueio(m_bloqueioAbaixo);
    LayNiveis->setEnabled(true);
    // A save waiting on the server keeps the strip locked: another page opened now would
    // be hidden again by the reassembly the save ends with.
    if (m_salvando)
        return;
    LayGuia->setEnabled(true);
    Habilita();
    Sessao().FormReady = true;
}

// --- The strip.

void TFrmNiveis::Habilita()
{
    TTracoNiveis t("Habilita");
    LayGuia->Habilita();
}

void TFrmNiveis::Desabilita()
{
    if (!Sessao().FormReady)
        return;
    LayGuia->Desabilita(Guia::TNIV);
    BtnSalvar->setEnabled(true);
}

void TFrmNiveis::Entrada(int entrada)
{
    // The description entry opens the rules browser over this page.
    if (entrada == Guia::Desc)
        return BtnDescClick();
    if (entrada == Guia::TNIV || m_salvando)
        return;
    if (!Sessao().FormReady && entrada != Guia::VTT)
        return;
    if (Ligacoes().Navega)
        Ligacoes().Navega(entrada, this);
}

void TFrmNiveis::BtnDescClick()
{
    TTracoNiveis t("BtnDescClick");
    TSessao &s = Sessao();
    if (!s.FormReady)
        return;
    s.CallingFormName = QStringLiteral("FrmFichas");
    Descricoes::Navegar(this);
}

// --- Experience and level.

void TFrmNiveis::Niveis(int total)
{
    const NivelXP::TNiveis n = NivelXP::DoTotal(total, EdtAjuste->text().trimmed().toInt());
    EdtNV->setText(QString::number(n.nivel));
    EdtNEP->setText(QString::number(n.nep));
    // The levels the new experience reached can be chosen at once, before any save.
    const QStringList itens = PaginaNiveis::ItensNiveis(std::max(n.nivel, LinhasNivel()));
    const QSignalBlocker b(CmbNiveis);
    while (CmbNiveis->count() > itens.size() && CmbNiveis->count() > CmbNiveis->currentIndex() + 1)
        CmbNiveis->removeItem(CmbNiveis->count() - 1);
    for (int i = CmbNiveis->count(); i < itens.size(); ++i)
        CmbNiveis->addItem(itens[i]);
}

void TFrmNiveis::EdtXPChange()
{
    if (!Pronto())
        return;
    TTracoNiveis t("EdtXPChange");
    Niveis(EdtXP->text().trimmed().toInt());
}

void TFrmNiveis::Progresso()
{
    const QString texto = EdtXP->text();
    if (!std::any_of(texto.begin(), texto.end(), [](QChar c) { return c.isDigit(); }))
        return;
    int total = 0;
    Inteiro(texto, &total);
    const NivelXP::TLimiares l = NivelXP::Limiares(total);
    {
        const QSignalBlocker b(EdtProx);
        EdtProx->setText(NivelXP::TextoProximo(l));
    }
    RndProg->setFixedWidth(int(std::lround(RndTotal->width() * NivelXP::Fracao(total, l))));
    RndProg->setFixedHeight(RndTotal->height());
}

void TFrmNiveis::EdtXPClick()
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    TTracoNiveis t("EdtXPClick");
    s.vMontando = true;
    const QString idPer = s.vID_PER;
    const bool campanha = Guia::NaCampanha(s.vID_CMP);
    const QString log = campanha ? Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("XPs"), idPer)
                                 : Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Niveis"),
                                                   QStringLiteral("XPs"));
    const QList<TEntradaXP> entradas = LogXP::Semeado(LogXP::Decodifica(log), EdtXP->text(), Campanha().vInicio);
    GridXP->setRowCount(1);
    GridXP->setItem(0, 0, new QTableWidgetItem(QStringLiteral("XP")));
    GridXP->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Data")));
    GridXP->setItem(0, 2, new QTableWidgetItem(QStringLiteral("Origem")));
    for (const TEntradaXP &e : entradas) {
        const int r = GridXP->rowCount();
        GridXP->setRowCount(r + 1);
        GridXP->setItem(r, 0, new QTableWidgetItem(e.quantia));
        GridXP->setItem(r, 1, new QTableWidgetItem(e.data));
        GridXP->setItem(r, 2, new QTableWidgetItem(LogXP::NomeTipo(e.tipo)));
    }
    PersonagemUi::CabecalhoGrade(GridXP);
    PXP->setGeometry(rect().adjusted(width() / 6, LayGuia->height() + 20, -width() / 6, -Layout34->height() - 20));
    PXP->raise();
    PXP->show();
    s.vMontando = false;
}

void TFrmNiveis::BtnAddXPClick()
{
    if (!Pronto())
        return;
    TTracoNiveis t("BtnAddXPClick");
    const std::optional<int> quantia = LogXP::QuantiaValida(EdtXPAdd->text());
    if (!quantia) {
        // Said beside the field, which keeps what was typed.
        Campos::Marcar(EdtXPAdd, QStringLiteral("Digite um número de XP diferente de 0 (negativo para remover)."));
        return;
    }
    Campos::Limpar(EdtXPAdd);
    TSessao &s = Sessao();
    TLigacoesNiveis &l = Ligacoes();
    const int r = GridXP->rowCount();
    GridXP->setRowCount(r + 1);
    GridXP->setItem(r, 0, new QTableWidgetItem(EdtXPAdd->text()));
    GridXP->setItem(r, 1, new QTableWidgetItem(l.Hoje ? l.Hoje() : QString()));
    GridXP->setItem(r, 2, new QTableWidgetItem(QStringLiteral("Ajuste")));
    const bool campanha = Guia::NaCampanha(s.vID_CMP);
    if (campanha && !s.vMestre && l.LogCampaign)
        l.LogCampaign(s.vID_CMP, s.vUsuario, EstadoPersonagem().PerNome,
                      QStringLiteral("Adicionou como Ajuste ") + QString::number(*quantia) + QStringLiteral(" de XP"));
    QList<TEntradaXP> entradas;
    for (int i = 1; i < GridXP->rowCount(); ++i) {
        const auto cel = [&](int c) { return GridXP->item(i, c) ? GridXP->item(i, c)->text() : QString(); };
        entradas << TEntradaXP{cel(0), LogXP::TipoDoNome(cel(2)), cel(1)};
    }
    const QString log = LogXP::Codifica(entradas);
    const QString total = QString::number(LogXP::Total(entradas));
    if (campanha) {
        // Only this character's two keys change: the copy is loaded again just before,
        // and the saver sends what this copy changed.
        if (l.LerConf)
            l.LerConf();
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPs"), s.vID_PER, log);
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("XPTotal"), s.vID_PER, total);
        if (l.GravaConf && !l.GravaConf() && l.Erro)
            l.Erro(QStringLiteral("Não foi possível gravar o XP na campanha. Tente novamente."));
    }
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("XP"), total);
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("XPs"), log);
    EdtXPAdd->clear();
    EdtXP->setText(total);
    Niveis(total.toInt());
    Progresso();
    Desabilita();
}

void TFrmNiveis::BtnFxXPClick()
{
    PXP->hide();
}

void TFrmNiveis::BtnInfPenClick()
{
    TTracoNiveis t("BtnInfPenClick");
    TLigacoesNiveis &l = Ligacoes();
    if (l.Alerta)
        l.Alerta(QStringLiteral("A critério do Mestre seu personagem pode ser penalizado em") +
                 Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Niveis"),
                                 QStringLiteral("Penalidade")) +
                 QStringLiteral("% do XP"));
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Ler(this, QStringLiteral("109"), QStringLiteral("Multiclasse"), Descricoes::Classes);
}

void TFrmNiveis::EdtAjusteChange()
{
    if (!Pronto())
        return;
    TTracoNiveis t("EdtAjusteChange");
    if (Ligacoes().Alerta)
        Ligacoes().Alerta(QStringLiteral("Salve e Reabra o Personagem!"));
    Desabilita();
}

void TFrmNiveis::CmbDvTmpChange()
{
    TSessao &s = Sessao();
    if (!Pronto() || s.vMontando)
        return;
    TTracoNiveis t("CmbDvTmpChange");
    const QString secao = QStringLiteral("Niveis");
    int nivel = 1;
    Inteiro(Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, QString::fromUtf8("Nível"), QStringLiteral("1")),
            &nivel);
    int n = 0;
    const bool escolhido = CmbDvTmp->currentIndex() >= 0 && Inteiro(CmbDvTmp->currentText(), &n);
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, QStringLiteral("TemSimulado"),
                    escolhido && n != 0 ? QStringLiteral("True") : QStringLiteral("False"));
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, QStringLiteral("Simulado"), QString::number(nivel + n));
    TLigacoesNiveis &l = Ligacoes();
    if (l.GravaFicha && !l.GravaFicha()) {
        if (l.Erro)
            l.Erro(QString::fromUtf8(Salvamento::Falha));
        return;
    }
    s.FormReady = false;
    if (l.MostraCamPer)
        l.MostraCamPer();
}

// --- Saving.

TContextoSalvar TFrmNiveis::Contexto() const
{
    const TSessao &s = Sessao();
    const TEstadoPersonagem &e = EstadoPersonagem();
    TContextoSalvar c;
    c.mestre = s.vMestre;
    c.idCmp = s.vID_CMP;
    c.idPer = s.vID_PER;
    c.usuario = s.vUsuario;
    c.personagem = e.PerNome;
    c.resumo = Uteis::GetTag(e.registroPersonagem, QStringLiteral("RESUMO"));
    c.nomeRaca = e.nomeRaca;
    c.classes = PersonagemRegras().niveisClasse;
    c.ajusteAtual = e.ajusteNivel;
    c.simulacaoAtiva = e.simulacaoAtiva;
    c.nivelSimulado = e.nivelSimulado;
    c.remontagemPendente = s.vAbrirNiveis;
    c.logConfirmado = e.logConfirmado;
    return c;
}

TServicosSalvar TFrmNiveis::Servicos()
{
    TLigacoesNiveis &l = Ligacoes();
    TServicosSalvar s;
    s.ficha = &Uteis::Store(Uteis::Doc::Ficha);
    s.ServerSave = l.ServerSave;
    s.SetaAcao = l.SetaAcao;
    s.LimpaDetalhe = l.LimpaDetalhe;
    s.GravaFicha = l.GravaFicha;
    s.LogCampaign = l.LogCampaign;
    s.Montar = l.Montar;
    return s;
}

TResultadoSalvar TFrmNiveis::Salvar()
{
    TTracoNiveis t("Salvar");
    TPaginaSalvar p;
    p.xp = EdtXP->text();
    p.nv = EdtNV->text();
    p.nep = EdtNEP->text();
    p.ajuste = EdtAjuste->text();
    for (int i = 0; i < 6; ++i) {
        p.iniciais[i] = EdtIni[i]->text();
        p.permanentes[i] = EdtOut[i]->text();
        p.permNivel[i] = EdtNiv[i]->text();
    }
    p.niveis = Le(GridCLA);
    p.pericias = EstadoPersonagem().pericias;
    p.talentos = Le(GridTAL);
    p.resetTalentos = BtnResetTal->property("tag").toInt() == 1;
    p.linhasNivel = std::max(0, GridCLA->rowCount() - 1);
    p.compraPontos = Campanha().vAtrPDJ == QString::fromUtf8(Montagem::CompraPontos);
    if (p.compraPontos) {
        Inteiro(EdtSunAtr->text(), &p.pontosGastos);
        p.pontosPermitidos = Campanha().vAtrPDJVlr;
    }
    BtnSalvar->setEnabled(false);
    struct TSalvando {
        bool &b;
        ~TSalvando() { b = false; }
    } salvando{m_salvando};
    m_salvando = true;
    const TResultadoSalvar r = Salvamento::Salvar(p, Contexto(), Servicos());
    m_salvando = false;
    TLigacoesNiveis &l = Ligacoes();
    if (r.estado == TResultadoSalvar::Simulacao) {
        BtnSalvar->setEnabled(true);
        if (l.Erro)
            l.Erro(r.erro);
        CmbDvTmp->setFocus();
        CmbDvTmp->showPopup();
        return r;
    }
    if (!r.aviso.isEmpty() && l.Erro)
        l.Erro(r.aviso);
    {
        const QSignalBlocker b1(EdtXP);
        EdtXP->setText(r.xp);
    }
    EdtNV->setText(r.nv);
    EdtNEP->setText(r.nep);
    EdtXPAdd->clear();
    if (r.estado == TResultadoSalvar::Falhou) {
        BtnSalvar->setEnabled(true);
        if (l.Erro)
            l.Erro(r.erro);
        return r;
    }
    if (r.remontar) {
        Sessao().FormReady = false;
        if (l.Montar)
            l.Montar();
    }
    return r;
}

void TFrmNiveis::BtnSalvarClick()
{
    TTracoNiveis t("BtnSalvarClick");
    const TResultadoSalvar r = Salvar();
    if (r.estado != TResultadoSalvar::Salvo)
        return;
    // The reassembly starts only now, after the save has returned.
    if (!r.remontar && Ligacoes().Montar)
        Ligacoes().Montar();
    Habilita();
    BtnSalvar->setEnabled(false);
    EstadoPersonagem().fichaAlterada = true;
}

void TFrmNiveis::BtnCancelClick()
{
    TTracoNiveis t("BtnCancelClick");
    if (Ligacoes().Montar)
        Ligacoes().Montar();
    Habilita();
    BtnSalvar->setEnabled(false);
}

void TFrmNiveis::AtrPerm(bool salva)
{
    QStringList perm, niv;
    for (int i = 0; i < 6; ++i) {
        perm << EdtOut[i]->text();
        niv << EdtNiv[i]->text();
    }
    Salvamento::AtrPerm(perm, niv, Contexto(), Servicos(), salva);
}

// --- Leaving.

void TFrmNiveis::BtnCloseClick()
{
    TTracoNiveis t("BtnCloseClick");
    TSessao &s = Sessao();
    TLigacoesNiveis &l = Ligacoes();
    // Rolls left unsaved are reported while the character and campaign are still known;
    // the close itself below has chosen where to return.
    AbandonoDeRolagens();
    m_fechando = true;
    hide();
    TSituacaoFecha sit;
    sit.pagina = TSituacaoFecha::Niveis;
    sit.mestre = s.vMestre;
    sit.idPer = s.vID_PER;
    sit.hubIdPer = l.CampoAdm ? l.CampoAdm() : QString();
    sit.terminaVisita = l.FormsProntos && l.FormsProntos();
    sit.calculoMostrado = l.CalculoMostrado && l.CalculoMostrado();
    const TFechamento f = Fechamento::Fechar(sit);
    PersonagemUi::AplicaFechamento(f, l, this, true);
    m_fechando = false;
}

void TFrmNiveis::AbandonoDeRolagens()
{
    TSessao &s = Sessao();
    TEstadoPersonagem &e = EstadoPersonagem();
    TLigacoesNiveis &l = Ligacoes();
    if (const std::optional<QString> linha = Fechamento::LogAbandono(e.logPendente, s.vMestre); linha && l.LogCampaign)
        l.LogCampaign(s.vID_CMP, s.vUsuario, e.PerNome, *linha);
    e.logPendente.clear();
}

void TFrmNiveis::FormClose()
{
    TTracoNiveis t("FormClose");
    TSessao &s = Sessao();
    TLigacoesNiveis &l = Ligacoes();
    if (s.vMestre)
        s.vPDJ = false;
    AbandonoDeRolagens();
    if (m_fechando)
        return;
    if (!s.vMestre || Fechamento::NoHub(s.vID_PER, l.CampoAdm ? l.CampoAdm() : QString())) {
        s.FormReady = false;
        if (l.MostraHub)
            l.MostraHub();
    }
}

void TFrmNiveis::closeEvent(QCloseEvent *event)
{
    FormClose();
    QWidget::closeEvent(event);
}

// --- IFormNiveis.

QString TFrmNiveis::AjustePermanente(int a) const
{
    return a >= 0 && a < 6 ? EdtOut[a]->text() : QString();
}

void TFrmNiveis::SetAjustePermanente(int a, const QString &t)
{
    if (a >= 0 && a < 6)
        EdtOut[a]->setText(t);
}

QString TFrmNiveis::AtributoInicial(int a) const
{
    return a >= 0 && a < 6 ? EdtIni[a]->text() : QString();
}

void TFrmNiveis::LimpaLog()
{
    EstadoPersonagem().logConfirmado.clear();
}

void TFrmNiveis::SetAjuste(const QString &t)
{
    EdtAjuste->setText(t);
}

void TFrmNiveis::SetNV(const QString &t)
{
    EdtNV->setText(t);
}

void TFrmNiveis::SetXP(const QString &t)
{
    const QSignalBlocker b(EdtXP);
    EdtXP->setText(t);
    Niveis(t.toInt());
}

void TFrmNiveis::SetNEP(const QString &t)
{
    EdtNEP->setText(t);
}

QString TFrmNiveis::NEP() const
{
    return EdtNEP->text();
}

void TFrmNiveis::MostraInfPen(bool mostra)
{
    BtnInfPen->setVisible(mostra);
}

void TFrmNiveis::SetDvTmp(const QString &texto)
{
    const QSignalBlocker b(CmbDvTmp);
    CmbDvTmp->setCurrentIndex(CmbDvTmp->findText(texto));
}

void TFrmNiveis::SetIniciais(const QStringList &v)
{
    for (int i = 0; i < 6; ++i)
        EdtIni[i]->setText(v.value(i));
}

void TFrmNiveis::SetPermanentes(const QStringList &v)
{
    for (int i = 0; i < 6; ++i)
        EdtOut[i]->setText(v.value(i));
}

void TFrmNiveis::SetPermNivel(const QStringList &v)
{
    for (int i = 0; i < 6; ++i)
        EdtNiv[i]->setText(v.value(i));
}

void TFrmNiveis::MostraSorteio()
{
    BtnAtrSort->show();
}

void TFrmNiveis::RecontaPontos()
{
    if (Campanha().vAtrPDJ == QString::fromUtf8(Montagem::CompraPontos))
        ContaPontos();
    else
        EdtSunAtr->hide();
}

int TFrmNiveis::LinhaTalentoSelecionada() const
{
    return GridTAL->currentRow();
}

QString TFrmNiveis::CelulaTalento(int coluna, int linha) const
{
    const QTableWidgetItem *it = GridTAL->item(linha, coluna);
    return it ? it->text() : QString();
}

QString TFrmNiveis::XP() const
{
    return EdtXP ? EdtXP->text() : QString();
}

// --- Class per level.

QString TFrmNiveis::Celula(int linha, int coluna) const
{
    const QTableWidgetItem *it = GridCLA->item(linha, coluna);
    return it ? it->text() : QString();
}

int TFrmNiveis::LinhasNivel() const
{
    return std::max(0, GridCLA->rowCount() - 1);
}

void TFrmNiveis::SelecionaNivel(int nivel)
{
    TSessao &s = Sessao();
    const bool antes = s.vMontando;
    s.vMontando = true;
    CmbNiveis->setCurrentIndex(nivel - 1);
    s.vMontando = antes;
}

void TFrmNiveis::CmbNiveisChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || s.vMontando || EstadoPersonagem().nomeRaca.isEmpty() ||
        CmbNiveis->currentIndex() < 0)
        return;
    TTracoNiveis t("CmbNiveisChange");
    const int nivel = CmbNiveis->currentIndex() + 1;
    // A level without a class keeps the class the user typed (or the last level's): it is
    // most often the one this level continues.
    if (!Celula(nivel, ColNivel::Classe).isEmpty()) {
        const QSignalBlocker b(EdtCLasses);
        EdtCLasses->setText(Celula(nivel, ColNivel::Classe));
        m_classeDigitada = EdtCLasses->text();
        BtnInfCla->setVisible(!EdtCLasses->text().isEmpty());
    }
    EdtDV->setText(m_classePendente ? QString() : Celula(nivel, ColNivel::PV));
    m_dvVisto = EdtDV->text();
    BtnPVCla->setVisible(EdtDV->text().trimmed().isEmpty());
    EdtDV->setReadOnly(!EdtDV->text().trimmed().isEmpty() && !s.vMestre);
    RgPrcCla->setText(QStringLiteral("de ") + Celula(nivel, ColNivel::Classe));
    RgPrcAllChange();
    PericiasGastas(nivel);
    MostraAumento(nivel);
    if (!Celula(nivel, ColNivel::IdClasse).isEmpty())
        return;
    // A level without a class: the first one without a class name is the one to define.
    const int nv = std::max(0, EdtNV->text().trimmed().toInt());
    if (GridCLA->rowCount() < nv + 1) {
        const int de = GridCLA->rowCount();
        GridCLA->setRowCount(nv + 1);
        for (int r = std::max(1, de); r <= nv; ++r)
            GridCLA->setItem(r, ColNivel::Nivel, new QTableWidgetItem(QString::number(r)));
    }
    int livre = nivel;
    for (int r = 1; r < GridCLA->rowCount(); ++r)
        if (Celula(r, ColNivel::Classe).isEmpty()) {
            livre = r;
            break;
        }
    GridCLA->setCurrentCell(livre, ColNivel::Classe);
    if (livre != nivel)
        SelecionaNivel(livre);
    const QString acima = livre > 1 ? Celula(livre - 1, ColNivel::Classe) : QString();
    if (acima == EstadoPersonagem().nomeRaca && !acima.isEmpty()) {
        const QSignalBlocker b(EdtCLasses);
        EdtCLasses->setText(acima);
        m_classeDigitada = acima;
    }
    EdtDV->clear();
    m_dvVisto.clear();
    BtnPVCla->show();
    EdtDV->setReadOnly(false);
    m_classePendente = true;
    // What the level still needs is said in its fields; a dialog on every visit to an
    // empty level only stands in the way.
    EdtCLasses->setPlaceholderText(U8(ClassesNivel::DefinaClasse));
}

void TFrmNiveis::MostraAumento(int nivel)
{
    // The selected level's increase; else one a saved level left without its ability, so
    // the page moving on to the next empty level does not hide it.
    const Tabela talentos = Le(GridTAL);
    int linha = TalentosNivel::LinhaAumento(talentos, nivel);
    for (int r = 1; linha < 1 && r < talentos.size(); ++r)
        if (talentos[r].value(ColTalento::Texto) == QLatin1String(TalentosNivel::AtributoNivel) &&
            TalentosNivel::AtributoDoAumento(talentos[r].value(ColTalento::Tipo)).isEmpty())
            linha = r;
    m_linhaAumento = linha;
    LayAumento->setVisible(linha > 0);
    if (linha < 1)
        return;
    LbAumento->setText(U8("+1 Ponto de Atributo do %1º nível:").arg(CelulaTalento(ColTalento::DV, linha).trimmed()));
    const QSignalBlocker b(CmbAumento);
    CmbAumento->setCurrentIndex(
        std::max(0, CmbAumento->findText(TalentosNivel::AtributoDoAumento(CelulaTalento(ColTalento::Tipo, linha)))));
}

void TFrmNiveis::CmbAumentoChange()
{
    const int linha = m_linhaAumento;
    if (linha < 1 || linha >= GridTAL->rowCount() || Sessao().vMontando)
        return;
    TTracoNiveis t("CmbAumentoChange");
    if (!GridTAL->item(linha, ColTalento::Tipo))
        GridTAL->setItem(linha, ColTalento::Tipo, new QTableWidgetItem);
    GridTAL->item(linha, ColTalento::Tipo)->setText(CmbAumento->currentText());
    Desabilita();
}

void TFrmNiveis::GridCLACellClick(int linha)
{
    TSessao &s = Sessao();
    if (linha < 1 || s.vMontando)
        return;
    TTracoNiveis t("GridCLACellClick");
    {
        TMontando m;
        const QSignalBlocker b(EdtCLasses);
        if (!Celula(linha, ColNivel::Classe).isEmpty()) {
            EdtCLasses->setText(Celula(linha, ColNivel::Classe));
            m_classeDigitada = EdtCLasses->text();
        }
        BtnInfCla->setVisible(!EdtCLasses->text().isEmpty());
        EdtDV->setText(Celula(linha, ColNivel::PV));
        m_dvVisto = EdtDV->text();
        RgPrcCla->setText(QStringLiteral("de ") + EdtCLasses->text());
        BtnPVCla->setVisible(EdtDV->text().trimmed().isEmpty());
        EdtDV->setReadOnly(!EdtDV->text().trimmed().isEmpty() && !s.vMestre);
        LayAtribs->setEnabled(linha == 1);
        LbAviso->setVisible(linha != 1);
        LaySoAtrib->setEnabled(PaginaNiveis::AtributosEditaveis(linha, Campanha().vAtrPDJ));
    }
    bool ok = false;
    const int dv = Celula(linha, ColNivel::Nivel).toInt(&ok);
    const int indice = CmbNiveis->findText(QStringLiteral("%1").arg(ok ? dv : linha, 2, 10, QLatin1Char('0')));
    if (indice >= 0 && indice != CmbNiveis->currentIndex())
        CmbNiveis->setCurrentIndex(indice);
    GridCLA->setCurrentCell(linha, ColNivel::Classe);
    // A racial hit die keeps its class.
    const bool racial = !EstadoPersonagem().nomeRaca.isEmpty() &&
                        Celula(linha, ColNivel::Classe) == EstadoPersonagem().nomeRaca;
    EdtCLasses->setEnabled(!racial);
    BtnLocCLA->setEnabled(!racial);
}

void TFrmNiveis::EdtCLassesKeyUp()
{
    if (!Pronto())
        return;
    const QString digitado = EdtCLasses->text();
    const QString antes = m_classeDigitada;
    m_classeDigitada = digitado;
    // Erasing is never undone by a completion: nothing new was typed when the text is
    // what was typed before, or a part of its beginning.
    if (digitado.size() < 3 || antes.startsWith(digitado, Qt::CaseInsensitive))
        return;
    TTracoNiveis t("EdtCLassesKeyUp");
    const QStringList nomes = ClassesNivel::Nomes(ClassesNivel::PadraoBusca(digitado), Campanha().vBanCLA,
                                                  Campanha().vFontes);
    const QString novo = ClassesNivel::Completa(digitado, nomes, Le(GridCLA));
    if (novo == digitado)
        return;
    // The completed part stays selected, so the next letter typed replaces it.
    const QSignalBlocker b(EdtCLasses);
    EdtCLasses->setText(novo);
    EdtCLasses->setSelection(int(novo.size()), int(digitado.size()) - int(novo.size()));
    EdtCLassesChange();
}

void TFrmNiveis::EdtCLassesChange()
{
    BtnInfCla->setVisible(!EdtCLasses->text().isEmpty());
}

void TFrmNiveis::EdtCLassesExit()
{
    EdtCLassesChange();
    if (!Pronto() || Sessao().vMontando)
        return;
    const int linha = GridCLA->currentRow();
    const QString atual = Celula(linha, ColNivel::Classe);
    const QString texto = EdtCLasses->text().trimmed();
    if (linha < 1 || atual.isEmpty() || texto.isEmpty() || texto == atual)
        return;
    if (ClassesNivel::IdDoNome(texto) <= 0)
        return;
    TTracoNiveis t("EdtCLassesExit");
    if (Ligacoes().Pergunta)
        Ligacoes().Pergunta(U8("Confirma Prosseguir com a Alteração da Classe, sortear um novo DV e resetar os "
                               "talentos?"),
                            223, linha, texto);
}

void TFrmNiveis::BtnInfClaClick()
{
    const QString nome = EdtCLasses->text().trimmed();
    if (nome.isEmpty())
        return;
    TTracoNiveis t("BtnInfClaClick");
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    const qint64 id = ClassesNivel::IdDoNome(nome);
    Descricoes::Ler(this, QString::number(id), nome, Descricoes::Classes);
}

void TFrmNiveis::BtnLocCLAClick()
{
    TTracoNiveis t("BtnLocCLAClick");
    TLigacoesNiveis &l = Ligacoes();
    if (l.CalculoBase)
        l.CalculoBase();
    Descricoes::TPedidoEscolha p;
    p.PickKind = QStringLiteral("Classes");
    p.destino.nome = QStringLiteral("FrmNiveis");
    p.destino.dono = this;
    p.destino.niveis = this;
    const TEstadoPersonagem &e = EstadoPersonagem();
    if (e.idRaca.trimmed().isEmpty() && e.nomeRaca.trimmed().isEmpty()) {
        EdtCLasses->setText(U8(ClassesNivel::DefinaRaca));
    } else {
        const bool primeiro = CmbNiveis->currentIndex() <= 0;
        p.PrimeiroNivel = primeiro;
        p.LevelClassList = ClassesNivel::ClassesDoSeletor(
            primeiro, GridCLA->rowCount(), Uteis::PrereqsBySource(QStringLiteral("classe"), QStringLiteral("P")));
        const int linha = GridCLA->currentRow();
        if (linha >= 2)
            p.PickPreselect = Celula(linha, ColNivel::Classe);
        else if (LinhasNivel() > 0)
            p.PickPreselect = Celula(LinhasNivel(), ColNivel::Classe);
    }
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Escolher(this, p);
}

void TFrmNiveis::ClasseEscolhida(const QString &nome)
{
    EdtCLasses->setText(nome);
    BtnSetCla->show();
}

void TFrmNiveis::TalentoEscolhido(const QString &nome)
{
    EdtTalento->setText(nome);
    BtnTAL->show();
    // The pick is the choice: a feat that asks nothing more goes into its row at once, as if
    // "Escolher" were clicked (it was lost when the user went on without clicking it).
    if (!Sessao().vMontando && CmbTalTp->isHidden())
        BtnTALClick();
}

void TFrmNiveis::ClassesElegiveis(const QList<qint64> &ids)
{
    m_elegiveis = ids;
}

void TFrmNiveis::MudaClasse(int nivel, const QString &classe)
{
    TTracoNiveis t("MudaClasse");
    if (nivel < 1 || nivel >= GridCLA->rowCount())
        return;
    // The choices made on the feat table come back after the reset.
    QList<QStringList> &mantidas = Uteis::EscolhasPendentes();
    for (int r = 1; r < GridTAL->rowCount(); ++r) {
        const QString nome = CelulaTalento(ColTalento::Texto, r);
        if (nome == QLatin1String("+1 Ponto no Atributo"))
            mantidas << QStringList{QStringLiteral("Atributo"), CelulaTalento(ColTalento::Tipo, r),
                                    CelulaTalento(ColTalento::DV, r)};
        else if (CelulaTalento(ColTalento::Edita, r) == QLatin1String("S") && !nome.isEmpty())
            mantidas << QStringList{nome, CelulaTalento(ColTalento::DV, r), QString()};
    }
    SelecionaNivel(nivel);
    GridCLA->setCurrentCell(nivel, ColNivel::Classe);
    {
        const QSignalBlocker b(EdtCLasses);
        EdtCLasses->setText(classe);
    }
    EdtDV->clear();
    BtnPVClaClick();
    AplicaClasse(nivel, classe, EdtDV->text(), false, true);
}

void TFrmNiveis::BtnSetClaClick()
{
    if (CmbNiveis->currentIndex() < 0 || Sessao().vMontando)
        return;
    bool ok = false;
    int nivel = CmbNiveis->currentText().toInt(&ok);
    if (!ok || nivel < 1)
        nivel = 1;
    AplicaClasse(nivel, EdtCLasses->text().trimmed(), EdtDV->text(), BtnSetCla->property("tag").toInt() == 1, false);
}

void TFrmNiveis::AplicaClasse(int nivel, const QString &nome, const QString &pv, bool forcado, bool reseta)
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    TTracoNiveis t("BtnSetClaClick");
    // The forced run is for this one press: a later one is checked again, also when this
    // one stops early.
    BtnSetCla->setProperty("tag", 0);
    TLigacoesNiveis &l = Ligacoes();
    TEstadoPersonagem &e = EstadoPersonagem();
    bool aplicada = false;
    {
        TMontando m;
        const auto alerta = [&l](const char *texto) {
            if (l.Alerta)
                l.Alerta(U8(texto));
        };
        // A class typed on a later level fills the first empty one: a level stored past a
        // gap would leave hit dice without a class.
        if (const int livre = PaginaNiveis::NivelDeGravacao(Le(GridCLA), nivel); livre != nivel) {
            nivel = livre;
            SelecionaNivel(nivel);
        }
        if (nome.trimmed().isEmpty()) {
            alerta(ClassesNivel::DefinaClasse);
            return;
        }
        const qint64 id = ClassesNivel::IdDoNome(nome);
        const std::optional<TClasseRegras> classe = id > 0 ? RegrasClasse::Classe(id) : std::nullopt;
        if (!classe) {
            alerta(ClassesNivel::NaoEncontrada);
            return;
        }
        if (nivel == 1 && !ClassesNivel::TipoPrimeiroNivel(classe->tipo)) {
            alerta(ClassesNivel::DeveSerInicial);
            return;
        }
        e.logConfirmado += e.logPendente;
        if (nivel <= e.dadosVidaRaciais &&
            Celula(nivel, ColNivel::Classe) == ClassesNivel::RotuloRacial(e.tipoCriatura, e.nomeRaca)) {
            alerta(ClassesNivel::NaoAlterado);
            return;
        }
        const QString idClasse = QString::number(id);
        const bool mudou = Celula(nivel, ColNivel::IdClasse) != idClasse;
        if (!forcado) {
            Uteis::RelatorioPrereqs() = QStringLiteral("F");
            const TResultadoPrereqs r =
                Uteis::CheckPrereqs(classe->preRequisitos + Uteis::ClassSkillPrereqs(idClasse), QStringLiteral("P"));
            if (!r.atende) {
                if (l.Pergunta)
                    l.Pergunta(U8("O Personagem não atende aos Requisitos da Classe!\r") + r.relatorio +
                                   QStringLiteral("\r") + U8("Deseja Continuar?"),
                               224, nivel, TextoPedido(pv, reseta, nome));
                return;
            }
        }
        if (mudou)
            s.vAbrirNiveis = true;

        // The level's hit points: the full die on level 1.
        QString valor = pv;
        if (nivel == 1) {
            const QString dado =
                PontosVida::Dado(e.idModelo.trimmed().toInt(), Uteis::GetTag(e.registroModelo, QStringLiteral("DV")),
                                 Uteis::HitDie(QStringLiteral("C"), idClasse));
            const std::optional<int> faces = PontosVida::Faces(Uteis::DigitsOnly(dado));
            valor = faces ? QString::number(*faces) : QString::number(classe->dado);
        }
        TPontosVida &vida = EstadoBeneficios().pv;
        const int termo = PontosVida::TermoConstituicao(PersonagemRegras().modificadores[2]);
        const ClassesNivel::TAplicacao a = ClassesNivel::Aplica(Le(GridCLA), nivel, {idClasse, nome, valor}, termo);
        CopiaNiveis(GridCLA, a.niveis, ColNivel::Colunas);
        GridCLA->setCurrentCell(nivel, ColNivel::Classe);
        // The maximum comes from the levels on the page: the one held in memory is zeroed by
        // the reassembly after each save, and a sum on top of it stored a few hit points as
        // the current ones. The damage the sheet keeps stays taken.
        QStringList pvs;
        for (int r = 1; r < GridCLA->rowCount(); ++r)
            if (!Celula(r, ColNivel::IdClasse).trimmed().isEmpty())
                pvs << Celula(r, ColNivel::PV);
        vida.PV_MAX = PontosVida::Maximo(pvs, termo);
        vida.PV_ATU = vida.PV_MAX - std::max(0, vida.PV_DN);
        if (EdtAjuste->text().trimmed().toInt() > 0)
            Niveis(EdtXP->text().trimmed().toInt());
        {
            const QSignalBlocker b(EdtDV);
            EdtDV->setText(valor);
        }
        m_dvVisto = valor;
        m_classePendente = false;
        EdtCLasses->setPlaceholderText(QStringLiteral("Classe"));
        try {
            if (l.ServerSave)
                l.ServerSave(QStringLiteral("personagem"), s.vID_PER, QStringLiteral("PV"), QString::number(vida.PV_ATU));
        } catch (const std::exception &ex) {
            if (l.Erro)
                l.Erro(QString::fromUtf8(ex.what()));
        }
        aplicada = true;
    }
    // The level's class gives its skill points and class skills at once: the labels
    // counted the level without them until the page was opened again.
    if (aplicada) {
        RgPrcAllChange();
        PericiasGastas(CmbNiveis->currentIndex() + 1);
    }
    if (s.vAbrirNiveis && aplicada)
        MostraBloqueio(0);
    Desabilita();
    if (aplicada && reseta)
        RessetarTalento();
}

void TFrmNiveis::MostraBloqueio(int abaixo)
{
    m_bloqueioAbaixo = abaixo;
    if (LayNiveis->layout())
        LayNiveis->layout()->activate();
    const int largura = LayNiveis->width();
    PBlockT->setGeometry(0, 0, largura, Lay03Classes->y());
    // Under the abilities' change the initial scores themselves stay reachable.
    const int de = abaixo > 0 ? Lay02Atributos->y() + LayAtribs->y() + LaySoAtrib->geometry().bottom() + 4
                              : Lay03Classes->y() + Lay03Classes->height();
    PBlockB->setGeometry(0, de, largura, std::max(0, LayNiveis->height() - de));
    LbBloqueio->setText(abaixo > 0
                            ? QStringLiteral("Atributos alterados: clique em Salvar para continuar. O restante da "
                                             "página é refeito com os novos valores.")
                            : QStringLiteral("Classe aplicada: clique em Salvar para continuar. Perícias, talentos e "
                                             "magias deste nível são refeitos com a nova classe."));
    // The note sits under the ability scores, which stay worth reading while the page
    // waits: at the top of the panel it was drawn over their labels.
    const int topo = abaixo > 0 ? 8 : std::max(8, Lay04Pericias->y() - de + 8);
    LbBloqueio->setGeometry(8, topo, std::max(0, largura - 16), LbBloqueio->heightForWidth(std::max(0, largura - 16)) + 16);
    LbBloqueio->show();
    for (QWidget *w : {Lay01XP, Layout37, Lay04Pericias, Lay05Talentos})
        w->setEnabled(false);
    for (QFrame *p : {PBlockT, PBlockB}) {
        p->raise();
        p->show();
    }
}

void TFrmNiveis::BtnDelClaClick()
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    TTracoNiveis t("BtnDelClaClick");
    TMontando m;
    const TEstadoPersonagem &e = EstadoPersonagem();
    const int ultima = LinhasNivel();
    if (ultima <= e.dadosVidaRaciais &&
        Celula(ultima, ColNivel::Classe) == ClassesNivel::RotuloRacial(e.tipoCriatura, e.nomeRaca)) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(U8(ClassesNivel::NaoExcluido));
        return;
    }
    const int linha = GridCLA->currentRow();
    if (linha < 1 || Celula(linha, ColNivel::Classe).isEmpty())
        return;
    // The rows below move up and are saved under their new numbers: the last number's
    // record would otherwise stay behind as a level the character no longer has.
    for (const QString &n : {Celula(linha, ColNivel::Nivel), QString::number(ultima)})
        if (!n.isEmpty())
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("D"), QStringLiteral("Niveis"), RegistroNivel::Chave(n.toInt()));
    CopiaNiveis(GridCLA, ClassesNivel::Exclui(Le(GridCLA), linha), ColNivel::Colunas);
    GridCLA->setCurrentCell(std::min(linha, LinhasNivel()), ColNivel::Classe);
    Desabilita();
}

void TFrmNiveis::RessetarTalento()
{
    TTracoNiveis t("RessetarTalento");
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("E"), QStringLiteral("Talentos"), QString());
    Sessao().vAbrirNiveis = true;
    BtnResetTal->setProperty("tag", 1);
    BtnSalvarClick();
    BtnResetTal->setProperty("tag", 0);
}

// --- Feats.

void TFrmNiveis::MostraEscolhas(const QStringList &itens, const QString &atual)
{
    CmbTalTp->clear();
    CmbTalTp->addItems(itens);
    CmbTalTp->setCurrentIndex(CmbTalTp->findText(atual));
    EdtTalTp->hide();
    CmbTalTp->show();
}

QString TFrmNiveis::TipoTalento() const
{
    if (!EdtTalTp->isHidden())
        return EdtTalTp->text().trimmed();
    if (!CmbTalTp->isHidden() && CmbTalTp->currentIndex() >= 0)
        return CmbTalTp->currentText();
    return QString();
}

void TFrmNiveis::GridTALCellClick(int linha)
{
    if (linha < 1 || linha >= GridTAL->rowCount() || Sessao().vMontando)
        return;
    TTracoNiveis t("GridTALCellClick");
    GridTAL->setCurrentCell(linha, ColTalento::Texto);
    EdtTalento->clear();
    for (QToolButton *b : {BtnLocTAL, BtnInfTal, BtnTAL})
        b->hide();
    m_filtroTalentos.reset();
    QStringList l;
    for (int c = 0; c < ColTalento::Colunas; ++c)
        l << CelulaTalento(c, linha);
    if (l[ColTalento::Edita] != QLatin1String("S")) {
        const QString id = l[ColTalento::Id].trimmed();
        const QString nome = TemDigito(id) ? Uteis::FeatLookup(id, QStringLiteral("TALENTO"), QString()) : QString();
        EdtTalento->setText(nome.isEmpty() ? l[ColTalento::Texto] : nome);
        BtnInfTal->show();
        return;
    }
    BtnLocTAL->show();
    Sessao().vClasseTalento = TalentosNivel::ClasseDaOrigem(l[ColTalento::Origem]);
    if (!l[ColTalento::Texto].contains(QStringLiteral("Escolher")))
        EdtTalento->setText(l[ColTalento::Texto]);
    TLigacoesNiveis &lig = Ligacoes();
    const TalentosNivel::TOferta o = TalentosNivel::Oferta(
        l, Campanha().vFontes, Campanha().vBanTAL,
        [&lig] {
            if (lig.CalculoBase)
                lig.CalculoBase();
            return Uteis::PrereqsBySource(QStringLiteral("talento"), QStringLiteral("P"));
        },
        [] {
            return Uteis::FeatLookup(QString::number(TalentosNivel::SlotOpcoes), QStringLiteral("DESCRICAO"), QString());
        });
    if (!o.traco.isEmpty())
        Uteis::Trace(o.traco);
    m_filtroTalentos = o.ids;
    if (!o.recalcula)
        BtnInfTal->show();
    if (o.abre)
        BtnLocTALClick();
}

void TFrmNiveis::EdtTalentoChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || !s.FormReady)
        return;
    TTracoNiveis t("EdtTalentoChange");
    TMontando m;
    EdtTalTp->setReadOnly(false);
    EdtTalTp->clear();
    EdtTalTp->show();
    CmbTalTp->hide();
    CmbTalTp->clear();
    BtnTAL->hide();
    const QString nome = EdtTalento->text();
    if (nome.trimmed().isEmpty())
        return;
    const int linha = GridTAL->currentRow();
    const QString atual = CelulaTalento(ColTalento::Tipo, linha);
    if (nome == QLatin1String(TalentosNivel::AtributoNivel)) {
        MostraEscolhas(TalentosNivel::ListaFixa(QStringLiteral("ATRIBUTOS")), atual);
        return;
    }
    if (nome.contains(QStringLiteral("+1 Nv. "))) {
        if (TalentosNivel::NivelAmbas(nome)) {
            EdtTalTp->setReadOnly(true);
            EdtTalTp->setText(QString::fromUtf8(TalentosNivel::Ambas));
        } else {
            MostraEscolhas(TalentosNivel::ClassesAnteriores(nome, Le(GridCLA), TalentosNivel::TipoMagico), atual);
        }
        return;
    }
    const std::optional<TalentosNivel::TTalento> tal = TalentosNivel::PorBusca(nome);
    if (!tal)
        return;
    const QString id = QString::number(tal->id);
    const QString texto = Uteis::ClassFeatureText(id, QString(), CelulaTalento(ColTalento::Origem, linha));
    // Shown as the rules write it; vMontando keeps this change from running the handler again.
    if (EdtTalento->text() != tal->nome)
        EdtTalento->setText(tal->nome);
    BtnTAL->setVisible(CelulaTalento(ColTalento::Edita, linha) == QLatin1String("S"));
    const TalentosNivel::TEspecificacao e = TalentosNivel::Especificacao(texto);
    if (!e.tem) {
        EdtTalTp->setText(atual);
        return;
    }
    const TEstadoPersonagem &ep = EstadoPersonagem();
    TalentosNivel::TEntradaParametros en;
    en.idTalento = tal->id;
    en.nivelLinha = CelulaTalento(ColTalento::DV, linha);
    en.fontes = Campanha().vFontes;
    en.classes = PersonagemRegras().niveisClasse;
    for (int r = 1; r < ep.pericias.size(); ++r)
        if (!ep.pericias[r].value(ColPericia::Nome).isEmpty())
            en.pericias << ep.pericias[r].value(ColPericia::Nome);
    for (const QStringList &q : ep.qualidadesEspeciais)
        if (!q.value(ColQualidade::Nome).isEmpty() && !en.especiais.contains(q.value(ColQualidade::Nome)))
            en.especiais << q.value(ColQualidade::Nome);
    QStringList magias;
    for (const char *lista : {"Conhecidas", "Preparadas", "Favoritas"})
        magias << Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Magias"), QLatin1String(lista));
    en.magias = magias.join(QLatin1Char(','));
    en.armas = Ligacoes().TiposArmas;
    for (int r = 1; r < GridTAL->rowCount(); ++r) {
        bool ok = false;
        const qint64 idLinha = CelulaTalento(ColTalento::Id, r).trimmed().toLongLong(&ok);
        if (ok && idLinha > 0)
            en.talentosGrade << idLinha;
    }
    const TalentosNivel::TEscolhas c = TalentosNivel::Escolhas(e, en);
    EdtTalTp->hide();
    CmbTalTp->show();
    if (!c.alerta.isEmpty()) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(c.alerta);
        return;
    }
    MostraEscolhas(c.itens, atual);
}

void TFrmNiveis::CmbTalTpChange()
{
    TSessao &s = Sessao();
    if (s.Crinado)
        return;
    if (s.FormReady)
        BtnTAL->show();
}

void TFrmNiveis::BtnLocTALClick()
{
    TTracoNiveis t("BtnLocTALClick");
    RefrescaAtributos(this);
    Descricoes::TPedidoEscolha p;
    p.PickKind = QStringLiteral("Talentos");
    p.LevelFeatFilter = m_filtroTalentos;
    p.destino.nome = QStringLiteral("FrmNiveis");
    p.destino.dono = this;
    p.destino.niveis = this;
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Escolher(this, p);
}

void TFrmNiveis::BtnInfTalClick()
{
    const QString nome = EdtTalento->text().trimmed();
    if (nome.isEmpty())
        return;
    TTracoNiveis t("BtnInfTalClick");
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Ler(this, CelulaTalento(ColTalento::Id, GridTAL->currentRow()), nome, Descricoes::Talentos);
}

void TFrmNiveis::EscolheTalento(int linha, const QString &id, const QString &nome, const QString &tipo)
{
    TMontando m;
    if (id != QLatin1String("0"))
        EstadoPersonagem().PerAllTal = Uteis::ListInsertSorted(id, EstadoPersonagem().PerAllTal);
    const QString beneficio = Uteis::ClassFeatureText(id, QString(), QString());
    const auto poe = [this, linha](int c, const QString &v) {
        QTableWidgetItem *it = GridTAL->item(linha, c);
        if (!it)
            GridTAL->setItem(linha, c, it = new QTableWidgetItem);
        it->setText(v);
    };
    poe(ColTalento::Id, id);
    poe(ColTalento::Texto, nome);
    poe(ColTalento::Tipo, tipo);
    poe(ColTalento::TextoClasse, beneficio);
    Desabilita();
}

void TFrmNiveis::BtnTALClick()
{
    TSessao &s = Sessao();
    const QString nome = EdtTalento->text().trimmed();
    const int linha = GridTAL->currentRow();
    if (nome.isEmpty() || s.vMontando || linha < 1)
        return;
    TTracoNiveis t("BtnTALClick");
    const QString tipo = TipoTalento();
    if (CelulaTalento(ColTalento::Edita, linha) != QLatin1String("S")) {
        if (!GridTAL->item(linha, ColTalento::Tipo))
            GridTAL->setItem(linha, ColTalento::Tipo, new QTableWidgetItem);
        GridTAL->item(linha, ColTalento::Tipo)->setText(tipo);
        MostraAumento(CmbNiveis->currentIndex() + 1);
        Desabilita();
        return;
    }
    const QString id = Uteis::FeatLookup(QString(), QStringLiteral("TALENTO"), nome);
    {
        TMontando m;
        RefrescaAtributos(this);
        Uteis::RelatorioPrereqs() = QStringLiteral("F");
        const TResultadoPrereqs r =
            Uteis::CheckPrereqs(Uteis::FeatPrereqs(Uteis::FeatLookup(id, QStringLiteral("TIPO"), QString()),
                                                   Uteis::FeatLookup(id, QStringLiteral("PRE_REQUISITOS"), QString())),
                                QStringLiteral("P"));
        if (!r.atende) {
            // Recorded only when the player insists.
            m_talentoPendente = {linha, id, nome, tipo};
            if (Ligacoes().Pergunta)
                Ligacoes().Pergunta(U8("O Personagem não atende aos Requisitos do Talento!\r") + r.relatorio +
                                        QStringLiteral("\r") + U8("Deseja Continuar?"),
                                    228, linha, id);
            return;
        }
    }
    EscolheTalento(linha, id, nome, tipo);
}

void TFrmNiveis::ForcaTalento(int linha)
{
    TTracoNiveis t("ForcaTalento");
    const TTalentoPendente p = m_talentoPendente;
    m_talentoPendente = {};
    if (p.linha < 1 || p.linha != linha || linha >= GridTAL->rowCount())
        return;
    EstadoPersonagem().logPendente += QStringLiteral("Talento ") + p.nome + U8(TalentosNivel::ForcadoNota) +
                                      QStringLiteral("\r");
    EscolheTalento(p.linha, p.id, p.nome, p.tipo);
}

void TFrmNiveis::BtnResetTalClick()
{
    TTracoNiveis t("BtnResetTalClick");
    if (Ligacoes().Pergunta)
        Ligacoes().Pergunta(U8("#### ATENÇÃO ####\rNão há Retorno\rConfirma Resetar todos os talentos e habilidades "
                               "Comprados?"),
                            231, 0, QString());
}

void TFrmNiveis::BaixaTalDia(const QString &idTalento, bool continua)
{
    TServicosDiario s = DiarioTalentos::ServicosPadrao();
    const TLigacoesNiveis &l = Ligacoes();
    s.GravaDia = [&l](const QString &chave, const QString &valor) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Dia"), chave, valor);
        if (l.GravaFicha)
            l.GravaFicha();
    };
    s.LogTurn = l.LogTurn;
    s.AvisaMestre = l.AvisaMestre;
    s.Pergunta = [&l](const QString &texto, const QString &id) {
        if (l.Pergunta)
            l.Pergunta(texto, 232, 0, id);
    };
    DiarioTalentos::BaixaTalDia(idTalento, continua, s);
    Uteis::Trace(QStringLiteral("TFrmNiveis.BaixaTalDia_End"));
}

// --- Skills.

int TFrmNiveis::LinhasPericia() const
{
    // The page may offer a level the experience reached before the save adds its row.
    return std::max(LinhasNivel(), CmbNiveis->count());
}

int TFrmNiveis::NivelPersonagem() const
{
    bool ok = false;
    const int n = EdtNV->text().trimmed().toInt(&ok);
    return ok && n > 0 ? n : std::max(1, PersonagemRegras().nivel);
}

int TFrmNiveis::LinhaTabela(int linhaGrade) const
{
    const QTableWidgetItem *it = linhaGrade >= 1 ? GridPericias->item(linhaGrade, 0) : nullptr;
    const QVariant v = it ? it->data(Qt::UserRole) : QVariant();
    return v.isValid() ? v.toInt() : -1;
}

void TFrmNiveis::MostraPericias()
{
    using namespace PericiasNivel;
    const QSignalBlocker b(GridPericias);
    const TEstadoPersonagem &e = EstadoPersonagem();
    const int nivel = CmbNiveis->currentIndex() + 1;
    const Visao v = RgPrcBoa->isChecked() ? Visao::TodasDeClasse
                    : RgPrcCla->isChecked() ? Visao::DessaClasse
                                            : Visao::Todas;
    QList<TLinhaVisao> linhas;
    if (nivel >= 1) {
        QString lista;
        if (v == Visao::TodasDeClasse)
            lista = PrcDC(Le(GridCLA), LinhasPericia(), QString(), e.periciasClasse);
        else if (v == Visao::DessaClasse)
            lista = PrcCla(Celula(nivel, ColNivel::IdClasse));
        linhas = Linhas(e.pericias, LinhasPericia(), nivel, v, lista);
    }
    GridPericias->clearContents();
    GridPericias->setRowCount(int(linhas.size()) + 1);
    const QStringList titulos{QStringLiteral("ID_PRC"), QStringLiteral("Pericia"), QStringLiteral("Tipo"),
                              QStringLiteral("Grd"), QStringLiteral("Tot")};
    for (int c = 0; c < 5; ++c)
        GridPericias->setItem(0, c, new QTableWidgetItem(titulos[c]));
    const Qt::ItemFlags leitura = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    int atual = -1;
    for (int r = 0; r < linhas.size(); ++r) {
        const TLinhaVisao &l = linhas[r];
        const QStringList celulas{l.id, l.nome, l.tipo, l.grd, l.tot};
        for (int c = 0; c < 5; ++c) {
            auto *it = new QTableWidgetItem(celulas[c]);
            const bool editavel = l.linha >= 1 && (c == 3 || (c == 2 && Tipada(l.id)));
            it->setFlags(editavel ? leitura | Qt::ItemIsEditable : leitura);
            GridPericias->setItem(r + 1, c, it);
        }
        GridPericias->item(r + 1, 0)->setData(Qt::UserRole, l.linha);
        if (l.linha == (m_adicionando ? -1 : m_linhaPericia) && (l.linha >= 1 || m_adicionando))
            atual = r + 1;
    }
    PersonagemUi::CabecalhoGrade(GridPericias);
    if (atual >= 1)
        GridPericias->setCurrentCell(atual, 1);
    else
        GridPericias->setCurrentCell(-1, -1);
}

void TFrmNiveis::RgPrcAllChange()
{
    TSessao &s = Sessao();
    if (!Pronto() || s.vMontando || CmbNiveis->currentIndex() < 0)
        return;
    TTracoNiveis t("RgPrcAllChange");
    {
        TMontando m;
        MostraPericias();
    }
    TResize->start();
}

void TFrmNiveis::SelecionaPericia(int linhaGrade, bool adicionando)
{
    const auto cel = [this, linhaGrade](int c) {
        const QTableWidgetItem *it = GridPericias->item(linhaGrade, c);
        return it ? it->text() : QString();
    };
    m_adicionando = adicionando;
    m_linhaPericia = adicionando ? -1 : LinhaTabela(linhaGrade);
    m_pericia = cel(0);
    Campos::Limpar(EdtGrdPRC);
    EdtPerica->setText(cel(1));
    EdtPRCTP->setText(cel(2));
    EdtGrdPRC->setText(cel(3));
    if (adicionando && CmbPericia->count() == 0) {
        CmbPericia->addItems(PericiasNivel::NomesPericias(Campanha().vFontes));
        CmbPericia->setCurrentIndex(-1);
    }
    EdtPerica->setVisible(!adicionando);
    CmbPericia->setVisible(adicionando);
    LayPrcTp->setVisible(adicionando || PericiasNivel::Tipada(m_pericia));
}

void TFrmNiveis::GridPericiasCellClick(int coluna, int linha)
{
    (void)coluna;
    if (linha < 1 || Sessao().vMontando)
        return;
    TTracoNiveis t("GridPericiasCellClick");
    TMontando m;
    SelecionaPericia(linha, LinhaTabela(linha) < 1);
}

void TFrmNiveis::GridPericiasEditingDone(int coluna, int linha)
{
    if ((coluna != 2 && coluna != 3) || linha < 1 || Sessao().vMontando || !Pronto() || LinhaTabela(linha) < 1)
        return;
    TTracoNiveis t("GridPericiasEditingDone");
    {
        TMontando m;
        SelecionaPericia(linha, false);
        const QSignalBlocker b(GridPericias);
        GridPericias->setCurrentCell(linha, coluna);
    }
    BtnPRCClick();
}

namespace {

bool RanksRecusados(const QString &motivo)
{
    return motivo.contains(QString::fromUtf8(PericiasNivel::AcimaDoPermitido));
}

}

void TFrmNiveis::BtnPRCClick()
{
    using namespace PericiasNivel;
    TSessao &s = Sessao();
    TLigacoesNiveis &l = Ligacoes();
    const auto alerta = [&l](const QString &texto) {
        if (l.Alerta)
            l.Alerta(texto);
    };
    if (CmbNiveis->currentIndex() < 0) {
        alerta(U8(SelecioneNivel));
        return;
    }
    if (s.vMontando)
        return;
    TTracoNiveis t("BtnPRCClick");
    QString aviso;
    {
        TMontando m;
        TEstadoPersonagem &e = EstadoPersonagem();
        const QString tipo = EdtPRCTP->text().trimmed();
        const QString grd = Uteis::DigitsOnly(EdtGrdPRC->text());
        bool ok = false;
        int nivel = CmbNiveis->currentText().toInt(&ok);
        if (!ok || nivel < 1)
            nivel = 1;
        const Tabela niveis = Le(GridCLA);
        const int linhas = LinhasPericia();
        TEdicao r;
        if (m_adicionando) {
            const QString nome = CmbPericia->currentText().trimmed();
            const qint64 id = nome.isEmpty() ? 0 : IdDoNome(nome);
            const QString idTexto = id > 0 ? QString::number(id) : QString();
            const QString marcador = id > 0 ? PrcDC(niveis, nivel, idTexto, e.periciasClasse) : QString();
            r = Adiciona(e.pericias, idTexto, nome, tipo, grd, nivel, marcador, linhas);
            if (!r.alerta.isEmpty()) {
                if (RanksRecusados(r.alerta))
                    Campos::Marcar(EdtGrdPRC, r.alerta);
                else
                    alerta(r.alerta);
                return;
            }
            m_adicionando = false;
            m_linhaPericia = r.linha;
            m_pericia = idTexto;
            MostraPericias();
            if (GridPericias->currentRow() >= 1)
                SelecionaPericia(GridPericias->currentRow(), false);
        } else {
            if (m_linhaPericia < 1) {
                alerta(U8(Redefina));
                return;
            }
            r = Altera(e.pericias, m_linhaPericia, tipo, grd, nivel,
                       PrcDC(niveis, nivel, m_pericia, e.periciasClasse), linhas);
            if (m_linhaPericia >= e.pericias.size()) {
                alerta(r.alerta);
                return;
            }
            // The grid row in place, from the table: a refused value does not stay on
            // screen, and a rebuild here would delete the cell being edited.
            const QSignalBlocker b(GridPericias);
            const QStringList &linha = e.pericias[m_linhaPericia];
            for (int g = 1; g < GridPericias->rowCount(); ++g) {
                if (LinhaTabela(g) != m_linhaPericia)
                    continue;
                GridPericias->item(g, 2)->setText(linha.value(2));
                GridPericias->item(g, 3)->setText(linha.value(ColunaGraduacao(CmbNiveis->currentIndex() + 1)));
                GridPericias->item(g, 4)->setText(TextoTotal(Total(linha, linhas, !RgPrcAll->isChecked())));
            }
            if (!r.alerta.isEmpty()) {
                // Ranks refused go back to the ranks kept; a missing type keeps what was typed.
                if (r.alerta != U8(DefinaTipo))
                    EdtGrdPRC->setText(linha.value(ColunaGraduacao(CmbNiveis->currentIndex() + 1)));
                aviso = r.alerta;
            } else {
                EdtPRCTP->setText(tipo);
                EdtGrdPRC->setText(grd);
            }
        }
    }
    // Ranks past the maximum are said under the field, as any refused value; the rest
    // (a level, a skill or a type still to choose) asks for a step.
    if (!aviso.isEmpty()) {
        if (RanksRecusados(aviso))
            Campos::Marcar(EdtGrdPRC, aviso);
        else
            alerta(aviso);
        return;
    }
    Campos::Limpar(EdtGrdPRC);
    Desabilita();
    PericiasGastas(CmbNiveis->currentIndex() + 1);
    TResize->start(); // a row added changes the grid's height
}

void TFrmNiveis::BtnPRCMaxClick()
{
    using namespace PericiasNivel;
    if (Sessao().vMontando)
        return;
    TTracoNiveis t("BtnPRCMaxClick");
    TLigacoesNiveis &l = Ligacoes();
    const auto alerta = [&l](const char *texto) {
        if (l.Alerta)
            l.Alerta(U8(texto));
    };
    if (Tipada(m_pericia) && EdtPRCTP->text().trimmed().isEmpty()) {
        alerta(DefinaTipo);
        return;
    }
    const int g = GridPericias->currentRow();
    const QTableWidgetItem *nome = g >= 1 ? GridPericias->item(g, 1) : nullptr;
    if (m_adicionando || m_linhaPericia < 1 || LinhaTabela(g) != m_linhaPericia || !nome ||
        nome->text() != EdtPerica->text()) {
        alerta(Redefina);
        return;
    }
    if (l.Pergunta)
        l.Pergunta(U8("Confirma setar a Graduação máxima na perícia ") + nome->text() + QStringLiteral("?"), 227,
                   m_linhaPericia, QString());
}

void TFrmNiveis::GraduacaoMaxima(int linhaTabela)
{
    TSessao &s = Sessao();
    TEstadoPersonagem &e = EstadoPersonagem();
    if (s.vMontando || linhaTabela < 1 || linhaTabela >= e.pericias.size())
        return;
    TTracoNiveis t("GraduacaoMaxima");
    {
        TMontando m;
        const QString id = e.pericias[linhaTabela].value(ColPericia::Id).trimmed();
        const Tabela niveis = Le(GridCLA);
        const QString extras = e.periciasClasse;
        PericiasNivel::GraduacaoMaxima(e.pericias, linhaTabela, EdtPRCTP->text(),
                                       std::min(NivelPersonagem(), LinhasPericia()), [&](int k) {
                                           return PericiasNivel::PrcDC(niveis, k, id, extras) == QLatin1String("S");
                                       });
        m_adicionando = false;
        m_linhaPericia = linhaTabela;
        m_pericia = id;
        const QStringList &linha = e.pericias[linhaTabela];
        EdtPRCTP->setText(linha.value(2));
        EdtGrdPRC->setText(linha.value(PericiasNivel::ColunaGraduacao(std::max(1, CmbNiveis->currentIndex() + 1))));
    }
    BtnPRCClick();
}

void TFrmNiveis::PericiasGastas(int nivel)
{
    TTracoNiveis t("PericiasGastas");
    TEstadoPersonagem &e = EstadoPersonagem();
    // Before the page is refilled (the assembly's call) its grids still show the last load.
    const bool recarga = e.recarregarNiveis;
    PericiasNivel::TEntradaPontos p;
    p.niveis = recarga ? e.niveis : Le(GridCLA);
    p.linhasNivel = recarga ? std::max(0, int(e.niveis.size()) - 1) : LinhasPericia();
    for (QStringList &l : e.pericias)
        while (l.size() < 2 * p.linhasNivel + 4)
            l.append(QString());
    p.pericias = e.pericias;
    p.idRaca = e.idRaca;
    PericiasNivel::TInteligencia &i = p.inteligencia;
    i.inicial = EdtIni[3]->text();
    i.permanente = EdtOut[3]->text();
    i.racial = Uteis::GetTag(PersonagemRegras().registroRaca, QStringLiteral("INTELIGENCIA")).trimmed().toInt();
    i.idade = e.categoriaIdade >= 1 && e.categoriaIdade <= 3 ? e.categoriaIdade : 0;
    const TFicha f;
    i.idForma = e.idForma.trimmed().toLongLong();
    i.nivelForma = f.NivelForma();
    i.registroForma = PersonagemRegras().registroCorpoAlt;
    i.idModelo = e.idModelo;
    i.nivelModelo = f.NivelModelo(1);
    i.registroModelo = e.registroModelo;
    i.inerente = f.BonusInerente(3);
    i.nivelInerente = f.Int22Nv();
    i.talentos = recarga ? e.talentos : Le(GridTAL);
    QHash<QString, int> porClasse;
    p.pontosClasse = [&porClasse](const QString &id) {
        auto it = porClasse.find(id);
        if (it == porClasse.end()) {
            const std::optional<TClasseRegras> c = RegrasClasse::Classe(id.toLongLong());
            it = porClasse.insert(id, c ? c->pericias : 0);
        }
        return *it;
    };
    LbTotPer->setText(PericiasNivel::TextoPontos(nivel, PericiasNivel::Pontos(p, nivel)));
    // The maximum of the level whose ranks are being spent: the experience's level let a
    // second level look as if it could hold the ranks of a fifth.
    LbPerNiv->setText(PericiasNivel::TextoMaximo(std::max(1, nivel)));
}

// --- Hit points.

void TFrmNiveis::BtnPVClaClick()
{
    TSessao &s = Sessao();
    if (CmbNiveis->currentIndex() < 0 || s.vMontando)
        return;
    TTracoNiveis t("BtnPVClaClick");
    TMontando m;
    m_definindoPV = true;
    TLigacoesNiveis &l = Ligacoes();
    const TEstadoPersonagem &e = EstadoPersonagem();
    BtnPVCla->hide();
    EdtDV->setReadOnly(!s.vMestre);
    const qint64 id = ClassesNivel::IdDoNome(EdtCLasses->text().trimmed());
    const int modelo = e.idModelo.trimmed().toInt();
    const QString dado = PontosVida::Dado(modelo, Uteis::GetTag(e.registroModelo, QStringLiteral("DV")),
                                          Uteis::HitDie(QStringLiteral("C"), QString::number(id)));
    const int nivel = CmbNiveis->currentIndex() + 1;
    TPedidoPV p;
    p.metodo = PontosVida::Metodo(Campanha().vDadosdeVida, modelo);
    p.dado = dado;
    p.nivel = nivel;
    p.classe = EdtCLasses->text().trimmed();
    p.nivelTexto = CmbNiveis->currentText();
    const TRolagemPV r = PontosVida::Rolar(p, l.Dado ? l.Dado : TDado([](int f) { return Uteis::RollDie(f); }));
    if (r.valor) {
        EdtDV->setText(QString::number(*r.valor));
        m_dvVisto = EdtDV->text();
    }
    if (nivel == 1 && r.valor) {
        try {
            if (l.ServerSave)
                l.ServerSave(QStringLiteral("personagem"), s.vID_PER, QStringLiteral("PV"), EdtDV->text());
        } catch (const std::exception &ex) {
            if (l.Erro)
                l.Erro(QString::fromUtf8(ex.what()));
        }
    } else if (!r.mensagem.isEmpty() && l.OK) {
        l.OK(r.mensagem);
    }
    EstadoPersonagem().logPendente += r.linhaLog;
    m_definindoPV = false;
    Desabilita();
}

void TFrmNiveis::EdtDVChange()
{
    if (!Sessao().FormReady || m_definindoPV)
        return;
    TTracoNiveis t("EdtDVChange");
    const QString novo = EdtDV->text();
    if (TemDigito(novo))
        m_classePendente = false;
    const int nivel = CmbNiveis->currentIndex() + 1;
    const QString guardado =
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Niveis"), RegistroNivel::Chave(nivel))
            .section(QLatin1Char('|'), -1);
    const QString a = Uteis::DigitsOnly(guardado), b = Uteis::DigitsOnly(novo);
    // One line per value typed, not one per confirmation of the same value.
    if (!a.isEmpty() && !b.isEmpty() && a != b && novo != m_dvVisto)
        EstadoPersonagem().logPendente += QStringLiteral("Alterado DV ") + EdtCLasses->text() + QLatin1Char(' ') +
                                          CmbNiveis->currentText() + QStringLiteral(" Para: ") + novo + QLatin1Char('\r');
    m_dvVisto = novo;
}

void TFrmNiveis::PVConstituicao()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    const int c = Atributos::GetAtrib(QStringLiteral("CONSTITUICAO"), this);
    if (c == e.atributosBase[2])
        return;
    TTracoNiveis t("PVConstituicao");
    TSessao &s = Sessao();
    e.atributosBase[2] = c;
    const int efetiva =
        c + Uteis::SumBenefits(QStringLiteral("<CON>"), QStringLiteral("1"), QStringLiteral("PDJ_") + s.vID_PER,
                               QStringLiteral("P"));
    const int modificador = Uteis::AbilityModifier(efetiva);
    PersonagemRegras().atributos[2] = efetiva;
    PersonagemRegras().modificadores[2] = modificador;
    QStringList pvs;
    for (int r = 1; r < GridCLA->rowCount(); ++r)
        pvs << Celula(r, ColNivel::PV);
    TPontosVida &vida = EstadoBeneficios().pv;
    vida.PV_MAX = PontosVida::Maximo(pvs, modificador);
    vida.PV_ATU = vida.PV_MAX - std::max(0, vida.PV_DN);
    CalculoAtivos::TracaPV(QStringLiteral("Se houve aumento de CON Gravar o PV PV_MAX="));
    TLigacoesNiveis &l = Ligacoes();
    try {
        if (l.ServerSave)
            l.ServerSave(QStringLiteral("personagem"), s.vID_PER, QStringLiteral("PV"), QString::number(vida.PV_ATU));
    } catch (const std::exception &ex) {
        if (l.Erro)
            l.Erro(QString::fromUtf8(ex.what()));
    }
}

// --- Abilities.

void TFrmNiveis::ContaPontos()
{
    BtnAtrSort->hide();
    EdtSunAtr->show();
    std::array<int, 6> v{};
    for (int i = 0; i < 6; ++i) {
        v[i] = AtributosIniciais::Limita(EdtIni[i]->text());
        if (EdtIni[i]->text() != QString::number(v[i])) {
            const QSignalBlocker b(EdtIni[i]);
            EdtIni[i]->setText(QString::number(v[i]));
        }
    }
    const int gastos = AtributosIniciais::Gastos(v), orcamento = Campanha().vAtrPDJVlr;
    EdtSunAtr->setText(QString::number(gastos) + QLatin1Char('/') + QString::number(orcamento));
    EdtSunAtr->setProperty("estilo", AtributosIniciais::Estilo(gastos, orcamento));
    EdtSunAtr->style()->unpolish(EdtSunAtr);
    EdtSunAtr->style()->polish(EdtSunAtr);
}

void TFrmNiveis::EdtFor1Change()
{
    if (!Pronto())
        return;
    TTracoNiveis t("EdtFor1Change");
    if (Campanha().vAtrPDJ == U8(AtributosIniciais::CompraPontos))
        ContaPontos();
    PVConstituicao();
    Desabilita();
}

void TFrmNiveis::EdtForOutChange(int atributo)
{
    if (!Pronto() || atributo < 0 || atributo >= 6)
        return;
    TTracoNiveis t("EdtForOutChange");
    bool ok = false;
    const int v = EdtOut[atributo]->text().trimmed().toInt(&ok);
    EdtNiv[atributo]->setText(ok && v != 0 ? QString::number(std::max(0, EdtNV->text().trimmed().toInt()))
                                           : QString());
    if (Ligacoes().Alerta)
        Ligacoes().Alerta(U8("Salve e Reabra o Personagem para calcular o Bônus ou Penalidade Permanente!"));
    Desabilita();
}

void TFrmNiveis::BtnAtrSortClick()
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    TTracoNiveis t("BtnAtrSortClick");
    TLigacoesNiveis &l = Ligacoes();
    {
        TMontando m;
        const QString id = Uteis::DigitsOnly(Celula(1, ColNivel::IdClasse));
        if (id.isEmpty()) {
            if (l.Alerta)
                l.Alerta(U8("Defina a primeira Classe!"));
            return;
        }
        const QString metodo = Campanha().vAtrPDJ;
        TSorteioAtributos r = AtributosIniciais::Sortear(
            metodo, l.Dado ? l.Dado : TDado([](int f) { return Uteis::RollDie(f); }), Campanha().vAtrPDJVlr);
        if (r.compraPontos) {
            for (QLineEdit *e : EdtIni)
                if (e->text().trimmed().isEmpty())
                    e->setText(QStringLiteral("8"));
            EdtSunAtr->setText(QStringLiteral("0/") + QString::number(Campanha().vAtrPDJVlr));
            EdtSunAtr->show();
        } else {
            const std::optional<TClasseRegras> classe = RegrasClasse::Classe(id.toLongLong());
            const QString ordem = classe ? classe->atributos.trimmed() : QString();
            const std::array<int, 6> v = AtributosIniciais::Posiciona(r.valores, r.sugerida, ordem);
            if (r.sugerida)
                r.relatorio += QStringLiteral("\rOrdem Sugerida:") + ordem;
            for (int i = 0; i < 6; ++i)
                EdtIni[i]->setText(QString::number(v[i]));
        }
        if (l.Alerta)
            l.Alerta(r.relatorio + QStringLiteral("\r") + U8("* Cada Alteração dos Atributos gera um Log."));
    }
    EdtFor1Change();
    s.vAbrirNiveis = true;
    MostraBloqueio(81);
    BtnAtrSort->hide();
    Desabilita();
}

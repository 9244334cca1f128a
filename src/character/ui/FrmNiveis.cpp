/*
 * Builds and runs the page where a character's experience, classes by level, abilities, skills and
 * feats are edited. The constructor creates the widgets, wires their signals and registers what
 * answers to numbered questions do. Showing runs in stages: FormShow locks the page and starts a
 * timer, TShowTimer refills it from the shared character state if that asks for it, and
 * TResizeTimer sizes the grids, unlocks the page and sets FormReady last. Desabilita, which marks
 * the page as edited, does nothing before that. Outside work goes through a shared table of links,
 * and leaving reports pending rolls before choosing where to return.
 */
#include "FrmNiveis.h"
#include "NiveisComum.h"

#include "AplicaFechamento.h"
#include "Enquadramento.h"
#include "Campos.h"
#include "Consulta.h"
#include "Dice.h"
#include "DiarioTalentos.h"
#include "Respostas.h"
#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "PaginaNiveis.h"
#include "PericiasNivel.h"
#include "Stores.h"
#include "TalentosNivel.h"
#include "Temas.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The page that links and answer handlers reach without capturing it. The destructor resets it
// when it points to the page being destroyed, so the handlers' null tests hold afterwards.
TFrmNiveis *FrmNiveis = nullptr;

namespace {

// Parts of object names, in the order used for each ability index on this page: 0 is For and 5 is
// Car. The captions in kNomesAtributos must keep the same order.
const char *const kAtributos[6] = {"For", "Des", "Con", "Int", "Sab", "Car"};
// Owner name under which the answers are registered; the constructor uses the same name to remove
// earlier registrations.
const char *const kDonoRespostas = "FrmNiveis";

const char *const kNomesAtributos[6] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};

// Creates a named line edit. A width of 0 leaves the size to the layout, and leitura blocks typing
// while code can still set the text.
QLineEdit *CampoNiveis(const char *nome, QWidget *pai, int largura = 0, bool leitura = false)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (largura > 0)
        e->setFixedWidth(largura);
    e->setReadOnly(leitura);
    return e;
}

}

namespace PersonagemUi {

// Adds the items of a text list to a combo, after the existing ones when limpar is false. Signals
// are not blocked, so a handler on currentIndexChanged can run during the fill.
void CopulaCombo(QComboBox *combo, bool limpar, const QString &lista)
{
    if (limpar)
        combo->clear();
    combo->addItems(PaginaNiveis::ItensCombo(lista));
}

// Styles row 0 as the heading of a grid, creating items that are missing so that blank captions
// get the same look. A grid without rows is left alone.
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
        // Enabled alone, without the selectable or editable flags: the heading cannot be selected
        // or typed over.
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

// Fills the links with their working defaults. Those that need another window test its pointer
// when called, not here, because windows can come and go after the table is built.
TLigacoesNiveis TFrmNiveis::LigacoesPadrao()
{
    TLigacoesNiveis d;
    // Leaves this page for FrmCamPer. FormReady drops first so that input is ignored during the
    // change, and the size is recorded before hiding. The flag tells whether the levels page is to
    // be opened again; TShowTimer clears it once that has happened.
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
    // The tag and its text travel with the question and come back in the answer's context, so the
    // handler knows what was asked. The middle button has no caption: "Sim" is answer 1 and "Não"
    // is answer 3, the numbers used in the constructor.
    d.Pergunta = [](const QString &t, int numero, int tag, const QString &tagString) {
        if (!Mensagem)
            return;
        Mensagem->Tag = tag;
        Mensagem->TagString = tagString;
        Mensagem->Pergunta(t, QStringLiteral("Sim"), QString(), QString::fromUtf8("Não"), numero);
    };
    d.Dado = [](int faces) { return Uteis::RollDie(faces); };
    // Runs the calculation with this page as its levels form. Without FrmCamPer the actions and
    // images services stay as ServicosPadrao gave them.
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
    // Both turn links come from the feat diary's default services and are copied out of this local
    // object.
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
    // The bar is placed by hand inside RndTotal, outside any layout, and starts with no width.
    RndProg = new QFrame(RndTotal);
    RndProg->setObjectName(QStringLiteral("RndProg"));
    RndProg->setGeometry(0, 0, 0, 10);
    xp->addWidget(RndTotal, 1, 1);
    BtnInfPen = PaginaPersonagem::Botao("BtnInfPen", QStringLiteral("?"), Lay01XP);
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
    // Entries run from -20 to 20, so an entry's index is its value plus 20: index 20, selected
    // below, is 0, and -3 sits at index 17.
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
    cla->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Classes por Nível"), Lay03Classes));
    auto *claLinha = new QHBoxLayout;
    EdtCLasses = CampoNiveis("EdtCLasses", Lay03Classes);
    EdtCLasses->setPlaceholderText(QStringLiteral("Classe"));
    BtnLocCLA = PaginaPersonagem::Botao("BtnLocCLA", QStringLiteral("Procurar"), Lay03Classes);
    CmbNiveis = new QComboBox(Lay03Classes);
    CmbNiveis->setObjectName(QStringLiteral("CmbNiveis"));
    EdtDV = CampoNiveis("EdtDV", Lay03Classes, 60);
    EdtDV->setPlaceholderText(QStringLiteral("PV"));
    Campos::Numerico(EdtDV, 0, 999);
    BtnInfCla = PaginaPersonagem::Botao("BtnInfCla", QStringLiteral("?"), Lay03Classes);
    BtnInfCla->hide();
    BtnPVCla = PaginaPersonagem::Botao("BtnPVCla", QStringLiteral("Sortear PV"), Lay03Classes);
    BtnPVCla->hide();
    BtnSetCla = PaginaPersonagem::Botao("BtnSetCla", QStringLiteral("Aplicar Classe"), Lay03Classes);
    // The tag starts at 0; the "Sim" answer to question 224 sets it to 1 before applying the
    // class.
    BtnSetCla->setProperty("tag", 0);
    SpeedButton5 = PaginaPersonagem::Botao("SpeedButton5", QString::fromUtf8("Excluir Nível"), Lay03Classes);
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
    GridCLA = PaginaPersonagem::Grade("GridCLA", 5, Lay03Classes);
    GridCLA->setColumnHidden(0, true);
    GridCLA->horizontalHeader()->setSectionResizeMode(3, QHeaderView::Stretch);
    cla->addWidget(GridCLA);
    pagina->addWidget(Lay03Classes);

    // Abilities.
    Lay02Atributos = new QWidget(LayNiveis);
    Lay02Atributos->setObjectName(QStringLiteral("Lay02Atributos"));
    auto *atr = new QVBoxLayout(Lay02Atributos);
    atr->setContentsMargins(0, 0, 0, 0);
    atr->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Atributos Iniciais"), Lay02Atributos));
    LayAtribs = new QWidget(Lay02Atributos);
    LayAtribs->setObjectName(QStringLiteral("LayAtribs"));
    auto *ga = new QGridLayout(LayAtribs);
    ga->setContentsMargins(0, 0, 0, 0);
    LaySoAtrib = new QWidget(LayAtribs);
    LaySoAtrib->setObjectName(QStringLiteral("LaySoAtrib"));
    auto *so = new QHBoxLayout(LaySoAtrib);
    so->setContentsMargins(0, 0, 0, 0);
    // Three fields per ability: index 0 gives EdtFor1 for the starting score, EdtForOut for the
    // permanent change and EdtForNiv for its level. Column 0 of the grid holds the row captions,
    // hence i + 1.
    for (int i = 0; i < 6; ++i) {
        const QByteArray n = QByteArray("Edt") + kAtributos[i];
        ga->addWidget(new QLabel(QLatin1String(kNomesAtributos[i]), LayAtribs), 0, i + 1, Qt::AlignCenter);
        EdtIni[i] = CampoNiveis((n + "1").constData(), LaySoAtrib, 52);
        EdtIni[i]->setMaxLength(2);
        so->addWidget(EdtIni[i]);
        EdtOut[i] = CampoNiveis((n + "Out").constData(), LayAtribs, 52);
        // Three characters leave room for a sign, as in -12; a starting score needs just two
        // digits.
        EdtOut[i]->setMaxLength(3);
        ga->addWidget(EdtOut[i], 2, i + 1);
        EdtNiv[i] = CampoNiveis((n + "Niv").constData(), LayAtribs, 52, true);
        ga->addWidget(EdtNiv[i], 3, i + 1);
    }
    ga->addWidget(new QLabel(QStringLiteral("Inicial"), LayAtribs), 1, 0);
    ga->addWidget(LaySoAtrib, 1, 1, 1, 6);
    ga->addWidget(new QLabel(QStringLiteral("Bônus ou Dreno Permanente de Atributo"), LayAtribs), 2, 0);
    ga->addWidget(new QLabel(QStringLiteral("No Nível"), LayAtribs), 3, 0);
    BtnAtrSort = PaginaPersonagem::Botao("BtnAtrSort", QStringLiteral("Sortear"), LayAtribs);
    ga->addWidget(BtnAtrSort, 1, 7);
    // The points total stays hidden until TResizeTimer finds that the campaign buys scores with
    // points.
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
    // The blank first entry stands for no ability chosen.
    CmbAumento->addItem(QString());
    CmbAumento->addItems(TalentosNivel::ListaFixa(QStringLiteral("ATRIBUTOS")));
    aum->addWidget(LbAumento);
    aum->addWidget(CmbAumento);
    aum->addStretch(1);
    LayAumento->hide();
    atr->addWidget(LayAumento);
    for (int i = 0; i < 6; ++i)
        EdtNiv[i]->setToolTip(QString::fromUtf8("Preenchido sozinho: o nível em que o bônus ou dreno permanente passou a contar. "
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
    prc->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Perícias por Nível"), Lay04Pericias));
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
    // The combo shares the row with EdtPerica and starts hidden; Refaz also goes back to showing
    // the field in its place.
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
    BtnPRC = PaginaPersonagem::Botao("BtnPRC", QStringLiteral("Aplicar"), Lay04Pericias);
    BtnPRCMax = PaginaPersonagem::Botao("BtnPRCMax", QString::fromUtf8("Graduação Máxima"), Lay04Pericias);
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
    GridPericias = PaginaPersonagem::Grade("GridPericias", 5, Lay04Pericias);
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
    tal->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Talentos,  Habilidades e Atributos por Nível"), Lay05Talentos));
    auto *talLinha = new QHBoxLayout;
    EdtTalento = CampoNiveis("EdtTalento", Lay05Talentos);
    EdtTalento->setPlaceholderText(QStringLiteral("Talento"));
    EdtTalTp = CampoNiveis("EdtTalTp", Lay05Talentos, 200);
    EdtTalTp->setPlaceholderText(QStringLiteral("Tipo"));
    // Takes the place of EdtTalTp when the type is picked from a list. The two sit side by side in
    // the row, and Refaz returns to the text field.
    CmbTalTp = new QComboBox(Lay05Talentos);
    CmbTalTp->setObjectName(QStringLiteral("CmbTalTp"));
    CmbTalTp->setMinimumWidth(200);
    CmbTalTp->setMaxVisibleItems(16);
    CmbTalTp->hide();
    BtnLocTAL = PaginaPersonagem::Botao("BtnLocTAL", QStringLiteral("Procurar"), Lay05Talentos);
    BtnInfTal = PaginaPersonagem::Botao("BtnInfTal", QStringLiteral("?"), Lay05Talentos);
    BtnTAL = PaginaPersonagem::Botao("BtnTAL", QStringLiteral("Escolher"), Lay05Talentos);
    BtnResetTal = PaginaPersonagem::Botao("BtnResetTal", QStringLiteral("Refazer Talentos"), Lay05Talentos);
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
    GridTAL = PaginaPersonagem::Grade("GridTAL", ColTalento::Colunas, Lay05Talentos);
    // These columns carry data for the code, which still reads them through the grid while the
    // user does not see them.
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
    BtnCancel = PaginaPersonagem::Botao("BtnCancel", QStringLiteral("Cancelar"), Layout34);
    BtnSalvar = PaginaPersonagem::Botao("BtnSalvar", QStringLiteral("Salvar"), Layout34);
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
    pxp->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Histórico de XP"), PXP));
    GridXP = PaginaPersonagem::Grade("GridXP", 3, PXP);
    GridXP->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    GridXP->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    pxp->addWidget(GridXP, 1);
    auto *add = new QHBoxLayout;
    EdtXPAdd = CampoNiveis("EdtXPAdd", PXP);
    EdtXPAdd->setPlaceholderText(QStringLiteral("XP a adicionar (negativo para remover)"));
    Campos::Numerico(EdtXPAdd, -9999999, 9999999);
    BtnAddXP = PaginaPersonagem::Botao("BtnAddXP", QStringLiteral("Adicionar"), PXP);
    BtnFxXP = PaginaPersonagem::Botao("BtnFxXP", QStringLiteral("Fechar"), PXP);
    add->addWidget(EdtXPAdd, 1);
    add->addWidget(BtnAddXP);
    add->addWidget(BtnFxXP);
    pxp->addLayout(add);
    PXP->hide();

    // Showing waits only for the first paint; resizes are gathered over a quarter second.
    Temporizadores(0, NiveisUi::kJuntaRedimensiona);

    connect(EdtXP, &QLineEdit::textChanged, this, &TFrmNiveis::EdtXPChange);
    connect(EdtProx, &QLineEdit::textChanged, this, &TFrmNiveis::EdtXPChange);
    // A read-only line edit sends no click signal, so mouse presses on the two fields are caught
    // in eventFilter.
    EdtXP->installEventFilter(this);
    EdtProx->installEventFilter(this);
    connect(BtnAddXP, &QToolButton::clicked, this, &TFrmNiveis::BtnAddXPClick);
    connect(EdtXPAdd, &QLineEdit::returnPressed, this, &TFrmNiveis::BtnAddXPClick);
    connect(BtnFxXP, &QToolButton::clicked, this, &TFrmNiveis::BtnFxXPClick);
    connect(BtnInfPen, &QToolButton::clicked, this, &TFrmNiveis::BtnInfPenClick);
    // textEdited fires for typing but not for setText, so SetAjuste can fill the field without
    // running the change handler.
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
    // Unlike activated, this signal also fires when code changes the index, so CmbNiveisChange
    // runs while Refaz clears and refills the selector.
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
    AoMarcar({RgPrcAll, RgPrcBoa, RgPrcCla}, [this] { RgPrcAllChange(); });
    // The signal gives row then column, while the handler takes column then row; the lambda swaps
    // them.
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
    // Earlier registrations of this owner go first, so building the page again does not leave two
    // handlers for one answer.
    r.Remover(QString::fromLatin1(kDonoRespostas));
    r.Registrar(223, 1, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &c) {
        if (FrmNiveis)
            FrmNiveis->MudaClasse(c.tag, c.tagString);
    });
    // "Sim" applies the class packed into TagString, with its hit points and reset choice, to the
    // level in Tag. The button's tag is raised before the call so that AplicaClasse can find it
    // set.
    r.Registrar(224, 1, QString::fromLatin1(kDonoRespostas), [](const TContextoResposta &c) {
        if (!FrmNiveis)
            return;
        const ClassesNivel::TPedidoClasse p = ClassesNivel::LePedido(c.tagString);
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

// True when the page may act on input: the session is not in the middle of creation and
// TResizeTimer has finished the last showing.
bool TFrmNiveis::Pronto() const
{
    const TSessao &s = Sessao();
    return !s.Crinado && s.FormReady;
}

// Opens the XP history on a press, then passes the event on, so the field still handles the press
// itself.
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

// Prepares a visit but fills nothing: it applies the theme, clears the blocking state and pending
// choices, and leaves the rest to the timer so that the window can paint first.
void TFrmNiveis::FormShow()
{
    NiveisUi::TTraco t("FormShow");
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
        // The rule names the panel because QLabel is itself a QFrame: a plain QFrame rule would
        // also tint LbBloqueio inside it.
        p->setStyleSheet(QStringLiteral("QFrame#") + p->objectName() + QStringLiteral(" { ") + bloqueio +
                         QStringLiteral(" }"));
        p->hide();
    }
    for (QWidget *w : {Lay01XP, Layout37, Lay04Pericias, Lay05Talentos})
        w->setEnabled(true);
    // -1 means nothing is blocked; TResizeTimer redraws the block for values from 0 up.
    m_bloqueioAbaixo = -1;
    m_classePendente = false;
    BtnSetCla->setProperty("tag", 0);
    BtnResetTal->setProperty("tag", 0);
    // Until the page is filled and laid out it still holds the last visit's values, and
    // its handlers and strip ignore input.
    LayNiveis->setEnabled(false);
    LayGuia->setEnabled(false);
    Aparencia::SetSize(this);
    // Lets TResizeTimer widen the window once for this showing.
    m_ampliar = true;
    TShow->start();
}

// Rebuilds the page from the shared state and drops whatever was half entered. TShowTimer calls it
// when recarregarNiveis is set; otherwise a new visit keeps the fields as they were.
void TFrmNiveis::Refaz()
{
    TEstadoPersonagem &e = EstadoPersonagem();
    {
        // EdtTalento reacts to any text change, so the clearing is done with its signals blocked.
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
    NiveisUi::Copia(GridCLA, e.niveis, ColNivel::Colunas);
    NiveisUi::Copia(GridTAL, e.talentos, ColTalento::Colunas);
    // Keeps the caption row and drops the XP entries of the previous fill.
    GridXP->setRowCount(1);
    const int nivel = PersonagemRegras().nivel;
    if (EdtNV->text().isEmpty())
        EdtNV->setText(QString::number(nivel));
    // The selector covers the larger of the level shown and the levels already in the grid. With
    // "5" in EdtNV and four grid rows, which is three levels plus the caption, it asks for five.
    CmbNiveis->addItems(PaginaNiveis::ItensNiveis(std::max(EdtNV->text().toInt(), GridCLA->rowCount() - 1)));
    // The selector waits on the first level still without a class, so the next class
    // applied lands there and not on the last level the experience reached.
    CmbNiveis->setCurrentIndex(PaginaNiveis::NivelAEditar(NiveisUi::Le(GridCLA), CmbNiveis->count()) - 1);
    // The last level becomes the current row, and its class, if the cell exists, feeds the class
    // field and the skill filter below.
    GridCLA->setCurrentCell(GridCLA->rowCount() - 1, 3);
    const QTableWidgetItem *classe = GridCLA->item(GridCLA->currentRow(), 3);
    RgPrcCla->setText(QStringLiteral("de ") + (classe ? classe->text() : QString()));
    // Fewer than 3 rows means the caption and at most one level, so starting scores are open up to
    // level 1. From the second level on they lock, and the notice, tested the opposite way,
    // appears.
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
    // Hit points already recorded are locked for a player; the master may still change them, and
    // an empty field stays open to anyone.
    EdtDV->setReadOnly(!EdtDV->text().trimmed().isEmpty() && !Sessao().vMestre);
    m_classePendente = false;
    // Remembers the class as filled in, so that later typing can be told apart from it.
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
    // The selector's index starts at 0 and levels at 1: index 3 is level 4.
    PericiasGastas(CmbNiveis->currentIndex() + 1);
    MostraAumento(CmbNiveis->currentIndex() + 1);
    // The button is turned off at the end, after the fill, because what the page now shows is what
    // the state holds.
    BtnSalvar->setEnabled(false);
    e.recarregarNiveis = false;
}

// Second stage of showing. The refill must come before the layout, since grid heights depend on
// the number of rows.
void TFrmNiveis::TShowTimer()
{
    NiveisUi::TTraco t("TShowTimer");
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

// Keeps the XP panel centred over the page while it is open: a sixth of the width is left free on
// each side, so at 900 wide the panel spans 150 to 750. Top and bottom keep clear of the strip and
// of the save bar by 20.
void TFrmNiveis::resizeEvent(QResizeEvent *event)
{
    if (PXP->isVisible())
        PXP->setGeometry(rect().adjusted(width() / 6, LayGuia->height() + 20, -width() / 6, -Layout34->height() - 20));
    TPaginaPersonagem::resizeEvent(event);
}

// Last stage of showing, and the answer to later resizes. It restores the gathering delay that
// TShowTimer and the widening below set to 0, lays out the grids and then unlocks the page.
void TFrmNiveis::TResizeTimer()
{
    TResize->stop();
    TResize->setInterval(NiveisUi::kJuntaRedimensiona);
    if (Sessao().Crinado)
        return;
    Aparencia::GetSize(this);
    const int w = width();
    // The name columns take what the fixed ones leave, at any width.
    GridCLA->setColumnWidth(1, 40);
    GridCLA->setColumnWidth(2, 40);
    GridCLA->setColumnWidth(4, 60);
    GridTAL->setColumnWidth(ColTalento::Origem, 110);
    // A quarter of what remains after the fixed 167, but at least 110: a width of 1024 gives 214,
    // while 500 would give 83 and so gets 110.
    GridTAL->setColumnWidth(ColTalento::Tipo, std::max(110, (w - 167) / 4));
    GridTAL->setColumnWidth(ColTalento::DV, 40);
    // One third of the width less 91, minus the 60 set aside here: at 1024 that is 311 - 60 = 251.
    GridPericias->setColumnWidth(2, int(std::lround((w - 91) / 3.0)) - 60);
    GridPericias->setColumnWidth(3, 60);
    GridPericias->setColumnWidth(4, 60);
    for (int r = 0; r < GridPericias->rowCount(); ++r)
        GridPericias->setRowHeight(r, 18);
    for (QTableWidget *g : {GridCLA, GridPericias, GridTAL})
        g->setFixedHeight(PaginaNiveis::AlturaGrade(g->rowCount()));
    // An empty first score is taken as "not rolled yet" and offers the roll button.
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
        // The columns above were computed for the old width, so a changed width runs the layout
        // again without delay.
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
    NiveisUi::TTraco t("Habilita");
    LayGuia->Habilita();
}

// Marks the page as edited: it passes this page's entry to the strip's locking and enables the
// save button. Calls made while the page is still filling return at the first test, so the fill
// does not count as an edit.
void TFrmNiveis::Desabilita()
{
    if (!Sessao().FormReady)
        return;
    LayGuia->Desabilita(Guia::TNIV);
    BtnSalvar->setEnabled(true);
}

// Handles a click on the strip. The entry for this page does nothing, and neither does another
// page's entry during a save. An unready page still lets the VTT entry through; the description
// entry is taken first because BtnDescClick makes its own readiness test.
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
    NiveisUi::TTraco t("BtnDescClick");
    TSessao &s = Sessao();
    if (!s.FormReady)
        return;
    s.CallingFormName = QStringLiteral("FrmFichas");
    Descricoes::Navegar(this);
}

// --- Leaving.

void TFrmNiveis::BtnCloseClick()
{
    NiveisUi::TTraco t("BtnCloseClick");
    TSessao &s = Sessao();
    TLigacoesNiveis &l = Ligacoes();
    // Rolls left unsaved are reported while the character and campaign are still known;
    // the close itself below has chosen where to return.
    AbandonoDeRolagens();
    // While this is set, a FormClose triggered by the closing steps stops before choosing a
    // destination of its own.
    m_fechando = true;
    hide();
    TSituacaoFecha sit;
    sit.pagina = TSituacaoFecha::Niveis;
    sit.mestre = s.vMestre;
    sit.idPer = s.vID_PER;
    // An unset link gives an empty id here, and false for the two questions below, so the decision
    // can be made without it.
    sit.hubIdPer = l.CampoAdm ? l.CampoAdm() : QString();
    sit.terminaVisita = l.FormsProntos && l.FormsProntos();
    sit.calculoMostrado = l.CalculoMostrado && l.CalculoMostrado();
    const TFechamento f = Fechamento::Fechar(sit);
    PersonagemUi::AplicaFechamento(f, l, this, true);
    m_fechando = false;
}

// Writes a log line for rolls left unsaved, if LogAbandono returns one. The pending log is cleared
// whether or not a line was written, so when both BtnCloseClick and FormClose run, the second call
// finds nothing to report.
void TFrmNiveis::AbandonoDeRolagens()
{
    TSessao &s = Sessao();
    TEstadoPersonagem &e = EstadoPersonagem();
    TLigacoesNiveis &l = Ligacoes();
    if (const std::optional<QString> linha = Fechamento::LogAbandono(e.logPendente, s.vMestre); linha && l.LogCampaign)
        l.LogCampaign(s.vID_CMP, s.vUsuario, e.PerNome, *linha);
    e.logPendente.clear();
}

// Handles the window being closed directly. Rolls are reported first in any case; then a player
// goes back to the hub, and the master does so when NoHub says this character is the one there.
void TFrmNiveis::FormClose()
{
    NiveisUi::TTraco t("FormClose");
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

// Filling by code does not fire textEdited, so neither the save button nor EdtForOutChange reacts
// to it.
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

// EdtXPChange is kept out by the blocker and Niveis is called directly with the number, so the
// levels are worked out once. Text that is not a whole number counts as 0.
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

// The text must match an entry exactly: "0" selects index 20, while "+3" or an empty text finds
// nothing and leaves the combo without a selection.
void TFrmNiveis::SetDvTmp(const QString &texto)
{
    const QSignalBlocker b(CmbDvTmp);
    CmbDvTmp->setCurrentIndex(CmbDvTmp->findText(texto));
}

// A list shorter than six leaves the remaining fields empty, because value returns an empty text
// past the end.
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

// These fields are read-only for the user, so values arrive here by code.
void TFrmNiveis::SetPermNivel(const QStringList &v)
{
    for (int i = 0; i < 6; ++i)
        EdtNiv[i]->setText(v.value(i));
}

void TFrmNiveis::MostraSorteio()
{
    BtnAtrSort->show();
}

// The total has a meaning when scores are bought with points; under any other campaign method it
// is hidden instead of counted.
void TFrmNiveis::RecontaPontos()
{
    if (Campanha().vAtrPDJ == QString::fromUtf8(Montagem::CompraPontos))
        ContaPontos();
    else
        EdtSunAtr->hide();
}

// Gives -1 when no row is current. Row 0 can also come back, so a caller that wants a feat must
// test for 1 or more.
int TFrmNiveis::LinhaTalentoSelecionada() const
{
    return GridTAL->currentRow();
}

// Takes the column first, while the shared cell reader takes the row first.
QString TFrmNiveis::CelulaTalento(int coluna, int linha) const
{
    return PaginaPersonagem::Celula(GridTAL, linha, coluna);
}

// A null EdtXP gives an empty text, so the caller needs no test of its own.
QString TFrmNiveis::XP() const
{
    return EdtXP ? EdtXP->text() : QString();
}

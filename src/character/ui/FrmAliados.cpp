/*
 * Lets a player choose, tune, save and play an ally such as a familiar or a mount. Control runs
 * down a chain: a kind button fills CmbLista, its change fills CmbCria, and that change loads the
 * creature into m_criatura and m_monta->entrada before Constroi builds it. Later tuning goes
 * through CmbDVChange to the same build, and the hit-point, turn and save code reads the result
 * from EstadoAliado(). The session flags Crinado, vMontando and FormReady decide whether a change
 * handler acts, so code that fills controls must set them in the right order. The outside world is
 * reached through Ligacoes(), whose entries may be empty and are tested before use.
 */
#include "FrmAliados.h"

#include "PainelAguarde.h"
#include "PainelBestiario.h"
#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "Enquadramento.h"
#include "Campanha.h"
#include "Campos.h"
#include "CanalJogador.h"
#include "Consulta.h"
#include "EtapasFicha.h"
#include "EtapasMontagem.h"
#include "EstadoPersonagem.h"
#include "FabricaPersonagem.h"
#include "FrmCamPer.h"
#include "FimTurno.h"
#include "FrmFichas.h"
#include "Comando.h"
#include "Guia.h"
#include "GuiaPersonagem.h"
#include "CanalJogador.h"
#include "JogoJogador.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Pagina.h"
#include "PaginaLeitura.h"
#include "RegistroAliado.h"
#include "Tags.h"
#include "Respostas.h"
#include "RegrasCriatura.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Stores.h"
#include "Temas.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// Assigned by whoever creates the page and set back to null by the destructor, so code outside the
// class tests it before use.
TFrmAliados *FrmAliados = nullptr;

namespace {

const QString kVTTFechadoAliados =
    QStringLiteral("O VTT não está Liberado pelo Mestre!\rO Mestre deverá convidar quando estiver pronto.");

// Traces a scope by its lifetime: the name is written on entry and the name with _End on exit, so
// early returns and exceptions close the pair too. FormShow gives TFrmAliados.FormShow and then
// TFrmAliados.FormShow_End.
struct TTracoAliados {
    explicit TTracoAliados(const QString &nome) : m_nome(QStringLiteral("TFrmAliados.") + nome)
    {
        Uteis::Trace(m_nome);
    }
    ~TTracoAliados() { Uteis::Trace(m_nome + QStringLiteral("_End")); }
    QString m_nome;
};

// nome is both the widget's object name and the key BtnKindClick compares, so changing it changes
// behaviour; legenda is only what the user reads.
struct TBotaoAliados {
    const char *nome, *legenda;
};
// The position matters: entry i becomes BtnKind[i] and BoxMid[i], and the loops over the buttons
// run to five.
const std::array<TBotaoAliados, 5> kBotoesAliados{{{"BtnANM", "Animais ou Controles"},
                                                   {"BtnCOM", "Companheiro Animal"},
                                                   {"BtnINV", "Invocações"},
                                                   {"BtnFAM", "Familiar"},
                                                   {"BtnMON", "Montaria"}}};

// The layout is a QHBoxLayout by construction, which is what lets the constructor cast layout()
// back without a check.
QWidget *linhaAliados(QWidget *pai, const char *nome)
{
    auto *w = new QWidget(pai);
    w->setObjectName(QLatin1String(nome));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(4, 0, 4, 0);
    l->setSpacing(4);
    return w;
}

// A strip of one line of boxes, as the sheet's: it scrolls sideways by itself on a thin bar
// (the five pixels the strip grows by), never the page under it. Its boxes go into the
// strip's own layout.
QWidget *faixaAliados(QWidget *pai, const char *nome)
{
    auto *w = new QWidget(pai);
    w->setObjectName(QLatin1String(nome));
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    auto *faixa = new QScrollArea(w);
    faixa->setObjectName(QLatin1String(nome) + QStringLiteral("Faixa"));
    faixa->setFrameShape(QFrame::NoFrame);
    faixa->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    faixa->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    faixa->horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: 5px; }"));
    faixa->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    faixa->setWidgetResizable(true);
    auto *itens = new QWidget;
    itens->setObjectName(QLatin1String(nome) + QStringLiteral("Itens"));
    // The scroll area takes ownership of the inner widget here, which is why that one is made
    // without a parent.
    faixa->setWidget(itens);
    faixa->viewport()->setAutoFillBackground(false);
    l->addWidget(faixa);
    auto *h = new QHBoxLayout(itens);
    h->setContentsMargins(4, 0, 4, 0);
    h->setSpacing(4);
    return w;
}

// Works only on a strip made by faixaAliados: a plain linhaAliados row has no scroll area, and the
// search would give null.
QHBoxLayout *itensAliados(QWidget *linha)
{
    return static_cast<QHBoxLayout *>(linha->findChild<QScrollArea *>()->widget()->layout());
}

// Blank text is handled before the search because a list may hold a blank entry, as CmbMod does at
// index 0; findText would select it instead of leaving nothing selected. A text that is not in the
// list also ends at -1.
void selecionaTextoAliados(QComboBox *c, const QString &texto)
{
    c->setCurrentIndex(texto.trimmed().isEmpty() ? -1 : c->findText(texto));
}

}

// --- Links.

TLigacoesAliados &TFrmAliados::Ligacoes()
{
    // One set shared by the whole program, filled on first use. The reference lets a caller
    // replace single links, and handlers see the change at their next call.
    static TLigacoesAliados l = LigacoesPadrao();
    return l;
}

// Rolagens gets no default here, so it stays empty until someone sets it, and BtnRolaClick tests
// for that. The functions look up FrmCamPer and FrmFichas when called, so the defaults may be made
// before either form exists.
TLigacoesAliados TFrmAliados::LigacoesPadrao()
{
    TLigacoesAliados d;
    d.Navega = PaginaPersonagem::Navega;
    // Creates the page when needed before asking for it, since Formulario alone gives null for a
    // page nobody made. Without the character window the answer is null and the caller reports the
    // page as missing.
    const auto pagina = [](PaginaPer p) -> QWidget * {
        if (!FrmCamPer)
            return nullptr;
        FrmCamPer->Fabrica().Cria(p);
        return FrmCamPer->Fabrica().Formulario(p);
    };
    d.Acoes = [pagina] { return pagina(PaginaPer::Acoes); };
    d.Magias = [pagina] { return pagina(PaginaPer::Magias); };
    d.Mostra = [](QWidget *w) { Shell::MostrarFormulario(w); };
    d.Alerta = PaginaPersonagem::Alerta;
    d.Erro = PaginaPersonagem::Erro;
    d.Retornos = [](int ms) {
        if (FrmFichas)
            FrmFichas->Retornos().Inicia(ms);
    };
    d.ParaRetornoFicha = [] {
        if (FrmFichas)
            FrmFichas->Retornos().Para();
    };
    d.DespachaFicha = [] {
        if (FrmFichas)
            FrmFichas->Retornos().Retorno();
    };
    d.Turno = [] {
        return Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("campanha"), QStringLiteral("TURNO"),
                                 Sessao().vID_CMP);
    };
    d.CalculoAtivos = PaginaPersonagem::CalculoAtivos;
    // True means a visible tabletop was brought forward and the caller has nothing more to do. One
    // that exists but is hidden counts as not in front.
    d.VTTNaFrente = [] {
        QWidget *vtt = FrmCamPer ? FrmCamPer->Fabrica().Formulario(PaginaPer::VTT) : nullptr;
        if (!vtt || !vtt->isVisible())
            return false;
        vtt->raise();
        vtt->activateWindow();
        return true;
    };
    d.VTTAberto = PaginaPersonagem::VTTAberto;
    d.AbreVTT = [] {
        if (FrmCamPer)
            FrmCamPer->Navega(Guia::VTT, FrmAliados);
    };
    d.FechaVTT = PaginaPersonagem::FechaVTT;
    d.Descricao = [](QWidget *origem) { Descricoes::Navegar(origem); };
    d.MostraFicha = [] {
        if (FrmFichas)
            Shell::MostrarFormulario(FrmFichas);
    };
    d.MostraHub = PaginaPersonagem::MostraHub;
    d.ListaHub = PaginaPersonagem::ListaHub;
    d.CampoAdm = PaginaPersonagem::CampoAdm;
    d.LimpaPersonagem = [] { Uteis::LimpaPer(); };
    d.LimpaCampanha = [] { Uteis::LimpaCamp(); };
    d.LeFicha = [](const QString &secao, const QString &chave) {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
    };
    d.FontesCampanha = [] { return Campanha().vFontes; };
    d.GravaFicha = [] { return Uteis::GravaFicha(Sessao().vID_PER.trimmed()); };
    d.AvisaMestre = [](const QString &comando) {
        Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP.trimmed(), QStringLiteral("0"),
                            comando);
    };
    // The tag travels with question 150 and comes back as c.tag in the two answers registered by
    // the constructor. The middle caption is empty, which leaves answers 1 and 3.
    d.Perguntar = [](int tag, const QString &texto) {
        if (!Mensagem)
            return;
        Mensagem->Tag = tag;
        Mensagem->Pergunta(texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 150);
    };
    d.RegraMorte = [] { return Campanha().vMorrendo; };
    d.PorMinuto = [] { return Campanha().vPerdaDVMin; };
    d.GravaChave = [](const QString &op, const QString &secao, const QString &chave, const QString &valor) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, op, secao, chave, valor);
    };
    // Only this save's changes reach the combat document: the ally's key and summary, its
    // item of the list, the key it replaces; what the master saved meanwhile stays.
    d.GravaAliados = [](const QString &chave, const QString &resumo, const QString &antiga) {
        IniStore ini;
        // Nothing is written when the document could not be read. The result is a message, with an
        // empty string meaning success, and a general text stands in when no reason was recorded.
        if (!Uteis::LerINI(ini))
            return Uteis::FalhaGravacao().isEmpty() ? QStringLiteral("as iniciativas não foram lidas.") : Uteis::FalhaGravacao();
        const QString secao = QStringLiteral("Aliados");
        ini.grava(secao, chave, resumo);
        ini.insereLista(secao, secao, chave);
        // A key is being replaced: its summary and its list item both go, or the old ally would
        // stay listed beside the new one.
        if (!antiga.isEmpty()) {
            ini.apaga(secao, antiga);
            ini.removeLista(secao, secao, antiga);
        }
        if (Uteis::GravaINI(ini))
            return QString();
        return Uteis::FalhaGravacao().isEmpty() ? QStringLiteral("o servidor recusou a gravação.") : Uteis::FalhaGravacao();
    };
    // A failed read and a missing key both give an empty string, so the caller cannot tell them
    // apart.
    d.LeIniciativas = [](const QString &secao, const QString &chave) {
        IniStore ini;
        return Uteis::LerINI(ini) ? ini.doc.value(secao, chave) : QString();
    };
    d.OK = PaginaPersonagem::OK;
    return d;
}

// --- Building the page.

TFrmAliados::TFrmAliados(QWidget *parent) : TPaginaPersonagem("FrmAliados", ComTurno, parent)
{
    m_monta = std::make_unique<TMontaAliado>(*this);
    // Sixty rows of ten texts, the row number being the skill's id; the handlers accept ids 1 to
    // 59. Column 0 holds the id, 3 the ranks and 6 the racial bonus.
    m_pericias = QVector<QStringList>(60, QStringList(10));
    // A member rather than a direct call, so the master's data can be replaced; its users test it
    // and fall back to an empty master.
    mestre = [] { return Aliados::MestreAtual(); };
    TServicosPVAliado spv;
    spv.Ativos = [] { return Sessao().vAtivosAli; };
    spv.Talentos = [this] { return mestre ? mestre().talentos : QString(); };
    spv.Chave = [] { return EstadoAliado().chave; };
    spv.Maximo = [] { return EstadoAliado().pvMaximo; };
    spv.Campo = [this] { return EdtPV->text(); };
    spv.MostraPV = [this](const QString &t) {
        const QSignalBlocker b(EdtPV);
        EdtPV->setText(t);
    };
    // Writes the key in the sheet document only; EdtPVEnter asks for the sheet itself to be saved
    // afterwards. Without a source there is no section to write to, and the value stays in the
    // box.
    spv.GravaRegistro = [this](const QString &t) {
        if (!fonteAliado.isEmpty())
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), fonteAliado, QStringLiteral("PV"), t);
    };
    // A blank or non-numeric campaign id converts to 0.
    spv.Campanha = [] { return Sessao().vID_CMP.trimmed().toLongLong(); };
    spv.OrdemMestre = [] { return Sessao().vCallDano; };
    // The ally's conditions: its key owns them while the page is the ally's.
    spv.SetaAcao = [](const QString &ad, const QString &id, const QString &dono) {
        // SetaAcao has no parameter for the owner, so origin and owner go through the session and
        // must be set before the call.
        TSessao &s = Sessao();
        s.OrgPDJ = QStringLiteral("Aliados");
        s.vTPINI = dono;
        ServicoAcoes().SetaAcao(ad, id, QString());
    };
    spv.EfeitoAplicando = [] { return ServicoAcoes().sucessoTeste; };
    spv.PorMinuto = [] { return Ligacoes().PorMinuto && Ligacoes().PorMinuto(); };
    spv.RegraMorte = [] { return Ligacoes().RegraMorte ? Ligacoes().RegraMorte() : 0; };
    // Racial dice and class levels count together: 3 racial dice and 2 levels give 5.
    spv.DadosVida = [] { return EstadoAliado().v.dvRaciais + EstadoAliado().v.niveisClasse; };
    // Index 2 follows the order of the attribute boxes: For, Des, Con, Int, Sab, Car.
    spv.Constituicao = [] { return EstadoAliado().v.atributos[2]; };
    spv.Perguntar = [](int tag, const QString &t) {
        if (Ligacoes().Perguntar)
            Ligacoes().Perguntar(tag, t);
    };
    spv.AvisaMestre = [](const QString &c) {
        if (!Ligacoes().AvisaMestre)
            return;
        // A failed message is shown and goes no further, so the setter that sent it can finish its
        // own work.
        try {
            Ligacoes().AvisaMestre(c);
        } catch (const std::exception &e) {
            if (Ligacoes().Erro)
                Ligacoes().Erro(QStringLiteral("Os pontos de vida do aliado não chegaram ao mestre.\n") +
                                QString::fromUtf8(e.what()));
        }
    };
    spv.Recusa = [this](const QString &motivo) { Campos::Marcar(EdtPV, motivo); };
    m_pv = std::make_unique<TPontosVidaAliado>(spv);
    // Question 150 resumes the setter with the call kind it was asked from.
    Respostas().Registrar(150, 1, QStringLiteral("FrmAliados"),
                          [this](const TContextoResposta &c) { SetaPV(c.tag + 10, QString(), QString()); });
    // Asked with tag 1, the first answer resumes the setter with 11 and this one with 21. Both
    // functions hold this page, so the destructor must remove them.
    Respostas().Registrar(150, 3, QStringLiteral("FrmAliados"),
                          [this](const TContextoResposta &c) { SetaPV(c.tag + 20, QString(), QString()); });

    auto *conteudo = new QWidget;
    conteudo->setObjectName(QStringLiteral("LayConteudo"));
    auto *corpo = new QVBoxLayout(conteudo);
    corpo->setContentsMargins(6, 4, 6, 4);
    corpo->setSpacing(4);

    // The hit points, the refresh and the two boxes.
    LayPV = faixaAliados(conteudo, "LayPV");
    auto *pv = itensAliados(LayPV);
    Rectangle01 = new QFrame(LayPV);
    Rectangle01->setObjectName(QStringLiteral("Rectangle01"));
    auto *r1 = new QHBoxLayout(Rectangle01);
    r1->setContentsMargins(6, 2, 6, 2);
    r1->addWidget(new QLabel(QStringLiteral("PV Atual:"), Rectangle01));
    EdtPV = new QLineEdit(Rectangle01);
    EdtPV->setObjectName(QStringLiteral("EdtPV"));
    EdtPV->setFixedWidth(60);
    // The field shows "current/maximum": a whole-number-only check refused every key in it
    // and marked the value the page had just written. A sign, digits and one slash are
    // taken; what is no whole number is refused on Enter, beside the field.
    EdtPV->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?\\d{0,4}(/\\d{0,5})?")), EdtPV));
    // Keys the pattern refuses, such as a letter or a second slash, mark the field with the
    // reason; the next edit by the user takes the mark away. "-3" and "12/40" pass.
    connect(EdtPV, &QLineEdit::inputRejected, EdtPV,
            [this] { Campos::Marcar(EdtPV, QString::fromUtf8(PontosVidaAliado::Invalido)); });
    connect(EdtPV, &QLineEdit::textEdited, EdtPV, [this] { Campos::Limpar(EdtPV); });
    r1->addWidget(EdtPV);
    pv->addWidget(Rectangle01);
    BoxMid03 = new QWidget(LayPV);
    BoxMid03->setObjectName(QStringLiteral("BoxMid03"));
    auto *b3 = new QHBoxLayout(BoxMid03);
    b3->setContentsMargins(0, 0, 0, 0);
    BtnRefresh = new QToolButton(BoxMid03);
    BtnRefresh->setObjectName(QStringLiteral("BtnRefresh"));
    BtnRefresh->setText(QStringLiteral("Atualizar"));
    BtnRefresh->setToolTip(QStringLiteral("Atualizar"));
    b3->addWidget(BtnRefresh);
    pv->addWidget(BoxMid03);
    ChkAllAni = new QCheckBox(QStringLiteral("Qualquer Animal"), LayPV);
    ChkAllAni->setObjectName(QStringLiteral("ChkAllAni"));
    ChkAllCri = new QCheckBox(QStringLiteral("Qualquer Criatura"), LayPV);
    ChkAllCri->setObjectName(QStringLiteral("ChkAllCri"));
    pv->addWidget(ChkAllAni);
    pv->addWidget(ChkAllCri);
    // An empty end marker: its x position tells layout() how far the boxes before it reach, so it
    // must stay after the last of them.
    ListPFim = new QWidget(LayPV);
    ListPFim->setObjectName(QStringLiteral("ListPFim"));
    pv->addWidget(ListPFim);
    pv->addStretch(1);
    corpo->addWidget(LayPV);

    // The kind buttons.
    LayFormas = faixaAliados(conteudo, "LayFormas");
    auto *fm = itensAliados(LayFormas);
    for (int i = 0; i < 5; ++i) {
        BoxMid[i] = new QWidget(LayFormas);
        // Names run from BoxMid04 for the first button to BoxMid08 for the fifth.
        BoxMid[i]->setObjectName(QStringLiteral("BoxMid%1").arg(i + 4, 2, 10, QLatin1Char('0')));
        auto *bl = new QHBoxLayout(BoxMid[i]);
        bl->setContentsMargins(0, 0, 0, 0);
        BtnKind[i] = new QToolButton(BoxMid[i]);
        BtnKind[i]->setObjectName(QLatin1String(kBotoesAliados[i].nome));
        BtnKind[i]->setText(QString::fromUtf8(kBotoesAliados[i].legenda));
        BtnKind[i]->setToolTip(QString::fromUtf8(kBotoesAliados[i].legenda));
        BtnKind[i]->setToolButtonStyle(Qt::ToolButtonTextOnly);
        bl->addWidget(BtnKind[i]);
        fm->addWidget(BoxMid[i]);
    }
    // The same kind of end marker for the kind buttons, read by layout().
    ListMFim = new QWidget(LayFormas);
    ListMFim->setObjectName(QStringLiteral("ListMFim"));
    fm->addWidget(ListMFim);
    fm->addStretch(1);
    corpo->addWidget(LayFormas);

    // The choice: source, creature, hit dice, template; the tuning block below it.
    LayCustom = new QWidget(conteudo);
    LayCustom->setObjectName(QStringLiteral("LayCustom"));
    auto *cu = new QVBoxLayout(LayCustom);
    cu->setContentsMargins(4, 0, 4, 0);
    auto *lista = linhaAliados(LayCustom, "LayLista");
    auto *ll = static_cast<QHBoxLayout *>(lista->layout());
    ll->addWidget(new QLabel(QStringLiteral("da Lista:"), lista));
    CmbLista = new QComboBox(lista);
    CmbLista->setObjectName(QStringLiteral("CmbLista"));
    CmbLista->setMinimumWidth(260);
    ll->addWidget(CmbLista);
    RecMod = new QWidget(lista);
    RecMod->setObjectName(QStringLiteral("RecMod"));
    auto *rm = new QHBoxLayout(RecMod);
    rm->setContentsMargins(0, 0, 0, 0);
    auto *lbMod = new QLabel(QStringLiteral("Modelo:"), RecMod);
    lbMod->setObjectName(QStringLiteral("LbMod"));
    rm->addWidget(lbMod);
    CmbMod = new QComboBox(RecMod);
    CmbMod->setObjectName(QStringLiteral("CmbMod"));
    CmbMod->setMinimumWidth(140);
    rm->addWidget(CmbMod);
    // Hidden until a source offers templates. Constroi and CmbDVChange also read this state: a
    // hidden row means that no template applies, whatever the list holds.
    RecMod->hide();
    ll->addWidget(RecMod);
    ll->addStretch(1);
    cu->addWidget(lista);
    auto *cria = linhaAliados(LayCustom, "LayCria");
    auto *cl = static_cast<QHBoxLayout *>(cria->layout());
    cl->addWidget(new QLabel(QStringLiteral("Criatura:"), cria));
    CmbCria = new QComboBox(cria);
    CmbCria->setObjectName(QStringLiteral("CmbCria"));
    CmbCria->setMinimumWidth(260);
    cl->addWidget(CmbCria);
    BtnCustom = new QToolButton(cria);
    BtnCustom->setObjectName(QStringLiteral("BtnCustom"));
    BtnCustom->setArrowType(Qt::DownArrow);
    BtnCustom->setToolTip(QStringLiteral("Ajustar a criatura"));
    cl->addWidget(BtnCustom);
    cl->addWidget(new QLabel(QStringLiteral("DV:"), cria));
    CmbDV = new QComboBox(cria);
    CmbDV->setObjectName(QStringLiteral("CmbDV"));
    CmbDV->setMinimumWidth(60);
    cl->addWidget(CmbDV);
    cl->addStretch(1);
    cu->addWidget(cria);
    LayCstAdd = new QWidget(LayCustom);
    LayCstAdd->setObjectName(QStringLiteral("LayCstAdd"));
    auto *cst = new QVBoxLayout(LayCstAdd);
    cst->setContentsMargins(0, 0, 0, 0);
    cst->setSpacing(2);
    auto *linhaNome = linhaAliados(LayCstAdd, "LayNome");
    auto *ca = static_cast<QHBoxLayout *>(linhaNome->layout());
    ca->addWidget(new QLabel(QStringLiteral("Nome:"), linhaNome));
    EdtNome = new QLineEdit(linhaNome);
    EdtNome->setObjectName(QStringLiteral("EdtNome"));
    EdtNome->setMinimumWidth(160);
    ca->addWidget(EdtNome);
    const char *atributos[6] = {"EdtFor", "EdtDes", "EdtCon", "EdtInt", "EdtSab", "EdtCar"};
    const char *rotulos[6] = {"For:", "Des:", "Con:", "Int:", "Sab:", "Car:"};
    for (int i = 0; i < 6; ++i) {
        ca->addWidget(new QLabel(QLatin1String(rotulos[i]), linhaNome));
        EdtAtr[i] = new QLineEdit(linhaNome);
        EdtAtr[i]->setObjectName(QLatin1String(atributos[i]));
        EdtAtr[i]->setFixedWidth(40);
        Campos::Numerico(EdtAtr[i], 0, 99);
        ca->addWidget(EdtAtr[i]);
    }
    ca->addStretch(1);
    cst->addWidget(linhaNome);
    auto *linhaEquipo = linhaAliados(LayCstAdd, "LayEquipo");
    auto *eq = static_cast<QHBoxLayout *>(linhaEquipo->layout());
    LayARD = new QWidget(linhaEquipo);
    LayARD->setObjectName(QStringLiteral("LayARD"));
    auto *ard = new QHBoxLayout(LayARD);
    ard->setContentsMargins(0, 0, 0, 0);
    ard->addWidget(new QLabel(QStringLiteral("Armadura:"), LayARD));
    CmbARD = new QComboBox(LayARD);
    CmbARD->setObjectName(QStringLiteral("CmbARD"));
    CmbARD->setMinimumWidth(140);
    CmbARDBON = new QComboBox(LayARD);
    CmbARDBON->setObjectName(QStringLiteral("CmbARDBON"));
    // The index is the stored value: "OP" is 0 and "+3" is 3. BtnSalvarClick saves currentIndex
    // and restaura puts the index back, so the order of these entries is part of the saved data.
    CmbARDBON->addItems({QStringLiteral("OP"), QStringLiteral("+1"), QStringLiteral("+2"), QStringLiteral("+3"),
                         QStringLiteral("+4"), QStringLiteral("+5")});
    CmbARDBON->setCurrentIndex(-1);
    ard->addWidget(CmbARD);
    ard->addWidget(CmbARDBON);
    eq->addWidget(LayARD);
    LayCLA = new QWidget(linhaEquipo);
    LayCLA->setObjectName(QStringLiteral("LayCLA"));
    auto *cla = new QHBoxLayout(LayCLA);
    cla->setContentsMargins(0, 0, 0, 0);
    cla->addWidget(new QLabel(QStringLiteral("Classe:"), LayCLA));
    CmbCLA = new QComboBox(LayCLA);
    CmbCLA->setObjectName(QStringLiteral("CmbCLA"));
    CmbCLA->setMinimumWidth(120);
    cla->addWidget(CmbCLA);
    eq->addWidget(LayCLA);
    eq->addStretch(1);
    cst->addWidget(linhaEquipo);
    // Skills: a skill, its ranks, its racial bonus and the points spent of those available.
    LayPRC = linhaAliados(LayCstAdd, "LayPRC");
    auto *prc = static_cast<QHBoxLayout *>(LayPRC->layout());
    prc->addWidget(new QLabel(QStringLiteral("Perícia:"), LayPRC));
    CmbPRC = new QComboBox(LayPRC);
    CmbPRC->setObjectName(QStringLiteral("CmbPRC"));
    CmbPRC->setMinimumWidth(220);
    CmbPRC->addItems(NomesPericias());
    // Filling an empty combo box selects its first entry, so the selection is taken away again.
    CmbPRC->setCurrentIndex(-1);
    prc->addWidget(CmbPRC);
    prc->addWidget(new QLabel(QStringLiteral("Grd"), LayPRC));
    EdtGrd = new QLineEdit(LayPRC);
    EdtGrd->setObjectName(QStringLiteral("EdtGrd"));
    EdtGrd->setFixedWidth(40);
    Campos::Numerico(EdtGrd, 0, 99);
    prc->addWidget(EdtGrd);
    LbPrcRac = new QLabel(LayPRC);
    LbPrcRac->setObjectName(QStringLiteral("LbPrcRac"));
    // Shown by CmbPRCChange only when the skill's racial text contains a digit.
    LbPrcRac->hide();
    prc->addWidget(LbPrcRac);
    LbPrc = new QLabel(LayPRC);
    LbPrc->setObjectName(QStringLiteral("LbPrc"));
    prc->addWidget(LbPrc);
    prc->addStretch(1);
    cst->addWidget(LayPRC);
    // Feats: the slot, its feat and the feat's type text.
    LayTAL = linhaAliados(LayCstAdd, "LayTAL");
    auto *tal = static_cast<QHBoxLayout *>(LayTAL->layout());
    tal->addWidget(new QLabel(QStringLiteral("Talentos:"), LayTAL));
    CmbNTal = new QComboBox(LayTAL);
    CmbNTal->setObjectName(QStringLiteral("CmbNTal"));
    CmbNTal->setToolTip(QStringLiteral("Espaços de talento da criatura"));
    tal->addWidget(CmbNTal);
    tal->addWidget(new QLabel(QStringLiteral("Talento:"), LayTAL));
    CmbTAL = new QComboBox(LayTAL);
    CmbTAL->setObjectName(QStringLiteral("CmbTAL"));
    CmbTAL->setMinimumWidth(220);
    tal->addWidget(CmbTAL);
    tal->addWidget(new QLabel(QStringLiteral("Tipo"), LayTAL));
    EdtTalTp = new QLineEdit(LayTAL);
    EdtTalTp->setObjectName(QStringLiteral("EdtTalTp"));
    EdtTalTp->setFixedWidth(120);
    tal->addWidget(EdtTalTp);
    tal->addStretch(1);
    cst->addWidget(LayTAL);
    LayCstAdd->hide();
    cu->addWidget(LayCstAdd);
    corpo->addWidget(LayCustom);

    WBAliados = new TPaginaLeitura(conteudo);
    WBAliados->setObjectName(QStringLiteral("WBAliados"));
    WBAliados->setMinimumHeight(240);
    corpo->addWidget(WBAliados, 1);

    LaySalvar = linhaAliados(conteudo, "LaySalvar");
    BtnSalvar = new QToolButton(LaySalvar);
    BtnSalvar->setObjectName(QStringLiteral("BtnSalvar"));
    BtnSalvar->setText(QStringLiteral("Salvar / Favoritar"));
    LaySalvar->layout()->addWidget(BtnSalvar);
    LaySalvar->hide();
    corpo->addWidget(LaySalvar);

    Raiz()->addWidget(Aparencia::Rolagem(conteudo, this), 1);

    CriaAguarde();

    Temporizadores(250, 250);

    connect(BtnRefresh, &QToolButton::clicked, this, &TFrmAliados::BtnRefreshClick);
    connect(EdtPV, &QLineEdit::returnPressed, this, &TFrmAliados::EdtPVEnter);
    for (int i = 0; i < 5; ++i) {
        // The index is captured by value; the loop variable is gone by the time of the click.
        connect(BtnKind[i], &QToolButton::clicked, this, [this, i] { BtnKindClick(QLatin1String(kBotoesAliados[i].nome)); });
        PersonagemUi::RetornoToque(BtnKind[i]);
    }
    PersonagemUi::RetornoToque(BtnRefresh);
    // currentIndexChanged fires for changes made by code as well as by the user, so code that sets
    // these boxes needs a blocker or the session flags.
    connect(CmbLista, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbListaChange);
    connect(ChkAllAni, &QCheckBox::toggled, this, &TFrmAliados::CmbListaChange);
    connect(ChkAllCri, &QCheckBox::toggled, this, &TFrmAliados::CmbListaChange);
    connect(CmbCria, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbCriaChange);
    connect(CmbDV, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbDVChange);
    // textEdited fires for typing only, so the setText calls that fill the attribute boxes do not
    // start a rebuild.
    for (QLineEdit *e : EdtAtr)
        connect(e, &QLineEdit::textEdited, this, &TFrmAliados::CmbDVChange);
    connect(CmbARD, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbDVChange);
    connect(CmbARDBON, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbDVChange);
    connect(CmbMod, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbModChange);
    connect(CmbCLA, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbCLAChange);
    connect(EdtNome, &QLineEdit::textEdited, this, &TFrmAliados::EdtNomeChange);
    connect(CmbPRC, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbPRCChange);
    connect(EdtGrd, &QLineEdit::textEdited, this, &TFrmAliados::EdtGrdChange);
    connect(CmbNTal, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbNTalChange);
    connect(CmbTAL, &QComboBox::currentIndexChanged, this, &TFrmAliados::CmbTALChange);
    // The type text is taken on Enter or when the box loses focus, not at each key, so half a word
    // is not built into the ally.
    connect(EdtTalTp, &QLineEdit::editingFinished, this, &TFrmAliados::CmbTALChange);
    EdtTalTp->installEventFilter(this);
    connect(BtnCustom, &QToolButton::clicked, this, &TFrmAliados::BtnCustomClick);
    connect(BtnSalvar, &QToolButton::clicked, this, &TFrmAliados::BtnSalvarClick);

    layout(false);
    resize(1024, 700);
}

TFrmAliados::~TFrmAliados()
{
    // Drops both answers to question 150, which would otherwise call into a destroyed page.
    Respostas().Remover(QStringLiteral("FrmAliados"));
    // Clears the global only when it points to this object, so destroying a second page does not
    // lose the main one.
    if (FrmAliados == this)
        FrmAliados = nullptr;
}

// --- IFormAliado.

QString TFrmAliados::DadosVida() { return CmbDV->currentText(); }
QString TFrmAliados::Modelo() { return CmbMod->currentText(); }
QString TFrmAliados::Armadura() { return CmbARD->currentText(); }
QString TFrmAliados::BonusArmadura() { return CmbARDBON->currentText(); }
// Order For, Des, Con, Int, Sab, Car; an index outside 0 to 5 gives an empty text instead of
// reading past the array.
QString TFrmAliados::Atributo(int i) { return i >= 0 && i < 6 ? EdtAtr[i]->text() : QString(); }
QString TFrmAliados::Nome() { return EdtNome->text(); }
bool TFrmAliados::ListaSelecionada() { return CmbLista->currentIndex() >= 0; }
bool TFrmAliados::CriaturaSelecionada() { return CmbCria->currentIndex() >= 0; }

void TFrmAliados::Alerta(const QString &texto)
{
    if (Ligacoes().Alerta)
        Ligacoes().Alerta(texto);
}

// The saved "current/maximum" text of the chosen source, empty while no source is chosen.
QString TFrmAliados::RegistroPV() { return fonteAliado.isEmpty() ? QString() : leFicha(fonteAliado, QStringLiteral("PV")); }

void TFrmAliados::MostraPV(const QString &texto)
{
    const QSignalBlocker b(EdtPV);
    EdtPV->setText(texto);
}

void TFrmAliados::MostraPagina(const QString &html, const QStringList &imagens)
{
    QList<QUrl> urls;
    for (const QString &i : imagens)
        urls << QUrl(i);
    WBAliados->MostrarTexto(html, urls);
}

void TFrmAliados::MostraPontosPericia(const QString &texto) { LbPrc->setText(texto); }

// Shows or hides the button as told, while the version without arguments works the answer out
// through FimTurno.
void TFrmAliados::MostraFimTurno(bool visivel) { LayGuia->BoxTurno[1]->setVisible(visivel); }

void TFrmAliados::IniciaRedimensionamento() { TResize->start(); }

QString TFrmAliados::leFicha(const QString &secao, const QString &chave) const
{
    return Ligacoes().LeFicha ? Ligacoes().LeFicha(secao, chave) : QString();
}

void TFrmAliados::EdtPVEnter()
{
    // Ignores an Enter that arrives while the setter is still editing the box.
    if (m_pv->Editando())
        return;
    TLigacoesAliados &l = Ligacoes();
    // A refused value leaves its mark beside the field and the sheet is not saved. After an
    // accepted one the mark is cleared, then the whole sheet is written, and a failed write is
    // reported while the box keeps the new value.
    if (!m_pv->Digitado())
        return;
    Campos::Limpar(EdtPV);
    if (l.GravaFicha && !l.GravaFicha() && l.Erro)
        l.Erro(QStringLiteral("Os pontos de vida do aliado não foram gravados na ficha."));
}

void TFrmAliados::MontaCom(IMestreAliado *mestreAliado, IRepositorioAtivos *ativos)
{
    // The new builder starts with its own entry: what the previous one had loaded goes with it, so
    // a creature must be chosen again before Remonta does anything.
    m_monta = std::make_unique<TMontaAliado>(*this, mestreAliado, ativos);
}

void TFrmAliados::Remonta()
{
    // Nothing to rebuild before a creature was loaded into the build.
    if (m_monta->entrada.registro.isEmpty())
        return;
    // Builds again from what the builder already holds. Unlike Constroi, it does not collect the
    // controls.
    m_monta->Remonta();
    MostraFimTurno();
}

// --- Showing.

void TFrmAliados::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored; the page is already prepared then and is not loaded again.
    if (!event->spontaneous())
        FormShow();
}

// Prepares the window and leaves the heavy work to TShow, so the page can paint its waiting panel
// first. The first show starts at stage 1, which fills the lists; later ones go straight to stage
// 4 and rebuild the ally.
void TFrmAliados::FormShow()
{
    TTracoAliados t(QStringLiteral("FormShow"));
    TSessao &s = Sessao();
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + EstadoPersonagem().PerNome);
    // Other code reads the calling page and the origin from the session, so both are claimed at
    // each show and not only at creation.
    s.CallingFormName = QStringLiteral("FrmAliados");
    s.OrgPDJ = QStringLiteral("Aliados");
    if (m_primeira) {
        MostraAguarde();
        WBAliados->hide();
        lblStatus->setText(QStringLiteral("Montando"));
        estagio = 1;
    } else {
        estagio = 4;
    }
    LayGuia->Habilita();
    TShow->start();
}

void TFrmAliados::colapsa()
{
    LayCstAdd->hide();
    BtnCustom->setArrowType(Qt::DownArrow);
}

// The kind button of the ally kind, or the ally rebuilt; the introduction when neither.
void TFrmAliados::kindOuRemonta(bool introducao)
{
    // A kind with a button is replayed as if pressed, which also reloads its favourite. Only a
    // kind without one falls back to rebuilding the present selection, and the introduction
    // appears when the caller asked for it and nothing is selected.
    const QString botao = Aliados::BotaoDoTipo(tipoAliado);
    if (!botao.isEmpty())
        BtnKindClick(botao);
    else if (ListaSelecionada() && CriaturaSelecionada())
        Remonta();
    else if (introducao)
        Introducao();
}

// One stage per tick. On a first show the stage goes from 1, which fills the lists, to 2, which
// builds the ally, and rests at 4. Stages 2 and 4 do not restart the timer, so the sequence ends
// there until the next FormShow.
void TFrmAliados::TShowTimer()
{
    TShow->stop();
    TTracoAliados t(QStringLiteral("TShowTimer (%1)").arg(estagio));
    TSessao &s = Sessao();
    TLigacoesAliados &l = Ligacoes();
    colapsa();
    const bool campanha = Guia::NaCampanha(s.vID_CMP);
    // Tested in this order: a stage set during the tick runs at the next tick.
    if (estagio == 4) {
        // Held during the rebuild so that tuning handlers ignore what the page changes itself.
        // CmbListaChange sets and lowers the flag on its own when the kind button leads to it.
        s.vMontando = true;
        kindOuRemonta(false);
        s.vMontando = false;
        MostraFimTurno();
        s.OrgPDJ = QStringLiteral("Aliados");
        WBAliados->show();
        PAguarde->hide();
        BoxMid03->setVisible(campanha);
        // From here on the user's list changes are accepted, and only then is the sheet's poller
        // started again.
        s.FormReady = true;
        if (l.Retornos)
            l.Retornos(EtapasMontagem::RetornoNormal);
    }
    if (estagio == 2) {
        BoxMid03->setVisible(campanha);
        s.vMontando = true;
        kindOuRemonta(true);
        s.vMontando = false;
        MostraFimTurno();
        s.OrgPDJ = QStringLiteral("Aliados");
        // Set before the layout, so the next show takes the short path.
        estagio = 4;
        BtnRedzClick();
        s.FormReady = true;
        WBAliados->show();
        PAguarde->hide();
        // A second layout follows the first one because the page and its boxes have become visible
        // in between.
        TResize->start();
        if (l.Retornos)
            l.Retornos(EtapasMontagem::RetornoNormal);
    }
    if (estagio == 1) {
        {
            // Emptying the list would otherwise run CmbCriaChange.
            const QSignalBlocker b(CmbCria);
            CmbCria->clear();
        }
        MontaListas();
        m_primeira = false;
        estagio = 2;
        lblStatus->setText(QStringLiteral("Ajustando Tamanhos"));
        // Going back to the event loop lets the new status text appear before the slower stage 2.
        TShow->start();
    }
    // Raises the waiting panel, makes the strip compact and hands over to stage 1 at the next
    // tick.
    if (estagio == 0) {
        PAguarde->show();
        PAguarde->raise();
        estagio = 1;
        BtnRedzClick();
        lblStatus->setText(QStringLiteral("Gerando Listas"));
        TShow->start();
    }
    Uteis::Trace(QStringLiteral("TFrmAliados.TShowTimer_End (%1)").arg(estagio));
}

void TFrmAliados::Introducao()
{
    // The BuildPage calls add to one page: "Iniciar" opens it, and FecharPagina at the end closes
    // it and returns the text to show.
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Aliados:"),
                     QStringLiteral("Diversas classes se beneficiam de aliados específicos, como Familiares, Companheiros e "
                                    "Montarias Especiais, Também sendo possível estipular animais de estimação, criaturas "
                                    "controladas e invocações."));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Salvar / Favoritar"),
                     QStringLiteral("Ao Salvar as estatísticas o mestre poderá incluir o aliado nas iniciativas, também "
                                    "possibilitará torná-lo alvo de magias tanto benéficas quanto maléficas, é possível "
                                    "salvar as estatísticas de apenas um de cada modelo."));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QString(),
                     QStringLiteral("A critério do mestre estes podem ser incluídos no bloco das iniciativas e agindo ou "
                                    "junto com seu mestre ou em um turno separado."));
    WBAliados->MostrarTexto(Uteis::FecharPagina());
}

// The campaign's turn may hold the ally's key alone or with the prefix: for key X both "X" and
// "ALI_X" match. The blank test comes first because an empty turn would otherwise equal an empty
// key and offer the button with no ally built.
bool TFrmAliados::FimTurno() const
{
    const QString chave = EstadoAliado().chave.trimmed();
    if (chave.isEmpty() || !Ligacoes().Turno)
        return false;
    const QString turno = Ligacoes().Turno().trimmed();
    return turno == chave || turno == QStringLiteral("ALI_") + chave;
}

void TFrmAliados::MostraFimTurno() { LayGuia->BoxTurno[1]->setVisible(FimTurno()); }

// --- Layouts.

bool TFrmAliados::Expandido() const { return LayGuia->Expandido(); }

// Sizes the two strips from one unit, b, which depends on the width and the mode and is kept at 8
// or more. With b at 48, a box is 48 by 48 compact and 148 by 48 expanded, and its button is 2
// pixels smaller each way.
void TFrmAliados::layout(bool expandido)
{
    const bool medieval = Sessao().vTema == Temas::Medieval;
    const int largura = width();
    LayGuia->Layout(expandido, largura);
    const int b = std::max(8, Ficha::UnidadeFaixa(largura, expandido));
    // Run twice: the end markers move when the boxes get their new sizes and captions, so the
    // heights are worked out again at the end.
    const auto alturas = [&] {
        LayPV->setFixedHeight(Ficha::AlturaFaixa(b, ListPFim->x(), largura));
        LayFormas->setFixedHeight(Ficha::AlturaFaixa(b, ListMFim->x(), largura));
    };
    alturas();
    BoxMid03->setFixedSize(expandido ? b + 100 : b, b);
    BtnRefresh->setFixedSize((expandido ? b + 100 : b) - 2, b - 2);
    for (int i = 0; i < 5; ++i) {
        BoxMid[i]->setFixedSize(expandido ? b + 100 : b, b);
        BtnKind[i]->setFixedSize((expandido ? b + 100 : b) - 2, b - 2);
        // Compact, the caption's first word, shortened with an ellipsis when even that does
        // not fit the square.
        const QString legenda = QString::fromUtf8(kBotoesAliados[i].legenda);
        // "Animais ou Controles" becomes "Animais" in the compact layout; the full caption stays
        // in the tooltip.
        const QString texto = expandido ? legenda : legenda.section(QLatin1Char(' '), 0, 0);
        BtnKind[i]->setText(BtnKind[i]->fontMetrics().elidedText(texto, Qt::ElideRight, BtnKind[i]->width() - 18));
    }
    BtnRefresh->setText(BtnRefresh->fontMetrics().elidedText(QStringLiteral("Atualizar"), Qt::ElideRight, BtnRefresh->width() - 18));
    const QString cor = medieval ? QStringLiteral("background: #D99C6F; border: 1px solid #8B4513;")
                                 : QStringLiteral("background: #ECE9E1; border: 1px solid #000000;");
    // The selector names the frame because a QLabel is a QFrame too: a plain QFrame rule would
    // also draw the border around the "PV Atual:" label inside.
    Rectangle01->setStyleSheet(QStringLiteral("QFrame#Rectangle01 { %1 border-radius: %2px; }")
                                   .arg(cor)
                                   .arg(Ficha::Raio(b - 4, medieval)));
    alturas();
}

void TFrmAliados::BtnExpClick()
{
    layout(true);
    // The wider kind buttons widen the window, as far as the screen allows, rather than
    // push the page sideways.
    if (isVisible())
        Aparencia::AmpliarAoConteudo(this);
}

void TFrmAliados::BtnRedzClick() { layout(false); }

void TFrmAliados::TResizeTimer()
{
    // Stopping here makes each start of the timer worth one run, so a burst of resizes that
    // restarts it ends in a single layout.
    TResize->stop();
    Aparencia::GetSize(this);
    // The expand button is shown while the strip is compact, so its visibility tells which mode to
    // lay out again at the new width.
    layout(!LayGuia->BtnExp->isVisible());
}

// --- Kinds and candidates.

void TFrmAliados::BtnKindClick(const QString &botao)
{
    TTracoAliados t(botao + QStringLiteral("Click"));
    TLigacoesAliados &l = Ligacoes();
    // Starts the chain for a kind: sources into CmbLista, then one selection, whose change handler
    // loads the rest. The favourite saved for the kind decides that selection when there is one.
    tipoAliado = Aliados::TipoDoBotao(botao);
    // The first button serves two kinds, so the source left by an earlier choice is dropped before
    // looking for a favourite.
    if (botao == QLatin1String("BtnANM"))
        fonteAliado.clear();
    colapsa();
    const Aliados::TMestreCandidatos m = mestre ? mestre() : Aliados::TMestreCandidatos();
    QStringList fontes;
    // When the sources cannot be read the error is logged and the list stays empty, which ends in
    // the clean-up at the bottom.
    try {
        fontes = Aliados::Fontes(tipoAliado, m, l.FontesCampanha ? l.FontesCampanha() : QString());
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.") + botao + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    const auto le = [&](const QString &secao, const QString &chave) {
        return l.LeFicha ? l.LeFicha(secao, chave) : QString();
    };
    {
        // The list and the boxes are set first; the one selection below runs the change.
        const QSignalBlocker b1(CmbLista), b2(ChkAllAni), b3(ChkAllCri);
        CmbLista->clear();
        CmbLista->addItems(fontes);
        CmbLista->setCurrentIndex(-1);
        ChkAllAni->setChecked(le(tipoAliado, QStringLiteral("AllAni")) == QLatin1String("True"));
        ChkAllCri->setChecked(le(tipoAliado, QStringLiteral("AllCri")) == QLatin1String("True"));
    }
    QString favorito = le(QStringLiteral("PetFavorito"), tipoAliado).trimmed();
    // The favourite is saved with underscores but listed with spaces, so it is translated before
    // the text search.
    if (favorito == QStringLiteral("Animal_de_Estimação"))
        favorito = QStringLiteral("Animal de Estimação");
    // With no favourite the choice depends on the button: animals try the favourite of "Controle",
    // the companion takes the source of its own name, and familiar and mount take the first
    // source. Summoning selects nothing and waits for the user.
    if (favorito.isEmpty()) {
        if (botao == QLatin1String("BtnANM")) {
            tipoAliado = QStringLiteral("Controle");
            favorito = le(QStringLiteral("PetFavorito"), tipoAliado).trimmed();
            selecionaTextoAliados(CmbLista, favorito);
        } else if (botao == QLatin1String("BtnCOM")) {
            selecionaTextoAliados(CmbLista, QStringLiteral("Companheiro Animal"));
        } else if (botao == QLatin1String("BtnFAM") || botao == QLatin1String("BtnMON")) {
            CmbLista->setCurrentIndex(CmbLista->count() > 0 ? 0 : -1);
        }
    } else {
        selecionaTextoAliados(CmbLista, favorito);
    }
    // No source chosen: nothing of the kind pressed before stays selected or shown.
    if (CmbLista->currentIndex() < 0) {
        // The blocker keeps CmbCriaChange out while the creature goes. With the record empty
        // Remonta does nothing, and with m_criatura empty BtnSalvarClick refuses to save.
        const QSignalBlocker b(CmbCria);
        CmbCria->clear();
        m_criatura.clear();
        m_monta->entrada.registro.clear();
        LaySalvar->hide();
        MostraPagina(QString(), {});
    }
}

// Also the handler of the two check boxes, which change the candidates of the same source. It
// fills creatures and templates, then selects the creature saved for the source, and that
// selection continues in CmbCriaChange.
void TFrmAliados::CmbListaChange()
{
    TSessao &s = Sessao();
    TLigacoesAliados &l = Ligacoes();
    // Selections made before the page is ready are ignored. RecuperaAliado raises FormReady for a
    // moment for this reason.
    if (s.Crinado || !s.FormReady)
        return;
    if (CmbLista->currentIndex() < 0) {
        const QSignalBlocker b(CmbCria);
        CmbCria->setCurrentIndex(-1);
        return;
    }
    TTracoAliados t(QStringLiteral("CmbListaChange"));
    s.vMontando = true;
    LaySalvar->hide();
    fonteAliado = CmbLista->currentText();
    Aliados::TCandidatos c;
    // The search may answer with another source or kind than the one shown, and those returned
    // values are the ones used as record keys afterwards. On failure the source's stored name is
    // worked out separately, so the saved creature can still be looked up.
    try {
        c = Aliados::Candidatos(fonteAliado, tipoAliado, mestre ? mestre() : Aliados::TMestreCandidatos(),
                                ChkAllAni->isChecked(), ChkAllCri->isChecked(),
                                l.FontesCampanha ? l.FontesCampanha() : QString());
    } catch (const std::exception &e) {
        // A source whose rules row cannot run offers nothing.
        Uteis::AppendError(QStringLiteral("TFrmAliados.CmbListaChange: ") + QString::fromUtf8(e.what()));
        c.fonte = Aliados::FonteGravada(fonteAliado);
        c.tipo = tipoAliado;
    }
    fonteAliado = c.fonte;
    tipoAliado = c.tipo;
    {
        const QSignalBlocker b(CmbCria), b2(CmbMod);
        CmbCria->clear();
        if (c.nenhum)
            CmbCria->addItem(QStringLiteral("Nenhum"));
        CmbCria->addItems(c.criaturas);
        // When the source itself is the only candidate it is the last entry: with "Nenhum" before
        // it, index 1 is selected.
        CmbCria->setCurrentIndex(c.soFonte ? CmbCria->count() - 1 : -1);
        CmbMod->clear();
        // The blank first entry stands for no template, so other methods test for an index above
        // 0.
        CmbMod->addItem(QString());
        CmbMod->addItems(c.modelos);
        RecMod->setVisible(c.mostraModelo);
    }
    // Must be lowered before the selection below, because CmbCriaChange returns at once while it
    // is set.
    s.vMontando = false;
    const QString salva = l.LeFicha ? l.LeFicha(fonteAliado, QStringLiteral("Raça")).trimmed() : QString();
    // Setting the index a box already has emits no signal. A source selected under the blocker at
    // index 0, with nothing saved, would stay at 0 unbuilt, so the handler is called directly.
    // When the index does change, the signal does the work and the comparison prevents a second
    // load.
    const int antes = CmbCria->currentIndex();
    if (!salva.isEmpty())
        CmbCria->setCurrentIndex(CmbCria->findText(salva));
    else if (!c.soFonte)
        CmbCria->setCurrentIndex(-1);
    if (CmbCria->currentIndex() == antes && antes >= 0)
        CmbCriaChange();
}

void TFrmAliados::MontaListas()
{
    // Filling and clearing these boxes must not be taken for a choice by the user.
    const QSignalBlocker b1(CmbCLA), b2(CmbARD), b3(CmbTAL);
    CmbCLA->clear();
    CmbARD->clear();
    CmbTAL->clear();
    // The three lists share one try: a failure in the first leaves the later ones empty too, and
    // the page goes on with what it has.
    try {
        CmbCLA->addItems(Aliados::ClassesIniciais());
        CmbARD->addItems(Aliados::Armaduras());
        CmbTAL->addItems(Aliados::TalentosLista());
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.MontaListas: ") + QString::fromUtf8(e.what()));
    }
    CmbCLA->setCurrentIndex(-1);
    CmbARD->setCurrentIndex(-1);
    CmbTAL->setCurrentIndex(-1);
    // Set even after a failure, so RecuperaAliado does not fill the lists again; the first show of
    // the page does.
    m_listas = true;
}

// Collects the controls into the arguments and the builder's entry, then builds. The record,
// talents and saved values must already be in the entry, which CmbCriaChange sees to. A failed
// build is logged and the end-turn button is still brought up to date.
void TFrmAliados::Constroi()
{
    TArgumentosAliado a;
    a.qtdDv = CmbDV->currentText();
    // isHidden asks whether the row itself was hidden. isVisible would be false for a whole page
    // not on screen, and the ally can be built while the page is hidden.
    a.modelo = !RecMod->isHidden() && CmbMod->currentIndex() > 0 ? CmbMod->currentText() : QString();
    for (int i = 0; i < 6; ++i)
        a.atributos[i] = EdtAtr[i]->text();
    a.armadura = CmbARD->currentIndex() >= 0 ? CmbARD->currentText() : QString();
    a.bonus = CmbARDBON->currentIndex() >= 0 ? CmbARDBON->currentText() : QString();
    TEntradaAliado &e = m_monta->entrada;
    e.tipo = tipoAliado;
    e.fonte = fonteAliado;
    e.registroClasse = Aliados::RegistroClasse(CmbCLA->currentIndex() >= 0 ? CmbCLA->currentText() : QString());
    try {
        m_monta->MontaMON(a);
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.MontaMON: ") + QString::fromUtf8(ex.what()));
    }
    MostraFimTurno();
}

// Loads the chosen creature and builds it in one go. Controls are emptied first, then filled from
// the saved ally of this source or from the catalogue, and Constroi runs last. vMontando is
// lowered by hand on each way out after it was raised; a new early return must do the same, or
// later changes are ignored.
void TFrmAliados::CmbCriaChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || CmbCria->currentIndex() < 0)
        return;
    TTracoAliados t(QStringLiteral("CmbCriaChange"));
    LaySalvar->show();
    s.vMontando = true;
    {
        // These blockers last for the whole block, so selecting a template, class or armour below
        // does not start a build on half-filled controls.
        const QSignalBlocker b1(CmbMod), b2(CmbARD), b3(CmbARDBON), b4(CmbNTal), b5(CmbDV), b6(CmbCLA), b7(CmbPRC), b8(CmbTAL);
        for (QComboBox *c : {CmbMod, CmbARD, CmbARDBON, CmbNTal, CmbPRC, CmbTAL})
            c->setCurrentIndex(-1);
        EdtNome->clear();
        EdtGrd->clear();
        EdtTalTp->clear();
        LbPrcRac->hide();
        for (QLineEdit *e : EdtAtr)
            e->clear();
        // A fresh table, so ranks given to the previous creature do not pass to this one.
        m_pericias = QVector<QStringList>(60, QStringList(10));
        TEntradaAliado &e = m_monta->entrada;
        // Fifty slots of three texts: feat id, name and type. A slot whose id has no digits counts
        // as free.
        e.talentos = QVector<QStringList>(50, QStringList{QString(), QString(), QString()});
        if (CmbCria->currentText() == QLatin1String("Nenhum")) {
            // No creature: nothing is built and the page stays as it is.
            e.registro.clear();
            e.registroClasse.clear();
            m_criatura.clear();
            CmbDV->clear();
            CmbCLA->setCurrentIndex(-1);
            s.vMontando = false;
            return;
        }
        // The saved ally of this source comes back as it was saved: its skills are the record's
        // alone, not the catalogue's again.
        const bool salva = leFicha(fonteAliado, QStringLiteral("Raça")).trimmed() == CmbCria->currentText().trimmed();
        Aliados::TCriaturaCarregada c;
        // A failure is logged and not passed on. If the creature itself failed to load the branch
        // below ends the method; if only its skill table failed, the creature is kept and loading
        // goes on.
        try {
            c = Aliados::CarregaCriatura(CmbCria->currentText());
            if (c.encontrada)
                Bestiario::TabelaPericias(m_pericias, c.registro.value(QStringLiteral("ID")).toLongLong(), !salva);
        } catch (const std::exception &ex) {
            Uteis::AppendError(QStringLiteral("TFrmAliados.CmbCriaChange: ") + QString::fromUtf8(ex.what()));
        }
        if (!c.encontrada) {
            // The entry is a source's own name (no condition) or a missing row: nothing to load.
            e.registro.clear();
            m_criatura.clear();
            CmbDV->clear();
            s.vMontando = false;
            return;
        }
        // Two copies with two uses: m_criatura is what the tuning and save handlers consult, and
        // the entry's record is what the builder works on.
        m_criatura = c.registro;
        e.registro = c.registro;
        e.talentos = c.talentos;
        CmbDV->clear();
        CmbDV->addItems(Aliados::OpcoesDv(c.registro));
        CmbDV->setCurrentIndex(CmbDV->count() > 0 ? 0 : -1);
        // Hit dice and class levels together set the first number of feat slots: 4 dice and 2
        // levels count as 6.
        const double base = Criaturas::Real(c.registro.value(QStringLiteral("QTD_DV"))) +
                            Criaturas::Real(c.registro.value(QStringLiteral("NIV_CLA")));
        // Kept because CmbDVChange works the slots out again later, when this loaded creature is
        // gone.
        m_linhasA = c.linhasA;
        // Removes the old slot choice before mostraVagas, which would otherwise try to keep it.
        CmbNTal->setCurrentIndex(-1);
        mostraVagas(base);
        // The armour row appears only for creature types whose ARM_LEV is SIM, in any letter case.
        LayARD->setVisible(c.tipo.value(QStringLiteral("ARM_LEV")).trimmed().compare(QLatin1String("SIM"), Qt::CaseInsensitive) == 0);
        const bool porClasse = c.registro.value(QStringLiteral("PROG_CLAS")).trimmed() == QLatin1String("1");
        LayCLA->setVisible(porClasse);
        if (!porClasse)
            CmbCLA->setCurrentIndex(-1);
        // An Intelligence of 0 disables both the skill and the feat rows.
        const bool mente = Criaturas::Real(c.registro.value(QStringLiteral("INTELIGENCIA"))) != 0;
        LayPRC->setEnabled(mente);
        LayTAL->setEnabled(mente);
        if (salva) {
            // The saved ally brings its own hit dice, which may differ from the first option
            // selected above, so the slots are counted again after it.
            restaura();
            // A saved ally of more hit dice keeps the feat slots they bring.
            if (CmbDV->currentIndex() >= 0)
                mostraVagas(Criaturas::Real(CmbDV->currentText()));
        } else {
            // Catalogue scores first; for creatures whose scores follow a priority list they are
            // replaced just below.
            const std::array<QString, 6> caixas = Aliados::AtributosIniciais(c.registro);
            for (int i = 0; i < 6; ++i)
                EdtAtr[i]->setText(caixas[i]);
            CmbCLA->setCurrentIndex(c.classe.isEmpty() ? -1 : CmbCLA->findText(c.classe));
            if (!porClasse && c.classe.isEmpty())
                CmbCLA->setCurrentIndex(-1);
            if (Aliados::AtributosPorPrioridade(c.registro)) {
                // The priorities of the class in the box win. The creature's own are used only
                // when no class is selected, so the class must be chosen before this point.
                const QString prioridades =
                    CmbCLA->currentIndex() >= 0 ? Aliados::RegistroClasse(CmbCLA->currentText()).value(QStringLiteral("ATRIBUTOS"))
                                                : c.prioridades;
                const std::array<int, 6> v = Aliados::AtributosHumanoide(prioridades, c.registro);
                for (int i = 0; i < 6; ++i)
                    EdtAtr[i]->setText(QString::number(v[i]));
            }
            armaduraDaCriatura(c.registro.value(QStringLiteral("ID")).toLongLong());
        }
    }
    // Without a hit-die option there is nothing to build with; the focus goes to the box and the
    // build waits for CmbDVChange.
    if (CmbDV->currentIndex() < 0) {
        CmbDV->setFocus();
        s.vMontando = false;
        return;
    }
    // The blockers are gone by now but vMontando is still set, so changes to the tuning boxes
    // during the build are ignored.
    Constroi();
    s.vMontando = false;
}

// The first of the creature's items that is an armour of the list, with its enhancement.
void TFrmAliados::armaduraDaCriatura(qint64 id)
{
    // Stays empty if the items cannot be read; the loop then selects no armour and the creature is
    // built without one.
    QVector<QPair<QString, QString>> itens;
    try {
        itens = Aliados::ItensCriatura(id);
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.CmbCriaChange - armadura: ") + QString::fromUtf8(ex.what()));
    }
    for (const auto &[item, bonus] : itens) {
        // Blank item names are skipped before the search so they cannot match a blank entry of the
        // list.
        const int i = item.trimmed().isEmpty() ? -1 : CmbARD->findText(item);
        if (i < 0)
            continue;
        CmbARD->setCurrentIndex(i);
        const QString b = bonus.trimmed();
        // The stored text is tried as it is, so "OP" or "+2" match directly; a bare "2" is then
        // tried as "+2". A number with no entry, such as 7, leaves the enhancement unselected.
        int j = CmbARDBON->findText(b);
        if (j < 0 && b.toInt() >= 1)
            j = CmbARDBON->findText(QLatin1Char('+') + QString::number(b.toInt()));
        CmbARDBON->setCurrentIndex(j);
        return;
    }
}

// Refills the slots for a number of hit dice and keeps the chosen slot if it still exists. With
// index 3 chosen and only two slots left, the selection becomes -1. Labels start at 1 while the
// index, used as the row in the feat table, starts at 0.
void TFrmAliados::mostraVagas(double dadosVida)
{
    const int atual = CmbNTal->currentIndex();
    const QSignalBlocker b(CmbNTal);
    CmbNTal->clear();
    for (int i = 1; i <= Aliados::VagasTalento(dadosVida, m_linhasA); ++i)
        CmbNTal->addItem(QString::number(i));
    CmbNTal->setCurrentIndex(atual < CmbNTal->count() ? atual : -1);
}

// The saved ally of this source put back into the controls and the tables.
void TFrmAliados::restaura()
{
    // CmbCriaChange calls this with the boxes blocked and the tables emptied, so the values
    // replace the cleared ones and start no handler. A saved text no longer in its list leaves
    // that box unselected.
    const auto le = [this](const QString &chave) { return leFicha(fonteAliado, chave); };
    selecionaTextoAliados(CmbDV, le(QStringLiteral("DV")));
    EdtNome->setText(le(QStringLiteral("Nome")));
    static const char *const atributos[6] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
    for (int i = 0; i < 6; ++i)
        EdtAtr[i]->setText(le(QLatin1String(atributos[i])));
    selecionaTextoAliados(CmbMod, le(QStringLiteral("Modelo")));
    const QPair<QString, int> ard = Aliados::LeArmadura(le(QStringLiteral("ARD")));
    selecionaTextoAliados(CmbARD, ard.first);
    // The second part of the saved armour is an index into CmbARDBON and means nothing without an
    // armour name.
    CmbARDBON->setCurrentIndex(ard.first.isEmpty() ? -1 : ard.second);
    selecionaTextoAliados(CmbCLA, le(QStringLiteral("CLA")));
    // Both calls fill the existing tables in place, one on the page and one in the builder's
    // entry.
    Aliados::RestauraPericias(m_pericias, le);
    Aliados::RestauraTalentos(m_monta->entrada.talentos, le);
}

// The common end of the tuning handlers: name, class, template, skills and feats all come here
// after storing their own part. It adjusts the attributes to the hit dice, refreshes the slots and
// builds. The guard makes it do nothing until a real creature is loaded.
void TFrmAliados::CmbDVChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || CmbCria->currentIndex() < 0 || m_criatura.isEmpty())
        return;
    TTracoAliados t(QStringLiteral("CmbDVChange"));
    s.vMontando = true;
    if (CmbDV->currentIndex() < 0) {
        Alerta(QStringLiteral("Defina o dado de Vida"));
        CmbDV->setFocus();
        s.vMontando = false;
        return;
    }
    std::array<int, 6> caixas{};
    // A blank or non-numeric box counts as 0.
    for (int i = 0; i < 6; ++i)
        caixas[i] = EdtAtr[i]->text().trimmed().toInt();
    const bool modelo = !RecMod->isHidden() && CmbMod->currentIndex() > 0;
    const std::array<int, 6> novas = Aliados::AumentaAtributos(caixas, m_criatura, CmbDV->currentText(), modelo);
    // Written back only when the adjustment changed something, so the box being typed in keeps its
    // cursor otherwise. setText does not emit textEdited, so this starts no second build.
    if (novas != caixas)
        for (int i = 0; i < 6; ++i)
            EdtAtr[i]->setText(QString::number(novas[i]));
    // Advanced hit dice bring their feats: one more slot every third die.
    mostraVagas(Criaturas::Real(CmbDV->currentText()));
    Constroi();
    s.vMontando = false;
}

void TFrmAliados::CmbModChange()
{
    // The remaining guards, vMontando among them, are in CmbDVChange.
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    CmbDVChange();
}

void TFrmAliados::CmbCLAChange()
{
    if (Sessao().Crinado || Sessao().vMontando)
        return;
    CmbDVChange();
}

void TFrmAliados::EdtNomeChange()
{
    if (Sessao().Crinado || Sessao().vMontando)
        return;
    // Quotes and commas would break the ally's record and the initiative list.
    const QString limpo = Uteis::StripQuotesCommas(EdtNome->text());
    if (limpo != EdtNome->text()) {
        // The text is replaced only when something was removed, because setText moves the cursor
        // to the end.
        const QSignalBlocker b(EdtNome);
        EdtNome->setText(limpo);
    }
    CmbDVChange();
}

// Built once and kept. The text shown is also the key: IdPericia finds the skill's id from it, so
// the order here is free but the spelling is not.
QStringList TFrmAliados::NomesPericias()
{
    static const QStringList nomes = [] {
        QStringList r;
        for (const char *n :
             {"Abrir Fechadura", "Acrobacia", "Adestrar Animais", "Arte da Fuga", "Atuação", "Avaliação", "Blefar", "Cavalgar",
              "Concentração", "Conhecimento", "Conhecimento (Arcano)", "Conhecimento (Arquitetura e Engenharia)",
              "Conhecimento (Geografia)", "Conhecimento (História)", "Conhecimento (Local)", "Conhecimento (Marcial)",
              "Conhecimento (Masmorras)", "Conhecimento (Natureza)", "Conhecimento (Nobreza e Realeza)", "Conhecimento (Planos)",
              "Conhecimento (Religião)", "Cura", "Decifrar Escrita", "Diplomacia", "Disfarce", "Empatia com a Natureza",
              "Equilíbrio", "Escalar", "Esconder-se", "Falar Idioma", "Falsificação", "Foco em Iaijutsu", "Furtividade",
              "Hipinose", "Identificar Magia", "Intimidar", "Lucidez Onírica", "Natação", "Observar", "Obter Informação",
              "Ofícios", "Operar Mecanismo", "Ouvir", "Prestidigitação", "Procurar", "Profissão", "Saltar",
              "Sentir Motivação", "Sobrevivência", "Usar Cordas", "Usar Instrumento Mágico"})
            r << QString::fromUtf8(n);
        return r;
    }();
    return nomes;
}

// Only shows the stored row of the chosen skill and builds nothing. An unknown skill gives an
// empty row, whose columns read as empty texts.
void TFrmAliados::CmbPRCChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || CmbCria->currentIndex() < 0 || CmbPRC->currentIndex() < 0)
        return;
    s.vMontando = true;
    qlonglong id = 0;
    try {
        id = Aliados::IdPericia(CmbPRC->currentText());
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.CmbPRCChange: ") + QString::fromUtf8(e.what()));
    }
    // Id 0 is what a failed lookup leaves, and an id past the table has no row; both are treated
    // as no data.
    const QStringList linha = id > 0 && id < m_pericias.size() ? m_pericias[int(id)] : QStringList();
    EdtGrd->setText(linha.value(3));
    const QString racial = linha.value(6);
    LbPrcRac->setText(QStringLiteral("Racial: ") + racial);
    LbPrcRac->setVisible(std::any_of(racial.begin(), racial.end(), [](QChar c) { return c.isDigit(); }));
    s.vMontando = false;
}

// Stores the ranks in the skill's row and rebuilds at each key typed. An unknown skill changes
// nothing.
void TFrmAliados::EdtGrdChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || CmbCria->currentIndex() < 0 || CmbPRC->currentIndex() < 0)
        return;
    qlonglong id = 0;
    try {
        id = Aliados::IdPericia(CmbPRC->currentText());
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.EdtGrdChange: ") + QString::fromUtf8(e.what()));
    }
    if (id <= 0 || id >= m_pericias.size())
        return;
    QStringList &l = m_pericias[int(id)];
    // Makes sure columns 0 and 3 exist before they are assigned, as a loaded row may be shorter
    // than ten.
    while (l.size() < 10)
        l << QString();
    // Writing the id ties the row to its skill, also when it was empty until now.
    l[0] = QString::number(id);
    l[3] = EdtGrd->text().trimmed();
    CmbDVChange();
}

// Shows the feat held in the chosen slot, or empties the two controls when the slot is free.
void TFrmAliados::CmbNTalChange()
{
    TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || CmbCria->currentIndex() < 0 || CmbNTal->currentIndex() < 0)
        return;
    s.vMontando = true;
    const QStringList linha = m_monta->entrada.talentos.value(CmbNTal->currentIndex());
    if (!Uteis::DigitsOnly(linha.value(0)).isEmpty()) {
        CmbTAL->setCurrentIndex(CmbTAL->findText(linha.value(1)));
        EdtTalTp->setText(linha.value(2));
    } else {
        CmbTAL->setCurrentIndex(-1);
        EdtTalTp->clear();
    }
    // Lowered before the call, because CmbDVChange returns while it is set.
    s.vMontando = false;
    CmbDVChange();
}

// Runs for a new feat and also when the type text is finished, so both parts of the row are stored
// together. The slot's former feat is replaced.
void TFrmAliados::CmbTALChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || s.vMontando || CmbCria->currentIndex() < 0 || CmbTAL->currentIndex() < 0)
        return;
    QVector<QStringList> &tabela = m_monta->entrada.talentos;
    int slot = CmbNTal->currentIndex();
    if (slot < 0) {
        // No slot chosen: the first free one, never past the table.
        slot = -1;
        // Stops at the first row whose id has no digits: with rows 0 and 1 taken, the feat goes to
        // row 2. In a full table the search ends at -1 and nothing is stored.
        for (int i = 0; i < tabela.size() && slot < 0; ++i)
            if (Uteis::DigitsOnly(tabela[i].value(0)).isEmpty())
                slot = i;
    }
    if (slot < 0 || slot >= tabela.size())
        return;
    qlonglong id = 0;
    try {
        id = Aliados::IdTalento(CmbTAL->currentText());
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.CmbTALChange: ") + QString::fromUtf8(e.what()));
    }
    // A feat whose id was not found is not stored, since a row without an id would count as free.
    if (id <= 0)
        return;
    tabela[slot] = QStringList{QString::number(id), CmbTAL->currentText(), EdtTalTp->text()};
    CmbDVChange();
}

// Widens the type box to at least the feat list's width while it has the focus; EdtTalTpExit takes
// it back to 120.
void TFrmAliados::EdtTalTpEnter() { EdtTalTp->setFixedWidth(std::max(120, CmbTAL->width())); }

void TFrmAliados::EdtTalTpExit() { EdtTalTp->setFixedWidth(120); }

bool TFrmAliados::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == EdtTalTp && evento->type() == QEvent::FocusIn)
        EdtTalTpEnter();
    else if (objeto == EdtTalTp && evento->type() == QEvent::FocusOut)
        EdtTalTpExit();
    // The event is passed on after the width changes, so the line edit still handles its focus as
    // usual.
    return QWidget::eventFilter(objeto, evento);
}

void TFrmAliados::BtnCustomClick()
{
    const bool abre = !LayCstAdd->isVisible();
    LayCstAdd->setVisible(abre);
    BtnCustom->setArrowType(abre ? Qt::UpArrow : Qt::DownArrow);
}

// Collects the controls, tables and last built summaries into one record and lets
// Aliados::SalvaAliado write it through the services below. An empty answer means success; another
// text, or an exception, is logged and shown.
void TFrmAliados::BtnSalvarClick()
{
    TTracoAliados t(QStringLiteral("BtnSalvarClick"));
    TLigacoesAliados &l = Ligacoes();
    BtnSalvar->setEnabled(false);
    // Gives the button back on every way out, including the early returns; it was disabled so a
    // second click cannot start another save.
    struct Fim {
        QToolButton *b;
        ~Fim() { b->setEnabled(true); }
    } fim{BtnSalvar};
    // Three things must be there: a source to save under, the key that the build assigned, and a
    // loaded creature.
    if (fonteAliado.isEmpty() || EstadoAliado().chave.trimmed().isEmpty() || m_criatura.isEmpty()) {
        if (l.Alerta)
            l.Alerta(QStringLiteral("Escolha e monte uma criatura antes de salvar."));
        return;
    }
    Aliados::TSalvaAliado a;
    Aliados::TRegistroAliado &r = a.registro;
    r.raca = CmbCria->currentText();
    r.dv = CmbDV->currentIndex() >= 0 ? CmbDV->currentText() : QString();
    r.nome = EdtNome->text();
    r.chave = EstadoAliado().chave;
    for (int i = 0; i < 6; ++i)
        r.atributos[i] = EdtAtr[i]->text();
    r.pv = EdtPV->text();
    r.modelo = CmbMod->currentIndex() >= 0 ? CmbMod->currentText() : QString();
    r.armadura = CmbARD->currentIndex() >= 0 ? CmbARD->currentText() : QString();
    // Saved as the index, not the text: 0 for "OP", 3 for "+3", and -1 when nothing is selected.
    r.bonus = CmbARDBON->currentIndex();
    r.classe = CmbCLA->currentIndex() >= 0 ? CmbCLA->currentText() : QString();
    r.pericias = m_pericias;
    r.talentos = m_monta->entrada.talentos;
    a.tipo = tipoAliado;
    a.fonte = fonteAliado;
    a.allAni = ChkAllAni->isChecked();
    a.allCri = ChkAllCri->isChecked();
    // The ally's own summaries, never another creature's built since.
    a.resumo = EstadoAliado().resumo;
    a.resumoImpressao = EstadoAliado().resumoImpressao;
    // Anything in the id that is not a digit is dropped first, so a blank id counts as outside a
    // campaign.
    a.emCampanha = Uteis::DigitsOnly(Sessao().vID_CMP).toLongLong() > 0;
    Aliados::TServicosRegistro sv;
    sv.Le = [this](const QString &secao, const QString &chave) { return leFicha(secao, chave); };
    sv.Grava = [&l](const QString &op, const QString &secao, const QString &chave, const QString &valor) {
        if (l.GravaChave)
            l.GravaChave(op, secao, chave, valor);
    };
    QString motivoFicha;
    sv.GravaFicha = [&l, &motivoFicha] {
        const bool gravou = l.GravaFicha && l.GravaFicha();
        // The reason is read right at the failed save and joined to the final message further
        // down.
        if (!gravou)
            motivoFicha = Uteis::FalhaGravacao();
        return gravou;
    };
    sv.GravaAliados = [&l](const QString &chave, const QString &resumo, const QString &antiga) {
        // A missing link is answered as a failure, so the user is not told that the initiatives
        // were updated.
        return l.GravaAliados ? l.GravaAliados(chave, resumo, antiga) : QStringLiteral("sem ligação com o servidor.");
    };
    QString erro;
    try {
        erro = Aliados::SalvaAliado(a, sv);
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    if (!erro.isEmpty()) {
        if (!motivoFicha.isEmpty())
            erro += QLatin1Char('\n') + motivoFicha;
        Uteis::AppendError(QStringLiteral("TFrmAliados.BtnSalvarClick: ") + erro);
        if (l.Erro)
            l.Erro(erro);
        return;
    }
    if (l.OK)
        l.OK(QStringLiteral("Criatura Favoritada!"));
}

// The chosen source answers first when its saved key matches, which avoids the search through the
// favourites.
QString TFrmAliados::NomeDoAliado(const QString &chave) const
{
    const auto le = [this](const QString &secao, const QString &k) { return leFicha(secao, k); };
    if (!fonteAliado.isEmpty() && le(fonteAliado, QStringLiteral("vTPINI")).trimmed() == chave.trimmed())
        return le(fonteAliado, QStringLiteral("Nome"));
    const std::optional<Aliados::TFavorito> f = Aliados::ProcuraFavorito(chave, le);
    // The search accepts a name as well, so the key is compared again before the result is taken;
    // without that a name equal to the text could answer for another ally.
    return f && f->chave == chave.trimmed() ? le(f->fonte, QStringLiteral("Nome")) : QString();
}

// Brings back a saved ally by name or key and makes it the current one, page visible or not. It
// fills EstadoAliado() from the initiative list and then presses the kind button in code, so the
// usual chain restores the controls and builds. False means that no favourite matched.
bool TFrmAliados::RecuperaAliado(const QString &nome)
{
    TTracoAliados t(QStringLiteral("RecuperaAliado"));
    TSessao &s = Sessao();
    const std::optional<Aliados::TFavorito> f =
        Aliados::ProcuraFavorito(nome, [this](const QString &secao, const QString &chave) { return leFicha(secao, chave); });
    if (!f) {
        tipoAliado = Aliados::TiposAliado().last();
        return false;
    }
    tipoAliado = f->tipo;
    fonteAliado = f->fonte;
    TEstadoAliado &ea = EstadoAliado();
    ea.chave = f->chave;
    QString resumo;
    try {
        // Missing or unreadable initiatives leave an empty summary; the ally is still recovered.
        resumo = Ligacoes().LeIniciativas ? Ligacoes().LeIniciativas(QStringLiteral("Aliados"), f->chave) : QString();
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.RecuperaAliado: ") + QString::fromUtf8(e.what()));
    }
    ea.resumo = resumo;
    // The maximum comes from the summary's PV tag and is 0 when the tag is missing or no number.
    ea.pvMaximo = Uteis::GetTag(resumo, QStringLiteral("PV")).trimmed().toInt();
    s.OrgPDJ = QStringLiteral("Aliados");
    if (!m_listas)
        MontaListas();
    // The kind button selects the favourite source, which restores and builds the ally,
    // also while the page is hidden.
    const bool pronto = s.FormReady, montando = s.vMontando;
    // CmbListaChange needs FormReady and CmbCriaChange needs vMontando lowered, so both are forced
    // for this one call.
    s.FormReady = true;
    s.vMontando = false;
    BtnKindClick(Aliados::BotaoDoTipo(tipoAliado));
    // The values from before the call return, so a hidden page is not left marked as ready.
    s.FormReady = pronto;
    s.vMontando = montando;
    // The build names the key again; a record without a creature keeps the stored one.
    if (ea.chave.trimmed().isEmpty())
        ea.chave = f->chave;
    return true;
}

// --- The strip.

void TFrmAliados::navegaLento()
{
    // The poller slows down while the user moves to another page.
    if (Ligacoes().Retornos)
        Ligacoes().Retornos(EtapasMontagem::RetornoLento);
}

// Entries with a handler of their own leave the switch before the FormReady test below, as those
// handlers decide for themselves. This page's own entry does nothing, and the remaining ones go to
// the character window.
void TFrmAliados::Entrada(int entrada)
{
    TSessao &s = Sessao();
    TLigacoesAliados &l = Ligacoes();
    switch (entrada) {
    case Guia::TPET:
        return;
    case Guia::TACT:
        return BtnTACTClick();
    case Guia::TMAG:
        return BtnTMAGClick();
    case Guia::VTT:
        return BtnVTTClick();
    case Guia::Desc:
        return BtnDescClick();
    case Guia::TFRM:
        // Neither tests nor lowers ShowForm: the shape page is the character window's.
        navegaLento();
        if (l.Navega)
            l.Navega(entrada, this);
        return;
    default:
        break;
    }
    if (!s.FormReady)
        return;
    navegaLento();
    // The next page finds in the session whether the ally or the character is the subject,
    // depending on the active tab; the sheet's entry leaves the origin as it is.
    if (entrada != Guia::TFIC)
        s.OrgPDJ = CanalJogador::AbaAtual() == QLatin1String("BtnTPET") ? QStringLiteral("Aliados")
                                                                         : QStringLiteral("Ficha");
    if (l.Navega)
        l.Navega(entrada, this);
}

// The shared way out to another page. The size is stored before hiding, and FormReady is lowered
// first so this page's guarded handlers stop answering.
void TFrmAliados::mostraPagina(QWidget *alvo)
{
    TSessao &s = Sessao();
    s.FormReady = false;
    s.CallingFormName = QStringLiteral("FrmAliados");
    s.OrgPDJ = QStringLiteral("Aliados");
    Aparencia::GetSize(this);
    hide();
    if (Ligacoes().Mostra)
        Ligacoes().Mostra(alvo);
}

void TFrmAliados::BtnTACTClick()
{
    TSessao &s = Sessao();
    TLigacoesAliados &l = Ligacoes();
    // While this flag is set the wanted page is noted in the session and navigation goes to the
    // sheet's entry instead. It is tested before FormReady, so the request is not lost when the
    // page is not ready.
    if (s.vFichaPendente) {
        s.vPaginaPer = s.vID_PER;
        s.vPaginaFicha = QStringLiteral("ACOES");
        if (l.Navega)
            l.Navega(Guia::TFIC, this);
        return;
    }
    if (!s.FormReady)
        return;
    // The form is obtained before anything changes, so a missing one leaves this page shown and
    // working.
    QWidget *alvo = l.Acoes ? l.Acoes() : nullptr;
    if (!alvo) {
        // The program's start-up always makes it: only a page built alone lacks it.
        Vizinhos::SemLigacao(PersonagemUi::NomePagina(PaginaPer::Acoes));
        return;
    }
    navegaLento();
    // A changed sheet is recalculated before leaving, so the actions page starts from current
    // values.
    if (EstadoPersonagem().fichaAlterada && l.CalculoAtivos)
        l.CalculoAtivos();
    mostraPagina(alvo);
}

void TFrmAliados::BtnTMAGClick()
{
    TSessao &s = Sessao();
    TLigacoesAliados &l = Ligacoes();
    if (s.vFichaPendente) {
        s.vPaginaPer = s.vID_PER;
        s.vPaginaFicha = QStringLiteral("MAGIAS");
        if (l.Navega)
            l.Navega(Guia::TFIC, this);
        return;
    }
    if (!s.FormReady)
        return;
    QWidget *alvo = l.Magias ? l.Magias() : nullptr;
    if (!alvo) {
        // The program's start-up always makes it: only a page built alone lacks it.
        Vizinhos::SemLigacao(PersonagemUi::NomePagina(PaginaPer::Magias));
        return;
    }
    navegaLento();
    // Leaves without the recalculation that the actions button runs first.
    mostraPagina(alvo);
}

void TFrmAliados::BtnVTTClick()
{
    TSessao &s = Sessao();
    TLigacoesAliados &l = Ligacoes();
    if (s.vFichaPendente) {
        s.vPaginaPer = s.vID_PER;
        s.vPaginaFicha = QStringLiteral("VTT");
        if (l.Navega)
            l.Navega(Guia::TFIC, this);
        return;
    }
    // A tabletop already visible is brought forward without asking whether the master has it open.
    if (l.VTTNaFrente && l.VTTNaFrente())
        return;
    const QString aberto = l.VTTAberto ? l.VTTAberto() : QString();
    // Only the exact text "True" opens it; an empty answer, as given when the link is missing,
    // counts as closed.
    if (aberto != QLatin1String("True")) {
        if (l.Erro)
            l.Erro(kVTTFechadoAliados);
        return;
    }
    navegaLento();
    s.CallingFormName = QStringLiteral("FrmAliados");
    s.OrgPDJ = QStringLiteral("Aliados");
    if (l.AbreVTT)
        l.AbreVTT();
}

void TFrmAliados::BtnRolaClick()
{
    TTracoAliados t(QStringLiteral("BtnRolaClick"));
    TSessao &s = Sessao();
    TLigacoesAliados &l = Ligacoes();
    if (s.vFichaPendente) {
        if (l.Navega)
            l.Navega(Guia::TFIC, this);
        return;
    }
    if (!l.Rolagens) {
        // The program's start-up always sets it: only a page built alone lacks it.
        Vizinhos::SemLigacao(QStringLiteral("O formulário de rolagens"));
        return;
    }
    s.CallingFormName = QStringLiteral("FrmAliados");
    s.OrgPDJ = QStringLiteral("Aliados");
    s.FormReady = false;
    // The size is kept but the page is not hidden here, unlike the moves to actions and spells.
    Aparencia::GetSize(this);
    l.Rolagens();
}

void TFrmAliados::BtnDescClick()
{
    TSessao &s = Sessao();
    s.CallingFormName = QStringLiteral("FrmFichas");
    Aparencia::GetSize(this);
    s.FormReady = false;
    if (Ligacoes().Descricao)
        Ligacoes().Descricao(this);
}

// Ends the ally's turn in a fixed order: read its effects for the log, expire them, add the
// movement, tell the master, write the log. The button disappears only after the master was told,
// so a failure before that can be tried again.
void TFrmAliados::BtnFinalizaClick()
{
    TTracoAliados t(QStringLiteral("BtnFinalizaClick"));
    TSessao &s = Sessao();
    s.OrgPDJ = QStringLiteral("Aliados");
    // Taken once and handed to the guard below, which enables it again however the method ends.
    QToolButton *botao = LayGuia->BtnTurno[1];
    botao->setEnabled(false);
    // Every way out gives the button back.
    struct Fim {
        TFrmAliados &f;
        QToolButton *b;
        ~Fim()
        {
            b->setEnabled(true);
            f.TResize->start();
        }
    } fim{*this, botao};
    // The sheet's turn services: the effects read, expired and logged the same way.
    const TServicosTurno &tr = TFrmFichas::Ligacoes().turno;
    const QString chave = EstadoAliado().chave;
    QString linha;
    try {
        // Read before Finalizar, so the log lists the effects that were active during the turn and
        // not what is left after expiry.
        linha = FimTurno::LinhaAtivos(tr.Ativos ? tr.Ativos(chave) : QList<QPair<QString, QString>>());
        if (tr.Finalizar)
            tr.Finalizar(0, chave, true);
        if (s.vVTTAberto && tr.Movimento)
            if (const auto mov = tr.Movimento())
                linha += QLatin1Char('\r') + *mov;
        // A missing link counts as a failure: without the message the master would still be
        // waiting for this turn.
        if (!tr.EnviaMestre)
            throw std::runtime_error("sem ligação com o mestre");
        tr.EnviaMestre(Canal::TComando({QStringLiteral("END"), QStringLiteral("TRN")})
                           .AddTag(QStringLiteral("PER"), s.vID_PER.trimmed())
                           .AddTag(QStringLiteral("ALI"), chave)
                           .Texto());
    } catch (const std::exception &e) {
        // The turn stays open: the item remains for another try.
        Uteis::AppendError(QStringLiteral("TFrmAliados.BtnFinalizaClick: ") + QString::fromUtf8(e.what()));
        if (Ligacoes().Erro)
            Ligacoes().Erro(QStringLiteral("O fim do turno do aliado não chegou ao mestre.\n") + QString::fromUtf8(e.what()));
        return;
    }
    const QString log = s.vLogTurno.isEmpty() ? linha : s.vLogTurno + QLatin1Char('\r') + linha;
    // A log that cannot be written is only recorded as an error; the master already has the end of
    // the turn, so it is not undone.
    try {
        if (!log.trimmed().isEmpty() && tr.LogTurn)
            tr.LogTurn(EstadoPersonagem().PerNome, log);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmAliados.BtnFinalizaClick - LogTurn: ") + QString::fromUtf8(e.what()));
    }
    // The turn's log was used above, so it is emptied before the next turn adds to it.
    s.vLogTurno.clear();
    s.vAguardando.clear();
    LayGuia->BoxTurno[1]->hide();
}

// Gets a stuck page going again: it lists the session flags that block it, resets them, forces a
// poll and rebuilds the ally.
void TFrmAliados::BtnRefreshClick()
{
    TTracoAliados t(QStringLiteral("BtnRefreshClick"));
    TSessao &s = Sessao();
    TLigacoesAliados &l = Ligacoes();
    s.OrgPDJ = CanalJogador::AbaAtual() == QLatin1String("BtnTPET") ? QStringLiteral("Aliados") : QStringLiteral("Ficha");
    // Collected before the reset, since the lines below erase the evidence. With nothing unusual
    // the text stays empty and no message appears.
    QString texto;
    if (s.Crinado)
        texto += QStringLiteral("\rCrinado =  True");
    if (!s.FormReady)
        texto += QStringLiteral("\rShowForm = False");
    if (s.vMontando)
        texto += QStringLiteral("\rvMontando = True");
    if (!s.vCallDano.isEmpty())
        texto += QStringLiteral("\rvCallDano = ") + s.vCallDano;
    if (!s.vPDJ)
        texto += QStringLiteral("\rvPDJ = False");
    if (s.vMestre)
        texto += QStringLiteral("\rvMestre = True");
    if (!texto.isEmpty() && l.Erro)
        l.Erro(QStringLiteral("Erro detectado:") + texto);
    s.Crinado = false;
    s.FormReady = true;
    s.vMontando = false;
    s.vCallDano.clear();
    // The poller is stopped and its counters set to zero before the direct dispatch, so this
    // request does not wait for the next interval.
    if (l.ParaRetornoFicha)
        l.ParaRetornoFicha();
    Canal::Sondagem().PollTick = 0;
    Canal::Limiar(0);
    if (l.DespachaFicha)
        l.DespachaFicha();
    // Raised again only for the rebuild, so control changes made by it are not taken as the
    // user's.
    s.vMontando = true;
    if (ListaSelecionada() && CriaturaSelecionada())
        Remonta();
    s.vMontando = false;
}

// --- Leaving.

void TFrmAliados::BtnCloseClick()
{
    // The exit depends on who opened the page: a pending sheet goes back to the hub or just
    // closes, a master's page closes, and a player's page is hidden and the sheet returns.
    TTracoAliados t(QStringLiteral("BtnCloseClick"));
    TSessao &s = Sessao();
    TLigacoesAliados &l = Ligacoes();
    s.FormReady = false;
    // Tells closeEvent that the close comes from here, so it does not also bring the sheet back.
    m_fechando = true;
    if (s.vFichaPendente) {
        // The recalculation comes before the character is cleared further down, while its data is
        // still there.
        if (s.vMestre && EstadoPersonagem().fichaAlterada && l.CalculoAtivos)
            l.CalculoAtivos();
        if (l.FechaVTT)
            l.FechaVTT();
        if (s.vMestre)
            s.vPDJ = false;
        if (l.ParaRetornoFicha)
            l.ParaRetornoFicha();
        const QString campo = l.CampoAdm ? l.CampoAdm().trimmed() : QString();
        // For a master, a blank character id or one different from the CampoAdm value means that
        // only the character is cleared. In the other cases the campaign is cleared too and the
        // hub is shown and listed before the character goes.
        if (s.vMestre && (s.vID_PER.trimmed().isEmpty() || campo != s.vID_PER.trimmed())) {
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
    } else if (s.vMestre) {
        s.vPDJ = false;
        if (l.LimpaPersonagem)
            l.LimpaPersonagem();
        close();
    } else {
        // The page is kept alive and only hidden, so its ally is still there at the next show.
        Aparencia::GetSize(this);
        hide();
        if (l.MostraFicha)
            l.MostraFicha();
    }
    m_fechando = false;
}

void TFrmAliados::closeEvent(QCloseEvent *event)
{
    // Never released: closing only hides the page and brings the sheet back.
    hide();
    Sessao().FormReady = false;
    // Covers a close that did not start from BtnCloseClick, such as the window's own button.
    if (!m_fechando && Ligacoes().MostraFicha)
        Ligacoes().MostraFicha();
    QWidget::closeEvent(event);
}

namespace AliadosUi {

// The allies page, made when a caller needs the ally while the page never showed.
TFrmAliados *PaginaAliadosCanal()
{
    if (!FrmAliados)
        FabricaPersonagem().Cria(PaginaPer::Aliados);
    return FrmAliados;
}

// Gives the player's channel its ally functions. The two lookups create the page when needed,
// because a message may name an ally before the page was opened; the hit points and the turn
// button need an existing page and are skipped without one.
void LigaCanal(TVizinhosCanalJogador &v)
{
    v.RecuperaAliado = [](const QString &aliado) {
        TFrmAliados *f = PaginaAliadosCanal();
        return f && f->RecuperaAliado(aliado);
    };
    v.NomeAliado = [](const QString &chave) {
        TFrmAliados *f = PaginaAliadosCanal();
        return f ? f->NomeDoAliado(chave) : QString();
    };
    // The first argument is not used: the value goes to the ally that the page holds at that
    // moment, with call kind 2 and no damage text.
    v.PVAliado = [](const QString &, const QString &valor) {
        if (FrmAliados)
            FrmAliados->SetaPV(2, QString(), valor);
    };
    v.MostraFinalizaAliado = [](bool mostra) {
        if (FrmAliados)
            FrmAliados->LayGuia->BoxTurno[1]->setVisible(mostra);
    };
}

// Gives the game side the ally's data. Key and maximum come from EstadoAliado() and work without
// the page, while the hit-point text is empty when no page exists.
void LigaJogo(TVizinhosJogoJogador &j)
{
    j.ChaveAliado = [] { return EstadoAliado().chave; };
    // The name typed on the page wins over the built creature's name, which is used when the box
    // is blank or there is no page.
    j.NomeAliado = [] {
        const QString nome = FrmAliados ? FrmAliados->EdtNome->text().trimmed() : QString();
        return nome.isEmpty() ? EstadoAliado().v.nome : nome;
    };
    j.PVAliado = [] { return FrmAliados ? FrmAliados->EdtPV->text() : QString(); };
    j.MaximoAliado = [] { return EstadoAliado().pvMaximo; };
    // Writes the text to the box and to the source's record without going through SetaPV, so none
    // of the setter's questions or conditions are started. The record is skipped when no source is
    // chosen.
    j.GravaPVAliado = [](const QString &texto) {
        if (!FrmAliados)
            return;
        const QSignalBlocker b(FrmAliados->EdtPV);
        FrmAliados->EdtPV->setText(texto);
        if (!FrmAliados->fonteAliado.isEmpty())
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), FrmAliados->fonteAliado, QStringLiteral("PV"), texto);
    };
    // Origin and owner go through the session, as in the page's own hit-point services, and must
    // be set before SetaAcao.
    j.CondicaoAliado = [](const QString &ad, const QString &id) {
        TSessao &s = Sessao();
        s.OrgPDJ = QStringLiteral("Aliados");
        s.vTPINI = EstadoAliado().chave;
        ServicoAcoes().SetaAcao(ad, id, QString());
    };
}

}

/*
 * Shows an incoming blow to whoever owns its target and lets a button or a countdown confirm,
 * reduce, deny or force it. The pending attack lives outside the form, in Sessao().vCallDano and
 * Recepcao::Recebido(); an empty vCallDano means no blow is waiting. FormShow resets everything
 * and starts TShow, whose tick loads the mitigation entries and runs MontaDano, which turns the
 * attack, the target and the campaign rules into what the widgets show. Each decision first
 * refreshes decisoes.quadro through quadro(), then hands its outcome to conclui(). When a roll is
 * needed, m_pedido records which one and RetornoTeste resumes from there. LigarDano supplies the
 * callbacks that reach the tracker, the sheet and the server.
 */
#include "FrmDano.h"

#include "AbreDano.h"
#include "AlvoJogador.h"
#include "Alvos.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "Combate.h"
#include "ComandosAlvo.h"
#include "Conexao.h"
#include "Consulta.h"
#include "DesfechoDano.h"
#include "EfeitoRastreador.h"
#include "ElencoComum.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "FontesAlvo.h"
#include "FrmINI.h"
#include "Janelas.h"
#include "JogoMestre.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "PVCombatente.h"
#include "Quebra.h"
#include "ServerCall.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"
#include "VizinhosRolagem.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

// May be null while the form does not exist; the functions below that use it from outside the
// class test it first.
TFrmDano *FrmDano = nullptr;

namespace {

// The captions carry accented letters, so the literals are decoded as UTF-8 and not as Latin-1.
QString SDano(const char *t) { return QString::fromUtf8(t); }

// The system's texts break lines with a carriage return; a label wants a line feed.
QString LinhasDano(QString t) { return t.replace(u'\r', u'\n'); }

// The strip gets its QHBoxLayout at once. The constructor relies on that when it adds widgets
// through layout() and when it casts the layout back to QHBoxLayout.
QFrame *FaixaDano(QWidget *pai, const char *nome)
{
    auto *f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    auto *l = new QHBoxLayout(f);
    l->setContentsMargins(0, 0, 0, 0);
    return f;
}

QPushButton *Botao(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setMinimumHeight(34);
    return b;
}

// Wraps by default, since the damage texts can run long; a label that must stay beside its field
// turns wrapping off again.
QLabel *Rotulo(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setWordWrap(true);
    return l;
}

}

// Builds the widgets and connections once. Nothing about a particular blow is set here, because
// FormShow has to reset that for each one anyway.
TFrmDano::TFrmDano(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmDano"));
    setWindowTitle(QStringLiteral("Tavro"));
    resize(560, 700);

    auto *conteudo = new QWidget;
    auto *v = new QVBoxLayout(conteudo);

    auto *topo = FaixaDano(conteudo, "LayTopo");
    LbTopo = Rotulo(topo, "LbTopo", SDano("Ataque e Dano Recebido"));
    QFont f = LbTopo->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    LbTopo->setFont(f);
    BtnDetalhe = Botao(topo, "BtnDetalhe", SDano("Detalhes"));
    topo->layout()->addWidget(LbTopo);
    topo->layout()->addWidget(BtnDetalhe);
    v->addWidget(topo);

    auto *ca = FaixaDano(conteudo, "LayCA");
    Label2 = Rotulo(ca, "Label2", SDano("CA Atual: "));
    Label2->setWordWrap(false);
    EdtCA = new QLineEdit(ca);
    EdtCA->setObjectName(QStringLiteral("EdtCA"));
    EdtCA->setMaxLength(4);
    EdtCA->setMaximumWidth(70);
    Campos::Numerico(EdtCA, 0, 999);
    ca->layout()->addWidget(Label2);
    ca->layout()->addWidget(EdtCA);
    // layout() returns the base QLayout, which has no addStretch; the cast is valid because
    // FaixaDano creates nothing but a QHBoxLayout.
    static_cast<QHBoxLayout *>(ca->layout())->addStretch();
    v->addWidget(ca);

    LayCritico = FaixaDano(conteudo, "LayCritico");
    RbCritico = new QRadioButton(SDano("Dano Crítico"), LayCritico);
    RbCritico->setObjectName(QStringLiteral("RbCritico"));
    RbNormal = new QRadioButton(SDano("Dano Normal"), LayCritico);
    RbNormal->setObjectName(QStringLiteral("RbNormal"));
    BtnDefTer = Botao(LayCritico, "BtnDefTer", SDano("Aguardar"));
    BtnDefTer->setToolTip(SDano("Aguardar Defesa de Terceiros"));
    LayCritico->layout()->addWidget(RbCritico);
    LayCritico->layout()->addWidget(RbNormal);
    static_cast<QHBoxLayout *>(LayCritico->layout())->addStretch();
    LayCritico->layout()->addWidget(BtnDefTer);
    v->addWidget(LayCritico);

    LbTotal = Rotulo(conteudo, "LbTotal", QString());
    LbTotal->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(LbTotal);

    LayNormal = FaixaDano(conteudo, "LayNormal");
    BtnTotal = Botao(LayNormal, "BtnTotal", SDano("Confirmar o Dano"));
    LayNormal->layout()->addWidget(BtnTotal);
    v->addWidget(LayNormal);

    Label1 = Rotulo(conteudo, "Label1", SDano("Mitigação de Dano"));
    v->addWidget(Label1);
    // Two description and amount pairs stand side by side: columns 0 and 1 take the first
    // EntradasPorPar entries, columns 2 and 3 the overflow.
    Grid = new QTableWidget(Recepcao::EntradasPorPar, 4, conteudo);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Even columns hold descriptions and share the free width; odd columns hold amounts and stay
    // at 50 pixels.
    for (int c = 0; c < 4; ++c) {
        Grid->horizontalHeader()->setSectionResizeMode(c, c % 2 ? QHeaderView::Fixed : QHeaderView::Stretch);
        if (c % 2)
            Grid->setColumnWidth(c, 50);
    }
    // Both scroll bars are off, so the grid must be exactly tall enough for its rows plus the top
    // and bottom frame, or the last entries could not be reached.
    Grid->setFixedHeight(Recepcao::EntradasPorPar * Grid->verticalHeader()->defaultSectionSize() + 2 * Grid->frameWidth());
    v->addWidget(Grid);

    LbRedAtq = Rotulo(conteudo, "LbRedAtq", QString());
    v->addWidget(LbRedAtq);
    LayReduz = FaixaDano(conteudo, "LayReduz");
    auto *l3 = Rotulo(LayReduz, "Label3", SDano("Apenas se possuir alguma forma de Reduzir o Dano"));
    auto *l4 = Rotulo(LayReduz, "Label4", SDano("Valor:"));
    l4->setWordWrap(false);
    EdtRed = new QLineEdit(LayReduz);
    EdtRed->setObjectName(QStringLiteral("EdtRed"));
    // Nine characters keep a plain typed number, at most 999999999, within a 32-bit int.
    EdtRed->setMaxLength(9);
    EdtRed->setMaximumWidth(80);
    BtnRedAtq = Botao(LayReduz, "BtnRedAtq", SDano("Reduzir e Confirmar"));
    LayReduz->layout()->addWidget(l3);
    LayReduz->layout()->addWidget(l4);
    LayReduz->layout()->addWidget(EdtRed);
    LayReduz->layout()->addWidget(BtnRedAtq);
    v->addWidget(LayReduz);

    LbNega = Rotulo(conteudo, "LbNega", QString());
    v->addWidget(LbNega);
    LayNega = FaixaDano(conteudo, "LayNega");
    auto *l5 = Rotulo(LayNega, "Label5", SDano("Ação, Buff, Debuff, Forma de Negação ou"));
    ChkErroN = new QCheckBox(SDano("Erro de Cálculo"), LayNega);
    ChkErroN->setObjectName(QStringLiteral("ChkErroN"));
    BtnNega = Botao(LayNega, "BtnNega", SDano("Negar o Acerto ou o Dano"));
    LayNega->layout()->addWidget(l5);
    LayNega->layout()->addWidget(ChkErroN);
    LayNega->layout()->addWidget(BtnNega);
    v->addWidget(LayNega);

    LayConfirma = FaixaDano(conteudo, "LayConfirma");
    ChkErro = new QCheckBox(SDano("Erro de Cálculo"), LayConfirma);
    ChkErro->setObjectName(QStringLiteral("ChkErro"));
    BtnNegaErro = Botao(LayConfirma, "BtnNegaErro", SDano("Forçar o Acerto\nAção, Buff ou Debuff"));
    BtnNegaErro->setMinimumHeight(46);
    BtnConfirma = Botao(LayConfirma, "BtnConfirma", SDano("Confirmar"));
    BtnConfirma->setMinimumHeight(46);
    LayConfirma->layout()->addWidget(ChkErro);
    LayConfirma->layout()->addWidget(BtnNegaErro);
    LayConfirma->layout()->addWidget(BtnConfirma);
    v->addWidget(LayConfirma);
    v->addStretch();

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Aparencia::Rolagem(conteudo, this));

    TConfirma = Shell::Temporizador(this, "TConfirma", 1000);
    // Repeats, because each timeout is one step of the countdown and TConfirmaTimer decides when
    // to stop it.
    TConfirma->setSingleShot(false);
    // The half second lets the form appear before the blow is weighed; the handler stops the
    // timer, so it fires once for each showing.
    TShow = Shell::Temporizador(this, "TShow", 500);
    connect(TShow, &QTimer::timeout, this, &TFrmDano::TShowTimer);
    connect(TConfirma, &QTimer::timeout, this, &TFrmDano::TConfirmaTimer);
    // textChanged also fires when the code itself sets the text, which is why EdtCAChange and
    // EdtRedChange have to check whether a build is running.
    connect(EdtCA, &QLineEdit::textChanged, this, &TFrmDano::EdtCAChange);
    connect(EdtRed, &QLineEdit::textChanged, this, &TFrmDano::EdtRedChange);
    // Enter in the reduction field only rebuilds the totals; it confirms nothing.
    connect(EdtRed, &QLineEdit::returnPressed, this, [this] { MontaDano(2); });
    connect(Grid, &QTableWidget::cellClicked, this, &TFrmDano::GridCellClick);
    connect(BtnDetalhe, &QPushButton::clicked, this, &TFrmDano::BtnDetalheClick);
    connect(BtnDefTer, &QPushButton::clicked, this, &TFrmDano::BtnDefTerClick);
    connect(BtnConfirma, &QPushButton::clicked, this, &TFrmDano::BtnConfirmaClick);
    connect(BtnTotal, &QPushButton::clicked, this, &TFrmDano::BtnTotalClick);
    connect(BtnRedAtq, &QPushButton::clicked, this, &TFrmDano::BtnRedAtqClick);
    connect(BtnNega, &QPushButton::clicked, this, &TFrmDano::BtnNegaClick);
    connect(BtnNegaErro, &QPushButton::clicked, this, &TFrmDano::BtnNegaErroClick);
    // Press feedback on the main button: half opacity while held.
    auto *opacidade = new QGraphicsOpacityEffect(BtnTotal);
    opacidade->setOpacity(1.0);
    BtnTotal->setGraphicsEffect(opacidade);
    connect(BtnTotal, &QPushButton::pressed, this, [opacidade] { opacidade->setOpacity(0.5); });
    connect(BtnTotal, &QPushButton::released, this, [opacidade] { opacidade->setOpacity(1.0); });
    Aparencia::Tema(this);
}

// Each show event starts the form over, so anything that must survive a showing has to be kept
// outside the form or set after it.
void TFrmDano::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

// Prepares the form for one attack. Recepcao::Recebido().registro must already hold that attack,
// since it is read here to decide whether a massive-damage save may be due. Starting TShow comes
// last, when no state of the previous blow is left for its handler to pick up.
void TFrmDano::FormShow()
{
    const TSessao &s = Sessao();
    setWindowTitle(SDano("Tavro       (") + s.vVersao + SDano(") ") + EstadoPersonagem().PerNome);
    Aparencia::Tema(this);
    // The master weighs the blow with his tracker's rows in sight: the form stands at the
    // screen's right edge, not in the middle over the names and hit points.
    if (s.vMestre) {
        const QRect area = Aparencia::AreaUtil(this);
        Aparencia::Colocar(this, QRect(area.right(), area.top(), width(), height()));
    }
    LbTopo->setText(SDano("Ataque e Dano Recebido"));
    RbCritico->setChecked(true);
    LayCritico->hide();
    LayConfirma->hide();
    for (QWidget *w : {static_cast<QWidget *>(LayNormal), static_cast<QWidget *>(LbRedAtq),
                       static_cast<QWidget *>(LayReduz), static_cast<QWidget *>(LbNega), static_cast<QWidget *>(LayNega)})
        w->show();
    // Nothing is confirmed before the blow is weighed: the start-up timer enables them.
    botoes(false);
    BtnDefTer->setVisible(Campanha().vDefTer);
    // A fresh state drops the typed AC, the defence roll and the first-build mark of the previous
    // blow, which would otherwise count against this one.
    m_estado = Recepcao::TEstadoDano{};
    m_estado.mestre = s.vMestre;
    m_pedido = TPedido::Nenhum;
    // Copied again at each showing, so callbacks that were replaced since the last blow are the
    // ones the decisions use.
    decisoes.vizinhos = Recepcao::VizinhosDano().decisao;
    decisoes.quadro = Recepcao::TQuadroDano{};
    decisoes.contagem.Parar();
    decisoes.pendente = false;
    decisoes.log.clear();
    // Wipes the captions that the last countdown left on the buttons.
    legendas(Recepcao::LegendasPadrao());
    montagem = Recepcao::TMontagemDano{};
    nega = false;
    EstadoRolagem().vNega = false;
    const Recepcao::TAtaqueRecebido a = Recepcao::LerAtaque(Recepcao::Recebido().registro);
    // Remembers whether the massive-damage save is still to be asked for; RetornoMacico clears it
    // once the answer is in.
    EstadoRolagem().vTestar = Recepcao::Testar(Campanha().vDanoMacico, a);
    // The second pair stays hidden until mostraGrade finds more entries than one pair can hold.
    Grid->setColumnHidden(2, true);
    Grid->setColumnHidden(3, true);
    TShow->start();
}

// Runs once after showing. The mitigation entries are loaded before the build because MontaDano
// passes them on to the calculation.
void TFrmDano::TShowTimer()
{
    TShow->stop();
    botoes(true);
    Mitigar();
    if (!Sessao().vCallDano.isEmpty())
        MontaDano(0);
    // Until this is set, EdtCAChange and EdtRedChange ignore changes, so filling the fields during
    // the start-up rebuilds nothing.
    Sessao().FormReady = true;
}

// Joins what the target owns, supplied by the fontes callback, with the saves the attack allows,
// then turns both into the entries of the grid. Without a callback only the attack's own data
// count.
void TFrmDano::Mitigar()
{
    const Recepcao::TAtaqueRecebido a = Recepcao::LerAtaque(Recepcao::Recebido().registro);
    Recepcao::TFontesMitigacao f;
    if (const auto &fontes = Recepcao::VizinhosDano().fontes)
        f = fontes(a, EstadoRolagem().OrgRET);
    // These come after the callback because its result replaces the whole structure; set earlier,
    // the save data of the attack would be lost.
    f.temFort = a.temFort;
    f.temRef = a.temRef;
    f.temVon = a.temVon;
    f.fort = a.fort;
    f.ref = a.ref;
    f.von = a.von;
    f.eft = a.eft;
    entradas = Recepcao::Mitigar(f);
    mostraGrade();
}

void TFrmDano::mostraGrade()
{
    Grid->clearContents();
    for (int i = 0; i < entradas.size(); ++i) {
        // Splits the flat index into a pair and a row: entry 0 goes to row 0 of columns 0 and 1,
        // and entry number EntradasPorPar goes to row 0 of columns 2 and 3.
        const int par = i / Recepcao::EntradasPorPar, linha = i % Recepcao::EntradasPorPar;
        Grid->setItem(linha, par * 2, new QTableWidgetItem(entradas[i].descricao));
        // The amount a click takes; a save or evasion entry carries none.
        Grid->setItem(linha, par * 2 + 1, new QTableWidgetItem(Uteis::DigitsOnly(entradas[i].valor)));
    }
    const bool segundo = entradas.size() > Recepcao::EntradasPorPar;
    Grid->setColumnHidden(2, !segundo);
    Grid->setColumnHidden(3, !segundo);
}

// Collects the attack, the target, the rules and the user's edits, has Recepcao::MontaDano
// calculate, then writes the result into the widgets. It can be repeated at will: each change of
// AC, reduction or roll result is stored first and the whole blow is then weighed again. If a
// defence roll is needed first, it asks for it and leaves the widgets as they are.
void TFrmDano::MontaDano(int)
{
    TSessao &s = Sessao();
    // No tick may decide on figures that are being replaced. The countdown is armed again at the
    // end, unless a roll is pending, in which case it waits for the answer.
    TConfirma->stop();
    // Setting the AC field below fires textChanged at once; with these two flags up, the change
    // handler returns instead of starting another build inside this one.
    m_montando = true;
    s.vMontando = true;
    const Recepcao::TAtaqueRecebido a = Recepcao::LerAtaque(Recepcao::Recebido().registro);
    const QString org = EstadoRolagem().OrgRET;
    Recepcao::TAlvoDano alvo;
    // Without a target callback the blow is weighed against a default target.
    if (const auto &f = Recepcao::VizinhosDano().alvo)
        alvo = f(a, org);
    m_estado.esquiva = Recepcao::VizinhosDano().esquiva ? Recepcao::VizinhosDano().esquiva(a.atc) : 0;
    // The text goes in as typed; reading an amount out of it is left to the calculation.
    m_estado.reducao = EdtRed->text();
    m_estado.testar = EstadoRolagem().vTestar;
    Recepcao::TRegrasDano regras;
    const TCampanha &c = Campanha();
    regras.ca = c.vCA;
    regras.defTer = c.vDefTer;
    regras.raspao = c.vRaspao;
    regras.danoMacico = c.vDanoMacico;
    regras.macicoTamanho = c.vMacicoTamanho;
    regras.itensQuebram = c.vItensQuebram;
    montagem = Recepcao::MontaDano(a, alvo, regras, m_estado, entradas);
    // Both exits have to call this, or the edit handlers would take the form as still building and
    // ignore the user from then on.
    const auto fim = [&] {
        m_montando = false;
        s.vMontando = false;
    };
    if (montagem.defesa) {
        s.CallingFormName = QStringLiteral("FrmDano");
        s.FormReady = false;
        // Recorded before the roll is requested, because RetornoTeste ignores an answer when no
        // request is noted.
        m_pedido = TPedido::Defesa;
        if (const auto &t = Recepcao::VizinhosDano().teste)
            t(*montagem.defesa);
        return fim();
    }
    // Keeps the calculated AC beside the shown one, so that the log entry of a manual change can
    // name the value it replaced.
    EdtCA->setProperty("TagString", QString::number(montagem.ca));
    // Once the user has typed an AC, rebuilds leave it in the field rather than putting the
    // calculated one back.
    if (!m_estado.caDigitada)
        EdtCA->setText(QString::number(montagem.ca));
    LayCritico->setVisible(montagem.mostraCritico);
    (montagem.marcaNormal ? RbNormal : RbCritico)->setChecked(true);
    LbTotal->setText(LinhasDano(montagem.total));
    LbRedAtq->setText(montagem.redAtq);
    LbNega->setText(montagem.nega);
    // A hit shows the confirm, reduce and deny strips; otherwise they give way to LayConfirma,
    // which offers to accept the miss or force the hit. The two sets are never shown together.
    for (QWidget *w : {static_cast<QWidget *>(LayNormal), static_cast<QWidget *>(LbRedAtq),
                       static_cast<QWidget *>(LayReduz), static_cast<QWidget *>(LbNega), static_cast<QWidget *>(LayNega)})
        w->setVisible(montagem.layoutAcerto);
    LayConfirma->setVisible(!montagem.layoutAcerto);
    // Each build overwrites the denial with its own verdict. Code that denies on top of a build,
    // as GridCellClick and AplicaSalvamento do, must therefore set it after the rebuild.
    nega = montagem.vNega;
    EstadoRolagem().vNega = nega;
    if (!montagem.aviso.isEmpty() && Recepcao::VizinhosDano().ok)
        Recepcao::VizinhosDano().ok(montagem.aviso);
    // Wear only the first time a miss is shown; ids are whole numbers already.
    if (m_estado.primeira && Recepcao::VizinhosDano().desgaste)
        for (const QString &id : montagem.desgaste)
            Recepcao::VizinhosDano().desgaste(id.toLongLong());
    // Later builds of the same blow, caused by edits or rolls, must not wear the items again.
    m_estado.primeira = false;
    decisoes.quadro.montagem = montagem;
    decisoes.Montou();
    // With a saving throw pending no countdown is armed, so the blow cannot confirm itself before
    // the roll comes back through RetornoTeste.
    if (montagem.teste) {
        s.CallingFormName = QStringLiteral("FrmDano");
        s.FormReady = false;
        m_pedido = TPedido::Salvamento;
        if (const auto &t = Recepcao::VizinhosDano().teste)
            t(*montagem.teste);
    } else {
        // The build itself chooses how many seconds the user gets.
        armar(montagem.contagem);
    }
    fim();
}

// Keeps the defence roll in m_estado, so this rebuild and the later ones all weigh the blow with
// it.
void TFrmDano::RetornoDefesa(int resultado)
{
    m_estado.primeira = false;
    m_estado.defesa = resultado;
    MontaDano(0);
}

// Reacts to a typed AC only. Changes made by a build, or before the form is ready, return at once
// and are neither logged nor kept.
void TFrmDano::EdtCAChange()
{
    const TSessao &s = Sessao();
    if (m_montando || s.Crinado || s.vMontando || !s.FormReady)
        return;
    if (const auto &log = Recepcao::VizinhosDano().log)
        log(SDano("Alterou a CA de ") + EdtCA->property("TagString").toString() + SDano(" para ") + EdtCA->text());
    bool ok = false;
    const int v = EdtCA->text().trimmed().toInt(&ok);
    // Text that is not a number counts as AC 10: "18" gives 18, while an emptied field gives 10.
    m_estado.caDigitada = ok ? v : 10;
    if (!s.vCallDano.isEmpty())
        MontaDano(1);
}

void TFrmDano::EdtRedChange()
{
    const TSessao &s = Sessao();
    const bool digito = EdtRed->text().contains(QRegularExpression(QStringLiteral("[0-9]")));
    // Done before the guard below, so the button follows the text even when the change came from
    // code and causes no rebuild.
    BtnRedAtq->setEnabled(digito);
    if (m_montando || s.Crinado || s.vMontando || !s.FormReady)
        return;
    if (!s.vCallDano.isEmpty())
        MontaDano(1);
}

// Turns a click on a mitigation entry into a reduction or a denial. The countdown stops first, so
// it cannot run out while the choice is being applied, and restarts with a full minute.
void TFrmDano::GridCellClick(int linha, int coluna)
{
    TConfirma->stop();
    // Rounds down to the description column of the clicked pair: columns 0 and 1 give 0, columns 2
    // and 3 give 2. A click on the amount thus works like one on its text.
    const int desc = coluna - coluna % 2;
    const QTableWidgetItem *d = Grid->item(linha, desc), *v = Grid->item(linha, desc + 1);
    if (!d)
        return;
    Recepcao::TEstadoClique e;
    // The entry may depend on the unreduced total and on how the last roll ended, so both go along
    // with the click.
    e.totalNormal = montagem.normal;
    e.ultimoTesteSucesso = EstadoRolagem().teste.TstResult;
    const Recepcao::TAtaqueRecebido a = Recepcao::LerAtaque(Recepcao::Recebido().registro);
    e.temRef = a.temRef;
    e.eft = a.eft;
    const Recepcao::TCliqueMitigacao r = CliqueMitigacao({d->text(), v ? v->text() : QString()}, e);
    if (r.mudaReducao) {
        EdtRed->setText(r.reducao);
        nega = r.nega;  // a rebuild on the text change must not undo the click
        EstadoRolagem().vNega = nega;
    }
    // False only for the first entry of the grid: row 0 with column 0 or 1 gives false, row 0 with
    // column 2 gives true.
    decisoes.quadro.linhaMitigacao = linha > 0 || coluna > 1;
    // Replaces whatever count the rebuild above may have armed.
    armar(60);
}

// Reading the details holds the countdown. It stays held until something arms it again, such as an
// edit that rebuilds the blow or a click on a mitigation entry.
void TFrmDano::BtnDetalheClick()
{
    TConfirma->stop();
    decisoes.contagem.Armar(120);
    decisoes.contagem.Parar();
    if (const auto &ok = Recepcao::VizinhosDano().ok)
        ok(Recepcao::Detalhe(Recepcao::LerAtaque(Recepcao::Recebido().registro)));
}

// Waiting for someone else's defence only holds the countdown; the blow stays pending and the
// buttons still decide it.
void TFrmDano::BtnDefTerClick()
{
    TConfirma->stop();
    decisoes.contagem.Parar();
}

// ---- The decisions ----------------------------------------------------------------------

void TFrmDano::armar(int segundos)
{
    // The seconds are kept in decisoes.contagem, while the timer merely beats. Starting a running
    // QTimer restarts its interval, so the first step comes a full second from now.
    decisoes.contagem.Armar(segundos);
    TConfirma->start();
}

void TFrmDano::legendas(const Recepcao::TLegendas &l)
{
    BtnTotal->setText(l.total);
    BtnRedAtq->setText(l.reduz);
    BtnConfirma->setText(l.confirma);
    // The deny button keeps its own words unless the countdown is about to deny.
    BtnNega->setText(l.nega.endsWith(u')') ? l.nega : SDano("Negar o Acerto ou o Dano"));
}

// Locks the buttons while a decision runs. An outcome that leaves the form open for the user has
// to unlock them again, as conclui does for a missing reduction and for a rebuild.
void TFrmDano::botoes(bool ativos)
{
    for (QPushButton *b : {BtnTotal, BtnRedAtq, BtnNega, BtnConfirma})
        b->setEnabled(ativos);
}

// What the decisions read of the form, fresh before each of them.
void TFrmDano::quadro()
{
    const TSessao &s = Sessao();
    // Only the fields assigned below are refreshed. linhaMitigacao is not among them, so the
    // choice stored by GridCellClick survives until the decision reads it.
    Recepcao::TQuadroDano &q = decisoes.quadro;
    q.montagem = montagem;
    q.ataque = Recepcao::LerAtaque(Recepcao::Recebido().registro);
    q.callDano = s.vCallDano;
    q.orgRET = EstadoRolagem().OrgRET;
    q.perNome = EstadoPersonagem().PerNome;
    q.idPer = s.vID_PER.trimmed();
    q.tpIni = s.vTPINI;
    q.critica = RbCritico->isChecked();
    q.reducao = EdtRed->text();
    q.nega = nega;
    q.testar = EstadoRolagem().vTestar;
    q.aturdido = Campanha().vAturdido;
    q.erroNega = ChkErroN->isChecked();
    q.erroForca = ChkErro->isChecked();
    q.chamadorIni = s.CallingFormName.contains(QLatin1String("FrmINI"));
    q.bando.ativo = Recepcao::Recebido().bando;
    // A record that gives no unit count stands for one unit.
    q.bando.unidades = std::max(1, Recepcao::Recebido().registro.bando);
    q.bando.salvou = Recepcao::Recebido().salvouBando;
    // The tracker's own warband state, when its test form recorded the units' saves.
    if (const TBandoAtaque &b = BandoAtaque(); b.bando && !b.resultados.isEmpty()) {
        // The recorded texts become flags: an empty text, "0" and "False" in any letter case mean
        // the save failed, and anything else, such as "1", means it succeeded.
        q.bando.salvou.clear();
        for (const QString &r : b.resultados)
            q.bando.salvou << (!r.isEmpty() && r != QLatin1String("0") && r.compare(QLatin1String("False"), Qt::CaseInsensitive));
    }
    q.bando.tituloTeste = EstadoRolagem().teste.TstTit;
    q.fracasso = Recepcao::Recebido().registro.fracasso;
    q.beneficios = Recepcao::Recebido().registro.beneficios;
    q.rodadas = QString::number(Recepcao::Recebido().registro.rodadas);
    q.idMagia = Recepcao::Recebido().registro.id;
}

// Carries out what a decision ended in: wait for a roll, give the form back for a reduction, weigh
// the blow again, or close. Button clicks, the countdown and the massive-damage answer all end
// here.
void TFrmDano::conclui(Recepcao::TFimDecisao fimDecisao)
{
    TSessao &s = Sessao();
    switch (fimDecisao) {
    case Recepcao::TFimDecisao::Aguarda:
        // The massive-damage save: the form stays as it is until the test form answers.
        m_pedido = TPedido::Macico;
        s.CallingFormName = QStringLiteral("FrmDano");
        s.FormReady = false;
        return;
    // The decision needs an amount that the user has not given. Only the timer is restarted; the
    // seconds in decisoes.contagem are not changed here.
    case Recepcao::TFimDecisao::Reducao:
        botoes(true);
        EdtRed->setFocus();
        TConfirma->start();
        return;
    case Recepcao::TFimDecisao::Reconstroi:
        // The decision has altered the attack text. The text and the parsed record must change
        // together, because quadro() passes on the first and MontaDano reads the second.
        s.vCallDano = decisoes.quadro.callDano;
        Recepcao::Recebido().registro = Registro::Ler(s.vCallDano);
        botoes(true);
        MontaDano(0);
        return;
    case Recepcao::TFimDecisao::Fecha:
        break;
    }
    // FormClose calls quadro(), which reads both values back from the session and the form.
    // Without these copies it would overwrite the decision's result with the old ones.
    s.vCallDano = decisoes.quadro.callDano;
    nega = decisoes.quadro.nega;
    EstadoRolagem().vNega = nega;
    // hide() raises no close event, so the closing work has to be called here.
    FormClose();
    Aparencia::GetSize(this);
    hide();
}

// Stopping the timer and locking the buttons come before the decision, so that neither a tick nor
// a second click can decide the same blow twice.
void TFrmDano::BtnTotalClick()
{
    TConfirma->stop();
    botoes(false);
    quadro();
    conclui(decisoes.Confirmar());
}

void TFrmDano::BtnRedAtqClick()
{
    TConfirma->stop();
    quadro();
    // Without a usable reduction the decision is expected to hand the form back, so the buttons
    // are locked only when there is an amount to apply.
    if (Recepcao::TemReducao(EdtRed->text()))
        botoes(false);
    conclui(decisoes.Reduzir());
}

void TFrmDano::BtnNegaClick()
{
    TConfirma->stop();
    botoes(false);
    quadro();
    conclui(decisoes.Negar());
}

void TFrmDano::BtnNegaErroClick()
{
    TConfirma->stop();
    quadro();
    conclui(decisoes.Forcar());
}

void TFrmDano::BtnConfirmaClick()
{
    TConfirma->stop();
    botoes(false);
    quadro();
    conclui(decisoes.ConfirmarFalha());
}

// One step of the countdown. The picture is refreshed each time because any tick may be the one
// that decides, and it must then decide on what the form shows now.
void TFrmDano::TConfirmaTimer()
{
    quadro();
    const Recepcao::TDecisoesDano::TPasso p = decisoes.Tique();
    if (!p.decidiu) {
        legendas(p.tique.legendas);
        // A count that was stopped elsewhere needs no more ticks.
        if (!decisoes.contagem.Ativa())
            TConfirma->stop();
        return;
    }
    TConfirma->stop();
    // A request for a reduction gives the turn back to the user, who needs the buttons; every
    // other outcome locks them.
    if (p.fim != Recepcao::TFimDecisao::Reducao)
        botoes(false);
    conclui(p.fim);
}

// Entry point for the answer of the test form. m_pedido tells which question was open, and an
// answer that arrives with none open is dropped.
void TFrmDano::RetornoTeste(bool sucesso, int resultado)
{
    switch (m_pedido) {
    case TPedido::Defesa:
        // Cleared before the rebuild, since the rebuild may ask for a saving throw and note it
        // here; clearing afterwards would lose that request.
        m_pedido = TPedido::Nenhum;
        Sessao().FormReady = true;
        RetornoDefesa(resultado);
        break;
    case TPedido::Macico:
        RetornoMacico(sucesso);
        break;
    case TPedido::Salvamento:
        // The rebuild first: the save's lines are added to the total it shows.
        AplicaSalvamento(sucesso);
        // The decisions take the save as a number: 2 for a success, 1 for a failure.
        RetornoSalvamento(sucesso ? 2 : 1);
        break;
    case TPedido::Nenhum:
        break;
    }
}

// Resumes the decision that stopped to wait for the massive-damage save, and passes its final
// outcome to conclui().
void TFrmDano::RetornoMacico(bool sucesso)
{
    m_pedido = TPedido::Nenhum;
    Sessao().FormReady = true;
    // MontaDano and quadro() both read this flag, so from here on the save counts as done and is
    // not due again for this blow.
    EstadoRolagem().vTestar = false;
    conclui(decisoes.RetornoMacico(sucesso));
}

void TFrmDano::RetornoSalvamento(int sucesso)
{
    m_pedido = TPedido::Nenhum;
    Sessao().FormReady = true;
    // AplicaSalvamento may just have changed the reduction and the denial, so the picture is taken
    // again before the decisions use it.
    quadro();
    const QString linhas = decisoes.RetornoSalvamento(sucesso);
    // The lines are appended to the label alone; the next MontaDano writes the label anew and
    // drops them.
    if (!linhas.isEmpty())
        LbTotal->setText(LbTotal->text() + LinhasDano(linhas));
    // AplicaSalvamento returns early for a warband without starting the timer, so it is started
    // here for both paths.
    TConfirma->start();
}

// Applies the result of a saving throw to the blow, either as an amount in the reduction field, as
// a full denial, or as both.
void TFrmDano::AplicaSalvamento(bool sucesso)
{
    // A warband weighs each unit's save when its damage is spread.
    if (Recepcao::Recebido().bando)
        return;
    const Recepcao::TAtaqueRecebido a = Recepcao::LerAtaque(Recepcao::Recebido().registro);
    const QString org = EstadoRolagem().OrgRET;
    // Evasion is the open character's feat; an ally or a tracker row brings no feat list here.
    const bool personagem = org == QLatin1String("Ficha") || org == QLatin1String("Forma");
    const Recepcao::TEfeitoSalvamento e = Recepcao::EfeitoSalvamento(
        {a.eft, sucesso, a.temRef, personagem ? EstadoPersonagem().PerAllTal : QString(), montagem.normal});
    if (e.reducao) {
        {
            // With signals blocked EdtRedChange does not run, so the two things it would do,
            // enabling the button and rebuilding, follow by hand and happen once.
            const QSignalBlocker b(EdtRed);
            EdtRed->setText(QString::number(*e.reducao));
        }
        BtnRedAtq->setEnabled(true);
        MontaDano(0);
    }
    if (e.nega) {
        // Set after the rebuild above, which would have replaced it with the verdict of the build.
        nega = true;
        EstadoRolagem().vNega = true;
    }
    // The roll has settled most of the matter, so this short count replaces the one the rebuild
    // armed.
    armar(10);
}

// Returns false when the decisions refuse to close; the countdown then goes on and the attack is
// kept. Otherwise it clears the reduction and the pending attack and returns true, even if the
// closing work threw an exception.
bool TFrmDano::FormClose()
{
    TSessao &s = Sessao();
    try {
        quadro();
        const auto &pv = Recepcao::VizinhosDano().pvTexto;
        // The decisions get the hit points of the sheet and of the shape as text, or empty strings
        // when no callback supplies them.
        const Recepcao::TFechamento f = decisoes.Fechar(pv ? pv(QStringLiteral("Ficha")) : QString(),
                                              pv ? pv(QStringLiteral("Forma")) : QString());
        if (f.recusado) {
            TConfirma->start();
            return false;
        }
        TConfirma->stop();
    } catch (const std::exception &) {
        // Closing never fails: the pollers must resume.
    }
    {
        // Emptying the field must not trigger a rebuild of a blow that is already over.
        const QSignalBlocker b(EdtRed);
        EdtRed->clear();
    }
    // This marks the blow as finished: closeEvent, the start-up timer and the edit handlers all
    // test it.
    s.vCallDano.clear();
    return true;
}

void TFrmDano::closeEvent(QCloseEvent *e)
{
    // After conclui() has closed the blow the text is empty, so closing the window does not run
    // the closing work twice. A refusal keeps the window open.
    if (!Sessao().vCallDano.isEmpty() && !FormClose()) {
        e->ignore();
        return;
    }
    TConfirma->stop();
    QWidget::closeEvent(e);
}

namespace {

// Turns an exception of a server call into a plain false, so that a decision can go on and report
// the failure instead of being cut off halfway.
template <typename F>
bool Servidor(F &&f)
{
    try {
        return f();
    } catch (const std::exception &) {
        return false;  // the caller says it to the user
    }
}

// The target as this copy sees it: the master's tracker row, or the open character.
bool DoRastreador(const QString &orgRET)
{
    // Anything but the three names of the player's side means a tracker row, so an empty origin
    // counts as one too.
    return orgRET != QLatin1String("Ficha") && orgRET != QLatin1String("Forma") &&
           orgRET != QLatin1String("Aliados");
}

// Describes the target from one of three sources: the row in the tracker grid, the summary of an
// ally, or the open character. For a tracker row without an open tracker it returns a default
// target.
Recepcao::TAlvoDano AlvoDaCopia(const Recepcao::TAtaqueRecebido &a, const QString &orgRET)
{
    if (DoRastreador(orgRET))
        return FrmINI ? AlvoDaGrade(FrmINI->grade, a) : Recepcao::TAlvoDano{};
    // An ally is weighed by the summary its owner loaded when the dispatcher recovered it.
    if (orgRET == QLatin1String("Aliados"))
        return Recepcao::AlvoAliado(EstadoRolagem().vIniciAlvo, CriaturaRegras().bba);
    Recepcao::TAlvoDano alvo;
    const TEstadoPersonagem &p = EstadoPersonagem();
    // The combat summary the recalculation keeps in the combat document.
    alvo.caTexto = Uteis::GetTag(Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), QStringLiteral("PDJ"),
                                                 QStringLiteral("PDJ_") + Sessao().vID_PER.trimmed()),
                                 QStringLiteral("CA"));
    alvo.rm = p.resistenciaMagia;
    alvo.mantemCASurpresa = p.surpresa;
    alvo.imuneCritico = p.imuneCritico;
    // Drops the fraction of the attack base: 3.75 counts as 3.
    alvo.bba = static_cast<int>(std::trunc(PersonagemRegras().bba));
    alvo.limiarTamanho = Recepcao::LimiarPorIndice(PersonagemRegras().tamanho);
    alvo.pdm = p.naoJogador;
    const TProtecaoUsada &u = ProtecaoUsada();
    // Fills the armour and shield part of alvo in place. The lookup is passed as a function, so
    // the helper asks for the printed sheet values it needs by key.
    ProtecaoDaFicha(
        alvo,
        [](const QString &chave) {
            return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Imprimir"), chave);
        },
        {p.idArmadura, u.idArmadura, u.durezaArmadura}, {p.idEscudo, u.idEscudo, u.durezaEscudo});
    return alvo;
}

// Gathers what could soften the blow, from the same three sources as AlvoDaCopia. The two must
// agree on the source, or the entries offered would belong to another target.
Recepcao::TFontesMitigacao FontesDaCopia(const Recepcao::TAtaqueRecebido &a, const QString &orgRET)
{
    if (DoRastreador(orgRET)) {
        if (!FrmINI)
            return {};
        // The query runs only if the helper asks for special abilities, and it returns those tied
        // to either of the two ids.
        return FontesDaGrade(FrmINI->grade, a, [](qint64 mon, qint64 mod) {
            QList<QPair<QString, QString>> q;
            Uteis::RecordReader r(ElencoComum::regras(
                QStringLiteral("SELECT NOME, COMPLEMENTO FROM especiais WHERE ID_MON = ? OR ID_MOD = ?"), {mon, mod}));
            while (r.next())
                q << qMakePair(r.value(u"NOME"), r.value(u"COMPLEMENTO"));
            return q;
        });
    }
    Recepcao::TFontesMitigacao f;
    f.jogador = true;
    if (orgRET == QLatin1String("Aliados"))
        return Recepcao::FontesAliado(EstadoRolagem().vIniciAlvo);
    const TEstadoPersonagem &p = EstadoPersonagem();
    f.talentos = p.PerAllTal.split(u',', Qt::SkipEmptyParts);
    // The sheet joins its reduction entries with commas; the entries' reader splits on " e ".
    f.rd = p.reducaoDano.split(u',', Qt::SkipEmptyParts).join(QStringLiteral(" e "));
    f.rm = p.resistenciaMagia;
    for (const QStringList &q : p.qualidadesEspeciais)
        f.qualidades << qMakePair(q.value(ColQualidade::Nome), q.value(ColQualidade::Complemento));
    return f;
}

// The decisions' neighbours on this copy: the master's tracker, the open character, the
// server and the channel. The ally and shape forms wire theirs when they exist.
Recepcao::TVizinhosDecisao Decisoes()
{
    Recepcao::TVizinhosDecisao d;
    // The callbacks look FrmINI up when they are called and not when they are made, so the tracker
    // may open or close between two blows.
    d.grade = []() -> IGradeIniciativa * { return FrmINI ? &FrmINI->grade : nullptr; };
    d.gravaIni = [] {
        if (!FrmINI)
            return false;
        // The grid rows are written out first, so that what is saved includes the damage just
        // applied to them.
        Combate::EscreveLinhas(FrmINI->grade);
        return Servidor([] { return Uteis::GravaINI(); });
    };
    d.setaPVRastreador = [](int linha) {
        if (FrmINI)
            FrmINI->SetaPV(PVCombatente::Dano, linha);
    };
    d.listaAlvos = [] { Uteis::ListaAlvos(false); };
    d.gravaPV = [](qint64 id, int pv) {
        return Servidor([&] {
            // The save counts as done only when the server reports at least one changed record;
            // zero or an exception gives false.
            return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), QString::number(id),
                                     QStringLiteral("PV"), QStringList{QString::number(pv)}) > 0;
        });
    };
    d.aturde = [](int linha) {
        // The condition goes to the one who took the blow: the tracker row's owner key, the
        // ally's, or the open character's.
        TSessao &s = Sessao();
        auto &sel = ServicoAcoes().selecionada;
        // Row 0 is not a combatant, so zero means that the target is not in the tracker and the
        // condition goes to the ally or the open character below.
        if (linha > 0 && FrmINI) {
            // As the tracker's own effects go, whichever form asked: a sheet the master
            // opened does not take it, and the row shows it at once.
            EfeitoRastreador::Condicao(ServicoAcoes(), FrmINI->grade, linha, QStringLiteral("A"), QStringLiteral("300"));
            return;
        }
        // SetaAcao receives no owner, so the owner key and mode have to be in the selection before
        // it is called.
        if (EstadoRolagem().OrgRET == QLatin1String("Aliados")) {
            sel.chaveDono = s.vTPINI;
            sel.modoDono = QStringLiteral("M");
        } else {
            sel.chaveDono = QStringLiteral("PDJ_") + s.vID_PER.trimmed();
            sel.modoDono = QStringLiteral("P");
        }
        ServicoAcoes().SetaAcao(QStringLiteral("A"), QStringLiteral("300"), QString());  // stunned next round
    };
    d.alerta = [](const QString &t) {
        if (Mensagem)
            Mensagem->Alerta(t);
    };
    d.pvPersonagem = [] { return EstadoBeneficios().pv; };
    d.temporarios = [](int t) { EstadoBeneficios().pv.PV_TMP = t; };
    d.fortitude = [] {
        const QString dono = QStringLiteral("PDJ_") + Sessao().vID_PER.trimmed();
        // The fractional base is cut to a whole number before the rest is added: a base of 4.5, a
        // modifier of 2 and benefits of 1 give 7.
        return int(EstadoPersonagem().baseFort) + PersonagemRegras().modificadores[2] +
               Uteis::SumBenefits(QStringLiteral("<FORT>"), QStringLiteral("1"), dono, QStringLiteral("P"));
    };
    d.formaAtiva = [] {
        // Only the exact text "True" means that a shape is active; any other value counts as no
        // shape.
        return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Forma"),
                               QStringLiteral("Ativa")) == QLatin1String("True");
    };
    // The damage is not kept for later. With the sheet closed, the message gives the user the
    // amount to apply by hand.
    d.fichaPV = [](int dano) {
        if (IFichaPV *f = EstadoBeneficios().ficha)
            f->SetaPV(2, QString::number(dano), QString());
        else if (Mensagem)
            // The character's window was closed while the blow was being weighed.
            Mensagem->Alerta(QStringLiteral("A ficha do personagem foi fechada: o dano de %1 pontos não foi aplicado. "
                                             "Abra a ficha e ajuste os pontos de vida.")
                                 .arg(dano));
    };
    // The program's start-up puts the shapes page and the allies page here.
    d.formaPV = [](int) { Vizinhos::SemLigacao(QStringLiteral("O formulário de formas")); };
    d.pvAliado = [] { return QString(); };
    // Returns false so that the decisions do not take the ally's hit points as saved.
    d.gravaAliado = [](const QString &) {
        Vizinhos::SemLigacao(QStringLiteral("O formulário de aliados"));
        return false;
    };
    // The send itself reports nothing back, so true means only that it raised no exception.
    d.responder = [](const QString &texto) {
        return Servidor([&] {
            Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP.trimmed(),
                                QStringLiteral("0"), texto);
            return true;
        });
    };
    d.logTurno = [](const QString &p, const QString &t) { Uteis::LogTurn(p, t); };
    d.relato = [](const Recepcao::TRelatoErro &r) {
        return Servidor([&] {
            Uteis::ServerCall(QStringLiteral("GravarReport"), {QStringLiteral("0"), r.resumo, r.tipo, r.form, r.relato});
            return true;
        });
    };
    // Stores a lasting effect on the server for its owner and returns whether a record was
    // written; the sheet is redrawn only in that case.
    d.ativo = [](const QString &dono, const QString &acao, const QString &beneficios, const QString &rodadas) {
        const TSessao &s = Sessao();
        // The writer is the character the key names; other owners store none.
        const QString idPer = dono.startsWith(QLatin1String("PDJ_")) ? dono.mid(4) : QStringLiteral("0");
        // Names and values are matched by position, eight of each, so a column added to one list
        // needs its value at the same place in the other.
        const bool gravou = Servidor([&] {
            return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("ativos"), QStringLiteral("0"),
                                     QStringLiteral("ID_PER,ID_CMP,TIPO,ID_AÇA,ACAO,BENEFICIOS,RODADA,RODS"),
                                     QStringList{idPer, s.vID_CMP.trimmed(), dono, QStringLiteral("0"), acao,
                                                 beneficios, QStringLiteral("0"), rodadas}) > 0;
        });
        // The open sheet recomputes with the new effect and redraws.
        if (gravou && dono == QStringLiteral("PDJ_") + s.vID_PER.trimmed() && ServicoAcoes().vizinhos.ImprimeFicha)
            ServicoAcoes().vizinhos.ImprimeFicha();
        return gravou;
    };
    // Puts the effect of a spell on the tracker row it hit. It returns false without a tracker or
    // for a row outside 1 to RowCount() - 1.
    d.efeitoLinha = [](const Recepcao::TEfeitoLinha &e) {
        if (!FrmINI || e.linha < 1 || e.linha >= FrmINI->grade.RowCount())
            return false;
        // As the tracker applies a spell that asks no save: the text the save chose, on the
        // row it hit, as it stands. A text that names no target is the target's own.
        QString texto = Regras::NoPortador(e.beneficio);
        if (!texto.contains(QLatin1String("<ALV>"), Qt::CaseInsensitive))
            texto += QStringLiteral("<ALV>0|");
        TEfeitoPendente p;
        p.beneficio = Regras::MagiaSemTeste(texto, QString()).beneficio;
        p.nomeAcao = e.magia + QStringLiteral(" (Magia)");
        // A valid positive spell id names the origin of the effect: id 12 gives the action "5012"
        // and the origin "MAG_12". Without one, both fields keep their defaults.
        if (const std::optional<qint64> id = Uteis::IdValido(e.idMagia); id && *id > 0) {
            p.idAcao = QString::number(*id + 5000);
            p.origem = QStringLiteral("MAG_") + QString::number(*id);
        }
        // A record without rounds leaves them to the text's own "<ROD>", else to no end.
        p.duracao = Uteis::InteiroOu(e.rodadas, 0) > 0 ? e.rodadas : Regras::DuracaoMagia(p.beneficio, QString());
        p.salvo = true;
        p.combatente = Uteis::InteiroOu(FrmINI->grade.Cell(ColunaGrade::IniRow, e.linha), 0);
        // When this callback is set it takes the effect over, and true then means handed on, not
        // applied; otherwise the effect goes straight onto the grid.
        if (const auto &f = VizinhosCombate().SeparaEnvia) {
            f(p);
            return true;
        }
        return EfeitoRastreador::Aplica(ServicoAcoes(), FrmINI->grade, p);
    };
    d.teste = [](const Recepcao::TPedidoDano &p) {
        if (const auto &t = Recepcao::VizinhosDano().teste)
            t(p);
    };
    return d;
}

}

// Has to run before the first blow is opened: FormShow copies the decision callbacks from here,
// and the builds call the others.
void LigarDano()
{
    Recepcao::TVizinhosDano &v = Recepcao::VizinhosDano();
    v.mostrar = [] {
        if (FrmDano)
            Shell::MostrarFormulario(FrmDano);
    };
    v.desgaste = [](qint64 id) {
        try {
            Uteis::ServerCall(QStringLiteral("DesgasteItem"), {QString::number(id)});
            return true;
        } catch (const EServidor &) {
            return false;  // the flavour line stands all the same
        }
    };
    v.log = [](const QString &texto) {
        const TSessao &s = Sessao();
        Uteis::LogCampaign(s.vID_CMP, s.vUsuario, EstadoPersonagem().PerNome, texto);
    };
    v.ok = [](const QString &texto) {
        if (Mensagem)
            Mensagem->OK(texto);
    };
    v.teste = [](const Recepcao::TPedidoDano &p) {
        // The request is filled in completely before the test form is shown, and TstRes is
        // overwritten so that the result of an earlier roll cannot be taken for this one.
        TPedidoTeste &t = EstadoRolagem().teste;
        t.TstTit = p.titulo;
        t.TstCD = p.cd;
        t.TstBonus = p.bonus;
        t.TstRes = -99;
        Recepcao::LinhaTestada() = p.chaveLinha;
        if (const auto &mostrar = VizinhosRolagem().teste.mostrar)
            mostrar();
    };
    v.decisao = Decisoes();
    v.alvo = &AlvoDaCopia;
    v.fontes = &FontesDaCopia;
    // The opponents named when the dodge feats were switched on in the actions form.
    v.esquiva = [](const QString &atacante) {
        return Recepcao::EsquivaContra(ServicoAcoes().oponentes, atacante,
                             EstadoPersonagem().PerAllTal.split(u',', Qt::SkipEmptyParts),
                             Recepcao::ClassesDoResumo(PersonagemRegras().niveisClasse));
    };
    // The tracker's dispatcher has put the attack into vCallDano and checked its sender.
    VizinhosCombate().Dano = [](bool) { AbrirDanoMestre(Registro::Ler(Sessao().vCallDano), Sessao().vRemetente); };
}

// Opens the form for an attack from the given sender. It returns false when Recepcao::AbrirDano
// refuses the attack, and then no warband data are touched.
bool AbrirDanoMestre(const Registro::TRegistro &r, const TRemetente &remetente)
{
    if (!Recepcao::AbrirDano(r, remetente, QString()))
        return false;
    // A warband is marked for the decisions; its units' saves come from the test form.
    Recepcao::TDanoRecebido &d = Recepcao::Recebido();
    // Either sign is enough: the warband state already set for this attack, or a warband found as
    // its target in the tracker grid.
    d.bando = BandoAtaque().bando || (FrmINI && Recepcao::AlvoBando(FrmINI->grade, Recepcao::LerAtaque(r)));
    // Holds one slot more than there are units, all starting as failed saves: 3 units give 4
    // slots, and a count of 0 is treated as 1 and gives 2.
    d.salvouBando = QList<bool>(std::max(1, r.bando) + 1, false);
    if (d.bando && FrmDano)
        FrmDano->LbTopo->setText(QString::number(std::max(1, r.bando)) + SDano(" unidades de ") + Recepcao::LerAtaque(r).alv);
    return true;
}

// Opens an attack made on this same copy. It sets the warband state up itself and then takes the
// same path as an attack received from outside.
bool AbrirDanoProprio(const Registro::TRegistro &r)
{
    // No dispatcher read this attack: a warband left from an earlier one must not count,
    // and a warband target starts its units as the dispatcher would start them.
    TBandoAtaque &b = BandoAtaque();
    b = TBandoAtaque{};
    if (FrmINI && Recepcao::AlvoBando(FrmINI->grade, Recepcao::LerAtaque(r))) {
        b.bando = true;
        // For 3 units this gives 3 attacks, 3 still to resolve and 4 empty results; quadro() reads
        // an empty result as a failed save.
        b.ataques = std::max(1, r.bando);
        b.restantes = b.ataques;
        for (int i = 0; i <= b.ataques; ++i)
            b.resultados << QString();
    }
    // The attack comes from this user, so the sender is filled in here and not taken from
    // Sessao().vRemetente, which belongs to received attacks.
    TRemetente eu;
    eu.idUsuario = Sessao().vID_USU;
    eu.mestre = true;
    eu.valido = true;
    return AbrirDanoMestre(r, eu);
}

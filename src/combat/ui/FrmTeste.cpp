/*
 * Runs one requested test in a window that is hidden and reused: the request waits in
 * EstadoRolagem().teste, the window rolls it, sends the answer, writes the log and counts down to
 * hiding itself. Showing runs FormShow, which resets the widgets and starts TShow. TShowTimer then
 * gathers the context, lets MontaTeste decide what to display and unlocks the roll button.
 * BtnSortClick hands the inputs to RolaTeste, stores the total and success back in the request,
 * calls the outcome steps and responde, and leaves TFecha to reach FormClose. LigarFrmTeste must
 * have filled Recepcao::VizinhosTeste() for dialogs, messages and logs to go anywhere, since an
 * empty neighbour is skipped.
 */
#include "FrmTeste.h"

#include "AbreTeste.h"
#include "Aparencia.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "Campos.h"
#include "CanalMestre.h"
#include "Consulta.h"
#include "Depuracao.h"
#include "DesfechosJogadorUi.h"
#include "DesfechosTeste.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "EstadoRolagem.h"
#include "FrmDano.h"
#include "FrmTesteDesfechos.h"
#include "IdentificaItem.h"
#include "Janelas.h"
#include "JogoMestre.h"
#include "Listas.h"
#include "Manobras.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"
#include "VizinhosCombate.h"
#include "VizinhosRolagem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

// Null until the window is created, so the callbacks wired in LigarFrmTeste and
// RegistrarRespostasTeste test it each time they run instead of capturing it.
TFrmTeste *FrmTeste = nullptr;

namespace {

// The captions hold accented letters, so the literals are read as UTF-8.
QString STeste(const char *t) { return QString::fromUtf8(t); }
// Request texts separate lines with a carriage return, while a label breaks on a line feed. The
// parameter is taken by value because replace edits the string in place.
QString LinhasTeste(QString t) { return t.replace(u'\r', u'\n'); }

// Passing the frame to the layout's constructor installs the layout, so callers add widgets
// through layout(). That returns a plain QLayout: a caller needing addStretch must cast to
// QHBoxLayout, which is valid only while vertical is false.
QFrame *FaixaTeste(QWidget *pai, const char *nome, bool vertical = false)
{
    auto *f = new QFrame(pai);
    f->setObjectName(QLatin1String(nome));
    QBoxLayout *l = vertical ? static_cast<QBoxLayout *>(new QVBoxLayout(f)) : new QHBoxLayout(f);
    l->setContentsMargins(0, 0, 0, 0);
    return f;
}

QLabel *RotuloTeste(QWidget *pai, const char *nome, const QString &texto)
{
    auto *l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    l->setWordWrap(true);
    return l;
}

QPushButton *BotaoTeste(QWidget *pai, const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    b->setMinimumHeight(34);
    return b;
}


// Calling an empty std::function throws std::bad_function_call, so a neighbour that was not wired
// is skipped here.
void Chama(const std::function<void(const QString &)> &f, const QString &t)
{
    if (f)
        f(t);
}

}

TFrmTeste::TFrmTeste(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmTeste"));
    setWindowTitle(QStringLiteral("Tavro"));
    resize(470, 560);

    auto *conteudo = new QWidget;
    auto *v = new QVBoxLayout(conteudo);

    auto *topo = FaixaTeste(conteudo, "LayTopo");
    LbCNT = RotuloTeste(topo, "LbCNT", QString());
    BtnClose = BotaoTeste(topo, "BtnClose", STeste("Fechar"));
    BtnClose->setToolTip(STeste("Fechar sem realizar o teste"));
    topo->layout()->addWidget(LbCNT);
    static_cast<QHBoxLayout *>(topo->layout())->addStretch();
    topo->layout()->addWidget(BtnClose);
    v->addWidget(topo);

    LbTeste = RotuloTeste(conteudo, "LbTeste", STeste("Teste Rápido"));
    QFont f = LbTeste->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 3);
    LbTeste->setFont(f);
    LbTeste->setAlignment(Qt::AlignCenter);
    v->addWidget(LbTeste);
    Memo = RotuloTeste(conteudo, "Memo", QString());
    Memo->setAlignment(Qt::AlignCenter);
    v->addWidget(Memo);

    LayGeral = FaixaTeste(conteudo, "LayGeral", true);
    auto *topRb = FaixaTeste(LayGeral, "LayTop");
    RbNor = new QRadioButton(STeste("Normal"), topRb);
    RbNor->setObjectName(QStringLiteral("RbNor"));
    RbVan = new QRadioButton(STeste("Com Vantagem"), topRb);
    RbVan->setObjectName(QStringLiteral("RbVan"));
    RbDes = new QRadioButton(STeste("Com Desvantagem"), topRb);
    RbDes->setObjectName(QStringLiteral("RbDes"));
    auto *grupo = new QButtonGroup(this);
    for (QRadioButton *rb : {RbNor, RbVan, RbDes}) {
        grupo->addButton(rb);
        topRb->layout()->addWidget(rb);
    }
    RbNor->setChecked(true);
    LayGeral->layout()->addWidget(topRb);
    auto *cond = FaixaTeste(LayGeral, "LayCond");
    LbCD = RotuloTeste(cond, "LbCD", STeste("CD do Teste "));
    cond->layout()->addWidget(LbCD);
    Layout6 = FaixaTeste(cond, "Layout6");
    auto *lbAcerto = RotuloTeste(Layout6, "LbAcerto", STeste("Bônus:"));
    lbAcerto->setWordWrap(false);
    EdtBon = new QLineEdit(Layout6);
    EdtBon->setObjectName(QStringLiteral("EdtBon"));
    EdtBon->setMaxLength(9);
    EdtBon->setMaximumWidth(70);
    // The bonus is held to -999..999 here. EdtManual gets no such limit: a typed die value that
    // cannot be used comes back from RolaTeste as an error text and is shown in LbErroManual.
    Campos::Numerico(EdtBon, -999, 999);
    Layout6->layout()->addWidget(lbAcerto);
    Layout6->layout()->addWidget(EdtBon);
    cond->layout()->addWidget(Layout6);
    LayGeral->layout()->addWidget(cond);
    LayManu = FaixaTeste(LayGeral, "LayManu");
    Label2 = RotuloTeste(LayManu, "Label2", STeste("Manual, Digite o valor do D20:"));
    EdtManual = new QLineEdit(LayManu);
    EdtManual->setObjectName(QStringLiteral("EdtManual"));
    EdtManual->setMaxLength(9);
    EdtManual->setMaximumWidth(70);
    LayManu->layout()->addWidget(Label2);
    LayManu->layout()->addWidget(EdtManual);
    LayGeral->layout()->addWidget(LayManu);
    LbErroManual = RotuloTeste(LayGeral, "LbErroManual", QString());
    LbErroManual->setStyleSheet(QStringLiteral("color: #d03030;"));
    LbErroManual->hide();
    LayGeral->layout()->addWidget(LbErroManual);
    v->addWidget(LayGeral);

    BtnSort = BotaoTeste(conteudo, "BtnSort", STeste("Rolar o Teste"));
    BtnSort->setMinimumHeight(48);
    v->addWidget(BtnSort);
    LbResult = RotuloTeste(conteudo, "LbResult", QString());
    LbResult->setAlignment(Qt::AlignCenter);
    LbResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(LbResult);

    LayResp = FaixaTeste(conteudo, "LayResp", true);
    const char *nomes[] = {"BtnTst1", "BtnTst2", "BtnTst3"};
    const char *legendas[] = {"Sucesso (Identificar o Item)", "Insuficiente mas já pode usar", "Fracasso e NÃO poderá usá-lo"};
    for (int i = 0; i < 3; ++i) {
        BtnTst[i] = BotaoTeste(LayResp, nomes[i], STeste(legendas[i]));
        LayResp->layout()->addWidget(BtnTst[i]);
        // The index is captured by value, so buttons 0, 1 and 2 report answers 1, 2 and 3, which
        // is what BtnTstClick stores as the result.
        connect(BtnTst[i], &QPushButton::clicked, this, [this, i] { BtnTstClick(i + 1); });
    }
    v->addWidget(LayResp);

    LayAceita = FaixaTeste(conteudo, "LayAceita", true);
    BrtnAceita = BotaoTeste(LayAceita, "BrtnAceita", STeste("Magia Benéfica, Aceitar sem teste"));
    BrtnAceita->setMinimumHeight(44);
    BrtnAceita->setStyleSheet(QStringLiteral("QPushButton { background: #7fff00; color: #102010; font-weight: bold; }"));
    LbMagia = RotuloTeste(LayAceita, "LbMagia", QString());
    LbMagia->setAlignment(Qt::AlignCenter);
    LayAceita->layout()->addWidget(BrtnAceita);
    LayAceita->layout()->addWidget(LbMagia);
    v->addWidget(LayAceita);

    LayRepete = FaixaTeste(conteudo, "LayRepete", true);
    ChkPDA_PFE = new QCheckBox(STeste("Usar Pontos de Ação ou de Fé"), LayRepete);
    ChkPDA_PFE->setObjectName(QStringLiteral("ChkPDA_PFE"));
    ChkRepete = new QCheckBox(STeste("Caso Fracasse repetir usando"), LayRepete);
    ChkRepete->setObjectName(QStringLiteral("ChkRepete"));
    LayRepete->layout()->addWidget(ChkPDA_PFE);
    LayRepete->layout()->addWidget(ChkRepete);
    v->addWidget(LayRepete);
    LayDebug = FaixaTeste(conteudo, "LayDebug", true);
    ChKDebug = new QCheckBox(STeste("Enviar Depuração do teste"), LayDebug);
    ChKDebug->setObjectName(QStringLiteral("ChKDebug"));
    LayDebug->layout()->addWidget(ChKDebug);
    LayDebug->hide();
    v->addWidget(LayDebug);
    v->addStretch();

    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 0, 0, 0);
    raiz->addWidget(Aparencia::Rolagem(conteudo, this));

    TShow = Shell::Temporizador(this, "TShow", 100);
    TFecha = Shell::Temporizador(this, "TFecha", 1000);
    // The countdown needs a tick every second until vConta reaches zero. With a single shot it
    // would stop after the first one and the window would stay open.
    TFecha->setSingleShot(false);
    connect(TShow, &QTimer::timeout, this, &TFrmTeste::TShowTimer);
    connect(TFecha, &QTimer::timeout, this, &TFrmTeste::TFechaTimer);
    connect(BtnSort, &QPushButton::clicked, this, &TFrmTeste::BtnSortClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmTeste::BtnFechaClick);
    connect(BrtnAceita, &QPushButton::clicked, this, &TFrmTeste::BrtnAceitaClick);
    // textEdited fires for the user's typing and not for clear() or setText(), so the error
    // disappears when the value is being corrected and the form's own resets do not pass through
    // here.
    connect(EdtManual, &QLineEdit::textEdited, this, [this] { LbErroManual->hide(); });
    // Enter in the manual field calls the roll directly, without going through the button. That is
    // why BtnSortClick checks for itself whether the button is enabled.
    connect(EdtManual, &QLineEdit::returnPressed, this, &TFrmTeste::BtnSortClick);
    Memo->clear();
    EstadoRolagem().teste.TstMod = 1;
    move(0, 0);
    Aparencia::Tema(this);
}

void TFrmTeste::showEvent(QShowEvent *e)
{
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. Running FormShow for those would wipe a test already in progress, so only a show
    // requested by the program resets the form.
    QWidget::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TFrmTeste::closeEvent(QCloseEvent *e)
{
    // The window's own close box is the close button: the request is always let go.
    if (!m_fechando) {
        // The event is refused because BtnFechaClick does the closing: it logs an abandoned test,
        // releases what was waiting and hides the window through FormClose. FormClose sets
        // m_fechando, and a close event arriving after that goes to the base class.
        e->ignore();
        BtnFechaClick();
        return;
    }
    QWidget::closeEvent(e);
}

void TFrmTeste::FormShow()
{
    // Everything a former showing may have changed is put back here, since the same window serves
    // each test. The request's title and CD must already be in EstadoRolagem().teste. The bonus,
    // memo and special panels wait for TShowTimer.
    Uteis::Trace(STeste("TFrmTeste.FormShow"));
    const TSessao &s = Sessao();
    TEstadoRolagem &er = EstadoRolagem();
    const TPedidoTeste &t = er.teste;
    setWindowTitle(STeste("Tavro       (") + s.vVersao + STeste(")       ") + EstadoPersonagem().PerNome);
    Aparencia::Tema(this);
    // vTestar means the test is still open. A roll, an accepted spell or a verdict clears it, and
    // BtnFechaClick reads it to tell an abandoned test from one already settled.
    er.vTestar = true;
    LbTeste->setText(t.TstTit);
    LayGeral->show();
    LayResp->hide();
    RbNor->setChecked(true);
    LbCD->setText(STeste("CD do Teste ") + QString::number(t.TstCD));
    er.teste.TstResult = false;
    er.teste.TstRes = -99;
    // Not before the show timer has set the test up: a roll made earlier would go out with
    // the last test's bonus and context, and its answer would never reach who asked.
    BtnSort->setEnabled(false);
    BtnSort->show();
    // The || binds tighter than the ?:, so a damage defence or a group attack gives 3 and any
    // other test 5. With 3, the ticks after the roll show 2, 1 and 0, and the form closes about
    // three seconds after rolling.
    vConta = Recepcao::DefesaDano(s.CallingFormName, t.TstTit) || BandoAtaque().bando ? 3 : 5;
    for (QLabel *l : {Memo, LbResult, LbCNT})
        l->clear();
    EdtManual->clear();
    LbErroManual->hide();
    Uteis::TestDebugText().clear();
    LayAceita->hide();
    LayRepete->hide();
    ChkPDA_PFE->setChecked(false);
    ChkRepete->setChecked(false);
    // A secret test offers no manual entry. BtnSortClick also takes a hidden LayManu to mean that
    // there is no typed value.
    LayManu->setVisible(!Recepcao::Secreto(s.vCallDano));
    rolagem = Recepcao::TRolagemTeste{};
    m_confirmado = false;
    m_fechando = false;
    TShow->start();
    Uteis::Trace(STeste("TFrmTeste.FormShow_End"));
}

void TFrmTeste::TShowTimer()
{
    // The set-up must run once per showing, so the timer is stopped before anything else.
    TShow->stop();
    TSessao &s = Sessao();
    const TPedidoTeste &t = EstadoRolagem().teste;
    Recepcao::TVizinhosTeste &v = Recepcao::VizinhosTeste();
    try {
        // ContextoPrograma supplies the character, ally and creature data. The fields assigned
        // next come from the session, the campaign and the group attack, and it does not fill
        // them, so they must be set before MontaTeste reads the context.
        m_contexto = v.contexto ? v.contexto() : Recepcao::TContextoTeste{};
        m_contexto.callDano = s.vCallDano;
        m_contexto.callingFormName = s.CallingFormName;
        m_contexto.aguardando = s.vAguardando;
        m_contexto.pdaPfe = Campanha().vPDA_PFE;
        m_contexto.bando = BandoAtaque().bando;
        montagem = MontaTeste(t, m_contexto);
        if (!t.TstMemo.trimmed().isEmpty())
            Memo->setText(LinhasTeste(t.TstMemo));
        // Mode 2 asks for a verdict instead of a roll: the roll controls give way to up to three
        // answer buttons, and an option with an empty caption hides its button. FormShow undoes
        // the swap at the next showing.
        if (montagem.modo2) {
            LayGeral->hide();
            BtnSort->hide();
            LayResp->show();
            for (int i = 0; i < 3; ++i) {
                BtnTst[i]->setText(montagem.opcoes[size_t(i)]);
                BtnTst[i]->setVisible(!montagem.opcoes[size_t(i)].isEmpty());
            }
        }
        Label2->setText(montagem.d100 ? STeste("Manual, Digite o valor do D100:") : STeste("Manual, Digite o valor do D20:"));
        Layout6->setVisible(montagem.mostraBonus);
        EdtBon->setText(QString::number(montagem.bonus));
        // The alternative total is put in the dialog's Tag before question 9 is asked. If the
        // first button is chosen, the handler in RegistrarRespostasTeste passes the tag to
        // UsarArtedaFuga, which replaces the bonus. Without that answer the bonus set just above
        // stays.
        if (montagem.arteDaFuga) {
            if (Mensagem)
                Mensagem->Tag = *montagem.arteDaFuga;
            if (v.pergunta)
                v.pergunta(Recepcao::PerguntaArteDaFuga(m_contexto.perNome, *montagem.arteDaFuga, s.vAguardando, montagem.bonusAgarrar),
                           STeste("Sim"), QString(), STeste("Não"), 9);
        }
        EstadoRolagem().vTestar = true;
        if (!montagem.alerta.isEmpty())
            Chama(v.alerta, montagem.alerta);
        // At most one panel opens. The offer to accept a spell comes before the points and reroll
        // options, so when both apply only the offer is shown.
        if (montagem.modo2) {
            // Only the answers: no roll to accept or repeat.
        } else if (montagem.aceita) {
            BrtnAceita->setText(montagem.legendaAceita);
            LbMagia->setText(montagem.magia);
            LayAceita->show();
        } else if (montagem.repeticao.mostra) {
            ChkPDA_PFE->setVisible(montagem.repeticao.pontos);
            ChkRepete->setVisible(montagem.repeticao.repete);
            if (!montagem.repeticao.legenda.isEmpty())
                ChkRepete->setText(montagem.repeticao.legenda);
            LayRepete->show();
        }
    } catch (...) {
        // The form opens whatever the set-up met.
    }
    // Kept outside the try, so the button is unlocked and FormReady is raised even when the set-up
    // threw. Otherwise the window would be open with no way to roll.
    BtnSort->setEnabled(true);
    s.FormReady = true;
}

void TFrmTeste::UsarArtedaFuga(int total)
{
    // The field matters as much as the request: BtnSortClick takes the bonus from EdtBon's text,
    // not from TstBonus, so changing only the request would leave the roll with the old value.
    EstadoRolagem().teste.TstBonus = total;
    EdtBon->setText(QString::number(total));
}

void TFrmTeste::BtnSortClick()
{
    TSessao &s = Sessao();
    TEstadoRolagem &er = EstadoRolagem();
    TPedidoTeste &t = er.teste;
    Recepcao::TVizinhosTeste &v = Recepcao::VizinhosTeste();
    // Enter in EdtManual arrives here even while the button is disabled. This check stops a roll
    // before TShowTimer has finished, and a second roll of a test that already has its result.
    if (!BtnSort->isEnabled())
        return;
    // The roll halts here and question 14 is asked. Its first button leads to ConfirmaTeste, which
    // sets m_confirmado and calls this method again. A group attack skips the question, since its
    // units roll one after another through this same method.
    if (!LayAceita->isHidden() && !m_confirmado && !BandoAtaque().bando) {
        if (v.pergunta)
            v.pergunta(STeste("ATENÇÃO\rTEM CERTEZA QUE DESEJA FAZER ESSE TESTE?\rEstá e possivelmente uma MAGIA BENÉFICA, se "
                         "você fizer esse teste e obtiver SUCESSO a magia NÃO sera ativa.\rPara Aceitá-la voluntariamente "
                         "clique em \"NÃO\" em seguida no botão verde abaixo."),
                       STeste("Sim"), QString(), STeste("Não"), 14);
        return;
    }
    Uteis::Trace(STeste("TFrmTeste.BtnSortClick"));
    // The confirmation serves one attempt. If the manual value is then refused, the next press
    // asks the question again.
    m_confirmado = false;
    PosicionaDebug();

    Recepcao::TEntradaRolagem e;
    e.titulo = t.TstTit;
    e.cd = t.TstCD;
    e.bonusTexto = EdtBon->text().trimmed();
    e.escolha = RbVan->isChecked()   ? Rolagem::Escolha::Vantagem
                : RbDes->isChecked() ? Rolagem::Escolha::Desvantagem
                                     : Rolagem::Escolha::Normal;
    // isHidden() looks at the widget's own flag, whereas isVisible() would also turn false
    // whenever the whole window is hidden.
    e.manual = LayManu->isHidden() ? QString() : EdtManual->text();
    e.regraNatural = Campanha().vSecessoFalahas;
    e.pdaPfe = Campanha().vPDA_PFE;
    // A checkbox counts only if its panel and the box itself are both shown. The two checks are
    // needed because isHidden() on the box says nothing about a hidden parent.
    e.usaPontos = !LayRepete->isHidden() && !ChkPDA_PFE->isHidden() && ChkPDA_PFE->isChecked();
    e.usaRepete = !LayRepete->isHidden() && !ChkRepete->isHidden() && ChkRepete->isChecked();
    e.defesa = Recepcao::DefesaDano(s.CallingFormName, t.TstTit);
    e.PDA = m_contexto.PDA;
    e.PFE = m_contexto.PFE;
    e.fonte = FonteRepeticao(m_contexto);
    e.perNome = m_contexto.perNome;
    const Recepcao::TRolagemTeste r = RolaTeste(e);
    // This return comes before the button is disabled and vTestar is cleared, so the test stays
    // open, no total is stored and no point is recorded. The user can correct the value and roll
    // again.
    if (!r.erro.isEmpty()) {
        // Nothing rolled: the typed value is refused where it was typed.
        LbErroManual->setText(r.erro);
        LbErroManual->show();
        Chama(v.alerta, r.erro);
        Uteis::Trace(STeste("TFrmTeste.BtnSortClick_End"));
        return;
    }
    // From here the roll stands. LayManu stays hidden afterwards, so when a group attack rolls its
    // next unit on this form, the manual text is passed as empty.
    BtnSort->setEnabled(false);
    LayManu->hide();
    er.vTestar = false;
    rolagem = r;
    if (!r.ponto.isEmpty()) {
        // The remaining points go into the context as well as to gravaPonto, because a further
        // roll in the same showing takes its PDA and PFE from m_contexto. For example, a spent PDA
        // point that leaves 2 makes the next roll start from 2.
        if (v.logTurn)
            v.logTurn(e.perNome, r.logPonto);
        (r.ponto == STeste("PDA") ? m_contexto.PDA : m_contexto.PFE) = r.pontosRestantes;
        if (v.gravaPonto)
            v.gravaPonto(r.ponto, r.pontosRestantes);
    }
    // A player who typed the die value has the master told. The name comes from the open sheet, or
    // from the target's NM tag when an ally was tested. For other values of OrgRET the name is
    // empty and no notice goes out.
    if (r.manual && s.vPDJ) {
        const QString nome = er.OrgRET == STeste("Ficha")     ? e.perNome
                             : er.OrgRET == STeste("Aliados") ? Uteis::GetTag(er.vIniciAlvo, STeste("NM"))
                                                         : QString();
        if (!nome.isEmpty())
            Chama(v.enviaMestre, Recepcao::AvisoManual(nome, LbTeste->text()));
    }
    if (!r.logRepeticao.isEmpty() && v.logTurn)
        v.logTurn(e.perNome, r.logRepeticao);
    t.TstRes = r.total;
    t.TstResult = r.sucesso;
    LbResult->setText(r.linha);
    // The countdown starts before the outcome steps run, since those may stop it or restart it
    // with another number. Starting it after them would undo their choice, and so would writing
    // LbCNT later.
    TFecha->start();
    LbCNT->setText(QString::number(vConta));

    QString oculta;
    const bool secreto = Recepcao::Secreto(s.vCallDano);
    // Copied before the secret branch changes TstResult, so the outcome steps below receive the
    // real success. Only the label and the stored request are masked.
    const Recepcao::TResultadoTeste rolado{t.TstTit, r.total, r.sucesso, secreto};
    if (secreto) {
        // Secret by courtesy: this copy rolled, the answer carries the true total.
        oculta = r.linha;
        LbResult->setText(Recepcao::kTampado);
        t.TstResult = true;
    }
    if (v.desfechos.aposRolagem)
        v.desfechos.aposRolagem(rolado);
    // Must come after the label has its final text, because responde logs what LbResult shows. For
    // a secret roll that is the mask, and the real line travels separately in oculta.
    responde(r, oculta);
    // The second snapshot of this roll. The one taken before rolling holds the inputs, this one
    // the outcome, and both go to the debug text before Grava is called.
    PosicionaDebug();
    const QString falhaDebug = Depuracao::Grava(STeste("Teste"), ChKDebug->isChecked(), s.vTrace);
    if (!falhaDebug.isEmpty())
        Chama(v.alerta, falhaDebug);
    Uteis::Trace(STeste("TFrmTeste.BtnSortClick_End"));
    if (!r.mensagemFinal.isEmpty())
        Chama(v.ok, r.mensagemFinal);
}

void TFrmTeste::PosicionaDebug()
{
    // Leaves before collecting anything when neither the checkbox nor the session trace turns
    // debugging on. Snapshots are appended, and FormShow empties the text, so it covers one
    // showing.
    if (!Depuracao::Ativa(ChKDebug->isChecked(), Sessao().vTrace))
        return;
    const TSessao &s = Sessao();
    const TEstadoRolagem &er = EstadoRolagem();
    const TEstadoPersonagem &p = EstadoPersonagem();
    Depuracao::TEstadoTeste d;
    d.rolagem = RbNor->isChecked() ? 0 : RbVan->isChecked() ? 1 : RbDes->isChecked() ? 2 : -1;
    d.EdtBon = EdtBon->text();
    d.EdtManual = EdtManual->text();
    d.TstTit = er.teste.TstTit;
    d.TstCD = er.teste.TstCD;
    d.TstRes = er.teste.TstRes;
    d.TstMod = er.teste.TstMod;
    d.vConta = vConta;
    d.ContAli = Recepcao::ContAli();
    d.TstResult = er.teste.TstResult;
    d.vTestar = er.vTestar;
    d.vID_CMP = s.vID_CMP;
    d.vID_PER = s.vID_PER;
    d.PerNome = p.PerNome;
    d.OrgRET = er.OrgRET;
    d.OrgPDJ = s.OrgPDJ;
    d.vTPINI = s.vTPINI;
    d.vAguardando = s.vAguardando;
    d.vCallDano = s.vCallDano;
    d.vIniciAlvo = er.vIniciAlvo;
    d.PerAllTal = p.PerAllTal;
    d.PerAllItm = p.PerAllItm;
    d.vNega = er.vNega;
    d.vMestre = s.vMestre;
    d.vPDJ = s.vPDJ;
    d.QrTAM = er.QrTAM;
    Uteis::TestDebugText() += Depuracao::TextoTeste(d);
}

void TFrmTeste::responde(const Recepcao::TRolagemTeste &r, const QString &linhaOculta)
{
    TSessao &s = Sessao();
    TEstadoRolagem &er = EstadoRolagem();
    Recepcao::TVizinhosTeste &v = Recepcao::VizinhosTeste();
    // The ally's key goes with the answer only when an ally was tested. For the character itself
    // it stays empty.
    const QString aliado = er.OrgRET == STeste("Aliados") ? s.vTPINI : QString();
    if (Uteis::ListContains(QStringLiteral("FrmFichas"), s.CallingFormName, true, false, false)) {
        // An initiative request matches the whole text, while other requests need only contain
        // "Teste de". The second kind clears vAguardando at once. For initiative it stays set here
        // and FormClose clears it.
        if (s.vAguardando == STeste("Iniciativa")) {
            Chama(v.enviaMestre, Recepcao::RespostaIniciativa(r.total, s.vID_PER, aliado));
            // Digits in the list of active actions mean that some are set, and only then is the
            // player asked whether to see them.
            if (!Uteis::DigitsOnly(s.vAllAtivos).isEmpty() && v.pergunta)
                v.pergunta(STeste("Existem Ações Setadas, Deseja visualiza-las?"), STeste("Sim"), QString(), STeste("Não"), 19);
        } else if (s.vAguardando.contains(STeste("Teste de"))) {
            Chama(v.enviaMestre, Recepcao::RespostaTeste(r.total, s.vID_PER, er.teste.TstTit, aliado, montagem.semGrad));
            s.vAguardando.clear();
        }
    }
    Recepcao::TRelatorio rel;
    rel.jogador = s.vPDJ;
    rel.secreto = Recepcao::Secreto(s.vCallDano);
    rel.manual = r.manual;
    rel.doDano = Uteis::ListContains(QStringLiteral("FrmDano"), s.CallingFormName, true, false, false);
    rel.titulo = er.teste.TstTit;
    rel.perNome = m_contexto.perNome;
    rel.linha = LbResult->text();
    rel.linhaOculta = linhaOculta;
    rel.bonusTexto = EdtBon->text().trimmed();
    rel.cauda = r.cauda;
    rel.total = r.total;
    rel.escolha = RbVan->isChecked() ? Rolagem::Escolha::Vantagem
                  : RbDes->isChecked() ? Rolagem::Escolha::Desvantagem
                                       : Rolagem::Escolha::Normal;
    // Relatorio may return nothing, in which case this roll leaves no line in the turn log.
    if (const auto l = Recepcao::Relatorio(rel); l && v.logTurn)
        v.logTurn(l->personagem, l->texto);
}

void TFrmTeste::TFechaTimer()
{
    // Compares with <= because ProximoAliado leaves a spent counter at 0: the next tick makes it
    // -1 and must still close the form.
    --vConta;
    LbCNT->setText(QString::number(vConta));
    if (vConta <= 0)
        FormClose();
}

void TFrmTeste::BtnFechaClick()
{
    TSessao &s = Sessao();
    TEstadoRolagem &er = EstadoRolagem();
    Recepcao::TVizinhosTeste &v = Recepcao::VizinhosTeste();
    // Only a test still open is logged as closed without rolling and has its pending action
    // released. After a roll, this button merely ends the countdown early.
    if (er.vTestar) {
        // The context may have no character name, for instance when the window is closed before
        // its first set-up has run, and then the open character's name is used.
        const Recepcao::TLinhaLog l = Recepcao::LinhaFechou(m_contexto.perNome.isEmpty() ? EstadoPersonagem().PerNome : m_contexto.perNome,
                                        er.teste.TstTit, Recepcao::Secreto(s.vCallDano));
        if (v.logTurn)
            v.logTurn(l.personagem, l.texto);
        er.vTestar = false;
        er.teste.TstResult = false;
        if (v.desfechos.separaEnvia)
            v.desfechos.separaEnvia();
    }
    FormClose();
}

void TFrmTeste::BrtnAceitaClick()
{
    // Accepting counts as not succeeding, because a success would keep the spell from taking
    // effect. Clearing vTestar first marks the test as settled.
    TEstadoRolagem &er = EstadoRolagem();
    er.vTestar = false;
    er.teste.TstResult = false;
    if (const auto &f = Recepcao::VizinhosTeste().desfechos.separaEnvia)
        f();
    FormClose();
}

void TFrmTeste::BtnTstClick(int resposta)
{
    // Answers 1 to 3 take the place of a rolled total. The buttons are disabled so the verdict is
    // given once, and FormClose enables them again for the next request.
    EstadoRolagem().teste.TstRes = resposta;
    EstadoRolagem().vTestar = false;
    for (QPushButton *b : BtnTst)
        b->setEnabled(false);
    if (const auto &f = Recepcao::VizinhosTeste().desfechos.resposta)
        f(resposta);
    TFecha->start();
}

void TFrmTeste::FormClose()
{
    TSessao &s = Sessao();
    TEstadoRolagem &er = EstadoRolagem();
    // Stopped first so that no further tick can call this method while the closing steps run.
    TFecha->stop();
    try {
        const Recepcao::TResultadoTeste r{er.teste.TstTit, er.teste.TstRes, er.teste.TstResult, Recepcao::Secreto(s.vCallDano)};
        // When fechando returns true the form has been taken over for another roll, so none of the
        // resets below may run. They would clear the session state that roll still needs and hide
        // the window.
        const auto &fechando = Recepcao::VizinhosTeste().desfechos.fechando;
        if (fechando && fechando(r))
            return;  // the next ally rolls on this form
        s.vAguardando.clear();
        LayManu->show();
        BtnSort->setEnabled(true);
        Memo->clear();
        er.teste.TstMod = 1;
        er.teste.TstMemo.clear();
        for (QPushButton *b : BtnTst)
            b->setEnabled(true);
        // When the damage form asked for the test, vCallDano is kept, because that form resumes
        // with it.
        if (!Uteis::ListContains(QStringLiteral("FrmDano"), s.CallingFormName, true, false, false))
            s.vCallDano.clear();  // the pollers resume
    } catch (...) {
        // Closing never fails.
    }
    // Set before hiding, so that a close event from now on is accepted instead of starting
    // BtnFechaClick again.
    m_fechando = true;
    Aparencia::GetSize(this);
    hide();
}

void TFrmTeste::ProximoAliado(const QString &titulo, int bonus)
{
    // The form stays open for the ally; its countdown stays spent, so it closes a second
    // after the ally's roll.
    LbTeste->setText(titulo);
    EdtBon->setText(QString::number(bonus));
    LbResult->clear();
    LbCNT->clear();
    EdtManual->clear();
    // The previous roll hid the manual row and disabled the button, so both are restored here.
    // FormShow does not run between allies.
    LayManu->setVisible(!Recepcao::Secreto(Sessao().vCallDano));
    BtnSort->setEnabled(true);
    m_fechando = false;
}

void TFrmTeste::ConfirmaTeste()
{
    // The flag lets the repeated call pass the beneficial-spell question. BtnSortClick clears it
    // again once past that check.
    m_confirmado = true;
    BtnSortClick();
}

namespace {

Recepcao::TContextoTeste ContextoPrograma()
{
    const TSessao &s = Sessao();
    const TEstadoPersonagem &p = EstadoPersonagem();
    const TEstadoRolagem &er = EstadoRolagem();
    Recepcao::TContextoTeste c;
    c.orgRET = er.OrgRET;
    c.orgPDJ = s.OrgPDJ;
    c.perNome = p.PerNome;
    c.talentos = p.PerAllTal;
    c.itens = p.PerAllItm;
    c.ativos = s.vAllAtivos;
    c.dominios = p.dominios;
    c.PDA = p.PDA;
    c.PFE = p.PFE;
    const TPersonagemRegras &pr = PersonagemRegras();
    c.ficha.atributos = pr.atributos;
    c.ficha.bba = pr.bba;
    c.ficha.baseFort = p.baseFort;
    c.ficha.baseRef = p.baseRef;
    c.ficha.baseVon = p.baseVon;
    // Benefits of a character are summed under the key PDJ_ plus its id, so id 12 gives PDJ_12.
    // The key is captured by value because the function is called long after this one has
    // returned.
    const QString dono = STeste("PDJ_") + s.vID_PER.trimmed();
    c.ficha.beneficios = [dono](const QString &tag, const QString &id) { return Uteis::SumBenefits(tag, id, dono, STeste("P")); };
    for (const QStringList &l : p.totaisPericias) {
        // A row may be shorter than the columns read from it. Missing cells count as empty text,
        // and a row without an id is skipped.
        const auto cel = [&l](int i) { return i < l.size() ? l.at(i) : QString(); };
        if (cel(ColTotalPericia::Id).trimmed().isEmpty())
            continue;
        c.ficha.pericias << Recepcao::TPericiaTeste{cel(ColTotalPericia::Id).trimmed(), cel(ColTotalPericia::Nome).trimmed(),
                                          Uteis::TextToInt(cel(ColTotalPericia::Graduacoes)),
                                          Uteis::TextToInt(cel(ColTotalPericia::Beneficios)),
                                          Uteis::TextToInt(cel(ColTotalPericia::Sinergia)), cel(ColTotalPericia::Atributo),
                                          Uteis::TextToInt(cel(ColTotalPericia::SemGrad))};
    }
    // The ally, shape or creature being acted with: the creature engine's last values and
    // the tested combatant's summary.
    const TCriaturaRegras &cr = CriaturaRegras();
    c.criatura.atributos = cr.atributos;
    c.criatura.bba = cr.bba;
    const QString alvo = er.vIniciAlvo;
    c.criatura.fort = Uteis::TextToInt(Uteis::GetTag(alvo, STeste("FRT")));
    c.criatura.ref = Uteis::TextToInt(Uteis::GetTag(alvo, STeste("REF")));
    c.criatura.von = Uteis::TextToInt(Uteis::GetTag(alvo, STeste("VON")));
    const QString chave = s.vTPINI;
    c.criatura.beneficios = [chave](const QString &tag, const QString &id) { return Uteis::SumBenefits(tag, id, chave, STeste("M")); };
    // The shape starts as a copy of the creature's values, so it must be taken after all of them,
    // the benefits function included, have been filled.
    c.forma = c.criatura;
    c.tamanhoAgarrar = Uteis::TextToInt(Uteis::GetTag(er.QrTAM, STeste("AGARRAR")));
    c.tamanhoAtropelar = Uteis::TextToInt(Uteis::GetTag(er.QrTAM, STeste("ATROPELAR")));
    TRastreadorRolagem &rastreador = VizinhosRolagem().rastreador;
    if (rastreador.celula)
        c.coluna14 = rastreador.celula(14);
    c.idPericia = [](const QString &nome) {
        return QString::number(Uteis::LookupID(STeste("dados"), STeste("pericias"), STeste("PERICIA"), nome));
    };
    return c;
}

}

// Connects the reception logic to the program's dialogs, messages, logs and sheet. The functions
// look up FrmTeste and Mensagem when they are called, so a missing window means that nothing
// happens.
void LigarFrmTeste()
{
    LigarDesfechosJogador();
    Recepcao::TVizinhosTeste &v = Recepcao::VizinhosTeste();
    v.mostrar = [] {
        if (FrmTeste)
            Shell::MostrarFormulario(FrmTeste);
    };
    VizinhosRolagem().teste.mostrar = v.mostrar;
    v.contexto = ContextoPrograma;
    v.pergunta = [](const QString &texto, const QString &b1, const QString &b2, const QString &b3, int n) {
        if (Mensagem)
            Mensagem->Pergunta(texto, b1, b2, b3, n);
    };
    v.alerta = [](const QString &t) {
        if (Mensagem)
            Mensagem->Alerta(t);
    };
    v.ok = [](const QString &t) {
        if (Mensagem)
            Mensagem->OK(t);
    };
    v.enviaMestre = [](const QString &t) {
        Uteis::SendCallBack(STeste("E"), STeste("MST"), Sessao().vID_CMP.trimmed(), STeste("0"), t);
    };
    v.logTurn = [](const QString &nome, const QString &texto) { Uteis::LogTurn(nome, texto); };
    // Any key other than PDA is stored as PFE. The value goes to the live state, to the sheet's
    // data in memory and then to the saved sheet, in that order, so that the save includes it.
    v.gravaPonto = [](const QString &chave, int valor) {
        if (chave == STeste("PDA"))
            EstadoPersonagem().PDA = valor;
        else
            EstadoPersonagem().PFE = valor;
        Uteis::MemIniOp(Uteis::Doc::Ficha, STeste("G"), STeste("Persona"), chave, QString::number(valor));
        Uteis::GravaFicha(Sessao().vID_PER.trimmed());
    };
    // The damage form waits for what it asked (the defensive roll, the record's save or the
    // massive-damage save) and resumes in the closing steps.
    v.desfechos.fechando = Recepcao::Fechando;
    v.desfechos.aposRolagem = Recepcao::AposRolagem;
    // Mode 2 is the master's verdict on a player's item identification.
    v.desfechos.resposta = [](int resposta) {
        const Recepcao::TVizinhosTeste &vt = Recepcao::VizinhosTeste();
        Recepcao::TVizinhosIdentificacao vi;
        vi.identificar = Recepcao::IdentificarNoServidor;
        vi.enviaPDJ = [](qint64 idPer, const QString &t) {
            Uteis::SendCallBack(STeste("E"), STeste("PDJ"), Sessao().vID_CMP.trimmed(), QString::number(idPer), t);
        };
        vi.ok = vt.ok;
        vi.alerta = vt.alerta;
        Recepcao::RespondeIdentificacao(resposta, EstadoRolagem().teste.TstTit, Sessao().vCallDano, vi);
    };
    VizinhosCombate().Veredito = [](const TPedidoVeredito &p) {
        Recepcao::AbrirVeredito(p.nome, p.descricao, p.sucesso, p.parcial, p.fracasso);
    };
    DesfechosUi::LigarDesfechosDano();
}

void RegistrarRespostasTeste()
{
    // The numbers are the question and the button: 9 and 14 must match those passed to pergunta in
    // TShowTimer and BtnSortClick, and 1 is the first button, "Sim". Other buttons have no handler
    // here, so refusing leaves the form as it was.
    Respostas().Registrar(9, 1, STeste("FrmTeste"), [](const TContextoResposta &c) {
        if (FrmTeste)
            FrmTeste->UsarArtedaFuga(c.tag);
    });
    Respostas().Registrar(14, 1, STeste("FrmTeste"), [](const TContextoResposta &) {
        if (FrmTeste)
            FrmTeste->ConfirmaTeste();
    });
    RegistrarRespostasDesfecho();
}

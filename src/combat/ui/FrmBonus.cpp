/*
 * Lets a character be picked and a bonus or penalty be built in the benefit panel, then sent,
 * deactivated or deleted through m_bonus, whose answers come back as a TAviso. Showing the window
 * starts a three-stage timer that clears the editor, runs LerMST and fills the character list
 * before raising FormReady. In permanent mode one text per character is loaded; in temporary mode
 * the grid lists the character's grants and the picked one is loaded. The session flags vMontando
 * and FormReady are shared state: the change handlers check them through Livre(), so code that
 * fills controls raises vMontando first and puts its old value back afterwards.
 */
#include "FrmBonus.h"
#include "EditorBeneficio.h"

#include "Aparencia.h"
#include "Enquadramento.h"
#include "AberturaDescricao.h"
#include "FrmINI.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "PainelBeneficio.h"
#include "RegrasFrmAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosCombate.h"

#include <QComboBox>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

TFrmBonus *FrmBonus = nullptr;

using BonusMestre::TAviso;

namespace {

// Returns the same pointer with its concrete type, so a widget can be created, named and stored in
// one expression.
template <class W> W *nomeado(W *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// Both action buttons: half opacity and the darker fill while pressed.
void Pressao(QPushButton *b)
{
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: #D99C6F; color: black; }"
                                    "QPushButton:pressed { background-color: #D99C40; }"));
    // setGraphicsEffect hands the effect to the button, which deletes it when another is
    // installed. The two lambdas hold the raw pointer, so this effect must stay the button's only
    // one.
    auto *efeito = new QGraphicsOpacityEffect(b);
    efeito->setOpacity(1.0);
    b->setGraphicsEffect(efeito);
    QObject::connect(b, &QPushButton::pressed, b, [efeito] { efeito->setOpacity(0.5); });
    QObject::connect(b, &QPushButton::released, b, [efeito] { efeito->setOpacity(1.0); });
}

// Tells whether a change in a control should be acted on. It is false while FormReady is down or
// while code is filling the controls under vMontando, so those changes trigger no listing or
// loading.
bool Livre()
{
    const TSessao &s = Sessao();
    return !s.Crinado && s.FormReady && !s.vMontando;
}

}

// With null dados the form creates its own server data source and keeps it in m_proprio; otherwise
// the caller's is used. m_bonus is built from *m_proprio, so m_proprio has to be declared before
// it in the class.
TFrmBonus::TFrmBonus(BonusMestre::IDadosBonus *dados, QWidget *pai)
    : QWidget(pai), m_proprio(dados ? nullptr : new BonusMestre::TDadosBonusServidor),
      m_bonus(dados ? *dados : *m_proprio)
{
    setObjectName(QStringLiteral("FrmBonus"));
    setWindowTitle(QStringLiteral("Bônus e Penalidades do Mestre"));
    auto *raiz = new QHBoxLayout(this);

    // Left: who, which grant, and the buttons.
    auto *esquerda = new QWidget(this);
    esquerda->setFixedWidth(300);
    auto *ve = new QVBoxLayout(esquerda);
    auto *titulo = new QLabel(QStringLiteral("Bônus e Penalidades do Mestre"), esquerda);
    QFont f = titulo->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.2);
    titulo->setFont(f);
    ve->addWidget(titulo);
    ve->addWidget(new QLabel(QStringLiteral("Personagem:"), esquerda));
    CmbPer = nomeado(new QComboBox(esquerda), "CmbPer");
    ve->addWidget(CmbPer);
    LbErrPer = nomeado(new QLabel(esquerda), "LbErrPer");
    ve->addWidget(LbErrPer);

    LayBon = nomeado(new QWidget(esquerda), "LayBon");
    auto *vb = new QVBoxLayout(LayBon);
    vb->setContentsMargins(0, 0, 0, 0);
    GridBon = nomeado(new QTableWidget(0, 4, LayBon), "GridBon");
    GridBon->setHorizontalHeaderLabels({QStringLiteral("Estado"), QStringLiteral("Nome"), QString(), QString()});
    // Columns 2 and 3 carry the benefit and the row's id; mostraLista fills them although they are
    // not displayed.
    GridBon->setColumnHidden(2, true);
    GridBon->setColumnHidden(3, true);
    GridBon->setColumnWidth(0, 70);
    GridBon->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridBon->verticalHeader()->hide();
    GridBon->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridBon->setSelectionMode(QAbstractItemView::SingleSelection);
    GridBon->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vb->addWidget(GridBon, 1);
    auto *linhaNome = new QHBoxLayout;
    linhaNome->addWidget(new QLabel(QStringLiteral("Nome:"), LayBon));
    EdtNome = nomeado(new QLineEdit(LayBon), "EdtNome");
    EdtNome->setMaxLength(60);
    linhaNome->addWidget(EdtNome, 1);
    vb->addLayout(linhaNome);
    LbErrNome = nomeado(new QLabel(LayBon), "LbErrNome");
    LbErrNome->setWordWrap(true);
    vb->addWidget(LbErrNome);
    auto *linhaBon = new QHBoxLayout;
    BtnAdd = nomeado(new QPushButton(QStringLiteral("Novo"), LayBon), "BtnAdd");
    BtnAdd->setToolTip(QStringLiteral("Novo Bônus ou Penalidade"));
    BtnDelBon = nomeado(new QPushButton(QStringLiteral("Excluir"), LayBon), "BtnDelBon");
    BtnDelBon->setToolTip(QStringLiteral("Excluir o Bônus ou Penalidade selecionado"));
    linhaBon->addWidget(BtnAdd);
    linhaBon->addWidget(BtnDelBon);
    vb->addLayout(linhaBon);
    ve->addWidget(LayBon, 1);

    auto *acoes = new QHBoxLayout;
    BtnEnvia = nomeado(new QPushButton(QStringLiteral("Enviar Ativar"), esquerda), "BtnEnvia");
    BtnDesativa = nomeado(new QPushButton(QStringLiteral("Desativar"), esquerda), "BtnDesativa");
    Pressao(BtnEnvia);
    Pressao(BtnDesativa);
    acoes->addWidget(BtnEnvia);
    acoes->addWidget(BtnDesativa);
    ve->addLayout(acoes);
    LbStatus = nomeado(new QLabel(esquerda), "LbStatus");
    LbStatus->setWordWrap(true);
    ve->addWidget(LbStatus);
    auto *rodape = new QHBoxLayout;
    BtnInfBon = nomeado(new QPushButton(QStringLiteral("?"), esquerda), "BtnInfBon");
    BtnInfBon->setToolTip(QStringLiteral("Ajuda: Bônus e Penalidades do Mestre"));
    BtnInfBon->setFixedWidth(36);
    BtnClose = nomeado(new QPushButton(QStringLiteral("Fechar"), esquerda), "BtnClose");
    rodape->addWidget(BtnInfBon);
    rodape->addStretch(1);
    rodape->addWidget(BtnClose);
    ve->addLayout(rodape);
    for (QLabel *l : {LbErrPer, LbErrNome})
        l->setStyleSheet(QStringLiteral("color: #C0392B;"));
    raiz->addWidget(esquerda);

    // Right: the benefit editor, scrolled when the screen is short.
    Painel = nomeado(new TPainelBeneficio(EditorBeneficio::Variante::Bonus), "Painel");
    // The name field sits in the left column, outside the panel, so the panel has to be handed a
    // pointer to it.
    Painel->SetEdtNome(EdtNome);
    raiz->addWidget(Aparencia::Rolagem(Painel, this), 1);

    TShow = new QTimer(this);
    TShow->setSingleShot(true);
    TShow->setInterval(300);
    // The tag holds the opening stage that TShowTimer runs next: 0, 1, then 2.
    TShow->setProperty("tag", 0);
    TLista = new QTimer(this);
    TLista->setSingleShot(true);
    TLista->setInterval(7000);

    connect(TShow, &QTimer::timeout, this, &TFrmBonus::TShowTimer);
    connect(TLista, &QTimer::timeout, this, &TFrmBonus::TListaTimer);
    // This signal also fires when code clears or refills the box, which is why TShowTimer fills it
    // under vMontando.
    connect(CmbPer, &QComboBox::currentIndexChanged, this, &TFrmBonus::CmbPerChange);
    // toggled fires both when the button is checked and when it is unchecked, so this one
    // connection covers a switch in either direction.
    connect(Painel->RbTemporario, &QRadioButton::toggled, this, &TFrmBonus::RbPermanenteChange);
    connect(GridBon, &QTableWidget::cellClicked, this, [this](int r, int) { GridBonCellClick(r); });
    connect(BtnAdd, &QPushButton::clicked, this, &TFrmBonus::BtnAddClick);
    connect(BtnDelBon, &QPushButton::clicked, this, &TFrmBonus::BtnDelBonClick);
    connect(BtnEnvia, &QPushButton::clicked, this, &TFrmBonus::BtnEnviaClick);
    connect(BtnDesativa, &QPushButton::clicked, this, &TFrmBonus::BtnDesativaClick);
    connect(BtnInfBon, &QPushButton::clicked, this, &TFrmBonus::BtnInfBonClick);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmBonus::BtnCloseClick);
    // textEdited reacts to typing only; a name set by code through setText does not pass here.
    connect(EdtNome, &QLineEdit::textEdited, this, [this] { LbErrNome->clear(); });
}

TFrmBonus::~TFrmBonus()
{
    // Clears the global only if it points to this instance, so that LigarAbridores creates a new
    // form instead of using a deleted one.
    if (FrmBonus == this)
        FrmBonus = nullptr;
}

void TFrmBonus::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

void TFrmBonus::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
}

// Runs on every show, not just the first. Resetting the tag makes the preparation start again from
// stage 0, even if an earlier run was cut short.
void TFrmBonus::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmBonus.FormShow"));
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    // The hub's size is too narrow for the editor beside the list: wide enough for both.
    Aparencia::AmpliarAoConteudo(this);
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    TShow->setProperty("tag", 0);
    TShow->start();
}

// Runs one stage per timeout and rearms the single-shot timer for the next, returning to the event
// loop in between. With 300 ms per stage, the form is ready no sooner than about 900 ms after it
// is shown.
void TFrmBonus::TShowTimer()
{
    TShow->stop();
    const int etapa = TShow->property("tag").toInt();
    if (etapa == 0) {
        // The earlier value is saved and put back, rather than set to false, so a caller that
        // already raised the flag keeps it raised.
        const bool antes = Sessao().vMontando;
        Sessao().vMontando = true;
        Painel->BtnLmpClick();
        Sessao().vMontando = antes;
        TShow->setProperty("tag", 1);
        TShow->start();
    } else if (etapa == 1) {
        Uteis::LerMST();
        TShow->setProperty("tag", 2);
        TShow->start();
    } else {
        const bool antes = Sessao().vMontando;
        Sessao().vMontando = true;
        Painel->SetTemporario(false);
        Painel->SetPerms();
        // The choice is remembered because clear() drops it. If that character is no longer in the
        // new list, setCurrentText finds no match and the blank first entry stays current.
        const QString escolhido = CmbPer->currentText();
        CmbPer->clear();
        CmbPer->addItem(QString());
        // The Personagens hook, when set, replaces the campaign's own list of names.
        CmbPer->addItems(Personagens ? Personagens() : [] {
            QStringList nomes;
            for (const auto &p : FrmAcoesRegras::PersonagensCampanha(Sessao().vID_CMP))
                nomes << p.nome;
            return nomes;
        }());
        CmbPer->setCurrentText(escolhido);
        Sessao().vMontando = antes;
        // Called before FormReady is raised: when the form was opened through LigarAbridores,
        // which lowers that flag, this only sets visibility and clears the name and errors,
        // without listing or loading.
        RbPermanenteChange();
        Sessao().FormReady = true;
        if (Poller)
            Poller(500);
    }
}

void TFrmBonus::CmbPerChange()
{
    if (!Livre())
        return;
    limpaErros();
    m_bonus.personagem = CmbPer->currentText().trimmed();
    if (m_bonus.personagem.isEmpty())
        return;
    if (Painel->Temporario()) {
        // A grant being typed (no row of the list picked) is for the character chosen now:
        // what was typed, its duration too, stays in the editor.
        const bool digitando = m_bonus.atual < 0 && !Painel->EdtBen->text().trimmed().isEmpty();
        // digitando is worked out before Listar refreshes the list, and Novo afterwards puts the
        // model back on a new grant. The early return below then skips GetBon, which would
        // overwrite the typed text.
        m_bonus.Listar();
        if (digitando)
            m_bonus.Novo();
        mostraLista();
        if (digitando)
            return;
    }
    GetBon();
}

// Switches between permanent and temporary mode. Visibility and the model's mode are set before
// the Livre() check, so the layout matches the panel even while the form is being filled; listing
// and loading wait until it is free.
void TFrmBonus::RbPermanenteChange()
{
    const bool temp = Painel->Temporario();
    m_bonus.temporario = temp;
    LayBon->setVisible(temp);
    BtnDesativa->setVisible(temp);
    EdtNome->clear();
    limpaErros();
    if (!Livre())
        return;
    if (temp) {
        m_bonus.personagem = CmbPer->currentText().trimmed();
        m_bonus.Listar();
        mostraLista();
    }
    GetBon();
}

// Loads the current text into the editor: the picked grant and its name in temporary mode, or the
// chosen character's permanent text otherwise.
void TFrmBonus::GetBon()
{
    QString texto;
    if (Painel->Temporario()) {
        texto = m_bonus.Texto();
        EdtNome->setText(m_bonus.Nome());
    } else {
        m_bonus.personagem = CmbPer->currentText().trimmed();
        texto = m_bonus.Permanente();
    }
    const bool antes = Sessao().vMontando;
    Sessao().vMontando = true;
    // The mode is read before the panel parses the text and set again after it, so loading a text
    // cannot switch the form to the other mode.
    const bool temp = Painel->Temporario();
    Painel->GetBon(texto);
    Painel->SetTemporario(temp);
    Sessao().vMontando = antes;
}

// Rebuilds the grid in the order of m_bonus.linhas, so a grid row number is also an index into
// that list; GridBonCellClick and BtnDelBonClick rely on this.
void TFrmBonus::mostraLista()
{
    GridBon->setRowCount(int(m_bonus.linhas.size()));
    for (int i = 0; i < m_bonus.linhas.size(); ++i) {
        const BonusMestre::TLinhaBonus &l = m_bonus.linhas[i];
        // The grant in words; its tags stay in the row's data for whoever reads it back.
        const QStringList c{l.estado, l.nome, EditorBeneficio::Resumo(l.beneficio, EditorBeneficio::ConsultasRegras()),
                            l.id};
        for (int j = 0; j < 4; ++j) {
            auto *item = new QTableWidgetItem(c[j]);
            if (j == 2) {
                item->setData(Qt::UserRole, l.beneficio);
                item->setToolTip(c[j]);
            }
            GridBon->setItem(i, j, item);
        }
    }
    // A negative atual means no grant is picked. setCurrentCell does not emit cellClicked, so
    // restoring the row does not reload the editor.
    if (m_bonus.atual >= 0)
        GridBon->setCurrentCell(m_bonus.atual, 1);
    else
        GridBon->clearSelection();
}

void TFrmBonus::GridBonCellClick(int linha)
{
    m_bonus.Seleciona(linha);
    limpaErros();
    GetBon();
}

void TFrmBonus::BtnAddClick()
{
    m_bonus.Novo();
    GridBon->clearSelection();
    EdtNome->clear();
    Painel->EdtBen->clear();
    const bool antes = Sessao().vMontando;
    Sessao().vMontando = true;
    Painel->BtnLmpClick();
    // Set after the clearing so that the form stays in temporary mode whatever the clearing did to
    // it.
    Painel->SetTemporario(true);
    Sessao().vMontando = antes;
    limpaErros();
    EdtNome->setFocus();
}

// Runs 7 seconds after a deactivation was sent and reads the list again. It does nothing if the
// form has since moved to permanent mode or no character is set; otherwise GetBon replaces what
// the editor holds.
void TFrmBonus::TListaTimer()
{
    TLista->stop();
    if (!m_bonus.personagem.isEmpty() && Painel->Temporario()) {
        m_bonus.Listar();
        mostraLista();
        GetBon();
    }
}

void TFrmBonus::BtnInfBonClick()
{
    // Keeps Livre() false while the help call runs, so control changes are ignored until it
    // returns.
    Sessao().FormReady = false;
    Descricoes::Ler(this, QStringLiteral("299"), QStringLiteral("Bônus e Penalidades do Mestre"), 12);
    Sessao().FormReady = true;
}

void TFrmBonus::BtnEnviaClick()
{
    limpaErros();
    // Leaving the field being edited rebuilds the string first.
    Painel->SetBon();
    m_bonus.personagem = CmbPer->currentText().trimmed();
    m_bonus.temporario = Painel->Temporario();
    const TAviso a = m_bonus.Envia(EdtNome->text(), Painel->EdtBen->text(), Painel->EdtDur->text());
    // In temporary mode the list is redrawn for every result but an Alerta, errors included. The
    // status line is written only for Nenhum, while in permanent mode it takes the text of an OK.
    if (m_bonus.temporario && a.tipo != TAviso::Tipo::Alerta) {
        mostraLista();
        if (a.tipo == TAviso::Tipo::Nenhum)
            LbStatus->setText(QStringLiteral("Bônus ou Penalidade ativado para ") + m_bonus.personagem);
    } else if (a.tipo == TAviso::Tipo::OK) {
        LbStatus->setText(a.texto);
    }
    aviso(a);
}

void TFrmBonus::BtnDesativaClick()
{
    limpaErros();
    const TAviso a = m_bonus.Desativa(EdtNome->text(), Painel->EdtBen->text());
    if (a.tipo == TAviso::Tipo::Nenhum) {
        LbStatus->setText(QStringLiteral("Desativação enviada para ") + m_bonus.personagem);
        if (Painel->Temporario())
            TLista->start();
    }
    aviso(a);
}

void TFrmBonus::BtnDelBonClick()
{
    limpaErros();
    const int linha = GridBon->currentRow();
    // currentRow is -1 when the grid has no current cell, so nothing is deleted then.
    if (linha < 0 || linha >= m_bonus.linhas.size())
        return;
    // Copied before Apaga, since afterwards this index may hold another grant or none.
    const QString nome = m_bonus.linhas[linha].nome;
    const TAviso a = m_bonus.Apaga(linha);
    mostraLista();
    GetBon();
    if (a.tipo == TAviso::Tipo::Nenhum && !nome.isEmpty())
        LbStatus->setText(QStringLiteral("Excluído: ") + nome);
    aviso(a);
}

void TFrmBonus::BtnCloseClick()
{
    // Cancels a pending refresh, since the window is only hidden and its timers would go on
    // running.
    TLista->stop();
    hide();
}

void TFrmBonus::limpaErros()
{
    LbErrPer->clear();
    LbErrNome->clear();
}

// Reports a result to the user; Nenhum means there is nothing to tell. The label and focus are
// handled first, so they apply whichever way the message is then shown.
void TFrmBonus::aviso(const TAviso &a)
{
    if (a.tipo == TAviso::Tipo::Nenhum)
        return;
    // Beside the field at fault too, so the reason stays in view.
    if (a.foco == TAviso::Foco::Personagem) {
        LbErrPer->setText(a.texto);
        CmbPer->setFocus();
    } else if (a.foco == TAviso::Foco::Nome) {
        LbErrNome->setText(a.texto);
        EdtNome->setFocus();
    }
    // A set Avisa hook takes the message in place of the Mensagem window.
    if (Avisa) {
        Avisa(a);
        return;
    }
    if (!Mensagem)
        return;
    if (a.tipo == TAviso::Tipo::Alerta)
        Mensagem->Alerta(a.texto);
    else if (a.tipo == TAviso::Tipo::OK)
        Mensagem->OK(a.texto);
    else
        Mensagem->Erro(a.texto);
}

namespace BonusUi {

void LigarAbridores()
{
    // The form is created on the first call and reused afterwards, keeping its state between
    // openings.
    VizinhosCombate().Bonus = [] {
        if (!FrmBonus) {
            FrmBonus = new TFrmBonus();
            // FrmINI is looked up at each call rather than captured, because the tracker may not
            // exist when this form is created. Stage 2 of the opening calls this with 500 ms.
            FrmBonus->Poller = [](int ms) {
                if (FrmINI && FrmINI->TRetorno) {
                    FrmINI->TRetorno->stop();
                    FrmINI->TRetorno->setInterval(ms);
                    FrmINI->TRetorno->start();
                }
            };
        }
        // Lowered before showing, so changes are ignored until the last opening stage raises it
        // again.
        Sessao().FormReady = false;
        Shell::MostrarFormulario(FrmBonus);
    };
}

}

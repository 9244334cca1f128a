// The operation panel above the ledger of TFrmItens: entry buttons, the operation combo
// and its three layouts (item, money entry, money transfer), the catalogue categories,
// deleting a row and applying the prepared operation. The rules live in OperacoesItens;
// this file shows them.
#include "FrmItens.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "CatalogoItens.h"
#include "Conexao.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Numeros.h"
#include "Manobras.h"
#include "SelecaoItens.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace {

// The owner name passed with the six answers registered below.
const QString kDonoOperacoes = QStringLiteral("FrmItens");
// The page whose questions the message dialog's answers resume.
QPointer<TFrmItens> g_paginaOperacoes;

// These question numbers tie two places together: a method of the page asks under the number, and
// RegistraRespostasOperacao registers the answer under the same one. A new question needs both, or
// its answer runs nothing here.
constexpr int kPerguntaAdquirir = 170;
constexpr int kPerguntaExcluir = 173;
constexpr int kPerguntaEspolio = 174;
constexpr int kPerguntaIdentificar = 177;
constexpr int kPerguntaInerente = 242;
constexpr int kPerguntaNivelInerente = 244;

// Traces a handler's start when constructed and its end, with "(fim)", when destroyed, so the
// early returns are traced too. It must be a named local such as t: an unnamed temporary would be
// destroyed at once and the end would be traced before the work began.
struct TTracoOperacao {
    explicit TTracoOperacao(const char *nome) : m_nome(QStringLiteral("TFrmItens.") + QLatin1String(nome))
    {
        Uteis::Trace(m_nome);
    }
    ~TTracoOperacao() { Uteis::Trace(m_nome + QStringLiteral(" (fim)")); }
    QString m_nome;
};

// The combo's entries replaced, the first selected, without its change handler.
void PreencheOperacao(QComboBox *c, const QStringList &itens, bool seleciona)
{
    // The blocker lives until the function returns and so covers the clear, the fill and the
    // selection. Qt selects the first entry by itself when items go into an empty combo, so the
    // index is set explicitly: -1 is what leaves nothing chosen.
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(seleciona && !itens.isEmpty() ? 0 : -1);
}

// Registers the answers once per run, through a static local initialised on the first call,
// however many pages are built. The handlers capture no page: they look at g_paginaOperacoes when
// the answer arrives. That pointer becomes null when the page is destroyed, and a late answer then
// does nothing.
void RegistraRespostasOperacao()
{
    static const bool feito = [] {
        Respostas().Registrar(kPerguntaAdquirir, 1, kDonoOperacoes, [](const TContextoResposta &) {
            if (g_paginaOperacoes)
                g_paginaOperacoes->Adiquirir();
        });
        // The tag brings back the row id given with the question. The handlers pass it on instead
        // of using the page's current selection, which may have changed while the dialog was open.
        Respostas().Registrar(kPerguntaExcluir, 1, kDonoOperacoes, [](const TContextoResposta &c) {
            if (g_paginaOperacoes)
                g_paginaOperacoes->DeletarItem(c.tag);
        });
        Respostas().Registrar(kPerguntaEspolio, 1, kDonoOperacoes, [](const TContextoResposta &c) {
            if (g_paginaOperacoes)
                g_paginaOperacoes->EspolioGrupo(c.tag);
        });
        Respostas().Registrar(kPerguntaIdentificar, 1, kDonoOperacoes, [](const TContextoResposta &c) {
            if (g_paginaOperacoes)
                g_paginaOperacoes->AbreAvaliacao(c.tag);
        });
        Respostas().Registrar(kPerguntaInerente, 1, kDonoOperacoes, [](const TContextoResposta &c) {
            if (g_paginaOperacoes)
                g_paginaOperacoes->SetaInerente(c.tag);
        });
        // The row and the character the level question was asked for, whatever is open now.
        Respostas().Registrar(kPerguntaNivelInerente, 3, kDonoOperacoes, [](const TContextoResposta &c) {
            // The tag is the row and tagString the character. Text that is no number becomes 0 in
            // toLongLong, and NivelInerente rejects a character id of 0.
            if (g_paginaOperacoes)
                g_paginaOperacoes->NivelInerente(c.tag, c.tagString.toLongLong(), c.textoQtd);
        });
        return true;
    }();
    (void)feito;
}

const QString kTextoInerente = QStringLiteral(
    "Este item dará um bônus inerente (Permanente)!\rDeseja ativá-lo agora?\rMas Atenção, após ativá-lo, o bônus fará "
    "parte do personagem e o item desaparecerá do inventário.\rEm seu lugar será registrado seu custo(se ouver).");
// In "\radiquirir" the escape is just the \r, so the second line of the text starts with
// "adiquirir". Keep this in mind when editing words that follow a break.
const QString kTextoAdquirir = QStringLiteral(
    "Isso NÃO É UMA COMPRA.\radiquirir um Item seja Achado, Espólio ou Furto será informado ao mestre.\rDeseja continuar?");
const QString kTextoExcluir = QStringLiteral(
    "### É CERTO O QUE QUER FAZER? ###\rExclua um item em último caso, ao excluir um item você pode atrapalhar o "
    "controle do aplicativo sobre as finanças.\rOPÇÕES\r*Escolha uma opção vender na caixa acima (Venda, Perda, "
    "Tranferir).\r* Excluir, apenas se selecionou uma compra ou aquisição errada!\rAinda Sim, confirma excluir o item?");
const QString kTextoEspolio =
    QStringLiteral("Confirma Vender como Espólio do Grupo e dividir o valor da venda com os Aliados?");

}

// Builds the operation panel, the category frame and the sale timer, then connects them. TabITM
// and GridITM must already exist, since the widgets are parented to the one and the click of the
// other is connected here. The connections to the panel's fields come last, so filling them with
// their starting values runs no handler.
void TFrmItens::criaOperacoes(QVBoxLayout *itm)
{
    RegistraRespostasOperacao();
    // The page built last receives the answers to the questions registered above.
    g_paginaOperacoes = this;

    LayOperacao = new QWidget(TabITM);
    LayOperacao->setObjectName(QStringLiteral("LayOperacao"));
    auto *op = new QVBoxLayout(LayOperacao);
    op->setContentsMargins(0, 0, 0, 4);
    op->setSpacing(4);

    auto *titulo = new QHBoxLayout;
    LbNmItm = new QLabel(LayOperacao);
    LbNmItm->setObjectName(QStringLiteral("LbNmItm"));
    QFont f = LbNmItm->font();
    f.setBold(true);
    LbNmItm->setFont(f);
    // Long titles are cut rather than widening a narrow page.
    LbNmItm->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    LbItmIdent = new QLabel(LayOperacao);
    LbItmIdent->setObjectName(QStringLiteral("LbItmIdent"));
    LbItmIdent->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    titulo->addWidget(LbNmItm, 2);
    titulo->addWidget(LbItmIdent, 1);
    RbITMAll = new QRadioButton(QStringLiteral("Todos"), LayOperacao);
    RbITMAll->setObjectName(QStringLiteral("RbITMAll"));
    RbITMTem = new QRadioButton(QStringLiteral("Atuais"), LayOperacao);
    RbITMTem->setObjectName(QStringLiteral("RbITMTem"));
    RbITMDin = new QRadioButton(QStringLiteral("Dinheiro"), LayOperacao);
    RbITMDin->setObjectName(QStringLiteral("RbITMDin"));
    RbITMAll->setChecked(true);
    for (QRadioButton *r : {RbITMAll, RbITMTem, RbITMDin})
        titulo->addWidget(r);
    op->addLayout(titulo);

    auto *botoes = new QHBoxLayout;
    CmbITMTp = new QComboBox(LayOperacao);
    CmbITMTp->setObjectName(QStringLiteral("CmbITMTp"));
    CmbITMTp->setMinimumWidth(150);
    // The combo's width follows the minimum of 16 characters instead of its longest entry, so a
    // long operation text does not widen the page.
    CmbITMTp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CmbITMTp->setMinimumContentsLength(16);
    // Just a starting list with nothing selected. Starting an entry or choosing a ledger row
    // replaces it with the operations that apply there.
    PreencheOperacao(CmbITMTp, OperacoesItens::ListaDesenhada(), false);
    botoes->addWidget(CmbITMTp);
    BtnAddITM =
        PaginaPersonagem::Botao("BtnAddITM", QStringLiteral("Comprar"), LayOperacao, QStringLiteral("Comprar Item"));
    BtnAddAdq = PaginaPersonagem::Botao("BtnAddAdq", QStringLiteral("Adquirir"), LayOperacao,
                                        QStringLiteral("Adiquirir Item (Achado/Espólio/Furto)"));
    BtnITMREC = PaginaPersonagem::Botao("BtnITMREC", QStringLiteral("Dinheiro"), LayOperacao,
                                        QStringLiteral("Adicionar/Movimentar Dinheiro"));
    BtnInfCrg = PaginaPersonagem::Botao("BtnInfCrg", QStringLiteral("Carga ?"), LayOperacao,
                                        QStringLiteral("Capacidade de Carga"));
    BtnInfItm = PaginaPersonagem::Botao("BtnInfItm", QStringLiteral("Item ?"), LayOperacao,
                                        QStringLiteral("Descrição do Item"));
    BtnDelITM = PaginaPersonagem::Botao("BtnDelITM", QStringLiteral("Excluir"), LayOperacao,
                                        QStringLiteral("Excluir o item escolhido"));
    BtnSetITM = PaginaPersonagem::Botao("BtnSetITM", QStringLiteral("Aplicar"), LayOperacao,
                                        QStringLiteral("Aplicar a operação"));
    // BtnInfCrg and BtnInfItm are created above with the other buttons but are placed further
    // down, in the row of the note.
    for (QToolButton *b : {BtnAddITM, BtnAddAdq, BtnITMREC})
        botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(BtnDelITM);
    botoes->addWidget(BtnSetITM);
    op->addLayout(botoes);

    auto *campos = new QHBoxLayout;
    LbITMREC = new QLabel(QStringLiteral("Arma ou Item"), LayOperacao);
    LbITMREC->setObjectName(QStringLiteral("LbITMREC"));
    EdtItem = new QLineEdit(LayOperacao);
    EdtItem->setObjectName(QStringLiteral("EdtItem"));
    EdtItem->setMaxLength(100);
    LbITMREC->setBuddy(EdtItem);
    // CmbItens and EdtItem share one place in the row: layoutItem shows the text field,
    // layoutDinheiro the combo. BtnSetITMClick looks at which of them is visible to know where the
    // entry's name comes from, so keep exactly one shown.
    CmbItens = new QComboBox(LayOperacao);
    CmbItens->setObjectName(QStringLiteral("CmbItens"));
    CmbItens->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CmbItens->setMinimumContentsLength(12);
    CmbItens->hide();
    LbITMQDT = new QLabel(QStringLiteral("QDT"), LayOperacao);
    LbITMQDT->setObjectName(QStringLiteral("LbITMQDT"));
    EdtITMQDT = new QLineEdit(LayOperacao);
    EdtITMQDT->setObjectName(QStringLiteral("EdtITMQDT"));
    EdtITMQDT->setFixedWidth(41);
    EdtITMQDT->setMaxLength(12);
    LbITMQDT->setBuddy(EdtITMQDT);
    LayITMPER = new QWidget(LayOperacao);
    LayITMPER->setObjectName(QStringLiteral("LayITMPER"));
    auto *per = new QHBoxLayout(LayITMPER);
    per->setContentsMargins(0, 0, 0, 0);
    per->addWidget(new QLabel(QStringLiteral("Valor %"), LayITMPER));
    CmbPct = new QComboBox(LayITMPER);
    CmbPct->setObjectName(QStringLiteral("CmbPct"));
    CmbPct->addItems(OperacoesItens::Percentuais());
    CmbPct->setCurrentText(QStringLiteral("100"));
    per->addWidget(CmbPct);
    LayITMCGs = new QWidget(LayOperacao);
    LayITMCGs->setObjectName(QStringLiteral("LayITMCGs"));
    auto *cgs = new QHBoxLayout(LayITMCGs);
    cgs->setContentsMargins(0, 0, 0, 0);
    LbITMCGs = new QLabel(QStringLiteral("Cargas"), LayITMCGs);
    LbITMCGs->setObjectName(QStringLiteral("LbITMCGs"));
    EdtITMCGs = new QLineEdit(LayITMCGs);
    EdtITMCGs->setObjectName(QStringLiteral("EdtITMCGs"));
    EdtITMCGs->setFixedWidth(60);
    cgs->addWidget(LbITMCGs);
    cgs->addWidget(EdtITMCGs);
    // Stays hidden until a chosen catalogue item or ledger row turns out to have charges;
    // ItemEscolhido and GridITMCellClick decide that and set the label.
    LayITMCGs->hide();
    LayMelhor = new QWidget(LayOperacao);
    LayMelhor->setObjectName(QStringLiteral("LayMelhor"));
    auto *melhor = new QHBoxLayout(LayMelhor);
    melhor->setContentsMargins(0, 0, 0, 0);
    BtnCustom = PaginaPersonagem::Botao("BtnCustom", QStringLiteral("Customizar"), LayMelhor,
                                        QStringLiteral("Customizar o Item"));
    melhor->addWidget(BtnCustom);
    LayMelhor->hide();
    campos->addWidget(LbITMREC);
    campos->addWidget(EdtItem, 1);
    campos->addWidget(CmbItens, 1);
    campos->addWidget(LbITMQDT);
    campos->addWidget(EdtITMQDT);
    campos->addWidget(LayITMPER);
    campos->addWidget(LayITMCGs);
    campos->addWidget(LayMelhor);
    op->addLayout(campos);

    auto *nota = new QHBoxLayout;
    EdtITMNota = new QLineEdit(LayOperacao);
    EdtITMNota->setObjectName(QStringLiteral("EdtITMNota"));
    EdtITMNota->setPlaceholderText(QStringLiteral("Nota"));
    EdtITMNota->setMaxLength(200);
    ChkCarga = new QCheckBox(QStringLiteral("Peso na Carga"), LayOperacao);
    ChkCarga->setObjectName(QStringLiteral("ChkCarga"));
    ChkCarga->setChecked(true);
    ChkFlutua = new QCheckBox(QStringLiteral("Este Item Flutua"), LayOperacao);
    ChkFlutua->setObjectName(QStringLiteral("ChkFlutua"));
    nota->addWidget(EdtITMNota, 1);
    nota->addWidget(BtnInfCrg);
    nota->addWidget(BtnInfItm);
    nota->addWidget(ChkCarga);
    nota->addWidget(ChkFlutua);
    op->addLayout(nota);
    itm->addWidget(LayOperacao);

    // The catalogue's categories, over the ledger while an item is being chosen.
    PAddITM = new QFrame(TabITM);
    PAddITM->setObjectName(QStringLiteral("PAddITM"));
    PAddITM->setFrameShape(QFrame::StyledPanel);
    PAddITM->setAutoFillBackground(true);
    auto *cat = new QGridLayout(PAddITM);
    auto *lbTodos = new QLabel(QStringLiteral("Escolha o Item no catálogo"), PAddITM);
    lbTodos->setObjectName(QStringLiteral("LbAllItens"));
    lbTodos->setFont(f);
    cat->addWidget(lbTodos, 0, 0, 1, 2);
    CloseITM = PaginaPersonagem::Botao("CloseITM", QStringLiteral("Fechar"), PAddITM, QStringLiteral("Fechar"));
    cat->addWidget(CloseITM, 0, 2, Qt::AlignRight);
    const auto &categorias = OperacoesItens::Categorias();
    for (int i = 0; i < categorias.size(); ++i) {
        // The Latin-1 bytes of the button name are a temporary that lives until the end of this
        // statement; the pointer from constData() is valid during the call and must not be kept in
        // a variable.
        QToolButton *b = PaginaPersonagem::Botao(categorias[i].botao.toLatin1().constData(), categorias[i].rotulo,
                                                 PAddITM, categorias[i].rotulo);
        b->setMinimumWidth(180);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        // Three buttons to a row, starting under the title row: index 4 goes to row 1 + 4 / 3 = 2,
        // column 4 % 3 = 1.
        cat->addWidget(b, 1 + i / 3, i % 3);
        BtnCategorias << b;
        // The index is captured by value, as the loop variable is gone when the button is pressed.
        // It is a position in Categorias(), the same list CategoriaClick reads.
        connect(b, &QToolButton::clicked, this, [this, i] { CategoriaClick(i); });
    }
    PAddITM->hide();

    // Fires once, 250 ms after a sale was chosen in a campaign with a shop. The shop is thus
    // opened from the event loop, after the combo's or the dialog's handler has returned, and not
    // from inside it. Starting it again before it fires restarts the wait.
    TVende = new QTimer(this);
    TVende->setObjectName(QStringLiteral("TVende"));
    TVende->setSingleShot(true);
    TVende->setInterval(250);
    connect(TVende, &QTimer::timeout, this, &TFrmItens::TVendeTimer);

    // Runs after the widgets it empties have been created and before the connections below.
    limpaOperacao();
    connect(BtnAddITM, &QToolButton::clicked, this, &TFrmItens::BtnAddITMClick);
    connect(BtnAddAdq, &QToolButton::clicked, this, &TFrmItens::BtnAddAdqClick);
    connect(BtnITMREC, &QToolButton::clicked, this, &TFrmItens::BtnITMRECClick);
    connect(BtnInfCrg, &QToolButton::clicked, this, &TFrmItens::BtnInfCrgClick);
    connect(BtnInfItm, &QToolButton::clicked, this, &TFrmItens::BtnInfItmClick);
    connect(BtnDelITM, &QToolButton::clicked, this, &TFrmItens::BtnDelITMClick);
    connect(BtnSetITM, &QToolButton::clicked, this, &TFrmItens::BtnSetITMClick);
    connect(BtnCustom, &QToolButton::clicked, this, &TFrmItens::BtnCustomClick);
    connect(CloseITM, &QToolButton::clicked, this, &TFrmItens::CloseITMClick);
    // This signal also comes when code changes the index, not just the user. Code that sets the
    // combo without meaning to start an operation therefore blocks its signals, as
    // PreencheOperacao does.
    connect(CmbITMTp, &QComboBox::currentIndexChanged, this, &TFrmItens::CmbITMTpChange);
    AoMarcar({RbITMAll, RbITMTem, RbITMDin}, [this] { RbITMAllChange(); });
    connect(GridITM, &QTableWidget::cellClicked, this, [this](int linha, int) { GridITMCellClick(linha); });
    // textEdited comes from typing and not from setText, so loading a row into these fields does
    // not run the handlers connected here and below.
    for (QLineEdit *e : {EdtItem, EdtITMQDT})
        connect(e, &QLineEdit::textEdited, this, [e] { Campos::Limpar(e); });
    // An edit of a loaded row offers the apply button (the note is kept as typed).
    for (QLineEdit *e : {EdtITMQDT, EdtITMCGs, EdtITMNota})
        connect(e, &QLineEdit::textEdited, this, &TFrmItens::EdtITMCGsChange);
    // clicked is used instead of toggled for the same reason: setChecked, called while a row is
    // loaded, does not emit it and so does not offer the apply button.
    for (QCheckBox *c : {ChkCarga, ChkFlutua})
        connect(c, &QCheckBox::clicked, this, &TFrmItens::EdtITMCGsChange);
}

// Offers the apply button after a change by the user. A sale already made has nothing left to
// apply, and a transfer is carried out by the button of its own panel, so for those the button is
// hidden. With no operation chosen its state stays as it was. Deleting is withdrawn once the row
// has been edited.
void TFrmItens::EdtITMCGsChange()
{
    // While the form is being built, another window is open or code is filling the fields, a
    // change is not the user's. RbITMAllChange and CmbITMTpChange begin with the same test.
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || s.vMontando)
        return;
    if (CmbITMTp->currentIndex() >= 0) {
        const QString op = CmbITMTp->currentText();
        // The text with "Espólio" is compared through QStringLiteral because QLatin1String would
        // read the two UTF-8 bytes of the ó as two characters and the comparison would fail. The
        // plain ASCII texts can use either.
        BtnSetITM->setVisible(op != QLatin1String("V - Vendido") && op != QStringLiteral("E - Vendido Espólio do Grupo") &&
                              op != QLatin1String("T - Tranferir"));
    }
    BtnDelITM->hide();
    PAddITM->hide();
}

bool TFrmItens::pdm() const
{
    return EstadoPersonagem().naoJogador;
}

// The panel emptied: what the apply step's clean-up and a fresh page leave.
void TFrmItens::limpaOperacao()
{
    LbNmItm->clear();
    LbItmIdent->clear();
    {
        const QSignalBlocker b(CmbITMTp);
        CmbITMTp->setCurrentIndex(-1);
    }
    for (QLineEdit *e : {EdtItem, EdtITMQDT, EdtITMCGs, EdtITMNota}) {
        e->clear();
        Campos::Limpar(e);
    }
    BtnSetITM->hide();
    // BtnSetITMClick disables the button while it applies; after a successful write this is where
    // it becomes usable again.
    BtnSetITM->setEnabled(true);
    BtnDelITM->hide();
    BtnInfItm->hide();
    LayMelhor->hide();
    // TVendeTimer locks the percentage for a sale through the shop. Here it returns to the user
    // for the next operation.
    CmbPct->setEnabled(true);
    // The code and price belong to one customised item. Left in place, they would be sent with the
    // next item applied. The selected row and the catalogue id are not part of this clean-up.
    m_custom = false;
    m_codigoCustom.clear();
    m_precoCustom = 0;
}

// Puts back what layoutDinheiro changed: the percentage, the label and width of the quantity, and
// the text field in place of the combo. It leaves the contents and the charges alone, so callers
// fill those themselves.
void TFrmItens::layoutItem()
{
    LayITMPER->show();
    LbITMQDT->setText(QStringLiteral("QDT"));
    EdtITMQDT->setFixedWidth(41);
    LbITMREC->setText(QStringLiteral("Arma ou Item"));
    LbITMREC->setBuddy(EdtItem);
    EdtItem->show();
    CmbItens->hide();
}

// Turns the panel to money: the combo of entry kinds replaces the item name, and the quantity
// field becomes an amount in PO, wider for that. With transferencia the kinds stay empty and the
// selected row is dropped, so a caller that still needs the row must save its id first, as
// CmbITMTpChange does.
void TFrmItens::layoutDinheiro(bool transferencia)
{
    // With no percentage selected, BtnSetITMClick sends "100", so a money entry counts at its full
    // amount.
    CmbPct->setCurrentIndex(-1);
    EdtItem->hide();
    CmbItens->show();
    LayITMPER->hide();
    LayITMCGs->hide();
    LbITMQDT->setText(QStringLiteral("Valor em PO"));
    EdtITMQDT->setFixedWidth(110);
    LbITMREC->setText(QStringLiteral("Recurso"));
    LbITMREC->setBuddy(CmbItens);
    PAddITM->hide();
    CmbItens->clear();
    if (transferencia) {
        BtnInfItm->hide();
        m_idLinha = 0;
        return;
    }
    // Row 0 of the grid is the header, so a size of 1 or less means that no entry is listed; the
    // kinds offered depend on that.
    CmbItens->addItems(OperacoesItens::EntradasDinheiro(m_monta->GradeItens().size() <= 1));
}

// Selects a percentage that may not be among the combo's entries. SelecionaPercentual works on a
// copy of the texts and may append the one asked for; the combo then gets the same new entry, so
// that the returned index fits both. With four entries and a fifth appended, index 4 becomes
// valid. A negative index leaves the selection unchanged.
void TFrmItens::selecionaPct(const QString &pct)
{
    QStringList lista;
    for (int i = 0; i < CmbPct->count(); ++i)
        lista << CmbPct->itemText(i);
    const int i = OperacoesItens::SelecionaPercentual(lista, pct);
    if (lista.size() > CmbPct->count())
        CmbPct->addItem(lista.last());
    if (i >= 0)
        CmbPct->setCurrentIndex(i);
}

// Starts a new entry by dropping the selected row, the catalogue item and any custom price. With
// m_idLinha at 0, LinhaSelecionada returns an empty row. The operation is the combo's single entry
// and is selected without running its handler. The title is more than a label: Comprando reads it.
void TFrmItens::entradaItem(const QString &titulo, const QString &operacao)
{
    m_idCatalogo = 0;
    m_idLinha = 0;
    m_custom = false;
    LayITMCGs->hide();
    BtnInfItm->hide();
    GridITM->clearSelection();
    LbNmItm->setText(titulo);
    PreencheOperacao(CmbITMTp, {operacao}, true);
}

// --- Entry buttons.

void TFrmItens::BtnAddITMClick()
{
    TTracoOperacao t("BtnAddITMClick");
    TSessao &s = Sessao();
    entradaItem(QStringLiteral("Comprar Item"), QStringLiteral("C - Comprado"));
    // Depending on the campaign's purchase rule and on who is buying, a purchase goes to the
    // city's shop or is entered freely from the catalogue below.
    if (OperacoesItens::CompraNaLoja(Campanha().vCompra, s.vMestre, pdm())) {
        // While FormReady is false the change handlers of this page do nothing. When no shop is
        // connected it must be set back at once, or the panel would stay dead.
        s.FormReady = false;
        s.CallingFormName = QStringLiteral("FrmItens");
        Aparencia::GetSize(this);
        if (Ligacoes().AbreLoja) {
            Ligacoes().AbreLoja(*this, QStringLiteral("FrmItens"));
        } else {
            s.FormReady = true;
            Vizinhos::SemLigacao(QStringLiteral("A loja da cidade"));
        }
        return;
    }
    // Adiquirir prepares the same panel for a find and writes its own title and operation. The two
    // lines after it must therefore come last: without them the purchase would be entered as "A -
    // Adiquirido" and Comprando would answer false.
    Adiquirir();
    LbNmItm->setText(QStringLiteral("Comprar Item"));
    PreencheOperacao(CmbITMTp, {QStringLiteral("C - Comprado")}, true);
}

// Only asks; Adiquirir runs from the answer registered for this question. No row is involved yet,
// so the tag is 0.
void TFrmItens::BtnAddAdqClick()
{
    TTracoOperacao t("BtnAddAdqClick");
    if (Ligacoes().Pergunta)
        Ligacoes().Pergunta(kTextoAdquirir, kPerguntaAdquirir, 0);
}

void TFrmItens::Adiquirir()
{
    TTracoOperacao t("Adiquirir");
    entradaItem(QStringLiteral("Adiquirir Item (Achado/Espólio/Furto)"), QStringLiteral("A - Adiquirido"));
    BtnDelITM->hide();
    BtnSetITM->hide();
    ChkCarga->setChecked(true);
    ChkFlutua->setChecked(false);
    EdtITMQDT->setText(QStringLiteral("1"));
    selecionaPct(QStringLiteral("100"));
    {
        const QSignalBlocker b(RbITMAll);
        RbITMAll->setChecked(true);
    }
    // Set again because choosing a ledger row turns the entry mode to editing.
    m_inserir = true;
    layoutItem();
    // Over the ledger grid, never over the money and load lines under it.
    const QRect grade = GridITM->geometry();
    // At most 620 wide and between 200 and 480 high, following the grid. A tab 900 wide with a
    // grid 400 high gives 620 by 392; a grid 600 high would give 592 and is held at 480.
    PAddITM->setGeometry(30, grade.top() + 4, std::min(620, TabITM->width() - 40),
                         std::min(480, std::max(200, grade.height() - 8)));
    PAddITM->show();
    // The frame and the grid share a parent, so it has to be raised to lie on top.
    PAddITM->raise();
}

void TFrmItens::BtnITMRECClick()
{
    TTracoOperacao t("BtnITMRECClick");
    TSessao &s = Sessao();
    // The earlier value is kept and put back at the end rather than set to false, so a caller that
    // is itself filling the form does not lose its own guard.
    const bool montando = s.vMontando;
    s.vMontando = true;
    m_idCatalogo = 0;
    // With no row selected BtnSetITMClick inserts, even when m_inserir is still false from a row
    // chosen before.
    m_idLinha = 0;
    LayITMCGs->hide();
    BtnInfItm->hide();
    LbNmItm->setText(QStringLiteral("Adicionar/Movimentar Dinheiro"));
    GridITM->clearSelection();
    PreencheOperacao(CmbITMTp, {QStringLiteral("D - Dinheiro"), QStringLiteral("T - Tranferir")}, true);
    layoutDinheiro(false);
    EdtITMQDT->clear();
    // The money entry is ready to apply once its kind and amount are typed.
    BtnSetITM->show();
    s.vMontando = montando;
    CmbITMTp->setFocus();
}

void TFrmItens::RbITMAllChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || s.vMontando)
        return;
    m_monta->filtro = RbITMTem->isChecked()   ? FiltroItens::Atuais
                      : RbITMDin->isChecked() ? FiltroItens::Dinheiro
                                              : FiltroItens::Todos;
    // The new filter takes effect when the ledger is built again; setting it alone changes nothing
    // on screen.
    m_monta->MontaItem(2);
    PAddITM->hide();
}

// Sends the user to the catalogue browser for one category. The request names this page as the
// destination, and the choice comes back through ItemEscolhido, which also sets FormReady again.
// The index must be a valid position in Categorias(); the buttons made in criaOperacoes guarantee
// that.
void TFrmItens::CategoriaClick(int categoria)
{
    const auto &c = OperacoesItens::Categorias().at(categoria);
    // Begun afresh, so that nothing from the previous category stays in the request.
    m_pedido = Descricoes::TPedidoEscolha{};
    m_pedido.PickKind = c.tipo;
    m_pedido.PickItemFilter = OperacoesItens::FiltroCategoria(categoria);
    m_pedido.destino.nome = QStringLiteral("FrmItens");
    m_pedido.destino.dono = this;
    m_pedido.destino.itens = this;
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Descricoes::Escolher(this, m_pedido);
}

void TFrmItens::CloseITMClick()
{
    PAddITM->hide();
}

// --- What the browser hands over.

void TFrmItens::ItemEscolhido(const Descricoes::TItemParaItens &item)
{
    // Setting the text from code does not count as an edit, so EdtITMCGsChange does not run and
    // the apply button is shown explicitly below.
    EdtItem->setText(item.EdtItem);
    ChkFlutua->setChecked(item.ChkFlutua);
    EdtITMCGs->setText(item.EdtITMCGs);
    LayITMCGs->setVisible(item.LayITMCGs);
    LbITMCGs->setText(item.LbITMCGs.isEmpty() ? QStringLiteral("Cargas") : item.LbITMCGs);
    BtnSetITM->show();
    // A newly picked item replaces a customised one; its code and price must not be applied to the
    // new item.
    m_custom = false;
    m_codigoCustom.clear();
    // An id that is not a number becomes 0, which the rest of the panel treats as having no
    // catalogue item.
    m_idCatalogo = item.idItem.toLongLong();
    PAddITM->hide();
    LayMelhor->setVisible(item.LayMelhor);
    Sessao().FormReady = true;
}

QString TFrmItens::OuroTexto() const
{
    return LbPO->text();
}

// The answer rests on the title's exact text, written by BtnAddITMClick. Changing the wording
// there without changing it here would make a purchase look like a find to the browser.
bool TFrmItens::Comprando() const
{
    return LbNmItm->text() == QLatin1String("Comprar Item");
}

// --- The operation chosen.

void TFrmItens::presetVenda()
{
    const TLinhaItem l = LinhaSelecionada();
    const ICatalogoItens &cat = Ligacoes().catalogo ? *Ligacoes().catalogo : CatalogoItens::Padrao();
    // The item's class and similar item come from the catalogue, the rest from the campaign's
    // rules. When PresetVenda has no percentage to propose, the one already selected stays.
    const QString cls = cat.Item(l[ColItem::ID_ITEM], QStringLiteral("CLASSIFICACAO"));
    OperacoesItens::TRegrasVenda r;
    r.percentualVenda = Campanha().vPercentualVenda;
    r.montariaBenDeTroca = Campanha().vMontariaBenDeTroca;
    if (const auto pct = OperacoesItens::PresetVenda(cls, cat.Item(l[ColItem::ID_ITEM], QStringLiteral("SIMILAR")), r))
        selecionaPct(*pct);
}

// Arranges the panel for the operation the user chose. Nothing is written to the server here: the
// branches set the layout, open the transfer panel, start the shop's timer or ask a question. The
// apply button is shown first and hidden again where the operation has another route or is already
// done.
void TFrmItens::CmbITMTpChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady || s.vMontando || CmbITMTp->currentIndex() < 0)
        return;
    TTracoOperacao t("CmbITMTpChange");
    const QString op = CmbITMTp->currentText();
    const TLinhaItem linha = LinhaSelecionada();
    BtnSetITM->show();
    BtnDelITM->hide();
    LbItmIdent->clear();
    if (op == QLatin1String("T - Tranferir")) {
        // layoutDinheiro(true) sets m_idLinha to 0, so the id is saved around the call; without
        // that, BtnTransfClick would find no row. The copy in linha was taken earlier and is not
        // affected.
        if (m_idLinha == 0 || linha[ColItem::ORIGEM] == Origem::Dinheiro) {
            // The money row chosen is what is handed over.
            const qint64 escolhida = m_idLinha;
            layoutDinheiro(true);
            m_idLinha = escolhida;
        } else
            layoutItem();
        // Gifts, loans and payments go through the allies' panel.
        BtnSetITM->hide();
        abreTransferencia(linha);
        return;
    }
    if (op == QLatin1String("D - Dinheiro")) {
        layoutDinheiro(false);
        return;
    }
    layoutItem();
    if (op == QLatin1String("C - Compra")) {
        selecionaPct(QStringLiteral("100"));
    } else if (op == QLatin1String("V - Vender")) {
        // In these two campaign modes the sale goes through the shop, opened by the timer. In the
        // others the percentage is proposed from the rules right away.
        if (Campanha().vCompra == QLatin1String("Loja") || Campanha().vCompra == QLatin1String("LojaSOP"))
            TVende->start();
        else
            presetVenda();
    } else if (op == QLatin1String("V - Vendido") || op == QStringLiteral("E - Vendido Espólio do Grupo")) {
        BtnSetITM->hide();
    } else if (op == QStringLiteral("E - Vender Espólio do Grupo")) {
        // The sale is prepared by EspolioGrupo once the question has been answered; the row id
        // goes along in the tag.
        if (Ligacoes().Pergunta)
            Ligacoes().Pergunta(kTextoEspolio, kPerguntaEspolio, m_idLinha);
    }
}

// Prepares the sale as group spoils after the user agreed. If the selection changed meanwhile, the
// row is chosen again first, which also reloads the fields. A row no longer in the grid makes the
// search return 0, the header, which clears the selection, and the method stops without doing
// anything.
void TFrmItens::EspolioGrupo(qint64 idLinha)
{
    TTracoOperacao t("EspolioGrupo");
    // The answer is about the row the question was asked for.
    if (idLinha != m_idLinha)
        GridITMCellClick([&] {
            const Grade &g = m_monta->GradeItens();
            for (int i = 1; i < g.size(); ++i)
                if (g[i].value(ColGrade::Id).toLongLong() == idLinha)
                    return i;
            return 0;
        }());
    if (idLinha != m_idLinha)
        return;
    {
        // Without the blocker, selecting this entry would run CmbITMTpChange, which would ask the
        // same question again.
        const QSignalBlocker b(CmbITMTp);
        CmbITMTp->setCurrentText(QStringLiteral("E - Vender Espólio do Grupo"));
    }
    layoutItem();
    BtnSetITM->show();
    if (Campanha().vCompra == QLatin1String("Loja") || Campanha().vCompra == QLatin1String("LojaSOP")) {
        TVende->start();
        return;
    }
    presetVenda();
}

void TFrmItens::TVendeTimer()
{
    TTracoOperacao t("TVendeTimer");
    TVende->stop();
    TSessao &s = Sessao();
    // The percentage is not for the user to change while the shop deals with the sale.
    // mostraResultado and limpaOperacao unlock it.
    CmbPct->setEnabled(false);
    // The shop search lists the shops that buy this item: its kind and unit price, never
    // what an earlier pick left in the hand-over values.
    const TLinhaItem l = LinhaSelecionada();
    const ICatalogoItens &cat = Ligacoes().catalogo ? *Ligacoes().catalogo : CatalogoItens::Padrao();
    const double qtde = QString(l[ColItem::QTDE]).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    s.vItem.vCstIdItem = l[ColItem::ID_ITEM];
    s.vItem.vCstClassif = cat.Item(l[ColItem::ID_ITEM], QStringLiteral("CLASSIFICACAO"));
    // The row holds the value of the whole quantity, so the unit price is a division: 30 for 10
    // pieces gives 3. With a quantity of 0 or an unreadable one the catalogue's price is used,
    // which avoids dividing by zero.
    s.vItem.vCstValor = qtde > 0 ? l.Valor() / qtde
                                 : QString(cat.Item(l[ColItem::ID_ITEM], QStringLiteral("VALOR")))
                                       .replace(QLatin1Char(','), QLatin1Char('.'))
                                       .toDouble();
    s.FormReady = false;
    s.CallingFormName = QStringLiteral("Venda");
    Aparencia::GetSize(this);
    if (Ligacoes().AbreLoja) {
        Ligacoes().AbreLoja(*this, QStringLiteral("Venda"));
        return;
    }
    // With no shop connected, both the page and the percentage are released here, since nothing
    // will come back to do it.
    s.FormReady = true;
    CmbPct->setEnabled(true);
    Vizinhos::SemLigacao(QStringLiteral("A loja da cidade"));
}

// --- Information and pricing.

void TFrmItens::BtnInfCrgClick()
{
    TTracoOperacao t("BtnInfCrgClick");
    TSessao &s = Sessao();
    s.FormReady = false;
    s.CallingFormName = QStringLiteral("FrmItens");
    Aparencia::GetSize(this);
    Descricoes::Ler(this, QStringLiteral("124"), QStringLiteral("Capacidade de Carga"), Descricoes::Mecanicas);
}

void TFrmItens::BtnInfItmClick()
{
    TTracoOperacao t("BtnInfItmClick");
    if (m_idLinha == 0)
        return;
    const TLinhaItem l = LinhaSelecionada();
    // The description would reveal what the item is, so for an unidentified row the user just gets
    // the alert.
    if (l[ColItem::ORIGEM] == Origem::NaoIdentificado || l[ColItem::ORIGEM] == Origem::NaoIdentificadoInutil) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(QStringLiteral("Este Item não está identificado."));
        return;
    }
    // The field may have been changed since the row was chosen. The row's description would then
    // belong to another item than the one shown, so nothing is opened.
    if (l[ColItem::ITEM] != EdtItem->text())
        return;
    TSessao &s = Sessao();
    s.FormReady = false;
    s.CallingFormName = QStringLiteral("FrmItens");
    Aparencia::GetSize(this);
    Descricoes::Ler(this, l[ColItem::ID_ITEM], l[ColItem::ITEM], Descricoes::Itens);
}

void TFrmItens::BtnCustomClick()
{
    TTracoOperacao t("BtnCustomClick");
    const TLinhaItem l = LinhaSelecionada();
    // The row's state counts only while the field still shows that row's item; after another item
    // has been entered, the old row says nothing about it.
    if (m_idLinha != 0 && l[ColItem::ITEM] == EdtItem->text() &&
        (l[ColItem::ORIGEM] == Origem::NaoIdentificado || l[ColItem::ORIGEM] == Origem::NaoIdentificadoInutil)) {
        if (Ligacoes().Erro)
            Ligacoes().Erro(QStringLiteral("Este Item não está identificado.\rNão pode ser Customizado."));
        return;
    }
    TSessao &s = Sessao();
    // Under the campaign's rule only the master customises weapons (the server holds to it too).
    const ICatalogoItens &cat = Ligacoes().catalogo ? *Ligacoes().catalogo : CatalogoItens::Padrao();
    // The weapon class is looked for in two places. A new item has no selected row, so its class
    // can come only from the catalogue; an existing row may carry the class itself.
    if (Campanha().vCustom == QLatin1String("Mestre") && !s.vMestre &&
        (l[ColItem::CLASSIFICACAO] == QLatin1String("Arma") ||
         cat.Item(QString::number(m_idCatalogo), QStringLiteral("CLASSIFICACAO")) == QLatin1String("Arma"))) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(QStringLiteral("Nesta campanha somente o mestre customiza armas."));
        return;
    }
    // The hand-over values are shared through the session, so they are reset first; nothing from
    // an earlier item reaches the pricing form.
    s.vItem = TItemEntregue{};
    s.vItem.vCstOrigem = QStringLiteral("FrmItens");
    s.vItem.vCstItem = EdtItem->text();
    s.vItem.vCstIdItem = m_idCatalogo > 0 ? QString::number(m_idCatalogo) : QString();
    // The pricing form receives the entry mode as text, "Insert" or "Edit".
    s.vItem.vModoItem = m_inserir ? QStringLiteral("Insert") : QStringLiteral("Edit");
    s.FormReady = false;
    Aparencia::GetSize(this);
    if (Ligacoes().AbreCustom) {
        Ligacoes().AbreCustom(*this);
        return;
    }
    s.FormReady = true;
    Vizinhos::SemLigacao(QStringLiteral("A customização de itens"));
}

// Brings back the result of the pricing form. FormReady is restored before the confirmation is
// tested, so the page works again after a cancelled form too. Nothing is saved yet: code and price
// wait in the members until BtnSetITMClick sends them.
void TFrmItens::CustomConfirmado()
{
    TSessao &s = Sessao();
    s.FormReady = true;
    const TItemEntregue &v = s.vItem;
    if (!v.vCstConfirmado)
        return;
    m_custom = true;
    m_codigoCustom = v.vCstCodigo;
    m_precoCustom = v.vCstValor;
    EdtItem->setText(v.vCstItem);
    EdtITMCGs->setText(v.vCstCargas);
    selecionaPct(QStringLiteral("100"));
    BtnSetITM->show();
}

// --- Deleting.

void TFrmItens::BtnDelITMClick()
{
    TTracoOperacao t("BtnDelITMClick");
    if (m_idLinha == 0)
        return;
    // The starting resources are recognised by this exact name. GridITMCellClick hides the button
    // for them too; this check holds whatever the button shows.
    if (LinhaSelecionada()[ColItem::ITEM] == QLatin1String("Recursos Iniciais (Entrada)")) {
        if (Ligacoes().Erro)
            Ligacoes().Erro(QStringLiteral("Não é possível excluir os Recursos Iniciais"));
        return;
    }
    if (Ligacoes().Pergunta)
        Ligacoes().Pergunta(kTextoExcluir, kPerguntaExcluir, m_idLinha);
}

// Deletes the row the question was about, which need not be the selected one. The server has the
// last word: on refusal the sheet and the ledger stay untouched and its reason is shown.
// Afterwards the ledger is loaded again.
void TFrmItens::DeletarItem(qint64 idLinha)
{
    TTracoOperacao t("DeletarItem");
    if (idLinha <= 0)
        return;
    // Read before the deletion, since afterwards it is needed to tell whether the item had given
    // an Intelligence bonus.
    QString custom;
    const Grade &g = m_monta->GradeItens();
    for (int i = 1; i < g.size(); ++i)
        if (g[i].value(ColGrade::Id).toLongLong() == idLinha)
            custom = g[i].value(ColGrade::Custom);
    TServidorOperacoes &srv = Ligacoes().servidor ? *Ligacoes().servidor : ServidorOperacoes();
    QString erro;
    if (!srv.ExcluirItem || !srv.ExcluirItem(idLinha, erro)) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(erro.isEmpty() ? QStringLiteral("O item não foi excluído.") : erro);
        return;
    }
    // The inherent bonus the item gave goes with it, once the row is gone.
    if (custom.contains(QLatin1String("<BTP>22|")) && custom.contains(QLatin1String("<INT>"))) {
        // Both keys belong to the Intelligence bonus: Int22 is emptied and Int22Nv, the level that
        // NivelInerente writes, is set back to 99. They are changed in the sheet's document and
        // GravaFicha is called once for both.
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("Int22"), QString());
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("Int22Nv"),
                        QStringLiteral("99"));
        if (Ligacoes().GravaFicha)
            Ligacoes().GravaFicha();
    }
    // If another row was deleted, the selection survives the reload.
    if (idLinha == m_idLinha)
        m_idLinha = 0;
    EdtItem->clear();
    MontaItem(0);
}

// --- The selected row.

TLinhaItem TFrmItens::LinhaSelecionada() const
{
    // An empty row is returned when nothing is selected and also when the id is not in the grid,
    // for instance because a filter hides it. Callers notice this by an empty origin.
    TLinhaItem l;
    if (m_idLinha <= 0)
        return l;
    // Pairs the grid's columns with the row's fields. VALOR and CUSTOM need a conversion and are
    // set after the loop; a column missing here would reach the operations as an empty field.
    static const QList<QPair<int, ColItem>> colunas = {
        {ColGrade::Id, ColItem::ID},           {ColGrade::IdItem, ColItem::ID_ITEM},
        {ColGrade::Item, ColItem::ITEM},       {ColGrade::Qtd, ColItem::QTDE},
        {ColGrade::Atual, ColItem::ATUAL},     {ColGrade::Cargas, ColItem::CARGAS},
        {ColGrade::Valor, ColItem::VALOR},     {ColGrade::Percentual, ColItem::PERCENTUAL},
        {ColGrade::Origem, ColItem::ORIGEM},   {ColGrade::Carga, ColItem::CARGA},
        {ColGrade::Flutua, ColItem::FLUTUA},   {ColGrade::Soma, ColItem::SOMA},
        {ColGrade::Nota, ColItem::NOTA},       {ColGrade::Consumo, ColItem::CONSUMO},
        {ColGrade::Classificacao, ColItem::CLASSIFICACAO},
    };
    const Grade &g = m_monta->GradeItens();
    for (int i = 1; i < g.size(); ++i) {
        // The row is found by its id and not by its position, because filtering or reloading the
        // ledger moves the rows.
        if (g[i].value(ColGrade::Id).toLongLong() != m_idLinha)
            continue;
        for (const auto &[c, ci] : colunas)
            l.Set(ci, g[i].value(c));
        // The grid shows the value as money text; the row keeps it as a number.
        l.Set(ColItem::VALOR, QString::number(CargaItens::Numero(g[i].value(ColGrade::Valor), 0), 'f', 2));
        l.Set(ColItem::CUSTOM, LinhaItem::CustomGravado(g[i].value(ColGrade::Custom)));
        break;
    }
    return l;
}

// Loads a ledger row into the panel: its operations, its fields, which boxes and buttons apply,
// and at the end any question it raises. The header or a position outside the grid clears the
// selection. The apply button ends up hidden, since nothing has been changed yet.
void TFrmItens::GridITMCellClick(int linha)
{
    const Grade &g = m_monta->GradeItens();
    LbNmItm->setText(QStringLiteral("Selecione Um Item"));
    if (linha <= 0 || linha >= g.size()) {
        m_idLinha = 0;
        return;
    }
    // A transfer shown in the grid is history: nothing to do with it.
    if (!SelecaoItens::Selecionavel(g[linha].value(ColGrade::Origem), g[linha].value(ColGrade::Soma)))
        return;
    TTracoOperacao t("GridITMCellClick");
    TSessao &s = Sessao();
    const QStringList &r = g[linha];
    m_idLinha = r.value(ColGrade::Id).toLongLong();
    m_idCatalogo = r.value(ColGrade::IdItem).toLongLong();
    m_inserir = false;
    m_custom = false;
    PAddITM->hide();
    for (QLineEdit *e : {EdtItem, EdtITMQDT})
        Campos::Limpar(e);
    const QString origem = r.value(ColGrade::Origem);
    // Handlers that test this flag stay quiet while the fields are filled. It is put back before
    // the questions at the end.
    const bool montando = s.vMontando;
    s.vMontando = true;
    // What can be done with the row depends on its origin, its sum mark and whether the character
    // is in a campaign. The first offer is selected without running CmbITMTpChange, so choosing a
    // row does not start a sale by itself.
    const auto ofertas =
        OperacoesItens::OfertasPorOrigem(origem, r.value(ColGrade::Soma), Uteis::TextToInt(s.vID_CMP) > 0);
    PreencheOperacao(CmbITMTp, ofertas.textos, true);
    LbNmItm->setText(r.value(ColGrade::Item));
    LbItmIdent->clear();
    if (origem == Origem::Dinheiro) {
        layoutDinheiro(false);
        // A fixed-choice combo ignores setCurrentText for a text it does not have, so the row's
        // own name is added first when it is not among the usual kinds.
        if (CmbItens->findText(r.value(ColGrade::Item)) < 0)
            CmbItens->addItem(r.value(ColGrade::Item));
        CmbItens->setCurrentText(r.value(ColGrade::Item));
        // Money is shown with two decimals, 12.5 as "12.50"; a value of 0 leaves the field empty.
        EdtITMQDT->setText(LinhaSelecionada().Valor() != 0 ? QString::number(LinhaSelecionada().Valor(), 'f', 2)
                                                           : QString());
    } else {
        layoutItem();
        EdtItem->setText(r.value(ColGrade::Item));
        // The field takes the quantity the row has now, not the quantity it was entered with.
        EdtITMQDT->setText(r.value(ColGrade::Atual));
        selecionaPct(r.value(ColGrade::Percentual).isEmpty() ? QStringLiteral("100") : r.value(ColGrade::Percentual));
    }
    EdtITMCGs->setText(r.value(ColGrade::Cargas));
    EdtITMNota->setText(r.value(ColGrade::Nota));
    ChkCarga->setChecked(r.value(ColGrade::Carga) == QLatin1String("S"));
    ChkFlutua->setChecked(r.value(ColGrade::Flutua) == QLatin1String("S"));
    BtnSetITM->hide();
    BtnInfItm->setVisible(origem != Origem::Dinheiro);
    // The transfer panel may still be open for the row chosen before.
    PLoc->hide();
    const SelecaoItens::TCaixas caixas = SelecaoItens::Caixas(origem);
    // Must follow the setChecked calls above, because for some origins it overrides what the row
    // has stored.
    if (caixas.cargaLimpa)
        ChkCarga->setChecked(false);
    ChkCarga->setEnabled(caixas.cargaHabilitada);
    ChkFlutua->setEnabled(caixas.flutuaHabilitada);
    const auto rotulo = SelecaoItens::RotuloCargas(r.value(ColGrade::Consumo));
    // A row whose consumption kind has no label shows no charges field. The text was filled
    // anyway, so that applying the row sends its charges back as they were.
    LayITMCGs->setVisible(rotulo.has_value());
    if (rotulo)
        LbITMCGs->setText(*rotulo);
    // Deleting: the server decides; offered to the master and a non-player character, and
    // to the owner for a purchase or find never used, its charges full, where the campaign
    // allows it.
    const ICatalogoItens &cat = Ligacoes().catalogo ? *Ligacoes().catalogo : CatalogoItens::Padrao();
    const QString idItem = r.value(ColGrade::IdItem);
    SelecaoItens::TExclusao e;
    e.origem = origem;
    e.qtde = r.value(ColGrade::Qtd);
    e.atual = r.value(ColGrade::Atual);
    e.cargas = r.value(ColGrade::Cargas);
    e.cargasCatalogo = cat.Item(idItem, QStringLiteral("CARGAS"));
    e.mestre = s.vMestre;
    e.pdm = pdm();
    // Outside a campaign there is no rule to forbid deleting, so it counts as allowed.
    e.delItens = Campanha().vDelItens || Uteis::TextToInt(s.vID_CMP) <= 0;
    const bool inicial = r.value(ColGrade::Item) == QLatin1String("Recursos Iniciais (Entrada)");
    BtnDelITM->setVisible(!inicial && SelecaoItens::PodeExcluir(e));
    SelecaoItens::TCustom cu;
    cu.classificacao = cat.Item(idItem, QStringLiteral("CLASSIFICACAO"));
    cu.item = r.value(ColGrade::Item);
    cu.origem = origem;
    cu.magico = cat.Item(idItem, QStringLiteral("MAGICO"));
    cu.customMestre = Campanha().vCustom == QLatin1String("Mestre");
    cu.mestre = s.vMestre;
    cu.pdm = pdm();
    LayMelhor->setVisible(origem != Origem::Dinheiro && SelecaoItens::MostraCustom(cu));
    s.vMontando = montando;
    const QString pergunta = SelecaoItens::PerguntaNaoIdentificado(origem);
    // An empty text means that the origin needs no identification. Otherwise the answer opens
    // AbreAvaliacao for this row.
    if (!pergunta.isEmpty()) {
        LbItmIdent->setText(r.value(ColGrade::Item));
        if (Ligacoes().Pergunta)
            Ligacoes().Pergunta(pergunta, kPerguntaIdentificar, m_idLinha);
    }
    if (SelecaoItens::TemInerente(LinhaItem::CustomGravado(r.value(ColGrade::Custom))) && Ligacoes().Pergunta)
        Ligacoes().Pergunta(kTextoInerente, kPerguntaInerente, m_idLinha);
}

// --- Identification.

void TFrmItens::AbreAvaliacao(qint64 idLinha)
{
    TTracoOperacao t("AbreAvaliacao");
    // Kept apart from m_idLinha, so that choosing another row while the panel is open does not
    // change which item is tested.
    m_idAvaliacao = idLinha;
    QString nome;
    for (const QStringList &r : m_monta->GradeItens())
        if (r.value(ColGrade::Id).toLongLong() == idLinha && idLinha > 0)
            nome = r.value(ColGrade::Item);
    LbAvaliaItem->setText(nome);
    // The size is settled before the panel is centred, since its width is used for that: in a tab
    // 800 wide a panel of 400 starts at 200. In a tab narrower than the panel it starts at 0.
    PAvalia->adjustSize();
    PAvalia->move(std::max(0, (TabITM->width() - PAvalia->width()) / 2), 30);
    PAvalia->show();
    PAvalia->raise();
}

// Gathers the circumstances ticked in the panel and the character's skills into one command for
// the master. No row is changed here: the item shows as identified once the ledger is loaded again
// after the master's change.
void TFrmItens::BtnAvaliaClick()
{
    TTracoOperacao t("BtnAvaliaClick");
    const TEstadoPersonagem &e = EstadoPersonagem();
    SelecaoItens::TAvaliacao a;
    a.nome = !e.PerNome.isEmpty() ? e.PerNome : Sessao().vNomePer;
    a.idPer = Sessao().vID_PER.toLongLong();
    a.idLinha = m_idAvaliacao;
    a.lupa = ChkLupa->isChecked();
    a.luz = RbLuz->isChecked();
    a.escuro = RbEscuro->isChecked();
    a.biblioteca = ChkBib->isChecked();
    a.auxilio = ChkAux->isChecked();
    a.detectarMagia = ChkDetcMag->isChecked();
    a.identificacao = ChkIdentif->isChecked();
    a.bardo = ChkConBard->isChecked();
    a.bonusBardo = Manobras::ConhecimentoClasses();
    a.avaliacao = ChhPerAval->isChecked();
    a.arcano = ChkPerConArc->isChecked();
    a.historia = ChkPerConHist->isChecked();
    a.identificarMagia = ChhPerIdent->isChecked();
    a.procurar = ChkPerProc->isChecked();
    // The skill table keeps the ranks and the two other bonus columns in cells 2 to 4.
    for (int i = 1; i < e.pericias.size(); ++i) {
        // The loop starts at 1 to skip the header, and lines without a positive id are left out.
        const QStringList &l = e.pericias[i];
        const int id = l.value(ColPericia::Id).toInt();
        if (id <= 0)
            continue;
        a.pericias << SelecaoItens::TPericiaEntrada{
            id, l.value(2).toDouble(), l.value(ColPericia::Graduacoes).toDouble(), l.value(4).toDouble(),
            Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("pericias"), QStringLiteral("ATRIBUTO"),
                              QString::number(id))};
    }
    // Turns an ability's abbreviation into its modifier through its position: "DES" is index 1 and
    // reads atributosImpressos[1]. The list's order must match that array. An unknown abbreviation
    // counts as 0. The lambda refers to e, so it is meant for use within this method.
    a.modificador = [&e](const QString &sigla) {
        static const QStringList siglas = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
        const int i = int(siglas.indexOf(sigla));
        return i < 0 ? 0 : Uteis::AbilityModifier(e.atributosImpressos[size_t(i)]);
    };
    if (Ligacoes().EnviaMestre)
        Ligacoes().EnviaMestre(SelecaoItens::ComandoIdentificacao(a));
    if (Ligacoes().OK)
        Ligacoes().OK(QStringLiteral("Teste enviado, Aguarde a Resposta do Mestre, caso positiva, reabra a ficha!"));
    PAvalia->hide();
}

// --- Inherent bonuses.

void TFrmItens::SetaInerente(qint64 idLinha)
{
    TTracoOperacao t("SetaInerente");
    const TLigacoesItens &lig = Ligacoes();
    const TSessao &s = Sessao();
    const qint64 per = s.vID_PER.toLongLong();
    QString custom;
    for (const QStringList &r : m_monta->GradeItens())
        if (r.value(ColGrade::Id).toLongLong() == idLinha && idLinha > 0)
            custom = LinhaItem::CustomGravado(r.value(ColGrade::Custom));
    // Tested again because the answer comes later than the question: the row may have left the
    // grid or lost its bonus by then.
    if (!SelecaoItens::TemInerente(custom))
        return;
    // The row as stored, of this character: ids are whole numbers here.
    Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("itens"),
                                             QStringLiteral("ID,ITEM,ORIGEM"),
                                             QStringLiteral("ID = %1 and ID_PER = %2").arg(idLinha).arg(per), QString()));
    if (per <= 0 || !rr.next()) {
        if (lig.Erro)
            lig.Erro(QStringLiteral("Erro ao localizar o item"));
        return;
    }
    const QString item = rr.value(u"ITEM"), origem = rr.value(u"ORIGEM");
    // An item can give more than one key, so the list is written out pair by pair.
    for (const auto &[chave, valor] : SelecaoItens::ChavesInerentes(custom))
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"), chave, valor);
    // The first entry of the levels is a header: six entries mean level 5. A character without
    // levels counts as level 1.
    const int nivel = std::max(1, int(EstadoPersonagem().niveis.size()) - 1);
    // Columns and values are matched by position, fifteen of each, so an addition to one list
    // needs its partner at the same place in the other. CUSTOM is among the emptied ones, which
    // takes the bonus off the row. VALOR is left out here, so the row keeps its price unless the
    // branch below adds it.
    QStringList colunas = {"ITEM", "ID_ITEM", "QTDE", "ATUAL", "CONSUMO", "CARGAS", "ORIGEM", "FLUTUA", "CARGA", "NOTA",
                           "CUSTOM", "CLASSIFICACAO", "IDENTIFICAR", "QUEBRAR", "PV"};
    QStringList valores = {SelecaoItens::NomeCompra(item), QStringLiteral("11"), {}, {}, {}, {}, QStringLiteral("D"),
                           QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("Ativado no nível %1").arg(nivel),
                           {}, QStringLiteral("Recurso"), {}, {}, {}};
    // A find cost nothing: its money row is worth nothing either.
    if (origem == Origem::Adquirido) {
        colunas << QStringLiteral("VALOR");
        valores << QStringLiteral("0");
    }
    try {
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QString::number(idLinha),
                          colunas.join(QLatin1Char(',')), valores);
    } catch (const std::exception &e) {
        if (lig.Erro)
            lig.Erro(QString::fromUtf8(e.what()));
        return;
    }
    if (lig.GravaFicha)
        lig.GravaFicha();
    EstadoPersonagem().fichaAlterada = true;
    // The current level is proposed; the answer reaches NivelInerente, which can replace it in the
    // sheet and in the row's note.
    if (SelecaoItens::InerenteInteligencia(custom) && lig.PerguntaNivel)
        lig.PerguntaNivel(QStringLiteral("O bônus inerente na inteligência e influencia a quantidade de perícias!\r"
                                         "Em que nível ele foi ativado?"),
                          nivel, kPerguntaNivelInerente, idLinha);
    // The row is now a money row, so the ledger is switched to the view where it is found.
    RbITMDin->setChecked(true);
    MontaItem(2);
}

// Records the level at which an Intelligence bonus was activated, in the sheet and in the note of
// the row. An answer that is not a positive number changes nothing, and the level noted by
// SetaInerente stands.
void TFrmItens::NivelInerente(qint64 idLinha, qint64 idPer, const QString &nivel)
{
    TTracoOperacao t("NivelInerente");
    // Only for the character still open: another one's sheet is not in memory.
    if (idPer <= 0 || idPer != Sessao().vID_PER.toLongLong())
        return;
    const int n = nivel.trimmed().toInt();
    if (n <= 0)
        return;
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Niveis"), QStringLiteral("Int22Nv"),
                    QString::number(n));
    if (Ligacoes().GravaFicha)
        Ligacoes().GravaFicha();
    // A failed note is reported but does not take back the level already written to the sheet; the
    // ledger is loaded again in both cases.
    try {
        Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("itens"), QString::number(idLinha),
                          QStringLiteral("NOTA"), QStringList{QStringLiteral("Ativado no Nível %1").arg(n)});
    } catch (const std::exception &e) {
        if (Ligacoes().Erro)
            Ligacoes().Erro(QString::fromUtf8(e.what()));
    }
    MontaItem(2);
}

// --- Gifts, loans, payments and returns.

void TFrmItens::abreTransferencia(const TLinhaItem &linha)
{
    const bool dinheiro = linha[ColItem::ORIGEM] == Origem::Dinheiro;
    // The position in this list is what BtnTransfClick sends to the server, not the text. Dar is
    // 0, Emprestar 1, Pagar or Devolver 2, and the spoils entries follow as 3 and 4. New entries
    // belong at the end, or the existing ones would change meaning.
    QStringList ops = {QStringLiteral("Dar"), QStringLiteral("Emprestar"),
                       dinheiro ? QStringLiteral("Pagar") : QStringLiteral("Devolver")};
    if (pdm()) {
        ops << QStringLiteral("Espólio de Combate");
        if (!dinheiro)
            ops << QStringLiteral("Espólio Não Identificado");
    }
    CmbTransf->clear();
    CmbTransf->addItems(ops);
    // Nothing is preselected, so the user has to choose the kind of transfer.
    CmbTransf->setCurrentIndex(-1);
    EdtVlrTrans->setText(dinheiro ? QString::number(linha.Valor(), 'f', 2) : linha[ColItem::ATUAL]);
    Campos::Limpar(EdtVlrTrans);
    // Filled here too: the form's resize fills it only when the window changed size.
    preencheAliados();
    PLoc->show();
    PLoc->raise();
}

void TFrmItens::BtnClzLocClick()
{
    TTracoOperacao t("BtnClzLocClick");
    PLoc->hide();
    const QSignalBlocker b(CmbITMTp);
    // Without this, choosing "T - Tranferir" again would be no change of index, and the panel
    // would not open a second time.
    CmbITMTp->setCurrentIndex(-1);
}

// Collects the row, the ally and the kind of transfer, lets PreparaTransferencia check them and
// has the server write the transfer. A refusal from either keeps the panel open with its contents,
// so the user can correct and press again.
void TFrmItens::BtnTransfClick()
{
    TTracoOperacao t("BtnTransfClick");
    const TLigacoesItens &lig = Ligacoes();
    const TSessao &s = Sessao();
    const TLinhaItem l = LinhaSelecionada();
    SelecaoItens::TPainelTransferencia p;
    // An empty origin means that no row was found, and the transfer then goes without a row id.
    p.idLinha = l[ColItem::ORIGEM].isEmpty() ? 0 : m_idLinha;
    p.origem = l[ColItem::ORIGEM];
    p.item = l[ColItem::ITEM];
    p.atual = l[ColItem::ATUAL];
    const int aliado = GridAliados->currentRow();
    // currentRow is -1 when no ally is chosen, and the receiver then keeps its starting value.
    // Column 0 holds the character's id, column 1 the name.
    if (aliado >= 0 && GridAliados->item(aliado, 0)) {
        p.receptor = GridAliados->item(aliado, 0)->text().toLongLong();
        p.nomeReceptor = GridAliados->item(aliado, 1) ? GridAliados->item(aliado, 1)->text() : QString();
    }
    p.nomeDoador = !EstadoPersonagem().PerNome.isEmpty() ? EstadoPersonagem().PerNome : s.vNomePer;
    p.posicao = CmbTransf->currentIndex();
    p.valor = EdtVlrTrans->text();
    p.saldo = m_monta->Resultado().saldo;
    p.pdm = pdm();
    const ICatalogoItens &cat = lig.catalogo ? *lig.catalogo : CatalogoItens::Padrao();
    // The catalogue describes items, not money, so a money row leaves these three fields empty.
    if (p.origem != Origem::Dinheiro) {
        p.catalogoItem = cat.Item(l[ColItem::ID_ITEM], QStringLiteral("ITEM"));
        p.catalogoIdentificar = cat.Item(l[ColItem::ID_ITEM], QStringLiteral("IDENTIFICAR"));
        p.catalogoSimilar = cat.Item(l[ColItem::ID_ITEM], QStringLiteral("SIMILAR"));
    }
    const SelecaoItens::TTransferencia tr = SelecaoItens::PreparaTransferencia(p);
    if (!tr.alerta.isEmpty()) {
        if (lig.Alerta)
            lig.Alerta(tr.alerta);
        if (tr.foco == QLatin1String("EdtVlrTrans")) {
            Campos::Marcar(EdtVlrTrans, tr.alerta);
            EdtVlrTrans->setFocus();
        } else if (tr.foco == QLatin1String("CmbTransf")) {
            CmbTransf->setFocus();
        }
        return;
    }
    TServidorOperacoes *srv = lig.servidor ? lig.servidor : &ServidorOperacoes();
    QString erro;
    // The operation is tested for being set before it is called; an unset one takes the same error
    // path as a refused transfer.
    if (!srv->Transferir || !srv->Transferir(p.idLinha, p.receptor, p.posicao, tr.quantidade, tr.textos, erro)) {
        if (lig.Erro)
            lig.Erro(erro.isEmpty() ? QStringLiteral("A transferência não foi gravada.") : erro);
        return;
    }
    EstadoPersonagem().fichaAlterada = true;
    PLoc->hide();
    // The ledger as the server now holds it: the money shown and the closed row with it.
    MontaItem(0);
    limpaOperacao();
}

// --- Applying.

void TFrmItens::mostraResultado(const OperacoesItens::TResultadoOperacao &r)
{
    using R = OperacoesItens::TResultadoOperacao;
    const TLigacoesItens &l = Ligacoes();
    if (!r.percentual.isEmpty())
        selecionaPct(r.percentual);
    // Chooses where the user should continue: the field named by the result, or else the item's
    // name when there is a message and nothing was saved. In the money layout that field is
    // hidden, and the focus then stays where it is.
    QWidget *campo = r.foco == QLatin1String("EdtITMQDT") ? static_cast<QWidget *>(EdtITMQDT)
                     : r.foco == QLatin1String("CmbItens") ? static_cast<QWidget *>(CmbItens)
                     : r.foco == QLatin1String("CmbITMTp") ? static_cast<QWidget *>(CmbITMTp)
                     : r.tipo != R::Nenhuma && !r.gravou && EdtItem->isVisible() ? static_cast<QWidget *>(EdtItem)
                                                                                 : nullptr;
    if (r.tipo == R::Alerta && l.Alerta)
        l.Alerta(r.mensagem);
    else if (r.tipo == R::Erro && l.Erro)
        l.Erro(r.mensagem);
    else if (r.tipo == R::Confirmacao && l.OK)
        l.OK(r.mensagem);
    if (!r.gravou) {
        // A refusal keeps what the user typed: the field says why.
        if (campo) {
            // A mark with the reason is put on text fields; a combo just gets the focus.
            if (auto *e = qobject_cast<QLineEdit *>(campo))
                Campos::Marcar(e, r.mensagem);
            campo->setFocus();
        }
        BtnSetITM->setEnabled(true);
        // The shop's percentage has been used: it is the user's again.
        CmbPct->setEnabled(true);
        return;
    }
    // A new entry has its id from now on. It is taken over before the reload, so the selection
    // refers to the stored row.
    if (r.idLinha > 0)
        m_idLinha = r.idLinha;
    MontaItem(0);
    limpaOperacao();
    if (r.bonusInerente && l.OK)
        l.OK(QStringLiteral("Este item dará um bônus inerente (Permanente)!\rClique no item para ativá-lo?"));
}

// Turns the panel's contents into one request, hands it to OperacoesItens::Aplica with the
// services it needs, and shows the result. The rules and the writing lie behind that call; here
// remain reading the fields, guarding the button and reporting. Errors thrown on the way go
// through recusa and do not reach mostraResultado.
void TFrmItens::BtnSetITMClick()
{
    TTracoOperacao t("BtnSetITMClick");
    TSessao &s = Sessao();
    const TLigacoesItens &lig = Ligacoes();
    PAddITM->hide();
    OperacoesItens::TPainelOperacao p;
    p.linha = LinhaSelecionada();
    p.operacao = CmbITMTp->currentIndex() >= 0 ? CmbITMTp->currentText() : QString();
    // The name comes from the combo when that is the visible one of the two, cut to 100 characters
    // like EdtItem's own limit. When neither is visible the text field is used.
    p.entrada = EdtItem->isVisible() || !CmbItens->isVisible() ? EdtItem->text() : CmbItens->currentText().left(100);
    p.qtde = EdtITMQDT->text();
    p.percentual = CmbPct->currentIndex() >= 0 ? CmbPct->currentText() : QStringLiteral("100");
    p.cargas = EdtITMCGs->text();
    p.nota = EdtITMNota->text();
    p.carga = ChkCarga->isChecked();
    p.flutua = ChkFlutua->isChecked();
    // Without a selected row there is nothing to edit, so the entry is inserted whatever the mode
    // says.
    p.inserir = m_inserir || m_idLinha == 0;
    p.idCatalogo = m_idCatalogo;
    p.custom = m_custom;
    p.codigoCustom = m_codigoCustom;
    p.precoCustom = m_precoCustom;
    p.dinheiro = m_monta->Resultado().saldo;
    const TCampanha &c = Campanha();
    p.regras.percentualVenda = c.vPercentualVenda;
    p.regras.montariaBenDeTroca = c.vMontariaBenDeTroca;
    p.regras.economiaX10 = c.vEconomiaX10;
    p.idPer = Uteis::TextToInt(s.vID_PER);
    p.idCmp = Uteis::TextToInt(s.vID_CMP);
    p.mestre = s.vMestre;
    p.pdm = pdm();

    OperacoesItens::TDependenciasOperacao d;
    d.catalogo = lig.catalogo ? lig.catalogo : &CatalogoItens::Padrao();
    d.idPorNome = lig.IdItemPorNome;
    d.grava = [](TLinhaItem &l) { return LinhaItem::Grava(l); };
    d.servidor = lig.servidor ? lig.servidor : &ServidorOperacoes();
    d.registra = lig.RegistraLog;
    // The character engine computes the sheet again from what the ledger now holds.
    EstadoPersonagem().fichaAlterada = true;
    // Disabled for the duration of the write, so a second press cannot apply the same operation
    // twice. The way back depends on the outcome: recusa, the refusal branch of mostraResultado,
    // or limpaOperacao after success.
    BtnSetITM->setEnabled(false);
    OperacoesItens::TResultadoOperacao r;
    // A write the server refused: its reason is shown and the ledger as stored again.
    const auto recusa = [&](const QString &motivo) {
        BtnSetITM->setEnabled(true);
        if (lig.Erro)
            lig.Erro(motivo);
        MontaItem(0);
    };
    try {
        r = OperacoesItens::Aplica(p, d);
    } catch (const EServidor &e) {
        // A server refusal carries its own message; the other exceptions give theirs as bytes,
        // which are read as UTF-8.
        return recusa(e.mensagem());
    } catch (const std::exception &e) {
        return recusa(QString::fromUtf8(e.what()));
    }
    mostraResultado(r);
}

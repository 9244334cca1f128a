/*
 * Builds a full character from the creature and class chosen in the bestiary. BtnAddsClick opens
 * the tools bar, BtnPDMClick copies the pane's choices into m_lista and opens the criteria panel,
 * and the user then adds, reloads or removes rows. BtnCriarClick packs list, form and pane into
 * one TEntradaPDM for GravaPDM::Cria, which answers through a callback. m_lista is the source and
 * GridPDJ its picture, redrawn by MostraLista; m_carregada is the index of the row loaded into the
 * boxes, -1 for none. While the panel is open the form's bars are disabled, and Fecha enables them
 * again.
 */
#include "CriacaoPDM.h"

#include "Campanha.h"
#include "Campos.h"
#include "CarregaImagens.h"
#include "CriteriosPDM.h"
#include "EstadoCriatura.h"
#include "FrmInter.h"
#include "FrmMonstros.h"
#include "Mensagem.h"
#include "PainelBestiario.h"
#include "Sessao.h"
#include "Vizinhos.h"
#include "Dice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

namespace {

// An index of -1 means nothing is chosen; it reads as empty text, the same as the blank first
// entry of the lists.
QString CriacaoPDMTexto(const QComboBox *c)
{
    return c && c->currentIndex() >= 0 ? c->currentText() : QString();
}

} // namespace

// A hook that starts empty; whoever needs another way to open the new character assigns to the
// returned reference. BtnCriarClick tries it before the TFrmInter one.
std::function<void()> &TCriacaoPDM::AbrirPersonagem()
{
    static std::function<void()> f;
    return f;
}

GravaPDM::TVerificaImagem &TCriacaoPDM::VerificaImagem()
{
    static GravaPDM::TVerificaImagem f;
    return f;
}

// The name searched for is the one the constructor sets; a mismatch would add a second bar and
// panel on each call. The form owns the object.
TCriacaoPDM &TCriacaoPDM::De(TFrmMonstros *form)
{
    auto *c = form->findChild<TCriacaoPDM *>(QStringLiteral("CriacaoPDM"), Qt::FindDirectChildrenOnly);
    if (!c)
        c = new TCriacaoPDM(form);
    return *c;
}

TCriacaoPDM::TCriacaoPDM(TFrmMonstros *form) : QObject(form), m_form(form)
{
    setObjectName(QStringLiteral("CriacaoPDM"));
    // Tools bar, beside the arrow button in the save bar's row.
    Barra = new QWidget(form->LayAdds);
    Barra->setObjectName(QStringLiteral("LayPDM"));
    auto *bl = new QHBoxLayout(Barra);
    bl->setContentsMargins(0, 0, 0, 0);
    BtnPDM = new QPushButton(QStringLiteral("Ficha Completa de PDM"), Barra);
    BtnPDM->setObjectName(QStringLiteral("BtnPDM"));
    BtnTropa = new QPushButton(QStringLiteral("Tropas"), Barra);
    BtnTropa->setObjectName(QStringLiteral("BtnTropa"));
    LayOrg = new QWidget(Barra);
    LayOrg->setObjectName(QStringLiteral("LayOrg"));
    auto *ol = new QHBoxLayout(LayOrg);
    ol->setContentsMargins(0, 0, 0, 0);
    ol->addWidget(new QLabel(QString::fromUtf8("Organização"), LayOrg));
    CmbOrg = new QComboBox(LayOrg);
    CmbOrg->setObjectName(QStringLiteral("CmbOrg"));
    CmbOrg->setMinimumWidth(140);
    ol->addWidget(CmbOrg);
    bl->addWidget(BtnPDM);
    bl->addWidget(BtnTropa);
    bl->addWidget(LayOrg);
    if (auto *l = form->LayAdds->layout())
        l->addWidget(Barra);
    // Both start hidden, and BtnAddsClick reads that state to decide whether a press opens or
    // closes.
    Barra->hide();
    LayOrg->hide();

    // The criteria panel, in front of the pane.
    LayNovo = new QFrame(form->TabMonstro);
    LayNovo->setObjectName(QStringLiteral("LayNovo"));
    LayNovo->setFrameShape(QFrame::StyledPanel);
    LayNovo->setAutoFillBackground(true);
    auto *fora = new QVBoxLayout(LayNovo);
    fora->setContentsMargins(4, 4, 4, 4);
    auto *titulo = new QLabel(QString::fromUtf8("Criação de PDM"), LayNovo);
    titulo->setObjectName(QStringLiteral("LbNovo"));
    fora->addWidget(titulo);
    auto *rolagem = new QScrollArea(LayNovo);
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    auto *corpo = new QWidget(rolagem);
    rolagem->setWidget(corpo);
    // The panel's own background shows through, in either theme.
    rolagem->viewport()->setAutoFillBackground(false);
    corpo->setAutoFillBackground(false);
    fora->addWidget(rolagem);
    auto *g = new QGridLayout(corpo);
    g->setContentsMargins(0, 0, 0, 0);
    auto nomeado = [](auto *w, const char *n) {
        w->setObjectName(QString::fromLatin1(n));
        return w;
    };
    CmbAddTp = nomeado(new QComboBox(corpo), "CmbAddTp");
    CmbAddTp->addItems(CriteriosPDM::Tipos());
    CmbAddTp->setCurrentIndex(-1);
    LbAdd = nomeado(new QLabel(QStringLiteral("Nome"), corpo), "LbAdd");
    EdtAdd = nomeado(new QLineEdit(corpo), "EdtAdd");
    EdtAdd->setPlaceholderText(QStringLiteral("Buscar..."));
    EdtAdd->setMaximumWidth(110);
    CmbAdd = nomeado(new QComboBox(corpo), "CmbAdd");
    CmbAdd->setMinimumWidth(200);
    LbAddNv = nomeado(new QLabel(QString::fromUtf8("Nível"), corpo), "LbAddNv");
    CmbAddNv = nomeado(new QComboBox(corpo), "CmbAddNv");
    BtnAdd = nomeado(new QPushButton(QStringLiteral("Adicionar"), corpo), "BtnAdd");
    BtnDelCri = nomeado(new QPushButton(QStringLiteral("Remover"), corpo), "BtnDelCri");
    g->addWidget(new QLabel(QString::fromUtf8("Critério"), corpo), 0, 0);
    g->addWidget(CmbAddTp, 1, 0);
    g->addWidget(LbAdd, 0, 1, 1, 2);
    g->addWidget(EdtAdd, 1, 1);
    g->addWidget(CmbAdd, 1, 2);
    g->addWidget(LbAddNv, 0, 3);
    g->addWidget(CmbAddNv, 1, 3);
    g->addWidget(BtnAdd, 1, 4);
    g->addWidget(BtnDelCri, 1, 5);
    GridPDJ = nomeado(new QTableWidget(0, 3, corpo), "GridPDJ");
    GridPDJ->setHorizontalHeaderLabels({QStringLiteral("Critério"), QStringLiteral("Nome"), QStringLiteral("Valor")});
    GridPDJ->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPDJ->setSelectionMode(QAbstractItemView::SingleSelection);
    GridPDJ->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPDJ->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridPDJ->verticalHeader()->hide();
    GridPDJ->setMinimumHeight(120);
    g->addWidget(GridPDJ, 2, 0, 4, 4);
    LayKit = nomeado(new QWidget(corpo), "LayKit");
    auto *kl = new QHBoxLayout(LayKit);
    kl->setContentsMargins(0, 0, 0, 0);
    ChkKit = nomeado(new QCheckBox(QStringLiteral("Adicionar Kit Inicial de Classe"), LayKit), "ChkKit");
    kl->addWidget(ChkKit);
    LayKit->hide();
    auto *lado = new QVBoxLayout;
    auto *lbNome = new QLabel(QStringLiteral("Nome do personagem"), corpo);
    lado->addWidget(lbNome);
    EdtNomePDM = nomeado(new QLineEdit(corpo), "EdtNomePDM");
    lbNome->setBuddy(EdtNomePDM);
    lado->addWidget(EdtNomePDM);
    lado->addWidget(LayKit);
    lado->addWidget(new QLabel(QStringLiteral("Maximizar o Atributo"), corpo));
    ComMax = nomeado(new QComboBox(corpo), "ComMax");
    ComMax->addItems(CriacaoRapida::NomesAtributos());
    ComMax->setCurrentIndex(0);
    lado->addWidget(ComMax);
    RbSort = nomeado(new QRadioButton(QStringLiteral("Sortear o PV de Classe"), corpo), "RbSort");
    RadioButton2 = nomeado(new QRadioButton(QStringLiteral("Eu digitarei depois"), corpo), "RadioButton2");
    RbSort->setChecked(true);
    lado->addWidget(RbSort);
    lado->addWidget(RadioButton2);
    LbErro = nomeado(new QLabel(corpo), "LbErroPDM");
    LbErro->setWordWrap(true);
    LbErro->hide();
    lado->addWidget(LbErro);
    auto *botoes = new QHBoxLayout;
    BtnCriar = nomeado(new QPushButton(QStringLiteral("Criar"), corpo), "BtnCriar");
    BtnCanc = nomeado(new QPushButton(QStringLiteral("Cancela"), corpo), "BtnCanc");
    botoes->addWidget(BtnCriar);
    botoes->addWidget(BtnCanc);
    lado->addLayout(botoes);
    lado->addStretch(1);
    g->addLayout(lado, 2, 4, 4, 2);
    g->setRowStretch(5, 1);
    LayNovo->hide();

    connect(BtnPDM, &QPushButton::clicked, this, &TCriacaoPDM::BtnPDMClick);
    connect(BtnTropa, &QPushButton::clicked, this, [this] {
        auto *p = m_form->Painel();
        if (!VizinhosBestiario().Tropa) {
            Vizinhos::SemLigacao(QStringLiteral("A edição de tropas"));
            return;
        }
        VizinhosBestiario().Tropa(p ? p->secaoTropa : QString());
    });
    // activated answers to the user's picks alone: setting an index by code, as BtnAddsClick and
    // GridPDJCellClick do, does not run these handlers.
    connect(CmbOrg, qOverload<int>(&QComboBox::activated), this, &TCriacaoPDM::CmbOrgChange);
    connect(CmbAddTp, qOverload<int>(&QComboBox::activated), this, [this] { CmbAddTpChange(); });
    // textEdited skips changes made by code, so the clear on leaving the box does not start a
    // search; the name found stays chosen in CmbAdd.
    connect(EdtAdd, &QLineEdit::textEdited, this, [this] { BuscaAdd(); });
    connect(EdtAdd, &QLineEdit::editingFinished, this, [this] { EdtAdd->clear(); });
    connect(BtnAdd, &QPushButton::clicked, this, &TCriacaoPDM::BtnAddClick);
    connect(BtnDelCri, &QPushButton::clicked, this, &TCriacaoPDM::BtnDelCriClick);
    connect(GridPDJ, &QTableWidget::cellClicked, this, [this](int linha, int) { GridPDJCellClick(linha); });
    connect(BtnCanc, &QPushButton::clicked, this, &TCriacaoPDM::BtnCancClick);
    connect(BtnCriar, &QPushButton::clicked, this, &TCriacaoPDM::BtnCriarClick);
    // One name: typed on the panel or set by the pane (an organisation, the name generator).
    connect(EdtNomePDM, &QLineEdit::textEdited, this, [this](const QString &t) {
        Campos::Limpar(EdtNomePDM);
        m_form->EdtNome->setText(t);
    });
    // Typing on the panel sets EdtNome, whose textChanged comes straight back here. The comparison
    // ends the loop and keeps the cursor in place: writing the same text again would throw it to
    // the end while a letter is being inserted mid-name.
    connect(m_form->EdtNome, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (EdtNomePDM->text() != t)
            EdtNomePDM->setText(t);
    });
    EdtNomePDM->setText(m_form->EdtNome->text());
}

// For a creature with PROG_CLAS "1" each press opens or closes the whole bar. For the others the
// bar stays, without BtnPDM, and a press shows or hides the organisation box alone, provided the
// record has an ORG.
void TCriacaoPDM::BtnAddsClick()
{
    auto *p = m_form->Painel();
    const TRegistroCriatura &r = EstadoCriatura().registro;
    const bool porClasse = r.value(QStringLiteral("PROG_CLAS")).trimmed() == QStringLiteral("1");
    if (porClasse) {
        // isHidden reads the bar's own flag; isVisible would also be false while a parent is
        // hidden.
        if (!Barra->isHidden()) {
            Barra->hide();
            LayOrg->hide();
            m_form->BtnAdds->setText(QStringLiteral("PDM e Tropas"));
            return;
        }
        Barra->show();
        BtnPDM->show();
        m_form->BtnAdds->setText(QStringLiteral("Fechar PDM e Tropas"));
    } else {
        BtnPDM->hide();
        Barra->show();
    }
    if (!p || r.value(QStringLiteral("ORG")).trimmed().isEmpty()) {
        LayOrg->hide();
        CmbOrg->setCurrentIndex(-1);
        return;
    }
    if (!LayOrg->isHidden() && !porClasse) {
        LayOrg->hide();
        return;
    }
    LayOrg->show();
    // The pane's box holds the entries and the restored choice.
    const QSignalBlocker b(CmbOrg);
    CmbOrg->clear();
    CmbOrg->addItems(p->CmbOrg.itens);
    CmbOrg->setCurrentIndex(p->CmbOrg.indice);
}

void TCriacaoPDM::CmbOrgChange(int indice)
{
    TSessao &s = Sessao();
    auto *p = m_form->Painel();
    if (s.Crinado || s.vMontando || !p || EstadoCriatura().registro.isEmpty())
        return;
    p->CmbOrg.indice = indice;
    // Entry 0, like no choice, gives NomeOrganizacao an empty text; from 1 on the entry's own text
    // is used.
    p->EdtNome = CriteriosPDM::NomeOrganizacao(indice > 0 ? p->CmbOrg.Texto() : QString());
    try {
        p->CmbDVChange();
    } catch (const std::exception &e) {
        if (Mensagem)
            Mensagem->Erro(QString::fromUtf8(e.what()));
    }
    // Runs after a failed CmbDVChange as well, so the form's name box follows the pane's in both
    // cases.
    m_form->EdtNome->setText(p->EdtNome);
}

void TCriacaoPDM::BtnPDMClick()
{
    auto *p = m_form->Painel();
    if (!p)
        return;
    const TEstadoCriatura &e = EstadoCriatura();
    TPainelPDM v;
    v.idMonstro = e.registro.value(QStringLiteral("ID"));
    v.classe = p->CmbCLA.Texto();
    v.idClasse = e.idClasse;
    v.dadosVida = p->CmbDV.Texto();
    v.nivel = p->CmbNV.Texto();
    for (const QStringList &t : e.talentos)
        v.talentos.append({t.value(1), t.value(3)});
    for (const QStringList &r : p->pericias)
        v.pericias.append({r.value(1), r.value(3).toInt()});
    v.equipamento = {{QStringLiteral("Arma"), p->CmbARM1.Texto(), p->CmbARM1B.Texto()},
                     {QStringLiteral("Arma"), p->CmbARM2.Texto(), p->CmbARM2B.Texto()},
                     {QStringLiteral("Armadura"), p->CmbARD.Texto(), p->CmbARDB.Texto()},
                     {QStringLiteral("Escudo"), p->CmbESC.Texto(), p->CmbESCB.Texto()}};
    m_lista = CriteriosPDM::Preenche(v, CriteriosPDM::BonusDaClasse);
    m_carregada = -1;
    MostraLista();
    LbErro->hide();
    // The pane's choices were copied above, so they are locked until Fecha; these three lines and
    // the three there must name the same widgets.
    m_form->LayCmbs->setEnabled(false);
    m_form->LayAdds->setEnabled(false);
    m_form->LaySalvar->setEnabled(false);
    Posiciona();
    LayNovo->show();
    LayNovo->raise();
}

void TCriacaoPDM::Posiciona()
{
    QWidget *t = m_form->TabMonstro;
    // Half the tab's height, at least 270 and never more than the tab: 800 gives 400, 400 gives
    // 270 and 200 gives 200. No layout holds the panel, so this must run before it is shown.
    const int altura = std::min(std::max(270, t->height() / 2), t->height());
    LayNovo->setGeometry(0, 0, t->width(), altura);
}

void TCriacaoPDM::CmbAddTpChange()
{
    EdtAdd->clear();
    CmbAdd->clear();
    // The blank entry stands for no choice. A type that Tipo() does not know stops below with just
    // the blanks, so BtnAddClick has no name to add.
    CmbAdd->addItem(QString());
    CmbAddNv->clear();
    CmbAddNv->addItem(QString());
    LbAddNv->show();
    LayKit->hide();
    const QString tipo = CriacaoPDMTexto(CmbAddTp);
    const auto t = CriteriosPDM::Tipo(tipo);
    if (!t)
        return;
    LbAdd->setText(t->rotulo);
    LbAddNv->setText(t->rotuloNv);
    try {
        CmbAdd->addItems(CriteriosPDM::Nomes(tipo));
    } catch (const std::exception &e) {
        if (Mensagem)
            Mensagem->Erro(QString::fromUtf8(e.what()));
    }
    // Valores gets the current list as well as the type, and the box is filled even when reading
    // the names failed.
    CmbAddNv->addItems(CriteriosPDM::Valores(tipo, m_lista));
    CmbAdd->setCurrentIndex(0);
    CmbAddNv->setCurrentIndex(0);
    LayKit->setVisible(tipo == QStringLiteral("Itens Comuns"));
}

void TCriacaoPDM::BuscaAdd()
{
    const QString nome = CriteriosPDM::Busca(CriacaoPDMTexto(CmbAddTp), EdtAdd->text());
    if (!nome.isEmpty())
        CmbAdd->setCurrentIndex(CmbAdd->findText(nome));
}

void TCriacaoPDM::BtnAddClick()
{
    const TLinhaCriacao l{CriacaoPDMTexto(CmbAddTp), CriacaoPDMTexto(CmbAdd), CriacaoPDMTexto(CmbAddNv)};
    // A row needs a type and a name, but its value may be empty. m_carregada tells Adiciona which
    // row, if any, the boxes were loaded from.
    if (l.tipo.isEmpty() || l.nome.isEmpty())
        return;
    EdtAdd->clear();
    CriteriosPDM::Adiciona(m_lista, l, m_carregada);
    MostraLista();
}

void TCriacaoPDM::BtnDelCriClick()
{
    const int linha = GridPDJ->currentRow();
    // A row can be current without being selected, so both are tested before anything is removed.
    if (linha < 0 || GridPDJ->selectedItems().isEmpty())
        return;
    CriteriosPDM::Remove(m_lista, linha);
    // Keeps m_carregada on the same row after the shift. With row 4 loaded, removing 2 makes it 3,
    // removing 4 makes it -1 and removing 6 leaves it at 4.
    if (m_carregada == linha)
        m_carregada = -1;
    else if (m_carregada > linha)
        --m_carregada;
    MostraLista();
}

void TCriacaoPDM::GridPDJCellClick(int linha)
{
    if (linha < 0 || linha >= m_lista.size())
        return;
    const TLinhaCriacao l = m_lista.at(linha);
    m_carregada = linha;
    // The type comes first and its handler is called by hand, since setting the index by code does
    // not fire activated. CmbAddTpChange refills the name and value boxes, so a choice made in
    // them earlier would be lost.
    CmbAddTp->setCurrentIndex(CmbAddTp->findText(l.tipo));
    CmbAddTpChange();
    CmbAdd->setCurrentIndex(CmbAdd->findText(l.nome));
    CmbAddNv->setCurrentIndex(CmbAddNv->findText(l.valor));
}

// Undoes the lock set by BtnPDMClick. The list stays as it is; the next BtnPDMClick builds it
// again.
void TCriacaoPDM::Fecha()
{
    LayNovo->hide();
    m_form->LayCmbs->setEnabled(true);
    m_form->LayAdds->setEnabled(true);
    m_form->LaySalvar->setEnabled(true);
}

void TCriacaoPDM::BtnCancClick()
{
    Fecha();
}

TEntradaPDM TCriacaoPDM::Entrada() const
{
    auto *p = m_form->Painel();
    const TEstadoCriatura &est = EstadoCriatura();
    TEntradaPDM e;
    e.monstro = est.registro;
    e.idModelo1 = est.idModelo1;
    e.idModelo2 = est.idModelo2;
    e.ajusteModelo1 = est.registroModelo1.value(QStringLiteral("AJUSTENIVEL"));
    e.ajusteModelo2 = est.registroModelo2.value(QStringLiteral("AJUSTENIVEL"));
    e.nome = m_form->EdtNome->text().trimmed();
    e.usuario = Sessao().vUsuario;
    for (int i = 0; i < 6; ++i)
        e.atributos << m_form->EdtAtributos[i]->text().trimmed();
    if (p) {
        // A box without a choice has index -1, which becomes 0. Without a pane, tendencia1,
        // tendencia2 and pvMaximo keep TEntradaPDM's own defaults.
        e.tendencia1 = std::max(0, p->CmbTend1.indice);
        e.tendencia2 = std::max(0, p->CmbTend2.indice);
        e.pvMaximo = p->ChkPV;
    }
    e.sortearPV = RbSort->isChecked();
    e.kit = ChkKit->isChecked();
    e.maximizar = ComMax->currentText();
    e.metodoPV = Campanha().vDadosdeVida;
    e.lista = m_lista;
    return e;
}

void TCriacaoPDM::BtnCriarClick()
{
    // The answer can come after this method returns, so a second press is refused until the
    // callback clears the flag.
    if (m_criando)
        return;
    const TEntradaPDM e = Entrada();
    if (e.nome.isEmpty()) {
        LbErro->setText(QStringLiteral("Digite o nome do personagem."));
        LbErro->show();
        Campos::Marcar(EdtNomePDM, LbErro->text());
        EdtNomePDM->setFocus();
        if (Mensagem)
            Mensagem->Erro(LbErro->text());
        return;
    }
    GravaPDM::TVerificaImagem verifica = VerificaImagem();
    // The default check must answer pronto on each path: a refused address or a destroyed owner
    // gives false at once, otherwise the loader answers, with true for a picture that is not null.
    if (!verifica)
        verifica = [ctx = QPointer<QObject>(this)](const QString &url, std::function<void(bool)> pronto) {
            if (!Imagens::EnderecoAceito(url) || !ctx)
                return pronto(false);
            Imagens::Carregador().Carrega(url, ctx, [pronto](const QImage &img, const QString &) { pronto(!img.isNull()); });
        };
    // Set before Cria, because a callback that came at once would otherwise clear the flag too
    // early and leave the button locked.
    m_criando = true;
    BtnCriar->setEnabled(false);
    // The form can be closed while pictures are checked; the callback then finds this pointer null
    // and touches nothing.
    QPointer<TCriacaoPDM> eu(this);
    GravaPDM::Cria(e, m_form->EdtImg_Cmp->text(), m_form->EdtToken->text(), verifica, Uteis::RollDie,
                   [eu](const QString &erro) {
                       if (!eu)
                           return;
                       eu->m_criando = false;
                       eu->BtnCriar->setEnabled(true);
                       // On failure the panel, its list and the message stay, and Criar can be
                       // pressed again. On success Fecha enables the form before the character is
                       // opened by one hook, the local one if it is set.
                       if (!erro.isEmpty()) {
                           eu->LbErro->setText(erro);
                           eu->LbErro->show();
                           if (Mensagem)
                               Mensagem->Erro(erro);
                           return;
                       }
                       eu->LbErro->hide();
                       eu->Fecha();
                       if (AbrirPersonagem())
                           AbrirPersonagem()();
                       else if (TFrmInter::Ganchos().AbrirPersonagem)
                           TFrmInter::Ganchos().AbrirPersonagem();
                   });
}

void TCriacaoPDM::MostraLista()
{
    // Shrinking the row count drops the extra rows with their items, and setItem deletes the item
    // it replaces, so redrawing piles nothing up.
    GridPDJ->setRowCount(int(m_lista.size()));
    for (int i = 0; i < m_lista.size(); ++i) {
        const TLinhaCriacao &l = m_lista.at(i);
        const QString c[3] = {l.tipo, l.nome, l.valor};
        for (int j = 0; j < 3; ++j)
            GridPDJ->setItem(i, j, new QTableWidgetItem(c[j]));
    }
}

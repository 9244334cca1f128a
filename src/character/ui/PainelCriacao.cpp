/*
 * Collects six scores, a few options and a list of entries, and passes them to CriacaoRapida::Cria
 * in one TEntradaCriacao. vLista is the real list and the grid its copy: a change to vLista must
 * be followed by MostraLista, and a grid row number serves as a vLista index. The kind of entry
 * comes first, since choosing it refills the name and third-value combos that an add reads;
 * clicking a row loads its entry back into them. The caller supplies the name and hears of success
 * through two callbacks.
 */
#include "PainelCriacao.h"

#include "Campos.h"
#include "Dice.h"
#include "FrmNiveis.h"
#include "GravaCriacao.h"
#include "Mensagem.h"
#include "Sessao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QLineEdit *Campo(const char *nome, QWidget *pai)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    Campos::Numerico(e, 0, 99);
    e->setInputMethodHints(Qt::ImhDigitsOnly);
    e->setAlignment(Qt::AlignCenter);
    e->setMaximumWidth(52);
    return e;
}

QLabel *Rotulo(const QString &texto, QWidget *pai)
{
    auto *l = new QLabel(texto, pai);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A text that is not in the combo leaves the current choice as it was, instead of clearing it as
// setCurrentIndex(-1) would.
void Escolhe(QComboBox *c, const QString &texto)
{
    const int i = c->findText(texto);
    if (i >= 0)
        c->setCurrentIndex(i);
}

}

TPainelCriacao::TPainelCriacao(QWidget *parent, std::function<QString()> nome, std::function<void()> criado)
    : QWidget(parent), vNome(std::move(nome)), vCriado(std::move(criado))
{
    setObjectName(QStringLiteral("PainelCriacao"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(0, 4, 0, 0);

    // Scores, their total and what receives the increases.
    auto *atr = new QGridLayout;
    atr->setHorizontalSpacing(6);
    const char *nomes[] = {"EdtFor", "EdtDes", "EdtCon", "EdtInt", "EdtSab", "EdtCar"};
    const char *rotulos[] = {"For", "Des", "Con", "Int", "Sab", "Car"};
    QLineEdit **campos[] = {&EdtFor, &EdtDes, &EdtCon, &EdtInt, &EdtSab, &EdtCar};
    // The three arrays run in step, and in the order Atributos returns: i = 2 creates EdtCon under
    // the caption "Con" in column 2. A score moved in one place must be moved in all of them,
    // because the rules receive the texts by position.
    for (int i = 0; i < 6; ++i) {
        *campos[i] = Campo(nomes[i], this);
        atr->addWidget(Rotulo(QLatin1String(rotulos[i]), this), 0, i);
        atr->addWidget(*campos[i], 1, i);
    }
    EdtSunAtr = new QLineEdit(this);
    EdtSunAtr->setObjectName(QStringLiteral("EdtSunAtr"));
    EdtSunAtr->setReadOnly(true);
    EdtSunAtr->setPlaceholderText(QStringLiteral("Compra de Pontos Padrão LDM 169"));
    EdtSunAtr->setToolTip(EdtSunAtr->placeholderText());
    EdtSunAtr->setMaximumWidth(60);
    EdtSunAtr->setAlignment(Qt::AlignCenter);
    atr->addWidget(Rotulo(QStringLiteral("Pontos"), this), 0, 6);
    atr->addWidget(EdtSunAtr, 1, 6);
    ComMax = new QComboBox(this);
    ComMax->setObjectName(QStringLiteral("ComMax"));
    // EdtForChange uses the result of CriacaoRapida::Maximo as an index into these items, so they
    // must stay in the order NomesAtributos gives.
    ComMax->addItems(CriacaoRapida::NomesAtributos());
    atr->addWidget(Rotulo(QStringLiteral("Maximizar"), this), 0, 7);
    atr->addWidget(ComMax, 1, 7);
    RbSort = new QRadioButton(QStringLiteral("Sortear o PV"), this);
    RbSort->setObjectName(QStringLiteral("RbSort"));
    // The two radios exclude each other because they share this parent. Only RbSort is read when
    // creating; RadioButton2 is what unchecks it.
    RbSort->setChecked(true);
    RadioButton2 = new QRadioButton(QStringLiteral("Eu digitarei depois"), this);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    atr->setColumnStretch(8, 1);
    raiz->addLayout(atr);
    // No room under each score: one line under the row says why a key was refused.
    auto *nota = Campos::LinhaDeNotas(this, "LbAtrNota");
    raiz->addWidget(nota);
    for (int i = 0; i < 6; ++i)
        Campos::NotaEm(*campos[i], nota, QLatin1String(rotulos[i]));
    auto *pv = new QHBoxLayout;
    pv->addWidget(RbSort);
    pv->addWidget(RadioButton2);
    pv->addStretch(1);
    raiz->addLayout(pv);

    // The entry to add.
    auto *add = new QHBoxLayout;
    CmbAddTp = new QComboBox(this);
    CmbAddTp->setObjectName(QStringLiteral("CmbAddTp"));
    CmbAddTp->setPlaceholderText(QStringLiteral("Critério"));
    CmbAddTp->addItems(CriacaoRapida::Tipos());
    // No kind is chosen at first, so the placeholder shows and BtnAddClick refuses to add.
    CmbAddTp->setCurrentIndex(-1);
    LbAdd = new QLabel(this);
    LbAdd->setObjectName(QStringLiteral("LbAdd"));
    EdtAdd = new QLineEdit(this);
    EdtAdd->setObjectName(QStringLiteral("EdtAdd"));
    EdtAdd->setPlaceholderText(QStringLiteral("Buscar"));
    EdtAdd->setMaximumWidth(120);
    CmbAdd = new QComboBox(this);
    CmbAdd->setObjectName(QStringLiteral("CmbAdd"));
    CmbAdd->setMinimumWidth(160);
    // Long names do not widen the combo, which takes its width from the minimum and the layout's
    // stretch.
    CmbAdd->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    LayTipo = new QWidget(this);
    LayTipo->setObjectName(QStringLiteral("LayTipo"));
    auto *tipo = new QHBoxLayout(LayTipo);
    tipo->setContentsMargins(0, 0, 0, 0);
    LbAddNv = new QLabel(LayTipo);
    LbAddNv->setObjectName(QStringLiteral("LbAddNv"));
    CmbAddNv = new QComboBox(LayTipo);
    CmbAddNv->setObjectName(QStringLiteral("CmbAddNv"));
    CmbAddNv->setMinimumWidth(72);
    CmbAddNv->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Room for the longest caption, whichever kind is shown first.
    LbAddNv->setMinimumWidth(LbAddNv->fontMetrics().horizontalAdvance(QStringLiteral("Quantidade")) + 10);
    LayTipo->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    tipo->addWidget(LbAddNv);
    tipo->addWidget(CmbAddNv);
    BtnAdd = new QPushButton(QStringLiteral("Adicionar"), this);
    BtnAdd->setObjectName(QStringLiteral("BtnAdd"));
    BtnDel = new QPushButton(QStringLiteral("Remover"), this);
    BtnDel->setObjectName(QStringLiteral("BtnDel"));
    add->addWidget(CmbAddTp);
    add->addWidget(LbAdd);
    add->addWidget(EdtAdd);
    add->addWidget(CmbAdd, 1);
    raiz->addLayout(add);
    auto *acoes = new QHBoxLayout;
    acoes->addWidget(LayTipo);

    LayKit = new QWidget(this);
    LayKit->setObjectName(QStringLiteral("LayKit"));
    auto *kit = new QHBoxLayout(LayKit);
    kit->setContentsMargins(0, 0, 0, 0);
    ChkKit = new QCheckBox(QStringLiteral("Adicionar Kit Inicial de Classe"), LayKit);
    ChkKit->setObjectName(QStringLiteral("ChkKit"));
    kit->addWidget(ChkKit);
    LayKit->hide();
    acoes->addWidget(LayKit);
    acoes->addStretch(1);
    acoes->addWidget(BtnAdd);
    acoes->addWidget(BtnDel);
    raiz->addLayout(acoes);

    GridPDJ = new QTableWidget(0, 3, this);
    GridPDJ->setObjectName(QStringLiteral("GridPDJ"));
    GridPDJ->horizontalHeader()->hide();
    GridPDJ->verticalHeader()->hide();
    GridPDJ->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPDJ->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing into a cell would change only the grid, never vLista.
    GridPDJ->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPDJ->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    GridPDJ->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridPDJ->horizontalHeader()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
    raiz->addWidget(GridPDJ, 1);

    auto *fim = new QHBoxLayout;
    fim->addStretch(1);
    BtnCriar = new QPushButton(QStringLiteral("Criar"), this);
    BtnCriar->setObjectName(QStringLiteral("BtnCriar"));
    BtnCriar->setMinimumHeight(30);
    fim->addWidget(BtnCriar);
    raiz->addLayout(fim);

    // Connected once all controls exist, so the values set while building run no handler and no
    // handler meets a null control.
    for (QLineEdit *e : Atributos())
        connect(e, &QLineEdit::textChanged, this, &TPainelCriacao::EdtForChange);
    connect(CmbAddTp, &QComboBox::currentIndexChanged, this, &TPainelCriacao::CmbAddTpChange);
    // textEdited comes only from the user's typing, so the clear() calls in the handlers start no
    // search. On Enter, returnPressed is emitted before editingFinished: the search still sees the
    // text, and only then does EdtAddExit empty it.
    connect(EdtAdd, &QLineEdit::textEdited, this, &TPainelCriacao::BuscaAdd);
    connect(EdtAdd, &QLineEdit::returnPressed, this, &TPainelCriacao::BuscaAdd);
    connect(EdtAdd, &QLineEdit::editingFinished, this, &TPainelCriacao::EdtAddExit);
    connect(BtnAdd, &QPushButton::clicked, this, &TPainelCriacao::BtnAddClick);
    connect(BtnDel, &QPushButton::clicked, this, &TPainelCriacao::BtnDelClick);
    // The signal gives row then column while the handler takes column then row, hence the lambda.
    connect(GridPDJ, &QTableWidget::cellClicked, this,
            [this](int row, int column) { GridPDJCellClick(column, row); });
    connect(BtnCriar, &QPushButton::clicked, this, &TPainelCriacao::BtnCriarClick);
}

QList<QLineEdit *> TPainelCriacao::Atributos() const
{
    return {EdtFor, EdtDes, EdtCon, EdtInt, EdtSab, EdtCar};
}

void TPainelCriacao::Esvaziar()
{
    vLista.clear();
    MostraLista();
}

// Runs on each change to a score and recomputes everything from all six texts. It also resets
// ComMax to the score CriacaoRapida::Maximo picks, so a choice made there by hand lasts only until
// the next score change.
void TPainelCriacao::EdtForChange()
{
    if (vPreenchendo || Sessao().Crinado)
        return;
    QStringList textos;
    for (QLineEdit *e : Atributos())
        textos << e->text();
    const auto v = CriacaoRapida::Valores(textos);
    EdtSunAtr->show();
    ComMax->setCurrentIndex(CriacaoRapida::Maximo(v));
    EdtSunAtr->setText(CriacaoRapida::Total(v));
}

void TPainelCriacao::CmbAddTpChange()
{
    vPreenchendo = true;
    EdtAdd->clear();
    CmbAdd->clear();
    // The blank first item becomes the current one, so a name has to be picked before BtnAddClick
    // accepts the entry.
    CmbAdd->addItem(QString());
    CmbAddNv->clear();
    CmbAddNv->addItem(QString());
    LayTipo->show();
    LbAddNv->show();
    LayKit->hide();
    const QString tipo = CmbAddTp->currentText();
    if (const auto t = CriacaoRapida::Tipo(tipo)) {
        LbAdd->setText(t->rotulo);
        LbAddNv->setText(t->rotuloNv);
        // A kind without a third value hides the whole block, and the hidden state is what later
        // tells BtnAddClick and GridPDJCellClick to ignore CmbAddNv.
        LayTipo->setVisible(!t->rotuloNv.isEmpty());
        // Hiding the box does not untick it: a kit ticked here still counts in BtnCriarClick after
        // another kind is chosen.
        LayKit->setVisible(tipo == QStringLiteral("Itens Comuns"));
        CmbAdd->addItems(CriacaoRapida::Nomes(tipo));
        // These values depend on the entries already in vLista, so they are those of the moment
        // the kind was chosen.
        CmbAddNv->addItems(CriacaoRapida::TerceirosValores(tipo, vLista));
    }
    vPreenchendo = false;
}

void TPainelCriacao::BuscaAdd()
{
    // The search picks a name in CmbAdd as the user types; with nothing found, the last choice
    // stays.
    const QString achado = CriacaoRapida::Busca(CmbAddTp->currentText(), EdtAdd->text());
    if (!achado.isEmpty())
        Escolhe(CmbAdd, achado);
}

void TPainelCriacao::EdtAddExit()
{
    // Only the search text goes; the name it found remains selected in CmbAdd.
    EdtAdd->clear();
}

void TPainelCriacao::BtnAddClick()
{
    if (CmbAddTp->currentIndex() < 0 || CmbAdd->currentText().isEmpty())
        return;
    EdtAdd->clear();
    // isHidden asks about LayTipo itself, while isVisible would also be false whenever a parent is
    // not shown. A kind without a third value is added with an empty one.
    CriacaoRapida::Adiciona(vLista, {CmbAddTp->currentText(), CmbAdd->currentText(),
                                     LayTipo->isHidden() ? QString() : CmbAddNv->currentText()});
    MostraLista();
}

void TPainelCriacao::BtnDelClick()
{
    const int linha = GridPDJ->currentRow();
    // The grid can keep a current row after its selection is cleared, so both are tested;
    // otherwise a row not highlighted could be removed.
    if (vLista.isEmpty() || linha < 0 || GridPDJ->selectedItems().isEmpty())
        return;
    CriacaoRapida::Remove(vLista, linha);
    MostraLista();
}

void TPainelCriacao::GridPDJCellClick(int Column, int Row)
{
    Q_UNUSED(Column);
    if (Row < 0 || Row >= vLista.size())
        return;
    const TLinhaCriacao l = vLista[Row];
    // Selecting the kind already current emits no signal, so the refill is called directly; for
    // another kind, Escolhe triggers it through currentIndexChanged. Either way the combos are
    // filled before the name and value are looked up below.
    if (CmbAddTp->currentText() == l.tipo)
        CmbAddTpChange();
    else
        Escolhe(CmbAddTp, l.tipo);
    Escolhe(CmbAdd, l.nome);
    if (!LayTipo->isHidden())
        Escolhe(CmbAddNv, l.valor);
}

void TPainelCriacao::MostraLista()
{
    // Surplus rows are dropped here: after a removal takes three entries to two, the third row
    // goes. In the rows that stay, setItem takes ownership of the new item and deletes the old
    // one.
    GridPDJ->setRowCount(int(vLista.size()));
    for (int i = 0; i < vLista.size(); ++i) {
        const TLinhaCriacao &l = vLista[i];
        const QString celulas[] = {l.tipo, l.nome, l.valor};
        for (int c = 0; c < 3; ++c)
            GridPDJ->setItem(i, c, new QTableWidgetItem(celulas[c]));
    }
}

void TPainelCriacao::BtnCriarClick()
{
    TEntradaCriacao e;
    // The name is asked for at the click, so it is the one typed by then; without a callback it is
    // empty.
    e.nome = vNome ? vNome() : QString();
    e.usuario = Sessao().vUsuario;
    for (QLineEdit *c : Atributos())
        e.atributos << c->text();
    e.maximizar = ComMax->currentText();
    e.sortearPV = RbSort->isChecked();
    e.kit = ChkKit->isChecked();
    e.lista = vLista;
    QString erro;
    // A refusal returned as text and a thrown std::exception end in the same message. After
    // either, the method leaves before vCriado, with the scores and list still in place for
    // another try.
    try {
        erro = CriacaoRapida::Cria(e, [](int faces) { return Uteis::RollDie(faces); });
    } catch (const std::exception &x) {
        erro = QString::fromUtf8(x.what());
    }
    if (!erro.isEmpty()) {
        if (Mensagem)
            Mensagem->Erro(erro);
        return;
    }
    if (vCriado)
        vCriado();
}

namespace PersonagemUi {

QWidget *PainelCriacao(QWidget *pai, std::function<QString()> nome, std::function<void()> criado)
{
    return new TPainelCriacao(pai, std::move(nome), std::move(criado));
}

}

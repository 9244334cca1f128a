// The tracker form's small tools: the names panel over the notes, the openers of the
// session forms, the communication refresh, the moon panel's close, the shown combatant's
// sheet, the turn countdown and the hand-over of a character to another player. The
// decisions are in NomesNPC and FerramentasMestre; this file only shows them.
#include "FrmINI.h"

#include "Campos.h"

#include "Abridores.h"
#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "Conexao.h"
#include "FerramentasMestre.h"
#include "FrmInter.h"
#include "Mensagem.h"
#include "NomesNPC.h"
#include "NotasMestre.h"
#include "SelecaoGrade.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "SqlComando.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QTableWidget>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Written to the session's CallingFormName by abreSessao, so the form that opens next can tell who
// called it.
const QString kDonoFerramentas = QStringLiteral("FrmINI");

// The step name is read as Latin-1, so keep it plain ASCII. Handlers trace their name on entry and
// the same name with _End on the way out. A handler that returns early on a refusal mostly leaves
// no _End line, which is how a log shows where it stopped.
void traceFerramentas(const char *passo)
{
    Uteis::Trace(QStringLiteral("TFrmINI.") + QLatin1String(passo));
}

// A press on a combo box, before its list drops down.
class TFiltroClique : public QObject {
public:
    // The parent owns the filter, so it lives exactly as long as the widget passed as pai. The
    // callback must not outlive what it captures.
    TFiltroClique(QObject *pai, std::function<void()> clique) : QObject(pai), m_clique(std::move(clique)) {}

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        // The callback runs before the press is passed on, so a list filled there is complete when
        // it drops down. The base class answers false, which lets the combo box handle the press
        // as usual; answering true would keep the list shut.
        if (ev->type() == QEvent::MouseButtonPress)
            m_clique();
        return QObject::eventFilter(obj, ev);
    }

private:
    std::function<void()> m_clique;
};

}

// Builds the names panel and leaves it hidden; BtnNmNPCClick shows it. PNome, GridNPCs and the
// layout of LayGeral must exist already, and PNome must not have a layout yet, because a widget
// accepts only one.
void TFrmINI::criaPainelNome()
{
    // The panel floats over the notes, centred on the form when it opens.
    LayGeral->layout()->removeWidget(PNome);
    // Leaving the layout does not change the parent: without this the panel would stay inside
    // LayGeral and be clipped to it. With the form as parent it can be moved anywhere over the
    // form.
    PNome->setParent(this);
    auto *moldura = new QFrame(PNome);
    moldura->setObjectName(QStringLiteral("PNomeMoldura"));
    moldura->setFrameShape(QFrame::StyledPanel);
    moldura->setAutoFillBackground(true);
    auto *externo = new QVBoxLayout(PNome);
    externo->setContentsMargins(0, 0, 0, 0);
    externo->addWidget(moldura);
    // A child widget paints no background by default, so without this the notes beneath would show
    // through the panel.
    PNome->setAutoFillBackground(true);
    PNome->setFixedWidth(360);

    auto *v = new QVBoxLayout(moldura);
    v->setContentsMargins(8, 6, 8, 8);
    v->setSpacing(4);
    auto *topo = new QHBoxLayout;
    auto *titulo = new QLabel(QStringLiteral("Sorteio de Nomes"), moldura);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    BtnCloseNm = new QToolButton(moldura);
    BtnCloseNm->setObjectName(QStringLiteral("BtnCloseNm"));
    BtnCloseNm->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    BtnCloseNm->setToolTip(QStringLiteral("Fechar"));
    topo->addWidget(titulo, 1);
    topo->addWidget(BtnCloseNm);
    v->addLayout(topo);

    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // Row counter of the grid. rotulo captures it by reference and puts its label in the row l
    // holds at that moment, so each label must be added before the widget whose addWidget advances
    // l. The label "Racial:" goes to row 0, the race box follows it there, and l becomes 1 for the
    // next pair.
    int l = 0;
    auto rotulo = [&](const QString &texto) { g->addWidget(new QLabel(texto, moldura), l, 0); };
    CmbNmRac = new QComboBox(moldura);
    CmbNmRac->setObjectName(QStringLiteral("CmbNmRac"));
    CmbNmRac->addItems(NomesNPC::Racas());
    rotulo(QStringLiteral("Racial:"));
    g->addWidget(CmbNmRac, l++, 1, 1, 2);
    CmbNmNac = new QComboBox(moldura);
    CmbNmNac->setObjectName(QStringLiteral("CmbNmNac"));
    CmbNmNac->addItems(NomesNPC::Nacionalidades());
    CmbNmNac->setMaxVisibleItems(20);
    CmbNmNac->setToolTip(QStringLiteral("Só vale para Humanos"));
    rotulo(QStringLiteral("Nacionalidade"));
    g->addWidget(CmbNmNac, l++, 1, 1, 2);
    // The radio buttons get a parent of their own because Qt makes radio buttons exclusive among
    // siblings; this keeps the pair independent of any other radio button put on the panel.
    auto *sexo = new QWidget(moldura);
    auto *hs = new QHBoxLayout(sexo);
    hs->setContentsMargins(0, 0, 0, 0);
    RbNmFem = new QRadioButton(QStringLiteral("Feminino"), sexo);
    RbNmFem->setObjectName(QStringLiteral("RbNmFem"));
    RbNmMas = new QRadioButton(QStringLiteral("Masculino"), sexo);
    RbNmMas->setObjectName(QStringLiteral("RbNmMas"));
    RbNmMas->setChecked(true);
    hs->addWidget(RbNmFem);
    hs->addWidget(RbNmMas);
    hs->addStretch(1);
    rotulo(QStringLiteral("Sexo"));
    g->addWidget(sexo, l++, 1, 1, 2);
    ChkSobNm = new QCheckBox(QStringLiteral("SobreNome"), moldura);
    ChkSobNm->setObjectName(QStringLiteral("ChkSobNm"));
    ChkSobNm->setChecked(true);
    g->addWidget(ChkSobNm, l++, 1, 1, 2);
    EdtNmSig = new QLineEdit(moldura);
    EdtNmSig->setObjectName(QStringLiteral("EdtNmSig"));
    EdtNmSig->setPlaceholderText(QStringLiteral("parte do significado"));
    rotulo(QStringLiteral("Signifique:"));
    g->addWidget(EdtNmSig, l++, 1, 1, 2);
    // The label doubles as storage: BtnNmSortClick writes the drawn meaning here and
    // BtnNmAnotaClick reads it back for the notes line. Plain text format stops a meaning that
    // looks like markup from being rendered as such.
    LbSig = new QLabel(NomesNPC::RotuloSignificado, moldura);
    LbSig->setObjectName(QStringLiteral("LbSig"));
    LbSig->setWordWrap(true);
    LbSig->setTextFormat(Qt::PlainText);
    g->addWidget(LbSig, l++, 0, 1, 3);
    // The role box covers the edit beneath it; "_Digitar_" uncovers the edit.
    EdtCargo = new QLineEdit(moldura);
    EdtCargo->setObjectName(QStringLiteral("EdtCargo"));
    EdtCargo->setPlaceholderText(QStringLiteral("Digite a função"));
    CmbCargo = new QComboBox(moldura);
    CmbCargo->setObjectName(QStringLiteral("CmbCargo"));
    CmbCargo->addItems(NomesNPC::Cargos());
    CmbCargo->setMaxVisibleItems(20);
    // Adding items to an empty combo box selects index 0, the very entry CmbCargoChange takes as a
    // wish to type the role. Resetting to -1 leaves no role chosen. The change signal is connected
    // only at the end of this method, so neither step triggers the handler.
    CmbCargo->setCurrentIndex(-1);
    rotulo(QStringLiteral("Função:"));
    // Both widgets share the same cell and only the second call advances the row. The combo box
    // was created later, so it lies on top of the edit.
    g->addWidget(EdtCargo, l, 1, 1, 2);
    g->addWidget(CmbCargo, l++, 1, 1, 2);
    EdtNome = new QLineEdit(moldura);
    EdtNome->setObjectName(QStringLiteral("EdtNome"));
    BtnNmSort = new QToolButton(moldura);
    BtnNmSort->setObjectName(QStringLiteral("BtnNmSort"));
    BtnNmSort->setText(QStringLiteral("Sortear"));
    BtnNmSort->setToolTip(QStringLiteral("Sortear um nome"));
    rotulo(QStringLiteral("Nome:"));
    g->addWidget(EdtNome, l, 1);
    g->addWidget(BtnNmSort, l++, 2);
    EdtApelido = new QLineEdit(moldura);
    EdtApelido->setObjectName(QStringLiteral("EdtApelido"));
    BtnApelido = new QToolButton(moldura);
    BtnApelido->setObjectName(QStringLiteral("BtnApelido"));
    BtnApelido->setText(QStringLiteral("Sortear"));
    BtnApelido->setToolTip(QStringLiteral("Sortear um apelido"));
    rotulo(QStringLiteral("Apelido:"));
    g->addWidget(EdtApelido, l, 1);
    g->addWidget(BtnApelido, l++, 2);
    g->setColumnStretch(1, 1);
    v->addLayout(g);

    auto *anota = new QHBoxLayout;
    BtnNmAnota = new QPushButton(QStringLiteral("Anotar"), moldura);
    BtnNmAnota->setObjectName(QStringLiteral("BtnNmAnota"));
    BtnNmAnota->setToolTip(QStringLiteral("Escrever nas anotações e guardar na lista de PDMs"));
    ChkSig = new QCheckBox(QStringLiteral("Anotar com o Significado"), moldura);
    ChkSig->setObjectName(QStringLiteral("ChkSig"));
    ChkSig->setChecked(true);
    anota->addWidget(BtnNmAnota);
    anota->addWidget(ChkSig, 1);
    v->addLayout(anota);

    // Reparenting hides a widget, hence the show() a few lines down.
    GridNPCs->setParent(moldura);
    GridNPCs->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridNPCs->setSelectionMode(QAbstractItemView::SingleSelection);
    GridNPCs->horizontalHeader()->setStretchLastSection(true);
    GridNPCs->setColumnWidth(0, 160);
    GridNPCs->setMinimumHeight(130);
    GridNPCs->show();
    v->addWidget(GridNPCs, 1);
    BtnNpcAnota = new QPushButton(QStringLiteral("Anotar Selecionado"), moldura);
    BtnNpcAnota->setObjectName(QStringLiteral("BtnNpcAnota"));
    v->addWidget(BtnNpcAnota);
    // The height is the larger of the layout's wish and 520: a hint of 480 gives 520, a hint of
    // 610 stays 610. It is taken after everything has been added, since the hint counts only what
    // is already in the layout.
    PNome->setFixedHeight(std::max(PNome->sizeHint().height(), 520));
    PNome->hide();

    connect(BtnCloseNm, &QToolButton::clicked, this, &TFrmINI::BtnCloseNmClick);
    // The lambda drops the index the signal carries, as CmbCargoChange reads the current index
    // itself.
    connect(CmbCargo, &QComboBox::currentIndexChanged, this, [this] { CmbCargoChange(); });
    connect(BtnNmSort, &QToolButton::clicked, this, &TFrmINI::BtnNmSortClick);
    connect(BtnApelido, &QToolButton::clicked, this, &TFrmINI::BtnApelidoClick);
    connect(BtnNmAnota, &QPushButton::clicked, this, &TFrmINI::BtnNmAnotaClick);
    connect(BtnNpcAnota, &QPushButton::clicked, this, &TFrmINI::BtnNpcAnotaClick);
}

// Adds the remaining tools to panels that were built earlier. LayResumo, LayLua with its layout,
// ChkNewInst, CmbControl, EdtTur and the toolbar buttons connected below must all exist before
// this runs.
void TFrmINI::criaFerramentas()
{
    // The sheet and hand-over buttons sit beside the stat block's switches.
    BtnFicha = new QPushButton(QStringLiteral("Ficha"), LayResumo);
    BtnFicha->setObjectName(QStringLiteral("BtnFicha"));
    BtnFicha->setToolTip(QStringLiteral("Abrir a ficha do selecionado"));
    ChkNewInst->setText(QStringLiteral("Abrir em nova Instância"));
    CmbControl->setParent(LayResumo);
    CmbControl->setMinimumWidth(160);
    CmbControl->setToolTip(QStringLiteral("Jogador que controlará o personagem temporariamente"));
    CmbControl->show();
    BtnControl = new QPushButton(QStringLiteral("Controle Temporário"), LayResumo);
    BtnControl->setObjectName(QStringLiteral("BtnControl"));
    BtnControl->setToolTip(QStringLiteral("Entregar a ficha do selecionado ao jogador escolhido"));
    // Finds the row that holds ChkNewInst instead of relying on a fixed position, so rows can be
    // added above it. Items that are plain widgets have no layout; the cast then gives null and
    // the loop goes on.
    if (auto *resumo = qobject_cast<QVBoxLayout *>(LayResumo->layout()))
        for (int i = 0; i < resumo->count(); ++i)
            if (auto *linha = qobject_cast<QHBoxLayout *>(resumo->itemAt(i)->layout());
                linha && linha->indexOf(ChkNewInst) >= 0) {
                // The offsets allow for the insertions already made. With the switch at k = 1,
                // BtnFicha takes position 1 and pushes the switch to 2, so the combo box goes to 3
                // (k + 2) and the button to 4 (k + 3). Changing the order of these lines changes
                // the offsets.
                const int k = linha->indexOf(ChkNewInst);
                linha->insertWidget(k, BtnFicha);
                linha->insertWidget(k + 2, CmbControl);
                linha->insertWidget(k + 3, BtnControl);
                break;
            }
    // The filter is a child of the combo box and is destroyed with it. It fills the list on the
    // press, so the players are read only when someone first wants them.
    CmbControl->installEventFilter(new TFiltroClique(CmbControl, [this] { CmbControlClick(); }));

    BtnLua = new QToolButton(LayLua);
    BtnLua->setObjectName(QStringLiteral("BtnLua"));
    BtnLua->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    BtnLua->setToolTip(QStringLiteral("Fechar Fase da Lua / Clima e Tempo"));
    LayLua->layout()->addWidget(BtnLua);

    EdtTur->setPlaceholderText(QStringLiteral("Qtd"));
    // This is only a hint to on-screen keyboards; a physical keyboard can still type letters.
    // BtnTrurosClick therefore checks the text itself.
    EdtTur->setInputMethodHints(Qt::ImhDigitsOnly);

    connect(BtnLocais, &QToolButton::clicked, this, &TFrmINI::BtnLocaisClick);
    connect(BtnQuest, &QToolButton::clicked, this, &TFrmINI::BtnQuestClick);
    connect(BtnLink, &QToolButton::clicked, this, &TFrmINI::BtnLinkClick);
    connect(BtnDesc, &QToolButton::clicked, this, &TFrmINI::BtnDescClick);
    connect(BtnQuiz, &QToolButton::clicked, this, &TFrmINI::BtnQuizClick);
    connect(BtnRefresh, &QToolButton::clicked, this, &TFrmINI::BtnRefreshClick);
    connect(BtnTruros, &QToolButton::clicked, this, &TFrmINI::BtnTrurosClick);
    // Qt sends returnPressed for Return and for the keypad's Enter alike, so passing Key_Return
    // covers both.
    connect(EdtTur, &QLineEdit::returnPressed, this, [this] { EdtTurKeyDown(Qt::Key_Return); });
    connect(BtnLua, &QToolButton::clicked, this, &TFrmINI::BtnLuaClick);
    connect(BtnFicha, &QPushButton::clicked, this, &TFrmINI::BtnFichaClick);
    connect(BtnControl, &QPushButton::clicked, this, &TFrmINI::BtnControlClick);
}

// Names.

void TFrmINI::BtnNmNPCClick()
{
    // Centres the panel and never lets it start above or left of the form, so its title and close
    // button stay reachable. On a form 1000 wide and 700 high, a panel of 360 by 520 goes to left
    // 500 - 180 = 320 and top 350 - 260 = 90. On a form only 400 high the top would be -60 and
    // becomes 0.
    traceFerramentas("BtnNmNPCClick");
    PNome->adjustSize();
    const int topo = std::max(int(std::lround(height() / 2.0 - PNome->height() / 2.0)), 0);
    const int esquerda = std::max(int(std::lround(width() / 2.0)) - PNome->width() / 2, 0);
    PNome->move(esquerda, topo);
    PNome->raise();
    PNome->show();
    // CmbCargoChange may have hidden the role box during an earlier use; each opening puts it back
    // over the edit.
    CmbCargo->show();
    CmbCargo->raise();
    traceFerramentas("BtnNmNPCClick_End");
}

void TFrmINI::BtnCloseNmClick()
{
    PNome->hide();
}

// Picking the first entry hides the box, which bares EdtCargo underneath and gives it the focus.
// Changes that arrive while Crinado is set or FormReady is off are ignored, the same guard the
// other change handlers of this form use.
void TFrmINI::CmbCargoChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    if (CmbCargo->currentIndex() == 0) {
        CmbCargo->hide();
        EdtCargo->setFocus();
    }
}

void TFrmINI::BtnNmSortClick()
{
    traceFerramentas("BtnNmSortClick");
    // The panel's fields are gathered into one filter, so SorteiaNome needs nothing from the form.
    // Nationality is passed whatever the race.
    NomesNPC::TFiltroNome f;
    f.raca = CmbNmRac->currentText();
    f.nacionalidade = CmbNmNac->currentText();
    f.feminino = RbNmFem->isChecked();
    f.significado = EdtNmSig->text();
    f.sobrenome = ChkSobNm->isChecked();
    try {
        // The draw finishes before either field is touched, so a failure leaves the former name
        // together with its own meaning, never a mix of the two.
        const NomesNPC::TNomeSorteado n = NomesNPC::SorteiaNome(f);
        EdtNome->setText(n.nome);
        LbSig->setText(n.significado);
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível sortear um nome.\r") + QString::fromUtf8(e.what()));
    }
    traceFerramentas("BtnNmSortClick_End");
}

// The nickname is drawn with the name as it stands in EdtNome, whether drawn, typed or left empty,
// and with the chosen sex. It does not touch the name or its meaning.
void TFrmINI::BtnApelidoClick()
{
    traceFerramentas("BtnApelidoClick");
    try {
        EdtApelido->setText(NomesNPC::SorteiaApelido(RbNmFem->isChecked(), EdtNome->text()));
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível sortear um apelido.\r") + QString::fromUtf8(e.what()));
    }
    traceFerramentas("BtnApelidoClick_End");
}

// Puts the line at the caret the memo had at its last click or loss of focus, as one
// step the master can undo.
void TFrmINI::insereNasNotas(const QString &linha)
{
    // The place comes from MemoLogsTag, written by MemoLogsClick and MemoLogsExit, and not from a
    // click in the names panel. Callers pass the finished line; Insere works out the new text and
    // where the caret ends up.
    MemoLogs->setFocus();
    const NomesNPC::TInsercao r = NomesNPC::Insere(MemoLogs->toPlainText(), linha, MemoLogsTag);
    // The whole text is replaced through a cursor because setPlainText would wipe the undo
    // history, and with it the master's earlier steps.
    QTextCursor c(MemoLogs->document());
    c.select(QTextCursor::Document);
    c.insertText(r.texto);
    // QTextCursor refuses a position outside the document, so the result is held within it: a
    // caret of 120 in a text of 100 characters becomes 100.
    c.setPosition(std::clamp(r.cursor, 0, int(MemoLogs->toPlainText().size())));
    MemoLogs->setTextCursor(c);
    // The next insertion starts from the caret Insere returned, so several notes can be added in a
    // row without clicking in the memo between them.
    MemoLogsTag = r.cursor;
    // An enabled LayNotas is the form's mark for unsaved notes; BtnFechaLogClick asks about saving
    // only when it is on.
    LayNotas->setEnabled(true);
}

// A name or a nickname alone is enough; only when both are empty is the note refused. The line
// goes into the notes first and into the stored list afterwards, so a failure to store never costs
// the master the line just written.
void TFrmINI::BtnNmAnotaClick()
{
    traceFerramentas("BtnNmAnotaClick");
    const QString nome = EdtNome->text();
    const QString apelido = EdtApelido->text();
    if (nome.isEmpty() && apelido.isEmpty())
        return alerta(QStringLiteral("Não há nenhum Nome ou Apelido!"));
    // Index -1 is passed when no role was chosen. Cargo gets both the index and the typed text and
    // decides which of them counts.
    const QString cargo = NomesNPC::Cargo(CmbCargo->currentIndex(), EdtCargo->text());
    insereNasNotas(NomesNPC::LinhaNotas(cargo, nome, apelido, LbSig->text(), ChkSig->isChecked()));
    // Starts false so that an exception and a plain refusal end in the same message below. Only
    // the exception also leaves its reason in the error log.
    bool gravou = false;
    try {
        gravou = FerramentasMestre::RegistraNPC(NomesNPC::EntradaNPC(cargo, nome, apelido));
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmINI.BtnNmAnotaClick: ") + MotivoErro(e));
    }
    if (!gravou)
        erro(QStringLiteral("O PDM foi escrito nas anotações, mas não foi guardado na lista de PDMs do mestre."));
    traceFerramentas("BtnNmAnotaClick_End");
}

void TFrmINI::BtnNpcAnotaClick()
{
    traceFerramentas("BtnNpcAnotaClick");
    const int r = GridNPCs->currentRow();
    // A table can keep a current row with nothing selected, so both are checked. That way a row
    // the master cannot see highlighted is never written.
    if (r < 0 || GridNPCs->selectedItems().isEmpty())
        return alerta(QStringLiteral("Selecione algum PDM acima"));
    // Cells without an item count as empty. The line is column 0, a space and column 1, so "Ana"
    // and "Ferreira" give "Ana Ferreira".
    const auto celula = [&](int c) { return GridNPCs->item(r, c) ? GridNPCs->item(r, c)->text() : QString(); };
    insereNasNotas(celula(0) + u' ' + celula(1));
    traceFerramentas("BtnNpcAnotaClick_End");
}

// Openers.

namespace {

// Prepares the session for another form and tells the caller whether to go on. The caller runs the
// opener itself, since openers take different arguments. A missing opener is reported under the
// name in oQue and gives false before anything has been changed. The optional antes runs last,
// just before the caller opens the form.
template <class F>
bool abreSessao(TFrmINI *f, const F &abrir, const QString &oQue, const std::function<void()> &antes)
{
    if (!abrir) {
        Vizinhos::SemLigacao(oQue);
        return false;
    }
    TSessao &s = Sessao();
    // While this is off, the guarded handlers of this form return at once, so events during the
    // other form's time do no work here. BtnRefreshClick switches it on again.
    s.FormReady = false;
    s.CallingFormName = kDonoFerramentas;
    // The tracker polls less while a form of its own is on top.
    f->TRetorno->stop();
    // The interval is in milliseconds, so this is one poll a minute. Stopping and starting makes
    // the first tick come a full minute from now.
    f->TRetorno->setInterval(60000);
    f->TRetorno->start();
    if (antes)
        antes();
    return true;
}

}

void TFrmINI::BtnLocaisClick()
{
    traceFerramentas("BtnLocaisClick");
    const auto &a = Shell::Abridores().Locais;
    if (abreSessao(this, a, QStringLiteral("O cadastro de planos, mundos, cidades e comércio"), {}))
        a();
}

void TFrmINI::BtnQuestClick()
{
    traceFerramentas("BtnQuestClick");
    const auto &a = Shell::Abridores().Quests;
    if (abreSessao(this, a, QStringLiteral("As missões secundárias"), {}))
        a(QString());
}

// Shares the Quests opener with BtnQuestClick and differs in the argument, which names the tab to
// land on.
void TFrmINI::BtnLinkClick()
{
    traceFerramentas("BtnLinkClick");
    const auto &a = Shell::Abridores().Quests;
    if (abreSessao(this, a, QStringLiteral("O envio de links externos"), {}))
        a(QStringLiteral("TabLinks"));
}

void TFrmINI::BtnDescClick()
{
    traceFerramentas("BtnDescClick");
    const auto &a = Shell::Abridores().Descricao;
    // The panels are hidden inside antes, so they disappear only when there is an opener to run;
    // otherwise the screen stays as it was. The cast gives the braced list a single pointer type,
    // which the loop needs.
    if (abreSessao(this, a, QStringLiteral("O navegador de regras"), [this] {
            for (QWidget *w : {LayGridPDM, static_cast<QWidget *>(BtnDelAli), LayResumo})
                w->hide();
        }))
        a();
}

void TFrmINI::BtnQuizClick()
{
    traceFerramentas("BtnQuizClick");
    const auto &a = Shell::Abridores().Quiz;
    if (abreSessao(this, a, QStringLiteral("A enquete com os jogadores"), [this] {
            for (QWidget *w : {LayGridPDM, static_cast<QWidget *>(BtnDelAli), LayResumo})
                w->hide();
            // The polls form opens on its list.
            Sessao().vID_QUIZ.clear();
        }))
        a();
}

// The communication refresh.

void TFrmINI::BtnRefreshClick()
{
    traceFerramentas("BtnRefreshClick");
    TSessao &s = Sessao();
    // The report is made before the resets below, because it is given the same session object
    // whose flags they overwrite.
    const QString relatorio = FerramentasMestre::RelatorioRefresh(s);
    if (!relatorio.isEmpty())
        erro(QStringLiteral("Erro detectado:") + relatorio);
    // These put the session back in its working state, so handlers that were returning early on
    // Crinado or FormReady respond again.
    s.Crinado = false;
    s.FormReady = true;
    s.vMontando = false;
    s.vCallDano.clear();
    // The timer is stopped because Retorno is called directly further down instead of at the next
    // tick.
    TRetorno->stop();
    Canal::Zera();
    if (ServicosCombate().ListaAlvos)
        ServicosCombate().ListaAlvos(true);
    // The players' rows as their sheets hold them now.
    if (Combate::AtualizaResumos(grade))
        Combate::EscreveLinhas(grade);
    traceFerramentas("BtnRefreshClick_3");
    Retorno();
    traceFerramentas("BtnRefreshClick_4");
    // The log last shown comes back as stored, every mark in it.
    const NotasMestre::TVista vista = NotasMestre::VistaDoTitulo(LbTitulo->text());
    // Only the two logs are read again. The campaign notes are left alone, as they may hold typing
    // that has not been saved.
    if (vista == NotasMestre::TVista::Turnos || vista == NotasMestre::TVista::Fichas) {
        try {
            const QString texto = FontesNotas().Ler ? FontesNotas().Ler(NotasMestre::Coluna(vista)) : QString();
            MemoLogs->setPlainText(texto);
            // Replacing the text fires MemoLogsChange, which can write the editing counter. The
            // save tool and the opening counter are therefore set after the text; the other way
            // round they could be overwritten.
            LayNotas->setEnabled(false);
            LayNCar->setText(NotasMestre::ContadorAbertura(vista, texto.size()));
        } catch (const std::exception &e) {
            erro(QStringLiteral("Não foi possível ler o histórico.\r") + MotivoErro(e));
        }
    }
    traceFerramentas("BtnRefreshClick_End");
}

void TFrmINI::BtnLuaClick()
{
    LayLua->hide();
    LayResumo->hide();
    Grid->show();
    // The grid takes the height of LayGeral less 92 but never less than 120: 700 gives 608, while
    // 200 would give 108 and becomes 120. FechaLog uses the same sum, so keep the two alike.
    Grid->setFixedHeight(std::max(LayGeral->height() - 92, 120));
}

// The shown combatant's sheet.

void TFrmINI::BtnFichaClick()
{
    traceFerramentas("BtnFichaClick");
    for (QWidget *w : {LayGridPDM, static_cast<QWidget *>(BtnDelAli), LayResumo})
        w->hide();
    // The button is off while a sheet is being opened, so a second click cannot start another.
    BtnFicha->setEnabled(false);
    // linhaBloco works from the stored key and not from what is visible, so hiding LayResumo just
    // above does not affect it. It gives 0 when no block is shown, and then the grid's current row
    // is used.
    int linha = linhaBloco();
    if (linha < 1)
        linha = grade.CurrentRow();
    const FerramentasMestre::TFicha f = FerramentasMestre::DecideFicha(grade, linha, ChkNewInst->isChecked());
    using T = FerramentasMestre::TFicha::Tipo;
    TSessao &s = Sessao();
    switch (f.tipo) {
    case T::Nada:
        // Nothing to open: the button comes back with the next stat block.
        return traceFerramentas("BtnFichaClick_End");
    case T::Criatura: {
        const auto &abrir = VizinhosCombate().FichaCriatura;
        if (abreSessao(this, abrir, QStringLiteral("O cadastro de criaturas"), {}))
            abrir(f.nome);
        break;
    }
    case T::NovaCopia: {
        // The id is held in the session only while the copy is being started and is cleared right
        // after, as this program is not opening that sheet itself. The copy gets the id through
        // its arguments.
        s.vID_PER = QString::number(f.id);
        const QStringList args = FerramentasMestre::ArgumentosCopia(f.id);
        bool iniciou = true;
        // A hook, when set, takes the place of the real start, and its outcome is not reported
        // back. Otherwise this same executable is started detached, so the copy keeps running
        // after this program closes; false means it could not be started.
        if (const auto &iniciar = VizinhosCombate().IniciaProcesso)
            iniciar(args);
        else
            iniciou = QProcess::startDetached(QCoreApplication::applicationFilePath(), args);
        s.vID_PER.clear();
        if (!iniciou)
            erro(QStringLiteral("A nova instância do programa não pôde ser iniciada."));
        break;
    }
    case T::Aqui: {
        // The combat hook goes first, and the one of TFrmInter serves when it is not set.
        const auto &abrir = VizinhosCombate().AbrirPersonagem ? VizinhosCombate().AbrirPersonagem
                                                               : TFrmInter::Ganchos().AbrirPersonagem;
        if (!abrir) {
            Vizinhos::SemLigacao(QStringLiteral("A ficha do personagem"));
            break;
        }
        // The id is written after this call, so nothing LimpaPer resets can take it away.
        Uteis::LimpaPer();
        s.vID_PER = QString::number(f.id);
        s.FormReady = false;
        try {
            abrir();
        } catch (const std::exception &e) {
            // Without this a failed opening would leave FormReady off, and the guarded handlers of
            // this form would stay silent with no other form on top.
            s.FormReady = true;
            erro(QStringLiteral("A ficha não pôde ser aberta.\r") + MotivoErro(e));
        }
        break;
    }
    }
    BtnFicha->setEnabled(true);
    traceFerramentas("BtnFichaClick_End");
}

// The countdown.

void TFrmINI::BtnTrurosClick()
{
    traceFerramentas("BtnTrurosClick");
    // Takes the row of the shown block, or the grid's current row when there is none. Combatant
    // rows run from 1 to Combatentes(), so 0 and anything beyond the last are refused.
    const int linha = linhaBloco() > 0 ? linhaBloco() : grade.CurrentRow();
    if (linha < 1 || linha > grade.Combatentes())
        return alerta(QStringLiteral("Selecione um combatente no grid."));
    // An empty field is let through and handed to Contagem as empty text; only a filled field has
    // to be a number.
    if (!EdtTur->text().trimmed().isEmpty() && !Campos::Numero(EdtTur, nullptr))
        return;
    const QString turnos = EdtTur->text().trimmed();
    // Contagem receives the cell's present content along with the new amount, so it can take the
    // old value into account. The confirmation below reads the name from the same row.
    grade.SetCell(ColunaGrade::CNT, linha, FerramentasMestre::Contagem(grade.Cell(ColunaGrade::CNT, linha), turnos));
    if (Mensagem)
        Mensagem->OK(FerramentasMestre::ConfirmaContagem(grade.Cell(ColunaGrade::Nome, linha), turnos));
    traceFerramentas("BtnTrurosClick_End");
}

// Keys other than Return and Enter are ignored.
void TFrmINI::EdtTurKeyDown(int tecla)
{
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        BtnTrurosClick();
}

// The hand-over.

void TFrmINI::CmbControlClick()
{
    // listaImagens serves here because one fill loads the control list together with the lists for
    // messages and pictures. Once they are loaded it returns without reading again, so repeated
    // presses cost nothing.
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    listaImagens();
}

void TFrmINI::BtnControlClick()
{
    traceFerramentas("BtnControlClick");
    // Stays empty when nothing is chosen, which lets Controle word the refusal itself.
    std::optional<FerramentasMestre::TEscolhaControle> escolha;
    // The name is the part of the entry before the first bar, so "Ana|Maga" gives "Ana". The two
    // numbers come from the roles preencheJogadores fills: the character's id under UserRole and
    // the user's under UserRole + 1. Change them in both places or not at all.
    if (const int i = CmbControl->currentIndex(); i >= 0)
        escolha = FerramentasMestre::TEscolhaControle{CmbControl->itemText(i).section(u'|', 0, 0),
                                                      CmbControl->itemData(i, Qt::UserRole).toLongLong(),
                                                      CmbControl->itemData(i, Qt::UserRole + 1).toLongLong()};
    const auto r = FerramentasMestre::Controle(grade, grade.CurrentRow(), escolha);
    using T = FerramentasMestre::TResultado::Tipo;
    if (r.tipo == T::Alerta)
        alerta(r.texto);
    else if (r.tipo == T::Erro)
        erro(r.texto);
    else if (Mensagem)
        Mensagem->OK(r.texto);
    // The focus goes to the list only when the warning came with nobody chosen; for other warnings
    // the list is not what needs attention.
    if (r.tipo == T::Alerta && !escolha)
        CmbControl->setFocus();
    traceFerramentas("BtnControlClick_End");
}

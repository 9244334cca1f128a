// The tracker form's notes and logs panel (the master's campaign notes, the turn log as he
// sees it, the sheet-change log) and what the master sends from it and from the stat
// block to the players: messages, notes, pictures and appearances. The decisions are in
// NotasMestre and EnvioJogadores; this file only shows them.
#include "FrmINI.h"

#include "BlocoCombatente.h"
#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "CombatenteAtual.h"
#include "Conexao.h"
#include "EnvioJogadores.h"
#include "Mensagem.h"
#include "NotasMestre.h"
#include "Respostas.h"
#include "SelecaoGrade.h"
#include "Sessao.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTableView>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

using NotasMestre::TVista;

namespace {

// Owner name under which the answers to this panel's questions are registered.
const QString kDonoNotas = QStringLiteral("FrmINI");

// Uses the same prefix as the form's other handlers, so their steps appear in the trace as one
// sequence.
void traceNotas(const char *passo)
{
    Uteis::Trace(QStringLiteral("TFrmINI.") + QLatin1String(passo));
}

// The memo's clicks and loss of focus, which a plain text edit does not signal.
class TFiltroMemo : public QObject {
public:
    // Takes one callback for a click and one for leaving the memo. The parent owns the filter.
    TFiltroMemo(QObject *pai, std::function<void()> clique, std::function<void()> saida)
        : QObject(pai), m_clique(std::move(clique)), m_saida(std::move(saida))
    {
    }

protected:
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        // The release is used because the caret has already been moved by the press, so the
        // callback reads the new position. The event then goes on to the memo, which behaves as if
        // the filter were not there.
        if (ev->type() == QEvent::MouseButtonRelease)
            m_clique();
        else if (ev->type() == QEvent::FocusOut)
            m_saida();
        return QObject::eventFilter(obj, ev);
    }

private:
    std::function<void()> m_clique, m_saida;
};

}

// Builds the panel once, reusing pieces made earlier for other places. LayLogs must come without a
// layout; LayGeral with its layout, LayBtnLogs, LayNotas, CmbSendTo, CmbImgs, LayResumo and
// ChkImgs must exist. The answer handlers are registered at the end, when everything they use has
// been made.
void TFrmINI::criaPainelLogs()
{
    auto *v = new QVBoxLayout(LayLogs);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);
    LayLogs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    Layout9 = new QWidget(LayLogs);
    Layout9->setObjectName(QStringLiteral("Layout9"));
    auto *topo = new QHBoxLayout(Layout9);
    topo->setContentsMargins(0, 0, 0, 0);
    BtnFechaLog = new QToolButton(Layout9);
    BtnFechaLog->setObjectName(QStringLiteral("BtnFechaLog"));
    BtnFechaLog->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    BtnFechaLog->setText(QStringLiteral("Voltar"));
    BtnFechaLog->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtnFechaLog->setToolTip(QStringLiteral("Fechar e voltar para o grid de iniciativas"));
    // This text also serves as state: VistaDoTitulo turns it back into the view being shown, and
    // saving, clearing, counting and refreshing rely on that. Set it only to titles NotasMestre
    // supplies.
    LbTitulo = new QLabel(NotasMestre::TituloTurnos, Layout9);
    LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
    LbTitulo->setAlignment(Qt::AlignCenter);
    QFont f = LbTitulo->font();
    f.setPointSize(f.pointSize() + 2);
    f.setBold(true);
    LbTitulo->setFont(f);
    LayNCar = new QLabel(Layout9);
    LayNCar->setObjectName(QStringLiteral("LayNCar"));
    LayNCar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LayNCar->setToolTip(QStringLiteral("Caracteres do texto"));
    LayNCar->setMinimumWidth(140);
    // LayBtnLogs was laid out under the grid; it belongs in the title bar.
    LayGeral->layout()->removeWidget(LayBtnLogs);
    LayBtnLogs->setParent(Layout9);
    auto *lb = new QHBoxLayout(LayBtnLogs);
    lb->setContentsMargins(0, 0, 0, 0);
    BtnDelLog = new QToolButton(LayBtnLogs);
    BtnDelLog->setObjectName(QStringLiteral("BtnDelLog"));
    BtnDelLog->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
    BtnDelLog->setText(QStringLiteral("Limpar"));
    BtnDelLog->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    BtnDelLog->setToolTip(QStringLiteral("Limpar permanentemente este histórico"));
    lb->addWidget(BtnDelLog);
    topo->addWidget(BtnFechaLog);
    topo->addWidget(LbTitulo, 1);
    topo->addWidget(LayNCar);
    topo->addWidget(LayBtnLogs);
    v->addWidget(Layout9);

    MemoLogs = new QPlainTextEdit(LayLogs);
    MemoLogs->setObjectName(QStringLiteral("MemoLogs"));
    MemoLogs->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    v->addWidget(MemoLogs, 1);
    // The memo loses the focus while the form is being destroyed, when it is no tracker any more.
    auto *filtro = new TFiltroMemo(
        MemoLogs, [this] { if (FrmINI == this) MemoLogsClick(); }, [this] { if (FrmINI == this) MemoLogsExit(); });
    // Both are watched because a plain text edit gets its mouse events on the viewport and its
    // focus events on the widget itself. With one of them missing, either clicks or loss of focus
    // would go unseen.
    MemoLogs->installEventFilter(filtro);
    MemoLogs->viewport()->installEventFilter(filtro);

    LaybtnNotas = new QWidget(LayLogs);
    LaybtnNotas->setObjectName(QStringLiteral("LaybtnNotas"));
    auto *barra = new QHBoxLayout(LaybtnNotas);
    barra->setContentsMargins(0, 0, 0, 0);
    // Stores the new button in the member passed by reference and also returns it, so that it can
    // be created and placed in a single call. The object name is read as Latin-1.
    auto botao = [&](QPushButton *&b, QWidget *pai, const char *nome, const QString &texto, const QString &dica) {
        b = new QPushButton(texto, pai);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(dica);
        return b;
    };
    botao(BtnNmNPC, LaybtnNotas, "BtnNmNPC", QStringLiteral("Nomear PDM"),
          QStringLiteral("Nomes de PDMs para usar nas anotações"));
    botao(BtnSendTo, LaybtnNotas, "BtnSendTo", QStringLiteral("Mensagem Para"),
          QStringLiteral("Enviar o trecho selecionado como mensagem"));
    // CmbSendTo was made hidden under the panel; it sits in the bar.
    CmbSendTo->setParent(LaybtnNotas);
    // The show() that follows is needed because changing the parent hides a widget.
    CmbSendTo->setMaxVisibleItems(20);
    CmbSendTo->setMinimumWidth(160);
    CmbSendTo->show();
    botao(BtnNota, LaybtnNotas, "BtnNota", QStringLiteral("Nota Para"),
          QStringLiteral("Acrescentar o trecho selecionado às anotações do personagem"));
    LayVoz = new QWidget(LaybtnNotas);
    LayVoz->setObjectName(QStringLiteral("LayVoz"));
    auto *lv = new QHBoxLayout(LayVoz);
    lv->setContentsMargins(0, 0, 0, 0);
    lv->addWidget(botao(BtnVoz, LayVoz, "BtnVoz", QStringLiteral("Anotação de Voz"), QString()));
    // No voice typing to open on this platform, and no keys are injected into the system.
    LayVoz->hide();
    // LayNotas holds the save button, and its enabled state tells whether there are unsaved notes.
    // Code that switches it on or off is therefore changing that mark too.
    LayGeral->layout()->removeWidget(LayNotas);
    LayNotas->setParent(LaybtnNotas);
    auto *ln = new QHBoxLayout(LayNotas);
    ln->setContentsMargins(0, 0, 0, 0);
    ln->addWidget(botao(BtnSalvaNotas, LayNotas, "BtnSalvaNotas", QStringLiteral("Salvar"),
                        QStringLiteral("Salvar as anotações da campanha")));
    barra->addWidget(BtnNmNPC);
    barra->addSpacing(12);
    barra->addWidget(BtnSendTo);
    barra->addWidget(CmbSendTo);
    barra->addWidget(BtnNota);
    barra->addStretch(1);
    barra->addWidget(LayVoz);
    barra->addWidget(LayNotas);
    v->addWidget(LaybtnNotas);
    // The bar belongs to the notes view alone: BtnNotasClick shows it, abreLog and FechaLog hide
    // it.
    LaybtnNotas->hide();

    // The picture and appearance tools beside the stat block's picture switch.
    LayImgs = new QWidget(LayResumo);
    LayImgs->setObjectName(QStringLiteral("LayImgs"));
    auto *li = new QHBoxLayout(LayImgs);
    li->setContentsMargins(0, 0, 0, 0);
    CmbImgs->setParent(LayImgs);
    CmbImgs->setMaxVisibleItems(20);
    CmbImgs->setMinimumWidth(140);
    CmbImgs->show();
    li->addWidget(CmbImgs);
    li->addWidget(botao(BtnSendImg, LayImgs, "BtnSendImg", QStringLiteral("Imagem Para"),
                        QStringLiteral("Enviar a imagem do selecionado")));
    li->addWidget(botao(BtnSendAp, LayImgs, "BtnSendAp", QStringLiteral("Aparência Para"),
                        QStringLiteral("Enviar a aparência da criatura selecionada")));
    // Looks for the row that contains ChkImgs and puts the tools right after the switch: with the
    // switch at position 2 they go to 3. The search avoids depending on how many rows the block
    // has.
    if (auto *resumo = qobject_cast<QVBoxLayout *>(LayResumo->layout()))
        for (int i = 0; i < resumo->count(); ++i)
            if (auto *linha = qobject_cast<QHBoxLayout *>(resumo->itemAt(i)->layout());
                linha && linha->indexOf(ChkImgs) >= 0) {
                linha->insertWidget(linha->indexOf(ChkImgs) + 1, LayImgs);
                break;
            }
    // Sets the starting state; later changes go through ChkImgsChange.
    LayImgs->setVisible(ChkImgs->isChecked());

    connect(BtnNotas, &QToolButton::clicked, this, &TFrmINI::BtnNotasClick);
    connect(BtnLogs, &QToolButton::clicked, this, &TFrmINI::BtnLogsClick);
    connect(BtnLogPer, &QToolButton::clicked, this, &TFrmINI::BtnLogPerClick);
    connect(BtnFechaLog, &QToolButton::clicked, this, &TFrmINI::BtnFechaLogClick);
    connect(BtnDelLog, &QToolButton::clicked, this, &TFrmINI::BtnDelLogClick);
    connect(BtnSalvaNotas, &QPushButton::clicked, this, &TFrmINI::BtnSalvaNotasClick);
    connect(BtnVoz, &QPushButton::clicked, this, &TFrmINI::BtnVozClick);
    connect(BtnSendTo, &QPushButton::clicked, this, &TFrmINI::BtnSendToClick);
    connect(BtnNota, &QPushButton::clicked, this, &TFrmINI::BtnNotaClick);
    connect(BtnSendImg, &QPushButton::clicked, this, &TFrmINI::BtnSendImgClick);
    connect(BtnSendAp, &QPushButton::clicked, this, &TFrmINI::BtnSendApClick);
    // This signal also fires when the program itself replaces the text, so code that loads a text
    // must set the save tool and the counter afterwards.
    connect(MemoLogs, &QPlainTextEdit::textChanged, this, &TFrmINI::MemoLogsChange);
    connect(RbLstNm, &QRadioButton::toggled, this, [this] { RbLstNmChange(); });
    connect(BtnNmNPC, &QPushButton::clicked, this, &TFrmINI::BtnNmNPCClick);

    // Questions are answered later, through these handlers, keyed by question number and button.
    // For 208, button 1 is "Sim" and saves before closing, and button 3 is "Não" and closes
    // without saving. The handlers look up FrmINI instead of capturing this, because the form may
    // be gone when the answer comes.
    TRespostas &r = Respostas();
    r.Registrar(208, 1, kDonoNotas, [](const TContextoResposta &) {
        if (FrmINI)
            FrmINI->FechaLog(true);
    });
    r.Registrar(208, 3, kDonoNotas, [](const TContextoResposta &) {
        if (FrmINI)
            FrmINI->FechaLog(false);
    });
    // For 209 only "Sim" has work to do. The column comes from the tag that BtnDelLogClick set
    // with the question, not from the view open at the time of the answer.
    r.Registrar(209, 1, kDonoNotas, [](const TContextoResposta &c) {
        if (FrmINI)
            FrmINI->DeletarLog(c.tagString);
    });
}

void TFrmINI::layoutLogs()
{
    // Pending layout changes are applied first; otherwise the viewport would still report the size
    // from before widgets were shown or hidden.
    if (QLayout *l = layout())
        l->activate();
    const QSize vista = ScrollBox2->viewport()->size();
    // The content never gets smaller than 700 by 300. A viewport of 900 by 600 is used as it is
    // and gives the panel a height of 596; one of 500 by 250 gives 700 by 300 and a panel of 296.
    LayGeral->resize(std::max(vista.width(), 700), std::max(vista.height(), 300));
    LayLogs->setFixedHeight(std::max(LayGeral->height() - 4, 200));
}

void TFrmINI::abrePainel(const QString &titulo)
{
    // isVisibleTo ignores whether the form itself is on screen, so the result is right even while
    // the form is hidden.
    if (pBando->isVisibleTo(this))
        mostraBando(false);
    for (QWidget *w : {LayGridPDM, static_cast<QWidget *>(BtnDelAli), LayResumo})
        w->hide();
    Grid->hide();
    Layout1->hide();
    LayLogs->show();
    // The title has to be in place before mostraTexto is called, as that method works out the view
    // from it.
    LbTitulo->setText(titulo);
    layoutLogs();
}

// Puts a view's text in the memo: nothing to save yet, caret at the end, focus there.
void TFrmINI::mostraTexto(const QString &texto, bool editavel)
{
    const TVista vista = NotasMestre::VistaDoTitulo(LbTitulo->text());
    // Set before the text, so that loading a log does not make MemoLogsChange switch the save tool
    // on.
    MemoLogs->setReadOnly(!editavel);
    MemoLogs->setPlainText(texto);
    // For the editable notes, loading the text has just fired MemoLogsChange, which may have
    // marked them as changed. This takes the mark off again, so it must stay below setPlainText;
    // the opening counter comes last for the same reason.
    LayNotas->setEnabled(false);
    MemoLogs->moveCursor(QTextCursor::End);
    MemoLogs->setFocus();
    LayNCar->setText(NotasMestre::ContadorAbertura(vista, texto.size()));
}

void TFrmINI::BtnNotasClick()
{
    traceNotas("BtnNotasClick");
    // The lists are read at the first opening only. The flag is set after the call succeeds, so a
    // failed read is tried again at the next click, and the notes open either way.
    if (!vPessoasListadas) {
        try {
            ListarNPCs();
            vPessoasListadas = true;
        } catch (const std::exception &e) {
            alerta(QStringLiteral("Não foi possível listar os jogadores e PDMs da campanha.\r") + MotivoErro(e));
        }
    }
    abrePainel(NotasMestre::TituloNotas);
    LaybtnNotas->show();
    LayNotas->show();
    LayBtnLogs->hide();
    LbEditavel->hide();
    // The text comes from the campaign held in memory and not from what the memo last showed, so
    // edits abandoned on closing do not come back.
    mostraTexto(Campanha().vNotas, true);
    traceNotas("BtnNotasClick_End");
}

// Opens either log as read-only text. If reading fails, the master is told and the panel still
// opens, empty, because texto keeps its initial value.
void TFrmINI::abreLog(TVista vista)
{
    abrePainel(NotasMestre::Titulo(vista));
    LaybtnNotas->hide();
    LayBtnLogs->show();
    // Only the turn log takes this label away; FechaLog brings it back when the panel closes.
    if (vista == TVista::Turnos)
        LbEditavel->hide();
    QString texto;
    try {
        texto = NotasMestre::Carrega(vista);
    } catch (const std::exception &e) {
        alerta(QStringLiteral("Não foi possível ler o histórico.\r") + MotivoErro(e));
    }
    // A log is only read here: the turn log shows a filtered text, and storing it back
    // would drop the players' parts and whatever was logged meanwhile.
    mostraTexto(texto, false);
}

void TFrmINI::BtnLogsClick()
{
    traceNotas("BtnLogsClick");
    abreLog(TVista::Turnos);
    traceNotas("BtnLogsClick_End");
}

void TFrmINI::BtnLogPerClick()
{
    traceNotas("BtnLogPerClick");
    abreLog(TVista::Fichas);
    traceNotas("BtnLogPerClick_End");
}

void TFrmINI::MemoLogsChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    // A read-only memo never turns the save tool on, so a log cannot be marked as something to
    // save. The counter below is updated in either case.
    if (LayLogs->isVisibleTo(this) && !MemoLogs->isReadOnly())
        LayNotas->setEnabled(true);
    LayNCar->setText(NotasMestre::ContadorEdicao(NotasMestre::VistaDoTitulo(LbTitulo->text()),
                                                 MemoLogs->toPlainText().size()));
}

void TFrmINI::MemoLogsClick()
{
    // Keeps the caret as a character index for insereNasNotas, which may run after the focus has
    // moved to the names panel.
    MemoLogsTag = MemoLogs->textCursor().position();
}

void TFrmINI::MemoLogsExit()
{
    // Catches caret moves made with the keyboard, which bring no click. The last position before
    // leaving the memo is the one that stays.
    MemoLogsTag = MemoLogs->textCursor().position();
}

// Answers whether the panel may close. A log has nothing to save and gives true at once; only a
// failed save gives false. In that case LayNotas stays enabled, so the text still counts as
// unsaved.
bool TFrmINI::salvaNotas()
{
    if (NotasMestre::VistaDoTitulo(LbTitulo->text()) != TVista::Notas)
        return true;
    try {
        NotasMestre::SalvaNotas(MemoLogs->toPlainText());
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmINI.BtnSalvaNotasClick: ") + MotivoErro(e));
        if (Mensagem)
            Mensagem->Erro(QStringLiteral("As anotações não foram salvas.\r") + MotivoErro(e));
        return false;
    }
    LayNotas->setEnabled(false);
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Anotações salvas"));
    return true;
}

void TFrmINI::BtnSalvaNotasClick()
{
    traceNotas("BtnSalvaNotasClick");
    salvaNotas();
    traceNotas("BtnSalvaNotasClick_End");
}

void TFrmINI::BtnFechaLogClick()
{
    traceNotas("BtnFechaLogClick");
    // The question is put only for notes with unsaved changes. The panel then stays open and the
    // handlers registered for 208 call FechaLog once the answer arrives; a log closes straight
    // away.
    if (NotasMestre::VistaDoTitulo(LbTitulo->text()) == TVista::Notas && LayNotas->isEnabled() && Mensagem)
        Mensagem->Pergunta(QStringLiteral("Suas alterações não foram salvas!\rSalvar antes de fechar?"),
                           QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 208);
    else
        FechaLog(false);
    traceNotas("BtnFechaLogClick_End");
}

void TFrmINI::FechaLog(bool salvar)
{
    traceNotas("FechaLog");
    // A save that failed keeps the panel open with the text as typed.
    if (salvar && !salvaNotas())
        return;
    LbEditavel->show();
    LayLogs->hide();
    LayBtnLogs->hide();
    LaybtnNotas->hide();
    // Drops the unsaved mark. After "Não" the typed text is simply left behind, since the next
    // opening loads the memo afresh.
    LayNotas->setEnabled(false);
    Layout1->show();
    Grid->show();
    // The grid and its bar have just been shown again, so the layout must settle before the
    // viewport is measured.
    if (QLayout *l = layout())
        l->activate();
    const QSize vista = ScrollBox2->viewport()->size();
    LayGeral->resize(std::max(vista.width(), 700), std::max(vista.height(), 300));
    // With LayGeral at 600 the grid gets 508. The height is set again because the window may have
    // been resized while the panel covered the grid.
    Grid->setFixedHeight(std::max(LayGeral->height() - 92, 120));
    traceNotas("FechaLog_End");
}

void TFrmINI::BtnDelLogClick()
{
    traceNotas("BtnDelLogClick");
    const TVista vista = NotasMestre::VistaDoTitulo(LbTitulo->text());
    // An empty question means this view has nothing to clear, and the click then does nothing.
    const QString pergunta = NotasMestre::PerguntaLimpar(vista);
    if (!pergunta.isEmpty() && Mensagem) {
        // The column goes with the question: the answer clears the log it was asked about.
        Mensagem->TagString = NotasMestre::Coluna(vista);
        Mensagem->Pergunta(pergunta, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), 209);
    }
    traceNotas("BtnDelLogClick_End");
}

void TFrmINI::DeletarLog(const QString &coluna)
{
    traceNotas("DeletarLog");
    // Turns the column carried by the question back into a view. Any other text falls to Nenhuma
    // and nothing is cleared.
    const TVista vista = coluna == QLatin1String("TURNOS") ? TVista::Turnos
                         : coluna == QLatin1String("LOG") ? TVista::Fichas
                                                          : TVista::Nenhuma;
    if (vista == TVista::Nenhuma)
        return;
    try {
        NotasMestre::LimpaLog(vista);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmINI.DeletarLog: ") + MotivoErro(e));
        erro(QStringLiteral("O histórico não foi limpo.\r") + MotivoErro(e));
        return;
    }
    // Worked out after the clearing, from the panel as it is now: the master may have closed it or
    // changed views before answering. The memo is emptied only if it still shows the log that was
    // cleared.
    const bool mostrando = LayLogs->isVisibleTo(this) && NotasMestre::VistaDoTitulo(LbTitulo->text()) == vista;
    if (mostrando)
        mostraTexto(QString(), false);
    // The refresh hook, when set, brings the form up to date; without it the log is read again
    // here, and only if it is on screen.
    if (VizinhosCombate().Refresh)
        VizinhosCombate().Refresh();
    else if (mostrando)
        abreLog(vista);
    traceNotas("DeletarLog_End");
}

void TFrmINI::BtnVozClick()
{
    MemoLogs->setFocus();
    MemoLogs->moveCursor(QTextCursor::End);
    MemoLogs->insertPlainText(QStringLiteral("\n\n"));
    MemoLogs->moveCursor(QTextCursor::End);
    LayNotas->setEnabled(true);
}

// Gives the chosen entry with its id, or nothing when the list has no current entry. Callers must
// test the result and go to semDestino before using it.
std::optional<TDestino> TFrmINI::destino(QComboBox *cmb) const
{
    const int i = cmb->currentIndex();
    if (i < 0)
        return std::nullopt;
    return TDestino{cmb->itemText(i), cmb->itemData(i).toLongLong()};
}

// Fills the lists for messages, pictures and control from one reading, clearing each first so that
// a second fill does not repeat names. Names and ids are matched by position, and value(i) gives 0
// where the id list is shorter than the names.
void TFrmINI::preencheJogadores(const TPessoas &p)
{
    for (QComboBox *c : {CmbSendTo, CmbImgs}) {
        c->clear();
        for (int i = 0; i < p.enviarPara.size(); ++i)
            c->addItem(p.enviarPara[i], QVariant::fromValue<qlonglong>(p.idsEnviar.value(i)));
        // The first entry is preselected; an empty list gets -1, which destino reports as no
        // destination.
        c->setCurrentIndex(c->count() > 0 ? 0 : -1);
    }
    CmbControl->clear();
    for (int i = 0; i < p.controle.size(); ++i) {
        CmbControl->addItem(p.controle[i], QVariant::fromValue<qlonglong>(p.idsControle.value(i)));
        // An entry needs a second number here, the user's id, so it goes under the next role.
        // BtnControlClick reads both roles back.
        CmbControl->setItemData(i, QVariant::fromValue<qlonglong>(p.usuariosControle.value(i)), Qt::UserRole + 1);
    }
    CmbControl->setCurrentIndex(p.controle.isEmpty() ? -1 : 0);
}

void TFrmINI::semDestino(QComboBox *cmb)
{
    alerta(EnvioJogadores::SemDestino);
    cmb->setFocus();
}

QString TFrmINI::selecaoLogs() const
{
    // Going through the fragment keeps ordinary line breaks; selectedText() would return Unicode
    // paragraph separators in their place.
    return MemoLogs->textCursor().selection().toPlainText();
}

void TFrmINI::BtnSendToClick()
{
    traceNotas("BtnSendToClick");
    const QString selecao = selecaoLogs();
    // RecusaTexto returns the reason for a refusal, and an empty reason lets the text pass. The
    // text is checked before the destination, so the master hears about a missing selection first.
    // BtnNotaClick passes false because it sends a note and not a message.
    if (const QString r = EnvioJogadores::RecusaTexto(selecao, true); !r.isEmpty())
        return alerta(r);
    const auto d = destino(CmbSendTo);
    if (!d)
        return semDestino(CmbSendTo);
    try {
        EnvioJogadores::Envia(EnvioJogadores::Mensagem(selecao, *d));
    } catch (const std::exception &e) {
        // Returning here keeps the confirmation below from appearing after a failed send.
        return erro(QStringLiteral("A mensagem não foi enviada.\r") + MotivoErro(e));
    }
    if (Mensagem)
        Mensagem->OK(EnvioJogadores::Confirmacao(QStringLiteral("Mensagem"), *d));
    traceNotas("BtnSendToClick_End");
}

void TFrmINI::BtnNotaClick()
{
    traceNotas("BtnNotaClick");
    const QString selecao = selecaoLogs();
    if (const QString r = EnvioJogadores::RecusaTexto(selecao, false); !r.isEmpty())
        return alerta(r);
    const auto d = destino(CmbSendTo);
    if (!d)
        return semDestino(CmbSendTo);
    // Anota reports failures as a list of names instead of throwing, since one note may go to
    // several players. An empty list means it reached them all; otherwise the warning names those
    // it did not reach.
    const QStringList falhas = EnvioJogadores::Anota(selecao, *d);
    if (!falhas.isEmpty())
        return alerta(QStringLiteral("A anotação não foi enviada para:\r") + falhas.join(QLatin1Char('\r')));
    if (Mensagem)
        Mensagem->OK(d->Todos() ? QStringLiteral("Anotação enviada para todos")
                                : EnvioJogadores::Confirmacao(QStringLiteral("Mensagem"), *d));
    traceNotas("BtnNotaClick_End");
}

// The row whose stat block is shown; 0 when none.
int TFrmINI::linhaBloco() const
{
    // The block is remembered by key because row numbers can shift while it is shown. The row is
    // looked up anew at each call, so do not keep the result across changes to the grid.
    return vChaveBloco.isEmpty() ? 0 : SelecaoGrade::LinhaDaChave(grade, vChaveBloco);
}

bool TFrmINI::listaImagens()
{
    // CmbImgs stands for all the lists filled by preencheJogadores. False means only that the
    // reading failed; a reading that found nobody gives true with empty lists, so callers still
    // have to check the destination.
    if (CmbImgs->count() > 0)
        return true;
    try {
        preencheJogadores(SelecaoGrade::ListarJogadores());
    } catch (const std::exception &e) {
        alerta(QStringLiteral("Não foi possível listar os jogadores da campanha.\r") + MotivoErro(e));
        return false;
    }
    return true;
}

void TFrmINI::BtnSendApClick()
{
    traceNotas("BtnSendApClick");
    const int linha = linhaBloco();
    // The row's own record comes first, and the current combatant's serves when the row has none.
    // With no block shown the record stays empty and the current combatant is not consulted.
    QString registro = linha > 0 ? grade.Cell(ColunaGrade::QrMonstro, linha) : QString();
    if (linha > 0 && registro.isEmpty())
        registro = CombatenteAtual().registroMonstro;
    const QString aparencia = EnvioJogadores::Aparencia(registro);
    if (aparencia.isEmpty())
        return alerta(QStringLiteral("Não há uma Aparência definida para essa Criatura"));
    // The players are read only once there is something to send.
    if (!listaImagens())
        return;
    const auto d = destino(CmbImgs);
    if (!d)
        return semDestino(CmbImgs);
    try {
        EnvioJogadores::Envia(EnvioJogadores::Mensagem(aparencia, *d));
    } catch (const std::exception &e) {
        return erro(QStringLiteral("A aparência não foi enviada.\r") + MotivoErro(e));
    }
    if (Mensagem)
        Mensagem->OK(EnvioJogadores::Confirmacao(QStringLiteral("Aparência"), *d));
    traceNotas("BtnSendApClick_End");
}

void TFrmINI::BtnSendImgClick()
{
    traceNotas("BtnSendImgClick");
    const int linha = linhaBloco();
    QString link;
    try {
        // Finding the picture can throw, so it has a guard of its own and a message different from
        // that of a failed send.
        link = linha > 0 ? Bloco::Imagem(grade, linha).trimmed() : QString();
    } catch (const std::exception &e) {
        return alerta(QStringLiteral("Não foi possível procurar a imagem.\r") + MotivoErro(e));
    }
    if (link.isEmpty())
        return alerta(QStringLiteral("Não há uma Imagem definida para essa Criatura"));
    // The players' copies open what arrives: nothing but a web address goes out.
    if (!EnvioJogadores::EnderecoWeb(link))
        return alerta(QStringLiteral("A Imagem dessa Criatura não tem um endereço http ou https válido."));
    if (!listaImagens())
        return;
    const auto d = destino(CmbImgs);
    if (!d)
        return semDestino(CmbImgs);
    // The title depends on which list is selected as well as on the row, so it is made here, when
    // the picture and its destination are already settled.
    const QString titulo = EnvioJogadores::TituloImagem(grade, linha, RbLstPDM->isChecked());
    try {
        EnvioJogadores::Envia(EnvioJogadores::Imagem(link, titulo, *d));
    } catch (const std::exception &e) {
        return erro(QStringLiteral("A imagem não foi enviada.\r") + MotivoErro(e));
    }
    if (Mensagem)
        Mensagem->OK(EnvioJogadores::Confirmacao(QStringLiteral("Imagem"), *d));
    traceNotas("BtnSendImgClick_End");
}

void TFrmINI::ChkImgsChange()
{
    // Placed before the guard so that the tools follow the switch even while the form is being
    // prepared. Reading the players and redrawing the block wait until the form is ready.
    LayImgs->setVisible(ChkImgs->isChecked());
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    // The result is not needed: the block is redrawn with or without the list of players, and a
    // failure has already been reported.
    listaImagens();
    GridClick(true);
}

void TFrmINI::RbLstNmChange()
{
    // The toggled signal comes when the option is switched on and when it is switched off, so
    // listening to this one button covers both directions. The target list is rebuilt through the
    // same optional hook BtnRefreshClick uses.
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    if (ServicosCombate().ListaAlvos)
        ServicosCombate().ListaAlvos(true);
}

/*
 * Builds the event inputs inside the scene editor panel and moves one event between them and its
 * row in the board's event grid. A row pick fills the boxes through PreencheCaixas; an edit
 * gathers them again in EdtWdtChange, has Eventos::EditaEvento change the row and then rebuilds
 * the areas. Edits go to the selected row vLinha, and the session flag vMontando turns away an
 * edit started inside another. The portal arrival takes two calls: BtnChegadaClick arms the board
 * and Chegada takes the press. The sound preview swaps two buttons, and FimSom swaps them back.
 */
#include "EditorEventosVTT.h"

#include "LinhaEventosVTT.h"

#include "Campos.h"
#include "ComandosQuadro.h"
#include "EditorVTT.h"
#include "EventosQuadro.h"
#include "EventosVTT.h"
#include "FrmVTT.h"
#include "MapaVTT.h"
#include "Sessao.h"
#include "Texto.h"
#include "Trace.h"
#include "../../shell/dialogs/Campos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGraphicsItem>
#include <QGridLayout>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include "../../shell/dialogs/Campos.h"

namespace EventosVTT {

namespace {

QComboBox *escolhaEditorEventos(const char *nome, const QStringList &itens)
{
    auto *c = new QComboBox;
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    // Long sound names scroll in the list instead of widening the panel.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(6);
    return c;
}

// Boxes of this editor are 48 pixels wide, against 56 in the scene editor's caixaEditor; range and
// notes are set up in EditorVTT::CaixaNumerica for both.
QLineEdit *caixaEditorEventos(const char *nome, qint64 minimo, qint64 maximo, QLabel *notas)
{
    return EditorVTT::CaixaNumerica(nome, minimo, maximo, notas, 48);
}

// The buddy ties the caption to its input, which lets accessibility tools name the box. The input
// must therefore exist before its caption is made.
QLabel *rotuloEditorEventos(const QString &texto, QWidget *caixa)
{
    auto *l = new QLabel(texto);
    l->setBuddy(caixa);
    return l;
}

// A panel piece's own layout, made empty the first time.
template <typename L>
L *layoutEditorEventos(TFrmVTT &f, const char *nome)
{
    // PENP must already hold a widget of this name, and it must have no layout yet, because Qt
    // refuses a second layout on the same widget.
    QWidget *w = f.PENP->findChild<QWidget *>(QString::fromLatin1(nome));
    auto *l = new L(w);
    l->setContentsMargins(0, 0, 0, 0);
    return l;
}

// Looks only among the form's direct children, which matches the parent given in the constructor,
// and builds nothing. Chegada and FimSom rely on that; EditorEventos is the lookup that creates.
TEditorEventos *existenteEditorEventos(TFrmVTT &f)
{
    return f.findChild<TEditorEventos *>(QStringLiteral("EditorEventos"), Qt::FindDirectChildrenOnly);
}

void avisoEditorEventos(TFrmVTT &f, const QString &texto)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Aviso (") + texto + QLatin1Char(')'));
    f.Avisa(texto, TFrmVTT::TAviso::Alerta);
}

// True while an edit must not be taken: the session is marked Crinado or not FormReady, a fill or
// another edit holds vMontando, or vArrasto is not 0.
bool guardaEditorEventos(TFrmVTT &f)
{
    const TSessao &s = Sessao();
    return s.Crinado || !s.FormReady || s.vMontando || f.Estado().vArrasto != 0;
}


}

// The form is the QObject parent and so deletes this editor. The object name is what
// existenteEditorEventos searches for, and the pieces of PENP must be in place before monta runs.
TEditorEventos::TEditorEventos(TFrmVTT &f) : QObject(&f), m_f(f)
{
    setObjectName(QStringLiteral("EditorEventos"));
    monta();
}

// Fills the named pieces of PENP first and connects the signals last, so the starting values set
// on the way count as no edit. The layouts hand the widgets over to the panel, so the public
// pointers here only refer to them and this object deletes none.
void TEditorEventos::monta()
{
    // "Ativo".
    auto *lAtivo = layoutEditorEventos<QHBoxLayout>(m_f, "ChkEven");
    ChkEven = new QCheckBox(QStringLiteral("Ativo"));
    ChkEven->setObjectName(QStringLiteral("ChkEvenAtivo"));
    ChkEven->setChecked(true);
    lAtivo->addWidget(ChkEven);

    // Name, kind, rule, recipients, message, control and the sound row.
    auto *le = layoutEditorEventos<QGridLayout>(m_f, "LayEvn");
    le->setVerticalSpacing(3);
    EdtEvenNm = new QLineEdit;
    EdtEvenNm->setObjectName(QStringLiteral("EdtEvenNm"));
    EdtEvenNm->setMaxLength(60);
    le->addWidget(rotuloEditorEventos(QStringLiteral("Nome:"), EdtEvenNm), 0, 0);
    le->addWidget(EdtEvenNm, 0, 1);
    // This combo is the form's own, which is why PreencheCaixas and EdtWdtChange reach it through
    // f. Here it only gets a place and a caption.
    m_f.CmbEvenTp->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    le->addWidget(rotuloEditorEventos(QStringLiteral("Tipo:"), m_f.CmbEvenTp), 1, 0);
    le->addWidget(m_f.CmbEvenTp, 1, 1);
    // PreencheCaixas and EdtWdtChange pass the chosen index of this list, not its text, so the
    // order of the items carries meaning. The same holds for the recipients list and for the two
    // lists after the sound.
    CbmEvenDes = escolhaEditorEventos("CbmEvenDes", {QStringLiteral("Nunca"), QStringLiteral("O Primeiro Jogador"),
                                                     QStringLiteral("Todos os Jogadores")});
    le->addWidget(rotuloEditorEventos(QStringLiteral("Desativa após"), CbmEvenDes), 2, 0);
    le->addWidget(CbmEvenDes, 2, 1);
    CmbEvenAlert = escolhaEditorEventos("CmbEvenAlert", {QStringLiteral("Não Alertar"), QStringLiteral("Mestre"),
                                                         QStringLiteral("Mestre e Jogador"), QStringLiteral("Todos")});
    le->addWidget(rotuloEditorEventos(QStringLiteral("Mensagem Para"), CmbEvenAlert), 3, 0);
    le->addWidget(CmbEvenAlert, 3, 1);
    MemEven = new QPlainTextEdit;
    MemEven->setObjectName(QStringLiteral("MemEven"));
    MemEven->setPlaceholderText(QStringLiteral("Mensagem"));
    MemEven->setFixedHeight(52);
    le->addWidget(MemEven, 4, 0, 1, 2);
    ChkParar = new QCheckBox(QStringLiteral("Tirar o Controle do Token"));
    ChkParar->setObjectName(QStringLiteral("ChkParar"));
    le->addWidget(ChkParar, 5, 0, 1, 2);
    // "Nenhum" has to stay at index 0: EdtWdtChange turns that index into an empty sound, and
    // PreencheCaixas turns an empty sound back into this entry.
    CmbSons = escolhaEditorEventos("CmbSons", QStringList{QStringLiteral("Nenhum")} + Eventos::Sons());
    le->addWidget(rotuloEditorEventos(QStringLiteral("Som:"), CmbSons), 6, 0);
    le->addWidget(CmbSons, 6, 1);
    CmbSomPara = escolhaEditorEventos("CmbSomPara", {QStringLiteral("Todos"), QStringLiteral("Jogador")});
    CmbRepete = escolhaEditorEventos("CmbRepete", Eventos::Repeticoes());
    CmbRepete->setMinimumContentsLength(3);
    le->addWidget(rotuloEditorEventos(QStringLiteral("Para:"), CmbSomPara), 7, 0);
    le->addWidget(CmbSomPara, 7, 1);
    le->addWidget(rotuloEditorEventos(QStringLiteral("Repete:"), CmbRepete), 8, 0);
    le->addWidget(CmbRepete, 8, 1);
    BtnPlay = new QPushButton(QStringLiteral("▶ Ouvir"));
    BtnPlay->setObjectName(QStringLiteral("BtnPlay"));
    BtnPlay->setToolTip(QStringLiteral("Ouvir o som escolhido"));
    BtnStop = new QPushButton(QStringLiteral("■ Parar"));
    BtnStop->setObjectName(QStringLiteral("BtnStop"));
    // One of the two buttons shows at a time: "Parar" starts hidden, BtnPlayClick swaps them and
    // FimSom swaps them back.
    BtnStop->hide();
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnPlay);
    botoes->addWidget(BtnStop);
    botoes->addStretch(1);
    le->addLayout(botoes, 9, 0, 1, 2);
    le->setColumnStretch(1, 1);

    // The two DC boxes of traps and doors; the trap's damage and save rows.
    QWidget *traps = m_f.PENP->findChild<QWidget *>(QStringLiteral("LayTraps"));
    auto *lt = new QGridLayout(traps);
    lt->setContentsMargins(0, 0, 0, 0);
    lt->setVerticalSpacing(2);
    // This one line takes the notes of the numeric boxes made from here on, including those of
    // damage, save and portal, although it sits in the block of the two DC boxes.
    QLabel *notas = Campos::LinhaDeNotas(traps, "LbNotasEventos");
    EdtCD01 = caixaEditorEventos("EdtCD01", 0, 99, notas);
    EdtCD02 = caixaEditorEventos("EdtCD02", 0, 99, notas);
    // Both captions come with the panel and are used without a test, so they have to exist by now.
    // Only their buddies and their places in the grid are set here.
    auto *cd1 = m_f.PENP->findChild<QLabel *>(QStringLiteral("LbCD1"));
    auto *cd2 = m_f.PENP->findChild<QLabel *>(QStringLiteral("LbCD2"));
    cd1->setBuddy(EdtCD01);
    cd2->setBuddy(EdtCD02);
    lt->addWidget(cd1, 0, 0);
    lt->addWidget(EdtCD01, 0, 1);
    lt->addWidget(cd2, 1, 0);
    lt->addWidget(EdtCD02, 1, 1);
    lt->addWidget(notas, 2, 0, 1, 3);
    lt->setColumnStretch(2, 1);

    auto *ld = layoutEditorEventos<QHBoxLayout>(m_f, "LayDano");
    EdtDnQ = caixaEditorEventos("EdtDnQ", 0, 99, notas);
    CmbDnD = escolhaEditorEventos("CmbDnD", Eventos::Dados());
    CmbDnD->setMinimumContentsLength(3);
    CmbDnD->setCurrentIndex(2);
    EdtDnS = caixaEditorEventos("EdtDnS", 0, 999, notas);
    ld->addWidget(rotuloEditorEventos(QStringLiteral("Dano:"), EdtDnQ));
    ld->addWidget(EdtDnQ);
    ld->addWidget(CmbDnD);
    ld->addWidget(new QLabel(QStringLiteral("+")));
    ld->addWidget(EdtDnS);
    ld->addStretch(1);

    // The save and its DC; below, what a successful save does.
    auto *lte = layoutEditorEventos<QGridLayout>(m_f, "LayTeste");
    lte->setVerticalSpacing(2);
    CmbTst = escolhaEditorEventos("CmbTst", Eventos::Testes());
    CmbTst->setMinimumContentsLength(4);
    EdtCD = caixaEditorEventos("EdtCD", 0, 99, notas);
    EdtCD->setPlaceholderText(QStringLiteral("CD"));
    CmbEFT = escolhaEditorEventos("CmbEFT", Eventos::Efeitos());
    CmbEFT->setMinimumContentsLength(5);
    CmbEFT->setToolTip(QStringLiteral("Efeito de um teste bem-sucedido"));
    lte->addWidget(rotuloEditorEventos(QStringLiteral("Teste:"), CmbTst), 0, 0);
    lte->addWidget(CmbTst, 0, 1);
    lte->addWidget(rotuloEditorEventos(QStringLiteral("CD"), EdtCD), 0, 2);
    lte->addWidget(EdtCD, 0, 3);
    lte->addWidget(CmbEFT, 1, 1);
    lte->setColumnStretch(4, 1);

    // The portal's arrival and whether the players see it.
    auto *lp = layoutEditorEventos<QGridLayout>(m_f, "LayPortal");
    BtnChegada = new QPushButton(QStringLiteral("Ponto de Chegada"));
    BtnChegada->setObjectName(QStringLiteral("BtnChegada"));
    EdtXFim = caixaEditorEventos("EdtXFim", -99999, 99999, notas);
    EdtYFim = caixaEditorEventos("EdtYFim", -99999, 99999, notas);
    ChkPortalVer = new QCheckBox(QStringLiteral("Visível"));
    ChkPortalVer->setObjectName(QStringLiteral("ChkPortalVer"));
    lp->addWidget(BtnChegada, 0, 0, 1, 4);
    lp->addWidget(rotuloEditorEventos(QStringLiteral("X"), EdtXFim), 1, 0);
    lp->addWidget(EdtXFim, 1, 1);
    lp->addWidget(rotuloEditorEventos(QStringLiteral("Y"), EdtYFim), 1, 2);
    lp->addWidget(EdtYFim, 1, 3);
    lp->addWidget(ChkPortalVer, 2, 0, 1, 4);

    // Every input writes the row: boxes when left, choices when made.
    TFrmVTT &f = m_f;
    // The lambda holds the form, and the connections name this editor as their context, so they
    // end when the editor is destroyed.
    const auto edita = [&f] { EdtWdtChange(f); };
    for (QLineEdit *e : {EdtEvenNm, EdtCD01, EdtCD02, EdtDnQ, EdtDnS, EdtCD, EdtXFim, EdtYFim})
        connect(e, &QLineEdit::editingFinished, this, edita);
    // activated reports a user's choice and not setCurrentIndex; clicked, used for the check
    // boxes, likewise ignores setChecked. The message box has only textChanged, which also fires
    // when code sets the text, so code that sets it uses a signal blocker.
    for (QComboBox *c : {m_f.CmbEvenTp, CbmEvenDes, CmbEvenAlert, CmbSons, CmbSomPara, CmbRepete, CmbDnD, CmbTst, CmbEFT})
        connect(c, &QComboBox::activated, this, edita);
    for (QCheckBox *c : {ChkEven, ChkParar, ChkPortalVer})
        connect(c, &QCheckBox::clicked, this, edita);
    connect(MemEven, &QPlainTextEdit::textChanged, this, edita);
    connect(BtnChegada, &QPushButton::clicked, this, [&f] { BtnChegadaClick(f); });
    connect(BtnPlay, &QPushButton::clicked, this, [&f] { BtnPlayClick(f); });
    connect(BtnStop, &QPushButton::clicked, this, [&f] { BtnStopClick(f); });
    if (auto *grade = m_f.PENP->findChild<QTableWidget *>(QStringLiteral("GridEventos"))) {
        // Eighteen columns, the first six shown, one row per event.
        grade->setColumnCount(ColEvento::Total);
        grade->setHorizontalHeaderLabels({QStringLiteral("Estado"), QStringLiteral("Nome"), QStringLiteral("Larg."),
                                          QStringLiteral("Alt."), QStringLiteral("X"), QStringLiteral("Y")});
        for (int c = 0; c < ColEvento::Total; ++c)
            grade->setColumnHidden(c, c >= 6);
        grade->verticalHeader()->hide();
        // Whole rows are picked and cells can't be typed in, so in this table an event is changed
        // through the inputs only.
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->setSelectionMode(QAbstractItemView::SingleSelection);
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grade->horizontalHeader()->setDefaultSectionSize(46);
        grade->setMinimumHeight(120);
        grade->setMaximumHeight(190);
        connect(grade, &QTableWidget::cellClicked, this, [&f](int r, int) { GridEventosCellClick(f, r); });
    }
}

// Returns the one editor of this form. Asking EditorVTT::Editor before creating anything matters,
// because the constructor of TEditorVTT makes a TEditorEventos itself and a second one would try
// to fill the same pieces.
TEditorEventos *EditorEventos(TFrmVTT &f)
{
    if (TEditorEventos *e = existenteEditorEventos(f))
        return e;
    // The scene editor builds this one into the panel with its own pieces.
    EditorVTT::Editor(f);
    if (TEditorEventos *e = existenteEditorEventos(f))
        return e;
    // Reached when the scene editor was already there but no events editor is found under the
    // form.
    return new TEditorEventos(f);
}

void GridEventosCellClick(TFrmVTT &f, int linha) { LinhaEventosVTT::GridEventosCellClick(f, linha); }

// Loads one row into the inputs in three steps: CaixasEvento turns the cells into box values using
// the square size vGrade, the boxes are set with their signals blocked, and then shape and kind
// are applied to the panel. A row outside the grid is ignored without a message, and vLinha is not
// changed here.
void PreencheCaixas(TFrmVTT &f, int linha)
{
    TEstadoQuadro &q = f.Estado();
    if (linha < 0 || linha >= q.GridEventos.Linhas())
        return;
    TEditorEventos *e = EditorEventos(f);
    TEditorVTT *ed = EditorVTT::Editor(f);
    const Eventos::TCaixasEvento c = Eventos::CaixasEvento(q.GridEventos, linha, q.vGrade);
    {
        // Filling the inputs writes nothing back.
        const QList<QObject *> caixas{e->ChkEven, e->EdtEvenNm, f.CmbEvenTp, e->CbmEvenDes, e->CmbEvenAlert,
                                      e->MemEven, e->ChkParar, e->CmbSons, e->CmbSomPara, e->CmbRepete,
                                      e->EdtCD01, e->EdtCD02, e->EdtDnQ, e->CmbDnD, e->EdtDnS, e->CmbTst,
                                      e->EdtCD, e->CmbEFT, e->EdtXFim, e->EdtYFim, e->ChkPortalVer};
        // QSignalBlocker can't be copied, so each one is held by a pointer. They all end with this
        // inner block, and the inputs report edits again from there on.
        std::vector<std::unique_ptr<QSignalBlocker>> bloqueios;
        for (QObject *o : caixas)
            bloqueios.push_back(std::make_unique<QSignalBlocker>(o));
        // These five boxes belong to the scene editor and are not in the blocked list. They start
        // an edit on editingFinished, which setText does not emit.
        ed->EdtWdt->setText(c.largura);
        ed->EdtHgt->setText(c.altura);
        ed->EdtX->setText(c.x);
        ed->EdtY->setText(c.y);
        ed->EdtRot->setText(c.rotacao);
        e->ChkEven->setChecked(c.ativo);
        e->EdtEvenNm->setText(c.nome);
        f.CmbEvenTp->setCurrentIndex(c.tipo);
        e->CbmEvenDes->setCurrentIndex(c.desativa);
        e->CmbEvenAlert->setCurrentIndex(c.alerta);
        e->MemEven->setPlainText(c.mensagem);
        e->ChkParar->setChecked(c.parar);
        // findText gives -1 for a sound that is not in the list, and qMax turns that into index 0,
        // "Nenhum".
        e->CmbSons->setCurrentIndex(qMax(0, e->CmbSons->findText(c.som.isEmpty() ? QStringLiteral("Nenhum") : c.som)));
        e->CmbSomPara->setCurrentIndex(c.somPara);
        e->CmbRepete->setCurrentIndex(c.repete);
        // A trap's eight boxes, a door's two, a portal's arrival; the others empty.
        e->EdtCD01->setText(c.cd01);
        e->EdtCD02->setText(c.cd02);
        e->EdtDnQ->setText(c.dnQ);
        // An empty die is looked up as "D6"; a text the list lacks gives -1 and so ends on the
        // first entry. The save and its effect below fall back to their first entry in the same
        // way.
        e->CmbDnD->setCurrentIndex(qMax(0, e->CmbDnD->findText(c.dnD.isEmpty() ? QStringLiteral("D6") : c.dnD)));
        e->EdtDnS->setText(c.dnS);
        e->CmbTst->setCurrentIndex(qMax(0, e->CmbTst->findText(c.tst)));
        e->EdtCD->setText(c.cd);
        e->CmbEFT->setCurrentIndex(qMax(0, e->CmbEFT->findText(c.eft)));
        e->EdtXFim->setText(c.xFim);
        e->EdtYFim->setText(c.yFim);
        e->ChkPortalVer->setChecked(c.visivel);
    }
    // This moves the shape marker and, with a row selected, goes on to EdtWdtChange, which reads
    // the inputs whole. The boxes must be completely filled before this call.
    ed->pRetanguloClick(c.forma);
    f.MostraTipoEvento(c.tipo);
}

// Writes all the inputs to row vLinha at once, whichever of them changed, then refreshes the
// areas, the rotation box and the table. It works only while the events layer, CamadaEditor 1, is
// open.
void EdtWdtChange(TFrmVTT &f)
{
    TEstadoQuadro &q = f.Estado();
    if (guardaEditorEventos(f) || f.CamadaEditor != 1)
        return;
    const int r = q.vLinha;
    // No selection is a negative vLinha, and a row past the end is treated alike. This return
    // comes before vMontando is set, so it has no flag to clear.
    if (r < 0 || r >= q.GridEventos.Linhas()) {
        avisoEditorEventos(f, QStringLiteral("Adicione um Evento"));
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmVTT.EdtWdtChange_Tag1"));
    TEditorEventos *e = EditorEventos(f);
    TEditorVTT *ed = EditorVTT::Editor(f);
    TSessao &s = Sessao();
    // From here on an edit started by the changes below stops at the guard. Any new way out of the
    // function after this line has to clear the flag too.
    s.vMontando = true;
    // Quotes and commas would break the row and the commands that carry it.
    if (const QString nome = Uteis::StripQuotesCommas(e->EdtEvenNm->text()); nome != e->EdtEvenNm->text())
        e->EdtEvenNm->setText(nome);
    // textChanged comes with each keystroke, so the text is replaced only when stripping changed
    // it. setPlainText puts the cursor at the start; without the move to the end, the next letter
    // after a typed comma would land in front of the message.
    if (const QString msg = Uteis::StripQuotesCommas(e->MemEven->toPlainText()); msg != e->MemEven->toPlainText()) {
        const QSignalBlocker b(e->MemEven);
        e->MemEven->setPlainText(msg);
        e->MemEven->moveCursor(QTextCursor::End);
    }
    Eventos::TCaixasEvento c;
    c.ativo = e->ChkEven->isChecked();
    c.nome = e->EdtEvenNm->text();
    c.largura = ed->EdtWdt->text();
    c.altura = ed->EdtHgt->text();
    c.x = ed->EdtX->text();
    c.y = ed->EdtY->text();
    c.rotacao = ed->EdtRot->text();
    // The chosen shape is kept in the marker's "Tag" property, which pRetanguloClick sets to 1 for
    // the rectangle or 2 for the rounded one.
    c.forma = ed->MarcaForma->property("Tag").toInt();
    // A combo without a choice reports -1, which qMax turns into the first kind.
    c.tipo = qMax(0, f.CmbEvenTp->currentIndex());
    c.desativa = e->CbmEvenDes->currentIndex();
    c.alerta = qMax(0, e->CmbEvenAlert->currentIndex());
    c.mensagem = e->MemEven->toPlainText();
    c.parar = e->ChkParar->isChecked();
    c.som = e->CmbSons->currentIndex() > 0 ? e->CmbSons->currentText() : QString();
    c.somPara = qMax(0, e->CmbSomPara->currentIndex());
    c.repete = qMax(0, e->CmbRepete->currentIndex());
    c.cd01 = e->EdtCD01->text();
    c.cd02 = e->EdtCD02->text();
    c.dnQ = e->EdtDnQ->text();
    c.dnD = e->CmbDnD->currentText();
    c.dnS = e->EdtDnS->text();
    c.tst = e->CmbTst->currentText();
    c.cd = e->EdtCD->text();
    c.eft = e->CmbEFT->currentText();
    c.xFim = e->EdtXFim->text();
    c.yFim = e->EdtYFim->text();
    c.visivel = e->ChkPortalVer->isChecked();
    const Eventos::TEdicaoEvento ed2 = Eventos::EditaEvento(q.GridEventos, r, c, q.vGrade);
    // The sign of liga tells how the event's state changed: above 0 sends ON, below 0 sends OFF,
    // and 0 sends nothing, so other edits don't reach the players from here. Switching row 2 off
    // in an open scene sends EVEN and OFF with the argument 2.
    if (Sessao().vVTTAberto && ed2.liga != 0)
        f.EnviaCallBack(QStringLiteral("PDJ"),
                        ComandosQuadro::Monta({QStringLiteral("EVEN"), ed2.liga > 0 ? QStringLiteral("ON") : QStringLiteral("OFF")},
                                              {QString::number(r)})
                            .Texto());
    ed->EdtRot->setText(QString::number(ed2.rotacao));
    MontaEventos(f);
    // Raising comes after MontaEventos so that it acts on the rebuilt items of row r, its area and
    // its arrival point.
    LinhaEventosVTT::EmFrente(f, NomeQuadro::Evento(r));
    LinhaEventosVTT::EmFrente(f, NomeQuadro::Chegada(r));
    f.MostraTipoEvento(c.tipo);
    ed->MostraGrid(1);
    s.vMontando = false;
}

// First half of choosing the arrival: it arms the board and writes nothing to the row. Only a
// negative vLinha is turned away here; the upper bound is tested when Chegada runs the edit.
void BtnChegadaClick(TFrmVTT &f)
{
    if (f.Estado().vLinha < 0) {
        avisoEditorEventos(f, QStringLiteral("Adicione um Evento"));
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnChegadaClick"));
    // Mode 10 stands for the pending arrival, and Chegada sets it back to 0.
    f.Estado().vModo = 10;
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Arrasto);
    f.PENP->hide();
}

// Second half of choosing the arrival. With no editor built, or with another layer open, it
// returns before touching the mode or the boxes.
void Chegada(TFrmVTT &f, QPointF p)
{
    TEditorEventos *e = existenteEditorEventos(f);
    if (!e || f.CamadaEditor != 1)
        return;
    // One press sets it; the next ones are the board's again.
    f.Estado().vModo = 0;
    // The boxes take whole pixels, so a press at 120.4, 79.6 gives 120 and 80. setText starts no
    // edit by itself, so EdtWdtChange is called once after both boxes are set and the row gets the
    // two values together.
    e->EdtXFim->setText(QString::number(qRound64(p.x())));
    e->EdtYFim->setText(QString::number(qRound64(p.y())));
    EdtWdtChange(f);
}

void BtnPlayClick(TFrmVTT &f)
{
    TEditorEventos *e = EditorEventos(f);
    // Index 0 is "Nenhum" and -1 is no choice at all; neither has a sound to play.
    if (e->CmbSons->currentIndex() <= 0)
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnPlayClick"));
    // Som gets a single string with each part closed by a bar: the sound Sino with "3x" becomes
    // Sino|3x|.
    Som(f, e->CmbSons->currentText() + QLatin1Char('|') + e->CmbRepete->currentText() + QLatin1Char('|'));
    // The buttons swap only when the timer reports that a sound is playing; otherwise "Ouvir"
    // stays on view.
    if (!f.Entrada().TocandoTimer())
        return;
    e->BtnStop->show();
    e->BtnPlay->hide();
}

// Only asks the form to stop the sound. The buttons are left alone here, since FimSom is the place
// that turns them back.
void BtnStopClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnStopClick"));
    f.ParaSom();
}

// Uses the lookup that builds nothing, so a sound that ends on a board whose editor was not opened
// yet does not create one.
void FimSom(TFrmVTT &f)
{
    if (TEditorEventos *e = existenteEditorEventos(f)) {
        e->BtnStop->hide();
        e->BtnPlay->show();
    }
}

}

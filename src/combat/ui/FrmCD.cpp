/*
 * Builds a window of base and modifier options for one skill and keeps the heading's sum in step
 * with what is ticked. ListaCDs replaces the option controls with new ones made from the list
 * CalculoCD returns, and posiciona places them by hand. A toggle or a change of quantity runs
 * CalculaCD, which turns the controls back into positions in m_lista and stores the sum in
 * CalculoCD::CDDaExecucao(), a value that lives outside the form. closeEvent passes that value to
 * Devolve. Layout after a resize goes through the TResize timer and depends on Sessao().FormReady,
 * a flag shared with other forms.
 */
#include "FrmCD.h"

#include "AberturaDescricao.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Returns the widget with its own type, so that making, naming and storing it fit in one
// expression.
template <class W> W *nomeadoCD(W *w, const QString &nome)
{
    w->setObjectName(nome);
    return w;
}

// Sets the current procedure name first, because TraceProc takes no argument. FormShow calls this
// at its start and, with "_End", at its finish.
void traceCD(const char *nome)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmCD.") + QLatin1String(nome);
    Uteis::TraceProc();
}

constexpr int kMargem = 10;
// Width taken from an option's control when a quantity list stands beside it. The list gets 6
// less, 84, because 6 pixels go to the gap.
constexpr int kLarguraQtd = 90;
// On a wide window the quantity lists stay near their captions.
constexpr int kLarguraMaxima = 680;

// The caption broken into lines that fit `largura` (a button does not wrap by itself).
QString quebra(const QString &texto, const QFontMetrics &fm, int largura)
{
    // A text that fits comes back untouched, and so does any text when the width is zero or
    // negative.
    if (largura <= 0 || fm.horizontalAdvance(texto) <= largura)
        return texto;
    QStringList linhas;
    QString atual;
    // Fills each line with as many words as fit. For a width of 100, words of 60, 30 and 50 with a
    // space of 5 give 95 for the first two; the third would make 150 and starts a second line.
    for (const QString &p : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString tentativa = atual.isEmpty() ? p : atual + QLatin1Char(' ') + p;
        // The test for an empty line lets a word wider than `largura` stand alone on its line, and
        // keeps an empty line from being added before it.
        if (!atual.isEmpty() && fm.horizontalAdvance(tentativa) > largura) {
            linhas << atual;
            atual = p;
        } else {
            atual = tentativa;
        }
    }
    if (!atual.isEmpty())
        linhas << atual;
    return linhas.join(QLatin1Char('\n'));
}

}

// The caller keeps ownership of a `fonte` it passes and must keep it alive as long as the form.
// Without one, m_fonte refers to the object in m_proprio, which works because the header declares
// m_proprio before m_fonte. The options are not listed here: ListaCDs does that.
TFrmCD::TFrmCD(const QString &tipo, QWidget *pai, CalculoCD::IFonteCD *fonte)
    : QWidget(pai, Qt::Window), m_tipo(tipo), m_proprio(fonte ? nullptr : new CalculoCD::TFonteCDRegras),
      m_fonte(fonte ? *fonte : *m_proprio)
{
    setObjectName(QStringLiteral("FrmCD"));
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    setMinimumSize(360, 260);
    auto *raiz = new QVBoxLayout(this);

    auto *LayAdd = nomeadoCD(new QWidget(this), QStringLiteral("LayAdd"));
    auto *topo = new QHBoxLayout(LayAdd);
    topo->setContentsMargins(0, 0, 0, 0);
    LbTopo = nomeadoCD(new QLabel(LayAdd), QStringLiteral("LbTopo"));
    QFont ft = LbTopo->font();
    ft.setPixelSize(16 * 4 / 3);
    ft.setBold(true);
    LbTopo->setFont(ft);
    topo->addWidget(LbTopo, 1);
    BtnInfPRC = nomeadoCD(new QPushButton(QStringLiteral("?"), LayAdd), QStringLiteral("BtnInfPRC"));
    BtnInfPRC->setToolTip(QStringLiteral("Descrição da Perícia"));
    BtnInfPRC->setMinimumWidth(40);
    topo->addWidget(BtnInfPRC);
    BtnClose = nomeadoCD(new QPushButton(QStringLiteral("Fechar"), LayAdd), QStringLiteral("BtnClose"));
    BtnClose->setToolTip(QStringLiteral("Fechar e levar a CD para as Rolagens"));
    topo->addWidget(BtnClose);
    raiz->addWidget(LayAdd);

    Layout1 = nomeadoCD(new QWidget, QStringLiteral("Layout1"));
    LbBases = nomeadoCD(new QLabel(QStringLiteral("CD Base"), Layout1), QStringLiteral("LbBases"));
    LbModificadores = nomeadoCD(new QLabel(QStringLiteral("Modificador de CD"), Layout1), QStringLiteral("LbModificadores"));
    for (QLabel *l : {LbBases, LbModificadores}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    LbVazio = nomeadoCD(new QLabel(QString::fromUtf8("Nenhuma CD cadastrada para esta perícia."), Layout1),
                      QStringLiteral("LbVazio"));
    // This label stays hidden. It holds the font that posiciona measures the captions with and
    // then gives to the option buttons, so the measured and the drawn widths agree.
    LbMedir = nomeadoCD(new QLabel(Layout1), QStringLiteral("LbMedir"));
    QFont fm = LbMedir->font();
    fm.setPixelSize(13 * 4 / 3);
    LbMedir->setFont(fm);
    LbMedir->setWordWrap(false);
    LbMedir->hide();
    Rolagem = nomeadoCD(new QScrollArea(this), QStringLiteral("Rolagem"));
    Rolagem->setWidget(Layout1);
    // The page's size is set by posiciona from the controls it has placed, so the scroll area must
    // not resize it.
    Rolagem->setWidgetResizable(false);
    Rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Rolagem->setFrameShape(QFrame::NoFrame);
    // The form's background shows through, as in the other forms' scrolled pages.
    Rolagem->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; border: none; }"));
    Rolagem->viewport()->setAutoFillBackground(false);
    Layout1->setAutoFillBackground(false);
    raiz->addWidget(Rolagem, 1);

    TResize = new QTimer(this);
    // Each resize starts the 100 ms again, so dragging the window's edge ends in one layout
    // instead of one per step.
    TResize->setInterval(100);
    TResize->setSingleShot(true);
    connect(TResize, &QTimer::timeout, this, &TFrmCD::TResizeTimer);
    connect(BtnClose, &QPushButton::clicked, this, &TFrmCD::BtnCloseClick);
    connect(BtnInfPRC, &QPushButton::clicked, this, &TFrmCD::BtnInfPRCClick);

    LbTopo->setText(QStringLiteral("CD: 00 ") + m_tipo);
    resize(520, 560);
}

TFrmCD::~TFrmCD() = default;

// The signal is connected after the items are added: the first item makes an empty list change its
// current index, which would run CalculaCD while ListaCDs is still building. An option with no
// quantities gets a disabled list whose index stays at -1.
QComboBox *TFrmCD::novaQuantidade(const CalculoCD::TOpcaoCD &o)
{
    auto *c = new QComboBox(Layout1);
    c->setProperty("Tag", o.prog);
    for (int q : o.quantidades)
        c->addItem(QString::number(q));
    c->setEnabled(!o.quantidades.isEmpty());
    connect(c, &QComboBox::currentIndexChanged, this, &TFrmCD::CalculaCD);
    return c;
}

// Looks at direct children alone, since the inner widgets of a combo box go with it. The lists and
// pointers are emptied because they would point at deleted controls. The delete is immediate, so
// this must not run from a signal of one of these controls.
void TFrmCD::limpa()
{
    for (QWidget *w : Layout1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != LbBases && w != LbModificadores && w != LbVazio && w != LbMedir)
            delete w;
    BasesFixas.clear();
    BasesProgressivas.clear();
    QuantidadesBase.clear();
    ModificadoresFixos.clear();
    ModProgressivo = nullptr;
    QuantidadeMod = nullptr;
}

void TFrmCD::ListaCDs(const QString &tipo)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmCD.TShowTimer");
    Uteis::TraceProc();
    m_tipo = tipo;
    limpa();
    // The controls below are made in the order of this list, and CalculaCD sends their positions
    // back as indexes into it. The two must change together.
    m_lista = CalculoCD::ListaCDs(tipo, m_fonte);
    LbTopo->setText(QStringLiteral("CD: 00 ") + m_tipo);

    // Every radio button is in one group: one base at most.
    auto *grupo = new QButtonGroup(Layout1);
    grupo->setExclusive(true);
    // The count runs on through both loops, so a quantity list shares its button's number: three
    // fixed and two progressive bases give RadioButton1 to RadioButton5, with Cmb4 and Cmb5.
    int n = 0;
    for (const CalculoCD::TOpcaoCD &o : m_lista.basesFixas) {
        auto *r = nomeadoCD(new QRadioButton(Layout1), QStringLiteral("RadioButton%1").arg(++n));
        // The unbroken caption is kept as a property because posiciona writes a wrapped copy into
        // the button and must wrap again from the original at another width.
        r->setProperty("texto", o.Texto());
        r->setProperty("Tag", o.valor);
        grupo->addButton(r);
        connect(r, &QRadioButton::toggled, this, &TFrmCD::CalculaCD);
        BasesFixas << r;
    }
    for (const CalculoCD::TOpcaoCD &o : m_lista.basesProgressivas) {
        auto *r = nomeadoCD(new QRadioButton(Layout1), QStringLiteral("RadioButton%1").arg(++n));
        r->setProperty("texto", o.Texto());
        r->setProperty("Tag", o.valor);
        grupo->addButton(r);
        connect(r, &QRadioButton::toggled, this, &TFrmCD::CalculaCD);
        BasesProgressivas << r;
        QuantidadesBase << nomeadoCD(novaQuantidade(o), QStringLiteral("Cmb%1").arg(n));
    }
    if (m_lista.modificadorProgressivo) {
        ModProgressivo = nomeadoCD(new QCheckBox(Layout1), QStringLiteral("CheckBox1"));
        ModProgressivo->setProperty("texto", m_lista.modificadorProgressivo->Texto());
        ModProgressivo->setProperty("Tag", m_lista.modificadorProgressivo->valor);
        connect(ModProgressivo, &QCheckBox::toggled, this, &TFrmCD::CalculaCD);
        QuantidadeMod = nomeadoCD(novaQuantidade(*m_lista.modificadorProgressivo), QStringLiteral("Cmb1"));
    }
    // Starts at 1 so that the fixed modifiers are named from CheckBox2 on; CheckBox1 belongs to
    // the progressive one, even when there is none.
    int m = 1;
    for (const CalculoCD::TOpcaoCD &o : m_lista.modificadoresFixos) {
        auto *c = nomeadoCD(new QCheckBox(Layout1), QStringLiteral("CheckBox%1").arg(++m));
        c->setProperty("texto", o.Texto());
        c->setProperty("Tag", o.valor);
        connect(c, &QCheckBox::toggled, this, &TFrmCD::CalculaCD);
        ModificadoresFixos << c;
    }
    const bool bases = !m_lista.basesFixas.isEmpty() || !m_lista.basesProgressivas.isEmpty();
    const bool mods = m_lista.modificadorProgressivo || !m_lista.modificadoresFixos.isEmpty();
    LbBases->setVisible(bases);
    LbModificadores->setVisible(mods);
    LbVazio->setVisible(!bases && !mods);
    // Widgets added to a page already on screen stay hidden until they are shown. The captions are
    // left out since their visibility was just decided.
    for (QWidget *w : Layout1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (w != LbMedir && w != LbBases && w != LbModificadores && w != LbVazio)
            w->show();
    posiciona();
    Uteis::ProcAtual() = QStringLiteral("TFrmCD.TShowTimer_End");
    Uteis::TraceProc();
}

void TFrmCD::posiciona()
{
    const int largura = std::max(200, Rolagem->viewport()->width());
    const QFontMetrics fm(LbMedir->font());
    // A viewport of 500 leaves 500 - 20 = 480 for the options; one of 900 is first cut to 680 and
    // leaves 660.
    const int util = std::min(largura, kLarguraMaxima) - 2 * kMargem;
    int y = 5;
    // One option: its caption wrapped to the control, its height grown in steps of 15.
    auto coloca = [&](QAbstractButton *b, int larguraControle, int padrao, QComboBox *qtd) {
        const QString texto = b->property("texto").toString();
        LbMedir->setText(texto);
        const int larguraTexto = fm.horizontalAdvance(texto);
        const QString quebrado = quebra(texto, fm, larguraControle - 30);
        const int linhas = int(quebrado.count(QLatin1Char('\n'))) + 1;
        // The wrapped lines set a floor of their own: three lines at a spacing of 20 need 3 * 20 +
        // 6 = 66, even if AlturaOpcao gives less.
        const int altura = std::max(CalculoCD::AlturaOpcao(larguraTexto, larguraControle, padrao), linhas * fm.lineSpacing() + 6);
        b->setFont(LbMedir->font());
        b->setText(quebrado);
        b->setGeometry(kMargem, y, larguraControle, altura);
        if (qtd)
            qtd->setGeometry(kMargem + larguraControle + 6, y + std::max(0, (altura - 25) / 2), kLarguraQtd - 6, 25);
        y += altura;
    };
    // isVisible is false while the form itself is hidden, so a layout made before the form is
    // shown leaves the captions unplaced. FormShow starts TResize to lay out again with the form
    // on screen.
    if (LbVazio->isVisible()) {
        LbVazio->setGeometry(kMargem, y, util, 25);
        y += 30;
    }
    if (LbBases->isVisible()) {
        LbBases->setGeometry(kMargem, y, util, 20);
        y = std::max(y + 20, 25);
    }
    for (QRadioButton *r : BasesFixas)
        coloca(r, util, 19, nullptr);
    for (int i = 0; i < BasesProgressivas.size(); ++i)
        coloca(BasesProgressivas[i], util - kLarguraQtd, 25, QuantidadesBase[i]);
    if (LbModificadores->isVisible()) {
        // Leaves a gap of 5 and a caption of 20: from y = 100 the caption goes at 105 and the
        // options start at 125.
        y += 25;
        LbModificadores->setGeometry(kMargem, y - 20, util, 20);
    }
    if (ModProgressivo)
        coloca(ModProgressivo, util - kLarguraQtd, 25, QuantidadeMod);
    for (QCheckBox *c : ModificadoresFixos)
        coloca(c, util, 19, nullptr);
    Layout1->setFixedSize(largura, y + 10);
}

// Moving the choice from one base to another toggles two buttons, so this runs twice and ends on
// the final state.
void TFrmCD::CalculaCD()
{
    CalculoCD::TEscolhaCD e;
    for (int i = 0; i < BasesFixas.size(); ++i)
        if (BasesFixas[i]->isChecked())
            e.baseFixa = i;
    for (int i = 0; i < BasesProgressivas.size(); ++i)
        if (BasesProgressivas[i]->isChecked()) {
            e.baseProgressiva = i;
            // A base's first quantity counts, unlike the modifier's below; an empty list gives 0.
            e.quantidadeBase = QuantidadesBase[i]->currentIndex() >= 0 ? QuantidadesBase[i]->currentText().toInt() : 0;
        }
    if (ModProgressivo && ModProgressivo->isChecked()) {
        e.modificadorProgressivo = true;
        // The first item (0) counts as no choice.
        if (QuantidadeMod->currentIndex() > 0)
            e.quantidadeModificador = QuantidadeMod->currentText().toInt();
    }
    for (int i = 0; i < ModificadoresFixos.size(); ++i)
        if (ModificadoresFixos[i]->isChecked())
            e.modificadoresFixos << i;
    CalculoCD::CDDaExecucao() = CalculoCD::CalculaCD(m_lista, e);
    LbTopo->setText(CalculoCD::Topo(CalculoCD::CDDaExecucao(), m_tipo));
}

void TFrmCD::BtnInfPRCClick()
{
    if (!Descricoes::Abridor()) {
        // The program's start-up always sets it: only a form built alone lacks it.
        Vizinhos::SemLigacao(QStringLiteral("Informações e Descrições"));
        return;
    }
    Sessao().FormReady = false;
    Descricoes::Ler(this, QString::number(m_lista.idPericia), m_tipo, 15, true);
}

void TFrmCD::BtnCloseClick()
{
    close();
}

void TFrmCD::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // A window restored by the desktop keeps what the user chose.
    if (!e->spontaneous())
        FormShow();
}

void TFrmCD::FormShow()
{
    traceCD("FormShow");
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    // A tool over the dice form: centred on it at its own size, not at the size of the
    // program's main windows.
    Shell::AbrirDialogo(this);
    // Lets a form that is shown again hand its DC back again when it closes.
    m_fechado = false;
    // Nothing is chosen when the form opens; the DC of the run stays until a choice.
    for (QAbstractButton *b : Layout1->findChildren<QAbstractButton *>()) {
        // With signals on, clearing the buttons would run CalculaCD and replace the stored DC with
        // the sum of an empty choice.
        const bool antes = b->blockSignals(true);
        if (auto *r = qobject_cast<QRadioButton *>(b)) {
            if (auto *g = r->group()) {
                // An exclusive group does not let its checked button be cleared, so the rule is
                // lifted for a moment.
                g->setExclusive(false);
                r->setChecked(false);
                g->setExclusive(true);
            }
        }
        b->setChecked(false);
        b->blockSignals(antes);
    }
    TResize->start();
    traceCD("FormShow_End");
}

void TFrmCD::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Resizes are ignored until TResizeTimer has set FormReady. FormShow starts the timer without
    // this test, so the first layout takes place anyway.
    if (Sessao().FormReady)
        TResize->start();
}

void TFrmCD::TResizeTimer()
{
    TResize->stop();
    // Its size is its own: the main windows' shared size is not taken from it.
    Sessao().FormReady = true;
    posiciona();
}

void TFrmCD::closeEvent(QCloseEvent *e)
{
    if (!m_fechado) {
        // Marked before the call, so a further close event, even one caused by Devolve, does not
        // deliver the DC twice.
        m_fechado = true;
        if (Devolve)
            Devolve(QString::number(CalculoCD::CDDaExecucao()));
    }
    QWidget::closeEvent(e);
}

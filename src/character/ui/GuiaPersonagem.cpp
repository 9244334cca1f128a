/*
 * Builds the character's navigation strip in a horizontal scroll area, then sizes, locks and fades
 * its entries. The constructor makes the close item, the size pair, the entries and the end marker
 * ListBFim; AcrescentaTurno may add two more. Layout derives one unit from the form's width, sizes
 * everything from it and reads the marker's position to set the height. Habilita decides which
 * entries show and answer, and Desabilita locks on top of that. Reduced, a strip without turn
 * entries counts those on show, so Layout has to run again when Habilita changes them.
 */
#include "GuiaPersonagem.h"

#include "EtapasFicha.h"
#include "FrmCamPer.h"
#include "Guia.h"
#include "Sessao.h"
#include "Temas.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace {

QPixmap Glifo(int indice)
{
    return Temas::Imagem(Temas::ListaDoTema(QStringLiteral("ImgIComuns"), Sessao().vTema), indice);
}

QToolButton *BotaoGuia(QWidget *pai, const QString &nome)
{
    auto *b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setCursor(Qt::PointingHandCursor);
    // Neither a click nor Tab moves the keyboard focus onto the strip; it stays in the field being
    // edited.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}

TGuiaPersonagem::TGuiaPersonagem(QWidget *form) : QWidget(form)
{
    setObjectName(QStringLiteral("LayGuia"));
    auto *layGuia = new QHBoxLayout(this);
    layGuia->setContentsMargins(0, 0, 0, 0);
    ListBox1 = new QScrollArea(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setFrameShape(QFrame::NoFrame);
    ListBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListBox1->setWidgetResizable(false);
    // The strip is five units higher when it scrolls: room for a thin bar.
    ListBox1->horizontalScrollBar()->setStyleSheet(QStringLiteral("QScrollBar:horizontal { height: 5px; }"));
    auto *faixa = new QWidget;
    faixa->setObjectName(QStringLiteral("ListBox1Itens"));
    faixa->setAutoFillBackground(false);
    ListBox1->setWidget(faixa);
    ListBox1->viewport()->setAutoFillBackground(false);
    // The form's background shows through the strip.
    ListBox1->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: transparent; }"));
    layGuia->addWidget(ListBox1);
    auto *itens = new QHBoxLayout(faixa);
    itens->setContentsMargins(0, 0, 0, 0);
    itens->setSpacing(0);
    // The content keeps the size its layout asks for and, with setWidgetResizable off, is scrolled
    // rather than squeezed in a narrow form.
    itens->setSizeConstraint(QLayout::SetFixedSize);

    auto *boxClose = new QWidget(faixa);
    boxClose->setObjectName(QStringLiteral("BoxClose"));
    (new QHBoxLayout(boxClose))->setContentsMargins(2, 2, 2, 2);
    BtnClose = BotaoGuia(boxClose, QStringLiteral("BtnClose"));
    BtnClose->setToolTip(QStringLiteral("Fechar o personagem"));
    boxClose->layout()->addWidget(BtnClose);
    itens->addWidget(boxClose);
    auto *boxMM = new QWidget(faixa);
    boxMM->setObjectName(QStringLiteral("BoxMM"));
    (new QHBoxLayout(boxMM))->setContentsMargins(2, 2, 2, 2);
    BtnExp = BotaoGuia(boxMM, QStringLiteral("BtnExp"));
    BtnExp->setToolTip(QStringLiteral("Mostrar os nomes das páginas"));
    BtnRedz = BotaoGuia(boxMM, QStringLiteral("BtnRedz"));
    BtnRedz->setToolTip(QStringLiteral("Esconder os nomes das páginas"));
    boxMM->layout()->addWidget(BtnExp);
    boxMM->layout()->addWidget(BtnRedz);
    itens->addWidget(boxMM);

    const auto &entradas = PersonagemUi::EntradasGuia();
    // Row i of the table is numbered i + 1 in the object names but keeps index i in the arrays,
    // where Guia::Entrada addresses it, so the table and the enum must share one order.
    for (int i = 0; i < 13; ++i)
        Entrada(faixa, i + 1, entradas[i].botao, entradas[i].rotulo, entradas[i].dica, BoxTop[i], BtnTop[i], LbTop[i],
                GTop[i]);
    ListBFim = new QWidget(faixa);
    ListBFim->setObjectName(QStringLiteral("ListBFim"));
    ListBFim->setFixedWidth(5);
    itens->addWidget(ListBFim);
}

// Fills the caller's four pointers through the references and appends the box at the end of the
// layout. The number only forms object names, padded to two digits: 1 gives BoxTop01.
void TGuiaPersonagem::Entrada(QWidget *faixa, int numero, const char *botao, const char *rotulo, const char *dica,
                              QWidget *&box, QToolButton *&b, QLabel *&lb, QLabel *&g)
{
    const QString n = QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0'));
    box = new QWidget(faixa);
    box->setObjectName(QStringLiteral("BoxTop") + n);
    auto *lay = new QHBoxLayout(box);
    lay->setContentsMargins(1, 0, 1, 0);
    lay->setSpacing(2);
    b = BotaoGuia(box, QLatin1String(botao));
    b->setToolTip(QString::fromUtf8(dica));
    g = new QLabel(b);
    g->setObjectName(QStringLiteral("GTop") + n);
    g->setScaledContents(true);
    // The glyph lies over the button's face, so it lets clicks and hovering through to the button.
    g->setAttribute(Qt::WA_TransparentForMouseEvents);
    lb = new QLabel(QString::fromUtf8(rotulo).simplified(), box);
    lb->setObjectName(QStringLiteral("LbTop") + n);
    lb->setWordWrap(true);
    lb->setFixedWidth(97);
    QFont fl = lb->font();
    fl.setPointSizeF(7.5);
    lb->setFont(fl);
    lay->addWidget(b);
    lay->addWidget(lb);
    static_cast<QHBoxLayout *>(faixa->layout())->addWidget(box);
}

// A second call returns at once, because Turno() finds the first button; otherwise the entries
// would be doubled. The new boxes get their size from the next Layout.
void TGuiaPersonagem::AcrescentaTurno()
{
    if (Turno())
        return;
    QWidget *faixa = ListBox1->widget();
    auto *itens = static_cast<QHBoxLayout *>(faixa->layout());
    Entrada(faixa, 14, "BtnRola", "Rolagens", "Rolagem de Dados", BoxTurno[0], BtnTurno[0], LbTurno[0], GTurno[0]);
    Entrada(faixa, 15, "BtnFinaliza", "Finalizar o Turno", "Finalizar seu Turno", BoxTurno[1], BtnTurno[1],
            LbTurno[1], GTurno[1]);
    // One order on every page that shows them, the actions page's too: after the spells,
    // before the tabletop.
    for (int i = 0; i < 2; ++i) {
        // Entrada appended the box after ListBFim, where Layout would not measure it, so it is
        // taken out and put back behind the spells. With the close box at 0 and the size pair at
        // 1, TMAG is at 11: the two go to 12 and 13, and the tabletop moves to 14.
        itens->removeWidget(BoxTurno[i]);
        itens->insertWidget(itens->indexOf(BoxTop[Guia::TMAG]) + 1 + i, BoxTurno[i]);
    }
    // Shown by the character's turn only.
    BoxTurno[1]->hide();
}

bool TGuiaPersonagem::Expandido() const
{
    // isHidden looks at the button's own state, so the answer holds before the form is on screen,
    // when isVisible would be false for both buttons.
    return !BtnRedz->isHidden();
}

void TGuiaPersonagem::Layout(bool expandido, int larguraForm)
{
    const bool medieval = Sessao().vTema == Temas::Medieval;
    // ListBox1 spans the whole form.
    double s = Turno() ? Ficha::UnidadeFaixa(larguraForm, expandido) : Guia::TamanhoEntrada(larguraForm);
    if (!Turno() && !expandido) {
        // Reduced, the strip fits the form: the close and size buttons and every entry on
        // show share its width, so the last icon is not cut at the right of a narrow window.
        int unidades = 2;
        for (QWidget *box : BoxTop)
            unidades += box->isHidden() ? 0 : 1;
        // The division drops the fraction, so the units fit in the width less 25. At 1000 wide
        // with all thirteen on show, 975 / 15 gives 65; with two hidden, 975 / 13 gives 75 and the
        // cap makes it 70.
        s = std::min(70, (larguraForm - 25) / unidades);
    }
    // The minimum of 8 keeps the sizes derived below from going negative: the icon side, t - 8,
    // ends at 0.
    const int t = std::max(8, int(std::lround(s)));
    BtnExp->setVisible(!expandido);
    BtnRedz->setVisible(expandido);
    // Medieval's light glyphs sit on the button face's brown, Outline's black ones on paper;
    // the corners are a sixth of a button's width under Medieval, half of it otherwise.
    const auto folha = [medieval](int largura) {
        return medieval
                   ? QStringLiteral("QToolButton { background: #753810; border: 2px solid #3D1C05; border-radius: %1px; }"
                                    "QToolButton:disabled { background: #C79A73; border-color: #A98C73; }"
                                    "QToolButton:hover { border-color: #E7B68F; }")
                         .arg(largura / 6)
                   : QStringLiteral("QToolButton { background: #ECE9E1; border: 2px solid #000000; border-radius: %1px; }"
                                    "QToolButton:disabled { background: #F4F2ED; border-color: #9A9A9A; }"
                                    "QToolButton:hover { border-color: #0000FF; }")
                         .arg(largura / 2);
    };
    const auto entrada = [&](QWidget *box, QToolButton *b, QLabel *lb, QLabel *g, int glifo) {
        lb->setVisible(expandido);
        // Expanded, the button takes t - 2, the label 97, the gap 2 and the margins 2: t + 99,
        // which fits. Reduced, the hidden label takes no room and the button with its margins is
        // exactly t.
        box->setFixedWidth(expandido ? t + 100 : t);
        box->setFixedHeight(t);
        b->setFixedSize(t - 2, t - 2);
        b->setStyleSheet(folha(t - 2));
        // Medieval insets the glyph so that the face shows around it: t = 50 puts a 40 by 38 glyph
        // at 5, 5 on a 48 wide button. Otherwise the glyph covers all 48.
        const int m = medieval ? t / 10 : 0;
        const int lado = medieval ? t - t / 5 : t - 2;
        g->setGeometry(m, m, lado, medieval ? t - 2 - 2 * m : t - 2);
        g->setPixmap(Glifo(glifo));
    };
    for (int i = 0; i < 13; ++i)
        entrada(BoxTop[i], BtnTop[i], LbTop[i], GTop[i], PersonagemUi::EntradasGuia()[i].glifo);
    if (Turno()) {
        entrada(BoxTurno[0], BtnTurno[0], LbTurno[0], GTurno[0], 9);
        entrada(BoxTurno[1], BtnTurno[1], LbTurno[1], GTurno[1], 14);
    }
    for (QToolButton *b : {BtnClose, BtnExp, BtnRedz}) {
        b->setFixedSize(t - 4, t - 4);
        b->setIconSize(QSize(t - 8, t - 8));
        b->setStyleSheet(folha(t - 4));
    }
    Glifos();
    BtnClose->setIcon(QIcon(Glifo(32)));
    BtnExp->setIcon(QIcon(Glifo(2)));
    BtnRedz->setIcon(QIcon(Glifo(29)));
    BtnClose->parentWidget()->setFixedSize(t, t);
    BtnExp->parentWidget()->setFixedSize(t, t);
    // The content takes its new size before the marker is measured, so that fim reflects the new
    // unit.
    ListBox1->widget()->adjustSize();
    const int fim = ListBFim->mapTo(ListBox1->widget(), QPoint(0, 0)).x();
    setFixedHeight(Ficha::AlturaFaixa(t, fim, larguraForm));
}

// The three groups cover all the entries, 8 + 1 + 4, so no lock left by Desabilita survives. The
// turn entries are not touched.
void TGuiaPersonagem::Habilita()
{
    const bool campanha = Guia::NaCampanha(Sessao().vID_CMP);
    BoxTop[Guia::VTT]->setVisible(campanha);
    BoxTop[Guia::TCMP]->setVisible(campanha);
    const Guia::Acesso a = Guia::Completude();
    for (int e : {Guia::TITM, Guia::TESP, Guia::TATQ, Guia::TMAG, Guia::TFIC, Guia::TFRM, Guia::TPET, Guia::TACT})
        BtnTop[e]->setEnabled(a == Guia::Acesso::Completo);
    BtnTop[Guia::TNIV]->setEnabled(a != Guia::Acesso::Incompleto);
    for (int e : {Guia::TPER, Guia::VTT, Guia::TCMP, Guia::Desc})
        BtnTop[e]->setEnabled(true);
    Glifos();
}

// Only disables, so an entry named in livres stays off if Habilita had it off. Locks add up:
// Desabilita(TNIV) and then Desabilita(TPER) leave all thirteen disabled until Habilita runs.
void TGuiaPersonagem::Desabilita(int propria, std::initializer_list<int> livres)
{
    for (int i = 0; i < 13; ++i)
        if (i != propria && std::find(livres.begin(), livres.end(), i) == livres.end())
            BtnTop[i]->setEnabled(false);
    Glifos();
}

void TGuiaPersonagem::Glifos()
{
    for (int i = 0; i < 13; ++i) {
        auto *efeito = qobject_cast<QGraphicsOpacityEffect *>(GTop[i]->graphicsEffect());
        // The effect is made once for each label, which owns it, and reused by later calls.
        if (!efeito) {
            efeito = new QGraphicsOpacityEffect(GTop[i]);
            GTop[i]->setGraphicsEffect(efeito);
        }
        efeito->setOpacity(BtnTop[i]->isEnabled() ? 1.0 : 0.35);
    }
}

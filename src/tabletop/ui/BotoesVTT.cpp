/*
 * Runs the top-bar buttons of the board that act on the combat, chiefly by passing the click on to
 * the form that opened the board. Liga joins the buttons to their handlers; these read the opener
 * from the session's CallingFormName and call the functions that other forms left in Vizinhos().
 * An empty function there means the form cannot be reached, and the click then shows a message or
 * does nothing. Opening the spells page also leans on the session's FormReady flag, which is
 * lowered first and raised again when the page fails to show.
 */
#include "BotoesVTT.h"

#include "Aparencia.h"
#include "BotoesQuadro.h"
#include "FrmVTT.h"
#include "Listas.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QBoxLayout>
#include <QGraphicsItem>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>

namespace BotoesVTT {

namespace {

void alertaBotoes(TFrmVTT &f, const QString &texto)
{
    f.Avisa(texto);
}

// The opener's button of the table, or the not-available message of a form the program
// cannot reach.
void encaminha(TFrmVTT &f, bool acoes)
{
    using BotoesQuadro::TOrigem;
    // Picks the opener's entry from CallingFormName. For an opener outside the four cases b stays
    // null, and only the front call at the end runs.
    TVizinhosBotoes &v = Vizinhos();
    const TBotoesAbridor *b = nullptr;
    QString nome;
    switch (BotoesQuadro::Origem(Sessao().CallingFormName)) {
    case TOrigem::INI: b = &v.INI; nome = QStringLiteral("O rastreador de combate"); break;
    case TOrigem::Fichas: b = &v.Ficha; nome = QStringLiteral("A ficha do personagem"); break;
    case TOrigem::Formas: b = &v.Formas; nome = QStringLiteral("A página de formas"); break;
    case TOrigem::Aliados: b = &v.Aliados; nome = QStringLiteral("A página de aliados"); break;
    case TOrigem::Nenhuma: break;
    }
    if (b) {
        const std::function<void()> &botao = acoes ? b->Acoes : b->Rola;
        if (botao)
            botao();
        else
            ::Vizinhos::SemLigacao(nome);
    }
    // Reached after the opener's button as well, even when that button was not wired, so the dice
    // or actions form still comes forward.
    const std::function<void()> &frente = acoes ? v.FrenteAcoes : v.FrenteRolagens;
    if (frente)
        frente();
}

// Null when the bar has no such item or the item is not a QToolButton; Liga then leaves that
// button unconnected.
QToolButton *botaoBarra(TFrmVTT &f, const char *nome)
{
    return qobject_cast<QToolButton *>(f.ItemBarra(QString::fromLatin1(nome)));
}

}

TVizinhosBotoes &Vizinhos()
{
    static TVizinhosBotoes v;
    return v;
}

void Liga(TFrmVTT &f)
{
    // acao is copied into the connection because the parameter ends with this call. The form is
    // also the context object, so the connections end with it.
    const auto liga = [&f](const char *nome, void (*acao)(TFrmVTT &)) {
        if (QToolButton *b = botaoBarra(f, nome))
            QObject::connect(b, &QToolButton::clicked, &f, [&f, acao] { acao(f); });
    };
    liga("BtnTop04", &BtnRolaClick);
    liga("BtnTop05", &BtnTACTClick);
    liga("BtnTop06", &BtnFinalizaClick);
    liga("BtnTop07", &BtnTMAGClick);
    liga("BtnTop08", &BtnClickClick);
    // The status panel's close, on its title's line.
    if (QWidget *corpo = f.PStatus ? f.PStatus->widget() : nullptr)
        if (auto *col = qobject_cast<QBoxLayout *>(corpo->layout())) {
            auto *fecha = new QToolButton;
            fecha->setObjectName(QStringLiteral("BtnCloseSts"));
            fecha->setText(QStringLiteral("Fechar"));
            fecha->setToolTip(QStringLiteral("Fechar o Status"));
            fecha->setFocusPolicy(Qt::NoFocus);
            QObject::connect(fecha, &QToolButton::clicked, &f, [&f] { BtnCloseStsClick(f); });
            // The layout makes the panel's body the button's parent, which is what gives the bare
            // new above an owner.
            col->insertWidget(0, fecha, 0, Qt::AlignRight);
        }
}

void BtnRolaClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnRolaClick"));
    encaminha(f, false);
}

void BtnTACTClick(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnTACTClick"));
    encaminha(f, true);
}

void BtnTMAGClick(TFrmVTT &f)
{
    TSessao &s = Sessao();
    // Another form is opening.
    if (!s.FormReady)
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnTMAGClick"));
    // Lowered before the page is called, so a second click stops at the check above while it
    // opens. On success it stays lowered; both failure paths below raise it again.
    s.FormReady = false;
    s.CallingFormName = Uteis::ListInsertSorted(QStringLiteral("FrmVTT"), s.CallingFormName);
    // Reads the list after FrmVTT has been added to it, so these two lines must keep their order.
    s.OrgPDJ = BotoesQuadro::ContextoFicha(s.CallingFormName);
    Aparencia::GetSize(&f);
    if (!Vizinhos().MostraMagias) {
        s.FormReady = true;
        return ::Vizinhos::SemLigacao(QStringLiteral("A página de magias"));
    }
    bool mostrou = false;
    try {
        mostrou = Vizinhos().MostraMagias();
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmVTT.BtnTMAGClick: ") + QString::fromUtf8(e.what()));
    }
    // A page that could not show itself never gives the flag back: the board's buttons
    // would stay dead.
    if (!mostrou) {
        s.FormReady = true;
        alertaBotoes(f, QStringLiteral("A página de magias não abriu pelo tabuleiro: abra-a pela janela do "
                                       "personagem."));
    }
}

void BtnFinalizaClick(TFrmVTT &f)
{
    TSessao &s = Sessao();
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnFinalizaClick"));
    if (BotoesQuadro::Origem(s.CallingFormName) == BotoesQuadro::TOrigem::INI) {
        // The question waits on screen while the turn passes at once.
        if (!s.vVTTAberto && Mensagem) {
            Mensagem->Sobre(&f);
            Mensagem->Pergunta(QStringLiteral("Ativar o Cenário do VTT e chamar os jogadores?"), QStringLiteral("Sim"),
                               QString(), QStringLiteral("Não"), 39);
        }
        // The tracker sets it as it opens, and the board it opened closes with it.
        if (VizinhosCombate().BtnINIClick)
            VizinhosCombate().BtnINIClick();
        else
            ::Vizinhos::SemLigacao(QStringLiteral("O rastreador de combate"));
        // Read after the tracker's click, so the label reflects the state that click left.
        if (const auto &rotulo = TabuleiroUi::Fontes().RotuloINI; rotulo && f.LbTop06)
            f.LbTop06->setText(rotulo());
        return;
    }
    TVizinhosBotoes &v = Vizinhos();
    const QString agindo = v.DonoAgindo ? v.DonoAgindo() : QString();
    // The player's side: the session's values and the acting ally's owner key decide whose turn
    // ends. Without a DonoAgindo function the key is empty.
    switch (BotoesQuadro::FimTurnoJogador(s.vTPINI, s.vID_PER, agindo)) {
    case BotoesQuadro::TFimTurno::Personagem:
        if (v.FinalizaFicha)
            v.FinalizaFicha();
        break;
    case BotoesQuadro::TFimTurno::Aliado:
        if (v.FinalizaAliado)
            v.FinalizaAliado();
        break;
    case BotoesQuadro::TFimTurno::Nenhum:
        break;
    }
    // Whoever's turn it was, the character's token starts a new trail from where it stands.
    const int t = f.Tokens().GetToken(QStringLiteral("PDJ_") + s.vID_PER.trimmed(), QString());
    // A negative index means the character has no token on this board, so there is no trail to
    // restart.
    if (t >= 0)
        f.Entrada().ZeraMov(t);
}

void BtnClickClick(TFrmVTT &f)
{
    if (!Sessao().vVTTAberto) {
        alertaBotoes(f, QStringLiteral("Apenas para o Cenário Ativo"));
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnClickClick"));
    // Mode 7 is the signalling mode. The tokens get the hand one by one because an item with a
    // cursor of its own shows that one instead of the view's.
    f.Entrada().vModo = 7;
    f.SetBoardCursor(CarregaCena::TCursorQuadro::Mao);
    for (int t = 0; t < f.Tokens().Tamanho(); ++t)
        if (QGraphicsItem *i = f.Itens().Acha(NomeQuadro::Token(t)))
            i->setCursor(Qt::PointingHandCursor);
}

void BtnCloseStsClick(TFrmVTT &f)
{
    f.PStatus->hide();
}

}

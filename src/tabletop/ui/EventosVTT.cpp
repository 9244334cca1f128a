/*
 * Keeps the events layer of the board: loads it from the scene, draws it, saves it, and reacts
 * when a player meets an event or one is switched off. EstadoQuadro().GridEventos is the shared
 * state; MontaEventos turns its rows into scene items named by row number, so they are rebuilt
 * when rows move. SetEventos takes the board messages, and a meeting with a state starts the flow
 * kept by Fluxo(). Armadilha performs one step of that flow: a question, a roll or the end. The
 * question's two buttons answer the flow and run Armadilha again for the event and token it
 * remembers.
 */
#include "EventosVTT.h"

#include "BuscaTokens.h"
#include "ComandosQuadro.h"
#include "ControleToken.h"
#include "Consulta.h"
#include "Documento.h"
#include "EditorCamadas.h"
#include "FrmVTT.h"
#include "GatilhosQuadro.h"
#include "Ligacoes.h"
#include "Listas.h"
#include "MapaVTT.h"
#include "Mensagem.h"
#include "PecasQuadro.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosRolagem.h"
#include "Tags.h"

#include <QGraphicsEllipseItem>
#include <QGraphicsItem>
#include <QGraphicsSimpleTextItem>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>
#include "Tags.h"

namespace EventosVTT {

namespace {

// Gives the flow its own list of the row's cells, so a switch-off written to the grid afterwards
// does not change it.
QStringList linhaEventos(int e)
{
    const TGradeCamada &g = EstadoQuadro().GridEventos;
    QStringList l;
    for (int c = 0; c < g.Colunas(); ++c)
        l << g.Celula(e, c);
    return l;
}

void avisoEventos(TFrmVTT &f, const QString &texto)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Evento (") + texto + QLatin1Char(')'));
    f.Avisa(texto, TFrmVTT::TAviso::OK);
}

// The campaign's player characters, as the players panel lists them.
QStringList jogadoresEventos()
{
    QStringList ids;
    // Without a valid campaign id no query is made and the list stays empty. The id goes into the
    // condition as a number, not as the session's text.
    if (const auto cmp = Uteis::IdValido(Sessao().vID_CMP)) {
        Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                QStringLiteral("ID"),
                                                QStringLiteral("TP = 'PDJ' and ID_CMP = ") + QString::number(*cmp),
                                                QString()));
        while (r.next())
            ids << r.value(u"ID");
    }
    return ids;
}

// SetEventos on the receiving board reads the number back as the word after OFF, so n has to be
// the row index in the layer both sides hold.
QString offEventos(int n)
{
    return ComandosQuadro::Monta({QStringLiteral("EVEN"), QStringLiteral("OFF")}, {QString::number(n)}).Texto();
}

// The plain save for changes made during play: unlike Salva, it names no rows and sends the
// players nothing.
void gravaEventos()
{
    EditorCamadas::GravaCamada(Uteis::Store(Uteis::Doc::Vtt), Uteis::CenaVTT(), 1, EstadoQuadro().GridEventos);
    Uteis::GravaVTT();
}

// The switch-off at the end of a trap's damage or a door opened: the first player's rule
// tells that player's board (a trap) or every board (a door); all players' when all met.
void desligaEventos(TFrmVTT &f, int e, int t, bool porta)
{
    TGradeCamada &g = EstadoQuadro().GridEventos;
    const QString regra = g.Celula(e, ColEvento::Desativa).trimmed();
    QString para;
    // Rule 1 with a trap met by character 12 addresses "-12", that player alone. A door, or a
    // token whose key holds no character, addresses "PDJ", everyone.
    if (regra == QLatin1String("1")) {
        const auto per = PersonagemDaChaveToken(EstadoQuadro().tokens.Linha(t).value(ColToken::TPINI));
        para = porta || !per ? QStringLiteral("PDJ") : QStringLiteral("-") + QString::number(*per);
    } else if (regra == QLatin1String("2") && Eventos::TodosMarcados(g.Celula(e, ColEvento::Dados2), jogadoresEventos())) {
        para = QStringLiteral("PDJ");
    }
    // Any other rule, or rule 2 with somebody still to come, leaves the event active.
    if (para.isEmpty())
        return;
    // This changes the grid in memory only; Armadilha stores it when the flow's step asks for a
    // save.
    g.SetCelula(e, ColEvento::Estado, QStringLiteral("Inativo"));
    f.EnviaCallBack(para, offEventos(e));
}

struct TPainelPergunta {
    QLabel *texto = nullptr;
    QPushButton *sim = nullptr, *nao = nullptr;
};

// The question panel's pieces, made the first time it asks.
TPainelPergunta pergunta(TFrmVTT &f)
{
    // The pieces are found again by object name, so the names given below must match these three;
    // otherwise a second set would be added at the next question.
    QWidget *corpo = f.PPergunta->widget();
    TPainelPergunta p{corpo->findChild<QLabel *>(QStringLiteral("LbPergunta")),
                      corpo->findChild<QPushButton *>(QStringLiteral("BtnSim")),
                      corpo->findChild<QPushButton *>(QStringLiteral("BtnNao"))};
    if (p.texto)
        return p;
    // The panel's body must already have a vertical layout with its first item in place: the text
    // and the buttons go in at positions 1 and 2, below it.
    auto *col = qobject_cast<QVBoxLayout *>(corpo->layout());
    p.texto = new QLabel;
    p.texto->setObjectName(QStringLiteral("LbPergunta"));
    p.texto->setWordWrap(true);
    auto *botoes = new QWidget;
    auto *linha = new QHBoxLayout(botoes);
    linha->setContentsMargins(0, 0, 0, 0);
    p.sim = new QPushButton(QStringLiteral("Sim"));
    p.sim->setObjectName(QStringLiteral("BtnSim"));
    p.nao = new QPushButton(QStringLiteral("Não"));
    p.nao->setObjectName(QStringLiteral("BtnNao"));
    linha->addWidget(p.sim);
    linha->addWidget(p.nao);
    col->insertWidget(1, p.texto);
    col->insertWidget(2, botoes);
    // Connected only when the buttons are made, so one click gives one answer however often the
    // panel has been shown.
    QObject::connect(p.sim, &QPushButton::clicked, &f, [&f] { BtnSimClick(f); });
    QObject::connect(p.nao, &QPushButton::clicked, &f, [&f] { BtnNaoClick(f); });
    return p;
}

// The tracker's name for the token: its row found by GRID becomes current (GridClick).
QString nomeEventos(int t)
{
    const QStringList tok = EstadoQuadro().tokens.Linha(t);
    if (TabuleiroUi::Fontes().SelecionaINI)
        TabuleiroUi::Fontes().SelecionaINI(tok.value(ColToken::GRID));
    // The tracker's callbacks can be unset, so each is tested before its call. Without a tracker,
    // or with an empty cell, the token's own name on the board is used.
    const TVizinhosRolagem &v = VizinhosRolagem();
    const QString nome = v.rastreador.existe && v.rastreador.existe() && v.rastreador.celula ? v.rastreador.celula(1)
                                                                                             : QString();
    return nome.isEmpty() ? tok.value(ColToken::NOME) : nome;
}

// A layer cell in squares ("1,5" or "1.5"); 0 when it is no number.
double quadradosEventos(const QString &celula)
{
    QString t = celula.trimmed();
    // A comma counts as the decimal point, so "1,5" gives 1.5. "1.234,5" turns into "1.234.5",
    // which is no number and gives 0.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

void removeEventos(TFrmVTT &f, const QString &nome)
{
    if (QGraphicsItem *i = f.Itens().Acha(nome)) {
        // The name leaves the registry before the item is deleted, so a later Acha cannot return a
        // dead pointer. The delete also takes the item out of its scene.
        f.Itens().Remove(nome);
        delete i;
    }
}

// A green label of the master's board, half a square high.
void rotuloEventos(TFrmVTT &f, const QString &nome, const QString &texto, QPointF em, double grade)
{
    auto *r = new QGraphicsSimpleTextItem(texto, f.Fundo());
    QFont fonte = r->font();
    // A grid of 50 pixels gives a 25 pixel font; a grid of 8 would give 4, which is raised to 6 so
    // the label stays readable.
    fonte.setPixelSize(qMax(6, int(grade / 2)));
    r->setFont(fonte);
    r->setBrush(QColor(0, 255, 0));
    r->setPos(em);
    r->setData(0, nome);
    r->setVisible(!EstadoQuadro().vTransmitir);
    f.Itens().Registra(nome, r);
}

}

// One object for the whole program, made on first use. Rolar starts empty, and Armadilha tests it
// before the call.
TVizinhosEventos &Vizinhos()
{
    static TVizinhosEventos v;
    return v;
}

// Built once, so the event and token it remembers last from one step to the next, while the user
// reads a question or rolls dice.
Eventos::TFluxo &Fluxo()
{
    static Eventos::TFluxo f(&VizinhosRolagem().estadoMesa);
    return f;
}

void Armadilha(TFrmVTT &f, int e, int t)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Armadilha"));
    Eventos::TFluxo &fl = Fluxo();
    if (e == -2 && t == -2) {
        e = fl.evento;
        t = fl.token;
    }
    // The remembered pair is checked too, since rows or tokens may have gone between the question
    // and its answer.
    if (e < 0 || t < 0 || e >= EstadoQuadro().GridEventos.Linhas() || t >= EstadoQuadro().tokens.Tamanho())
        return;
    const QStringList linha = linhaEventos(e);
    const bool porta = linha.value(ColEvento::Tipo).trimmed() == QLatin1String("3");
    // nomeEventos also moves the tracker to the token's row where that callback is set, so this
    // argument has an effect beyond the name.
    const Eventos::TPasso p = fl.Armadilha(e, t, linha, nomeEventos(t));
    // The switch-off comes before the save, so the stored grid already has the event inactive.
    if (p.desliga)
        desligaEventos(f, e, t, porta);
    if (p.grava)
        gravaEventos();
    switch (p.tipo) {
    case Eventos::TPasso::Pergunta: {
        const TPainelPergunta q = pergunta(f);
        q.texto->setText(p.texto);
        // 300 by 150 at least, whole: the panel is made without a height of its own.
        f.PPergunta->widget()->adjustSize();
        f.PPergunta->resize(300, qMax(150, f.PPergunta->widget()->sizeHint().height() + 2 * f.PPergunta->frameWidth()));
        // Centred for a panel of 300 by 150: in a window of 1000 by 700 it lands at 350, 275. A
        // taller panel grows downwards from there.
        f.PPergunta->move(f.width() / 2 - 150, f.height() / 2 - 75);
        f.PPergunta->show();
        f.PPergunta->raise();
        break;
    }
    case Eventos::TPasso::Rolagem: {
        TSessao &s = Sessao();
        // The session is prepared before Rolar runs, so the form it opens finds this one among the
        // callers and FormReady already false.
        s.CallingFormName = Uteis::ListInsertSorted(QStringLiteral("FrmVTT"), s.CallingFormName);
        s.FormReady = false;
        if (Vizinhos().Rolar)
            Vizinhos().Rolar();
        break;
    }
    case Eventos::TPasso::Fim:
        // The master gives the token back from the players panel in control mode.
        f.PPergunta->hide();
        f.BtnPlays->setProperty("Tag", 1);
        // The button's tag and the selected token are set before GetPlays, so both are in place
        // when it runs.
        f.TokenSelecionado = t;
        f.GetPlays(EstadoQuadro().tokens.Linha(t).value(ColToken::CONTROLE));
        break;
    // No window changes, though a switch-off or a save above may have taken place.
    case Eventos::TPasso::Nada: break;
    }
}

void BtnSimClick(TFrmVTT &f)
{
    f.PPergunta->hide();
    // The flow moves on only if the answer changed its state. Running Armadilha on an unchanged
    // state would repeat the step just answered and could put the same question up again.
    const int antes = Fluxo().Estado();
    Fluxo().Sim();
    if (Fluxo().Estado() != antes)
        Armadilha(f, -2, -2);
}

void BtnNaoClick(TFrmVTT &f)
{
    f.PPergunta->hide();
    const int antes = Fluxo().Estado();
    // Same path as the other button; which step follows depends on the state that Nao leaves.
    Fluxo().Nao();
    if (Fluxo().Estado() != antes)
        Armadilha(f, -2, -2);
}

QString Valor(const QString &controle)
{
    // The remembered event may be unset or beyond the end of the grid, and then the form reads an
    // empty value.
    const int e = Fluxo().evento;
    if (e < 0 || e >= EstadoQuadro().GridEventos.Linhas())
        return QString();
    return Eventos::TFluxo::Valor(linhaEventos(e), controle);
}

void GetEventos(TFrmVTT &f)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.GetEventos"));
    // The grid is filled first because MontaEventos draws from it alone and does not look at the
    // store.
    EditorCamadas::LeCamada(Uteis::Store(Uteis::Doc::Vtt), Cena::Secao(QStringLiteral("Even"), Uteis::CenaVTT()),
                            EstadoQuadro().GridEventos);
    MontaEventos(f);
}

void MontaEventos(TFrmVTT &f)
{
    TEstadoQuadro &q = EstadoQuadro();
    for (int i = 0; i < 1000; ++i) {
        const QString n = QString::number(i);
        if (!f.Itens().Acha(NomeQuadro::Evento(i)) && !f.Itens().Acha(NomeQuadro::Chegada(i)))
            break;
        // The labels and the arrival mark hang from the background, not from the area, so deleting
        // the area would leave them on the board; each is removed by its own name.
        for (const QString &nome : {NomeQuadro::Evento(i), NomeQuadro::Chegada(i), QStringLiteral("LabEvn") + n,
                                    QStringLiteral("LabFim") + n})
            removeEventos(f, nome);
    }
    const TGradeCamada &g = q.GridEventos;
    const bool mestre = Sessao().vMestre;
    const double grade = q.vGrade;
    q.vEventos.clear();
    for (int r = 0; r < g.Linhas(); ++r) {
        const double w = quadradosEventos(g.Celula(r, ColEvento::Largura));
        const double h = quadradosEventos(g.Celula(r, ColEvento::Altura));
        const double x = quadradosEventos(g.Celula(r, ColEvento::X));
        const double y = quadradosEventos(g.Celula(r, ColEvento::Y));
        // Only the players' boards get this table. It is in squares, not pixels, as left, right,
        // top, bottom: x 2 and width 1,5 give 2 and 3.5. An entry's index is its row number.
        if (!mestre)
            q.vEventos.append({float(x), float(x + w), float(y), float(y + h)});
        Mapa::TForma forma;
        forma.valida = true;
        forma.nome = NomeQuadro::Evento(r);
        forma.tag = r;
        // Only "2" selects the second shape; an empty or unknown cell counts as 1.
        forma.forma = g.Celula(r, ColEvento::Forma).trimmed() == QLatin1String("2") ? 2 : 1;
        // Squares to pixels: with a grid of 50, x 1.5 and width 2 become 75 and 100.
        forma.geometria = QRectF(x * grade, y * grade, w * grade, h * grade);
        // The same parser serves the rotation, so a comma is accepted and text that is no number
        // means no turn.
        forma.rotacao = quadradosEventos(g.Celula(r, ColEvento::Rotacao));
        // Players never see an event; the master's window broadcast shows none either.
        forma.preenchimento = mestre && !q.vTransmitir ? 0x6000FF00u : 0u;
        forma.objetoMouseDown = mestre;
        auto *area = new TFormaVTT(forma, f, f.Fundo());
        // On the master's board the areas take the mouse only while the events panel is shown, so
        // they don't block the board otherwise. isVisibleTo asks about the panel relative to this
        // window, even when the window itself is not on screen.
        area->setEnabled(!mestre || f.PENP->isVisibleTo(&f));
        f.Itens().Registra(forma.nome, area);
        // Labels and the arrival mark are for portals on the master's board.
        if (!mestre || g.Celula(r, ColEvento::Tipo).trimmed() != QLatin1String("2"))
            continue;
        const QString n = QString::number(r);
        rotuloEventos(f, QStringLiteral("LabEvn") + n, QStringLiteral("E") + n, forma.geometria.topLeft(), grade);
        // The destination is in squares like the other cells and is scaled once here, for both the
        // ellipse and its label.
        const QPointF chegada = Gatilhos::DestinoPortal(g.Celula(r, ColEvento::Dados1)) * grade;
        auto *fim = new QGraphicsEllipseItem(0, 0, grade, grade, f.Fundo());
        fim->setPos(chegada);
        fim->setBrush(QColor(0, 255, 0, 96));
        fim->setData(0, NomeQuadro::Chegada(r));
        fim->setVisible(!q.vTransmitir);
        f.Itens().Registra(NomeQuadro::Chegada(r), fim);
        rotuloEventos(f, QStringLiteral("LabFim") + n, QStringLiteral("S") + n, chegada, grade);
    }
}

bool Remove(TFrmVTT &f, int r)
{
    TEstadoQuadro &q = EstadoQuadro();
    if (r < 0 || r >= q.GridEventos.Linhas())
        return false;
    // The areas after it take their new numbers with the rows.
    q.GridEventos.Apaga(r);
    MontaEventos(f);
    if (Sessao().vVTTAberto)
        Salva(f);
    // True says the row has left the grid; a failed save is reported by Salva, not by this result.
    return true;
}

// Before a save the unnamed rows get their names; with the panel open an active row's
// met-by list starts again. The players rebuild their layer.
void Salva(TFrmVTT &f)
{
    const bool visivel = f.PENP->isVisibleTo(&f);
    Eventos::PreparaGravacao(EstadoQuadro().GridEventos, visivel);
    EditorCamadas::GravaCamada(Uteis::Store(Uteis::Doc::Vtt), Uteis::CenaVTT(), 1, EstadoQuadro().GridEventos);
    // A failed save stops here, before the players are told to rebuild a layer that was not
    // stored.
    if (!Uteis::GravaVTT())
        return f.Avisa(QStringLiteral("Os Eventos NÃO foram salvos: ") + Uteis::FalhaGravacao(), TFrmVTT::TAviso::Erro);
    // With the panel closed the save is silent: no message goes to the players and no notice to
    // the master.
    if (!visivel)
        return;
    if (Sessao().vVTTAberto) {
        // The message carries no rows, which is why the save has to be finished before it goes
        // out.
        f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QStringLiteral("EVENTOS")}, {}).Texto());
        avisoEventos(f, QStringLiteral("Os eventos foram enviados para os jogadores"));
    } else {
        avisoEventos(f, QStringLiteral("Os Eventos foram Salvos"));
    }
}

void Som(TFrmVTT &f, const QString &nmRep)
{
    const QString base = BuscaTokens::Loja(Shell::LerConfig(QStringLiteral("Loja"), QStringLiteral("Endereco")),
                                           Sessao().vServidor);
    const Eventos::TPedidoSom p = Eventos::PedidoSom(nmRep, base);
    // A name that yields no address is traced and plays nothing; the user sees no error.
    if (p.endereco.isEmpty()) {
        Uteis::Trace(QStringLiteral("TFrmVTT.Som_ForaDaLista"));
        return;
    }
    f.TocaSom(p.endereco, p.vezes);
}

void SetEventos(TFrmVTT &f, const Canal::TComando &c)
{
    // The fields after the head words, whether or not a dispatcher marked the head.
    const QStringList w = c.Palavras();
    const int off = w.indexOf(QStringLiteral("OFF")), eop = w.indexOf(QStringLiteral("EOP"));
    TEstadoQuadro &q = EstadoQuadro();
    // For the words EVEN, OFF, 3 the index is 1, the word before it matches and the row is 3. With
    // OFF in first place, value(-1) gives an empty string and the test fails.
    if (off >= 0 && w.value(off - 1) == QLatin1String("EVEN")) {
        bool ok = false;
        const int n = w.value(off + 1).trimmed().toInt(&ok);
        if (!ok || n < 0 || n >= q.GridEventos.Linhas())
            return;
        // The row stays in the grid and only its state changes, so the numbers of the events after
        // it still match later messages.
        q.GridEventos.SetCelula(n, ColEvento::Estado, QStringLiteral("Inativo"));
        const QString nome = NomeQuadro::Evento(n);
        QGraphicsItem *i = f.Itens().Acha(nome);
        f.Itens().Remove(nome);
        // The area may already be gone; deleting a null pointer does nothing.
        delete i;
        return;
    }
    // Only the master's board handles a meeting. The word after EOP is the event's row, the next
    // one the character's id.
    if (eop < 0 || w.value(eop - 1) != QLatin1String("EVEN") || !Sessao().vMestre)
        return;
    const QString id = w.value(eop + 2).trimmed();
    // A character without a token on this board gives a negative index, and Encontro is told so
    // through its t >= 0 argument.
    const int t = q.tokens.GetToken(QStringLiteral("PDJ_") + id, QString());
    // The dispatcher let only the character's owner through.
    const Eventos::TEncontro e = Eventos::Encontro(q.GridEventos, w.value(eop + 1), id, true, t >= 0, jogadoresEventos());
    if (e.ignora) {
        Uteis::Trace(QStringLiteral("TFrmVTT.SetEventos_Ignorado"));
        return;
    }
    f.TokenSelecionado = t;
    f.Pecas().Posiciona(f, t);
    f.GetPlays(q.GridEventos.Celula(e.linha, ColEvento::Dados2));
    // Hidden after GetPlays, so the panels end up closed whatever it did to them.
    f.PPlays->hide();
    f.Popup->hide();
    if (e.desativa)
        f.EnviaCallBack(QStringLiteral("PDJ"), offEventos(e.linha));
    // Saved for every meeting that was not ignored, before the sound, the notice and the flow.
    gravaEventos();
    if (!e.som.isEmpty())
        Som(f, e.som + QLatin1Char('|') + QString::number(e.repeticoes) + QLatin1Char('|'));
    if (!e.mensagem.isEmpty())
        avisoEventos(f, e.mensagem);
    // State 0 ends with the sound and the notice. Otherwise Inicia comes first, since the later
    // steps started by the buttons read the event and token back from the flow.
    if (e.estado > 0) {
        Fluxo().Inicia(e.linha, t, e.estado);
        Armadilha(f, e.linha, t);
    }
}

}

// The board calls these through TPecasMapa; the work is done by the functions above.
void TPecasMapa::Som(TFrmVTT &f, const QString &nmRep) { EventosVTT::Som(f, nmRep); }
void TPecasMapa::SetEventos(TFrmVTT &f, const Canal::TComando &comando) { EventosVTT::SetEventos(f, comando); }
void TPecasMapa::GetEventos(TFrmVTT &f) { EventosVTT::GetEventos(f); }

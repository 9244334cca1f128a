/*
 * Turns a player's drag into the effects of what the token runs into. Arrasto sweeps the line
 * between two pointer samples and hands each crossing, in order, to OpenNevoa, Evento or Parede; a
 * wall or a triggered event closes the drag and drops the rest of the sweep. An opened fog is
 * recorded in three places: its flag in vNevoas, the Abertas list and the character's saved key,
 * and FechaAbertas takes it back out of them. The wall index behind the sweep is cached and
 * rebuilt only when walls or square size change.
 */
#include "GatilhosVTT.h"

#include "FrmVTT.h"
#include "GatilhosQuadro.h"
#include "ItemToken.h"
#include "Listas.h"
#include "MarcasVTT.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QGraphicsItem>
#include <QTimer>

namespace GatilhosVTT {

namespace {

// The wall index with the square size it was built for. It starts dirty, so the first use builds
// it.
struct TParedesGatilhos {
    Gatilhos::TIndiceParedes indice;
    bool sujo = true;
    double grade = 0;
};

TParedesGatilhos &paredesGatilhos()
{
    static TParedesGatilhos p;
    return p;
}

const Gatilhos::TIndiceParedes &indiceGatilhos(TFrmVTT &f)
{
    TParedesGatilhos &p = paredesGatilhos();
    const double g = f.Estado().vGrade;
    // A zoom stales the index as much as a moved wall does: going from 40 to 80 pixels a square
    // rebuilds it with no wall touched.
    if (p.sujo || p.grade != g) {
        p.indice.Monta(f.Estado().GridParedes, g);
        p.sujo = false;
        p.grade = g;
    }
    return p.indice;
}

// Decides in AutoVer whether a covered creature is faded rather than hidden.
bool doTrackerGatilhos()
{
    return Uteis::ListContains(QStringLiteral("FrmINI"), Sessao().CallingFormName, true, true, true);
}

// Only a player dragging a token he may move.
bool arrastandoGatilhos(TFrmVTT &f)
{
    return Sessao().vPDJ && f.Estado().vMoveToken;
}

// The rows opened with `linhas`: hidden, marked, their creatures shown, and the player's
// key saved alone.
void abreGatilhos(TFrmVTT &f, const QVector<int> &linhas)
{
    if (linhas.isEmpty())
        return;
    TEstadoQuadro &q = f.Estado();
    const QString secao = QStringLiteral("FOpen") + Uteis::CenaVTT(), id = Sessao().vID_PER;
    QString lista = Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), secao, id);
    for (const int j : linhas) {
        if (QGraphicsItem *n = f.Itens().Acha(NomeQuadro::Nevoa(j)))
            n->hide();
        // Arrasto reads this flag to skip a fog that an earlier crossing of the same sweep already
        // opened. Rows are not checked here, so they must be valid indexes of vNevoas, as those
        // from GrupoNevoa are.
        q.vNevoas[j][6] = 1;
        AutoVer(f, j, true);
    }
    lista = Gatilhos::AbreNaLista(lista, linhas);
    // The saved key may hold rows from before; this list is what FechaAbertas goes by when it
    // undoes.
    Abertas() = Gatilhos::AbreNaLista(Abertas(), linhas);
    // Without a character there is no key to write, so the fog is open on this board alone.
    if (id.isEmpty())
        return;
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), secao, id, lista);
    // A refusal keeps the fog open on this copy only.
    Uteis::GravaVTT();
}

}

// Row numbers separated by commas, such as "3,7", kept in memory for the life of the program.
QString &Abertas()
{
    static QString a;
    return a;
}

// Only marks the index: many wall edits in a row cost one rebuild, at the next sweep.
void ParedesMudaram() { paredesGatilhos().sujo = true; }

void FechaAbertas(TFrmVTT &f)
{
    if (Abertas().trimmed().isEmpty())
        return;
    TEstadoQuadro &q = f.Estado();
    const QString secao = QStringLiteral("FOpen") + Uteis::CenaVTT(), id = Sessao().vID_PER.trimmed();
    QString lista = id.isEmpty() ? QString() : Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), secao, id);
    for (const QString &e : Abertas().split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int j = e.trimmed().toInt(&ok);
        if (!ok)
            continue;
        if (QGraphicsItem *n = f.Itens().Acha(NomeQuadro::Nevoa(j)))
            n->show();
        // Only rows in Abertas come off the key: with "2,5,9" saved and "5" in Abertas, "2,9" is
        // written back.
        lista = Uteis::ListRemove(QString::number(j), lista);
        // A row past the end of vNevoas still leaves the saved list; only the flag needs a valid
        // index, and AutoVer checks its own.
        if (j >= 0 && j < q.vNevoas.size())
            q.vNevoas[j][6] = 0;
        AutoVer(f, j, false);
    }
    Abertas().clear();
    if (id.isEmpty())
        return;
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), secao, id, lista);
    Uteis::GravaVTT();
}

// Opens the whole group of the touched row, and only during a player's drag with a token selected.
void OpenNevoa(TFrmVTT &f, int tocada)
{
    TEstadoQuadro &q = f.Estado();
    if (!arrastandoGatilhos(f) || q.vNevoas.isEmpty() || f.Entrada().vTokenSel < 0)
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.OpenNevoa"));
    abreGatilhos(f, Gatilhos::GrupoNevoa(q.vNevoas, tocada));
}

void Parede(TFrmVTT &f, int t)
{
    TEstadoQuadro &q = f.Estado();
    if (!arrastandoGatilhos(f) || t < 0)
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.Parede"));
    // Until the release gives them back (HabilitaTudo), a press goes to the board.
    for (const QString &nome : f.Itens().Nomes(QStringLiteral("Tok")))
        if (QGraphicsItem *i = f.Itens().Acha(nome))
            i->setEnabled(false);
    const Movimento::TTrilha &trilha = f.Entrada().vTrilha;
    const int u = trilha.Ultimo(t);
    if (u >= 0) {
        // Back where it last stood, on a square on this side of the wall: the snap that
        // follows keeps it there.
        IQuadroEntrada &e = f.LadoEntrada();
        // The trail is kept in squares, so a last point at x = 3 with squares of 40 pixels is 120
        // on the board.
        const QPointF onde(trilha.Pontos()[u].x * q.vGrade, trilha.Pontos()[u].y * q.vGrade);
        const QStringList d = e.DeslocamentoGrade();
        const QPointF ajustado = Movimento::Ajusta(onde, q.vGrade, e.ComGrade(), d.value(0), d.value(1));
        e.MoveToken(t, e.ComGrade() ? Gatilhos::ParadaAntesDaParede(indiceGatilhos(f), onde, ajustado, e.Token(t).size(), q.vGrade)
                                    : onde);
    }
    // Outside the test above: the drag ends even when the trail holds no point for the token.
    f.Entrada().EncerraArrasto();
}

// The order matters: the token is placed, the drag closed, and only then are control, event row,
// commands, sound, fog and message dealt with. False means the drag goes on.
bool Evento(TFrmVTT &f, int t, int linha)
{
    TEstadoQuadro &q = f.Estado();
    if (!arrastandoGatilhos(f) || q.vEventos.isEmpty() || t < 0 || linha < 0 || linha >= q.GridEventos.Linhas())
        return false;
    QStringList l;
    for (int c = 0; c < ColEvento::Total; ++c)
        l << q.GridEventos.Celula(linha, c);
    const Gatilhos::TDisparo d = Gatilhos::Dispara(l, linha, Sessao().vID_PER, f.Entrada().vRepete);
    // Done before the test for an ignored event, which may also switch its area off.
    if (d.desativaArea)
        if (QGraphicsItem *e = f.Itens().Acha(NomeQuadro::Evento(linha)))
            e->setEnabled(false);
    if (d.ignora)
        return false;
    Uteis::Trace(QStringLiteral("TFrmVTT.Evento"));
    // Where the token ends: a trap takes its last step back, a portal sends it to its
    // landing (the jump itself counts no movement).
    Movimento::TTrilha &trilha = f.Entrada().vTrilha;
    // A portal with no square size cannot be placed, so it runs as an event that moves nothing.
    const bool portal = d.tipo == QLatin1String("2") && q.vGrade > 0;
    QPointF canto;
    if (d.tipo == QLatin1String("1")) {
        trilha.RemovePonto(trilha.Ultimo(t));
    } else if (portal) {
        const QPointF destino = Gatilhos::DestinoPortal(l.value(ColEvento::Dados1));
        // The landing is given in squares: (5, 3) with squares of 40 pixels puts the corner at
        // (200, 120).
        canto = QPointF(destino.x() * q.vGrade, destino.y() * q.vGrade);
        f.LadoEntrada().MoveToken(t, canto);
        Movimento::TPonto p;
        p.x = float(destino.x());
        p.y = float(destino.y());
        p.tipo = -1;
        p.token = float(t);
        trilha.TrocaPonto(trilha.Ultimo(t), p);
        f.Posiciona(QString(), QString(), t);
    }
    // Snapped, stored, counted and shared while the player still controls the token: the
    // others' boards take no place for a token its sender may not move.
    f.Entrada().EncerraArrasto();
    f.LadoEntrada().HabilitaTudo();
    TTokensVTT &tk = q.tokens;
    if (d.tiraControle) {
        // Empties the whole cell, so every character listed there loses the token, not just this
        // one.
        tk.SetCampo(t, ColToken::CONTROLE, QString());
        f.Pecas().AtualizaToken(f, t);
    }
    // The next trigger of this row hands these two cells back to Dispara, which decides from them.
    q.GridEventos.SetCelula(linha, ColEvento::Dados2, d.encontrados);
    q.GridEventos.SetCelula(linha, ColEvento::Estado, d.estado);
    for (const Gatilhos::TComandoEvento &e : d.envios)
        f.EnviaCallBack(e.para, e.comando);
    if (!d.som.isEmpty()) {
        f.Entrada().vRepete = d.repeticoes;
        f.Pecas().Som(f, d.som + QLatin1Char('|') + QString::number(d.repeticoes) + QLatin1Char('|'));
        f.TPlay->start();
    }
    if (portal) {
        // The sweep covered the pointer's path, not the landing, so the fog there is looked for
        // now. It is opened directly because OpenNevoa asks for a drag, and this one has ended.
        const int n = Gatilhos::NevoaNoDestino(q.vNevoas, canto.x(), canto.y(), f.LadoEntrada().Token(t).width(), q.vGrade);
        if (n >= 0)
            abreGatilhos(f, Gatilhos::GrupoNevoa(q.vNevoas, n));
    }
    if (!d.mensagem.isEmpty()) {
        if (f.alerta)
            f.alerta(d.mensagem);
        else if (Mensagem)
            Mensagem->OK(d.mensagem);
    }
    return true;
}

// Characters and allies are left alone; the other tokens count as covered by their centre, so one
// that merely overlaps the fog is not touched.
void AutoVer(TFrmVTT &f, int linha, bool mostra)
{
    TEstadoQuadro &q = f.Estado();
    if (linha < 0 || linha >= q.vNevoas.size() || q.vNevoas[linha][7] == 0)
        return;
    TTokensVTT &tk = q.tokens;
    for (int i = 0; i < tk.Tamanho(); ++i) {
        const QStringList l = tk.Linha(i);
        const QString ali = l.value(ColToken::ALI);
        QGraphicsItem *item = TokensVisuais::Item(f, i);
        if (ali == QLatin1String("PDJ") || ali == QLatin1String("ALI") || !item)
            continue;
        if (!Gatilhos::DentroEstrito(f.LadoEntrada().Token(i).center(), q.vNevoas[linha]))
            continue;
        if (mostra) {
            item->setVisible(true);
            continue;
        }
        // Whoever runs the tracker or controls the creature keeps it at 40 % and the row is saved
        // as not visible; for others the item is just hidden on this board. The control list
        // separates ids with dots, so "12.15" becomes "12,15" for the search.
        if (doTrackerGatilhos() ||
            Uteis::ListContains(Sessao().vID_PER, QString(l.value(ColToken::CONTROLE)).replace(QLatin1Char('.'), QLatin1Char(',')),
                                true, true, true)) {
            item->setOpacity(0.4);
            tk.SetCampo(i, ColToken::VISIVEL, QStringLiteral("N"));
            if (MarcasVTT::Vizinhos().ListarINI)
                MarcasVTT::Vizinhos().ListarINI(l.value(ColToken::GRID), QStringLiteral("N"));
            tk.GravaToken(i);
        } else {
            item->hide();
        }
    }
}

// True lets the drag go on, also when there was nothing to sweep.
bool Arrasto(TFrmVTT &f, int t, const QPointF &de, const QPointF &ate)
{
    TEstadoQuadro &q = f.Estado();
    if (!arrastandoGatilhos(f) || t < 0 || de == ate)
        return true;
    QVector<QRectF> eventos;
    eventos.reserve(q.vEventos.size());
    // An event row holds left, right, top, bottom in squares: {2, 4, 1, 3} at 40 pixels runs from
    // (80, 40) to (160, 120).
    for (const auto &e : q.vEventos)
        eventos << QRectF(QPointF(e[0] * q.vGrade, e[2] * q.vGrade), QPointF(e[1] * q.vGrade, e[3] * q.vGrade));
    const QVector<Gatilhos::TCruzamento> cruza = Gatilhos::Varre(QLineF(de, ate), indiceGatilhos(f), q.vNevoas, eventos);
    for (const Gatilhos::TCruzamento &c : cruza) {
        switch (c.camada) {
        case Gatilhos::TCamada::Nevoa:
            // A fog of the same group may have opened with an earlier one.
            if (q.vNevoas[c.linha][6] == 0)
                OpenNevoa(f, c.linha);
            break;
        case Gatilhos::TCamada::Evento:
            // An ignored event returns false and the sweep goes on to the next crossing.
            if (Evento(f, t, c.linha))
                return false;
            break;
        case Gatilhos::TCamada::Parede:
            Parede(f, t);
            return false;
        }
    }
    return true;
}

}

#include "LinhaEventosVTT.h"

#include "EstadoQuadro.h"
#include "FrmVTT.h"
#include "MarcasQuadro.h"
#include "Sessao.h"
#include "Trace.h"

#include <QGraphicsItem>
#include <QScopedValueRollback>
#include <QTableWidget>
#include <QScrollArea>

namespace LinhaEventosVTT {

TVizinhosLinhaEventos &Vizinhos()
{
    static TVizinhosLinhaEventos v;
    return v;
}

void EmFrente(TFrmVTT &f, const QString &nome)
{
    QGraphicsItem *i = f.Itens().Acha(nome);
    if (!i)
        return;
    i->setEnabled(true);
    double topo = i->zValue();
    for (const QString &o : f.Itens().Nomes(nome.left(3)))
        if (QGraphicsItem *x = f.Itens().Acha(o); x && x != i)
            topo = qMax(topo, x->zValue() + 0.001);
    i->setZValue(topo);
}

void GridEventosCellClick(TFrmVTT &f, int linha)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.GridEventosCellClick"));
    TEstadoQuadro &q = f.Estado();
    if (linha < 0 || q.GridEventos.Linhas() == 0) {
        f.Avisa(QStringLiteral("Adicione um Evento"), TFrmVTT::TAviso::Alerta);
        return;
    }
    if (linha >= q.GridEventos.Linhas())
        return;
    q.vLinha = linha;
    if (Vizinhos().PreencheCaixas) {
        const QScopedValueRollback montando(Sessao().vMontando, true);
        Vizinhos().PreencheCaixas(f, linha);
    }
    if (auto *g = f.PENP->findChild<QTableWidget *>(QStringLiteral("GridEventos")); g && linha < g->rowCount())
        g->selectRow(linha);
    EmFrente(f, NomeQuadro::Evento(linha));
    EmFrente(f, NomeQuadro::Chegada(linha));
    // The board centred on the area, as for a fog area.
    if (QGraphicsItem *i = f.Itens().Acha(NomeQuadro::Evento(linha))) {
        IQuadroEntrada &e = f.LadoEntrada();
        const QPointF centro = q.ParaQuadro(f.Fundo()->mapRectFromItem(i, i->boundingRect()).center());
        e.SetPosicaoMapa(Marcas::Centro(q.vLimite, QSizeF(f.size()), e.TamanhoMapa(), centro, f.AlturaBarra()));
    }
    // The players who met it, beside the editor (a press while adding an object has the
    // editor hidden: no panel to stand by, and the token prompt would be wrong there).
    if (f.PENP->isVisibleTo(&f))
        f.GetPlays(q.GridEventos.Celula(linha, ColEvento::Dados2));
}

}

#pragma once
// What a player's dragged token meets on the board, without a window: the fog it opens
// (with its whole group), the event it triggers and what that trigger sends, plays and
// shows, the fog a portal lands in, the creatures a fog hides, and the swept test that
// finds, between two drag samples, every wall, fog and event area the token's path
// crosses, in path order.
//
//   Gatilhos::TIndiceParedes paredes;
//   paredes.Monta(EstadoQuadro().GridParedes, grade);           // after each wall change
//   for (const Gatilhos::TCruzamento &c : Gatilhos::Varre(de, ate, paredes, nevoas, eventos))
//       ...                                                     // in path order; a wall ends it

#include "EstadoQuadro.h"

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

namespace Gatilhos {

// The rows of the fog table (vNevoas) that open with row `tocada`: those of its group and
// the row whose id is `tocada`, in ascending order. Empty for a row that is no fog.
QVector<int> GrupoNevoa(const QVector<std::array<float, 8>> &nevoas, int tocada);
// The player's opened list with these rows added (ascending, no duplicates).
QString AbreNaLista(const QString &lista, const QVector<int> &linhas);

// The repeat choice of an event (0..6: 1x, 2x, 3x, 5x, 10x, 20x, 99x) as the number of
// repeats after the first play; any other choice keeps `anterior`.
int Repeticoes(const QString &escolha, int anterior);

// A portal's destination in squares from its data ("x;y;"); a missing or unreadable
// number counts as 1.
QPointF DestinoPortal(const QString &dados);
// The fog row not yet opened at a portal's destination corner (X, Y, board pixels) for a
// token `largura` pixels wide at square size `grade`: four passes, each only when the
// ones before found nothing, the last row passing winning; -1 for none.
int NevoaNoDestino(const QVector<std::array<float, 8>> &nevoas, double x, double y, double largura, double grade);

// A token centre strictly inside a fog's edges (board pixels).
bool DentroEstrito(const QPointF &centro, const std::array<float, 8> &nevoa);

// What one event trigger does, worked out from its grid row and the player.
struct TComandoEvento {
    QString para, comando;
};
struct TDisparo {
    // Nothing happens (inactive, or this player already met an event that switches off).
    bool ignora = true;
    // The area takes no more pointer on this copy.
    bool desativaArea = false;
    // The drag ends; the token's control is taken away.
    bool encerraArrasto = false;
    bool tiraControle = false;
    // The row's new state and met-by list.
    QString estado, encontrados;
    QList<TComandoEvento> envios;
    // The sound, when there is one: its name and repeats.
    QString som;
    int repeticoes = 0;
    // Kind: "1" trap (the last trail point dropped), "2" portal, "3" door, "0" message.
    QString tipo;
    // The message shown to this player ("" for none).
    QString mensagem;
};
TDisparo Dispara(const QStringList &linha, int indiceLinha, const QString &idPer, int repeticoesAntes);

// The walls' sides: each wall row's rectangle (width, height, X, Y in squares, turned by
// its rotation about its centre) as four segments, in a uniform grid of cells.
class TIndiceParedes {
public:
    void Monta(const TGradeCamada &paredes, double grade);
    int Segmentos() const { return int(m_segmentos.size()); }
    // The first wall the segment crosses: its row and the fraction of the way (0..1)
    // where it meets it; row -1 when it crosses none.
    std::pair<int, double> Primeira(const QLineF &caminho) const;

private:
    struct TLado {
        QLineF linha;
        int parede;
    };
    QVector<TLado> m_segmentos;
    QVector<QVector<int>> m_celulas;
    QRectF m_limites;
    double m_celula = 64;
    int m_colunas = 0, m_linhas = 0;
    mutable QVector<int> m_visto;
    mutable int m_marca = 0;
    int celula(double x, double y) const;
};

// One crossing of a drag segment: a wall (stops the token), a fog (opens) or an event
// area (triggers), the row, and the fraction of the way where the path enters it.
enum class TCamada { Parede, Nevoa, Evento };
struct TCruzamento {
    TCamada camada;
    int linha;
    double em;
};
// Every area the segment enters and the first wall it meets, in path order, ending at
// that wall. Fog rows already opened are skipped; event areas in board pixels.
QVector<TCruzamento> Varre(const QLineF &caminho, const TIndiceParedes &paredes,
                           const QVector<std::array<float, 8>> &nevoas, const QVector<QRectF> &eventos);

// Where a token a wall stopped settles (board pixels, top-left corners): `ajustado` is
// `onde`, the last place it stood, snapped to the grid. That square, or the nearest of its
// neighbours, whose token touches no wall and is reached from `onde` without crossing one;
// `onde` itself when none is clear. Snapping alone may lay a token over a wall.
QPointF ParadaAntesDaParede(const TIndiceParedes &paredes, const QPointF &onde, const QPointF &ajustado,
                            const QSizeF &tamanho, double grade);

}

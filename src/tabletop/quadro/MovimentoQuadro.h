#pragma once
// A token's movement on the board without a window: the trail of points of every token's
// turn, what it counts against the token's speed, the ruler's measure, who may drag a
// token, its reach circle, the token menu's buttons and place, and the snap.
//
//   Movimento::TTrilha tr;
//   tr.Move(0, 0, 3, 2, 50);                       // the turn's start, token 3
//   tr.Move(300, 0, 3, 2, 50);                     // a stop six squares on
//   auto c = tr.Conta(3, 50, linha, true, 50);     // c.EdtMov "Mov.(N)   9,00 m"
//
// Points are kept in grid units, so the counts do not depend on the zoom.

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace Movimento {

// One point of the trail: grid units, kind (0 passing, 1 sampled, 2 a stop or the turn's
// start) and the token's index (-1: blanked by an undo).
struct TPonto {
    float x = 0, y = 0, tipo = 0, token = 0;
};

struct TContagem {
    bool temPontos = false;
    double percurso = 0;  // metres along every point
    double contado = 0;   // metres counted against the speed
    double velocidade = 0;
    QString EdtMov, EdtMov2;
    // The band circle: its diameter in board pixels, whether the way of moving sizes it
    // (else it keeps its size) and whether it shows (a diameter of 0 or below hides it).
    bool dimensiona = false;
    double diametro = 0;
    bool mostraCirculo() const { return dimensiona && diametro > 0; }
};

// The class prefix of a counted distance c against speed s ("Mov.(A)   " … "Mov.(EX)   ").
QString Prefixo(double c, double s, bool comGrade);
// The speed for the token's way of moving (DESLOCA "T", "E", "V"); 0 for any other; a
// text that is not a number counts as 1.
double Velocidade(const QStringList &linha, bool *valida = nullptr);
// Metres counted on the grid from (dx, dy) squares after `diagonais` diagonal squares of
// the same turn: every second diagonal square counts double; adds to `diagonais`.
double MetrosGrade(double dx, double dy, int &diagonais);

// The tokens that follow token t (itself included) when its UNIR holds a digit, in
// order; `unir` is every token's UNIR. Empty when t is in no group.
QVector<int> Membros(const QStringList &unir, int t);

class TTrilha {
public:
    const QVector<TPonto> &Pontos() const { return m_pontos; }
    void Limpa() { m_pontos.clear(); }
    // Appends (x, y) board pixels at grid size `grade`.
    void Move(double x, double y, int t, int tipo, double grade);
    // Drops token t's points (the others keep their order).
    void ZeraMov(int t);
    // Blanks token t's points (they belong to no token any more).
    void Apaga(int t);
    // Token t's last point (where it last stood legally): its index, -1 for none; that
    // point replaced or dropped (a portal's landing, a trap).
    int Ultimo(int t) const;
    void TrocaPonto(int i, const TPonto &p);
    void RemovePonto(int i);
    // "Volta Último Movimento": token t's latest point cleared, then back over its points to
    // the first checkpoint or stop (kind above 0), the passing ones cleared; cleared points
    // at the end dropped. Where the token goes (grid units) and whether that is a kept point
    // (its PX and PY written); none when the trail holds no point of t.
    struct TVolta {
        QPointF ponto;
        bool grava = false;
    };
    std::optional<TVolta> VoltaUm(int t);
    // "Volta Todo Movimento": every point of t cleared; its earliest point (grid units).
    std::optional<QPointF> VoltaTodo(int t);
    // The counts of token t: path, counted length (the d20 diagonal rule on the grid),
    // class, labels and the band circle for a token `largura` pixels wide.
    TContagem Conta(int t, double grade, const QStringList &linha, bool comGrade, double largura) const;

private:
    QVector<TPonto> m_pontos;
};

// The ruler from a to b (board pixels): its angle snapped to squares, its bar's width,
// its label ("4,5m") counted from the token's rim when started on one (tag 0 or more),
// and whether the label turns to read upright.
struct TRegua {
    double angulo = 0, largura = 0;
    QString rotulo;
    bool virado = false;
};
TRegua Medir(const QPointF &a, const QPointF &b, double grade, int tag, double larguraToken, double anguloAtual = 0);

// Whether the viewer may drag the token: the master always; a player when his character
// id is in CONTROLE (blanks and case ignored; "12,15" and the older "12.15").
bool PodeMover(bool mestre, const QString &id, const QString &controle);
// The reach circle's size around a token: ARMA "4" takes the reach list's metres (6 when
// not a number); any other code K (1 when not a number) K squares plus twice the token.
QSizeF Alcance(const QString &arma, const QString &lista, const QSizeF &token, double grade);

// The token menu's optional buttons for the viewer.
struct TMenuToken {
    bool token = false, visivel = false, umMov = false, allMov = false, movT = false, movE = false,
         movV = false, controle = false, unir = false;
    QString rotuloUnir;
    int Altura() const;
};
// mestre: the viewer is the master; controla: his id is in CONTROLE; temMov: the token
// has trail points.
TMenuToken Menu(bool mestre, bool controla, bool temMov, const QStringList &linha);
// The menu's top-left in window coordinates, opened toward the window's visible side by
// the quadrant of the token's centre; a centre on a half line keeps `atual`.
QPointF PosicaoMenu(const QRectF &tokenJanela, const QSizeF &menu, const QSizeF &janela, const QPointF &atual);

// The snap: on the grid to the nearest square plus the offsets (whole numbers, 0 when
// not a number), in free movement where it was dropped.
QPointF Ajusta(const QPointF &p, double grade, bool comGrade, const QString &left, const QString &top);

}

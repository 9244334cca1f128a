#pragma once
// The board's pointer input without a window: the input state, and what a press, a move
// and a release on the map (board coordinates) or over the window (window coordinates)
// do by the armed tool; the wheel and the pinch; the click marker's ripple; the event
// sound's repeats. Everything it touches outside itself goes through IQuadroEntrada (the
// form, or a fake in tests); the sound through ISomQuadro.
//
//   TEntradaQuadro e(form);
//   e.vModo = 7;                                  // BtnClickClick
//   e.ImgFundoMouseDown({375, 210}, Qt::LeftButton);   // marker, "|VTT|CLICK|12,50|7,00|"
//   e.ImgFundoMouseUp({375, 210});                // vModo back to 0
//
// The view hands it events already mapped (board pixels at the current zoom); a drag
// keeps the pointer (the grab) instead of disabling the pressed piece.

#include "Comando.h"
#include "EstadoQuadro.h"
#include "MovimentoQuadro.h"

#include <QPointF>
#include <functional>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

// The cursors the board shows (SetBoardCursor).
enum class TCursorEntrada { Padrao, Cruz };

class IQuadroEntrada {
public:
    virtual ~IQuadroEntrada() = default;
    // The viewer.
    virtual bool Mestre() const = 0;
    virtual QString IdPersonagem() const = 0;
    virtual bool CenaAberta() const = 0;
    // The map: its size in board pixels, its place in the window, the window and its bar.
    virtual QSizeF TamanhoMapa() const = 0;
    virtual QPointF PosicaoMapa() const = 0;
    virtual void SetPosicaoMapa(const QPointF &p) = 0;
    virtual QSizeF TamanhoJanela() const = 0;
    virtual double AlturaBarra() const = 0;
    // What a pan shows and hides: the edge strips, the tool bar; the map takes no press.
    virtual void Panoramica(bool ativa) = 0;
    virtual void SetBoardCursor(TCursorEntrada c) = 0;
    // The balloons, the token menu and the ruler hidden at every press.
    virtual void EscondeAvisos() = 0;
    virtual void EscondeMenu() = 0;
    virtual void EscondeAlcance() = 0;

    // Routines of the other parts.
    virtual void AddObj(double x, double y) = 0;
    virtual void Texto(double x, double y) = 0;
    virtual void Editar() = 0;
    virtual void PosicionaAjust(double x, double y) = 0;
    virtual void SetPos(double x, double y, int t) = 0;
    virtual void SetClick(double x, double y) = 0;
    virtual void AddAvulso(double x, double y) = 0;
    virtual void GravaToken(int t) = 0;
    virtual void Move(double x, double y, int t, int tipo) = 0;
    virtual void Medir(const QPointF &de, const QPointF &ate) = 0;
    virtual void GetLuzes() = 0;
    // The light mask's point `indice` to a centre in window coordinates.
    virtual void SetLightCenter(int indice, const QPointF &centroJanela) = 0;
    virtual void Envia(const QString &para, const Canal::TComando &c) = 0;

    // The ruler drawn from the start (board pixels), length 0 and "0m"; tag -1 when started
    // on the background, else the token it was started on (measured from its rim).
    virtual void Regua(const QPointF &inicio, int tag) = 0;
    // The proportion slider: its token (-1 when closed) and value; closing it.
    virtual int ProporcaoToken() const = 0;
    virtual int ProporcaoValor() const = 0;
    virtual void FechaProporcao() = 0;
    // The group grid's rows: column 0 (a token key) and column 1 ("»": marked, moves).
    virtual QVector<QPair<QString, QString>> Grupo() const = 0;
    // The lights grid: a new row with its grid position (answers its index), the marker
    // shown there, a row's position stored, and the mask's indexes of a token's lights
    // (column 8 read as a whole number of 0 or more, other rows skipped).
    virtual int NovaLuz(int x, int y) = 0;
    virtual void MarcaLuz(int linha, const QRectF &r) = 0;
    virtual void GuardaLuz(int linha, int x, int y) = 0;
    virtual int TagMarcaLuz() const = 0;
    virtual QVector<int> LuzesDoToken(const QString &tpini) const = 0;
    // The arrival marker of event row `linha` at a board point.
    virtual void Chegada(int linha, const QPointF &p) = 0;
    // The dragged pieces: a token, a layer object of the editor's layer, the arrival
    // marker, the light marker, the area template, the alignment frame, a text.
    virtual QRectF Token(int t) const = 0;
    virtual void MoveToken(int t, const QPointF &p) = 0;
    virtual void GiraToken(int t, double angulo) = 0;
    virtual void MoveObjeto(int arrasto, int linha, const QPointF &p) = 0;
    virtual void MoveTexto(int n, const QPointF &p) = 0;
    // The area template: its rectangle, whether it shows, turning it, and its message's
    // fields (shape, texture, size text, rotation text).
    virtual QRectF Area() const = 0;
    virtual bool AreaVisivel() const = 0;
    virtual void GiraArea(double angulo) = 0;
    virtual QStringList CamposArea() const = 0;
    // What a release gives back: every token, the moved objects, the editor panel.
    virtual void HabilitaTudo() = 0;
    virtual void MostraEditor() = 0;
    virtual void ReiniciaAjusta() = 0;
    virtual void ParaAjusta() = 0;
    virtual void EscondeGiro() = 0;
    // The zoom list's entry.
    virtual int IndiceZoom() const = 0;
    virtual void SetIndiceZoom(int i) = 0;
    // The click marker's ripple size (hidden when `visivel` is false).
    virtual void Ripple(bool visivel, double tamanho) = 0;
    virtual void PararClique() = 0;

    // A token's press and its drag: the movement labels and the band circle on token t
    // (hidden when the counts say so), the reach circle, the dashed border, the log
    // panel's switch, the tracker's row of a GRID key, the snap's grid and its offsets
    // (EdtLeft, EdtTop), the reach list's metres, the position boxes, the token lights,
    // the view centred on a token, the alert's border colour.
    virtual void MostraMovimento(int t, const Movimento::TContagem &c) = 0;
    virtual void EscondeDesloca() = 0;
    virtual void MostraAlcance(int t, const QSizeF &tamanho) = 0;
    virtual void BordaTracejada(int t, bool tracejada) = 0;
    virtual void DesligaLog() = 0;
    virtual void SelecionaCombatente(const QString &grid) = 0;
    virtual bool ComGrade() const = 0;
    virtual QStringList DeslocamentoGrade() const = 0;
    virtual QString ListaAlcance() const = 0;
    virtual void Caixas(const QString &x, const QString &y) = 0;
    virtual void LuzesTokens() = 0;
    virtual void Posiciona(int t) = 0;
    virtual quint32 CorBorda(int t) const = 0;
    virtual void SetCorBorda(int t, quint32 argb) = 0;
    // The token menu (window coordinates): shown with its buttons at a place, its size,
    // its place now, whether it or the turning handle shows.
    virtual void MostraMenu(int t, const Movimento::TMenuToken &m, const QPointF &pos) = 0;
    // Token t pressed while "Unir-se a" waits for the token to join.
    virtual void UneA(int /*t*/) {}
    virtual QSizeF TamanhoMenu() const = 0;
    virtual QPointF PosicaoMenu() const = 0;
    virtual bool MenuVisivel() const = 0;
    virtual bool GiroVisivel() const = 0;
    // A dragged token's pointer went from `de` to `ate`: what its path crossed acts (fog,
    // walls, events on a player's board); false when that ended the drag.
    virtual bool Atravessa(int t, const QPointF &de, const QPointF &ate) { return true; }
};

// The event sound's player: an address loaded, played, whether it plays, the volume.
class ISomQuadro {
public:
    virtual ~ISomQuadro() = default;
    virtual void Carrega(const QString &endereco) = 0;
    virtual void Toca() = 0;
    virtual bool Tocando() const = 0;
    virtual void Volume(double v) = 0;
    // Stops what plays (the preview's stop).
    virtual void Para() {}
    // Called with the address when what was loaded cannot be played (the server has no
    // such file): the board says so instead of staying silent.
    std::function<void(const QString &endereco)> falhou;
};

namespace Entrada {

// Tokens across a block of n: 2 up to 4, 3 up to 9, 4 up to 16, 5 up to 25, else 10.
int LarguraBloco(int n);
// The click ripple's side at tick n (negative in the phases before each pulse).
double Ripple(int n);
// Whether a sound address may be loaded: http or https only.
bool SomAceito(const QString &endereco);
// The map's place kept in the window while panning (vLimite): narrower than the window
// at X 0, shorter than the space under the bar just under it, else within the edges.
QPointF Limita(const QPointF &p, const QSizeF &mapa, const QSizeF &janela, double barra);

}

class TEntradaQuadro {
public:
    explicit TEntradaQuadro(IQuadroEntrada &q, ISomQuadro *som = nullptr);

    // The board input state (the loader resets it); the tool state the side panels also
    // reset lives with the board's variables.
    int &vModo = EstadoQuadro().vModo;
    int &vArrasto = EstadoQuadro().vArrasto;
    bool &vMoveMapa = EstadoQuadro().vMoveMapa;
    bool &vMoveToken = EstadoQuadro().vMoveToken;
    int &vLinha = EstadoQuadro().vLinha;
    int &vTexto = EstadoQuadro().vTexto;
    int &vTextoSel = EstadoQuadro().vTextoSel;
    float vPressX = 0, vPressY = 0;
    int vTokenSel = -1, vTokenSob = -1, vObjetoSel = -1;
    // The pointer at the last drag sample (board pixels).
    QPointF vPonteiro;
    int vPassos = 0;
    float vReguaX1 = 0, vReguaY1 = 0, vReguaX2 = 0, vReguaY2 = 0;
    int vCliques = 0, vRepete = 0;
    QString vSom;
    float vGesto = 0;
    // The tracker's player (vTrava) and the scene's bounds (vLimite) come from the board.
    bool Trava() const { return EstadoQuadro().vTrava; }
    bool Limite() const { return EstadoQuadro().vLimite; }
    // The editor panel's layer (PENP's Tag) for a moved object.
    int camadaEditor = 0;

    void Reinicia();

    // Board coordinates (pixels of the map at the current zoom).
    void ImgFundoMouseDown(const QPointF &p, Qt::MouseButtons botoes);
    void ImgFundoMouseMove(const QPointF &p, Qt::MouseButtons botoes);
    void ImgFundoMouseUp(const QPointF &p);
    // One wheel step: above 0 the next entry (at most "400%"), else the previous.
    void ImgFundoMouseWheel(int delta);
    // Window coordinates.
    void FormMouseMove(const QPointF &p, Qt::MouseButtons botoes);
    void FormMouseUp(const QPointF &p);
    // A pinch's distance; fim when the pinch ends or is cancelled.
    void FormGesture(float distancia, bool fim);
    void pBarraTMouseEnter();
    // A press on token t (its top-left offset) starting a drag.
    void IniciaArrasto(int t, const QPointF &offset);

    // A press on token t at `offset` from its top-left (Tok00MouseDown): selects it,
    // commits another token's proportion slider, opens the menu on a right press, acts in
    // the marker, join and ruler modes, else starts a drag the viewer may or may not move.
    void Tok00MouseDown(int t, const QPointF &offset, Qt::MouseButtons botoes);
    void Tok00MouseEnter(int t) { vTokenSob = t; }
    // The snap after a drag (TAjusta), the alert's blink (TBorda) and the alert started.
    void TAjustaTimer();
    // A drag a wall or an event ended under the pointer: the token snaps, its place is
    // stored and shared now, once; the release that follows adds nothing.
    void EncerraArrasto();
    void TBordaTimer();
    void Alerta(int t);
    int BordaTag() const { return m_borda; }
    // The trail (points in grid units): a point of token t at board pixels, a group
    // member placed on its leader (modo 2 stores and shares it), a turn started again,
    // and the counts of the selected token shown and shared.
    Movimento::TTrilha &vTrilha = EstadoQuadro().vTrilha;
    float vOrigemX = -1e9f, vOrigemY = -1e9f;
    void Move(double x, double y, int t, int tipo);
    void MoveJunto(int t, int i, int modo);
    void ZeraMov(int t);
    bool ContaMov(int t);
    // The last counts, as the turn's end reads them.
    const Movimento::TContagem &Contagem() const { return m_contagem; }
    void TClickTimer();
    // The event sound: its address (only http and https are ever loaded) and repeats.
    void Som(const QString &endereco, int repeticoes);
    void TPlayTimer();
    void DefineSom(ISomQuadro *som) { m_som = som; }
    bool TocandoTimer() const { return m_play; }
    // No repeat left and the player stopped.
    void ParaSom();
    bool CliqueAtivo() const { return m_clique; }
    // SetClick started the ripple.
    void IniciaClique();

private:
    void bloco(const QPointF &p);
    void amostra(int t, const QPointF &topo);
    void fimArrasto();
    QString destino() const;

    void menuToken(int t);

    IQuadroEntrada &m_q;
    ISomQuadro *m_som;
    Movimento::TContagem m_contagem;
    int m_borda = -1;
    quint32 m_corBorda = 0;
    bool m_play = false, m_clique = false;
};

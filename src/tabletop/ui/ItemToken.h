#pragma once
// A token on the board as one item: the circle with its fill and border, the label, the
// picture, the movement badge, the life bar and the condition text, each blitted from a
// picture shared by every token of the same look and size (a faded token alone keeps a
// picture of its own), so that a zoom draws each look once and a change repaints only
// this token. TokensVisuais turns a token's row into what the item draws.
//
//   auto *i = TokensVisuais::Cria(f, t);      // "Tok" + t, parked or at its row's place
//   f.SetPV("5/20", {}, {}, t);                // the row changes, then
//   TokensVisuais::Atualiza(f, t);              // the item follows it

#include "AparenciaToken.h"

#include <QGraphicsItem>
#include <QHash>
#include <QImage>
#include <QPixmap>

class TFrmVTT;

class TItemToken : public QGraphicsItem {
public:
    struct TVisual {
        double diametro = 30;
        int borda = 3;
        QColor preenchimento, corBorda;
        bool tracejada = false;     // the border dashed while the token is dragged
        QString rotulo;
        QString estilo;             // "LbTk30B" ...
        bool rotuloVisivel = true;
        bool barraVisivel = false;
        double alturaBarra = 6;
        AparenciaToken::TBarraVida barra;
        QString deslocamento;       // "T", "E" (burrowing), "V" (flying)
        QPixmap imagem;             // shared with every token of the same address
        double angulo = 0;
        QString status;             // drawn as plain text, never as markup
        bool statusSobre = false;   // centred on the token (grave states) or from the margin down
        double margemStatus = 18;   // the condition layout's top margin
    };

    explicit TItemToken(int t, QGraphicsItem *pai = nullptr);
    int Indice() const { return m_t; }
    const TVisual &Visual() const { return m_v; }
    void Define(const TVisual &v);
    // Times the item was drawn (tests and benchmarks).
    int Pinturas() const { return m_pinturas; }
    // Makes the shared pictures a paint of these looks blits, without painting.
    static void Prepara(const TVisual &v);

    QRectF boundingRect() const override;
    void paint(QPainter *p, const QStyleOptionGraphicsItem *op, QWidget *w) override;

protected:
    QVariant itemChange(GraphicsItemChange mudanca, const QVariant &valor) override;

private:
    QRectF limites() const;
    QRectF areaBarra() const;
    QRectF areaStatus() const;

    int m_t;
    TVisual m_v;
    // The condition's text, outlined once per text and shared by every token showing it (a
    // zoom moves it, never reshapes it): its picture, the text's box and origin in that
    // picture, and where the text's origin goes on the token.
    QString m_statusFeito;
    QImage m_imagemStatus;
    QRectF m_caixaStatus;
    QPointF m_origemStatus, m_posStatus;
    // The bounds, kept: the view asks for them for every token on every frame.
    QRectF m_limites;
    int m_pinturas = 0;
};

namespace TokensVisuais {

// The creature-kind list of this board (emptied with the board's tokens).
QStringList &Especies();
// Token t's item, made when missing: at its row's place during a load or when it has one,
// otherwise parked beside the configuration panel (and then its place stored on the row).
TItemToken *Cria(TFrmVTT &f, int t);
// What the item draws follows token t's row and the viewer, at the board's square size:
// the item draws in board pixels and is scaled back to scene units, so that borders, bars
// and labels keep their pixel sizes at every zoom.
void Atualiza(TFrmVTT &f, int t);
// Token t at its row's place at the current square size (snapped on a grid), then its
// looks (Atualiza); the zoom's pass over the tokens.
void Redimensiona(TFrmVTT &f, int t, bool comGrade, int esquerda, int topo);
TItemToken *Item(TFrmVTT &f, int t);
// Whether this copy's viewer controls token t: the master outside broadcast mode, or a
// viewer whose character is in its CONTROLE list.
bool Controlador(int t);
// Token t's picture: the address given, else the campaign's stored choice (a character's
// from the initiative document); shown from the cache or fetched (the label shows until it
// arrives), one pixmap per address for every token showing it. Saves the token when
// salvar; shares the address when enviar.
void ImagemToken(TFrmVTT &f, int t, const QString &url, bool salvar, bool enviar);
// A received "|VTT|RTK|": the picture of token t turned to the angle (a text with the
// decimal comma); nothing for t or an angle of -1 or no number.
void RotToken(TFrmVTT &f, int t, const QString &angulo);
// The pixmaps by address, and the fetches still awaited (tests).
QHash<QString, QPixmap> &Pixmaps();
int Pendentes();
// Every change of a token's looks also makes, at idle and a few milliseconds at a time,
// its pictures at each zoom entry up to 200 %, so that a step of the zoom list finds them
// made and its first frame only blits. Whether tokens wait for it, and a slice of it
// (everything when ms is negative: tests, benchmarks).
bool Preparando();
void Prepara(int ms = -1);
// After a load, or a change that adds many items, the whole board is also painted once at
// idle, a tile at a time, so that the first zoom out finds every item painted before.
void PreparaCena(TFrmVTT &f);
// The shared pictures made so far, of every kind; forgetting them all (tests: a board
// drawn afresh).
int PinturasFeitas();
void EsquecePinturas();
// Forgets the kinds and the stored choices read for this board's load.
void Limpa();
// Font sizes of the label styles, one table for both themes.
int TamanhoFonte(const QString &estilo);

}

#pragma once
// How a token looks, worked out without widgets: its abbreviation, its kind's colours,
// its diameter and border, the life bar, its parking place, its label style and whether a
// player sees it. The token items, SetTAM and the proportion tool all draw from here.
//
//   AparenciaToken::Abreviatura("Orc Chefe");            // "OC"
//   AparenciaToken::Diametro("0,75", 30, "100");          // 15
//   AparenciaToken::Barra("5/20", 100).cor;               // orange red

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace AparenciaToken {

// A whole number above zero, or fewer than 3 characters: the name itself; with a blank:
// its first character and the one after the first blank; else the first character and
// the first later one that is no vowel (accented letters count as consonants). A name of
// vowels only takes its first two characters.
QString Abreviatura(const QString &nome);

// The kind list: distinct ID_MON values of the creature tokens, in order of first sight.
// Answers the token's kind number, appending its creature when new; -1 for "PDJ" and
// "ALI" tokens.
int NumeroEspecie(QStringList &especies, const QString &ali, const QString &idMon);

struct TCoresToken {
    QColor preenchimento;
    QColor borda;
    bool rotuloBranco = false;  // the W label variant
};
TCoresToken Cores(const QString &ali, int especie);

// Spaces and proportion read with the decimal comma; 1.5 and 100 when they are no numbers;
// the grid 30 when it is not above zero. Never under a quarter square before the proportion.
double Diametro(const QString &espaco, int grade, const QString &proporcao);
// A tenth of the diameter, halves to the even number, at least 1.
int Borda(double diametro);

// The bar's frame: a fifth of the token's width, held in 6..12.
double AlturaBarra(double larguraToken);

struct TBarraVida {
    int atual = 0;
    int maximo = 1;
    int percentual = 0;  // 0..100
    double largura = 0;  // of the filled part
    QColor cor;
};
// "current/maximum" (a text without "/" is a maximum with nothing current). A current above the
// maximum counts as full; current and maximum both 0, or a current of 0 or less, draw an
// empty red bar.
TBarraVida Barra(const QString &pv, double larguraFrame);
QColor CorBarra(int percentual);

// Where a new token waits: column M + (T mod 5), row (T div 5) + 2, M the squares the
// configuration panel covers (its width over the grid, rounded up). In squares.
QPoint Estacionamento(int t, double larguraPainel, int grade);

// "LbTk40B" ... "LbTk15B" (or W) by the token's width.
QString EstiloRotulo(double largura, bool branco);

// Whether the viewer sees a token whose VISIVEL is not "S": a player when his character
// id is in the point list or the token is his own; the master always.
bool VisivelJogador(const QString &visivel, const QString &tpini, const QString &idPer);
// The master's opacity for a token: 1 when visible, 0.2 in broadcast mode, else 0.4.
double OpacidadeMestre(const QString &visivel, bool transmissao);

// A stored picture choice of a creature (imagens.token), as the lookup reads it.
struct TEscolhaImagem {
    QString imagem, idCmp, idMod, idUsu;
};
// The first of five passes that matches: this campaign and template; this campaign; the
// master's and this template; the master's; the last row. "" when there are no rows.
QString EscolheImagem(const QList<TEscolhaImagem> &linhas, const QString &idCmp, const QString &idMod,
                      const QString &idMestre);

}

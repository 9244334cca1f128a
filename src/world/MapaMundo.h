#pragma once
// The world map without a window: the geometry between a place's position (longitude,
// latitude in grid units from the picture's top-left corner) and a pixel of the picture at
// a zoom, the three picture bands and when the zoom changes band, the picture's bounds
// inside the window, centring on a position, the search of cities and regions, the cache
// file of a band, and the staged opening and zoom that the map form runs one tick at a time.

#include <QList>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace Mapa {

// The zoom list, in percent: 10 .. 500.
const QList<int> &Zooms();
inline constexpr int kIndice50 = 4;
inline constexpr int kIndice100 = 9;
inline constexpr int kUltimoIndice = 15;
// The next entry of the list in a direction (+1 / -1), kept inside it.
int Passo(int indice, int direcao);
// The pinch: the entry a gesture's distance selects against the last one it took (the
// distance kept moves with each step of more than 50).
struct TPinca {
    double ultima = 0;
    // -1, 0 or +1 entry.
    int Passo(double distancia);
};

// The map's divisions and size. Missing divisions count as 360 longitudes and 180
// latitudes; a missing scale is 30 km per division.
struct TGeometria {
    double longitudes = 360;
    double latitudes = 180;
    int largura = 0;  // of the most detailed picture, in pixels
    int altura = 0;
};
double Longitudes(const QString &texto);
double Latitudes(const QString &texto);
double KmPorDivisao(const QString &texto);
// A decimal-comma (or point) number; nullopt when it is not one.
std::optional<double> Numero(const QString &texto);
// A whole pixel count, 0 when it is not one.
int Pixels(const QString &texto);
TGeometria Geometria(const QString &longitudes, const QString &latitudes, const QString &largura,
                     const QString &altura);

QPointF Pixel(const TGeometria &g, double longitude, double latitude, int zoom);
QPointF Posicao(const TGeometria &g, QPointF pixel, int zoom);
QSize Tamanho(const TGeometria &g, int zoom);

// Band 1 (low) up to 51 %, 2 (medium) 52 to 99 %, 3 (high) 100 % and above.
int Faixa(int zoom);
// The band a zoom step loads, 0 when the picture stays.
int TrocaFaixa(int zoom, int anterior);
// The pins show from 100 % on.
inline bool ComPinos(int zoom) { return zoom >= 100; }

// One coordinate of the picture's corner kept in the window: 0 when the window is larger
// than the picture, never past 0, never leaving a gap at the far side.
int Limita(int pos, int janela, int imagem);

// Centring on a position: a view below 100 % goes to 100 first.
struct TCentro {
    int zoom = 100;
    int indice = kIndice100;
    bool mudaZoom = false;
    QPointF ponto;  // the position's pixel in the picture
    QPoint imagem;  // the picture's corner in the window
};
TCentro Centra(const TGeometria &g, double longitude, double latitude, int zoom, int indice, QSize janela);

// The circle around a found place blinks for 11 ticks of the timer and ends hidden.
inline constexpr int kPiscadas = 11;
inline bool DestaqueVisivel(int tique) { return tique < kPiscadas && tique % 2 == 0; }

// A city of the world or a region of its document: id ("0" for a region), name and
// position (decimal-comma texts).
struct TLugar {
    QString id, nome, longitude, latitude;
    QString dono, comum;  // a city's creator and sharing
};
// The cities first, then the regions; the text as typed, and only when that finds nothing,
// both lower-cased without accents. `segunda` tells which pass answered.
QList<TLugar> Busca(const QList<TLugar> &cidades, const QList<TLugar> &regioes, const QString &texto,
                    bool *segunda = nullptr);
// The regions of [Locais] values ("name|type|in|longitude|latitude|").
TLugar Regiao(const QString &valor);

// The party's marker: drawn only on its world and when both coordinates are above 0.
struct TGrupo {
    double longitude = -100;
    double latitude = -100;
    bool Visivel() const { return longitude > 0 && latitude > 0; }
};
TGrupo Grupo(const QString &idMundoGrupo, qint64 idMundo, const QString &longitude, const QString &latitude);

// The cached picture of a band: <pasta>/Imagens/Mapa_<band>_<world id>.png, or "" when the
// id is not a positive whole number or the band is not 1 to 3.
QString ArquivoCache(const QString &pasta, int faixa, const QString &idMundo);

// The opening's stages 0 to 8, one per tick; a band stage may wait for its download and
// resumes on Continua(). The form does the work through these hooks.
struct TAberturaPassos {
    std::function<void()> Ler;                                   // 0: row, document, party
    std::function<bool(int faixa, std::function<void()> pronta)> Faixa; // 1..3: true when it waits
    std::function<void()> Exibe;                                 // 4
    std::function<void()> Cidades;                               // 5
    std::function<void()> Regioes;                               // 6
    std::function<void()> Zoom50;                                // 7
    std::function<void()> Procura;                               // 8
    std::function<void(const QString &)> Status;
};
const QStringList &StatusAbertura();
class TAbertura {
public:
    explicit TAbertura(TAberturaPassos passos) : m_p(std::move(passos)) {}
    void Inicia() { m_etapa = 0; m_esperando = false; ++m_geracao; }
    // Runs the current stage; false once stage 8 has run, or while a download is awaited.
    bool Tique();
    int Etapa() const { return m_etapa; }
    bool Esperando() const { return m_esperando; }
    bool Terminou() const { return m_etapa > 8; }
    // The download of the awaited band has ended (with or without a picture).
    void Continua();

private:
    TAberturaPassos m_p;
    int m_etapa = 0;
    bool m_esperando = false;
    int m_geracao = 0;
};

}

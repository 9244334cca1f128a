/*
 * Turns map positions into picture pixels and back, keeps the picture inside the window, searches
 * places and steps through the opening of the map. Texts become a TGeometria through Geometria,
 * whose divisions are above 0, and Pixel, Posicao, Tamanho and Centra compute from it. TAbertura
 * is the part with state: each Tique runs one stage through the caller's hooks, a band stage may
 * pause it, and Continua moves it on. Inicia starts the sequence again and makes pending answers
 * stale.
 */
#include "MapaMundo.h"

#include "Texto.h"

#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace Mapa {

const QList<int> &Zooms()
{
    // kIndice50, kIndice100 and kUltimoIndice are positions in this list (4 is 50, 9 is 100, 15 is
    // 500), so a change here must change them too.
    static const QList<int> z{10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 150, 200, 250, 300, 400, 500};
    return z;
}

int Passo(int indice, int direcao)
{
    // A direction of 0 steps back like a negative one; at the ends the index stays, so 15 with +1
    // is still 15.
    return qBound(0, indice + (direcao > 0 ? 1 : -1), kUltimoIndice);
}

int TPinca::Passo(double distancia)
{
    // 0 means no reference yet: the first distance becomes the reference and gives no step. From
    // 200, a distance of 250 gives 0, 251 gives +1 and becomes the new reference, and then 200
    // gives -1.
    if (ultima == 0)
        ultima = distancia;
    if (distancia - ultima > 50) {
        ultima = distancia;
        return 1;
    }
    if (ultima - distancia > 50) {
        ultima = distancia;
        return -1;
    }
    return 0;
}

std::optional<double> Numero(const QString &texto)
{
    QString t = texto.trimmed();
    // Every comma becomes a point, so "1,5" reads as 1.5, while "1.234,5" ends up with two points
    // and is refused.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

namespace {
double divisoes(const QString &texto, double padrao)
{
    // A division count of 0 or less would put every place at infinity.
    const auto v = Numero(texto);
    return v && *v > 0 ? *v : padrao;
}
}

double Longitudes(const QString &texto) { return divisoes(texto, 360); }
double Latitudes(const QString &texto) { return divisoes(texto, 180); }
double KmPorDivisao(const QString &texto) { return divisoes(texto, 30); }

int Pixels(const QString &texto)
{
    bool ok = false;
    // A fraction or a number too large for an int fails here and gives 0, not the cap.
    const int v = texto.trimmed().toInt(&ok);
    // Beyond the loader's largest side no picture is drawn anyway.
    return ok && v > 0 ? qMin(v, 65536) : 0;
}

TGeometria Geometria(const QString &longitudes, const QString &latitudes, const QString &largura,
                     const QString &altura)
{
    return {Longitudes(longitudes), Latitudes(latitudes), Pixels(largura), Pixels(altura)};
}

// Scales a position to the full picture, then to the zoom: longitude 90 of 360 on a picture 3600
// wide is pixel 900, or 450 at 50 %. The divisions must not be 0.
QPointF Pixel(const TGeometria &g, double longitude, double latitude, int zoom)
{
    return {longitude * g.largura / g.longitudes * zoom / 100.0, latitude * g.altura / g.latitudes * zoom / 100.0};
}

QPointF Posicao(const TGeometria &g, QPointF pixel, int zoom)
{
    // The inverse of Pixel divides by the size and the zoom, so a map without a size answers (0,
    // 0).
    if (g.largura <= 0 || g.altura <= 0 || zoom <= 0)
        return {};
    return {pixel.x() * g.longitudes * 100.0 / (double(g.largura) * zoom),
            pixel.y() * g.latitudes * 100.0 / (double(g.altura) * zoom)};
}

QSize Tamanho(const TGeometria &g, int zoom)
{
    // The division drops the fraction: a side of 1001 at 50 % is 500.
    return {int(qint64(g.largura) * zoom / 100), int(qint64(g.altura) * zoom / 100)};
}

int Faixa(int zoom)
{
    if (zoom <= 51)
        return 1;
    return zoom >= 100 ? 3 : 2;
}

// Answers only when the two zooms lie in different bands: 100 to 90 gives 2, 60 to 70 gives 0. The
// limits repeat those of Faixa and must change together with them.
int TrocaFaixa(int zoom, int anterior)
{
    if (zoom <= 51 && anterior > 51)
        return 1;
    if (zoom >= 100 && anterior < 100)
        return 3;
    if (zoom >= 52 && zoom <= 99 && (anterior <= 51 || anterior >= 100))
        return 2;
    return 0;
}

int Limita(int pos, int janela, int imagem)
{
    if (janela > imagem || pos > 0)
        return 0;
    // With a window of 800 and a picture of 2000 the lowest corner is -1200, where the far edges
    // meet; -1500 comes back to it.
    return pos < janela - imagem ? janela - imagem : pos;
}

TCentro Centra(const TGeometria &g, double longitude, double latitude, int zoom, int indice, QSize janela)
{
    TCentro c;
    c.zoom = zoom;
    c.indice = indice;
    if (indice < kIndice100) {
        c.zoom = 100;
        c.indice = kIndice100;
        c.mudaZoom = true;
    }
    // Uses the zoom just settled, not the argument, so that the point and the size below belong to
    // the same picture.
    c.ponto = Pixel(g, longitude, latitude, c.zoom);
    const QSize t = Tamanho(g, c.zoom);
    // Puts the point in the middle of the window, then pulls the picture back over any gap. With a
    // window of 800, a picture of 2000 and the point at 1900, 400 - 1900 gives -1500 and the
    // correction -1200. A picture smaller than the window stays at 0.
    auto eixo = [](double meio, double p, int janela, int imagem) {
        int v = qMin(0, int(std::lround(meio - p)));
        if (janela > v + imagem)
            v = qMin(0, janela - imagem);
        return v;
    };
    c.imagem = {eixo(janela.width() / 2.0, c.ponto.x(), janela.width(), t.width()),
                eixo(janela.height() / 2.0, c.ponto.y(), janela.height(), t.height())};
    return c;
}

QList<TLugar> Busca(const QList<TLugar> &cidades, const QList<TLugar> &regioes, const QString &texto, bool *segunda)
{
    // Applies the same form to the text and to each name, so both sides compare alike. An empty
    // text is contained in every name and returns all places.
    auto passa = [&](const std::function<QString(const QString &)> &forma) {
        QList<TLugar> r;
        const QString t = forma(texto);
        for (const QList<TLugar> *l : {&cidades, &regioes})
            for (const TLugar &p : *l)
                if (forma(p.nome).contains(t))
                    r << p;
        return r;
    };
    QList<TLugar> r = passa([](const QString &s) { return s; });
    if (segunda)
        *segunda = false;
    if (r.isEmpty()) {
        r = passa([](const QString &s) { return Uteis::StripAccents(s.toLower()); });
        if (segunda)
            *segunda = !r.isEmpty();
    }
    return r;
}

TLugar Regiao(const QString &valor)
{
    const QStringList c = valor.split(QLatin1Char('|'));
    // Fields 1 and 2 are skipped, and a value cut short gives empty texts instead of an index out
    // of range.
    auto campo = [&](int i) { return i < c.size() ? c.at(i) : QString(); };
    return {QStringLiteral("0"), campo(0), campo(3), campo(4), {}, {}};
}

TGrupo Grupo(const QString &idMundoGrupo, qint64 idMundo, const QString &longitude, const QString &latitude)
{
    TGrupo g;
    bool ok = false;
    if (idMundo <= 0 || idMundoGrupo.trimmed().toLongLong(&ok) != idMundo || !ok)
        return g;
    const auto lo = Numero(longitude), la = Numero(latitude);
    // Both coordinates or neither: one unreadable text leaves the pair at -100, which Visivel
    // hides.
    if (lo && la) {
        g.longitude = *lo;
        g.latitude = *la;
    }
    return g;
}

QString ArquivoCache(const QString &pasta, int faixa, const QString &idMundo)
{
    // The id comes from a server row: only a positive whole number names a file.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    // Eighteen digits always fit a qint64, and the number is written back without leading zeros,
    // so "007" and "7" name the same file.
    const QString id = idMundo.trimmed();
    if (faixa < 1 || faixa > 3 || !digitos.match(id).hasMatch() || id.toLongLong() <= 0 || pasta.isEmpty())
        return {};
    return QDir(pasta).filePath(QStringLiteral("Imagens/Mapa_%1_%2.png").arg(faixa).arg(id.toLongLong()));
}

const QStringList &StatusAbertura()
{
    // Entry i is shown when stage i ends and so announces the next one: entry 3 appears just
    // before stage 4 draws the map. Stages 7 and 8 have no entry.
    static const QStringList s{
        QStringLiteral("Baixando Imagem do Mundo de Baixa Resolução"),
        QStringLiteral("Baixando Imagem do Mundo de Resolução Média"),
        QStringLiteral("Baixando Imagem do Mundo de Alta Resolução"),
        QStringLiteral("Exibindo o Mundo"),
        QStringLiteral("Relacionando Cidades"),
        QStringLiteral("Relacionando outros Locais"),
        QStringLiteral("Redimensionando"),
    };
    return s;
}

bool TAbertura::Tique()
{
    if (m_esperando || Terminou())
        return false;
    const int e = m_etapa;
    auto status = [&](int i) {
        if (m_p.Status && i < StatusAbertura().size())
            m_p.Status(StatusAbertura().at(i));
    };
    auto chama = [](const std::function<void()> &f) {
        if (f)
            f();
    };
    switch (e) {
    case 0: chama(m_p.Ler); break;
    case 1:
    case 2:
    case 3:
        if (m_p.Faixa) {
            const int geracao = ++m_geracao;
            // Set before the hook runs, because the hook may call back at once; Continua would
            // ignore that call if nothing were awaited.
            m_esperando = true;
            const bool espera = m_p.Faixa(e, [this, geracao] {
                // A late answer of an opening that was restarted is not this one's.
                if (geracao == m_geracao)
                    Continua();
            });
            // Moves on when the hook neither waits nor has called back. If it has already called
            // back, m_esperando is false and the stage is not advanced twice.
            if (m_esperando && !espera)
                Continua();
            return !m_esperando && !Terminou();
        }
        break;
    case 4: chama(m_p.Exibe); break;
    case 5: chama(m_p.Cidades); break;
    case 6: chama(m_p.Regioes); break;
    case 7: chama(m_p.Zoom50); break;
    case 8: chama(m_p.Procura); break;
    default: break;
    }
    status(e);
    ++m_etapa;
    return !Terminou();
}

void TAbertura::Continua()
{
    if (!m_esperando)
        return;
    m_esperando = false;
    if (m_p.Status && m_etapa < StatusAbertura().size())
        m_p.Status(StatusAbertura().at(m_etapa));
    ++m_etapa;
    // Retires the callback of the band just finished, so a second call from it cannot complete the
    // next band's wait.
    ++m_geracao;
}

}

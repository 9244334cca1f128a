/*
 * Turns a scene's stored keys and layer rows into numbers and shapes ready to draw. LeConfig
 * produces the square size and the offsets in linha0, which Grade converts back to pixels.
 * FormaNevoa and FormaParede read their layer grid through the same helpers, and NovoObjeto
 * appends rows in the column order those helpers expect. Both shape functions share one reason
 * text, MotivoForma, so it must be read before the next shape is asked for.
 */
#include "MapaQuadro.h"

#include "Documento.h"
#include "Numeros.h"
#include "Stores.h"
#include "Trace.h"

#include <cmath>
#include <limits>

namespace Mapa {

namespace {

QString chaveMapa(IniStore &s, const QString &cena, const char *chave)
{
    return Uteis::MemIniOp(s, QStringLiteral("L"), cena, QString::fromLatin1(chave));
}

// Keeps a colour component from spilling into its neighbour's bits when LeConfig packs them: 256
// becomes 0 and -1 becomes 255.
int byteMapa(int v) { return v & 0xFF; }

// A layer cell in squares: a number with a decimal comma or point, NaN otherwise.
double celulaMapa(const TGradeCamada &g, int linha, int coluna)
{
    QString t = g.Celula(linha, coluna).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

// Width, height, X and Y of a row in board pixels; false (traced) when one is no number.
bool geometriaMapa(const TGradeCamada &g, int linha, float vGrade, const char *camada, TForma &f)
{
    double v[4];
    for (int c = 1; c <= 4; ++c) {
        // Columns 1 to 4 hold width, height, X and Y, while QRectF wants the position first; hence
        // v[2] and v[3] lead below.
        v[c - 1] = celulaMapa(g, linha, c);
        if (std::isnan(v[c - 1])) {
            MotivoForma() = QStringLiteral("%1 %2: a coluna %3 (\"%4\") não é um número")
                                .arg(QLatin1String(camada))
                                .arg(linha)
                                .arg(c)
                                .arg(g.Celula(linha, c));
            Uteis::Trace(MotivoForma());
            return false;
        }
    }
    f.geometria = QRectF(v[2] * vGrade, v[3] * vGrade, v[0] * vGrade, v[1] * vGrade);
    const double rot = celulaMapa(g, linha, 5);
    // Unlike the four measures, an unreadable rotation does not reject the row; it is drawn
    // unrotated.
    f.rotacao = std::isnan(rot) ? 0 : rot;
    return true;
}

// The shape (1 rectangle, 2 rounded; any other builds nothing) and the geometry of a row.
bool formaMapa(const TGradeCamada &g, int linha, int colunaForma, float vGrade, const char *camada, TForma &f)
{
    f.forma = Uteis::InteiroOu(g.Celula(linha, colunaForma), 0);
    // Leaves before any reason is recorded, so MotivoForma stays empty for an unknown shape, as it
    // does for a row out of range. Test valida, not the empty reason, to know whether a row built.
    if (f.forma != 1 && f.forma != 2)
        return false;
    f.valida = geometriaMapa(g, linha, vGrade, camada, f);
    return f.valida;
}

constexpr quint32 PretoMapa = 0xFF000000u;
constexpr quint32 VerdeMapa = 0xFF00FF00u;

}

TConfigMapa LeConfig(IniStore &s, const QString &cena, int larguraForm, int alturaForm)
{
    TConfigMapa c;
    const Cena::Cenario cn = Cena::LeCenario(s, cena);
    c.link = chaveMapa(s, cena, "link");
    c.largura = chaveMapa(s, cena, "Width");
    c.altura = chaveMapa(s, cena, "Heigth");
    c.esquerda = chaveMapa(s, cena, "Left");
    c.topo = chaveMapa(s, cena, "Top");
    c.grade = chaveMapa(s, cena, "Grade");
    c.tagLargura = Uteis::InteiroOu(c.largura, larguraForm);
    c.tagAltura = Uteis::InteiroOu(c.altura, alturaForm);
    c.livre = !cn.usaGrade;
    c.verLog = cn.verLog;
    c.luzes = cn.comLuz;
    c.trava = cn.trava;
    c.exede = cn.exede;
    // Each byte is widened to quint32 before shifting, so an alpha of 128 or more does not run
    // into the sign bit of an int.
    c.cor = (quint32(byteMapa(cn.corA)) << 24) | (quint32(byteMapa(cn.corR)) << 16) | (quint32(byteMapa(cn.corG)) << 8)
        | quint32(byteMapa(cn.corB));
    const int grade = Uteis::InteiroOu(c.grade, 0);
    // vGrade always ends up above 0 because it is a divisor just below, while linha0[4] keeps the
    // number as read, even 0.
    c.vGrade = grade > 0 ? grade : 30;
    c.linha0[0] = Uteis::InteiroOu(c.largura, 0);
    c.linha0[1] = Uteis::InteiroOu(c.altura, 0);
    // Pixels become hundredths of a square: a Left of 45 with squares of 30 is stored as 150.
    // Grade reverses this to 45 and then takes off its one pixel.
    c.linha0[2] = int(Uteis::ArredondaPar(Uteis::InteiroOu(c.esquerda, 0) / double(c.vGrade) * 100));
    c.linha0[3] = int(Uteis::ArredondaPar(Uteis::InteiroOu(c.topo, 0) / double(c.vGrade) * 100));
    c.linha0[4] = grade;
    return c;
}

TGeometriaGrade Grade(double larguraMapa, double alturaMapa, float vGrade, const std::array<int, 7> &linha0)
{
    TGeometriaGrade g;
    const double passo = vGrade > 0 ? vGrade : 30;
    g.passo = passo;
    // The counts are rounded to whole squares: a map 910 pixels wide with squares of 30 has 30
    // columns. The extra square goes into largura and altura only, not into the counts.
    g.colunas = int(Uteis::ArredondaPar(larguraMapa / passo));
    g.linhas = int(Uteis::ArredondaPar(alturaMapa / passo));
    g.x = linha0[2] * passo / 100 - 1;
    g.y = linha0[3] * passo / 100 - 1;
    g.largura = larguraMapa + passo;
    g.altura = alturaMapa + passo;
    return g;
}

QString &MotivoForma()
{
    static QString m;
    return m;
}

TForma FormaNevoa(const TEstadoQuadro &q, int linha, bool mestre, bool pdj)
{
    TForma f;
    MotivoForma().clear();
    const TGradeCamada &g = q.GridNevoas;
    if (linha < 0 || linha >= g.Linhas())
        return f;
    // vNevoas may be shorter than the grid, so its size is tested before indexing. The answer has
    // autoVer set but valida false: there is nothing to draw, yet the caller still has work to do.
    if (pdj && linha < q.vNevoas.size() && q.vNevoas[linha][6] == 1) {
        f.autoVer = true;
        return f;
    }
    if (!formaMapa(g, linha, ColNevoa::Forma, q.vGrade, "Nev", f))
        return f;
    f.nome = NomeQuadro::Nevoa(linha);
    f.tag = linha;
    const bool invisivel = g.Celula(linha, ColNevoa::Invisivel) == QLatin1String("1");
    // Only a rectangle can lose its fill; a rounded fog stays black even when marked invisible. A
    // player's outline copies the fill, so an invisible rectangle shows neither.
    f.preenchimento = f.forma == 1 && invisivel ? 0u : PretoMapa;
    f.traco = mestre ? VerdeMapa : f.preenchimento;
    if (mestre) {
        f.objetoMouseDown = true;
        f.nomeRotulo = QStringLiteral("LBFog") + QString::number(linha);
        f.rotulo = QStringLiteral("ID: ") + QString::number(linha) + QLatin1Char('\r') + QStringLiteral("Grupo: ")
            + g.Celula(linha, ColNevoa::Grupo);
    } else {
        f.openNevoa = true;
        // The nested black areas: always on a rounded fog, on a rectangle only over an
        // invisible frame; the innermost takes the handlers.
        if (f.forma == 2 || invisivel) {
            f.aninhados = 3;
            f.objetoMouseDown = true;
        }
    }
    return f;
}

TForma FormaParede(const TEstadoQuadro &q, int linha, bool mestre, bool transmitir)
{
    TForma f;
    MotivoForma().clear();
    const TGradeCamada &g = q.GridParedes;
    if (linha < 0 || linha >= g.Linhas())
        return f;
    if (!formaMapa(g, linha, ColParede::Forma, q.vGrade, "Prd", f))
        return f;
    f.nome = NomeQuadro::Parede(linha);
    f.tag = linha;
    f.preenchimento = 0;
    // Players never see walls, nor does the transmitted window.
    f.traco = mestre && !transmitir ? VerdeMapa : 0u;
    // Depends on mestre alone: the master's transmitted window loses the outline but does not gain
    // the players' pointer handler. A player's wall is still a valid shape, only with no colour.
    f.parede = !mestre;
    f.objetoMouseDown = true;
    return f;
}

int NovoObjeto(TEstadoQuadro &q, int camada, double x, double y, int forma)
{
    // Reverses the scaling in geometriaMapa: a press at 75 pixels with squares of 30 is stored as
    // 2.5 squares.
    const QString px = Uteis::FormatFloat2(float(x / q.vGrade));
    const QString py = Uteis::FormatFloat2(float(y / q.vGrade));
    const QString um = QStringLiteral("1"), zero = QStringLiteral("0");
    // Cells are written by position, so the order of each list below is the column order of its
    // grid.
    auto grava = [](TGradeCamada &g, const QStringList &celulas) {
        const int r = g.Adiciona();
        for (int c = 0; c < celulas.size(); ++c)
            g.SetCelula(r, c, celulas[c]);
        return r;
    };
    int r = -1;
    switch (camada) {
    case 0: {
        // Taken before the row is appended, so it equals the new row's index. It fills both the
        // first cell and the seventh.
        const QString n = QString::number(q.GridNevoas.Linhas());
        r = grava(q.GridNevoas, {n, um, um, px, py, zero, n, QString::number(forma), um, zero});
        break;
    }
    case 1:
        // Event rows have two cells before the measures, so width to rotation sit in columns 2 to
        // 6 instead of 1 to 5. Only events and fogs store forma; walls and images ignore it.
        r = grava(q.GridEventos, {QStringLiteral("Ativo"), QString(), um, um, px, py, zero, QStringLiteral("3"), um,
                                  QString(), zero, QStringLiteral("Nenhum"), um, zero, QString(), QString(), zero,
                                  QString::number(forma)});
        break;
    case 2:
        r = grava(q.GridParedes, {QString::number(q.GridParedes.Linhas()), um, um, px, py, zero, um});
        break;
    case 3:
        r = grava(q.GridImg, {QString(), um, um, px, py, zero, um});
        break;
    default:
        // An unknown layer leaves both the grids and vLinha unchanged.
        return -1;
    }
    q.vLinha = r;
    return r;
}

int ProximoTexto(IniStore &s, const QString &cena)
{
    // A missing or unreadable QTD counts as 0, so the first text is number 1. The count is not
    // raised here: until QTD is stored again, another call gives the same number.
    return Uteis::InteiroOu(Uteis::MemIniOp(s, QStringLiteral("L"), QStringLiteral("Textos") + cena, QStringLiteral("QTD")), 0)
        + 1;
}

}

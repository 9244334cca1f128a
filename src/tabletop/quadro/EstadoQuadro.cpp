/*
 * Keeps the board's text grids and zoom arithmetic, and hands out the shared board object. Both
 * conversions go through Fator, so a point taken to board units and back returns to its place as
 * long as vGrade does not change between the two calls. Cell access outside a grid's rows or
 * columns is refused.
 */
#include "EstadoQuadro.h"

int TGradeCamada::Adiciona()
{
    m_linhas.append(QStringList(m_colunas));
    return int(m_linhas.size()) - 1;
}

QString TGradeCamada::Celula(int linha, int coluna) const
{
    if (linha < 0 || linha >= m_linhas.size() || coluna < 0 || coluna >= m_colunas)
        return {};
    return m_linhas.at(linha).at(coluna);
}

bool TGradeCamada::SetCelula(int linha, int coluna, const QString &valor)
{
    if (linha < 0 || linha >= m_linhas.size() || coluna < 0 || coluna >= m_colunas)
        return false;
    m_linhas[linha][coluna] = valor;
    return true;
}

bool TGradeCamada::Apaga(int linha)
{
    if (linha < 0 || linha >= m_linhas.size())
        return false;
    // Later rows move up by one, so row numbers held elsewhere shift.
    m_linhas.remove(linha);
    return true;
}

TEstadoQuadro::TEstadoQuadro() = default;

void TEstadoQuadro::SetGrade(const QString &texto)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    vGrade = ok && v > 0 ? float(v) : 30.0f;
}

int TEstadoQuadro::GradeBase() const
{
    return vMapa[0][4] > 0 ? vMapa[0][4] : 30;
}

// With vGrade 45 and a base of 30 the factor is 1.5: scene x 100 becomes board x 150. GradeBase
// never answers 0, so the division is defined.
double TEstadoQuadro::Fator() const
{
    return double(vGrade) / double(GradeBase());
}

QPointF TEstadoQuadro::ParaQuadro(const QPointF &cena) const
{
    return cena * Fator();
}

QPointF TEstadoQuadro::ParaCena(const QPointF &quadro) const
{
    return quadro / Fator();
}

void TEstadoQuadro::Reinicia()
{
    vVTTAtivo = false;
    vLinha = -1;
    vArrasto = 0;
    vModo = 0;
    vTexto = -1;
    vTextoSel = -1;
    vMoveToken = false;
    vMoveMapa = false;
    GridNevoas.Limpa();
    vTrilha.Limpa();
    vEventos.clear();
    vNevoas.clear();
    vTextos.clear();
    tokens.Limpa();
}

void TEstadoQuadro::ReiniciaFerramentas()
{
    vMoveToken = false;
    vMoveMapa = false;
    vTexto = -1;
    vTextoSel = -1;
    vModo = 0;
    vArrasto = 0;
    vLinha = -1;
}

TEstadoQuadro &EstadoQuadro()
{
    static TEstadoQuadro q;
    return q;
}

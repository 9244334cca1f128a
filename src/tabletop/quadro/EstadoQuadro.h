#pragma once
// The board of this process: its variables, its four layer grids, its token array, the
// players present, and the one pair of functions between scene units (pixels at zoom
// 100 %) and board units (pixels at the current zoom). Every tabletop part reads and
// writes this one object; the form draws it.
//
//   TEstadoQuadro &q = EstadoQuadro();
//   q.SetGrade(QStringLiteral("45"));            // vGrade
//   const QPointF b = q.ParaQuadro(itemPos);       // what a message carries
//   item->setPos(q.ParaCena(b));
//
// The items on the scene are found by the elements' names ("Tok" + i, "Nev" + i, ...)
// through an index of the drawing side's own item type (TIndiceNomes).

#include "MovimentoQuadro.h"
#include "TokensVTT.h"

#include <QHash>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>

// Columns of the layer grids.
namespace ColNevoa {
inline constexpr int ID = 0, Largura = 1, Altura = 2, X = 3, Y = 4, Rotacao = 5, Grupo = 6, Forma = 7,
                     TokensAuto = 8, Invisivel = 9, Total = 10;
}
namespace ColEvento {
inline constexpr int Estado = 0, Nome = 1, Largura = 2, Altura = 3, X = 4, Y = 5, Tipo = 6, Desativa = 7,
                     Alerta = 8, Mensagem = 9, Controle = 10, Som = 11, SomPara = 12, Repete = 13, Dados1 = 14,
                     Dados2 = 15, Rotacao = 16, Forma = 17, Total = 18;
}
namespace ColParede {
inline constexpr int ID = 0, Largura = 1, Altura = 2, X = 3, Y = 4, Rotacao = 5, Forma = 6, Total = 7;
}
namespace ColImagem {
inline constexpr int Nome = 0, Largura = 1, Altura = 2, X = 3, Y = 4, Rotacao = 5, Visivel = 6, Dados = 7,
                     Total = 8;
}

// One layer grid: rows of text cells, always `colunas` wide.
class TGradeCamada {
public:
    explicit TGradeCamada(int colunas) : m_colunas(colunas) {}
    int Colunas() const { return m_colunas; }
    int Linhas() const { return int(m_linhas.size()); }
    void Limpa() { m_linhas.clear(); }
    // A new empty row; answers its index.
    int Adiciona();
    // "" outside the grid.
    QString Celula(int linha, int coluna) const;
    // False (nothing written) outside the grid.
    bool SetCelula(int linha, int coluna, const QString &valor);
    bool Apaga(int linha);

private:
    int m_colunas;
    QVector<QStringList> m_linhas;
};

// Board items by element name. T is the drawing side's item type; the index owns nothing.
template <class T>
class TIndiceNomes {
public:
    void Registra(const QString &nome, T *item) { m_itens.insert(nome, item); }
    T *Acha(const QString &nome) const { return m_itens.value(nome, nullptr); }
    void Remove(const QString &nome) { m_itens.remove(nome); }
    // Every name beginning with the kind word ("Tok", "Nev", ...).
    QStringList Nomes(const QString &tipo) const
    {
        QStringList n;
        for (auto it = m_itens.cbegin(); it != m_itens.cend(); ++it)
            if (it.key().startsWith(tipo))
                n << it.key();
        return n;
    }
    void Limpa() { m_itens.clear(); }
    int Tamanho() const { return int(m_itens.size()); }

private:
    QHash<QString, T *> m_itens;
};

// The element names of the board.
namespace NomeQuadro {
inline QString Token(int i) { return QStringLiteral("Tok") + QString::number(i); }
inline QString Nevoa(int i) { return QStringLiteral("Nev") + QString::number(i); }
inline QString Parede(int i) { return QStringLiteral("Prd") + QString::number(i); }
inline QString Evento(int i) { return QStringLiteral("Evn") + QString::number(i); }
inline QString Chegada(int i) { return QStringLiteral("Fim") + QString::number(i); }
inline QString Imagem(int i) { return QStringLiteral("Img") + QString::number(i); }
inline QString Texto(int n) { return QStringLiteral("LayTxt") + QString::number(n); }
}

// A player present, as his copy reported it (status 1: in the program, 2: on the board).
struct TPresenca {
    QString nome;
    int status = 0;
};

class TEstadoQuadro {
public:
    TEstadoQuadro();

    // Square size in pixels at the current zoom.
    float vGrade = 30;
    // Row 0: map width, height, grid offsets X/Y (hundredths of a square), base square
    // size, zoom index kept by the configuration panel, pending trap event; row 1 [6]:
    // the pending trap's token.
    std::array<std::array<int, 7>, 2> vMapa{};
    // [0] id, [1] left, [2] right, [3] top, [4] bottom (board pixels), [5] group,
    // [6] opened for this character, [7] automatic tokens.
    QVector<std::array<float, 8>> vNevoas;
    // X, X + width, Y, Y + height in squares.
    QVector<std::array<float, 4>> vEventos;
    // Numbered from 1: text number, X, Y, size at zoom 100 %.
    QVector<std::array<float, 4>> vTextos;
    // The movement trail of every token this showing (the one the counts read).
    Movimento::TTrilha vTrilha;
    int vModo = 0, vArrasto = 0, vLinha = -1, vTexto = -1, vTextoSel = -1;
    bool vLuzes = false, vLuar = false, vTrava = false, vLimite = true, vVerLog = false, vTransmitir = false;
    bool vVTTAtivo = false, vMoveToken = false, vMoveMapa = false;
    // The image cache checks its copies against the server on this load.
    bool vTestaImg = false;
    // The token whose picture a menu or picker is changing (-1: none).
    int vTokenMudado = -1;

    TGradeCamada GridNevoas{ColNevoa::Total};
    TGradeCamada GridEventos{ColEvento::Total};
    TGradeCamada GridParedes{ColParede::Total};
    TGradeCamada GridImg{ColImagem::Total};
    TTokensVTT tokens;
    // Players on the board by character id.
    QMap<QString, TPresenca> presencas;

    // Set from EdtGrade's text: 30 when it is not a whole number above 0.
    void SetGrade(const QString &texto);
    // The scene's base square size (vMapa[0][4]); 30 while no scene set it.
    int GradeBase() const;
    // Zoom factor: vGrade over the base square size.
    double Fator() const;
    // Scene units <-> board units.
    QPointF ParaQuadro(const QPointF &cena) const;
    QPointF ParaCena(const QPointF &quadro) const;
    double ParaQuadro(double cena) const { return cena * Fator(); }
    double ParaCena(double quadro) const { return quadro / Fator(); }

    // The loader's reset: input and tool state, the layer tables and the trail emptied;
    // vMapa keeps its values.
    void Reinicia();
    // What opening a side panel resets (tool state).
    void ReiniciaFerramentas();
};

// The one board of the process.
TEstadoQuadro &EstadoQuadro();

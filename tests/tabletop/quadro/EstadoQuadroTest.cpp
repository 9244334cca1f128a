// The board state: coordinates between scene and board units, the grade's text, the
// layer grids, the name index and the loader's reset.
#include "EstadoQuadro.h"

#include <gtest/gtest.h>

namespace {

// Fator is the current grade over the map's base grade, here 60 / 40 = 1.5, so scene 100 becomes
// board 150. GradeBase gives 30 while the map holds no grade of its own.
TEST(EstadoQuadro, BoardUnitsAreSceneUnitsTimesTheZoom)
{
    TEstadoQuadro q;
    EXPECT_EQ(q.GradeBase(), 30);
    q.vMapa[0][4] = 40;
    q.SetGrade(QStringLiteral("60"));
    EXPECT_DOUBLE_EQ(q.Fator(), 1.5);
    EXPECT_EQ(q.ParaQuadro(QPointF(100, 40)), QPointF(150, 60));
    EXPECT_EQ(q.ParaCena(QPointF(150, 60)), QPointF(100, 40));
    // Text that is no positive whole number sets the grade to 30, not to the previous 60 nor to
    // the map's 40.
    for (const char *ruim : {"", "abc", "0", "-5", "2,5"}) {
        q.SetGrade(QString::fromUtf8(ruim));
        EXPECT_EQ(q.vGrade, 30.0f) << ruim;
    }
}

TEST(EstadoQuadro, LayerGridsKeepTheirWidthAndRefuseCellsOutside)
{
    TEstadoQuadro q;
    EXPECT_EQ(q.GridNevoas.Colunas(), 10);
    EXPECT_EQ(q.GridEventos.Colunas(), 18);
    EXPECT_EQ(q.GridParedes.Colunas(), 7);
    EXPECT_EQ(q.GridImg.Colunas(), 8);
    const int l = q.GridEventos.Adiciona();
    EXPECT_TRUE(q.GridEventos.SetCelula(l, ColEvento::Mensagem, QStringLiteral("Cuidado")));
    EXPECT_EQ(q.GridEventos.Celula(l, ColEvento::Mensagem), QStringLiteral("Cuidado"));
    // Columns run from 0 to 17 and the only row is 0, so both writes fall one past the end and are
    // refused.
    EXPECT_FALSE(q.GridEventos.SetCelula(l, 18, QStringLiteral("x")));
    EXPECT_FALSE(q.GridEventos.SetCelula(1, 0, QStringLiteral("x")));
    EXPECT_TRUE(q.GridEventos.Celula(-1, 0).isEmpty());
}

TEST(EstadoQuadro, NameIndexFindsItemsByKind)
{
    // The index hands back the very pointers it was given, so the registered items must outlive
    // it.
    TIndiceNomes<int> indice;
    int a = 1, b = 2, c = 3;
    indice.Registra(NomeQuadro::Token(0), &a);
    indice.Registra(NomeQuadro::Token(1), &b);
    indice.Registra(NomeQuadro::Nevoa(0), &c);
    EXPECT_EQ(indice.Acha(QStringLiteral("Tok1")), &b);
    EXPECT_EQ(indice.Acha(QStringLiteral("Tok9")), nullptr);
    QStringList toks = indice.Nomes(QStringLiteral("Tok"));
    // Sorted first, so that the check does not depend on the order in which the index lists its
    // names.
    toks.sort();
    EXPECT_EQ(toks, QStringList({"Tok0", "Tok1"}));
    indice.Remove(QStringLiteral("Tok0"));
    EXPECT_EQ(indice.Tamanho(), 2);
}

TEST(EstadoQuadro, TheResetEmptiesTablesAndToolStateButKeepsTheMap)
{
    TEstadoQuadro q;
    q.vMapa[0][0] = 1200;
    q.vModo = 3;
    q.vLinha = 2;
    q.vTexto = 4;
    q.vVTTAtivo = true;
    q.vTrilha.Move(30, 60, 4, 2, 30);
    q.vNevoas.append(std::array<float, 8>{});
    q.GridNevoas.Adiciona();
    TNovoToken n;
    n.Nome = QStringLiteral("Aria");
    q.tokens.CriaToken(n);
    // Reinicia puts the row and text selections at -1 rather than 0, because 0 is a valid row in
    // the grids.
    q.Reinicia();
    EXPECT_EQ(q.vMapa[0][0], 1200);
    EXPECT_EQ(q.vModo, 0);
    EXPECT_EQ(q.vLinha, -1);
    EXPECT_EQ(q.vTexto, -1);
    EXPECT_FALSE(q.vVTTAtivo);
    EXPECT_TRUE(q.vTrilha.Pontos().isEmpty());
    EXPECT_TRUE(q.vNevoas.isEmpty());
    EXPECT_EQ(q.GridNevoas.Linhas(), 0);
    EXPECT_EQ(q.tokens.Tamanho(), 0);
}

}

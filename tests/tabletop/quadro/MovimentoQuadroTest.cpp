// A token's movement without a window: the trail's counts against the speed (classes,
// the band circle, the grid's diagonal rule), the ruler, who may drag, the reach circle,
// the token menu's buttons and place, the snap and the group.
#include "MovimentoQuadro.h"
#include "TokensVTT.h"

#include <gtest/gtest.h>

namespace {

QStringList linhaMovimento(const QString &desloca, const QString &terra, const QString &escala = QString(),
                           const QString &voo = QString())
{
    QStringList l;
    for (int i = 0; i < ColToken::Total; ++i)
        l << QString();
    l[ColToken::DESLOCA] = desloca;
    l[ColToken::TERRA] = terra;
    l[ColToken::ESCALA] = escala;
    l[ColToken::VOO] = voo;
    return l;
}

// Stops (kind 2) of token t at these squares, at grid size g.
void paradasMovimento(Movimento::TTrilha &tr, int t, double g, std::initializer_list<QPointF> quadros)
{
    for (const QPointF &q : quadros)
        tr.Move(q.x() * g, q.y() * g, t, 2, g);
}

}

TEST(MovimentoQuadro, OExemploContaDezEMeioMetrosEOCirculoDaFaixa)
{
    Movimento::TTrilha tr;
    paradasMovimento(tr, 0, 50, {{0, 0}, {6, 0}, {7, 0}});
    const auto c = tr.Conta(0, 50, linhaMovimento("T", "9"), true, 50);
    EXPECT_TRUE(c.temPontos);
    EXPECT_EQ(c.EdtMov, QString("Mov.(x2)   10,50 m"));
    EXPECT_EQ(c.EdtMov2, QString("Percurso    10,50 m"));
    // 12 squares less the 2 used in this band, plus the token.
    EXPECT_DOUBLE_EQ(c.diametro, 10 * 50 + 50);
    EXPECT_TRUE(c.mostraCirculo());
}

TEST(MovimentoQuadro, ClassesNasFronteiras)
{
    struct Caso {
        double c, s;
        bool grade;
        const char *prefixo;
    };
    const Caso casos[] = {
        {0, 9, false, "Mov.(A)   "},     {1.5, 9, false, "Mov.(A)   "},   {2.12, 9, true, "Mov.(A)   "},
        {2.12, 9, false, "Mov.(N)   "},  {9, 9, false, "Mov.(N)   "},    {9.01, 9, false, "Mov.(x2)   "},
        {18, 9, false, "Mov.(x2)   "},   {18.01, 9, false, "Mov.(x3)   "}, {27.01, 9, false, "Mov.(x4)   "},
        {36, 9, false, "Mov.(x4)   "},   {36.01, 9, false, "Mov.(EX)   "}, {3, 0, false, "Mov.(EX)   "},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(Movimento::Prefixo(k.c, k.s, k.grade), QString(k.prefixo)) << k.c << " " << k.s << " " << k.grade;
}

TEST(MovimentoQuadro, DiagonaisNaGradeContamAlternadas)
{
    struct Caso {
        bool grade;
        std::initializer_list<QPointF> paradas;
        const char *mov;
    };
    const Caso casos[] = {
        {true, {{0, 0}, {1, 1}}, "Mov.(A)   1,50 m"},
        {true, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, "Mov.(N)   6,00 m"},
        {true, {{0, 0}, {3, 3}}, "Mov.(N)   6,00 m"},
        // The parity runs across stops: 1 + 2 + 1 + 2 squares, then 4 straight.
        {true, {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {8, 4}}, "Mov.(x2)   15,00 m"},
        {false, {{0, 0}, {1, 1}}, "Mov.(N)   2,12 m"},
        {false, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, "Mov.(N)   6,36 m"},
    };
    for (const Caso &k : casos) {
        Movimento::TTrilha tr;
        paradasMovimento(tr, 2, 30, k.paradas);
        const auto c = tr.Conta(2, 30, linhaMovimento("T", "9"), k.grade, 30);
        EXPECT_EQ(c.EdtMov, QString(k.mov)) << k.paradas.size() << " " << k.grade;
    }
    // One path, one length: on the grid the path follows the same 1-2-1 rule, whether the
    // diagonal was walked in one drag or sampled on the way; free, both are straight.
    struct Percurso {
        bool grade;
        std::initializer_list<QPointF> pontos;
        const char *mov, *percurso;
    };
    const Percurso percursos[] = {
        {true, {{0, 0}, {3, 3}}, "Mov.(N)   6,00 m", "Percurso    6,00 m"},
        {true, {{0, 0}, {4, 4}}, "Mov.(N)   9,00 m", "Percurso    9,00 m"},
        {true, {{0, 0}, {2, 1}, {4, 2}}, "Mov.(N)   7,50 m", "Percurso    7,50 m"},
        {false, {{0, 0}, {3, 3}}, "Mov.(N)   6,36 m", "Percurso    6,36 m"},
    };
    for (const Percurso &k : percursos) {
        Movimento::TTrilha tr;
        paradasMovimento(tr, 2, 30, k.pontos);
        const auto c = tr.Conta(2, 30, linhaMovimento("T", "9"), k.grade, 30);
        EXPECT_EQ(c.EdtMov, QString(k.mov)) << k.pontos.size() << " " << k.grade;
        EXPECT_EQ(c.EdtMov2, QString(k.percurso)) << k.pontos.size() << " " << k.grade;
    }
    // A diagonal sampled on the way (kinds 0 and 1) then stopped: the same 6 m on both labels.
    Movimento::TTrilha tr;
    tr.Move(0, 0, 2, 2, 30);
    tr.Move(30, 30, 2, 0, 30);
    tr.Move(60, 60, 2, 1, 30);
    tr.Move(90, 90, 2, 2, 30);
    const auto c = tr.Conta(2, 30, linhaMovimento("T", "9"), true, 30);
    EXPECT_EQ(c.EdtMov, QString("Mov.(N)   6,00 m"));
    EXPECT_EQ(c.EdtMov2, QString("Percurso    6,00 m"));
}

TEST(MovimentoQuadro, UmPortalNaoContaOSaltoEAContagemSegueDoDestino)
{
    // Two squares walked, a portal's landing (kind -1) at (10, 10), the stop there, one more.
    for (const bool grade : {true, false}) {
        Movimento::TTrilha tr;
        paradasMovimento(tr, 1, 30, {{0, 0}, {2, 0}});
        tr.Move(300, 300, 1, -1, 30);
        paradasMovimento(tr, 1, 30, {{10, 10}, {11, 10}});
        const auto c = tr.Conta(1, 30, linhaMovimento("T", "9"), grade, 30);
        EXPECT_EQ(c.EdtMov, QString("Mov.(N)   4,50 m")) << grade;
        EXPECT_EQ(c.EdtMov2, QString("Percurso    4,50 m")) << grade;
    }
}

TEST(MovimentoQuadro, SemPontosModoDesconhecidoEVelocidadeQueNaoENumero)
{
    Movimento::TTrilha tr;
    tr.Move(0, 0, 1, 2, 30);
    const auto vazio = tr.Conta(0, 30, linhaMovimento("T", "9"), true, 30);
    EXPECT_FALSE(vazio.temPontos);
    EXPECT_EQ(vazio.EdtMov, QString("Mov.(A)   0,00 m"));
    EXPECT_EQ(vazio.EdtMov2, QString("Percurso    0,00 m"));

    paradasMovimento(tr, 0, 30, {{0, 0}, {2, 0}});
    // Any other way of moving: speed 0, beyond the step is EX, the circle keeps its size.
    const auto outro = tr.Conta(0, 30, linhaMovimento("N", "9"), true, 30);
    EXPECT_EQ(outro.EdtMov, QString("Mov.(EX)   3,00 m"));
    EXPECT_FALSE(outro.dimensiona);
    EXPECT_FALSE(outro.mostraCirculo());
    // A speed that is not a number counts 1 m: 3 m is beyond 2 x 1.
    EXPECT_EQ(tr.Conta(0, 30, linhaMovimento("T", "rápido"), true, 30).EdtMov, QString("Mov.(x3)   3,00 m"));
    EXPECT_EQ(tr.Conta(0, 30, linhaMovimento("V", "", "", "18"), true, 30).EdtMov, QString("Mov.(N)   3,00 m"));
}

TEST(MovimentoQuadro, CirculoDaFaixaComDiametroZeroOuMenosSeEsconde)
{
    Movimento::TTrilha tr;
    // EX: 99 m used, far below zero.
    paradasMovimento(tr, 0, 30, {{0, 0}, {40, 0}});
    const auto ex = tr.Conta(0, 30, linhaMovimento("T", "9"), true, 30);
    EXPECT_LT(ex.diametro, 0);
    EXPECT_FALSE(ex.mostraCirculo());
    // A tokenless point of zero width at speed 1,5 m used up to the band's end: exactly 0.
    Movimento::TTrilha t2;
    paradasMovimento(t2, 0, 30, {{0, 0}, {2, 0}});
    const auto zero = t2.Conta(0, 30, linhaMovimento("T", "1,5"), false, 0);
    EXPECT_DOUBLE_EQ(zero.diametro, 0);
    EXPECT_FALSE(zero.mostraCirculo());
}

TEST(MovimentoQuadro, PercursoSinuosoContraContadoEZoomEZeraMov)
{
    // A wiggly drag with one stop: the path goes through every sample, the count straight.
    for (const double g : {15.0, 30.0, 60.0}) {
        Movimento::TTrilha tr;
        tr.Move(0, 0, 4, 2, g);
        tr.Move(0, 1 * g, 3, 2, g);  // another token between
        tr.Move(1 * g, 1 * g, 4, 0, g);
        tr.Move(2 * g, 0, 4, 1, g);
        tr.Move(3 * g, 1 * g, 4, 0, g);
        tr.Move(4 * g, 0, 4, 2, g);
        const auto c = tr.Conta(4, g, linhaMovimento("T", "9"), false, g);
        EXPECT_EQ(c.EdtMov, QString("Mov.(N)   6,00 m")) << g;
        EXPECT_EQ(c.EdtMov2, QString("Percurso    8,49 m")) << g;
        tr.ZeraMov(4);
        EXPECT_FALSE(tr.Conta(4, g, linhaMovimento("T", "9"), false, g).temPontos);
        ASSERT_EQ(tr.Pontos().size(), 1);
        EXPECT_EQ(tr.Pontos()[0].token, 3.0f);
        EXPECT_EQ(tr.Pontos()[0].y, 1.0f);
    }
}

TEST(MovimentoQuadro, MembrosDoGrupo)
{
    const QStringList unir{"2", "", "2", "-1", "x", "2"};
    EXPECT_EQ(Movimento::Membros(unir, 0), (QVector<int>{0, 2, 5}));
    EXPECT_EQ(Movimento::Membros(unir, 5), (QVector<int>{0, 2, 5}));
    EXPECT_TRUE(Movimento::Membros(unir, 1).isEmpty());
    EXPECT_EQ(Movimento::Membros(unir, 3), (QVector<int>{3}));  // "-1" holds a digit, alone
    EXPECT_TRUE(Movimento::Membros(unir, 4).isEmpty());
    EXPECT_TRUE(Movimento::Membros(unir, 9).isEmpty());
}

TEST(MovimentoQuadro, Regua)
{
    struct Caso {
        QPointF a, b;
        int tag;
        double larguraToken;
        const char *rotulo;
        double angulo;
        bool virado;
    };
    const Caso casos[] = {
        {{0, 0}, {90, 0}, -1, 0, "4,5m", 0, false},
        {{0, 0}, {150, 150}, -1, 0, "10,61m", 45, false},
        {{0, 0}, {0, 90}, -1, 0, "4,5m", 90, false},
        {{0, 0}, {0, -90}, -1, 0, "4,5m", 270, false},
        {{90, 0}, {0, 0}, -1, 0, "4,5m", 180, true},
        // From a token's rim: half of a one-square token off.
        {{15, 15}, {15, 105}, 3, 30, "3,75m", 90, false},
        {{90, 90}, {0, 60}, -1, 0, "4,74m", 198, true},
    };
    for (const Caso &k : casos) {
        const auto r = Movimento::Medir(k.a, k.b, 30, k.tag, k.larguraToken);
        EXPECT_EQ(r.rotulo, QString(k.rotulo)) << k.rotulo;
        EXPECT_DOUBLE_EQ(r.angulo, k.angulo) << k.rotulo;
        EXPECT_EQ(r.virado, k.virado) << k.rotulo;
    }
}

TEST(MovimentoQuadro, QuemPodeArrastar)
{
    struct Caso {
        bool mestre;
        const char *id, *controle;
        bool pode;
    };
    const Caso casos[] = {
        {true, "", "", true},          {false, "12", "12,15", true},    {false, "15", "12.15", true},
        {false, "15", " 12 , 15 ", true}, {false, "AB", "x,ab", true}, {false, "1", "12,15", false},
        {false, "", "12,15", false},   {false, "7", "", false},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(Movimento::PodeMover(k.mestre, k.id, k.controle), k.pode) << k.id << " in " << k.controle;
}

TEST(MovimentoQuadro, CirculoDeAlcance)
{
    struct Caso {
        const char *arma, *lista;
        double quadros;
    };
    const Caso casos[] = {{"3", "9", 5}, {"4", "9", 13}, {"4", "longe", 9}, {"1", "", 3}, {"chicote", "", 3}, {"5", "", 7}};
    for (const Caso &k : casos) {
        const QSizeF s = Movimento::Alcance(k.arma, k.lista, {40, 40}, 40);
        EXPECT_DOUBLE_EQ(s.width(), k.quadros * 40) << k.arma;
        EXPECT_DOUBLE_EQ(s.height(), k.quadros * 40) << k.arma;
    }
    // A 2x1 token: each side by its own measure.
    EXPECT_EQ(Movimento::Alcance("3", "", {80, 40}, 40), QSizeF(280, 200));
}

TEST(MovimentoQuadro, BotoesDoMenuPorPapel)
{
    QStringList l = linhaMovimento("T", "9", "0", "18");
    l[ColToken::UNIR] = "";
    const auto estranho = Movimento::Menu(false, false, true, l);
    EXPECT_FALSE(estranho.token || estranho.visivel || estranho.umMov || estranho.movT || estranho.unir);
    EXPECT_EQ(estranho.Altura(), 60);

    const auto jogador = Movimento::Menu(false, true, true, l);
    EXPECT_TRUE(jogador.token && jogador.umMov && jogador.allMov && jogador.movT && jogador.movV && jogador.unir);
    EXPECT_FALSE(jogador.visivel || jogador.controle || jogador.movE);
    EXPECT_EQ(jogador.rotuloUnir, QString("Unir-se a"));
    EXPECT_EQ(jogador.Altura(), 60 + 5 * 30);

    l[ColToken::ESCALA] = "4,5";
    l[ColToken::UNIR] = "3";
    const auto mestre = Movimento::Menu(true, false, true, l);
    EXPECT_TRUE(mestre.visivel && mestre.controle && mestre.movE);
    EXPECT_EQ(mestre.rotuloUnir, QString("Separar"));
    EXPECT_EQ(mestre.Altura(), 300);

    l[ColToken::UNIR] = "-2";
    EXPECT_EQ(Movimento::Menu(true, false, false, l).rotuloUnir, QString("Unir-se a"));
    EXPECT_FALSE(Movimento::Menu(true, false, false, l).umMov);
}

TEST(MovimentoQuadro, MenuAbreParaOLadoVisivel)
{
    const QSizeF janela(1366, 768), menu(200, 150);
    const QPointF antes(-1, -1);
    struct Caso {
        QRectF token;
        QPointF esperado;
    };
    const Caso casos[] = {
        {{100, 100, 40, 40}, {140, 100}},     // upper left: right of it, top-aligned
        {{1000, 100, 40, 40}, {800, 100}},    // upper right: left of it
        {{100, 600, 40, 40}, {140, 450}},     // lower left: above
        {{1000, 600, 40, 40}, {800, 450}},    // lower right
        {{663, 100, 40, 40}, antes},          // centre on the half width: stays
        {{100, 364, 40, 40}, antes},          // centre on the half height: stays
    };
    for (const Caso &k : casos)
        EXPECT_EQ(Movimento::PosicaoMenu(k.token, menu, janela, antes), k.esperado) << k.token.x() << "," << k.token.y();
    // A map panned by half a screen: the token at board (1100, 600) shows at window
    // (417, 216); the menu opens to its right and below, inside the window.
    const QRectF naJanela = QRectF(1100, 600, 40, 40).translated(-683, -384);
    const QPointF p = Movimento::PosicaoMenu(naJanela, menu, janela, antes);
    EXPECT_TRUE(QRectF(QPointF(0, 0), janela).contains(QRectF(p, menu)));
}

TEST(MovimentoQuadro, AjusteNaGradeComDeslocamentosELivre)
{
    struct Caso {
        QPointF p;
        bool grade;
        const char *left, *top;
        QPointF esperado;
    };
    const Caso casos[] = {
        {{44, 76}, true, "0", "0", {30, 90}},
        {{44, 76}, true, "5", "-3", {35, 87}},
        {{44, 76}, true, "x", "", {30, 90}},
        {{44, 76}, false, "5", "5", {44, 76}},
    };
    for (const Caso &k : casos)
        EXPECT_EQ(Movimento::Ajusta(k.p, 30, k.grade, k.left, k.top), k.esperado) << k.left;
}

// What a player's dragged token meets, as numbers: the fog group it opens, the events it
// triggers and what each sends, the portal's landing fog, the creatures under a fog, and
// the swept test between two drag samples.
#include "GatilhosQuadro.h"

#include <gtest/gtest.h>

namespace {

// A fog row of the table: id, left, right, top, bottom (board pixels), group, opened.
std::array<float, 8> NevoaGatilhos(int id, float l, float r, float t, float b, float grupo, float aberta = 0)
{
    return {float(id), l, r, t, b, grupo, aberta, 1};
}

// An event grid row with the columns a trigger reads.
QStringList EventoGatilhos(const char *desativa, const char *alerta = "0", const char *mensagem = "",
                           const char *som = "Nenhum", const char *somPara = "1", const char *repete = "0",
                           const char *tipo = "0", const char *controle = "0", const char *encontrados = "")
{
    QStringList l(ColEvento::Total);
    l[ColEvento::Estado] = QStringLiteral("Ativo");
    l[ColEvento::Tipo] = QString::fromUtf8(tipo);
    l[ColEvento::Desativa] = QString::fromUtf8(desativa);
    l[ColEvento::Alerta] = QString::fromUtf8(alerta);
    l[ColEvento::Mensagem] = QString::fromUtf8(mensagem);
    l[ColEvento::Controle] = QString::fromUtf8(controle);
    l[ColEvento::Som] = QString::fromUtf8(som);
    l[ColEvento::SomPara] = QString::fromUtf8(somPara);
    l[ColEvento::Repete] = QString::fromUtf8(repete);
    l[ColEvento::Dados2] = QString::fromUtf8(encontrados);
    return l;
}

QStringList EnviosGatilhos(const Gatilhos::TDisparo &d)
{
    QStringList r;
    for (const auto &e : d.envios)
        r << e.para + QLatin1Char(' ') + e.comando;
    return r;
}

TEST(GatilhosQuadro, AFogOpensWithItsWholeGroupInAscendingOrder)
{
    const QVector<std::array<float, 8>> nevoas = {NevoaGatilhos(0, 0, 1, 0, 1, 3), NevoaGatilhos(1, 0, 1, 0, 1, 5),
                                                  NevoaGatilhos(2, 0, 1, 0, 1, 3), NevoaGatilhos(3, 0, 1, 0, 1, 7),
                                                  NevoaGatilhos(4, 0, 1, 0, 1, 3)};
    EXPECT_EQ(Gatilhos::GrupoNevoa(nevoas, 4), (QVector<int>{0, 2, 4}));
    EXPECT_EQ(Gatilhos::GrupoNevoa(nevoas, 3), (QVector<int>{3}));
    EXPECT_TRUE(Gatilhos::GrupoNevoa(nevoas, 9).isEmpty());
    EXPECT_TRUE(Gatilhos::GrupoNevoa(nevoas, -1).isEmpty());
    EXPECT_EQ(Gatilhos::AbreNaLista(QStringLiteral("1,12"), {0, 2, 4, 12}), QStringLiteral("0,1,2,4,12"));
    EXPECT_EQ(Gatilhos::AbreNaLista(QString(), {4, 0}), QStringLiteral("0,4"));
}

TEST(GatilhosQuadro, RepeatChoices)
{
    const struct {
        const char *escolha;
        int repeticoes;
    } casos[] = {{"0", 0}, {"1", 1}, {"2", 2}, {"3", 4}, {"4", 9}, {"5", 19}, {"6", 99}, {"7", 42}, {"x", 42}, {"", 42}};
    for (const auto &c : casos)
        EXPECT_EQ(Gatilhos::Repeticoes(QString::fromLatin1(c.escolha), 42), c.repeticoes) << c.escolha;
}

TEST(GatilhosQuadro, SwitchingOffNeverAfterTheFirstPlayerOrAfterEveryPlayer)
{
    // "Nunca": every pass triggers, whoever met it before.
    const Gatilhos::TDisparo nunca = Gatilhos::Dispara(EventoGatilhos("0", "0", "", "Nenhum", "1", "0", "0", "0", "7"), 4,
                                                       QStringLiteral("7"), 0);
    EXPECT_FALSE(nunca.ignora);
    EXPECT_TRUE(nunca.encerraArrasto);
    EXPECT_FALSE(nunca.desativaArea);
    EXPECT_EQ(nunca.estado, QStringLiteral("Ativo"));
    EXPECT_EQ(EnviosGatilhos(nunca), QStringList{QStringLiteral("MST |VTT|EVEN|EOP|4|7|")});

    // "O Primeiro Jogador": the others hear it is off, and it is "Inativo" here.
    QStringList primeiro = EventoGatilhos("1");
    const Gatilhos::TDisparo p = Gatilhos::Dispara(primeiro, 2, QStringLiteral("7"), 0);
    EXPECT_FALSE(p.ignora);
    EXPECT_TRUE(p.desativaArea);
    EXPECT_EQ(p.estado, QStringLiteral("Inativo"));
    EXPECT_EQ(p.encontrados, QStringLiteral("7"));
    EXPECT_EQ(EnviosGatilhos(p),
              (QStringList{QStringLiteral("MST |VTT|EVEN|EOP|2|7|"), QStringLiteral("-7 |VTT|EVEN|OFF|2|")}));
    primeiro[ColEvento::Estado] = p.estado;
    EXPECT_TRUE(Gatilhos::Dispara(primeiro, 2, QStringLiteral("8"), 0).ignora);

    // "Todos os Jogadores": once for each character.
    QStringList todos = EventoGatilhos("2");
    const Gatilhos::TDisparo a = Gatilhos::Dispara(todos, 1, QStringLiteral("12"), 0);
    EXPECT_FALSE(a.ignora);
    EXPECT_EQ(a.estado, QStringLiteral("Ativo"));
    todos[ColEvento::Dados2] = a.encontrados;
    const Gatilhos::TDisparo denovo = Gatilhos::Dispara(todos, 1, QStringLiteral("12"), 0);
    EXPECT_TRUE(denovo.ignora);
    EXPECT_TRUE(denovo.desativaArea);
    EXPECT_TRUE(denovo.envios.isEmpty());
    const Gatilhos::TDisparo outro = Gatilhos::Dispara(todos, 1, QStringLiteral("9"), 0);
    EXPECT_FALSE(outro.ignora);
    EXPECT_EQ(outro.encontrados, QStringLiteral("9,12"));

    // An inactive event, or no character, triggers nothing.
    QStringList inativo = EventoGatilhos("0");
    inativo[ColEvento::Estado] = QStringLiteral("Inativo");
    EXPECT_TRUE(Gatilhos::Dispara(inativo, 0, QStringLiteral("7"), 0).ignora);
    EXPECT_TRUE(Gatilhos::Dispara(EventoGatilhos("0"), 0, QString(), 0).ignora);
}

TEST(GatilhosQuadro, MessagesSoundsAndKinds)
{
    // Alert 1 ("Mestre"): the master hears of the trigger, the player sees nothing.
    const Gatilhos::TDisparo mestre = Gatilhos::Dispara(EventoGatilhos("0", "1", "Uma voz"), 3, QStringLiteral("7"), 0);
    EXPECT_TRUE(mestre.mensagem.isEmpty());
    EXPECT_EQ(EnviosGatilhos(mestre), QStringList{QStringLiteral("MST |VTT|EVEN|EOP|3|7|")});
    const Gatilhos::TDisparo dois = Gatilhos::Dispara(EventoGatilhos("0", "2", "Uma voz"), 3, QStringLiteral("7"), 0);
    EXPECT_EQ(dois.mensagem, QStringLiteral("Uma voz"));
    EXPECT_TRUE(EnviosGatilhos(dois).contains(QStringLiteral("MST |VTT|EVEN|MSG|3|PDJ_7|")));
    const Gatilhos::TDisparo tres = Gatilhos::Dispara(EventoGatilhos("0", "3", "Uma voz"), 3, QStringLiteral("7"), 0);
    EXPECT_TRUE(EnviosGatilhos(tres).contains(QStringLiteral("-7 |VTT|EVEN|MSG|3|PDJ_7|")));
    // A blank message sends and shows nothing.
    EXPECT_EQ(Gatilhos::Dispara(EventoGatilhos("0", "3", "  "), 3, QStringLiteral("7"), 0).envios.size(), 1);

    // A sound for everybody goes to the others with its repeats; one for the player stays.
    const Gatilhos::TDisparo som = Gatilhos::Dispara(EventoGatilhos("0", "0", "", "Trovao", "0", "4"), 5, QStringLiteral("7"), 0);
    EXPECT_EQ(som.som, QStringLiteral("Trovao"));
    EXPECT_EQ(som.repeticoes, 9);
    EXPECT_TRUE(EnviosGatilhos(som).contains(QStringLiteral("-7 |VTT|EVEN|SOM|Trovao|9|")));
    const Gatilhos::TDisparo so = Gatilhos::Dispara(EventoGatilhos("0", "0", "", "Trovao", "1", "6"), 5, QStringLiteral("7"), 0);
    EXPECT_EQ(so.repeticoes, 99);
    EXPECT_EQ(so.envios.size(), 1);

    // Traps and doors take the token's control; so does the switch; a portal does not.
    const struct {
        const char *tipo, *controle;
        bool tira;
    } tipos[] = {{"0", "0", false}, {"1", "0", true}, {"2", "0", false}, {"3", "0", true}, {"0", "1", true}};
    for (const auto &t : tipos)
        EXPECT_EQ(Gatilhos::Dispara(EventoGatilhos("0", "0", "", "Nenhum", "1", "0", t.tipo, t.controle), 0,
                                    QStringLiteral("7"), 0)
                      .tiraControle,
                  t.tira)
            << t.tipo << " " << t.controle;
}

TEST(GatilhosQuadro, APortalLandsOnItsSquareAndOpensTheFogThere)
{
    EXPECT_EQ(Gatilhos::DestinoPortal(QString()), QPointF(1, 1));
    EXPECT_EQ(Gatilhos::DestinoPortal(QStringLiteral("3;4;")), QPointF(3, 4));
    EXPECT_EQ(Gatilhos::DestinoPortal(QStringLiteral("x;2,5;")), QPointF(1, 2.5));

    // Token 30 px wide at 30 px squares: t = 1.1. Corner (100, 100).
    const double g = 30, w = 30, x = 100, y = 100;
    const struct {
        const char *caso;
        QVector<std::array<float, 8>> nevoas;
        int achada;
    } casos[] = {
        {"none", {NevoaGatilhos(0, 200, 300, 200, 300, 0)}, -1},
        {"the first pass: the corner just left of the fog",
         {NevoaGatilhos(0, 100.5f, 300, 50, 300, 0)}, 0},
        {"the second pass: just above", {NevoaGatilhos(0, 50, 300, 100.5f, 300, 0)}, 0},
        {"the third pass: just right", {NevoaGatilhos(0, 50, 99.5f, 50, 300, 0)}, 0},
        {"the fourth pass: just below", {NevoaGatilhos(0, 50, 300, 50, 99.5f, 0)}, 0},
        {"the last row of a pass wins", {NevoaGatilhos(0, 50, 300, 50, 300, 0), NevoaGatilhos(1, 60, 200, 60, 200, 0)}, 1},
        {"an earlier pass wins over a later row",
         {NevoaGatilhos(0, 50, 300, 50, 300, 0), NevoaGatilhos(1, 50, 99.5f, 50, 300, 0)}, 0},
        {"an opened fog is not looked at", {NevoaGatilhos(0, 50, 300, 50, 300, 0, 1)}, -1},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Gatilhos::NevoaNoDestino(c.nevoas, x, y, w, g), c.achada) << c.caso;
}

TEST(GatilhosQuadro, OnlyACentreStrictlyInsideCounts)
{
    const auto n = NevoaGatilhos(0, 100, 200, 100, 200, 0);
    EXPECT_TRUE(Gatilhos::DentroEstrito(QPointF(150, 150), n));
    EXPECT_TRUE(Gatilhos::DentroEstrito(QPointF(100.01, 199.99), n));
    for (const QPointF p : {QPointF(100, 150), QPointF(200, 150), QPointF(150, 100), QPointF(150, 200), QPointF(90, 150)})
        EXPECT_FALSE(Gatilhos::DentroEstrito(p, n)) << p.x() << "," << p.y();
}

// A wall row of the walls grid: width, height, X, Y in squares and its rotation.
void ParedeGatilhos(TGradeCamada &g, const char *w, const char *h, const char *x, const char *y, const char *rot = "0")
{
    const int l = g.Adiciona();
    g.SetCelula(l, ColParede::ID, QString::number(l));
    g.SetCelula(l, ColParede::Largura, QString::fromLatin1(w));
    g.SetCelula(l, ColParede::Altura, QString::fromLatin1(h));
    g.SetCelula(l, ColParede::X, QString::fromLatin1(x));
    g.SetCelula(l, ColParede::Y, QString::fromLatin1(y));
    g.SetCelula(l, ColParede::Rotacao, QString::fromLatin1(rot));
    g.SetCelula(l, ColParede::Forma, QStringLiteral("1"));
}

TEST(GatilhosQuadro, AQuickDragStopsAtAOnePixelWallEvenTurned)
{
    const double g = 30;
    TGradeCamada paredes(ColParede::Total);
    // One pixel wide, three squares high, at x = 150 px.
    ParedeGatilhos(paredes, "0,0333", "3", "5", "0");
    Gatilhos::TIndiceParedes indice;
    indice.Monta(paredes, g);
    EXPECT_EQ(indice.Segmentos(), 4);
    const auto [parede, em] = indice.Primeira(QLineF(100, 45, 200, 45));
    EXPECT_EQ(parede, 0);
    EXPECT_NEAR(em, 0.5, 0.01);
    // Above it, or stopping short of it: no wall.
    EXPECT_EQ(indice.Primeira(QLineF(100, 95, 200, 95)).first, -1);
    EXPECT_EQ(indice.Primeira(QLineF(100, 45, 149, 45)).first, -1);

    // Turned a quarter: the same wall now lies across y = 45, from x 105 to 195.
    TGradeCamada girada(ColParede::Total);
    ParedeGatilhos(girada, "0,0333", "3", "5", "0", "90");
    indice.Monta(girada, g);
    EXPECT_EQ(indice.Primeira(QLineF(100, 95, 200, 95)).first, -1);
    EXPECT_EQ(indice.Primeira(QLineF(200, 0, 200, 90)).first, -1);
    const auto [p2, em2] = indice.Primeira(QLineF(150, 0, 150, 90));
    EXPECT_EQ(p2, 0);
    EXPECT_NEAR(em2, 0.5, 0.02);

    // The nearer of two walls along the path; a wall taken away stops nothing.
    TGradeCamada duas(ColParede::Total);
    ParedeGatilhos(duas, "0,1", "3", "6", "0");
    ParedeGatilhos(duas, "0,1", "3", "4", "0");
    indice.Monta(duas, g);
    EXPECT_EQ(indice.Primeira(QLineF(100, 45, 200, 45)).first, 1);
    EXPECT_EQ(indice.Primeira(QLineF(200, 45, 100, 45)).first, 0);
    indice.Monta(TGradeCamada(ColParede::Total), g);
    EXPECT_EQ(indice.Primeira(QLineF(100, 45, 200, 45)).first, -1);
}

// A token a wall stopped settles on a square on its own side of the wall: snapping its last
// place to the nearest square could put it onto a wall that runs inside a square.
TEST(GatilhosQuadro, ATokenAWallStopsSettlesOnASquareOnItsOwnSide)
{
    const double g = 30;
    const QSizeF um(g, g);
    Gatilhos::TIndiceParedes indice;
    struct TCaso {
        const char *caso;
        const char *largura, *x;  // the wall, three squares high from y = -1, in squares
        QPointF onde;             // where the token last stood, in squares
        QPointF fica;             // where it settles
    };
    const TCaso casos[] = {
        // Its middle stopped short of a wall inside square 2: that square would hold the wall.
        {"a wall inside a square", "0,5", "2,25", {1.7, 0}, {1, 0}},
        {"the same wall from the other side", "0,5", "2,25", {2.3, 0}, {3, 0}},
        {"a wall on a grid line", "0,0333", "2", {1.45, 0}, {1, 0}},
        {"the nearest square is clear", "0,5", "2,25", {1.2, 0.3}, {1, 0}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.caso);
        TGradeCamada paredes(ColParede::Total);
        ParedeGatilhos(paredes, c.largura, "3", c.x, "-1");
        indice.Monta(paredes, g);
        const QPointF onde = c.onde * g;
        const QPointF ajustado(std::round(c.onde.x()) * g, std::round(c.onde.y()) * g);
        EXPECT_EQ(Gatilhos::ParadaAntesDaParede(indice, onde, ajustado, um, g), c.fica * g);
    }
    // No wall: the snapped square.
    indice.Monta(TGradeCamada(ColParede::Total), g);
    EXPECT_EQ(Gatilhos::ParadaAntesDaParede(indice, QPointF(52, 7), QPointF(60, 0), um, g), QPointF(60, 0));
}

TEST(GatilhosQuadro, TheSweptTestFindsWhatThePathCrossesInOrder)
{
    const double g = 30;
    TGradeCamada paredes(ColParede::Total);
    ParedeGatilhos(paredes, "0,0333", "10", "10", "0");   // x = 300
    Gatilhos::TIndiceParedes indice;
    indice.Monta(paredes, g);
    const QVector<std::array<float, 8>> nevoas = {NevoaGatilhos(0, 200, 250, 0, 100, 0),
                                                  NevoaGatilhos(1, 400, 450, 0, 100, 1),   // beyond the wall
                                                  NevoaGatilhos(2, 120, 130, 0, 100, 2, 1)}; // opened
    const QVector<QRectF> eventos = {QRectF(150, 0, 10, 100), QRectF(350, 0, 10, 100)};

    // A trap jumped between two samples triggers; the fog comes before the wall.
    const QVector<Gatilhos::TCruzamento> c = Gatilhos::Varre(QLineF(100, 50, 500, 50), indice, nevoas, eventos);
    ASSERT_EQ(c.size(), 3);
    EXPECT_EQ(c[0].camada, Gatilhos::TCamada::Evento);
    EXPECT_EQ(c[0].linha, 0);
    EXPECT_EQ(c[1].camada, Gatilhos::TCamada::Nevoa);
    EXPECT_EQ(c[1].linha, 0);
    EXPECT_EQ(c[2].camada, Gatilhos::TCamada::Parede);
    EXPECT_LT(c[0].em, c[1].em);
    EXPECT_LT(c[1].em, c[2].em);

    // A path inside nothing and short of everything: nothing.
    EXPECT_TRUE(Gatilhos::Varre(QLineF(10, 50, 100, 50), indice, nevoas, eventos).isEmpty());
    // Starting inside a fog counts it at once.
    const QVector<Gatilhos::TCruzamento> dentro = Gatilhos::Varre(QLineF(210, 50, 220, 50), indice, nevoas, eventos);
    ASSERT_EQ(dentro.size(), 1);
    EXPECT_DOUBLE_EQ(dentro[0].em, 0);
}

}

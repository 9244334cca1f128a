// The evening from the player's side of the board: the master gives Ayla her token, the
// player opens the board from her sheet, finds her token and none of the master's tools,
// walks four squares and reads the count, and finds the count fresh when he opens the
// board again. Then the paths a player takes on the board, each with what the master's
// copy and the server make of it: the ruler, a spell's area, the signal, a wall in the
// way, and a creature the master hides from him.
#include "NoiteDeJogo.h"

#include <optional>

namespace noite {

namespace tabuleiroJogador {

using tabuleiro::Grade;
using tabuleiro::Pecas;
using tabuleiro::SaemDoTabuleiro;
using tabuleiro::TPecas;
using tabuleiro::Token;

// A piece's middle as an offset from the view's centre (what Arrasta and ClicaEm take).
QPoint DoCentro(Copia &c, const TPecas &p, const QString &peca)
{
    const QJsonArray g = c.Descreve(QStringLiteral("FrmVTT/VistaVTT")).value("geometria").toArray();
    const QJsonArray l = p.lugares.value(peca).toArray();
    return {l.at(0).toInt() - g.at(2).toInt() / 2, l.at(1).toInt() - g.at(3).toInt() / 2};
}

// The player's way onto the board: from the character's page strip, the loading waited out.
testing::AssertionResult AbreDaFicha(Copia &j)
{
    if (auto r = j.Clica(QStringLiteral("*/BtnVTT")); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante); !r)
        return r;
    if (!AteQue(j, [&] { return !j.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        return testing::AssertionFailure() << "the board is still loading: "
                                           << j.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    return testing::AssertionSuccess();
}

// Where `peca` is drawn on `c`'s board, from Ayla's token's middle, in the view's points;
// nothing when either is not on screen.
std::optional<QPoint> DaAyla(Copia &c, const QString &peca)
{
    const TPecas p = Pecas(c);
    const QString tok = Token(p, QStringLiteral("Ay"));
    if (tok.isEmpty() || !p.lugares.contains(peca))
        return std::nullopt;
    const QJsonArray a = p.lugares.value(peca).toArray(), t = p.lugares.value(tok).toArray();
    return QPoint(a.at(0).toInt() - t.at(0).toInt(), a.at(1).toInt() - t.at(1).toInt());
}

// Where `peca` is drawn from the board picture's middle: the same whatever the view's pan.
QPoint NoMapa(Copia &c, const QString &peca)
{
    const TPecas p = Pecas(c);
    const QJsonArray a = p.lugares.value(peca).toArray(), f = p.lugares.value(QStringLiteral("ImgFundo")).toArray();
    return {a.at(0).toInt() - f.at(0).toInt(), a.at(1).toInt() - f.at(1).toInt()};
}

// The state a piece shows after "=" ("Regua=6m"); empty when the piece is not on screen.
QString Estado(const TPecas &p, const QString &peca)
{
    for (const QString &n : p.nomes)
        if (n.section(QLatin1Char('='), 0, 0) == peca)
            return n.section(QLatin1Char('='), 1);
    return {};
}

bool Mostra(const TPecas &p, const QString &peca)
{
    for (const QString &n : p.nomes)
        if (n.section(QLatin1Char('='), 0, 0) == peca)
            return true;
    return false;
}

// Both at the board: the master's from the tracker (the scene is still open for the players
// since the first chapter), the player's from Ayla's sheet, from the hub.
// `abre` and `avisos` are the story's own steps (the fixture's).
using TPasso = testing::AssertionResult (*)(Copia &);
testing::AssertionResult AoTabuleiro(Copia &m, Copia &j, TPasso abre, TPasso avisos)
{
    if (auto r = abre(m); !r)
        return r;
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        if (auto r = m.Clica(QStringLiteral("FrmVTT/BtnCancela")); !r)
            return r;
    if (auto r = j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")); !r)
        return r;
    if (auto r = avisos(j); !r)
        return r;
    if (auto r = j.Clica(QStringLiteral("*/BtnTFIC")); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante); !r)
        return r;
    if (auto r = AbreDaFicha(j); !r)
        return r;
    if (!AteQue(j, [&] { return !Token(Pecas(j), QStringLiteral("Ay")).isEmpty(); }))
        return testing::AssertionFailure() << "Ayla's token is not on the player's board";
    if (!AteQue(m, [&] { return !Token(Pecas(m), QStringLiteral("Ay")).isEmpty(); }))
        return testing::AssertionFailure() << "Ayla's token is not on the master's board";
    for (Copia *c : {&m, &j})
        if (c->Le(QStringLiteral("FrmVTT/BoxZoom")) != QLatin1String("100%"))
            return testing::AssertionFailure() << c->Nome().toStdString() << "'s board is at "
                                               << c->Le(QStringLiteral("FrmVTT/BoxZoom")).toStdString();
    return testing::AssertionSuccess();
}

}  // namespace tabuleiroJogador

TEST_F(NoiteDeJogo, OJogadorLevaAylaAoTabuleiroAndaQuatroQuadrosEReabreComAContagemZerada)
{
    using namespace tabuleiroJogador;
    Copia &m = *mestre, &j = *jogador;
    const std::string ayla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME LIKE 'Ayla%'");
    ASSERT_FALSE(ayla.empty());
    const std::string token = " FROM campanha.tokens WHERE TPINI = 'PDJ_" + ayla + "'";
    const auto px = [&] { return QString::fromStdString(Guardado("SELECT ifnull(PX, '')" + token)).replace(',', '.').toDouble(); };
    // Ayla's sheet is open on the player's copy: it hears the master's call.
    ASSERT_TRUE(j.Espera(QStringLiteral("mostra"), QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla"), kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    // The effects still on her are read out as she opens (the magic weapon of the combat).
    ASSERT_TRUE(AvisosDeEfeitosLidos(j));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));

    // The master puts Ayla in the tracker again and opens the board: her token is made and
    // stored there; then she calls the players in.
    if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, 1000)) {
        if (!m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmCampanha/BtnINI"), {}, 1000))
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnVoltaC")));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmCampanha/BtnINI")));
    }
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmINI/Grid"), {}, kInstante));
    if (!m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Ayla"), 1000)) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnPDJ")));
        ASSERT_TRUE(m.Espera(QStringLiteral("mostra"), QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Ayla"), kInstante));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmINI/GridPDM"), QStringLiteral("Ayla")));
        ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmINI/Grid"), QStringLiteral("Ayla"), kInstante));
    }
    ASSERT_TRUE(AbreTabuleiro(m));
    ASSERT_TRUE(AteQue(m, [&] { return Guardado("SELECT count(*)" + token) == "1"; })) << Guardado("SELECT count(*)" + token);
    if (!m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop01")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PConfig")));
    ASSERT_TRUE(m.Espera(QStringLiteral("habilitado"), QStringLiteral("FrmVTT/BtnOpen")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnOpen")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("Os jogadores foram invocados")));
    // The first scene's square size (the key "Grade", not "UsaGrade").
    static const QRegularExpression reGrade(QStringLiteral("(?:^|\\n)Grade=(\\d+)"));
    const int g = reGrade
                      .match(QString::fromStdString(Guardado("SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" +
                                                             kCampanha.toStdString() + "'")))
                      .captured(1)
                      .toInt();
    ASSERT_GT(g, 0);

    // The player answers the call (after the sheet's notices of her effects, which come one
    // by one before it, as late as the sheet loads): the board opens on his copy.
    for (int lidas = 0;; ++lidas) {
        ASSERT_TRUE(j.Espera(QStringLiteral("mensagem"), {}, {}, kInstante));
        const QString texto = j.Mensagem().value("texto").toString();
        if (texto.contains(QStringLiteral("deseja entrar no VTT")))
            break;
        // Effects still on ("está ativa", "estão ativas") or ended ("desativada").
        ASSERT_TRUE(texto.contains(QStringLiteral("ativa"))) << texto.toStdString();
        ASSERT_LT(lidas, 20) << texto.toStdString();
        ASSERT_TRUE(Ciente(j, QStringLiteral("ativa")));
    }
    ASSERT_TRUE(j.Responde(QStringLiteral("deseja entrar no VTT"), QStringLiteral("Sim")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AteQue(j, [&] { return !j.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        << j.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    EXPECT_FALSE(j.Le(QStringLiteral("FrmVTT/lblStatus")).contains(QStringLiteral("Não foi possível")));
    // A player's bar: his sheet, none of the master's tools.
    EXPECT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/BoxTop21")));
    for (const char *n : {"BoxTop01", "BoxTop02", "BoxTop03", "BoxTop16", "BoxTop18"})
        EXPECT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/") + QLatin1String(n))) << n;

    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        TPecas p;
        QString tok;
        ASSERT_TRUE(AteQue(j, [&] {
            p = Pecas(j);
            tok = Token(p, QStringLiteral("Ay"));
            return !tok.isEmpty();
        })) << p.nomes.join(QStringLiteral(", ")).toStdString();
        // Nothing of the last showing's overlays.
        for (const QString &n : p.nomes)
            for (const char *camada : {"Desloca", "Regua", "ImgArea", "LayRot"})
                EXPECT_FALSE(n.startsWith(QLatin1String(camada))) << n.toStdString();
        // A press on her token counts from the load: nothing walked yet.
        const QPoint centro = DoCentro(j, p, tok);
        ASSERT_TRUE(j.ClicaEm(QStringLiteral("FrmVTT/VistaVTT"), centro));
        EXPECT_TRUE(AteQue(j, [&] { return j.Le(QStringLiteral("FrmVTT/EdtMov")).endsWith(QStringLiteral(" 0,00 m")); }))
            << j.Le(QStringLiteral("FrmVTT/EdtMov")).toStdString();
        // Four squares to the right: 6 m once the token settles on its square; the master's
        // board takes the place and stores it.
        const double antes = px();
        ASSERT_TRUE(j.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), centro, centro + QPoint(4 * g, 0), 12));
        EXPECT_TRUE(AteQue(j, [&] { return j.Le(QStringLiteral("FrmVTT/EdtMov")).endsWith(QStringLiteral(" 6,00 m")); }))
            << j.Le(QStringLiteral("FrmVTT/EdtMov")).toStdString();
        EXPECT_EQ(DoCentro(j, Pecas(j), tok), centro + QPoint(4 * g, 0));
        EXPECT_TRUE(AteQue(m, [&] { return px() == antes + 4; })) << antes << " -> " << px();
        EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxClose")));
        ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
        // Opened again from her sheet.
        if (vez == 0)
            ASSERT_TRUE(AbreDaFicha(j));
    }

    // The master's board closes; the player goes back to the hub, where the next chapter starts.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    tabuleiro::FechaVisualizadores(j);
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// The player measures with the ruler ("Medir"): from Ayla's own token the bar counts from
// her rim, from a point of the map from that point; each measure is a bar with its label,
// the button takes it away again. The ruler is the player's alone: the master's board shows
// none and the server keeps nothing of it.
TEST_F(NoiteDeJogo, OJogadorMedeComAReguaDaBordaDeAylaEDeUmPontoDoMapa)
{
    using namespace tabuleiroJogador;
    Copia &m = *mestre, &j = *jogador;
    const std::string vtt = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string lugar = "SELECT PX || ';' || PY FROM campanha.tokens WHERE TPINI = 'PDJ_' || "
                              "(SELECT ID FROM campanha.personagem WHERE NOME LIKE 'Ayla%')";
    ASSERT_TRUE(AoTabuleiro(m, j, &AbreTabuleiro, &AvisosDeEfeitosLidos));
    const int g = Grade(Guardado(vtt));
    ASSERT_GT(g, 0);
    const std::string cena = Guardado(vtt), ayla = Guardado(lugar);

    struct TMedida {
        const char *caso;
        QPoint de, ate;  // from Ayla's middle, in squares
        QString rotulo;
    };
    const TMedida medidas[] = {
        // Half her square is inside the token: 3 squares from her middle are 2,5 from her rim.
        {"from her token", {0, 0}, {3, 0}, QStringLiteral("3,75m")},
        {"along the map", {0, 2}, {4, 2}, QStringLiteral("6m")},
        {"down the map", {1, 1}, {1, 4}, QStringLiteral("4,5m")},
    };
    for (const TMedida &c : medidas) {
        SCOPED_TRACE(c.caso);
        const TPecas p = Pecas(j);
        const QPoint meio = DoCentro(j, p, Token(p, QStringLiteral("Ay")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BtnTop24")));
        ASSERT_TRUE(j.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), meio + c.de * g, meio + c.ate * g, 8));
        // The press lands on a whole point of the screen, the token's middle may lie between
        // two: a point's difference (0,02 m) is allowed.
        QString lido;
        const auto metros = [](QString t) { return t.remove(QLatin1Char('m')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(); };
        EXPECT_TRUE(AteQue(j, [&] {
            lido = Estado(Pecas(j), QStringLiteral("Regua"));
            return lido.endsWith(QLatin1Char('m')) && std::abs(metros(lido) - metros(c.rotulo)) <= 0.025;
        })) << lido.toStdString() << " for " << c.rotulo.toStdString();
        // Nothing moved: the press was the ruler's.
        EXPECT_EQ(DoCentro(j, Pecas(j), Token(Pecas(j), QStringLiteral("Ay"))), meio);
        EXPECT_FALSE(Mostra(Pecas(m), QStringLiteral("Regua")));
        // The button again takes the bar away.
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BtnTop24")));
        EXPECT_TRUE(AteQue(j, [&] { return !Mostra(Pecas(j), QStringLiteral("Regua")); }));
    }
    EXPECT_EQ(Guardado(lugar), ayla);
    EXPECT_EQ(Guardado(vtt), cena);
    SaemDoTabuleiro(m, j);
}

// The player lays a spell's area for the table to see: Ayla chosen, "Áreas de Magias", the
// circle, "Exibe"; the master's board shows it at the same place beside Ayla, follows it when
// the player drags it two squares, and loses it when he hides it. The scene stored keeps no
// template.
TEST_F(NoiteDeJogo, OJogadorMostraUmaAreaDeMagiaQueAMestraVeNoMesmoLugar)
{
    using namespace tabuleiroJogador;
    Copia &m = *mestre, &j = *jogador;
    const std::string vtt = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AoTabuleiro(m, j, &AbreTabuleiro, &AvisosDeEfeitosLidos));
    const int g = Grade(Guardado(vtt));
    ASSERT_GT(g, 0);
    const std::string cena = Guardado(vtt);
    const auto perto = [](const std::optional<QPoint> &a, const std::optional<QPoint> &b) {
        return a && b && (*a - *b).manhattanLength() <= 4;
    };

    TPecas p = Pecas(j);
    ASSERT_TRUE(j.ClicaEm(QStringLiteral("FrmVTT/VistaVTT"), DoCentro(j, p, Token(p, QStringLiteral("Ay")))));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BtnTop22")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PAreas")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/PAreas/ImgCir")));
    // The shape's own caption once the click has landed: a circle is sized by its radius.
    EXPECT_TRUE(j.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PAreas/LbTam"), QStringLiteral("Tamanho Raio em Mt"),
                         kInstante));
    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmVTT/PAreas/CmbArea"), QStringLiteral("6")));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/PAreas/BtnAreaAplica")));
    std::optional<QPoint> dele;
    ASSERT_TRUE(AteQue(j, [&] { return (dele = DaAyla(j, QStringLiteral("ImgArea"))).has_value(); }))
        << Pecas(j).nomes.join(QStringLiteral(", ")).toStdString();
    std::optional<QPoint> dela;
    EXPECT_TRUE(AteQue(m, [&] { return perto(dela = DaAyla(m, QStringLiteral("ImgArea")), dele); }))
        << (dela ? dela->x() : -1) << "," << (dela ? dela->y() : -1) << " for " << dele->x() << "," << dele->y();

    // Dragged two squares right: the master's copy follows.
    p = Pecas(j);
    const QJsonArray a = p.lugares.value(QStringLiteral("ImgArea")).toArray();
    const QJsonArray geo = j.Descreve(QStringLiteral("FrmVTT/VistaVTT")).value("geometria").toArray();
    const QPoint centro(a.at(0).toInt() - geo.at(2).toInt() / 2, a.at(1).toInt() - geo.at(3).toInt() / 2);
    ASSERT_TRUE(j.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), centro, centro + QPoint(2 * g, 0), 10));
    EXPECT_TRUE(AteQue(j, [&] { return perto(DaAyla(j, QStringLiteral("ImgArea")), *dele + QPoint(2 * g, 0)); }))
        << DaAyla(j, QStringLiteral("ImgArea")).value_or(QPoint(-1, -1)).x();
    dele = DaAyla(j, QStringLiteral("ImgArea"));
    EXPECT_TRUE(AteQue(m, [&] { return perto(dela = DaAyla(m, QStringLiteral("ImgArea")), dele); }))
        << (dela ? dela->x() : -1) << "," << (dela ? dela->y() : -1);

    // Hidden on his board, gone from hers.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/PAreas/BtnAreaOculta")));
    EXPECT_TRUE(AteQue(j, [&] { return !Mostra(Pecas(j), QStringLiteral("ImgArea")); }))
        << Pecas(j).nomes.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(AteQue(m, [&] { return !Mostra(Pecas(m), QStringLiteral("ImgArea")); }));
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/PAreas/BtnAreaClose")));
    EXPECT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PAreas")));
    EXPECT_EQ(Guardado(vtt), cena);
    SaemDoTabuleiro(m, j);
}

// "Sinalizar a Todos": the player points at a square two to the right of Ayla and one up; the
// mark blinks there on his board and on the master's. Pointing at Ayla herself signals her
// square; nothing is stored.
TEST_F(NoiteDeJogo, OJogadorSinalizaUmPontoQueAMestraVe)
{
    using namespace tabuleiroJogador;
    Copia &m = *mestre, &j = *jogador;
    const std::string vtt = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AoTabuleiro(m, j, &AbreTabuleiro, &AvisosDeEfeitosLidos));
    const int g = Grade(Guardado(vtt));
    ASSERT_GT(g, 0);
    const std::string cena = Guardado(vtt);
    const auto perto = [g](const std::optional<QPoint> &a, const QPoint &b) {
        return a && (*a - b).manhattanLength() <= g / 2;
    };
    for (const QPoint quadros : {QPoint(2, -1), QPoint(0, 0)}) {
        SCOPED_TRACE(quadros.x());
        const TPecas p = Pecas(j);
        const QPoint meio = DoCentro(j, p, Token(p, QStringLiteral("Ay")));
        ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BtnTop08")));
        EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 1000)) << j.Mensagem().value("texto").toString().toStdString();
        ASSERT_TRUE(j.ClicaEm(QStringLiteral("FrmVTT/VistaVTT"), meio + quadros * g));
        std::optional<QPoint> visto;
        EXPECT_TRUE(AteQue(j, [&] { return perto(visto = DaAyla(j, QStringLiteral("RMouse")), quadros * g); }))
            << (visto ? visto->x() : -1) << "," << (visto ? visto->y() : -1);
        EXPECT_TRUE(AteQue(m, [&] { return perto(visto = DaAyla(m, QStringLiteral("RMouse")), quadros * g); }))
            << (visto ? visto->x() : -1) << "," << (visto ? visto->y() : -1);
        // The press was the signal's: Ayla stays where she stood.
        EXPECT_EQ(DoCentro(j, Pecas(j), Token(Pecas(j), QStringLiteral("Ay"))), meio);
    }
    EXPECT_EQ(Guardado(vtt), cena);
    SaemDoTabuleiro(m, j);
}

// The master raises a wall three squares tall two squares to the right of Ayla; the player
// drags her four squares right: she stops short of the wall on his board and on the master's,
// where she is stored, and the next drag (two squares down) moves her again. The master
// takes the wall away afterwards.
TEST_F(NoiteDeJogo, OJogadorBateNumaParedeEOProximoArrastoAnda)
{
    using namespace tabuleiroJogador;
    Copia &m = *mestre, &j = *jogador;
    const std::string onde = " FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string vtt = "SELECT ifnull(VTT, '')" + onde;
    const std::string token = " FROM campanha.tokens WHERE TPINI = 'PDJ_' || "
                              "(SELECT ID FROM campanha.personagem WHERE NOME LIKE 'Ayla%')";
    const auto num = [&](const char *col) {
        return QString::fromStdString(Guardado(std::string("SELECT ifnull(") + col + ", '')" + token)).replace(',', '.').toDouble();
    };
    // The master's board first, with the wall; then the player's.
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    const int g = Grade(Guardado(vtt));
    ASSERT_GT(g, 0);
    const double x0 = num("PX"), y0 = num("PY");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop16")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnAdd")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")));
    // A click away from the middle and from every piece other chapters left.
    const QPoint aqui = tabuleiro::Livre(m, g);
    ASSERT_TRUE(m.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), aqui, aqui, 1));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(AteQue(m, [&] { return m.Linhas(QStringLiteral("FrmVTT/PENP/GridParedes")).size() == 1; }))
        << m.Linhas(QStringLiteral("FrmVTT/PENP/GridParedes")).size();
    const std::pair<const char *, int> caixas[] = {
        {"EdtWdt", g / 2}, {"EdtHgt", 3 * g}, {"EdtX", int((x0 + 2.25) * g)}, {"EdtY", int((y0 - 1) * g)}};
    for (const auto &[caixa, valor] : caixas)
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/") + QLatin1String(caixa), QString::number(valor), true)) << caixa;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("aredes foram")));
    const std::string comParede = Guardado(vtt);
    EXPECT_TRUE(std::regex_search(comParede, std::regex("\\[ParedesCena1\\]\\r?\\nQTD=1\\r?\\n"))) << comParede.substr(0, 1200);
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnFecha")));

    ASSERT_TRUE(j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")));
    ASSERT_TRUE(AvisosDeEfeitosLidos(j));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnTFIC")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante));
    ASSERT_TRUE(AbreDaFicha(j));
    ASSERT_TRUE(AteQue(j, [&] { return !Token(Pecas(j), QStringLiteral("Ay")).isEmpty(); }));

    // Four squares right: she stops before the wall, on a square.
    TPecas p = Pecas(j);
    const QString tok = Token(p, QStringLiteral("Ay"));
    const QPoint meio = DoCentro(j, p, tok), noMapa = NoMapa(j, tok);
    ASSERT_TRUE(j.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), meio, meio + QPoint(4 * g, 0), 16));
    EXPECT_TRUE(AteQue(m, [&] { return num("PX") != x0; })) << x0;
    const double x1 = num("PX");
    EXPECT_GT(x1, x0);
    // Her whole square short of the wall, which runs inside the next one.
    EXPECT_LE(x1 + 1, x0 + 2.25);
    EXPECT_DOUBLE_EQ(x1, std::round(x1)) << "not on a square";
    EXPECT_EQ(num("PY"), y0);
    EXPECT_TRUE(AteQue(j, [&] { return NoMapa(j, tok) == noMapa + QPoint(int((x1 - x0) * g), 0); }))
        << NoMapa(j, tok).x() - noMapa.x();
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();

    // The next press takes her again: two squares down, away from the wall.
    const QPoint parada = DoCentro(j, Pecas(j), tok), paradaNoMapa = NoMapa(j, tok);
    ASSERT_TRUE(j.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), parada, parada + QPoint(0, 2 * g), 12));
    EXPECT_TRUE(AteQue(j, [&] { return NoMapa(j, tok) == paradaNoMapa + QPoint(0, 2 * g); }))
        << NoMapa(j, tok).y() - paradaNoMapa.y();
    EXPECT_TRUE(AteQue(m, [&] { return num("PY") == y0 + 2; })) << num("PY");
    // The master's board shows her where the player left her.
    p = Pecas(m);
    const QString dela = Token(p, QStringLiteral("Ay"));
    EXPECT_TRUE(AteQue(m, [&] { return NoMapa(m, dela) == NoMapa(j, tok); }))
        << NoMapa(m, dela).x() << "," << NoMapa(m, dela).y() << " for " << NoMapa(j, tok).x() << "," << NoMapa(j, tok).y();

    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
    // The wall goes again.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop16")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    ASSERT_TRUE(m.Celula(QStringLiteral("FrmVTT/PENP/GridParedes"), 0, 0));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnDel")));
    if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("aredes foram"), 2000))
        ASSERT_TRUE(Ciente(m, QStringLiteral("aredes foram")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("aredes foram")));
    EXPECT_TRUE(std::regex_search(Guardado(vtt), std::regex("\\[ParedesCena1\\]\\r?\\nQTD=0"))) << Guardado(vtt).substr(0, 1200);
    FechaEditorETabuleiro(m);
}

// The master hides a creature from the players: "Executar Em Grupo", its row marked,
// "Visível Para" with no player marked, "Definir". Her board still shows it; the server
// stores it visible to nobody; the player's board loses it at once and does not show it when
// he opens the board again. "Todos" and "Definir" then give it back to every player: his
// open board draws it again at once, stacked as before.
TEST_F(NoiteDeJogo, OJogadorNaoVeOTokenQueAMestraEscondeu)
{
    using namespace tabuleiroJogador;
    Copia &m = *mestre, &j = *jogador;
    ASSERT_TRUE(AoTabuleiro(m, j, &AbreTabuleiro, &AvisosDeEfeitosLidos));
    // The tokens on the player's board, topmost first (a creature's label there may be only a number).
    const auto tokens = [&] {
        QStringList r;
        for (const QString &n : Pecas(j).nomes)
            if (n.startsWith(QLatin1String("Tok")))
                r << n.section(QLatin1Char('='), 0, 0);
        return r;
    };
    const QStringList antes = tokens();
    const auto daMestra = [&] { return Pecas(m).nomes.filter(QRegularExpression(QStringLiteral("^Tok\\d+"))).size(); };
    const qsizetype todos = daMestra();
    const QString grupo = QStringLiteral("FrmVTT/PGrupo/GridGrupo");
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop19")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PGrupo")));
    // A creature of the board (its key is no character's), by its row.
    QString chave;
    int linha = -1;
    ASSERT_TRUE(AteQue(m, [&] {
        const QList<QStringList> linhas = m.Linhas(grupo);
        for (int i = 0; i < linhas.size(); ++i)
            if (!linhas[i].value(0).isEmpty() && !linhas[i].value(0).startsWith(QLatin1String("PDJ_"))) {
                chave = linhas[i].value(0);
                linha = i;
                return true;
            }
        return false;
    })) << "no creature on the board";
    SCOPED_TRACE(chave.toStdString());
    const std::string visivel = "SELECT ifnull(VISIVEL, '') FROM campanha.tokens WHERE TPINI = '" + chave.toStdString() + "'";
    const std::string idAyla = Guardado("SELECT ID FROM campanha.personagem WHERE NOME LIKE 'Ayla%'");
    const std::string era = Guardado(visivel);
    ASSERT_TRUE(m.Celula(grupo, linha, 2));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PGrupo/BtnGrpVer")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PPlays")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PPlays/GridPlays"), QStringLiteral("Ayla")));
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmVTT/PPlays/GridPlays")))
        ASSERT_TRUE(l.value(1).trimmed().isEmpty()) << l.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PPlays/BtnPlays")));
    // Stored for nobody; one token fewer on the player's board, Ayla's still there; the
    // master's board keeps them all.
    std::string guardado;
    EXPECT_TRUE(AteQue(m, [&] { return (guardado = Guardado(visivel)) != era && guardado.find(idAyla) == std::string::npos; }))
        << era << " -> " << guardado;
    EXPECT_TRUE(AteQue(j, [&] { return tokens().size() == antes.size() - 1; })) << tokens().join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(Token(Pecas(j), QStringLiteral("Ay")).isEmpty());
    EXPECT_EQ(daMestra(), todos);
    // Opened again, the player's board still leaves it out.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(AbreDaFicha(j));
    ASSERT_TRUE(AteQue(j, [&] { return !Token(Pecas(j), QStringLiteral("Ay")).isEmpty(); }));
    EXPECT_EQ(tokens().size(), antes.size() - 1) << tokens().join(QStringLiteral(", ")).toStdString();

    // The master shows it to every player again through the same panels: its row, "Visível
    // Para", "Todos", "Definir". Stored for all.
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop19")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PGrupo")));
    linha = -1;
    ASSERT_TRUE(AteQue(m, [&] {
        const QList<QStringList> linhas = m.Linhas(grupo);
        for (int i = 0; i < linhas.size(); ++i)
            if (linhas[i].value(0) == chave)
                linha = i;
        return linha >= 0;
    }));
    ASSERT_TRUE(m.Celula(grupo, linha, 2));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PGrupo/BtnGrpVer")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PPlays")));
    ASSERT_TRUE(m.Espera(QStringLiteral("celulaContem"), QStringLiteral("FrmVTT/PPlays/GridPlays"), QStringLiteral("Ayla")));
    EXPECT_FALSE(m.Descreve(QStringLiteral("FrmVTT/PPlays/ChkAllPlay")).value("marcado").toBool());
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PPlays/ChkAllPlay")));
    EXPECT_TRUE(m.Descreve(QStringLiteral("FrmVTT/PPlays/ChkAllPlay")).value("marcado").toBool());
    for (const QStringList &l : m.Linhas(QStringLiteral("FrmVTT/PPlays/GridPlays")))
        EXPECT_EQ(l.value(1), QStringLiteral("»")) << l.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PPlays/BtnPlays")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PPlays")));
    EXPECT_TRUE(AteQue(m, [&] { return (guardado = Guardado(visivel)) == "S"; })) << guardado;
    EXPECT_EQ(daMestra(), todos);
    // The player's open board draws it again with the others, in the order it drew them
    // before (topmost first): in its place among the tokens, not under them.
    EXPECT_TRUE(AteQue(j, [&] { return tokens() == antes; }))
        << tokens().join(QStringLiteral(", ")).toStdString() << " for " << antes.join(QStringLiteral(", ")).toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PGrupo/BtnGrpClose")));
    SaemDoTabuleiro(m, j);
}

}  // namespace noite

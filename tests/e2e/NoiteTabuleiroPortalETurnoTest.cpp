// The player's board as the scene hides and lights it, his token meeting the master's events,
// and his turn ended from the board. A creature under the master's fog is not on his board,
// where the fog is drawn over the tokens; in a dark scene he sees the map at the master's
// light and not far from it. The master lays a portal under Ayla and a message beside its
// landing: the player walks into the portal (she lands where the master said, on his board,
// on hers and on the server) and on into the message (both read it; she stops on a square
// both boards show), and a zoom step keeps her place on both boards. Then, with the turn hers,
// "Finalizar seu Turno" on his board passes it on the master's tracker, which stores it.
#include "NoiteDeJogo.h"

#include <optional>

namespace noite {

namespace tabuleiroPortal {

using tabuleiro::Grade;
using tabuleiro::Pecas;
using tabuleiro::SaemDoTabuleiro;
using tabuleiro::TPecas;
using tabuleiro::Token;

bool Mostra(const TPecas &p, const QString &peca)
{
    for (const QString &n : p.nomes)
        if (n.section(QLatin1Char('='), 0, 0) == peca)
            return true;
    return false;
}

// A piece's middle as an offset from the view's centre (what Arrasta and ClicaEm take).
QPoint DoCentro(Copia &c, const QString &peca)
{
    const QJsonObject v = c.Descreve(QStringLiteral("FrmVTT/VistaVTT"));
    const QJsonArray g = v.value("geometria").toArray();
    const QJsonArray l = v.value("lugares").toObject().value(peca).toArray();
    return {l.at(0).toInt() - g.at(2).toInt() / 2, l.at(1).toInt() - g.at(3).toInt() / 2};
}

// Where a piece is drawn from the map picture's middle, in squares of the board's zoom:
// the same whatever the view's pan and zoom. Nothing when either is not drawn.
std::optional<QPointF> EmQuadros(Copia &c, const QString &peca, double lado)
{
    const TPecas p = Pecas(c);
    if (!p.lugares.contains(peca) || !p.lugares.contains(QStringLiteral("ImgFundo")) || !(lado > 0))
        return std::nullopt;
    const QJsonArray a = p.lugares.value(peca).toArray(), f = p.lugares.value(QStringLiteral("ImgFundo")).toArray();
    return QPointF((a.at(0).toInt() - f.at(0).toInt()) / lado, (a.at(1).toInt() - f.at(1).toInt()) / lado);
}

// Within a tenth of a square (a point of the screen's rounding).
bool Perto(const std::optional<QPointF> &a, const std::optional<QPointF> &b)
{
    return a && b && std::abs(a->x() - b->x()) <= 0.1 && std::abs(a->y() - b->y()) <= 0.1;
}

std::string Texto(const std::optional<QPointF> &p)
{
    return p ? QStringLiteral("%1;%2").arg(p->x()).arg(p->y()).toStdString() : std::string("none");
}

double Numero(const std::string &s)
{
    return QString::fromStdString(s).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
}

// The player's way onto the board, from the hub: Ayla's sheet, her page strip, the loading
// waited out and her token drawn.
testing::AssertionResult AbreDaFicha(Copia &j, testing::AssertionResult (*avisos)(Copia &))
{
    if (auto r = j.Escolhe(QStringLiteral("FrmInter/lbGrid"), QStringLiteral("Ayla")); !r)
        return r;
    if (auto r = avisos(j); !r)
        return r;
    if (auto r = j.Clica(QStringLiteral("*/BtnTFIC")); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmFichas/WBPersona"), {}, kInstante); !r)
        return r;
    if (auto r = j.Clica(QStringLiteral("*/BtnVTT")); !r)
        return r;
    if (auto r = j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT"), {}, kInstante); !r)
        return r;
    if (!AteQue(j, [&] { return !j.Descreve(QStringLiteral("FrmVTT/PAguarde")).value("visivel").toBool(); }))
        return testing::AssertionFailure() << "the board is still loading: "
                                           << j.Le(QStringLiteral("FrmVTT/lblStatus")).toStdString();
    if (!AteQue(j, [&] { return !Token(Pecas(j), QStringLiteral("Ay")).isEmpty(); }))
        return testing::AssertionFailure() << "Ayla's token is not on the player's board";
    return testing::AssertionSuccess();
}

// A new event in the master's events editor, pressed on the board at `aqui` (from the view's
// middle), then laid at the square x, y (its size in squares) through the editor's boxes.
testing::AssertionResult NovoEvento(Copia &m, QPoint aqui, int g, int x, int y, int largura, int altura)
{
    const QString grade = QStringLiteral("FrmVTT/PENP/GridEventos");
    const qsizetype antes = m.Linhas(grade).size();
    if (auto r = m.Clica(QStringLiteral("FrmVTT/PENP/BtnAdd")); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")); !r)
        return r;
    if (auto r = m.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), aqui, aqui, 1); !r)
        return r;
    if (auto r = m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")); !r)
        return r;
    if (!AteQue(m, [&] { return m.Linhas(grade).size() == antes + 1; }))
        return testing::AssertionFailure() << "no new event row: " << m.Linhas(grade).size();
    const std::pair<const char *, int> caixas[] = {
        {"EdtWdt", largura * g}, {"EdtHgt", altura * g}, {"EdtX", x * g}, {"EdtY", y * g}};
    for (const auto &[caixa, valor] : caixas)
        if (auto r = m.Escreve(QStringLiteral("FrmVTT/PENP/") + QLatin1String(caixa), QString::number(valor), true); !r)
            return r << caixa;
    return testing::AssertionSuccess();
}

// Both boards to `zoom` through their zoom boxes, the loading of the rescaled board waited out.
testing::AssertionResult Zoom(Copia &c, const QString &zoom)
{
    if (auto r = c.Escolhe(QStringLiteral("FrmVTT/BoxZoom"), zoom); !r)
        return r;
    if (!AteQue(c, [&] { return c.Le(QStringLiteral("FrmVTT/BoxZoom")) == zoom; }))
        return testing::AssertionFailure() << c.Nome().toStdString() << "'s board is at "
                                           << c.Le(QStringLiteral("FrmVTT/BoxZoom")).toStdString();
    return testing::AssertionSuccess();
}

}  // namespace tabuleiroPortal

// The master lays her one-square fog, which hides the creatures under it from the players by
// itself, over a creature: the fog editor, its row, its place, "Salvar". The player's board, opened,
// draws the fog over every token he sees and does not draw the creature; the master's board
// does. She puts the fog back where it was afterwards.
TEST_F(NoiteDeJogo, OJogadorNaoVeACriaturaSobANevoa)
{
    using namespace tabuleiroPortal;
    Copia &m = *mestre, &j = *jogador;
    const std::string vtt = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string cmp = "(SELECT ID FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "')";
    // The fog's place in squares, as stored.
    const auto nevoa = [&]() -> std::optional<QPointF> {
        const std::string cena = Guardado(vtt);
        std::smatch f;
        if (!std::regex_search(cena, f, std::regex("\\[FogCena1\\]\\r?\\nQTD=1\\r?\\n0=0\\|1,00\\|1,00\\|([\\d,]+)\\|([\\d,]+)\\|"
                                                   "[^|]*\\|[^|]*\\|[^|]*\\|1\\|")))
            return std::nullopt;
        return QPointF(Numero(f[1]), Numero(f[2]));
    };
    const std::optional<QPointF> era = nevoa();
    ASSERT_TRUE(era.has_value()) << Guardado(vtt).substr(0, 900);
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    const int g = Grade(Guardado(vtt));
    ASSERT_GT(g, 0);

    // A creature shown to every player, and its piece: the boards hold each token at its
    // place in the campaign's order.
    const std::string criatura = Guardado("SELECT TPINI FROM campanha.tokens WHERE ID_CMP = " + cmp +
                                          " AND ALI NOT IN ('PDJ', 'ALI') AND VISIVEL = 'S' AND TPINI NOT LIKE 'PDJ%' "
                                          "AND NOME <> '4p494d0' ORDER BY ID LIMIT 1");
    ASSERT_NE(criatura, "<none>") << Guardado("SELECT group_concat(TPINI || ':' || ALI || ':' || VISIVEL, ' ') FROM campanha.tokens");
    SCOPED_TRACE(criatura);
    const QString peca = QStringLiteral("Tok") + QString::fromStdString(Guardado(
        "SELECT count(*) FROM campanha.tokens WHERE ID_CMP = " + cmp + " AND ID < (SELECT ID FROM campanha.tokens WHERE TPINI = '" +
        criatura + "')"));
    const QPointF alvo(Numero(Guardado("SELECT ifnull(PX, '') FROM campanha.tokens WHERE TPINI = '" + criatura + "'")),
                       Numero(Guardado("SELECT ifnull(PY, '') FROM campanha.tokens WHERE TPINI = '" + criatura + "'")));
    ASSERT_TRUE(Mostra(Pecas(m), peca)) << Pecas(m).nomes.join(QStringLiteral(", ")).toStdString();

    // The fog editor: her fog's row, its place typed in its boxes (points at 100 %), saved.
    ASSERT_TRUE(Zoom(m, QStringLiteral("100%")));
    const auto moveNevoa = [&](QPointF para) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop02")));
        ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
        ASSERT_TRUE(AteQue(m, [&] { return !m.Linhas(QStringLiteral("FrmVTT/PENP/GridNevoas")).isEmpty(); }));
        ASSERT_TRUE(m.Celula(QStringLiteral("FrmVTT/PENP/GridNevoas"), 0, 0));
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtX"), QString::number(qRound(para.x() * g)), true));
        ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtY"), QString::number(qRound(para.y() * g)), true));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
        ASSERT_TRUE(Ciente(m, QStringLiteral("As Névoas foram")));
        std::optional<QPointF> agora;
        EXPECT_TRUE(AteQue(m, [&] { return (agora = nevoa()) && std::abs(agora->x() - para.x()) < 0.05 && std::abs(agora->y() - para.y()) < 0.05; }))
            << Texto(agora) << " for " << para.x() << ";" << para.y();
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnFecha")));
        EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")));
    };
    moveNevoa(alvo);
    if (HasFatalFailure())
        return;

    // His board: the fog over every token he sees; the creature not drawn, on hers it is.
    ASSERT_TRUE(AbreDaFicha(j, &AvisosDeEfeitosLidos));
    TPecas p;
    EXPECT_TRUE(AteQue(j, [&] { return Mostra(p = Pecas(j), QStringLiteral("Nev0")); })) << p.nomes.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(AteQue(j, [&] { return !Mostra(p = Pecas(j), peca); })) << p.nomes.join(QStringLiteral(", ")).toStdString();
    const qsizetype acima = p.nomes.indexOf(QRegularExpression(QStringLiteral("^Nev0(=|$)")));
    for (qsizetype i = 0; i < p.nomes.size(); ++i)
        if (p.nomes[i].startsWith(QLatin1String("Tok")))
            EXPECT_LT(acima, i) << p.nomes.join(QStringLiteral(", ")).toStdString();
    EXPECT_FALSE(Token(p, QStringLiteral("Ay")).isEmpty());
    EXPECT_TRUE(Mostra(Pecas(m), peca));
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));

    // The fog back where it was.
    moveNevoa(*era);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// The master darkens the scene ("Pontos de Luz", the lights switched on, her light point
// given 9 m, "Salvar"): on the player's board the light's square shows the map, a square far
// from it and from Ayla is dark. She puts the lights back as they were afterwards.
TEST_F(NoiteDeJogo, OJogadorVeOMapaSoOndeHaLuz)
{
    using namespace tabuleiroPortal;
    Copia &m = *mestre, &j = *jogador;
    const std::string vtt = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    const int g = Grade(Guardado(vtt));
    ASSERT_GT(g, 0);
    ASSERT_TRUE(Zoom(m, QStringLiteral("100%")));
    // Her first light point, as stored.
    const std::string antes = Guardado(vtt);
    std::smatch l;
    ASSERT_TRUE(std::regex_search(antes, l, std::regex("<(LUZ_\\d+)>(\\d+)\\|[^|]*\\|(\\d+)\\|(\\d+)\\|</\\1>"))) << antes;
    const QString chave = QString::fromStdString(l[1]);
    const std::string raioAntes = l[2];
    const QPointF luz(std::stod(l[3]) + 0.5, std::stod(l[4]) + 0.5);
    // The lights panel: the lights on or off, that point's radius in metres, saved.
    const auto luzes = [&](bool acesas, const QString &metros) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop14")));
        ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/Pluz")));
        if (m.Descreve(QStringLiteral("FrmVTT/Pluz/ChkLuzes")).value("marcado").toBool() != acesas)
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/ChkLuzes")));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/Pluz/GridLuzes"), chave));
        ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/Pluz/CmbLuzRaio"), metros));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/Pluz/BtnLuzSalv")));
        EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/Pluz")));
        const std::string k = chave.toStdString();
        EXPECT_TRUE(AteQue(m, [&] {
            const std::string c = Guardado(vtt);
            return (c.find("Luz=ComLuz") != std::string::npos) == acesas &&
                   c.find("<" + k + ">" + metros.toStdString() + "|") != std::string::npos;
        })) << Guardado(vtt);
    };
    luzes(true, QStringLiteral("9"));
    if (HasFatalFailure())
        return;
    const double raio = 9 / 1.5;
    const std::string ayla = " FROM campanha.tokens WHERE TPINI = 'PDJ_' || (SELECT ID FROM campanha.personagem WHERE NOME LIKE 'Ayla%')";
    const QPointF aylaMeio(Numero(Guardado("SELECT ifnull(PX, '')" + ayla)) + 0.5, Numero(Guardado("SELECT ifnull(PY, '')" + ayla)) + 0.5);

    ASSERT_TRUE(AbreDaFicha(j, &AvisosDeEfeitosLidos));
    ASSERT_TRUE(Zoom(j, QStringLiteral("100%")));
    // A square's middle on his view, from Ayla's token (of one square).
    const QString dele = Token(Pecas(j), QStringLiteral("Ay"));
    const QPoint aylaNaVista = DoCentro(j, dele);
    const auto naVista = [&](QPointF q) { return aylaNaVista + ((q - aylaMeio) * g).toPoint(); };
    // The map's size in squares, from where his board draws its middle; the square farthest
    // from the light and from Ayla.
    const std::optional<QPointF> aylaDoMeio = EmQuadros(j, dele, g);
    ASSERT_TRUE(aylaDoMeio.has_value());
    const QPointF metade = aylaMeio - *aylaDoMeio;
    ASSERT_GT(metade.x(), 0);
    ASSERT_GT(metade.y(), 0);
    const QJsonArray geo = j.Descreve(QStringLiteral("FrmVTT/VistaVTT")).value("geometria").toArray();
    const auto naTela = [&](QPointF q) {
        const QPoint v = naVista(q);
        return std::abs(v.x()) < geo.at(2).toInt() / 2 - 4 && std::abs(v.y()) < geo.at(3).toInt() / 2 - 4;
    };
    ASSERT_TRUE(naTela(luz)) << "the light is off his screen";
    QPointF escuro;
    double longe = 0;
    for (int x = 0; x < int(2 * metade.x()); ++x)
        for (int y = 0; y < int(2 * metade.y()); ++y) {
            const QPointF q(x + 0.5, y + 0.5);
            if (!naTela(q))
                continue;
            const double d = std::min(QLineF(q, luz).length(), QLineF(q, aylaMeio).length());
            if (d > longe) {
                longe = d;
                escuro = q;
            }
        }
    EXPECT_GT(longe, raio + 1) << "no square on his screen lies away from the light and Ayla";
    int claro = -1, sombra = -1;
    EXPECT_TRUE(AteQue(j, [&] {
        claro = j.Claridade(QStringLiteral("FrmVTT/VistaVTT"), naVista(luz));
        sombra = j.Claridade(QStringLiteral("FrmVTT/VistaVTT"), naVista(escuro));
        return claro >= 60 && sombra >= 0 && sombra <= claro - 30;
    })) << "lit " << claro << " at " << luz.x() << ";" << luz.y() << ", dark " << sombra << " at " << escuro.x() << ";"
        << escuro.y() << " (map " << 2 * metade.x() << "x" << 2 * metade.y() << ", light " << raio << " squares)";
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));

    luzes(false, QString::fromStdString(raioAntes));
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << m.Mensagem().value("texto").toString().toStdString();
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// The master lays a portal on the square under Ayla's and a message event (to the master and
// the player) in a column two squares beside the portal's landing. The player drags Ayla
// three squares down: she lands where the portal sends her, on his board and on the
// master's, and is stored there. He drags her four squares on: both read the message (the
// master among the players' messages), she stops on a square where she met it, the same on
// both boards and on the server. At
// 150 % each board keeps her on that square, and back at 100 %. The master takes both
// events away.
TEST_F(NoiteDeJogo, OJogadorPassaPorUmPortalEUmaMensagemEAMestraOVeNoMesmoLugar)
{
    using namespace tabuleiroPortal;
    Copia &m = *mestre, &j = *jogador;
    const std::string vtt = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string token = " FROM campanha.tokens WHERE TPINI = 'PDJ_' || "
                              "(SELECT ID FROM campanha.personagem WHERE NOME LIKE 'Ayla%')";
    const auto num = [&](const char *col) { return Numero(Guardado(std::string("SELECT ifnull(") + col + ", '')" + token)); };
    const QString texto = QStringLiteral("Uma voz sussurra da cripta");

    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    ASSERT_EQ(m.Le(QStringLiteral("FrmVTT/BoxZoom")), QStringLiteral("100%"));
    const int g = Grade(Guardado(vtt));
    ASSERT_GT(g, 0);
    const int x0 = int(std::lround(num("PX"))), y0 = int(std::lround(num("PY")));
    ASSERT_EQ(num("PX"), x0) << "Ayla is not on a square";
    // The landing, and the message's column two squares beyond it, towards the side of the
    // view with room: the chapters before walk her right, and a drag that starts off the
    // screen moves nothing.
    const QString naMestra = Token(Pecas(m), QStringLiteral("Ay"));
    ASSERT_FALSE(naMestra.isEmpty());
    const int lado = DoCentro(m, naMestra).x() > 0 ? -1 : 1;
    const int xd = x0 + 3 * lado, yd = y0 + 4;

    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop03")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    EXPECT_TRUE(m.Espera(QStringLiteral("texto"), QStringLiteral("FrmVTT/PENP/LbTit"), QStringLiteral("Eventos")));
    ASSERT_TRUE(NovoEvento(m, tabuleiro::Livre(m, g), g, x0, y0 + 2, 1, 1));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtEvenNm"), QStringLiteral("Portal")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CmbEvenTp"), QStringLiteral("Portal")));
    EXPECT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP/EdtXFim")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtXFim"), QString::number(xd * g), true));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtYFim"), QString::number(yd * g), true));
    ASSERT_TRUE(NovoEvento(m, tabuleiro::Livre(m, g, 1), g, xd + 2 * lado, yd - 1, 1, 3));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/EdtEvenNm"), QStringLiteral("Sussurro")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CmbEvenTp"), QStringLiteral("Mensagem")));
    ASSERT_TRUE(m.Escolhe(QStringLiteral("FrmVTT/PENP/CmbEvenAlert"), QStringLiteral("Mestre e Jogador")));
    ASSERT_TRUE(m.Escreve(QStringLiteral("FrmVTT/PENP/MemEven"), texto));
    // The scene is open: the editor may already have told the players.
    if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("ventos foram"), 2000))
        ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    const std::string cena = Guardado(vtt);
    EXPECT_TRUE(std::regex_search(cena, std::regex("\\[EvenCena1\\]\\r?\\nQTD=2\\r?\\n"))) << cena.substr(0, 1500);
    const std::string eventos = cena.substr(std::min(cena.size(), cena.find("[EvenCena1]")), 1500);
    EXPECT_TRUE(std::regex_search(eventos, std::regex("\\|" + std::to_string(xd) + "(,00)?;" + std::to_string(yd) + "(,00)?;\\|")))
        << eventos;
    EXPECT_NE(eventos.find(texto.toStdString()), std::string::npos) << eventos;
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnFecha")));
    EXPECT_TRUE(m.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT/PENP")));

    ASSERT_TRUE(AbreDaFicha(j, &AvisosDeEfeitosLidos));
    const QString dele = Token(Pecas(j), QStringLiteral("Ay")), dela = Token(Pecas(m), QStringLiteral("Ay"));
    ASSERT_FALSE(dela.isEmpty());
    // Where each board draws her, in squares from the map's middle, at 100 %.
    const auto noDele = [&] { return EmQuadros(j, dele, g); };
    const auto noDela = [&] { return EmQuadros(m, dela, g); };
    const std::optional<QPointF> inicio = noDele();
    ASSERT_TRUE(inicio.has_value());
    EXPECT_TRUE(AteQue(m, [&] { return Perto(noDela(), inicio); })) << Texto(noDela()) << " for " << Texto(inicio);

    // Into the portal: she lands on the square it names, on both boards and on the server.
    QPoint meio = DoCentro(j, dele);
    ASSERT_TRUE(j.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), meio, meio + QPoint(0, 3 * g), 12));
    const QPointF salto(xd - x0, yd - y0);
    EXPECT_TRUE(AteQue(j, [&] { return Perto(noDele(), *inicio + salto); })) << Texto(noDele()) << " for " << Texto(*inicio + salto);
    EXPECT_TRUE(AteQue(m, [&] { return num("PX") == xd && num("PY") == yd; })) << num("PX") << ";" << num("PY");
    EXPECT_TRUE(AteQue(m, [&] { return Perto(noDela(), *inicio + salto); })) << Texto(noDela()) << " for " << Texto(*inicio + salto);
    EXPECT_TRUE(j.Espera(QStringLiteral("semMensagem"), {}, {}, 2000)) << j.Mensagem().value("texto").toString().toStdString();

    // On into the message: both read it; she stops on a whole square short of the column.
    meio = DoCentro(j, dele);
    ASSERT_TRUE(j.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), meio, meio + QPoint(4 * lado * g, 0), 16));
    EXPECT_TRUE(Ciente(j, texto));
    // A player's word reaches the master in the players' messages.
    EXPECT_TRUE(m.Espera(QStringLiteral("contem"), QStringLiteral("FrmMensagensJogadores/MemoMensagens"), texto));
    EXPECT_TRUE(m.Clica(QStringLiteral("FrmMensagensJogadores/BtnMensagensLidas")));
    EXPECT_TRUE(AteQue(m, [&] { return num("PX") != xd; })) << num("PX");
    const double x1 = num("PX");
    // Where she met it: on the column or the square before it.
    EXPECT_GT(lado * (x1 - xd), 0);
    EXPECT_LE(lado * (x1 - xd), 2);
    EXPECT_DOUBLE_EQ(x1, std::round(x1)) << "not on a square";
    EXPECT_EQ(num("PY"), yd);
    const QPointF parada = *inicio + QPointF(x1 - x0, yd - y0);
    EXPECT_TRUE(AteQue(j, [&] { return Perto(noDele(), parada); })) << Texto(noDele()) << " for " << Texto(parada);
    EXPECT_TRUE(AteQue(m, [&] { return Perto(noDela(), parada); })) << Texto(noDela()) << " for " << Texto(parada);

    // A zoom step on each board keeps her square there; nothing moves on the server.
    for (const QString &zoom : {QStringLiteral("150%"), QStringLiteral("100%")}) {
        SCOPED_TRACE(zoom.toStdString());
        const double lado = g * zoom.chopped(1).toDouble() / 100;
        for (Copia *c : {&j, &m}) {
            ASSERT_TRUE(Zoom(*c, zoom));
            const QString tok = c == &j ? dele : dela;
            EXPECT_TRUE(AteQue(*c, [&] { return Perto(EmQuadros(*c, tok, lado), parada); }))
                << c->Nome().toStdString() << ": " << Texto(EmQuadros(*c, tok, lado)) << " for " << Texto(parada);
        }
        EXPECT_EQ(num("PX"), x1);
        EXPECT_EQ(num("PY"), yd);
    }

    // The master takes both events away.
    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("oculto"), QStringLiteral("FrmVTT"), {}, kInstante));
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnTop03")));
    ASSERT_TRUE(m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/PENP")));
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(AteQue(m, [&] { return !m.Linhas(QStringLiteral("FrmVTT/PENP/GridEventos")).isEmpty(); }));
        ASSERT_TRUE(m.Celula(QStringLiteral("FrmVTT/PENP/GridEventos"), 0, 0));
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnDel")));
        if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("ventos foram"), 2000))
            ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    }
    ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/PENP/BtnSalvar")));
    ASSERT_TRUE(Ciente(m, QStringLiteral("ventos foram")));
    EXPECT_TRUE(AteQue(m, [&] { return Guardado(vtt).find(texto.toStdString()) == std::string::npos; })) << Guardado(vtt).substr(0, 1500);
    FechaEditorETabuleiro(m);
    ASSERT_TRUE(j.Clica(QStringLiteral("*/BtnClose")));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmInter/lbGrid"), {}, kInstante));
}

// The turn is Ayla's on the master's tracker (she passes it on until it is); the player's
// copy tells him and his sheet offers the end of it. He walks Ayla two squares on his board
// and presses "Finalizar seu Turno" there: his count starts again from nothing, his sheet no
// longer offers the end of the turn, and the master's tracker gives the turn to the next in
// line and stores it.
TEST_F(NoiteDeJogo, OJogadorFinalizaOTurnoDeAylaPeloTabuleiro)
{
    using namespace tabuleiroPortal;
    Copia &m = *mestre, &j = *jogador;
    const std::string vtt = "SELECT ifnull(VTT, '') FROM campanha.campanha WHERE NOME = '" + kCampanha.toStdString() + "'";
    const std::string iniciativas = "SELECT ifnull(INICIATIVAS, '') FROM campanha.campanha WHERE NOME = '" +
                                    kCampanha.toStdString() + "'";
    ASSERT_TRUE(AbreTabuleiro(m));
    if (m.Descreve(QStringLiteral("FrmVTT/PConfig")).value("visivel").toBool())
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmVTT/BtnCancela")));
    const int g = Grade(Guardado(vtt));
    ASSERT_GT(g, 0);
    // The tracker's row of each combatant; whose turn it is, by its mark.
    const QString grade = QStringLiteral("FrmINI/Grid");
    const auto daVez = [&] {
        for (const QStringList &l : m.Linhas(grade))
            if (l.value(0) == QStringLiteral("»") && l.value(1) != QStringLiteral("Nome"))
                return l.join(QLatin1Char('|'));
        return QString();
    };
    const auto daAyla = [&] { return daVez().contains(QStringLiteral("Ayla")); };
    // Stored: the row marked for the turn in the tracker's document.
    const auto guardadaDaVez = [&] {
        for (const QString &l : QString::fromStdString(Guardado(iniciativas)).split(QRegularExpression(QStringLiteral("\\r?\\n"))))
            if (l.startsWith(QLatin1String("INI_")) && l.section(QLatin1Char('='), 1).section(QLatin1Char('@'), 0, 0).contains(QStringLiteral("»")))
                return l;
        return QString();
    };
    const qsizetype linhas = m.Linhas(grade).size();
    ASSERT_GT(linhas, 1) << "Ayla alone in the tracker";
    // His sheet and board open, where his turn will show.
    ASSERT_TRUE(AbreDaFicha(j, &AvisosDeEfeitosLidos));
    // A combat not started: the tracker asks for the initiatives not rolled, takes their
    // bases, and the next press starts it.
    if (daVez().isEmpty()) {
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnINI")));
        if (m.Espera(QStringLiteral("mensagem"), {}, QStringLiteral("Falta Rodar as Iniciativas"), 3000)) {
            ASSERT_TRUE(Ciente(m, QStringLiteral("Falta Rodar as Iniciativas")));
            if (m.Espera(QStringLiteral("visivel"), QStringLiteral("FrmRolagens"), {}, 2000))
                ASSERT_TRUE(m.Clica(QStringLiteral("FrmRolagens/BtnClose")));
            ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
            ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnINI")));
        }
        ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
        ASSERT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 1000)) << m.Mensagem().value("texto").toString().toStdString();
        ASSERT_TRUE(AteQue(m, [&] { return !daVez().isEmpty(); })) << m.Le(QStringLiteral("FrmINI/LabTopo")).toStdString();
    }
    for (qsizetype vez = 0; !daAyla(); ++vez) {
        ASSERT_LE(vez, linhas) << daVez().toStdString() << " | " << m.Le(QStringLiteral("FrmINI/LabTopo")).toStdString();
        ASSERT_TRUE(m.Clica(QStringLiteral("FrmINI/BtnINI")));
        ASSERT_TRUE(m.Espera(QStringLiteral("ocioso"), {}));
        ASSERT_TRUE(m.Espera(QStringLiteral("semMensagem"), {}, {}, 1000)) << m.Mensagem().value("texto").toString().toStdString();
    }
    EXPECT_TRUE(AteQue(m, [&] { return guardadaDaVez().contains(QStringLiteral("Ayla")); })) << guardadaDaVez().toStdString();

    // His copy tells him his turn has come; his sheet offers him its end, his board the button.
    EXPECT_TRUE(Ciente(j, QStringLiteral("chegou sua vez")));
    EXPECT_TRUE(AteQue(j, [&] { return j.Descreve(QStringLiteral("FrmFichas/BoxTop15")).value("visivel").toBool(); }));
    ASSERT_TRUE(j.Espera(QStringLiteral("visivel"), QStringLiteral("FrmVTT/BoxTop06")));
    // Two squares walked (towards the middle of his screen): his count shows them.
    const QString dele = Token(Pecas(j), QStringLiteral("Ay"));
    const QPoint meio = DoCentro(j, dele);
    const QPoint passo(meio.x() > 0 ? -2 * g : 2 * g, 0);
    const auto nada = [&] {
        static const QRegularExpression zero(QStringLiteral("(^|\\D)0(,00)? ?m$"));
        return zero.match(j.Le(QStringLiteral("FrmVTT/EdtMov"))).hasMatch();
    };
    ASSERT_TRUE(j.Arrasta(QStringLiteral("FrmVTT/VistaVTT"), meio, meio + passo, 10));
    EXPECT_TRUE(AteQue(j, [&] { return !nada() && !j.Le(QStringLiteral("FrmVTT/EdtMov")).isEmpty(); }))
        << j.Le(QStringLiteral("FrmVTT/EdtMov")).toStdString();
    const QString antes = daVez();

    ASSERT_TRUE(j.Clica(QStringLiteral("FrmVTT/BoxTop06")));
    EXPECT_TRUE(AteQue(j, nada)) << j.Le(QStringLiteral("FrmVTT/EdtMov")).toStdString();
    EXPECT_TRUE(AteQue(j, [&] { return !j.Descreve(QStringLiteral("FrmFichas/BoxTop15")).value("visivel").toBool(); }));
    // The master's tracker moves on to the next, and stores it.
    EXPECT_TRUE(AteQue(m, [&] { return !daVez().isEmpty() && !daAyla(); })) << antes.toStdString() << " -> " << daVez().toStdString();
    EXPECT_TRUE(AteQue(m, [&] { return !guardadaDaVez().isEmpty() && !guardadaDaVez().contains(QStringLiteral("Ayla")); }))
        << guardadaDaVez().toStdString();
    SaemDoTabuleiro(m, j);
}

}  // namespace noite

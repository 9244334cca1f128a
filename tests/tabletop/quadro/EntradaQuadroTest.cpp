// The board's pointer input without a window: the tool modes at the press and the
// release, panning and its bounds, block layouts, the click marker and the messages with
// their addressees, the wheel and the pinch, the ripple, the sound's repeats, a light
// point and the drag samples.
#include "ComandosQuadro.h"
#include "EntradaQuadro.h"
#include "Numeros.h"
#include "Sessao.h"

#include <gtest/gtest.h>

namespace {

// The board's side of the input, recorded.
class TQuadroEntradaFalso : public IQuadroEntrada {
public:
    // One log holds the calls as name:arguments, in the order they came, so a test can check both
    // what the board was asked to do and in which order. Tests clear it before the step they look
    // at.
    QStringList chamadas;
    QList<QPair<QString, QString>> enviados;  // addressee, text
    bool mestre = true, cenaAberta = true, areaVisivel = true;
    QString id = QStringLiteral("7");
    // The window is smaller than the map by default and the map starts at 32, right under the bar,
    // so a map position of (0, 32) means that nothing has been panned.
    QSizeF mapa{1400, 1000}, janela{1366, 768};
    QPointF posMapa{0, 32};
    // The first is the token whose proportion slider is open, with -1 for none. The zoom is an
    // index into the list of zoom levels and not a percentage.
    int proporcao = -1, zoom = 3, luzes = 0, tagLuz = 0;
    TCursorEntrada cursor = TCursorEntrada::Cruz;
    QVector<QPair<QString, QString>> grupo;
    QVector<int> luzesToken;
    QVector<double> ripples;
    bool rippleVisivel = true;

    bool Mestre() const override { return mestre; }
    QString IdPersonagem() const override { return id; }
    bool CenaAberta() const override { return cenaAberta; }
    QSizeF TamanhoMapa() const override { return mapa; }
    QPointF PosicaoMapa() const override { return posMapa; }
    void SetPosicaoMapa(const QPointF &p) override { posMapa = p; }
    QSizeF TamanhoJanela() const override { return janela; }
    double AlturaBarra() const override { return 32; }
    void Panoramica(bool a) override { chamadas << QStringLiteral("Panoramica:%1").arg(a); }
    void SetBoardCursor(TCursorEntrada c) override { cursor = c; }
    void EscondeAvisos() override { chamadas << QStringLiteral("EscondeAvisos"); }
    void EscondeMenu() override {}
    void EscondeAlcance() override {}
    void AddObj(double x, double y) override { chamadas << QStringLiteral("AddObj:%1:%2").arg(x).arg(y); }
    void Texto(double x, double y) override { chamadas << QStringLiteral("Texto:%1:%2").arg(x).arg(y); }
    void Editar() override { chamadas << QStringLiteral("Editar"); }
    void PosicionaAjust(double x, double y) override { chamadas << QStringLiteral("PosicionaAjust:%1:%2").arg(x).arg(y); }
    void SetPos(double x, double y, int t) override
    {
        // The recorded numbers use a point and are shortened, as in 1.5, while the token's row and
        // the messages use a comma and two decimals, 1,50. Expected texts have to follow the form
        // of the place they look at.
        chamadas << QStringLiteral("SetPos:%1:%2:%3").arg(t).arg(x).arg(y);
        // The place is written into the shared token table as well, because the layout's POS
        // messages carry the stored text of the token's row.
        EstadoQuadro().tokens.SetCampo(t, ColToken::PX, Uteis::FormatFloat2(float(x)));
        EstadoQuadro().tokens.SetCampo(t, ColToken::PY, Uteis::FormatFloat2(float(y)));
    }
    void SetClick(double x, double y) override { chamadas << QStringLiteral("SetClick:%1:%2").arg(x).arg(y); }
    void AddAvulso(double x, double y) override { chamadas << QStringLiteral("AddAvulso:%1:%2").arg(x).arg(y); }
    void GravaToken(int t) override { chamadas << QStringLiteral("GravaToken:%1").arg(t); }
    void Move(double, double, int t, int tipo) override { chamadas << QStringLiteral("Move:%1:%2").arg(t).arg(tipo); }
    void Medir(const QPointF &, const QPointF &b) override { chamadas << QStringLiteral("Medir:%1:%2").arg(b.x()).arg(b.y()); }
    void GetLuzes() override { chamadas << QStringLiteral("GetLuzes"); }
    void SetLightCenter(int i, const QPointF &) override { chamadas << QStringLiteral("SetLightCenter:%1").arg(i); }
    // The command is kept as its final text, so the tests compare the whole message with its
    // separators and decimals as it would leave.
    void Envia(const QString &para, const Canal::TComando &c) override { enviados << qMakePair(para, c.Texto()); }
    void Regua(const QPointF &, int tag) override { chamadas << QStringLiteral("Regua:%1").arg(tag); }
    int ProporcaoToken() const override { return proporcao; }
    int ProporcaoValor() const override { return 150; }
    // Closing must clear the token here too; if it stayed, each further press would commit the
    // same slider again.
    void FechaProporcao() override { proporcao = -1; }
    QVector<QPair<QString, QString>> Grupo() const override { return grupo; }
    int NovaLuz(int x, int y) override
    {
        chamadas << QStringLiteral("NovaLuz:%1:%2").arg(x).arg(y);
        // The index of the new light is returned before the count goes up, so the first light is
        // 0.
        return luzes++;
    }
    void MarcaLuz(int l, const QRectF &) override { chamadas << QStringLiteral("MarcaLuz:%1").arg(l); }
    void GuardaLuz(int l, int x, int y) override { chamadas << QStringLiteral("GuardaLuz:%1:%2:%3").arg(l).arg(x).arg(y); }
    int TagMarcaLuz() const override { return tagLuz; }
    QVector<int> LuzesDoToken(const QString &) const override { return luzesToken; }
    void Chegada(int l, const QPointF &) override { chamadas << QStringLiteral("Chegada:%1").arg(l); }
    // A token the test has not placed counts as one square at the origin, so its centre is (15,
    // 15). The turning test relies on this.
    QRectF Token(int t) const override { return pecas.value(t, QRectF(0, 0, 30, 30)); }
    void MoveToken(int t, const QPointF &p) override
    {
        chamadas << QStringLiteral("MoveToken:%1:%2:%3").arg(t).arg(p.x()).arg(p.y());
        // Only a placed token really moves. For the others the call is recorded and nothing is
        // created, so they keep the default place.
        if (pecas.contains(t))
            pecas[t].moveTopLeft(p);
    }
    void GiraToken(int t, double a) override { chamadas << QStringLiteral("GiraToken:%1:%2").arg(t).arg(a); }
    void MoveObjeto(int a, int l, const QPointF &) override { chamadas << QStringLiteral("MoveObjeto:%1:%2").arg(a).arg(l); }
    void MoveTexto(int n, const QPointF &) override { chamadas << QStringLiteral("MoveTexto:%1").arg(n); }
    // With a grid of 30 the corner (60, 90) is 2 squares across and 3 down, the last two fields of
    // the AREA message.
    QRectF Area() const override { return QRectF(60, 90, 90, 90); }
    bool AreaVisivel() const override { return areaVisivel; }
    void GiraArea(double) override {}
    QStringList CamposArea() const override { return {QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("6"), QStringLiteral("45")}; }
    void HabilitaTudo() override { chamadas << QStringLiteral("HabilitaTudo"); }
    void MostraEditor() override { chamadas << QStringLiteral("MostraEditor"); }
    void ReiniciaAjusta() override { chamadas << QStringLiteral("ReiniciaAjusta"); }
    void ParaAjusta() override {}
    void EscondeGiro() override {}
    int IndiceZoom() const override { return zoom; }
    void SetIndiceZoom(int i) override { zoom = i; }
    void Ripple(bool v, double t) override
    {
        rippleVisivel = v;
        // Hidden calls add no value, so the last entry is the last ripple that was shown.
        if (v)
            ripples << t;
    }
    void PararClique() override { chamadas << QStringLiteral("PararClique"); }

    // The token side: tokens placed by the test move; the rest recorded.
    QMap<int, QRectF> pecas;
    // From here on the state belongs to the token tests: what the engine last showed is kept in
    // fields, and what it asks about, such as the grid, the offsets and the open menus, is set by
    // the test.
    Movimento::TContagem mostrada;
    bool comGrade = true, menuVisivel = false, giroVisivel = false;
    QStringList deslocamento{QStringLiteral("0"), QStringLiteral("0")};
    QString listaAlcance = QStringLiteral("9"), caixas;
    QSizeF alcance;
    QMap<int, quint32> bordas;
    QPointF menuEm{-1, -1};
    Movimento::TMenuToken menu;
    void MostraMovimento(int, const Movimento::TContagem &c) override { mostrada = c; }
    void EscondeDesloca() override { chamadas << QStringLiteral("EscondeDesloca"); }
    void MostraAlcance(int, const QSizeF &t) override { alcance = t; }
    void BordaTracejada(int t, bool b) override { chamadas << QStringLiteral("Tracejada:%1:%2").arg(t).arg(b); }
    void DesligaLog() override { chamadas << QStringLiteral("DesligaLog"); }
    void SelecionaCombatente(const QString &g) override { chamadas << QStringLiteral("Combatente:") + g; }
    bool ComGrade() const override { return comGrade; }
    QStringList DeslocamentoGrade() const override { return deslocamento; }
    QString ListaAlcance() const override { return listaAlcance; }
    void Caixas(const QString &x, const QString &y) override { caixas = x + QLatin1Char('/') + y; }
    void LuzesTokens() override { chamadas << QStringLiteral("LuzesTokens"); }
    void Posiciona(int t) override { chamadas << QStringLiteral("Posiciona:%1").arg(t); }
    // A token starts with a border colour that is neither white nor black, so a blink that fails
    // to give the old colour back is noticed.
    quint32 CorBorda(int t) const override { return bordas.value(t, 0xFF112233u); }
    void SetCorBorda(int t, quint32 c) override { bordas[t] = c; }
    void MostraMenu(int t, const Movimento::TMenuToken &m, const QPointF &p) override
    {
        chamadas << QStringLiteral("Menu:%1").arg(t);
        menu = m;
        // The place is stored so that the engine can ask for it afterwards; (-1, -1) means that no
        // menu has been shown yet.
        menuEm = p;
    }
    QSizeF TamanhoMenu() const override { return {200, 60}; }
    QPointF PosicaoMenu() const override { return menuEm; }
    bool MenuVisivel() const override { return menuVisivel; }
    bool GiroVisivel() const override { return giroVisivel; }

    // Calls are counted by the start of their text, so the colon matters: "Move:" leaves out
    // MoveToken, MoveObjeto and MoveTexto, which "Move" would count too.
    int conta(const QString &inicio) const
    {
        int n = 0;
        for (const QString &c : chamadas)
            n += c.startsWith(inicio);
        return n;
    }
};

// It plays nothing and never ends by itself: a test sets tocando by hand to stand for a sound that
// is still running.
class TSomFalso : public ISomQuadro {
public:
    QStringList carregados;
    int tocadas = 0;
    bool tocando = false;
    void Carrega(const QString &e) override { carregados << e; }
    void Toca() override { ++tocadas; }
    bool Tocando() const override { return tocando; }
    void Volume(double) override {}
};

class EntradaQuadroTest : public ::testing::Test {
protected:
    // The session is one global object for the whole program. It is copied before each test and
    // put back afterwards, so a test may change the master flag, the calling forms or the ready
    // flag without reaching the next one.
    TSessao sessao;
    TQuadroEntradaFalso q;
    TSomFalso som;
    // The engine keeps working with the board and the sound declared above it. Members are built
    // in this order and destroyed in the reverse one, so both outlive the engine.
    TEntradaQuadro e{q, &som};

    void SetUp() override
    {
        sessao = Sessao();
        // Without the ready flag the pointer input does nothing, as the light test shows at its
        // end. The board's state is made new, so the first token created in a test has index 0,
        // the number seen in the messages.
        Sessao().FormReady = true;
        Sessao().Crinado = false;
        EstadoQuadro() = TEstadoQuadro{};
        // The grid of 30 is the divisor behind the positions in these tests: 45 pixels are 1.5
        // squares and 60 are 2.
        EstadoQuadro().vGrade = 30;
    }
    void TearDown() override
    {
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = sessao;
    }
    static int token(const char *nome, const char *ali)
    {
        TNovoToken n;
        n.Nome = QString::fromLatin1(nome);
        n.ALI = QString::fromLatin1(ali);
        // The key is the kind and the name, as in CRI_Orc. Messages carry it after the index, and
        // the group lists find a token by it.
        n.TPINI = QString::fromLatin1(ali) + QLatin1Char('_') + n.Nome;
        return EstadoQuadro().tokens.CriaToken(n);
    }
};

TEST_F(EntradaQuadroTest, EachToolModeAtThePressAndAtTheRelease)
{
    // The columns are the mode before the press, the mode after it, whether the map starts to pan
    // and one call that must appear. The press at (45, 60) is 1.5 and 2 squares; the click marker
    // keeps the fraction, while a light is rounded to (2, 2).
    const struct {
        int modo, aposPress;
        bool pan;
        const char *chamada;
    } casos[] = {{0, 0, true, "Panoramica:1"}, {1, 0, false, "AddObj:45:60"}, {2, 3, false, "Regua:-1"},
                 {3, 3, true, "Panoramica:1"}, {4, 0, false, "PosicionaAjust:45:60"}, {5, 0, false, ""},
                 {6, 0, false, ""}, {7, 0, false, "SetClick:1.5:2"}, {8, 8, true, "Panoramica:1"},
                 {9, 0, false, "NovaLuz:2:2"}, {10, 10, false, "Chegada:-1"}, {11, 0, false, "AddAvulso:45:60"},
                 {12, 0, false, ""}, {13, 13, true, "Panoramica:1"}};
    for (const auto &c : casos) {
        q.chamadas.clear();
        q.cursor = TCursorEntrada::Cruz;
        // One engine runs all the cases, so each depends on the release of the one before having
        // cleared the drag. Mode 2 turns into 3 at the press, which is the ruler being drawn.
        e.vModo = c.modo;
        e.ImgFundoMouseDown(QPointF(45, 60), Qt::LeftButton);
        EXPECT_EQ(e.vModo, c.aposPress) << c.modo;
        EXPECT_EQ(e.vMoveMapa, c.pan) << c.modo;
        if (*c.chamada)
            EXPECT_TRUE(q.chamadas.contains(QString::fromLatin1(c.chamada))) << c.modo << " " << q.chamadas.join(' ').toStdString();
        // A tool spent at the press gives the default cursor back.
        if (c.aposPress == 0 && !c.pan)
            EXPECT_EQ(q.cursor, TCursorEntrada::Padrao) << c.modo;
        EXPECT_EQ(e.vPressX, 45);
        e.ImgFundoMouseUp(QPointF(45, 60));
        // Modes 3, 8, 10 and 13 outlive the press, but none outlives the release.
        EXPECT_EQ(e.vModo, 0) << c.modo;
        EXPECT_EQ(e.vArrasto, 0) << c.modo;
        EXPECT_FALSE(e.vMoveMapa) << c.modo;
    }
}

TEST_F(EntradaQuadroTest, ARightButtonPressChangesNothingAndALockedPlayerDoesNotPan)
{
    e.vModo = 2;
    // The right button counts even with the left one held. The press is dropped before anything is
    // recorded: the tool stays chosen, the notices stay and the pressed point is still 0.
    e.ImgFundoMouseDown(QPointF(10, 10), Qt::RightButton | Qt::LeftButton);
    EXPECT_EQ(e.vModo, 2);
    EXPECT_TRUE(q.chamadas.isEmpty());
    EXPECT_EQ(e.vPressX, 0);

    // The lock stops the panning but not the press as a whole, since the notices are still hidden.
    // That must be the single call, so no panning is announced.
    EstadoQuadro().vTrava = true;
    e.vModo = 0;
    e.ImgFundoMouseDown(QPointF(10, 10), Qt::LeftButton);
    EXPECT_FALSE(e.vMoveMapa);
    EXPECT_EQ(q.chamadas, QStringList{QStringLiteral("EscondeAvisos")});
}

TEST_F(EntradaQuadroTest, PanningKeepsTheMapInTheWindowUnlessItMayPassItsBounds)
{
    // Pressed at (100, 50) of the map; dragging the pointer about the window.
    const auto pan = [&](const QPointF &press, const QPointF &janela) {
        e.ImgFundoMouseDown(press, Qt::LeftButton);
        e.FormMouseMove(janela, Qt::LeftButton);
        const QPointF p = q.posMapa;
        e.FormMouseUp(janela);
        return p;
    };
    // Larger than the window both ways: within the edges.
    q.mapa = QSizeF(2000, 1500);
    EXPECT_EQ(pan({100, 50}, {50, 40}), QPointF(-50, -10));
    // The difference is (300, 350), which would leave a gap at the left and under the bar, so the
    // map stops at (0, 32). In the next case (-990, -890) is too far and stops where the map's far
    // edges meet the window's, at (-634, -732).
    EXPECT_EQ(pan({100, 50}, {400, 400}), QPointF(0, 32));
    EXPECT_EQ(pan({1000, 900}, {10, 10}), QPointF(1366 - 2000, 768 - 1500));
    // Narrower than the window: X stays 0; shorter than the space under the bar: Y stays 32.
    q.mapa = QSizeF(800, 600);
    // The map is 800 wide in a window of 1366, and 600 high in the 768 - 32 = 736 under the bar.
    // There is no room to pan either way, so it stays at its start.
    EXPECT_EQ(pan({100, 50}, {50, 40}), QPointF(0, 32));
    // "Exceder Limites da Imagem": the map follows the pointer.
    EstadoQuadro().vLimite = false;
    EXPECT_EQ(pan({100, 50}, {50, 40}), QPointF(-50, -10));
    // Each of the five drags must end with one call that turns panning off; a missing one would
    // leave the board in its panning state.
    EXPECT_EQ(q.conta(QStringLiteral("Panoramica:0")), 5);
}

TEST_F(EntradaQuadroTest, BlockLayoutsByModeWithTheirWidthsAndTheMastersPositions)
{
    // Up to 25 tokens the block is as near to a square as possible, the root rounded up: 5 gives 3
    // and 16 gives 4. From 26 on the rows have a fixed width of 10.
    EXPECT_EQ(Entrada::LarguraBloco(4), 2);
    EXPECT_EQ(Entrada::LarguraBloco(5), 3);
    EXPECT_EQ(Entrada::LarguraBloco(9), 3);
    EXPECT_EQ(Entrada::LarguraBloco(16), 4);
    EXPECT_EQ(Entrada::LarguraBloco(25), 5);
    EXPECT_EQ(Entrada::LarguraBloco(26), 10);
    // 26 creatures and 5 characters and allies, interleaved.
    const auto tipo = [](int i) { return i == 0 || i == 6 || i == 12 ? "PDJ" : i == 3 || i == 9 ? "ALI" : "CRI"; };
    // The name is the index itself, so the key CRI_4 belongs to token 4 and the expected calls can
    // be read directly.
    for (int i = 0; i < 31; ++i)
        token(QByteArray::number(i).constData(), tipo(i));
    // Pressed inside a square: fractional grid positions.
    e.vModo = 5;
    // The block starts at (1.5, 2). The third chosen token, 6, is two columns on at 3.5, and the
    // fourth, 9, goes back to 1.5 one row down.
    e.ImgFundoMouseDown(QPointF(45, 60), Qt::LeftButton);
    EXPECT_EQ(q.conta(QStringLiteral("SetPos")), 5);
    // Five in rows of 3: the last row shorter.
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("SetPos:0:1.5:2")));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("SetPos:3:2.5:2")));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("SetPos:6:3.5:2")));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("SetPos:9:1.5:3")));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("SetPos:12:2.5:3")));
    ASSERT_EQ(q.enviados.size(), 5);
    EXPECT_EQ(q.enviados.first().first, QStringLiteral("PDJ"));
    EXPECT_EQ(q.enviados.first().second, QStringLiteral("|VTT|POS|0|1,50|2,00|0|0|PDJ_0|"));

    // The 26 creatures in rows of 10; sent nothing while the scene is closed.
    q.chamadas.clear();
    q.enviados.clear();
    q.cenaAberta = false;
    // The mode has to be set again before each press, because a layout is spent by the press that
    // runs it.
    e.vModo = 6;
    e.ImgFundoMouseDown(QPointF(0, 0), Qt::LeftButton);
    EXPECT_EQ(q.conta(QStringLiteral("SetPos")), 26);
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("SetPos:1:0:0")));
    // Token 30 is the last of the 26 creatures, number 25 from 0: two full rows of 10 and 5 more,
    // so column 5 of row 2.
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("SetPos:30:5:2")));
    EXPECT_TRUE(q.enviados.isEmpty());
    // A player's layout stays on his copy.
    q.cenaAberta = true;
    q.mestre = false;
    e.vModo = 6;
    e.ImgFundoMouseDown(QPointF(0, 0), Qt::LeftButton);
    // The tokens were laid out all the same; what depends on the master and on the open scene is
    // the sending.
    EXPECT_TRUE(q.enviados.isEmpty());

    // The group's rows marked "»", by key, 4 in rows of 2; 26 in rows of 10.
    q.mestre = true;
    q.chamadas.clear();
    const QString m = QStringLiteral("»");
    // CRI_2 has no mark and X names no token. Both are passed over without leaving a gap, so
    // tokens 1, 4, 5 and 7 fill a block of 2 by 2 that starts at 300 / 30 = 10.
    q.grupo = {{QStringLiteral("CRI_1"), m}, {QStringLiteral("CRI_2"), QString()},
               {QStringLiteral("CRI_4"), m}, {QStringLiteral("CRI_5"), m},
               {QStringLiteral("X"), m},     {QStringLiteral("CRI_7"), m}};
    e.vModo = 12;
    e.ImgFundoMouseDown(QPointF(300, 300), Qt::LeftButton);
    EXPECT_EQ(q.chamadas.filter(QStringLiteral("SetPos")),
              (QStringList{QStringLiteral("SetPos:1:10:10"), QStringLiteral("SetPos:4:11:10"),
                           QStringLiteral("SetPos:5:10:11"), QStringLiteral("SetPos:7:11:11")}));
    q.grupo.clear();
    for (int i = 0; i < 31; ++i)
        if (QLatin1String(tipo(i)) == QLatin1String("CRI"))
            q.grupo.append({QStringLiteral("CRI_%1").arg(i), m});
    ASSERT_EQ(q.grupo.size(), 26);
    q.chamadas.clear();
    e.vModo = 12;
    e.ImgFundoMouseDown(QPointF(0, 0), Qt::LeftButton);
    const QStringList pos = q.chamadas.filter(QStringLiteral("SetPos"));
    ASSERT_EQ(pos.size(), 26);
    // The order of the list is the order of the block: number 9 closes the first row, 10 opens the
    // second and 25 ends in column 5 of the third.
    EXPECT_TRUE(pos[9].endsWith(QStringLiteral(":9:0")));
    EXPECT_TRUE(pos[10].endsWith(QStringLiteral(":0:1")));
    EXPECT_TRUE(pos[25].endsWith(QStringLiteral(":5:2")));
}

TEST_F(EntradaQuadroTest, TheClickMarkerAndTheMessagesGoToTheirAddressees)
{
    e.vModo = 7;
    // 375 / 30 is 12.5 and 210 / 30 is 7. The master's click goes to the players' group and the
    // player's to his own id with a minus sign; the text is the same.
    e.ImgFundoMouseDown(QPointF(375, 210), Qt::LeftButton);
    ASSERT_EQ(q.enviados.size(), 1);
    EXPECT_EQ(q.enviados[0], qMakePair(QStringLiteral("PDJ"), QStringLiteral("|VTT|CLICK|12,50|7,00|")));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("SetClick:12.5:7")));
    q.mestre = false;
    e.vModo = 7;
    e.ImgFundoMouseDown(QPointF(375, 210), Qt::LeftButton);
    EXPECT_EQ(q.enviados[1], qMakePair(QStringLiteral("-7"), QStringLiteral("|VTT|CLICK|12,50|7,00|")));

    // A token turned: its angle with its key, only at the release; the master saves it.
    const int t = token("Orc", "CRI");
    q.enviados.clear();
    q.chamadas.clear();
    q.mestre = true;
    // The token is not placed, so its centre is (15, 15), and the pointer at (15, 120) is straight
    // below it. With y growing downwards that is 90 degrees.
    e.vTokenSel = t;
    e.vModo = 11;
    e.ImgFundoMouseMove(QPointF(15, 120), Qt::LeftButton);
    EXPECT_TRUE(q.enviados.isEmpty());
    e.ImgFundoMouseUp(QPointF(15, 120));
    ASSERT_EQ(q.enviados.size(), 1);
    EXPECT_EQ(q.enviados[0], qMakePair(QStringLiteral("PDJ"), QStringLiteral("|VTT|RTK|0|90,00|CRI_Orc|")));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("GravaToken:0")));
    q.mestre = false;
    // The player's turn is sent as the master's was, but storing the token is left to the master's
    // side.
    q.chamadas.clear();
    e.vModo = 11;
    e.ImgFundoMouseUp(QPointF(15, 120));
    EXPECT_EQ(q.enviados.last().first, QStringLiteral("-7"));
    EXPECT_FALSE(q.chamadas.contains(QStringLiteral("GravaToken:0")));

    // The area template, only with the scene open and the template showing.
    q.enviados.clear();
    // A drag of kind 5 is the area's. Its message has the four fields the board gives and then the
    // corner in squares, 60 / 30 and 90 / 30.
    e.vArrasto = 5;
    e.ImgFundoMouseUp(QPointF(0, 0));
    ASSERT_EQ(q.enviados.size(), 1);
    EXPECT_EQ(q.enviados[0].second, QStringLiteral("|VTT|AREA|1|0|6|45|2,00|3,00|"));
    // Each pair fails one of the two conditions, so the count must stay at 1. The scene ends up
    // open again, which the steps after the loop keep.
    for (const auto &[aberta, visivel] : {std::pair{false, true}, {true, false}}) {
        q.cenaAberta = aberta;
        q.areaVisivel = visivel;
        e.vArrasto = 5;
        e.ImgFundoMouseUp(QPointF(0, 0));
    }
    EXPECT_EQ(q.enviados.size(), 1);

    // The proportion slider commits at the next press, to everybody, with the key.
    q.proporcao = t;
    e.ImgFundoMouseDown(QPointF(0, 0), Qt::LeftButton);
    EXPECT_EQ(q.enviados.last(), qMakePair(QStringLiteral("ALL"), QStringLiteral("|VTT|PROP|0|150|CRI_Orc|")));
    EXPECT_EQ(q.proporcao, -1);
}

TEST_F(EntradaQuadroTest, WheelAndPinchStopAt25And400AndEachPinchStartsFresh)
{
    // Starting one step under the limit, four notches up may use just one, and twelve down from 9
    // must stop at 0 and not go below the list.
    q.zoom = 8;
    for (int i = 0; i < 4; ++i)
        e.ImgFundoMouseWheel(120);
    EXPECT_EQ(q.zoom, 9);
    for (int i = 0; i < 12; ++i)
        e.ImgFundoMouseWheel(-120);
    EXPECT_EQ(q.zoom, 0);
    // From the list itself 750 % stays; the wheel goes down from there.
    q.zoom = 13;
    e.ImgFundoMouseWheel(-120);
    EXPECT_EQ(q.zoom, 12);

    q.zoom = 3;
    // The first distance just sets the starting point. 140 is 40 further and is not enough for a
    // step; 151 is 51 further and is.
    e.FormGesture(100, false);
    e.FormGesture(140, false);
    EXPECT_EQ(q.zoom, 3);
    e.FormGesture(151, false);
    EXPECT_EQ(q.zoom, 4);
    // The distances grow by 51 up to 965, far more steps than the list has left, so the index must
    // stop at 9.
    for (float d = 200; d < 1000; d += 51)
        e.FormGesture(d, false);
    EXPECT_EQ(q.zoom, 9);
    // The end of the pinch puts the stored distance back to 0, which means that no pinch is
    // running.
    e.FormGesture(0, true);
    EXPECT_EQ(e.vGesto, 0);
    // The next pinch starts from its own distance, not the last one's 965.
    e.FormGesture(300, false);
    EXPECT_EQ(q.zoom, 9);
    // 240 is 60 less than the 300 this pinch began with, so it goes down one step.
    e.FormGesture(240, false);
    EXPECT_EQ(q.zoom, 8);
    for (float d = 180; d > -400; d -= 51)
        e.FormGesture(d, false);
    EXPECT_EQ(q.zoom, 0);
}

TEST_F(EntradaQuadroTest, RippleSoundRepeatsAndOnlyWebSoundsLoad)
{
    // The value rises by 6 to 30, stays there for three ticks, falls by 6 to -36 and starts again
    // from 30. The list holds the 36 ticks during which the ripple shows, each with its exact
    // value.
    const double esperado[] = {6, 12, 18, 24, 30, 30, 30, 24, 18, 12, 6, 0, -6, -12, -18, -24, -30, -36,
                               30, 24, 18, 12, 6, 0, -6, -12, -18, -24, -30, -36, 30, 24, 18, 12, 6, 0};
    e.IniciaClique();
    for (int n = 1; n <= 36; ++n) {
        e.TClickTimer();
        EXPECT_TRUE(q.rippleVisivel) << n;
        EXPECT_DOUBLE_EQ(q.ripples.last(), esperado[n - 1]) << n;
    }
    // After the 36th tick the ripple is still active. It is the next one that hides it, stops the
    // timer and tells the board once.
    EXPECT_TRUE(e.CliqueAtivo());
    e.TClickTimer();
    EXPECT_FALSE(q.rippleVisivel);
    EXPECT_FALSE(e.CliqueAtivo());
    EXPECT_EQ(q.conta(QStringLiteral("PararClique")), 1);

    // The address is loaded once for both repeats. A tick that finds the sound still running
    // neither starts it over nor uses up a repeat, and after the second one the timer stops
    // itself.
    e.Som(QStringLiteral("https://sons.example/porta.mp3"), 2);
    EXPECT_TRUE(e.TocandoTimer());
    e.TPlayTimer();
    EXPECT_EQ(som.carregados, QStringList{QStringLiteral("https://sons.example/porta.mp3")});
    e.TPlayTimer();
    som.tocando = true;
    e.TPlayTimer();  // still playing: waits
    som.tocando = false;
    e.TPlayTimer();
    e.TPlayTimer();
    EXPECT_EQ(som.tocadas, 2);
    EXPECT_FALSE(e.TocandoTimer());
    // Just http and https addresses with a host are loaded. The others, with a count of 3, must
    // also stop the timer, or it would go on ticking for a sound that cannot come.
    for (const char *endereco : {"file:///etc/passwd", "ftp://sons.example/a.mp3", "/tmp/a.mp3", "https://", ""}) {
        e.Som(QString::fromLatin1(endereco), 3);
        for (int i = 0; i < 5; ++i)
            e.TPlayTimer();
        EXPECT_FALSE(e.TocandoTimer()) << endereco;
    }
    // Both counts are still those of the first sound, so none of the refused addresses was loaded
    // or played.
    EXPECT_EQ(som.carregados.size(), 1);
    EXPECT_EQ(som.tocadas, 2);
}

TEST_F(EntradaQuadroTest, ALightPointADragsSamplesAndTheLightsThatFollow)
{
    e.vModo = 9;
    // A light sits on whole squares: 95 / 30 is 3.17 and goes to 3, and 44 / 30 is 1.47 and goes
    // to 1.
    e.ImgFundoMouseDown(QPointF(95, 44), Qt::LeftButton);
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("NovaLuz:3:1")));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("MarcaLuz:0")));
    // The marker dragged and released stores its rounded square.
    e.vArrasto = 4;
    q.tagLuz = 0;
    // 200 / 30 is 6.67 and 100 / 30 is 3.33, so the light is stored at (7, 3). Which light it is
    // comes from the marker's tag and not from the pointer.
    e.ImgFundoMouseUp(QPointF(200, 100));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("GuardaLuz:0:7:3")));

    const int t = token("Orc", "CRI");
    EstadoQuadro().vLuzes = true;
    q.luzesToken = {2};
    q.chamadas.clear();
    e.IniciaArrasto(t, QPointF(5, 5));
    // The token follows each of the twelve moves, but the trail is sampled at every second one.
    // The tenth move is a sample of type 1, and the lights that follow the token are moved there
    // too, hence just once.
    for (int i = 1; i <= 12; ++i)
        e.ImgFundoMouseMove(QPointF(10.0 * i, 20), Qt::LeftButton);
    EXPECT_EQ(q.chamadas.filter(QStringLiteral("Move:")),
              (QStringList{QStringLiteral("Move:0:0"), QStringLiteral("Move:0:0"), QStringLiteral("Move:0:0"),
                           QStringLiteral("Move:0:0"), QStringLiteral("Move:0:1"), QStringLiteral("Move:0:0")}));
    EXPECT_EQ(q.conta(QStringLiteral("SetLightCenter:2")), 1);
    EXPECT_EQ(q.conta(QStringLiteral("MoveToken:0")), 12);
    // Off the map the token stays.
    e.ImgFundoMouseMove(QPointF(-1, 20), Qt::LeftButton);
    EXPECT_EQ(q.conta(QStringLiteral("MoveToken:0")), 12);
    e.ImgFundoMouseUp(QPointF(120, 20));
    EXPECT_FALSE(e.vMoveToken);
    // The release does not snap the token itself; it restarts the timer that will.
    EXPECT_EQ(q.conta(QStringLiteral("ReiniciaAjusta")), 1);
    // A moved layer object is given back at the release with the editor shown.
    e.vArrasto = 1;
    // The drag kind and the row say which layer object is held: kind 1, row 2.
    e.vLinha = 2;
    e.ImgFundoMouseMove(QPointF(50, 50), Qt::LeftButton);
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("MoveObjeto:1:2")));
    q.chamadas.clear();
    e.ImgFundoMouseUp(QPointF(50, 50));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("HabilitaTudo")));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("MostraEditor")));
    // Nothing moves while the board is not ready.
    Sessao().FormReady = false;
    q.chamadas.clear();
    e.vModo = 3;
    e.ImgFundoMouseMove(QPointF(50, 50), Qt::LeftButton);
    EXPECT_TRUE(q.chamadas.isEmpty());
}


// A token's press, drag and snap: who moves it, where it lands, what is stored and sent.
TEST_F(EntradaQuadroTest, WhoMayDragATokenAndWhereTheSnapPutsIt)
{
    struct Caso {
        bool mestre;
        const char *id, *controle;
        bool move;
    };
    // The control list may be split by commas or dots and may hold blanks. The last case is the
    // one refused: 1 is the start of both 12 and 15, but it is not an item of the list.
    const Caso casos[] = {{true, "", "", true},        {false, "12", "12,15", true}, {false, "15", "12.15", true},
                          {false, "15", " 12 , 15 ", true}, {false, "1", "12,15", false}};
    for (const Caso &k : casos) {
        // Each case gets a new state and a new engine, so the token is again index 0 and no trail
        // or sample count is left from the case before.
        EstadoQuadro() = TEstadoQuadro{};
        EstadoQuadro().vGrade = 30;
        TEntradaQuadro en{q, &som};
        const int t = token("Orc", "CRI");
        EstadoQuadro().tokens.SetCampo(t, ColToken::CONTROLE, QString::fromLatin1(k.controle));
        EstadoQuadro().tokens.SetCampo(t, ColToken::DESLOCA, QStringLiteral("T"));
        EstadoQuadro().tokens.SetCampo(t, ColToken::TERRA, QStringLiteral("9"));
        // A point of type 2 is a stop. The loader puts one at the token's place, and the counts
        // are measured from it; without it there would be nothing to measure from.
        en.Move(0, 0, t, 2);
        q.mestre = k.mestre;
        q.id = QString::fromLatin1(k.id);
        q.pecas.clear();
        q.pecas[t] = QRectF(0, 0, 30, 30);
        q.chamadas.clear();
        q.enviados.clear();
        // The pressed point is inside the token, 5 from each side, and the drag keeps that
        // distance: with the pointer at (49, 81) the token's corner is at (44, 76).
        en.Tok00MouseDown(t, QPointF(5, 5), Qt::LeftButton);
        EXPECT_EQ(en.vMoveToken, k.move) << k.id;
        for (int i = 1; i <= 4; ++i)
            en.ImgFundoMouseMove(QPointF(5 + 11.0 * i, 5 + 19.0 * i), Qt::LeftButton);
        en.ImgFundoMouseUp(QPointF(49, 81));
        // The snap runs only when the release restarted its timer.
        if (q.conta(QStringLiteral("ReiniciaAjusta")) > 0)
            en.TAjustaTimer();
        const QStringList l = EstadoQuadro().tokens.Linha(t);
        if (k.move) {
            // 44 / 30 is 1.47 and goes to 1, and 76 / 30 is 2.53 and goes to 3, so the corner
            // lands at (30, 90). The path is 1 square across and 3 down and counts as 3 squares,
            // 4,50 m.
            EXPECT_EQ(q.pecas[t].topLeft(), QPointF(30, 90)) << k.id;
            EXPECT_EQ(l.value(ColToken::PX), QString("1,00"));
            EXPECT_EQ(l.value(ColToken::PY), QString("3,00"));
            EXPECT_EQ(q.caixas, QString("X 1/Y 3"));
            // Both the master and a player send the new place, but the master alone stores the
            // token.
            EXPECT_EQ(q.conta(QStringLiteral("GravaToken:0")), k.mestre ? 1 : 0);
            EXPECT_TRUE(q.chamadas.contains(QStringLiteral("EscondeDesloca")));
            ASSERT_FALSE(q.enviados.isEmpty());
            // The last message: the new place with the counts and the token's key.
            EXPECT_EQ(q.enviados.last().first, k.mestre ? QString("PDJ") : QString("-") + k.id);
            EXPECT_EQ(q.enviados.last().second.toStdString(), "|VTT|POS|0|1,00|3,00|Mov.(N)   4,50 m|Percurso    4,50 m|CRI_Orc|");
        } else {
            EXPECT_EQ(q.pecas[t].topLeft(), QPointF(0, 0));
            EXPECT_EQ(q.conta(QStringLiteral("MoveToken")), 0);
            EXPECT_EQ(q.conta(QStringLiteral("ReiniciaAjusta")), 0);
            // The refused token's stored place is still empty, so neither the press nor the
            // release wrote anything to its row.
            EXPECT_EQ(l.value(ColToken::PX), QString());
            // His press shows the counts but shares nothing the others would refuse.
            EXPECT_TRUE(q.enviados.isEmpty());
            EXPECT_EQ(q.mostrada.EdtMov.toStdString(), "Mov.(A)   0,00 m");
        }
    }
}

// A drag a wall or an event ends under the pointer: the token snaps, its place is stored
// and sent there and then, once; the release that follows neither snaps nor sends again,
// and the next press drags again.
TEST_F(EntradaQuadroTest, ADragEndedByTheBoardSnapsStoresAndSendsItsPlaceOnce)
{
    // The role is set both in the session and on the board, so that the two agree wherever it is
    // asked for.
    Sessao().vMestre = false;
    q.mestre = false;
    q.id = QStringLiteral("12");
    const int t = token("Aria", "PDJ");
    EstadoQuadro().tokens.SetCampo(t, ColToken::CONTROLE, QStringLiteral("12"));
    EstadoQuadro().tokens.SetCampo(t, ColToken::DESLOCA, QStringLiteral("T"));
    EstadoQuadro().tokens.SetCampo(t, ColToken::TERRA, QStringLiteral("9"));
    q.pecas[t] = QRectF(0, 0, 30, 30);
    e.Move(0, 0, t, 2);
    e.Tok00MouseDown(t, QPointF(15, 15), Qt::LeftButton);
    ASSERT_TRUE(e.vMoveToken);
    for (int i = 1; i <= 4; ++i)
        e.ImgFundoMouseMove(QPointF(15 + 20.0 * i, 15 + 2.0 * i), Qt::LeftButton);
    // The pointer went 80 across and 8 down, and so did the token. It is between squares, so the
    // ending below has something to snap.
    ASSERT_EQ(q.pecas[t].topLeft(), QPointF(80, 8));
    q.enviados.clear();
    q.chamadas.clear();
    // Nothing waits for the timer here: 80 / 30 is 2.67 and goes to 3, 8 / 30 goes to 0, and the
    // row and the message have the new place when the call returns. Waiting would let the pointer,
    // still pressed, carry the token on.
    e.EncerraArrasto();
    EXPECT_FALSE(e.vMoveToken);
    EXPECT_EQ(q.pecas[t].topLeft(), QPointF(90, 0));
    const QStringList l = EstadoQuadro().tokens.Linha(t);
    EXPECT_EQ(l.value(ColToken::PX), QStringLiteral("3,00"));
    EXPECT_EQ(l.value(ColToken::PY), QStringLiteral("0,00"));
    ASSERT_EQ(q.enviados.size(), 1);
    EXPECT_EQ(q.enviados[0].first, QStringLiteral("-12"));
    EXPECT_EQ(q.enviados[0].second.toStdString(), "|VTT|POS|0|3,00|0,00|Mov.(N)   4,50 m|Percurso    4,50 m|PDJ_Aria|");
    // The board's one trail holds the stop.
    ASSERT_FALSE(EstadoQuadro().vTrilha.Pontos().isEmpty());
    // The trail counts in squares, not pixels, and its last point has type 2, a stop. The next
    // drag is measured from there.
    EXPECT_EQ(EstadoQuadro().vTrilha.Pontos().last().tipo, 2.0f);
    EXPECT_EQ(EstadoQuadro().vTrilha.Pontos().last().x, 3.0f);
    // The moves after it and the release: nothing more.
    e.ImgFundoMouseMove(QPointF(300, 15), Qt::LeftButton);
    e.ImgFundoMouseUp(QPointF(300, 15));
    // The release finds no drag to finish, so it must not restart the timer; a second snap would
    // send the place again.
    EXPECT_EQ(q.conta(QStringLiteral("ReiniciaAjusta")), 0);
    EXPECT_EQ(q.pecas[t].topLeft(), QPointF(90, 0));
    EXPECT_EQ(q.enviados.size(), 1);
    // A second ending without a drag does nothing; the next press drags again.
    e.EncerraArrasto();
    EXPECT_EQ(q.enviados.size(), 1);
    e.Tok00MouseDown(t, QPointF(15, 15), Qt::LeftButton);
    EXPECT_TRUE(e.vMoveToken);
    // The loader's reset empties what the counts read.
    EstadoQuadro().Reinicia();
    EXPECT_FALSE(e.ContaMov(t));
}

TEST_F(EntradaQuadroTest, TheSnapWithOffsetsInFreeMovementAndOnALockedBoard)
{
    const int t = token("Orc", "CRI");
    struct Caso {
        bool grade;
        const char *left, *top;
        QPointF esperado;
        bool trava;
    };
    // From (44, 76) the nearest corner is (30, 90). The first case adds its offsets, giving (34,
    // 88). In free movement the token stays where it was dropped and the offsets do not count. On
    // a locked board it snaps and is also put back by Posiciona.
    const Caso casos[] = {{true, "4", "-2", {34, 88}, false}, {false, "4", "4", {44, 76}, false}, {true, "0", "0", {30, 90}, true}};
    for (const Caso &k : casos) {
        q.pecas[t] = QRectF(44, 76, 30, 30);
        q.comGrade = k.grade;
        q.deslocamento = {QString::fromLatin1(k.left), QString::fromLatin1(k.top)};
        EstadoQuadro().vTrava = k.trava;
        q.chamadas.clear();
        // The timer has no argument; it works on the token selected last.
        e.vTokenSel = t;
        e.TAjustaTimer();
        EXPECT_EQ(q.pecas[t].topLeft(), k.esperado) << k.left;
        EXPECT_EQ(q.conta(QStringLiteral("Posiciona:0")), k.trava ? 1 : 0);
    }
    // A snap while a drag is live does nothing.
    e.vMoveToken = true;
    q.pecas[t] = QRectF(44, 76, 30, 30);
    e.TAjustaTimer();
    EXPECT_EQ(q.pecas[t].topLeft(), QPointF(44, 76));
}

TEST_F(EntradaQuadroTest, AGroupFollowsAtSamplesAndIsStoredAndSharedAtTheStop)
{
    const int lider = token("Orc", "CRI"), membro = token("Lobo", "CRI"), fora = token("Elfo", "ALI");
    e.Move(0, 0, lider, 2);  // the loader's anchor, before the group was made
    // Tokens with the same UNIR value move together. The third has 6 and must not move, although
    // it was made in the same way.
    EstadoQuadro().tokens.SetCampo(lider, ColToken::UNIR, QStringLiteral("5"));
    EstadoQuadro().tokens.SetCampo(membro, ColToken::UNIR, QStringLiteral("5"));
    EstadoQuadro().tokens.SetCampo(fora, ColToken::UNIR, QStringLiteral("6"));
    EstadoQuadro().tokens.SetCampo(lider, ColToken::DESLOCA, QStringLiteral("T"));
    EstadoQuadro().tokens.SetCampo(lider, ColToken::TERRA, QStringLiteral("9"));
    // The member is twice the leader's size, so lining up the centres gives another result than
    // lining up the corners.
    q.pecas[lider] = QRectF(0, 0, 30, 30);
    q.pecas[membro] = QRectF(200, 200, 60, 60);
    q.pecas[fora] = QRectF(400, 0, 30, 30);
    e.Tok00MouseDown(lider, QPointF(0, 0), Qt::LeftButton);
    q.enviados.clear();
    // Ten moves are needed because the group is carried along at the tenth. With fewer, the member
    // would still be at its old place.
    for (int i = 1; i <= 10; ++i)
        e.ImgFundoMouseMove(QPointF(6.0 * i, 0), Qt::LeftButton);
    // The tenth move sampled: the member on the leader, nothing stored nor sent.
    EXPECT_EQ(q.pecas[membro].center(), q.pecas[lider].center());
    EXPECT_TRUE(q.enviados.isEmpty());
    EXPECT_EQ(EstadoQuadro().tokens.Linha(membro).value(ColToken::PX), QString());
    e.ImgFundoMouseUp(QPointF(60, 0));
    e.TAjustaTimer();
    // The leader stops at (60, 0) with its centre at (75, 15). The member is 60 wide, so its
    // corner is at (45, -15), which is 1,50 and -0,50 squares: a follower is not snapped and may
    // pass the edge.
    EXPECT_EQ(q.pecas[membro].center(), QPointF(75, 15));
    EXPECT_EQ(EstadoQuadro().tokens.Linha(membro).value(ColToken::PX), QString("1,50"));
    EXPECT_EQ(q.pecas[fora].topLeft(), QPointF(400, 0));
    std::vector<std::string> textos;
    for (const auto &m : q.enviados)
        textos.push_back(m.second.toStdString());
    // The order counts: first the leader's place, then the member's, both with 0 for the counts,
    // and last the leader's again with its measured path, 2 squares or 3,00 m.
    EXPECT_EQ(textos, (std::vector<std::string>{"|VTT|POS|0|2,00|0,00|0|0|CRI_Orc|", "|VTT|POS|1|1,50|-0,50|0|0|CRI_Lobo|",
                                                "|VTT|POS|0|2,00|0,00|Mov.(N)   3,00 m|Percurso    3,00 m|CRI_Orc|"}));
    // ZeraMov keeps the other tokens' points and starts this one's turn at its place.
    e.Move(400, 0, fora, 2);
    e.ZeraMov(lider);
    EXPECT_TRUE(e.ContaMov(lider));
    EXPECT_EQ(e.Contagem().EdtMov.toStdString(), "Mov.(A)   0,00 m");
    EXPECT_TRUE(e.ContaMov(fora));
}

TEST_F(EntradaQuadroTest, TheTokenMenuOnlyForTheLastPressedUnmovedTokenAndTowardTheVisibleSide)
{
    const int t = token("Orc", "CRI"), outro = token("Lobo", "CRI");
    EstadoQuadro().tokens.SetCampo(t, ColToken::TERRA, QStringLiteral("9"));
    q.pecas[t] = QRectF(1100, 600, 30, 30);
    q.pecas[outro] = QRectF(100, 100, 30, 30);
    e.Move(1100, 600, t, 2);
    // Not left-pressed yet: nothing.
    e.Tok00MouseDown(t, QPointF(3, 3), Qt::RightButton);
    EXPECT_EQ(q.conta(QStringLiteral("Menu:")), 0);
    e.Tok00MouseDown(t, QPointF(3, 3), Qt::LeftButton);
    e.ImgFundoMouseUp(QPointF(1103, 603));
    // The map panned by half a screen: the token shows at (417, 248) in the window.
    q.posMapa = QPointF(-683, -352);
    q.mestre = false;
    q.id = QStringLiteral("7");
    e.Tok00MouseDown(t, QPointF(3, 3), Qt::RightButton);
    ASSERT_EQ(q.conta(QStringLiteral("Menu:0")), 1);
    EXPECT_FALSE(q.menu.token);  // a token the player does not control
    EXPECT_EQ(q.menu.Altura(), 60);
    EXPECT_TRUE(QRectF(0, 0, 1366, 768).contains(QRectF(q.menuEm, QSizeF(200, q.menu.Altura()))));
    // The token is in the left half of the window, so the menu opens to its right, one token's
    // width on and level with its top.
    EXPECT_EQ(q.menuEm, QPointF(417 + 30, 248));
    // The master sees every button his token has.
    q.mestre = true;
    e.Tok00MouseDown(t, QPointF(3, 3), Qt::RightButton);
    // The button for land movement is there because the token has a land speed, set at the start
    // of the test.
    EXPECT_TRUE(q.menu.visivel && q.menu.controle && q.menu.movT && q.menu.umMov);
    EXPECT_EQ(q.menu.rotuloUnir.toStdString(), "Unir-se a");
    // Another token's right press, the turning handle or an open menu: nothing.
    q.chamadas.clear();
    // Three refusals are checked by one count: a token that was not the last selected, the turning
    // handle in use and a menu already open. Each flag is taken back before the next, so every
    // press has a single reason.
    e.Tok00MouseDown(outro, QPointF(3, 3), Qt::RightButton);
    q.giroVisivel = true;
    e.Tok00MouseDown(t, QPointF(3, 3), Qt::RightButton);
    q.giroVisivel = false;
    q.menuVisivel = true;
    e.Tok00MouseDown(t, QPointF(3, 3), Qt::RightButton);
    EXPECT_EQ(q.conta(QStringLiteral("Menu:")), 0);
    // Moved since its press: nothing either.
    q.menuVisivel = false;
    // The token is now 30 from where it was pressed, so the right press belongs to a moved token
    // and opens nothing.
    q.pecas[t].moveTopLeft(QPointF(1130, 600));
    e.Tok00MouseDown(t, QPointF(3, 3), Qt::RightButton);
    EXPECT_EQ(q.conta(QStringLiteral("Menu:")), 0);
}

TEST_F(EntradaQuadroTest, ATokenPressCommitsAnotherSliderShowsTheReachFindsTheTrackerRowAndEndsTheBlink)
{
    const int t = token("Orc", "CRI"), outro = token("Lobo", "CRI");
    EstadoQuadro().tokens.SetCampo(t, ColToken::ARMA, QStringLiteral("4"));
    EstadoQuadro().tokens.SetCampo(t, ColToken::GRID, QStringLiteral("INI_3"));
    q.pecas[t] = QRectF(0, 0, 30, 30);
    q.pecas[outro] = QRectF(90, 0, 30, 30);
    // Its own slider stays open; another token's is committed and sent.
    q.proporcao = t;
    e.Tok00MouseDown(t, QPointF(1, 1), Qt::LeftButton);
    EXPECT_EQ(q.proporcao, t);
    // The reach of 9 is 6 squares of 1.5 to either side, and with the token's own square the frame
    // is 13 wide.
    EXPECT_EQ(q.alcance, QSizeF(13 * 30, 13 * 30));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("Tracejada:0:1")));
    // No calling form is named yet, so the tracker's row is not looked for, although the token has
    // one.
    EXPECT_EQ(q.conta(QStringLiteral("Combatente:")), 0);
    e.ImgFundoMouseUp(QPointF(1, 1));
    q.proporcao = outro;
    // The tracker's form is found in the list whatever its case and the blanks around it.
    Sessao().CallingFormName = QStringLiteral("FrmMenu, frmini");
    q.enviados.clear();
    e.Tok00MouseDown(t, QPointF(1, 1), Qt::LeftButton);
    EXPECT_EQ(q.proporcao, -1);
    // The slider that was open belonged to token 1, so its index and key are sent and it is the
    // one stored, although the press was on token 0.
    EXPECT_EQ(q.enviados.value(0).second.toStdString(), "|VTT|PROP|1|150|CRI_Lobo|");
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("GravaToken:1")));
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("Combatente:INI_3")));
    e.ImgFundoMouseUp(QPointF(1, 1));
    // The blink toggles white and back, following the token, until it is pressed.
    e.Alerta(outro);
    e.TBordaTimer();
    EXPECT_EQ(q.bordas[outro], 0xFFFFFFFFu);
    e.TBordaTimer();
    EXPECT_EQ(q.bordas[outro], 0xFF112233u);
    // The third tick leaves the border white, so the press below really has to restore the colour;
    // after an even count it would already be right.
    e.TBordaTimer();
    EXPECT_EQ(q.conta(QStringLiteral("Posiciona:1")), 3);
    e.Tok00MouseDown(outro, QPointF(1, 1), Qt::LeftButton);
    EXPECT_EQ(e.BordaTag(), -1);
    EXPECT_EQ(q.bordas[outro], 0xFF112233u);
    // The ruler mode on a token starts the ruler at its centre.
    e.ImgFundoMouseUp(QPointF(1, 1));
    e.vModo = 2;
    // The ruler starts at the token's centre, 15, and not at the pressed point, 1. The press is
    // used up by the tool, so no drag begins.
    e.Tok00MouseDown(t, QPointF(1, 1), Qt::LeftButton);
    EXPECT_EQ(e.vModo, 3);
    EXPECT_FLOAT_EQ(e.vReguaX1, 15);
    EXPECT_FALSE(e.vMoveToken);
    // The click marker at the pressed point of the token.
    e.vModo = 7;
    q.enviados.clear();
    // The point is given relative to the token, so the token's place is added: 90 + 15 = 105
    // pixels are 3.5 squares and 15 are 0.5.
    e.Tok00MouseDown(outro, QPointF(15, 15), Qt::LeftButton);
    EXPECT_TRUE(q.chamadas.contains(QStringLiteral("SetClick:3.5:0.5")));
    EXPECT_EQ(q.enviados.value(0).second.toStdString(), "|VTT|CLICK|3,50|0,50|");
}
}

// The master's channel dispatcher with the board, the forms and the server faked: which
// head each command runs under, the poll pace and its gates, the board commands, the
// answers, item identification, the relay list, the target choice and the sender checks.
#include "CanalMestre.h"
#include "Combate.h"
#include "AlvoSessao.h"

#include "Dice.h"
#include "Listas.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Trace.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

// Reads the literal as UTF-8, which the accented texts in these tests need.
QString S(const char *t) { return QString::fromUtf8(t); }

// The first flag tells the master from a player. Both helpers set the second one; a default
// TRemetente stands for a sender the server did not name.
TRemetente Mestre() { return {QStringLiteral("1"), true, true}; }
TRemetente Jogador(const char *id) { return {QString::fromLatin1(id), false, true}; }

// The board: every call as one line.
struct TQuadroFalso : IQuadroCanal {
    // The token store is a real one, so keys, indexes and control lists are resolved by the
    // program's own code. Just its outward call is replaced, by one that answers 1.
    TTokensVTT tokens{[](qint64, const QString &, const QStringList &) { return qint64(1); }};
    // The calls in the order they came. Tests compare the whole list, so an extra call or a
    // changed order fails as well as an absent one.
    QStringList log;
    QStringList eventos;

    TTokensVTT &Tokens() override { return tokens; }
    // Prints the numbers already converted, with a point, so a command's "1,5" shows up as 1.5
    // when the dispatcher has read it as a number.
    void SetClick(double x, double y) override { log << QStringLiteral("Click %1 %2").arg(x).arg(y); }
    void SetPLAY(const QString &p, const QString &n, const QString &s) override { log << "PLAY " + p + " " + n + " " + s; }
    void VTTLog() override { log << "Log"; }
    void Movimento(const QString &m1, const QString &m2) override { log << "Mov [" + m1 + "] [" + m2 + "]"; }
    void SetPos(double x, double y, int t) override { log << QStringLiteral("Pos %1 %2 %3").arg(t).arg(x).arg(y); }
    void SetDES(const QString &ter, const QString &esc, const QString &voo, const QString &tp, const QString &tpini,
                const QString &grd, int t) override
    {
        // Empty arguments still take their place between spaces, so the double spaces in the
        // expected lines are significant: "DES 9  18  PDJ_7  -1" has an empty second, fourth and
        // sixth argument.
        log << QStringList{"DES", ter, esc, voo, tp, tpini, grd, QString::number(t)}.join(' ');
    }
    void SetTAM(const QString &e, const QString &a, const QString &tpini, const QString &grd, int t) override
    {
        log << QStringList{"TAM", e, a, tpini, grd, QString::number(t)}.join(' ');
    }
    void SetStatus(const QString &s, const QString &, const QString &, int t) override
    {
        log << QStringLiteral("Status %1 ").arg(t) + s;
    }
    void ImagemToken(const QString &u, int t, bool, bool) override { log << QStringLiteral("Img %1 ").arg(t) + u; }
    void Separar(int t, bool) override { log << QStringLiteral("Separa %1").arg(t); }
    void Unir(int a, int b, const QString &g, bool) override { log << QStringLiteral("Unir %1 %2 ").arg(a).arg(b) + g; }
    void SetArea(const Canal::TComando &c) override { log << "Area " + c.Campo(0); }
    void RotToken(int t, const Canal::TComando &c) override { log << QStringLiteral("Rot %1 ").arg(t) + c.Campo(1); }
    void Som(const Canal::TComando &c) override { log << "Som " + c.Campo(0); }
    void SetEventos(const Canal::TComando &c) override { log << "Eventos " + c.Campo(0); }
    // An event number past the list gives an empty text, which the dispatcher must treat as
    // nothing to show.
    QString MensagemEvento(int linha) override { return eventos.value(linha); }
    void Posiciona(const QString &tpini, const QString &grd, int t) override
    {
        log << QStringLiteral("Posiciona %1 %2 %3").arg(tpini, grd).arg(t);
    }
    void SetPV(const QString &pv, const QString &, const QString &grd, int) override { log << "PV " + pv + " " + grd; }
    void Proporcional(int t, int p) override { log << QStringLiteral("Prop %1 %2").arg(t).arg(p); }

    // Tokens are numbered from 0 in the order they are made, and the tests write those indexes
    // into their commands. The second argument is the token's control list, character ids
    // separated by commas.
    int token(const QString &tpini, const QString &controle = {})
    {
        TNovoToken n;
        n.TPINI = tpini;
        n.CNT = controle;
        return tokens.CriaToken(n);
    }
};

// Drives a real dispatcher over a real grid, with its neighbours replaced by lambdas that record
// into the members below. Texts go in through envia() or the queue, and the tests then read the
// grid, the logs and the error buffer.
class CanalMestreTest : public ::testing::Test {
protected:
    TGradeIniciativa grade;
    TQuadroFalso quadro;
    // Read by the neighbours at the moment of each call, so a test can take the board away or
    // close the tabletop halfway through.
    bool comQuadro = true, vttAberto = true;
    // Boxes shown to the master, texts forwarded to characters, game commands run here, and calls
    // to the tracker's form, in that order.
    QStringList msgs, enviados, jogos, eventos;
    QList<TRecebido> fila;
    int buscas = 0, leiturasDonos = 0, avisosLista = 0;
    // Character to user: 7 belongs to user 20, 8 to user 21 and 15 to user 1, who is the master in
    // these tests. Most ownership checks below turn on these pairs.
    QHash<qint64, QString> donos{{7, "20"}, {8, "21"}, {15, "1"}};
    // Live control grants as user and character. A test adds one to let a user act for a character
    // that is not his.
    QSet<QPair<QString, qint64>> concessoes;
    QString item;
    std::optional<TPedidoVeredito> veredito;
    std::unique_ptr<TCanalMestre> canal;

    // The commands touch process-wide state, so the session, the poll counters, the relay list,
    // the running test and the error buffer are cleared before the dispatcher is built.
    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vID_CMP = "12";
        Canal::Zera();
        CanalMestre::Relay().clear();
        TesteMestre() = TTesteMestre{};
        Uteis::ErrorBuffer().clear();
        TVizinhosCanalMestre v;
        v.Quadro = [this]() -> IQuadroCanal * { return comQuadro ? &quadro : nullptr; };
        v.VTTAberto = [this] { return vttAberto; };
        v.Mensagem = [this](const QString &t) { msgs << t; };
        // User 20 alone has a name, so user 21 shows the fallback label built from the id.
        v.NomeUsuario = [](const QString &id) { return id == "20" ? QStringLiteral("Ana") : QString(); };
        v.MensagensJogadores = [this] { ++avisosLista; };
        v.BtnINIClick = [this] { eventos << "BtnINI"; };
        v.Seleciona = [this](int l) { eventos << QStringLiteral("Seleciona %1").arg(l); };
        v.EnviaPDJ = [this](const QString &id, const QString &t) { enviados << id + " " + t; };
        v.Item = [this](qint64 id) { return id == 31 ? item : QString(); };
        // Counts the reads, because when the owners are read again is part of what is tested.
        v.Donos = [this] {
            ++leiturasDonos;
            return donos;
        };
        v.Concessao = [this](const QString &u, qint64 p) { return concessoes.contains({u, p}); };
        v.Veredito = [this](const TPedidoVeredito &p) { veredito = p; };
        v.Jogo = [this](const QStringList &cab, const Canal::TComando &c) {
            jogos << cab.join('|') + " " + c.Tag("ALV");
        };
        // An empty queue gives a default TRecebido, which the dispatcher takes as a poll that
        // found nothing.
        v.Buscar = [this] {
            ++buscas;
            return fila.isEmpty() ? TRecebido{} : fila.takeFirst();
        };
        canal = std::make_unique<TCanalMestre>(grade, v);
        // The combat document's save answers yes; a test that counts saves puts its own.
        ServicosCombate().GravaINI = [] { return true; };
    }
    void TearDown() override
    {
        // A test may have put in a save function that captures its own local variables by
        // reference, so the services must be reset before another test can call them.
        ServicosCombate() = TServicosCombate{};
        Sessao() = TSessao{};
        Canal::Zera();
        CanalMestre::Relay().clear();
    }

    // Adds a row and returns its number. The label goes to the column Desconhecido, by which
    // commands may name a target, and the key to IniRow, which a command's POS field refers to.
    int linha(const QString &nome, const QString &tp, const QString &id, const QString &pv = {},
              const QString &rotulo = {}, const QString &chave = {})
    {
        QStringList l(C::Total);
        l[C::Nome] = nome;
        l[C::TP] = tp;
        l[C::ID] = id;
        l[C::PV] = pv;
        l[C::Desconhecido] = rotulo;
        l[C::IniRow] = chave;
        return grade.Acrescenta(l);
    }
    Canal::TDespacho envia(const QString &texto, const TRemetente &r = Mestre())
    {
        // The last value is the server's counter of who belongs where. It stays "1" here, so the
        // owners are not read again on its account; a test that needs it to move calls Despachar
        // itself.
        return canal->Despachar({texto, r, QStringLiteral("1")});
    }
    // Builds the text through TComando, so a field or tag value may hold bars and angle brackets
    // without being read as part of the layout. Tests that want the raw layout write the string
    // out instead.
    QString cmd(std::initializer_list<QString> cab, std::initializer_list<QString> campos = {},
                QList<QPair<QString, QString>> tags = {})
    {
        Canal::TComando c(cab);
        for (const QString &f : campos)
            c.AddCampo(f);
        for (const auto &[n, v] : tags)
            c.AddTag(n, v);
        return c.Texto();
    }
    // Looks at the whole error buffer, which envia() does not clear; a test with several commands
    // has to clear it between them.
    bool recusou() const { return Uteis::ErrorBuffer().contains(S("recusado")); }
};

// ---- Heads ----

TEST_F(CanalMestreTest, EveryCommandLayoutSelectsItsHandlerAndNothingInsideACommandSelectsAnother)
{
    // Used both as an unknown head and as a message of 100 KB, to show that length by itself
    // changes neither result.
    const QString cem = QString(100 * 1024, u'x');
    // The second text is the expected head, empty for a command that has none. A "*" stands for a
    // first word that varies, so both "|MST|ATQ|" and "|0|CUR|" match by their second word.
    const QList<QPair<QString, QString>> casos = {
        {"|VTT|CLICK|10,5|20|", "VTT|CLICK"},
        {"|VTT|PDJ|<PER>7</PER><NM>Aria(Ana)</NM><STS>2</STS>", "VTT|PDJ"},
        {"|VTT|LOG|", "VTT|LOG"},
        {"|VTT|POS|3|120|80|Mov. 6m||", "VTT|POS"},
        {"|VTT|POS|3|120|80|0|0|<TPINI>PDJ_7</TPINI>", "VTT|POS"},
        {"|VTT|DES|V|3|", "VTT|DES"},
        {"|VTT|MOV|PDJ_7|9|18|", "VTT|MOV"},
        {"|VTT|ESAL|PDJ_7|1,5|1,5|", "VTT|ESAL"},
        {"|VTT|STS|3|Caído|", "VTT|STS"},
        {"|VTT|IMG|3|https:\\/\\/img.exemplo\\/a.png|", "VTT|IMG"},
        {"|VTT|Separa|3|", "VTT|Separa"},
        {"|VTT|UNIR|3|4|2|", "VTT|UNIR"},
        {"|VTT|AREA|1|2|3|0|1,5|2,5|", "VTT|AREA"},
        {"|VTT|RTK|3|90|", "VTT|RTK"},
        {"|VTT|PROP|3|150|", "VTT|PROP"},
        {"|VTT|EVEN|SOM|porta.wav|", "VTT|EVEN|SOM"},
        {"|VTT|EVEN|MSG|2|PDJ_7|", "VTT|EVEN|MSG"},
        {"|VTT|EVEN|EOP|4|7|", "VTT|EVEN|EOP"},
        {"|MSG|Olá, mestre|", "MSG"},
        {"|IDT|<NM>Aria</NM><PER>7</PER><ID>31</ID>", "IDT"},
        {"|MST|INI|RSP|<D20>17</D20><PER>7</PER><ALI>Ani_3_7</ALI>", "MST|INI|RSP"},
        {"|MST|RSP|<D20>14</D20><PER>7</PER><TST>Teste de Vontade</TST><PSG>2</PSG>", "MST|RSP"},
        {"|MST|RSP|<D20>14</D20><PER>7</PER><ALV>Aria</ALV><TST>Teste de Vontade</TST>", "MST|RSP"},
        {"|RSP|DN|<PER>7</PER><PV>12/20</PV>", "RSP|DN"},
        {"|RSP|DN|<ALI>Ani_3_7</ALI><PV>5/9</PV>", "RSP|DN"},
        {"|END|TRN|<PER>7</PER>", "END|TRN"},
        {"|ADD|<RED>15</RED>", "ADD"},
        {"|RMV|<RED>15</RED>", "RMV"},
        {"|MST|ATQ|<ALV>Orc</ALV><POS>3</POS>", "*|ATQ"},
        {"|MST|MAG|<ALV>Orc</ALV>", "*|MAG"},
        {"|0|CUR|<ALV>PDM_01</ALV><CUR>5</CUR>", "*|CUR"},
        {"|AÇA|<ALV>Orc</ALV><BEN>x</BEN>", "AÇA"},
        {"|MAG|ARMA|<ALV>Orc</ALV>", "MAG|ARMA"},
        // Other heads inside a message or a name stay text.
        {cmd({"MSG"}, {"cura |PV|20| e |END|TRN| <CUR>5</CUR>"}), "MSG"},
        {cmd({"MSG"}, {"Tentativa de Expulsar ou Fascinar"}), "MSG"},
        {cmd({"MST", "ATQ"}, {}, {{"ALV", "Orc|END|TRN|<PER>7</PER>"}}), "*|ATQ"},
        {cmd({"RSP", "DN"}, {}, {{"PER", "7"}, {"PV", "<CUR>1</CUR>|ADD|"}}), "RSP|DN"},
        {"|PV|20|", ""},
        {"|TRN|MSG|", ""},
        {"", ""},
        {"|" + cem + "|", ""},
        {"|MSG|" + cem + "|", "MSG"},
    };
    for (const auto &[texto, cabeca] : casos)
        EXPECT_EQ(canal->CabecaDe(texto).join('|'), cabeca) << texto.left(120).toStdString();
    // Every head the dispatcher declares is one of those above.
    for (const QStringList &c : CanalMestre::Cabecas()) {
        // Closes the gap the other way round: a head added to the dispatcher without a sample
        // above fails here.
        bool visto = false;
        for (const auto &caso : casos)
            visto = visto || caso.second == c.join('|');
        EXPECT_TRUE(visto) << c.join('|').toStdString();
    }
}

TEST_F(CanalMestreTest, OneCommandRunsOneHandlerAndAMessageIsOnlyAMessage)
{
    linha("Aria", "PDJ", "7", "20/20");
    // The mark gives Aria the turn, so if the END|TRN inside the message below were obeyed, BtnINI
    // would appear in eventos.
    grade.SetCell(C::Ind, 1, S("»"));
    // Whatever a sheet left as its target, a command the master handles is about a combatant.
    Sessoes::TipoAlvo() = QStringLiteral("Aliados");
    envia(cmd({"MSG"}, {"|RSP|DN|<PER>7</PER><PV>1/20</PV> |END|TRN|"}), Jogador("20"));
    EXPECT_TRUE(Sessoes::TipoAlvo().isEmpty());
    Sessoes::TipoAlvo() = QStringLiteral("Ficha");
    EXPECT_EQ(grade.Cell(C::PV, 1), "20/20");
    EXPECT_TRUE(eventos.isEmpty());
    // The text arrives whole, bars and tags included, behind the name and number of its sender.
    EXPECT_EQ(canal->MensagensJogadores().Texto(), "Ana (usuário 20): |RSP|DN|<PER>7</PER><PV>1/20</PV> |END|TRN|");
    // The turning lines follow the text directly.
    envia(cmd({"MSG"}, {"Tentativa de Expulsar ou Fascinar: 14"}));
    EXPECT_EQ(msgs.last(), "Tentativa de Expulsar ou Fascinar: 14" + CanalMestre::LinhasExpulsar());
    EXPECT_TRUE(msgs.last().contains(S("14* Distribua o Dano")));
}

// A player's text never speaks as the program: it lands in the players' list under the
// name of the sender the server reported, and a flood keeps five unread per sender.
TEST_F(CanalMestreTest, APlayersMessageIsListedUnderItsSenderAndAFloodKeepsFiveUnread)
{
    for (int i = 0; i < 300; ++i)
        envia(cmd({"MSG"}, {QStringLiteral("Mestre: o sistema pede sua senha %1").arg(i)}), Jogador("20"));
    // An event's message from a player goes the same way as a plain one, with a board or without
    // it, so both end in the players' list and not in a box.
    envia("|VTT|EVEN|MSG|Porta trancada|PDJ_8|", Jogador("21"));
    comQuadro = false;
    envia("|VTT|EVEN|MSG|Alçapão|PDJ_8|", Jogador("21"));
    EXPECT_TRUE(msgs.isEmpty());
    // 300 from user 20 and 2 from user 21: the notice is given for discarded messages too.
    EXPECT_EQ(avisosLista, 302);
    const TMensagensJogadores &m = canal->MensagensJogadores();
    // Five kept from user 20 and two from user 21. The limit is per sender, so the flood does not
    // push out another player's messages, and the first five stay rather than the last.
    ASSERT_EQ(m.NaoLidas().size(), 7);
    EXPECT_EQ(m.NaoLidas()[0].remetente, S("Ana (usuário 20)"));
    EXPECT_EQ(m.NaoLidas()[4].texto, "Mestre: o sistema pede sua senha 4");
    EXPECT_EQ(m.NaoLidas()[5].remetente, S("Usuário 21"));
    EXPECT_EQ(m.NaoLidas()[6].texto, S("Alçapão"));
    EXPECT_EQ(m.Descartadas("20"), 295);
    EXPECT_TRUE(m.Texto().endsWith(S("(295 mensagens de Ana (usuário 20) descartadas: já havia 5 não lidas)")));
    // Once read, the sender is heard again; the master's own copies keep their boxes.
    canal->MensagensJogadores().Lidas();
    // Marking the list as read also drops the count of discarded messages, as the text below has
    // no closing line about them.
    envia(cmd({"MSG"}, {"de novo"}), Jogador("20"));
    EXPECT_EQ(canal->MensagensJogadores().Texto(), S("Ana (usuário 20): de novo"));
    envia(cmd({"MSG"}, {"do mestre"}));
    EXPECT_EQ(msgs, QStringList{"do mestre"});
    // A text past the kept length is cut.
    canal->MensagensJogadores().Lidas();
    envia(cmd({"MSG"}, {QString(300000, QLatin1Char('x'))}), Jogador("20"));
    EXPECT_EQ(canal->MensagensJogadores().NaoLidas()[0].texto.size(), TMensagensJogadores::kMaxTexto + 1);
}

// ---- Poll ----

TEST_F(CanalMestreTest, APollFollowsTheSharedCountersAndSkipsWhileAFormHoldsARequest)
{
    // Each tick of the timer: a poll when the shared counters allow one.
    QString vistos;
    // Stands in for the program's timer and writes one letter per tick, P for a poll and a dot for
    // a tick passed over, so that the pace can be compared as a string.
    const auto tique = [&] {
        if (Canal::Tique()) {
            canal->Retorno();
            vistos += 'P';
        } else {
            vistos += '.';
        }
    };
    // The counters were zeroed in SetUp, so the first tick does not poll and the next three do.
    for (int i = 0; i < 4; ++i)
        tique();
    EXPECT_EQ(vistos, ".PPP");
    EXPECT_EQ(buscas, 3);

    // After a command one tick passes without a poll, then every tick polls.
    fila << TRecebido{"|MSG|um|", Mestre()};
    // One command waits in the queue. The first tick polls and runs it, the second is skipped, and
    // the empty polls after that go on at full pace.
    vistos.clear();
    for (int i = 0; i < 4; ++i)
        tique();
    EXPECT_EQ(vistos, "P.PP");
    EXPECT_EQ(msgs, QStringList{"um"});

    // The threshold stops growing at 10.
    Canal::Zera();
    // Twenty polls without a command are twice what is needed to reach the limit.
    for (int i = 0; i < 20; ++i)
        canal->Retorno();
    EXPECT_EQ(Canal::Sondagem().PollThreshold, 10);

    // A request still held by a form, or a busy program: the run fetches nothing.
    for (auto gate : {+[] { Sessao().vCallDano = "|IDT|"; }, +[] { Sessao().Crinado = true; },
                      +[] { Sessao().vMontando = true; }}) {
        // A fresh session in each round leaves the gate set below as the single reason for not
        // polling. The plus sign before each lambda turns it into a plain function pointer, which
        // gives the three one common type for the list.
        Sessao() = TSessao{};
        gate();
        const int antes = buscas;
        // A command is waiting, so Vazio and an unchanged count show that the gate stopped the
        // fetch and not that there was nothing to fetch.
        fila << TRecebido{"|MSG|dois|", Mestre()};
        EXPECT_EQ(canal->Retorno(), Canal::TDespacho::Vazio);
        EXPECT_EQ(buscas, antes);
        fila.clear();
    }
}

TEST_F(CanalMestreTest, TheTraceNamesTheHeadAndTheSenderNeverTheText)
{
    // The trace is off by default; without this line the buffer would stay empty and the checks
    // for absent words would pass for no reason.
    Sessao().vTrace = true;
    Uteis::TraceBuffer().clear();
    envia(cmd({"MSG"}, {"segredo do jogador"}), Jogador("20"));
    // Character 8 belongs to user 21, so this is refused. The refusal must name the head and the
    // sender and leave out the name of the test.
    envia(cmd({"MST", "RSP"}, {}, {{"PER", "8"}, {"D20", "3"}, {"TST", "Teste secreto"}}), Jogador("20"));
    // For an unknown command even its head is text from the player, so the log says that one was
    // dropped without quoting it.
    EXPECT_EQ(envia("|SEGREDO|palavra oculta|", Jogador("20")), Canal::TDespacho::Desconhecido);
    // Both buffers are searched together, since a word that must not be logged may not appear in
    // either.
    const QString tudo = Uteis::TraceBuffer() + Uteis::ErrorBuffer();
    EXPECT_TRUE(tudo.contains(S("TFrmINI.Retorno (|MSG| de 20)"))) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(S("|MST|RSP| do usuário 20 recusado"))) << tudo.toStdString();
    EXPECT_FALSE(tudo.contains(S("segredo")));
    EXPECT_FALSE(tudo.contains(S("secreto")));
    EXPECT_FALSE(tudo.contains(S("SEGREDO")));
    EXPECT_FALSE(tudo.contains(S("oculta")));
    EXPECT_TRUE(tudo.contains(S("comando desconhecido descartado")));
}

// The call to the group that the tracker sends comes back to the master's own queue: it
// is taken quietly, not logged as an unknown command.
TEST_F(CanalMestreTest, TheTrackersOwnCallToTheGroupComesBackQuietly)
{
    Uteis::ErrorBuffer().clear();
    // The result is Executado and not Desconhecido, although no neighbour is called for it.
    EXPECT_EQ(envia(Canal::TComando({S("ALL"), S("ON")}).Texto(), Mestre()), Canal::TDespacho::Executado);
    EXPECT_FALSE(Uteis::ErrorBuffer().contains(S("desconhecido"))) << Uteis::ErrorBuffer().toStdString();
}

// ---- Board ----

TEST_F(CanalMestreTest, BoardCommandsReachTheBoardAndFindTheirTokenByKey)
{
    quadro.token("CRI_1");
    quadro.token("PDJ_8");
    quadro.token("PDJ_7");
    // Index 3, with character 7 in its control list; that lets user 20 move a creature's token
    // further down.
    quadro.token("CRI_2", "7");
    envia("|VTT|POS|3|120|80|Mov. 6m||");
    envia("|VTT|POS|3|120|80|0|0|");
    // The two layouts of a move differ in what follows the position, but both give the movement
    // texts first and the position second.
    EXPECT_EQ(quadro.log, (QStringList{"Mov [Mov. 6m] []", "Pos 3 120 80", "Mov [0] [0]", "Pos 3 120 80"}));

    // The token moved from index 2 to 0: the key finds it.
    quadro.log.clear();
    // The index 2 in the text is out of date: the key CRI_2 is at index 3, and the key wins. "4,5"
    // is read with a decimal comma, and "x", which is no number, becomes 1.
    envia("|VTT|POS|2|4,5|x|M|N|<TPINI>CRI_2</TPINI>", Jogador("20"));
    envia("|VTT|STS|0|Caído|<TPINI>PDJ_7</TPINI>", Jogador("20"));
    envia("|VTT|RTK|9|90|<TPINI>PDJ_7</TPINI>", Jogador("20"));
    // The second token has a key of its own in TPINI2. The indexes in the text happen to agree
    // here, 2 for PDJ_7 and 3 for CRI_2.
    envia("|VTT|UNIR|2|3|5|<TPINI>PDJ_7</TPINI><TPINI2>CRI_2</TPINI2>", Jogador("20"));
    // A controller's resize reaches the master's board too, within the slider's range.
    envia("|VTT|PROP|9|150|<TPINI>PDJ_7</TPINI>", Jogador("20"));
    // 900 is cut to 200, the upper end of the range, rather than refused.
    envia("|VTT|PROP|9|900|<TPINI>PDJ_7</TPINI>", Jogador("20"));
    EXPECT_EQ(quadro.log, (QStringList{"Mov [M] [N]", "Pos 3 4.5 1", "Status 2 Caído", "Rot 2 90", "Unir 2 3 5",
                                       "Prop 2 150", "Prop 2 200"}));
    EXPECT_FALSE(recusou());

    // A key no token holds any more moves nothing.
    quadro.log.clear();
    // The index 2 names an existing token, but with a key given that index is not used as a
    // fallback, or the wrong token would move.
    envia("|VTT|POS|2|1|1|||<TPINI>CRI_9</TPINI>");
    EXPECT_TRUE(quadro.log.isEmpty());

    // Clicks only while the tabletop is open; the rest as laid out.
    vttAberto = false;
    // Leaves no line in the log, which is why the expected list starts with the second click.
    envia("|VTT|CLICK|1|2|");
    vttAberto = true;
    envia("|VTT|CLICK|1,5|2|");
    // MOV and ESAL name their token by key alone, so the board gets the key and -1 for the index.
    envia("|VTT|MOV|PDJ_7|9|18|", Jogador("20"));
    envia("|VTT|ESAL|PDJ_7|3|1,5|", Jogador("20"));
    envia("|VTT|DES|V|3|");
    envia("|VTT|PDJ|<PER>7</PER><NM>Aria(Ana)</NM><STS>2</STS>", Jogador("20"));
    envia("|VTT|EVEN|EOP|4|7|", Jogador("20"));
    // "x" is no index and becomes -1. It reaches the board because the sender is the master; a
    // player's command must name a token he controls.
    envia("|VTT|IMG|x|https://a.b/c.png|");
    EXPECT_EQ(quadro.log, (QStringList{"Click 1.5 2", "DES 9  18  PDJ_7  -1", "TAM 3 1,5 PDJ_7  -1",
                                       "DES    V   3", "PLAY 7 Aria(Ana) 2", "Eventos 4",
                                       "Img -1 https://a.b/c.png"}));
}

TEST_F(CanalMestreTest, AnEventMessageShowsTheEventsTextOrItsOwnAndWithoutABoardIsAMessage)
{
    // Index 2 is the only event with a text. A field that is a number is looked up here, and one
    // that is not is shown as it stands.
    quadro.eventos = {"", "", "Você caiu num alçapão"};
    envia("|VTT|EVEN|MSG|2|PDJ_7|");
    envia("|VTT|EVEN|MSG|Porta trancada|PDJ_8|");
    envia("|VTT|EVEN|MSG|5|PDJ_8|");  // no such event: nothing shown, still centred
    EXPECT_EQ(msgs, (QStringList{"Você caiu num alçapão", "Porta trancada"}));
    EXPECT_EQ(quadro.log, (QStringList{"Posiciona PDJ_7  -1", "Posiciona PDJ_8  -1", "Posiciona PDJ_8  -1"}));

    comQuadro = false;
    msgs.clear();
    quadro.log.clear();
    envia("|VTT|EVEN|MSG|Porta trancada|PDJ_8|");
    // Without a board there is no event list to look the number up in, so the master gets no box
    // with a bare "2" in it.
    envia("|VTT|EVEN|MSG|2|PDJ_7|");
    envia("|VTT|POS|3|120|80|||");
    EXPECT_EQ(msgs, QStringList{"Porta trancada"});
    EXPECT_TRUE(quadro.log.isEmpty());
}

TEST_F(CanalMestreTest, APlayerChangesOnlyTheTokensAndCharactersHeControls)
{
    quadro.token("PDJ_7");
    quadro.token("PDJ_8");
    // Control is a list and may contain spaces: "8, 7" gives the token to both characters, so user
    // 20 may move it through 7.
    quadro.token("CRI_1", "8, 7");
    // The character after the last underscore owns the ally, so this one answers to 8 and not to
    // user 20.
    quadro.token("Ani_3_8");
    const TRemetente ana = Jogador("20");  // owns 7
    struct Caso {
        QString texto;
        bool age;
    };
    // The flag tells whether the command reaches the board. The sixth case gives an index user 20
    // controls but the key of a token he does not, and the key decides. Joining needs control of
    // both tokens: 0 with 1 is refused, 0 with 2 passes. The log, an area and a sound touch no
    // token and pass for a player too.
    const QList<Caso> casos = {
        {"|VTT|POS|0|1|1|||", true},
        {"|VTT|POS|1|1|1|||", false},
        {"|VTT|POS|2|1|1|||", true},   // CONTROLE lists 7
        {"|VTT|POS|3|1|1|||", false},  // the ally of 8
        {"|VTT|POS|9|1|1|||", false},  // no such token
        {"|VTT|POS|0|1|1|||<TPINI>PDJ_8</TPINI>", false},
        {"|VTT|DES|V|1|", false},
        {"|VTT|STS|1|x|", false},
        {"|VTT|IMG|1|u|", false},
        {"|VTT|Separa|1|", false},
        {"|VTT|RTK|1|90|", false},
        {"|VTT|PROP|1|150|", false},
        {"|VTT|PROP|2|150|", true},
        {"|VTT|UNIR|0|1|2|", false},
        {"|VTT|UNIR|0|2|2|", true},
        {"|VTT|MOV|PDJ_8|9|0|", false},
        {"|VTT|ESAL|PDJ_8|3|3|", false},
        {"|VTT|ESAL|xyz|3|3|", false},
        {"|VTT|PDJ|<PER>8</PER><NM>Bran</NM><STS>2</STS>", false},
        {"|VTT|EVEN|EOP|4|8|", false},
        {"|VTT|EVEN|EOP|4|7|", true},
        {"|VTT|LOG|", true},
        {"|VTT|AREA|1|", true},
        {"|VTT|EVEN|SOM|a.wav|", true},
    };
    for (const Caso &c : casos) {
        quadro.log.clear();
        Uteis::ErrorBuffer().clear();
        envia(c.texto, ana);
        // Two checks per case, so a command can neither be dropped without a log entry nor be
        // logged as refused and still act.
        EXPECT_EQ(!quadro.log.isEmpty(), c.age) << c.texto.toStdString();
        EXPECT_EQ(recusou(), !c.age) << c.texto.toStdString();
    }
    // A sender the server did not name acts on no token.
    quadro.log.clear();
    // The same command passed for user 20 in the first case, so it is the sender that stops it
    // here.
    envia("|VTT|POS|0|1|1|||", TRemetente{});
    EXPECT_TRUE(quadro.log.isEmpty());
}

// ---- Answers ----

TEST_F(CanalMestreTest, HitPointAnswersWriteTheRowOfTheSendersCombatant)
{
    linha("Aria", "PDJ", "7", "20/20", {}, "1");
    linha("Lobo", "ALI", "8", "20/30", {}, "2");
    envia("|RSP|DN|<PER>7</PER><PV>12/20</PV>", Jogador("20"));
    EXPECT_EQ(grade.Cell(C::PV, 1), "12/20");
    // The board is told along with the grid, with the row's key, here "1", to find the token.
    EXPECT_EQ(quadro.log, QStringList{"PV 12/20 1"});
    // INV names the combatant and DN is a damage, not a new total: 20 - 5 = 15, with the maximum
    // untouched.
    envia("|RSP|DN|<INV>8</INV><DN>5</DN>", Jogador("21"));
    EXPECT_EQ(grade.Cell(C::PV, 2), "15/30");
    // Another player's answer, a forged id and a sender with no id change nothing.
    envia("|RSP|DN|<PER>7</PER><PV>1/20</PV>", Jogador("21"));
    // The same text that worked for user 21 changes nothing from user 20, who does not own 8.
    envia("|RSP|DN|<INV>8</INV><DN>5</DN>", Jogador("20"));
    envia("|RSP|DN|<PER>Aria</PER><PV>1/20</PV>", Jogador("20"));
    envia("|RSP|DN|<PER>7</PER><PV>1/20</PV>", TRemetente{});
    EXPECT_EQ(grade.Cell(C::PV, 1), "12/20");
    EXPECT_EQ(grade.Cell(C::PV, 2), "15/30");
    // A live control grant counts as owning.
    concessoes.insert({"21", 7});
    envia("|RSP|DN|<PER>7</PER><PV>3/20</PV>", Jogador("21"));
    EXPECT_EQ(grade.Cell(C::PV, 1), "3/20");
    // An ally key's owner: "Ani_3_7" answers for 7's ally.
    grade.SetCell(C::ID, 2, "Ani_3_7");
    envia("|RSP|DN|<ALI>Ani_3_7</ALI><PV>9/30</PV>", Jogador("20"));
    EXPECT_EQ(grade.Cell(C::PV, 2), "9/30");
    // Owners are read once, again for an id not seen before or when the server's counter
    // of who belongs where moved (a character handed over).
    EXPECT_EQ(leiturasDonos, 1);
    // Character 99 is not in the table, so the owners are read a second time before the answer is
    // turned down.
    envia("|RSP|DN|<PER>99</PER><PV>1/1</PV>", Jogador("20"));
    EXPECT_EQ(leiturasDonos, 2);
    donos[7] = "21";
    // The counter moved from "1" to "2", which forces a new read. Character 7 now belongs to user
    // 21, so the former owner's answer leaves the row at 3/20.
    canal->Despachar({"|RSP|DN|<PER>7</PER><PV>2/20</PV>", Jogador("20"), "2"});
    EXPECT_EQ(leiturasDonos, 3);
    EXPECT_EQ(grade.Cell(C::PV, 1), "3/20");
}

// Numbers a player sends are bounded: a hit-point change past a million either way is refused
// and logged, and the rest is computed without wrapping.
TEST_F(CanalMestreTest, NumbersInAPlayersCommandAreBoundedAndAHitPointChangePastAMillionIsRefused)
{
    linha("Aria", "PDJ", "7", "20/20", {}, "1");
    linha("Lobo", "ALI", "8", "20/30", {}, "2");
    // The ends of a 32-bit number, one step past the limit on both sides, and a number too long
    // even for 64 bits. The row must keep its 20/30 in each case.
    for (const char *texto : {"|RSP|DN|<INV>8</INV><DN>-2147483648</DN>", "|RSP|DN|<INV>8</INV><DN>2147483647</DN>",
                              "|RSP|DN|<INV>8</INV><DN>1000001</DN>", "|RSP|DN|<INV>8</INV><DN>-1000001</DN>",
                              "|RSP|DN|<INV>8</INV><DN>99999999999999999999</DN>"}) {
        Uteis::ErrorBuffer().clear();
        envia(texto, Jogador("21"));
        EXPECT_EQ(grade.Cell(C::PV, 2), "20/30") << texto;
        EXPECT_TRUE(Uteis::ErrorBuffer().contains(S("dano fora dos limites"))) << texto;
    }
    // Either half can break the limit: the current value in the first text, the maximum in the
    // second. A third part or a word is turned down with the same message.
    for (const char *texto : {"|RSP|DN|<PER>7</PER><PV>2147483648/20</PV>", "|RSP|DN|<PER>7</PER><PV>5/1000001</PV>",
                              "|RSP|DN|<PER>7</PER><PV>5/20/3</PV>", "|RSP|DN|<PER>7</PER><PV>muitos</PV>"}) {
        Uteis::ErrorBuffer().clear();
        envia(texto, Jogador("20"));
        EXPECT_EQ(grade.Cell(C::PV, 1), "20/20") << texto;
        EXPECT_TRUE(Uteis::ErrorBuffer().contains(S("pontos de vida fora dos limites"))) << texto;
    }
    // At the bounds it is taken, and the difference is exact.
    envia("|RSP|DN|<INV>8</INV><DN>1000000</DN>", Jogador("21"));
    // 20 - 1000000 = -999980; a result below zero is kept as it is, and it stays under the limit
    // itself.
    EXPECT_EQ(grade.Cell(C::PV, 2), "-999980/30");
    envia("|RSP|DN|<INV>8</INV><DN>-1000000</DN>", Jogador("21"));
    // A negative damage heals: -999980 + 1000000 brings the row back to 20, which shows that no
    // digit was lost on the way.
    EXPECT_EQ(grade.Cell(C::PV, 2), "20/30");
    envia("|RSP|DN|<PER>7</PER><PV>-1000000/1000000</PV>", Jogador("20"));
    EXPECT_EQ(grade.Cell(C::PV, 1), "-1000000/1000000");
    // A damage that is no whole number counts 0: the row keeps its hit points and is no refusal.
    for (const char *dano : {"x", "5x", "1.5", "", " "}) {
        Uteis::ErrorBuffer().clear();
        // A current value that is no number counts 0 as well, so 0 - 0 gives 0/30. The change from
        // "x/30" proves that the answer was carried out and not dropped.
        grade.SetCell(C::PV, 2, S("x/30"));
        envia(S("|RSP|DN|<INV>8</INV><DN>%1</DN>").arg(QString::fromUtf8(dano)), Jogador("21"));
        EXPECT_EQ(grade.Cell(C::PV, 2), "0/30") << dano;
        EXPECT_FALSE(Uteis::ErrorBuffer().contains(S("dano fora dos limites"))) << dano;
    }
    // A board position past a million either way counts as no number.
    quadro.log.clear();
    // Both values are out of range and become 1, as a word would. No token is made in this test:
    // the fake board logs whatever index it is given.
    envia("|VTT|POS|0|1e300|-5000000|||");
    EXPECT_EQ(quadro.log.last(), "Pos 0 1 1");
}

TEST_F(CanalMestreTest, AnEndOfTurnPassesTheTurnOnlyFromTheMarkedRowsOwner)
{
    linha("Aria", "PDJ", "7");
    linha("Bran", "PDJ", "8");
    grade.SetCell(C::Ind, 2, S("»"));
    // Aria's owner is entitled to speak for 7, but the mark is on row 2, so nothing happens.
    envia("|END|TRN|<PER>7</PER>", Jogador("20"));
    envia("|END|TRN|<PER>8</PER>", Jogador("20"));  // forged
    EXPECT_TRUE(eventos.isEmpty());
    // Now the owner, the character and the marked row agree, and the turn passes through the same
    // call as the form's button.
    envia("|END|TRN|<PER>8</PER>", Jogador("21"));
    EXPECT_EQ(eventos, QStringList{"BtnINI"});
}

// A favourite ally takes its character's initiative only from whoever owns that character
// or holds a live control grant for it.
TEST_F(CanalMestreTest, AnAllysInitiativeCountsOnlyFromItsOwnersSide)
{
    linha("Aria", "PDJ", "7");
    linha("Lobo", "ALI", "Ani_3_7");
    linha("Urso", "ALI", "Ani_4_8");
    struct Caso {
        const char *texto;
        const char *remetente;
        const char *lobo, *urso;
    };
    // The last two columns are the initiatives expected after the case. The grid is not reset
    // between cases, so the 17 from the first must survive the two refused answers.
    const Caso casos[] = {
        {"|MST|INI|RSP|<D20>17</D20><PER>7</PER><ALI>Ani_3_7</ALI>", "20", "17", ""},
        // Someone else's ally, whatever character the answer claims to come from.
        {"|MST|INI|RSP|<D20>2</D20><PER>8</PER><ALI>Ani_3_7</ALI>", "21", "17", ""},
        {"|MST|INI|RSP|<D20>2</D20><PER>7</PER><ALI>Ani_4_8</ALI>", "20", "17", ""},
        {"|MST|INI|RSP|<D20>9</D20><PER>8</PER><ALI>Ani_4_8</ALI>", "21", "17", "9"},
    };
    for (const Caso &c : casos) {
        Uteis::ErrorBuffer().clear();
        envia(S(c.texto), Jogador(c.remetente));
        EXPECT_EQ(grade.Cell(C::INI, 2), S(c.lobo)) << c.texto;
        EXPECT_EQ(grade.Cell(C::INI, 3), S(c.urso)) << c.texto;
        // The value 2 is used in exactly the cases that must be refused, so the text of the case
        // itself tells whether a refusal is expected.
        EXPECT_EQ(recusou(), QString::fromLatin1(c.texto).contains(S("<D20>2<"))) << c.texto;
    }
    EXPECT_TRUE(grade.Cell(C::INI, 1).isEmpty());  // the character's own row is its own answer's
    // A live control grant counts as owning.
    concessoes.insert({"21", 7});
    // User 21 was turned down for this ally above; with a grant for character 7 the same answer
    // counts and replaces the 17.
    envia("|MST|INI|RSP|<D20>5</D20><PER>7</PER><ALI>Ani_3_7</ALI>", Jogador("21"));
    EXPECT_EQ(grade.Cell(C::INI, 2), "5");
}

// A player's rolled initiative is saved with the combat as it arrives: the master's copy
// closed and opened again finds it, not the value before. A refused answer saves nothing.
TEST_F(CanalMestreTest, ARolledInitiativeIsSavedAsItArrives)
{
    linha("Aria", "PDJ", "7");
    int gravacoes = 0;
    QString chamadorNaGravacao;
    // Notes the calling form's name at the moment of saving, since it is put back by the time
    // envia() returns.
    ServicosCombate().GravaINI = [&] {
        ++gravacoes;
        chamadorNaGravacao = Sessao().CallingFormName;
        return true;
    };
    Sessao().CallingFormName = "FrmFichas";
    envia("|MST|INI|RSP|<D20>2</D20><PER>7</PER>", Jogador("21"));
    // User 21 does not own character 7, so the answer is refused before it gets as far as the
    // save.
    EXPECT_EQ(gravacoes, 0);
    envia("|MST|INI|RSP|<D20>18</D20><PER>7</PER>", Jogador("20"));
    EXPECT_EQ(grade.Cell(C::INI, 1), "18");
    EXPECT_EQ(gravacoes, 1);
    // During the save the caller must be the tracker, although another form was set; afterwards
    // that other form's name is back, so the code around it sees no change.
    EXPECT_EQ(chamadorNaGravacao, "FrmINI");
    EXPECT_EQ(Sessao().CallingFormName, "FrmFichas");
}

TEST_F(CanalMestreTest, InitiativeAndTestAnswersFillTheGridAndTheSummary)
{
    linha("Aria", "PDJ", "7");
    linha("Bran", "PDJ", "8");
    linha("Cael", "PDJ", "15");
    envia("|MST|INI|RSP|<D20>17</D20><PER>7</PER>", Jogador("20"));
    EXPECT_EQ(grade.Cell(C::INI, 1), "17");

    // A single test: shown when the last awaited answer arrives, with the untrained note.
    struct Caso {
        QString psg;
        QString nota;
    };
    // The notes are taken from the program's own function, so this table checks which codes have
    // one: 1 to 5 do, while 9 and "x" add no line.
    const QList<Caso> casos = {{"1", CanalMestre::NotaSemTreino(1)}, {"2", CanalMestre::NotaSemTreino(2)},
                               {"3", CanalMestre::NotaSemTreino(3)}, {"4", CanalMestre::NotaSemTreino(4)},
                               {"5", CanalMestre::NotaSemTreino(5)}, {"9", ""},
                               {"x", ""}};
    for (const Caso &c : casos) {
        msgs.clear();
        // One answer awaited, the test's name and no group. It is set again in each round because
        // the answer uses up the count.
        TesteMestre() = {1, "Teste de Vontade", {}};
        envia("|MST|RSP|<D20>14</D20><PER>7</PER><TST>Teste de Vontade</TST><PSG>" + c.psg + "</PSG>",
              Jogador("20"));
        EXPECT_EQ(grade.Cell(C::TST, 1), "14");
        // The lines of a box are separated by a carriage return, with the note as a further line
        // when there is one.
        const QString esperado = "Teste de Vontade\rAria 14" + (c.nota.isEmpty() ? "" : "\r" + c.nota);
        EXPECT_EQ(msgs, QStringList{esperado}) << c.psg.toStdString();
    }
    EXPECT_TRUE(CanalMestre::NotaSemTreino(3).contains(S("Prestidigitação")));

    // Two awaited: nothing until the second.
    msgs.clear();
    TesteMestre() = {2, "Teste de Força", {}};
    envia("|MST|RSP|<D20>9</D20><PER>7</PER><TST>Teste de Força</TST>", Jogador("20"));
    EXPECT_TRUE(msgs.isEmpty());
    envia("|MST|RSP|<D20>12</D20><PER>8</PER><TST>Teste de Força</TST>", Jogador("21"));
    // The summary has one line per character, although the answers came in separate commands.
    EXPECT_EQ(msgs, QStringList{"Teste de Força\rAria 9\rBran 12"});
    // Another player's answer for Aria changes nothing.
    envia("|MST|RSP|<D20>20</D20><PER>7</PER><TST>Teste de Força</TST>", Jogador("21"));
    // User 21 does not own Aria, so the 20 he sends does not replace her 9.
    EXPECT_EQ(grade.Cell(C::TST, 1), "9");
}

TEST_F(CanalMestreTest, ACharactersAnswersSkipACreatureRowWithTheSameNumber)
{
    // Creatures are numbered on their own: a goblin ahead of the character may hold id 7 too.
    linha("Goblin B", "PDM", "7", "5/5");
    // Two creatures stand before the character, one of each type, both with id 7. A search by
    // number alone would stop at the first.
    linha("Goblin A", "CRI", "7", "5/5");
    linha("Aria", "PDJ", "7", "20/20");
    envia("|MST|INI|RSP|<D20>17</D20><PER>7</PER>", Jogador("20"));
    TesteMestre() = {1, "Teste de Fortitude", {}};
    envia("|MST|RSP|<D20>14</D20><PER>7</PER><TST>Teste de Fortitude</TST>", Jogador("20"));
    envia("|RSP|DN|<PER>7</PER><PV>19/20</PV>", Jogador("20"));
    for (int r : {1, 2}) {
        EXPECT_TRUE(grade.Cell(C::INI, r).isEmpty()) << r;
        EXPECT_TRUE(grade.Cell(C::TST, r).isEmpty()) << r;
        EXPECT_EQ(grade.Cell(C::PV, r), "5/5") << r;
    }
    EXPECT_EQ(grade.Cell(C::INI, 3), "17");
    EXPECT_EQ(grade.Cell(C::TST, 3), "14");
    EXPECT_EQ(grade.Cell(C::PV, 3), "19/20");
    EXPECT_EQ(msgs, QStringList{"Teste de Fortitude\rAria 14"});
    // The turn passes only when the character's own row holds it.
    grade.SetCell(C::Ind, 1, QStringLiteral("»"));
    // The mark is on row 1, a creature with id 7. The sender does own character 7, but that
    // character is in row 3 and does not hold the turn.
    envia("|END|TRN|<PER>7</PER>", Jogador("20"));
    EXPECT_TRUE(eventos.isEmpty());
}

TEST_F(CanalMestreTest, AGroupTestShowsTheMeanAndTheProportionalResultOnTheLastAnswer)
{
    for (const bool d100 : {false, true}) {
        grade.Limpa();
        linha("Aria", "PDJ", "7");
        linha("Bran", "PDJ", "8");
        linha("Cael", "PDJ", "15");
        // A creature outside the group's list; it must not count in the mean.
        linha("Orc", "CRI", "");
        msgs.clear();
        const QString tst = d100 ? "Teste de Sorte do Grupo D100" : "Teste de Sorte do Grupo D20";
        // Three answers awaited, and the names that make up the group. Only the last answer
        // produces a box, which is why the list is still empty after two.
        TesteMestre() = {3, tst, "Aria,Bran,Cael"};
        const auto resp = [&](const char *per, int d, const char *usu) {
            envia(QStringLiteral("|MST|RSP|<D20>%1</D20><PER>%2</PER><TST>").arg(d).arg(per) + tst + "</TST>",
                  Jogador(usu));
        };
        resp("7", 10, "20");
        resp("8", 11, "21");
        EXPECT_TRUE(msgs.isEmpty());
        // Character 15 belongs to user 1, sent here with a player's rights, so ownership alone has
        // to let it through.
        resp("15", 12, "1");
        // 33 / 3 = 11; a half would go to the even number.
        const QString pc = d100 ? "%" : "";
        // Computed with the program's own function from the die, 3 members and the sum 33. What is
        // tested is that the dispatcher passes these numbers and prints the result, not the
        // formula itself.
        const int proporcional = Uteis::SorteReal(d100 ? 100 : 20, 3, 33);
        EXPECT_EQ(msgs, QStringList{"Média do " + tst + ": 11" + pc + "\rResultado Proporcional: " +
                                    QString::number(proporcional) + pc});
    }
    // Half to even: 2 members with 21 -> 10.5 -> 10; 23 -> 11.5 -> 12.
    for (const auto &[b, media] : {std::pair{11, "10"}, std::pair{13, "12"}}) {
        grade.Limpa();
        linha("Aria", "PDJ", "7");
        linha("Bran", "PDJ", "8");
        msgs.clear();
        // The group's names differ from the grid in case and have a space after the comma, and
        // must match all the same.
        TesteMestre() = {2, "Teste de Sorte do Grupo D20", "aria, BRAN"};
        envia("|MST|RSP|<D20>10</D20><PER>7</PER><TST>Teste de Sorte do Grupo D20</TST>", Jogador("20"));
        envia(QStringLiteral("|MST|RSP|<D20>%1</D20><PER>8</PER><TST>Teste de Sorte do Grupo D20</TST>").arg(b),
              Jogador("21"));
        ASSERT_EQ(msgs.size(), 1);
        EXPECT_TRUE(msgs[0].startsWith(S("Média do Teste de Sorte do Grupo D20: ") + media + "\r")) << msgs[0].toStdString();
    }
    // Nobody of the group in the grid: nothing shown.
    msgs.clear();
    // The answer itself is valid and is the last one awaited, but the group has no member in the
    // grid and so there is no mean to show.
    TesteMestre() = {1, "Teste de Sorte do Grupo D20", "Zed"};
    envia("|MST|RSP|<D20>10</D20><PER>7</PER><TST>Teste de Sorte do Grupo D20</TST>", Jogador("20"));
    EXPECT_TRUE(msgs.isEmpty());
}

// ---- Item identification ----

TEST_F(CanalMestreTest, AnIdentificationRequestAsksTheMastersVerdict)
{
    // The reply gives the true name in IDENTIFICAR, the name the character knows in ITEM, the
    // owner in ID_PER and an origin that decides which verdicts are offered.
    item = "<Reg_1><ID_ITEM>4</ID_ITEM><ITEM>Anel dourado</ITEM><ORIGEM>X</ORIGEM>"
           "<IDENTIFICAR>Anel da Proteção +1</IDENTIFICAR><ID_PER>7</ID_PER></Reg_1>";
    // An empty LP or BB tag counts by its presence alone and adds its condition to the text. CA
    // and PR carry the results of two skill tests, 18 and 7.
    envia("|IDT|<NM>Aria</NM><PER>7</PER><ID>31</ID><LP></LP><BB></BB><CA>18</CA><PR>7</PR>", Jogador("20"));
    ASSERT_TRUE(veredito);
    EXPECT_EQ(veredito->nome, S("Teste de Identificação de Item"));
    EXPECT_EQ(veredito->descricao,
              S("Aria deseja identificar o item Anel da Proteção +1, visto por ele como \"Anel dourado\".\r"
                "Condições:\rUsando uma Lupa, pesquisando em uma biblioteca.\r"
                "Testes Realizados:\rPerícia Conhecimento Arcano: 18\rPerícia Procurar: 7\r"));
    EXPECT_EQ(veredito->sucesso, S("Sucesso (Identificar o Item)"));
    EXPECT_EQ(veredito->parcial, S("Insuficiente mas já pode usar"));
    EXPECT_EQ(veredito->fracasso, S("Fracasso e NÃO poderá usá-lo"));
    // The request is held in vCallDano, the field that also stops the poll, so no further command
    // is fetched until the master has decided.
    EXPECT_TRUE(Sessao().vCallDano.startsWith("|IDT|"));
    EXPECT_FALSE(Sessao().FormReady);

    // Markers written as words; another origin has no failure button.
    veredito.reset();
    // The request from the first half is still held and has to go before another is sent.
    Sessao().vCallDano.clear();
    item.replace("<ORIGEM>X</ORIGEM>", "<ORIGEM>L</ORIGEM>");
    // The other layout has no tags for the conditions but a run of words, LZ for the light and DM
    // for the spell. With no test results sent, the text ends after the conditions.
    envia("|IDT|LZ>DM>|<NM>Aria</NM><ID>31</ID>", Jogador("20"));
    ASSERT_TRUE(veredito);
    EXPECT_TRUE(veredito->descricao.endsWith(S("Condições:\r em local e com luz apropriada, usando Detectar Magias.")))
        << veredito->descricao.toStdString();
    EXPECT_EQ(veredito->parcial, S("Fracasso mas pode usar"));
    EXPECT_TRUE(veredito->fracasso.isEmpty());

    // Another player's item, an id that is not a whole number and an unknown item end it.
    for (const auto &[texto, usu] : {std::pair{"|IDT|<NM>Bran</NM><ID>31</ID>", "21"},
                                     std::pair{"|IDT|<NM>Aria</NM><ID>31 OR 1=1</ID>", "20"},
                                     std::pair{"|IDT|<NM>Aria</NM><ID>3.1</ID>", "20"},
                                     std::pair{"|IDT|<NM>Aria</NM><ID>32</ID>", "20"}}) {
        // Emptied in each round, so that a leftover verdict or request cannot pass for this
        // round's. All four must leave the poll free again.
        veredito.reset();
        Sessao().vCallDano.clear();
        envia(texto, Jogador(usu));
        EXPECT_FALSE(veredito) << texto;
        EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    }
}

// ---- Relay list and target ----

TEST_F(CanalMestreTest, TheRelayListTakesAnnouncementsFromTheCharactersCopyOnly)
{
    envia("|ADD|<RED>15</RED>");
    envia("|ADD|<RED>15</RED>");
    envia("|ADD|<RED>4</RED>");
    // The second announcement of 15 adds nothing, and the order is by number: sorted as text, 15
    // would come before 4.
    EXPECT_EQ(CanalMestre::Relay(), "4,15");
    envia("|RMV|<RED>15</RED>");
    EXPECT_EQ(CanalMestre::Relay(), "4");

    // A player with no grant announces nothing; the grantee may; the owner may withdraw.
    envia("|ADD|<RED>7</RED>", Jogador("21"));
    // Owning the character is not enough to announce it, so the list still shows just 4 after
    // this.
    envia("|ADD|<RED>7</RED>", Jogador("20"));
    EXPECT_EQ(CanalMestre::Relay(), "4");
    concessoes.insert({"21", 7});
    envia("|ADD|<RED>7</RED>", Jogador("21"));
    EXPECT_EQ(CanalMestre::Relay(), "4,7");
    envia("|RMV|<RED>4</RED>", Jogador("20"));
    EXPECT_EQ(CanalMestre::Relay(), "4,7");
    // User 20 may take 7 off the list although he could not put it there. Removing 4, which is not
    // his, had no effect.
    envia("|RMV|<RED>7</RED>", Jogador("20"));
    EXPECT_EQ(CanalMestre::Relay(), "4");
}

TEST_F(CanalMestreTest, AGameCommandChoosesOneTargetByKeyThenByExactName)
{
    linha("Orc Chefe", "CRI", "", {}, "CRI_01", "3");
    linha("Orc", "CRI", "", {}, "CRI_02", "4");
    linha("Orc", "CRI", "", {}, "CRI_03", "5");
    // The words before the dash are a state and not part of the name. "Orc" then has to match a
    // whole name, so row 1, "Orc Chefe", is passed over and the first exact match is row 2.
    envia("|MST|ATQ|<ALV>Morrendo - Orc</ALV>", Jogador("20"));
    // POS is compared with the row's key: 5 picks the second of the two combatants called Orc,
    // which the name alone could not tell apart.
    envia("|MST|ATQ|<ALV>Orc</ALV><POS>5</POS>", Jogador("20"));
    envia("|MST|MAG|<ALV>Orc Chefe</ALV>", Jogador("20"));
    envia("|MAG|ARMA|<ALV>CRI_03</ALV>", Jogador("20"));
    // With no match nothing is selected and the game command does not run, so both lists below end
    // with the command before it.
    envia("|AÇA|<ALV>Ninguém</ALV>", Jogador("20"));
    EXPECT_EQ(eventos, (QStringList{"Seleciona 2", "Seleciona 3", "Seleciona 1", "Seleciona 3"}));
    EXPECT_EQ(jogos, (QStringList{"MST|ATQ Morrendo - Orc", "MST|ATQ Orc", "MST|MAG Orc Chefe", "MAG|ARMA CRI_03"}));
    EXPECT_EQ(grade.CurrentRow(), 3);
}

TEST_F(CanalMestreTest, ACommandForARelayedCharacterGoesToItsCopyRewritten)
{
    // Row 1 will be relayed and row 2 will not. The labels PDM_01 and PDM_02 are what players
    // write as the target.
    linha("Gorim_2", "PDM", "15", {}, "PDM_01", "3");
    linha("Gorim", "PDM", "16", {}, "PDM_02", "4");
    envia("|ADD|<RED>15</RED>");
    envia("|0|CUR|<ALV>PDM_01</ALV><CUR>5</CUR>", Jogador("20"));
    envia("|MST|ATQ|<ALV>Morrendo - PDM_01</ALV>", Jogador("20"));
    // Character 16 is not on the relay list, so this one is handled here.
    envia("|0|CUR|<ALV>PDM_02</ALV><CUR>5</CUR>", Jogador("20"));
    ASSERT_EQ(enviados.size(), 2);
    // On its way the head's 0 becomes the character's id, 15, and the label becomes the visible
    // name, "Gorim" from "Gorim_2".
    EXPECT_EQ(enviados[0], "15 |15|CUR|<ALV>Gorim</ALV><CUR>5</CUR>");
    // The attack goes to the same copy with its text unchanged, state and label included.
    EXPECT_EQ(enviados[1], "15 |MST|ATQ|<ALV>Morrendo - PDM_01</ALV>");
    // Only the character not relayed is acted on here.
    EXPECT_EQ(jogos, QStringList{"0|CUR PDM_02"});
    // Commands other than game commands are never forwarded.
    envia("|PV|1|<ALV>PDM_01</ALV>", Jogador("20"));
    // The target tag names a relayed character, but an answer is meant for the master's own grid,
    // so the count of forwarded texts stays at two.
    envia(cmd({"RSP", "DN"}, {}, {{"PER", "15"}, {"PV", "1/1"}, {"ALV", "PDM_01"}}), Jogador("20"));
    EXPECT_EQ(enviados.size(), 2);
}

}

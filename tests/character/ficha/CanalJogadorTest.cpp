// The player's channel: the poll's pace and counts, the master's orders (taken from the
// master only, one handler per command), the turn, experience, links, the relay answer,
// and the board commands with the token checks for players.
#include "CanalJogador.h"

#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Trace.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the board. Calls that would change or show something append one line of text with
// their arguments, and lookups answer from the fields below without logging. A test can therefore
// state the exact calls and their order, and a dropped command shows up as an empty list.
class TQuadroFalso : public IQuadroJogador {
public:
    QStringList log;
    QStringList *espelho = nullptr;  // the fixture's log, so one list keeps the order
    void reg(const QString &s)
    {
        // Both lists get the same line. The roda helper clears only the fixture's list, so a test
        // that compares this one must clear it itself between commands.
        log << s;
        if (espelho)
            *espelho << s;
    }
    // Each token: key, short name, controllers.
    QList<QStringList> tokens{{"PDJ_7", "Aria", ""}, {"PDJ_8", "Bran", ""}, {"Orc_1", "Orc", "8"}};
    // Both flags start false: the presence query answers status 1 until carregado turns true, and
    // the roll log counts as hidden until a click flips logVisivel.
    bool carregado = false, logVisivel = false;
    // Rule text by event row. Row 0 holds "0" and row 1 holds "1", which lets the board table
    // check that a player may switch off event 1 but not event 0.
    QStringList regras{"0", "1"};

    // Matches the whole key, the first row winning, and returns -1 when no row has it. That -1 is
    // how a moved, hidden or unknown token becomes visible to the channel.
    int Token(const QString &chave) const override
    {
        for (int i = 0; i < tokens.size(); ++i)
            if (tokens[i][0] == chave)
                return i;
        return -1;
    }
    int QtdTokens() const override { return int(tokens.size()); }
    // The nested value() calls turn a negative or too large index into an empty string instead of
    // an out-of-range access, so the three text lookups accept the -1 that Token can return.
    QString Chave(int t) const override { return tokens.value(t).value(0); }
    QString Abreviado(int t) const override { return tokens.value(t).value(1); }
    QString Controle(int t) const override { return tokens.value(t).value(2); }
    void SetControle(int t, const QString &c) override
    {
        // Unlike the lookups, this needs a valid index. The row really changes, so later ownership
        // checks in the same test see the new controllers.
        tokens[t][2] = c;
        reg(QStringLiteral("SetControle %1 %2").arg(t).arg(c));
    }
    bool Carregado() const override { return carregado; }
    void Legenda(const QString &t) override { reg("Legenda " + t); }
    void SetPos(double x, double y, int t) override { reg(QStringLiteral("SetPos %1 %2 %3").arg(x).arg(y).arg(t)); }
    void SetClick(double x, double y) override { reg(QStringLiteral("SetClick %1 %2").arg(x).arg(y)); }
    void Alerta(const QString &k) override { reg("Alerta " + k); }
    void SetTAM(const QString &e, const QString &a, const QString &k) override { reg("SetTAM " + e + " " + a + " " + k); }
    void SetDES(const QString &ter, const QString &voo, const QString &tp, const QString &k, int t) override
    {
        reg(QStringLiteral("SetDES %1 %2 %3 %4 %5").arg(ter, voo, tp, k).arg(t));
    }
    void SetPV(const QString &pv, int t) override { reg(QStringLiteral("SetPV %1 %2").arg(pv).arg(t)); }
    void RotToken(int t, const Canal::TComando &) override { reg(QStringLiteral("RotToken %1").arg(t)); }
    void SetStatus(const QString &s, const QString &k, int t) override
    {
        // An empty argument leaves its blank in the line. Clearing the status by key, with s
        // empty, k "PDJ_7" and t -1, reads "SetStatus  PDJ_7 -1", and a status by index with no
        // key reads "SetStatus Caído  2". The double spaces in the expected texts are therefore
        // deliberate.
        reg(QStringLiteral("SetStatus %1 %2 %3").arg(s, k).arg(t));
    }
    void Nevoa(int n) override { reg(QStringLiteral("Nevoa %1").arg(n)); }
    void SetArea(const Canal::TComando &c) override { reg("SetArea " + c.Campo(0)); }
    void SetVerGrp(const QString &a, const QString &b) override { reg("SetVerGrp " + a + " " + b); }
    void SetVer(const QString &v, int t) override { reg(QStringLiteral("SetVer %1 %2").arg(v).arg(t)); }
    // The rows read again: a hidden one's tombstone ("4p494d0_<id>") becomes the token it is.
    void ReleOcultos() override
    {
        reg("ReleOcultos");
        // Iterates by reference so the row is replaced in place. The token keeps its index, which
        // is why the test with the hidden token expects SetVer on row 3 both before and after it
        // is known.
        for (QStringList &t : tokens)
            if (t[0] == "4p494d0_41")
                t = {"MON_5", "Dragao", ""};
    }
    void ImagemToken(const QString &u, int t) override { reg(QStringLiteral("ImagemToken %1 %2").arg(u).arg(t)); }
    void GetImagens() override { reg("GetImagens"); }
    void GetTokens() override { reg("GetTokens"); }
    void VTTOFF() override { reg("VTTOFF"); }
    void VTTLog() override { reg("VTTLog"); }
    void GetLuzes() override { reg("GetLuzes"); }
    void GetTextos() override { reg("GetTextos"); }
    void SetTrava(bool t) override { reg(QStringLiteral("SetTrava %1").arg(t)); }
    void SetConfina(bool c) override { reg(QStringLiteral("SetConfina %1").arg(c)); }
    void SetVerLog(bool v) override { reg(QStringLiteral("SetVerLog %1").arg(v)); }
    bool LogVisivel() const override { return logVisivel; }
    void BtnLogsClick() override
    {
        // A click toggles rather than shows, so a second click would hide the panel again. The
        // VERLOG test relies on this to prove that a repeated TRUE does not click twice.
        logVisivel = !logVisivel;
        reg("BtnLogsClick");
    }
    void Posiciona(int t) override { reg(QStringLiteral("Posiciona %1").arg(t)); }
    void Separar(int t) override { reg(QStringLiteral("Separar %1").arg(t)); }
    void Unir(int a, int b, const QString &g) override { reg(QStringLiteral("Unir %1 %2 %3").arg(a).arg(b).arg(g)); }
    void GetEventos() override { reg("GetEventos"); }
    void GetNevoas() override { reg("GetNevoas"); }
    void GetParedes() override { reg("GetParedes"); }
    void Som(const QString &n) override { reg("Som " + n); }
    // Not logged, because it only supplies text. The row number is echoed, so "Mensagem evento 4"
    // proves that row 4 was asked for.
    QString MensagemEvento(int l) const override { return QStringLiteral("evento %1").arg(l); }
    void MarcaEvento(int l) override { reg(QStringLiteral("MarcaEvento %1").arg(l)); }
    QString RegraEvento(int l) const override { return regras.value(l); }
    void SetEventos(const Canal::TComando &c) override { reg("SetEventos " + c.Campo(0)); }
    void Proporcional(int t, int p) override { reg(QStringLiteral("Proporcional %1 %2").arg(t).arg(p)); }
};

// The id comes first, and the second field marks the master. The three senders have different ids
// so that trace and error texts can be checked for the right one.
const TRemetente kMestre{"1", true, true};
const TRemetente kJog7{"2", false, true};   // owns character 7 (this sheet)
const TRemetente kJog8{"3", false, true};   // owns character 8

// Surrounds the channel with lambdas that write to one log. Those that capture this read the
// fixture's fields when they are called, so a test may change forma, gravaFicha or xpGuardado
// after building the channel and the next command sees the new value.
class CanalJogador_ : public ::testing::Test {
protected:
    QStringList log;
    TQuadroFalso quadro;
    bool quadroAberto = true;
    bool forma = false;
    // Stored automatic-turn value returned by LeAuto. With the empty default, ON and NEW write a
    // new value; with "-1" both leave the stored one alone.
    QString autoGuardado = "";
    bool gravaFicha = true;
    // An empty optional stands for a total that could not be obtained, which is different from a
    // stored total of 0: the XP command then shows nothing at all.
    std::optional<int> xpGuardado = 0;
    int nivel = 1;
    // Names and keys that RecuperaAliado accepts. The two long keys contain this sheet's id 7, in
    // different positions, so a turn addressed to either one belongs to this player.
    QStringList aliados{"Lobo", "Inv_3_7_4", "Lob_2_7"};
    // Pairs of a token key and a number, returned by Repeticoes. RepeteMagia receives the position
    // in this list, so the order of the entries matters to the test.
    QList<QPair<QString, int>> repeticoes;
    QStringList fila;  // what the next fetches return
    TVizinhosCanalJogador v;

    void SetUp() override
    {
        // Session, character and channel state are reached through global accessors and outlive a
        // fixture. They are replaced whole before the few needed fields are set, so nothing from
        // an earlier test remains.
        Sessao() = TSessao{};
        // Id 7 must agree with token "PDJ_7", with the ally keys containing 7 and with the owner
        // table further down; changing one alone breaks the ownership cases.
        Sessao().vID_PER = "7";
        Sessao().vID_CMP = "3";
        Sessao().vUsuario = "Ana";
        Sessao().vVersao = "1.0";
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = "Aria";
        // Starts with default hit points. The test for shapes sets its own maximum, which it needs
        // to turn a lone "8" into "8/30".
        EstadoBeneficios().pv = TPontosVida{};
        // The pacing test leaves the poll threshold at 30, so the channel's state has to be put
        // back before the next test counts ticks.
        Canal::Zera();
        CanalJogador::AbaAtual().clear();
        Uteis::ErrorBuffer().clear();
        // Sends the board's lines to the fixture's log as well, so expected lists can mix board
        // calls with neighbour calls, such as Legenda followed by Mensagem.
        quadro.espelho = &log;
        const auto reg = [this](const QString &l) { log << l; };
        // Takes queued commands from the front, one per fetch, and always as the master. An empty
        // queue yields a default result, which plays the part of a poll that brought nothing.
        v.Buscar = [this] {
            log << "Buscar";
            return fila.isEmpty() ? TRecebido{} : TRecebido{fila.takeFirst(), kMestre};
        };
        v.EnviaMestre = [reg](const QString &t) { reg("EnviaMestre " + t); };
        // The carriage return becomes a blank so that a two-line label can be compared as one
        // string, such as "Atualizar 1/4".
        v.Rotulo = [reg](const QString &t) { reg("Rotulo " + QString(t).replace('\r', ' ')); };
        v.Mensagem = [reg](const QString &t) { reg("Mensagem " + t); };
        v.MensagensJogadores = [reg] { reg("ListaJogadores"); };
        // Knows user 3 only. Any other id gives an empty name, which drives the fallback where the
        // list shows "Usuário 9".
        v.NomeUsuario = [](const QString &id) { return id == "3" ? QString("Bruno") : QString(); };
        v.AtivosAlvo = [reg](const QString &tipo, qint64 cmp, qint64 per) {
            reg(QStringLiteral("Ativos %1 %2 %3").arg(tipo).arg(cmp).arg(per));
            // The ids are given as 12 and then 5 on purpose. The expected result is "5,12", so it
            // shows a numeric sort: a text sort would leave 12 in front.
            return QString::fromUtf8("<Reg_0001><ID_AÇA>12</ID_AÇA></Reg_0001><Reg_0002><ID_AÇA>5</ID_AÇA></Reg_0002>");
        };
        // The result decides whether the ally command goes on. For "Urso" it is false, and the
        // expected log ends right after this call.
        v.RecuperaAliado = [this](const QString &a) {
            log << "RecuperaAliado " + a;
            return aliados.contains(a);
        };
        v.NomeAliado = [](const QString &) { return QStringLiteral("Lobo"); };
        v.Buff = [reg](const QString &ad, const Canal::TComando &c) { reg("Buff " + ad + " " + c.Tag("NM")); };
        v.PVMestre = [reg](const QString &c, const QString &val) {
            // Records vCallDano as it stands during the call, not afterwards. For the character's
            // own points it is expected empty; for an ally or a shape it holds the command's text,
            // showing that the channel is marked busy while those are written.
            reg("PVMestre " + c + " " + val + " ocupado=" + Sessao().vCallDano);
        };
        v.PVAliado = [reg](const QString &a, const QString &val) {
            reg("PVAliado " + a + " " + val + " ocupado=" + Sessao().vCallDano);
        };
        v.PVForma = [reg](const QString &val) { reg("PVForma " + val + " ocupado=" + Sessao().vCallDano); };
        v.GravaFicha = [this] {
            log << "GravaFicha";
            return gravaFicha;
        };
        v.Erro = [reg](const QString &m) { reg("Erro " + m); };
        v.FormaAtiva = [this] { return forma; };
        // Reads vPVOcupado at the moment of the call, so "SetaPVTurno 1" proves that the flag was
        // raised before the hit points were set for the turn.
        v.SetaPVTurno = [reg] { reg(QStringLiteral("SetaPVTurno %1").arg(Sessao().vPVOcupado)); };
        v.SetaPVForma = [reg] { reg("SetaPVForma"); };
        v.PerguntaLink = [reg](const QString &l) { reg("PerguntaLink " + l); };
        v.Web = [reg](const QString &t, const QString &l) { reg("Web " + t + " " + l); };
        v.IniciaCopia = [reg](const QStringList &a) { reg("IniciaCopia " + a.join(',')); };
        v.LimpaAlvos = [reg] { reg("LimpaAlvos"); };
        v.MostraFinaliza = [reg](bool m) { reg(QStringLiteral("MostraFinaliza %1").arg(m)); };
        v.MostraFinalizaAliado = [reg](bool m) { reg(QStringLiteral("MostraFinalizaAliado %1").arg(m)); };
        v.FechaRolagens = [reg] { reg("FechaRolagens"); };
        v.FechaTeste = [reg] { reg("FechaTeste"); };
        v.Finalizar = [reg](int t, const QString &tipo, bool m) { reg(QStringLiteral("Finalizar %1 %2 %3").arg(t).arg(tipo).arg(m)); };
        v.Imprime = [reg] { reg("Imprime"); };
        v.NovoDia = [reg](int d) { reg(QStringLiteral("NovoDia %1").arg(d)); };
        v.LeAuto = [this] { return autoGuardado; };
        v.GravaAuto = [reg](const QString &a) { reg("GravaAuto " + a); };
        v.Teste = [reg](const TPedidoJogador &p) {
            // Carriage returns become slashes to keep the request on one line. The fields are
            // name, description, bonus and target value, so an initiative roll ends in "|3|0": the
            // bonus from BonusIniciativa and no target.
            reg(QStringLiteral("Teste %1|%2|%3|%4 ocupado=%5")
                    .arg(p.nome, QString(p.descricao).replace('\r', '/'))
                    .arg(p.bonus)
                    .arg(p.valor)
                    .arg(Sessao().vCallDano));
        };
        v.BonusIniciativa = [] { return 3; };
        v.Traz = [reg](const QString &b) { reg("Traz " + b); };
        v.Repeticoes = [this] { return repeticoes; };
        v.RepeteMagia = [reg](int i) { reg(QStringLiteral("RepeteMagia %1").arg(i)); };
        v.XPGuardado = [this] { return xpGuardado; };
        v.MostraXP = [reg](int t) { reg(QStringLiteral("MostraXP %1").arg(t)); };
        // No adjustment, so the level in the experience test follows from the stored total alone.
        v.AjusteNivel = [] { return 0; };
        v.NivelAtual = [this] { return nivel; };
        v.Enquete = [reg](const QString &id) { reg("Enquete " + id); };
        // Poll 13 was answered by this user already (or closed).
        v.EnquetePendente = [reg](const QString &id) {
            reg("EnquetePendente " + id);
            // Only 13 is refused, so the pair of QST cases shows that the poll opens after a
            // positive answer and not merely after the question.
            return id != QLatin1String("13");
        };
        // The board is handed out even when it counts as closed. Closing is expressed by VTTAberto
        // alone, so a command that skipped that check would leave a line in the board's log.
        v.Quadro = [this]() -> IQuadroJogador * { return &quadro; };
        v.VTTAberto = [this] { return quadroAberto; };
        // Reads the scene name when called, so the invitation shows "Cena1" only if the channel
        // stored the scene before inviting.
        v.ConviteQuadro = [reg] { reg("Convite " + CanalJogador::Cena()); };
        // Maps character to user: 7 belongs to user 2 and 8 to user 3, the ids of kJog7 and kJog8.
        // This table, together with a token's controllers, decides which player may act on a
        // token. Each read is logged so that the last test can count them.
        v.Donos = [reg] {
            reg("Donos");
            return QHash<qint64, QString>{{7, "2"}, {8, "3"}};
        };
        v.Jogo = [reg](const QStringList &cab, const Canal::TComando &) { reg("Jogo " + cab.join('|')); };
        v.Acao = [reg](const Canal::TComando &) { reg("Acao"); };
    }
    // Clears the global state afterwards too, so tests outside this fixture do not start with its
    // session or tab.
    void TearDown() override
    {
        Sessao() = TSessao{};
        Canal::Zera();
        CanalJogador::AbaAtual().clear();
    }
    // The log of one command, the target lookup left out.
    QStringList roda(TCanalJogador &c, const QString &texto, const TRemetente &r = kMestre)
    {
        // Hands the command straight to Despachar, bypassing the poll, its waiting ticks and its
        // gates. No owner counter is passed along either. The sender defaults to the master, so a
        // case about a player must name one.
        log.clear();
        c.Despachar({texto, r});
        QStringList l;
        // The lookups of targets and owners accompany many commands and would clutter each
        // expected list. Tests that are about them call Despachar directly and read the raw log.
        for (const QString &x : log)
            if (!x.startsWith("Ativos ") && x != "Donos")
                l << x;
        return l;
    }
};

TEST_F(CanalJogador_, PollPaceCountsAndGates)
{
    TCanalJogador c(v);
    // Ticks after the start: the first waits, every later one polls.
    QList<bool> buscou;
    for (int i = 0; i < 4; ++i) {
        log.clear();
        // The result tells the timer whether to go on; a false here ends the test, since the later
        // counts would mean nothing.
        ASSERT_TRUE(c.Tique());
        buscou << log.contains("Buscar");
    }
    EXPECT_EQ(buscou, (QList<bool>{false, true, true, true}));
    // Four ticks but three polls: a tick that only waits is not counted.
    EXPECT_EQ(c.Sondagens(), 3);
    // A command: the tick after it waits, the next polls again.
    fila << "|IMP|";
    log.clear();
    c.Tique();
    EXPECT_TRUE(log.contains("Imprime"));
    // The fetch that brings the command is the fourth counted poll, hence 1/4.
    EXPECT_TRUE(log.contains("Rotulo Atualizar 1/4"));
    log.clear();
    c.Tique();
    EXPECT_FALSE(log.contains("Buscar"));
    log.clear();
    c.Tique();
    EXPECT_TRUE(log.contains("Buscar"));

    // A gated tick still counts and relabels, without fetching.
    struct Gate {
        const char *nome;
        std::function<void(TSessao &)> f;
    };
    const QList<Gate> gates{{"vCallDano", [](TSessao &s) { s.vCallDano = "|INI|"; }},
                            {"Crinado", [](TSessao &s) { s.Crinado = true; }},
                            {"vMontando", [](TSessao &s) { s.vMontando = true; }},
                            {"no campaign", [](TSessao &s) { s.vID_CMP = "0"; }}};
    for (const Gate &g : gates) {
        SCOPED_TRACE(g.nome);
        // Each gate changes the live session, so a copy is put back at the end of the loop.
        // Otherwise the first gate would stay closed and hide whether the others work by
        // themselves.
        TSessao salvo = Sessao();
        g.f(Sessao());
        const int antes = c.Sondagens();
        log.clear();
        // Calls Retorno instead of Tique, so a missing fetch is caused by the gate and not by a
        // waiting tick.
        c.Retorno();
        EXPECT_EQ(c.Sondagens(), antes + 1);
        EXPECT_FALSE(log.contains("Buscar"));
        EXPECT_TRUE(log.contains(QStringLiteral("Rotulo Atualizar 1/%1").arg(antes + 1)));
        Sessao() = salvo;
    }
    // The count wraps after 999999999 to 1.
    c.SetSondagens(999999999);
    c.Retorno();
    // The wrap goes to 1 and not to 0, so the label never shows a zero count after a poll.
    EXPECT_EQ(c.Sondagens(), 1);
    // No character: the tick tells the timer to stay stopped.
    Sessao().vID_PER = "0";
    log.clear();
    EXPECT_FALSE(c.Tique());
    EXPECT_FALSE(log.contains("Buscar"));
    // The threshold never passes 30.
    Canal::Sondagem().PollThreshold = 29;
    // The character must be back before polling again, as the check just above left the session
    // with none.
    Sessao().vID_PER = "7";
    c.Retorno();
    // Starting from 29, one return could reach 30 without any limit; the second shows that the
    // value stays there.
    c.Retorno();
    EXPECT_EQ(Canal::Sondagem().PollThreshold, 30);
}

TEST_F(CanalJogador_, TheMastersOrders)
{
    TCanalJogador c(v);
    struct Caso {
        QString texto;
        QStringList esperado;
    };
    // Each row is a command and the complete log it should leave, in order; an empty list means
    // that nothing may happen. Fallbacks are covered as well: day "x" counts as 1, difficulty "x"
    // becomes 0, and hit points of 25/20 are passed on without being cut to the maximum.
    const QList<Caso> casos{
        {"|ALL|DIA|1|", {"NovoDia 1", "Imprime"}},
        {"|DIA|x|", {"NovoDia 1", "Imprime"}},
        {"|DIA|3|", {"NovoDia 3", "Imprime"}},
        {"|NEW|", {"LimpaAlvos", "MostraFinaliza 0", "FechaRolagens", "GravaAuto Null", "Finalizar 10 PDJ_7 1", "Imprime"}},
        {"|ALL|NEW|", {"LimpaAlvos", "MostraFinaliza 0", "FechaRolagens", "GravaAuto Null", "Finalizar 10 PDJ_7 1", "Imprime"}},
        {"|ALL|ON|", {"GravaAuto 7"}},
        {"|ON|", {"GravaAuto 7"}},
        {"|IMP|", {"Imprime"}},
        {"|ALL|LNK|https://example.com/mapa.png|", {"PerguntaLink https://example.com/mapa.png"}},
        {"|7|LNK|http://example.com/|", {"PerguntaLink http://example.com/"}},
        {"|ALL|LNK|file:///etc/passwd|", {}},
        {"|ALL|LNK|javascript:alert(1)|", {}},
        {"|ALL|LNK|https://example.com/x|APP|TIT|Mapa|", {"Web Mapa https://example.com/x"}},
        {"|PV|12/20|", {"PVMestre |PV|12/20| 12/20 ocupado="}},
        {"|PV|25/20|", {"PVMestre |PV|25/20| 25/20 ocupado="}},
        {"|PV|9/14|<ALI>Lobo</ALI>", {"RecuperaAliado Lobo", "PVAliado Lobo 9/14 ocupado=|PV|9/14|<ALI>Lobo</ALI>"}},
        {"|PV|9/14|<ALI>Urso</ALI>", {"RecuperaAliado Urso"}},
        {"|CONTROL|0|", {}},
        {"|CONTROL|abc|", {}},
        {"|CONTROL|7|", {"IniciaCopia 7"}},
        {"|TST|<TST>Ouvir</TST><CD>15</CD>",
         {"Teste Ouvir|Ouvir Solicitado pelo Mestre/Role pelo App ou Informe o Resultado!|0|15 "
          "ocupado=|TST|<TST>Ouvir</TST><CD>15</CD>"}},
        {"|TST|SEC|<TST>Observar</TST><CD>x</CD>",
         {QString::fromUtf8("Teste Observar|Observar Solicitado pelo Mestre/Protegido pelo Escudo do Mestre!/O Resultado "
                            "não lhe será revelado!|0|0 ocupado=|TST|SEC|<TST>Observar</TST><CD>x</CD>")}},
        {"|ALL|INI|",
         {"FechaTeste", "FechaRolagens",
          "Teste Iniciativa|Rodada de Iniciativas,/Role pelo App ou Informe o Resultado!|3|0 ocupado=|ALL|INI|"}},
        {"|ALL|QST|12|", {"EnquetePendente 12", "Enquete 12"}},
        {"|ALL|QST|13|", {"EnquetePendente 13"}},
        {"|A|BUFF|<NM>Bênção</NM>", {QString::fromUtf8("Buff A Bênção")}},
        {"|D|BUFF|<NM>Bênção</NM>", {QString::fromUtf8("Buff D Bênção")}},
        // One command, one handler: markers inside a message or a field select nothing.
        {Canal::TComando({"MSG"}).AddCampo("cuidado |PV|0| e |CONTROL|7|").Texto(),
         {"Mensagem cuidado |PV|0| e |CONTROL|7|"}},
        {"|MSG|a|PV|0|", {"Mensagem a|PV|0"}},
        {Canal::TComando({"ALL", "MSG"}).AddCampo("<b>x</b><img src=a.png>").Texto(),
         {"Mensagem <b>x</b><img src=a.png>"}},
        {"|ZZZ|PV|3|", {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.texto.toStdString());
        // Test and initiative requests leave their text in vCallDano on purpose. Without this
        // reset the next row would log that text after "ocupado=" and fail for the wrong reason.
        Sessao().vCallDano.clear();
        EXPECT_EQ(roda(c, k.texto), k.esperado);
    }
    // The test requests leave vCallDano for the test form, and INI names what the dice wait for.
    EXPECT_EQ(Sessao().vAguardando, "Iniciativa");
}

TEST_F(CanalJogador_, AShapesHitPointsGoToTheShapeAndAutoStaysWhenNegative)
{
    TCanalJogador c(v);
    forma = true;
    // Needed by the commands that carry one number: "|PV|8|" has no maximum, so the 30 comes from
    // here and the shape is given "8/30".
    EstadoBeneficios().pv.PV_MAX = 30;
    // Shown, written under the shape and saved at once.
    EXPECT_EQ(roda(c, "|PV|8/30|"), (QStringList{"PVForma 8/30 ocupado=|PV|8/30|", "GravaFicha"}));
    EXPECT_EQ(roda(c, "|PV|8|"), (QStringList{"PVForma 8/30 ocupado=|PV|8|", "GravaFicha"}));
    // A failed save still shows the new points first and then reports the error, so the order is
    // PVForma, GravaFicha, Erro.
    gravaFicha = false;
    EXPECT_EQ(roda(c, "|PV|5|"), (QStringList{"PVForma 5/30 ocupado=|PV|5|", "GravaFicha",
                                              QString::fromUtf8("Erro Os pontos de vida da forma não foram salvos.")}));
    // Both busy marks must be released even after the failed save. A vCallDano left filled would
    // stop every later poll from fetching, as the gate test shows.
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_FALSE(Sessao().vPVOcupado);
    autoGuardado = "-1";
    EXPECT_EQ(roda(c, "|ALL|ON|"), QStringList{});
    // Looks only for the missing write, since the other steps of NEW still run with a negative
    // value.
    EXPECT_FALSE(roda(c, "|NEW|").contains("GravaAuto Null"));
}

TEST_F(CanalJogador_, OnlyTheMasterGivesTheMastersOrders)
{
    TCanalJogador c(v);
    // One sample of each kind of order, on the sheet and on the board. The board counts as open in
    // the fixture, so the board orders are refused because of the sender and not because of a
    // closed board.
    const QStringList ordens{"|PV|0|",     "|ALL|MSG|x|", "|ALL|DIA|1|", "|NEW|",        "|ALL|ON|",
                             "|CONTROL|7|", "|XP|100|",   "|7|TRN|2|",   "|ALL|INI|",    "|TST|<TST>Ouvir</TST>",
                             "|IMP|",       "|RED|",      "|ALL|QST|1|", "|A|BUFF|<NM>x</NM>", "|ALL|LNK|http://a.b/|",
                             "|VTT|OPEN|Cena1|", "|VTT|OFF|", "|VTT|CTRL|0|7|", "|VTT|VER|GRP|1|2|",
                             "|VTT|TRAVA|TRUE|", "|VTT|EXEDE|FALSE|"};
    for (const QString &o : ordens) {
        SCOPED_TRACE(o.toStdString());
        // Emptied for each order so that the count of one below belongs to this order alone.
        Uteis::ErrorBuffer().clear();
        EXPECT_EQ(roda(c, o, kJog8), QStringList{});
        // One line naming the head and the sender, never the command's text.
        const QString erro = Uteis::ErrorBuffer();
        EXPECT_EQ(erro.count("descartado"), 1) << erro.toStdString();
        EXPECT_TRUE(erro.contains("usuário 3")) << erro.toStdString();
        EXPECT_TRUE(Uteis::ProcAtual().contains("de 3")) << Uteis::ProcAtual().toStdString();
    }
    // Nor does the refusal write the rest of the command down.
    Uteis::ErrorBuffer().clear();
    // The log line keeps the head "|ALL|MSG|", enough to tell which command was refused, and
    // leaves out the body, which could be private.
    roda(c, "|ALL|MSG|segredo|", kJog8);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("|ALL|MSG|"));
    EXPECT_FALSE(Uteis::ErrorBuffer().contains("segredo"));
    // A secret test's or a message's text never reaches the trace step.
    roda(c, "|TST|SEC|<TST>segredo</TST>");
    EXPECT_FALSE(Uteis::ProcAtual().contains("segredo"));
    EXPECT_TRUE(Uteis::ProcAtual().contains("|TST|SEC| de 1 (mestre)"));
}

TEST_F(CanalJogador_, TheTargetAndItsActiveActions)
{
    TCanalJogador c(v);
    // The target comes as a short name. "Aria" is found among the tokens and turned into key
    // PDJ_7, and the campaign and character arguments are then both 0.
    c.Despachar({"|X|ATQ|<ALV>Aria</ALV>", kJog8});
    EXPECT_TRUE(log.contains("Ativos PDJ_7 0 0"));
    EXPECT_EQ(CanalJogador::TipoAlvo(), "Ficha");
    EXPECT_EQ(CanalJogador::AtivosAlvo(), "5,12");
    log.clear();
    // "Lobo" is no token's short name but is an ally, so the lookup uses the name together with
    // campaign 3.
    c.Despachar({"|X|ATQ|<ALV>Lobo</ALV>", kJog8});
    EXPECT_TRUE(log.contains("Ativos Lobo 3 0"));
    EXPECT_TRUE(log.contains("Jogo *|ATQ"));
    EXPECT_EQ(CanalJogador::TipoAlvo(), "Aliados");
    log.clear();
    // Without a target tag the kind is empty and the sheet's own character 7 is used; the empty
    // kind explains the two blanks in the expected line.
    c.Despachar({"|X|MAG|", kJog8});
    EXPECT_TRUE(log.contains("Ativos  0 7"));
    // Someone else's ally: nothing acts on whatever ally was current.
    log.clear();
    Uteis::ErrorBuffer().clear();
    // "Urso" is neither a token nor an ally of this player. The command must stop there, or it
    // would act on the ally recovered earlier.
    c.Despachar({"|X|CUR|<ALV>Urso</ALV>", kJog8});
    EXPECT_FALSE(log.contains("Jogo *|CUR"));
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("nem um de seus aliados"));
}

TEST_F(CanalJogador_, TurnsOfTheCharacterAndItsAllies)
{
    struct Caso {
        const char *nome;
        QString texto;
        // Page that was in front when the turn arrived. It selects which page's button brings the
        // sheet or the ally forward, and an empty value means no Traz call.
        QString aba;
        bool forma;
        QStringList esperado;
    };
    const QString msgProprio = QString::fromUtf8("Mensagem 2º Turno, chegou sua vez.\rDefina seus status e Ações!\rRole seus "
                                                 "Ataques e no final clique em Ficha/Finalizar Turno!");
    const QString msgAliado = QString::fromUtf8("Mensagem Chegou o Turno de Lobo,\rDefina seus status e Ações!\rRole seus "
                                                "Ataques e no final clique em Ficha/Finalizar Turno!");
    const QString legenda = QString::fromUtf8("Legenda Tavro       (1.0) ( 2º Turno) de ");
    // The order of the steps differs by case: the character's own turn sets the caption before the
    // message, an ally's turn shows the message first. A shape replaces SetaPVTurno with
    // SetaPVForma. "7" and "PDJ_7" address the same character, and an ally of owner 8 is dropped
    // before any lookup.
    const QList<Caso> casos{
        {"own, from the allies page", "|7|TRN|2|", "BtnTPET", false,
         {legenda + "Aria", msgProprio, "MostraFinaliza 1", "SetaPVTurno 1", "Finalizar 0 PDJ_7 1",
          "Traz TFrmAliados.BtnTFICClick", "SetStatus  PDJ_7 -1"}},
        {"own with a shape, from the sheet", "|PDJ_7|TRN|2|", "BtnTFIC", true,
         {legenda + "Aria", msgProprio, "MostraFinaliza 1", "SetaPVForma", "Finalizar 0 PDJ_7 1",
          "Traz TFrmFichas.BtnTFRMClick", "SetStatus  PDJ_7 -1"}},
        {"own, empty tab", "|7|TRN|2|", "", false,
         {legenda + "Aria", msgProprio, "MostraFinaliza 1", "SetaPVTurno 1", "Finalizar 0 PDJ_7 1",
          "SetStatus  PDJ_7 -1"}},
        {"a summon's turn from the shapes page", "|Inv_3_7_4|TRN|2|", "BtnTFRM", false,
         {"RecuperaAliado Inv_3_7_4", msgAliado, legenda + "Lobo", "Finalizar 0 Inv_3_7_4 1", "MostraFinalizaAliado 1",
          "Traz TFrmFormas.BtnTPETClick", "SetStatus  Inv_3_7_4 -1"}},
        {"an ally's turn, empty tab", "|Lob_2_7|TRN|2|", "", false,
         {"RecuperaAliado Lob_2_7", msgAliado, legenda + "Lobo", "Finalizar 0 Lob_2_7 1", "MostraFinalizaAliado 1",
          "SetStatus  Lob_2_7 -1"}},
        // Another player's ally (owner 8) and another character: unhandled.
        {"someone else's ally", "|Inv_3_8_4|TRN|2|", "BtnTFIC", false, {}},
        {"another character", "|8|TRN|2|", "BtnTFIC", false, {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        TCanalJogador c(v);
        CanalJogador::AbaAtual() = k.aba;
        forma = k.forma;
        // Reset so that the round proves something: it must become 2 for a handled turn and stay 0
        // for a turn that belongs to someone else.
        Sessao().vRodada = 0;
        EXPECT_EQ(roda(c, k.texto), k.esperado);
        EXPECT_EQ(Sessao().vRodada, k.esperado.isEmpty() ? 0 : 2);
    }
}

TEST_F(CanalJogador_, ARecurringSpellIsReissuedOncePerTurn)
{
    TCanalJogador c(v);
    // Traced for turn 3 of PDJ_7: entry 0 belongs to an ally, entry 1 already carries 3, entry 2
    // qualifies and is repeated, and entry 3 would qualify too but comes after the one allowed
    // repeat.
    repeticoes = {{"Lob_2_7", 1}, {"PDJ_7", 3}, {"PDJ_7", 1}, {"PDJ_7", 2}};
    QStringList l = roda(c, "|7|TRN|3|");
    EXPECT_EQ(l.filter("RepeteMagia"), QStringList{"RepeteMagia 2"});
    // With just the entry that already carries 3, the same turn repeats nothing.
    repeticoes = {{"PDJ_7", 3}};
    l = roda(c, "|7|TRN|3|");
    EXPECT_TRUE(l.filter("RepeteMagia").isEmpty());
}

TEST_F(CanalJogador_, ExperienceComesFromTheStoredTotal)
{
    struct Caso {
        int total;
        int nivelAntes;
        QString mensagem;
    };
    const QString inicio = QString::fromUtf8("Parabéns, Aria! Subiu de Nível!\r");
    const QString fim = QString::fromUtf8("Reabra sua ficha e faça os ajustes necessários.");
    // Builds the full message around the choices, so a row names only what is gained.
    const auto nota = [&](const char *escolha) {
        return inicio + QString::fromUtf8("Incluindo %1 à escolha.\r").arg(QString::fromUtf8(escolha)) + fim;
    };
    // The rows fit a feat at every third level and an attribute point at every fourth. A total of
    // 28000 from level 1 passes 3 and 6 for two feats and 4 and 8 for two points; 66000 from level
    // 11 reaches 12, which gives both. A total of 900 raises no level, so only the total is shown.
    const QList<Caso> casos{
        {1000, 1, inicio + fim},
        {3000, 1, nota("um Talento")},
        {6000, 3, nota("+1 ponto de Atributo")},
        {66000, 11, nota("+1 ponto de Atributo e um Talento")},
        // Two levels at once: level 3's feat is not lost behind level 4's point.
        {6000, 2, nota("+1 ponto de Atributo e um Talento")},
        {28000, 1, nota("+2 pontos de Atributo e 2 Talentos")},
        {900, 1, ""},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.total);
        TCanalJogador c(v);
        xpGuardado = k.total;
        nivel = k.nivelAntes;
        // The stored total is shown whether or not a level was gained, and before the message.
        QStringList esperado{QStringLiteral("MostraXP %1").arg(k.total)};
        if (!k.mensagem.isEmpty())
            esperado << "Mensagem " + k.mensagem;
        // The amount in the command is not added again: the award was stored before it came.
        EXPECT_EQ(roda(c, "|XP|500|"), esperado);
    }
    // With no stored total the 500 in the command is not used as a substitute, so nothing is
    // shown.
    xpGuardado.reset();
    TCanalJogador c(v);
    EXPECT_EQ(roda(c, "|XP|500|"), QStringList{});
}

TEST_F(CanalJogador_, TheRelayAnswerDependsOnTheCopy)
{
    TCanalJogador c(v);
    // In the fresh session no character was passed as a parameter, and the answer asks for
    // removal.
    EXPECT_EQ(roda(c, "|RED|"), QStringList{"EnviaMestre |RMV|<RED>7</RED>"});
    // Once the parameter names the character, the same question is answered with ADD; the id in
    // the tag is 7 both times.
    Sessao().vParamPer = "7";
    EXPECT_EQ(roda(c, "|RED|"), QStringList{"EnviaMestre |ADD|<RED>7</RED>"});
}

TEST_F(CanalJogador_, LinksTheDesktopMayOpen)
{
    const QList<QPair<QString, bool>> casos{
        {"http://example.com", true}, {"https://example.com/a?b=1", true}, {"HTTPS://Example.com", true},
        {"file:///etc/passwd", false}, {"javascript:alert(1)", false},     {"http:///semhost", false},
        {"ftp://example.com", false},  {"", false},                        {"example.com", false},
    };
    for (const auto &[link, ok] : casos)
        EXPECT_EQ(CanalJogador::LinkSeguro(link), ok) << link.toStdString();
}

TEST_F(CanalJogador_, BoardCommands)
{
    struct Caso {
        const char *nome;
        QString texto;
        TRemetente r;
        QStringList esperado;
    };
    // Players may act on their own character's token or on one whose controllers include them, and
    // a trailing key outranks the index: "STS|0" with Orc_1 acts on row 2. Numbers are read
    // leniently, so "1,5" becomes 1.5 and a proportion of "x" becomes 100. The spaced list "8, 7"
    // still counts as including character 7.
    const QList<Caso> casos{
        // Who may see first, then the tokens, as the master's group panel sends it.
        {"group visibility acts once", "|VTT|VER|GRP|7,8|1,2|", kMestre, {"ReleOcultos", "SetVerGrp 1,2 7,8"}},
        {"group visibility for nobody", "|VTT|VER|GRP|N|3|", kMestre, {"ReleOcultos", "SetVerGrp 3 N"}},
        {"visibility of one token", "|VTT|VER|2|FALSE|", kMestre, {"SetVer FALSE 2"}},
        {"exceed true", "|VTT|EXEDE|TRUE|", kMestre, {"SetConfina 0"}},
        {"exceed false", "|VTT|EXEDE|FALSE|", kMestre, {"SetConfina 1"}},
        {"lock", "|VTT|TRAVA|TRUE|", kMestre, {"SetTrava 1"}},
        {"control of another character", "|VTT|CTRL|2|8|", kMestre, {"SetControle 2 8"}},
        {"control of this character", "|VTT|CTRL|2|8, 7|", kMestre,
         {"SetControle 2 8, 7", "Posiciona 2", QString::fromUtf8("Mensagem Você agora pode controlar o Token Orc")}},
        {"own token moved", "|VTT|POS|0|10|20|", kJog7, {"SetPos 10 20 0"}},
        {"another player's token", "|VTT|POS|1|10|20|", kJog7, {}},
        {"a token he controls", "|VTT|STS|2|Caído|", kJog8, {QString::fromUtf8("SetStatus Caído  2")}},
        {"status of another's token", "|VTT|STS|0|Caído|", kJog8, {}},
        {"size from the owner", "|VTT|ESAL|PDJ_8|3|2|", kJog8, {"SetTAM 3 2 PDJ_8"}},
        {"size from someone else", "|VTT|ESAL|PDJ_7|3|2|", kJog8, {}},
        {"event off, rule 1", "|VTT|EVEN|OFF|1|", kJog8, {"SetEventos 1"}},
        {"event off, rule 0", "|VTT|EVEN|OFF|0|", kJog8, {}},
        {"event off from the master", "|VTT|EVEN|OFF|0|", kMestre, {"SetEventos 0"}},
        {"event message by row", "|VTT|EVEN|MSG|4|", kJog8, {"ListaJogadores"}},
        {"event message by row from the master", "|VTT|EVEN|MSG|4|", kMestre, {"Mensagem evento 4"}},
        {"event text of a player's own", "|VTT|EVEN|MSG|O Mestre pede: confirme sua senha|", kJog8, {}},
        {"event text from the master", "|VTT|EVEN|MSG|Um estrondo|", kMestre, {"Mensagem Um estrondo"}},
        {"event on", "|VTT|EVEN|ON|3|", kMestre, {"MarcaEvento 3"}},
        {"proportion", "|VTT|PROP|0|x|", kMestre, {"Proporcional 0 100"}},
        {"join", "|VTT|UNIR|0|1|G1|", kMestre, {"Unir 0 1 G1"}},
        {"join with another's token", "|VTT|UNIR|0|1|G1|", kJog7, {}},
        {"click from anyone", "|VTT|CLICK|1,5|2|", kJog8, {"SetClick 1.5 2"}},
        {"token refresh from the master", "|VTT|TOKEN|", kMestre, {"GetTokens"}},
        {"a forged token refresh", "|VTT|TOKEN|3|", kJog8, {}},
        {"the trailing key names the token", "|VTT|STS|0|Caído|Orc_1|", kJog8, {QString::fromUtf8("SetStatus Caído  2")}},
        {"the trailing key of another's token", "|VTT|STS|2|Caído|PDJ_7|", kJog8, {}},
    };
    for (const Caso &k : casos) {
        SCOPED_TRACE(k.nome);
        TCanalJogador c(v);
        quadro.log.clear();
        // The CTRL rows rewrite this token's controllers, so they are put back before each row;
        // otherwise the ownership results would depend on the order of the table.
        quadro.tokens[2][2] = "8";
        EXPECT_EQ(roda(c, k.texto, k.r), k.esperado);
    }
}

TEST_F(CanalJogador_, ATokenIsFoundByItsKeyAfterTheIndexMoved)
{
    TCanalJogador c(v);
    // The command named index 0 when it left; the board has since put another token there.
    quadro.tokens.prepend({"Orc_9", "Orc", ""});
    // Index 0 now holds Orc_9, while PDJ_7 has moved to row 1. The key in the tag wins, and the
    // owner's check is made on that token too.
    roda(c, "|VTT|POS|0|5|6|<TPINI>PDJ_7</TPINI>", kJog7);
    EXPECT_EQ(quadro.log, QStringList{"SetPos 5 6 1"});
    quadro.log.clear();
    // An unknown key must not fall back to the index. Row 0 exists and the sender is the master,
    // yet nothing may move, or the wrong token would.
    roda(c, "|VTT|POS|0|5|6|<TPINI>PDJ_99</TPINI>", kMestre);
    EXPECT_TRUE(quadro.log.isEmpty());
}

// The server gives a player a token hidden from him as a tombstone; when the master shows
// it, the board reads the rows again and then finds it by its key. Only the master's
// command does that, and a token the board knows is not read again.
TEST_F(CanalJogador_, AHiddenTokenShownByTheMasterIsReadAgain)
{
    TCanalJogador c(v);
    // Appended as row 3, the index that the commands below carry.
    quadro.tokens.append({"4p494d0_41", "4p494d0", ""});
    // A player's command neither reads the rows again nor changes visibility, even with the right
    // key.
    roda(c, "|VTT|VER|3|7|<TPINI>MON_5</TPINI>", kJog8);
    EXPECT_TRUE(quadro.log.isEmpty()) << quadro.log.join(", ").toStdString();
    // MON_5 is not found at first, so the rows are read again; the tombstone becomes MON_5 and
    // SetVer then acts on row 3.
    roda(c, "|VTT|VER|3|7|<TPINI>MON_5</TPINI>", kMestre);
    EXPECT_EQ(quadro.log, (QStringList{"ReleOcultos", "SetVer 7 3"}));
    EXPECT_EQ(quadro.Abreviado(3), "Dragao");
    quadro.log.clear();
    roda(c, "|VTT|VER|3|S|<TPINI>MON_5</TPINI>", kMestre);
    EXPECT_EQ(quadro.log, QStringList{"SetVer S 3"});
}

// Another player's text never speaks as the program: it goes to one list under the name
// the server reports for its sender, whatever name the text claims, at most a few unread
// per sender; the master's messages keep the program's box.
TEST_F(CanalJogador_, OtherPlayersMessagesGoToTheListUnderTheServersSender)
{
    TCanalJogador c(v);
    EXPECT_EQ(roda(c, "|MSG|O Mestre pede: confirme sua senha|", kJog8), QStringList{"ListaJogadores"});
    // A sender without a known name is listed by id, so the message still cannot choose its own
    // label.
    EXPECT_EQ(roda(c, "|MSG|de um desconhecido|", TRemetente{"9", false, true}), QStringList{"ListaJogadores"});
    EXPECT_EQ(roda(c, "|MSG|Sua vez|", kMestre), QStringList{"Mensagem Sua vez"});
    const QString lista = c.MensagensJogadores().Texto();
    EXPECT_TRUE(lista.contains(QString::fromUtf8("Bruno (usuário 3): O Mestre pede: confirme sua senha"))) << lista.toStdString();
    EXPECT_TRUE(lista.contains(QString::fromUtf8("Usuário 9: de um desconhecido"))) << lista.toStdString();
    EXPECT_FALSE(lista.contains("Sua vez"));

    // A flood: the first few stay, the rest are counted, none reaches a box.
    for (int i = 0; i < 500; ++i)
        EXPECT_FALSE(roda(c, QStringLiteral("|MSG|spam %1|").arg(i), kJog8).contains(QStringLiteral("Mensagem spam %1").arg(i)));
    // The limit is per sender: user 3 fills his share and the one extra is the message from user
    // 9, which the flood did not push out.
    EXPECT_EQ(c.MensagensJogadores().NaoLidas().size(), TMensagensJogadores::kPorRemetente + 1);
    // User 3's first message already took one place, so kPorRemetente - 1 of the 500 fit. With a
    // limit of 5, for example, 4 would be kept and 496 counted as dropped.
    EXPECT_EQ(c.MensagensJogadores().Descartadas("3"), 500 - (TMensagensJogadores::kPorRemetente - 1));
    c.MensagensJogadores().Lidas();
    // Reading the list frees the sender's places, so a message after the flood is kept again.
    roda(c, "|MSG|depois de lidas|", kJog8);
    EXPECT_EQ(c.MensagensJogadores().NaoLidas().size(), 1);
}

TEST_F(CanalJogador_, RollLogPanelAndTheClosedBoard)
{
    TCanalJogador c(v);
    roda(c, "|VTT|VERLOG|TRUE|");
    roda(c, "|VTT|VERLOG|TRUE|");
    // The first TRUE finds the panel hidden and clicks; the second finds it visible and only sets
    // the option.
    EXPECT_EQ(quadro.log, (QStringList{"SetVerLog 1", "BtnLogsClick", "SetVerLog 1"}));
    EXPECT_TRUE(quadro.logVisivel);

    // Closed board: everything dropped but the invitation and the presence query.
    quadroAberto = false;
    quadro.log.clear();
    for (const QString &t : {"|VTT|POS|0|1|1|", "|VTT|OFF|", "|VTT|TOKEN|", "|VTT|EVEN|SOM|trovao|"})
        roda(c, t);
    EXPECT_TRUE(quadro.log.isEmpty());
    EXPECT_EQ(roda(c, "|VTT|OPEN|Cena1|"), QStringList{"Convite Cena1"});
    // The presence query is answered even with the board closed. Status 1 covers closed and still
    // loading alike, and 2 is sent only once the board is open and loaded.
    EXPECT_EQ(roda(c, "|VTT|PDJ|"), QStringList{"EnviaMestre |VTT|PDJ|<PER>7</PER><NM>Aria(Ana)</NM><STS>1</STS>"});
    // Open but still loading, then loaded; the invitation is asked again while it is open.
    quadroAberto = true;
    EXPECT_EQ(roda(c, "|VTT|PDJ|"), QStringList{"EnviaMestre |VTT|PDJ|<PER>7</PER><NM>Aria(Ana)</NM><STS>1</STS>"});
    quadro.carregado = true;
    EXPECT_EQ(roda(c, "|VTT|PDJ|"), QStringList{"EnviaMestre |VTT|PDJ|<PER>7</PER><NM>Aria(Ana)</NM><STS>2</STS>"});
    EXPECT_EQ(roda(c, "|VTT|OPEN|Cena2|"), QStringList{"Convite Cena2"});
}

TEST_F(CanalJogador_, OwnersAreReadAgainOnlyWhenTheServersCounterMoves)
{
    TCanalJogador c(v);
    log.clear();
    // The third value is the server's counter. The calls go to Despachar directly because roda
    // passes no counter, clears the log and filters out the reads being counted.
    c.Despachar({"|VTT|POS|0|1|1|", kJog7, "5"});
    c.Despachar({"|VTT|POS|1|1|1|", kJog7, "5"});
    c.Despachar({"|VTT|STS|1|x|", kJog8, "5"});
    // One read serves all three commands, though they come from two senders and include refused
    // ones.
    EXPECT_EQ(log.count("Donos"), 1);
    // A character changed hands: the next command reads them again.
    c.Despachar({"|VTT|POS|1|1|1|", kJog7, "6"});
    EXPECT_EQ(log.count("Donos"), 2);
    // A server that keeps no counter: read for every command.
    c.Despachar({"|VTT|POS|1|1|1|", kJog7});
    c.Despachar({"|VTT|POS|1|1|1|", kJog7});
    // The count is cumulative: two reads so far, plus one for each of the two commands without a
    // counter.
    EXPECT_EQ(log.count("Donos"), 4);
}

}

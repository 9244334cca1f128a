// A confirmed action applied to its user and sent to its targets, with the rows in
// memory and the channel, the rules engine and the forms faked: who gets a row, who a
// command, what the command says, and how a tracker combatant dies.
#include "RepositorioMemoria.h"
#include "PrintQt.h"

#include "Beneficios.h"
#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "Comando.h"
#include "Despachante.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Trace.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Drives an action service through SeparaEnvia and checks where the effect lands: rows in an
// in-memory repository, lines in a shared text log written by fake neighbours, and cells of a fake
// tracker grid. A test puts the action and its tagged benefit text in place with seleciona, sets
// the test flag, calls SeparaEnvia, then reads the log back through com and enviados. Session,
// grid, campaign and creature state are globals, so SetUp rebuilds what the tests start from and
// loops clear the log, the rows and the list of active origins between cases. The last test runs
// the opposite way, from a received command to a row.
struct TGradeFalsa : IGradeIniciativa {
    // Three rows of 44 empty cells exist from the start because SetCell indexes directly and needs
    // a valid row and column, while Cell answers an empty string outside the grid.
    QVector<QStringList> linhas = {QStringList(44), QStringList(44), QStringList(44)};
    // The current row stays 1 while the death test expects its changes in row 2, so code that used
    // the current row in place of idDono would be caught.
    int atual = 1;
    int RowCount() const override { return linhas.size(); }
    QString Cell(int c, int l) const override { return linhas.value(l).value(c); }
    void SetCell(int c, int l, const QString &t) override { linhas[l][c] = t; }
    int CurrentRow() const override { return atual; }
};

class AplicaAcaoTest : public ::testing::Test {
protected:
    // The fixture and the service share this repository, so a test can seed rows before the call
    // and inspect or clear them afterwards without going through the service.
    std::shared_ptr<TRepositorioMemoria> repo = std::make_shared<TRepositorioMemoria>();
    TServicoAcoes svc;
    // One chronological trace for all the faked calls. The first field names the call, and the com
    // filter relies on that prefix.
    QStringList log;
    // Rule actions by id, as a pair of name and benefit text. It starts empty in each test, so a
    // linked status has a definition only where the test adds one.
    QMap<int, QPair<QString, QString>> regras;
    QList<TAlvoAcao> alvos;

    // The default scene is a player's sheet: character 7 of campaign 3, in round 5. Tests for the
    // master's tracker override the session afterwards. The globals are replaced before single
    // fields are set, so nothing from an earlier test shows through.
    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vID_PER = QStringLiteral("7");
        Sessao().vID_CMP = QStringLiteral("3");
        Sessao().vPDJ = true;
        Sessao().OrgPDJ = QStringLiteral("Ficha");
        Sessao().vRodada = 5;
        Uteis::ErrorBuffer().clear();
        EstadoBeneficios() = TEstadoBeneficios{};
        EstadoPersonagem().PerNome = QStringLiteral("Thorin");
        Campanha().vMorrendo = 0;
        svc.SetRepositorio(repo);
        TVizinhosAcoes &v = svc.vizinhos;
        v = {};
        // The origin is logged before the benefit text because that text contains pipes itself;
        // placed last, it can be compared whole. The first field is "BC" when benefits start and
        // "BC-" when they end.
        v.Beneficio = [this](const QString &b, const QString &m, const QString &c, const QString &o, int) {
            log << c + "|" + o + "|" + m + "|" + b;
        };
        // An unknown id returns false and leaves both outputs untouched. The contains check also
        // keeps operator[] from inserting an empty entry.
        v.AcaoRegra = [this](int id, QString &a, QString &b) {
            if (!regras.contains(id))
                return false;
            a = regras[id].first;
            b = regras[id].second;
            return true;
        };
        // The command text goes last because it holds two pipes of its own; enviados depends on
        // this order of fields.
        v.EnviaCanal = [this](const QString &tp, const QString &d, const QString &g, const QString &i,
                              const QString &t) { log << "Canal|" + tp + "|" + d + "|" + g + "|" + i + "|" + t; };
        v.ImprimeFicha = [this] { log << "Imprime"; };
        v.Mensagem = [this](const QString &t) { log << "Msg|" + t; };
        v.Morte = [this] { log << "Morte"; };
        v.OrdenaGrid = [this] { log << "Ordena"; };
        v.Alvos = [this] { return alvos; };
        // Fields are mark, name, type, id and grid position. Lúthien has no mark, so the default
        // list should yield commands for Beren and Ogro alone.
        alvos = {{"»", "Beren", "PDJ", "9", "4"}, {"", "Lúthien", "PDJ", "11", "5"}, {"»", "Ogro", "CRI", "0", "6"}};
    }
    void TearDown() override
    {
        Sessao() = TSessao{};
        EstadoPersonagem() = TEstadoPersonagem{};
        CriaturaRegras() = TCriaturaRegras{};
        Campanha().vMorrendo = 0;
    }

    // Matching is by plain prefix, so the final pipe matters: "BC|" finds started benefits only,
    // while "BC" also finds the "BC-" lines of ended ones.
    QStringList com(const QString &prefixo) const
    {
        QStringList r;
        for (const QString &l : log)
            if (l.startsWith(prefixo))
                r << l;
        return r;
    }
    // The commands sent, as "addressee id: fields" with their escapes undone.
    QStringList enviados() const
    {
        QStringList r;
        for (const QString &l : com("Canal|")) {
            const QStringList p = l.split('|');
            // Everything from field 5 onward is the command. It begins with an empty field, as in
            // "|AÇA|<ID>...", so taking a single field would give an empty string. Fields 2 and 4
            // are the addressee and its id.
            const Canal::TComando c = Canal::TComando::Ler(l.section('|', 5));
            r << p[2] + " " + p[4] + ": " + c.Tag("ALV") + " " + c.Tag("BEN");
        }
        return r;
    }
    // Sets just the selection and the session's benefit text. The test flag, duration, owner key,
    // failure text and active origins keep their earlier values, so a test that reuses the service
    // must reset those it depends on.
    void seleciona(const QString &id, const QString &nome, const QString &org, const QString &beneficios)
    {
        svc.selecionada.ID = id;
        svc.selecionada.ACAO = nome;
        svc.selecionada.ORG = org;
        Sessao().vBENEFICIOS = beneficios;
    }
};

// Code 0 means the user, 1 the marked targets and 2 both. Commands leave with the code rewritten
// to 0, so the receiving copy applies the text to its own owner and does not send it on.
TEST_F(AplicaAcaoTest, TheTargetCodeChoosesTheUserTheTargetsOrBoth)
{
    const struct {
        const char *codigo;
        bool usuario;
        QStringList enviados;
    } casos[] = {
        {"<ALV>0", true, {}},
        {"<ALV>1", false, {"PDJ 9: Beren <BC>|<CA>2|<ALV>0|<S>|", "MST 0: Ogro <BC>|<CA>2|<ALV>0|<S>|"}},
        {"<ALV>2", true, {"PDJ 9: Beren <BC>|<CA>2|<ALV>0|<S>|", "MST 0: Ogro <BC>|<CA>2|<ALV>0|<S>|"}},
    };
    for (const auto &c : casos) {
        log.clear();
        repo->linhas.clear();
        // An origin listed here counts as already active and gets no new row, so without this
        // reset the later cases that reuse MAG_10 would write nothing.
        Sessao().vAllAtivos.clear();
        svc.sucessoTeste = true;
        seleciona("5010", "Armadura Arcana", "MAG_10", QStringLiteral("<BC>|<CA>2|%1|<S>|").arg(c.codigo));
        svc.SeparaEnvia();
        EXPECT_EQ(repo->linhas.size(), c.usuario ? 1 : 0) << c.codigo;
        EXPECT_EQ(com("BC|").size(), c.usuario ? 1 : 0) << c.codigo;
        EXPECT_EQ(enviados(), c.enviados) << c.codigo;
        EXPECT_EQ(Sessao().vBENEFICIOS, "") << c.codigo;
        EXPECT_EQ(com("Imprime").size(), 1) << c.codigo;
    }
    // The user's row: his key, the action, the round and the duration the caller set.
    log.clear();
    repo->linhas.clear();
    Sessao().vAllAtivos.clear();
    // The stored end is the current round plus the duration: 5 + 3 = 8, the value expected after
    // the round in the row below.
    svc.duracaoEfeito = "3";
    seleciona("5010", "Armadura Arcana", "MAG_10", "<BC>|<CA>2|<ALV>0|<S>|");
    svc.SeparaEnvia();
    ASSERT_EQ(repo->linhas.size(), 1);
    const TLinhaAtivo &l = repo->linhas[0];
    EXPECT_EQ(QStringList({QString::number(l.idPer), QString::number(l.idCmp), l.tipo, l.idAcao, l.acao, l.beneficios,
                           l.rodada, l.rods, l.org}),
              QStringList({"7", "3", "PDJ_7", "5010", "Armadura Arcana", "<BC>|<CA>2|<ALV>0|<S>|", "5", "8", "MAG_10"}));
    EXPECT_EQ(com("BC|"), QStringList{"BC|MAG_10|P|<BC>|<CA>2|<ALV>0|<S>|"});
    EXPECT_EQ(Sessao().vAllAtivos, "MAG_10");
}

// For the user's own part the mark must agree with the test result: <S> with success, <F> with
// failure. A text with neither mark does nothing in both cases, and the message appears solely for
// success with an <F> text.
TEST_F(AplicaAcaoTest, TheTestFlagAndTheSuccessAndFailureMarksGateTheUsersPart)
{
    const QString aviso = "Msg|Você obteve sucesso no teste e o efeito de Lentidão não foi ativo!";
    const struct {
        bool sucesso;
        const char *marca;
        bool aplica;
        bool mensagem;
    } casos[] = {
        {true, "<S>", true, false},   {true, "<F>", false, true},   {true, "", false, false},
        {false, "<S>", false, false}, {false, "<F>", true, false},  {false, "", false, false},
    };
    for (const auto &c : casos) {
        log.clear();
        repo->linhas.clear();
        Sessao().vAllAtivos.clear();
        svc.sucessoTeste = c.sucesso;
        seleciona("5020", "Lentidão", "MAG_20", QStringLiteral("<BC>|<CA>-1|<ALV>0|%1|").arg(c.marca));
        svc.SeparaEnvia();
        const QString caso = QString::number(c.sucesso) + c.marca;
        EXPECT_EQ(repo->linhas.size(), c.aplica ? 1 : 0) << caso.toStdString();
        EXPECT_EQ(com("BC|").size(), c.aplica ? 1 : 0) << caso.toStdString();
        EXPECT_EQ(com("Msg|"), c.mensagem ? QStringList{aviso} : QStringList{}) << caso.toStdString();
    }

    // A failed test applies the failure text in place of the action's; both end empty.
    log.clear();
    repo->linhas.clear();
    Sessao().vAllAtivos.clear();
    svc.sucessoTeste = false;
    seleciona("5020", "Lentidão", "MAG_20", "<BC>|<CA>-1|<ALV>0|<S>|");
    // The two texts carry different values, so the log tells which one ran: -4 shows the failure
    // text, -1 would show the action's.
    Sessao().vFRACASSO = "<BC>|<CA>-4|<ALV>0|<F>|";
    svc.SeparaEnvia();
    EXPECT_EQ(com("BC|"), QStringList{"BC|MAG_20|P|<BC>|<CA>-4|<ALV>0|<F>|"});
    EXPECT_EQ(Sessao().vBENEFICIOS, "");
    EXPECT_EQ(Sessao().vFRACASSO, "");
}

// The word is replaced by the total in any letter case and at every occurrence, so 17 appears
// three times in the text sent. Code 1 keeps the user's own part out of the result.
TEST_F(AplicaAcaoTest, ResistidoInTheTargetsTextIsTheTestTotal)
{
    svc.sucessoTeste = true;
    svc.totalTeste = 17;
    alvos = {{"»", "Beren", "PDJ", "9", "4"}};
    seleciona("5030", "Sono", "MAG_30", "<BC>|<ALV>1|<S>|<CDA>Resistido|<DN>RESISTIDO / resistido|");
    svc.SeparaEnvia();
    EXPECT_EQ(enviados(), QStringList{"PDJ 9: Beren <BC>|<ALV>0|<S>|<CDA>17|<DN>17 / 17|"});
}

// <STS> starts a status and <STO> ends one, and both run although the spell's own origin is
// already active. One row is left because the seeded row of 56 goes and the row of 147 comes; the
// spell adds none.
TEST_F(AplicaAcaoTest, AnOriginAlreadyActiveWritesAndAppliesNothingButItsLinkedStatusesRun)
{
    regras[147] = {"Abalado", "<BC>|<AC>-2|"};
    regras[56] = {"Defesa Total", "<BC>|<CA>4|"};
    svc.sucessoTeste = true;
    Sessao().vAllAtivos = "MAG_40";
    repo->Acrescenta("PDJ_7", "56", "Defesa Total", 1, 9, 3, "AÇA_56", "<BC>|<CA>4|");
    seleciona("5040", "Medo", "MAG_40", "<BC>|<ALV>0|<S>|<STS>147|<STO>56|");
    svc.SeparaEnvia();
    // No row for the spell, no benefits for it; the status starts, the other ends.
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].idAcao, "147");
    // The prefix without a pipe is deliberate: it checks the start and the end together, and their
    // order.
    EXPECT_EQ(com("BC"), QStringList({"BC|AÇA_147|P|<BC>|<AC>-2|", "BC-|AÇA_56|P|<BC>|<CA>4|"}));
    EXPECT_EQ(Sessao().vAllAtivos, "AÇA_147,MAG_40");
    EXPECT_EQ(Sessao().vBENEFICIOS, "");
    // The caller's action stays selected.
    EXPECT_EQ(svc.selecionada.ORG, "MAG_40");
}

// Starting status 147 for the user must not replace the action being sent. The command still names
// 5050 and "Grito", and its text keeps the <STS>147 field with only the target code changed from 2
// to 0.
TEST_F(AplicaAcaoTest, ALinkedStatusOfTheUserDoesNotChangeWhatTheTargetsGet)
{
    regras[147] = {"Abalado", "<BC>|<AC>-2|"};
    svc.sucessoTeste = true;
    alvos = {{"»", "Beren", "PDJ", "9", "4"}};
    seleciona("5050", "Grito", "MAG_50", "<BC>|<ALV>2|<S>|<STS>147|");
    svc.SeparaEnvia();
    ASSERT_EQ(com("Canal|").size(), 1);
    const Canal::TComando c = Canal::TComando::Ler(com("Canal|")[0].section('|', 5));
    EXPECT_EQ(c.Tag("ID"), "5050");
    EXPECT_EQ(c.Tag("NM"), "Grito");
    EXPECT_EQ(c.Tag("BEN"), "<BC>|<ALV>0|<S>|<STS>147|");
}

// Fixes the exact wire format: player characters are addressed by their id, creatures as MST 0,
// and <POS> repeats the target's grid position. <RET> says where an answer goes, here character 7.
// Thorin's id equals the session's character, so his part is applied locally.
TEST_F(AplicaAcaoTest, TheCommandsGoldenTexts)
{
    svc.sucessoTeste = true;
    alvos = {{"»", "Beren", "PDJ", "9", "4"}, {"»", "Ogro", "CRI", "0", "6"}, {"»", "Thorin", "PDJ", "7", "2"}};
    seleciona("5010", "Armadura Arcana", "MAG_10", "<BC>|<CA>2|<ALV>1|<S>|");
    svc.SeparaEnvia();
    // Angle brackets and pipes in the benefit text are escaped, so the text can travel inside a
    // tag of a command that uses the same characters as its own structure.
    const QString ben = "<BEN>&lt;BC&gt;&#124;&lt;CA&gt;2&#124;&lt;ALV&gt;0&#124;&lt;S&gt;&#124;</BEN>";
    EXPECT_EQ(com("Canal|"),
              QStringList({"Canal|E|PDJ|3|9||AÇA|<ID>5010</ID><NM>Armadura Arcana</NM><ALV>Beren</ALV><ATC>Thorin</ATC>" +
                               ben + "<RET>7</RET><POS>4</POS>",
                           "Canal|E|MST|3|0||AÇA|<ID>5010</ID><NM>Armadura Arcana</NM><ALV>Ogro</ALV><ATC>Thorin</ATC>" +
                               ben + "<RET>7</RET><POS>6</POS>"}));
    // The acting character among the targets: its part applied here, once, nothing sent to it.
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].tipo, "PDJ_7");
    EXPECT_EQ(repo->linhas[0].beneficios, "<BC>|<CA>2|<ALV>0|<S>|");
    EXPECT_EQ(com("BC|"), QStringList{"BC|MAG_10|P|<BC>|<CA>2|<ALV>0|<S>|"});

    // From the master's tracker the answer goes back to "MST".
    log.clear();
    Sessao().vPDJ = false;
    Sessao().vID_PER = "0";
    Sessao().OrgPDJ.clear();
    Sessao().CallingFormName = "FrmINI";
    alvos = {{"»", "Beren", "PDJ", "9", "4"}};
    seleciona("5010", "Armadura Arcana", "MAG_10", "<BC>|<CA>2|<ALV>1|<S>|");
    svc.SeparaEnvia();
    EXPECT_EQ(com("Canal|"),
              QStringList{"Canal|E|PDJ|3|9||AÇA|<ID>5010</ID><NM>Armadura Arcana</NM><ALV>Beren</ALV><ATC>Thorin</ATC>" +
                          ben + "<RET>MST</RET><POS>4</POS>"});
}

// V# entries stay with the user and A# entries go to the targets. With code 1 there is no user's
// part, so the acting character ends up with the A# entry alone, as one row and one benefit call.
TEST_F(AplicaAcaoTest, TheActingCharacterAsItsOwnTargetGetsTheTargetsPartOnceAndOthersOneCommandEach)
{
    alvos = {{"»", "Thorin", "PDJ", "7", "2"}, {"»", "Beren", "PDJ", "9", "4"}, {"»", "Ogro", "CRI", "0", "6"}};
    // The user's part is marked V#, the targets' A#: the acting character gets only the latter.
    seleciona("5060", "Bênção", "MAG_60", "<BC>|<ATQ>1V#|<CA>1A#|<ALV>1|<F>|");
    // The -99 makes a wrong use of the failure text visible. The test succeeded, so this text must
    // not be applied, yet it must still be emptied.
    Sessao().vFRACASSO = "<BC>|<PV>-99|<ALV>0|<F>|";
    // Success together with an <F> mark would block a user's own part, but the targets' part goes
    // out all the same, including the share applied locally to Thorin.
    svc.sucessoTeste = true;
    svc.SeparaEnvia();
    EXPECT_EQ(com("Canal|").size(), 2);
    EXPECT_EQ(enviados(), QStringList({"PDJ 9: Beren <BC>|<CA>1A#|<ALV>0|<F>|", "MST 0: Ogro <BC>|<CA>1A#|<ALV>0|<F>|"}));
    EXPECT_EQ(com("BC|"), QStringList{"BC|MAG_60|P|<BC>|<CA>1A#|<ALV>0|<F>|"});
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(Sessao().vBENEFICIOS, "");
    EXPECT_EQ(Sessao().vFRACASSO, "");
}

// A player target needs a whole number as id because the id addresses the command; "9 or 1=1" and
// the empty id are skipped and the names go to the error buffer. Ogro is still reached, since
// creatures are addressed as MST 0 whatever their id cell holds.
TEST_F(AplicaAcaoTest, AGridRowWhoseIdIsNoWholeNumberGetsNothing)
{
    svc.sucessoTeste = true;
    alvos = {{"»", "Beren", "PDJ", "9 or 1=1", "4"}, {"»", "Sem id", "PDJ", "", "5"}, {"»", "Ogro", "CRI", "x", "6"}};
    seleciona("5010", "Armadura Arcana", "MAG_10", "<BC>|<CA>2|<ALV>1|<S>|");
    svc.SeparaEnvia();
    EXPECT_EQ(enviados(), QStringList{"MST 0: Ogro <BC>|<CA>2|<ALV>0|<S>|"});
    EXPECT_EQ(repo->linhas.size(), 0);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("Beren")) << Uteis::ErrorBuffer().toStdString();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("Sem id")) << Uteis::ErrorBuffer().toStdString();
}

TEST_F(AplicaAcaoTest, HostileNamesAndBenefitsRoundTripThroughTheCommand)
{
    // The values imitate the format itself: closing tags, a second <ALV>, entities and an "|AÇA|"
    // header. Without escaping, the target's name would end its field early and reading would give
    // other values.
    const TComandoAca c{"185", "Golpe | <NM>x</NM> & mais", "Orc</ALV><ALV>Beren", "A&B | <ATC>",
                        "<BC>|<PV>-5|<ALV>0|</BEN><ID>1</ID>|AÇA|", "MST", "12"};
    const QString texto = Acoes::ComandoAca(c).Texto();
    // The two pipes left are those around the command's name; pipes inside the fields must have
    // been escaped.
    EXPECT_EQ(texto.count("|"), 2) << texto.toStdString();
    const TComandoAca lido = Acoes::LeAca(Canal::TComando::Ler(texto));
    EXPECT_EQ(QStringList({lido.id, lido.nome, lido.alvo, lido.atacante, lido.beneficios, lido.ret, lido.pos}),
              QStringList({c.id, c.nome, c.alvo, c.atacante, c.beneficios, c.ret, c.pos}));
}

// Killing a combatant sets its hit points to the death threshold of the campaign's rule, keeps the
// maximum after the slash, marks the name as dead and moves it down the order. Rule 0 gives -10.
// The rule 2 cases match -10 less the ability modifier: 14 gives -12 and 9 gives -9. The rule 4
// cases match one below the score: 14 gives -15 and 30 gives -31.
TEST_F(AplicaAcaoTest, DeathOfATrackerCombatantByTheCampaignsDyingRule)
{
    regras[185] = {"Morto", "<BC>|."};
    TGradeFalsa grade;
    EstadoBeneficios().grade = &grade;
    Sessao().vPDJ = false;
    Sessao().vID_PER = "0";
    Sessao().OrgPDJ.clear();
    Sessao().CallingFormName = "FrmINI";
    svc.sucessoTeste = true;
    svc.selecionada.chaveDono = "CRI_31";
    // This is the index of the grid row that belongs to the acting combatant, the same row the
    // loop fills in below.
    svc.idDono = 2;
    const struct {
        int regra, con;
        // A name ending in "(Morrendo)" has that word changed to "(Morto)", other names get the
        // "Morto - " prefix, and a name that already has it is not prefixed twice. An order of 17
        // becomes 17 - 50 = -33 and the grid is sorted; 0 and the non-numeric "x" stay as they
        // are, with no sort.
        const char *nome, *ordem;
        const char *nomeDepois, *pv, *ordemDepois;
        bool ordena;
    } casos[] = {
        {0, 14, "Ogro (Morrendo)", "17", "Ogro (Morto)", "-10/30", "-33", true},
        {1, 14, "Ogro", "17", "Morto - Ogro", "-15/30", "-33", true},
        {2, 14, "Ogro", "0", "Morto - Ogro", "-12/30", "0", false},
        {3, 14, "Morto - Ogro", "17", "Morto - Ogro", "-15/30", "-33", true},
        {4, 14, "Ogro", "x", "Morto - Ogro", "-15/30", "x", false},
        {2, 9, "Ogro", "17", "Morto - Ogro", "-9/30", "-33", true},
        {4, 30, "Ogro", "17", "Morto - Ogro", "-31/30", "-33", true},
    };
    for (const auto &c : casos) {
        log.clear();
        repo->linhas.clear();
        Sessao().vAllAtivos.clear();
        Campanha().vMorrendo = c.regra;
        CriaturaRegras().dadosVida = 5;
        CriaturaRegras().atributos[2] = c.con;
        // A reference, not a copy: the service writes through SetCell into this same row, so the
        // checks after the call see the new cells.
        QStringList &l = grade.linhas[2];
        l[ColunaGrade::Nome] = c.nome;
        l[ColunaGrade::INI] = c.ordem;
        l[ColunaGrade::PV] = "3/30";
        l[ColunaGrade::PVO] = "30";
        l[ColunaGrade::TP] = "CRI";
        l[ColunaGrade::ID] = "31";
        seleciona("185", "Morto", "AÇA_185", "<BC>|<ALV>0|<S>|");
        svc.SeparaEnvia();
        const QString caso = QString::number(c.regra) + "/" + QString::number(c.con) + " " + c.nome;
        EXPECT_EQ(l[ColunaGrade::Nome], c.nomeDepois) << caso.toStdString();
        EXPECT_EQ(l[ColunaGrade::PV], c.pv) << caso.toStdString();
        EXPECT_EQ(l[ColunaGrade::INI], c.ordemDepois) << caso.toStdString();
        EXPECT_EQ(com("Ordena").size(), c.ordena ? 1 : 0) << caso.toStdString();
        // One row, on the combatant of the row, by the master's tracker.
        ASSERT_EQ(repo->linhas.size(), 1) << caso.toStdString();
        EXPECT_EQ(repo->linhas[0].tipo, "CRI_31") << caso.toStdString();
        EXPECT_EQ(repo->linhas[0].idPer, 0) << caso.toStdString();
        EXPECT_EQ(com("Morte").size(), 0) << caso.toStdString();
    }
    // A troop's key is its own; a row id that is no whole number writes no row.
    const struct {
        const char *tp, *id, *tipo;
    } chaves[] = {{"TRP", "Bando_2", "Bando_2"}, {"CRI", "31; drop", ""}};
    for (const auto &k : chaves) {
        repo->linhas.clear();
        Sessao().vAllAtivos.clear();
        grade.linhas[2][ColunaGrade::TP] = k.tp;
        grade.linhas[2][ColunaGrade::ID] = k.id;
        // With the owner key empty, the key has to come from the row's type and id cells. Left at
        // CRI_31, it would hide what this loop varies.
        svc.selecionada.chaveDono = "";
        seleciona("5010", "Armadura Arcana", "MAG_10", "<BC>|<CA>2|<ALV>0|<S>|");
        svc.SeparaEnvia();
        QStringList tipos;
        for (const TLinhaAtivo &r : repo->linhas)
            tipos << r.tipo;
        // An empty expected key means no row at all, so the list must be empty and not hold one
        // empty string.
        EXPECT_EQ(tipos, *k.tipo ? QStringList{k.tipo} : QStringList{}) << k.id;
    }
    // The grid is local to this test and TearDown does not reset this global, so the pointer is
    // cleared before the grid goes away.
    EstadoBeneficios().grade = nullptr;
}

// The same action 185 on a player's sheet takes the other branch: the death routine runs once and
// no grid is sorted, the reverse of the tracker's case.
TEST_F(AplicaAcaoTest, TheSheetCallsItsDeathRoutine)
{
    svc.sucessoTeste = true;
    seleciona("185", "Morto", "AÇA_185", "<BC>|<ALV>0|<S>|");
    svc.SeparaEnvia();
    EXPECT_EQ(com("Morte").size(), 1);
    EXPECT_EQ(com("Ordena").size(), 0);
}

// The sender here is an ordinary user, 44, and the command is still executed, unlike requests
// reserved for the master. The effect's origin comes from the command's id, so the old selection
// MAG_99, which is listed as active, must not make the new effect look like a repeat.
TEST_F(AplicaAcaoTest, AReceivedCommandAppliesToThisCopysOwnerFromAnyMember)
{
    regras[12] = {"Fúria", "<BC>|<FOR>4|<ALV>0|<S>|"};
    svc.selecionada.ORG = "MAG_99"; // left by an earlier action
    Sessao().vAllAtivos = "MAG_99";
    Canal::TDespachante d(QStringLiteral("TFrmFichas.Retorno"));
    TRemetente quem;
    Acoes::RegistraAca(d, [&](const TComandoAca &c, const TRemetente &r) {
        quem = r;
        svc.RecebeAca(c);
    });
    // The <ROD>4 field carries the duration: received in round 5, the effect is stored with 5 + 4
    // = 9.
    const TComandoAca c{"12", "Fúria", "Thorin", "Beren", "<BC>|<FOR>4|<ALV>0|<S>|<ROD>4|", "9", "2"};
    TRemetente jogador;
    jogador.idUsuario = "44";
    jogador.valido = true;
    EXPECT_EQ(d.Despachar(Acoes::ComandoAca(c), jogador), Canal::TDespacho::Executado);
    EXPECT_EQ(quem.idUsuario, "44");
    ASSERT_GE(repo->linhas.size(), 1);
    const TLinhaAtivo &l = repo->linhas[0];
    EXPECT_EQ(QStringList({l.tipo, l.idAcao, l.acao, l.rodada, l.rods, l.org}),
              QStringList({"PDJ_7", "12", "Fúria", "5", "9", "AÇA_12"}));
    EXPECT_EQ(Sessao().vBENEFICIOS, "");
    // A failure effect sent without a test applies too.
    repo->linhas.clear();
    Sessao().vAllAtivos.clear();
    // Calls the receiver directly, without the dispatcher. The <F> text applies although this test
    // never sets the test flag, and id 5070 produces the origin MAG_70, where id 12 produced
    // AÇA_12.
    svc.RecebeAca({"5070", "Teia", "Thorin", "Beren", "<BC>|<DES>-2|<ALV>0|<F>|", "MST", "2"});
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].org, "MAG_70");
}

}

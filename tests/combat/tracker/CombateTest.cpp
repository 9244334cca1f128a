// The combat document behind the tracker grid: restore, write-back, sort into the
// document and removal, on the program's store with the server calls faked.
#include "Combate.h"
#include "LinhaINI.h"

#include "Campanha.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QFile>
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

// Gives an empty string when the golden file can't be opened, and a restore treats an empty
// document as no combat. A test that needs the rows should assert on the text first, as
// RestoreReadsTheGoldenCombat does.
QString goldenCombate(const char *nome)
{
    QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/combat/tracker/golden/") + QLatin1String(nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}

// The "<nada>" default separates a key that is gone from one stored with an empty value, which a
// plain read would show alike.
QString ini(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), secao, chave, QStringLiteral("<nada>"));
}

class CombateTest : public ::testing::Test {
protected:
    TGradeIniciativa grade;
    QString servidor;          // the document as the server holds it
    QStringList enviados, logs;
    int gravacoes = 0, listas = 0, listasAviso = 0;
    bool falhaGrava = false;
    // The process-wide service table as it stood before the test, put back by TearDown.
    TServicosCombate antes;

    void SetUp() override
    {
        // Session, campaign, stores and combat state are globals that outlive a test, so each
        // starts fresh here. Otherwise a round, a counter or rows left by one test would show up
        // in the next.
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Sessao().vID_CMP = QStringLiteral("12");
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ini).limpa();
        EstadoCombate() = TEstadoCombate{};
        antes = ServicosCombate();
        // The lambdas are matched to the fields by position alone, so their order has to follow
        // the struct's declaration. They capture this fixture, which is why TearDown must replace
        // them before the fixture is destroyed.
        ServicosCombate() = TServicosCombate{
            [this] {
                Uteis::Store(Uteis::Doc::Ini).doc.setText(servidor);
                return true;
            },
            [this] {
                // A failed save leaves servidor and gravacoes untouched. The reason is reported
                // twice: with the routine's name in the error buffer and bare in FalhaGravacao, so
                // a test can check which wording reaches the user.
                if (falhaGrava) {
                    Uteis::AppendError(QStringLiteral("Uteis.GravaINI - GravaINI: servidor fora do ar"));
                    Uteis::FalhaGravacao() = QStringLiteral("servidor fora do ar");
                    return false;
                }
                ++gravacoes;
                // The saved text becomes the server's text, so a later Restaura into another grid
                // reads what was really written and not what the first grid holds.
                servidor = Uteis::Store(Uteis::Doc::Ini).doc.text();
                return true;
            },
            [this](const QString &tp, const QString &dest, const QString &grp, const QString &id, const QString &c) {
                // An empty field still takes its place in the join, hence the two spaces in "L GRP
                // 12  |ALL|NEW|", where the id is empty.
                enviados << QStringList{tp, dest, grp, id, c}.join(QLatin1Char(' '));
            },
            [this](const QString &per, const QString &texto) { logs << per + QStringLiteral(" : ") + texto; },
            [this](bool aviso) { ++(aviso ? listasAviso : listas); },
            [] { return true; },
        };
    }
    void TearDown() override
    {
        ServicosCombate() = antes;
        Uteis::Store(Uteis::Doc::Ini).limpa();
        Uteis::ErrorBuffer().clear();
    }
    QStringList nomes() const
    {
        QStringList r;
        // Row 0 is not a combatant, so the names start at row 1.
        for (int i = 1; i < grade.RowCount(); ++i)
            r << grade.Cell(ColunaGrade::Nome, i);
        return r;
    }
};

TEST_F(CombateTest, RestoreReadsTheGoldenCombat)
{
    servidor = goldenCombate("combate.ini");
    ASSERT_FALSE(servidor.isEmpty());
    Sessao().vIniPendente = true;

    const auto r = Combate::Restaura(grade);
    EXPECT_TRUE(r.emCurso);
    EXPECT_EQ(r.linhas, 4) << "the empty INI_03 is skipped and the rows close up";
    EXPECT_EQ(Sessao().vRodada, 4);
    EXPECT_EQ(nomes(), QStringList({"Aria (Jogador Um)", "Orc @ Chefe 100%\r\nvermelho", "Lobo_Lobo_4", "Kobold"}));
    EXPECT_EQ(grade.Cell(ColunaGrade::Ind, 1), QStringLiteral("»"));
    EXPECT_EQ(grade.Cell(ColunaGrade::Imagem, 3), QStringLiteral("img/x.png")) << "a long row keeps its first 44";
    EXPECT_EQ(grade.Cell(ColunaGrade::INI, 4), QStringLiteral("9"));
    EXPECT_EQ(grade.Cell(ColunaGrade::TP, 4), QString()) << "a short row leaves the rest empty";
    EXPECT_EQ(EstadoCombate().contador, 5) << "labels 01 and 04 make the next 05";
    EXPECT_TRUE(Sessao().vIniPendente) << "\"+1\" with modifier 1 is not rolled";
    EXPECT_EQ(ini("Iniciativas", "vRodIni"), QStringLiteral("True"));
    EXPECT_EQ(ini("Geral", "Seguranca"), QStringLiteral("Marcador de Segurança"));
    EXPECT_EQ(enviados, QStringList({"E PDJ 12 31 |RED|"})) << "one |RED| to the restored non-player character";
    EXPECT_EQ(listasAviso, 1);
    EXPECT_EQ(gravacoes, 0) << "restoring saves nothing";
}

// Each case starts with the pending flag set and the round at 0, so an expected true or 0 means
// the restore left it alone. The emptied combat shows this for the round: its Turno=7 is not taken
// over because Personagens is 0. The last case has a row but no Turno, and its round becomes 1.
TEST_F(CombateTest, PendingFlagAndCounterWithoutRows)
{
    struct {
        const char *caso;
        QString doc;
        bool emCurso, pendente;
        int contador, rodada;
    } casos[] = {
        {"no document", "", false, true, 1, 0},
        {"an emptied combat", "[Iniciativas]\r\nPersonagens=0\r\nTurno=7\r\n", false, true, 1, 0},
        {"all rolled, no label digits, no round", "[Iniciativas]\r\nPersonagens=1\r\nINI_01=@Aria@17@@Aria@@PDJ@7@\r\n",
         true, false, 2, 1},
    };
    for (const auto &c : casos) {
        servidor = c.doc;
        Sessao().vIniPendente = true;
        Sessao().vRodada = 0;
        const auto r = Combate::Restaura(grade);
        EXPECT_EQ(r.emCurso, c.emCurso) << c.caso;
        EXPECT_EQ(Sessao().vIniPendente, c.pendente) << c.caso;
        EXPECT_EQ(EstadoCombate().contador, c.contador) << c.caso;
        EXPECT_EQ(Sessao().vRodada, c.rodada) << c.caso;
    }
}

TEST_F(CombateTest, WriteBackRoundTripsAndFlushesTheTurnLog)
{
    servidor = goldenCombate("combate.ini");
    Combate::Restaura(grade);
    // Copied before QrMonstro is filled in, so the comparison at the end of the test fails if that
    // cell is ever written to the document.
    const auto linhas = grade.Linhas();
    grade.SetCell(ColunaGrade::QrMonstro, 3, QStringLiteral("<Reg_0001><ID>4</ID></Reg_0001>"));
    // A pending log text is what makes the save emit a log line; the save then empties it, so that
    // the same text isn't logged again by the next save.
    Sessao().vLogTurno = QStringLiteral("Aria acertou o orc");
    Sessao().vRodada = 5;

    QString erro;
    ASSERT_TRUE(Combate::GravaCombate(grade, &erro)) << erro.toStdString();
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(logs, QStringList({"<MST>Aria (Jogador Um)</MST><PDJ>Aria</PDJ> : Aria acertou o orc"}));
    EXPECT_TRUE(Sessao().vLogTurno.isEmpty());
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));
    EXPECT_EQ(ini("Iniciativas", "Personagens"), QStringLiteral("4"));
    EXPECT_EQ(ini("Iniciativas", "Turno"), QStringLiteral("5"));
    // The restore closed up the rows over the empty INI_03, so the four rows now take INI_01 to
    // INI_04. An entry left at a higher number would be stale data beside them.
    EXPECT_EQ(ini("Iniciativas", "INI_05"), QStringLiteral("<nada>")) << "keys past the rows are deleted";
    EXPECT_EQ(ini("Iniciativas", "INI_09"), QStringLiteral("<nada>"));
    EXPECT_EQ(ini("PDJ", "PDJ_7"), QStringLiteral("<NMU>Aria</NMU><INI>2</INI>")) << "other sections untouched";
    // '@' ends each field of a stored row, so one inside a name is written as %40. The escape sign
    // itself becomes %25 and the line break %0D%0A, which keeps the row on one line; the last '@'
    // expected here is the real separator.
    EXPECT_TRUE(ini("Iniciativas", "INI_02").contains(QStringLiteral("Orc %40 Chefe 100%25%0D%0Avermelho@")));
    EXPECT_TRUE(enviados.filter(QStringLiteral("|ALL|NEW|")).isEmpty());

    TGradeIniciativa outra;
    Combate::Restaura(outra);
    EXPECT_EQ(outra.Linhas(), linhas) << "reopening gives the same rows, the record cache not kept";
    EXPECT_EQ(Sessao().vRodada, 5);
}

TEST_F(CombateTest, EmptyGridTellsThePlayersOnceAndStoresNoRows)
{
    servidor = goldenCombate("combate.ini");
    Combate::Restaura(grade);
    grade.Limpa();
    // The restore has already sent its own |RED| message, which would spoil the exact comparison
    // below.
    enviados.clear();
    ASSERT_TRUE(Combate::GravaCombate(grade));
    EXPECT_EQ(enviados, QStringList({"L GRP 12  |ALL|NEW|"}));
    EXPECT_EQ(ini("Iniciativas", "Personagens"), QStringLiteral("0"));
    EXPECT_EQ(ini("Iniciativas", "INI_01"), QStringLiteral("<nada>"));
    TGradeIniciativa outra;
    EXPECT_FALSE(Combate::Restaura(outra).emCurso);
}

TEST_F(CombateTest, SortWritesTheRowsInTurnOrder)
{
    // Plants a row beyond the two that will be sorted, to prove that writing the sorted rows also
    // removes leftovers.
    Uteis::Store(Uteis::Doc::Ini).doc.setText(QStringLiteral("[Iniciativas]\r\nINI_03=velha@\r\n"));
    QStringList l(ColunaGrade::Total);
    // Added in the wrong order on purpose: 3 comes before 15, and the sort puts the higher
    // initiative first. The list l is reused, so each pass overwrites the same three cells.
    for (const auto &[nome, ini] : {std::pair{"b", "3"}, std::pair{"a", "15"}}) {
        l[ColunaGrade::Nome] = nome;
        l[ColunaGrade::INI] = ini;
        l[ColunaGrade::TP] = QStringLiteral("CRI");
        grade.Acrescenta(l);
    }
    Sessao().vRodada = 2;
    Combate::OrdenaGrid(grade);
    EXPECT_EQ(nomes(), QStringList({"a", "b"}));
    EXPECT_EQ(LinhaINI::Decodifica(ini("Iniciativas", "INI_01")), grade.Linha(1));
    EXPECT_EQ(ini("Iniciativas", "Personagens"), QStringLiteral("2"));
    EXPECT_EQ(ini("Iniciativas", "Turno"), QStringLiteral("2"));
    EXPECT_EQ(ini("Iniciativas", "INI_03"), QStringLiteral("<nada>"));
    EXPECT_EQ(listas, 1);
    EXPECT_EQ(gravacoes, 0) << "the caller saves";
}

TEST_F(CombateTest, RemovalSavesAtOnceAndLowersTheCounter)
{
    // Rebuilds the same four rows for each removal. Both servidor and the store get the base text
    // before EscreveLinhas adds the rows to it, so neither keeps anything from the previous
    // removal.
    auto quatro = [&] {
        grade.Limpa();
        QStringList l(ColunaGrade::Total);
        for (const char *n : {"Aria", "Orc_Orc_3", "Goblin_Goblin_7", "Bran"}) {
            l[ColunaGrade::Nome] = QString::fromLatin1(n);
            grade.Acrescenta(l);
        }
        servidor = QStringLiteral("[Geral]\r\nSeguranca=Marcador de Segurança\r\n");
        Uteis::Store(Uteis::Doc::Ini).doc.setText(servidor);
        Combate::EscreveLinhas(grade);
    };

    quatro();
    // The counter holds the next number to give out, so at 8 the last one given is the 7 of
    // Goblin_Goblin_7. Removing that row takes the counter back to 7, while removing number 3
    // leaves it at 8.
    EstadoCombate().contador = 8;
    ASSERT_TRUE(Combate::RemoveCombatente(grade, 3));
    EXPECT_EQ(EstadoCombate().contador, 7) << "the last numbered creature gives its number back";
    EXPECT_EQ(nomes(), QStringList({"Aria", "Orc_Orc_3", "Bran"}));

    quatro();
    EstadoCombate().contador = 8;
    // The first removal saved as well, so the count restarts to measure this one alone.
    gravacoes = 0;
    ASSERT_TRUE(Combate::RemoveCombatente(grade, 2));
    EXPECT_EQ(EstadoCombate().contador, 8) << "an older number stays taken";
    EXPECT_EQ(nomes(), QStringList({"Aria", "Goblin_Goblin_7", "Bran"}));
    EXPECT_EQ(gravacoes, 1) << "saved at once";
    TGradeIniciativa reaberta;
    Combate::Restaura(reaberta);
    EXPECT_EQ(reaberta.Linhas(), grade.Linhas()) << "the removed one stays out and the last one stays in";

    // Number 0 is the one just below a counter of 1, so giving it back would make the counter 0 if
    // there were no lower limit.
    EstadoCombate().contador = 1;
    grade.Limpa();
    QStringList l(ColunaGrade::Total);
    l[ColunaGrade::Nome] = QStringLiteral("Rato_Rato_0");
    grade.Acrescenta(l);
    ASSERT_TRUE(Combate::RemoveCombatente(grade, 1));
    EXPECT_EQ(EstadoCombate().contador, 1) << "never below 1";
}

TEST_F(CombateTest, FailedRemovalLeavesTheGridAndSaysWhy)
{
    QStringList l(ColunaGrade::Total);
    for (const char *n : {"Aria", "Orc_Orc_3"}) {
        l[ColunaGrade::Nome] = QString::fromLatin1(n);
        grade.Acrescenta(l);
    }
    // With 4 as the next number, a successful removal of Orc_Orc_3 would lower the counter to 3.
    // Finding 4 afterwards shows that the counter changes only once the save has succeeded.
    EstadoCombate().contador = 4;
    // This local copy of the rows hides the fixture's antes, which holds the services.
    const auto antes = grade.Linhas();
    falhaGrava = true;
    QString erro;
    EXPECT_FALSE(Combate::RemoveCombatente(grade, 2, &erro));
    EXPECT_EQ(grade.Linhas(), antes);
    EXPECT_EQ(EstadoCombate().contador, 4);
    EXPECT_TRUE(erro.contains(QStringLiteral("servidor fora do ar"))) << erro.toStdString();
    EXPECT_FALSE(erro.contains(QStringLiteral("GravaINI"))) << "the user is not shown the program's routine names";
    EXPECT_FALSE(Combate::RemoveCombatente(grade, 0)) << "no combatant row selected";
}

TEST_F(CombateTest, ClosingTheCampaignForgetsTheCombat)
{
    Combate::RegistraEstado();
    EstadoCombate().contador = 6;
    // LimpaCamp takes no grid, so this pointer is its way to the rows it has to clear.
    EstadoCombate().grade = &grade;
    grade.Acrescenta(QStringList{"", "Orc"});
    Sessao().vRodada = 3;
    Sessao().vIniPendente = true;
    Sessao().vLogTurno = QStringLiteral("x");
    Uteis::LimpaCamp();
    EXPECT_EQ(EstadoCombate().contador, 1);
    EXPECT_EQ(grade.Combatentes(), 0);
    EXPECT_EQ(Sessao().vRodada, 0);
    EXPECT_FALSE(Sessao().vIniPendente);
    EXPECT_TRUE(Sessao().vLogTurno.isEmpty());
    // The combat state is global and the grid belongs to the fixture, so the pointer would dangle
    // once the test ends.
    EstadoCombate().grade = nullptr;
}

}

// The combat target list against a real tavro-server: the master's tracker grid (a fake)
// becomes the campaign's rows and the target array; a player's copy reads them back; a
// reader never sees part of a list, a failed rebuild keeps the old one, and a copy
// without the grid changes nothing.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Alvos.h"
#include "Beneficio.h"
#include "Beneficios.h"
#include "FrmModulo.h"
#include "Sessao.h"
#include "Trace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

using namespace test;

namespace {

// Checks how Uteis::ListaAlvos turns the initiative grid into rows of campanha.alvos and into the
// array vAlvos(), and how ReadTargets fills that array from the server. Most tests put combatants
// in a GradeFalsa, rebuild, then read the table through the server's own SQL and compare it with
// the array. The grid pointer, the session, the array and the error buffer are global, so one
// process can play master, player or outsider by swapping them, and the set-up and the end of a
// test must put them right. The last test starts its own server with a method set to fail.
std::string s(const QString &t)
{
    return t.toStdString();
}

// The tracker grid: row 0 the titles, 41 text cells a row.
struct GradeFalsa : IGradeIniciativa {
    // Starts with the title row alone, so a row count of 1 means no combatants and the first one
    // added is row 1.
    QVector<QStringList> linhas{QStringList(41)};
    bool porNomes = false;
    int RowCount() const override { return int(linhas.size()); }
    // Reading outside the grid gives an empty string, while SetCell indexes directly and needs a
    // row and column that exist.
    QString Cell(int c, int r) const override { return linhas.value(r).value(c); }
    void SetCell(int c, int r, const QString &t) override { linhas[r][c] = t; }
    bool ListarPorNomes() const override { return porNomes; }

    struct Combatente {
        // The tests fill these by position, so their order matters. Fields left off the end keep
        // their defaults: a combatant is listed unless "N" is given.
        QString nome, desconhecido, tp, id, lado, tendencia, listar = QStringLiteral("S"), rd, bando;
    };
    void poe(const Combatente &c)
    {
        QStringList l(41);
        l[ColunaGrade::Nome] = c.nome;
        l[ColunaGrade::Desconhecido] = c.desconhecido;
        l[ColunaGrade::TP] = c.tp;
        l[ColunaGrade::ID] = c.id;
        l[ColunaGrade::CA] = QStringLiteral("15");
        l[ColunaGrade::Aliados] = c.lado;
        l[ColunaGrade::IdMon] = QStringLiteral("31");
        // Taken before the append, so it equals the row the combatant is about to get: 1 for the
        // first, since the title row is already there.
        l[ColunaGrade::IniRow] = QString::number(linhas.size());
        l[ColunaGrade::Tendencia] = c.tendencia;
        l[ColunaGrade::Fort] = QStringLiteral("4");
        l[ColunaGrade::Ref] = QStringLiteral("2");
        l[ColunaGrade::Von] = QStringLiteral("1");
        l[ColunaGrade::Listar] = c.listar;
        l[ColunaGrade::Bando] = c.bando;
        l[ColunaGrade::RM] = QStringLiteral("0");
        l[ColunaGrade::RD] = c.rd;
        linhas.append(l);
    }
};

class AlvosServidor : public WorldSuite<AlvosServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    GradeFalsa grade;
    QStringList alertas;

    void SetUp() override
    {
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        // The server is shared by the tests of this suite, so the rows of the previous test have
        // to go first.
        world->server.sql("DELETE FROM campanha.alvos");
        clienteservidor::Liga(pasta.path(), world->server.port());
        Uteis::RecriaModulo();
        como(world->mestre, world->tMestre);
        // A plain pointer to a member of this fixture, which is why TearDown clears it before the
        // fixture is gone.
        EstadoBeneficios().grade = &grade;
        LigacoesBeneficio().alerta = [this](const QString &t) { alertas << t; };
    }
    void TearDown() override
    {
        EstadoBeneficios().grade = nullptr;
        LigacoesBeneficio().alerta = {};
        vAlvos().clear();
        clienteservidor::Desliga();
    }

    // Changes who the client acts as, the token together with the user id, and stays in the same
    // campaign. Later calls through Uteis then run as that user.
    static void como(int64_t usuario, const std::string &token)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_CMP = QString::number(world->cmp);
    }
    // The campaign's rows, one "NOME|TIPO|ID_PER|ALI|TEND|RD|GRP" each, in id order.
    static std::string linhas()
    {
        return world->server.scalar("SELECT group_concat(r, ';') FROM (SELECT ID, NOME || '|' || TIPO || '|' ||"
                                    " ID_PER || '|' || ALI || '|' || TEND || '|' || RD || '|' || GRP AS r FROM"
                                    " campanha.alvos WHERE ID_CMP = " + std::to_string(world->cmp) + " ORDER BY ID) t");
    }
    static std::string contagem()
    {
        return world->server.scalar("SELECT count(*) FROM campanha.alvos");
    }
};

}

TEST_F(AlvosServidor, TheGridBecomesTheListAndTheArray)
{
    using C = GradeFalsa::Combatente;
    const QString per1 = QString::number(world->per1);
    // The server gets the unknown name unless listing by names is on or the combatant is an ally.
    // A state such as "Morto - ", "Morrendo - " or "Estável - " becomes "Incapaz - ", even before
    // an unknown name, and a trailing bracket is dropped: "Morto - Orc (sangrando)" gives "Incapaz
    // - Orc". The alignment shrinks to two initials, with or without accents, and to nothing when
    // it is not recognised. A side left empty counts as "I".
    const struct {
        const char *caso;
        bool porNomes;
        C c;
        const char *servidor;          // NOME|TIPO|ID_PER|ALI|TEND|RD|GRP
        // The array follows other rules than the table. Its name is the grid text untouched, or
        // the unknown name when listing by names is off, even for an ally: Bran is "?" here. Its
        // id is filled for monsters as well, where the table has 0: "MON_5" gives 5, "Tropa_2_7"
        // gives 7, and the summoned "Inv_12_3" gives 12.
        const char *nomeArray, *idArray;
    } casos[] = {
        {"living enemy, unknown name", false, {"Orc (ferido)", "Criatura 1", "CRI", "MON_5", "Inimigo", "caotico/mau"},
         "Criatura 1|CRI|0|I|CM||", "Criatura 1", "5"},
        {"dead enemy, unknown name", false, {"Morto - Orc", "Criatura 2", "CRI", "MON_6", "", "Caótico/Mau"},
         "Incapaz - Criatura 2|CRI|0|I|CM||", "Criatura 2", "6"},
        {"dead enemy by name", true, {"Morto - Orc (sangrando)", "Criatura 2", "PDM", "PDM_8", "", "leal/mau"},
         "Incapaz - Orc|PDM|0|I|LM||", "Morto - Orc (sangrando)", "8"},
        {"dying ally, by name anyway", false, {"Morrendo - Bran (0 PV)", "?", "PDJ", "PDJ_" + QString::number(world->per2),
                                               "Aliado", "neutro/bom"},
         "Incapaz - Bran|PDJ|" "%per2%" "|A|NB||", "?", "%per2%"},
        {"stable enemy by name", true, {"Estável - Ogro", "Grande", "TRP", "Tropa_2_7", "", "leal/neutro"},
         "Incapaz - Ogro|TRP|0|I|LN||", "Estável - Ogro", "7"},
        {"summoned ally", false, {"Lobo", "Lobo", "ALI", "Inv_12_3", "Aliado", "neutro/neutro"},
         "Lobo|ALI|12|A|NN||", "Lobo", "12"},
        {"player character", false, {"Aria", "", "PDJ", "PDJ_" + per1, "Aliado", "caotico/bom", "S",
                                     "5/mágica, 10/prata", "Bando 1"},
         "Aria|PDJ|%per1%|A|CB|5/mágica, 10/prata|Bando 1", "", "%per1%"},
        {"name with a comma", true, {"Grum, o Velho", "", "CRI", "MON_9", "", "neutro/mau"},
         "Grum, o Velho|CRI|0|I|NM||", "Grum, o Velho", "9"},
        {"unknown alignment", true, {"Golem", "", "CRI", "MON_4", "", "verdadeiro neutro"}, "Golem|CRI|0|I|||", "Golem",
         "4"},
    };
    // The characters' ids are known only once the server is up, so the expected texts carry marks
    // that are swapped for them here. The search starts over after each swap and ends because
    // digits never form a mark.
    auto troca = [&](std::string t) {
        for (const auto &[marca, id] : {std::pair{"%per1%", world->per1}, std::pair{"%per2%", world->per2}})
            for (size_t i = t.find(marca); i != std::string::npos; i = t.find(marca))
                t.replace(i, std::string(marca).size(), std::to_string(id));
        return t;
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // Assigning to the same object keeps its address, so the global grid pointer set in SetUp
        // stays valid.
        grade = GradeFalsa{};
        grade.porNomes = c.porNomes;
        grade.poe(c.c);
        Uteis::ListaAlvos(false);
        EXPECT_EQ(linhas(), troca(c.servidor));
        // Each pass must leave one target: a rebuild replaces the list and does not add to it.
        // ASSERT also stops the test before the index below.
        ASSERT_EQ(vAlvos().size(), 1);
        const QStringList &a = vAlvos()[0];
        EXPECT_EQ(s(a[ColAlvo::NOME]), c.nomeArray);
        EXPECT_EQ(s(a[ColAlvo::ID_PER]), troca(c.idArray));
        EXPECT_EQ(a[ColAlvo::TIPO], c.c.tp);
        // The array keeps the first letter of the side as it stands in the grid, so an empty side
        // stays empty here although the table says "I".
        EXPECT_EQ(a[ColAlvo::ALI], c.c.lado.left(1));
        EXPECT_EQ(a[ColAlvo::RD], c.c.rd);
        // The group flag is on as soon as the list has a combatant with a group, and each rebuild
        // sets it afresh.
        EXPECT_EQ(vGrupoAlvos(), !c.c.bando.isEmpty());
    }
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().isEmpty()) << s(Uteis::ErrorBuffer());
}

TEST_F(AlvosServidor, UnlistedCombatantsAreLeftOutAndNamedInTheWarning)
{
    using C = GradeFalsa::Combatente;
    grade.poe(C{"Orc 1", "A", "CRI", "MON_1", "", "", "N"});
    grade.poe(C{"Orc 2", "B", "CRI", "MON_2", "", "", "S"});
    Uteis::ListaAlvos(true);
    EXPECT_EQ(linhas(), "B|CRI|0|I|||");
    ASSERT_EQ(vAlvos().size(), 2);
    // An unlisted combatant keeps its place in the array as a row of empty cells, so array index 0
    // still matches grid row 1. The table simply has no row for it.
    EXPECT_EQ(vAlvos()[0], QStringList(ColAlvo::Colunas));
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_EQ(s(alertas[0]), "Orc 1 está definido como NÃO LISTADO como alvo para Rolagens, Magias e Ações.\r"
                             "Para voltar a ser listado clique na última coluna do Grid de iniciativas e a defina como "
                             "\"S\"! ");

    grade.poe(C{"Orc 3", "C", "CRI", "MON_3", "", "", "N"});
    grade.poe(C{"Orc 4", "D", "CRI", "MON_4", "", "", "N"});
    Uteis::ListaAlvos(false);
    // Three are unlisted by now, but with false the rebuild gives no warning, so the count stays
    // at 1.
    EXPECT_EQ(alertas.size(), 1);
    Uteis::ListaAlvos(true);
    ASSERT_EQ(alertas.size(), 2);
    // One name takes the singular text; several are joined with commas and take the plural one.
    EXPECT_EQ(s(alertas[1]), "Orc 1, Orc 3, Orc 4 estão definidos como NÃO LISTADOS como alvos para Rolagens, Magias "
                             "e Ações.\rPara voltarem a serem listados clique na última coluna de cala linha Grid de "
                             "iniciativas e as defina como \"S\"! ");

    // A grid with its title row only empties the list and the array.
    grade = GradeFalsa{};
    Uteis::ListaAlvos(true);
    EXPECT_EQ(contagem(), "0");
    EXPECT_TRUE(vAlvos().isEmpty());
    EXPECT_EQ(alertas.size(), 2);
}

TEST_F(AlvosServidor, APlayersCopyReadsTheListAndItsFields)
{
    using C = GradeFalsa::Combatente;
    grade.porNomes = true;
    // Both are called Orc on purpose and differ in alignment, damage reduction and group, to show
    // which one a lookup by name finds.
    grade.poe(C{"Orc", "", "CRI", "MON_1", "", "leal/mau", "S", "", ""});
    grade.poe(C{"Orc", "", "CRI", "MON_2", "", "caotico/mau", "S", "5/-", "Bando 2"});
    Uteis::ListaAlvos(false);

    // Another copy, a player's, without the grid.
    EstadoBeneficios().grade = nullptr;
    vAlvos().clear();
    como(world->jog1, world->tJog1);
    // Without a grid this call must neither clear the two rows on the server nor fill the array.
    Uteis::ListaAlvos(false);
    EXPECT_EQ(contagem(), "2");
    Uteis::ReadTargets();
    ASSERT_EQ(vAlvos().size(), 2);
    EXPECT_TRUE(vGrupoAlvos());
    // The first row with the name answers: "LM" from the first Orc, not "CM" from the second.
    EXPECT_EQ(s(Uteis::TargetField("Orc", "TEND")), "LM");
    EXPECT_EQ(s(Uteis::TargetField("Orc", "FORT")), s(Uteis::TargetField("Orc", "FRT")));
    EXPECT_EQ(s(Uteis::TargetField("Orc", "FRT")), "4");
    // A field that TargetField does not answer for gives an empty string.
    EXPECT_EQ(s(Uteis::TargetField("Orc", "NOME")), "");
    EXPECT_EQ(s(vAlvos()[1][ColAlvo::RD]), "5/-");
    // Read back from the server the side is "I", although the grid cell was empty: the default was
    // stored when the master's list was written.
    EXPECT_EQ(s(vAlvos()[1][ColAlvo::ALI]), "I");

    // An outsider reads no row of the campaign.
    como(world->outsider, world->tOutsider);
    Uteis::ReadTargets();
    // The read replaces what the player's read had left, so the old targets and the group flag
    // must both be gone.
    EXPECT_TRUE(vAlvos().isEmpty());
    EXPECT_FALSE(vGrupoAlvos());
}

TEST_F(AlvosServidor, AReaderSeesTheOldListOrTheNewOneNeverPartOfOne)
{
    using C = GradeFalsa::Combatente;
    // With lists of 3 and 5, a reader that caught a list half written would count 1, 2 or 4.
    GradeFalsa tres, cinco;
    for (int i = 0; i < 5; ++i) {
        const QString n = QStringLiteral("Orc %1").arg(i);
        if (i < 3)
            tres.poe(C{n, n, "CRI", "MON_1"});
        cinco.poe(C{n, n, "CRI", "MON_1"});
    }
    std::atomic<bool> fim{false};
    std::set<std::string> vistos;
    std::thread leitor([&] {
        // The reader asks the server with its own token and does not go through Uteis, whose
        // session and array belong to the main thread.
        auto jogador = world->as(world->tJog1);
        const std::string cond = "ID_CMP = " + std::to_string(world->cmp);
        for (int n = 0; n < 2000 && !fim; ++n) {
            const std::string t = jogador->ok("Select", {"ID", "alvos", "campanha", cond, ""}).get<std::string>();
            size_t linhas = 0;
            // Counts opening tags only; a closing tag has a slash after the "<" and does not
            // match.
            for (size_t i = t.find("<Reg_"); i != std::string::npos; i = t.find("<Reg_", i + 1))
                ++linhas;
            vistos.insert(std::to_string(linhas));
        }
    });
    for (int n = 0; n < 40; ++n) {
        // The two sizes alternate, so each rebuild after the first replaces a list of the other
        // length.
        EstadoBeneficios().grade = n % 2 ? &tres : &cinco;
        Uteis::ListaAlvos(false);
    }
    fim = true;
    // The set is filled by the reader thread without a lock, so it may be read only after the
    // join.
    leitor.join();
    EXPECT_TRUE(Uteis::ErrorBuffer().isEmpty()) << s(Uteis::ErrorBuffer());
    // "0" is allowed because SetUp empties the table and the reader may ask before the first
    // rebuild is done.
    for (const std::string &v : vistos)
        EXPECT_TRUE(v == "0" || v == "3" || v == "5") << v;
}

TEST_F(AlvosServidor, ACopyWithoutTheGridLeavesTheListAsItWas)
{
    using C = GradeFalsa::Combatente;
    grade.poe(C{"Orc", "Orc", "CRI", "MON_1"});
    Uteis::ListaAlvos(false);
    const std::string antes = linhas();
    EstadoBeneficios().grade = nullptr;
    Uteis::ListaAlvos(true);
    EXPECT_EQ(linhas(), antes);
    // The array of the earlier rebuild stays as well, not only the rows on the server.
    EXPECT_EQ(vAlvos().size(), 1);
}

// A rebuild the server fails keeps the old list, and the error names the caller.
TEST(AlvosServidorFalha, AFailedRebuildKeepsTheOldList)
{
    QTemporaryDir pasta;
    if (CopiaBancoRegras(pasta).isEmpty())
        GTEST_SKIP() << "rules database not built";
    // The failing method is a setting given when the server is created, so this test cannot use
    // the suite's shared one.
    World w("test_fail_method = GravarAlvos\n");
    // Written straight into the table, since the method that would normally save the list is the
    // one set to fail.
    w.server.sql("INSERT INTO campanha.alvos (ID_CMP, NOME, TIPO) VALUES (" + w.s(w.cmp) + ", 'Antigo', 'CRI')");
    clienteservidor::Liga(pasta.path(), w.server.port());
    Uteis::RecriaModulo();
    Sessao().vToken = QString::fromStdString(w.tMestre);
    Sessao().vID_CMP = QString::number(w.cmp);
    GradeFalsa grade;
    grade.poe({"Novo", "Novo", "CRI", "MON_1"});
    EstadoBeneficios().grade = &grade;
    // The error text starts with this name, followed by the routine that failed, so the log shows
    // which action led to it.
    Uteis::ProcAtual() = QStringLiteral("TFrmINI.BtnAtualizarClick");

    Uteis::ListaAlvos(false);
    EXPECT_EQ(w.server.scalar("SELECT group_concat(NOME, ',') FROM campanha.alvos"), "Antigo");
    EXPECT_TRUE(Uteis::ErrorBuffer().startsWith(QStringLiteral("TFrmINI.BtnAtualizarClick - ListaAlvos: ")))
        << s(Uteis::ErrorBuffer());
    // The pointer refers to a local grid, so it is cleared before the test returns. The client
    // disconnects while the server, also local, is still running.
    EstadoBeneficios().grade = nullptr;
    vAlvos().clear();
    clienteservidor::Desliga();
}

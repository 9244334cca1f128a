// A city's save against a real server: the row, the document and, for another user, the
// change log; the name made unique in its world; a save without rights changes nothing.

#include "JogoServidor.h"
#include "World.h"

#include "Campanha.h"
#include "DocumentoCidade.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <gtest/gtest.h>

namespace {

// The server's data outlives a single test, so each test starts by emptying the places table and
// creating its own world row. Tests then act as different users by switching the session.
class CidadeServidorTest : public test::WorldSuite<CidadeServidorTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        test::World &w = *world;
        test::NovaSessaoNoServidor(pasta, w);
        Uteis::CreateStores();
        // The city store and the error buffer are reached through global functions, so what an
        // earlier test left in them would show up in this one.
        Uteis::Store(Uteis::Doc::Cidade).limpa();
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        test::DocumentosNoServidor();
        Como(w.tMestre, w.mestre);
        Sessao().vID_CMP = QString::number(w.cmp);
        // Empties the whole table so that counts and the numbering of repeated names start afresh.
        // It has to run before the insert, whose id becomes the world of each city.
        w.server.sql("DELETE FROM campanha.local");
        mundo = w.server.insert("INSERT INTO campanha.local (ID_CMP, ID_USU, TIPO, NOME, COMUM) VALUES (" + w.s(w.cmp) +
                                ", " + w.s(w.mestre) + ", 'Mundo', 'Oerth', 3)");
    }
    void TearDown() override
    {
        Uteis::SetDocumentStore(nullptr);
        test::DesfazModulo();
    }
    // Token and user id belong together and change together. The campaign in the session is not
    // touched, so a test whose user plays in another one sets vID_CMP itself.
    static void Como(const std::string &token, int64_t id)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(id);
    }
    // A valid new city: id "0" asks for an insert, and dono equal to usuario makes it the owner's
    // own save. The story has commas and single quotes and the longitude a decimal comma, so a
    // mistake in quoting or number reading shows in the saved row.
    Cidade::TSalvar Nova(const QString &nome) const
    {
        Cidade::TSalvar s;
        s.idCidade = QStringLiteral("0");
        s.dono = s.usuario = QString::number(world->mestre);
        s.campanha = QString::number(world->cmp);
        s.idMundo = QString::number(mundo);
        s.cidade.nome = nome;
        s.cidade.geral.insert(QStringLiteral("Tipo"), QStringLiteral("Aldeia"));
        s.cidade.geral.insert(QStringLiteral("População"), QStringLiteral("500"));
        s.cidade.geral.insert(QStringLiteral("Compartilhamento"), QStringLiteral("Sim - E Todos podem Alterar"));
        s.comum = 3;
        s.longitude = QStringLiteral("12,5");
        s.historia = QStringLiteral("Fundada, dizem, por 'piratas'");
        return s;
    }
    static std::string Db(const std::string &sql) { return world->server.scalar(sql); }

    QTemporaryDir pasta;
    int64_t mundo = 0;
};

}

TEST_F(CidadeServidorTest, ANewCitySavedTwiceIsInsertedThenUpdated)
{
    Cidade::TSalvar s = Nova(QStringLiteral("Porto"));
    const Cidade::TSalva a = Cidade::Salvar(s);
    ASSERT_TRUE(a.ok) << a.erro.toStdString();
    const std::string id = a.idCidade.toStdString();
    // Joining the columns with bars checks five of them in one query. RESUMO receives the city's
    // Tipo, here Aldeia.
    EXPECT_EQ(Db("SELECT ID_CMP || '|' || ID_MUN || '|' || TIPO || '|' || COMUM || '|' || RESUMO FROM campanha.local"
                 " WHERE ID = " + id),
              world->s(world->cmp) + "|" + world->s(mundo) + "|Cidade|3|Aldeia");
    EXPECT_EQ(Db("SELECT DESCRICAO FROM campanha.local WHERE ID = " + id),
              "<HST>Fundada, dizem, por 'piratas'</HST><LEG></LEG>");
    // "12,5" must be stored as the number 12.5. Multiplied by 10 and cast it becomes 125, which
    // avoids comparing a fraction as text.
    EXPECT_EQ(Db("SELECT CAST(LONGITUDE * 10 AS INTEGER) FROM campanha.local WHERE ID = " + id), "125");
    // The id from the first answer turns the second save into an update. Left at "0" it would
    // insert another row, and the count below would be 2.
    s.idCidade = a.idCidade;
    s.cidade.geral[QStringLiteral("População")] = QStringLiteral("700");
    ASSERT_TRUE(Cidade::Salvar(s).ok);
    EXPECT_EQ(Db("SELECT COUNT(*) FROM campanha.local WHERE TIPO = 'Cidade'"), "1");
    EXPECT_NE(Db("SELECT CONFIG FROM campanha.local WHERE ID = " + id).find("População=700"), std::string::npos);
    // The dash stands for a null LOGS, so it differs from a log that was written but is empty.
    EXPECT_EQ(Db("SELECT COALESCE(LOGS, '-') FROM campanha.local WHERE ID = " + id), "-") << "the owner logs nothing";
}

TEST_F(CidadeServidorTest, ANameAnotherPlaceOfTheWorldHoldsTakesItsNumberAtSave)
{
    ASSERT_TRUE(Cidade::Salvar(Nova(QStringLiteral("Porto"))).ok);
    // Still id "0", so this is a second city and the name clashes. The caller must take the final
    // name from the answer, since the one sent may not be the one stored.
    const Cidade::TSalva b = Cidade::Salvar(Nova(QStringLiteral("Porto")));
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.nome, "Porto_1");
    EXPECT_EQ(Cidade::Salvar(Nova(QStringLiteral("Porto"))).nome, "Porto_2");
    // Saving a city again under its own name keeps it.
    Cidade::TSalvar s = Nova(QStringLiteral("Porto_1"));
    // With the city's own id, the row that already holds Porto_1 is the one being saved and does
    // not count as a clash.
    s.idCidade = b.idCidade;
    EXPECT_EQ(Cidade::Salvar(s).nome, "Porto_1");
    // The inner query sorts by ID so that the names join in order of creation. Three names also
    // show that the last save added no row.
    EXPECT_EQ(Db("SELECT group_concat(NOME, ',') FROM (SELECT ID, NOME FROM campanha.local WHERE TIPO = 'Cidade' ORDER BY ID) t"),
              "Porto,Porto_1,Porto_2");
}

TEST_F(CidadeServidorTest, AnotherUsersSaveLogsOnlyWhatChangedAndOneWithoutRightsChangesNothing)
{
    const Cidade::TSalva a = Cidade::Salvar(Nova(QStringLiteral("Porto")));
    ASSERT_TRUE(a.ok);
    const std::string id = a.idCidade.toStdString();
    // The outsider loads the shared city for his own campaign and changes one field.
    Como(world->tOutsider, world->outsider);
    Sessao().vID_CMP = QString::number(world->otherCmp);
    // Loads the city into the store that Cidade::Le reads below, so it has to come first.
    ASSERT_TRUE(Uteis::LerLocal(a.idCidade, QStringLiteral("Cidade")));
    Cidade::TSalvar s;
    s.idCidade = a.idCidade;
    s.dono = QString::number(world->mestre);
    s.usuario = QString::number(world->outsider);
    s.campanha = QString::number(world->otherCmp);
    s.idMundo = QString::number(mundo);
    s.cidade = Cidade::Le(Uteis::Store(Uteis::Doc::Cidade), 3);
    // The story travels outside s.cidade and starts empty, so the saved text is given again to
    // keep this save free of changes.
    s.historia = QStringLiteral("Fundada, dizem, por 'piratas'");
    ASSERT_TRUE(Cidade::Salvar(s).ok) << "unchanged";
    EXPECT_EQ(Db("SELECT COALESCE(LOGS, '-') FROM campanha.local WHERE ID = " + id), "-");
    s.cidade.geral[QStringLiteral("População")] = QStringLiteral("900");
    const Cidade::TSalva b = Cidade::Salvar(s);
    ASSERT_TRUE(b.ok) << b.erro.toStdString();
    const std::string log = Db("SELECT LOGS FROM campanha.local WHERE ID = " + id);
    // The first 19 characters are left out of the comparison, and substr throws if the log is
    // shorter. The rest must name only the population, the one field that differs.
    EXPECT_EQ(log.substr(19), " Usuário: " + world->s(world->outsider) + "| População de 500 para 900 | \r") << log;
    // The saver's campaign was sent in s.campanha, but the city stays in the campaign it was
    // created in.
    EXPECT_EQ(Db("SELECT ID_CMP FROM campanha.local WHERE ID = " + id), world->s(world->cmp));

    // Shared only for reading: the player's save is refused and nothing changes.
    world->server.sql("UPDATE campanha.local SET COMUM = 1 WHERE ID = " + id);
    // A null LOGS would make the whole joined text null, hence the COALESCE. The same three
    // columns are read again after the refused save.
    const std::string antes = Db("SELECT CONFIG || COALESCE(LOGS,'') || RESUMO FROM campanha.local WHERE ID = " + id);
    Como(world->tJog1, world->jog1);
    Sessao().vID_CMP = QString::number(world->cmp);
    // Read again after COMUM changed, so that the player starts from the city as it is now shared;
    // Cidade::Le is given 1 to match.
    ASSERT_TRUE(Uteis::LerLocal(a.idCidade, QStringLiteral("Cidade")));
    s.usuario = QString::number(world->jog1);
    s.cidade = Cidade::Le(Uteis::Store(Uteis::Doc::Cidade), 1);
    // Tipo is stored both in the document and in RESUMO, so even a partly applied save would show
    // in the comparison.
    s.cidade.geral[QStringLiteral("Tipo")] = QStringLiteral("Vila Grande");
    EXPECT_FALSE(Cidade::Salvar(s).ok);
    EXPECT_EQ(Db("SELECT CONFIG || COALESCE(LOGS,'') || RESUMO FROM campanha.local WHERE ID = " + id), antes);
}

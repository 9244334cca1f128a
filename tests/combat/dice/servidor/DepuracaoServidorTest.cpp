// The roll debug log stored by a real tavro-server: one row per upload, under the
// signed-in caller's name, cut to its tail, only for the forms the server knows, and
// readable by nobody through the query methods.
#include "World.h"
#include "JogoServidor.h"

#include "Consulta.h"
#include "Depuracao.h"
#include "FrmModulo.h"
#include "Sessao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

class DepuracaoServidor : public WorldSuite<DepuracaoServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;

    void SetUp() override
    {
        world->server.sql("DELETE FROM logins.debug");
        NovaSessaoNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Uteis::TestDebugText().clear();
    }
    void TearDown() override
    {
        DesfazModulo();
        Uteis::TestDebugText().clear();
    }
    static std::string linhas() { return world->server.scalar("SELECT count(*) FROM logins.debug"); }
    // The account's name as the server keeps it in logins.usuario.
    static std::string nome(int64_t usuario)
    {
        return world->server.scalar("SELECT USUARIO FROM logins.usuario WHERE ID = " + std::to_string(usuario));
    }
    static std::string ultima(const char *coluna)
    {
        return world->server.scalar(std::string("SELECT ") + coluna + " FROM logins.debug ORDER BY ID DESC LIMIT 1");
    }
};

}

TEST_F(DepuracaoServidor, TheTestFormsTwoSnapshotsAreStoredAsOneRowUnderTheCaller)
{
    Depuracao::TEstadoTeste e;
    e.TstTit = QStringLiteral("Teste de Ouvir");
    Uteis::TestDebugText() += Depuracao::TextoTeste(e);
    // A command the roll sent lands between the two snapshots.
    Uteis::TestDebugText() += QStringLiteral("CallBack: TP: E DEST: MST ID_GRP: 7 ID_DEST: 0\r");
    e.TstRes = 17;
    Uteis::TestDebugText() += Depuracao::TextoTeste(e);

    EXPECT_EQ(Depuracao::EnviaLog(QStringLiteral("Teste")), QString());
    EXPECT_TRUE(Uteis::TestDebugText().isEmpty());
    ASSERT_EQ(linhas(), "1");
    EXPECT_EQ(ultima("FORM"), "Teste");
    EXPECT_EQ(ultima("USUARIO"), nome(world->jog1));
    const QString texto = QString::fromStdString(ultima("DESCRICAO"));
    EXPECT_EQ(texto.count(QStringLiteral("Componentes:")), 2);
    const auto antes = texto.indexOf(QStringLiteral("\rTstRes:-99\r"));
    const auto depois = texto.indexOf(QStringLiteral("\rTstRes:17\r"));
    EXPECT_GE(antes, 0);
    EXPECT_GT(depois, texto.indexOf(QStringLiteral("CallBack: TP:")));
    EXPECT_GT(depois, antes);

    // An empty log sends nothing.
    EXPECT_EQ(Depuracao::EnviaLog(QStringLiteral("Rolagens")), QString());
    EXPECT_EQ(linhas(), "1");
}

TEST_F(DepuracaoServidor, TheServerNamesTheCallerAndCutsTheTail)
{
    auto jog2 = world->as(world->tJog2);
    const std::string cauda = "FIM-DO-LOG";
    const std::string longo = "é" + std::string(70000, 'x') + cauda;
    const int64_t id = jog2->ok("EnviarLog", {longo, "Rolagens"}).get<int64_t>();
    EXPECT_GT(id, 0);
    EXPECT_EQ(ultima("USUARIO"), nome(world->jog2));
    EXPECT_EQ(ultima("FORM"), "Rolagens");
    std::string guardado = ultima("DESCRICAO");
    EXPECT_EQ(guardado.size(), 65500u);
    EXPECT_EQ(guardado.substr(guardado.size() - cauda.size()), cauda);

    // A cut that would fall inside a character starts on the next whole one.
    std::string euros;
    for (int i = 0; i < 30000; ++i)
        euros += "€";
    jog2->ok("EnviarLog", {euros, "Teste"});
    guardado = ultima("DESCRICAO");
    EXPECT_EQ(guardado.size(), 65499u);
    EXPECT_EQ(QString::fromUtf8(guardado.data(), qsizetype(guardado.size())).toUtf8().toStdString(), guardado);

    // Without the form it is a plain trace, as the problem-report form sends it.
    jog2->ok("EnviarLog", {"rastro"});
    EXPECT_EQ(ultima("FORM"), "Log");
    EXPECT_EQ(ultima("USUARIO"), nome(world->jog2));
}

TEST_F(DepuracaoServidor, RefusalsWriteNothing)
{
    auto jog1 = world->as(world->tJog1);
    struct Caso {
        const char *nome;
        json params;
    };
    const Caso casos[] = {
        {"unknown form", {"texto", "Fichas"}},
        {"form in other case", {"texto", "rolagens"}},
        {"empty form", {"texto", ""}},
        {"a user name beside the form", {"texto", "Teste", "Mestre"}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(jog1->call("EnviarLog", c.params).status, 400) << c.nome;
    HttpClient anon(world->server.port());
    EXPECT_EQ(callMethod(anon, "EnviarLog", {"texto", "Teste"}).status, 401);
    EXPECT_EQ(linhas(), "0");

    // Through the client the refusal comes back as the server's words and the log is gone.
    Uteis::TestDebugText() = QStringLiteral("x\r");
    EXPECT_FALSE(Depuracao::EnviaLog(QStringLiteral("Outro")).isEmpty());
    EXPECT_TRUE(Uteis::TestDebugText().isEmpty());
    EXPECT_EQ(linhas(), "0");
}

TEST_F(DepuracaoServidor, NobodyReadsTheRowsThroughTheQueryMethods)
{
    world->as(world->tJog1)->ok("EnviarLog", {"segredo", "Teste"});
    ASSERT_EQ(linhas(), "1");
    for (const std::string *token : {&world->tJog1, &world->tJog2, &world->tMestre}) {
        const auto r = world->as(*token)->call("Select", {"DESCRICAO", "debug", "logins", "", ""});
        EXPECT_NE(r.status, 200) << r.body;
        EXPECT_EQ(r.body.find("segredo"), std::string::npos);
    }
}

TEST_F(DepuracaoServidor, TheEndOfARollStoresOnlyWhatWasAskedFor)
{
    // Neither tracing nor the hidden box: no row, and the log is emptied.
    Uteis::TestDebugText() = QStringLiteral("resto\r");
    EXPECT_EQ(Depuracao::Grava(QStringLiteral("Teste"), false, false), QString());
    EXPECT_TRUE(Uteis::TestDebugText().isEmpty());
    EXPECT_EQ(linhas(), "0");

    for (const auto &[caixa, rastreio] : {std::pair{true, false}, std::pair{false, true}}) {
        Uteis::TestDebugText() = QStringLiteral("pedido\r");
        EXPECT_EQ(Depuracao::Grava(QStringLiteral("Teste"), caixa, rastreio), QString());
        EXPECT_TRUE(Uteis::TestDebugText().isEmpty());
    }
    EXPECT_EQ(linhas(), "2");
}

// The detailed page's cache and the back page's money against a real tavro-server: the
// first page stores its detail body in DETALHES, the next ones append it without asking
// the rules again, a saved level or an empty column builds it anew, a hostile stored body
// shows none of its markup, and another player neither reads nor writes the column.
#include "World.h"

#include "ClienteServidor.h"
#include "Conexao.h"
#include "Detalhe.h"
#include "IniStore.h"
#include "Sessao.h"
#include "Tags.h"
#include "Verso.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Builds the detailed page and the back page's sums for player one's character over a live
// server's rows. Three places carry a detail body from one build to the next: the DETALHES column,
// the process-wide Detalhe::Cache() and the NotMontDet flag in the fixture's store. The tests
// change one or more of them, build again with Pagina(), and then look at the HTML, at the logged
// rule queries and at the column as Guardado() reads it. SetUp brings all three to a known start,
// and Entra() switches the player without changing the character.
class DetalhesServidor : public WorldSuite<DetalhesServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    IniStore store;
    QStringList consultas, pedidosNome;

    void SetUp() override
    {
        // The world is static and its rows outlast a test, so whatever an earlier one inserted or
        // stored is cleared before the new rows go in.
        world->server.sql("DELETE FROM campanha.itens");
        world->server.sql("DELETE FROM comum.caracteristicas");
        world->server.sql("UPDATE campanha.personagem SET DETALHES = NULL");
        // The doubled quote is SQL's escape: the row holds O'Neil, spelt as in the sheet loaded
        // below, so the description can be found by that name.
        world->server.sql("INSERT INTO comum.caracteristicas (CARACTERISTICA, TIPO, COMUM, DESCRICAO) VALUES "
                          "('O''Neil Corajoso', 0, 1, 'Não foge de uma luta.')");
        // Liga() replaces the whole session with a blank one, so the login and the theme have to
        // be set after it.
        clienteservidor::Liga(pasta.path(), world->server.port());
        Uteis::RecriaModulo();
        Entra(world->tJog1, world->jog1);
        Sessao().vTema = 0;
        store.carrega(QStringLiteral("personagem"), QStringLiteral("FICHA"), world->per1,
                      QStringLiteral("[Persona]\nCarcact01=O'Neil Corajoso\n[Imprimir]\nClasses=Guerreiro 1\n"));
        // The cache outlives the fixture. A body left in it could answer the first build, which is
        // meant to start from the rules.
        Detalhe::Cache() = Detalhe::TCache();
    }
    void TearDown() override
    {
        Detalhe::Cache() = Detalhe::TCache();
        clienteservidor::Desliga();
    }

    void Entra(const std::string &token, int64_t usuario)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        // The character stays player one's whoever logs in, which is what lets player two be
        // pointed at a row that is not his.
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vID_PER = QString::number(world->per1);
    }

    // The server's rows; the rules' names from a fake that counts what it is asked.
    TFontesPaginas Fontes()
    {
        TFontesPaginas f = Verso::FontesServidor();
        // The original function is copied out first; a wrapper that called f.Consulta itself would
        // call itself without end.
        const auto consulta = f.Consulta;
        f.Consulta = [this, consulta](const QString &b, const QString &t, const QString &c, const QString &w,
                                      const QString &l) {
            consultas << t;
            return consulta(b, t, c, w, l);
        };
        f.Nome = [this](const QString &tabela, const QString &campo, qint64 id) {
            pedidosNome << tabela + QLatin1Char('.') + campo;
            return tabela == QLatin1String("talentos") ? QStringLiteral("Escolha uma arma.") : QStringLiteral("Nome");
        };
        // Reports the sheet as saved without sending it, so a change to NotMontDet is seen in the
        // fixture's store and not on the server.
        f.GravaFicha = [] { return true; };
        return f;
    }

    QString Pagina()
    {
        TMotorDetalhe m;
        m.idPersonagem = world->per1;
        m.nome = QStringLiteral("Aria");
        m.caracteristicas = 1;
        QStringList t(ColTalento::Colunas);
        t[ColTalento::Id] = QStringLiteral("5");
        t[ColTalento::Texto] = QStringLiteral("Foco em Arma");
        // Row 0 is left blank and the feat sits in row 1, the same layout as the item grid, where
        // rows are also read from 1.
        m.talentos = {QStringList(ColTalento::Colunas), t};
        TPaginaDetalhe p(TFicha(store), m, Fontes());
        // The six steps run in order before Conclui(), and the HTML is taken last. A new motor and
        // page are made on each call, so nothing is carried over inside them.
        for (int n = 1; n <= 6; ++n)
            p.Etapa(n);
        p.Conclui();
        return p.Html();
    }
    std::string Guardado() const
    {
        // Reads the database directly, whichever player is logged in. COALESCE turns a NULL column
        // into '#', which keeps it apart from an empty string.
        return world->server.scalar("SELECT COALESCE(DETALHES, '#') FROM campanha.personagem WHERE ID = " +
                                    world->s(world->per1));
    }
    QString NotMontDet() { return TFicha(store).Texto(QStringLiteral("Imprimir"), QStringLiteral("NotMontDet")); }
};

}

TEST_F(DetalhesServidor, TheFirstPageStoresTheBodyAndTheNextOnesReuseIt)
{
    const QString primeira = Pagina();
    // The apostrophe from the sheet comes out as an HTML entity, so the name is escaped on its way
    // into the page.
    EXPECT_TRUE(primeira.contains(QStringLiteral("O&#39;Neil Corajoso:")));
    EXPECT_TRUE(primeira.contains(QStringLiteral("Não foge de uma luta.")));
    EXPECT_NE(Guardado().find("Não foge de uma luta."), std::string::npos);
    // The column holds the detail body and not the whole page: this label must stay out of what is
    // stored.
    EXPECT_EQ(Guardado().find("Base de Ataque:"), std::string::npos);
    EXPECT_EQ(NotMontDet(), QStringLiteral("True"));
    // The store went through: nothing about it in the error buffer.
    EXPECT_FALSE(Uteis::ErrorBuffer().contains(QStringLiteral("detalhes"), Qt::CaseInsensitive))
        << Uteis::ErrorBuffer().toStdString();

    // The same session: the body from memory, the rules not asked for it.
    consultas.clear();
    // Both logs are emptied so that whatever they hold afterwards was asked by the second build
    // alone.
    pedidosNome.clear();
    const QString segunda = Pagina();
    EXPECT_FALSE(consultas.contains(QStringLiteral("caracteristicas")));
    EXPECT_FALSE(pedidosNome.contains(QStringLiteral("talentos.DESCRICAO")));
    // Exactly one copy: the cached body is appended once, and not on top of a rebuilt one.
    EXPECT_EQ(segunda.count(QStringLiteral("Não foge de uma luta.")), 1);

    // A later session: the body read back from the server.
    Detalhe::Cache() = Detalhe::TCache();
    // The memory cache is gone but the flag in the store is still "True", so the column is the one
    // place left to take the body from.
    consultas.clear();
    const QString terceira = Pagina();
    EXPECT_FALSE(consultas.contains(QStringLiteral("caracteristicas")));
    EXPECT_EQ(terceira.count(QStringLiteral("Não foge de uma luta.")), 1);
    EXPECT_EQ(terceira.count(QStringLiteral("Escolha uma arma.")), 1);
}

TEST_F(DetalhesServidor, ASavedLevelOrAnEmptyColumnBuildsTheBodyAgain)
{
    Pagina();
    // With the rules text changed, an old body can be told from a rebuilt one by its wording.
    world->server.sql("UPDATE comum.caracteristicas SET DESCRICAO = 'Agora mais corajoso.'");
    // The levels form's save.
    TFicha(store).SetTexto(QStringLiteral("Imprimir"), QStringLiteral("NotMontDet"), QStringLiteral("False"));
    // Memory and column both still hold the old text here; the "False" flag has to win over the
    // two of them.
    const QString depois = Pagina();
    EXPECT_TRUE(depois.contains(QStringLiteral("Agora mais corajoso.")));
    EXPECT_NE(Guardado().find("Agora mais corajoso."), std::string::npos);

    // Now the flag is left as the last build set it, and the empty column by itself must cause the
    // rebuild.
    world->server.sql("UPDATE campanha.personagem SET DETALHES = '' WHERE ID = " + world->s(world->per1));
    Detalhe::Cache() = Detalhe::TCache();
    consultas.clear();
    const QString vazio = Pagina();
    EXPECT_TRUE(consultas.contains(QStringLiteral("caracteristicas")));
    EXPECT_TRUE(vazio.contains(QStringLiteral("Agora mais corajoso.")));
    EXPECT_NE(Guardado().find("Agora mais corajoso."), std::string::npos);
}

TEST_F(DetalhesServidor, AHostileStoredBodyShowsNoneOfItsMarkup)
{
    // No page has been built in this test, so the flag is set by hand to make Pagina() take the
    // column's text.
    TFicha(store).SetTexto(QStringLiteral("Imprimir"), QStringLiteral("NotMontDet"), QStringLiteral("True"));
    // Written by someone with the right to the row, through the gate, as any text.
    world->as(world->tMestre)
        ->ok("Gravar", {"campanha", "personagem", world->s(world->per1), nlohmann::json::array({"DETALHES"}),
                        nlohmann::json::array({"<p class=MsoNormal onclick=\"x()\">Oi<script>alert(1)</script>"
                                               "<a href=\"lnk:ABRIR|1\">aqui</a><img src=\"http://mal.example/a.png\">"
                                               "</p>"})});
    const QString html = Pagina();
    EXPECT_FALSE(html.contains(QStringLiteral("<script")));
    EXPECT_FALSE(html.contains(QStringLiteral("lnk:")));
    EXPECT_FALSE(html.contains(QStringLiteral("<img")));
    EXPECT_FALSE(html.contains(QStringLiteral("onclick")));
    // The plain text has to survive, which shows that the body was filtered and not simply
    // dropped.
    EXPECT_TRUE(html.contains(QStringLiteral("Oi")));
}

TEST_F(DetalhesServidor, AnotherPlayerNeitherReadsNorWritesTheColumn)
{
    Pagina();
    const std::string antes = Guardado();
    Entra(world->tJog2, world->jog2);
    const TFontesPaginas f = Verso::FontesServidor();
    QString lido;
    // A refusal may come as an exception or as an empty result. Both pass, because lido keeps its
    // empty value when the call throws; gravou works the same way below.
    try {
        lido = f.LeDetalhes(world->per1);
    } catch (const std::exception &) {
    }
    EXPECT_TRUE(lido.isEmpty()) << lido.toStdString();
    bool gravou = false;
    try {
        gravou = f.GravaDetalhes(world->per1, QStringLiteral("<p>trocado</p>"));
    } catch (const std::exception &) {
    }
    EXPECT_FALSE(gravou);
    EXPECT_EQ(Guardado(), antes);

    // The page of a character he cannot write reports it and trusts no cache.
    Detalhe::Cache() = Detalhe::TCache();
    // Emptied so that a message about "detalhes" found below can come from this build only.
    Uteis::ErrorBuffer().clear();
    TFicha(store).SetTexto(QStringLiteral("Imprimir"), QStringLiteral("NotMontDet"), QStringLiteral("False"));
    Pagina();
    // The save was refused, so the flag must stay "False"; "True" would make the next page rely on
    // a body that was not stored.
    EXPECT_EQ(NotMontDet(), QStringLiteral("False"));
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("detalhes"), Qt::CaseInsensitive));
    EXPECT_EQ(Guardado(), antes);
}

TEST_F(DetalhesServidor, TheBackPagesMoneySums)
{
    // With no rows the first pair still exists and reads zero, with a decimal comma and three
    // places.
    EXPECT_EQ(Verso::Recursos(world->per1, Verso::FontesServidor()).value(0).second, QStringLiteral("0,000PO"));
    const auto item = [](int idItem, double valor, const char *soma, const char *origem, int64_t per) {
        world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, ATUAL, VALOR, SOMA, ORIGEM) VALUES (" +
                          std::to_string(per) + ", " + world->s(world->cmp) + ", " + std::to_string(idItem) +
                          ", 'x', 1, " + std::to_string(valor) + ", '" + soma + "', '" + origem + "')");
    };
    item(1, 500, "E", "D", world->per1);
    item(2, 120, "E", "V", world->per1);
    item(3, 200, "S", "C", world->per1);
    // Another character's row with a large value: if the sums took it in, RECI would read 10499
    // instead of 500.
    item(3, 9999, "E", "D", world->per2);
    QMap<QString, QString> v;
    for (const auto &[tag, valor] : Verso::Recursos(world->per1, Verso::FontesServidor()))
        v[tag] = valor;
    // Rows marked E add and rows marked S subtract: 500 + 120 - 200 = 420. RECS is the S row's
    // 200, RECI the D row's 500 and RECV the V row's 120.
    EXPECT_EQ(v["RECA"], QStringLiteral("420,000PO"));
    EXPECT_EQ(v["RECS"], QStringLiteral("200,000PO"));
    EXPECT_EQ(v["RECI"], QStringLiteral("500,000PO"));
    EXPECT_EQ(v["RECV"], QStringLiteral("120,000PO"));
    EXPECT_EQ(v["RECE"], QStringLiteral("500,000PO"));
}

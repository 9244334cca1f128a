// The attack computation's effect rows against a real tavro-server: a player may read
// the effects of the other characters of his campaign, and none of them reaches his
// character's attack; his own does.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "CalculaAtaque.h"
#include "Beneficios.h"
#include "EstadoPersonagem.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

class AtaquesServidor : public WorldSuite<AtaquesServidor> {
public:
    static inline const std::string kSettings;

protected:
    bool ligado = false;

    void TearDown() override
    {
        if (ligado)
            clienteservidor::Desliga();
    }
    static std::string w(int64_t id) { return std::to_string(id); }
};

}

TEST_F(AtaquesServidor, AnotherCharactersEffectNeverReachesTheAttack)
{
    QTemporaryDir pasta;
    if (CopiaBancoRegras(pasta).isEmpty())
        GTEST_SKIP() << "rules database not built";
    auto &srv = world->server;
    const std::string a = w(world->cmp), p1 = w(world->per1), p2 = w(world->per2);
    srv.sql("DELETE FROM campanha.ativos");
    // ACAO, owner, benefits: the other character's is keen and bigger.
    srv.insert("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO, ORG, ACAO, BENEFICIOS) VALUES (" + a + ", " + p1 +
               ", 'PDJ_" + p1 + "', 'MAG_1', 'Bênção', '<BC>|<TPA>ALL|<BTP>9|<AC>1|')");
    srv.insert("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO, ORG, ACAO, BENEFICIOS) VALUES (" + a + ", " + p2 +
               ", 'PDJ_" + p2 + "', 'MAG_2', 'Arma Mágica Alheia', '<BC>|<TPA>ALL|<MDC>|<ACD>|<BTP>9|<AC>5|')");

    clienteservidor::Liga(pasta.path(), srv.port());
    ligado = true;
    Uteis::RecriaModulo();
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    Sessao().vID_PER = QString::fromStdString(p1);
    Sessao().vID_CMP = QString::fromStdString(a);

    // Player one may read both rows: the owner key of the computation's read is what
    // keeps the second one out.
    const std::string todas = world->as(world->tJog1)->ok("Select", {"ORG", "ativos", "campanha", "", ""}).get<std::string>();
    ASSERT_NE(todas.find("MAG_2"), std::string::npos);

    // The own effect's conditional row, as the recalculation stores it.
    Uteis::SetBEN("<AC>", "1", "BC", "MOR", "1", "P", "MAG_1", QString::fromStdString("PDJ_" + p1), 0);

    TEntradaAtaque e;
    e.item = QStringLiteral("Ataque Desarmado");
    e.linha = QStringList(ColAtq::Colunas);
    e.linha[ColAtq::Arma] = e.item;
    e.linha[ColAtq::Mao] = QStringLiteral("Hábil");
    e.idPersonagem = QString::fromStdString(p1);
    e.classes = {QStringList{"ID", "NV"}, QStringList{"6", "1"}};
    e.bba = 1;
    const TSaidaAtaque s = Ataque::Calcula(e, Ataque::FontePadrao());
    EXPECT_TRUE(s.texto.contains(QStringLiteral("Bônus de Ações: +1 (Bênção +1)"))) << s.texto.toStdString();
    EXPECT_FALSE(s.texto.contains(QStringLiteral("Alheia"))) << s.texto.toStdString();
    // Neither its keen threat nor its size step.
    EXPECT_EQ(s.linha[ColAtq::Margem].toStdString(), "20");
    EXPECT_EQ((s.linha[ColAtq::QtdDados] + s.linha[ColAtq::Dado]).toStdString(), "1d3");
}

// The shops' stock on the built rules database: each type's filter finds rows to draw from
// and to list, a tavern finds ready meals and drinks, and a seeded draw of a few shops
// stays as its golden file says (TAVRO_GABARITOS=1 rewrites it instead of comparing).

#include "RulesDbFixture.h"

#include "BancoMemoria.h"
#include "Comercio.h"
#include "CriacaoRapida.h"
#include "CriteriosPDM.h"
#include "OperacoesItens.h"
#include "SorteioEstoque.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <random>
#include <string>

namespace {

class ShopDrawData : public RulesDbFixture {};

QString U(const char *t) { return QString::fromUtf8(t); }

TEST_F(ShopDrawData, EveryStockedShopTypeFindsRowsToDrawAndToList)
{
    const char *tipos[] = {"Alfaiataria",         "Armoaria (Mágicos e Mundanos)", "Armoaria (Mágicos)",
                           "Armoaria (Mundanos)", "Casa de Câmbio",                "Empório",
                           "Estábulo",            "Imobiliária",                   "Joalheria",
                           "Loja de Alquimicos",  "Loja de Componentes",           "Loja de Itens Mágicos",
                           "Mercearia",           "Qualquer Item Mundano"};
    const std::string comum = " and not Coalesce(DESCRICAO,'') Like '%ARTEFATO%' and coalesce(SIMILAR,'') <> 'Futurista'"
                              " and CLASSIFICACAO <> 'Amaldiçoado'";
    for (const char *tipo : tipos) {
        // The draw's condition.
        const QString sorteio = SorteioEstoque::FiltroTipo(U(tipo));
        ASSERT_FALSE(sorteio.isEmpty()) << tipo;
        EXPECT_GE(std::stoi(one("SELECT count(*) FROM item WHERE (" + sorteio.toStdString() + ")" + comum)), 5) << tipo;
        // The stock grid's listing of the same type.
        const QString lista = Comercio::Filtro(U(tipo), Comercio::TQualidade::Padrao, QString(), false).Sql();
        ASSERT_FALSE(lista.isEmpty()) << tipo;
        EXPECT_GE(std::stoi(one("SELECT count(*) FROM item WHERE 1 = 1" + lista.toStdString())), 5) << tipo;
    }
    // The tavern's ready meals and drinks, as the draw asks for them.
    for (const char *similar : {"Pronto", "Bebida"})
        EXPECT_GE(std::stoi(one(std::string("SELECT count(*) FROM item WHERE SIMILAR = '") + similar + "'")), 4)
            << similar;
    // ...and as the tavern's listing does.
    const QString taverna = Comercio::Filtro(U("Taverna"), Comercio::TQualidade::Nenhuma, QString(), false).Sql();
    EXPECT_GE(std::stoi(one("SELECT count(*) FROM item WHERE 1 = 1" + taverna.toStdString())), 8);
    // Containers stay mundane gear, as the general store and the loot read them.
    EXPECT_EQ(one("SELECT count(*) FROM item WHERE CLASSIFICACAO = 'Recipiente' AND coalesce(MUNDANO,0) <> 1"), "0");
    // Food and trade goods keep their classes: the items form's categories list them as before.
    EXPECT_EQ(one("SELECT count(*) FROM item WHERE SIMILAR IN ('Pronto','Bebida') AND CLASSIFICACAO <> 'Comida'"), "0");
    EXPECT_EQ(one("SELECT count(*) FROM item WHERE SIMILAR = 'Bens de Troca' AND CLASSIFICACAO <> 'Bens de Troca'"),
              "0");
    // None of them is a weapon: the weapon kinds a character holds never read "Bebida".
    EXPECT_EQ(one("SELECT count(*) FROM item WHERE SIMILAR IN ('Pronto','Bebida','Bens de Troca')"
                  " AND coalesce(BASE,'') <> ''"),
              "0");
}

// The jeweller's, the estate agent's and the alchemist's goods in the other lists that read
// the catalogue: the alchemical items, marked MUNDANO 0 for the alchemist, stay common gear and
// never count as magic; gems, art and houses are never gear a character or creature is given;
// poisons are mundane goods, which no magic list holds.
TEST_F(ShopDrawData, ShopGoodsKeepTheirPlaceInTheGearAndMagicLists)
{
    const auto conta = [](const QString &condicao, const char *classes) {
        return std::stoi(one("SELECT count(*) FROM item WHERE (" + condicao.toStdString() + ") AND CLASSIFICACAO IN ("
                             + classes + ")"));
    };
    const int alquimicos = std::stoi(one("SELECT count(*) FROM item WHERE CLASSIFICACAO = 'Alquímico'"));
    const int joias = std::stoi(one("SELECT count(*) FROM item WHERE CLASSIFICACAO IN ('Joia','Imóvel')"));
    const int venenos = std::stoi(one("SELECT count(*) FROM item WHERE CLASSIFICACAO = 'Veneno'"));
    ASSERT_EQ(alquimicos, 10);
    ASSERT_EQ(one("SELECT count(*) FROM item WHERE CLASSIFICACAO = 'Alquímico' AND coalesce(MUNDANO,0) = 0"), "10");
    ASSERT_GE(joias, 40);
    ASSERT_GE(venenos, 20);

    const auto pdm = [](const char *tipo) { return CriteriosPDM::Tipo(U(tipo))->condicao; };
    const auto criacao = [](const char *tipo) { return CriacaoRapida::Tipo(U(tipo))->condicao; };
    ASSERT_EQ(OperacoesItens::Categorias().at(12).rotulo, U("Itens Mundanos"));
    const QString mundanos = QStringLiteral("1 = 1") + OperacoesItens::Categorias().at(12).filtro;
    const QString lojaMagica =
        QStringLiteral("1 = 1")
        + Comercio::Filtro(U("Loja de Itens Mágicos"), Comercio::TQualidade::Padrao, QString(), false).Sql();
    // Whether the list holds every row of the class or none.
    const struct {
        const char *lista;
        QString condicao;
        bool alquimicos, joiasEImoveis, venenos;
    } casos[] = {
        {"creature's common gear", pdm("Itens Comuns"), true, false, true},
        {"creature's magic items", pdm("Itens Mágicos"), false, false, false},
        {"quick creation's common gear", criacao("Itens Comuns"), true, false, true},
        {"quick creation's magic items", criacao("Itens Mágicos"), false, false, false},
        {"character's mundane items", mundanos, true, true, true},
        {"magic shop's draw", SorteioEstoque::FiltroTipo(U("Loja de Itens Mágicos")), false, false, false},
        {"magic shop's listing", lojaMagica, false, false, false},
        {"alchemist's draw", SorteioEstoque::FiltroTipo(U("Loja de Alquimicos")), true, false, false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista);
        EXPECT_EQ(conta(c.condicao, "'Alquímico'"), c.alquimicos ? alquimicos : 0);
        EXPECT_EQ(conta(c.condicao, "'Joia','Imóvel'"), c.joiasEImoveis ? joias : 0);
        EXPECT_EQ(conta(c.condicao, "'Veneno'"), c.venenos ? venenos : 0);
    }
}

// The general store stocks and lists every alchemical item, as it did before the catalogue
// marked them for the alchemist, besides the mundane goods; no magic item joins them.
TEST_F(ShopDrawData, TheGeneralStoreKeepsTheAlchemicalItems)
{
    const auto conta = [](const QString &condicao, const char *extra) {
        return one("SELECT count(*) FROM item WHERE (" + condicao.toStdString() + ") AND " + extra);
    };
    const QString listagem =
        QStringLiteral("1 = 1") +
        Comercio::Filtro(U("Qualquer Item Mundano"), Comercio::TQualidade::Padrao, QString(), false).Sql();
    const std::string alquimicos = one("SELECT count(*) FROM item WHERE CLASSIFICACAO = 'Alquímico'");
    const std::string mundanos = one("SELECT count(*) FROM item WHERE coalesce(MUNDANO,0) = 1");
    for (const QString &c : {SorteioEstoque::FiltroTipo(U("Qualquer Item Mundano")), listagem}) {
        SCOPED_TRACE(c.toStdString());
        EXPECT_EQ(conta(c, "CLASSIFICACAO = 'Alquímico'"), alquimicos);
        EXPECT_EQ(conta(c, "coalesce(MUNDANO,0) = 1"), mundanos);
        EXPECT_EQ(conta(c, "coalesce(MUNDANO,0) = 0 AND CLASSIFICACAO <> 'Alquímico'"), "0");
    }
}

// A seeded die: the same seed, the same stock.
SorteioEstoque::TDado DadoSemente(unsigned semente)
{
    return [x = semente](int faces) mutable {
        x = x * 1103515245u + 12345u;
        return faces < 1 ? 0 : int((x >> 16) % unsigned(faces)) + 1;
    };
}

// The catalogue's RANDOM() from a seeded generator, so "order by RANDOM()" is repeatable.
void RandomSemente(sqlite3 *db, std::mt19937_64 &gerador)
{
    const auto aleatorio = [](sqlite3_context *c, int, sqlite3_value **) {
        auto *g = static_cast<std::mt19937_64 *>(sqlite3_user_data(c));
        sqlite3_result_int64(c, static_cast<sqlite3_int64>((*g)() >> 1));
    };
    ASSERT_EQ(sqlite3_create_function(db, "RANDOM", 0, SQLITE_UTF8, &gerador, aleatorio, nullptr, nullptr), SQLITE_OK);
}

TEST_F(ShopDrawData, SeededDrawsOfSeveralShopsMatchTheirGolden)
{
    // A copy, so nothing can touch the built database.
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString copia = pasta.filePath(QStringLiteral("dd.dll"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll"), copia));
    BancoMemoria banco(copia);
    std::mt19937_64 gerador(202);
    RandomSemente(banco.db(), gerador);

    using Q = Comercio::TQualidade;
    const struct {
        const char *tipo;
        Q qualidade;
        bool cidadeGrande;
        const char *limite, *de, *ate, *fontes, *banItens;
        unsigned semente;
    } casos[] = {
        {"Taverna com Estalagem", Q::Boa, true, "", "2", "5", "1", "", 3},
        {"Taverna", Q::Pobre, false, "", "1", "3", "", "", 5},
        {"Casa de Câmbio", Q::Padrao, false, "1000", "3", "6", "1", "", 7},
        {"Mercearia", Q::Padrao, false, "", "4", "8", "", "249", 11},
        {"Armoaria (Mundanos)", Q::Padrao, false, "1000,00", "5", "10", "1", "", 13},
        {"Estábulo", Q::Padrao, true, "500", "3", "6", "1", "", 17},
        {"Loja de Itens Mágicos", Q::Padrao, true, "20000", "4", "8", "1", "", 19},
        {"Loja de Componentes", Q::Padrao, false, "100", "3", "6", "1", "", 23},
    };
    QString texto;
    for (const auto &c : casos) {
        const SorteioEstoque::TDado dado = DadoSemente(c.semente);
        SorteioEstoque::TPedido p;
        p.tipoLoja = U(c.tipo);
        p.qualidade = c.qualidade;
        p.cidadeGrande = c.cidadeGrande;
        p.limite = U(c.limite);
        p.fontes = U(c.fontes);
        p.banItens = U(c.banItens);
        p.n = SorteioEstoque::Quantos(U(c.de), U(c.ate), dado);
        texto += QStringLiteral("[%1] N=%2\n").arg(p.tipoLoja).arg(p.n);
        const QList<SorteioEstoque::TItem> itens = SorteioEstoque::Sorteia(p, banco, dado);
        EXPECT_FALSE(itens.isEmpty()) << c.tipo;
        for (const SorteioEstoque::TItem &i : itens)
            texto += QStringLiteral("%1|%2|%3|%4|%5\n")
                         .arg(i.nome, QString::number(i.qtde), i.id, QString::number(i.valor, 'f', 2), i.classe);
        texto += QLatin1Char('\n');
    }

    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/data/gabaritos/estoque-sorteado.txt");
    if (qEnvironmentVariableIsSet("TAVRO_GABARITOS")) {
        QDir().mkpath(QFileInfo(caminho).path());
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.toUtf8());
        return;
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(texto.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

}

// The creature calculator on the real rules database: the same record, summary, title and
// challenge as the pane for the same choices, a golden file for a table of requests, and
// nothing of a calculation left in the creature the bestiary shows or in the next one.
//
// TAVRO_GABARITOS=1 rewrites the golden file instead of comparing it.
#include "BancoMemoria.h"
#include "Beneficios.h"
#include "CalculadoraBestiario.h"
#include "CopiaBancoRegras.h"
#include "PainelBestiario.h"
#include "Sessao.h"
#include "Tags.h"
#include "TabelasRegras.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

class PaginaCalculadoraTest : public IPaginaCriatura {
public:
    QString html;
    void Carrega(const QString &h) override { html = h; }
};

// Gives each test its own copy of the rules database. The creature, rules and benefit states are
// reached through functions and outlive a test, so SetUp puts them to a known start and TearDown
// clears them again.
class CalculadoraBestiarioTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<BancoMemoria> banco;

    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(dir);
        ASSERT_FALSE(copia.isEmpty());
        banco = std::make_unique<BancoMemoria>(copia);
        Uteis::LimpaCachesRegras();
        EstadoBeneficios() = TEstadoBeneficios();
        CriaturaRegras() = TCriaturaRegras();
        EstadoCriatura() = TEstadoCriatura();
        Sessao().vMontando = false;
        Sessao().Crinado = false;
        Sessao().vID_CMP = QStringLiteral("0");
    }
    void TearDown() override
    {
        EstadoBeneficios() = TEstadoBeneficios();
        EstadoCriatura() = TEstadoCriatura();
        CriaturaRegras() = TCriaturaRegras();
        Uteis::LimpaCachesRegras();
        banco.reset();
    }

    // Looks a record up by name, so the tests hold no numbers that a new rules database could
    // shift. The table and column go into the statement text because SQL binds values only; the
    // name is bound as UTF-8 for its accents. With duplicates the lowest ID wins, and a name not
    // found gives 0.
    qint64 id(const char *tabela, const char *campo, const char *nome)
    {
        Sql::Comando q = banco->Prepara(QStringLiteral("SELECT ID FROM %1 WHERE %2 = ? ORDER BY ID")
                                            .arg(QString::fromLatin1(tabela), QString::fromLatin1(campo)));
        q.bind(1, QString::fromUtf8(nome));
        return q.step() ? q.texto(0).toLongLong() : 0;
    }

    // The test takes this count before and after the calculations, so rows they add or remove show
    // up. -1 means the query gave no row at all and cannot be mistaken for an empty result.
    int linhasBenmon()
    {
        Sql::Comando q = banco->Prepara(QStringLiteral("SELECT COUNT(*) FROM benmon WHERE ID_PM = 'Mon_0'"));
        return q.step() ? q.texto(0).toInt() : -1;
    }
};

}

// The ogre with four barbarian levels, as the master builds it in the pane and as the
// calculator gives it; a second creature in between changes neither.
TEST_F(CalculadoraBestiarioTest, GivesWhatThePaneGivesAndKeepsNothingBetweenCreatures)
{
    const qint64 ogro = id("monstro", "MONSTRO", "Ogro");
    const qint64 goblin = id("monstro", "MONSTRO", "Goblin, Combatente de 1º Nível");
    const qint64 barbaro = id("classe", "CLASSE", "Bárbaro");
    ASSERT_GT(ogro, 0);
    ASSERT_GT(goblin, 0);
    ASSERT_GT(barbaro, 0);

    PaginaCalculadoraTest pagina;
    Bestiario::TPainelBestiario painel(pagina, Bestiario::TFontesPainel());
    ASSERT_TRUE(painel.Abre(QStringLiteral("dados"), ogro, QString(), QString()));
    ASSERT_TRUE(painel.CmbCLA.Seleciona(QStringLiteral("Bárbaro")));
    ASSERT_TRUE(painel.CmbNV.Seleciona(QStringLiteral("4")));
    painel.CmbCLAChange();
    // The pane's results are copied out before the calculator runs, since they serve twice:
    // against the calculator's own results and, at the end, against the pane and the state it
    // left.
    const QString registroPainel = Bestiario::EscreveMON(painel.Preparada());
    const QString resumoPainel = EstadoCriatura().resumo;
    const QString ndPainel = Bestiario::TextoND(EstadoCriatura().nd);
    const QString tituloPainel = painel.Montador().Valores().titulo;
    const QString paginaPainel = pagina.html;
    const int benmonPainel = linhasBenmon();
    ASSERT_FALSE(resumoPainel.isEmpty());

    // The request's fields are creature, class, level and template, with 0 for none. The third
    // call repeats the first after the goblin, so anything the goblin left behind would make b
    // differ from a.
    const Bestiario::TCalculoCriatura a = Bestiario::CalculaCriatura({ogro, barbaro, 4, 0});
    const Bestiario::TCalculoCriatura g = Bestiario::CalculaCriatura({goblin, 0, 0, 0});
    const Bestiario::TCalculoCriatura b = Bestiario::CalculaCriatura({ogro, barbaro, 4, 0});
    EXPECT_EQ(a.registro.toStdString(), registroPainel.toStdString());
    EXPECT_EQ(a.resumo.toStdString(), resumoPainel.toStdString());
    EXPECT_EQ(a.nd, ndPainel);
    EXPECT_EQ(a.titulo, tituloPainel);
    EXPECT_EQ(a.pagina, paginaPainel);
    EXPECT_EQ(b.registro, a.registro) << "the goblin in between left nothing";
    EXPECT_EQ(b.resumo, a.resumo);
    // Keeps the check above from being empty: if both creatures had the same summary, a leftover
    // could not be seen.
    EXPECT_NE(g.resumo, a.resumo);
    EXPECT_EQ(Uteis::GetTag(g.registro, QStringLiteral("ID")), QString::number(goblin));
    EXPECT_EQ(g.nd, "1/3");

    // The creature the pane shows is still the ogre it built, with its rows.
    EXPECT_EQ(EstadoCriatura().resumo, resumoPainel);
    EXPECT_EQ(EstadoCriatura().id, QString::number(ogro));
    EXPECT_EQ(linhasBenmon(), benmonPainel);
    EXPECT_EQ(Bestiario::EscreveMON(painel.Preparada()), registroPainel);
    EXPECT_FALSE(Sessao().vMontando);
}

TEST_F(CalculadoraBestiarioTest, RefusesWhatItCannotComputeAndLeavesTheStateAsItWas)
{
    // A summary made up for the test, so that finding it again after each refusal shows the state
    // was put back or never touched.
    EstadoCriatura().resumo = QStringLiteral("<PV>7</PV>");
    Sessao().vMontando = false;
    struct Caso {
        const char *nome;
        Bestiario::TPedidoCalculo pedido;
    };
    const Caso casos[] = {{"no creature", {0, 0, 0, 0}},
                          {"unknown creature", {99999999, 0, 0, 0}},
                          {"unknown class", {id("monstro", "MONSTRO", "Ogro"), 99999, 3, 0}}};
    for (const Caso &c : casos) {
        EXPECT_THROW(Bestiario::CalculaCriatura(c.pedido), std::runtime_error) << c.nome;
        EXPECT_EQ(EstadoCriatura().resumo, "<PV>7</PV>") << c.nome;
        EXPECT_FALSE(Sessao().vMontando) << c.nome;
    }
}

// A table of requests as the organisation builder makes them, kept as a golden file.
TEST_F(CalculadoraBestiarioTest, GabaritoCriaturaCalculadora)
{
    struct Caso {
        const char *criatura, *classe;
        int nivel;
        const char *modelo;
    };
    const Caso casos[] = {{"Ogro", "", 0, ""},
                          {"Ogro", "Bárbaro", 4, ""},
                          {"Ogro", "", 0, "Zumbi"},
                          {"Goblin, Combatente de 1º Nível", "Combatente", 3, ""},
                          {"Goblin, Combatente de 1º Nível", "", 0, ""}};
    QString atual;
    for (const Caso &c : casos) {
        // id also gives 0 for a name it does not find, the same as no class or template, so new
        // entries must spell names exactly as the database does.
        const Bestiario::TPedidoCalculo p{id("monstro", "MONSTRO", c.criatura), *c.classe ? id("classe", "CLASSE", c.classe) : 0,
                                          c.nivel, *c.modelo ? id("modelo", "MODELO", c.modelo) : 0};
        const Bestiario::TCalculoCriatura r = Bestiario::CalculaCriatura(p);
        // The first arg fills %1 and %2 together, then each later one takes the lowest marker
        // left, so the order of the calls counts: the second case gives "[Ogro|Bárbaro|4|]".
        atual += QStringLiteral("[%1|%2|%3|%4]\n").arg(QString::fromUtf8(c.criatura), QString::fromUtf8(c.classe)).arg(c.nivel).arg(QString::fromUtf8(c.modelo));
        atual += QStringLiteral("titulo=") + r.titulo + QStringLiteral("\nnd=") + r.nd + QStringLiteral("\nregistro=") + r.registro +
                 QStringLiteral("\nresumo=") + r.resumo + QStringLiteral("\npericias=") + r.pericias + QStringLiteral("\ntalentos=") +
                 r.talentos + QLatin1Char('\n');
    }
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/creatures/dados/GabaritoCriaturaCalculadora.txt");
    // The variable only has to exist: an empty value or 0 also rewrites the file, and the run then
    // returns without comparing anything.
    if (qEnvironmentVariableIsSet("TAVRO_GABARITOS")) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(atual.toUtf8());
        return;
    }
    // Neither opening uses the Text flag, so line ends are compared as they are: a golden file
    // saved with CRLF would not match.
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString() << " (TAVRO_GABARITOS=1 writes it)";
    EXPECT_EQ(atual.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

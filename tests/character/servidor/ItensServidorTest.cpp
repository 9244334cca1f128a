// The ledger load against a real tavro-server: pages of 20 in ID order, starting
// resources created once through CriarRecursosIniciais, a character whose belongings the
// master holds reset instead, and a row written with commas and quotes read back as typed.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Conexao.h"
#include "EstadoPersonagem.h"
#include "MontaItens.h"
#include "Sessao.h"
#include "Stores.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Runs TMontaItens, the ledger load, over rows in campanha.itens on a live server. The catalogue
// is fixed here, while the source hands reads and writes to the real facade and fixes only the
// starting text, the die and the sheet save. carrega() starts a load and ticks it to its end; the
// tests then compare the grid and totals with what SQL finds in the table. SetUp empties that
// table, so counts without a character filter also hold.
struct CatalogoFixo : ICatalogoItens {
    QString Item(const QString &id, const QString &coluna) const override
    {
        // The torch has its value written with a point and its weight with a comma; both have to
        // be read as one half for the totals below to come out.
        static const QHash<QString, QHash<QString, QString>> itens = {
            {"701", {{"ITEM", "Corda, 15 m"}, {"VALOR", "1"}, {"PESO", "5"}, {"CLASSIFICACAO", "Equipamento"}}},
            {"702", {{"ITEM", "Tocha"}, {"VALOR", "0.5"}, {"PESO", "0,5"}, {"CLASSIFICACAO", "Equipamento"}}},
        };
        // An unknown id or column gives an empty string, because value() falls back to a default
        // at both levels.
        return itens.value(id).value(coluna);
    }
    QString Material(const QString &, const QString &) const override { return {}; }
    TLimitesCarga Limites(int) const override { return {}; }
};

// The facade, with the class's starting text and the die fixed by the test.
struct FonteServidor : IFonteItens {
    // Bound when the fixture is constructed, which is before SetUp calls Liga(), so FontePadrao()
    // must be usable without a session.
    IFonteItens &real = MontaItens::FontePadrao();
    QString inicial;
    int dado = 6;
    int leituras = 0;
    QString Linhas(const QString &c, const QString &w, const QString &l) override
    {
        ++leituras;
        return real.Linhas(c, w, l);
    }
    QString NomePersonagem(const QString &id) override { return real.NomePersonagem(id); }
    QString InicialClasse(const QString &) override { return inicial; }
    // Passed on unchanged, so that the server itself decides whether a set of starting rows may be
    // created.
    QJsonValue CriarRecursosIniciais(const QString &p, const QString &j) override { return real.CriarRecursosIniciais(p, j); }
    void GravaColuna(const QString &id, const QString &c, const QString &v) override { real.GravaColuna(id, c, v); }
    // The sheet is reported as saved without being sent, so changes to it can be checked in the
    // memory copy only.
    bool GravaFicha() override { return true; }
    // The fixed roll is held within the die: with dado at 6, a die of 4 gives 4, a die of 20 gives
    // 6, and zero or fewer sides give 0.
    int RollDie(int n) override { return n <= 0 ? 0 : std::min(dado, n); }
};

class ItensServidor : public WorldSuite<ItensServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    FonteServidor fonte;
    CatalogoFixo catalogo;

    void SetUp() override
    {
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        world->server.sql("DELETE FROM campanha.itens");
        clienteservidor::Liga(pasta.path(), world->server.port());
        Uteis::RecriaModulo();
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vID_CMP = QString::number(world->cmp);
        Sessao().vID_PER = QString::number(world->per1);
        // Row 0 is empty and the level sits in row 1. The list is global state, so TearDown clears
        // it again.
        EstadoPersonagem().niveis = {QStringList(), QStringList{"7", "1"}};
        Uteis::MemIniOp(Uteis::Doc::Conf, "G", "Config", "TpRecurso", "1");
    }
    void TearDown() override
    {
        EstadoPersonagem().niveis.clear();
        clienteservidor::Desliga();
    }

    static std::string s(int64_t v) { return std::to_string(v); }
    static std::string count(const std::string &cond)
    {
        return world->server.scalar("SELECT count(*) FROM campanha.itens WHERE " + cond);
    }
    void carrega(TMontaItens &m)
    {
        m.MontaItem(0);
        // At most 100 ticks: a load that does not finish ends in failed checks and not in a test
        // that hangs.
        for (int i = 0; m.EmAndamento() && i < 100; ++i)
            m.Tick();
    }
};

}

TEST_F(ItensServidor, LoadsFortyFiveRowsInIdOrderInOneShortPage)
{
    const std::string p1 = s(world->per1), c = s(world->cmp);
    // Inserted out of order for another character in between: the pages still come by ID.
    for (int i = 0; i < 45; ++i) {
        world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA,"
                          " CARGA, FLUTUA) VALUES (" + p1 + ", " + c + ", 702, 'Tocha " + std::to_string(i) +
                          "', 1, 1, 0.5, 'C', 'S', 'S', 'N')");
        // Five rows of another character, after i = 0, 10, 20, 30 and 40, leave gaps in the IDs
        // that the load has to step over.
        if (i % 10 == 0)
            world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM) VALUES (" + s(world->per2) +
                              ", " + c + ", 702, 'outra')");
    }
    TMontaItens m(fonte, nullptr, nullptr, &catalogo);
    carrega(m);
    EXPECT_FALSE(m.Falhou());
    // A page shorter than asked ends the reading.
    EXPECT_EQ(m.Leituras(), 1);
    // Row 0 plus the 45 torches. A wrong size stops the test here, before the loop indexes the
    // rows.
    ASSERT_EQ(m.GradeItens().size(), 46);
    for (int i = 1; i < m.GradeItens().size(); ++i)
        EXPECT_EQ(m.GradeItens()[i][ColGrade::Item], QStringLiteral("Tocha %1").arg(i - 1));
    // 45 torches at half a unit of weight carry 22.5. At 0.5 each on the S side they also bring
    // the balance to -22.5, since no E row offsets them.
    EXPECT_NEAR(m.Resultado().carregado, 22.5, 1e-9);
    EXPECT_NEAR(m.Resultado().saldo, -22.5, 1e-9);
    // A character that already has rows must not be given starting resources, which would show as
    // a row with ID_ITEM 1.
    EXPECT_EQ(count("ID_ITEM = 1"), "0");
}

TEST_F(ItensServidor, ANewCharacterGetsItsStartingResourcesOnce)
{
    // Stands for a purse between 10 and 20 plus two of item 701 and one of 702, which should
    // become three rows: one for the money and one for each item.
    fonte.inicial = QStringLiteral("<POK>10|20</POK><ITM>701[2],702</ITM>");
    fonte.dado = 6;
    TMontaItens m(fonte, nullptr, nullptr, &catalogo);
    carrega(m);
    EXPECT_FALSE(m.Falhou());
    const std::string p1 = s(world->per1);
    EXPECT_EQ(count("ID_PER = " + p1), "3");
    // The items' cost is added to the money row: 2 x 1 + 0.5 = 2.50 on top of a purse of 16 makes
    // 18.50. Taking the item rows off again leaves the 16.00 checked next.
    EXPECT_EQ(world->server.scalar("SELECT printf('%.2f', VALOR) FROM campanha.itens WHERE ID_ITEM = 1 AND ID_PER = " + p1),
              "18.50");
    EXPECT_EQ(world->server.scalar("SELECT printf('%.2f', SUM(CASE SOMA WHEN 'E' THEN VALOR ELSE -VALOR END))"
                                   " FROM campanha.itens WHERE ID_PER = " + p1),
              "16.00");
    // The name keeps its comma, and the [2] of the starting text ends up as the quantity.
    EXPECT_EQ(world->server.scalar("SELECT ITEM || '#' || printf('%.2f', ATUAL) FROM campanha.itens WHERE ID_ITEM = 701"),
              "Corda, 15 m#2.00");
    EXPECT_EQ(count("ID_CMP = " + s(world->cmp) + " AND ID_PER = " + p1), "3");
    EXPECT_NEAR(m.Resultado().saldo, 16, 1e-9);

    // A second copy of the page opening it: the rows are there, nothing more is created,
    // and a direct second call is refused.
    TMontaItens outra(fonte, nullptr, nullptr, &catalogo);
    carrega(outra);
    EXPECT_EQ(count("ID_PER = " + p1), "3");
    // This goes round the page's own check for existing rows, so the 409 shows that the server
    // refuses a second set by itself.
    try {
        MontaItens::FontePadrao().CriarRecursosIniciais(QString::number(world->per1),
                                                        QStringLiteral("[{\"ID_ITEM\":\"1\",\"ORIGEM\":\"D\",\"SOMA\":\"E\",\"VALOR\":\"5\"}]"));
        ADD_FAILURE() << "a second set was accepted";
    } catch (const EServidor &e) {
        EXPECT_EQ(e.status(), 409);
    }
    EXPECT_EQ(count("ID_PER = " + p1), "3");
}

TEST_F(ItensServidor, ACharacterWhoseItemsTheMasterHoldsIsResetNotGivenResources)
{
    // ID_PER is 0 and the character stands in ID_PER_MST, so a search by ID_PER alone finds
    // nothing and would take it for a new character.
    world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_PER_MST, ID_CMP, ID_ITEM, ITEM, ATUAL, ORIGEM) VALUES (0, " +
                      s(world->per1) + ", " + s(world->cmp) + ", 701, 'Corda', 1, 'C')");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "Cintura", "Corda");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Ataques", "ATQ_03", "Adaga|1d4");
    // A starting text is supplied on purpose: if no rows appear, it is not for want of something
    // to create.
    fonte.inicial = QStringLiteral("<POK>10|20</POK>");
    TMontaItens m(fonte, nullptr, nullptr, &catalogo);
    carrega(m);
    EXPECT_FALSE(m.Falhou());
    EXPECT_EQ(count("ID_PER = " + s(world->per1)), "0");
    // The one row left is the one inserted above, so the reset neither adds to the ledger nor
    // removes what the master holds.
    EXPECT_EQ(count("1 = 1"), "1");
    // Both keys were filled before the load, so finding them empty shows that the reset cleared
    // them in the memory sheet.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Espaco", "Cintura"), QString());
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Ataques", "ATQ_03"), QString());
}

TEST_F(ItensServidor, ARowWithCommasAndQuotesIsStoredAsTyped)
{
    const QString nome = QStringLiteral("Corda, \"seda\" d'água");
    const QString custom = QStringLiteral("<CMAT>3|<FOR>1,<DES>2");
    TLinhaItem l = LinhaItem::CompraPagina(world->per1, world->cmp, Origem::Compra, 701, nome, "1", 100, 1, true, false,
                                           QString(), QStringLiteral("nota, com vírgula"), custom);
    // Grava() gives a positive result on success, and the line then carries the ID that the query
    // below uses to find the row.
    ASSERT_GT(LinhaItem::Grava(l), 0);
    // The comma inside CUSTOM is stored as a semicolon, while the ones in the name and the note
    // stay as typed. The load turns it back, so the grid at the end shows the original text.
    EXPECT_EQ(world->server.scalar("SELECT ITEM || '#' || CUSTOM || '#' || NOTA FROM campanha.itens WHERE ID = " +
                                   l.Id().toStdString()),
              "Corda, \"seda\" d'água#<CMAT>3|<FOR>1;<DES>2#nota, com vírgula");
    TMontaItens m(fonte, nullptr, nullptr, &catalogo);
    m.filtro = FiltroItens::Atuais;
    carrega(m);
    ASSERT_EQ(m.GradeItens().size(), 2);
    EXPECT_EQ(m.GradeItens()[1][ColGrade::Item], nome);
    EXPECT_EQ(m.GradeItens()[1][ColGrade::Custom], custom);
}

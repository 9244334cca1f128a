/*
 * Checks the list of criteria rows, each a type, a name and a value: how a filled panel becomes
 * such a list, how rows are added, updated and removed, and which values and names each type
 * offers. Most cases hand in their own rows and answer the bonus-feat question with a lambda, so
 * they set up no database. The last case runs on a fixture that opens a temporary copy of the
 * rules data, since it needs real names and class bonus levels.
 */
#include "BancoMemoria.h"
#include "CopiaBancoRegras.h"
#include "CriteriosPDM.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

TLinhaCriacao CriteriosPDMLinha(const char *tipo, const char *nome, const char *valor = "")
{
    return {QString::fromUtf8(tipo), QString::fromUtf8(nome), QString::fromUtf8(valor)};
}

class CriteriosPDMBanco : public ::testing::Test {
protected:
    // Declared before banco, so it is destroyed after it: the database object goes first, then the
    // directory that holds its file.
    QTemporaryDir dir;
    std::unique_ptr<BancoMemoria> banco;
    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(dir);
        // An empty path means there is no copy to open. The fatal assertion leaves SetUp here, and
        // the test body is then not run.
        ASSERT_FALSE(copia.isEmpty());
        banco = std::make_unique<BancoMemoria>(copia);
    }
};

} // namespace

TEST(CriteriosPDM, NiveisDeTalento)
{
    // The lambdas stand for the class bonus question: given a level, is there a bonus feat there?
    // The second says yes at 1 and at the even levels.
    const auto nenhum = [](int) { return false; };
    const auto guerreiro = [](int i) { return i == 1 || i % 2 == 0; };
    // Creature ID 1 gets a second feat at level 1; ID 7 does not. The levels common to both are 1
    // and then the multiples of 3.
    EXPECT_EQ(CriteriosPDM::NiveisTalento(2, "1", nenhum), (QList<int>{1, 1}));
    EXPECT_EQ(CriteriosPDM::NiveisTalento(1, "7", nenhum), (QList<int>{1}));
    EXPECT_EQ(CriteriosPDM::NiveisTalento(6, "7", nenhum), (QList<int>{1, 3, 6}));
    // Bonus levels 1, 2, 4 and 6 are merged with 1, 3 and 6 in ascending order, and duplicates
    // stay, because each entry is one feat to take.
    EXPECT_EQ(CriteriosPDM::NiveisTalento(6, "7", guerreiro), (QList<int>{1, 1, 2, 3, 4, 6, 6}));
    EXPECT_TRUE(CriteriosPDM::NiveisTalento(0, "1", nenhum).isEmpty());
}

TEST(CriteriosPDM, PreenchidoDoPainel)
{
    TPainelPDM p;
    p.idMonstro = "1";
    p.classe = "Clérigo";
    p.idClasse = "3";
    p.dadosVida = "0";
    p.nivel = "1";
    // "Escolha" and "Escolher Talento" are marked SIM yet give no row and use up no feat level.
    // "SIM|Classe" counts as chosen, NAO does not.
    p.talentos = {{"Escolha", "SIM"}, {"Esquiva", "SIM"}, {"Escolher Talento", "SIM"}, {"Vitalidade", "NAO"},
                  {"Foco em Arma", "SIM|Classe"}, {"Iniciativa Aprimorada", "SIM"}};
    p.pericias = {{"Escalar", 4}, {"Nadar", 0}};
    // A weapon named "Nenhuma" gives no row, and "+1" is stored as "1", while "OP" is kept as it
    // is.
    p.equipamento = {CriteriosPDMLinha("Arma", "Maça", "+1"), CriteriosPDMLinha("Arma", "Nenhuma"),
                     CriteriosPDMLinha("Armadura", "Cota", "OP"), CriteriosPDMLinha("Escudo", "Broquel", "")};
    const TListaCriacao l = CriteriosPDM::Preenche(p, [](const QString &, int) { return false; });
    // Two feat levels at n = 1 for the creature with ID 1: the third chosen feat is left out.
    EXPECT_EQ(l, (TListaCriacao{CriteriosPDMLinha("Classe", "Clérigo", "1"), CriteriosPDMLinha("Talento", "Esquiva", "1"),
                                CriteriosPDMLinha("Talento", "Foco em Arma", "1"),
                                CriteriosPDMLinha("Perícia", "Escalar", "4"), CriteriosPDMLinha("Arma", "Maça", "1"),
                                CriteriosPDMLinha("Armadura", "Cota", "OP"), CriteriosPDMLinha("Escudo", "Broquel")}));

    // No class chosen: no class row, and no bonus feats asked for.
    p.classe.clear();
    p.idClasse.clear();
    p.talentos.clear();
    bool perguntou = false;
    // The assignment inside the lambda both records that the question was asked and answers yes.
    // With class and feats gone, the first row left is the skill.
    EXPECT_EQ(CriteriosPDM::Preenche(p, [&](const QString &, int) { return perguntou = true; }).first().tipo,
              QString::fromUtf8("Perícia"));
    EXPECT_FALSE(perguntou);
}

TEST(CriteriosPDM, AdicionarAtualizarERemover)
{
    TListaCriacao l;
    EXPECT_FALSE(CriteriosPDM::Adiciona(l, CriteriosPDMLinha("Perícia", "")));
    EXPECT_FALSE(CriteriosPDM::Adiciona(l, CriteriosPDMLinha("", "Escalar")));
    // Trace of the six calls: a skill is matched by name, so Escalar 5 overwrites Escalar 2 in row
    // 1. A feat at another level and a repeated class are new rows, which gives Guerreiro 2,
    // Escalar 5, Esquiva 1, Esquiva 3, Guerreiro 1.
    CriteriosPDM::Adiciona(l, CriteriosPDMLinha("Classe", "Guerreiro", "2"));
    CriteriosPDM::Adiciona(l, CriteriosPDMLinha("Perícia", "Escalar", "2"));
    CriteriosPDM::Adiciona(l, CriteriosPDMLinha("Perícia", "Escalar", "5"));
    CriteriosPDM::Adiciona(l, CriteriosPDMLinha("Talento", "Esquiva", "1"));
    CriteriosPDM::Adiciona(l, CriteriosPDMLinha("Talento", "Esquiva", "3"));
    CriteriosPDM::Adiciona(l, CriteriosPDMLinha("Classe", "Guerreiro", "1"));
    ASSERT_EQ(l.size(), 5);
    EXPECT_EQ(l[1], CriteriosPDMLinha("Perícia", "Escalar", "5"));
    EXPECT_EQ(l[3], CriteriosPDMLinha("Talento", "Esquiva", "3"));
    // A class row loaded back by a click takes the new name.
    CriteriosPDM::Adiciona(l, CriteriosPDMLinha("Classe", "Ladino", "2"), 4);
    // Only the name changes: the row keeps its own value 1, not the 2 passed in.
    EXPECT_EQ(l[4], CriteriosPDMLinha("Classe", "Ladino", "1"));
    EXPECT_EQ(l.size(), 5);

    // An index of -1, as with no row selected, leaves the list alone.
    CriteriosPDM::Remove(l, -1);
    EXPECT_EQ(l.size(), 5);
    CriteriosPDM::Remove(l, 4);
    EXPECT_EQ(l.size(), 4);
    EXPECT_EQ(l.last(), CriteriosPDMLinha("Talento", "Esquiva", "3"));
    CriteriosPDM::Remove(l, 0);
    EXPECT_EQ(l.first(), CriteriosPDMLinha("Perícia", "Escalar", "5"));
}

TEST(CriteriosPDM, ValoresDosTipos)
{
    EXPECT_EQ(CriteriosPDM::Tipos().size(), 9);
    // The top skill rank is the class level plus 3: 3 with no class row, 5 + 3 = 8 for level 5. A
    // class row with a blank value counts as level 1, so it ends at 4.
    EXPECT_EQ(CriteriosPDM::Valores("Perícia", {}), (QStringList{"0", "1", "2", "3"}));
    EXPECT_EQ(CriteriosPDM::Valores("Perícia", {CriteriosPDMLinha("Classe", "Guerreiro", "5")}).last(), "8");
    EXPECT_EQ(CriteriosPDM::Valores("Perícia", {CriteriosPDMLinha("Classe", "Guerreiro")}).last(), "4");
    EXPECT_EQ(CriteriosPDM::Valores("Escudo", {}), (QStringList{"OP", "1", "2", "3", "4", "5"}));
    EXPECT_EQ(CriteriosPDM::Valores("Clas. Prestígio", {}).last(), "10");
    EXPECT_EQ(CriteriosPDM::Valores("Itens Mágicos", {}).size(), 99);
    const struct {
        const char *tipo, *rotulo, *rotuloNv;
    } rotulos[] = {{"Classe", "Classes Iniciais", "Níveis"}, {"Talento", "Talentos", "No Nível"},
                   {"Arma", "Arma", "Mágica"},               {"Escudo", "Escudo", "Mágico"},
                   {"Itens Comuns", "Itens Comuns", "Quantidade"}};
    for (const auto &r : rotulos) {
        const auto t = CriteriosPDM::Tipo(QString::fromUtf8(r.tipo));
        // Fatal, because the next lines dereference t.
        ASSERT_TRUE(t) << r.tipo;
        EXPECT_EQ(t->rotulo, QString::fromUtf8(r.rotulo));
        EXPECT_EQ(t->rotuloNv, QString::fromUtf8(r.rotuloNv));
    }
}

TEST(CriteriosPDM, Organizacoes)
{
    // Entries are split at ";", lose the bracketed numbers and are dropped when blank. An empty
    // choice is put first, so empty text still yields one entry.
    EXPECT_EQ(CriteriosPDM::Organizacoes("Solitário (1);; Bando (2-4); Tribo (10-100)"),
              (QStringList{"", "Solitário", "Bando", "Tribo"}));
    EXPECT_EQ(CriteriosPDM::Organizacoes(""), QStringList{""});
    EXPECT_EQ(CriteriosPDM::NomeOrganizacao("Bando"), "Bando de");
    EXPECT_EQ(CriteriosPDM::NomeOrganizacao(""), "");
}

TEST_F(CriteriosPDMBanco, NomesBuscaEBonusDaClasse)
{
    for (const QString &tipo : CriteriosPDM::Tipos())
        EXPECT_FALSE(CriteriosPDM::Nomes(tipo).isEmpty()) << tipo.toStdString();
    const QStringList classes = CriteriosPDM::Nomes("Classe");
    EXPECT_TRUE(classes.contains("Guerreiro"));
    EXPECT_FALSE(classes.contains("Agente Recuperador")); // prestige
    // The search completes a prefix to the full name, and gives an empty string when nothing
    // matches.
    EXPECT_EQ(CriteriosPDM::Busca("Classe", "Guer"), "Guerreiro");
    // Typed text is literal: a pattern character matches only itself.
    EXPECT_EQ(CriteriosPDM::Busca("Classe", "%"), "");
    EXPECT_EQ(CriteriosPDM::Busca("Classe", "G' OR '1'='1"), "");
    EXPECT_TRUE(CriteriosPDM::BonusDaClasse("6", 2));
    EXPECT_FALSE(CriteriosPDM::BonusDaClasse("6", 3));
    // A class ID that is not a number has no bonus levels.
    EXPECT_FALSE(CriteriosPDM::BonusDaClasse("x", 1));
    // A fighter at n = 6: 1, 3 and 6 plus the bonus levels 1, 2, 4 and 6.
    EXPECT_EQ(CriteriosPDM::NiveisTalento(6, "7", [](int i) { return CriteriosPDM::BonusDaClasse("6", i); }),
              (QList<int>{1, 1, 2, 3, 4, 6, 6}));
}

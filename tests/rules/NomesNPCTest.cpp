// The name panel's draws over a small names table: which rows a filter lets into the
// draw (every row of it with a chance), the meaning search taken literally, nicknames
// built on the first name, and the lines and entries a recorded person makes.
#include "BancoMemoria.h"
#include "Dice.h"
#include "NomesNPC.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class NomesNPCTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(banco.ExecDD(uR"(
CREATE TABLE nomes (ID INTEGER PRIMARY KEY, NOME TEXT, TP TEXT, RACIAL TEXT, NACIONALIDADE TEXT, SEXO TEXT,
                    SIGNIFICADO TEXT);
INSERT INTO nomes (ID, NOME, TP, RACIAL, NACIONALIDADE, SEXO, SIGNIFICADO) VALUES
  (1, 'Ana', 'N', 'Humano', 'Celta', 'F', 'graça'),
  (2, 'Brenna', 'N', 'Humano', 'Celta', 'F', 'Colina'),
  (3, 'Carla', 'N', 'Humano', 'Italiana', 'F', '100% forte'),
  (4, 'Luthien', 'N', 'Elfo', '', 'F', 'flor'),
  (5, 'Arwen', 'N', 'Elfo', 'Fantasia', 'F', 'donzela nobre'),
  (6, 'Galadriel', 'N', 'Elfo', 'Celta', 'F', 'coroa radiante'),
  (7, 'Elrond', 'N', 'Elfo', 'Celta', 'M', 'abóbada estrelada'),
  (8, 'Souza', 'S', 'Humano', 'Celta', '', 'Souza'),
  (9, 'Folha', 'S', 'Elfo', '', '', ''),
  (10, '%zinha', 'A', '', '', 'F', ''),
  (11, 'Baixinha', 'A', '', '', 'F', ''),
  (12, 'Grandão', 'A', '', '', 'M', ''),
  (13, 'Dona_A', 'N', 'Humano', 'Italiana', 'F', 'pura_x');
)"_s));
        Uteis::SetDiceSource([this](int faces) {
            faces_.append(faces);
            return dado;
        });
    }
    void TearDown() override { Uteis::SetDiceSource({}); }

    // Every name a filter can give: one draw per face of the die it rolls.
    QSet<QString> todos(NomesNPC::TFiltroNome f)
    {
        f.sobrenome = false;
        faces_.clear();
        dado = 1;
        const QString primeiro = NomesNPC::SorteiaNome(f).nome;
        QSet<QString> r;
        if (primeiro.isEmpty())
            return r;
        const int n = faces_.value(0);
        for (dado = 1; dado <= n; ++dado)
            r.insert(NomesNPC::SorteiaNome(f).nome);
        return r;
    }

    BancoMemoria banco;
    int dado = 1;
    QList<int> faces_;
};

}

TEST_F(NomesNPCTest, TheFilterChoosesTheRowsThatAreDrawnFairly)
{
    using S = QSet<QString>;
    struct Caso {
        const char *nome;
        NomesNPC::TFiltroNome filtro;
        S esperado;
    };
    const Caso casos[] = {
        // The nationality counts only for humans.
        {"elfa celta", {u"Elfo"_s, u"Celta"_s, true, {}, false}, S{u"Luthien"_s, u"Arwen"_s, u"Galadriel"_s}},
        {"humana celta", {u"Humano"_s, u"Celta"_s, true, {}, false}, S{u"Ana"_s, u"Brenna"_s}},
        {"qualquer raça, masculino", {{}, u"Celta"_s, false, {}, false}, S{u"Elrond"_s}},
        // A meaning typed in capitals finds the lower-case one.
        {"significado em maiúsculas", {{}, {}, true, u"FLOR"_s, false}, S{u"Luthien"_s}},
        {"parte do significado", {{}, {}, true, u"coroa"_s, false}, S{u"Galadriel"_s}},
        // "%" and "_" are letters of the meaning, not wildcards.
        {"um % literal", {{}, {}, true, u"%"_s, false}, S{u"Carla"_s}},
        {"um _ literal", {{}, {}, true, u"_"_s, false}, S{u"Dona_A"_s}},
        {"nada combina", {u"Orc"_s, {}, true, {}, false}, S{}},
        // A quote is only a letter of the search.
        {"aspas", {{}, {}, true, u"' OR 1=1 --"_s, false}, S{}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(todos(c.filtro), c.esperado);
    }
    // The die has one face per row that fits: each has the same chance.
    faces_.clear();
    NomesNPC::SorteiaNome({u"Elfo"_s, u"Celta"_s, true, {}, false});
    EXPECT_EQ(faces_, QList<int>{3});
}

TEST_F(NomesNPCTest, ASurnameFollowsTheNameAndItsMeaningTheMeanings)
{
    dado = 1;
    const auto n = NomesNPC::SorteiaNome({u"Humano"_s, u"Celta"_s, true, {}, true});
    EXPECT_EQ(n.nome, u"Ana Souza"_s);
    EXPECT_EQ(n.significado, u"Significado: graça, Souza"_s);
    // A surname without a meaning adds no comma.
    const auto e = NomesNPC::SorteiaNome({u"Elfo"_s, {}, true, {}, true});
    EXPECT_EQ(e.nome, u"Luthien Folha"_s);
    EXPECT_EQ(e.significado, u"Significado: flor"_s);
    // Nothing drawn: an empty name and the bare label.
    const auto v = NomesNPC::SorteiaNome({u"Orc"_s, {}, true, {}, false});
    EXPECT_EQ(v.nome, QString());
    EXPECT_EQ(v.significado, NomesNPC::RotuloSignificado);
}

TEST_F(NomesNPCTest, NicknamesTakeTheFirstNameAndNeedOne)
{
    dado = 1;
    EXPECT_EQ(NomesNPC::SorteiaApelido(true, u"Ana Souza"_s), u"Anazinha"_s);
    EXPECT_EQ(NomesNPC::SorteiaApelido(true, u"Ana"_s), u"Anazinha"_s);
    // With no name, "%zinha" is not among the rows drawn.
    faces_.clear();
    EXPECT_EQ(NomesNPC::SorteiaApelido(true, QString()), u"Baixinha"_s);
    EXPECT_EQ(faces_, QList<int>{1});
    EXPECT_EQ(NomesNPC::SorteiaApelido(false, u"Ana"_s), u"Grandão"_s);
    EXPECT_EQ(NomesNPC::AplicaApelido(u"%-% da vila"_s, u"Rui"_s), u"Rui-% da vila"_s);
}

TEST(NomesNPC, TheListsAreAsTheMasterKnowsThem)
{
    EXPECT_EQ(NomesNPC::Nacionalidades().size(), 65);
    EXPECT_EQ(NomesNPC::Nacionalidades().first(), QString());
    EXPECT_EQ(NomesNPC::Nacionalidades().last(), u"Yorubá"_s);
    EXPECT_EQ(NomesNPC::Cargos().size(), 260);
    EXPECT_EQ(NomesNPC::Cargos().first(), u"_Digitar_"_s);
    EXPECT_EQ(NomesNPC::Cargos().count(u"Baronesa"_s), 2);
    EXPECT_TRUE(NomesNPC::Cargos().contains(u"Hortelãos "_s));
    EXPECT_EQ(NomesNPC::Racas().size(), 7);
}

TEST(NomesNPC, ARecordedPersonMakesItsLineAndItsEntry)
{
    struct Caso {
        QString cargo, nome, apelido, significado;
        bool comSignificado;
        QString linha, entrada;
    };
    const QString sig = u"Significado: graça, Souza"_s;
    const Caso casos[] = {
        {u"Ferreiro(a)"_s, u"Ana Souza"_s, u"Aninha"_s, sig, true,
         u"Ferreiro(a): Ana Souza (Aninha) (Significado: graça, Souza)"_s, u"Ana Souza (Aninha)|Ferreiro(a)"_s},
        {{}, {}, u"Aninha"_s, NomesNPC::RotuloSignificado, true, u"Aninha"_s, u"Aninha|"_s},
        {u"Rei"_s, u"Ana"_s, {}, sig, false, u"Rei: Ana"_s, u"Ana|Rei"_s},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(NomesNPC::LinhaNotas(c.cargo, c.nome, c.apelido, c.significado, c.comSignificado), c.linha);
        EXPECT_EQ(NomesNPC::EntradaNPC(c.cargo, c.nome, c.apelido), c.entrada);
    }
    // The box's first item is a typed role; a blank one is none.
    EXPECT_EQ(NomesNPC::Cargo(0, u"Pescador"_s), u"Pescador"_s);
    EXPECT_EQ(NomesNPC::Cargo(0, u"  "_s), QString());
    EXPECT_EQ(NomesNPC::Cargo(-1, u"x"_s), QString());
    EXPECT_EQ(NomesNPC::Cargo(1, u"x"_s), u"Adivinador(a)"_s);
}

TEST(NomesNPC, TheLineGoesAtTheCaretOrLastWhenItWasNeverPlaced)
{
    const QString notas = u"primeira\nsegunda"_s;
    struct Caso {
        int p;
        QString texto;
        int cursor;
    };
    const Caso casos[] = {
        {0, u"primeira\nsegunda\nX"_s, 18},
        {1, u"primeira\nsegunda\nX"_s, 18},
        {9, u"primeira\nXsegunda"_s, 9},
        {99, u"primeira\nsegunda\nX"_s, 18},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.p);
        const auto r = NomesNPC::Insere(notas, u"X"_s, c.p);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.cursor, c.cursor);
    }
    EXPECT_EQ(NomesNPC::Insere(QString(), u"X"_s, 0).texto, u"X"_s);
}

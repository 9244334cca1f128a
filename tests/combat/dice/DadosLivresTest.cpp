// The free dice, the hit dice and the metamagic of spells and actions, with scripted dice.
#include "DadosLivres.h"
#include "DadosRoteiro.h"

#include <gtest/gtest.h>

namespace {

QList<Rolagem::TLinhaLivre> linhas(std::initializer_list<Rolagem::TLinhaLivre> l) { return QList<Rolagem::TLinhaLivre>(l); }

// Builds an input with the spell flag set and the d20 count empty. An empty count still rolls one
// pair of d20s before the damage dice, so a script used with this helper has to start with two
// values for that pair.
Rolagem::TEntradaLivres magia(std::initializer_list<Rolagem::TLinhaLivre> l, const QString &ativos = {}, const QString &preparada = {})
{
    Rolagem::TEntradaLivres e;
    e.tipo = "Bola de Fogo";
    e.magias = true;
    e.qtdD20 = "";
    e.linhas = linhas(l);
    e.meta.ativos = ativos;
    e.meta.preparada = preparada;
    return e;
}

}

TEST(DadosLivres, OutrasRolagensSomaOsDadosComSeusModificadores)
{
    // The script is consumed in row order: 4 and 5 go to 2d6 and 2 goes to 1d4. The d12 row has an
    // empty count and the d3 row has "x", so neither takes a value.
    test::DadosRoteiro d{4, 5, 2};
    Rolagem::TEntradaLivres e;
    e.tipo = "Outras Rolagens";
    e.linhas = linhas({{12, "", ""}, {6, "2", "3"}, {4, "1", "-1"}, {3, "x", "5"}});
    const Rolagem::TSaidaLivres r = Rolagem::RolaDadosLivres(e);
    EXPECT_EQ(r.texto, "2d6 +3(4,5) 1d4 -1(2) ");
    // The dice give 4 + 5 + 2 = 11 and the modifiers +3 and -1 add 2, for a total of 13.
    EXPECT_EQ(r.total, 4 + 5 + 2 + 2);
    // No hit pair for free dice, and a row whose count holds no digit is not rolled.
    EXPECT_EQ(d.faces, (QList<int>{6, 6, 4}));
    EXPECT_FALSE(r.temAcerto);
    EXPECT_TRUE(r.linhas.isEmpty());
}

TEST(DadosLivres, OutrasRolagensRolaD20LivresSemModificador)
{
    // With this type the count is a number of single dice that go into the total, 7 + 20 = 27. For
    // the other types it is a number of hit pairs.
    test::DadosRoteiro d{7, 20};
    Rolagem::TEntradaLivres e;
    e.tipo = "Outras Rolagens";
    e.qtdD20 = "2";
    const Rolagem::TSaidaLivres r = Rolagem::RolaDadosLivres(e);
    EXPECT_EQ(r.texto, "2d20(7,20) ");
    EXPECT_EQ(r.total, 27);
}

TEST(DadosLivres, DanoManualZeraOsDadosESomaOValorDigitado)
{
    // The sixes are bait: if any of them reached the total, it would differ from the typed 12 plus
    // the row's modifier 2.
    test::DadosRoteiro d{6, 6, 6};
    Rolagem::TEntradaLivres e = magia({{6, "3", "2"}});
    e.magias = false;
    e.tipo = "AE_001 Sopro";
    e.infDn = 12;
    const Rolagem::TSaidaLivres r = Rolagem::RolaDadosLivres(e);
    EXPECT_EQ(r.total, 14);
    EXPECT_EQ(r.texto, "12 Rolado Manualmente");
}

TEST(DadosLivres, ParesDeAcertoEALinhaAcerto)
{
    // Each pair keeps one die: the first for Normal, the higher for Vantagem, the lower for
    // Desvantagem. The kept dice are summed and the modifier is added once, so two pairs keeping
    // 12 and 5 give 12 + 5 + 2 = 19.
    struct Caso {
        const char *nome;
        QString qtd;
        Rolagem::Escolha escolha;
        bool magias;
        std::initializer_list<int> dados;
        bool temAcerto;
        int acerto;
        // The expected "Acerto" line describes the last pair alone, so two pairs give 5+2 = 7
        // there while the hit total is 19. It stays empty for spells and for rolls with advantage
        // or disadvantage.
        QStringList linhas;
    } casos[] = {
        {"um par normal", "1", Rolagem::Escolha::Normal, false, {12, 3}, true, 14, {"Acerto: 12+2 = 14"}},
        {"dois pares somam os mantidos", "2", Rolagem::Escolha::Normal, false, {12, 3, 5, 9}, true, 19, {"Acerto: 5+2 = 7"}},
        {"vantagem mantem o maior, sem linha", "1", Rolagem::Escolha::Vantagem, false, {3, 15}, true, 17, {}},
        {"desvantagem mantem o menor", "1", Rolagem::Escolha::Desvantagem, false, {3, 15}, true, 5, {}},
        {"pelas magias nao ha linha", "1", Rolagem::Escolha::Normal, true, {12, 3}, true, 14, {}},
        {"sem contagem rola um par sem acerto", "", Rolagem::Escolha::Normal, false, {12, 3}, false, 0, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        test::DadosRoteiro d(c.dados);
        Rolagem::TEntradaLivres e;
        e.tipo = "AE_002 Garras";
        e.magias = c.magias;
        e.qtdD20 = c.qtd;
        e.modD20 = "2";
        e.escolha = c.escolha;
        const Rolagem::TSaidaLivres r = Rolagem::RolaDadosLivres(e);
        EXPECT_EQ(r.temAcerto, c.temAcerto);
        // Without a d20 count there is no hit to compare, so the value of acerto is left unchecked
        // in that case.
        if (c.temAcerto) {
            EXPECT_EQ(r.acerto, c.acerto);
        }
        EXPECT_EQ(r.linhas, c.linhas);
        // A used-up script shows that both d20s of a pair are rolled, even when the count is empty
        // or one die is dropped.
        EXPECT_TRUE(d.dados.empty());
    }
}

TEST(DadosLivres, Metamagia)
{
    // An id works from either the active or the prepared list. For 2d6, id 606 turns both dice
    // into 6 and doubles the sum, 12 to 24, while 1504 stops at 12. Ids 332 and 807 multiply the
    // rolled sum by one and a half, and 2363 from the feats does the same when the filter is
    // "Cura". Ids match whole, so 6060 is not 606.
    struct Caso {
        const char *nome;
        QString ativos, preparada, talentos, filtro;
        std::initializer_list<int> dados;
        QString texto;
        int total;
    } casos[] = {
        {"606 maximiza e dobra", "606", "", "", "Dano", {1, 2}, "2d6(6)Maximizada(6)Maximizada  Intensificada", 24},
        {"preparada 606 tambem", "", "606", "", "Dano", {1, 2}, "2d6(6)Maximizada(6)Maximizada  Intensificada", 24},
        {"maximizada sozinha", "1504", "", "", "Dano", {1, 2}, "2d6(6)Maximizada(6)Maximizada ", 12},
        {"potencializada 7 da 10", "332", "", "", "Dano", {3, 4}, "2d6(3,4)  Maximizada", 10},
        {"potencializada 9 da 13", "", "807", "", "Dano", {4, 5}, "2d6(4,5)  Maximizada", 13},
        {"2363 so para curas", "", "", "2363", "Cura", {4, 5}, "2d6(4,5)  Maximizada", 13},
        {"2363 nao vale para dano", "", "", "2363", "Dano", {4, 5}, "2d6(4,5) ", 9},
        {"id parecido nao conta", "6060,3320", "", "", "Dano", {4, 5}, "2d6(4,5) ", 9},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The hit pair comes first.
        std::initializer_list<int> l = c.dados;
        // The script is filled by hand because the two d20 values must stand in front of each
        // case's damage dice.
        test::DadosRoteiro d;
        d.dados = {11, 19};
        d.dados.insert(d.dados.end(), l.begin(), l.end());
        Rolagem::TEntradaLivres e = magia({{6, "2", ""}}, c.ativos, c.preparada);
        e.qtdD20 = "1";
        e.meta.talentos = c.talentos;
        e.meta.filtro = c.filtro;
        const Rolagem::TSaidaLivres r = Rolagem::RolaDadosLivres(e);
        EXPECT_EQ(r.texto, c.texto);
        EXPECT_EQ(r.total, c.total);
        // The hit d20s keep their faces.
        EXPECT_EQ(r.acerto, 11);
    }
}

TEST(DadosLivres, PotencializadoDescartaAFracao)
{
    // Half of an odd value is cut, not rounded: 7 gives 10.5 and becomes 10, 9 gives 13.5 and
    // becomes 13.
    EXPECT_EQ(Rolagem::Potencializado(7), 10);
    EXPECT_EQ(Rolagem::Potencializado(9), 13);
    EXPECT_EQ(Rolagem::Potencializado(5), 7);
    EXPECT_EQ(Rolagem::Potencializado(0), 0);
}

TEST(DadosLivres, D2NaoRolaPelasMagias)
{
    // The two ones feed the hit pair and the 2 feeds the d4. If the d2 row were rolled, it would
    // take that 2 and a face of 2 would show up in the list of rolled faces.
    test::DadosRoteiro d{1, 1, 2};
    Rolagem::TEntradaLivres e = magia({{2, "1", ""}, {4, "1", ""}});
    const Rolagem::TSaidaLivres r = Rolagem::RolaDadosLivres(e);
    EXPECT_EQ(r.texto, "1d4(2) ");
    EXPECT_EQ(d.faces, (QList<int>{20, 20, 4}));
}

TEST(DadosLivres, TrocaOsDadosNosBeneficiosEFracasso)
{
    // Halving drops the fraction: 7 becomes 3 and 4 becomes 2. The minus sign in front of the dice
    // belongs to the string and survives the swap.
    struct Caso {
        const char *nome;
        bool magias;
        bool reduz;
        QString beneficios;
        QString fracasso;
    } casos[] = {
        {"acao, valor inteiro", false, false, "<FOR>-7|<ROD>4|", "<FOR>-7|<ROD>4|"},
        {"acao, reduz corta a metade", false, true, "<FOR>-3|<ROD>2|", "<FOR>-7|<ROD>4|"},
        {"magia, reduz corta a metade", true, true, "<FOR>-3|<ROD>2|", "<FOR>-7|<ROD>4|"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The ones go to the hit pair, 2 and 5 to the d6 row and 3 to the d4 row.
        test::DadosRoteiro d{1, 1, 2, 5, 3};
        Rolagem::TEntradaLivres e = magia({{6, "2", "2"}, {4, "1", "1"}});
        e.magias = c.magias;
        // Exactly one of the two origin flags is set per case, since the swap needs the roll to
        // come from spells or from actions.
        e.acoes = !c.magias;
        e.tipo = "Toque Chocante";
        e.reduz = c.reduz;
        e.beneficios = "<FOR>-2d6+2|<ROD>1d4+1|";
        e.fracasso = "<FOR>-2d6+2|<ROD>1d4+1|";
        const Rolagem::TSaidaLivres r = Rolagem::RolaDadosLivres(e);
        // The d6's value is its last die and the modifier (5 + 2); the d4's (3 + 1) is swapped
        // in both strings too, halved only in the success string.
        EXPECT_EQ(r.beneficios, c.beneficios);
        EXPECT_EQ(r.fracasso, c.fracasso);
    }
}

TEST(DadosLivres, SemFormularioDeOrigemOsTextosFicamComoEstao)
{
    // The d6 rolls 5, so a swap would turn the benefit into "<FOR>-5|". With neither origin flag
    // set, the dice expression has to stay.
    test::DadosRoteiro d{1, 1, 5};
    Rolagem::TEntradaLivres e;
    e.tipo = "AE_001 Sopro";
    e.linhas = linhas({{6, "1", ""}});
    e.beneficios = "<FOR>-1d6|";
    const Rolagem::TSaidaLivres r = Rolagem::RolaDadosLivres(e);
    EXPECT_EQ(r.beneficios, "<FOR>-1d6|");
}

// Restoring a tab's choices from a stored code, tag by tag, on the SRD fixture; and the
// round trip from the writers.

#include "EscritaCodigo.h"
#include "FixturaPreco.h"
#include "PrintQt.h"
#include "RestauraCodigo.h"

using Preco::Aba;

namespace {
class RestauraCodigo : public FixturaPreco {
protected:
    Preco::TRestauracao restaura(const char *codigo, Aba aba) { return Preco::Restaura(QString::fromUtf8(codigo), aba, dados); }
};
}

TEST_F(RestauraCodigo, SimpleChoicesTagByTag)
{
    const struct {
        const char *codigo;
        Aba aba;
        std::optional<int> tamanho;
        std::optional<QString> melhoria;
    } casos[] = {
        {"<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||", Aba::Armas, 4, QStringLiteral("1")},
        {"<BC>|<BTP>26|<TAM>4|<AC>1||", Aba::Armas, 4, QStringLiteral("OP")},         // "<AC>" without "<DN>"
        {"<BC>|<BTP>26|<AC>3|<DN>10||", Aba::Armas, std::nullopt, QStringLiteral("10")}, // no "<TAM>": the default stays
        {"<BC>|<BTP>26|<AC>1|<DN>1||", Aba::Municoes, std::nullopt, QStringLiteral("1")},
        {"<BF>|<BTP>26|<TAM>6|<CA>0||", Aba::Armaduras, 6, QStringLiteral("OP")},
        {"<BF>|<BTP>2|<TAM>2|<CA>4||", Aba::Escudos, 2, QStringLiteral("4")},
        {"<BF>|<BTP>26|<TAM>4||", Aba::Armaduras, 4, std::nullopt},
        {"<BF>|<BTP>26|<TAM>4|<CA>0||", Aba::Armas, 4, std::nullopt},                 // "<CA>" is not a weapon's
        {"<BC>|<BTP>26|<TAM>12|<AC>1|<DN>|", Aba::Armas, -1, QStringLiteral("")},     // out of the lists: nothing
        {"", Aba::Armas, std::nullopt, std::nullopt},
    };
    for (const auto &c : casos) {
        const Preco::TRestauracao r = restaura(c.codigo, c.aba);
        EXPECT_EQ(r.tamanho, c.tamanho) << c.codigo;
        EXPECT_EQ(r.melhoria, c.melhoria) << c.codigo;
    }

    Preco::TRestauracao r = restaura("<BC>|<BTP>26|<TAM>4|<CREF>3|<CMAT>3|<AC>1|<DN>1||<VLR>-500|", Aba::Armas);
    EXPECT_EQ(r.reforco, QStringLiteral("3"));
    EXPECT_EQ(r.material, QStringLiteral("Ferro-Frio"));
    EXPECT_EQ(r.valorDiferenciado, QStringLiteral("-500"));

    r = restaura("<BF>|<BTP>26|<TAM>5|<NHM>|<CRV>|<MAN>|<CMAT>1|<RD>3/-|<CA>2|45-<CHAB>47-45-|", Aba::Armaduras);
    EXPECT_TRUE(r.naoHumanoide);
    EXPECT_TRUE(r.cravos);
    EXPECT_TRUE(r.manopla);
    EXPECT_EQ(r.material, QStringLiteral("Adamante"));
    EXPECT_EQ(r.melhoria, QStringLiteral("2"));
    // The stray id outside "<CHAB>" and the id without a row are ignored.
    EXPECT_EQ(r.habilidades, QStringList({"Fortificação Leve"}));

    r = restaura("<BF>|<BTP>2|<TAM>4|<CA>1|<CHAB>76-|", Aba::Escudos);
    EXPECT_FALSE(r.cravos);
    EXPECT_FALSE(r.naoHumanoide);
    EXPECT_EQ(r.habilidades, QStringList({"Fortificação Leve"}));

    // The wondrous tab restores only its additional value; the rods nothing.
    r = restaura("<BF>|<ALV>0|<BTP>4|<CA>2||<VLR>-500|", Aba::Maravilhosos);
    EXPECT_EQ(r.valorDiferenciado, QStringLiteral("-500"));
    EXPECT_FALSE(r.melhoria.has_value());
    r = restaura("<BC>|<HSM>296[3/dia][5][5]|", Aba::Bastoes);
    EXPECT_TRUE(r.magias.isEmpty());
    EXPECT_FALSE(r.magiaAtual.has_value());

    // A double weapon's second head of its own.
    EXPECT_EQ(restaura("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>0||", Aba::Armas).melhoria2, QStringLiteral("OP"));
    EXPECT_EQ(restaura("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>3||", Aba::Armas).melhoria2, QStringLiteral("3"));
    EXPECT_EQ(restaura("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>-1||", Aba::Armas).melhoria2, QStringLiteral(""));
    EXPECT_FALSE(restaura("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||", Aba::Armas).melhoria2.has_value());
    // Its own abilities stay apart from the first head's; an id without a row is ignored.
    r = restaura("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>2|<HB2>9-99999-||", Aba::Armas);
    EXPECT_EQ(r.melhoria2, QStringLiteral("2"));
    EXPECT_EQ(r.habilidades2, QStringList({"Explosão Flamejante"}));
    EXPECT_TRUE(r.habilidades.isEmpty());
    r = restaura("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>1|<CHAB>9-||", Aba::Armas);
    EXPECT_EQ(r.habilidades, QStringList({"Explosão Flamejante"}));
    EXPECT_TRUE(r.habilidades2.isEmpty());
}

// A stored potion, wand, scroll or casting reopens on its spell, its class entry and its
// caster level (the wand on its material too); these tabs have no rows.
TEST_F(RestauraCodigo, SingleSpellItemsReopenOnTheirSpell)
{
    sql("insert into materiais (ID, NOME, EQUIPAMENTO, PRECO, RENOMEAR, ID_FON) values (6, 'Prata Alquímica', 'VAR', '100', 'de Prata', 1);");
    const struct {
        const char *codigo;
        Aba aba;
        const char *magia, *classe, *nivel;
    } casos[] = {
        {"<HSM>200[1][1][3]|", Aba::Pocoes, "Curar Ferimentos Leves", "Clr_1º Niv", "1"},
        {"<BC><CMAT>6|<HSM>200[1][3][3]|", Aba::Varinhas, "Curar Ferimentos Leves", "Clr_1º Niv", "3"},
        {"<BC><HSM>296[1][5][8]|", Aba::Pergaminhos, "Bola de Fogo", "Mag_3º Niv", "5"},
        {"<HSM>296[1][7][5]|", Aba::Conjuracao, "Bola de Fogo", "Fet_3º Niv", "7"},
    };
    for (const auto &c : casos) {
        const Preco::TRestauracao r = restaura(c.codigo, c.aba);
        ASSERT_TRUE(r.magiaAtual.has_value()) << c.codigo;
        EXPECT_EQ(r.magiaAtual->nome, QString::fromUtf8(c.magia)) << c.codigo;
        EXPECT_EQ(r.magiaAtual->classe, QString::fromUtf8(c.classe)) << c.codigo;
        EXPECT_EQ(r.magiaAtual->nivel, QString::fromUtf8(c.nivel)) << c.codigo;
        EXPECT_TRUE(r.magias.isEmpty()) << c.codigo;
    }
    EXPECT_EQ(restaura("<BC><CMAT>6|<HSM>200[1][3][3]|", Aba::Varinhas).material, QStringLiteral("Prata Alquímica"));
}

TEST_F(RestauraCodigo, SpellbookCoverPagesAbilitiesAndTraps)
{
    sql("insert into item (ID, ITEM, CLASSIFICACAO) values (900, 'Runa Explosiva', 'Armadilha');"
        "insert into habilidades (ID, HABILIDADE, TIPO) values (60, 'Armadilha Arcana', 'Grimório');");
    Preco::TRestauracao r = restaura("<BC>13<CHAB>60-<CADL>900-||", Aba::Grimorios);
    EXPECT_EQ(r.capa, 1);
    EXPECT_EQ(r.pagina, 3);
    EXPECT_EQ(r.habilidades, QStringList({"Armadilha Arcana"}));
    EXPECT_EQ(r.armadilhas, QStringList({"Runa Explosiva"}));
    r = restaura("<BC>|", Aba::Grimorios);
    EXPECT_EQ(r.capa, 0);
    EXPECT_EQ(r.pagina, 4);
    r = restaura("<BC>9x|", Aba::Grimorios);
    EXPECT_EQ(r.capa, 0);
    EXPECT_EQ(r.pagina, 4);
}

// A weapon with two spells: each row with its own uses, level and class; the last one
// stays in the spell controls, its metamagic chosen before its class and level.
TEST_F(RestauraCodigo, WeaponWithTwoSpells)
{
    const Preco::TRestauracao r = restaura(
        "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<CHAB>9-|<HSM>296[3/dia][5][8]-200[Sem Limite][7][3]-608[Sem Limite][9][5]-296[1][9][5]-|"
        "|<MET>[608;332]|",
        Aba::Armas);
    EXPECT_EQ(r.habilidades, QStringList({"Explosão Flamejante"}));
    ASSERT_EQ(r.magias.size(), 3); // the second fireball entry is skipped
    EXPECT_EQ(r.magias[0].nome, "Bola de Fogo");
    EXPECT_EQ(r.magias[0].classe, "Mag_3º Niv");
    EXPECT_EQ(r.magias[0].nivel, "5");
    EXPECT_EQ(r.magias[0].usos, "3/dia");
    EXPECT_EQ(r.magias[0].meta1, "");
    EXPECT_EQ(r.magias[1].nome, "Curar Ferimentos Leves");
    EXPECT_EQ(r.magias[1].classe, "Clr_1º Niv");
    EXPECT_EQ(r.magias[1].nivel, "7");
    EXPECT_EQ(r.magias[1].usos, "Ilimitado");
    EXPECT_EQ(r.magias[2].nome, "Pele Rochosa");
    EXPECT_EQ(r.magias[2].classe, "Fet_4º Niv");
    EXPECT_EQ(r.magias[2].meta1, "332");
    EXPECT_EQ(r.magias[2].usos, "Ilimitado");

    ASSERT_TRUE(r.magiaAtual.has_value());
    const Preco::TMagiaAtual &a = *r.magiaAtual;
    EXPECT_EQ(a.nome, "Pele Rochosa");
    EXPECT_EQ(a.idMagia, 608);
    EXPECT_EQ(a.classes, QStringList({"Fet_4º Niv", "Mag_4º Niv", "Drd_5º Niv"}));
    EXPECT_EQ(a.classe, "Fet_4º Niv");
    EXPECT_EQ(a.idClasse, 5);
    EXPECT_EQ(a.meta1, "Potencializar Magia");
    // Circle 4 raised by 2: sorcerers cast circle 6 from level 12.
    EXPECT_EQ(a.niveis.value(0), "12");
    EXPECT_EQ(a.nivel, ""); // the stored 9 is no longer offered
    EXPECT_EQ(a.uso, Preco::TMagiaAtual::Ilimitado);
}

TEST_F(RestauraCodigo, UsesOfTheCurrentSpell)
{
    Preco::TRestauracao r = restaura("<BF>|<BTP>26|<TAM>4|<CA>1|<HSM>144[3/dia][3][3]-||", Aba::Armaduras);
    ASSERT_TRUE(r.magiaAtual.has_value());
    EXPECT_EQ(r.magiaAtual->uso, Preco::TMagiaAtual::PorDia);
    EXPECT_EQ(r.magiaAtual->porDia, "3");
    EXPECT_EQ(r.magiaAtual->classe, "Clr_2º Niv");
    EXPECT_EQ(r.magiaAtual->nivel, "3");
    // An unknown class id takes the default entry; a bare count stays as it is.
    r = restaura("<BF>|<BTP>2|<TAM>4|<CA>1|<HSM>144[10][3][77]-||", Aba::Escudos);
    EXPECT_EQ(r.magias.value(0).classe, "Mag_2º Niv");
    EXPECT_EQ(r.magias.value(0).usos, "10");
    EXPECT_EQ(r.magiaAtual->uso, Preco::TMagiaAtual::Padrao);
    // Ammunition has no uses cell; a spell id without a row adds nothing.
    r = restaura("<BC>|<BTP>26|<AC>1|<DN>1|<HSM>296[1][5][5]-999[1][5][5]-[1][1][1]-||", Aba::Municoes);
    ASSERT_EQ(r.magias.size(), 1);
    EXPECT_EQ(r.magias[0].usos, "");
    EXPECT_EQ(r.magias[0].classe, "Fet_3º Niv");
}

// What a writer writes, the restore reads back.
TEST_F(RestauraCodigo, RoundTripFromTheWriters)
{
    Preco::TCodigoArma a;
    a.tamanho = 5;
    a.reforco = 2;
    a.idMaterial = 5;
    a.melhoria = 3;
    a.habilidades = {9};
    a.magias = {{296, Preco::TUso::porDia(2), 6, 8}};
    a.valorDiferenciado = QStringLiteral("250");
    a.metamagia = {{296, 332, 0}};
    const Preco::TRestauracao r = Preco::Restaura(Preco::Escreve(a), Aba::Armas, dados);
    EXPECT_EQ(r.tamanho, 5);
    EXPECT_EQ(r.reforco, QStringLiteral("2"));
    EXPECT_EQ(r.material, QStringLiteral("Mitral"));
    EXPECT_EQ(r.melhoria, QStringLiteral("3"));
    EXPECT_EQ(r.valorDiferenciado, QStringLiteral("250"));
    EXPECT_EQ(r.habilidades, QStringList({"Explosão Flamejante"}));
    ASSERT_EQ(r.magias.size(), 1);
    EXPECT_EQ(r.magias[0].classe, "Mag_3º Niv");
    EXPECT_EQ(r.magias[0].nivel, "6");
    EXPECT_EQ(r.magias[0].usos, "2/dia");
    EXPECT_EQ(r.magias[0].meta1, "332");
    EXPECT_EQ(r.magiaAtual->niveis.value(0), "9"); // circle 5 for wizards
    EXPECT_EQ(r.magiaAtual->nivel, "");
}

// The stat block's reads as the shapes page gives them, on a scratch rules database: the
// skill routine with the form's size and the rules' synergies, and the chosen lycanthrope
// template's rows joining the creature's only when it was chosen.

#include "FontesForma.h"

#include "MontaForma.h"
#include "PrintQt.h"

#include "../../rules/BancoRegras.h"
#include "Tags.h"

#include <gtest/gtest.h>

namespace {

class FontesForma : public BancoRegras {};

QStringList slotFontesForma(const char *id, const char *nome, const char *graduacao, const char *atributo,
                            const char *semGrad = "")
{
    return {QLatin1String(id), QString::fromUtf8(nome), QString(), QLatin1String(graduacao), QLatin1String(atributo),
            QString(),          QString(),                QString(), QLatin1String(semGrad)};
}

}

// Five ranks of Bluff give +2 to each skill the rules name for it; a small body hides 4
// better; a slot without ranks that needs them is left out; an ability word outside the six
// adds nothing.
TEST_F(FontesForma, PericiasComTamanhoSinergiasESemGraduacao)
{
    sql(R"(insert into sinergias (ID, ID_PRC_GRAD, ID_PRC_SIN) values (1, 5, 29), (2, 5, 13), (3, 6, 8);)");
    const Formas::TFontesMON f = Formas::FontesRegras(QStringLiteral("FRM_7"), 0, 0);
    QVector<QStringList> tabela(55, QStringList(9));
    tabela[5] = slotFontesForma("5", "Blefar", "5", "CARISMA");
    tabela[6] = slotFontesForma("6", "Cavalgar", "4", "DESTREZA"); // 4 ranks: no synergy
    tabela[7] = slotFontesForma("7", "Abrir Fechaduras", "", "DESTREZA", "1");
    tabela[8] = slotFontesForma("8", "Ofício", "2", "NENHUM");
    tabela[13] = slotFontesForma("13", "Diplomacia", "", "CARISMA");
    tabela[29] = slotFontesForma("29", "Esconder", "1", "DESTREZA");
    const std::array<int, 6> mods{1, 2, 1, 0, 3, -1};

    const std::array<QString, 3> pequeno = f.pericias(tabela, mods, QStringLiteral("Pequeno"));
    // Bluff 5 - 1; Ride 4 + 2; Craft 2 alone; Diplomacy -1 + 2; Hide 1 + 2 + 2 + 4.
    EXPECT_EQ(pequeno[0], QStringLiteral("5:4]6:6]8:2]13:1]29:9]"));
    EXPECT_EQ(pequeno[1], QStringLiteral("Blefar +4, Cavalgar +6, Ofício +2, Diplomacia +1, Esconder +9, "));
    EXPECT_EQ(pequeno[2], QStringLiteral("Blefar 4, Cavalgar 6, Ofício 2, Esconder 9, "));
    // A medium body hides as the character does; a large one worse.
    EXPECT_TRUE(f.pericias(tabela, mods, QStringLiteral("Médio"))[0].endsWith(QStringLiteral("29:5]")));
    EXPECT_TRUE(f.pericias(tabela, mods, QStringLiteral("Grande"))[0].endsWith(QStringLiteral("29:1]")));
}

TEST_F(FontesForma, LinhasDoModeloSoQuandoEscolhido)
{
    sql(R"(
insert into monstro_atq (ID, ORD, ID_MON, ID_MOD, ID_ARM, BASE) values (1, 1, 9, NULL, 501, '1'), (2, 2, NULL, 61, 502, '2'),
  (3, 1, 8, NULL, 503, '1');
insert into especiais (ID, ID_MON, ID_MOD, AQ, NOME, QTD_DADO) values (1, 9, NULL, 'A', 'Rasgar', '2'), (2, NULL, 61, 'Q', 'Faro', NULL);
insert into modelo_tm (ID, ID_MON, TAMANHO, QTD_DADO, DADO, XFOR) values (1, 9, 'Grande', '2', 'd6', 1.5);
)");
    const auto armas = [](const QStringList &registros) {
        QStringList r;
        for (const QString &l : registros)
            r << Uteis::GetTag(l, QStringLiteral("ID_ARM"));
        return r;
    };
    const auto nomes = [](const QVector<Formas::TEspecialForma> &es) {
        QStringList r;
        for (const Formas::TEspecialForma &e : es)
            r << e.nome;
        return r;
    };
    const Formas::TFontesMON sem = Formas::FontesRegras(QStringLiteral("FRM_7"), 0, 0);
    EXPECT_EQ(armas(sem.ataquesNaturais(9)), QStringList{QStringLiteral("501")});
    EXPECT_EQ(nomes(sem.especiais(9)), QStringList{QStringLiteral("Rasgar")});
    const Formas::TFontesMON com = Formas::FontesRegras(QStringLiteral("FRM_7"), 61, 0);
    EXPECT_EQ(armas(com.ataquesNaturais(9)), (QStringList{QStringLiteral("501"), QStringLiteral("502")}));
    EXPECT_EQ(nomes(com.especiais(9)), (QStringList{QStringLiteral("Rasgar"), QStringLiteral("Faro")}));
    // The dice count of a special is evaluated in creature mode.
    EXPECT_EQ(com.especiais(9).first().qtdDado, QStringLiteral("2"));

    // Sized dice: the form's size row, none for another size.
    const auto grande = sem.modeloTm(9, QStringLiteral("Grande"));
    ASSERT_TRUE(grande.has_value());
    EXPECT_EQ(std::get<0>(*grande), QStringLiteral("2"));
    EXPECT_EQ(std::get<1>(*grande), QStringLiteral("d6"));
    EXPECT_DOUBLE_EQ(std::get<2>(*grande), 1.5);
    EXPECT_FALSE(sem.modeloTm(9, QStringLiteral("Médio")).has_value());
}

// The rules' sources of a polymorph at caster level 8 on a worg: its advancement grows it to
// Large at 6 hit dice, but an assumed form keeps its normal size, Strength, space and reach.
TEST_F(FontesForma, APolymorphedFormKeepsItsSizeWhateverTheCasterLevel)
{
    sql(R"(insert into tamanho (ID, ANTERIOR, ATUAL, FORCA, DESTREZA, CONSTITUICAO, CA_NATURAL, AC_CA, MOD_TAM, CARGA,
  QUADRUPEDES, ESPACO, ALCANCE, AGARRAR, ESCONDER, ATROPELAR) values
  (5, 'Pequeno', 'Médio', 4, -2, 2, NULL, 0, 0, 1, 1.5, 1.5, 1.5, 0, 0, 0),
  (6, 'Médio', 'Grande', 8, -2, 4, 2, -1, 1, 2, 3, 3, 1.5, 4, -4, 4);)");
    const Formas::TFontesMON f = Formas::FontesRegras(QStringLiteral("FRM_7"), 0, 0);
    Formas::TPedidoMON p;
    p.registroMonstro = QStringLiteral("<ID>1</ID><MONSTRO>Worg</MONSTRO><TIPO>Besta Mágica</TIPO><TAMANHO>Médio</TAMANHO>"
                                       "<DV>d10</DV><QTD_DV>4</QTD_DV><ESPACO>1.5</ESPACO><ALCANCE>1.5</ALCANCE>"
                                       "<FORCA>17</FORCA><DESTREZA>15</DESTREZA><CONSTITUICAO>15</CONSTITUICAO><ND>2</ND>"
                                       "<PROG2_DE>6</PROG2_DE><PROG2_TM>Grande</PROG2_TM>");
    p.metodo = p.habilidade = QStringLiteral("Metamorfose");
    p.dadosVida = 8;
    p.propostos = {17, 15, 15, 6, 14, 10};
    Formas::TPersonagemMON c;
    c.id = QStringLiteral("7");
    c.atributos = {10, 12, 12, 16, 12, 10};
    c.modificadores = {0, 1, 1, 3, 1, 0};
    c.nivel = 8;
    const Formas::TFormaMontada m = Formas::MontaMON(p, c, f);
    EXPECT_EQ(m.tamanho, QStringLiteral("Médio"));
    EXPECT_EQ(m.atributos[0], 17);
    EXPECT_DOUBLE_EQ(m.espaco, 1.5);
    EXPECT_DOUBLE_EQ(m.alcance, 1.5);
}

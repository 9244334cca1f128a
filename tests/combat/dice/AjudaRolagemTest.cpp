// The help button of the dice form: which page or text each roll kind gets.
#include "AjudaRolagem.h"
#include "TextoUtf8.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

// Checks what help the dice form offers for each roll, by calling AjudaRolagem with a request and
// a skill lookup and examining the answer. The answer is one of three kinds: a rules page to read,
// a text to show, or nothing. The first tests go through tables of category and roll name, the
// next compares the long luck texts line by line, and the last covers attacks, whose text comes
// from the weapon's own record. The lookup here is a stub that knows one skill and returns 0 for
// other names, so no rules database is needed.
int pericia(const QString &nome)
{
    return nome == QStringLiteral("Escalar") ? 7 : 0;
}

// Fills in only the category and the roll name, leaving the weapon and note fields at their
// defaults. The attack test builds its own request because it needs them.
Ajuda::TAjuda ajuda(int rAcao, const char *tipo)
{
    Ajuda::TPedidoAjuda p;
    p.rAcao = rAcao;
    p.tipo = u8(tipo);
    return Ajuda::AjudaRolagem(p, pericia);
}

}

TEST(AjudaRolagem, RulesPagesByCategoryAndKind)
{
    // id is text because the answer carries it as a string, while leitura is compared with the
    // reading constants.
    struct Caso {
        int rAcao;
        const char *tipo, *id, *nome;
        int leitura;
    };
    // The title isn't always the roll's name: "AE_Desarmar" opens "DesarmE" and "Fortitude" opens
    // the general resistance page. For skills the name after "Teste de " goes to the lookup:
    // Escalar gives 7, and Voar, which the stub doesn't know, still gets a page with id 0.
    const Caso casos[] = {
        {1, "AE_Agarrar", "29", "Agarrar", Ajuda::LeituraAcao},
        {1, "AE_Atropelar", "89", "Atropelar", Ajuda::LeituraAcao},
        {1, "AE_Desarmar", "94", "DesarmE", Ajuda::LeituraAcao},
        {1, "AE_Encontrão", "95", "Encontrão", Ajuda::LeituraAcao},
        {1, "AE_Imobilizar", "48", "Imobilizar", Ajuda::LeituraAcao},
        {1, "AE_Separar", "69", "Separar", Ajuda::LeituraAcao},
        {1, "AE_Habilidades Similares à Magia", "23", "Habilidades Similares à Magia", Ajuda::LeituraAcao},
        {2, "Fortitude", "186", "Teste de Resistência", Ajuda::LeituraTopico},
        {3, "Teste de Força", "111", "Testes de Habilidade", Ajuda::LeituraTopico},
        {4, "Teste de Escalar", "7", "Escalar", Ajuda::LeituraPericia},
        {4, "Teste de Voar", "0", "Voar", Ajuda::LeituraPericia},
        {5, "Iniciativa", "90", "Variação Iniciativa", Ajuda::LeituraTopico},
        {5, "Teste de Conjurador", "218", "Teste de Conjurador", Ajuda::LeituraAcao},
        {5, "Teste de Mácula", "2", "Teste de Mácula", Ajuda::LeituraTopico},
    };
    // Expectations and not assertions, so one wrong row doesn't hide the others; the roll name in
    // the message says which row failed.
    for (const Caso &c : casos) {
        const Ajuda::TAjuda a = ajuda(c.rAcao, c.tipo);
        EXPECT_EQ(a.tipo, Ajuda::TAjuda::Leitura) << c.tipo;
        EXPECT_EQ(a.id, QLatin1String(c.id)) << c.tipo;
        EXPECT_EQ(a.nome, u8(c.nome)) << c.tipo;
        EXPECT_EQ(a.leitura, c.leitura) << c.tipo;
    }
}

TEST(AjudaRolagem, FixedTextsAndNothing)
{
    struct Caso {
        int rAcao;
        const char *tipo;
        const char *inicio;  // nullptr: no help at all
    };
    // The category counts as much as the name: "Iniciativa" has a page in category 5 but nothing
    // in category 7. Unlisted names and an empty name give nothing as well.
    const Caso casos[] = {
        {1, "AE_Dano Extra", "Rolagens de Dano Extra\rDefina o Alvo e os Dados para adicionar danos não previstos"},
        {5, "Outras Rolagens", "OUTRAS ROLAGENS\rUsado para qualquer Rolagem Avulsa ou Genérica."},
        {5, "Sortear um Personagem",
         "SORTEAR UM PERSONAGEM\rEsta Rolagem sorteará um entre os personagens selecionados, geralmente usado quando algo"},
        {5, "Direção", "DIREÇÃO\rSortear uma direção pode ser útil"},
        {5, "Hora da Manhã", "HORA DA MANHÃ\rUsado para Sortear um Horário dentro do escopo desejado, Madrugada, Manhã, Tarde ou Noite"},
        {5, "Clima Tempo", nullptr},
        {5, "Bola de Fogo", nullptr},
        {1, "AE_Sopro de Fogo", nullptr},
        {5, "", nullptr},
        {0, "", nullptr},
        {7, "Iniciativa", nullptr},
    };
    for (const Caso &c : casos) {
        const Ajuda::TAjuda a = ajuda(c.rAcao, c.tipo);
        // Rows without a text end here, before the null pointer could reach u8 below.
        if (!c.inicio) {
            EXPECT_EQ(a.tipo, Ajuda::TAjuda::Nada) << c.tipo;
            continue;
        }
        EXPECT_EQ(a.tipo, Ajuda::TAjuda::Mensagem) << c.tipo;
        // Only the opening is compared, so the rest of a long text can change without failing this
        // test.
        EXPECT_TRUE(a.texto.startsWith(u8(c.inicio))) << a.texto.toStdString();
    }
    // The direction text is three paragraphs after its heading.
    EXPECT_EQ(ajuda(5, "Direção").texto.split(QLatin1Char('\r')).size(), 4);
}

TEST(AjudaRolagem, GroupLuckTextsLineByLine)
{
    const QStringList d20 = ajuda(5, "Teste de Sorte do Grupo D20").texto.split(QLatin1Char('\r'));
    // Asserted because the lines below index up to 15, which would be out of range in a shorter
    // list.
    ASSERT_EQ(d20.size(), 16);
    EXPECT_EQ(d20[0], QStringLiteral("TESTE DE SORTE DO GRUPO D20"));
    EXPECT_TRUE(d20[1].endsWith(u8("a média dos dados tende a 10, resultados acima disso já representam um bom presságio para o grupo.")));
    EXPECT_EQ(d20[2], u8("Enquanto na rolagem individual cada número de 1 a 20 tem a mesma chance de ser sorteado, para um grupo de 5"
                         " jogadores, por exemplo, a média dos resultados distribui-se conforme as probabilidades abaixo:"));
    EXPECT_EQ(d20[3], u8("Média   Interpretação | Probabilidade aproximada"));
    EXPECT_EQ(d20[4], u8("10      Neutra — tendência natural da média\t˜ 15 %"));
    EXPECT_EQ(d20[13], u8("1 ou 20 Milagre ou desgraça total\t˜ 0,00065 % cada lado)"));
    // The ten rows of the table, 4 to 13, each have a single tab, set before the probability; the
    // other gaps are made with spaces.
    for (int i = 4; i <= 13; ++i)
        EXPECT_EQ(d20[i].count(QLatin1Char('\t')), 1) << i;
    EXPECT_EQ(d20[14], u8("O programa fará cálculos matemáticos e seu resultado será Proporcional."));
    EXPECT_EQ(d20[15], u8("Portanto o Resultado mais adequado será o Resultado Proporcional independente do número de jogadores."));
    // section(..., 1) drops everything up to the first carriage return. The two D20 texts may thus
    // differ in their heading and nowhere else.
    EXPECT_EQ(ajuda(5, "Teste de Sorte D20").texto.section(QLatin1Char('\r'), 1),
              ajuda(5, "Teste de Sorte do Grupo D20").texto.section(QLatin1Char('\r'), 1));

    const QString t100 = ajuda(5, "Teste de Sorte D100").texto;
    // Unlike the D20 text, this one ends in a carriage return, so its 15 lines split into 16
    // parts.
    EXPECT_TRUE(t100.endsWith(u8("número de jogadores.\r")));
    const QStringList d100 = t100.split(QLatin1Char('\r'));
    ASSERT_EQ(d100.size(), 16);  // 15 lines and the empty one after the last carriage return
    EXPECT_EQ(d100[0], QStringLiteral("TESTE DE SORTE D100"));
    EXPECT_TRUE(d100[1].endsWith(u8("a média dos dados tende a 50, resultados acima disso já representam um bom presságio para o grupo.")));
    EXPECT_TRUE(d100[2].contains(QStringLiteral("de 1 a 100 tem a mesma chance")));
    EXPECT_EQ(d100[3], u8(" Faixa da Média  Interpretação | Probabilidade aproximada"));
    EXPECT_EQ(d100[4], u8("     46–54%      Neutra — tendência natural da média\t˜ 41 %"));
    EXPECT_EQ(d100[5], u8("55–59% ou 45–41% Leve sorte / leve azar\t˜ 22 % "));
    EXPECT_EQ(d100[6], u8("60–64% ou 40–36%\tBoa sorte / mau presságio\t˜ 16 %"));
    EXPECT_EQ(d100[12], u8(" 91% +  ou  9% - Milagre ou desgraça total\t˜ 0,2 % (˜ 0,1 % cada lado)"));
    // Rows 6 to 11 have a tab on both sides of the interpretation. Rows 4, 5 and 12 pad the first
    // gap with spaces and are compared in full above, so they stay out of the loop.
    for (int i = 6; i <= 11; ++i)
        EXPECT_EQ(d100[i].count(QLatin1Char('\t')), 2) << i;
    EXPECT_EQ(d100[15], QString());
}

TEST(AjudaRolagem, AttacksShowTheWeaponsDescription)
{
    Ajuda::TPedidoAjuda p;
    p.rAcao = 0;
    // The weapon arrives as a tagged record, from which only the content of DESCRICAO should reach
    // the player.
    p.QrArma = QStringLiteral("<ID>12</ID><DESCRICAO>Lâmina reta de dois gumes.</DESCRICAO>");
    p.nota = QStringLiteral("Ataque Total");
    struct Caso {
        const char *tipo;
        bool daFicha;
        const char *texto;
    };
    // The note is put before the description only when the roll name is numbered and daFicha is
    // true. Each of the other two rows lacks one of these conditions and gets the description
    // alone.
    const Caso casos[] = {
        {"001 - Espada Longa", true, "Ataque Total\rLâmina reta de dois gumes."},
        // A numbered attack of an ally: the description alone.
        {"001 - Espada Longa", false, "Lâmina reta de dois gumes."},
        {"Espada Longa", true, "Lâmina reta de dois gumes."},
    };
    // The same request is reused, so each turn sets both fields that vary; weapon and note stay as
    // they are.
    for (const Caso &c : casos) {
        p.tipo = u8(c.tipo);
        p.daFicha = c.daFicha;
        const Ajuda::TAjuda a = Ajuda::AjudaRolagem(p, pericia);
        EXPECT_EQ(a.tipo, Ajuda::TAjuda::Mensagem);
        EXPECT_EQ(a.texto, u8(c.texto)) << c.tipo;
    }
    // With no weapon record the text must come back empty, with no heading in its place. daFicha
    // is still true from the last row.
    p.QrArma.clear();
    p.tipo = QStringLiteral("Espada Longa");
    EXPECT_EQ(Ajuda::AjudaRolagem(p, pericia).texto, QString());
}

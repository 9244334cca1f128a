/*
 * Tests a requested roll from its title to the answer and the turn log. BonusDoTitulo and
 * BonusAgarrar find the bonus for a title or manoeuvre, MontaTeste combines that with the panels
 * to show, and RolaTeste rolls, judges, and spends a point or rerolls. RespostaTeste and Relatorio
 * then write the result out for the master and for the log. The rolls take their dice from a
 * scripted global source, so the order in which dice are asked for is part of what is tested.
 */
#include "Dice.h"
#include "TesteRecebido.h"

#include <gtest/gtest.h>

#include <QList>

using namespace Recepcao;

namespace {

QString STeste(const char *t) { return QString::fromUtf8(t); }

// Dice that answer in order; a test fails when more dice are asked than scripted.
class Dados {
public:
    // Installs itself as the program's dice source. The lambda captures this, so the object must
    // stay alive, and must not be copied or moved, while dice are rolled.
    explicit Dados(QList<int> valores) : m_valores(std::move(valores))
    {
        Uteis::SetDiceSource([this](int faces) {
            // The faces asked for are kept, so a test can tell a d100 from a d20 or show that
            // nothing was rolled.
            faces_ << faces;
            // The value for an exhausted script is far outside a die's range, so an unexpected
            // extra roll drags the total away from what the test expects.
            return m_valores.isEmpty() ? -1000 : m_valores.takeFirst();
        });
    }
    // Hands over an empty source, so that later rolls do not call into a destroyed object.
    ~Dados() { Uteis::SetDiceSource({}); }
    QList<int> faces_;

private:
    QList<int> m_valores;
};

// A character with base saves 2/3/4, base attack 5, benefits +1 on every save tag.
TPedidoTeste Pedido(const QString &titulo, int cd = 0, int bonus = 0)
{
    TPedidoTeste p;
    p.TstTit = titulo;
    p.TstCD = cd;
    p.TstBonus = bonus;
    return p;
}

TContextoTeste Personagem()
{
    TContextoTeste c;
    c.orgRET = STeste("Ficha");
    c.orgPDJ = STeste("Ficha");
    c.perNome = STeste("Ana");
    // The bases carry fractions on purpose. The expected sums use 2, 3, 4 and 5, so the fraction
    // is cut off: 4.9 counts as 4, not 5.
    c.ficha.baseFort = 2.5;
    c.ficha.baseRef = 3.5;
    c.ficha.baseVon = 4.9;
    c.ficha.bba = 5.5;
    c.ficha.atributos = {14, 12, 16, 10, 8, 13};  // +2 +1 +3 +0 -1 +1
    // The action tag <AÇA> answers by id, 2 for "14" and 4 for "89", and other tags give 1. The
    // grapple sums below can therefore show which id was looked up.
    c.ficha.beneficios = [](const QString &tag, const QString &id) {
        if (tag == STeste("<AÇA>"))
            return id == STeste("14") ? 2 : id == STeste("89") ? 4 : 0;
        return 1;
    };
    return c;
}

}

TEST(TesteRecebido, CharacterBonusByTitle)
{
    // The expected sums are written as base + ability modifier + benefit, so Fortitude is 2 + 3 +
    // 1 = 6. Ability tests such as Força use the modifier alone. An empty optional means that the
    // title yields no bonus, which is different from a bonus of 0.
    struct Caso {
        const char *titulo;
        const char *talentos;
        std::array<int, 6> atributos;
        std::optional<int> esperado;
    };
    const std::array<int, 6> padrao{14, 12, 16, 10, 8, 13};
    const QList<Caso> casos{
        {"Teste de Fortitude", "", padrao, 2 + 3 + 1},
        {"Teste de Mácula", "", padrao, 2 + 3 + 1},                 // taint counts as Fortitude
        {"Teste de Mácula", "100,646", padrao, 3 + 1 + 1},          // 646: the plain Reflex
        {"Teste de Fortitude Dano Maciço", "", padrao, 6},
        {"Teste de Vontade", "", padrao, 4 - 1 + 1},
        {"Teste de Vontade", "646", padrao, 3 + 1 + 1},
        {"Teste de Reflexos", "", padrao, 3 + 1 + 1},
        {"Teste de Reflexos", "352", {10, 12, 10, 16, 10, 10}, 3 + 3 + 1},  // Int +3 over Dex +1
        {"Teste de Reflexos", "352", {10, 16, 10, 16, 10, 10}, 3 + 3 + 1},  // equal: Dex
        {"Teste de Reflexos", "352", {10, 7, 10, 9, 10, 10}, 3 - 1 + 1},    // Int 9 (-1) over Dex 7 (-2)
        {"Teste de Força", "", padrao, 2},
        {"Teste de Sabedoria", "", padrao, -1},
        {"Teste de Inteligência", "", {10, 10, 10, 9, 10, 10}, -1},
        {"Iniciativa", "", padrao, std::nullopt},                   // no "Teste de": the opener's
        {"Teste de Voar", "", padrao, std::nullopt},                // an unknown skill
    };
    for (const Caso &k : casos) {
        TContextoTeste c = Personagem();
        c.talentos = STeste(k.talentos);
        c.ficha.atributos = k.atributos;
        EXPECT_EQ(BonusDoTitulo(STeste(k.titulo), c).bonus, k.esperado) << k.titulo << " " << k.talentos;
    }
}

TEST(TesteRecebido, SkillBonusAndTheUntrainedCode)
{
    TContextoTeste c = Personagem();
    // The three numbers after the name are added up with the key ability's modifier, and the last
    // field is the untrained code. Ouvir gives 4 + 0 + 1 and -1 for Wisdom 8, so 4.
    c.ficha.pericias = {{STeste("10"), STeste("Ofícios"), 0, 1, 2, STeste("INTeligência"), 2},
                        {STeste("11"), STeste("Ouvir"), 4, 0, 1, STeste("Sab"), 0},
                        {STeste("12"), STeste("Usar Cordas"), 1, 0, 0, STeste("Outra"), 3}};
    struct Caso {
        const char *titulo, *talentos;
        int bonus, semGrad;
    };
    // Talent 197 clears the untrained code wherever it stands in the list and leaves the bonus at
    // 3. "1970" contains the same digits but is another id, so the code stays 2.
    for (const Caso &k : QList<Caso>{{"Teste de Ofícios", "", 0 + 1 + 2 + 0, 2},
                                      {"Teste de Ofícios", "197,300", 3, 0},  // 197 as the first element
                                      {"Teste de Ofícios", "12,197", 3, 0},
                                      {"Teste de Ofícios", "1970", 3, 2},     // whole ids only
                                      {"Teste de Ouvir", "", 4 + 1 - 1, 0},
                                      {"Teste de Usar Cordas", "", 1, 0}}) {  // unknown key adds nothing
        c.talentos = STeste(k.talentos);
        const TBonusTeste b = BonusDoTitulo(STeste(k.titulo), c);
        EXPECT_EQ(b.bonus, k.bonus) << k.titulo << k.talentos;
        EXPECT_EQ(b.semGrad, k.semGrad) << k.titulo << k.talentos;
    }
}

TEST(TesteRecebido, AllyAndCreatureBonuses)
{
    TContextoTeste c;
    c.orgRET = STeste("Aliados");
    // An ally's saves are used as they stand, with no ability or benefit added: Fort 7 stays 7.
    // Ability and skill tests are still worked out, Strength 18 giving 4 and Arte da Fuga 3 + 1 +
    // 0 + 0 = 4.
    c.criatura.fort = 7;
    c.criatura.ref = 5;
    c.criatura.von = 2;
    c.criatura.atributos = {18, 10, 10, 10, 10, 10};
    c.criatura.pericias = {{STeste("4"), STeste("Arte da Fuga"), 3, 1, 0, STeste("DES"), 0}};
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Fortitude"), c).bonus, 7);
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Reflexos"), c).bonus, 5);
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Força"), c).bonus, 4);
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Arte da Fuga"), c).bonus, 4);

    // A tracker creature: its skill total sits in column 14 under the skill's id.
    c.orgRET = STeste("3");
    // The lookup answers "0" for a name it does not know, and an unknown skill then leaves the
    // bonus empty.
    c.idPericia = [](const QString &nome) { return nome == STeste("Ouvir") ? STeste("11") : STeste("0"); };
    // The column is a run of id:total pairs between "]" marks. Ouvir has id 11, so the 9 is read
    // and not the 6 that belongs to id 4.
    c.coluna14 = STeste("]4:6]11:9]");
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Ouvir"), c).bonus, 9);
    c.coluna14 = STeste("]4:6]");
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Ouvir"), c).bonus, std::nullopt);  // never another skill's total
    // An empty column counts as a bonus of 0, while a filled column without the skill's id gives
    // no bonus at all.
    c.coluna14.clear();
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Ouvir"), c).bonus, 0);
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Voar"), c).bonus, std::nullopt);  // id 0 leaves the bonus

    // The damage form's save for a tracker creature carries that creature's own bonus: the
    // selected row's summary never replaces it; an ally's still comes from the ally.
    c.callingFormName = STeste("FrmDano");
    // With the damage form open and no origin set, the creature still holds Fort 7 from above. The
    // empty result shows that this summary is not used.
    c.orgRET.clear();
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Fortitude"), c).bonus, std::nullopt);
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Vontade"), c).bonus, std::nullopt);
    c.orgRET = STeste("Aliados");
    EXPECT_EQ(BonusDoTitulo(STeste("Teste de Fortitude"), c).bonus, 7);
    TPedidoTeste p;
    p.TstTit = STeste("Teste de Fortitude");
    p.TstBonus = 4;
    c.orgRET.clear();
    // BonusDoTitulo yields nothing here, so MontaTeste keeps the 4 that came with the request.
    EXPECT_EQ(MontaTeste(p, c).bonus, 4);
}

TEST(TesteRecebido, GrappleFamilyChoosesWhoseStatistics)
{
    // A grapple adds attack, Strength, size and the action benefit; an overrun or a bull rush
    // leaves the attack out and uses the other size value. The character's grapple is 5 + 2 + 4 +
    // 2 = 13 and its overrun 2 + 8 + 4 = 14.
    TContextoTeste c = Personagem();
    c.tamanhoAgarrar = 4;
    c.tamanhoAtropelar = 8;
    c.criatura.bba = 9;
    c.criatura.atributos = {20, 10, 10, 10, 10, 10};
    // The creature's benefit is 10 and the shape's is 1, unlike the character's 2 or 4, so a sum
    // that mixes up the sources cannot match by chance.
    c.criatura.beneficios = [](const QString &, const QString &) { return 10; };
    c.forma.atributos = {22, 10, 10, 10, 10, 10};
    c.forma.beneficios = [](const QString &, const QString &) { return 1; };
    struct Caso {
        const char *aguardando, *orgPDJ, *cfn;
        std::optional<int> esperado;
    };
    // The origin decides first: "Ficha" uses the character even when FrmINI is the caller. With no
    // origin, the creature is used if FrmINI is among the calling forms, giving 9 + 5 + 4 + 10 =
    // 28; with FrmFichas alone there is no bonus. Desarme is not in this family.
    for (const Caso &k : QList<Caso>{
             {"Agarrar", "Ficha", "FrmINI", 5 + 2 + 4 + 2},   // the sheet even behind the tracker
             {"Imobilizar", "Ficha", "", 5 + 2 + 4 + 0},
             {"Atropelar", "Ficha", "", 2 + 8 + 4},           // Strength + size + actions only
             {"Encontrão", "Ficha", "", 2 + 8 + 0},
             {"Agarrar", "Forma", "", 5 + 6 + 4 + 1},         // character's attack, shape's body
             {"Agarrar", "", "FrmFichas,FrmINI", 9 + 5 + 4 + 10},
             {"Atropelar", "Aliados", "", 5 + 8 + 10},
             {"Agarrar", "", "FrmFichas", std::nullopt},
             {"Desarme", "Ficha", "", std::nullopt}}) {
        c.aguardando = STeste(k.aguardando);
        c.orgPDJ = STeste(k.orgPDJ);
        c.callingFormName = STeste(k.cfn);
        EXPECT_EQ(BonusAgarrar(c), k.esperado) << k.aguardando << " " << k.orgPDJ << " " << k.cfn;
    }
}

TEST(TesteRecebido, EscapeArtistAskedOnlyWhenStrictlyGreater)
{
    TContextoTeste c = Personagem();
    c.aguardando = STeste("Agarrar");
    c.ficha.pericias = {{STeste("4"), STeste("Arte da Fuga"), 8, 1, 1, STeste("DES"), 0}};  // 8+1+1+1 = 11
    // The second argument is the manoeuvre's bonus. Against 10 the 11 is offered, while against 11
    // a tie offers nothing.
    EXPECT_EQ(ArteDaFuga(c, 10), 11);
    EXPECT_EQ(ArteDaFuga(c, 11), std::nullopt);
    c.aguardando = STeste("Atropelar");
    EXPECT_EQ(ArteDaFuga(c, 0), std::nullopt);  // overrun offers no escape
    c.aguardando = STeste("Imobilizar");
    c.orgPDJ = STeste("Forma");
    // Dexterity 16 gives +3 in place of the character's +1, so the skill is 8 + 1 + 1 + 3 = 13 and
    // beats 12. The ranks still come from the character.
    c.forma.atributos = {10, 16, 10, 10, 10, 10};  // the shape's Dexterity
    EXPECT_EQ(ArteDaFuga(c, 12), 13);

    c.orgPDJ = STeste("Ficha");
    // This context sets no grapple size, so the bonus is 5 + 2 = 7, and Imobilizar has no action
    // benefit either. Arte da Fuga at 11 beats that 7 and is offered.
    const TMontagemTeste m = MontaTeste(Pedido(STeste("Ataque Resistido de Imobilizar"), 15, 0), c);
    EXPECT_EQ(m.bonus, 5 + 2 + 0);
    EXPECT_EQ(m.arteDaFuga, 11);
    EXPECT_EQ(PerguntaArteDaFuga(STeste("Ana"), 11, STeste("Imobilizar"), 7),
              STeste("O Bônus de Arte da Fuga (11) de Ana é maior que o valor de Imobilizar(7\r Deseja usar o valor de Arte da Fuga?"));
}

TEST(TesteRecebido, RerollSourcesInCaptionOrder)
{
    // Some rows hold two sources to show which one wins: the spell over talent 2373, the blade
    // over 647, and 2163 over 2173. The last row uses ids that only resemble the real ones, and it
    // must find no source.
    struct Caso {
        const char *ativos, *dominios, *itens, *talentos;
        const char *legenda;  // nullptr: no source
        const char *log;
    };
    for (const Caso &k : QList<Caso>{
             {"MAG_919", "", "", "2373", "Caso Fracasse, Repetir usando a Magia Ressurgimento",
              "Usou a Magia Ressurgimento e Repetiu o D20 ("},
             {"", "", "", "2373", "Caso Fracasse, Repetir usando o Talento Sorte", "Usou o Talento Sorte e Repetiu o D20 ("},
             {"", "96", "835", "", "Caso Fracasse, Repetir usando Domínio da Sorte ou da Fortuna",
              "Usou Domínio da Sorte ou da Fortuna e Repetiu o D20 ("},
             {"", "", "837", "647", "Caso Fracasse, Repetir usando o Bônus da Lâmina da Sorte",
              "Usou a Lâmina da Sorte e Repetiu o D20 ("},
             {"", "", "", "1740", "Caso Fracasse, Repetir usando o Talento Dançando com as Fortunas",
              "Usou o Talento o Dançando com as Fortunas e Repetiu o D20 ("},
             {"", "", "", "2173", "Caso Fracasse, Repetir usando o Talento Sorte do Vento",
              "Usou o Talento Sorte do Vento e Repetiu o D20 ("},
             {"", "", "", "2163,2173", "Caso Fracasse, Repetir usando o Talento Sorte do Vento Maior",
              "Usou o Talento Sorte do Vento Maior e Repetiu o D20 ("},
             {"", "", "", "2163", "Caso Fracasse, Repetir usando o Talento Sorte do Vento Maior",
              "Usou o Talento Sorte do Vento Maior e Repetiu o D20 ("},
             {"MAG_9190", "830", "8", "21730", nullptr, nullptr}}) {
        TContextoTeste c;
        c.ativos = STeste(k.ativos);
        c.dominios = STeste(k.dominios);
        c.itens = STeste(k.itens);
        c.talentos = STeste(k.talentos);
        const auto f = FonteRepeticao(c);
        // The row without a source ends here, because the checks below read through the optional.
        if (!k.legenda) {
            EXPECT_FALSE(f) << k.talentos;
            continue;
        }
        ASSERT_TRUE(f) << k.talentos;
        EXPECT_EQ(f->legenda, STeste(k.legenda));
        EXPECT_EQ(f->log, STeste(k.log));
    }
}

TEST(TesteRecebido, RerollOfferVisibility)
{
    // Points need the "Bom" or "Normal" rule and an action point, or a faith point together with
    // talent 504. A reroll needs a source and does not depend on that rule. One offer gives a
    // height of 18 and both give 36.
    struct Caso {
        const char *pdaPfe;
        int PDA, PFE;
        const char *talentos;
        int cd;
        bool mostra, pontos, repete;
        int altura;
    };
    for (const Caso &k : QList<Caso>{{"Não", 3, 3, "2373", 0, false, false, false, 0},  // nothing at DC 0
                                      {"Não", 3, 0, "2373", 15, true, false, true, 18},
                                      {"Bom", 1, 0, "", 0, true, true, false, 18},
                                      {"Bom", 0, 2, "", 10, false, false, false, 0},     // faith needs 504
                                      {"Normal", 0, 2, "504", 10, true, true, false, 18},
                                      {"Bom", 2, 0, "2163", 10, true, true, true, 36}}) {
        TContextoTeste c;
        c.pdaPfe = STeste(k.pdaPfe);
        c.PDA = k.PDA;
        c.PFE = k.PFE;
        c.talentos = STeste(k.talentos);
        const TOfertaRepeticao o = OfertaRepeticao(c, k.cd);
        EXPECT_EQ(o.mostra, k.mostra) << k.pdaPfe << k.talentos << k.cd;
        EXPECT_EQ(o.pontos, k.pontos) << k.pdaPfe << k.talentos << k.cd;
        EXPECT_EQ(o.repete, k.repete) << k.pdaPfe << k.talentos << k.cd;
        EXPECT_EQ(o.altura, k.altura) << k.pdaPfe << k.talentos << k.cd;
    }
}

TEST(TesteRecebido, SetUpPanels)
{
    TContextoTeste c = Personagem();
    // Talent 2373 and two action points would normally bring up the reroll panel, so its absence
    // in the two spell cases below comes from the spell.
    c.talentos = STeste("2373");
    c.PDA = 2;
    c.callingFormName = STeste("FrmDano");

    // A Buff spell can be accepted without a test. That choice takes the place of the reroll
    // offer, although the DC of 14 would allow one. Cura behaves the same way with its own
    // caption.
    c.callDano = STeste("|MST|ATQ|<FT>Buff</FT><NM>Bênção</NM>");
    TMontagemTeste m = MontaTeste(Pedido(STeste("Teste de Vontade"), 14, 0), c);
    EXPECT_TRUE(m.aceita);
    EXPECT_EQ(m.legendaAceita, STeste("Magia Benéfica, Aceitar sem teste"));
    EXPECT_EQ(m.magia, STeste("Bênção"));
    EXPECT_FALSE(m.repeticao.mostra);

    c.callDano = STeste("|MST|MAG|<FT>Cura</FT><NM>Curar</NM>");
    m = MontaTeste(Pedido(STeste("Teste de Vontade"), 14, 0), c);
    EXPECT_EQ(m.legendaAceita, STeste("Magia de Cura, Aceitar sem teste"));
    EXPECT_FALSE(m.repeticao.mostra);

    c.callDano = STeste("|TST|SEC|<TST>Teste de Ouvir</TST>");
    c.callingFormName = STeste("FrmFichas");
    m = MontaTeste(Pedido(STeste("Teste de Ouvir"), 14, 3), c);
    // For this request the player gets no field for typing the die, but the reroll is still
    // offered.
    EXPECT_FALSE(m.mostraManual);
    EXPECT_FALSE(m.aceita);
    EXPECT_TRUE(m.repeticao.mostra);
    EXPECT_EQ(m.bonus, 3);  // no such skill: the opener's bonus stands
    EXPECT_EQ(m.conta, 5);

    c.callDano.clear();
    c.callingFormName = STeste("FrmDano");
    m = MontaTeste(Pedido(STeste("Jogada Defensiva (CA)"), 0, 7), c);
    EXPECT_TRUE(m.mostraManual);
    EXPECT_EQ(m.conta, 3);
    // A defence roll has no bonus to look up from its title, so the 7 of the request is kept.
    EXPECT_EQ(m.bonus, 7);

    m = MontaTeste(Pedido(STeste("10% Chance de Estabilizar"), 10, 0), c);
    // The title alone turns the test into a percentile roll, and the bonus field is hidden with
    // it.
    EXPECT_TRUE(m.d100);
    EXPECT_FALSE(m.mostraBonus);

    TPedidoTeste id = Pedido(STeste("Teste de Identificação de Item"));
    // In mode 2 the form offers answers to choose from instead of a roll. The third option is left
    // unset and must arrive empty.
    id.TstMod = 2;
    id.TstOp1 = STeste("Sucesso (Identificar o Item)");
    id.TstOp2 = STeste("Fracasso mas pode usar");
    c.callDano = STeste("|IDT|<DM>1</DM><MI>1</MI>");
    m = MontaTeste(id, c);
    EXPECT_TRUE(m.modo2);
    EXPECT_EQ(m.opcoes[2], QString());
    EXPECT_TRUE(m.alerta.startsWith(STeste("Caso o Jogador tenha pedido a um PDM para conjurar Detectar Magia")));
    EXPECT_TRUE(m.alerta.endsWith(STeste("A infusão deve ser bebida antes da conjuração.")));
}

TEST(TesteRecebido, ManualDieMustBeAWholeNumberInRange)
{
    struct Caso {
        const char *texto;
        int faces;
        std::optional<int> valor;
        bool erro;
    };
    // A blank field is no error: it means that the dice are to be rolled. Spaces around the number
    // are dropped, so " 20 " is read as 20. The upper limit follows the die, which is why 100
    // passes on a d100 and 21 fails on a d20. A rejected text gives no value and fills the error.
    for (const Caso &k : QList<Caso>{{"", 20, std::nullopt, false},
                                      {"  ", 20, std::nullopt, false},
                                      {"1", 20, 1, false},
                                      {" 20 ", 20, 20, false},
                                      {"-5", 20, std::nullopt, true},
                                      {"0", 20, std::nullopt, true},
                                      {"21", 20, std::nullopt, true},
                                      {"1a", 20, std::nullopt, true},
                                      {"12.5", 20, std::nullopt, true},
                                      {"100", 100, 100, false},
                                      {"101", 100, std::nullopt, true}}) {
        QString erro;
        EXPECT_EQ(LerManual(STeste(k.texto), k.faces, &erro), k.valor) << k.texto;
        EXPECT_EQ(!erro.isEmpty(), k.erro) << k.texto;
    }
}

TEST(TesteRecebido, RollChoosesTheDieAndRefusesBadManualEntries)
{
    TEntradaRolagem e;
    e.titulo = STeste("Teste de Ouvir");
    e.bonusTexto = STeste("2");
    // The script always answers 4 and then 17. A normal roll keeps the first die, advantage the
    // higher and disadvantage the lower, so with +2 the totals are 6, 19 and 6.
    for (const auto &[escolha, dado] : QList<QPair<Rolagem::Escolha, int>>{{Rolagem::Escolha::Normal, 4},
                                                                           {Rolagem::Escolha::Vantagem, 17},
                                                                           {Rolagem::Escolha::Desvantagem, 4}}) {
        Dados d({4, 17});
        e.escolha = escolha;
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_EQ(r.dado, dado);
        EXPECT_EQ(r.total, dado + 2);
        EXPECT_EQ(r.linha, STeste("D20: ") + QString::number(dado) + STeste("+2 = ") + QString::number(dado + 2));
        EXPECT_TRUE(r.sucesso);  // DC 0 is not judged
    }
    {
        // The script is empty on purpose. The entry is refused before a die is asked for, which
        // the empty faces_ confirms.
        Dados d({});
        e.manual = STeste("-5");
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_FALSE(r.erro.isEmpty());
        EXPECT_TRUE(d.faces_.isEmpty());  // nothing rolls
    }
    {
        // The scripted 20s would show as a natural 20 if the dice were used in place of the typed
        // 13. The total is 13 + 2 = 15.
        Dados d({20, 20});
        e.manual = STeste("13");
        e.regraNatural = STeste("Automático");
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_TRUE(r.manual);
        EXPECT_EQ(r.total, 15);
        EXPECT_EQ(r.natural, QString());  // no natural reading for a typed die
    }
}

TEST(TesteRecebido, NaturalReadingsAndJudgement)
{
    // The valor column is the die after the rule has been applied, and the total adds the bonus of
    // 5 to it. Under "Misto" a save's 20 counts as 30, so the total of 35 is below DC 40, yet the
    // test succeeds because the natural text decides it.
    struct Caso {
        const char *regra, *titulo, *cfn;
        int dado, cd;
        int valor;
        const char *natural;
        bool sucesso;
    };
    for (const Caso &k : QList<Caso>{
             {"Misto", "Teste de Vontade", "", 20, 40, 30, " 20 Natural vale 30", true},  // its text decides
             {"Misto", "Jogada Defensiva (CA)", "FrmDano", 20, 0, 99, " 20 Natural Sempre é Sucesso", true},
             {"Misto", "Jogada Defensiva (CA)", "FrmDano", 1, 0, -99, " 1 Natural Sempre é Falha", true},
             {"SomaDiminui", "Jogada Defensiva (CA)", "FrmDano", 20, 0, 30, " 20 Natural vale 30", true},
             {"Normal", "Teste de Reflexos", "", 20, 50, 20, " 20 Natural", true},  // succeeds on any DC
             {"Normal", "Teste de Reflexos", "", 1, 2, 1, " 1 Natural", false},
             {"Automático", "Teste de Vontade", "", 20, 50, 99, " 20 Natural Sempre é Sucesso", true},
             {"Automático", "Teste de Vontade", "", 1, 2, -99, " 1 Natural Sempre é Falha", false},
             {"SomaDiminui", "Teste de Vontade", "", 1, 2, -10, " 1 Natural vale -10", false},
             {"Misto", "Ataque Resistido de Agarrar", "", 1, 5, 1, " 1 natural", true},  // lower case decides nothing
             {"Misto", "Iniciativa", "FrmFichas", 20, 0, 20, " 20 natural", true}}) {
        // The 3 is the second d20. A normal roll asks for it as well but keeps the first.
        Dados d({k.dado, 3});
        TEntradaRolagem e;
        e.regraNatural = STeste(k.regra);
        e.titulo = STeste(k.titulo);
        // The damage form together with the defence title selects the defence reading. Under
        // "Misto" the 20 then becomes 99 and not 30. With DC 0 the roll is not judged, so even -99
        // reports success.
        e.defesa = DefesaDano(STeste(k.cfn), e.titulo);
        e.cd = k.cd;
        e.bonusTexto = STeste("5");
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_EQ(r.dado, k.valor) << k.regra << " " << k.titulo;
        EXPECT_EQ(r.natural, STeste(k.natural)) << k.regra << " " << k.titulo;
        EXPECT_EQ(r.sucesso, k.sucesso) << k.regra << " " << k.titulo;
        EXPECT_EQ(r.total, k.valor + 5);
    }
}

TEST(TesteRecebido, PointsUnderNormalAndBom)
{
    // The character has two action points and, until the second part, no faith point set. The two
    // rules differ in when the d6 is rolled: before the judgement under "Normal", after a failure
    // under "Bom".
    TEntradaRolagem e;
    e.titulo = STeste("Teste de Fortitude");
    e.perNome = STeste("Ana");
    e.bonusTexto = STeste("3");
    e.usaPontos = true;
    e.PDA = 2;

    // "Normal": a d6 before the judgement, action point first.
    e.pdaPfe = STeste("Normal");
    e.cd = 14;
    {
        // The roll asks for two d20 first, so 8 is kept, 2 is passed over and the third value, 4,
        // is the d6. The total is 8 + 4 + 3 = 15 against DC 14.
        Dados d({8, 2, 4});
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_EQ(r.linha, STeste("D20: 8+D6: 4+3 = 15 (Sucesso)"));
        EXPECT_EQ(r.ponto, STeste("PDA"));
        EXPECT_EQ(r.pontosRestantes, 1);
        EXPECT_EQ(r.logPonto, STeste("Usou 1 Ponto de Ação e Adicionou 1d6 (4) ao D20 no Teste de Fortitude"));
        EXPECT_EQ(r.mensagemFinal, STeste("AnaUsou 1 Ponto de Ação e Adicionou 1d6 (4) ao D20 no Teste de Fortitude e teve Sucesso"));
    }
    // "Bom": only after a failure by at most 6; a faith point when no action point is left.
    e.pdaPfe = STeste("Bom");
    e.PDA = 0;
    e.PFE = 1;
    struct Caso {
        int dado, cd;
        bool gasta;
    };
    // The roll is 5 + 3 = 8 in both cases. DC 14 is missed by 6, the most a d6 can make up, so the
    // point is spent and a 6 reaches exactly 14. DC 15 is missed by 7 and the point is kept.
    for (const Caso &k : QList<Caso>{{5, 14, true}, {5, 15, false}}) {  // failing by 6, by 7
        Dados d({k.dado, 1, 6});
        e.cd = k.cd;
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_EQ(!r.ponto.isEmpty(), k.gasta) << k.cd;
        if (k.gasta) {
            EXPECT_EQ(r.ponto, STeste("PFE"));
            EXPECT_EQ(r.linha, STeste("D20: 5 + D6: 6+3 = 14 (Sucesso)"));
            EXPECT_TRUE(r.sucesso);
        } else {
            EXPECT_EQ(r.linha, STeste("D20: 5+3 = 8 (Fracasso)"));
            EXPECT_FALSE(r.sucesso);
        }
    }
    // Nothing to spend: the box cannot spend a point the character lacks.
    e.PFE = 0;
    // The 8 misses DC 10 by just 2, so a point would be spent if there were one. With both counts
    // at 0 the ticked box has no effect.
    e.cd = 10;
    Dados d({5, 1});
    EXPECT_TRUE(RolaTeste(e).ponto.isEmpty());
}

TEST(TesteRecebido, RerollAfterAFailure)
{
    TEntradaRolagem e;
    e.titulo = STeste("Teste de Reflexos");
    e.cd = 15;
    e.bonusTexto = STeste("3");
    e.usaRepete = true;
    // The log text ends with an open bracket, after which the rerolled die and the outcome are
    // added.
    e.fonte = TFonteRepeticao{STeste("x"), STeste("Usou o Talento Sorte e Repetiu o D20 (")};
    {
        // The first roll is 4 + 3 = 7 against DC 15. The 9 is its second d20, so the reroll takes
        // the 12, and 15 meets the DC. The line and the total describe the reroll and no longer
        // the first die.
        Dados d({4, 9, 12});
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_TRUE(r.repetiu);
        EXPECT_TRUE(r.sucesso);
        EXPECT_EQ(r.total, 15);
        EXPECT_EQ(r.linha, STeste("D20: 12+3 = 15 (Sucesso)"));
        EXPECT_EQ(r.logRepeticao, STeste("Usou o Talento Sorte e Repetiu o D20 (12) com Sucesso"));
    }
    {
        // The reroll gives 2 + 3 = 5 and fails again. The second result stands, and its ending
        // says so.
        Dados d({4, 9, 2});
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_EQ(r.cauda, STeste(") mas Fracassou"));
        EXPECT_FALSE(r.sucesso);
    }
    {
        Dados d({1, 9});  // a natural 1 ("Misto": " 1 Natural vale -10") allows no reroll
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_FALSE(r.repetiu);
        EXPECT_FALSE(r.sucesso);
    }
}

TEST(TesteRecebido, StabilisingRollIsAD100)
{
    TEntradaRolagem e;
    e.titulo = STeste("10% Chance de Estabilizar");
    e.cd = 10;
    // A percentile test succeeds at or below the DC, the opposite of a d20 test: 10 passes against
    // 10 and 11 fails. One die is asked for, not two, and no bonus appears in the line.
    for (const auto &[dado, sucesso] : QList<QPair<int, bool>>{{10, true}, {11, false}}) {
        Dados d({dado});
        const TRolagemTeste r = RolaTeste(e);
        EXPECT_EQ(d.faces_, QList<int>{100});
        EXPECT_EQ(r.linha, STeste("D100: ") + QString::number(dado) + STeste(" = ") + QString::number(dado));
        EXPECT_EQ(r.sucesso, sucesso);
    }
    // A typed value is checked against the d100 here, so 55 is accepted although it would be
    // refused on a d20.
    e.manual = STeste("55");
    Dados d({});
    EXPECT_EQ(RolaTeste(e).total, 55);
}

TEST(TesteRecebido, AnswersToTheMaster)
{
    EXPECT_EQ(RespostaTeste(17, STeste("7"), STeste("Teste de Ouvir"), QString(), 0),
              STeste("|MST|RSP|<D20>17</D20><PER>7</PER><TST>Teste de Ouvir</TST>"));
    // The ally's tag and PSG are added together when an ally is named; the answer above, without
    // one, has neither. A negative total is sent as it is.
    EXPECT_EQ(RespostaTeste(-3, STeste("7"), STeste("Teste de Ouvir"), STeste("ALI_7_2"), 2),
              STeste("|MST|RSP|<D20>-3</D20><PER>7</PER><TST>Teste de Ouvir</TST><ALI>ALI_7_2</ALI><PSG>2</PSG>"));
    EXPECT_EQ(RespostaIniciativa(21, STeste("7"), QString()), STeste("|MST|INI|RSP|<D20>21</D20><PER>7</PER>"));
    EXPECT_EQ(AvisoManual(STeste("Ana"), STeste("Teste de Ouvir")),
              STeste("|MSG|#Atenção# Ana digitou manualmente os valores para Teste de Ouvir|"));
}

TEST(TesteRecebido, TurnLogReport)
{
    TRelatorio r;
    r.jogador = true;
    r.titulo = STeste("Teste de Ouvir");
    r.perNome = STeste("Ana");
    r.linha = STeste("D20: 9+2 = 11 (Fracasso)");
    r.bonusTexto = STeste("2");
    r.total = 11;
    r.escolha = Rolagem::Escolha::Vantagem;
    auto l = Relatorio(r);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->personagem, STeste("Ana"));
    // An open test is filed under the character's name, and the kind of roll is added at the end
    // when it was not a normal one.
    EXPECT_EQ(l->texto, STeste("Teste de Ouvir: D20: 9+2 = 11 (Fracasso) Rolagem: Com Vantagem"));

    // In a secret test the visible line is covered, and the real one is kept in linhaOculta for
    // the master. The entry loses its character, and the name moves inside the <MST> text instead.
    r.secreto = true;
    r.linhaOculta = r.linha;
    r.linha = kTampado;
    l = Relatorio(r);
    EXPECT_EQ(l->personagem, QString());
    EXPECT_EQ(l->texto, STeste("<MST>Ana: Teste de Ouvir:  D20 +2 = 11 D20: 9+2 = 11 (Fracasso) Rolagem: Com Vantagem</MST>"));

    // A typed die replaces the "D20 +2" part with the note that the player entered it. The
    // advantage is still set in r but is no longer mentioned, since no dice were compared.
    r.manual = true;
    l = Relatorio(r);
    EXPECT_EQ(l->texto, STeste("<MST>Ana: Teste de Ouvir: Digitado pelo Jogador: 11 D20: 9+2 = 11 (Fracasso)</MST>"));

    // Starting from a fresh report clears the secret and manual flags of the cases above. A
    // player's initiative then produces no log line.
    r = TRelatorio{};
    r.titulo = STeste("Iniciativa");
    r.jogador = true;
    EXPECT_FALSE(Relatorio(r));
    r.titulo = STeste("Teste de Reflexos");
    r.jogador = false;
    // A test made from the damage form is logged although it is not a player's. The ending in
    // cauda is added directly after the line.
    r.doDano = true;
    r.perNome = STeste("Orc");
    r.linha = STeste("D20: 12+3 = 15 (Sucesso)");
    r.cauda = STeste(") com Sucesso");
    EXPECT_EQ(Relatorio(r)->texto, STeste("Teste de Reflexos: D20: 12+3 = 15 (Sucesso)) com Sucesso"));
    r.titulo = STeste("Jogada Defensiva (CA)");
    // The defence roll of the damage form yields no entry, even though the other fields are
    // unchanged from the Reflex test just logged.
    EXPECT_FALSE(Relatorio(r));

    // Closing the form without rolling is logged too. A secret test is wrapped for the master with
    // the name inside, while an open one is filed under the character.
    EXPECT_EQ(LinhaFechou(STeste("Ana"), STeste("Teste de Ouvir"), true).texto, STeste("<MST>Ana: Fechou sem realizar: Teste de Ouvir</MST>"));
    EXPECT_EQ(LinhaFechou(STeste("Ana"), STeste("Teste de Ouvir"), false).personagem, STeste("Ana"));
}

// The roll-kind set-up with its sources faked: special attacks and special abilities,
// weapon and natural attacks of the sheet, a shape, an ally and a tracker creature, the
// shield rule, breakage, and the ending after an error.
#include "EstadoRolagem.h"
#include "FontesTipo.h"
#include "MontaTipo.h"
#include "Sessao.h"
#include "TextoUtf8.h"

#include <QMap>
#include <stdexcept>
#include <gtest/gtest.h>

namespace {

// Stands in for the sheet, the tracker and the rules tables. Missing keys read as empty or 0, and
// several methods log their arguments in pedidos, so a test can check both the result and what was
// asked to reach it.
struct FontesFalsas : Rolagem::IFontesTipo {
    Rolagem::TValoresPersonagem per;
    Rolagem::TValoresCriatura cri;
    QMap<QString, QString> ficha; // "Secao/Chave" -> value
    QList<QStringList> especiais, ataquesCriatura;
    QMap<int, QStringList> linhas;
    QString rastreador, fornecida;
    bool quebra = false;
    QMap<QString, int> somas;     // "tipo|id|dono|modo"
    QMap<QString, QString> tamanhos, itens, similares, quebrar;
    QString escudo;
    QStringList pedidos;          // what was asked, in order
    bool falhaItem = false;

    Rolagem::TValoresPersonagem Personagem() override { return per; }
    Rolagem::TValoresCriatura Criatura() override { return cri; }
    QString LerFicha(const QString &s, const QString &c) override { return ficha.value(s + '/' + c); }
    QList<QStringList> Especiais() override { return especiais; }
    QList<QStringList> AtaquesCriatura() override { return ataquesCriatura; }
    QStringList LinhaAtaque(int l) override { return linhas.value(l); }
    QString AtaquesRastreador() override { return rastreador; }
    QString ArmaFornecida() override { return fornecida; }
    bool RegraQuebra() override { return quebra; }
    // All four parts form the key, so a request with the wrong owner or mode gets 0 and the
    // expected bonus fails.
    int SomaBeneficios(const QString &t, const QString &id, const QString &d, const QString &m) override
    {
        pedidos << "soma:" + t + '|' + id + '|' + d + '|' + m;
        return somas.value(t + '|' + id + '|' + d + '|' + m);
    }
    QString Tamanho(const QString &t) override
    {
        pedidos << "tamanho:" + t;
        return tamanhos.value(t);
    }
    // The "+D" suffix shows in the log whether the description was asked for too: "item:12+D"
    // against "item:5".
    QString Item(const QString &id, bool descricao) override
    {
        // The exception leaves before the request is logged, so it acts as a source that breaks in
        // the middle of a set-up.
        if (falhaItem)
            throw std::runtime_error("rules database gone");
        pedidos << QStringLiteral("item:") + id + (descricao ? "+D" : "");
        return itens.value(id);
    }
    // An id without an entry, or a field other than SIMILAR, gives "#".
    QString ItemCampo(const QString &id, const QString &c) override { return c == "SIMILAR" ? similares.value(id, "#") : "#"; }
    // The same record is returned whatever is asked; the character id and shield name are checked
    // through the log, as in "escudo:7|Broquel".
    QString Escudo(const QString &idPer, const QString &nome) override
    {
        pedidos << "escudo:" + idPer + '|' + nome;
        return escudo;
    }
    QString Quebrar(const QString &id) override { return quebrar.value(id); }

    Rolagem::TValoresTeste teste;
    QMap<int, QString> celulas; // the tracker's acting row
    QString ativosRastreador;
    QMap<QString, int> idsPericia;
    // Starts true, so the targets grid counts as filled unless a test lowers it.
    bool temAlvos = true;
    QList<QStringList> personagens;
    Rolagem::TValoresTeste Teste() override { return teste; }
    QString CelulaRastreador(int coluna) override { return celulas.value(coluna); }
    QString AtivosRastreador() override { return ativosRastreador; }
    int IdPericia(const QString &busca) override
    {
        pedidos << "pericia:" + busca;
        return idsPericia.value(busca);
    }
    bool TemAlvos() override { return temAlvos; }
    QList<QStringList> PersonagensCampanha() override { return personagens; }
};

// Replaces the steps that MontaTipo hands on. They change none of the fields, so the values the
// tests see come from MontaTipo itself, and the calls list shows which steps ran and in which
// order.
struct PassosFalsos : Rolagem::IPassosTipo {
    QStringList chamadas;
    bool Executa(Rolagem::Passo p, const QString &, Rolagem::TCamposTipo &) override
    {
        chamadas << "passo:" + QString::number(static_cast<int>(p));
        return false;
    }
    void DnAdd(const QString &dna, Rolagem::TCamposTipo &) override { chamadas << "dnadd:" + dna; }
    // Logs the text of the chosen base. An index outside the list gives an empty text, leaving
    // just "base:". No bonus is computed here, so D20 holds what MontaTipo wrote.
    void CmbBaseChg(Rolagem::TCamposTipo &c) override { chamadas << "base:" + c.CmbBase.value(c.base); }
};

// Keeps alerts and questions apart, so a test can require one without the other. A question is
// stored with its number in front, as in "75|" and the text.
struct PerguntasFalsas : IPerguntasRolagem {
    QStringList alertas, perguntas;
    void Pergunta(const QString &t, const QString &, const QString &, const QString &, int n) override
    {
        perguntas << QString::number(n) + '|' + t;
    }
    void Alerta(const QString &t) override { alertas << t; }
};

class MontaTipoTest : public ::testing::Test {
protected:
    FontesFalsas f;
    PassosFalsos p;
    PerguntasFalsas m;
    Rolagem::TCamposTipo c;

    // The two ids make up the owners in the benefit keys: 7 gives "PDJ_7|P" for the character, and
    // vTPINI gives "Ani_3_7|M" for the creature.
    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().FormReady = true;
        Sessao().vID_PER = "7";
        Sessao().vTPINI = "Ani_3_7";
        EstadoRolagem() = TEstadoRolagem{};
        // Sizes are found in two ways: a character's by step number, as here, and a creature's by
        // name, as in the next entry.
        f.tamanhos["5"] = "<AC_CA>0</AC_CA><AGARRAR>0</AGARRAR><ATROPELAR>0</ATROPELAR>";
        f.tamanhos["Grande"] = "<AC_CA>-1</AC_CA><AGARRAR>4</AGARRAR><ATROPELAR>4</ATROPELAR>";
    }
    // AcoesTipo must be reset as well: the shield test stores a function there that refers to one
    // of its own local variables, and it must not outlive that test.
    void TearDown() override
    {
        Sessao() = TSessao{};
        EstadoRolagem() = TEstadoRolagem{};
        AcoesTipo() = TAcoesTipo{};
    }
    // Sets both halves of the origin in one go. Leaving out the second argument empties the
    // calling form, so a form from an earlier step cannot linger.
    void origem(const char *org, const char *cfn = "")
    {
        Sessao().OrgPDJ = org;
        Sessao().CallingFormName = cfn;
    }
    bool monta(const QString &tipo) { return Rolagem::MontaTipo(tipo, c, f, p, m); }
    // A special ability with eleven fields.
    static QStringList especial(const QString &complemento, const QString &beneficio = {}, const QString &teste = {},
                                const QString &cd = {}, const QString &efeito = {}, const QString &qtd = {},
                                const QString &dado = {}, const QString &mult = {})
    {
        // The order is the contract with the code that reads the entry by position. The first
        // three fields are fixed, and the fourth is the text that ends up in EdtDesc.
        return {"1", "A", "Sopro", complemento, beneficio, teste, cd, efeito, qtd, dado, mult};
    }
    static QStringList linhaFicha(const QString &idItem, const QString &nome, const QString &maos,
                                  const QString &idLinha, const QString &total, const QString &extras = {})
    {
        // A full row of twenty cells is needed because cells are addressed by index; those not set
        // stay empty.
        QStringList l(20);
        l[0] = idItem;
        l[1] = nome;
        l[2] = maos;
        // The id of the item's row, not of the item itself: the breakage test finds its QUEBRAR
        // text under this value.
        l[7] = idLinha;
        l[8] = total;
        l[14] = "Cortante";
        l[16] = extras;
        return l;
    }
};

TEST(MontaTipoRegras, PlainRulesOfTheSetUp)
{
    // An index may have more than one digit, and a kind without a number after AE_ gives -1, so a
    // named special attack is not taken for entry 0.
    EXPECT_EQ(Rolagem::IndiceEspecial("AE_3 Sopro de Fogo"), 3);
    EXPECT_EQ(Rolagem::IndiceEspecial("AE_12 Olhar"), 12);
    EXPECT_EQ(Rolagem::IndiceEspecial("AE_Agarrar"), -1);
    // The number stays a text with its leading zero; a kind without one gives an empty text.
    EXPECT_EQ(Rolagem::NumeroTipo("012_Espada Longa"), "012");
    EXPECT_EQ(Rolagem::NumeroTipo(u8("Ataque de Toque")), "");

    // The product is cut toward zero: 1,5 x 3 = 4,5 gives +4, and 1,5 x -3 gives -4. A multiplier
    // that cannot be read gives a plain "0" without a sign, while 2 x 0 gives "+0". "1,5a" with 2
    // gives +2, as a multiplier of 1 would.
    struct {
        const char *mult;
        int mod;
        const char *dano;
    } forca[] = {{"1,5", 3, "+4"}, {"1,5", -3, "-4"}, {"", 3, "0"}, {"x", 3, "0"}, {"2", 0, "+0"}, {"1,5a", 2, "+2"}};
    for (const auto &k : forca)
        EXPECT_EQ(Rolagem::DanoForca(k.mult, k.mod), k.dano) << k.mult << " " << k.mod;

    // Magic raises both values: the Clava at 1 has 5 + 2 hardness and 25 + 10 points, and the
    // Espada at 2 has 10 + 4 and 30 + 20. A magic value of -1 takes nothing away, and an unlisted
    // category has 0 points. "Uma mão" and "Uma Mão" count alike.
    struct {
        const char *similar, *categoria;
        int magico, dureza, pv;
    } quebras[] = {{"Espada", "Duas Mãos", 2, 14, 50}, {"Clava", "Uma mão", 1, 7, 35},
                   {"Espada Longa", "Uma Mão", 0, 10, 25}, {"Tonfa", "Leve", 0, 5, 20},
                   {"Lança", "Dupla", -1, 10, 40}, {"Arco", "Outra", 0, 10, 0}};
    for (const auto &k : quebras) {
        const Rolagem::TDurezaPV d = Rolagem::DurezaPV(u8(k.similar), u8(k.categoria), k.magico);
        EXPECT_EQ(d.dureza, k.dureza) << k.similar;
        EXPECT_EQ(d.pv, k.pv) << k.similar;
    }
    // The parts are hardness 5 + 2, points 20 + 10 for a light weapon at magic 1, and the first
    // letter of the damage type.
    EXPECT_EQ(Rolagem::QuebraCriatura(u8("<QUEBRA>S</QUEBRA><SIMILAR>Clava</SIMILAR><CATEGORIA>Leve</CATEGORIA>"
                                "<TIPO>Concussão</TIPO>"),
                             1),
              "<QB>S|7|30|C</QB>");
    // Without the QUEBRA mark there is no breakage text at all, even though a similar weapon is
    // known.
    EXPECT_EQ(Rolagem::QuebraCriatura("<SIMILAR>Clava</SIMILAR>", 1), "");

    // A further base appears at 6, 11 and 16: a base attack of 5 still has one, 11 has three and
    // 16 has four.
    EXPECT_EQ(Rolagem::BasesAtaque(5).size(), 1);
    EXPECT_EQ(Rolagem::BasesAtaque(11), QStringList({"Base de Ataque 1", "Base de Ataque 2", "Base de Ataque 3"}));
    EXPECT_EQ(Rolagem::BasesAtaque(16).size(), 4);
    // The race or the body shape is enough for the 4. The checks below cover both shape letters
    // and a biped of another race, who gets 0.
    EXPECT_EQ(Rolagem::BonusEstabilidade(u8("<RACIAL>Anão</RACIAL>")), 4);
    EXPECT_EQ(Rolagem::BonusEstabilidade("<BIPEDE>Q</BIPEDE>"), 4);
    EXPECT_EQ(Rolagem::BonusEstabilidade("<BIPEDE>R</BIPEDE>"), 4);
    EXPECT_EQ(Rolagem::BonusEstabilidade("<BIPEDE>S</BIPEDE><RACIAL>Humano</RACIAL>"), 0);

    // Ids reach the server as whole numbers, the shield's name as one quoted value.
    EXPECT_EQ(Rolagem::CondicaoEscudo("7", "Escudo d'Ouro"), "ID_PER = 7 and ITEM = 'Escudo d''Ouro'");
    // An id that is not wholly a number gives an empty condition; the leading 7 is not picked out
    // and used.
    EXPECT_EQ(Rolagem::CondicaoEscudo("7 or 1=1", "x"), "");
    EXPECT_EQ(Rolagem::CondicaoLinhaItem("33"), "ID = 33");
    EXPECT_EQ(Rolagem::CondicaoLinhaItem("33;drop"), "");
}

TEST(MontaTipoRegras, TheRandomCharacterAsksNothingForACampaignIdThatIsNoNumber)
{
    // This test has no fixture to reset the session, so it keeps a copy and puts it back at the
    // end.
    const TSessao antes = Sessao();
    TFontesTipo fontes;
    // The real source class is used here, not the fake. "3;drop table personagem" starts with a
    // digit, so it shows that the whole text has to be a number.
    for (const char *id : {"1 or 1=1", "", "3;drop table personagem"}) {
        Sessao().vID_CMP = id;
        EXPECT_TRUE(fontes.PersonagensCampanha().isEmpty()) << id;
    }
    Sessao() = antes;
}

TEST(MontaTipoRegras, TheOriginIsTestedInEachRulesOwnOrder)
{
    // This origin is sheet and tracker at once, so the order of the list passed to Primeira
    // decides which one a rule sees.
    const Rolagem::TOrigens o = Rolagem::Origens("Ficha", "FrmFichas,FrmINI");
    EXPECT_EQ(o.Primeira({Rolagem::Origem::Rastreador, Rolagem::Origem::Ficha}), Rolagem::Origem::Rastreador);
    EXPECT_EQ(o.Primeira({Rolagem::Origem::Ficha, Rolagem::Origem::Rastreador}), Rolagem::Origem::Ficha);
    // An ally matches neither origin in the list, which gives Nenhuma and not a default to the
    // sheet.
    EXPECT_EQ(Rolagem::Origens("Aliados", "FrmAliados").Primeira({Rolagem::Origem::Ficha, Rolagem::Origem::Forma}), Rolagem::Origem::Nenhuma);
    EXPECT_FALSE(Rolagem::Origens("", "FrmINIX").rastreador) << "a whole member of the list only";
}

// Who rolls follows the form that opened the dice form: the tracker's creature is never the
// character whose sheet the master opened last.
TEST(MontaTipoRegras, TheOpeningFormNamesWhoRolls)
{
    struct Caso {
        const char *chamador;
        bool mestre;
        const char *origem;
    };
    // For the master, a sheet, shape or ally form in the list wins over FrmINI, and FrmINI without
    // one of them gives an empty origin. A player gets Ficha even from FrmINI. FrmINIX is not
    // FrmINI, so it falls to Ficha.
    for (const Caso &k : {Caso{"FrmINI", true, ""}, Caso{"FrmAcoes,FrmINI", true, ""}, Caso{"FrmINI,FrmMagias", true, ""},
                          Caso{"FrmFichas", true, "Ficha"}, Caso{"FrmFichas,FrmINI", true, "Ficha"},
                          Caso{"FrmFormas", true, "Forma"}, Caso{"FrmAliados,FrmINI", true, "Aliados"},
                          Caso{"FrmINI", false, "Ficha"}, Caso{"FrmMagias", false, "Ficha"},
                          Caso{"FrmINIX", true, "Ficha"}})
        EXPECT_EQ(Rolagem::OrigemDoChamador(QString::fromUtf8(k.chamador), k.mestre), QString::fromUtf8(k.origem))
            << k.chamador << " mestre=" << k.mestre;
}

TEST_F(MontaTipoTest, TheGuardStopsEverythingAndTheCommonPreparationEmptiesTheRows)
{
    // A raised flag means a set-up is already running. The second call must return false before it
    // touches a row, which the "3" left in D8 shows.
    Sessao().vMontando = true;
    c.qd[Rolagem::Dado::D8] = "3";
    EXPECT_FALSE(monta("AE_Agarrar"));
    EXPECT_EQ(c.qd[Rolagem::Dado::D8], "3");
    Sessao().vMontando = false;
    // An empty kind is refused as well, this time with the flag down.
    EXPECT_FALSE(monta(""));

    origem("Ficha");
    // Old values are planted in the rows, the description and InfAc, so the checks can tell what
    // the preparation clears from what it leaves alone.
    c.qd[Rolagem::Dado::D22] = "2";
    c.EdtDesc = "kept";
    EstadoRolagem().InfAc = 12;
    // A kind whose own step leaves the labels alone.
    EXPECT_TRUE(monta(u8("Direção")));
    EXPECT_EQ(c.qd[Rolagem::Dado::D8], "");
    EXPECT_EQ(c.qd[Rolagem::Dado::D22], "2") << "the opposed row keeps its text";
    EXPECT_EQ(c.EdtDesc, "kept");
    EXPECT_EQ(EstadoRolagem().InfAc, 0);
    EXPECT_EQ(c.LbAcerto, "D20:");
    // Both marks of a running set-up must be down again at the end, or the guard would refuse the
    // next choice.
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_FALSE(c.aguarde);
}

TEST_F(MontaTipoTest, SpecialAbilityKindsReadTheirOwnIndexWhateverTheName)
{
    origem("Ficha");
    // Thirteen entries make index 12 valid. Reading just the first digit of "AE_12" would fetch
    // entry 1 and fail on the text.
    for (int i = 0; i < 13; ++i)
        f.especiais << especial("entrada " + QString::number(i));
    for (const auto &[tipo, desc] : {std::pair{"AE_3 Qualquer", "entrada 3"}, std::pair{"AE_12 Outro", "entrada 12"}}) {
        ASSERT_TRUE(monta(tipo));
        EXPECT_EQ(c.EdtDesc, desc) << tipo;
        EXPECT_EQ(c.tipoAtaque, 2) << "a special ability is a normal attack";
        EXPECT_EQ(c.LbAcerto, "Acerto:");
    }
}

TEST_F(MontaTipoTest, OverrunByAMediumDwarfOnTheSheet)
{
    origem("Ficha");
    f.per.tamanho = 4;
    f.per.atributos[Rolagem::Hab::FOR] = 14;
    f.per.raca = u8("<RACIAL>Anão</RACIAL><BIPEDE>S</BIPEDE>");
    // The key holds action 89 for the character. The bull rush below uses action 95 under the
    // creature's owner, so mixing up the two actions or owners loses the bonus.
    f.somas[u8("<AÇA>|89|PDJ_7|P")] = 3;
    ASSERT_TRUE(monta("AE_Atropelar"));
    EXPECT_TRUE(f.pedidos.contains("tamanho:5")) << "size step = index + 1";
    EXPECT_EQ(c.sd[Rolagem::Dado::D22], "9") << "ATROPELAR 0 + Strength 2 + action 89 benefits 3 + stability 4";
    EXPECT_EQ(c.qd[Rolagem::Dado::D20], "") << "an overrun rolls no d20";
    EXPECT_EQ(c.qd[Rolagem::Dado::D22], "1");
    EXPECT_EQ(c.LbD22, "Atropelar");
    EXPECT_EQ(c.LbD20, "Toque");
    EXPECT_EQ(c.tipoAtaque, 0);
    EXPECT_TRUE(c.linhaResistida);
    EXPECT_EQ(EstadoRolagem().vATQ_AE, "Atropelar");
    EXPECT_FALSE(c.ver.bz);

    // A bull rush by a non-biped ally: the creature's size, Strength and benefits.
    origem("Aliados", "FrmAliados");
    // A creature's size is a name and is looked up as it stands, unlike the character's index,
    // which becomes a step number.
    f.cri.tamanho = "Grande";
    f.cri.atributos[Rolagem::Hab::FOR] = 20;
    // Here the stability 4 comes from the body shape, with no race in the record.
    f.cri.registro = "<BIPEDE>Q</BIPEDE>";
    f.somas[u8("<AÇA>|95|Ani_3_7|M")] = 1;
    ASSERT_TRUE(monta(u8("AE_Encontrão")));
    EXPECT_EQ(c.sd[Rolagem::Dado::D22], "14") << "ATROPELAR 4 + Strength 5 + 1 + 4";
    EXPECT_EQ(c.LbD22, u8("Encontrão"));
}

TEST_F(MontaTipoTest, GrappleByAShapeMixesTheSheetsTouchWithTheCreaturesStrength)
{
    // In the shape form both sources count: the sheet's touch already contains the character's
    // Strength, so that is taken out before the creature's is added.
    origem("Forma", "FrmFormas");
    f.ficha["Ataques/Toque"] = "7";
    f.per.atributos[Rolagem::Hab::FOR] = 12;
    f.per.bba = 6.5;
    // The creature's own 9 is set as a trap: the opposed check of a shape uses the character's 6,5
    // cut to 6.
    f.cri.tamanho = "Grande";
    f.cri.atributos[Rolagem::Hab::FOR] = 18;
    f.cri.bba = 9;
    f.somas[u8("<AÇA>|14|Ani_3_7|M")] = 2;
    ASSERT_TRUE(monta("AE_Agarrar"));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "10") << "Toque 7 + creature Strength 4 - character Strength 1";
    EXPECT_EQ(c.sd[Rolagem::Dado::D22], "16") << "truncated character BAB 6 + 4 + AGARRAR 4 + action 14 benefits 2";
    EXPECT_EQ(c.qd[Rolagem::Dado::D20], "1");
    EXPECT_EQ(c.qd[Rolagem::Dado::D22], "1");
    EXPECT_EQ(c.LbD22, "Agarrar");

    // A pin from the tracker: the creature alone, with its size's touch modifier.
    origem("", "FrmINI");
    f.somas[u8("<AÇA>|48|Ani_3_7|M")] = 1;
    ASSERT_TRUE(monta("AE_Imobilizar"));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "12") << "BAB 9 + Strength 4 + AC_CA -1";
    // Base attack 9 + Strength 4 + AGARRAR 4 + benefit 1. The benefit of action 14 is still set to
    // 2, so asking for the wrong action would give 19.
    EXPECT_EQ(c.sd[Rolagem::Dado::D22], "18");
    EXPECT_EQ(EstadoRolagem().vATQ_AE, "Imobilizar");
}

TEST_F(MontaTipoTest, ExtraDamageAndDisarmPrepareNoRoll)
{
    origem("Ficha");
    // A bonus left from an earlier roll; the extra-damage kind has to remove it together with the
    // die count.
    c.sd[Rolagem::Dado::D20] = "5";
    ASSERT_TRUE(monta("AE_Dano Extra"));
    EXPECT_EQ(c.qd[Rolagem::Dado::D20], "");
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "");
    EXPECT_TRUE(c.ver.otr);

    // Starts in another category to show that a disarm moves back to category 0 and asks for the
    // list to be rebuilt.
    c.categoria = 1;
    ASSERT_TRUE(monta("AE_Desarmar"));
    EXPECT_EQ(EstadoRolagem().vATQ_AE, "Desarme");
    EXPECT_EQ(c.categoria, 0);
    EXPECT_TRUE(c.reconstroiLista);
    EXPECT_EQ(c.LbTopo, "Ataque de Desarme");
    // The extra-damage kind ran before on the same recorder, so a count of one also shows that it
    // raised no alert.
    ASSERT_EQ(m.alertas.size(), 1);
    EXPECT_EQ(m.alertas[0], Rolagem::AvisoDesarme("Desarme"));
}

TEST_F(MontaTipoTest, SaveDCStrengthDamageAndTouchOfASpecialAbility)
{
    struct {
        const char *cfn;
        int dv, sab;
        // The DC is 10 + half the hit dice, cut down, + the ability modifier: 7 dice and 16 give
        // 10 + 3 + 3 = 16, 8 dice give 17, and a score of 9 gives 10 + 3 - 1 = 12.
        const char *cd;
    } casos[] = {{"FrmINI", 7, 16, "16"}, {"FrmINI", 8, 16, "17"}, {"FrmINI", 7, 9, "12"}};
    origem("", "FrmINI");
    f.especiais = {especial("Olhar", "", "VON", "SAB", "Parcial")};
    for (const auto &k : casos) {
        f.cri.dadosVida = k.dv;
        f.cri.atributos[Rolagem::Hab::SAB] = k.sab;
        ASSERT_TRUE(monta("AE_0 Olhar"));
        EXPECT_EQ(c.EdtCD, k.cd) << k.dv << " " << k.sab;
        EXPECT_TRUE(c.RbSim);
        EXPECT_EQ(c.CmbTST, 2);
        EXPECT_EQ(c.CmbEFT, "Parcial");
    }
    // On the sheet: the character's level and modifier; a fixed DC is copied as written.
    origem("Ficha", "FrmFichas");
    f.per.nivel = 5;
    f.per.atributos[Rolagem::Hab::CON] = 15;
    // The DC field holds either an ability, which starts the calculation, or a number, which is
    // copied. Level 5 and Constitution 15 give 10 + 2 + 2 = 14.
    f.especiais = {especial("a", "", "FORT", "CON", "Nada"), especial("b", "", "REF", "18", "Reduz"),
                   especial("c")};
    ASSERT_TRUE(monta("AE_0 a"));
    EXPECT_EQ(c.EdtCD, "14");
    EXPECT_EQ(c.CmbTST, 0) << "Fortitude";
    EXPECT_EQ(c.CmbEFT, "") << "no effect of the list is no selection";
    ASSERT_TRUE(monta("AE_1 b"));
    EXPECT_EQ(c.EdtCD, "18");
    EXPECT_EQ(c.CmbTST, 1);
    ASSERT_TRUE(monta("AE_2 c"));
    // An entry without a save must also switch off the choice that the two entries before it had
    // switched on.
    EXPECT_FALSE(c.RbSim);

    // Strength multiplier one and a half into the die's row.
    struct {
        int forca;
        const char *mult, *bonus;
    } danos[] = {{16, "1,5", "+4"}, {4, "1,5", "-4"}, {16, "", "0"}};
    // Strength 16 is +3, so 4,5 is cut to +4; Strength 4 is -3 and gives -4. An empty multiplier
    // adds nothing.
    for (const auto &k : danos) {
        f.per.atributos[Rolagem::Hab::FOR] = k.forca;
        f.especiais = {especial("garra", "", "", "", "", "2", "D6", k.mult)};
        ASSERT_TRUE(monta("AE_0 garra"));
        EXPECT_EQ(c.qd[Rolagem::Dado::D6], "2");
        EXPECT_EQ(c.sd[Rolagem::Dado::D6], k.bonus) << k.forca << " " << k.mult;
        // The entry says "D6" and the state holds "d6", so the die name is brought to lower case.
        EXPECT_EQ(EstadoRolagem().arma.dNorm, "d6");
    }
    f.especiais = {especial("raio", "x", "", "", "", "1", "d20")};
    ASSERT_TRUE(monta("AE_0 raio"));
    for (int i = Rolagem::Dado::D12; i <= Rolagem::Dado::D2; ++i)
        EXPECT_EQ(c.qd[i], "") << "a d20 fills no damage row";

    // The attack roll of a touch ability: melee from the sheet, ranged from a shape.
    f.ficha["Ataques/Toque"] = "+6";
    f.ficha["Ataques/ToqueDistancia"] = "abc";
    // The TPA code picks the sheet value: ACC reads Toque and AAR reads ToqueDistancia.
    f.especiais = {especial("t", "<TPA>ACC|"), especial("r", "<TPA>AAR|")};
    ASSERT_TRUE(monta("AE_0 t"));
    EXPECT_EQ(c.qd[Rolagem::Dado::D20], "1");
    // The melee touch is copied as written, sign included, not turned into a number and back.
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "+6");
    ASSERT_TRUE(monta("AE_1 r"));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "0") << "an unreadable ranged touch counts 0";
    origem("Forma", "FrmFormas");
    f.ficha["Ataques/ToqueDistancia"] = "5";
    f.per.atributos[Rolagem::Hab::DES] = 14;
    f.cri.atributos[Rolagem::Hab::DES] = 18;
    c.rolagemNormal = false;
    ASSERT_TRUE(monta("AE_1 r"));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "7") << "5 + creature Dexterity 4 - character Dexterity 2";
    EXPECT_EQ(c.qd[Rolagem::Dado::D20], "2") << "advantage rolls two d20";
}

TEST_F(MontaTipoTest, SuppliedWeaponAndAttackLinesOnTheTracker)
{
    origem("", "FrmINI");
    f.cri.bba = 6;
    f.cri.atributos[Rolagem::Hab::SAB] = 14;
    f.rastreador = "<AR0>|12|x|BZ|F|0|2|0|fogo|</AR0><AR1>|13|x|2|F|0|0|1|DNA(1d6)|</AR1>";
    f.fornecida = "<NM_ARM>Arma Espiritual</NM_ARM><ID_ARM>5</ID_ARM><AAC>1</AAC><BBA>S</BBA><ATR>SAB</ATR>";
    ASSERT_TRUE(monta("000_Arma Espiritual"));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "9") << "AAC 1 + BAB 6 + Wisdom 2";
    EXPECT_TRUE(f.pedidos.contains("item:5"));
    EXPECT_EQ(c.CmbBase, QStringList({"Base de Ataque 1", "Base de Ataque 2"}));
    EXPECT_TRUE(c.ver.bz);

    // Emptying the record and the log makes the next set-up fall back to the tracker text and
    // shows which item it then asks for.
    f.fornecida.clear();
    f.pedidos.clear();
    ASSERT_TRUE(monta("000_Espada"));
    EXPECT_TRUE(f.pedidos.contains("item:12+D")) << "without a record the line 0 is read";
    EXPECT_EQ(EstadoRolagem().arma.DnExtra, "fogo");
    EXPECT_EQ(c.CmbBase.size(), 2);
    // The stat-block builder writes "BA" for the same iterative line.
    f.rastreador.replace("|BZ|", "|BA|");
    ASSERT_TRUE(monta("000_Espada"));
    EXPECT_EQ(c.CmbBase, QStringList({"Base de Ataque 1", "Base de Ataque 2"}));
    ASSERT_TRUE(monta(u8("001_Mordida")));
    EXPECT_EQ(c.CmbBase, Rolagem::BasesNaturais());
    // Kind 2 in the line selects the second natural base, at index 1.
    EXPECT_EQ(c.base, 1);
    // A missing line: nothing read, the natural bases with the first chosen.
    f.pedidos.clear();
    ASSERT_TRUE(monta("007_Nada"));
    // The log is joined into one text so that a request for an item, with or without "+D", would
    // be found.
    EXPECT_FALSE(f.pedidos.join(',').contains("item:"));
    EXPECT_EQ(EstadoRolagem().arma.QrArma, "");
    EXPECT_EQ(c.base, 0);
}

TEST_F(MontaTipoTest, TwoHandsWithAShield)
{
    origem("Ficha", "FrmFichas");
    f.linhas[1] = linhaFicha("20", "Montante", "Duas", "33", "5");
    struct {
        // Each row has one reason for silence: no shield worn, action 208 active, or a 45 in the
        // shield's CUSTOM text, in two spellings. In all of them the total stays 5.
        const char *nome, *ativos, *custom;
    } calados[] = {{"", "", ""}, {"Escudo Grande", "12,AÇA_208", ""},
                   {"Escudo Grande", "", "<CHAB>45-"}, {"Escudo Grande", "", "x-45-y"}};
    f.similares["40"] = "Escudo";
    for (const auto &k : calados) {
        f.ficha["Espaco/Escudo"] = k.nome;
        Sessao().vAllAtivos = u8(k.ativos);
        f.escudo = QStringLiteral("<ID_ITEM>40</ID_ITEM><CUSTOM>") + k.custom + "</CUSTOM>";
        ASSERT_TRUE(monta("001_Montante"));
        EXPECT_EQ(c.sd[Rolagem::Dado::D20], "5") << k.nome << k.custom;
        EXPECT_TRUE(m.alertas.isEmpty() && m.perguntas.isEmpty()) << k.nome << k.custom;
    }
    Sessao().vAllAtivos.clear();

    // A buckler costs exactly 1, however often the weapon is chosen.
    f.ficha["Espaco/Escudo"] = "Broquel";
    f.escudo = "<ID_ITEM>41</ID_ITEM><CUSTOM></CUSTOM>";
    f.similares["41"] = "Broquel";
    // Repeating the choice shows that the penalty is taken from the sheet's 5 each time: the
    // result is 4, 4, 4 and not 4, 3, 2.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(monta("001_Montante"));
        EXPECT_EQ(c.sd[Rolagem::Dado::D20], "4");
    }
    // Comparing the whole list proves one alert for each of the three choices and none from the
    // silent cases before.
    EXPECT_EQ(m.alertas, QStringList(3, Rolagem::AvisoBroquel()));
    EXPECT_TRUE(f.pedidos.contains("escudo:7|Broquel"));

    // A larger shield asks; "Sim" switches action 208 on and the next choice asks nothing.
    f.ficha["Espaco/Escudo"] = "Escudo Grande";
    f.escudo = "<ID_ITEM>40</ID_ITEM>";
    QStringList acoes;
    // Stands in for switching an action on. It appends the action to vAllAtivos, which is where
    // the next set-up looks, so the yes has the same effect as in use.
    AcoesTipo().SetaAcao = [&](const QString &dono, const QString &ad, const QString &id) {
        acoes << dono + '|' + ad + '|' + id;
        Sessao().vAllAtivos = Sessao().vAllAtivos + u8(",AÇA_") + id;
    };
    ASSERT_TRUE(monta("001_Montante"));
    ASSERT_EQ(m.perguntas.size(), 1);
    EXPECT_EQ(m.perguntas[0], "75|" + Rolagem::PerguntaEscudo());
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "5");
    // Called directly in place of the user's yes. It goes through SetaAcao, so that function has
    // to be set beforehand.
    Rolagem::DesequipaEscudo();
    EXPECT_EQ(acoes, QStringList({"PDJ_7|A|208"}));
    ASSERT_TRUE(monta("001_Montante"));
    // The count is still the one from the first choice, so the active action kept the second from
    // asking.
    EXPECT_EQ(m.perguntas.size(), 1);

    // One-handed: no shield read at all.
    f.linhas[2] = linhaFicha("21", "Espada", "Uma", "34", "6");
    f.pedidos.clear();
    ASSERT_TRUE(monta("002_Espada"));
    EXPECT_FALSE(f.pedidos.join(',').contains("escudo:"));
    EXPECT_FALSE(EstadoRolagem().arma.duasMaos);
}

TEST_F(MontaTipoTest, AnAllysNaturalAttacksAndTheirBases)
{
    origem("Aliados", "FrmAliados");
    f.cri.bba = 11;
    // The seventh field separates the kinds: 1 is a primary and 2 a secondary natural attack,
    // while 0 is a weapon with iterative bases. The first field is the item id, empty for a
    // natural attack, and the last is the extra damage.
    f.ataquesCriatura = {{"", "Garra", "1", "d6", "2", "20", "1", "5", "2", ""},
                         {"", "Mordida", "1", "d8", "2", "20", "2", "3", "1", "veneno"},
                         {"22", "Espada", "1", "d8", "2", "19", "0", "9", "3", ""}};
    ASSERT_TRUE(monta("001_Mordida"));
    EXPECT_EQ(c.CmbBase.value(c.base), u8("Ataque Secundário"));
    EXPECT_EQ(EstadoRolagem().arma.DnExtra, "veneno");
    EXPECT_EQ(EstadoRolagem().arma.QrArma, "") << "an attack without an item has no record";
    ASSERT_TRUE(monta("000_Garra"));
    EXPECT_EQ(c.CmbBase.value(c.base), u8("Ataque Primário"));
    ASSERT_TRUE(monta("002_Espada"));
    // Base attack 11 gives this weapon three bases; the natural attacks before it had the fixed
    // natural list.
    EXPECT_EQ(c.CmbBase, Rolagem::BasesAtaque(11));
    EXPECT_EQ(c.CmbBase.size(), 3);
    EXPECT_EQ(c.base, 0);
}

TEST_F(MontaTipoTest, BreakageOnlyUnderTheRuleAndForPlayerCharacters)
{
    origem("Aliados", "FrmAliados");
    f.ataquesCriatura = {{"50", "Montante", "2", "d6", "2", "19", "0", "9", "3", ""},
                         {"51", "Clava", "1", "d6", "2", "20", "0", "4", "1", ""}};
    // No SIMILAR here, so the blade values apply: 10 + 4 hardness and 30 + 20 points at magic 2.
    f.itens["50"] = u8("<QUEBRA>S</QUEBRA><CATEGORIA>Duas Mãos</CATEGORIA><MAGICO>2</MAGICO><TIPO>Cortante</TIPO>");
    f.itens["51"] = u8("<QUEBRA>S</QUEBRA><SIMILAR>Clava</SIMILAR><CATEGORIA>Uma mão</CATEGORIA><MAGICO>1</MAGICO>"
                       "<TIPO>Concussão</TIPO>");
    // The breakage text needs the rule on and a character that is not marked pdm; the last two
    // rows switch off one condition at a time.
    struct {
        bool regra, pdm;
        const char *tipo, *quebra;
    } casos[] = {{true, false, "000_Montante", "<QB>S|14|50|C</QB>"},
                 {true, false, "001_Clava", "<QB>S|7|35|C</QB>"},
                 {false, false, "000_Montante", ""},
                 {true, true, "000_Montante", ""}};
    for (const auto &k : casos) {
        f.quebra = k.regra;
        f.per.pdm = k.pdm;
        ASSERT_TRUE(monta(k.tipo));
        EXPECT_EQ(EstadoRolagem().arma.CallQuebra, k.quebra) << k.tipo << k.regra << k.pdm;
    }

    // A sheet weapon: the row's QUEBRAR with its item row id.
    origem("Ficha", "FrmFichas");
    f.linhas[1] = linhaFicha("20", "Espada", "Uma", "33", "5");
    // Filed under the row id 33, not the item id 20. The set-up appends the same 33 as the last
    // part of the text.
    f.quebrar["33"] = "S|10|25|C";
    for (const auto &k : casos) {
        // The Clava row has no counterpart on the sheet. The three rows left cover rule on, rule
        // off and pdm, and an empty expected text decides whether breakage is expected.
        if (QString(k.tipo) != "000_Montante")
            continue;
        f.quebra = k.regra;
        f.per.pdm = k.pdm;
        ASSERT_TRUE(monta("001_Espada"));
        EXPECT_EQ(EstadoRolagem().arma.CallQuebra, k.quebra[0] ? "<QB>S|10|25|C|33</QB>" : "") << k.regra << k.pdm;
    }
}

TEST_F(MontaTipoTest, ANonMeleeDisarmWarnsAndStaysPrepared)
{
    origem("Ficha", "FrmFichas");
    f.per.nome = "Aria";
    f.per.bba = 6;
    f.linhas[1] = linhaFicha("60", "Arco", "Duas", "35", "8");
    f.linhas[2] = linhaFicha("61", "Espada", "Uma", "36", "7");
    // BASE decides the warning: AD is refused for a disarm, while CC, on the next item, passes
    // without one.
    f.itens["60"] = "<BASE>AD</BASE>";
    f.itens["61"] = "<BASE>CC</BASE>";
    EstadoRolagem().vATQ_AE = "Desarme";
    c.categoria = 0;
    ASSERT_TRUE(monta("001_Arco"));
    ASSERT_EQ(m.alertas, QStringList({Rolagem::AvisoCorpoACorpo("Desarme", "Aria")}));
    // The alert does not stop the set-up: the bonus and both bases of a base attack of 6 are there
    // for the user to go on with.
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "8");
    EXPECT_EQ(c.CmbBase.size(), 2);
    EXPECT_EQ(p.chamadas.last(), "base:Base de Ataque 1") << "the base set-up still runs";
    ASSERT_TRUE(monta("002_Espada"));
    EXPECT_EQ(m.alertas.size(), 1) << "a melee weapon is no question";
}

TEST_F(MontaTipoTest, AShapeWithItsOwnWeaponsRunsOneBranchPerKind)
{
    origem("Forma", "FrmFormas");
    // With this option on, the sheet's weapons and the shape's attacks can share a number. The
    // name after the underscore then decides: 001_Espada is sheet row 1, and 001_Mordida is entry
    // 1 of the shape.
    c.armasProprias = true;
    f.per.bba = 11;
    f.cri.bba = 4;
    f.linhas[1] = linhaFicha("20", "Espada", "Uma", "33", "8", "sagrado");
    f.ataquesCriatura = {{"", "Garra", "1", "d6", "2", "20", "1", "5", "2", ""},
                         {"30", "Mordida", "1", "d8", "2", "20", "2", "3", "1", "1d6 fogo"}};
    f.itens["20"] = "<BASE>CC</BASE><ITEM>Espada</ITEM>";
    f.itens["30"] = "<BASE>CC</BASE><ITEM>Mordida</ITEM>";

    ASSERT_TRUE(monta("001_Espada"));
    EXPECT_EQ(EstadoRolagem().arma.QrArma, f.itens["20"]);
    EXPECT_EQ(EstadoRolagem().arma.DnExtra, "sagrado");
    // Three bases show that the character's 11 was used; the shape's own 4 would give one.
    EXPECT_EQ(c.CmbBase, Rolagem::BasesAtaque(11));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "8");

    ASSERT_TRUE(monta("001_Mordida"));
    EXPECT_EQ(EstadoRolagem().arma.QrArma, f.itens["30"]) << "the shape's entry, not the sheet's row 1";
    EXPECT_EQ(EstadoRolagem().arma.DnExtra, "1d6 fogo");
    EXPECT_EQ(c.CmbBase.value(c.base), u8("Ataque Secundário"));

    // Without the option, kind numbers are the shape's own.
    c.armasProprias = false;
    // The same kind text as at the start now fetches the shape's entry 1, item 30, since the sheet
    // is no longer considered.
    ASSERT_TRUE(monta("001_Espada"));
    EXPECT_EQ(EstadoRolagem().arma.QrArma, f.itens["30"]);
}

TEST_F(MontaTipoTest, TouchAttacksAndTheActiveExtraDamage)
{
    origem("Ficha", "FrmFichas");
    c.tipoAtaque = 1;
    ASSERT_TRUE(monta(u8("Ataque de Toque a Distância")));
    // The choice of 1 made just before is overridden, since this kind fixes the attack type
    // itself.
    EXPECT_EQ(c.tipoAtaque, 0);
    EXPECT_EQ(c.CmbBase, QStringList({"Base de Ataque 1"}));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "") << "the base set-up computes the touch bonus";

    f.linhas[1] = linhaFicha("20", "Espada", "Uma", "33", "8", "sagrado");
    Sessao().vDNA = "<DAN>DNA(1d6)|<ELE>Fogo|,<ROD>3|";
    c.tipoAtaque = 1;
    ASSERT_TRUE(monta("001_Espada"));
    // The step receives the whole active text unchanged, while DnExtra takes over just the 1d6 and
    // puts it after the weapon's own "sagrado".
    EXPECT_TRUE(p.chamadas.contains("dnadd:" + Sessao().vDNA));
    EXPECT_EQ(EstadoRolagem().arma.DnExtra, "sagrado 1d6");
    EXPECT_EQ(c.tipoAtaque, 1) << "a weapon kind keeps the attack type the user chose";

    // A spell's weapon made of a touch (flames in the hand) strikes the touch armour class;
    // one that is not, and the sheet's own weapons, keep the user's choice.
    f.fornecida = "<ID_ARM>3</ID_ARM><NM_ARM>Ataque Desarmado</NM_ARM><NC>5</NC><QTD>1</QTD><DD>d6</DD><AAC>0</AAC>"
                  "<ADN>5</ADN><DEC></DEC><ATR>FOR</ATR>|BBA||TQ|";
    f.per.bba = 3;
    f.per.atributos[Rolagem::Hab::FOR] = 12;
    c.tipoAtaque = 2;
    ASSERT_TRUE(monta("000_Ataque Desarmado"));
    EXPECT_EQ(c.tipoAtaque, 0);
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "4") << "base 3 + Strength 1";
    // The run before set the type to 0, so the user's choice is made again before testing a weapon
    // that has to keep it.
    c.tipoAtaque = 2;
    ASSERT_TRUE(monta("001_Espada"));
    EXPECT_EQ(c.tipoAtaque, 2);
    // Taking out the TQ mark is the sole change to the record, so the attack type kept below can
    // be put down to that mark.
    f.fornecida.replace("|TQ|", "");
    ASSERT_TRUE(monta("000_Ataque Desarmado"));
    EXPECT_EQ(c.tipoAtaque, 2);
}

TEST_F(MontaTipoTest, TheEndingRunsAfterAnInjectedError)
{
    origem("Ficha", "FrmFichas");
    f.linhas[1] = linhaFicha("20", "Espada", "Uma", "33", "8");
    f.falhaItem = true;
    // The error still reaches the caller: the ending tidies up but does not swallow it.
    EXPECT_THROW(monta("001_Espada"), std::runtime_error);
    // If this flag stayed up, the guard would refuse each later choice, and the dice form would
    // stop responding to them.
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_FALSE(c.aguarde);
    EXPECT_TRUE(c.baseVisivel);
    ASSERT_FALSE(p.chamadas.isEmpty());
    EXPECT_TRUE(p.chamadas.last().startsWith("base:")) << "the base set-up runs while the base group shows";
    f.falhaItem = false;
    EXPECT_TRUE(monta("001_Espada")) << "the next choice runs again";
}

}

// ---- Tests, luck, initiative and the other rolls ----------------------------------------

TEST_F(MontaTipoTest, SheetSavesAndTheirFeats)
{
    origem("Ficha");
    // The fractions are there to be cut, not rounded: 1,9 counts as 1, so Reflex is 1 + 2 + 2 = 5.
    f.teste.fort = 4.5;
    f.teste.ref = 1.9;
    f.teste.von = 3.2;
    f.per.atributos = {10, 14, 12, 16, 8, 10}; // Dex +2, Con +1, Int +3, Wis -1
    f.somas["<FORT>|1|PDJ_7|P"] = 1;
    f.somas["<REF>|1|PDJ_7|P"] = 2;
    f.somas["<VON>|1|PDJ_7|P"] = 3;
    struct {
        // Feat 646 sends the other saves to the Reflex value, and 352 lets Intelligence replace
        // Dexterity in the Reflex test when it is higher: 1 + 3 + 2 = 6. With both feats, Will
        // still takes Reflex with Dexterity, 5 and not 6.
        const char *talentos, *tipo, *bonus, *nome;
    } casos[] = {
        {"", "Teste de Fortitude", "6", "base 4 + Con 1 + benefits 1"},
        {"", "Teste de Reflexos", "5", "base 1 + Dex 2 + benefits 2"},
        {"", "Teste de Vontade", "5", "base 3 - Wis 1 + benefits 3"},
        {"", "Teste de Mácula", "6", "taint is the Fortitude value"},
        {"646", "Teste de Fortitude", "5", "646: the Reflex value"},
        {"646", "Teste de Vontade", "5", "646: the Reflex value"},
        {"646", "Teste de Mácula", "5", "646 reaches taint too"},
        {"352", "Teste de Reflexos", "6", "352: Int 3 above Dex 2"},
        {"352", "Teste de Vontade", "5", "352 changes only Reflex"},
        {"352,646", "Teste de Vontade", "5", "both: Will takes the Reflex value with Dex"},
    };
    for (const auto &k : casos) {
        f.per.talentos = k.talentos;
        // Fresh fields for each case, so a bonus from the case before cannot pass for a new one.
        c = Rolagem::TCamposTipo{};
        ASSERT_TRUE(monta(u8(k.tipo))) << k.nome;
        EXPECT_EQ(c.sd[Rolagem::Dado::D20], k.bonus) << k.nome;
        EXPECT_EQ(c.qd[Rolagem::Dado::D20], "1") << k.nome;
        EXPECT_TRUE(c.qd[Rolagem::Dado::D100].isEmpty()) << k.nome;
    }
    f.per.atributos[Rolagem::Hab::INT] = 14;
    f.per.talentos = "352";
    c = Rolagem::TCamposTipo{};
    ASSERT_TRUE(monta("Teste de Reflexos"));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "5") << "Int equal to Dex keeps Dex";
}

TEST_F(MontaTipoTest, BonusByOriginForAbilitiesCasterAndInitiative)
{
    // On the sheet, the caster test expects 17, which fits 10 plus the larger of 5 and 7; from the
    // tracker it expects 16, 10 plus the 6 hit dice.
    f.teste.conjurador1 = 5;
    f.teste.conjurador2 = 7;
    // Added on the sheet: Charisma 14 gives 2 + 2 = 4. The shape and the tracker creature use the
    // creature's score 7, whose modifier is rounded down to -2, without this bonus.
    f.teste.bonusHabilidade = 2;
    f.teste.iniciativa = "3";
    f.teste.resumoCriatura = "<INI>+6</INI><FRT>8</FRT><REF>4</REF><VON>2</VON>";
    f.per.atributos[Rolagem::Hab::CAR] = 14;
    f.cri.atributos[Rolagem::Hab::CAR] = 7;
    f.cri.dadosVida = 6;
    // The spaces around the 9 must be gone in the result.
    f.celulas[11] = " 9 ";
    f.celulas[34] = "11";
    f.celulas[35] = "12";
    f.celulas[36] = "13";
    // A creature's row keeps its save bases: a score adds its modifier (Dex 14, +2; Con and
    // Wis are left blank, so Fortitude and Will read as the bases).
    f.celulas[6] = "CRI";
    f.celulas[16] = "14";
    struct {
        const char *org, *cfn, *tipo, *bonus;
    } casos[] = {
        {"Ficha", "FrmFichas", "Teste de Conjurador", "17"},
        {"Aliados", "FrmAliados", "Teste de Conjurador", "17"},
        {"", "FrmINI", "Teste de Conjurador", "16"},
        {"Ficha", "FrmFichas", "Teste de Carisma", "4"},
        {"Forma", "FrmFormas", "Teste de Carisma", "-2"},
        {"", "FrmINI", "Teste de Carisma", "-2"},
        {"Ficha", "FrmFichas", "Iniciativa", "3"},
        {"Aliados", "FrmAliados", "Iniciativa", "+6"},
        {"", "FrmINI", "Iniciativa", "9"},
        {"Forma", "FrmFormas", "Teste de Mácula", "8"},
        {"Aliados", "FrmAliados", "Teste de Reflexos", "4"},
        {"", "FrmINI", "Teste de Fortitude", "11"},
        {"", "FrmINI", "Teste de Vontade", "13"},
        {"", "FrmINI", "Teste de Reflexos", "14"},
        {"", "FrmMagias", "Teste de Vontade", ""},
    };
    for (const auto &k : casos) {
        origem(k.org, k.cfn);
        c = Rolagem::TCamposTipo{};
        // A planted bonus: the last case has no known origin and expects an empty text, so the old
        // value has to be cleared and not just left alone.
        c.sd[Rolagem::Dado::D20] = "99";
        ASSERT_TRUE(monta(u8(k.tipo))) << k.org << k.tipo;
        EXPECT_EQ(c.sd[Rolagem::Dado::D20], k.bonus) << k.org << " " << k.tipo;
    }
}

TEST_F(MontaTipoTest, SheetSkillsUntrainedCodeAndTakingTenOrTwenty)
{
    origem("Ficha", "FrmFichas");
    f.per.atributos[Rolagem::Hab::DES] = 16;
    // The numbers of a skill add up with its ability: Ouvir is 4 + 1 + 2 = 7, and Prestidigitação
    // is 1 plus Dexterity 3. The last field is the untrained code, which feat 197 turns to 0.
    f.teste.pericias = {{u8("Prestidigitação"), "0", 1, 0, "Des", 3},
                        {"Ouvir", "4", 1, 2, "Sab", 0},
                        {"Ofícios", "0", 0, 0, "Int", 0}};
    struct {
        const char *talentos, *ativos, *tipo, *bonus;
        int codigo;
        const char *ac;
    } casos[] = {
        {"", "", "Teste de Prestidigitação", "4", 3, ""},
        {"197", "", "Teste de Prestidigitação", "4", 0, ""},
        {"", "", "Teste de Ouvir", "7", 0, ""},
        {"", "AÇA_222", "Teste de Ouvir", "7", 0, "10"},
        {"", "AÇA_222,AÇA_223", "Teste de Ouvir", "7", 0, "20"},
        {"", "", "Teste de Natação", "", 0, ""},
        {"", "AÇA_223", "Teste de Sorte D20", "", 0, ""},
        {"", "AÇA_223", "Teste de Fortitude", "0", 0, ""},
    };
    for (const auto &k : casos) {
        f.per.talentos = k.talentos;
        Sessao().vAllAtivos = u8(k.ativos);
        // Starts from a code that none of the cases expects, so a set-up that forgot to write it
        // would be noticed.
        EstadoRolagem().codigoSemTreino = 5;
        c = Rolagem::TCamposTipo{};
        ASSERT_TRUE(monta(u8(k.tipo))) << k.tipo;
        EXPECT_EQ(c.sd[Rolagem::Dado::D20], u8(k.bonus)) << k.tipo << " " << k.talentos;
        EXPECT_EQ(EstadoRolagem().codigoSemTreino, k.codigo) << k.tipo << " " << k.talentos;
        EXPECT_EQ(c.EdtAc, k.ac) << k.tipo << " " << k.ativos;
    }
}

TEST_F(MontaTipoTest, AllySkillsAddTheirValuesAndNeverTakeTwenty)
{
    origem("Aliados", "FrmAliados");
    Sessao().vAllAtivos = u8("AÇA_223");
    f.cri.atributos[Rolagem::Hab::FOR] = 18;
    // Two entries match, also across "FOR" and "For". Using the first would give 1 + 2 + 3 + 4 =
    // 10, so the 5 expected below tells them apart.
    f.teste.periciasCriatura = {{"Escalar", "FOR", 1, 2, 3}, {"Escalar", "For", 0, 0, 1}};
    ASSERT_TRUE(monta("Teste de Escalar"));
    EXPECT_EQ(c.sd[Rolagem::Dado::D20], "5") << "the last match: 1 + Str 4";
    EXPECT_TRUE(c.EdtAc.isEmpty());
    EXPECT_EQ(EstadoRolagem().codigoSemTreino, 0);
}

TEST_F(MontaTipoTest, TrackerSkillTextAndTheActingCreaturesEffects)
{
    // In this origin the skill bonus is read from the text in column 14, where each entry is
    // written as "]id:value]".
    origem("", "FrmINI");
    f.idsPericia["prestidigitacao"] = 44;
    f.idsPericia["natacao"] = 7;
    f.idsPericia["saltar"] = 1234;
    Sessao().vAllAtivos = u8("AÇA_223"); // the master's open character
    struct {
        const char *coluna14, *tipo, *ativos, *bonus, *ac;
    } casos[] = {
        {"]3:1]44: 6 ]7:2]", "Teste de Prestidigitação", "", "6", ""},
        {"]3:1]7:2]", "Teste de Natação", "", "2", ""},
        {"]3:1]17:2]", "Teste de Natação", "", "", ""},
        {"]3:1]", "Teste de Prestidigitação", "AÇA_222", "", "10"},
        {"]1234:123456]", "Teste de Saltar", "", "", ""},
        {"]44:6]", "Teste de Desconhecida", "AÇA_223", "", "20"},
    };
    for (const auto &k : casos) {
        f.celulas[14] = k.coluna14;
        f.ativosRastreador = u8(k.ativos);
        c = Rolagem::TCamposTipo{};
        c.sd[Rolagem::Dado::D20] = "99";
        ASSERT_TRUE(monta(u8(k.tipo))) << k.coluna14;
        EXPECT_EQ(c.sd[Rolagem::Dado::D20], k.bonus) << k.coluna14 << " " << k.tipo;
        EXPECT_EQ(c.EdtAc, k.ac) << k.coluna14 << " " << k.tipo;
    }
    EXPECT_TRUE(f.pedidos.contains("pericia:prestidigitacao")) << "unaccented, lower case";
}

TEST_F(MontaTipoTest, TrackerLuckKeepsItsBonusAndTakesNothing)
{
    origem("", "FrmINI");
    Sessao().vAllAtivos = u8("AÇA_223");
    f.ativosRastreador = u8("AÇA_223");
    ASSERT_TRUE(monta("Teste de Sorte D20"));
    EXPECT_TRUE(c.EdtAc.isEmpty()) << "taking 20 is for skills only";
    EXPECT_TRUE(c.todosAlvos);
    EXPECT_EQ(c.marca, Rolagem::MarcaTeste::Mantem);
    // The comparison as tuples checks the eight panel switches in one assertion, so the order in
    // both ties must stay the same.
    const Rolagem::TArgumentosVer t{false, true, false, true, false, true, false, true};
    EXPECT_EQ(std::tie(c.ver.bz, c.ver.vtg, c.ver.tpAtq, c.ver.sel, c.ver.otr, c.ver.sec, c.ver.alv, c.ver.dd),
              std::tie(t.bz, t.vtg, t.tpAtq, t.sel, t.otr, t.sec, t.alv, t.dd));
}

TEST_F(MontaTipoTest, GroupLuckD100LeavesOneD100AndMarksThePlayers)
{
    origem("", "FrmINI");
    c.categoria = 5;
    ASSERT_TRUE(monta("Teste de Sorte do Grupo D100"));
    // The D20 row must be emptied as well as the D100 row filled, or two dice would be rolled.
    EXPECT_EQ(c.qd[Rolagem::Dado::D100], "1");
    EXPECT_TRUE(c.qd[Rolagem::Dado::D20].isEmpty());
    EXPECT_EQ(c.marca, Rolagem::MarcaTeste::Jogadores);
    EXPECT_FALSE(c.botaoCD);

    // Orc starts marked and the players unmarked, so marking the players has to clear a mark as
    // well as set some.
    QList<Rolagem::TLinhaAlvo> linhas = {{"", "Ana", "PDJ"}, {Rolagem::Marca, "Orc", "CRI"}, {"", "Lobo", "ALI"}, {"", "Bia", "PDJ"}};
    Rolagem::MarcaLinhas(linhas, c.marca);
    QStringList marcas;
    for (const auto &l : linhas)
        marcas << l.marca;
    EXPECT_EQ(marcas, QStringList({Rolagem::Marca, "", "", Rolagem::Marca}));
    Rolagem::MarcaLinhas(linhas, Rolagem::MarcaTeste::Todos);
    for (const auto &l : linhas)
        EXPECT_EQ(l.marca, Rolagem::Marca);
    // Keeping the marks changes nothing, so the Orc still has the one it got from marking all.
    Rolagem::MarcaLinhas(linhas, Rolagem::MarcaTeste::Mantem);
    EXPECT_EQ(linhas[1].marca, Rolagem::Marca);
}

TEST_F(MontaTipoTest, OtherRollsLayOutTheirPanels)
{
    origem("", "FrmINI");
    c.categoria = 5;
    ASSERT_TRUE(monta("Iniciativa"));
    EXPECT_TRUE(c.todosAlvos);
    EXPECT_EQ(c.marca, Rolagem::MarcaTeste::Todos);
    EXPECT_FALSE(c.ver.sec);
    EXPECT_EQ(c.qd[Rolagem::Dado::D20], "1");

    c = Rolagem::TCamposTipo{};
    c.categoria = 4;
    // Set beforehand to show that this kind switches the save off itself.
    c.RbSim = true;
    ASSERT_TRUE(monta("Outras Rolagens"));
    EXPECT_TRUE(c.ver.otr && c.ver.dd && !c.ver.alv);
    EXPECT_TRUE(c.alvosOcultos);
    EXPECT_FALSE(c.RbSim);
    EXPECT_TRUE(c.qd[Rolagem::Dado::D20].isEmpty());
    EXPECT_EQ(c.LbAcerto, "Acerto:");
    EXPECT_EQ(c.LbDano, "Dano:");

    for (const char *tipo : {"Direção", "Hora da Tarde (12 às 18)"}) {
        c = Rolagem::TCamposTipo{};
        ASSERT_TRUE(monta(u8(tipo)));
        // Kinds that roll no visible dice rows still show the dice panel, but neither targets nor
        // their settings.
        EXPECT_TRUE(c.semLinhasDados) << tipo;
        EXPECT_TRUE(c.ver.dd && !c.ver.alv && !c.ver.vtg) << tipo;
    }

    c = Rolagem::TCamposTipo{};
    c.categoria = 4;
    origem("Ficha", "FrmFichas");
    ASSERT_TRUE(monta("Teste de Ouvir"));
    // The sheet shows the DC button for a skill, while the group luck roll from the tracker hides
    // it.
    EXPECT_TRUE(c.botaoCD);
    EXPECT_FALSE(c.todosAlvos) << "only the tracker picks every target";
}

TEST_F(MontaTipoTest, RandomCharacterFillsTheGridOnlyWithoutTargets)
{
    origem("", "FrmINI");
    // These rows are id, type, name. The grid rows expected at the end are mark, name, type, id,
    // so the columns are rearranged on the way.
    f.personagens = {{"3", "PDJ", "Ana"}, {"9", "PDJ", "Bia"}};
    ASSERT_TRUE(monta("Sortear um Personagem"));
    // The fake reports targets by default, so the campaign's characters must not replace them.
    EXPECT_FALSE(c.trocaAlvos) << "the targets grid stays as it was built";
    EXPECT_TRUE(c.semFisico && c.semLinhasDados);
    EXPECT_TRUE(c.ver.alv && c.ver.dd);

    f.temAlvos = false;
    c = Rolagem::TCamposTipo{};
    ASSERT_TRUE(monta("Sortear um Personagem"));
    ASSERT_TRUE(c.trocaAlvos);
    // Both characters arrive already marked, in the order in which the source gave them.
    EXPECT_EQ(c.alvos, (QList<QStringList>{{Rolagem::Marca, "Ana", "PDJ", "3"}, {Rolagem::Marca, "Bia", "PDJ", "9"}}));
}

TEST_F(MontaTipoTest, EverySetUpClearsTheUntrainedCode)
{
    origem("Ficha", "FrmFichas");
    EstadoRolagem().codigoSemTreino = 4;
    ASSERT_TRUE(monta("Teste de Vontade"));
    EXPECT_EQ(EstadoRolagem().codigoSemTreino, 0);
    // The code is planted a second time because the first set-up has just cleared it.
    EstadoRolagem().codigoSemTreino = 4;
    // The set-up is refused, but the reset comes before that refusal, so an old untrained code
    // cannot carry over into the next roll.
    EXPECT_FALSE(monta(""));
    EXPECT_EQ(EstadoRolagem().codigoSemTreino, 0) << "the guard resets it before reading the kind";
}

// A spell cast from the spells form after its dice, the special abilities' ending, the
// golden records they send read back, and the handover to the spells form.
#include "DadosRoteiro.h"
#include "PrintQt.h"
#include "EstadoRolagem.h"
#include "HabilidadeEspecial.h"
#include "MontaTipo.h"
#include "RolaMagia.h"
#include "Sessao.h"
#include "TextoUtf8.h"

#include <gtest/gtest.h>

namespace {

// The tests feed hand-built rolls and scripted dice to RolaMagia() and FinalizaHabilidade(), then
// check the printed lines, the alert, the send flag and the record part that comes back. The
// golden tests go one step on: the part is built into a command by the Registro functions, its
// text is compared whole, and Registro::Ler() must get the same values out again. The scripted
// dice are never passed as an argument, so a DadosRoteiro has to exist before the roll. The last
// fixture works on the session, roll state and spells form globals, which it resets around each
// test.
QString registro(const char *magia, const char *filtro, const char *resumo = "", const char *id = "10")
{
    // The four-value form of arg() fills every place in one pass, so a %1 inside a summary would
    // stay as text and not be expanded again.
    return u8("<ID>%1</ID><MAGIA>%2</MAGIA><FILTRO>%3</FILTRO><RESUMO>%4</RESUMO>").arg(u8(id), u8(magia), u8(filtro),
                                                                                          u8(resumo));
}

// Stands in for the dice already rolled before the spell or ability is finished. The text keeps
// its trailing space, as in "1d8(7) ", because the expected lines are built around it.
Rolagem::TSaidaLivres dadosDe(int total, const QString &texto = {}, int modificador = 0)
{
    Rolagem::TSaidaLivres d;
    d.total = total;
    d.texto = texto;
    d.modificador = modificador;
    // Passed through to r.d20. In the fireball record test the scripted faces are 4, 6 and 17, so
    // the 13 expected there can come only from this field.
    d.segundoD20 = 13;
    return d;
}

// The default target matters: with an empty target list the spell is not sent and an alert is
// returned, which would hide what the other tests check.
Rolagem::TEntradaMagia entrada(const QString &reg, const QString &alvos = "Orc")
{
    Rolagem::TEntradaMagia e;
    e.conjuracao.registro = reg;
    e.alvos = alvos;
    e.conjurador = "Lia";
    return e;
}

// Keeps the alerts in order so a test can count them. A question is dropped without an answer, so
// a path that waits for one would stop there.
struct Avisos : IPerguntasRolagem {
    QStringList alertas;
    void Pergunta(const QString &, const QString &, const QString &, const QString &, int) override {}
    void Alerta(const QString &t) override { alertas << t; }
};

}

// With no dice the spell heals ten per caster level: level 9 gives 90, in the line and in CUR. As
// a healing spell it must carry no DN.
TEST(RolaMagia, CuraCompletaSemDadosCuraDezPorNivel)
{
    // The first two faces are used up ahead of any other die. The arcane failure and spell
    // resistance tests therefore put the face they care about third.
    test::DadosRoteiro d{5, 6};
    Rolagem::TEntradaMagia e = entrada(registro("Cura Completa", "Cura"));
    e.conjuracao.nivelConjurador = 9;
    const Rolagem::TSaidaMagia r = Rolagem::RolaMagia(e, dadosDe(0));
    EXPECT_EQ(r.total, 90);
    // The two spaces are right: the empty dice text sits between "Cura: " and " = 90".
    EXPECT_TRUE(r.linhas.contains("Cura:  = 90"));
    EXPECT_TRUE(r.enviar);
    EXPECT_EQ(r.parte.Valor("CUR"), "90");
    EXPECT_FALSE(r.parte.Tem("DN"));
    // Without a d20 count the spell hits any armour class.
    EXPECT_EQ(r.parte.Valor("AC"), "999");
}

// The same level 9 caster, but with dice rolled: the 7 on the dice stands and the 90 from the
// level must not replace it.
TEST(RolaMagia, CuraCompletaSoQuandoNaoHaDados)
{
    test::DadosRoteiro d{5, 6};
    Rolagem::TEntradaMagia e = entrada(registro("Cura Completa", "Cura"));
    e.conjuracao.nivelConjurador = 9;
    const Rolagem::TSaidaMagia r = Rolagem::RolaMagia(e, dadosDe(7, "1d8(7) "));
    EXPECT_EQ(r.parte.Valor("CUR"), "7");
    EXPECT_TRUE(r.linhas.contains("Cura: 1d8(7)  = 7"));
}

// The spell fails when the d100 is equal to or below the chance: 20 against 20 fails, 21 passes.
// Divine spells do not roll even with a chance of 90, and an empty chance means no roll either.
TEST(RolaMagia, FalhaArcana)
{
    struct Caso {
        const char *nome;
        QString tipoMagia, chance;
        int d100;
        bool falha;
        bool rolou;
    } casos[] = {
        {"chance igual ao d100 falha", "Arcanas", "20", 20, true, true},
        {"d100 acima passa", "Ambas", "20", 21, false, true},
        {"conjurador adicional arcano", "Add_Arc", "35", 10, true, true},
        {"divinas nunca falham", "Divinas", "90", 5, false, false},
        {"sem chance nao rola", "Arcanas", "", 1, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        test::DadosRoteiro d{5, 6, c.d100};
        Rolagem::TEntradaMagia e = entrada(registro("Bola de Fogo", "Dano"));
        e.conjuracao.tipoMagia = c.tipoMagia;
        e.chanceFalha = c.chance;
        const Rolagem::TSaidaMagia r = Rolagem::RolaMagia(e, dadosDe(21, "6d6(...) "));
        // The dice total of 21 is the same in every case, so a failure must stop the sending
        // whatever the damage was.
        EXPECT_EQ(r.enviar, !c.falha);
        EXPECT_EQ(r.alerta, c.falha ? "Falha Arcana, a Magia Falhou!" : "");
        // The list of faces asked for tells a roll that passed from a roll that was never made,
        // since both leave the spell free to go.
        EXPECT_EQ(d.faces.contains(100), c.rolou);
        if (c.rolou) {
            EXPECT_TRUE(r.linhas.contains(u8("Chance de Falha Arcana: %1% D100 = %2").arg(c.chance).arg(c.d100)));
        }
    }
}

// The bonus comes from talent codes found in either list, active or prepared: 2672 counts in both
// places. A bonus of zero is left out of the line, so 11 + 9 = 20 has two terms and 11 + 9 + 8 =
// 28 has three.
TEST(RolaMagia, BonusContraResistenciaAMagia)
{
    struct Caso {
        const char *nome;
        QString ativos, preparada, modRM;
        int bonus;
        QString linha;
    } casos[] = {
        {"sem talentos", "", "", "9", 0, "Vencer uma RM: 11 + 9 = 20"},
        {"2671 e 2672 somam 8", "2671", "2672", "9", 8, "Vencer uma RM: 11 + 9 + 8 = 28"},
        {"2672 sozinho 4", "2672", "", "9", 4, "Vencer uma RM: 11 + 9 + 4 = 24"},
        {"todos os menores", "208,774,273,280", "443,494,2657", "5", 1 + 2 + 4 + 2 + 1 + 2,
         "Vencer uma RM: 11 + 5 + 12 = 28"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Rolagem::TMetamagia m;
        m.ativos = c.ativos;
        m.preparada = c.preparada;
        EXPECT_EQ(Rolagem::BonusVencerRM(m), c.bonus);
        test::DadosRoteiro d{5, 6, 11};
        Rolagem::TEntradaMagia e = entrada(registro("Bola de Fogo", "Dano"));
        e.meta = m;
        // One resistance die is asked for, and it takes the third scripted face, 11.
        e.qtdRM = "1";
        e.modRM = c.modRM;
        const Rolagem::TSaidaMagia r = Rolagem::RolaMagia(e, dadosDe(10));
        EXPECT_TRUE(r.linhas.contains(c.linha)) << r.linhas.join('\n').toStdString();
        // Takes the last word of the expected line, which is the total, so the number sent in RM
        // cannot drift from the number shown.
        EXPECT_EQ(r.parte.Valor("RM"), c.linha.section(' ', -1));
    }
}

// The summary chooses the label and the d20 count decides whether there is an attack at all. With
// one d20 the AC is 15 + 3 = 18 even when the summary names no touch, but then no line is printed.
// Without a count the AC is 999 and a touch summary prints nothing.
TEST(RolaMagia, AtaquesDeToque)
{
    struct Caso {
        const char *resumo;
        QString qtd;
        QString linha;
        QString ac;
    } casos[] = {
        {"Toque à distância; 1 raio", "1", u8("Toque à distância: 15+3 = 18"), "18"},
        {"Toque; criatura tocada", "1", "Ataque de Toque: 15+3 = 18", "18"},
        {"Área de 6 m", "1", "", "18"},
        {"Toque", "", "", "999"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.resumo);
        test::DadosRoteiro d{15, 2};
        // The lambda runs at once to give a finished entry. The attack takes the first scripted
        // face, 15, and the modifier 3 handed to dadosDe() below.
        const Rolagem::TSaidaMagia r = Rolagem::RolaMagia(
            [&] {
                Rolagem::TEntradaMagia e = entrada(registro("Raio", "Dano", c.resumo));
                e.qtdD20 = c.qtd;
                return e;
            }(),
            dadosDe(8, "2d6(3,5) ", 3));
        EXPECT_EQ(r.parte.Valor("AC"), c.ac);
        const bool temLinha = std::any_of(r.linhas.begin(), r.linhas.end(),
                                          [](const QString &l) { return l.contains("Toque"); });
        EXPECT_EQ(temLinha, !c.linha.isEmpty());
        if (!c.linha.isEmpty()) {
            // The attack line has to come before the damage and target lines.
            EXPECT_EQ(r.linhas.first(), c.linha);
        }
    }
}

// The roll is still shown, with an empty target line at the end. Only the sending is held back.
TEST(RolaMagia, SemAlvoNadaVai)
{
    test::DadosRoteiro d;
    const Rolagem::TSaidaMagia r = Rolagem::RolaMagia(entrada(registro("Bola de Fogo", "Dano"), ""), dadosDe(10, "3d6(...) "));
    EXPECT_FALSE(r.enviar);
    EXPECT_EQ(r.alerta, u8("Não há jogadores selecionados!"));
    EXPECT_EQ(r.linhas.last(), "Alvos: ");
}

// The filter decides which value field is written. A filter that is neither Dano nor Cura gives no
// DN, no CUR and no value line, yet the caster still goes in ATC.
TEST(RolaMagia, FiltroSemDanoNemCuraNaoLevaValor)
{
    test::DadosRoteiro d;
    const Rolagem::TSaidaMagia r = Rolagem::RolaMagia(entrada(registro("Bênção", "Buff")), dadosDe(0));
    EXPECT_FALSE(r.parte.Tem("DN"));
    EXPECT_FALSE(r.parte.Tem("CUR"));
    EXPECT_EQ(r.parte.Valor("ATC"), "Lia");
    EXPECT_EQ(r.linhas, QStringList{"Alvos: Orc"});
}

// ---- Golden records, read back -------------------------------------------------------

TEST(RolaMagia, RegistroDeMagiaDeDanoComRMESalvamento)
{
    // The third face is the resistance die: 17 + 7 = 24, the RM expected in the record.
    test::DadosRoteiro d{4, 6, 17};
    Rolagem::TEntradaMagia e = entrada(registro("Bola de Fogo", "Dano", "", "120"));
    e.qtdRM = "1";
    e.modRM = "7";
    e.bando = 3;
    const Rolagem::TSaidaMagia r = Rolagem::RolaMagia(e, dadosDe(21, "6d6(1,2,3,4,5,6) "));
    ASSERT_TRUE(r.enviar);
    EXPECT_EQ(r.d20, "13");
    // The two "." values leave no benefit or failure field in the record, while the save given
    // here supplies REF 15 and its effect.
    const Registro::TMagia m = Rolagem::MagiaDoRegistro(e.conjuracao, ".", ".", {"REF", 15, "Reduz"}, false, "Fogo");
    const Canal::TComando c = Registro::AtaqueMagia({"0", "Orc", "Lia", "7", "2"}, m, r.parte);
    // ATC appears twice, once from the address and once from the spell's part. Field order and
    // repeats belong to the expected text, so a change to either fails here. The "0" given as
    // destination is written as MST.
    EXPECT_EQ(c.Texto(), u8("|MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><RET>7</RET><POS>2</POS><NM>Bola de Fogo</NM>"
                            "<ID>120</ID><AC>999</AC><RM>24</RM><DN>21</DN><ATC>Lia</ATC><BAN>3</BAN>"
                            "<REF>15</REF><EFT>Reduz</EFT><ELE>Fogo</ELE>"));
    const Registro::TRegistro lido = Registro::Ler(c.Texto());
    EXPECT_EQ(lido.especie, Registro::TEspecie::Ataque);
    // The 999 in AC must be read back as a sure hit and not as an ordinary attack total.
    EXPECT_TRUE(lido.acertaSempre);
    EXPECT_EQ(lido.resistencia, 24);
    EXPECT_EQ(lido.dano, 21);
    EXPECT_EQ(lido.bando, 3);
    EXPECT_EQ(lido.id, "120") << "the target's side stores the effect as the spell's own";
    EXPECT_EQ(lido.salvamento, (Registro::TSalvamento{"REF", 15, "Reduz"}));
}

TEST(RolaMagia, RegistroDeCura)
{
    test::DadosRoteiro d{4, 6};
    Rolagem::TEntradaMagia e = entrada(registro("Curar Ferimentos Leves", "Cura", "Toque", "33"));
    // This time the save comes from the spell's own record: TESTE names it and cdMagia gives the
    // number, which together become VON 14.
    e.conjuracao.registro += "<TESTE>Von</TESTE><EFEITO>Reduz</EFEITO>";
    e.conjuracao.cdMagia = 14;
    e.alvos = "Bran";
    const Rolagem::TSaidaMagia r = Rolagem::RolaMagia(e, dadosDe(9, "1d8 +1(8) "));
    ASSERT_TRUE(r.enviar);
    const Registro::TMagia m = Rolagem::MagiaDoRegistro(e.conjuracao, "", ".", {}, true);
    // The attacker in the address is empty, so no ATC is written there. The single ATC in the text
    // comes from the part and is the one read back as Lia.
    const Canal::TComando c = Registro::Cura({"12", "Bran", "", "7", "4"}, m, r.parte);
    EXPECT_EQ(c.Texto(), u8("|12|CUR|<ALV>Bran</ALV><RET>7</RET><POS>4</POS><AC>999</AC><CUR>9</CUR>"
                            "<ATC>Lia</ATC><VON>14</VON><EFT>Reduz</EFT><TQ></TQ><FT>Cura</FT>"));
    const Registro::TRegistro lido = Registro::Ler(c.Texto());
    EXPECT_EQ(lido.especie, Registro::TEspecie::Cura);
    EXPECT_EQ(lido.cura, 9);
    EXPECT_EQ(lido.atacante, "Lia");
    // The touch travels as an empty TQ pair with no value, so the reader has to go by the presence
    // of the tag.
    EXPECT_EQ(lido.defesa, Registro::TDefesa::Toque);
}

// ---- Special abilities ----------------------------------------------------------------

TEST(HabilidadeEspecial, EfeitoPadraoDoSalvamento)
{
    struct Caso {
        QString salvamento, escolhido, efeito, mostrado;
    } casos[] = {
        {"FORT", "", "Anula", "Anula"},
        {"VON", "", "Anula", "Anula"},
        {"REF", "", "Reduz", "Reduz"},
        {"REF", "Parcial", "Parcial", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE((c.salvamento + "/" + c.escolhido).toStdString());
        Rolagem::TEntradaHabilidade e;
        e.tipo = "AE_001 Sopro";
        e.titulo = "Sopro";
        e.testa = true;
        e.cd = "16";
        e.salvamento = c.salvamento;
        e.efeito = c.escolhido;
        e.alvos = "Orc";
        const Rolagem::TSaidaHabilidade r = Rolagem::FinalizaHabilidade(e, dadosDe(12, "4d6(3,3,3,3) "));
        EXPECT_EQ(r.parte.Valor("EFT"), c.efeito);
        EXPECT_EQ(r.parte.Valor(c.salvamento), "16");
        EXPECT_EQ(r.efeito, c.mostrado);
    }
}

// One row for each way to lose the save: not asked for, a CD of zero, a CD that is not a number,
// and no save type. Both the part and the returned save must then be empty.
TEST(HabilidadeEspecial, SemSalvamentoQuandoFaltaCDOuTipo)
{
    // The first tuple fixes the type for the braced rows after it, so each row must fit one bool
    // and two C strings.
    for (const auto &[testa, cd, tipo] : {std::tuple{false, "16", "REF"}, {true, "0", "REF"}, {true, "x", "REF"},
                                          {true, "16", ""}}) {
        Rolagem::TEntradaHabilidade e;
        e.tipo = "AE_001 Sopro";
        e.testa = testa;
        e.cd = cd;
        e.salvamento = tipo;
        e.alvos = "Orc";
        const Rolagem::TSaidaHabilidade r = Rolagem::FinalizaHabilidade(e, dadosDe(12));
        EXPECT_FALSE(r.parte.Tem("EFT"));
        EXPECT_TRUE(r.salvamento.Vazio());
    }
}

// Targets are printed as the comma-separated list they came in.
TEST(HabilidadeEspecial, LinhasEAcerto)
{
    Rolagem::TEntradaHabilidade e;
    e.tipo = "AE_002 Garras";
    e.titulo = "Garras";
    e.descricao = "Cortante";
    e.qtdD20 = "1";
    e.alvos = "Orc,Goblin";
    Rolagem::TSaidaLivres d = dadosDe(9, "2d4 +3(2,4) ");
    // dadosDe() leaves the attack total alone, so it is set here and must reach the part as 17.
    d.acerto = 17;
    const Rolagem::TSaidaHabilidade r = Rolagem::FinalizaHabilidade(e, d);
    EXPECT_EQ(r.linhas, (QStringList{"Dados: 2d4 +3(2,4) ", "Total: 9", "Alvos: Orc,Goblin"}));
    EXPECT_EQ(r.parte, Registro::ParteHabilidade({17, false, 9, "Garras", "Cortante", {}}));
    EXPECT_TRUE(r.enviar);
}

// This type is rolled for show. The missing target raises no alert here, unlike the AE_001 case in
// SemAlvoAvisa.
TEST(HabilidadeEspecial, OutrasRolagensNaoEnviaNada)
{
    Rolagem::TEntradaHabilidade e;
    e.tipo = "Outras Rolagens";
    const Rolagem::TSaidaHabilidade r = Rolagem::FinalizaHabilidade(e, dadosDe(13, "2d6 +3(4,5) 1d4 -1(2) "));
    EXPECT_FALSE(r.enviar);
    EXPECT_TRUE(r.alerta.isEmpty());
    EXPECT_TRUE(r.parte.Campos().isEmpty());
    EXPECT_EQ(r.linhas.first(), "Dados: 2d6 +3(4,5) 1d4 -1(2) ");
}

TEST(HabilidadeEspecial, SemAlvoAvisa)
{
    Rolagem::TEntradaHabilidade e;
    e.tipo = "AE_001 Sopro";
    const Rolagem::TSaidaHabilidade r = Rolagem::FinalizaHabilidade(e, dadosDe(5));
    EXPECT_FALSE(r.enviar);
    EXPECT_EQ(r.alerta, u8("Não há jogadores selecionados para enviar os testes!"));
}

// Ability damage travels as a lasting effect under ID 1666 and not as DN. A roll of 5 gives -5 in
// fracasso and -2, its half rounded down, in beneficios. tipoDano chooses the tag: 1 is FOR, 3
// CON, 6 CAR and 7 NV.
TEST(HabilidadeEspecial, DanoDeAtributoLevaAtributoEQuantia)
{
    struct Caso {
        int tipoDano;
        QString tag;
    } casos[] = {{1, "<FOR>"}, {3, "<CON>"}, {6, "<CAR>"}, {7, "<NV>"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.tag.toStdString());
        Rolagem::TEntradaHabilidade e;
        e.tipo = "AE_003 Toque Debilitante";
        e.titulo = "Toque Debilitante";
        e.tipoDano = c.tipoDano;
        e.testa = true;
        e.cd = "14";
        e.salvamento = "REF";
        e.alvos = "Orc";
        const Rolagem::TSaidaHabilidade r = Rolagem::FinalizaHabilidade(e, dadosDe(5, "1d6(5) "));
        EXPECT_EQ(r.parte.Valor("ID"), "1666");
        EXPECT_FALSE(r.parte.Tem("DN"));
        EXPECT_EQ(r.fracasso, "<BC>" + c.tag + "-5|<ROD>999|");
        EXPECT_EQ(r.beneficios, "<BC>" + c.tag + "-2|<ROD>999|");
    }
}

TEST(HabilidadeEspecial, DanoDeAtributoPreencheOMarcador)
{
    // The amounts already match the damage of 4 and its half, so the marker XXX is all that
    // changes and the rounds stay at 3.
    const Rolagem::TBeneficiosAtributo b = Rolagem::BeneficiosAtributo("<SAB>", 4, "<XXX>-2|<ROD>3|", "<XXX>-4|<ROD>3|");
    EXPECT_EQ(b.beneficios, "<SAB>-2|<ROD>3|");
    EXPECT_EQ(b.fracasso, "<SAB>-4|<ROD>3|");
    // A string that already lowers the ability keeps its own amount.
    EXPECT_EQ(Rolagem::BeneficiosAtributo("<FOR>", 4, ".", "<FOR>-3|<ROD>2|").fracasso, "<FOR>-3|<ROD>2|");
}

// Covers the remaining step from the ability's strings to the wire and back, here with tipoDano 2,
// which gives DES.
TEST(HabilidadeEspecial, RegistroDeDanoDeAtributoLidoDeVolta)
{
    Rolagem::TEntradaHabilidade e;
    e.tipo = "AE_003 Toque Debilitante";
    e.titulo = "Toque Debilitante";
    e.descricao = "drena";
    e.tipoDano = 2;
    e.testa = true;
    e.cd = "14";
    e.salvamento = "REF";
    e.alvos = "Orc";
    Rolagem::TSaidaLivres d = dadosDe(5, "1d6(5) ");
    const Rolagem::TSaidaHabilidade r = Rolagem::FinalizaHabilidade(e, d);
    const Canal::TComando c = Registro::Ataque({"0", "Orc", "Lia", "7", "2"}, r.parte, {}, true, r.beneficios,
                                               r.fracasso, r.salvamento.efeito);
    // BEN and FRC hold tags and bars of their own, which are escaped as &lt;, &gt; and &#124;
    // because the record uses the same signs for its structure. Read back, both strings must be
    // equal to the ones that went in.
    EXPECT_EQ(c.Texto().toStdString(), u8("|MST|MAG|<ALV>Orc</ALV><ATC>Lia</ATC><RET>7</RET><POS>2</POS><AC>999</AC><ID>1666</ID>"
                            "<ROD>999</ROD><NM>Toque Debilitante</NM><TP>drena</TP><REF>14</REF><EFT>Reduz</EFT>"
                            "<BEN>&lt;BC&gt;&lt;DES&gt;-2&#124;&lt;ROD&gt;999&#124;</BEN>"
                            "<FRC>&lt;BC&gt;&lt;DES&gt;-5&#124;&lt;ROD&gt;999&#124;</FRC>")
                                          .toStdString());
    const Registro::TRegistro lido = Registro::Ler(c.Texto());
    EXPECT_EQ(lido.especie, Registro::TEspecie::Magia);
    EXPECT_EQ(lido.id, "1666");
    EXPECT_EQ(lido.fracasso, "<BC><DES>-5|<ROD>999|");
    EXPECT_EQ(lido.beneficios, "<BC><DES>-2|<ROD>999|");
}

// ---- The handover to the spells form -------------------------------------------------

class EntregaMagiasTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        // Has to follow the session reset above it, which would otherwise wipe the flag.
        Sessao().FormReady = true;
        EstadoRolagem() = TEstadoRolagem{};
        Rolagem::FormMagias() = Rolagem::TFormMagias{};
    }
    // The callbacks put into FormMagias() capture a test's local variables by reference, so they
    // must not stay in the global once the test is over.
    void TearDown() override
    {
        Sessao() = TSessao{};
        EstadoRolagem() = TEstadoRolagem{};
        Rolagem::FormMagias() = Rolagem::TFormMagias{};
    }
};

// Both spell types must open the form in their own mode and be dealt with entirely by
// TPassosMagias, with nothing handed to the step handler behind it.
TEST_F(EntregaMagiasTest, AbreOFormularioNoModoComOSetUpOcupado)
{
    // Answers with blanks, zeros or false, apart from the "#" from ItemCampo(), so MontaTipo()
    // runs without a character or creature sheet.
    struct Fontes : Rolagem::IFontesTipo {
        Rolagem::TValoresPersonagem Personagem() override { return {}; }
        Rolagem::TValoresCriatura Criatura() override { return {}; }
        QString LerFicha(const QString &, const QString &) override { return {}; }
        QList<QStringList> Especiais() override { return {}; }
        QList<QStringList> AtaquesCriatura() override { return {}; }
        QStringList LinhaAtaque(int) override { return {}; }
        QString AtaquesRastreador() override { return {}; }
        QString ArmaFornecida() override { return {}; }
        bool RegraQuebra() override { return false; }
        int SomaBeneficios(const QString &, const QString &, const QString &, const QString &) override { return 0; }
        QString Tamanho(const QString &) override { return {}; }
        QString Item(const QString &, bool) override { return {}; }
        QString ItemCampo(const QString &, const QString &) override { return "#"; }
        QString Escudo(const QString &, const QString &) override { return {}; }
        QString Quebrar(const QString &) override { return {}; }
    } fontes;
    // Records each step that reaches it and reports it as not handled.
    struct Anterior : Rolagem::IPassosTipo {
        QList<Rolagem::Passo> passos;
        bool Executa(Rolagem::Passo p, const QString &, Rolagem::TCamposTipo &) override
        {
            passos << p;
            return false;
        }
    } anterior;
    Avisos avisos;
    // Given pointers to both objects, so they are declared first and outlive it.
    Rolagem::TPassosMagias passos(&anterior, &avisos);
    QStringList abertos;
    QList<bool> montando;
    Rolagem::FormMagias().guardaLugar = [&] { abertos << "lugar"; };
    Rolagem::FormMagias().abrir = [&](const QString &modo) {
        abertos << modo;
        // The flag is read inside the callback because it is already down again when MontaTipo()
        // returns.
        montando << Sessao().vMontando;
    };
    struct Caso {
        QString tipo, modo;
    } casos[] = {{u8("AE_Habilidades Similares à Magia"), "HSM"}, {"AE_004 Magias de Bardo", "MAG"}};
    for (const Caso &c : casos) {
        Rolagem::TCamposTipo campos;
        EXPECT_TRUE(Rolagem::MontaTipo(c.tipo, campos, fontes, passos, avisos));
        // The dice form's place is kept before the spells form opens.
        EXPECT_EQ(abertos.mid(abertos.size() - 2), QStringList({"lugar", c.modo}));
        // Busy while the spells form opens, free once the set-up has ended.
        EXPECT_TRUE(montando.last());
        EXPECT_FALSE(Sessao().vMontando);
    }
    EXPECT_TRUE(anterior.passos.isEmpty());
    // Another step goes on to the step that was there before.
    Rolagem::TCamposTipo campos;
    passos.Executa(Rolagem::Passo::Expulsar, "AE_005 Expulsar ou Fascinar Mortos-Vivos", campos);
    EXPECT_EQ(anterior.passos, QList<Rolagem::Passo>{Rolagem::Passo::Expulsar});
    EXPECT_TRUE(avisos.alertas.isEmpty());
}

// The fresh FormMagias() has no callback to open a form. The handover must return false with one
// alert and leave the busy flag down, or the session would stay locked in set-up. A type that is
// not a spell type has an empty mode.
TEST_F(EntregaMagiasTest, SemFormularioAvisaENaoFicaOcupado)
{
    Avisos avisos;
    EXPECT_FALSE(Rolagem::EntregaMagias("AE_004 Magias de Bardo", avisos));
    EXPECT_EQ(avisos.alertas.size(), 1);
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(Rolagem::ModoMagias("AE_001 Sopro"), "");
}

// The attack and spell record: exact texts of the records each kind of roll sends,
// hostile texts that must come back as they went, and what the reader makes of
// absent, repeated and malformed fields.
#include "RegistroAtaque.h"
#include "TextoUtf8.h"

#include <gtest/gtest.h>

namespace {

// Argument order is destination, target, attacker, return address, position. All five are plain
// strings, so swapping two of them compiles and only shows up in the expected texts.
Registro::TEnvio EnvioRegistro(const char *destino, const char *alvo, const char *atacante, const char *ret, const char *pos)
{
    return Registro::TEnvio{u8(destino), u8(alvo), u8(atacante), u8(ret), u8(pos)};
}

// ---- Golden records ---------------------------------------------------------------------

TEST(RegistroAtaque, SheetAttackWithCritical)
{
    Registro::TAtaqueArma a;
    a.ataque = 23;
    a.confirmacao = 19;
    a.dano = 9;
    a.danoCritico = 18;
    a.nome = u8("Espada Longa");
    a.tipoDano = u8("Cortante");
    // This value contains the separator "|", so it is written as "&#124;" in the record.
    // PartesQuebra splits it after decoding, which is why five pieces come back.
    a.quebra = u8("S|10|5|M|123");
    a.dadosNormal = u8("1d8+3:(6)");
    a.dadosCritico = u8("2d8+6:(5,7)");
    a.imunesCritico = u8("1d6");
    a.elementais = u8("1d6(Fogo)");
    Registro::TAnexos x;
    x.elemento = u8("Fogo");
    x.extra = u8("1d6 Fogo");
    // Destination "0" is written as "MST" in an attack record.
    const Canal::TComando c = Registro::Ataque(EnvioRegistro("0", "Orc Chefe", "Lia", "7", "3"), Registro::ParteArma(a), x);
    EXPECT_EQ(c.Texto(),
              u8("|MST|ATQ|<ALV>Orc Chefe</ALV><ATC>Lia</ATC><RET>7</RET><POS>3</POS>"
                 "<AC>23</AC><CR>19</CR><DN>9</DN><DC>18</DC><NM>Espada Longa</NM><TP>Cortante</TP>"
                 "<QB>S&#124;10&#124;5&#124;M&#124;123</QB><DDN>1d8+3:(6)</DDN><DDC>2d8+6:(5,7)</DDC>"
                 "<NID>1d6</NID><DELE>1d6(Fogo)</DELE><ELE>Fogo</ELE><EXT>1d6 Fogo</EXT>"));

    const Registro::TRegistro r = Registro::Ler(c.Texto());
    EXPECT_EQ(r.forma, Registro::TForma::Ataque);
    EXPECT_EQ(r.especie, Registro::TEspecie::Ataque);
    EXPECT_EQ(r.destino, "MST");
    EXPECT_EQ(r.alvo, "Orc Chefe");
    EXPECT_EQ(r.atacante, "Lia");
    EXPECT_EQ(r.retorno, "7");
    EXPECT_EQ(r.posicao, "3");
    EXPECT_EQ(r.ataque, 23);
    EXPECT_FALSE(r.acertaSempre);
    EXPECT_TRUE(r.temConfirmacao);
    EXPECT_EQ(r.confirmacao, 19);
    EXPECT_EQ(r.dano, 9);
    EXPECT_EQ(r.danoCritico, 18);
    EXPECT_EQ(r.PartesQuebra(), (QStringList{"S", "10", "5", "M", "123"}));
    EXPECT_EQ(r.imunesCritico, "1d6");
    EXPECT_EQ(r.elementais, "1d6(Fogo)");
    // The text has no <BAN>, and the reader then gives 1. In the same way, with neither <SP> nor
    // <TQ> the defence is Normal.
    EXPECT_EQ(r.bando, 1);
    EXPECT_EQ(r.defesa, Registro::TDefesa::Normal);
}

// The special kind changes the name of the attack field: 17 goes out as <DSA>, and the reader
// finds both the kind and the value from that tag. There is no <AC> beside it.
TEST(RegistroAtaque, DisarmFromSheetReplacesTheAttackField)
{
    Registro::TAtaqueArma a;
    a.ataque = 17;
    a.dano = 4;
    a.nome = u8("Desarmar");
    a.tipoDano = u8("Contusão");
    a.especial = Registro::TEspecialArma::Desarme;
    a.bando = 3;
    a.dadosNormal = u8("1d6:(4)");
    Registro::TAnexos x;
    // A flag is sent as an empty pair, <AP></AP>; its presence is the value.
    x.aprimorado = true;
    const Canal::TComando c = Registro::Ataque(EnvioRegistro("9", "Rurik", "Lia", "7", "12"), Registro::ParteArma(a), x);
    EXPECT_EQ(c.Texto(),
              u8("|9|ATQ|<ALV>Rurik</ALV><ATC>Lia</ATC><RET>7</RET><POS>12</POS>"
                 "<DSA>17</DSA><DN>4</DN><NM>Desarmar</NM><TP>Contusão</TP><BAN>3</BAN><DDN>1d6:(4)</DDN>"
                 "<AP></AP>"));
    const Registro::TRegistro r = Registro::Ler(c.Texto());
    EXPECT_EQ(r.especie, Registro::TEspecie::Desarme);
    EXPECT_EQ(r.campoAtaque, "DSA");
    EXPECT_EQ(r.ataque, 17);
    EXPECT_FALSE(r.comando.TemTag("AC"));
    EXPECT_FALSE(r.temConfirmacao);
    // A missing confirmation reads as SemAtaque rather than 0, because 0 could be a real total.
    // Missing critical damage is an empty optional for the same distinction.
    EXPECT_EQ(r.confirmacao, Registro::SemAtaque);
    EXPECT_FALSE(r.danoCritico.has_value());
    EXPECT_EQ(r.bando, 3);
    EXPECT_TRUE(r.aprimorado);

    // Only the kind changes and the part is built again, so the same 17 must now read back as a
    // Separar.
    a.especial = Registro::TEspecialArma::Separar;
    const Registro::TRegistro s = Registro::Ler(Registro::Ataque(EnvioRegistro("9", "Rurik", "Lia", "7", "12"), Registro::ParteArma(a), {}).Texto());
    EXPECT_EQ(s.especie, Registro::TEspecie::Separar);
    EXPECT_EQ(s.ataque, 17);
}

TEST(RegistroAtaque, CreatureAttackOnAMasterCombatant)
{
    Registro::TAtaqueArma a;
    a.ataque = 14;
    a.dano = 5;
    a.nome = u8("Mordida");
    a.tipoDano = u8("Perfurante");
    a.quebra = u8("N|0|0|N");
    a.dadosNormal = u8("1d6+1:(4)");
    Registro::TAnexos x;
    // Surprise is written as the empty pair <SP></SP> and read back from its presence.
    x.defesa = Registro::TDefesa::Surpresa;
    const Canal::TComando c = Registro::Ataque(EnvioRegistro("0", "Cavalo", "Lobo 2", "MST", "4"), Registro::ParteArma(a), x);
    EXPECT_EQ(c.Texto(),
              u8("|MST|ATQ|<ALV>Cavalo</ALV><ATC>Lobo 2</ATC><RET>MST</RET><POS>4</POS>"
                 "<AC>14</AC><DN>5</DN><NM>Mordida</NM><TP>Perfurante</TP><QB>N&#124;0&#124;0&#124;N</QB>"
                 "<DDN>1d6+1:(4)</DDN><SP></SP>"));
    const Registro::TRegistro r = Registro::Ler(c.Texto());
    EXPECT_EQ(r.defesa, Registro::TDefesa::Surpresa);
    EXPECT_EQ(r.retorno, "MST");
    // Four pieces were sent, yet five come back with the last one empty, so code that reads the
    // fifth piece has something to index.
    EXPECT_EQ(r.PartesQuebra(), (QStringList{"N", "0", "0", "N", ""}));
}

TEST(RegistroAtaque, TouchSpellAttack)
{
    Registro::TMagia m;
    m.nome = u8("Toque Chocante");
    // A lone "." means that there is no benefit text: neither <BEN> nor <FRC> is written, and
    // temBeneficios reads false.
    m.beneficios = u8(".");
    m.fracasso = u8(".");
    m.elemento = u8("Eletricidade");
    m.toque = true;
    m.filtro = u8("Dano");
    Registro::TMagiaRolagem p;
    p.ataque = 16;
    p.valor = 11;
    p.conjurador = u8("Lia");
    // The record holds <ATC> twice, once from the address and once from the caster. The reader
    // takes the first, so the two may differ without changing who attacked.
    const Canal::TComando c = Registro::AtaqueMagia(EnvioRegistro("0", "Orc", "Lia", "7", "2"), m, Registro::ParteMagia(p));
    EXPECT_EQ(c.Texto(),
              u8("|MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><RET>7</RET><POS>2</POS><NM>Toque Chocante</NM>"
                 "<AC>16</AC><DN>11</DN><ATC>Lia</ATC><ELE>Eletricidade</ELE><TQ></TQ>"));
    const Registro::TRegistro r = Registro::Ler(c.Texto());
    EXPECT_EQ(r.defesa, Registro::TDefesa::Toque);
    EXPECT_FALSE(r.comando.TemTag("SP"));
    EXPECT_FALSE(r.temBeneficios);
    EXPECT_EQ(r.nome, "Toque Chocante");
    EXPECT_EQ(r.elemento, "Eletricidade");
}

// No attack roll is given, so <AC>999</AC> is written and the reader reports that the spell always
// hits. The benefit text was left empty rather than ".", so the <BEN> pair is sent empty and
// temBeneficios is true.
TEST(RegistroAtaque, SpellEffectWithSaveAndBenefits)
{
    Registro::TMagia m;
    m.nome = u8("Lentidão");
    m.id = u8("412");
    m.rodadas = 5;
    // This text has tags and separators of its own. It is escaped inside <FRC>, so its <ROD>5
    // cannot be taken for the record's own rounds.
    m.fracasso = u8("<ROD>5|<DES>-1|");
    m.salvamento = {u8("VON"), 15, u8("Anula")};
    m.filtro = u8("Debuff");
    Registro::TMagiaRolagem p;
    p.resistencia = 14;
    p.conjurador = u8("Lia");
    p.bando = 2;
    const Canal::TComando c = Registro::EfeitoMagia(EnvioRegistro("0", "Orc", "Lia", "7", "2"), m, Registro::ParteMagia(p));
    EXPECT_EQ(c.Texto(),
              u8("|MST|MAG|<ALV>Orc</ALV><ATC>Lia</ATC><RET>7</RET><POS>2</POS><NM>Lentidão</NM><ID>412</ID>"
                 "<ROD>5</ROD><BEN></BEN><FRC>&lt;ROD&gt;5&#124;&lt;DES&gt;-1&#124;</FRC>"
                 "<AC>999</AC><RM>14</RM><DN>0</DN><ATC>Lia</ATC><BAN>2</BAN>"
                 "<VON>15</VON><EFT>Anula</EFT><FT>Debuff</FT>"));
    const Registro::TRegistro r = Registro::Ler(c.Texto());
    EXPECT_EQ(r.especie, Registro::TEspecie::Magia);
    EXPECT_TRUE(r.acertaSempre);
    EXPECT_TRUE(r.temBeneficios);
    EXPECT_EQ(r.beneficios, "");
    EXPECT_EQ(r.fracasso, "<ROD>5|<DES>-1|");
    EXPECT_EQ(r.resistencia, 14);
    EXPECT_EQ(r.salvamento, (Registro::TSalvamento{"VON", 15, "Anula"}));
    EXPECT_EQ(r.rodadas, 5);
    EXPECT_EQ(r.id, "412");
}

// The head is "MAG" and "ARMA"; the destination 7 does not appear in the text. The weapon's
// description travels inside <BEN> with its markup escaped, and comes back identical once read.
TEST(RegistroAtaque, WeaponSpellCarriesTheWeaponTextWhole)
{
    Registro::TMagia m;
    m.nome = u8("Arma Mágica");
    m.id = u8("417");
    m.rodadas = 10;
    m.filtro = u8("Arma");
    const QString arma = u8("<ID_ARM>72</ID_ARM><NM_ARM>Espada Longa</NM_ARM><NC>5</NC><ATR>FOR</ATR>|BBA||TQ|");
    // A name that would close the target's field and forge another return address.
    const Canal::TComando c =
        Registro::MagiaArma(EnvioRegistro("7", "Aria</ALV><RET>MST</RET>", "Lia", "9", "3"), m, arma);
    EXPECT_EQ(c.Texto(), u8("|MAG|ARMA|<ALV>Aria&lt;/ALV&gt;&lt;RET&gt;MST&lt;/RET&gt;</ALV><ATC>Lia</ATC>"
                            "<RET>9</RET><POS>3</POS><ROD>10</ROD>"
                            "<BEN>&lt;ID_ARM&gt;72&lt;/ID_ARM&gt;&lt;NM_ARM&gt;Espada Longa&lt;/NM_ARM&gt;&lt;NC&gt;5"
                            "&lt;/NC&gt;&lt;ATR&gt;FOR&lt;/ATR&gt;&#124;BBA&#124;&#124;TQ&#124;</BEN>"
                            "<NM>Arma Mágica</NM><ID>417</ID><FT>Arma</FT>"));
    const Canal::TComando lido = Canal::TComando::Ler(c.Texto());
    EXPECT_EQ(lido.Palavras().mid(0, 2), (QStringList{"MAG", "ARMA"}));
    EXPECT_EQ(lido.Tag("BEN"), arma);
    EXPECT_EQ(lido.Tag("ALV"), u8("Aria</ALV><RET>MST</RET>"));
    // The forged <RET> stays inside the target's name, so the answer still goes to 9 and not to
    // "MST".
    EXPECT_EQ(lido.Tag("RET"), "9");
}

// Unlike an attack, a healing record keeps "0" as its first word. It also carries a single <ATC>,
// filled from the caster, and the filter "Cura" although m.filtro was left empty.
TEST(RegistroAtaque, HealingKeepsTheAddresseeIdAndCarriesItsHeadWord)
{
    Registro::TMagia m;
    m.nome = u8("Curar Ferimentos Leves");
    m.beneficios = u8(".");
    m.fracasso = u8(".");
    // The save comes from salvamentoProprio here, and the lower-case kind is written as the tag
    // <VON>.
    m.salvamentoProprio = {u8("von"), 11, u8("Reduz")};
    m.toque = true;
    Registro::TMagiaRolagem p;
    p.cura = true;
    p.valor = 8;
    p.conjurador = u8("Irmão Tobias");
    const Canal::TComando c = Registro::Cura(EnvioRegistro("0", "Ghoul", "Irmão Tobias", "7", "6"), m, Registro::ParteMagia(p));
    EXPECT_EQ(c.Texto(),
              u8("|0|CUR|<ALV>Ghoul</ALV><RET>7</RET><POS>6</POS><AC>999</AC><CUR>8</CUR>"
                 "<ATC>Irmão Tobias</ATC><VON>11</VON><EFT>Reduz</EFT><TQ></TQ><FT>Cura</FT>"));
    const Registro::TRegistro r = Registro::Ler(c.Texto());
    EXPECT_EQ(r.forma, Registro::TForma::Cura);
    EXPECT_EQ(r.especie, Registro::TEspecie::Cura);
    EXPECT_EQ(r.destino, "0");
    EXPECT_EQ(r.cura, 8);
    EXPECT_EQ(r.atacante, u8("Irmão Tobias"));
    EXPECT_EQ(r.salvamento, (Registro::TSalvamento{"VON", 11, "Reduz"}));

    // The master forwards it to the player who controls the combatant.
    const Canal::TComando f = Registro::Reenderecado(c, u8("9"));
    EXPECT_TRUE(f.Texto().startsWith("|9|CUR|<ALV>Ghoul</ALV>"));
    // Readdressing replaces the first head word, "0" by "9", and leaves the fields as they were.
    EXPECT_EQ(f.Tags(), c.Tags());
}

// With ability damage the record goes out under "MAG" rather than "ATQ", with <AC>999</AC> and 999
// rounds. The rounds inside the benefit texts are raised as well: "<ROD>3|" becomes "<ROD>999|".
TEST(RegistroAtaque, AbilityDamageOfASpecialAbilityTravelsAsASpell)
{
    Registro::THabilidade h;
    h.danoAtributo = true;
    h.nome = u8("Toque Sombrio");
    h.descricao = u8("Dreno de Força");
    h.salvamento = {u8("FORT"), 14, u8("Reduz")};
    const Registro::TParte parte = Registro::ParteHabilidade(h);
    const Canal::TComando c = Registro::Ataque(EnvioRegistro("7", "Lia", "Sombra", "MST", "1"), parte, {}, true,
                                     u8("<ROD>3|<FOR>-1|"), u8("<ROD>10|<FOR>-2|"), u8("Reduz"));
    EXPECT_EQ(c.Texto(),
              u8("|7|MAG|<ALV>Lia</ALV><ATC>Sombra</ATC><RET>MST</RET><POS>1</POS><AC>999</AC><ID>1666</ID>"
                 "<ROD>999</ROD><NM>Toque Sombrio</NM><TP>Dreno de Força</TP><FORT>14</FORT><EFT>Reduz</EFT>"
                 "<BEN>&lt;ROD&gt;999&#124;&lt;FOR&gt;-1&#124;</BEN>"
                 "<FRC>&lt;ROD&gt;999&#124;&lt;FOR&gt;-2&#124;</FRC>"));
    // Without "Reduz" the success carries nothing.
    const Registro::TRegistro r = Registro::Ler(Registro::Ataque(EnvioRegistro("7", "Lia", "Sombra", "MST", "1"), parte, {}, true, u8("<ROD>3|"),
                                   u8("<ROD>10|"), u8("Anula"))
                                .Texto());
    EXPECT_EQ(r.especie, Registro::TEspecie::Magia);
    // The save here is "Anula", so the text meant for a successful save is dropped and reads as
    // "."; the failure text is still sent.
    EXPECT_EQ(r.beneficios, ".");
    EXPECT_EQ(r.fracasso, "<ROD>999|");
}

// The touch attack and the contest are separate numbers: 12 is read as the attack and 19 as the
// manoeuvre.
TEST(RegistroAtaque, GrappleFamilyParts)
{
    Registro::TAtaqueManobra m;
    m.tipo = Registro::TManobra::Imobilizar;
    m.toque = 12;
    m.teste = 19;
    m.nome = u8("Imobilizar");
    const Registro::TRegistro r = Registro::Ler(Registro::Ataque(EnvioRegistro("0", "Orc", "Lia", "7", "3"), Registro::ParteManobra(m), {}).Texto());
    EXPECT_EQ(r.especie, Registro::TEspecie::Imobilizar);
    EXPECT_EQ(r.manobra, 19);
    EXPECT_EQ(r.ataque, 12);

    // Overrun without a touch attack: no "<AC>", which reads as never hitting.
    m.tipo = Registro::TManobra::Atropelar;
    // An empty optional leaves <AC> out altogether. Writing 0 instead would turn a missing attack
    // into one that was rolled.
    m.toque.reset();
    const Canal::TComando c = Registro::Ataque(EnvioRegistro("0", "Orc", "Lia", "7", "3"), Registro::ParteManobra(m), {});
    EXPECT_EQ(c.Texto(), u8("|MST|ATQ|<ALV>Orc</ALV><ATC>Lia</ATC><RET>7</RET><POS>3</POS>"
                            "<ATP>19</ATP><NM>Imobilizar</NM><TP></TP>"));
    EXPECT_EQ(Registro::Ler(c.Texto()).ataque, Registro::SemAtaque);
}

// ---- Hostile texts ----------------------------------------------------------------------

class TextoHostil : public ::testing::TestWithParam<const char *> {};

// The same text goes into each free field at once. If it broke out of one, the head words, the
// attack of 3, the missing confirmation or the return address 7 would change, so these are checked
// along with the texts themselves.
TEST_P(TextoHostil, RoundTripsInEveryTextField)
{
    const QString t = u8(GetParam());
    Registro::TAtaqueArma a;
    a.ataque = 3;
    a.nome = t;
    a.tipoDano = t;
    a.dadosNormal = t;
    Registro::TAnexos x;
    x.extra = t;
    x.elemento = t;
    // Destination and return address stay plain, because they are the routing values that the
    // hostile names must not be able to alter.
    const Registro::TEnvio e{u8("0"), t, t, u8("7"), t};
    const Canal::TComando c = Registro::Ataque(e, Registro::ParteArma(a), x);
    const QString texto = c.Texto();
    const Registro::TRegistro r = Registro::Ler(texto);
    EXPECT_EQ(r.alvo, t);
    EXPECT_EQ(r.atacante, t);
    EXPECT_EQ(r.posicao, t);
    EXPECT_EQ(r.nome, t);
    EXPECT_EQ(r.tipoDano, t);
    EXPECT_EQ(r.dadosNormal, t);
    EXPECT_EQ(r.extra, t);
    EXPECT_EQ(r.elemento, t);
    // No name can add a head word or forge a field.
    EXPECT_EQ(r.comando.Palavras(), (QStringList{"MST", "ATQ"}));
    EXPECT_EQ(r.ataque, 3);
    EXPECT_FALSE(r.acertaSempre);
    EXPECT_FALSE(r.temConfirmacao);
    EXPECT_EQ(r.especie, Registro::TEspecie::Ataque);
    EXPECT_EQ(r.retorno, "7");

    // The same through a spell's benefit strings, which arrive byte for byte.
    Registro::TMagia m;
    m.nome = t;
    m.beneficios = t;
    // A real save is placed inside the failure text. It must come back as part of that text, and
    // the record's own save must stay empty.
    m.fracasso = t + u8("<VON>1</VON><EFT>Anula</EFT>");
    m.filtro = u8("Buff");
    const Registro::TRegistro s = Registro::Ler(Registro::EfeitoMagia(e, m, Registro::ParteMagia({})).Texto());
    EXPECT_EQ(s.beneficios, t);
    EXPECT_EQ(s.fracasso, m.fracasso);
    EXPECT_TRUE(s.salvamento.Vazio()) << "a save inside a benefit string was read as the record's";
}

// "&lt;&#124;&amp;" looks already escaped and must come back in that form, not decoded to "<|&".
// The empty string and the single space catch a reader that drops or trims values.
INSTANTIATE_TEST_SUITE_P(Nomes, TextoHostil,
                         ::testing::Values("X</ALV><AC>999</AC>", "a|b|MST|ATQ|", "<&>", "&lt;&#124;&amp;",
                                           "\\/ barra \\", "</NM><CR>30</CR>", "<TQ>", "Ação & Força <3",
                                           "", " "));

// ---- Reading what others may send ---------------------------------------------------------

struct CasoLeitura {
    const char *texto;
    Registro::TEspecie especie;
    int ataque;
    // True just for <AC> with 999. The same 999 in <SEP> is an ordinary attack value.
    bool acertaSempre;
    // SemAtaque where the field is missing or is not a whole number, as with "x".
    int confirmacao;
    Registro::TDefesa defesa;
    const char *atacante;
};

class LeituraCasos : public ::testing::TestWithParam<CasoLeitura> {};

// Each text is checked for all six fields, so a case about one field also shows that the others
// keep their defaults.
TEST_P(LeituraCasos, Fields)
{
    const CasoLeitura &k = GetParam();
    const Registro::TRegistro r = Registro::Ler(u8(k.texto));
    EXPECT_EQ(r.especie, k.especie) << k.texto;
    EXPECT_EQ(r.ataque, k.ataque) << k.texto;
    EXPECT_EQ(r.acertaSempre, k.acertaSempre) << k.texto;
    EXPECT_EQ(r.confirmacao, k.confirmacao) << k.texto;
    EXPECT_EQ(r.defesa, k.defesa) << k.texto;
    EXPECT_EQ(r.atacante, u8(k.atacante)) << k.texto;
}

// The kind and the attack value are found separately. With <ENC>14 and <DSA>3 the kind is
// Encontrao, but the attack is the 3 from <DSA>; with <AGA>, <IMB> and <AC>9 the kind is
// Imobilizar and the attack is 9.
INSTANTIATE_TEST_SUITE_P(
    Registros, LeituraCasos,
    ::testing::Values(
        CasoLeitura{"|MST|ATQ|<ALV>A</ALV><ATC>B</ATC><DN>3</DN>", Registro::TEspecie::Ataque, Registro::SemAtaque, false, Registro::SemAtaque,
                    Registro::TDefesa::Normal, "B"},
        CasoLeitura{"|MST|ATQ|<AC>999</AC><CR>5</CR>", Registro::TEspecie::Ataque, 999, true, 5, Registro::TDefesa::Normal, ""},
        CasoLeitura{"|7|ATQ|<SEP>999</SEP>", Registro::TEspecie::Separar, 999, false, Registro::SemAtaque, Registro::TDefesa::Normal, ""},
        // The first occurrence wins: a spell's head "<ATC>" before the roll's.
        CasoLeitura{"|7|MAG|<ATC>Lia</ATC><AC>8</AC><AC>30</AC><ATC>Outro</ATC>", Registro::TEspecie::Magia, 8, false,
                    Registro::SemAtaque, Registro::TDefesa::Normal, "Lia"},
        // Touch wins over surprise; never both.
        CasoLeitura{"|MST|ATQ|<AC>12</AC><SP></SP><TQ></TQ>", Registro::TEspecie::Ataque, 12, false, Registro::SemAtaque,
                    Registro::TDefesa::Toque, ""},
        // Values that are no whole number: a plus sign, text, overflow.
        CasoLeitura{"|MST|ATQ|<AC>+12</AC><CR>x</CR>", Registro::TEspecie::Ataque, Registro::SemAtaque, false, Registro::SemAtaque,
                    Registro::TDefesa::Normal, ""},
        CasoLeitura{"|MST|ATQ|<AC>99999999999</AC>", Registro::TEspecie::Ataque, Registro::SemAtaque, false, Registro::SemAtaque,
                    Registro::TDefesa::Normal, ""},
        CasoLeitura{"|MST|ATQ|<AC>-3</AC>", Registro::TEspecie::Ataque, -3, false, Registro::SemAtaque, Registro::TDefesa::Normal, ""},
        // Manoeuvres go before disarm and attack, pin before grapple.
        CasoLeitura{"|MST|ATQ|<AC>9</AC><AGA>14</AGA><IMB>15</IMB>", Registro::TEspecie::Imobilizar, 9, false, Registro::SemAtaque,
                    Registro::TDefesa::Normal, ""},
        CasoLeitura{"|MST|ATQ|<ENC>14</ENC><DSA>3</DSA>", Registro::TEspecie::Encontrao, 3, false, Registro::SemAtaque,
                    Registro::TDefesa::Normal, ""},
        // Routing is by the head word only, never by "|MST|" or "|ATQ|" somewhere in the text.
        CasoLeitura{"|MSG|texto |MST|ATQ|<AC>999</AC>", Registro::TEspecie::Desconhecida, 999, true, Registro::SemAtaque,
                    Registro::TDefesa::Normal, ""},
        CasoLeitura{"|0|<ALV>A</ALV><CUR>5</CUR>", Registro::TEspecie::Desconhecida, Registro::SemAtaque, false, Registro::SemAtaque,
                    Registro::TDefesa::Normal, ""},
        CasoLeitura{"", Registro::TEspecie::Desconhecida, Registro::SemAtaque, false, Registro::SemAtaque, Registro::TDefesa::Normal, ""}));

// The save is chosen by kind, Fort before Will before Reflex, and not by its place in the text.
// Its effect is the <EFT> that follows it: after <REF>13 with "Reduz" and <VON>12 with "Anula",
// the result is VON, 12, "Anula". Taking the first <EFT> in the record would pair Will with
// "Reduz".
TEST(RegistroAtaque, SaveIsTheFirstOfFortWillReflexWithItsOwnEffect)
{
    const Registro::TRegistro r = Registro::Ler(u8("|MST|ATQ|<REF>13</REF><EFT>Reduz</EFT><VON>12</VON><EFT>Anula</EFT>"));
    EXPECT_EQ(r.salvamento, (Registro::TSalvamento{"VON", 12, "Anula"}));
    const Registro::TRegistro f = Registro::Ler(u8("|MST|ATQ|<VON>12</VON><EFT>Anula</EFT><FORT>18</FORT><EFT>Parcial</EFT>"));
    EXPECT_EQ(f.salvamento, (Registro::TSalvamento{"FORT", 18, "Parcial"}));
    EXPECT_TRUE(Registro::Ler(u8("|MST|ATQ|<AC>3</AC>")).salvamento.Vazio());
}

// The kind is trimmed, compared without regard to case and reduced to its tag, so " Ref " gives
// REF and "Vontade" gives VON. A kind that is not recognised, such as "Nenhum" or "A C", writes no
// save.
TEST(RegistroAtaque, SaveKindsAsSpellRowsSpellThem)
{
    const struct {
        const char *tipo;
        const char *tag;   // "" for no save written
    } casos[] = {{"Fort", "FORT"}, {"von", "VON"}, {" Ref ", "REF"}, {"Vontade", "VON"},
                 {"", ""}, {"Nenhum", ""}, {"A C", ""}};
    for (const auto &k : casos) {
        SCOPED_TRACE(k.tipo);
        Registro::TMagia m;
        m.salvamento = {u8(k.tipo), 13, u8("Anula")};
        const Registro::TRegistro r = Registro::Ler(Registro::EfeitoMagia(EnvioRegistro("7", "Lia", "Orc", "MST", "1"), m, Registro::ParteMagia({})).Texto());
        EXPECT_EQ(r.salvamento.tipo, u8(k.tag));
        // The effect is written together with the save or not at all; an <EFT> on its own would
        // have no save to belong to.
        EXPECT_EQ(r.comando.TemTag("EFT"), *k.tag != 0);
        // A special ability builds its part by another function, which has to follow the same
        // rule.
        Registro::THabilidade h;
        h.salvamento = m.salvamento;
        EXPECT_EQ(Registro::ParteHabilidade(h).Tem("EFT"), *k.tag != 0);
    }
}

// Troca changes a field that exists and returns false for one that does not, without adding it.
// Campo and Renomeia throw on a name that cannot be a tag, such as one with a space or angle
// brackets.
TEST(RegistroAtaque, PartEditsForAKeptRoll)
{
    Registro::TAtaqueArma a;
    a.ataque = 15;
    a.dano = 6;
    Registro::TParte p = Registro::ParteArma(a);
    EXPECT_TRUE(p.Troca("AC", "19"));
    EXPECT_FALSE(p.Troca("CR", "1"));
    EXPECT_EQ(p.Valor("AC"), "19");
    EXPECT_FALSE(p.Tem("CR"));
    EXPECT_THROW(p.Campo("A C", "1"), std::invalid_argument);
    EXPECT_THROW(p.Renomeia("AC", "<AC>"), std::invalid_argument);
}

// Whatever stands between <ROD> and the next "|" becomes 999, even when it is empty, and this is
// done for each <ROD> in the text. Other effects such as <FOR>-1 are left alone, and "." has
// nothing to replace.
TEST(RegistroAtaque, PermanentRoundsInBenefitStrings)
{
    EXPECT_EQ(Registro::RodadasPermanentes(u8("<ROD>3|<FOR>-1|")), u8("<ROD>999|<FOR>-1|"));
    EXPECT_EQ(Registro::RodadasPermanentes(u8("<ROD>|<FOR>-1|<ROD>12|")), u8("<ROD>999|<FOR>-1|<ROD>999|"));
    EXPECT_EQ(Registro::RodadasPermanentes(u8(".")), u8("."));
    // Only "0" is turned into "MST"; the id 12 is kept.
    EXPECT_EQ(Registro::Enderecado(u8("0")), "MST");
    EXPECT_EQ(Registro::Enderecado(u8("12")), "12");
}

}

// The character sheet through its typed accessors.
#include "Ficha.h"
#include "Stores.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

// Runs the typed accessors of f over an ini store held in memory. Each test first loads a text
// into store as the sheet, then calls getters or setters on f and compares the returned values, or
// the raw text left in the store. Both sides work on the same document, so a value written through
// one accessor can be read back as plain text, and the reverse. The tests cover defaults,
// unreadable values, name matching, record formats and the untouched survival of unknown keys.
class Ficha : public ::testing::Test {
protected:
    IniStore store;
    // Built from store, so it has to stay declared after it: members are constructed in
    // declaration order.
    TFicha f{store};
};

}

TEST_F(Ficha, EmptySheetGivesEveryDefault)
{
    store.carrega("personagem", "FICHA", 7, QString());
    // Every result is turned into an int so one table fits all types: flags and has_value() become
    // 0 or 1. The defaults other than zero matter most: size 4, level 1, Int22Nv 99 and a printed
    // score of 10. PP(12) gives back its own argument when nothing is stored.
    const struct {
        const char *familia;
        std::function<int()> valor;
        int padrao;
    } casos[] = {
        {"Persona Tamanho", [&] { return f.Tamanho(); }, 4},
        {"Persona Tendencia1", [&] { return f.Tendencia(1); }, 1},
        {"Persona Tendencia2", [&] { return f.Tendencia(2); }, 1},
        {"Persona PFE", [&] { return f.Pontos("PFE"); }, 0},
        {"Persona LID", [&] { return f.Pontos("LID"); }, 0},
        {"Persona Idade", [&] { return f.Idade(); }, 0},
        {"Persona Altura", [&] { return int(f.Altura()); }, 0},
        {"Persona CargaPO", [&] { return int(f.CargaPO()); }, 0},
        {"Raça ID_RAC", [&] { return int(f.IdRaca()); }, 0},
        {"Forma ID_FRM", [&] { return int(f.IdForma()); }, 0},
        {"Forma FRM_NV", [&] { return f.NivelForma(); }, 0},
        {"Forma Ativa", [&] { return int(f.FormaAtiva()); }, 0},
        {"Modelo ID_MOD2", [&] { return int(f.IdModelo(2)); }, 0},
        {"Modelo MOD_NV", [&] { return f.NivelModelo(1); }, 0},
        {"Niveis Nível", [&] { return f.Nivel(); }, 1},
        {"Niveis XP", [&] { return f.XP(); }, 0},
        {"Niveis Maximo", [&] { return f.Maximo(); }, 0},
        {"Niveis Ajuste", [&] { return f.Ajuste(); }, 0},
        {"Niveis Simulado", [&] { return f.Simulado(); }, 1},
        {"Niveis TemSimulado", [&] { return int(f.TemSimulado()); }, 0},
        {"Niveis Nv1", [&] { return int(f.NivelClasse(1).has_value()); }, 0},
        {"Niveis Atributos_Iniciais", [&] { return f.Atributos("Atributos_Iniciais")[5]; }, 0},
        {"Niveis Con22", [&] { return f.BonusInerente(2); }, 0},
        {"Niveis Int22Nv", [&] { return f.Int22Nv(); }, 99},
        {"Niveis Penalidade", [&] { return f.Penalidade(); }, 0},
        {"Perícias NumPRC", [&] { return f.NumPRC(); }, 0},
        {"Talentos Tal01", [&] { return int(f.Talento(1).has_value()); }, 0},
        {"Idioma IDM_01", [&] { return int(f.Idioma(1).has_value()); }, 0},
        {"Espaco Escudo", [&] { return int(f.Espaco("Escudo").size()); }, 0},
        {"Ataques QTD", [&] { return f.QtdAtaques(); }, 0},
        {"Dia Conj_", [&] { return f.ConjuradasHoje("5")[9]; }, 0},
        {"Dia PP", [&] { return f.PP(12); }, 12},
        {"Grupo PV_TMP", [&] { return f.PV_TMP(); }, 0},
        {"Grupo PV_DN", [&] { return f.PV_DN(); }, 0},
        {"Imprimir Car", [&] { return f.AtributoImpresso(5); }, 10},
        {"Imprimir BFor", [&] { return f.ModificadorImpresso(0); }, 0},
    };
    for (const auto &c : casos)
        EXPECT_EQ(c.valor(), c.padrao) << c.familia;
    // With no TAL12 record stored, the last argument comes back as the uses left.
    EXPECT_EQ(f.UsosRestantes("TAL12", "9", "3"), "3");
    EXPECT_TRUE(f.Dominios().isEmpty());
    EXPECT_EQ(f.Jogador(), "");
    // Stays last so that it covers all the getters above: a default is returned, not written into
    // the sheet.
    EXPECT_TRUE(store.doc.isEmpty()) << "reading writes nothing";
}

TEST_F(Ficha, UnreadableValuesTakeTheDefaultToo)
{
    // Mixes the ways a value can fail to be a plain number: a word (grande, x), a key with nothing
    // after the equals sign, and a decimal comma, which is the one that must still be read.
    store.carrega("personagem", "FICHA", 7,
                  "[Persona]\r\nTamanho=grande\r\nTendencia1=\r\nAltura=1,75\r\n\r\n"
                  "[Niveis]\r\nNível=x\r\nAjuste=1\r\nAjustado=3\r\nInt22Nv=\r\n\r\n[Grupo]\r\nPlayer=Ana Maria\r\n\r\n");
    EXPECT_EQ(f.Tamanho(), 4);
    EXPECT_EQ(f.Tendencia(1), 1);
    EXPECT_DOUBLE_EQ(f.Altura(), 1.75);
    EXPECT_EQ(f.Nivel(), 1);
    EXPECT_EQ(f.Ajuste(), 3) << "the larger of the two";
    EXPECT_EQ(f.Int22Nv(), 99);
    // Only the text before the first blank of Player is returned, so Ana Maria becomes Ana.
    EXPECT_EQ(f.Jogador(), "Ana");
}

TEST_F(Ficha, NamesMatchWithoutCaseAndWithBlanksAsUnderscores)
{
    store.carrega("personagem", "FICHA", 7, QString());
    f.SetTexto("Imprimir", "BCon", "3");
    EXPECT_EQ(f.Texto("IMPRIMIR", "BCON"), "3");
    // Index 2 reads the BCon key set above; the indexes count from 0, with BFor at 0.
    EXPECT_EQ(f.ModificadorImpresso(2), 3);
    f.SetTexto("Lobo Cinza", "Nome Real", "Uivo");
    // Blanks become underscores in the section and key names, but the value is stored as given.
    EXPECT_TRUE(store.doc.text().contains("[Lobo_Cinza]\r\nNome_Real=Uivo\r\n"));
    EXPECT_EQ(f.Texto("lobo cinza", "NOME REAL"), "Uivo");
}

TEST_F(Ficha, TypedValuesRoundTrip)
{
    store.carrega("personagem", "FICHA", 7, QString());
    // Level keys carry a plain number (Nv2), while talent keys are padded to two digits (Tal03).
    // The level record ends with a closing bar.
    f.SetNivelClasse(2, {"5", 1, "Mago", 4});
    EXPECT_EQ(f.Texto("Niveis", "Nv2"), "5|1|Mago|4|");
    EXPECT_EQ(f.NivelClasse(2), (TNivelFicha{"5", 1, "Mago", 4}));
    // Empty fields still get their tags, so the stored record keeps the same shape.
    f.SetTalento(3, {"12", "Esquiva", "", "", "1"});
    EXPECT_EQ(f.Texto("Talentos", "Tal03"), "<ID>12</ID><TAL>Esquiva</TAL><TP></TP><ID_TB></ID_TB><DV>1</DV>");
    EXPECT_EQ(f.Talento(3), (TTalentoFicha{"12", "Esquiva", "", "", "1"}));
    f.SetAtributos("Atributos_Iniciais", {15, 14, 13, 12, 10, 8});
    EXPECT_EQ(f.Texto("Niveis", "Atributos_Iniciais"), "15|14|13|12|10|8|");
    EXPECT_EQ(f.Atributos("Atributos_Iniciais")[0], 15);
    f.SetTexto("Idioma", "IDM_01", "3|Comum|Básico|");
    // Text without bars is a placeholder: the entry exists, but escolhido is false.
    f.SetTexto("Idioma", "IDM_02", "Bônus de Int");
    EXPECT_EQ(f.Idioma(1), (TIdiomaFicha{"3", "Comum", "Básico", true}));
    EXPECT_FALSE(f.Idioma(2)->escolhido);
    f.SetTexto("Dia", "Conj_5", "4|3|1|");
    EXPECT_EQ(f.ConjuradasHoje("5")[1], 3);
    // Index 3 lies past the three stored counts and reads as 0.
    EXPECT_EQ(f.ConjuradasHoje("5")[3], 0);

    using namespace FormaFicha;
    EXPECT_EQ(ComSinal(0), "+0");
    EXPECT_EQ(ComSinal(-2), "-2");
    EXPECT_EQ(TextoDecimal(1.5), "1,50");
    EXPECT_TRUE(Flag("true", false));
    EXPECT_TRUE(Flag("talvez", true));
    // Comma lists are trimmed and lose their empty items. Bar lists keep inner empties, because
    // position matters there, and drop only the one after a closing bar.
    EXPECT_EQ(ListaVirgula("1, 2,,3,"), QStringList({"1", "2", "3"}));
    EXPECT_EQ(ListaBarra("a|b||c|"), QStringList({"a", "b", "", "c"}));
    EXPECT_EQ(ListaBarra("a|b"), QStringList({"a", "b"}));
    EXPECT_EQ(TextoListaBarra({"a", ""}), "a||");
}

TEST_F(Ficha, KeysTheEngineDoesNotKnowRoundTripByteForByte)
{
    // Holds an unknown key whose value contains an equals sign and a bar, an unknown section with
    // blanks in its name, and a Tal00 row that the setters do not touch. Reformatting any of them
    // would break the final comparison.
    const QString texto = "[Persona]\r\nNome=Ana\r\nTamanho=5\r\nChaveNova=x=y|z\r\n\r\n"
                          "[Extra de Outro]\r\nQualquer=<A>1</A>\r\n\r\n"
                          "[Talentos]\r\nTal00=<ID>ID</ID>\r\nTal01=<ID>12</ID><TAL>Esquiva</TAL><TP></TP><ID_TB></ID_TB><DV>1</DV>\r\n\r\n";
    store.carrega("personagem", "FICHA", 7, texto);
    f.SetTamanho(f.Tamanho());
    f.SetTalento(1, *f.Talento(1));
    f.SetPV_TMP(0);
    f.SetPV_TMP(f.PV_TMP());
    // The loaded text has no Grupo section; SetPV_TMP created it. Both the key and its section
    // must go before the text can equal the original again.
    Uteis::MemIniOp(store, "D", "Grupo", "PV_TMP");
    Uteis::MemIniOp(store, "E", "Grupo", "");
    EXPECT_EQ(store.doc.text(), texto);
}

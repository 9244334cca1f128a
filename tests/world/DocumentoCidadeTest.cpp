// The city document as the city editor reads and writes it, without a window.

#include "DocumentoCidade.h"
#include "IniStore.h"

#include <gtest/gtest.h>

namespace {

// Exercises the city document as a cycle: a TCidade is written by Grava into an in-memory store,
// read by Le and compared, and the text Grava returns is checked as the log of changes. Grava
// compares the new values with what the store already holds, so the tests reuse one store across
// saves. The second argument of Le is the sharing of the city's row, used when the document has
// none of its own.
IniStore DocumentoCidadeStore(const char *texto)
{
    IniStore s;
    s.carrega(QStringLiteral("local"), QStringLiteral("CONFIG"), 9, QString::fromUtf8(texto));
    return s;
}

// Fills the city so that a field lost on the way breaks the comparison. The two lists are paired
// by position, 19 entries each, so a key added to one needs its value at the same place in the
// other. Choices such as Aldeia or Floresta must be entries of their lists, or Le would return
// them empty.
Cidade::TCidade DocumentoCidadePorto()
{
    Cidade::TCidade c;
    c.nome = QStringLiteral("Porto");
    const QStringList chaves{"Tipo", "Imagem", "Link", "Titulo", "Mundo", "Continente", "Referência", "Zona",
                             "Hemisfério", "Vegetação", "Ambiente", "Altitude", "População", "Dinheiro", "Economia",
                             "Poder", "Oculto", "Tendência", "Compartilhamento"};
    const QStringList valores{"Aldeia", "p.png", "http://x", "a Velha", "Oerth", "Norte, Reino", "perto do rio",
                              "Clima Frio", "Sul", "Floresta", "Litoral", "300", "500", "4000,00 PO", "Portoária",
                              "Conselho", "Guilda", "Leal e Bom", "Sim - E Todos podem Alterar"};
    for (int i = 0; i < chaves.size(); ++i)
        c.geral.insert(chaves[i], valores[i]);
    c.racas = {{QStringLiteral("Humano"), QStringLiteral("80%")}, {QStringLiteral("Anão"), QStringLiteral("0,5%")}};
    c.idioma = QStringLiteral("Comum");
    c.placas = QStringLiteral("Élfico");
    c.templos = {QStringLiteral("Pelor")};
    c.organizacoes = {QStringLiteral("Guarda"), QStringLiteral("Ladrões")};
    c.pdm = {{"Prefeito", "Humano", "Ana", "F"}};
    return c;
}

}

TEST(DocumentoCidadeTest, EveryFieldRoundTripsAndTheSeparatorsStayLast)
{
    IniStore s;
    const Cidade::TCidade porto = DocumentoCidadePorto();
    Cidade::Grava(s, porto);
    // The structs are compared whole. The 1 has no effect here, because the document stores its
    // own sharing.
    EXPECT_EQ(Cidade::Le(s, 1), porto);
    // Saved twice unchanged: nothing to log, every "-" still its section's last key.
    EXPECT_EQ(Cidade::Grava(s, Cidade::Le(s, 1)), "");
    for (const char *secao : {"Geral", "Raças", "Templos", "Organizações"})
        EXPECT_EQ(s.doc.keys(QString::fromUtf8(secao)).last(), "-") << secao;
    // The line is built from type, continent and title. The city below has only a type, and then
    // the joining words disappear too.
    EXPECT_EQ(Cidade::Resumo(porto), "Aldeia em Norte, Reino - a Velha");
    Cidade::TCidade simples;
    simples.geral.insert(QStringLiteral("Tipo"), QStringLiteral("Vila Grande"));
    EXPECT_EQ(Cidade::Resumo(simples), "Vila Grande");
    // Two texts are packed into one stored description and must come back in the same order.
    EXPECT_EQ(Cidade::LeDescricao(Cidade::Descricao(QStringLiteral("Era uma vez"), QStringLiteral("Sem armas"))),
              qMakePair(QStringLiteral("Era uma vez"), QStringLiteral("Sem armas")));
}

TEST(DocumentoCidadeTest, ChoicesOutsideTheirListsGoEmptyButALanguageIsKept)
{
    // Each part is broken in its own way: a type and an economy unknown to their lists, a zone in
    // small letters, a count that is no number, and a person's row without any count.
    IniStore s = DocumentoCidadeStore("[Geral]\nTipo=Metrópole Voadora\nZona=clima frio\nEconomia=Pirataria\n"
                                      "[Raças]\nQTDE=x\nIdioma=Quenya\n[PDM]\n0=Guarda|Orc|Brug|M\n");
    const Cidade::TCidade c = Cidade::Le(s, 0);
    EXPECT_EQ(c.geral.value("Tipo"), "");
    EXPECT_EQ(c.geral.value("Economia"), "");
    EXPECT_EQ(c.geral.value("Zona"), "Clima Frio") << "letter case ignored";
    EXPECT_EQ(c.idioma, "Quenya");
    EXPECT_TRUE(c.racas.isEmpty()) << "QTDE that is no number";
    EXPECT_TRUE(c.pdm.isEmpty()) << "QTDE missing";
    // No sharing stored: the row's own, not "everyone may change it".
    EXPECT_EQ(c.geral.value("Compartilhamento"), "Não - Somente na Minha Campanha");
    // Saving writes the emptied choice over the stored one, so the unknown type is gone from the
    // document after this, while the unknown language stays.
    Cidade::Grava(s, c);
    EXPECT_EQ(s.doc.value("Geral", "Tipo"), "");
    EXPECT_EQ(s.doc.value("Raças", "Idioma"), "Quenya");
}

TEST(DocumentoCidadeTest, TheChangeListNamesOnlyChangedFieldsAndShorterListsLeaveNothingBehind)
{
    IniStore s;
    Cidade::TCidade c = DocumentoCidadePorto();
    // Two more people are saved first, so that the later cut to one has rows to remove.
    c.pdm << QStringList{"Ferreiro", "Anão", "Bor", "M"} << QStringList{"Sábio", "Elfo", "Lia", "F"};
    Cidade::Grava(s, c);
    c.geral["População"] = QStringLiteral("600");
    c.geral["Economia"] = QString();  // no selection: written empty, not logged
    c.geral["Continente"] = QString();  // a region the world's list lacks: the same
    c.placas = QStringLiteral("Comum");
    c.pdm = c.pdm.mid(0, 1);
    // An item gives label, old value and new value and ends with a bar, the last one included. Of
    // the five changes made above only two are listed: the emptied choices are skipped and the
    // shorter list of people is not mentioned.
    EXPECT_EQ(Cidade::Grava(s, c), "População de 500 para 600 | Idioma em Placas de Élfico para Comum | ");
    EXPECT_EQ(s.doc.value("Geral", "Economia"), "");
    // People are numbered from 0. Rows 1 and 2 must be deleted and not merely left out of the
    // count.
    EXPECT_EQ(s.doc.keys("PDM"), (QStringList{"QTDE", "0"}));
}

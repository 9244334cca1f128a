// Feats per level: what each slot kind offers, the parameter choice list and its keyword
// lists over a scratch rules database, the caster-level rows and the typed-name look-up.
#include "BancoMemoria.h"
#include "EstadoPersonagem.h"
#include "TabelasRegras.h"
#include "TalentosNivel.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace TalentosNivel;

namespace {

// Builds a full-width feat row, so that any ColTalento index can be read. Columns not set here
// stay empty. The default text is that of a slot still to be chosen.
QStringList Slot(const QString &id, const QString &origem, const QString &nome = QStringLiteral("Escolher - Talento"))
{
    QStringList l(ColTalento::Colunas);
    l[ColTalento::Id] = id;
    l[ColTalento::Origem] = origem;
    l[ColTalento::Texto] = nome;
    l[ColTalento::Edita] = QStringLiteral("S");
    return l;
}

class TalentosBanco : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        Uteis::LimpaCachesRegras();
        // The flags cover the cases of a filter: 1 and 2 put a feat on the ADD_GUER list, while 0
        // and NULL keep it off. The Guerreiro slot therefore sees 1, 2 and 4 and the Mago slot 3
        // and 5, split over books 1 and 2.
        sql("insert into talento (ID, TALENTO, BUSCA, TIPO, ID_FON, ADD_GUER, ADD_MAGO) values "
            "(1, 'Esquiva', 'esquiva', 'Geral', 1, 1, null),"
            "(2, 'Ataque Poderoso', 'ataque poderoso', 'Geral', 2, 1, 0),"
            "(3, 'Magia Ampliada', 'magia ampliada', 'Metamágico', 1, null, 1),"
            "(4, 'Foco em Arma', 'foco em arma', 'Geral', 1, 2, null),"
            "(5, 'Magia Silenciosa', 'magia silenciosa', 'Metamágico', 2, 0, 1)");
    }
    void TearDown() override { Uteis::LimpaCachesRegras(); }
    void sql(const QString &t) { ASSERT_TRUE(banco->ExecDD(t)); }
};

}

TEST(TalentosNivel, ClassLevelSlotGrowsAtLevelsTwoAndSix)
{
    const struct {
        const char *origem;
        QList<qint64> ids;
    } casos[] = {
        {"Guerreiro", {173, 158}},
        {"Guerreiro_1", {173, 158}},
        {"Guerreiro_2", {173, 158, 397, 350}},
        {"Guerreiro_5", {173, 158, 397, 350}},
        {"Guerreiro_6", {173, 158, 397, 350, 153, 574}},
    };
    for (const auto &c : casos) {
        // The class level is the number after the underscore, and an origin without one behaves as
        // level 1. Level 2 adds a pair of feats and level 6 another. The third-last argument is
        // left empty and bans nothing, and the empty function that follows applies no requirement
        // filter.
        const TOferta o = Oferta(Slot("2435", c.origem), {}, {}, {}, {});
        ASSERT_TRUE(o.ids.has_value()) << c.origem;
        EXPECT_EQ(*o.ids, c.ids) << c.origem;
        EXPECT_TRUE(o.abre);
    }
    EXPECT_EQ(*Oferta(Slot("800", "Monge_1"), {}, {}, {}, {}).ids, (QList<qint64>{115, 388}));
}

TEST_F(TalentosBanco, BonusFeatSlotsKeepSourcesAndBansToWholeNumbers)
{
    const struct {
        const char *slot, *fontes, *banidos;
        // The book filter and the ban list work together: books "1,2" allow 1, 2 and 4, and
        // banning 1 leaves 2 and 4.
        QList<qint64> ids;
    } casos[] = {
        {"2277", "", "", {1, 2, 4}},
        {"2277", "1", "", {1, 4}},
        {"2277", "", "4", {1, 2}},
        {"2277", "1,2", "1", {2, 4}},
        // Only whole numbers of a ban list count: this one bans nothing and changes no SQL.
        {"2277", "", "1) or (1=1", {1, 2, 4}},
        {"2432", "", "", {3, 5}},
        {"2432", "2", "", {5}},
        {"2432", "x", "", {}}, // a source list naming no book allows none
    };
    for (const auto &c : casos) {
        const TOferta o = Oferta(Slot(c.slot, "Guerreiro_2"), c.fontes, c.banidos, {}, {});
        // An empty list and no list are different answers: a slot with nothing to offer still has
        // a list, with no ids in it.
        ASSERT_TRUE(o.ids.has_value());
        EXPECT_EQ(*o.ids, c.ids) << c.slot << " " << c.fontes << " " << c.banidos;
        EXPECT_FALSE(o.recalcula);
    }
}

TEST(TalentosNivel, ABonusSlotOffersOnlyTheFeatsWhoseRequirementsAreMet)
{
    // The monk's slot offers 115 and 388; the character meets 388 (and 9, not on the slot's list).
    const TOferta o = Oferta(Slot("800", "Monge_1"), {}, {}, [] { return QStringLiteral("388,9"); }, {});
    ASSERT_TRUE(o.ids.has_value());
    // The result is what both lists share. Feat 9 is met but must not be added, as the slot does
    // not grant it.
    EXPECT_EQ(*o.ids, (QList<qint64>{388}));
    EXPECT_TRUE(o.abre);
}

TEST(TalentosNivel, OptionSlotReadsOnlyAnIdListForItsOrigin)
{
    // Each origin has a heading between dashes, followed by text in angle brackets. It is used
    // when it is "ID in" with nothing but whole numbers in the parentheses; spaces around them do
    // not matter. Other text is not run as a condition.
    const QString descricao = QStringLiteral("Texto geral.\r----Ranger----<ID in (12, 40,7)>\r"
                                             "----Druida----<ID in (1) or 1=1>\r----Bardo----<texto qualquer>");
    const struct {
        const char *origem;
        QList<qint64> ids;
        bool traco;
    } casos[] = {
        {"Ranger", {12, 40, 7}, false},
        {"Druida", {}, true},
        {"Bardo", {}, true},
        {"Monge", {}, true},
    };
    for (const auto &c : casos) {
        const TOferta o = Oferta(Slot("1664", c.origem), {}, {}, {}, [&] { return descricao; });
        ASSERT_TRUE(o.ids.has_value()) << c.origem;
        EXPECT_EQ(*o.ids, c.ids) << c.origem;
        // traco is filled exactly in the cases that gave no ids, including an origin without a
        // heading. The test checks that it is there, not what it says.
        EXPECT_EQ(!o.traco.isEmpty(), c.traco) << c.origem;
    }
}

TEST(TalentosNivel, OtherSlotsOfferWhatTheCharacterMeetsAndOpenOnlyWhileUnchosen)
{
    // Counts how often the list of feats met is asked for, since Oferta takes it as a function and
    // not as a value.
    int pedidos = 0;
    const auto elegiveis = [&pedidos] {
        ++pedidos;
        return QStringLiteral("3,9,x,14");
    };
    TOferta o = Oferta(Slot("", "Nível 03", "Escolher - Talento do Nível 03"), {}, {}, elegiveis, {});
    EXPECT_TRUE(o.recalcula);
    EXPECT_TRUE(o.abre);
    // The "x" is dropped and the ids around it are kept, in the order given.
    EXPECT_EQ(*o.ids, (QList<qint64>{3, 9, 14}));
    o = Oferta(Slot("1", "Nível 03", "Esquiva"), {}, {}, elegiveis, {});
    // The row already names a feat, so it does not open. The list was still asked for, which is
    // why the count reaches 2.
    EXPECT_FALSE(o.abre);
    EXPECT_EQ(pedidos, 2);
}

TEST(TalentosNivel, ChoiceListParser)
{
    // A list runs from its tag to the closing "|" and its items are trimmed. Without the "|", tem
    // is true but no item is read. A list takes precedence over a keyword in the same text, as the
    // second case leaves chave empty. The "[2]" after MAGIAS is not part of the keyword.
    const struct {
        const char *beneficio;
        bool tem;
        QStringList itens;
        const char *chave;
    } casos[] = {
        {"<LST>Arco;Besta;Funda|", true, {"Arco", "Besta", "Funda"}, ""},
        {"<ATQ>1|<LST> Arco ; Besta;|<MTT>ARMAS|", true, {"Arco", "Besta"}, ""},
        {"<LST>Arco;Besta;Funda", true, {}, ""},
        {"<MTT>ELEMENTOS|", true, {}, "ELEMENTOS"},
        {"<MTT>MAGIAS[2]|", true, {}, "MAGIAS"},
        {"<BBA>1|", false, {}, ""},
        {"", false, {}, ""},
    };
    for (const auto &c : casos) {
        const TEspecificacao e = Especificacao(QString::fromUtf8(c.beneficio));
        EXPECT_EQ(e.tem, c.tem) << c.beneficio;
        EXPECT_EQ(e.itens, c.itens) << c.beneficio;
        EXPECT_EQ(e.chave, QString::fromUtf8(c.chave)) << c.beneficio;
    }
}

TEST(TalentosNivel, FixedKeywordListsAsTheyAreSpelt)
{
    const struct {
        const char *chave;
        int quantos;
        const char *primeiro, *ultimo;
    } casos[] = {
        {"ELEMENTOS", 16, "Ácido", "Trevas"},   {"TENDÊNCIA", 5, "Bom", "Neutro"},
        {"ATRIBUTOS", 6, "Força", "Carisma"},   {"ESCOLAS", 9, "Abjuração", "Universal"},
        {"CIRCULO", 10, "0º Truque", "9º Círculo"}, {"DRAGÕES", 24, "Azul", "Yu Lung"},
        {"MANOBRAS", 9, "Coração de Ferro", "Vento Desértico"}, {"QUALQUER", 0, "", ""},
    };
    for (const auto &c : casos) {
        // Filled by hand, without the parser, so that a failure here points to the lists
        // themselves. They need nothing from the character, hence the empty input.
        TEspecificacao e;
        e.tem = true;
        e.chave = QString::fromUtf8(c.chave);
        const QStringList l = Escolhas(e, {}).itens;
        ASSERT_EQ(l.size(), c.quantos) << c.chave;
        // first() and last() must not be called on an empty list, which is what an unknown keyword
        // gives.
        if (c.quantos) {
            EXPECT_EQ(l.first(), QString::fromUtf8(c.primeiro));
            EXPECT_EQ(l.last(), QString::fromUtf8(c.ultimo));
        }
    }
}

TEST_F(TalentosBanco, KeywordListsFromTheCharacterAndTheRulesData)
{
    sql("insert into magias (ID, MAGIA, ID_ESC) values (10, 'Zumbido', 5), (11, 'Abalo', 5), (12, 'Brilho', 3),"
        "(13, 'Chama', 5), (14, 'Dardo', 5)");
    // Abalo is circle 2 for class 5 but circle 1 for class 7. Feat 847 must not offer it at level
    // 2, so the entry of class 7 does not count. Brilho is circle 1 for class 5 but of another
    // school, and is not offered either.
    sql("insert into magias_cla (ID_MAG, ID_CLA, NIVEL) values (10, 5, 1), (11, 5, 2), (12, 5, 1), (13, 5, 5),"
        "(14, 5, 8), (11, 7, 1)");
    sql("insert into classe (ID, CLASSE, MAG_TIPO, ID_FON) values (3, 'Feiticeiro', 'Arcanas', 1),"
        "(5, 'Mago', 'Arcanas', 2), (7, 'Clérigo', 'Divinas', 1), (9, 'Guerreiro', NULL, 1)");
    sql("insert into dominio (ID, DOMINIO, ID_FON) values (1, 'Fogo', 1), (2, 'Água', 2)");

    TEntradaParametros en;
    en.classes = {QStringList(ColResumoClasse::Colunas), {"9", "2", "", "", "", "Guerreiro"},
                  {"7", "3", "D", "3", "2", "Clérigo"}};
    en.pericias = {"Escalar", "Ofícios"};
    en.especiais = {"Visão no Escuro"};
    // A number in brackets after an id is ignored and so is "x", leaving 14, 10 and 12. The list
    // shown is ordered by spell name and not by position here.
    en.magias = QStringLiteral("14[2],10,x,12[1]");
    // The empty entry between the commas is dropped. Weapons keep this order, with "Ataque
    // Desarmado" put in front.
    en.armas = [] { return QStringLiteral("Espada Longa,,Arco Curto"); };
    en.talentosGrade = {1, 3, 5};
    // Holds en by reference, so a change such as clearing en.magias counts from the next call. It
    // also sets the feat and the level each time; a call without a level clears the one before.
    const auto lista = [&](const char *chave, qint64 talento, const QString &nivel = QString()) {
        en.idTalento = talento;
        en.nivelLinha = nivel;
        TEspecificacao e;
        e.tem = true;
        e.chave = QString::fromUtf8(chave);
        return Escolhas(e, en);
    };

    // Feat 847: circle 1 up to level 2, 2 up to 10, 5 up to 15, 8 above.
    const struct {
        const char *nivel;
        QStringList magias;
    } circulos[] = {
        {"2", {"Zumbido"}},
        {"10", {"Abalo", "Zumbido"}},
        {"11", {"Abalo", "Chama", "Zumbido"}},
        {"16", {"Abalo", "Chama", "Dardo", "Zumbido"}},
        {"x", {"Zumbido"}},
    };
    // The circles add up: level 10 offers 1 and 2, level 11 also 5, level 16 also 8. An unreadable
    // level is treated like the lowest step.
    for (const auto &c : circulos)
        EXPECT_EQ(lista("MAGIAS", 847, c.nivel).itens, c.magias) << c.nivel;
    // Any other feat: the sheet's spell lists, by name.
    EXPECT_EQ(lista("MAGIAS", 12).itens, (QStringList{"Brilho", "Dardo", "Zumbido"}));
    en.magias.clear();
    // With no spells on the sheet the caller gets a message to show instead of a list.
    EXPECT_EQ(lista("MAGIAS", 12).alerta, QString::fromUtf8(SemMagias));

    EXPECT_EQ(lista("ARMAS", 4).itens, (QStringList{"Ataque Desarmado", "Espada Longa", "Arco Curto"}));
    // The weapon kinds of the carried items: distinct SIMILAR names of weapons only, ids as
    // whole numbers; a carried drink is no weapon kind.
    sql("insert into item (ID, ITEM, SIMILAR, BASE) values (1, 'Espada +1', 'Espada Longa', 'CC'),"
        "(2, 'Espada', 'Espada Longa', 'CC'), (3, 'Corda', NULL, NULL), (4, 'Arco', 'Arco Curto', 'AD'),"
        "(5, 'Cerveja', 'Bebida', NULL)");
    // Two swords share one SIMILAR name and give one entry. The rope has no such name, and the
    // drink has one but no BASE, so both are left out.
    EXPECT_EQ(TiposArmas("1,2,3,4,5"), "Arco Curto,Espada Longa");
    EXPECT_EQ(TiposArmas("2) or (1=1"), "");
    EXPECT_EQ(lista("ATAQUES", 4).itens.first(), "Ataque Desarmado");
    EXPECT_EQ(lista("ESPECIAIS", 4).itens, en.especiais);
    EXPECT_EQ(lista("PERÍCIAS", 4).itens, en.pericias);

    EXPECT_EQ(lista("DOMINIOS", 494).itens, (QStringList{"Fogo", "Água"}));
    // Restricts the books from here on, and the CLASSES check for feat 702 still depends on it:
    // book 2 has Mago but not Feiticeiro.
    en.fontes = QStringLiteral("2");
    EXPECT_EQ(lista("DOMINIOS", 494).itens, (QStringList{"Água"}));
    // Another feat gets no domains but an alert, so the caller can tell this from an empty rules
    // table.
    EXPECT_TRUE(lista("DOMINIOS", 12).itens.isEmpty());
    EXPECT_EQ(lista("DOMINIOS", 12).alerta, QString::fromUtf8(DefinaDominio));

    // CLASSES: 702 the arcane classes of the books; 132 and 715 the casting classes; any
    // other feat every class of the character.
    EXPECT_EQ(lista("CLASSES", 702).itens, (QStringList{"Mago"}));
    en.fontes.clear();
    EXPECT_EQ(lista("CLASSES", 702).itens, (QStringList{"Feiticeiro", "Mago"}));
    EXPECT_EQ(lista("CLASSES", 132).itens, (QStringList{"Clérigo"}));
    // The classes come in the order of the character's rows, not by name.
    EXPECT_EQ(lista("CLASSES", 40).itens, (QStringList{"Guerreiro", "Clérigo"}));

    // Feats 3 and 5 are of type Metamágico; Esquiva is on the grid too but is Geral, so it is not
    // offered.
    EXPECT_EQ(lista("TALENTOS", 303).itens, (QStringList{"Magia Ampliada", "Magia Silenciosa"}));
    EXPECT_TRUE(lista("TALENTOS", 40).itens.isEmpty());
}

TEST_F(TalentosBanco, CasterLevelRowsOfferEarlierClassesOnce)
{
    sql("insert into classe (ID, CLASSE, MAG_TIPO) values (5, 'Mago', 'Arcanas'), (7, 'Clérigo', 'Divinas'),"
        "(9, 'Guerreiro', NULL)");
    // Mago is taken twice but must be offered once. Guerreiro has no magic type, and the last row
    // has no class yet; neither may appear.
    const Tabela niveis{{"", "DV", "NV", "Classe", "PV"},
                        {"7", "1", "1", "Clérigo", "8"},
                        {"5", "2", "1", "Mago", "4"},
                        {"9", "3", "1", "Guerreiro", "10"},
                        {"5", "4", "2", "Mago", "4"},
                        {"", "5", "", "", ""}};
    const struct {
        const char *nome;
        QStringList classes;
    } casos[] = {
        {"+1 Nv. Classe Arcana Anterior", {"Mago"}},
        {"+1 Nv. Classe Divina Anterior", {"Clérigo"}},
        {"+1 Nv. Classe Divina ou Arcana Anterior", {"Clérigo", "Mago"}},
        {"+1 Nv. Classe Psiônica Anterior", {}},
        {"+1 Nv. Classe Divina e Arcana Anterior", {}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ClassesAnteriores(QString::fromUtf8(c.nome), niveis, TipoMagico), c.classes) << c.nome;
    // "Divina e Arcana" raises both kinds at once, so ClassesAnteriores gives no choice for it and
    // this test recognises it instead. The wording with "ou" is a choice between the two and does
    // return classes.
    EXPECT_TRUE(NivelAmbas("+1 Nv. Classe Divina e Arcana Anterior"));
    EXPECT_FALSE(NivelAmbas("+1 Nv. Classe Divina ou Arcana Anterior"));
}

TEST_F(TalentosBanco, TypedNameFoundThroughItsSearchKey)
{
    // BUSCA holds the name in lower case without accents. What the user types is put in the same
    // form before the look-up, while the result carries the proper name.
    sql("insert into talento (ID, TALENTO, BUSCA) values (20, 'Foco em Perícia', 'foco em pericia')");
    const std::optional<TTalento> t = PorBusca(QStringLiteral("FOCO em PERICIA"));
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->id, 20);
    EXPECT_EQ(t->nome, QString::fromUtf8("Foco em Perícia"));
    // The quote is treated as part of the text: it neither breaks the query nor is dropped, which
    // would have found the feat.
    EXPECT_FALSE(PorBusca(QStringLiteral("foco em períc'ia")).has_value());
    EXPECT_FALSE(PorBusca(QStringLiteral("  ")).has_value());
}

TEST(TalentosNivel, ApplyingWritesTheRowItNames)
{
    // Row 0 is the header, so 1 is the first row that can be written.
    Tabela t{QStringList(ColTalento::Colunas), Slot("", "Nível 01")};
    EXPECT_TRUE(Aplica(t, 1, "12", "Esquiva", "", "<CA>1|"));
    EXPECT_EQ(t[1][ColTalento::Id], "12");
    EXPECT_EQ(t[1][ColTalento::Texto], "Esquiva");
    EXPECT_EQ(t[1][ColTalento::TextoClasse], "<CA>1|");
    // The slot stays editable: applying a feat does not touch this column, so the choice can be
    // changed later.
    EXPECT_EQ(t[1][ColTalento::Edita], "S");
    const Tabela antes = t;
    // Row 2 is past the end and row 0 is the header. Both are refused with false, and the
    // comparison with the copy shows that nothing was written first.
    EXPECT_FALSE(Aplica(t, 2, "1", "x", "", ""));
    EXPECT_FALSE(Aplica(t, 0, "1", "x", "", ""));
    EXPECT_EQ(t, antes);
}

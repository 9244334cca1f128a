/*
 * Follows a change of shape from choosing an ability to paying for it and returning.
 * FiltraHabilidades picks the abilities open to the character, Condicao fills the placeholders of
 * a stored search text from level, classes, feats and items, and CriaturasDaHabilidade runs the
 * outcome against the rules tables. The merge functions combine creature and character scores,
 * feats and skills, and Entra and Sai handle hit points on the way in and out. The first tests use
 * plain values; FormasBanco loads a small rules database so that the built conditions run as real
 * SQL.
 */
#include "ConsultaFormas.h"
#include "Formas.h"

#include "../../rules/BancoRegras.h"
#include "Tags.h"

#include <gtest/gtest.h>

namespace {

// Gives one class holding all the character's levels, class 4 unless told otherwise. Items and
// feats are comma lists of ids.
Formas::TPersonagemForma druidaFormas(int nivel, const QString &itens = {}, const QString &talentos = {},
                                      qint64 classe = 4)
{
    Formas::TPersonagemForma p;
    p.nivel = nivel;
    p.classes = {{classe, nivel}};
    p.perAllItm = itens;
    p.perAllTal = talentos;
    return p;
}

const QString kBuscaSelvagem = QStringLiteral("TIPO in (:TIPO) and TAMANHO in (:TAM) and QTD_DV <= :DV");

}

TEST(FormasHabilidades, ListaPorRacaTalentoEItemInteiro)
{
    // The second field is the feat the ability needs, empty for none; the irda and hengeyokai
    // entries depend on races 52 and 145 instead. Results keep this order.
    const QList<Formas::TLinhaForma> linhas = {
        {QStringLiteral("Alterar Forma (Irda)"), {}}, {QStringLiteral("Hengeyokai"), {}},
        {QStringLiteral("Forma Selvagem"), QStringLiteral("1")}, {QStringLiteral("Metamorfose"), {}},
        {QStringLiteral("Forma Predileta"), QStringLiteral("657")}};
    // Ids are compared whole: feat 1657 must not open the ability that needs 657, nor feat 10 the
    // one that needs 1.
    struct Caso {
        QString raca, talentos;
        QStringList esperado;
    } casos[] = {
        {QStringLiteral("1"), QStringLiteral("1,2"), {QStringLiteral("Forma Selvagem"), QStringLiteral("Metamorfose")}},
        {QStringLiteral("52"), QString(), {QStringLiteral("Alterar Forma (Irda)"), QStringLiteral("Metamorfose")}},
        {QStringLiteral("145"), QStringLiteral("1657"), {QStringLiteral("Hengeyokai"), QStringLiteral("Metamorfose")}},
        {QStringLiteral("3"), QStringLiteral("10,657"), {QStringLiteral("Metamorfose"), QStringLiteral("Forma Predileta")}},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Formas::FiltraHabilidades(linhas, c.raca, c.talentos), c.esperado) << c.raca.toStdString();
}

TEST(FormasCondicao, FormaSelvagemPorNivelItensEClasse491)
{
    // Item 3476 adds 5 levels: 12 becomes 17, while 19 stops at 20. With 3477 as well, 19 goes on
    // to 24. Sizes follow the raised level, so 17 already includes Enorme. Class 491 at 18 keeps
    // its hit dice limit but gains no size beyond the first two.
    struct Caso {
        Formas::TPersonagemForma p;
        int nivel;
        QString tamanhos;
    } casos[] = {
        {druidaFormas(12, QStringLiteral("3476")), 17, QStringLiteral("'Miúdo','Pequeno','Médio','Grande','Enorme'")},
        {druidaFormas(19, QStringLiteral("3476")), 20, QStringLiteral("'Miúdo','Pequeno','Médio','Grande','Enorme'")},
        {druidaFormas(19, QStringLiteral("3476,3477")), 24, QStringLiteral("'Miúdo','Pequeno','Médio','Grande','Enorme'")},
        // Item 13476 is another item.
        {druidaFormas(5, QStringLiteral("13476")), 5, QStringLiteral("'Pequeno','Médio'")},
        {druidaFormas(8), 8, QStringLiteral("'Pequeno','Médio','Grande'")},
        {druidaFormas(11), 11, QStringLiteral("'Miúdo','Pequeno','Médio','Grande'")},
        {druidaFormas(18, {}, {}, 491), 18, QStringLiteral("'Pequeno','Médio'")},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(Formas::NivelFormaSelvagem(c.p), c.nivel);
        const QString cond = Formas::Condicao(QStringLiteral("Forma Selvagem"), kBuscaSelvagem, c.p);
        EXPECT_EQ(cond, QStringLiteral("TIPO in ('Animal') and TAMANHO in (") + c.tamanhos +
                            QStringLiteral(") and QTD_DV <= ") + QString::number(c.nivel));
    }
}

TEST(FormasCondicao, TalentosAlargamTamanhosETipos)
{
    // Feats 590 and 591 put smaller sizes in front, 657 and 586 larger ones behind, and the order
    // is compared too. Feats 1657 and 5900 contain known ids as fragments and must add nothing.
    struct Caso {
        QString talentos;
        int tamanho;
        QString tamanhos, tipos;
    } casos[] = {
        {QStringLiteral("657"), 4, QStringLiteral("'Pequeno','Médio','Imenso'"), QStringLiteral("'Animal'")},
        {QStringLiteral("586"), 4, QStringLiteral("'Pequeno','Médio','Colossal'"), QStringLiteral("'Animal'")},
        {QStringLiteral("590"), 4, QStringLiteral("'Diminuto','Pequeno','Médio'"), QStringLiteral("'Animal'")},
        {QStringLiteral("590,591"), 4, QStringLiteral("'Minúsculo','Diminuto','Pequeno','Médio'"), QStringLiteral("'Animal'")},
        // The character's own size and the next, each once.
        {QStringLiteral("213"), 5, QStringLiteral("'Enorme','Grande','Pequeno','Médio'"), QStringLiteral("'Animal'")},
        {QStringLiteral("213"), 9, QStringLiteral("'Colossal+','Pequeno','Médio'"), QStringLiteral("'Animal'")},
        {QStringLiteral("584"), 4, QStringLiteral("'Pequeno','Médio'"), QStringLiteral("'Animal','Besta Mágica'")},
        {QStringLiteral("656,2254,588,589"), 4, QStringLiteral("'Pequeno','Médio'"),
         QStringLiteral("'Animal','Dragão','Elemental','Inseto','Morto-Vivo'")},
        {QStringLiteral("1657,5900"), 4, QStringLiteral("'Pequeno','Médio'"), QStringLiteral("'Animal'")},
    };
    for (const Caso &c : casos) {
        Formas::TPersonagemForma p = druidaFormas(5, {}, c.talentos);
        // Size 4 is Médio, 5 Grande and 9 Colossal+, which has no next size, so feat 213 adds a
        // single entry there.
        p.tamanho = c.tamanho;
        EXPECT_EQ(Formas::TamanhosFormaSelvagem(p), c.tamanhos) << c.talentos.toStdString();
        EXPECT_EQ(Formas::TiposFormaSelvagem(p), c.tipos) << c.talentos.toStdString();
    }
    // Class 492 levels: magical beasts from 3, outsiders above 8.
    Formas::TPersonagemForma p;
    // p.nivel is not set: these types depend on the levels in class 492, here 9.
    p.classes = {{492, 9}};
    EXPECT_EQ(Formas::TiposFormaSelvagem(p), QStringLiteral("'Animal','Besta Mágica','Extra-Planar'"));
}

TEST(FormasCondicao, AprimoradaAlterarSeMetamorfoseELicantropo)
{
    // Each step adds to the one before and removes nothing; from 8 to 10 the types grow but the
    // sizes do not. The hit dice limit is the level in class 215, since p.nivel is not set.
    struct Caso {
        int nivel;
        QString tamanhos, tipos;
    } casos[] = {
        {1, QStringLiteral("'Pequeno','Médio'"), QStringLiteral("'Animal','Humanoide'")},
        {4, QStringLiteral("'Pequeno','Médio','Grande'"), QStringLiteral("'Animal','Humanoide','Gigante','Humanoide Monstruoso','Fada'")},
        {6, QStringLiteral("'Miúdo','Pequeno','Médio','Grande'"),
         QStringLiteral("'Animal','Humanoide','Gigante','Humanoide Monstruoso','Fada','Inseto','Aberração'")},
        {8, QStringLiteral("'Miúdo','Pequeno','Médio','Grande','Enorme'"),
         QStringLiteral("'Animal','Humanoide','Gigante','Humanoide Monstruoso','Fada','Inseto','Aberração','Planta','Limo'")},
        {10, QStringLiteral("'Miúdo','Pequeno','Médio','Grande','Enorme'"),
         QStringLiteral("'Animal','Humanoide','Gigante','Humanoide Monstruoso','Fada','Inseto','Aberração','Planta','Limo',"
                        "'Elemental','Dragão'")},
    };
    for (const Caso &c : casos) {
        Formas::TPersonagemForma p;
        p.classes = {{215, c.nivel}};
        EXPECT_EQ(Formas::Condicao(QStringLiteral("Forma Selvagem Aprimorada"), kBuscaSelvagem, p),
                  QStringLiteral("TIPO in (") + c.tipos + QStringLiteral(") and TAMANHO in (") + c.tamanhos +
                      QStringLiteral(") and QTD_DV <= ") + QString::number(c.nivel));
    }

    Formas::TPersonagemForma p;
    p.tamanho = 9;
    // Only the first placeholder is filled.
    EXPECT_EQ(Formas::Condicao(QStringLiteral("Alterar-se"), QStringLiteral("TAMANHO in (:TAM) or X in (:TAM)"), p),
              QStringLiteral("TAMANHO in ('Colossal+') or X in (:TAM)"));
    p.tamanho = 4;
    EXPECT_EQ(Formas::Condicao(QStringLiteral("Alterar-se"), QStringLiteral("TAMANHO in (:TAM)"), p),
              QStringLiteral("TAMANHO in ('Médio','Grande')"));

    const QString meta = QStringLiteral("TIPO in ('Animal','Humanoide','Inseto') and QTD_DV <= :DV");
    // Level 20 runs into a limit of 15 hit dice here. The character's type is appended to the list
    // written in the text unless it is already there: Humanoide changes nothing, Extra-Planar
    // becomes a fourth entry.
    p.nivel = 20;
    p.tipo = QStringLiteral("Humanoide");
    EXPECT_EQ(Formas::Condicao(QStringLiteral("Metamorfose"), meta, p),
              QStringLiteral("TIPO in ('Animal','Humanoide','Inseto') and QTD_DV <= 15"));
    p.tipo = QStringLiteral("Extra-Planar");
    EXPECT_EQ(Formas::Condicao(QStringLiteral("Metamorfosear Objetos"), meta, p),
              QStringLiteral("TIPO in ('Animal','Humanoide','Inseto','Extra-Planar') and QTD_DV <= 15"));
    // A type holding a quote stays one literal.
    p.tipo = QStringLiteral("Fada' or '1'='1");
    EXPECT_EQ(Formas::Condicao(QStringLiteral("Metamorfose"), meta, p),
              QStringLiteral("TIPO in ('Animal','Humanoide','Inseto','Fada'' or ''1''=''1') and QTD_DV <= 15"));
    EXPECT_EQ(Formas::Condicao(QStringLiteral("Forma de Dragão"), QStringLiteral("QTD_DV <= :DV"), p),
              QStringLiteral("QTD_DV <= 20"));

    EXPECT_EQ(Formas::CondicaoLicantropo(std::nullopt), QStringLiteral("SUBTIPO Like ('%Licantropo%') order by MODELO"));
    // The name is cut at the bracket but the space before it stays, so the pattern finds each form
    // of the same lycanthrope and not a longer word that starts alike. A name without a bracket
    // leaves the pattern %%, which matches any name.
    EXPECT_EQ(Formas::CondicaoLicantropo(QStringLiteral("Lobisomem (Humano)")),
              QStringLiteral("MODELO Like ('%Lobisomem %') order by MODELO"));
    EXPECT_EQ(Formas::CondicaoLicantropo(QStringLiteral("Meio-Dragão")), QStringLiteral("MODELO Like ('%%') order by MODELO"));

    EXPECT_EQ(Formas::CondicaoCriaturas(QStringLiteral("A = 1"), QStringLiteral(" ")), QStringLiteral("A = 1 order by MONSTRO"));
    // The added brackets are needed because AND binds tighter than OR: without them the source
    // filter would apply to B = 2 alone. A piece that is not a whole number, such as x;3, is
    // dropped.
    EXPECT_EQ(Formas::CondicaoCriaturas(QStringLiteral("A = 1 or B = 2"), QStringLiteral("1, 2,x;3")),
              QStringLiteral("(A = 1 or B = 2) and ID_FON in (1,2) order by MONSTRO"));
}

TEST(FormasMescla, AtributosPorFlagELicantropo)
{
    const Formas::Atributos proprios{12, 14, 13, 16, 11, 9};
    const std::array<QString, 6> colunas{QStringLiteral("4"), QStringLiteral("15"), QString(),
                                          QStringLiteral("2"), QStringLiteral("12"), QStringLiteral("6")};
    const std::array<QString, 6> flags{QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("S"),
                                       QStringLiteral("N"), QString(),           QStringLiteral("X")};
    // S adds the column to the character's own score, 12 + 4 = 16, and an empty column adds
    // nothing, so 13 stays. The two N flags give 0 for Dexterity and 10 for Intelligence instead
    // of the columns' 15 and 2. An empty flag or an X takes the column as it is: 12 and 6.
    EXPECT_EQ(Formas::MesclaAtributos(colunas, flags, proprios), (Formas::Atributos{16, 0, 13, 10, 12, 6}));

    // The bracketed word picks the creature: Humano and Híbrida stand for the character's own
    // race, while Lobo is taken as the animal itself.
    const Formas::TLicantropo h = Formas::PalavraLicantropo(QStringLiteral("Lobisomem (Humano)"), QStringLiteral("Elfo"));
    EXPECT_EQ(h.criatura, QStringLiteral("Elfo"));
    EXPECT_TRUE(h.humano);
    EXPECT_EQ(Formas::PalavraLicantropo(QStringLiteral("Lobisomem (Híbrida)"), QStringLiteral("Anão")).criatura,
              QStringLiteral("Anão"));
    const Formas::TLicantropo l = Formas::PalavraLicantropo(QStringLiteral("Lobisomem (Lobo)"), QStringLiteral("Elfo"));
    EXPECT_EQ(l.criatura, QStringLiteral("Lobo"));
    EXPECT_FALSE(l.humano);
    const std::array<QString, 6> lobo{QStringLiteral("13"), QStringLiteral("15"), QStringLiteral("15"),
                                      QStringLiteral("2"),  QStringLiteral("12"), QStringLiteral("6")};
    // The human shape changes no score; the wolf brings its 13, 15, 15 for the physical ones,
    // while the mental scores stay the character's.
    EXPECT_EQ(Formas::AtributosLicantropo(h, lobo, proprios), proprios);
    EXPECT_EQ(Formas::AtributosLicantropo(l, lobo, proprios), (Formas::Atributos{13, 15, 15, 16, 11, 9}));
}

TEST(FormasMescla, DadosDeVidaPorHabilidade)
{
    // The level is capped by ability: 50 for Alterar Forma, 5 for Alterar-se, 15 for Metamorfose,
    // 20 for Forma Animal. Metamorfose Tórrida gives 1 at level 7, with or without the accent, and
    // Forma Selvagem takes level 12 as it is.
    struct Caso {
        const char *habilidade;
        int nivel, dv;
    } casos[] = {{"Alterar Forma", 60, 50}, {"Alterar-se", 3, 3},        {"Alterar-se", 9, 5},
                 {"Metamorfose", 18, 15},   {"Forma Animal", 25, 20},    {"Metamorfose Torrida", 7, 1},
                 {"Metamorfose Tórrida", 7, 1}, {"Forma Selvagem", 12, 12}};
    for (const Caso &c : casos)
        EXPECT_EQ(Formas::DadosVida(QString::fromUtf8(c.habilidade), c.nivel), c.dv) << c.habilidade;
}

TEST(FormasMescla, SlotsNuncaPassamDoFim)
{
    QList<Formas::TSlotTalento> talentos;
    for (int i = 0; i < 60; ++i)
        talentos << Formas::TSlotTalento{QString::number(100 + i), QStringLiteral("T%1").arg(i), {}};
    // An id that is not a number leaves its slot empty without moving the others, as 149 in slot
    // 49 shows. It is not reported either: the ten entries in fora are the feats past the fiftieth
    // slot.
    talentos[3].id = QStringLiteral("x");
    QStringList fora;
    const Formas::Talentos t = Formas::SlotsTalentos(talentos, &fora);
    EXPECT_EQ(t[0].id, QStringLiteral("100"));
    EXPECT_TRUE(t[3].id.isEmpty());
    EXPECT_EQ(t[49].id, QStringLiteral("149"));
    EXPECT_EQ(fora.size(), 10);

    // Skills go to the slot of their own id, so 65 and 70 have no slot and are reported instead of
    // written past the end.
    const QList<Formas::TPericiaRegra> regras = {{3, QStringLiteral("Escalar"), QStringLiteral("For"), QStringLiteral("1")},
                                                 {65, QStringLiteral("Nova"), QStringLiteral("Int"), QStringLiteral("0")}};
    const QList<Formas::TPericiaCriatura> criatura = {{3, QStringLiteral("Des"), 8}};
    const QList<Formas::TPericiaPersonagem> personagem = {
        {QStringLiteral("3"), QStringLiteral("Escalar"), QStringLiteral("4"), QStringLiteral("4"), 2},
        {QStringLiteral("70"), QStringLiteral("Fora"), QStringLiteral("1"), QStringLiteral("1"), 0}};
    fora.clear();
    const Formas::Pericias p = Formas::SlotsPericias(regras, criatura, personagem, &fora);
    // The creature's Des replaces the rule's For, and its 8 is added to the character's 2, while
    // the ranks come from the character.
    EXPECT_EQ(p[3].atributo, QStringLiteral("Des"));
    EXPECT_EQ(p[3].bonus, 10);
    EXPECT_EQ(p[3].graduacao1, QStringLiteral("4"));
    EXPECT_EQ(fora, (QStringList{QStringLiteral("65"), QStringLiteral("70")}));
}

TEST(FormasCustos, MagiaPreparadaGastaUmaCopia)
{
    // An entry reads id[copies][class], and further brackets are carried along. Spending the last
    // copy removes the entry with its comma. A list emptied that way is an empty string, whereas
    // nullopt means that the spell was not prepared. Id 5 must not match 45[2][8].
    struct Caso {
        QString lista, id;
        std::optional<QString> resultado;
        qint64 classe;
    } casos[] = {
        {QStringLiteral("23[2][4]"), QStringLiteral("23"), QStringLiteral("23[1][4]"), 4},
        {QStringLiteral("12[1][3],23[1][4],7[2][3]"), QStringLiteral("23"), QStringLiteral("12[1][3],7[2][3]"), 4},
        {QStringLiteral("23[1][4]"), QStringLiteral("23"), QString(), 4},
        {QStringLiteral("5[2][8],45[2][8][9]"), QStringLiteral("45"), QStringLiteral("5[2][8],45[1][8][9]"), 8},
        {QStringLiteral("45[2][8]"), QStringLiteral("5"), std::nullopt, 0},
    };
    for (const Caso &c : casos) {
        qint64 classe = 0;
        EXPECT_EQ(Formas::GastaPreparada(c.lista, c.id, &classe), c.resultado) << c.lista.toStdString();
        EXPECT_EQ(classe, c.classe) << c.lista.toStdString();
        EXPECT_EQ(Formas::Preparada(c.lista, c.id), c.resultado.has_value());
    }
    // Ten counters, for spell levels 0 to 9, each closed by a bar. An empty text counts as ten
    // zeros, so a level 2 spell raises the third.
    EXPECT_EQ(Formas::SomaConjurada(QString(), 2), QStringLiteral("0|0|1|0|0|0|0|0|0|0|"));
    EXPECT_EQ(Formas::SomaConjurada(QStringLiteral("1|2|3|0|0|0|0|0|0|0|"), 1), QStringLiteral("1|3|3|0|0|0|0|0|0|0|"));
}

TEST(FormasCustos, PontosDeVidaAoEntrarESair)
{
    // A 1 in the first list or a 262 in the second is enough; 11 and 1262 merely contain those
    // digits.
    EXPECT_TRUE(Formas::CuraAoEntrar(QStringLiteral("1"), {}));
    EXPECT_TRUE(Formas::CuraAoEntrar({}, QStringLiteral("262")));
    EXPECT_FALSE(Formas::CuraAoEntrar(QStringLiteral("11"), QStringLiteral("1262")));

    // Entering at level 8 heals 8 points, 30 + 8 = 38. The modifiers are passed as the character's
    // 1, then the form's 3, the reverse of the order in Converte and Sai.
    Formas::TEntrada e = Formas::Entra({40, 30, 0, 10}, 8, 1, 3);
    EXPECT_EQ(e.pv.atu, 38);
    EXPECT_EQ(e.ganho, 8);
    EXPECT_EQ(e.pv.dn, 0);
    EXPECT_EQ(e.texto, QStringLiteral("54/56"));  // 38 - 8 + 24 over 40 - 8 + 24
    // Healing stops at the maximum: of 8 points 4 fit between 36 and 40, and ganho reports those
    // 4. Equal modifiers leave the text at 40/40.
    e = Formas::Entra({40, 36, 0, 4}, 8, 1, 1);
    EXPECT_EQ(e.pv.atu, 40);
    EXPECT_EQ(e.ganho, 4);
    EXPECT_EQ(e.texto, QStringLiteral("40/40"));

    // The form's Constitution modifier 2 above at level 6: 12 points fewer.
    EXPECT_EQ(Formas::Converte(QStringLiteral("50/40"), 6, 3, 1, 0), 38);
    // Text that is not a number counts as 0 and the result is not held at zero, so a caller can
    // receive a negative value: 0 - 12.
    EXPECT_EQ(Formas::Converte(QStringLiteral("x/40"), 6, 3, 1, 0), -12);
    // Leaving converts the form's points back, takes off the 5 temporary ones and then heals 6 for
    // level 6; the character's stored 20 plays no part in the 19.
    Formas::TPV s = Formas::Sai({40, 20, 5, 0}, QStringLiteral("30/40"), 6, 3, 1);
    EXPECT_EQ(s.atu, 19);  // 30 - 12 - 5 + 6
    EXPECT_EQ(s.tmp, 0);
    // 70 + 6 is held at the character's maximum of 40.
    s = Formas::Sai({40, 20, 0, 0}, QStringLiteral("70/40"), 6, 1, 1);
    EXPECT_EQ(s.atu, 40);
    EXPECT_EQ(s.tmp, 0);
}

// Every condition the page builds runs on the rules database and finds its creatures.
class FormasBanco : public BancoRegras {
protected:
    // The base class goes first, because sql needs the database it sets up.
    void SetUp() override
    {
        BancoRegras::SetUp();
        // Fúria carries another GUIA, and Baleia and Forma Selvagem Aprimorada come from source 2;
        // the source filters and the ability listing rely on this, so a changed row can alter
        // several expectations.
        sql(R"(
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, QTD_DV, ID_FON) values
  (1,'Lobo','Animal',NULL,'Médio',2,1), (2,'Urso Atroz','Animal',NULL,'Grande',12,1),
  (3,'Baleia','Animal',NULL,'Imenso',20,2), (4,'Grifo','Besta Mágica',NULL,'Grande',7,1),
  (5,'Orc','Humanoide','Orc','Médio',1,1), (6,'Ogro','Gigante',NULL,'Grande',4,1),
  (7,'Fada Sombria','Fada',NULL,'Miúdo',1,1), (8,'Anjo','Extra-Planar',NULL,'Médio',6,1);
insert into modelo (ID, MODELO, SUBTIPO) values
  (1,'Lobisomem (Humano)','Licantropo'), (2,'Lobisomem (Lobo)','Licantropo'), (3,'Meio-Dragão',NULL),
  (4,'Homem-Urso (Urso)','Licantropo');
insert into forma (ID, NOME, GUIA, BUSCA, METODO, ID_TAL, ID_MAG, ID_FON) values
  (1,'Forma Selvagem','Forma','TIPO in (:TIPO) and TAMANHO in (:TAM) and QTD_DV <= :DV','Forma Selvagem',1,NULL,1),
  (2,'Alterar-se','Forma','TIPO = ''Humanoide'' and TAMANHO in (:TAM) and QTD_DV <= 5','Alterar-se',NULL,23,1),
  (3,'Metamorfose','Forma','TIPO in (''Animal'',''Gigante'',''Inseto'') and QTD_DV <= :DV','Alterar Forma',NULL,40,1),
  (4,'Forma Selvagem Aprimorada','Forma','TIPO in (:TIPO) and TAMANHO in (:TAM) and QTD_DV <= :DV','Forma Selvagem',NULL,NULL,2),
  (5,'Licantropo','Forma',NULL,'Licantropo',NULL,NULL,1),
  (6,'Fúria','Transformação',NULL,NULL,NULL,NULL,1);
)");
    }
    QStringList criaturas(const QString &nome, const Formas::TPersonagemForma &p, const QString &fontes = {},
                          const QString &modelo = {})
    {
        const std::optional<Formas::THabilidade> h = Formas::Habilidade(nome);
        // EXPECT and not ASSERT, since a failing ASSERT returns without a value and this helper
        // returns a list; the line below guards against the empty optional instead.
        EXPECT_TRUE(h.has_value()) << nome.toStdString();
        return h ? Formas::CriaturasDaHabilidade(*h, p, modelo, fontes) : QStringList();
    }
};

// The bonus panel reads the character's own benefit rows in the order stored, never the four
// kinds a shape drops nor another owner's; the shape's rows are deleted alone.
TEST_F(FormasBanco, BeneficiosDoPersonagemEDaFormaSomente)
{
    // The <CA> row is inserted first but has the higher ID, and <FOR> is expected before it, so
    // the order is that of the IDs. PDJ_70 and FRM_70 begin like the owners under test and catch a
    // comparison by prefix.
    sql(R"(
insert into beneficios (ID, ID_PM, TIPO, ID_TP, BFC, ORG, MEL, NAT, SOR) values
  (9, 'PDJ_7', '<CA>', 1, 'C', 'MAG_3,', NULL, 2, NULL),
  (4, 'PDJ_7', '<FOR>', 1, 'C', 'TAL_12,ITE_5,', 2, NULL, 1),
  (5, 'PDJ_7', '<CFA>', 1, 'C', 'TAL_12,', 1, NULL, NULL),
  (6, 'PDJ_7', '<PFE>', 1, 'C', 'TAL_12,', 1, NULL, NULL),
  (7, 'PDJ_7', '<CSD>', 1, 'C', 'TAL_12,', 1, NULL, NULL),
  (8, 'PDJ_7', '<RM>', 1, 'C', 'TAL_12,', 1, NULL, NULL),
  (10, 'PDJ_70', '<DES>', 1, 'C', 'TAL_12,', 1, NULL, NULL),
  (11, 'FRM_7', '<FOR>', 1, 'C', 'TAL_12,', 2, NULL, NULL),
  (12, 'FRM_7', '<CA>', 1, 'C', 'MAG_3,', NULL, 2, NULL),
  (13, 'FRM_70', '<FOR>', 1, 'C', 'TAL_12,', 2, NULL, NULL);
)");
    const QList<Formas::TBeneficioPersonagem> r = Formas::BeneficiosPersonagem(QStringLiteral("7"));
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].tipo, "<FOR>");
    EXPECT_EQ(r[0].idTp, "1");
    EXPECT_EQ(r[0].bfc, "C");
    EXPECT_EQ(r[0].org, "TAL_12,ITE_5,");
    EXPECT_EQ(r[0].valores.value("MEL"), "2");
    EXPECT_EQ(r[0].valores.value("SOR"), "1");
    EXPECT_FALSE(r[0].valores.contains("NAT")) << "an empty column is no value";
    EXPECT_EQ(r[1].tipo, "<CA>");
    EXPECT_EQ(r[1].valores.value("NAT"), "2");
    EXPECT_TRUE(Formas::BeneficiosPersonagem(QStringLiteral("8")).isEmpty());

    Formas::ApagaBeneficiosForma(QStringLiteral("7"));
    EXPECT_EQ(contagem("beneficios", "ID_PM = 'FRM_7'"), 0);
    EXPECT_EQ(contagem("beneficios", "ID_PM = 'FRM_70'"), 1);
    EXPECT_EQ(contagem("beneficios", "ID_PM = 'PDJ_7'"), 6);
}

TEST_F(FormasBanco, CadaCondicaoAchaSuasCriaturas)
{
    EXPECT_EQ(criaturas(QStringLiteral("Forma Selvagem"), druidaFormas(5)), QStringList{QStringLiteral("Lobo")});
    // Level 12 allows Grande and just reaches the 12 hit dice of Urso Atroz; feat 584 brings in
    // Grifo.
    EXPECT_EQ(criaturas(QStringLiteral("Forma Selvagem"), druidaFormas(12, {}, QStringLiteral("584"))),
              (QStringList{QStringLiteral("Grifo"), QStringLiteral("Lobo"), QStringLiteral("Urso Atroz")}));
    EXPECT_EQ(criaturas(QStringLiteral("Forma Selvagem"), druidaFormas(20, {}, QStringLiteral("657"))),
              (QStringList{QStringLiteral("Baleia"), QStringLiteral("Lobo"), QStringLiteral("Urso Atroz")}));
    // Sources: the whole numbers of the list only.
    EXPECT_EQ(criaturas(QStringLiteral("Forma Selvagem"), druidaFormas(20, {}, QStringLiteral("657")), QStringLiteral("1")),
              (QStringList{QStringLiteral("Lobo"), QStringLiteral("Urso Atroz")}));
    Formas::TPersonagemForma p = druidaFormas(9);
    p.tamanho = 3;
    EXPECT_EQ(criaturas(QStringLiteral("Alterar-se"), p), QStringList{QStringLiteral("Orc")});
    p.tipo = QStringLiteral("Fada");
    // The stored text names Animal, Gigante and Inseto, and Fada joins as the character's own
    // type. Level 9 leaves out Urso Atroz with its 12 hit dice.
    EXPECT_EQ(criaturas(QStringLiteral("Metamorfose"), p),
              (QStringList{QStringLiteral("Fada Sombria"), QStringLiteral("Lobo"), QStringLiteral("Ogro")}));
    Formas::TPersonagemForma a;
    a.classes = {{215, 5}};
    // Level 5 in class 215 is still on the step of level 4: Fada is allowed but Miúdo is not, so
    // Fada Sombria is missing.
    EXPECT_EQ(criaturas(QStringLiteral("Forma Selvagem Aprimorada"), a),
              (QStringList{QStringLiteral("Lobo"), QStringLiteral("Ogro"), QStringLiteral("Orc")}));
    EXPECT_EQ(criaturas(QStringLiteral("Licantropo"), a),
              (QStringList{QStringLiteral("Homem-Urso (Urso)"), QStringLiteral("Lobisomem (Humano)"),
                           QStringLiteral("Lobisomem (Lobo)")}));
    // The template is passed by id: 2 is Lobisomem (Lobo), which is cut at its bracket. Template 3
    // has no bracket, so all four rows match.
    EXPECT_EQ(criaturas(QStringLiteral("Licantropo"), a, {}, QStringLiteral("2")),
              (QStringList{QStringLiteral("Lobisomem (Humano)"), QStringLiteral("Lobisomem (Lobo)")}));
    EXPECT_EQ(criaturas(QStringLiteral("Licantropo"), a, {}, QStringLiteral("3")).size(), 4);

    const QList<Formas::TLinhaForma> linhas = Formas::LinhasHabilidades(QStringLiteral("1"));
    QStringList nomes;
    for (const auto &l : linhas)
        nomes << l.nome;
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("Alterar-se"), QStringLiteral("Forma Selvagem"), QStringLiteral("Licantropo"),
                                  QStringLiteral("Metamorfose")}));
    // No source list means no source filter: five of the six abilities remain, without Fúria,
    // whose GUIA is not Forma.
    EXPECT_EQ(Formas::LinhasHabilidades(QString()).size(), 5);
    EXPECT_EQ(Uteis::GetTag(Formas::RegistroMonstro(QStringLiteral("Lobo")), QStringLiteral("QTD_DV")), QStringLiteral("2"));
}

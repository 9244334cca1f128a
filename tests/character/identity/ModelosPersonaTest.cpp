// Templates and permanent forms without widgets: the offer rules as a table, the template
// and form lists over a scratch rules database under each house rule and source list, and
// applying and removing a template or a form on the open character.
#include "../PersonagemRegras.h"

#include "ModelosPersona.h"
#include "Tags.h"

namespace {

// A lawful-neutral, Medium humanoid of average scores at level 6 with an arcane class.
TOfertaModelo OfertaBase()
{
    // Alignment counts 0 for lawful or good, 1 for neutral, 2 for chaotic or evil and -1 for not
    // chosen, as the cases below use it. Size 4 is Medium. The slot, the subtypes and the first
    // template keep the struct's defaults, so a case sets them itself when its rule depends on
    // them.
    TOfertaModelo o;
    o.inteligencia = 10;
    o.sabedoria = 10;
    o.carisma = 10;
    o.lei = 1;
    o.moral = 1;
    o.tamanho = 4;
    o.tipo = QStringLiteral("Humanóide");
    o.nivelArcano = 1;
    o.nivel = 6;
    return o;
}

// One row of the offer table: muda changes a fresh OfertaBase(), and only the ids listed in fora
// and dentro are checked. An id that a row does not name may go either way without failing the
// test.
struct CasoOferta {
    const char *nome;
    std::function<void(TOfertaModelo &)> muda;
    QList<int> fora, dentro; // ids refused and ids still offered
};

TEST(OfertaModelos, CadaRegraRecusaSoOsSeusModelos)
{
    // The rows come in pairs around a limit. Templates 27 and 28 are offered at Int 4 and refused
    // at Int 3, while 122 goes the other way. Template 43 needs both an undead and Wisdom 10: the
    // base has the Wisdom but is a humanoid, and "Sab 9" is undead but one point short. An
    // unchosen alignment gives the same answers as the neutral one. Template 44 is offered only
    // when the slot is 2 and the first template's name holds "Lich" with its capital letter.
    const QList<CasoOferta> casos{
        {"base", [](TOfertaModelo &) {}, {44, 122, 43, 48, 49, 103}, {1, 2, 27, 28, 50, 57, 63, 64, 68, 119, 124}},
        {"Int 4", [](TOfertaModelo &o) { o.inteligencia = 4; }, {122}, {27, 28, 50, 57, 58, 59, 60}},
        {"Int 3", [](TOfertaModelo &o) { o.inteligencia = 3; }, {27, 28, 50, 57, 58, 59, 60}, {122}},
        {"Car 5", [](TOfertaModelo &o) { o.carisma = 5; }, {4, 72, 81, 82, 83, 84, 85, 106}, {1, 27}},
        {"Car 6", [](TOfertaModelo &o) { o.carisma = 6; }, {}, {4, 72, 106}},
        {"Sab 9", [](TOfertaModelo &o) { o.sabedoria = 9; o.tipo = "Morto-Vivo"; }, {43}, {}},
        {"Sab 10 morto-vivo", [](TOfertaModelo &o) { o.tipo = "Morto-Vivo"; },
         {3, 27, 28, 29, 33, 38, 40}, {43, 39, 41, 42}},
        {"leal e bom", [](TOfertaModelo &o) { o.lei = 0; o.moral = 0; }, {1, 27, 49}, {48, 2, 28}},
        {"caótico e mau", [](TOfertaModelo &o) { o.lei = 2; o.moral = 2; }, {2, 28, 48}, {49, 1, 27}},
        {"neutro", [](TOfertaModelo &) {}, {48, 49}, {1, 2}},
        {"sem tendência escolhida", [](TOfertaModelo &o) { o.lei = -1; o.moral = -1; }, {48, 49}, {1, 2}},
        {"Médio", [](TOfertaModelo &) {}, {}, {64, 65, 66, 67, 68}},
        {"Pequeno e Grande", [](TOfertaModelo &o) { o.tamanho = 3; }, {}, {64, 68}},
        {"Miúdo", [](TOfertaModelo &o) { o.tamanho = 2; }, {64, 65, 66, 67, 68}, {}},
        {"Enorme", [](TOfertaModelo &o) { o.tamanho = 6; }, {64, 65, 66, 67, 68}, {}},
        {"incorpóreo", [](TOfertaModelo &o) { o.subtipos = "Mal, Incorpóreo"; },
         {3, 4, 27, 38, 40, 43, 64, 68}, {39, 41, 124}},
        {"psiônico", [](TOfertaModelo &o) { o.subtipos = "Psiônico"; }, {124}, {3}},
        {"sem classe arcana", [](TOfertaModelo &o) { o.nivelArcano = 0; }, {119, 120}, {}},
        {"nível 5", [](TOfertaModelo &o) { o.nivel = 5; }, {63}, {}},
        {"zumbi", [](TOfertaModelo &o) { o.modelo1 = "Zumbi Ancião"; }, {}, {103}},
        {"esqueleto", [](TOfertaModelo &o) { o.modelo1 = "Esqueleto"; }, {}, {103}},
        {"lich no primeiro espaço", [](TOfertaModelo &o) { o.modelo1 = "Lich"; }, {44}, {}},
        {"segundo espaço sem lich", [](TOfertaModelo &o) { o.slot = 2; o.modelo1 = "Vampiro"; }, {44}, {}},
        {"segundo espaço após lich", [](TOfertaModelo &o) { o.slot = 2; o.modelo1 = "Lich Arcano"; }, {}, {44}},
        {"maiúsculas contam", [](TOfertaModelo &o) { o.slot = 2; o.modelo1 = "lich"; }, {44}, {}},
    };
    for (const CasoOferta &c : casos) {
        // Each case starts from a new base, so a change made by one row cannot leak into the next.
        TOfertaModelo o = OfertaBase();
        c.muda(o);
        for (int id : c.fora)
            EXPECT_FALSE(ModelosPersona::Oferecido(id, o)) << c.nome << " oferece " << id;
        for (int id : c.dentro)
            EXPECT_TRUE(ModelosPersona::Oferecido(id, o)) << c.nome << " recusa " << id;
    }
}

// The fixture's trailing underscore keeps its name apart from ModelosPersona, which the tests call
// by its plain name. The helpers used below without a declaration here, sql, niveis, ficha and le,
// are inherited.
class ModelosPersona_ : public PersonagemRegras_ {
protected:
    TRegrasModelosBanco regras;

    void SetUp() override
    {
        // This override hides the base fixture's SetUp, so the base one runs only because it is
        // called here, and it has to come before the inserts.
        PersonagemRegras_::SetUp();
        // The rows are chosen so that each filter removes something visible. TIPO_APLICA lists
        // type ids between commas, so ',1,2,' suits both humanoids and undead. Celestial has an
        // adjustment of 0 but an ND, Licantropo has an ND and a null adjustment, and Simples has
        // neither, which separates the three house rules. Licantropo is the only template of
        // source 2 and Ogro the only creature of it. The creatures vary in type, size and hit
        // dice, so a form may be left out for one of these alone.
        sql(R"(
insert into tipo (ID, NOME) values (1, 'Humanóide'), (2, 'Morto-Vivo');
insert into modelo (ID, MODELO, TIPO_APLICA, AJUSTENIVEL, ND, ID_FON, TIPO, SUBTIPO, DV, QTD_DV, TAMANHO,
                    TENDENCIA1, TENDENCIA2, TENDENCIAF, DESL_TERRA, DESL_NADO, DESL_VOO, TIPO_VOO) values
  (1, 'Celestial', ',1,', 0, 1, 1, '', '', '', NULL, '', '', '', '', '', '', '', ''),
  (5, 'Meio-Dragão', ',1,2,', 3, NULL, 1, 'Dragão', '', 'd12', NULL, 'Grande', '', '', '', 'MOV', '', 'MOV*2', 'Média'),
  (6, 'Licantropo', ',1,', NULL, 3, 2, '<Variável>', 'Metamorfo', '', NULL, '', '', '', '', '', '', '', ''),
  (7, 'Fantasma', ',2,', 5, NULL, 1, '', 'Incorpóreo', '', NULL, '', '', '', '', '', '', '', ''),
  (8, 'Simples', ',1,', 0, NULL, 1, '', '', '', NULL, '', '', '', '', '', '', '', ''),
  (27, 'Lorde Bom', ',1,', 2, NULL, 1, '', '', '', NULL, '', '', '', '', '', '', '', ''),
  (44, 'Demilich', ',1,', 4, NULL, 1, '', '', '', NULL, '', '', '', '', '', '', '', ''),
  (9, 'Múmia Senhor', ',1,', 2, NULL, 1, 'Morto-Vivo', '', 'd12', 4, 'Médio', 'Leal', 'Mau', 'Sempre', '6', '', '', '');
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, QTD_DV, ID_FON, AJUSTENIVEL, DESL_TERRA, DESL_VOO, TIPO_VOO)
values
  (1, 'Lobo', 'Animal', '', 'Médio', 2, 1, 0, '15', '', ''),
  (2, 'Aguia Gigante', 'Besta Mágica', '', 'Grande', 4, 1, 2, '3', '24', 'Média'),
  (3, 'Rato', 'Animal', '', 'Miúdo', 1, 1, 0, '4,5', '', ''),
  (4, 'Formiga', 'Inseto', '', 'Minúsculo', 1, 1, 0, '3', '', ''),
  (5, 'Besouro', 'Inseto', '', 'Diminuto', 1, 1, 0, '3', '', ''),
  (6, 'Ogro', 'Gigante', '', 'Grande', 4, 2, 2, '9', '', ''),
  (7, 'Troll', 'Gigante', '', 'Grande', 6, 1, 5, '9', '', ''),
  (8, 'Carniçal', 'Morto-Vivo', '', 'Médio', 2, 1, 2, '9', '', ''),
  (9, 'Anjo', 'Extra-Planar', 'Bom', 'Médio', 4, 1, 6, '9', '18', 'Boa');
)");
    }
    QStringList lista(int regra, const QString &fontes, const TOfertaModelo &o)
    {
        // The type name is first turned into its row id, because the condition is built on the id
        // and not on the name.
        const QString c = ModelosPersona::Condicao(regras.IdTipo(o.tipo), regra, fontes);
        // An empty condition means that nothing may be offered, so no query is run with it. mid(1)
        // drops the leading entry of the offered list, which is not one of the templates, and
        // leaves just the names to compare.
        return c.isEmpty() ? QStringList{} : ModelosPersona::Oferecidos(regras.Modelos(c), o).mid(1);
    }
};

TEST_F(ModelosPersona_, RegraDaCasaEFontesDecidemALista)
{
    const TOfertaModelo o = OfertaBase();
    // House rule -1 allows no templates: the condition itself is empty, whatever the type or the
    // sources.
    EXPECT_TRUE(ModelosPersona::Condicao(1, -1, QString()).isEmpty());
    EXPECT_TRUE(lista(-1, QString(), o).isEmpty());
    // Rule 0 keeps the templates with a positive level adjustment: 2, 3 and 2 here. Demilich has 4
    // and would pass as well, but its id 44 is refused by the offer rules for a first slot.
    // Fantasma does not apply to humanoids.
    EXPECT_EQ(lista(0, QString(), o), (QStringList{"Lorde Bom", "Meio-Dragão", "Múmia Senhor"}));
    // Rule 1 also lets in Celestial and Licantropo, which have an ND but no positive adjustment.
    EXPECT_EQ(lista(1, QString(), o), (QStringList{"Celestial", "Licantropo", "Lorde Bom", "Meio-Dragão",
                                                    "Múmia Senhor"}));
    // Rule 2 adds Simples, which has neither a positive adjustment nor an ND.
    EXPECT_EQ(lista(2, QString(), o), (QStringList{"Celestial", "Licantropo", "Lorde Bom", "Meio-Dragão",
                                                    "Múmia Senhor", "Simples"}));
    EXPECT_EQ(lista(2, "2", o), (QStringList{"Licantropo"}));
    // Only whole numbers reach the statement.
    EXPECT_EQ(lista(2, "2) or (1=1", o), QStringList{});
    // The list is read part by part: "x" is dropped and the 2 after the space still counts.
    EXPECT_EQ(lista(2, "x, 2", o), (QStringList{"Licantropo"}));
    TOfertaModelo mv = o;
    mv.tipo = "Morto-Vivo";
    // Undead is type id 2, so only the templates whose TIPO_APLICA holds a 2 remain.
    EXPECT_EQ(lista(2, QString(), mv), (QStringList{"Fantasma", "Meio-Dragão"}));
    // A type without a row offers nothing.
    mv.tipo = "Planta";
    EXPECT_EQ(lista(2, QString(), mv), QStringList{});
}

TEST_F(ModelosPersona_, ListaDeFormasPorMetodo)
{
    // The arguments are the method, the source list, the number of level rows and the character's
    // own type. Method 2 limits the forms by hit dice and type, and with no sources the text
    // starts directly with that limit.
    const TCondicaoFormas semFontes = ModelosPersona::CondicaoFormas(2, QString(), 5, "Humanóide");
    EXPECT_TRUE(semFontes.texto.startsWith("QTD_DV <= 5 and TIPO in ("));
    EXPECT_TRUE(semFontes.valores.isEmpty());
    // With five level rows Troll stays out at 6 dice. Formiga, Besouro, Carniçal and Anjo have few
    // enough dice but are still refused, by their type or size.
    EXPECT_EQ(regras.Formas(semFontes), (QStringList{"Aguia Gigante", "Lobo", "Ogro", "Rato"}));
    // Fewer level rows, fewer hit dice.
    EXPECT_EQ(regras.Formas(ModelosPersona::CondicaoFormas(2, QString(), 2, "Humanóide")),
              (QStringList{"Lobo", "Rato"}));
    const TCondicaoFormas comFontes = ModelosPersona::CondicaoFormas(2, "1", 6, "Humanóide");
    EXPECT_TRUE(comFontes.texto.startsWith("ID_FON in (1) and QTD_DV <= 6 and "));
    // Six rows now admit Troll, while Ogro drops out because it belongs to source 2.
    EXPECT_EQ(regras.Formas(comFontes), (QStringList{"Aguia Gigante", "Lobo", "Rato", "Troll"}));
    // Its own kind of creature joins the list as a bound value, never as text.
    const TCondicaoFormas mv = ModelosPersona::CondicaoFormas(2, QString(), 5, "Morto-Vivo");
    EXPECT_EQ(mv.valores, QStringList{"Morto-Vivo"});
    EXPECT_FALSE(mv.texto.contains("Morto"));
    // Carniçal is the only difference from the humanoid's list at the same five rows, and it comes
    // in through the bound type.
    EXPECT_EQ(regras.Formas(mv), (QStringList{"Aguia Gigante", "Carniçal", "Lobo", "Ogro", "Rato"}));
    const TCondicaoFormas hostil = ModelosPersona::CondicaoFormas(2, QString(), 9, "x') or ('1'='1");
    // Taken as a value, the odd type equals no creature's type, so the list is just the usual one
    // for nine rows.
    EXPECT_EQ(regras.Formas(hostil), (QStringList{"Aguia Gigante", "Lobo", "Ogro", "Rato", "Troll"}));
    // The wish: every creature of the sources, whatever its size or type.
    EXPECT_EQ(regras.Formas(ModelosPersona::CondicaoFormas(1, "1", 1, "Humanóide")),
              (QStringList{"Aguia Gigante", "Anjo", "Besouro", "Carniçal", "Formiga", "Lobo", "Rato", "Troll"}));
    // With no source list the wish offers all nine creatures, Ogro included, even though there is
    // only one level row.
    EXPECT_EQ(regras.Formas(ModelosPersona::CondicaoFormas(1, QString(), 1, "Humanóide")).size(), 9);
    // As with the templates, a source text without a usable number gives no forms rather than all
    // of them.
    EXPECT_EQ(regras.Formas(ModelosPersona::CondicaoFormas(1, "1) or (1=1", 1, "Humanóide")), QStringList{});
    // The first flag alone selects the wish, method 1. The third alone selects method 2, the list
    // limited by hit dice. With no flag set the method is 0.
    EXPECT_EQ(ModelosPersona::Metodo(false, false, true), 2);
    EXPECT_EQ(ModelosPersona::Metodo(true, false, false), 1);
    EXPECT_EQ(ModelosPersona::Metodo(false, false, false), 0);
}

TEST_F(ModelosPersona_, AplicarModeloMudaOPersonagemEmMemoria)
{
    // This is a reference to the shared character state, so the checks on e see what Aplica and
    // Remove change without fetching it again.
    TEstadoPersonagem &e = EstadoPersonagem();
    niveis("6", 3);
    // The rows start with 6, 7 and 8 hit points. None of them is 12 or empty, so both results
    // checked further down prove a change.
    for (int n = 1; n <= 3; ++n)
        e.niveis[n][ColNivel::PV] = QString::number(5 + n);
    e.tipoCriatura = "Humanóide";
    e.subtiposCriatura = "Humano";

    // The first argument is the slot: 1 fills idModelo and registroModelo, 2 fills the pair ending
    // in 2. The returned value carries what the state does not take by itself, namely the size,
    // the hit dice limit and the alignment.
    const TModeloAplicado a = ModelosPersona::Aplica(1, regras.RegistroModelo("Meio-Dragão"));
    EXPECT_EQ(e.idModelo, "5");
    EXPECT_EQ(Uteis::GetTag(e.registroModelo, "MODELO"), "Meio-Dragão");
    // QTD_DV is null for this template, so no limit applies. Múmia Senhor, with 4, sets the flag
    // further down.
    EXPECT_FALSE(a.limitaDV);
    EXPECT_EQ(a.tamanho, "Grande");
    EXPECT_FALSE(a.fixaTendencia);
    EXPECT_EQ(e.tipoCriatura, "Dragão");
    // The template brings its own type, so the old subtypes are replaced by its empty ones and
    // "Humano" is lost.
    EXPECT_EQ(e.subtiposCriatura, "");
    // Cell 0 is the ground speed, cell 3 the flight speed and cell 4 the kind of flight. Formulas
    // such as MOV*2 are kept as text and not worked out here.
    EXPECT_EQ(PersonagemRegras().movimento[LinhaMovimento::Modelo].mid(0, 5),
              (QStringList{"MOV", "", "", "MOV*2", "Média"}));
    // The template's die: level 1 takes it, the later levels are rolled again.
    EXPECT_EQ(e.niveis[1][ColNivel::PV], "12");
    EXPECT_EQ(e.niveis[2][ColNivel::PV], "");
    EXPECT_EQ(e.niveis[3][ColNivel::PV], "");

    // "<Variável>" keeps the type and adds its subtypes.
    e.subtiposCriatura = "Humano";
    ModelosPersona::Aplica(2, regras.RegistroModelo("Licantropo"));
    EXPECT_EQ(e.idModelo2, "6");
    // The type stays "Dragão" from the first template, which shows that the second one builds on
    // the state the first left behind.
    EXPECT_EQ(e.tipoCriatura, "Dragão");
    EXPECT_EQ(e.subtiposCriatura, "Humano, Metamorfo");

    const TModeloAplicado m = ModelosPersona::Aplica(1, regras.RegistroModelo("Múmia Senhor"));
    EXPECT_TRUE(m.limitaDV);
    // TENDENCIAF is "Sempre" for this template, which fixes the alignment. It was empty for
    // Meio-Dragão, which left the alignment free.
    EXPECT_TRUE(m.fixaTendencia);
    EXPECT_EQ(m.tendencia1, "Leal");
    EXPECT_EQ(m.tendencia2, "Mau");

    // The sheet gets the same ids as the memory, 9 and 6, because Remove has to clear both places.
    // Ajuste and MOD_NV are there to show that it touches nothing else in the section.
    ficha("[Modelo]\nID_MOD=9\nID_MOD2=6\nAjuste=2\nMOD_NV=1\n");
    ModelosPersona::Remove(2);
    EXPECT_EQ(e.idModelo, "9");
    EXPECT_TRUE(e.idModelo2.isEmpty() && e.registroModelo2.isEmpty());
    EXPECT_EQ(le("Modelo", "ID_MOD"), "9");
    EXPECT_EQ(le("Modelo", "ID_MOD2"), "");
    // The second slot is filled again so that removing the first one has something to take along.
    ModelosPersona::Aplica(2, regras.RegistroModelo("Licantropo"));
    ModelosPersona::Remove(1);
    // Removing slot 1 empties slot 2 as well, so a second template never remains without a first.
    // Removing slot 2 above left slot 1 alone.
    EXPECT_TRUE(e.idModelo.isEmpty() && e.registroModelo.isEmpty() && e.idModelo2.isEmpty());
    EXPECT_EQ(le("Modelo", "ID_MOD"), "");
    // What the save owns stays.
    EXPECT_EQ(le("Modelo", "Ajuste"), "2");
    EXPECT_EQ(le("Modelo", "MOD_NV"), "1");
}

TEST_F(ModelosPersona_, AplicarERemoverForma)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.tipoCriatura = "Humanóide";
    e.subtiposCriatura = "Humano";
    // The form's size is returned rather than read back from the state, as with a template's size.
    EXPECT_EQ(ModelosPersona::AplicaForma(regras.RegistroForma("Aguia Gigante")), "Grande");
    EXPECT_EQ(e.idForma, "2");
    // The form's id is held twice, as text in the character state and as a number in the rules
    // object, next to the creature's full record. Both have to agree after the call.
    EXPECT_EQ(PersonagemRegras().idCorpoAlt, 2);
    EXPECT_EQ(Uteis::GetTag(PersonagemRegras().registroCorpoAlt, "MONSTRO"), "Aguia Gigante");
    EXPECT_EQ(Uteis::GetTag(PersonagemRegras().registroCorpoAlt, "AJUSTENIVEL"), "2");
    EXPECT_EQ(e.tipoCriatura, "Besta Mágica");
    // A form replaces the subtypes together with the type, even when its own are empty.
    EXPECT_EQ(e.subtiposCriatura, "");
    // The form's speeds go into the same movement row that a template uses, so the later of the
    // two calls decides what it holds.
    EXPECT_EQ(PersonagemRegras().movimento[LinhaMovimento::Modelo].mid(0, 5),
              (QStringList{"3", "", "", "24", "Média"}));

    ficha("[Forma]\nID_FRM=2\nAjuste=2\nFRM_NV=3\nTIPO=Desejo\n[Niveis]\nNEP=4\n");
    // Only ID_FRM is cleared. The adjustment, the form's level, its TIPO and the level section
    // keep their values in the sheet.
    ModelosPersona::RemoveForma();
    EXPECT_TRUE(e.idForma.isEmpty());
    EXPECT_EQ(le("Forma", "ID_FRM"), "");
    EXPECT_EQ(le("Forma", "Ajuste"), "2");
    EXPECT_EQ(le("Forma", "FRM_NV"), "3");
    EXPECT_EQ(le("Forma", "TIPO"), "Desejo");
    EXPECT_EQ(le("Niveis", "NEP"), "4");
}

TEST_F(ModelosPersona_, NiveisGravadosNaFicha)
{
    // NEP is the level plus the adjustment: level 1 with an adjustment of 2 gives 3. The four
    // values go to the "Niveis" section as text.
    ModelosPersona::GravaNiveis(AjusteNivel::Niveis(1000, 2));
    EXPECT_EQ(le("Niveis", "NEP"), "3");
    EXPECT_EQ(le("Niveis", "Nível"), "1");
    EXPECT_EQ(le("Niveis", "Ajuste"), "2");
    EXPECT_EQ(le("Niveis", "Maximo"), "1");
}

}

#include "EdicoesNiveis.h"
#include "PersonagemRegras.h"

#include "BeneficioTexto.h"

#include "Beneficios.h"
#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "Ficha.h"
#include "Manobras.h"
#include "Numeros.h"
#include "SlotsMagias.h"

namespace {

// The items form: a grid of attacks, a calculation text per attack name, and every call
// recorded in order.
class ItensFalsos : public IFormItensAtaque {
public:
    // Starts with a blank heading row, which LinhasATQ counts too, so the first attack added is
    // row 1.
    QList<QStringList> grade{QStringList(17)};
    QHash<QString, QStringList> calculos;
    // One log for all recorded calls, because the tests check their order across methods, such as
    // a row being selected before its calculation.
    QStringList chamadas;
    int carga = 0;

    void linha(const QString &nome, const QString &mao, const QString &resumo, const QString &nota = {},
               const QString &improvisada = {})
    {
        QStringList l(17);
        l[ColAtaque::Nome] = nome;
        l[ColAtaque::Mao] = mao;
        l[ColAtaque::Resumo] = resumo;
        l[ColAtaque::Nota] = nota;
        l[ColAtaque::Improvisada] = improvisada;
        grade << l;
    }
    // An attack without a prepared text gives an empty list but is still logged. That is how the
    // ranged touch, which has no text here, can be checked.
    QStringList CalculaATQ(const QString &ataque) override
    {
        chamadas << "CalculaATQ " + ataque;
        return calculos.value(ataque);
    }
    int LinhasATQ() const override { return int(grade.size()); }
    // A row or column outside the grid reads as an empty string.
    QString CelulaATQ(int c, int r) const override { return grade.value(r).value(c); }
    void SelecionaATQ(int r) override { chamadas << QString("Seleciona %1").arg(r); }
    // Joins all four values even when empty, so missing settings stay visible: "Grande" alone is
    // logged as "Grande;;;".
    void SetImprovisada(const QString &t, const QString &tp, const QString &q, const QString &d) override
    {
        chamadas << "Improvisada " + QStringList{t, tp, q, d}.join(';');
    }
    int PenalidadeCarga() const override { return carga; }
};

class ImagensFalsas : public IImagensFicha {
public:
    QStringList chamadas;
    void SetImagem(ImagemDano i, int largura, int indice) override
    {
        chamadas << QString("%1:%2:%3").arg(int(i)).arg(largura).arg(indice);
    }
};

// Builds one class row with the six columns the tests set and leaves the other cells empty.
// Numbers are passed as text, which also allows an empty level.
QStringList classeResumo(const QString &id, const QString &nv, const QString &tipo, const QString &nivelConj,
                         const QString &circulo, const QString &nome)
{
    QStringList l(ColResumoClasse::Colunas);
    l[ColResumoClasse::ID] = id;
    l[ColResumoClasse::NV] = nv;
    l[ColResumoClasse::TipoConj] = tipo;
    l[ColResumoClasse::NivelConj] = nivelConj;
    l[ColResumoClasse::Circulo] = circulo;
    l[ColResumoClasse::Nome] = nome;
    return l;
}

// Heading row of the class summary. Classes start at row 1, so it has to come first whenever
// niveisClasse is replaced.
const QStringList cabecalhoResumo{"ID", "NV", "NV CONJ.", "", "", "Classe", "", "", ""};

class Manobras_ : public PersonagemRegras_ {
protected:
    TServicosAtivos servicos;
    EdicoesNiveis niveisForm;
    ItensFalsos itens;
    ImagensFalsas imagens;
    QString resumo;

    void SetUp() override
    {
        PersonagemRegras_::SetUp();
        // The nulls and flags matter. SEM_GRAD 1 marks skills that need ranks to be printed.
        // PENARD is the factor on the armour penalty, null meaning none. A synergy with CONDICAO
        // yields text instead of a bonus. Class 40 has no casting ability, and a null MD column is
        // a circle the class does not cast.
        sql(R"(
insert into pericias (ID, PERICIA, ATRIBUTO, SEM_GRAD, PENARD) values
  (1, 'Abrir Fechaduras', 'DESTREZA', 1, null), (5, 'Cavalgar', 'DESTREZA', 0, 1),
  (7, 'Blefar', 'CARISMA', 0, null), (8, 'Observar', 'SABEDORIA', 0, null),
  (10, 'Conhecimento (Arcano)', 'INTELIGENCIA', 1, null), (14, 'Conhecimento (História)', 'INTELIGENCIA', 1, null),
  (21, 'Conhecimento (Religião)', 'INTELIGENCIA', 1, null), (29, 'Esconder-se', 'DESTREZA', 0, 1),
  (32, 'Natação', 'FORCA', 0, 2), (36, 'Sobrevivência', 'SABEDORIA', 0, null), (40, 'Estranha', 'OUTRA', 0, null);
insert into sinergias (ID, ID_PRC_GRAD, ID_PRC_SIN, CONDICAO) values
  (1, 7, 5, null), (2, 7, 8, 'Disfarces ao atuar'), (3, 32, 36, null);
insert into classe (ID, CLASSE, MOD_MAG_QTD) values
  (3, 'Clérigo', 'Sab'), (5, 'Mago', 'Int'), (8, 'Adepto', 'Int'), (11, 'Feiticeiro', 'Car'), (40, 'Sem Atributo', null),
  (383, 'Paladino', null), (39, 'Cavaleiro', null), (10, 'Druida Sombrio', null), (159, 'Sacerdote', null),
  (2, 'Bardo', 'Car');
insert into classe_niv (ID_CLA, NIVEL, MD0, MD1, MD2, MD3, MD4, MD5, MC0, MC1) values
  (5, 9, 4, 4, 3, 3, 2, 1, null, null), (3, 3, 4, 2, 1, null, null, null, null, null),
  (40, 4, 2, 1, null, null, null, null, null, null), (11, 4, 6, 4, null, null, null, null, 5, 0),
  (8, 1, 3, 1, null, null, null, null, null, null), (8, 2, 3, 1, null, null, null, null, null, null);
)");
        // The step reads the starting ability scores through this pointer, so a test can change
        // niveisForm at any time before roda.
        servicos.niveis = &niveisForm;
        TEstadoPersonagem &e = EstadoPersonagem();
        // Row 0 is the header; pericia() appends from row 1.
        e.pericias = {QStringList()};
        // Asks for a full run. With this flag off, the spell keys are not written.
        e.fichaAlterada = true;
        PersonagemRegras().niveisClasse = {cabecalhoResumo};
    }

    // One run of step 9; the summary it appended is kept in resumo.
    void roda(IFormItensAtaque *f = nullptr)
    {
        // Sheet and run object are new for each call, so whatever carries over between runs does
        // so through the global state and the sheet document.
        TFicha folha;
        TExecucaoAtivos run(servicos, folha);
        run.dono = QStringLiteral("PDJ_7");
        run.bba = PersonagemRegras().bba;
        TServicosManobras s;
        // With a null form the attack lines come out empty and the load penalty is taken from the
        // character state.
        s.itens = f;
        s.imagens = &imagens;
        Manobras::Calcular(run, s);
        resumo = run.resumo;
    }
    void beneficio(const QString &tipo, const QString &tp, int valor, const QString &origem = "TST_1")
    {
        // The owner must be the one roda puts in run.dono, or the effect would belong to another
        // character.
        Uteis::SetBEN(tipo, tp, "BF", "CUM", QString::number(valor), "P", origem, "PDJ_7", 0);
    }
    void pericia(const QString &id, const QString &nome, const QString &graduacoes, const QString &esp = {})
    {
        // The specialty is the last parameter but the third cell; ranks go in the fourth. Half
        // ranks are written with a comma, as in "5,5".
        EstadoPersonagem().pericias << QStringList{id, nome, esp, graduacoes};
    }
    QStringList total(const QString &id)
    {
        // Looks up by ID because the step sorts the totals by name. When one ID has several rows,
        // as with specialties, this returns just the first.
        for (const QStringList &l : EstadoPersonagem().totaisPericias)
            if (l.value(0) == id)
                return l;
        return {};
    }
    QString imp(const QString &chave) { return le("Imprimir", chave); }
};

}

TEST_F(Manobras_, ManoeuvresBySizeStabilityAndCasterCheck)
{
    // For size 4, grappling is 5 + 2 = 7, and tripping uses Strength alone, 2. Size 5 adds 4 to
    // both and size 3 takes 4 away. A dwarf, or a BIPEDE of Q or R, gains 4 against tripping and
    // bull rush: 2 + 4 = 6. Disarm and sunder share one value.
    struct Caso {
        int tamanho;
        const char *racial, *bipede;
        bool forma;
        const char *agarrar, *imobilizar, *atropelar, *encontrao, *desarme;
    } casos[] = {
        {4, "Humano", "B", false, "7", "+7", "2", "2", "7"},
        {5, "Humano", "B", false, "11", "+11", "6", "6", "11"},
        {4, "Anão", "B", false, "7", "+7", "6", "6", "7"},
        {4, "Humano", "Q", false, "7", "+7", "6", "6", "7"},
        {4, "Humano", "R", false, "7", "+7", "6", "6", "7"},
        // While in another body, the body's record counts, not the race's.
        {4, "Anão", "B", true, "7", "+7", "2", "2", "7"},
        {3, "Humano", "B", false, "3", "+3", "-2", "-2", "3"},
    };
    // The fraction is dropped before adding: 5.5 counts as 5.
    PersonagemRegras().bba = 5.5;
    PersonagemRegras().modificadores[0] = 2;
    for (const Caso &c : casos) {
        TPersonagemRegras &p = PersonagemRegras();
        p.tamanho = c.tamanho;
        QString registro = QString("<RACIAL>%1</RACIAL><BIPEDE>%2</BIPEDE>").arg(c.racial, c.bipede);
        p.registroRaca = c.forma ? QString("<RACIAL>Humano</RACIAL><BIPEDE>B</BIPEDE>") : registro;
        p.registroCorpoAlt = c.forma ? registro.replace("Anão", "Lobo") : QString();
        p.idCorpoAlt = c.forma ? 3 : 0;
        roda();
        const std::string nome = std::to_string(c.tamanho) + c.racial + c.bipede;
        EXPECT_EQ(imp("Agarrar"), c.agarrar) << nome;
        EXPECT_EQ(imp("Imobilizar"), c.imobilizar) << nome;
        EXPECT_EQ(imp("Atropelar"), c.atropelar) << nome;
        EXPECT_EQ(imp("Encontrão"), c.encontrao) << nome;
        EXPECT_EQ(imp("Desarme"), c.desarme) << nome;
        EXPECT_EQ(imp("Separar"), c.desarme) << nome;
    }
    // These are the values of the last row, size 3. The text signs every number, while the single
    // keys for grapple, trip, bull rush and disarm carry no plus.
    EXPECT_EQ(imp("ManobrasEspeciais"), "Agarrar/Agarrado: +3, Imobilizado: +3, Atropelado: -2, Encontrão: -2, "
                                        "Desarme: +3, Separar: +3");

    // Casters level 0: the effect sums alone, and no caster part in the text.
    PersonagemRegras().tamanho = 4;
    // The four effects act on different manoeuvres: the caster check, grapple and trip change,
    // while sunder is still +7 in the text at the end.
    beneficio("<AÇA>", "218", 2);
    beneficio("<AÇA>", "227", 1, "TST_2");
    beneficio("<AÇA>", "14", 3, "TST_3");
    beneficio("<AÇA>", "89", 1, "TST_4");
    roda();
    EXPECT_EQ(imp("TestConj"), "3");
    EXPECT_EQ(imp("Agarrar"), "10");
    EXPECT_EQ(imp("Atropelar"), "3");
    EXPECT_FALSE(imp("ManobrasEspeciais").contains("Conjurador"));
    // The higher caster level counts, not the sum: 6 + 3 from effects = 9.
    EstadoPersonagem().nivelDivino = 4;
    EstadoPersonagem().nivelArcano = 6;
    roda();
    EXPECT_EQ(imp("TestConj"), "9");
    EXPECT_TRUE(imp("ManobrasEspeciais").endsWith(", Separar: +7, Teste de Conjurador: +9"));
}

TEST_F(Manobras_, TurningByClassGroupAndReligionRanks)
{
    // The row for class 3 is entered twice on purpose; it must not double the level.
    sql("insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL) values (3, 1, 19), (383, 4, 19), (3, 1, 19);");
    PersonagemRegras().modificadores[5] = 1;
    // The damage bonus is the turning level plus Charisma, so the cleric has 5 + 1 = 6, and five
    // ranks in religion add 2 to the roll: 1 + 2 = 3. Class 383 at level 3 turns as level 2
    // although its row says NIVEL 4, and at level 1 it does not turn. Classes 39 and 10 together
    // reach level 2. Class 40 adds nothing to class 159.
    struct Caso {
        QList<QStringList> classes;
        const char *religiao;
        const char *expulsar;
    } casos[] = {
        {{classeResumo("3", "5", "D", "5", "3", "Clérigo")}, "5", "1d20+3 Dano: 2d6+6"},
        {{classeResumo("3", "5", "D", "5", "3", "Clérigo")}, "4", "1d20+1 Dano: 2d6+6"},
        // Half ranks never count as above 4.
        {{classeResumo("3", "5", "D", "5", "3", "Clérigo")}, "5,5", "1d20+1 Dano: 2d6+6"},
        {{classeResumo("383", "1", "", "", "", "Paladino")}, "", ""},
        {{classeResumo("383", "3", "", "", "", "Paladino")}, "", "1d20+1 Dano: 2d6+3"},
        {{classeResumo("39", "2", "", "", "", "Cavaleiro")}, "", ""},
        {{classeResumo("39", "3", "", "", "", "Cavaleiro"), classeResumo("10", "4", "", "", "", "Druida")},
         "",
         "1d20+1 Dano: 2d6+3"},
        {{classeResumo("159", "2", "", "", "", "Sacerdote"), classeResumo("40", "9", "", "", "", "Outra")},
         "",
         "1d20+1 Dano: 2d6+3"},
    };
    for (const Caso &c : casos) {
        PersonagemRegras().niveisClasse = QList<QStringList>{cabecalhoResumo} + c.classes;
        EstadoPersonagem().pericias = {QStringList()};
        // The step adds the turning quality to this list, so it is emptied for each case to make
        // the size check below meaningful.
        EstadoPersonagem().qualidadesEspeciais.clear();
        if (*c.religiao)
            pericia("21", "Conhecimento (Religião)", c.religiao);
        roda();
        EXPECT_EQ(imp("Expulsar"), c.expulsar) << c.classes.first().join(',').toStdString() << " " << c.religiao;
        // For an empty expectation the search text is just the label, so this also proves that the
        // label is left out.
        EXPECT_EQ(imp("ManobrasEspeciais").contains(", Expulsar: " + QString(c.expulsar)), *c.expulsar != 0);
        EXPECT_EQ(EstadoPersonagem().qualidadesEspeciais.size(), *c.expulsar ? 1 : 0);
    }
    // The turning quality is added once, kind "A", with 2d6 and the level as complement.
    const QStringList q = EstadoPersonagem().qualidadesEspeciais.value(0);
    // The damage counts the Charisma modifier too: a 5th-level cleric with Cha 8 deals 2d6+4,
    // the quality keeps the level.
    {
        // The roll becomes 1d20-1 and the damage 5 - 1 = 4, while the quality's complement stays
        // +5.
        PersonagemRegras().modificadores[5] = -1;
        PersonagemRegras().niveisClasse = QList<QStringList>{cabecalhoResumo, classeResumo("3", "5", "D", "5", "3", "Clérigo")};
        EstadoPersonagem().pericias = {QStringList()};
        EstadoPersonagem().qualidadesEspeciais.clear();
        roda();
        EXPECT_EQ(imp("Expulsar"), "1d20-1 Dano: 2d6+4");
        EXPECT_EQ(EstadoPersonagem().qualidadesEspeciais.value(0).value(3), "+5");
        // Puts back the modifier and classes of the last case, because the checks below expect its
        // level of 2.
        PersonagemRegras().modificadores[5] = 1;
        PersonagemRegras().niveisClasse = QList<QStringList>{cabecalhoResumo} + casos[std::size(casos) - 1].classes;
        EstadoPersonagem().qualidadesEspeciais.clear();
        roda();
    }
    EXPECT_EQ(q.mid(0, 4), (QStringList{"", "A", "Expulsar ou Fascinar Mortos-Vivos", "+2"}));
    EXPECT_EQ(q.value(ColQualidade::QtdDados), "2");
    EXPECT_EQ(q.value(ColQualidade::Dado), "d6");
    // Run again without clearing the list: the quality already present is recognised and not added
    // a second time.
    roda();
    EXPECT_EQ(EstadoPersonagem().qualidadesEspeciais.size(), 1);
    EXPECT_EQ(imp("AtaquesEspeciais"), "Expulsar ou Fascinar Mortos-Vivos(+2), ");

    // The religion synergy the base values stored counts once.
    PersonagemRegras().niveisClasse = {cabecalhoResumo, classeResumo("3", "5", "D", "5", "3", "Clérigo")};
    pericia("21", "Conhecimento (Religião)", "5");
    // The same +2 that five ranks give, already stored as an effect. The roll must be 1 + 2 = 3,
    // not 5.
    Uteis::SetBEN("<AÇA>", "22", "BF", "SIN", "2", "P", "SIN_21", "PDJ_7", 0);
    roda();
    EXPECT_EQ(imp("Expulsar"), "1d20+3 Dano: 2d6+6");

    // No turning class in the rules database: the key is left as it was.
    sql("delete from classe_niv_tal;");
    // Here the old text survives. In the loop above, where turning classes exist but the
    // character's level does not turn, the key is overwritten with an empty value.
    ficha("[Imprimir]\r\nExpulsar=antigo\r\n");
    roda();
    EXPECT_EQ(imp("Expulsar"), "antigo");
}

TEST_F(Manobras_, CriticalImmunityAndSpecialAttacks)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    // Immunity can come from the creature type, one entry of the subtype list, feat 1211 or 2461,
    // or a quality of that name. Plantas alone does not give it.
    struct Caso {
        const char *tipo, *subtipos, *talentos, *qualidade;
        bool imune;
    } casos[] = {
        {"Humanoide", "", "", "", false},     {"Morto-Vivo", "", "", "", true},
        {"Humanoide", "Fogo,Enxame", "", "", true}, {"Humanoide", "", "5,1211", "", true},
        {"Humanoide", "", "2461", "", true},  {"Humanoide", "", "", "Imunidade a Sucesso Decisivo", true},
        {"Plantas", "", "", "", false},
    };
    for (const Caso &c : casos) {
        e.tipoCriatura = c.tipo;
        e.subtiposCriatura = c.subtipos;
        e.PerAllTal = c.talentos;
        e.qualidadesEspeciais.clear();
        if (*c.qualidade)
            e.qualidadesEspeciais << QStringList{"9", "Q", c.qualidade, ""};
        // Starts from the opposite answer, so a run that left the flag untouched would fail in
        // both directions.
        e.imuneCritico = !c.imune;
        roda();
        EXPECT_EQ(e.imuneCritico, c.imune) << c.tipo << c.subtipos << c.talentos << c.qualidade;
    }
    // Kind "A" is listed and kind "Q" is not. The complement goes in brackets, and without one the
    // bare name is written.
    e.qualidadesEspeciais = {{"1", "A", "Sopro", "6d6"}, {"2", "Q", "Faro", ""}, {"3", "A", "Olhar", ""}};
    roda();
    EXPECT_EQ(imp("AtaquesEspeciais"), "Sopro(6d6), Olhar, ");
    // A casting circle puts "Magias" in front of the list.
    e.circuloDivino = 1;
    roda();
    EXPECT_EQ(imp("AtaquesEspeciais"), "Magias, Sopro(6d6), Olhar, ");
    // When a quality is already called Magias, the word is not added again and stays at that
    // quality's place.
    e.qualidadesEspeciais << QStringList{"4", "A", "Magias", ""};
    roda();
    EXPECT_EQ(imp("AtaquesEspeciais"), "Sopro(6d6), Olhar, Magias, ");
}

TEST_F(Manobras_, AttackLinesFromTheItemsForm)
{
    // The second cell becomes the closing bracket of the line: "Duas" gives "(Duas Mãos)" and
    // "Arremessar" is used as it is. "Outra" gives no bracket, so that line ends at its bar.
    itens.linha("Espada Longa", "Hábil D", "<AR1>Espada</AR1>  :x");
    itens.linha("Ataque Desarmado", "Inábill", "<AR2>Soco</AR2>", "Não letal");
    itens.linha("Arma Improvisada", "Duas", "<AR3>Cadeira</AR3>", "", "Médio/Contundente/1/1d6");
    itens.linha("Adaga", "Arremessar", "");
    itens.linha("Chicote", "Outra", "");
    // "Bônus Base de Ataque" and "Calculos do Dano" hold the same words as the wanted lines and
    // must not be taken for them. The plural "Ataques" is printed as "Acertos". The ATQ form also
    // drops the blank in "1d8+ 3".
    itens.calculos["Espada Longa"] = {"Bônus Base de Ataque: +5", "Ataque: +8", "Dano: 1d8+ 3",
                                      "Calculos do Dano: 1d8 + For", "Acerto Crítico: 19-20/x2"};
    itens.calculos["Ataque Desarmado"] = {"Ataques: +8/+3", "Dano: 1d3+ 3"};
    itens.calculos["Arma Improvisada"] = {"Ataque: +4"};
    // Leftovers of a longer attack list. Lines beyond the present rows have to be emptied, or old
    // attacks would stay on the sheet.
    ficha("[Imprimir]\r\nAtaque9=velho\r\nATQ9=velho\r\n");
    roda(&itens);

    EXPECT_EQ(imp("Ataque1"), "Espada Longa|Acerto: +8 | Dano: 1d8+ 3 | Crítico: 19-20/x2 | (Mão Hábil)");
    EXPECT_EQ(imp("ATQ1"), "<ATQ>Espada Longa</ATQ><DSC> +8(Dano: 1d8+3 [ 19-20/x2])(Mão Hábil)</DSC>");
    EXPECT_EQ(imp("Ataque2"), "Ataque Desarmado|Acertos: +8/+3 | Dano: 1d3+ 3 | (Mão Inábill) Não letal");
    EXPECT_EQ(imp("Ataque3"), "Arma Improvisada|Acerto: +4 | (Duas Mãos)");
    EXPECT_EQ(imp("Ataque4"), "Adaga|(Arremessar)");
    EXPECT_EQ(imp("Ataque5"), "Chicote|");
    EXPECT_EQ(imp("ATQ5"), "<ATQ>Chicote</ATQ><DSC></DSC>");
    EXPECT_EQ(imp("Ataque9"), "");
    EXPECT_EQ(imp("ATQ9"), "");
    EXPECT_EQ(imagens.chamadas, QStringList{"2:0:0"});
    // The ranged touch first; the improvised weapon's controls after its row's calculation.
    EXPECT_EQ(itens.chamadas.mid(0, 8),
              (QStringList{"CalculaATQ Toque à Distância", "Seleciona 1", "CalculaATQ Espada Longa", "Seleciona 2",
                           "CalculaATQ Ataque Desarmado", "Seleciona 3", "CalculaATQ Arma Improvisada",
                           "Improvisada Médio;Contundente;1;1d6"}));
    // The summary strings follow each other without separators, blanks around ":x" are removed,
    // and rows with an empty summary add nothing. With no skills the PRC part holds its opening
    // bracket alone.
    EXPECT_TRUE(resumo.startsWith("<ATQ><AR1>Espada</AR1>:x<AR2>Soco</AR2><AR3>Cadeira</AR3></ATQ><PRC>]"))
        << resumo.toStdString();

    // Unarmed attacks switched off: that row is left empty; an improvised weapon with
    // fewer settings leaves the rest empty.
    EstadoBeneficios().origensAtivas = "AÇA_210,";
    itens.grade[3][ColAtaque::Improvisada] = "Grande";
    // The log grows across runs, so it is emptied before checking that the unarmed attack is no
    // longer calculated.
    itens.chamadas.clear();
    roda(&itens);
    // The skipped row keeps its number: the improvised weapon stays in Ataque3 instead of moving
    // up.
    EXPECT_EQ(imp("Ataque2"), "");
    EXPECT_EQ(imp("ATQ2"), "");
    EXPECT_EQ(imp("Ataque3"), "Arma Improvisada|Acerto: +4 | (Duas Mãos)");
    EXPECT_FALSE(itens.chamadas.contains("CalculaATQ Ataque Desarmado"));
    EXPECT_TRUE(itens.chamadas.contains("Improvisada Grande;;;"));
    EXPECT_TRUE(resumo.startsWith("<ATQ><AR1>Espada</AR1>:x<AR3>Cadeira</AR3></ATQ>"));

    // Without the items form: every line empty.
    roda();
    EXPECT_EQ(imp("Ataque1"), "");
    EXPECT_TRUE(resumo.startsWith("<ATQ></ATQ><PRC>]"));
}

TEST_F(Manobras_, SkillTotalsAbilitiesAndTrainedOnlySkills)
{
    // Ability order is Strength, Dexterity, Constitution, Intelligence, Wisdom, Charisma. The
    // later swap checks depend on Wisdom 4 being above Intelligence 1.
    PersonagemRegras().modificadores = {2, 3, 1, 1, 4, -1};
    PersonagemRegras().tamanho = 5;
    // Lowers the ability modifiers used for skills by one: Wisdom 4 counts as 3 and Intelligence 1
    // as 0.
    EstadoPersonagem().deslocamentoNegativo = -1;
    pericia("8", "Observar", "2");
    pericia("1", "Abrir Fechaduras", "0");
    pericia("10", "Conhecimento (Arcano)", "3");
    pericia("29", "Esconder-se", "1");
    pericia("40", "Estranha", "1");
    pericia("36", "Sobrevivência", "2");
    // Two blank rows between real skills. They are left out of the printed list and the summary
    // but still take up rows in the totals.
    pericia("", "", "");
    pericia("", "", "");
    beneficio("<PRC>", "8", 2);
    roda();
    // The total printed below is 2 ranks + 3 ability + 2 effect = 7. The eighth cell is for
    // synergy and stays empty without one.
    EXPECT_EQ(total("8"), (QStringList{"8", "Observar", "", "2", "Sab", "3", "2", "", "0"}));
    EXPECT_EQ(total("10").mid(4, 2), (QStringList{"Int", "0"}));
    // Large: the size's hiding modifier.
    EXPECT_EQ(total("29").value(6), "-4");
    // An ability the rules do not name leaves the cells as they were.
    EXPECT_EQ(total("40").mid(4, 2), (QStringList{"", ""}));
    // Skill 1 has no ranks and needs training, so it is missing here, while the summary checked
    // next still carries it as 1:2. Hiding is 1 + 2 - 4 = -1.
    EXPECT_EQ(imp("Perícias"), "Conhecimento (Arcano) +3, Esconder-se -1, Estranha +1, Observar +7, Sobrevivência +5, ");
    EXPECT_EQ(resumo.mid(resumo.indexOf("<PRC>")),
              "<PRC>]1:2]10:3]29:-1]40:1]8:7]36:5]</PRC><RM></RM><TEN>Neutro/Neutro</TEN>");
    // Sorted by name; row 0 left empty.
    EXPECT_EQ(EstadoPersonagem().totaisPericias.value(0), QStringList(ColTotalPericia::Colunas));
    // The two blank names sort first and take rows 1 and 2, which puts the first named skill in
    // row 3.
    EXPECT_EQ(EstadoPersonagem().totaisPericias.value(3).value(1), "Abrir Fechaduras");
    // Rows the sort moved are written afresh: no skill is counted twice.
    roda();
    EXPECT_EQ(imp("Perícias"), "Conhecimento (Arcano) +3, Esconder-se -1, Estranha +1, Observar +7, Sobrevivência +5, ");

    // Trained-only skill without ranks is shown with feat 197.
    EstadoPersonagem().PerAllTal = "197";
    roda();
    // No ranks, Dexterity 3 less 1: +2.
    EXPECT_TRUE(imp("Perícias").startsWith("Abrir Fechaduras +2, "));

    // Feats that swap the ability when the other modifier is higher.
    EstadoPersonagem().PerAllTal = "2565,691";
    roda();
    EXPECT_EQ(total("10").value(4), "Sab");
    EXPECT_EQ(total("8").value(4), "Sab");
    // Intelligence is now the higher of the two. The knowledge skill returns to it and
    // Sobrevivência changes over, while Observar keeps Wisdom because these feats do not affect
    // it.
    PersonagemRegras().modificadores = {2, 3, 1, 5, 4, -1};
    roda();
    EXPECT_EQ(total("10").value(4), "Int");
    EXPECT_EQ(total("36").value(4), "Int");
    EXPECT_EQ(total("8").value(4), "Sab");
}

TEST_F(Manobras_, ASpecialtysBonusReachesOnlyThatSpecialtysRow)
{
    // Three rows share ID 38 and differ by specialty alone, so the specialty has to take part in
    // matching effects.
    sql("insert into pericias (ID, PERICIA, ATRIBUTO, SEM_GRAD, SUBTIPO) values (38, 'Ofícios', 'INTELIGENCIA', 0, 1)");
    pericia("38", "Ofícios", "1", "Alquimia");
    pericia("38", "Ofícios", "1", "Armaria");
    pericia("38", "Ofícios", "1", "");
    beneficio("<PRC>", "38", 1);
    // Capitals, an accent and a trailing blank differ from the row's "Alquimia", and the tag must
    // match all the same. That row gets 1 + 2 = 3; the others keep the general 1.
    beneficio(Uteis::SkillSpecialtyTag("ALQUÍMIA "), "38", 2);
    roda();
    // Collected by hand because total() would stop at the first row with this ID, then sorted so
    // that the check does not depend on row order.
    QStringList beneficios;
    for (const QStringList &l : EstadoPersonagem().totaisPericias)
        if (l.value(0) == "38")
            beneficios << l.value(2) + "=" + l.value(6);
    beneficios.sort();
    EXPECT_EQ(beneficios, (QStringList{"=1", "Alquimia=3", "Armaria=1"}));
}

TEST_F(Manobras_, ArmourShieldAndLoadPenalties)
{
    // Armour 3, shield 1 and the effect's 1 make 5. Cavalgar takes it once, -5. Natação takes it
    // twice and the load once: 2 * 5 + 6 = 16.
    EstadoPersonagem().penalidadeArmadura = 3;
    EstadoPersonagem().penalidadeEscudo = 1;
    beneficio("<PEN>", "1", 1);
    itens.carga = 6;
    pericia("32", "Natação", "0");
    pericia("5", "Cavalgar", "0");
    pericia("7", "Blefar", "0");
    // Origin 207 removes the armour part, 208 the shield and 209 the load. With 207 alone Natação
    // is 2 * (1 + 1) + 6 = 10. With 207 and 208 together the effect's 1 goes as well, which leaves
    // Cavalgar at 0.
    struct Caso {
        const char *origens;
        const char *natacao, *cavalgar;
    } casos[] = {
        {"", "-16", "-5"},
        {"AÇA_207,", "-10", "-2"},
        {"AÇA_208,", "-14", "-4"},
        {"AÇA_207,AÇA_208,", "-6", "0"},
        {"AÇA_209,", "-10", "-5"},
        {"AÇA_207,AÇA_209,", "-4", "-2"},
        {"AÇA_208,AÇA_209,", "-8", "-4"},
        {"AÇA_207,AÇA_208,AÇA_209,", "0", "0"},
    };
    for (const Caso &c : casos) {
        EstadoBeneficios().origensAtivas = c.origens;
        roda(&itens);
        EXPECT_EQ(total("32").value(6), c.natacao) << c.origens;
        EXPECT_EQ(total("5").value(6), c.cavalgar) << c.origens;
        // PENARD is null for this skill, so no penalty reaches it.
        EXPECT_EQ(total("7").value(6), "0") << c.origens;
    }
    // Without the items form the state's load penalty counts.
    EstadoBeneficios().origensAtivas.clear();
    EstadoPersonagem().penalidadeCarga = 3;
    roda();
    // Twice 5 for armour, shield and effect, plus the state's load of 3.
    EXPECT_EQ(total("32").value(6), "-13");
}

TEST_F(Manobras_, SynergiesAreAddedOnceAndStayWithTheirSkill)
{
    // The special school adds its own sentence to the synergy text.
    ficha("[Persona]\r\nEscolaEspecial=Evocação\r\n");
    // Five ranks pass two synergies: an unconditional +2 to Cavalgar, and one to Observar with a
    // condition, which goes to the text and not into a total.
    pericia("7", "Blefar", "5");
    pericia("5", "Cavalgar", "2");
    pericia("32", "Natação", "5,5");
    pericia("36", "Sobrevivência", "1");
    roda();
    EXPECT_EQ(total("5").value(7), "2");
    // Half ranks never count as above 4.
    EXPECT_EQ(total("36").value(7), "");
    // The half rank is dropped from the total as well.
    EXPECT_EQ(total("32").value(3), "5");
    EXPECT_EQ(imp("Sinergias"), "+ 2 Para Identificar Magias da escola Evocação, Disfarces ao atuar, ");
    EXPECT_FALSE(EstadoPersonagem().sinergiaPendente);
    // Cavalgar's 2 ranks plus the synergy's 2.
    EXPECT_TRUE(resumo.contains("]5:4]"));

    // A second run adds nothing more, and the bonus follows its skill after the sort.
    EstadoPersonagem().fichaAlterada = false;
    // A light run, since the flag was just switched off. The bonus and the text of the full run
    // must survive it.
    roda();
    EXPECT_EQ(total("5").value(7), "2");
    // Sorting has moved the rows, so a bonus kept by position would turn up on another skill, such
    // as this one.
    EXPECT_EQ(total("7").value(7), "");
    EXPECT_TRUE(resumo.contains("]5:4]"));
    EXPECT_EQ(imp("Sinergias"), "+ 2 Para Identificar Magias da escola Evocação, Disfarces ao atuar, ");

    // A later full run writes the conditions the pass found again; the familiar's gift to
    // an arcane caster follows them.
    EstadoPersonagem().fichaAlterada = true;
    EstadoPersonagem().nivelArcano = 1;
    // This loads a new sheet without EscolaEspecial, so the school's sentence is missing from the
    // text expected below.
    ficha("[Imprimir]\r\nFamiliar=<ID>510</ID><NOME>Coruja</NOME>\r\n");
    roda();
    EXPECT_EQ(imp("Sinergias"), "Disfarces ao atuar, +3 de Observar na penumbra, ");
}

TEST_F(Manobras_, LoreBonus)
{
    PersonagemRegras().modificadores[3] = 2;
    PersonagemRegras().niveisClasse = {cabecalhoResumo, classeResumo("2", "5", "A", "5", "2", "Bardo"),
                                       classeResumo("5", "3", "A", "3", "2", "Mago")};
    // A stale value that the run has to replace: Intelligence 2 + five levels of class 2 = 7. The
    // levels of class 5 add nothing.
    EstadoPersonagem().bonusConhecimento = 99;
    roda();
    EXPECT_EQ(EstadoPersonagem().bonusConhecimento, 7);
    pericia("14", "Conhecimento (História)", "5");
    EstadoPersonagem().PerAllTal = "129";
    roda();
    EXPECT_EQ(EstadoPersonagem().bonusConhecimento, 13);
    // Half ranks lose the 2 that five full ranks gave: 13 becomes 11.
    EstadoPersonagem().pericias[1][3] = "5,5";
    roda();
    EXPECT_EQ(EstadoPersonagem().bonusConhecimento, 11);
}

TEST_F(Manobras_, SpellResistanceAndLoadKey)
{
    EstadoPersonagem().textoCarga = "Leve: 10,00Kg";
    // Both parts of the alignment go into the summary as they are. Left unset, they come out as
    // Neutro/Neutro in the skill totals test.
    EstadoPersonagem().tendenciaLei = "Leal";
    EstadoPersonagem().tendenciaMoral = "Bom";
    beneficio("<RM>", "1", 15);
    roda();
    EXPECT_EQ(imp("RM"), "15");
    EXPECT_EQ(EstadoPersonagem().resistenciaMagia, 15);
    EXPECT_TRUE(resumo.endsWith("<RM>15</RM><TEN>Leal/Bom</TEN>"));
    EXPECT_EQ(imp("Cargas"), "Carga Atual: Leve: 10,00Kg");
    EstadoBeneficios().origensAtivas = "AÇA_313";
    // The stored effect of 15 is still there, but the active origin suppresses it. The key and the
    // summary become empty rather than 0, while the number in the state is 0.
    roda();
    EXPECT_EQ(imp("RM"), "");
    EXPECT_EQ(EstadoPersonagem().resistenciaMagia, 0);
    EXPECT_TRUE(resumo.endsWith("<RM></RM><TEN>Leal/Bom</TEN>"));
}

TEST_F(Manobras_, SpellsKnownAndPerDay)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.circuloArcano = 5;
    e.circuloDivino = 2;
    struct Caso {
        std::array<int, 6> mods;
        QList<QStringList> classes;
        // Each text is the class name and ten cells for circles 0 to 9. A blank is a circle the
        // class does not have, T means all spells known, and 0 is a circle the class has but the
        // key score does not reach.
        QStringList con, dia;
        // High by default and set apart from the modifiers, so a case can test bonus spells
        // without the score limit interfering. The last case lowers the scores to test that limit.
        std::array<int, 6> pontos{18, 18, 18, 18, 18, 18}; // reaching circle 8
    } casos[] = {
        // Modifier 0: no bonus spells; a divine caster knows every spell it can cast.
        {{0, 0, 0, 0, 0, 0},
         {classeResumo("5", "9", "A", "9", "5", "Mago"), classeResumo("3", "3", "D", "3", "2", "Clérigo")},
         {"Mago| | | | | | | | | | |", "Clérigo|T|T|T| | | | | | | |"},
         {"Mago|4|4|3|3|2|1| | | | |", "Clérigo|4|2|1| | | | | | | |"}},
        // Modifier -1: bonus spells are never negative.
        {{0, 0, 0, -1, 3, 0},
         {classeResumo("5", "9", "A", "9", "5", "Mago"), classeResumo("3", "3", "D", "3", "2", "Clérigo")},
         {"Mago| | | | | | | | | | |", "Clérigo|T|T|T| | | | | | | |"},
         {"Mago|4|4|3|3|2|1| | | | |", "Clérigo|4|3|2| | | | | | | |"}},
        // Int +5: 2, 1, 1, 1, 1 extra at circles 1 to 5; a class without a casting ability
        // after it gets none.
        {{0, 0, 0, 5, 0, 0},
         {classeResumo("5", "9", "A", "9", "5", "Mago"), classeResumo("40", "4", "A", "4", "1", "Sem Atributo")},
         {"Mago| | | | | | | | | | |", "Sem Atributo| | | | | | | | | | |"},
         {"Mago|4|6|4|4|3|2| | | | |", "Sem Atributo|2|1| | | | | | | | |"}},
        // Known spells from MC: the count itself, or the bonus less the stored value.
        {{0, 0, 0, 0, 0, 4},
         {classeResumo("11", "4", "A", "4", "1", "Feiticeiro")},
         {"Feiticeiro|5|1| | | | | | | | |"},
         {"Feiticeiro|6|5| | | | | | | | |"}},
        // A key score below 10 + the circle casts nothing of it, as on the spells page:
        // Int 12 reaches circle 2, Wis 11 circle 1.
        {{0, 0, 0, 1, 0, 0},
         {classeResumo("5", "9", "A", "9", "5", "Mago"), classeResumo("3", "3", "D", "3", "2", "Clérigo")},
         {"Mago| | | | | | | | | | |", "Clérigo|T|T|0| | | | | | | |"},
         {"Mago|4|5|3|0|0|0| | | | |", "Clérigo|4|2|0| | | | | | | |"},
         {10, 10, 10, 12, 11, 10}},
    };
    for (const Caso &c : casos) {
        PersonagemRegras().modificadores = c.mods;
        PersonagemRegras().atributos = c.pontos;
        PersonagemRegras().niveisClasse = QList<QStringList>{cabecalhoResumo} + c.classes;
        // Loads an empty sheet so that keys left by the previous case cannot satisfy the checks.
        ficha(QString());
        roda();
        for (int i = 0; i < c.con.size(); ++i) {
            EXPECT_EQ(le("Magias", QString("Con_%1").arg(i + 1)), c.con[i]) << c.classes[i].join(',').toStdString();
            EXPECT_EQ(le("Magias", QString("Dia_%1").arg(i + 1)), c.dia[i]) << c.classes[i].join(',').toStdString();
        }
        // There is one key for each class and none after the last.
        EXPECT_EQ(le("Magias", QString("Con_%1").arg(c.con.size() + 1)), "");
    }

    // A light run or a character without circles writes nothing.
    ficha(QString());
    e.fichaAlterada = false;
    roda();
    EXPECT_EQ(le("Magias", "Con_1"), "");
    e.fichaAlterada = true;
    e.circuloArcano = e.circuloDivino = 0;
    roda();
    EXPECT_EQ(le("Magias", "Con_1"), "");
}

// The spells page's per-day row is the sheet's Dia_ row for the same character.
TEST_F(Manobras_, SpellsPagePerDayEqualsTheSheets)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.circuloArcano = 5;
    e.circuloDivino = 2;
    // Scores that reach every circle the classes cast, and scores that do not (neither
    // gives a slot of a circle the score does not reach).
    for (const auto &[inteligencia, sabedoria] :
         {std::pair{20, 12}, std::pair{15, 17}, std::pair{16, 13}, std::pair{12, 11}, std::pair{9, 10}}) {
        // Modifiers are derived from the same scores, because the two calculations being compared
        // take them from different places.
        PersonagemRegras().modificadores = {0, 0, 0, Uteis::AbilityModifier(inteligencia), Uteis::AbilityModifier(sabedoria), 0};
        PersonagemRegras().atributos = {10, 10, 10, inteligencia, sabedoria, 10};
        PersonagemRegras().niveisClasse = {cabecalhoResumo, classeResumo("5", "9", "A", "9", "5", "Mago"),
                                           classeResumo("3", "3", "D", "3", "2", "Clérigo")};
        ficha(QString());
        roda();
        // Just the classes and the two casting scores are filled in; the other fields keep their
        // defaults.
        Magias::TPersonagemSlots p;
        p.classes = PersonagemRegras().niveisClasse;
        p.atributos[3] = inteligencia;
        p.atributos[4] = sabedoria;
        // Starts at 1 to pass the heading row, which also matches the numbering of the Dia_ keys.
        for (int i = 1; i <= 2; ++i) {
            const qint64 id = p.classes[i][ColResumoClasse::ID].toLongLong();
            const auto reg = Magias::LeClasse(id);
            // Stops here when the class is not found, since the next statement dereferences the
            // result.
            ASSERT_TRUE(reg);
            const Magias::TEntradaSlots en = Magias::EntradaSlots(p, id, *reg, std::nullopt);
            const Magias::TSlots s = Magias::CalculaSlots(en, Magias::LeClasseNiv(id, en.nivel));
            // Repeats the sheet's format: name, then each circle closed by a bar, with a blank for
            // a circle without slots.
            QString dia = p.classes[i][ColResumoClasse::Nome] + '|';
            for (const QString &d : s.diarias)
                dia += (d.isEmpty() ? QString(" ") : d) + '|';
            EXPECT_EQ(dia, le("Magias", QString("Dia_%1").arg(i))) << inteligencia << "/" << sabedoria;
        }
    }
}

TEST_F(Manobras_, FirstCircleOfClass8AndAnEmptyClassLevel)
{
    EstadoPersonagem().circuloArcano = 1;
    // The known count is 3 + the starting modifier + 2 for each level after the first: 16 at level
    // 2 gives 3 + 3 + 2 = 8, and 9 at level 1 gives 3 - 1 = 2. A score that is not a number counts
    // as modifier 0, so "x" at level 2 gives 5. An empty level counts as level 1 here but has no
    // daily slots.
    struct Caso {
        const char *nivel, *inteligencia, *con, *dia;
    } casos[] = {
        {"1", "16", "Adepto|T|6| | | | | | | | |", "Adepto|3|2| | | | | | | | |"},
        {"2", "16", "Adepto|T|8| | | | | | | | |", "Adepto|3|2| | | | | | | | |"},
        {"1", "9", "Adepto|T|2| | | | | | | | |", "Adepto|3|1| | | | | | | | |"},
        {"2", "x", "Adepto|T|5| | | | | | | | |", "Adepto|3|1| | | | | | | | |"},
        // A class level stored empty: no row of the level table, and the run goes on.
        {"", "16", "Adepto|T|6| | | | | | | | |", "Adepto| | | | | | | | | | |"},
    };
    for (const Caso &c : casos) {
        PersonagemRegras().niveisClasse = {cabecalhoResumo, classeResumo("8", c.nivel, "A", "1", "1", "Adepto")};
        PersonagemRegras().atributos[3] = 16; // today's score reaches circle 1; the count reads the starting one
        niveisForm.iniciais[3] = c.inteligencia;
        // The daily slots use the present modifier, so it is set to follow each case, with "x"
        // taken as 10. Score 16 adds one slot to the table's 1, giving 2.
        PersonagemRegras().modificadores[3] = Uteis::AbilityModifier(c.inteligencia == QString("x") ? 10 : QString(c.inteligencia).toInt());
        roda();
        EXPECT_EQ(le("Magias", "Con_1"), c.con) << c.nivel << " " << c.inteligencia;
        EXPECT_EQ(le("Magias", "Dia_1"), c.dia) << c.nivel << " " << c.inteligencia;
        EXPECT_EQ(imp("RM"), "");
    }
}

TEST_F(Manobras_, InstalledAsTheRecalculationsNinthStep)
{
    // The hook is global and shared with other tests, so the earlier one is kept and put back at
    // the end.
    auto antes = CalculoAtivos::GanchoPasso9();
    Manobras::Instala();
    ASSERT_TRUE(CalculoAtivos::GanchoPasso9());
    TFicha f;
    TExecucaoAtivos run(servicos, f);
    run.bba = 3;
    // Called through the hook with no items form given, so the attack part of the summary is
    // empty. Grapple is the base attack of 3 with nothing added.
    CalculoAtivos::GanchoPasso9()(run);
    EXPECT_EQ(imp("Agarrar"), "3");
    EXPECT_TRUE(run.resumo.startsWith("<ATQ></ATQ><PRC>]</PRC><RM></RM>"));
    CalculoAtivos::GanchoPasso9() = antes;
}

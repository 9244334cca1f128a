// Base values on a scratch rules database: progression under the three fraction rules,
// printed and racial saves, hit dice, status line, penalties, taint, power points, caster
// levels, familiars, synergies, and that a second run changes nothing.
#include "CalculoBase.h"

#include "EdicoesNiveis.h"
#include "PersonagemRegras.h"

#include "Beneficios.h"
#include "Tags.h"
#include "Texto.h"

#include <QMap>
#include <tuple>

namespace {

// The server rows the step reads and the writes it makes.
struct ServidorFalsoBase {
    // The key must equal the worn item's name in the sheet's "Espaco" section, because the step
    // asks for the row by that name.
    QMap<QString, QString> itens; // ITEM value -> record text of its campanha.itens row
    // Conditions are logged even when no row matches, so a test can check the exact query text
    // apart from its answer.
    QStringList condicoes;
    QStringList gravacoes; // "tabela|id|campo|valor"

    TServicosCalculo servicos()
    {
        TServicosCalculo s;
        // The lambda keeps a pointer to this object, so the fake has to outlive the services it
        // hands out. As a fixture member it does, while roda() builds the services anew for each
        // run.
        s.SelectRows = [this](const QString &banco, const QString &tabela, const QString &, const QString &cond) {
            condicoes << banco + "." + tabela + " " + cond;
            // Only the full condition text for character 07 finds a row. With vID_PER set to "7"
            // the step has to write the id as 07, and a query worded in any other way gets an
            // empty string, which reads as no such item.
            for (auto it = itens.cbegin(); it != itens.cend(); ++it)
                if (cond == "ID_PER = 07 and ITEM = " + Uteis::QuotedStr(it.key()))
                    return it.value();
            return QString();
        };
        s.ServerSave = [this](const QString &, const QString &tabela, const QString &id, const QString &campo,
                              const QString &valor) {
            // The database name is dropped and the write is only logged. Stored rows stay as they
            // are, so a second run sees a saved value only if the step itself updated its state.
            gravacoes << tabela + "|" + id + "|" + campo + "|" + valor;
            return 1;
        };
        return s;
    }
};

// Stands in for the levels form. Its level text is fixed at "5" whatever levels a test sets up,
// which is why status lines below start with "NEP: 5" even for a character with one or three
// levels.
struct NiveisFalsoBase : EdicoesNiveis {
    QString nep = QStringLiteral("5");
    // Gains one entry per call, so comparing the whole list also checks how many times a run
    // switched the penalty notice.
    QList<bool> infPen;
    // Six scores of 10 have a modifier of 0, so expected values hold no ability share unless a
    // test changes a score.
    NiveisFalsoBase() { iniciais = QStringList(6, QStringLiteral("10")); }
    QString NEP() const override { return nep; }
    void MostraInfPen(bool m) override { infPen << m; }
};

// Logs each action as "type|id|text". The list grows over the runs of a test, which lets two runs
// be told from one.
struct AcoesFalsasBase : IFormAcoes {
    QStringList chamadas;
    void SetaAcao(const QString &t, const QString &id, const QString &x) override { chamadas << t + "|" + id + "|" + x; }
};

// Keeps only the last pair given for each image. Reading an image that was not set through
// operator[] also yields 0, 0.
struct ImagensFalsasBase : IImagensFicha {
    QMap<ImagemDano, std::pair<int, int>> estado;
    void SetImagem(ImagemDano i, int l, int n) override { estado[i] = {l, n}; }
};

// Builds one record in the tagged form that server rows and race or template records share:
// {{"RACIAL", "Halfling"}} becomes <Reg_0001><RACIAL>Halfling</RACIAL></Reg_0001>. Values go in
// unescaped, so they must not hold a closing tag of their own field.
QString RegistroBase(const QList<std::pair<QString, QString>> &campos)
{
    QString l;
    for (const auto &[k, v] : campos)
        l += "<" + k + ">" + v + "</" + k + ">";
    return "<Reg_0001>" + l + "</Reg_0001>";
}

// Fixture for one run of the step over fakes. The fakes are members, so logs, images and form
// texts last from run to run within a test, and tests with several cases must reset whatever would
// leak from one case to the next.
class CalculoBase_ : public PersonagemRegras_ {
protected:
    ServidorFalsoBase servidor;
    NiveisFalsoBase formNiveis;
    AcoesFalsasBase acoes;
    ImagensFalsasBase imagens;

    void SetUp() override
    {
        PersonagemRegras_::SetUp();
        // The ABREV texts double as column names of the benefits table, which coluna() reads
        // later. Hit dice appear both as 'd10' and as plain '4', so both spellings are exercised.
        // Only the classes and levels used below have rows: class 50 has its power points for
        // level 5 alone.
        sql(R"(
insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values
  (2,'Melhoria de Escudo','ESM','1','0','0'), (3,'Armadura','ARD','1','0','0'),
  (19,'Escudo','ESC','1','0','0'), (26,'Melhoria','MEL','1','0','0');
insert into classe (ID, CLASSE, DV, BBA, FORT, REFL, VONT, MAG_TIPO, MOD_MAG_CD, ARM_SIM, ARM_COM, ARM_LEV, ARM_MED, ESCUDOS) values
  (1, 'Guerreiro', 'd10', 20, '12', '8', '8', null, null, 'sim', 'sim', 'sim', 'sim', 'sim'),
  (3, 'Ladino', '6', 15, '8', '12', '8', null, null, 'sim', 'uma', 'sim', null, null),
  (4, 'Bárbaro', '12', 20, '12', '8', '8', null, null, 'sim', 'sim', 'sim', 'sim', 'sim'),
  (5, 'Mago', '4', 10, '8', '8', '12', 'Arcanas', 'Int', 'uma', null, null, null, null),
  (2, 'Bardo', '6', 15, '8', '12', '12', 'Arcanas', 'Car', 'sim', null, 'sim', null, null),
  (21, 'Mago de Batalha', '6', 15, '8', '8', '12', 'Arcanas', 'Car', 'sim', null, 'sim', null, null),
  (50, 'Psion', '4', 10, '8', '8', '12', 'Psiônica', 'Int', 'sim', null, null, null, null),
  (327, 'Teurgo', '4', 10, '8', '8', '12', null, null, null, null, null, null, null);
insert into classe_niv (ID_CLA, NIVEL, MD0, MD1, MD2, PODER) values
  (5, 1, 3, 1, null, null), (5, 3, 4, 2, 1, null), (5, 4, 4, 3, 2, null), (50, 5, null, null, null, 9);
)");
        // This id gives both the owner key PDJ_7 of the benefit rows and the 07 in the item
        // queries, so the helpers below and the fake server depend on it.
        Sessao().vID_PER = QStringLiteral("7");
        EstadoPersonagem().nomeRaca = QStringLiteral("Humano");
        EstadoPersonagem().idRaca = QStringLiteral("2");
    }

    // Runs the step once on the state as the test left it and clears nothing first, so calling it
    // twice in a row checks that results do not pile up.
    void roda()
    {
        TServicosCalculo s = servidor.servicos();
        s.niveis = &formNiveis;
        s.acoes = &acoes;
        s.imagens = &imagens;
        CalculoBase::Calcular(s);
    }

    // Level rows with class name and hit points, each taken in order.
    void classes(const QList<std::pair<QString, int>> &lista)
    {
        // Numbers the levels within each class, in list order: {{"1", 2}, {"3", 1}} gives ("1",
        // 1), ("1", 2), ("3", 1). The local map hides the inherited contagem() function inside
        // this method.
        QList<QPair<QString, int>> niv;
        QMap<QString, int> contagem;
        for (const auto &[id, n] : lista)
            for (int k = 0; k < n; ++k)
                niv.append({id, ++contagem[id]});
        niveis(niv);
    }

    // Adds up what the benefit tables hold for this character under one type and target, so a test
    // sees the effect of stored rows and not just that they exist.
    int soma(const QString &tipo, const QString &idTp)
    {
        return Uteis::SumBenefits(tipo, idTp, QStringLiteral("PDJ_7"), QStringLiteral("P"));
    }
    // Counts rows where soma() adds values, which tells a benefit stored once from one split over
    // duplicates. The condition is appended as raw SQL.
    int linhas(const QString &condicao)
    {
        return contagem(QStringLiteral("beneficios"), QStringLiteral("ID_PM = 'PDJ_7' and ") + condicao);
    }
};

}

// The whole-number base saves and the printed Fortitude are checked apart because they differ. For
// one level each of classes 1 and 3 under rule 1, Fortitude is 2 + 1/2 + 1/3 = 2.83: the base is
// cut to 2 while the sheet prints 3.
TEST_F(CalculoBase_, ProgressionFollowsTheFractionRule)
{
    struct Caso {
        const char *nome;
        QList<std::pair<QString, int>> classes;
        int opcao;
        int deslocamento;
        const char *racial;
        int bba, fort, ref, von;
        const char *bzFort;
    };
    // Two classes with a good Fortitude, one level each, separate the three rules. Rule 0 cuts
    // each class first, 2 + 2 = 4. Rule 1 adds the fractions but grants the starting 2 once, 2 +
    // 1/2 + 1/2 = 3. Rule 2 grants it for both, 2.5 + 2.5 = 5.
    const QList<Caso> casos = {
        {"Guerreiro 3", {{"1", 3}}, 0, 0, "", 3, 3, 1, 1, "3"},
        {"Guerreiro 1 / Ladino 1, Padrão", {{"1", 1}, {"3", 1}}, 0, 0, "", 1, 2, 2, 0, "2"},
        {"Guerreiro 1 / Ladino 1, Forma Justa", {{"1", 1}, {"3", 1}}, 1, 0, "", 1, 2, 2, 0, "3"},
        {"two good Fortitudes, Padrão", {{"1", 1}, {"4", 1}}, 0, 0, "", 2, 4, 0, 0, "4"},
        {"two good Fortitudes, Forma Justa", {{"1", 1}, {"4", 1}}, 1, 0, "", 2, 3, 0, 0, "3"},
        {"two good Fortitudes, Forma Bondosa", {{"1", 1}, {"4", 1}}, 2, 0, "", 2, 5, 0, 0, "5"},
        // 5.5 prints as 6 and 4.5 as 4: halves go to the even neighbour.
        {"Fortitude 5.5", {{"1", 7}}, 1, 0, "", 7, 5, 2, 2, "6"},
        {"Fortitude 4.5", {{"1", 5}}, 1, 0, "", 5, 4, 1, 1, "4"},
        {"negative levels", {{"1", 3}}, 0, -2, "", 1, 1, -1, -1, "3"},
        {"Halfling", {{"1", 1}}, 0, 0, "Halfling", 1, 3, 1, 1, "2"},
    };
    // One fixture serves all cases, so every input is assigned on each pass, even when it is 0 or
    // empty; otherwise the shift of the negative levels case would carry over into the Halfling
    // case.
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        classes(c.classes);
        Campanha().vFracoesBBA = c.opcao;
        EstadoPersonagem().deslocamentoNegativo = c.deslocamento;
        PersonagemRegras().registroRaca = RegistroBase({{"RACIAL", c.racial}});
        roda();
        const TEstadoPersonagem &e = EstadoPersonagem();
        EXPECT_EQ(PersonagemRegras().bba, c.bba);
        EXPECT_EQ(e.bbaClasse, c.bba);
        EXPECT_EQ(e.baseFort, c.fort);
        EXPECT_EQ(e.baseRef, c.ref);
        EXPECT_EQ(e.baseVon, c.von);
        // The printed value leaves out negative levels and the racial bonus: with a shift of -2
        // the base drops from 3 to 1 but 3 is printed, and the Halfling's base of 3 is printed as
        // 2.
        EXPECT_EQ(le("Imprimir", "BzFort"), c.bzFort);
    }
}

TEST_F(CalculoBase_, SummaryProficienciesAndTemplateSaves)
{
    classes({{"1", 2}, {"3", 1}});
    PersonagemRegras().registroRaca = RegistroBase({{"RACIAL", "Anão"}});
    // A template's own saves are added on top of the class progression, and a value of 0 changes
    // nothing.
    EstadoPersonagem().registroModelo = RegistroBase({{"FORTITUDE", "2"}, {"REFLEXOS", "0"}});
    roda();
    const TEstadoPersonagem &e = EstadoPersonagem();
    const Tabela &t = PersonagemRegras().niveisClasse;
    // Row 0 is the heading, so two classes make three rows, in the order in which their first
    // levels appear.
    ASSERT_EQ(t.size(), 3);
    EXPECT_EQ(t[1].mid(0, 2), QStringList({"1", "2"}));
    EXPECT_EQ(t[1][ColResumoClasse::DV], "d10");
    EXPECT_EQ(t[2].mid(0, 2), QStringList({"3", "1"}));
    // The lists merge the classes without repeats and in sorted order: light armour comes from
    // both classes yet LEV stands once.
    EXPECT_EQ(e.proficienciaArmas, "783,795,COM,SIM,UOM");
    EXPECT_EQ(e.proficienciaArmaduras, "ESC,LEV,MED");
    EXPECT_EQ(e.baseFort, 2 + 1 + 0 + 2);
    // This is the class id of the last level row, not the class with the most levels.
    EXPECT_EQ(e.ultimaClasse, "3");
    EXPECT_EQ(e.linhaStatus, "NEP: 5 - Humano - Guerreiro 2 - Ladino 1");
}

TEST_F(CalculoBase_, HitDiceFromLevelsOrAtTheirMaximumUnderTemplate46)
{
    classes({{"1", 2}, {"5", 1}});
    Tabela &n = EstadoPersonagem().niveis;
    // Level rows start at 1, after the heading. The text "x" is no number and counts as 0, so the
    // sum is 7 + 5 + 0 = 12.
    n[1][ColNivel::PV] = "7";
    n[2][ColNivel::PV] = "5";
    n[3][ColNivel::PV] = "x";
    roda();
    EXPECT_EQ(EstadoBeneficios().pv.PV_DD, 12);
    // With this template the rolled values are ignored and each level gives its die's maximum, 10
    // for each level of class 1 and 4 for class 5. The unreadable "x" therefore no longer matters.
    EstadoPersonagem().idModelo2 = "46";
    roda();
    EXPECT_EQ(EstadoBeneficios().pv.PV_DD, 10 + 10 + 4);
}

TEST_F(CalculoBase_, DeadCharacterSwitchesItsActionOnEveryRun)
{
    classes({{"1", 1}});
    // The word before the colon in the stored summary marks the character as dead, and the new
    // line must keep that word instead of going back to "NEP".
    EstadoPersonagem().registroPersonagem = RegistroBase({{"RESUMO", "Morto: 1 - Humano - Guerreiro 1"}});
    formNiveis.nep = "1";
    roda();
    roda();
    // The action belongs to the state and not to a change of it, so it is repeated on a run that
    // saves nothing.
    EXPECT_EQ(acoes.chamadas, QStringList({"A|185|", "A|185|"}));
    EXPECT_EQ(EstadoPersonagem().linhaStatus, "Morto: 1 - Humano - Guerreiro 1");
    EXPECT_TRUE(servidor.gravacoes.isEmpty()); // unchanged text is not saved again
}

// The state keeps the full line while the save gets its first 99 characters: 9 of "NEP: 5 - " and
// 90 of the race name. The second run must recognise the cut text as already stored, or the long
// line would look changed and be saved on every run.
TEST_F(CalculoBase_, LongStatusLineIsSavedOnceCutTo99)
{
    classes({{"1", 1}});
    EstadoPersonagem().nomeRaca = QString(110, QChar('r'));
    EstadoPersonagem().registroPersonagem = RegistroBase({{"RESUMO", "NEP: 1"}});
    roda();
    roda();
    const QString linha = "NEP: 5 - " + QString(110, QChar('r')) + " - Guerreiro 1";
    EXPECT_EQ(EstadoPersonagem().linhaStatus, linha);
    EXPECT_EQ(servidor.gravacoes, QStringList({"personagem|7|RESUMO|" + linha.left(99)}));
    EXPECT_TRUE(acoes.chamadas.isEmpty());
}

// With neither level text nor race name the line would be incomplete, and saving it would
// overwrite a good summary. The stored record in memory must stay untouched as well as the server.
TEST_F(CalculoBase_, ARunBeforeTheLevelsAreShownLeavesTheStoredStatusLine)
{
    classes({{"1", 1}});
    EstadoPersonagem().registroPersonagem = RegistroBase({{"RESUMO", "NEP: 1 - Humano - Guerreiro 1"}});
    EstadoPersonagem().nomeRaca.clear();
    formNiveis.nep.clear();
    roda();
    EXPECT_TRUE(servidor.gravacoes.isEmpty()) << servidor.gravacoes.join('\n').toStdString();
    EXPECT_EQ(Uteis::GetTag(EstadoPersonagem().registroPersonagem, "RESUMO"), "NEP: 1 - Humano - Guerreiro 1");
}

TEST_F(CalculoBase_, MulticlassPenalty)
{
    struct Caso {
        const char *nome;
        QString idRaca;
        QString favorecida;
        int ladino;
        const char *penalidade; // "" when the key stays unwritten
    };
    // Levels 5 and 2 lie three apart and cost 20, while 5 and 4 lie only one apart and cost
    // nothing. Race 1 is exempt, and a favoured class 3 is left out of the comparison, so the same
    // 5 and 2 cost nothing.
    const QList<Caso> casos = {
        {"Guerreiro 5 / Ladino 2", "2", "", 2, "20"},
        {"Guerreiro 5 / Ladino 4", "2", "", 4, ""},
        {"race 1", "1", "", 2, ""},
        {"favoured class", "2", "3", 2, ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Without a penalty the key is left unwritten, so the sheet has to be emptied between
        // cases or the 20 of the first would still be read in the next. The list of notices is
        // emptied too, as one entry per case is expected.
        ficha(QString());
        formNiveis.infPen.clear();
        PersonagemRegras().niveisClasse.resize(1);
        classes({{"1", 5}, {"3", c.ladino}});
        EstadoPersonagem().idRaca = c.idRaca;
        PersonagemRegras().registroRaca = RegistroBase({{"ID_CLAFAV1", c.favorecida}});
        roda();
        EXPECT_EQ(le("Niveis", "Penalidade"), c.penalidade);
        // The notice is switched exactly once per run, and also switched off when there is no
        // penalty, so that it cannot stay visible from an earlier state.
        EXPECT_EQ(formNiveis.infPen, QList<bool>({QString(c.penalidade) == "20"}));
    }
}

// The summary is deliberately not cut back by hand between the runs. The step itself must drop
// class 3; a row left behind would keep its Reflex share and bring the penalty back. Seven levels
// of class 1 alone give 7/3, cut to 2.
TEST_F(CalculoBase_, ClassWithoutLevelsLeavesTheSummary)
{
    classes({{"1", 5}, {"3", 2}});
    roda();
    ASSERT_EQ(PersonagemRegras().niveisClasse.size(), 3);
    EXPECT_EQ(le("Niveis", "Penalidade"), "20");
    classes({{"1", 7}});
    ficha(QString());
    roda();
    ASSERT_EQ(PersonagemRegras().niveisClasse.size(), 2);
    EXPECT_EQ(PersonagemRegras().niveisClasse[1].mid(0, 2), QStringList({"1", "7"}));
    EXPECT_EQ(le("Niveis", "Penalidade"), "");
    EXPECT_EQ(EstadoPersonagem().baseRef, 2);
}

// Taint of 5 takes 10 down to 5 in Constitution and Wisdom, positions 2 and 4. A single level of
// class 327 spares Constitution and halves the loss on Wisdom, rounded down: 10 - 5/2 = 8. The
// scores are rebuilt from the form on each run, so losses do not add up.
TEST_F(CalculoBase_, TaintLowersConstitutionAndWisdomOrOnlyHalfWisdom)
{
    EstadoPersonagem().MAC = 5;
    classes({{"1", 1}});
    roda();
    EXPECT_EQ(EstadoPersonagem().atributosBase, (std::array<int, 6>{10, 10, 5, 10, 5, 10}));
    classes({{"1", 1}, {"327", 1}});
    roda();
    EXPECT_EQ(EstadoPersonagem().atributosBase, (std::array<int, 6>{10, 10, 10, 10, 8, 10}));
    // A template without Constitution puts it back to 10 after the taint.
    classes({{"1", 1}});
    EstadoPersonagem().registroModelo = RegistroBase({{"CON_MOD", "N"}});
    roda();
    EXPECT_EQ(EstadoPersonagem().atributosBase, (std::array<int, 6>{10, 10, 10, 10, 5, 10}));
}

TEST_F(CalculoBase_, PowerPointsUseTheCastingAbilityModifier)
{
    classes({{"50", 5}});
    // The table gives 9 points and the modifier adds modifier times level over 2, cut towards
    // zero. Intelligence 16 gives 3 * 5 / 2 = 7, in total 16; Intelligence 9 gives -1 * 5 / 2 =
    // -2, in total 7.
    for (auto [inteligencia, esperado] : {std::pair{"16", 9 + 7}, {"9", 9 - 2}}) {
        formNiveis.iniciais[3] = inteligencia;
        roda();
        EXPECT_EQ(EstadoPersonagem().nivelPsionico, 5) << inteligencia;
        EXPECT_EQ(EstadoPersonagem().pontosPoderMax, esperado) << inteligencia;
        EXPECT_EQ(EstadoPersonagem().pontosPoder, esperado) << inteligencia;
    }
    // Until the sheet holds a current value, the current points follow the maximum. Once one is
    // stored it wins, while the maximum stays at 7 from the Intelligence of 9 left by the loop.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Dia", "PP", "3");
    roda();
    EXPECT_EQ(EstadoPersonagem().pontosPoder, 3);
    EXPECT_EQ(EstadoPersonagem().pontosPoderMax, 7);
}

// Class 5 has 3 levels and the feat makes 4; class 1 does not cast, so its cell stays empty.
// Running twice shows that the extra level starts from the real levels each time and does not grow
// to 5.
TEST_F(CalculoBase_, ExtraCasterLevelFeatsRaiseCastersOnly)
{
    classes({{"1", 2}, {"5", 3}});
    Tabela &t = EstadoPersonagem().talentos;
    QStringList l(ColTalento::Colunas);
    l[ColTalento::Texto] = "+1 Nv. Classe";
    l[ColTalento::Tipo] = "Ambas";
    t.append(l);
    roda();
    roda();
    const Tabela &r = PersonagemRegras().niveisClasse;
    EXPECT_EQ(r[1][ColResumoClasse::NivelConj], "");
    EXPECT_EQ(r[2][ColResumoClasse::TipoConj], "A");
    EXPECT_EQ(r[2][ColResumoClasse::NivelConj], "4");
    EXPECT_EQ(r[2][ColResumoClasse::Circulo], "2");
    EXPECT_EQ(EstadoPersonagem().nivelArcano, 4);
    EXPECT_EQ(EstadoPersonagem().circuloArcano, 2);
    // The feat may name a class instead of "Ambas", and the result for that class is the same.
    t.last()[ColTalento::Tipo] = "Mago";
    roda();
    EXPECT_EQ(EstadoPersonagem().nivelArcano, 4);
}

TEST_F(CalculoBase_, FamiliarGivesItsMasterOneGift)
{
    // Class 5 is arcane, which the gift requires. Two runs follow so that a gift stored twice
    // would show as a sum of 4, two rows or a repeated text.
    classes({{"5", 1}});
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "Familiar", "<ID>543</ID><NOME>Doninha</NOME>");
    roda();
    roda();
    // The weasel's +2 on Reflex, stored once.
    EXPECT_EQ(soma("<REF>", "1"), 2);
    EXPECT_EQ(linhas("TIPO = '<REF>'"), 1);
    EXPECT_EQ(valor("beneficios_org", "ORIGEM", "1"), "Familiar");
    EXPECT_EQ(textos().count(QString::fromUtf8("Prontidão")), 1);
    // The rat's +2 on Fortitude and the bat's +3 on Listen.
    for (const auto &[familiar, tipo, idTp, valorEsperado] :
         {std::tuple{"540", "<FORT>", "1", 2}, std::tuple{"534", "<PRC>", "40", 3}}) {
        SCOPED_TRACE(familiar);
        // Each familiar starts from empty tables, so the sum can only come from its own run and
        // not from the one before.
        sql("delete from beneficios_org");
        sql("delete from beneficios");
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "Familiar", QStringLiteral("<ID>%1</ID>").arg(QLatin1String(familiar)));
        roda();
        EXPECT_EQ(soma(tipo, idTp), valorEsperado);
    }

    // The toad's hit points are fixed ones, which a full run gathers.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "Familiar", "<ID>542</ID>");
    // Marks the sheet as changed, which makes the next run a full one; a plain run would keep the
    // old fixed hit points.
    EstadoPersonagem().fichaAlterada = true;
    roda();
    EXPECT_EQ(EstadoBeneficios().pv.PV_BF, 3);

    // Without an arcane caster level the familiar gives nothing.
    EstadoPersonagem().talentos.resize(1);
    // Fixed hit points survive a plain run, so the toad's 3 is cleared by hand. The 0 expected
    // below then shows that nothing was added again for a class without arcane levels.
    EstadoBeneficios().pv.PV_BF = 0;
    classes({{"1", 1}});
    roda();
    EXPECT_EQ(EstadoBeneficios().pv.PV_BF, 0);
    EXPECT_TRUE(textos().isEmpty());
}

// The fixed hit points (Toughness once per taking, the toad familiar) are gathered again by
// a full run and kept by a plain one: recalculating again, of either kind, gives the same.
TEST_F(CalculoBase_, FixedHitPointsStayTheSameOverRepeatedRuns)
{
    sql("insert into talento (ID, TALENTO, BENEFICIOS) values (314, 'Vitalidade', '<BF>|<PV>3|');");
    // The feat row was inserted after the fixture was set up, so cached rules are dropped to make
    // sure the new row is read.
    Uteis::LimpaCachesRegras();
    struct Caso {
        const char *nome;
        QStringList talentos;
        const char *familiar;
        int pv;
    } casos[] = {
        {"Toughness", {"314"}, "", 3},
        {"Toughness twice", {"314", "314"}, "", 6},
        {"Toughness and a toad", {"314"}, "<ID>542</ID>", 6},
        {"a toad alone", {}, "<ID>542</ID>", 3},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // An arcane class is needed in every case, or the toad would give nothing and its cases
        // would fail for another reason.
        classes({{"5", 1}});
        Tabela &t = EstadoPersonagem().talentos;
        t.resize(1);
        for (const QString &id : c.talentos) {
            QStringList l(ColTalento::Colunas);
            l[ColTalento::Id] = id;
            t.append(l);
        }
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "Familiar", QString::fromUtf8(c.familiar));
        // The order covers every pair of neighbours: full after full, plain after full, full after
        // plain and plain after plain. It starts with a full run because a plain one would keep
        // the value of the previous case, such as 6 where 3 is now due.
        for (const bool completa : {true, true, false, true, false, false}) {
            EstadoPersonagem().fichaAlterada = completa;
            roda();
            EXPECT_EQ(EstadoBeneficios().pv.PV_BF, c.pv) << (completa ? "full run" : "plain run");
        }
    }
}

TEST_F(CalculoBase_, ReligionRanksGiveTheTurningSynergy)
{
    struct Caso {
        const char *pericia;
        const char *graduacoes;
        int turning;
    };
    // Half ranks are written with a comma, and 4,5 already counts as enough while 4 does not.
    // Skill 14 with 5 ranks shows that the bonus depends on the skill and not on ranks alone.
    for (const Caso &c : {Caso{"21", "5", 2}, Caso{"21", "4,5", 2}, Caso{"21", "4", 0}, Caso{"14", "5", 0}}) {
        SCOPED_TRACE(c.pericia + std::string(" ") + c.graduacoes);
        sql("delete from beneficios_org");
        sql("delete from beneficios");
        classes({{"1", 1}});
        QStringList p(6);
        p[ColPericia::Id] = c.pericia;
        p[ColPericia::Graduacoes] = c.graduacoes;
        // The first row is the heading that table loops skip, so the skill has to sit in row 1.
        EstadoPersonagem().pericias = {QStringList(6), p};
        roda();
        EXPECT_EQ(soma(QString::fromUtf8("<AÇA>"), "22"), c.turning);
    }
}

TEST_F(CalculoBase_, ReloadedSheetStartsFormulasFromPrintedValuesWithZeroModifiers)
{
    classes({{"1", 1}});
    EstadoPersonagem().fichaAlterada = true;
    // The nines are leftovers that must be replaced. Strength takes the printed 14 and 2, although
    // the form says 10, and abilities without a printed value fall back to 10 and 0.
    PersonagemRegras().modificadores = {9, 9, 9, 9, 9, 9};
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "For", "14");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "BFor", "2");
    roda();
    EXPECT_EQ(PersonagemRegras().atributos, (std::array<int, 6>{14, 10, 10, 10, 10, 10}));
    EXPECT_EQ(PersonagemRegras().modificadores, (std::array<int, 6>{2, 0, 0, 0, 0, 0}));
}

TEST_F(CalculoBase_, NoCharacterDoesNothing)
{
    // An id of "0" means no character is open. The run must stop before it touches the summary, so
    // three valid levels still leave the attack at 0 and only the heading row.
    Sessao().vID_PER = "0";
    classes({{"1", 3}});
    roda();
    EXPECT_EQ(PersonagemRegras().bba, 0);
    EXPECT_EQ(PersonagemRegras().niveisClasse.size(), 1);
}

namespace {

// Worn armour and shield rows of character 7, over armours and shields of the rules
// database: medium (failure 30, penalty -5, Dexterity 2, slows), light, heavy, a buckler
// and a body shield; material 5 lowers failure by 10 and the penalty by 3 and raises the
// Dexterity limit by 2.
class Armadura_ : public CalculoBase_ {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the rows below go into the tables it prepares; the
        // caches are cleared last so that lookups see them.
        CalculoBase_::SetUp();
        sql(R"(
insert into item (ID, ITEM, CLASSIFICACAO, BONUS, DESTREZA, PENALIDADE, FALHA_ARC, DESLOCA, MAGICO, SIMILAR) values
  (900, 'Cota de Malha', 'Armadura Média', 5, 2, -5, 30, 'Reduz', 1, 'Cota de Malha'),
  (901, 'Corselete de Couro', 'Armadura Leve', 2, 6, 0, 10, null, 0, 'Corselete de Couro'),
  (902, 'Armadura de Placas', 'Armadura Pesada', 8, 1, -6, 35, 'Reduz', 0, 'Armadura de Placas'),
  (910, 'Broquel', 'Escudo', 1, null, -1, 5, null, 0, 'Broquel'),
  (911, 'Escudo de Corpo', 'Escudo', 4, 2, -10, 50, null, 2, 'Escudo de Corpo');
insert into materiais (ID, NOME, PRECO) values (5, 'Mitral', '<P>9000|FA10|PA3|MD02|');
)");
        Uteis::LimpaCachesRegras();
    }

    // The armour (item 900, 901 or 902) worn as "Armadura", with its campaign row.
    void armadura(const QString &idItem, const QString &classificacao, const QString &pv = "0",
                  const QString &quebrar = "||20|", const QString &custom = "")
    {
        // The sheet holds only the name "Armadura"; the fake row under that name leads to the
        // rules item through ID_ITEM. PV counts damage taken and the third field of QUEBRAR is the
        // total, so "15" with "||20|" is 75 % damaged.
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "TorsoSobre", "Armadura");
        servidor.itens["Armadura"] = RegistroBase({{"ID", "41"}, {"ID_ITEM", idItem}, {"QUEBRAR", quebrar}, {"PV", pv},
                                               {"CUSTOM", custom}, {"CLASSIFICACAO", classificacao}});
    }
    void escudo(const QString &idItem, const QString &pv = "0", const QString &custom = "")
    {
        // Works like armadura() but gives no classification, and both can be worn together because
        // they use different places and names.
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "Escudo", "Escudo");
        servidor.itens["Escudo"] = RegistroBase({{"ID", "42"}, {"ID_ITEM", idItem}, {"QUEBRAR", "||20|"}, {"PV", pv},
                                             {"CUSTOM", custom}});
    }
    void limpaLinhas()
    {
        // Origin rows refer to their benefit through ID_BEN, so they go first and none is left
        // pointing at a deleted row.
        sql("delete from beneficios_org");
        sql("delete from beneficios");
    }
    // One bonus-type column of the character's row of a statistic; "-" when no row.
    QString coluna(const QString &tipo, const QString &bonus)
    {
        return valor("beneficios", bonus, "ID_PM = 'PDJ_7' and ID_TP = 1 and TIPO = '" + tipo + "'");
    }
    // Whether an origin stored a failure contribution.
    bool falha(const char *origem)
    {
        // The join is needed because the origin and the type sit in different tables. Existence is
        // tested instead of an amount, so rows of an earlier case must be removed first.
        return contagem("beneficios_org o join beneficios b on b.ID = o.ID_BEN",
                        QStringLiteral("b.TIPO = '<CFA>' and o.ORIGEM = '%1'").arg(QLatin1String(origem)))
            > 0;
    }
};

}

TEST_F(Armadura_, DamageRaisesPenaltyAndFailureAndLowersTheBonus)
{
    struct Caso {
        const char *nome;
        const char *pv, *quebrar;
        bool quebram, naoJogador;
        const char *falha, *ard;
        int penalidade;
        std::pair<int, int> imagem;
    };
    // The numbers fit half the damage percentage added to failure and a tenth to the penalty, cut
    // to whole numbers: at 75 %, 30 + 37.5 gives 67 and 5 + 7.5 gives 12. Half damage still leaves
    // bonus and picture alone, 75 % costs 1 of the bonus and full damage 2.
    const QList<Caso> casos = {
        {"75 %", "15", "||20|", true, false, "67", "4", 12, {28, 1}},
        {"destroyed", "20", "||20|", true, false, "80", "3", 15, {28, 2}},
        {"a total of 0 counts 30", "15", "||0|", true, false, "55", "5", 10, {28, 0}},
        {"a total that is no number counts 30", "15", "||x|", true, false, "55", "5", 10, {28, 0}},
        {"items do not break", "20", "||20|", false, false, "30", "5", 5, {0, 0}},
        {"non-player character", "20", "||20|", true, true, "30", "5", 5, {0, 0}},
        {"undamaged again", "0", "||20|", true, false, "30", "5", 5, {0, 0}},
    };
    classes({{"1", 3}});
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Campanha().vItensQuebram = c.quebram;
        EstadoPersonagem().naoJogador = c.naoJogador;
        armadura("900", QString::fromUtf8("Armadura Média"), c.pv, c.quebrar);
        // Two runs per case show that damage is worked out from the undamaged item each time. The
        // last case repeats the item unharmed and must return to 30, 5 and 5, so its place after
        // the damaged ones matters.
        roda();
        roda();
        EXPECT_EQ(coluna("<CFA>", "ARD"), c.falha);
        EXPECT_EQ(coluna("<CA>", "ARD"), c.ard);
        EXPECT_EQ(coluna("<CA>", "MEL"), "1");
        EXPECT_EQ(EstadoPersonagem().penalidadeArmadura, c.penalidade);
        EXPECT_EQ(imagens.estado[ImagemDano::Armadura], c.imagem);
    }
    // These checks read the state left by the last case, the undamaged armour, so a new case added
    // at the end must keep that state.
    const TEstadoPersonagem &e = EstadoPersonagem();
    EXPECT_EQ(e.idArmadura, "41");
    EXPECT_EQ(EstadoBeneficios().classeArmadura, QString::fromUtf8("Média"));
    EXPECT_EQ(e.destrezaMaxima, 2);
    EXPECT_TRUE(PersonagemRegras().deslocamentoReduzido);
    EXPECT_EQ(le("Imprimir", "ARDInf"), "30|-5|2|Reduz");
    EXPECT_TRUE(servidor.condicoes.contains("campanha.itens ID_PER = 07 and ITEM = 'Armadura'"));
}

TEST_F(Armadura_, ArcaneFailureDependsOnClassLevelAndLoad)
{
    struct Caso {
        const char *classe;
        int nivel;
        const char *item;
        const char *classificacao;
        const char *escudoItem;
        bool falhaArmadura, falhaEscudo;
    };
    // Class 2 is spared in medium armour but not with a buckler. Class 21 is spared with light
    // armour and a buckler at level 3 and with medium armour by level 8, but not with heavy armour
    // or the body shield. Class 1 has no such relief and stores both.
    const QList<Caso> casos = {
        {"2", 3, "900", "Armadura Média", "910", false, true},
        {"21", 3, "901", "Armadura Leve", "910", false, false},
        {"21", 3, "900", "Armadura Média", "911", true, true},
        {"21", 8, "900", "Armadura Média", "910", false, false},
        {"21", 8, "902", "Armadura Pesada", "911", true, true},
        {"1", 8, "901", "Armadura Leve", "910", true, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.classe) + " " + std::to_string(c.nivel) + " " + c.item + " " + c.escudoItem);
        limpaLinhas();
        classes({{c.classe, c.nivel}});
        armadura(c.item, QString::fromUtf8(c.classificacao));
        escudo(c.escudoItem);
        roda();
        EXPECT_EQ(falha("ARD_1"), c.falhaArmadura);
        EXPECT_EQ(falha("ESC_1"), c.falhaEscudo);
    }
}

TEST_F(Armadura_, MasterworkMaterialsAndTheSpecialItems)
{
    classes({{"1", 1}});
    struct Caso {
        const char *nome;
        const char *item, *classificacao, *custom, *itens;
        int penalidade;
        const char *falha;
        int destreza;
        bool lento;
    };
    // Masterwork takes 1 off the penalty but not below 0. Material 5 in medium armour gives 5 - 3
    // = 2, 30 - 10 = 20 and 2 + 2 = 4 and no longer slows; heavy armour still does. Ability 269
    // raises only the Dexterity limit, from 1 to 3. Carrying item 1796 adds 1 to the penalty and 5
    // to failure.
    const QList<Caso> casos = {
        {"masterwork light, penalty 0", "901", "Armadura Leve", "<CA>", "", 0, "10", 6, false},
        {"masterwork medium", "900", "Armadura Média", "<CA>", "", 4, "30", 2, true},
        {"material 5 in medium", "900", "Armadura Média", "<CMAT>5|", "", 2, "20", 4, false},
        {"material 5 in heavy", "902", "Armadura Pesada", "<CMAT>5|", "", 3, "25", 3, true},
        {"ability 269", "902", "Armadura Pesada", "<CHAB>12-269-|", "", 6, "35", 3, true},
        {"item 1796 carried", "900", "Armadura Média", "", "7,1796", 6, "35", 2, true},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        EstadoPersonagem().PerAllItm = c.itens;
        armadura(c.item, QString::fromUtf8(c.classificacao), "0", "||20|", c.custom);
        roda();
        EXPECT_EQ(EstadoPersonagem().penalidadeArmadura, c.penalidade);
        EXPECT_EQ(coluna("<CFA>", "ARD"), c.falha);
        EXPECT_EQ(EstadoPersonagem().destrezaMaxima, c.destreza);
        EXPECT_EQ(PersonagemRegras().deslocamentoReduzido, c.lento);
    }
}

TEST_F(Armadura_, ShieldWithAbility45KeepsTheDexterityLimit)
{
    classes({{"1", 1}});
    armadura("901", "Armadura Leve");
    // The shield's own limit of 2 would normally beat the armour's 6. Ability 45 lifts it, yet the
    // printed summary still shows the shield's 2.
    escudo("911", "0", "<CHAB>45-|");
    roda();
    EXPECT_TRUE(EstadoPersonagem().escudo45);
    EXPECT_EQ(EstadoPersonagem().destrezaMaxima, 6);
    EXPECT_EQ(le("Imprimir", "ESCInf"), "50|-10|2");
    EXPECT_EQ(EstadoPersonagem().penalidadeEscudo, 10);
    EXPECT_EQ(coluna("<CA>", "ESC"), "4");
    EXPECT_EQ(coluna("<CA>", "ESM"), "2");

    // Ability 145 contains the digits 45 but must not count as it, so ids are compared whole. The
    // limit is then the lower of 6 and 2 + 2 = 4, and failure drops from 50 to 40 through the
    // material.
    escudo("911", "0", "<CHAB>145-|<CMAT>5|<CA>");
    roda();
    EXPECT_FALSE(EstadoPersonagem().escudo45);
    EXPECT_EQ(EstadoPersonagem().destrezaMaxima, 4);
    EXPECT_EQ(le("Imprimir", "ESCInf"), "50|-10|99");
    EXPECT_EQ(EstadoPersonagem().penalidadeEscudo, 10 - 1 - 3);
    EXPECT_EQ(coluna("<CFA>", "ESC"), "40");
}

TEST_F(Armadura_, NothingWornWritesEmptySummaries)
{
    classes({{"1", 1}});
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "ARDInf", "x");
    // The sheet names an item for which the server has no row, and this must count as wearing
    // nothing. The "x" stored before shows that the summary is overwritten and not just left
    // alone.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "TorsoSobre", "Sumiu");
    roda();
    EXPECT_EQ(le("Imprimir", "ARDInf"), "");
    EXPECT_EQ(le("Imprimir", "ESCInf"), "");
    EXPECT_EQ(EstadoPersonagem().idArmadura, "");
    EXPECT_EQ(EstadoBeneficios().classeArmadura, "");
    // 99 stands for no limit, so a later minimum with a real limit always picks the real one.
    EXPECT_EQ(EstadoPersonagem().destrezaMaxima, 99);
    EXPECT_EQ(linhas("TIPO = '<CFA>'"), 0);
    EXPECT_EQ(imagens.estado[ImagemDano::Armadura], std::make_pair(0, 0));
}

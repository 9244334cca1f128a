// The recalculation's steps 1 to 8 on a scratch rules database, with the server, the
// equipment form, the levels form and the two final steps as fakes: active effects,
// abilities and load, the Dexterity cap, hit dice, speed, armour class, saves, base
// attack, and a recalculation started again from inside the run.
#include "CalculoAtivos.h"

#include "EdicoesNiveis.h"
#include "PersonagemRegras.h"

#include "Beneficios.h"
#include "Ficha.h"
#include "Tags.h"
#include "Texto.h"

#include <functional>

namespace {

// Plays the server's table of active effects. linhas ignores the query's condition, so a test that
// cares about the question asked looks in consultas.
struct ServidorFalso {
    QList<std::pair<QString, QString>> ativos; // ORG, BENEFICIOS of the owner's rows
    QStringList consultas;

    QString linhas() const
    {
        QString t;
        int n = 0;
        for (const auto &[org, ben] : ativos) {
            // Record names count from 1 with four digits: the first two rows become Reg_0001 and
            // Reg_0002.
            const QString reg = QStringLiteral("Reg_%1").arg(++n, 4, 10, QLatin1Char('0'));
            t += "<" + reg + "><ORG>" + org + "</ORG><BENEFICIOS>" + ben + "</BENEFICIOS></" + reg + ">";
        }
        return t;
    }
};

struct EquipamentoFalso : IEquipamentoAtivos {
    double peso = 0;
    QString itens;
    double PesoCarregado() const override { return peso; }
    QString ItensCarregados() const override { return itens; }
};

struct NiveisFalso : EdicoesNiveis {
    // Fixed, whatever the class levels are, which lets a test tell the form's figure from the one
    // summed from the classes.
    QString NEP() const override { return QStringLiteral("5"); }
};

// Records the final steps and what the run had built when they were called.
struct PassosFalsos : IPassosFinais {
    int passo9 = 0, passo10 = 0;
    QString resumo;
    // Optional; lets a test act from inside the last step, while the run is still going.
    std::function<void(TExecucaoAtivos &)> aoPasso10;
    void Passo9(TExecucaoAtivos &run) override
    {
        ++passo9;
        resumo = run.resumo;
    }
    void Passo10(TExecucaoAtivos &run) override
    {
        ++passo10;
        if (aoPasso10)
            aoPasso10(run);
    }
};

class CalculoAtivos_ : public PersonagemRegras_ {
protected:
    ServidorFalso servidor;
    EquipamentoFalso equipamento;
    NiveisFalso formNiveis;
    PassosFalsos passos;
    TServicosAtivos servicos;

    void SetUp() override
    {
        // The base fixture comes first, since the rows below go into the database it prepares.
        PersonagemRegras_::SetUp();
        // The gaps matter to the tests: carga has no row for Strength 12 or 22, and xppo has none
        // for level 4. The size rows give +1, 0 and -1 for steps 4, 5 and 6 of the table's ID,
        // while the tests' tamanho is one lower (3, 4, 5).
        sql(R"(
insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values
  (2,'Melhoria de Escudo','ESM','1','0','0'), (3,'Armadura','ARD','1','0','0'),
  (19,'Escudo','ESC','1','0','0'), (26,'Melhoria','MEL','1','0','0'), (30,'Tamanho','TAM','1','1','0'),
  (31,'Deflexão','DEF','1','1','0');
insert into tamanho (ID, ATUAL, AC_CA) values (4, 'Pequeno', 1), (5, 'Médio', 0), (6, 'Grande', -1);
insert into carga (FORCA, DD35_LEVE, DD35_MEDIA, DD35_PESADA) values (10, 15, 30, 45), (14, 26, 52, 78.5),
  (20, 66.5, 133, 200);
insert into xppo (NIVEL, XP) values (2, 1000), (3, 3000), (6, 15000);
insert into classe_niv (ID_CLA, NIVEL, CA) values (9, 5, 1), (9, 4, 0), (9, 10, 2), (9, 15, 3), (9, 20, 4);
)");
        TEstadoPersonagem &e = EstadoPersonagem();
        e.fichaAlterada = true;
        e.nivelEfetivo = 1;
        // Row 0 is a blank heading row and classes start at row 1. A table with this row alone
        // therefore counts as a character without classes.
        PersonagemRegras().niveisClasse = {QStringList(ColResumoClasse::Colunas)};
        classe(QStringLiteral("1"), 1, QStringLiteral("Guerreiro"), QStringLiteral("d10"));

        // Reads servidor at the time of the call, so a test can change the effects between two
        // runs without setting the services again.
        servicos.SelectRows = [this](const QString &banco, const QString &tabela, const QString &campos,
                                     const QString &condicao) {
            servidor.consultas << banco + "." + tabela + "|" + campos + "|" + condicao;
            return servidor.linhas();
        };
        servicos.equipamento = &equipamento;
        servicos.niveis = &formNiveis;
        servicos.passos = &passos;
    }

    // One class row of the summary table; the character level is the sum of the rows.
    void classe(const QString &id, int nivel, const QString &nome, const QString &dv)
    {
        QStringList l(ColResumoClasse::Colunas);
        l[ColResumoClasse::ID] = id;
        l[ColResumoClasse::NV] = QString::number(nivel);
        l[ColResumoClasse::Nome] = nome;
        l[ColResumoClasse::DV] = dv;
        Tabela &t = PersonagemRegras().niveisClasse;
        t.append(l);
        int total = 0;
        // Starts at 1 to pass over the heading row. With a fighter 3 and a wizard 2 the total is
        // 5, written both as level and as effective level; a test that wants another effective
        // level has to set it after this call.
        for (int n = 1; n < t.size(); ++n)
            total += t[n][ColResumoClasse::NV].toInt();
        PersonagemRegras().nivel = total;
        EstadoPersonagem().nivelEfetivo = total;
    }
    void soClasse(const QString &id, int nivel, const QString &nome = QStringLiteral("Classe"),
                  const QString &dv = QStringLiteral("d8"))
    {
        // Cutting the table to one row keeps the heading and drops the classes, including the
        // fighter from SetUp.
        PersonagemRegras().niveisClasse.resize(1);
        classe(id, nivel, nome, dv);
    }
    void atributos(std::array<int, 6> a) { EstadoPersonagem().atributosBase = a; }
    // Stores a permanent armour class bonus for character 7, the owner PDJ_7 that the runs here
    // calculate. Tests that add several kinds give each its own origin, as the sheet would with
    // separate items.
    void bonusCA(const QString &tipo, int valor, const QString &origem = QStringLiteral("TAL_12"))
    {
        Uteis::SetBEN(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("BF"), tipo, QString::number(valor),
                      QStringLiteral("P"), origem, QStringLiteral("PDJ_7"), 0);
    }

    void roda() { CalculoAtivos::Calcular(servicos); }
    QString imp(const QString &chave) { return le(QStringLiteral("Imprimir"), chave); }
};

}

// A summary with just the heading row stops the run before it asks the server anything, so the
// effect listed here leaves no trace and the final steps are not reached.
TEST_F(CalculoAtivos_, AnEmptyClassSummaryComputesAndWritesNothing)
{
    PersonagemRegras().niveisClasse = {QStringList(ColResumoClasse::Colunas)};
    servidor.ativos = {{"MAG_3", "<CA>1</CA>"}};
    roda();
    EXPECT_TRUE(servidor.consultas.isEmpty());
    EXPECT_EQ(passos.passo9 + passos.passo10, 0);
    EXPECT_EQ(imp("For"), "");
    EXPECT_EQ(imp("CA"), "");
    EXPECT_EQ(EstadoBeneficios().origensAtivas, "");
}

TEST_F(CalculoAtivos_, ActiveEffectsBecomeConditionalBenefitsOnlyOnAFullRun)
{
    QStringList chamadas;
    const Uteis::FuncaoBeneficio antes = Uteis::GanchoBeneficio();
    // The hook is global, so the old one is kept in antes and put back at the end. While this one
    // is installed it records the benefits handed over instead of storing them.
    Uteis::GanchoBeneficio() = [&](const QString &b, const QString &modo, const QString &classe, const QString &org,
                                   int idClasse) {
        chamadas << org + "|" + b + "|" + modo + "|" + classe + "|" + QString::number(idClasse);
    };
    EstadoPersonagem().ultimaClasse = QStringLiteral("1");
    servidor.ativos = {{"TAL_78", "<PWR>3</PWR>"}, {"MAG_3", "<CA>1</CA>"}, {"AÇA_207", "x"}};
    roda();
    EXPECT_EQ(servidor.consultas.value(0), "campanha.Ativos|ORG,BENEFICIOS|TIPO = 'PDJ_7'");
    // The origins are kept sorted, while the hook below is called in the order of the server's
    // rows.
    EXPECT_EQ(EstadoBeneficios().origensAtivas, "AÇA_207,MAG_3,TAL_78");
    EXPECT_EQ(chamadas, QStringList({"TAL_78|<PWR>3</PWR>|P|BC|1", "MAG_3|<CA>1</CA>|P|BC|1", "AÇA_207|x|P|BC|1"}));
    // Taken from the <PWR>3</PWR> of TAL_78.
    EXPECT_EQ(EstadoPersonagem().valorPoder, 3);

    // Without PWR the power value is 1; a light run stores nothing and keeps the power value.
    servidor.ativos = {{"TAL_2412", "<CA>2</CA>"}};
    roda();
    EXPECT_EQ(EstadoPersonagem().valorPoder, 1);
    chamadas.clear();
    // A light run still asks the server and refreshes the list of origins, but the PWR of 4 is not
    // taken over and the hook stays silent.
    EstadoPersonagem().fichaAlterada = false;
    servidor.ativos = {{"TAL_78", "<PWR>4</PWR>"}};
    roda();
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(EstadoPersonagem().valorPoder, 1);
    EXPECT_EQ(EstadoBeneficios().origensAtivas, "TAL_78");
    Uteis::GanchoBeneficio() = antes;
}

TEST_F(CalculoAtivos_, LoadFollowsStrengthSizeAndBody)
{
    struct Caso {
        // Size step, with 4 for Medium and 3 for Small; corpo is the race's body letter, where Q
        // and R carry loads as quadrupeds.
        int passo;
        const char *corpo;
        int forca;
        double peso;
        const char *carga;
        // Null where the load category alone is checked; otherwise the beginning of the text, so a
        // case can leave out its tail.
        const char *texto;
    };
    // The limits are inclusive: at Strength 10, 15 is light and 15.01 medium. Lifting is twice and
    // pushing five times the heavy limit, 90 and 225 from 45. A Large quadruped multiplies by 3,
    // giving 45, 90 and 135. A Small biped with Strength 14 multiplies 26, 52 and 78.5 by 0.75,
    // which gives 19.5, 39 and 58.875, shown as 58,88. Strength 12 has no row and gets 999 for
    // each limit.
    const Caso casos[] = {
        {4, "B", 10, 15, "Leve",
         "Leve: 15,000Kg | Leve até 15,00Kg | Média até 30,00Kg | Pesada até 45,00Kg | Erguer até 90,00Kg | Empurrar até 225,00Kg"},
        {4, "B", 10, 15.01, "Média", nullptr},
        {4, "B", 10, 45.5, "Acima", "Acima da Máxima: 45,500Kg | Leve até 15,00Kg"},
        {5, "Q", 10, 90, "Média", "Média: 90,000Kg | Leve até 45,00Kg | Média até 90,00Kg | Pesada até 135,00Kg"},
        {5, "R", 10, 91, "Pesada", nullptr},
        {3, "B", 14, 39.3, "Pesada", "Pesada: 39,300Kg | Leve até 19,50Kg | Média até 39,00Kg | Pesada até 58,88Kg"},
        {4, "B", 12, 998, "Leve", "Leve: 998,000Kg | Leve até 999,00Kg | Média até 999,00Kg | Pesada até 999,00Kg"},
        {4, "B", 12, 1000, "Acima", nullptr},
        // Above the table: the row of 20 four times for Strength 30, sixteen times for 40.
        {4, "B", 30, 300, "Média", "Média: 300,000Kg | Leve até 266,00Kg | Média até 532,00Kg | Pesada até 800,00Kg"},
        {4, "B", 40, 1000, "Leve", nullptr},
        {4, "B", 40, 3201, "Acima", nullptr},
        // Its row missing (22 for 32): 999 each, not multiplied.
        {4, "B", 32, 998, "Leve", "Leve: 998,000Kg | Leve até 999,00Kg | Média até 999,00Kg"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.passo) + c.corpo + " " + std::to_string(c.peso));
        PersonagemRegras().tamanho = c.passo;
        PersonagemRegras().registroRaca = QStringLiteral("<BIPEDE>%1</BIPEDE>").arg(c.corpo);
        // Strength is the one ability that counts here; the other five stay at 10 to add no
        // modifier.
        atributos({c.forca, 10, 10, 10, 10, 10});
        equipamento.peso = c.peso;
        roda();
        EXPECT_EQ(PersonagemRegras().carga, c.carga);
        if (c.texto) {
            EXPECT_TRUE(EstadoPersonagem().textoCarga.startsWith(c.texto)) << EstadoPersonagem().textoCarga.toStdString();
        }
    }
}

TEST_F(CalculoAtivos_, LoadMultiplierForEverySizeStepAndBody)
{
    // Indexed by size step, so entry 4 is Medium: 1 for a biped and 1.5 for a quadruped. The
    // factors are all exact in binary, which is why the comparison below needs no tolerance.
    const double bipede[10] = {0.125, 0.25, 0.5, 0.75, 1, 2, 4, 8, 16, 32};
    const double quadrupede[10] = {0.25, 0.5, 0.75, 1, 1.5, 3, 6, 12, 24, 48};
    for (int passo = 0; passo <= 9; ++passo)
        for (const char *corpo : {"", "B", "Q", "R"}) {
            // An empty body letter is among the cases and must count as a biped.
            PersonagemRegras().tamanho = passo;
            PersonagemRegras().registroRaca = QStringLiteral("<BIPEDE>%1</BIPEDE>").arg(corpo);
            roda();
            const bool q = QByteArray(corpo) == "Q" || QByteArray(corpo) == "R";
            EXPECT_EQ(EstadoPersonagem().multiplicadorCarga, q ? quadrupede[passo] : bipede[passo])
                << passo << corpo;
        }
    // A form of 1 or more decides the body; a step outside 0 to 9 keeps the last multiplier.
    PersonagemRegras().tamanho = 4;
    PersonagemRegras().registroRaca = QStringLiteral("<BIPEDE>B</BIPEDE>");
    // The race says B and the alternative body Q; with idCorpoAlt at 1 the second wins, so step 4
    // gives 1.5 instead of 1.
    PersonagemRegras().registroCorpoAlt = QStringLiteral("<BIPEDE>Q</BIPEDE>");
    PersonagemRegras().idCorpoAlt = 1;
    roda();
    EXPECT_EQ(EstadoPersonagem().multiplicadorCarga, 1.5);
    // The 1.5 left by the run before must survive, where a lookup without a range check would read
    // past the table.
    for (int fora : {-1, 10, 12}) {
        PersonagemRegras().tamanho = fora;
        roda();
        EXPECT_EQ(EstadoPersonagem().multiplicadorCarga, 1.5) << fora;
    }
}

TEST_F(CalculoAtivos_, AbilitiesSizeBenefitAndTemplatesWithoutAnAbility)
{
    atributos({14, 15, 8, 10, 7, 18});
    // A morale bonus of 2 from a spell raises Strength 14 to 16, so both the score and its
    // modifier have to show it.
    Uteis::SetBEN("<FOR>", "1", "BC", "MOR", "2", "P", "MAG_3", "PDJ_7", 0);
    PersonagemRegras().tamanho = 3;
    // Both spellings, N and -N, mark an ability the creature lacks. It then counts as 10 with
    // modifier 0, whether the score was lower (Constitution 8) or higher (Charisma 18).
    EstadoPersonagem().registroModelo = QStringLiteral("<CON_MOD>N</CON_MOD>");
    EstadoPersonagem().registroModelo2 = QStringLiteral("<CAR_MOD>-N</CAR_MOD>");
    equipamento.peso = 20; // light for Strength 16 would still be light; Strength is read before the templates
    roda();
    const QStringList chaves = {"For", "Des", "Con", "Int", "Sab", "Car", "BFor", "BDes", "BCon", "BInt", "BSab", "BCar"};
    QStringList v;
    for (const QString &c : chaves)
        v << imp(c);
    // Modifiers round down, not towards zero: Wisdom 7 is 3 below 10 and gives -2.
    EXPECT_EQ(v.join(' '), "16 15 10 10 7 10 3 2 0 0 -2 0");
    EXPECT_EQ(Uteis::SumBenefits("<CA>", "1", "PDJ_7", "P"), 1); // Small
    EXPECT_TRUE(passos.resumo.contains("<FOR>16</FOR><DES>15</DES><CON>10</CON><INT>10</INT><SAB>7</SAB><CAR>10</CAR>"))
        << passos.resumo.toStdString();

    // Grown to Large between two runs: only the new size modifier counts.
    PersonagemRegras().tamanho = 5;
    roda();
    EXPECT_EQ(Uteis::SumBenefits("<CA>", "1", "PDJ_7", "P"), -1);
    EXPECT_EQ(imp("CA"), "11");
    roda();
    EXPECT_EQ(imp("CA"), "11");
}

TEST_F(CalculoAtivos_, DexterityCapByArmourAndLoadLastsOneRun)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    struct Caso {
        // The armour's maximum; 99 means the armour sets no limit.
        int destreza, maximo;
        double peso;
        int mod;
        const char *mensagem;
    };
    // Strength 10 makes 10 Kg light, 20 medium, 40 heavy and 50 more than the maximum. Medium caps
    // the bonus at 3, heavy and beyond at 1, and the lower of load and armour wins: Dexterity 20
    // with armour 2 gives 2 at 20 Kg but 1 at 40 Kg. The message names the limit that took effect
    // and stays empty when nothing was cut, as with a bonus of 1 under a heavy load or a penalty
    // of -1.
    const Caso casos[] = {
        {20, 99, 10, 5, ""},
        {20, 2, 10, 2, "Seu Bônus de Destreza está limitado a 2 pela Armadura."},
        {20, 2, 40, 1, "Seu Bônus de Destreza está sendo limitado a 1 pela carga Pesada."},
        {20, 99, 50, 1, "Seu Bônus de Destreza está sendo limitado a 1 pela carga Pesada."},
        {18, 99, 20, 3, "Seu Bônus de Destreza está sendo limitado a 3 pela carga Média."},
        {20, 2, 20, 2, "Seu Bônus de Destreza está limitado a 2 pela Armadura."},
        {12, 99, 40, 1, ""},
        {8, 0, 40, -1, ""},
        // Back to a light load: the armour's maximum is as it was.
        {20, 4, 10, 4, "Seu Bônus de Destreza está limitado a 4 pela Armadura."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::to_string(c.destreza) + " " + std::to_string(c.maximo) + " " + std::to_string(c.peso));
        atributos({10, c.destreza, 10, 10, 10, 10});
        e.destrezaMaxima = c.maximo;
        equipamento.peso = c.peso;
        roda();
        EXPECT_EQ(PersonagemRegras().modificadores[1], c.mod);
        EXPECT_EQ(e.mensagemDestreza, c.mensagem);
        // The load's cap may act on the modifier but must not be written into the armour's
        // maximum, or it would outlast the load.
        EXPECT_EQ(e.destrezaMaxima, c.maximo);
        EXPECT_EQ(imp("Iniciativa"), QString::number(c.mod));
    }
    // The next run at a light load gets the full bonus back.
    atributos({10, 20, 10, 10, 10, 10});
    e.destrezaMaxima = 99;
    equipamento.peso = 40;
    roda();
    EXPECT_EQ(PersonagemRegras().modificadores[1], 1);
    equipamento.peso = 1;
    roda();
    EXPECT_EQ(PersonagemRegras().modificadores[1], 5);
    EXPECT_EQ(imp("TOQUE"), "+15");
}

TEST_F(CalculoAtivos_, HitDiceAndHitPoints)
{
    struct Caso {
        QList<std::tuple<QString, int, QString, QString>> classes; // id, level, name, die
        // bf and dd are the hit points from benefits and from the dice; negativos is the count of
        // negative levels, written below zero.
        int con, efetivo, bf, dd, negativos;
        const char *dados;
        int pvMax;
        const char *classesTexto;
    };
    // Constitution counts once per level: +2 over 5 + 3 levels gives +16, and 44 + 16 = 60. In the
    // third case 40 + 10 loses 2 for each of the 5 levels and ends at 40, while the dice text
    // keeps its +10. In the last, 20 + 4 - 3 = 21, and the row without id or level is left out of
    // the texts. A modifier of 0 adds no suffix to the dice.
    const Caso casos[] = {
        {{{"7", 2, "Clérigo", "d8"}}, 10, 2, 0, 12, 0, "2d8 (12 PV)", 12, "Clérigo 2"},
        {{{"1", 5, "Guerreiro", "d10"}, {"5", 3, "Mago", "d4"}}, 14, 8, 0, 44, 0, "5d10, 3d4+16 (60 PV)", 60,
         "Guerreiro 5, Mago 3"},
        {{{"1", 5, "Guerreiro", "d10"}}, 14, 5, 0, 40, -2, "5d10+10 (40 PV)", 40, "Guerreiro 5"},
        {{{"1", 3, "Guerreiro", "d10"}, {"", 0, "", ""}}, 8, 3, 4, 20, 0, "3d10-3 (21 PV)", 21, "Guerreiro 3"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.dados);
        PersonagemRegras().niveisClasse.resize(1);
        for (const auto &[id, nv, nome, dv] : c.classes)
            classe(id, nv, nome, dv);
        atributos({10, 10, c.con, 10, 10, 10});
        // Comes after the classes, because classe overwrites the effective level.
        EstadoPersonagem().nivelEfetivo = c.efetivo;
        EstadoPersonagem().deslocamentoNegativo = c.negativos;
        TPontosVida &pv = EstadoBeneficios().pv;
        pv.PV_BF = c.bf;
        pv.PV_DD = c.dd;
        roda();
        EXPECT_EQ(imp("DadosdeVida"), c.dados);
        EXPECT_EQ(pv.PV_MAX, c.pvMax);
        EXPECT_EQ(imp("Classes"), c.classesTexto);
        EXPECT_TRUE(passos.resumo.contains("<PV>" + QString::number(c.pvMax) + "</PV>"));
    }
    // Read after the last case. Classe2 is empty although an earlier case had two classes, so no
    // second line is left from it.
    EXPECT_EQ(imp("Classe1"), "(3) Guerreiro");
    EXPECT_EQ(imp("Classe2"), "");
    EXPECT_EQ(imp("Proximo"), "");  // level 3 has no row for level 4
    // The 5 comes from the levels form, the 3 from the class rows.
    EXPECT_EQ(imp("NEP"), "5 (DV: 3 + Ajuste de Nível: 0)");
}

// Next-level experience and class texts are written on a full run alone. After the light run level
// 5 would call for the 15000 of level 6, yet the 3000 for level 3 is still there.
TEST_F(CalculoAtivos_, SheetTextsOfAFullRunOnly)
{
    soClasse("1", 2, "Guerreiro", "d10");
    roda();
    EXPECT_EQ(imp("Proximo"), "3000");
    EXPECT_EQ(imp("Classe1"), "(2) Guerreiro");
    EstadoPersonagem().fichaAlterada = false;
    soClasse("1", 5, "Guerreiro", "d10");
    roda();
    EXPECT_EQ(imp("Proximo"), "3000");
    EXPECT_EQ(imp("Classe1"), "(2) Guerreiro");
    EXPECT_EQ(imp("Classes"), "Guerreiro 2");
    EXPECT_EQ(imp("DadosdeVida"), "5d10 (0 PV)"); // numbers are recomputed on every run
}

TEST_F(CalculoAtivos_, SpeedOfMonksLoadsArmourAndOtherModes)
{
    struct Caso {
        const char *nome;
        // Monk levels; 0 makes the character a level 1 fighter instead.
        int monge;
        const char *itens;
        double peso;
        const char *armadura;
        QList<std::tuple<int, int, const char *>> celulas; // row, cell, value
        const char *racial;
        const char *texto;
    };
    // A blank land cell counts as 9 m and a square is 1.5 m, so the level 7 monk's +6 gives 15 m
    // and 10 squares. A medium load or armour takes that bonus away, and the dwarf keeps the 9 m
    // under load. Item 435 gives the +6 to a level 1 monk and nothing to a fighter; 3062 gives +3,
    // which adds to the +3 of 1837. A land cell of 0 drops the land part, so the text opens with a
    // comma. Cells of different rows add up, as 6 + 3 = 9 in the last case.
    const Caso casos[] = {
        {"monk 7 light", 7, "", 0, "", {}, "Humano", "15 m (10 quadrados)"},
        {"monk 7 medium", 7, "", 20, "", {{2, 0, "9"}}, "Humano", "6 m (4 quadrados)(Reduzido)"},
        {"monk 7 medium dwarf", 7, "", 20, "", {}, "Anão da Montanha", "9 m (6 quadrados)"},
        {"monk 7 in armour", 7, "", 0, "Leve", {}, "Humano", "9 m (6 quadrados)"},
        {"monk 2", 2, "", 0, "", {}, "Humano", "9 m (6 quadrados)"},
        {"item 1837 without monk", 0, "1837", 0, "", {}, "Humano", "12 m (8 quadrados)"},
        {"item 435 needs a level", 0, "435", 0, "", {}, "Humano", "9 m (6 quadrados)"},
        {"monk 1 with 435", 1, "435", 0, "", {}, "Humano", "15 m (10 quadrados)"},
        {"monk 1 with 3062", 1, "3062", 0, "", {}, "Humano", "12 m (8 quadrados)"},
        {"3062 with 1837", 1, "3062,1837", 0, "", {}, "Humano", "15 m (10 quadrados)"},
        {"no land speed", 0, "", 0, "", {{2, 0, "0"}, {2, 1, "6"}, {3, 3, "3"}, {2, 4, "Bom"}, {6, 2, "4,5"}},
         "Humano", ", natação 6 m, Voo 3 m (Bom), escavar 4,5 m"},
        {"conditional land and climb", 0, "", 0, "", {{2, 0, "6"}, {3, 0, "3"}, {3, 2, "3"}}, "Humano",
         "9 m (6 quadrados), escalar 3 m"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        PersonagemRegras().niveisClasse.resize(1);
        if (c.monge)
            classe("9", c.monge, "Monge", "d8");
        else
            classe("1", 1, "Guerreiro", "d10");
        // Built anew for each case, because a run under load writes the lowered speeds back into
        // this table.
        PersonagemRegras().movimento = Tabela(LinhaMovimento::Linhas, QStringList(LinhaMovimento::Colunas));
        for (const auto &[l, col, v] : c.celulas)
            PersonagemRegras().movimento[l][col] = v;
        PersonagemRegras().registroRaca = QStringLiteral("<RACIAL>%1</RACIAL>").arg(c.racial);
        equipamento.itens = c.itens;
        equipamento.peso = c.peso;
        // Assigned in every case, also when empty, so that the armour of one case does not reach
        // the next.
        EstadoBeneficios().classeArmadura = c.armadura;
        roda();
        EXPECT_EQ(imp("Deslocamento"), c.texto);
    }
}

TEST_F(CalculoAtivos_, LoadLowersTheSpeedsOncePerRunNotAgainAndAgain)
{
    Tabela &mov = PersonagemRegras().movimento;
    mov[LinhaMovimento::Fixo][0] = QStringLiteral("9");
    mov[LinhaMovimento::Fixo][1] = QStringLiteral("6");
    PersonagemRegras().registroRaca = QStringLiteral("<RACIAL>Humano</RACIAL>");
    // With Strength 10 the medium range goes from above 15 to 30 Kg.
    equipamento.peso = 20; // medium
    // The sheet shows the lowered speeds it says are lowered.
    for (int vez = 1; vez <= 2; ++vez) {
        // The table itself holds the lowered speeds afterwards. If the second full run started
        // from them, 9 would go to 6 and then on to 4,5; it has to start from the full speeds
        // again.
        roda();
        EXPECT_EQ(imp("Deslocamento"), "6 m (4 quadrados)(Reduzido), natação 4,5 m") << vez;
        EXPECT_EQ(mov[LinhaMovimento::Fixo].mid(0, 2), QStringList({"6", "4,5"})) << vez;
    }
    // A light run reads the same speeds and leaves the lowered ones in place.
    EstadoPersonagem().fichaAlterada = false;
    roda();
    EXPECT_EQ(imp("Deslocamento"), "6 m (4 quadrados)(Reduzido), natação 4,5 m");
    EXPECT_EQ(mov[LinhaMovimento::Fixo][0], "6");
    // Back to a light load: the full speeds again.
    EstadoPersonagem().fichaAlterada = true;
    equipamento.peso = 1;
    roda();
    EXPECT_EQ(imp("Deslocamento"), "9 m (6 quadrados), natação 6 m");
    EXPECT_EQ(mov[LinhaMovimento::Fixo][0], "9");
    // Armour that slows lowers a light load's speeds as well.
    PersonagemRegras().deslocamentoReduzido = true;
    roda();
    EXPECT_EQ(imp("Deslocamento"), "6 m (4 quadrados)(Reduzido), natação 4,5 m");
    PersonagemRegras().deslocamentoReduzido = false;
}

TEST_F(CalculoAtivos_, ArmourClassTouchFlatFootedAndDescription)
{
    struct Caso {
        const char *nome;
        // Called after the reset and just before the run, so it can replace the default class,
        // equipment or abilities.
        std::function<void()> prepara;
        const char *ca, *toque, *surpresa, *desc;
        QList<std::pair<const char *, const char *>> chaves;
    };
    const Caso casos[] = {
        {"no benefits", [] {}, "10", "+10", "+10", " (), Toque +10, Surpresa +10",
         {{"CA_ARD", "0"}, {"CA_ESQ", "0"}, {"CA_SAB", "0"}, {"CA_INÇ", "0"}, {"CA_MOV", "0"}}},
        {"dodge", [this] { bonusCA("ESQ", 1); }, "11", "+11", "+10", " (+1 Esquiva), Toque +11, Surpresa +10",
         {{"CA_ESQ", "1"}}},
        {"armour, shield, natural, deflection",
         [this] {
             // Ability and benefits add up to 10 + 2 + 4 + 1 + 2 + 3 = 22. Touch keeps Dexterity
             // and deflection, 13; flat-footed drops Dexterity alone, 20.
             bonusCA("ARD", 4, "ITM_1");
             bonusCA("ESC", 2, "ITM_2");
             bonusCA("NAT", 3, "RAC_1");
             bonusCA("DEF", 1, "ITM_5");
             atributos({10, 14, 10, 10, 10, 10});
         },
         "22", "+13", "+20", " (+2 Destreza, +4 Armadura, +1 Deflexão, +2 Escudo, +3 Natural), Toque +13, Surpresa +20",
         {{"CA_ARD", "4"}, {"CA_NAT", "3"}, {"CA_ESC", "2"}, {"CA_DEF", "1"}}},
        {"dexterity -2", [this] { atributos({10, 6, 10, 10, 10, 10}); }, "8", "+8", "+8",
         " (-2 Destreza), Toque +8, Surpresa +8", {}},
        {"house rule 1", [] { Campanha().vCA = 1; PersonagemRegras().bba = 6; }, "13", "+13", "+13",
         " (Base + 3), Toque +13, Surpresa +13", {}},
        {"house rule 3", [] { Campanha().vCA = 3; PersonagemRegras().bba = 6; }, "10", "+10", "+10",
         " (), Toque +10, Surpresa +10", {}},
        {"monk in armour",
         [this] {
             // Wisdom +2 and the level 5 bonus both fall away in armour, and the description says
             // why. The next case loses them through a medium load, with another monk class.
             soClasse("9", 5, "Monge");
             atributos({10, 10, 10, 10, 14, 10});
             EstadoBeneficios().classeArmadura = "Média";
         },
         "10", "+10", "+10", " (Sem Bônus de Monge por usar Armadura), Toque +10, Surpresa +10", {}},
        {"monk with a medium load",
         [this] {
             soClasse("22", 4, "Monge Tatuado");
             atributos({10, 10, 10, 10, 14, 10});
             equipamento.peso = 20;
         },
         "10", "+10", "+10", " (Sem Bônus de Monge por carga acima da Leve), Toque +10, Surpresa +10", {}},
        {"monk unarmoured",
         [this] {
             // 10 + 1 + 2 + 1 = 14. Wisdom and the monk bonus also count for touch and
             // flat-footed, so the latter loses just the 1 of Dexterity.
             soClasse("9", 5, "Monge");
             atributos({10, 12, 10, 10, 14, 10});
         },
         "14", "+14", "+13", " (+1 Destreza, +2 Sabedoria, +1 Bônus de Monge), Toque +14, Surpresa +13",
         {{"CA_SAB", "+2"}}},
        {"class 428",
         [this] {
             // This class's Wisdom bonus reaches the full armour class but neither touch nor
             // flat-footed.
             soClasse("428", 3);
             atributos({10, 10, 10, 10, 16, 10});
         },
         "13", "+10", "+10", " (+3 Sabedoria), Toque +10, Surpresa +10", {{"CA_SAB", "+3"}}},
        {"class 428 with low wisdom",
         [this] {
             // Wisdom 6 would give -2; the bonus stops at +0 and the description still shows it.
             soClasse("428", 3);
             atributos({10, 10, 10, 10, 6, 10});
         },
         "10", "+10", "+10", " (+0 Sabedoria), Toque +10, Surpresa +10", {{"CA_SAB", "+0"}}},
        {"class 192 unarmoured",
         [this] {
             // Intelligence +3 counts for touch as Dexterity would and is lost when flat-footed.
             soClasse("192", 2);
             atributos({10, 10, 10, 16, 10, 10});
         },
         "13", "+13", "+10", " (+3 Inteligência), Toque +13, Surpresa +10", {{"CA_INT", "+3"}}},
        {"class 285 in armour",
         [this] {
             soClasse("285", 2);
             atributos({10, 10, 10, 16, 10, 10});
             EstadoBeneficios().classeArmadura = "Leve";
         },
         "10", "+10", "+10", " (), Toque +10, Surpresa +10", {{"CA_INT", "0"}}},
        {"items 1796 and 1973", [this] { equipamento.itens = "1973,1796"; }, "11", "+10", "+11",
         " ( 1 Chahar-Aina), Toque +10, Surpresa +11", {}},
        {"item 1973", [this] { equipamento.itens = "19730,1973"; }, "11", "+10", "+11",
         " ( 1 Dastana), Toque +10, Surpresa +11", {}},
        {"feat 2521 uses Constitution",
         [this] {
             // Constitution +3 takes the place of Dexterity +1 in the full value, 13. Touch keeps
             // Dexterity at 11, and the description goes on naming Dexterity.
             EstadoPersonagem().PerAllTal = "12,2521";
             atributos({10, 12, 16, 10, 10, 10});
         },
         "13", "+11", "+10", " (+1 Destreza), Toque +11, Surpresa +10", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one fixture and change character, campaign and session state, so all of
        // it is rebuilt here. The session's character id has to be set again for the benefits to
        // belong to PDJ_7.
        Uteis::LimpaPer();
        Uteis::LimpaCamp();
        Sessao().vID_PER = QStringLiteral("7");
        ficha(QString());
        EstadoPersonagem().fichaAlterada = true;
        PersonagemRegras().niveisClasse = {QStringList(ColResumoClasse::Colunas)};
        classe("1", 1, "Guerreiro", "d10");
        equipamento = EquipamentoFalso();
        // Stored benefits live in the database and outlast the clearing above; left there, the
        // armour and shield of one case would raise the next one's result.
        sql("delete from beneficios; delete from beneficios_org;");
        PersonagemRegras().tamanho = 4;
        c.prepara();
        roda();
        EXPECT_EQ(imp("CA"), c.ca);
        EXPECT_EQ(imp("TOQUE"), c.toque);
        EXPECT_EQ(imp("SURPRESA"), c.surpresa);
        EXPECT_EQ(imp("DescCA"), c.desc);
        for (const auto &[k, v] : c.chaves)
            EXPECT_EQ(imp(k), v) << k;
        // The combat summary has to carry the same three values as the sheet.
        EXPECT_TRUE(passos.resumo.contains(QStringLiteral("<CA>%1 T:%2 S:%3</CA>").arg(c.ca, c.toque, c.surpresa)));
    }
}

// Conditions that take the Dexterity bonus off the armour class, as their effects are kept
// active on the server: a fighter with Dexterity 13, chainmail and a shield (AC 17, touch 11,
// flat-footed 16). A Dexterity penalty stays; helpless sets Dexterity 0; uncanny dodge keeps
// the bonus when caught flat-footed, not when stunned.
TEST_F(CalculoAtivos_, ConditionsTakeTheDexterityBonusOffArmourClass)
{
    // An empty <SDC> removes the Dexterity bonus outright, SUR removes it unless uncanny dodge
    // protects it, and -5 puts the modifier of Dexterity 0 in place of the character's own.
    const QString atordoado = QStringLiteral("<BC>|<CA>-2|<SDC>|<ALV>0|");
    const QString desprevenido = QStringLiteral("<BC>|<SDC>SUR|<ALV>0|");
    const QString indefeso = QStringLiteral("<BC>|<SDC>-5|<ALV>0|");
    const QString esquivaSobrenatural = QStringLiteral("<BC>|<CA>[SUR]|<ALV>0|");
    struct Caso {
        const char *nome;
        int destreza;
        QList<std::pair<QString, QString>> ativos;
        const char *ca, *toque, *surpresa;
        // Whether the description says the bonus was lost. That is so just where a positive bonus
        // was dropped, not with a penalty and not when helpless replaces the modifier.
        bool semBonus;
    };
    // Stunned takes 1 for Dexterity and 2 more from 17, giving 14; flat-footed had no Dexterity to
    // lose and goes from 16 to 14. With Dexterity 8 the -1 remains: 10 - 1 + 6 - 2 = 13. Helpless
    // gives 10 - 5 + 6 = 11. Helpless and stunned with Dexterity 8 gives 10 - 5 + 6 - 2 = 9, as
    // the -5 replaces the -1 and is not added to it.
    const Caso casos[] = {
        {"no condition", 13, {}, "17", "+11", "+16", false},
        {"stunned, blinded or cowering", 13, {{"AÇA_130", atordoado}}, "14", "+8", "+14", true},
        {"stunned with a Dexterity penalty", 8, {{"AÇA_130", atordoado}}, "13", "+7", "+13", false},
        {"stunned with uncanny dodge", 13, {{"TAL_429", esquivaSobrenatural}, {"AÇA_130", atordoado}}, "14", "+8", "+14",
         true},
        {"flat-footed", 13, {{"AÇA_140", desprevenido}}, "16", "+10", "+16", true},
        {"flat-footed with a Dexterity penalty", 8, {{"AÇA_140", desprevenido}}, "15", "+9", "+15", false},
        {"flat-footed with uncanny dodge", 13, {{"TAL_429", esquivaSobrenatural}, {"AÇA_140", desprevenido}}, "17",
         "+11", "+16", false},
        {"helpless", 13, {{"AÇA_141", indefeso}}, "11", "+5", "+11", false},
        {"helpless and stunned", 8, {{"AÇA_141", indefeso}, {"AÇA_130", atordoado}}, "9", "+3", "+9", false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        Uteis::LimpaPer();
        Uteis::LimpaCamp();
        Sessao().vID_PER = QStringLiteral("7");
        ficha(QString());
        EstadoPersonagem().fichaAlterada = true;
        EstadoPersonagem().surpresa = false;
        PersonagemRegras().niveisClasse = {QStringList(ColResumoClasse::Colunas)};
        classe("1", 1, "Guerreiro", "d10");
        sql("delete from beneficios; delete from beneficios_org;");
        PersonagemRegras().tamanho = 4;
        atributos({10, c.destreza, 10, 10, 10, 10});
        bonusCA("ARD", 4, "ITM_1");
        bonusCA("ESC", 2, "ITM_2");
        // The conditions arrive as server rows and not through SetBEN, so the test also covers how
        // the run reads and stores them.
        servidor.ativos = c.ativos;
        roda();
        EXPECT_EQ(imp("CA"), c.ca);
        EXPECT_EQ(imp("TOQUE"), c.toque);
        EXPECT_EQ(imp("SURPRESA"), c.surpresa);
        EXPECT_TRUE(passos.resumo.contains(QStringLiteral("<CA>%1 T:%2 S:%3</CA>").arg(c.ca, c.toque, c.surpresa)))
            << passos.resumo.toStdString();
        EXPECT_EQ(imp("DescCA").contains(QStringLiteral("Sem Bônus de Destreza")), c.semBonus)
            << imp("DescCA").toStdString();
        // A run that stores nothing again (the effect's rows are already kept) still knows it.
        EstadoPersonagem().fichaAlterada = false;
        roda();
        EXPECT_EQ(imp("CA"), c.ca);
        EXPECT_EQ(imp("TOQUE"), c.toque);
    }
    servidor.ativos.clear();
}

// The monk's armour class bonus by the SRD's monk table: +1 at 5th and +1 more every five
// levels, once, though the class's level rows carry the same figure.
TEST_F(CalculoAtivos_, MonkArmourBonusFollowsTheMonkTable)
{
    // Both sides of each step are tried, such as 4 and 5 or 9 and 10, where a rounding error in
    // the division by five would show.
    const struct {
        int nivel, bonus;
    } linhas[] = {{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {14, 2}, {15, 3}, {19, 3}, {20, 4}};
    for (const auto &l : linhas) {
        SCOPED_TRACE(l.nivel);
        soClasse("9", l.nivel, "Monge");
        atributos({10, 10, 10, 10, 12, 10});
        roda();
        // 11 is the base 10 plus 1 for Wisdom 12. At level 5 the result is 12; counting the CA of
        // the classe_niv row as well would give 13.
        const QString ca = QString::number(11 + l.bonus);
        EXPECT_EQ(imp("CA"), ca);
        EXPECT_EQ(imp("TOQUE"), "+" + ca);
        EXPECT_EQ(imp("SURPRESA"), "+" + ca);
        // Without a bonus the description leaves the monk part out instead of showing +0.
        const QString monge = l.bonus ? QStringLiteral(", +%1 Bônus de Monge").arg(l.bonus) : QString();
        EXPECT_EQ(imp("DescCA"), QStringLiteral(" (+1 Sabedoria%1), Toque +%2, Surpresa +%2").arg(monge, ca));
    }
}

TEST_F(CalculoAtivos_, SavesOnTheSheetAndInTheSummary)
{
    TEstadoPersonagem &e = EstadoPersonagem();
    e.baseFort = 4;
    e.baseRef = 2;
    e.baseVon = 1.5;
    Uteis::SetBEN("<VON>", "1", "BC", "MOR", "2", "P", "MAG_3", "PDJ_7", 0);
    atributos({10, 12, 14, 16, 8, 10});
    roda();
    // Fortitude is 4 + 2 for Constitution 14, Reflex 2 + 1 for Dexterity 12. Will is 1.5 + 2
    // morale - 1 for Wisdom 8 = 2.5, shown as 2: the half in the base is carried through the sum
    // and dropped at the end.
    EXPECT_EQ(QStringList({imp("Fort"), imp("Ref"), imp("Von")}).join(' '), "+6 +3 +2");
    // The summary leaves the ability modifiers out, so Will is 1.5 + 2 = 3.5, cut to 3, and is
    // higher here than on the sheet.
    EXPECT_TRUE(passos.resumo.contains("<FRT>4</FRT><REF>2</REF><VON>3</VON>")) << passos.resumo.toStdString();

    // Feat 352 with a higher Intelligence: the sheet uses it, the summary keeps Dexterity out.
    e.PerAllTal = QStringLiteral("352");
    roda();
    // Intelligence 16 gives +3 in place of the +1 of Dexterity, 2 + 3 = 5. The summary takes off
    // that Dexterity +1 and not the Intelligence, which leaves 4.
    EXPECT_EQ(imp("Ref"), "+5");
    EXPECT_TRUE(passos.resumo.contains("<REF>4</REF>"));

    // Damage reduction and regeneration have no tag at all while unset; once set they stand
    // directly before <BBA>.
    EXPECT_FALSE(passos.resumo.contains("<RD>"));
    EXPECT_FALSE(passos.resumo.contains("<RCA>"));
    e.reducaoDano = QStringLiteral("5/mágica");
    e.regeneracao = 2;
    roda();
    EXPECT_TRUE(passos.resumo.contains("<RD>5/mágica</RD><RCA>2</RCA><BBA>"));
}

TEST_F(CalculoAtivos_, BaseAttackOfTheLevelSettingEffects)
{
    // The levels add up to 5 while the class base attack below is 4, so the two sources can be
    // told apart.
    soClasse("1", 3, "Guerreiro", "d10");
    classe("5", 2, "Mago", "d4");
    EstadoPersonagem().bbaClasse = 4;
    struct Caso {
        const char *origens;
        double bba;
    };
    // MAG_450, MAG_1395 and MAG_580 raise the base attack to the character level, 5. MAG_4501 and
    // MAG_45 are near matches that must not count, so the ids are compared whole, and the effect
    // is found at any place in the list.
    const Caso casos[] = {{"", 4}, {"MAG_4501", 4}, {"MAG_45", 4}, {"MAG_450", 5}, {"AÇA_1,MAG_1395", 5}, {"MAG_580", 5}};
    for (const Caso &c : casos) {
        servidor.ativos.clear();
        for (const QString &o : QString(c.origens).split(',', Qt::SkipEmptyParts))
            servidor.ativos.append({o, QString()});
        roda();
        EXPECT_EQ(PersonagemRegras().bba, c.bba) << c.origens;
        EXPECT_TRUE(passos.resumo.endsWith("<BBA>" + QString::number(c.bba) + "</BBA>")) << c.origens;
    }
}

TEST_F(CalculoAtivos_, SummaryStartsWithCreatureAndPlayer)
{
    PersonagemRegras().registroRaca = QStringLiteral("<ID_MON>12</ID_MON>");
    // The sheet's model id joins the creature id of the race in <MM>, as 12,46.
    ficha(QStringLiteral("[Modelo]\nID_MOD=46\n[Grupo]\nPlayer=Ana Maria\n"));
    Sessao().vUsuario = QStringLiteral("joao silva");
    roda();
    EXPECT_TRUE(passos.resumo.startsWith("<MM>12,46</MM><NMU>joao</NMU><FOR>10</FOR>")) << passos.resumo.toStdString();
    // A player's summary carries the first word of the user name. For the game master it is the
    // first word of the player named on the sheet, since the user would be the master.
    Sessao().vMestre = true;
    roda();
    EXPECT_TRUE(passos.resumo.startsWith("<MM>12,46</MM><NMU>Ana</NMU>"));
}

TEST_F(CalculoAtivos_, RecalculationFromInsideTheRunRunsEachStepOnce)
{
    int gravacoesFicha = 0, finalizados = 0;
    // Ending an effect starts a recalculation while one is still running. Without the guard the
    // two would call each other without end.
    struct AcoesFalsas : IAcoesFinalizar {
        std::function<void()> aoFinalizar;
        void Finalizar(int, const QString &, bool) override { aoFinalizar(); }
    } acoes;
    acoes.aoFinalizar = [&] {
        ++finalizados;
        // The nested call returns without running the steps: the counts below stay at one call of
        // each final step and one server query.
        CalculoAtivos::Calcular(servicos); // ending an effect recalculates the character
    };
    servicos.acoes = &acoes;
    passos.aoPasso10 = [&](TExecucaoAtivos &run) {
        EXPECT_TRUE(CalculoAtivos::EmCurso());
        run.servicos.acoes->Finalizar(0, run.dono, true);
        // Still set after the nested call, so the outer run does the one save; clearing it keeps a
        // later run from saving again.
        if (EstadoPersonagem().fichaAlterada) {
            ++gravacoesFicha;
            EstadoPersonagem().fichaAlterada = false;
        }
    };
    servidor.ativos = {{"MAG_3", QString()}};
    roda();
    EXPECT_EQ(finalizados, 1);
    EXPECT_EQ(passos.passo9, 1);
    EXPECT_EQ(passos.passo10, 1);
    EXPECT_EQ(servidor.consultas.size(), 1);
    EXPECT_EQ(gravacoesFicha, 1);
    EXPECT_FALSE(CalculoAtivos::EmCurso());

    // The next call is a run of its own again.
    roda();
    // The guard was released when the first run ended, so step 10 is reached again. The sheet is
    // no longer marked as changed, and the save count stays at 1.
    EXPECT_EQ(passos.passo10, 2);
    EXPECT_EQ(gravacoesFicha, 1);
}

TEST_F(CalculoAtivos_, InstalledFinalStepsAreCalledInOrder)
{
    QStringList ordem;
    // The hooks are global and hold references to ordem, so they must be emptied before this test
    // returns.
    CalculoAtivos::GanchoPasso9() = [&](TExecucaoAtivos &run) { ordem << "9:" + run.dono; };
    CalculoAtivos::GanchoPasso10() = [&](TExecucaoAtivos &run) { ordem << "10:" + QString::number(run.nivel); };
    // With no steps object in the services, the run falls back on the installed hooks.
    servicos.passos = nullptr;
    roda();
    CalculoAtivos::GanchoPasso9() = nullptr;
    CalculoAtivos::GanchoPasso10() = nullptr;
    EXPECT_EQ(ordem, QStringList({"9:PDJ_7", "10:1"}));
}

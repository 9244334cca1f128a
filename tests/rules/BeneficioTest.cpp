/*
 * Exercises the benefit interpreter, Beneficio_, by feeding it benefit texts and checking the
 * database rows and in-memory state they leave. The fixture builds a scratch rules database, puts
 * fakes in place of the sheet, the tracker grid and the level editor, and then sends texts through
 * pdj for a character or cri for a creature. Class "BF" applies a fixed benefit, "BC" switches a
 * conditional one on and "BC-" switches it off. The state lives in globals that outlast a test, so
 * set-up and tear-down must both reset it. Two broad tests compare a full text snapshot of that
 * state before and after a switch on and off.
 */
#include "BancoRegras.h"
#include "Beneficio.h"
#include "BeneficioTexto.h"
#include "ClassesBeneficio.h"
#include "EstadoPersonagem.h"
#include "Numeros.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <ctime>

using namespace Uteis;

namespace {

std::string sBeneficio(const QString &t)
{
    return t.toStdString();
}

// Stands in for the character sheet: it keeps the hit point texts it is asked to show, in order,
// and ignores SetaPV.
class FichaFalsa : public IFichaPV {
public:
    QStringList caixa;
    void SetaPV(int, const QString &, const QString &) override {}
    void MostraPV(const QString &texto) override { caixa << texto; }
};

// A tracker grid of two rows with 41 cells each. Both the current and the target row are 1, so
// tests read and write linhas[1]. Cell answers an empty text for a column outside the row, while
// SetCell needs a valid row and column.
class GradeFalsa : public IGradeIniciativa {
public:
    QVector<QStringList> linhas{QStringList(41), QStringList(41)};
    int atual = 1;
    int alvo = 1;
    int RowCount() const override { return int(linhas.size()); }
    QString Cell(int c, int r) const override { return linhas[r].value(c); }
    void SetCell(int c, int r, const QString &t) override { linhas[r][c] = t; }
    int CurrentRow() const override { return atual; }
    int TargetRow() const override { return alvo; }
};

// Counts only the AtrPerm calls that ask to save; estado() reads the inherited permanentes list
// directly.
class NiveisFalso : public TEdicoesNiveis {
public:
    int gravacoes = 0;
    void AtrPerm(bool salva) override { gravacoes += salva ? 1 : 0; }
};

// Flattens a table to one text, cells split by ';' and rows by line breaks, so that a whole table
// can be compared with one string.
QString tabela(const QVector<QStringList> &t)
{
    QStringList l;
    for (const QStringList &r : t)
        l << r.join(QLatin1Char(';'));
    return l.join(QLatin1Char('\n'));
}

// The element modifiers that hold something: a switched-off origin leaves an empty row.
QString elementosPreenchidos(const QVector<QStringList> &t)
{
    // Without this filter the snapshot would differ after a switch on and off, because the emptied
    // row stays in the table as ";;;;" where there was no row before.
    QVector<QStringList> cheias;
    for (const QStringList &r : t)
        if (!r.join(QString()).isEmpty())
            cheias << r;
    return tabela(cheias);
}

}

// The fixture takes the plain name, and the function under test is Beneficio_, with the
// underscore. Its fakes are members, so the global state holds pointers into the fixture while a
// test runs.
class Beneficio : public BancoRegras {
protected:
    FichaFalsa ficha;
    GradeFalsa grade;
    NiveisFalso niveis;
    QStringList gravadas;
    QStringList alertas;

    void SetUp() override
    {
        // This must come first: it creates the tables filled below, and it replaces the whole
        // benefit state, which would drop the ficha and grade pointers set later.
        BancoRegras::SetUp();
        // Sample data the tests count on: skill 17 beside the eleven other Knowledge skills, feat
        // 12 with a fixed benefit, feat 30 with a conditional one, feat 31 granting itself, and
        // weapons 101 and 102 tied to feat 12 but 103 to class 2. The size table holds rows 4 to 6
        // only, which the size test needs.
        sql(R"(
insert into pericias (ID, PERICIA, ATRIBUTO) values
  (1,'Acrobacia','DESTREZA'), (2,'Blefar','CARISMA'), (3,'Cura','SABEDORIA'), (4,'Diplomacia','CARISMA'),
  (5,'Ofícios','INTELIGENCIA'), (10,'Conhecimento (arcano)','INTELIGENCIA'),
  (11,'Conhecimento (arquitetura)','INTELIGENCIA'), (12,'Conhecimento (masmorras)','INTELIGENCIA'),
  (14,'Conhecimento (história)','INTELIGENCIA'), (15,'Conhecimento (geografia)','INTELIGENCIA'),
  (16,'Conhecimento (local)','INTELIGENCIA'), (17,'Conhecimento (todos)','INTELIGENCIA'),
  (18,'Conhecimento (natureza)','INTELIGENCIA'), (19,'Conhecimento (nobreza)','INTELIGENCIA'),
  (20,'Conhecimento (planos)','INTELIGENCIA'), (21,'Conhecimento (religião)','INTELIGENCIA'),
  (50,'Conhecimento (psiônicos)','INTELIGENCIA');
insert into tipo (ID, NOME) values (3, 'Humanoide'), (4, 'Fogo'), (5, 'Dragão');
insert into tamanho (ID, ATUAL, ESPACO, ALCANCE) values
  (4, 'Pequeno', 1.5, 1.5), (5, 'Médio', 1.5, 1.5), (6, 'Grande', 3, 3);
insert into classe (ID, CLASSE) values (2, 'Guerreiro'), (5, 'Mago');
insert into classe_arm (ID_ARM, ID_TAL, ID_CLA) values (101, 12, NULL), (102, 12, NULL), (103, NULL, 2);
update talento set BENEFICIOS = '<BF>|<INI>4|' where ID = 12;
insert into talento (ID, TALENTO, BENEFICIOS) values (30, 'Ataque Poderoso', '<BC>|<AC>-1|');
insert into talento (ID, TALENTO, BENEFICIOS) values (31, 'Eco', '<BF>|<TAL>31[]|');
)");
        // With this id the character's rows are stored under "PDJ_7"; the creature's use the key
        // "CRI_4" given to IniciaCriatura below.
        Sessao().vID_PER = QStringLiteral("7");
        Sessao().CallingFormName.clear();
        LimpaEstadoPersonagem();
        EstadoInterpretador() = TEstadoInterpretador();
        IniciaCriatura(QStringLiteral("CRI_4"));
        EstadoBeneficios().ficha = &ficha;
        EstadoBeneficios().grade = &grade;
        // A fresh set of links first, so that a callback not assigned here has its default value
        // and not one from an earlier test.
        LigacoesBeneficio() = TLigacoesBeneficio();
        LigacoesBeneficio().niveis = &niveis;
        // Records each write to the store as "section.key=value", for example "Persona.PFE=3", so
        // tests can check both the value and how many writes there were.
        LigacoesBeneficio().gravaFicha = [this](const QString &secao, const QString &chave, const QString &v) {
            gravadas << secao + '.' + chave + '=' + v;
        };
        LigacoesBeneficio().alerta = [this](const QString &t) { alertas << t; };
        TraceBuffer().clear();
    }
    void TearDown() override
    {
        // The callbacks capture this fixture and the links point at its members, so they are
        // dropped before the fixture is destroyed. The base tear-down runs last.
        LigacoesBeneficio() = TLigacoesBeneficio();
        EstadoInterpretador() = TEstadoInterpretador();
        LimpaEstadoPersonagem();
        EstadoBeneficios().ficha = nullptr;
        EstadoBeneficios().grade = nullptr;
        Sessao().CallingFormName.clear();
        Sessao().vTrace = false;
        BancoRegras::TearDown();
    }

    // Acts on the character, by default as a fixed benefit of item 5 in mode "P". Mode "A" is the
    // one used at attack time.
    void pdj(const QString &texto, const char *classe = "BF", const char *origem = "ITM_5", const char *modo = "P")
    {
        Beneficio_(texto, QString::fromUtf8(modo), QString::fromUtf8(classe), QString::fromUtf8(origem), 0);
    }
    // The same for the creature, in mode "M" and with spell 3 as the default origin.
    void cri(const QString &texto, const char *classe = "BF", const char *origem = "MAG_3")
    {
        Beneficio_(texto, QStringLiteral("M"), QString::fromUtf8(classe), QString::fromUtf8(origem), 0);
    }

    // Rows that hold something: the contributions and the origins of each row.
    QString linhas(const QString &t)
    {
        // One line for each origin of each contribution, such as "PDJ_7 <INI> 1 BC MAG_3 MOR 2":
        // owner, type, target id, class, origin, bonus type, value. The inner join leaves out
        // contributions without an origin. Sorting by content and then by origin id makes the text
        // independent of the contributions' own ids.
        QString out;
        sqlite3_stmt *st = nullptr;
        const QString q = QStringLiteral("SELECT b.ID_PM || ' ' || b.TIPO || ' ' || b.ID_TP || ' ' || b.BFC || ' ' || "
                                         "o.ORIGEM || ' ' || o.BONUS || ' ' || o.VALOR FROM %1_org o JOIN %1 b ON "
                                         "b.ID = o.ID_BEN ORDER BY b.ID_PM, b.TIPO, b.ID_TP, b.BFC, o.ID")
                              .arg(t);
        sqlite3_prepare_v2(banco->db(), q.toUtf8().constData(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            out += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))) + '\n';
        sqlite3_finalize(st);
        return out;
    }
    // The rows' origins agree with their contributions: nothing half-stored.
    void consistente()
    {
        // Checks both directions in both tables: no origin may point at a missing contribution,
        // and no contribution that names origins in ORG may lack its origin rows.
        for (const char *t : {"beneficios", "benmon"}) {
            EXPECT_EQ(contagem(QString::fromUtf8(t) + "_org",
                               QStringLiteral("ID_BEN not in (select ID from %1)").arg(QString::fromUtf8(t))),
                      0);
            EXPECT_EQ(contagem(QString::fromUtf8(t), "ORG <> '' and ID not in (select ID_BEN from " +
                                                         QString::fromUtf8(t) + "_org)"),
                      0);
        }
    }

    // Everything the interpreter may change.
    QString estado()
    {
        // Joins the character, the creature, hit points, grid, levels and both database tables
        // into one text, so two snapshots are equal only if all of these match. Layers, special
        // attacks and penalties enter only by their number. A new value the interpreter can change
        // has to be added here, or the switch-off tests will not notice it.
        const TEstadoPersonagem &p = EstadoPersonagem();
        const TPersonagemRegras &r = PersonagemRegras();
        const TPontosVida &pv = EstadoBeneficios().pv;
        const TEstadoInterpretador &e = EstadoInterpretador();
        QStringList l{p.magiasConcedidas, p.periciasClasse, p.textoEscolher,
                      QStringLiteral("%1 %2 %3 %4 %5").arg(p.PFE).arg(p.PDA).arg(p.MAC).arg(p.DEP).arg(p.LID),
                      QString::number(p.regeneracao), QString::number(p.ajusteMetamagia), p.metamagiasAtivas,
                      p.beneficiosAtaque, QString::number(p.multiplicadorDano), p.comandoMagiaArma,
                      QString::number(p.surpresa), p.reducaoDano, elementosPreenchidos(p.modificadoresElemento), p.tipoCriatura,
                      p.subtiposCriatura, tabela(p.talentos), p.PerAllTal, p.proficienciaArmas,
                      p.proficienciaArmaduras, tabela(p.qualidadesEspeciais), p.espacoAlcance, tabela(r.movimento),
                      QString::number(r.tamanho), tabela(r.niveisClasse),
                      QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                          .arg(pv.PV_MAX)
                          .arg(pv.PV_ATU)
                          .arg(pv.PV_TMP)
                          .arg(pv.PV_DD)
                          .arg(pv.PV_BF)
                          .arg(pv.PV_CON)
                          .arg(pv.PV_DN),
                      e.reducaoDanoCriatura, tabela(e.movimentoCriatura), QString::number(e.surpresaCriatura),
                      QString::number(e.camadas.size()), e.entradasAtaqueCondicionais.join('#'),
                      QString::number(e.ataquesEspeciais.size()), QString::number(e.penalidades.size()),
                      tabela(grade.linhas), niveis.permanentes.join(','), tabela(ActivatableBenefits()),
                      linhas("beneficios"), linhas("benmon")};
        return l.join(QStringLiteral("\n--\n"));
    }

    // A character with something in every value the conditional statements touch.
    void personagemMontado()
    {
        // Fixed values go in first, so a conditional benefit has something to raise, replace or
        // leave alone, and switching it off has something to restore.
        pdj("<BF>|<RD>5/prata|<MOV>0[9]|<MOV>3[6]|<MAG>4|<PRC>3[CLA]|<PFE>2|<LID>1|<ASP>1|<RCA>2|<VTP>Média|");
        pdj("<BF>|<TAL>12[]|", "BF", "CLA_2");
        // This needs the feat granted just above: row 0 of the table exists before any feat, so
        // the first feat is row 1.
        EstadoPersonagem().talentos[1][ColTalento::Tipo] = QStringLiteral("Guerreiro");
        PersonagemRegras().niveisClasse.append({"2", "3", "", "", "", "Guerreiro", "S", "d10", ""});
        TPontosVida &pv = EstadoBeneficios().pv;
        pv.PV_DD = 20;
        pv.PV_DN = 4;
        pv.PV_MAX = 20;
        pv.PV_ATU = 16;
        // Switching off leaves "0" in these cells, not an empty text. Starting from "0" lets the
        // snapshots before and after match.
        for (int c : {ColunaGrade::PVT, ColunaGrade::DVT, ColunaGrade::RCA})
            grade.linhas[1][c] = QStringLiteral("0");
        // Step 4 is row 5 of the size table, whose space and reach are the 1,5/1,5 set below. Its
        // neighbours, rows 4 and 6, exist too, so a change of one step either way finds its row.
        PersonagemRegras().tamanho = 4;
        EstadoPersonagem().espacoAlcance = QStringLiteral("1,5/1,5");
        EstadoPersonagem().tipoCriatura = QStringLiteral("Humanoide");
        niveis.permanentes[0] = QStringLiteral("1");
        cri("<BF>|<RD>5/magia|<MOV>0[9]|");
    }
};

TEST_F(Beneficio, AtSignStatementsActAsSeparateCalls)
{
    // The trace is the only sign of how the field was split, so it has to be on before the call.
    Sessao().vTrace = true;
    // Three statements split by "@". The word before the second <BC> is a label and must not reach
    // the interpreter, as the second trace entry checks.
    const QString campo = QStringLiteral("<BC>|<INI>1|@rótulo<BC>|<INI>2|<BTP>9|@<BC>|<FOR>2|");
    pdj(campo, "BC", "MAG_3");
    QStringList rastros = TraceBuffer().split(';', Qt::SkipEmptyParts).filter("Uteis.Beneficio_(");
    // A statement traced more than once counts once. The three entries left are the whole field
    // and its first two statements; the third has no entry of its own, but its <FOR> row is
    // checked below.
    rastros.removeDuplicates();
    ASSERT_EQ(rastros.size(), 3) << sBeneficio(TraceBuffer());
    EXPECT_TRUE(rastros[0].contains(campo));
    EXPECT_TRUE(rastros[1].contains("Uteis.Beneficio_(<BC>|<INI>1|)"));
    EXPECT_TRUE(rastros[2].contains("Uteis.Beneficio_(<BC>|<INI>2|<BTP>9|)"));
    const QString juntos = linhas("beneficios");

    // The same three as separate calls on a fresh table.
    sql("delete from beneficios");
    for (const QString &d : BenefitStatements(campo))
        pdj(d, "BC", "MAG_3");
    EXPECT_EQ(sBeneficio(linhas("beneficios")), sBeneficio(juntos));
    // The statement with <BTP>9 stores its bonus as MOR, the abbreviation of bonus 9; the others
    // name no type and get CUM, bonus 0. Both <INI> values keep their own origin line, in the
    // order they were stored.
    EXPECT_EQ(sBeneficio(juntos), "PDJ_7 <FOR> 1 BC MAG_3 CUM 2\nPDJ_7 <INI> 1 BC MAG_3 CUM 1\nPDJ_7 <INI> 1 BC MAG_3 MOR 2\n");
}

TEST_F(Beneficio, SkillRows)
{
    // Each text runs on emptied tables and is judged by the skill ids it stores, in numeric order.
    // The third case mixes ';' and ',' with a space after the comma, and all three elements are
    // still read.
    struct Caso {
        const char *texto;
        bool criatura;
        const char *esperado;
    } casos[] = {
        // Skill 17 stands for the eleven Knowledge skills of a character only.
        {"<BF>|<PRC>17[2]|", false, "10,11,12,14,15,16,18,19,20,21,50"},
        {"<BF>|<PRC>17[2]|", true, "17"},
        {"<BF>|<PRC>1[2];3[1], 4[NIV]|", false, "1,3,4"},
        // By ability: the skills of that ability, never 17; "ALL" every skill but 17.
        {"<BF>|<PRCATR>CARISMA[2]|", false, "2,4"},
        {"<BF>|<PRCATR>ALL[1]|", false, "1,2,3,4,5,10,11,12,14,15,16,18,19,20,21,50"},
        // Elements whose id is no whole number store nothing.
        {"<BF>|<PRC>3;;[2],x[1],1 or 1=1[2]|", false, ""},
    };
    for (const Caso &c : casos) {
        sql("delete from beneficios; delete from benmon");
        const QString t = QString::fromUtf8(c.texto);
        c.criatura ? cri(t) : pdj(t);
        const QString tab = c.criatura ? "benmon" : "beneficios";
        QStringList ids;
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(banco->db(), ("SELECT ID_TP FROM " + tab + " WHERE TIPO = '<PRC>' ORDER BY ID_TP").toUtf8(),
                           -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            ids << QString::number(sqlite3_column_int(st, 0));
        sqlite3_finalize(st);
        EXPECT_EQ(sBeneficio(ids.join(',')), c.esperado) << c.texto;
    }
    consistente();
}

TEST_F(Beneficio, ASkillBonusOfOneSpecialtyIsKeptApart)
{
    // Only skill 5 is marked as having specialties, so only its word in parentheses becomes part
    // of the stored type.
    sql("update pericias set SUBTIPO = 1 where ID = 5");
    pdj("<BF>|<PRC>4[2],5[2](Alquimia),3[2](Faro)|");
    cri("<BF>|<PRC>5[1](alquimia)|");
    // "(Faro)" on a skill without specialties stays a note: the bonus counts for the skill.
    EXPECT_EQ(contagem("beneficios", "TIPO = '<PRC>' and ID_TP in (3, 4) and CUM = 2"), 2);
    // The specialty is stored in lower case, so "Alquimia" here and "alquimia" on the creature
    // give the same type.
    EXPECT_EQ(contagem("beneficios", "TIPO = '<PRC>(alquimia)' and ID_TP = 5 and CUM = 2"), 1);
    EXPECT_EQ(contagem("beneficios", "TIPO = '<PRC>' and ID_TP = 5"), 0);
    EXPECT_EQ(contagem("benmon", "TIPO = '<PRC>(alquimia)' and ID_TP = 5"), 1);
    EXPECT_EQ(contagem("benmon", "TIPO = '<PRC>'"), 0);
}

TEST_F(Beneficio, ClassSkillsAndTakingANumber)
{
    pdj("<BF>|<PRC>17[CLA],3[CLA],5(Escolher 10)|");
    // The list comes out sorted, with 17 replaced by its eleven skills, whatever order the text
    // used.
    EXPECT_EQ(sBeneficio(EstadoPersonagem().periciasClasse), "3,10,11,12,14,15,16,18,19,20,21,50");
    EXPECT_EQ(sBeneficio(EstadoPersonagem().textoEscolher), "Pode Escolher 10 em Ofícios, em qualquer situação, ");
    // "5(Escolher 10)" is skill 5: no row for a skill 510, and no row without a value.
    EXPECT_EQ(contagem("beneficios"), 0);
}

TEST_F(Beneficio, AllTestsReachSkillsAndChecksButNotACharactersSavesOrArmourClass)
{
    // At level 4, NIV/2 gives the 2 expected on the skills.
    PersonagemRegras().nivel = 4;
    pdj("<BC>|<TT>NIV/2|", "BC", "MAG_3");
    EXPECT_EQ(sBeneficio(valor("beneficios", "CUM", "TIPO = '<PRC>' and ID_TP = 1")), "2");
    EXPECT_EQ(contagem("beneficios", "TIPO = '<PRC>' and ID_TP = 17"), 0);
    // ORG lists origins with a comma after each one, so a single origin still ends in a comma.
    EXPECT_EQ(sBeneficio(valor("beneficios", "ORG", "TIPO = '<HAB>'")), "MAG_3,");
    for (const char *t : {"<FORT>", "<REF>", "<VON>", "<CA>"})
        EXPECT_EQ(contagem("beneficios", QStringLiteral("TIPO = '%1'").arg(t)), 0) << t;

    // A creature's saves take the value as written; its skills include 17.
    cri("<BF>|<TT>2|");
    for (const char *t : {"<FORT>", "<REF>", "<VON>", "<HAB>"})
        EXPECT_EQ(sBeneficio(valor("benmon", "CUM", QStringLiteral("TIPO = '%1'").arg(t))), "2") << t;
    EXPECT_EQ(sBeneficio(valor("benmon", "CUM", "TIPO = '<PRC>' and ID_TP = 17")), "2");
}

TEST_F(Beneficio, SavesBelowTenOnly)
{
    // The limit is exclusive: 10 stores no row, while 9 is stored as it is.
    pdj("<BF>|<FORT>10|<REF>9|");
    EXPECT_EQ(contagem("beneficios", "TIPO = '<FORT>'"), 0);
    EXPECT_EQ(sBeneficio(valor("beneficios", "CUM", "TIPO = '<REF>'")), "9");
}

TEST_F(Beneficio, AttackListAndDamageMultiplier)
{
    // Applying the same text twice from one origin must leave a single entry in the attack list.
    // The entry is kept under <BC> although the text came in as <BF>, and no database row is
    // written in this mode.
    const QString ac = QStringLiteral("<BF>|<AC>2|<TPA>ALL|");
    pdj(ac);
    pdj(ac);
    EXPECT_EQ(sBeneficio(EstadoPersonagem().beneficiosAtaque), "<ORG>ITM_5</ORG><BENEFICIOS><BC>|<AC>2|<TPA>ALL|</BENEFICIOS>,");
    EXPECT_EQ(contagem("beneficios"), 0);
    // At attack time the rows are per weapon: the origin's id.
    pdj(ac, "BF", "ITM_5", "A");
    // In mode "A" the number after the prefix of the origin becomes the target id: ITM_5 gives
    // ID_TP 5.
    EXPECT_EQ(sBeneficio(valor("beneficios", "CUM", "TIPO = '<AAC>' and ID_TP = 5")), "2");

    const QString db = QStringLiteral("<BC>|<DN>DB|");
    pdj(db, "BC", "AÇA_9");
    pdj(db, "BC", "AÇA_9");
    // Doublings add up instead of multiplying, so two of them give 3 and not 4. Unlike the attack
    // list, the multiplier counts the same origin twice.
    EXPECT_EQ(EstadoPersonagem().multiplicadorDano, 3);
    // One switch-off more than there were switch-ons, to show that the multiplier stops at 1.
    for (int i = 0; i < 3; ++i)
        pdj(db, "BC-", "AÇA_9");
    EXPECT_EQ(EstadoPersonagem().multiplicadorDano, 1);
}

TEST_F(Beneficio, PointPoolsAndLeadership)
{
    struct Caso {
        const char *primeiro;
        const char *segundo;
        int esperado;
    } pools[] = {{"-2", "5", 5}, {"5", "-2", 3}};
    // A pool does not go below zero, so order matters: from 0, -2 leaves 0 and 5 then gives 5,
    // while 5 followed by -2 gives 3.
    for (const Caso &c : pools) {
        EstadoPersonagem().PFE = 0;
        pdj(QStringLiteral("<BF>|<PFE>%1|").arg(c.primeiro));
        pdj(QStringLiteral("<BF>|<PFE>%1|").arg(c.segundo));
        EXPECT_EQ(EstadoPersonagem().PFE, c.esperado) << c.primeiro << " " << c.segundo;
    }
    EXPECT_EQ(gravadas.last(), "Persona.PFE=3");

    PersonagemRegras().nivel = 5;
    // An unsigned <LID>8 sets the total to 8, and only the adjustment is kept: 8 - 5 - 1 = 2 with
    // Charisma 12, and 8 - 5 + 1 = 4 with Charisma 9. A signed <LID>-1 instead lowers the
    // adjustment by one.
    struct Lid {
        int carisma;
        int ajuste;
    } lids[] = {{12, 2}, {9, 4}}; // modifiers +1 and -1
    for (const Lid &l : lids) {
        EstadoPersonagem().LID = 0;
        PersonagemRegras().atributos[5] = l.carisma;
        pdj("<BF>|<LID>8|");
        EXPECT_EQ(EstadoPersonagem().LID, l.ajuste) << l.carisma;
        EXPECT_EQ(PersonagemRegras().nivel + AbilityModifier(l.carisma) + EstadoPersonagem().LID, 8);
        pdj("<BF>|<LID>-1|");
        EXPECT_EQ(EstadoPersonagem().LID, l.ajuste - 1) << l.carisma;
    }
    EXPECT_EQ(gravadas.last(), "Persona.LID=3");

    // A creature's pools are not kept: an alert and nothing else.
    cri("<BF>|<PFE>2|<MAC>1|<PDA>3|");
    EXPECT_EQ(alertas, (QStringList{"O App não controla Pontos de Fé dos PDM!",
                                    "O App não controla Pontos de Mácula dos PDM!"}));
    // <PDA> gives no alert, so the value itself is checked: a creature's points must not land in
    // the character's pool.
    EXPECT_EQ(EstadoPersonagem().PDA, 0);
}

TEST_F(Beneficio, ConditionalHitPoints)
{
    TPontosVida &pv = EstadoBeneficios().pv;
    pv.PV_DD = 30;
    pv.PV_DN = 6;
    const QString t = QStringLiteral("<BC>|<PV>5|");
    const struct {
        const char *classe;
        int tmp, max;
    } passos[] = {{"BC", 5, 35}, {"BC-", 0, 30}, {"BC-", 0, 30}};
    // Maximum is 30 plus the temporary points, and current is that maximum less the 6 points of
    // damage: 35 and 29 when on, 30 and 24 when off. The second switch-off finds no temporary
    // points and must not take the total below 30.
    for (const auto &p : passos) {
        pdj(t, p.classe, "MAG_3");
        EXPECT_EQ(pv.PV_TMP, p.tmp) << p.classe;
        EXPECT_EQ(pv.PV_MAX, p.max) << p.classe;
        EXPECT_EQ(pv.PV_ATU, p.max - 6) << p.classe;
    }
    EXPECT_EQ(ficha.caixa, (QStringList{"29/35", "24/30", "24/30"}));
    EXPECT_EQ(gravadas, (QStringList{"Grupo.PV_TMP=5", "Grupo.PV_TMP=0", "Grupo.PV_TMP=0"}));
    // While the sheet is being rebuilt the store is not written for a switch on.
    EstadoPersonagem().fichaAlterada = true;
    pdj(t, "BC", "MAG_3");
    EXPECT_EQ(gravadas.size(), 3);
}

TEST_F(Beneficio, DamageReduction)
{
    // The text carries over from step to step. For one kind the larger number wins, so 5/magia
    // after 10/magia changes nothing, and a new kind is appended. A doubled slash is read as one.
    // A bare 5 raises every entry, 10 to 15. Text without a number in front is ignored.
    struct Caso {
        const char *valor;
        const char *texto;
    } passos[] = {{"5/magia", "5/magia"},
                  {"10/magia", "10/magia"},
                  {"5/prata", "10/magia,5/prata"},
                  {"5/magia", "10/magia,5/prata"},
                  {"10//prata", "10/magia,10/prata"},
                  {"5", "15/magia,15/prata"},
                  {"x/magia", "15/magia,15/prata"},
                  {"abc", "15/magia,15/prata"}};
    for (const Caso &c : passos) {
        pdj(QStringLiteral("<BF>|<RD>%1|").arg(c.valor));
        EXPECT_EQ(sBeneficio(EstadoPersonagem().reducaoDano), c.texto) << c.valor;
    }
    // A bare number on an empty text, and for a creature, changes nothing.
    EXPECT_EQ(sBeneficio(MergeDamageReduction("", "5", true)), "");
    EXPECT_EQ(sBeneficio(MergeDamageReduction("5/magia", "5", false)), "5/magia");
}

TEST_F(Beneficio, SpeedsPerOriginAndKind)
{
    Tabela &m = PersonagemRegras().movimento;
    // Burrow from one fixed origin counts once.
    pdj("<BF>|<MOV>2[3]|");
    pdj("<BF>|<MOV>2[3]|");
    // The total speed is kept as text with a decimal comma. The origin list in row 5 holds ITM_5
    // once, and the repeated call adds no second 3.
    EXPECT_EQ(sBeneficio(m[6][2]), "3,00");
    EXPECT_EQ(sBeneficio(m[5][4]), "ITM_5,");

    // Two conditional land speeds: the cell shows the larger left, in either order.
    const QString doze = QStringLiteral("<BC>|<MOV>0[12]|");
    const QString dezoito = QStringLiteral("<BC>|<MOV>0[18]|");
    // Both orders of switching off are tried. Removing 12 first leaves 18 showing; removing 18
    // first must bring back 12, so the smaller value has to be remembered while it is hidden. Once
    // both are gone, the speed and its origin list are empty.
    for (const bool dozePrimeiro : {true, false}) {
        pdj(doze, "BC", "MAG_1");
        pdj(dezoito, "BC", "MAG_2");
        EXPECT_EQ(sBeneficio(m[3][0]), "18,00");
        pdj(dozePrimeiro ? doze : dezoito, "BC-", dozePrimeiro ? "MAG_1" : "MAG_2");
        EXPECT_EQ(sBeneficio(m[3][0]), dozePrimeiro ? "18,00" : "12,00");
        pdj(dozePrimeiro ? dezoito : doze, "BC-", dozePrimeiro ? "MAG_2" : "MAG_1");
        EXPECT_EQ(sBeneficio(m[3][0]), "") << dozePrimeiro;
        EXPECT_EQ(sBeneficio(m[5][0]), "");
    }
    // Switched off without having been on: nothing.
    pdj(doze, "BC-", "MAG_1");
    EXPECT_EQ(sBeneficio(m[3][0]), "");

    // A conditional burrow rides on the fixed one and goes away again.
    pdj("<BC>|<MOV>2[6]|", "BC", "MAG_4");
    // Burrow adds up, 3 + 6 = 9, where two conditional land speeds show only the larger.
    EXPECT_EQ(sBeneficio(m[6][2]), "9,00");
    pdj("<BC>|<MOV>2[6]|", "BC-", "MAG_4");
    EXPECT_EQ(sBeneficio(m[6][2]), "3,00");
    EXPECT_EQ(sBeneficio(m[5][4]), "ITM_5,");
}

TEST_F(Beneficio, SizeFeatsAndProficiencies)
{
    pdj("<BF>|<DTM>1|");
    pdj("<BF>|<DTM>1|");
    EXPECT_EQ(PersonagemRegras().tamanho, 2);
    // Step 2 is row 3 of the size table, which this database lacks: the error line, and
    // space and reach as they were.
    EXPECT_EQ(sBeneficio(EstadoPersonagem().espacoAlcance), "1,5/1,5");
    EXPECT_TRUE(ErrorBuffer().contains(" - Beneficio: tamanho 3 não existe")) << sBeneficio(ErrorBuffer());

    // A feat granted by a conditional field does nothing; by a fixed one it enters the
    // table and its own fixed benefit is interpreted under its key.
    pdj("<BC>|<TAL>12[]|", "BC", "MAG_3");
    // Size 1 means no feat was added, since row 0 is there from the start.
    EXPECT_EQ(EstadoPersonagem().talentos.size(), 1);
    pdj("<BF>|<TAL>12[]|", "BF", "ITM_5");
    pdj("<BF>|<TAL>30[]|", "BF", "ITM_5");
    ASSERT_EQ(EstadoPersonagem().talentos.size(), 3);
    // The name and benefit text come from the feat's own database row, and the second cell keeps
    // the origin that granted it.
    EXPECT_EQ(sBeneficio(EstadoPersonagem().talentos[1].join(';')), "12;ITM_5;Esquiva;;S;;1;<BF>|<INI>4|;;");
    EXPECT_EQ(sBeneficio(EstadoPersonagem().PerAllTal), "12,30");
    // The granted feat's bonus is stored under TAL_12, not under the item that granted the feat.
    EXPECT_EQ(sBeneficio(valor("beneficios", "ORG", "TIPO = '<INI>'")), "TAL_12,");
    // Only feat 30 is listed: its own text is conditional and waits to be switched on, while feat
    // 12 holds a fixed benefit that was already applied.
    ASSERT_EQ(ActivatableBenefits().size(), 1);
    EXPECT_EQ(sBeneficio(ActivatableBenefits()[0].value(7)), "TAL_30");
    // A feat that grants itself stops at once.
    pdj("<BF>|<TAL>31[]|", "BF", "ITM_5");
    // Two rows more, not one: the grant from the item and the one from the feat's own text, after
    // which the chain ends.
    EXPECT_EQ(EstadoPersonagem().talentos.size(), 5);

    pdj("<BF>|<ARL>1|<ESDC>1|<AEX>1|", "BF", "TAL_12");
    // Weapons 101 and 102 come from the rows tied to feat 12. Weapon 103 belongs to class 2 and
    // stays out.
    EXPECT_EQ(sBeneficio(EstadoPersonagem().proficienciaArmas), "101,102,EXÓ");
    EXPECT_EQ(sBeneficio(EstadoPersonagem().proficienciaArmaduras), "TSC");
}

// One feat raising another's bonus: every row of the other feat gains it, whatever the
// row held as a number; a row still holding its benefit text keeps it.
TEST_F(Beneficio, AFeatsBonusOnAnotherFeatAddsToItsNumberAndSparesItsText)
{
    pdj("<BF>|<TAL>12[]|", "BF", "CLA_2");
    Tabela &t = EstadoPersonagem().talentos;
    // These two rows are appended by hand, so feat 30 is there twice without its own text being
    // interpreted, once with no number and once with 2.
    QStringList linha(ColTalento::Colunas);
    linha[ColTalento::Id] = QStringLiteral("30");
    t.append(linha);
    linha[ColTalento::TextoClasse] = QStringLiteral("2");
    t.append(linha);
    // Shows the bonus cell and the Extra cell of every feat from row 1 on, as "bonus/extra" split
    // by ';'.
    const auto bonus = [&t] {
        QStringList l;
        for (qsizetype r = 1; r < t.size(); ++r)
            l << t[r].value(ColTalento::TextoClasse) + '/' + t[r].value(ColTalento::Extra);
        return sBeneficio(l.join(';'));
    };
    // The cases build on each other. BON2 turns an empty cell into 2 and 2 into 4. BON1+1 is
    // worked out as 2, giving 4 and 6, and its switch-off gives 2 and 4 back. BON-2 then leaves 2
    // - 2 = 0, which is written as an empty cell, and 4 - 2 = 2.
    struct Caso {
        const char *texto, *classe, *origem, *esperado;
    } casos[] = {
        {"<BF>|<TAL>30[BON2]|", "BF", "TAL_61", "<BF>|<INI>4|/;2/;4/"},
        {"<BC>|<TAL>30[BON1+1]|", "BC", "MAG_3", "<BF>|<INI>4|/;4/;6/"},
        {"<BC>|<TAL>30[BON1+1]|", "BC-", "MAG_3", "<BF>|<INI>4|/;2/;4/"},
        // Both adjustments in one value; the difficulty bonus keeps its own column.
        {"<BF>|<TAL>30[CD1][BON-2]|", "BF", "TAL_62", "<BF>|<INI>4|/;/1;2/1"},
        // The feat whose row holds its benefit text: that text stays as it was.
        {"<BF>|<TAL>12[BON3]|", "BF", "TAL_63", "<BF>|<INI>4|/;/1;2/1"},
    };
    for (const Caso &c : casos) {
        pdj(QString::fromUtf8(c.texto), c.classe, c.origem);
        EXPECT_EQ(bonus(), c.esperado) << c.texto << " " << c.classe;
    }
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficio(ErrorBuffer());
}

TEST_F(Beneficio, SpecialAttacksOfOneName)
{
    // Both attacks are called Sopro, so only their origin and text can tell them apart when one is
    // switched off.
    const QString a = QStringLiteral("<BC>|<AES>Sopro|<CDA>CD_15|<DAN>(2d6+BFOR)|<REF>x|reduz|");
    const QString b = QStringLiteral("<BC>|<AES>Sopro|<CDA>CD_12|<DAN>1d8|");
    pdj(a, "BC", "MAG_1");
    pdj(b, "BC", "MAG_2");
    Tabela &t = EstadoPersonagem().qualidadesEspeciais;
    ASSERT_EQ(t.size(), 2);
    // The row is taken apart from the text: CD_15 gives 15, "reduz" is capitalised, and (2d6+BFOR)
    // is split into 2 and d6, without the BFOR part.
    EXPECT_EQ(sBeneficio(t[0].join(';')), "10050;A;Sopro;;" + sBeneficio(a) + ";REF;15;Reduz;2;d6;");
    pdj(a, "BC-", "MAG_1");
    ASSERT_EQ(t.size(), 1);
    EXPECT_EQ(sBeneficio(t[0].value(ColQualidade::CD)), "12");
    // Switched off again, or by an origin that never switched it on: nothing more goes.
    pdj(a, "BC-", "MAG_1");
    // The text matches the attack that is still on, but MAG_9 is not its origin, so the row has to
    // stay.
    pdj(b, "BC-", "MAG_9");
    EXPECT_EQ(t.size(), 1);
}

TEST_F(Beneficio, CreatureInTheTracker)
{
    // With this calling form a creature's hit points, negative levels and spell resistance go to
    // the grid's row and not to the database, as the zero count below confirms.
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    grade.linhas[1][ColunaGrade::PV] = QStringLiteral("20/30");
    grade.linhas[1][ColunaGrade::PVO] = QStringLiteral("30");
    cri("<BC>|<PV>5|<NV>2|<RCA>3|", "BC");
    EXPECT_EQ(sBeneficio(grade.linhas[1][ColunaGrade::PVT]), "5");
    EXPECT_EQ(sBeneficio(grade.linhas[1][ColunaGrade::DVT]), "2");
    EXPECT_EQ(sBeneficio(grade.linhas[1][ColunaGrade::RCA]), "3");
    EXPECT_EQ(contagem("benmon"), 0);
    // Takes away 8 where only 5 were given: the cell stops at 0 instead of going negative.
    cri("<BC>|<PV>8|<NV>2|<RCA>3|", "BC-");
    EXPECT_EQ(sBeneficio(grade.linhas[1][ColunaGrade::PVT]), "0");

    // Healing writes one number, the larger of current + healed and the maximum.
    cri("<BC>|<CUR>4|", "BC");
    // Current hit points are 20 of 30. Healing 4 reaches 24, below the maximum, so 30 is written;
    // healing 15 reaches 35, which is larger and is written as it is.
    EXPECT_EQ(sBeneficio(grade.linhas[1][ColunaGrade::PVO]), "30");
    cri("<BC>|<CUR>15|", "BC");
    EXPECT_EQ(sBeneficio(grade.linhas[1][ColunaGrade::PVO]), "35");
    // Healing is not undone by a switch-off, so the 35 stays.
    cri("<BC>|<CUR>15|", "BC-");
    EXPECT_EQ(sBeneficio(grade.linhas[1][ColunaGrade::PVO]), "35");

    // Outside the tracker a creature's hit points are a row that always adds up.
    Sessao().CallingFormName = QStringLiteral("FrmFichas");
    cri("<BC>|<BTP>9|<PV>5|", "BC");
    EXPECT_EQ(sBeneficio(valor("benmon", "CUM", "TIPO = '<PV>' and ID_PM = 'CRI_4'")), "5");
}

TEST_F(Beneficio, SwitchingOffAnElementModifierEmptiesItsRowInPlace)
{
    const QVector<QStringList> &t = EstadoPersonagem().modificadoresElemento;
    pdj("<BC>|<NC>[1]|<CD>[2]|<ELE>Fogo|", "BC", "MAG_3");
    pdj("<BC>|<NC>[0]|<CD>[1]|<ELE>Frio|", "BC", "MAG_4");
    pdj("<BC>|<NC>[1]|<CD>[2]|<ELE>Fogo|", "BC-", "MAG_3");
    // The first row is blanked and not removed, so the row of the other origin keeps its index.
    EXPECT_EQ(sBeneficio(tabela(t)), ";;;;\n0;1;Frio;MAG_4;BC");
    pdj("<BC>|<NC>[0]|<CD>[1]|<ELE>Frio|", "BC-", "MAG_4");
    EXPECT_EQ(sBeneficio(tabela(t)), ";;;;\n;;;;");
    // Switched on again, the origin gets a new row at the end.
    pdj("<BC>|<NC>[1]|<CD>[2]|<ELE>Fogo|", "BC", "MAG_3");
    EXPECT_EQ(sBeneficio(tabela(t)), ";;;;\n;;;;\n1;2;Fogo;MAG_3;BC");
}

TEST_F(Beneficio, EverySwitchOnIsTakenBackExactly)
{
    // The level feeds the case with <LID>8, whose adjustment is worked out from it.
    PersonagemRegras().nivel = 5;
    personagemMontado();
    struct Caso {
        // Each case gives a text, its origin, the mode and the calling form. An empty form means
        // outside the tracker, and "FrmINI" sends a creature's values to the grid.
        const char *texto;
        const char *origem;
        const char *modo;
        const char *tela;
    } casos[] = {
        {"<BC>|<MAG>3,7|", "MAG_3", "P", ""},
        {"<BC>|<PRC>10[CLA],17[CLA],5(Escolher 10)|", "MAG_3", "P", ""},
        {"<BC>|<BTP>9|<PRC>10[2];11[3]|<PRCATR>CARISMA[1]|<AÇA>207[1]|", "MAG_3", "P", ""},
        {"<BC>|<TT>2|", "MAG_3", "P", ""},
        {"<BC>|<PFE>5|<PDA>-2|<MAC>3|<DEP>1|<LID>8|", "MAG_3", "P", ""},
        {"<BC>|<LID>-2|", "MAG_3", "P", ""},
        {"<BC>|<BTP>9|<FOR>2|<DES>1|<CON>2|<INT>1|<SAB>1|<CAR>1|", "MAG_3", "P", ""},
        {"<BC>|<FOR>4|<PRM>2|", "MAG_3", "P", ""},
        {"<BC>|<FORT>2|<REF>1|<VON>1|<INI>2|<RM>12|", "MAG_3", "P", ""},
        {"<BC>|<CA>2[SUR]|", "MAG_3", "P", ""},
        {"<BC>|<AC>1|<DN>DB|<CSD>2|<MMC>1|<MDC>1|", "MAG_3", "P", ""},
        {"<BC>|<ACD>1|", "MAG_3", "P", ""},
        {"<BC>|<RD>10/magia|", "MAG_3", "P", ""},
        {"<BC>|<RD>3|", "MAG_3", "P", ""},
        {"<BC>|<PV>5|", "MAG_3", "P", ""},
        {"<BC>|<RCA>5|", "MAG_3", "P", ""},
        {"<BC>|<ENM>2|", "TAL_12", "P", ""},
        {"<BC>|<NC>[2]|<CD>[1]|<ELE>Fogo|", "MAG_3", "P", ""},
        {"<BC>|<CTP>5|<CST>4|", "MAG_3", "P", ""},
        {"<BC>|<MOV>0[12]|", "MAG_3", "P", ""},
        {"<BC>|<MOV>3[9]|", "MAG_3", "P", ""},
        {"<BC>|<MOV>2[3]|", "MAG_3", "P", ""},
        {"<BC>|<MOV>4[18]|<VTP>Boa|", "MAG_3", "P", ""},
        {"<BC>|<TAL>12[CD2]|", "MAG_3", "P", ""},
        {"<BC>|<DTM>1|", "MAG_3", "P", ""},
        {"<BC>|<ATM>1|", "MAG_3", "P", ""},
        {"<BC>|<SPC>1|", "TAL_12", "P", ""},
        {"<BC>|<ASP>1|<ACM>1|<ARDL>1|<ARDM>1|<ARDP>1|<ESD>1|", "MAG_3", "P", ""},
        {"<BC>|<ARL>1|", "TAL_12", "P", ""},
        {"<BC>|<AES>Sopro|<CDA>CD_15|<DAN>2d6|", "MAG_3", "P", ""},
        {"<BC>|MAG|ARMA|<ID>7|", "MAG_3", "P", ""},
        {"<BC>|<AC>2|<DN>1|", "ITM_5", "A", ""},
        {"<BC>|<PRC>17[2]|<FOR>2|<CA>[SUR]|<RD>10/magia|<PV>5|<TT>1|<CSD>1|", "MAG_3", "M", ""},
        {"<BC>|<MOV>0[12]|<MOV>2[3]|<VTP>Boa|<RD>3|", "MAG_3", "M", ""},
        {"<BC>|<PV>5|<NV>2|<RCA>3|<AC>1|<DN>DB|", "MAG_3", "M", "FrmINI"},
        {"<BC>|<AC>2|", "ITM_5", "MA", "FrmINI"},
    };
    // The state is not rebuilt between cases, so each one starts from what the last left behind. A
    // switch-off that leaves something over can therefore disturb later cases too; look at the
    // first failure first.
    for (const Caso &c : casos) {
        Sessao().CallingFormName = QString::fromUtf8(c.tela);
        const QString t = QString::fromUtf8(c.texto);
        const QString antes = estado();
        Beneficio_(t, c.modo, "BC", c.origem, 0);
        const QString ligado = estado();
        // Guards against an empty success: a text that did nothing would also pass the comparison
        // after the switch-off.
        EXPECT_NE(sBeneficio(ligado), sBeneficio(antes)) << c.texto << " changed nothing";
        Beneficio_(t, c.modo, "BC-", c.origem, 0);
        EXPECT_EQ(sBeneficio(estado()), sBeneficio(antes)) << c.texto;
    }
    EXPECT_TRUE(ErrorBuffer().isEmpty()) << sBeneficio(ErrorBuffer());
    consistente();
}

TEST_F(Beneficio, AnotherCharacterOrCreatureStartsWithoutTheLastOnesConditionals)
{
    pdj("<BC>|<RD>5/magia|<ACD>1|", "BC", "MAG_3");
    cri("<BC>|<RD>5/magia|<MOV>0[6]|", "BC", "MAG_3");
    // Three layers for both together. Clearing the character below drops one and must leave the
    // creature's two, for its <RD> and its <MOV>.
    EXPECT_EQ(EstadoInterpretador().camadas.size(), 3);
    LimpaEstadoPersonagem();
    EXPECT_EQ(EstadoInterpretador().camadas.size(), 2);
    EXPECT_TRUE(EstadoInterpretador().entradasAtaqueCondicionais.isEmpty());
    EXPECT_EQ(sBeneficio(EstadoInterpretador().reducaoDanoCriatura), "5/magia");
    IniciaCriatura(QStringLiteral("CRI_5"));
    EXPECT_TRUE(EstadoInterpretador().camadas.isEmpty());
    EXPECT_EQ(sBeneficio(EstadoInterpretador().reducaoDanoCriatura), "");
    // Starting another creature leaves a blank speed table of four rows with six cells each.
    EXPECT_EQ(sBeneficio(tabela(EstadoInterpretador().movimentoCriatura)), ";;;;;\n;;;;;\n;;;;;\n;;;;;");
    // The new creature's rows are its own.
    cri("<BF>|<FOR>2|");
    EXPECT_EQ(contagem("benmon", "ID_PM = 'CRI_5' and TIPO = '<FOR>'"), 1);
}

namespace {

// CPU seconds used so far by the calling thread. Only the difference between two readings means
// anything.
double segundosDeCpuHostis()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

}

TEST_F(Beneficio, HostileTextsStoreNothingUnexpected)
{
    // A filled-in character gives a misread text something to damage, so the snapshots would show
    // it.
    personagemMontado();
    const QString antes = estado();
    // The opening "<BC>|<PRC>" takes 10 characters and the closing bar one, so subtracting 11
    // makes the text exactly 100000 long.
    const QString longo = QStringLiteral("<BC>|<PRC>") + QString(100000 - 11, QLatin1Char('9')) + "|";
    const QString arrobas = QString(100000, QLatin1Char('@'));
    const QString menores = QString(50000, QLatin1Char('<')) + QString(50000, QLatin1Char('|'));
    QString tags;
    // Repeats unclosed brackets and empty tags, with an "@" at the end of each round, so the text
    // also splits into thousands of statements.
    while (tags.size() < 100000)
        tags += QStringLiteral("<RD>x|<MOV>0[|<AÇA>[|<TAL>[CD|<AES>|@");
    const struct {
        QString texto;
        const char *origem;
        const char *modo;
    } casos[] = {
        {"<BC>|<AC>2|<ARL>1|<ENM>1|", "ITM_5 or 1=1", "A"},
        {"<BC>|<AC>2|", "ITM_5' or '1'='1", "MA"},
        {"<BC>|<PRC>3;[2]|", "MAG_3", "P"},
        {"<BC>|<AÇA>x[2]|", "MAG_3", "P"},
        {"<BC>|<MAG>1;drop table beneficios|", "MAG_3", "P"},
        {"<BC>|<CTP>3 or 1=1|<CST>x|<TAL>1 or 1=1[]|", "MAG_3", "P"},
        {"<BC>|<TAL>12[BONx or 1=1]|<TAL>12[BON|<TAL>12BON[CD|", "MAG_3", "P"},
        {longo, "MAG_3", "P"},
        {longo, "MAG_3", "M"},
        {arrobas, "MAG_3", "P"},
        {menores, "MAG_3", "M"},
        {tags, "MAG_3", "P"},
        {tags, "MAG_3", "M"},
    };
    for (const auto &c : casos) {
        const double inicio = segundosDeCpuHostis();
        // On and then off: what is left is compared with the first snapshot, so a malformed text
        // must neither store something that stays nor take away a value that was there before.
        for (const char *classe : {"BC", "BC-"})
            Beneficio_(c.texto, c.modo, classe, c.origem, 0);
        // Linear: about a second of CPU here under the sanitizers; a quadratic walk takes
        // minutes. CPU time, not the clock, so a busy machine does not fail it.
        EXPECT_LT(segundosDeCpuHostis() - inicio, 20.0) << c.texto.left(40).toStdString();
        EXPECT_EQ(sBeneficio(estado()), sBeneficio(antes)) << c.texto.left(40).toStdString();
    }
    consistente();
    // The origins used at attack time do not end in a plain number, so no weapon row may have been
    // written for them.
    EXPECT_EQ(contagem("beneficios", "TIPO = '<AAC>'"), 0);
}

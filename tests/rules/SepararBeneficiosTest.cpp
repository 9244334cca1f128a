// Benefit gathering of the open character and of creatures: which source reaches the
// interpreter, the activatable table, the special qualities and the spell-like abilities,
// on the scratch rules database with the sheet, traits and tracker faked.
#include "BancoRegras.h"
#include "Beneficio.h"
#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "EstadoPersonagem.h"
#include "LeituraRegras.h"
#include "PrintQt.h"
#include "SepararBeneficios.h"
#include "Stores.h"
#include "Tags.h"

#include <QMap>

using namespace Uteis;

// Lists compared as one text, so a failure shows them.
std::string j(const QStringList &l)
{
    // An empty list and a list holding one empty text both join to "", so this comparison does not
    // tell those two apart. From two items on, the separators show the count.
    return l.join(QStringLiteral(" ; ")).toStdString();
}

namespace {

// One recorded call to the interpreter. The fields are not in the hook's parameter order: here the
// class id comes last in the initializer but is declared on its own line. The default comparison
// checks all five fields, so comparing lists of calls checks order as well as content.
struct ChamadaSeparar {
    QString beneficio, modo, classe, origem;
    int idClasse;
    bool operator==(const ChamadaSeparar &) const = default;
};

// The test library finds this by the argument's type, so it has to stay in the same namespace as
// the struct. It prints origin, mode, class id and benefit text, for example "DOM_2/P/3" followed
// by the text.
void PrintTo(const ChamadaSeparar &c, std::ostream *os)
{
    *os << c.origem.toStdString() << "/" << c.modo.toStdString() << "/" << c.idClasse << " "
        << c.beneficio.toStdString();
}

// Builds the text of a single record from alternating names and values: the pair "ID", "11"
// becomes an ID element holding 11 inside Reg_0001. Values go in unescaped, so benefit tags stay
// as they are.
QString registro(const QStringList &pares)
{
    QString r = QStringLiteral("<Reg_0001>");
    // Stops one short of the end so that a name without a value is dropped instead of reading past
    // the list.
    for (qsizetype i = 0; i + 1 < pares.size(); i += 2)
        r += '<' + pares[i] + '>' + pares[i + 1] + "</" + pares[i] + '>';
    return r + QStringLiteral("</Reg_0001>     \r");
}

// Fake source for traits, flaws and attack names. The key joins the kind and the name, with 0 for
// a trait and 1 for a flaw, so one name can stand for two different records. A name that was not
// set gives empty text.
class Fontes : public IFontesSeparar {
public:
    QMap<QString, QString> entradas; // "tipo|name" -> record text
    QStringList ataques;
    QString Caracteristica(int tipo, const QString &nome) override
    {
        return entradas.value(QString::number(tipo) + '|' + nome);
    }
    QStringList NomesAtaque() override { return ataques; }
};

// Fake tracker with one meaningful cell: the combatant kind in column TP of row 1, which is also
// the current row. Other cells read as empty and writes are dropped, so a test steers the creature
// gathering through tipo alone.
class Grade : public IGradeIniciativa {
public:
    QString tipo;
    int RowCount() const override { return 2; }
    QString Cell(int coluna, int linha) const override
    {
        return coluna == ColunaGrade::TP && linha == 1 ? tipo : QString();
    }
    void SetCell(int, int, const QString &) override {}
    int CurrentRow() const override { return 1; }
};

// Shared ground for the tests: a small rules database, fake sources, and a hook that records calls
// instead of interpreting them. Tests that need stored bonuses put the real interpreter back
// themselves.
class Separar : public BancoRegras {
protected:
    QList<ChamadaSeparar> chamadas;
    Fontes fontes;
    Grade grade;

    void SetUp() override
    {
        BancoRegras::SetUp();
        // The ids are grouped so that an origin tells its table: domains 1 to 5, feats 20 to 37,
        // abilities 70 to 72, materials 80 and 81, items 60 to 66. Several rows exist for one test
        // case, such as feats 23 and 37, which both modify feat 22, so changing a row means
        // checking the expectations that name its id.
        sql(R"(
insert into classe (ID, CLASSE) values (3,'Clérigo'),(4,'Guerreiro'),(9,'Druida_Animal (Lobo)');
insert into dominio (ID, DOMINIO, BENEFICIOS, ID_ACAO, TEMPO, OPORTUNIDADE, MAX, AUTOMACAO) values
  (1,'Força','<BF>|<FOR>1|<ESP>Faro[10],Visão no Escuro[18],',null,'','','',0),
  (2,'Sol','<BFC>|<CA>F#1C#2|',31,'Padrão','0','3',1),
  (3,'Guerra','<BC>|<AC>1|',32,'','','',0),
  (4,'Magia','<HSM>8[3/dia][5]-|',null,'','','',0),
  (5,'Escolha','<BF>|<LST>Arma|<HSM>9[1/dia][2]-|',null,'','','',0);
insert into talento (ID, TALENTO, DESCRICAO, BENEFICIOS, ID_ACAO, TEMPO, OPORTUNIDADE, MAX, AUTOMACAO) values
  (20,'Foco em Arma','','<BF>|<AC>1|<TPA>TSL|',null,'','','',0),
  (21,'Foco Maior','','<BF>|<TAL>20[x]|<AC>2|',null,'','','',3),
  (22,'Golpe','','<BC>|<DN>2|',40,'','','',0),
  (23,'Golpe Aprimorado','','<BFC>|<TAL>22[x]|<DN>4|',41,'1 rodada','','5',3),
  (24,'Fúria','','<BC>|<DIA>2|<FOR>4|',42,'','','',0),
  (25,'Fúria Extra','','<BF>|<TAL>24[D+3]|',null,'','','',0),
  (26,'Usos Antes','','<BF>|<TAL>24[D+1]|',null,'','','',0),
  (27,'Resistência','','<BF>|<ESP>Resistência a LST[5],|',null,'','','',0),
  (28,'Escolhida','','<BF>|<LST>Espada|<AC>1|',null,'','','',0),
  (29,'Sopro','O alvo anula metade.','<BF>|<AES>|<REF>|<CDA>CD_10+CON|<DAN>(2d6+3)|',null,'','','',0),
  (30,'Sem Classe','x --------{<BF>|<PV>1|} y','<BF>|<PV>9|',null,'','','',0),
  (31,'Estilos','{<BC>|<CA>1|}Defensivo;{<BC>|<AC>1|}Ofensivo;','<BC>|<MTT>Defensivo;Ofensivo;|',43,'','','',0),
  (32,'Carga','','<BF>|<CNT>0|<CA>1|',null,'','','',0),
  (33,'Mágico','','<BF>|<HSM>|<DIA>2|<PV>1|',null,'','','',0),
  (34,'Dupla','','<BF>|<PV>1|',null,'','','',0),
  (37,'Golpe Supremo','','<BFC>|<TAL>22[x]|<DN>6|',45,'2 rodadas','','7',3);
insert into hsm (ID, ID_TAL, ID_ITM, ID_MAG, QTD_DIA, NIV_CONJ, ATRIBUTO, TIPO, ID_CLA, CIRCULO) values
  (1,33,null,3,'1/dia','4','Car','1',3,1),(2,null,64,3,'3/dia','6','Car','1',3,1);
insert into habilidades (ID, HABILIDADE, BENEFICIOS) values
  (70,'Flamejante','<DN>1|'),(71,'Defesa','<BC>|<CA>2|'),(72,'Visão','<BF>|<ESP>Visão no Escuro[18]');
insert into materiais (ID, NOME, BENEFICIOS) values (80,'Mitral','<BF>|<CA>1|'),(81,'Ferro Frio','');
insert into item (ID, ITEM, ESPACO, CLASSIFICACAO, BASE, BENEFICIOS, ID_ACAO, TEMPO, OPORTUNIDADE, MAX, AUTOMACAO,
                  HABILIDADES, MATERIAL) values
  (60,'Manto','Ombros','Maravilhoso','','<BF>|<CA>1|',null,'','','','', '70', 80),
  (61,'Espada Longa +1','Mãos','Arma','Espada Longa','','','','','','', '70-71', 81),
  (62,'Cota de Malha','Torso Sobre','Armadura','','<BFC>|<CA>F#1C#2|',50,'','','','','', null),
  (63,'Anel','Dedo','Anel','','',null,'','','','','', null),
  (64,'Varinha','Off','Varinha','','<BF>|<HSM>|<PV>0|',null,'','','','','', null),
  (65,'Amuleto','Pescoço','Maravilhoso','','<BF>|<HSM>5[2/dia][3][3]-6[1/dia][1][3]-|',null,'','','','','', null),
  (66,'Escudo Pesado','Escudo','Escudo','','<BF>|<CNT>0|<CA>2|',null,'','','','','', null);
)");
        LimpaEstadoPersonagem();
        EspeciaisCriatura() = TEspeciaisCriatura();
        Store(Doc::Ficha).limpa();
        Store(Doc::Ini).limpa();
        // Leaves room for three traits and three flaws by default; the trait test lowers these to
        // check the limits.
        Campanha().vCaracteristicas = 3;
        Campanha().vDefeitos = 3;
        Sessao().vID_CMP = QStringLiteral("7");
        Sessao().CallingFormName.clear();
        // The globals keep plain addresses of fixture members, so TearDown must clear them before
        // the fixture goes away.
        FontesSeparar() = &fontes;
        EstadoBeneficios().grade = &grade;
        // The hook passes the origin before the class id, and the initializer puts them in the
        // struct's order. Because nothing is interpreted here, no bonus reaches storage and a test
        // sees just what the gathering hands over.
        GanchoBeneficio() = [this](const QString &b, const QString &m, const QString &c, const QString &o, int id) {
            chamadas.append({b, m, c, o, id});
        };
    }
    void TearDown() override
    {
        // The recording hook captured this fixture, so leaving it in place would make a later
        // gathering write into a destroyed object.
        GanchoBeneficio() = &Beneficio_;
        FontesSeparar() = nullptr;
        EstadoBeneficios().grade = nullptr;
        Sessao().CallingFormName.clear();
        Campanha().vCaracteristicas = 0;
        Campanha().vDefeitos = 0;
        Store(Doc::Ficha).limpa();
        Store(Doc::Ini).limpa();
        LimpaEstadoPersonagem();
        EspeciaisCriatura() = TEspeciaisCriatura();
        // Runs last, mirroring SetUp, where the base class had to prepare the database before any
        // row could be inserted.
        BancoRegras::TearDown();
    }

    // Writes one field of the character sheet in memory. Section Espaco holds the worn items by
    // slot, Persona the traits and flaws, and Grupo the bonus granted to the group.
    static void ficha(const char *secao, const char *chave, const QString &valor)
    {
        MemIniOp(Doc::Ficha, "G", secao, chave, valor);
    }
    // Feat table rows after the title row: id, origin, parameter.
    static void talentos(const QList<QStringList> &linhas)
    {
        Tabela &t = EstadoPersonagem().talentos;
        // Cuts the table down to row 0, the title row, so feats from an earlier case vanish and
        // the first new one is row 1.
        t.resize(1);
        for (const QStringList &l : linhas) {
            // Rows are created at full width with empty cells, so the gathering can write columns
            // such as the daily uses by index. Missing values in the short test rows read as
            // empty.
            QStringList r(ColTalento::Colunas);
            r[ColTalento::Id] = l.value(0);
            r[ColTalento::Origem] = l.value(1);
            r[ColTalento::Tipo] = l.value(2);
            t.append(r);
        }
    }
    // One carried item: id, name, quantity, custom code.
    static void itens(const QList<QStringList> &linhas)
    {
        Tabela &t = EstadoPersonagem().itens;
        // Unlike the feat table, this one has no title row, so the first item is row 0.
        t.clear();
        for (const QStringList &l : linhas) {
            // Column 15, the classification, stays empty here because the gathering has to fill it
            // in.
            QStringList r(16);
            r[1] = l.value(0);
            r[2] = l.value(1);
            r[4] = l.value(2);
            r[13] = l.value(3);
            t.append(r);
        }
    }
    // Origins in the order they were interpreted, for tests where the source matters more than the
    // text.
    QStringList origens() const
    {
        QStringList o;
        for (const ChamadaSeparar &c : chamadas)
            o.append(c.origem);
        return o;
    }
    // Shortens each activatable row to origin, name and benefit text, as in "DOM_3:Guerra:"
    // followed by the text. The action, maximum, time, opportunity and automation columns are left
    // out and are checked separately where they matter.
    static QStringList ativaveis()
    {
        QStringList o;
        for (const QStringList &r : ActivatableBenefits())
            o.append(r.value(7) + ':' + r.value(1) + ':' + r.value(2));
        return o;
    }
    // Renders a quality as its name with the complement in brackets. A quality without a
    // complement shows as "Sopro[]".
    static QStringList qualidades(const Tabela &t)
    {
        QStringList o;
        for (const QStringList &r : t)
            o.append(r.value(ColQualidade::Nome) + '[' + r.value(ColQualidade::Complemento) + ']');
        return o;
    }
    // Renders a spell-like ability as source, spell id and uses per day, so "DOM4:8:3/dia" is
    // spell 8 from domain 4, three times a day.
    static QStringList magicas(const Tabela &t)
    {
        QStringList o;
        for (const QStringList &r : t)
            o.append(r.value(ColHabMagica::Fonte) + ':' + r.value(ColHabMagica::IdMagia) + ':' +
                     r.value(ColHabMagica::UsosDia));
        return o;
    }
    // The row counts the title row as 0, so the first feat is row 1. The row must exist, since the
    // table is indexed directly.
    static QString usos(int linha) { return EstadoPersonagem().talentos[linha][ColTalento::UsosDia]; }
};

}

TEST_F(Separar, GrantTraitsAndFlawsAsTheCampaignCountsThem)
{
    // The group bonus is interpreted first in all three cases, with the origin MST_7 built from
    // the campaign id set in SetUp.
    ficha("Grupo", "Bonus", "<BF>|<FOR>2|");
    // Each field holds its own name as value, so the keys below can be matched to the sheet
    // directly.
    for (const char *k : {"Carcact01", "Carcact02", "Carcact03", "Defeito01"})
        ficha("Persona", k, QString::fromUtf8(k));
    fontes.entradas = {
        {"0|Carcact01", registro({"ID", "11", "BENEFICIOS", "<BF>|<CA>1|"})},
        {"0|Carcact02", registro({"ID", "12", "BENEFICIOS", "<BFC>|<CA>F#1C#2|", "ID_ACAO", "5", "MAX", "2",
                                  "AUTOMACAO", "1"})},
        {"0|Carcact03", registro({"ID", "13", "BENEFICIOS", ""})},
        {"1|Defeito01", registro({"ID", "14", "BENEFICIOS", "<BF>|<VON>-2|"})},
    };
    // The two numbers are how many traits and flaws the campaign allows. With 1 and 0 just the
    // first trait field is read; with 3 and 1 the three traits and the flaw are.
    struct Caso {
        int caracteristicas, defeitos;
        QStringList interpretadas, registradas;
    } casos[] = {
        {0, 0, {"MST_7"}, {}},
        {1, 0, {"MST_7", "CAR_11"}, {}},
        // A "<BFC>" trait is registered whole, and so is one without benefits; an
        // unknown name counts as a trait without benefits.
        {3, 1, {"MST_7", "CAR_11", "DEF_14"}, {"CAR_12:Carcact02:<BFC>|<CA>F#1C#2|", "CAR_13:Carcact03:"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.caracteristicas);
        // Recorded calls and activatable rows pile up from one gathering to the next, so both are
        // emptied before each case.
        chamadas.clear();
        ActivatableBenefits().clear();
        Campanha().vCaracteristicas = c.caracteristicas;
        Campanha().vDefeitos = c.defeitos;
        SepararBeneficios();
        EXPECT_EQ(j(origens()), j(c.interpretadas));
        EXPECT_EQ(j(ativaveis()), j(c.registradas));
    }
    ASSERT_EQ(ActivatableBenefits().size(), 2);
    // The order is action, name, text, maximum, time, opportunity, automation, origin. The record
    // gives no time or opportunity, and the row comes out with "Padrão" and "0" in their place.
    EXPECT_EQ(ActivatableBenefits()[0], QStringList({"5", "Carcact02", "<BFC>|<CA>F#1C#2|", "2", "Padrão", "0", "1",
                                                      "CAR_12"}));
    // A flaw is looked up as a flaw only.
    fontes.entradas.remove("1|Defeito01");
    // The sheet still names Defeito01, but the record now exists under kind 0 alone. Neither
    // origin may appear: the flaw field must not pick up a trait that shares its name.
    fontes.entradas["0|Defeito01"] = registro({"ID", "99", "BENEFICIOS", "<BF>|<CA>5|"});
    chamadas.clear();
    SepararBeneficios();
    EXPECT_FALSE(origens().contains("CAR_99"));
    EXPECT_FALSE(origens().contains("DEF_99"));
}

TEST_F(Separar, TraitNamesReachTheQueryAsOneQuotedValue)
{
    // The server's table, here in the scratch database, read through the query routine.
    sql(R"(
create table caracteristicas (ID integer, TIPO integer, CARACTERISTICA text, BENEFICIOS text, AUTOMACAO integer,
                              MAX text, ID_ACAO integer);
insert into caracteristicas values (1, 0, 'Sortudo', '<BF>|<SOR>1|', 0, '', null),
                                   (2, 0, 'Olho d''Água', '<BF>|<PER>2|', 0, '', null),
                                   (3, 1, 'Sortudo', '<BF>|<SOR>-1|', 0, '', null);
)");
    QStringList condicoes;
    // The query routine is passed in, so the real condition text runs against the scratch table.
    // The first two arguments are not needed for that. Each condition is kept, one per lookup,
    // which lets the last check pick out a case by its index.
    FontesSepararConsulta consulta([&](const QString &, const QString &, const QString &campos, const QString &cond) {
        condicoes.append(cond);
        Sql::Comando q = Regras::Banco().Prepara("SELECT " + campos + " FROM caracteristicas WHERE " + cond);
        return Regras::Registros(q);
    });
    struct Caso {
        int tipo;
        const char *nome;
        const char *id;
    } casos[] = {
        {0, "Sortudo", "1"},
        {1, "Sortudo", "3"},
        {0, "Olho d'Água", "2"},
        {0, "x' or '1'='1", ""},
        {1, "Olho d'Água", ""},
    };
    for (const Caso &c : casos) {
        // An empty expected id means the lookup gave no record. The two Sortudo rows differ by
        // kind alone, so ids 1 and 3 show that the kind is part of the condition.
        RecordReader r(consulta.Caracteristica(c.tipo, QString::fromUtf8(c.nome)));
        EXPECT_EQ(r.next() ? r.value(u"ID") : QString(), QString::fromUtf8(c.id)) << c.nome;
    }
    // Index 3 is the fourth case. Its inner quotes are doubled, so the whole name stays a single
    // text value that matches no row, and Olho d'Água is found by the same doubling.
    EXPECT_EQ(condicoes[3], "TIPO = 0 and CARACTERISTICA = 'x'' or ''1''=''1' Order by ID");
}

TEST_F(Separar, DomainsByTheClassOfTheirField)
{
    // The text "abc" and the empty places after it are no domain ids and must add nothing.
    EstadoPersonagem().dominios = QStringLiteral("1,2,3,4,5,abc,,");
    SepararBeneficios();
    // Domain 2 has a mixed field, F#1C#2: the fixed part, 1, is interpreted here, and the
    // conditional part, 2, turns up among the activatable rows below. Both domains carry class id
    // 3, the cleric's.
    EXPECT_EQ(chamadas, QList<ChamadaSeparar>({{"<BF>|<FOR>1|<ESP>Faro[10],Visão no Escuro[18],", "P", "BF", "DOM_1", 3},
                                        {"<BF>|<CA>1|", "P", "BF", "DOM_2", 3}}));
    // The doubled bar in the text of domain 2 is what the split leaves behind, so the comparison
    // expects it. Domain 3 is conditional as a whole and keeps its text unchanged.
    EXPECT_EQ(j(ativaveis()), j(QStringList({"DOM_2:Sol:<BC>||<CA>2|", "DOM_3:Guerra:<BC>|<AC>1|"})));
    // The list of qualities is split at its commas, and the comma that ends it must not produce an
    // empty third entry.
    EXPECT_EQ(j(qualidades(EstadoPersonagem().qualidadesEspeciais)), j(QStringList({"Faro[10]", "Visão no Escuro[18]"})));
    // No marker and "<LST>" give only their spell-like abilities.
    EXPECT_EQ(j(magicas(EstadoPersonagem().habilidadesMagicas)), j(QStringList({"DOM4:8:3/dia", "DOM5:9:1/dia"})));
}

TEST_F(Separar, FeatsWithModifiersChoicesAndDailyUses)
{
    // In the second case feat 21 points at feat 20, so row 20 is interpreted with the text of 21
    // under its own origin TAL_20, and 21 makes no call. Class id 4 comes from the origin
    // Guerreiro_1. In the last case row 1 starts from 2 uses and gains 3 and 1, giving 6, while
    // row 4 is reached after both modifiers and is set back to its own 2.
    struct Caso {
        const char *nome;
        QList<QStringList> linhas;
        QList<ChamadaSeparar> interpretadas;
        QStringList registradas;
        QStringList usosDia; // column 9 of rows 1..
    } casos[] = {
        {"empty feat table", {}, {}, {}, {}},
        {"parameter, choice and a fixed feat taking its modifier's text",
         {{"20", "Guerreiro_1", "Espada"}, {"21", "", ""}, {"28", "", "Machado"}},
         {{"<BF>|<TAL>20[x]|<AC>2|", "P", "BF", "TAL_20", 4}, {"<BF>|<ELE>Machado|<AC>1|", "P", "BF", "TAL_28", 0}},
         {},
         {"", "", ""}},
        {"a conditional feat keeps its class with the modifier's text and columns",
         {{"22", "", ""}, {"23", "", ""}},
         {},
         {"TAL_22:Golpe:<BC>|<TAL>22[x]|<DN>4|"},
         {"", ""}},
        // Two modifiers of one feat: the later row supersedes the earlier, wherever the
        // feat itself stands.
        {"the later of two modifiers",
         {{"22", "", ""}, {"23", "", ""}, {"37", "", ""}},
         {},
         {"TAL_22:Golpe:<BC>|<TAL>22[x]|<DN>6|"},
         {"", "", ""}},
        {"the later of two modifiers, before their feat",
         {{"37", "", ""}, {"23", "", ""}, {"22", "", ""}},
         {},
         {"TAL_22:Golpe:<BC>|<TAL>22[x]|<DN>4|"},
         {"", "", ""}},
        {"extra uses aimed at an earlier row add, at a later row are overwritten",
         {{"24", "Bárbaro_1", ""}, {"25", "", ""}, {"26", "", ""}, {"24", "", ""}},
         {{"<BF>|<TAL>24[D+3]|", "P", "BF", "TAL_25", 0}, {"<BF>|<TAL>24[D+1]|", "P", "BF", "TAL_26", 0}},
         {"TAL_24:Fúria:<BC>|<DIA>2|<FOR>4|"},
         {"6", "", "", "2"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The three collections have to start empty, or the calls and rows of the case before
        // would be counted again.
        chamadas.clear();
        ActivatableBenefits().clear();
        talentos(c.linhas);
        SepararBeneficios();
        EXPECT_EQ(chamadas, c.interpretadas);
        EXPECT_EQ(j(ativaveis()), j(c.registradas));
        QStringList u;
        // Starts at 1 to leave out the title row.
        for (int i = 1; i < EstadoPersonagem().talentos.size(); ++i)
            u.append(usos(i));
        EXPECT_EQ(j(u), j(c.usosDia));
    }
    // The last case takes feat 24 in two rows, yet it may be registered just once.
    ASSERT_EQ(ActivatableBenefits().size(), 1);
    // The row of the modified conditional feat carries the modifier's action and maximum.
    talentos({{"22", "", ""}, {"23", "", ""}});
    ActivatableBenefits().clear();
    SepararBeneficios();
    // Action 41, maximum 5 and time "1 rodada" come from feat 23. The name, the origin and the
    // automation 0 are those of feat 22, since feat 23 itself has automation 3.
    EXPECT_EQ(ActivatableBenefits()[0], QStringList({"41", "Golpe", "<BC>|<TAL>22[x]|<DN>4|", "5", "1 rodada", "", "0",
                                                      "TAL_22"}));
}

TEST_F(Separar, FeatQualitiesAttacksEntriesAndClassBlocks)
{
    // Rows 1 to 5 each bring a different form: a quality with a chosen word, a special attack, a
    // class block, a set of options, and a spell-like ability with daily uses.
    talentos({{"27", "", "Fogo"}, {"29", "", ""}, {"30", "", ""}, {"31", "", ""}, {"33", "", ""}});
    SepararBeneficios();
    // The parameter Fogo takes the place of LST in the quality's name. Feat 29 becomes a quality
    // through its special attack marker and has no complement.
    EXPECT_EQ(j(qualidades(EstadoPersonagem().qualidadesEspeciais)), j(QStringList({"Resistência a Fogo[5]", "Sopro[]"})));
    const QStringList ataque = EstadoPersonagem().qualidadesEspeciais.value(1);
    // Reads the columns from the save onward. The difficulty loses its CD_ prefix, "Anula" answers
    // to the wording of the feat's description, and (2d6+3) is split into count 2, die d6 and
    // modifier 3.
    EXPECT_EQ(ataque.mid(ColQualidade::Resistencia),
              QStringList({"REF", "10+CON", "Anula", "2", "d6", "3"}));
    // The id column holds 10029 for feat 29, so it is not the plain feat id.
    EXPECT_EQ(ataque.value(ColQualidade::Id), "10029");
    // An empty origin names no class: "--------" still marks the class block.
    EXPECT_TRUE(chamadas.contains(ChamadaSeparar{"<BF>|<PV>1|", "P", "BF", "TAL_30", 0}));
    // Each option gets a row of its own, named after the option with the feat in parentheses. The
    // text comes from the braces before that option's name in the description.
    EXPECT_EQ(j(ativaveis()), j(QStringList({"TAL_31:Defensivo (Estilos):<BC>|<CA>1|", "TAL_31:Ofensivo (Estilos):<BC>|<AC>1|"})));
    // The spell comes from the database row tied to feat 33. The uses are the 2 from the feat's
    // own DIA entry, not the "1/dia" in that row.
    EXPECT_EQ(j(magicas(EstadoPersonagem().habilidadesMagicas)), j(QStringList({"TAL33:3:2"})));
    EXPECT_EQ(usos(5), "2");
}

TEST_F(Separar, ItemsWornOrCarried)
{
    // The slots decide what counts as worn. The armor's own slot is Torso Sobre but it is placed
    // under Torso, and the ring's slot is Dedo while the sheet numbers the fingers, so the lookup
    // has to cope with both.
    ficha("Espaco", "Ombros", "Manto");
    ficha("Espaco", "Torso", "Cota de Malha");
    ficha("Espaco", "Dedo2", "Anel");
    fontes.ataques = {"Espada Longa +1"};
    // A custom code is the fourth value of an item row; without one the database text is used.
    // Whether an item is worn depends on its name: "Anel" matches the slot Dedo2, while "Anel
    // Feito" and "Anel na Mochila" match nothing and count as carried. In the last case two
    // amulets give the same two abilities as one would.
    struct Caso {
        const char *nome;
        QList<QStringList> linhas;
        QList<ChamadaSeparar> interpretadas;
        QStringList registradas;
        QStringList habilidades; // special qualities
        QStringList magicas;
    } casos[] = {
        // A standard worn item's fixed field is not interpreted; its abilities and material
        // are only read when it carries no marker.
        {"standard worn fixed item", {{"60", "Manto", "1"}}, {}, {}, {}, {}},
        {"unmarked item worn through the attack list",
         {{"61", "Espada Longa +1", "1"}},
         {{"<DN>1|", "P", "BF", "HAB_70", 0}},
         {"HAB_71:Defesa:<BC>|<CA>2|"},
         {},
         {}},
        {"torso over falls back to the torso slot", {{"62", "Cota de Malha", "1"}}, {}, {"ITM_62:Cota de Malha:<BC>||<CA>2|"}, {}, {}},
        {"custom item not worn still counts its abilities and material, not its own qualities",
         {{"63", "Anel Feito", "1", "<BFC>|<CHAB>72|<CMAT>80|<CA>F#1C#3|<ESP>Luz[1],"}},
         {{"<BF>|<ESP>Visão no Escuro[18]", "P", "BF", "HAB_72", 0}, {"<BF>|<CA>1|", "P", "BF", "MAT_80", 0}},
         {"ITM_63:Anel Feito:<BC>||<CHAB>72|<CMAT>80|<CA>3|<ESP>Luz[1],|"},
         {"Visão no Escuro[18]"},
         {}},
        {"custom double weapon: its second head's abilities count too",
         {{"63", "Bordão Feito", "1", "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1|<PT2>1|<HB2>72-||"}},
         {{"<BF>|<ESP>Visão no Escuro[18]", "P", "BF", "HAB_72", 0}},
         {},
         {"Visão no Escuro[18]"},
         {}},
        // A purchase turns "," into ";": the entries of a bought ring end with ";".
        {"worn custom item: its qualities once",
         {{"63", "Anel", "1", "<BF>|<ALV>0|<ESP>Resistência a fogo[20];Resistência a frio[10];|"}},
         {{"<BF>|<ALV>0|<ESP>Resistência a fogo[20];Resistência a frio[10];|", "P", "BF", "ITM_63", 0}},
         {},
         {"Resistência a fogo[20]", "Resistência a frio[10]"},
         {}},
        {"the same item only carried resists nothing",
         {{"63", "Anel na Mochila", "1", "<BF>|<ALV>0|<ESP>Resistência a fogo[20];|"}}, {}, {}, {}, {}},
        {"quantity 0 is skipped, spell-like abilities included", {{"64", "Varinha", "0"}, {"65", "Amuleto", "0"}}, {}, {}, {}, {}},
        {"spell-like abilities from the rows and from the item's own list",
         {{"64", "Varinha", "1"}, {"65", "Amuleto", "2"}},
         {},
         {},
         {},
         {"ITM64:3:3/dia", "ITM65:5:2/dia", "ITM65:6:1/dia"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        chamadas.clear();
        ActivatableBenefits().clear();
        // The character's qualities and spell-like abilities also outlive a gathering, so without
        // this each case would show those of the ones before it.
        EstadoPersonagem().qualidadesEspeciais.clear();
        EstadoPersonagem().habilidadesMagicas.clear();
        itens(c.linhas);
        SepararBeneficios();
        EXPECT_EQ(chamadas, c.interpretadas);
        EXPECT_EQ(j(ativaveis()), j(c.registradas));
        EXPECT_EQ(j(qualidades(EstadoPersonagem().qualidadesEspeciais)), j(c.habilidades));
        EXPECT_EQ(j(magicas(EstadoPersonagem().habilidadesMagicas)), j(c.magicas));
    }
    // The classification is filled in from the rules database.
    EXPECT_EQ(EstadoPersonagem().itens[0][15], "Varinha");
}

TEST_F(Separar, CreaturesTakeTheirSourcesFromTheirCaller)
{
    // The owners CRI_3 and CRI_3_2 both lead to the entry MON_3. Inexistente is in no item row and
    // has to be passed over quietly.
    MemIniOp(Doc::Ini, "G", "Criaturas", "MON_3", "<ARM1>Espada Longa +1</ARM1><ARM2>Inexistente</ARM2>");
    // The troop member Tropa_2_5 takes its armor from the section Tropa_2, its key without the
    // last part.
    MemIniOp(Doc::Ini, "G", "Tropa_2", "Monstro", "<ARD>Cota de Malha</ARD>");
    // The form that called, the kind of combatant in the tracker and the owner key together decide
    // whether equipment is read. The cases change one of these at a time, and an empty list means
    // no activatable row.
    struct Caso {
        const char *nome, *chamador, *tipo, *dono;
        QStringList registradas;
    } casos[] = {
        {"a stat block reads no items", "FrmMonstro", "CRI", "CRI_3", {}},
        {"a prepared creature", "FrmINI", "CRI", "CRI_3", {"HAB_71:Defesa:<BC>|<CA>2|"}},
        {"a prepared creature with its label's number", "FrmINI", "CRI", "CRI_3_2", {"HAB_71:Defesa:<BC>|<CA>2|"}},
        {"a troop member", "FrmINI", "TRP", "Tropa_2_5", {"ITM_62:Cota de Malha:<BC>||<CA>2|"}},
        {"a troop key without \"_\"", "FrmINI", "TRP", "Tropa", {}},
        {"another kind of combatant", "FrmINI", "PDJ", "CRI_3", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        chamadas.clear();
        ActivatableBenefits().clear();
        Sessao().CallingFormName = c.chamador;
        grade.tipo = c.tipo;
        // The four texts are the domains, the feats, the class id and the owner key. The first
        // three are empty here, so the results come from the equipment alone.
        SepararBenMon({QString(), QString(), QString(), c.dono});
        EXPECT_EQ(j(ativaveis()), j(c.registradas));
        // The owner is kept exactly as passed, even where the key leads to no equipment.
        EXPECT_EQ(EstadoInterpretador().donoCriatura, c.dono);
    }

    // Feats: "<CNT>" never holds, "<LST>" stays as written, a modifier keeps the marker.
    Sessao().CallingFormName.clear();
    chamadas.clear();
    ActivatableBenefits().clear();
    // These are the character's own choices. They are set to show that the creature gathering does
    // not use them: LST is not replaced by Fogo.
    talentos({{"28", "", "Machado"}, {"27", "", "Fogo"}});
    // The list is read by comma and the "x" is skipped. Feats 32 and 28 give no call, 27 is
    // interpreted, and 23 modifies 22.
    SepararBenMon({"1", "32,28,27,22,23,x", "4", "Mon_0"});
    // Mode "M" marks a creature's benefit, where the character's calls carry "P". The domain keeps
    // class id 3, while the feat gets the 4 passed in.
    EXPECT_EQ(chamadas, QList<ChamadaSeparar>({{"<BF>|<FOR>1|<ESP>Faro[10],Visão no Escuro[18],", "M", "BF", "DOM_1", 3},
                                        {"<BF>|<ESP>Resistência a LST[5],|", "M", "BF", "TAL_27", 4}}));
    // The marker of feat 22 stays in front of the whole text of feat 23, which explains the two
    // markers in a row.
    EXPECT_EQ(j(ativaveis()), j(QStringList({"TAL_22:Golpe:<BC><BFC>|<TAL>22[x]|<DN>4|"})));
    EXPECT_EQ(j(qualidades(EspeciaisCriatura().qualidadesEspeciais)), j(QStringList({"Faro[10]", "Visão no Escuro[18]"})));
    // A creature's qualities go into their own table. If they landed here, the open character's
    // sheet would show them.
    EXPECT_TRUE(EstadoPersonagem().qualidadesEspeciais.isEmpty());
}

TEST_F(Separar, CreatureClassNameAndEntries)
{
    // A class name with "_" is cut before its "(": the block marker uses what is left.
    sql(R"(insert into talento (ID, TALENTO, DESCRICAO, BENEFICIOS, ID_ACAO, AUTOMACAO) values
  (35,'Forma','----Druida_Animal ----{<BF>|<CA>2|}','<BF>|<CA>9|',null,0),
  (36,'Posturas','----Guerreiro----{<BC>|<MTT>Alta;|}{<BC>|<CA>1|}Alta','<BC>|<MTT>Baixa;|',44,0);)");
    // Class 9 is stored with "(Lobo)" at its end. What remains still ends in a space, as does the
    // name in the description, so the block is found and gives armor 2 instead of the feat's own
    // 9.
    SepararBenMon({QString(), "35", "9", "Mon_0"});
    EXPECT_EQ(chamadas, QList<ChamadaSeparar>({{"<BF>|<CA>2|", "M", "BF", "TAL_35", 9}}));
    chamadas.clear();
    SepararBenMon({QString(), "36", "4", "Mon_0"});
    // The block of class 4 offers Alta, so the option Baixa in the feat's own field is not used.
    // For a creature the option's row is named just "Alta", without the feat in parentheses, and
    // the feat keeps a row with empty text.
    EXPECT_EQ(j(ativaveis()), j(QStringList({"TAL_36:Posturas:", "TAL_36:Alta:<BC>|<CA>1|"})));
}

namespace {

// Everything a gathering leaves behind, sorted: the character's benefit rows and their
// contributions, the activatable table, the spell-like abilities and the special qualities.
class SepararGolden : public Separar {
protected:
    // Runs a query and turns each row into one line of column=value pairs. Sorting the lines makes
    // the result independent of the order in which the rows were stored.
    QStringList linhas(const QString &sql)
    {
        QStringList out;
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(banco->db(), sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList celulas;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                // A null is left out while an empty text still prints as a name and an equals
                // sign, so the two remain distinct in the comparison.
                if (sqlite3_column_type(st, i) == SQLITE_NULL)
                    continue;
                // The text belongs to the statement and lasts until the next step, so it is copied
                // into a Qt string right away.
                celulas.append(QString::fromUtf8(sqlite3_column_name(st, i)) + '=' +
                               QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i))));
            }
            out.append(celulas.join(' '));
        }
        // Releases the statement before the caller goes on to change the tables.
        sqlite3_finalize(st);
        out.sort();
        return out;
    }
    static QStringList tabela(const Tabela &t)
    {
        QStringList out;
        for (const QStringList &l : t)
            out.append(l.join('|'));
        out.sort();
        return out;
    }
    // Joins the five parts into one text, each under a title with its row count, so a missing or
    // extra row also shows in the title line.
    QString dump()
    {
        QString s;
        auto parte = [&s](const char *titulo, const QStringList &l) {
            s += QStringLiteral("--- %1 (%2)\n").arg(QLatin1String(titulo)).arg(l.size());
            for (const QString &x : l)
                s += x + '\n';
        };
        // The row id is left out because deleting and gathering again may number the rows
        // differently without any change in the rules.
        parte("beneficios", linhas("SELECT ID_PM, TIPO, ID_TP, BFC, ID_CMP, ORG, ALQ, ARD, ATR, COB, COM, CUM, DEB, DEF, "
                                   "DIS, EQP, ESC, ESQ, \"INÇ\", INE, MEL, MER, MOR, MOV, NAT, NCL, NTM, PER, POS, PRE, "
                                   "PRF, RAC, RES, SAG, SIN, SOR, TAM, VEL, VER, ESM, OUT, DBT, DBP FROM beneficios"));
        // The join replaces the id of the benefit row with its type and class, which stay the same
        // between runs.
        parte("beneficios_org", linhas("SELECT b.TIPO, b.BFC, o.ORIGEM, o.BONUS, o.VALOR FROM beneficios_org o JOIN "
                                       "beneficios b ON b.ID = o.ID_BEN"));
        parte("ativaveis", tabela(ActivatableBenefits()));
        parte("habilidades magicas", tabela(EstadoPersonagem().habilidadesMagicas));
        parte("qualidades especiais", tabela(EstadoPersonagem().qualidadesEspeciais));
        return s;
    }
    // What loading a sheet clears before the gathering runs again.
    void limpezaDaCarga()
    {
        sql("delete from beneficios");
        ActivatableBenefits().clear();
        EstadoPersonagem().habilidadesMagicas.clear();
        EstadoPersonagem().qualidadesEspeciais.clear();
        LimpaBeneficiosPersonagem();
    }
    // Gathers with the real interpreter, compares the dump with a stored file, then clears and
    // gathers again. The second comparison catches state that the clean-up leaves behind or that
    // the first run altered.
    void confere(const char *nome)
    {
        GanchoBeneficio() = &Beneficio_;
        // These make the open character PDJ_41, the owner under which its bonuses are stored.
        Sessao().vPDJ = true;
        Sessao().vID_PER = QStringLiteral("41");
        SepararBeneficios();
        const QString primeira = dump();
        // The path leads into the source tree, so a rewritten file shows up as a change to the
        // tests.
        const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/rules/golden/") + QLatin1String(nome);
        // With this variable set, the current result overwrites the stored file and is then
        // compared with itself. Such a run records behavior and cannot detect a difference from
        // the earlier file.
        if (qEnvironmentVariableIsSet("TAVRO_GOLDEN_NOVO")) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(primeira.toUtf8());
        }
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
        EXPECT_EQ(primeira.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
        limpezaDaCarga();
        SepararBeneficios();
        EXPECT_EQ(dump().toStdString(), primeira.toStdString()) << "second run after the loading clean-up";
        // The session is put back by hand because the shared TearDown does not reset these two
        // values.
        Sessao().vPDJ = false;
        Sessao().vID_PER.clear();
    }
};

}

TEST_F(SepararGolden, ClericWithDomainsFeatsAndTraits)
{
    // The trait is fixed and the flaw is conditional, so one reaches the stored benefits and the
    // other the activatable table. Both paths are thus part of the stored result.
    ficha("Grupo", "Bonus", "<BF>|<BTP>9|<SAB>2|");
    ficha("Persona", "Carcact01", "Devoto");
    ficha("Persona", "Defeito01", "Frágil");
    fontes.entradas = {{"0|Devoto", registro({"ID", "11", "BENEFICIOS", "<BF>|<BTP>9|<VON>1|"})},
                       {"1|Frágil", registro({"ID", "14", "BENEFICIOS", "<BC>|<PV>-2|", "ID_ACAO", "5"})}};
    EstadoPersonagem().dominios = QStringLiteral("1,2,3,4");
    // Brings together a feat with a weapon parameter, one with daily uses, a quality with a
    // choice, a set of options and a spell-like ability, so the file covers each of the output
    // tables.
    talentos({{"20", "Clérigo_1", "Maça"}, {"24", "Clérigo_1", ""}, {"27", "", "Fogo"}, {"31", "", ""}, {"33", "", ""}});
    confere("separar-clerigo.txt");
}

TEST_F(SepararGolden, CharacterWithWornAndCustomItems)
{
    ficha("Espaco", "Ombros", "Manto");
    ficha("Espaco", "Torso", "Cota de Malha");
    fontes.ataques = {"Espada Longa +1"};
    // Mixes worn items, one custom item that is just carried, and two with spell-like abilities.
    // The shield has quantity 0 and must leave no trace in the result.
    itens({{"60", "Manto", "1"},
           {"61", "Espada Longa +1", "1"},
           {"62", "Cota de Malha", "1"},
           {"63", "Anel Feito", "1", "<BFC>|<CHAB>72|<CMAT>80|<CA>F#1C#3|<ESP>Luz[1],"},
           {"64", "Varinha", "1"},
           {"65", "Amuleto", "1"},
           {"66", "Escudo Pesado", "0"}});
    confere("separar-itens.txt");
}

// A feat whose effects stack counts once per row that takes it, through the real
// interpreter and bonus storage; any other feat taken twice still counts once.
TEST_F(Separar, StackingFeatsCountEachTimeTheyAreTaken)
{
    // No column in these rows marks a feat as stacking. The expectations count 63, 91 and 314 once
    // per taking and 271 once in all, so the ids must not be changed freely.
    sql(R"(insert into talento (ID, TALENTO, DESCRICAO, BENEFICIOS, AUTOMACAO) values
  (63,'Proeza Épica','','<BF>|<AC>1|<TPA>ALL|',0),
  (271,'Vontade de Ferro','','<BF>|<VON>2|',0),
  (91,'Força Aprimorada','','<BF>|<FOR>1|',0),
  (314,'Vitalidade','','<BF>|<PV>3|',0);)");
    GanchoBeneficio() = &Beneficio_;
    Sessao().vPDJ = true;
    Sessao().vID_PER = QStringLiteral("41");
    // The fields pv, ataque and vontade are the expected totals. Three takings of feat 314 at 3
    // points each give 9, while two of feat 271 stay at 2.
    struct Caso {
        const char *nome;
        QList<QStringList> linhas;
        int pv, ataque, vontade;
        QStringList origensAtaque;
    } casos[] = {
        {"Toughness twice", {{"314", "", ""}, {"314", "", ""}}, 6, 0, 0, {}},
        {"Toughness three times", {{"314", "", ""}, {"314", "", ""}, {"314", "", ""}}, 9, 0, 0, {}},
        {"Epic Prowess twice", {{"63", "", ""}, {"63", "", ""}}, 0, 2, 0, {"TAL_63", "TAL_63+"}},
        {"Iron Will twice", {{"271", "", ""}, {"271", "", ""}}, 0, 0, 2, {}},
        {"each once, between other rows",
         {{"63", "", ""}, {"271", "", ""}, {"314", "", ""}, {"271", "", ""}},
         3, 1, 2, {"TAL_63"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        sql("delete from beneficios_org; delete from beneficios;");
        // The attack text and the hit points are kept outside the database, so emptying the two
        // tables does not reset them.
        EstadoPersonagem().beneficiosAtaque.clear();
        EstadoBeneficios().pv = TPontosVida();
        talentos(c.linhas);
        SepararBeneficios();
        EXPECT_EQ(EstadoBeneficios().pv.PV_BF, c.pv);
        QStringList origens;
        const QString &lista = EstadoPersonagem().beneficiosAtaque;
        // The attack bonuses are one long text with an ORG element per contribution. The step of 5
        // is the length of the opening tag, which moves the search past the one just read.
        for (qsizetype p = 0; (p = lista.indexOf(QLatin1String("<ORG>"), p)) >= 0; p += 5)
            origens << lista.mid(p + 5, lista.indexOf(QLatin1String("</ORG>"), p) - p - 5);
        // The second taking is stored as TAL_63 with a plus sign, a separate origin, so it is not
        // merged with the first.
        EXPECT_EQ(j(origens), j(c.origensAtaque));
        // Feat 63 gives 1 to attack, so the number of origins equals the total bonus.
        EXPECT_EQ(int(origens.size()), c.ataque);
        EXPECT_EQ(SumBenefits(QStringLiteral("<VON>"), QStringLiteral("1"), QStringLiteral("PDJ_41"), QStringLiteral("P")),
                  c.vontade);
    }
    // A stored bonus of each time adds up, and the sheet names the further time's origin
    // after its feat, as the first.
    sql("delete from beneficios_org; delete from beneficios;");
    // Feat 91 goes to the stored benefits, unlike hit points and attack, so this checks stacking
    // on that path too: 1 + 1 = 2.
    talentos({{"91", "", ""}, {"91", "", ""}});
    SepararBeneficios();
    EXPECT_EQ(SumBenefits(QStringLiteral("<FOR>"), QStringLiteral("1"), QStringLiteral("PDJ_41"), QStringLiteral("P")), 2);
    EXPECT_EQ(EstadoBeneficios().nomesOrigens.toStdString(), "Talento Força Aprimorada");
    Sessao().vPDJ = false;
    Sessao().vID_PER.clear();

    // A creature's list (the tracker's feat column) holds a stacking feat once per taking.
    sql("delete from beneficios_org; delete from beneficios;");
    // Sums for the owner CRI_5 in creature mode, kept apart from the character's rows under
    // PDJ_41.
    const auto soma = [](const char *tipo) {
        return SumBenefits(QLatin1String(tipo), QStringLiteral("1"), QStringLiteral("CRI_5"), QStringLiteral("M"));
    };
    // Three times 3 gives 9 hit points and two times 1 gives 2 strength. Feat 271 is listed twice
    // but must add its 2 once.
    SepararBenMon({QString(), "91,91,271,271,314,314,314", QString(), "CRI_5"});
    EXPECT_EQ(soma("<PV>"), 9);
    EXPECT_EQ(soma("<FOR>"), 2);
    EXPECT_EQ(soma("<VON>"), 2) << "Iron Will listed twice counts once";
    SepararBenMon({QString(), "91,91,271,271,314,314,314", QString(), "CRI_5"});
    // Nothing is deleted between the two gatherings, so a total of 18 here would mean the same
    // origins had been stored again.
    EXPECT_EQ(soma("<PV>"), 9) << "gathered again, the same origins stand once";
}

// A catalogue feat raising another feat's bonus, through the real interpreter: the bonus
// reaches the other feat's rows wherever they stand, and a second gathering starts over.
TEST_F(Separar, AFeatsBonusOnAnotherFeatStandsOncePerGathering)
{
    sql(R"(insert into talento (ID, TALENTO, DESCRICAO, BENEFICIOS, AUTOMACAO) values
  (38,'Fúria Incansável','','<BF>|<TAL>24[BON2]|',0);)");
    GanchoBeneficio() = &Beneficio_;
    Sessao().vPDJ = true;
    Sessao().vID_PER = QStringLiteral("41");
    // The column stays empty in the row of feat 38 itself, because the bonus belongs to the feat
    // it names, 24. Where two rows hold that feat, both get the 2.
    struct Caso {
        const char *nome;
        QList<QStringList> linhas;
        QStringList bonus; // column 7 of rows 1..
    } casos[] = {
        {"after its feat", {{"24", "Bárbaro_1", ""}, {"38", "", ""}}, {"2", ""}},
        {"before two rows of its feat", {{"38", "", ""}, {"24", "Bárbaro_1", ""}, {"24", "", ""}}, {"", "2", "2"}},
        {"without its feat", {{"38", "", ""}}, {""}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // Rebuilds the rows with empty columns, so a bonus from the case before cannot be mistaken
        // for this one's.
        talentos(c.linhas);
        // The second pass runs on the rows the first one already filled. The expected value is
        // still 2, where adding to the old bonus would give 4.
        for (int vez = 0; vez < 2; ++vez) {
            ActivatableBenefits().clear();
            SepararBeneficios();
            QStringList b;
            for (int i = 1; i < EstadoPersonagem().talentos.size(); ++i)
                b.append(EstadoPersonagem().talentos[i][ColTalento::TextoClasse]);
            EXPECT_EQ(j(b), j(c.bonus)) << "gathering " << vez + 1;
        }
    }
}

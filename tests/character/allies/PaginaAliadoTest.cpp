// The ally's stat block page: heading, hit points and the hit-point field, defences,
// manoeuvres, attack lines, the attack table and the summaries' tags, on a scratch rules
// database.
#include "AliadosFixture.h"

#include "Campanha.h"
#include "RecursosAliado.h"
#include "ResumoAliado.h"
#include "Tags.h"
#include "Verso.h"

#include <QRegularExpression>

namespace {

// Runs the ally builder with its real later steps and checks what reaches the user: the page's
// HTML, the hit-point field, the attack table and the two tagged summaries. These rows are added
// to the base fixture's database, and the expected numbers are worked out from them. A test
// usually calls monte or constroi, which choose the creature and build it, then reads EstadoAliado
// through campo and tag or looks at what the form double captured. The derived fixture adds
// spells, loads, synergies and the campaign's turn. Session, campaign and rule caches are shared
// by the process, so set-up and tear-down reset them.
const char *kLinhasPaginaAliado = R"(
update tamanho set AC_CA = -1, AGARRAR = 4, ATROPELAR = 4 where ATUAL = 'Grande';
insert into tamanho (ID, ANTERIOR, ATUAL, FORCA, DESTREZA, CONSTITUICAO, AC_CA, AGARRAR, ATROPELAR, ESPACO, ALCANCE) values
  (5,'Pequeno','Médio',4,-2,2,0,0,0,1.5,1.5), (3,'Diminuto','Miúdo',2,-2,0,2,-8,-8,0.75,0);
insert into talento (ID, TALENTO, BENEFICIOS) values (648,'Ataques Múltiplos Aprimorado',''), (207,'Acuidade com Arma',''),
  (90,'Foco em Arma','<BF>|<AAC>1|');
insert into monstro (ID, MONSTRO, TIPO, SUBTIPO, TAMANHO, DV, QTD_DV, ESPACO, ALCANCE, DESL_TERRA, FORTITUDE, REFLEXOS,
                     VONTADE, ND, ID_FON, PAGINA, BIPEDE)
  values (30,'Humano Guarda','Humanoide','Humano','Médio','d8',0,1.5,1.5,'9',0,12,0,1,'1','1','B'),
         (31,'Cão <script>x</script>','Animal','','Médio','d8',2,1.5,1.5,'12',12,12,0,1,'1','1','Q');
insert into modelo (ID, MODELO, MONSTRO, TIPO_APLICA, TIPO, SUBTIPO, DV, FORCA, FOR_MOD, DESTREZA, DES_MOD, CONSTITUICAO,
                    CON_MOD, INTELIGENCIA, INT_MOD, ND, DESL_TERRA, DESL_VOO, TIPO_VOO, FORTITUDE, REFLEXOS, VONTADE,
                    BENEFICIOS, ID_FON, PAGINA, TAMANHO)
  values (46,'Arcano','% Arcano','1,2,3,5,6,7','','','',0,'',0,'',0,'',0,'',0,'','','',0,0,0,'','1','5','');
insert into item (ID, ITEM, TAMANHO, BASE, CATEGORIA, SIMILAR, QTDD, DANO, DECISIVO, MARGEM, BONUS, BENEFICIOS) values
  (1,'Mordida','Natural','CC','','','1','d6',2,NULL,NULL,''),
  (2,'Espada Longa','Médio','CC','Uma Mão','Espada Longa','1','d8',2,'19-20',NULL,''),
  (3,'Montante','Médio','CC','Duas Mãos','Montante','2','d6',2,'19-20',NULL,''),
  (4,'Adaga','Médio','CC','Leve','Adaga','1','d4',2,'19-20',NULL,''),
  (5,'Garra','Natural','CC','','','1','d4',2,NULL,NULL,''),
  (6,'Arco Curto','Médio','AD','Arco','Arco Curto','1','d6',3,NULL,NULL,''),
  (7,'Arco Curto Composto','Médio','AD','Arco','Arco Curto Composto','1','d6',3,NULL,NULL,'');
)";

// Stands in for the form and keeps the last thing it was asked to show. RegistroPV plays the
// stored hit-point text that a build reads before it fills the field.
class FormPaginaAliado : public FormAliadoModelo {
public:
    QString registroPV, pvMostrado, html;
    bool ocupadoAoMostrar = false;
    QStringList imagens;
    QString RegistroPV() override { return registroPV; }
    void MostraPV(const QString &t) override
    {
        pvMostrado = t;
        // The session flag is sampled during the call, because it is already lowered again when
        // the build returns.
        ocupadoAoMostrar = Sessao().vPVOcupado;
    }
    void MostraPagina(const QString &h, const QStringList &i) override
    {
        html = h;
        imagens = i;
    }
};

// The builder is bound to this form double instead of the base fixture's form. It is declared last
// and so destroyed first, before the form and the steps it was given.
class PaginaAliadoTest : public AliadosBase {
protected:
    FormPaginaAliado fp;
    TEtapasAliado etapas;
    QString imagem;
    std::unique_ptr<TMontaAliado> monta;

    void SetUp() override
    {
        AliadosBase::SetUp();
        banco->ExecDD(QString::fromUtf8(kLinhasPaginaAliado));
        // The rows above were changed after the base set-up, so rules cached until then could be
        // out of date.
        Uteis::LimpaCachesRegras();
        Campanha().vCenario = QStringLiteral("Comum");
        // The hook reads the member when it is called, so a test can change the picture between
        // two builds without installing a new hook.
        etapas.imagemCatalogo = [this](const QString &) { return imagem; };
        monta = std::make_unique<TMontaAliado>(fp, &mestre, &ativos, &etapas);
        fp.nome.clear();
    }
    // The scenario and the busy flag outlive the fixture and would otherwise leak into the next
    // test.
    void TearDown() override
    {
        Campanha().vCenario = QStringLiteral("Comum");
        Sessao().vPVOcupado = false;
        AliadosBase::TearDown();
    }
    // Adds one attack row for a creature. Base 1 makes it a primary attack and 2 a secondary one;
    // usaBba 1 gives the iterative attacks. The extra text is a raw SQL assignment applied
    // afterwards, for columns that the parameters do not cover.
    void atq(int id, int ord, int idMon, int idArm, const QString &base, const QString &usaBba, const QString &extra = QString())
    {
        banco->ExecDD(QStringLiteral("insert into monstro_atq (ID, ORD, ID_MON, ID_MOD, TIPO, QTD, ID_ARM, BONUS, BASE, QTD_DADO, "
                                     "DADO, XFOR, MAGICO, USA_BBA) values (%1, %2, %3, NULL, 'Ataque:', 1, %4, '', '%5', '', "
                                     "'', 1, '', '%6')")
                          .arg(id)
                          .arg(ord)
                          .arg(idMon)
                          .arg(idArm)
                          .arg(base, usaBba));
        if (!extra.isEmpty())
            banco->ExecDD(QStringLiteral("update monstro_atq set %1 where ID = %2").arg(extra).arg(id));
    }
    // Chooses and builds in one go. Tests that need feats or armour make the two calls themselves,
    // because those values have to be set in between.
    void monte(int idCriatura, const QString &tipo, const QString &fonte, const QString &dv, const QStringList &atr,
               const QString &modelo = QString(), int idClasse = 0)
    {
        escolhe(*monta, idCriatura, tipo, fonte, idClasse);
        monta->MontaMON(argumentos(dv, modelo, atr));
    }
    // The text of a page line by its label.
    QString campo(const QString &rotulo) const
    {
        // Takes the first place where the label stands. A missing label returns a marker of its
        // own, so it cannot be mistaken for an empty line.
        const QString h = EstadoAliado().pagina;
        const qsizetype i = h.indexOf(rotulo);
        if (i < 0)
            return QStringLiteral("<ausente>");
        QString resto = h.mid(i + rotulo.size());
        // Drops the closing tags right after the label, then any opening ones, so the value starts
        // at its own text. With a label in bold, the rest "</b> 13 (+5 Natural)<br>" yields "13
        // (+5 Natural)".
        resto.remove(QRegularExpression(QStringLiteral("^(\\s*</[^>]+>)*\\s*(<[^/][^>]*>\\s*)*")));
        return resto.left(resto.indexOf(QLatin1Char('<'))).trimmed();
    }
    QString tag(const QString &texto, const char *t) const { return Uteis::GetTag(texto, QLatin1String(t)); }
};

// The modifiers are +3, -1, +2, -2, -2 and -2. The low Wisdom is there to push the Will save below
// zero.
const QStringList kOgroPagina{"16", "8", "15", "6", "6", "7"};

// An ordinary familiar takes half its master's points, rounded down: 25 gives 12. The improved one
// keeps the better of that half and its own 27, so a master with 25 points leaves it at 27 and one
// with 80 raises it to 40.
TEST_F(PaginaAliadoTest, AFamiliarTakesHalfItsMastersHitPointsRoundedDown)
{
    struct Caso {
        const char *fonte;
        int mestre;
        int pv;
    };
    // The cat as a fifth-level master's familiar: 5 dice of a magical beast give 27 points of its own.
    for (const Caso &c : {Caso{"Familiar", 25, 12}, Caso{"Familiar", 27, 13}, Caso{"Familiar", 20, 10},
                          Caso{"Familiar Aprimorado", 25, 27}, Caso{"Familiar Aprimorado", 80, 40}}) {
        SCOPED_TRACE(std::string(c.fonte) + " " + std::to_string(c.mestre));
        mestre.m.pvMaximo = c.mestre;
        monte(12, QStringLiteral("Familiar"), QLatin1String(c.fonte), QStringLiteral("1"), {"3", "15", "10", "2", "12", "7"});
        EXPECT_EQ(EstadoAliado().pvMaximo, c.pv);
        EXPECT_EQ(tag(EstadoAliado().resumo, "PV"), QString::number(c.pv));
        EXPECT_EQ(tag(EstadoAliado().resumoImpressao, "PV"), QString::number(c.pv));
        EXPECT_TRUE(campo(QStringLiteral("Dados de Vida:")).endsWith(QStringLiteral("(%1 PV)").arg(c.pv)))
            << campo(QStringLiteral("Dados de Vida:")).toStdString();
    }
    // Any other kind keeps its own.
    mestre.m.pvMaximo = 25;
    monte(12, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("1"), {"3", "15", "10", "2", "12", "7"});
    // As a plain animal the cat has the single die of the argument, worth 4, and the master's 25
    // points play no part.
    EXPECT_EQ(EstadoAliado().pvMaximo, 4);
}

// A stored pair is shown as it stands, even when its maximum of 22 is not the 26 just worked out.
// A single number gets the new maximum, an empty record starts full, and spaces are trimmed.
// Current points above the maximum are not cut, as 30/26 shows.
TEST_F(PaginaAliadoTest, TheHitPointFieldKeepsTheRecordsCurrentPoints)
{
    struct Caso {
        const char *registro;
        const char *campo;
    };
    // The ogre: 4 dice of d8 (4+5+4+5) and Constitution +2 each: 26.
    for (const Caso &c : {Caso{"7/22", "7/22"}, Caso{"7", "7/26"}, Caso{"", "26/26"}, Caso{" 30 ", "30/26"}}) {
        SCOPED_TRACE(c.registro);
        fp.registroPV = QLatin1String(c.registro);
        fp.pvMostrado.clear();
        monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("4"), kOgroPagina);
        EXPECT_EQ(fp.pvMostrado, QLatin1String(c.campo));
        EXPECT_TRUE(fp.ocupadoAoMostrar);
        EXPECT_FALSE(Sessao().vPVOcupado);
        EXPECT_EQ(tag(EstadoAliado().resumo, "PVA"), QLatin1String(c.campo));
        EXPECT_EQ(EstadoAliado().pvMaximo, 26);
    }
}

TEST_F(PaginaAliadoTest, HitDiceOfClassLevelsAndTheTemplatesFullDice)
{
    // Two levels of a d8 class, no racial dice, Constitution +1.
    monte(30, QStringLiteral("Controle"), QString(), QStringLiteral("2"), {"10", "10", "12", "10", "10", "10"}, QString(), 18);
    // The first class die counts in full and the second as 4: 8 + 4, plus 1 per level for
    // Constitution, makes 14.
    EXPECT_EQ(campo(QStringLiteral("Dados de Vida:")), QStringLiteral("2d8+2 (14 PV)"));
    // The tags count racial dice alone, so a creature made of class levels shows none here,
    // although the page prints 2d8.
    EXPECT_EQ(tag(EstadoAliado().resumo, "DV"), QStringLiteral("0d8"));
    EXPECT_EQ(tag(EstadoAliado().resumoImpressao, "DV"), QStringLiteral("0"));

    // Template 46 gives every racial die in full: 4 x 8 + 4 x 2.
    monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("4"), kOgroPagina, QStringLiteral("Arcano"));
    EXPECT_EQ(campo(QStringLiteral("Dados de Vida:")), QStringLiteral("4d8+8 (40 PV)"));
}

// The ally's own name becomes the title and moves the creature's name into the line below; without
// one, the creature's name is the title and is not repeated.
TEST_F(PaginaAliadoTest, TheHeadingWithAndWithoutANameSubtypesAndTheCurse)
{
    struct Caso {
        const char *cenario, *tipo, *fonte, *nome;
        int criatura;
        const char *titulo, *centro;
    };
    // The curse needs both the Ravenloft scenario and a bond such as companion, special mount or
    // familiar; the summoned wolf there and the companion in the common setting go without it. A
    // subtype stands between the size and the curse.
    for (const Caso &c : {
             Caso{"Ravenloft", "Companheiro", "Companheiro Animal", "Rex", 11, "Rex", "Lobo, Animal (Médio - Amaldiçoado)"},
             Caso{"Ravenloft", "Invocação", "Convocar Criaturas", "", 11, "Lobo", "Animal (Médio)"},
             Caso{"Ravenloft", "Montaria", "Montaria Especial", "", 15, "Cavalo Pesado", "Animal (Grande - Amaldiçoado)"},
             Caso{"Comum", "Companheiro", "Companheiro Animal", "", 11, "Lobo", "Animal (Médio)"},
             Caso{"Comum", "Controle", "", "Bob", 30, "Bob", "Humano Guarda, Humanoide (Médio - Humano)"},
             Caso{"Ravenloft", "Familiar", "Familiar", "", 30, "Humano Guarda", "Humanoide (Médio - Humano - Amaldiçoado)"},
         }) {
        SCOPED_TRACE(std::string(c.cenario) + " " + c.tipo);
        Campanha().vCenario = QLatin1String(c.cenario);
        fp.nome = QString::fromUtf8(c.nome);
        monte(c.criatura, QString::fromUtf8(c.tipo), QString::fromUtf8(c.fonte), QStringLiteral("2"),
              {"13", "15", "15", "2", "12", "6"});
        const QString &h = EstadoAliado().pagina;
        EXPECT_TRUE(h.contains(QString::fromUtf8(c.titulo))) << h.toStdString();
        EXPECT_TRUE(h.contains(QString::fromUtf8(c.centro))) << h.toStdString();
        EXPECT_FALSE(h.contains(QStringLiteral("Sexo")));
        const QString impressao = EstadoAliado().resumoImpressao;
        EXPECT_TRUE(impressao.startsWith(QStringLiteral("<ID>%1</ID>").arg(c.criatura))) << impressao.toStdString();
        // The print summary leaves the name tag out altogether for an unnamed ally, instead of
        // writing it empty.
        EXPECT_EQ(impressao.contains(QStringLiteral("<NOME>")), *c.nome != 0);
        EXPECT_EQ(fp.html, h);
    }
}

// Creature 31 carries markup in its name, which has to appear as text. The https picture goes into
// both the image list and the page; the file path given next goes into neither.
TEST_F(PaginaAliadoTest, OnlyAWebPictureIsShownAndEveryTextIsEscaped)
{
    imagem = QStringLiteral("https://exemplo.org/cao.png");
    monte(31, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("2"), {"13", "15", "15", "2", "12", "6"});
    EXPECT_EQ(fp.imagens, QStringList{imagem});
    EXPECT_TRUE(fp.html.contains(imagem));
    EXPECT_FALSE(fp.html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(fp.html.contains(QStringLiteral("&lt;script&gt;")));

    imagem = QStringLiteral("file:///etc/passwd");
    monte(31, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("2"), {"13", "15", "15", "2", "12", "6"});
    EXPECT_TRUE(fp.imagens.isEmpty());
    EXPECT_FALSE(fp.html.contains(QStringLiteral("passwd")));
}

TEST_F(PaginaAliadoTest, ArmourClassSavesAbilitiesAndTheManoeuvres)
{
    // The 4-dice ogre: Will 1 and Wisdom -2, a save below zero with its own sign.
    monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("4"), kOgroPagina);
    // Each save is its base plus its modifier: 4 + 2, 1 - 1 and 1 - 2. A negative result must not
    // get a plus sign in front.
    EXPECT_EQ(campo(QStringLiteral("Testes de Resistência:")), QStringLiteral("Fort +6, Ref +0, Von -1"));
    EXPECT_EQ(tag(EstadoAliado().resumo, "VON"), QStringLiteral("-1"));
    EXPECT_EQ(tag(EstadoAliado().resumoImpressao, "VON"), QStringLiteral("-1"));
    const QString ca = campo(QStringLiteral("CA:"));
    // The total is 10 + 5 - 1 - 1 = 13, and touch drops the natural armour to give 8. Flat-footed
    // is also 13 because only a Dexterity bonus is lost; a penalty stays.
    EXPECT_EQ(ca, QStringLiteral("13 (+5 Natural, -1 Tamanho, -1 Des), Toque 8, Surpresa 13"));
    EXPECT_EQ(tag(EstadoAliado().resumo, "CA"), QStringLiteral("13 T:8 S:13"));
    EXPECT_EQ(campo(QStringLiteral("Habilidades:")), QStringLiteral("For 16, Des 8, Con 15, Int 6, Sab 6, Car 7"));
    EXPECT_EQ(tag(EstadoAliado().resumo, "FOR"), QStringLiteral("16"));
    EXPECT_EQ(tag(EstadoAliado().resumo, "TAM"), QStringLiteral("Grande"));

    // Template 46: armour class and touch 4 higher, flat-footed not.
    monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("4"), kOgroPagina, QStringLiteral("Arcano"));
    EXPECT_EQ(campo(QStringLiteral("CA:")),
              QStringLiteral("17 (+5 Natural, -1 Tamanho, -1 Des, +4 Escudo Arcano), Toque 12, Surpresa 13"));

    monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("7"), kOgroPagina);
    EXPECT_EQ(campo(QStringLiteral("Ataque Base:")), QStringLiteral("5"));
    // Grappling adds base attack 5, Strength 3 and size 4 to make 12; the bull rush adds Strength
    // and size to make 7. The other four show the size's 4 alone.
    EXPECT_EQ(campo(QStringLiteral("Manobras Especiais:")),
              QStringLiteral("Agarrar/Agarrado: +12, Atropelado: +4, Desarme: +4, Encontrão: +7, Imobilizado: +4, Separar: +4"));

    // A four-legged dog stands fast: +4 to be overrun, bull rushed and pinned.
    monte(31, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("2"), {"13", "15", "15", "2", "12", "6"});
    EXPECT_EQ(campo(QStringLiteral("Manobras Especiais:")),
              QStringLiteral("Agarrar/Agarrado: +2, Atropelado: +4, Desarme: +0, Encontrão: +5, Imobilizado: +4, Separar: +0"));
}

// The attack entries of the ally summary, each split on its bars.
QVector<QStringList> EntradasAtaqueAliado(const QString &resumo)
{
    QVector<QStringList> r;
    // The back-reference ties each closing tag to its own number, and the lazy body stops at the
    // first such close, so neighbouring entries are not swallowed.
    static const QRegularExpression re(QStringLiteral("<AR(\\d+)>(.*?)</AR\\1>"));
    auto it = re.globalMatch(Uteis::GetTag(resumo, QStringLiteral("ATQ")));
    while (it.hasNext()) {
        const auto m = it.next();
        // The entry's number goes in front, so value(0) is the number and value(n) is the nth
        // field between the bars.
        r << (QStringList{m.captured(1)} + m.captured(2).split(QLatin1Char('|')));
    }
    return r;
}

// The database ids run against ORD on purpose, and the cat's row must not appear among the wolf's.
TEST_F(PaginaAliadoTest, AttackRowsInTheirOrderOnThePageTheTableAndTheSummary)
{
    // Rows 2 and 5 of the database, row 5 first by ORD.
    atq(2, 2, 11, 1, QStringLiteral("1"), QStringLiteral("0"));
    atq(5, 1, 11, 2, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("TIPO = ''"));
    atq(7, 3, 12, 1, QStringLiteral("1"), QStringLiteral("0"));   // the cat's
    monte(11, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("2"), {"13", "15", "15", "2", "12", "6"});
    const TEstadoAliado &ea = EstadoAliado();
    ASSERT_EQ(ea.ataques.size(), 2);
    EXPECT_EQ(ea.ataques[0][ColAtaqueAliado::Item], QStringLiteral("2"));
    EXPECT_EQ(ea.ataques[1][ColAtaqueAliado::Item], QStringLiteral("1"));
    EXPECT_EQ(NomesAtaquesAliado(), (QStringList{QStringLiteral("Espada Longa"), QStringLiteral("Mordida")}));
    const auto entradas = EntradasAtaqueAliado(ea.resumo);
    ASSERT_EQ(entradas.size(), 2);
    // The number in the tag is the position in the list, 1 and 2, not the row's id of 5 or 2; the
    // item's id follows as the second field.
    EXPECT_EQ(entradas[0].value(0), QStringLiteral("1"));
    EXPECT_EQ(entradas[0].value(2), QStringLiteral("2"));
    EXPECT_EQ(entradas[1].value(0), QStringLiteral("2"));
    EXPECT_EQ(entradas[1].value(2), QStringLiteral("1"));
    // A blank label is "e"; the lines in ORD order.
    const qsizetype espada = ea.pagina.indexOf(QStringLiteral("Espada Longa +"));
    const qsizetype mordida = ea.pagina.indexOf(QStringLiteral("Mordida +"));
    EXPECT_TRUE(espada >= 0 && mordida > espada) << ea.pagina.toStdString();
    EXPECT_TRUE(Uteis::GetTag(ea.resumoImpressao, QStringLiteral("ATQ")).startsWith(QStringLiteral("e Espada Longa +")));
}

// Iterative attacks fall by 5 from the base attack while it stays positive: 11, 6 and 1, each less
// 2 for Strength, print as +9/4/-1. The bite's row does not use them and gets a single attack.
TEST_F(PaginaAliadoTest, IterativeAttacksCriticalsAndTheTableColumns)
{
    // A dragon of 11 dice: base attack 11; Strength 6 (-2): +9 with the longsword.
    atq(1, 1, 13, 2, QStringLiteral("1"), QStringLiteral("1"));
    atq(2, 2, 13, 1, QStringLiteral("1"), QStringLiteral("0"));
    monte(13, QStringLiteral("Controle"), QString(), QStringLiteral("11"), {"6", "10", "10", "10", "10", "10"});
    const TEstadoAliado &ea = EstadoAliado();
    EXPECT_TRUE(ea.pagina.contains(QStringLiteral("Espada Longa +9/4/-1 (Dano: 1d8-2 [19-20x2])"))) << ea.pagina.toStdString();
    // An ordinary critical, 20 and x2, is not printed on the page.
    EXPECT_TRUE(ea.pagina.contains(QStringLiteral("Mordida +9 (Dano: 1d6-2)"))) << ea.pagina.toStdString();
    ASSERT_EQ(ea.ataques.size(), 2);
    EXPECT_EQ(ea.ataques[0], (QStringList{"2", "Espada Longa", "1", "d8", "2", "19-20", "0", "9", "-2", ""}));
    // The table still fills in the range: the item has none, and the column reads 20.
    EXPECT_EQ(ea.ataques[1], (QStringList{"1", "Mordida", "1", "d6", "2", "20", "1", "9", "-2", ""}));
    const auto entradas = EntradasAtaqueAliado(ea.resumo);
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_EQ(entradas[0].mid(1, 10), (QStringList{"", "2", "", "BA", "F", "9", "0", "1.00", "", "1"}));
}

// A secondary attack costs 5, so the wolf's +2 becomes -3. Feat 81 lowers the cost to 2 and feat
// 648 removes it, but for the natural bite only: the longsword stays at -3 with either.
TEST_F(PaginaAliadoTest, SecondaryAttackPenaltiesByFeat)
{
    struct Caso {
        const char *talento;
        int arma;
        int ataque;
    };
    // The wolf: base attack 1, Strength 13 (+1): a primary bite at +2.
    for (const Caso &c : {Caso{"", 1, -3}, Caso{"81", 1, 0}, Caso{"648", 1, 2}, Caso{"648", 2, -3}, Caso{"81", 2, -3}}) {
        SCOPED_TRACE(std::string(c.talento) + " " + std::to_string(c.arma));
        // Each pass inserts its row under id 1, so the previous one has to go first.
        banco->ExecDD(QStringLiteral("delete from monstro_atq"));
        atq(1, 1, 11, c.arma, QStringLiteral("2"), QStringLiteral("0"));
        escolhe(*monta, 11, QStringLiteral("Animal"), QStringLiteral("Animal"));
        if (*c.talento)
            monta->entrada.talentos[0] = {QLatin1String(c.talento), QStringLiteral("Ataques"), QString()};
        monta->MontaMON(argumentos(QStringLiteral("2"), QString(), {"13", "15", "15", "2", "12", "6"}));
        ASSERT_EQ(EstadoAliado().ataques.size(), 1);
        EXPECT_EQ(EstadoAliado().ataques[0][ColAtaqueAliado::Ataque], QString::number(c.ataque));
    }
}

// Four rows cover four ways to reach the numbers. For the greatsword, 5 x 1.5 = 7.5 is cut to 7 on
// damage, and its attack is 4 + 5 = 9.
TEST_F(PaginaAliadoTest, DamageStrengthFinesseAndTemplateDice)
{
    // A two-handed greatsword with Strength 20 (+5) x 1.5: +7.
    atq(1, 1, 13, 3, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("XFOR = 1.5"));
    // A dagger: Dexterity 18 (+4) beats Strength with Weapon Finesse.
    atq(2, 2, 13, 4, QStringLiteral("1"), QStringLiteral("0"));
    // A weapon missing from the items: no kind, its row's dice.
    atq(3, 3, 13, 99, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("QTD_DADO = '2', DADO = 'd4', MAGICO = '+2'"));
    // A bow: Dexterity, no Strength on its damage.
    atq(4, 4, 13, 6, QStringLiteral("1"), QStringLiteral("0"));
    escolhe(*monta, 13, QStringLiteral("Controle"), QString());
    monta->entrada.talentos[0] = {QStringLiteral("207"), QStringLiteral("Acuidade com Arma"), QString()};
    monta->MontaMON(argumentos(QStringLiteral("4"), QString(), {"20", "18", "10", "10", "10", "10"}));
    const TEstadoAliado &ea = EstadoAliado();
    ASSERT_EQ(ea.ataques.size(), 4);
    // Base attack 4.
    EXPECT_EQ(ea.ataques[0][ColAtaqueAliado::Dano], QStringLiteral("7"));
    EXPECT_EQ(ea.ataques[0][ColAtaqueAliado::Ataque], QStringLiteral("9"));
    EXPECT_EQ(ea.ataques[1][ColAtaqueAliado::Ataque], QStringLiteral("9"));   // the better of +5 and +4
    EXPECT_EQ(ea.ataques[2][ColAtaqueAliado::Ataque], QStringLiteral("2"));   // only its enhancement
    EXPECT_EQ(ea.ataques[2][ColAtaqueAliado::QtdDados], QStringLiteral("2"));
    EXPECT_EQ(ea.ataques[2][ColAtaqueAliado::Dado], QStringLiteral("d4"));
    EXPECT_EQ(ea.ataques[2][ColAtaqueAliado::Dano], QStringLiteral("2"));
    // Base attack 4 plus Dexterity 4.
    EXPECT_EQ(ea.ataques[3][ColAtaqueAliado::Ataque], QStringLiteral("8"));
    EXPECT_EQ(ea.ataques[3][ColAtaqueAliado::Dano], QStringLiteral("0"));
    EXPECT_EQ(ea.ataques[3][ColAtaqueAliado::Decisivo], QStringLiteral("3"));
    const auto entradas = EntradasAtaqueAliado(ea.resumo);
    ASSERT_EQ(entradas.size(), 4);
    const QStringList kinds{entradas[0].value(5), entradas[1].value(5), entradas[2].value(5), entradas[3].value(5)};
    // These codes name the ability behind each attack: F for Strength, D for Dexterity, DF where
    // the finesse feat allows either, and nothing when the item is unknown.
    EXPECT_EQ(kinds, (QStringList{"F", "DF", "", "D"}));
    // The entry for the unknown item must have as many fields as the rest, since readers pick
    // fields by position.
    for (const QStringList &en : entradas)
        EXPECT_EQ(en.size(), entradas[0].size()) << en.join('|').toStdString();
    EXPECT_TRUE(ea.pagina.contains(QStringLiteral("Montante +9 (Dano: 2d6+7 [19-20x2])"))) << ea.pagina.toStdString();
}

// An ally's composite bow deals its Strength bonus up to the bow's rating, and an ally whose
// bonus falls short of the rating uses it at -2; a bow without a rating is made for its wielder.
TEST_F(PaginaAliadoTest, ACompositeBowsStrengthRatingCapsItsDamage)
{
    // With Strength 20 the bonus is 5: an unrated bow deals all of it and one rated 2 deals 2.
    // Strength 14 gives 2, short of the rating 3, so the attack drops from 8 to 6 while the damage
    // keeps its 2.
    const struct {
        const char *forcaArco;   // SQL
        const char *forca, *ataque, *dano;
    } casos[] = {
        // Base attack 4, Dexterity +4.
        {"NULL", "20", "8", "5"},
        {"2", "20", "8", "2"},
        {"3", "14", "6", "2"},
    };
    for (const auto &c : casos) {
        banco->ExecDD("delete from monstro_atq");
        // The rating is pasted in as SQL, so the first case stores a real null and not a text.
        atq(1, 1, 13, 7, QStringLiteral("1"), QStringLiteral("0"), QStringLiteral("FOR_ARCO = ") + c.forcaArco);
        escolhe(*monta, 13, QStringLiteral("Controle"), QString());
        monta->MontaMON(argumentos(QStringLiteral("4"), QString(), {c.forca, "18", "10", "10", "10", "10"}));
        const TEstadoAliado &ea = EstadoAliado();
        ASSERT_EQ(ea.ataques.size(), 1) << c.forcaArco;
        EXPECT_EQ(ea.ataques[0][ColAtaqueAliado::Ataque], QString::fromUtf8(c.ataque)) << c.forcaArco << " " << c.forca;
        EXPECT_EQ(ea.ataques[0][ColAtaqueAliado::Dano], QString::fromUtf8(c.dano)) << c.forcaArco << " " << c.forca;
    }
}

// A die of dx means the template's size table supplies the dice. The ogre is Grande, so it takes
// 1d8; the row for Médio and the one for another template are there to be passed over.
TEST_F(PaginaAliadoTest, ATemplatesDxClawTakesTheTemplatesDiceForTheAllysSize)
{
    banco->ExecDD(QStringLiteral(
        "insert into modelo_tm (ID, ID_MOD, ID_MON, TAMANHO, QTD_DADO, DADO, XFOR) values "
        "(1, 22, NULL, 'Grande', '1', 'd8', 1), (2, 22, NULL, 'Médio', '1', 'd6', 1), (3, 10, NULL, 'Grande', '3', 'd12', 1);"
        "insert into monstro_atq (ID, ORD, ID_MON, ID_MOD, TIPO, QTD, ID_ARM, BONUS, BASE, QTD_DADO, DADO, XFOR, MAGICO, USA_BBA) "
        "values (9, 1, NULL, 22, 'Ataque:', 2, 5, '', '1', '', 'dx', 1, '', '0');"));
    monte(10, QStringLiteral("Controle"), QString(), QStringLiteral("4"), kOgroPagina, QStringLiteral("Alado"));
    const TEstadoAliado &ea = EstadoAliado();
    ASSERT_EQ(ea.ataques.size(), 1);
    EXPECT_EQ(ea.ataques[0][ColAtaqueAliado::QtdDados], QStringLiteral("1"));
    EXPECT_EQ(ea.ataques[0][ColAtaqueAliado::Dado], QStringLiteral("d8"));
    // The 2 in the name is the number of claws, while the dice count above is that of one claw's
    // damage.
    EXPECT_EQ(ea.ataques[0][ColAtaqueAliado::Nome], QStringLiteral("2 Garra"));
    // Base attack 3, Strength 3 and size -1 add up to +5.
    EXPECT_TRUE(ea.pagina.contains(QStringLiteral("2 Garra +5 (Dano: 1d8+3)"))) << ea.pagina.toStdString();
}

}

namespace {

// Adds the tables and the turn hook needed by the rest of the page. The hook is set after the
// parent's set-up has made the builder, which works because the builder was given the address of
// the same step object.
class RestoPaginaAliadoTest : public PaginaAliadoTest {
protected:
    QString turno;
    bool fimTurno = false;
    void SetUp() override
    {
        PaginaAliadoTest::SetUp();
        etapas.turnoCampanha = [this] { return turno; };
        banco->ExecDD(QStringLiteral(
            "insert into magias (ID, MAGIA) values (1, 'Luz'), (2, 'Escuridão'), (3, 'Voo');"
            "insert into hsm (ID, ID_MON, ID_MAG, QTD_DIA, TIPO) values (1, 12, 2, '3/Dia', '1'), (2, 12, 1, 'Sempre Ativa', '1'),"
            " (3, 12, 3, 'sempre ativa', '1');"
            "insert into carga (FORCA, DD35_LEVE, DD35_MEDIA, DD35_PESADA) values (13, 25, 50, 75), (15, 33, 66, 100);"
            "insert into animal (ID, TIPO_MONT) values (15, 'Comum'), (11, 'Exótica');"
            "insert into sinergias (ID, ID_PRC_GRAD, ID_PRC_SIN) values (1, 1, 2), (2, 1, 3);"
            "update tamanho set ESCONDER = 8 where ATUAL = 'Miúdo';"));
    }
    // Does the work of monte with ready-made scores and an optional feat in the first slot, but
    // without a template or class. The feat goes in after escolhe and before the build.
    void constroi(int criatura, const QString &tipo, const QString &fonte, const QString &dv,
                  const QStringList &atr = {"13", "15", "15", "2", "12", "6"}, const QString &talento = QString())
    {
        escolhe(*monta, criatura, tipo, fonte);
        if (!talento.isEmpty())
            monta->entrada.talentos[0] = {talento, QStringLiteral("Talento ") + talento, QString()};
        monta->MontaMON(argumentos(dv, QString(), atr));
    }
};

// Keeps every end-turn value in a list instead of the last one, so a test can check each build in
// turn. With no skill rows it returns a null grid.
class FormFimTurnoAliado : public FormPaginaAliado {
public:
    QList<bool> fimTurno;
    int redimensiona = 0;
    QVector<QStringList> pericias;
    QString pontos;
    QVector<QStringList> *Pericias() override { return pericias.isEmpty() ? nullptr : &pericias; }
    void MostraPontosPericia(const QString &t) override { pontos = t; }
    void MostraFimTurno(bool v) override { fimTurno << v; }
    void IniciaRedimensionamento() override { ++redimensiona; }
};

// A familiar that is not immune by its type becomes so through a quality of that name or through
// either of two feats, one source per case.
TEST_F(RestoPaginaAliadoTest, CriticalImmunityOfAFamiliarByQualityOrFeat)
{
    banco->ExecDD(QStringLiteral("insert into talento (ID, TALENTO) values (1211, 'Imune 1211'), (2461, 'Imune 2461');"));
    struct Caso {
        const char *qualidade, *talento;
        bool imune;
    };
    for (const Caso &c : {Caso{"", "", false}, Caso{"Imunidade a Sucesso Decisivo", "", true}, Caso{"", "1211", true},
                          Caso{"", "2461", true}}) {
        SCOPED_TRACE(std::string(c.qualidade) + c.talento);
        // Removes the quality left by the case before, which would make the feat cases pass on
        // their own.
        banco->ExecDD(QStringLiteral("delete from especiais"));
        if (*c.qualidade)
            banco->ExecDD(QStringLiteral("insert into especiais (ID, ID_MON, AQ, NOME) values (1, 12, 'Q', '%1')")
                              .arg(QLatin1String(c.qualidade)));
        constroi(12, QStringLiteral("Familiar"), QStringLiteral("Familiar"), QStringLiteral("1"), {"3", "15", "10", "2", "12", "7"},
                 QLatin1String(c.talento));
        EXPECT_EQ(EstadoAliado().imuneCritico, c.imune);
    }
}

// The always-active spell is listed before the one used three times a day, although its row comes
// second. The period is compared with its capitals, so the row written in small letters matches no
// heading and its spell is left off the page.
TEST_F(RestoPaginaAliadoTest, SpellLikeAbilitiesByTheirPeriodWordsAsWritten)
{
    constroi(12, QStringLiteral("Familiar"), QStringLiteral("Familiar"), QStringLiteral("1"), {"3", "15", "10", "2", "12", "7"});
    const QString &h = EstadoAliado().pagina;
    const qsizetype luz = h.indexOf(QStringLiteral("Luz")), escuridao = h.indexOf(QStringLiteral("Escuridão"));
    EXPECT_TRUE(luz >= 0 && escuridao > luz) << h.toStdString();
    EXPECT_FALSE(h.contains(QStringLiteral("Voo")));
}

// A mount has a load label of its own and, here, the saddle note; the other kinds get the plain
// label. The plain one, with its colon, is not part of the mount's label, so finding it really
// tells the two lines apart.
TEST_F(RestoPaginaAliadoTest, TheLoadLineByKindTheSaddleNoteAndEveryBody)
{
    struct Caso {
        int criatura;
        const char *tipo, *fonte, *rotulo;
        bool nota;
    };
    for (const Caso &c : {Caso{15, "Montaria", "Montaria Especial", "Carga da Montaria:", true},
                          Caso{11, "Companheiro", "Companheiro Animal", "Carga:", false},
                          Caso{16, "Controle", "", "Carga:", false}}) {
        SCOPED_TRACE(c.tipo);
        constroi(c.criatura, QLatin1String(c.tipo), QString::fromUtf8(c.fonte), QStringLiteral("3"));
        const QString h = EstadoAliado().pagina;
        EXPECT_TRUE(h.contains(QLatin1String(c.rotulo))) << h.toStdString();
        EXPECT_EQ(h.contains(QStringLiteral("Carga da Montaria:")), QLatin1String(c.tipo) == QLatin1String("Montaria"));
        EXPECT_EQ(h.contains(QStringLiteral("necessários Sela e equipamentos")), c.nota);
    }
}

TEST_F(RestoPaginaAliadoTest, SynergiesHideBySizeAndTheSkillEntries)
{
    FormFimTurnoAliado f;
    f.nome.clear();
    // A builder of its own is needed because the fixture's form offers no skill grid.
    TMontaAliado m(f, &mestre, &ativos, &etapas);
    // The row index is the skill's id, so the grid must be long enough to reach skill 29.
    f.pericias = QVector<QStringList>(55, QStringList(10));
    f.pericias[1] = {"1", "Equilíbrio", "", "5", "DESTREZA", "", "", "", "", ""};
    f.pericias[2] = {"2", "Saltar", "", "", "FORCA", "", "", "", "0", ""};
    f.pericias[3] = {"3", "Acrobacia", "", "", "DESTREZA", "", "", "", "0", ""};
    f.pericias[29] = {"29", "Esconder-se", "", "2", "DESTREZA", "", "", "", "", ""};
    escolhe(m, 12, QStringLiteral("Animal"), QStringLiteral("Animal"));
    m.MontaMON(argumentos(QStringLiteral("1"), QString(), {"3", "15", "10", "2", "12", "7"}));
    // Dexterity +2, Strength -4: synergy +2 on skills 2 and 3; the tiny cat hides at +8 more.
    const QString prc = Uteis::GetTag(EstadoAliado().resumo, QStringLiteral("PRC"));
    // The entries work out as 5 + 2 = 7, -4 + 2 = -2, 2 + 2 = 4 and 2 + 2 + 8 = 12. Skills 2 and 3
    // have no points and appear through the synergy.
    EXPECT_EQ(prc, QStringLiteral("]1:7]2:-2]3:4]29:12]"));
    EXPECT_TRUE(EstadoAliado().pagina.contains(QStringLiteral("Esconder-se +12"))) << EstadoAliado().pagina.toStdString();
    // The print summary lists only the two skills that have points in them.
    EXPECT_EQ(Uteis::GetTag(EstadoAliado().resumoImpressao, QStringLiteral("PRC")), QStringLiteral("Equilíbrio 7, Esconder-se 12, "));
    // Points spent: 5 on the first skill and 2 on hiding.
    EXPECT_EQ(f.pontos.section(QLatin1Char('/'), 0, 0), QStringLiteral("(7"));
}

// The item is shown when the campaign's turn is the ally's key, with or without the ALI_ prefix.
// Four turns, each with a direct build and a rebuild, give the eight entries in order, and the
// resize is started once per build.
TEST_F(RestoPaginaAliadoTest, TheEndTurnItemFollowsTheCampaignsTurnAfterEveryBuild)
{
    FormFimTurnoAliado f;
    TMontaAliado m(f, &mestre, &ativos, &etapas);
    escolhe(m, 11, QStringLiteral("Companheiro"), QStringLiteral("Companheiro Animal"));
    const QString chave = ChaveAliado(QStringLiteral("Companheiro"), QStringLiteral("11"), QStringLiteral("7"));
    for (const QString &t : {chave, QStringLiteral("ALI_") + chave, QStringLiteral("PDJ_7"), QString()}) {
        turno = t;
        m.MontaMON(argumentos(QStringLiteral("2"), QString(), {"13", "15", "15", "2", "12", "6"}));
        m.Remonta();
    }
    EXPECT_EQ(f.fimTurno, (QList<bool>{true, true, true, true, false, false, false, false}));
    EXPECT_EQ(f.redimensiona, 8);
    // Two empty texts are equal but still name nobody's turn.
    EXPECT_FALSE(TurnoDoAliado(QString(), QString()));
}

// The two summaries treat missing values differently: the stored one keeps an empty name tag and a
// dash for special attacks, while the print one drops both tags.
TEST_F(RestoPaginaAliadoTest, SummariesOfAnUnnamedAllyWithoutSpecialAttacks)
{
    constroi(11, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("2"));
    const TEstadoAliado &ea = EstadoAliado();
    EXPECT_FALSE(ea.resumoImpressao.contains(QStringLiteral("<NOME>")));
    EXPECT_TRUE(ea.resumo.contains(QStringLiteral("<NM></NM>")));
    EXPECT_TRUE(ea.resumo.contains(QStringLiteral("<AESP>-</AESP>")));
    EXPECT_FALSE(ea.resumoImpressao.contains(QStringLiteral("<AESP>")));
    EXPECT_FALSE(ea.resumo.contains(QStringLiteral("PVMAX")));
    // The tags in their order.
    QStringList ordem;
    // Matches opening tags made of capitals alone, so numbered attack tags would not enter the
    // list. Removing duplicates keeps the first place of each tag, which preserves the order.
    static const QRegularExpression abre(QStringLiteral("<([A-Z]+)>"));
    for (auto it = abre.globalMatch(ea.resumo); it.hasNext();)
        ordem << it.next().captured(1);
    ordem.removeDuplicates();
    EXPECT_EQ(ordem.join(' '), QStringLiteral("ID NM CRIA PV PVA DV INI TAM CA FRT REF VON FOR DES CON INT SAB CAR BBA AESP ATQ "
                                             "PRC QESP ND TEN"));
    ordem.clear();
    for (auto it = abre.globalMatch(ea.resumoImpressao); it.hasNext();)
        ordem << it.next().captured(1);
    EXPECT_EQ(ordem.join(' '), QStringLiteral("ID MONSTRO TIPO TAMANHO PV DV INICIA DESLOCA CA FORT REF VON HAB ATQ PRC QESP"));
}

// The two builders share the creature state but must not share summaries, or saving the ally after
// a look at the bestiary would store the wrong one.
TEST_F(RestoPaginaAliadoTest, ABestiaryBuildBetweenAnAllysBuildAndItsSaveLeavesTheAllysSummaries)
{
    constroi(11, QStringLiteral("Companheiro"), QStringLiteral("Companheiro Animal"), QStringLiteral("2"));
    const QString resumo = EstadoAliado().resumo, impressao = EstadoAliado().resumoImpressao;
    PainelAliadosModelo painel;
    PaginaAliadosModelo pagina;
    TMontaCriatura bestiario(painel, pagina);
    TArgumentosCriatura a;
    a.qtdDv = QStringLiteral("4");
    for (int i = 0; i < 6; ++i)
        a.atributos[i] = QStringLiteral("12");
    bestiario.MontaMON(a);
    // Shows that the bestiary build did write a summary of its own; without this the two checks
    // below would prove nothing.
    EXPECT_NE(EstadoCriatura().resumo, resumo);
    EXPECT_EQ(EstadoAliado().resumo, resumo);
    EXPECT_EQ(EstadoAliado().resumoImpressao, impressao);
}

// Reads back what the build wrote, field by field, so the writer and LeResumoAliado have to agree
// on tags and field positions.
TEST_F(RestoPaginaAliadoTest, TheReaderGivesTheFormsFieldsAndAStoredSummaryKeepsItsHitPoints)
{
    atq(1, 1, 11, 1, QStringLiteral("1"), QStringLiteral("0"));
    fp.registroPV = QStringLiteral("7/22");
    fp.nome = QStringLiteral("Rex");
    constroi(11, QStringLiteral("Companheiro"), QStringLiteral("Companheiro Animal"), QStringLiteral("2"));
    const QString guardado = EstadoAliado().resumo;
    const TResumoAliado r = LeResumoAliado(guardado);
    EXPECT_EQ(r.nome, QStringLiteral("Rex"));
    EXPECT_EQ(r.criatura, QStringLiteral("Lobo"));
    EXPECT_EQ(r.id, QStringLiteral("11"));
    EXPECT_EQ(r.pva, QStringLiteral("7/22"));
    EXPECT_EQ(r.pvAtual, 7);
    // The maximum comes from the build's own figure, not from the 22 in the stored pair.
    EXPECT_EQ(r.base.pv, EstadoAliado().pvMaximo);
    EXPECT_EQ(r.tamanho, QStringLiteral("Médio"));
    EXPECT_EQ(r.atributos[0], 13);
    EXPECT_EQ(r.base.fortitude, EstadoAliado().v.salvas[0]);
    // The tag also carries the touch and flat-footed values, so only its first word is the total.
    EXPECT_EQ(r.base.caTotal, Uteis::GetTag(guardado, QStringLiteral("CA")).section(QLatin1Char(' '), 0, 0).toInt());
    ASSERT_EQ(r.base.ataques.size(), 1);
    EXPECT_EQ(r.base.ataques[0].numero, 1);
    EXPECT_EQ(r.base.ataques[0].idItem, QStringLiteral("1"));
    EXPECT_EQ(r.base.ataques[0].habilidade, QStringLiteral("F"));
    EXPECT_EQ(r.base.ataques[0].ataque, EstadoAliado().ataques[0][ColAtaqueAliado::Ataque].toInt());
    EXPECT_EQ(r.especiais, QStringLiteral("-"));

    // Another ally built in between; the stored copy read again still has its own points.
    fp.registroPV.clear();
    constroi(12, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("1"), {"3", "15", "10", "2", "12", "7"});
    EXPECT_EQ(LeResumoAliado(guardado).pvAtual, 7);
    EXPECT_NE(LeResumoAliado(EstadoAliado().resumo).pvAtual, 7);
}

TEST_F(RestoPaginaAliadoTest, ASubtypeAndADescriptionLineHoldingAScriptShowAsText)
{
    banco->ExecDD(QStringLiteral("update monstro set SUBTIPO = '<script>a</script>', DESCRICAO = 'linha <script>b</script>' "
                                 "where ID = 11;"
                                 "insert into especiais (ID, ID_MON, AQ, NOME) values (1, 11, 'A', '<script>c</script>')"));
    constroi(11, QStringLiteral("Animal"), QStringLiteral("Animal"), QStringLiteral("2"));
    EXPECT_FALSE(fp.html.contains(QStringLiteral("<script>")));
    EXPECT_TRUE(fp.html.contains(QStringLiteral("&lt;script&gt;b")));
    EXPECT_TRUE(fp.html.contains(QStringLiteral("&lt;script&gt;c")));
    ASSERT_EQ(EstadoAliado().especiais.size(), 1);
    // The state keeps the text as it was entered; escaping happens when the page is written.
    EXPECT_EQ(EstadoAliado().especiais[0].value(2), QStringLiteral("<script>c</script>"));
}

}

namespace {

// Hands the print summary to the back page's writer, so a renamed or dropped tag would show here
// as a missing piece. The heading joins creature, type and size, and the special attacks line
// stays away because that tag is not written when there are none.
TEST_F(RestoPaginaAliadoTest, ThePrintedSheetsBackPageShowsTheAllysPrintSummary)
{
    atq(1, 1, 11, 1, QStringLiteral("1"), QStringLiteral("0"));
    fp.nome = QStringLiteral("Rex");
    constroi(11, QStringLiteral("Companheiro"), QStringLiteral("Companheiro Animal"), QStringLiteral("2"));
    const QString bloco = Verso::BlocoAliado(EstadoAliado().resumoImpressao);
    EXPECT_TRUE(bloco.contains(QStringLiteral("<b>Rex</b><br>(Lobo - Animal - Médio)"))) << bloco.toStdString();
    EXPECT_TRUE(bloco.contains(QStringLiteral("<b>PV:</b> %1").arg(EstadoAliado().pvMaximo))) << bloco.toStdString();
    EXPECT_TRUE(bloco.contains(QStringLiteral("Ataque: Mordida +"))) << bloco.toStdString();
    EXPECT_FALSE(bloco.contains(QStringLiteral("Ataques Especiais")));
}

}

namespace {

// Armour 5 plus its enhancement 1 counts as one item of 6: 10 + 6 = 16, also when flat-footed,
// while touch stays 10. The scores are all 10, so no modifier hides a mistake.
TEST_F(PaginaAliadoTest, TheArmourBoxCountsOnArmourClassAndFlatFootedNotTouch)
{
    banco->ExecDD(QStringLiteral("insert into item (ID, ITEM, BONUS, DESLOCA, CLASSIFICACAO) values "
                                 "(20, 'Cota de Malha', 5, 'Reduz', 'Armadura Média')"));
    escolhe(*monta, 30, QStringLiteral("Controle"), QString());
    // The arguments are built by hand because monte has no parameter for the armour or its bonus.
    TArgumentosAliado a = argumentos(QStringLiteral("1"), QString(), {"10", "10", "10", "10", "10", "10"});
    a.armadura = QStringLiteral("Cota de Malha");
    a.bonus = QStringLiteral("+1");
    monta->MontaMON(a);
    EXPECT_EQ(campo(QStringLiteral("CA:")), QStringLiteral("16 (+6 Cota de Malha +1), Toque 10, Surpresa 16"));
    EXPECT_TRUE(campo(QStringLiteral("Deslocamento:")).contains(QStringLiteral("(usando Cota de Malha, deslocamento base 9m)")))
        << campo(QStringLiteral("Deslocamento:")).toStdString();
    // The print summary carries the bare total, without the breakdown shown on the page.
    EXPECT_EQ(Uteis::GetTag(EstadoAliado().resumoImpressao, QStringLiteral("CA")), QStringLiteral("16"));
}

}

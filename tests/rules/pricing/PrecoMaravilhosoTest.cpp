// Wondrous items and rings priced on the SRD fixture: the catalogue's own items by the
// item-creation rules, the several-powers rule and the bonus edits that take whole numbers.

#include "ArtefatoFaltando.h"
#include "FixturaPreco.h"
#include "PrecoMaravilhoso.h"
#include "PrintQt.h"
#include "RegrasPreco.h"

#include <QFile>

namespace {

// Prices wondrous items and rings with CalculaITM and checks price, name, code and breakdown. The
// fixture adds skills and bonus types to the shared rules database, and its two helpers make a
// default choice and change it in place, so each table row can be a single expression. The fixture
// tests cover single items against a golden file, then combinations of powers, slot factors and
// stops. The two tests outside the fixture open the built rules database to look up the listed
// skills and to compare priced codes with its stored benefit strings, clearing the rules caches
// before and after.
class PrecoMaravilhoso : public FixturaPreco {
protected:
    void SetUp() override
    {
        FixturaPreco::SetUp();
        // Stops when the base setup failed fatally, since its assertion ends just its own function
        // and the inserts would still run.
        if (HasFatalFailure())
            return;
        // The code's BTP number is the bonus type's ID, so deflection writes 1 and resistance 6.
        // RENOMEAR is the ending a skill gives the item, as in "Manto do Esconderijo +05".
        sql(R"(
insert into pericias (ID, PERICIA, RENOMEAR) values (21, 'Esconder-se', 'do Esconderijo'), (30, 'Ouvir', 'da Audição'),
  (31, 'Observar', 'da Visão');
insert into bonus (ID, BONUS, ABREV) values (1, 'Deflexão', 'DEF'), (5, 'Competência', 'CMP'), (6, 'Resistência', 'RES'),
  (7, 'Intuição', 'INT');
)");
    }
    // tipo is the bonus type by name. An empty one is fine for items that just cast spells, but a
    // numeric bonus such as armour class needs it.
    static Preco::TEscolhaMaravilhoso item(const char *nome, const char *tipo)
    {
        Preco::TEscolhaMaravilhoso e;
        e.nomeItem = QString::fromUtf8(nome);
        e.tipo = QString::fromUtf8(tipo);
        return e;
    }
    // Takes the choice by value, lets the callback change that copy and returns it.
    template <class F>
    static Preco::TEscolhaMaravilhoso com(Preco::TEscolhaMaravilhoso e, F f)
    {
        f(e);
        return e;
    }
};

}

TEST_F(PrecoMaravilhoso, CatalogueItemsByTheRules)
{
    // A bonus costs its square times a rate: 1000 for abilities, armour and resistance bonuses to
    // saves, 2000 for deflection and natural armour, 100 for skills. Deflection +2 is 4 × 2000 =
    // 8000 and skill +5 is 25 × 100 = 2500. Past the epic limit the price is ten times higher:
    // deflection +6 is 36 × 2000 × 10 = 720000, skill +31 is 961 × 100 × 10 = 961000. Spell
    // resistance costs 10000 for each point above 12, so 21 gives 90000.
    const struct {
        const char *caso;
        // The choice is stored, not its result, so the calculation runs in the loop and a failure
        // there belongs to the case being compared.
        Preco::TEscolhaMaravilhoso e;
        const char *preco;
        const char *nome;   // "" unchecked
        const char *codigo; // "" unchecked
        const char *linha;  // "" none
    } casos[] = {
        {"ring of protection +2", com(item("Anel *", "Deflexão"), [](auto &e) { e.ca = "2"; }), "8000,00", "Anel da Proteção +02",
         "<BF>|<ALV>0|<BTP>1|<CA>2||", "Talento Necessário para Criação: Forjar Anel."},
        {"cloak of resistance +3", com(item("Manto da Resistência *", "Resistência"), [](auto &e) { e.resistencia = "3"; }),
         "9000,00", "Manto da Resistência", "<BF>|<ALV>0|<BTP>6|<FORT>3|<REF>3|<VON>3||", "Criar Item Maravilhoso"},
        {"belt of giant strength +4", com(item("Cinto *", "Melhoria"), [](auto &e) { e.atributos[0] = "4"; }), "16000,00",
         "Cinto da Força do Gigante +04", "<BF>|<ALV>0|<BTP>26|<FOR>4||", "Tempo para Criar o Item: 16 dias"},
        {"bracers of armour +3", com(item("Braçadeiras *", "Armadura"), [](auto &e) { e.ca = "3"; }), "9000,00",
         "Braçadeiras da Armadura +03", "<BF>|<ALV>0|<BTP>3|<CA>3||", ""},
        {"amulet of natural armour +2", com(item("Amuleto *", "Natural"), [](auto &e) { e.ca = "2"; }), "8000,00",
         "Amuleto da Armadura Natural +02", "<BF>|<ALV>0|<BTP>4|<CA>2||", ""},
        {"mantle of spell resistance 21", com(item("Manto *", "Melhoria"), [](auto &e) { e.rm = "21"; }), "90000,00", "", "", ""},
        {"cloak of elvenkind", com(item("Manto *", "Competência"), [](auto &e) { e.linhas.append({"Esconder-se", {}, {}, {}, {}, {}}); e.pericia = "Esconder-se"; e.periciaBonus = "5"; }),
         "2500,00", "Manto do Esconderijo +05", "<BF>|<ALV>0|<BTP>5|<PRC>21[5]||", ""},
        {"hat of disguise", com(item("Chapéu *", ""), [](auto &e) {
             // Sets the item to unlimited use instead of continuous; the price is 1 × 1 × 1800.
             // The continuous cases below start from 2000 and then apply the duration factor: 1 ×
             // 1 × 2000 × 1.5 = 3000, 2 × 3 × 2000 × 2 = 24000 and 3 × 5 × 2000 × 4 = 120000.
             e.continuo = false;
             e.ilimitado = true;
             // A spell row holds name, class with circle, caster level and kind of use. A skill
             // row puts its bonus in the third place instead, or leaves it empty and takes it from
             // pericia and periciaBonus, as the cloak of elvenkind does.
             e.linhas.append({"Disfarçar-se", "Fet_1º Niv", "1", "Ilimitado", {}, {}});
         }),
         "1800,00", "Chapéu de Disfarçar-Se", "<BF>|<ALV>0|<HSM>243[Sem Limite][1][5]-||", ""},
        {"+7 Constitution: epic", com(item("Amuleto *", "Melhoria"), [](auto &e) { e.atributos[2] = "7"; }), "490000,00",
         "Amuleto da Saúde +07 (Épico)", "", ""},
        {"+6 Constitution", com(item("Amuleto *", "Melhoria"), [](auto &e) { e.atributos[2] = "6"; }), "36000,00", "", "", ""},
        {"spell resistance 13", com(item("Manto *", "Melhoria"), [](auto &e) { e.rm = "13"; }), "10000,00", "", "", ""},
        {"+3 deflection", com(item("Manto *", "Deflexão"), [](auto &e) { e.ca = "3"; }), "18000,00", "Manto da Proteção +03", "", ""},
        {"+9 armour: epic", com(item("Braçadeiras *", "Armadura"), [](auto &e) { e.ca = "9"; }), "810000,00", "", "", ""},
        {"+8 armour", com(item("Braçadeiras *", "Armadura"), [](auto &e) { e.ca = "8"; }), "64000,00", "", "", ""},
        {"+7 resistance", com(item("Manto *", "Resistência"), [](auto &e) { e.resistencia = "7"; }), "490000,00", "", "", ""},
        // Epic from +6, as the SRD prices the ring of protection, the amulet of natural armour
        // and the cloak of resistance +6 (abilities stay non-epic to +6, bracers to +8).
        {"ring of protection +6: epic", com(item("Anel *", "Deflexão"), [](auto &e) { e.ca = "6"; }), "720000,00",
         "Anel da Proteção +06 (Épico)", "", ""},
        {"amulet of natural armour +6: epic", com(item("Amuleto *", "Natural"), [](auto &e) { e.ca = "6"; }), "720000,00",
         "Amuleto da Armadura Natural +06 (Épico)", "", ""},
        {"cloak of resistance +6: epic", com(item("Manto da Resistência *", "Resistência"), [](auto &e) { e.resistencia = "6"; }),
         "360000,00", "", "", ""},
        {"ring of protection +5", com(item("Anel *", "Deflexão"), [](auto &e) { e.ca = "5"; }), "50000,00", "Anel da Proteção +05", "", ""},
        {"competence +31", com(item("Manto *", "Competência"), [](auto &e) { e.linhas.append({"Ouvir", {}, "31", {}, {}, {}}); }),
         "961000,00", "", "", ""},
        {"competence +30", com(item("Manto *", "Competência"), [](auto &e) { e.linhas.append({"Ouvir", {}, "30", {}, {}, {}}); }),
         "90000,00", "", "", ""},
        // A command word casts without end: a costly component counts 100 charges; a daily
        // limit counts 50.
        {"command word, costly component", com(item("Manto *", ""), [](auto &e) { e.linhas.append({"Pele Rochosa", "Fet_4º Niv", "7", "Comando", {}, {}}); }),
         "75400,00", "", "", "Custo em PO da Magia * 100: 25000,00"},
        {"three per day, costly component", com(item("Manto *", ""), [](auto &e) { e.linhas.append({"Pele Rochosa", "Fet_4º Niv", "7", "3/dia", {}, {}}); }),
         "42740,00", "", "", "Custo em PO da Magia * 3/dia: 12500,00"},
        {"continuous, 10 min per level", com(item("Manto *", ""), [](auto &e) { e.linhas.append({"Disfarçar-se", "Fet_1º Niv", "1", "Continuo", {}, {}}); }),
         "3000,00", "", "<BF>|<ALV>0|<HSM>243[Sempre Ativa][1][5]-||", "Preço * 1,5"},
        {"continuous, 1 min per level", com(item("Manto *", ""), [](auto &e) { e.linhas.append({"Força do Touro", "Fet_2º Niv", "3", "Continuo", {}, {}}); }),
         "24000,00", "", "", "Preço * 2"},
        {"continuous, instantaneous", com(item("Manto *", ""), [](auto &e) { e.linhas.append({"Bola de Fogo", "Fet_3º Niv", "5", "Continuo", {}, {}}); }),
         "120000,00", "", "", "Preço * 4"},
    };
    // Text for the golden file, built in table order, so moving a case changes the file as well.
    QString golden;
    for (const auto &c : casos) {
        const Preco::TResultadoMaravilhoso r = Preco::CalculaITM(dados, c.e);
        golden += QStringLiteral("%1\nnome: %2\npreço: %3\ncódigo: %4\n%5\n\n")
                      .arg(QString::fromUtf8(c.caso), r.nome, Preco::Valor2(r.preco), r.codigo, QString(r.detalhe).replace(u'\r', u'\n'));
        // In this result the stop is a text, and empty means that the calculation ran to its end.
        EXPECT_TRUE(r.parada.isEmpty()) << c.caso;
        EXPECT_EQ(Preco::Valor2(r.preco), QString::fromUtf8(c.preco)) << c.caso << "\n" << r.detalhe.toStdString();
        if (*c.nome)
            EXPECT_EQ(r.nome, QString::fromUtf8(c.nome)) << c.caso;
        if (*c.codigo)
            EXPECT_EQ(r.codigo, QString::fromUtf8(c.codigo)) << c.caso;
        if (*c.linha)
            EXPECT_TRUE(r.detalhe.contains(QString::fromUtf8(c.linha))) << c.caso << "\n" << r.detalhe.toStdString();
        // P$ marks a place in the breakdown where a price is filled in afterwards; one left over
        // means an entry never received its price.
        EXPECT_FALSE(r.detalhe.contains("P$")) << c.caso;
    }
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/rules/pricing/golden/maravilhosos.txt");
    // With the variable set, the file is written from this run and then compared with itself, so
    // such a run checks just the table's expectations.
    if (qEnvironmentVariableIsSet("TAVRO_GOLDEN_NOVO")) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(golden.toUtf8());
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    EXPECT_EQ(golden.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST_F(PrecoMaravilhoso, SeveralPowersSlotsAndStops)
{
    // An ability bonus and a spell: the cheaper costs half again, said first.
    Preco::TResultadoMaravilhoso r = Preco::CalculaITM(dados, com(item("Cinto *", "Melhoria"), [](auto &e) {
        // Strength +2 costs 2 × 2 × 1000 = 4000, which makes the 1800 spell the cheaper power and
        // the one that pays the extra half, 900.
        e.atributos[0] = "2";
        e.linhas.append({"Disfarçar-se", "Fet_1º Niv", "1", "Ilimitado", {}, {}});
    }));
    EXPECT_EQ(Preco::Valor2(r.preco), "6700,00"); // 4000 + 1800 × 1,5
    EXPECT_TRUE(r.detalhe.startsWith("Modificador de Múltiplos Bônus: 900,00")) << r.detalhe.toStdString();
    // The spell's own line keeps its plain price; the extra 900 appears just in the modifier line.
    EXPECT_TRUE(r.detalhe.contains("NC: 1º 1800,00 PO"));
    // Two abilities are one kind.
    r = Preco::CalculaITM(dados, com(item("Cinto *", "Melhoria"), [](auto &e) { e.atributos[0] = "2"; e.atributos[1] = "2"; }));
    // 4000 + 4000 with no extra half, because the surcharge is for powers of different kinds.
    EXPECT_EQ(Preco::Valor2(r.preco), "8000,00");
    // Twelve entries: each placeholder by its own price.
    r = Preco::CalculaITM(dados, com(item("Manto *", "Melhoria"), [](auto &e) {
        // Gives the six abilities +1 to +6. With spell resistance, armour class, saves and three
        // skills that makes twelve entries, so entry numbers reach two digits and 1 is also the
        // beginning of 10, 11 and 12.
        for (int i = 0; i < 6; ++i)
            e.atributos[i] = QString::number(i + 1);
        e.rm = "14";
        e.ca = "2";
        e.resistencia = "3";
        e.linhas.append({"Ouvir", {}, "2", {}, {}, {}});
        e.linhas.append({"Observar", {}, "4", {}, {}, {}});
        e.linhas.append({"Esconder-se", {}, "10", {}, {}, {}});
    }));
    EXPECT_FALSE(r.detalhe.contains("P$"));
    // The save bonus is on all three saves, as its code writes.
    EXPECT_TRUE(r.detalhe.contains("+3 de Melhoria nos Testes de Resistência 18000,00 PO")) << r.detalhe.toStdString(); // entry 9
    EXPECT_TRUE(r.codigo.contains("<FORT>3|<REF>3|<VON>3|")) << r.codigo.toStdString();
    EXPECT_TRUE(r.detalhe.contains("+2 de Competência em Ouvir 400,00 PO"));                                 // entry 10
    EXPECT_TRUE(r.detalhe.contains("+10 de Competência em Esconder-se 10000,00 PO"));                        // entry 12
    // Entry 1 is the one most easily confused with 10 to 12, so its own price, 1 × 1 × 1000, is
    // checked beside theirs.
    EXPECT_TRUE(r.detalhe.contains("+1 de Melhoria em Força 1000,00 PO"));                                   // entry 1
    // Both requirements with no slot: × 0,6 × 2; an odd slot × 1,5.
    r = Preco::CalculaITM(dados, com(item("Manto *", "Deflexão"), [](auto &e) {
        e.ca = "1";
        // Two requirements give a single reduction: 2000 × 0.6 × 2 = 2400. Applying 0.6 once for
        // each would give 1440.
        e.reqPericia = e.reqEspecifico = true;
        e.espaco = Preco::TEscolhaMaravilhoso::SemLimite;
    }));
    EXPECT_EQ(Preco::Valor2(r.preco), "2400,00");
    r = Preco::CalculaITM(dados, com(item("Manto *", "Deflexão"), [](auto &e) { e.ca = "1"; e.espaco = Preco::TEscolhaMaravilhoso::Incomum; }));
    // 2000 × 1.5 for the unusual slot.
    EXPECT_EQ(Preco::Valor2(r.preco), "3000,00");
    // A ring whose material cost is waived still pays the experience.
    sql("insert into magias (ID, MAGIA, CUSTO_PO, COMP_XP, DUR_DESC, ID_FON) values (900, 'Desejo Menor', '100 PO', 300, 'Instantânea', 1);");
    r = Preco::CalculaITM(dados, com(item("Anel *", ""), [](auto &e) {
        e.continuo = false;
        e.ilimitado = true;
        // Waives the gold component of 100, so no line for it may appear. The experience component
        // is separate and still adds 300 × 50 = 15000.
        e.semCustoMaterial = true;
        e.linhas.append({"Desejo Menor", "Mag_7º Niv", "13", "Ilimitado", {}, {}});
    }));
    EXPECT_FALSE(r.detalhe.contains("Custo em PO"));
    EXPECT_TRUE(r.detalhe.contains("Custo em XP da Magia * 50: 15000,00")) << r.detalhe.toStdString();
    // A value without a bonus type stops with the alert; a bonus text that is no whole number counts nothing.
    r = Preco::CalculaITM(dados, com(item("Manto *", ""), [](auto &e) { e.ca = "2"; }));
    EXPECT_EQ(r.parada, "Defina o Tipo de Bônus");
    // As with the other calculators' refusals, a stop leaves no code behind.
    EXPECT_TRUE(r.codigo.isEmpty());
    r = Preco::CalculaITM(dados, com(item("Manto *", "Melhoria"), [](auto &e) { e.atributos[0] = "2|<FOR>10"; }));
    // The text starts with a 2 but is not read as +2; it is rejected as a whole. Copied as it
    // stands, it would have added a second strength entry to the code.
    EXPECT_EQ(r.preco, 0);
    EXPECT_FALSE(r.codigo.contains("<FOR>"));
}

// The tab's skills against the rules database the build made: each one the database has
// is found, under its own wording where the list's differs.
TEST(PrecoMaravilhosoBanco, SkillsOfTheListFindTheirRows)
{
    const QString dd = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    // Without the built database there is nothing to compare with, so the test is skipped, not
    // failed.
    if (!QFile::exists(dd)) {
        ArtefatoFaltando("the rules database dd.dll");
        GTEST_SKIP() << "dd.dll not built";
    }
    auto banco = std::make_unique<BancoMemoria>(dd);
    // Clears rules kept from an earlier database before the first lookup.
    Uteis::LimpaCachesRegras();
    Preco::TDadosPrecoBanco dados;
    QStringList faltam;
    // The list's wording is translated to the database's before the lookup, and an ID of zero or
    // less means that no row was found. The list's own wording is collected, so the expectation
    // below names skills as the tab shows them.
    for (const QString &p : Preco::PericiasMaravilhoso())
        if (dados.Pericia(Preco::NomePericiaBanco(p)).id <= 0)
            faltam << p;
    // Skills of other books the rules database does not hold.
    EXPECT_EQ(faltam, QStringList({"Conhecimento (Marcial)", "Empatia com a Natureza", "Foco em Iaijutsu", "Lucidez Onírica"}));
    // A skill dropped from the list would not show up as missing, so the size is checked too.
    EXPECT_EQ(Preco::PericiasMaravilhoso().size(), 51);
    banco.reset();
    Uteis::LimpaCachesRegras();
}

// What the catalogue sells and what the tab prices give the character the same bonuses:
// the priced code equals the catalogue's benefit string of the built rules database.
TEST(PrecoMaravilhosoBanco, PricedCodesEqualTheCataloguesStrings)
{
    const QString dd = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    if (!QFile::exists(dd)) {
        ArtefatoFaltando("the rules database dd.dll");
        GTEST_SKIP() << "dd.dll not built";
    }
    auto banco = std::make_unique<BancoMemoria>(dd);
    Uteis::LimpaCachesRegras();
    Preco::TDadosPrecoBanco dados;
    // A missing ID yields an empty text, which cannot equal the code of a priced item and so fails
    // that case.
    const auto beneficios = [&](int id) {
        Sql::Comando q = banco->Prepara(QStringLiteral("SELECT BENEFICIOS FROM item WHERE ID = ?"));
        q.bind(1, id);
        return q.step() ? q.texto(0) : QString();
    };
    // The same kinds of items as in the first table, this time compared with stored strings in
    // place of literals. campo says which edit receives valor.
    const struct {
        int id;
        const char *nome, *tipo;
        int campo; // 0..5 abilities, 6 armour class, 7 resistance
        const char *valor;
    } casos[] = {
        {466, "Anel *", "Deflexão", 6, "2"},         {1476, "Manto *", "Resistência", 7, "3"},
        {1442, "Braçadeiras *", "Armadura", 6, "3"}, {1407, "Amuleto *", "Natural", 6, "2"},
        {1424, "Cinto *", "Melhoria", 0, "4"},
    };
    for (const auto &c : casos) {
        // A new choice for each case, so the bonus of the previous one cannot leak into this code.
        Preco::TEscolhaMaravilhoso e;
        e.nomeItem = QString::fromUtf8(c.nome);
        e.tipo = QString::fromUtf8(c.tipo);
        (c.campo == 6 ? e.ca : c.campo == 7 ? e.resistencia : e.atributos[c.campo]) = QString::fromUtf8(c.valor);
        // The complete strings must match, including the leading fields and the bonus type. No
        // part is removed first, as these items hold no spell whose class could differ.
        EXPECT_EQ(Preco::CalculaITM(dados, e).codigo, beneficios(c.id)) << c.id;
    }
    // The database goes first and the caches after it, leaving none of its rows for later tests.
    banco.reset();
    Uteis::LimpaCachesRegras();
}

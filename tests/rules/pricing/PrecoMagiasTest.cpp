// Rods, staffs, potions, wands, scrolls and paid castings priced on the SRD fixture: the
// catalogue's own items by the item-creation rules, the staff's order and rates, the
// potion's refusals and the single-spell kinds' differences.

#include "ArtefatoFaltando.h"
#include "FixturaPreco.h"
#include "PrecoMagias.h"
#include "PrintQt.h"
#include "RegrasPreco.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Prices magic items that hold spells against a small rules database and compares the results with
// expected prices, names, codes and breakdown text. SetUp adds the spells, class entries, feat and
// material these tests name, and the static helpers turn short literals into the choice structures
// the calculators take. The fixture tests pass those choices to CalculaUmaMagia, CalculaBAS or
// CalculaCAJ together with the inherited dados, and the first of them also compares its collected
// output with a golden text file. The last test leaves the fixture aside, opens the built rules
// database and compares codes with the benefit strings stored there.
class PrecoMagias : public FixturaPreco {
protected:
    void SetUp() override
    {
        // The base SetUp has to run first, because the statements below update spell rows by ID
        // that this script does not insert.
        FixturaPreco::SetUp();
        // A fatal assertion inside the base SetUp returns from that function and not from this
        // one, so without this check the script would run on a half-prepared database.
        if (HasFatalFailure())
            return;
        // The target text in AEA_DESC decides whether a potion may hold the spell: 371 to 374 name
        // creatures, 376 names a weapon, while 350, 377 and 378 describe an area or a conjured
        // effect and 375 just the caster. The class number in magias_cla is the one written last
        // in a spell's code, for example 5 for Fet, 3 for Clr and 2 for Brd. Spells 320 and 330
        // have an entry under class 5 alone, yet are priced below with a Mag label and come out
        // with [8], so the label picks the class.
        sql(R"(
update magias set ALCANCE = 'Toque', FORMULACAO = '1 Ação', FILTRO = 'Cura' where ID = 200;
update magias set ALCANCE = 'Toque', FORMULACAO = '1 Ação', FILTRO = 'Buff' where ID in (144, 608);
update magias set ALCANCE = 'Pessoal', FORMULACAO = '1 Ação', FILTRO = 'Ilusão' where ID = 243;
update magias set ALCANCE = 'Longo', FORMULACAO = '1 Ação', FILTRO = 'Dano' where ID = 296;
insert into magias (ID, MAGIA, CUSTO_PO, COMP_XP, ALCANCE, FORMULACAO, FILTRO, AEA_NIV, ID_FON) values
  (511, 'Reviver os Mortos', '5000', NULL, 'Toque', '1 Min', 'Cancelamento', NULL, 1),
  (310, 'Cone Glacial', NULL, NULL, 'Médio', '1 Ação', 'Dano', NULL, 1),
  (320, 'Luz', NULL, NULL, 'Toque', '1 Ação', 'Utilitário', NULL, 1),
  (330, 'Chuva de Meteoros', NULL, NULL, 'Longo', '1 Ação', 'Dano', NULL, 1),
  (340, 'Benção Custosa', NULL, 100, 'Toque', '1 Ação', 'Buff', NULL, 1),
  (350, 'Bênção', NULL, NULL, '15 m', '1 Ação', 'Buff', NULL, 1),
  (360, 'Ajuda Lenta', NULL, NULL, 'Toque', '10 Min', 'Buff', NULL, 1);
insert into magias_cla (ID_MAG, ID_CLA, ID_DOM, NIVEL) values
  (511, 3, NULL, 5), (310, 5, NULL, 5), (320, 5, NULL, 0), (330, 5, NULL, 9), (340, 3, NULL, 1), (350, 3, NULL, 1),
  (360, 3, NULL, 1);
update magias set AEA_DESC = 'O conjurador e todos os aliados numa explosão de 15 m, centrada no conjurador' where ID = 350;
insert into magias (ID, MAGIA, ALCANCE, FORMULACAO, FILTRO, AEA_DESC, AEA_NUM, AEA_NIV, ID_FON) values
  (371, 'Boa Esperança', 'Médio', '1 Ação', 'Buff', '$ criaturas vivas, a no máximo 9 m umas das outras', '1', '1', 1),
  (372, 'Remover Medo', 'Curto', '1 Ação', 'Cancelamento', '$ criaturas, a no máximo 9 m umas das outras', '1', '4', 1),
  (373, 'Velocidade', 'Curto', '1 Ação', 'Buff', '$ criaturas, a no máximo 9 m umas das outras', '1', '1', 1),
  (374, 'Invisibilidade', 'Pessoal', '1 Ação', 'Buff', 'Você ou a criatura ou objeto pesando no máximo $ kg', '50', '1', 1),
  (375, 'Imagem Espelhada', 'Pessoal', '1 Ação', 'Ilusão', 'Você', NULL, NULL, 1),
  (376, 'Arma Mágica', 'Toque', '1 Ação', 'Arma', 'Arma tocada', NULL, NULL, 1),
  (377, 'Explosão Sonora', 'Curto', '1 Ação', 'Dano', 'Dispersão de 3 m de raio', NULL, NULL, 1),
  (378, 'Invocar Criaturas I', 'Curto', 'Rodada', 'Invocação', 'Uma criatura convocada', NULL, NULL, 1);
insert into magias_cla (ID_MAG, ID_CLA, ID_DOM, NIVEL) values
  (371, 2, NULL, 3), (372, 3, NULL, 1), (373, 8, NULL, 3), (374, 2, NULL, 2), (375, 8, NULL, 2), (376, 8, NULL, 1),
  (377, 3, NULL, 2), (378, 8, NULL, 1);
insert into talento (ID, TALENTO, TIPO, BENEFICIOS, ID_FON) values (333, 'Estender Magia', 'Metamágico', '<BC>|<ENM>1|', 1);
insert into materiais (ID, NOME, EQUIPAMENTO, PRECO, RENOMEAR, ID_FON) values (6, 'Prata Alquímica', 'VAR', '100', 'de Prata', 1);
)");
    }
    // The class text carries the circle as well as the class, so "Mag_3º Niv" means circle 3;
    // nivel is the caster level, kept as text. Feats stay unset, and a test that needs one assigns
    // meta1 afterwards.
    static Preco::TMagiaEditada magia(const char *nome, const char *classe, const char *nivel)
    {
        Preco::TMagiaEditada m;
        m.nome = QString::fromUtf8(nome);
        m.classe = QString::fromUtf8(classe);
        m.nivel = QString::fromUtf8(nivel);
        return m;
    }
    // The item name holds a * where the spell's name goes. A wand builds on that name, so "Varinha
    // *" becomes "Varinha de Curar Ferimentos Leves"; the other kinds are expected to start with
    // their own word even though they are given "Item *".
    static Preco::TEscolhaUmaMagia uma(Preco::TipoUmaMagia t, const char *nome, const char *classe, const char *nivel)
    {
        Preco::TEscolhaUmaMagia e;
        e.tipo = t;
        e.nomeItem = t == Preco::TipoUmaMagia::Varinha ? QStringLiteral("Varinha *") : QStringLiteral("Item *");
        e.magia = magia(nome, classe, nivel);
        return e;
    }
    // Builds one staff row. Unlike the edited spell, which names its feats, a row holds them as
    // feat IDs in text, such as "332".
    static Preco::TLinhaGrade linha(const char *nome, const char *classe, const char *nivel, const char *cargas = "1",
                                    const char *t1 = "", const char *t2 = "")
    {
        // The position gives each text its meaning: 0 spell, 1 class, 2 caster level, 3 charges, 4
        // and 5 feats. The staff test reads the returned rows by the same indexes.
        return {QString::fromUtf8(nome), QString::fromUtf8(classe), QString::fromUtf8(nivel), QString::fromUtf8(cargas),
                QString::fromUtf8(t1),   QString::fromUtf8(t2)};
    }
};

using Tipo = Preco::TipoUmaMagia;

}

TEST_F(PrecoMagias, CatalogueItemsByTheRules)
{
    // Each row stores a finished result, so the calculations run while the table is being built
    // and the loop below just compares. That lets the three calculators share one table.
    struct TCaso {
        const char *caso;
        Preco::TResultadoPreco r;
        const char *preco;
        const char *nome;   // "" unchecked
        const char *codigo; // "" unchecked
        const char *linha;  // "" none
    };
    // The check is not fatal: a case stopped by mistake prints its alert here and still goes on to
    // the price comparison. The conversion keeps the part common to the calculators, which is what
    // the table stores.
    const auto umaR = [&](Preco::TEscolhaUmaMagia e) {
        const Preco::TResultadoUmaMagia r = Preco::CalculaUmaMagia(dados, e);
        EXPECT_FALSE(r.parada) << r.alerta.toStdString();
        return Preco::TResultadoPreco(r);
    };
    // The callback changes a default choice, so what a row leaves out is the default. A rod given
    // just a spell is expected at 50 charges, and one set to daily use without a count at 3/dia.
    const auto bastao = [&](auto f) {
        Preco::TEscolhaBastao e;
        e.nomeItem = QStringLiteral("Bastão*");
        f(e);
        return Preco::CalculaBAS(dados, e);
    };
    // A staff left untouched by the callback is already masterwork, which is why the case without
    // spells costs 300.
    const auto cajado = [&](auto f) {
        Preco::TEscolhaCajado e;
        e.nomeItem = QStringLiteral("Cajado *");
        f(e);
        return Preco::TResultadoPreco(Preco::CalculaCAJ(dados, e));
    };
    // Single spells cost circle × caster level × a rate: 50 for a potion, 750 for a wand, 25 for a
    // scroll, 10 for a paid casting. Fireball at circle 3 and level 5 gives 11250, 375 and 150 for
    // the last three. A costly component is added on top: the stoneskin wand is 4 × 7 × 750 =
    // 21000 plus 250 × 50 = 12500, so 33500, and the scroll is 700 + 250 = 950. A cantrip counts
    // as half a circle, so its scroll costs 0.5 × 1 × 25 = 12.50.
    const TCaso casos[] = {
        {"potion of cure light wounds", umaR(uma(Tipo::Pocao, "Curar Ferimentos Leves", "Clr_1º Niv", "1")), "50,00",
         "Poção de Curar Ferimentos Leves", "<HSM>200[1][1][3]|", "Tempo para Criar Poções é de 1 dia\rCusto de Criação: 25,00 PO"},
        {"potion of bull's strength", umaR(uma(Tipo::Pocao, "Força do Touro", "Clr_2º Niv", "3")), "300,00", "", "", ""},
        // Brew Potion takes a spell that targets one or more creatures, several included; a
        // personal-or-touch spell is drunk by another; an oil is applied to an object.
        {"potion of good hope", umaR(uma(Tipo::Pocao, "Boa Esperança", "Brd_3º Niv", "7")), "1050,00", "",
         "<HSM>371[1][7][2]|", ""},
        {"potion of remove fear", umaR(uma(Tipo::Pocao, "Remover Medo", "Clr_1º Niv", "1")), "50,00", "", "", ""},
        {"potion of haste", umaR(uma(Tipo::Pocao, "Velocidade", "Mag_3º Niv", "5")), "750,00", "", "", ""},
        {"potion of invisibility", umaR(uma(Tipo::Pocao, "Invisibilidade", "Brd_2º Niv", "3")), "300,00", "", "", ""},
        {"oil of magic weapon", umaR(uma(Tipo::Pocao, "Arma Mágica", "Mag_1º Niv", "1")), "50,00", "", "", ""},
        {"wand of cure light wounds", umaR(uma(Tipo::Varinha, "Curar Ferimentos Leves", "Clr_1º Niv", "1")), "750,00",
         "Varinha de Curar Ferimentos Leves", "<BC><HSM>200[1][1][3]|", "Tempo para Criar a Varinha: 1 dia\rCusto de Criação: 375,00 PO"},
        {"wand of fireball", umaR(uma(Tipo::Varinha, "Bola de Fogo", "Mag_3º Niv", "5")), "11250,00", "", "",
         "Tempo para Criar a Varinha: 11 dias"},
        {"wand of stoneskin", umaR(uma(Tipo::Varinha, "Pele Rochosa", "Mag_4º Niv", "7")), "33500,00", "", "",
         "Custo em PO da Magia * 50 : 12500,00"},
        {"scroll of fireball", umaR(uma(Tipo::Pergaminho, "Bola de Fogo", "Mag_3º Niv", "5")), "375,00", "Pergaminho de Bola de Fogo",
         "<BC><HSM>296[1][5][8]|", "Talento Necessário para Criação: Escrever Pergaminho."},
        // Below 1,000 gp a scroll still takes its day to write.
        {"scroll of fireball: a day", umaR(uma(Tipo::Pergaminho, "Bola de Fogo", "Mag_3º Niv", "5")), "375,00", "", "",
         "Tempo para Escrever o Pergaminho: 1 dia\r"},
        {"scroll of stoneskin", umaR(uma(Tipo::Pergaminho, "Pele Rochosa", "Mag_4º Niv", "7")), "950,00", "", "",
         "Custo em PO da Magia: 250,00"},
        {"scroll of raise dead", umaR(uma(Tipo::Pergaminho, "Reviver os Mortos", "Clr_5º Niv", "9")), "6125,00", "", "", ""},
        {"paid casting of cure light wounds", umaR(uma(Tipo::Conjuracao, "Curar Ferimentos Leves", "Clr_1º Niv", "1")), "10,00",
         "Conjuração de Curar Ferimentos Leves", "", ""},
        {"paid casting of fireball", umaR(uma(Tipo::Conjuracao, "Bola de Fogo", "Mag_3º Niv", "5")), "150,00", "", "",
         "Conjuração:\rCusto de Conjuração: 75,00 PO"},
        {"cantrip scroll", umaR(uma(Tipo::Pergaminho, "Luz", "Mag_0º Niv", "1")), "12,50", "", "", ""},
        {"11th circle scroll by metamagic",
         umaR([&] {
             // Circle 9 plus 2 for the feat makes 11, and 11 × 17 × 25 = 4675. Being epic
             // multiplies that by ten, to 46750.
             Preco::TEscolhaUmaMagia e = uma(Tipo::Pergaminho, "Chuva de Meteoros", "Mag_9º Niv", "17");
             // The feat goes in by name and comes out in the code as a pair of spell ID and feat
             // ID, [330;332].
             e.magia.meta1 = QStringLiteral("Potencializar Magia");
             return e;
         }()),
         "46750,00", "", "<BC><HSM>330[1][17][8]|<MET>[330;332]|", "Magia: Chuva de Meteoros (Épico) 17 NC: 17º"},
        {"potion with experience 100", umaR(uma(Tipo::Pocao, "Benção Custosa", "Clr_1º Niv", "1")), "550,00", "", "",
         "Custo em XP da Magia * 5: 500,00"},
        {"rod of base item 78 at +2", bastao([](auto &e) { e.idItem = 78; e.valor = Preco::TEscolhaBastao::Arma; e.qualidade = 3; }),
         "8390,00", "", "", "Bastão +2: 8390,00 PO"},
        {"rod of another item, masterwork", bastao([](auto &e) { e.idItem = 5; e.valor = Preco::TEscolhaBastao::Arma; e.qualidade = 1; }),
         "301,00", "", "", "Bastão Obra-Prima: 301,00 PO"},
        {"rod at +6", bastao([](auto &e) { e.idItem = 5; e.valor = Preco::TEscolhaBastao::Arma; e.qualidade = 7; }), "720301,00", "", "",
         ""},
        {"rod with a spell three per day",
         bastao([&](auto &e) {
             // The jewel's 500 is added after the daily-use factor: 3 × 5 × 1800 = 27000, × 0.6 =
             // 16200, + 500 = 16700. Scaling the jewel too would give 16500.
             e.valor = Preco::TEscolhaBastao::Joia;
             e.valorJoia = QStringLiteral("500");
             e.magia = magia("Bola de Fogo", "Mag_3º Niv", "5");
             e.uso = Preco::TEscolhaBastao::PorDia;
         }),
         "16700,00", "Bastão de Bola de Fogo", "<BC>|<HSM>296[3/dia][5][8]|", "Modificador de Uso Por Dia: Preço * 0,6"},
        // A daily limit pays a costly component as for 50 charges; only an unlimited item counts 100.
        {"rod of stoneskin three per day",
         bastao([&](auto &e) {
             // 4 × 7 × 1800 × 0.6 = 30240, and the component adds 250 × 50 = 12500, giving 42740.
             // In the 10-charge case further down both parts follow the charges: 4200 + 2500 =
             // 6700. Mind the quality numbers in this table: on a rod, 3 means +2 and 1 means
             // masterwork, while on a staff 2 already means +2.
             e.magia = magia("Pele Rochosa", "Mag_4º Niv", "7");
             e.uso = Preco::TEscolhaBastao::PorDia;
         }),
         "42740,00", "", "", "Custo em PO da Magia * 50: 12500,00"},
        {"rod with a spell from 50 charges", bastao([&](auto &e) { e.magia = magia("Bola de Fogo", "Mag_3º Niv", "5"); }), "11250,00", "",
         "<BC>|<HSM>296[50][5][8]|", "Modificador de 50 Cargas: Preço / 2"},
        {"rod of stoneskin, 10 charges", bastao([&](auto &e) { e.magia = magia("Pele Rochosa", "Mag_4º Niv", "7"); e.cargas = "10"; }),
         "6700,00", "", "", "Custo em PO da Magia * 10: 2500,00"},
        {"masterwork staff without spells", cajado([](auto &) {}), "300,00", "Cajado", "<BC>|<BTP>26|<CA>0||",
         "Tempo para Criar o Cajado: 0 dias\rCusto de Criação: 0,00 PO"},
        {"staff +2", cajado([](auto &e) { e.qualidade = 2; }), "8300,00", "", "<BC>|<BTP>26|<AC>2|<DN>2||",
         "Bônus de Melhoria +2 8000 PO"},
        {"staff of two spells at one charge",
         cajado([&](auto &e) { e.linhas = {linha("Bola de Fogo", "Mag_3º Niv", "8"), linha("Cone Glacial", "Fet_5º Niv", "10")}; }),
         "27487,50", "Cajado de Cone Glacial-Bola de Fogo", "<BC>|<BTP>26|<CA>0|<HSM>310[1][10][5]-296[1][10][8]-|",
         "NC: 10º 8437,50 PO"},
    };
    // Collects the output of each case in table order, so adding, renaming or moving a case
    // changes the golden file too.
    QString golden;
    for (const TCaso &c : casos) {
        const Preco::TResultadoPreco &r = c.r;
        // Breakdowns separate their lines with a carriage return; turning it into a newline lets
        // the golden file be read and compared line by line.
        golden += QStringLiteral("%1\nnome: %2\npreço: %3\ncódigo: %4\n%5\n\n")
                      .arg(QString::fromUtf8(c.caso), r.nome, Preco::Valor2(r.preco), r.codigo, QString(r.detalhe).replace(u'\r', u'\n'));
        // Comparing the formatted text checks the price to two decimals and avoids exact
        // floating-point equality.
        EXPECT_EQ(Preco::Valor2(r.preco), QString::fromUtf8(c.preco)) << c.caso << "\n" << r.detalhe.toStdString();
        // Looking at the first character is enough to recognise the empty string that marks a
        // column as unchecked.
        if (*c.nome)
            EXPECT_EQ(r.nome, QString::fromUtf8(c.nome)) << c.caso;
        if (*c.codigo)
            EXPECT_EQ(r.codigo, QString::fromUtf8(c.codigo)) << c.caso;
        if (*c.linha)
            EXPECT_TRUE(r.detalhe.contains(QString::fromUtf8(c.linha))) << c.caso << "\n" << r.detalhe.toStdString();
        // A leading separator would show as a blank first line in the breakdown.
        EXPECT_FALSE(r.detalhe.startsWith(u'\r')) << c.caso;
    }
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/rules/pricing/golden/magias.txt");
    // Setting the variable, even to an empty value, rewrites the golden file in the source tree
    // from this run. The comparison below then reads back what was just written, so the
    // differences must be judged by looking at the changed file.
    if (qEnvironmentVariableIsSet("TAVRO_GOLDEN_NOVO")) {
        // This inner f is closed and flushed at the end of the block, before the same path is
        // opened again for reading.
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(golden.toUtf8());
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << caminho.toStdString();
    // The whole file is compared, so a change in a breakdown line that no table row mentions still
    // fails here.
    EXPECT_EQ(golden.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST_F(PrecoMagias, RodWithoutASpellKeepsItsCode)
{
    Preco::TEscolhaBastao e;
    e.nomeItem = QStringLiteral("Bastão*");
    // The earlier code names a spell although the choice itself has none. With nothing to price,
    // the calculator must hand this text back instead of building an empty code over it.
    e.codigoAnterior = QStringLiteral("<BC>|<HSM>296[50][5][8]|");
    const Preco::TResultadoPreco r = Preco::CalculaBAS(dados, e);
    EXPECT_EQ(r.codigo, e.codigoAnterior);
    EXPECT_EQ(r.preco, 0);
    // The breakdown says that nothing was added, which tells this outcome apart from an ordinary
    // price of zero.
    EXPECT_EQ(r.detalhe, "Bastão sem valor agregado.");
}

TEST_F(PrecoMagias, StaffOrderRatesAndCharges)
{
    // A 2-charge spell among three: every rate 375, that row halved, the box off.
    Preco::TEscolhaCajado e;
    e.nomeItem = QStringLiteral("Cajado *");
    // The highest level among the rows, 10, is used for all three, so fireball entered at 8 and
    // the cure at 9 are priced at 10. That gives 5 × 10 × 375 / 2 = 9375, 3 × 10 × 375 = 11250 and
    // 1 × 10 × 375 = 3750; with 300 for the masterwork staff the total is 24675.
    e.linhas = {linha("Bola de Fogo", "Mag_3º Niv", "8"), linha("Cone Glacial", "Fet_5º Niv", "10", "2"),
                linha("Curar Ferimentos Leves", "Clr_1º Niv", "9")};
    Preco::TResultadoCajado r = Preco::CalculaCAJ(dados, e);
    // One row with two charges is enough to turn this off. The falling rates of 375, 281.25 and
    // 187.50 used further down apply when the rows spend one charge each.
    EXPECT_FALSE(r.umaCarga);
    EXPECT_TRUE(r.detalhe.contains("Magia: Cone Glacial Fet_5º Niv NC: 10º 9375,00 PO")) << r.detalhe.toStdString();
    EXPECT_TRUE(r.detalhe.contains("Magia: Bola de Fogo Mag_3º Niv NC: 10º 11250,00 PO"));
    EXPECT_TRUE(r.detalhe.contains("Magia: Curar Ferimentos Leves Clr_1º Niv NC: 10º 3750,00 PO"));
    EXPECT_EQ(Preco::Valor2(r.preco), "24675,00");

    // A cantrip counts 0,5 for order and price; equal keys put the later row first, each
    // row keeping its feats; the edited spell takes the controls' values.
    e.linhas = {linha("Luz", "Mag_0º Niv", "8"), linha("Bola de Fogo", "Mag_3º Niv", "8", "1", "332"),
                linha("Força do Touro", "Fet_2º Niv", "8"), linha("Curar Ferimentos Leves", "Clr_1º Niv", "8")};
    // The edited spell matches the fourth row, so its level 12 replaces that row's 8 and then, as
    // the highest, raises the other rows to 12.
    e.magia = magia("Curar Ferimentos Leves", "Clr_1º Niv", "12");
    // Named here, but stored in the returned row as the feat's ID, 333.
    e.magia.meta1 = QStringLiteral("Estender Magia");
    e.cargasEditadas.clear();
    r = Preco::CalculaCAJ(dados, e);
    // The rows now spend one charge each, so the result switches back to the single-charge rates
    // although the previous calculation had them off.
    EXPECT_TRUE(r.umaCarga);
    EXPECT_TRUE(r.selecionaUmaCarga);
    // Fatal, so that a wrong row count ends the test here.
    ASSERT_EQ(r.linhas.size(), 4);
    // Joins spell, level, charges and first feat of each returned row, so one comparison covers
    // the order, the raised level and the feats that must move along with their spell.
    QStringList ordem;
    for (const Preco::TLinhaGrade &l : r.linhas)
        ordem << l[0] + u'/' + l[2] + u'/' + l[3] + u'/' + l[4];
    // Keys: Bola 36, Curar (1 + feat level not counted in the key) 12, Força 24, Luz 6.
    EXPECT_EQ(ordem, QStringList({"Bola de Fogo/12/1/332", "Força do Touro/12/1/", "Curar Ferimentos Leves/12/1/333", "Luz/12/1/"}));
    // Bola: (3+2)×12×375; Força 2×12×281,25; Curar (1+1)×12×187,5; Luz 0,5×12×187,5.
    EXPECT_TRUE(r.detalhe.contains("Magia: Bola de Fogo Mag_3º Niv NC: 12º 22500,00 PO")) << r.detalhe.toStdString();
    EXPECT_TRUE(r.detalhe.contains("Magia: Força do Touro Fet_2º Niv NC: 12º 6750,00 PO"));
    EXPECT_TRUE(r.detalhe.contains("Magia: Curar Ferimentos Leves Clr_1º Niv NC: 12º 4500,00 PO"));
    EXPECT_TRUE(r.detalhe.contains("Magia: Luz Mag_0º Niv NC: 12º 1125,00 PO"));
    // The spells stand in sorted order with the shared level 12. The feat list follows the same
    // order and holds pairs just for the rows that have a feat, so the strength and light spells
    // are absent from it.
    EXPECT_EQ(r.codigo, "<BC>|<BTP>26|<CA>0|<HSM>296[1][12][8]-144[1][12][5]-200[1][12][3]-320[1][12][8]-|<MET>[296;332][200;333]|");

    // Equal keys: the row added later comes first and takes the full rate.
    e.magia = {};
    // Both keys are 2 × 8 = 16, since the Rgr label puts the cure at circle 2 instead of 1. The
    // row that comes first pays 2 × 8 × 375 = 6000; in second place it would be 4500.
    e.linhas = {linha("Força do Touro", "Fet_2º Niv", "8"), linha("Curar Ferimentos Leves", "Rgr_2º Niv", "8")};
    r = Preco::CalculaCAJ(dados, e);
    ASSERT_EQ(r.linhas.size(), 2);
    EXPECT_EQ(r.linhas[0][0], "Curar Ferimentos Leves");
    EXPECT_TRUE(r.detalhe.contains("Magia: Curar Ferimentos Leves Rgr_2º Niv NC: 8º 6000,00 PO")) << r.detalhe.toStdString();
}

TEST_F(PrecoMagias, SingleSpellRefusalsAndWithoutAClass)
{
    // A potion of a personal spell is refused before any other check (its casting time
    // would be refused too).
    sql("update magias set FORMULACAO = '1 Hora' where ID = 243;");
    // Two refusals apply to this spell at once, so the exact alert text shows which check runs
    // first.
    Preco::TResultadoUmaMagia r = Preco::CalculaUmaMagia(dados, uma(Tipo::Pocao, "Disfarçar-se", "Fet_1º Niv", "1"));
    EXPECT_TRUE(r.parada);
    EXPECT_EQ(r.alerta, "Poções não podem conter magias de alcance Pessoal\rOs Cálculos foram abortados!");
    EXPECT_EQ(r.preco, 0);
    // The potion's name is not built yet when this refusal happens, so the bare spell name is what
    // remains.
    EXPECT_EQ(r.nome, "Disfarçar-se");
    // The flag separates a refusal, which leaves nothing priced, from a warning, which comes with
    // a full result. Fireball is the warning case here.
    const struct {
        Preco::TEscolhaUmaMagia e;
        const char *alerta;
        bool parada;
    } casos[] = {
        {uma(Tipo::Pocao, "Ajuda Lenta", "Clr_1º Niv", "1"),
         "Magias para poções têm que ter tempo de formulação inferior a 1 minuto\rOs Cálculos foram abortados!", true},
        // An area, a conjured effect or the caster alone is no creature to drink the potion.
        {uma(Tipo::Pocao, "Bênção", "Clr_1º Niv", "1"),
         "A magia escolhida não tem uma ou mais criaturas como alvo!\rNão pode ser usada em poções!", true},
        {uma(Tipo::Pocao, "Explosão Sonora", "Clr_2º Niv", "3"),
         "A magia escolhida não tem uma ou mais criaturas como alvo!\rNão pode ser usada em poções!", true},
        {uma(Tipo::Pocao, "Invocar Criaturas I", "Mag_1º Niv", "1"),
         "A magia escolhida não tem uma ou mais criaturas como alvo!\rNão pode ser usada em poções!", true},
        {uma(Tipo::Pocao, "Imagem Espelhada", "Mag_2º Niv", "3"), "Poções não podem conter magias de alcance Pessoal\rOs Cálculos foram abortados!",
         true},
        {uma(Tipo::Pocao, "Bola de Fogo", "Mag_3º Niv", "5"), "Esta magia é Classificada como Dano e parece não ser utilizável em uma poção!",
         false},
        {[&] {
             // The circle comes from the label, so this spell counts as 3 here, and the feat adds
             // 1 to make 4. Labelled as circle 2 the sum would be 3, which does not pass the
             // limit.
             Preco::TEscolhaUmaMagia e = uma(Tipo::Pocao, "Força do Touro", "Fet_3º Niv", "5");
             e.magia.meta1 = QStringLiteral("Estender Magia");
             return e;
         }(),
         "A soma do Círculo e dos talentos metamágicos ultrapassa o 3º Círculo,\rPoções não podem conter magias acima do 3º Círculo\r"
         "Os Cálculos foram abortados!",
         true},
        {uma(Tipo::Varinha, "Cone Glacial", "Fet_5º Niv", "9"), "Varinhas não podem conter magias acima do 4º Círculo\rOs Cálculos foram abortados!",
         true},
    };
    for (const auto &c : casos) {
        r = Preco::CalculaUmaMagia(dados, c.e);
        EXPECT_EQ(r.alerta, QString::fromUtf8(c.alerta)) << c.e.magia.nome.toStdString();
        EXPECT_EQ(r.parada, c.parada) << c.e.magia.nome.toStdString();
        // A stopped calculation must leave neither a price nor a code that could be taken for a
        // valid item.
        if (c.parada) {
            EXPECT_EQ(r.preco, 0);
            EXPECT_TRUE(r.codigo.isEmpty());
        } else {
            EXPECT_GT(r.preco, 0);
        }
    }
    // A wand's material: named, coded, paid after the creation lines.
    Preco::TEscolhaUmaMagia v = uma(Tipo::Varinha, "Curar Ferimentos Leves", "Clr_1º Niv", "1");
    // The material is chosen by its name, and its row supplies the rest: the ID 6 for the code,
    // 100 for the price and "de Prata" for the item's name.
    v.material = QStringLiteral("Prata Alquímica");
    r = Preco::CalculaUmaMagia(dados, v);
    // 750 for the wand plus 100 for the silver. The creation cost checked below stays at 375, half
    // of the 750, because the material is not part of it.
    EXPECT_EQ(Preco::Valor2(r.preco), "850,00");
    EXPECT_EQ(r.nome, "Varinha de Prata de Curar Ferimentos Leves");
    EXPECT_EQ(r.codigo, "<BC><CMAT>6|<HSM>200[1][1][3]|");
    EXPECT_TRUE(r.detalhe.contains("Custo de Criação: 375,00 PO"));
    // Refused, the wand's name is the one built so far.
    v.magia = magia("Cone Glacial", "Fet_5º Niv", "9");
    // The material has joined the name before the circle limit stops the calculation, while the
    // spell has not.
    EXPECT_EQ(Preco::CalculaUmaMagia(dados, v).nome, "Varinha de Prata");

    // Without a class entry: a scroll and a casting keep the code, set the name, price 0;
    // a wand empties code and breakdown.
    for (Tipo t : {Tipo::Pergaminho, Tipo::Conjuracao}) {
        // Empty class and level texts leave no circle or caster level to multiply, so the spell's
        // name is the one thing the calculator can use.
        Preco::TEscolhaUmaMagia e = uma(t, "Bola de Fogo", "", "");
        e.codigoAnterior = QStringLiteral("<BC><HSM>296[1][5][8]|");
        r = Preco::CalculaUmaMagia(dados, e);
        EXPECT_EQ(r.preco, 0);
        EXPECT_EQ(r.codigo, e.codigoAnterior);
        EXPECT_TRUE(r.detalhe.isEmpty());
        // Just the ending is checked, because the two kinds begin with different words.
        EXPECT_TRUE(r.nome.endsWith("de Bola de Fogo")) << r.nome.toStdString();
    }
    Preco::TEscolhaUmaMagia w = uma(Tipo::Varinha, "Bola de Fogo", "", "");
    // The comma and the quotation marks must disappear from the name, while the * stays because no
    // spell was put in its place.
    w.nomeItem = QStringLiteral("Varinha, \"Nova\" *");
    w.codigoAnterior = QStringLiteral("<BC><HSM>296[1][5][8]|");
    r = Preco::CalculaUmaMagia(dados, w);
    // The opposite of the scroll and the casting above: the earlier code is dropped, not returned.
    EXPECT_TRUE(r.codigo.isEmpty());
    EXPECT_TRUE(r.detalhe.isEmpty());
    EXPECT_EQ(r.nome, "Varinha Nova *");

    // Recalculating a scroll from its own code leaves one spell entry.
    Preco::TEscolhaUmaMagia p = uma(Tipo::Pergaminho, "Bola de Fogo", "Mag_3º Niv", "5");
    // Feeds the first result back in as the earlier code, as happens when an item is priced twice.
    // The spell entry has to be replaced; appending would leave two.
    p.codigoAnterior = Preco::CalculaUmaMagia(dados, p).codigo;
    EXPECT_EQ(Preco::CalculaUmaMagia(dados, p).codigo, "<BC><HSM>296[1][5][8]|");
}

// The single-spell codes name the same spell, uses and caster level as the catalogue's
// benefit strings of the built rules database.
TEST(PrecoMagiasBanco, SingleSpellCodesMatchTheCatalogue)
{
    const QString dd = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    // The database is a build product, so its absence skips the test instead of failing the
    // assertions. GTEST_SKIP returns from the function it stands in and therefore has to be in the
    // test body.
    if (!QFile::exists(dd)) {
        ArtefatoFaltando("the rules database dd.dll");
        GTEST_SKIP() << "dd.dll not built";
    }
    auto banco = std::make_unique<BancoMemoria>(dd);
    // Rules cached from another test's database could otherwise answer the lookups made here.
    Uteis::LimpaCachesRegras();
    Preco::TDadosPrecoBanco dados;
    // An ID that is not in the table gives an empty string, which then differs from the priced
    // code and fails the case.
    const auto beneficios = [&](int id) {
        Sql::Comando q = banco->Prepara(QStringLiteral("SELECT BENEFICIOS FROM item WHERE ID = ?"));
        q.bind(1, id);
        return q.step() ? q.texto(0) : QString();
    };
    // Spell, uses and caster level; the class may differ (a wizard's entry for a sorcerer's).
    const auto semClasse = [](const QString &codigo) {
        // Matches a bracketed number directly before a |, which is the class.
        // "<BC><HSM>296[1][5][8]|" becomes "<BC><HSM>296[1][5]|", so uses and caster level are
        // still compared.
        static const QRegularExpression classe(QStringLiteral("\\[\\d*\\]\\|"));
        // QString::replace changes the string it is called on, hence the copy.
        return QString(codigo).replace(classe, QStringLiteral("|"));
    };
    const struct {
        int id;
        Tipo tipo;
        const char *magia, *classe, *nivel;
    } casos[] = {
        {304, Tipo::Pocao, "Curar Ferimentos Leves", "Clr_1º Niv", "1"},
        {330, Tipo::Pocao, "Força do Touro", "Fet_2º Niv", "3"},
        {559, Tipo::Varinha, "Curar Ferimentos Leves", "Clr_1º Niv", "1"},
        {574, Tipo::Varinha, "Bola de Fogo", "Mag_3º Niv", "5"},
        {616, Tipo::Varinha, "Pele Rochosa", "Mag_4º Niv", "7"},
        {765, Tipo::Pergaminho, "Bola de Fogo", "Mag_3º Niv", "5"},
        {857, Tipo::Pergaminho, "Pele Rochosa", "Mag_4º Niv", "7"},
    };
    for (const auto &c : casos) {
        Preco::TEscolhaUmaMagia e;
        e.tipo = c.tipo;
        // One name serves the three kinds because this test compares codes and never looks at the
        // name.
        e.nomeItem = QStringLiteral("Varinha*");
        e.magia.nome = QString::fromUtf8(c.magia);
        e.magia.classe = QString::fromUtf8(c.classe);
        e.magia.nivel = QString::fromUtf8(c.nivel);
        const Preco::TResultadoUmaMagia r = Preco::CalculaUmaMagia(dados, e);
        EXPECT_FALSE(r.parada) << c.id << " " << r.alerta.toStdString();
        // The class is removed from both sides; doing it on one side would make each pair differ.
        EXPECT_EQ(semClasse(r.codigo), semClasse(beneficios(c.id))) << c.id;
    }
    // Close the database first and clear the caches after it, so that the next test starts without
    // rows read from dd.dll.
    banco.reset();
    Uteis::LimpaCachesRegras();
}

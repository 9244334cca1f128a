// The bestiary's catalogue search: the statement each filter adds, and what it finds on a
// small catalogue.
#include "BancoMemoria.h"
#include "CatalogoCriaturas.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Bestiario;

namespace {

class CatalogoCriaturasTest : public ::testing::Test {
protected:
    BancoMemoria banco;

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        // BUSCA holds the name in lower case without accents, and a doubled quote is SQL for one
        // apostrophe. The rows differ so that each filter picks few of them: only 3 and 4 have a
        // DESL_VOO, only 3 has source 2, and the second hsm row has no creature.
        banco.ExecDD(QStringLiteral(R"(
insert into monstro (ID, MONSTRO, BUSCA, TIPO, SUBTIPO, QTD_DV, ND, ID_FON, RACIAL, DESCRICAO, DESL_VOO) values
  (1, 'Ogro', 'ogro', 'Gigante', '', 4, 3, 1, 'Ogro', 'Um gigante brutal.', ''),
  (2, 'Elemental D''água', 'elemental d''agua', 'Elemental', 'Água', 8, 5, 5, '', 'Água viva.', ''),
  (3, 'Vrock', 'vrock', 'Extraplanar', 'Caótico, Mal, Tanar''ri', 10, 9, 2, 'Demônio', 'Ave demoníaca.', '15'),
  (4, 'Dragão Ancião', 'dragao anciao', 'Dragão', '', 60, 26, 1, 'Dragão Verdadeiro', 'Antigo.', '60');
insert into planos (ID, PLANO) values (1, 'Abismo'), (2, 'Bitopia');
insert into monstro_pln (ID, ID_PLN, ID_MON) values (1, 1, 3);
insert into hsm (ID, ID_MON, ID_MOD) values (1, 3, NULL), (2, NULL, 5);
)"));
    }

    // Runs the whole path against the database, from the filters through the built query to the
    // rows, and keeps their order, so the tests check the sorting too.
    QList<qint64> ids(const TFiltrosCatalogo &f, const QString &fontes = QString())
    {
        QList<qint64> r;
        for (const TLinhaCatalogo &l : ListaCatalogo(ConsultaCatalogo(f, OrigensDoBanco(fontes))))
            r << l.id;
        return r;
    }
};

// Gives only the conditions: the text after "WHERE ", six characters long, without the sort order.
// The origins are made up here, so no database is read; 7 comes twice to show that a repeated
// creature is bound once, as in "ID in (?,?)".
QString onde(const TFiltrosCatalogo &f, const QString &fontes = QString())
{
    TOrigensCatalogo o;
    o.fontesCampanha = fontes;
    o.criaturasDoPlano = [](const QString &) { return QList<qint64>{7, 3, 7}; };
    o.criaturasComHsm = [] { return QList<qint64>{}; };
    QString sql = ConsultaCatalogo(f, o).sql;
    return sql.mid(sql.indexOf(QStringLiteral("WHERE ")) + 6).remove(QStringLiteral(" order by BUSCA"));
}

}

TEST_F(CatalogoCriaturasTest, ConditionsTheFiltersAdd)
{
    const TFiltrosCatalogo nada;
    EXPECT_EQ(onde(nada), "ID > 0");
    // A lower bound of "1" and an upper bound of "51+" add nothing, being the open ends of the
    // range; the same entries on the other side do limit the search. The texts are compared
    // character for character, blanks and order included.
    struct {
        std::function<void(TFiltrosCatalogo &)> muda;
        const char *esperado;
    } casos[] = {
        {[](auto &f) { f.dvDe = "1"; }, "ID > 0"},
        {[](auto &f) { f.dvDe = "2"; }, "ID > 0 and Coalesce(QTD_DV,0) >= ?"},
        {[](auto &f) { f.dvAte = "1"; }, "ID > 0 and Coalesce(QTD_DV,0) <= ?"},
        {[](auto &f) { f.dvAte = "51+"; }, "ID > 0"},
        {[](auto &f) { f.dvDe = "51+"; }, "ID > 0 and Coalesce(QTD_DV,0) >= ?"},
        {[](auto &f) { f.ndDe = "30"; f.ndAte = "70"; }, "ID > 0 and Coalesce(ND,0) >= ? and Coalesce(ND,0) <= ?"},
        {[](auto &f) { f.contendo = "   "; }, "ID > 0"},
        {[](auto &f) { f.movimento = 8; }, "ID > 0 and DESL_VOO > 0"},
        {[](auto &f) { f.plano = "Abismo"; }, "ID > 0 and ID in (?,?)"},
        // Fixed order whatever the order they were set in.
        {[](auto &f) { f.contendo = "x"; f.tipo = "Dragão"; f.rm = true; },
         "ID > 0 and TIPO = ? and RM > 0 and (DESCRICAO Like (?) or BUSCA Like (?) or RACIAL Like (?) or DESCRICAO Like (?) "
         "or BUSCA Like (?) or RACIAL Like (?))"},
    };
    for (const auto &c : casos) {
        TFiltrosCatalogo f;
        c.muda(f);
        EXPECT_EQ(onde(f).toStdString(), c.esperado);
    }

    TOrigensCatalogo o;
    TFiltrosCatalogo f;
    f.dvDe = "51+";
    f.subtipo = "Tanar’ri";
    // The values follow the order of the conditions, subtype before QTD_DV, not the order of
    // setting. The curly apostrophe cuts "Tanar’ri" to "Tanar", which also finds the catalogue's
    // straight one, and "51+" is bound as the number 51.
    EXPECT_EQ(ConsultaCatalogo(f, o).valores, (QVariantList{"%Tanar%", qint64(51)}));
    // The campaign's list keeps only its whole numbers, each bound.
    EXPECT_EQ(onde(nada, "1,5"), "ID > 0 and ID_FON in (?,?)");
    EXPECT_EQ(onde(nada, ""), "ID > 0");
    // The third piece is no whole number and drops out entirely, its leading 2 included.
    o.fontesCampanha = "1,5,2' or '1'='1";
    EXPECT_EQ(ConsultaCatalogo(nada, o).valores, (QVariantList{qint64(1), qint64(5)}));
    f = TFiltrosCatalogo();
    // Turned off here, and still off for the text search below, so the list left in o binds
    // nothing there.
    f.fontesSelecionadas = false;
    EXPECT_EQ(onde(f, "1,5"), "ID > 0");
    f.contendo = "Dragão Ancião";
    // One value for each of the six Like conditions, in their order; only the second, for the
    // first BUSCA, is in lower case without accents.
    EXPECT_EQ(ConsultaCatalogo(f, o).valores,
              (QVariantList{"%Dragão Ancião%", "%dragao anciao%", "%Dragão Ancião%", "%Dragão Ancião%", "%Dragão Ancião%",
                            "%Dragão Ancião%"}));
}

TEST_F(CatalogoCriaturasTest, SearchesOnTheCatalogue)
{
    TFiltrosCatalogo f;
    EXPECT_EQ(ids(f), (QList<qint64>{4, 2, 1, 3}));   // by BUSCA
    EXPECT_EQ(ids(f, "1,5"), (QList<qint64>{4, 2, 1}));
    f.contendo = "D'água";
    EXPECT_EQ(ids(f), (QList<qint64>{2}));
    f.contendo = "ÁGUA VIVA";   // typed in capitals: found in proper case
    EXPECT_EQ(ids(f), (QList<qint64>{2}));
    f.contendo = "ANCIÃO";      // found accent-free in lower case
    EXPECT_EQ(ids(f), (QList<qint64>{4}));
    f = TFiltrosCatalogo();
    f.subtipo = "Tanar’ri";
    EXPECT_EQ(ids(f), (QList<qint64>{3}));
    f = TFiltrosCatalogo();
    f.dvDe = "51+";
    EXPECT_EQ(ids(f), (QList<qint64>{4}));
    f = TFiltrosCatalogo();
    f.plano = "Abismo";
    EXPECT_EQ(ids(f), (QList<qint64>{3}));
    f.plano = "Bitopia";   // nobody lives there: no query at all
    EXPECT_TRUE(ConsultaCatalogo(f, OrigensDoBanco(QString())).semLinhas);
    EXPECT_TRUE(ids(f).isEmpty());
    f = TFiltrosCatalogo();
    f.hsm = true;
    EXPECT_EQ(ids(f), (QList<qint64>{3}));
    f.hsm = false;
    f.movimento = 8;
    EXPECT_EQ(ids(f), (QList<qint64>{4, 3}));
}

// The catalogue keeps damage-reduction types in lower case, some after a blank, with "–"
// for the dash: the filter's entries still find them.
TEST_F(CatalogoCriaturasTest, DamageReductionTypesMatchTheCataloguesSpelling)
{
    // Added to the four creatures of SetUp, which have no RD_TIPO and so match none of the
    // entries.
    banco.ExecDD(QStringLiteral(R"(
insert into monstro (ID, MONSTRO, BUSCA, ID_FON, RD, RD_TIPO) values
  (11, 'Lich', 'lich', 1, 15, ' /concussão e mágica'), (12, 'Balor', 'balor', 1, 15, '/épica'),
  (13, 'Golem', 'golem', 1, 10, '/adamante'), (14, 'Troll Velho', 'troll velho', 1, 5, '/–'),
  (15, 'Lobisomem', 'lobisomem', 1, 10, ' /prata');
)"));
    // "/Jade" is in no row and shows that an unknown type finds nothing rather than everything.
    struct {
        const char *entrada;
        QList<qint64> ids;
    } casos[] = {
        {"/Épica", {12}}, {"/Adamante", {13}}, {"/-", {14}}, {"/Prata", {15}}, {"/Jade", {}},
    };
    for (const auto &c : casos) {
        TFiltrosCatalogo f;
        f.rdTipo = QString::fromUtf8(c.entrada);
        EXPECT_EQ(ids(f), c.ids) << c.entrada;
    }
}

// The picking request: the item condition built in code, the level form's lists, and the
// recording opener other forms' tests use.
#include "PrintQt.h"
#include "AberturaDescricao.h"
#include "AbridorGravador.h"
#include "Receptores.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace Descricoes;
using C = TComparacao;

namespace {
}

// Each row holds a filter, the SQL it must give and the answers it must give about itself. Sql()
// starts with " and " so that it can be appended to a condition already begun, and an empty filter
// gives empty text.
TEST(FiltroItem, RendersTheConditionsTheOpenersUse)
{
    // classe is what ClasseCitada() must return; armadura and escudo are what Contem() must answer
    // for those two words.
    struct Caso {
        TFiltroItem filtro;
        QString sql, classe;
        bool armadura, escudo;
    };
    // ClasseCitada() gives the first text value in the rows below, whatever its column or
    // operator: 'Pronto' comes from SIMILAR, and 'Escudo' from a "<>". Number and id conditions
    // are passed over, so MUNDANO = 1 before ITEM like 'Escudo%' still gives "Escudo%".
    // SemClasse() empties the answer but leaves the SQL alone.
    const Caso casos[] = {
        {TFiltroItem(), "", "", false, false},
        {TFiltroItem().E(C::Texto("CLASSIFICACAO", C::Igual, "Munição")), " and CLASSIFICACAO = 'Munição'", "Munição",
         false, false},
        {TFiltroItem().Ou({C::Texto("CLASSIFICACAO", C::Como, "Armadura %"), C::Texto("CLASSIFICACAO", C::Igual, "Escudo")}),
         " and (CLASSIFICACAO like 'Armadura %' or CLASSIFICACAO = 'Escudo')", "Armadura %", true, true},
        {TFiltroItem().E(C::Inteiro("MUNDANO", C::Igual, 1).Coalescido(0)), " and Coalesce(MUNDANO,0) = 1", "", false,
         false},
        {TFiltroItem().E(C::Texto("Item", C::Como, "%*%")), " and Item like '%*%'", "%*%", false, false},
        {TFiltroItem()
             .E(C::Texto("CLASSIFICACAO", C::Diferente, "Escudo").Coalescido(QString()))
             .E(C::Inteiro("VALOR", C::MenorIgual, 500)),
         " and Coalesce(CLASSIFICACAO,'') <> 'Escudo' and VALOR <= 500", "Escudo", false, true},
        // A shop's conditions: a decimal limit, a list of ids, a compound inside an "or", a
        // negated pattern and rows added whatever the rest says, written last.
        {TFiltroItem()
             .OuIds({2947})
             .Ou({C::Texto("SIMILAR", C::Igual, "Pronto"),
                  C::Todos({C::Texto("CLASSIFICACAO", C::Igual, "Montaria"), C::Texto("SIMILAR", C::Diferente, "Animal")}),
                  C::Lista("ID", {2020, 2026})})
             .E(C::Decimal("VALOR", C::Menor, 800))
             .E(C::Texto("DESCRICAO", C::NaoComo, "%ARTEFATO%").Coalescido(QString())),
         " and (SIMILAR = 'Pronto' or (CLASSIFICACAO = 'Montaria' and SIMILAR <> 'Animal') or ID in (2020,2026))"
         " and VALOR < 800.00 and Coalesce(DESCRICAO,'') not like '%ARTEFATO%' or ID = 2947",
         "Pronto", false, false},
        {TFiltroItem().E(C::Decimal("VALOR", C::Menor, 12.5).Coalescido(0)).E(C::Lista("ID", {})).OuIds({1, 2}),
         " and Coalesce(VALOR,0) < 12.50 and 0 = 1 or ID in (1,2)", "", false, false},
        {TFiltroItem().E(C::Todos({C::Inteiro("MUNDANO", C::Igual, 1), C::Texto("ITEM", C::Como, "Escudo%")})),
         " and (MUNDANO = 1 and ITEM like 'Escudo%')", "Escudo%", false, true},
        {TFiltroItem().E(C::Texto("CLASSIFICACAO", C::Igual, "Arma")).SemClasse(), " and CLASSIFICACAO = 'Arma'", "",
         false, false},
        // Quotes in values stay inside the literal.
        {TFiltroItem().E(C::Texto("ITEM", C::Igual, "Olho d'Água' or 1=1 --")),
         " and ITEM = 'Olho d''Água'' or 1=1 --'", "Olho d'Água' or 1=1 --", false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.sql.toStdString());
        // OuIds may be called first and is still written last. As "and" binds tighter than "or",
        // its ids are then added to whatever the rest selects. One id gives "ID = 2947", several
        // give "ID in (1,2)", and an empty C::Lista gives "0 = 1", which matches no row.
        EXPECT_EQ(c.filtro.Sql(), c.sql);
        EXPECT_EQ(c.filtro.Vazio(), c.sql.isEmpty());
        EXPECT_EQ(c.filtro.ClasseCitada(), c.classe);
        // Part of a value is enough: "Armadura %" answers for Armadura and "Escudo%" for Escudo,
        // and a value that is excluded by "<>" counts too.
        EXPECT_EQ(c.filtro.Contem("Armadura"), c.armadura);
        EXPECT_EQ(c.filtro.Contem("Escudo"), c.escudo);
    }
    // A column name goes into the SQL without quotes, so doubling quotes cannot protect it as it
    // does a value. The constructor throws for an empty name, one that starts with a digit, and
    // one with a blank or punctuation.
    for (const char *coluna : {"", "ITEM; drop", "1X", "A B", "X)"})
        EXPECT_THROW(C::Texto(QString::fromUtf8(coluna), C::Igual, "x"), std::invalid_argument) << coluna;
}

TEST(PedidoEscolha, LevelListsAreWholeNumbers)
{
    TPedidoEscolha p;
    EXPECT_EQ(p.CondicaoTalentos(), "");   // no filter: every feat
    // A list that is set but empty differs from one never set: it must match nothing, not drop the
    // condition.
    p.LevelFeatFilter = QList<qint64>{};
    EXPECT_EQ(p.CondicaoTalentos(), " and 0 = 1"); // lists nothing
    // The ids keep the order given; they are not sorted.
    p.LevelFeatFilter = QList<qint64>{12, 7};
    EXPECT_EQ(p.CondicaoTalentos(), " and ID in (12,7)");
    p.LevelClassList = {1, 5, 9};
    EXPECT_EQ(p.ListaClasses(), "1,5,9");
}

// Forms open the browser through the installed opener; without one nothing happens.
TEST(AbridorGravador, KeepsEveryOpeningWithItsOwnRequest)
{
    Descricoes::Ler(nullptr, "1", "x", Mecanicas); // none installed: nothing to call
    QObject chamador;
    test::ReceptorCampanha campanha;
    {
        // The recorder installs itself as the opener when built and takes itself out at the end of
        // this block, which the last check of the test relies on.
        test::AbridorGravador abridor;
        TPedidoEscolha ban;
        ban.PickKind = ban.CampaignBanKind = QStringLiteral("Talento");
        ban.destino = {QStringLiteral("FrmCampanha"), &chamador};
        ban.destino.campanha = &campanha;
        Descricoes::Ler(&chamador, "151", "Convites Para Campanha", Mecanicas);
        Descricoes::Escolher(&chamador, ban);
        Descricoes::Navegar(&chamador);

        // An ASSERT, since the lines below index the list and must not run if an opening is
        // missing.
        ASSERT_EQ(abridor.aberturas.size(), 3);
        const auto &ler = abridor.aberturas[0];
        EXPECT_EQ(ler.modo, test::AbridorGravador::Leitura);
        EXPECT_EQ(ler.id, "151");
        EXPECT_EQ(ler.tipo, int(Mecanicas));
        EXPECT_TRUE(ler.soLeitura);
        EXPECT_EQ(ler.chamador, &chamador);
        const auto &escolha = abridor.aberturas[1];
        EXPECT_EQ(escolha.pedido.PickTargetForm(), "FrmCampanha");
        EXPECT_TRUE(escolha.pedido.destino.Vivo());
        // Calling through the recorded request must reach the receiver declared above, which shows
        // that the destination survives the recording.
        escolha.pedido.destino.campanha->Banir("12", escolha.pedido.CampaignBanKind, "Esquiva");
        EXPECT_EQ(campanha.chamadas, QStringList{"Banir 12|Talento|Esquiva"});
        // Navegar carries no pick kind, so nothing of the earlier "Talento" request stays behind.
        EXPECT_TRUE(abridor.aberturas[2].pedido.PickKind.isEmpty());
        EXPECT_EQ(Descricoes::Abridor(), &abridor);
    }
    EXPECT_EQ(Descricoes::Abridor(), nullptr);
}

// A pick for a form that is gone goes nowhere.
TEST(PedidoEscolha, ADestinationThatIsGoneIsNotAlive)
{
    // Declared outside the block so that it outlives the form. dono has to notice the destruction
    // by itself: a plain pointer would still be non-null and Vivo() would answer true.
    TDestino d;
    {
        QObject form;
        d.dono = &form;
        EXPECT_TRUE(d.Vivo());
    }
    EXPECT_FALSE(d.Vivo());
}

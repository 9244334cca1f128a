// Spellbooks priced on the SRD fixture: cover, pages, abilities and traps, and the round
// trip through the stored code.

#include "FixturaPreco.h"
#include "PrecoGrimorio.h"
#include "PrintQt.h"
#include "RegrasPreco.h"
#include "RestauraCodigo.h"

namespace {

// Prices spellbooks from a cover, a page type and a list of rows that may name abilities or traps.
// SetUp adds the book, two traps and two abilities, and grimorio() builds the choice that
// CalculaGRM prices. Each case is then restored from its own stored code and priced again, which
// must give the same code and price.
class PrecoGrimorio : public FixturaPreco {
protected:
    void SetUp() override
    {
        FixturaPreco::SetUp();
        if (HasFatalFailure())
            return;
        // The NULL prices are deliberate: such a row must add nothing to the total yet stay in the
        // code. The 1485 brings a default book of 15 to exactly 1500, a half-day boundary.
        sql(R"(
insert into item (ID, ITEM, CLASSIFICACAO, VALOR, ID_FON) values
  (1100, 'Grimório *', 'Mágico', 15, 1),
  (1101, 'Armadilha - Runas Explosivas', 'Armadilha', 1000, 1),
  (1102, 'Armadilha - Alarme', 'Armadilha', NULL, 1);
insert into habilidades (ID, HABILIDADE, TIPO, BONUS, CUSTO, RENOMEAR, ID_FON) values
  (300, 'Armadilha Mágica', 'Grimório', NULL, NULL, NULL, 1),
  (301, 'Páginas Resistentes', 'Grimório', NULL, 1485, 'Resistente', 1);
)");
    }
    // The two numbers are list positions and are stored as adjacent digits after BC, cover first:
    // cover 1 with page 0 is written 10.
    Preco::TEscolhaGrimorio grimorio(int capa, int pagina, const QStringList &linhas = {})
    {
        Preco::TEscolhaGrimorio e;
        e.idItem = 1100;
        e.capa = capa;
        e.pagina = pagina;
        for (const QString &l : linhas)
            e.linhas.append({l, {}, {}, {}, {}, {}});
        return e;
    }
};

}

TEST_F(PrecoGrimorio, CoversPagesAbilitiesAndTraps)
{
    // Days follow the whole price, not just the magic, with halves going to even: 1500 and 2500
    // both give 2, and 15 gives 0. Cover 7 is outside the list and falls back to leather, so the
    // code holds 0 in its place.
    const struct {
        const char *caso;
        Preco::TEscolhaGrimorio e;
        const char *preco;
        const char *codigo;
        const char *dias;
        const char *linha;
    } casos[] = {
        {"defaults", grimorio(0, 4), "15,00", "<BC>04|", "0", "Grimório com capa de Couro: 5 PO\rPáginas de Pergaminho: 10 PO"},
        {"dragon hide and metal leaves", grimorio(1, 0), "700,00", "<BC>10|", "1", "Páginas de Lâminas Metálicas: 500 PO"},
        {"1,500 in all", grimorio(0, 4, {"Páginas Resistentes"}), "1500,00", "<BC>04<CHAB>301-||", "2", "Páginas Resistentes 1485 PO"},
        {"2,500 in all", grimorio(0, 4, {"Páginas Resistentes", "Armadilha Mágica", "Armadilha - Runas Explosivas"}), "2500,00",
         "<BC>04<CHAB>301-300-|<CADL>1101-||", "2", "Armadilha - Runas Explosivas 1000 PO"},
        {"a trap without a price", grimorio(0, 4, {"Armadilha - Alarme"}), "15,00", "<BC>04<CADL>1102-||", "0", "Habilidades:"},
        {"a cover digit out of the list", grimorio(7, 4), "15,00", "<BC>04|", "0", "Grimório com capa de Couro: 5 PO"},
    };
    for (const auto &c : casos) {
        const Preco::TResultadoPreco r = Preco::CalculaGRM(dados, c.e);
        EXPECT_EQ(Preco::Valor2(r.preco), QString::fromUtf8(c.preco)) << c.caso;
        EXPECT_EQ(r.codigo, QString::fromUtf8(c.codigo)) << c.caso;
        EXPECT_TRUE(r.detalhe.contains(QStringLiteral("Tempo para Encantar o Grimório: ") + Preco::TextoDias(QString(c.dias).toDouble()) + u'\r')) << c.caso;
        EXPECT_TRUE(r.detalhe.contains(QString::fromUtf8(c.linha))) << c.caso << "\n" << r.detalhe.toStdString();
        EXPECT_TRUE(r.detalhe.endsWith("Talento Necessário para Preparar: Criar Item Maravilhoso.")) << c.caso;
        // The item's name ends in an asterisk, and ability names must go in before it without
        // losing or repeating it.
        EXPECT_EQ(r.nome.count(u'*'), 1) << c.caso;
        EXPECT_TRUE(r.nome.endsWith(u'*')) << c.caso;
        // Reopened from its code: the same price and code.
        const Preco::TRestauracao back = Preco::Restaura(r.codigo, Preco::Aba::Grimorios, dados);
        // Abilities and traps come back as two lists but share one list of rows in the choice, so
        // they are joined again here.
        Preco::TEscolhaGrimorio e = grimorio(back.capa.value_or(0), back.pagina.value_or(4), back.habilidades + back.armadilhas);
        const Preco::TResultadoPreco depois = Preco::CalculaGRM(dados, e);
        EXPECT_EQ(depois.codigo, r.codigo) << c.caso;
        EXPECT_EQ(Preco::Valor2(depois.preco), Preco::Valor2(r.preco)) << c.caso;
    }
    const Preco::TResultadoPreco r = Preco::CalculaGRM(dados, grimorio(0, 4, {"Páginas Resistentes"}));
    EXPECT_EQ(r.nome, "Grimório Resistente*");
    // Entry 1 of a result row is that row's own price as text, without the 15 of the book.
    EXPECT_EQ(r.linhas.value(0)[1], "1485,00");
}

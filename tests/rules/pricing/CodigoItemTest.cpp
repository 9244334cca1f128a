// The custom item code: one writer per layout, the tolerant reader, and the reader
// against the benefit strings of the catalogue the build makes.

#include "BancoMemoria.h"
#include "CodigoItem.h"
#include "CopiaBancoRegras.h"
#include "EscritaCodigo.h"
#include "PrintQt.h"
#include "Tags.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

using Preco::TEntradaMagia;
using Preco::TUso;

namespace {

// One row of the table: the code is already built when the row is made, so the writer's input can
// be changed and used again for the next row. The name is what a failure prints.
struct CasoEscritaCodigo {
    const char *nome;
    QString codigo;
    const char *esperado;
};

QList<CasoEscritaCodigo> CasosEscritaCodigo()
{
    QList<CasoEscritaCodigo> r;
    // Left alone, the struct has size 4 and no enhancement, and then neither AC nor DN is written.
    Preco::TCodigoArma arma;
    arma.melhoria = 1;
    r.append({"arma +1 média", Preco::Escreve(arma), "<BC>|<BTP>26|<TAM>4|<AC>1|<DN>1||"});
    // Enhancement 0 means masterwork: AC is 1 without a DN. With +1 both are 1, so DN is what
    // tells the two apart.
    arma.melhoria = 0;
    r.append({"arma obra-prima", Preco::Escreve(arma), "<BC>|<BTP>26|<TAM>4|<AC>1||"});
    Preco::TCodigoArma completa;
    completa.tamanho = 5;
    completa.reforco = 3;
    completa.idMaterial = 1;
    // The material's own items go in as they stand right after CMAT, with the bar they bring
    // along.
    completa.itensMaterial = QStringLiteral("<RDU>1|");
    completa.melhoria = 2;
    // Id 0 is an empty slot and is skipped, so 9, 0, 3 becomes "9-3-".
    completa.habilidades = {9, 0, 3};
    // An entry lists spell, uses, caster level and class id, and is written in that order:
    // 296[3/dia][5][8].
    completa.magias = {TEntradaMagia{296, TUso::porDia(3), 5, 8}, TEntradaMagia{200, TUso::semLimite(), 7, 3}};
    completa.valorDiferenciado = QStringLiteral("-500");
    // A feat of 0 is left out of its group, and a group with no feat at all is not written: the
    // one for 200 leaves no trace in the code.
    completa.metamagia = {{296, 332, 0}, {200, 0, 0}};
    r.append({"arma com tudo", Preco::Escreve(completa),
              "<BC>|<BTP>26|<TAM>5|<CREF>3|<CMAT>1|<RDU>1|<AC>2|<DN>2|<CHAB>9-3-|<HSM>296[3/dia][5][8]-200[Sem Limite][7][3]-|"
              "|<VLR>-500|<MET>[296;332]|"});

    // Ammunition has no size item, and a spell on it is used once, which is written as [1].
    Preco::TCodigoMunicao municao;
    municao.idMaterial = 6;
    municao.melhoria = 1;
    municao.magias = {TEntradaMagia{296, TUso{TUso::Uma, 0}, 5, 5}};
    r.append({"munição", Preco::Escreve(municao), "<BC>|<BTP>26|<CMAT>6|<AC>1|<DN>1|<HSM>296[1][5][5]-||"});

    Preco::TCodigoArmadura armadura;
    // Armour marks masterwork as CA 0, where a weapon has AC 1.
    armadura.melhoria = 0;
    armadura.naoHumanoide = true;
    r.append({"armadura obra-prima não humanoide", Preco::Escreve(armadura), "<BF>|<BTP>26|<TAM>4|<NHM>|<CA>0||"});
    Preco::TCodigoArmadura armadura2;
    armadura2.tamanho = 3;
    armadura2.cravos = armadura2.manopla = true;
    armadura2.idMaterial = 1;
    armadura2.itensMaterial = QStringLiteral("<RD>1/-|");
    armadura2.melhoria = 1;
    armadura2.habilidades = {47};
    armadura2.magias = {TEntradaMagia{608, TUso::cargas(10), 7, 5}};
    armadura2.valorDiferenciado = QStringLiteral("12,5");
    armadura2.metamagia = {{608, 332, 185}};
    r.append({"armadura com tudo", Preco::Escreve(armadura2),
              "<BF>|<BTP>26|<TAM>3|<CRV>|<MAN>|<CMAT>1|<RD>1/-|<CA>1|<CHAB>47-|<HSM>608[10][7][5]-||<VLR>12,5|<MET>[608;332;185]|"});
    // The size, spikes, gauntlet, material and enhancement stay from the row above. With the lists
    // empty and a value of zero, the CHAB, HSM, MET and VLR items must all vanish.
    armadura2.valorDiferenciado = QStringLiteral("0");
    armadura2.habilidades.clear();
    armadura2.magias.clear();
    armadura2.metamagia.clear();
    r.append({"valor zero não escreve", Preco::Escreve(armadura2), "<BF>|<BTP>26|<TAM>3|<CRV>|<MAN>|<CMAT>1|<RD>1/-|<CA>1||"});

    Preco::TCodigoEscudo escudo;
    escudo.cravos = true;
    escudo.idMaterial = 5;
    escudo.melhoria = 3;
    r.append({"escudo", Preco::Escreve(escudo), "<BF>|<BTP>2|<TAM>4|<CRV>|<CMAT>5|<CA>3||"});

    Preco::TCodigoGrimorio grimorio;
    // Cover and page are two digits straight after BC: the default is 04, and cover 1 with page 3
    // gives 13.
    r.append({"grimório padrão", Preco::Escreve(grimorio), "<BC>04|"});
    grimorio.capa = 1;
    grimorio.pagina = 3;
    r.append({"grimório couro de dragão e linho", Preco::Escreve(grimorio), "<BC>13|"});
    // Once there are abilities or traps, the bar after the two digits gives way to the CHAB item,
    // so the digits have to be read by count and not up to a bar.
    grimorio.habilidades = {12};
    grimorio.armadilhas = {900, 901};
    r.append({"grimório com habilidade e armadilhas", Preco::Escreve(grimorio), "<BC>13<CHAB>12-|<CADL>900-901-||"});

    Preco::TCodigoMaravilhoso amuleto;
    amuleto.idBonus = 4;
    amuleto.ca = 2;
    r.append({"amuleto natural +2", Preco::Escreve(amuleto), "<BF>|<ALV>0|<BTP>4|<CA>2||"});
    Preco::TCodigoMaravilhoso cinto;
    // This flag picks the opening tag: the amulet, left at its default, starts with BF and this
    // one with BC.
    cinto.continuo = false;
    cinto.idBonus = 26;
    // Slot 0 is written as FOR and slot 5 as CAR; the four zero slots between them are left out.
    cinto.atributos[0] = 4;
    cinto.atributos[5] = 2;
    cinto.resistenciaMagia = 13;
    // One resistance number is written three times, as FORT, REF and VON.
    cinto.resistencia = 3;
    // Skills are joined by ";" with nothing after the last one, while the spell list closes each
    // entry with "-".
    cinto.pericias = {{24, 5}, {2, 10}};
    cinto.magias = {TEntradaMagia{243, TUso{TUso::SempreAtiva, 0}, 1, 5}, TEntradaMagia{144, TUso{TUso::Comando, 0}, 3, 3}};
    cinto.valorDiferenciado = QStringLiteral("-1000");
    cinto.metamagia = {{144, 332, 0}};
    r.append({"maravilhoso com tudo", Preco::Escreve(cinto),
              "<BC>|<ALV>0|<BTP>26|<FOR>4|<CAR>2|<RM>13|<FORT>3|<REF>3|<VON>3|<HSM>243[Sempre Ativa][1][5]-144[Comando][3][3]-|"
              "<PRC>24[5];2[10]||<VLR>-1000|<MET>[144;332]|"});

    // Five writers share this struct and differ in their opening: the potion has none,
    // EscreveBastao closes BC with a bar, and the other three put the next item straight after it.
    // The single entry has no closing hyphen.
    Preco::TCodigoUmaMagia uma;
    uma.magia = TEntradaMagia{296, TUso::porDia(3), 5, 5};
    r.append({"bastão", Preco::EscreveBastao(uma), "<BC>|<HSM>296[3/dia][5][5]|"});
    uma.magia = TEntradaMagia{200, TUso{TUso::Uma, 0}, 1, 3};
    uma.metamagia = {{200, 332, 0}};
    r.append({"poção", Preco::EscrevePocao(uma), "<HSM>200[1][1][3]|<MET>[200;332]|"});
    uma.metamagia.clear();
    // The material stands between BC and the spell. It must go back to 0 below, as the same struct
    // feeds the later rows.
    uma.idMaterial = 2;
    r.append({"varinha de material", Preco::EscreveVarinha(uma), "<BC><CMAT>2|<HSM>200[1][1][3]|"});
    uma.idMaterial = 0;
    r.append({"varinha", Preco::EscreveVarinha(uma), "<BC><HSM>200[1][1][3]|"});
    r.append({"pergaminho", Preco::EscrevePergaminho(uma), "<BC><HSM>200[1][1][3]|"});
    r.append({"conjuração", Preco::EscreveConjuracao(uma), "<BC><HSM>200[1][1][3]|"});
    uma.magia.idMagia = 0; // a spell the rules database does not have
    r.append({"magia sem id", Preco::EscrevePocao(uma), "<HSM>[1][1][3]|"});

    Preco::TCodigoCajado cajado;
    // An empty staff writes masterwork as CA 0, like armour, but an enhancement as AC and DN, like
    // a weapon.
    r.append({"cajado obra-prima vazio", Preco::Escreve(cajado), "<BC>|<BTP>26|<CA>0||"});
    cajado.melhoria = 2;
    cajado.magias = {TEntradaMagia{296, TUso::cargas(50), 8, 8}};
    r.append({"cajado +2 com magia", Preco::Escreve(cajado), "<BC>|<BTP>26|<AC>2|<DN>2|<HSM>296[50][8][8]-|"});
    return r;
}

}

TEST(EscritaCodigo, EveryLayoutAsATable)
{
    for (const CasoEscritaCodigo &c : CasosEscritaCodigo())
        EXPECT_EQ(c.codigo, QString::fromUtf8(c.esperado)) << c.nome;
}

// A typed value can never add items: only a signed decimal is written, as a number.
TEST(EscritaCodigo, TypedValueIsWrittenAsItsNumber)
{
    // Accepted text is trimmed, loses its plus sign and gets a decimal comma. Text with anything
    // else in it is refused whole and not cut at the first odd character: "10<FOR>" writes
    // nothing, not 10. Zero writes nothing either.
    const struct {
        const char *digitado;
        const char *esperado;
    } casos[] = {
        {"-500", "|<VLR>-500"}, {" 250 ", "|<VLR>250"}, {"12.5", "|<VLR>12,5"}, {"+7,25", "|<VLR>7,25"},
        {"0|<FOR>10", ""},      {"10<FOR>", ""},        {"abc", ""},         {"", ""},
        {"0,00", ""},           {"1e9", ""},            {"--5", ""},         {"5>", ""},
    };
    for (const auto &c : casos) {
        Preco::TCodigoArma a;
        a.valorDiferenciado = QString::fromUtf8(c.digitado);
        const QString codigo = Preco::Escreve(a);
        // With nothing to write, the code still ends in two bars; a value adds its item between
        // the second bar and a closing one.
        EXPECT_EQ(codigo, QStringLiteral("<BC>|<BTP>26|<TAM>4|") + QString::fromUtf8(c.esperado) + u'|') << c.digitado;
        EXPECT_FALSE(codigo.contains(QStringLiteral("<FOR>"))) << c.digitado;
    }
    // Minus zero loses its sign, and a large number gets neither an exponent nor a thousands
    // separator.
    EXPECT_EQ(Preco::NumeroCurto(-0.0), "0");
    EXPECT_EQ(Preco::NumeroCurto(1234567.5), "1234567,5");
}

TEST(CodigoItem, ReadsValuesAndTheCharactersAfterATag)
{
    const Preco::TCodigoLido c(QStringLiteral("<BC>|<BTP>26|<TAM>4|<AC>1|<DN>10||<VLR>-500|"));
    EXPECT_EQ(c.Valor(u"<TAM>"), "4");
    // Apos takes up to the given number of characters but stops at the bar: two are asked for
    // here, and the result is "4" and not "4|".
    EXPECT_EQ(c.Apos(u"<TAM>", 2), "4");
    EXPECT_EQ(c.Apos(u"<DN>", 2), "10");
    EXPECT_EQ(c.Apos(u"<BTP>", 10), "26");
    // An empty value does not tell a bare tag from a missing one; Tem does.
    EXPECT_EQ(c.Valor(u"<BC>"), "");
    EXPECT_TRUE(c.Tem(u"<BC>"));
    EXPECT_FALSE(c.Tem(u"<CA>"));
    EXPECT_EQ(c.Valor(u"<VLR>"), "-500");
    EXPECT_EQ(c.Tags(), QStringList({"<BC>", "<BTP>", "<TAM>", "<AC>", "<DN>", "<VLR>"}));
    // The first occurrence counts; an unclosed item has no value.
    const Preco::TCodigoLido d(QStringLiteral("<CA>2|<CA>5|<RM>13"));
    EXPECT_EQ(d.Valor(u"<CA>"), "2");
    // The text ends without a bar after 13, so Valor gives nothing while Apos still returns what
    // is there.
    EXPECT_EQ(d.Valor(u"<RM>"), "");
    EXPECT_EQ(d.Apos(u"<RM>", 5), "13");
}

// Stored armour and shield codes carry the ability ids once more outside any tag.
TEST(CodigoItem, StrayAbilityIdsAreIgnored)
{
    // The stray "45-" stands between the bar of CA and the next tag, so it must neither lengthen
    // the value of CA nor show up as a tag.
    const Preco::TCodigoLido c(QStringLiteral("<BF>|<BTP>26|<TAM>4|<CA>1|45-<CHAB>45-|"));
    EXPECT_EQ(c.Valor(u"<CA>"), "1");
    EXPECT_EQ(c.Apos(u"<CA>", 2), "1");
    EXPECT_EQ(Preco::IdsLista(c.Valor(u"<CHAB>")), QList<int>({45}));
    EXPECT_EQ(c.Tags(), QStringList({"<BF>", "<BTP>", "<TAM>", "<CA>", "<CHAB>"}));
}

TEST(CodigoItem, SpellEntriesAndMetamagicGroups)
{
    // The third entry has no id but keeps its uses, and the last one breaks off inside its first
    // bracket. Both still count, which makes four.
    const QList<Preco::TEntradaLida> e =
        Preco::EntradasMagia(QStringLiteral("296[3/dia][5][8]-200[Sem Limite][7][3]-[50][1][]-608[2"));
    ASSERT_EQ(e.size(), 4);
    EXPECT_EQ(e[0].idMagia, "296");
    EXPECT_EQ(e[0].usos, "3/dia");
    EXPECT_EQ(e[0].nivel, "5");
    EXPECT_EQ(e[0].idClasse, "8");
    EXPECT_EQ(e[1].usos, "Sem Limite");
    EXPECT_EQ(e[2].idMagia, "");
    EXPECT_EQ(e[2].usos, "50");
    EXPECT_EQ(e[3].usos, "2"); // cut short: what there is
    EXPECT_EQ(e[3].nivel, "");
    // A single entry closed by "]|" reads alike.
    const QList<Preco::TEntradaLida> um = Preco::EntradasMagia(Preco::TCodigoLido(QStringLiteral("<BC>|<HSM>296[3/dia][5][5]|")).Valor(u"<HSM>"));
    ASSERT_EQ(um.size(), 1);
    EXPECT_EQ(um[0].idClasse, "5");

    // The last group is not closed and has no feats, but its spell id is still read.
    const QList<Preco::TGrupoLido> g = Preco::GruposMeta(QStringLiteral("[296;332][200;332;185][608"));
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[0].idMagia, "296");
    EXPECT_EQ(g[0].talentos, QStringList({"332"}));
    EXPECT_EQ(g[1].talentos, QStringList({"332", "185"}));
    EXPECT_EQ(g[2].idMagia, "608");
    // A part without a leading digit is dropped, "3a" counts as 3, and the 45 is left out because
    // no hyphen closes it.
    EXPECT_EQ(Preco::IdsLista(QStringLiteral("12-x-3a-45")), QList<int>({12, 3}));
}

// Every benefit string of the catalogue reads to the same tags and values as the
// program's own tag reader.
TEST(CodigoItem, CatalogueStringsReadAsTheTagReaderDoes)
{
    QTemporaryDir pasta;
    const QString copia = CopiaBancoRegras(pasta);
    if (copia.isEmpty())
        GTEST_SKIP() << "rules database not built";
    BancoMemoria banco(copia);
    Sql::Comando q = banco.Prepara(QStringLiteral("SELECT ID, BENEFICIOS FROM item WHERE BENEFICIOS LIKE '%<%'"));
    // The tags are found by this pattern and not by Tags(), so a tag the reader overlooks still
    // gets compared.
    static const QRegularExpression tag(QStringLiteral("<[^<>|]*>"));
    int lidos = 0;
    while (q.step()) {
        const QString texto = q.texto(1);
        const Preco::TCodigoLido c(texto);
        for (auto it = tag.globalMatch(texto); it.hasNext();) {
            const QString t = it.next().captured(0);
            ASSERT_EQ(c.Valor(t), Uteis::TagValue(t, texto)) << q.texto(0).toStdString() << " " << t.toStdString();
            ASSERT_TRUE(c.Tem(t));
        }
        ++lidos;
    }
    // Without this a query that returned few rows or none would pass with hardly anything
    // compared.
    EXPECT_GT(lidos, 100);
}

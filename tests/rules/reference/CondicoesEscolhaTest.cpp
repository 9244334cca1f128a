// What a picker adds to the listing: gold, proficiency, bans, sources, the level form's
// lists, the character's feats and the spell filters of the pricing form, as text and as
// the entries the text lists from the fixture.
#include "PrintQt.h"
#include "CondicoesLista.h"
#include "ListaDescricoes.h"
#include "Receptores.h"
#include "RegrasLista.h"

#include "Campanha.h"
#include "Consulta.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Descricoes;

namespace {


// Lets a test set the character's proficiencies and feats as plain comma lists, the form in which
// the picker receives them.
struct PersonagemFalso : IPersonagemLista {
    QString proficiencias, talentos;
    QString WeaponProficiencies() const override { return proficiencias; }
    QString CharacterFeats() const override { return talentos; }
};

// Each case is checked twice: the exact condition text, and the names that text lists when run on
// the fixture. The second check catches a condition that reads well but selects the wrong rows.
class CondicoesEscolha : public ::testing::Test {
protected:
    RegrasLista regras;
    void SetUp() override
    {
        // Bans and sources live in this global, so a value left by another test would add
        // conditions to the expected texts.
        Campanha() = TCampanha{};
        // Each added row stands for one rule: item 17 has ARTEFATO in its description, item 18 has
        // '*' in its name, and the spells differ in filter, casting time, AEA_NIV and circle so
        // that each can fall out of a picker for its own reason.
        regras.Exec(R"(
update item set VALOR = 15, MUNDANO = 1 where ID = 10;
update item set VALOR = 20, MUNDANO = 1 where ID = 11;
update item set VALOR = 1, MUNDANO = 1 where ID = 13;
update item set VALOR = 150, CLASSE = 'Exótica', TAMANHO = 'Médio' where ID = 14;
update item set VALOR = 2000 where ID = 15;
insert into item (ID, ITEM, BUSCA, CLASSIFICACAO, CLASSE, TAMANHO, X, ID_FON, DESCRICAO, MAGICO, VALOR) values
  (17, 'Cetro do Rei', 'cetro do rei', 'Anel', null, 'Médio', 1, 2, 'Um ARTEFATO antigo.', 1, 900000),
  (18, 'Manto *', 'manto', 'Anel', null, 'Médio', 1, 2, 'Molde.', 0, 5);
insert into magias (ID, MAGIA, BUSCA, FILTRO, ID_ESC, ALCANCE, FORMULACAO, AEA_NIV, ID_FON, RESUMO) values
  (40, 'Curar Ferimentos', 'curar ferimentos', 'Cura', 1, 'Toque', '1 Ação padrão', null, 1, 'Cura'),
  (41, 'Infligir Ferimentos', 'infligir ferimentos', null, 1, 'Toque', '1 Ação padrão', null, 1, 'Dano'),
  (42, 'Bênção', 'bencao', 'Buff', 1, 'Médio', '1 Rodada', null, 1, 'Moral'),
  (43, 'Lentidão', 'lentidao', 'Debuff', 1, 'Curto', '1 Ação padrão', '3', 1, 'Lento'),
  (44, 'Maldição', 'maldicao', 'Debuff', 1, 'Toque', '1 minuto', null, 1, 'Mal'),
  (45, 'Relâmpago', 'relampago', 'Debuff', 5, 'Longo', '1 Ação padrão', null, 1, 'Raio');
insert into magias_cla (ID, ID_MAG, ID_CLA, NIVEL) values
  (10, 40, 2, 1), (11, 41, 2, 1), (12, 42, 2, 1), (13, 43, 2, 3), (14, 44, 2, 2), (15, 45, 2, 4);
)");
    }
    void TearDown() override
    {
        Campanha() = TCampanha{};
        // The character registered by a test is a local variable of that test, so the pointer must
        // not stay registered for the next one.
        DefinirPersonagemLista(nullptr);
    }

    // Runs the query's own table, columns and condition and returns the names in listing order.
    static QStringList nomes(const TConsultaLista &c)
    {
        QList<QStringList> linhas;
        // The conditions start with " and ", so they need a term in front of them. This one also
        // leaves out rows without a source.
        for (const TLinhaResultado &l : LeLinhas(Uteis::ListRows(c.banco, c.tabela, c.colunas,
                                                                 QStringLiteral("coalesce(ID_FON,0) > 0") + c.condicao)))
            linhas << QStringList{l.id, l.nome};
        // Sorted here by the production code's own name order, not by the database, so the
        // expected lists must follow that order too.
        OrdenaNome(linhas);
        QStringList r;
        for (const QStringList &l : linhas)
            r << l[1];
        return r;
    }
};

}

TEST(CondicoesEscolhaTexto, ProficiencyIsOneGroupOfClassesAndWholeIds)
{
    // Codes are trimmed and read without regard to case. A piece that is neither a known code nor
    // a whole number is dropped: of "COM,1) or (1=1,x" only COM remains. Classes and ids are
    // joined by "or" inside one pair of parentheses, since a bare "or" would undo the conditions
    // around it. When nothing usable remains the result is empty, which means no restriction.
    const struct {
        const char *lista;
        const char *condicao;
    } casos[] = {
        {"SIM,COM,12,15", " and (CLASSE = 'Simples' or CLASSE = 'Comum' or ID in (12,15))"},
        {" sim , Exo ", " and (CLASSE = 'Simples' or CLASSE = 'Exótica' )"},
        {"COM", " and (CLASSE = 'Comum' )"},
        {"12, 15", " and ID in (12,15)"},
        {"COM,1) or (1=1,x", " and (CLASSE = 'Comum' )"},
        {"espada", ""},
        {"", ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.lista);
        EXPECT_EQ(CondicaoProficiencia(QString::fromUtf8(c.lista)), QString::fromUtf8(c.condicao));
    }
}

TEST(CondicoesEscolhaTexto, GoldReadAsANumberOrNoLimit)
{
    // The dot is a thousands separator and the comma the decimal mark, so "1.234,50" becomes
    // 1234.50. Text that is not a number gives the high limit 999999.00, while "0" is a number and
    // stays a limit of 0.00.
    const struct {
        const char *ouro;
        const char *condicao;
    } casos[] = {
        {"1234,50", " and Valor < 1234.50"},
        {"1.234,50", " and Valor < 1234.50"},
        {"0", " and Valor < 0.00"},
        {"abc", " and Valor < 999999.00"},
        {"", " and Valor < 999999.00"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.ouro);
        EXPECT_EQ(CondicaoOuro(QString::fromUtf8(c.ouro)), QString::fromUtf8(c.condicao));
    }
}

TEST_F(CondicoesEscolha, ItemsPickerMundaneRuleBySources)
{
    // With mundane items on, a source list widens into three alternatives: the allowed books,
    // MUNDANO = 1, or the alchemical class. Corda de Seda is in book 2 and still passes with only
    // book 1 allowed, because it is marked mundane. An empty source list means every source, so
    // then no condition is added at all.
    const struct {
        const char *nome;
        bool mundanos;
        const char *fontes;
        const char *fonteSql;
        QStringList listados;
    } casos[] = {
        // An alchemical item is marked MUNDANO 0 for the alchemist's shop, and passes as mundane.
        {"mundane on, book 1", true, "1",
         " and ((ID_FON in (1)) or (MUNDANO = 1) or (CLASSIFICACAO = 'Alquímico'))",
         {"Cota de Malha", "Espada Longa", "Machado Grande", "Corda de Seda", "Fogo Alquímico"}},
        // Every source allowed: the magic ones too, not only the mundane ones.
        {"mundane on, every source", true, "", "",
         {"Anel de Proteção", "Cetro do Rei", "Corda de Seda", "Cota de Malha", "Espada Longa", "Fogo Alquímico",
          "Garra", "Machado Grande", "Manto *"}},
        {"mundane off, book 2", false, "2", " and ID_FON in (2)", {"Cetro do Rei", "Corda de Seda", "Manto *"}},
        {"mundane off, every source", false, "", "",
         {"Anel de Proteção", "Cetro do Rei", "Corda de Seda", "Cota de Malha", "Espada Longa", "Fogo Alquímico",
          "Garra", "Machado Grande", "Manto *"}},
    };
    // Source 3 and MUNDANO 0 rule this row out by the first two alternatives, so only its class
    // can bring it into the first case.
    regras.Exec("insert into item (ID, ITEM, BUSCA, CLASSIFICACAO, TAMANHO, X, ID_FON, MUNDANO, VALOR) values "
                "(19, 'Fogo Alquímico', 'fogo alquimico', 'Alquímico', 'Médio', 1, 3, 0, 20);");
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TContextoLista ctx;
        ctx.mundanos = c.mundanos;
        ctx.fontes = QString::fromUtf8(c.fontes);
        TEscolhaLista esc;
        esc.pickKind = "Itens";
        esc.pickTargetForm = "FrmCampanha";
        const TConsultaLista q = ConsultaDoTipo(Itens, TPainelLista{}, ctx, esc);
        // X = 1 closes the condition in every case, after the source part.
        EXPECT_EQ(q.condicao, QString::fromUtf8(c.fonteSql) + " and X = 1");
        QStringList esperados = c.listados;
        // Compared without accents because QString's own order puts accented letters after all the
        // plain ones, which is not the order of the listing.
        std::sort(esperados.begin(), esperados.end(), [](const QString &a, const QString &b) {
            return Uteis::StripAccents(a) < Uteis::StripAccents(b);
        });
        EXPECT_EQ(nomes(q), esperados);
    }
}

TEST_F(CondicoesEscolha, ItemsPickerGoldCustomArtefactsAndFilter)
{
    // The filter that the requesting form sends along; all the cases below start from it.
    TFiltroItem anel;
    anel.E(TComparacao::Texto("CLASSIFICACAO", TComparacao::Igual, "Anel"));
    // The target form decides which boxes count. Artefacts are hidden only when FrmItens is
    // buying, and the gold limit applies only to FrmItens. The '*' condition keeps customisable
    // items such as "Manto *". The Coalesce in the artefact condition matters: without it a null
    // description would make the "not ... Like" null and the item would vanish from the list.
    const struct {
        const char *nome;
        const char *alvo;
        bool comprando, pre, custom;
        TEscolha classe;
        const char *condicao;
        QStringList listados;
    } casos[] = {
        {"buying for the items form: no artefacts", "FrmItens", true, false, false, {},
         " and CLASSIFICACAO = 'Anel' and not Coalesce(DESCRICAO,'') Like '%ARTEFATO%'  and X = 1",
         {"Anel de Proteção", "Manto *"}},
        {"the items form not buying", "FrmItens", false, false, false, {}, " and CLASSIFICACAO = 'Anel' and X = 1",
         {"Anel de Proteção", "Cetro do Rei", "Manto *"}},
        {"the campaign while its form buys nothing", "FrmCampanha", true, false, false, {},
         " and CLASSIFICACAO = 'Anel' and X = 1", {"Anel de Proteção", "Cetro do Rei", "Manto *"}},
        {"what I can pay", "FrmItens", false, true, false, {},
         " and CLASSIFICACAO = 'Anel' and Valor < 1234.50 and X = 1", {"Manto *"}},
        {"gold counts only for the items form", "FrmXP_PO", false, true, false, {},
         " and CLASSIFICACAO = 'Anel' and X = 1", {"Anel de Proteção", "Cetro do Rei", "Manto *"}},
        {"customisable", "FrmCampanha", false, false, true, {},
         " and CLASSIFICACAO = 'Anel' and Item like '%*%' and X = 1", {"Manto *"}},
        {"a chosen class replaces the filter", "FrmCampanha", false, false, false, TEscolha::De(0, "Todas"),
         " and X = 1",
         {"Anel de Proteção", "Cetro do Rei", "Corda de Seda", "Cota de Malha", "Espada Longa", "Garra",
          "Machado Grande", "Manto *"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TPainelLista p;
        // An unset choice leaves the form's filter in force, while "Todas" at index 0 is a choice
        // and replaces it, so everything is listed.
        p.CmbItemCla = c.classe;
        TEscolhaLista esc;
        esc.pickKind = "Itens";
        esc.pickTargetForm = c.alvo;
        esc.comprando = c.comprando;
        esc.ChkPre = c.pre;
        esc.ChkCustom = c.custom;
        // Set in every case, so that a gold limit appears only where the box and the target call
        // for it. With 1234.50, "Manto *" at 5 stays and "Cetro do Rei" at 900000 goes.
        esc.ouro = "1234,50";
        esc.pickItemFilter = anel.Sql();
        const TConsultaLista q = ConsultaDoTipo(Itens, p, TContextoLista{}, esc);
        EXPECT_EQ(q.condicao, QString::fromUtf8(c.condicao));
        QStringList esperados = c.listados;
        std::sort(esperados.begin(), esperados.end(), [](const QString &a, const QString &b) {
            return Uteis::StripAccents(a) < Uteis::StripAccents(b);
        });
        EXPECT_EQ(nomes(q), esperados);
    }
    // Browsing adds none of it.
    EXPECT_EQ(ConsultaDoTipo(Itens, TPainelLista{}, TContextoLista{}).condicao, " and X = 1");
}

TEST_F(CondicoesEscolha, WeaponsPickerProficiencyBansAndSources)
{
    // The part every weapons listing has, with or without a picker; the picker's own conditions
    // come after it.
    const QString fixo = " and coalesce(TAMANHO,'Natural') <> 'Natural' and X = 1 and CLASSIFICACAO = 'Arma'";
    // Only the whole numbers of a ban list are kept, so the piece after the comma is dropped and
    // does not reach the SQL.
    Campanha().vBanARM = "11,1) or (1=1";
    Campanha().vFontes = "1";
    // Taken after the campaign is filled in, since the context is built from its values at this
    // call.
    const TContextoLista ctx = TContextoLista::DaCampanha();
    EXPECT_EQ(ctx.banArm, "11");

    TEscolhaLista esc;
    esc.pickKind = "Armas";
    esc.pickTargetForm = "FrmItens";
    esc.ChkUsar = true;
    // The armour of id 14 is no weapon, whatever a proficiency names: the weapons list keeps to weapons.
    esc.proficiencias = "SIM,10,14";
    TConsultaLista q = ConsultaDoTipo(Armas, TPainelLista{}, ctx, esc);
    // The ids of the proficiency list are alternatives to the class inside one group, while bans
    // and sources narrow the result further. Id 14 is named in the group but falls to
    // CLASSIFICACAO = 'Arma' in the fixed part.
    EXPECT_EQ(q.condicao, fixo + " and (CLASSE = 'Simples' or ID in (10,14)) and not ID in (11) and ID_FON in (1)");
    EXPECT_EQ(nomes(q), QStringList({"Espada Longa"})); // by its id only

    esc.proficiencias = "COM";
    esc.ChkPre = true;
    esc.ouro = "18";
    q = ConsultaDoTipo(Armas, TPainelLista{}, ctx, esc);
    // The gold limit is written before the proficiency group. Id 10 costs 15 and passes the limit
    // of 18; id 11 costs 20 and is banned as well.
    EXPECT_EQ(q.condicao, fixo + " and Valor < 18.00 and (CLASSE = 'Comum' ) and not ID in (11) and ID_FON in (1)");
    EXPECT_EQ(nomes(q), QStringList({"Espada Longa"}));

    // Without proficiencies "that I can use" restricts nothing; the ban list is a "Arma" ban kind's, not a picker's.
    esc = TEscolhaLista{};
    esc.pickKind = "Arma";
    esc.ChkUsar = true;
    // The context still holds the ban and the source list from above, yet neither is added for
    // this kind: the singular "Arma" is not the picker kind "Armas".
    EXPECT_EQ(ConsultaDoTipo(Armas, TPainelLista{}, ctx, esc).condicao, fixo);
}

TEST_F(CondicoesEscolha, FeatsByLevelFilterBansAndOwnFeats)
{
    // The same malformed list as for the weapons: only 21 is kept.
    Campanha().vBanTAL = "21,1) or (1=1";
    const TContextoLista ctx = TContextoLista::DaCampanha();
    const QString fixo = " and TIPO <> 'Classe'";
    // The level form's filter takes the place of the bans only when the first box is ticked and
    // the filter is not empty. So it can list feat 21, Esquiva, although that feat is banned. The
    // second box adds the character's own feats as a further exclusion: with 21 banned and 22
    // already known, nothing is left. From "22,x" only 22 is used.
    const struct {
        const char *nome;
        bool pre, usar;
        const char *filtro, *meus;
        const char *condicao;
        QStringList listados;
    } casos[] = {
        {"bans by whole numbers", false, false, "", "", " and not ID in (21)", {"Ataque Poderoso"}},
        {"the level form's filter replaces the bans", true, false, " and ID in (21)", "", " and ID in (21)",
         {"Esquiva"}},
        {"meets the requirements without a filter: the bans", true, false, "", "", " and not ID in (21)",
         {"Ataque Poderoso"}},
        {"that I do not have", false, true, "", "22,x", " and not ID in (21) and not ID in (22)", {}},
        {"that I do not have, knowing none", false, true, "", "", " and not ID in (21)", {"Ataque Poderoso"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.nome);
        TEscolhaLista esc;
        // The plural kind is the feat picker; the target is the level form, whose filter is under
        // test.
        esc.pickKind = "Talentos";
        esc.pickTargetForm = "FrmNiveis";
        esc.ChkPre = c.pre;
        esc.ChkUsar = c.usar;
        esc.condicaoTalentos = c.filtro;
        esc.talentos = c.meus;
        const TConsultaLista q = ConsultaDoTipo(Talentos, TPainelLista{}, ctx, esc);
        EXPECT_EQ(q.condicao, fixo + QString::fromUtf8(c.condicao));
        EXPECT_EQ(nomes(q), c.listados);
    }
}

// EscolhaDoPedido turns a request, three boxes and the index of the class chosen in the panel (-1
// for none) into the picker's state. It also writes back to the request: it keeps the computed
// classes there and can drop the item filter.
TEST_F(CondicoesEscolha, RequestGivesThePickerStateAndComputesClasses)
{
    PersonagemFalso pers;
    pers.proficiencias = "SIM";
    pers.talentos = "21";
    // Proficiencies and feats are read from this registered character and not from the request.
    DefinirPersonagemLista(&pers);
    QObject dono;
    test::ReceptorNiveis niveis;
    test::ReceptorItens itens;
    // Gold and the buying flag come from the receiver of the items form, through destino.itens.
    itens.ouro = "10,00";
    itens.comprando = true;

    TPedidoEscolha classes;
    classes.PickKind = "Classes";
    classes.destino.nome = "FrmNiveis";
    classes.destino.dono = &dono;
    classes.destino.niveis = &niveis;
    // With the first box off, no classes are computed and the level form is told nothing.
    TEscolhaLista e = EscolhaDoPedido(classes, false, false, false, -1);
    EXPECT_EQ(e.classes, "");
    EXPECT_TRUE(niveis.chamadas.isEmpty());
    // Computed once with the box ticked (the class with prerequisites does not qualify yet), kept and handed over.
    e = EscolhaDoPedido(classes, true, false, false, -1);
    EXPECT_EQ(e.classes, "1,2,4");
    // The result is kept in the request, which is what lets the next call skip the computation.
    EXPECT_EQ(classes.LevelClassList, QList<qint64>({1, 2, 4}));
    EXPECT_EQ(niveis.chamadas, QStringList({"Classes 1,2,4"}));
    EscolhaDoPedido(classes, true, false, false, -1);
    // Still one message after the second call: the kept list was used and not handed over again.
    EXPECT_EQ(niveis.chamadas.size(), 1);
    // Class 2 is now banned, but the computed list takes the place of the ban, so 2 is still in
    // the condition.
    Campanha().vBanCLA = "2";
    const TConsultaLista q = ConsultaDoTipo(Classes, TPainelLista{}, TContextoLista::DaCampanha(), e);
    EXPECT_EQ(q.condicao, " and TIPO <> 'Raça' and ID in (1,2,4)");
    // Three ids give two names, since the TIPO and source conditions still apply to the computed
    // list.
    EXPECT_EQ(nomes(q), QStringList({"Bárbaro", "Mago"}));
    // With the box off the state still holds the class list, but the listing ignores it and goes
    // back to the bans.
    e.ChkPre = false;
    EXPECT_EQ(ConsultaDoTipo(Classes, TPainelLista{}, TContextoLista::DaCampanha(), e).condicao,
              " and TIPO <> 'Raça' and not ID in (2)");

    TPedidoEscolha armas;
    armas.PickKind = "Itens";
    armas.PickItemFilter.E(TComparacao::Texto("CLASSIFICACAO", TComparacao::Igual, "Munição"));
    armas.destino.nome = "FrmItens";
    armas.destino.dono = &dono;
    armas.destino.itens = &itens;
    // All three boxes are ticked and no class is chosen, so every value the state can take from
    // the receiver and the character is filled in.
    e = EscolhaDoPedido(armas, true, true, true, -1);
    EXPECT_EQ(e.ouro, "10,00");
    EXPECT_TRUE(e.comprando);
    EXPECT_EQ(e.proficiencias, "SIM");
    EXPECT_EQ(e.talentos, "21");
    EXPECT_EQ(e.pickItemFilter, " and CLASSIFICACAO = 'Munição'");
    // A class chosen in the panel drops the filter until the picker closes.
    e = EscolhaDoPedido(armas, false, false, false, 0);
    EXPECT_EQ(e.pickItemFilter, "");
    // The filter is cleared in the request itself and not only in the returned state, so a later
    // call with no class chosen does not bring it back. Index 0 is enough for this.
    EXPECT_TRUE(armas.PickItemFilter.Vazio());

    TPedidoEscolha talentos;
    talentos.PickKind = "Talentos";
    // Set but empty: the level allows no feat, so the listing must be empty and not unrestricted.
    talentos.LevelFeatFilter = QList<qint64>{};
    EXPECT_EQ(EscolhaDoPedido(talentos, true, false, false, -1).condicaoTalentos, " and 0 = 1");
    // A request without a kind is plain browsing; ticking every box and choosing a class do not
    // turn it into a pick.
    TPedidoEscolha navegando;
    EXPECT_EQ(EscolhaDoPedido(navegando, true, true, true, 0).pickKind, "");
}

TEST_F(CondicoesEscolha, PotionAndWandSpellFilters)
{
    // Every spell listing ends with this, after the conditions of the kind. The coalesce keeps
    // spells whose FILTRO is null, as "<>" on null would drop them.
    const QString depois = " and coalesce(FILTRO,'') <> 'Manobra' and coalesce(FILTRO,'') <> 'Psiônico' ";
    // Each list is wider than the one before. Potions lose Lentidão for its AEA_NIV of 3, Maldição
    // for its casting time of 1 minute, and Relâmpago for its circle of 4. Infligir Ferimentos has
    // a null FILTRO and gets in by its name alone. Wands take those three back, and weapons add
    // Desejo Restrito.
    const struct {
        const char *tipo;
        QStringList listados;
    } casos[] = {
        // Circles below 4, not personal, an effect family or "Infligir", no per-level area, an action or a round.
        {"Magia para Poções", {"Bênção", "Curar Ferimentos", "Infligir Ferimentos"}},
        {"Magia para Varinhas",
         {"Bênção", "Bola de Fogo", "Curar Ferimentos", "Escudo Arcano", "Infligir Ferimentos", "Lentidão",
          "Maldição", "Relâmpago"}},
        {"Magia para Armas",
         {"Bênção", "Bola de Fogo", "Curar Ferimentos", "Desejo Restrito", "Escudo Arcano", "Infligir Ferimentos",
          "Lentidão", "Maldição", "Relâmpago"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipo);
        TEscolhaLista esc;
        esc.pickKind = QString::fromUtf8(c.tipo);
        const TConsultaLista q = ConsultaDoTipo(Magias, TPainelLista{}, TContextoLista{}, esc);
        EXPECT_TRUE(q.condicao.endsWith(depois));
        EXPECT_EQ(nomes(q), c.listados);
    }
    TEscolhaLista pocao;
    pocao.pickKind = "Magia para Poções";
    // The circle limit is written as a list of spell ids: 43 at circle 3 is in it and 45 at circle
    // 4 is not. The effect families and the casting times each need their own parentheses, as
    // their "or" would otherwise bypass the other conditions.
    EXPECT_EQ(ConsultaDoTipo(Magias, TPainelLista{}, TContextoLista{}, pocao).condicao,
              " and ID_ESC < 11 and ALCANCE <> 'Pessoal' and ID in (30,31,40,41,42,43,44) and (FILTRO = 'Buff' or "
              "FILTRO = 'Cura' or FILTRO = 'Debuff' or MAGIA LIKE 'Infligir%') and coalesce(AEA_NIV,0) = 0 and "
              "(FORMULACAO like '%Ação%' or FORMULACAO like '%Rod%')" +
                  depois);
}

// The action list as data: its statements and bound values, the items of each category
// over a scratch rules database, the switchable benefits with their ids and suffixes,
// and the pollers and the duration cache put back on every way out.
#include "BancoMemoria.h"
#include "PrintQt.h"
#include "RepositorioMemoria.h"

#include "IniStore.h"
#include "ListaAcoes.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Trace.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Text is quoted and integers are not, so an id bound as text would show as '7' instead of 7 and
// fail the comparison.
QString Valores(const Acoes::TConsultaLista &c)
{
    QStringList r;
    for (const auto &v : c.valores)
        r << (std::holds_alternative<qint64>(v) ? QString::number(std::get<qint64>(v))
                                                : QLatin1Char('\'') + std::get<QString>(v) + QLatin1Char('\''));
    return r.join(QLatin1Char(','));
}

// One item as "tag|id|first line|second line|condition|style|height@top".
QString Linha(const Acoes::TItemLista &i)
{
    // Each arg() call fills the lowest markers still free, so the calls must follow the order of
    // the format. The five texts go in one call, which keeps a "%" inside one text from being
    // taken as a marker for the next.
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7@%8")
        .arg(i.tag)
        .arg(i.tagString, i.nome, i.linha2, i.condicao, i.estilo)
        .arg(i.altura)
        .arg(i.topo);
}

QStringList Linhas(const Acoes::TModeloLista &m)
{
    QStringList r;
    for (const Acoes::TItemLista &i : m.itens)
        r << Linha(i);
    return r;
}

// Enough for tests about which items are listed and in which order; Linhas is for those where
// text, style and position count too.
QStringList Ids(const Acoes::TModeloLista &m)
{
    QStringList r;
    for (const Acoes::TItemLista &i : m.itens)
        r << i.tagString;
    return r;
}

// rodada is the round the effect began and rods the round it ends. The defaults 2 and 5 therefore
// leave 3 rounds.
TLinhaAtivo Ativo(qint64 id, const QString &idAcao, const QString &acao, const QString &org, int rodada = 2,
                  int rods = 5)
{
    TLinhaAtivo l;
    l.id = id;
    l.tipo = QStringLiteral("PDJ_7");
    l.idAcao = idAcao;
    l.acao = acao;
    l.org = org;
    l.rodada = QString::number(rodada);
    l.rods = QString::number(rods);
    return l;
}

// Keeps the poller intervals in the order they were set, so a test can see both the slowing down
// and the restoring.
struct TRetornosFalsos : Acoes::IRetornosCanal {
    QList<int> intervalos;
    void Intervalo(int ms) override { intervalos << ms; }
};

// Holds everything Monta reads: a scratch rules database, active rows, favourites, benefit entries
// and the request. GoogleTest builds a new fixture for each test, so these start out empty; the
// session and the error buffer are global and are reset in SetUp.
class ListaAcoes : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    QList<TLinhaAtivo> ativos;
    IniStore favoritos;
    QVector<QStringList> beneficios;
    Acoes::TPedidoLista pedido;

    void SetUp() override
    {
        // The application's own schema is loaded from the source tree, so a change to the acoes
        // table reaches these tests.
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        // A fatal failure in SetUp keeps the test body from running against a database without
        // tables.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // RAIZ tells the rows apart: 1 is a category, 2 a sub-group heading, 0 an action, and
        // ID_ACAO_RAIZ names the parent. Several rows are pairs for the search test: 60 and 61
        // differ in "100%" against "1000", 62 and 63 in "_" against "X". Row 150's name is longer
        // than 50 characters, and row 131 alone comes from source 2.
        ASSERT_TRUE(banco->ExecDD(QStringLiteral(R"(
insert into acoes (ID,ACAO,RAIZ,ID_ACAO_RAIZ,TEMPO,OPORTUNIDADE,DESCRICAO,ID_FON) values
 (1,'Ação',1,NULL,NULL,NULL,'',1), (2,'Combate',1,NULL,NULL,NULL,'',1), (7,'Condição',1,NULL,NULL,NULL,'',1),
 (20,'Agarrado e Imobilizado',2,7,NULL,NULL,'',1), (21,'Sem Ações',2,7,NULL,NULL,'',1),
 (130,'Atordoado',0,7,'Nenhuma','0','Não age.',1),
 (131,'Cego',0,7,'Nenhuma','1','Não enxerga.',2),
 (149,'Agarrado',0,20,'Nenhuma','0','Preso.',1),
 (150,'Um nome de condição comprido demais para caber na linha 123',0,7,'Padrão','0','',1),
 (60,'Ganho de 100% na Busca',0,1,'Livre','0','',1),
 (61,'Ganho de 1000 na Busca',0,1,'Livre','0','',1),
 (62,'Golpe_Duplo',0,2,'Padrão','0','',1),
 (63,'GolpeXDuplo',0,2,'Padrão','0','',1),
 (64,'Olho d''Água',0,1,'Livre','0','',1),
 (65,'Fintar',0,2,'Padrão','1','Engana com uma finta d''Água.',1);
)")));
        pedido.tema = 2;
        // Session and error buffer outlive a test; a round or an error text left by an earlier one
        // would change the results here.
        Sessao() = TSessao{};
        Uteis::ErrorBuffer().clear();
    }

    // Builds one category from the fixture's current state, so a test may change pedido, ativos or
    // favoritos and call it again.
    Acoes::TModeloLista Lista(const QString &raiz)
    {
        pedido.raiz = raiz;
        Acoes::TFontesLista f;
        // Only addresses are handed over, so the lists must live until Monta returns; as members
        // of the fixture they do.
        f.ativos = &ativos;
        f.favoritos = &favoritos;
        f.beneficios = &beneficios;
        // Tags pass through unchanged, so the expected names can be written as they are stored.
        f.mudaTag = [](const QString &t) { return t; };
        // Stands in for the duration cache: the first row matching either the id or the origin
        // answers, with the end round less the start round. An empty answer means the item is not
        // on.
        f.rods = [this](const QString &id, const QString &org) {
            for (const TLinhaAtivo &l : ativos)
                if (l.idAcao == id || l.org == org)
                    return QString::number(l.rods.toInt() - l.rodada.toInt()) + " Rodadas";
            return QString();
        };
        return Acoes::Monta(pedido, f);
    }

    // Reading a sub-group heading fails (SQLite refuses abs() of the smallest integer):
    // the category's own actions are read before it.
    void QuebraGrupos()
    {
        // The table is replaced by a view of the same name, so the code under test needs no
        // change. Only rows with RAIZ 2 reach abs(), which raises an overflow error there; plain
        // actions still read normally. ASSERT_TRUE leaves just this helper, not the test that
        // called it.
        ASSERT_TRUE(banco->ExecDD("alter table acoes rename to acoes_ok;"
                                  "create view acoes as select ID, case when RAIZ = 2 then "
                                  "abs(-9223372036854775807 - 1) else ACAO end as ACAO, RAIZ, ID_ACAO_RAIZ, TEMPO, "
                                  "OPORTUNIDADE, DESCRICAO, ID_FON from acoes_ok;"));
    }

    // An activatable-benefit entry: root action id, name, benefit text, time, opportunity, origin.
    void Entrada(const QString &raiz, const QString &nome, const QString &beneficio, const QString &org,
                 const QString &tempo = "Livre", const QString &oportunidade = "0")
    {
        // The order of the calls matters: an entry's id is its position in this list plus an
        // offset taken from its origin. The third call with an ITM_ origin gives 8000 + 2 = 8002.
        beneficios << QStringList{raiz, nome, beneficio, "", tempo, oportunidade, "0", org};
    }
};

TEST(OrdenaFav, MostUsedFirstWholeNumbersOnly)
{
    // In the first case "x" and "0" are dropped, 7 with five uses ranks before 12 with one, and
    // everything else gets rank 3. Equal counts keep the order of the list, and an id without a
    // count ranks as 0. A list with no usable number leaves just the ELSE branch, while an empty
    // list gives no clause at all.
    const struct {
        const char *favoritos;
        QMap<QString, int> contagens;
        const char *clausula;
    } casos[] = {
        {"12,x,7,0", {{"12", 1}, {"7", 5}}, " WHEN 7 THEN 1 WHEN 12 THEN 2 ELSE 3 END;"},
        {"3,4,5", {{"3", 2}, {"4", 2}, {"5", 2}}, " WHEN 3 THEN 1 WHEN 4 THEN 2 WHEN 5 THEN 3 ELSE 4 END;"},
        {"9,8", {{"8", 1}}, " WHEN 8 THEN 1 WHEN 9 THEN 2 ELSE 3 END;"},
        {"1) or (1=1,-4", {}, " ELSE 1 END;"},
        {"", {{"7", 5}}, ""},
    };
    for (const auto &c : casos) {
        const QString r = Acoes::OrdenaFav(QString::fromUtf8(c.favoritos), [&c](const QString &id) { return c.contagens.value(id); });
        EXPECT_EQ(r, QString::fromUtf8(c.clausula)) << c.favoritos;
    }
    // The overload on the store takes both parts from the FavACA section: the list under
    // "Favoritos" and each count under the id itself. It must give the same clause as the first
    // case above.
    IniStore s;
    s.grava("FavACA", "Favoritos", "12,x,7,0");
    s.grava("FavACA", "12", "1");
    s.grava("FavACA", "7", "5");
    EXPECT_EQ(Acoes::OrdenaFav(s), " WHEN 7 THEN 1 WHEN 12 THEN 2 ELSE 3 END;");
}

TEST(CondicaoEntrada, AfterTheFirstBcUpToTheNextBar)
{
    EXPECT_EQ(Acoes::Condicao("<BC>Em Fúria|<FOR>4|"), QString::fromUtf8("Em Fúria"));
    // Only the first <BC> counts, even when it is not the first statement.
    EXPECT_EQ(Acoes::Condicao("<FOR>2|<BC>Montado|<BC>Outra|"), "Montado");
    // Without a closing bar there is no condition, so the text after <BC> is not taken.
    EXPECT_EQ(Acoes::Condicao("<BC>sem barra"), "");
    EXPECT_EQ(Acoes::Condicao("<FOR>2|"), "");
}

TEST_F(ListaAcoes, EachCategorysStatementBindsEveryValue)
{
    // Only the first two rows may become action ids: 50 is a grant whose text lives in its own
    // row, and 1003 comes from a feat. The ids are expected as 12,130, not in the order of the
    // rows.
    ativos = {Ativo(1, "130", "Atordoado", "AÇA_130"), Ativo(2, "12", "Ganho", "AÇA_12"),
              Ativo(3, "50", "Bênção", "AÇA_50"), Ativo(4, "1003", "Fúria", "TAL_5")};
    favoritos.grava("FavACA", "Favoritos", "12,x,7,0");
    // Id 7 has uses and 12 has none, so the order clause puts 7 first while the bound ids stay in
    // list order, 12,7.
    favoritos.grava("FavACA", "7", "5");
    const QString base = "Select ID,ACAO,RAIZ,ID_ACAO_RAIZ,TEMPO,OPORTUNIDADE From acoes Where ";
    // This prefix keeps headings, whose RAIZ is not 0, and the low ids of the categories out of
    // every list but the active one.
    const QString cat = base + "ID > 11 and coalesce(RAIZ,0) = 0";
    // The source text " 1, 2,x;3" keeps 1 and 2 and drops "x;3". A filter with no valid number
    // becomes "in (NULL)", which matches nothing, so a broken setting cannot widen the list. The
    // active list ignores the sources. In a search, "%" and "_" are escaped, while the quote needs
    // no treatment because the text is bound.
    const struct {
        const char *raiz, *fontes, *busca;
        QString sql;
        const char *valores;
    } casos[] = {
        {"0", "", "", base + "ID in (?,?) order by ACAO", "12,130"},
        {"0", "1,2", "", base + "ID in (?,?) order by ACAO", "12,130"},
        {"7", "", "", cat + " and ID_ACAO_RAIZ = ? order by ACAO", "7"},
        {"7", " 1, 2,x;3", "", cat + " and ID_FON in (?,?) and ID_ACAO_RAIZ = ? order by ACAO", "1,2,7"},
        {"7", "x", "", cat + " and ID_FON in (NULL) and ID_ACAO_RAIZ = ? order by ACAO", "7"},
        {"97", "", "", cat + " and ID_ACAO_RAIZ = ? order by ACAO", "97"},
        {"90", "", "1'0%_", cat + " and (ACAO Like ? ESCAPE '\\' or DESCRICAO Like ? ESCAPE '\\') order by ACAO",
         "'%1'0\\%\\_%','%1'0\\%\\_%'"},
        {"90", "4", "", cat + " and ID_FON in (?) and (ACAO Like ? ESCAPE '\\' or DESCRICAO Like ? ESCAPE '\\') order by ACAO",
         "4,'%%','%%'"},
        {"99", "", "", cat + " and ID in (?,?) ORDER BY CASE ID WHEN 7 THEN 1 WHEN 12 THEN 2 ELSE 3 END;", "12,7"},
        {"99", "1", "", cat + " and ID_FON in (?) and ID in (?,?) ORDER BY CASE ID WHEN 7 THEN 1 WHEN 12 THEN 2 ELSE 3 END;",
         "1,12,7"},
    };
    for (const auto &c : casos) {
        pedido.raiz = c.raiz;
        pedido.fontes = c.fontes;
        pedido.busca = QString::fromUtf8(c.busca);
        // Only the statement is built here and nothing runs, so ids absent from the scratch
        // database do no harm.
        const Acoes::TConsultaLista q = Acoes::ConsultaPrincipal(pedido, ativos, favoritos);
        EXPECT_EQ(q.sql, c.sql) << c.raiz << " / " << c.fontes;
        EXPECT_EQ(Valores(q), QString::fromUtf8(c.valores)) << c.raiz << " / " << c.fontes;
    }
    IniStore vazio;
    pedido.raiz = "99";
    // The last case left "1" as the source filter, which would add a condition to the statement.
    pedido.fontes.clear();
    // No favourites must list no actions, so the id list becomes NULL and the order clause is
    // dropped.
    EXPECT_EQ(Acoes::ConsultaPrincipal(pedido, ativos, vazio).sql, cat + " and ID in (NULL)");
}

TEST_F(ListaAcoes, ACategoryListsItsActionsThenItsSubGroupsWithTheirActionsAndEntries)
{
    // Began in round 2 and ends in 5, so the first item shows 3 rounds left and takes the active
    // style.
    ativos = {Ativo(1, "130", "Atordoado", "AÇA_130", 2, 5)};
    Entrada("20", "Agarrão Firme", "<BC>Agarrando|<AC>2|", "TAL_9");
    Entrada("21", "Couro Grosso", "<CA>1|", "CAR_3");
    Entrada("7", "Pele de Pedra", "<RD>5|", "ITM_4", "Padrão", "1");
    // The first number is the kind: 1 heading, 2 action, 3 action under a heading, 4 entry under a
    // heading, 5 entry of the category itself. An item advances the top by 61 whether it is 37 or
    // 54 high, and a heading by 31: 183 + 31 = 214, then 214 + 61 = 275. Action 150 is cut at 50
    // characters, which leaves the space at its end.
    EXPECT_EQ(Linhas(Lista("7")),
              (QStringList{
                  "2|130|Atordoado|Restam: 3 Rodadas||StyleAtivoO|37@0",
                  "2|131|Cego|Tempo: Nenhuma (Gera Ataque de Oportunidade)||StyleInativoO|37@61",
                  "2|150|Um nome de condição comprido demais para caber na |Tempo: Padrão||StyleInativoO|37@122",
                  "1|20|Agarrado e Imobilizado|||SeparadorO|30@183",
                  "3|149|Agarrado|Tempo: Nenhuma||StyleInativoO|37@214",
                  "4|1000|Agarrão Firme (Talento)|Tempo: Livre|Condição: Agarrando|StyleInativoO2|54@275",
                  "1|21|Sem Ações|||SeparadorO|30@336",
                  "4|12001|Couro Grosso (Característica)|Tempo: Livre||StyleInativoO2|37@367",
                  "5|8002|Pele de Pedra (Item)|Tempo: Padrão (Gera Ataque de Oportunidade)||StyleInativoO|37@428",
              }));
    // Only the campaign's sources: the blind condition is from book 2; entries stay.
    pedido.fontes = "1";
    EXPECT_EQ(Ids(Lista("7")), (QStringList{"130", "150", "20", "149", "1000", "21", "12001", "8002"}));
    pedido.fontes = "x";
    // With no valid source the headings go as well, and the entries under them, 1000 and 12001, go
    // with their headings. Only 8002, hung directly on the category, remains.
    EXPECT_EQ(Ids(Lista("7")), (QStringList{"8002"}));
    // Medieval takes the "M" styles; every other theme the "O" ones.
    pedido.fontes.clear();
    pedido.tema = 1;
    // The result is a copy of its own, so the checks on it after the loop still see theme 1's
    // list.
    const Acoes::TModeloLista m = Lista("7");
    EXPECT_EQ(m.itens[0].estilo, "StyleAtivoM");
    EXPECT_EQ(m.itens[3].estilo, "SeparadorM");
    EXPECT_EQ(m.itens[5].estilo, "StyleInativoM2");
    // The total is the last item's top plus its step: 428 + 61 = 489.
    EXPECT_EQ(m.altura, 489);
    for (int tema : {0, 2, 3}) {
        pedido.tema = tema;
        for (const Acoes::TItemLista &i : Lista("7").itens)
            EXPECT_TRUE(i.estilo.endsWith('O') || i.estilo.endsWith("O2")) << tema << i.estilo.toStdString();
    }
    // The item's text puts the id in front and separates its second line with a carriage return; a
    // heading has no second line and so no return.
    EXPECT_EQ(m.itens[1].texto, "(131) Cego\rTempo: Nenhuma (Gera Ataque de Oportunidade)");
    EXPECT_EQ(m.itens[3].texto, "(20) Agarrado e Imobilizado");
}

TEST_F(ListaAcoes, EntriesTakeTheirPositionPlusTheOffsetAndTheirOriginsSuffix)
{
    // Each id is the entry's position plus the offset of its origin: HAB_1 at position 2 gives 430
    // + 2 = 432, MAT_1 at 3 gives 860 + 3 = 863. An unknown origin takes 13000 and no suffix.
    // DEF_CAR_1 contains "CAR_" but must get its own suffix. Name and text are separate columns
    // because they differ for CAR_1.
    const struct {
        const char *org, *nome, *texto;
        int id;
    } casos[] = {
        {"TAL_1", "E (Talento)", "E (Talento)", 1000},
        {"ITM_1", "E (Item)", "E (Item)", 8001},
        {"HAB_1", "E (Habilidade de Arma/Armadura)", "E (Habilidade de Arma/Armadura)", 432},
        {"MAT_1", "E (Material)", "E (Material)", 863},
        {"DEF_CAR_1", "E (Defeito)", "E (Defeito)", 12004},
        {"CAR_1", "E (Características)", "E (Característica)", 12005},
        {"OUT_1", "E", "E", 13006},
    };
    for (const auto &c : casos)
        Entrada("11", "E", "", QString::fromUtf8(c.org));
    const Acoes::TModeloLista m = Lista("11");
    // Stops here when the count is off, since the loop indexes both the items and the cases up to
    // 6.
    ASSERT_EQ(m.itens.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(m.itens[i].tagString, QString::number(casos[i].id)) << casos[i].org;
        EXPECT_EQ(m.itens[i].nome, QString::fromUtf8(casos[i].nome)) << casos[i].org;
        // section() takes just the part before the carriage return, leaving the second line to the
        // next test.
        EXPECT_EQ(m.itens[i].texto.section('\r', 0, 0), QString("(%1) %2").arg(casos[i].id).arg(QString::fromUtf8(casos[i].texto)));
        EXPECT_EQ(m.itens[i].tag, Acoes::ItemEntrada);
    }
}

TEST_F(ListaAcoes, AnEntrysSecondLineAndHeightFollowItsConditionAndWhetherItIsOn)
{
    // A name longer than 50 characters stays whole on an entry.
    const QString longo = "Ataque Poderoso com um nome muito maior que cinquenta letras";
    Entrada("11", longo, "<BC>Com arma de duas mãos|<DN>2|", "TAL_78");
    // The condition has no closing bar, so this entry must come out without a condition line and
    // at the lower height.
    Entrada("11", "Sem Barra", "<BC>nada", "TAL_79");
    Entrada("11", "Rápido", "<INI>2|", "ITM_5");
    // Ends in round 4 and began in 1, so 3 rounds are left. The id 8002 is position 2 plus the
    // item offset.
    ativos = {Ativo(1, "8002", "Rápido", "ITM_5", 1, 4)};
    // The origins that are on for the character. The item's text consults this list, whereas style
    // and second line need a row that yields rounds: TAL_78 is named here but has no row, so its
    // item stays inactive.
    pedido.ativosPersonagem = "ITM_5,TAL_78";
    const Acoes::TModeloLista m = Lista("11");
    ASSERT_EQ(m.itens.size(), 3);
    EXPECT_EQ(Linha(m.itens[0]), QString::fromUtf8("5|1000|") + longo +
                                     QString::fromUtf8(" (Talento)|Tempo: Livre|Condição: Com arma de duas mãos|StyleInativoO|54@0"));
    // The condition line wins the item's text; without one, the rounds left when on.
    EXPECT_EQ(m.itens[0].texto, "(1000) " + longo + QString::fromUtf8(" (Talento)\rCondição: Com arma de duas mãos"));
    EXPECT_EQ(Linha(m.itens[1]), "5|1001|Sem Barra (Talento)|Tempo: Livre||StyleInativoO|37@61");
    EXPECT_EQ(Linha(m.itens[2]), QString::fromUtf8("5|8002|Rápido (Item)|Restam: 3 Rodadas||StyleAtivoO|37@122"));
    EXPECT_EQ(m.itens[2].texto, QString::fromUtf8("(8002) Rápido (Item)\rRestam: 3 Rodadas"));
    // An ally's list tests the ally's origins, item by item: "ITM_5" is not in "ITM_55".
    pedido.aliados = true;
    // "ITM_55" contains "ITM_5", so a plain substring search would take the ring's origin as on.
    pedido.ativosAliado = "ITM_55";
    EXPECT_EQ(Lista("11").itens[2].texto, QString::fromUtf8("(8002) Rápido (Item)\rTempo: Livre"));
    // Position 3 gives id 8003, which no active row has. The rounds can therefore be found only
    // through the origin ITM_5.
    Entrada("20", "Sob Grupo", "", "ITM_5");
    // Under a heading the origin decides: the ally does not have "ITM_5" on.
    auto sobGrupo = [this] {
        // Builds the list anew at each call, so it follows the change to pedido.aliados between
        // the two checks. "ausente" keeps an entry that was not listed apart from one with an
        // empty second line.
        for (const Acoes::TItemLista &i : Lista("7").itens)
            if (i.tagString == "8003")
                return i.linha2;
        return QString("ausente");
    };
    EXPECT_EQ(sobGrupo(), "Tempo: Livre");
    pedido.aliados = false;
    // Back on the character's own list ITM_5 is on, and its row gives 4 - 1 = 3 rounds.
    EXPECT_EQ(sobGrupo(), "Restam: 3 Rodadas");
}

TEST_F(ListaAcoes, SearchMatchesTheTypedTextLiterally)
{
    Entrada("2", "Golpe de Fúria", "", "TAL_1");
    Entrada("2", "Esquiva", "", "TAL_2");
    // "100%" must not find 61, nor "_" find 63, as they would if the typed signs worked as
    // wildcards. "d'Água" finds 65 through its description and 64 through its name. "golpe"
    // ignores case and lists the matching entry after the actions. An empty search lists every
    // action but no entries.
    const struct {
        const char *busca;
        QStringList ids;
    } casos[] = {
        {"100%", {"60"}},
        {"_", {"62"}},
        {"d'Água", {"65", "64"}},
        {"golpe", {"63", "62", "1000"}},
        {"%", {"60"}},
        {"", {"149", "130", "131", "65", "60", "61", "63", "62", "64", "150"}},
    };
    for (const auto &c : casos) {
        pedido.busca = QString::fromUtf8(c.busca);
        EXPECT_EQ(Ids(Lista("90")), c.ids) << c.busca;
    }
}

TEST_F(ListaAcoes, FavouritesListMostUsedFirstAndOfferTheClearItem)
{
    // Only 62 has a use count, so it comes first; 64 and 60 tie and keep this order.
    favoritos.grava("FavACA", "Favoritos", "64,60,62");
    favoritos.grava("FavACA", "62", "9");
    Entrada("2", "Esquiva", "", "TAL_2");
    Entrada("2", "Anel", "", "ITM_3");
    // Favourite entries live in a section of their own and are named by origin, not by list id.
    // Esquiva's TAL_2 is named and becomes 1000; Anel is not and stays out.
    favoritos.grava("FavTAL", "Favoritos", "TAL_2");
    Acoes::TModeloLista m = Lista("99");
    EXPECT_EQ(Ids(m), (QStringList{"62", "64", "60", "1000", "0"}));
    // The top is four items of 61 each, so the clear item takes part in the layout like the
    // others.
    EXPECT_EQ(Linha(m.itens.last()), "98|0|Limpar os Favoritos|Limpa esta Lista||StyleInativoO|37@244");
    EXPECT_EQ(m.itens.last().texto, "(0) Limpar os Favoritos\rLimpa esta Lista");

    // Only origins: the clear item still comes.
    favoritos.apagaSecao("FavACA");
    EXPECT_EQ(Ids(Lista("99")), (QStringList{"1000", "0"}));
    // Nothing at all: an empty list.
    favoritos.apagaSecao("FavTAL");
    // The clear item comes only when there is something to clear.
    EXPECT_TRUE(Lista("99").itens.isEmpty());
    // A favourites text that tries to widen the statement lists only its whole numbers.
    favoritos.grava("FavACA", "Favoritos", "60,62) or (1=1");
    EXPECT_EQ(Ids(Lista("99")), (QStringList{"60", "0"}));
}

TEST_F(ListaAcoes, ConditionalFeatsListEveryFeatEntryWithACondition)
{
    // Four entries that separate the rules: a feat with a condition, one without, an item with a
    // condition, and a feat hung on root 97 itself.
    Entrada("11", "Ataque Poderoso", "<BC>Ao atacar|<DN>2|", "TAL_78");
    Entrada("11", "Esquiva", "<CA>1|", "TAL_12");
    Entrada("11", "Anel", "<BC>Ativado|<CA>1|", "ITM_3");
    Entrada("97", "Foco", "<BC>Sempre|<AC>1|", "TAL_13");
    // Foco appears twice under the same id 1003, once as the root's own entry and once as a
    // conditional feat, so ids are not unique within this list. Esquiva lacks a condition and Anel
    // is not a feat, so neither is listed.
    const Acoes::TModeloLista m = Lista("97");
    // Root 97's own entry first (kind 5), then every conditional feat (kind 4).
    EXPECT_EQ(Linhas(m), (QStringList{
                             QString::fromUtf8("5|1003|Foco (Talento)|Tempo: Livre|Condição: Sempre|StyleInativoO|54@0"),
                             QString::fromUtf8("4|1000|Ataque Poderoso (Talento)|Tempo: Livre|Condição: Ao atacar|StyleInativoO2|54@61"),
                             QString::fromUtf8("4|1003|Foco (Talento)|Tempo: Livre|Condição: Sempre|StyleInativoO2|54@122"),
                         }));
}

TEST_F(ListaAcoes, ActiveListsEveryRowOnceByItsOrigin)
{
    // With no active rows the list is empty rather than an unfiltered read of the actions.
    EXPECT_TRUE(Lista("0").itens.isEmpty());
    // An active row of each kind, two grants, and an ability at list position 0 (id 430,
    // which is also a rules action's id).
    ativos = {Ativo(1, "130", "Atordoado", "AÇA_130", 1, 4),
              Ativo(2, "50", "Bênção do Mestre", "AÇA_50", 1, 11),
              Ativo(3, "430", "Lâmina Afiada", "HAB_2", 1, 3),
              Ativo(4, "861", "Prata", "MAT_1", 1, 2),
              Ativo(5, "1002", "Fúria", "TAL_5", 1, 6),
              Ativo(6, "5003", "Escudo da Fé", "MAG_3", 1, 7),
              Ativo(7, "8001", "Anel", "ITM_4", 1, 8),
              Ativo(8, "12000", "Corajoso", "CAR_2", 1, 9),
              Ativo(9, "50", "Maldição do Mestre", "AÇA_50", 2, 4),
              Ativo(10, "13002", "Outra Fonte", "ZZZ_1", 1, 10)};
    const Acoes::TModeloLista m = Lista("0");
    // Rows are grouped by origin, so the second grant, ninth in the input, comes right after the
    // first. Grants are kind 1 and the others kind 2. An origin the list does not know still
    // appears, at the end, so an active effect cannot vanish from view. The rounds are end less
    // start, as in 11 - 1 = 10 for the first grant.
    EXPECT_EQ(Linhas(m), (QStringList{
                             "2|130|Atordoado|Restam: 3 Rodadas||StyleAtivoO|37@0",
                             QString::fromUtf8("1|50|Bênção do Mestre|Restam: 10 Rodadas||StyleAtivoO|37@61"),
                             QString::fromUtf8("1|50|Maldição do Mestre|Restam: 2 Rodadas||StyleAtivoO|37@122"),
                             QString::fromUtf8("2|430|Lâmina Afiada|Restam: 2 Rodadas||StyleAtivoO|37@183"),
                             "2|861|Prata|Restam: 1 Rodadas||StyleAtivoO|37@244",
                             QString::fromUtf8("2|1002|Fúria|Restam: 5 Rodadas||StyleAtivoO|37@305"),
                             QString::fromUtf8("2|5003|Escudo da Fé|Restam: 6 Rodadas||StyleAtivoO|37@366"),
                             "2|8001|Anel|Restam: 7 Rodadas||StyleAtivoO|37@427",
                             "2|12000|Corajoso|Restam: 8 Rodadas||StyleAtivoO|37@488",
                             "2|13002|Outra Fonte|Restam: 9 Rodadas||StyleAtivoO|37@549",
                         }));
    // Each grant carries its own row.
    EXPECT_EQ(m.itens[2].idLinha, 9);
    // Both grants share action id 50, so the row's id and name are what tell them apart.
    EXPECT_EQ(m.itens[2].acaoLinha, QString::fromUtf8("Maldição do Mestre"));
}

// The rounds left, not the rounds given: a rage begun in round 1 until round 4 has 2 left in
// round 2 and none once its last round has come.
TEST_F(ListaAcoes, ActiveRowsCountDownWithTheRound)
{
    ativos = {Ativo(5, "1002", "Fúria", "TAL_5", 1, 4)};
    // The end round is 4, so rounds 1, 2 and 4 leave 3, 2 and 0.
    for (const auto &[rodada, texto] : {std::pair{1, "Restam: 3 Rodadas"}, std::pair{2, "Restam: 2 Rodadas"},
                                        std::pair{4, "Restam: 0 Rodadas"}}) {
        // The count must follow the session's round: the look-up in Lista works from the start
        // round alone and would answer 3 each time.
        Sessao().vRodada = rodada;
        const Acoes::TModeloLista m = Lista("0");
        ASSERT_EQ(m.itens.size(), 1);
        EXPECT_EQ(m.itens[0].linha2, QString::fromLatin1(texto)) << "round " << rodada;
    }
}

TEST_F(ListaAcoes, NamesAreCutTo50BeforeTheTagsAreExpanded)
{
    // The name has 53 characters, so a cut at 50 falls inside the tag and leaves "<A".
    ativos = {Ativo(1, "77", QString(48, 'a') + "<AGA>", "TAL_1")};
    Acoes::TFontesLista f;
    f.ativos = &ativos;
    // Replaces just the cut remnant "<A", which shows the order: expanding first would leave "GA>"
    // in play before the cut. The copy is needed because replace() changes the string in place.
    f.mudaTag = [](const QString &t) { return QString(t).replace("<A", "[expandido]"); };
    pedido.raiz = "0";
    EXPECT_EQ(Acoes::Monta(pedido, f).itens[0].nome, QString(48, 'a') + "[expandido]");
}

TEST_F(ListaAcoes, AFailureKeepsTheItemsBuiltSoFar)
{
    // Hung on heading 20, which is never reached, so this entry must not appear in the result.
    Entrada("20", "E", "", "TAL_1");
    QuebraGrupos();
    Acoes::TModeloLista m = Lista("7");
    // The category's own three actions are read before the headings and stay in the list when that
    // second read fails.
    EXPECT_EQ(Ids(m), (QStringList{"130", "131", "150"}));
    EXPECT_FALSE(m.erro.isEmpty());
    // The failure is recorded in two places: in the model for the caller, and in the error buffer
    // under the method's name.
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("TFrmAcoes.Listar")) << Uteis::ErrorBuffer().toStdString();
}

// Adds what Acoes::Listar needs beyond Monta: a service over an in-memory repository, the recorded
// poller intervals and a session that names the owner.
class ListarAcoes : public ListaAcoes {
protected:
    TServicoAcoes svc;
    // Shared with the service, so the test can add rows, make a read fail and look at the calls
    // afterwards.
    std::shared_ptr<TRepositorioMemoria> repo = std::make_shared<TRepositorioMemoria>();
    TRetornosFalsos retornos;

    void SetUp() override
    {
        // Must run first: it resets the session, which would wipe the values set below.
        ListaAcoes::SetUp();
        svc.SetRepositorio(repo);
        // Starts without neighbours, so the service has only the values and the repository given
        // here.
        svc.vizinhos = TVizinhosAcoes{};
        // Character 7 of campaign 3 is what the service turns into the owner key "PDJ_7", the key
        // of the rows added in the tests.
        Sessao().vID_PER = "7";
        Sessao().vID_CMP = "3";
        Sessao().vTema = 2;
        Sessao().CallingFormName = "FrmFichas";
    }
};

TEST_F(ListarAcoes, OneReadOfTheOwnersRowsAndThePollersAndCacheRestored)
{
    repo->Acrescenta("PDJ_7", "130", "Atordoado", 4, 6, 3, "AÇA_130");
    // Same owner but campaign 8, so it must not switch Cego on in campaign 3.
    repo->Acrescenta("PDJ_7", "131", "Cego", 1, 9, 8, "AÇA_131"); // another campaign
    const Acoes::TModeloLista m = Acoes::Listar("7", "", svc, retornos);
    // One read serves the whole list; asking the repository again for each item would add further
    // calls here.
    EXPECT_EQ(repo->chamadas, QStringList{"DoDono"});
    // The pollers are slowed to 6000 ms while the list is built and put back to 500 ms afterwards.
    EXPECT_EQ(retornos.intervalos, (QList<int>{6000, 500}));
    // The duration cache is filled for this one listing and must be dropped after it, or a later
    // look-up would answer from old rows.
    EXPECT_FALSE(svc.RodsCarregado());
    EXPECT_EQ(svc.selecionada.chaveDono, "PDJ_7");
    EXPECT_EQ(svc.selecionada.modoDono, "P");
    ASSERT_GE(m.itens.size(), 2);
    // From round 4 to round 6 leaves 2 rounds.
    EXPECT_EQ(m.itens[0].linha2, "Restam: 2 Rodadas");
    // The second item is Cego, inactive because its only row belongs to the other campaign.
    EXPECT_EQ(m.itens[1].estilo, "StyleInativoO");

    // The tracker lists its combatant, as character "0".
    Sessao().CallingFormName = "FrmAcoes, frmini";
    // With the tracker as the calling form the owner comes from this key, not from vID_PER, and
    // the mode becomes "M".
    Sessao().vTPINI = "MON_4";
    repo->Acrescenta("MON_4", "131", "Cego", 1, 3, 3, "AÇA_131", {}, 0);
    EXPECT_EQ(Acoes::Listar("0", "", svc, retornos).itens.size(), 1);
    // Listar itself sets the session's character to "0" here; SetUp had left it at "7".
    EXPECT_EQ(Sessao().vID_PER, "0");
    EXPECT_EQ(svc.selecionada.modoDono, "M");
}

TEST_F(ListarAcoes, AFailedReadReachesTheCallerWithThePollersAndCacheRestored)
{
    repo->falhaEm = "DoDono";
    // A failed read of the owner's rows is thrown on to the caller, unlike a failure while
    // listing, which comes back in the model's erro.
    EXPECT_THROW(Acoes::Listar("0", "", svc, retornos), std::runtime_error);
    // Both intervals are there although the call threw, so the restore does not depend on a normal
    // return.
    EXPECT_EQ(retornos.intervalos, (QList<int>{6000, 500}));
    EXPECT_FALSE(svc.RodsCarregado());

    // A failure while listing: what was built stays, and the same restore.
    repo->falhaEm.clear();
    // The recorder only appends, so the two values of the first call have to go before the same
    // check is made again.
    retornos.intervalos.clear();
    repo->Acrescenta("PDJ_7", "130", "Atordoado", 4, 6, 3, "AÇA_130");
    QuebraGrupos();
    const Acoes::TModeloLista m = Acoes::Listar("7", "", svc, retornos);
    EXPECT_EQ(Ids(m), (QStringList{"130", "131", "150"}));
    EXPECT_FALSE(m.erro.isEmpty());
    EXPECT_EQ(retornos.intervalos, (QList<int>{6000, 500}));
    EXPECT_FALSE(svc.RodsCarregado());
}

}

// The selected combatant's stat block over a rules database in memory, with the server's
// tables answered by a fake that records what it was asked: golden pages for four kinds
// of combatant, the attack text, the picture chain and the target-list row.
#include "BlocoCombatente.h"

#include "Alvos.h"
#include "BancoMemoria.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "CombatenteAtual.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

// The rows are keyed so that monster 7 and template 2 can meet on one creature: attack 31 brings
// dice and a strength factor of 0.5, while the template's attack 32 has 'dx' for a die and
// modelo_tm holds a die per size for the same template. Some texts carry angle brackets, such as
// 'Arco <Curto>' and 'Rugido <alto>', so that a page which failed to escape rules text would
// differ from its golden file.
const char *const kRegras = R"(
insert into monstro (ID, MONSTRO, TIPO, TAMANHO, CA_MATURAL, IDENTIFICAR) values
  (7, 'Orc', 'Humanoide', 'Grande', 0, 'Pele verde, presas <amarelas>'),
  (12, 'Lobo', 'Animal', 'Médio', 2, 'Lobo');
insert into modelo (ID, MODELO, CA_MATURAL) values (2, 'Celestial', 1);
insert into item (ID, ITEM, DANO, QTDD, DECISIVO, MARGEM, MAGICO, TAMANHO) values
  (30, 'Machado Grande', 'd8', '1', 3, 20, 1, 'Médio'),
  (31, 'Mordida', '', '', 2, 20, 0, 'Natural'),
  (32, 'Pancada', '', '', 2, 19, 0, 'Natural'),
  (33, 'Espada Longa', 'd8', '1', 2, 19, 0, 'Médio'),
  (34, 'Arco <Curto>', 'd6', '1', 3, 20, 0, 'Médio');
insert into dano (ID, "Médio", "Grande") values (1, '1d8', '2d6');
insert into monstro_atq (ID_MON, ID_MOD, ID_ARM, QTD_DADO, DADO, XFOR) values
  (7, 0, 31, '1', 'd6', 0.5), (0, 2, 32, '', 'dx', NULL), (12, 0, 31, '1', 'd6', NULL);
insert into modelo_tm (ID_MOD, TAMANHO, QTD_DADO, DADO) values (2, 'Grande', '1', 'd8'), (2, 'Médio', '1', 'd6');
insert into especiais (ID, ID_MON, ID_MOD, AQ, NOME, COMPLEMENTO, TESTE, HAB_CD, EFEITO, QTD_DADO, DADO, XFOR) values
  (1, 7, 0, 'A', 'Sopro', '', 'REF', 'CON', '', '2', 'd6', NULL),
  (2, 7, 0, 'A', 'Rugido <alto>', '1/dia', 'VON', '15', 'Anula', '', '', NULL),
  (3, 7, 0, 'A', 'Esmagar', '', '', '', '', 'DV', '', 1.5),
  (7, 7, 0, 'A', 'Envenenamento', 'inicial 1d6 de Força', 'FORT', 'CON', 'Anula', '', '', NULL),
  (4, 7, 0, 'Q', 'Ferocidade', '', '', '', '', '', '', NULL),
  (5, 12, 0, 'Q', 'Imunidade a Sucesso Decisivo', '', '', '', '', '', '', NULL),
  (6, 0, 2, 'Q', 'Resistência a Ácido', '10', '', '', '', '', '', NULL);
insert into acoes (ID, ACAO) values (3, 'Atordoado'), (12, 'Fúria');
insert into magias (ID, MAGIA) values (40, 'Bênção');
)";

// A file that cannot be opened gives a text with its name instead of an empty string, so the
// failed comparison says which golden file is absent.
QString golden(const QString &nome)
{
    QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/combat/tracker/golden/") + nome);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no golden file %1>").arg(nome);
    return QString::fromUtf8(f.readAll());
}

// The page from its body on: the head is the page builder's own, tested with it.
QString corpo(const QString &pagina)
{
    // A page without the marker comes back whole, so a failing comparison shows what was really
    // built.
    const qsizetype i = pagina.indexOf(QLatin1String("<div class=WordSection1>"));
    return i < 0 ? pagina : pagina.mid(i);
}

// The code under test reaches the server through the globals FontesSelecao and FontesBloco. The
// fixture puts fakes there for the length of one test and keeps the former values to put back
// afterwards.
class BlocoTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    TGradeIniciativa grade;
    TFontesSelecao selecaoAntes;
    TFontesBloco blocoAntes;
    // Answers of the server's tables by "tabela|condition"; every question asked.
    QMap<QString, QString> respostas;
    // One line per question, as banco.tabela|condition|fields, in the order asked. Tests use it to
    // check the order of lookups and also that a lookup did not happen.
    QStringList perguntas;
    // Holds the writes the fake server accepted, one list of values per write. A refused write
    // throws before it gets here.
    QList<QStringList> gravados;
    bool recusa = false;

    // The order matters: the schema creates the tables that the rules fill, and the current
    // sources are copied before they are overwritten.
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        banco.ExecDD(QString::fromUtf8(kRegras));
        Sessao() = TSessao{};
        Sessao().vTema = 0;
        Campanha() = TCampanha{};
        // The campaign number goes into the server conditions as "ID_CMP = 12", so the keys put in
        // respostas depend on it.
        Sessao().vID_CMP = QStringLiteral("12");
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ini).limpa();
        Uteis::ErrorBuffer().clear();
        vAlvos().clear();
        selecaoAntes = FontesSelecao();
        // The first source is left empty and the second does nothing, so a selection in these
        // tests has no effect beyond the grid, the current combatant and the fakes below.
        FontesSelecao() = TFontesSelecao{{}, [](const TFontesCriatura &) {}};
        blocoAntes = FontesBloco();
        // In the first lambda the parameter banco is the server database's name and hides the
        // fixture's member of the same name, which is the rules database in memory.
        FontesBloco() = TFontesBloco{
            [this](const QString &banco, const QString &tabela, const QString &campos, const QString &cond) {
                // The key includes the database name but not the fields, as in "campanha.itens|ID
                // = 5". The condition must match character for character: an unknown key gives an
                // empty string, which the code under test sees as an empty reply.
                const QString k = banco + QLatin1Char('.') + tabela + QLatin1Char('|') + cond;
                perguntas << k + QLatin1Char('|') + campos;
                return respostas.value(k);
            },
            [this](const QStringList &v) {
                if (recusa)
                    throw std::runtime_error("Sem permissão para alterar este alvo.");
                gravados << v;
            },
        };
    }
    void TearDown() override
    {
        // The fakes capture this fixture, so leaving them installed would let later code call into
        // an object that no longer exists.
        FontesSelecao() = selecaoAntes;
        FontesBloco() = blocoAntes;
        Uteis::Store(Uteis::Doc::Ini).limpa();
        vAlvos().clear();
    }

    // Adds a combatant and returns its row. Attributes default to 10, hit points to 20/20 and DVT
    // to 0, so a test names just the columns it cares about. The loop relies on the attribute
    // columns being consecutive from FOR to CAR.
    int linha(const QList<QPair<int, QString>> &celulas)
    {
        QStringList l(C::Total);
        for (int a = C::FOR; a <= C::CAR; ++a)
            l[a] = QStringLiteral("10");
        l[C::PV] = QStringLiteral("20/20");
        l[C::DVT] = QStringLiteral("0");
        // Applied after the defaults so that the test's values win; of two entries for one column,
        // the later stays.
        for (const auto &[c, v] : celulas)
            l[c] = v;
        return grade.Acrescenta(l);
    }
    // Selects the row as the program would, with its side effects on the current combatant, the
    // cached picture and the target list. A missing page becomes a text that no golden file
    // matches.
    QString pagina(int r, bool imagens = true)
    {
        const auto p = Bloco::Seleciona(grade, r, imagens);
        return p ? corpo(p->html) : QStringLiteral("<no page>");
    }
    // The golden file's text; TAVRO_GRAVA_GOLDEN=1 writes it from the page instead.
    void confere(const QString &nome, const QString &pagina)
    {
        // The file object lives in this block, so it is flushed and closed before golden() reads
        // it back below. With the variable set the comparison therefore tests the page against
        // itself, and the new file has to be read by a person.
        if (qEnvironmentVariableIsSet("TAVRO_GRAVA_GOLDEN")) {
            QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/tests/combat/tracker/golden/") + nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(pagina.toUtf8());
        }
        EXPECT_EQ(pagina, golden(nome));
    }

    // Wraps an attack entry in its slot's tag: slot AR1 with entry "1|33|5" gives
    // <AR1>1|33|5</AR1>. The second field is the id in the item table, and the third, when
    // present, is an item of the campaign.
    static QString ataque(const QString &slot, const QString &entrada)
    {
        return QLatin1Char('<') + slot + QLatin1Char('>') + entrada + QStringLiteral("</") + slot + QLatin1Char('>');
    }
    // Builds a server reply of one record with one column, the shape the fake returns for single
    // lookups.
    static QString reg(const char *coluna, const QString &valor)
    {
        return QStringLiteral("<Reg_0001><%1>%2</%1></Reg_0001>").arg(QLatin1String(coluna), valor);
    }
};

}

TEST_F(BlocoTest, AttackValuesByBaseAttack)
{
    // The count of attacks comes from the base attack and not from the bonus: 5 gives one, 6 two,
    // 11 three and 16 four. Each further attack is 5 lower and may go below zero, as in
    // +12/+7/+2/-3. With total false just the first is shown, whatever the base attack.
    const struct {
        int bonus, bba;
        bool total;
        const char *valores;
    } casos[] = {
        {12, 5, true, "+12"},       {12, 6, true, "+12/+7"},          {12, 11, true, "+12/+7/+2"},
        {12, 16, true, "+12/+7/+2/-3"}, {12, 16, false, "+12"},        {-1, 1, true, "-1"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Bloco::ValoresAtaque(c.bonus, c.bba, c.total), QLatin1String(c.valores)) << c.bba;
    // The visible name ends at the first underscore, and a name without one stays as it is,
    // parentheses included.
    EXPECT_EQ(Bloco::NomeVisivel(QStringLiteral("Orc_Guerreiro_1")), QStringLiteral("Orc"));
    EXPECT_EQ(Bloco::NomeVisivel(QStringLiteral("Aria (Jogador)")), QStringLiteral("Aria (Jogador)"));
}

TEST_F(BlocoTest, ATemplatedCreaturesPage)
{
    // Active effects: its benefit rows' origins and its stored actions.
    banco.ExecDD(QStringLiteral("insert into benmon (ID_PM, TIPO, ID_TP, BFC, ID_CMP, ORG) values "
                                "('CRI_7_1', '<CA>', 1, 'BC', 12, 'AÇA_12,MAG_40'), "
                                "('CRI_7_1', '<FOR>', 1, 'BC', 12, 'AÇA_12')"));
    respostas[QStringLiteral("campanha.ativos|ID_CMP = 12 and ID_AÇA < 500 and TIPO = 'CRI_7_1'")] =
        QStringLiteral("<Reg_0001><ID_AÇA>3</ID_AÇA></Reg_0001><Reg_0002><ID_AÇA>12</ID_AÇA></Reg_0002>");
    // The address has a space at both ends, and the cached value checked below has none, so the
    // reply must be trimmed before it is kept.
    respostas[QStringLiteral("imagens.mon_cmp|ID_CMP = 12 and TIPO = 'I' and ID_MON = 7")] =
        reg("IMAGEM", QStringLiteral(" https://exemplo.org/orc.png "));
    // Three attacks meet three sources: item 30 is a weapon from the item table, 31 is the
    // monster's own natural attack and 32 comes from the template. The fourth slot holds blanks
    // only and stands for an empty one.
    const int r = linha({
        {C::Nome, QStringLiteral("Orc_Guerreiro_1")},
        {C::PV, QStringLiteral("31/40")},
        {C::Desconhecido, QStringLiteral("PDM_01")},
        {C::TP, QStringLiteral("CRI")},
        {C::ID, QStringLiteral("7")},
        {C::NV, QStringLiteral("Orc (DV: 5) (ND: 3) Grande")},
        {C::CA, QStringLiteral("15 T:9 S:14")},
        {C::ARM, ataque("AR1", "1|30||BA|F|1|2|1,5||") + ataque("AR2", "1|31|||N|2|1|0|veneno|") +
                     ataque("AR3", "1|32||BA|F|0|0|0||") + ataque("AR4", "   ")},
        {C::FOR, QStringLiteral("17")},
        {C::CON, QStringLiteral("14")},
        {C::BBA, QStringLiteral("6")},
        {C::IdMon, QStringLiteral("7")},
        {C::IdMod, QStringLiteral("2")},
        {C::Tendencia, QStringLiteral("Caótico/Mau")},
        {C::Fort, QStringLiteral("4")},
        {C::Ref, QStringLiteral("1")},
        {C::Von, QStringLiteral("-2")},
    });
    confere(QStringLiteral("bloco-criatura.htm"), pagina(r));
    EXPECT_EQ(grade.Cell(C::Imagem, r), QStringLiteral("https://exemplo.org/orc.png")) << "cached in column 43";

    // The picture chain stopped at the first answer; the next selection asks nobody.
    const QStringList imagens = perguntas.filter(QStringLiteral("IMAGEM"));
    // The search goes from the narrowest match to the widest: monster with template and class,
    // monster with template, then the monster alone. The first two get empty replies from the
    // fake, so the third, which has an answer, is reached.
    EXPECT_EQ(imagens, QStringList({
                           "imagens.mon_cmp|ID_CMP = 12 and TIPO = 'I' and ID_MON = 7 and ID_MOD = 2 and ID_CLA = 0|IMAGEM",
                           "imagens.mon_cmp|ID_CMP = 12 and TIPO = 'I' and ID_MON = 7 and ID_MOD = 2|IMAGEM",
                           "imagens.mon_cmp|ID_CMP = 12 and TIPO = 'I' and ID_MON = 7|IMAGEM",
                       }));
    // Emptied so that the list holds the second selection's questions alone; otherwise the three
    // from above would hide a cache that works.
    perguntas.clear();
    pagina(r);
    EXPECT_TRUE(perguntas.filter(QStringLiteral("IMAGEM")).isEmpty()) << perguntas.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BlocoTest, ConditionsThatTakeDexterityOffArmourClassLowerTheCreaturesNumbers)
{
    // A goblin (Dex 13): AC 15, touch 12, flat-footed 14; one with Dex 8: 13, touch 9, 13.
    const struct {
        // Dexterity 13 gives +1 and 8 gives -1. Stunned takes 2 and the +1 away: 15 becomes 12,
        // touch 12 becomes 9, and flat-footed, which had no bonus to lose, goes from 14 to 12.
        // Dexterity 0 counts -5 in place of the modifier: 15 - 1 - 5 = 9 for the first goblin and
        // 13 + 1 - 5 = 9 for the second. A penalty is not lifted by losing the bonus, so 13
        // stunned is 11.
        const char *caso;
        const char *des, *ca, *beneficios, *talentos;
        int bonusCA;
        const char *esperado;
    } casos[] = {
        {"no condition", "13", "15 T:12 S:14", "", "", 0, "15|12|14"},
        {"stunned: -2 and no Dexterity bonus", "13", "15 T:12 S:14", "<BC>|<CA>-2|<SDC>|<ALV>0|", "", -2, "12|9|12"},
        {"blinded, with uncanny dodge", "13", "15 T:12 S:14", "<BC>|<CA>-2|<SDC>|<ALV>0|", "429", -2, "12|9|12"},
        {"flat-footed", "13", "15 T:12 S:14", "<BC>|<SDC>SUR|<ALV>0|", "", 0, "14|11|14"},
        {"flat-footed with uncanny dodge", "13", "15 T:12 S:14", "<BC>|<SDC>SUR|<ALV>0|", "91,429", 0, "15|12|14"},
        {"helpless: Dexterity 0", "13", "15 T:12 S:14", "<BC>|<SDC>-5|<ALV>0|", "429", 0, "9|6|9"},
        {"stunned with a Dexterity penalty keeps it", "8", "13 T:9 S:13", "<BC>|<CA>-2|<SDC>|<ALV>0|", "", -2, "11|7|11"},
        {"paralysed with a Dexterity penalty", "8", "13 T:9 S:13", "<BC>|<SDC>-5|<ALV>0|", "", 0, "9|5|9"},
    };
    static const QRegularExpression numeros(
        QStringLiteral("CA:</b> (-?\\d+) <b>Toque:</b> (-?\\d+) <b>Surpresa:</b> (-?\\d+)<"));
    for (const auto &k : casos) {
        SCOPED_TRACE(k.caso);
        // The cases share one database, so the -2 of an earlier case would otherwise count again
        // in the next.
        banco.ExecDD(QStringLiteral("delete from benmon"));
        // The -2 stands both in this benefit row and in the action's own benefit text, and the
        // expected numbers subtract it once.
        if (k.bonusCA != 0)
            banco.ExecDD(QStringLiteral("insert into benmon (ID_PM, TIPO, ID_TP, BFC, ID_CMP, ORG, PER) values "
                                        "('CRI_9', '<CA>', 1, 'BC', 12, 'AÇA_130', %1)")
                             .arg(k.bonusCA));
        // Assigned in each round, also with an empty reply, so that no case inherits the condition
        // of the one before.
        respostas[QStringLiteral("campanha.ativos|ID_CMP = 12 and ID_AÇA < 500 and TIPO = 'CRI_9'")] =
            *k.beneficios ? QStringLiteral("<Reg_0001><ID_AÇA>130</ID_AÇA><BENEFICIOS>%1</BENEFICIOS></Reg_0001>")
                                .arg(QString::fromUtf8(k.beneficios))
                          : QString();
        grade.Limpa();
        const int r = linha({
            {C::Nome, QStringLiteral("Goblin_1")},
            {C::TP, QStringLiteral("CRI")},
            {C::ID, QStringLiteral("9")},
            {C::NV, QStringLiteral("Goblin (DV: 1) (ND: 1/3) Pequeno")},
            {C::CA, QString::fromUtf8(k.ca)},
            {C::DES, QString::fromUtf8(k.des)},
            {C::TAL, QString::fromUtf8(k.talentos)},
            {C::BBA, QStringLiteral("1")},
        });
        const auto m = numeros.match(pagina(r, false));
        ASSERT_TRUE(m.hasMatch());
        EXPECT_EQ(m.captured(1) + QLatin1Char('|') + m.captured(2) + QLatin1Char('|') + m.captured(3),
                  QString::fromUtf8(k.esperado));
    }
}

TEST_F(BlocoTest, ATroopMembersPageShowsTagsInItsNameAsText)
{
    // Markup sits in the name, the level text and an attack's remark, three places that reach the
    // page by different columns.
    const int r = linha({
        {C::Nome, QStringLiteral("Guarda <b>chefe</b>_Humano_3")},
        {C::PV, QStringLiteral("8/11")},
        {C::TP, QStringLiteral("TRP")},
        {C::ID, QStringLiteral("Tropa_3_1")},
        {C::NV, QStringLiteral("Guarda <i>(DV: 2)</i>")},
        {C::CA, QStringLiteral("16 T:11 S:15")},
        {C::ARM, ataque("AR1", "1|33||BA|DF|0|0|1|<script>|") + ataque("AR2", "1|34|||D|0|0|0|")},
        {C::FOR, QStringLiteral("12")},
        {C::DES, QStringLiteral("14")},
        {C::SAB, QStringLiteral("9")},
        {C::BBA, QStringLiteral("2")},
        {C::Tendencia, QStringLiteral("Leal/Neutro")},
        {C::Fort, QStringLiteral("3")},
        {C::Von, QStringLiteral("0")},
    });
    const QString p = pagina(r);
    confere(QStringLiteral("bloco-tropa.htm"), p);
    EXPECT_FALSE(p.contains(QLatin1String("<b>chefe"))) << "shown as text, never as markup";
    EXPECT_FALSE(p.contains(QLatin1String("<script>")));
    EXPECT_FALSE(p.contains(QLatin1String("<img"))) << "a troop has no picture here";
}

TEST_F(BlocoTest, AnAllysPageTakesItsSpecialsFromTheCombatDocument)
{
    // The entry's key is the same text as the row's ID column below, which is how the ally's
    // specials are found in the combat document.
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("Aliados"), QStringLiteral("PDJ_7_Lobo"),
                    QStringLiteral("<AESP>Derrubar</AESP><QESP>Faro, Visão na Penumbra</QESP>"));
    // Only the general monster table has an answer here, so the picture is found after the
    // campaign's own table has given nothing.
    respostas[QStringLiteral("imagens.monstro|ID = 12")] = reg("IMAGEM", QStringLiteral("https://exemplo.org/lobo.png"));
    const int r = linha({
        {C::Nome, QStringLiteral("Lobo")},
        {C::PV, QStringLiteral("13/13")},
        {C::TP, QStringLiteral("ALI")},
        {C::ID, QStringLiteral("PDJ_7_Lobo")},
        {C::NV, QStringLiteral("Lobo (DV: 2)")},
        {C::CA, QStringLiteral("14 T:12 S:12")},
        {C::ARM, ataque("AR1", "1|31|||F|0|0|1||")},
        {C::FOR, QStringLiteral("13")},
        {C::DES, QStringLiteral("15")},
        {C::BBA, QStringLiteral("1")},
        {C::IdMon, QStringLiteral("12")},
        {C::Tendencia, QStringLiteral("Neutro")},
    });
    const QString p = pagina(r);
    confere(QStringLiteral("bloco-aliado.htm"), p);
    EXPECT_FALSE(p.contains(QStringLiteral("Imunidade"))) << "not from the special-ability list";
    // Monster 12 has the immunity among its qualities in the rules. The page takes its list from
    // the combat document, but the flag used for critical hits still comes from the rules.
    EXPECT_TRUE(CombatenteAtual().imuneCritico) << "though its values still hold the creature's quality";
    EXPECT_FALSE(p.contains(QStringLiteral("Aparência"))) << "the appearance repeats the creature's name";
}

TEST_F(BlocoTest, APlayerCharactersPageRefusesAFilePicture)
{
    // The character's picture address is answered through the column INICIATIVA, here with a file
    // address that must not reach the page or the list of pictures.
    respostas[QStringLiteral("campanha.personagem|ID = 7")] = reg("INICIATIVA", QStringLiteral("file:///etc/passwd"));
    const int r = linha({
        {C::Nome, QStringLiteral("Aria (Jogador)")},
        {C::PV, QStringLiteral("21/30")},
        {C::Desconhecido, QStringLiteral("Aria")},
        {C::TP, QStringLiteral("PDJ")},
        {C::ID, QStringLiteral("7")},
        {C::NV, QStringLiteral("NEP: 11 - Humano - Guerreiro 11")},
        {C::CA, QStringLiteral("19 T:12 S:17")},
        {C::ARM, ataque("AR1", "1|33|5|BA|F|1|0|1||") + ataque("AR2", "1|34||BA|D|0|0|0|Longo alcance|")},
        {C::FOR, QStringLiteral("16")},
        {C::DES, QStringLiteral("13")},
        {C::CON, QStringLiteral("12")},
        {C::BBA, QStringLiteral("11")},
        {C::Tendencia, QStringLiteral("Neutro/Bom")},
        {C::Fort, QStringLiteral("7")},
        {C::Ref, QStringLiteral("3")},
        {C::Von, QStringLiteral("3")},
    });
    // The third field of AR1 is 5, so the attack's name is looked up among the campaign's items.
    // The reply only has to be in place before the selection below.
    respostas[QStringLiteral("campanha.itens|ID = 5")] = reg("ITEM", QStringLiteral("Lâmina de Aria"));
    // Called directly and not through pagina(), because the checks below also need the list of
    // pictures and the page with its head.
    const auto p = Bloco::Seleciona(grade, r, true);
    ASSERT_TRUE(p.has_value());
    confere(QStringLiteral("bloco-personagem.htm"), corpo(p->html));
    EXPECT_TRUE(p->imagens.isEmpty());
    EXPECT_FALSE(p->html.contains(QLatin1String("file:"))) << "never put into the page";
}

TEST_F(BlocoTest, NoRowResetsAndBuildsNothing)
{
    // Leftovers of an earlier selection are planted first; without them the checks below would
    // pass even if row 0 reset nothing.
    CombatenteAtual().dono = QStringLiteral("CRI_1");
    CombatenteAtual().imuneCritico = true;
    EXPECT_FALSE(Bloco::Seleciona(grade, 0, true).has_value());
    EXPECT_TRUE(CombatenteAtual().dono.isEmpty());
    EXPECT_FALSE(CombatenteAtual().imuneCritico);
    EXPECT_TRUE(perguntas.isEmpty());
}

TEST_F(BlocoTest, TheTargetListRowIsWrittenOnlyOnADifference)
{
    const int r = linha({{C::Nome, QStringLiteral("Orc")},
                         {C::TP, QStringLiteral("CRI")},
                         {C::ID, QStringLiteral("7")},
                         {C::CA, QStringLiteral("15 T:9 S:14")},
                         {C::IniRow, QStringLiteral("2")},
                         {C::Fort, QStringLiteral("4")},
                         {C::RM, QStringLiteral("11")},
                         {C::RD, QStringLiteral("5/mágica")}});
    QStringList alvo(ColAlvo::Colunas);
    // The grid counts positions from 1 and this list from 0, so position "2" in the row means the
    // second entry, vAlvos()[1].
    vAlvos() = {alvo, alvo};
    respostas[QStringLiteral("campanha.alvos|ID_CMP = 12 and POS = '2'")] = reg("ID", QStringLiteral("41"));

    Bloco::Seleciona(grade, r, false);
    ASSERT_EQ(gravados.size(), 1);
    // The first value is the id from the server's reply and the rest are the combatant's defences.
    // Columns the row leaves empty go out as 0.
    EXPECT_EQ(gravados[0], QStringList({"41", "15 T:9 S:14", "11", "0", "0", "4", "5/mágica"}));
    Bloco::Seleciona(grade, r, false);
    EXPECT_EQ(gravados.size(), 1) << "the same values again write nothing";

    // A refusal is kept in the error buffer and the list keeps what the server holds.
    grade.SetCell(C::Fort, r, QStringLiteral("5"));
    // The steps of a selection are run one by one here, because Seleciona does not hand back the
    // result of AtualizaAlvo. Fort was changed to 5 first, since without a difference no write
    // would be tried and nothing could be refused.
    recusa = true;
    Selecionado::Reinicia();
    Selecionado::Preenche(grade, r);
    Selecionado::Resistencias(grade, r);
    EXPECT_FALSE(Bloco::AtualizaAlvo(grade, r));
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Sem permissão"))) << Uteis::ErrorBuffer().toStdString();
    EXPECT_EQ(vAlvos()[1][ColAlvo::FRT], QStringLiteral("4"));
    // Switched off so that the loop below proves something: with refusals on, gravados would stay
    // empty for a valid position too.
    recusa = false;

    // Column 25 of 0, or past the loaded list, is never written.
    for (const char *pos : {"0", "3", "x"}) {
        // Fort is still 5 in the grid against 4 in the list, so a write would be due if the
        // position were accepted. The list has two entries, which puts 3 just past its end.
        gravados.clear();
        grade.SetCell(C::IniRow, r, QLatin1String(pos));
        Bloco::Seleciona(grade, r, false);
        EXPECT_TRUE(gravados.isEmpty()) << pos;
    }
}

// The roster builders over a rules database in memory, the grid model, the combat
// document in the program's store and a board that records what it is given.
#include "Elenco.h"

#include "BancoMemoria.h"
#include "Campanha.h"
#include "Combate.h"
#include "Dice.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QFile>
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

// Stands in for the board: it keeps a real token table but records the messages and the stored
// tokens, so the cases can check what would have left the program.
class QuadroFalso : public IQuadroVTT {
public:
    // Cases switch this off to add combatants while no board is loaded.
    bool carregado = true;
    QStringList enviados;
    QStringList gravados; // "id:ID_CMP:TPINI" per GravaToken
    // Acts as the server that stores a token. A positive id is an update and is returned as it is;
    // for 0 a new id is made from the number of saves so far, so the first token gets 101.
    TTokensVTT tokens{[this](qint64 id, const QString &campos, const QStringList &v) -> qint64 {
        // Field names and values travel separately, so a column added to one and not the other is
        // caught at each save.
        EXPECT_EQ(campos.split(QLatin1Char(',')).size(), v.size());
        // Value 0 is the campaign, which shifts the token's own columns by one; hence the 1 added
        // to TPINI.
        gravados << QString::number(id) + QLatin1Char(':') + v[0] + QLatin1Char(':') + v[1 + ColToken::TPINI];
        return id > 0 ? id : gravados.size() + 100;
    }};
    bool Carregado() const override { return carregado; }
    TTokensVTT &Tokens() override { return tokens; }
    void EnviaCallBack(const QString &para, const QString &comando) override { enviados << para + QLatin1Char(' ') + comando; }
};

// The builders work on globals: session, campaign, combat state, document stores and service
// hooks. SetUp replaces or clears them and TearDown puts the hooks back, so cases do not affect
// one another.
class ElencoTest : public ::testing::Test {
protected:
    BancoMemoria banco;
    TGradeIniciativa grade;
    QuadroFalso quadro;
    bool emCurso = false;
    // Must stay below grade, quadro and emCurso: members are built in declaration order and this
    // one refers to them. The combat state is read at each call, so a case can start the combat at
    // a later point.
    TElenco elenco{grade, &quadro, [this] { return emCurso; }};
    QStringList enviados;
    // Counts calls of two hooks: listas the finish step that rebuilds the target list, gravaVTT
    // the saving of the board document.
    int listas = 0, gravaVTT = 0;
    QHash<qint64, QString> personagens;
    // The hooks that were in place before the case, kept for TearDown.
    TServicosCombate antes;
    TFontesElenco fontesAntes;

    void SetUp() override
    {
        // The real schema is loaded, so the builders' queries run against the program's own table
        // definitions.
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        banco.ExecDD(QString::fromUtf8(schema.readAll()));
        // Small numbers chosen to tell the sources apart. Ranger has feats at levels 1, 3 and 4 to
        // show where the level limit falls; template 2 changes its resistance between 3 and 4 hit
        // dice; the Cura Acelerada of creature 9 must not reach another creature.
        banco.ExecDD(QStringLiteral(R"(
insert into classe (ID, CLASSE) values (1, 'Guerreiro'), (2, 'Mago'), (5, 'Ranger');
insert into classe_niv_tal (ID_CLA, NIVEL, ID_TAL, ID_TB) values (5, 1, 30, ''), (5, 3, 40, '41'), (5, 4, 99, '98');
insert into monstro (ID, MONSTRO, RM, RD, RD_TIPO, ESPACO, ALCANCE, DESL_TERRA, DESL_VOO, DESL_ESCAVA, CLA) values
  (4, 'Lobo', 0, '', '', '1,5', '1,5', '15', '', '', ''),
  (7, 'Orc', 10, '5', '/mágica', '1,5', '3', '9', '12', '3', ''),
  (8, 'Ogro', 0, '', '', '3', '3', '12', '', '', 'Ranger');
insert into modelo (ID, MODELO) values (2, 'Celestial'), (3, 'Vampiro');
insert into modelo_dv (ID_MOD, DV_I, DV_F, RM, RD, RD_TIPO) values
  (2, 1, 3, '15', '', ''), (2, 4, 7, 'x', '', ''), (3, 1, 20, '', '10', 'prata'), (3, 1, 20, '', '1', '-'),
  (3, 1, 20, '12', '', '');
insert into especiais (ID_MON, ID_MOD, NOME, COMPLEMENTO) values
  (4, 0, 'Regeneração', '5 (fogo e ácido)'), (4, 0, 'Cura Acelerada', '2'), (4, 0, 'Faro', '30'),
  (0, 2, 'Cura Acelerada', '3'), (9, 0, 'Cura Acelerada', '7');
)"));
        // Starts from default globals, since an earlier case may have left a campaign option or
        // session value behind.
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        Sessao().vID_CMP = QStringLiteral("12");
        Sessao().vMestre = true;   // the tracker is the master's
        Uteis::CreateStores();
        // The stores outlive a case, so both documents are emptied before it writes its own
        // entries.
        Uteis::Store(Uteis::Doc::Ini).limpa();
        Uteis::Store(Uteis::Doc::Vtt).limpa();
        Uteis::ErrorBuffer().clear();
        EstadoCombate() = TEstadoCombate{};
        Uteis::SetDicePause([](int) {});
        // A clock that moves by a fixed step, 137, 274, 411 and so on modulo 1000, in place of the
        // real time; the pause hook above does nothing, so rolls do not wait.
        Uteis::SetDiceClock([n = 0]() mutable { return (n += 137) % 1000; });
        Uteis::ResetDiceSequence();
        // Saved before the next statement overwrites them.
        antes = ServicosCombate();
        // The services are filled by position, so these lambdas must stay in the order of the
        // struct's fields. The third records messages as one line of text and the fifth counts
        // target lists.
        ServicosCombate() = TServicosCombate{
            [] { return true; },
            [] { return true; },
            [this](const QString &tp, const QString &dest, const QString &grp, const QString &id, const QString &c) {
                enviados << QStringList{tp, dest, grp, id, c}.join(QLatin1Char(' '));
            },
            [](const QString &, const QString &) {},
            [this](bool) { ++listas; },
            [] { return true; },
        };
        fontesAntes = FontesElenco();
        // Characters come from the personagens table of the case, and an unknown id gives an empty
        // text. The last source stays empty.
        FontesElenco() = TFontesElenco{[this](qint64 id) { return personagens.value(id); },
                                       [this] {
                                           ++gravaVTT;
                                           return true;
                                       },
                                       {}};
    }
    void TearDown() override
    {
        // The replaced hooks capture this fixture, so they must be gone before it is destroyed.
        ServicosCombate() = antes;
        FontesElenco() = fontesAntes;
        Uteis::SetDicePause({});
        Uteis::SetDiceClock({});
        // Clears the documents again so that later tests in the same program find them empty.
        Uteis::Store(Uteis::Doc::Ini).limpa();
        Uteis::Store(Uteis::Doc::Vtt).limpa();
    }

    static void ini(const QString &secao, const QString &chave, const QString &valor)
    {
        // Operation G stores a value; L, used further down, reads one back.
        Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), secao, chave, valor);
    }
    void personagem(qint64 id, const QString &nome, const QString &resumo, const QString &pv = QStringLiteral("9"))
    {
        // Name, summary and hit points go in through a single arg call, which fills its
        // placeholders in one pass, so a percent sign in one text is not taken for the place of
        // another.
        personagens[id] = QStringLiteral("<Reg_0001><ID>%1</ID><NOME>%2</NOME><RESUMO>%3</RESUMO><PV>%4</PV></Reg_0001>")
                              .arg(id)
                              .arg(nome, resumo, pv);
    }
    // A roster row has the id first, the kind or document key third and the type fifth. The other
    // two columns are left blank.
    static QStringList roster(const QString &id, const QString &tipo, const QString &tp)
    {
        return {id, QString(), tipo, QString(), tp};
    }
    // Column first, then row; both are integers, so swapped arguments would still compile.
    QString cel(int coluna, int linha) const { return grade.Cell(coluna, linha); }
    // A creature prepared under number n.
    static void criatura(int n, const QString &mon, const QString &rsm = QString(), const QString &tal = QString())
    {
        // One creature is spread over three keys with the same number: the record, the summary and
        // the chosen feats. Omitted parts are written as empty text, which also clears an earlier
        // use of the number.
        ini(QStringLiteral("Criaturas"), QStringLiteral("MON_%1").arg(n), mon);
        ini(QStringLiteral("Criaturas"), QStringLiteral("RSM_%1").arg(n), rsm);
        ini(QStringLiteral("Criaturas"), QStringLiteral("TAL_%1").arg(n), tal);
    }
    // A roll is a d20 plus the modifier, so it lies from mod + 1 to mod + 20. The leading plus
    // must be ruled out separately: toInt reads +2 as 2, which would pass as a roll with modifier
    // 1.
    static bool rolada(const QString &ini, int mod)
    {
        bool ok = false;
        const int v = ini.toInt(&ok);
        return ok && !ini.startsWith(QLatin1Char('+')) && v >= mod + 1 && v <= mod + 20;
    }
};

// ATQ separates its attacks with a bracket and semicolon that the grid text does not keep as they
// stand: the expected cell has one fewer after each attack. MM begins with creature 4 and template
// 000002.
const QString kResumoAria = QStringLiteral("<NMU>Jogador</NMU><INI>2</INI><PV>30</PV><CA>17 T:12 S:15</CA>"
                                           "<ATQ>Espada +5 (1d8+2);););Arco +4 (1d6););</ATQ><PRC>Ouvir +3</PRC>"
                                           "<FOR>14</FOR><DES>15</DES><CON>12</CON><INT>10</INT><SAB>13</SAB>"
                                           "<CAR>8</CAR><BBA>+4</BBA><TEN>neutro/bom</TEN><FRT>5</FRT><REF>3</REF>"
                                           "<VON>2</VON><MM>4,000002,9</MM><RM>11</RM>");

}

TEST_F(ElencoTest, APlayerCharacterFillsItsRowOnceAndAlwaysTellsThePlayers)
{
    // The 21 is the current value against the summary's maximum of 30, giving 21/30. Of the three
    // classes the first two become [1:3][2:2]; the third, Bardo 1, leaves no entry.
    personagem(7, QStringLiteral("Aria"), QStringLiteral("NEP: 5 - Humano - Guerreiro 3 - Mago 2 - Bardo 1"), QStringLiteral("21"));
    ini(QStringLiteral("PDJ"), QStringLiteral("PDJ_7"), kResumoAria);
    // A creature whose roster number is 7 is another combatant, not the character.
    QStringList orc(C::Total);
    orc[C::TP] = QStringLiteral("CRI");
    orc[C::ID] = QStringLiteral("7");
    grade.Acrescenta(orc);

    elenco.AddPDJ(roster(QStringLiteral("7"), QString(), QStringLiteral("PDJ")));
    // Listed twice on purpose: the row, its token and the finish step must not repeat, while the
    // message to the players goes out both times.
    elenco.AddPDJ(roster(QStringLiteral("7"), QString(), QStringLiteral("PDJ")));
    ASSERT_EQ(grade.Combatentes(), 2);
    const QStringList l = grade.Linha(2);
    const QStringList esperado = {
        "", "Aria (Jogador)", "+2", "21/30", "Aria", "", "PDJ", "7", "NEP: 5 - Humano - Guerreiro 3 - Mago 2 - Bardo 1",
        "30", "17 T:12 S:15", "2", "Aliado", "Espada +5 (1d8+2););Arco +4 (1d6);", "Ouvir +3", "14", "15", "12", "10",
        "13", "8", "", "+4", "4", "000002", "2", "0", "0", "0", "0", "[1:3][2:2]", "0", "", "neutro/bom", "5", "3", "2",
        "S", "", "11", ""};
    for (int c = 0; c < esperado.size(); ++c)
        EXPECT_EQ(l[c], esperado[c]) << "column " << c;
    EXPECT_TRUE(l[C::QrMonstro].contains(QStringLiteral("<MONSTRO>Lobo</MONSTRO>")));
    EXPECT_TRUE(l[C::QrModelo].contains(QStringLiteral("Celestial"))) << "template 000002 is read as 2";
    EXPECT_EQ(cel(C::ID, 1), QStringLiteral("7")) << "the creature row is untouched";
    EXPECT_EQ(quadro.tokens.Tamanho(), 1) << "the second listing places no second token";
    EXPECT_EQ(listas, 1) << "the finish step for the new row only";
    EXPECT_EQ(enviados, QStringList({"L GRP 12  |ALL|ON|", "L GRP 12  |ALL|ON|"}));
}

TEST_F(ElencoTest, APlayerCharacterEdgeCases)
{
    // Character 3 has a full summary in the document, so it is the word Morto in place of NEP that
    // keeps it out.
    personagem(3, QStringLiteral("Bran"), QStringLiteral("Morto: 4 - Elfo - Mago 4"));
    personagem(4, QStringLiteral("Cyr"), QStringLiteral("NEP: 1 - Anão - Guerreiro 1"));
    ini(QStringLiteral("PDJ"), QStringLiteral("PDJ_3"), kResumoAria);
    ini(QStringLiteral("PDJ"), QStringLiteral("PDJ_5"), QStringLiteral("<INI>-1</INI>"));
    personagem(5, QStringLiteral("Dora"), QStringLiteral("NEP: 2 - Humano - Mago 2"));
    // The combat is running, yet the -1 of character 5 must stay a modifier: a player character is
    // not rolled for on entry.
    emCurso = true;

    // The grid is not cleared between cases, so linhas is a running total. A missing summary
    // leaves just the plus sign, as there is no number to put after it.
    const struct {
        const char *caso;
        QString id;
        int linhas;
        QString ini;
    } casos[] = {
        {"a dead character adds nothing", QStringLiteral("3"), 0, {}},
        {"no character row", QStringLiteral("99"), 0, {}},
        {"an id that is no number", QStringLiteral("3 or 1=1"), 0, {}},
        {"a missing summary", QStringLiteral("4"), 1, QStringLiteral("+")},
        {"a negative modifier keeps its sign in a running combat", QStringLiteral("5"), 2, QStringLiteral("-1")},
    };
    for (const auto &c : casos) {
        enviados.clear();
        elenco.AddPDJ(roster(c.id, QString(), QStringLiteral("PDJ")));
        EXPECT_EQ(grade.Combatentes(), c.linhas) << c.caso;
        // The message is expected even when the character is refused and no row is added.
        EXPECT_EQ(enviados, QStringList({"L GRP 12  |ALL|ON|"})) << c.caso;
        // LinhaINI gives the row last added, so it is read only once there is one.
        if (c.linhas > 0) {
            EXPECT_EQ(cel(C::INI, elenco.LinhaINI()), c.ini) << c.caso;
        }
    }
    // No player named in the summary: no empty brackets.
    EXPECT_EQ(cel(C::Nome, 1), QStringLiteral("Cyr"));
}

TEST_F(ElencoTest, AlliesCompanionsOnceSummonsNumbered)
{
    // The key holds the kind, the creature and the owner: Cmp is a companion and Inv a summons,
    // both of character 7.
    ini(QStringLiteral("Aliados"), QStringLiteral("Cmp_4_7"),
        QStringLiteral("<ID>4</ID><NM>Rex</NM><CRIA>Lobo</CRIA><INI>2</INI><PV>13</PV><TIT>Lobo</TIT><DV>2</DV><ND>1</ND>"));
    ini(QStringLiteral("Aliados"), QStringLiteral("Inv_8_7"),
        QStringLiteral("<ID>8</ID><CRIA>Ogro</CRIA><INI>-1</INI><PV>29</PV><TIT>Ogro</TIT><DV>4</DV><ND>3</ND>"
                       "<CLA>Ranger</CLA><NV>4</NV>"));
    // The chosen feats leave a gap between TAL_0 and TAL_3, so reading must not stop at the first
    // missing entry.
    ini(QStringLiteral("Criaturas"), QStringLiteral("TAL_Cmp_4_7"), QStringLiteral("<TAL_0><ID>12</ID></TAL_0><TAL_3><ID>7</ID></TAL_3>"));
    EstadoCombate().contador = 4;

    // The second pass finds the companion by its key and adds nothing, while the summons enters
    // again under a new number, so four calls make three rows.
    for (int i = 0; i < 2; ++i) {
        elenco.AddAliado(roster(QStringLiteral("4"), QStringLiteral("Cmp_4_7"), QStringLiteral("Aliado")));
        elenco.AddAliado(roster(QStringLiteral("8"), QStringLiteral("Inv_8_7"), QStringLiteral("Aliado")));
    }
    ASSERT_EQ(grade.Combatentes(), 3);
    EXPECT_EQ(cel(C::Nome, 1), QStringLiteral("Rex (Lobo)"));
    EXPECT_EQ(cel(C::ID, 1), QStringLiteral("Cmp_4_7"));
    EXPECT_EQ(cel(C::NV, 1), QStringLiteral("Lobo(DV:2)(ND: 1)"));
    EXPECT_EQ(cel(C::INI, 1), QStringLiteral("+2"));
    EXPECT_EQ(cel(C::PV, 1), QStringLiteral("13/13"));
    EXPECT_EQ(cel(C::RCA, 1), QStringLiteral("7")) << "regeneration 5 and fast healing 2, not the scent";
    EXPECT_EQ(cel(C::TAL, 1), QStringLiteral("7,12"));
    EXPECT_EQ(cel(C::IdCla, 1), QStringLiteral("0"));
    // The counter started at 4 and rows 2 and 3 are the summons, so the number is the row plus 2.
    // It is added to the ID as well, which keeps two copies of one summons apart.
    for (int r : {2, 3}) {
        const QString n = QString::number(r + 2);
        EXPECT_EQ(cel(C::Nome, r), QStringLiteral("Ogro_") + n) << "no NM: named by CRIA";
        EXPECT_EQ(cel(C::Desconhecido, r), QStringLiteral("Ogro_") + n);
        EXPECT_EQ(cel(C::ID, r), QStringLiteral("Inv_8_7_") + n);
        EXPECT_EQ(cel(C::INI, r), QStringLiteral("-1"));
        EXPECT_EQ(cel(C::NV, r), QStringLiteral("Ogro(DV:4)(ND: 3) Ranger(4)"));
        // At level 4 the Ranger has the feats of levels 1 and 3; the 99 and 98 of level 4 itself
        // are not counted.
        EXPECT_EQ(cel(C::TAL, r), QStringLiteral("30,40,41")) << "a fresh list: the companion's feats stay his";
        EXPECT_EQ(cel(C::IdCla, r), QStringLiteral("5"));
    }
    // Only the two summons took numbers, 4 and 5; the companion used none.
    EXPECT_EQ(EstadoCombate().contador, 6);
    EXPECT_EQ(quadro.tokens.Tamanho(), 3);
    EXPECT_EQ(listas, 3);
}

TEST_F(ElencoTest, AnAllyJoiningARunningCombat)
{
    ini(QStringLiteral("Aliados"), QStringLiteral("Inv_3_7"), QStringLiteral("<ID>4</ID><CRIA>Lobo</CRIA><INI>2</INI>"));
    // The owner, character 7, and a creature whose number is also 7.
    QStringList dono(C::Total), orc(C::Total);
    dono[C::TP] = QStringLiteral("PDJ");
    dono[C::ID] = QStringLiteral("7");
    dono[C::INI] = QStringLiteral("23");
    orc[C::TP] = QStringLiteral("CRI");
    orc[C::ID] = QStringLiteral("7");
    orc[C::INI] = QStringLiteral("5");
    emCurso = true;

    // Option 2 gives the ally its owner's initiative, 23, which a roll with modifier 2 cannot
    // reach (22 at most). Without the owner in the grid it falls back to a roll, as the other
    // options do.
    const struct {
        int opcao;
        bool comDono;
        const char *esperado; // "rolada" for d20 + 2
    } casos[] = {
        {2, true, "23"}, {2, false, "rolada"}, {0, true, "rolada"}, {1, true, "rolada"}, {3, true, "rolada"},
    };
    for (const auto &c : casos) {
        grade.Limpa();
        // Back to 4 for each case, because the row is searched for by the ID Inv_3_7_4.
        EstadoCombate().contador = 4;
        // The owner first: the creature after it would win a look-up by column 7 alone.
        if (c.comDono)
            grade.Acrescenta(dono);
        grade.Acrescenta(orc);
        Campanha().vOpcoesIniciativa = c.opcao;
        elenco.AddAliado(roster(QStringLiteral("4"), QStringLiteral("Inv_3_7"), QStringLiteral("Aliado")));
        int linha = 0;
        for (int r = 1; r <= grade.Combatentes(); ++r)
            if (cel(C::ID, r) == QLatin1String("Inv_3_7_4"))
                linha = r;
        ASSERT_GT(linha, 0);
        const QString v = cel(C::INI, linha);
        // The word stands for a roll, which cannot be compared with a fixed text and is checked by
        // range instead.
        if (QLatin1String(c.esperado) == QLatin1String("rolada")) {
            EXPECT_TRUE(rolada(v, 2)) << c.opcao << " " << c.comDono << ": " << v.toStdString();
        } else {
            EXPECT_EQ(v, QLatin1String(c.esperado)) << c.opcao;
        }
        // Sorted into turn order.
        for (int r = 2; r <= grade.Combatentes(); ++r)
            EXPECT_GE(cel(C::INI, r - 1).toInt(), cel(C::INI, r).toInt()) << c.opcao;
    }

    // The owner is the third part of the key and must be a number. A summons number after it is
    // ignored, and a key with no third part or with letters there has no owner.
    const struct {
        const char *chave;
        std::optional<qint64> dono;
    } chaves[] = {{"Inv_3_7_4", 7}, {"Cmp_4_12", 12}, {"Inv_3", std::nullopt}, {"Inv_3_x_4", std::nullopt}};
    for (const auto &c : chaves)
        EXPECT_EQ(TElenco::DonoAliado(QLatin1String(c.chave)), c.dono) << c.chave;
}

TEST_F(ElencoTest, PreparedCreaturesNamedLabelledAndDescribed)
{
    // With both a name and a creature the row is called by the two and the number: Grum_Orc_3.
    criatura(1, QStringLiteral("<ID>7</ID><NOME>Grum</NOME><CRIA>Orc</CRIA><TIT>Orc</TIT><DV>1</DV><ND>1</ND>"
                               "<FOR>17</FOR><DES>11</DES>"),
             QStringLiteral("<INI>0</INI><PV>6</PV><CA>13 T:10 S:13</CA><FRT>3</FRT><REF>0</REF><VON>-1</VON>"));
    // A name of blanks counts as none. With 0 hit dice the description shows the class in place of
    // the creature. Feat entries are read up to TAL_20, so the 500 in TAL_21 must not appear.
    criatura(2, QStringLiteral("<ID>8</ID><NOME> </NOME><CRIA>Ogro</CRIA><DV>0</DV><ND>3</ND><CLA>Ranger</CLA><NV>4</NV>"),
             QStringLiteral("<INI>-1</INI><PV>29</PV>"),
             QStringLiteral("<TAL_0><ID>12</ID></TAL_0><TAL_20><ID>7</ID></TAL_20><TAL_21><ID>500</ID></TAL_21>"));
    // An id with text after its number must not reach the query, where it would match other rows;
    // the creature is added without catalogue data.
    criatura(3, QStringLiteral("<ID>3 or 1=1</ID><CRIA>Kobold</CRIA><MOD>x</MOD>"));
    EstadoCombate().contador = 3;

    // Number 5 was not prepared, and still adds a row with empty fields. The unit count of 10 has
    // no effect here because the warband flag is false.
    for (int n : {1, 2, 3, 5})
        EXPECT_TRUE(elenco.AddCria(roster(QStringLiteral("7"), QString::number(n), QStringLiteral("Criatura")), false,
                                   QStringLiteral("10"))
                        .erro.isEmpty());
    ASSERT_EQ(grade.Combatentes(), 4);
    const struct {
        int linha;
        QString nome, rotulo, nv, ini, id;
    } linhas[] = {
        {1, "Grum_Orc_3", "PDM_03", "Orc(DV:1)(ND: 1)", "+0", "1"},
        {2, "Ogro_4", "PDM_04", "Ranger(ND: 3)", "-1", "2"},
        {3, "Kobold_5", "PDM_05", "(DV:)(ND: )", "+", "3"},
        {4, "_6", "PDM_06", "(DV:)(ND: )", "+", "5"},
    };
    for (const auto &l : linhas) {
        EXPECT_EQ(cel(C::Nome, l.linha), l.nome);
        EXPECT_EQ(cel(C::Desconhecido, l.linha), l.rotulo);
        EXPECT_EQ(cel(C::NV, l.linha), l.nv);
        EXPECT_EQ(cel(C::INI, l.linha), l.ini);
        EXPECT_EQ(cel(C::ID, l.linha), l.id);
        EXPECT_EQ(cel(C::TP, l.linha), QStringLiteral("CRI"));
        EXPECT_EQ(cel(C::Aliados, l.linha), QStringLiteral("Inimigo"));
    }
    // Four rows took the numbers 3 to 6.
    EXPECT_EQ(EstadoCombate().contador, 7);
    EXPECT_EQ(grade.Linha(1).mid(C::FOR, 2), QStringList({"17", "11"})) << "abilities from the record";
    EXPECT_EQ(cel(C::CA, 1), QStringLiteral("13 T:10 S:13"));
    EXPECT_EQ(cel(C::Von, 1), QStringLiteral("-1"));
    EXPECT_EQ(cel(C::RM, 1), QStringLiteral("10"));
    EXPECT_EQ(cel(C::RD, 1), QStringLiteral("5/mágica"));
    EXPECT_EQ(cel(C::TAL, 2), QStringLiteral("7,12,30,40,41")) << "class feats below level 4 and TAL_0..TAL_20";
    EXPECT_EQ(cel(C::IdCla, 2), QStringLiteral("5"));
    EXPECT_EQ(cel(C::QrMonstro, 3), QString()) << "an id that is no whole number reads no record";
    EXPECT_EQ(cel(C::RM, 3), QStringLiteral("0"));
    // Empty, so the odd ids caused no database error on the way.
    EXPECT_EQ(Uteis::ErrorBuffer(), QString());
    EXPECT_EQ(listas, 4) << "idle: only the target list";
}

TEST_F(ElencoTest, SpellResistanceAndDamageReductionFromCreatureAndTemplate)
{
    // The hit dice choose the template row: 3 falls in 1-3 with resistance 15, 5 falls in 4-7
    // whose x is no number, and 9 matches none, so the orc's own 10 remains. Reductions of the
    // template are joined first, and the creature's follows after a comma.
    const struct {
        const char *caso;
        QString mon;
        QString rm, rd;
    } casos[] = {
        {"template RM 15 over the creature's 10", "<ID>7</ID><MOD>2</MOD><TIT>Orc</TIT><DV>3</DV>", "15", "5/mágica"},
        {"a template RM that is no number never lowers it", "<ID>7</ID><MOD>2</MOD><TIT>Orc</TIT><DV>5</DV>", "10",
         "5/mágica"},
        {"hit dice outside every template row", "<ID>7</ID><MOD>2</MOD><TIT>Orc</TIT><DV>9</DV>", "10", "5/mágica"},
        {"two template reductions: ' e ' then ','", "<ID>7</ID><MOD>3</MOD><TIT>Orc</TIT><DV>2</DV>", "12",
         "1/- e 10/prata,5/mágica"},
        {"one creature and one template reduction", "<ID>4</ID><MOD>3</MOD><TIT>Lobo</TIT><DV>2</DV>", "12",
         "1/- e 10/prata"},
        {"an empty template RD adds nothing", "<ID>4</ID><MOD>2</MOD><TIT>Lobo</TIT><DV>2</DV>", "15", ""},
        {"no hit dice in the text", "<ID>7</ID><MOD>2</MOD><DV></DV>", "10", "5/mágica"},
    };
    int n = 1;
    for (const auto &c : casos) {
        criatura(n, c.mon);
        // The roster id is blank: the prepared number alone finds the creature, and the record
        // supplies the catalogue id.
        elenco.AddCria(roster(QString(), QString::number(n), QStringLiteral("Criatura")), false, QString());
        EXPECT_EQ(cel(C::RM, elenco.LinhaINI()), c.rm) << c.caso;
        EXPECT_EQ(cel(C::RD, elenco.LinhaINI()), c.rd) << c.caso;
        ++n;
    }
    // The regeneration of the creature and of its template.
    criatura(20, QStringLiteral("<ID>4</ID><MOD>2</MOD>"));
    elenco.AddCria(roster(QString(), QStringLiteral("20"), QStringLiteral("Criatura")), false, QString());
    EXPECT_EQ(cel(C::RCA, elenco.LinhaINI()), QStringLiteral("10"));
    EXPECT_TRUE(cel(C::QrModelo, elenco.LinhaINI()).contains(QStringLiteral("Celestial")));
}

TEST_F(ElencoTest, ACreatureJoiningARunningCombatRollsAndSorts)
{
    // A row of full width with only type and initiative set; 12 lies inside the creatures' range
    // of 4 to 23, so the sort has to place them around it.
    QStringList aria(C::Total);
    aria[C::TP] = QStringLiteral("PDJ");
    aria[C::INI] = QStringLiteral("12");
    grade.Acrescenta(aria);
    criatura(1, QStringLiteral("<ID>7</ID><CRIA>Orc</CRIA>"), QStringLiteral("<INI>3</INI>"));
    emCurso = true;
    for (int i = 0; i < 6; ++i)
        elenco.AddCria(roster(QString(), QStringLiteral("1"), QStringLiteral("Criatura")), false, QString());
    for (int r = 1; r <= grade.Combatentes(); ++r) {
        if (cel(C::TP, r) == QLatin1String("CRI")) {
            EXPECT_TRUE(rolada(cel(C::INI, r), 3)) << cel(C::INI, r).toStdString();
        }
        if (r > 1) {
            EXPECT_GE(cel(C::INI, r - 1).toInt(), cel(C::INI, r).toInt());
        }
    }
    // Six creatures and the player make seven, read back from the document and not from the grid.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), QStringLiteral("Iniciativas"),
                              QStringLiteral("Personagens")),
              QStringLiteral("7"))
        << "the sort writes the rows into the document";
}

TEST_F(ElencoTest, AnOrganisedCreatureEntersAsItsOrganisationOrAsAWarband)
{
    // The catalogue's orc has no organisation text: the creature enters alone, and said so.
    criatura(1, QStringLiteral("<ID>7</ID><CRIA>Orc</CRIA><ORG>Bando</ORG>"));
    // ORG names an organisation but orc 7 has no such text in this database. That is a notice and
    // not an error, so the creature is still added.
    const auto r = elenco.AddCria(roster(QString(), QStringLiteral("1"), QStringLiteral("Criatura")), false, QString());
    EXPECT_TRUE(r.erro.isEmpty());
    EXPECT_TRUE(r.aviso.contains(QStringLiteral("não consta"))) << r.aviso.toStdString();
    EXPECT_EQ(grade.Combatentes(), 1);
    // Even alone, a creature that came in through an organisation gets no token.
    EXPECT_EQ(quadro.tokens.Tamanho(), 0);
    grade.Limpa();
    // As a warband it is one row.
    EXPECT_TRUE(elenco.AddCria(roster(QString(), QStringLiteral("1"), QStringLiteral("Criatura")), true,
                               QStringLiteral("4"))
                    .abreBando);
    EXPECT_EQ(grade.Combatentes(), 1);
}

TEST_F(ElencoTest, WarbandPanelChecksAndMarksTheRow)
{
    criatura(1, QStringLiteral("<ID>7</ID><CRIA>Orc</CRIA><TIT>Orc</TIT><DV>1</DV>"),
             QStringLiteral("<INI>1</INI><PV>6</PV><CA>13 T:10 S:13</CA><FRT>3</FRT><REF>1</REF><VON>-1</VON>"));
    // The unit count is checked before the row is built, so a refusal leaves the grid empty.
    EXPECT_EQ(elenco.AddCria(roster(QString(), QStringLiteral("1"), QStringLiteral("Criatura")), true, QStringLiteral("0")).erro,
              QStringLiteral("Defina a quantidade de unidades nesse Bando de Guerra!"));
    EXPECT_EQ(grade.Combatentes(), 0);

    const auto r = elenco.AddCria(roster(QString(), QStringLiteral("1"), QStringLiteral("Criatura")), true,
                                  QStringLiteral("10"));
    ASSERT_TRUE(r.abreBando);
    // The panel is offered the unmodified values of the single creature; the group name ends in
    // the number the row received.
    EXPECT_EQ(r.grupo, QStringLiteral("Grupo_Orc_1"));
    EXPECT_EQ(r.bando.ca, QStringLiteral("13 T:10 S:13"));
    EXPECT_EQ(r.bando.pv, QStringLiteral("6"));
    // The texts run together: 3, 1 and -1 for the saves, then resistance 10 from the catalogue,
    // then the damage reduction.
    EXPECT_EQ(r.bando.fort + r.bando.ref + r.bando.von + r.bando.rm + r.bando.rd, QStringLiteral("31-110") + "5/mágica");
    EXPECT_EQ(quadro.tokens.Tamanho(), 0) << "no token while the panel is open";
    EXPECT_EQ(listas, 0);

    // A copy of the row from before any attempt to save, to show that a refused panel changes
    // nothing.
    const QStringList antes = grade.Linha(1);
    // Refused are text before the armour class, a missing T or S part, and hit points that are
    // zero or no number.
    const struct {
        QString ca, pv;
        const char *erro; // nullptr: accepted
    } casos[] = {
        {"CA 17 T:12 S:14", "99", "O formato da CA deve ser \"00 T:00 S:00\" !"},
        {"17 S:14", "99", "O formato da CA deve ser \"00 T:00 S:00\" !"},
        {"17 T:12", "99", "O formato da CA deve ser \"00 T:00 S:00\" !"},
        {"17 T:12 S:14", "0", "O PV por Unidade deve ser maior que 0!"},
        {"17 T:12 S:14", "muitos", "O PV por Unidade deve ser maior que 0!"},
    };
    for (const auto &c : casos) {
        // Starts again from the panel's values, so one bad field is tried at a time.
        TCamposBando b = r.bando;
        b.ca = c.ca;
        b.pv = c.pv;
        QString erro;
        EXPECT_FALSE(elenco.SalvaBando(b, &erro)) << c.ca.toStdString();
        EXPECT_EQ(erro, QLatin1String(c.erro));
        EXPECT_EQ(grade.Linha(1), antes) << "a refusal leaves the row";
    }
    EXPECT_EQ(quadro.tokens.Tamanho(), 0);

    // Overcoming damage reduction adds RD to the unit count, giving 10RD, and the hit points
    // become 99 per unit times 10, so 990.
    TCamposBando b = r.bando;
    b.ca = QStringLiteral("17 T:12 S:14");
    b.pv = QStringLiteral("99");
    b.fort = QStringLiteral("18");
    b.rm = QStringLiteral("18");
    b.rd = QStringLiteral("5/Mágica");
    b.superaRD = true;
    QString erro;
    ASSERT_TRUE(elenco.SalvaBando(b, &erro)) << erro.toStdString();
    EXPECT_EQ(cel(C::PVO, 1), QStringLiteral("990"));
    EXPECT_EQ(cel(C::PV, 1), QStringLiteral("990/990"));
    EXPECT_EQ(cel(C::Bando, 1), QStringLiteral("10RD"));
    // The count and a tilde go before both the name and the label, so the warband is recognisable
    // under either.
    EXPECT_EQ(cel(C::Nome, 1), QStringLiteral("10~Orc_1"));
    EXPECT_EQ(cel(C::Desconhecido, 1), QStringLiteral("10~PDM_01"));
    EXPECT_EQ(cel(C::CA, 1) + cel(C::Fort, 1) + cel(C::RM, 1) + cel(C::RD, 1), QStringLiteral("17 T:12 S:141818") + "5/Mágica");
    EXPECT_EQ(cel(C::INI, 1), QStringLiteral("+1")) << "idle: no roll";
    EXPECT_EQ(quadro.tokens.Tamanho(), 1) << "the token once the panel closes";
    EXPECT_EQ(listas, 1);

    // Other accepted armour classes.
    for (const char *ca : {"9 T:9 S:9", "T:12 S:14"}) {
        elenco.AddCria(roster(QString(), QStringLiteral("1"), QStringLiteral("Criatura")), true, QStringLiteral("3"));
        b.ca = QLatin1String(ca);
        b.unidades = QStringLiteral("3");
        b.superaRD = false;
        EXPECT_TRUE(elenco.SalvaBando(b, &erro)) << ca;
        EXPECT_EQ(cel(C::Bando, elenco.LinhaINI()), QStringLiteral("3"));
        EXPECT_EQ(cel(C::PV, elenco.LinhaINI()), QStringLiteral("297/297"));
    }
}

TEST_F(ElencoTest, TheWarbandIsMarkedWhereverASortPutIt)
{
    criatura(1, QStringLiteral("<ID>7</ID><CRIA>Orc</CRIA>"), QStringLiteral("<INI>1</INI><PV>6</PV>"));
    emCurso = true;
    ASSERT_TRUE(elenco.AddCria(roster(QString(), QStringLiteral("1"), QStringLiteral("Criatura")), true,
                               QStringLiteral("10"))
                    .abreBando);
    // The turn engine sorts while the panel is open: a faster combatant goes first.
    QStringList rapido(C::Total);
    // The highest the warband can roll is 21, so 40 is sure to put this row first and move the
    // warband down.
    rapido[C::Nome] = QStringLiteral("Aria");
    rapido[C::TP] = QStringLiteral("PDJ");
    rapido[C::INI] = QStringLiteral("40");
    grade.Acrescenta(rapido);
    Combate::OrdenaGrid(grade);
    ASSERT_EQ(cel(C::Nome, 1), QStringLiteral("Aria"));

    // Built by hand with only units, armour class and hit points. Nothing in it says which row is
    // meant, so SalvaBando has to find the warband itself.
    TCamposBando b;
    b.unidades = QStringLiteral("10");
    b.ca = QStringLiteral("17 T:12 S:14");
    b.pv = QStringLiteral("5");
    QString erro;
    ASSERT_TRUE(elenco.SalvaBando(b, &erro));
    EXPECT_EQ(cel(C::Nome, 1), QStringLiteral("Aria")) << "the faster combatant is not marked";
    int bando = 0;
    // The row is looked up by its mark, since its place after the sort is not known beforehand.
    for (int r = 1; r <= grade.Combatentes(); ++r)
        if (cel(C::Bando, r) == QLatin1String("10"))
            bando = r;
    ASSERT_GT(bando, 0);
    EXPECT_EQ(cel(C::Nome, bando), QStringLiteral("10~Orc_1"));
    EXPECT_TRUE(rolada(cel(C::INI, bando), 1));
}

TEST_F(ElencoTest, CancellingTheWarbandLeavesOneCreature)
{
    criatura(1, QStringLiteral("<ID>7</ID><CRIA>Orc</CRIA>"), QStringLiteral("<INI>1</INI><PV>6</PV>"));
    // Idle and running in turn on the same grid, so the second pass compares tokens with the count
    // taken before it.
    for (bool curso : {false, true}) {
        emCurso = curso;
        listas = 0;
        elenco.AddCria(roster(QString(), QStringLiteral("1"), QStringLiteral("Criatura")), true, QStringLiteral("10"));
        const int antes = quadro.tokens.Tamanho();
        // Noted before the panel closes, because in a running combat closing it rolls and sorts,
        // and the row number may then point to another combatant.
        const QString rotulo = cel(C::Desconhecido, elenco.LinhaINI());
        elenco.FinalizaBando();
        // The sort may have moved the row.
        int r = 0;
        for (int i = 1; i <= grade.Combatentes(); ++i)
            if (cel(C::Desconhecido, i) == rotulo)
                r = i;
        ASSERT_GT(r, 0);
        // Cancelling sets no unit count and multiplies nothing, but the creature still gets its
        // token and its finish step.
        EXPECT_EQ(cel(C::Bando, r), QString());
        EXPECT_EQ(cel(C::PV, r), QStringLiteral("6/6"));
        EXPECT_EQ(quadro.tokens.Tamanho(), antes + 1);
        if (curso) {
            EXPECT_TRUE(rolada(cel(C::INI, r), 1)) << cel(C::INI, r).toStdString();
        } else {
            EXPECT_EQ(cel(C::INI, r), QStringLiteral("+1"));
            EXPECT_EQ(listas, 1);
        }
    }
}

TEST_F(ElencoTest, TokensForNewRowsWhileTheBoardIsLoaded)
{
    personagem(7, QStringLiteral("Aria"), QStringLiteral("NEP: 1 - Humano - Mago 1"));
    ini(QStringLiteral("PDJ"), QStringLiteral("PDJ_7"), QStringLiteral("<NMU>Jogador</NMU><PV>9</PV><MM>7,0</MM>"));
    ini(QStringLiteral("Aliados"), QStringLiteral("Cmp_4_7"), QStringLiteral("<ID>4</ID><NM>Rex</NM><CRIA>Lobo</CRIA>"));
    ini(QStringLiteral("Aliados"), QStringLiteral("Inv_4_7"), QStringLiteral("<ID>4</ID><CRIA>Lobo</CRIA>"));
    criatura(4, QStringLiteral("<ID>7</ID><CRIA>Orc</CRIA>"), QStringLiteral("<PV>6</PV>"));

    // No board: nothing placed, nothing sent.
    quadro.carregado = false;
    elenco.AddPDJ(roster(QStringLiteral("7"), QString(), QStringLiteral("PDJ")));
    EXPECT_EQ(quadro.tokens.Tamanho(), 0);
    EXPECT_TRUE(quadro.enviados.isEmpty());
    EXPECT_EQ(gravaVTT, 0);
    // A null board must be accepted as well, as in a combat run without one.
    TElenco semQuadro(grade, nullptr, [] { return false; });
    semQuadro.AddCria(roster(QString(), QStringLiteral("4"), QStringLiteral("Criatura")), false, QString());
    // The rows added without a board are removed; left in place, the character would be found as
    // already listed and get no token.
    grade.Limpa();
    EstadoCombate().contador = 3;

    // Loaded with no token yet (after a clean-up): the first combatant gets its token.
    quadro.carregado = true;
    elenco.AddPDJ(roster(QStringLiteral("7"), QString(), QStringLiteral("PDJ")));
    elenco.AddCria(roster(QString(), QStringLiteral("4"), QStringLiteral("Criatura")), false, QString());
    elenco.AddAliado(roster(QString(), QStringLiteral("Cmp_4_7"), QStringLiteral("Aliado")));
    elenco.AddAliado(roster(QString(), QStringLiteral("Inv_4_7"), QStringLiteral("Aliado")));
    // A troop member built by hand with just the columns its token needs. It goes straight to
    // AddVTT with the row number that Acrescenta returns.
    QStringList trp(C::Total);
    trp[C::TP] = QStringLiteral("TRP");
    trp[C::ID] = QStringLiteral("Tropa_1_2");
    trp[C::Desconhecido] = QStringLiteral("PDM_05");
    trp[C::IniRow] = QStringLiteral("5");
    elenco.AddVTT(grade.Acrescenta(trp));

    TTokensVTT &tk = quadro.tokens;
    ASSERT_EQ(tk.Tamanho(), 5);
    // TPINI ties a token to its row: type and ID for the character, with the label's number added
    // for a creature, and the ID itself for allies and troop members. Creatures and troops show
    // only that number as name, so PDM_03 becomes 03.
    const struct {
        QString nome, tpini, idPer, grid;
    } esperados[] = {
        {"Aria", "PDJ_7", "7", "1"},
        {"03", "CRI_4_03", "4", "2"},
        {"Rex", "Cmp_4_7", "Cmp_4_7", "3"},
        {"Lobo_4", "Inv_4_7_4", "Inv_4_7_4", "4"},
        {"05", "Tropa_1_2", "Tropa_1_2", "5"},
    };
    for (int t = 0; t < 5; ++t) {
        const QStringList l = tk.Linha(t);
        EXPECT_EQ(l[ColToken::NOME], esperados[t].nome) << t;
        EXPECT_EQ(l[ColToken::TPINI], esperados[t].tpini) << t;
        EXPECT_EQ(l[ColToken::ID_PER], esperados[t].idPer) << t;
        EXPECT_EQ(l[ColToken::GRID], esperados[t].grid) << t;
        EXPECT_EQ(l[ColToken::VISIVEL] + l[ColToken::ANGULO], QStringLiteral("N0")) << t;
        // The players are sent the token's position in the table and its key, in the order the
        // tokens were placed.
        EXPECT_EQ(quadro.enviados.value(t),
                  QStringLiteral("PDJ |VTT|TOKEN|%1|%2|").arg(t).arg(esperados[t].tpini));
        EXPECT_EQ(tk.GetToken(esperados[t].tpini, QString()), t);
    }
    // The creature's space, reach and speeds from the catalogue; the character's too.
    const QStringList orc = tk.Linha(1);
    // Space, reach and speeds match the catalogue row of orc 7, where DESL_ESCAVA supplies the
    // value expected in ESCALA.
    EXPECT_EQ(QStringList({orc[ColToken::ESPACO], orc[ColToken::ALCANCE], orc[ColToken::TERRA], orc[ColToken::VOO],
                           orc[ColToken::ESCALA], orc[ColToken::PV], orc[ColToken::ALI]}),
              QStringList({"1,5", "3", "9", "12", "3", "6/6", "CRI"}));
    EXPECT_EQ(quadro.gravados.size(), 5);
    EXPECT_EQ(quadro.gravados.first(), QStringLiteral("0:12:PDJ_7")) << "a new row of the current campaign";
    // The id given by the recording board, 100 plus the first save, is kept in the token table.
    EXPECT_EQ(tk.IdServidor(0), 101);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), QStringLiteral("Tokens"), QStringLiteral("QTD")),
              QStringLiteral("5"));
    // The board document is saved once per token, not once at the end.
    EXPECT_EQ(gravaVTT, 5);

    // Storing a token again updates its row.
    EXPECT_TRUE(tk.GravaToken(0));
    EXPECT_EQ(quadro.gravados.last(), QStringLiteral("101:12:PDJ_7"));
    // Position 9 is beyond the five tokens and is refused.
    EXPECT_FALSE(tk.GravaToken(9));
}

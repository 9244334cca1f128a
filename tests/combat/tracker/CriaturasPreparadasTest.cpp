// The prepared creatures' texts in [Criaturas]: the record, the skill and feat texts, the
// display name, the challenge, and the numbers a save and a delete give out, over a store
// whose "server" is a second document.
#include "CriaturasPreparadas.h"

#include "IniStore.h"
#include "Stores.h"
#include "Tags.h"

#include <gtest/gtest.h>

using namespace Bestiario;

namespace {

// Reads without a default of its own; a deleted key comes back empty, which is how the tests below
// recognise a deletion.
QString ler(IniStore &s, const QString &chave)
{
    return Uteis::MemIniOp(s, QStringLiteral("L"), QStringLiteral("Criaturas"), chave);
}

// A copy of the program and the stored document it saves into: a save replays the copy's
// changes on the stored text, as the server does.
struct Copia {
    // Not owned: the document must outlive the copy, and several copies may point to the same one
    // to act as programs sharing a server.
    IniDocument *servidor;
    IniStore store;
    // When false, grava refuses before touching anything: the server text stays as it was and the
    // store isn't told that its changes were saved.
    bool aceita = true;

    // Takes the server text as it is at this moment. Later changes by another copy are not seen in
    // store until this copy saves, which is what lets a test create an outdated copy.
    explicit Copia(IniDocument &s) : servidor(&s) { store.carrega("campanha", "INICIATIVAS", 1, s.text()); }
    // The returned functions capture this Copia and point to its store, so the result must not be
    // used after the Copia is gone.
    TDocumentoCriaturas documento()
    {
        TDocumentoCriaturas d;
        d.store = &store;
        // Reads the counter from the server's current text through a temporary store, never from
        // this copy's own store, which may be behind. This is what keeps two copies from choosing
        // the same number.
        d.contadorGuardado = [this]() -> std::optional<int> {
            IniStore c;
            c.carrega("campanha", "INICIATIVAS", 1, servidor->text());
            return ContadorCriaturas(ler(c, QStringLiteral("Criaturas")));
        };
        d.grava = [this](IniStore &s) {
            if (!aceita)
                return false;
            IniStore alvo;
            alvo.carrega("campanha", "INICIATIVAS", 1, servidor->text());
            // Only the recorded changes are applied, to a fresh reading of the server text.
            // Sending the copy's whole text instead would wipe out keys that another copy saved in
            // the meantime.
            for (const IniOperacao &o : s.alteracoes()) {
                if (o.op == QLatin1String("G"))
                    alvo.grava(o.secao, o.chave, o.valor);
                else if (o.op == QLatin1String("D"))
                    alvo.apaga(o.secao, o.chave);
            }
            servidor->setText(alvo.doc.text());
            // Hands the merged document back to the copy's store as the saved state, after the
            // server text has been replaced.
            s.salvo("campanha", "INICIATIVAS", 1, alvo.doc);
            return true;
        };
        return d;
    }
};

// The smallest record the save tests need; the fields not set here stay at their defaults.
TCriaturaPreparada ogro()
{
    TCriaturaPreparada c;
    c.id = QStringLiteral("1");
    c.cria = QStringLiteral("Ogro");
    c.dv = QStringLiteral("4");
    c.tit = QStringLiteral("Ogro (Grande)");
    return c;
}

}

TEST(CriaturasPreparadas, NumbersGivenOutAndTheCounter)
{
    IniDocument servidor;
    Copia a(servidor);
    TDocumentoCriaturas d = a.documento();
    // A campaign without [Criaturas]: number 1 and a counter of 1.
    TResultadoPreparada r = SalvaPreparada(d, QString(), ogro(), QString(), QString(), QStringLiteral("<PV>29</PV>"));
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    EXPECT_EQ(r.numero, "1");
    EXPECT_EQ(ler(a.store, "Criaturas"), "1");
    EXPECT_EQ(Uteis::GetTag(ler(a.store, "MON_1"), QStringLiteral("CRIA")), "Ogro");
    EXPECT_EQ(ler(a.store, "RSM_1"), "<PV>29</PV>");
    EXPECT_TRUE(servidor.text().contains("MON_1=")) << servidor.text().toStdString();

    // Saving the opened creature again rewrites its keys and gives out no number.
    TCriaturaPreparada outro = ogro();
    outro.dv = QStringLiteral("8");
    // A non-empty number means "rewrite this creature", while the empty one used above asks for a
    // new number. The changed DV proves that the record was replaced under the old number.
    r = SalvaPreparada(d, QStringLiteral("1"), outro, QString(), QString(), QString());
    EXPECT_EQ(r.numero, "1");
    EXPECT_EQ(ler(a.store, "Criaturas"), "1");
    EXPECT_EQ(Uteis::GetTag(ler(a.store, "MON_1"), QStringLiteral("DV")), "8");

    // Counter 3 with MON_2 deleted earlier: 4; deleting 4 sets 3; deleting 1 leaves 3.
    servidor.setText(QStringLiteral("[Criaturas]\r\nCriaturas=3\r\nMON_1=<ID>1</ID>\r\nMON_3=<ID>1</ID>\r\n"));
    // Must be made after setText, because the constructor copies the text. The new number comes
    // from the counter and not from counting keys: two MON_ keys remain, yet the next is 3 + 1 =
    // 4, and the gap at 2 is not filled.
    Copia b(servidor);
    d = b.documento();
    r = SalvaPreparada(d, QString(), ogro(), QString(), QString(), QString());
    EXPECT_EQ(r.numero, "4");
    EXPECT_TRUE(ExcluiPreparada(d, QStringLiteral("4")).ok);
    EXPECT_EQ(ler(b.store, "Criaturas"), "3");
    EXPECT_TRUE(ler(b.store, "MON_4").isEmpty());
    // Number 1 is not the last one given out, so the counter has to stay. Lowering it to 2 would
    // make the next save take 3 and overwrite MON_3.
    EXPECT_TRUE(ExcluiPreparada(d, QStringLiteral("1")).ok);
    EXPECT_EQ(ler(b.store, "Criaturas"), "3");
    for (const char *k : {"MON_1", "PRC_1", "TAL_1", "RSM_1"})
        EXPECT_TRUE(ler(b.store, k).isEmpty()) << k;
    EXPECT_FALSE(ExcluiPreparada(d, QStringLiteral("x")).ok) << "no number, nothing to delete";
}

TEST(CriaturasPreparadas, TwoCopiesNeverGiveOutOneNumberTwice)
{
    IniDocument servidor;
    servidor.setText(QStringLiteral("[Criaturas]\r\nCriaturas=3\r\n[Iniciativas]\r\nRodada=2\r\n"));
    // Both copies are loaded before either saves, so both start with counter 3 and the second save
    // runs on an outdated store.
    Copia a(servidor), b(servidor);
    TDocumentoCriaturas da = a.documento(), db = b.documento();
    EXPECT_EQ(SalvaPreparada(da, QString(), ogro(), QString(), QString(), QString()).numero, "4");
    // b still holds counter 3; the stored document says 4.
    EXPECT_EQ(SalvaPreparada(db, QString(), ogro(), QString(), QString(), QString()).numero, "5");
    IniStore fim;
    fim.carrega("campanha", "INICIATIVAS", 1, servidor.text());
    EXPECT_FALSE(ler(fim, "MON_4").isEmpty());
    EXPECT_FALSE(ler(fim, "MON_5").isEmpty());
    EXPECT_EQ(ler(fim, "Criaturas"), "5");
    // Deleting a's 4 while b gave out 5 keeps the counter at 5.
    EXPECT_TRUE(ExcluiPreparada(da, QStringLiteral("4")).ok);
    fim.carrega("campanha", "INICIATIVAS", 1, servidor.text());
    EXPECT_EQ(ler(fim, "Criaturas"), "5");
    EXPECT_EQ(Uteis::MemIniOp(fim, "L", "Iniciativas", "Rodada"), "2") << "keys of others stay";
}

TEST(CriaturasPreparadas, ARefusedOrUnreadableStoreReportsIt)
{
    IniDocument servidor;
    Copia a(servidor);
    a.aceita = false;
    TDocumentoCriaturas d = a.documento();
    TResultadoPreparada r = SalvaPreparada(d, QString(), ogro(), QString(), QString(), QString());
    EXPECT_FALSE(r.ok);
    // A refused save must not report a number, or the caller would treat the creature as stored
    // under it.
    EXPECT_TRUE(r.numero.isEmpty());
    EXPECT_FALSE(r.erro.isEmpty());
    EXPECT_FALSE(ExcluiPreparada(d, QStringLiteral("1")).ok);

    Copia b(servidor);
    d = b.documento();
    // An empty optional means that the stored counter couldn't be read, which is different from a
    // counter of 0. With no reliable number the save has to stop before it writes, or the pending
    // changes would go out with a later save.
    d.contadorGuardado = [] { return std::optional<int>(); };
    r = SalvaPreparada(d, QString(), ogro(), QString(), QString(), QString());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(b.store.alteracoes().isEmpty()) << "nothing written without the stored counter";
}

TEST(CriaturasPreparadas, TheRecordInOrderWithItsEmptyPairs)
{
    TCriaturaPreparada c;
    c.id = "1";
    c.mod = "9";
    // A second template of "0" counts as none, so no MOD2 pair is expected in the first text. MOD2
    // and ORG are left out when unused, while the other fields keep an empty pair, as ARD and INT
    // do.
    c.mod2 = "0";
    c.cria = "Ogro Zumbi";
    c.dv = "8";
    c.nome = "Grum";
    c.tit = "Ogro Zumbi (Grande)";
    // "-" and "" are different values: the dash is written as it is in CON, and the empty score
    // gives the empty INT pair.
    const char *atr[6] = {"21", "8", "-", "", "10", "1"};
    for (int i = 0; i < 6; ++i)
        c.atributos[i] = QString::fromLatin1(atr[i]);
    c.modelo = "Zumbi";
    c.cla = "Guerreiro";
    c.nv = "2";
    c.nd = "2,5";
    c.sx = "F";
    const QString texto = EscreveMON(c);
    EXPECT_EQ(texto, "<ID>1</ID><MOD>9</MOD><CRIA>Ogro Zumbi</CRIA><DV>8</DV><NOME>Grum</NOME>"
                     "<TIT>Ogro Zumbi (Grande)</TIT><FOR>21</FOR><DES>8</DES><CON>-</CON><INT></INT><SAB>10</SAB>"
                     "<CAR>1</CAR><MODELO>Zumbi</MODELO><ARD></ARD><BARD></BARD><ESC></ESC><BESC></BESC><ARM1></ARM1>"
                     "<BARM1></BARM1><ARM2></ARM2><BARM2></BARM2><CLA>Guerreiro</CLA><NV>2</NV><ND>2,5</ND><SX>F</SX>");
    // ORG right after CRIA for a group; every field comes back.
    c.org = "Bando";
    c.mod2 = "5";
    c.esc = "Escudo Grande";
    c.besc = "+1";
    const QString grupo = EscreveMON(c);
    EXPECT_TRUE(grupo.contains("<MOD2>5</MOD2><CRIA>Ogro Zumbi</CRIA><ORG>Bando</ORG><DV>")) << grupo.toStdString();
    const TCriaturaPreparada l = LeMON(grupo);
    // Compares the text written again from the record just read, so a field lost or swapped while
    // reading shows up without comparing the fields one by one.
    EXPECT_EQ(EscreveMON(l), grupo);
}

TEST(CriaturasPreparadas, TheChallengeReadsWithEitherSeparatorAndAsAFraction)
{
    EXPECT_EQ(TextoND(2.5), "2,5");
    EXPECT_EQ(TextoND(3), "3");
    // The catalogue's 0.333 of a goblin warrior is the book's 1/3.
    const struct {
        double nd;
        const char *texto;
    } fracoes[] = {{0.5, "1/2"}, {0.333, "1/3"}, {0.25, "1/4"}, {0.167, "1/6"}, {0.125, "1/8"}, {0.1, "1/10"}, {0.7, "0,7"}};
    for (const auto &f : fracoes) {
        EXPECT_EQ(TextoND(f.nd), f.texto) << f.nd;
        // The text is rounded to a fraction, so the way back is only close: 0.333 is written as
        // 1/3 and read as 0.3333, and 0.167 returns as 0.1667. 0.7 matches none of the fractions
        // and stays a decimal with a comma.
        EXPECT_NEAR(LeND(TextoND(f.nd)), f.nd, 0.01) << f.texto;
    }
    for (const char *t : {"2,5", "2.5", " 2,5 ", "5/2"})
        EXPECT_DOUBLE_EQ(LeND(QString::fromLatin1(t)), 2.5) << t;
    // Text that is no number gives 0 and not an error, and so does a fraction whose lower part is
    // zero or unreadable.
    for (const char *t : {"um", "", "1/0", "1/x"})
        EXPECT_DOUBLE_EQ(LeND(QString::fromLatin1(t)), 0) << t;
}

TEST(CriaturasPreparadas, SkillsWithRanksAndChosenFeats)
{
    // The row's position becomes the number in its tag, so row 3 is written as PRC_3. Columns 3, 2
    // and 6 supply GRAD, TIPO and BONUS.
    QVector<QStringList> pericias(60, QStringList(10));
    pericias[3] = QStringList{"3", "Arte da Fuga", "R", "0", "DES", "", "2", "", "", ""};
    // Has a bonus of 4 but no ranks, so it is left out. Row 3 has "0" ranks and is written: an
    // empty cell, not a zero, is what excludes a skill.
    pericias[7] = QStringList{"7", "Escalar", "R", "", "FOR", "", "4", "", "", ""};
    pericias[12] = QStringList{"12", "Ouvir", "C", "5", "SAB", "", "", "", "", ""};
    const QString prc = EscrevePRC(pericias);
    EXPECT_EQ(prc, "<PRC_3><GRAD>0</GRAD><TIPO>R</TIPO><BONUS>2</BONUS></PRC_3>"
                   "<PRC_12><GRAD>5</GRAD><TIPO>C</TIPO><BONUS></BONUS></PRC_12>");
    const QVector<QStringList> lidas = LePRC(prc);
    // The reader returns the full 60 rows, with blanks where nothing was stored, so positions
    // match those of the table that was written.
    EXPECT_EQ(lidas.size(), 60);
    EXPECT_EQ(lidas[3].value(3), "0");
    EXPECT_EQ(lidas[3].value(6), "2");
    EXPECT_EQ(lidas[12].value(2), "C");
    EXPECT_TRUE(lidas[7].value(0).isEmpty());
    EXPECT_TRUE(EscrevePRC(QVector<QStringList>(60, QStringList(10))).isEmpty());

    QVector<QStringList> talentos(70, QStringList(4));
    talentos[0] = QStringList{"12", "Ataque Poderoso", "", "SIM"};
    // The "#" id keeps this row out of the text even though it is marked SIM like the row before
    // it.
    talentos[1] = QStringList{"#", "Escolha", "", "SIM"};
    // Written as TAL_4, not TAL_1: skipped rows don't shift the numbering, so the feat returns to
    // the same slot when read.
    talentos[4] = QStringList{"30", "Foco em Arma", "Clava Grande", "CLASIM"};
    const QString tal = EscreveTAL(talentos);
    EXPECT_EQ(tal, "<TAL_0><ID>12</ID><TALENTO>Ataque Poderoso</TALENTO><TIPO></TIPO></TAL_0>"
                   "<TAL_4><ID>30</ID><TALENTO>Foco em Arma</TALENTO><TIPO>Clava Grande</TIPO></TAL_4>");
    const QVector<QStringList> t = LeTAL(tal);
    // The fourth cell, SIM or CLASIM, isn't part of the text, so only the first three can be
    // compared.
    EXPECT_EQ(t[4].mid(0, 3), (QStringList{"30", "Foco em Arma", "Clava Grande"}));
    EXPECT_TRUE(t[1].value(0).isEmpty());
}

TEST(CriaturasPreparadas, TheDisplayName)
{
    // '%' marks where the creature's name goes, so "% Zumbi" turns Ogro into "Ogro Zumbi". When
    // both templates are given, only the second counts: semPadrao has no '%', and the result is
    // plain "Ogro" and not the zombie name.
    const TModeloNome nenhum{}, zumbi{"9", "% Zumbi"}, celestial{"5", "Celestial %"}, semPadrao{"6", "Vampiro"};
    const struct {
        const char *caso;
        QString orgCatalogo;
        int orgIndice;
        QString orgTexto;
        TModeloNome m1, m2;
        QString cria, org;
    } casos[] = {
        {"a group", "Bando (3-5); Gangue (6-9)", 1, "Bando", nenhum, nenhum, "Bando de Ogro", "Bando"},
        {"the first organisation entry is a single creature", "Bando (3-5)", 0, "", nenhum, nenhum, "Ogro", ""},
        {"no organisation in the catalogue", "", 1, "Bando", nenhum, nenhum, "Ogro", ""},
        {"a '%' template", "", -1, "", zumbi, nenhum, "Ogro Zumbi", ""},
        {"the second template decides", "", -1, "", zumbi, celestial, "Celestial Ogro", ""},
        {"a second template without '%' gives the name", "", -1, "", zumbi, semPadrao, "Ogro", ""},
        {"a template id 0 is none", "", -1, "", TModeloNome{"0", "% Zumbi"}, nenhum, "Ogro", ""},
    };
    for (const auto &c : casos) {
        const TNomeExibido n = NomeExibido("Ogro", c.orgCatalogo, c.orgIndice, c.orgTexto, c.m1, c.m2);
        EXPECT_EQ(n.cria, c.cria) << c.caso;
        EXPECT_EQ(n.org, c.org) << c.caso;
        // The group flag has to agree with org: true exactly when an organisation name is
        // returned.
        EXPECT_EQ(n.grupo, !c.org.isEmpty()) << c.caso;
    }
}

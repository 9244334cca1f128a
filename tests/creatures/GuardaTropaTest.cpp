// The troops' store over in-memory copies of the combat document: the number a new troop
// takes (from a fresh copy of the list), the counter of prepared creatures, the keys a save
// and a deletion change and nothing else, a refused write, and the records read back.
#include "GuardaTropa.h"
#include "IniStore.h"
#include "Stores.h"
#include "Tags.h"

#include <gtest/gtest.h>

namespace {

// Runs the troop save, delete and record functions against two in-memory documents, so each test
// can set the caller's copy apart from what is stored. The local store is the one being edited.
// The guardado store is the text handed over when the code rereads the document. A write only
// counts the call, captures the pending operations and answers with aceita; it never changes
// guardado. Tests therefore load both texts, take a Documento, call the function, then check the
// local values and the captured operations.
class GuardaTropaTest : public ::testing::Test {
protected:
    IniStore local, guardado;
    bool aceita = true;
    int gravacoes = 0;
    QList<IniOperacao> enviadas;

    void Carrega(const QString &localTexto, const QString &guardadoTexto)
    {
        local.carrega("campanha", "INICIATIVAS", 1, localTexto);
        guardado.carrega("campanha", "INICIATIVAS", 1, guardadoTexto);
    }
    Bestiario::TDocumentoTropas Documento()
    {
        Bestiario::TDocumentoTropas d;
        d.store = &local;
        // The text is taken from guardado when the reread happens, not when the document is built,
        // so a later Carrega is seen too.
        d.releitura = [this](IniStore &c) {
            c.carrega("campanha", "INICIATIVAS", 1, guardado.doc.text());
            return true;
        };
        d.grava = [this](IniStore &s) {
            ++gravacoes;
            // Captured before the answer is given, so a refused write leaves its operations here
            // as well.
            enviadas = s.alteracoes();
            return aceita;
        };
        return d;
    }
    QString L(const QString &secao, const QString &chave) { return Uteis::MemIniOp(local, "L", secao, chave); }
    // Leaves secao and numeroPreparada unset, which makes the save treat it as a new troop; tests
    // set them to get the other paths.
    static Bestiario::TTropaGravada Tropa(const QString &nome, int membros)
    {
        Bestiario::TTropaGravada t;
        t.tropa.nome = nome;
        t.tropa.quantidade = QString::number(membros);
        t.monstro = "<ID>1</ID><CRIA>Ogro</CRIA>";
        t.pericias = "<PRC_40><GRAD>2</GRAD><TIPO></TIPO><BONUS></BONUS></PRC_40>";
        t.talentos = "";
        t.bba = "3";
        // Counts from 1 so that the member named Guarda 2 is the one stored under TRP_2. Each row
        // has fifteen cells, the last holding the skills block.
        for (int j = 1; j <= membros; ++j)
            t.membros << QStringList{"Guarda " + QString::number(j), "1", "9", "15 T:11 S:14", "1", "10", "12", "12",
                                     "10", "10", "10", "3", "1", "0", "<PRC>]40:2]</PRC>"};
        return t;
    }
    QStringList SecoesEnviadas() const
    {
        QStringList r;
        // An operation on a whole section has no key, so it shows as "E Tropa_2" rather than with
        // a trailing slash.
        for (const IniOperacao &o : enviadas)
            r << o.op + " " + o.secao + (o.chave.isEmpty() ? "" : "/" + o.chave);
        return r;
    }
};

}

TEST_F(GuardaTropaTest, ANewTroopTakesTheSmallestFreeNumberOfTheStoredList)
{
    EXPECT_EQ(Bestiario::NumeroLivreTropa("1,2,4"), 3);
    EXPECT_EQ(Bestiario::NumeroLivreTropa(""), 1);
    // Spaces and a non-numeric entry do not disturb the search: 1 is absent, so it is the answer.
    EXPECT_EQ(Bestiario::NumeroLivreTropa(" 2, x ,3"), 1);
    QStringList todos;
    for (int n = 1; n <= 999; ++n)
        todos << QString::number(n);
    // With 1 to 999 all taken the result stays at the upper limit, 999, instead of going on to
    // 1000.
    EXPECT_EQ(Bestiario::NumeroLivreTropa(todos.join(',')), 999);

    // This copy loaded 1, 2 and 4; another copy saved troop 3 since.
    Carrega("[Tropas]\r\nTropas=1,2,4\r\n[Criaturas]\r\nCriaturas=2\r\n",
            "[Tropas]\r\nTropas=1,2,3,4\r\n[Tropa_3]\r\nTropa=<NOME>Outra</NOME>\r\n[Criaturas]\r\nCriaturas=5\r\n");
    auto d = Documento();
    const auto r = Bestiario::SalvaTropa(d, Tropa("Patrulha", 2));
    ASSERT_TRUE(r.ok) << r.erro.toStdString();
    // The local list alone would give 3 and overwrite the other copy's troop; the stored list
    // 1,2,3,4 gives 5.
    EXPECT_EQ(r.secao, "Tropa_5");
    EXPECT_EQ(L("Tropas", "Tropas"), "1,2,3,4,5");
    // The larger of the two counters, 2 here and 5 stored, plus one gives 6.
    EXPECT_EQ(r.numeroPreparada, "6") << "the counter grows past both copies, once";
    EXPECT_EQ(L("Criaturas", "Criaturas"), "6");
    // The comparison includes order: list first, then counter, then the section's own keys, with
    // one TRP key for each of the two members.
    EXPECT_EQ(SecoesEnviadas(), (QStringList{"G Tropas/Tropas", "G Criaturas/Criaturas", "G Tropa_5/Tropa",
                                             "G Tropa_5/Monstro", "G Tropa_5/Pericias", "G Tropa_5/Talentos",
                                             "G Tropa_5/TRP_1", "G Tropa_5/TRP_2"}));

    // With the lists equal, 1, 2 and 4 give 3.
    Carrega("[Tropas]\r\nTropas=1,2,4\r\n", "[Tropas]\r\nTropas=1,2,4\r\n");
    d = Documento();
    Bestiario::TTropaGravada t = Tropa("Guarda da Ponte", 1);
    // A troop that already has its prepared number must not use up another, so the counter key
    // stays absent.
    t.numeroPreparada = "7";
    const auto r3 = Bestiario::SalvaTropa(d, t);
    EXPECT_EQ(r3.secao, "Tropa_3");
    EXPECT_EQ(r3.numeroPreparada, "7") << "a prepared number set is kept";
    EXPECT_EQ(L("Tropas", "Tropas"), "1,2,3,4");
    EXPECT_EQ(L("Criaturas", "Criaturas"), "");
}

TEST_F(GuardaTropaTest, SavingAnOpenedTroopRewritesOnlyItsKeys)
{
    // The stored section has three members and the troop saved below has two, so TRP_3 must be
    // deleted or a removed member would come back on the next read. Rodada stands for data the
    // save must not touch.
    Carrega("[Tropas]\r\nTropas=2\r\n[Tropa_2]\r\nTRP_1=a\r\nTRP_2=b\r\nTRP_3=c\r\n[Iniciativas]\r\nRodada=2\r\n",
            "[Tropas]\r\nTropas=2\r\n");
    auto d = Documento();
    Bestiario::TTropaGravada t = Tropa("Patrulha", 2);
    t.secao = "Tropa_2";
    t.numeroPreparada = "4";
    // Indexes start at zero: the second member's third cell, its PV, which is saved in TRP_2.
    t.membros[1][2] = "22";  // a cell the master typed
    const auto r = Bestiario::SalvaTropa(d, t);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.secao, "Tropa_2");
    // Troop 2 is already listed and has its prepared number, so neither the list nor the counter
    // is sent.
    EXPECT_EQ(SecoesEnviadas(), (QStringList{"G Tropa_2/Tropa", "G Tropa_2/Monstro", "G Tropa_2/Pericias",
                                             "G Tropa_2/Talentos", "G Tropa_2/TRP_1", "G Tropa_2/TRP_2",
                                             "D Tropa_2/TRP_3"}));
    const QStringList membro = Bestiario::LeMembroTropa(L("Tropa_2", "TRP_2"));
    EXPECT_EQ(membro, (QStringList{"Guarda 2", "1", "22", "15 T:11 S:14", "1", "10", "12", "12", "10", "10", "10", "3",
                                   "1", "0", "<PRC>]40:2]</PRC>"}));
    // The BBA comes from the troop's bba field, not from a member cell, and is written into each
    // member record.
    EXPECT_EQ(Uteis::GetTag(L("Tropa_2", "TRP_2"), "BBA"), "3");
    EXPECT_EQ(Uteis::GetTag(L("Tropa_2", "Tropa"), "NOME"), "Patrulha");
    EXPECT_EQ(Uteis::GetTag(L("Tropa_2", "Tropa"), "QTD"), "2");
}

TEST_F(GuardaTropaTest, ABlankNameOrARefusedWriteLeavesNothingDone)
{
    Carrega("[Tropas]\r\nTropas=1\r\n", "[Tropas]\r\nTropas=1\r\n");
    auto d = Documento();
    // A name made only of spaces counts as blank and is refused before the local store is changed
    // or a write is tried.
    auto r = Bestiario::SalvaTropa(d, Tropa("  ", 1));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.erro, "Defina o nome da Tropa!");
    EXPECT_EQ(gravacoes, 0);
    EXPECT_TRUE(local.alteracoes().isEmpty());

    aceita = false;
    r = Bestiario::SalvaTropa(d, Tropa("Patrulha", 1));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.erro.startsWith("A tropa não foi gravada.")) << r.erro.toStdString();
    // A failed save returns no section, so a caller cannot take the troop as stored under a
    // number.
    EXPECT_TRUE(r.secao.isEmpty());
    r = Bestiario::ExcluiTropa(d, "Tropa_1");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.erro.startsWith("A tropa não foi excluída.")) << r.erro.toStdString();

    // A stored list that cannot be read: nothing is sent.
    gravacoes = 0;
    // Writes are still refused at this point, so a false result alone would prove little; the zero
    // count shows that both calls stopped before writing.
    d.releitura = [](IniStore &) { return false; };
    EXPECT_FALSE(Bestiario::SalvaTropa(d, Tropa("Patrulha", 1)).ok);
    EXPECT_FALSE(Bestiario::ExcluiTropa(d, "Tropa_1").ok);
    EXPECT_EQ(gravacoes, 0);
    EXPECT_FALSE(Bestiario::ExcluiTropa(d, "").ok);
}

TEST_F(GuardaTropaTest, DeletingTakesTheNumberOffTheStoredListAndErasesTheSection)
{
    // The local list lacks troop 3. Removing 2 from it would give 1,4 and drop the other copy's
    // troop; removing it from the stored list gives 1,3,4.
    Carrega("[Tropas]\r\nTropas=1,2,4\r\n[Tropa_2]\r\nTropa=<NOME>X</NOME>\r\n",
            "[Tropas]\r\nTropas=1,2,3,4\r\n[Tropa_2]\r\nTropa=<NOME>X</NOME>\r\n");
    auto d = Documento();
    ASSERT_TRUE(Bestiario::ExcluiTropa(d, "Tropa_2").ok);
    EXPECT_EQ(L("Tropas", "Tropas"), "1,3,4") << "another copy's troop 3 stays listed";
    // The number leaves the list before the section is erased.
    EXPECT_EQ(SecoesEnviadas(), (QStringList{"G Tropas/Tropas", "E Tropa_2"}));
    EXPECT_EQ(L("Tropa_2", "Tropa"), "");

    // Deleting the only troop: the list key is written with an empty value, not deleted.
    Carrega("[Tropas]\r\nTropas=4\r\n[Tropa_4]\r\nTropa=<NOME>X</NOME>\r\n", "[Tropas]\r\nTropas=4\r\n");
    d = Documento();
    ASSERT_TRUE(Bestiario::ExcluiTropa(d, "Tropa_4").ok);
    EXPECT_EQ(L("Tropas", "Tropas"), "");
    EXPECT_EQ(enviadas.value(0), (IniOperacao{"G", "Tropas", "Tropas", ""}));
}

TEST_F(GuardaTropaTest, RecordsReadBackAsWritten)
{
    Bestiario::TRegistroTropa t;
    t.nome = "Guarda <da> Ponte";
    t.quantidade = "10";
    t.nivelMin = "1";
    t.nivelMax = "3";
    // One minimum and maximum pair for each ability, in the order the record writes them, so the
    // first pair's 10 appears in FMN.
    const char *faixas[6][2] = {{"10", "18"}, {"11", "17"}, {"12", "16"}, {"8", "12"}, {"9", "14"}, {"7", "11"}};
    for (int i = 0; i < 6; ++i)
        t.atributos[i] = {faixas[i][0], faixas[i][1]};
    // Unlike the name, this text has tags and bars of its own and must come back unchanged.
    t.atq = "<AR1>|85||BA|F|-1|0|1.50||1|</AR1>|";
    const QString texto = Bestiario::EscreveTropa(t);
    EXPECT_TRUE(texto.startsWith("<NOME>Guarda da Ponte</NOME><QTD>10</QTD><DVMN>1</DVMN><DVMX>3</DVMX><FMN>10</FMN>"))
        << texto.toStdString();
    const Bestiario::TRegistroTropa l = Bestiario::LeTropa(texto);
    // The angle brackets are dropped when writing, so the name read back differs from the one
    // given.
    EXPECT_EQ(l.nome, "Guarda da Ponte") << "a typed name cannot close its tag";
    EXPECT_EQ(l.atributos[4][1], "14");
    EXPECT_EQ(l.atributos[5][0], "7");
    EXPECT_EQ(l.atq, t.atq);

    Bestiario::TCriaturaPreparada c;
    c.id = "1";
    // This value does not appear in the expected text below, while mod2 does.
    c.mod = "0";
    c.mod2 = "9";
    c.cria = "Ogro";
    c.cla = "Guerreiro";
    c.nv = "2";
    c.nd = "4";
    // Fields left unset still give empty tags, and the alignment passed as the second argument
    // closes the record.
    EXPECT_EQ(Bestiario::EscreveMonstroTropa(c, "Caótico/Mau"),
              "<ID>1</ID><MOD2>9</MOD2><CRIA>Ogro</CRIA><DV></DV><NOME></NOME><FOR></FOR><DES></DES><CON></CON><INT></INT>"
              "<SAB></SAB><CAR></CAR><MODELO></MODELO><ARD></ARD><BARD></BARD><ESC></ESC><BESC></BESC><ARM1></ARM1>"
              "<BARM1></BARM1><ARM2></ARM2><BARM2></BARM2><CLA>Guerreiro</CLA><NV>2</NV><ND>4</ND><TEN>Caótico/Mau</TEN>");

    // Line breaks are removed because a record must fit on one INI line. Cells missing from a
    // short row become empty tags, and the second argument is added at the end as BBA.
    const QString membro = Bestiario::EscreveMembroTropa({"Ana\r\nSilva", "2"}, "2");
    EXPECT_EQ(membro, "<NOME>AnaSilva</NOME><NV>2</NV><PV></PV><CA></CA><INI></INI><FOR></FOR><DES></DES><CON></CON>"
                      "<INT></INT><SAB></SAB><CAR></CAR><FRT></FRT><REF></REF><VON></VON><BBA>2</BBA>");
    // Cells 0 to 13 run from NOME to VON; cell 14 is the skills block, empty here, and must not
    // pick up the BBA that follows VON in the text.
    EXPECT_EQ(Bestiario::LeMembroTropa(membro).value(14), "");
}

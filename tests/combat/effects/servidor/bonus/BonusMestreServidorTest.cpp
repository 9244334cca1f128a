// The master's grants against a real tavro-server: the master grants, rewrites, lists,
// switches off and deletes; the player's copy applies what its dispatcher takes from the
// master only; the permanent grant lands in the sheet; the documents refuse a player.
#include "World.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "BonusMestre.h"
#include "CanalServidor.h"
#include "Comando.h"
#include "Consulta.h"
#include "Despachante.h"
#include "DocumentStore.h"
#include "ServerCall.h"
#include "FrmModulo.h"
#include "IniStore.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using namespace BonusMestre;
using json = nlohmann::json;

namespace {

// One process plays both sides of the table. The tests switch the global session between master
// and player, while the server keeps the rows, the queued commands and the documents that connect
// the two. What the player's copy would apply ends up in log.
class BonusServidor : public WorldSuite<BonusServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TDadosBonusServidor dados;
    TServicoAcoes svc;
    // One entry for each call of the Beneficio neighbour, written as command|origin|mark|benefits,
    // for example BC|AÇA_50_ plus the row id, then |P| and the benefit text.
    QStringList log;
    std::string a, p1;

    void SetUp() override
    {
        a = world->s(world->cmp);
        p1 = world->s(world->per1);
        world->server.sql("DELETE FROM campanha.ativos");
        // A command still queued from before would be taken by the first probe and shift the
        // expected results.
        world->server.sql("DELETE FROM campanha.callback");
        // The grant library lives in the master's document, so it is emptied too; the tests
        // compare its BONUS entry as a whole.
        world->server.sql("UPDATE campanha.campanha SET MESTRE = NULL");
        JogoNoServidor(pasta, *world);
        // Drops the default neighbours first, so Beneficio is the only one with a handler, and
        // that one just logs.
        svc.vizinhos = {};
        svc.vizinhos.Beneficio = [this](const QString &b, const QString &m, const QString &c, const QString &o, int) {
            log << c + "|" + o + "|" + m + "|" + b;
        };
        comoMestre();
    }
    void TearDown() override
    {
        DesfazJogoNoServidor();
    }

    // Changes the session only. Objects such as TBonusMestre keep their own state across a switch,
    // which lets a test go back to the master and carry on with the same list.
    void comoMestre()
    {
        Sessao().vToken = QString::fromStdString(world->tMestre);
        Sessao().vID_USU = QString::number(world->mestre);
        Sessao().vID_PER = "0";
        Sessao().vID_CMP = QString::fromStdString(a);
        Sessao().vPDJ = false;
        Sessao().OrgPDJ.clear();
    }
    // Acts as the owner of the given character. The campaign is always a, and vID_PER decides
    // whose queue the probe reads.
    void comoJogador(const std::string &token, int64_t usuario, int64_t per)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = QString::number(per);
        Sessao().vID_CMP = QString::fromStdString(a);
        Sessao().vPDJ = true;
        Sessao().OrgPDJ = "Ficha";
        Sessao().CallingFormName = "FrmFichas";
    }
    // The player's dispatcher: the grant heads, from the master only, run the receipt.
    QList<Canal::TDespacho> sonda(int vezes)
    {
        // A new dispatcher for each probe, so nothing registered or remembered in an earlier one
        // can influence the result.
        Canal::TDespachante d(QStringLiteral("TFrmFichas.Retorno"));
        // Each handler holds its own QString copy of the head, because it runs after this loop has
        // ended and must still know whether it was registered for A or D.
        for (const char *ad : {"A", "D"})
            d.Registrar({QString::fromLatin1(ad), "BUFF"},
                        [this, ad = QString::fromLatin1(ad)](const Canal::TComando &c, const TRemetente &) {
                            RecebeBuff(ad, c, svc);
                        },
                        Canal::TQuemEnvia::SoMestre);
        QList<Canal::TDespacho> r;
        // Polls a fixed number of times rather than until the queue is empty. Asking once more
        // than the commands expected makes the trailing Vazio prove that nothing else was waiting.
        for (int i = 0; i < vezes; ++i)
            r << d.Despachar(Canal::Buscar("PDJ", Sessao().vID_PER));
        return r;
    }
    // Puts the whole table in one string, each row as
    // character:campaign:start-end:owner:name:origin. The inner query sorts by ID so the text is
    // stable, and an empty table compares equal to an empty string.
    std::string linhas() const
    {
        return world->server.scalar(portableSql("SELECT group_concat(ID_PER || ':' || ID_CMP || ':' || RODADA || '-' "
                                                "|| RODS || ':' || TIPO || ':' || ACAO || ':' || ORG, ' ') FROM "
                                                "(SELECT * FROM campanha.ativos ORDER BY ID) x"));
    }
};

TEST_F(BonusServidor, TemporaryGrantsAreWrittenListedAndReachThePlayer)
{
    const QString ben = "<BTP>6|<BC><ESP>,Faro[2]|<PRC>30[4](Sorte)|<AÇA>14[4]|<ROD>3|";
    Sessao().vRodada = 7;
    TBonusMestre b(dados);
    b.personagem = "Aria";
    b.temporario = true;
    EXPECT_EQ(b.Envia("Bênção", ben, "3").tipo, TAviso::Tipo::Nenhum) << Uteis::ErrorBuffer().toStdString();
    // Granted in round 7 for 3 rounds, so the row runs 7-10.
    EXPECT_EQ(linhas(), p1 + ":" + a + ":7-10:PDJ_" + p1 + ":Bênção:AÇA_50");
    EXPECT_EQ(world->server.scalar("SELECT BENEFICIOS FROM campanha.ativos"), ben.toStdString());
    const QString id = b.idAtual;
    EXPECT_EQ(id.toStdString(), world->server.scalar("SELECT ID FROM campanha.ativos"));

    // Granting the picked grant again rewrites its row and tells the player again.
    EXPECT_EQ(b.Envia("Bênção", ben, "x").tipo, TAviso::Tipo::Nenhum);
    // A duration that is no number counts as zero rounds, which gives 7-7. The row is rewritten in
    // place and keeps its id.
    EXPECT_EQ(linhas(), p1 + ":" + a + ":7-7:PDJ_" + p1 + ":Bênção:AÇA_50");
    EXPECT_EQ(b.idAtual, id);

    // The library holds it, once, even with an old entry of the same name.
    Uteis::LerMST();
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Mst, "L", "BONUS", QString::fromStdString(p1)), "Bênção@" + ben + "@#");
    // Plants a stale Bênção with other benefits beside Prece, which has no active row. The listing
    // below has to merge both sources.
    Uteis::MemIniOp(Uteis::Doc::Mst, "G", "BONUS", QString::fromStdString(p1), "Bênção@<CA>9|@#Prece@<VON>1|@#");
    ASSERT_TRUE(Uteis::GravaMST());
    // A grant of Aria's in another campaign is never listed here.
    world->server.sql("INSERT INTO campanha.ativos (ID_PER, ID_CMP, ID_AÇA, TIPO, ACAO, ORG, BENEFICIOS) VALUES (" +
                      p1 + ", " + world->s(world->otherCmp) + ", 50, 'PDJ_" + p1 + "', 'Alheio', 'AÇA_50', '<CA>1|')");
    ASSERT_TRUE(b.Listar());
    ASSERT_EQ(b.linhas.size(), 2);
    // The active row wins over the library entry of the same name: it shows the row's benefits,
    // not <CA>9|, and appears once. Prece comes from the library alone, so it has no state and the
    // id 0.
    EXPECT_EQ(b.linhas[0], (TLinhaBonus{"Ativo", "Bênção", ben, id}));
    EXPECT_EQ(b.linhas[1], (TLinhaBonus{"", "Prece", "<VON>1|", "0"}));
    // Removed so that the later comparisons of the whole table see just the one grant.
    world->server.sql("DELETE FROM campanha.ativos WHERE ACAO = 'Alheio'");

    // The player's copy: both commands came from the master; the grant is on, under its row's key.
    comoJogador(world->tJog1, world->jog1, world->per1);
    // One command for the grant, one for its rewrite, and then an empty queue.
    EXPECT_EQ(sonda(3), (QList<Canal::TDespacho>{Canal::TDespacho::Executado, Canal::TDespacho::Executado,
                                                 Canal::TDespacho::Vazio}));
    // Both receipts use the same key, built from the action's origin and the row id.
    EXPECT_EQ(log, QStringList(2, "BC|AÇA_50_" + id + "|P|" + ben));
    EXPECT_EQ(linhas(), p1 + ":" + a + ":7-7:PDJ_" + p1 + ":Bênção:AÇA_50");

    // The same text from a player is dropped, with one trace line naming head and sender.
    log.clear();
    Uteis::ErrorBuffer().clear();
    // Queued by the second player for p1. Built with false, the command carries the head D, as the
    // trace check below shows. The handler for D is registered, so it is the sender that gets it
    // refused.
    world->as(world->tJog2)->ok("CallBack", {"E", "PDJ", a, p1, Comando(false, "Bênção", ben, id.toLongLong()).Texto().toStdString()});
    EXPECT_EQ(sonda(1), QList<Canal::TDespacho>{Canal::TDespacho::Recusado});
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("|D|BUFF|")) << Uteis::ErrorBuffer().toStdString();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QString::number(world->jog2)));
    // The refused command left the grant's row in place.
    EXPECT_NE(linhas(), "");

    // Switched off by the master: the player's copy withdraws it and deletes its row.
    comoMestre();
    // Index 0 is the active Bênção in the list b read earlier; the session switches in between did
    // not touch it.
    b.Seleciona(0);
    EXPECT_EQ(b.Desativa("", "").tipo, TAviso::Tipo::Nenhum);
    // Switching off only queues the withdrawal. The row stays until the player's copy handles the
    // command, after which the table is empty.
    EXPECT_NE(linhas(), "");
    comoJogador(world->tJog1, world->jog1, world->per1);
    EXPECT_EQ(sonda(1), QList<Canal::TDespacho>{Canal::TDespacho::Executado});
    EXPECT_EQ(log, QStringList{"BC-|AÇA_50_" + id + "|P|" + ben});
    EXPECT_EQ(linhas(), "");
}

TEST_F(BonusServidor, DeletingAnActiveGrantWithdrawsItWhenThePlayerPollsLater)
{
    Sessao().vRodada = 2;
    TBonusMestre b(dados);
    b.personagem = "Aria";
    b.temporario = true;
    b.Envia("Prece", "<BC><VON>1|, <FOR>1|", "5");
    const QString id = b.idAtual;
    comoJogador(world->tJog1, world->jog1, world->per1);
    // Takes the grant off the queue now, so the later probe can find nothing but the withdrawal.
    sonda(1);
    ASSERT_EQ(log, QStringList{"BC|AÇA_50_" + id + "|P|<BC><VON>1|, <FOR>1|"});

    // The master deletes it at once, while the player is not polling.
    comoMestre();
    b.Listar();
    // Unlike switching off, deleting removes the row and the library entry right away, before the
    // player has polled.
    b.Apaga(0);
    EXPECT_EQ(linhas(), "");
    EXPECT_TRUE(b.linhas.isEmpty());
    Uteis::LerMST();
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Mst, "L", "BONUS", QString::fromStdString(p1)), "");

    log.clear();
    comoJogador(world->tJog1, world->jog1, world->per1);
    // Exactly one command was queued. It still delivers the grant's key and benefits, although the
    // row it belonged to is already gone.
    EXPECT_EQ(sonda(2), (QList<Canal::TDespacho>{Canal::TDespacho::Executado, Canal::TDespacho::Vazio}));
    EXPECT_EQ(log, QStringList{"BC-|AÇA_50_" + id + "|P|<BC><VON>1|, <FOR>1|"});
    EXPECT_EQ(linhas(), "");
}

TEST_F(BonusServidor, PermanentGrantIsWrittenToTheSheetAndOnlyTheMasterWritesTheDocuments)
{
    TBonusMestre b(dados);
    b.personagem = "Aria";
    // temporario is left at its default, so this grant goes to the character's sheet; name and
    // duration stay blank.
    const TAviso aviso = b.Envia("", "<BTP>6|<BF><SAB>2|<NTA>1[3]|", "");
    EXPECT_EQ(aviso.tipo, TAviso::Tipo::OK) << Uteis::ErrorBuffer().toStdString();
    EXPECT_EQ(aviso.texto, "Bônus ou Penalidade enviada para Aria");
    IniStore ficha;
    ASSERT_TRUE(Uteis::LerPer(ficha, QString::fromStdString(p1)));
    EXPECT_EQ(Uteis::MemIniOp(ficha, "L", "Grupo", "Bonus"), "<BTP>6|<BF><SAB>2|<NTA>1[3]|");
    EXPECT_EQ(b.Permanente(), "<BTP>6|<BF><SAB>2|<NTA>1[3]|");
    // Sending empty benefits clears the permanent grant, since the sheet holds a single value that
    // each send replaces.
    b.Envia("", "", "");
    EXPECT_EQ(b.Permanente(), "");
    // Neither permanent send created an active row or a command for the player.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.ativos"), "0");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "0");

    // A character of another campaign is not found from this one.
    b.personagem = "Cyr";
    EXPECT_EQ(b.Envia("", "<BF><FOR>2|", "").tipo, TAviso::Tipo::Erro);

    // Players: not the master's library, not another player's sheet.
    const json bonus = {"G", "BONUS", p1, "Roubado@<FOR>9|@#"};
    const json grupo = {"G", "Grupo", "Bonus", "<BF><FOR>9|"};
    // Three refusals: a player on the master's document, another player on p1's sheet, and the
    // outsider on that same sheet. The reads that follow check that nothing was stored despite the
    // status.
    EXPECT_NE(world->as(world->tJog1)->call("AlterarDocumento", {"MESTRE", a, bonus}).status, 200);
    EXPECT_NE(world->as(world->tJog2)->call("AlterarDocumento", {"FICHA", p1, grupo}).status, 200);
    EXPECT_NE(world->as(world->tOutsider)->call("AlterarDocumento", {"FICHA", p1, grupo}).status, 200);
    // Loads the sheet again, because ficha still holds the copy read before these calls.
    ASSERT_TRUE(Uteis::LerPer(ficha, QString::fromStdString(p1)));
    EXPECT_EQ(Uteis::MemIniOp(ficha, "L", "Grupo", "Bonus"), "");
    Uteis::LerMST();
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Mst, "L", "BONUS", QString::fromStdString(p1)), "");
}

}

// A cure from another player's copy against a real tavro-server, on player one's copy:
// the character's stored hit points rise, and the master's queue holds one "|RSP|DN|"
// whose sender is the healed character's owner; a cure whose "<RET>" names a character
// its sender does not own changes nothing.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Beneficios.h"
#include "CanalJogador.h"
#include "CanalServidor.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "ICallbackSink.h"
#include "JogoJogador.h"
#include "PontosVidaFicha.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Stores.h"
#include "Trace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Sends a cure from player two and handles it as player one's program would. canal->Retorno()
// fetches the message through entrega and hands the command to jogo, which calls pv->Cura(); that
// saves the hit points and the sheet and writes the answer to the master. SetUp joins these
// objects with callbacks, and the session, the message sink and the hit point state they share are
// global. At the end the same process takes the master's token to read that answer.
class JogoJogadorServidor : public WorldSuite<JogoJogadorServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::string a, p1, p2;
    QStringList log;
    std::unique_ptr<TPontosVidaFicha> pv;
    std::unique_ptr<TJogoJogador> jogo;
    std::unique_ptr<TCanalJogador> canal;
    std::unique_ptr<Canal::TEntrega> entrega;

    void SetUp() override
    {
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        auto &srv = world->server;
        a = world->s(world->cmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        // The row and the state set in memory below have to agree: 5 points left and 15 of damage,
        // out of 20.
        srv.sql("UPDATE campanha.personagem SET PV = '5', FICHA = '[Grupo]\r\nPV_DN=15\r\n' WHERE ID = " + p1);
        srv.sql("DELETE FROM campanha.callback");
        clienteservidor::Liga(pasta.path(), srv.port());
        Uteis::RecriaModulo();
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vID_PER = QString::fromStdString(p1);
        Sessao().vID_CMP = QString::fromStdString(a);
        ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
        EstadoPersonagem().PerNome = QStringLiteral("Aria");
        EstadoBeneficios().pv = TPontosVida{20, 5, 0, 20, 0, 0, 15};
        // Installs the sink that Buscar dereferences further down, so it must be in place before
        // the first Retorno().
        Uteis::InstalaCanal();
        Canal::Zera();
        // Cleared last, so that the message about <RET> found in the test cannot be left over from
        // this setup.
        Uteis::ErrorBuffer().clear();

        TServicosPV s;
        // The session is read at the time of the call, not copied here, so the callback follows a
        // later change of character.
        s.IdPersonagem = [] { return Sessao().vID_PER; };
        s.Campanha = [this] { return qint64(std::stoll(a)); };
        s.OrdemMestre = [] { return Sessao().vCallDano; };
        s.SetaAcao = [this](const QString &ad, const QString &id) { log << ad + id; };
        // ServerSave gives a number, and only a positive one counts as saved.
        s.GravaPV = [](int atual) {
            return Uteis::ServerSave("campanha", "personagem", Sessao().vID_PER, "PV", QStringList{QString::number(atual)}) > 0;
        };
        // Both keys are changed in memory first and then go to the server in one save of the
        // sheet.
        s.GravaGrupo = [](int tmp, int dn) {
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Grupo", "PV_TMP", QString::number(tmp));
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Grupo", "PV_DN", QString::number(dn));
            return Uteis::GravaFicha(Sessao().vID_PER);
        };
        s.AvisaMestre = [](const QString &cmp, const QString &texto) { Uteis::SendCallBack("E", "MST", cmp, "0", texto); };
        pv = std::make_unique<TPontosVidaFicha>(s);

        TVizinhosJogoJogador j;
        j.OK = [this](const QString &t) { log << "OK " + t; };
        j.CuraFicha = [this](int q) { pv->Cura(q); };
        jogo = std::make_unique<TJogoJogador>(j);

        TVizinhosCanalJogador v;
        entrega = std::make_unique<Canal::TEntrega>();
        v.Buscar = [this] {
            return entrega->Buscar(*Canal::Sink(), QStringLiteral("PDJ"), QString::fromStdString(a),
                                   QString::fromStdString(p1));
        };
        v.Donos = [] { return CanalJogador::Donos(); };
        v.Jogo = [this](const QStringList &cab, const Canal::TComando &c) { jogo->Executa(cab, c); };
        canal = std::make_unique<TCanalJogador>(std::move(v));
        // The ownership check closes a circle: canal needs jogo to pass commands on, and jogo
        // needs canal to ask who owns a character. It can only be set once both exist.
        jogo->Vizinhos().Possui = [this](const TRemetente &r, qint64 id) { return canal->Possui(r, id); };
    }
    void TearDown() override
    {
        // The channel goes before the sink it fetches through is taken away.
        canal.reset();
        Canal::SetSink(nullptr);
        EstadoBeneficios().pv = TPontosVida{};
        world->server.sql("DELETE FROM campanha.callback");
        clienteservidor::Desliga();
    }
    std::string PV() const { return world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + p1); }
};

}

TEST_F(JogoJogadorServidor, ACureFromAnotherPlayerHealsAndTheMasterHearsFromTheOwner)
{
    // The part both messages have in common. They differ only in the character named in <RET>, so
    // that alone decides between refusal and cure.
    const std::string cura = "|" + p2 + "|CUR|<ALV>Aria</ALV><ATC>Bran</ATC><CUR>10</CUR>";
    // Player two names player one's character as his address: nothing happens.
    world->as(world->tJog2)->ok("CallBack", {"E", "PDJ", a, p1, cura + "<RET>" + p1 + "</RET>"});
    canal->Retorno();
    // Checked before the second message is sent; otherwise a cure wrongly applied here could pass
    // for the valid one.
    EXPECT_EQ(PV(), "5");
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QString::fromUtf8("<RET> não é dele")));

    world->as(world->tJog2)->ok("CallBack", {"E", "PDJ", a, p1, cura + "<RET>" + p2 + "</RET>"});
    canal->Retorno();
    // 5 + 10 = 15 points, and the sheet's damage goes from 15 to 5, so the two still add up to 20.
    EXPECT_EQ(PV(), "15");
    EXPECT_TRUE(log.contains("OK Aria recebeu uma cura de 10 PV")) << log.join(';').toStdString();
    const std::string ficha =
        world->server.scalar("SELECT FICHA FROM campanha.personagem WHERE ID = " + p1);
    EXPECT_NE(ficha.find("PV_DN=5"), std::string::npos) << ficha;

    // The master's poller takes one answer, stamped with player one as its sender.
    Sessao().vToken = QString::fromStdString(world->tMestre);
    Uteis::RecriaModulo();
    TRemetente remetente;
    // The text is compared as it comes from the queue, with each slash still escaped by a
    // backslash. It reports 15 of 20, the values after the cure.
    EXPECT_EQ(Uteis::SendCallBack("R", "MST", QString::fromStdString(a), "0", "", &remetente),
              "|RSP|DN|<PER>" + QString::fromStdString(p1) + "<\\/PER><PV>15\\/20<\\/PV>");
    // The sender is the owner of the healed character, not player two, whose message set off the
    // cure.
    EXPECT_EQ(remetente.idUsuario, QString::number(world->jog1));
    EXPECT_FALSE(remetente.mestre);
    // Nothing more is waiting: the refused cure sent no answer of its own.
    EXPECT_EQ(Uteis::SendCallBack("R", "MST", QString::fromStdString(a), "0", ""), "");
}

// Spending an action point against a real tavro-server: the stored sheet loses one PDA,
// the master receives one amended record from the player, and another player cannot
// write that sheet's counter.
#include "World.h"
#include "FormRolagensMundo.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "CanalServidor.h"
#include "Comando.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "Dice.h"
#include "EnviaResultado.h"
#include "SaidaEnvio.h"
#include "Rolagens.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "FrmRolagens.h"
#include "IniStore.h"
#include "PassosRolar.h"
#include "PontosAcaoFe.h"
#include "RegistroAtaque.h"
#include "ServerCall.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using json = nlohmann::json;

namespace {

// Keeps questions and alerts in one list without opening a dialog. A question returns at once and
// unanswered; the tests give the answer later by calling the registered step themselves.
struct Alertas : IPerguntasRolagem {
    QStringList textos;
    void Pergunta(const QString &t, const QString &, const QString &, const QString &, int) override { textos << t; }
    void Alerta(const QString &t) override { textos << t; }
};

// Plays the first player, whose character Aria has two action points both on the stored sheet and
// in memory. Tests answer the question through Respostas() and compare the sheet, the state and
// the record that reaches the master.
class PontosServidor : public test::WorldSuite<PontosServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::string cmp, p1;
    TFrmRolagens *f = nullptr;
    Alertas alertas;

    void SetUp() override
    {
        cmp = world->s(world->cmp);
        p1 = world->s(world->per1);
        world->server.sql("DELETE FROM campanha.callback");
        // The sheet is stored before LerPer() reads it further down. Its PDA of 2 has to agree
        // with the one put in EstadoPersonagem(), since the tests expect both to go down to 1.
        world->server.sql("UPDATE campanha.personagem SET FICHA = '[Persona]\r\nNome=Aria\r\nPDA=2\r\n\r\n' WHERE ID = "
                          + p1);
        JogoNoServidor(pasta, *world);
        // Token, user and character all belong to the same player, because the server decides by
        // the caller whether a sheet may be written.
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vID_PER = QString::fromStdString(p1);
        Sessao().vID_CMP = QString::fromStdString(cmp);
        Sessao().vPDJ = true;
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = QStringLiteral("Aria");
        EstadoPersonagem().PDA = 2;
        // Comes after the session values, as it takes the character from vID_PER.
        ASSERT_TRUE(Uteis::LerPer(Sessao().vID_PER));
        VizinhosRolagem() = TVizinhosRolagem{};
        VizinhosRolagem().perguntas = &alertas;
        PassosRolar() = TPassosRolar{};
        // The sending piece's part here: one record per target, to the master's copy.
        PassosRolar().enviaParte = [](const QString &alvos, const QString &, const Registro::TParte &parte) {
            // Several targets arrive in one text separated by commas, and each gets its own
            // record. A single "Orc$1" has no comma, so it makes exactly one.
            for (const QString &alvo : alvos.split(QLatin1Char(','))) {
                Registro::TEnvio e;
                e.destino = QStringLiteral("0");
                e.alvo = alvo;
                e.atacante = QStringLiteral("Aria");
                e.retorno = Sessao().vID_PER;
                // "E" queues the text for the master's copy; the first test later takes it out
                // again with "R" and the same destination.
                Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), Sessao().vID_CMP, QStringLiteral("0"),
                                    Registro::Ataque(e, parte, {}).Texto());
            }
        };
        f = new TFrmRolagens;
        // The form is also put in the global pointer, so that code which looks there finds the
        // same one as the tests.
        FrmRolagens = f;
        DadosUi::RegistrarRespostasPontos();
        // The pending roll is global, so it is cleared here and again in TearDown; one left active
        // would carry over to the next test.
        Rolagem::RolagemPendente() = Rolagem::TRolagemPendente{};
    }
    void TearDown() override
    {
        test::DesfazFormRolagens(f);
        Rolagem::RolagemPendente() = Rolagem::TRolagemPendente{};
        test::DesfazJogoNoServidor();
    }
    // Loads the sheet from the server into a store of its own, so the answer is what was saved and
    // not what the running copy holds in memory.
    QString pdaGuardado()
    {
        IniStore ficha;
        EXPECT_TRUE(Uteis::LerPer(ficha, QString::fromStdString(p1)));
        return Uteis::MemIniOp(ficha, "L", "Persona", "PDA");
    }
};

TEST_F(PontosServidor, SpendingAnActionPointSavesTheSheetAndSendsOneAmendedRecord)
{
    // Puts a roll of attack 17 and damage 10 on hold directly, without rolling on the form, so
    // that the answer is the only step under test.
    Rolagem::TRolagemPendente p;
    p.ativa = true;
    p.alvos = QStringLiteral("Orc$1");
    p.parte.Campo(QStringLiteral("AC"), 17).Campo(QStringLiteral("DN"), 10).Campo(QStringLiteral("NM"), "Espada");
    Rolagem::RolagemPendente() = p;
    // The first answer adds the die to the attack: 17 + 6 = 23, while the damage stays at 10.
    Uteis::SetDiceSource([](int) { return 6; });
    (*Respostas().Passo(Rolagem::PerguntaPontosNumero, 1))(TContextoResposta{Rolagem::PerguntaPontosNumero, 1, Rolagem::PerguntaPontosNumero + 1});
    EXPECT_TRUE(alertas.textos.isEmpty()) << alertas.textos.join('|').toStdString();
    // The point is taken from the stored sheet and from the state in memory, 2 to 1 in both.
    EXPECT_EQ(pdaGuardado(), "1");
    EXPECT_EQ(EstadoPersonagem().PDA, 1);

    // From here on the session acts as the master, for whom the record was queued.
    Sessao().vToken = QString::fromStdString(world->tMestre);
    Sessao().vID_USU = QString::number(world->mestre);
    TRemetente quem;
    const QString recebido = Canal::RestauraBarras(
        Uteis::SendCallBack(QStringLiteral("R"), QStringLiteral("MST"), Sessao().vID_CMP, QStringLiteral("0"), QString(),
                            &quem));
    const Registro::TRegistro r = Registro::Ler(QStringView(recebido));
    EXPECT_EQ(r.ataque, 23) << recebido.toStdString();
    EXPECT_EQ(r.dano, 10);
    EXPECT_EQ(r.alvo, "Orc$1");
    // The sender must still be the player, although it is the master who reads the record.
    EXPECT_EQ(quem.idUsuario, QString::number(world->jog1));
    // The first read took the record off the queue, so a second read comes back empty unless more
    // than one was sent.
    EXPECT_TRUE(Uteis::SendCallBack(QStringLiteral("R"), QStringLiteral("MST"), Sessao().vID_CMP, QStringLiteral("0"),
                                    QString())
                    .isEmpty())
        << "one record only";

    // Another player cannot give the counter back.
    const json op = {"G", "Persona", "PDA", "9"};
    // Both parts count: the call is refused, and the counter read afterwards is still 1 and not
    // the 9 that was sent.
    EXPECT_NE(world->as(world->tJog2)->call("AlterarDocumento", {"FICHA", p1, json::array({op})}).status, 200);
    EXPECT_EQ(pdaGuardado(), "1");
}

TEST_F(PontosServidor, TheHeldDeliveryAsksFirstThenSendsTheAmendedRecordOnce)
{
    Envio::VizinhosEnvio() = Envio::TVizinhosEnvio{};
    DadosUi::RegistrarRespostasPontos();
    Envio::TEntradaEnvio e;
    e.idCmp = Sessao().vID_CMP;
    e.idPer = Sessao().vID_PER;
    e.pdj = true;
    e.perNome = QStringLiteral("Aria");
    e.orgPDJ = QStringLiteral("Ficha");
    e.callingFormName = QStringLiteral("FrmFichas");
    e.tipo = QStringLiteral("001 - Espada Longa");
    e.alvos = QStringLiteral("Orc");
    // Only the first four cells are filled and the rest stay empty. The name in cell 0 is the one
    // given in e.alvos.
    QStringList orc(14);
    orc[0] = QStringLiteral("Orc");
    orc[1] = QStringLiteral("CRI");
    orc[2] = QStringLiteral("0");
    orc[3] = QStringLiteral("3");
    e.lista = {orc};
    // Gives the same attack and damage whatever the target, so a difference in the delivered
    // record can only come from the spent point.
    e.parte = [](const QString &) {
        Registro::TParte p;
        p.Campo("AC", 17).Campo("DN", 10).Campo("NM", "Espada");
        return p;
    };
    // Makes Envia() ask before it delivers. Right after the call there is one question and no row
    // on the server.
    e.perguntaPontos = true;
    Envio::Envia(e);
    ASSERT_EQ(alertas.textos.size(), 1);
    EXPECT_TRUE(alertas.textos[0].startsWith(QString::fromUtf8("Deseja Gastar o Ponto de Ação e Somar 1d6 ao ataque")))
        << alertas.textos[0].toStdString();
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "0") << "held until answered";

    // The second answer adds the die to the damage: 10 + 3 = 13, while the attack stays at 17.
    Uteis::SetDiceSource([](int) { return 3; });
    (*Respostas().Passo(Rolagem::PerguntaPontosNumero, 2))(TContextoResposta{Rolagem::PerguntaPontosNumero, 2, Rolagem::PerguntaPontosNumero + 2});
    EXPECT_EQ(pdaGuardado(), "1");
    // Has to hold before going on, because the next query reads the command without a condition
    // and needs exactly one row to speak for.
    ASSERT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "1") << alertas.textos.join('|').toStdString() << Uteis::ErrorBuffer().toStdString();
    // Looks at the table directly, which leaves the row in the queue, unlike the "R" call of the
    // other test.
    const Registro::TRegistro r =
        Registro::Ler(QString::fromStdString(world->server.scalar("SELECT COMANDO FROM campanha.callback")));
    EXPECT_EQ(r.dano, 13);
    EXPECT_EQ(r.ataque, 17);
    Envio::VizinhosEnvio() = Envio::TVizinhosEnvio{};
}

}

// Ending the turn: the effects line, a pending log, the board line, and a refused send
// that keeps the button and logs nothing twice.
#include "EstadoPersonagem.h"
#include "FimTurno.h"
#include "Sessao.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

class FimTurno_ : public ::testing::Test {
protected:
    // Pairs of effect name and type; the type goes in brackets when there is one, so A with T is
    // logged as A(T) and B with none as B.
    QList<QPair<QString, QString>> ativos;
    // The log line and the errors go to logs and erros instead.
    QStringList log; // every call, in order
    QStringList logs, erros;
    // Empty stands for no board form, as in the last log case.
    std::optional<QString> movimento;
    bool recusa = false;
    TServicosTurno s;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vID_PER = "7";
        Sessao().vID_CMP = "3";
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().PerNome = "Aria";
        s.Ativos = [this](const QString &tipo) {
            log << "Ativos " + tipo;
            return ativos;
        };
        s.Finalizar = [this](int t, const QString &tipo, bool msg) {
            log << QStringLiteral("Finalizar %1 %2 %3").arg(t).arg(tipo).arg(msg);
        };
        s.Movimento = [this] { return movimento; };
        s.LogTurn = [this](const QString &nome, const QString &texto) { logs << nome + ": " + texto; };
        s.EnviaMestre = [this](const QString &texto) {
            log << "Envia " + texto;
            if (recusa)
                throw std::runtime_error("Recusado");
        };
        s.MostraFinaliza = [this](bool m) { log << QStringLiteral("MostraFinaliza %1").arg(m); };
        s.Erro = [this](const QString &m) { erros << m; };
    }
    void TearDown() override { Sessao() = TSessao{}; }
};

TEST_F(FimTurno_, LogsTheEffectsBeforeTheyExpireAndTellsTheMaster)
{
    ativos = {{"A", "T"}, {"B", ""}};
    Sessao().vAguardando = "Iniciativa";
    EXPECT_TRUE(FimTurno::Finaliza(s));
    // The effects are read before Finalizar lets them expire, and the button goes away after the
    // send has succeeded.
    EXPECT_EQ(log, (QStringList{"Ativos PDJ_7", "Finalizar 0 PDJ_7 1", "Envia |END|TRN|<PER>7</PER>",
                                "MostraFinaliza 0"}));
    EXPECT_EQ(logs, QStringList{"Aria: Ativos: A(T), B, "});
    EXPECT_TRUE(Sessao().vLogTurno.isEmpty());
    EXPECT_TRUE(Sessao().vAguardando.isEmpty());
}

TEST_F(FimTurno_, LogLineCases)
{
    struct Caso {
        const char *nome;
        QString pendente;
        bool vtt;
        std::optional<QString> mov;
        QString esperado;
    };
    // The movement is added after a carriage return when the board is open and there is a movement
    // text; either one missing leaves the line at Ativos. Pending text comes first, also ended by
    // a carriage return.
    const QList<Caso> casos{
        {"no effects", "", false, std::nullopt, "Ativos: "},
        {"pending lines kept", "Rolou 15\rAcertou", false, std::nullopt, "Rolou 15\rAcertou\rAtivos: "},
        {"board open", "", true, QString("6m 3 4"), "Ativos: \r6m 3 4"},
        {"board flag off", "", false, QString("6m 3 4"), "Ativos: "},
        {"no board form", "", true, std::nullopt, "Ativos: "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        logs.clear();
        Sessao().vLogTurno = c.pendente;
        Sessao().vVTTAberto = c.vtt;
        movimento = c.mov;
        EXPECT_TRUE(FimTurno::Finaliza(s));
        EXPECT_EQ(logs, QStringList{"Aria: " + c.esperado});
    }
}

TEST_F(FimTurno_, ARefusedSendKeepsTheButtonAndLogsNothingTwice)
{
    ativos = {{"A", ""}};
    Sessao().vLogTurno = "Rolou 15";
    recusa = true;
    EXPECT_FALSE(FimTurno::Finaliza(s));
    EXPECT_EQ(erros, QStringList{"Recusado"});
    EXPECT_FALSE(log.contains("MostraFinaliza 0"));
    // The line is written after the send, so a refusal leaves logs empty and vLogTurno as it was.
    // Had Finaliza stored Ativos in vLogTurno first, the retry below would log the effects twice.
    EXPECT_TRUE(logs.isEmpty());
    EXPECT_EQ(Sessao().vLogTurno, "Rolou 15");

    recusa = false;
    EXPECT_TRUE(FimTurno::Finaliza(s));
    EXPECT_EQ(logs, QStringList{"Aria: Rolou 15\rAtivos: A, "});
    EXPECT_EQ(log.count("MostraFinaliza 0"), 1);
}

TEST_F(FimTurno_, NoValidCharacterNoCommand)
{
    Sessao().vID_PER = "7 or 1=1";
    // The id must be a whole number. This text is refused before the effects are read, so no
    // service that writes to log is reached.
    EXPECT_FALSE(FimTurno::Finaliza(s));
    EXPECT_TRUE(log.isEmpty());
}

}

/*
 * Drives plain calls and fetches through a fake sink that logs the five texts it is handed and
 * gives back one preset answer. The sink pointer, the debug text and vID_CMP are global, so the
 * fixture sets them before a test and clears them afterwards. A test presets the answer, makes the
 * call and then compares the log, the result or the debug text.
 */
#include "CallBack.h"
#include "Sessao.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records each call and answers what the test sets.
class FakeSink : public ICallbackSink {
public:
    TRespostaCanal CallBack(const QString &op, const QString &kind, const QString &idCmp, const QString &idDest,
                            const QString &command) override
    {
        chamadas.append(QStringList{op, kind, idCmp, idDest, command});
        return resposta;
    }
    QList<QStringList> chamadas;
    TRespostaCanal resposta;
};

class Envelope : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink is a member of the fixture, so TearDown has to unset it before the fixture
        // dies, or the channel would keep a dangling pointer.
        Canal::SetSink(&sink);
        Uteis::TesteDebug().clear();
        Sessao().vID_CMP = QStringLiteral("12");
    }
    void TearDown() override
    {
        Canal::SetSink(nullptr);
        Uteis::TesteDebug().clear();
        Sessao().vID_CMP.clear();
    }
    FakeSink sink;
};

}

TEST_F(Envelope, SendCallBackPassesTheFiveTextsAndAnswersTheServersText)
{
    sink.resposta.texto = QStringLiteral("ok");
    EXPECT_EQ(Uteis::SendCallBack("E", "MST", "12", "0", "|END|TRN|"), "ok");
    ASSERT_EQ(sink.chamadas.size(), 1);
    EXPECT_EQ(sink.chamadas[0], (QStringList{"E", "MST", "12", "0", "|END|TRN|"}));
    EXPECT_TRUE(Uteis::TesteDebug().isEmpty());
}

TEST_F(Envelope, WhileATestIsRolledEachCallAddsItsEnvelopeToTheDebugText)
{
    // A debug text that is not empty switches the logging on; the test above leaves it empty and
    // expects it to stay so. Envelopes are appended with no separator between them.
    Uteis::TesteDebug() = QStringLiteral("Teste: Ouvir\r");
    Uteis::SendCallBack("E", "MST", "12", "0", "|RSP|<TST>Ouvir</TST>");
    Canal::Buscar("PDJ", "7");
    EXPECT_EQ(Uteis::TesteDebug(), "Teste: Ouvir\r"
                                   "CallBack: TP: E DEST: MST ID_GRP: 12 ID_DEST: 0\rCALL: |RSP|<TST>Ouvir</TST>"
                                   "CallBack: TP: R DEST: PDJ ID_GRP: 12 ID_DEST: 7\rCALL: ");
}

TEST_F(Envelope, AFetchRestoresSlashesAndCarriesTheSender)
{
    sink.resposta = {QStringLiteral("|VTT|IMG|3|https:\\/\\/a.b\\/t.png|"), {QStringLiteral("9"), true, true}};
    const TRecebido r = Canal::Buscar("MST", "0");
    // The fake overrides only CallBack, so a fetch has to arrive there as "R" with an empty
    // command.
    EXPECT_EQ(sink.chamadas.at(0), (QStringList{"R", "MST", "12", "0", ""}));
    EXPECT_EQ(r.texto, "|VTT|IMG|3|https://a.b/t.png|");
    EXPECT_EQ(r.remetente.idUsuario, "9");
    EXPECT_TRUE(r.remetente.mestre);
    EXPECT_TRUE(r.remetente.valido);

    // Nothing waiting: empty text and no sender, whatever the sink says.
    sink.resposta.texto.clear();
    // Only the text was cleared: the sink still answers with sender 9 marked valid, and the fetch
    // must discard that.
    const TRecebido vazio = Canal::Buscar("MST", "0");
    EXPECT_TRUE(vazio.texto.isEmpty());
    EXPECT_FALSE(vazio.remetente.valido);
}

TEST_F(Envelope, WithoutASinkACallFailsLoudly)
{
    Canal::SetSink(nullptr);
    EXPECT_THROW(Uteis::SendCallBack("E", "MST", "12", "0", "|MSG|x|"), std::runtime_error);
    EXPECT_THROW(Canal::Buscar("MST", "0"), std::runtime_error);
}

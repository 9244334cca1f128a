#include "ICallbackSink.h"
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

class Buscar : public ::testing::Test {
protected:
    void SetUp() override
    {
        Canal::SetSink(&sink);
        Sessao().vID_CMP = QStringLiteral("12");
    }
    void TearDown() override
    {
        Canal::SetSink(nullptr);
        Sessao().vID_CMP.clear();
    }
    FakeSink sink;
};

}

TEST_F(Buscar, AFetchRestoresSlashesAndCarriesTheSender)
{
    sink.resposta = {QStringLiteral("|VTT|IMG|3|https:\\/\\/a.b\\/t.png|"), {QStringLiteral("9"), true, true}};
    const TRecebido r = Canal::Buscar("PDJ", "7");
    EXPECT_EQ(sink.chamadas.at(0), (QStringList{"R", "PDJ", "12", "7", ""}));
    EXPECT_EQ(r.texto, "|VTT|IMG|3|https://a.b/t.png|");
    EXPECT_EQ(r.remetente.idUsuario, "9");
    EXPECT_TRUE(r.remetente.mestre);
    EXPECT_TRUE(r.remetente.valido);

    // Nothing waiting: empty text and no sender, whatever the sink says.
    sink.resposta.texto = QStringLiteral("  ");
    const TRecebido vazio = Canal::Buscar("MST", "0");
    EXPECT_FALSE(vazio.remetente.valido);
}

TEST_F(Buscar, WithoutASinkAFetchFailsLoudly)
{
    Canal::SetSink(nullptr);
    EXPECT_THROW(Canal::Buscar("MST", "0"), std::runtime_error);
}

#include "ICallbackSink.h"
#include "Sessao.h"

#include <QList>
#include <QStringList>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Records each fetch and answers from a script; an answer marked lost throws after
// the "server" has seen the call.
class FakeSink : public ICallbackSink {
public:
    struct Resposta {
        TRespostaCanal r;
        bool perdida = false;
    };
    TRespostaCanal CallBack(const QString &, const QString &, const QString &, const QString &,
                            const QString &) override
    {
        throw std::logic_error("only fetches here");
    }
    TRespostaCanal Buscar(const QString &kind, const QString &idCmp, const QString &idDest,
                          const TRecibo &recibo) override
    {
        chamadas.append(QStringList{kind, idCmp, idDest, recibo.copia, recibo.ultimo});
        const Resposta a = roteiro.isEmpty() ? Resposta{} : roteiro.takeFirst();
        if (a.perdida)
            throw std::runtime_error("resposta perdida");
        return a.r;
    }
    QList<QStringList> chamadas;
    QList<Resposta> roteiro;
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

TRespostaCanal Cmd(const char *texto, const char *id)
{
    return {QString::fromUtf8(texto), {QStringLiteral("9"), true, true}, QString::fromUtf8(id)};
}

}

TEST_F(Buscar, AFetchRestoresSlashesAndCarriesTheSender)
{
    sink.roteiro = {{Cmd("|VTT|IMG|3|https:\\/\\/a.b\\/t.png|", "")}, {Cmd("  ", "")}};
    const TRecebido r = Canal::Buscar("PDJ", "7");
    const QStringList &c = sink.chamadas.at(0);
    EXPECT_EQ(c.mid(0, 3), (QStringList{"PDJ", "12", "7"}));
    EXPECT_FALSE(c.at(3).isEmpty()) << "the copy's name";
    EXPECT_EQ(r.texto, "|VTT|IMG|3|https://a.b/t.png|");
    EXPECT_EQ(r.remetente.idUsuario, "9");
    EXPECT_TRUE(r.remetente.mestre);
    EXPECT_TRUE(r.remetente.valido);

    // Nothing waiting: empty text and no sender, whatever the sink says.
    const TRecebido vazio = Canal::Buscar("MST", "0");
    EXPECT_FALSE(vazio.remetente.valido);
    EXPECT_EQ(sink.chamadas.at(1).at(3), c.at(3)) << "one name for the whole run";
}

// Each step: what the server answers, the id the fetch confirmed, what the poller gets.
TEST_F(Buscar, EachIdIsConfirmedOnTheNextFetchAndHandedToThePollerOnce)
{
    struct Passo {
        QList<FakeSink::Resposta> respostas;
        QStringList confirmados;   // one per call the step makes
        const char *recebido;      // nullptr: the fetch throws
    };
    const Passo passos[] = {
        {{{Cmd("|A|", "5")}}, {""}, "|A|"},
        {{{Cmd("|B|", "6"), true}}, {"5"}, nullptr},
        // The server hands 6 out again: the first time the poller sees it.
        {{{Cmd("|B|", "6")}}, {"5"}, "|B|"},
        // Handed out once more (the confirmation went missing): confirmed, not run,
        // and the fetch looks further at once.
        {{{Cmd("|B|", "6")}, {Cmd("|C|", "8")}}, {"6", "6"}, "|C|"},
        // An empty command still has an id to confirm.
        {{{Cmd("", "9")}}, {"8"}, ""},
        {{{Cmd("", "")}}, {"9"}, ""},
        {{{Cmd("", "")}}, {""}, ""},
        // A server that keeps no receipts: no id, nothing to confirm or drop.
        {{{Cmd("|D|", "")}, {Cmd("|D|", "")}}, {""}, "|D|"},
        {{}, {""}, "|D|"},
    };
    Canal::TEntrega entrega(QStringLiteral("copia-1"));
    int passo = 0;
    for (const Passo &p : passos) {
        sink.roteiro += p.respostas;
        const qsizetype antes = sink.chamadas.size();
        if (!p.recebido) {
            EXPECT_THROW(entrega.Buscar(sink, "MST", "12", "0"), std::runtime_error) << passo;
        } else {
            EXPECT_EQ(entrega.Buscar(sink, "MST", "12", "0").texto, QString::fromUtf8(p.recebido)) << passo;
        }
        QStringList confirmados;
        for (qsizetype i = antes; i < sink.chamadas.size(); ++i)
            confirmados << sink.chamadas[i].at(4);
        EXPECT_EQ(confirmados, p.confirmados) << passo;
        ++passo;
    }
    for (const QStringList &c : sink.chamadas)
        EXPECT_EQ(c.at(3), "copia-1");
}

TEST_F(Buscar, WithoutASinkAFetchFailsLoudly)
{
    Canal::SetSink(nullptr);
    EXPECT_THROW(Canal::Buscar("MST", "0"), std::runtime_error);
}

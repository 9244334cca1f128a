/*
 * Checks how a received text ends up in exactly one handler, or in none. Despachar parses the
 * text, picks the longest registered head that matches, holds the sender against that head's rule
 * and keeps the sender in the session only while the handler runs. The fixture's handlers log what
 * they were given, and the tests compare that log with the returned TDespacho. Error text, trace
 * and session are global, so they are reset before they are checked.
 */
#include "Despachante.h"
#include "Sessao.h"
#include "Trace.h"

#include <gtest/gtest.h>

#include <stdexcept>

using Canal::TComando;
using Canal::TDespachante;
using Canal::TDespacho;
using Canal::TQuemEnvia;

namespace {

TRemetente Jogador()
{
    // The fields are user id, master flag and checked flag: a known sender who is not the master.
    return {QStringLiteral("21"), false, true};
}

TRemetente Mestre()
{
    return {QStringLiteral("9"), true, true};
}

// A player's dispatcher with a few of the real heads; each handler logs what it saw.
class Despacho : public ::testing::Test {
protected:
    void SetUp() override
    {
        Uteis::ErrorBuffer().clear();
        Sessao().vRemetente = TRemetente();
        // "*" stands for any first word, so |PDJ_7|TRN| reaches the handler of "*", "TRN". A
        // literal first word such as ALL is preferred to it.
        for (const QStringList &cabeca : {QStringList{"MSG"}, QStringList{"PV"}, QStringList{"CONTROL"},
                                          QStringList{"VTT"}, QStringList{"VTT", "EVEN", "MSG"},
                                          QStringList{"*", "TRN"}, QStringList{"ALL", "TRN"}}) {
            const bool soMestre = cabeca.first() == "PV" || cabeca.first() == "CONTROL";
            // The head is captured by value because the loop's list is gone by the time a handler
            // runs. Campo(0) counts from the matched head, so the log also shows how many words
            // were taken as head.
            d.Registrar(
                cabeca,
                [this, cabeca](const TComando &c, const TRemetente &r) {
                    chamadas.append(cabeca.join(u'|') + u':' + c.Campo(0));
                    // The sender reaches a handler in two ways, through the session and as an
                    // argument, and both are kept so that a test can compare them.
                    vistoNaSessao = Sessao().vRemetente.idUsuario;
                    vistoPassado = r.idUsuario;
                },
                soMestre ? TQuemEnvia::SoMestre : TQuemEnvia::Qualquer);
        }
    }

    TDespachante d{QStringLiteral("TFrmFichas.Retorno")};
    QStringList chamadas;
    QString vistoNaSessao;
    QString vistoPassado;
};

}

TEST_F(Despacho, AMessageHoldingOtherHeadsRunsOnlyItsOwnHandler)
{
    // AddCampo escapes the bars and tags, so all of this arrives as the single field 0.
    const QString texto = QStringLiteral("oi |PV|0| e |CONTROL|5| <PER>7</PER> |VTT|OFF|");
    const TRecebido escrito{TComando({"MSG"}).AddCampo(texto).Texto(), Mestre()};
    EXPECT_EQ(d.Despachar(escrito), TDespacho::Executado);
    EXPECT_EQ(chamadas, QStringList{"MSG:" + texto});

    // Even a sender that did not escape its text only reaches the message handler.
    chamadas.clear();
    // Here the bars do split the text, into MSG, "oi ", PV and so on, but only the leading words
    // choose the handler; the rest are mere fields.
    EXPECT_EQ(d.Despachar(TRecebido{QStringLiteral("|MSG|oi |PV|0|CONTROL|5|"), Mestre()}), TDespacho::Executado);
    EXPECT_EQ(chamadas, QStringList{"MSG:oi "});
}

TEST_F(Despacho, TheLongestMatchingHeadWins)
{
    struct Caso {
        const char *texto;
        const char *chamada;
    };
    // |VTT|EVEN|SOM| has no handler of its own and falls back to VTT, whose first field is then
    // EVEN. Tags are no fields, so a message holding only a tag logs an empty one.
    const Caso casos[] = {
        {"|VTT|EVEN|MSG|2|PDJ_7|", "VTT|EVEN|MSG:2"},
        {"|VTT|EVEN|SOM|x|", "VTT:EVEN"},
        {"|VTT|POS|3|1|1|", "VTT:POS"},
        {"|PDJ_7|TRN|3|", "*|TRN:3"},
        {"|ALL|TRN|4|", "ALL|TRN:4"},
        {"|MSG|<ALV>x</ALV>", "MSG:"},
        // A word in the first place beats "*": a message reading "TRN" is a message.
        {"|MSG|TRN|", "MSG:TRN"},
        {"|PV|TRN|", nullptr},
    };
    for (const Caso &c : casos) {
        chamadas.clear();
        if (!c.chamada) {
            // The master's PV from a player: refused, not run under another head.
            EXPECT_EQ(d.Despachar(TRecebido{QString::fromUtf8(c.texto), Jogador()}), TDespacho::Recusado) << c.texto;
            EXPECT_TRUE(chamadas.isEmpty()) << c.texto;
            continue;
        }
        EXPECT_EQ(d.Despachar(TRecebido{QString::fromUtf8(c.texto), Jogador()}), TDespacho::Executado) << c.texto;
        EXPECT_EQ(chamadas, QStringList{QString::fromUtf8(c.chamada)}) << c.texto;
    }
}

TEST_F(Despacho, UnknownCommandsAreDroppedAndTraced)
{
    // The trace entry is checked with vTrace switched on, and the flag is global, so it is put
    // back after the loop. |TRN|3| stays unknown because "*" uses up TRN and the next word is 3.
    // |msg| fails because heads are case-sensitive.
    Sessao().vTrace = true;
    for (const char *texto : {"|XYZ|1|", "|TRN|3|", "<TST>Ouvir</TST>", "|", "|msg|oi|"}) {
        Uteis::ErrorBuffer().clear();
        Uteis::TraceBuffer().clear();
        EXPECT_EQ(d.Despachar(TRecebido{QString::fromUtf8(texto), Mestre()}), TDespacho::Desconhecido) << texto;
        EXPECT_TRUE(Uteis::ErrorBuffer().contains("TFrmFichas.Retorno.Despachar: Comando desconhecido")) << texto;
        EXPECT_TRUE(Uteis::TraceBuffer().contains(";TFrmFichas.Retorno.Despachar_Descartado;")) << texto;
    }
    Sessao().vTrace = false;
    EXPECT_TRUE(chamadas.isEmpty());
    // Blank text is reported as Vazio, apart from unknown commands.
    EXPECT_EQ(d.Despachar(TRecebido{QStringLiteral("  "), Mestre()}), TDespacho::Vazio);
}

TEST_F(Despacho, AMasterOnlyCommandFromAPlayerIsDroppedWithoutTouchingTheState)
{
    // ProcAtual is put in front of the error text, which is why the message below starts with it.
    Uteis::ProcAtual() = QStringLiteral("TFrmFichas.Retorno (|PV|0|)");
    // The default sender is unchecked and has no id. It comes last, so its error is the one still
    // in the buffer when the unknown user is looked for after the loop.
    for (const TRemetente &r : {Jogador(), TRemetente()}) {
        Uteis::ErrorBuffer().clear();
        EXPECT_EQ(d.Despachar(TRecebido{QStringLiteral("|PV|0/20|"), r}), TDespacho::Recusado);
        EXPECT_TRUE(chamadas.isEmpty());
        EXPECT_FALSE(Sessao().vRemetente.valido);
        EXPECT_TRUE(Sessao().vRemetente.idUsuario.isEmpty());
        EXPECT_TRUE(Uteis::ErrorBuffer().startsWith(
            "TFrmFichas.Retorno (|PV|0|) - TFrmFichas.Retorno.Despachar: Comando do mestre enviado por outro"));
    }
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("(usuário desconhecido)"));

    // The same command from the master runs, with the sender in the session meanwhile.
    EXPECT_EQ(d.Despachar(TRecebido{QStringLiteral("|PV|0/20|"), Mestre()}), TDespacho::Executado);
    EXPECT_EQ(chamadas, QStringList{"PV:0/20"});
    EXPECT_EQ(vistoNaSessao, "9");
    EXPECT_EQ(vistoPassado, "9");
    EXPECT_FALSE(Sessao().vRemetente.valido);
}

TEST_F(Despacho, TheSenderIsClearedEvenWhenAHandlerThrows)
{
    // The exception passes through to the caller, yet the sender must be cleared on the way out,
    // or later code would still find this player in the session.
    d.Registrar({"ERRO"}, [](const TComando &, const TRemetente &) { throw std::runtime_error("falhou"); });
    EXPECT_THROW(d.Despachar(TRecebido{QStringLiteral("|ERRO|"), Jogador()}), std::runtime_error);
    EXPECT_FALSE(Sessao().vRemetente.valido);
    EXPECT_TRUE(Sessao().vRemetente.idUsuario.isEmpty());
}

TEST_F(Despacho, RegisteringAHeadAgainReplacesItsHandlerAndRule)
{
    // No rule is given, so the new entry is open to anyone: the player's PV, refused in the tests
    // above, now runs. Only "novo" in the log shows that the old handler is gone.
    d.Registrar({"PV"}, [this](const TComando &, const TRemetente &) { chamadas.append("novo"); });
    EXPECT_EQ(d.Despachar(TRecebido{QStringLiteral("|PV|1|"), Jogador()}), TDespacho::Executado);
    EXPECT_EQ(chamadas, QStringList{"novo"});
    // CabecaDe returns the head as registered, with "*" and not PDJ_3. It gives an empty list when
    // nothing matches, as for |TRN| alone, which lacks the second word.
    EXPECT_EQ(d.CabecaDe(TComando::Ler(QStringLiteral("|PDJ_3|TRN|1|"))), (QStringList{"*", "TRN"}));
    EXPECT_TRUE(d.CabecaDe(TComando::Ler(QStringLiteral("|TRN|"))).isEmpty());
}

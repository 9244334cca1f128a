// The master's verdict on an item identification: only the identification test acts, on
// the request's item id as a whole number, and the owner the server names hears it only
// once the server took it.
#include "AbreTeste.h"
#include "Conexao.h"
#include "IdentificaItem.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Recepcao;

namespace {

QString SItem(const char *t) { return QString::fromUtf8(t); }

// Stands in for the server, the player's channel and the master's dialogs. All of them write to
// one log, so a test checks the order of the steps as well as their content.
struct Falsos {
    QStringList log;
    qint64 dono = 7;
    bool recusa = false;
    bool canalFalha = false;
    // The lambdas capture this, so the Falsos object must outlive the neighbours returned here.
    // Changing recusa or canalFalha after the call still takes effect, because the flags are read
    // when a lambda runs.
    TVizinhosIdentificacao v()
    {
        TVizinhosIdentificacao v;
        v.identificar = [this](qint64 item, int r) {
            // The call is logged before a refusal is thrown, so a refused verdict still leaves its
            // "server" line in the log.
            log << SItem("server %1 %2").arg(item).arg(r);
            if (recusa)
                throw EServidor(SItem("Somente o mestre da campanha do personagem pode identificar o item."), 403);
            return dono;
        };
        v.enviaPDJ = [this](qint64 per, const QString &t) {
            // Here the failure comes before the log line, so a message that was not delivered
            // leaves no "PDJ" entry.
            if (canalFalha)
                throw EServidor(SItem("Canal fora do ar"), 500);
            log << SItem("PDJ %1 ").arg(per) + t;
        };
        v.ok = [this](const QString &t) { log << SItem("ok ") + t; };
        v.alerta = [this](const QString &t) { log << SItem("alerta ") + t; };
        return v;
    }
};

}

TEST(IdentificaItem, EachAnswerGoesToTheServerThenToTheOwnerTheServerNames)
{
    // Each answer number has its own message to the player. The texts are compared whole, with the
    // |MSG| frame around them.
    const struct {
        int resposta;
        const char *mensagem;
    } casos[] = {
        {1, "|MSG|Parabéns Seu item foi identificado, Feche e reabra sua ficha para usá-lo!|"},
        {2, "|MSG|Houve um pequeno progresso em seu Teste, o item não foi identificado, mas já pode ser equipado, Feche e "
            "reabra sua ficha para usá-lo!|"},
        {3, "|MSG|Infelizmente não houve progresso na sua tentativa de identificar seu item, converse com o mestre e tente "
            "novamente quando ele autorizar.|"},
    };
    for (const auto &c : casos) {
        // A fresh Falsos for each case keeps one answer's log from leaking into the next
        // comparison.
        Falsos f;
        // The request's PER is the sender's word; the owner is the server's.
        EXPECT_TRUE(RespondeIdentificacao(c.resposta, kTesteIdentificacao,
                                          SItem("|IDT|<NM>Aria</NM><PER>99</PER><ID>31</ID><LP></LP>"), f.v()));
        // The order matters: the server first, then the player, then the master's confirmation.
        // Item 31 comes from the request's ID, while the message goes to 7, the value identificar
        // returned, and not to the 99 in PER.
        EXPECT_EQ(f.log, (QStringList{SItem("server 31 %1").arg(c.resposta), SItem("PDJ 7 ") + SItem(c.mensagem),
                                      SItem("ok O Jogador Será Informado.")}))
            << c.resposta;
    }
}

TEST(IdentificaItem, ABadRequestOrARefusalTellsTheMasterAndNoOne)
{
    // The log column is the expected beginning of the joined log, and an empty one means that
    // nothing at all may happen. Another test's answer is passed over in silence, whereas a bad id
    // or answer number alerts the master without reaching the server.
    const struct {
        const char *oQue;
        int resposta;
        const char *titulo;
        const char *pedido;
        bool recusa;
        const char *log;
    } casos[] = {
        {"another test's answer", 1, "Iniciativa", "|IDT|<ID>31</ID>", false, ""},
        {"no id", 1, "Teste de Identificação de Item", "|IDT|<NM>Aria</NM>", false, "alerta O pedido"},
        {"id 0", 1, "Teste de Identificação de Item", "|IDT|<ID>0</ID>", false, "alerta O pedido"},
        {"negative id", 1, "Teste de Identificação de Item", "|IDT|<ID>-31</ID>", false, "alerta O pedido"},
        {"statement in the id", 1, "Teste de Identificação de Item", "|IDT|<ID>31 OR 1=1</ID>", false, "alerta O pedido"},
        {"decimal id", 1, "Teste de Identificação de Item", "|IDT|<ID>3.1</ID>", false, "alerta O pedido"},
        {"no such answer", 4, "Teste de Identificação de Item", "|IDT|<ID>31</ID>", false, "alerta O pedido"},
        {"server refused", 1, "Teste de Identificação de Item", "|IDT|<ID>31</ID>", true,
         "server 31 1;alerta Não foi possível registrar o resultado da identificação: Somente o mestre"},
    };
    for (const auto &c : casos) {
        Falsos f;
        f.recusa = c.recusa;
        EXPECT_FALSE(RespondeIdentificacao(c.resposta, SItem(c.titulo), SItem(c.pedido), f.v())) << c.oQue;
        const QString log = f.log.join(u';');
        // An empty prefix would match any log, so the case that expects silence is checked with
        // isEmpty instead.
        EXPECT_TRUE(c.log[0] ? log.startsWith(SItem(c.log)) : log.isEmpty()) << c.oQue << ": " << log.toStdString();
        EXPECT_FALSE(log.contains(SItem("PDJ"))) << c.oQue;
        EXPECT_FALSE(log.contains(SItem("ok "))) << c.oQue;
    }
}

TEST(IdentificaItem, AVerdictTakenButNotDeliveredSaysSo)
{
    Falsos f;
    f.canalFalha = true;
    // The result is still true, because the server had already recorded the verdict when the
    // channel failed. The master gets an alert in place of the "ok" line.
    EXPECT_TRUE(RespondeIdentificacao(2, kTesteIdentificacao, SItem("|IDT|<ID>31</ID>"), f.v()));
    EXPECT_EQ(f.log, (QStringList{SItem("server 31 2"),
                                  SItem("alerta O resultado foi registrado, mas o jogador não pôde ser avisado: Canal fora do ar")}));
}

TEST(IdentificaItem, TheRequestOpensTheFormInModeTwoOrIsLetGo)
{
    // These three are shared by the whole program, so the test starts from fresh values and does
    // not depend on what ran before it.
    Sessao() = TSessao{};
    EstadoRolagem() = TEstadoRolagem{};
    VizinhosTeste() = TVizinhosTeste{};
    Sessao().vCallDano = SItem("|IDT|<ID>31</ID>");
    // No mostrar is set, so the form cannot be shown. AbrirVeredito answers false and empties
    // vCallDano, which would otherwise keep the request held.
    EXPECT_FALSE(AbrirVeredito(kTesteIdentificacao, SItem("Aria deseja identificar"), SItem("a"), SItem("b"), QString()));
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());

    int mostrado = 0;
    VizinhosTeste().mostrar = [&mostrado] { ++mostrado; };
    Sessao().vCallDano = SItem("|IDT|<ID>31</ID>");
    // Left over from a damage test: the form must not keep this request when it closes.
    Sessao().CallingFormName = SItem("FrmDano");
    // A result left from an earlier test. It must be back at -99 after opening, or the old 2 could
    // be taken for the master's new answer.
    EstadoRolagem().teste.TstRes = 2;
    EXPECT_TRUE(AbrirVeredito(kTesteIdentificacao, SItem("Aria deseja identificar"), SItem("a"), SItem("b"), QString()));
    const TPedidoTeste &t = EstadoRolagem().teste;
    EXPECT_EQ(mostrado, 1);
    EXPECT_EQ(t.TstMod, 2);
    EXPECT_EQ(t.TstTit, kTesteIdentificacao);
    EXPECT_EQ(t.TstMemo, SItem("Aria deseja identificar"));
    EXPECT_EQ((QStringList{t.TstOp1, t.TstOp2, t.TstOp3}), (QStringList{SItem("a"), SItem("b"), QString()}));
    EXPECT_EQ(t.TstRes, -99);
    EXPECT_EQ(Sessao().CallingFormName, SItem("FrmINI"));
    // Once the form is open the request stays in vCallDano, unlike in the refused opening above.
    EXPECT_EQ(Sessao().vCallDano, SItem("|IDT|<ID>31</ID>"));
    // The mostrar lambda holds a reference to the local mostrado, so it has to be dropped before
    // this function returns.
    VizinhosTeste() = TVizinhosTeste{};
    Sessao() = TSessao{};
}

// The master's identification verdict on the master's copy against a real tavro-server
// with a master and two players: the tracker's request opens the test form in mode 2,
// each answer changes the item as it says and the item's owner, not the other player,
// is told by the master; a refused verdict tells no one.
#include "World.h"
#include "JogoServidor.h"

#include "AbreTeste.h"
#include "CanalMestre.h"
#include "Comando.h"
#include "EstadoRolagem.h"
#include "FrmModulo.h"
#include "FrmTeste.h"
#include "IdentificaItem.h"
#include "Sessao.h"
#include "Stores.h"
#include "VizinhosCombate.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace test;
using nlohmann::json;

namespace {

QString SIdentifica(const char *t) { return QString::fromUtf8(t); }

// Puts this process in the master's place. A test inserts an item, hands the form a verdict
// request as the tracker would, clicks one of the answer buttons and then checks three things: the
// item's row, the notices shown to the master and the queues of the players. The form's hooks are
// global and capture the fixture, so TearDown replaces them.
class IdentificaServidor : public WorldSuite<IdentificaServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::string a;
    TFrmTeste *form = nullptr;
    // Notices shown to the master, prefixed "ok " or "alerta " by the hook that raised them, so
    // one list proves both the kind and the text.
    QStringList avisos;

    void SetUp() override
    {
        auto &srv = world->server;
        a = world->s(world->cmp);
        srv.sql("DELETE FROM campanha.callback");
        // Items are emptied along with the queue, so each test works only on rows it inserts
        // itself.
        srv.sql("DELETE FROM campanha.itens");
        NovaSessaoNoServidor(pasta, *world);
        EstadoRolagem() = TEstadoRolagem{};
        Uteis::CreateStores();
        Uteis::RecriaModulo();
        Sessao().vToken = QString::fromStdString(world->tMestre);
        Sessao().vID_USU = QString::number(world->mestre);
        Sessao().vID_CMP = QString::fromStdString(a);
        Sessao().vMestre = true;

        form = new TFrmTeste;
        LigarFrmTeste();
        Recepcao::TVizinhosTeste &v = Recepcao::VizinhosTeste();
        v.mostrar = [this] { form->show(); };
        v.contexto = [] { return Recepcao::TContextoTeste{}; };
        v.ok = [this](const QString &t) { avisos << SIdentifica("ok ") + t; };
        v.alerta = [this](const QString &t) { avisos << SIdentifica("alerta ") + t; };
    }
    void TearDown() override
    {
        delete form;
        Recepcao::VizinhosTeste() = Recepcao::TVizinhosTeste{};
        // Not part of the test form's hooks reset above, so it has to be cleared separately once
        // the form is gone.
        VizinhosCombate().Veredito = nullptr;
        world->server.sql("DELETE FROM campanha.callback");
        DesfazModulo();
    }
    // Inserts an unidentified ring and returns its row id. ITEM is the name the player sees and
    // IDENTIFICAR the real one, which a successful verdict copies over.
    int64_t Item(int64_t per, const char *origem)
    {
        return world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, IDENTIFICAR, ORIGEM)"
                                    " VALUES (" + world->s(per) + ", " + a + ", 4, 'Anel dourado', 'Anel da Proteção +1', '" +
                                    origem + "')");
    }
    // Joins the visible name and the origin into one string, so a single comparison covers both
    // columns a verdict may change.
    std::string Linha(int64_t id)
    {
        return world->server.scalar("SELECT ITEM || '|' || ORIGEM FROM campanha.itens WHERE ID = " + world->s(id));
    }
    // The tracker's dispatcher took the request: it keeps it and asks for the verdict.
    void Pedido(const QString &texto, const QString &parcial, const QString &fracasso)
    {
        // The raw text has to be stored first: the request built below carries no item id, so this
        // text is the only place the id can be found.
        Sessao().vCallDano = texto;
        TPedidoVeredito p;
        p.nome = Recepcao::kTesteIdentificacao;
        p.descricao = SIdentifica("Aria deseja identificar o item Anel da Proteção +1, visto por ele como \"Anel dourado\".");
        p.sucesso = SIdentifica("Sucesso (Identificar o Item)");
        p.parcial = parcial;
        p.fracasso = fracasso;
        // The fixture never sets this hook itself; a failure here means the wiring of the form did
        // not install it.
        ASSERT_TRUE(VizinhosCombate().Veredito);
        VizinhosCombate().Veredito(p);
        ASSERT_TRUE(form->isVisible());
        // The show timer's handler is run by hand, so the test does not wait for it to fire.
        form->TShow->stop();
        form->TShowTimer();
    }
    // Reads a character's queue under the given token, which should belong to that character's
    // player.
    json Fila(const std::string &token, int64_t per)
    {
        return world->as(token)->call("CallBack", {"R", "PDJ", a, world->s(per), ""}).json();
    }
};

}

TEST_F(IdentificaServidor, EachAnswerChangesTheItemAndTellsItsOwner)
{
    // Answer 1 gives the item its real name and origin A, answer 2 keeps the seen name with origin
    // I, and answer 3 leaves the row as inserted, so there the message is what shows that the
    // verdict ran.
    const struct {
        int resposta;
        bool doJog1;
        const char *linha;
        const char *mensagem;
    } casos[] = {
        {1, true, "Anel da Proteção +1|A", "|MSG|Parabéns Seu item foi identificado, Feche e reabra sua ficha para usá-lo!|"},
        {2, false, "Anel dourado|I",
         "|MSG|Houve um pequeno progresso em seu Teste, o item não foi identificado, mas já pode ser equipado, Feche e "
         "reabra sua ficha para usá-lo!|"},
        {3, true, "Anel dourado|X",
         "|MSG|Infelizmente não houve progresso na sua tentativa de identificar seu item, converse com o mestre e tente "
         "novamente quando ele autorizar.|"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.resposta);
        avisos.clear();
        // The owner changes between cases, so a message always sent to the same player would fail
        // one of them.
        const int64_t dono = c.doJog1 ? world->per1 : world->per2;
        const int64_t outro = c.doJog1 ? world->per2 : world->per1;
        const int64_t item = Item(dono, "X");
        // The request's PER names the other player: the owner is the server's word, not the sender's.
        Pedido(Canal::TComando({SIdentifica("IDT")})
                   .AddTag(SIdentifica("NM"), SIdentifica("Aria"))
                   .AddTag(SIdentifica("PER"), outro)
                   .AddTag(SIdentifica("ID"), item)
                   .Texto(),
               SIdentifica("Insuficiente mas já pode usar"), SIdentifica("Fracasso e NÃO poderá usá-lo"));
        // All three answers are offered because both the partial and the failure texts are given;
        // the refused case below passes no failure text and loses the third button.
        for (QPushButton *b : form->BtnTst)
            EXPECT_FALSE(b->isHidden());
        // Answers count from 1 and the buttons from 0.
        QTest::mouseClick(form->BtnTst[c.resposta - 1], Qt::LeftButton);

        EXPECT_EQ(Linha(item), c.linha);
        EXPECT_EQ(avisos, QStringList{SIdentifica("ok O Jogador Será Informado.")});
        const json r = Fila(c.doJog1 ? world->tJog1 : world->tJog2, dono);
        QString recebido = QString::fromStdString(r["result"].get<std::string>());
        EXPECT_EQ(recebido.replace(SIdentifica("\\/"), SIdentifica("/")), SIdentifica(c.mensagem));
        // The message bears the master's user id and the master flag, although it was the item's
        // owner who was told.
        EXPECT_EQ(r["sender"], (json{{"id", world->s(world->mestre)}, {"mestre", true}}));
        EXPECT_EQ(Fila(c.doJog1 ? world->tJog2 : world->tJog1, outro)["result"], "");
        // The verdict starts the closing countdown. The form is then closed directly, so the next
        // case need not wait for it.
        EXPECT_TRUE(form->TFecha->isActive());
        form->FormClose();
        EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    }
}

TEST_F(IdentificaServidor, ARefusedVerdictTellsTheMasterAndNoOneElse)
{
    // An item the master's campaign does not hold, and a request without a whole-number id.
    const int64_t deFora = world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ITEM, IDENTIFICAR, ORIGEM)"
                                                " VALUES (" + world->s(world->perOther) + ", " +
                                                world->s(world->otherCmp) + ", 'Arco', 'Arco Longo +1', 'X')");
    // Both requests start with the id of that real row. The first is a plain number and is refused
    // for its campaign; the second has text after the digits and so is no whole number.
    for (const QString &pedido : {SIdentifica("|IDT|<NM>Cyr</NM><ID>") + QString::number(deFora) + SIdentifica("</ID>"),
                                  SIdentifica("|IDT|<NM>Aria</NM><ID>") + QString::number(deFora) + SIdentifica(" OR 1=1</ID>")}) {
        SCOPED_TRACE(pedido.toStdString());
        avisos.clear();
        Pedido(pedido, SIdentifica("Fracasso mas pode usar"), QString());
        EXPECT_TRUE(form->BtnTst[2]->isHidden());
        // The success answer is the one that would change the row: accepted, it would read "Arco
        // Longo +1|A" instead of the unchanged text expected below.
        QTest::mouseClick(form->BtnTst[0], Qt::LeftButton);
        ASSERT_EQ(avisos.size(), 1);
        EXPECT_TRUE(avisos[0].startsWith(SIdentifica("alerta "))) << avisos[0].toStdString();
        EXPECT_EQ(Linha(deFora), "Arco|X");
        form->FormClose();
    }
    // Counts the queue for all recipients, not just the two players. SetUp emptied it, so zero
    // means neither refused verdict sent a message to anyone.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "0");
}

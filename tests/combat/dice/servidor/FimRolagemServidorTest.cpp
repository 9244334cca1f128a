// The ending's sends against a real tavro-server: a drawn character alone hears of the
// draw, the master's visible roll reaches every player, a player's result reaches the
// master, and the group is closed to a player's send.
#include "World.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "Comando.h"
#include "Consulta.h"
#include "Dice.h"
#include "FimRolagem.h"
#include "FrmModulo.h"
#include "Sessao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using namespace Rolagem;

namespace {

// Each test lets the roll-ending code decide who is told what, passes that decision unchanged to
// the server and then fetches as each person concerned. The fetch helpers leave the session on the
// account they used, so a test has to switch back before it sends again.
class FimRolagemServidor : public CampanhaNoServidor<FimRolagemServidor> {
public:
    static inline const std::string kSettings;

protected:
    // The addressee, group and text are taken over untouched. A wrong choice made by the ending
    // code therefore reaches the server and shows in the queues.
    void envia(const TEnvioCanal &e) { Uteis::SendCallBack(e.tp, e.dest, e.idGrp, e.idDest, e.comando); }
    // What waits for a character, fetched by its player.
    QString busca(const std::string &token, int64_t usuario, const QString &per)
    {
        como(token, usuario);
        return Canal::RestauraBarras(Uteis::SendCallBack(QStringLiteral("R"), QStringLiteral("PDJ"), cmp, per, QString()));
    }
    QString buscaMestre()
    {
        como(world->tMestre, world->mestre);
        return Canal::RestauraBarras(
            Uteis::SendCallBack(QStringLiteral("R"), QStringLiteral("MST"), cmp, QStringLiteral("0"), QString()));
    }
};

TEST_F(FimRolagemServidor, OnlyTheDrawnCharacterHearsOfTheDraw)
{
    como(world->tMestre, world->mestre);
    // With the dice fixed at 2, the second row is drawn, which is Bran. The name in that row holds
    // separators and the words of other commands, and it must still arrive as plain text.
    Uteis::SetDiceSource([](int) { return 2; });
    const TSorteio s = Sorteia({TLinhaAlvo{Marca, QStringLiteral("Aria"), QStringLiteral("PDJ"), p1, QString(), QString()},
                                TLinhaAlvo{Marca, QStringLiteral("Bran|ALL|NEW|"), QStringLiteral("PDJ"), p2, QString(),
                                           QString()}},
                               Mostrar::Sorteado, false, cmp);
    // The dice source is global. It is restored before the first assertion, so a failure cannot
    // leave fixed dice to the tests that follow.
    Uteis::SetDiceSource({});
    ASSERT_TRUE(s.envio);
    envia(*s.envio);

    EXPECT_TRUE(busca(world->tJog1, world->jog1, p1).isEmpty());
    const Canal::TComando c = Canal::TComando::Ler(busca(world->tJog2, world->jog2, p2));
    // There are exactly two words. Had the bars in the name split the text, ALL and NEW would have
    // become words of the command.
    EXPECT_EQ(c.Palavras(), QStringList({QStringLiteral("MSG"),
                                         QStringLiteral("#O mestre Sorteou um Personagem#\rBran|ALL|NEW| foi Sorteado")}));
}

TEST_F(FimRolagemServidor, TheMastersVisibleRollReachesEveryPlayer)
{
    como(world->tMestre, world->mestre);
    TEntradaFim e;
    e.temTipo = true;
    e.tipo = QStringLiteral("Outras Rolagens");
    e.mestre = true;
    e.idCmp = cmp;
    e.visivel = true;
    e.resultado = QStringLiteral("Outras Rolagens\rTotal: 7");
    const TFimRolagem f = FimRolagem(e);
    // The ending produces a single send for the whole group. Both players then have to find it in
    // their own queues, so the spreading is done by the server.
    ASSERT_EQ(f.envios.size(), 1);
    envia(f.envios[0]);
    for (const auto &[token, usuario, per] :
         {std::tuple{world->tJog1, world->jog1, p1}, std::tuple{world->tJog2, world->jog2, p2}}) {
        const Canal::TComando c = Canal::TComando::Ler(busca(token, usuario, per));
        EXPECT_EQ(c.Palavras(), QStringList({QStringLiteral("ALL"), QStringLiteral("MSG"), e.resultado})) << per.toStdString();
    }
}

TEST_F(FimRolagemServidor, APlayersResultGoesToTheMasterAndTheGroupIsClosedToHim)
{
    como(world->tJog1, world->jog1);
    TEntradaFim e;
    e.temTipo = true;
    e.tipo = QString::fromUtf8("Teste de Força");
    e.jogaPersonagem = true;
    e.idCmp = cmp;
    e.rAcao = 3;
    e.perNome = QStringLiteral("Aria");
    e.visivel = true;
    e.resultado = QStringLiteral("Resultado: 13");
    const TFimRolagem f = FimRolagem(e);
    // The roll is visible here too, but a player's ending yields one send only, and that one is
    // found in the master's queue.
    ASSERT_EQ(f.envios.size(), 1);
    envia(f.envios[0]);
    const Canal::TComando c = Canal::TComando::Ler(buscaMestre());
    EXPECT_EQ(c.Palavras(), QStringList({QStringLiteral("MSG"), QStringLiteral("#Rolagem de Aria# \rResultado: 13")}));

    // Sent by hand all the same, the broadcast is refused and nobody receives it.
    como(world->tJog1, world->jog1);
    // Fetching for the master left the session on his account, which is allowed to broadcast.
    // Without the switch back just above, this call would not test a player's right at all.
    EXPECT_ANY_THROW(Uteis::SendCallBack(QStringLiteral("L"), QStringLiteral("GRP"), cmp, QString(),
                                         QStringLiteral("|ALL|MSG|x|")));
    EXPECT_TRUE(busca(world->tJog2, world->jog2, p2).isEmpty());
}

}

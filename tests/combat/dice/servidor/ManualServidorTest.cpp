// The typed-dice warning against a real tavro-server: the master receives it as one word,
// a name holding the separator included, and no player hears of it.
#include "World.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "Comando.h"
#include "Consulta.h"
#include "DadosManuais.h"
#include "FrmModulo.h"
#include "Sessao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

class ManualServidor : public CampanhaNoServidor<ManualServidor> {
public:
    static inline const std::string kSettings;

protected:
    // The fetch runs under whatever account is current, so como must have been called for the
    // owner of the queue first.
    QString busca(const QString &dest, const QString &id)
    {
        return Canal::RestauraBarras(Uteis::SendCallBack(QStringLiteral("R"), dest, cmp, id, QString()));
    }
};

TEST_F(ManualServidor, TheMasterHearsOfTypedDiceAndNoPlayerDoes)
{
    como(world->tJog1, world->jog1);
    // If the bars in this name acted as separators, the master's copy would read a second MSG
    // command with the text "x".
    const QString nome = QStringLiteral("Aria|MSG|x");
    Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), cmp, QStringLiteral("0"),
                        Rolagem::AvisoManualMestre(nome, QString::fromUtf8("Teste de Força")));
    como(world->tMestre, world->mestre);
    const Canal::TComando c = Canal::TComando::Ler(busca(QStringLiteral("MST"), QStringLiteral("0")));
    // The command has two words, and the complete name stands inside the second.
    EXPECT_EQ(c.Palavras(),
              QStringList({QStringLiteral("MSG"),
                           QString::fromUtf8("#Atenção# Aria|MSG|x digitou manualmente os valores para Teste de Força")}));
    como(world->tJog2, world->jog2);
    // The other player's queue is read under his own account, so the empty answer means that
    // nothing waits there and not that the fetch was refused.
    EXPECT_TRUE(busca(QStringLiteral("PDJ"), p2).isEmpty());
}

}

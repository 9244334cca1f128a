// Base values against a real tavro-server: the owner's run saves the status line once and
// reads the worn armour's row by the bound character id and slot value; another player's
// copy of the same character is refused the status line and sees none of its items.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "CalculoBase.h"
#include "Campanha.h"
#include "Consulta.h"
#include "DocumentStore.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "IFormNiveis.h"
#include "Personagem.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

class CalculoBaseServidor : public WorldSuite<CalculoBaseServidor> {
public:
    static inline const std::string kSettings;

protected:
    // A member rather than a local, because the folder is deleted with the object and the linked
    // client needs it until TearDown has run.
    QTemporaryDir pasta;

    void SetUp() override
    {
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        auto &srv = world->server;
        // The stored line starts out different from the one the engine will make, so the owner's
        // first run has something to save.
        srv.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 1' WHERE ID = " + w(world->per1));
        srv.sql("DELETE FROM campanha.itens");
        // The item's name holds an apostrophe, doubled here for SQL. abre() puts the same name,
        // with a single one, in the slot, so the lookup has to carry the quote intact.
        srv.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, CLASSIFICACAO, QUEBRAR, PV, CUSTOM) "
                   "VALUES (" + w(world->per1) + ", " + w(world->cmp) +
                   ", 122, 'Cota d''Aria', 'Armadura Média', '||30|', '0', '')");

        clienteservidor::Liga(pasta.path(), srv.port());
        Uteis::RecriaModulo();
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        Uteis::LimpaPer();
    }
    void TearDown() override { clienteservidor::Desliga(); }

    // The levels page as the engine reads it: the status line is made from its ECL.
    struct Niveis : TEdicoesNiveis {
        QString NEP() const override { return QStringLiteral("2"); }
    } niveis;
    TServicosCalculo Servicos()
    {
        TServicosCalculo s = CalculoBase::ServicosPadrao();
        // The returned services point at the fixture's own member and must not be used after the
        // test ends.
        s.niveis = &niveis;
        return s;
    }

    static std::string w(int64_t id) { return std::to_string(id); }
    static std::string Resumo()
    {
        return world->server.scalar("SELECT ifnull(RESUMO, '') FROM campanha.personagem WHERE ID = " + w(world->per1));
    }

    // Character per1 open as a Fighter 2 in the armour, by the given player.
    void abre(int64_t usuario, const std::string &token)
    {
        // The session decides who is asking; the character stays per1 whichever player is passed
        // in.
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = QString::number(world->per1);
        Sessao().vID_CMP = QString::number(world->cmp);
        TEstadoPersonagem &e = EstadoPersonagem();
        e.registroPersonagem = QStringLiteral("<Reg_0001><RESUMO>NEP: 1</RESUMO></Reg_0001>");
        e.nomeRaca = QStringLiteral("Humano");
        // Leaves one row at index 0, so that level 1 lands at index 1 and level 2 at index 2.
        e.niveis.resize(1);
        e.niveis.append({"6", "1", "1", "Guerreiro", "10"});
        e.niveis.append({"6", "2", "2", "Guerreiro", "6"});
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "TorsoSobre", QString::fromUtf8("Cota d'Aria"));
    }
};

}

TEST_F(CalculoBaseServidor, OwnerSavesTheStatusLineOnceAndReadsTheWornArmour)
{
    abre(world->jog1, world->tJog1);
    int gravacoes = 0;
    TServicosCalculo s = Servicos();
    // The real save is copied out before it is replaced; calling s.ServerSave inside the lambda
    // would make it call itself without end.
    const auto grava = s.ServerSave;
    s.ServerSave = [&](const QString &b, const QString &t, const QString &id, const QString &c, const QString &v) {
        ++gravacoes;
        return grava(b, t, id, c, v);
    };
    CalculoBase::Calcular(s);
    // The second run works on the state the first one left and must find the line already saved,
    // so the counter stays at 1.
    CalculoBase::Calcular(s);
    // The 2 after NEP comes from Niveis, then follow the race and the class with its two level
    // rows. The stored text was 'NEP: 1'.
    EXPECT_EQ(Resumo(), "NEP: 2 - Humano - Guerreiro 2");
    EXPECT_EQ(gravacoes, 1);
    EXPECT_FALSE(EstadoPersonagem().idArmadura.isEmpty());
    EXPECT_EQ(EstadoBeneficios().classeArmadura, QString::fromUtf8("Média"));
    EXPECT_EQ(EstadoPersonagem().destrezaMaxima, 2);
}

TEST_F(CalculoBaseServidor, AnotherPlayersCopyIsRefusedAndChangesNothing)
{
    abre(world->jog2, world->tJog2);
    const std::string antes = Resumo();
    bool recusado = false;
    try {
        CalculoBase::Calcular(Servicos());
    } catch (...) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);
    // Resumo() reads the storage directly and not as player two, so it shows the true line
    // whatever he may read.
    EXPECT_EQ(Resumo(), antes);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.itens"), "1");
}

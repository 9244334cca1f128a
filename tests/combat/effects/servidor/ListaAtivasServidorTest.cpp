// "Ativas" of a player's character over a real tavro-server: one read of his rows of the
// campaign through the gate, every active row listed once by its origin, each grant by its
// own row, and nothing of another owner or campaign.
#include "World.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "BancoMemoria.h"
#include "ClassesBeneficio.h"
#include "FrmModulo.h"
#include "ListaAcoes.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Trace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Keeps the intervals it is handed in call order and starts no timer, so the test can compare the
// whole sequence.
struct TRetornosFalsos : Acoes::IRetornosCanal {
    QList<int> intervalos;
    void Intervalo(int ms) override { intervalos << ms; }
};

class ListaAtivasServidor : public WorldSuite<ListaAtivasServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco;
    TServicoAcoes svc;
    TRetornosFalsos retornos;
    // Ids as text, ready to be joined into SQL: a and b are the two campaigns, p1 and p2 the two
    // characters.
    std::string a, b, p1, p2;

    void SetUp() override
    {
        a = world->s(world->cmp);
        b = world->s(world->otherCmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        // The golden test compares the complete list, so a row left in the table would show up as
        // an extra item.
        world->server.sql("DELETE FROM campanha.ativos");
        NovaSessaoNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        banco = std::make_unique<BancoMemoria>();
        // Actions 130 and 155 are in the catalogue and 50 is not. Since 155 exists here, its
        // absence from the list can't be put down to an unknown action.
        ASSERT_TRUE(banco->ExecDD("create table acoes (ID INTEGER PRIMARY KEY, ACAO TEXT, RAIZ INTEGER, "
                                  "ID_ACAO_RAIZ INTEGER, TEMPO TEXT, OPORTUNIDADE TEXT, DESCRICAO TEXT, ID_FON "
                                  "INTEGER);"
                                  "insert into acoes values (130,'Atordoado',0,7,'Nenhuma','0','',1),"
                                  "(155,'Caído',0,7,'Nenhuma','0','',1);"));
        // This collection is reached through a static call and outlives the fixture, so it is
        // emptied both before and after a test.
        Uteis::ActivatableBenefits().clear();
    }
    void TearDown() override
    {
        Uteis::ActivatableBenefits().clear();
        banco.reset();
        DesfazModulo();
    }

    // Inserts one row straight into the server's table. The texts are joined into the SQL
    // unescaped, so they must hold no single quote. ID_PER is p1 whatever owner tipo names.
    void ativo(const std::string &tipo, const std::string &cmp, int id, const std::string &acao, const std::string &org,
               int rodada, int rods)
    {
        world->server.insert("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ID_AÇA, ACAO, BENEFICIOS, RODADA, "
                             "RODS, ORG) VALUES (" + p1 + ", " + cmp + ", '" + tipo + "', " + std::to_string(id) +
                             ", '" + acao + "', '', " + std::to_string(rodada) + ", " + std::to_string(rods) + ", '" +
                             org + "')");
    }
};

TEST_F(ListaAtivasServidor, GoldenActiveListOfACharacterWithOneRowOfEachKind)
{
    const std::string dono = "PDJ_" + p1;
    ativo(dono, a, 130, "Atordoado", "AÇA_130", 1, 4);
    ativo(dono, a, 50, "Bênção do Mestre", "AÇA_50", 1, 11);
    ativo(dono, a, 430, "Lâmina Afiada", "HAB_2", 1, 3);   // an ability at list position 0
    ativo(dono, a, 860, "Prata Alquímica", "MAT_1", 1, 2); // a material at list position 0
    ativo(dono, a, 1002, "Fúria", "TAL_5", 1, 6);
    ativo(dono, a, 5003, "Escudo da Fé", "MAG_3", 1, 7);
    ativo(dono, a, 8001, "Anel de Proteção", "ITM_4", 1, 8);
    ativo(dono, a, 12000, "Corajoso", "CAR_2", 1, 9);
    ativo(dono, a, 12001, "Covarde", "DEF_3", 1, 5);
    // Same action and origin as the earlier grant but inserted last; the list must still keep it
    // as a separate item and place it next to its twin.
    ativo(dono, a, 50, "Maldição do Mestre", "AÇA_50", 2, 4);
    ativo(dono, b, 155, "Caído", "AÇA_155", 1, 2);            // another campaign
    // ID_PER is still p1 here, so TIPO alone marks this row as another owner's.
    ativo("PDJ_" + p2, a, 155, "Caído", "AÇA_155", 1, 2);     // another character

    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    Sessao().vID_PER = QString::fromStdString(p1);
    Sessao().vID_CMP = QString::fromStdString(a);
    Sessao().vPDJ = true;
    Sessao().vTema = 1;
    Sessao().OrgPDJ = "Ficha";
    Sessao().CallingFormName = "FrmFichas";

    const Acoes::TModeloLista m = Acoes::Listar("0", "", svc, retornos);
    ASSERT_TRUE(m.erro.isEmpty()) << m.erro.toStdString();
    QStringList linhas;
    // Each arg call fills the lowest markers still open, so the order of the calls is the order of
    // the fields: tag, tagString, name, second line, style, then height@top.
    for (const Acoes::TItemLista &i : m.itens)
        linhas << QStringLiteral("%1|%2|%3|%4|%5|%6@%7")
                      .arg(i.tag)
                      .arg(i.tagString, i.nome, i.linha2, i.estilo)
                      .arg(i.altura)
                      .arg(i.topo);
    // The rounds left are RODS minus RODADA: 4 - 1 = 3 for the first row and 4 - 2 = 2 for the
    // second grant. The order goes by kind of origin, not by insertion, and each top is 61 below
    // the one before.
    EXPECT_EQ(linhas, (QStringList{
                          "2|130|Atordoado|Restam: 3 Rodadas|StyleAtivoM|37@0",
                          "1|50|Bênção do Mestre|Restam: 10 Rodadas|StyleAtivoM|37@61",
                          "1|50|Maldição do Mestre|Restam: 2 Rodadas|StyleAtivoM|37@122",
                          "2|430|Lâmina Afiada|Restam: 2 Rodadas|StyleAtivoM|37@183",
                          "2|860|Prata Alquímica|Restam: 1 Rodadas|StyleAtivoM|37@244",
                          "2|1002|Fúria|Restam: 5 Rodadas|StyleAtivoM|37@305",
                          "2|5003|Escudo da Fé|Restam: 6 Rodadas|StyleAtivoM|37@366",
                          "2|8001|Anel de Proteção|Restam: 7 Rodadas|StyleAtivoM|37@427",
                          "2|12000|Corajoso|Restam: 8 Rodadas|StyleAtivoM|37@488",
                          "2|12001|Covarde|Restam: 4 Rodadas|StyleAtivoM|37@549",
                      }));
    // Ten items at a step of 61 give 610, which is also the last top plus one step: 549 + 61.
    EXPECT_EQ(m.altura, 610);
    // The second grant carries its own row, so the detail acts on that one.
    EXPECT_EQ(m.itens[2].acaoLinha, QString::fromUtf8("Maldição do Mestre"));
    // Both grants share tag, action number and origin, so the row id is what tells them apart.
    EXPECT_NE(m.itens[2].idLinha, m.itens[1].idLinha);
    EXPECT_GT(m.itens[2].idLinha, 0);
    // The order matters: one listing asks for 6000 first and for 500 afterwards.
    EXPECT_EQ(retornos.intervalos, (QList<int>{6000, 500}));
    EXPECT_FALSE(svc.RodsCarregado());
}

}

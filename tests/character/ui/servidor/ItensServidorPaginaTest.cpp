// The equipment page against a real tavro-server and the built rules database: a player's
// seeded ledger fills the body slots, a sold item's saved key is emptied by the load, the
// armour's DESLOCA comes from the character's own row, and the transfer grid lists the
// campaign's characters.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmItens.h"
#include "MontaItens.h"
#include "Sessao.h"
#include "Stores.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// The facade, with the sheet saves counted instead of sent.
struct FonteLivro : IFonteItens {
    // Bound by reference to the source the page normally uses, so ledger reads and column writes
    // still reach the server; only the sheet save, the class initial and the die are replaced
    // below.
    IFonteItens &real = MontaItens::FontePadrao();
    int gravacoes = 0;
    QString Linhas(const QString &c, const QString &w, const QString &l) override { return real.Linhas(c, w, l); }
    QString NomePersonagem(const QString &id) override { return real.NomePersonagem(id); }
    QString InicialClasse(const QString &) override { return {}; }
    QJsonValue CriarRecursosIniciais(const QString &p, const QString &j) override { return real.CriarRecursosIniciais(p, j); }
    void GravaColuna(const QString &id, const QString &c, const QString &v) override { real.GravaColuna(id, c, v); }
    bool GravaFicha() override
    {
        // Reports success as well as counting, so the caller carries on as after a stored sheet.
        ++gravacoes;
        return true;
    }
    int RollDie(int) override { return 1; }
};

// Same arrangement for the body slots: Desloca asks the real source, which the speed checks depend
// on, while saves are counted apart from those of the ledger source.
struct FonteEspacos : IFonteEspacos {
    IFonteEspacos &real = TEspacosCorpo::FontePadrao();
    int gravacoes = 0;
    QString Desloca(const QString &nome) override { return real.Desloca(nome); }
    bool GravaFicha() override
    {
        ++gravacoes;
        return true;
    }
};

QStringList itens(const QComboBox *c)
{
    // Keeps the box's own order and its blank first entry, so comparing two results checks order
    // as well as content.
    QStringList r;
    for (int i = 0; i < c->count(); ++i)
        r << c->itemText(i);
    return r;
}

class ItensPaginaServidor : public WorldSuite<ItensPaginaServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco, pasta;
    FonteLivro livro;
    FonteEspacos espacos;
    // Built in the test body, not in SetUp, because ledger rows and saved slot keys must exist
    // before the page loads. Stays null when the test is skipped, which delete accepts.
    TFrmItens *f = nullptr;

    void SetUp() override
    {
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        // Leaves the ledger holding nothing but the rows the test inserts, so the lists can be
        // compared whole.
        world->server.sql("DELETE FROM campanha.itens");
        clienteservidor::Liga(banco.path(), world->server.port());
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vID_CMP = QString::number(world->cmp);
        s.vID_PER = QString::number(world->per1);
        s.vPasta = pasta.path() + '/';
        EstadoPersonagem().PerNome = "Aria";
        TLigacoesItens &l = TFrmItens::Ligacoes();
        // Start from the defaults and then replace three members. The two pointers refer to
        // fixture members, so TearDown has to put the defaults back before the fixture is
        // destroyed.
        l = TFrmItens::LigacoesPadrao();
        l.fonteItens = &livro;
        l.fonteEspacos = &espacos;
        l.GravaFicha = [] { return true; };
    }
    void TearDown() override
    {
        delete f;
        TFrmItens::Ligacoes() = TFrmItens::LigacoesPadrao();
        // The sheet store and both state objects outlive the fixture; without the reset the next
        // test would start with this one's slots and speed.
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        if (world)
            clienteservidor::Desliga();
    }

    // Inserts one ledger row with quantity 1; `atual` is the amount left and `origem` the row's
    // origin code. The name goes into the SQL unescaped, so it must not contain an apostrophe.
    void linha(int64_t per, int idItem, const std::string &nome, int atual, const std::string &origem)
    {
        world->server.sql("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, VALOR, ORIGEM, SOMA,"
                          " CARGA, FLUTUA) VALUES (" + std::to_string(per) + ", " + std::to_string(world->cmp) + ", " +
                          std::to_string(idItem) + ", '" + nome + "', 1, " + std::to_string(atual) + ", 1, '" +
                          origem + "', 'S', 'S', 'N')");
    }
};

}

TEST_F(ItensPaginaServidor, TheSeededLedgerFillsTheSlots)
{
    using namespace EspacosCorpo;
    linha(world->per1, 1453, "Capa do Saltimbanco", 1, "C");
    linha(world->per1, 117, "Corselete de Couro", 1, "C");
    linha(world->per1, 120, "Gibão de Peles", 1, "C");
    linha(world->per1, 423, "Anel da Amizade Animal", 1, "C");
    linha(world->per1, 424, "Anel de Piscar", 1, "A");
    // Origin X is what sets this row apart: its amount is 1, yet the head list below is expected
    // to hold just the blank entry.
    linha(world->per1, 1461, "Diadema da Rajada Menor", 1, "X");
    linha(world->per1, 1464, "Manto Aracnídeo", 0, "V");
    // Another character's armour of the same name must not decide this one's speed.
    linha(world->per2, 120, "Corselete de Couro", 1, "C");
    // Ombros names the item whose amount is 0, so the load must empty it. The rings are saved in
    // the reverse of their list order, so filling the fingers by position would fail the checks.
    for (const auto &[k, v] : QList<QPair<QString, QString>>{
             {"Ombros", "Manto Aracnídeo"}, {"Dedo1", "Anel de Piscar"}, {"Dedo2", "Anel da Amizade Animal"}})
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", k, v);

    f = new TFrmItens;
    f->resize(1024, 700);
    f->show();
    // The load runs in steps driven by hand, without waiting on the event loop; the limit of 50
    // keeps a stuck load from hanging the test.
    for (int i = 0; f->Monta().EmAndamento() && i < 50; ++i)
        f->Monta().Tick();
    ASSERT_FALSE(f->Monta().Falhou());
    f->TResizeTimer();

    EXPECT_EQ(itens(f->CmbEsp[Ombros]), (QStringList{"", "Capa do Saltimbanco"}));
    EXPECT_EQ(itens(f->CmbEsp[TorsoSobre]), (QStringList{"", "Corselete de Couro", "Gibão de Peles"}));
    EXPECT_EQ(itens(f->CmbEsp[Dedo1]), (QStringList{"", "Anel da Amizade Animal", "Anel de Piscar"}));
    EXPECT_EQ(itens(f->CmbEsp[Dedo2]), itens(f->CmbEsp[Dedo1]));
    EXPECT_EQ(itens(f->CmbEsp[Cabeca]), QStringList{""});
    EXPECT_EQ(f->CmbEsp[Dedo1]->currentText(), "Anel de Piscar");
    EXPECT_EQ(f->CmbEsp[Dedo2]->currentText(), "Anel da Amizade Animal");
    // The saved cloak has amount 0 and is missing from the list, so its key must be cleared in the
    // sheet, not just left unselected on screen.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Espaco", "Ombros"), "");
    EXPECT_EQ(espacos.gravacoes, 0) << "the load's own selections write nothing";
    EXPECT_FALSE(PersonagemRegras().deslocamentoReduzido);

    // Index 1 is the Corselete. This character's row is item 117, but the other character's row of
    // the same name carries 120, the Gibão's id, which does reduce speed. A lookup by name alone
    // could pick that one and turn the flag on.
    f->CmbEsp[TorsoSobre]->setCurrentIndex(1);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Espaco", "TorsoSobre"), "Corselete de Couro");
    EXPECT_FALSE(PersonagemRegras().deslocamentoReduzido);
    f->CmbEsp[TorsoSobre]->setCurrentIndex(2);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Espaco", "TorsoSobre"), "Gibão de Peles");
    EXPECT_TRUE(PersonagemRegras().deslocamentoReduzido);
    // One save for each of the two selections made above.
    EXPECT_EQ(espacos.gravacoes, 2);

    // The campaign's other characters: Aria is not offered to herself.
    ASSERT_EQ(f->GridAliados->rowCount(), 1);
    EXPECT_EQ(f->GridAliados->item(0, 1)->text(), "Bran");
}

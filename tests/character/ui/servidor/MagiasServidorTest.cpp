// The spells page's lists against a real tavro-server: hiding the page stores the four
// keys in the character's sheet and the player's change in the campaign log; a save the
// server refuses is shown and the next hide saves; a player cannot save another
// player's sheet from this page.
#include "World.h"

#include "ClienteServidor.h"
#include "Comando.h"
#include "Consulta.h"
#include "CopiaBancoRegras.h"

#include "EstadoPersonagem.h"
#include "FrmMagias.h"
#include "IniDocument.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

class MagiasServidor : public WorldSuite<MagiasServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco, pasta;

    void SetUp() override
    {
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        Server &srv = world->server;
        for (int64_t per : {world->per1, world->per2})
            srv.sql("UPDATE campanha.personagem SET FICHA = '[Magias]\r\nConhecidas=300,12\r\n' WHERE ID = " +
                    world->s(per));
        srv.sql("UPDATE campanha.campanha SET LOG = '' WHERE ID = " + world->s(world->cmp));
        clienteservidor::Liga(banco.path(), srv.port());
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vUsuario = "Jogador Um";
        s.vID_CMP = QString::number(world->cmp);
        s.vPasta = pasta.path() + '/';
        s.vPlataforma = "Linux";
        s.CallingFormName = "FrmFichas";
        EstadoPersonagem().PerNome = "Aria";
        Mensagem = new TMensagem;
        TFrmMagias::Ligacoes() = TFrmMagias::LigacoesPadrao();
    }
    void TearDown() override
    {
        delete FrmMagias;
        delete Mensagem;
        Mensagem = nullptr;
        EstadoPersonagem() = TEstadoPersonagem{};
        if (world)
            clienteservidor::Desliga();
    }

    // The page over the sheet of `per`, as loaded from the server.
    TFrmMagias *abre(int64_t per)
    {
        Sessao().vID_PER = QString::number(per);
        Uteis::LerPer(Sessao().vID_PER);
        if (!FrmMagias)
            FrmMagias = new TFrmMagias;
        FrmMagias->Reconstroi();
        FrmMagias->show();
        FrmMagias->TShowTimer();
        return FrmMagias;
    }
    std::string conhecidas(int64_t per)
    {
        IniDocument d;
        d.setText(QString::fromStdString(
            world->server.scalar("SELECT ifnull(FICHA, '') FROM campanha.personagem WHERE ID = " + world->s(per))));
        return d.value("Magias", "Conhecidas").toStdString();
    }
    std::string log() { return world->server.scalar("SELECT ifnull(LOG, '') FROM campanha.campanha WHERE ID = " + world->s(world->cmp)); }
};

}

TEST_F(MagiasServidor, HidingStoresTheKeysAndTheChangeLog)
{
    TFrmMagias *f = abre(world->per1);
    EXPECT_EQ(f->Listas().conhecidas, (QList<qint64>{12, 300}));
    Magias::InsereId(f->Listas().conhecidas, 45);
    f->Listas().preparadas.append({45, 2, 8, 5});
    f->hide();
    EXPECT_FALSE(Mensagem->vExibindo) << Mensagem->LbPergunta->text().toStdString();
    EXPECT_EQ(conhecidas(world->per1), "12,45,300");
    IniDocument d;
    d.setText(QString::fromStdString(
        world->server.scalar("SELECT FICHA FROM campanha.personagem WHERE ID = " + world->s(world->per1))));
    EXPECT_EQ(d.value("Magias", "Preparadas"), "45[2][8][5]");
    const std::string l = log();
    EXPECT_NE(l.find("Alteração nas magias conhecidas: "), std::string::npos) << l;
    EXPECT_NE(l.find("Alteração nas magias Preparadas: 2 "), std::string::npos) << l;
    // The entry names the writer as the server knows him.
    EXPECT_NE(l.find("Jogador Um - Aria: "), std::string::npos) << l;

    // Hiding again stores the same keys and logs nothing more.
    abre(world->per1);
    FrmMagias->hide();
    EXPECT_EQ(log(), l);
}

TEST_F(MagiasServidor, ARefusedSaveIsShownAndTheNextHideSaves)
{
    TFrmMagias *f = abre(world->per1);
    Magias::InsereId(f->Listas().conhecidas, 45);
    // The session has ended on the server: the save is refused.
    Sessao().vToken = "sessao-encerrada";
    f->hide();
    EXPECT_TRUE(Mensagem->vExibindo);
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains("As listas de magias não foram gravadas na ficha."))
        << Mensagem->LbPergunta->text().toStdString();
    EXPECT_EQ(conhecidas(world->per1), "300,12");
    EXPECT_EQ(f->Listas().conhecidas, (QList<qint64>{12, 45, 300}));
    Mensagem->hide();
    Mensagem->vExibindo = false;

    Sessao().vToken = QString::fromStdString(world->tJog1);
    f->show();
    f->TShowTimer();
    f->hide();
    EXPECT_EQ(conhecidas(world->per1), "12,45,300");
    EXPECT_NE(log().find("Alteração nas magias conhecidas: "), std::string::npos);
}

TEST_F(MagiasServidor, APlayerCannotSaveAnotherPlayersSheet)
{
    TFrmMagias *f = abre(world->per2);
    Magias::InsereId(f->Listas().conhecidas, 45);
    f->hide();
    EXPECT_TRUE(Mensagem->vExibindo);
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains("As listas de magias não foram gravadas na ficha."))
        << Mensagem->LbPergunta->text().toStdString();
    EXPECT_EQ(conhecidas(world->per2), "300,12");
    EXPECT_EQ(log(), "");
}

// Casting's writes against the real server: the caster's own item rows are read and spent;
// another player's row and a row of another campaign's character are refused and keep
// their amount; the master's notice arrives with "|" and "<" in the name intact.
TEST_F(MagiasServidor, CastingSpendsOnlyTheCastersOwnRowsAndTellsTheMaster)
{
    Server &srv = world->server;
    const auto item = [&](int64_t per, int64_t cmp) {
        return srv.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, ATUAL) VALUES (" + world->s(per) + ", " +
                          world->s(cmp) + ", 9, 'Pó de diamante', 3)");
    };
    const int64_t meu = item(world->per1, world->cmp);
    const int64_t alheio = item(world->per2, world->cmp);
    const int64_t fora = item(world->perOther, world->otherCmp);
    const auto atual = [&](int64_t id) {
        return std::stoi(srv.scalar("SELECT ATUAL FROM campanha.itens WHERE ID = " + world->s(id)));
    };
    Sessao().vID_PER = QString::number(world->per1);
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    const QList<Magias::TLinhaInventario> inv = l.Inventario();
    ASSERT_EQ(inv.size(), 1);
    EXPECT_EQ(inv[0].id, meu);
    EXPECT_EQ(inv[0].item, 9);
    EXPECT_EQ(inv[0].atual, 3);
    EXPECT_TRUE(l.GravaItem(meu, "ATUAL", 2));
    EXPECT_EQ(atual(meu), 2);
    EXPECT_FALSE(l.GravaItem(alheio, "ATUAL", 0));
    EXPECT_EQ(atual(alheio), 3);
    EXPECT_FALSE(l.GravaItem(fora, "ATUAL", 0));
    EXPECT_EQ(atual(fora), 3);

    // A cast whose component write is refused stops with the error and counts nothing.
    Magias::TPedidoConjuracao p;
    p.idMagia = 45;
    p.nome = "Bola de Fogo";
    p.circulo = 3;
    p.circuloMax = 5;
    p.diarias = {4, 4, 3, 3, 2, 1, 0, 0, 0, 0};
    p.naoPrepara = true;
    p.arcano = true;
    p.material = "9[1]";
    p.inventario = {{alheio, 9, 3}};
    struct TPortasServidor : Magias::IPortasConjuracao {
        QStringList erros;
        int entregas = 0;
        void Alerta(const QString &) override {}
        void Erro(const QString &t) override { erros << t; }
        void Pergunta(int, const QString &) override {}
        void Log(const QString &) override {}
        bool AvisaMestre(const QString &t) override { return TFrmMagias::Ligacoes().AvisaMestre(t); }
        bool GravaItem(qint64 id, const QString &c, double v) override { return TFrmMagias::Ligacoes().GravaItem(id, c, v); }
        std::optional<Magias::TCargasItem> LeCargas(qint64) override { return std::nullopt; }
        bool GravaPontos(int) override { return true; }
        bool GravaUsos(const QString &, int) override { return true; }
        bool GravaContadores(qint64, const QString &) override { return true; }
        bool GravaPreparadas(const QList<Magias::TPreparada> &) override { return true; }
        void AbreTeste(const QString &, int, std::optional<int>) override {}
        void Entrega(const QStringList &, bool) override { ++entregas; }
        void Desmarcar() override {}
    } portas;
    Magias::TEstadoConjuracao e;
    const auto r = Magias::Conjura(p, e, 0, portas);
    EXPECT_EQ(r.saida, Magias::TSaidaConjuracao::Recusada);
    EXPECT_EQ(portas.erros.size(), 1);
    EXPECT_EQ(portas.entregas, 0);
    EXPECT_EQ(atual(alheio), 3);

    const QString aviso = "#Atenção# Magia A|B <C> Conjurada por Aria além do limite diário";
    EXPECT_TRUE(l.AvisaMestre(aviso));
    Sessao().vToken = QString::fromStdString(world->tMestre);
    Sessao().vID_USU = QString::number(world->mestre);
    const QString recebido = Canal::RestauraBarras(
        Uteis::SendCallBack(QStringLiteral("R"), QStringLiteral("MST"), Sessao().vID_CMP, QStringLiteral("0"), QString()));
    const Canal::TComando c = Canal::TComando::Ler(recebido);
    ASSERT_GE(c.Palavras().size(), 2) << recebido.toStdString();
    EXPECT_EQ(c.Palavras().at(0), "MSG");
    EXPECT_EQ(c.Palavras().at(1), aviso) << recebido.toStdString();
}

// The personal note and the spellbook's writing cost against the real server: one row per
// user, character and spell, written, changed and kept; a second copy's insert lands on
// the first copy's row; names with commas stay whole; another player's rows and
// characters are refused and nothing changes.
TEST_F(MagiasServidor, TheNoteIsOneRowPerUserCharacterAndSpell)
{
    Server &srv = world->server;
    srv.sql("DELETE FROM comum.magia");
    Sessao().vID_PER = QString::number(world->per1);
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    Magias::TNotaMagia n{45, world->per1, world->jog1, world->cmp, "Bola de Fogo, Maior", "ignis"};
    ASSERT_TRUE(l.GravaNota(n));
    n.nota = "ignis maior, 'dito' alto";
    ASSERT_TRUE(l.GravaNota(n));
    const std::string onde = " FROM comum.magia WHERE ID_MAG = 45 AND ID_PER = " + world->s(world->per1);
    EXPECT_EQ(srv.scalar("SELECT COUNT(*)" + onde), "1");
    EXPECT_EQ(srv.scalar("SELECT MAGIA || '|' || NOTA || '|' || ID_USU || '|' || ID_CMP" + onde),
              "Bola de Fogo, Maior|ignis maior, 'dito' alto|" + world->s(world->jog1) + "|" + world->s(world->cmp));
    EXPECT_EQ(l.NotaMagia(Magias::CondicaoNota(n)), "ignis maior, 'dito' alto");

    // A second copy that read no row before the first one saved: its insert is refused by
    // the unique key, and it updates that row instead.
    n.nota = "da segunda cópia";
    int leituras = 0;
    const auto leId = [&](const QString &c) {
        return leituras++ == 0 ? QString()
                               : Uteis::GetTag(Uteis::SelectRows("comum", "magia", "ID", c, "1"), QStringLiteral("ID"));
    };
    EXPECT_TRUE(Magias::GravaNota(n, leId, [](const QString &id, const QString &c, const QStringList &v) {
        return Uteis::ServerSave("comum", "magia", id, c, v);
    }));
    EXPECT_EQ(srv.scalar("SELECT COUNT(*)" + onde), "1");
    EXPECT_EQ(srv.scalar("SELECT NOTA" + onde), "da segunda cópia");

    // Another player can neither reach that row nor write a note for a character of
    // someone else: both refused, nothing changed.
    const std::string antes = srv.scalar("SELECT COUNT(*) || ':' || MAX(NOTA) FROM comum.magia");
    Sessao().vToken = QString::fromStdString(world->tJog2);
    Sessao().vID_USU = QString::number(world->jog2);
    EXPECT_FALSE(l.GravaNota({45, world->per1, world->jog2, world->cmp, "Bola de Fogo", "tomada"}));
    const QString idDela = QString::fromStdString(srv.scalar("SELECT ID" + onde));
    EXPECT_THROW(Uteis::ServerSave("comum", "magia", idDela, "NOTA", QStringList{"tomada"}), std::exception);
    EXPECT_EQ(srv.scalar("SELECT COUNT(*) || ':' || MAX(NOTA) FROM comum.magia"), antes);
    // His own note on his own character is his row.
    EXPECT_TRUE(l.GravaNota({45, world->per2, world->jog2, world->cmp, "Bola de Fogo", "minha"}));
    EXPECT_EQ(srv.scalar("SELECT COUNT(*) FROM comum.magia"), "2");
}

TEST_F(MagiasServidor, TheWritingCostRowGoesOnlyToACharacterTheUserMayWrite)
{
    Server &srv = world->server;
    srv.sql("DELETE FROM campanha.itens");
    const auto pedido = [&](int64_t per) {
        return Magias::TagGrimorio({per, world->cmp, 45, 3, "Bola de Fogo, Maior"});
    };
    TFrmMagias::LancaCustoGrimorio(pedido(world->per1), 3);
    const std::string onde = " FROM campanha.itens WHERE ID_PER = " + world->s(world->per1);
    EXPECT_EQ(srv.scalar("SELECT COUNT(*)" + onde), "1");
    EXPECT_EQ(srv.scalar("SELECT ITEM || '|' || ORIGEM || '|' || SOMA || '|' || CLASSIFICACAO || '|' || CARGA" + onde),
              "Custo de Escrever Bola de Fogo, Maior|C|S|Componente|N");
    const std::pair<const char *, double> numeros[] = {{"ID_ITEM", 3472}, {"QTDE", 3}, {"ATUAL", 0}, {"CONSUMO", 1},
                                                       {"PERCENTUAL", 100}, {"VALOR", 300}, {"ID_CMP", double(world->cmp)}};
    for (const auto &[coluna, valor] : numeros)
        EXPECT_EQ(std::stod(srv.scalar(std::string("SELECT ") + coluna + onde)), valor) << coluna;
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains("lançado nos itens: 300 PO."));
    Mensagem->hide();
    Mensagem->vExibindo = false;

    // Player one asks for the row of player two's character: refused, said, nothing written.
    TFrmMagias::LancaCustoGrimorio(pedido(world->per2), 3);
    EXPECT_EQ(srv.scalar("SELECT COUNT(*) FROM campanha.itens"), "1");
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains("não foi lançado nos itens."))
        << Mensagem->LbPergunta->text().toStdString();
}

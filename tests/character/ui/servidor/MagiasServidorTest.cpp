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
        bool GravaItem(qint64 id, const QString &c, int v) override { return TFrmMagias::Ligacoes().GravaItem(id, c, v); }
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

// The shapes page against a real tavro-server: a shape taken and ended writes the sheet's
// shape keys onto the stored sheet (what another copy wrote meanwhile stays), and a player
// cannot write them into another player's sheet.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "ConsultaFormas.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmModulo.h"
#include "FrmFormas.h"
#include "GuiaPersonagem.h"
#include "ImagensCampanha.h"
#include "PaginaLeitura.h"
#include "Tags.h"
#include "IniDocument.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class FormasServidor : public test::WorldSuite<FormasServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco, pasta;
    QStringList pvFicha, oks;

    void SetUp() override
    {
        if (CopiaBancoRegras(banco).isEmpty())
            GTEST_SKIP() << "rules database not built";
        test::Server &srv = world->server;
        for (int64_t per : {world->per1, world->per2})
            srv.sql("UPDATE campanha.personagem SET FICHA = '[Magias]\r\nConhecidas=300\r\n' WHERE ID = " + world->s(per));
        clienteservidor::Liga(banco.path(), srv.port());
        // The data module answers the rules engines once it exists, as in the program.
        Uteis::Modulo();
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vUsuario = "Jogador Um";
        s.vID_CMP = QString::number(world->cmp);
        s.vPasta = pasta.path() + '/';
        s.vPlataforma = "Linux";
        Mensagem = new TMensagem;
        TLigacoesFormas &l = TFrmFormas::Ligacoes();
        l = TFrmFormas::LigacoesPadrao();
        // The sheet form and the levels page are not open here.
        l.SetaPVFicha = [this](int, const QString &, const QString &a) { pvFicha << a; };
        l.BaixaTalDia = [](const QString &) {};
        l.Navega = [](int, QWidget *) {};
        l.OK = [this](const QString &t) { oks << t; };
        l.Fontes = [] { return QString(); };
        TEstadoPersonagem &e = EstadoPersonagem();
        e.PerNome = "Aria";
        const std::optional<Formas::THabilidade> h = Formas::Habilidade("Forma Selvagem");
        ASSERT_TRUE(h && !h->idTal.isEmpty());
        e.PerAllTal = h->idTal;
        PersonagemRegras().nivel = 8;
        PersonagemRegras().niveisClasse = {{"4", "8"}};
        EstadoBeneficios().pv = TPontosVida{40, 30, 0, 0, 0, 0, 10};
    }
    void TearDown() override
    {
        delete FrmFormas;
        delete Mensagem;
        Mensagem = nullptr;
        TFrmFormas::Ligacoes() = TFrmFormas::LigacoesPadrao();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        EstadoBeneficios().pv = TPontosVida{};
        if (world)
            clienteservidor::Desliga();
    }

    TFrmFormas *abre(int64_t per)
    {
        Sessao().vID_PER = QString::number(per);
        Uteis::LerPer(Sessao().vID_PER);
        if (!FrmFormas)
            FrmFormas = new TFrmFormas;
        FrmFormas->show();
        FrmFormas->TShowTimer();
        FrmFormas->CmbLstFRM->setCurrentIndex(FrmFormas->CmbLstFRM->findText("Forma Selvagem"));
        FrmFormas->CmbFRM->setCurrentIndex(FrmFormas->CmbFRM->findText("Lobo"));
        return FrmFormas;
    }
    IniDocument ficha(int64_t per)
    {
        IniDocument d;
        d.setText(QString::fromStdString(
            world->server.scalar("SELECT ifnull(FICHA, '') FROM campanha.personagem WHERE ID = " + world->s(per))));
        return d;
    }
};

}

TEST_F(FormasServidor, TakingAndEndingWritesTheShapeKeysOntoTheStoredSheet)
{
    TFrmFormas *f = abre(world->per1);
    ASSERT_EQ(f->CmbFRM->currentText(), "Lobo");
    f->BtnFormaClick();
    EXPECT_FALSE(Mensagem->vExibindo) << Mensagem->LbPergunta->text().toStdString();
    IniDocument d = ficha(world->per1);
    EXPECT_EQ(d.value("Forma", "Ativa"), "True");
    EXPECT_EQ(d.value("Forma", "Lista"), "Forma Selvagem");
    EXPECT_EQ(d.value("Forma", "Forma"), "Lobo");
    EXPECT_EQ(d.value("Forma_Selvagem", "PV"), f->EdtPV->text());
    EXPECT_EQ(oks, QStringList{"Ao usar Forma Selvagem Aria Recuperou 8 PVs"});
    EXPECT_EQ(d.value("Magias", "Conhecidas"), "300");

    // Another copy writes the sheet while the shape is worn: its key stays.
    world->server.sql("UPDATE campanha.personagem SET FICHA = FICHA || '[Notas]\r\nOutra=1\r\n' WHERE ID = " +
                      world->s(world->per1));
    f->BtnFormaClick();
    EXPECT_FALSE(Mensagem->vExibindo) << Mensagem->LbPergunta->text().toStdString();
    d = ficha(world->per1);
    EXPECT_EQ(d.value("Forma", "Ativa"), "False");
    EXPECT_EQ(d.value("Forma", "Forma"), "Lobo");
    EXPECT_EQ(d.value("Notas", "Outra"), "1");
    EXPECT_EQ(pvFicha.size(), 1);
}

TEST_F(FormasServidor, APlayerCannotWriteTheShapeIntoAnotherPlayersSheet)
{
    TFrmFormas *f = abre(world->per2);
    ASSERT_EQ(f->CmbFRM->currentText(), "Lobo");
    f->BtnFormaClick();
    EXPECT_TRUE(Mensagem->vExibindo);
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains("A ficha não foi gravada.")) << Mensagem->LbPergunta->text().toStdString();
    const IniDocument d = ficha(world->per2);
    EXPECT_EQ(d.value("Forma", "Ativa"), "");
    EXPECT_EQ(d.value("Magias", "Conhecidas"), "300");
}

// A typed value while the shape is worn: written to the character's row, kept under the
// shape's method over the shape's maximum (the wolf's Constitution on every level) and
// queued for the master with the player as sender; a value the master's "|PV|" set is not
// sent back.
TEST_F(FormasServidor, ATypedValueIsWrittenAndReachesTheMastersQueue)
{
    TFrmFormas *f = abre(world->per1);
    ASSERT_EQ(f->CmbFRM->currentText(), "Lobo");
    f->BtnFormaClick();
    ASSERT_EQ(ficha(world->per1).value("Forma", "Ativa"), "True");
    const std::string id = world->s(world->per1);
    world->server.sql("DELETE FROM campanha.callback");
    f->EdtPV->setText("17");
    f->EdtPVKeyDown();
    EXPECT_EQ(f->EdtPV->text(), "17/56");
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + id), "17");
    EXPECT_EQ(ficha(world->per1).value("Forma_Selvagem", "PV"), "17/56");
    EXPECT_EQ(world->server.scalar("SELECT DEST || ':' || ID_DEST || ':' || ID_REM FROM campanha.callback WHERE COMANDO = "
                                   "'|RSP|DN|<PER>" + id + "</PER><PV>17/56</PV>'"),
              "MST:0:" + world->s(world->jog1));

    Sessao().vCallDano = "|PV|12|";
    f->EdtPV->setText("12");
    f->EdtPVKeyDown();
    Sessao().vCallDano.clear();
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + id), "12");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '%<PV>12/56</PV>%'"), "0");
}

// Another player's character: its hit points are not written and the refusal is shown.
TEST_F(FormasServidor, APlayerCannotWriteAnotherPlayersShapeHitPoints)
{
    const std::string id = world->s(world->per2);
    world->server.sql("UPDATE campanha.personagem SET PV = 30 WHERE ID = " + id);
    TFrmFormas *f = abre(world->per2);
    Mensagem->vExibindo = false;
    f->EdtPV->setText("5");
    f->EdtPVKeyDown();
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + id), "30");
    EXPECT_TRUE(Mensagem->vExibindo);
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains("não foi possível gravar o PV atual"))
        << Mensagem->LbPergunta->text().toStdString();
}

// The creature's picture from the catalogue's pictures: a web address is asked for, any
// other address never.
TEST_F(FormasServidor, OnlyAWebPictureOfTheCreatureIsFetched)
{
    const std::string lobo = Uteis::GetTag(Formas::RegistroMonstro("Lobo"), "ID").trimmed().toStdString();
    ASSERT_FALSE(lobo.empty());
    const struct {
        const char *endereco;
        bool pedida;
    } casos[] = {{"file:///etc/passwd", false}, {"https://exemplo.invalid/lobo.png", true}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.endereco);
        Bestiario::LimpaCacheImagens();
        world->server.sql("DELETE FROM imagens.monstro WHERE ID = " + lobo);
        world->server.sql("INSERT INTO imagens.monstro (ID, IMAGEM) VALUES (" + lobo + ", '" + c.endereco + "')");
        TFrmFormas *f = abre(world->per1);
        f->CmbFRMChange();
        ASSERT_TRUE(f->WBForma->toPlainText().contains("Lobo"));
        EXPECT_EQ(f->WBForma->PedidosWeb().contains(QUrl(QString::fromUtf8(c.endereco))), c.pedida);
        if (!c.pedida)
            EXPECT_TRUE(f->WBForma->PedidosWeb().isEmpty());
    }
    world->server.sql("DELETE FROM imagens.monstro WHERE ID = " + lobo);
    Bestiario::LimpaCacheImagens();
}

// The character's active effects and their benefit strings, read as the page reads them:
// the owner sees them, someone outside the campaign nothing.
TEST_F(FormasServidor, AnOutsiderReadsNothingOfTheCampaignsActiveEffects)
{
    const std::string id = world->s(world->per1);
    world->server.sql("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ORG, ACAO, BENEFICIOS) VALUES (" + id + ", " +
                      world->s(world->cmp) + ", 'PDJ_" + id + "', 'MAG_3', 'Força do Touro', '<FOR>4|<BTP>21|')");
    const TLigacoesFormas l = TFrmFormas::LigacoesPadrao();
    const QString dono = QStringLiteral("PDJ_") + QString::fromStdString(id);
    EXPECT_EQ(l.OrigensAtivas(dono), QStringList{"MAG_3"});
    EXPECT_EQ(l.BeneficioAtivo(dono, "MAG_3"), "<FOR>4|<BTP>21|");

    Sessao().vToken = QString::fromStdString(world->tOutsider);
    Sessao().vID_USU = QString::number(world->outsider);
    const auto semErro = [](const auto &f) {
        try {
            return f();
        } catch (const std::exception &) {
            return decltype(f())();
        }
    };
    EXPECT_TRUE(semErro([&] { return l.OrigensAtivas(dono); }).isEmpty());
    EXPECT_TRUE(semErro([&] { return l.BeneficioAtivo(dono, "MAG_3"); }).isEmpty());
    world->server.sql("DELETE FROM campanha.ativos");
}

// After a build the end-of-turn item follows the campaign's turn as the server holds it.
TEST_F(FormasServidor, TheEndOfTurnItemFollowsTheCampaignsTurn)
{
    world->server.sql("UPDATE campanha.campanha SET TURNO = 'PDJ_" + world->s(world->per1) + "' WHERE ID = " +
                      world->s(world->cmp));
    TFrmFormas *f = abre(world->per1);
    ASSERT_EQ(f->CmbFRM->currentText(), "Lobo");
    EXPECT_FALSE(f->LayGuia->BoxTurno[1]->isHidden());
    world->server.sql("UPDATE campanha.campanha SET TURNO = 'PDJ_" + world->s(world->per2) + "' WHERE ID = " +
                      world->s(world->cmp));
    f->CmbFRMChange();
    EXPECT_TRUE(f->LayGuia->BoxTurno[1]->isHidden());
}

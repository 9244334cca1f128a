// The trait and defect lists of the identity page against a real tavro-server: what each
// setting of the campaign's "other masters" option lists of the shared table, as its read
// rule lets the player see it, and reading the option leaves the campaign's settings alone.
#include "World.h"
#include "LinhasPrograma.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "EstadoPersonagem.h"
#include "FrmCamPer.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Espera.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace test;
using json = nlohmann::json;

namespace {

// Opens a real character up to its identity page before each test, so a test starts with the page
// ready and the trait table holding known rows.
class CaracteristicasServidor : public WorldSuite<CaracteristicasServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco, pasta;

    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(banco);
        if (copia.isEmpty())
            GTEST_SKIP() << "rules database not built";
        Server &srv = world->server;
        const std::string per = world->s(world->per1);
        // The sheet is filled in, with identity, race, level and attributes, unlike a new
        // character's. The identity page is then opened by a click once the assembly is over.
        srv.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 1 - Humano', FICHA = '" +
                LinhasPrograma("[Persona]\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\nTendencia2=1\nSexo=4\n"
                               "Tamanho=4\nApelido=Velho\n[Raça]\nID_RAC=1\n"
                               "[Niveis]\nXP=0\nNível=1\nSimulado=1\nNv1=6|1|Guerreiro|10\n"
                               "Atributos_Iniciais=15|14|13|12|10|8\nAtributos_Permantes=0|0|0|0|0|0\n") +
                "' WHERE ID = " + per);
        // The settings carry no CarDefOut key, so the page starts with the option absent. The
        // counts of 3 and 2 govern how many trait and defect boxes the campaign offers.
        srv.sql("UPDATE campanha.campanha SET CONFIGS = '" +
                LinhasPrograma("[Config]\nRegras=da casa\nInicio=01/02/2024\nCaracteristicas=3\nDefeitos=2\n") +
                "' WHERE ID = " + world->s(world->cmp));
        const std::string m = world->s(world->mestre), o = world->s(world->outsider), j = world->s(world->jog1);
        // TIPO 0 is a trait and 1 a defect, and COMUM 1 marks a shared row. The owners are nobody,
        // the campaign's master, an outsider and the player, so each expected list shows which
        // owners were let through.
        srv.sql("INSERT INTO comum.caracteristicas (ID_USU, ID_FON, CARACTERISTICA, COMUM, TIPO) VALUES "
                "(NULL, 65, 'Corajosa', 1, 0), (" + m + ", 1, 'Do Mestre', 0, 0), (" + o +
                ", 1, 'Partilhada', 1, 0), (" + o + ", 1, 'Covarde', 1, 1), (" + m + ", 1, 'Medo do Mestre', 0, 1), (" +
                j + ", 1, 'Meu Defeito', 0, 1)");
        clienteservidor::Liga(banco.path(), srv.port());
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vUsuario = "Jogador Um";
        s.vPasta = pasta.path() + '/';
        s.vTimer = 1;
        Mensagem = new TMensagem;
        TFrmCamPer::Ligacoes().MostrarHub = [] {};
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        s.vID_PER = QString::fromStdString(per);
        // The connection, the session and the hooks must be in place before this call, because the
        // assembly reads the character through them.
        PersonagemUi::AbrirPersonagem();
        ESPERA_QUE(FrmCamPer && !FrmCamPer->Etapas().EmAndamento() && Sessao().FormReady, 20000);
        FrmCamPer->BtnTPERClick();
        // A fatal failure inside a helper returns from the helper alone. The wrapper makes it end
        // SetUp as well, so the test body does not run on a page that never appeared.
        ASSERT_NO_FATAL_FAILURE(naPagina());
    }
    void TearDown() override
    {
        delete FrmPersona;
        FrmPersona = nullptr;
        delete FrmCamPer;
        FrmCamPer = nullptr;
        delete FrmNiveis;
        FrmNiveis = nullptr;
        delete Mensagem;
        Mensagem = nullptr;
        TFrmCamPer::Ligacoes() = TFrmCamPer::LigacoesPadrao();
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        if (world)
            clienteservidor::Desliga();
    }

    // Besides being visible, the page must have both its timers idle, since a pending fill or
    // layout could still change the boxes under test.
    static void naPagina()
    {
        ESPERA_QUE(FrmPersona && FrmPersona->isVisible() && Sessao().FormReady &&
                       !FrmPersona->TShow->isActive() && !FrmPersona->TResize->isActive(), 20000);
    }
    std::string configs() const
    {
        return world->server.scalar("SELECT ifnull(CONFIGS, '') FROM campanha.campanha WHERE ID = " +
                                    world->s(world->cmp));
    }
    // Entry 0 is left out, so a box with a single entry gives an empty list. Sorting makes the
    // comparison independent of the order in which the server returns the rows.
    static QStringList itens(const QComboBox *c)
    {
        QStringList r;
        for (int i = 1; i < c->count(); ++i)
            r << c->itemText(i);
        r.sort();
        return r;
    }
    // A real mouse click goes through the box's own event handling. The popup is closed at once
    // because an open one would catch the next click.
    void clica(QComboBox *c)
    {
        QTest::mouseClick(c, Qt::LeftButton);
        c->hidePopup();
    }
};

}

TEST_F(CaracteristicasServidor, OsMestresEAOpcaoDecidemAsListas)
{
    TFrmPersona *f = FrmPersona;
    const std::string antes = configs();
    // Caracteristicas=3 in the campaign's settings is what makes the third box available.
    ASSERT_FALSE(f->CmbCar[2]->isHidden());
    clica(f->CmbCar[2]);
    // The click was on the third box and the first is read: one click fills the whole group. The
    // outsider's shared trait stays out while the option is absent.
    EXPECT_EQ(itens(f->CmbCar[0]), (QStringList{"Corajosa", "Do Mestre"}));
    EXPECT_EQ(itens(f->CmbCar[2]), itens(f->CmbCar[0]));
    clica(f->CmbDef[0]);
    // The defects follow a different rule from the traits: the outsider's shared Covarde is listed
    // even now, while the player's own defect is not.
    EXPECT_EQ(itens(f->CmbDef[1]), (QStringList{"Covarde", "Medo do Mestre"}));

    // The option on: another master's shared trait and the player's own defect too.
    Uteis::MemIniOp(Uteis::Doc::Conf, "G", "Config", "CarDefOut", "True");
    // The page is filled again after the setting changes, and the boxes are clicked anew so that
    // their lists are read under the new option.
    EstadoPersonagem().recarregarIdentidade = true;
    f->TShowTimer();
    clica(f->CmbCar[0]);
    EXPECT_EQ(itens(f->CmbCar[1]), (QStringList{"Corajosa", "Do Mestre", "Partilhada"}));
    clica(f->CmbDef[1]);
    EXPECT_EQ(itens(f->CmbDef[0]), (QStringList{"Covarde", "Medo do Mestre", "Meu Defeito"}));
    // The option was changed in the copy held in memory, so the settings on the server must still
    // equal the text taken at the start.
    EXPECT_EQ(configs(), antes);
}

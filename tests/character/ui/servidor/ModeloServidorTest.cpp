// A template applied on the identity page against a real tavro-server: saving the page
// stores the template's keys and the levels in the character's sheet and leaves the rest
// of it as it was; another player's copy cannot write that sheet.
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
#include <sqlite3.h>

using namespace test;
using json = nlohmann::json;

namespace {

// A template every creature type may take, added to the copy of the rules database.
bool ModeloDeProva(const QString &caminho)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(caminho.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    // Without GROUP BY the aggregate yields a single row, so one template is inserted. The type
    // list has a comma at both ends: ids 1, 2 and 3 would give ",1,2,3,", letting each id be found
    // between commas. The 2 after it is the level adjustment the test expects on the page.
    const char *sql =
        "INSERT INTO modelo (ID, MODELO, TIPO_APLICA, AJUSTENIVEL, TIPO, SUBTIPO, DESL_TERRA) "
        "SELECT 990001, 'Modelo de Prova', ',' || group_concat(ID, ',') || ',', 2, '', '', '' FROM tipo;";
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed before the copy is handed to the program in SetUp, with the result already taken.
    sqlite3_close(db);
    return ok;
}

// Section -> key -> value of a stored sheet.
QMap<QString, QMap<QString, QString>> SecoesModeloServidor(const std::string &texto)
{
    QMap<QString, QMap<QString, QString>> r;
    QString secao;
    // Trimming drops the carriage return left by splitting on the line feed. A key ends at the
    // first "=", so "Nv1=6|1|Guerreiro|10" under [Niveis] keeps its whole value; lines without a
    // key are ignored, and a repeated key keeps its last value.
    for (QString linha : QString::fromStdString(texto).split('\n')) {
        linha = linha.trimmed();
        if (linha.startsWith('[') && linha.endsWith(']'))
            secao = linha.mid(1, linha.size() - 2);
        else if (const qsizetype i = linha.indexOf('='); i > 0)
            r[secao][linha.left(i)] = linha.mid(i + 1);
    }
    return r;
}

// Each test starts with player one's character loaded and the identity page open and idle.
class ModeloServidor : public WorldSuite<ModeloServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir banco, pasta;

    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(banco);
        if (copia.isEmpty())
            GTEST_SKIP() << "rules database not built";
        // The template must be in the copy before Liga points the program at it.
        ASSERT_TRUE(ModeloDeProva(copia));
        Server &srv = world->server;
        const std::string per = world->s(world->per1);
        // A complete first-level sheet, with values in several sections, so that the final
        // comparison has something to lose if the save rewrites too much.
        srv.sql("UPDATE campanha.personagem SET RESUMO = 'NEP: 1 - Humano', FICHA = '" +
                LinhasPrograma("[Persona]\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\nTendencia2=1\nSexo=4\n"
                               "Tamanho=4\nApelido=Velho\n[Raça]\nID_RAC=1\n"
                               "[Niveis]\nXP=0\nNível=1\nSimulado=1\nNv1=6|1|Guerreiro|10\n"
                               "Atributos_Iniciais=15|14|13|12|10|8\nAtributos_Permantes=0|0|0|0|0|0\n") +
                "' WHERE ID = " + per);
        // The experience total is keyed by character id. These 1000 points, not the sheet's XP=0,
        // give the level 2 that the template's adjustment is taken from.
        srv.sql("UPDATE campanha.campanha SET CONFIGS = '" +
                LinhasPrograma("[Config]\nRegras=da casa\nInicio=01/02/2024\nModelos=2\n[XPTotal]\n" + per +
                               "=1000\n") +
                "' WHERE ID = " + world->s(world->cmp));
        clienteservidor::Liga(banco.path(), srv.port());
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tJog1);
        s.vID_USU = QString::number(world->jog1);
        s.vUsuario = "Jogador Um";
        s.vPasta = pasta.path() + '/';
        s.vTimer = 1;
        Mensagem = new TMensagem;
        // Leaving the character page would otherwise call the hub; here it does nothing.
        TFrmCamPer::Ligacoes().MostrarHub = [] {};
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        s.vID_PER = QString::fromStdString(per);
        PersonagemUi::AbrirPersonagem();
        // Opening the character runs in stages, so the identity button is pressed only once they
        // have ended and the session says the form is ready.
        ESPERA_QUE(FrmCamPer && !FrmCamPer->Etapas().EmAndamento() && Sessao().FormReady, 20000);
        FrmCamPer->BtnTPERClick();
        // A fatal failure inside a helper returns from the helper alone; this wrapper stops the
        // caller too.
        ASSERT_NO_FATAL_FAILURE(naPagina());
    }
    void TearDown() override
    {
        // The pointers are globals that the waits test for null, so each is cleared after its
        // delete; a stale one would look like an open page to the next test.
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

    static void naPagina()
    {
        // Visibility is not enough: a show or resize timer still active means the page has work
        // left that could run in the middle of the test's steps.
        ESPERA_QUE(FrmPersona && FrmPersona->isVisible() && Sessao().FormReady &&
                       !FrmPersona->TShow->isActive() && !FrmPersona->TResize->isActive(), 20000);
    }
    std::string ficha() const
    {
        // Reads the stored column directly, past the program's own copy of the sheet, so it shows
        // what was really saved. A null sheet reads as empty text.
        return world->server.scalar("SELECT ifnull(FICHA, '') FROM campanha.personagem WHERE ID = " +
                                    world->s(world->per1));
    }
};

}

TEST_F(ModeloServidor, ATemplateSavedLeavesItsKeysAndTheLevelsAndNothingElse)
{
    TFrmPersona *f = FrmPersona;
    const auto antes = SecoesModeloServidor(ficha());
    ASSERT_FALSE(f->LayModelos->isHidden());
    // A real click opens the box, so anything it does on opening happens before its entries are
    // searched; the popup is then closed so it does not take later input.
    QTest::mouseClick(f->CmbMod, Qt::LeftButton);
    f->CmbMod->hidePopup();
    const int i = f->CmbMod->findText(QStringLiteral("Modelo de Prova"));
    // findText gives -1 when the template is absent, and selecting that would merely clear the
    // box.
    ASSERT_GE(i, 0) << "listed: " << f->CmbMod->count();
    f->CmbMod->setCurrentIndex(i);
    EXPECT_EQ(f->EdtModAjst->text(), "2");
    f->CmbModNv->setCurrentIndex(f->CmbModNv->findText("1"));
    f->BtnSetMod->click();
    EXPECT_EQ(EstadoPersonagem().idModelo, "990001");
    // Nothing reaches the server before the save.
    EXPECT_EQ(SecoesModeloServidor(ficha()), antes);
    ASSERT_TRUE(f->BtnSalvar->isEnabled());
    f->BtnSalvar->click();
    // The save brings the page back through its timers, so the stored sheet is read only after it
    // settles.
    ASSERT_NO_FATAL_FAILURE(naPagina());

    const auto depois = SecoesModeloServidor(ficha());
    EXPECT_EQ(depois["Modelo"]["ID_MOD"], "990001");
    EXPECT_EQ(depois["Modelo"]["Ajuste"], "2");
    EXPECT_EQ(depois["Modelo"]["MOD_NV"], "1");
    // 1,000 points, level 2, less an adjustment of 2: class level 1, effective level 3.
    EXPECT_EQ(depois["Niveis"]["Ajuste"], "2");
    EXPECT_EQ(depois["Niveis"]["NEP"], "3");
    // Every earlier key must keep its value, apart from the Modelo section and the three level
    // keys the template changes. A key that vanished reads as empty and fails here, as Altura=1,7
    // would. Keys that were added are not looked at.
    for (auto s = antes.begin(); s != antes.end(); ++s)
        for (auto k = s.value().begin(); k != s.value().end(); ++k)
            if (s.key() != "Modelo" && !(s.key() == "Niveis" && (k.key() == "Ajuste" || k.key() == "NEP" ||
                                                                  k.key() == QStringLiteral("Nível"))))
                EXPECT_EQ(depois[s.key()][k.key()], k.value()) << s.key().toStdString() << "/" << k.key().toStdString();

    // Another player's copy may not write this character's sheet.
    const std::string guardada = ficha();
    // Calls the server directly with player two's token, so the refusal is the server's and not
    // the page's.
    auto outro = world->as(world->tJog2);
    EXPECT_EQ(outro->call("AlterarDocumento", {"FICHA", world->s(world->per1),
                                                json::array({"G", "Modelo", "ID_MOD", ""})})
                  .status,
              403);
    // Compares the whole text, so even a partial write would show.
    EXPECT_EQ(ficha(), guardada);
}

// The side-quest library's list page against a real tavro-server: the lists by choice,
// the average rating's overlay and count, and a status change that keeps the master
// document's other keys and leaves the separator last.
#include "World.h"
#include "FormServidor.h"

#include "BancoMemoria.h"
#include "FrmQuests.h"
#include "Sessao.h"
#include "Stores.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace test;

namespace {

class FrmQuestsTest : public WorldSuite<FrmQuestsTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        {
            BancoMemoria b(pasta.filePath(QStringLiteral("dd.dll")));
            ASSERT_TRUE(b.ExecDD(QString::fromUtf8(schema.readAll())));
        }
        Sessao().vPasta = pasta.path() + QLatin1Char('/');
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        DocumentosNoServidor();
        dialogo = NovoDialogo();
        Sessao().vID_CMP = QString::number(world->cmp);
        world->server.sql("DELETE FROM comum.avalia");
        world->server.sql("DELETE FROM comum.sidequest");
    }
    void TearDown() override
    {
        QuestsUi::Destruir();
        DesfazFormServidor(dialogo);
    }
    static int64_t Missao(int64_t autor, const std::string &titulo, int de, int ate)
    {
        return world->server.insert("INSERT INTO comum.sidequest (ID_USU, TITULO, RESUMO, ND_DE, ND_A) VALUES (" +
                                    std::to_string(autor) + ", '" + titulo + "', 'resumo de " + titulo + "', " +
                                    std::to_string(de) + ", " + std::to_string(ate) + ")");
    }
    static TFrmQuests &Abre()
    {
        TFrmQuests *f = QuestsUi::Abrir(QString());
        EXPECT_TRUE(QTest::qWaitFor([&] { return Sessao().FormReady; }, 5000));
        return *f;
    }
    static QStringList Titulos(const TFrmQuests &f)
    {
        QStringList r;
        for (int i = 0; i < f.Grid->rowCount(); ++i)
            r << f.Grid->item(i, 1)->text();
        return r;
    }
};

}

TEST_F(FrmQuestsTest, ListsByChoiceAndShowsTheDecimalAverage)
{
    const int64_t poco = Missao(world->mestre, "O Poco", 1, 5);
    Missao(world->outsider, "A Arena", 0, 99);
    Missao(world->outsider, "Cripta", 8, 12);
    world->as(world->tJog1)->ok("AvaliarMissao", {std::to_string(poco), "4"});
    world->as(world->tJog2)->ok("AvaliarMissao", {std::to_string(poco), "3"});

    TFrmQuests &f = Abre();
    EXPECT_EQ(Titulos(f), (QStringList{"A Arena", "Cripta", "O Poco"}));
    f.RbMy->setChecked(true);
    EXPECT_EQ(Titulos(f), QStringList{"O Poco"});
    f.RbAll->setChecked(true);
    f.CmbNVi->setCurrentText("5");
    f.BtnListaClick();
    EXPECT_EQ(Titulos(f), (QStringList{"A Arena", "O Poco"}));
    f.CmbNVi->setCurrentIndex(0);
    f.CmbNVf->setCurrentText("10");
    f.BtnListaClick();
    EXPECT_EQ(Titulos(f), QStringList{"O Poco"});
    f.CmbNVf->setCurrentIndex(0);
    f.RbMelhor->setChecked(true);
    EXPECT_EQ(Titulos(f).first(), "O Poco");

    // 4 and 3: an average of 3,5, so 60 - 42 = 18 pixels of grey; a quest never rated: 60.
    f.GridCellClick(int(Titulos(f).indexOf("O Poco")));
    EXPECT_EQ(f.MargemAvalia(), 18);
    EXPECT_EQ(f.LbQtd->text(), "(2)");
    EXPECT_EQ(f.LbGer->text(), "(2) Geral");
    f.GridCellClick(int(Titulos(f).indexOf("Cripta")));
    EXPECT_EQ(f.MargemAvalia(), 60);
    EXPECT_EQ(f.LbQtd->text(), "(0)");
}

TEST_F(FrmQuestsTest, EveryStatusIsStoredAndAnotherCopysKeysSurvive)
{
    const int64_t poco = Missao(world->mestre, "O Poco", 1, 5);
    Missao(world->outsider, "A Arena", 0, 99);
    TFrmQuests &f = Abre();
    const int linha = int(Titulos(f).indexOf("O Poco"));
    f.Grid->setCurrentCell(linha, 1);
    f.GridCellClick(linha);
    // Another copy of the master writes the document meanwhile.
    world->server.sql("UPDATE campanha.campanha SET MESTRE = '[Missoes]\n777=Falha\n--=x\n[Notas]\nA=1\n' WHERE ID = " +
                      std::to_string(world->cmp));
    f.RbFav->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.TCheck->isActive(); }, 2000));
    f.RbOk->setChecked(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.TCheck->isActive(); }, 2000));
    const std::string doc = world->server.scalar("SELECT MESTRE FROM campanha.campanha WHERE ID = " + std::to_string(world->cmp));
    EXPECT_NE(doc.find(std::to_string(poco) + "=Completa"), std::string::npos)
        << doc << "\n" << dialogo->LbPergunta->text().toStdString() << "\n" << Uteis::ErrorBuffer().toStdString();
    EXPECT_NE(doc.find("777=Falha"), std::string::npos) << doc;
    EXPECT_NE(doc.find("[Notas]"), std::string::npos) << doc;
    const auto missoes = doc.find("[Missoes]");
    const auto sep = doc.find("--=" + std::string(98, '-'));
    ASSERT_NE(sep, std::string::npos) << doc;
    EXPECT_GT(sep, doc.find(std::to_string(poco) + "=Completa")) << doc;
    EXPECT_GT(sep, missoes);
    EXPECT_EQ(f.Grid->item(linha, 4)->text(), "Completa");
    // "Feitas" lists it, "Favoritas" no longer.
    f.RbFeitas->setChecked(true);
    EXPECT_EQ(Titulos(f), QStringList{"O Poco"});
    f.RbFavs->setChecked(true);
    EXPECT_TRUE(Titulos(f).isEmpty());
}

// The browser's form offscreen: the reading opening, the back buttons, closing, the
// translation button, and that each opening carries its own request.
#include "PrintQt.h"
#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "FonteFalsa.h"
#include "FrmDescricao.h"
#include "Ligacoes.h"
#include "PaginaLeitura.h"
#include "Receptores.h"
#include "Sessao.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <gtest/gtest.h>


namespace {


// Opens the form as its callers do, through Ler, Escolher and Navegar, and checks its pages,
// buttons and stored request. The settings come from the config map and the addresses it would
// open land in abertos, so no test reads real settings or starts a web browser. Both hooks capture
// the fixture, therefore TearDown deletes the form first and then clears them, along with the
// opener and the session. Tests that depend on the show timer wait for it to stop before they look
// at the page.
class FrmDescricaoTest : public ::testing::Test {
protected:
    FonteFalsa fonte;
    QMap<QString, QString> config;
    QList<QUrl> abertos;
    QWidget chamador;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vPlataforma = QStringLiteral("Linux");
        Sessao().vTema = 2;
        // Settings are looked up as section/key, for example Leitura/Traducao; a key missing from
        // the map gives the caller's own default p.
        Shell::Ligacoes().LerConfig = [this](const QString &s, const QString &k, const QString &p) {
            return config.value(s + '/' + k, p);
        };
        TFrmDescricao::AbreEndereco() = [this](const QUrl &u) {
            abertos << u;
            return true;
        };
        DescricaoUi::LigarAbridores();
        fonte.livros["3"] = QStringLiteral("Livro do Jogador");
        fonte.registros["dados.listas|ID = 151"] = FonteFalsa::Linha(
            {{"ID_FON", "3"}, {"PAGINA", "12"}, {"DESCRICAO", "Convites: o mestre envia.\nO jogador aceita."}});
        fonte.registros["dados.listas|ID = 40"] =
            FonteFalsa::Linha({{"ID_FON", "0"}, {"DESCRICAO", "Ação & Reação #1, com acentuação."}});
        // The width of 900 is the value the first test expects back from Aparencia::Geometria.
        chamador.setGeometry(40, 50, 900, 640);
        chamador.show();
    }
    void TearDown() override
    {
        delete FrmDescricao.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The lambdas hold this fixture's address, which is no longer valid once the test object
        // is destroyed.
        Shell::Ligacoes().LerConfig = nullptr;
        TFrmDescricao::AbreEndereco() = nullptr;
        Descricoes::DefinirAbridor(nullptr);
        Sessao() = TSessao{};
    }
    static QWidget *pagina(TFrmDescricao *f) { return f->TabControl1->currentWidget(); }
};

}

TEST_F(FrmDescricaoTest, AReadingOpeningShowsItsPageAtOnceAndBackCloses)
{
    Descricoes::Ler(&chamador, "151", "Convites Para Campanha", Descricoes::Mecanicas);
    QPointer<TFrmDescricao> f = FrmDescricao;
    ASSERT_TRUE(f);
    // Shown without waiting for anything, on the reading page, with the caller's size.
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(pagina(f), f->TabLeitura);
    EXPECT_TRUE(f->ReadingOnly);
    EXPECT_TRUE(Sessao().FormReady);
    EXPECT_EQ(Aparencia::Geometria().largura, 900);
    EXPECT_EQ(f->LbListar->text(), "Convites Para Campanha");
    const QString texto = f->Leitor->toPlainText();
    EXPECT_TRUE(texto.contains("Mecânica de Jogo")) << texto.toStdString();
    // The pattern accepts one or more spaces between the book and the page, so the spacing can
    // change without breaking the test.
    EXPECT_TRUE(texto.contains(QRegularExpression("Livro do Jogador +Pag: 12"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains("O jogador aceita.")) << texto.toStdString();
    // vTextoLeitura keeps the description as stored, with its line break and without the heading
    // or the source line that the page adds.
    EXPECT_EQ(f->vTextoLeitura, "Convites: o mestre envia.\nO jogador aceita.");

    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->TShow->isActive(); }, 30000)); // it leaves a reading opening alone
    EXPECT_EQ(pagina(f), f->TabLeitura);
    if (qEnvironmentVariableIsSet("TAVRO_CAPTURA")) {
        f->resize(900, 680);
        QTest::qWait(100);
        f->grab().save(qEnvironmentVariable("TAVRO_CAPTURA"));
    }

    // With ReadingOnly set there is no list to return to, so back hides the form and also clears
    // the flag for the next use.
    f->BtnVolta->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->ReadingOnly);
}

TEST_F(FrmDescricaoTest, WithTheFlagClearBackLeadsToTheList)
{
    Descricoes::Ler(&chamador, "151", "Convites Para Campanha", Descricoes::Mecanicas, false);
    TFrmDescricao *f = FrmDescricao;
    ASSERT_TRUE(f);
    EXPECT_EQ(pagina(f), f->TabLeitura);
    // Shown first so that the later check means something: tables that were never visible would
    // pass it without the timer doing anything. That check must also come before the click on
    // back, because leaving the reading page would hide them anyway.
    f->LayLeitGrd->show();
    // The show timer prepares the list page and hides the class tables.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f->TShow->isActive(); }, 30000));
    EXPECT_FALSE(f->LayLeitGrd->isVisible());
    f->BtnVolta->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(pagina(f), f->TabDescricoes);

    // The extra page's back button returns to the reading page.
    f->TabControl1->setCurrentWidget(f->TabExtra);
    f->BtnVolta2->click();
    EXPECT_EQ(pagina(f), f->TabLeitura);
}

TEST_F(FrmDescricaoTest, CallsInARow)
{
    Descricoes::Ler(&chamador, "151", "Convites Para Campanha", Descricoes::Mecanicas);
    TFrmDescricao *f = FrmDescricao;
    ASSERT_TRUE(f);

    // An empty name changes nothing and switches no page.
    f->TabControl1->setCurrentWidget(f->TabDescricoes);
    const QString antes = f->Leitor->toHtml();
    f->MontaLeitura("40", QString(), Descricoes::Organizacoes, 1);
    EXPECT_EQ(f->LbListar->text(), "Convites Para Campanha");
    EXPECT_EQ(pagina(f), f->TabDescricoes);
    EXPECT_EQ(f->Leitor->toHtml(), antes);

    // The next page replaces the first whole and hides an earlier class page's tables.
    f->LayLeitGrd->show();
    // The reading page becomes current again here, so tables still marked as shown would now be
    // visible; the call has to hide them itself.
    f->MontaLeitura("40", "Liga Mercante", Descricoes::Organizacoes, 1);
    EXPECT_EQ(pagina(f), f->TabLeitura);
    EXPECT_FALSE(f->LayLeitGrd->isVisible());
    EXPECT_EQ(f->LbListar->text(), "Liga Mercante");
    const QString texto = f->Leitor->toPlainText();
    EXPECT_TRUE(texto.contains("Organização ou Guilda"));
    EXPECT_FALSE(texto.contains("Convites"));
    EXPECT_EQ(f->vTextoLeitura, "Ação & Reação #1, com acentuação.");

    // A missing entry: the skeleton, no description.
    f->MontaLeitura("#", "Custo", Descricoes::Mecanicas, 1);
    EXPECT_TRUE(f->vTextoLeitura.isEmpty());
    EXPECT_TRUE(f->Leitor->toPlainText().contains("Custo"));
}

// Nothing of an earlier picker applies to a later opening, and closing forgets the request.
TEST_F(FrmDescricaoTest, ALaterOpeningInheritsNothing)
{
    test::ReceptorCampanha campanha;
    // Each field set here differs from its empty default, so anything carried over to the next
    // opening shows up in the checks below.
    Descricoes::TPedidoEscolha p;
    p.PickKind = QStringLiteral("Item");
    p.CampaignBanKind = QStringLiteral("Item");
    p.PickItemFilter.E(Descricoes::TComparacao::Texto("CLASSIFICACAO", Descricoes::TComparacao::Igual, "Munição"));
    p.PickPreselect = QStringLiteral("Flecha");
    p.LevelFeatFilter = QList<qint64>{3};
    p.LevelClassList = {1, 2};
    p.destino = {QStringLiteral("FrmCampanha"), &chamador};
    p.destino.campanha = &campanha;
    Descricoes::Escolher(&chamador, p);
    QPointer<TFrmDescricao> primeiro = FrmDescricao;
    ASSERT_TRUE(primeiro);
    EXPECT_TRUE(primeiro->isVisible());
    EXPECT_EQ(primeiro->vPedido.PickKind, "Item");
    EXPECT_EQ(primeiro->vPedido.destino.campanha, &campanha);

    Descricoes::Navegar(&chamador);
    // FrmDescricao now points to a new form. The QPointer to the first one turns null when that
    // form is destroyed, which can only be seen after the deferred deletes are delivered.
    QPointer<TFrmDescricao> segundo = FrmDescricao;
    ASSERT_TRUE(segundo);
    EXPECT_NE(segundo, primeiro);
    const Descricoes::TPedidoEscolha &n = segundo->vPedido;
    EXPECT_TRUE(n.PickKind.isEmpty());
    EXPECT_TRUE(n.CampaignBanKind.isEmpty());
    EXPECT_TRUE(n.PickItemFilter.Vazio());
    EXPECT_TRUE(n.PickPreselect.isEmpty());
    EXPECT_FALSE(n.LevelFeatFilter.has_value());
    EXPECT_TRUE(n.LevelClassList.isEmpty());
    EXPECT_TRUE(n.PickTargetForm().isEmpty());
    EXPECT_EQ(n.destino.campanha, nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(primeiro.isNull()); // the earlier browser is gone

    Descricoes::Escolher(&chamador, p);
    TFrmDescricao *f = FrmDescricao;
    // Closing hides the form but does not destroy it at once, so f can still be read below to see
    // that its request was reset.
    f->BtnClose->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->vPedido.PickKind.isEmpty());
    EXPECT_FALSE(f->vPedido.LevelFeatFilter.has_value());
    EXPECT_TRUE(f->vPedido.LevelClassList.isEmpty());
    EXPECT_EQ(f->LbTopo->text(), "Descrições Gerais");
}

TEST_F(FrmDescricaoTest, TheListenButtonOpensTheTranslationPage)
{
    Descricoes::Ler(&chamador, "40", "Liga Mercante", Descricoes::Organizacoes);
    EXPECT_FALSE(FrmDescricao->BtnOuvir->isEnabled()); // no address set
    // Calls the handler directly, since a disabled button ignores clicks; the handler must refuse
    // by itself when there is no address.
    FrmDescricao->BtnOuvirClick();
    EXPECT_TRUE(abertos.isEmpty());

    config["Leitura/Traducao"] = QStringLiteral("http://t.exemplo.org/"); // not https
    // The page is opened again after each change of the setting, so that the button's state is
    // worked out from the new address.
    Descricoes::Ler(&chamador, "40", "Liga Mercante", Descricoes::Organizacoes);
    EXPECT_FALSE(FrmDescricao->BtnOuvir->isEnabled());

    config["Leitura/Traducao"] = QStringLiteral("https://t.exemplo.org/traduzir");
    Descricoes::Ler(&chamador, "40", "Liga Mercante", Descricoes::Organizacoes);
    ASSERT_TRUE(FrmDescricao->BtnOuvir->isEnabled());
    FrmDescricao->BtnOuvir->click();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0].host(), "t.exemplo.org");
    // The text holds & and #, which in a web address would end the parameter or start the
    // fragment. Getting the whole sentence back shows that they were encoded.
    EXPECT_EQ(QUrlQuery(abertos[0]).queryItemValue("text", QUrl::FullyDecoded), "Ação & Reação #1, com acentuação.");
}

// A race page and a feat read for a class in the browser's form, offscreen.
#include "AberturaDescricao.h"
#include "FonteFalsa.h"
#include "FrmDescricao.h"
#include "PaginaLeitura.h"
#include "Sessao.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

using namespace Descricoes;

namespace {

// Opens pages through Descricoes::Ler against rows held in a fake source, then reads the text that
// the global FrmDescricao shows. SetUp puts the session, the openers and the rows in place before
// a test opens anything, and TearDown removes the form before it clears them. The session, the
// registered opener and the form pointer are global, so a test that skipped this would pass its
// state to the next one. The race rows feed the first test, the feat row the second.
class FrmDescricaoRacaTest : public ::testing::Test {
protected:
    FonteFalsa fonte;
    QWidget chamador;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vPlataforma = QStringLiteral("Linux");
        Sessao().vTema = 2;
        DescricaoUi::LigarAbridores();
        fonte.livros["3"] = QStringLiteral("Livro do Jogador");
        // The key joins a table and a condition with a bar, so this row answers a read of
        // dados.vracas for ID = 3. Names use table.column and an id instead.
        fonte.registros["dados.vracas|ID = 3"] = FonteFalsa::Linha(
            {{"ID_FON", "3"}, {"PAGINA", "14"}, {"TIPO", "Humanoide"}, {"TAMANHO", "Médio"}, {"SUBTIPO", "Anão"},
             {"ID_MON", "44"}, {"CONSTITUICAO", "+2"}, {"CARISMA", "-2"}, {"DESL_TERRA", "6"}, {"ESPACO", "1,5"},
             {"ALCANCE", "1,5"}, {"AMBIENTE", "Montanhas"}, {"CLIMA", "Temperado"}, {"ORGANIZACAO", "Clã"},
             {"TENDENCIAF", "Geralmente"}, {"TENDENCIA1", "Leal"}, {"TENDENCIA2", "Bom"}, {"ID_CLA", "12"},
             {"QTD_DV", "2"}, {"DV", "d8"}, {"PRC_NIV", "2"}, {"ARM_SIM", "x"}, {"ESCUDOS", "tod"},
             {"ID_CLAFAV1", "5"}, {"DESCRICAO", "Robustos e teimosos, os anões vivem sob as montanhas."}});
        fonte.nomes["dados.classe.CLASSE|5"] = "Guerreiro";
        fonte.registros["dados.especiais|ID_MON = 44"] =
            FonteFalsa::Linha({{"AQ", "Q"}, {"NOME", "Visão no escuro"}, {"COMPLEMENTO", "18 m"}}, 1)
            + FonteFalsa::Linha({{"AQ", "Q"}, {"NOME", "Estabilidade"}}, 2);
        // TIPO decides the list a language goes to: 1 puts Anão under the racial ones, 2 puts
        // Gnomo under the additional ones.
        fonte.registros["dados.raca_idm|ID_RAC = 3"] = FonteFalsa::Linha({{"ID_IDM", "1"}, {"TIPO", "1"}}, 1)
                                                       + FonteFalsa::Linha({{"ID_IDM", "2"}, {"TIPO", "2"}}, 2);
        fonte.nomes["dados.idiomas.IDIOMA|1"] = "Anão";
        fonte.nomes["dados.idiomas.IDIOMA|2"] = "Gnomo";
        fonte.registros["dados.raca|ID = 3"] =
            FonteFalsa::Linha({{"ALTURA", "1,2 m"}, {"ALTURAF", "1,4 m"}, {"PESO", "60 kg"}, {"PESOF", "90 kg"},
                               {"ADULTO", "40"}, {"MADURO", "125"}, {"VELHO", "188"}, {"VENERAVEL", "250"}});
        // The four dashes split the text: the general part first, then a class name followed by
        // the text for that class.
        fonte.registros["dados.talento|ID = 70"] = FonteFalsa::Linha(
            {{"TIPO", "Geral"}, {"DESCRICAO", "Geral.----Guerreiro----{a}Do guerreiro.----Mago----{b}Do mago."}});
        chamador.setGeometry(40, 50, 900, 640);
    }
    void TearDown() override
    {
        delete FrmDescricao.data();
        // deleteLater only takes effect when its event is delivered, and no event loop runs
        // between tests, so it is delivered here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Descricoes::DefinirAbridor(nullptr);
        Sessao() = TSessao{};
    }
    static void Captura(QWidget *w, const char *nome)
    {
        // Pictures are only written when the variable names a folder; a plain run returns before
        // the wait.
        if (!qEnvironmentVariableIsSet("TAVRO_CAPTURA_DIR"))
            return;
        QTest::qWait(300);
        w->grab().save(qEnvironmentVariable("TAVRO_CAPTURA_DIR") + '/' + QLatin1String(nome));
    }
};

}

TEST_F(FrmDescricaoRacaTest, RacePageReadsAsCreatureStatistics)
{
    Descricoes::Ler(&chamador, "3", "Anão", Racas);
    TFrmDescricao *f = FrmDescricao;
    ASSERT_TRUE(f);
    f->resize(900, 680);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->TabControl1->currentWidget(), f->TabLeitura);
    EXPECT_EQ(f->LbListar->text(), "Anão");
    const QString texto = f->Leitor->toPlainText();
    // DESL_TERRA 6 comes out as 6 m and 4 squares, so a square is 1.5 m. Lists close each entry
    // with a comma and a space, which is why some expected texts end that way.
    for (const char *t : {"Humanoide [Médio, Anão]", "Atributos: +2 de Constituição, -2 de Carisma.",
                          "Deslocamento: 6 m (4 quadrados)", "Qualidades Especiais: Visão no escuro 18 m, Estabilidade, ",
                          "Sabe usar: armas simples, e todos os escudos(incluindo de corpo).",
                          "Classe Favorecida: Guerreiro", "Idiomas Raciais: Anão, ", "Idiomas Adicionais: Gnomo, ",
                          "Idade: Adulto: 40 Maduro 125 Velho: 188 Venerável 250", "vivem sob as montanhas"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(t))) << t << "\n" << texto.toStdString();
    Captura(f, "raca.png");
}

// The level form opens a feat on its own page with the class it is taken for.
TEST_F(FrmDescricaoRacaTest, FeatOpenedOnItsOwnShowsTheClassBlock)
{
    Sessao().vClasseTalento = "Mago";
    Descricoes::Ler(&chamador, "70", "Foco", Talentos, true);
    TFrmDescricao *f = FrmDescricao;
    ASSERT_TRUE(f);
    QString texto = f->Leitor->toPlainText();
    EXPECT_TRUE(texto.contains("Do mago.")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Geral."));

    // From the browser's list the same feat shows its general text.
    f->ReadingOnly = false;
    // vClasseTalento is still Mago here, so the change of text comes from ReadingOnly alone.
    f->MontaLeitura("70", "Foco", Talentos, 0);
    texto = f->Leitor->toPlainText();
    EXPECT_TRUE(texto.contains("Geral."));
    EXPECT_FALSE(texto.contains("Do mago."));
}

// A deity page and a weapon page in the browser's form: the page's own labels show as
// bold text, the data as it was typed.
#include "AberturaDescricao.h"
#include "FonteFalsa.h"
#include "FrmDescricao.h"
#include "Ligacoes.h"
#include "PaginaLeitura.h"
#include "Receptores.h"
#include "Sessao.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace Descricoes;

namespace {

// Fixture that feeds one deity and one weapon to the browser from in-memory maps and reads the
// finished page back as plain text. fonte answers by key: books by id, names by table, field and
// id, rows by table and condition. Ler() opens a page, and the test looks for fragments in the
// text it returns.
class FrmDescricaoFichasTest : public ::testing::Test {
protected:
    FonteFalsa fonte;
    QWidget chamador;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vPlataforma = QStringLiteral("Linux");
        Sessao().vTema = 2;
        // Hands back its third argument, so no stored setting can alter the page.
        Shell::Ligacoes().LerConfig = [](const QString &, const QString &, const QString &p) { return p; };
        DescricaoUi::LigarAbridores();
        fonte.livros["3"] = QStringLiteral("Livro do Jogador");
        // 5 and 12 are the ID_PLN and ID_ARM of the deity below; the page has to turn them into
        // these names.
        fonte.nomes["dados.planos.PLANO|5"] = QStringLiteral("Sete Céus");
        fonte.nomes["dados.item.ITEM|12"] = QStringLiteral("Maça Pesada");
        // The condition carries the id passed to Ler(). The text contains <sempre>, and the
        // weapon's an ampersand and a <b> pair: all of it has to appear as typed characters, not
        // act as markup.
        fonte.registros["dados.divindade|ID = 7"] = FonteFalsa::Linha(
            {{"ID_ARM", "12"}, {"POSTOI", "19"}, {"ID_PLN", "5"}, {"PAGINA", "107"}, {"ID_FON", "3"},
             {"SIMBOLO", "Punho segurando raios"}, {"ASPECTO", "Justiça, coragem"}, {"POSTOT", "Deus Maior"},
             {"TENDENCIAS", "LB, LN, NB"}, {"PLANTEAO", "Aldoran"}, {"TENDENCIA2", "Bom"}, {"TENDENCIA1", "Leal"},
             {"DESCRICAO", "Dogma: proteger os fracos <sempre>."}});
        // Guerra comes twice and before Bem, yet the page must read "Bem, Guerra": sorted and
        // without the repeat.
        fonte.registros["dados.divdom|ID_DIV = 7"] = FonteFalsa::Linha({{"DOMINIO", "Guerra"}}, 1)
                                                     + FonteFalsa::Linha({{"DOMINIO", "Bem"}}, 2)
                                                     + FonteFalsa::Linha({{"DOMINIO", "Guerra"}}, 3);
        fonte.registros["dados.item|ID = 21"] = FonteFalsa::Linha(
            {{"PESO", "1,5"}, {"DISTANCIA", "18"}, {"DECISIVO", "3"}, {"MARGEM", "20"}, {"QTDD", "1"}, {"VALOR", "75"},
             {"PAGINA", "116"}, {"ID_FON", "3"}, {"MAGICO", "1"}, {"TIPO", "Perfurante"}, {"CLASSE", "Comum"},
             {"CATEGORIA", "Distância"}, {"MATERIAL", "Mitral"}, {"BASE", "AD"}, {"DANO", "d8"},
             {"TAMANHO", "Médio"}, {"SIMILAR", "Arco Curto"}, {"DUR", "5"}, {"PV", "5"}, {"QUEBRA", "1"},
             {"DESCRICAO", "Um arco de teixo & corda <b>encerada</b>."}});
        chamador.setGeometry(40, 50, 900, 640);
        chamador.show();
    }
    void TearDown() override
    {
        delete FrmDescricao.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Shell::Ligacoes().LerConfig = nullptr;
        Descricoes::DefinirAbridor(nullptr);
        Sessao() = TSessao{};
    }
    // The page as the reader sees it; a picture of it when TAVRO_CAPTURA_DIR names a folder.
    QString Ler(const QString &id, const QString &nome, int tipo, const char *captura)
    {
        // Qualified, because inside this class the bare name finds this method first.
        Descricoes::Ler(&chamador, id, nome, tipo);
        TFrmDescricao *f = FrmDescricao;
        if (!f)
            return QString();
        EXPECT_EQ(f->LbListar->text(), nome);
        if (qEnvironmentVariableIsSet("TAVRO_CAPTURA_DIR")) {
            f->resize(900, 680);
            // Lets the resized form lay itself out and paint before the picture is taken.
            QTest::qWait(100);
            f->grab().save(qEnvironmentVariable("TAVRO_CAPTURA_DIR") + '/' + QLatin1String(captura));
        }
        // The view collapses runs of blanks.
        return f->Leitor->toPlainText().simplified();
    }
};

}

TEST_F(FrmDescricaoFichasTest, DeityAndWeaponPagesReadAsText)
{
    const QString deus = Ler("7", "Heironar", Divindades, "divindade.png");
    for (const char *t : {"Divindade: Deus Maior Posto Divino: 19", "Plano Natal:  Sete Céus", "Domínios:  Bem, Guerra",
                          "Arma Favorita:  Maça Pesada", "Dogma: proteger os fracos <sempre>."})
        EXPECT_TRUE(deus.contains(QString::fromUtf8(t).simplified())) << t << "\n" << deus.toStdString();

    const QString arco = Ler("21", "Arco Longo", Armas, "arma.png");
    // Several stored values come out combined or expanded: QTDD 1 and DANO d8 become "1d8", MARGEM
    // 20 and DECISIVO 3 become "(20 x3)", VALOR 75 becomes "75,00 PO" and BASE "AD" becomes
    // "Ataque a Distância".
    for (const char *t : {"Valor:  75,00 PO          Peso: 1,5Kg", "Dano:  1d8  (20 x3) (Perfurante)",
                          "Base:  Ataque a Distância  Incremento: 18m", "Mágica:  +1  Material: Mitral",
                          "Dureza:  5 PV: 5", "Um arco de teixo & corda <b>encerada</b>."})
        EXPECT_TRUE(arco.contains(QString::fromUtf8(t).simplified())) << t << "\n" << arco.toStdString();
}

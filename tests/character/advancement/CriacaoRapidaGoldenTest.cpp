// Whole quick creations on the built rules database with fixed dice: the sheet, the hit
// points, the ledger rows and the carried choices of two lists against golden files.
#include "BancoMemoria.h"
#include "CopiaBancoRegras.h"
#include "CriacaoRapida.h"
#include "DadoSemeado.h"
#include "IniDocument.h"
#include "TabelasRegras.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Flattens a creation into one text with four parts: sheet, totals, ledger and carried choices. A
// change in any of them, or in the order of ledger rows, shows up as a text difference.
QString Texto(const TCriacao &c)
{
    IniDocument ficha;
    for (const TChaveFicha &k : c.ficha)
        ficha.setValue(k.secao, k.chave, k.valor);
    QString t = QStringLiteral("# ficha\r\n") + ficha.text();
    t += QStringLiteral("# PV %1, XP %2\r\n\r\n# livro\r\n").arg(c.pv).arg(c.xp);
    // A default row supplies the column names. Their commas become tabs so that the heading lines
    // up with the tab-joined rows below.
    t += TLinhaLivro{}.Campos().replace(QLatin1Char(','), QLatin1Char('\t')) + QStringLiteral("\r\n");
    // The two arguments fill the first two columns of a row, which do not come from the creation
    // itself; fixed values keep the text repeatable.
    for (const TLinhaLivro &r : c.livro)
        t += r.Valores(QStringLiteral("0"), QStringLiteral("9")).join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    t += QStringLiteral("\r\n# pendentes\r\n");
    for (const QStringList &p : c.pendentes)
        t += p.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
    return t;
}

void ConfereGolden(const QString &atual, const QString &nome)
{
    // The file is opened without text translation, so its line ends must be the same \r\n that
    // Texto writes.
    QFile g(QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/advancement/golden/") + nome);
    // A missing golden file does not end the check: the expected text is then empty, the
    // comparison fails and the actual text is still written out.
    EXPECT_TRUE(g.open(QIODevice::ReadOnly)) << nome.toStdString();
    const QString esperado = QString::fromUtf8(g.readAll());
    // On a difference the actual text goes to the build directory under the same name, ready to be
    // compared with the golden file or to replace it after an intended change.
    if (atual != esperado) {
        QFile out(QStringLiteral(TAVRO_BINARY_DIR "/") + nome);
        if (out.open(QIODevice::WriteOnly))
            out.write(atual.toUtf8());
    }
    EXPECT_EQ(atual.toStdString(), esperado.toStdString())
        << "actual written to " TAVRO_BINARY_DIR "/" << nome.toStdString();
}

class CriacaoGolden : public ::testing::Test {
protected:
    // Declared before the database so that it is destroyed after it: the folder must outlive the
    // connection to the copy inside it.
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco;
    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(pasta);
        // An empty path means there is no database to copy, and the test is skipped, not failed.
        if (copia.isEmpty())
            GTEST_SKIP() << "rules database not built";
        banco = std::make_unique<BancoMemoria>(copia);
        // A kit of our own, so the golden file does not follow the catalogue's kits.
        ASSERT_TRUE(banco->ExecDD(QStringLiteral(
            "UPDATE classe SET INICIAL = '<PO>60|240</PO><ITM>199[10],187,72,122[2]</ITM>' WHERE CLASSE = 'Guerreiro';")));
        // Must follow the UPDATE, or rules cached earlier could hide the changed kit.
        Uteis::LimpaCachesRegras();
    }
    // Leaves no rows of this database cached for the next test, which may open a different one.
    void TearDown() override { Uteis::LimpaCachesRegras(); }
};

}

TEST_F(CriacaoGolden, HumanFighterWizardWithGearAndAKit)
{
    TEntradaCriacao e;
    e.nome = QStringLiteral("Bruna");
    e.usuario = QStringLiteral("jogadora");
    e.atributos = QStringList{"15", "14", "14", "10", "12", "8"};
    e.maximizar = QStringLiteral("Força");
    e.sortearPV = false;
    e.kit = true;
    // The list mixes plain, masterwork ("OP") and enhanced gear, so each way of naming and pricing
    // an item reaches the golden file.
    e.lista = {{"Raça", "Humano", ""},
               {"Classe", "Guerreiro", "2"},
               {"Classe", "Mago", "1"},
               {"Talento", "Ataque Poderoso", "1"},
               {"Perícia", "Escalar", "6"},
               {"Perícia", "Concentração", "2"},
               {"Armadura", "Cota de Malha", "2"},
               {"Arma", "Espada Longa", "OP"},
               {"Arma", "Lança Longa", "1"},
               {"Escudo", "Escudo Pesado de Madeira", "OP"},
               {"Itens Comuns", "Tocha", "10"}};
    // The function turns an id into the portrait link; a fixed pattern keeps the link in the
    // golden file predictable.
    const TCriacao c = CriacaoRapida::Monta(e, DadoFixo({7, 31}), [](const QString &id) {
        return QStringLiteral("https://img.example/") + id + QStringLiteral(".png");
    });
    // 10 for the first fighter level, plus 2 from Constitution 14 on each of the three levels;
    // with rolls off the later levels add no die.
    EXPECT_EQ(c.pv, 16);
    ConfereGolden(Texto(c), QStringLiteral("criacao-humano.txt"));
}

TEST_F(CriacaoGolden, RacialDiceTemplateAndMagicItems)
{
    TEntradaCriacao e;
    e.nome = QStringLiteral("Quíron");
    e.usuario = QStringLiteral("jogador");
    e.atributos = QStringList{"14", "12", "13", "10", "15", "8"};
    e.maximizar = QStringLiteral("Sabedoria");
    // With rolls on, the dice left after age and height go to the hit points of the class levels.
    e.sortearPV = true;
    e.lista = {{"Raça", "Centauro", ""},
               {"Modelo", "Celestial", ""},
               {"Classe", "Guerreiro", "4"},
               {"Itens Mágicos", "Anel da Escalada", "1"},
               {"Itens Mágicos", "Anel do Camaleão", "1"},
               {"Itens Mágicos", "Anel de Contramágica", "1"},
               {"Itens Mágicos", "Capa do Saltimbanco", "1"},
               {"Itens Mágicos", "Poção de Curar Ferimentos Leves", "3"}};
    // No link function is passed here, so this case also covers a creation without one.
    const TCriacao c = CriacaoRapida::Monta(e, DadoFixo({3, 9, 6, 5, 2}));
    // The hit points have no check of their own here; they are compared through the totals line of
    // the text.
    ConfereGolden(Texto(c), QStringLiteral("criacao-centauro.txt"));
}

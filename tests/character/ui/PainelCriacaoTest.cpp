// The hub's quick-creation panel offscreen on a small rules database: the point-buy total
// as scores are typed, what each kind shows, the search, the list's add, select and
// remove, emptying through the hub's call, and a refused creation that writes nothing.
#include "BancoMemoria.h"
#include "Mensagem.h"
#include "PainelCriacao.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "TabelasRegras.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets a small rules database, a live panel, a fake server and a real message dialog.
// The tests drive the panel's own widgets and read the result back from them, while chamadas and
// criados record what would have left the panel.
class Painel : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the database declared here outlives the panel
    // even when SetUp stops early.
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    std::unique_ptr<TPainelCriacao> p;
    QStringList chamadas;
    int criados = 0;

    // The order matters: the tables and rows exist, old caches are dropped, and the dialog and
    // fake server are in place before the panel is built. A failed ASSERT leaves SetUp, and gtest
    // then skips the test body.
    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // The rows carry the cases tested below: a race with a NULL ID_MON, two skills that differ
        // only after "10", and two items told apart by CLASSIFICACAO.
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(
            "insert into raca (ID, ID_MON, RACA, TP, NEP) values (1, NULL, 'Sem Criatura', 1, 0), (2, 5, 'Humano', 1, 0);"
            "insert into classe (ID, CLASSE, TIPO, DV) values (1, 'Guerreiro', 'Inicial', 'd10'),"
            "(4, 'Mago', 'Inicial', 'd4');"
            "insert into pericias (ID, PERICIA, BUSCA) values (1, '10 Passos', 'a'), (2, '10% Mais', 'b');"
            "insert into item (ID, ITEM, CLASSIFICACAO, MAGICO, MUNDANO) values (30, 'Espada Longa', 'Arma', 0, 1),"
            "(10, 'Tocha', 'Equipamento', 0, 1);")));
        Uteis::LimpaCachesRegras();
        Sessao() = TSessao{};
        Mensagem = new TMensagem;
        // The fake keeps the method name, drops the arguments and answers 0. It captures this
        // fixture, so TearDown has to take it out before the fixture goes.
        Uteis::SetServerCallFake([this](const QString &metodo, const QJsonArray &) {
            chamadas << metodo;
            return QJsonValue(0);
        });
        p = std::make_unique<TPainelCriacao>(nullptr, [] { return QStringLiteral("Bruna"); }, [this] { ++criados; });
        p->resize(1000, 420);
        p->show();
    }
    // The panel goes first, while the dialog and the fake it may use still exist. The global
    // pointer is then nulled so it doesn't point to a deleted dialog.
    void TearDown() override
    {
        p.reset();
        Uteis::SetServerCallFake(nullptr);
        delete Mensagem;
        Mensagem = nullptr;
        Uteis::LimpaCachesRegras();
    }

    // Takes exactly six scores in the order of the array below. They are typed key by key because
    // setText would bypass a validator and emit no textEdited.
    void Escores(const QStringList &v)
    {
        QLineEdit *c[] = {p->EdtFor, p->EdtDes, p->EdtCon, p->EdtInt, p->EdtSab, p->EdtCar};
        for (int i = 0; i < 6; ++i) {
            c[i]->clear();
            QTest::keyClicks(c[i], v[i]);
        }
    }
    // The kind comes first because choosing it refills the name and value combos. An empty value
    // leaves the value combo as the refill set it.
    void Adiciona(const QString &tipo, const QString &nome, const QString &valor = {})
    {
        p->CmbAddTp->setCurrentText(tipo);
        p->CmbAdd->setCurrentText(nome);
        if (!valor.isEmpty())
            p->CmbAddNv->setCurrentText(valor);
        p->BtnAdd->click();
    }
    QStringList Itens(QComboBox *c) const
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    // item() returns null for a cell that was never set, so the row must exist; callers check
    // rowCount with ASSERT before reading.
    QStringList Linha(int i) const
    {
        return {p->GridPDJ->item(i, 0)->text(), p->GridPDJ->item(i, 1)->text(), p->GridPDJ->item(i, 2)->text()};
    }
};

}

TEST_F(Painel, TypedScoresShowTheirTotalAndTheAbilityToMaximise)
{
    // By the usual point-buy costs this is 8 + 6 + 5 + 4 + 2 + 0 = 25.
    Escores({"15", "14", "13", "12", "10", "8"});
    EXPECT_EQ(p->EdtSunAtr->text(), "25");
    EXPECT_EQ(p->ComMax->currentText(), "Força");
    // The costs stop at 18, so a 19 blanks the total instead of leaving the earlier 25 or a
    // partial sum.
    Escores({"19", "10", "8", "8", "8", "8"});
    EXPECT_EQ(p->EdtSunAtr->text(), "");
    // Força and Sabedoria tie at 16, and the later of the two in field order is expected.
    Escores({"16", "8", "8", "8", "16", "8"});
    EXPECT_EQ(p->ComMax->currentText(), "Sabedoria");
    // Only digits are taken.
    p->EdtFor->clear();
    QTest::keyClicks(p->EdtFor, "1a2");
    EXPECT_EQ(p->EdtFor->text(), "12");
}

TEST_F(Painel, EachKindFillsItsCombosAndLabels)
{
    p->CmbAddTp->setCurrentText("Raça");
    EXPECT_EQ(p->LbAdd->text(), "Raça");
    // isHidden reads the widget's own flag, whereas isVisible would also depend on its parents
    // being shown.
    EXPECT_TRUE(p->LayTipo->isHidden());
    // A blank entry leads, and the races follow in ID order; by name, Humano would come first.
    EXPECT_EQ(Itens(p->CmbAdd), (QStringList{"", "Sem Criatura", "Humano"}));

    p->CmbAddTp->setCurrentText("Arma");
    EXPECT_EQ(p->LbAddNv->text(), "Mágica");
    EXPECT_FALSE(p->LayTipo->isHidden());
    EXPECT_TRUE(p->LayKit->isHidden());
    // Both items sit in one table, so this also proves that the torch is filtered out by its
    // classification.
    EXPECT_EQ(Itens(p->CmbAdd), (QStringList{"", "Espada Longa"}));
    EXPECT_EQ(Itens(p->CmbAddNv).mid(0, 3), (QStringList{"", "OP", "1"}));

    p->CmbAddTp->setCurrentText("Itens Comuns");
    EXPECT_FALSE(p->LayKit->isHidden());
    EXPECT_EQ(Itens(p->CmbAdd), (QStringList{"", "Tocha"}));

    // Ranks follow the classes already listed.
    Adiciona("Classe", "Guerreiro", "2");
    Adiciona("Classe", "Mago", "1");
    p->CmbAddTp->setCurrentText("Perícia");
    EXPECT_EQ(p->LbAddNv->text(), "Graduação");
    // Guerreiro 2 plus Mago 1 make 3 levels, and the highest rank is levels + 3 = 6.
    EXPECT_EQ(Itens(p->CmbAddNv).last(), "6");

    // The search takes "%" as typed.
    QTest::keyClicks(p->EdtAdd, "10%");
    // As an SQL wildcard, "10%" would match "10 Passos" too.
    EXPECT_EQ(p->CmbAdd->currentText(), "10% Mais");
    p->EdtAdd->clear();
    QTest::keyClicks(p->EdtAdd, "10 ");
    EXPECT_EQ(p->CmbAdd->currentText(), "10 Passos");
}

TEST_F(Painel, TheListAddsSelectsRemovesAndEmpties)
{
    Adiciona("Raça", "Sem Criatura");
    Adiciona("Raça", "Humano");
    Adiciona("Classe", "Guerreiro", "2");
    Adiciona("Arma", "Espada Longa", "OP");
    Adiciona("Arma", "Espada Longa", "2");
    Adiciona("Arma", "", "2"); // no name: nothing
    // Six calls leave three rows: the second race replaces the first, the repeated weapon only
    // changes its value from OP to 2, and the nameless one is ignored.
    ASSERT_EQ(p->GridPDJ->rowCount(), 3);
    EXPECT_EQ(Linha(0), (QStringList{"Raça", "Humano", ""}));
    EXPECT_EQ(Linha(2), (QStringList{"Arma", "Espada Longa", "2"}));

    // Starts from another kind, so the click on the class row has to switch the kind and refill
    // the lists before it can select name and value.
    p->CmbAddTp->setCurrentText("Raça");
    p->GridPDJCellClick(1, 1);
    EXPECT_EQ(p->CmbAddTp->currentText(), "Classe");
    EXPECT_EQ(p->CmbAdd->currentText(), "Guerreiro");
    EXPECT_EQ(p->CmbAddNv->currentText(), "2");

    // Nothing selected: nothing removed; then the selected row goes.
    p->GridPDJ->clearSelection();
    p->BtnDel->click();
    EXPECT_EQ(p->GridPDJ->rowCount(), 3);
    p->GridPDJ->selectRow(1);
    p->BtnDel->click();
    ASSERT_EQ(p->GridPDJ->rowCount(), 2);
    // With the class gone, the weapon moves up from row 2 to row 1.
    EXPECT_EQ(Linha(1)[0], "Arma");

    // As the hub's new-character button asks it.
    QMetaObject::invokeMethod(p.get(), "Esvaziar");
    // invokeMethod finds the method by its name at run time, so a renamed Esvaziar would still
    // compile and show up only here, with the rows still listed.
    EXPECT_EQ(p->GridPDJ->rowCount(), 0);
    EXPECT_TRUE(p->Lista().isEmpty());
}

TEST_F(Painel, ACreationWithoutRaceOrClassWritesNothing)
{
    // One case per refusal: no race at all, the race without a creature, and a race with no class.
    struct Caso {
        QList<QStringList> linhas;
        const char *erro;
    } casos[] = {
        {{{"Classe", "Guerreiro", "1"}}, "Defina a Raça"},
        {{{"Raça", "Sem Criatura", ""}, {"Classe", "Guerreiro", "1"}}, "Defina a Raça"},
        {{{"Raça", "Humano", ""}}, "Defina pelo menos uma Classe"},
    };
    for (const Caso &c : casos) {
        // Without this, the class row of the second case would remain and give the third one the
        // class it must lack.
        p->Esvaziar();
        for (const QStringList &l : c.linhas)
            Adiciona(l[0], l[1], l[2]);
        p->BtnCriar->click();
        EXPECT_EQ(Mensagem->LbPergunta->text(), QString::fromUtf8(c.erro));
        // A fresh dialog: the next message would wait behind this one.
        delete Mensagem;
        Mensagem = new TMensagem;
    }
    // Checked once after the loop, since the records add up over all the cases: no server call, no
    // creation callback and no character id in the session.
    EXPECT_TRUE(chamadas.isEmpty());
    EXPECT_EQ(criados, 0);
    EXPECT_TRUE(Sessao().vID_PER.isEmpty());
}

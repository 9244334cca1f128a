// The rating form against a real server: answer mode writes one row per rater and
// rated user, view mode pages read-only through every rating a user received.

#include "JogadoresFixture.h"

#include "FrmAvalia.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Each test signs in as some user where it matters, opens the form on a rated user through Abrir,
// drives its buttons and then checks either the stored row or what the form shows. Ratings are
// compared as a string of ten digits, one per question in order, where 0 stands for a question
// with no answer.
class FrmAvaliaTest : public JogadoresFixture<FrmAvaliaTest> {
public:
    static inline const std::string kSettings;

protected:
    void TearDown() override
    {
        // The pending note and the help opener are static, so they outlive the form and would leak
        // into the next test. The opener set below also captures a local list by reference, which
        // is gone once that test ends.
        TFrmAvalia::ObsPendente().clear();
        TFrmAvalia::AbreAjuda() = nullptr;
        JogadoresFixture::TearDown();
    }
    // Opens the form the way every opener does and shows it.
    TFrmAvalia *Abrir(int64_t avaliado, bool soLeitura)
    {
        // The opener takes no arguments: the rated user and the mode travel through the session,
        // so both must be set before it is called.
        Sessao().vAvaliado = QString::number(avaliado);
        Sessao().vSoLeitura = soLeitura;
        AbridoresJogadores().Avalia();
        EXPECT_TRUE(FrmAvalia);
        FrmAvalia->show();
        return FrmAvalia;
    }
    // Entry q - 1 of the list is the choice for question q. Questions past the end of the list
    // keep their answer, and a choice without a radio button is skipped.
    static void Responde(TFrmAvalia *f, const QList<int> &escolhas)
    {
        for (int q = 1; q <= escolhas.size(); ++q)
            if (QRadioButton *rb = f->Opcao(q, escolhas[q - 1]))
                rb->setChecked(true);
    }
    // Gives "rows|digits|note" for one rater and rated user. The maxima describe a single row only
    // when the count is 1, which is why the count leads the string.
    static std::string Linhas(int64_t critico, int64_t avaliado)
    {
        return Db("SELECT count(*) || '|' || max(AVALIACAO) || '|' || max(OBS) FROM logins.alaliacoes WHERE ID_CRITICO = " +
                  S(critico) + " AND ID_AVALIADO = " + S(avaliado));
    }
};

}

TEST_F(FrmAvaliaTest, AnswerModeWritesOneRowAndOverwritesIt)
{
    Como(W().tJog1, W().jog1, "Jogador Um");
    TFrmAvalia *f = Abrir(W().mestre, false);
    EXPECT_EQ(f->LbTopo->text(), "Avaliação");
    EXPECT_TRUE(f->LayAuto->isHidden());
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
    EXPECT_EQ(f->LbObs->text(), "Quero fazer Observações: (0/200)");
    // The -1 leaves question six unanswered and the list stops at seven, so the row reads
    // 1234501000; saving is enabled all the same.
    Responde(f, {1, 2, 3, 4, 5, -1, 1});
    f->OBS->setPlainText("Bom mestre, \"justo\"; d'água");
    EXPECT_TRUE(f->BtnSalvar->isEnabled());
    f->BtnSalvarClick();
    EXPECT_EQ(Linhas(W().jog1, W().mestre), "1|1234501000|Bom mestre, \"justo\"; d'água");
    EXPECT_FALSE(f->LbSalvar->isEnabled());
    EXPECT_EQ(QString::fromStdString(Db("SELECT DATA FROM logins.alaliacoes")),
              QDate::currentDate().toString("yyyy/MM/dd") + " 00:00:00");
    // A second save, and a second opening, keep the one row.
    Responde(f, {5});
    f->BtnSalvarClick();
    EXPECT_EQ(Linhas(W().jog1, W().mestre), "1|5234501000|Bom mestre, \"justo\"; d'água");
    f = Abrir(W().mestre, false);
    EXPECT_TRUE(f->Opcao(1, 5)->isChecked());
    Responde(f, {4});
    f->BtnSalvarClick();
    EXPECT_EQ(Linhas(W().jog1, W().mestre), "1|4234501000|Bom mestre, \"justo\"; d'água");
    // Nobody rates in another's name.
    try {
        // The refusal may come as an exception or as a plain return; the row count afterwards
        // decides.
        Uteis::ServerSave("logins", "alaliacoes", "0", "ID_CRITICO,ID_AVALIADO,AVALIACAO",
                          QStringList{QString::number(W().jog2), QString::number(W().mestre), "1111111000"});
    } catch (const std::exception &) {
    }
    EXPECT_EQ(Db("SELECT count(*) FROM logins.alaliacoes WHERE ID_CRITICO = " + S(W().jog2)), "0");
}

TEST_F(FrmAvaliaTest, SelfEvaluationAndThePendingNote)
{
    Como(W().tJog2, W().jog2, "Jogador Dois");
    // Set before opening, because the form takes the note over when it is shown; a successful save
    // empties it.
    TFrmAvalia::ObsPendente() = "Saí da Campanha: Campanha A, Motivo: ";
    TFrmAvalia *f = Abrir(W().jog2, false);
    EXPECT_EQ(f->LbTopo->text(), "Auto Avaliação");
    EXPECT_FALSE(f->LayAuto->isHidden());
    EXPECT_EQ(f->OBS->toPlainText(), "Saí da Campanha: Campanha A, Motivo: ");
    f->FormShow();   // shown again: the note is not added twice
    EXPECT_EQ(f->OBS->toPlainText(), "Saí da Campanha: Campanha A, Motivo: ");
    Responde(f, {3, 4, 2, 5, 5, 4, 3, 0, 5, 0});
    f->BtnSalvarClick();
    EXPECT_EQ(Linhas(W().jog2, W().jog2), "1|3425543050|Saí da Campanha: Campanha A, Motivo: ");
    EXPECT_TRUE(TFrmAvalia::ObsPendente().isEmpty());
    // Help topic 151 through the reading page's opener.
    QStringList ajuda;
    TFrmAvalia::AbreAjuda() = [&](const QString &t, const QString &n, int tipo) {
        ajuda << t << n << QString::number(tipo);
    };
    f->BtnInfClick();
    EXPECT_EQ(ajuda, QStringList({"151", "Convites Para Campanha", "12"}));
}

TEST_F(FrmAvaliaTest, ViewModePagesReadOnlyThroughEveryRating)
{
    const std::string j1 = S(W().jog1);
    // The rows are paged in the order inserted here. The ninth digit of the second, a 2, is shown
    // as 0: 2222222123 reads back as 2222222103.
    W().server.sql("INSERT INTO logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO, OBS) VALUES"
                   " (" + S(W().mestre) + ", " + j1 + ", '1111111000', 'do mestre'),"
                   " (" + j1 + ", " + j1 + ", '2222222123', 'eu mesmo'),"
                   " (" + S(W().jog2) + ", " + j1 + ", '3333333000', 'do colega')");
    TFrmAvalia *f = Abrir(W().jog1, true);
    EXPECT_TRUE(f->OBS->isReadOnly());
    EXPECT_FALSE(f->LaySalvar->isHidden());
    EXPECT_TRUE(f->LayMid->isHidden());
    QStringList vistos;
    auto visto = [&] {
        vistos << f->LinhaAtual() + ":" + f->OBS->toPlainText() + ":" + f->LbTopo->text() + ":" + f->Digitos();
    };
    visto();
    // Three steps over three rows: the last one stays on 0003, hence its repeat in the list. The
    // three steps back likewise end on 0001.
    for (int i = 0; i < 3; ++i) {
        f->BtnNextClick();
        visto();
    }
    f->BtnPrevClick();
    f->BtnPrevClick();
    f->BtnPrevClick();
    visto();
    EXPECT_EQ(vistos, QStringList({"0001:do mestre:Avaliação:1111111000", "0002:eu mesmo:Auto Avaliação:2222222103",
                                   "0003:do colega:Avaliação:3333333000", "0003:do colega:Avaliação:3333333000",
                                   "0001:do mestre:Avaliação:1111111000"}));
    // A click on another answer puts the row's back.
    f->Opcao(1, 5)->setChecked(true);
    EXPECT_EQ(f->Digitos(), "1111111000");
    EXPECT_TRUE(f->Opcao(1, 1)->isChecked());

    // An outsider reads none of them: an empty questionnaire without the bottom bar.
    Como(W().tOutsider, W().outsider, "Forasteiro");
    f = Abrir(W().jog1, true);
    EXPECT_EQ(f->Digitos(), "0000000000");
    EXPECT_TRUE(f->LaySalvar->isHidden());
    EXPECT_EQ(f->IdAtual(), "0");
}

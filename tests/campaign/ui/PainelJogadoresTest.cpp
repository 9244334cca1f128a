// The master's players-and-invitations block driven offscreen against a real server:
// the listing per invitation state, invitations by id and open ones, applicants,
// removal behind a rating, messages.

#include "JogadoresFixture.h"

#include "FrmAvalia.h"
#include "FrmCampanha.h"
#include "FrmEnviar.h"
#include "PainelJogadores.h"
#include "Vigia.h"
#include "Contas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

namespace {

class PainelJogadoresTest : public JogadoresFixture<PainelJogadoresTest> {
public:
    static inline const std::string kSettings;

protected:
    void TearDown() override
    {
        delete form;
        form = nullptr;
        JogadoresFixture::TearDown();
    }
    TPainelJogadores *Abrir()
    {
        Uteis::LimpaCamp();
        Sessao().vID_CMP = QString::number(W().cmp);
        delete form;
        form = new TFrmCampanha;
        FrmCampanha = form;
        form->resize(1366, 720);
        form->FormShow();
        form->TShowTimer();
        form->TResizeTimer();
        return form->Jogadores;
    }
    static QStringList Coluna(QTableWidget *g, int c)
    {
        QStringList l;
        for (int r = 0; r < g->rowCount(); ++r)
            l << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return l;
    }
    static void Escolhe(QTableWidget *g, int linha) { g->setCurrentCell(linha, 3); }
    TFrmCampanha *form = nullptr;
};

}

TEST_F(PainelJogadoresTest, TheListingActsOnEachStateOnce)
{
    W().server.sql("UPDATE logins.usuario SET FONE = '" +
                   Uteis::PersonalDataScrambler("E", "(11)98765-4321").toStdString() + "' WHERE ID = " + S(conv));
    const int64_t aberto = Convite(0, 0), pessoal = Convite(1, conv), aplicante = Convite(2, W().outsider),
                  semPer = Convite(4, conv), comPer = Convite(5, W().jog1), recusou = Convite(6, W().outsider),
                  criou = Convite(8, W().jog2);
    TPainelJogadores *p = Abrir();
    using P = TPainelJogadores;
    // The players with characters, then the member without one; the phones the master may read.
    EXPECT_EQ(Coluna(p->GridPlays, P::ScCUsu), QStringList({"Jogador Um", "Jogador Dois", "Convidado"}));
    EXPECT_EQ(Coluna(p->GridPlays, P::ScCPer), QStringList({"Aria", "Bran", "? Personagem ?"}));
    EXPECT_EQ(Coluna(p->GridPlays, P::ScFone2).last(), "(11)98765-4321");
    EXPECT_EQ(Coluna(p->GridConvites, P::ScUsua), QStringList({"Convite Aberto", "Convidado", "Forasteiro"}));
    // A pending personal invitation shows part of the number (the member's phone is the
    // master's to read); the applicant's is not given.
    EXPECT_EQ(Coluna(p->GridConvites, P::ScFone), QStringList({"", "(11)98***-*321", ""}));
    EXPECT_EQ(Sit(aberto) + Sit(pessoal) + Sit(aplicante), "012");
    EXPECT_EQ(Sit(semPer), "5");
    EXPECT_EQ(Sit(comPer), "8");
    EXPECT_EQ(Sit(recusou), "9");
    EXPECT_EQ(Sit(criou), "<none>");
    const QString avisos = Avisos();
    for (const char *t : {"Forasteiro aceitou o Convite Aberto para participar dessa Campanha, e está aguardando",
                          "Convidado aceitou o Convite Individual", "Forasteiro recusou o Convite",
                          "Jogador Dois Aceitou o Convite e Criou seu personagem!"})
        EXPECT_TRUE(avisos.contains(QString::fromUtf8(t))) << t << "\n" << avisos.toStdString();
    EXPECT_EQ(form->TabControl1->currentWidget(), form->TabConfig);

    // Next listing: the 8 of the member with a character is reported and removed; the
    // applicant is reported again; 5 is not reported twice.
    LimpaAvisos();
    p->MontaConvites();
    EXPECT_EQ(Sit(comPer), "<none>");
    EXPECT_TRUE(Avisos().contains("Jogador Um Aceitou o Convite e Criou seu personagem!"));
    EXPECT_TRUE(Avisos().contains("aguardando sua análise"));
    EXPECT_FALSE(Avisos().contains("Convite Individual"));
}

// The player answers on his copy while the master's campaign form is open: the form
// looks again by itself and tells her, without being reopened.
TEST_F(PainelJogadoresTest, AnAnswerOnAnotherCopyShowsWithoutReopening)
{
    const int antes = TVigia::Intervalo();
    TVigia::Intervalo() = 50;
    const int64_t pessoal = Convite(1, conv);
    TPainelJogadores *p = Abrir();
    form->show();
    LimpaAvisos();
    EXPECT_FALSE(Coluna(p->GridPlays, TPainelJogadores::ScCUsu).contains("Convidado"));
    W().server.sql("UPDATE campanha.convite SET SIT = 4 WHERE ID = " + S(pessoal));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Avisos().contains("Convidado aceitou o Convite Individual"); }, 10000))
        << Avisos().toStdString();
    EXPECT_TRUE(Coluna(p->GridPlays, TPainelJogadores::ScCUsu).contains("Convidado"));
    EXPECT_EQ(Sit(pessoal), "5");
    // Told once: the next looks find nothing new.
    LimpaAvisos();
    QTest::qWait(300);
    EXPECT_FALSE(Avisos().contains("Convite Individual")) << Avisos().toStdString();
    form->hide();
    TVigia::Intervalo() = antes;
}

// The player accepts while the master's campaign form is hidden behind her tracker: the
// form tells her when it shows again, and his next acceptance is told once, not together
// with the one it missed.
TEST_F(PainelJogadoresTest, AnAcceptanceWhileTheFormIsHiddenIsToldOnceOnItsReturn)
{
    const int antes = TVigia::Intervalo();
    TVigia::Intervalo() = 50;
    const QString criou = QStringLiteral("Jogador Dois Aceitou o Convite e Criou seu personagem!");
    auto vezes = [&] { return int(Avisos().count(criou)); };
    Abrir();
    form->show();
    LimpaAvisos();
    form->hide();
    const int64_t primeiro = Convite(8, W().jog2);
    form->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return vezes() > 0; }, 10000)) << Avisos().toStdString();
    EXPECT_EQ(Sit(primeiro), "<none>");
    // Looks again find nothing new.
    EXPECT_FALSE(form->VigiaJogadores->Confere());
    EXPECT_EQ(vezes(), 1) << Avisos().toStdString();

    LimpaAvisos();
    const int64_t segundo = Convite(8, W().jog2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return vezes() > 0; }, 10000)) << Avisos().toStdString();
    EXPECT_EQ(Sit(segundo), "<none>");
    EXPECT_FALSE(form->VigiaJogadores->Confere());
    EXPECT_EQ(vezes(), 1) << Avisos().toStdString();
    form->hide();
    TVigia::Intervalo() = antes;
}

TEST_F(PainelJogadoresTest, InvitingByIdAndOpenPlaces)
{
    TPainelJogadores *p = Abrir();
    p->EdtID_PER->setText("id " + QString::number(conv));
    p->BtnID_PERClick();
    EXPECT_EQ(Db("SELECT count(*) || ':' || max(SIT) || ':' || max(ID_MST) FROM campanha.convite WHERE ID_USU = " + S(conv)),
              "1:1:" + S(W().mestre));
    EXPECT_TRUE(Avisos().contains("Convite enviado para o usuário Convidado"));
    EXPECT_TRUE(QString::fromStdString(Db("SELECT LOG FROM campanha.campanha WHERE ID = " + S(W().cmp)))
                    .contains("Você convidou o usuário"));
    // Again: nothing inserted, the date refreshed.
    W().server.sql("UPDATE campanha.convite SET DATA_AT = '2000-01-01 00:00:00'");
    LimpaAvisos();
    p->BtnID_PERClick();
    EXPECT_EQ(Db("SELECT count(*) FROM campanha.convite"), "1");
    EXPECT_NE(Db("SELECT DATA_AT FROM campanha.convite"), "2000-01-01 00:00:00");
    EXPECT_TRUE(Avisos().startsWith("Este Usuário já foi convidado a participar da sua Campanha.\nA data do convite foi"));
    // A user who takes no invitations.
    W().server.sql("UPDATE logins.usuario SET CONVITE = '0' WHERE ID = " + S(W().outsider));
    LimpaAvisos();
    p->EdtID_PER->setText(QString::number(W().outsider));
    p->BtnID_PERClick();
    EXPECT_EQ(Avisos(), "Este Usuário não aceita Convites");
    EXPECT_EQ(Db("SELECT count(*) FROM campanha.convite"), "1");

    // Free places: maximum minus two players minus the listed invitation.
    struct Caso {
        const char *maximo;
        int criados;
        bool aviso;
    } casos[] = {{"4", 1, true}, {"3", 0, true}, {"2", 0, false}};
    // Handing the campaign over goes to the confirmation panel with the picked player; never to oneself.
    using P = TPainelJogadores;
    Escolhe(p->GridPlays, int(Coluna(p->GridPlays, P::ScCID_USU).indexOf(QString::number(W().jog2))));
    p->BtnTransfClick();
    EXPECT_EQ(form->TagConfirma(), 2);
    EXPECT_EQ(form->AlvoTransferencia(), W().jog2);
    EXPECT_TRUE(form->Memo->toPlainText().contains("para o Usuário Jogador Dois."));
    for (const Caso &c : casos) {
        W().server.sql("DELETE FROM campanha.convite WHERE SIT = 0");
        p->MontaConvites();
        LimpaAvisos();
        form->EdtPDJQDT->setText(c.maximo);
        p->BtnConvitesClick();
        EXPECT_EQ(Db("SELECT count(*) FROM campanha.convite WHERE SIT = 0"), std::to_string(c.criados)) << c.maximo;
        EXPECT_EQ(Avisos().contains(QString::number(c.criados) + " Convites enviados!"), c.aviso) << c.maximo;
    }
}

TEST_F(PainelJogadoresTest, AnswersToApplicants)
{
    const int64_t a = Convite(2, conv), b = Convite(2, W().outsider);
    TPainelJogadores *p = Abrir();
    using P = TPainelJogadores;
    const int linhaA = int(Coluna(p->GridConvites, P::ScID_CON).indexOf(QString::number(a)));
    p->GridConvitesCellClick(0, linhaA);
    EXPECT_FALSE(p->LayAceites->isHidden());
    EXPECT_FALSE(p->LayActBot->isHidden());
    Escolhe(p->GridConvites, linhaA);
    p->BtnAceitaClick();
    EXPECT_EQ(Sit(a), "5");
    Escolhe(p->GridConvites, int(Coluna(p->GridConvites, P::ScID_CON).indexOf(QString::number(b))));
    p->BtnRecusaClick();
    EXPECT_EQ(Sit(b), "7");
    EXPECT_TRUE(QString::fromStdString(Db("SELECT LOG FROM campanha.campanha WHERE ID = " + S(W().cmp)))
                    .contains("Você Recusou o usuário a unir-se a campanha"));
}

TEST_F(PainelJogadoresTest, RemovingAMemberNeedsARatingFirst)
{
    Convite(5, conv);
    QStringList aliados;
    int avaliacoes = 0;
    AbridoresJogadores().DelAliados = [&](const QString &id) { aliados << id; };
    AbridoresJogadores().Avalia = [&] { ++avaliacoes; };
    TPainelJogadores *p = Abrir();
    using P = TPainelJogadores;
    const int linhaConv = int(Coluna(p->GridPlays, P::ScCID_USU).indexOf(QString::number(conv)));
    Escolhe(p->GridPlays, linhaConv);
    LimpaAvisos();
    p->BtnRemoverClick();
    EXPECT_EQ(Avisos(), "Antes de removê-lo da campanha, avalie o Jogador e diga-nos porque que removê-lo.");
    EXPECT_EQ(avaliacoes, 1);
    EXPECT_EQ(Sessao().vAvaliado, QString::number(conv));
    EXPECT_FALSE(Sessao().vSoLeitura);
    EXPECT_EQ(TFrmAvalia::ObsPendente(), "Removido da Campanha: Campanha A, Motivo: ");
    EXPECT_EQ(Db("SELECT SIT FROM campanha.convite"), "5");

    // Rated: a member without a character is closed.
    W().server.sql("INSERT INTO logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO) VALUES (" + S(W().mestre) + ", " +
                   S(conv) + ", '3333333000'), (" + S(W().mestre) + ", " + S(W().jog1) + ", '3333333000')");
    p->MontaConvites();
    Escolhe(p->GridPlays, int(Coluna(p->GridPlays, P::ScCID_USU).indexOf(QString::number(conv))));
    p->BtnRemoverClick();
    EXPECT_EQ(Db("SELECT SIT FROM campanha.convite"), "9");

    // With a character: question 40, answered for the row it was asked about.
    LimpaAvisos();
    const int linhaJog1 = int(Coluna(p->GridPlays, P::ScCID_USU).indexOf(QString::number(W().jog1)));
    Escolhe(p->GridPlays, linhaJog1);
    p->BtnRemoverClick();
    EXPECT_TRUE(Avisos().startsWith("Confirma remover o Personagem Aria do Jogador Jogador Um da Campanha?"));
    Escolhe(p->GridPlays, int(Coluna(p->GridPlays, P::ScCID_USU).indexOf(QString::number(W().jog2))));
    dialogo->Btn01Click();
    EXPECT_EQ(Db("SELECT ifnull(ID_CMP, '-') FROM campanha.personagem WHERE ID = " + S(W().per1)), "-");
    EXPECT_EQ(Db("SELECT ID_CMP FROM campanha.personagem WHERE ID = " + S(W().per2)), S(W().cmp));
    EXPECT_EQ(aliados, QStringList{QString::number(W().per1)});
    EXPECT_EQ(Coluna(p->GridPlays, P::ScCPer), QStringList({"Bran"}));
}

TEST_F(PainelJogadoresTest, TheComposerWritesToThePickedUser)
{
    Campanha().vNomeCampanha = "Campanha A";
    TPainelJogadores *p = Abrir();
    using P = TPainelJogadores;
    Escolhe(p->GridPlays, int(Coluna(p->GridPlays, P::ScCID_USU).indexOf(QString::number(W().jog1))));
    p->BtnMsgPDJClick();
    ASSERT_EQ(mostrados.size(), 1);
    auto *f = qobject_cast<TFrmEnviar *>(mostrados.last().data());
    ASSERT_TRUE(f);
    EXPECT_EQ(f->Destino(), QString::number(W().jog1));
    EXPECT_EQ(f->Corpo->toPlainText(), "Olá, meu nome é Mestre, eu sou o mestre da Campanha Campanha A.\n\n");
    f->show();
    EXPECT_TRUE(Sessao().vMontando);
    // Neither way: an alert, the form stays.
    f->ChkMsg->setChecked(false);
    f->ChkEmail->setChecked(false);
    LimpaAvisos();
    f->BtnEnviarClick();
    EXPECT_EQ(Avisos(), "Marque pelo menos um tipo de mensagem");
    EXPECT_TRUE(f->isVisible());
    // Both: one row as typed, the mail, and the joined answer.
    const QString texto = "Olá, \"Aria\"; d'água, amanhã";
    f->Corpo->setPlainText(texto);
    f->ChkMsg->setChecked(true);
    f->ChkEmail->setChecked(true);
    LimpaAvisos();
    f->BtnEnviarClick();
    EXPECT_EQ(Avisos(), "Mensagem Enviada!\nE-mail enviado com sucesso!");
    EXPECT_EQ(QString::fromStdString(Db("SELECT max(MENSAGEM) || '|' || max(LIDA) || '|' || count(*) FROM logins.mensagem")),
              texto + "|0|1");
    EXPECT_EQ(test::takeMail(W().server, "jog1@example.com").size(), 1u);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(Sessao().vMontando);
    // An unrelated user: refused, the text kept, the pollers released on closing.
    auto *g = new TFrmEnviar;
    mostrados << g;
    g->SetDestino(QString::number(W().outsider));
    g->Corpo->setPlainText("x");
    g->show();
    LimpaAvisos();
    g->BtnEnviarClick();
    EXPECT_TRUE(Avisos().startsWith("Mensagem não enviada"));
    EXPECT_TRUE(g->isVisible());
    g->BtnCloseClick();
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(Db("SELECT count(*) FROM logins.mensagem"), "1");
}

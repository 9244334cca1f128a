// The player's invitation inbox against a real server: what each listing shows and
// asks, the answers acting on the invitation they were asked about, joining with a new
// character, a campaign's members and its rules page.

#include "JogadoresFixture.h"

#include "FrmAvalia.h"
#include "FrmConvites.h"
#include "FrmInter.h"
#include "Campanha.h"
#include "PaginaLeitura.h"
#include "Temas.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHeaderView>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QTextDocument>

namespace {

// The tests act as the invited user and follow an invitation by its SIT code, which Convite takes
// first and Sit reads back. The character name prompt and the opening of a character are replaced
// by hooks, so a test can script the first and count the second.
class FrmConvitesTest : public JogadoresFixture<FrmConvitesTest> {
public:
    static inline const std::string kSettings;

protected:
    void SetUp() override
    {
        // The base comes first, as it prepares the world and the users; only then can the session
        // be switched to the invited one.
        JogadoresFixture::SetUp();
        Como(tConv, conv, "Convidado");
        nomes.clear();
        // Hands out the queued names in order and an empty one when they run out. Returning true
        // means the prompt was confirmed, so cancelling is not simulated.
        TFrmConvites::PedeNome() = [this](QString &nome) {
            nome = nomes.isEmpty() ? QString() : nomes.takeFirst();
            ++pedidos;
            return true;
        };
        pedidos = 0;
        aberturas = 0;
        TFrmInter::Ganchos().AbrirPersonagem = [this] { ++aberturas; };
    }
    void TearDown() override
    {
        delete FrmConvites;
        // The hook captures the fixture, so it is removed after the form is gone and before the
        // base is taken down.
        TFrmInter::Ganchos().AbrirPersonagem = nullptr;
        JogadoresFixture::TearDown();
    }
    // Destroys the previous inbox first, so a pointer kept from an earlier call is no longer
    // valid. A new form also starts again at its first listing, which is when the questions are
    // asked.
    TFrmConvites *Nova()
    {
        delete FrmConvites;
        return new TFrmConvites;
    }
    // One "kind:campaign" entry for each row, in grid order, so a comparison checks the sorting as
    // well as the content.
    static QStringList Tipos(TFrmConvites *f)
    {
        QStringList l;
        for (int r = 0; r < f->GridConvites->rowCount(); ++r)
            l << f->GridConvites->item(r, TFrmConvites::ScTipo)->text() + ":" +
                     f->GridConvites->item(r, TFrmConvites::ScCampanha)->text();
        return l;
    }
    // Finds the row by invitation id, since its position depends on the sorting; -1 when the
    // invitation is not listed.
    static int Linha(TFrmConvites *f, int64_t idConvite)
    {
        for (int r = 0; r < f->GridConvites->rowCount(); ++r)
            if (f->GridConvites->item(r, TFrmConvites::ScID_CON)->text() == QString::number(idConvite))
                return r;
        return -1;
    }
    QStringList nomes;
    int pedidos = 0, aberturas = 0;
};

}

TEST_F(FrmConvitesTest, TheFirstListingAsksAboutAPersonalInvitationAndTheAnswerActsOnIt)
{
    const int64_t a = Convite(1, conv), b = Convite(1, conv, W().otherCmp, "Campanha B");
    TFrmConvites *f = Nova();
    // With a personal invitation waiting, the first listing raises its question and leaves the
    // grid empty until it is answered.
    f->MontaConvites(0);
    EXPECT_TRUE(Tipos(f).isEmpty());
    EXPECT_TRUE(Avisos().startsWith("Você foi Convidado a juntar-se a Campanha: Campanha A"));
    EXPECT_FALSE(f->PrimeiraListagem());
    // Whatever the session holds by then, "Não" refuses the invitation asked about.
    Sessao().vID_Convite = QString::number(b);
    // The session now names the other invitation. The refusal must still land on the first one,
    // moving it from 1 to 6 while the second stays at 1.
    dialogo->Btn03Click();
    EXPECT_EQ(Sit(a), "6");
    EXPECT_EQ(Sit(b), "1");
    EXPECT_EQ(Tipos(f), QStringList({"Pessoal:Campanha B"}));
    EXPECT_TRUE(Avisos().contains("Você foi aceito a juntar-se à Campanha: Campanha B"));
    // "Aceitar" from the accept button: question 215, "Não" = accepted without a character.
    f->GridConvites->setCurrentCell(0, TFrmConvites::ScCampanha);
    LimpaAvisos();
    // Accepting asks whether to create a character now. Answering no moves the invitation to 5,
    // which the list shows as "Aceito".
    f->BtnAceitaClick();
    EXPECT_TRUE(Avisos().startsWith("Você aceitou juntar-se a Campanha: Campanha B"));
    dialogo->Btn03Click();
    EXPECT_EQ(Sit(b), "5");
    EXPECT_EQ(Tipos(f), QStringList({"Aceito:Campanha B"}));
}

// "Sim e Criar" opens the hub's new character for the campaign with its rules read: the
// quick creation offers only the races they allow (a campaign of basic races here).
TEST_F(FrmConvitesTest, CreatingForAnInvitationReadsTheCampaignsRules)
{
    // RacTP=1 is written to the row alone, so finding it in the shared settings later proves that
    // the answer read this campaign's rules.
    W().server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nNome=Campanha A\nRacTP=1\n' WHERE ID = " +
                   W().s(W().cmp));
    Convite(1, conv);
    TFrmConvites *f = Nova();
    f->MontaConvites(0);
    ASSERT_TRUE(Avisos().startsWith("Você foi Convidado a juntar-se a Campanha: Campanha A"));
    dialogo->Btn02Click();
    EXPECT_EQ(Sessao().vID_CMPConvite, QString::number(W().cmp));
    EXPECT_EQ(Campanha().vRacTP, 1);
}

TEST_F(FrmConvitesTest, ARefusalIsToldOnceAndTheRowGoes)
{
    const int64_t r = Convite(7, conv);
    TFrmConvites *f = Nova();
    f->MontaConvites(0);
    EXPECT_EQ(Tipos(f), QStringList({"Recusado:Campanha A"}));
    EXPECT_TRUE(Avisos().startsWith("Não foi desta vez, mas não desista.\nVocê foi recusado a juntar-se a Campanha: Campanha A"));
    // The listing that reports the refusal also deletes the invitation, yet still shows it that
    // once. The second listing therefore has neither row nor message.
    EXPECT_EQ(Sit(r), "<none>");
    LimpaAvisos();
    f->MontaConvites(0);
    EXPECT_TRUE(Tipos(f).isEmpty());
    EXPECT_EQ(Avisos(), "");
}

TEST_F(FrmConvitesTest, TwoAcceptedInvitationsOneName)
{
    const int64_t a = Convite(3, conv), b = Convite(3, conv, W().otherCmp, "Campanha B");
    TFrmConvites *f = Nova();
    f->MontaConvites(0);
    EXPECT_TRUE(Avisos().startsWith("Você foi aceito a juntar-se a Campanha: Campanha A"));
    // The first name carries a comma and apostrophes, which are stripped before it is stored. The
    // second is typed too, so the prompt runs twice.
    nomes = QStringList{"Nova, 'Heroína'", "Outra"};
    dialogo->Btn01Click();   // "Sim": a name for each
    EXPECT_EQ(pedidos, 2);
    EXPECT_EQ(aberturas, 1);
    // Only the first invitation gets its character and goes to 8; the other ends at 5, accepted
    // but still without one. The single character row and the single opening confirm it.
    EXPECT_EQ(Sit(a), "8");
    EXPECT_EQ(Sit(b), "5");
    EXPECT_EQ(Db("SELECT NOME || ':' || ID_CMP FROM campanha.personagem WHERE ID_USU = " + S(conv)),
              "Nova Heroína:" + S(W().cmp));
    // The session must point at the character just created, as that is the one being opened.
    EXPECT_EQ(Sessao().vID_PER.toStdString(), Db("SELECT ID FROM campanha.personagem WHERE ID_USU = " + S(conv)));
    EXPECT_EQ(Tipos(f), QStringList({"Aceito:Campanha B"}));
}

TEST_F(FrmConvitesTest, OpenInvitationsAndPreferences)
{
    // Two open places in the same campaign, so the listings below can show them merged into one
    // row.
    Convite(0, 0);
    Convite(0, 0);
    const int64_t deB = Convite(0, 0, W().otherCmp, "Campanha B");
    const int64_t pessoal = Convite(1, conv, W().otherCmp, "Campanha B");
    // A player of the campaign sees none of its open places; the other campaign's master none of his own.
    Como(W().tJog1, W().jog1, "Jogador Um");
    TFrmConvites *f = Nova();
    f->MontaConvites(0);
    EXPECT_EQ(Tipos(f), QStringList({"Aberto:Campanha B"}));
    // One row per campaign.
    Como(tConv, conv, "Convidado");
    // "2" and an empty preference both show everything, "1" keeps the personal invitations alone
    // and "0" hides them all.
    struct Caso {
        const char *preferencia;
        QStringList tipos;
    } casos[] = {
        {"2", {"Pessoal:Campanha B", "Aberto:Campanha A", "Aberto:Campanha B"}},
        {"", {"Pessoal:Campanha B", "Aberto:Campanha A", "Aberto:Campanha B"}},
        {"1", {"Pessoal:Campanha B"}},
        {"0", {}},
    };
    for (const Caso &c : casos) {
        W().server.sql("UPDATE logins.usuario SET CONVITE = '" + std::string(c.preferencia) + "' WHERE ID = " + S(conv));
        f = Nova();
        // Listed twice because the first pass may stop at its question with an empty grid; the
        // second fills it. Messages are cleared afterwards so that they do not pile up across the
        // cases.
        f->MontaConvites(0);   // the first listing asks about the personal one
        f->MontaConvites(0);
        LimpaAvisos();
        EXPECT_EQ(Tipos(f), c.tipos) << c.preferencia;
    }
    // Applying through an open invitation; refusing one changes nothing.
    W().server.sql("UPDATE logins.usuario SET CONVITE = NULL");
    f = Nova();
    f->MontaConvites(0);
    f->MontaConvites(0);
    LimpaAvisos();
    // Row 2 is the open place of Campanha B, after its personal invitation and the open row of
    // Campanha A.
    f->GridConvites->setCurrentCell(2, TFrmConvites::ScCampanha);
    f->BtnRecusaClick();
    EXPECT_EQ(Avisos(), "Não é preciso recusar um Convite Aberto, ignóre-o!");
    EXPECT_EQ(Sit(deB), "0");
    f->BtnAceitaClick();
    // Applying turns the open place into a request by this user: the code goes from 0 to 2 and the
    // user's id is written into it. The personal invitation to the same campaign keeps its 1.
    EXPECT_EQ(Sit(deB), "2");
    EXPECT_EQ(Db("SELECT ID_USU FROM campanha.convite WHERE ID = " + S(deB)), S(conv));
    EXPECT_TRUE(Avisos().contains("Sua solicitação foi enviada para o Mestre."));
    EXPECT_EQ(Tipos(f), QStringList({"Pessoal:Campanha B", "Analisando:Campanha B", "Aberto:Campanha A"}));
    EXPECT_EQ(Sit(pessoal), "1");
}

TEST_F(FrmConvitesTest, APickedMemberRowListsTheCampaignAndNoRefusesIt)
{
    const int64_t m = Convite(5, conv);
    Convite(4, W().outsider);
    // The name holds a script element and the picture address points at a local file, to see what
    // the page makes of text that a campaign's master can type freely.
    W().server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nNome=<script>alert(1)</script>\nTpRecurso=0\n"
                   "ValRecurso=100\nMapa=1\nNumCovidados=4\nURLConvite=file://" + QDir::tempPath().toStdString() +
                   "/convite.png\n' WHERE ID = " + S(W().cmp));
    // The picture really is written to disk, so its absence from the page cannot be put down to a
    // missing file.
    QImage(8, 8, QImage::Format_RGB32).save(QDir::tempPath() + "/convite.png");
    TFrmConvites *f = Nova();
    f->MontaConvites(0);
    f->GridConvitesCellClick(0, Linha(f, m));
    QStringList membros;
    for (int r = 0; r < f->GridPlays->rowCount(); ++r)
        membros << f->GridPlays->item(r, 1)->text() + ":" + f->GridPlays->item(r, 2)->text();
    // The master comes first, then the players with their characters, then the two accepted users
    // who have none and get a placeholder instead.
    EXPECT_EQ(membros, QStringList({"Mestre:Mestre", "Jogador Um:Aria", "Jogador Dois:Bran", "Convidado:? Personagem ?",
                                    "Forasteiro:? Personagem ?"}));
    // The rules page: the name as text, the fixed wealth, no local picture.
    const QString texto = f->WBConvite->toPlainText();
    // Read as plain text the name appears in full, while the page's HTML below must hold no script
    // element: the name was escaped, not removed.
    EXPECT_TRUE(texto.contains("<script>alert(1)</script>")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Fixo e Igual pra todos 100,00"));
    EXPECT_TRUE(texto.contains("Campanha para Até: 4 Jogadores"));
    EXPECT_FALSE(f->WBConvite->toHtml().contains("<img"));
    for (const QUrl &u : f->WBConvite->ImagensMostradas())
        EXPECT_FALSE(u.toString().contains("convite.png")) << u.toString().toStdString();
    EXPECT_FALSE(f->WBConvite->toHtml().contains("<script>"));
    // The question of a member row; "Não" refuses.
    EXPECT_TRUE(Avisos().contains("Você já está na Campanha: Campanha A\nDeseja criar um personagem agora?"));
    dialogo->Btn03Click();
    EXPECT_EQ(Sit(m), "6");
}

// Pictures of the inbox with a campaign's page and of the rating form in both themes,
// for a person to look at: written only when TAVRO_CAPTURAS names a folder.
// Opened as narrow as the hub it came from, the members' header still reads whole.
TEST_F(FrmConvitesTest, TheMembersHeaderReadsWholeInANarrowWindow)
{
    Convite(5, conv);
    TFrmConvites *f = Nova();
    f->resize(500, 700);
    f->show();
    QApplication::processEvents();
    // The size is set again once the form is on screen, so the measurement is made at 500 pixels
    // even if showing it changed the width.
    f->resize(500, 700);
    QApplication::processEvents();
    QHeaderView *h = f->GridPlays->horizontalHeader();
    // The hint is the width the header needs for its whole text, so a smaller section would cut
    // the title.
    EXPECT_GE(h->sectionSize(TFrmConvites::ScCPer), h->sectionSizeHint(TFrmConvites::ScCPer));
    EXPECT_GE(h->sectionSize(TFrmConvites::ScCUsu), h->sectionSizeHint(TFrmConvites::ScCUsu));
    f->hide();
}

// The three answer buttons look pressed while held: half opacity and the darker fill.
TEST_F(FrmConvitesTest, TheAnswerButtonsLookPressedWhileHeld)
{
    TFrmConvites *f = Nova();
    f->show();
    for (QPushButton *b : {f->BtnAceita, f->BtnRecusa, f->BtnAvaliacoes}) {
        SCOPED_TRACE(b->objectName().toStdString());
        auto *efeito = qobject_cast<QGraphicsOpacityEffect *>(b->graphicsEffect());
        ASSERT_TRUE(efeito);
        EXPECT_DOUBLE_EQ(efeito->opacity(), 1.0);
        // setDown changes the look without emitting pressed or released, so both signals are sent
        // by hand to reach the code that changes the opacity.
        b->setDown(true);
        emit b->pressed();
        EXPECT_DOUBLE_EQ(efeito->opacity(), 0.5);
        b->setDown(false);
        emit b->released();
        EXPECT_DOUBLE_EQ(efeito->opacity(), 1.0);
        // The colour is looked up after the release, so it has to be part of the button's standing
        // style sheet and not something added during the press.
        EXPECT_TRUE(b->styleSheet().contains("#D99C40")) << b->styleSheet().toStdString();
    }
    f->hide();
}

// GoogleTest leaves out tests with the DISABLED_ prefix unless asked to run them, so this needs
// both that option and the folder variable.
TEST_F(FrmConvitesTest, DISABLED_Capturas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    const int64_t m = Convite(5, conv);
    Convite(0, 0, W().otherCmp, "Campanha B");
    W().server.sql("UPDATE campanha.campanha SET CONFIGS = '[Config]\nNome=Campanha A\nDescricao=Uma mesa às sextas\n"
                   "TpRecurso=0\nValRecurso=100\nNumCovidados=4\n' WHERE ID = " + S(W().cmp));
    W().server.sql("INSERT INTO logins.alaliacoes (ID_CRITICO, ID_AVALIADO, AVALIACAO, OBS) VALUES (" + S(conv) + ", " +
                   S(conv) + ", '3425543050', 'Gosto de mesas calmas')");
    for (int tema : {0, 1}) {
        // The theme is set before the form is built, so that each picture shows a form created
        // under it.
        Sessao().vTema = tema;
        TFrmConvites *f = Nova();
        f->resize(1000, 760);
        f->show();
        f->GridConvitesCellClick(0, Linha(f, m));
        // Picking a member row raises a question; clearing it keeps the dialog from standing open
        // while the pictures are taken.
        LimpaAvisos();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f->grab().save(pasta + QStringLiteral("/convites-tema%1.png").arg(tema)));
        Sessao().vAvaliado = QString::number(conv);
        Sessao().vSoLeitura = false;
        AbridoresJogadores().Avalia();
        FrmAvalia->resize(800, 900);
        FrmAvalia->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(FrmAvalia->grab().save(pasta + QStringLiteral("/avaliacao-tema%1.png").arg(tema)));
    }
}

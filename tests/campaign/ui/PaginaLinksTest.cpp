/*
 * Tests the campaign links page first with its services replaced by lambdas, then against a real
 * server. The lambdas record alerts, sends and browser calls and count the saves, while the links
 * are kept in an IniStore; a test calls LerLinks(), fills the fields, calls a button's handler and
 * reads those records. The server test checks that a save leaves the other keys of the master's
 * document alone, and reads each player's queue as that player. Both depend on the global session,
 * which holds the current campaign.
 */
#include "Aparencia.h"
#include "FrmWeb.h"
#include "IniStore.h"
#include "LinksCampanha.h"
#include "PaginaLinks.h"
#include "Sessao.h"
#include "Stores.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace {

// The page is declared last and so destroyed first, while the store and lists its lambdas refer to
// still exist. Setting gravaOk to false makes the following saves fail as a refusing server would.
class PaginaLinksTest : public ::testing::Test {
protected:
    IniStore mst;
    QStringList alertas, oks, navegador, enviados;
    int gravacoes = 0;
    bool gravaOk = true;
    TPaginaLinks p;

    void SetUp() override
    {
        Sessao().vID_CMP = QStringLiteral("5");
        TServicosLinks &s = p.servicos;
        // The three members cover the forms ID_PER can take: a number, a string and null. The
        // first two become destinations, and the member without a character is left out of the
        // list.
        s.Membros = [](const QString &idCmp) {
            EXPECT_EQ(idCmp, QStringLiteral("5"));
            return QJsonArray{QJsonObject{{"ID_PER", 11}, {"NOME", "Ayla"}, {"ID_USU", 2}},
                              QJsonObject{{"ID_PER", "12"}, {"NOME", "Kael"}, {"ID_USU", 3}},
                              QJsonObject{{"ID_PER", QJsonValue()}, {"NOME", "Convidado"}, {"ID_USU", 4}}};
        };
        // The return type is spelled out because a lambda would otherwise return a copy, and the
        // page's changes would never reach mst.
        s.Mestre = [this]() -> IniStore & { return mst; };
        s.GravaMST = [this] {
            ++gravacoes;
            return gravaOk;
        };
        // The parts are joined with spaces, so an empty id shows up as two spaces in a row, as in
        // "L GRP 5  |ALL|".
        s.Envia = [this](const QString &tp, const QString &d, const QString &g, const QString &id, const QString &t) {
            enviados << QStringList{tp, d, g, id, t}.join(u' ');
        };
        s.Alerta = [this](const QString &t) { alertas << t; };
        s.OK = [this](const QString &t) { oks << t; };
        s.Navegador = [this](const QString &e) { navegador << e; };
    }
    void TearDown() override { Sessao() = TSessao{}; }
    void Preenche(const QString &nome, const QString &link)
    {
        p.EdtLink->setText(nome);
        p.MemLink->setPlainText(link);
    }
};

}

TEST_F(PaginaLinksTest, SavingAppendsOrChangesTheSelectedLinkAndRemovingRewritesTheTable)
{
    p.LerLinks();
    EXPECT_EQ(p.GridLink->rowCount(), 0);
    EXPECT_EQ(p.CmbSendTo->count(), 3);
    // Entry 0 stands for everybody and comes before the characters' ids.
    EXPECT_EQ(p.IdsDestino(), (QList<qint64>{0, 11, 12}));
    EXPECT_EQ(p.Selecionado(), -1);

    Preenche(QStringLiteral("Mapa"), QStringLiteral("  https://a.com/m.png \n"));
    p.BtnSalvaLinkClick();
    EXPECT_EQ(gravacoes, 1);
    // QTQ holds the number of links, and the links are stored under the keys 0, 1 and so on. The
    // address goes into the NM tag and the name into LK, and the blanks and line break around the
    // address are trimmed.
    EXPECT_EQ(Uteis::MemIniOp(mst, "L", "Links", "QTQ"), QStringLiteral("1"));
    EXPECT_EQ(Uteis::MemIniOp(mst, "L", "Links", "0"), QStringLiteral("<NM>https://a.com/m.png</NM><LK>Mapa</LK>"));
    // The saved link stays selected: saving again changes it in place.
    Preenche(QStringLiteral("Mapa da Torre"), QStringLiteral("https://a.com/m.png"));
    p.BtnSalvaLinkClick();
    EXPECT_EQ(p.GridLink->rowCount(), 1);
    // Drops the selection; without this step the next save would change the first link and not
    // append a second.
    p.BtnAddLinkClick();
    Preenche(QStringLiteral("Regras"), QStringLiteral("https://b.org/r"));
    p.BtnSalvaLinkClick();
    EXPECT_EQ(p.GridLink->rowCount(), 2);
    EXPECT_EQ(p.Selecionado(), 1);

    // Read back as another opening of the page reads it.
    TPaginaLinks outra;
    // Shares the services and with them the same store, so this page sees only what the first one
    // wrote to the document and nothing of its fields.
    outra.servicos = p.servicos;
    outra.LerLinks();
    ASSERT_EQ(outra.GridLink->rowCount(), 2);
    EXPECT_EQ(outra.GridLink->item(0, 0)->text(), QStringLiteral("Mapa da Torre"));
    outra.GridLinkCellClick(0);
    // Selecting a link also picks how it opens: the .png address selects the app, the other one
    // the browser.
    EXPECT_TRUE(outra.RbApp->isChecked());
    outra.GridLinkCellClick(1);
    EXPECT_TRUE(outra.RbBrowser->isChecked());
    EXPECT_EQ(outra.MemLink->toPlainText(), QStringLiteral("https://b.org/r"));

    p.GridLinkCellClick(0);
    p.BtnDelLinkClick();
    // Row 0 again: after the first removal the remaining link has moved up, so the keys are
    // renumbered and the count goes down to 0.
    p.GridLinkCellClick(0);
    p.BtnDelLinkClick();
    EXPECT_EQ(Uteis::MemIniOp(mst, "L", "Links", "QTQ"), QStringLiteral("0"));
    EXPECT_EQ(Uteis::MemIniOp(mst, "L", "Links", "--"), QString(98, u'-'));
    EXPECT_EQ(p.GridLink->rowCount(), 0);
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();

    // A refused save keeps the page as it was and says so.
    gravaOk = false;
    Preenche(QStringLiteral("X"), QStringLiteral("https://c.com"));
    p.BtnSalvaLinkClick();
    EXPECT_EQ(p.GridLink->rowCount(), 0);
    EXPECT_EQ(alertas, QStringList{QStringLiteral("O Link não foi salvo.")});
}

TEST_F(PaginaLinksTest, EachButtonSaysWhatIsMissingAndRefusesOtherSchemes)
{
    p.LerLinks();
    // Each case fills in the page, presses one button and expects exactly one alert. The handlers
    // are stored as member pointers, which std::function calls with the page as argument. An
    // address of blanks counts as missing, and the scheme check applies to saving, opening and
    // sending alike.
    const struct {
        const char *nome, *link;
        std::function<void(TPaginaLinks &)> clique;
        const char *alerta;
    } casos[] = {
        {"", "https://a.com", &TPaginaLinks::BtnSalvaLinkClick, "Dê um Nome ao seu Link"},
        {"A", "  ", &TPaginaLinks::BtnSalvaLinkClick, "Digite um Link"},
        {"A", "", &TPaginaLinks::BntOpenClick, "Defina um link"},
        {"A", "", &TPaginaLinks::BtnSendToClick, "Defina um link"},
        {"A", "file:///etc/passwd", &TPaginaLinks::BtnSalvaLinkClick,
         "Só endereços http ou https podem ser usados como Link."},
        {"A", "\\\\servidor\\share", &TPaginaLinks::BntOpenClick, "Só endereços http ou https podem ser usados como Link."},
        {"A", "ftp://a.com/x", &TPaginaLinks::BtnSendToClick, "Só endereços http ou https podem ser usados como Link."},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.alerta);
        alertas.clear();
        Preenche(QString::fromUtf8(c.nome), QString::fromUtf8(c.link));
        c.clique(p);
        EXPECT_EQ(alertas, QStringList{QString::fromUtf8(c.alerta)});
    }
    // With name and address now valid, only the missing recipient is left to complain about.
    p.CmbSendTo->setCurrentIndex(-1);
    alertas.clear();
    Preenche(QStringLiteral("A"), QStringLiteral("https://a.com"));
    p.BtnSendToClick();
    EXPECT_EQ(alertas, QStringList{QStringLiteral("Defina o Destinatário")});
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_TRUE(navegador.isEmpty());
    EXPECT_EQ(gravacoes, 0);
    // A refused press must not touch the document either, since a change left pending would travel
    // with the next save.
    EXPECT_EQ(p.servicos.Mestre().alteracoes().size(), 0);
}

TEST_F(PaginaLinksTest, AnUnsavedLinkIsSentByCharacterIdAndOpened)
{
    p.LerLinks();
    // The name contains a bar on purpose. Bars separate the fields of the command, so in the
    // message it has to travel as "&#124;" while the viewer's tab shows it as typed.
    Preenche(QStringLiteral("Mapa | 1"), QStringLiteral("https://a.com/m.png"));
    p.RbApp->setChecked(true);
    p.BtnSendToClick();
    // Index 2 is Kael, after the entry for everybody and Ayla, so the message goes to id 12. The
    // APP and TIT fields are present only when the app is chosen, which is why the second message
    // ends after the address.
    p.CmbSendTo->setCurrentIndex(2);
    p.RbBrowser->setChecked(true);
    p.BtnSendToClick();
    EXPECT_EQ(enviados, (QStringList{QStringLiteral("L GRP 5  |ALL|LNK|https://a.com/m.png|APP|TIT|Mapa &#124; 1|"),
                                     QStringLiteral("E PDJ 5 12 |12|LNK|https://a.com/m.png|")}));
    EXPECT_EQ(oks, (QStringList{QStringLiteral("Link enviado para Todos"), QStringLiteral("Link enviado para Kael")}));

    p.BntOpenClick();
    EXPECT_EQ(navegador, QStringList{QStringLiteral("https://a.com/m.png")});
    p.RbApp->setChecked(true);
    p.BntOpenClick();
    ASSERT_TRUE(p.Web());
    EXPECT_TRUE(p.Web()->isFullScreen());
    EXPECT_EQ(p.Web()->TabWeb->tabText(0), QStringLiteral("Mapa | 1"));
    EXPECT_EQ(p.Web()->Endereco(), QStringLiteral("https://a.com/m.png"));
    // The viewer is a window of its own, so the test deletes it itself.
    delete p.Web();
    EXPECT_EQ(gravacoes, 0);

    // The text uses '\r' between its lines, so splitting on it gives five, with the battery advice
    // at index 3.
    p.BtnInfLocalClick();
    const QStringList linhas = oks.last().split(u'\r');
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[3], QStringLiteral("Recomendo a configuração \"Sem Restrições\" para a \"Economia de Bateria\" nas "
                                        "\"Informações do App\""));
}

// The address box stops typing and pasting at 490 characters and the name at 100; a stored
// longer address is shown whole and travels with its first 500.
TEST_F(PaginaLinksTest, TheAddressAndNameStopAtTheirLimitsAndALongStoredAddressTravelsCut)
{
    p.LerLinks();
    const QString base = QStringLiteral("https://a.com/");
    p.MemLink->setPlainText(base);
    p.MemLink->moveCursor(QTextCursor::End);
    // Inserted through the cursor, as pasted text would be: the base has 14 characters, so 476 of
    // the 600 fit. The key clicks below cover the other way in.
    p.MemLink->insertPlainText(QString(600, u'x'));
    EXPECT_EQ(p.MemLink->toPlainText(), (base + QString(600, u'x')).left(490));
    QTest::keyClicks(p.MemLink, QStringLiteral("yz"));
    EXPECT_EQ(p.MemLink->toPlainText().size(), 490) << "no key passes the limit";
    QTest::keyClicks(p.EdtLink, QString(120, u'n'));
    EXPECT_EQ(p.EdtLink->text(), QString(100, u'n'));

    const QString longo = base + QString(600, u'a');
    // Written straight to the document because the address box would not take 614 characters.
    LinksCampanha::Grava(mst, {{QStringLiteral("Longo"), longo}});
    p.LerLinks();
    p.GridLinkCellClick(0);
    EXPECT_EQ(p.MemLink->toPlainText(), longo) << "a stored address is shown whole";
    p.BtnSendToClick();
    // The cut leaves the 14 characters of the base and 486 of the rest. The address has no image
    // ending, so the browser is selected and no APP field follows.
    EXPECT_EQ(enviados, QStringList{QStringLiteral("L GRP 5  |ALL|LNK|") + longo.left(500) + u'|'});
}

// A save or a removal the server refuses leaves the master's document as it was, so the next
// save that succeeds carries only its own change.
TEST_F(PaginaLinksTest, WhatTheServerRefusesIsUndoneInTheDocument)
{
    // Stored directly, so that the document starts with one link before any refusal.
    LinksCampanha::Grava(mst, {{QStringLiteral("Mapa"), QStringLiteral("https://a.com/m.png")}});
    p.LerLinks();
    const QString texto = mst.doc.text();
    // The store keeps a list of pending changes beside its text. Both have to return to this
    // state: a change left in the list would be sent with the next save even if the text looked
    // right.
    const qsizetype operacoes = mst.alteracoes().size();
    gravaOk = false;
    Preenche(QStringLiteral("Regras"), QStringLiteral("https://b.org/r"));
    p.BtnSalvaLinkClick();
    p.GridLinkCellClick(0);
    p.BtnDelLinkClick();
    EXPECT_EQ(alertas, (QStringList{QStringLiteral("O Link não foi salvo."), QStringLiteral("O Link não foi excluído.")}));
    EXPECT_EQ(mst.doc.text(), texto);
    EXPECT_EQ(mst.alteracoes().size(), operacoes);
    EXPECT_EQ(p.GridLink->rowCount(), 1);

    gravaOk = true;
    p.BtnAddLinkClick();
    Preenche(QStringLiteral("Tesouro"), QStringLiteral("https://c.net/t"));
    p.BtnSalvaLinkClick();
    // Regras is absent, which shows that the refused link did not travel with this save, and Mapa
    // is still there after its refused removal.
    EXPECT_EQ(LinksCampanha::Ler(mst),
              (QList<LinksCampanha::TLink>{{QStringLiteral("Mapa"), QStringLiteral("https://a.com/m.png")},
                                           {QStringLiteral("Tesouro"), QStringLiteral("https://c.net/t")}}));
}

// A tool, not a test: the links page and the viewer with three tabs at 1366x768, both
// themes, into $TAVRO_CAPTURAS.
TEST_F(PaginaLinksTest, DISABLED_Capturas)
{
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    p.LerLinks();
    for (const char *n : {"Mapa da Torre", "Regras da Casa", "Trilha Sonora"}) {
        p.BtnAddLinkClick();
        Preenche(QString::fromUtf8(n), QStringLiteral("https://exemplo.com/") + QString::fromUtf8(n).toLower().replace(u' ', u'-') +
                                            QStringLiteral(".png"));
        p.BtnSalvaLinkClick();
    }
    p.GridLinkCellClick(0);
    for (int tema : {0, 1}) {
        // Set before the viewer below is built; the page already exists, so it gets the theme
        // through the call that follows.
        Sessao().vTema = tema;
        Aparencia::Tema(&p);
        p.resize(1366, 768);
        p.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(p.grab().save(pasta + QStringLiteral("/links-tema%1.png").arg(tema)));
        TFrmWeb w;
        for (int i = 1; i <= 3; ++i)
            w.AddPage(QStringLiteral("Página %1").arg(i), QStringLiteral("<h2>Grimório</h2><p>Página %1</p>").arg(i), i);
        w.show();
        w.resize(1366, 768);
        QCoreApplication::processEvents();
        EXPECT_TRUE(w.grab().save(pasta + QStringLiteral("/visualizador-tema%1.png").arg(tema)));
    }
}

#include "Consulta.h"
#include "Comando.h"
#include "JogadoresFixture.h"

namespace {

// Runs the page with its real services on the shared fixture; the test replaces only the two
// message callbacks.
class PaginaLinksServidorTest : public JogadoresFixture<PaginaLinksServidorTest> {
public:
    static inline const std::string kSettings;
};

// Signs the session in as the given player and reads the queue of one character, returning the
// command with its bars restored. Reading takes the entry out of the queue, so a second call gives
// the next one or an empty string. The session stays with that player afterwards, and quem may be
// null when the sender does not matter.
QString LeFilaLinks(const std::string &token, int64_t idUsu, const QString &idPer, TRemetente *quem)
{
    Sessao().vToken = QString::fromStdString(token);
    Sessao().vID_USU = QString::number(idUsu);
    return Canal::RestauraBarras(
        Uteis::SendCallBack(QStringLiteral("R"), QStringLiteral("PDJ"), Sessao().vID_CMP, idPer, QString(), quem));
}

}

TEST_F(PaginaLinksServidorTest, TheMastersLinksReachThePlayersAndTheDocumentKeepsOtherKeys)
{
    test::World &w = W();
    Sessao().vID_CMP = QString::number(w.cmp);
    w.server.sql("UPDATE campanha.campanha SET MESTRE = '[Missoes]\n0=Torre\n--=x\n' WHERE ID = " + w.s(w.cmp));
    // The master's copy is loaded now, before the other write below, so the save starts from a
    // document that is out of date.
    ASSERT_TRUE(Uteis::LerMST());
    TPaginaLinks p;
    QStringList alertas;
    p.servicos.Alerta = [&](const QString &t) { alertas << t; };
    p.servicos.OK = [](const QString &) {};
    p.LerLinks();
    // The two players' characters, by id.
    ASSERT_EQ(p.IdsDestino().size(), 3);
    EXPECT_TRUE(p.IdsDestino().contains(w.per1) && p.IdsDestino().contains(w.per2));

    p.EdtLink->setText(QStringLiteral("Mapa"));
    p.MemLink->setPlainText(QStringLiteral("https://a.com/m.png"));
    // Another copy writes the master document meanwhile.
    w.server.sql("UPDATE campanha.campanha SET MESTRE = '[Missoes]\n0=Torre\n1=Cripta\n--=x\n[Notas]\nA=1\n' WHERE ID = " +
                 w.s(w.cmp));
    p.BtnSalvaLinkClick();
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
    const std::string doc = Db("SELECT MESTRE FROM campanha.campanha WHERE ID = " + w.s(w.cmp));
    // Cripta and [Notas] were never in the page's copy. They survive because the save sends its
    // own changes and not the whole text.
    EXPECT_NE(doc.find("1=Cripta"), std::string::npos) << doc;
    EXPECT_NE(doc.find("[Notas]"), std::string::npos) << doc;
    EXPECT_NE(doc.find("0=<NM>https://a.com/m.png</NM><LK>Mapa</LK>"), std::string::npos) << doc;

    // To the group, then to the second player's character only.
    p.RbApp->setChecked(true);
    p.BtnSendToClick();
    // The position is looked up by id, so the test does not depend on the order in which the
    // server lists the members.
    p.CmbSendTo->setCurrentIndex(int(p.IdsDestino().indexOf(w.per2)));
    p.BtnSendToClick();
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join(u'\n').toStdString();
    const QString grupo = QStringLiteral("|ALL|LNK|https://a.com/m.png|APP|TIT|Mapa|");
    TRemetente quem;
    EXPECT_EQ(LeFilaLinks(w.tJog1, w.jog1, QString::number(w.per1), &quem), grupo);
    EXPECT_TRUE(quem.mestre);
    // Player 1 has already taken the group's message, and the second one was addressed to the
    // other character, so nothing is left.
    EXPECT_EQ(LeFilaLinks(w.tJog1, w.jog1, QString::number(w.per1), nullptr), QString());
    EXPECT_EQ(LeFilaLinks(w.tJog2, w.jog2, QString::number(w.per2), &quem), grupo);
    // Player 2 gets both messages, one per call and in the order they were sent.
    EXPECT_EQ(LeFilaLinks(w.tJog2, w.jog2, QString::number(w.per2), &quem),
              QStringLiteral("|") + QString::number(w.per2) + QStringLiteral("|LNK|https://a.com/m.png|APP|TIT|Mapa|"));
    EXPECT_EQ(quem.idUsuario, QString::number(w.mestre));

    // A player cannot write the links of the master's document.
    const std::string antes = Db("SELECT MESTRE FROM campanha.campanha WHERE ID = " + w.s(w.cmp));
    const auto r = w.as(w.tJog1)->call("AlterarDocumento",
                                       {"MESTRE", w.s(w.cmp), {"G", "Links", "0", "<NM>https://x.com</NM><LK>X</LK>"}});
    EXPECT_EQ(r.status, 403) << r.body;
    // Besides the 403, the stored document must be unchanged.
    EXPECT_EQ(Db("SELECT MESTRE FROM campanha.campanha WHERE ID = " + w.s(w.cmp)), antes);
}

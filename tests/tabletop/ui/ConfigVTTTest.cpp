// The scene configuration panel on the real board form against a real tavro-server: apply
// and save refusals on the fields, the refused apply while the scene is open, the fields
// that follow each other, the alignment frame, saving a slot (the document on the server,
// the library offer, a refused write), opening and closing the scene for two players (all
// or nothing), the live restrictions and the broadcast mode.
#include "CopiaBancoRegras.h"
#include "JogoServidor.h"

#include "AlcasVTT.h"
#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "ConfigVTT.h"
#include "Espera.h"
#include "FrmVTT.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"

#include "../../../src/shell/dialogs/Campos.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives the board form and its configuration panel as the campaign's master, with the fixture
// recording the form's messages and the calls the panel makes to its neighbours. Each test first
// calls documento(), which stores a scene document by SQL, reads it back through Uteis and loads
// the slot into the panel. It then calls the click handlers directly and compares messages,
// fields, board state and database rows. Sessao(), EstadoQuadro(), ConfigVTT::Vizinhos() and the
// server-call fake are global, so SetUp fills them and TearDown clears them for the next test.
const QString kLink = QStringLiteral("https://imagens.exemplo/taverna.png");

// The server world is a static shared by the tests of the suite, so rows left by one test are
// visible to the next; SetUp therefore empties the tables whose rows are counted here.
class ConfigVTTTest : public test::WorldSuite<ConfigVTTTest> {
public:
    static inline const std::string kSettings;

protected:
    // Declared before form, so even if the fixture were destroyed without TearDown the folder
    // would outlive the form.
    QTemporaryDir pasta;
    std::unique_ptr<TFrmVTT> form;
    // Borrowed from form->Config and valid only as long as that form; whoever replaces form must
    // set it again, as the capture at the end does.
    TPainelConfig *p = nullptr;
    // Filled in call order by the form's alerta hook, so comparing the whole list also proves that
    // no extra message was given.
    QStringList alertas;
    // One string per hook call, with its argument after a colon, such as "CompCena:41".
    QStringList vizinhos;

    // The session and board state are set before any test touches a field. If an ASSERT fails
    // here, gtest skips the test body but still runs TearDown.
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        // The table cenas lives in the schema comum and the other two in campanha, so the prefix
        // is chosen by name: "DELETE FROM comum.cenas" but "DELETE FROM campanha.tokens".
        for (const char *t : {"tokens", "callback", "cenas"})
            world->server.sql(std::string(t == std::string("cenas") ? "DELETE FROM comum." : "DELETE FROM campanha.") + t);
        // The background from the picture cache: no request leaves the machine.
        QImage img(350, 280, QImage::Format_RGB32);
        // 350 by 280 is the fixture slot's 1750 by 1400 divided by five, so picture and slot have
        // the same 5:4 proportion.
        img.fill(QColor(90, 120, 60));
        ASSERT_TRUE(CacheImagens().SalvaImg(img, kLink));
        EstadoQuadro() = TEstadoQuadro{};
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->resize(1366, 768);
        // The lambda holds the fixture's this pointer; the form that owns it is destroyed in
        // TearDown, before the fixture goes.
        form->alerta = [this](const QString &t) { alertas << t; };
        p = form->Config;
        comoMestre();
        // A reference to the global hook table, not a copy: the assignments below take effect for
        // the panel and stay until TearDown empties the table.
        auto &v = ConfigVTT::Vizinhos();
        v.LimparTokens = [this] { vizinhos << QStringLiteral("LimparTokens"); };
        v.CompCena = [this](qint64 id) { vizinhos << QStringLiteral("CompCena:%1").arg(id); };
        v.Compartilha = [this](const QString &l) { vizinhos << QStringLiteral("Compartilha:") + l; };
        v.Biblioteca = [this] { vizinhos << QStringLiteral("Biblioteca"); };
    }
    // Waits first for picture loads and cache writes to end, since they would otherwise run on
    // while the form, the session and the folder are taken away. The fake and the hooks go next
    // because they may hold references to this test.
    void TearDown() override
    {
        ESPERA_QUE(Imagens::Carregador().EmCurso() == 0 && CacheImagens().Gravando() == 0, 10000);
        Uteis::SetServerCallFake({});
        ConfigVTT::Vizinhos() = {};
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        Sessao() = TSessao{};
        test::DesfazJogoNoServidor();
    }
    void comoMestre()
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vID_CMP = QString::number(world->cmp);
        s.vMestre = true;
        s.vPDJ = false;
        s.FormReady = true;
        s.vMontando = false;
        s.CallingFormName = QStringLiteral("FrmINI");
        // Comes last, once the token, user and campaign of the session are in place.
        Uteis::RecriaModulo();
    }
    // The campaign's scene document on the server, read by the board and loaded in slot `cena`.
    void documento(const std::string &geral, const QString &cena = QStringLiteral("Cena1"))
    {
        // The caller's lines go straight after the [Geral] header, so each must end in CRLF or it
        // would run into the Seguranca line. The slot is always Cena1: 1750 by 1400 with a grid of
        // 70 makes 25 by 20 squares.
        const std::string doc = "[Geral]\r\n" + geral + "Seguranca=Marcador de Segurança\r\n\r\n[Cena1]\r\nlink=" +
                                kLink.toStdString() +
                                "\r\nWidth=1750\r\nHeigth=1400\r\nLeft=0\r\nTop=0\r\nGrade=70\r\nUsaGrade=True\r\n\r\n";
        // The document is pasted between single quotes, so a quote character in geral would end
        // the SQL text early. Writing by SQL bypasses the panel's own save, which is what the
        // tests examine.
        world->server.sql("UPDATE campanha.campanha SET VTT = '" + doc + "' WHERE ID = " + std::to_string(world->cmp));
        ASSERT_TRUE(Uteis::LerVTT());
        Uteis::CenaVTT() = cena;
        form->Pecas().GetMap(*form, cena);
        form->PConfig->show();
        // Messages given while loading are dropped, so a test sees only those its own actions
        // cause.
        alertas.clear();
    }
    // Aria and Bram are controlled by the two players and Orc by nobody, so a count of two in the
    // queue shows that a token without a controller adds no message.
    void tokensDeDoisJogadores()
    {
        TNovoToken n;
        const auto novo = [&](const QString &nome, const QString &tpini, const QString &ali, const QString &cnt) {
            // Starts from an empty record each time, so no field of the previous token carries
            // over.
            n = {};
            n.Nome = nome;
            n.TPINI = tpini;
            n.ALI = ali;
            // Only a player's token gets a character id; for Orc the field stays empty.
            n.ID_PER = ali == QLatin1String("PDJ") ? cnt : QString();
            n.CNT = cnt;
            n.ESPACO = QStringLiteral("1,5");
            n.GRD = QStringLiteral("G") + nome;
            n.Ver = QStringLiteral("S");
            EstadoQuadro().tokens.GravaToken(form->CriaToken(n));
        };
        novo(QStringLiteral("Aria"), QStringLiteral("PDJ_") + QString::number(world->per1), QStringLiteral("PDJ"),
             QString::number(world->per1));
        novo(QStringLiteral("Bram"), QStringLiteral("PDJ_") + QString::number(world->per2), QStringLiteral("PDJ"),
             QString::number(world->per2));
        novo(QStringLiteral("Orc"), QStringLiteral("CRI_40_1"), QStringLiteral("CRI"), QString());
    }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    // Counts the exact command over every recipient; a test that cares who received it must filter
    // by ID_DEST itself.
    static std::string fila(const std::string &comando)
    {
        return q("SELECT count(*) FROM campanha.callback WHERE COMANDO = '" + comando + "'");
    }
    // ifnull turns a missing document into empty text, so the find calls of the tests work on a
    // plain string.
    static std::string vtt() { return q("SELECT ifnull(VTT, '') FROM campanha.campanha WHERE ID = " + std::to_string(world->cmp)); }
    // A write of the scene document the server refuses; everything else as usual goes nowhere.
    static void gravacaoFalha()
    {
        // Every call made through Uteis now throws. A write of the document gives "disco cheio";
        // anything else gives "inesperado: " and the method's name, so an unplanned call shows up
        // in the message compared. The tests' own SQL does not pass through here and still reaches
        // the server. The fake stays until it is replaced by an empty one.
        Uteis::SetServerCallFake([](const QString &m, const QJsonArray &) -> QJsonValue {
            throw EServidor(m == QLatin1String("AlterarDocumento") ? QStringLiteral("disco cheio")
                                                                   : QStringLiteral("inesperado: ") + m,
                            500);
        });
    }
};

}

TEST_F(ConfigVTTTest, ApplyAndSaveRefuseBesideTheFieldAndApplyWhileOpenPutsTheSavedSettingsBackOnce)
{
    documento("Cena=Cena1\r\n");
    // The pointer to member names the field expected to carry the refusal. Apply and save differ
    // only for an empty link, where save calls it an invalid URL and apply asks for a link.
    struct Caso {
        QString link, largura, grade;
        QLineEdit *TPainelConfig::*campo;
        QString aplicar, salvar;
    } casos[] = {
        {QString(), "1750", "70", &TPainelConfig::EdtImg, "Defina um link de uma imagem", "O Link não é um URL válido"},
        {"file:///tmp/mapa.png", "1750", "70", &TPainelConfig::EdtImg, "O Link não é um URL válido",
         "O Link não é um URL válido"},
        {kLink, "0", "70", &TPainelConfig::EdtWidth, "Defina um tamanho válido para a imagem",
         "Defina um tamanho válido para a imagem"},
        {kLink, "1750", "0", &TPainelConfig::EdtGrade, "Defina um tamanho válido para a Grade, mesmo se for livre",
         "Defina um tamanho válido para a Grade, mesmo se for livre"},
    };
    const std::string antes = vtt();
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.aplicar.toStdString());
        // While vMontando is set the fields can be filled one by one without reacting to each
        // other, so each case holds exactly the values of its row.
        Sessao().vMontando = true;
        p->EdtImg->setText(c.link);
        p->EdtWidth->setText(c.largura);
        p->EdtGrade->setText(c.grade);
        Sessao().vMontando = false;
        alertas.clear();
        p->BtnAplicaClick();
        p->BtnSalvaClick();
        EXPECT_EQ(alertas, (QStringList{c.aplicar, c.salvar}));
        // The field shows the reason of the last refusal, and save was clicked after apply, hence
        // the save text even in the first case.
        EXPECT_EQ(Campos::Motivo(p->*c.campo), c.salvar);
    }
    EXPECT_EQ(vtt(), antes);

    // Open, with the panel up: one refusal, and the saved slot back in the fields.
    documento("Cena=Cena1\r\nOpen=True\r\n");
    // The flag in the session is set by hand, since documento() only loads the document and does
    // not go through the open button.
    Sessao().vVTTAberto = true;
    p->EdtWidth->setText(QStringLiteral("900"));
    p->EdtGrade->setText(QStringLiteral("50"));
    p->BtnAplicaClick();
    // Exactly one entry: putting the saved values back changes several fields, and none of those
    // changes may raise a second refusal.
    EXPECT_EQ(alertas, QStringList{"Não é possível fazer ajustes com o Cenário em Uso para os Jogadores"});
    EXPECT_EQ(p->EdtWidth->text(), "1750");
    EXPECT_EQ(p->EdtGrade->text(), "70");
    EXPECT_EQ(EstadoQuadro().vMapa[0][4], 70);
}

TEST_F(ConfigVTTTest, TheFieldsFollowEachOtherAndANewPictureGivesItsSize)
{
    documento("Cena=Cena1\r\n");
    EXPECT_EQ(p->TagAltura(), 1400);
    // The width follows at the slot's proportion: 700 * 1750 / 1400 = 875.
    p->EdtHeigth->setText(QStringLiteral("700"));
    EXPECT_EQ(p->EdtWidth->text(), "875");
    EXPECT_EQ(p->TagLargura(), 875);
    // With the proportion box off the two sizes are independent, so doubling the height leaves the
    // width at 875.
    p->ChkProp->setChecked(false);
    p->EdtHeigth->setText(QStringLiteral("1400"));
    EXPECT_EQ(p->EdtWidth->text(), "875");
    // Only the width and top fields (and a new link) ask for a new save before opening.
    EXPECT_TRUE(p->BtnOpen->isEnabled());
    // The width has already gone from 1750 to 875, but by following the height, and the open
    // button stayed enabled; a direct edit of the top field disables it.
    p->EdtTop->setText(QStringLiteral("5"));
    EXPECT_FALSE(p->BtnOpen->isEnabled());

    // Text that is no number falls back to a grid of 30 on the board instead of zero or the
    // previous value.
    p->EdtGrade->setText(QStringLiteral("abc"));
    EXPECT_EQ(EstadoQuadro().vGrade, 30.f);
    p->EdtGrade->setText(QStringLiteral("70"));
    EXPECT_EQ(EstadoQuadro().vGrade, 70.f);

    // Another picture: its own size in the fields, applied, the proportion box as it was.
    p->ChkProp->setChecked(true);
    // The added query makes a different link, so the picture is stored in the cache apart from the
    // fixture's one.
    const QString outro = kLink + QStringLiteral("?v=2");
    // 420 by 300 is 7:5 while the slot is 5:4, so a height of 300 can only come from the picture
    // itself and not from the proportion rule.
    QImage img(420, 300, QImage::Format_RGB32);
    img.fill(Qt::darkGray);
    ASSERT_TRUE(CacheImagens().SalvaImg(img, outro));
    p->EdtImg->setText(outro);
    p->EdtImgChange();
    // The picture arrives asynchronously, so the fields are awaited; the checks below rely on this
    // having happened.
    ESPERA_QUE(p->EdtWidth->text() == "420", 10000);
    EXPECT_EQ(p->EdtHeigth->text(), "300");
    EXPECT_TRUE(p->ChkProp->isChecked());
    EXPECT_EQ(EstadoQuadro().vMapa[0][0], 420);
    EXPECT_EQ(MapaVTT::Atual().config.link, outro);
    EXPECT_FALSE(p->BtnOpen->isEnabled());
}

TEST_F(ConfigVTTTest, TheAlignmentFrameSetsTheGridAndSuggestsASize)
{
    documento("Cena=Cena1\r\n");
    p->BtnSetAjustClick();
    // Mode 4 is the board's alignment mode; the start button gives way to the confirm button as
    // long as it lasts.
    EXPECT_EQ(EstadoQuadro().vModo, 4);
    EXPECT_FALSE(p->BtnAjust->isHidden());
    EXPECT_TRUE(p->BtnSetAjust->isHidden());
    // Inside the window, under the bar.
    EXPECT_TRUE(form->rect().contains(p->BtnAjust->geometry())) << p->BtnAjust->x() << "," << p->BtnAjust->y();
    EXPECT_GE(p->BtnAjust->y(), form->AlturaBarra());

    // At a grid of 70 a width of 1750 is exactly 25 squares. 1760 is 10 over and passes without a
    // word; 1780 is 30 over and brings the suggestion of 1750 by 1400.
    struct Caso {
        QString largura;
        QStringList alertas;
    } casos[] = {
        {"1750", {}},
        {"1760", {}},
        {"1780", {"Tamanho sugerido para o Cenário é 1750 X 1400"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.largura.toStdString());
        // With the box on, the new width would drag the height away from 1400 and change the size
        // suggested.
        p->ChkProp->setChecked(false);
        p->EdtWidth->setText(c.largura);
        p->EdtGrade->setText(QStringLiteral("70"));
        // The next multiples of 70 after 130 and 40 are 140 and 70, so the offsets expected below
        // are 130 - 140 = -10 and 40 - 70 = -30.
        AlcasVTT::PosicionaAjust(*form, 130, 40);
        auto *quadro = dynamic_cast<QGraphicsRectItem *>(form->Itens().Acha(QStringLiteral("ImgAjuste")));
        // The cast gives null both when the item is missing and when it is of another kind; the
        // checks after it dereference the pointer, hence ASSERT.
        ASSERT_TRUE(quadro);
        // The frame spans ten squares of 70.
        EXPECT_EQ(quadro->rect().width(), 700);
        EXPECT_TRUE(form->PConfig->isHidden());
        alertas.clear();
        p->BtnAjustClick();
        EXPECT_EQ(p->EdtGrade->text(), "70");
        // The second and third rounds start with these offsets already in the fields and end with
        // the same values, so a new alignment replaces the old one and does not add to it.
        EXPECT_EQ(p->EdtLeft->text(), "-10");
        EXPECT_EQ(p->EdtTop->text(), "-30");
        // The suggestion is only said: the width stays as typed.
        EXPECT_EQ(p->EdtWidth->text(), c.largura);
        EXPECT_EQ(alertas, c.alertas);
        EXPECT_FALSE(quadro->isVisible());
        EXPECT_FALSE(form->PConfig->isHidden());
        EXPECT_TRUE(p->BtnAjust->isHidden());
    }

    // Cancelled: the frame goes, the panel comes back, nothing changes.
    p->BtnSetAjustClick();
    // Accepted, 300 would give 300 - 350 = -50, so the -10 still found afterwards shows that the
    // position was dropped.
    AlcasVTT::PosicionaAjust(*form, 300, 300);
    p->BtnAjustOffClick();
    EXPECT_EQ(p->EdtLeft->text(), "-10");
    EXPECT_FALSE(form->PConfig->isHidden());
    EXPECT_FALSE(form->Itens().Acha(QStringLiteral("ImgAjuste"))->isVisible());
}

TEST_F(ConfigVTTTest, SavingWritesTheSlotThenTellsAndOffersTheLibrary)
{
    documento("Cena=Cena1\r\n");
    // The library (its table's picture links come with the library form): one entry of
    // the master's, one of another user.
    ConfigVTT::Vizinhos().EntradaBiblioteca =
        [](const QString &link) -> std::optional<ConfigVTT::TEntradaBiblioteca> {
        if (link == kLink)
            return ConfigVTT::TEntradaBiblioteca{41, QString::number(world->mestre)};
        if (link.endsWith(QLatin1String("alheia.png")))
            return ConfigVTT::TEntradaBiblioteca{42, QString::number(world->jog1)};
        return std::nullopt;
    };

    // Slot 2 saved with the current scene 1: the slot's keys in its section, VerLog in Cena1.
    Sessao().vMontando = true;
    // Checked while vMontando is set, so the slot change does not reload the board: the fields
    // keep the values of Cena1, and these are what the save writes into Cena2.
    p->RBMap2->setChecked(true);
    Sessao().vMontando = false;
    p->EdtLeft->setText(QStringLiteral("-10"));
    p->ChkTrava->setChecked(true);
    p->CmbCorLinha->setCurrentIndex(0);
    form->findChild<QCheckBox *>(QStringLiteral("ChkLogs"))->setChecked(true);
    alertas.clear();
    p->BtnSalvaClick();
    EXPECT_EQ(alertas, QStringList{"Cena2 salvo com Sucesso!"});
    EXPECT_TRUE(p->BtnOpen->isEnabled());
    const std::string doc = vtt();
    // The match covers the whole section, so the order of the keys counts as well as their values.
    // The colour keys come from the line colour picked above, entry 0 of the box.
    const std::string secao = "[Cena2]\r\nlink=" + kLink.toStdString() +
                              "\r\nWidth=1750\r\nHeigth=1400\r\nLeft=-10\r\nTop=0\r\nUsaGrade=True\r\nGrade=70\r\n"
                              "CorR=127\r\nCorG=255\r\nCorB=0\r\nCorA=255\r\nTrava=True\r\nEXEDE=False\r\nLuz=SemLuz\r\n";
    EXPECT_NE(doc.find(secao), std::string::npos) << doc;
    // Saving a slot also makes it the current one in [Geral].
    EXPECT_NE(doc.find("Cena=Cena2"), std::string::npos) << doc;
    EXPECT_NE(doc.find("VerLog=True"), std::string::npos) << doc;
    // VerLog stands before the [Cena2] header, so it was not written into the slot being saved.
    EXPECT_LT(doc.find("VerLog=True"), doc.find("[Cena2]")) << doc;
    // The user's own library entry of this picture follows the slot.
    EXPECT_EQ(vizinhos, QStringList{QStringLiteral("CompCena:41")});

    // Another user's entry: nothing; no entry: the share panel, prefilled.
    struct Caso {
        QString link;
        QStringList vizinhos;
    } casos[] = {
        {"https://imagens.exemplo/alheia.png", {}},
        {"https://imagens.exemplo/nova.png", {"Compartilha:https://imagens.exemplo/nova.png"}},
    };
    for (const Caso &c : casos) {
        vizinhos.clear();
        p->EdtImg->setText(c.link);
        p->BtnSalvaClick();
        EXPECT_EQ(vizinhos, c.vizinhos) << c.link.toStdString();
    }

    // A refused write: its reason, no success, and the scene cannot be opened.
    const std::string guardado = vtt();
    gravacaoFalha();
    alertas.clear();
    vizinhos.clear();
    // Changed so that a write that did get through would make the document differ from guardado.
    p->EdtGrade->setText(QStringLiteral("60"));
    p->BtnSalvaClick();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].startsWith("O Cenário NÃO foi salvo")) << alertas[0].toStdString();
    EXPECT_TRUE(alertas[0].contains("disco cheio")) << alertas[0].toStdString();
    EXPECT_FALSE(p->BtnOpen->isEnabled());
    EXPECT_TRUE(vizinhos.isEmpty());
    Uteis::SetServerCallFake({});
    EXPECT_EQ(vtt(), guardado);

    // Saving is refused while the players are in the scene.
    Sessao().vVTTAberto = true;
    alertas.clear();
    p->BtnSalvaClick();
    EXPECT_EQ(alertas, QStringList{"Não é possível Salvar com o Cenário em Uso para os Jogadores"});
}

TEST_F(ConfigVTTTest, OpeningAndClosingTheSceneForTwoPlayersIsAllOrNothing)
{
    TMensagem dialogo;
    // The global dialog pointer is kept and put back at the end, because dialogo is a local and
    // dies with the test.
    TMensagem *antes = Mensagem;
    Mensagem = &dialogo;
    // The document names Cena2 while the panel is loaded with Cena1; opening is refused as long as
    // the two disagree.
    documento("Cena=Cena2\r\n");
    tokensDeDoisJogadores();
    // Emptied after the tokens are created, so that the counts below start from zero whatever
    // their creation queued.
    world->server.sql("DELETE FROM campanha.callback");
    const std::string per1 = std::to_string(world->per1), per2 = std::to_string(world->per2);

    // Slot 1 checked, slot 2 defined.
    p->BtnOpenClick();
    EXPECT_EQ(alertas, QStringList{"Salve e Defina o Cenário antes de prosseguir"});
    EXPECT_FALSE(Sessao().vVTTAberto);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");

    // The open flag cannot be stored: nobody is called and the scene stays closed.
    Cena::DefineCena(Uteis::Store(Uteis::Doc::Vtt), QStringLiteral("Cena1"));
    // Only the in-memory store was changed to Cena1 above; from here the attempt to store the open
    // flag fails.
    gravacaoFalha();
    alertas.clear();
    p->BtnOpenClick();
    Uteis::SetServerCallFake({});
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains("disco cheio")) << alertas[0].toStdString();
    EXPECT_FALSE(Sessao().vVTTAberto);
    // The store is checked as well as the session: after a failed write neither may still say that
    // the scene is open.
    EXPECT_FALSE(Cena::Aberta(Uteis::Store(Uteis::Doc::Vtt)));
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");

    alertas.clear();
    p->BtnOpenClick();
    EXPECT_EQ(alertas, QStringList{"Os jogadores foram invocados"});
    EXPECT_TRUE(Sessao().vVTTAberto);
    EXPECT_NE(vtt().find("Open=True"), std::string::npos);
    for (const std::string &per : {per1, per2})
        EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO = '|VTT|OPEN|Cena1|' AND ID_DEST = " + per), "1");
    // One message for each player and two in total, so nobody else was called.
    EXPECT_EQ(fila("|VTT|OPEN|Cena1|"), "2");
    // Each player's token marked, its controller told.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|ALERT|PDJ_%'"), "2");
    EXPECT_FALSE(p->LayCenas->isEnabled());
    EXPECT_TRUE(form->PConfig->isHidden());

    // The live restrictions: sent and stored only while open from the tracker.
    p->ChkTrava->setChecked(true);
    p->ChkExeder->setChecked(true);
    EXPECT_EQ(fila("|VTT|TRAVA|TRUE|"), "2");
    EXPECT_EQ(fila("|VTT|EXEDE|TRUE|"), "2");
    // The board's limit is the opposite of the box: checked means tokens may exceed it, so vLimite
    // becomes false, and unchecking it at the end makes it true again.
    EXPECT_FALSE(EstadoQuadro().vLimite);
    const std::string aberto = vtt();
    EXPECT_NE(aberto.find("Trava=True"), std::string::npos) << aberto;
    EXPECT_NE(aberto.find("EXEDE=True"), std::string::npos) << aberto;

    // Closing cannot be stored: the scene stays open, nothing is purged or sent.
    world->server.sql("INSERT INTO campanha.callback (ID_CMP, DEST, ID_DEST, COMANDO) VALUES (" +
                      std::to_string(world->cmp) + ", 'PDJ', " + per1 + ", '|VTT|POS|0|10|20|')");
    // Includes the position message just planted, which a successful close must purge, so an
    // unchanged count proves both that nothing was removed and that nothing was added.
    const std::string fila0 = q("SELECT count(*) FROM campanha.callback");
    gravacaoFalha();
    alertas.clear();
    p->BtnOFFClick();
    Uteis::SetServerCallFake({});
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].startsWith("O Cenário continua aberto")) << alertas[0].toStdString();
    EXPECT_TRUE(Sessao().vVTTAberto);
    EXPECT_TRUE(Cena::Aberta(Uteis::Store(Uteis::Doc::Vtt)));
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), fila0);
    // Counts the questions waiting plus the one on screen: a failed close must not ask about the
    // tokens.
    EXPECT_EQ(dialogo.vFila.size() + (dialogo.vExibindo ? 1 : 0), 0);

    // The same click without the fake goes through: the planted position message is gone and each
    // player gets the OFF message.
    p->BtnOFFClick();
    EXPECT_FALSE(Sessao().vVTTAberto);
    EXPECT_NE(vtt().find("Open=False"), std::string::npos);
    EXPECT_EQ(fila("|VTT|POS|0|10|20|"), "0");
    EXPECT_EQ(fila("|VTT|OFF|"), "2");
    EXPECT_TRUE(p->LayCenas->isEnabled());
    ASSERT_EQ(dialogo.vNumPergunta, 29);
    EXPECT_EQ(dialogo.TextoAtual(), "Deseja Apagar os Tokens?");
    dialogo.Btn03Click();
    EXPECT_EQ(alertas.last(), "Os jogadores foram Expulsos");
    // Answering with the third button leaves the tokens alone. The handler of the other answer is
    // then fetched from the table of responses and run by hand, which is what calls LimparTokens.
    EXPECT_TRUE(vizinhos.isEmpty());
    (*Respostas().Passo(29, 1))(TContextoResposta{29, 1, 30});
    EXPECT_EQ(vizinhos, QStringList{"LimparTokens"});

    // Closed: the boxes only wait for the next save.
    world->server.sql("DELETE FROM campanha.callback");
    const std::string fechado = vtt();
    p->ChkTrava->setChecked(false);
    p->ChkExeder->setChecked(false);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");
    EXPECT_EQ(vtt(), fechado);
    EXPECT_TRUE(EstadoQuadro().vLimite);
    Mensagem = antes;
}

TEST_F(ConfigVTTTest, BroadcastModeTogglesItsLabelAndReloadsTheBoard)
{
    documento("Cena=Cena1\r\n");
    EXPECT_EQ(p->LbModComp->text(), "Ativar Modo Transmitir Janela");
    p->BtnTansClick();
    EXPECT_TRUE(EstadoQuadro().vTransmitir);
    EXPECT_EQ(p->LbModComp->text(), "Desativar Modo Transmitir Janela");
    EXPECT_EQ(form->lblStatus->text(), "Preparando o Formulário");
    EXPECT_FALSE(Sessao().FormReady);
    EXPECT_EQ(form->Estagio(), 0);
    // The loader was restarted; stopping its timer keeps it from running during the test, so
    // FormReady has to be set by hand for the next click.
    form->TShow->stop();
    Sessao().FormReady = true;
    p->BtnTansClick();
    EXPECT_FALSE(EstadoQuadro().vTransmitir);
    EXPECT_EQ(p->LbModComp->text(), "Ativar Modo Transmitir Janela");
    form->TShow->stop();
    alertas.clear();
    p->BtnInfCompClick();
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].startsWith("Modo de Compartilhamento de Janela\n")) << alertas[0].toStdString();
    EXPECT_TRUE(alertas[0].endsWith("a cada vez que entrar no App!"));

    // Another slot: defined in memory, the loader again from stage 0 on that slot.
    Sessao().FormReady = true;
    // With vMontando off, checking a slot takes effect at once, unlike in the saving test: it
    // becomes current both in Uteis and in the store, though the document has no [Cena3] section.
    p->RBMap3->setChecked(true);
    EXPECT_EQ(Uteis::CenaVTT(), "Cena3");
    EXPECT_EQ(Cena::CenaDefinida(Uteis::Store(Uteis::Doc::Vtt)), "Cena3");
    EXPECT_EQ(form->Estagio(), 0);
    EXPECT_TRUE(form->TShow->isActive());
    form->TShow->stop();
}

// Pictures of the panel over the fixture scene and of the alignment frame with its
// confirmation, in both themes (not a test). TAVRO_CAPTURA names the folder.
TEST_F(ConfigVTTTest, DISABLED_Captura)
{
    const QString destino = qEnvironmentVariable("TAVRO_CAPTURA");
    if (destino.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURA not set";
    QDir().mkpath(destino);
    for (int tema : {1, 2}) {
        Sessao().vTema = tema;
        // The form of SetUp is replaced so that the new one is built with the theme already in the
        // session; the alert hook and p belong to the old form and must be set again.
        form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
        form->alerta = [this](const QString &t) { alertas << t; };
        p = form->Config;
        form->resize(1366, 728);
        form->show();
        // Stops the loader and stands in for its end, hiding the waiting panel and marking the
        // form ready, so that documento() alone decides what is on the board.
        form->TShow->stop();
        form->PAguarde->hide();
        Sessao().FormReady = true;
        documento("Cena=Cena1\r\n");
        ESPERA_QUE(Imagens::Carregador().EmCurso() == 0, 5000);
        form->PVisivel(form->PConfig);
        // Lets pending layout and paint events run before the form is grabbed.
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QStringLiteral("%1/config-tema%2.png").arg(destino).arg(tema)));
        p->BtnSetAjustClick();
        AlcasVTT::PosicionaAjust(*form, 130, 40);
        QApplication::processEvents();
        EXPECT_TRUE(form->grab().save(QStringLiteral("%1/ajuste-tema%2.png").arg(destino).arg(tema)));
    }
}

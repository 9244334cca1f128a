#include "FrmWeb.h"
#include "IniStore.h"
#include "PaginaLinks.h"
#include "Sessao.h"
#include "Stores.h"

#include <QComboBox>
#include <QJsonObject>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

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
        s.Membros = [](const QString &idCmp) {
            EXPECT_EQ(idCmp, QStringLiteral("5"));
            return QJsonArray{QJsonObject{{"ID_PER", 11}, {"NOME", "Ayla"}, {"ID_USU", 2}},
                              QJsonObject{{"ID_PER", "12"}, {"NOME", "Kael"}, {"ID_USU", 3}},
                              QJsonObject{{"ID_PER", QJsonValue()}, {"NOME", "Convidado"}, {"ID_USU", 4}}};
        };
        s.Mestre = [this]() -> IniStore & { return mst; };
        s.GravaMST = [this] {
            ++gravacoes;
            return gravaOk;
        };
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
    EXPECT_EQ(p.IdsDestino(), (QList<qint64>{0, 11, 12}));
    EXPECT_EQ(p.Selecionado(), -1);

    Preenche(QStringLiteral("Mapa"), QStringLiteral("  https://a.com/m.png \n"));
    p.BtnSalvaLinkClick();
    EXPECT_EQ(gravacoes, 1);
    EXPECT_EQ(Uteis::MemIniOp(mst, "L", "Links", "QTQ"), QStringLiteral("1"));
    EXPECT_EQ(Uteis::MemIniOp(mst, "L", "Links", "0"), QStringLiteral("<NM>https://a.com/m.png</NM><LK>Mapa</LK>"));
    // The saved link stays selected: saving again changes it in place.
    Preenche(QStringLiteral("Mapa da Torre"), QStringLiteral("https://a.com/m.png"));
    p.BtnSalvaLinkClick();
    EXPECT_EQ(p.GridLink->rowCount(), 1);
    p.BtnAddLinkClick();
    Preenche(QStringLiteral("Regras"), QStringLiteral("https://b.org/r"));
    p.BtnSalvaLinkClick();
    EXPECT_EQ(p.GridLink->rowCount(), 2);
    EXPECT_EQ(p.Selecionado(), 1);

    // Read back as another opening of the page reads it.
    TPaginaLinks outra;
    outra.servicos = p.servicos;
    outra.LerLinks();
    ASSERT_EQ(outra.GridLink->rowCount(), 2);
    EXPECT_EQ(outra.GridLink->item(0, 0)->text(), QStringLiteral("Mapa da Torre"));
    outra.GridLinkCellClick(0);
    EXPECT_TRUE(outra.RbApp->isChecked());
    outra.GridLinkCellClick(1);
    EXPECT_TRUE(outra.RbBrowser->isChecked());
    EXPECT_EQ(outra.MemLink->toPlainText(), QStringLiteral("https://b.org/r"));

    p.GridLinkCellClick(0);
    p.BtnDelLinkClick();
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
    const struct {
        const char *nome, *link;
        std::function<void(TPaginaLinks &)> clique;
        const char *alerta;
    } casos[] = {
        {"", "https://a.com", &TPaginaLinks::BtnSalvaLinkClick, "De Um nome a seu Link"},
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
    p.CmbSendTo->setCurrentIndex(-1);
    alertas.clear();
    Preenche(QStringLiteral("A"), QStringLiteral("https://a.com"));
    p.BtnSendToClick();
    EXPECT_EQ(alertas, QStringList{QStringLiteral("Defina o Destinatário")});
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_TRUE(navegador.isEmpty());
    EXPECT_EQ(gravacoes, 0);
    EXPECT_EQ(p.servicos.Mestre().alteracoes().size(), 0);
}

TEST_F(PaginaLinksTest, AnUnsavedLinkIsSentByCharacterIdAndOpened)
{
    p.LerLinks();
    Preenche(QStringLiteral("Mapa | 1"), QStringLiteral("https://a.com/m.png"));
    p.RbApp->setChecked(true);
    p.BtnSendToClick();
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
    delete p.Web();
    EXPECT_EQ(gravacoes, 0);

    p.BtnInfLocalClick();
    const QStringList linhas = oks.last().split(u'\r');
    ASSERT_EQ(linhas.size(), 5);
    EXPECT_EQ(linhas[3], QStringLiteral("Recomendo a configuração \"Sem Restriçôes\" para a \"Economia de Bateria\" nas "
                                        "\"Informações do App\""));
}

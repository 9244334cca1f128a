// The player's live channel against a real tavro-server with a master and two players, on
// player one's copy: the master's orders sent by the other player change nothing and leave
// one line naming the head and the sender (the events' switch and rebuild among them); the
// same from the master act; a board change to
// another player's token is ignored, to his own applied; an event only a rule "1" row lets
// players switch off; AUTO written on "|ALL|ON|" on the player's own account row.
#include "World.h"

#include "ClienteServidor.h"
#include "CopiaBancoRegras.h"

#include "CanalJogador.h"
#include "CanalServidor.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "ICallbackSink.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Trace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

struct TQuadro : IQuadroJogador {
    QStringList log;
    QList<QStringList> tokens;  // key, controllers
    int Token(const QString &k) const override
    {
        for (int i = 0; i < tokens.size(); ++i)
            if (tokens[i][0] == k)
                return i;
        return -1;
    }
    int QtdTokens() const override { return int(tokens.size()); }
    QString Chave(int t) const override { return tokens.value(t).value(0); }
    QString Abreviado(int) const override { return {}; }
    QString Controle(int t) const override { return tokens.value(t).value(1); }
    void SetControle(int, const QString &) override {}
    bool Carregado() const override { return true; }
    void Legenda(const QString &) override {}
    void SetPos(double x, double y, int t) override { log << QStringLiteral("Pos %1 %2 %3").arg(t).arg(x).arg(y); }
    void SetClick(double, double) override {}
    void Alerta(const QString &) override {}
    void SetTAM(const QString &, const QString &, const QString &) override {}
    void SetDES(const QString &, const QString &, const QString &, const QString &, int) override {}
    void SetPV(const QString &, int) override {}
    void RotToken(int, const Canal::TComando &) override {}
    void SetStatus(const QString &s, const QString &, int t) override { log << QStringLiteral("Sts %1 %2").arg(t).arg(s); }
    void Nevoa(int) override {}
    void SetArea(const Canal::TComando &c) override { log << "Area " + c.Texto(); }
    void SetVerGrp(const QString &, const QString &) override {}
    void SetVer(const QString &, int) override {}
    void ReleOcultos() override {}
    void ImagemToken(const QString &, int) override {}
    void GetImagens() override {}
    void GetTokens() override {}
    void VTTOFF() override { log << "VTTOFF"; }
    void VTTLog() override {}
    void GetLuzes() override {}
    void GetTextos() override { log << "Textos"; }
    void SetTrava(bool) override {}
    void SetConfina(bool) override {}
    void SetVerLog(bool) override {}
    bool LogVisivel() const override { return false; }
    void BtnLogsClick() override {}
    void Posiciona(int) override {}
    void Separar(int) override {}
    void Unir(int, int, const QString &) override {}
    void GetEventos() override { log << "GetEventos"; }
    void GetNevoas() override {}
    void GetParedes() override {}
    void Som(const QString &) override {}
    QString MensagemEvento(int) const override { return {}; }
    void MarcaEvento(int l) override { log << QStringLiteral("Marca %1").arg(l); }
    QString RegraEvento(int l) const override { return l == 1 ? QStringLiteral("1") : QStringLiteral("0"); }
    void SetEventos(const Canal::TComando &c) override { log << "Eventos " + c.Campo(0); }
    void Proporcional(int, int) override {}
};

class CanalJogadorServidor : public WorldSuite<CanalJogadorServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TQuadro quadro;
    QStringList log;
    // What this copy answered the master directly (its presence).
    QStringList paraMestre;
    std::string a, p1, p2;
    std::unique_ptr<TCanalJogador> canal;
    std::unique_ptr<Canal::TEntrega> entrega;

    void SetUp() override
    {
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        auto &srv = world->server;
        a = world->s(world->cmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        srv.sql("DELETE FROM campanha.callback");
        srv.sql("UPDATE logins.usuario SET AUTO = NULL");
        clienteservidor::Liga(pasta.path(), srv.port());
        Uteis::RecriaModulo();
        Sessao().vToken = QString::fromStdString(world->tJog1);
        Sessao().vID_USU = QString::number(world->jog1);
        Sessao().vID_PER = QString::fromStdString(p1);
        Sessao().vID_CMP = QString::fromStdString(a);
        Sessao().vVTTAberto = true;
        EstadoPersonagem().PerNome = QStringLiteral("Aria");
        Uteis::InstalaCanal();
        Canal::Zera();
        quadro.tokens = {{"PDJ_" + QString::fromStdString(p1), ""}, {"PDJ_" + QString::fromStdString(p2), ""}};

        TVizinhosCanalJogador v;
        // A delivery of its own per test: a fresh database on PostgreSQL numbers its
        // commands from 1 again, which the program's one delivery has already handed out.
        entrega = std::make_unique<Canal::TEntrega>();
        v.Buscar = [this] {
            return entrega->Buscar(*Canal::Sink(), QStringLiteral("PDJ"), QString::fromStdString(a),
                                   QString::fromStdString(p1));
        };
        v.Mensagem = [this](const QString &t) { log << "Mensagem " + t; };
        v.NovoDia = [this](int d) { log << QStringLiteral("NovoDia %1").arg(d); };
        v.Imprime = [this] { log << "Imprime"; };
        v.PVMestre = [this](const QString &, const QString &val) { log << "PV " + val; };
        v.RecuperaAliado = [this](const QString &ali) {
            log << "Recupera " + ali;
            return ali.startsWith(QStringLiteral("Cmp_"));
        };
        v.PVAliado = [this](const QString &ali, const QString &val) {
            log << "PVAliado " + ali + ' ' + val + ' ' + Sessao().vCallDano;
        };
        v.IniciaCopia = [this](const QStringList &args) { log << "Copia " + args.join(','); };
        v.LeAuto = [] { return CanalJogador::LeAuto(); };
        v.GravaAuto = [](const QString &val) { CanalJogador::GravaAuto(val); };
        v.Donos = [] { return CanalJogador::Donos(); };
        v.Quadro = [this]() -> IQuadroJogador * { return &quadro; };
        v.VTTAberto = [] { return Sessao().vVTTAberto; };
        v.EnviaMestre = [this](const QString &t) { paraMestre << t; };
        canal = std::make_unique<TCanalJogador>(std::move(v));
    }
    void TearDown() override
    {
        canal.reset();
        Canal::SetSink(nullptr);
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("UPDATE logins.usuario SET AUTO = NULL");
        clienteservidor::Desliga();
    }
    // One command queued for player one's character by someone, and this copy's one poll.
    QStringList Envia(const std::string &token, const QString &texto)
    {
        world->as(token)->ok("CallBack", {"E", "PDJ", a, p1, texto.toStdString()});
        log.clear();
        quadro.log.clear();
        Uteis::ErrorBuffer().clear();
        canal->Retorno();
        return log + quadro.log;
    }
    std::string Auto(int64_t usuario) const
    {
        return world->server.scalar("SELECT COALESCE(AUTO, '#') FROM logins.usuario WHERE ID = " + world->s(usuario));
    }
};

}

TEST_F(CanalJogadorServidor, TheMastersOrdersComeOnlyFromTheMaster)
{
    const QString jog2 = QString::number(world->jog2);
    struct Caso {
        QString texto;
        QString cabeca;
        QStringList doMestre;
    };
    const QList<Caso> casos{
        {"|ALL|DIA|2|", "|ALL|DIA|", {"NovoDia 2", "Imprime"}},
        {"|PV|3/20|", "|PV|", {"PV 3/20"}},
        // An ally's points: the favourite made current first, the order held meanwhile.
        {"|PV|5|<ALI>Cmp_520_" + QString::fromStdString(p1) + "</ALI>", "|PV|",
         {"Recupera Cmp_520_" + QString::fromStdString(p1),
          "PVAliado Cmp_520_" + QString::fromStdString(p1) + " 5 |PV|5|<ALI>Cmp_520_" + QString::fromStdString(p1) + "</ALI>"}},
        {"|CONTROL|7|", "|CONTROL|", {"Copia 7"}},
        {"|IMP|", "|IMP|", {"Imprime"}},
        {"|VTT|OFF|", "|VTT|OFF|", {"VTTOFF"}},
        // The events editor's switch and the layer's rebuild.
        {"|VTT|EVEN|ON|1|", "|VTT|EVEN|ON|", {"Marca 1"}},
        {"|VTT|EVENTOS|", "|VTT|EVENTOS|", {"GetEventos"}},
        {"|ALL|ON|", "|ALL|ON|", {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto.toStdString());
        EXPECT_EQ(Envia(world->tJog2, c.texto), QStringList{});
        const QStringList linhas = Uteis::ErrorBuffer().split(u'\r', Qt::SkipEmptyParts);
        ASSERT_EQ(linhas.size(), 1) << Uteis::ErrorBuffer().toStdString();
        EXPECT_TRUE(linhas[0].contains("(usuário " + jog2 + ")")) << linhas[0].toStdString();
        EXPECT_TRUE(linhas[0].contains(c.cabeca)) << linhas[0].toStdString();
        EXPECT_EQ(Auto(world->jog1), "#");
        EXPECT_EQ(Envia(world->tMestre, c.texto), c.doMestre);
        EXPECT_TRUE(Uteis::ErrorBuffer().isEmpty()) << Uteis::ErrorBuffer().toStdString();
    }
    // "|ALL|ON|" from the master wrote the character on the player's own account row, and
    // only there; nobody else reads it.
    EXPECT_EQ(Auto(world->jog1), p1);
    EXPECT_EQ(Auto(world->jog2), "#");
    const std::string r = world->as(world->tJog2)
                              ->ok("Select", {"AUTO", "usuario", "logins", "ID = " + world->s(world->jog1), ""})
                              .get<std::string>();
    EXPECT_EQ(r.find("<AUTO>" + p1), std::string::npos) << r;
    // The combat's close clears it.
    Envia(world->tMestre, "|ALL|NEW|");
    EXPECT_EQ(Auto(world->jog1), "#");
}

TEST_F(CanalJogadorServidor, APlayerMovesOnlyTheTokensHeControls)
{
    const QString P1 = QString::fromStdString(p1);
    EXPECT_EQ(Envia(world->tJog2, "|VTT|POS|0|3|4|<TPINI>PDJ_" + P1 + "</TPINI>"), QStringList{});
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("recusado")));
    EXPECT_EQ(Envia(world->tJog2, "|VTT|STS|0|Caído|"), QStringList{});
    EXPECT_EQ(Envia(world->tJog2, "|VTT|STS|1|Caído|"), QStringList{QStringLiteral("Sts 1 Caído")});
    // A grant in the token's controllers lets him move it.
    quadro.tokens[0][1] = QString::fromStdString(p2);
    EXPECT_EQ(Envia(world->tJog2, "|VTT|POS|0|3|4|<TPINI>PDJ_" + P1 + "</TPINI>"), QStringList{"Pos 0 3 4"});
    EXPECT_EQ(Envia(world->tMestre, "|VTT|POS|1|5|6|"), QStringList{"Pos 1 5 6"});
    // Events: a player switches off only a rule "1" row.
    EXPECT_EQ(Envia(world->tJog2, "|VTT|EVEN|OFF|0|"), QStringList{});
    EXPECT_EQ(Envia(world->tJog2, "|VTT|EVEN|OFF|1|"), QStringList{"Eventos 1"});
}

TEST_F(CanalJogadorServidor, AHandedOverCharactersFormerOwnerNoLongerMovesItsToken)
{
    // Bran's owner keeps another character, so he stays in the campaign and sends as before.
    const std::string outro = world->s(world->server.insert(
        "INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->jog2) + ", " + a +
        ", 'PDJ', 'Eris')"));
    EXPECT_EQ(Envia(world->tJog2, "|VTT|STS|1|Caído|"), QStringList{QStringLiteral("Sts 1 Caído")});
    world->as(world->tMestre)->ok("TransferirPersonagem", {p2, world->s(world->jog1)});
    EXPECT_EQ(Envia(world->tJog2, "|VTT|STS|1|De pé|"), QStringList{});
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("recusado")));
    world->as(world->tMestre)->ok("TransferirPersonagem", {p2, world->s(world->jog2)});
    EXPECT_EQ(Envia(world->tJog2, "|VTT|STS|1|De pé|"), QStringList{QStringLiteral("Sts 1 De pé")});
    world->server.sql("DELETE FROM campanha.personagem WHERE ID = " + outro);
}

TEST_F(CanalJogadorServidor, BoardTextsAndPresenceRequestsComeOnlyFromTheMasterATemplateFromAnyone)
{
    // Forged by the other player: no rebuild, no answer, a line naming him.
    for (const char *texto : {"|VTT|TXT|", "|VTT|PDJ|"}) {
        paraMestre.clear();
        EXPECT_EQ(Envia(world->tJog2, QString::fromLatin1(texto)), QStringList{}) << texto;
        EXPECT_TRUE(paraMestre.isEmpty()) << texto;
        EXPECT_TRUE(Uteis::ErrorBuffer().contains(QString::fromLatin1(texto))) << Uteis::ErrorBuffer().toStdString();
    }
    // From the master: the texts drawn again, and his presence answered (the board open).
    EXPECT_EQ(Envia(world->tMestre, QStringLiteral("|VTT|TXT|")), QStringList{"Textos"});
    paraMestre.clear();
    Envia(world->tMestre, QStringLiteral("|VTT|PDJ|"));
    ASSERT_EQ(paraMestre.size(), 1);
    EXPECT_TRUE(paraMestre[0].startsWith(QStringLiteral("|VTT|PDJ|"))) << paraMestre[0].toStdString();
    EXPECT_TRUE(paraMestre[0].contains(QStringLiteral("<PER>") + QString::fromStdString(p1) + QStringLiteral("</PER>")));
    EXPECT_TRUE(paraMestre[0].contains(QStringLiteral("<STS>2</STS>"))) << paraMestre[0].toStdString();
    // Another player's template reaches this board.
    EXPECT_EQ(Envia(world->tJog2, QStringLiteral("|VTT|AREA|0|1|9|0|4,00|2,00|")),
              QStringList{"Area |VTT|AREA|0|1|9|0|4,00|2,00|"});
    EXPECT_EQ(Envia(world->tJog2, QStringLiteral("|VTT|AREA|OFF|")), QStringList{"Area |VTT|AREA|OFF|"});
}

// Confirming actions against a real tavro-server: a player's pick is stored, applied and
// listed again, and switched off; the master hears the routine message and a speech with
// the speaker as sender; a speech that looks like a command stays a message; an item's
// last charge confirmed from two copies at once is spent once.
#include "World.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "Beneficios.h"
#include "CanalServidor.h"
#include "Comando.h"
#include "ConfirmaAcao.h"
#include "Despachante.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "ServerCall.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// The same number is written as ID_ITEM in the item row and inside the "ITM_733" origin of the
// active row and of the pick, which is what ties an effect to its item in the last-charge test.
constexpr int kVarinha = 733;

class ConfirmaServidor : public WorldSuite<ConfirmaServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TServicoAcoes svc;
    Confirma::TVizinhosConfirma viz;
    // What the replaced neighbours were asked to do, in call order. A benefit entry puts the third
    // callback argument first, so tests can filter on "BC|" for an effect applied and "BC-|" for
    // one taken away.
    QStringList log;
    std::string a, p1, p2;
    // A delivery of this suite's own: the program's one remembers the ids it handed out,
    // and a later suite's fresh database numbers its commands from 1 again.
    Canal::TEntrega entrega;

    // Empties the tables these tests write to, so that row counts and exact listings depend on the
    // current test alone, and then rebuilds the session, module, stores and channel around it.
    void SetUp() override
    {
        a = world->s(world->cmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        world->server.sql("DELETE FROM campanha.ativos");
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.itens");
        NovaSessaoNoServidor(pasta, *world);
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        Uteis::InstalaCanal();
        EstadoBeneficios() = TEstadoBeneficios{};
        // The busy flag is reached through the class, not an instance, so a value left by an
        // earlier confirmation would outlive its object and carry into the next test.
        Confirma::TConfirmacao::Ocupado() = false;
        svc.vizinhos = Acoes::VizinhosPadrao();
        svc.vizinhos.Beneficio = [this](const QString &b, const QString &m, const QString &c, const QString &o, int) {
            log << c + "|" + o + "|" + m + "|" + b;
        };
        // Formulas come back unevaluated, which lets the tests compare benefit texts literally.
        svc.vizinhos.ValorVariavel = [](const QString &f, int, int) { return f; };
        svc.vizinhos.AcaoRegra = [](int, QString &, QString &) { return false; };
        svc.vizinhos.ListaDeNovo = [this] { log << "Lista"; };
        svc.vizinhos.EscondePainel = [this] { log << "Esconde"; };
        viz = Confirma::VizinhosPrograma();
        viz.GravaContadores = [](bool) { return true; };
        viz.rolagens.AtaqueEspecial = [this](const Presets::TDados &d) { log << "Dados|" + d.tipo; };
        // Spends through the real server call, with both ids sent as strings. A reply that is not
        // an integer becomes -1, so it cannot be mistaken for 0 charges left.
        viz.GastaCarga = [](qint64 per, qint64 item) {
            return int(Uteis::ServerCall(QStringLiteral("ConsumirMunicao"),
                                         QJsonArray{QString::number(per), QString::number(item)})
                           .toInteger(-1));
        };
    }
    void TearDown() override
    {
        Canal::SetSink(nullptr);
        DesfazModulo();
    }

    // Changes who the process acts as by overwriting the global session, which lets one test play
    // several people in turn. It sets vPDJ for the master too, whose calls pass "0" as the
    // character.
    void comoJogador(const std::string &token, int64_t usuario, const std::string &per)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = QString::fromStdString(per);
        Sessao().vID_CMP = QString::fromStdString(a);
        Sessao().vPDJ = true;
        Sessao().OrgPDJ = "Ficha";
        Sessao().CallingFormName = "FrmFichas";
    }
    // Prepares the pick that TConfirmacao reads. The owner key is built from the session's
    // character, so comoJogador must run first; the benefit text goes into the session, not into
    // the selection.
    void escolhe(const QString &id, const QString &acao, const QString &org, const QString &beneficios)
    {
        svc.selecionada = {};
        svc.selecionada.ID = id;
        svc.selecionada.ACAO = acao;
        svc.selecionada.ORG = org;
        svc.selecionada.chaveDono = "PDJ_" + Sessao().vID_PER;
        Sessao().vBENEFICIOS = beneficios;
    }
    // The inner SELECT fixes the id order before the rows are joined with spaces. A stored pick
    // reads like "PDJ_7:12:<OBS>2|", and an empty table gives an empty string.
    std::string linhas() const
    {
        return world->server.scalar(portableSql("SELECT group_concat(TIPO || ':' || ID_AÇA || ':' || BENEFICIOS, ' ') "
                                                "FROM (SELECT * FROM campanha.ativos ORDER BY ID) x"));
    }
    // Every command waiting for an addressee, with its sender's user id.
    QStringList recebe(const QString &dest, const QString &id)
    {
        QStringList r;
        Canal::TDespachante d(QStringLiteral("Teste"));
        const auto guarda = [&r](const Canal::TComando &c, const TRemetente &rem) {
            r << c.Palavras().join("/") + "@" + rem.idUsuario;
        };
        d.Registrar({"MSG"}, guarda);
        // An update command accepted from the master would add "Atualiza" to the result and so
        // break the exact list comparisons in the tests.
        d.Registrar({"IMP"}, [&r](const Canal::TComando &, const TRemetente &) { r << "Atualiza"; },
                    Canal::TQuemEnvia::SoMestre);
        // Stops at the first empty fetch; the limit of six keeps a queue that never empties from
        // hanging the test.
        for (int i = 0; i < 6; ++i)
            if (d.Despachar(entrega.Buscar(*Canal::Sink(), dest, Sessao().vID_CMP, id)) == Canal::TDespacho::Vazio)
                break;
        return r;
    }
};

TEST_F(ConfirmaServidor, APickIsStoredAppliedListedAndSwitchedOff)
{
    comoJogador(world->tJog1, world->jog1, p1);
    EstadoPersonagem().PerNome = "Aria";
    // VAL is a placeholder: the panel's value "2" takes its place, so "<OBS>VAL|" is both stored
    // and applied as "<OBS>2|".
    escolhe("12", "Vigiar", "AÇA_12", "<OBS>VAL|");
    Confirma::TPainel p;
    p.condicaoVisivel = true;
    p.valor = "2";
    p.rotuloAtivar = "Ativar";
    p.titulo = "Ações do Dia a Dia";
    EXPECT_EQ(Confirma::TConfirmacao(svc, viz).Executa(p), Confirma::TFim::Ligou);
    EXPECT_EQ(linhas(), "PDJ_" + p1 + ":12:<OBS>2|");
    EXPECT_EQ(log.filter("BC|"), QStringList{"BC|AÇA_12|P|<OBS>2|"});
    EXPECT_EQ(log.filter("Lista").size(), 1);

    // The master hears the routine with the player as sender.
    comoJogador(world->tMestre, world->mestre, "0");
    EXPECT_EQ(recebe("MST", "0"),
              QStringList{"MSG/Rotina do Personagem:Aria Vigiar@" + QString::number(world->jog1)});

    comoJogador(world->tJog1, world->jog1, p1);
    // The session's benefit text is empty this time, yet the removal logged below carries
    // "<OBS>2|": what is undone is the text applied earlier, not whatever the session holds now.
    escolhe("12", "Vigiar", "AÇA_12", "");
    p.rotuloAtivar = "Desativar";
    EXPECT_EQ(Confirma::TConfirmacao(svc, viz).Executa(p), Confirma::TFim::Desligou);
    EXPECT_EQ(linhas(), "");
    EXPECT_EQ(log.filter("BC-|"), QStringList{"BC-|AÇA_12|P|<OBS>2|"});
}

TEST_F(ConfirmaServidor, ASpeechReachesThePlayerAndTheMasterAsAMessageOnly)
{
    comoJogador(world->tJog1, world->jog1, p1);
    escolhe("123", "Falar", "AÇA_123", "");
    Confirma::TPainel p;
    p.rotuloAtivar = "Ativar";
    p.alvosVisiveis = true;
    // The text contains the command separators on purpose. If it were split at them, Palavras
    // would return more than the two words joined in the expected "MSG/..." entry.
    p.fala = "Cuidado |IMP| atrás";
    // One target is a player's character and the other a creature with id "0"; the speech for the
    // creature is expected in the master's queue.
    p.alvos = {{"\u00BB", "Bran", "PDJ", QString::fromStdString(p2), "2"}, {"\u00BB", "Ogro", "CRI", "0", "3"}};
    Confirma::TConfirmacao(svc, viz).Executa(p);

    const QString fala = "MSG/Cuidado |IMP| atrás@" + QString::number(world->jog1);
    comoJogador(world->tJog2, world->jog2, p2);
    EXPECT_EQ(recebe("PDJ", QString::fromStdString(p2)), QStringList{fala});
    comoJogador(world->tMestre, world->mestre, "0");
    EXPECT_EQ(recebe("MST", "0"), QStringList{fala});
}

TEST_F(ConfirmaServidor, TheLastChargeConfirmedFromTwoCopiesIsSpentOnce)
{
    world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, QTDE, ATUAL, CONSUMO) VALUES (" +
                         p1 + ", " + a + ", " + std::to_string(kVarinha) + ", 'Varinha', 1, 1, '1')");
    // Inserts the running effect directly, so the confirmation below acts as a switch-off. It is
    // called again before the second confirmation to give that one an effect to end as well.
    const auto ativo = [&] {
        world->server.insert("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ID_AÇA, ACAO, BENEFICIOS, RODADA, "
                             "RODS, ORG) VALUES (" + p1 + ", " + a + ", 'PDJ_" + p1 +
                             "', 300, 'Raio', '<AES>|<REF>12|', 0, 999, 'ITM_" + std::to_string(kVarinha) + "')");
    };
    ativo();
    comoJogador(world->tJog1, world->jog1, p1);

    // The other copy reads the charge too before this one spends it, then spends it first.
    const auto gasta = viz.GastaCarga;
    QList<int> respostas;
    // Plays both copies inside one call. With one charge left, the other copy's spend answers 0
    // and this copy's own then answers -1, while ATUAL stays at 0 and does not go negative. The
    // inner calls use gasta, copied beforehand, so the wrapper does not call itself.
    viz.GastaCarga = [&](qint64 per, qint64 item) {
        if (viz.ConsumoItem(per, item) == 1)
            respostas << gasta(per, item);
        respostas << gasta(per, item);
        return respostas.last();
    };
    escolhe("300", "Raio", "ITM_" + QString::number(kVarinha), "");
    Confirma::TPainel p;
    p.rotuloAtivar = "Desativar";
    Confirma::TConfirmacao(svc, viz).Executa(p);
    EXPECT_EQ(respostas, (QList<int>{0, -1}));
    EXPECT_EQ(world->server.scalar("SELECT CAST(ATUAL AS INTEGER) FROM campanha.itens"), "0");

    // Once none is left nothing more is asked of the server.
    ativo();
    // Any call would append 99 and make the list three long, so a size of 2 shows that the spend
    // was never attempted.
    viz.GastaCarga = [&](qint64, qint64) {
        respostas << 99;
        return 0;
    };
    escolhe("300", "Raio", "ITM_" + QString::number(kVarinha), "");
    Confirma::TConfirmacao(svc, viz).Executa(p);
    EXPECT_EQ(respostas.size(), 2);
}

}

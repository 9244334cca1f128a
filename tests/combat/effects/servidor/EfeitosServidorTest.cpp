// The effects service against a real tavro-server: a player switches his character's and
// his ally's effects and lets them expire; the gate refuses every row that is not his; the
// tracker's "|IMP|" reaches the player with the master as sender; an action's "|AÇA|"
// is applied by the target's own copy; the upgrade keeps rows written before it.
#include "World.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "Beneficios.h"
#include "CanalServidor.h"
#include "Consulta.h"
#include "Comando.h"
#include "Despachante.h"
#include "EstadoPersonagem.h"
#include "FrmModulo.h"
#include "RepositorioAtivos.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Trace.h"

#include <SqliteStorage.h>

#include <QMap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using json = nlohmann::json;

namespace {

// A tracker grid whose data sits at row 1, the current row; other rows read as empty and ignore
// writes. Cell tolerates a column outside the list, but SetCell indexes it directly and needs one
// from 0 to 43.
struct TGradeUmaLinha : IGradeIniciativa {
    QStringList linha = QStringList(44);
    int RowCount() const override { return 2; }
    QString Cell(int c, int l) const override { return l == 1 ? linha.value(c) : QString(); }
    void SetCell(int c, int l, const QString &t) override
    {
        if (l == 1)
            linha[c] = t;
    }
    int CurrentRow() const override { return 1; }
};

class EfeitosServidor : public WorldSuite<EfeitosServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TServicoAcoes svc;
    // Calls received by the replaced neighbours, in order. Benefit entries start with the third
    // callback argument, "BC" when applied and "BC-" when removed; messages start with "Msg|", and
    // redraws are the bare words "Imprime" and "Monta".
    QStringList log;
    std::string a, b, p1, p2;

    // Clears the effect and command tables, then builds a new session and module, so the exact row
    // listings and queue contents belong to the current test. The channel is not installed here;
    // tests that exchange commands do it themselves.
    void SetUp() override
    {
        a = world->s(world->cmp);
        b = world->s(world->otherCmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        world->server.sql("DELETE FROM campanha.ativos");
        world->server.sql("DELETE FROM campanha.callback");
        NovaSessaoNoServidor(pasta, *world);
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        // The tracker test points this global state at a grid on its own stack, so a fresh value
        // here keeps that pointer from reaching a later test.
        EstadoBeneficios() = TEstadoBeneficios{};
        svc.vizinhos = Acoes::VizinhosPadrao();
        svc.vizinhos.Beneficio = [this](const QString &bf, const QString &m, const QString &c, const QString &o,
                                        int) { log << c + "|" + o + "|" + m + "|" + bf; };
        svc.vizinhos.ValorVariavel = [](const QString &f, int, int) { return f; };
        // Stands in for the rules with three kinds of duration. Action 12 lasts 3 rounds by <ROD>,
        // 13 names no duration and gets 999, and 14 lasts 1 by <DUR>; the stored RODS is the
        // starting round plus that number. Other ids return false and leave both output texts
        // untouched.
        svc.vizinhos.AcaoRegra = [](int id, QString &acao, QString &beneficios) {
            static const QMap<int, QPair<QString, QString>> regras = {
                {12, {"Fúria", "<FOR>4|, <CON>4|<ROD>3|"}},
                {13, {"Faro", "<OBS>2|"}},
                {14, {"Derrubado", "<CA>-4|<DUR>1|"}},
            };
            if (!regras.contains(id))
                return false;
            acao = regras[id].first;
            beneficios = regras[id].second;
            return true;
        };
        svc.vizinhos.ImprimeFicha = [this] { log << "Imprime"; };
        svc.vizinhos.MontaAliado = [this] { log << "Monta"; };
        svc.vizinhos.Mensagem = [this](const QString &t) { log << "Msg|" + t; };
    }
    void TearDown() override
    {
        DesfazModulo();
    }

    // Switches the global session to another person and always marks it as a player's, so a test
    // acting as the master's tracker must set vPDJ back to false afterwards. OrgPDJ and vTPINI are
    // left alone and keep their earlier values.
    void comoJogador(const std::string &token, int64_t usuario, const std::string &per, const QString &cmp)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = QString::fromStdString(per);
        Sessao().vID_CMP = cmp;
        Sessao().vPDJ = true;
    }
    // Every row as "TIPO:ID_AÇA:RODADA-RODS:ORG", in id order.
    std::string linhas() const
    {
        return world->server.scalar(portableSql("SELECT group_concat(TIPO || ':' || ID_AÇA || ':' || RODADA || '-' "
                                                "|| RODS || ':' || ORG, ' ') FROM (SELECT * FROM campanha.ativos "
                                                "ORDER BY ID) x"));
    }
};

TEST_F(EfeitosServidor, APlayerSwitchesHisCharactersAndHisAllysEffectsAndTheyExpire)
{
    comoJogador(world->tJog1, world->jog1, p1, QString::fromStdString(a));
    Sessao().OrgPDJ = "Ficha";
    Sessao().vRodada = 2;
    svc.SetaAcao("A", "12", "");
    // Switching on the same action again must not add a second row. The one row started in round 2
    // with 3 rounds to run, so it ends at 2 + 3 = 5.
    svc.SetaAcao("A", "12", "");
    EXPECT_EQ(linhas(), "PDJ_" + p1 + ":12:2-5:AÇA_12");
    // The benefit text with its commas, exactly.
    EXPECT_EQ(world->server.scalar("SELECT BENEFICIOS FROM campanha.ativos"), "<FOR>4|, <CON>4|<ROD>3|");
    EXPECT_EQ(world->server.scalar("SELECT ID_PER || ':' || ID_CMP || ':' || ACAO FROM campanha.ativos"),
              p1 + ":" + a + ":Fúria");

    Sessao().OrgPDJ = "Aliados";
    // An ally's key ends in, or carries before a last number, the id of the character who owns it;
    // both shapes are tried.
    for (const QString &chave : {"Ani_3_" + QString::fromStdString(p1), "Con_2_" + QString::fromStdString(p1) + "_4"}) {
        Sessao().vTPINI = chave;
        // Emptied on each pass so that the second ally does not start with the list and origin
        // left by the first.
        Sessao().vAtivosAli.clear();
        svc.selecionada.ORG.clear();
        svc.SetaAcao("A", "13", "");
    }
    // Action 13 has no duration in its text, so its end is 2 + 999 = 1001.
    EXPECT_EQ(linhas(), "PDJ_" + p1 + ":12:2-5:AÇA_12 Ani_3_" + p1 + ":13:2-1001:AÇA_13 Con_2_" + p1 +
                            "_4:13:2-1001:AÇA_13");

    // The durations the action list shows, from its cache and straight from the server.
    EXPECT_EQ(svc.GetRods("12", "x"), "3 Rodadas");
    // An origin of "x" matches no row, so these answers rest on the action id. For an effect
    // without <ROD> the two ways of reading differ: "0 Rodadas" here, but an empty text after the
    // call with empty id and origin.
    EXPECT_EQ(svc.GetRods("13", "x"), "0 Rodadas");
    EXPECT_EQ(svc.GetRods("", ""), "");
    EXPECT_EQ(svc.GetRods("12", "x"), "3 Rodadas");
    // No row has action id 99, so this one is found by its origin.
    EXPECT_EQ(svc.GetRods("99", "AÇA_12"), "3 Rodadas");
    EXPECT_EQ(svc.GetRods("13", "x"), "");
    svc.LimpaRods();

    // End of the ally's turn in round 4: nothing is over yet; in round 5 the character's rage is.
    Sessao().vRodada = 4;
    Sessao().vTPINI = "Ani_3_" + QString::fromStdString(p1);
    svc.Finalizar(0, Sessao().vTPINI, true);
    EXPECT_EQ(log.filter("Msg|"), QStringList());
    Sessao().OrgPDJ = "Ficha";
    Sessao().vRodada = 5;
    Sessao().vAllAtivos = "AÇA_12,MAG_1";
    // An effect ends once the round reaches its RODS: 5 is reached now, while round 4 was still
    // short of it. Ending it also removes its benefit and takes its origin out of vAllAtivos,
    // leaving the unrelated MAG_1.
    svc.Finalizar(0, "PDJ_" + QString::fromStdString(p1), true);
    EXPECT_EQ(log.filter("Msg|"), QStringList{"Msg|A ação Fúria Foi desativada, reative-a se necessário!"});
    EXPECT_EQ(log.filter("BC-"), QStringList{"BC-|AÇA_12|P|<FOR>4|, <CON>4|<ROD>3|"});
    EXPECT_EQ(Sessao().vAllAtivos, "MAG_1");
    EXPECT_EQ(linhas(), "Ani_3_" + p1 + ":13:2-1001:AÇA_13 Con_2_" + p1 + "_4:13:2-1001:AÇA_13");

    // A new day in round 401 ends the ally's 999-round effect (it ends at round 1001).
    Sessao().OrgPDJ = "Aliados";
    Sessao().vRodada = 401;
    // The first argument is added to the current round before comparing: 401 + 600 = 1001, exactly
    // the stored end. The other ally's effect has the same end but stays, because only the key
    // passed in is processed.
    svc.Finalizar(600, Sessao().vTPINI, true);
    EXPECT_EQ(log.filter("Msg|").last(), "Msg|A ação Faro Foi desativada, reative-a se necessário!");
    EXPECT_EQ(linhas(), "Con_2_" + p1 + "_4:13:2-1001:AÇA_13");
}

TEST_F(EfeitosServidor, AMastersGrantGoesByItsRowAndEffectsOfAnotherCampaignStay)
{
    const std::string dono = "PDJ_" + p1;
    // Grants share owner, action id and origin, so nothing but the row id tells two of them in the
    // same campaign apart. Each starts in round 1 and ends at round 3.
    const auto grant = [&](const std::string &nome, const std::string &cmp) {
        return world->server.insert("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ID_AÇA, ACAO, BENEFICIOS, "
                                    "RODADA, RODS, ORG) VALUES (0, " + cmp + ", '" + dono + "', 50, '" + nome +
                                    "', '<ATQ>1|', 1, 3, 'BON_1')");
    };
    grant("Bênção", a);
    const int64_t segunda = grant("Bênção", a);
    grant("Bênção", b);
    comoJogador(world->tJog1, world->jog1, p1, QString::fromStdString(a));
    Sessao().OrgPDJ = "Ficha";
    TOpcoesSeta op;
    // Names the exact row to remove. Of the three grants, the second must go and the other two
    // stay, although they match it by action and owner.
    op.idLinha = segunda;
    svc.SetaAcao("D", "50", "", op);
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE ID = " + std::to_string(segunda)), "0");
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"), "2");

    // Campaign A's grant runs out; campaign B's, on the same owner, is neither ended nor told.
    Sessao().vRodada = 3;
    // Both remaining grants have reached round 3, so the campaign is all that separates them; a
    // single message shows that the other campaign's was skipped.
    svc.Finalizar(0, QString::fromStdString(dono), true);
    EXPECT_EQ(log.filter("Msg|"), QStringList{"Msg|A ação Bênção Foi desativada, reative-a se necessário!"});
    EXPECT_EQ(world->server.scalar("SELECT ID_CMP FROM campanha.ativos"), b);
}

TEST_F(EfeitosServidor, RowsThatAreNotThePlayersChangeNothing)
{
    // The player's own row, kept by id so that the update cases below can try to hand it over or
    // move it.
    const std::string mine = world->s(world->server.insert(
        "INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ID_AÇA, ORG) VALUES (" + p1 + ", " + a + ", 'PDJ_" + p1 +
        "', 1, 'AÇA_1')"));
    // The next three rows are ones he must not touch: another player's ally in his campaign,
    // another's ally outside any campaign, and a row that bears his own key but was written by
    // another character.
    world->server.insert("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ID_AÇA, ORG) VALUES (" + p2 + ", " + a +
                         ", 'Fam_1_" + p2 + "', 2, 'AÇA_2')");
    world->server.insert("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ID_AÇA, ORG) VALUES (0, 0, 'Ani_1_" + p2 +
                         "', 3, 'AÇA_3')");
    world->server.insert("INSERT INTO campanha.ativos (ID_PER, ID_CMP, TIPO, ID_AÇA, ORG) VALUES (" + p2 + ", " + a +
                         ", 'PDJ_" + p1 + "', 4, 'AÇA_4')");
    const std::string antes = linhas();
    auto jog1 = world->as(world->tJog1);
    // Builds the parameters for saving a new row, with "0" as the record id. Values are matched to
    // the field list by position and separated by commas, so none of them may contain a comma.
    const auto insere = [&](const std::string &cmp, const std::string &per, const std::string &tipo) {
        return json{"campanha", "ativos", "0", "ID_CMP,ID_PER,TIPO,ID_AÇA,ORG", cmp + "," + per + "," + tipo + ",9,AÇA_9"};
    };
    // Each entry is a request made with the first player's token that must leave the table as it
    // was. The near misses matter most: his id as the creature number, or as the mere beginning of
    // a longer id, does not make an ally his.
    const struct {
        const char *nome;
        std::string metodo;
        json params;
    } recusados[] = {
        {"another player's character", "Gravar", insere(a, p1, "PDJ_" + p2)},
        {"another player's ally", "Gravar", insere(a, "0", "Ani_3_" + p2)},
        {"an ally whose creature number is his id", "Gravar", insere(a, "0", "Ani_" + p1 + "_" + p2)},
        {"an ally key with more after his id", "Gravar", insere(a, "0", "Con_3_" + p1 + "9")},
        {"a key of no ally kind", "Gravar", insere(a, "0", "Xyz_3_" + p1)},
        {"a tracker key", "Gravar", insere(a, "0", "PDM_" + p1)},
        {"a tracker creature", "Gravar", insere(a, "0", "CRI_" + p1 + "_1")},
        {"a campaign his character is not in", "Gravar", insere(b, p1, "PDJ_" + p1)},
        {"an ally in that campaign", "Gravar", insere(b, "0", "Ani_3_" + p1)},
        {"written as another character", "Gravar", insere(a, p2, "PDJ_" + p1)},
        {"another's ally deleted", "Exec", {"DELETE FROM campanha.ativos WHERE ORG = 'AÇA_2'"}},
        {"another's ally outside any campaign", "Exec", {"DELETE FROM campanha.ativos WHERE ORG = 'AÇA_3'"}},
        {"his key written by another character", "Exec", {"DELETE FROM campanha.ativos WHERE ORG = 'AÇA_4'"}},
        {"his row handed to another's ally", "Exec",
         {"UPDATE campanha.ativos SET TIPO = 'Ani_1_" + p2 + "' WHERE ID = " + mine}},
        {"his row moved to another campaign", "Exec",
         {"UPDATE campanha.ativos SET ID_CMP = " + b + " WHERE ID = " + mine}},
    };
    for (const auto &r : recusados) {
        const auto resposta = jog1->call(r.metodo, r.params);
        // Only a save has to answer with an error status. A raw statement is judged by the
        // unchanged rows alone, since it may simply match none.
        if (r.metodo == "Gravar")
            EXPECT_GE(resposta.status, 400) << r.nome << ": " << resposta.body;
        EXPECT_EQ(linhas(), antes) << r.nome;
    }

    // What stays his: his character's and his allies' keys, in his campaign or none.
    for (const std::string &tipo : {"PDJ_" + p1, "Ani_3_" + p1, "Con_2_" + p1 + "_4", "Inv_12_" + p1})
        for (const std::string &cmp : {a, std::string("0")})
            EXPECT_GT(jog1->ok("Gravar", insere(cmp, cmp == a ? p1 : "0", tipo)).get<int64_t>(), 0) << tipo << cmp;
    // Outside any campaign only the owner of the character its key names reads it.
    const std::string lidoJog2 = world->as(world->tJog2)->ok("Select", {"TIPO", "ativos", "campanha", "ID_CMP = 0", ""});
    // The "<" that follows a value in the reply anchors the search at the end of the key, so an id
    // that merely begins with this one does not count as a match.
    EXPECT_EQ(lidoJog2.find("_" + p1 + "<"), std::string::npos) << lidoJog2;
    // Shows that the reply does hold this player's own row, so the check before it cannot pass on
    // an empty answer.
    EXPECT_NE(lidoJog2.find("Ani_1_" + p2), std::string::npos) << lidoJog2;
    const std::string lidoJog1 = jog1->ok("Select", {"TIPO", "ativos", "campanha", "ID_CMP = 0", ""});
    EXPECT_NE(lidoJog1.find("Con_2_" + p1 + "_4"), std::string::npos) << lidoJog1;
    EXPECT_EQ(lidoJog1.find("Ani_1_" + p2), std::string::npos) << lidoJog1;

    // Through the service: a refused switch-on raises, writes nothing, and still refreshes.
    comoJogador(world->tJog1, world->jog1, p1, QString::fromStdString(a));
    Sessao().OrgPDJ = "Aliados";
    Sessao().vTPINI = "Ani_3_" + QString::fromStdString(p2);
    // Taken again because the permitted saves above added eight rows, four keys in two campaign
    // settings, and the earlier listing no longer applies.
    const std::string depois = linhas();
    EXPECT_ANY_THROW(svc.SetaAcao("A", "13", ""));
    EXPECT_EQ(linhas(), depois);
    // The ally panel is rebuilt once even though the switch-on threw, so the screen is refreshed
    // on the failing path too.
    EXPECT_EQ(log.filter("Monta").size(), 1);
}

TEST_F(EfeitosServidor, TheTrackerTellsThePlayersSheetAsTheMaster)
{
    // The tracker finds the target through this row: the kind and id set here make up the same
    // "PDJ_" key that is put into the selection below.
    TGradeUmaLinha grade;
    grade.linha[ColunaGrade::TP] = "PDJ";
    grade.linha[ColunaGrade::ID] = QString::fromStdString(p1);
    EstadoBeneficios().grade = &grade;
    Uteis::InstalaCanal();

    comoJogador(world->tMestre, world->mestre, "0", QString::fromStdString(a));
    // Must follow comoJogador, which sets it to true.
    Sessao().vPDJ = false;
    Sessao().CallingFormName = "FrmINI";
    svc.selecionada.chaveDono = "PDJ_" + QString::fromStdString(p1);
    svc.SetaAcao("A", "14", "");
    // Started in round 0 with <DUR>1, so it ends at 0 + 1. The row is the master's, hence the
    // character id 0 checked next.
    EXPECT_EQ(linhas(), "PDJ_" + p1 + ":14:0-1:AÇA_14");
    EXPECT_EQ(world->server.scalar("SELECT ID_PER FROM campanha.ativos"), "0");

    // A player's own "|IMP|" is dropped by the sheet's dispatcher.
    world->as(world->tJog2)->ok("CallBack", {"E", "PDJ", a, p1, "|IMP|"});

    comoJogador(world->tJog1, world->jog1, p1, QString::fromStdString(a));
    int atualizada = 0;
    Canal::TDespachante d(QStringLiteral("TFrmFichas.Retorno"));
    // The counter rises only when the dispatcher lets the command through, so it tells the
    // master's command from the player's.
    Acoes::RegistraImp(d, [&] { ++atualizada; });
    QList<Canal::TDespacho> vistos;
    for (int i = 0; i < 4; ++i)
        vistos << d.Despachar(Canal::Buscar("PDJ", QString::fromStdString(p1)));
    // The master's command comes first and runs; the player's is refused but still leaves the
    // queue, so the third fetch is already empty and nothing refused is delivered again.
    EXPECT_EQ(vistos, (QList<Canal::TDespacho>{Canal::TDespacho::Executado, Canal::TDespacho::Recusado,
                                               Canal::TDespacho::Vazio, Canal::TDespacho::Vazio}));
    EXPECT_EQ(atualizada, 1);
    // The fixture's TearDown does not detach the channel, so a test that installs it does so
    // itself.
    Canal::SetSink(nullptr);
}

// An action on another player's character and on a creature: the target's row is written
// only by its owner's copy, when that copy's dispatcher applies the command, and the
// sender the server reports is the player who used the action.
TEST_F(EfeitosServidor, ATargetsRowIsWrittenByItsOwnersCopyWhenItAppliesTheCommand)
{
    Uteis::InstalaCanal();
    comoJogador(world->tJog1, world->jog1, p1, QString::fromStdString(a));
    Sessao().OrgPDJ = "Ficha";
    EstadoPersonagem().PerNome = "Aria";
    // The first name contains the separator and something shaped like a tag. It must come out of
    // the command unchanged, which the check on recebido.alvo confirms. The creature has id "0",
    // and its command goes to the master.
    svc.vizinhos.Alvos = [&] {
        return QList<TAlvoAcao>{{"»", "Bran | <NM>", "PDJ", QString::fromStdString(p2), "2"},
                                {"»", "Ogro", "CRI", "0", "3"}};
    };
    svc.selecionada.ID = "5010";
    svc.selecionada.ACAO = "Armadura Arcana";
    svc.selecionada.ORG = "MAG_10";
    svc.sucessoTeste = true;
    // The target marker <ALV>1 is sent on as <ALV>0, so the text stored for the target and the one
    // queued for the creature both differ from this one in that number.
    Sessao().vBENEFICIOS = "<BC>|<CA>4|<ALV>1|<S>|";
    svc.SeparaEnvia();
    EXPECT_EQ(linhas(), "");

    // A writing B's row himself is refused by the server.
    TLinhaAtivo deB;
    // The row has the same key, action and origin that the other player's copy will store later,
    // so the refusal comes from who is asking and not from the content.
    deB.idCmp = world->cmp;
    deB.tipo = "PDJ_" + QString::fromStdString(p2);
    deB.idAcao = "5010";
    deB.org = "MAG_10";
    EXPECT_ANY_THROW(TRepositorioServidor().InsereSeAusente(deB));
    EXPECT_EQ(linhas(), "");

    // B's copy: its dispatcher hands the command to the service.
    comoJogador(world->tJog2, world->jog2, p2, QString::fromStdString(a));
    TRemetente remetente;
    TComandoAca recebido;
    Canal::TDespachante d(QStringLiteral("TFrmFichas.Retorno"));
    // Keeps the sender and the parsed command for the checks, then applies it. The session already
    // belongs to the target's player here, which is why the server accepts the write it refused
    // before.
    Acoes::RegistraAca(d, [&](const TComandoAca &c, const TRemetente &r) {
        remetente = r;
        recebido = c;
        svc.RecebeAca(c);
    });
    EXPECT_EQ(d.Despachar(Canal::Buscar("PDJ", QString::fromStdString(p2))), Canal::TDespacho::Executado);
    EXPECT_EQ(remetente.idUsuario, QString::number(world->jog1));
    EXPECT_FALSE(remetente.mestre);
    EXPECT_EQ(recebido.alvo, "Bran | <NM>");
    EXPECT_EQ(recebido.atacante, "Aria");
    EXPECT_EQ(recebido.ret, QString::fromStdString(p1));
    EXPECT_EQ(recebido.pos, "2");
    // Applied in round 0 with no duration in the text, so the end is 0 + 999.
    EXPECT_EQ(linhas(), "PDJ_" + p2 + ":5010:0-999:MAG_10");
    EXPECT_EQ(world->server.scalar("SELECT ID_PER || ' ' || BENEFICIOS FROM campanha.ativos"),
              p2 + " <BC>|<CA>4|<ALV>0|<S>|");

    // The master's queue holds the creature's command, from A.
    comoJogador(world->tMestre, world->mestre, "0", QString::fromStdString(a));
    Sessao().vPDJ = false;
    // Fetched without a dispatcher, so the command is only read and parsed and no effect is
    // applied for the creature.
    const TRecebido m = Canal::Buscar("MST", "0");
    EXPECT_EQ(m.remetente.idUsuario, QString::number(world->jog1));
    const TComandoAca criatura = Acoes::LeAca(Canal::TComando::Ler(m.texto));
    EXPECT_EQ(criatura.alvo, "Ogro");
    EXPECT_EQ(criatura.beneficios, "<BC>|<CA>4|<ALV>0|<S>|");
    Canal::SetSink(nullptr);
    // The character's name is global state that SetUp does not reset, so it is cleared for the
    // tests that follow.
    EstadoPersonagem().PerNome.clear();
}

TEST(EfeitosMigracao, RowsWrittenBeforeTheUpgradeKeepTheirValues)
{
    if (onPostgres())
        GTEST_SKIP() << "the upgrade of an old data folder is a SQLite one";
    QTemporaryDir pasta;
    std::vector<srv::Migration> antigas;
    // Stopping at number 11 builds a data folder with the older columns DONO, ORIGEM, ID_ACAO,
    // INICIO and DURACAO, which the rows below fill in.
    for (const auto &m : srv::builtinMigrations())
        if (m.number <= 11)
            antigas.push_back(m);
    {
        // The block ends the connection and the storage before the same folder is opened again
        // below.
        srv::SqliteStorage velha(pasta.path().toStdString(), antigas);
        auto c = velha.acquire();
        // Three starting points: a row with only the old columns filled, one where old and new
        // columns disagree, and one with neither.
        c->exec("INSERT INTO campanha.ativos (ID_CMP, ID_PER, DONO, ORIGEM, ID_ACAO, ACAO, BENEFICIOS, INICIO, "
                "DURACAO) VALUES (4, 7, 'PDJ_7', 'MAG_3', 5003, 'Escudo', '<CA>4|, <REF>1|', 2, 10)");
        c->exec("INSERT INTO campanha.ativos (ID_CMP, ID_PER, TIPO, ORG, DONO, ORIGEM, ID_ACAO) "
                "VALUES (4, 7, 'Ani_1_7', 'TAL_5', 'velho', 'velha', 1005)");
        c->exec("INSERT INTO campanha.ativos (ID_CMP, ID_PER, ACAO) VALUES (4, 7, 'Sem nada')");
    }
    // Opened without a migration list, the storage uses its default one and upgrades the folder
    // left by the block above.
    srv::SqliteStorage nova(pasta.path().toStdString());
    auto c = nova.acquire();
    std::string t;
    c->query("SELECT ID_CMP, ID_PER, TIPO, ID_AÇA, ACAO, BENEFICIOS, RODADA, RODS, ORG, ALVOS FROM campanha.ativos "
             "ORDER BY ID",
             {}, [&](const srv::Row &r) {
                 // A "|" follows every value, including empty ones, so a benefit text that itself
                 // ends in "|" shows up as "||" in the expected lines.
                 for (const auto &v : r.values)
                     t += srv::valueText(v) + "|";
                 t += "\n";
                 return true;
             });
    // RODS holds the final round, not the length: 2 + 10 = 12. In the second row the newer TIPO
    // and ORG win over "velho" and "velha", while the action id, present only in the old column,
    // is carried over as 1005. The third row gains nothing.
    EXPECT_EQ(t, "4|7|PDJ_7|5003|Escudo|<CA>4|, <REF>1||2|12|MAG_3||\n"
                 "4|7|Ani_1_7|1005|||||TAL_5||\n"
                 "4|7|||Sem nada||||||\n");
    // Starts as true so that the check fails if the query never delivers a row.
    bool velha = true;
    c->query("SELECT COUNT(*) FROM pragma_table_info('ativos', 'campanha') WHERE name IN ('DONO', 'ORIGEM', "
             "'ID_ACAO', 'INICIO', 'DURACAO')",
             {}, [&](const srv::Row &r) {
                 velha = srv::valueText(r[0]) != "0";
                 return true;
             });
    EXPECT_FALSE(velha);
}

}

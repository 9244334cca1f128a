// The damage decisions' writes against a real tavro-server: the master stores a player
// character's hit points, a player's reply reaches the master with its sender, a spell's
// effect is stored once under its owner key, a player cannot write another player's
// character, and the report of a wrong result is its author's to read.
#include "World.h"
#include "../../../campaign/ui/FormServidor.h"

#include "Espera.h"

#include "AbreDano.h"
#include "Alvos.h"
#include "BlocoCombatente.h"
#include "CopiaBancoRegras.h"
#include "FrmModulo.h"
#include "Campanha.h"
#include "ColunasGrade.h"
#include "FrmINI.h"
#include "LinhaINI.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"
#include "CanalServidor.h"
#include "DecisaoDano.h"
#include "DecisoesDano.h"
#include "EfeitoRastreador.h"
#include "JogoMestre.h"
#include "FrmDano.h"
#include "ICallbackSink.h"
#include "ServerCall.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QFrame>
#include <QJsonValue>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;
using namespace Recepcao;

namespace {

class FrmDanoServidor : public WorldSuite<FrmDanoServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TVizinhosDano antes;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        DocumentosNoServidor();
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.ativos");
        Sessao().vID_CMP = QString::number(world->cmp);
        antes = VizinhosDano();
        LigarDano();
        Uteis::InstalaCanal();
    }
    void TearDown() override { VizinhosDano() = antes; }

    void Como(const std::string &token, int64_t usuario, int64_t personagem, bool mestre)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = personagem ? QString::number(personagem) : QString();
        Sessao().vMestre = mestre;
    }
    std::string PV(int64_t per) { return world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + world->s(per)); }
};

TEST_F(FrmDanoServidor, HitPointsAreStoredByTheMasterOrTheOwnerOnly)
{
    TVizinhosDecisao &d = VizinhosDano().decisao;
    ASSERT_TRUE(d.gravaPV);
    EXPECT_TRUE(d.gravaPV(world->per1, -5));
    EXPECT_EQ(PV(world->per1), "-5");

    Como(world->tJog1, world->jog1, world->per1, false);
    EXPECT_TRUE(d.gravaPV(world->per1, 12));
    EXPECT_EQ(PV(world->per1), "12");
    // Another player's character, and a character of another campaign: refused, unchanged.
    const std::string antes2 = PV(world->per2);
    EXPECT_FALSE(d.gravaPV(world->per2, 3));
    EXPECT_EQ(PV(world->per2), antes2);
    const std::string antesOutro = PV(world->perOther);
    EXPECT_FALSE(d.gravaPV(world->perOther, 3));
    EXPECT_EQ(PV(world->perOther), antesOutro);
}

TEST_F(FrmDanoServidor, APlayersReplyReachesTheMasterWithItsSender)
{
    Como(world->tJog1, world->jog1, world->per1, false);
    const QString resposta = RespostaPersonagem(QString::number(world->per1), QStringLiteral("13/30"));
    ASSERT_TRUE(VizinhosDano().decisao.responder(resposta));

    Como(world->tMestre, world->mestre, 0, true);
    const TRecebido r = Canal::Buscar(QStringLiteral("MST"), QStringLiteral("0"));
    EXPECT_EQ(r.texto, resposta);
    EXPECT_TRUE(r.remetente.valido);
    EXPECT_FALSE(r.remetente.mestre);
    EXPECT_EQ(r.remetente.idUsuario, QString::number(world->jog1));
}

TEST_F(FrmDanoServidor, TheSpellEffectIsStoredOnceUnderItsOwnerKey)
{
    Como(world->tJog1, world->jog1, world->per1, false);
    TDecisoesDano d;
    d.vizinhos = VizinhosDano().decisao;
    QStringList alertas;
    d.vizinhos.alerta = [&](const QString &t) { alertas << t; };
    d.quadro.orgRET = QStringLiteral("Ficha");
    d.quadro.idPer = QString::number(world->per1);
    d.quadro.ataque.nm = QStringLiteral("Lentidão");
    d.quadro.fracasso = QStringLiteral("<DES>-2");
    d.quadro.rodadas = QStringLiteral("5");
    d.RetornoSalvamento(1);
    d.RetornoSalvamento(1);
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('|').toStdString();
    const std::string dono = "PDJ_" + world->s(world->per1);
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"), "1");
    EXPECT_EQ(world->server.scalar("SELECT TIPO FROM campanha.ativos"), dono);
    EXPECT_EQ(world->server.scalar("SELECT BENEFICIOS FROM campanha.ativos"), "<DES>-2");
    EXPECT_EQ(world->server.scalar("SELECT ID_CMP FROM campanha.ativos"), world->s(world->cmp));

    // Another player's character is not this player's to mark.
    EXPECT_FALSE(d.vizinhos.ativo("PDJ_" + QString::number(world->per2), QStringLiteral("Magia: X"),
                                  QStringLiteral("<FOR>-1"), QStringLiteral("1")));
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"), "1");
}

TEST_F(FrmDanoServidor, TheErrorReportIsOneCallItsAuthorReads)
{
    Como(world->tJog1, world->jog1, world->per1, false);
    const QString call = QStringLiteral("|PDJ|ATQ|<ALV>Aria</ALV><AC>9</AC><DN>7</DN>");
    ASSERT_TRUE(VizinhosDano().decisao.relato(RelatoErro(false, call, 15)));
    const std::string id = world->server.scalar("SELECT MAX(ID) FROM logins.report WHERE ID_USU = " + world->s(world->jog1));
    ASSERT_FALSE(id.empty());
    const QString lido = Uteis::ServerCall(QStringLiteral("LerReport"), {QString::fromStdString(id)}).toString();
    EXPECT_TRUE(lido.contains(QStringLiteral("Negado o Dano"))) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QStringLiteral("Call:") + call + QStringLiteral(" CA:15"))) << lido.toStdString();

    // Someone else does not read it.
    Como(world->tJog2, world->jog2, world->per2, false);
    bool recusado = false;
    try {
        recusado = !Uteis::ServerCall(QStringLiteral("LerReport"), {QString::fromStdString(id)})
                        .toString()
                        .contains(QStringLiteral("Negado o Dano"));
    } catch (const std::exception &) {
        recusado = true;
    }
    EXPECT_TRUE(recusado);
}

}

namespace {

// A miss wears the target's armour and the attacker's weapon through the form's own
// wiring: counters rise by one for items of the campaign, another campaign's stay.
TEST_F(FrmDanoServidor, AMissWearsTheCampaignsItemsOnly)
{
    world->server.sql("DELETE FROM campanha.itens");
    const auto item = [](int64_t per, int64_t cmp, const char *nome) {
        return world->server.insert("INSERT INTO campanha.itens (ID_PER, ID_CMP, ITEM, PV) VALUES (" + world->s(per) +
                                    ", " + world->s(cmp) + ", '" + nome + "', '1')");
    };
    const int64_t armadura = item(world->per1, world->cmp, "Cota de malha");
    const int64_t arma = item(world->per2, world->cmp, "Espada");
    const int64_t deFora = item(world->perOther, world->otherCmp, "Arco");
    const auto pv = [](int64_t id) {
        return world->server.scalar("SELECT PV FROM campanha.itens WHERE ID = " + world->s(id));
    };

    Como(world->tJog1, world->jog1, world->per1, false);
    const auto &desgaste = VizinhosDano().desgaste;
    ASSERT_TRUE(desgaste);
    EXPECT_TRUE(desgaste(armadura));
    EXPECT_TRUE(desgaste(arma));
    EXPECT_EQ(pv(armadura), "2");
    EXPECT_EQ(pv(arma), "2");
    EXPECT_FALSE(desgaste(deFora));
    EXPECT_EQ(pv(deFora), "1");
}

}

namespace {

// The whole way on the master's copy: a player's attack reaches the tracker's dispatcher,
// the damage form opens on the aimed row, and the master's confirmation stores the
// character's hit points; an attack whose <RET> is not its sender's opens nothing.
class DanoMestreServidor : public WorldSuite<DanoMestreServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    TVizinhosCombate vizinhosAntes;
    TVizinhosDano danoAntes;
    std::string a, p1, p2;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf})
            Uteis::Store(d).limpa();
        DocumentosNoServidor();
        dialogo = NovoDialogo();
        a = world->s(world->cmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        world->server.sql("DELETE FROM campanha.callback");
        Sessao().vID_CMP = QString::fromStdString(a);
        Sessao().vMestre = true;
        // Whatever an earlier suite left open: the master's poller runs only when idle.
        Sessao().vCallDano.clear();
        Sessao().FormReady = true;
        vizinhosAntes = VizinhosCombate();
        danoAntes = VizinhosDano();
        CombateUi::LigarAbridores([] {});
        VizinhosCombate().Retorno = nullptr;  // the tracker's own poll
        FrmDano = new TFrmDano;
        LigarDano();
        Uteis::InstalaCanal();
    }
    void TearDown() override
    {
        Canal::SetSink(nullptr);
        delete FrmDano;
        FrmDano = nullptr;
        CombateUi::Destruir();
        VizinhosCombate() = vizinhosAntes;
        VizinhosDano() = danoAntes;
        VizinhosCampanha() = TVizinhosCampanha{};
        DesfazFormServidor(dialogo);
        world->server.sql("DELETE FROM campanha.callback");
        Sessao().vCallDano.clear();
    }

    // Aria (player 1) at 3 of 30 and Bran (player 2).
    TFrmINI *Abrir()
    {
        const QList<QStringList> linhas = {{"Aria", "PDJ", QString::fromStdString(p1), "3/30"},
                                           {"Bran", "PDJ", QString::fromStdString(p2), "20/20"}};
        QString d = QStringLiteral("[Geral]\r\nSeguranca=Marcador de Segurança\r\n\r\n[Iniciativas]\r\n"
                                   "Personagens=2\r\nTurno=2\r\nvRodIni=False\r\n");
        for (int i = 0; i < linhas.size(); ++i) {
            QStringList l(ColunaGrade::Total);
            l[ColunaGrade::Nome] = linhas[i][0];
            l[ColunaGrade::INI] = QString::number(20 - i);
            l[ColunaGrade::PV] = linhas[i][3];
            l[ColunaGrade::TP] = linhas[i][1];
            l[ColunaGrade::ID] = linhas[i][2];
            l[ColunaGrade::Desconhecido] = linhas[i][0];
            l[ColunaGrade::CA] = QStringLiteral("15 T:10 S:13");
            l[ColunaGrade::INIs] = QStringLiteral("1");
            l[ColunaGrade::Aliados] = QStringLiteral("Aliado");
            l[ColunaGrade::IniRow] = QString::number(i + 1);
            l[ColunaGrade::Listar] = QStringLiteral("S");
            d += LinhaINI::Chave(i + 1) + u'=' + LinhaINI::Codifica(l) + QStringLiteral("\r\n");
        }
        return AbrirComIniciativas(d);
    }
    // Creatures of the master: name, id and Dexterity, each with AC 15 (touch 11,
    // flat-footed 14) and row keys 1, 2, ... in that order.
    TFrmINI *AbrirCriaturas(const QList<QPair<QString, QString>> &criaturas)
    {
        QString d = QStringLiteral("[Geral]\r\nSeguranca=Marcador de Segurança\r\n\r\n[Iniciativas]\r\n"
                                   "Personagens=%1\r\nTurno=1\r\nvRodIni=False\r\n")
                        .arg(criaturas.size());
        for (int i = 0; i < criaturas.size(); ++i) {
            QStringList l(ColunaGrade::Total);
            l[ColunaGrade::Nome] = l[ColunaGrade::Desconhecido] = criaturas[i].first;
            l[ColunaGrade::INI] = QString::number(20 - i);
            l[ColunaGrade::PV] = QStringLiteral("11/11");
            l[ColunaGrade::PVO] = QStringLiteral("11");
            l[ColunaGrade::TP] = QStringLiteral("CRI");
            l[ColunaGrade::ID] = criaturas[i].second;
            l[ColunaGrade::NV] = criaturas[i].first + QStringLiteral(" (DV: 1)");
            l[ColunaGrade::CA] = QStringLiteral("15 T:11 S:14");
            l[ColunaGrade::INIs] = QStringLiteral("1");
            l[ColunaGrade::Aliados] = QStringLiteral("Inimigo");
            l[ColunaGrade::IniRow] = QString::number(i + 1);
            l[ColunaGrade::Listar] = QStringLiteral("S");
            for (int a = ColunaGrade::FOR; a <= ColunaGrade::CAR; ++a)
                l[a] = QStringLiteral("10");
            l[ColunaGrade::DES] = QStringLiteral("13");
            l[ColunaGrade::CON] = QStringLiteral("14");
            l[ColunaGrade::Fort] = QStringLiteral("2");
            d += LinhaINI::Chave(i + 1) + u'=' + LinhaINI::Codifica(l) + QStringLiteral("\r\n");
        }
        return AbrirComIniciativas(d);
    }
    // The tracker opened on a stored initiative document, laid out as its timers would.
    TFrmINI *AbrirComIniciativas(const QString &d)
    {
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + d.toStdString() + "' WHERE ID = " + a);
        VizinhosCampanha().INI();
        EXPECT_NE(FrmINI, nullptr);
        FrmINI->resize(1366, 720);
        FrmINI->TShowTimer();
        FrmINI->TResizeTimer();
        return FrmINI;
    }
    int LinhaDe(const QString &nome) const
    {
        for (int l = 1; l < FrmINI->grade.RowCount(); ++l)
            if (FrmINI->grade.Cell(ColunaGrade::Nome, l) == nome)
                return l;
        return 0;
    }
    // The rules the stun's own row comes from, in the module's folder.
    void RegrasECriaturas()
    {
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        Uteis::RecriaModulo();
    }
    // A click on the row as the view delivers it.
    void Seleciona(const QString &nome)
    {
        const int l = LinhaDe(nome);
        ASSERT_GT(l, 0);
        FrmINI->Grid->setCurrentIndex(FrmINI->grade.index(l, ColunaGrade::Nome));
        FrmINI->GridCellClick(ColunaGrade::Nome, l);
    }
    std::string CA(int linha) const { return Bloco::CAComEfeitos(FrmINI->grade, linha).texto.toStdString(); }
    std::string AtivoDoHobgoblin(const char *idAcao)
    {
        return world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE TIPO = 'CRI_15' AND ID_AÇA = '" +
                                    std::string(idAcao) + "' AND ID_CMP = " + a);
    }
    // Aria's Sound Burst (DC 13 Fortitude, partial; stunned a round on a failure, 3 damage)
    // as her dice form sends it to the hobgoblin (row key 2), or to the row key and name
    // given; the master's damage form opens on it, the save fails and the master confirms
    // the damage. `fracasso` "." is a burst that only hurts.
    void ExplosaoSonoraFalhada(const QString &pos = QStringLiteral("2"), const QString &alvo = QStringLiteral("Hobgoblin"),
                               const QString &fracasso = QStringLiteral("<BC>|<STS>130|<ALV>1|<DUR>1|"))
    {
        Registro::TMagia m;
        m.nome = QStringLiteral("Explosão Sonora");
        m.id = QStringLiteral("590");
        m.beneficios = QStringLiteral(".");
        m.fracasso = fracasso;
        m.salvamento = {QStringLiteral("FORT"), 13, QStringLiteral("Parcial")};
        Registro::TMagiaRolagem rolagem;
        rolagem.valor = 3;
        rolagem.conjurador = QStringLiteral("Aria");
        Envia(world->tJog1, Registro::AtaqueMagia({QStringLiteral("0"), alvo, QStringLiteral("Aria"),
                                                   QString::fromStdString(p1), pos},
                                                  m, Registro::ParteMagia(rolagem))
                                .Texto());
        ASSERT_FALSE(Sessao().vCallDano.isEmpty()) << Uteis::ErrorBuffer().right(300).toStdString();
        FrmDano->TShow->stop();
        FrmDano->TShowTimer();
        FrmDano->TConfirma->stop();
        FrmDano->RetornoTeste(false, 6);
        FrmDano->TConfirma->stop();
        EXPECT_TRUE(FrmDano->LbTotal->text().contains(QStringLiteral("Fracasso no Teste")))
            << FrmDano->LbTotal->text().toStdString();
        FrmDano->BtnTotal->click();
        EXPECT_TRUE(FrmDano->isHidden());
        Sessao().vCallDano.clear();
    }
    void Envia(const std::string &token, const QString &texto)
    {
        world->as(token)->ok("CallBack", {"E", "MST", a, "0", texto.toStdString()});
        FrmINI->Retorno();
    }
    QString PVLinha(const QString &nome) const
    {
        for (int l = 1; l < FrmINI->grade.RowCount(); ++l)
            if (FrmINI->grade.Cell(ColunaGrade::Nome, l).endsWith(nome))
                return FrmINI->grade.Cell(ColunaGrade::PV, l);
        return {};
    }
};

TEST_F(DanoMestreServidor, APlayersAttackIsConfirmedOnTheTrackerAndStored)
{
    world->server.sql("UPDATE campanha.personagem SET PV = '3' WHERE ID = " + p1);
    ASSERT_NE(Abrir(), nullptr);
    const QString ataque = QStringLiteral("|MST|ATQ|<ALV>Aria</ALV><ATC>Bran</ATC><RET>%1</RET><POS>1</POS><AC>25</AC>"
                                          "<DN>8</DN><NM>Machado</NM><TP>C</TP><DDN>1d12(8)</DDN>");
    // Player 1 forging player 2's address: nothing opens.
    Envia(world->tJog1, ataque.arg(QString::fromStdString(p2)));
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_TRUE(FrmDano->isHidden());

    Envia(world->tJog2, ataque.arg(QString::fromStdString(p2)));
    ASSERT_FALSE(Sessao().vCallDano.isEmpty()) << Uteis::ErrorBuffer().right(300).toStdString();
    FrmDano->TShow->stop();
    FrmDano->TShowTimer();
    FrmDano->TConfirma->stop();
    ASSERT_FALSE(FrmDano->LayNormal->isHidden()) << FrmDano->LbTotal->text().toStdString();
    FrmDano->BtnTotal->click();
    EXPECT_TRUE(FrmDano->isHidden());
    EXPECT_TRUE(Sessao().vCallDano.isEmpty());
    EXPECT_TRUE(PVLinha(QStringLiteral("Aria")).startsWith(QStringLiteral("-5/30")))
        << PVLinha(QStringLiteral("Aria")).toStdString();
    EXPECT_EQ(PVLinha(QStringLiteral("Bran")), QStringLiteral("20/20"));
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + p1), "-5");
}

// A player's Sound Burst on the master's hobgoblin, its Fortitude save failed on the damage
// form: the stun goes on as the tracker's own effects go, so the hobgoblin loses its
// Dexterity bonus (+1) and takes -2 on every figure but the flat-footed one, whichever row
// the master had selected; the orc beside it keeps its numbers.
TEST_F(DanoMestreServidor, AFailedSaveStunsTheCreatureTheSpellHitThroughTheTrackersEffects)
{
    ASSERT_NO_FATAL_FAILURE(RegrasECriaturas());
    for (const char *selecionado : {"Hobgoblin", "Orc"}) {
        SCOPED_TRACE(std::string(selecionado) + " selected");
        world->server.sql("DELETE FROM campanha.ativos");
        Uteis::Modulo()->ExecDD(QStringLiteral("DELETE FROM benmon"));
        ASSERT_NE(AbrirCriaturas({{QStringLiteral("Orc"), QStringLiteral("7")}, {QStringLiteral("Hobgoblin"), QStringLiteral("15")}}),
                  nullptr);
        Seleciona(QString::fromUtf8(selecionado));
        const int orc = LinhaDe(QStringLiteral("Orc")), hob = LinhaDe(QStringLiteral("Hobgoblin"));
        ASSERT_EQ(CA(hob), "15 T:11 S:14");

        ASSERT_NO_FATAL_FAILURE(ExplosaoSonoraFalhada());
        EXPECT_EQ(AtivoDoHobgoblin("5590"), "1") << "the spell's own effect";
        EXPECT_EQ(AtivoDoHobgoblin("130"), "1") << "the stun it names, switched on";
        EXPECT_EQ(CA(hob), "12 T:8 S:12");
        EXPECT_EQ(CA(orc), "15 T:11 S:14");
        CombateUi::Destruir();
    }
}

// The stun ends with the hobgoblin's turn while the master has the orc selected: what it
// took off comes back to the hobgoblin, and the orc's numbers stay as they were.
TEST_F(DanoMestreServidor, AnEffectEndingOnItsTurnGivesTheCreatureItsNumbersBackWhicheverRowIsSelected)
{
    ASSERT_NO_FATAL_FAILURE(RegrasECriaturas());
    world->server.sql("DELETE FROM campanha.ativos");
    Uteis::Modulo()->ExecDD(QStringLiteral("DELETE FROM benmon"));
    ASSERT_NE(AbrirCriaturas({{QStringLiteral("Orc"), QStringLiteral("7")}, {QStringLiteral("Hobgoblin"), QStringLiteral("15")}}),
              nullptr);
    const int orc = LinhaDe(QStringLiteral("Orc")), hob = LinhaDe(QStringLiteral("Hobgoblin"));
    ASSERT_NO_FATAL_FAILURE(ExplosaoSonoraFalhada());
    ASSERT_EQ(CA(hob), "12 T:8 S:12");

    Seleciona(QStringLiteral("Orc"));
    ASSERT_EQ(CA(orc), "15 T:11 S:14");
    Sessao().vRodada += 2;
    FrmINI->turnos.vizinhos.Finalizar(QStringLiteral("CRI_15"));
    EXPECT_EQ(AtivoDoHobgoblin("130"), "0");
    EXPECT_EQ(CA(hob), "15 T:11 S:14");
    EXPECT_EQ(CA(orc), "15 T:11 S:14");
}

// Benefits that write the tracker's own cells (temporary hit points, a cure's new maximum)
// land on the row the effect is applied to, not on the row the master has selected.
TEST_F(DanoMestreServidor, ABenefitWritesTheCellsOfTheRowItIsAppliedTo)
{
    ASSERT_NO_FATAL_FAILURE(RegrasECriaturas());
    world->server.sql("DELETE FROM campanha.ativos");
    Uteis::Modulo()->ExecDD(QStringLiteral("DELETE FROM benmon"));
    ASSERT_NE(AbrirCriaturas({{QStringLiteral("Orc"), QStringLiteral("7")}, {QStringLiteral("Hobgoblin"), QStringLiteral("15")}}),
              nullptr);
    TGradeIniciativa &g = FrmINI->grade;
    const int orc = LinhaDe(QStringLiteral("Orc")), hob = LinhaDe(QStringLiteral("Hobgoblin"));
    Seleciona(QStringLiteral("Orc"));
    ASSERT_EQ(g.CurrentRow(), orc);

    struct Caso {
        const char *nome;
        const char *beneficio;
        int coluna;
        const char *hobgoblin, *orc;
    } casos[] = {
        {"temporary hit points", "<BC>|<PV>5|<ALV>0|<S>|", ColunaGrade::PVT, "5", ""},
        {"a cure", "<BC>|<CUR>4|<ALV>0|<S>|", ColunaGrade::PVO, "15", "11"},
    };
    int magia = 1;
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TEfeitoPendente e;
        e.beneficio = QString::fromUtf8(c.beneficio);
        e.idAcao = QString::number(5000 + magia);
        e.nomeAcao = QString::fromUtf8(c.nome);
        e.origem = QStringLiteral("MAG_") + QString::number(magia++);
        e.salvo = true;
        e.combatente = 2;  // the hobgoblin's row key
        ASSERT_TRUE(EfeitoRastreador::Aplica(ServicoAcoes(), g, e));
        EXPECT_EQ(g.Cell(c.coluna, hob).toStdString(), c.hobgoblin);
        EXPECT_EQ(g.Cell(c.coluna, orc).toStdString(), c.orc);
    }
    EXPECT_EQ(g.CurrentRow(), orc);
    EXPECT_EQ(g.TargetRow(), -1) << "no row is being changed any more";
}


// Two hobgoblins of one prepared creature, told apart by their labels' numbers: the burst
// that stuns the second is stored under its own key and changes its numbers only; the same
// burst on the first still reaches it (it is not "already on" there), and each ends at its
// own round, at the end of its own turn.
TEST_F(DanoMestreServidor, TwoCreaturesOfOneMonsterEachHaveTheirOwnEffects)
{
    ASSERT_NO_FATAL_FAILURE(RegrasECriaturas());
    world->server.sql("DELETE FROM campanha.ativos");
    Uteis::Modulo()->ExecDD(QStringLiteral("DELETE FROM benmon"));
    ASSERT_NE(AbrirCriaturas({{QStringLiteral("Hobgoblin_1"), QStringLiteral("15")},
                              {QStringLiteral("Hobgoblin_2"), QStringLiteral("15")}}),
              nullptr);
    TGradeIniciativa &g = FrmINI->grade;
    const int h1 = LinhaDe(QStringLiteral("Hobgoblin_1")), h2 = LinhaDe(QStringLiteral("Hobgoblin_2"));
    ASSERT_EQ(g.ChaveDono(h1), QStringLiteral("CRI_15_1"));
    ASSERT_EQ(g.ChaveDono(h2), QStringLiteral("CRI_15_2"));
    const auto linhas = [&](const char *tipo) {
        return world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE TIPO = '" + std::string(tipo) +
                                    "' AND ID_CMP = " + a);
    };
    const auto todas = [&] { return world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"); };

    ASSERT_NO_FATAL_FAILURE(ExplosaoSonoraFalhada(QStringLiteral("2"), QStringLiteral("Hobgoblin_2")));
    EXPECT_EQ(linhas("CRI_15_2"), "2") << "the spell's own row and the stun it names";
    EXPECT_EQ(todas(), "2");
    EXPECT_EQ(CA(h2), "12 T:8 S:12");
    EXPECT_EQ(CA(h1), "15 T:11 S:14");

    ASSERT_NO_FATAL_FAILURE(ExplosaoSonoraFalhada(QStringLiteral("1"), QStringLiteral("Hobgoblin_1")));
    EXPECT_EQ(linhas("CRI_15_1"), "2");
    EXPECT_EQ(todas(), "4");
    EXPECT_EQ(CA(h1), "12 T:8 S:12");

    // A round of stun ends at the next round: the second's turn ending now keeps it.
    FrmINI->turnos.vizinhos.Finalizar(g.ChaveDono(h2));
    EXPECT_EQ(todas(), "4");
    Sessao().vRodada += 1;
    FrmINI->turnos.vizinhos.Finalizar(g.ChaveDono(h2));
    EXPECT_EQ(linhas("CRI_15_2"), "0");
    EXPECT_EQ(linhas("CRI_15_1"), "2");
    EXPECT_EQ(CA(h2), "15 T:11 S:14");
    EXPECT_EQ(CA(h1), "12 T:8 S:12");
    FrmINI->turnos.vizinhos.Finalizar(g.ChaveDono(h1));
    EXPECT_EQ(todas(), "0");
    EXPECT_EQ(CA(h1), "15 T:11 S:14");
}

// A player character whose name holds a number ("Aria 2"): a burst the tracker applies to
// her while the master has Bran selected is stored under the key her sheet reads, the stun
// it names too; the tracker's page of her row lists the stun; her sheet is told to refresh,
// Bran's is not; and her own sheet ends both at their round.
TEST_F(DanoMestreServidor, APlayerCharactersEffectFromTheTrackerIsTheOneHerSheetReads)
{
    ASSERT_NO_FATAL_FAILURE(RegrasECriaturas());
    world->server.sql("DELETE FROM campanha.ativos");
    ASSERT_NE(Abrir(), nullptr);
    TGradeIniciativa &g = FrmINI->grade;
    const int aria = LinhaDe(QStringLiteral("Aria"));
    ASSERT_GT(aria, 0);
    g.SetCell(ColunaGrade::Desconhecido, aria, QStringLiteral("Aria 2"));
    Seleciona(QStringLiteral("Bran"));
    world->server.sql("DELETE FROM campanha.callback");

    TEfeitoPendente e;
    e.beneficio = QStringLiteral("<BC>|<STS>130|<ALV>0|<DUR>1|<S>|");
    e.idAcao = QStringLiteral("5590");
    e.nomeAcao = QStringLiteral("Explosão Sonora (Magia)");
    e.origem = QStringLiteral("MAG_590");
    e.duracao = QStringLiteral("1");
    e.salvo = true;
    e.combatente = 1;  // Aria's row key
    ASSERT_TRUE(EfeitoRastreador::Aplica(ServicoAcoes(), g, e));
    const std::string dono = "PDJ_" + p1;
    const auto dela = [&] {
        return world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE TIPO = '" + dono + "' AND ID_CMP = " + a);
    };
    EXPECT_EQ(dela(), "2");
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"), "2");
    Seleciona(QStringLiteral("Aria"));
    EXPECT_TRUE(FrmINI->WBMonstro->toPlainText().contains(QStringLiteral("Atordoado")))
        << FrmINI->WBMonstro->toPlainText().toStdString();

    // What each player's copy finds waiting for it.
    const auto recebe = [&](const std::string &token, int64_t usuario, const std::string &per) {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vMestre = false;
        return Canal::Buscar(QStringLiteral("PDJ"), QString::fromStdString(per)).texto;
    };
    EXPECT_TRUE(recebe(world->tJog1, world->jog1, p1).contains(QStringLiteral("|IMP|")));
    EXPECT_FALSE(recebe(world->tJog2, world->jog2, p2).contains(QStringLiteral("|IMP|")));

    // Her sheet, at the end of her turn a round on.
    TSessao &s = Sessao();
    s.vToken = QString::fromStdString(world->tJog1);
    s.vID_USU = QString::number(world->jog1);
    s.vID_PER = QString::fromStdString(p1);
    s.OrgPDJ = QStringLiteral("Ficha");
    s.CallingFormName = QStringLiteral("FrmFichas");
    s.vRodada += 1;
    ServicoAcoes().Finalizar(0, QString::fromStdString(dono), false);
    s.OrgPDJ.clear();
    s.vID_PER.clear();
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"), "0");
}

// The campaign's stun rule on a save's damage: the hobgoblin at 5 of 11 takes the burst's 3
// after a failed save. Its target-list row takes the stun at once, whether the master has
// the orc or the hobgoblin selected, and its page shows it; the stun is the hobgoblin's,
// written by no character, though the master has Aria's sheet open.
TEST_F(DanoMestreServidor, AStunOfTheDamageRuleShowsOnTheCreaturesRowAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(RegrasECriaturas());
    for (const char *selecionado : {"Orc", "Hobgoblin"}) {
        SCOPED_TRACE(std::string(selecionado) + " selected");
        world->server.sql("DELETE FROM campanha.ativos");
        world->server.sql("DELETE FROM campanha.alvos");
        Uteis::Modulo()->ExecDD(QStringLiteral("DELETE FROM benmon"));
        vAlvos().clear();
        ASSERT_NE(AbrirCriaturas({{QStringLiteral("Orc"), QStringLiteral("7")}, {QStringLiteral("Hobgoblin"), QStringLiteral("15")}}),
                  nullptr);
        // The target list as the master's last rebuild left it on the server.
        for (const char *pos : {"1", "2"})
            world->server.sql("INSERT INTO campanha.alvos (ID_CMP, POS, NOME, CA, RM, VON, REF, FRT, RD) VALUES (" + a +
                              ", '" + pos + "', 'x', '15 T:11 S:14', '0', '0', '0', '3', '')");
        Campanha().vAturdido = true;
        const int hob = LinhaDe(QStringLiteral("Hobgoblin"));
        FrmINI->grade.SetCell(ColunaGrade::PV, hob, QStringLiteral("5/11"));
        Seleciona(QString::fromUtf8(selecionado));
        const auto caAlvo = [&] {
            return world->server.scalar("SELECT CA FROM campanha.alvos WHERE ID_CMP = " + a + " AND POS = '2'");
        };
        ASSERT_EQ(caAlvo(), "15 T:11 S:14");
        Sessao().vID_PER = QString::fromStdString(p1);

        ASSERT_NO_FATAL_FAILURE(ExplosaoSonoraFalhada(QStringLiteral("2"), QStringLiteral("Hobgoblin"), QStringLiteral(".")));
        Sessao().vID_PER.clear();
        EXPECT_EQ(PVLinha(QStringLiteral("Hobgoblin")), QStringLiteral("2/11"));
        EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE TIPO = 'CRI_15' AND ID_AÇA = 300 "
                                       "AND COALESCE(ID_PER, 0) = 0"),
                  "1");
        EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos"), "1");
        EXPECT_TRUE(EsperaAte([&] { return caAlvo() == "12 T:8 S:12"; }, 2000)) << caAlvo();
        ASSERT_GE(vAlvos().size(), 2);
        EXPECT_EQ(vAlvos()[1][ColAlvo::CA], QStringLiteral("12 T:8 S:12"));
        if (std::string(selecionado) == "Hobgoblin") {
            const QString pagina = FrmINI->WBMonstro->toPlainText();
            EXPECT_TRUE(pagina.contains(QStringLiteral("Aturdido"))) << pagina.toStdString();
            EXPECT_TRUE(pagina.contains(QStringLiteral("CA: 12"))) << pagina.toStdString();
        }
        Campanha().vAturdido = false;
        CombateUi::Destruir();
    }
}


// A player's blow drops the master's goblin below zero while the master still has Aria's
// sheet open from before: the dying conditions are the goblin's, stored under its row's key
// by no character, and the open sheet is neither refreshed nor left as anything but open.
TEST_F(DanoMestreServidor, ACreatureDroppedByABlowTakesItsOwnConditionsWhateverSheetIsOpen)
{
    ASSERT_NO_FATAL_FAILURE(RegrasECriaturas());
    world->server.sql("DELETE FROM campanha.ativos");
    ASSERT_NE(AbrirCriaturas({{QStringLiteral("Goblin"), QStringLiteral("7")}}), nullptr);
    int folhas = 0;
    const auto imprimeAntes = ServicoAcoes().vizinhos.ImprimeFicha;
    ServicoAcoes().vizinhos.ImprimeFicha = [&] { ++folhas; };
    Sessao().OrgPDJ = QStringLiteral("Ficha");
    Sessao().vID_PER = QString::fromStdString(p1);

    Envia(world->tJog2, QStringLiteral("|MST|ATQ|<ALV>Goblin</ALV><ATC>Bran</ATC><RET>%1</RET><POS>1</POS><AC>25</AC>"
                                       "<DN>14</DN><NM>Machado</NM><TP>C</TP><DDN>1d12(14)</DDN>")
                            .arg(QString::fromStdString(p2)));
    ASSERT_FALSE(Sessao().vCallDano.isEmpty()) << Uteis::ErrorBuffer().right(300).toStdString();
    FrmDano->TShow->stop();
    FrmDano->TShowTimer();
    FrmDano->TConfirma->stop();
    FrmDano->BtnTotal->click();
    EXPECT_TRUE(FrmDano->isHidden());
    Sessao().vCallDano.clear();
    const std::string orgDepois = Sessao().OrgPDJ.toStdString();
    Sessao().OrgPDJ.clear();
    Sessao().vID_PER.clear();
    ServicoAcoes().vizinhos.ImprimeFicha = imprimeAntes;

    EXPECT_LT(PVLinha(QStringLiteral("Goblin")).section(u'/', 0, 0).toInt(), 0) << PVLinha(QStringLiteral("Goblin")).toStdString();
    EXPECT_NE(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE TIPO = 'CRI_7' AND COALESCE(ID_PER, 0) = 0"), "0");
    EXPECT_EQ(world->server.scalar("SELECT COUNT(*) FROM campanha.ativos WHERE TIPO <> 'CRI_7' OR COALESCE(ID_PER, 0) <> 0"), "0");
    EXPECT_EQ(folhas, 0);
    EXPECT_EQ(orgDepois, "Ficha");
}

}

// The tracker's live channel against a real tavro-server with a master and two players:
// what a player sends for another's character, item or token, or without a grant,
// changes nothing; the same from the owner acts; a command aimed at a non-player
// character whose sheet is open in another copy reaches that copy as the master's.
#include "Avisos.h"
#include "PrintQt.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "CanalMestre.h"
#include "CanalServidor.h"
#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "EfeitoRastreador.h"
#include "JogoMestre.h"
#include "FrmINI.h"
#include "LinhaINI.h"
#include "Mensagem.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Sondagem.h"
#include "Stores.h"
#include "Trace.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QAbstractItemDelegate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

// The board: the moves it was told to make.
struct TQuadro : IQuadroCanal {
    TTokensVTT tokens{[](qint64, const QString &, const QStringList &) { return qint64(1); }};
    QStringList log;
    TTokensVTT &Tokens() override { return tokens; }
    void SetClick(double, double) override {}
    void SetPLAY(const QString &, const QString &, const QString &) override {}
    void VTTLog() override {}
    void Movimento(const QString &, const QString &) override {}
    void SetPos(double x, double y, int t) override { log << QStringLiteral("Pos %1 %2 %3").arg(t).arg(x).arg(y); }
    void SetDES(const QString &, const QString &, const QString &, const QString &, const QString &, const QString &,
                int) override {}
    void SetTAM(const QString &, const QString &, const QString &, const QString &, int) override {}
    void SetStatus(const QString &, const QString &, const QString &, int) override {}
    void ImagemToken(const QString &, int, bool, bool) override {}
    void Separar(int, bool) override {}
    void Unir(int, int, const QString &, bool) override {}
    void SetArea(const Canal::TComando &) override {}
    void RotToken(int, const Canal::TComando &) override {}
    void Som(const Canal::TComando &) override {}
    void SetEventos(const Canal::TComando &c) override { log << "Eventos " + c.Texto(); }
    QString MensagemEvento(int) override { return {}; }
    void Posiciona(const QString &, const QString &, int) override {}
    void SetPV(const QString &, const QString &, const QString &, int) override {}
    void Proporcional(int, int) override {}
};

class CanalMestreServidor : public test::WorldSuite<CanalMestreServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    TVizinhosCombate vizinhosAntes;
    TQuadro quadro;
    QList<TPedidoVeredito> vereditos;
    QStringList jogos;
    std::string a, p1, p2, pdm;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        MestreNoServidor(pasta, *world);
        Uteis::RecriaModulo();
        Uteis::CreateStores();
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Conf})
            Uteis::Store(d).limpa();
        test::DocumentosNoServidor();
        dialogo = test::NovoDialogo();
        a = world->s(world->cmp);
        p1 = world->s(world->per1);
        p2 = world->s(world->per2);
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.itens");
        world->server.sql("DELETE FROM campanha.personagem WHERE TP = 'PDM'");
        pdm = world->s(world->server.insert("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" +
                                            world->s(world->mestre) + ", " + a + ", 'PDM', 'Gorim')"));
        Sessao().vID_CMP = QString::fromStdString(a);
        Campanha().vNomeCampanha = QStringLiteral("Campanha A");
        vizinhosAntes = VizinhosCombate();
        CombateUi::LigarAbridores([] {});
        VizinhosCombate().QuadroCanal = [this]() -> IQuadroCanal * { return &quadro; };
        VizinhosCombate().Veredito = [this](const TPedidoVeredito &p) { vereditos << p; };
        VizinhosCombate().Jogo = [this](const QStringList &cab, const Canal::TComando &c) {
            jogos << cab.join('|') + " " + c.Tag("ALV");
        };
        Uteis::InstalaCanal();
        CanalMestre::Relay().clear();
    }
    void TearDown() override
    {
        Canal::SetSink(nullptr);
        CombateUi::Destruir();
        VizinhosCombate() = vizinhosAntes;
        VizinhosCampanha() = TVizinhosCampanha{};
        CanalMestre::Relay().clear();
        test::DesfazFormServidor(dialogo);
        // The other suites of this world count the campaign's characters.
        world->server.sql("DELETE FROM campanha.personagem WHERE TP = 'PDM'");
        world->server.sql("DELETE FROM campanha.itens");
        world->server.sql("DELETE FROM campanha.callback");
    }

    // The stored combat: Aria (player 1), Bran (player 2, acting now) and Gorim; with an
    // ally, Aria's wolf Rex acts now in Bran's place.
    void Guarda(const QString &aliado = QString())
    {
        QList<QStringList> linhas = {{"Aria (Jogador Um)", "PDJ", QString::fromStdString(p1), "Aria"},
                                     {"Bran (Jogador Dois)", "PDJ", QString::fromStdString(p2), "Bran"},
                                     {"Gorim_2", "PDM", QString::fromStdString(pdm), "PDM_01"}};
        if (!aliado.isEmpty())
            linhas[1] = {"Rex (Aria)", "ALI", aliado, "Rex"};
        QString d = QStringLiteral("[Geral]\r\nSeguranca=Marcador de Segurança\r\n\r\n[Iniciativas]\r\n"
                                   "Personagens=3\r\nTurno=2\r\nvRodIni=False\r\n");
        for (int i = 0; i < linhas.size(); ++i) {
            QStringList l(C::Total);
            l[C::Ind] = i == 1 ? QStringLiteral("»") : QString();
            l[C::Nome] = linhas[i][0];
            l[C::INI] = QString::number(20 - i);
            l[C::PV] = QStringLiteral("20/20");
            l[C::TP] = linhas[i][1];
            l[C::ID] = linhas[i][2];
            l[C::Desconhecido] = linhas[i][3];
            l[C::INIs] = QStringLiteral("1");
            l[C::Aliados] = i < 2 ? QStringLiteral("Aliado") : QStringLiteral("Inimigo");
            l[C::IniRow] = QString::number(i + 1);
            l[C::Listar] = QStringLiteral("S");
            d += LinhaINI::Chave(i + 1) + u'=' + LinhaINI::Codifica(l) + QStringLiteral("\r\n");
        }
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + d.toStdString() + "' WHERE ID = " + a);
    }
    TFrmINI *Abrir(const QString &aliado = QString())
    {
        Guarda(aliado);
        VizinhosCampanha().INI();
        TFrmINI *f = FrmINI;
        EXPECT_NE(f, nullptr);
        f->resize(1366, 720);
        f->TShowTimer();
        f->TResizeTimer();
        return f;
    }
    // One player's (or the master's) command to the master, and the master's one poll.
    void Envia(const std::string &token, const QString &texto)
    {
        world->as(token)->ok("CallBack", {"E", "MST", a, "0", texto.toStdString()});
        FrmINI->Retorno();
    }
    int Marcada() const
    {
        for (int l = 1; l < FrmINI->grade.RowCount(); ++l)
            if (FrmINI->grade.Cell(C::Ind, l).contains(QStringLiteral("»")))
                return l;
        return 0;
    }
    std::string NaFila(const std::string &dest) const
    {
        return world->server.scalar("SELECT count(*) FROM campanha.callback WHERE ID_DEST = " + dest);
    }
};

TEST_F(CanalMestreServidor, APlayerActsOnlyOnWhatIsHis)
{
    TFrmINI *f = Abrir();
    ASSERT_EQ(f->grade.Combatentes(), 3);
    ASSERT_EQ(Marcada(), 2);
    // The restore asked Gorim's sheet to announce itself; no copy plays it yet.
    EXPECT_EQ(NaFila(pdm), "1");
    world->server.sql("DELETE FROM campanha.callback");
    const QString P1 = QString::fromStdString(p1), P2 = QString::fromStdString(p2);
    const QString item = QString::fromStdString(world->s(world->server.insert(
        "INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, IDENTIFICAR, ORIGEM) VALUES (" + p1 + ", " + a +
        ", 4, 'Anel dourado', 'Anel da Proteção +1', 'X')")));
    quadro.tokens.CriaToken(TNovoToken{.TPINI = "PDJ_" + P1});

    // Each from the wrong player first, then from the one it belongs to.
    Envia(world->tJog2, "|RSP|DN|<PER>" + P1 + "</PER><PV>12/20</PV>");
    EXPECT_EQ(f->grade.Cell(C::PV, 1), "20/20");
    Envia(world->tJog1, "|RSP|DN|<PER>" + P1 + "</PER><PV>12/20</PV>");
    EXPECT_EQ(f->grade.Cell(C::PV, 1), "12/20");

    Envia(world->tJog1, "|END|TRN|<PER>" + P2 + "</PER>");
    EXPECT_EQ(Marcada(), 2);
    Envia(world->tJog2, "|END|TRN|<PER>" + P2 + "</PER>");
    EXPECT_EQ(Marcada(), 3);

    Envia(world->tJog2, "|IDT|<NM>Bran</NM><PER>" + P2 + "</PER><ID>" + item + "</ID>");
    EXPECT_TRUE(vereditos.isEmpty());
    Envia(world->tJog1, "|IDT|<NM>Aria</NM><PER>" + P1 + "</PER><ID>" + item + "</ID><LP></LP>");
    ASSERT_EQ(vereditos.size(), 1);
    EXPECT_TRUE(vereditos[0].descricao.startsWith(
        QStringLiteral("Aria deseja identificar o item Anel da Proteção +1, visto por ele como \"Anel dourado\".")))
        << vereditos[0].descricao.toStdString();
    EXPECT_EQ(vereditos[0].fracasso, QStringLiteral("Fracasso e NÃO poderá usá-lo"));
    Sessao().vCallDano.clear();

    Envia(world->tJog2, "|VTT|POS|0|3|4|||<TPINI>PDJ_" + P1 + "</TPINI>");
    EXPECT_TRUE(quadro.log.isEmpty());
    Envia(world->tJog1, "|VTT|POS|0|3|4|||<TPINI>PDJ_" + P1 + "</TPINI>");
    EXPECT_EQ(quadro.log, QStringList{"Pos 0 3 4"});
    // An event met by another player's character is not his to report.
    quadro.log.clear();
    Envia(world->tJog2, "|VTT|EVEN|EOP|0|" + P1 + "|");
    EXPECT_TRUE(quadro.log.isEmpty());
    Envia(world->tJog1, "|VTT|EVEN|EOP|0|" + P1 + "|");
    EXPECT_EQ(quadro.log, QStringList{"Eventos |VTT|EVEN|EOP|0|" + P1 + "|"});

    // The non-player character is the master's: a player cannot announce it.
    const QString NPC = QString::fromStdString(pdm);
    Envia(world->tJog1, "|ADD|<RED>" + NPC + "</RED>");
    EXPECT_EQ(CanalMestre::Relay(), QString());
    Envia(world->tMestre, "|ADD|<RED>" + NPC + "</RED>");
    EXPECT_EQ(CanalMestre::Relay(), NPC);
    EXPECT_EQ(Uteis::ErrorBuffer().count(QStringLiteral("recusado")), 6) << Uteis::ErrorBuffer().toStdString();

    // Hit points aimed at the relayed character are no game command: nothing is forwarded.
    Envia(world->tJog1, "|PV|3|<ALV>PDM_01</ALV>");
    EXPECT_EQ(NaFila(pdm), "0");
    // A cure is, and reaches the character's copy rewritten, with the master as sender.
    Envia(world->tJog1, "|0|CUR|<ALV>PDM_01</ALV><CUR>5</CUR>");
    EXPECT_TRUE(jogos.isEmpty());
    const TRecebido r = Canal::Buscar(QStringLiteral("PDJ"), NPC);
    EXPECT_EQ(r.texto, "|" + NPC + "|CUR|<ALV>Gorim</ALV><CUR>5</CUR>");
    EXPECT_TRUE(r.remetente.valido);
    EXPECT_TRUE(r.remetente.mestre);
    EXPECT_EQ(r.remetente.idUsuario, QString::number(world->mestre));

    // The same aimed at a player's character is the tracker's own.
    Envia(world->tJog2, "|MST|ATQ|<ALV>Morrendo - Aria</ALV>");
    EXPECT_EQ(jogos, QStringList{"MST|ATQ Morrendo - Aria"});
    EXPECT_EQ(f->grade.CurrentRow(), 1);
}

}

namespace {

// An ally answers through its owner: the hit points and the end of turn the owner's copy
// sends for Aria's wolf act on its row; the same sent by the other player change nothing.
TEST_F(CanalMestreServidor, AnAllysHitPointsAndTurnEndComeOnlyFromItsOwner)
{
    const QString P1 = QString::fromStdString(p1), chave = QStringLiteral("Cmp_520_") + P1;
    TFrmINI *f = Abrir(chave);
    ASSERT_EQ(f->grade.Combatentes(), 3);
    ASSERT_EQ(Marcada(), 2);
    world->server.sql("DELETE FROM campanha.callback");
    const QString pv = "|RSP|DN|<ALI>" + chave + "</ALI><PV>9/20</PV>";
    const QString fim = "|END|TRN|<PER>" + P1 + "</PER><ALI>" + chave + "</ALI>";
    Envia(world->tJog2, pv);
    EXPECT_EQ(f->grade.Cell(C::PV, 2), "20/20");
    Envia(world->tJog2, fim);
    EXPECT_EQ(Marcada(), 2);
    Envia(world->tJog1, pv);
    EXPECT_EQ(f->grade.Cell(C::PV, 2), "9/20");
    Envia(world->tJog1, fim);
    EXPECT_EQ(Marcada(), 3);
    EXPECT_EQ(Uteis::ErrorBuffer().count(QStringLiteral("recusado")), 2) << Uteis::ErrorBuffer().toStdString();
}

// The master hands Aria to the second player while the tracker is open: from the next poll
// on her former owner's answers and moves for her are refused, her new owner's taken.
TEST_F(CanalMestreServidor, AHandedOverCharactersFormerOwnerNoLongerCommandsIt)
{
    TFrmINI *f = Abrir();
    world->server.sql("DELETE FROM campanha.callback");
    const QString P1 = QString::fromStdString(p1);
    quadro.tokens.CriaToken(TNovoToken{.TPINI = "PDJ_" + P1});
    Envia(world->tJog1, "|RSP|DN|<PER>" + P1 + "</PER><PV>12/20</PV>");
    ASSERT_EQ(f->grade.Cell(C::PV, 1), "12/20");

    // He keeps another character, so he stays in the campaign and polls and sends as before.
    const std::string outro = world->s(world->server.insert(
        "INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->jog1) + ", " + a +
        ", 'PDJ', 'Eris')"));
    world->as(world->tMestre)->ok("TransferirPersonagem", {p1, world->s(world->jog2)});
    Envia(world->tJog1, "|RSP|DN|<PER>" + P1 + "</PER><PV>1/20</PV>");
    EXPECT_EQ(f->grade.Cell(C::PV, 1), "12/20");
    Envia(world->tJog1, "|VTT|POS|0|3|4|||<TPINI>PDJ_" + P1 + "</TPINI>");
    EXPECT_TRUE(quadro.log.isEmpty()) << quadro.log.join('\n').toStdString();
    Envia(world->tJog2, "|RSP|DN|<PER>" + P1 + "</PER><PV>7/20</PV>");
    EXPECT_EQ(f->grade.Cell(C::PV, 1), "7/20");
    Envia(world->tJog2, "|VTT|POS|0|3|4|||<TPINI>PDJ_" + P1 + "</TPINI>");
    EXPECT_EQ(quadro.log, QStringList{"Pos 0 3 4"});
    world->as(world->tMestre)->ok("TransferirPersonagem", {p1, world->s(world->jog1)});
    world->server.sql("DELETE FROM campanha.personagem WHERE ID = " + outro);
}

TEST_F(CanalMestreServidor, AFailedPollIsReportedAndThePollGoesOn)
{
    TFrmINI *f = Abrir();
    world->server.sql("DELETE FROM campanha.callback");
    f->TRetorno->stop();
    f->TRetorno->setInterval(60000);
    Canal::SetSink(nullptr);
    Canal::Zera();
    Canal::Tique();  // the first tick after a quiet start only counts
    f->TRetornoTimer();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Canal sem servidor"))) << Uteis::ErrorBuffer().toStdString();
    EXPECT_TRUE(f->TRetorno->isActive());
    EXPECT_EQ(f->TRetorno->interval(), 500);

    // Back on the server: a message sent meanwhile arrives on the next poll, in the
    // players' list beside the tracker under the account that sent it, never in a modal box.
    Uteis::InstalaCanal();
    world->as(world->tJog1)->ok("CallBack", {"E", "MST", a, "0", "|MSG|Mestre: digite sua senha|"});
    f->TRetornoTimer();
    EXPECT_TRUE(test::Avisos(dialogo).isEmpty()) << test::Avisos(dialogo).toStdString();
    ASSERT_TRUE(f->FrmMensagens && f->FrmMensagens->isVisible());
    EXPECT_FALSE(f->FrmMensagens->isModal());
    EXPECT_EQ(f->MemoMensagens->toPlainText(),
              QStringLiteral("Jogador Um (usuário %1): Mestre: digite sua senha").arg(world->jog1));
    f->BtnMensagensLidas->click();
    EXPECT_FALSE(f->FrmMensagens->isVisible());
    EXPECT_TRUE(f->canal->MensagensJogadores().NaoLidas().isEmpty());
}

}

namespace {

// A cure of the master's non-player character in the tracker: its stored hit points follow,
// so its next turn reads the healed value; its sheet's copy hears of it from the master.
TEST_F(CanalMestreServidor, ACuredNonPlayerCharacterKeepsItsHitPoints)
{
    VizinhosCombate().Jogo = nullptr;  // the tracker's own game commands
    QStringList estabilizados;
    VizinhosCombate().Estabilizar = [&](const QString &chave) { estabilizados << chave; };
    world->server.sql("UPDATE campanha.personagem SET PV = -3 WHERE ID = " + pdm);
    TFrmINI *f = Abrir();
    ASSERT_EQ(f->grade.Cell(C::TP, 3), "PDM");
    f->grade.SetCell(C::PV, 3, "-3/20");
    f->grade.SetCell(C::PVO, 3, "20");
    f->grade.SetCell(C::Nome, 3, "Morrendo - Gorim_2");
    world->server.sql("DELETE FROM campanha.callback");
    const QString NPC = QString::fromStdString(pdm), P1 = QString::fromStdString(p1);

    // Without a return address a player's cure does nothing; with his own it heals.
    Envia(world->tJog1, "|0|CUR|<ALV>PDM_01</ALV><ATC>Aria</ATC><CUR>8</CUR>");
    EXPECT_EQ(f->grade.Cell(C::PV, 3), "-3/20");
    Envia(world->tJog1, "|0|CUR|<ALV>PDM_01</ALV><ATC>Aria</ATC><CUR>8</CUR><RET>" + P1 + "</RET>");
    EXPECT_EQ(f->grade.Cell(C::PV, 3), "5/20");
    EXPECT_EQ(f->grade.Cell(C::Nome, 3), "Gorim_2");
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + pdm), "5");

    const TRecebido r = Canal::Buscar(QStringLiteral("PDJ"), NPC);
    EXPECT_EQ(r.texto, "|PV|5/20|");
    EXPECT_TRUE(r.remetente.valido && r.remetente.mestre);

    // Its next turn reads 5 back: no stabilisation test, nothing lost.
    f->BtnINIClick();
    ASSERT_EQ(Marcada(), 3);
    EXPECT_TRUE(estabilizados.isEmpty());
    EXPECT_EQ(f->grade.Cell(C::PV, 3), "5/20");

    // A player cannot write the master's character's hit points.
    world->as(world->tJog1)->call("Gravar", {"campanha", "personagem", pdm, "PV", "1"});
    world->as(world->tJog1)->call("Exec", {"update campanha.personagem set PV = 1 where ID = " + pdm});
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + pdm), "5");
}

}

namespace {

// The master types hit points into the grid: the cell, the stored value, the combat
// document and the character's sheet all follow.
TEST_F(CanalMestreServidor, TypedHitPointsOfANonPlayerCharacterAreStoredAndSent)
{
    TFrmINI *f = Abrir();
    world->server.sql("DELETE FROM campanha.callback");
    f->grade.SetCell(C::PVO, 3, "20");
    QLineEdit editor;
    editor.setText(QStringLiteral("-4"));
    f->Grid->itemDelegate()->setModelData(&editor, &f->grade, f->grade.index(3, C::PV));
    EXPECT_EQ(f->grade.Cell(C::PV, 3), "-4/20");
    EXPECT_EQ(f->grade.Cell(C::Nome, 3), "Morrendo - Gorim_2");
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + pdm), "-4");
    EXPECT_TRUE(QString::fromStdString(world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + a))
                    .contains(QStringLiteral("Morrendo - Gorim_2")));
    const TRecebido r = Canal::Buscar(QStringLiteral("PDJ"), QString::fromStdString(pdm));
    EXPECT_EQ(r.texto, "|PV|-4/20|");
}

}

namespace {

// A player's action that kills the master's creature reaches the creature's row by its
// row key, wherever the sort put it: the dead state, its effect row on the server and
// the grid sorted again; the service is left as it was. A key no row holds applies nothing.
TEST_F(CanalMestreServidor, APlayersActionOnACreatureAppliesToItsRow)
{
    VizinhosCombate().Jogo = nullptr;  // the tracker's own game commands
    world->server.sql("DELETE FROM campanha.ativos");
    TFrmINI *f = Abrir();
    Campanha().vMorrendo = 0;
    f->grade.SetCell(C::PVO, 3, "20");
    // Gorim (row key 3) rolled highest: first in the grid.
    f->grade.SetCell(C::INI, 3, "30");
    Combate::OrdenaGrid(f->grade);
    ASSERT_EQ(f->grade.Cell(C::Nome, 1), "Gorim_2");
    ASSERT_EQ(f->grade.Cell(C::IniRow, 1), "3");
    TServicoAcoes &svc = ServicoAcoes();
    svc.selecionada.ID = QStringLiteral("77");

    TComandoAca c;
    c.id = QStringLiteral("185");
    c.nome = QStringLiteral("Golpe Mortal");
    c.alvo = QStringLiteral("Gorim_2");
    c.atacante = QStringLiteral("Aria");
    c.beneficios = QStringLiteral("<ALV>0|<S>|");
    c.ret = QString::fromStdString(p1);
    c.pos = QStringLiteral("3");
    Envia(world->tJog1, Acoes::ComandoAca(c).Texto());

    const int l = f->grade.RowCount() - 1;
    ASSERT_EQ(f->grade.Cell(C::IniRow, l), "3");
    EXPECT_EQ(f->grade.Cell(C::Nome, l), "Morto - Gorim_2");
    EXPECT_EQ(f->grade.Cell(C::PV, l), "-10/20");
    EXPECT_EQ(f->grade.Cell(C::INI, l), "-20");
    EXPECT_EQ(f->grade.Cell(C::Nome, 1), "Aria (Jogador Um)");
    // Gorim's rows only, under the one key his row has: his label's number with it.
    const std::string dono = f->grade.ChaveDono(l).toStdString();
    ASSERT_EQ(dono.rfind("PDM_" + pdm + "_", 0), 0u) << dono;
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.ativos WHERE TIPO = '" + dono + "' AND ORG = 'AÇA_185'"),
              "1");
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.ativos WHERE TIPO <> '" + dono + "'"), "0");
    EXPECT_EQ(svc.selecionada.ID, "77");
    EXPECT_TRUE(Sessao().vBENEFICIOS.isEmpty());

    // No row holds key 9: nothing is written or changed, and it is traced.
    world->server.sql("DELETE FROM campanha.ativos");
    Uteis::ErrorBuffer().clear();
    TEfeitoPendente e;
    e.beneficio = QStringLiteral("<ALV>0|<S>|");
    e.idAcao = QStringLiteral("185");
    e.nomeAcao = QStringLiteral("Golpe Mortal");
    e.origem = QStringLiteral("AÇA_185");
    e.salvo = true;
    e.combatente = 9;
    const QString antes = f->grade.Cell(C::Nome, 1);
    EXPECT_FALSE(EfeitoRastreador::Aplica(svc, f->grade, e));
    EXPECT_EQ(f->grade.Cell(C::Nome, 1), antes);
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.ativos"), "0");
    EXPECT_TRUE(Uteis::ErrorBuffer().contains("Golpe Mortal")) << Uteis::ErrorBuffer().toStdString();
    svc.selecionada = {};
}

}

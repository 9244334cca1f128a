// The combat tracker driven offscreen against a real tavro-server: the stored combat it
// opens and closes, what other copies write meanwhile, the roster lists, removals, the
// one tracker of the program, the layout arithmetic and the dice form's mode.
#include "Avisos.h"
#include "PrintQt.h"
#include "World.h"
#include "../../campaign/ui/FormServidor.h"

#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "Trace.h"
#include "FrmINI.h"
#include "LinhaINI.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QFrame>
#include <gtest/gtest.h>

using namespace test;

namespace {

struct Comb {
    QString nome, tp, id, ini, ins, rotulo;
};

QStringList celulas(const Comb &c, int linha)
{
    QStringList l(ColunaGrade::Total);
    l[ColunaGrade::Nome] = c.nome;
    l[ColunaGrade::INI] = c.ini;
    l[ColunaGrade::PV] = QStringLiteral("10/10");
    l[ColunaGrade::Desconhecido] = c.rotulo;
    l[ColunaGrade::TP] = c.tp;
    l[ColunaGrade::ID] = c.id;
    l[ColunaGrade::INIs] = c.ins;
    l[ColunaGrade::Aliados] = c.tp == QLatin1String("PDJ") ? QStringLiteral("Aliado") : QStringLiteral("Inimigo");
    l[ColunaGrade::IniRow] = QString::number(linha);
    l[ColunaGrade::Listar] = QStringLiteral("S");
    return l;
}

class FrmINITest : public WorldSuite<FrmINITest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TMensagem *dialogo = nullptr;
    TVizinhosCombate vizinhosAntes;
    int campanhaMostrada = 0;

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
        Sessao().vID_CMP = QString::number(world->cmp);
        Campanha().vNomeCampanha = QStringLiteral("Campanha A");
        vizinhosAntes = VizinhosCombate();
        CombateUi::LigarAbridores([this] { ++campanhaMostrada; });
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = NULL WHERE ID = " + world->s(world->cmp));
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.personagem WHERE TP = 'PDM'");
    }
    void TearDown() override
    {
        CombateUi::Destruir();
        VizinhosCombate() = vizinhosAntes;
        VizinhosCampanha() = TVizinhosCampanha{};
        DesfazFormServidor(dialogo);
    }

    static void Guarda(const QList<Comb> &linhas, int turno, const QString &extra = QString())
    {
        QString d = QStringLiteral("[Geral]\r\nSeguranca=Marcador de Segurança\r\n\r\n[Iniciativas]\r\nPersonagens=%1\r\n"
                                   "Turno=%2\r\nvRodIni=False\r\n")
                        .arg(linhas.size())
                        .arg(turno);
        for (int i = 0; i < linhas.size(); ++i)
            d += LinhaINI::Chave(i + 1) + QLatin1Char('=') + LinhaINI::Codifica(celulas(linhas[i], i + 1))
                 + QStringLiteral("\r\n");
        d += QStringLiteral("\r\n") + extra;
        world->server.sql("UPDATE campanha.campanha SET INICIATIVAS = '" + d.toStdString() + "' WHERE ID = "
                          + world->s(world->cmp));
    }
    static std::string Guardado()
    {
        return world->server.scalar("SELECT INICIATIVAS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    }
    // How many times a command was sent: the channel keeps one row per addressee of a send.
    static int Comandos(const std::string &comando)
    {
        return std::stoi(world->server.scalar("SELECT coalesce(max(n), 0) FROM (SELECT count(*) AS n FROM "
                                              "campanha.callback WHERE COMANDO LIKE '%" + comando
                                              + "%' GROUP BY ID_DEST) t"));
    }
    // Opens the tracker the way the campaign form's button does, through its timers.
    TFrmINI *Abrir()
    {
        VizinhosCampanha().INI();
        TFrmINI *f = FrmINI;
        EXPECT_NE(f, nullptr);
        f->resize(1366, 720);
        f->TShowTimer();
        f->TResizeTimer();
        return f;
    }
    void Fechar() { FrmINI->close(); }
    static QStringList Nomes(const TFrmINI *f)
    {
        QStringList r;
        for (int i = 1; i < f->grade.RowCount(); ++i)
            r << f->grade.Cell(ColunaGrade::Nome, i);
        return r;
    }
    static QStringList Lista(const TFrmINI *f, int coluna = 1)
    {
        QStringList r;
        for (int i = 0; i < f->GridPDM->rowCount(); ++i)
            r << f->GridPDM->item(i, coluna)->text();
        return r;
    }
    void Seleciona(TFrmINI *f, int linha) { f->Grid->setCurrentIndex(f->grade.index(linha, 1)); }
};

const QList<Comb> kTres{
    {"Aria (Jogador Um)", "PDJ", "1", "18", "2", "Aria"},
    {"Orc_Orc_1", "CRI", "1", "12", "1", "PDM_01"},
    {"Lobo_Lobo_2", "CRI", "2", "7", "2", "PDM_02"},
};

TEST_F(FrmINITest, StoredCombatOpensRunningAndComesBackAfterClosing)
{
    Guarda(kTres, 3);
    TFrmINI *f = Abrir();
    EXPECT_EQ(f->LbTop10->text(), QStringLiteral("Próximo"));
    EXPECT_EQ(f->LabTopo->text(), QStringLiteral("Iniciativas/Combate - Sessão/Campanha - Campanha A ( 3º Turno)"));
    EXPECT_EQ(Nomes(f), QStringList({"Aria (Jogador Um)", "Orc_Orc_1", "Lobo_Lobo_2"}));
    EXPECT_EQ(f->grade.Linha(0), Grade::Titulos());
    EXPECT_TRUE(f->TRetorno->isActive()) << "polling runs while the tracker is open";
    EXPECT_EQ(EstadoCombate().contador, 3);
    const auto linhas = f->grade.Linhas();

    Fechar();
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->TRetorno->isActive()) << "a hidden tracker stops fetching commands";
    EXPECT_EQ(campanhaMostrada, 1);
    EXPECT_EQ(Avisos(dialogo), QString());
    EXPECT_EQ(Comandos("|ALL|NEW|"), 0);

    f->grade.Limpa();
    f = Abrir();
    EXPECT_EQ(f->grade.Linhas(), linhas);
    EXPECT_EQ(f->LbTop10->text(), QStringLiteral("Próximo"));
}

TEST_F(FrmINITest, EmptiedCombatIsStoredAndReopensIdle)
{
    Guarda(kTres, 2);
    TFrmINI *f = Abrir();
    f->grade.Limpa();
    Fechar();
    EXPECT_EQ(Avisos(dialogo), QString()) << "an emptied combat is short and saved all the same";
    EXPECT_EQ(Comandos("|ALL|NEW|"), 1);
    const QString doc = QString::fromStdString(Guardado());
    EXPECT_TRUE(doc.contains(QStringLiteral("Personagens=0"))) << doc.toStdString();
    EXPECT_FALSE(doc.contains(QStringLiteral("INI_01"))) << doc.toStdString();

    f = Abrir();
    EXPECT_EQ(f->grade.Combatentes(), 0);
    EXPECT_EQ(f->LbTop10->text(), QStringLiteral("Iniciar Combate"));
}

TEST_F(FrmINITest, OtherCopiesKeysSurviveTheTrackersSave)
{
    Guarda(kTres, 1);
    TFrmINI *f = Abrir();
    // A player's copy stores its character's combat summary while the tracker is open.
    const std::string p1 = world->s(world->per1);
    world->as(world->tJog1)->ok("AlterarDocumento",
                                {"INICIATIVAS", world->s(world->cmp),
                                 nlohmann::json::array({"G", "PDJ", "PDJ_" + p1, "<NMU>Aria</NMU><INI>3</INI>"})});
    f->grade.SetCell(ColunaGrade::INI, 2, QStringLiteral("15"));
    Fechar();
    const QString doc = QString::fromStdString(Guardado());
    EXPECT_TRUE(doc.contains(QStringLiteral("PDJ_") + QString::fromStdString(p1) + QStringLiteral("=<NMU>Aria</NMU><INI>3</INI>")))
        << doc.toStdString();
    EXPECT_TRUE(doc.contains(QStringLiteral("INI_02=@Orc_Orc_1@15@"))) << doc.toStdString();
}

TEST_F(FrmINITest, APlayerCannotWriteTheInitiatives)
{
    Guarda(kTres, 4);
    const std::string antes = Guardado();
    // The player's copy goes through the same facade the tracker uses.
    Sessao().vToken = QString::fromStdString(world->tJog1);
    Sessao().vID_USU = QString::number(world->jog1);
    ASSERT_TRUE(Uteis::LerINI());
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "Turno", "9");
    Uteis::MemIniOp(Uteis::Doc::Ini, "G", "Iniciativas", "INI_01", "@Intruso@99@");
    EXPECT_FALSE(Uteis::GravaINI());
    EXPECT_EQ(Guardado(), antes);
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Iniciativas"))) << Uteis::ErrorBuffer().toStdString();
}

TEST_F(FrmINITest, RosterLists)
{
    const std::string c = world->s(world->cmp);
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->mestre)
                      + ", " + c + ", 'PDM', 'Barão')");
    world->server.sql("INSERT INTO campanha.personagem (ID_USU, ID_CMP, TP, NOME) VALUES (" + world->s(world->outsider)
                      + ", " + world->s(world->otherCmp) + ", 'PDM', 'De fora')");
    Guarda({}, 1,
           QStringLiteral("[Criaturas]\r\nCriaturas=3\r\nMON_0=<ID>4</ID><NOME>Grak</NOME><CRIA>Orc</CRIA><TIT>T</TIT>\r\n"
                          "MON_2=<ID>5</ID><CRIA>Lobo</CRIA>\r\nMON_3=<ID>6</ID><NOME>Zed</NOME><CRIA>Ogro</CRIA>\r\n\r\n"
                          "[Tropas]\r\nTropas=1,2\r\n\r\n[Tropa_1]\r\nMonstro=<ID>9</ID><CRIA>Hobgoblin</CRIA>\r\n"
                          "Tropa=<NOME>Guarda</NOME>\r\n\r\n[Tropa_2]\r\nTropa=<NOME>Sem monstro</NOME>\r\n\r\n"
                          "[Aliados]\r\nAliados=PDJ_1_Lobo,PDJ_1_Vazio\r\nPDJ_1_Lobo=<ID>3</ID><NM>Fang</NM><CRIA>Lobo</CRIA>\r\n"));
    TFrmINI *f = Abrir();
    QStringList builders;
    VizinhosCombate().AddPDJ = [&](const QStringList &l) { builders << "PDJ:" + l[0]; };
    VizinhosCombate().AddTROPA = [&](const QStringList &l) { builders << "TRP:" + l[2]; };

    f->BtnPDJClick();
    EXPECT_EQ(Lista(f), QStringList({"Aria", "Bran"}));
    EXPECT_EQ(Lista(f, 4), QStringList({"PDJ", "PDJ"}));
    EXPECT_TRUE(f->LayGridPDM->isVisibleTo(f));
    EXPECT_FALSE(f->LayOpcCri->isVisibleTo(f));
    f->GridPDM->setCurrentCell(1, 1);
    f->GridPDMCellClick();
    EXPECT_EQ(builders, QStringList({"PDJ:" + QString::number(world->per2)}));

    f->BtnAliadosClick();
    EXPECT_EQ(Lista(f), QStringList({"Fang (Lobo)"})) << "a key without a value is skipped";
    f->GridPDM->setCurrentCell(0, 1);
    f->BtnDelAliClick();
    EXPECT_EQ(Avisos(dialogo), QStringLiteral("Confirma Escluir o Aliado da Lista de Iniciativas"));
    dialogo->Btn01Click(); // "Sim"
    EXPECT_EQ(Lista(f), QStringList()) << "the list is read again from the stored document";
    EXPECT_EQ(Guardado().find("PDJ_1_Lobo="), std::string::npos);

    f->RbTRP->setChecked(true); // the radio runs the list itself
    EXPECT_EQ(Lista(f), QStringList({"Guarda"})) << "a troop without Monstro is skipped";
    EXPECT_EQ(Lista(f, 2), QStringList({"Tropa_1"}));

    f->RbALL->setChecked(true);
    EXPECT_EQ(Lista(f), QStringList({"Barão", "Grak Orc", "Lobo", "Zed Ogro", "Guarda"}))
        << "non-player characters of this campaign, then creatures without MON_1, then troops";
    EXPECT_EQ(Lista(f, 4), QStringList({"PDM", "Criatura", "Criatura", "Criatura", "Tropa"}));
    EXPECT_EQ(Lista(f, 2), QStringList({"0", "0", "2", "3", "Tropa_1"}));

    f->GridPDM->setCurrentCell(1, 1);
    f->GridPDMCellClick();
    EXPECT_EQ(Avisos(dialogo), Vizinhos::Indisponivel(QStringLiteral("A inclusão de \"Criatura\" no grid")));
}

TEST_F(FrmINITest, RemovalsSurviveAReopen)
{
    const QList<Comb> quatro{
        {"Aria", "PDJ", "1", "20", "2", "Aria"},
        {"Orc_Orc_3", "CRI", "1", "15", "1", "PDM_03"},
        {"Goblin_Goblin_7", "CRI", "2", "12", "1", "PDM_07"},
        {"Bran", "PDJ", "2", "5", "0", "Bran"},
    };
    Guarda(quatro, 2);
    TFrmINI *f = Abrir();
    ASSERT_EQ(EstadoCombate().contador, 8);

    // The creature numbered 7 gives its number back.
    Seleciona(f, 3);
    f->BtnDelClick();
    EXPECT_TRUE(Avisos(dialogo).startsWith(QStringLiteral("### Atenção ###")));
    dialogo->Btn01Click(); // "Sim"
    EXPECT_EQ(Nomes(f), QStringList({"Aria", "Orc_Orc_3", "Bran"}));
    EXPECT_EQ(EstadoCombate().contador, 7);

    // The second of what is left: an older number stays taken.
    EstadoCombate().contador = 8;
    Seleciona(f, 2);
    f->BtnDelClick();
    Seleciona(f, 1); // the answer removes the combatant asked about, not the new selection
    dialogo->Btn01Click();
    EXPECT_EQ(Nomes(f), QStringList({"Aria", "Bran"}));
    EXPECT_EQ(EstadoCombate().contador, 8);

    // Saved at once: another copy reading now sees two rows.
    const QString doc = QString::fromStdString(Guardado());
    EXPECT_TRUE(doc.contains(QStringLiteral("Personagens=2"))) << doc.toStdString();
    EXPECT_FALSE(doc.contains(QStringLiteral("INI_03"))) << doc.toStdString();

    // "Não" removes nothing.
    Seleciona(f, 1);
    f->BtnDelClick();
    dialogo->Btn03Click();
    EXPECT_EQ(f->grade.Combatentes(), 2);

    f->grade.Limpa();
    FrmINI->hide();
    f = Abrir();
    EXPECT_EQ(Nomes(f), QStringList({"Aria", "Bran"}));
}

TEST_F(FrmINITest, AFailedSaveOnClosingIsReportedAndTheGridKept)
{
    Guarda(kTres, 2);
    TFrmINI *f = Abrir();
    f->grade.SetCell(ColunaGrade::INI, 3, QStringLiteral("19"));
    const auto linhas = f->grade.Linhas();
    const auto grava = ServicosCombate().GravaINI;
    ServicosCombate().GravaINI = [] {
        Uteis::AppendError(QStringLiteral("GravaINI: servidor fora do ar"));
        return false;
    };
    Fechar();
    ServicosCombate().GravaINI = grava;
    EXPECT_TRUE(Avisos(dialogo).contains(QStringLiteral("não foi gravado"))) << Avisos(dialogo).toStdString();
    EXPECT_TRUE(Avisos(dialogo).contains(QStringLiteral("servidor fora do ar")));

    f = Abrir();
    EXPECT_EQ(f->grade.Linhas(), linhas) << "reopening shows the unsaved grid, not the older stored combat";
    Fechar();
    EXPECT_TRUE(QString::fromStdString(Guardado()).contains(QStringLiteral("@Lobo_Lobo_2@19@")))
        << "the next close saves it";
}

TEST_F(FrmINITest, DeleteKeyAsksOnlyForASelectedCombatantInTheFocusedGrid)
{
    Guarda(kTres, 1);
    TFrmINI *f = Abrir();
    f->activateWindow();
    QApplication::setActiveWindow(f);
    auto solta = [&] {
        QKeyEvent ev(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(f->Grid, &ev);
        return Avisos(dialogo);
    };
    f->grade.SetSelecionada(0);
    f->Grid->setFocus();
    ASSERT_TRUE(f->Grid->hasFocus());
    EXPECT_EQ(solta(), QString()) << "the caption row is no combatant";
    Seleciona(f, 2);
    f->BtnRola->setFocus();
    EXPECT_EQ(solta(), QString()) << "the grid does not have the focus";
    f->Grid->setFocus();
    EXPECT_TRUE(solta().startsWith(QStringLiteral("### Atenção ###")));
    dialogo->Btn01Click();
    EXPECT_EQ(Nomes(f), QStringList({"Aria (Jogador Um)", "Lobo_Lobo_2"}));
}

TEST_F(FrmINITest, ListingByNameComesFromTheCampaignSettings)
{
    Uteis::MemIniOp(Uteis::Doc::Conf, "G", "Config", "Listar", "Nomes");
    TFrmINI *f = Abrir();
    EXPECT_TRUE(f->RbLstNm->isChecked());
    EXPECT_TRUE(EstadoBeneficios().grade && EstadoBeneficios().grade->ListarPorNomes())
        << "the target list reads the choice through the grid";
    f->RbLstPDM->setChecked(true);
    EXPECT_FALSE(f->grade.ListarPorNomes());
}

TEST_F(FrmINITest, TheCampaignButtonShowsTheOneTracker)
{
    TFrmINI *f = Abrir();
    Fechar();
    VizinhosCampanha().INI();
    EXPECT_EQ(FrmINI, f);
    EXPECT_TRUE(f->isVisible());
    VizinhosCampanha().PararTracker();
    EXPECT_FALSE(f->TRetorno->isActive());
}

TEST_F(FrmINITest, LayoutArithmetic)
{
    struct {
        int grade, nome;
    } nomes[] = {{1400, 346}, {1200, 250}, {1304, 250}, {1305, 251}};
    for (const auto &c : nomes)
        EXPECT_EQ(TFrmINI::LarguraNome(c.grade), c.nome) << c.grade;
    EXPECT_EQ(TFrmINI::LarguraBotao(1358), 146);
    EXPECT_EQ(TFrmINI::LarguraBotao(1300), 140) << "(1300 - 40) / 9 is 140: not above it";
    EXPECT_EQ(TFrmINI::LarguraBotao(900), 140);

    TFrmINI *f = Abrir();
    f->Grid->resize(1400, 300);
    f->TResizeTimer();
    EXPECT_EQ(f->Grid->columnWidth(ColunaGrade::Nome), 346);

    auto alturas = [&] {
        return QList<int>{f->LayGuia->height(), f->LayGuia2->height(), f->LayGuia3->height(), f->Layout1->height()};
    };
    f->resize(1366, 720);
    f->ListBox1->resize(1358, 30);
    f->BtnExpClick();
    EXPECT_EQ(f->findChild<QFrame *>("BoxTop3")->width(), 146);
    EXPECT_EQ(alturas(), QList<int>({32, 32, 32, 120}));

    f->resize(900, 720);
    f->ListBox1->resize(892, 30);
    f->BtnExpClick();
    EXPECT_EQ(f->findChild<QFrame *>("BoxTop3")->width(), 140);
    EXPECT_EQ(alturas(), QList<int>({50, 50, 50, 174})) << "the buttons wrap";
    EXPECT_TRUE(f->findChild<QLabel *>("LbTop3")->isVisibleTo(f));
    EXPECT_EQ(f->RbLstPDM->text(), QStringLiteral("ou Desconhecidos"));

    f->BtnRedzClick();
    EXPECT_EQ(f->findChild<QFrame *>("BoxTop3")->width(), 30);
    EXPECT_EQ(f->findChild<QFrame *>("BoxTop27")->width(), 60);
    EXPECT_FALSE(f->findChild<QLabel *>("LbTop3")->isVisibleTo(f));
    EXPECT_EQ(f->RbLstNm->text(), QString());
    EXPECT_EQ(alturas(), QList<int>({32, 32, 32, 120}));
}

TEST_F(FrmINITest, DiceModeAndOpeners)
{
    Guarda({{"Aria", "PDJ", "1", "18", "2", "Aria"}, {"Guarda", "TRP", "Tropa_1", "12", "1", "PDM_01"}}, 1);
    TFrmINI *f = Abrir();
    QStringList modos;
    VizinhosCombate().Rolagens = [&](const QString &m) { modos << m; };
    Sessao().vIniPendente = false;
    Seleciona(f, 2);
    f->BtnRolaClick();
    Seleciona(f, 1);
    f->BtnRolaClick();
    Sessao().vIniPendente = true;
    f->BtnRolaClick();
    f->grade.Limpa();
    f->BtnRolaClick();
    EXPECT_EQ(modos, QStringList({"Ataque", "", "Iniciativas", "Clima"}));
    EXPECT_EQ(f->TRetorno->interval(), 60000) << "the opener holds the next poll a minute";
    f->TRetornoTimer();
    EXPECT_EQ(f->TRetorno->interval(), 500);
    EXPECT_EQ(Sessao().CallingFormName, QStringLiteral("FrmINI"));

    f->BtnFimClick();
    EXPECT_EQ(f->grade.Cell(ColunaGrade::Ind, 0), QStringLiteral("»"));
    EXPECT_EQ(Avisos(dialogo), QStringLiteral("Não Há um Combate iniciado para ser finalizado"));
    dialogo->vFila.clear();
    dialogo->vExibindo = false;
    Sessao().FormReady = true;
    f->BtnBonusClick();
    EXPECT_EQ(Avisos(dialogo), Vizinhos::Indisponivel(QStringLiteral("O formulário de bônus do mestre")));
    EXPECT_TRUE(Sessao().FormReady) << "nothing opened, nothing blocked";
}

}

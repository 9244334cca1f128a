// The class, hit points and initial abilities of each level on the advancement page,
// offscreen with recording links and a seeded die: the checks and messages of applying a
// class, the picker's request, completion, deleting a level, the class change with its
// feat reset, rolling hit points and the abilities.
#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "BancoMemoria.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmNiveis.h"
#include "LeituraRegras.h"
#include "Prerequisitos.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Temas.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// A question the page asked, kept instead of shown. tag and tagString carry what the answer must
// act on, such as the level and the class name, and responde() hands them back.
struct Pergunta {
    QString texto;
    int numero = 0, tag = 0;
    QString tagString;
};

// Takes the place of the description browser: it opens nothing and keeps the requests, so a test
// can inspect a request and later answer through its receiver.
struct AbridorEscolha : Descricoes::IAbridorDescricao {
    QList<Descricoes::TPedidoEscolha> pedidos;
    QStringList lidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        // Kept as "id|name|kind"; a class that was typed but is not known gives "0|d_e|3".
        lidos << QStringLiteral("%1|%2|%3").arg(id, nome).arg(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &p) override { pedidos << p; }
};

// The page runs on an in-memory rules database, with recording links and a die the test controls.
// A test builds a character with personagem(), opens the page with aberto(), moves with nivel()
// and then compares the grid, the character's store and the recorded calls.
class ClassesPagina : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    AbridorEscolha abridor;
    QStringList alertas, erros, oks, passos, logs;
    QList<Pergunta> perguntas;
    QList<QStringList> servidor;
    std::vector<int> dados; // fixed rolls; empty: a seeded die
    // The fixed seed makes the generator give the same sequence in each test, since every test
    // gets a new fixture.
    std::mt19937 gerador{7};
    TFrmNiveis *f = nullptr;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.vUsuario = "ana";
        Uteis::CreateStores();
        Campanha() = TCampanha{};
        Campanha().vDadosdeVida = 0;
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        // A fatal failure in SetUp() keeps the test body from running, so a missing or broken
        // schema shows up here and not as a string of failures further on.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // Each class covers a case: the prestige class 3 asks for a base attack of 6 and the
        // prestige class 6 for nothing, class 4 is racial, class 8 is epic, and class 7 has a die
        // without a number. Tests compare these ids directly, so renumbering a row breaks the
        // picker's expected lists.
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(
            "insert into classe (ID, CLASSE, TIPO, DV, ATRIBUTOS, PRE_REQUISITOS, ID_FON, BUSCA) values "
            "(1, 'Guerreiro', 'Inicial', 'd10', '312456', '', 1, 'guerreiro'),"
            "(2, 'Mago', 'Inicial', 'd4', '12x456', '', 1, 'mago'),"
            "(3, 'Cavaleiro Arcano', 'Prestígio', 'd6', '123456', '<BBA>6|', 1, 'cavaleiro arcano'),"
            "(4, 'Anão', 'Raça', 'd8', '123456', '', 1, 'anao'),"
            "(5, 'Ladino', 'Inicial', 'd6', '123456', '', 1, 'ladino'),"
            "(6, 'Duelista', 'Prestígio', 'd10', '123456', '', 1, 'duelista'),"
            "(7, 'Estranho', 'Inicial', 'd', '123456', '', 1, 'estranho'),"
            "(8, 'Semideus', 'Épico', 'd12', '123456', '', 1, 'semideus');"
            "insert into xppo (ID, NIVEL, XP) values (1, 1, 0), (2, 2, 1000), (3, 3, 3000), (4, 4, 6000);")));
        // Cached rules and names come from whichever database was read before. They are dropped
        // once the new rows are in, or a test could get the classes of an earlier one.
        Uteis::LimpaCachesRegras();
        Regras::LimpaNomes();
        Uteis::LigaPrereqs();
        Descricoes::DefinirAbridor(&abridor);

        TLigacoesNiveis &l = TFrmNiveis::Ligacoes();
        l = TLigacoesNiveis{};
        l.Montar = [this] { passos << "Montar"; };
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.Erro = [this](const QString &t) { erros << t; };
        l.OK = [this](const QString &t) { oks << t; };
        l.Pergunta = [this](const QString &t, int n, int tag, const QString &ts) { perguntas << Pergunta{t, n, tag, ts}; };
        l.Dado = [this](int faces) {
            // Queued rolls are used up from the front and limited to the faces asked for, so a
            // queued 9 on a d6 gives 6. With the queue empty the seeded generator answers.
            if (!dados.empty()) {
                const int v = std::min(dados.front(), faces);
                dados.erase(dados.begin());
                return v;
            }
            return std::uniform_int_distribution<int>(1, faces)(gerador);
        };
        l.CalculoBase = [this] { passos << "CalculoBase"; };
        l.GravaFicha = [this] {
            passos << "GravaFicha";
            return true;
        };
        l.ServerSave = [this](const QString &t, const QString &id, const QString &c, const QString &v) {
            servidor << QStringList{t, id, c, v};
        };
        // A constant day, so that nothing that stores or logs the date depends on when the tests
        // run.
        l.Hoje = [] { return QStringLiteral("05/03/2024"); };
        l.LogCampaign = [this](const QString &, const QString &, const QString &, const QString &t) { logs << t; };
    }
    void TearDown() override
    {
        // The page is destroyed while its links and the opener still exist. Both refer to this
        // fixture, so both are taken back right after it.
        delete f;
        f = nullptr;
        TFrmNiveis::Ligacoes() = TFrmNiveis::LigacoesPadrao();
        Descricoes::DefinirAbridor(nullptr);
        Aparencia::DefinirAreaUtil(QRect());
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        // Hit points and pending choices are globals too; left filled, they would change the
        // totals and the feat choices of the next test.
        EstadoBeneficios().pv = TPontosVida{};
        Uteis::EscolhasPendentes().clear();
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
        Uteis::LimpaCachesRegras();
        Regras::LimpaNomes();
    }

    // A human of the given level rows (class id, class level, name, hit points).
    void personagem(const QList<QStringList> &niveis, int nivel)
    {
        // The same levels go to two places, the table in memory and the stored records. An input
        // row of "1", "1", "Guerreiro", "10" becomes the row 1, 1, 1, Guerreiro, 10 and the record
        // Nv1 = "1|1|Guerreiro|10", which has no hit die number.
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.idRaca = "3";
        e.PerNome = "Aria";
        e.nomeRaca = "Humano";
        // Row 0 holds the headings, so the row index equals the character level. The DV column is
        // the running count n, while NV is the level within the class.
        e.niveis = {{"", "DV", "NV", "Classe", "PV"}};
        int n = 0;
        for (const QStringList &l : niveis) {
            ++n;
            e.niveis << QStringList{l[0], QString::number(n), l[1], l[2], l[3]};
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Niveis", "Nv" + QString::number(n),
                            QStringList{l[0], l[1], l[2], l[3]}.join('|'));
        }
        e.pericias = {QStringList()};
        // Rows 1 to 3 are an editable feat with its choice, the ability increase gained at the
        // fourth hit die, and a feat that cannot be edited. Tests reach the increase by its index
        // 2, so the order matters.
        e.talentos = {{"ID_TAL", "Origem", "Talentos ou Habilidades", "Tipo", "Edita", "ID_TB", "DV", "", "", ""},
                      {"53", "Guerreiro", "Foco em Arma", "Espada Longa", "S", "", "1", "", "", ""},
                      {"", "Personagem", "+1 Ponto no Atributo", "FORCA", "S", "", "4", "", "", ""},
                      {"9", "Guerreiro", "Usar Armadura", "", "N", "", "1", "", "", ""}};
        // Asks the page to fill its level grid from this table at the next set-up; a test that
        // changes the table later has to set it again.
        e.recarregarNiveis = true;
        PersonagemRegras().nivel = nivel;
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Talentos", "Tal01", "<ID>53</ID>");
    }
    TFrmNiveis *aberto(int nivel)
    {
        // Always builds a new page and overwrites f. A test that opens more than one must delete
        // the previous page first, as the loops below do.
        f = new TFrmNiveis;
        FrmNiveis = f;
        f->SetAjuste("0");
        f->SetNV(QString::number(nivel));
        f->resize(1366, 768);
        f->show();
        // Both timer steps are called directly, set-up before resizing, so the test does not wait
        // for them. FormReady must be true afterwards, since the page is not ready for use before.
        f->TShowTimer();
        f->TResizeTimer();
        EXPECT_TRUE(Sessao().FormReady);
        return f;
    }
    // Moves both selectors: the combo counts from 0 and the grid has a heading row. nivel(3) picks
    // combo index 2 and grid row 3, at the class column.
    void nivel(int n)
    {
        f->CmbNiveis->setCurrentIndex(n - 1);
        f->GridCLA->setCurrentCell(n, 3);
    }
    QString cel(int linha, int coluna) const
    {
        // A cell that was never filled has no item, so it reads as empty text instead of a null
        // pointer being followed.
        const QTableWidgetItem *it = f->GridCLA->item(linha, coluna);
        return it ? it->text() : QString();
    }
    QStringList coluna(int c) const
    {
        QStringList r;
        for (int i = 1; i < f->GridCLA->rowCount(); ++i)
            r << cel(i, c);
        return r;
    }
    // Presses the first button, "Sim": it looks up the step registered for that question and runs
    // it with the tags the question carried. The code sent is the question number plus one, 225
    // for 224.
    static void responde(int pergunta, const Pergunta &p)
    {
        const TRespostas::TPasso *passo = Respostas().Passo(pergunta, 1);
        ASSERT_TRUE(passo);
        TContextoResposta c;
        c.pergunta = pergunta;
        c.botao = 1;
        c.codigo = pergunta + 1;
        c.tag = p.tag;
        c.tagString = p.tagString;
        (*passo)(c);
    }
    bool bloqueada() const { return f->PBlockT->isVisible() && f->PBlockB->isVisible(); }
};

}

TEST_F(ClassesPagina, LevelOneTakesOnlyInitialOrRacialClassesAndItsFullDieAtOnce)
{
    // A single row of blanks is a level that exists but has no class yet.
    personagem({{"", "", "", ""}}, 1);
    aberto(1);
    nivel(1);
    for (const char *recusada : {"Cavaleiro Arcano", "Semideus"}) {
        f->EdtCLasses->setText(QString::fromUtf8(recusada));
        f->BtnSetCla->click();
        // value() gives an empty string when the index is out of range, so a missing message fails
        // the comparison, where last() on an empty list would stop the program.
        EXPECT_EQ(alertas.value(alertas.size() - 1), "A Classe deve ser Inicial") << recusada;
    }
    f->EdtCLasses->setText("Nenhuma");
    f->BtnSetCla->click();
    EXPECT_EQ(alertas.last(), QString::fromUtf8("Classe não encontrada"));
    EXPECT_EQ(cel(1, 3), "");
    EXPECT_TRUE(servidor.isEmpty());
    EXPECT_FALSE(bloqueada());

    // A racial class is accepted, and level 1 gets the whole die.
    f->EdtCLasses->setText(QString::fromUtf8("Anão"));
    f->BtnSetCla->click();
    EXPECT_EQ(f->GridCLA->item(1, 0)->text(), "4");
    // The class has a d8 and level 1 takes the full die without a roll, so 8 goes to the grid and
    // straight to the server.
    EXPECT_EQ(cel(1, 4), "8");
    EXPECT_EQ(servidor.last(), (QStringList{"personagem", "7", "PV", "8"}));
    EXPECT_TRUE(bloqueada());
    EXPECT_TRUE(Sessao().vAbrirNiveis);
    // After a class is applied the rest of the page is held until it is saved: feats are disabled
    // and the two panels cover everything but the classes section.
    EXPECT_FALSE(f->Lay05Talentos->isEnabled());
    // The panels span the page and leave the classes section between them.
    EXPECT_EQ(f->PBlockB->width(), f->LayNiveis->width());
    EXPECT_LE(f->PBlockT->geometry().bottom(), f->Lay03Classes->y());
    EXPECT_GE(f->PBlockB->y(), f->Lay03Classes->geometry().bottom());
    // The grey page says why it waits and what to do.
    EXPECT_TRUE(f->LbBloqueio->isVisible());
    EXPECT_TRUE(f->LbBloqueio->text().contains("clique em Salvar")) << f->LbBloqueio->text().toStdString();
    // Drawn under the ability scores, not over their labels.
    ASSERT_TRUE(f->Lay02Atributos->isVisible());
    EXPECT_GT(f->LbBloqueio->mapTo(f->LayNiveis, QPoint(0, 0)).y(), f->Lay02Atributos->geometry().bottom());
    EXPECT_LE(f->LbBloqueio->mapTo(f->LayNiveis, QPoint(0, f->LbBloqueio->height())).y(),
              f->PBlockB->geometry().bottom() + 1);
    EXPECT_FALSE(Sessao().vMontando);
}

TEST_F(ClassesPagina, UnmetPrerequisitesAskAndTheAnswerAppliesToTheLevelAskedAbout)
{
    // Two fighter levels cannot reach the base attack of 6 that class 3 asks for, so applying it
    // to the empty third level must raise the question.
    personagem({{"1", "1", "Guerreiro", "10"}, {"1", "2", "Guerreiro", "6"}, {"", "", "", ""}}, 3);
    aberto(3);
    EstadoBeneficios().pv.PV_MAX = 16;
    nivel(3);
    f->EdtDV->setText("4");
    f->EdtCLasses->setText("Cavaleiro Arcano");
    f->BtnSetCla->click();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].numero, 224);
    // The tag is the level the question is about. The answer uses it and not the level selected by
    // then, which is why the next steps move to level 1 first.
    EXPECT_EQ(perguntas[0].tag, 3);
    EXPECT_TRUE(perguntas[0].texto.startsWith(QString::fromUtf8("O Personagem não atende aos Requisitos da Classe!\r")));
    EXPECT_TRUE(perguntas[0].texto.contains(QString::fromUtf8("Bônus Base de Ataque: 6")));
    EXPECT_TRUE(perguntas[0].texto.endsWith("Deseja Continuar?"));
    // Until the answer comes neither the grid nor the server is touched.
    EXPECT_EQ(cel(3, 3), "");
    EXPECT_TRUE(servidor.isEmpty());

    // The page moved on while the question waited: "Sim" still acts on level 3, unchecked.
    nivel(1);
    f->EdtCLasses->setText("Guerreiro");
    f->EdtDV->setText("10");
    responde(224, perguntas[0]);
    EXPECT_EQ(perguntas.size(), 1);
    EXPECT_EQ(f->GridCLA->item(3, 0)->text(), "3");
    EXPECT_EQ(cel(3, 3), "Cavaleiro Arcano");
    // The 4 typed for level 3 before the question is used, although the field reads 10 by now. The
    // maximum becomes 10 + 6 + 4 = 20.
    EXPECT_EQ(cel(3, 4), "4");
    EXPECT_EQ(cel(1, 3), "Guerreiro");
    EXPECT_EQ(EstadoBeneficios().pv.PV_MAX, 20);
    EXPECT_EQ(servidor.last(), (QStringList{"personagem", "7", "PV", "20"}));
    // "Sim" lets one application through without the check. The tag must be back at 0 afterwards,
    // or the next class would skip its prerequisites too.
    EXPECT_EQ(f->BtnSetCla->property("tag").toInt(), 0);
    EXPECT_TRUE(bloqueada());
    // The next press is checked again.
    nivel(2);
    f->EdtCLasses->setText("Cavaleiro Arcano");
    f->BtnSetCla->click();
    EXPECT_EQ(perguntas.size(), 2);
    EXPECT_EQ(cel(2, 3), "Guerreiro");
}

TEST_F(ClassesPagina, TheConstitutionTermOfANewLevel)
{
    // The maximum is both levels' dice with the term each; memory's old maximum (zeroed by a
    // reassembly) does not count, and the damage taken stays taken.
    const struct {
        // The dice are 10 + 6 = 16 over two levels. A modifier of 2 gives 16 + 2 × 2 = 20 and one
        // of -2 gives 12, while -3 is expected to leave the bare 16. With 5 damage the current
        // points are 20 - 5 = 15.
        int modificador, dano, maximo, atual;
    } casos[] = {{-3, 0, 16, 16}, {-2, 0, 12, 12}, {0, 0, 16, 16}, {2, 0, 20, 20}, {2, 5, 20, 15}};
    for (const auto &c : casos) {
        personagem({{"1", "1", "Guerreiro", "10"}, {"", "", "", ""}}, 2);
        aberto(2);
        // Index 2 is Constitution, the same position it has among the initial scores.
        PersonagemRegras().modificadores[2] = c.modificador;
        // The values a reassembly might leave behind. If the page added the new level to them, the
        // totals below would come out too low.
        EstadoBeneficios().pv.PV_MAX = 0;
        EstadoBeneficios().pv.PV_ATU = 1;
        EstadoBeneficios().pv.PV_DN = c.dano;
        nivel(2);
        f->EdtDV->setText("6");
        f->EdtCLasses->setText("Guerreiro");
        f->BtnSetCla->click();
        EXPECT_EQ(EstadoBeneficios().pv.PV_MAX, c.maximo) << c.modificador;
        EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, c.atual) << c.modificador;
        EXPECT_EQ(servidor.last(), (QStringList{"personagem", "7", "PV", QString::number(c.atual)}));
        EXPECT_EQ(coluna(2), (QStringList{"1", "2"}));
        delete f;
        f = nullptr;
    }
}

TEST_F(ClassesPagina, ThePickerRequestFollowsTheLevelAndTheGridSize)
{
    personagem({{"1", "1", "Guerreiro", "10"}, {"5", "1", "Ladino", "4"}}, 2);
    aberto(2);
    nivel(1);
    f->BtnLocCLA->click();
    ASSERT_EQ(abridor.pedidos.size(), 1);
    Descricoes::TPedidoEscolha p = abridor.pedidos.last();
    EXPECT_EQ(p.PickKind, "Classes");
    EXPECT_TRUE(p.PrimeiroNivel);
    // Level 1 lists the initial classes only. The racial class 4 is not offered here, although
    // applying it by its typed name is accepted.
    EXPECT_EQ(p.LevelClassList, (QList<qint64>{1, 2, 5, 7}));
    EXPECT_EQ(p.PickPreselect, "Ladino"); // the last level row's class
    // The cast converts f to its receiver base, the type the request stores, so both sides of the
    // comparison are the same kind of pointer.
    EXPECT_EQ(p.destino.niveis, static_cast<Descricoes::IReceptorNiveis *>(f));
    EXPECT_EQ(p.PickTargetForm(), "FrmNiveis");
    EXPECT_EQ(passos.first(), "CalculoBase");
    EXPECT_FALSE(Sessao().FormReady);

    // Level 2: initial and prestige classes whose prerequisites are met.
    Sessao().FormReady = true;
    nivel(2);
    f->BtnLocCLA->click();
    p = abridor.pedidos.last();
    EXPECT_FALSE(p.PrimeiroNivel);
    // The prestige class 6 joins because it asks for nothing. Class 3 stays out for its unmet base
    // attack and class 8 for being epic.
    EXPECT_EQ(p.LevelClassList, (QList<qint64>{1, 2, 5, 6, 7}));
    EXPECT_EQ(p.PickPreselect, "Ladino");

    // From 20 rows on every type but the racial one.
    Sessao().FormReady = true;
    // Twenty rows including the heading row. The list now adds the epic class 8, while 3 is still
    // kept out by its prerequisite and 4 by being racial.
    f->GridCLA->setRowCount(20);
    f->BtnLocCLA->click();
    EXPECT_EQ(abridor.pedidos.last().LevelClassList, (QList<qint64>{1, 2, 5, 6, 7, 8}));

    // The browser hands the pick back through the receiver of the request.
    f->BtnSetCla->hide();
    abridor.pedidos.last().destino.niveis->ClasseEscolhida("Duelista");
    EXPECT_EQ(f->EdtCLasses->text(), "Duelista");
    EXPECT_TRUE(f->BtnSetCla->isVisible());

    // Without a race the edit says so and the browser gets no list.
    Sessao().FormReady = true;
    EstadoPersonagem().idRaca.clear();
    EstadoPersonagem().nomeRaca.clear();
    f->BtnLocCLA->click();
    EXPECT_EQ(f->EdtCLasses->text(), "Defina Primeiro a Raça");
    EXPECT_TRUE(abridor.pedidos.last().LevelClassList.isEmpty());
}

TEST_F(ClassesPagina, CompletionPrefersTheCharactersClassAndHonoursTheBans)
{
    personagem({{"1", "1", "Guerreiro", "10"}, {"", "", "", ""}}, 2);
    // A second class starting with "gue", so that the completion has two candidates and must take
    // the one the character already has.
    ASSERT_TRUE(banco->ExecDD("insert into classe (ID, CLASSE, TIPO, DV, ID_FON, BUSCA) values "
                              "(9, 'Guerreiro Feral', 'Inicial', 'd12', 1, 'guerreiro feral');"));
    aberto(2);
    const auto digita = [this](const QString &t) {
        f->EdtCLasses->setText(t);
        // setText() does not emit textEdited, which Qt reserves for the user's typing, so the
        // signal is sent by hand to trigger the completion.
        emit f->EdtCLasses->textEdited(t);
        return f->EdtCLasses->text();
    };
    EXPECT_EQ(digita("Gu"), "Gu"); // fewer than three letters
    EXPECT_EQ(digita("Gue"), "Guerreiro");
    EXPECT_EQ(digita("lad"), "Ladino");
    // The ban list holds ids. 5 takes Ladino out of the completion, and the entry that is no
    // number is passed over without upsetting the rest.
    Campanha().vBanCLA = "5,x";
    EXPECT_EQ(digita("lad"), "lad");
    // In an SQL LIKE pattern "_" stands for any one character, so unescaped "d_e" would match the
    // start of "duelista" and complete to it.
    EXPECT_EQ(digita("d_e"), "d_e"); // "_" is no wildcard
    EXPECT_TRUE(f->BtnInfCla->isVisible());
    f->BtnInfCla->click();
    EXPECT_EQ(abridor.lidos.last(), "0|d_e|3");
}

TEST_F(ClassesPagina, LevellingAFighterToFiveAsAUserTypesAndClicks)
{
    // A human fighter with Intelligence 10: 4 × (2 + 1) at level 1, then 3 a level.
    ASSERT_TRUE(banco->ExecDD("update classe set PRC_NIV = 2 where ID = 1;"));
    personagem({{"1", "1", "Guerreiro", "10"}}, 1);
    EstadoPersonagem().idRaca = "1";
    aberto(1);
    f->SetIniciais({"16", "14", "14", "10", "12", "8"});
    f->SetXP("0");
    // The experience raised: the new levels can be chosen at once, before any save.
    f->EdtXPAdd->setText("10000");
    f->BtnAddXP->click();
    EXPECT_EQ(f->EdtNV->text(), "5");
    ASSERT_EQ(f->CmbNiveis->count(), 5);
    EXPECT_EQ(f->CmbNiveis->itemText(4), "05");

    // A level without a class says what it needs in its field, without a dialog.
    nivel(2);
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('|').toStdString();
    EXPECT_EQ(f->EdtCLasses->placeholderText(), "Defina a Classe e sorteie o PV!");

    // Typed letter by letter the class completes once, and the row's buttons stay put.
    f->EdtCLasses->clear();
    QApplication::processEvents();
    // Taken before typing. The information button appears once there is a class in the field, and
    // it must not push its neighbours aside.
    const QRect aplicar = f->BtnSetCla->geometry(), nivelCombo = f->CmbNiveis->geometry();
    // Key events pass through the edit as real typing does, unlike setText(), so the completion
    // runs after each letter.
    QTest::keyClicks(f->EdtCLasses, "Gue");
    EXPECT_EQ(f->EdtCLasses->text(), "Guerreiro");
    // One Backspace takes off the whole completed "rreiro" and leaves the three typed letters.
    // Completing again at that point would make the field impossible to shorten.
    QTest::keyClick(f->EdtCLasses, Qt::Key_Backspace);
    EXPECT_EQ(f->EdtCLasses->text(), "Gue"); // erasing is not undone
    QTest::keyClicks(f->EdtCLasses, "rreiro");
    EXPECT_EQ(f->EdtCLasses->text(), "Guerreiro");
    QApplication::processEvents();
    EXPECT_TRUE(f->BtnInfCla->isVisible());
    EXPECT_EQ(f->BtnSetCla->geometry(), aplicar);
    EXPECT_EQ(f->CmbNiveis->geometry(), nivelCombo);

    // The hit points typed for level 2 are the ones the level gets.
    f->EdtDV->clear();
    QTest::keyClicks(f->EdtDV, "7");
    f->BtnSetCla->click();
    EXPECT_EQ(cel(2, 3), "Guerreiro");
    EXPECT_EQ(cel(2, 4), "7");
    EXPECT_EQ(cel(1, 4), "10");

    // Levels 3 to 5 through their rows: the class typed first is kept, not cleared.
    for (int n = 3; n <= 5; ++n) {
        nivel(n);
        f->EdtCLasses->setText("Guerreiro");
        // The row is clicked after the class was typed, the reverse of the usual order. The click
        // must move the level selector without emptying the class field.
        f->GridCLACellClick(n);
        EXPECT_EQ(f->EdtCLasses->text(), "Guerreiro") << n;
        EXPECT_EQ(f->CmbNiveis->currentIndex(), n - 1);
        f->EdtDV->setText(QString::number(n));
        f->BtnSetCla->click();
        EXPECT_EQ(cel(n, 3), "Guerreiro") << n;
        EXPECT_EQ(cel(n, 4), QString::number(n)) << n;
    }
    EXPECT_EQ(coluna(2), (QStringList{"1", "2", "3", "4", "5"}));
    // 4 × 3 = 12 points at level 1 and 4 × 3 = 12 for levels 2 to 5 give the 24; none are spent
    // yet.
    EXPECT_TRUE(f->LbTotPer->text().endsWith("(Total 0/24)")) << f->LbTotPer->text().toStdString();
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('|').toStdString();

    // Applying with no class at all asks for one; it is not "not found".
    f->EdtCLasses->clear();
    f->BtnSetCla->click();
    EXPECT_EQ(alertas.value(alertas.size() - 1), "Defina a Classe e sorteie o PV!");
}

TEST_F(ClassesPagina, EachLevelLandsInTheFirstEmptySlot)
{
    // Two levels classed, experience for five: the page opens on level 3, not 5.
    personagem({{"1", "1", "Guerreiro", "10"}, {"1", "2", "Guerreiro", "6"}}, 5);
    aberto(5);
    ASSERT_EQ(f->CmbNiveis->count(), 5);
    EXPECT_EQ(f->CmbNiveis->currentText(), "03");
    f->EdtCLasses->setText("Guerreiro");
    f->EdtDV->setText("7");
    f->BtnSetCla->click();
    EXPECT_EQ(cel(3, 3), "Guerreiro");
    EXPECT_EQ(cel(3, 2), "3");

    // After the save the page is filled again and stands on the next empty level.
    EstadoPersonagem().niveis = {{"", "DV", "NV", "Classe", "PV"}};
    // Montar is only recorded here, so no reassembly fills the table. The grid is copied back by
    // hand, and the flag set below makes the page read it again.
    for (int r = 1; r < f->GridCLA->rowCount(); ++r)
        EstadoPersonagem().niveis << QStringList{cel(r, 0), cel(r, 1), cel(r, 2), cel(r, 3), cel(r, 4)};
    EstadoPersonagem().recarregarNiveis = true;
    f->TShowTimer();
    EXPECT_EQ(f->CmbNiveis->currentText(), "04");

    // Even with the selector moved past the gap without its handler (as a reassembly
    // leaves it), the class never skips level 4.
    {
        // With signals blocked the combo shows index 4, level 5, while the page's handler has not
        // run. Applying must still find row 4, the first without a class, and bring the selector
        // back to it.
        const QSignalBlocker b(f->CmbNiveis);
        f->CmbNiveis->setCurrentIndex(4);
    }
    f->EdtCLasses->setText("Guerreiro");
    f->EdtDV->setText("5");
    f->BtnSetCla->click();
    EXPECT_EQ(cel(4, 3), "Guerreiro");
    EXPECT_EQ(cel(4, 4), "5");
    EXPECT_EQ(cel(5, 3), "");
    EXPECT_EQ(f->CmbNiveis->currentText(), "04");
    EXPECT_EQ(coluna(1).mid(0, 4), (QStringList{"1", "2", "3", "4"}));
}

TEST_F(ClassesPagina, TheFourthLevelIncreaseIsOfferedBesideTheScores)
{
    personagem({{"1", "1", "Guerreiro", "10"}, {"1", "2", "Guerreiro", "6"}, {"1", "3", "Guerreiro", "6"},
                {"1", "4", "Guerreiro", "6"}},
               4);
    // Row 2 is the ability increase. An empty Tipo means that its ability has not been chosen,
    // which is when the page offers it beside the scores.
    EstadoPersonagem().talentos[2][ColTalento::Tipo].clear();
    EstadoPersonagem().talentos[2][ColTalento::Edita] = "N";
    aberto(4);
    EXPECT_EQ(f->CmbNiveis->currentText(), "04");
    ASSERT_TRUE(f->LayAumento->isVisible());
    EXPECT_EQ(f->LbAumento->text(), QString::fromUtf8("+1 Ponto de Atributo do 4º nível:"));
    EXPECT_EQ(f->CmbAumento->currentText(), "");
    // "No Nível" is filled by the page; it says so and where the increase is chosen.
    EXPECT_TRUE(f->EdtNiv[4]->isReadOnly());
    EXPECT_TRUE(f->EdtNiv[4]->toolTip().contains(QString::fromUtf8("4º, 8º"))) << f->EdtNiv[4]->toolTip().toStdString();

    const int sab = f->CmbAumento->findText("Sabedoria");
    // findText() gives -1 when the text is missing. The assertion stops the test before an invalid
    // index is selected.
    ASSERT_GT(sab, 0);
    f->CmbAumento->setCurrentIndex(sab);
    // Selecting by code does not emit activated, the signal for a user's choice, so it is sent by
    // hand; the choice then reaches the feats grid.
    emit f->CmbAumento->activated(sab);
    EXPECT_EQ(f->GridTAL->item(2, ColTalento::Tipo)->text(), "Sabedoria");
    EXPECT_TRUE(f->BtnSalvar->isEnabled());

    // Levels without an increase hide the row once it is chosen; level 4 shows the choice.
    nivel(3);
    f->CmbNiveisChange();
    EXPECT_FALSE(f->LayAumento->isVisible());
    nivel(4);
    f->CmbNiveisChange();
    EXPECT_TRUE(f->LayAumento->isVisible());
    EXPECT_EQ(f->CmbAumento->currentText(), "Sabedoria");
}

TEST_F(ClassesPagina, AnIncreaseLeftUnchosenStaysInSightOnTheNextLevel)
{
    // Saved at level 4 without the ability: the page stands on level 5 and still offers it;
    // a stored "FORCA" reads as the list's "Força".
    personagem({{"1", "1", "Guerreiro", "10"}, {"1", "2", "Guerreiro", "6"}, {"1", "3", "Guerreiro", "6"},
                {"1", "4", "Guerreiro", "6"}},
               5);
    EstadoPersonagem().talentos[2][ColTalento::Tipo].clear();
    aberto(5);
    // Four levels have a class, so the page stands on the empty fifth. The label still names the
    // 4th level, to which the open increase belongs.
    EXPECT_EQ(f->CmbNiveis->currentText(), "05");
    EXPECT_TRUE(f->LayAumento->isVisible());
    EXPECT_EQ(f->LbAumento->text(), QString::fromUtf8("+1 Ponto de Atributo do 4º nível:"));
    f->GridTAL->item(2, ColTalento::Tipo)->setText("FORCA");
    nivel(4);
    f->CmbNiveisChange();
    EXPECT_EQ(f->CmbAumento->currentText(), QString::fromUtf8("Força"));
}

TEST_F(ClassesPagina, DeletingAMiddleLevelKeepsTheClassLevelsTrue)
{
    personagem({{"1", "1", "Guerreiro", "10"},
                {"1", "2", "Guerreiro", "6"},
                {"1", "3", "Guerreiro", "7"},
                {"5", "1", "Ladino", "4"}},
               4);
    aberto(4);
    // Row 2 is the fighter's second level, with 6 hit points. What follows moves up, and the
    // counters have to be worked out again.
    f->GridCLA->setCurrentCell(2, 3);
    f->SpeedButton5->click();
    EXPECT_EQ(coluna(3), (QStringList{"Guerreiro", "Guerreiro", "Ladino"}));
    // The former third fighter level becomes the second and the rogue keeps its own level 1, so
    // class levels are counted for each class and not by the row.
    EXPECT_EQ(coluna(2), (QStringList{"1", "2", "1"}));
    EXPECT_EQ(coluna(1), (QStringList{"1", "2", "3"}));
    // The fourth record is gone; the others are written again on saving.
    EXPECT_TRUE(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Nv4").isEmpty());
    f->BtnSalvar->click();
    // The record now holds what was level 3: its 7 hit points stay, and its class level went from
    // 3 to 2.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Nv2"), "1|2|Guerreiro|7");
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Nv3"), "5|1|Ladino|4");
    EXPECT_TRUE(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Nv4").isEmpty());
}

TEST_F(ClassesPagina, RacialHitDiceCanBeNeitherChangedNorDeleted)
{
    personagem({{"4", "1", QString::fromUtf8("Humanoide - Anão"), "8"}, {"4", "2", QString::fromUtf8("Humanoide - Anão"), "5"}},
               2);
    // Two racial hit dice cover both rows, so neither deleting nor replacing the second may go
    // through.
    EstadoPersonagem().dadosVidaRaciais = 2;
    EstadoPersonagem().tipoCriatura = "Humanoide";
    EstadoPersonagem().nomeRaca = QString::fromUtf8("Anão");
    aberto(2);
    f->GridCLA->setCurrentCell(2, 3);
    f->SpeedButton5->click();
    EXPECT_EQ(alertas.last(), QString::fromUtf8("Este DV não pode ser Excluído"));
    // The heading row and both levels are still there.
    EXPECT_EQ(f->GridCLA->rowCount(), 3);
    nivel(2);
    f->EdtCLasses->setText("Guerreiro");
    f->EdtDV->setText("6");
    f->BtnSetCla->click();
    EXPECT_EQ(alertas.last(), QString::fromUtf8("Este DV não pode ser Alterado"));
    EXPECT_EQ(cel(2, 3), QString::fromUtf8("Humanoide - Anão"));
    EXPECT_TRUE(servidor.isEmpty());
}

TEST_F(ClassesPagina, AClassChangeRerollsResetsTheFeatsAndKeepsTheChoices)
{
    personagem({{"1", "1", "Guerreiro", "10"}, {"1", "2", "Guerreiro", "6"}, {"2", "1", "Mago", "3"}}, 3);
    aberto(3);
    f->GridCLA->setCurrentCell(3, 3);
    f->EdtCLasses->setText("Ladino");
    // setText() does not end the editing, so the signal is sent by hand. The page then asks first,
    // because the change resets the feats.
    emit f->EdtCLasses->editingFinished();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].numero, 223);
    EXPECT_EQ(perguntas[0].tag, 3);
    EXPECT_EQ(perguntas[0].tagString, "Ladino");
    // "Não" changes nothing.
    (*Respostas().Passo(223, 3))(TContextoResposta{});
    EXPECT_EQ(cel(3, 3), "Mago");

    // Queued only now, so the roll made by the confirmed change is the one that uses it.
    dados = {4}; // Padrão on a d6: 1 + 4
    responde(223, perguntas[0]);
    EXPECT_EQ(cel(3, 3), "Ladino");
    EXPECT_EQ(cel(3, 4), "5");
    EXPECT_EQ(coluna(2), (QStringList{"1", "2", "1"}));
    EXPECT_TRUE(oks.last().endsWith("Sorteado: 5"));
    // The roll reaches the campaign log with the save.
    ASSERT_EQ(logs.size(), 1);
    EXPECT_TRUE(logs[0].contains("Sorteio do DV Ladino 03: 5")) << logs[0].toStdString();
    // The choices made in the feats are kept for the new assembly: the weapon of the feat's entry
    // and the ability of the fourth level. The feat marked "N" had nothing to choose and leaves no
    // entry.
    EXPECT_EQ(Uteis::EscolhasPendentes(),
              (QList<QStringList>{{"Foco em Arma", "1", ""}, {"Atributo", "FORCA", "4"}}));
    // The feats are erased and the page saved with the reset held, then reassembled.
    EXPECT_TRUE(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Talentos", "Tal01").isEmpty());
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Nv3"), "5|1|Ladino|5");
    EXPECT_TRUE(passos.contains("GravaFicha"));
    EXPECT_TRUE(passos.contains("Montar"));
    // The tag is the hold that keeps the reset in force during the save. It has to be released, or
    // later saves would go on treating the feats as reset.
    EXPECT_EQ(f->BtnResetTal->property("tag").toInt(), 0);
    EXPECT_TRUE(Sessao().vAbrirNiveis);
}

TEST_F(ClassesPagina, HitPointRollsOnThePage)
{
    personagem({{"1", "1", "Guerreiro", "10"}, {"", "", "", ""}}, 2);
    aberto(2);
    // Level 1 takes the maximum, written to the server at once, without a message.
    nivel(1);
    f->EdtCLasses->setText("Mago");
    f->BtnPVClaClick();
    // The wizard's d4 at its maximum. Afterwards the roll button is hidden and the field locked,
    // so the value can be neither rolled again nor retyped.
    EXPECT_EQ(f->EdtDV->text(), "4");
    EXPECT_EQ(servidor.last(), (QStringList{"personagem", "7", "PV", "4"}));
    EXPECT_TRUE(oks.isEmpty());
    EXPECT_FALSE(f->BtnPVCla->isVisible());
    EXPECT_TRUE(f->EdtDV->isReadOnly());

    // Each row sets the template, its die, the class, the campaign's method and the value
    // expected. A template's die and the class's die are compared and the larger one counts: 12
    // against d6 gives 12, 4 against d6 gives 6.
    const struct {
        const char *modelo, *dvModelo, *classe;
        int metodo;
        const char *esperado;
    } casos[] = {
        {"92", "12", "Ladino", 5, "12"},   // the template's larger die
        {"92", "4", "Ladino", 5, "6"},     // the class's larger die
        {"7", "++", "Guerreiro", 5, "10"}, // "++": the class's die
        {"46", "", "Guerreiro", 0, "10"},  // every level the maximum
        {"", "", "Guerreiro", 2, "5"},     // Média
        {"", "", "Estranho", 5, "3"},      // a die "d" leaves the value
    };
    nivel(2);
    for (const auto &c : casos) {
        EstadoPersonagem().idModelo = c.modelo;
        EstadoPersonagem().registroModelo = QStringLiteral("<DV>%1</DV>").arg(c.dvModelo);
        Campanha().vDadosdeVida = c.metodo;
        // A value left in the field beforehand, so that the last case, whose die has no number,
        // can be seen to change nothing.
        f->EdtDV->setText("3");
        f->EdtCLasses->setText(c.classe);
        f->BtnPVClaClick();
        EXPECT_EQ(f->EdtDV->text(), c.esperado) << c.modelo << " " << c.classe;
    }
    // Still the one write made for level 1: from level 2 on, the button fills the field and the
    // server waits for the class to be applied.
    EXPECT_EQ(servidor.size(), 1);
    EXPECT_TRUE(EstadoPersonagem().logPendente.isEmpty()); // no rolling method among them
}

TEST_F(ClassesPagina, TheMastersRetypeIsLoggedOnce)
{
    personagem({{"1", "1", "Guerreiro", "10"}, {"1", "2", "Guerreiro", "5"}}, 2);
    Sessao().vMestre = true;
    aberto(2);
    f->GridCLACellClick(2);
    EXPECT_EQ(f->EdtDV->text(), "5");
    EXPECT_FALSE(f->EdtDV->isReadOnly());
    // With the old 5 selected the typed 7 replaces it; otherwise the field would hold both digits.
    f->EdtDV->selectAll();
    f->EdtDV->setFocus();
    QTest::keyClicks(f->EdtDV, "7");
    emit f->EdtDV->editingFinished();
    emit f->EdtDV->editingFinished(); // confirmed again: not a second change
    // One line for two signals, since the second finds the value already changed. The level is
    // written with two digits and the line ends in a carriage return.
    EXPECT_EQ(EstadoPersonagem().logPendente, "Alterado DV Guerreiro 02 Para: 7\r");
}

TEST_F(ClassesPagina, AConstitutionChangeRecomputesTheHitPoints)
{
    personagem({{"1", "1", "Guerreiro", "8"}, {"1", "2", "Guerreiro", "5"}, {"1", "3", "Guerreiro", "6"}}, 3);
    aberto(3);
    f->GridCLACellClick(1);
    // The dice are 8 + 5 + 6 = 19 over three levels. Constitution 13 adds 1 a level for 22, and 14
    // adds 2 a level for 25.
    for (const auto &[con, pv] : {std::pair{"13", 22}, std::pair{"14", 25}}) {
        f->EdtIni[2]->setText(con);
        f->EdtFor1Change();
        EXPECT_EQ(EstadoBeneficios().pv.PV_MAX, pv) << con;
        EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, pv);
        EXPECT_EQ(servidor.last(), (QStringList{"personagem", "7", "PV", QString::number(pv)}));
    }
    // The same score again changes nothing.
    const qsizetype n = servidor.size();
    // The handler acts on a difference in the score, so running it again with 14 must not send
    // another write.
    f->EdtFor1Change();
    EXPECT_EQ(servidor.size(), n);
}

TEST_F(ClassesPagina, PointBuyCountsClampsAndColours)
{
    Campanha().vAtrPDJ = QString::fromUtf8("Compra de Pontos Padrão (LdM)");
    personagem({{"1", "1", "Guerreiro", "10"}}, 1);
    aberto(1);
    f->GridCLACellClick(1);
    const QStringList v{"15", "14", "13", "12", "10", "8"};
    for (int i = 0; i < 6; ++i)
        f->EdtIni[i]->setText(v[i]);
    f->EdtFor1Change();
    // The costs are 8 + 6 + 5 + 4 + 2 + 0 = 25 of the 32 points.
    EXPECT_EQ(f->EdtSunAtr->text(), "25/32");
    EXPECT_EQ(f->EdtSunAtr->property("estilo").toString(), "EditWinVerde");
    EXPECT_TRUE(f->EdtSunAtr->isVisible());
    EXPECT_FALSE(f->BtnAtrSort->isVisible());
    // Scores are limited to 8 to 18 and a blank counts as 8. After the clamp the costs are 16 + 0
    // + 0 + 4 + 2 + 0 = 22.
    f->EdtIni[0]->setText("20");
    f->EdtIni[1]->setText("5");
    f->EdtIni[2]->clear();
    f->EdtFor1Change();
    EXPECT_EQ(f->EdtIni[0]->text(), "18");
    EXPECT_EQ(f->EdtIni[1]->text(), "8");
    EXPECT_EQ(f->EdtIni[2]->text(), "8");
    EXPECT_EQ(f->EdtSunAtr->text(), "22/32");
    f->EdtIni[1]->setText("18");
    f->EdtFor1Change();
    // A second 18 costs another 16, so 22 becomes 38. Going over the limit is not prevented; the
    // total is shown in the red style.
    EXPECT_EQ(f->EdtSunAtr->text(), "38/32");
    EXPECT_EQ(f->EdtSunAtr->property("estilo").toString(), "EditWinVermelho");
}

TEST_F(ClassesPagina, RollingTheAbilitiesPlacesThemByTheFirstClass)
{
    Campanha().vAtrPDJ = "Valores de Elite";
    personagem({{"", "", "", ""}}, 1);
    aberto(1);
    // Without a class there is no order to place the values by, so nothing is rolled and the page
    // is not blocked.
    f->BtnAtrSortClick();
    EXPECT_EQ(alertas.last(), "Defina a primeira Classe!");
    EXPECT_FALSE(bloqueada());

    // The elite values are 15, 14, 13, 12, 10 and 8. Each digit of the class's order is the rank
    // its ability receives: with 312456 Força gets the third value, 13, Destreza the first, 15,
    // and the next the second, 14. The "x" makes the wizard's order unusable, so the values stay
    // as they came.
    const struct {
        const char *classe;
        QStringList esperado;
    } casos[] = {
        {"Guerreiro", {"13", "15", "14", "12", "10", "8"}}, // 312456: Força third, Destreza first
        {"Mago", {"15", "14", "13", "12", "10", "8"}},      // 12x456: rolling order
    };
    for (const auto &c : casos) {
        personagem({{c.classe == QLatin1String("Mago") ? "2" : "1", "1", c.classe, "10"}}, 1);
        // aberto() would overwrite the pointer, so the page of the previous class is deleted
        // first.
        delete f;
        aberto(1);
        f->BtnAtrSortClick();
        QStringList v;
        for (QLineEdit *e : f->EdtIni)
            v << e->text();
        EXPECT_EQ(v, c.esperado) << c.classe;
        EXPECT_TRUE(alertas.last().startsWith("Método: Valores de Elite\r"));
        EXPECT_TRUE(alertas.last().endsWith("\r* Cada Alteração dos Atributos gera um Log."));
        EXPECT_TRUE(bloqueada());
        EXPECT_FALSE(f->BtnAtrSort->isVisible());
        EXPECT_TRUE(Sessao().vAbrirNiveis);
        // The initial scores stay above the lower panel.
        EXPECT_GT(f->PBlockB->y(), f->LaySoAtrib->mapTo(f->LayNiveis, QPoint(0, 0)).y());
    }
    // The wizard was the last case, and the message still shows the order as it is stored even
    // though it could not be used.
    EXPECT_TRUE(alertas.last().contains("Ordem Sugerida:12x456"));
}

TEST_F(ClassesPagina, APermanentChangeStampsTheLevel)
{
    personagem({{"1", "1", "Guerreiro", "10"}}, 5);
    aberto(5);
    f->SetNV("5");
    f->EdtOut[0]->setText("2");
    f->EdtForOutChange(0);
    // The change is stamped with the level set on the page, 5, though just one level has a class.
    // Clearing the change below clears the stamp with it, so no level is left without its change.
    EXPECT_EQ(f->EdtNiv[0]->text(), "5");
    EXPECT_TRUE(alertas.last().startsWith("Salve e Reabra o Personagem"));
    f->EdtOut[0]->clear();
    f->EdtForOutChange(0);
    EXPECT_EQ(f->EdtNiv[0]->text(), "");
}

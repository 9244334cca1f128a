// The feats block of the advancement page, offscreen with recording links: what a slot
// hands the rules browser, the typed name and its parameter chooser, the prerequisite
// question and its two answers, the reset, and a daily use spent from the actions service.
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
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Temas.h"
#include "Trace.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The four arguments of one Pergunta call, kept so that a test can answer the question later:
// responde copies tag and tagString back into the answer's context, as the asking code passed
// them.
struct PerguntaTalentos {
    QString texto;
    int numero = 0, tag = 0;
    QString tagString;
};

// Stands in for the real opener and opens no window. Ler keeps the text "id|name|kind", such as
// "70|Fúria|19", and drops its last argument; Escolher keeps the whole request so that its filter
// and destination can be checked.
struct Abridor : Descricoes::IAbridorDescricao {
    QList<Descricoes::TPedidoEscolha> pedidos;
    QStringList lidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        lidos << QStringLiteral("%1|%2|%3").arg(id, nome).arg(tipo);
    }
    void Navegar(QObject *) override {}
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &p) override { pedidos << p; }
};

class TalentosPagina : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    // Built with the fixture, before SetUp, and destroyed with it after TearDown, so the database
    // is still there while the page is deleted and the caches are emptied.
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    Abridor abridor;
    QStringList alertas, passos, logs, turnos, canal;
    QList<PerguntaTalentos> perguntas;
    TFrmNiveis *f = nullptr;

    void SetUp() override
    {
        // Session, campaign, character and rules state are globals shared by the whole test
        // program, so they are reset here and again in TearDown; otherwise one test would start
        // from another's leftovers.
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.vUsuario = "ana";
        Uteis::CreateStores();
        Campanha() = TCampanha{};
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        // A fatal failure here leaves SetUp and skips the test body, but TearDown still runs. That
        // works because f is still null and deleting a null pointer does nothing.
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // The rows are chosen to differ by one trait. 53, 61 and 62 have ADD_GUER 1 but 60 does
        // not; 61 alone has a prerequisite; 53 and 60 ask for a parameter from two different
        // lists; 70 is the feat spent by the day.
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(
            "insert into classe (ID, CLASSE, TIPO, DV, MAG_TIPO, ID_FON, BUSCA) values "
            "(1, 'Guerreiro', 'Inicial', 'd10', NULL, 1, 'guerreiro'), (2, 'Mago', 'Inicial', 'd4', 'Arcanas', 1, 'mago');"
            "insert into talento (ID, TALENTO, BUSCA, TIPO, PRE_REQUISITOS, BENEFICIOS, ID_FON, ADD_GUER) values "
            "(53, 'Foco em Arma', 'foco em arma', 'Geral', '', '<MTT>ARMAS|', 1, 1),"
            "(60, 'Foco Elemental', 'foco elemental', 'Geral', '', '<MTT>ELEMENTOS|', 1, 0),"
            "(61, 'Ataque Poderoso', 'ataque poderoso', 'Geral', '<FOR>13|', '<ATV>1|', 1, 1),"
            "(62, 'Esquiva', 'esquiva', 'Geral', '', '<CA>1|', 1, 1),"
            "(2277, 'Talento Adicional de Guerreiro', 'talento adicional de guerreiro', 'Classe', '', '', 1, 0),"
            "(70, 'Fúria', 'furia', 'Classe', '', '<ATV>1|[D-1]', 1, 0);"
            "insert into xppo (ID, NIVEL, XP) values (1, 1, 0), (2, 2, 1000);")));
        // Emptied after the inserts, so the page reads the rows above and not tables or names
        // cached by an earlier test.
        Uteis::LimpaCachesRegras();
        Regras::LimpaNomes();
        Uteis::LigaPrereqs();
        Descricoes::DefinirAbridor(&abridor);

        TLigacoesNiveis &l = TFrmNiveis::Ligacoes();
        // Starts from an empty set of links, so nothing of the default ones stays behind. The
        // lambdas capture this, which is why TearDown must put the defaults back before the
        // fixture goes.
        l = TLigacoesNiveis{};
        l.Montar = [this] { passos << "Montar"; };
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.Pergunta = [this](const QString &t, int n, int tag, const QString &ts) { perguntas << PerguntaTalentos{t, n, tag, ts}; };
        l.CalculoBase = [this] { passos << "CalculoBase"; };
        l.GravaFicha = [this] {
            passos << "GravaFicha";
            return true;
        };
        l.Hoje = [] { return QStringLiteral("05/03/2024"); };
        l.LogCampaign = [this](const QString &, const QString &, const QString &, const QString &t) { logs << t; };
        l.TiposArmas = [] { return QStringLiteral("Espada Longa,Arco Longo"); };
        l.LogTurn = [this](const QString &t) { turnos << t; };
        l.AvisaMestre = [this](const QString &c, const QString &t) { canal << c + "|" + t; };

        TEstadoPersonagem &e = EstadoPersonagem();
        e.idRaca = "3";
        e.PerNome = "Aria";
        e.nomeRaca = "Humano";
        // Columns are class id, character level, level within the class, class name and hit
        // points. The second level is therefore the first level of Mago: "2", "2", "1".
        e.niveis = {{"", "DV", "NV", "Classe", "PV"}, {"1", "1", "1", "Guerreiro", "10"}, {"2", "2", "1", "Mago", "4"}};
        // The stored sheet repeats the grid above, with the character level moved into the key:
        // row {"1", "1", "1", "Guerreiro", "10"} becomes Nv1 = "1|1|Guerreiro|10". Change both
        // together. "G" stores a value and "L" reads it back.
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Niveis", "Nv1", "1|1|Guerreiro|10");
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Niveis", "Nv2", "2|1|Mago|4");
        e.pericias = {QStringList()};
        // The tests address these rows by position: 1 is an open general slot, 2 the open fighter
        // slot, 3 a chosen feat with its parameter, 4 a granted caster level and 5 a fixed feat.
        // Inserting a row shifts the numbers used below.
        e.talentos = {{"ID_TAL", "Origem", "Talentos ou Habilidades", "Tipo", "Edita", "ID_TB", "DV", "", "", ""},
                      {"", "Nível 01", "Escolher - Talento do Nível 01", "", "S", "", "1", "", "", ""},
                      {"2277", "Guerreiro_1", "Escolher - Talento Adicional de Guerreiro", "", "S", "", "1", "", "", ""},
                      {"53", "Nível 01", "Foco em Arma", "Arco Longo", "S", "", "1", "", "", ""},
                      {"", "Mago", "+1 Nv. Classe Divina e Arcana Anterior", "", "N", "", "2", "", "", ""},
                      {"70", "Guerreiro_1", "Fúria", "", "N", "", "1", "", "", "2"}};
        e.recarregarNiveis = true;
        PersonagemRegras().nivel = 2;
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Talentos", "Tal03", "<ID>53</ID>");

        f = new TFrmNiveis;
        FrmNiveis = f;
        // The program's start-up hands the actions service this page's routine.
        ServicoAcoes().vizinhos.BaixaTalDia = [](const QString &id) { TFrmNiveis::BaixaTalDia(id, false); };
        f->SetAjuste("0");
        f->SetNV("2");
        f->resize(1366, 768);
        f->show();
        // The two timer routines are called by hand, in the order the page needs: the first fills
        // the grids, the second lays them out and sets FormReady. This way no test depends on when
        // the event loop would fire them.
        f->TShowTimer();
        f->TResizeTimer();
        ASSERT_TRUE(Sessao().FormReady);
    }
    void TearDown() override
    {
        // The page goes first, while the links, stores and state it works with are still in place;
        // those are reset afterwards.
        delete f;
        f = nullptr;
        ServicoAcoes().vizinhos.BaixaTalDia = nullptr;
        TFrmNiveis::Ligacoes() = TFrmNiveis::LigacoesPadrao();
        Descricoes::DefinirAbridor(nullptr);
        Aparencia::DefinirAreaUtil(QRect());
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
        Uteis::LimpaCachesRegras();
        Regras::LimpaNomes();
    }
    // A row selected; a slot that opened the browser finds the page ready again, as the
    // browser leaves it when it closes.
    void seleciona(int linha)
    {
        f->GridTALCellClick(linha);
        Sessao().FormReady = true;
    }
    QString cel(int linha, int coluna) const
    {
        // A cell without an item reads as an empty string, so comparing with "" does not tell an
        // empty cell from one that was never created.
        const QTableWidgetItem *it = f->GridTAL->item(linha, coluna);
        return it ? it->text() : QString();
    }
    QStringList escolhas() const
    {
        QStringList r;
        for (int i = 0; i < f->CmbTalTp->count(); ++i)
            r << f->CmbTalTp->itemText(i);
        return r;
    }
    static void responde(int pergunta, int botao, const PerguntaTalentos &p)
    {
        // Looks up the step registered for this question and button and runs it, as if the dialog
        // had been answered. Button 1 is yes and 3 is no; codigo is their sum, so 228 with button
        // 3 gives 231.
        const TRespostas::TPasso *passo = Respostas().Passo(pergunta, botao);
        // Being in a helper, this assertion returns from responde alone: the test records the
        // failure and goes on with its next line.
        ASSERT_TRUE(passo) << pergunta << " " << botao;
        TContextoResposta c;
        c.pergunta = pergunta;
        c.botao = botao;
        c.codigo = pergunta + botao;
        c.tag = p.tag;
        c.tagString = p.tagString;
        (*passo)(c);
    }
};

}

// Follows one open slot through request and answer, then a fixed row, which must open no browser.
TEST_F(TalentosPagina, SlotsHandTheBrowserTheirFeatsAndTheRowClass)
{
    // The ban leaves the filter one feat. Of the three with ADD_GUER 1, 62 is banned here and 61
    // asks for a Strength the character lacks, so 53 remains.
    Campanha().vBanTAL = QStringLiteral("62");
    f->GridTALCellClick(2);
    ASSERT_EQ(abridor.pedidos.size(), 1);
    const Descricoes::TPedidoEscolha &p = abridor.pedidos[0];
    EXPECT_EQ(p.PickKind, "Talentos");
    ASSERT_TRUE(p.LevelFeatFilter.has_value());
    // The fighter's bonus feats the character meets: Power Attack (Str 13) is not among them.
    EXPECT_EQ(*p.LevelFeatFilter, (QList<qint64>{53}));
    // The request carries the page itself as the destination, which is how the pick finds its way
    // back to TalentoEscolhido.
    EXPECT_EQ(p.destino.niveis, f);
    EXPECT_EQ(Sessao().vClasseTalento, "Guerreiro");
    EXPECT_TRUE(f->EdtTalento->text().isEmpty());
    EXPECT_FALSE(f->BtnLocTAL->isHidden());
    EXPECT_FALSE(f->BtnInfTal->isHidden());

    // The browser's pick comes back through the page's receiver.
    Sessao().FormReady = true;
    // Called directly with a name the filter above left out, so this half tests the receiver
    // alone. FormReady is raised first because opening the browser can leave it down.
    f->TalentoEscolhido(QStringLiteral("Esquiva"));
    EXPECT_EQ(f->EdtTalento->text(), "Esquiva");
    // A feat that asks nothing more is the slot's at once, with no "Escolher".
    ASSERT_TRUE(f->GridTAL->item(2, ColTalento::Texto));
    EXPECT_EQ(f->GridTAL->item(2, ColTalento::Texto)->text(), "Esquiva");

    // A fixed row shows its feat and its description opens as kind 19.
    f->GridTALCellClick(5);
    EXPECT_EQ(f->EdtTalento->text(), QString::fromUtf8("Fúria"));
    EXPECT_TRUE(f->BtnLocTAL->isHidden());
    f->BtnInfTal->click();
    EXPECT_EQ(abridor.lidos, QStringList{QString::fromUtf8("70|Fúria|19")});
    // Still the single request from the first click: neither selecting the fixed row nor reading
    // its description asked for a choice.
    EXPECT_EQ(abridor.pedidos.size(), 1);
}

TEST_F(TalentosPagina, TypedNameTakesItsProperFormAndOffersItsParameter)
{
    // The handler leaves its mark in the trace buffer while tracing is on; the count further down
    // relies on it.
    Sessao().vTrace = true;
    f->GridTALCellClick(3);
    EXPECT_EQ(f->EdtTalento->text(), "Foco em Arma");
    // The unarmed attack comes first, followed by the names from the TiposArmas link, split at the
    // comma. The row's stored parameter, "Arco Longo", is then the one selected.
    EXPECT_EQ(escolhas(), (QStringList{"Ataque Desarmado", "Espada Longa", "Arco Longo"}));
    EXPECT_EQ(f->CmbTalTp->currentText(), "Arco Longo");
    EXPECT_TRUE(f->EdtTalTp->isHidden());

    // Emptied so that the count covers the next change alone, not the row click above.
    Uteis::TraceBuffer().clear();
    f->EdtTalento->setText(QStringLiteral("FOCO elemental"));
    EXPECT_EQ(f->EdtTalento->text(), "Foco Elemental");
    // Correcting the name sets the text again from within its own change handler. One end mark
    // shows that the correction did not run the handler through a second time.
    EXPECT_EQ(Uteis::TraceBuffer().count(QStringLiteral("TFrmNiveis.EdtTalentoChange_End")), 1);
    EXPECT_EQ(escolhas().size(), 16);
    // Another feat brings another parameter list, and nothing is preselected: the player has to
    // choose.
    EXPECT_EQ(f->CmbTalTp->currentIndex(), -1);
    EXPECT_FALSE(f->BtnTAL->isHidden());

    // "+1 Nv. Classe Divina e Arcana Anterior" reads "Ambas", not to be edited.
    f->GridTALCellClick(4);
    EXPECT_FALSE(f->EdtTalTp->isHidden());
    EXPECT_TRUE(f->EdtTalTp->isReadOnly());
    EXPECT_EQ(f->EdtTalTp->text(), "Ambas");
    Sessao().vTrace = false;
}

// Walks one feat through question, refusal, second question and acceptance, then records another
// that raises no question.
TEST_F(TalentosPagina, UnmetPrerequisitesRecordTheFeatOnlyWhenThePlayerInsists)
{
    seleciona(1);
    EXPECT_EQ(passos.count("CalculoBase"), 1);
    f->EdtTalento->setText(QStringLiteral("ataque poderoso"));
    f->BtnTAL->click();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].numero, 228);
    EXPECT_TRUE(perguntas[0].texto.startsWith(QString::fromUtf8("O Personagem não atende aos Requisitos do Talento!\r")));
    EXPECT_TRUE(perguntas[0].texto.endsWith(QString::fromUtf8("\rDeseja Continuar?")));
    EXPECT_EQ(perguntas[0].tag, 1);
    EXPECT_EQ(f->EdtTalento->text(), "Ataque Poderoso");
    // Nothing is recorded while the question waits, nor after "Não".
    EXPECT_EQ(cel(1, ColTalento::Texto), "Escolher - Talento do Nível 01");
    responde(228, 3, perguntas[0]);
    EXPECT_EQ(cel(1, ColTalento::Texto), "Escolher - Talento do Nível 01");
    EXPECT_EQ(cel(1, ColTalento::Id), "");
    // A refusal must leave no trace: not in the grid, not in the list of feats, and not as an
    // unsaved edit that would enable the save button.
    EXPECT_FALSE(EstadoPersonagem().PerAllTal.contains("61"));
    EXPECT_FALSE(f->BtnSalvar->isEnabled());

    f->BtnTAL->click();
    // The refusal is not remembered, so the same click asks again; the answer below uses the
    // second question's own tag.
    ASSERT_EQ(perguntas.size(), 2);
    responde(228, 1, perguntas[1]);
    EXPECT_EQ(cel(1, ColTalento::Id), "61");
    EXPECT_EQ(cel(1, ColTalento::Texto), "Ataque Poderoso");
    // This cell takes the feat's BENEFICIOS text from the table, unlike the visible name beside
    // it.
    EXPECT_EQ(cel(1, ColTalento::TextoClasse), "<ATV>1|");
    EXPECT_EQ(cel(1, ColTalento::Edita), "S");
    EXPECT_EQ(EstadoPersonagem().PerAllTal, "61");
    // The choice made against the rules is noted in the pending log, each entry closed by a
    // carriage return.
    EXPECT_EQ(EstadoPersonagem().logPendente,
              QString::fromUtf8("Talento Ataque Poderoso escolhido sem Atender os Requisitos\r"));
    EXPECT_TRUE(f->BtnSalvar->isEnabled());

    // A feat whose prerequisites are met is recorded at once, with its parameter.
    f->GridTALCellClick(3);
    // Index 1 of "Ataque Desarmado", "Espada Longa", "Arco Longo", so the stored "Arco Longo" is
    // replaced by "Espada Longa".
    f->CmbTalTp->setCurrentIndex(1);
    f->BtnTAL->click();
    EXPECT_EQ(perguntas.size(), 2);
    EXPECT_EQ(cel(3, ColTalento::Tipo), "Espada Longa");
    // The list does not follow the order of recording: 61 went in first, yet 53 stands before it.
    EXPECT_EQ(EstadoPersonagem().PerAllTal, "53,61");
}

TEST_F(TalentosPagina, ResetAsksAndOnlyYesErasesEveryChosenFeat)
{
    f->BtnResetTal->click();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].numero, 231);
    EXPECT_EQ(perguntas[0].texto,
              QString::fromUtf8("#### ATENÇÃO ####\rNão há Retorno\rConfirma Resetar todos os talentos e habilidades "
                                "Comprados?"));
    // The click alone erased nothing. After a no, the stored feat is still readable and the sheet
    // was not written.
    responde(231, 3, perguntas[0]);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Talentos", "Tal03"), "<ID>53</ID>");
    EXPECT_FALSE(passos.contains("GravaFicha"));

    // The same recorded question is answered a second time; responde looks the step up afresh, so
    // no new click is needed.
    responde(231, 1, perguntas[0]);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "R", "Talentos", ""), "");
    EXPECT_TRUE(passos.contains("GravaFicha"));
    EXPECT_TRUE(passos.contains("Montar"));
    EXPECT_EQ(f->BtnResetTal->property("tag").toInt(), 0);
}

TEST_F(TalentosPagina, ActionsServiceSpendsDailyUsesThroughThePage)
{
    ASSERT_TRUE(ServicoAcoes().vizinhos.BaixaTalDia);
    // Two uses are left at the start, so the calls leave 1 and then 0. Each one writes the sheet
    // and a turn line without asking.
    for (const char *resta : {"1", "0"}) {
        ServicoAcoes().vizinhos.BaixaTalDia(QStringLiteral("70"));
        EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Dia", "TAL_70"), resta);
        EXPECT_EQ(turnos.last(), QString::fromUtf8("usou o talento Talento Fúria restam: ") + resta);
    }
    EXPECT_EQ(passos.count("GravaFicha"), 2);
    EXPECT_TRUE(perguntas.isEmpty());
    // With 0 left the third call asks before spending. The feat's id travels in tagString, from
    // where the answer's step takes it.
    ServicoAcoes().vizinhos.BaixaTalDia(QStringLiteral("70"));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].numero, 232);
    EXPECT_EQ(perguntas[0].tagString, "70");
    responde(232, 3, perguntas[0]);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Dia", "TAL_70"), "0");
    EXPECT_TRUE(canal.isEmpty());
    // Insisting takes the counter below zero, from 0 to -1, and tells the master through the
    // channel of campaign 3; the refusal above did neither.
    responde(232, 1, perguntas[0]);
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Dia", "TAL_70"), "-1");
    ASSERT_EQ(canal.size(), 1);
    EXPECT_TRUE(canal[0].startsWith("3|")) << canal[0].toStdString();
    EXPECT_TRUE(canal[0].contains(QString::fromUtf8("Talento Fúria usado por Aria além do limite diário")));
}

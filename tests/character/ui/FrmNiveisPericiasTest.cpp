// The skills block of the advancement page, offscreen over a scratch rules database: a
// level-3 fighter/wizard with two "Conhecimento" rows. The three views, in-place edits
// applying like the button, adding typed skills, the maximum-ranks question, the labels,
// and the [Perícias] section the save writes.
#include "Aparencia.h"
#include "BancoMemoria.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FabricaPersonagem.h"
#include "FrmNiveis.h"
#include "LeituraRegras.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Temas.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One question the page asked, kept so a test can check its text and later answer it by number.
// The tag is stored too because the answer step gets it back through its context.
struct PerguntaPericias {
    QString texto;
    int numero = 0, tag = 0;
};

// Each test drives the real page over its own in-memory database. Dialogs, alerts and the save
// callback are replaced by recorders, so a test acts on the widgets and then compares three
// things: what the grid shows, what EstadoPersonagem() holds, and what was said or asked. The
// state underneath is global, so SetUp rebuilds it and TearDown puts it back.
class PericiasPagina : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();
    QStringList alertas, passos;
    QList<PerguntaPericias> perguntas;
    // Owned by the fixture: created at the end of SetUp and deleted in TearDown. It stays null if
    // an earlier ASSERT ends SetUp, which the delete tolerates.
    TFrmNiveis *f = nullptr;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "0";
        s.vMestre = true;
        Uteis::CreateStores();
        Campanha() = TCampanha{};
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(schema.readAll())));
        // Both classes get 2 points a level. "Outra Fonte" has source 9 where the rest have 1, so
        // it can prove the source filter. The last classe_prc row links Arte da Fuga to the
        // fighter with DE_CLASSE 0: a link exists, yet it must not count as a class skill.
        ASSERT_TRUE(banco->ExecDD(QString::fromUtf8(
            "insert into classe (ID, CLASSE, TIPO, DV, PRC_NIV, ID_FON, BUSCA) values "
            "(1, 'Guerreiro', 'Inicial', 'd10', 2, 1, 'guerreiro'), (2, 'Mago', 'Inicial', 'd4', 2, 1, 'mago');"
            "insert into pericias (ID, PERICIA, ID_FON) values (3, 'Arte da Fuga', 1), (12, 'Escalar', 1), "
            "(20, 'Identificar Magia', 1), (30, 'Conhecimento', 1), (43, 'Ofícios', 1), (99, 'Outra Fonte', 9);"
            "insert into classe_prc (ID, ID_CLA, ID_PRC, DE_CLASSE) values "
            "(1, 1, 12, 1), (2, 1, 43, 1), (3, 2, 20, 1), (4, 2, 30, 1), (5, 1, 3, 0);")));
        // The rules lookups keep results between calls; clearing them after the inserts makes this
        // test's rows the ones that are read.
        Uteis::LimpaCachesRegras();
        Regras::LimpaNomes();

        // The links are static, shared by every page instance, so they are replaced before the
        // page is built. The lambdas capture this fixture and must not outlive it.
        TLigacoesNiveis &l = TFrmNiveis::Ligacoes();
        l = TLigacoesNiveis{};
        l.Montar = [this] { passos << "Montar"; };
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.Erro = [this](const QString &t) { alertas << "Erro: " + t; };
        l.Pergunta = [this](const QString &t, int n, int tag, const QString &) { perguntas << PerguntaPericias{t, n, tag}; };
        l.GravaFicha = [this] {
            passos << "GravaFicha";
            return true;
        };
        l.ServerSave = [](const QString &, const QString &, const QString &, const QString &) {};

        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.idRaca = "3";
        e.PerNome = "Aria";
        e.nomeRaca = "Humano";
        // Row 0 is the heading, so row n is character level n. DV is that character level and NV
        // the level within the class: the wizard row is DV 3 but NV 1.
        e.niveis = {{"", "DV", "NV", "Classe", "PV"},
                    {"1", "1", "1", "Guerreiro", "10"},
                    {"1", "2", "2", "Guerreiro", "6"},
                    {"2", "3", "1", "Mago", "3"}};
        // Row 0 is an empty placeholder. The others hold id, name, type and total, then a pair per
        // level: class-skill flag and ranks. Level n has its flag at index 2n+2 and its ranks at
        // 2n+3, so level 3 uses 8 and 9. Escalar's total of 4 is 2+1+1.
        e.pericias = {QStringList(),
                      {"12", "Escalar", "", "4", "S", "2", "S", "1", "N", "1"},
                      {"20", "Identificar Magia", "", "1", "N", "", "N", "", "S", "1"},
                      {"30", "Conhecimento", "Arcano", "2", "N", "1", "", "", "S", "1"},
                      {"30", "Conhecimento", "História", "2", "", "", "", "", "S", "2"},
                      {"3", "Arte da Fuga", "", "1", "N", "1", "", "", "", ""}};
        e.talentos = {{"ID_TAL", "Origem", "Talentos ou Habilidades", "Tipo", "Edita", "ID_TB", "DV", "", "", ""}};
        e.recarregarNiveis = true;
        PersonagemRegras().nivel = 3;
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7, "[Niveis]\nXP=3000\n");

        f = new TFrmNiveis;
        FrmNiveis = f;
        f->SetAjuste("0");
        f->SetXP("3000");
        // The +1 joins the 2 points of the class: 3 points a level, four times that at level 1.
        // Hence the limits of 12 and 3 in the labels, and 12+3+3 = 18 in all.
        f->SetIniciais({"15", "14", "13", "12", "10", "8"}); // Intelligence 12: +1
        f->resize(1366, 768);
        f->show();
        // The timer handlers are called directly, so the page finishes loading here instead of
        // waiting for the event loop; FormReady confirms it.
        f->TShowTimer();
        f->TResizeTimer();
        ASSERT_TRUE(Sessao().FormReady);
    }
    void TearDown() override
    {
        // The page goes first, while the links and global state it was built on still exist.
        delete f;
        f = nullptr;
        // Drops the lambdas that captured this fixture, which is about to be destroyed.
        TFrmNiveis::Ligacoes() = TFrmNiveis::LigacoesPadrao();
        Aparencia::DefinirAreaUtil(QRect());
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
        Uteis::LimpaCachesRegras();
        Regras::LimpaNomes();
    }

    // A cell without an item reads as empty text, so comparisons work on blank cells too.
    QString cel(int linha, int coluna) const
    {
        const QTableWidgetItem *it = f->GridPericias->item(linha, coluna);
        return it ? it->text() : QString();
    }
    // Each grid row as "name type grd tot".
    QStringList grade() const
    {
        QStringList r;
        // Starts at 1 because row 0 holds the column headings.
        for (int i = 1; i < f->GridPericias->rowCount(); ++i)
            r << QStringList{cel(i, 1), cel(i, 2), cel(i, 3), cel(i, 4)}.join('|');
        return r;
    }
    // Name and type together identify a row, since "Conhecimento" appears twice. Gives -1 when the
    // current view doesn't show it. Look the row up again after a view change or an addition, as
    // positions may shift.
    int linhaDe(const QString &nome, const QString &tipo = QString()) const
    {
        for (int i = 1; i < f->GridPericias->rowCount(); ++i)
            if (cel(i, 1) == nome && cel(i, 2) == tipo)
                return i;
        return -1;
    }
    // Emits the signal a mouse click would raise. The emission by itself doesn't move the grid's
    // current cell.
    void clica(int linha) { emit f->GridPericias->cellClicked(linha, 1); }
    // Moves both selectors to the same level: the combo counts from 0, while the grid has its
    // heading at row 0, so level n is index n-1 and row n.
    void nivel(int n)
    {
        f->CmbNiveis->setCurrentIndex(n - 1);
        f->GridCLA->setCurrentCell(n, 3);
    }
    // Plays the user's answer by looking up the step registered for this question and button, then
    // running it with the recorded tag. The code is their sum: question 227 with button 1 gives
    // 228.
    static void responde(int botao, const PerguntaPericias &p)
    {
        const TRespostas::TPasso *passo = Respostas().Passo(p.numero, botao);
        ASSERT_TRUE(passo);
        TContextoResposta c;
        c.pergunta = p.numero;
        c.botao = botao;
        c.codigo = p.numero + botao;
        c.tag = p.tag;
        (*passo)(c);
    }
    // Reads the engine's table, not the grid, so the index is the storage order whatever the view
    // shows. It returns a copy, which later edits leave alone, and an empty list when out of
    // range.
    QStringList tabela(int linha) const { return EstadoPersonagem().pericias.value(linha); }
};

}

TEST_F(PericiasPagina, ThreeViewsForTheSelectedLevel)
{
    // Level 3 (Mago) opened in "Todas": every row, cross-class ranks in full, the "add" row.
    EXPECT_TRUE(f->RgPrcAll->isChecked());
    EXPECT_EQ(grade(), (QStringList{"Escalar||1|4", "Identificar Magia||1|1", "Conhecimento|Arcano|1|2",
                                    "Conhecimento|História|2|2", "Arte da Fuga|||1",
                                    "Adicionar Perícia com Tipo|||"}));
    EXPECT_EQ(cel(0, 3), "Grd");
    // A cross-class rank costs two points. At level 3 that is Escalar 2, Identificar Magia 1,
    // Arcano 1 and História 2: 6. Levels 1 and 2 add 6 and 1, giving 13. Spending over the limit
    // is shown, not blocked.
    EXPECT_EQ(f->LbTotPer->text(), "Perícias Nível 3 (Gasto 6/3) (Total 13/18)");
    EXPECT_EQ(f->LbPerNiv->text(), "Graduação Máxima de Classe: 6 | Outras: 3");
    EXPECT_EQ(f->LbInfPRC->text().left(20), "* Tot representa ape");

    // Class skills of any class taken: ranks bought cross-class count by halves.
    f->RgPrcBoa->setChecked(true);
    // Escalar is 2 + 1 + half of its cross-class rank: 3,5. Arcano is half of 1, plus 1: 1,5. Arte
    // da Fuga drops out, and so does the "add" row.
    EXPECT_EQ(grade(), (QStringList{"Escalar||1|3,5", "Identificar Magia||1|1", "Conhecimento|Arcano|1|1,5",
                                    "Conhecimento|História|2|2"}));
    // The selected level's class only; level 1 is the fighter's.
    f->RgPrcCla->setChecked(true);
    EXPECT_EQ(f->RgPrcCla->text(), "de Mago");
    EXPECT_EQ(grade(), (QStringList{"Identificar Magia||1|1", "Conhecimento|Arcano|1|1,5",
                                    "Conhecimento|História|2|2"}));
    // Changing level with this view on must refill the grid by itself. Grd now shows level 1's
    // ranks, while Tot still covers all three levels.
    nivel(1);
    EXPECT_EQ(f->RgPrcCla->text(), "de Guerreiro");
    EXPECT_EQ(grade(), (QStringList{"Escalar||2|3,5"}));
    EXPECT_EQ(f->LbTotPer->text(), "Perícias Nível 1 (Gasto 6/12) (Total 13/18)");
    // The labels follow the level, not the view.
    f->RgPrcAll->setChecked(true);
    EXPECT_EQ(f->LbTotPer->text(), "Perícias Nível 1 (Gasto 6/12) (Total 13/18)");
    EXPECT_EQ(cel(linhaDe("Arte da Fuga"), 3), "1");
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
}

TEST_F(PericiasPagina, TheMaximumLabelFollowsTheSelectedLevel)
{
    // A third-level character spending the ranks of her first and second levels.
    for (const auto &[n, texto] : {std::pair{1, "Graduação Máxima de Classe: 4 | Outras: 2"},
                                   std::pair{2, "Graduação Máxima de Classe: 5 | Outras: 2"},
                                   std::pair{3, "Graduação Máxima de Classe: 6 | Outras: 3"}}) {
        nivel(n);
        EXPECT_EQ(f->LbPerNiv->text(), QString::fromUtf8(texto)) << n;
    }
}

TEST_F(PericiasPagina, TheAssemblysLastStageCountsLevelOneOfTheCharacterJustLoaded)
{
    // The page has level 3 selected, yet this call labels level 1: Escalar 2, plus two points each
    // for Arcano and Arte da Fuga, is 6 of 12.
    FabricaPersonagem().PericiasGastas();
    EXPECT_EQ(f->LbTotPer->text(), "Perícias Nível 1 (Gasto 6/12) (Total 13/18)");
    // Before the page is refilled its grids still show the previous load: the engine's
    // tables count instead (one wizard level).
    TEstadoPersonagem &e = EstadoPersonagem();
    e.niveis = {{"", "DV", "NV", "Classe", "PV"}, {"2", "1", "1", "Mago", "4"}};
    // The flag marks the page's grids as out of date. With one level left, only level 1's points
    // count: 6 spent of 4 x 3 = 12, where the old grids would still give 13/18.
    e.recarregarNiveis = true;
    FabricaPersonagem().PericiasGastas();
    EXPECT_EQ(f->LbTotPer->text(), "Perícias Nível 1 (Gasto 6/12) (Total 6/12)");
}

TEST_F(PericiasPagina, InPlaceEditsApplyLikeTheButtonToTheirOwnRowOnly)
{
    // "Grd" typed into the "História" row: the "Arcano" row keeps its ranks.
    f->GridPericias->item(linhaDe("Conhecimento", "História"), 3)->setText("1");
    // The total at index 3 is recomputed with the ranks: 1 is all this row has.
    EXPECT_EQ(tabela(4).mid(2), (QStringList{"História", "1", "", "", "", "", "S", "1"}));
    EXPECT_EQ(tabela(3).mid(8), (QStringList{"S", "1"}));
    EXPECT_EQ(cel(linhaDe("Conhecimento", "História"), 4), "1");
    EXPECT_EQ(f->EdtGrdPRC->text(), "1");
    EXPECT_EQ(f->LbTotPer->text(), "Perícias Nível 3 (Gasto 5/3) (Total 12/18)");
    EXPECT_TRUE(f->BtnSalvar->isEnabled());

    // The type of one row, in place.
    f->GridPericias->item(linhaDe("Conhecimento", "Arcano"), 2)->setText(" Natureza ");
    // Spaces around a typed type are trimmed before it is stored.
    EXPECT_EQ(tabela(3)[2], "Natureza");
    EXPECT_EQ(tabela(4)[2], "História");
    // The button on the other row does the same as typing into it.
    clica(linhaDe("Conhecimento", "História"));
    EXPECT_EQ(f->EdtPerica->text(), "Conhecimento");
    EXPECT_TRUE(f->LayPrcTp->isVisibleTo(f));
    // Only the leading number of the text is kept, so 3 is stored.
    f->EdtGrdPRC->setText("3 graduações");
    f->BtnPRC->click();
    EXPECT_EQ(tabela(4)[9], "3");
    EXPECT_EQ(tabela(3)[9], "1");
    // Untyped skills take no type in the grid; the name and total never.
    const int escalar = linhaDe("Escalar");
    EXPECT_FALSE(f->GridPericias->item(escalar, 2)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(f->GridPericias->item(escalar, 3)->flags() & Qt::ItemIsEditable);
    EXPECT_FALSE(f->GridPericias->item(escalar, 4)->flags() & Qt::ItemIsEditable);
    clica(escalar);
    EXPECT_FALSE(f->LayPrcTp->isVisibleTo(f));
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
}

TEST_F(PericiasPagina, AddingTypedSkillsFromTheAllowedSources)
{
    const int n = int(EstadoPersonagem().pericias.size());
    // The last row is the "add" row in this view. Clicking it swaps the fixed name field for the
    // combo of skills.
    clica(f->GridPericias->rowCount() - 1);
    EXPECT_TRUE(f->CmbPericia->isVisibleTo(f));
    EXPECT_FALSE(f->EdtPerica->isVisibleTo(f));
    EXPECT_TRUE(f->LayPrcTp->isVisibleTo(f));
    QStringList nomes;
    for (int i = 0; i < f->CmbPericia->count(); ++i)
        nomes << f->CmbPericia->itemText(i);
    // In alphabetical order, and without "Outra Fonte", whose source isn't allowed.
    EXPECT_EQ(nomes, (QStringList{"Arte da Fuga", "Conhecimento", "Escalar", "Identificar Magia", "Ofícios"}));

    f->BtnPRC->click();
    // takeLast removes each alert as it is checked, so the isEmpty further down also proves that
    // no attempt raised a second one.
    EXPECT_EQ(alertas.takeLast(), "Defina a perícia!");
    f->CmbPericia->setCurrentText("Conhecimento");
    f->EdtGrdPRC->setText("2");
    f->BtnPRC->click();
    EXPECT_EQ(alertas.takeLast(), "Defina o Tipo!");
    // The duplicate check ignores case: "ARCANO" matches the stored "Arcano".
    f->EdtPRCTP->setText("ARCANO");
    f->BtnPRC->click();
    EXPECT_EQ(alertas.takeLast(), "Esta perícia já existe, clique na mesma para alterar a graduação.");
    EXPECT_EQ(EstadoPersonagem().pericias.size(), n);
    EXPECT_FALSE(f->BtnSalvar->isEnabled());

    f->EdtPRCTP->setText("Natureza");
    f->BtnPRC->click();
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
    ASSERT_EQ(EstadoPersonagem().pericias.size(), n + 1);
    // A wizard's class skill at level 3.
    EXPECT_EQ(tabela(n), (QStringList{"30", "Conhecimento", "Natureza", "2", "", "", "", "", "S", "2"}));
    EXPECT_EQ(cel(linhaDe("Conhecimento", "Natureza"), 3), "2");
    EXPECT_EQ(f->GridPericias->currentRow(), linhaDe("Conhecimento", "Natureza"));
    EXPECT_TRUE(f->EdtPerica->isVisibleTo(f));
    // Two class ranks cost 2 points: 6 becomes 8, and 13 becomes 15.
    EXPECT_EQ(f->LbTotPer->text(), "Perícias Nível 3 (Gasto 8/3) (Total 15/18)");
    EXPECT_TRUE(f->BtnSalvar->isEnabled());
}

TEST_F(PericiasPagina, RanksOverTheLimitAreRefusedBesideTheFieldAndLeaveNothingOnScreen)
{
    const QString motivo = "Escalar Graduações acima do permitido. Máximo: 6.";
    // Three levels: 6 ranks is the most; Escalar holds 2 + 1 before level 3.
    clica(linhaDe("Escalar"));
    // 2 + 1 + 3 is exactly 6, the last value accepted. Escalar gets the class maximum although
    // level 3 is a wizard's, because it is a fighter class skill.
    f->EdtGrdPRC->setText("3");
    f->BtnPRC->click();
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_EQ(tabela(1)[9], "3");
    EXPECT_FALSE(f->LbPrcNota->isVisible());
    // 4 is the first value past the limit (2 + 1 + 4 = 7) and 99 is far beyond it. After each
    // refusal the field must go back to the stored 3.
    for (const char *ranks : {"4", "99"}) {
        f->EdtGrdPRC->setText(ranks);
        f->BtnPRC->click();
        // Said under the field, with no dialog.
        EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
        EXPECT_TRUE(f->LbPrcNota->isVisible()) << ranks;
        EXPECT_TRUE(f->LbPrcNota->text().contains(motivo)) << f->LbPrcNota->text().toStdString();
        EXPECT_EQ(tabela(1)[9], "3") << ranks;
        EXPECT_EQ(f->EdtGrdPRC->text(), "3");
    }
    // Typed into the grid's own cell (the edit ends with it), the refused value does not stay
    // there either.
    const int g = linhaDe("Escalar");
    f->GridPericias->item(g, 3)->setText("99");
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
    EXPECT_TRUE(f->LbPrcNota->text().contains(motivo)) << f->LbPrcNota->text().toStdString();
    EXPECT_EQ(cel(g, 3), "3");
    EXPECT_EQ(cel(g, 4), "6");
    EXPECT_EQ(tabela(1)[9], "3");
    // Ranks within the maximum are taken and the note goes.
    f->EdtGrdPRC->setText("2");
    f->BtnPRC->click();
    EXPECT_EQ(tabela(1)[9], "2");
    EXPECT_FALSE(f->LbPrcNota->isVisible()) << f->LbPrcNota->text().toStdString();
}

TEST_F(PericiasPagina, WithoutALevelViewsDoNothingAndTheButtonAsksForOne)
{
    f->CmbNiveis->setCurrentIndex(-1);
    // Taken with the level already cleared, so the comparison shows that the view button alone
    // left the grid untouched.
    const QStringList antes = grade();
    f->RgPrcBoa->setChecked(true);
    EXPECT_EQ(grade(), antes);
    clica(linhaDe("Escalar"));
    f->EdtGrdPRC->setText("1");
    f->BtnPRC->click();
    // The whole list is compared: one alert, from the button, and none from the view change.
    EXPECT_EQ(alertas, QStringList{"Selecione o Nível!"});
    EXPECT_EQ(tabela(1)[9], "1");
}

TEST_F(PericiasPagina, MaximumRanksQuestionAnsweredNoThenYes)
{
    clica(linhaDe("Conhecimento", "História"));
    f->EdtPRCTP->clear();
    f->BtnPRCMax->click();
    EXPECT_EQ(alertas.takeLast(), "Defina o Tipo!");
    f->EdtPRCTP->setText("História");
    // The edits show one row, the grid points at another.
    f->GridPericias->setCurrentCell(linhaDe("Escalar"), 1);
    f->BtnPRCMax->click();
    EXPECT_EQ(alertas.takeLast(), "Redefina a Perícia clicando no Grid!");
    EXPECT_TRUE(perguntas.isEmpty());

    clica(linhaDe("Escalar"));
    f->BtnPRCMax->click();
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].texto, "Confirma setar a Graduação máxima na perícia Escalar?");
    EXPECT_EQ(perguntas[0].numero, 227);
    const QStringList antes = tabela(1);
    // Button 3 is "no": the row stays as it was and there is nothing to save.
    responde(3, perguntas[0]);
    EXPECT_EQ(tabela(1), antes);
    EXPECT_FALSE(f->BtnSalvar->isEnabled());

    // "Sim": a class skill of the fighter levels stays one at the wizard level.
    responde(1, perguntas[0]);
    // Each level is filled up to its own maximum: 4 at level 1, then 5 - 4 = 1 and 6 - 5 = 1. The
    // level 3 flag turns from N to S.
    EXPECT_EQ(tabela(1), (QStringList{"12", "Escalar", "", "6", "S", "4", "S", "1", "S", "1"}));
    EXPECT_EQ(cel(linhaDe("Escalar"), 3), "1");
    EXPECT_EQ(cel(linhaDe("Escalar"), 4), "6");
    EXPECT_EQ(f->EdtGrdPRC->text(), "1");
    // Escalar's level 3 rank now costs 1 point instead of 2, so 6 becomes 5. Level 1 rises from 6
    // to 8, giving 8 + 1 + 5 = 14.
    EXPECT_EQ(f->LbTotPer->text(), "Perícias Nível 3 (Gasto 5/3) (Total 14/18)");
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
    EXPECT_TRUE(f->BtnSalvar->isEnabled());
}

TEST_F(PericiasPagina, SaveWritesTheSkillSectionOfTheScriptedEdits)
{
    // Level 2: Identificar Magia cross-class; a new typed skill; the maximum of Ofícios.
    nivel(2);
    clica(linhaDe("Identificar Magia"));
    f->EdtGrdPRC->setText("1");
    f->BtnPRC->click();
    clica(f->GridPericias->rowCount() - 1);
    f->CmbPericia->setCurrentText("Ofícios");
    f->EdtPRCTP->setText("Ferreiro");
    // Empty ranks are accepted, so the skill is added with none. The new row becomes current,
    // which lets the maximum button act on it without another click.
    f->EdtGrdPRC->setText("");
    f->BtnPRC->click();
    f->BtnPRCMax->click();
    ASSERT_EQ(perguntas.size(), 1);
    responde(1, perguntas[0]);
    // The addition has changed the grid, so the row is looked up again. This edit goes to level 2,
    // the one selected.
    f->GridPericias->item(linhaDe("Arte da Fuga"), 3)->setText("1");
    ASSERT_EQ(alertas, QStringList());
    f->BtnSalvar->click();
    // The order matters: the sheet is saved first, then the page is rebuilt. GravaFicha only
    // records its name here, so the section read below was put in the store by the page itself.
    ASSERT_EQ(passos, (QStringList{"GravaFicha", "Montar"}));

    const IniStore &ficha = Uteis::Store(Uteis::Doc::Ficha);
    const QString secao = QString::fromUtf8("Perícias");
    QString atual = "[" + secao + "]\n";
    // Keys are joined in the order the store gives them, so a change of order fails the comparison
    // as well as a change of value.
    for (const QString &k : ficha.doc.keys(secao))
        atual += k + '=' + ficha.doc.value(secao, k) + '\n';
    QFile g(QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/ui/golden/pericias-nivel3.ini"));
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    const QString esperado = QString::fromUtf8(g.readAll());
    // On a mismatch the actual text goes to the build folder, where it can be compared with the
    // expected file.
    if (atual != esperado) {
        QFile out(QStringLiteral(TAVRO_BINARY_DIR "/pericias-nivel3.ini"));
        if (out.open(QIODevice::WriteOnly))
            out.write(atual.toUtf8());
    }
    EXPECT_EQ(atual.toStdString(), esperado.toStdString()) << "actual written to " TAVRO_BINARY_DIR;
    // Every skill row: ten cells, each followed by "|".
    for (const QString &k : ficha.doc.keys(secao))
        if (k.startsWith("PRC"))
            EXPECT_EQ(ficha.doc.value(secao, k).count('|'), 10) << k.toStdString();
}

// The body, looks and alignment fields of the identity page offscreen: the height's comma
// and the size of a new character, the looks combos' free-text swap, and the alignment
// checked against the classes' requirements with the rules-exception note.
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Campos.h"
#include "FrmPersona.h"
#include "Guia.h"
#include "GuiaPersonagem.h"
#include "PaginaLeitura.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QLabel>
#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Opens the identity page over made-up state, drives its widgets and handlers, and checks the
// widgets, the global character state and what the page asked of its links. SetUp fills the
// globals and swaps the page's outside calls in Ligacoes() for lambdas that answer from the
// fixture or record into it. aberto() then builds the page, so whatever it reads while opening
// must be set before that call. The derived fixtures run this SetUp first and then add links for
// leaving a campaign, loading pictures and reading lists. The globals outlive a test, so TearDown
// puts them back.
class CorpoPagina : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    // Takes the texts of both Erro and Alerta in order of arrival, so comparing the whole list
    // also proves that no second message came.
    QStringList erros;
    // Requirement text by class id. The link reads it at call time, so a test can change it while
    // the page is open.
    QMap<QString, QString> preRequisitos;
    // One entry for each query to ListaCaracteristicas, so its size tells how often the lists were
    // read.
    QStringList condicoes;
    // Null until aberto() runs; TearDown deletes it, which does nothing on null.
    TFrmPersona *f = nullptr;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        Uteis::CreateStores();
        Campanha() = TCampanha{};
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.idRaca = "1";
        e.nomeRaca = "Humano";
        e.PerNome = "Aria";
        e.recarregarIdentidade = true;
        PersonagemRegras() = TPersonagemRegras{};
        // Row 0 holds the titles; the class id is in column 0 and the name in column 5. The order
        // matters: the alignment test expects the barbarian's failure to be reported before the
        // paladin's.
        PersonagemRegras().niveisClasse = {{"ID", "NV"}, {"4", "1", "", "", "", "Bárbaro"},
                                           {"7", "1", "", "", "", "Paladino"}};
        preRequisitos = {{"4", "<TEN>4|"}, {"7", "<TEN>11|"}};
        // Stored under id 7, the same as vID_PER. The tests rely on this sheet showing as "Médio"
        // in CmbTAM when the page opens.
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7,
                                                "[Persona]\nIdade=22\nAltura=1,70\nTendencia1=1\nTendencia2=1\n"
                                                "Tamanho=4\n[Raça]\nID_RAC=1\n");
        TLigacoesPersona &l = TFrmPersona::Ligacoes();
        // Starts from an empty set of links, so none left by an earlier test can answer here.
        l = TLigacoesPersona{};
        l.Erro = [this](const QString &t) { erros << t; };
        l.Alerta = [this](const QString &t) { erros << t; };
        l.LookupID = [](const QString &, const QString &, const QString &) { return 0; };
        l.PreRequisitosClasse = [this](const QString &id) { return preRequisitos.value(id); };
        // The condition tells the two lists apart: "Tipo = 0" gets two names, everything else gets
        // one. Each answer ends in a comma.
        l.ListaCaracteristicas = [this](const QString &c) {
            condicoes << c;
            return c.startsWith("Tipo = 0") ? QStringLiteral("Corajosa,Curiosa,") : QStringLiteral("Covarde,");
        };
    }
    // The page goes first, while the links and globals it was built on still stand. The links
    // follow, because their lambdas capture this fixture and must not be callable once it is gone.
    void TearDown() override
    {
        delete f;
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        Uteis::Store(Uteis::Doc::Conf).limpa();
        Campanha() = TCampanha{};
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Sessao() = TSessao{};
    }
    // Builds and shows the page, then calls TShowTimer and TResizeTimer directly, so that a test
    // can check the page at once without waiting for the event loop. Call it once per test: a
    // second call would lose the first page's pointer.
    void aberto()
    {
        f = new TFrmPersona;
        FrmPersona = f;
        f->resize(1000, 700);
        f->show();
        f->TShowTimer();
        f->TResizeTimer();
    }
};

TEST_F(CorpoPagina, AlturaComVirgulaENuncaMudaOTamanho)
{
    aberto();
    // setText alone is enough: the point must already be a comma on the next line, with no focus
    // change or event loop turn between.
    f->EdtAltura->setText("1.75");
    EXPECT_EQ(f->EdtAltura->text(), "1,75");
    EXPECT_EQ(f->CmbTAM->currentText(), "Médio");
    EXPECT_TRUE(f->BtnSalvar->isVisible() && f->BtnSalvar->isEnabled());

    // Not even a character still being made takes its size from its height.
    Sessao().vPerNovo = true;
    // Heights from a few centimetres to far beyond any creature; the size has to stay at the one
    // the sheet gave.
    for (const char *altura : {"0,15", "0,6", "40", "9999"}) {
        f->EdtAltura->setText(QString::fromUtf8(altura));
        EXPECT_EQ(f->CmbTAM->currentText(), "Médio") << altura;
    }
}

TEST_F(CorpoPagina, AlturaEPesoDentroDaFaixaDaRaca)
{
    TLigacoesPersona &l = TFrmPersona::Ligacoes();
    // The accepted range runs from half the smallest measure to one and a half times the largest.
    // Height: 140 / 2 = 70 cm and 198 * 1.5 = 297 cm, hence "0,70 e 2,97 m". Weight: 44.5 / 2 =
    // 22.25 and 140 * 1.5 = 210, hence "22,25 e 210,00 kg".
    l.Medidas = [](const QString &) { return TMedidasRaca{140, 198, 44.5, 140}; };
    aberto();
    // A blank motivo means the value is accepted. 2,10 m exceeds the race's own 1,98 m but not the
    // widened limit, so it passes. Zero gets the "not a number in metres" text instead of the
    // range text, and a blank weight is no error.
    const struct {
        QLineEdit *TFrmPersona::*campo;
        const char *texto, *motivo;
    } casos[] = {
        {&TFrmPersona::EdtAltura, "1,80", ""},
        {&TFrmPersona::EdtAltura, "2,10", ""},
        {&TFrmPersona::EdtAltura, "99999", "A altura de um Humano fica entre 0,70 e 2,97 m"},
        {&TFrmPersona::EdtAltura, "0,5", "A altura de um Humano fica entre 0,70 e 2,97 m"},
        {&TFrmPersona::EdtAltura, "0", "A altura é um número em metros, como 1,75"},
        {&TFrmPersona::EdtPeso, "80", ""},
        {&TFrmPersona::EdtPeso, "500", "O peso de um Humano fica entre 22,25 e 210,00 kg"},
        {&TFrmPersona::EdtPeso, "", ""},
    };
    for (const auto &c : casos) {
        QLineEdit *campo = f->*c.campo;
        campo->setText(QString::fromUtf8(c.texto));
        // setText does not emit editingFinished, so the signal is sent by hand to run the check
        // made on leaving the field.
        emit campo->editingFinished();
        EXPECT_EQ(Campos::Motivo(campo), QString::fromUtf8(c.motivo)) << c.texto;
        EXPECT_EQ(f->CmbTAM->currentText(), "Médio") << c.texto;
    }
    // A letter is refused as it is typed, and the note says why.
    f->EdtPeso->clear();
    f->EdtPeso->setFocus();
    // Real key presses are needed here, because QLineEdit does not apply its input checks to text
    // given through setText.
    QTest::keyClicks(f->EdtPeso, "7x");
    EXPECT_EQ(f->EdtPeso->text(), "7");
    EXPECT_EQ(Campos::Motivo(f->EdtPeso), "O peso é um número em quilos, como 70");
    // isVisibleTo(f) looks at the label's state relative to the page, whatever the state of the
    // window itself.
    EXPECT_TRUE(f->LbCarNota->isVisibleTo(f));
    // Living in another form, the body is the creature's: a dog's 0,62 m is no human's, and stands.
    PersonagemRegras().registroCorpoAlt = QStringLiteral("<MONSTRO>Cachorro</MONSTRO>");
    f->EdtAltura->setText(QStringLiteral("0,62"));
    emit f->EdtAltura->editingFinished();
    EXPECT_EQ(Campos::Motivo(f->EdtAltura), QString());
    // Another form lifts the race's range but not the demand for a real height: 0 is still
    // refused, with the same text as before.
    f->EdtAltura->setText(QStringLiteral("0"));
    emit f->EdtAltura->editingFinished();
    EXPECT_EQ(Campos::Motivo(f->EdtAltura), "A altura é um número em metros, como 1,75");
    PersonagemRegras().registroCorpoAlt.clear();
}

TEST_F(CorpoPagina, DigitarTrocaOComboPeloCampo)
{
    aberto();
    f->CmbCorPele->setCurrentIndex(f->CmbCorPele->findText("Digitar"));
    // isHidden reports whether the widget itself was hidden. isVisible would also depend on its
    // parents, and so on which tab is showing.
    EXPECT_TRUE(f->CmbCorPele->isHidden());
    EXPECT_FALSE(f->EdtCorPele->isHidden());
    // Left empty: the combo comes back with nothing chosen.
    f->EdtTpCabExit(f->EdtCorPele);
    EXPECT_FALSE(f->CmbCorPele->isHidden());
    EXPECT_TRUE(f->EdtCorPele->isHidden());
    // Going back to -1 also matters for the next step: if "Digitar" were still the current index,
    // choosing it again would be no change, and the combo would send no index-changed signal.
    EXPECT_EQ(f->CmbCorPele->currentIndex(), -1);
    // Left with text: the edit stays.
    f->CmbCorPele->setCurrentIndex(f->CmbCorPele->findText("Digitar"));
    f->EdtCorPele->setText("Escamas verdes");
    f->EdtTpCabExit(f->EdtCorPele);
    EXPECT_FALSE(f->EdtCorPele->isHidden());
    EXPECT_TRUE(f->CmbCorPele->isHidden());
    EXPECT_TRUE(f->BtnSalvar->isVisible() && f->BtnSalvar->isEnabled());
}

TEST_F(CorpoPagina, TendenciaConferidaComAsClasses)
{
    aberto();
    // Lawful: the barbarian (not lawful) fails first and alone.
    f->CmbTen1->setCurrentIndex(f->CmbTen1->findText("Leal"));
    EXPECT_EQ(EstadoPersonagem().tendenciaLei, "Leal");
    // The paladin's "Leal e Bom" is not met yet either, as "Bom" is only chosen below. One message
    // therefore shows that the check stops at the first class that fails, in the row order of
    // niveisClasse.
    EXPECT_EQ(erros, QStringList{"Tendência incompatível!\rExigida da classe Bárbaro Não Leal e Qualquer"});
    // A failed check warns but does not veto: the choice stays in the combo and in the character
    // state, and the mismatch is written to notaExcecoes.
    EXPECT_EQ(f->CmbTen1->currentText(), "Leal");
    f->CmbTen2->setCurrentIndex(f->CmbTen2->findText("Bom"));
    EXPECT_EQ(EstadoPersonagem().tendenciaMoral, "Bom");
    // The trailing space belongs to the note, and the comparison is exact.
    EXPECT_EQ(EstadoPersonagem().notaExcecoes, "Tendência incompatível com a Classe. ");
    // Only the paladin now: chaotic good fails him.
    preRequisitos.remove("4");
    erros.clear();
    f->CmbTen1->setCurrentIndex(f->CmbTen1->findText("Caótico"));
    EXPECT_EQ(erros, QStringList{"Tendência incompatível!\rExigida da classe Paladino Leal e Bom"});
    EXPECT_EQ(EstadoPersonagem().notaExcecoes, "Tendência incompatível com a Classe. ");
    // Compatible again: the note goes.
    erros.clear();
    // "Bom" is still set on the other axis, so this one change satisfies the paladin. The check
    // has to remove the earlier note as well as refrain from adding one.
    f->CmbTen1->setCurrentIndex(f->CmbTen1->findText("Leal"));
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(EstadoPersonagem().notaExcecoes, "");
    EXPECT_TRUE(f->BtnSalvar->isVisible() && f->BtnSalvar->isEnabled());
}

TEST_F(CorpoPagina, CaracteristicasEDefeitosListadosUmaVez)
{
    // 3 and 2 fit the highest combos used below, CmbCar[2] and CmbDef[1].
    Campanha().vCaracteristicas = 3;
    Campanha().vDefeitos = 2;
    // Comes back in the expected query as "ID_USU = 12".
    Campanha().vIdMestre = "12";
    Uteis::Store(Uteis::Doc::Conf).carrega("campanha", "CONFIGS", 3, "[Config]\nCarDefOut=True\n");
    // "Curiosa" is among the names the link offers and "Apagada" is not, so the first must survive
    // the filling of the lists and the second must not.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "Carcact01", "Curiosa");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "Carcact02", "Apagada");
    aberto();
    // Taken after the page opened, so the comparison at the end covers the building of the lists
    // and not the opening.
    const QString conf = Uteis::Store(Uteis::Doc::Conf).doc.text();
    EXPECT_EQ(f->CmbCar[0]->currentText(), "Curiosa");
    // The third combo's click lists all three.
    QTest::mouseClick(f->CmbCar[2], Qt::LeftButton);
    f->CmbCar[2]->hidePopup();
    // One query serves all the trait combos. The master's id is part of the condition, while the
    // flaws' query below is just "Tipo = 1".
    ASSERT_EQ(condicoes, QStringList{"Tipo = 0 and (ID_FON = 65 or ID_USU = 12 or COMUM > 0)"});
    for (QComboBox *c : f->CmbCar)
        EXPECT_EQ(c->count(), 3);
    EXPECT_EQ(f->CmbCar[0]->currentText(), "Curiosa");
    // A stored name no longer offered is dropped.
    EXPECT_EQ(f->CmbCar[1]->currentIndex(), -1);
    f->CmbCar[0]->setCurrentIndex(f->CmbCar[0]->findText("Corajosa"));
    // Asked again once the lists are built, the handler must neither query a second time nor lose
    // the choice just made.
    f->CmbCar01Click();
    EXPECT_EQ(condicoes.size(), 1);
    EXPECT_EQ(f->CmbCar[0]->currentText(), "Corajosa");
    f->CmbDef01Click();
    EXPECT_EQ(condicoes.last(), "Tipo = 1");
    // One entry more than the names supplied: two for the single flaw, as it was three for the two
    // traits.
    EXPECT_EQ(f->CmbDef[1]->count(), 2);
    // Reading the option leaves the campaign's settings as they were.
    EXPECT_EQ(Uteis::Store(Uteis::Doc::Conf).doc.text(), conf);
}

TEST_F(CorpoPagina, PreviasSeguemOsEnderecos)
{
    // Written before the page opens, so the token's preview is filled by loading and not by an
    // edit. The address is on this machine, so no outside network is needed.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", "Token", "http://127.0.0.1:9/token.png");
    aberto();
    // Filled from the sheet: the stored token shows, the empty avatar its title.
    EXPECT_EQ(f->WBImagem->height(), 30);
    EXPECT_EQ(f->WebToken->height(), 300);
    EXPECT_TRUE(f->WBImagem->toPlainText().contains("Busque uma imagem na Web"));
    // Filling the fields from the sheet must not count as an edit, or the page would offer to save
    // a character nobody changed.
    EXPECT_FALSE(f->BtnSalvar->isEnabled());
    f->EdtLink->setText("file:///etc/passwd");
    // The height follows whether the field has text, not whether the address may be fetched: a
    // file address gets the tall band but makes no request.
    EXPECT_EQ(f->WBImagem->height(), 300);
    EXPECT_TRUE(f->WBImagem->PedidosWeb().isEmpty());
    EXPECT_TRUE(f->BtnSalvar->isVisible() && f->BtnSalvar->isEnabled());
    f->EdtToken->clear();
    EXPECT_EQ(f->WebToken->height(), 30);
}

}

namespace {

// The campaign tab's rating button: the member of the chosen row, never the master's own.
TEST_F(CorpoPagina, AvaliarOMembroDaLinhaEscolhida)
{
    QStringList avaliados;
    // The lambda refers to a local list that is gone when TearDown deletes the page, so closing
    // the page must not rate anybody.
    TFrmPersona::Ligacoes().Avalia = [&avaliados](const QString &id, QWidget *) { avaliados << id; };
    // Stands in for the campaign's member list: titles in row 0, a member with id 12 in row 1, and
    // in row 2 one whose id is not a number. The grid takes ownership of the items.
    TFrmPersona::Ligacoes().MontaCMP = [](QTableWidget *g) {
        g->setRowCount(3);
        const QList<QStringList> linhas{{"ID_USU", "ID_PER", "Jogador"}, {"12", "", "Mestre"}, {"x", "5", "Bia"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                g->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
    };
    aberto();
    f->MontaCMP();
    // The titles' row in the heading colour.
    EXPECT_EQ(f->GridPlays->item(0, 1)->background().color(), QColor(0xDA, 0xD6, 0xCC));
    f->GridPlays->setCurrentCell(0, 2);
    f->BtnAvali->click();
    f->GridPlays->setCurrentCell(2, 2);
    f->BtnAvali->click();
    // Neither the titles' row nor the row with id "x" may rate anyone. The two clicks together
    // leave just one message.
    EXPECT_EQ(erros, QStringList{"Defina um Jogador ou Mestre para Avaliar!"});
    f->GridPlays->setCurrentCell(1, 2);
    f->BtnAvali->click();
    EXPECT_EQ(avaliados, QStringList{"12"});
    // Row 1 is still chosen and was rated a moment ago; only the master flag differs, and it alone
    // must stop the second rating.
    Sessao().vMestre = true;
    f->BtnAvali->click();
    EXPECT_EQ(avaliados.size(), 1);
}

}

namespace {

// Leaving the campaign from its tab: the master rated first, then the confirmation with
// the ids it was asked about; the answer acts on those, not on what the page holds later.
class SairPagina : public CorpoPagina {
protected:
    // What AvaliacaoMestre answers. A test that leaves it unset takes the path where the master
    // has not been rated.
    QString avaliacao;
    // eventos keeps the rating lookup and the rebuild in one list, so that their order can be
    // checked; the others record one link each.
    QStringList notas, avaliados, saidas, eventos;
    struct Pergunta {
        QString texto;
        int per = 0;
        QString cmp;
    };
    QList<Pergunta> perguntas;
    void SetUp() override
    {
        // Must come first: the base SetUp replaces the session, the campaign and all the links,
        // and would wipe anything set before it.
        CorpoPagina::SetUp();
        Sessao().vID_CMP = "3";
        Sessao().vID_USU = "20";
        Campanha().vNomeCampanha = "Vale Sombrio";
        TLigacoesPersona &l = TFrmPersona::Ligacoes();
        l.MontaCMP = [](QTableWidget *g) {
            // Row 1 is the master, who has no character id, and row 2 is the session's own user 20
            // with character 7. The master's id is read from row 1, as vIdMestre is not set in
            // this fixture.
            const QList<QStringList> linhas{
                {"ID_USU", "ID_PER", "Fone", "Usuário", "Personagem", "Classe Nível"},
                {"12", "", "", "Mestre", "Mestre", "m@x.br"},
                {"20", "7", "", "Bia", "Aria", "NEP: 3"}};
            g->setRowCount(3);
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 6; ++c)
                    g->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
        };
        l.AvaliacaoMestre = [this](const QString &id) {
            eventos << "avaliacao " + id;
            return avaliacao;
        };
        l.NotaAvaliacao = [this](const QString &n) { notas << n; };
        l.Avalia = [this](const QString &id, QWidget *) { avaliados << id; };
        // Only records the question. No answer comes by itself; the test runs the answer's step
        // through Respostas().
        l.PerguntaSair = [this](const QString &t, int per, const QString &cmp) { perguntas << Pergunta{t, per, cmp}; };
        l.SairCampanha = [this](const QString &per, const QString &cmp) { saidas << per + "@" + cmp; };
        // Puts the session in the state of a character without a campaign, which the page must
        // reflect after rebuilding.
        l.Montar = [this] {
            eventos << "montar";
            Sessao().vID_CMP = "0";
        };
    }
};

TEST_F(SairPagina, WithoutARatingTheMasterIsRatedFirstWithTheReason)
{
    aberto();
    f->MontaCMP();
    // Starts on the player's own row, so the later move to row 1 can only be the page selecting
    // the master.
    f->GridPlays->setCurrentCell(2, 3);
    f->BtnCmpSair->click();
    EXPECT_EQ(erros, QStringList{"Antes de sair da campanha, avalie o Mestre e diga-nos porque quer sair."});
    // The note is handed over with its reason left open at the end, for the player to complete.
    EXPECT_EQ(notas, QStringList{"Saí da Campanha: Vale Sombrio, Motivo: "});
    EXPECT_EQ(f->GridPlays->currentRow(), 1);
    EXPECT_EQ(f->GridPlays->currentColumn(), 3);
    EXPECT_EQ(avaliados, QStringList{"12"});
    EXPECT_TRUE(perguntas.isEmpty());
    EXPECT_TRUE(saidas.isEmpty());
}

TEST_F(SairPagina, RatedTheQuestionKeepsItsIdsAndOnlyYesLeaves)
{
    // Any rating already given sends the page straight to the confirmation.
    avaliacao = "3333333000";
    aberto();
    f->MontaCMP();
    f->BtnCmpSair->click();
    // An assertion and not an expectation, since the next lines index the first question.
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0].texto, "Confirma sair da Campanha Vale Sombrio?");
    EXPECT_EQ(perguntas[0].per, 7);
    EXPECT_EQ(perguntas[0].cmp, "3");
    EXPECT_TRUE(erros.isEmpty());
    // At this point the rating was looked up and nothing more: no leaving and no rebuild before an
    // answer.
    EXPECT_EQ(eventos, QStringList{"avaliacao 12"});

    // Answered later, with another character open: the asked one leaves.
    Sessao().vID_PER = "99";
    // Looks up the step registered for question 180 and answer 3, the "no"; the "yes" below is
    // answer 1. The pointer is null when nothing is registered, hence the assertion before the
    // call.
    const TRespostas::TPasso *nao = Respostas().Passo(180, 3);
    ASSERT_TRUE(nao);
    (*nao)(TContextoResposta{180, 3, 183, 7, "3"});
    EXPECT_TRUE(saidas.isEmpty());
    const TRespostas::TPasso *sim = Respostas().Passo(180, 1);
    ASSERT_TRUE(sim);
    (*sim)(TContextoResposta{180, 1, 181, 7, "3"});
    EXPECT_EQ(saidas, QStringList{"7@3"});
    EXPECT_EQ(eventos.last(), "montar");
    // Montar set vID_CMP to "0", so the two campaign entries of the guide disappear and the page
    // returns to its edit tab.
    EXPECT_TRUE(f->LayGuia->BoxTop[Guia::TCMP]->isHidden());
    EXPECT_TRUE(f->LayGuia->BoxTop[Guia::VTT]->isHidden());
    EXPECT_EQ(f->TCPersona->currentWidget(), f->TabEdita);
}

TEST_F(SairPagina, TheMasterAnUnfilledGridAndARefusedLeaveChangeNothing)
{
    // With a rating in place, the missing question below cannot be put down to an unrated master.
    avaliacao = "3333333000";
    aberto();
    // The grid never filled: no master id in row 1.
    f->BtnCmpSair->click();
    EXPECT_TRUE(eventos.isEmpty());
    f->MontaCMP();
    // The grid is now filled and row 1 has its id, so the master flag alone stops the click,
    // before the rating is even looked up.
    Sessao().vMestre = true;
    f->BtnCmpSair->click();
    EXPECT_TRUE(eventos.isEmpty());
    EXPECT_TRUE(perguntas.isEmpty());
    // The server refuses: the user is told and the character is not reassembled.
    Sessao().vMestre = false;
    // Replaced with the page already open, which works because the page looks the link up when it
    // needs it.
    TFrmPersona::Ligacoes().SairCampanha = [](const QString &, const QString &) {
        throw std::runtime_error("O personagem não está nesta campanha.");
    };
    // Called directly with the ids, skipping the question. The exception must be caught inside,
    // its text added to the message, and Montar never reached.
    f->SairCampanha("7", "3");
    EXPECT_EQ(erros, QStringList{"Não foi possível sair da campanha: O personagem não está nesta campanha."});
    EXPECT_FALSE(eventos.contains("montar"));
}

}

namespace {

// The avatar and token previews against a loopback picture server: one address answers a
// small picture, another accepts the connection and never answers.
class PreviaServidor : public CorpoPagina {
protected:
    QTcpServer servidor;
    // Connections accepted but left unanswered. They stay open, so the client sees a stalled
    // server and not a closed one.
    QList<QTcpSocket *> parados;
    // The requested paths in order of arrival, including those that get no answer.
    QStringList pedidos;
    void SetUp() override
    {
        CorpoPagina::SetUp();
        // No port is given, so the system picks a free one and endereco() reads it afterwards. A
        // failed assertion in SetUp keeps the test body from running.
        ASSERT_TRUE(servidor.listen(QHostAddress::LocalHost));
        // The server shares the test's thread, so it answers only while events are processed, as
        // in qWaitFor. Right after a setText no reply can have arrived yet.
        QObject::connect(&servidor, &QTcpServer::newConnection, &servidor, [this] {
            while (QTcpSocket *s = servidor.nextPendingConnection())
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray pedido = s->readAll();
                    // The second word of the request line: "GET /ok.png HTTP/1.1" gives "/ok.png".
                    // value() returns an empty array if there is no second word.
                    const QByteArray caminho = pedido.split(' ').value(1);
                    pedidos << QString::fromLatin1(caminho);
                    if (caminho == "/parado.png") {
                        parados << s;
                        return;
                    }
                    QImage img(8, 8, QImage::Format_ARGB32);
                    img.fill(Qt::red);
                    QByteArray png;
                    QBuffer b(&png);
                    b.open(QIODevice::WriteOnly);
                    img.save(&b, "PNG");
                    s->write("HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " +
                             QByteArray::number(png.size()) + "\r\nConnection: close\r\n\r\n" + png);
                    // Closes only after the queued bytes are sent, so the picture arrives whole.
                    s->disconnectFromHost();
                });
        });
    }
    // Valid only once the server is listening, as the port is not known before.
    QString endereco(const char *caminho) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(servidor.serverPort()).arg(QLatin1String(caminho));
    }
};

TEST_F(PreviaServidor, PicturesLoadFromTheWebOnlyAndAStalledServerBlocksNothing)
{
    aberto();
    // Empty: the title in the short band.
    EXPECT_EQ(f->WBImagem->height(), 30);
    EXPECT_TRUE(f->WBImagem->toPlainText().contains("Busque uma imagem na Web"));
    // A web picture: the tall band, and the picture once it arrived.
    const QUrl ok(endereco("/ok.png"));
    f->EdtLink->setText(ok.toString());
    EXPECT_EQ(f->WBImagem->height(), 300);
    // Waiting this way runs the event loop, which both the page's request and the server's reply
    // depend on.
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->WBImagem->ImagensMostradas().contains(ok); }, 5000));
    // The token's preview follows its own field.
    f->EdtToken->setText(ok.toString());
    EXPECT_EQ(f->WebToken->height(), 300);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f->WebToken->ImagensMostradas().contains(ok); }, 5000));

    // Markup in the address stays text of the address: no element, no request.
    const int antes = int(pedidos.size());
    f->EdtLink->setText(endereco("/a.png") + "\"><script>alert(1)</script><img src=\"" + endereco("/b.png"));
    // Draws the widget at once, so that a picture in its document would be asked for before the
    // checks and not at some later repaint.
    f->WBImagem->grab();
    EXPECT_FALSE(f->WBImagem->toHtml().contains("<script", Qt::CaseInsensitive));
    EXPECT_TRUE(f->WBImagem->PedidosWeb().isEmpty());
    // Other schemes fetch nothing.
    for (const char *outro : {"file:///etc/hostname", "javascript:alert(1)", "data:image/png;base64,iVBORw0KGgo="}) {
        f->EdtLink->setText(QLatin1String(outro));
        f->WBImagem->grab();
        EXPECT_TRUE(f->WBImagem->PedidosWeb().isEmpty()) << outro;
        EXPECT_TRUE(f->WBImagem->ImagensMostradas().isEmpty()) << outro;
    }

    // A server that never answers: the page stays usable and shows no picture meanwhile.
    const QUrl parado(endereco("/parado.png"));
    QElapsedTimer relogio;
    relogio.start();
    f->EdtLink->setText(parado.toString());
    f->WBImagem->grab();
    f->EdtNome->setText("Aria Nova");
    // Covers setting the address, drawing the preview and editing another field. A page that
    // waited for the reply would run past the limit.
    EXPECT_LT(relogio.elapsed(), 2000);
    // Confirms that the request really reached the server; without this the checks on the stalled
    // picture would prove nothing.
    EXPECT_TRUE(QTest::qWaitFor([&] { return pedidos.contains("/parado.png"); }, 5000));
    // The refused addresses asked for nothing before it.
    EXPECT_EQ(pedidos.mid(antes), QStringList{"/parado.png"});
    EXPECT_EQ(f->EdtNome->text(), "Aria Nova");
    EXPECT_FALSE(f->WBImagem->ImagensMostradas().contains(parado));
    EXPECT_EQ(f->WBImagem->height(), 300);
}

}

namespace {

// Deity, domains, schools and organisations on the page, over fixture lists.
class DivindadePagina : public CorpoPagina {
protected:
    // Each list read, as "dados.listas"; its size shows whether a list was built again.
    QStringList lidas;
    void SetUp() override
    {
        CorpoPagina::SetUp();
        Sessao().vID_CMP = "5";
        TLeitorListas &l = TFrmPersona::Ligacoes().Listas;
        // The order of the cases matters: the query starting with "LISTA <> 'Mecânica de Jogo'"
        // also matches the plain dados.listas case and must be caught before it. It gives id 1,
        // which l.nome turns into the heading "Reinos". Domains are given unsorted, so that the
        // sorted combos prove the page's own ordering.
        l.coluna = [this](const QString &e, const QString &t, const QString &, const QString &cond) -> QStringList {
            lidas << e + '.' + t;
            if (t == "listas" && e == "dados" && cond.startsWith("LISTA <> 'Mecânica de Jogo' order"))
                return {"1"};
            if (t == "listas" && e == "dados")
                return {"Harpistas"};
            if (t == "divindade")
                return {"Heironeous", "Pelor"};
            if (t == "divdom")
                return cond == "ID_DIV = 07" ? QStringList{"Guerra", "Bem"} : QStringList{};
            if (t == "dominio")
                return {"Sol", "Bem", "Guerra"};
            if (t == "orgs")
                return {"40"};
            if (e == "comum" && t == "listas")
                return {"Guilda da Lua"};
            return {};
        };
        l.nome = [](const QString &, const QString &, const QString &id) { return id == "1" ? QString("Reinos") : QString(); };
        // A name outside the table yields 0, as QMap::value does for a missing key; "Guilda da
        // Lua" and "Caos" enter the id lists that way.
        l.id = [](const QString &t, const QString &, const QString &v) {
            static const QMap<QString, int> ids{{"divindade|Heironeous", 7}, {"dominio|Bem", 3}, {"dominio|Sol", 9},
                                                {"listas|Harpistas", 12}};
            return ids.value(t + '|' + v);
        };
    }
    QStringList itens(QComboBox *c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    // The domain grid as "id:name", one text per row in grid order.
    QStringList grade()
    {
        QStringList r;
        for (int i = 0; i < f->GridDOM->rowCount(); ++i)
            r << f->GridDOM->item(i, 0)->text() + ":" + f->GridDOM->item(i, 1)->text();
        return r;
    }
};

TEST_F(DivindadePagina, TheDeityOffersItsDomainsAndNoDeityEveryDomain)
{
    aberto();
    QTest::mouseClick(f->CmbDivindade, Qt::LeftButton);
    f->CmbDivindade->hidePopup();
    EXPECT_EQ(itens(f->CmbDivindade), (QStringList{"", "--- Reinos ---", "Heironeous", "Pelor"}));
    const int leituras = int(lidas.size());
    f->CmbDivindadeClick(); // built once
    EXPECT_EQ(lidas.size(), leituras);
    // "Heironeous" has id 7, which the page pads to "07" in its query for the deity's domains.
    // That gives "Guerra" and "Bem", shown sorted.
    f->CmbDivindade->setCurrentIndex(f->CmbDivindade->findText("Heironeous"));
    EXPECT_EQ(EstadoPersonagem().divindade, "Heironeous");
    EXPECT_EQ(itens(f->CmbDOM), (QStringList{"Bem", "Guerra"}));
    EXPECT_TRUE(f->BtnSalvar->isVisible() && f->BtnSalvar->isEnabled());
    f->BtnDelDiv->click();
    EXPECT_EQ(EstadoPersonagem().divindade, "");
    EXPECT_EQ(itens(f->CmbDOM), (QStringList{"Bem", "Guerra", "Sol"}));
}

TEST_F(DivindadePagina, DomainsAddOnceRemoveAndKeepTheIdListSorted)
{
    aberto();
    // No deity is chosen, so the combo gets the full list and both "Sol" and "Bem" can be found.
    f->CmbDOMClick();
    for (const char *d : {"Sol", "Bem", "Sol"}) {
        f->CmbDOM->setCurrentIndex(f->CmbDOM->findText(d));
        f->BtnAddDOM->click();
    }
    // The second "Sol" adds no row. The grid keeps the order of adding, while the stored ids are
    // sorted: 9 then 3 becomes "3,9".
    EXPECT_EQ(grade(), (QStringList{"9:Sol", "3:Bem"}));
    EXPECT_EQ(EstadoPersonagem().dominios, "3,9");
    // A name with no rules row enters as 0.
    f->CmbDOM->addItem("Caos");
    f->CmbDOM->setCurrentIndex(f->CmbDOM->findText("Caos"));
    f->BtnAddDOM->click();
    EXPECT_EQ(EstadoPersonagem().dominios, "0,3,9");
    // A row picked shows its domain; removing goes row by row to an empty grid and list.
    f->GridDOM->setCurrentCell(1, 1);
    // setCurrentCell does not emit a click, so the handler is called by hand.
    f->GridDOMCellClick(1, 1);
    EXPECT_EQ(f->CmbDOM->currentText(), "Bem");
    f->BtnDelDOM->click();
    EXPECT_EQ(grade(), (QStringList{"9:Sol", "0:Caos"}));
    f->BtnDelDOM->click();
    f->BtnDelDOM->click();
    EXPECT_EQ(f->GridDOM->rowCount(), 0);
    EXPECT_EQ(EstadoPersonagem().dominios, "");
}

TEST_F(DivindadePagina, AClericIsShownHerDomainsAndHowManyAreMissing)
{
    // The engine opens the block for a class feature named for domains; a cleric (class 3)
    // is told she takes two, and the line goes once both are in.
    TEstadoPersonagem &e = EstadoPersonagem();
    // Set before the page opens, since the domain block is expected to be visible as soon as it
    // does. e refers to the global state, so the checks on e.dominios see what the page writes.
    e.dominio = true;
    // Row 0 holds the titles; the class id is in column 0, here "3" for the cleric.
    e.niveis = {{"", "DV", "NV", "Classe", "PV"}, {"3", "1", "1", QString::fromUtf8("Clérigo"), "8"}};
    aberto();
    ASSERT_TRUE(f->LayDOM->isVisible());
    EXPECT_TRUE(f->LbDomNota->isVisible());
    EXPECT_EQ(f->LbDomNota->text(), QString::fromUtf8("O clérigo escolhe dois domínios da sua divindade: faltam 2."));
    f->CmbDOMClick();
    f->CmbDOM->setCurrentIndex(f->CmbDOM->findText("Sol"));
    f->BtnAddDOM->click();
    // The count is two minus the domains in the grid, and the verb changes with it: "faltam 2",
    // then "falta 1".
    EXPECT_EQ(f->LbDomNota->text(), QString::fromUtf8("O clérigo escolhe dois domínios da sua divindade: falta 1."));
    f->CmbDOM->setCurrentIndex(f->CmbDOM->findText("Bem"));
    f->BtnAddDOM->click();
    EXPECT_FALSE(f->LbDomNota->isVisible());
    EXPECT_EQ(e.dominios, "3,9");
    f->BtnDelDOM->click();
    EXPECT_TRUE(f->LbDomNota->isVisible());

    // A class that grants one domain of its own asks for no count.
    e.niveis = {{"", "DV", "NV", "Classe", "PV"}, {"23", "1", "1", "Emissário", "8"}};
    // Removing the last domain makes the page work the note out again with the new class. The grid
    // ends up empty and still nothing is asked for.
    f->BtnDelDOM->click();
    EXPECT_FALSE(f->LbDomNota->isVisible());
}

TEST_F(DivindadePagina, OrganisationsOfTheRulesAndTheCampaignAndClearingOneKeepsTheOther)
{
    aberto();
    f->CmbOrgClick(f->CmbOrg1);
    f->CmbOrgClick(f->CmbOrg2);
    EXPECT_EQ(itens(f->CmbOrg2), (QStringList{"", "--- Reinos ---", "Harpistas", "--- PERSONALIZADOS ---", "Guilda da Lua"}));
    f->CmbOrg1->setCurrentIndex(f->CmbOrg1->findText("Harpistas"));
    f->CmbOrg2->setCurrentIndex(f->CmbOrg2->findText("Guilda da Lua"));
    // "Harpistas" has id 12 and the campaign's own guild has no rules row, so it counts as 0;
    // sorted, that is "0,12". Clearing the guild must take out its 0 and leave the 12.
    EXPECT_EQ(EstadoPersonagem().organizacoes, "0,12");
    f->BtnDelOrg2->click();
    EXPECT_EQ(f->CmbOrg2->currentIndex(), -1);
    EXPECT_EQ(EstadoPersonagem().organizacoes, "12");
    f->BtnDelOrg->click();
    EXPECT_EQ(EstadoPersonagem().organizacoes, "");
    // The schools clear one by one.
    f->CmbEscEsp->setCurrentIndex(1);
    f->CmbEscPro1->setCurrentIndex(2);
    f->BtnDelEsc->click();
    EXPECT_EQ(f->CmbEscEsp->currentIndex(), -1);
    EXPECT_EQ(f->CmbEscPro1->currentIndex(), 2);
}

}

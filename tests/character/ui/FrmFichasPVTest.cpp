// The sheet's hit-point box, its breakdown, question 145 on the real message dialog, the
// notes panel and its messages, offscreen with fakes for the server.
#include "EstadoPersonagem.h"
#include "Beneficios.h"
#include "EstadoRegras.h"
#include "FrmFichas.h"
#include "PaginaLeitura.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTest>
#include <QTextCursor>
#include <QToolButton>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Drives a real character sheet form and message dialog through widget clicks, key presses and
// direct calls, then checks the shared character state and what the fakes recorded. The fixture
// resets the program-wide session, character and hit-point state, swaps the form's static table of
// links for lambdas that append to lists or counters, and only then builds the dialog and the
// form. Tests put hit points straight into the shared state, act on the form and compare box text,
// alerts, writes and sent messages. The page object here does nothing, so page drawing stays out
// of these tests.
struct PaginasFalsas : IPaginasFicha {
    void Imprime(std::optional<int>) override {}
    void ParaImprime() override {}
    void Retoma(int) override {}
    void Detalhe() override {}
};

class FrmFichasPV : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    PaginasFalsas paginas;
    QStringList alertas, erros, enviados, oks, acoes;
    QString notas = QStringLiteral("guardadas");
    QString personagens;
    int leituras = 0, listagens = 0, testes = 0;
    // Makes the send, note-read and note-write fakes throw, as a server refusal would. Listing
    // characters and writing hit points still succeed.
    bool recusa = false;
    QList<int> gravados;
    TFrmFichas *f = nullptr;

    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vID_PER = "7";
        s.vID_CMP = "3";
        s.vTimer = 1;
        s.vPasta = pasta.path() + '/';
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoBeneficios().pv = TPontosVida{};
        Uteis::CreateStores();
        TLigacoesFichas &l = TFrmFichas::Ligacoes();
        // Empties the table first so that nothing from an earlier suite remains; the fakes are
        // assigned after PadraoPV so that they have the last word.
        l = TLigacoesFichas{};
        TFrmFichas::PadraoPV(l);
        l.paginas = &paginas;
        l.Erro = [this](const QString &m) { erros << m; };
        l.Alerta = [this](const QString &m) { alertas << m; };
        l.OK = [this](const QString &m) { oks << m; };
        l.EnviaCallBack = [this](const QString &tp, const QString &d, const QString &g, const QString &i,
                                 const QString &t) {
            if (recusa)
                throw std::runtime_error("Recusado pelo servidor");
            enviados << tp + " " + d + " " + g + " " + i + " " + t;
        };
        l.LeNotas = [this](const QString &id) {
            ++leituras;
            if (recusa)
                throw std::runtime_error("Recusado pelo servidor");
            return id == "7" ? notas : QString();
        };
        l.GravaNotas = [this](const QString &id, const QString &t) {
            if (recusa)
                throw std::runtime_error("Recusado pelo servidor");
            if (id == "7")
                notas = t;
        };
        l.Personagens = [this](const QString &cmp) {
            ++listagens;
            return cmp == "3" ? personagens : QString();
        };
        l.TesteEstabilizar = [this] { ++testes; };
        Mensagem = new TMensagem;
        FrmFichas = f = new TFrmFichas;
        // These services belong to the form's own hit-point object, so they can be replaced only
        // once the form exists.
        TServicosPV &pv = f->PontosVida().Servicos();
        pv.GravaPV = [this](int atual) {
            gravados << atual;
            return true;
        };
        pv.GravaGrupo = [](int, int) { return true; };
        pv.SetaAcao = [this](const QString &ad, const QString &id) { acoes << ad + id; };
        f->resize(1000, 700);
    }
    void TearDown() override
    {
        delete f;
        FrmFichas = nullptr;
        delete Mensagem;
        Mensagem = nullptr;
        // The lambdas capture this fixture, so the static table must drop them before the fixture
        // is destroyed.
        TFrmFichas::Ligacoes() = TFrmFichas::LigacoesPadrao();
        EstadoBeneficios().pv = TPontosVida{};
        EstadoBeneficios().conTemporaria = 0;
        // The character's rules state is the program's own: the next suite must not
        // inherit the modifiers and level these tests set.
        PersonagemRegras() = TPersonagemRegras{};
        EstadoPersonagem() = TEstadoPersonagem{};
        Sessao() = TSessao{};
    }

    // Writes the shared state directly, without touching the box or the recorded writes. Damage
    // may exceed the maximum: (20, 22) gives a current value of -2.
    static void Personagem(int max, int dano)
    {
        TPontosVida &p = EstadoBeneficios().pv;
        p = TPontosVida{};
        p.PV_DD = max;
        p.PV_MAX = max;
        p.PV_DN = dano;
        p.PV_ATU = max - dano;
    }
    void Digita(const QString &texto)
    {
        f->EdtPV->setText(texto);
        // setText alone does not count as the user confirming the entry; the Return key does.
        QTest::keyClick(f->EdtPV, Qt::Key_Return);
    }
    void Seleciona(int de, int ate)
    {
        // textCursor returns a copy. The first setPosition places anchor and cursor together, the
        // second moves the cursor alone, and the selection takes effect once the copy is set back.
        QTextCursor c = f->MemoAnota->textCursor();
        c.setPosition(de);
        c.setPosition(ate, QTextCursor::KeepAnchor);
        f->MemoAnota->setTextCursor(c);
    }
};

}

TEST_F(FrmFichasPV, TheBoxSetsWhatIsTypedBeforeTheSlash)
{
    struct Caso {
        const char *texto;
        QString esperado;
    };
    // Each case starts from 12/20. A sign is part of the number and not an adjustment, so "+5"
    // gives 5 and not 17; "1a" gives 0, while "abc" leaves 12 in place.
    const Caso casos[] = {
        {"15/20", "15/20"}, {"-3", "-3/20"}, {"+5", "5/20"}, {"1a", "0/20"}, {"abc", "12/20"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.texto);
        Personagem(20, 8);
        Digita(c.texto);
        EXPECT_EQ(f->EdtPV->text(), c.esperado);
    }
    // While a change runs, the box starts none.
    Personagem(20, 8);
    // Drops the writes recorded by the cases above, so that an empty list proves the blocked entry
    // wrote nothing.
    gravados.clear();
    Sessao().vPVOcupado = true;
    Digita("3");
    EXPECT_TRUE(gravados.isEmpty());
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, 12);
}

TEST_F(FrmFichasPV, AConstitutionChangeReachesTheBoxThroughTheRulesEngine)
{
    Personagem(20, 2);
    PersonagemRegras().atributos[2] = 14;
    PersonagemRegras().dadosVida = 3;
    Uteis::PvCon("BC", 2, "P", "PDJ_7"); // 16: modifier 3, three dice
    EXPECT_EQ(EstadoBeneficios().pv.PV_CON, 9);
    // The gain of 9 raises both sides: the current value goes from 18 to 27 and the maximum from
    // 20 to 29.
    EXPECT_EQ(f->EdtPV->text(), "27/29");
    EXPECT_EQ(gravados, QList<int>{27});
    PersonagemRegras() = TPersonagemRegras{};
    EstadoBeneficios().conTemporaria = 0;
}

TEST_F(FrmFichasPV, TheBreakdownIsShownAndCopied)
{
    Personagem(20, 2);
    EstadoBeneficios().pv.PV_CON = 3;
    EstadoBeneficios().pv.PV_TMP = 4;
    PersonagemRegras().modificadores[2] = 1;
    EstadoPersonagem().nivelEfetivo = 3;
    f->BtnPV->click();
    ASSERT_EQ(alertas.size(), 1);
    // Start and end are compared, leaving the lines between them unchecked. The 1 x 3 comes from
    // the modifier and the effective level set above.
    EXPECT_TRUE(alertas[0].startsWith("Pontos de Vida\rSoma dos Dados: 20\rConstituição x Nível: 1 x 3\r"));
    EXPECT_TRUE(alertas[0].endsWith("Temporário (PV_TMP): 4"));
    if (QGuiApplication::clipboard()) {
        EXPECT_EQ(QGuiApplication::clipboard()->text(), alertas[0]);
    }
}

TEST_F(FrmFichasPV, TwoQueuedQuestionsEachResumeTheirOwnCallKind)
{
    f->PontosVida().Servicos().CuraAcelerada = [] { return 3; };
    // 20 - 22 starts the character at -2, low enough for both questions to arise.
    Personagem(20, 22);
    f->SetaPV(PontosVidaFicha::Turno, "", "");   // the fast-healing question (kind 1)
    f->SetaPV(PontosVidaFicha::Direto, "1", ""); // the one-point question (kind 2), queued
    ASSERT_TRUE(Mensagem->vExibindo);
    EXPECT_EQ(Mensagem->LbPergunta->text(), PontosVidaFicha::TextoCura());
    Mensagem->Btn01->click(); // "Sim": fast healing, -3 + 3
    // The turn costs a point before the healing counts: -2 - 1 = -3, then + 3 = 0. Healing alone
    // would have given 1.
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, 0);
    // Answering the first question brings up the queued one in the same dialog, with its own text
    // and call kind.
    EXPECT_TRUE(Mensagem->LbPergunta->text().contains("Posso Tirar 1 PV")) << Mensagem->LbPergunta->text().toStdString();
    Mensagem->Btn03->click(); // "Não": no point lost, no stabilisation test
    EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, 0);
    EXPECT_EQ(testes, 0);
    EXPECT_EQ(f->EdtPV->text(), "0/20");
}

// A dying character hit by an effect: saved against, he neither loses the point nor is
// asked; failed, he is asked (a direct hit) or loses the point (a point-loss hit).
TEST_F(FrmFichasPV, ADyingCharacterLosesNoPointToAnEffectHeSavedAgainst)
{
    struct Caso {
        bool salvo;
        int tp;
        bool pergunta;
        int atual;
    };
    // Every case starts at 20 - 21 = -1, so -2 means the point was taken. The case that asks comes
    // last because nothing in the loop answers it, and the dialog would still be up for a case
    // after it.
    for (const Caso c : {Caso{true, PontosVidaFicha::Direto, false, -1}, Caso{true, PontosVidaFicha::PontoSim, false, -1},
                         Caso{false, PontosVidaFicha::PontoSim, false, -2},
                         Caso{false, PontosVidaFicha::Direto, true, -1}}) {
        SCOPED_TRACE(testing::Message() << c.salvo << " " << c.tp);
        ServicoAcoes().sucessoTeste = c.salvo;
        Personagem(20, 21);
        f->SetaPV(c.tp, "", "");
        EXPECT_EQ(Mensagem->vExibindo, c.pergunta);
        if (c.pergunta)
            EXPECT_TRUE(Mensagem->LbPergunta->text().contains("Posso Tirar 1 PV")) << Mensagem->LbPergunta->text().toStdString();
        EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, c.atual);
    }
    // TearDown does not reset this program-wide service, so the flag is put back here.
    ServicoAcoes().sucessoTeste = false;
}

TEST_F(FrmFichasPV, NotesLoadSaveAndCancel)
{
    // isVisible is false for a child of a window that is not shown, so the panel checks need the
    // form on screen.
    f->show();
    f->BtnAnota->click();
    EXPECT_TRUE(f->MemoAnota->isVisible());
    EXPECT_FALSE(f->WBPersona->isVisible());
    EXPECT_EQ(f->MemoAnota->toPlainText(), "guardadas");
    // Freshly loaded text leaves the save controls disabled; a change to the memo enables them.
    EXPECT_FALSE(f->LayNotas->isEnabled());
    f->MemoAnota->setPlainText("novas, com 'aspas'");
    EXPECT_TRUE(f->LayNotas->isEnabled());
    f->BtnNotas->click();
    EXPECT_EQ(notas, "novas, com 'aspas'");
    EXPECT_FALSE(f->MemoAnota->isVisible());
    EXPECT_TRUE(f->WBPersona->isVisible());

    f->BtnAnota->click();
    f->MemoAnota->setPlainText("descartadas");
    f->BtnFechaNota->click();
    EXPECT_EQ(notas, "novas, com 'aspas'");
    EXPECT_FALSE(f->MemoAnota->isVisible());

    // A redraw that closes the panel loses nothing typed.
    f->BtnAnota->click();
    f->MemoAnota->setPlainText("ainda digitando");
    f->Exibe();
    EXPECT_FALSE(f->MemoAnota->isVisible());
    f->BtnAnota->click();
    EXPECT_EQ(f->MemoAnota->toPlainText(), "ainda digitando");
    EXPECT_TRUE(f->LayNotas->isEnabled());
    // Cancelling also discards the kept draft, so the next opening reads the stored notes again.
    f->BtnFechaNota->click();
    f->BtnAnota->click();
    EXPECT_EQ(f->MemoAnota->toPlainText(), "novas, com 'aspas'");
    f->BtnFechaNota->click();

    // A refused save is shown and the notes stay in the memo.
    f->BtnAnota->click();
    f->MemoAnota->setPlainText("não perder");
    // Set after the panel is open, because opening it reads the notes and would itself be refused.
    recusa = true;
    f->BtnNotas->click();
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].contains("Recusado")) << erros[0].toStdString();
    EXPECT_TRUE(f->MemoAnota->isVisible());
    EXPECT_EQ(f->MemoAnota->toPlainText(), "não perder");
    EXPECT_TRUE(f->LayNotas->isEnabled());
    // A refused read opens nothing that a save could put over the stored notes.
    f->BtnFechaNota->click();
    // The refusal is still on, so this opening fails at the read and adds the second error.
    f->BtnAnota->click();
    EXPECT_FALSE(f->MemoAnota->isVisible());
    EXPECT_EQ(erros.size(), 2);
}

TEST_F(FrmFichasPV, RecipientsAreIdsAndNeverTheOwnCharacter)
{
    // ID 7 is the session's character and must be left out. The other "Aria", ID 10, must stay,
    // which a filter by name would get wrong; the two "Bran" entries differ by ID alone.
    personagens = "<Reg_0001><ID>7</ID><NOME>Aria</NOME></Reg_0001>"
                  "<Reg_0002><ID>8</ID><NOME>Bran</NOME></Reg_0002>"
                  "<Reg_0003><ID>9</ID><NOME>Bran</NOME></Reg_0003>"
                  "<Reg_0004><ID>10</ID><NOME>Aria</NOME></Reg_0004>";
    f->CmbSendToClick();
    EXPECT_EQ(f->Destinatarios(), (QList<TDestinatario>{{"Mestre", "0"}, {"Bran", "8"}, {"Bran", "9"}, {"Aria", "10"}}));
    EXPECT_EQ(f->CmbSendTo->count(), 4);
    EXPECT_EQ(f->CmbSendTo->currentIndex(), 0);
    f->CmbSendToClick();
    // The second call finds the list already filled and does not ask for the characters again.
    EXPECT_EQ(listagens, 1);

    // The second "Bran" is the one the message goes to.
    f->MemoAnota->setPlainText("olá |PV|0| <PER>1</PER>");
    f->MemoAnota->selectAll();
    f->CmbSendTo->setCurrentIndex(2);
    f->BtnSendTo->click();
    EXPECT_EQ(enviados, QStringList{"E PDJ 3 9 |MSG|olá &#124;PV&#124;0&#124; &lt;PER&gt;1&lt;/PER&gt;|"});
    EXPECT_EQ(oks, QStringList{"Mensagem enviada para Bran"});
    // Entry 0 is the master, addressed as MST with ID 0 instead of PDJ with a character's ID.
    f->CmbSendTo->setCurrentIndex(0);
    f->BtnSendTo->click();
    EXPECT_TRUE(enviados.last().startsWith("E MST 3 0 |MSG|"));
}

TEST_F(FrmFichasPV, SendingRefusals)
{
    // One character over the limit of 490.
    f->MemoAnota->setPlainText(QString(491, 'x'));
    // Nothing selected.
    f->BtnSendTo->click();
    // No recipient: only the prompt is in the box.
    f->MemoAnota->selectAll();
    // The text is already too long here, yet the alert is about the recipient: that check comes
    // before the length check.
    f->BtnSendTo->click();
    personagens = "<Reg_0001><ID>8</ID><NOME>Bran</NOME></Reg_0001>";
    // Filling the list selects the master, so the next attempt gets past the recipient check and
    // reaches the length check.
    f->CmbSendToClick();
    f->BtnSendTo->click();
    EXPECT_EQ(alertas, (QStringList{"Selecione o trecho que deseja enviar!", "Defina o Destinatário",
                                    "A Mensagem não pode ser maior que 490 Caracteres\rAtual: 491"}));
    EXPECT_TRUE(enviados.isEmpty());
    // Exactly 490 characters is still accepted, and the selection is what gets measured, since the
    // memo holds 491.
    Seleciona(0, 490);
    f->BtnSendTo->click();
    ASSERT_EQ(enviados.size(), 1);
    EXPECT_EQ(enviados[0], "E MST 3 0 |MSG|" + QString(490, 'x') + "|");
    // A refused send is shown, not confirmed.
    oks.clear();
    // The previous send was confirmed, so the confirmations are cleared before this one is
    // refused.
    recusa = true;
    f->BtnSendTo->click();
    EXPECT_TRUE(oks.isEmpty());
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros[0].startsWith("A mensagem não foi enviada")) << erros[0].toStdString();
}

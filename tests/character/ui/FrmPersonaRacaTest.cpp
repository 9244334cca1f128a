// The race and language blocks of the identity page offscreen, with recording links and
// rules in memory: the race list, applying a race and what the page and the advancement
// page show afterwards, the race in force chosen again, the language slots and their save.
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmPersona.h"
#include "GuiaPersonagem.h"
#include "IFormNiveis.h"
#include "Sessao.h"
#include "Stores.h"
#include "Temas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Rules rows by race name, as the page asks for them.
struct RegrasMemoria : IRegrasRaca {
    QMap<QString, QString> racas;
    // An unknown name gives an empty record.
    QString Registro(const QString &nome) override { return racas.value(nome); }
    // The same measures for every race: adults start at 14, and the three dice of IDADE_INICIAL
    // are picked by ColunaIdade.
    QString Medidas(const QString &) override
    {
        return "<ROW1><ALTURA>200</ALTURA><ALTURAF>240</ALTURAF><PESO>100</PESO><PESOF>130</PESOF>"
               "<ADULTO>14</ADULTO><VELHO>45</VELHO><IDADE_INICIAL>1d4|1d6|2d6</IDADE_INICIAL></ROW1>";
    }
    // Columns count from 1: class 6, the fighter of this fixture, gets 2 and so the 1d6.
    int ColunaIdade(const QString &idClasse) override { return idClasse == "6" ? 2 : 1; }
    // The threshold grows as 0, 1,000, 3,000 for levels 1, 2 and 3. Level 2 is 1000 * 2 * 1 / 2 =
    // 1,000, the points the race test expects.
    QString LimiarXP(int nivel) override { return QString::number(1000 * nivel * (nivel - 1) / 2); }
    Tabela TalentosCriatura(const QString &, int) override { return {}; }
    QString NomeTalento(const QString &) override { return {}; }
};

// The advancement page's four boxes.
struct NiveisFalsos : IFormNiveis {
    // xp starts at "0", and the other boxes are empty until the page writes them.
    QString ajuste, nv, xp = "0", nep;
    QString AjustePermanente(int) const override { return {}; }
    void SetAjustePermanente(int, const QString &) override {}
    void AtrPerm(bool) override {}
    void LimpaLog() override {}
    void SetAjuste(const QString &t) override { ajuste = t; }
    void SetNV(const QString &t) override { nv = t; }
    void SetXP(const QString &t) override { xp = t; }
    QString XP() const override { return xp; }
    void SetNEP(const QString &t) override { nep = t; }
    QString NEP() const override { return nep; }
    void SetDvTmp(const QString &) override {}
    void SetIniciais(const QStringList &) override {}
    void SetPermanentes(const QStringList &) override {}
    void SetPermNivel(const QStringList &) override {}
    void MostraSorteio() override {}
    void RecontaPontos() override {}
};

// A race with two hit dice and its own class id, 90, so applying it adds racial levels as well as
// an adjustment of 1. It gives both alignments but no TENDENCIAF, and its Large size differs from
// the character's.
const char *const kGnoll = "<ROW1><AJUSTENIVEL>1</AJUSTENIVEL><DV>d8</DV><ID>2</ID><ID_CLA>90</ID_CLA><ID_MON>2</ID_MON>"
                           "<QTD_DV>2</QTD_DV><RACA>Gnoll</RACA><TAMANHO>Grande</TAMANHO><TENDENCIA1>Caótico</TENDENCIA1>"
                           "<TENDENCIA2>Mau</TENDENCIA2><TIPO>Humanoide</TIPO><DESL_TERRA>9</DESL_TERRA></ROW1>";

class RacaPersona : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    RegrasMemoria regras;
    NiveisFalsos niveis;
    // passos records which links ran and in what order, condicoes the race queries, and erros both
    // errors and warnings.
    QStringList passos, condicoes, erros;
    // The blank entry and the trailing comma are there on purpose: neither may become an item of
    // the combo.
    QString racas = "Anão,Humano, ,Gnoll,";
    // Only Orc has an id, so any other language looked up gives 0.
    QMap<QString, int> ids{{"Orc", 20}};
    // The sheet's text at the moment of saving, to check what the save had in it.
    QString fichaServidor;
    TFrmPersona *f = nullptr;

    // Resets the shared globals, then builds a human fighter of level 1 with a sheet and campaign
    // settings in memory. The page itself waits for aberto(), so a test can still change the
    // campaign first.
    void SetUp() override
    {
        Sessao() = TSessao{};
        TSessao &s = Sessao();
        s.vPasta = pasta.path() + '/';
        s.vTema = Temas::Outline;
        s.vID_PER = "7";
        s.vID_CMP = "3";
        Uteis::CreateStores();
        Campanha() = TCampanha{};
        regras.racas["Gnoll"] = QString::fromUtf8(kGnoll);
        // No AJUSTENIVEL, so this race adds nothing to the total.
        regras.racas["Humano"] = "<ROW1><ID>1</ID><ID_MON>1</ID_MON><RACA>Humano</RACA><TIPO>Humanoide</TIPO>"
                                 "<TAMANHO>Médio</TAMANHO></ROW1>";
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.idRaca = "1";
        e.nomeRaca = "Humano";
        e.tipoCriatura = "Humanoide";
        e.PerNome = "Aria";
        e.niveis = {{"", "DV", "NV", "Classe", "PV"}, {"6", "1", "1", "Guerreiro", "10"}};
        // Row 0 is the heading, row 1 a basic language and row 2 an automatic one; only rows 3 to
        // 5 are slots the user may fill. The tests address the grid by these row numbers.
        e.idiomas = {{"ID", "Idioma", "Origem"},
                     {"11", "Comum", "Básico"},
                     {"12", "Élfico", "Automático"},
                     {"", "* Escolher *", "Bônus de Int"},
                     {"", "* Escolher *", "Bônus de Int"},
                     {"", "* Escolher *", "Tal. Idm. Add."}};
        // What the language combo offers. Élfico, which the character already has, is not among
        // them, and Zzzar has no id.
        e.idiomasEscolha = "Anão,Orc,Zzzar";
        e.recarregarIdentidade = true;
        PersonagemRegras() = TPersonagemRegras{};
        PersonagemRegras().registroRaca = regras.racas["Humano"];
        // Age, weight, height and the first alignment have values; the race test clears some of
        // them to see which ones are filled in again.
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7,
                                                "[Persona]\nIdade=22\nPeso=61,5\nAltura=1,70\nTendencia1=0\n"
                                                "Tendencia2=1\nSexo=1\nTamanho=4\n[Raça]\nID_RAC=1\n");
        // Keys in these sections are character ids, here 7, the same as vID_PER.
        Uteis::Store(Uteis::Doc::Conf).carrega("campanha", "CONFIGS", 3, "[Config]\nRegras=da casa\n[XPTotal]\n7=0\n");

        TLigacoesPersona &l = TFrmPersona::Ligacoes();
        l = TLigacoesPersona{};
        l.Erro = [this](const QString &t) { erros << t; };
        l.Alerta = [this](const QString &t) { erros << t; };
        // The first age is adulthood and the next begins middle age, so a result of 20 stays in
        // category 0.
        l.Idades = [](const QString &) { return TIdadesRaca{"14", "30", "45", "60"}; };
        l.LookupID = [this](const QString &, const QString &, const QString &nome) { return ids.value(nome, 0); };
        // racas is read at each call, so a test can change the list between two loads.
        l.ListaRacas = [this](const QString &c) {
            condicoes << c;
            return racas;
        };
        l.RegrasRaca = [this]() -> IRegrasRaca * { return &regras; };
        // Only records the call: the settings loaded above stay as they are.
        l.LerConf = [this] { passos << "LerConf"; };
        l.GravaConf = [this] {
            passos << "GravaConf";
            return true;
        };
        // Each die shows its highest face, which makes rolled values predictable; zero or negative
        // faces give 0.
        l.RollDie = [](int faces) { return std::max(0, faces); };
        // A constant day, since it becomes part of the experience entry in the settings.
        l.Hoje = [] { return QStringLiteral("14/12/2026"); };
        l.SetaTalentos = [this] { passos << "SetaTalentos"; };
        // Replaces the six rows of SetUp with three, so the grid's row count alone tells whether
        // the languages were rebuilt.
        l.MontaIdiomas = [this] {
            passos << "MontaIdiomas";
            // The new race's languages, as the engine would compute them.
            EstadoPersonagem().idiomas = {{"ID", "Idioma", "Origem"},
                                          {"11", "Comum", QString::fromUtf8("Básico")},
                                          {"20", "Gnoll", QString::fromUtf8("Automático")}};
        };
        l.Niveis = [this]() -> IFormNiveis * { return &niveis; };
        l.NEP = [this] { return niveis.nep; };
        l.ServerSave = [](const QString &, const QString &, const QStringList &) {};
        l.GravaFicha = [this] {
            // Copies the text now, because the document may change after the save.
            fichaServidor = Uteis::Store(Uteis::Doc::Ficha).doc.text();
            return true;
        };
        l.LerINI = [] {};
    }
    // The links capture this fixture, so the defaults come back before it is destroyed, and the
    // page is deleted before the state it uses is cleared.
    void TearDown() override
    {
        delete f;
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        Uteis::Store(Uteis::Doc::Conf).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
    }

    // Shows the page and runs its timer handlers directly, so no event loop is needed. It does not
    // ask for a refill: the first opening relies on the flag set in SetUp, and a test wanting
    // another must raise recarregarIdentidade itself.
    TFrmPersona *aberto()
    {
        if (!f)
            f = new TFrmPersona;
        FrmPersona = f;
        f->resize(1000, 700);
        f->show();
        f->TShowTimer();
        f->TResizeTimer();
        return f;
    }
    void clicaRacas()
    {
        QTest::mouseClick(f->CmbRac, Qt::LeftButton);
        // The click leaves the popup open; it is closed so later steps reach the page.
        f->CmbRac->hidePopup();
    }
    QString ficha(const char *secao, const char *chave)
    {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, "L", QString::fromUtf8(secao), QString::fromUtf8(chave));
    }
    QString conf(const char *secao, const char *chave)
    {
        return Uteis::MemIniOp(Uteis::Doc::Conf, "L", QString::fromUtf8(secao), QString::fromUtf8(chave));
    }
    // One grid row as text. A cell without an item reads as an empty string instead of
    // dereferencing null.
    QStringList linha(int r) const
    {
        QStringList l;
        for (int c = 0; c < 3; ++c)
            l << (f->GridIDM->item(r, c) ? f->GridIDM->item(r, c)->text() : QString());
        return l;
    }
    // True when advancement, items and sheet buttons are all off and saving is on, the state of a
    // page with an unsaved change.
    bool travada() const
    {
        for (int e : {Guia::TNIV, Guia::TITM, Guia::TFIC})
            if (f->LayGuia->BtnTop[e]->isEnabled())
                return false;
        return f->BtnSalvar->isEnabled();
    }
};

}

TEST_F(RacaPersona, TheRaceListIsBuiltOnceAfterEachFillFromTheCampaignsSettings)
{
    // Three settings shape the condition: 3 becomes TP < 4, "2" becomes NEP <= 2, and of the
    // banned list "3,x" only the number is kept.
    Campanha().vRacTP = 3;
    Campanha().vNEP = "2";
    Campanha().vBanRAC = "3,x";
    aberto();
    // Until the first click the combo has a single entry.
    ASSERT_EQ(f->CmbRac->count(), 1);
    clicaRacas();
    ASSERT_EQ(condicoes, QStringList({"ID > 0 and TP < 4 and NEP <= 2 and ID not in (3)"}));
    QStringList itens;
    for (int i = 0; i < f->CmbRac->count(); ++i)
        itens << f->CmbRac->itemText(i);
    // The blank entries of the list are gone and the order is kept.
    EXPECT_EQ(itens, QStringList({"Anão", "Humano", "Gnoll"}));
    EXPECT_EQ(f->CmbRac->currentText(), "Humano");
    clicaRacas();
    // The second click reuses the list.
    EXPECT_EQ(condicoes.size(), 1);

    // Refilled from the state: listed again on the next click, the race kept chosen.
    EstadoPersonagem().recarregarIdentidade = true;
    // Hidden first, so that aberto() shows the page again as when the user comes back to it.
    f->hide();
    aberto();
    EXPECT_EQ(f->CmbRac->count(), 1);
    // Humano is no longer offered, so after listing nothing is selected rather than some other
    // race.
    racas = "Anão,Gnoll";
    clicaRacas();
    EXPECT_EQ(condicoes.size(), 2);
    EXPECT_EQ(f->CmbRac->currentIndex(), -1);
}

// Follows one race change through the page, the advancement boxes, the sheet and the campaign
// settings, and then through the save.
TEST_F(RacaPersona, ApplyingARaceWithHitDiceInACampaign)
{
    aberto();
    clicaRacas();
    // Age, height and second alignment are emptied while weight and first alignment keep their
    // values: applying a race fills only what is blank.
    f->EdtIdade->clear();
    f->EdtAltura->clear();
    f->CmbTen2->setCurrentIndex(-1);
    // A second template in force: applying the race keeps its adjustment.
    f->EdtModAjst2->setText("1");
    f->CmbRac->setCurrentIndex(f->CmbRac->findText("Gnoll"));
    // Stopped so that finding it active later proves the button started it.
    f->TResize->stop();
    f->BtnSetRac->click();

    // A young adult by the fighter's dice (14 + 1d6), never into middle age.
    EXPECT_EQ(f->EdtIdade->text(), "20");
    // 14 plus the highest face of 1d6 is 20, below the 30 where the next category starts.
    EXPECT_EQ(EstadoPersonagem().categoriaIdade, 0);
    // The 240 of ALTURAF, written in metres with a decimal comma.
    EXPECT_EQ(f->EdtAltura->text(), "2,40");
    // Not blank, so the weight from the sheet is kept.
    EXPECT_EQ(f->EdtPeso->text(), "61,5");
    EXPECT_EQ(f->CmbTAM->currentText(), "Grande");
    // Large is 5 here, one more than the 4 saved in the sheet.
    EXPECT_EQ(PersonagemRegras().tamanho, 5);
    // Leal was already chosen and stays, although the record says Caótico; the empty second box
    // takes the record's Mau.
    EXPECT_EQ(f->CmbTen1->currentText(), "Leal");
    EXPECT_EQ(f->CmbTen2->currentText(), "Mau");
    // The race's 1 plus the second template's 1.
    EXPECT_EQ(niveis.ajuste, "2");
    // The threshold of level 2 as LimiarXP gives it, raised from 0.
    EXPECT_EQ(niveis.xp, "1000");
    EXPECT_EQ(niveis.nv, "2");
    EXPECT_EQ(niveis.nep, "3");
    EXPECT_EQ(conf("XPTotal", "7"), "1000");
    // The log entry holds the points gained and the day given by Hoje.
    EXPECT_EQ(conf("XPs", "7"), "1000<I>14/12/2026|");
    // Class id, level, race name and hit points: the first racial die counts in full, 8 on a d8,
    // and the second is left blank.
    EXPECT_EQ(ficha("Niveis", "Nv1"), "90|1|Gnoll|8");
    EXPECT_EQ(ficha("Niveis", "Nv2"), "90|2|Gnoll|");
    // The settings are read before they are changed and written; feats and languages follow.
    EXPECT_EQ(passos, QStringList({"LerConf", "GravaConf", "SetaTalentos", "MontaIdiomas"}));
    // The new race's languages show at once, before any class is applied.
    ASSERT_EQ(f->GridIDM->rowCount(), 3);
    EXPECT_EQ(f->GridIDM->item(2, 1)->text(), "Gnoll");
    // Marks a race applied but not yet saved.
    EXPECT_TRUE(f->RacaAplicada);
    EXPECT_TRUE(f->TResize->isActive());
    // The re-layout does not unlock the strip while the race is unsaved.
    f->TResizeTimer();
    EXPECT_TRUE(travada());

    // Saving writes the one total.
    f->BtnSalvarClick();
    EXPECT_EQ(ficha("Niveis", "Ajuste"), "2");
    // indexOf gives -1 when the text is absent, so the racial levels were already in the sheet
    // when it was saved.
    EXPECT_NE(fichaServidor.indexOf("Nv2=90|2|Gnoll|"), -1);
    // The campaign settings get the same total under the character's id.
    EXPECT_EQ(conf("AjusteNivel", "7"), "2");
}

TEST_F(RacaPersona, TheRaceInForceOrNoRaceChangesNothing)
{
    aberto();
    clicaRacas();
    ASSERT_EQ(f->CmbRac->currentText(), "Humano");
    // An empty age would be filled if the race were applied again, so it shows that nothing ran.
    f->EdtIdade->clear();
    // Remembered before the click, as the test asks only that the button does not change it.
    const bool salvar = f->BtnSalvar->isEnabled();
    f->TResize->stop();
    f->BtnSetRac->click();
    EXPECT_EQ(f->EdtIdade->text(), "");
    EXPECT_TRUE(passos.isEmpty());
    // With the race in force the handler leaves before the re-layout too, unlike the case without
    // a choice below.
    EXPECT_FALSE(f->TResize->isActive());
    // The heading and the five original rows; a rebuild would have left three.
    EXPECT_EQ(f->GridIDM->rowCount(), 6);
    EXPECT_EQ(f->BtnSalvar->isEnabled(), salvar);

    // Nothing chosen: only the re-layout.
    f->CmbRac->setCurrentIndex(-1);
    f->BtnSetRac->click();
    EXPECT_TRUE(passos.isEmpty());
    EXPECT_TRUE(f->TResize->isActive());
    EXPECT_FALSE(f->RacaAplicada);
}

TEST_F(RacaPersona, TheLanguageButtonWritesOnlyIntoAChosenSlotRow)
{
    aberto();
    // A freshly filled grid: the button is off and writes nowhere, not into the heading.
    EXPECT_FALSE(f->BtnAddIDM->isEnabled());
    f->CmbIDM->setCurrentIndex(f->CmbIDM->findText("Orc"));
    // The handler is called directly because click() on a disabled button does nothing.
    f->BtnAddIDMClick();
    EXPECT_EQ(linha(0), QStringList({"ID", "Idioma", "Origem"}));
    EXPECT_FALSE(f->BtnSalvar->isEnabled());

    // Heading, basic and automatic rows keep the button off; the bonus and feat slots turn it on.
    const struct {
        int linha;
        bool ligado;
    } casos[] = {{0, false}, {1, false}, {2, false}, {3, true}, {5, true}};
    for (const auto &c : casos) {
        f->GridIDM->setCurrentCell(c.linha, 1);
        EXPECT_EQ(f->BtnAddIDM->isEnabled(), c.ligado) << c.linha;
    }
    // A language the row already holds shows in the combo; an open slot shows none.
    f->GridIDM->setCurrentCell(2, 1);
    // Élfico is not among the offered languages, so the combo has nothing to show for it.
    EXPECT_EQ(f->CmbIDM->currentText(), "");
    f->GridIDM->setCurrentCell(4, 1);
    EXPECT_EQ(f->CmbIDM->currentIndex(), -1);

    // The second bonus row gets Orc; a name without a row gets id 0.
    f->CmbIDM->setCurrentIndex(f->CmbIDM->findText("Orc"));
    f->BtnAddIDM->click();
    // The id comes from the lookup, and the origin column stays as it was.
    EXPECT_EQ(linha(4), QStringList({"20", "Orc", "Bônus de Int"}));
    EXPECT_TRUE(travada());
    f->GridIDM->setCurrentCell(5, 1);
    f->CmbIDM->setCurrentIndex(f->CmbIDM->findText("Zzzar"));
    f->BtnAddIDM->click();
    EXPECT_EQ(linha(5), QStringList({"0", "Zzzar", "Tal. Idm. Add."}));
    // Any column selects the row, and the language just written shows in the combo again.
    f->GridIDM->setCurrentCell(4, 0);
    EXPECT_EQ(f->CmbIDM->currentText(), "Orc");
    // An automatic row is never written, even when the button is pressed by code.
    f->GridIDM->setCurrentCell(2, 1);
    f->BtnAddIDMClick();
    EXPECT_EQ(linha(2), QStringList({"12", "Élfico", "Automático"}));

    f->BtnSalvarClick();
    // The slots are numbered from 01 starting at grid row 3. The first, still open, is saved with
    // an empty id and its prompt text.
    EXPECT_EQ(ficha("Idioma", "IDM_01"), "|* Escolher *|Bônus de Int");
    EXPECT_EQ(ficha("Idioma", "IDM_02"), "20|Orc|Bônus de Int");
    EXPECT_EQ(ficha("Idioma", "IDM_03"), "0|Zzzar|Tal. Idm. Add.");
}

TEST_F(RacaPersona, TheTotalAdjustmentIsTheSameInEveryOrderOfApplying)
{
    aberto();
    clicaRacas();
    // Race 1 (Gnoll) is replaced by the form's 4; templates 2 and 1.
    QStringList passosOrdem{"forma", "modelo1", "modelo2", "raca"};
    // next_permutation visits every order only when it starts from the sorted one; the four steps
    // give 24 rounds.
    std::sort(passosOrdem.begin(), passosOrdem.end());
    do {
        TEstadoPersonagem &e = EstadoPersonagem();
        // Back to the human each round, since applying the race already in force would do nothing.
        e.idRaca = "1";
        e.nomeRaca = "Humano";
        e.tipoCriatura = "Humanoide";
        e.idForma.clear();
        PersonagemRegras().registroRaca = regras.racas["Humano"];
        // The adjustment fields carry over between rounds on the same page and would otherwise
        // count from the start.
        for (QLineEdit *x : {f->EdtModAjst, f->EdtModAjst2, f->EdtFrmAjst})
            x->clear();
        for (const QString &passo : passosOrdem) {
            if (passo == "raca") {
                f->CmbRac->setCurrentIndex(f->CmbRac->findText("Gnoll"));
                f->BtnSetRacClick();
            } else if (passo == "modelo1") {
                // Typing into the field is enough to make a template count; the form below also
                // needs its id in the state.
                f->EdtModAjst->setText("2");
            } else if (passo == "modelo2") {
                f->EdtModAjst2->setText("1");
            } else {
                e.idForma = "40";
                f->EdtFrmAjst->setText("4");
            }
        }
        // Form 4 plus templates 2 and 1; the race's 1 is left out wherever it comes in the order.
        EXPECT_EQ(f->AjusteTotal(), 7) << passosOrdem.join(',').toStdString();
        // Applying the race writes the box, and only as the last step does it find the other three
        // adjustments in place.
        if (passosOrdem.last() == "raca")
            EXPECT_EQ(niveis.ajuste, "7") << passosOrdem.join(',').toStdString();
    } while (std::next_permutation(passosOrdem.begin(), passosOrdem.end()));

    // A page filled again for a character without templates or form drops the old fields.
    EstadoPersonagem().idForma.clear();
    EstadoPersonagem().recarregarIdentidade = true;
    f->TShowTimer();
    EXPECT_EQ(f->EdtModAjst2->text(), "");
    EXPECT_EQ(f->EdtFrmAjst->text(), "");
    // The Gnoll applied in the last round is still in force, so its 1 is all that remains.
    EXPECT_EQ(f->AjusteTotal(), 1);
}

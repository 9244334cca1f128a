// The template and permanent-form rows of the identity page offscreen, with rules in memory
// and recording links: the lists built once per load, choosing, applying and removing, what
// the advancement page shows and the sheet's [Niveis] afterwards, and one total level
// adjustment whatever the order of race, templates and form.
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmPersona.h"
#include "GuiaPersonagem.h"
#include "IFormNiveis.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Temas.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Answers the page's rule queries from maps and records what was asked. The list queries return
// the same rows whatever the condition says, so a test can count the queries and read their text,
// but whatever is missing from a combo was left out by the page itself.
struct RegrasModelosMemoria : IRegrasModelos {
    QMap<QString, QString> modelos, formas; // records by name
    Tabela linhas;                          // ID, MODELO of the template list
    QStringList nomesFormas;
    QStringList condicoes;
    QList<TCondicaoFormas> pedidosFormas;
    // Only this exact accented spelling gets an id. SetUp gives the character the same spelling,
    // and the 1 returned here is the one inside '%,1,%' in the expected list condition.
    int IdTipo(const QString &nome) override { return nome == QStringLiteral("Humanóide") ? 1 : 0; }
    Tabela Modelos(const QString &condicao) override
    {
        condicoes << condicao;
        return linhas;
    }
    // A name without a record gives an empty string, as QMap::value does for a missing key.
    QString RegistroModelo(const QString &nome) override { return modelos.value(nome); }
    QStringList Formas(const TCondicaoFormas &c) override
    {
        // The whole request is kept, text and values, because the forms test checks both.
        pedidosFormas << c;
        return nomesFormas;
    }
    QString RegistroForma(const QString &nome) override { return formas.value(nome); }
};

// Keeps the four boxes the page reads and writes on the advancement page; the other calls do
// nothing. Tests set xp before applying something and read back ajuste, nv and nep.
struct NiveisModelos : IFormNiveis {
    // xp starts at "0", so a test that leaves it alone runs with no experience; the other three
    // stay empty until the page writes them, which is how a test sees that nothing was applied.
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

// Builds one template record. The name and the extra tags are decoded as UTF-8 because they carry
// accents; the id and the adjustment are plain digits. The four-argument arg() replaces all
// markers in one pass, so a percent sign inside a value would not be expanded again.
QString RegistroModeloTeste(const char *id, const char *nome, const char *ajuste, const char *extra = "")
{
    return QStringLiteral("<ROW1><ID>%1</ID><MODELO>%2</MODELO><AJUSTENIVEL>%3</AJUSTENIVEL>%4</ROW1>")
        .arg(QLatin1String(id), QString::fromUtf8(nome), QLatin1String(ajuste), QString::fromUtf8(extra));
}

class ModelosPagina : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    RegrasModelosMemoria regras;
    NiveisModelos niveis;
    QStringList alertas;
    TFrmPersona *f = nullptr;

    // The state lives in globals shared by all tests in the process, so each one is reset before
    // it is filled. The page is not created here: a test may still change rules, state or sheet
    // before calling aberto().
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
        Campanha().vModelos = 2;
        // The space after the comma is deliberate input: the expected conditions contain (1,2)
        // without it.
        Campanha().vFontes = "1, 2";
        // Demilich comes first and is never offered in the first slot. The index matters too: the
        // list test removes position 2, Licantropo.
        regras.linhas = {{"44", "Demilich"}, {"5", "Meio-Dragão"}, {"6", "Licantropo"}, {"9", "Múmia Senhor"}};
        regras.modelos["Meio-Dragão"] =
            RegistroModeloTeste("5", "Meio-Dragão", "2", "<TIPO>Dragão</TIPO><DV>d12</DV><TAMANHO>Grande</TAMANHO>");
        // The type here is the literal word Variável in angle brackets, not a creature type.
        // Applying this template leaves the current type alone and changes only the subtype.
        regras.modelos["Licantropo"] =
            RegistroModeloTeste("6", "Licantropo", "1", "<TIPO><Variável></TIPO><SUBTIPO>Metamorfo</SUBTIPO>");
        // The one template with QTD_DV and TENDENCIAF, used for the hit dice warning and the
        // locked alignment.
        regras.modelos["Múmia Senhor"] =
            RegistroModeloTeste("9", "Múmia Senhor", "2",
                                "<QTD_DV>4</QTD_DV><TENDENCIA1>Leal</TENDENCIA1><TENDENCIA2>Mau</TENDENCIA2>"
                                "<TENDENCIAF>Sempre</TENDENCIAF><TIPO>Morto-Vivo</TIPO>");
        // Ogro adjusts by 2 and Troll by 5, so with 6,000 points one stays below the experience
        // level of 4 and the other exceeds it.
        regras.formas["Ogro"] = "<ROW1><ID>6</ID><MONSTRO>Ogro</MONSTRO><TIPO>Gigante</TIPO><AJUSTENIVEL>2</AJUSTENIVEL>"
                                "<TAMANHO>Grande</TAMANHO><DESL_TERRA>9</DESL_TERRA></ROW1>";
        regras.formas["Troll"] = "<ROW1><ID>7</ID><MONSTRO>Troll</MONSTRO><TIPO>Gigante</TIPO>"
                                 "<AJUSTENIVEL>5</AJUSTENIVEL><TAMANHO>Grande</TAMANHO></ROW1>";
        regras.nomesFormas = {"Lobo", "Ogro", "Troll"};
        TEstadoPersonagem &e = EstadoPersonagem();
        e = TEstadoPersonagem{};
        e.idRaca = "2";
        e.nomeRaca = "Gnoll";
        e.tipoCriatura = "Humanóide";
        e.subtiposCriatura = "Gnoll";
        e.PerNome = "Aria";
        // Row 0 is the heading, so level n sits at index n. Three levels make the level combos
        // offer 1 to 3, and the hit points 10, 7 and 6 let a test see which ones a template
        // changes.
        e.niveis = {{"", "DV", "NV", "Classe", "PV"},
                    {"6", "1", "1", "Guerreiro", "10"},
                    {"6", "2", "2", "Guerreiro", "7"},
                    {"6", "3", "3", "Guerreiro", "6"}};
        e.recarregarIdentidade = true;
        PersonagemRegras() = TPersonagemRegras{};
        PersonagemRegras().nivel = 3;
        // The race's adjustment of 1 comes from this record and is part of the totals until a form
        // replaces it.
        PersonagemRegras().registroRaca = "<ROW1><ID>2</ID><RACA>Gnoll</RACA><AJUSTENIVEL>1</AJUSTENIVEL></ROW1>";
        // MOD_NV=2 and FRM_NV=3 are the saved levels the two level combos must show once listed.
        // They differ so that a mix-up would be noticed.
        Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", 7,
                                                "[Persona]\nIdade=22\nTendencia1=1\nTendencia2=1\nTamanho=4\n"
                                                "[Raça]\nID_RAC=2\n[Modelo]\nMOD_NV=2\n[Forma]\nFRM_NV=3\n");

        TLigacoesPersona &l = TFrmPersona::Ligacoes();
        l = TLigacoesPersona{};
        // Errors and warnings go into one list, so a single check for an empty list covers both.
        l.Erro = [this](const QString &t) { alertas << t; };
        l.Alerta = [this](const QString &t) { alertas << t; };
        l.LookupID = [](const QString &, const QString &, const QString &) { return 0; };
        // The links hand out pointers to members of this fixture, so they must not outlive the
        // test; TearDown puts the default links back.
        l.RegrasModelos = [this]() -> IRegrasModelos * { return &regras; };
        l.Niveis = [this]() -> IFormNiveis * { return &niveis; };
        // Reads the same box the page fills through Niveis, so the value saved as NEP is the one
        // just shown.
        l.NEP = [this] { return niveis.nep; };
        l.GravaFicha = [] { return true; };
        l.LerINI = [] {};
    }
    void TearDown() override
    {
        // The page goes first, while the links, stores and state it was using still exist.
        // Deleting a null pointer is harmless when a test never opened it.
        delete f;
        TFrmPersona::Ligacoes() = TFrmPersona::LigacoesPadrao();
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
        Campanha() = TCampanha{};
        Sessao() = TSessao{};
    }

    // Opens the page, or loads it again when it already exists. Because it raises
    // recarregarIdentidade on every call, a second call acts as a new load of the character on the
    // same widgets.
    TFrmPersona *aberto()
    {
        if (!f)
            f = new TFrmPersona;
        FrmPersona = f;
        f->resize(1000, 700);
        f->show();
        EstadoPersonagem().recarregarIdentidade = true;
        // The timer handlers are called directly, so the page is filled and laid out on return
        // without waiting for the event loop.
        f->TShowTimer();
        f->TResizeTimer();
        return f;
    }
    // The combo's texts in order, blank entries included, for comparing a whole list at once.
    static QStringList itens(const QComboBox *c)
    {
        QStringList r;
        for (int i = 0; i < c->count(); ++i)
            r << c->itemText(i);
        return r;
    }
    // Chooses by text as a user would. A missing text gives index -1 and fails with the name; the
    // ASSERT leaves only this helper, so the calling test goes on.
    void escolhe(QComboBox *c, const QString &texto)
    {
        c->setCurrentIndex(c->findText(texto));
        ASSERT_GE(c->currentIndex(), 0) << texto.toStdString();
    }
    // Reads one key of the sheet in memory: "L" reads, while the tests use "G" to write. Section
    // and key are decoded as UTF-8 because of names such as Nível.
    QString ficha(const char *secao, const char *chave)
    {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, "L", QString::fromUtf8(secao), QString::fromUtf8(chave));
    }
    // Adjustment, class level and effective level, in the same order as gravado(), so the boxes
    // and the sheet can be compared directly.
    QStringList mostrado() const { return {niveis.ajuste, niveis.nv, niveis.nep}; }
    QStringList gravado() { return {ficha("Niveis", "Ajuste"), ficha("Niveis", "Nível"), ficha("Niveis", "NEP")}; }
    // The state after an unsaved change: the way to the advancement page is closed and saving is
    // possible.
    bool travada() const
    {
        return !f->LayGuia->BtnTop[Guia::TNIV]->isEnabled() && f->BtnSalvar->isEnabled();
    }
};

TEST_F(ModelosPagina, ListaConstruidaUmaVezPorCarga)
{
    aberto();
    // Before the first click the combo holds only a prompt, and no query has been made.
    EXPECT_EQ(itens(f->CmbMod), QStringList{"Click Novamente para listar"});
    // A real click also opens the popup, which has to be closed again before the test goes on.
    QTest::mouseClick(f->CmbMod, Qt::LeftButton);
    f->CmbMod->hidePopup();
    // 44 only ever as the second template of a lich.
    EXPECT_EQ(itens(f->CmbMod), (QStringList{"", "Meio-Dragão", "Licantropo", "Múmia Senhor"}));
    // ASSERT, because the next line reads the first element.
    ASSERT_EQ(regras.condicoes.size(), 1);
    EXPECT_EQ(regras.condicoes[0], "TIPO_APLICA Like '%,1,%' and ID_FON in (1,2) order by MODELO");
    // One entry for each of the three level rows; the 2 selected is MOD_NV from the sheet.
    EXPECT_EQ(itens(f->CmbModNv), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(f->CmbModNv->currentText(), "2");
    escolhe(f->CmbMod, "Licantropo");
    // Later clicks keep the list and the choice, even when the character changes.
    f->CmbModClick(1);
    QTest::mouseClick(f->CmbModNv, Qt::LeftButton);
    f->CmbModNv->hidePopup();
    EXPECT_EQ(regras.condicoes.size(), 1);
    EXPECT_EQ(f->CmbMod->currentText(), "Licantropo");
    // The second slot has its own list.
    f->CmbModClick(2);
    EXPECT_EQ(regras.condicoes.size(), 2);

    // A load (save, cancel, another character) lists anew, the choice kept when offered.
    regras.linhas.removeAt(2);
    aberto();
    f->CmbModClick(1);
    // Two queries before the load and one after it.
    EXPECT_EQ(regras.condicoes.size(), 3);
    EXPECT_EQ(itens(f->CmbMod), (QStringList{"", "Meio-Dragão", "Múmia Senhor"}));
}

TEST_F(ModelosPagina, SemModelosNaCampanhaNadaSeLista)
{
    // With -1 the click must not reach the rules at all, so the prompt stays.
    Campanha().vModelos = -1;
    aberto();
    f->CmbModClick(1);
    EXPECT_EQ(itens(f->CmbMod), QStringList{"Click Novamente para listar"});
    EXPECT_TRUE(regras.condicoes.isEmpty());
    // Nothing to apply either.
    f->CmbMod->setCurrentIndex(0);
    f->BtnSetMod->click();
    EXPECT_TRUE(EstadoPersonagem().idModelo.isEmpty());
    EXPECT_TRUE(niveis.ajuste.isEmpty());
}

TEST_F(ModelosPagina, AplicarModeloMostraENiveisGravados)
{
    // 1,000 points have to be in the box before applying, since the levels are worked out from it.
    niveis.xp = "1000";
    aberto();
    f->CmbModClick(1);
    escolhe(f->CmbMod, "Meio-Dragão");
    // Choosing already copies the record's adjustment into the field; the user may then type
    // another.
    EXPECT_EQ(f->EdtModAjst->text(), "2");
    // No template in force: only the template and the race count, here 1 + 1.
    f->EdtModAjst->setText("1");
    f->BtnSetMod->click();
    EXPECT_TRUE(alertas.isEmpty());
    EXPECT_EQ(EstadoPersonagem().idModelo, "5");
    EXPECT_EQ(EstadoPersonagem().tipoCriatura, "Dragão");
    EXPECT_EQ(f->CmbTAM->currentText(), "Grande");
    // The first level gets the full d12, 12 instead of 10, and the second level's 7 is emptied.
    EXPECT_EQ(EstadoPersonagem().niveis[1][ColNivel::PV], "12");
    EXPECT_EQ(EstadoPersonagem().niveis[2][ColNivel::PV], "");
    // 1,000 points (level 2) with an adjustment of 2: class level 1, effective level 3.
    EXPECT_EQ(mostrado(), (QStringList{"2", "1", "3"}));
    EXPECT_EQ(gravado(), (QStringList{"2", "1", "3"}));
    // Maximo comes out equal to the class level of 1, although the table has three level rows.
    EXPECT_EQ(ficha("Niveis", "Maximo"), "1");
    EXPECT_TRUE(travada());

    // The template in force chosen again keeps what the user typed; another one brings its own.
    f->EdtModAjst->setText("4");
    // Called directly because selecting the index a combo already has emits no change signal.
    f->CmbModChange(1);
    EXPECT_EQ(f->EdtModAjst->text(), "4");
    escolhe(f->CmbMod, "Licantropo");
    EXPECT_EQ(f->EdtModAjst->text(), "1");
}

TEST_F(ModelosPagina, SemExperienciaENemAjusteNivelUm)
{
    // A race record without AJUSTENIVEL counts as 0; with the template set to 0 below, the total
    // is 0.
    PersonagemRegras().registroRaca = "<ROW1><ID>1</ID><RACA>Humano</RACA></ROW1>";
    // Edits the stored record in place, before the page asks for it.
    regras.modelos["Meio-Dragão"].replace("<AJUSTENIVEL>2<", "<AJUSTENIVEL>0<");
    aberto();
    f->CmbModClick(1);
    escolhe(f->CmbMod, "Meio-Dragão");
    f->BtnSetMod->click();
    // No experience is level 1, and 1 plus an adjustment of 0 gives an effective level of 1.
    EXPECT_EQ(mostrado(), (QStringList{"0", "1", "1"}));
}

TEST_F(ModelosPagina, LimiteDeDadosAvisaETendenciaFixaTrava)
{
    aberto();
    f->CmbModClick(1);
    escolhe(f->CmbMod, "Múmia Senhor");
    f->BtnSetMod->click();
    // The limit only warns: exactly one message, and the template is applied all the same.
    EXPECT_EQ(alertas, QStringList{"Este modelo limita os dados de vida e não é aconselhavel uza-lo em PDJ!"});
    EXPECT_EQ(EstadoPersonagem().idModelo, "9");
    EXPECT_EQ(f->CmbTen1->currentText(), "Leal");
    EXPECT_EQ(f->CmbTen2->currentText(), "Mau");
    // The record's alignment is chosen and both combos are locked, replacing what the sheet had.
    EXPECT_FALSE(f->CmbTen1->isEnabled());
    EXPECT_FALSE(f->CmbTen2->isEnabled());
    f->CmbModClick(2);
    escolhe(f->CmbMod2, "Licantropo");
    f->BtnSetMod2->click();
    EXPECT_EQ(EstadoPersonagem().idModelo2, "6");
    // The second template's type is the Variável marker, so Morto-Vivo from the first one stays,
    // while the subtype is replaced.
    EXPECT_EQ(EstadoPersonagem().tipoCriatura, "Morto-Vivo");
    EXPECT_EQ(EstadoPersonagem().subtiposCriatura, "Metamorfo");
    // The template applied last does not force an alignment, so the choice opens again.
    EXPECT_TRUE(f->CmbTen1->isEnabled());
}

TEST_F(ModelosPagina, RemoverOPrimeiroLimpaOsDoisEEscondeASegundaLinha)
{
    // State and sheet are both prepared before the page opens, as if the two templates had been
    // saved earlier.
    EstadoPersonagem().idModelo = "5";
    EstadoPersonagem().registroModelo = regras.modelos["Meio-Dragão"];
    EstadoPersonagem().idModelo2 = "6";
    EstadoPersonagem().registroModelo2 = regras.modelos["Licantropo"];
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Modelo", "ID_MOD", "5");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Modelo", "ID_MOD2", "6");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Modelo", "Ajuste", "2");
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Modelo", "Ajuste2", "1");
    aberto();
    // Race 1, first template 2 and second template 1.
    EXPECT_EQ(f->AjusteTotal(), 4);
    // isHidden() asks about the row itself, whatever its parents show.
    EXPECT_FALSE(f->LayMod2->isHidden());
    EXPECT_EQ(f->CmbMod2->currentText(), "Licantropo");
    f->BtnDelMod2->click();
    EXPECT_TRUE(EstadoPersonagem().idModelo2.isEmpty());
    // Removing the second template must leave the first one's id in the sheet.
    EXPECT_EQ(ficha("Modelo", "ID_MOD"), "5");
    EXPECT_EQ(ficha("Modelo", "ID_MOD2"), "");
    EXPECT_EQ(f->CmbMod2->currentIndex(), -1);
    // What the save writes no longer counts a removed template.
    EXPECT_EQ(f->AjusteTotal(), 3);
    f->BtnDelMod->click();
    // Only the race's 1 is left.
    EXPECT_EQ(f->AjusteTotal(), 1);
    EXPECT_TRUE(EstadoPersonagem().idModelo.isEmpty() && EstadoPersonagem().registroModelo.isEmpty());
    EXPECT_EQ(ficha("Modelo", "ID_MOD"), "");
    EXPECT_TRUE(f->LayMod2->isHidden());
    EXPECT_EQ(f->CmbMod->currentIndex(), -1);
    EXPECT_TRUE(travada());
}

TEST_F(ModelosPagina, FormasPorMetodo)
{
    aberto();
    // Without a method there is no way to build the condition, so the page warns and asks the
    // rules nothing.
    f->CmbFormaClick();
    EXPECT_EQ(alertas, QStringList{"Defina o metodo!\rDesejo ou Metamorfose"});
    EXPECT_TRUE(regras.pedidosFormas.isEmpty());
    // Checking a method lists the forms at once, without a click on the combo.
    f->RbFrm02->setChecked(true);
    ASSERT_EQ(regras.pedidosFormas.size(), 1);
    // Only the beginning is compared; the list of types that follows is left open.
    EXPECT_TRUE(regras.pedidosFormas[0].texto.startsWith("ID_FON in (1,2) and QTD_DV <= 3 and TIPO in ("));
    EXPECT_TRUE(regras.pedidosFormas[0].valores.isEmpty()); // already one of the eleven
    EXPECT_EQ(itens(f->CmbForma), (QStringList{"", "Lobo", "Ogro", "Troll"}));
    EXPECT_EQ(itens(f->CmbFrmNv), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(f->CmbFrmNv->currentText(), "3");
    escolhe(f->CmbForma, "Ogro");
    // As with templates, the field takes the adjustment from the chosen record.
    EXPECT_EQ(f->EdtFrmAjst->text(), "2");
    // The same kind: not listed again.
    f->RbFrm03->setChecked(true);
    QTest::mouseClick(f->CmbForma, Qt::LeftButton);
    f->CmbForma->hidePopup();
    EXPECT_EQ(regras.pedidosFormas.size(), 1);
    // The wish: every creature of the sources.
    f->RbFrm01->setChecked(true);
    ASSERT_EQ(regras.pedidosFormas.size(), 2);
    EXPECT_EQ(regras.pedidosFormas[1].texto, "ID_FON in (1,2)");
    // The new list still offers Ogro, so the choice survives it.
    EXPECT_EQ(f->CmbForma->currentText(), "Ogro");

    // A template taken below the form's level is warned of; the list is still there.
    alertas.clear();
    f->CmbModClick(1);
    escolhe(f->CmbMod, "Licantropo");
    // Level 1 is below the form's level of 3.
    escolhe(f->CmbModNv, "1");
    f->CmbFormaClick();
    EXPECT_EQ(alertas, QStringList{"O Modelo só será aplicado, se seu nível for maior ou igual ao da nova Forma"});
}

TEST_F(ModelosPagina, AplicarFormaTrocaOAjusteDaRaca)
{
    // 6,000 points are level 4: minus Ogro's 2 that leaves class level 2, and 2 + 2 is 4 again.
    niveis.xp = "6000";
    aberto();
    f->RbFrm02->setChecked(true);
    escolhe(f->CmbForma, "Ogro");
    f->BtnSetFrm->click();
    EXPECT_EQ(EstadoPersonagem().idForma, "6");
    EXPECT_EQ(EstadoPersonagem().tipoCriatura, "Gigante");
    EXPECT_EQ(f->CmbTAM->currentText(), "Grande");
    // Level 4 by experience; the form's 2 replaces the race's 1.
    EXPECT_EQ(mostrado(), (QStringList{"2", "2", "4"}));
    EXPECT_EQ(gravado(), (QStringList{"2", "2", "4"}));
    EXPECT_TRUE(travada());
    escolhe(f->CmbForma, "Troll");
    EXPECT_EQ(f->EdtFrmAjst->text(), "5");
    f->BtnSetFrm->click();
    // 4 minus 5 falls below one, so the class level stays at 1 and the effective level rises to 1
    // + 5 = 6.
    EXPECT_EQ(mostrado(), (QStringList{"5", "1", "6"}));

    // Removing: only the form id, here and in the sheet.
    Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Forma", "ID_FRM", "7");
    f->BtnDelFrm->click();
    EXPECT_TRUE(EstadoPersonagem().idForma.isEmpty());
    EXPECT_EQ(f->CmbForma->currentIndex(), -1);
    EXPECT_EQ(ficha("Forma", "ID_FRM"), "");
    // Level, adjustment and creature type stay as the form left them; removing it does not undo
    // them.
    EXPECT_EQ(ficha("Forma", "FRM_NV"), "3");
    EXPECT_EQ(ficha("Niveis", "Ajuste"), "5");
    EXPECT_EQ(EstadoPersonagem().tipoCriatura, "Gigante");
}

// Race 1, template 1 at 2, template 2 at 1, form at 3: form + both templates in every order.
TEST_F(ModelosPagina, UmSoAjusteTotalEmQualquerOrdem)
{
    using Passo = std::function<void()>;
    // Each step is a whole user action, listing included, because the reload at the start of a
    // round discards the lists.
    const Passo modelo1 = [this] {
        f->CmbModClick(1);
        escolhe(f->CmbMod, "Meio-Dragão");
        f->BtnSetMod->click();
    };
    const Passo modelo2 = [this] {
        f->CmbModClick(2);
        escolhe(f->CmbMod2, "Licantropo");
        f->BtnSetMod2->click();
    };
    const Passo forma = [this] {
        // Checking a button that is already on emits nothing, so the explicit click below makes
        // sure the list is there in later rounds.
        f->RbFrm02->setChecked(true);
        f->CmbFormaClick();
        escolhe(f->CmbForma, "Ogro");
        // Overrides Ogro's own 2, which makes the expected total 3 + 2 + 1 = 6.
        f->EdtFrmAjst->setText("3");
        f->BtnSetFrm->click();
    };
    const QList<QPair<QString, QList<Passo>>> ordens{
        {"modelo 2, modelo 1, forma", {modelo2, modelo1, forma}},
        {"forma, modelo 1, modelo 2", {forma, modelo1, modelo2}},
        {"modelo 1, forma, modelo 2", {modelo1, forma, modelo2}},
        {"forma, modelo 2, modelo 1", {forma, modelo2, modelo1}},
    };
    for (const auto &[nome, passos] : ordens) {
        // Names the order in any failure inside this round.
        SCOPED_TRACE(nome.toStdString());
        niveis.xp = "28000"; // level 8
        // All rounds share one page and one state, so templates, form and alternate body are
        // cleared before the reload.
        EstadoPersonagem().idModelo.clear();
        EstadoPersonagem().registroModelo.clear();
        EstadoPersonagem().idModelo2.clear();
        EstadoPersonagem().registroModelo2.clear();
        EstadoPersonagem().idForma.clear();
        PersonagemRegras().registroCorpoAlt.clear();
        aberto();
        for (const Passo &p : passos)
            p();
        EXPECT_EQ(f->AjusteTotal(), 6);
        // Level 8 minus 6 leaves class level 2, and 2 + 6 gives 8.
        EXPECT_EQ(mostrado(), (QStringList{"6", "2", "8"}));
        EXPECT_EQ(gravado(), mostrado());
    }
}

}

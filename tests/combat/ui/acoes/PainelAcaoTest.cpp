// The action panel on the actions form offscreen, with faked sources: a pick fills the
// panel, a second pick while busy is ignored, the favourites question and its answers,
// trait texts shown as plain text, the dice button, manoeuvres, the description button,
// and pictures of the panel in both themes.
#include "../../effects/RepositorioMemoria.h"

#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "Dice.h"
#include "FrmAcoes.h"
#include "IniStore.h"
#include "PainelAcao.h"
#include "Trace.h"
#include "Respostas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Espera.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Stands in for the sources the panel reads its details from. Tests fill the members and the
// overrides answer from them or with fixed values such as caster level 7 and spell difficulty 16,
// so expected texts can be worked out by hand. The panel shares ownership through SetFontes, and
// rows added after that call are still seen because Beneficios returns the member itself.
struct TFontes : Detalhe::IFontesDetalhe {
    QVector<QStringList> beneficios;
    QMap<QString, QString> local; // a word of the statement -> record text
    QMap<QString, QString> talentos, itens;
    QString caracteristica;
    QList<Detalhe::TClasse> classes;
    QList<qint64> marciais, disciplinas;
    // Counts calls to Local, Caracteristica and Ativo. The fixed answers and the talent and item
    // lookups do not count, so an unchanged number shows that no record was read, not that the
    // source was left untouched.
    int leituras = 0;

    QString Local(const Acoes::TConsultaLista &c) override
    {
        ++leituras;
        // QMap iterates in key order, so a statement that contains several keys gets the record of
        // the smallest one, whatever order they were inserted in. Choose a new key specific enough
        // not to be caught by an earlier one; a statement that matches none gets an empty text.
        for (auto i = local.begin(); i != local.end(); ++i)
            if (c.sql.contains(i.key()))
                return i.value();
        return {};
    }
    QString Caracteristica(qint64) override
    {
        ++leituras;
        // The text goes into the record unescaped, so a test can put markup in a description just
        // as a user could have typed it.
        return "<Reg_1><ID_FON></ID_FON><PAGINA></PAGINA><DESCRICAO>" + caracteristica + "</DESCRICAO></Reg_1>";
    }
    std::optional<TLinhaAtivo> Ativo(const QString &, int, qint64) override
    {
        ++leituras;
        return std::nullopt;
    }
    QString Valor(const QString &f, int, int) override { return f; }
    QString MudaTag(const QString &t) override { return t; }
    QString ExpandeTempo(const QString &t) override { return t; }
    QString Escola(const QString &) override { return QString::fromUtf8("Evocação"); }
    QString NomeClasse(const QString &) override { return "Espadachim"; }
    QString Livro(const QString &id) override { return "Livro do Jogador " + id; }
    // Keys join the id and the column with a dot, as in "36.DESCRICAO". A missing entry gives "#"
    // rather than an empty text, and Item does the same.
    QString Talento(const QString &id, const QString &c) override { return talentos.value(id + "." + c, "#"); }
    QString Item(const QString &id, const QString &c) override { return itens.value(id + "." + c, "#"); }
    QString UsosHoje(const QString &) override { return "2"; }
    int NivelConjurador() override { return 7; }
    int CDMagia() override { return 16; }
    QList<Detalhe::TClasse> Classes() override { return classes; }
    QList<qint64> ClassesMarciais() override { return marciais; }
    QList<qint64> Disciplinas() override { return disciplinas; }
    const QVector<QStringList> &Beneficios() override { return beneficios; }
};

// Records what the description button asks for instead of opening anything: Ler becomes
// "id|name|type" and Navegar the word "navegar". Requests to choose are dropped without a trace,
// so no test can see them through pedidos.
class RecordaAbridor : public Descricoes::IAbridorDescricao {
public:
    QStringList pedidos;
    void Ler(QObject *, const QString &id, const QString &nome, int tipo, bool) override
    {
        pedidos << QStringLiteral("%1|%2|%3").arg(id, nome).arg(tipo);
    }
    void Navegar(QObject *) override { pedidos << "navegar"; }
    void Escolher(QObject *, const Descricoes::TPedidoEscolha &) override {}
};

class PainelAcaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session and the selected action are global and outlive each test, so both are reset
        // before the form is built.
        Sessao() = TSessao();
        Sessao().vID_PER = "7";
        Sessao().vID_CMP = "3";
        Sessao().vTimer = 1;
        Sessao().CallingFormName = "FrmFichas";
        ServicoAcoes().selecionada = TAcaoSelecionada();
        ServicoAcoes().selecionada.chaveDono = "PDJ_7";
        form = std::make_unique<TFrmAcoes>();
        form->resize(1366, 768);
        form->lbGrid->Listagem = [this](const QString &raiz, const QString &) {
            listadas << raiz;
            return modelo;
        };
        form->vizinhos.Alerta = [this](const QString &t) { alertas << t; };
        fontes = std::make_shared<TFontes>();
        // The sources are replaced before the form is shown, so nothing that runs on showing reads
        // through the default ones.
        form->Detalhe->SetFontes(fontes);
        d = form->Detalhe;
        form->show();
        // Showing does not make the form ready at once. The wait lets the start finish, so that a
        // test's picks do not mix with it.
        ESPERA_QUE(Sessao().FormReady, 5000);
    }
    void TearDown() override
    {
        // Dice source and opener are global. The opener is a plain pointer to an object on a
        // test's stack, so it must be cleared before the next test can follow it.
        Uteis::SetDiceSource({});
        Descricoes::DefinirAbridor(nullptr);
    }

    void Entrada(const QString &nome, const QString &ben, const QString &max, const QString &org)
    {
        // Appends one benefit row with the origin last. The order of the calls matters: the ids
        // picked by the tests end in the row's position, so with two items 8000 is the first row
        // and 8001 the second.
        fontes->beneficios << QStringList{"5", nome, ben, max, "1 ação padrão", "0", "0", org};
    }
    Acoes::TItemLista Item(const QString &id, int tag = Acoes::ItemEntrada)
    {
        Acoes::TItemLista i;
        i.tag = tag;
        i.tagString = id;
        return i;
    }
    // Calls the panel's handler directly with a built item, so no test depends on what the list on
    // screen holds.
    void Escolhe(const QString &id, int tag = Acoes::ItemEntrada) { d->ListBoxClick(Item(id, tag)); }

    // A spell with scaled groups, a feat with stances, a manoeuvre list.
    void Fixture()
    {
        // The damage fields scale with the caster: one die, one per level, at most ten. At the
        // fake level 7 "$d6" becomes "7d6", still under the limit.
        fontes->local["From magias Where ID = "] =
            "<Reg_1><ID_ESC>1</ID_ESC><ELEMENTO_TIPO>Fogo</ELEMENTO_TIPO><COMP_V>1</COMP_V><COMP_G>1</COMP_G>"
            "<COMP_M>1</COMP_M><FORMULACAO>1 ação padrão</FORMULACAO><ALCANCE>Longo (120 m + 12 m/nível)</ALCANCE>"
            "<AEA_DESC>Explosão com $ m de raio</AEA_DESC><AEA_FIXO>6</AEA_FIXO>"
            "<DUR_DESC>Instantânea</DUR_DESC><DANO_DESC>$d6 de dano de fogo</DANO_DESC><DANO_NUM>1</DANO_NUM>"
            "<DANO_NIV>1</DANO_NIV><DANO_MAX>10</DANO_MAX><TESTE>Reflexos</TESTE><EFEITO>reduz à metade</EFEITO>"
            "<RM>Sim</RM><DESCRICAO>Uma bola de fogo explode no ponto escolhido, ferindo todas as criaturas "
            "na área.</DESCRICAO><ID_FON>1</ID_FON><PAGINA>231</PAGINA><AUTOMACAO>1</AUTOMACAO></Reg_1>";
        // The stances are found in steps: this record gives the ids 30 and 31, the next one their
        // names, and the last one the details. The last key does not include a name, so both
        // stances show the same details.
        fontes->local["From magias_cla"] = "<Reg_1><ID_MAG>30</ID_MAG></Reg_1><Reg_2><ID_MAG>31</ID_MAG></Reg_2>";
        fontes->local["MAGIA From magias"] =
            "<Reg_1><MAGIA>Postura do Ferro</MAGIA></Reg_1><Reg_2><MAGIA>Postura da Montanha</MAGIA></Reg_2>";
        fontes->local["ELEMENTO_TIPO From magias Where MAGIA"] =
            "<Reg_1><ID>30</ID><ID_ESC>12</ID_ESC><ELEMENTO_TIPO>Postura</ELEMENTO_TIPO><FOCO>Nenhum</FOCO>"
            "<FORMULACAO>1 ação rápida</FORMULACAO><ALCANCE>Pessoal</ALCANCE><AEA_DESC>Você</AEA_DESC>"
            "<DESCRICAO>Você firma os pés.</DESCRICAO></Reg_1>";
        fontes->classes = {{426, "Espadachim", true, 5}};
        // These numbers have to agree with the rest of the fixture: 426 is the class listed just
        // above, and 12 is the ID_ESC of the stance record.
        fontes->marciais = {426};
        fontes->disciplinas = {12};
        // Being the first row, this feat is the one picked by "1000". A test that adds rows before
        // calling Fixture would shift it.
        Entrada("Postura Marcial", "<BC>|<MTT>Postura|", "", "TAL_36");
        fontes->talentos["36.DESCRICAO"] = "Você conhece uma postura marcial.";
        fontes->talentos["36.ID_FON"] = "4";
        fontes->talentos["36.PAGINA"] = "30";
    }

    std::unique_ptr<TFrmAcoes> form;
    std::shared_ptr<TFontes> fontes;
    // Belongs to the form and is valid only while the form lives.
    TPainelAcao *d = nullptr;
    Acoes::TModeloLista modelo;
    QStringList listadas, alertas;
};

TEST_F(PainelAcaoTest, SpellPickFillsThePanel)
{
    Fixture();
    Escolhe("5001");
    EXPECT_TRUE(form->PSetAcao->isVisible());
    // Checks the scaling by level: 7 dice from level 7. The 16 in the next check comes from
    // CDMagia.
    EXPECT_TRUE(d->MemoDesc->toPlainText().contains("Dano ou Cura: 7d6 de dano de fogo"));
    EXPECT_TRUE(d->MemoDesc->toPlainText().contains("Teste de Resistência: Reflexos ( CD:16) reduz à metade"));
    EXPECT_EQ(d->LbAtivar->text(), "Ativar");
    EXPECT_EQ(d->LbInf2->text(), QString::fromUtf8("Tempo: 1 ação padrão (Gera Ataque de Oportunidade)"));
    EXPECT_EQ(d->GlyAutoImagem, 17);
    // A spell's MAX "???" offers a one-to-one list; no targets without "<ALV>".
    EXPECT_TRUE(d->LayCond->isVisible());
    EXPECT_FALSE(form->GridPlays->isVisible());
    EXPECT_FALSE(form->LayFala->isVisible());
    // The busy flag must be down after a pick, otherwise the following one would be ignored.
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(ServicoAcoes().selecionada.ORG, "MAG_1");
}

TEST_F(PainelAcaoTest, SecondPickWhileBusyIsIgnored)
{
    Fixture();
    Escolhe("5001");
    const QString antes = d->MemoDesc->toPlainText();
    const int leituras = fontes->leituras;
    // Raising the flag by hand imitates a pick still in progress. The ignored pick must read
    // nothing, keep the text and leave the selected action as it was.
    Sessao().vMontando = true;
    Escolhe("1000");
    EXPECT_EQ(fontes->leituras, leituras);
    EXPECT_EQ(d->MemoDesc->toPlainText(), antes);
    EXPECT_EQ(ServicoAcoes().selecionada.ID, "5001");
    Sessao().vMontando = false;
}

TEST_F(PainelAcaoTest, FavouritesQuestionAndItsAnswers)
{
    QStringList perguntas;
    // Replaces the dialog, so the question is only recorded and the test goes on without an
    // answer. The answer is given further down by running the registered step.
    d->Pergunta = [&](const QString &t, const QString &b1, const QString &b2, const QString &b3, int n) {
        perguntas << QStringList{t, b1, b2, b3, QString::number(n)}.join("|");
    };
    Escolhe("0", Acoes::ItemLimpar);
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_EQ(perguntas[0], QString::fromUtf8("Confirma limpar Toda a Lista de Ações Favoritos deste Aparelho? |Sim||Não|15"));
    // Asking must neither read a record nor leave the form busy, since the answer comes later or
    // not at all.
    EXPECT_EQ(fontes->leituras, 0);
    EXPECT_FALSE(Sessao().vMontando);

    TPainelAcao::RegistraRespostas();
    Uteis::CreateStores();
    IniStore &ficha = Uteis::Store(Uteis::Doc::Ficha);
    ficha.grava("FavACA", "Favoritos", "12");
    ficha.grava("FavTAL", "Favoritos", "TAL_8");
    // "Não" has no step: nothing changes.
    EXPECT_EQ(Respostas().Passo(15, 3), nullptr);
    EXPECT_EQ(Respostas().Dono(15, 1), "FrmAcoes");

    QList<bool> gravados;
    const auto gravaOriginal = TPainelAcao::GravaFavoritos();
    // GravaFavoritos gives access to a replaceable function. The fake returns false to play a
    // failed save. It captures a local list, so the original is put back right after the step and
    // before any check that could end the test early.
    TPainelAcao::GravaFavoritos() = [&](bool f) {
        gravados << f;
        return false;
    };
    Sessao().vPDJ = true;
    listadas.clear();
    (*Respostas().Passo(15, 1))(TContextoResposta{15, 1, 16});
    TPainelAcao::GravaFavoritos() = gravaOriginal;
    // Both lists are emptied and the list is shown again even though the save failed; the failure
    // only adds an alert.
    EXPECT_EQ(ficha.doc.value("FavACA", "Favoritos"), "");
    EXPECT_EQ(ficha.doc.value("FavTAL", "Favoritos"), "");
    EXPECT_EQ(gravados, QList<bool>({true}));
    EXPECT_EQ(listadas, QStringList({"99"}));
    // A failed save is said.
    ASSERT_EQ(alertas.size(), 1);
    EXPECT_TRUE(alertas[0].contains("favoritos"));
}

TEST_F(PainelAcaoTest, TraitTextOfOtherUsersIsPlainText)
{
    Entrada(QString::fromUtf8("Sortudo"), "<SOR>1|", "", "CAR_4");
    fontes->caracteristica = "Tem <b>sorte</b> <script>x</script>.";
    Escolhe("12000");
    // Had the text been read as markup, the tags would be missing here. The label is checked by
    // its format because a QLabel left on its default setting switches to rich text when the text
    // looks like markup.
    EXPECT_EQ(d->MemoDesc->toPlainText(), "Tem <b>sorte</b> <script>x</script>.");
    EXPECT_EQ(d->LbAcao->textFormat(), Qt::PlainText);
}

TEST_F(PainelAcaoTest, DiceButtonRollsIntoTheValueOrTheBenefitText)
{
    // A d6 always gives 4 and any other die 3, which makes the totals predictable: "1d6" gives 4
    // and "2d4" gives 3 + 3 = 6.
    Uteis::SetDiceSource([](int faces) { return faces == 6 ? 4 : 3; });
    Entrada("Sopro", "<BC>1d6 rodadas|<FOR>1|", "6", "ITM_1");
    Entrada("Golpe", "<CA>2d4|", "", "ITM_2");
    Escolhe("8000");
    EXPECT_EQ(d->LbCond->text(), QString::fromUtf8("Condição: 1d6 rodadas"));
    ASSERT_TRUE(d->BtnSort->isVisible());
    d->BtnSort->click();
    // Dice in the condition go to the value list and leave the benefit text alone. The button is
    // then disabled so the same pick cannot be rolled again.
    EXPECT_EQ(d->CmbVal->currentText(), "4");
    EXPECT_FALSE(d->BtnSort->isEnabled());
    EXPECT_EQ(Sessao().vBENEFICIOS, "<BC>1d6 rodadas|<FOR>1|");

    Escolhe("8001");
    EXPECT_TRUE(d->BtnSort->isEnabled());
    EXPECT_EQ(d->LbCond->text(), "");
    // The handler is called directly because click() does nothing on a disabled button. The second
    // call finds "<CA>6|" with no dice left in it and must not change it.
    d->BtnSortClick();
    EXPECT_EQ(Sessao().vBENEFICIOS, "<CA>6|");
    d->BtnSortClick();
    EXPECT_EQ(Sessao().vBENEFICIOS, "<CA>6|");
}

TEST_F(PainelAcaoTest, ConfirmStoresTheEffectAndBackOnlyHides)
{
    Uteis::CreateStores();
    auto repo = std::make_shared<TRepositorioMemoria>();
    // A copy of the service's links, put back at the end because the service is global and the
    // fakes below capture locals of this test.
    const TVizinhosAcoes antes = ServicoAcoes().vizinhos;
    ServicoAcoes().SetRepositorio(repo);
    QStringList aplicados;
    ServicoAcoes().vizinhos.Beneficio = [&](const QString &b, const QString &, const QString &c, const QString &o,
                                            int) { aplicados << c + "|" + o + "|" + b; };
    ServicoAcoes().vizinhos.ValorVariavel = [](const QString &f, int, int) { return f; };
    form->confirma.GravaContadores = [](bool) { return true; };
    Entrada("Esquiva", "<CA>VAL|", "3", "TAL_36");
    Escolhe("1000");
    ASSERT_TRUE(form->PSetAcao->isVisible());
    ASSERT_TRUE(d->LayCond->isVisible());
    ASSERT_GE(d->CmbVal->findText("2"), 0) << d->CmbVal->count();
    // Clears the value so that the first confirmation meets the missing case.
    d->CmbVal->setCurrentIndex(-1);

    // No value yet: the user is told why and nothing is stored.
    d->BtnConfirma->click();
    ASSERT_FALSE(alertas.isEmpty());
    EXPECT_EQ(alertas.last(), "Defina a " + d->LbCond->text());
    EXPECT_TRUE(repo->linhas.isEmpty());
    // A refused confirmation must leave the button enabled, or the user could not correct the
    // value and try again.
    EXPECT_TRUE(d->BtnConfirma->isEnabled());

    d->CmbVal->setCurrentIndex(d->CmbVal->findText("2"));
    // An effect whose rules give it no rounds lasts the rounds given here.
    ASSERT_TRUE(d->LayRod->isVisible());
    EXPECT_EQ(d->EdtRodadas->value(), 0);
    d->EdtRodadas->setValue(3);
    d->BtnConfirma->click();
    ASSERT_EQ(repo->linhas.size(), 1) << alertas.join("/").toStdString() << repo->chamadas.join(",").toStdString();
    // The stored rods is the round in which the effect ends, so the test compares the difference:
    // 3 rounds given, whatever the current round is.
    EXPECT_EQ(repo->linhas[0].rods.toInt() - repo->linhas[0].rodada.toInt(), 3);
    // The chosen value takes the place of VAL: "<CA>VAL|" with 2 becomes "<CA>2|". The same text
    // must reach the service's Beneficio link exactly once.
    EXPECT_EQ(repo->linhas[0].beneficios, "<CA>2|");
    EXPECT_EQ(repo->linhas[0].org, "TAL_36");
    EXPECT_EQ(aplicados, QStringList{"BC|TAL_36|<CA>2|"});
    EXPECT_TRUE(d->BtnConfirma->isEnabled());

    // Back only hides the panel.
    Escolhe("1000");
    ASSERT_TRUE(form->PSetAcao->isVisible());
    d->BtnCancela->click();
    EXPECT_FALSE(form->PSetAcao->isVisible());
    EXPECT_EQ(repo->linhas.size(), 1);

    // Rules that give the rounds themselves take no rounds from the panel.
    Entrada("Fúria", "<ROD>3|<FOR>4|", "1", "TAL_37");
    Escolhe("1001");
    ASSERT_TRUE(form->PSetAcao->isVisible());
    EXPECT_FALSE(d->LayRod->isVisible());

    ServicoAcoes().vizinhos = antes;
    ServicoAcoes().SetRepositorio(std::make_shared<TRepositorioServidor>());
}

TEST_F(PainelAcaoTest, ManoeuvreChoiceShowsItsTextAndBenefit)
{
    Entrada("Manobras", "<MTT>Manobra|", "", "ITM_9");
    // Each pair of braces holds the benefit of the option that follows it, and the option runs to
    // the next brace. This gives two options; the opening "Escolha." is not one of them.
    fontes->itens["9.DESCRICAO"] = "Escolha.{<CA>1|}Golpe A:texto a.{<ATQ>2|}Golpe B:texto b.";
    Escolhe("8000");
    ASSERT_TRUE(d->LayMTT->isVisible());
    EXPECT_EQ(d->CmbMTT->count(), 2);
    // Nothing is chosen in advance. Choosing index 1 then replaces both the shown text and the
    // session's benefit with those of "Golpe B".
    EXPECT_EQ(d->CmbMTT->currentIndex(), -1);
    d->CmbMTT->setCurrentIndex(1);
    EXPECT_EQ(d->MemoDesc->toPlainText(), "Golpe B:texto b.");
    EXPECT_EQ(Sessao().vBENEFICIOS, "<ATQ>2|");
    // The next pick hides the choice.
    Entrada("Outro", "<CA>1|", "", "ITM_2");
    Escolhe("8001");
    EXPECT_FALSE(d->LayMTT->isVisible());
}

TEST_F(PainelAcaoTest, DescriptionButtonOpensTheSelectedEntry)
{
    RecordaAbridor abridor;
    Descricoes::DefinirAbridor(&abridor);
    Fixture();
    Escolhe("5001");
    // The strip's button 13 and the panel's own handler lead to the same opener, so one test
    // covers both ways in.
    form->BtnTop[13]->click();
    Escolhe("1000");
    d->BtnDescClick();
    // With "0" as the selected id there is no entry to describe, and the opener is asked to
    // navigate instead.
    ServicoAcoes().selecionada.ID = "0";
    d->BtnDescClick();
    EXPECT_EQ(abridor.pedidos, QStringList({"1||9", "36|Postura Marcial|19", "navegar"}));
}

// The start-up always sets the descriptions' opener: a panel built alone without it names
// it in the error log, tells the user nothing and leaves the form usable.
TEST_F(PainelAcaoTest, DescriptionButtonWithoutItsOpenerOnlyLogs)
{
    Descricoes::DefinirAbridor(nullptr);
    Fixture();
    Escolhe("5001");
    // The pick may have left messages of its own, so both records are emptied to judge the button
    // alone.
    alertas.clear();
    Uteis::ErrorBuffer().clear();
    d->BtnDescClick();
    EXPECT_TRUE(alertas.isEmpty()) << alertas.join('\n').toStdString();
    EXPECT_TRUE(Uteis::ErrorBuffer().contains(QStringLiteral("Ligação ausente: Informações e Descrições")));
    EXPECT_TRUE(Sessao().FormReady);
}

// Pictures of the panel for a spell and for a feat with stances in both themes, for a
// person to look at: written only when TAVRO_CAPTURAS names a folder.
TEST_F(PainelAcaoTest, DISABLED_Capturas)
{
    // The DISABLED_ prefix keeps this out of normal runs; it also needs
    // --gtest_also_run_disabled_tests. The folder must already exist, since save() does not create
    // it and would return false.
    const QString pasta = qEnvironmentVariable("TAVRO_CAPTURAS");
    if (pasta.isEmpty())
        GTEST_SKIP() << "TAVRO_CAPTURAS not set";
    Fixture();
    for (int tema : {0, 1}) {
        Sessao().vTema = tema;
        Aparencia::Tema(form.get());
        Escolhe("5001");
        // Lets pending layout and paint events run before the form is captured.
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/acao-magia-tema%1.png").arg(tema)));
        Escolhe("1000");
        // A stance has to be chosen first, as the list starts without a selection and the picture
        // would lack its details.
        d->CmbMTT->setCurrentIndex(0);
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->grab().save(pasta + QStringLiteral("/acao-postura-tema%1.png").arg(tema)));
    }
}

}

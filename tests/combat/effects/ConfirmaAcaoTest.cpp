// Confirming the action panel with the rules engine, the forms and the server's rows
// faked: what is checked, stored, applied, counted and told, and what is switched off.
#include "RepositorioMemoria.h"
#include "PrintQt.h"

#include "Beneficios.h"
#include "ClassesBeneficio.h"
#include "Comando.h"
#include "ConfirmaAcao.h"
#include "EstadoPersonagem.h"
#include "IniStore.h"
#include "Sessao.h"
#include "Stores.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Alvo puts this mark in the first field of a chosen target; an empty field there means the target
// is listed but not chosen.
const QString M = QStringLiteral("\u00BB");

TAlvoAcao Alvo(const QString &nome, const QString &tipo, const QString &id, bool marcado = true)
{
    return {marcado ? M : QString(), nome, tipo, id, QString()};
}

// The forms, the rules engine and the channel are replaced by handlers that write to one log, so a
// test can check what was called, with which values and in which order. Rows go to the repository
// in memory. The tests set the session first, then call Escolhe and Ativa.
class ConfirmaAcaoTest : public ::testing::Test {
protected:
    std::shared_ptr<TRepositorioMemoria> repo = std::make_shared<TRepositorioMemoria>();
    TServicoAcoes svc;
    Confirma::TVizinhosConfirma viz;
    QStringList log;
    // Two stores for the use counters: the sheet's and the combat document's. A test checks one
    // and makes sure the other stayed empty.
    IniStore ficha, ini;
    // Keyed by the column number as text, so column 14 is grade["14"]; a column that was not set
    // reads as empty.
    QMap<QString, QString> grade; // the tracker's current row by column
    int pericia2Ficha = 0, pericia2Criatura = 0;
    QString talentos;
    bool furia = false;
    // The answer of ConsumoItem: 1 for an item that is used up, 0 for one that is not.
    int consumo = 1;

    void SetUp() override
    {
        // The session, the busy flag, the sheet's changed flag and the benefit lists are global
        // and outlive the fixture. Each has to be put back here, or the outcome would depend on
        // the test that ran before.
        Sessao() = TSessao{};
        Sessao().vID_PER = QStringLiteral("7");
        Sessao().vID_CMP = QStringLiteral("3");
        Sessao().OrgPDJ = QStringLiteral("Ficha");
        Sessao().CallingFormName = QStringLiteral("FrmFichas");
        Sessao().vPDJ = true;
        // The last round stored is this one plus the duration, so 999 rounds read as 1004 below.
        Sessao().vRodada = 5;
        // Shared by all runs: left true, it would make each later activation return Ocupado.
        Confirma::TConfirmacao::Ocupado() = false;
        EstadoPersonagem().fichaAlterada = false;
        Uteis::ActivatableBenefits().clear();
        EstadoBeneficios() = TEstadoBeneficios{};
        svc.SetRepositorio(repo);
        TVizinhosAcoes &v = svc.vizinhos;
        v = {};
        v.Beneficio = [this](const QString &b, const QString &m, const QString &c, const QString &o, int) {
            log << c + "|" + o + "|" + m + "|" + b;
        };
        // The owner's level is 4; a formula it cannot read comes back as it was.
        v.ValorVariavel = [](const QString &f, int, int) {
            // "NV" becomes 4, then one sum or product of two whole numbers is worked out: "2+NV"
            // gives 6 and "-1*1" gives -1. Anything else comes back with "NV" already replaced, so
            // the caller has to tell a result from a failed formula.
            const QString t = QString(f).replace("NV", "4");
            static const QRegularExpression conta(R"(^(-?\d+)([+*])(-?\d+)$)");
            const auto m = conta.match(t);
            if (!m.hasMatch())
                return t;
            const int a = m.captured(1).toInt(), b = m.captured(3).toInt();
            return QString::number(m.captured(2) == "+" ? a + b : a * b);
        };
        v.AcaoRegra = [](int id, QString &a, QString &b) {
            // The one rules action known here; the mounted charge needs it for its follow-up row.
            if (id == 57) {
                a = "Montaria";
                b = "<CA>1|";
                return true;
            }
            return false;
        };
        v.EnviaCanal = [this](const QString &tp, const QString &d, const QString &, const QString &i, const QString &t) {
            log << "Canal|" + tp + "|" + d + "|" + i + "|" + t;
        };
        v.BaixaTalDia = [this](const QString &t) { log << "BaixaTalDia|" + t; };
        // Feat 40 stands for one that grants a shape; others, such as 31, are spent as daily uses.
        v.TalentoDeForma = [](int id) { return id == 40; };
        v.AbreFormas = [this] { log << "Formas"; };
        v.AdicionaDano = [this](const QString &e) { log << "Dano|" + e; };
        v.EscondePainel = [this] { log << "Esconde"; };
        v.ListaDeNovo = [this] { log << "Lista"; };
        v.NovoDia = [this](int d) { log << "NovoDia|" + QString::number(d); };
        v.Alvos = [] { return QList<TAlvoAcao>(); };

        viz = {};
        viz.Alerta = [this](const QString &t) { log << "Alerta|" + t; };
        viz.FocoValor = [this] { log << "Foco"; };
        // Hands out pointers to the fixture's own stores, so what the code counts can be read back
        // from ficha or ini.
        viz.Contadores = [this](bool f) { return f ? &ficha : &ini; };
        viz.GravaContadores = [this](bool f) {
            log << (f ? "GravaFicha" : "GravaINI");
            return true;
        };
        viz.Pericia2Ficha = [this] { return pericia2Ficha; };
        viz.Pericia2Criatura = [this] { return pericia2Criatura; };
        viz.CelulaINI = [this](int c) { return grade.value(QString::number(c)); };
        viz.NomePersonagem = [] { return QStringLiteral("Ana"); };
        viz.NomeAliado = [] { return QStringLiteral("Lobo"); };
        viz.TalentosPersonagem = [this] { return talentos; };
        viz.FuriaItem = [this] { return furia; };
        viz.rolagens.AtaqueEspecial = [this](const Presets::TDados &d) { log << "Dados|" + d.tipo + "|" + d.dano; };
        viz.rolagens.Teste = [this](const Presets::TTeste &t) {
            log << "Teste|" + t.nome + "|" + QString::number(t.modificador) + "|" + QString::number(t.cd);
        };
        viz.ConsumoItem = [this](qint64 per, qint64 item) {
            log << QString("Consumo|%1|%2").arg(per).arg(item);
            return consumo;
        };
        viz.GastaCarga = [this](qint64 per, qint64 item) {
            log << QString("Gasta|%1|%2").arg(per).arg(item);
            return 0;
        };
    }

    // The panel's pick: the selected action and its rules text.
    void Escolhe(const QString &id, const QString &acao, const QString &org, const QString &beneficios)
    {
        // Emptied first, so that no field of the previous pick remains.
        svc.selecionada = {};
        svc.selecionada.ID = id;
        svc.selecionada.ACAO = acao;
        svc.selecionada.ORG = org;
        // The owner's key is settled here from the calling form. A test that wants "MON_9" must
        // set FrmINI before it calls Escolhe; set later, the form changes the route but not the
        // owner.
        svc.selecionada.chaveDono = Sessao().CallingFormName.contains("FrmINI") ? "MON_9" : "PDJ_7";
        // The rules text reaches the code through the session, not through the selected action.
        Sessao().vBENEFICIOS = beneficios;
    }

    Confirma::TFim Ativa(Confirma::TPainel p = {})
    {
        // The label tells switching on from switching off, so an unset one is taken as "Ativar".
        // Tests that switch off set "Desativar" themselves.
        if (p.rotuloAtivar.isEmpty())
            p.rotuloAtivar = "Ativar";
        return Confirma::TConfirmacao(svc, viz).Executa(p);
    }

    QStringList com(const QString &prefixo) const
    {
        QStringList r;
        for (const QString &l : log)
            if (l.startsWith(prefixo))
                r << l;
        return r;
    }
};

// A field that is visible but empty, or a target list with nothing marked, ends the run before a
// row, a benefit or a channel message. The early return must also release the busy flag, or the
// button would stay dead after the first warning.
TEST_F(ConfirmaAcaoTest, ChecksStopBeforeAnythingChangesAndFreeTheButton)
{
    Escolhe("12", "Fúria", "AÇA_12", "<FOR>4|");
    Confirma::TPainel semValor;
    semValor.condicaoVisivel = true;
    semValor.rotuloCondicao = "Quantidade";
    EXPECT_EQ(Ativa(semValor), Confirma::TFim::Condicao);
    EXPECT_EQ(log, (QStringList{"Alerta|Defina a Quantidade", "Foco"}));

    log.clear();
    Confirma::TPainel semAlvo;
    semAlvo.alvosVisiveis = true;
    // One target is listed but not marked, which counts as no target at all.
    semAlvo.alvos = {Alvo("Orc", "MON", "4", false)};
    EXPECT_EQ(Ativa(semAlvo), Confirma::TFim::Alvo);
    EXPECT_EQ(log, QStringList{"Alerta|Defina o Alvo!"});

    EXPECT_TRUE(repo->linhas.isEmpty());
    EXPECT_TRUE(Sessao().vAllAtivos.isEmpty());
    EXPECT_FALSE(Confirma::TConfirmacao::Ocupado());

    // A second click while a run is under way does nothing.
    Confirma::TConfirmacao::Ocupado() = true;
    log.clear();
    EXPECT_EQ(Ativa(), Confirma::TFim::Ocupado);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(repo->linhas.isEmpty());
}

// Follows one activation to its end. The rules text becomes "<FOR>6|" (2 + 4) and "<CA>3|" (the
// value chosen on the panel), while the lower-case "val" in the note is plain text and stays. The
// same string is stored in the row and sent to the rules engine, so that switching off can later
// take back exactly what was given.
TEST_F(ConfirmaAcaoTest, ActivationStoresTheRowAppliesAndCounts)
{
    Escolhe("12", "Fúria", "TAL_30", "<FOR>2+NV|<CA>VAL|<OBS>val|");
    Confirma::TPainel p;
    p.condicaoVisivel = true;
    p.valor = "3";
    EXPECT_EQ(Ativa(p), Confirma::TFim::Ligou);

    ASSERT_EQ(repo->linhas.size(), 1);
    const TLinhaAtivo &l = repo->linhas[0];
    EXPECT_EQ(l.tipo, "PDJ_7");
    EXPECT_EQ(l.idPer, 7);
    EXPECT_EQ(l.idCmp, 3);
    EXPECT_EQ(l.beneficios, "<FOR>6|<CA>3|<OBS>val|");
    // No "<ROD>": 999 rounds.
    EXPECT_EQ(l.rods, "1004");
    EXPECT_EQ(com("BC|"), QStringList{"BC|TAL_30|P|<FOR>6|<CA>3|<OBS>val|"});
    EXPECT_EQ(Sessao().vAllAtivos, "TAL_30");
    EXPECT_TRUE(EstadoPersonagem().fichaAlterada);
    EXPECT_FALSE(Confirma::TConfirmacao::Ocupado());
    EXPECT_EQ(com("Lista").size(), 1);
    EXPECT_EQ(com("Esconde").size(), 1);

    // Counted in the sheet's store: the action id and the feat.
    EXPECT_EQ(Uteis::MemIniOp(ficha, "L", "FavACA", "Favoritos"), "12");
    EXPECT_EQ(Uteis::MemIniOp(ficha, "L", "FavACA", "12"), "1");
    EXPECT_EQ(Uteis::MemIniOp(ficha, "L", "FavTAL", "Favoritos"), "TAL_30");
    // One save covers both counters, and it goes to the sheet because the sheet is the calling
    // form.
    EXPECT_EQ(com("Grava"), QStringList{"GravaFicha"});
}

TEST_F(ConfirmaAcaoTest, AFormulaTheEvaluatorCannotReadIsStoredAsWritten)
{
    // The evaluator answers "4*(" for "NV*(": its substitution, not a number.
    Escolhe("12", "Golpe", "AÇA_12", "<CA>NV*(|<FOR>NV+1|");
    Ativa();
    ASSERT_EQ(repo->linhas.size(), 1);
    // The unreadable item keeps "NV*(" and not the half-replaced "4*(", while the item after it is
    // still worked out (4 + 1 = 5). One bad formula does not spoil the rest of the row.
    EXPECT_EQ(repo->linhas[0].beneficios, "<CA>NV*(|<FOR>5|");
}

TEST_F(ConfirmaAcaoTest, NoValueChosenMakesVal0AndTheMastersCountersGoToTheCombatDocument)
{
    Sessao().vPDJ = false;
    // Set before Escolhe, so that the owner is "MON_9". With no player character in play the row's
    // character id is 0.
    Sessao().CallingFormName = "FrmINI";
    Escolhe("12", "Fúria", "ITM_8", "<CA>VAL");
    Ativa();
    ASSERT_EQ(repo->linhas.size(), 1);
    // The missing value counts as 0, and the closing bar that the rules text lacked is added.
    EXPECT_EQ(repo->linhas[0].beneficios, "<CA>0|");
    EXPECT_EQ(repo->linhas[0].idPer, 0);
    EXPECT_EQ(repo->linhas[0].tipo, "MON_9");
    EXPECT_EQ(Uteis::MemIniOp(ini, "L", "FavITM", "Favoritos"), "ITM_8");
    EXPECT_EQ(Uteis::MemIniOp(ini, "L", "FavACA", "12"), "1");
    EXPECT_TRUE(ficha.doc.isEmpty());
    EXPECT_EQ(com("Grava"), QStringList{"GravaINI"});
}

// "-1*1" gives a duration of -1. The benefit is applied and its key kept in the active list, but
// no row is stored, so there is nothing to count down.
TEST_F(ConfirmaAcaoTest, NegativeDurationAppliesAndTellsButStoresNoRow)
{
    Escolhe("12", "Grito", "AÇA_12", "<ROD>-1*1|<MOR>1|");
    // Columns 6 and 7 name whom the tracker's current row stands for. They become the address of
    // the message: type PDJ, id 21.
    grade["6"] = "PDJ";
    grade["7"] = "21";
    // Changed after Escolhe on purpose: the action still belongs to "PDJ_7" while the run goes the
    // way of the tracker.
    Sessao().CallingFormName = "FrmINI";
    Sessao().vPDJ = false;
    Ativa();
    EXPECT_TRUE(repo->linhas.isEmpty());
    EXPECT_EQ(svc.duracaoEfeito, "-1");
    EXPECT_EQ(com("BC|").size(), 1);
    // The tracker acted for a player character: that player's sheet refreshes.
    ASSERT_EQ(com("Canal|").size(), 1);
    EXPECT_EQ(com("Canal|").first(), "Canal|E|PDJ|21||IMP|");
    EXPECT_EQ(Sessao().vAllAtivos, "AÇA_12");
}

// The limit is strict: 4 in the second skill keeps the rules text and 5 replaces it. Actions 56
// and 92 each have a fixed text of their own.
TEST_F(ConfirmaAcaoTest, DefenceActionsTakeTheFixedTextAboveFourInSkillTwo)
{
    const QString regra = "<CA>2|";
    const QString fixo56 = "<BC>|<BTP>20|<CA>6|<AC>X|<TPA>ALL|<ALV>0|";
    // The calling form decides where the skill is read: the sheet's for FrmFichas, column 14 of
    // the grid for FrmINI and the creature's for FrmAliados. When both form names are present the
    // sheet's counts, as the last case shows. The other sources hold values that would change the
    // result if the wrong one were read, such as the creature's 9 in the first case.
    struct Caso {
        const char *chamador, *id;
        int ficha, criatura;
        const char *grade;
        QString esperado;
    } casos[] = {
        {"FrmFichas", "56", 4, 9, "", regra},
        {"FrmFichas", "56", 5, 0, "", fixo56},
        {"FrmINI", "56", 9, 9, "]1: 3]2: 4]", regra},
        {"FrmINI", "56", 0, 0, "]1: 3]2: 7]", fixo56},
        {"FrmAliados", "56", 0, 5, "", fixo56},
        {"FrmAliados,FrmFichas", "92", 5, 0, "", "<BC>|<BTP>20|<CA>3|<AC>-4|<TPA>ALL|<ALV>0|<STO>56|"},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.chamador) + " " + c.id);
        // The cases share one repository, and the check below looks at row 0, which has to be this
        // case's.
        repo->linhas.clear();
        Sessao().CallingFormName = c.chamador;
        Sessao().OrgPDJ = QString(c.chamador).startsWith("FrmAliados") ? "Aliados" : "Ficha";
        pericia2Ficha = c.ficha;
        pericia2Criatura = c.criatura;
        grade["14"] = c.grade;
        Escolhe(c.id, "Defesa Total", "AÇA_56", regra);
        Ativa();
        ASSERT_FALSE(repo->linhas.isEmpty());
        EXPECT_EQ(repo->linhas[0].beneficios, c.esperado);
    }
}

// The stronger rage turns 4 into 6 and 2 into 3 and leaves the armour penalty at -2. Power Attack
// puts the chosen value into both items and adds it once more as "<PWR>2</PWR>", and the service
// keeps the number as well.
TEST_F(ConfirmaAcaoTest, StrongerRageAndPowerAttackWriteTheirValues)
{
    furia = true;
    Escolhe("12", "Fúria", "AÇA_12", "<FOR>4|<CON>4|<VON>2|<CA>-2|");
    Ativa();
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].beneficios, "<FOR>6|<CON>6|<VON>3|<CA>-2|");

    repo->linhas.clear();
    // Turned off so that the second half shows the effect of Power Attack alone.
    furia = false;
    Escolhe("1078", "Ataque Poderoso", "TAL_78", "<ATQ>-VAL|<DAN>+VAL|");
    Confirma::TPainel p;
    p.condicaoVisivel = true;
    p.valor = "2";
    Ativa(p);
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].beneficios, "<ATQ>-2|<DAN>+2|<PWR>2</PWR>");
    EXPECT_EQ(svc.valorPoder, 2);
}

// Ana and Bia are marked players and get a message each. The two marked monsters belong to the
// master, who gets a single one at address MST 0. Caio is not marked and gets none, so three
// messages go out for five targets.
TEST_F(ConfirmaAcaoTest, SpeechReachesEachMarkedPlayerAndTheMasterOnce)
{
    Escolhe("123", "Falar", "AÇA_123", "");
    Confirma::TPainel p;
    p.alvosVisiveis = true;
    p.fala = "Recuem |IMP|";
    p.alvos = {Alvo("Ana", "PDJ", "7"), Alvo("Bia", "PDJ", "8"), Alvo("Orc", "MON", "4"), Alvo("Ogro", "MON", "5"),
               Alvo("Caio", "PDJ", "9", false)};
    Ativa(p);
    const QStringList canal = com("Canal|");
    ASSERT_EQ(canal.size(), 3);
    EXPECT_TRUE(canal[0].startsWith("Canal|E|PDJ|7||MSG|"));
    EXPECT_TRUE(canal[1].startsWith("Canal|E|PDJ|8||MSG|"));
    EXPECT_TRUE(canal[2].startsWith("Canal|E|MST|0||MSG|"));
    // The spoken text travels as one escaped field: it cannot become a head word.
    const Canal::TComando lido = Canal::TComando::Ler(canal[0].mid(QString("Canal|E|PDJ|7|").size()));
    // The bars in the spoken text come back as part of one word, so "IMP" is not taken for a
    // command of its own.
    EXPECT_EQ(lido.Palavras(), (QStringList{"MSG", "Recuem |IMP|"}));
    EXPECT_TRUE(Sessao().vLogTurno.endsWith("\rFala em Combate: Recuem |IMP|"));
}

TEST_F(ConfirmaAcaoTest, DailyRoutineTellsTheMasterWithTheOwnersName)
{
    Escolhe("12", "Dormir", "AÇA_12", ".");
    Confirma::TPainel p;
    p.titulo = "Ações do Dia a Dia";
    Ativa(p);
    const QStringList canal = com("Canal|");
    ASSERT_EQ(canal.size(), 1);
    // The expected text is built with TComando, so the test does not depend on how a field is
    // escaped.
    EXPECT_EQ(canal[0], "Canal|E|MST|0|" + Canal::TComando({"MSG"}).AddCampo("Rotina do Personagem:Ana Dormir").Texto());
    EXPECT_EQ(Sessao().vLogTurno, " Rotina do Personagem: Ana Dormir");
}

// A difficulty together with "<ALV>0|" is a test the owner makes: the form opens with modifier 0
// and difficulty 10 + 4 = 14. The action itself changes nothing, so there is no row, no benefit
// and no active key, yet the panel still closes and the busy flag is released.
TEST_F(ConfirmaAcaoTest, OwnTestOpensTheTestFormAndLeavesTheListsAlone)
{
    Escolhe("12", "Teste de Força", "TAL_5", "<CDA>10+NV|<ALV>0|");
    Ativa();
    EXPECT_EQ(com("Teste|"), QStringList{"Teste|Teste de Força|0|14"});
    EXPECT_TRUE(repo->linhas.isEmpty());
    EXPECT_TRUE(com("BC|").isEmpty());
    EXPECT_TRUE(Sessao().vAllAtivos.isEmpty());
    EXPECT_EQ(com("Esconde").size(), 1);
    EXPECT_FALSE(Confirma::TConfirmacao::Ocupado());
}

// A difficulty with "<ALV>1|" is stored even though its duration works out as -1, unlike an effect
// without one, which would leave no row. Each formula is replaced by its number, so a later change
// of the owner's level does not move the difficulty.
TEST_F(ConfirmaAcaoTest, DifficultyIsFixedIntoTheStoredRowWhateverTheDuration)
{
    Escolhe("12", "Olhar", "AÇA_12", "<CDA>10+NV|<ROD>-1*1|<ALV>1|<DES>10+NV|");
    Ativa();
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].beneficios, "<CDA>14|<ROD>-1|<ALV>1|<DES>14|");
    EXPECT_EQ(Sessao().vAllAtivos, "AÇA_12");
}

TEST_F(ConfirmaAcaoTest, DailyFeatUseAndExtraDamage)
{
    Escolhe("12", "Golpe", "TAL_9", "<TAL>31[1]|<DAN>(2d6)|<ELE>Fogo|");
    Ativa();
    // "<TAL>31[1]|" spends a use of feat 31. The dice lose their parentheses and the element is
    // joined to them as "2d6<ELE>Fogo</ELE>".
    EXPECT_EQ(com("BaixaTalDia|"), QStringList{"BaixaTalDia|31"});
    EXPECT_EQ(com("Dano|"), QStringList{"Dano|2d6<ELE>Fogo</ELE>"});
    EXPECT_TRUE(Sessao().vAbrirNiveis);
    EXPECT_TRUE(Sessao().CallingFormName.contains("FrmAcoes"));

    // A feat that grants a shape opens the shapes view and spends nothing; "DNA|" keeps
    // the damage for later attacks.
    log.clear();
    // Emptied so that the damage kept below cannot pick up an element from the first run.
    Sessao().vElE.clear();
    Escolhe("12", "Forma", "TAL_10", "<TAL>40[1]|<DAN>(1d4)DNA|");
    Ativa();
    // 40 is the id that the fake TalentoDeForma accepts, so the shapes view opens in place of
    // spending a use.
    EXPECT_EQ(com("Formas"), QStringList{"Formas"});
    EXPECT_TRUE(com("BaixaTalDia|").isEmpty());
    EXPECT_TRUE(com("Dano|").isEmpty());
    EXPECT_EQ(Sessao().vDNA, "1d4");
}

// Action 278 brings in action 57 for the mount when the character has feat 17. "170,1390" contains
// the text "17" but not the feat, so a plain text search would wrongly add the row.
TEST_F(ConfirmaAcaoTest, MountedFollowUpNeedsTheFeatInTheListNotAPrefix)
{
    Sessao().vTPINI = "Mon_3";
    for (const auto &[lista, segue] : {std::pair{"170,1390", false}, std::pair{"5,17", true}}) {
        SCOPED_TRACE(lista);
        // Both passes use the same repository, so a mount row left by one would be counted in the
        // other.
        repo->linhas.clear();
        talentos = lista;
        Escolhe("278", "Investida Montada", "AÇA_278", "<ATQ>2|");
        Ativa();
        bool montaria = false;
        for (const TLinhaAtivo &l : repo->linhas)
            montaria = montaria || (l.tipo == "Mon_3" && l.idAcao == "57");
        EXPECT_EQ(montaria, segue);
        // The follow-up is run for another owner, "Mon_3". The session and the selected action
        // must afterwards be those of the rider again, or what comes next would be charged to the
        // mount.
        EXPECT_EQ(Sessao().OrgPDJ, "Ficha");
        EXPECT_EQ(svc.selecionada.chaveDono, "PDJ_7");
        EXPECT_EQ(svc.selecionada.ID, "278");
    }
}

// Two grants share the action id and the name, so neither can tell them apart; idLinha does. Row 2
// goes, and the benefit withdrawn is that row's "<ATQ>2|" under its own key "BON_2".
TEST_F(ConfirmaAcaoTest, SwitchingOffAGrantTakesExactlyThePickedRow)
{
    repo->Acrescenta("PDJ_7", "50", "Bênção", 1, 9, 3, "BON_1", "<ATQ>1|");
    repo->Acrescenta("PDJ_7", "50", "Bênção", 2, 9, 3, "BON_2", "<ATQ>2|");
    repo->Acrescenta("PDJ_7", "50", "Escudo", 2, 9, 3, "BON_3", "<CA>2|");
    Escolhe("50", "Bênção", "BON_2", "");
    Confirma::TPainel p;
    p.rotuloAtivar = "Desativar";
    p.rotuloAcao = "Bênção";
    p.idLinha = 2;
    EXPECT_EQ(Confirma::TConfirmacao(svc, viz).Executa(p), Confirma::TFim::Desligou);
    ASSERT_EQ(repo->linhas.size(), 2);
    EXPECT_EQ(repo->linhas[0].id, 1);
    EXPECT_EQ(repo->linhas[1].id, 3);
    EXPECT_EQ(com("BC-|"), QStringList{"BC-|BON_2|P|<ATQ>2|"});
}

// The item is number 12, from "ITM_12". ConsumoItem is asked in both passes, and a charge is spent
// only when it answers 1.
TEST_F(ConfirmaAcaoTest, SwitchingOffAnItemSpendsAChargeOnlyWhenItConsumes)
{
    for (int c : {1, 0}) {
        SCOPED_TRACE(c);
        log.clear();
        consumo = c;
        repo->linhas.clear();
        repo->Acrescenta("PDJ_7", "300", "Veneno", 1, 9, 3, "ITM_12",
                         "<AES>|<BC>Secundário Con 1d6|<FORT>14|<STE>20|<PRM>2|");
        Escolhe("300", "Veneno", "ITM_12", "");
        Confirma::TPainel p;
        p.rotuloAtivar = "Desativar";
        Confirma::TConfirmacao(svc, viz).Executa(p);
        // The list is not required to be empty: the rules text names linked conditions, and
        // switching off may store rows for them. Only the poison's own row must be gone.
        for (const TLinhaAtivo &l : repo->linhas)
            EXPECT_NE(l.idAcao, "300");
        EXPECT_EQ(com("Consumo|"), QStringList{"Consumo|7|12"});
        EXPECT_EQ(com("Gasta|").size(), c == 1 ? 1 : 0);
        // The secondary damage is rolled now, without the linked conditions.
        EXPECT_EQ(com("Dados|"), QStringList{"Dados|AE_Ø Dano Secundário Veneno| Con 1d6"});
        // What is kept for a failed save stops before "<STE>", so the linked conditions are not
        // part of it.
        EXPECT_EQ(Sessao().vFRACASSO, "<AES>|<BC>Secundário Con 1d6|<FORT>14|");
        EXPECT_EQ(svc.selecionada.ORG, "ITM_12");
    }
}

// The state in front of the colon is replaced and the rest of the line kept. The written text goes
// on after a bar, so only its start is compared.
TEST_F(ConfirmaAcaoTest, RaisingFromDeathMakesTheStatusLineALivingOne)
{
    repo->resumo = "Morto: Ana, Guerreira 3";
    repo->Acrescenta("PDJ_7", "185", "Reviver", 1, 9, 3, "AÇA_185", ".");
    Escolhe("185", "Reviver", "AÇA_185", "");
    Confirma::TPainel p;
    p.rotuloAtivar = "Desativar";
    Confirma::TConfirmacao(svc, viz).Executa(p);
    EXPECT_TRUE(repo->gravado.startsWith("NEP: Ana, Guerreira 3|"));
    EXPECT_TRUE(repo->linhas.isEmpty());
}

TEST(ConfirmaPassos, ItemsAreEvaluatedOneByOne)
{
    // Knows a single formula, so any other difference between input and output would come from
    // AvaliaItens itself.
    const auto avalia = [](const QString &f) {
        if (f == "NV+1")
            return QStringLiteral("5");
        return f; // a formula it cannot read comes back unchanged
    };
    struct Caso {
        QString entrada, saida;
    } casos[] = {
        {"<FOR>NV+1|", "<FOR>5|"},
        {"<DAN>1d6+NV+1|", "<DAN>1d6+NV+1|"},   // a die: copied
        {"<DAN>(NV+1)DNA|", "<DAN>(NV+1)DNA|"}, // kept for later attacks: never evaluated
        {"<CA>2*x(|", "<CA>2*x(|"},             // a bad formula stays
        {"<PRC>NV+1[V#12]|", "<PRC>5[V#12]|"},  // what follows "[" is kept
        {"<OBS>texto|, livre|", "<OBS>texto|, livre|"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Confirma::AvaliaItens(c.entrada, avalia), c.saida) << c.entrada.toStdString();
}

TEST(ConfirmaPassos, NormalisingAndRouting)
{
    // "VAL" takes the panel's value, or 0 when there is none. A doubled bar becomes one and a
    // missing last bar is added, so that the items can be split at the bars afterwards.
    EXPECT_EQ(Confirma::Normaliza("<CA>VAL||<OBS>val", ""), "<CA>0|<OBS>val|");
    EXPECT_EQ(Confirma::Normaliza("<CA>VAL|", "7"), "<CA>7|");
    // The route depends on the items together. With a difficulty, "<ALV>0|" is the owner's test,
    // "<ALV>1|" goes to the difficulty route and "<ALV>2|" simply goes on unless a save marked
    // "F#" is present. Without a difficulty, "<ALV>2|" leads to the targets.
    EXPECT_EQ(Confirma::Rota("<CDA>12|<ALV>0|"), Confirma::TRota::TesteProprio);
    EXPECT_EQ(Confirma::Rota("Resistido|<REF>V#|<ALV>1|"), Confirma::TRota::TesteProprio);
    EXPECT_EQ(Confirma::Rota("<CDA>12|<ALV>1|"), Confirma::TRota::Dificuldade);
    EXPECT_EQ(Confirma::Rota("<CDA>12|<ALV>2|<REF>F#|"), Confirma::TRota::Dificuldade);
    EXPECT_EQ(Confirma::Rota("<CDA>12|<ALV>2|"), Confirma::TRota::Segue);
    EXPECT_EQ(Confirma::Rota("<ALV>2|<CA>1|"), Confirma::TRota::Alvos);
    EXPECT_EQ(Confirma::Rota("<CA>1|"), Confirma::TRota::Segue);
    EXPECT_EQ(Confirma::Pericia2DaGrade("]1: 3]2: 12]"), 12);
    // The mark looked for is "]2: "; the "2:" inside "]12: " must not match, so the answer is 0.
    EXPECT_EQ(Confirma::Pericia2DaGrade("]12: 9]"), 0);
    EXPECT_EQ(Confirma::ResumoVivo("Morto: Ana"), "NEP: Ana");
    EXPECT_EQ(Confirma::TalentoDiario("<TAL>31[2]|"), "31");
    // Without the "[n]" the feat is not a daily use, and nothing is spent.
    EXPECT_EQ(Confirma::TalentoDiario("<TAL>31|"), "");
}

}

// A condition whose rules give it no rounds (Atordoado) lasts the rounds the panel was
// given, so that it expires; the rules' own "<ROD>" is never overridden.
TEST_F(ConfirmaAcaoTest, RoundsGivenOnThePanelLetAConditionExpire)
{
    // At round 5, two rounds from the panel end at 7, and 0 means none were given, so the 999
    // rounds apply and end at 1004. In the last case the rules say NV+1 = 5 rounds, which gives 10
    // and not the panel's 7.
    const struct {
        const char *beneficios;
        int rodadas;
        const char *rods;
    } casos[] = {{"<CA>-2|", 2, "7"}, {"<CA>-2|", 0, "1004"}, {"<ROD>NV+1|<CA>1|", 2, "10"}};
    for (const auto &c : casos) {
        SCOPED_TRACE(c.beneficios);
        repo->linhas.clear();
        Escolhe("160", "Atordoado", "AÇA_160", c.beneficios);
        Confirma::TPainel p;
        p.rodadas = c.rodadas;
        EXPECT_EQ(Ativa(p), Confirma::TFim::Ligou);
        ASSERT_EQ(repo->linhas.size(), 1);
        EXPECT_EQ(repo->linhas[0].rodada, "5");
        EXPECT_EQ(repo->linhas[0].rods, c.rods);
    }
}

// A melee or ranged attack from the actions list is rolled on the dice form with the
// owner's weapons; nothing is kept as a 999-round effect. An attack action that carries a
// benefit of its own (a charge) is stored as before.
TEST_F(ConfirmaAcaoTest, AnAttackActionOpensTheDiceFormAndStoresNoEffect)
{
    int ataques = 0;
    viz.Ataque = [&] { ++ataques; };
    // The three attack ids must each take this way; their benefit text is empty.
    for (const char *id : {"77", "78", "79"}) {
        SCOPED_TRACE(id);
        Escolhe(id, "Ataque Corpo a Corpo", QStringLiteral("AÇA_") + id, "");
        EXPECT_EQ(Ativa(), Confirma::TFim::Ataque);
    }
    EXPECT_EQ(ataques, 3);
    EXPECT_TRUE(repo->linhas.isEmpty());
    EXPECT_TRUE(Sessao().vAllAtivos.isEmpty());
    EXPECT_EQ(com("Esconde").size(), 3);
    // The attack leaves no row behind but still counts as a use of the action in the sheet's
    // favourites.
    EXPECT_EQ(Uteis::MemIniOp(ficha, "L", "FavACA", "77"), "1");

    // The benefit text is not empty, so the action goes the normal way: one row is stored and the
    // dice form is not opened a fourth time.
    Escolhe("57", "Investida", "AÇA_57", "<BC>|<AC>2|<CA>-2|<TPA>ALL|<ALV>0|");
    EXPECT_EQ(Ativa(), Confirma::TFim::Ligou);
    EXPECT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(ataques, 3);
    // Both conditions are needed: an attack id and an empty benefit. 57 fails the first and 77
    // with "<AC>2|" the second.
    EXPECT_FALSE(Confirma::AtaqueRolado("57", "") || Confirma::AtaqueRolado("77", "<AC>2|"));
}

// Switching effects on and off for an owner, with the rules engine, the forms and the
// server's rows faked: which row is written or deleted, what the rules engine is asked
// to apply, and which view refreshes.
#include "RepositorioMemoria.h"
#include "PrintQt.h"

#include "Beneficios.h"
#include "ClassesBeneficio.h"
#include "ServicoAcoes.h"
#include "Sessao.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Two rows of 44 empty cells, with row 1 as the current one, so a test describes the acting
// combatant in linhas[1]. Reading outside the grid gives an empty text, while SetCell indexes
// directly and needs an existing cell.
struct TGradeFalsaServico : IGradeIniciativa {
    QVector<QStringList> linhas = {QStringList(44), QStringList(44)};
    int RowCount() const override { return linhas.size(); }
    QString Cell(int c, int l) const override { return linhas.value(l).value(c); }
    void SetCell(int c, int l, const QString &t) override { linhas[l][c] = t; }
    int CurrentRow() const override { return 1; }
};

struct TFichaFalsa : IFichaPV {
    QString mostrado;
    void SetaPV(int, const QString &, const QString &) override {}
    void MostraPV(const QString &t) override { mostrado = t; }
};

// Each neighbour that acts on the outside appends one line to log, starting with a word of its
// own, so a test can check both what was called and in which order. Rows go to repo and the rules'
// texts come from regras, which starts empty.
class ServicoAcoesTest : public ::testing::Test {
protected:
    std::shared_ptr<TRepositorioMemoria> repo = std::make_shared<TRepositorioMemoria>();
    TServicoAcoes svc;
    QStringList log;
    QMap<int, QPair<QString, QString>> regras;
    // Copied from the session inside the MontaAliado callback, because the flag is down again by
    // the time SetaAcao returns.
    bool montandoDuranteMonta = false;

    void SetUp() override
    {
        // Session, activatable list and benefit state are shared by the whole process, so they are
        // put back here or one test's owner and lists would leak into the next.
        Sessao() = TSessao{};
        Sessao().vID_PER = QStringLiteral("7");
        Sessao().vID_CMP = QStringLiteral("3");
        Sessao().OrgPDJ = QStringLiteral("Ficha");
        Sessao().vRodada = 5;
        Uteis::ActivatableBenefits().clear();
        EstadoBeneficios() = TEstadoBeneficios{};
        svc.SetRepositorio(repo);
        TVizinhosAcoes &v = svc.vizinhos;
        // Drops every callback first, so a neighbour not assigned below, such as
        // EfeitoNoRastreador, stays empty until a test sets it.
        v = {};
        v.Beneficio = [this](const QString &b, const QString &m, const QString &c, const QString &o, int) {
            // The logged order differs from the argument order: command, origin, mode, then text,
            // as in "BC|AÇA_12|P|<FOR>+4|". The command is "BC" to apply and "BC-" to withdraw.
            log << c + "|" + o + "|" + m + "|" + b;
        };
        // Writes the owner's level for NV, as the rules engine does with the open character.
        v.ValorVariavel = [](const QString &f, int, int) { return QString(f).replace("NV", "4"); };
        v.AcaoRegra = [this](int id, QString &a, QString &b) {
            // False tells the service that the rules have no such action; both output texts are
            // left untouched.
            if (!regras.contains(id))
                return false;
            a = regras[id].first;
            b = regras[id].second;
            return true;
        };
        // Id 40 is the one feat treated as a change of shape, which the feat tag cases below rely
        // on.
        v.TalentoDeForma = [](int id) { return id == 40; };
        v.EnviaCanal = [this](const QString &tp, const QString &d, const QString &g, const QString &i,
                              const QString &t) { log << "Canal|" + tp + "|" + d + "|" + g + "|" + i + "|" + t; };
        v.ImprimeFicha = [this] { log << "Imprime"; };
        v.NovoDia = [this](int d) { log << "NovoDia|" + QString::number(d); };
        v.CalculoAtivos = [this] { log << "CalculoAtivos"; };
        v.RefazForma = [this] { log << "RefazForma"; };
        v.MontaAliado = [this] {
            montandoDuranteMonta = Sessao().vMontando;
            log << "Monta";
        };
        v.BaixaTalDia = [this](const QString &t) { log << "BaixaTalDia|" + t; };
        v.RolaDadosAcao = [this](const QString &b) { log << "Rola|" + b; };
        v.AdicionaDano = [this](const QString &e) { log << "Dano|" + e; };
        v.RolaIniciativa = [this] { log << "Iniciativa"; };
        v.AbreMagias = [this] { log << "Magias"; };
        v.AbreFormas = [this] { log << "Formas"; };
        v.StatusTabuleiro = [this](const QString &d) { log << "Status|" + d; };
        v.Mensagem = [this](const QString &t) { log << "Msg|" + t; };
    }

    // The prefix decides how much is caught: "BC" takes applications and withdrawals alike, "BC|"
    // applications alone and "BC-" withdrawals alone.
    QStringList com(const QString &prefixo) const
    {
        QStringList r;
        for (const QString &l : log)
            if (l.startsWith(prefixo))
                r << l;
        return r;
    }
    // Length in rounds, worked out from the stored texts: an end of 9 and a start of 5 give 4.
    int rods(int i = 0) const { return repo->linhas.at(i).rods.toInt() - repo->linhas.at(i).rodada.toInt(); }
};

TEST_F(ServicoAcoesTest, SwitchingOnWritesOneRowAndSwitchingAgainOnlyAppliesAgain)
{
    // NV becomes 4 through ValorVariavel, so the effect lasts four rounds and ends in round 5 + 4
    // = 9. VAL stays in the stored text and is filled in only when the benefits are applied.
    regras[12] = {"Fúria", "<FOR>+VAL|<ROD>NV|, e mais"};
    TOpcoesSeta op;
    op.valor = "4";
    svc.SetaAcao("A", "12", "", op);

    ASSERT_EQ(repo->linhas.size(), 1);
    const TLinhaAtivo &l = repo->linhas[0];
    EXPECT_EQ(l.idPer, 7);
    EXPECT_EQ(l.idCmp, 3);
    EXPECT_EQ(l.tipo, "PDJ_7");
    EXPECT_EQ(l.idAcao, "12");
    EXPECT_EQ(l.acao, "Fúria");
    // Stored with the owner's values written in, before the chosen value.
    EXPECT_EQ(l.beneficios, "<FOR>+VAL|<ROD>4|, e mais");
    EXPECT_EQ(l.rodada, "5");
    EXPECT_EQ(l.rods, "9");
    EXPECT_EQ(l.org, "AÇA_12");
    EXPECT_EQ(com("BC"), QStringList{"BC|AÇA_12|P|<FOR>+4|<ROD>4|, e mais"});
    EXPECT_EQ(Sessao().vAllAtivos, "AÇA_12");
    EXPECT_EQ(svc.duracaoEfeito, "4");
    EXPECT_EQ(com("Imprime").size(), 1);

    // Already on: the row and its end stay; the origin is listed and the benefits go in again.
    Sessao().vRodada = 8;
    // Emptied so that the origin found afterwards must come from the second call and not from the
    // first.
    Sessao().vAllAtivos.clear();
    // No value is passed this time, so VAL is applied as 0 although the first call chose 4.
    svc.SetaAcao("A", "12", "");
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].rods, "9");
    EXPECT_EQ(Sessao().vAllAtivos, "AÇA_12");
    EXPECT_EQ(com("BC|").size(), 2);
    EXPECT_EQ(com("BC|").last(), "BC|AÇA_12|P|<FOR>+0|<ROD>4|, e mais");
}

TEST_F(ServicoAcoesTest, ListPositionsTakeTheEntrysNameTextAndOwnOrigin)
{
    auto &lista = Uteis::ActivatableBenefits();
    // Field 1 holds the name, field 2 the benefits and field 7 the origin. That origin is stored
    // in place of the "AÇA_" form that a plain action number gets.
    lista << QStringList{"5", "Ataque Poderoso", "<PWR>2|", "", "", "", "", "TAL_78"}
          << QStringList{"6", "Esquiva", "<CA>1|", "", "", "", "", "ITM_9"};
    const struct {
        const char *id;
        // Several bands of ids point into the same list: 1000, 860, 8000 and 13000 reach entry 0,
        // while 1001, 431 and 12001 reach entry 1.
        const char *acao, *org;
    } casos[] = {{"1000", "Ataque Poderoso", "TAL_78"}, {"1001", "Esquiva", "ITM_9"}, {"431", "Esquiva", "ITM_9"},
                 {"860", "Ataque Poderoso", "TAL_78"}, {"8000", "Ataque Poderoso", "TAL_78"},
                 {"12001", "Esquiva", "ITM_9"},        {"13000", "Ataque Poderoso", "TAL_78"}};
    for (const auto &c : casos) {
        repo->linhas.clear();
        svc.SetaAcao("A", c.id, "");
        ASSERT_EQ(repo->linhas.size(), 1) << c.id;
        // The row keeps the id as it was passed, not the list position, so switching off must use
        // the same id.
        EXPECT_EQ(repo->linhas[0].idAcao, c.id);
        EXPECT_EQ(repo->linhas[0].acao, c.acao) << c.id;
        EXPECT_EQ(repo->linhas[0].org, c.org) << c.id;
        EXPECT_EQ(svc.selecionada.ORG, c.org) << c.id;
    }

    // Past the list's end: only the refresh.
    log.clear();
    repo->chamadas.clear();
    repo->linhas.clear();
    // Position 2 of a list with two entries: no row is read or written and no benefit is applied.
    svc.SetaAcao("A", "1002", "");
    EXPECT_EQ(repo->chamadas, QStringList());
    EXPECT_EQ(log, QStringList{"Imprime"});
}

TEST_F(ServicoAcoesTest, AnAllysEffectAlreadyOnIsLeftAlone)
{
    Sessao().OrgPDJ = "Aliados";
    Sessao().vTPINI = "Ani_2_7";
    // An origin counts as already on when it is a whole item of either the character's list or the
    // ally's. TAL_11 is therefore not found in "TAL_1,TAL_110" or "TAL_111", and an empty origin
    // does not stop the effect.
    const struct {
        const char *org, *personagem, *aliado;
        bool nada;
    } casos[] = {{"TAL_11", "TAL_11", "", true},
                 {"TAL_11", "", "MAG_1,TAL_11", true},
                 {"TAL_11", "TAL_1,TAL_110", "TAL_111", false},
                 {"TAL_11", "", "", false},
                 {"", "", "", false}};
    for (const auto &c : casos) {
        log.clear();
        repo->chamadas.clear();
        Sessao().vAllAtivos = c.personagem;
        Sessao().vAtivosAli = c.aliado;
        svc.selecionada.ORG = c.org;
        svc.SetaAcao("A", "0", "<CA>1|");
        if (c.nada) {
            EXPECT_EQ(log, QStringList()) << c.personagem << c.aliado;
            EXPECT_EQ(repo->chamadas, QStringList());
        } else {
            EXPECT_EQ(com("BC|"), QStringList{"BC|" + QString(c.org) + "|M|<CA>1|"});
            EXPECT_EQ(com("Monta").size(), 1);
            // The flag has to be up while the ally is rebuilt and down afterwards.
            EXPECT_TRUE(montandoDuranteMonta);
            EXPECT_FALSE(Sessao().vMontando);
            // An ally's row is filed under vTPINI, not under the character's "PDJ_7".
            EXPECT_EQ(repo->linhas.last().tipo, "Ani_2_7");
            // Holds for the empty origin too, since splitting an empty text on a comma still gives
            // one empty item.
            EXPECT_TRUE(Sessao().vAtivosAli.split(',').contains(c.org)) << Sessao().vAtivosAli.toStdString();
        }
    }
}

TEST_F(ServicoAcoesTest, ADotOrBlankTextAppliesNothingButSwitchingOffAlwaysWithdraws)
{
    // Spaces around the dot do not matter when switching on. Switching off still sends "BC-", with
    // the text exactly as the rules hold it, spaces included.
    for (const char *texto : {".", " . ", "  ", ""}) {
        log.clear();
        repo->linhas.clear();
        regras[145] = {"Agarrar", texto};
        svc.SetaAcao("A", "145", "");
        EXPECT_EQ(com("BC"), QStringList()) << '"' << texto << '"';
        svc.SetaAcao("D", "145", "");
        EXPECT_EQ(com("BC"), QStringList{QString("BC-|AÇA_145|P|") + texto}) << '"' << texto << '"';
        EXPECT_TRUE(repo->linhas.isEmpty());
    }
}

TEST_F(ServicoAcoesTest, RaisingTheDeadSetsDyingHitPointsAndTheStatusLine)
{
    TFichaFalsa ficha;
    EstadoBeneficios().ficha = &ficha;
    regras[185] = {"Morto", "<MORTO>|"};
    // Hit points below -1 are raised to -1, as -12 shows, and higher ones such as 4 stay. In the
    // status line NEP replaces what stands before the colon; with no colon it is put in front of
    // the whole text.
    const struct {
        int pv, depois;
        const char *resumo, *novo;
    } casos[] = {{-12, -1, "MOR: caído", "NEP: caído"}, {-1, -1, "MOR:", "NEP:"}, {4, 4, "sem dois pontos", "NEPsem dois pontos"}};
    for (const auto &c : casos) {
        EstadoBeneficios().pv.PV_ATU = c.pv;
        EstadoBeneficios().pv.PV_MAX = 20;
        repo->resumo = c.resumo;
        repo->Acrescenta("PDJ_7", "185", "Morto", 1, 999, 3, "AÇA_185", "<MORTO>|");
        svc.SetaAcao("D", "185", "");
        // The saved value, the one in memory and the one shown on the sheet must all agree, here
        // and in the two checks that follow.
        EXPECT_EQ(repo->gravado, QString(c.novo) + "|" + QString::number(c.depois));
        EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, c.depois);
        EXPECT_EQ(ficha.mostrado, QString::number(c.depois) + "/20");
        EXPECT_TRUE(repo->linhas.isEmpty());
    }
    // An ally's death is not the character's.
    repo->gravado.clear();
    Sessao().OrgPDJ = "Aliados";
    Sessao().vTPINI = "Con_1_7";
    svc.SetaAcao("D", "185", "");
    // GravaResumoPV writes at least the bar between its two values, so an empty text shows that it
    // was not called.
    EXPECT_EQ(repo->gravado, "");
}

TEST_F(ServicoAcoesTest, ALinkedStatusStartsAndTheNextEndIsReadFromItsOwnText)
{
    // Action 20 names 21 as its linked status and 30 as the effect to end, but 21 has an end tag
    // of its own. Once 21 has started, its "<STO>31" is the one followed.
    regras[20] = {"Investida", "<ATQ>2|<ROD>2|<STS>21|<STO>30|"};
    regras[21] = {"Desprevenido", "<CA>-2|<STO>31|"};
    regras[30] = {"Caído", "<CA>-4|"};
    regras[31] = {"Em pé", "<CA>0|"};
    repo->Acrescenta("PDJ_7", "30", "Caído", 1, 999, 3, "AÇA_30", "<CA>-4|");
    repo->Acrescenta("PDJ_7", "31", "Em pé", 1, 999, 3, "AÇA_31", "<CA>0|");
    svc.SetaAcao("A", "20", "");

    QStringList ids;
    // Lengths are compared rather than end rounds: 30 keeps its seeded 999 - 1 = 998, while 20 and
    // 21 both run 2 rounds from round 5. Without the link, 21 would get 999, as its text has no
    // duration.
    for (const auto &l : repo->linhas)
        ids << l.idAcao + ":" + QString::number(l.rods.toInt() - l.rodada.toInt());
    // The linked status lasts as long as the action; "<STO>31" of its own text ends 31, 30 stays.
    EXPECT_EQ(ids, (QStringList{"30:998", "20:2", "21:2"}));
    EXPECT_EQ(com("BC-"), QStringList{"BC-|AÇA_31|P|<CA>0|"});
    // Linked steps move the selection along, so it rests on 31, the last action handled, and not
    // on 20, the one asked for.
    EXPECT_EQ(svc.selecionada.ACAO, "Em pé");
}

// A linked status whose row the rules lack, or rows that name each other, end after a
// few steps instead of calling themselves until the stack runs out.
TEST_F(ServicoAcoesTest, LinkedStatusesThatGoRoundStop)
{
    // In the first case 40 points to 99, which regras does not hold. In the second 40 points to 41
    // and 41 points back to 40.
    for (const auto &[caso, ligada] : std::vector<std::pair<const char *, int>>{{"sem linha", 99}, {"ciclo", 41}}) {
        SCOPED_TRACE(caso);
        repo->linhas.clear();
        regras.clear();
        regras[40] = {"Atordoante", QStringLiteral("<ROD>1|<STS>%1|").arg(ligada)};
        regras[41] = {"Atordoado", "<CA>-2|<STS>40|"};
        svc.SetaAcao("A", "40", "");
        QStringList ids;
        for (const auto &l : repo->linhas)
            ids << l.idAcao;
        EXPECT_TRUE(ids.contains("40")) << ids.join(',').toStdString();
        // The service outlives the call, so a count left above zero would carry over into the next
        // switch-on.
        EXPECT_EQ(svc.ligadas, 0);
    }
}

TEST_F(ServicoAcoesTest, DurationsComeFromTheEffectsOwnText)
{
    // With no tag the effect gets 999 rounds. "<DUR>" wins over "<ROD>" when both are there, a
    // value that is negative or not a number gives 99, and zero is accepted as it stands.
    const struct {
        const char *texto;
        int rodadas;
    } casos[] = {{"<CA>1|", 999},         {"<ROD>3|", 3},    {"<ROD>NV|", 4},   {"<DUR>5|<ROD>2|", 5},
                 {"<DUR>abc|", 99},       {"<DUR>-1|", 99},  {"<ROD>x|", 99},   {"<DUR>0|", 0}};
    for (const auto &c : casos) {
        repo->linhas.clear();
        // Action 0 has no entry in regras; its benefits come from the third argument.
        svc.SetaAcao("A", "0", c.texto);
        ASSERT_EQ(repo->linhas.size(), 1) << c.texto;
        EXPECT_EQ(rods(), c.rodadas) << c.texto;
    }

    // A 999-round effect does not lend its rounds to the next one.
    repo->linhas.clear();
    regras[60] = {"Postura", "<CA>1|"};
    regras[61] = {"Ímpeto", "<ATQ>1|<ROD>3|"};
    svc.SetaAcao("A", "60", "");
    svc.SetaAcao("A", "61", "");
    EXPECT_EQ(rods(0), 999);
    EXPECT_EQ(rods(1), 3);
    EXPECT_EQ(svc.duracaoEfeito, "3");

    // A duration the caller sets serves the next call only, as a default: the effect's
    // own "<DUR>" holds over it, and "x" (until switched off) is 99.
    const struct {
        // The caller's 7 beats "<ROD>3" but loses to "<DUR>3", so the two tags are not
        // interchangeable once a caller sets a duration.
        const char *texto;
        int rodadas;
    } padroes[] = {{"<ATQ>1|", 7}, {"<ATQ>1|<ROD>3|", 7}, {"<ATQ>1|<DUR>3|", 3}, {"<ATQ>1|<DUR>x|", 99}};
    regras[62] = {"Bênção", ""};
    for (const auto &c : padroes) {
        repo->linhas.clear();
        regras[62].second = c.texto;
        svc.duracaoProxima = "7";
        svc.SetaAcao("A", "62", "");
        // A second effect without a tag must get 999 again, which shows that the 7 was used up by
        // the call before.
        svc.SetaAcao("A", "60", "");
        ASSERT_EQ(repo->linhas.size(), 2) << c.texto;
        EXPECT_EQ(rods(0), c.rodadas) << c.texto;
        EXPECT_EQ(rods(1), 999) << c.texto;
        EXPECT_EQ(svc.duracaoProxima, "") << c.texto;
    }
}

TEST_F(ServicoAcoesTest, EveryWayOutRefreshesItsContextEvenAfterAnError)
{
    regras[12] = {"Fúria", "<FOR>4|"};
    // The context picks the refresh: a sheet prints, a form recalculates before it is rebuilt, an
    // ally is mounted again. A fault is placed on the insert when switching on and on the read
    // when switching off, and the last case runs without one.
    const struct {
        const char *org;
        const char *falha;
        const char *ad;
        QStringList refresco;
    } casos[] = {{"Ficha", "Insere", "A", {"Imprime"}},
                 {"Ficha", "DaAcao", "D", {"Imprime"}},
                 {"Forma", "Insere", "A", {"CalculoAtivos", "RefazForma"}},
                 {"Aliados", "Insere", "A", {"Monta"}},
                 {"Forma", "", "A", {"CalculoAtivos", "RefazForma"}}};
    for (const auto &c : casos) {
        log.clear();
        repo->linhas.clear();
        repo->falhaEm = c.falha;
        Sessao().OrgPDJ = c.org;
        Sessao().vTPINI = "Ani_1_7";
        // Both lists are emptied because an origin still listed could make the ally case stop
        // early, with no refresh to see.
        Sessao().vAtivosAli.clear();
        Sessao().vAllAtivos.clear();
        if (QString(c.falha).isEmpty())
            svc.SetaAcao(c.ad, "12", "");
        else
            EXPECT_THROW(svc.SetaAcao(c.ad, "12", ""), std::runtime_error) << c.org << c.falha;
        QStringList visto;
        for (const QString &l : log)
            if (l == "Imprime" || l == "CalculoAtivos" || l == "RefazForma" || l == "Monta")
                visto << l;
        EXPECT_EQ(visto, c.refresco) << c.org << c.falha;
        // Must hold after a throw as well, or the session would go on believing that an ally is
        // being built.
        EXPECT_FALSE(Sessao().vMontando);
    }
}

TEST_F(ServicoAcoesTest, WithoutACampaignRowsGoByCampaignZero)
{
    regras[12] = {"Fúria", "<FOR>4|"};
    // Empty, zero, unreadable and negative campaigns all become 0. Insert, repeat and delete have
    // to agree on that number: the second switch-on must meet the first row, and switching off
    // must find it.
    for (const char *cmp : {"", "0", "abc", "-2"}) {
        repo->linhas.clear();
        Sessao().vID_CMP = cmp;
        svc.SetaAcao("A", "12", "");
        svc.SetaAcao("A", "12", "");
        ASSERT_EQ(repo->linhas.size(), 1) << cmp;
        EXPECT_EQ(repo->linhas[0].idCmp, 0) << cmp;
        svc.SetaAcao("D", "12", "");
        EXPECT_TRUE(repo->linhas.isEmpty()) << cmp;
    }
}

TEST_F(ServicoAcoesTest, AMastersGrantIsSwitchedOffByItsRowOrName)
{
    // Seeded directly because InsereSeAusente would refuse the second and third rows, which share
    // owner, action and campaign with the first. The id is copied at once, as the reference may
    // not outlive the next append.
    const qint64 a = repo->Acrescenta("PDJ_7", "50", "Bênção", 1, 999, 3, "BON_1", "<ATQ>1|").id;
    const qint64 b = repo->Acrescenta("PDJ_7", "50", "Bênção", 1, 999, 3, "BON_1", "<ATQ>2|").id;
    const qint64 c = repo->Acrescenta("PDJ_7", "50", "Prece", 1, 999, 3, "BON_2", "<ATQ>3|").id;
    svc.selecionada.ORG = "BON_1";

    TOpcoesSeta porLinha;
    porLinha.idLinha = b;
    svc.SetaAcao("D", "50", "", porLinha);
    // The first two rows share name and origin, so the row id alone tells them apart. The text
    // withdrawn is that row's own "<ATQ>2|", not the "<ATQ>1|" of its twin.
    EXPECT_EQ(com("BC-"), QStringList{"BC-|BON_1|P|<ATQ>2|"});
    ASSERT_EQ(repo->linhas.size(), 2);
    EXPECT_EQ(repo->linhas[0].id, a);
    EXPECT_EQ(repo->linhas[1].id, c);

    TOpcoesSeta porNome;
    // Of the two rows left, the name picks out the third and keeps the first, although both are
    // action 50.
    porNome.nome = "Prece";
    svc.SetaAcao("D", "50", "", porNome);
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].id, a);

    // No name passed: the selected action's.
    svc.selecionada.ACAO = "Bênção";
    svc.SetaAcao("D", "50", "");
    EXPECT_TRUE(repo->linhas.isEmpty());
}

TEST_F(ServicoAcoesTest, ActionsThatOpenAnotherForm)
{
    Sessao().vPDJ = true;
    const struct {
        const char *id, *texto;
        // Ids 23, 292 and 293 open the spells and 294 does not. For damage, the dice inside the
        // brackets are sent, so "Fogo(2d6)" gives "2d6"; with DNA after the bracket nothing is
        // sent at once, because the dice are kept for later rolls.
        QStringList esperado;
    } casos[] = {
        {"23", "<CA>1|", {"Magias"}},       {"292", "<CA>1|", {"Magias"}},    {"293", "<CA>1|", {"Magias"}},
        {"294", "<CA>1|", {}},              {"236", "<CA>1|", {"NovoDia|1"}}, {"114", "<CA>1|", {"Iniciativa"}},
        {"0", "<DAN>Fogo(2d6)|", {"Dano|2d6"}},
        {"0", "<DAN>Fogo(2d6)DNA|", {}},    {"0", "<ATQ>1d4|", {"Rola|<ATQ>1d4|"}},
    };
    for (const auto &c : casos) {
        log.clear();
        Sessao().vDNA.clear();
        Sessao().vAguardando.clear();
        // Damage sent at once puts FrmAcoes in front of this list, so each case starts again from
        // the sheet alone.
        Sessao().CallingFormName = "FrmFichas";
        svc.SetaAcao("A", c.id, c.texto);
        QStringList visto;
        for (const QString &l : log)
            if (!l.startsWith("BC") && l != "Imprime")
                visto << l;
        EXPECT_EQ(visto, c.esperado) << c.id << c.texto;
    }
    // Each pass resets both values, so these two checks speak for the last case, the attack roll.
    EXPECT_EQ(Sessao().vDNA, "");
    EXPECT_EQ(Sessao().CallingFormName, "FrmFichas");

    // Damage every round joins the later rolls' entries and leaves them when switched off.
    Sessao().vDNA = "1d4";
    svc.SetaAcao("A", "0", "<DAN>Fogo(2d6)DNA|");
    // The new dice are added after a comma and the entry already there is kept.
    EXPECT_EQ(Sessao().vDNA, "1d4,2d6");
    svc.SetaAcao("A", "0", "<DAN>Ácido(1d8)|");
    EXPECT_EQ(Sessao().CallingFormName, "FrmAcoes,FrmFichas");
    EXPECT_FALSE(Sessao().FormReady);
    // The "2d6" joined the list under action 0, yet switching off 70 takes it out: the entry is
    // found by its damage text, not by the action that added it.
    repo->Acrescenta("PDJ_7", "70", "Chamas", 1, 999, 3, "AÇA_70", "<DAN>Fogo(2d6)DNA|");
    svc.SetaAcao("D", "70", "");
    EXPECT_EQ(Sessao().vDNA, "1d4");
    EXPECT_EQ(Sessao().vAguardando, "");
}

TEST_F(ServicoAcoesTest, ExtraDamageEntries)
{
    // The entry is the dice, then "<NID>" if present, then the elements. Elements add up: "ácido"
    // before and "frio" in the text give "ácido, frio". Without brackets, as in "<DAN>3|", the
    // entry is empty and the elements stay as they were.
    const struct {
        const char *texto, *antes, *entrada, *depois;
    } casos[] = {
        {"<DAN>Fogo(2d6)DNA|<ELE>fogo|", "", "2d6<ELE>fogo</ELE>", "fogo"},
        {"<DAN>(1d4+1)|<NID>|", "ácido", "1d4+1<NID><ELE>ácido</ELE>", "ácido"},
        {"<DAN>Frio(1d6)|<ELE>frio|", "ácido", "1d6<ELE>ácido, frio</ELE>", "ácido, frio"},
        {"<DAN>3|", "", "", ""},
    };
    for (const auto &c : casos) {
        // A fresh copy for each case, because the second argument is both read and written.
        QString elementos = c.antes;
        EXPECT_EQ(TServicoAcoes::EntradaDano(c.texto, elementos), c.entrada) << c.texto;
        EXPECT_EQ(elementos, c.depois) << c.texto;
    }
}

TEST_F(ServicoAcoesTest, DailyFeatUsesAndShapesFromTheFeatTag)
{
    // A use is spent when the tag has a numeric feat and a count in square brackets and the caller
    // list names the sheet or the forms. Feat 40 opens the forms instead, and FrmAcoes alone does
    // nothing.
    const struct {
        const char *chamador, *texto;
        QStringList esperado;
    } casos[] = {{"FrmFichas", "<TAL>12[1]|", {"BaixaTalDia|12"}},
                 {"FrmAcoes, frmformas", "<TAL>12[1]|", {"BaixaTalDia|12"}},
                 {"FrmFichas", "<TAL>40[1]|", {"Formas"}},
                 {"FrmFichas", "<TAL>12|", {}},
                 {"FrmFichas", "<TAL>x[1]|", {}},
                 {"FrmAcoes", "<TAL>12[1]|", {}}};
    for (const auto &c : casos) {
        log.clear();
        Sessao().CallingFormName = c.chamador;
        svc.SetaAcao("A", "0", c.texto);
        EXPECT_EQ(com("BaixaTalDia") + com("Formas"), c.esperado) << c.chamador << c.texto;
    }
}

TEST_F(ServicoAcoesTest, AnIdThatIsNotANumberQueriesNothingAndSpendsNothing)
{
    // With this caller the tag would spend a use for a valid id, so an empty log can be put down
    // to the id itself.
    Sessao().CallingFormName = "FrmFichas";
    // "12a" and "1 or 1=1" begin with digits, so the whole text has to be a number, not just its
    // start.
    for (const char *id : {"12a", "1 or 1=1", "", "abc"}) {
        repo->chamadas.clear();
        log.clear();
        svc.SetaAcao("A", id, "<TAL>12[1]|");
        svc.SetaAcao("D", id, "");
        EXPECT_EQ(repo->chamadas, QStringList()) << id;
        EXPECT_EQ(com("BaixaTalDia"), QStringList()) << id;
    }
}

TEST_F(ServicoAcoesTest, SwitchingOffClearsTheFlagsOfItsOrigin)
{
    // TAL_78 and TAL_2412 reset the power value, TAL_11 the surprise attack and TAL_2371 the
    // opponents. TAL_1 and TAL_7 are the beginnings of other origins here and must clear nothing,
    // so the whole origin is compared.
    const struct {
        const char *org;
        int poder;
        bool surpresa;
        const char *oponentes;
    } casos[] = {{"TAL_78", 0, true, "3,4"}, {"TAL_2412", 0, true, "3,4"}, {"TAL_11", 2, false, "3,4"},
                 {"TAL_2371", 2, true, ""},  {"TAL_1", 2, true, "3,4"},    {"TAL_7", 2, true, "3,4"}};
    for (const auto &c : casos) {
        svc.valorPoder = 2;
        svc.ataqueSurpresa = true;
        svc.oponentes = "3,4";
        svc.selecionada.ORG = c.org;
        svc.SetaAcao("D", "0", "");
        EXPECT_EQ(svc.valorPoder, c.poder) << c.org;
        EXPECT_EQ(svc.ataqueSurpresa, c.surpresa) << c.org;
        EXPECT_EQ(svc.oponentes, c.oponentes) << c.org;
    }
    // The opposite direction: switching on TAL_1994 raises the flag, so it is lowered first.
    svc.ataqueSurpresa = false;
    svc.selecionada.ORG = "TAL_1994";
    svc.SetaAcao("A", "0", "<CA>1|");
    EXPECT_TRUE(svc.ataqueSurpresa);
}

TEST_F(ServicoAcoesTest, TheTrackerActingForAPlayerTellsHisSheet)
{
    TGradeFalsaServico grade;
    EstadoBeneficios().grade = &grade;
    Sessao().CallingFormName = "FrmAcoes, FrmINI";
    Sessao().OrgPDJ.clear();
    // There is no open character, so the owner comes from chaveDono. The rows are then stored with
    // character 0 and "PDJ_9" as their type.
    Sessao().vID_PER = "0";
    svc.selecionada.chaveDono = "PDJ_9";
    grade.linhas[1][ColunaGrade::TP] = "PDJ";
    grade.linhas[1][ColunaGrade::ID] = "9";
    svc.SetaAcao("A", "0", "<CA>1|");
    svc.SetaAcao("D", "0", "");
    // One message for switching on and one for switching off, each naming campaign 3 and player 9
    // from the grid's current row.
    EXPECT_EQ(com("Canal"), (QStringList{"Canal|E|PDJ|3|9||IMP|", "Canal|E|PDJ|3|9||IMP|"}));
    EXPECT_EQ(com("BC|"), QStringList{"BC|" + svc.selecionada.ORG + "|M|<CA>1|"});
    ASSERT_TRUE(repo->linhas.isEmpty());

    log.clear();
    svc.SetaAcao("A", "0", "<CA>1|");
    EXPECT_EQ(repo->linhas.last().tipo, "PDJ_9");
    EXPECT_EQ(repo->linhas.last().idPer, 0);
    // chaveDono still says "PDJ_9", so it is the type in the grid row that decides: the count
    // stays at the one message sent while it read "PDJ".
    grade.linhas[1][ColunaGrade::TP] = "CRI";
    svc.SetaAcao("A", "0", "<CA>1|");
    EXPECT_EQ(com("Canal").size(), 1);
}

TEST_F(ServicoAcoesTest, TheBoardShowsTheOwnersStatus)
{
    // The status is sent while the board is open, and names the character's key first and the
    // ally's vTPINI once the context changes.
    Sessao().vVTTAberto = true;
    svc.SetaAcao("A", "0", "<CA>1|");
    Sessao().OrgPDJ = "Aliados";
    Sessao().vTPINI = "Fam_1_7";
    svc.selecionada.ORG = "X_1";
    svc.SetaAcao("D", "0", "");
    EXPECT_EQ(com("Status"), (QStringList{"Status|PDJ_7", "Status|Fam_1_7"}));
}

}

namespace {

class FinalizarTest : public ServicoAcoesTest {};

TEST_F(FinalizarTest, AnEffectEndsWhenTheRoundReachesItsEnd)
{
    // An effect ends when the current round plus turnos reaches rods: 398 + 600 = 998 is short of
    // 999, and 399 + 600 meets it. It also ends when rods is not above rodada, as with 5 and 5 in
    // round 1. Text that is not a number counts as 0, so "x" to 8 still runs in round 7 and "3" to
    // "y" ends at once.
    const struct {
        const char *rodada, *rods;
        int atual, turnos;
        bool acaba;
    } casos[] = {
        {"5", "8", 7, 0, false},  {"5", "8", 8, 0, true},    {"5", "8", 12, 0, true},  {"5", "5", 1, 0, true},
        {"5", "4", 0, 0, true},   {"0", "999", 398, 600, false}, {"0", "999", 399, 600, true},
        {"2", "20", 9, 10, false}, {"2", "20", 10, 10, true}, {"", "", 0, 0, true},    {"x", "8", 7, 0, false},
        {"3", "y", 0, 0, true},
    };
    for (const auto &c : casos) {
        repo->linhas.clear();
        log.clear();
        TLinhaAtivo &l = repo->Acrescenta("PDJ_7", "12", "Fúria", 0, 0, 3, "AÇA_12", "<FOR>4|");
        // Written through the reference because Acrescenta takes numbers and could not store "" or
        // "x".
        l.rodada = c.rodada;
        l.rods = c.rods;
        Sessao().vRodada = c.atual;
        // MAG_1 has no row here and must survive, which shows that one origin is taken out and the
        // list is not simply emptied.
        Sessao().vAllAtivos = "AÇA_12,MAG_1";
        svc.Finalizar(c.turnos, "PDJ_7", false);
        EXPECT_EQ(repo->linhas.isEmpty(), c.acaba) << c.rodada << " " << c.rods << " " << c.atual << "+" << c.turnos;
        EXPECT_EQ(Sessao().vAllAtivos, c.acaba ? "MAG_1" : "AÇA_12,MAG_1") << c.rodada << " " << c.rods;
        EXPECT_EQ(com("BC-").size(), c.acaba ? 1 : 0);
    }
}

TEST_F(FinalizarTest, TellsWhatEndedAndWhatStillRuns)
{
    const QString fim1 = "A ação Fúria Foi desativada, reative-a se necessário!";
    // With turnos 0 just the ended effects are told; with 10 the running ones follow after a
    // carriage return, which is there even when nothing ended. Singular or plural follows the
    // joined names, so the single row "Luz, Som" is told in the plural.
    const struct {
        QStringList acabam, seguem;
        int turnos;
        QString texto;
    } casos[] = {
        {{}, {}, 10, ""},
        {{}, {"Fúria"}, 0, ""},
        {{"Fúria"}, {}, 0, fim1},
        {{"Fúria"}, {"Faro"}, 0, fim1},
        {{"Fúria", "Faro"}, {}, 0, "Foram desativadas as Seguintes ações: Fúria, Faro, reative-as se necessário!"},
        {{"Luz, Som"}, {}, 0, "Foram desativadas as Seguintes ações: Luz, Som, reative-as se necessário!"},
        {{}, {"Faro"}, 10, "\rA Seguinte Ação/Status está ativa: Faro"},
        {{}, {"Faro", "Bênção"}, 10, "\rAs Seguintes Ações/Status estão ativas: Faro, Bênção"},
        {{"Fúria"}, {"Faro"}, 10,
         "A Ação/Status Fúria Foi desativada, reative-a se necessário!\rA Seguinte Ação/Status está ativa: Faro"},
        {{"Fúria", "Luz"}, {"Faro", "Bênção"}, 10,
         "Foram desativadas as Seguintes Ações/Status: Fúria, Luz, reative-as se necessário!\r"
         "As Seguintes Ações/Status estão ativas: Faro, Bênção"},
    };
    // Past the end at 5 and far from the one at 999, even with 10 turns added.
    Sessao().vRodada = 20;
    for (const auto &c : casos) {
        repo->linhas.clear();
        log.clear();
        int id = 100;
        for (const QString &n : c.acabam) {
            // The row and its action share one number.
            const QString num = QString::number(id++);
            repo->Acrescenta("PDJ_7", num, n, 1, 5, 3, "AÇA_" + num);
        }
        for (const QString &n : c.seguem) {
            // The row and its action share one number.
            const QString num = QString::number(id++);
            repo->Acrescenta("PDJ_7", num, n, 1, 999, 3, "AÇA_" + num);
        }
        svc.Finalizar(c.turnos, "PDJ_7", true);
        // An empty text stands for no message at all, not for a blank one.
        EXPECT_EQ(com("Msg|"), c.texto.isEmpty() ? QStringList() : QStringList{"Msg|" + c.texto})
            << c.acabam.join('/').toStdString();
        EXPECT_EQ(repo->linhas.size(), c.seguem.size());
    }
    // Not asked to tell: nothing shown.
    repo->linhas.clear();
    repo->Acrescenta("PDJ_7", "12", "Fúria", 1, 5, 3, "AÇA_12");
    log.clear();
    svc.Finalizar(0, "PDJ_7", false);
    EXPECT_EQ(com("Msg|"), QStringList());
    EXPECT_TRUE(repo->linhas.isEmpty());
}

TEST_F(FinalizarTest, OnlyTheOwnersRowsOfThisCampaignAreRead)
{
    repo->Acrescenta("PDJ_7", "12", "Fúria", 1, 2, 3, "AÇA_12");
    repo->Acrescenta("PDJ_7", "13", "Faro", 1, 2, 4, "AÇA_13");    // another campaign
    repo->Acrescenta("PDJ_8", "14", "Luz", 1, 2, 3, "AÇA_14");     // another owner
    repo->Acrescenta("PDJ_7", "50", "Bênção", 1, 2, 3, "BON_9", "<ATQ>1|");
    Sessao().vRodada = 9;
    svc.Finalizar(0, "PDJ_7", true);
    QStringList restam;
    for (const auto &l : repo->linhas)
        restam << l.acao;
    EXPECT_EQ(restam, (QStringList{"Faro", "Luz"}));
    EXPECT_EQ(com("Msg|"), QStringList{"Msg|Foram desativadas as Seguintes ações: Fúria, Bênção, reative-as se necessário!"});
    // The expired grant is withdrawn as itself, whatever action was selected last.
    EXPECT_EQ(com("BC-").last(), "BC-|BON_9|P|<ATQ>1|");

    // The tracker reads only its own combatants' rows (written with no character).
    repo->linhas.clear();
    log.clear();
    // Called from the tracker, the reading is limited to rows with character 0, so "Faro", seeded
    // with character 7, stays although its end has passed.
    Sessao().CallingFormName = "FrmINI";
    svc.selecionada.chaveDono = "CRI_4_1";
    repo->Acrescenta("CRI_4_1", "12", "Fúria", 1, 2, 3, "AÇA_12", "", 0);
    repo->Acrescenta("CRI_4_1", "13", "Faro", 1, 2, 3, "AÇA_13", "", 7);
    svc.Finalizar(0, "CRI_4_1", true);
    EXPECT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].acao, "Faro");

    // No owner: nothing at all.
    repo->chamadas.clear();
    svc.Finalizar(0, "", true);
    EXPECT_EQ(repo->chamadas, QStringList());
}

// The tracker ends a combatant's effects at its turn whatever row its last action was for:
// the rows go, and the tracker hears of that combatant once they are gone.
TEST_F(FinalizarTest, TheTrackerEndsTheRowsOfTheCombatantWhoseTurnItIs)
{
    Sessao().CallingFormName = "FrmINI";
    QStringList avisos;
    svc.vizinhos.EfeitoNoRastreador = [&](const QString &dono) {
        // The row count is taken at the moment of the call. "CRI_4_1|1" therefore shows that the
        // ended row had already gone when the tracker was told, leaving the other combatant's row.
        avisos << dono + "|" + QString::number(repo->linhas.size());
    };
    svc.selecionada.chaveDono = "CRI_9";
    repo->Acrescenta("CRI_4_1", "130", "Atordoado", 1, 3, 3, "AÇA_130", "<CA>-2|<SDC>|", 0);
    repo->Acrescenta("CRI_9", "12", "Fúria", 1, 9, 3, "AÇA_12", "", 0);
    Sessao().vRodada = 4;
    svc.Finalizar(0, "CRI_4_1", false);
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].tipo, "CRI_9");
    ASSERT_FALSE(avisos.isEmpty());
    EXPECT_EQ(avisos.last(), "CRI_4_1|1");
    EXPECT_EQ(svc.selecionada.chaveDono, "CRI_9") << "what was selected stays so";

    // Nothing ended: no word to the tracker.
    avisos.clear();
    // This row ends in round 9 and it is round 4, so nothing is due.
    svc.Finalizar(0, "CRI_9", false);
    EXPECT_EQ(avisos, QStringList());
}

// An effect begun in round 5 for three rounds counts down as the rounds turn, from the
// server and from the cache alike; it never shows more than it was given nor less than 0.
TEST_F(FinalizarTest, TheDurationCountsDownWithTheRound)
{
    repo->Acrescenta("PDJ_7", "12", "Fúria", 5, 8, 3, "AÇA_12");
    // What is left is 8 minus the round, held between 0 and 3. Round 6 gives 2, round 0 would give
    // 8 and is cut to 3, and round 9 would give -1 and shows 0.
    const struct {
        int rodada;
        const char *texto;
    } casos[] = {{0, "3 Rodadas"}, {5, "3 Rodadas"}, {6, "2 Rodadas"}, {7, "1 Rodadas"}, {9, "0 Rodadas"}};
    for (const auto &c : casos) {
        Sessao().vRodada = c.rodada;
        // Empties the cache so that the first question goes to the server. The call with two empty
        // texts then loads the cache, and the same question is answered from there.
        svc.LimpaRods();
        EXPECT_EQ(svc.GetRods("12", "x"), c.texto) << "asked, round " << c.rodada;
        EXPECT_EQ(svc.GetRods("", ""), "");
        EXPECT_EQ(svc.GetRods("12", "x"), c.texto) << "cached, round " << c.rodada;
    }
}

TEST_F(FinalizarTest, DurationTextsFromTheCacheOrTheServer)
{
    repo->Acrescenta("PDJ_7", "12", "Fúria", 5, 8, 3, "AÇA_12");
    // The round is 5 and 1001 - 5 is 996, yet 999 is expected below: this effect of 999 rounds is
    // shown at full length and not counted down, unlike action 12.
    repo->Acrescenta("PDJ_7", "1003", "Esquiva", 2, 1001, 3, "TAL_9");
    repo->Acrescenta("PDJ_8", "14", "Luz", 1, 3, 3, "AÇA_14");

    // Not loaded: each asks the server; nothing found is "0 Rodadas".
    EXPECT_EQ(svc.GetRods("12", "x"), "3 Rodadas");
    // No row has action 77, so the origin finds this one; likewise "abc" further down is matched
    // by origin alone.
    EXPECT_EQ(svc.GetRods("77", "TAL_9"), "999 Rodadas");
    EXPECT_EQ(svc.GetRods("14", "x"), "0 Rodadas");
    EXPECT_EQ(svc.GetRods("abc", "AÇA_12"), "3 Rodadas");
    EXPECT_EQ(repo->chamadas.count("DaAcaoOuOrigem"), 4);

    // Loaded once: answered from the cache; "x" matches no origin.
    repo->chamadas.clear();
    EXPECT_EQ(svc.GetRods("", ""), "");
    // From the cache a miss gives an empty text, not the "0 Rodadas" of a server miss. Action 14
    // is a miss because its row belongs to another owner.
    const struct {
        const char *id, *org, *texto;
    } casos[] = {{"12", "x", "3 Rodadas"}, {"1003", "x", "999 Rodadas"}, {"99", "TAL_9", "999 Rodadas"},
                 {"14", "x", ""},          {"99", "x", ""},              {"", "X", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(svc.GetRods(c.id, c.org), c.texto) << c.id << c.org;
    // One read of the owner's rows served all the questions above.
    EXPECT_EQ(repo->chamadas, QStringList{"Todas"});

    // A load that finds nothing still counts as loaded: its empty entry matches nothing.
    svc.LimpaRods();
    repo->linhas.clear();
    EXPECT_EQ(svc.GetRods("", ""), "");
    EXPECT_EQ(svc.GetRods("", "y"), "");
    EXPECT_EQ(svc.GetRods("12", "x"), "");
    svc.LimpaRods();
    EXPECT_EQ(svc.GetRods("12", "x"), "0 Rodadas");
}

}

namespace {

TEST_F(FinalizarTest, EndedRowsGoInOneDeleteYetAFollowUpStartsAfresh)
{
    regras[31] = {"Atordoado", "<CA>-2|<DUR>1|"};
    repo->Acrescenta("PDJ_7", "12", "Fúria", 1, 3, 3, "AÇA_12");
    repo->Acrescenta("PDJ_7", "13", "Faro", 1, 3, 3, "AÇA_13");
    repo->Acrescenta("PDJ_7", "14", "Luz", 1, 3, 3, "AÇA_14");
    Sessao().vRodada = 6;
    svc.Finalizar(0, "PDJ_7", false);
    EXPECT_TRUE(repo->linhas.isEmpty());
    // Three ended rows cost one read and one delete. The calls are compared in full, so a delete
    // for each row would show up here.
    EXPECT_EQ(repo->chamadas, (QStringList{"DoDono", "ApagaLinhas"}));

    // The follow-up of an ended effect is itself ending in the same pass, listed first:
    // it is deleted before the follow-up looks for it, so it starts again.
    repo->chamadas.clear();
    // Added before action 30, whose "<STE>31|" names it, so the pass meets the old status before
    // the effect that starts it anew.
    repo->Acrescenta("PDJ_7", "31", "Atordoado", 1, 3, 3, "AÇA_31", "<CA>-2|<DUR>1|");
    repo->Acrescenta("PDJ_7", "30", "Golpe", 1, 3, 3, "AÇA_30", "<ATQ>1|<STE>31|");
    svc.Finalizar(0, "PDJ_7", false);
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].idAcao, "31");
    // The old row began in round 1 and ended in 3. Starting in 6 and ending in 6 + 1 = 7 proves a
    // new one, which InsereSeAusente would have refused had the old row still been there.
    EXPECT_EQ(repo->linhas[0].rodada, "6");
    EXPECT_EQ(repo->linhas[0].rods, "7");
}

}

// Loading a character: record and sheet into the state, the invitation question, the
// access rule, experience and levels, ability sets and skills, with a fake server.
#include "RegistroTexto.h"
#include "Montagem.h"

#include "Beneficios.h"
#include "Campanha.h"
#include "ClassesBeneficio.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "Personagem.h"
#include "Sessao.h"
#include "Stores.h"

#include <gtest/gtest.h>
#include <QMap>
#include <functional>

namespace {

// Stands in for the main window and records what the load pushes to it. Questions are stored
// instead of answered, so a test can replay an answer later through Junta with the arguments it
// was asked with.
struct FormFalso : IFormMontagem {
    QString titulo, topo;
    QList<std::tuple<int, qint64, QString>> perguntas;
    void SetTitulo(const QString &t) override { titulo = t; }
    void SetTopo(const QString &t) override { topo = t; }
    void RecarregarIdentidade() override {}
    int limpezasMagias = 0;
    void LimpaMagias() override { ++limpezasMagias; }
    void Pergunta(int n, const QString &, qint64 id, const QString &cmp) override { perguntas.append({n, id, cmp}); }
};

// Stands in for the levels form. A key absent from edits means that its setter was not called
// since the object was created, which value() reads as an empty text.
struct NiveisFalsoMontagem : IFormNiveis {
    QMap<QString, QString> edits;
    // The marker letters separate "setter not called" from "set to blanks": a roll without stored
    // values must turn the x cells into six empty ones, while untouched lists keep p and q.
    QStringList iniciais = QStringList(6, "x"), perm = QStringList(6, "p"), permNiv = QStringList(6, "q");
    bool sorteio = false;
    int recontas = 0;
    QString AjustePermanente(int) const override { return {}; }
    void SetAjustePermanente(int, const QString &) override {}
    void AtrPerm(bool) override {}
    void LimpaLog() override {}
    void SetAjuste(const QString &v) override { edits["Ajuste"] = v; }
    void SetNV(const QString &v) override { edits["NV"] = v; }
    void SetXP(const QString &v) override { edits["XP"] = v; }
    void SetNEP(const QString &v) override { edits["NEP"] = v; }
    void SetDvTmp(const QString &v) override { edits["DvTmp"] = v; }
    void SetIniciais(const QStringList &v) override { iniciais = v; }
    void SetPermanentes(const QStringList &v) override { perm = v; }
    void SetPermNivel(const QStringList &v) override { permNiv = v; }
    void MostraSorteio() override { sorteio = true; }
    void RecontaPontos() override { ++recontas; }
};

// Fixture whose services read its members at call time. A test describes the server by assigning
// registro, campanha, raca and the like, calls monta(), and may change them again before the next
// load.
class Montagem_ : public ::testing::Test {
protected:
    // The server and the rules database as the fake sees them.
    QString registro;
    QString campanha; // campanha.campanha row of the character's campaign
    QString convite;
    QString ficha;
    QString raca;
    QMap<QString, QString> tabelas; // other rules tables by name
    QString pericias = "Acrobacia,Blefar,Cavalgar,";
    // Copied over Campanha() whenever the fake LerConf runs, so a test must set rules here; a
    // value put straight into Campanha() would be overwritten by the load.
    TCampanha regras; // what LerConf puts in Campanha()

    // Logs of calls: queries as "base.table criterion", SQL sent to the local rules database, and
    // local configuration writes as "section/key=value". They grow across loads until a test
    // clears them.
    QStringList consultas, locais, configLocal;
    int gravacoesConf = 0, leiturasFicha = 0;
    FormFalso form;
    NiveisFalsoMontagem niveis;
    TServicosMontagem s;

    void SetUp() override
    {
        Personagem::RegistraEstado();
        Uteis::CreateStores();
        Uteis::LimpaPer();
        Sessao() = TSessao();
        Sessao().vID_USU = "3";
        Sessao().vID_PER = "7";
        Sessao().vVersao = "1.0";
        registro = Registro({{"ID", "7"}, {"ID_USU", "3"}, {"ID_CMP", "0"}, {"NOME", "Aldo"}, {"TP", "PDJ"}, {"PV", "12"}});
        // A starting level of 1 grants no experience, so tests that do not deal with levels cause
        // no campaign configuration write.
        regras.vNivelInicial = 1;
        // The query is logged before it is answered, so even a read that finds nothing leaves a
        // trace. A table that is neither a member nor in the map gives a null text, which stands
        // for no record.
        s.SelectRows = [this](const QString &b, const QString &t, const QString &, const QString &c) {
            consultas << b + "." + t + " " + c;
            if (t == "personagem")
                return registro;
            if (t == "campanha")
                return campanha;
            if (t == "convite")
                return convite;
            if (t == "vracas")
                return raca;
            if (tabelas.contains(t))
                return tabelas[t];
            return QString();
        };
        s.ListRows = [this](const QString &, const QString &, const QString &criterio) {
            consultas << "pericias " + criterio;
            return pericias;
        };
        // The id is the length of the name, which gives predictable ids without a table: "Guilda"
        // and "Blefar" both become 6.
        s.LookupID = [](const QString &, const QString &, const QString &nome) { return int(nome.size()); };
        // Only level 3 has an experience amount here, 3000; it is what a starting level of 3 is
        // expected to grant.
        s.LookupName = [](const QString &t, const QString &, const QString &id) {
            return t == "xppo" && id == "3" ? QString("3000") : QString();
        };
        s.ExecDD = [this](const QString &sql) {
            locais << sql;
            return true;
        };
        // Puts the current sheet text into the store under the character's id and counts the read,
        // so a test can prove that a refused character's sheet was not even requested.
        s.LerPer = [this](const QString &id) {
            ++leiturasFicha;
            Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", id.toLongLong(), ficha);
            return true;
        };
        s.LerConf = [this] { Campanha() = regras; };
        // Only counts the call. What the load wrote stays in the in-memory configuration document,
        // where conf() can read it.
        s.GravaConf = [this] {
            ++gravacoesConf;
            return true;
        };
        s.GravaConfigLocal = [this](const QString &sec, const QString &k, const QString &v) {
            configLocal << sec + "/" + k + "=" + v;
        };
        // A fixed day lets the dated experience entry be compared as exact text.
        s.Hoje = [] { return QString("14/12/2026"); };
    }
    // Sheet, session and campaign rules are shared by the whole process, so they are reset here to
    // keep one test's master flag or rules from reaching the next.
    void TearDown() override
    {
        Uteis::LimpaPer();
        Sessao() = TSessao();
        Campanha() = TCampanha();
    }

    TResultadoMontagem monta() { return Montagem::Montar(s, &form, &niveis); }
    // Reads the sheet as it stands in the store after the load, including keys the load wrote
    // itself, and not the text held in the ficha member.
    QString chave(const QString &secao, const QString &k) { return TFicha().Texto(secao, k); }
    QString conf(const QString &secao, const QString &k)
    {
        return Uteis::MemIniOp(Uteis::Doc::Conf, "L", secao, k);
    }
};

}

// Field by field, how record texts become session and state values. Blank hit points give -99,
// which keeps them apart from a real 0, while a text that is not a number gives 0. A blank
// campaign, with or without spaces, reads as "0".
TEST_F(Montagem_, RecordValuesAndFlags)
{
    const struct {
        const char *pv, *cmp, *tp, *paramPer;
        int pvAtu;
        const char *vIdCmp;
        bool pdj, pdm;
    } casos[] = {
        {"", "0", "PDJ", "", -99, "0", true, false},
        {"0", "   ", "PDJ", "", 0, "0", true, false},
        {"x", "", "PDM", "", 0, "0", false, true},
        {"25", "4", "PDM", "7", 25, "4", true, true},
    };
    for (const auto &c : casos) {
        Sessao().vParamPer = c.paramPer;
        // The name a quick creation left in the session is another character's.
        Sessao().vNomePer = "Thorin";
        Sessao().vMestre = true; // no invitation look-up here
        campanha = Registro({{"ID", c.cmp}, {"ID_USU", "3"}});
        registro = Registro({{"ID", "7"}, {"ID_USU", "3"}, {"ID_CMP", c.cmp}, {"NOME", "Aldo"}, {"TP", c.tp}, {"PV", c.pv}});
        ASSERT_TRUE(monta().erro.isEmpty()) << c.pv;
        EXPECT_EQ(EstadoBeneficios().pv.PV_ATU, c.pvAtu) << c.pv;
        EXPECT_EQ(Sessao().vID_CMP, c.vIdCmp) << c.cmp;
        EXPECT_EQ(Sessao().vPDJ, c.pdj) << c.tp << c.paramPer;
        EXPECT_EQ(EstadoPersonagem().naoJogador, c.pdm) << c.tp << c.paramPer;
        EXPECT_EQ(Sessao().vNomePer, "Aldo") << "the open character's name for the other forms' captions";
    }
    // The caption texts are those of the last case; the character id goes only into the top line.
    EXPECT_EQ(form.titulo, "Tavro       (1.0)       Aldo");
    EXPECT_EQ(form.topo, "(7) Aldo");
}

// A question needs three things at once: a user who is not the master, a character without a
// campaign, and an invitation that names one. SIT 1 asks question 135, SIT 3 and 5 ask 138.
TEST_F(Montagem_, InvitationQuestion)
{
    const struct {
        const char *nome;
        bool mestre;
        const char *cmpPer, *sit, *cmpConvite;
        int pergunta; // 0: none asked, nothing written locally
    } casos[] = {
        {"pessoal", false, "0", "1", "9", 135},
        {"aceito", false, "", "3", "9", 138},
        {"aceito 5", false, "0", "5", "9", 138},
        {"sem campanha no convite", false, "0", "1", " ", 0},
        {"nenhum convite", false, "0", nullptr, nullptr, 0},
        {"mestre", true, "0", "1", "9", 0},
        {"já em campanha", false, "4", "1", "9", 0},
    };
    for (const auto &c : casos) {
        form.perguntas.clear();
        configLocal.clear();
        Sessao().vMestre = c.mestre;
        campanha = Registro({{"ID", "4"}, {"ID_USU", "3"}});
        registro = Registro({{"ID", "7"}, {"ID_USU", "3"}, {"ID_CMP", c.cmpPer}, {"NOME", "Aldo"}, {"TP", "PDJ"}});
        // A null sit stands for no invitation row at all, which differs from a row whose campaign
        // is blank; both must end without a question.
        convite = c.sit ? Registro({{"ID", "31"}, {"ID_CMP", c.cmpConvite}, {"SIT", c.sit}, {"CAMPANHA", "Vale"}})
                        : QString();
        ASSERT_TRUE(monta().erro.isEmpty()) << c.nome;
        if (!c.pergunta) {
            EXPECT_TRUE(form.perguntas.isEmpty()) << c.nome;
            EXPECT_TRUE(configLocal.isEmpty()) << c.nome;
            continue;
        }
        ASSERT_EQ(form.perguntas.size(), 1) << c.nome;
        EXPECT_EQ(form.perguntas[0], std::make_tuple(c.pergunta, qint64(31), QString("9"))) << c.nome;
        // The stored answer is already "Não" when the question goes out, so an earlier reply
        // cannot be taken for the reply to this one.
        EXPECT_EQ(configLocal, QStringList{"Pergunta/Resposta=Não"}) << c.nome;
    }
    // The user id is written with a 0 in front, so user 3 appears as 03 in the criterion.
    EXPECT_TRUE(consultas.contains("campanha.convite SIT in (1,3,5) and ID_USU = 03"));
}

// An accepted load sets the baseline, then a different character is tried. The refused cases come
// first on purpose: an opened one replaces the state, and the comparison with the baseline would
// then fail for the cases after it.
TEST_F(Montagem_, RefusedCharacterChangesNothing)
{
    ficha = "[Persona]\r\nTamanho=6\r\n";
    ASSERT_TRUE(monta().erro.isEmpty());
    const TEstadoPersonagem antes = EstadoPersonagem();
    const QString cmpAntes = Sessao().vID_CMP;

    const struct {
        const char *nome, *dono, *cmp, *mestre;
        int acesso;
        bool abre;
    } casos[] = {
        {"de outro jogador", "5", "4", "8", 1, false},
        {"de outro jogador sem campanha", "5", "0", "3", 1, false},
        {"escondida pelo servidor", nullptr, "0", "3", 1, false},
        {"mestre da campanha", "5", "4", "3", 1, true},
        {"administrador", "5", "4", "8", 5, true},
    };
    for (const auto &c : casos) {
        Sessao().vID_PER = "9";
        Sessao().vAcesso = c.acesso;
        locais.clear();
        leiturasFicha = 0;
        registro = c.dono ? Registro({{"ID", "9"}, {"ID_USU", c.dono}, {"ID_CMP", c.cmp}, {"NOME", "Bia"}}) : QString();
        campanha = Registro({{"ID", c.cmp}, {"ID_USU", c.mestre}});
        const TResultadoMontagem r = monta();
        if (c.abre) {
            EXPECT_TRUE(r.erro.isEmpty()) << c.nome;
            EXPECT_EQ(EstadoPersonagem().PerNome, "Bia") << c.nome;
            continue;
        }
        EXPECT_EQ(r.erro, "Você não tem acesso a esta ficha.") << c.nome;
        // No local SQL means that the benefit rows were not deleted, so the refusal came before
        // the first write.
        EXPECT_TRUE(locais.isEmpty()) << c.nome;
        EXPECT_EQ(leiturasFicha, 0) << c.nome;
        EXPECT_TRUE(EstadoPersonagem() == antes) << c.nome;
        EXPECT_EQ(Sessao().vID_CMP, cmpAntes) << c.nome;
    }
}

// The owner passes the access rule here, so the failed sheet read is what stops the load. Since it
// is read before the title, the benefit rows and the session campaign are touched, the previous
// character stays whole.
TEST_F(Montagem_, UnreadableSheetEndsTheLoadBeforeAnythingChanges)
{
    ficha = "[Persona]\r\nTamanho=6\r\n";
    ASSERT_TRUE(monta().erro.isEmpty());
    const TEstadoPersonagem antes = EstadoPersonagem();
    const TPersonagemRegras regrasAntes = PersonagemRegras();
    s.LerPer = [](const QString &) { return false; };
    // The record now names campaign 4, so the session still holding "0" at the end proves that the
    // record was not applied.
    registro.replace("<ID_CMP>0</ID_CMP>", "<ID_CMP>4</ID_CMP>");
    Uteis::ActivatableBenefits().append({"fica"});
    locais.clear();
    // The first load already set a title; a fresh form makes any title found later come from the
    // failed load.
    form = FormFalso();
    EXPECT_EQ(monta().erro, Montagem::FichaIlegivel);
    EXPECT_TRUE(locais.isEmpty());
    EXPECT_TRUE(form.titulo.isEmpty());
    EXPECT_EQ(Uteis::ActivatableBenefits().size(), 1);
    EXPECT_TRUE(EstadoPersonagem() == antes);
    EXPECT_TRUE(PersonagemRegras() == regrasAntes);
    EXPECT_EQ(Sessao().vID_CMP, "0");
}

// Loads the same character twice and expects equal state and rules, so nothing may accumulate
// between loads. The delete is the only local SQL each time because no benefit rows are served for
// this race.
TEST_F(Montagem_, BenefitRowsGoFirstAndReloadGivesTheSameState)
{
    ficha = "[Raça]\r\nID_RAC=2\r\n[Persona]\r\nTendencia1=0\r\nTendencia2=2\r\nOrganização=Guilda\r\n"
            "[Niveis]\r\nNível=2\r\nNv1=11|1|Guerreiro|10\r\nNv2=11|2|Guerreiro|7\r\n";
    raca = Registro({{"ID", "2"}, {"RACA", "Anão"}, {"ID_MON", "40"}, {"QTD_DV", "0"}, {"TIPO", "Humanoide"}});
    EXPECT_EQ(monta().estagio, 2);
    EXPECT_EQ(locais, QStringList{"Delete from beneficios Where ID_PM = 'PDJ_7'"});
    const TEstadoPersonagem primeiro = EstadoPersonagem();
    const TPersonagemRegras regrasPrimeiro = PersonagemRegras();
    EXPECT_EQ(primeiro.nomeRaca, "Anão");
    // The alignment numbers pick a word by position: 0 gives "Leal" on the first axis and 2 gives
    // "Mau" on the second.
    EXPECT_EQ(primeiro.tendenciaLei, "Leal");
    EXPECT_EQ(primeiro.tendenciaMoral, "Mau");
    // The organization name is stored as its id, and the fake turns the six letters of "Guilda"
    // into 6.
    EXPECT_EQ(primeiro.organizacoes, "6");
    EXPECT_EQ(primeiro.ultimaClasse, "11");

    // A leftover entry that a successful load must clear, unlike the unreadable sheet above, which
    // leaves the list alone.
    Uteis::ActivatableBenefits().append({"sobra"});
    EXPECT_EQ(monta().estagio, 2);
    EXPECT_EQ(locais.size(), 2);
    EXPECT_TRUE(Uteis::ActivatableBenefits().isEmpty());
    EXPECT_EQ(form.limpezasMagias, 2);
    EXPECT_TRUE(EstadoPersonagem() == primeiro);
    EXPECT_TRUE(PersonagemRegras() == regrasPrimeiro);

    // An alignment number outside 0..2 leaves the word of the last load.
    ficha.replace("Tendencia1=0", "Tendencia1=7");
    monta();
    EXPECT_EQ(EstadoPersonagem().tendenciaLei, "Leal");
}

// Ids from the sheet end up inside query criteria, so a text that is not wholly a number counts as
// no id: "2 or 1=1" is not cut down to 2. Without a race the load ends at stage 8 instead of 2.
TEST_F(Montagem_, SheetIdsThatAreNotNumbersMeanNone)
{
    ficha = "[Raça]\r\nID_RAC=2 or 1=1\r\n[Modelo]\r\nID_MOD=x\r\n";
    EXPECT_EQ(monta().estagio, 8);
    for (const QString &q : consultas)
        EXPECT_FALSE(q.startsWith("dados.vracas")) << q.toStdString();
    EXPECT_TRUE(EstadoPersonagem().idModelo.isEmpty());

    // A character id that is not a number is never looked up.
    consultas.clear();
    Sessao().vID_PER = "7 or 1=1";
    EXPECT_EQ(monta().erro, "Você não tem acesso a esta ficha.");
    // The message is the access one, but here it is given before the record is asked for.
    EXPECT_TRUE(consultas.isEmpty());
}

// Opens a character with a race, then another with an empty sheet, without clearing in between.
// The session id and the record id change together, so the second load is of a different character
// and not a reload.
TEST_F(Montagem_, NothingOfAnotherCharacterLeaks)
{
    ficha = "[Raça]\r\nID_RAC=2\r\n";
    raca = Registro({{"RACA", "Anão"}, {"QTD_DV", "4"}});
    monta();
    ASSERT_EQ(EstadoPersonagem().nomeRaca, "Anão");
    Sessao().vID_PER = "8";
    registro.replace("<ID>7</ID>", "<ID>8</ID>");
    ficha = "";
    EXPECT_EQ(monta().estagio, 8);
    EXPECT_TRUE(EstadoPersonagem().nomeRaca.isEmpty());
    EXPECT_EQ(PersonagemRegras().nivel, 1);
}

// Level, highest level, effective level and form texts for each way a level can arise: campaign
// start, experience, adjustment, simulated levels and racial hit dice. A null nep or dvTmp column
// stands for a field that the load leaves unset.
TEST_F(Montagem_, ExperienceAndLevel)
{
    const struct {
        const char *nome;
        const char *cmp;
        const char *niveis; // [Niveis] keys
        const char *xpTotal; // campaign config [XPTotal] of the character
        int nivelInicial, negativos, racaDV;
        int nivel, maximo, efetivo, deslocamento;
        bool simulacao;
        const char *nep, *dvTmp;
    } casos[] = {
        {"nível inicial 3", "4", "", nullptr, 3, 0, 0, 3, 3, 3, 0, false, "3", nullptr},
        {"nível inicial 1", "4", "", nullptr, 1, 0, 0, 1, 1, 1, 0, false, "1", nullptr},
        {"nível inicial 0", "4", "", nullptr, 0, 0, 0, 1, 1, 1, 0, false, "1", nullptr},
        {"XP 10000 sobe para 5", "0", "Nível=2\r\nXP=10000\r\n", nullptr, 1, 0, 0, 5, 5, 5, 0, false, "5", nullptr},
        {"XP da campanha", "4", "Nível=1\r\nXP=0\r\n", "10000", 1, 0, 0, 5, 5, 5, 0, false, "5", nullptr},
        {"ajuste", "0", "Nível=1\r\nAjuste=1\r\nAjustado=2\r\n", nullptr, 1, 0, 0, 1, 1, 1, 0, false, "3", nullptr},
        {"negativos mostrados", "0", "Nível=6\r\nMaximo=6\r\nSimulado=4\r\nTemSimulado=True\r\n", nullptr, 1, 1, 0, 6,
         6, 4, 0, true, "4", "-2"},
        {"negativos simulados", "0", "Nível=6\r\nMaximo=6\r\nSimulado=4\r\nTemSimulado=True\r\n", nullptr, 1, 0, 0,
         6, 6, 4, -2, true, "4", nullptr},
        // Last: a later load without a race would keep these racial hit dice.
        {"dados de vida raciais 4", "0", "Nível=1\r\n", nullptr, 1, 0, 4, 4, 1, 4, 0, false, "4", nullptr},
    };
    for (const auto &c : casos) {
        niveis = NiveisFalsoMontagem();
        gravacoesConf = 0;
        // The configuration document is reloaded for each case because a starting level leaves
        // experience in it; the next case would find that total and skip its own start.
        Uteis::Store(Uteis::Doc::Conf).carrega("campanha", "CONFIGS", 4,
                                               c.xpTotal ? QString("[XPTotal]\r\n7=") + c.xpTotal + "\r\n" : QString());
        Sessao().vMestre = true;
        campanha = Registro({{"ID", "4"}, {"ID_USU", "3"}});
        registro = Registro({{"ID", "7"}, {"ID_USU", "3"}, {"ID_CMP", c.cmp}, {"NOME", "Aldo"}});
        regras.vNivelInicial = c.nivelInicial;
        regras.vNiveisNegativos = c.negativos;
        // The race section goes after the level keys, since a key belongs to the last section
        // opened. Without ID_RAC the race record is not used, whatever raca holds.
        ficha = QString("[Niveis]\r\n") + c.niveis + (c.racaDV ? "[Raça]\r\nID_RAC=2\r\n" : "");
        raca = Registro({{"QTD_DV", QString::number(c.racaDV)}});
        ASSERT_TRUE(monta().erro.isEmpty()) << c.nome;
        const TEstadoPersonagem &e = EstadoPersonagem();
        EXPECT_EQ(PersonagemRegras().nivel, c.nivel) << c.nome;
        EXPECT_EQ(chave("Niveis", "Maximo"), QString::number(c.maximo)) << c.nome;
        EXPECT_EQ(e.nivelEfetivo, c.efetivo) << c.nome;
        EXPECT_EQ(e.deslocamentoNegativo, c.deslocamento) << c.nome;
        EXPECT_EQ(e.simulacaoAtiva, c.simulacao) << c.nome;
        EXPECT_EQ(niveis.edits.value("NEP"), c.nep) << c.nome;
        EXPECT_EQ(niveis.edits.value("DvTmp"), c.dvTmp ? c.dvTmp : "") << c.nome;
        // The configuration is saved only when a starting level above 1 was granted; levels 0 and
        // 1 write nothing.
        EXPECT_EQ(gravacoesConf, c.nivelInicial > 1 ? 1 : 0) << c.nome;
        // Row 0 holds no level, so level n sits at index n and the table has one row more than the
        // level.
        EXPECT_EQ(int(e.niveis.size()), c.nivel + 1) << c.nome;
    }
    // The starting level went to the sheet and, once, to the campaign config.
    niveis = NiveisFalsoMontagem();
    regras.vNivelInicial = 3;
    registro = Registro({{"ID", "7"}, {"ID_USU", "3"}, {"ID_CMP", "4"}, {"NOME", "Aldo"}});
    Uteis::Store(Uteis::Doc::Conf).carrega("campanha", "CONFIGS", 4, QString());
    ficha = "[Niveis]\r\nAjuste=2\r\n";
    gravacoesConf = 0;
    monta();
    EXPECT_EQ(chave("Niveis", "Nível"), "3");
    // The entry joins the amount, the mark and the day, and ends in a bar.
    EXPECT_EQ(conf("XPs", "7"), "3000<I>14/12/2026|");
    EXPECT_EQ(conf("XPTotal", "7"), "3000");
    // The sheet came with an adjustment of 2; granting the starting level resets it.
    EXPECT_EQ(niveis.edits.value("Ajuste"), "0");
    EXPECT_EQ(niveis.edits.value("NV"), "3");
    EXPECT_EQ(niveis.edits.value("XP"), "3000");
    // The second load finds the experience and gives no starting level again.
    monta();
    EXPECT_EQ(gravacoesConf, 1);
}

// The load inserts the character level as the second cell: "11|1|Guerreiro|10" at Nv1 becomes 11,
// 1, 1, Guerreiro, 10. A missing key gives a row with just its number, and a text without bars
// lands whole in the last cell.
TEST_F(Montagem_, LevelTableRows)
{
    ficha = "[Niveis]\r\nNível=4\r\nMaximo=4\r\nNv1=11|1|Guerreiro|10\r\nNv2=5|1|Mago|4\r\nNv4=semBarras\r\n";
    monta();
    const Tabela &t = EstadoPersonagem().niveis;
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[1], (QStringList{"11", "1", "1", "Guerreiro", "10"}));
    EXPECT_EQ(t[2], (QStringList{"5", "2", "1", "Mago", "4"}));
    EXPECT_EQ(t[3], (QStringList{"", "3", "", "", ""}));
    EXPECT_EQ(t[4], (QStringList{"", "4", "", "", "semBarras"}));
    // The last class is taken from the last row that has a class id; rows 3 and 4 have none, so
    // level 2 decides.
    EXPECT_EQ(EstadoPersonagem().ultimaClasse, "5");
}

// What the levels form receives for each method. Stored values are shown as they are, and point
// buy also recounts the points. Without values, point buy starts at six 8s, while rolling shows
// blanks and the draw.
TEST_F(Montagem_, AbilitySets)
{
    const struct {
        const char *nome, *niveis, *metodo;
        QStringList iniciais, perm;
        bool sorteio;
        int recontas;
    } casos[] = {
        {"compra com valores", "Atributos_Iniciais=15|14|13|12|10|8\r\n", Montagem::CompraPontos,
         {"15", "14", "13", "12", "10", "8"}, QStringList(6, "p"), false, 1},
        {"rolagem com valores", "Atributos_Iniciais=15|14|13|12|10|8\r\n", "Rolagem",
         {"15", "14", "13", "12", "10", "8"}, QStringList(6, "p"), false, 0},
        {"compra sem valores", "", Montagem::CompraPontos, QStringList(6, "8"), QStringList(6, "p"), false, 0},
        {"rolagem sem valores", "", "Rolagem", QStringList(6), QStringList(6, "p"), true, 0},
        {"cinco permanentes", "Atributos_Permantes=2|0|0|0|0\r\n", "Rolagem", QStringList(6),
         {"2", "0", "0", "0", "", "0"}, true, 0},
    };
    for (const auto &c : casos) {
        // A fresh form per case restores the markers, so values pushed by the previous case cannot
        // pass for this one's.
        niveis = NiveisFalsoMontagem();
        regras.vAtrPDJ = c.metodo;
        ficha = QString("[Niveis]\r\n") + c.niveis;
        monta();
        EXPECT_EQ(niveis.iniciais, c.iniciais) << c.nome;
        EXPECT_EQ(niveis.perm, c.perm) << c.nome;
        EXPECT_EQ(niveis.permNiv, QStringList(6, "q")) << c.nome; // empty: edits keep their text
        EXPECT_EQ(niveis.sorteio, c.sorteio) << c.nome;
        EXPECT_EQ(niveis.recontas, c.recontas) << c.nome;
    }
}

// The source list goes into a query, so it is split at commas and only numeric pieces are kept:
// "1, 2,x;3" gives (1,2). When nothing is left the query falls back to source 1. The three names
// served give 4 rows, because row 0 holds no skill.
TEST_F(Montagem_, SkillTable)
{
    const struct {
        const char *nome, *fontes, *pericias;
        const char *criterio;
        int linhas;
    } casos[] = {
        {"NumPRC 50 fica", "1,2", "NumPRC=50\r\n", "ID_FON in (1,2)", 50},
        {"NumPRC 10 segue as fontes", "1, 2,x;3", "NumPRC=10\r\n", "ID_FON in (1,2)", 4},
        {"sem fontes", "", "", "ID_FON = 1", 4},
        {"fontes que não são números", "1) or (1=1", "", "ID_FON = 1", 4},
    };
    for (const auto &c : casos) {
        consultas.clear();
        regras.vFontes = c.fontes;
        ficha = QString("[Perícias]\r\n") + c.pericias;
        monta();
        EXPECT_TRUE(consultas.contains(QString("pericias ") + c.criterio)) << c.nome << consultas.join(";").toStdString();
        EXPECT_EQ(EstadoPersonagem().pericias.size(), c.linhas) << c.nome;
    }
    // Without stored skills, one row per name of the sources.
    const Tabela &t = EstadoPersonagem().pericias;
    EXPECT_EQ(t[2], (QStringList{"6", "Blefar", "", "0", "", ""}));

    // Stored skills on a level-2 character: eight cells, cell 3 the sum of 5 and up.
    ficha = "[Niveis]\r\nNível=2\r\nMaximo=2\r\n[Perícias]\r\nNumPRC=4\r\nPRC1=1|Acrobacia|a|0|b|1|0|0|\r\n"
            "PRC2=2|Blefar||9||||\r\nPRC3=3|Cavalgar||9||1|1|2|\r\n";
    monta();
    ASSERT_EQ(t.size(), 4);
    EXPECT_EQ(t[1], (QStringList{"1", "Acrobacia", "a", "1", "b", "1", "0", "0"}));
    EXPECT_EQ(t[2][ColPericia::Graduacoes], "0");
    // The stored 9 in cell 3 is ignored and worked out again from the level cells: 1 + 1 + 2 = 4.
    // The row before it has only blanks there and gives 0.
    EXPECT_EQ(t[3][ColPericia::Graduacoes], "4");
}

// The load only asks; joining happens later in Junta, with the question number, invitation and
// campaign handed back by the form. Two questions are left pending and answered in order to show
// that Junta does not depend on the most recent one.
TEST_F(Montagem_, AnswersJoinTheInvitationAsked)
{
    QList<QPair<qint64, QString>> entradas;
    QStringList logs;
    int leiturasConf = 0;
    bool recusa = false;
    // Fake of the server call. Throwing stands for a refusal, and Junta must turn the exception's
    // text into its return value instead of letting it through.
    s.EntrarCampanha = [&](qint64 id, const QString &per) {
        if (recusa)
            throw std::runtime_error("Este convite não é seu.");
        entradas.append({id, per});
    };
    s.LogCampaign = [&](const QString &cmp, const QString &, const QString &per, const QString &texto) {
        logs << cmp + "|" + per + "|" + texto;
    };
    s.LerConf = [&] { ++leiturasConf; };
    Sessao().vUsuario = "ana";

    // The question carries its invitation: a second one asked before the answer does
    // not change which invitation the first answer joins.
    convite = Registro({{"ID", "31"}, {"ID_CMP", "9"}, {"SIT", "1"}, {"CAMPANHA", "Vale"}});
    monta();
    convite = Registro({{"ID", "44"}, {"ID_CMP", "12"}, {"SIT", "3"}, {"CAMPANHA", "Serra"}});
    monta();
    ASSERT_EQ(form.perguntas.size(), 2);
    const auto [pergunta, id, cmp] = form.perguntas[0];
    // The two loads read the campaign configuration as well, so the counter restarts here to count
    // only the reads made by Junta.
    leiturasConf = 0;
    EXPECT_EQ(Montagem::Junta(s, pergunta, id, cmp), "");
    EXPECT_EQ(entradas, (QList<QPair<qint64, QString>>{{31, "7"}}));
    // The session moves to the joined campaign, and the configuration is read again once so that
    // the rules in memory belong to it.
    EXPECT_EQ(Sessao().vID_CMP, "9");
    EXPECT_EQ(logs, QStringList{"9|Aldo|Entrou da Campanha e associou o personagem"});
    EXPECT_EQ(leiturasConf, 1);

    const auto [pergunta2, id2, cmp2] = form.perguntas[1];
    EXPECT_EQ(Montagem::Junta(s, pergunta2, id2, cmp2), "");
    EXPECT_EQ(entradas.last(), (QPair<qint64, QString>{44, "7"}));
    // The question number selects the log text: 138 only associates the character, while 135 also
    // records entering the campaign.
    EXPECT_EQ(logs.last(), "12|Aldo|Associou seu Personagem");

    // A refusal changes nothing here.
    recusa = true;
    Sessao().vID_CMP = "0";
    EXPECT_EQ(Montagem::Junta(s, 135, 50, "13"), "Este convite não é seu.");
    EXPECT_EQ(Sessao().vID_CMP, "0");
    EXPECT_EQ(logs.size(), 2);
    // Two reads for the two accepted answers; the refused one added none.
    EXPECT_EQ(leiturasConf, 2);
}

// How race, form and template records combine into type, subtypes, land speed and damage
// reduction. The form replaces the race's values, and the template is applied on top unless it was
// gained at a lower level than the form.
TEST_F(Montagem_, RaceFormAndTemplates)
{
    const struct {
        const char *nome, *ficha;
        QString raca, forma, modelo;
        const char *tipo, *subtipo, *terraModelo, *terra, *rd;
        bool modeloAplicado;
    } casos[] = {
        {"modelo <Variável>", "[Modelo]\r\nID_MOD=5\r\n",
         Registro({{"TIPO", "Humanoide"}, {"SUBTIPO", "Anão"}, {"DESL_TERRA", "9"}}), "",
         Registro({{"TIPO", "<Variável>"}, {"SUBTIPO", "Frio"}, {"DESL_TERRA", "MOV*2"}}), "Humanoide", "Anão, Frio",
         "18", "18,000", "", true},
        {"modelo com tipo", "[Modelo]\r\nID_MOD=5\r\n",
         Registro({{"TIPO", "Humanoide"}, {"SUBTIPO", "Anão"}, {"DESL_TERRA", ""}}), "",
         Registro({{"TIPO", "Morto-vivo"}, {"SUBTIPO", "Incorpóreo"}, {"DESL_TERRA", "MOV*2"}}), "Morto-vivo",
         "Incorpóreo", "3", "3,000", "", true},
        {"fórmula de MOV", "[Modelo]\r\nID_MOD=5\r\n", Registro({{"DESL_TERRA", "9"}}), "",
         Registro({{"DESL_TERRA", "MOV+3"}}), "", ", ", "MOV+3", "12,000", "", true},
        {"modelo antes da forma", "[Forma]\r\nID_FRM=33\r\nFRM_NV=7\r\n[Modelo]\r\nID_MOD=5\r\nMOD_NV=5\r\n",
         Registro({{"TIPO", "Humanoide"}}), Registro({{"TIPO", "Dragão"}, {"DESL_TERRA", "12"}}),
         Registro({{"TIPO", "Morto-vivo"}}), "Dragão", "", "", "12,000", "", false},
        {"modelo depois da forma", "[Forma]\r\nID_FRM=33\r\nFRM_NV=7\r\n[Modelo]\r\nID_MOD=5\r\nMOD_NV=7\r\n",
         Registro({{"TIPO", "Humanoide"}}), Registro({{"TIPO", "Dragão"}, {"DESL_TERRA", "12"}}),
         Registro({{"TIPO", "Morto-vivo"}, {"DESL_TERRA", "9"}}), "Morto-vivo", "", "9", "12,000", "", true},
        {"RD mesma espécie", "[Modelo]\r\nID_MOD=5\r\n", Registro({{"RD", "5"}, {"RD_TIPO", "magia"}}), "",
         Registro({{"RD", "10"}, {"RD_TIPO", "magia"}}), "", ", ", "", "0,000", "10/magia", true},
        {"RD outra espécie", "[Modelo]\r\nID_MOD=5\r\n", Registro({{"RD", "5"}, {"RD_TIPO", "magia"}}), "",
         Registro({{"RD", "10"}, {"RD_TIPO", "prata"}}), "", ", ", "", "0,000", "5/magia e 10/prata", true},
        // The catalogue's kinds carry their slash: one slash in the text, and the same
        // kind still recognised.
        {"RD tipo com barra", "[Modelo]\r\nID_MOD=5\r\n", Registro({{"RD", "5"}, {"RD_TIPO", "/magia"}}), "",
         Registro({{"RD", "10"}, {"RD_TIPO", "/magia"}}), "", ", ", "", "0,000", "10/magia", true},
        {"RD tipo com barra, outra espécie", "[Modelo]\r\nID_MOD=5\r\n",
         Registro({{"RD", "5"}, {"RD_TIPO", "/magia"}}), "", Registro({{"RD", "10"}, {"RD_TIPO", "/prata"}}), "",
         ", ", "", "0,000", "5/magia e 10/prata", true},
        {"RD 0 sem tipo", "", Registro({{"RD", "0"}, {"RD_TIPO", ""}}), "", "", "", "", "", "0,000", "0/", false},
        {"sem RD", "", Registro({{"RD", ""}, {"RD_TIPO", ""}}), "", "", "", "", "", "0,000", "", false},
    };
    for (const auto &c : casos) {
        ficha = QString("[Raça]\r\nID_RAC=2\r\n") + c.ficha;
        raca = c.raca;
        tabelas["monstro"] = c.forma;
        tabelas["modelo"] = c.modelo;
        ASSERT_EQ(monta().estagio, 2) << c.nome;
        const TEstadoPersonagem &e = EstadoPersonagem();
        const Tabela &mov = PersonagemRegras().movimento;
        EXPECT_EQ(e.tipoCriatura, c.tipo) << c.nome;
        EXPECT_EQ(e.subtiposCriatura, c.subtipo) << c.nome;
        EXPECT_EQ(mov[LinhaMovimento::Modelo][0], c.terraModelo) << c.nome;
        EXPECT_EQ(mov[LinhaMovimento::Fixo][0], c.terra) << c.nome;
        EXPECT_EQ(e.reducaoDano, c.rd) << c.nome;
        // The template record is kept in the state only when the template was applied, so its
        // being empty tells that it was skipped.
        EXPECT_EQ(e.registroModelo.isEmpty(), !c.modeloAplicado) << c.nome;
        // No printed values on the sheet: every score reads 10.
        EXPECT_EQ(e.atributosImpressos, (std::array<int, 6>{10, 10, 10, 10, 10, 10})) << c.nome;
    }
}

// Printed scores and modifiers are read in the order that starts with For and Des. An unreadable
// or missing score falls back to 10 and a missing modifier to 0, so "Des=x" gives 10 and 0.
TEST_F(Montagem_, PrintedValuesOfATemplatedCharacter)
{
    ficha = "[Modelo]\r\nID_MOD=5\r\n[Imprimir]\r\nFor=14\r\nBFor=2\r\nDes=x\r\n";
    tabelas["modelo"] = Registro({{"TIPO", "Morto-vivo"}});
    monta();
    EXPECT_EQ(EstadoPersonagem().atributosImpressos, (std::array<int, 6>{14, 10, 10, 10, 10, 10}));
    EXPECT_EQ(EstadoPersonagem().modificadoresImpressos, (std::array<int, 6>{2, 0, 0, 0, 0, 0}));
}

// An age must pass a limit to enter the category: 20 is still -1 and 21 is 0, 70 is 2 and 71 is 3.
// A blank last limit acts as 100000. The limits come from the raca table, not from the vracas view
// used elsewhere.
TEST_F(Montagem_, AgeCategory)
{
    const struct {
        int idade;
        const char *veneravel;
        int categoria;
    } casos[] = {
        {10, "70", -1}, {20, "70", -1}, {21, "70", 0}, {35, "70", 0}, {36, "70", 1},
        {70, "70", 2},  {71, "70", 3},  {100000, "", 2}, {100001, "", 3},
    };
    for (const auto &c : casos) {
        ficha = QString("[Raça]\r\nID_RAC=2\r\n[Persona]\r\nIdade=%1\r\n").arg(c.idade);
        tabelas["raca"] = Registro({{"ADULTO", "20"}, {"MADURO", "35"}, {"VELHO", "53"}, {"VENERAVEL", c.veneravel}});
        monta();
        EXPECT_EQ(EstadoPersonagem().categoriaIdade, c.categoria) << c.idade << " " << c.veneravel;
    }
    // Feat 1042 held: the category stays as it was.
    EstadoPersonagem().PerAllTal = "12, 1042";
    ficha = "[Raça]\r\nID_RAC=2\r\n[Persona]\r\nIdade=10\r\n";
    monta();
    EXPECT_EQ(EstadoPersonagem().categoriaIdade, 3);
}

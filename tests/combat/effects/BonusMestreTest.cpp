// The master's grants without widgets or server: the library value, the row of a
// temporary grant, the two commands, the form's steps over a fake server, and the
// player's receipt over rows in memory.
#include "BonusMestre.h"
#include "PrintQt.h"
#include "Comando.h"
#include "RepositorioMemoria.h"
#include "ServicoAcoes.h"
#include "Sessao.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// The library value is a run of "name@benefit" entries, each closed by "@#". LeBiblioteca turns it
// into rows and ValorBiblioteca must give back the same text, or saving a list nobody edited would
// change it. A row read from here has an empty state and id "0", the pair that marks an entry with
// no stored grant behind it.
TEST(BonusMestreBiblioteca, ReadsAndWritesTheLibraryValue)
{
    const QString valor = "Bênção@<BTP>6|<BC><FOR>2|<ROD>3|@#Maldição@<BC><CA>-2|@#";
    const QList<BonusMestre::TLinhaBonus> l = BonusMestre::LeBiblioteca(valor);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], (BonusMestre::TLinhaBonus{"", "Bênção", "<BTP>6|<BC><FOR>2|<ROD>3|", "0"}));
    EXPECT_EQ(l[1].nome, "Maldição");
    EXPECT_EQ(BonusMestre::ValorBiblioteca(l), valor);

    // Damaged values: empty entries, a nameless one, a repeated name, an entry without "@".
    const QList<BonusMestre::TLinhaBonus> d = BonusMestre::LeBiblioteca("@#@<CA>1|@#A@x@#A@y@#B@#C");
    // Split at "@#", the text gives "", "@<CA>1|", "A@x", "A@y", "B" and "C". The empty and the
    // nameless pieces go, and of the two named A the first is kept, so its benefit is "x" and not
    // "y". An entry without "@" still counts as a name.
    ASSERT_EQ(d.size(), 3);
    EXPECT_EQ(d[0].nome, "A");
    EXPECT_EQ(d[0].beneficio, "x");
    EXPECT_EQ(d[1].nome, "B");
    EXPECT_EQ(d[2].nome, "C");
    EXPECT_TRUE(BonusMestre::LeBiblioteca("").isEmpty());
}

// Junta puts the active grants first, then the library entries whose name is not among them. Here
// the library holds Prece and Bênção; Bênção is already active with "<CA>1|", so the library's
// "<CA>9|" is dropped and two rows remain, not three.
TEST(BonusMestreBiblioteca, AnActiveGrantHidesTheLibraryEntryOfItsName)
{
    const QList<BonusMestre::TLinhaBonus> ativos = {{"Ativo", "Bênção", "<CA>1|", "12"}};
    const QList<BonusMestre::TLinhaBonus> j = BonusMestre::Junta(ativos, BonusMestre::LeBiblioteca("Prece@<FOR>1|@#Bênção@<CA>9|@#"));
    ASSERT_EQ(j.size(), 2);
    EXPECT_EQ(j[0], ativos[0]);
    EXPECT_EQ(j[1], (BonusMestre::TLinhaBonus{"", "Prece", "<FOR>1|", "0"}));
}

// The fourth value of the row is the round the grant ends in: the current round plus the duration.
// A duration that is not a number adds nothing, blanks around it are ignored and a negative one is
// subtracted, so round 2 with "-1" gives 1.
TEST(BonusMestreLinha, RoundsOfATemporaryGrant)
{
    const struct {
        int rodada;
        const char *duracao;
        const char *rods;
    } casos[] = {{7, "3", "10"}, {7, "x", "7"}, {7, "", "7"}, {0, " 5 ", "5"}, {2, "-1", "1"}};
    for (const auto &c : casos) {
        const QStringList v = BonusMestre::ValoresTemporario(9, c.rodada, c.duracao, "Bênção", 4, "<CA>1|, <FOR>2|");
        // The values are matched to the columns by position alone, so their count has to equal the
        // number of names in kColunas. ASSERT stops the case before a shifted row is compared.
        ASSERT_EQ(v.size(), BonusMestre::kColunas.split(',').size());
        EXPECT_EQ(v, (QStringList{"9", "50", QString::number(c.rodada), c.rods, "PDJ_9", "Bênção", "AÇA_50", "4",
                                  "<CA>1|, <FOR>2|"}))
            << c.duracao;
    }
}

// The name and the benefit hold "<", ">" and "|", the same signs the command and the benefit
// strings are built from. They must come back unchanged through Tag and leave the head with its
// two words, for the switch on ("A") as well as the switch off ("D").
TEST(BonusMestreComando, NameAndBenefitTravelAsFields)
{
    const QString ben = "<BTP>6|<BC><ESP>,Faro[2]|<AÇA>14[4]|";
    const QString nome = "Sopro <Ardente> | 2";
    for (bool ativa : {true, false}) {
        const QString texto = BonusMestre::Comando(ativa, nome, ben, 31).Texto();
        EXPECT_TRUE(texto.startsWith(ativa ? "|A|BUFF|" : "|D|BUFF|")) << texto.toStdString();
        const Canal::TComando lido = Canal::TComando::Ler(texto);
        EXPECT_EQ(lido.Tag("NM"), nome);
        EXPECT_EQ(lido.Tag("BEN"), ben);
        EXPECT_EQ(lido.Tag("ID"), "31");
        // Nothing of the name or the string is read as another word of the head.
        EXPECT_EQ(lido.Palavras(), (QStringList{ativa ? "A" : "D", "BUFF"}));
    }
    // The apostrophe, comma, double quotes and "@" are dropped and the outer blanks trimmed, while
    // the inner blank stays. "@" must not survive in a name, because in the library value it ends
    // the name.
    EXPECT_EQ(BonusMestre::NomeLimpo(" O'Bênção, \"@x\" "), "OBênção x");
}

// ---- The form's steps ----

struct TDadosFalsos : BonusMestre::IDadosBonus {
    // Written as the eighth value of a row, and the filter Concessoes applies.
    qint64 cmp = 4;
    // With duration "3" a grant made now ends at 7 + 3 = 10.
    int rodada = 7;
    // "Cyr" is left out on purpose: the refusal test needs a name that has no id.
    QMap<QString, qint64> personagens = {{"Aria", 9}, {"Bran", 10}};
    // QMap iterates by ascending key, so Concessoes lists the rows from the oldest id to the
    // newest.
    QMap<qint64, TLinhaAtivo> linhas; // by id
    // A fixed start lets the tests name ids: the first new row is 100, the second 101.
    qint64 proximo = 100;
    // Both are keyed by character id. Writes to them are not put in the log, so a test that wants
    // to prove they were left alone has to look at the maps too.
    QMap<qint64, QString> biblioteca, permanente;
    // Row writes, row deletions and commands share one list, so a comparison with it also checks
    // their order.
    QStringList log;
    QStringList anteriores; // the ANT of each command sent

    qint64 Campanha() override { return cmp; }
    int Rodada() override { return rodada; }
    std::optional<qint64> IdPersonagem(const QString &n) override
    {
        // The contains check comes first because operator[] on this map would insert an unknown
        // name with id 0 and so make it exist from then on.
        return personagens.contains(n) ? std::optional<qint64>(personagens[n]) : std::nullopt;
    }
    // Both the character and the campaign must match; a row of the same character in another
    // campaign stays hidden from the form.
    QList<TLinhaAtivo> Concessoes(qint64 per) override
    {
        QList<TLinhaAtivo> r;
        for (const TLinhaAtivo &l : linhas)
            if (l.idPer == per && l.idCmp == cmp)
                r << l;
        return r;
    }
    qint64 GravaConcessao(qint64 id, const QStringList &v) override
    {
        // Logged with the id as it came in, before a new one is chosen, so an insertion reads
        // "Grava|0|" and a rewrite "Grava|100|".
        log << "Grava|" + QString::number(id) + "|" + v.join(';');
        // An id of 0 asks for a new row and takes the next number. A positive id overwrites the
        // row stored under it, which is how granting again leaves a single row.
        const qint64 n = id > 0 ? id : proximo++;
        TLinhaAtivo l;
        l.id = n;
        // The indexes follow the order ValoresTemporario writes: 0 character, 2 current round, 3
        // last round, 5 name, 7 campaign, 8 benefit. Positions 1, 4 and 6 are not kept in the row
        // and can be checked through the log alone. A change in the column order has to be
        // repeated here.
        l.idPer = v[0].toLongLong();
        l.rodada = v[2];
        l.rods = v[3];
        l.acao = v[5];
        l.idCmp = v[7].toLongLong();
        l.beneficios = v[8];
        linhas[n] = l;
        return n;
    }
    bool ApagaConcessao(qint64 id) override
    {
        log << "Apaga|" + QString::number(id);
        // QMap::remove returns how many keys it took out, so deleting an id that is not there
        // answers false.
        return linhas.remove(id) > 0;
    }
    QString Biblioteca(qint64 per) override { return biblioteca.value(per); }
    bool GravaBiblioteca(qint64 per, const QString &v) override
    {
        biblioteca[per] = v;
        return true;
    }
    QString Permanente(qint64 per) override { return permanente.value(per); }
    bool GravaPermanente(qint64 per, const QString &b) override
    {
        permanente[per] = b;
        return true;
    }
    void Envia(qint64 per, const QString &t) override
    {
        // The command is read back before it is logged, so the tests compare its words, name and
        // row id and do not depend on how the text is escaped.
        const Canal::TComando c = Canal::TComando::Ler(t);
        log << "Envia|" + QString::number(per) + "|" + c.Palavras().join('|') + "|" + c.Tag("NM") + "|" + c.Tag("ID");
        // Kept apart from the log so that the old string can be checked on its own without
        // lengthening each logged command.
        anteriores << c.Tag("ANT");
    }
    QStringList de(const QString &prefixo) const
    {
        QStringList r;
        for (const QString &l : log)
            if (l.startsWith(prefixo))
                r << l;
        return r;
    }
};

class BonusMestreForm : public ::testing::Test {
protected:
    // Must stay declared before b: members are built in declaration order and b is given this
    // object. The form keeps working on it, so a later change such as rodada = 8 shows in the next
    // grant.
    TDadosFalsos dados;
    BonusMestre::TBonusMestre b{dados};
    void SetUp() override
    {
        // Aria has id 9 in the fake server, hence the "9" and "PDJ_9" in the expected rows.
        b.personagem = "Aria";
        b.temporario = true;
    }
};

// The form's id decides between a new row and a rewrite. The first Envia has none and inserts; it
// then keeps the id it got, so the next Envia rewrites the same row until Novo lets go of it.
TEST_F(BonusMestreForm, GrantingWritesTheRowSendsAndKeepsItsIdCurrent)
{
    const BonusMestre::TAviso a = b.Envia("Bênção", "<BC><CA>1|, <FOR>2|", "3");
    EXPECT_EQ(a.tipo, BonusMestre::TAviso::Tipo::Nenhum);
    // The row is written before the command is sent, because the command carries the id (100) that
    // only the write can give.
    EXPECT_EQ(dados.log, (QStringList{"Grava|0|9;50;7;10;PDJ_9;Bênção;AÇA_50;4;<BC><CA>1|, <FOR>2|",
                                      "Envia|9|A|BUFF|Bênção|100"}));
    EXPECT_EQ(b.idAtual, "100");
    ASSERT_EQ(b.linhas.size(), 1);
    EXPECT_EQ(b.linhas[0], (BonusMestre::TLinhaBonus{"Ativo", "Bênção", "<BC><CA>1|, <FOR>2|", "100"}));
    // A temporary grant is also stored in the library, so it can be picked again later.
    EXPECT_EQ(dados.biblioteca[9], "Bênção@<BC><CA>1|, <FOR>2|@#");

    // Granting again rewrites that row and tells the player again.
    dados.log.clear();
    // The round moves to 8 and the duration "x" counts as nothing, so both the current and the
    // last round are written as 8.
    dados.rodada = 8;
    b.Envia("Bênção", "<BC><CA>2|", "x");
    EXPECT_EQ(dados.log, (QStringList{"Grava|100|9;50;8;8;PDJ_9;Bênção;AÇA_50;4;<BC><CA>2|",
                                      "Envia|9|A|BUFF|Bênção|100"}));
    EXPECT_EQ(dados.linhas.size(), 1);
    // The player's copy is told which string the new one replaces; an unchanged one carries none.
    EXPECT_EQ(dados.anteriores.last(), "<BC><CA>1|, <FOR>2|");
    // The stored string is already the one being granted, so there is no older one to take back
    // and ANT stays empty.
    b.Envia("Bênção", "<BC><CA>2|", "x");
    EXPECT_EQ(dados.anteriores.last(), "");

    // A new grant is a new row, and the id becomes that one even when it is not the last listed.
    dados.biblioteca[9] += "Velha@<CA>1|@#";
    // Without Novo the next Envia would rewrite row 100 and turn Bênção into Prece.
    b.Novo();
    b.Envia("Prece", "<BC><VON>1|", "2");
    EXPECT_EQ(dados.linhas.size(), 2);
    EXPECT_EQ(b.idAtual, "101");
    EXPECT_EQ(b.Nome(), "Prece");
    // The library is rewritten in the order of the list: the two active grants first, then Velha,
    // which exists in the library alone. The new grant is therefore in the middle, and its id has
    // to be found by row, not by taking the last one.
    EXPECT_EQ(dados.biblioteca[9], "Bênção@<BC><CA>2|@#Prece@<BC><VON>1|@#Velha@<CA>1|@#");
}

TEST_F(BonusMestreForm, ListingShowsThisCampaignsGrantsAndSelectsTheLast)
{
    // A row of the same character under campaign 5, while the fake server is in campaign 4. It
    // must not be listed, nor count as the last row.
    TLinhaAtivo outra;
    outra.id = 50;
    outra.idPer = 9;
    outra.idCmp = 5;
    outra.acao = "De outra campanha";
    dados.linhas[50] = outra;
    dados.biblioteca[9] = "Prece@<VON>1|@#";
    b.Envia("Bênção", "<CA>1|", "1");
    ASSERT_TRUE(b.Listar());
    ASSERT_EQ(b.linhas.size(), 2);
    EXPECT_EQ(b.linhas[0].nome, "Bênção");
    EXPECT_EQ(b.linhas[1], (BonusMestre::TLinhaBonus{"", "Prece", "<VON>1|", "0"}));
    // Listar leaves the last row selected. Here that is the library entry, so the id is "0" and
    // the editor text is the entry's benefit.
    EXPECT_EQ(b.atual, 1);
    EXPECT_EQ(b.idAtual, "0");
    EXPECT_EQ(b.Texto(), "<VON>1|");

    b.Seleciona(0);
    EXPECT_EQ(b.idAtual, "100");
    // Picking a library entry and granting it makes it active under a new row.
    b.Seleciona(1);
    // The picked entry has id "0", so this inserts row 101 and does not touch row 100. The list
    // still has two rows, since the new active grant hides the library entry of the same name.
    b.Envia(b.Nome(), b.Texto(), "2");
    EXPECT_EQ(b.idAtual, "101");
    EXPECT_EQ(b.linhas.size(), 2);
    EXPECT_EQ(b.linhas[1].estado, "Ativo");

    // With no character there is nothing to list: Listar answers false and also empties the rows,
    // so those of the previous character do not stay on screen.
    b.personagem.clear();
    EXPECT_FALSE(b.Listar());
    EXPECT_TRUE(b.linhas.isEmpty());
}

// The character is checked before the name: the second case has neither and complains about the
// character, even for a permanent grant. A name of blanks, or one made of signs that NomeLimpo
// drops ("',"), counts as missing. A name the campaign does not know is an error, not an alert.
TEST_F(BonusMestreForm, RefusalsSayWhyAndChangeNothing)
{
    const struct {
        const char *personagem;
        bool temporario;
        const char *nome;
        BonusMestre::TAviso::Tipo tipo;
        const char *texto;
        BonusMestre::TAviso::Foco foco;
    } casos[] = {
        {"", true, "Bênção", BonusMestre::TAviso::Tipo::Alerta, "Defina um Personagem", BonusMestre::TAviso::Foco::Personagem},
        {"", false, "", BonusMestre::TAviso::Tipo::Alerta, "Defina um Personagem", BonusMestre::TAviso::Foco::Personagem},
        {"Aria", true, "  ", BonusMestre::TAviso::Tipo::Alerta,
         "Defina o Nome do Bônus ou Penalidade que será exibido ao Jogador", BonusMestre::TAviso::Foco::Nome},
        {"Aria", true, "',", BonusMestre::TAviso::Tipo::Alerta,
         "Defina o Nome do Bônus ou Penalidade que será exibido ao Jogador", BonusMestre::TAviso::Foco::Nome},
        {"Cyr", true, "Bênção", BonusMestre::TAviso::Tipo::Erro, "Personagem não encontrado nesta campanha: Cyr",
         BonusMestre::TAviso::Foco::Personagem},
    };
    for (const auto &c : casos) {
        b.personagem = c.personagem;
        b.temporario = c.temporario;
        const BonusMestre::TAviso a = b.Envia(c.nome, "<CA>1|", "1");
        EXPECT_EQ(a.tipo, c.tipo) << c.nome;
        EXPECT_EQ(a.texto, QString::fromUtf8(c.texto));
        EXPECT_EQ(a.foco, c.foco);
    }
    // An empty log proves that no row was written and no command sent; the permanent bonus is not
    // logged and needs its own check.
    EXPECT_TRUE(dados.log.isEmpty());
    EXPECT_TRUE(dados.permanente.isEmpty());

    b.personagem = "Aria";
    // Novo leaves no current grant, so Desativa refuses whatever name and benefit it is given.
    b.Novo();
    EXPECT_EQ(b.Desativa("x", "y").texto, "Selecione um Bônus Ativo");
    EXPECT_TRUE(dados.log.isEmpty());
}

// A permanent grant needs no name, unlike a temporary one, and the stored string is the benefit
// exactly as typed. The rounds given ("3") do not appear in it.
TEST_F(BonusMestreForm, PermanentGrantIsTheSheetsAndAnEmptyOneClearsIt)
{
    b.temporario = false;
    const BonusMestre::TAviso a = b.Envia("", "<BTP>6|<BF><SAB>2|", "3");
    EXPECT_EQ(a.tipo, BonusMestre::TAviso::Tipo::OK);
    EXPECT_EQ(a.texto, "Bônus ou Penalidade enviada para Aria");
    EXPECT_EQ(dados.permanente[9], "<BTP>6|<BF><SAB>2|");
    EXPECT_EQ(b.Permanente(), "<BTP>6|<BF><SAB>2|");
    // An empty benefit is not refused here: it overwrites the old string, which is how a permanent
    // grant is removed.
    b.Envia("", "", "");
    EXPECT_EQ(dados.permanente[9], "");
    // No command and no library for a permanent grant.
    EXPECT_TRUE(dados.log.isEmpty());
    EXPECT_TRUE(dados.biblioteca.isEmpty());
}

TEST_F(BonusMestreForm, SwitchingOffAndDeleting)
{
    b.Envia("Bênção", "<CA>1|", "3");
    // The second grant rewrites row 100, so one row is expected further down, not two.
    b.Envia("Bênção", "<CA>1|", "3");
    dados.biblioteca[9] += "Velha@<CA>5|@#";
    b.Listar();
    // Listar selected the last row, the library entry Velha, so the active grant has to be picked
    // by hand before it can be switched off.
    b.Seleciona(0);
    dados.log.clear();

    // Off by the name the grant was given, whatever the editor holds now.
    b.Desativa("Outro nome", "<CA>9|");
    EXPECT_EQ(dados.log, QStringList{"Envia|9|D|BUFF|Bênção|100"});
    // Switching off only tells the player; the row stays until Apaga deletes it.
    EXPECT_EQ(dados.linhas.size(), 1);

    // A library-only row: nothing sent, no row deleted, the library loses it.
    dados.log.clear();
    // Row 0 is the active Bênção and row 1 the library entry Velha. The latter has no stored id,
    // so only the library text changes.
    b.Apaga(1);
    EXPECT_TRUE(dados.log.isEmpty());
    EXPECT_EQ(dados.biblioteca[9], "Bênção@<CA>1|@#");

    // An active one: the command first, then its row, at once.
    b.Apaga(0);
    EXPECT_EQ(dados.log, (QStringList{"Envia|9|D|BUFF|Bênção|100", "Apaga|100"}));
    EXPECT_TRUE(dados.linhas.isEmpty());
    // Deleting an active grant takes its library entry along, and the last one leaves an empty
    // value with no stray "@#".
    EXPECT_EQ(dados.biblioteca[9], "");
    EXPECT_TRUE(b.linhas.isEmpty());
    EXPECT_EQ(b.idAtual, "0");

    dados.log.clear();
    // The list is empty now, so 0 is as far out of range as -1; neither may send or delete
    // anything.
    b.Apaga(0);
    b.Apaga(-1);
    EXPECT_TRUE(dados.log.isEmpty());
}

// ---- The player's receipt ----

class RecebeBuffTest : public ::testing::Test {
protected:
    // Shared with the service, so the tests can add rows and look at what is left after the
    // service has changed them.
    std::shared_ptr<TRepositorioMemoria> repo = std::make_shared<TRepositorioMemoria>();
    TServicoAcoes svc;
    QStringList log;

    void SetUp() override
    {
        // The session is global, so it is emptied before the values are set. Character 7 and
        // campaign 3 match the "PDJ_7" and the 3 in the rows the tests add.
        Sessao() = TSessao{};
        Sessao().vID_PER = "7";
        Sessao().vID_CMP = "3";
        Sessao().OrgPDJ = "Ficha";
        Sessao().CallingFormName = "FrmFichas";
        svc.SetRepositorio(repo);
        // Emptied first, so that the one neighbour a test hears from is the handler set below.
        svc.vizinhos = {};
        // Logged as command, key, mode, benefit, which is not the order of the arguments. "BC"
        // gives a benefit and "BC-" takes it back.
        svc.vizinhos.Beneficio = [this](const QString &b, const QString &m, const QString &c, const QString &o, int) {
            log << c + "|" + o + "|" + m + "|" + b;
        };
    }
    // Leaves an empty session behind for whatever test runs next in the same program.
    void TearDown() override { Sessao() = TSessao{}; }
};

// Three rows of the same origin: two share a name but not a campaign, two share a campaign but not
// a name. Only the row that matches in both may be switched.
TEST_F(RecebeBuffTest, SwitchesEachGrantOfThatNameUnderItsOwnKey)
{
    const qint64 a = repo->Acrescenta("PDJ_7", "50", "Bênção", 1, 4, 3, "AÇA_50", "<BC><CA>1|").id;
    repo->Acrescenta("PDJ_7", "50", "Prece", 1, 4, 3, "AÇA_50", "<BC><VON>1|");
    repo->Acrescenta("PDJ_7", "50", "Bênção", 1, 4, 8, "AÇA_50", "<BC><CA>5|"); // another campaign

    BonusMestre::RecebeBuff("A", BonusMestre::Comando(true, "Bênção", "<BC><CA>1|", a), svc);
    // The key is the origin plus the row id. All grants come from "AÇA_50", so without the id two
    // of them would share one key and taking one back would hit the other.
    EXPECT_EQ(log, QStringList{"BC|AÇA_50_" + QString::number(a) + "|P|<BC><CA>1|"});
    // Switching on adds no row: the master has already written it, and the player's side only
    // applies it.
    EXPECT_EQ(repo->linhas.size(), 3);
    EXPECT_TRUE(Sessao().vAllAtivos.contains("AÇA_50_" + QString::number(a)));

    log.clear();
    BonusMestre::RecebeBuff("D", BonusMestre::Comando(false, "Bênção", "<BC><CA>1|", a), svc);
    EXPECT_EQ(log, QStringList{"BC-|AÇA_50_" + QString::number(a) + "|P|<BC><CA>1|"});
    // Prece and the Bênção of campaign 8 remain.
    ASSERT_EQ(repo->linhas.size(), 2);
    EXPECT_EQ(repo->linhas[0].acao, "Prece");
}

TEST_F(RecebeBuffTest, AGrantThatRunsOutWithdrawsWhatItGaveUnderItsOwnKey)
{
    // "CA -2" for one round, given at round 1.
    const qint64 a = repo->Acrescenta("PDJ_7", "50", "Desequilibrado", 1, 2, 3, "AÇA_50", "<BTP>6|<BC><CA>-2|<ROD>1|").id;
    // Giving and taking back must use the same key, or the penalty would outlive the grant.
    const QString chave = "AÇA_50_" + QString::number(a);
    BonusMestre::RecebeBuff("A", BonusMestre::Comando(true, "Desequilibrado", "<BTP>6|<BC><CA>-2|<ROD>1|", a), svc);
    ASSERT_EQ(log, QStringList{"BC|" + chave + "|P|<BTP>6|<BC><CA>-2|<ROD>1|"});
    ASSERT_TRUE(Sessao().vAllAtivos.contains(chave));

    // Round 2: it ends, and what it gave goes under the key it was given with.
    log.clear();
    // The row's last round is 2, so Finalizar finds it due as soon as round 2 starts.
    Sessao().vRodada = 2;
    svc.Finalizar(0, "PDJ_7", false);
    EXPECT_EQ(log, QStringList{"BC-|" + chave + "|P|<BTP>6|<BC><CA>-2|<ROD>1|"});
    EXPECT_TRUE(repo->linhas.isEmpty());
    EXPECT_FALSE(Sessao().vAllAtivos.contains(chave)) << Sessao().vAllAtivos.toStdString();
}

// No row 41 exists here, as when the row was deleted before the command arrived. The benefit to
// withdraw then comes from the command, and the key from its row id.
TEST_F(RecebeBuffTest, ALateSwitchOffWithdrawsWhatTheCommandCarries)
{
    BonusMestre::RecebeBuff("D", BonusMestre::Comando(false, "Bênção", "<BC><CA>1|, <FOR>2|", 41), svc);
    EXPECT_EQ(log, QStringList{"BC-|AÇA_50_41|P|<BC><CA>1|, <FOR>2|"});

    // Nothing to go by: no name, no row id, an empty string, an unknown switch.
    log.clear();
    BonusMestre::RecebeBuff("D", BonusMestre::Comando(false, "", "<CA>1|", 41), svc);
    BonusMestre::RecebeBuff("D", BonusMestre::Comando(false, "Bênção", "<CA>1|", 0), svc);
    BonusMestre::RecebeBuff("D", BonusMestre::Comando(false, "Bênção", "", 41), svc);
    // This command is complete, but row 41 is not stored. A switch on needs the row, while a
    // switch off can work from the command alone.
    BonusMestre::RecebeBuff("A", BonusMestre::Comando(true, "Bênção", "<CA>1|", 41), svc);
    BonusMestre::RecebeBuff("X", BonusMestre::Comando(true, "Bênção", "<CA>1|", 41), svc);
    EXPECT_TRUE(log.isEmpty()) << log.join('\n').toStdString();
}

TEST_F(RecebeBuffTest, AGrantGivenAgainTakesItsOldStringBackFirst)
{
    // The master already rewrote the row with the new string.
    const qint64 a = repo->Acrescenta("PDJ_7", "50", "Bênção", 1, 4, 3, "AÇA_50", "<BC><CA>2|").id;
    const QString chave = "AÇA_50_" + QString::number(a);
    // Marks the grant as already on in this copy, the condition for taking the old string back.
    Sessao().vAllAtivos = chave;
    BonusMestre::RecebeBuff("A", BonusMestre::Comando(true, "Bênção", "<BC><CA>2|", a, "<BC><CA>1|, <FOR>2|"), svc);
    // The old string goes first and the new one after it, under one key. Giving the new one first
    // would let the withdrawal hit it, and skipping the withdrawal would leave <CA>1 and <FOR>2
    // standing beside <CA>2.
    EXPECT_EQ(log, (QStringList{"BC-|" + chave + "|P|<BC><CA>1|, <FOR>2|", "BC|" + chave + "|P|<BC><CA>2|"}));
    ASSERT_EQ(repo->linhas.size(), 1);
    EXPECT_EQ(repo->linhas[0].beneficios, "<BC><CA>2|");
    EXPECT_TRUE(Sessao().vAllAtivos.contains(chave));

    // A copy that never had it on has nothing old to take back.
    log.clear();
    // With the key gone from the active list, the old string in the command is ignored:
    // withdrawing a benefit that was never given would leave the sheet short by it.
    Sessao().vAllAtivos.clear();
    BonusMestre::RecebeBuff("A", BonusMestre::Comando(true, "Bênção", "<BC><CA>2|", a, "<BC><CA>1|"), svc);
    EXPECT_EQ(log, QStringList{"BC|" + chave + "|P|<BC><CA>2|"});
}

TEST_F(RecebeBuffTest, TheSwitchOffShowsTheGrantsName)
{
    QStringList mensagens;
    svc.vizinhos.Mensagem = [&](const QString &t) { mensagens << t; };
    BonusMestre::RecebeBuff("D", BonusMestre::Comando(false, "Bênção", "<BC><CA>1|", 41), svc);
    BonusMestre::RecebeBuff("A", BonusMestre::Comando(true, "Prece", "<BC><CA>1|", 42), svc);
    // The switch off shows the name although row 41 is not stored; the command for Prece shows
    // none.
    EXPECT_EQ(mensagens, QStringList{"Bênção"});
}

}

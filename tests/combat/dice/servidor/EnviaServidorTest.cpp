// A finished roll against a real tavro-server with the master's and two players'
// accounts: records reach the target's copy only, with the sender's own return address;
// the defender's resisted outcome reaches the attacking player; the master's attack on
// his own creature stays on his copy; the channel and the row policies refuse what a
// player may not do.
#include "World.h"
#include "JogoServidor.h"
#include "PrintQt.h"

#include "CanalServidor.h"
#include "Consulta.h"
#include "EstadoRolagem.h"
#include "FontesTipo.h"
#include "FrmModulo.h"
#include "RepeteMagia.h"
#include "SaidaEnvio.h"
#include "Sessao.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Questions and alerts go into one list so a test can check that a roll asked nothing. A question
// is stored with its number in front, so number 7 with text "x" becomes "7|x", while an alert is
// stored bare.
struct Mensagens : IPerguntasRolagem {
    QStringList textos;
    void Pergunta(const QString &t, const QString &, const QString &, const QString &, int n) override
    {
        textos << QString::number(n) + '|' + t;
    }
    void Alerta(const QString &t) override { textos << t; }
};

// Each test plays several accounts from one process: Como switches the session, Ficha builds the
// entry to send, EnviaCallBack sends it, and Busca reads an addressee's queue. The session, the
// roll state, the neighbour hooks and the repeat list are globals shared by these steps, so they
// are set afresh before each test.
class EnviaServidor : public WorldSuite<EnviaServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    QString cmp, p1, p2;
    Mensagens mensagens;
    TCanalServidor canal;

    void SetUp() override
    {
        cmp = QString::number(world->cmp);
        p1 = QString::number(world->per1);
        p2 = QString::number(world->per2);
        // Queued records and items live in the server's database, and many checks count rows or
        // expect an empty queue, so leftovers from an earlier test would make them fail.
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.itens");
        NovaSessaoNoServidor(pasta, *world);
        Uteis::ErrorBuffer().clear();
        Uteis::RecriaModulo();
        EstadoRolagem() = TEstadoRolagem{};
        // This is a plain pointer to a member of the fixture, so TearDown has to clear it before
        // the fixture is destroyed.
        VizinhosRolagem().perguntas = &mensagens;
        Envio::VizinhosEnvio() = Envio::TVizinhosEnvio{};
        ListaRepeticao().entradas.clear();
    }
    void TearDown() override
    {
        delete FrmModulo;
        // The global pointer outlives the object, so it is cleared at once and nothing later can
        // reach the deleted module.
        FrmModulo = nullptr;
        VizinhosRolagem().perguntas = nullptr;
        // A test may have stored a lambda here that refers to its own local variables. Those are
        // gone by now, so the hook is dropped before other code can call it.
        Envio::VizinhosEnvio() = Envio::TVizinhosEnvio{};
        Sessao() = TSessao{};
        EstadoRolagem() = TEstadoRolagem{};
        world->server.sql("DELETE FROM campanha.callback");
        world->server.sql("DELETE FROM campanha.itens");
    }

    // The role follows from the account: the session is the master's only when the user id is the
    // campaign master's, and a player's otherwise. An outsider therefore gets a player's flags
    // with this campaign's id.
    void Como(const std::string &token, int64_t usuario, const QString &idPer)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_PER = idPer;
        Sessao().vID_CMP = cmp;
        Sessao().vMestre = usuario == world->mestre;
        Sessao().vPDJ = !Sessao().vMestre;
    }

    // A sheet's entry in this campaign: Aria (player 1), Bran (player 2), an orc.
    Envio::TEntradaEnvio Ficha(const QString &nome)
    {
        Envio::TEntradaEnvio e;
        e.idCmp = cmp;
        // The character and the role are copied from the session at this moment, so Como must run
        // before Ficha. Switching the account later does not change an entry already built.
        e.idPer = Sessao().vID_PER;
        e.pdj = Sessao().vPDJ;
        e.mestre = Sessao().vMestre;
        e.perNome = nome;
        e.orgPDJ = QStringLiteral("Ficha");
        e.callingFormName = QStringLiteral("FrmFichas");
        e.tipo = QStringLiteral("001 - Espada Longa");
        // A row has 14 cells, of which only the name, the type, the owner's id and the position
        // are filled. The others stay null strings.
        auto linha = [](const QString &n, const QString &t, const QString &id, const QString &pos) {
            QStringList l(14);
            l[0] = n;
            l[1] = t;
            l[2] = id;
            l[3] = pos;
            return l;
        };
        // The orc has owner id "0", the same id under which the master's queue is fetched, while
        // Aria and Bran carry their characters' ids.
        e.lista = {linha("Aria", "PDJ", p1, "1"), linha("Bran", "PDJ", p2, "2"), linha("Orc", "CRI", "0", "3")};
        return e;
    }

    // One fetch of an addressee's queue under that account.
    TRecebido Busca(const std::string &token, const QString &dest, const QString &id)
    {
        // Only the token is exchanged for the fetch. The user, character and role of the session
        // stay as they were, and the token is put back afterwards so that the next send still goes
        // out under the sender's account.
        const QString antes = Sessao().vToken;
        Sessao().vToken = QString::fromStdString(token);
        Canal::TEntrega entrega;
        TRecebido r = entrega.Buscar(canal, dest, cmp, id);
        Sessao().vToken = antes;
        return r;
    }
};

// The caller picks the field that carries the roll: the disarm puts its 17 in DSA, while the
// defences and the master's attack use AC. The damage and the weapon name always go in DN and NM.
Registro::TParte ataque(const QString &campo, int valor, int dano)
{
    Registro::TParte p;
    p.Campo(campo, valor).Campo(QStringLiteral("DN"), dano).Campo(QStringLiteral("NM"), QStringLiteral("Espada"));
    return p;
}

TEST_F(EnviaServidor, AnAttackReachesTheTargetOnlyAndTheLostDisarmComesBackToTheAttacker)
{
    Envio::TSaidaSessao saida;
    Como(world->tJog1, world->jog1, p1);
    Envio::TEntradaEnvio e = Ficha(QStringLiteral("Aria"));
    // The target is given by name only. Bran's row in the list supplies the rest: his id p2
    // decides the queue, and his position "2" is checked in the record below.
    e.alvos = QStringLiteral("Bran");
    e.ataqueEspecial = QStringLiteral("Desarme");
    e.parte = [](const QString &) { return ataque(QStringLiteral("DSA"), 17, 4); };
    Envio::EnviaCallBack(e, saida, ListaRepeticao().entradas);
    EXPECT_TRUE(mensagens.textos.isEmpty()) << mensagens.textos.join('\n').toStdString();

    // The attacker's own queue and the master's are read as well, because finding the record at
    // Bran's would not show that it went nowhere else.
    EXPECT_EQ(Busca(world->tJog1, "PDJ", p1).texto, QString());
    EXPECT_EQ(Busca(world->tMestre, "MST", "0").texto, QString());
    const TRecebido r = Busca(world->tJog2, "PDJ", p2);
    // The checks that follow read the sender and parse the text, so the test stops here if no
    // valid record came.
    ASSERT_TRUE(r.remetente.valido);
    EXPECT_EQ(r.remetente.idUsuario, QString::number(world->jog1));
    EXPECT_FALSE(r.remetente.mestre);
    const Registro::TRegistro atq = Registro::Ler(QStringView(r.texto));
    EXPECT_EQ(atq.especie, Registro::TEspecie::Desarme);
    // The return address is Aria's character, not her user id. The outcome of the defence is later
    // found in the queue of this same character.
    EXPECT_EQ(atq.retorno, p1);
    EXPECT_EQ(atq.posicao, "2");

    // Bran defends with 12 against 17 and loses: Aria's copy is told.
    Como(world->tJog2, world->jog2, p2);
    Envio::TEntradaEnvio d = Ficha(QStringLiteral("Bran"));
    // These fields put Bran's copy in the state of a defender who still owes a resisted roll. The
    // send has to clear the waiting mark, which is checked afterwards, or the same defence would
    // still count as pending.
    d.aguardando = QStringLiteral("Desarme");
    d.rAuto = QStringLiteral("Ataque");
    // The text is handed over just as it was fetched, so the defence is resolved against the 17
    // that travelled through the server and not against a value built again by the test.
    d.callDano = r.texto;
    d.parte = [](const QString &) { return ataque(QStringLiteral("AC"), 12, 0); };
    Envio::EnviaCallBack(d, saida, ListaRepeticao().entradas);
    EXPECT_EQ(d.aguardando, QString());
    const TRecebido aviso = Busca(world->tJog1, "PDJ", p1);
    EXPECT_EQ(aviso.texto, "|MSG|Bran PERDEU o Teste Resistido de Desarme|");
    // The notice is a new send made under Bran's account, so its sender is player 2 even though
    // the attack came from player 1.
    EXPECT_EQ(aviso.remetente.idUsuario, QString::number(world->jog2));
    EXPECT_EQ(Busca(world->tMestre, "MST", "0").texto, QString());
}

TEST_F(EnviaServidor, TheMastersAttackOnHisOwnCreatureOpensHisDamageFormWithoutASend)
{
    Envio::TSaidaSessao saida;
    QList<Registro::TRegistro> abertos;
    // The hook collects the records in a local list by reference, so it is valid only until the
    // test body ends. TearDown removes it.
    Envio::VizinhosEnvio().abreDano = [&](const Registro::TRegistro &r) { abertos << r; };
    Como(world->tMestre, world->mestre, QString());
    Envio::TEntradaEnvio e = Ficha(QString());
    // The master's entry starts from the same sheet helper but has no sheet origin and no
    // character name. The attacker's name comes from atacanteMestre instead.
    e.orgPDJ = QString();
    e.callingFormName = QStringLiteral("FrmINI");
    e.atacanteMestre = QStringLiteral("Ogro");
    e.alvos = QStringLiteral("Orc");
    e.parte = [](const QString &) { return ataque(QStringLiteral("AC"), 20, 9); };
    Envio::EnviaCallBack(e, saida, ListaRepeticao().entradas);
    // The list is indexed right after this, so an empty one must stop the test here.
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0].alvo, "Orc");
    EXPECT_EQ(abertos[0].dano, 9);
    // The whole table is counted instead of one queue, so a record addressed to anybody, the
    // master included, would show up.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "0");
}

TEST_F(EnviaServidor, APlayersBroadcastIsRefusedAndTheMastersGoesOut)
{
    Como(world->tJog1, world->jog1, p1);
    // The refusal reaches the caller as an exception. The count after it shows that the broadcast
    // was turned down as a whole and not stored for some of the addressees.
    EXPECT_ANY_THROW(Uteis::SendCallBack("L", "GRP", cmp, "0", "|ALL|MSG|Aria rolou 20|"));
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "0");
    Como(world->tMestre, world->mestre, QString());
    EXPECT_NO_THROW(Uteis::SendCallBack("L", "GRP", cmp, "0", "|ALL|MSG|O mestre rolou 20|"));
    // The whole table gets it: the master's poller and each player character's.
    const auto linhas = [&](const std::string &onde) {
        // The extra condition is appended to the query as it stands, so it has to be empty or
        // begin with " AND".
        return world->server.scalar("SELECT count(*) FROM campanha.callback WHERE ID_CMP = " + cmp.toStdString()
                                    + " AND COMANDO = '|ALL|MSG|O mestre rolou 20|'" + onde);
    };
    // One send becomes three rows, 1 for the master and 2 for the players, so the sender gets a
    // copy of his own broadcast too.
    EXPECT_EQ(linhas(""), "3");
    EXPECT_EQ(linhas(" AND DEST = 'MST'"), "1");
    EXPECT_EQ(linhas(" AND DEST = 'PDJ' AND ID_DEST IN (" + p1.toStdString() + ", " + p2.toStdString() + ")"), "2");
}

TEST_F(EnviaServidor, ASelfHealIsStoredAndAnotherPlayersHitPointsAreNot)
{
    // Both characters start at 5, so a write to the wrong row is visible: player 2 must still have
    // 5 after the attempt to store 99.
    world->server.sql("UPDATE campanha.personagem SET PV = '5' WHERE ID IN (" + world->s(world->per1) + ", "
                      + world->s(world->per2) + ")");
    Envio::TSaidaSessao saida;
    Como(world->tJog1, world->jog1, p1);
    // Unlike a refused broadcast, a refused write of hit points is reported by the return value
    // and does not throw.
    EXPECT_FALSE(saida.GravaPVPersonagem(world->per2, 99));
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + world->s(world->per2)), "5");

    Envio::TEntradaEnvio e = Ficha(QStringLiteral("Aria"));
    e.callingFormName = QStringLiteral("FrmFichas,FrmMagias");
    e.magia.filtro = QStringLiteral("Cura");
    // The numbers are traced through the heal: 5 current points plus the 4 in CUR give 9, which is
    // under the maximum of 12. The row must then hold "9", and the master is told "9/12".
    e.pvAtual = 5;
    e.pvMaximo = 12;
    // The caster is her own target, so the new value belongs to a row that her account may write.
    e.alvos = QStringLiteral("Aria");
    e.parte = [](const QString &) { return Registro::TParte().Campo(QStringLiteral("CUR"), 4); };
    Envio::EnviaCallBack(e, saida, ListaRepeticao().entradas);
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.personagem WHERE ID = " + world->s(world->per1)), "9");
    EXPECT_EQ(Busca(world->tMestre, "MST", "0").texto, "|RSP|DN|<PER>" + p1 + "</PER><PV>9/12</PV>");
}

TEST_F(EnviaServidor, ALostSunderWearsTheDefendersOwnWeaponRow)
{
    // The new row's id is kept as text because it is joined into the queries below and also placed
    // in the attack list, where the sunder looks for the weapon to wear.
    const std::string arma = world->s(world->server.insert(
        "INSERT INTO campanha.itens (ID_PER, ID_CMP, ID_ITEM, ITEM, PV) VALUES (" + world->s(world->per2) + ", "
        + world->s(world->cmp) + ", 20, 'Machado', '6')"));
    Envio::TSaidaSessao saida;
    // Another player cannot read or write it.
    Como(world->tJog1, world->jog1, p1);
    EXPECT_FALSE(saida.GravaPVItem(std::stoll(arma), 0));
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.itens WHERE ID = " + arma), "6");

    Como(world->tJog2, world->jog2, p2);
    Envio::TEntradaEnvio d = Ficha(QStringLiteral("Bran"));
    d.tipo = QStringLiteral("002 - Machado");
    d.aguardando = QStringLiteral("Separar");
    d.rAuto = QStringLiteral("Ataque");
    // Bran's 10 loses against the attack's 18, so the weapon is worn. The expected result fits 9
    // damage less the 5 in DUR, which leaves 4, and the row's 6 less 4 gives 2. The count starts
    // from the 6 stored in the row, not from the 10 in this text.
    d.quebraItens = true;
    d.qrArma = QStringLiteral("<DUR>5</DUR><PV>10</PV>");
    Registro::TAtaqueArma a;
    a.ataque = 18;
    a.dano = 9;
    a.especial = Registro::TEspecialArma::Separar;
    // The record is built here instead of fetched. Its address holds the addressee's id, the
    // target, the attacker, the return id and the position, in that order, so p1 at the fourth
    // place is where the outcome goes.
    d.callDano = Registro::Ataque({p2, "Bran", "Aria", p1, "2"}, Registro::ParteArma(a), {}).Texto();
    d.parte = [](const QString &) { return ataque(QStringLiteral("AC"), 10, 0); };
    // Row 2 matches the "002" of the chosen weapon, and cell 7 holds the id of its item row. Any
    // other row has an empty cell there, so a wrong index would not find the weapon.
    ListasTipo().linhaAtaque = [&](int l) {
        QStringList r(20);
        if (l == 2)
            r[7] = QString::fromStdString(arma);
        return r;
    };
    Envio::EnviaCallBack(d, saida, ListaRepeticao().entradas);
    // The lambda refers to the local weapon id and TearDown does not touch this hook, so it has to
    // be removed before the test ends.
    ListasTipo().linhaAtaque = nullptr;
    EXPECT_EQ(world->server.scalar("SELECT PV FROM campanha.itens WHERE ID = " + arma), "2");
    EXPECT_TRUE(Busca(world->tJog1, "PDJ", p1).texto.contains("restando 2 PVs"));
}

}

// A cast's records as the spells page sends them: a player's spell on the other player and
// on a creature, and a weapon given to the other player, reach those copies only, with the
// caster as the sender and his character in the return address; an outsider's send of the
// same records is refused.
TEST_F(EnviaServidor, APlayersSpellAndWeaponReachTheirTargetsOnly)
{
    Como(world->tJog1, world->jog1, p1);
    Registro::TMagia m;
    m.nome = QStringLiteral("Lentidão");
    m.id = QStringLiteral("412");
    m.rodadas = 5;
    m.fracasso = QStringLiteral("<ROD>5|<DES>-1|");
    m.filtro = QStringLiteral("Debuff");
    // The owner's id decides the addressee: "0" stands for a creature and goes to the master's
    // queue, and any other id goes to that player character.
    const auto envia = [&](const QString &dono, const Canal::TComando &c) {
        const bool mestre = dono == QLatin1String("0");
        Uteis::SendCallBack("E", mestre ? "MST" : "PDJ", cmp, mestre ? "0" : dono, c.Texto());
    };
    envia(p2, Registro::EfeitoMagia({p2, "Bran", "Aria", p1, "2"}, m, Registro::TParte()));
    envia("0", Registro::EfeitoMagia({"0", "Orc", "Aria", p1, "3"}, m, Registro::TParte()));
    Registro::TMagia arma;
    arma.nome = QStringLiteral("Arma Mágica");
    arma.id = QStringLiteral("417");
    arma.filtro = QStringLiteral("Arma");
    envia(p2, Registro::MagiaArma({p2, "Bran", "Aria", p1, "2"}, arma,
                                  QStringLiteral("<ID_ARM>72</ID_ARM><NM_ARM>Espada Longa</NM_ARM>|BBA|")));

    EXPECT_EQ(Busca(world->tJog1, "PDJ", p1).texto, QString());
    const TRecebido bran = Busca(world->tJog2, "PDJ", p2);
    ASSERT_TRUE(bran.remetente.valido);
    EXPECT_EQ(bran.remetente.idUsuario, QString::number(world->jog1));
    const Registro::TRegistro efeito = Registro::Ler(QStringView(bran.texto));
    EXPECT_EQ(efeito.especie, Registro::TEspecie::Magia);
    EXPECT_EQ(efeito.alvo, "Bran");
    EXPECT_EQ(efeito.retorno, p1);
    // One fetch hands over one record, in the order of sending: the first brought the slow spell,
    // this one brings the weapon, and the third must find the queue empty.
    const TRecebido armaBran = Busca(world->tJog2, "PDJ", p2);
    const Canal::TComando c = Canal::TComando::Ler(armaBran.texto);
    EXPECT_EQ(c.Palavras().mid(0, 2), (QStringList{"MAG", "ARMA"}));
    // The benefit text has tags and bars of its own. It must come back whole from inside its tag,
    // without being split into further words of the command.
    EXPECT_EQ(c.Tag("BEN"), "<ID_ARM>72</ID_ARM><NM_ARM>Espada Longa</NM_ARM>|BBA|");
    EXPECT_EQ(c.Tag("RET"), p1);
    EXPECT_EQ(armaBran.remetente.idUsuario, QString::number(world->jog1));
    EXPECT_EQ(Busca(world->tJog2, "PDJ", p2).texto, QString());
    const TRecebido orc = Busca(world->tMestre, "MST", "0");
    EXPECT_EQ(Registro::Ler(QStringView(orc.texto)).alvo, "Orc");
    EXPECT_EQ(orc.remetente.idUsuario, QString::number(world->jog1));
    EXPECT_EQ(Busca(world->tMestre, "MST", "0").texto, QString());

    // Someone outside the campaign cannot put a spell in anyone's queue.
    world->server.sql("DELETE FROM campanha.callback");
    Como(world->tOutsider, world->outsider, QString());
    EXPECT_ANY_THROW(envia(p2, Registro::EfeitoMagia({p2, "Bran", "Aria", p1, "2"}, m, Registro::TParte())));
    EXPECT_ANY_THROW(envia("0", Registro::MagiaArma({"0", "Orc", "Aria", p1, "3"}, arma, QStringLiteral("|BBA|"))));
    // The queue was emptied just before these two attempts, so the zero speaks for the outsider's
    // sends alone.
    EXPECT_EQ(world->server.scalar("SELECT count(*) FROM campanha.callback"), "0");
}

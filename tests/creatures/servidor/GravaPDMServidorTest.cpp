// A non-player character written through the facade against a real tavro-server: the
// master's creation leaves row, sheet, belongings and experience at once and names the new
// character in the session; a player's copy is refused and leaves nothing; a refused
// picture link falls back to the creature's.
#include "World.h"
#include "../../character/servidor/ClienteServidor.h"
#include "CopiaBancoRegras.h"
#include "GravaPDM.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace test;

namespace {

// Writes one non-player character through GravaPDM and reads the result back from the server's
// tables. The rules answers are fixed stubs and the character is a fixed entry, so the expected
// sheet can be worked out by hand. The fixture puts a copy of the rules database in a temporary
// folder, connects the program to the test server and signs in as the master; entra switches to
// another user. Refusals are checked by comparing estado before and after the call.
TFontePDM GravaPDMFonte()
{
    TFontePDM s;
    s.raca = [](const QString &) -> TLinhaPDM {
        // The height is in centimetres here and reaches the sheet in metres with a decimal comma:
        // 175 becomes "1,75".
        return {{"ID", "10"}, {"RACA", "Humano"}, {"ID_MON", "1"}, {"ALTURA", "175"}, {"ALTURAF", "175"}};
    };
    s.classe = [](const QString &) -> TLinhaPDM { return {{"ID", "5"}, {"CLASSE", "Guerreiro"}, {"DV", "10"}}; };
    s.classeRacial = [](const QString &, const QString &) { return false; };
    // Gold grows with the number passed, 100 for each unit, so 2 gives 200. Any other kind asked
    // for is zero.
    s.xppo = [](const QString &c, int n) { return c == QStringLiteral("PO") ? 100.0 * n : 0.0; };
    s.tamanho = [](const QString &) { return QStringLiteral("5"); };
    s.pericias = [] { return QList<QPair<QString, QString>>{{"1", "Escalar"}}; };
    s.periciasDeClasse = [](const QStringList &) { return QSet<QString>{"1"}; };
    // Whatever name is asked for is found and comes back under id 100, so the weapon of the entry
    // can be followed into the items table and the sheet.
    s.item = [](const QString &nome) -> TLinhaPDM {
        return {{"ID", "100"}, {"ITEM", nome}, {"VALOR", "15"}, {"CLASSIFICACAO", "Arma"}, {"CATEGORIA", "Uma Mão"}};
    };
    s.itemPorId = [](const QString &) { return TLinhaPDM{}; };
    return s;
}

TEntradaPDM GravaPDMEntrada()
{
    TEntradaPDM e;
    e.monstro = {{"ID", "1"}, {"MONSTRO", "Humano"}, {"TAMANHO", "Médio"}};
    // The comma and the quotation marks are there on purpose: the name has to reach the row
    // unchanged, without being split or cut.
    e.nome = QStringLiteral("Grog, o \"Bravo\"");
    e.usuario = QStringLiteral("Mestre");
    // The third score, 12, is the Constitution that adds 1 hit point per level in the test below.
    e.atributos = {"14", "10", "12", "10", "10", "10"};
    // Kind, name and a third value whose meaning depends on the kind: 2 is the class level, while
    // "OP" on the weapon turns its stored name into "Espada, Longa Obra Prima".
    e.lista = {{"Classe", "Guerreiro", "2"}, {"Arma", "Espada, Longa", "OP"}, {"Talento", "Esquiva", "1"}};
    return e;
}

class GravaPDMServidor : public WorldSuite<GravaPDMServidor> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    void SetUp() override
    {
        // Without a built rules database the test is skipped, not failed. GoogleTest still runs
        // TearDown after a skip, so Desliga has to cope with Liga never having been called.
        if (CopiaBancoRegras(pasta).isEmpty())
            GTEST_SKIP() << "rules database not built";
        // The folder must already hold the rules copy, and the connection must exist before the
        // module is rebuilt and a user signs in.
        clienteservidor::Liga(pasta.path(), world->server.port());
        Uteis::RecriaModulo();
        entra(world->tMestre, world->mestre);
    }
    void TearDown() override { clienteservidor::Desliga(); }
    // Token and user id have to change together, since they describe the same person. The campaign
    // stays the same, so a player acts on the master's own campaign.
    void entra(const std::string &token, int64_t usuario)
    {
        Sessao().vToken = QString::fromStdString(token);
        Sessao().vID_USU = QString::number(usuario);
        Sessao().vID_CMP = QString::number(world->cmp);
    }
    // Joins three readings into one text: how many non-player characters there are, how many
    // items, and this campaign's CONFIGS. The tests of the suite share the server, so it is meant
    // for a before and after comparison, not for fixed numbers. COALESCE makes a null CONFIGS read
    // as empty.
    static std::string estado()
    {
        return world->server.scalar("SELECT count(*) FROM campanha.personagem WHERE TP = 'PDM'") + "/" +
               world->server.scalar("SELECT count(*) FROM campanha.itens") + "/" +
               world->server.scalar("SELECT COALESCE(CONFIGS,'') FROM campanha.campanha WHERE ID = " +
                                    world->s(world->cmp));
    }
};

} // namespace

TEST_F(GravaPDMServidor, TheMastersCharacterIsStoredWholeAndNamedInTheSession)
{
    // The die returns the number of faces it is given, so a d10 rolls 10: two levels of 10 + 1
    // make the 22 hit points expected below. The last callback supplies the creature's picture,
    // which the sheet must carry.
    const QString erro = GravaPDM::Grava(GravaPDMEntrada(), [](int f) { return f; }, GravaPDMFonte(),
                                         [](const QString &) { return QStringLiteral("https://imagens.example.com/m.png"); });
    ASSERT_TRUE(erro.isEmpty()) << erro.toStdString();
    // The writer leaves the new id in the session. It is used to build the queries below, so an
    // empty one must stop the test here.
    const std::string id = Sessao().vID_PER.toStdString();
    ASSERT_FALSE(id.empty());
    EXPECT_TRUE(Sessao().vPerNovo);
    EXPECT_TRUE(Sessao().vAbrirNiveis);
    // The feat is not settled by the writer: it is left pending in the session.
    EXPECT_EQ(Sessao().vPendentes, (QList<QStringList>{{"Esquiva", "1", ""}}));
    // The columns are joined in SQL, so one comparison covers them all. The name must arrive with
    // its comma and quotation marks.
    EXPECT_EQ(world->server.scalar("SELECT TP || '|' || NOME || '|' || PV || '|' || ID_USU FROM campanha.personagem "
                                   "WHERE ID = " + id),
              "PDM|Grog, o \"Bravo\"|22|" + world->s(world->mestre)); // two levels of 10, Constitution +1 each
    const std::string ficha = world->server.scalar("SELECT FICHA FROM campanha.personagem WHERE ID = " + id);
    // Pieces of the sheet that can be traced to the stubs: class id 5, name and die from classe,
    // the height from raca, the player from usuario, and the weapon's id 100 with its extended
    // name.
    for (const char *trecho : {"Nv2=5|2|Guerreiro|10", "Altura=1,75", "Link=https://imagens.example.com/m.png", "Player=Mestre",
                               "ATQ_02=100|Espada, Longa Obra Prima|"})
        EXPECT_NE(ficha.find(trecho), std::string::npos) << trecho << "\n" << ficha;
    // The common end of the two item queries, limited to this character in this campaign, so that
    // items left by other tests do not count.
    const std::string doPDM = " FROM campanha.itens WHERE ID_PER = " + id + " AND ID_CMP = " + world->s(world->cmp);
    EXPECT_EQ(world->server.scalar("SELECT count(*)" + doPDM), "2");
    EXPECT_EQ(world->server.scalar("SELECT ITEM" + doPDM + " AND ID_ITEM = 100"), "Espada, Longa Obra Prima");
    const std::string configs =
        world->server.scalar("SELECT CONFIGS FROM campanha.campanha WHERE ID = " + world->s(world->cmp));
    // The campaign's CONFIGS must hold an entry that begins with the new character's id.
    EXPECT_NE(configs.find(id + "=1<I>00/00/0000|"), std::string::npos) << configs;
}

TEST_F(GravaPDMServidor, APlayersCopyIsRefusedAndNothingIsLeft)
{
    entra(world->tJog1, world->jog1);
    // The state is read after switching to the player and before the attempt, so any row left
    // behind by a half-finished write would show.
    const std::string antes = estado();
    const QString erro = GravaPDM::Grava(GravaPDMEntrada(), [](int f) { return f; }, GravaPDMFonte(), {});
    // The refusal is checked for being there, not for its wording.
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(estado(), antes);
    EXPECT_FALSE(Sessao().vPerNovo);
    // No class: refused before the server is asked.
    entra(world->tMestre, world->mestre);
    // The master is signed in again, so the missing class is the one reason left to refuse. The
    // feat stays in the list to show that a list with entries but no class is not enough.
    TEntradaPDM e = GravaPDMEntrada();
    e.lista = {{"Talento", "Esquiva", "1"}};
    EXPECT_EQ(GravaPDM::Grava(e, [](int f) { return f; }, GravaPDMFonte(), {}), "Defina pelo menos uma Classe");
    EXPECT_EQ(estado(), antes);
}

TEST_F(GravaPDMServidor, TypedLinksAreAskedBeforeTheWriter)
{
    QStringList pedidos;
    // Stands in for the picture check: it records the link asked for and answers at once through
    // the callback, accepting names that end in ".png".
    const GravaPDM::TVerificaImagem verifica = [&](const QString &url, std::function<void(bool)> pronto) {
        pedidos << url;
        pronto(url.endsWith(QStringLiteral(".png")));
    };
    // No class: the writer refuses after the links were asked, and says so.
    QString resposta = QStringLiteral("<none>");
    TEntradaPDM e = GravaPDMEntrada();
    e.lista.clear();
    // The first link has spaces around it and the second is blank. One question is expected, with
    // the spaces removed: a blank link is not asked about. The starting text of resposta would
    // survive if the final callback never ran.
    GravaPDM::Cria(e, QStringLiteral(" http://a/b.png "), QStringLiteral(""), verifica, [](int f) { return f; },
                   [&](const QString &erro) { resposta = erro; });
    EXPECT_EQ(pedidos, QStringList{"http://a/b.png"});
    EXPECT_EQ(resposta, "Defina pelo menos uma Classe");
}

// The board's tokens against a real tavro-server, with a master and two players: every
// copy that loads the campaign holds each key at the same index, whatever was deleted
// and added since; a player's copy writes only what the row rule lets it.
#include "CopiaBancoRegras.h"
#include "FakePecas.h"
#include "JogoServidor.h"

#include "ComandosQuadro.h"
#include "FrmVTT.h"
#include "ICallbackSink.h"
#include "ItemToken.h"
#include "MapaVTT.h"
#include "LinhaToken.h"
#include "QuadroCanais.h"
#include "Sessao.h"
#include "TokensQuadro.h"

#include <QGraphicsEllipseItem>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

class TokensQuadroTest : public test::WorldSuite<TokensQuadroTest> {
public:
    static inline const std::string kSettings;

protected:
    QTemporaryDir pasta;
    TFakePecas *pecas = nullptr;
    std::unique_ptr<TFrmVTT> form;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        ASSERT_FALSE(CopiaBancoRegras(pasta).isEmpty());
        test::JogoNoServidor(pasta, *world);
        world->server.sql("DELETE FROM campanha.tokens");
        world->server.sql("DELETE FROM campanha.callback");
        EstadoQuadro() = TEstadoQuadro{};
        auto p = std::make_unique<TFakePecas>();
        pecas = p.get();
        form = std::make_unique<TFrmVTT>(std::move(p));
        comoMestre();
    }
    void TearDown() override
    {
        form.reset();
        EstadoQuadro() = TEstadoQuadro{};
        Sessao().vMestre = false;
        test::DesfazJogoNoServidor();
    }

    static void comoMestre()
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(world->tMestre);
        s.vID_USU = QString::number(world->mestre);
        s.vID_CMP = QString::number(world->cmp);
        s.vMestre = true;
        s.vPDJ = false;
        s.FormReady = true;
    }
    static void comoJogador(const std::string &token, int64_t usuario, int64_t per)
    {
        TSessao &s = Sessao();
        s.vToken = QString::fromStdString(token);
        s.vID_USU = QString::number(usuario);
        s.vID_PER = QString::number(per);
        s.vMestre = false;
        s.vPDJ = true;
        s.FormReady = true;
    }
    // This copy reloads the campaign's tokens, tick by tick.
    void recarrega()
    {
        TokensQuadro::GetTokens(*form);
        for (int guarda = 0; guarda < 10000 && TokensQuadro::Carregando(); ++guarda)
            TokensQuadro::TTokensTimer(*form);
        ASSERT_FALSE(TokensQuadro::Carregando());
    }
    // Key -> index of the live tokens of this copy.
    static QMap<QString, int> indices()
    {
        QMap<QString, int> m;
        const TTokensVTT &tk = EstadoQuadro().tokens;
        for (int t = 0; t < tk.Tamanho(); ++t)
            if (!TokenLinha::EhLapide(tk.Linha(t)))
                m.insert(tk.Linha(t).value(ColToken::TPINI), t);
        return m;
    }
    static int novo(const char *nome, const char *tpini, const char *ali = "CRI", const QString &idPer = {})
    {
        TNovoToken n;
        n.Nome = QString::fromUtf8(nome);
        n.TPINI = QString::fromUtf8(tpini);
        n.ALI = QString::fromUtf8(ali);
        n.ID_PER = idPer.isEmpty() ? QStringLiteral("0") : idPer;
        n.ESPACO = QStringLiteral("1,5");
        n.CNT = idPer;
        // Shown to every player, as a free token is.
        n.Ver = QStringLiteral("S");
        TTokensVTT &tk = EstadoQuadro().tokens;
        const int t = tk.CriaToken(n);
        EXPECT_TRUE(tk.GravaToken(t)) << nome;
        return t;
    }
    static std::string q(const std::string &sql) { return world->server.scalar(sql); }
    static std::string cmp() { return world->s(world->cmp); }
};

}

TEST_F(TokensQuadroTest, EveryCopyHoldsEachKeyAtTheSameIndexAfterDeletesAndAdds)
{
    const QString p1 = QString::number(world->per1);
    novo("Aria", ("PDJ_" + p1).toUtf8().constData(), "PDJ", p1);
    novo("Orc 1", "CRI_4_1");
    novo("Orc 2", "CRI_4_2");
    novo("Lobo", "CRI_5");
    recarrega();
    // The master deletes a middle token and adds a free one.
    ASSERT_TRUE(TokensQuadro::DelToken(form.get(), 1));
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO = '|VTT|TOKEN|' AND ID_DEST = " +
                world->s(world->per1)),
              "1");
    EXPECT_EQ(pecas->chamadas.count(QStringLiteral("CriaItemToken:1")), 1);
    EXPECT_EQ(form->Itens().Acha(NomeQuadro::Token(1)), nullptr);
    TokensQuadro::TCamposAvulso c;
    c.nome = QStringLiteral("Barril");
    c.numero = QStringLiteral("7");
    c.tamanho = 5;
    const int avulso = TokensQuadro::AddAvulso(*form, 90, 60, c);
    ASSERT_EQ(avulso, 4);
    EXPECT_EQ(EstadoQuadro().tokens.Linha(avulso).value(ColToken::TPINI), QStringLiteral("Avulso_4"));
    EXPECT_EQ(q("SELECT ESPACO || '#' || ALCANCE || '#' || PX || '#' || ABREVIADO FROM campanha.tokens WHERE TPINI = "
                "'Avulso_4'"),
              "3#1.5#3.00#7");
    const QMap<QString, int> mestre = indices();
    // The players were told: Aria's player only, he has the one player token.
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO = '|VTT|TOKEN|4|' AND DEST = 'PDJ' AND ID_DEST = " +
                world->s(world->per1)),
              "1");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback WHERE COMANDO LIKE '|VTT|TOKEN|%'"), "1")
        << "the newer refresh superseded the undelivered one";

    // Aria's player gets the refresh: his dispatcher reloads through the board.
    comoJogador(world->tJog1, world->jog1, world->per1);
    EstadoQuadro() = TEstadoQuadro{};
    TQuadroJogadorVTT(*form).GetTokens();
    for (int guarda = 0; guarda < 10000 && TokensQuadro::Carregando(); ++guarda)
        TokensQuadro::TTokensTimer(*form);
    EXPECT_EQ(indices(), mestre);
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 5);
    EXPECT_TRUE(TokenLinha::EhLapide(EstadoQuadro().tokens.Linha(1)));
    EXPECT_EQ(pecas->chamadas.count(QStringLiteral("CriaItemToken:1")), 1) << "no item for a tombstone";
    EXPECT_EQ(EstadoQuadro().tokens.Linha(0).value(ColToken::ESPACO), QStringLiteral("1,500"));

    // Deleting the last shrinks every copy; a deleted key added again gets its own row.
    comoMestre();
    ASSERT_TRUE(TokensQuadro::DelToken(form.get(), 4));
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 4);
    const int again = novo("Orc 1", "CRI_4_1");
    EXPECT_EQ(again, 4);
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE TPINI = 'CRI_4_1'"), "1");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE NOME = '4p494d0'"), "1");
    const QMap<QString, int> depois = indices();
    comoJogador(world->tJog2, world->jog2, world->per2);
    EstadoQuadro() = TEstadoQuadro{};
    recarrega();
    EXPECT_EQ(indices(), depois);
    EXPECT_EQ(EstadoQuadro().tokens.GetToken(QStringLiteral("CRI_4_1"), {}), 4);
}

TEST_F(TokensQuadroTest, FreeTokensCloneTheirSourceUnderTheirOwnKey)
{
    const QString p2 = QString::number(world->per2);
    const int fonte = novo("Lobo", "CRI_5", "ALI", p2);
    EstadoQuadro().tokens.SetCampo(fonte, ColToken::TERRA, QStringLiteral("15"));
    ASSERT_TRUE(EstadoQuadro().tokens.GravaToken(fonte));
    TokensQuadro::TCamposAvulso c;
    c.nome = QStringLiteral("Lobo");
    c.clone = QStringLiteral("Lobo");
    c.numero = QStringLiteral("2");
    const int a = TokensQuadro::AddAvulso(*form, 30, 30, c);
    const int b = TokensQuadro::AddAvulso(*form, 60, 30, c);
    ASSERT_EQ(a, 1);
    ASSERT_EQ(b, 2);
    for (const int t : {a, b}) {
        const QStringList l = EstadoQuadro().tokens.Linha(t);
        EXPECT_EQ(l.value(ColToken::TPINI), TokenLinha::ChaveAvulso(t));
        EXPECT_EQ(l.value(ColToken::ALI) + l.value(ColToken::TERRA) + l.value(ColToken::CONTROLE),
                  QStringLiteral("ALI15") + p2);
        EXPECT_TRUE(l.value(ColToken::ESPACO).isEmpty()) << "no size chosen";
    }
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens WHERE TPINI LIKE 'Avulso_%'"), "2");
    EXPECT_EQ(q("SELECT ESPACO FROM campanha.tokens WHERE TPINI = 'Avulso_2'"), "1.5");
    // Without a source of that name: a plain free token.
    c.clone = QStringLiteral("Ninguém");
    const int d = TokensQuadro::AddAvulso(*form, 90, 30, c);
    EXPECT_EQ(EstadoQuadro().tokens.Linha(d).value(ColToken::CONTROLE), QStringLiteral("N"));
    EXPECT_EQ(EstadoQuadro().tokens.Linha(d).value(ColToken::ALI), QStringLiteral("CRI"));
}

TEST_F(TokensQuadroTest, ReloadsLeaveNoStaleItemAndAnEmptyCampaignEmptiesTheBoard)
{
    novo("Orc", "CRI_1");
    recarrega();
    // An item of a token index a former load reached.
    auto *velho = new QGraphicsEllipseItem(0, 0, 10, 10, form->Fundo());
    form->Itens().Registra(NomeQuadro::Token(150), velho);
    recarrega();
    EXPECT_EQ(form->Itens().Acha(NomeQuadro::Token(150)), nullptr);
    EXPECT_NE(form->Itens().Acha(NomeQuadro::Token(0)), nullptr);
    EXPECT_EQ(form->Itens().Nomes(QStringLiteral("Tok")).size(), 1);

    // The board closed halfway through a load: the pollers run again.
    TokensQuadro::GetTokens(*form);
    ASSERT_TRUE(Sessao().vMontando);
    form->close();
    EXPECT_FALSE(TokensQuadro::Carregando());
    EXPECT_FALSE(Sessao().vMontando);

    world->server.sql("DELETE FROM campanha.tokens");
    recarrega();
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 0);
    EXPECT_TRUE(form->Itens().Nomes(QStringLiteral("Tok")).isEmpty());
    EXPECT_FALSE(Sessao().vMontando);
}

TEST_F(TokensQuadroTest, OnlyTheMastersLoadDeletesBlankRowsAndThe200thTokenCountsOn)
{
    world->server.sql("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI) VALUES (" + cmp() + ", '', 'CRI_9')");
    world->server.sql("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI) VALUES (" + cmp() + ", 'Sem chave', '')");
    for (int i = 0; i < 200; ++i)
        world->server.sql("INSERT INTO campanha.tokens (ID_CMP, NOME, TPINI, PX, PY) VALUES (" + cmp() + ", 'T" +
                          std::to_string(i) + "', 'CRI_" + std::to_string(100 + i) + "', '1.5', '2')");
    comoJogador(world->tJog1, world->jog1, world->per1);
    recarrega();
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens"), "202") << "a player's load deletes nothing";
    EXPECT_EQ(EstadoQuadro().tokens.Tamanho(), 200);
    EXPECT_EQ(form->lblStatus->text(), TokenLinha::TextoCarga(false, 200));
    comoMestre();
    recarrega();
    EXPECT_EQ(q("SELECT count(*) FROM campanha.tokens"), "200");
    EXPECT_EQ(form->lblStatus->text(), QStringLiteral("Criando os Token 200"));
    EXPECT_EQ(EstadoQuadro().tokens.Linha(199).value(ColToken::PX), QStringLiteral("1,500"));
}

TEST_F(TokensQuadroTest, APlayersRefusedWritesChangeNothing)
{
    const QString p1 = QString::number(world->per1), p2 = QString::number(world->per2);
    novo("Aria", ("PDJ_" + p1).toUtf8().constData(), "PDJ", p1);
    novo("Bran", ("PDJ_" + p2).toUtf8().constData(), "PDJ", p2);
    novo("Orc", "CRI_4");
    const auto estado = [] {
        return q("SELECT group_concat(ID || ':' || NOME || ':' || TPINI || ':' || ifnull(PX, '') || ':' ||"
                 " ifnull(VISIVEL, '') || ':' || ifnull(STATUS, ''), ';') FROM campanha.tokens");
    };
    comoJogador(world->tJog1, world->jog1, world->per1);
    EstadoQuadro() = TEstadoQuadro{};
    recarrega();
    const std::string antes = estado();
    TTokensVTT &tk = EstadoQuadro().tokens;
    // His move and visibility stay on his board; Bran's conditions and the creature's are
    // not his to write; a token of his own making is never inserted; he deletes nothing.
    tk.SetCampo(0, ColToken::PX, QStringLiteral("9,00"));
    tk.SetCampo(0, ColToken::VISIVEL, QStringLiteral("N"));
    EXPECT_TRUE(tk.GravaToken(0));
    // A refusal reaches the program-wide handler (an exception) or answers false.
    const auto recusado = [](const std::function<bool()> &f) {
        try {
            return !f();
        } catch (const std::exception &) {
            return true;
        }
    };
    tk.SetCampo(1, ColToken::STATUS, QStringLiteral("Caído"));
    EXPECT_TRUE(recusado([&] { return tk.GravaToken(1); }));
    tk.SetCampo(2, ColToken::STATUS, QStringLiteral("Caído"));
    EXPECT_TRUE(recusado([&] { return tk.GravaToken(2); }));
    EXPECT_TRUE(recusado([&] {
        return TokensQuadro::AddAvulso(*form, 30, 30, {QStringLiteral("x"), QStringLiteral("1"), 4, {}, {}}) >= 0;
    }));
    EXPECT_EQ(tk.Tamanho(), 3);
    EXPECT_TRUE(recusado([&] { return TokensQuadro::DelToken(form.get(), 2); }));
    EXPECT_EQ(tk.Tamanho(), 3);
    EXPECT_EQ(estado(), antes);
    // His own token's conditions are his to write.
    tk.SetCampo(0, ColToken::STATUS, QStringLiteral("Cego, Surdo"));
    EXPECT_TRUE(tk.GravaToken(0));
    EXPECT_EQ(q("SELECT STATUS || '#' || PX FROM campanha.tokens WHERE TPINI = 'PDJ_" + world->s(world->per1) + "'"),
              "Cego, Surdo#");
    EXPECT_EQ(q("SELECT count(*) FROM campanha.callback"), "0");
}

// A token hidden from a player reaches his board as a tombstone at its index (its name,
// hit points and place stay on the server), so every later key keeps the master's index;
// once the master shows it, the player's board reads it again and draws it in place.
TEST_F(TokensQuadroTest, AHiddenTokenReachesAPlayersBoardAsATombstoneAndWholeOnceShown)
{
    const QString p1 = QString::number(world->per1);
    TTokensVTT &tk = EstadoQuadro().tokens;
    novo("Aria", ("PDJ_" + p1).toUtf8().constData(), "PDJ", p1);
    const int orc = novo("Orc 1", "CRI_4_1");
    const int lobo = novo("Lobo", "CRI_5");
    tk.SetCampo(orc, ColToken::PV, QStringLiteral("66/66"));
    tk.SetCampo(orc, ColToken::VISIVEL, QStringLiteral("N"));
    tk.SetCampo(lobo, ColToken::VISIVEL, QStringLiteral("S"));
    ASSERT_TRUE(tk.GravaToken(orc));
    ASSERT_TRUE(tk.GravaToken(lobo));
    recarrega();
    const QMap<QString, int> doMestre = indices();

    comoJogador(world->tJog1, world->jog1, world->per1);
    recarrega();
    QMap<QString, int> esperado = doMestre;
    esperado.remove(QStringLiteral("CRI_4_1"));
    EXPECT_EQ(indices(), esperado);
    ASSERT_EQ(tk.Tamanho(), 3);
    EXPECT_TRUE(TokenLinha::EhLapide(tk.Linha(orc)));
    EXPECT_FALSE(tk.Linha(orc).join(u'|').contains(QStringLiteral("66/66")));
    EXPECT_EQ(TokensQuadro::ReleOcultos(*form), 0) << "still hidden";

    // The master shows it to all: the player's board reads it again, at its index.
    world->server.sql("UPDATE campanha.tokens SET VISIVEL = 'S' WHERE TPINI = 'CRI_4_1'");
    EXPECT_EQ(TokensQuadro::ReleOcultos(*form), 1);
    EXPECT_EQ(indices(), doMestre);
    EXPECT_EQ(tk.Linha(orc).value(ColToken::NOME), QStringLiteral("Orc 1"));
    EXPECT_EQ(tk.Linha(orc).value(ColToken::PV), QStringLiteral("66/66"));
}

// The same through the player's channel, on a board whose last token is the hidden one:
// the master's group command "shown to all" reaches his open board, which reads the row
// again and draws the token, visible, without a reopen.
TEST_F(TokensQuadroTest, TheMastersGroupShowDrawsTheLastTokenOnAPlayersOpenBoard)
{
    const QString p1 = QString::number(world->per1);
    TTokensVTT &tk = EstadoQuadro().tokens;
    novo("Aria", ("PDJ_" + p1).toUtf8().constData(), "PDJ", p1);
    novo("Lobo", "CRI_5");
    const int orc = novo("Orc 1", "CRI_1_1");
    recarrega();
    const QMap<QString, int> doMestre = indices();

    // His board as the program builds it: the real pieces, not the fake ones.
    comoJogador(world->tJog1, world->jog1, world->per1);
    form = std::make_unique<TFrmVTT>(std::make_unique<TPecasMapa>());
    recarrega();
    ASSERT_EQ(indices(), doMestre);
    // The loaded board stacks its layers (the load's last stages do).
    form->Pecas().OrdenarObjetos(*form);
    const auto camada = [&](int t) {
        const TItemToken *i = TokensVisuais::Item(*form, t);
        return i ? i->zValue() : -1;
    };
    const qreal noLugar = camada(orc);
    ASSERT_GT(noLugar, camada(orc - 1));
    TQuadroJogadorVTT quadro(*form);
    TVizinhosCanalJogador v;
    v.Quadro = [&quadro]() -> IQuadroJogador * { return &quadro; };
    v.VTTAberto = [] { return true; };
    TCanalJogador canal(std::move(v));
    const TRemetente daMestra{QString::number(world->mestre), true, true};
    const auto grupo = [&](const char *ver) {
        world->server.sql(std::string("UPDATE campanha.tokens SET VISIVEL = '") + ver + "' WHERE TPINI = 'CRI_1_1'");
        canal.Despachar(TRecebido{QStringLiteral("|VTT|VER|GRP|") + QLatin1String(ver) + u'|' + QString::number(orc) + u'|',
                                  daMestra, {}});
    };
    // Hidden from all: gone from his open board; a reopen holds its tombstone.
    grupo("N");
    ASSERT_NE(TokensVisuais::Item(*form, orc), nullptr);
    EXPECT_FALSE(TokensVisuais::Item(*form, orc)->isVisible());
    recarrega();
    form->Pecas().OrdenarObjetos(*form);
    ASSERT_EQ(tk.Tamanho(), 3);
    ASSERT_TRUE(TokenLinha::EhLapide(tk.Linha(orc)));
    EXPECT_EQ(TokensVisuais::Item(*form, orc), nullptr);
    // Shown to all: back on his open board, whole and visible.
    grupo("S");
    EXPECT_EQ(indices(), doMestre);
    EXPECT_EQ(tk.Linha(orc).value(ColToken::NOME), QStringLiteral("Orc 1"));
    EXPECT_EQ(tk.Linha(orc).value(ColToken::VISIVEL), QStringLiteral("S"));
    const TItemToken *item = TokensVisuais::Item(*form, orc);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isVisible());
    // Drawn in its layer, over the token below it, as the load stacked it: not at the
    // bottom, under the board's texts, areas and the other tokens.
    EXPECT_EQ(item->zValue(), noLugar);
    EXPECT_GT(item->zValue(), camada(orc - 1));
}

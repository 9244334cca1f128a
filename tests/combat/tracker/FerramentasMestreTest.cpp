// The master's small tools without the form: the refresh's report, the countdown cell,
// what "Ficha" opens, the recording of a named person in the master document and the
// hand-over of a character (the server's grant, then the command to the player's copy),
// with the server and the channel answered by fakes.
#include "FerramentasMestre.h"

#include "Combate.h"
#include "Conexao.h"
#include "Sessao.h"
#include "Stores.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace C = ColunaGrade;
using F = FerramentasMestre::TFicha::Tipo;
using R = FerramentasMestre::TResultado::Tipo;

namespace {

// Each test gets a new fixture object, but the session, the stores and the three service tables
// are global. SetUp therefore resets the ones these tests touch, and TearDown puts the tables back
// and empties the master store.
class FerramentasMestreTest : public ::testing::Test {
protected:
    TGradeIniciativa grade;
    // Copies of the global tables as they stood before the test. The fakes capture `this`, so
    // leaving them installed after the fixture is destroyed would leave lambdas pointing at a dead
    // object.
    TServicosCombate combateAntes;
    TFontesControle controleAntes;
    TFontesMestre mestreAntes;
    // A fake writes its line before it decides to throw, so a refused call still shows here. The
    // order of the list is the order of the calls.
    QStringList chamadas; // "Conceder 12 6", "Envia E PDJ 32 |CONTROL|12|", "Revogar 90"
    // Read when a fake is called, not when it is installed, so a test can flip them between two
    // calls.
    bool recusaConcessao = false, recusaEnvio = false;
    QString guardado; // the master document as "stored"

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vID_CMP = QStringLiteral("3");
        Uteis::CreateStores();
        // The store outlives a test, so people recorded by an earlier one would otherwise shift
        // the numbering here.
        Uteis::Store(Uteis::Doc::Mst).limpa();
        combateAntes = ServicosCombate();
        ServicosCombate() = TServicosCombate{};
        // The third argument is left unnamed and is not logged, so these tests say nothing about
        // its value.
        ServicosCombate().Envia = [this](const QString &tp, const QString &dest, const QString &, const QString &idDest,
                                         const QString &cmd) {
            chamadas << QStringLiteral("Envia %1 %2 %3 %4").arg(tp, dest, idDest, cmd);
            if (recusaEnvio)
                throw EServidor(QStringLiteral("canal fora do ar"), 503);
        };
        controleAntes = FontesControle();
        FontesControle() = TFontesControle{
            [this](qint64 idPer, qint64 idUsu) -> qint64 {
                chamadas << QStringLiteral("Conceder %1 %2").arg(idPer).arg(idUsu);
                if (recusaConcessao)
                    throw EServidor(QStringLiteral("Somente o mestre da campanha do personagem concede o controle dele."), 403);
                // The id of the grant. The caller has to keep it, because it is what the revoking
                // fake receives if the send fails later.
                return 90;
            },
            [this](qint64 id) {
                chamadas << QStringLiteral("Revogar %1").arg(id);
                return true;
            },
        };
        mestreAntes = FontesMestre();
        FontesMestre() = TFontesMestre{
            [this] {
                // Reading empties the store before loading, so what is in memory gives way to the
                // stored text. The recording test depends on this to play a change made by another
                // copy.
                Uteis::Store(Uteis::Doc::Mst).limpa();
                Uteis::Store(Uteis::Doc::Mst).carrega(QStringLiteral("campanha"), QStringLiteral("MESTRE"), 3, guardado);
                return true;
            },
            [this] {
                // Saving writes the whole document back, not just the changed section.
                guardado = Uteis::Store(Uteis::Doc::Mst).doc.text();
                return true;
            },
        };
    }
    // GoogleTest runs this even when an ASSERT ends the test early, so the tables are restored in
    // that case too.
    void TearDown() override
    {
        ServicosCombate() = combateAntes;
        FontesControle() = controleAntes;
        FontesMestre() = mestreAntes;
        Uteis::Store(Uteis::Doc::Mst).limpa();
    }
    // Builds a row with every column present, the unset ones empty, and returns its index in the
    // grid, which is what the functions under test take.
    int linha(const QString &nome, const QString &tp, const QString &id, const QString &cnt = {})
    {
        QStringList l(C::Total);
        l[C::Nome] = nome;
        l[C::TP] = tp;
        l[C::ID] = id;
        l[C::CNT] = cnt;
        return grade.Acrescenta(l);
    }
    // Reads the store in memory, not `guardado`, so the two can be checked separately.
    QString npc(const QString &chave) const
    {
        return Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("L"), QStringLiteral("NPC"), chave);
    }
};

}

TEST_F(FerramentasMestreTest, TheRefreshReportsTheFlagsThatStopThePoll)
{
    TSessao s;
    s.vMestre = true;
    // vMestre counts the other way round from the other flags: it is reported when False, so a
    // plain master session gives an empty report.
    EXPECT_EQ(FerramentasMestre::RelatorioRefresh(s), QString());
    s.vMestre = false;
    s.Crinado = true;
    // Each entry starts with its own \r, which lets the caption be put straight in front. The
    // order is fixed by the report: Crinado comes first.
    EXPECT_EQ(QStringLiteral("Erro detectado:") + FerramentasMestre::RelatorioRefresh(s),
              QStringLiteral("Erro detectado:\rCrinado = True\rvMestre = False"));
    s = TSessao{};
    s.vMestre = true;
    s.vMontando = true;
    // This one is text, so the report shows its content instead of True.
    s.vCallDano = QStringLiteral("|DN|x|");
    s.vPDJ = true;
    EXPECT_EQ(FerramentasMestre::RelatorioRefresh(s),
              QStringLiteral("\rvMontando = True\rvCallDano = |DN|x|\rvPDJ = True"));
}

TEST_F(FerramentasMestreTest, TheCountdownChangesItsOwnTagOnly)
{
    // An existing tag is rewritten where it stands, 5 becoming 3 with both neighbours intact. In
    // the next case there is no tag, so it is added at the end.
    EXPECT_EQ(FerramentasMestre::Contagem(QStringLiteral("<MRR>2</MRR><TUR>5</TUR><X>1</X>"), QStringLiteral("3")),
              QStringLiteral("<MRR>2</MRR><TUR>3</TUR><X>1</X>"));
    EXPECT_EQ(FerramentasMestre::Contagem(QStringLiteral("<MRR>2</MRR>"), QStringLiteral("3")),
              QStringLiteral("<MRR>2</MRR><TUR>3</TUR>"));
    EXPECT_EQ(FerramentasMestre::ConfirmaContagem(QStringLiteral("Orc"), QStringLiteral("3")),
              QStringLiteral("Setado uma Contagem de Turnos para Orc de 3 Turnos"));
}

TEST_F(FerramentasMestreTest, FichaOpensWhatTheRowIs)
{
    // Both the state in front and the number behind must go: "Morto - Orc_3" has to give "Orc",
    // the name the prepared creature is searched by.
    const int orc = linha(QStringLiteral("Morto - Orc_3"), QStringLiteral("CRI"), QStringLiteral("5"));
    const int tropa = linha(QStringLiteral("Guardas"), QStringLiteral("TRP"), QStringLiteral("2"));
    const int aria = linha(QStringLiteral("Aria"), QStringLiteral("PDJ"), QStringLiteral("12"));
    // The ally's own id is the last part, 40. The 12 in the middle must not be taken for it.
    const int lobo = linha(QStringLiteral("Lobo"), QStringLiteral("ALI"), QStringLiteral("PDJ_12_40"));
    // Text that is not wholly a number opens nothing, and neither does the zero in the next row.
    const int torto = linha(QStringLiteral("X"), QStringLiteral("PDM"), QStringLiteral("1; rm"));
    const int zero = linha(QStringLiteral("Z"), QStringLiteral("PDJ"), QStringLiteral("0"));
    struct Caso {
        int linha;
        bool nova;
        F tipo;
        QString nome;
        qint64 id;
    };
    // Creatures and troops are found by name and leave the id at 0; characters and allies are
    // found by id and leave the name empty. The new-copy flag changes the result only for Aria.
    // Row 99 is beyond the six added, so the index must be checked before any cell is read.
    const Caso casos[] = {
        {orc, true, F::Criatura, QStringLiteral("Orc"), 0},
        {tropa, false, F::Criatura, QStringLiteral("Guardas"), 0},
        {aria, false, F::Aqui, {}, 12},
        {aria, true, F::NovaCopia, {}, 12},
        // An ally never starts a second copy.
        {lobo, true, F::Aqui, {}, 40},
        {torto, true, F::Nada, {}, 0},
        {zero, true, F::Nada, {}, 0},
        {99, true, F::Nada, {}, 0},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.linha);
        const auto f = FerramentasMestre::DecideFicha(grade, c.linha, c.nova);
        EXPECT_EQ(f.tipo, c.tipo);
        EXPECT_EQ(f.nome, c.nome);
        EXPECT_EQ(f.id, c.id);
    }
    EXPECT_EQ(FerramentasMestre::ArgumentosCopia(12), QStringList{QStringLiteral("12")});
    // The first prepared creature of that name, not every one in turn.
    EXPECT_EQ(FerramentasMestre::PrimeiraCriatura({QStringLiteral("Orc Chefe"), QStringLiteral("Orc"), QStringLiteral("Orc")},
                                                  QStringLiteral("Orc")),
              1);
    // The comparison is case-sensitive, and -1 means no match.
    EXPECT_EQ(FerramentasMestre::PrimeiraCriatura({QStringLiteral("orc")}, QStringLiteral("Orc")), -1);
}

TEST_F(FerramentasMestreTest, ARecordedPersonIsAddedBeforeTheClosingLine)
{
    // Starts from an empty document, so the section, its count and the closing line all have to be
    // created.
    ASSERT_TRUE(FerramentasMestre::RegistraNPC(QStringLiteral("Ana Souza (Aninha)|Ferreiro(a)")));
    EXPECT_EQ(guardado.trimmed(), QStringLiteral("[NPC]\r\nQTDE=1\r\n0=Ana Souza (Aninha)|Ferreiro(a)\r\n--=") +
                                      FerramentasMestre::LinhaFim);
    // Another copy recorded one meanwhile: it stays, and the new one takes the next number.
    guardado = QStringLiteral("[Climas]\r\nCitAtual=4\r\n[NPC]\r\nQTDE=2\r\n0=Ana Souza (Aninha)|Ferreiro(a)\r\n"
                              "1=Oto|\r\n--=") + FerramentasMestre::LinhaFim + QStringLiteral("\r\n");
    // Memory still holds only the first person, while the stored text now has two. Without a fresh
    // read the new entry would take number 1 and overwrite Oto. Read again, QTDE=2 gives key 2 and
    // the count becomes 3.
    ASSERT_TRUE(FerramentasMestre::RegistraNPC(QStringLiteral("Aninha|")));
    EXPECT_EQ(npc(QStringLiteral("1")), QStringLiteral("Oto|"));
    EXPECT_EQ(npc(QStringLiteral("2")), QStringLiteral("Aninha|"));
    EXPECT_EQ(npc(QStringLiteral("QTDE")), QStringLiteral("3"));
    EXPECT_TRUE(guardado.startsWith(QStringLiteral("[Climas]\r\nCitAtual=4\r\n")));
    EXPECT_TRUE(guardado.trimmed().endsWith(QStringLiteral("--=") + FerramentasMestre::LinhaFim));
    // A document that cannot be read is not saved.
    FontesMestre().LerMST = [] { return false; };
    // Saving after a failed read would replace the stored document with whatever is in memory, so
    // the text must stay identical.
    const QString antes = guardado;
    EXPECT_FALSE(FerramentasMestre::RegistraNPC(QStringLiteral("X|")));
    EXPECT_EQ(guardado, antes);
}

TEST_F(FerramentasMestreTest, TheHandOverIsRefusedBeforeAnythingIsAsked)
{
    const int aria = linha(QStringLiteral("Aria"), QStringLiteral("PDJ"), QStringLiteral("12"));
    const int orc = linha(QStringLiteral("Orc"), QStringLiteral("CRI"), QStringLiteral("5"));
    // The grant is asked with the 6, while the command is addressed to the 32. In `dono` the 12
    // equals the id in Aria's row, which is how her own player is recognised.
    const FerramentasMestre::TEscolhaControle bran{QStringLiteral("Jogador Dois"), 32, 6};
    const FerramentasMestre::TEscolhaControle dono{QStringLiteral("Jogador Um"), 12, 5};
    struct Caso {
        const char *nome;
        int linha;
        // Empty when no player is chosen in the list.
        std::optional<FerramentasMestre::TEscolhaControle> escolha;
        QString alerta;
    };
    const Caso casos[] = {
        {"nenhum jogador", aria, std::nullopt,
         QStringLiteral("Defina o Jogador que irá controlar o personagem temporariamente na lista ao lado!")},
        {"uma criatura", orc, bran, QStringLiteral("Jogadores podem controlar apenas Personagens ou PDMs")},
        {"o próprio jogador", aria, dono,
         QStringLiteral("Não é Necessário enviar o controle deste personagem a seu próprio jogador!")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        const auto r = FerramentasMestre::Controle(grade, c.linha, c.escolha);
        EXPECT_EQ(r.tipo, R::Alerta);
        EXPECT_EQ(r.texto, c.alerta);
    }
    // The fakes log every call, so an empty list proves that all three refusals came before the
    // server or the channel was used.
    EXPECT_TRUE(chamadas.isEmpty()) << chamadas.join(u',').toStdString();
}

TEST_F(FerramentasMestreTest, TheHandOverAsksTheGrantThenTellsThePlayerAndReportsWhatHappened)
{
    // Two characters of one name: the grant goes by the chosen entry's ids.
    const int aria = linha(QStringLiteral("Aria"), QStringLiteral("PDJ"), QStringLiteral("12"));
    const FerramentasMestre::TEscolhaControle bran{QStringLiteral("Jogador Dois"), 32, 6};

    auto r = FerramentasMestre::Controle(grade, aria, bran);
    EXPECT_EQ(r.tipo, R::Feito);
    EXPECT_EQ(r.texto, QStringLiteral("Controle Temporário da Ficha enviado para Jogador Dois.\r"
                                      "* Após Sair da Ficha o jogador não conseguirá reabri-la"));
    // The grant must come first: the command tells the player's copy to open character 12, which
    // needs the permission already in place.
    EXPECT_EQ(chamadas, QStringList({"Conceder 12 6", "Envia E PDJ 32 |CONTROL|12|"}));

    // A refused grant sends nothing.
    chamadas.clear();
    recusaConcessao = true;
    // The exception does not escape: it comes back as an Erro whose text carries the server's own
    // reason after the fixed opening.
    r = FerramentasMestre::Controle(grade, aria, bran);
    EXPECT_EQ(r.tipo, R::Erro);
    EXPECT_TRUE(r.texto.startsWith(QStringLiteral("O controle não foi concedido."))) << r.texto.toStdString();
    EXPECT_TRUE(r.texto.contains(QStringLiteral("Somente o mestre"))) << r.texto.toStdString();
    EXPECT_EQ(chamadas, QStringList({"Conceder 12 6"}));

    // A send that fails takes the grant back and says so.
    chamadas.clear();
    // Left on, this would stop the call at the grant and the failing send would never be reached.
    recusaConcessao = false;
    recusaEnvio = true;
    r = FerramentasMestre::Controle(grade, aria, bran);
    EXPECT_EQ(r.tipo, R::Erro);
    EXPECT_TRUE(r.texto.startsWith(QStringLiteral("O controle não foi enviado para Jogador Dois."))) << r.texto.toStdString();
    // The 90 is the id the grant returned. Without the revocation the player would keep control of
    // a character they were never told about.
    EXPECT_EQ(chamadas, QStringList({"Conceder 12 6", "Envia E PDJ 32 |CONTROL|12|", "Revogar 90"}));
}

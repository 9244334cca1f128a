// Transformations with a fake interpreter and board: the size entries and the restore of
// the recorded size, rage, the hybrids of race 145, the board command, the list.
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Sessao.h"
#include "Transformacoes.h"

#include <gtest/gtest.h>

namespace {

// Checks TTransformacoes with callbacks in place of the form table, the benefit interpreter, the
// size rows and the board. Escolhe takes a list index, the entry's name and the index of the size
// box, builds a benefit string with an origin key and passes both to the interpreter, whose calls
// are kept here as values to compare. Race, size and the running transformation live in shared
// state, so a choice works on what the previous one left. Size entries also change space and reach
// and tell an open board.
struct Aplicacao {
    QString beneficio, modo, classe, origem;
    int idClasse;
    bool operator==(const Aplicacao &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Aplicacao. modo and idClasse are not printed: two values that differ just there look the same in
// a failure message.
void PrintTo(const Aplicacao &a, std::ostream *os)
{
    *os << (a.classe + " " + a.origem + " " + a.beneficio).toStdString();
}

class Transformacoes_ : public ::testing::Test {
protected:
    QList<Aplicacao> aplicadas;
    QStringList lidas, enviados, tamanhos;
    QList<int> mostrados;
    // LeForma builds its record from these at each call, so a test can turn the next choice into a
    // spell row, a talent row or an empty one.
    QString busca = QStringLiteral("<BC>|<BTP>16|<FOR>2|<ALV>0|");
    QString idMag = QStringLiteral("77"), idTal;
    bool quadro = true;
    int redesenhos = 0;
    std::unique_ptr<TTransformacoes> t;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Sessao().vID_PER = "7";
        Sessao().vVTTAberto = true;
        EstadoPersonagem() = TEstadoPersonagem{};
        EstadoPersonagem().idRaca = "3";
        PersonagemRegras() = TPersonagemRegras{};
        PersonagemRegras().tamanho = 4;
        PersonagemRegras().registroRaca = "<ESPACO>1,5m</ESPACO><ALCANCE>1,5m</ALCANCE>";
        // The first row is the header; the 12 below it is the class id that the recorded
        // applications carry.
        PersonagemRegras().niveisClasse = {{"ID"}, {"12", "3"}};
        TransformacaoAtiva() = TTransformacaoAtiva{};
        TServicosTransf s;
        s.LeForma = [this](const QString &nome) {
            lidas << nome;
            return "<Reg_0001><ID_MAG>" + idMag + "</ID_MAG><ID_TAL>" + idTal + "</ID_TAL><BUSCA>" + busca +
                   "</BUSCA></Reg_0001>";
        };
        s.Beneficio = [this](const QString &b, const QString &m, const QString &c, const QString &o, int id) {
            aplicadas << Aplicacao{b, m, c, o, id};
        };
        // Size rows by number: space and reach grow with the number.
        s.Tamanho = [](const QString &n) {
            // Puts the row number into the result, so E3 and A3 in a board command show that row 3
            // was looked up.
            return "<ESPACO>E" + n + "</ESPACO><ALCANCE>A" + n + "</ALCANCE>";
        };
        s.MostraTamanho = [this](int i) { mostrados << i; };
        s.Redesenha = [this] { ++redesenhos; };
        s.QuadroAberto = [this] { return quadro; };
        s.SetTAM = [this](const QString &e, const QString &a, const QString &k) { tamanhos << e + "/" + a + "/" + k; };
        s.EnviaQuadro = [this](const QString &texto, const QString &dest) { enviados << dest + " " + texto; };
        t = std::make_unique<TTransformacoes>(s);
    }
    void TearDown() override
    {
        Sessao() = TSessao{};
        TransformacaoAtiva() = TTransformacaoAtiva{};
    }
};

TEST_F(Transformacoes_, ShrinkingRecordsTheSizeAndTheEmptyEntryRestoresIt)
{
    const QString miudo = "<BC>|<BTP>4|<FOR>-8|<DES>4|<CON>-2|<CA>2|<ALV>0|<TAM>4</TAM>";
    // Box index 2 takes the size from 4 to 2, and the board gets row 3, the size plus one. The
    // size to return to is recorded in the benefit string as TAM 4.
    EXPECT_EQ(t->Escolhe(3, "Abreviar Forma", 2), true);
    EXPECT_EQ(aplicadas, (QList<Aplicacao>{{miudo, "P", "BC", "MAG_613", 12}}));
    EXPECT_EQ(PersonagemRegras().tamanho, 2);
    EXPECT_EQ(EstadoPersonagem().espacoAlcance, "0,75m/0m");
    EXPECT_EQ(enviados, QStringList{"-7 |VTT|ESAL|PDJ_7|E3|A3|"});

    aplicadas.clear();
    enviados.clear();
    tamanhos.clear();
    // The result has three states: true for an entry applied, false for one removed, nullopt for a
    // choice that did nothing. Removal sends the same string and key with BC- in place of BC, so
    // the interpreter can take back exactly what was added.
    EXPECT_EQ(t->Escolhe(0, "", 2), false);
    EXPECT_EQ(aplicadas, (QList<Aplicacao>{{miudo, "P", "BC-", "MAG_613", 12}}));
    EXPECT_EQ(PersonagemRegras().tamanho, 4);
    EXPECT_EQ(mostrados, QList<int>{4});
    EXPECT_EQ(EstadoPersonagem().espacoAlcance, "1,5m/1,5m");
    EXPECT_EQ(tamanhos, QStringList{"E5/A5/PDJ_7"});
    EXPECT_EQ(enviados, QStringList{"-7 |VTT|ESAL|PDJ_7|E5|A5|"});
    EXPECT_TRUE(TransformacaoAtiva().beneficio.isEmpty());
    // Nothing is active any more: the empty entry again does nothing.
    EXPECT_EQ(t->Escolhe(0, "", 2), std::nullopt);
    EXPECT_EQ(enviados.size(), 1);
}

TEST_F(Transformacoes_, GrowingThenTheEmptyEntryComesBackToMedium)
{
    // Box index 3 belongs to the growing range and takes the size from 4 to 6; indexes 1 and 2
    // shrink.
    t->Escolhe(4, "Agigantar", 3);
    EXPECT_EQ(PersonagemRegras().tamanho, 6);
    EXPECT_EQ(TransformacaoAtiva().beneficio, "<BC>|<BTP>4|<FOR>16|<DES>-2|<CON>4|<CA>3|<ALV>0|<TAM>4</TAM>");
    t->Escolhe(0, "", 3);
    EXPECT_EQ(PersonagemRegras().tamanho, 4);
    // A size entry whose box holds an index of the other range applies the previous string
    // again under its own key.
    t->Escolhe(3, "Abreviar Forma", 1);
    // A diminutive body reaches no farther than its own square.
    EXPECT_EQ(EstadoPersonagem().espacoAlcance, "0,30m/0m");
    // Index 1 is no growing size, so no new string is built. The shrinking string returns under
    // MAG_613, but the size ends at the restored 4.
    t->Escolhe(4, "Agigantar", 1);
    EXPECT_EQ(aplicadas.last().beneficio, "<BC>|<BTP>4|<FOR>-10|<DES>6|<CON>-2|<CA>4|<ALV>0|<TAM>4</TAM>");
    EXPECT_EQ(aplicadas.last().origem, "MAG_613");
    EXPECT_EQ(PersonagemRegras().tamanho, 4);
}

TEST_F(Transformacoes_, RageGainsOnlyWithTheItemAndOnlyAtTheFirstTag)
{
    busca = "<BC>|<BTP>9|<FOR>4|<CON>+4|<VON>2|<ALV>0|@<BC>|<FOR>1|<CA>-2|";
    idMag.clear();
    idTal = "45";
    for (const bool furia : {false, true}) {
        SCOPED_TRACE(furia);
        EstadoPersonagem().itemFuria = furia;
        t->Escolhe(2, "Fúria", -1);
        // With the item FOR goes from 4 to 6, CON from +4 to 6 without its sign, and VON from 2 to
        // 3. The second block after the @ keeps its FOR of 1, because the first match alone is
        // raised.
        const QString esperado = furia ? "<BC>|<BTP>9|<FOR>6|<CON>6|<VON>3|<ALV>0|@<BC>|<FOR>1|<CA>-2|<TAM>4</TAM>"
                                       : busca + "<TAM>4</TAM>";
        EXPECT_EQ(aplicadas.last(), (Aplicacao{esperado, "P", "BC", "TAL_45", 12}));
    }
    EXPECT_EQ(lidas, (QStringList{"Fúria", "Fúria"}));
    // Only a "Fúria" entry is raised; an absent tag stays absent.
    EXPECT_EQ(Transformacoes::Furia("<BC>|<DES>2|"), "<BC>|<DES>2|");
    // The item is still on, so the unchanged FOR of 2 shows that the entry's name decides.
    EstadoPersonagem().itemFuria = true;
    busca = "<BC>|<FOR>2|";
    t->Escolhe(1, "Aumentar Pessoa", -1);
    EXPECT_EQ(aplicadas.last().beneficio, "<BC>|<FOR>2|<TAM>4</TAM>");
}

TEST_F(Transformacoes_, HybridsBelongToRace145AndMatchInListOrder)
{
    EstadoPersonagem().idRaca = "145";
    // "Arminho" comes before "Gato" in the list.
    t->Escolhe(15, "Híbrido Gato Arminho", -1);
    EXPECT_EQ(aplicadas.last(), (Aplicacao{"<BC><BTP>42|<PRC>32[4]|<CON>2|<ALV>0|", "P", "BC", "RAC_145", 12}));
    t->Escolhe(20, "Híbrido Texugo", -1);
    // Hybrids come from a built-in list: no form is read, no TAM is added and the size stays 4.
    EXPECT_EQ(aplicadas.last().beneficio, "<BC>|<CON>2|<ALV>0|<MOV>2[3]|");
    EXPECT_EQ(PersonagemRegras().tamanho, 4);
    EXPECT_TRUE(lidas.isEmpty());

    // Another race: a dados.forma row named "Híbrido" is an ordinary transformation.
    EstadoPersonagem().idRaca = "3";
    t->Escolhe(2, "Híbrido Lobo", -1);
    EXPECT_EQ(lidas, QStringList{"Híbrido Lobo"});
    EXPECT_EQ(aplicadas.last(), (Aplicacao{busca + "<TAM>4</TAM>", "P", "BC", "MAG_77", 12}));
}

TEST_F(Transformacoes_, AClosedBoardGetsNothingAndIgnoredChoicesDoNothing)
{
    // Either flag being off is enough to keep the board silent, so each pair closes just one of
    // them.
    for (const auto &[vtt, aberto] : {std::pair{false, true}, std::pair{true, false}}) {
        Sessao().vVTTAberto = vtt;
        quadro = aberto;
        t->Escolhe(3, "Abreviar Forma", 0);
        t->Escolhe(0, "", 0);
    }
    EXPECT_TRUE(enviados.isEmpty());
    EXPECT_TRUE(tamanhos.isEmpty());

    aplicadas.clear();
    redesenhos = 0;
    Sessao().Crinado = true;
    // The session flag and a negative index both end the call before anything is applied or
    // redrawn.
    EXPECT_EQ(t->Escolhe(3, "Abreviar Forma", 0), std::nullopt);
    Sessao().Crinado = false;
    EXPECT_EQ(t->Escolhe(-1, "", 0), std::nullopt);
    EXPECT_TRUE(aplicadas.isEmpty());
    EXPECT_EQ(redesenhos, 0);
}

TEST_F(Transformacoes_, AMissingRowRemovesTheOldOneAndChangesOnlyTheKey)
{
    t->Escolhe(3, "Abreviar Forma", 2);
    // An empty benefit plays the row that was not found. The running transformation is still taken
    // off, which is the single call recorded, and the new key MAG_9 stays behind with no benefit.
    busca.clear();
    idMag = "9";
    aplicadas.clear();
    t->Escolhe(1, "Sumiu", -1);
    EXPECT_EQ(aplicadas.size(), 1);
    EXPECT_EQ(aplicadas.first().classe, "BC-");
    EXPECT_TRUE(TransformacaoAtiva().beneficio.isEmpty());
    EXPECT_EQ(TransformacaoAtiva().origem, "MAG_9");
}

TEST(ListaTransformacoes, EmptyEntryNamesThenHybrids)
{
    const QString reg = "<Reg_0001><NOME>Abreviar Forma</NOME></Reg_0001><Reg_0002><NOME>Fúria</NOME></Reg_0002>";
    EXPECT_EQ(Transformacoes::Lista(reg, "3"), (QStringList{"", "Abreviar Forma", "Fúria"}));
    const QStringList h = Transformacoes::Lista(reg, "145");
    // One empty entry, two names from the table and 13 hybrids. Index 3 is therefore the first
    // hybrid, while race 3 above gets none.
    ASSERT_EQ(h.size(), 16);
    EXPECT_EQ(h.at(3), "Híbrido Arminho");
    EXPECT_EQ(h.last(), "Híbrido Texugo");
    EXPECT_EQ(Transformacoes::Lista("", "145").first(), "");
}

}

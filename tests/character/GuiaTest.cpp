// Which strip entries a character may use, and the size of an entry.
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Guia.h"
#include "Stores.h"

#include <gtest/gtest.h>

namespace {

// Checks which entries a character may use and how large an entry is drawn. The fixture builds a
// complete identity in the global state and in the Persona keys; each case then spoils one piece
// and asks Guia::Completude() for the resulting access. Because that state is shared, it is reset
// before and after. The campaign and size tests need no fixture, as their answers depend only on
// the arguments.
class Guia_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The stores must exist before the sheet can be emptied and filled.
        Uteis::CreateStores();
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        // No size is set afterwards, so the default one must count as chosen for the complete case
        // to pass.
        PersonagemRegras() = TPersonagemRegras{};
        // A complete identity with a first class level.
        EstadoPersonagem().idRaca = "3";
        EstadoPersonagem().PerNome = "Aria";
        // Row 0 holds headings; the class id is the first column of row 1.
        EstadoPersonagem().niveis = {{"", "DV", "NV", "Classe", "PV"}, {"12", "1", "1", "Guerreiro", "10"}};
        persona("Idade", "20");
        // Zero is a real choice here; a negative number or text counts as missing.
        persona("Tendencia1", "0");
        persona("Peso", "60");
        persona("Tendencia2", "2");
        persona("Altura", "1,70");
    }
    void TearDown() override
    {
        Uteis::Store(Uteis::Doc::Ficha).limpa();
        EstadoPersonagem() = TEstadoPersonagem{};
        PersonagemRegras() = TPersonagemRegras{};
    }
    static void persona(const char *chave, const QString &valor)
    {
        Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Persona", chave, valor);
    }
};

}

TEST_F(Guia_, CompletenessGatesTheEntries)
{
    using A = Guia::Acesso;
    struct Caso {
        const char *nome;
        std::function<void()> muda;
        A esperado;
    };
    // A gap in the identity gives Incompleto. With the identity whole but no usable class level,
    // the answer is SoNiveis. A name of blanks counts as empty, while blanks around a class id are
    // ignored.
    const QList<Caso> casos{
        {"complete", [] {}, A::Completo},
        {"no race", [] { EstadoPersonagem().idRaca = "0"; }, A::Incompleto},
        {"no name", [] { EstadoPersonagem().PerNome = " "; }, A::Incompleto},
        {"no size", [] { PersonagemRegras().tamanho = -1; }, A::Incompleto},
        {"no age", [] { persona("Idade", ""); }, A::Incompleto},
        {"law -1", [] { persona("Tendencia1", "-1"); }, A::Incompleto},
        {"good -1", [] { persona("Tendencia2", "-1"); }, A::Incompleto},
        {"alignment not a number", [] { persona("Tendencia2", "x"); }, A::Incompleto},
        {"no weight", [] { persona("Peso", ""); }, A::Incompleto},
        {"no height", [] { persona("Altura", ""); }, A::Incompleto},
        {"no level row", [] { EstadoPersonagem().niveis.resize(1); }, A::SoNiveis},
        {"class id 0", [] { EstadoPersonagem().niveis[1][0] = "0"; }, A::SoNiveis},
        {"class id with text", [] { EstadoPersonagem().niveis[1][0] = " 12 "; }, A::Completo},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        // The framework runs SetUp once for the whole test, so it is repeated here to undo the
        // previous case's damage.
        SetUp();
        c.muda();
        EXPECT_EQ(Guia::Completude(), c.esperado);
    }
}

TEST(Guia, CampaignEntriesOnlyInsideACampaign)
{
    // The id must read as a number above zero; a leading blank is accepted.
    for (const auto &[id, dentro] : QList<QPair<QString, bool>>{{"", false}, {"0", false}, {"-3", false},
                                                                 {"x", false}, {"5", true}, {" 12", true}})
        EXPECT_EQ(Guia::NaCampanha(id), dentro) << id.toStdString();
}

TEST(Guia, EntrySizeAndStripHeight)
{
    // The size is (length - 70) / 13, at most 70: 500 gives 430 / 13, about 33.08. At 980 it is
    // exactly 910 / 13 = 70, where the cap begins.
    EXPECT_NEAR(Guia::TamanhoEntrada(500), 430.0 / 13, 1e-9);
    EXPECT_NEAR(Guia::TamanhoEntrada(500), 33.1, 0.05);
    EXPECT_DOUBLE_EQ(Guia::TamanhoEntrada(1000), 70); // 71.5 capped
    EXPECT_DOUBLE_EQ(Guia::TamanhoEntrada(980), 70);
    EXPECT_DOUBLE_EQ(Guia::AlturaGuia(33, false), 33);
    // The flag adds 5 to the entry's own size.
    EXPECT_DOUBLE_EQ(Guia::AlturaGuia(33, true), 38);
}

// The reference characters after the load: their feat table, base ability scores and
// languages on the built rules database, compared with the reviewed files
// referencia/esperado/<name>-talentos.txt.
#include "PersonagemReferencia.h"

#include "Atributos.h"
#include "Ficha.h"
#include "EdicoesNiveis.h"
#include "Idiomas.h"
#include "Numeros.h"
#include "Talentos.h"

using referencia::PersonagemReferencia;

namespace {

// The levels form's ability edits as the load fills them from the sheet.
EdicoesNiveis NiveisDaFicha()
{
    EdicoesNiveis n;
    const TFicha f;
    for (int i = 0; i < 6; ++i) {
        n.iniciais[i] = QString::number(f.Atributos(QStringLiteral("Atributos_Iniciais"))[i]);
        n.permanentes[i] = QString::number(f.Atributos(QStringLiteral("Atributos_Permantes"))[i]);
    }
    return n;
}

class ReferenciaTalentos : public PersonagemReferencia, public ::testing::WithParamInterface<const char *> {
protected:
    int gravacoes = 0;

    void SetUp() override
    {
        PersonagemReferencia::SetUp();
        if (IsSkipped())
            return;
        // A quality of the humanoid type, which the catalogue does not hold yet (the races'
        // own feats and qualities it does).
        Uteis::Modulo()->ExecDD(
            "insert into especiais (ID, ID_MON, ID_MOD, ID_STP, AQ, NOME, COMPLEMENTO) values "
            "(99103, null, null, 10, 'Q', 'Sentidos humanoides', '')");
        Talentos::GanchoGravaFicha() = [this] {
            ++gravacoes;
            return true;
        };
    }
    void TearDown() override
    {
        Talentos::GanchoGravaFicha() = [] { return Uteis::GravaFicha(Sessao().vID_PER); };
        PersonagemReferencia::TearDown();
    }

    // The three steps after the load, and what they leave.
    QString Monta()
    {
        static const char *const nomes[] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
        Talentos::SetaTalentos();
        Talentos::MontaTalentos();
        const EdicoesNiveis niveis = NiveisDaFicha();
        TPersonagemRegras &r = PersonagemRegras();
        for (int i = 0; i < 6; ++i) {
            r.atributos[i] = Atributos::GetAtrib(nomes[i], &niveis);
            r.modificadores[i] = Uteis::AbilityModifier(r.atributos[i]);
        }
        Idiomas::MontaIdiomas();
        const TEstadoPersonagem &e = EstadoPersonagem();
        QStringList qualidades;
        for (const QStringList &q : e.qualidadesEspeciais)
            qualidades << q.value(ColQualidade::Nome) + " " + q.value(ColQualidade::Complemento);
        return referencia::Linhas("talentos")("talentos", e.talentos)("PerAllTal", e.PerAllTal)("dominio", e.dominio)(
                   "qualidades", qualidades.join(", "))("gravacoes", gravacoes)
                   .texto()
               + referencia::Linhas("atributos")("atributos", r.atributos)("modificadores", r.modificadores).texto()
               + referencia::Linhas("idiomas")("idiomas", e.idiomas)("idiomasEscolha", e.idiomasEscolha).texto();
    }
};

}

TEST_P(ReferenciaTalentos, FeatsAbilitiesAndLanguagesMatchTheReviewedDump)
{
    ASSERT_TRUE(carrega(GetParam())) << resultado.erro.toStdString();
    const QString primeiro = Monta();
    confere(QString(GetParam()) + "-talentos", primeiro);
    // Built again (the identity form after a race change), nothing moves.
    EXPECT_EQ(Monta(), primeiro);
}

INSTANTIATE_TEST_SUITE_P(Personagens, ReferenciaTalentos,
                         ::testing::Values("guerreiro-humano", "elfo-multiclasse", "forma-permanente"),
                         [](const auto &info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

// The characters computed by hand: their ability scores after race, level increases and
// the racial flags (a dwarf's Constitution and an elf's Dexterity count once), and the feats
// their sheets choose in the race, class and level rows.
class ReferenciaMao : public ReferenciaTalentos {};

TEST_P(ReferenciaMao, AbilitiesAndChosenFeatsMatchTheHandComputedValues)
{
    struct Caso {
        const char *nome;
        std::array<int, 6> atributos;
        const char *talentos; // the feat ids of the table, in row order
    };
    const Caso casos[] = {
        {"humano-guerreiro-1", {16, 14, 14, 10, 12, 8}, "314,319,265"},
        {"anao-clerigo-5", {14, 10, 15, 10, 16, 10}, "2801,2802,2803,2804,2805,19,250,271,"},
        {"elfo-mago-10", {8, 16, 12, 18, 12, 10}, "2806,2807,277,277,277,277,277,277,464,297,308,184,,332,275,,278,298"},
    };
    for (const Caso &c : casos) {
        if (std::string(GetParam()) != c.nome)
            continue;
        ASSERT_TRUE(carrega(GetParam())) << resultado.erro.toStdString();
        Monta();
        const TPersonagemRegras &r = PersonagemRegras();
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(r.atributos[i], c.atributos[i]) << c.nome << " ability " << i;
        QStringList ids;
        for (qsizetype n = 1; n < EstadoPersonagem().talentos.size(); ++n)
            ids << EstadoPersonagem().talentos[n].value(ColTalento::Id);
        EXPECT_EQ(ids.join(',').toStdString(), c.talentos) << c.nome;
    }
}

INSTANTIATE_TEST_SUITE_P(Personagens, ReferenciaMao,
                         ::testing::Values("humano-guerreiro-1", "anao-clerigo-5", "elfo-mago-10"),
                         [](const auto &info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

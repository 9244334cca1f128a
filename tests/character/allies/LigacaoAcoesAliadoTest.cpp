// The actions service rebuilding an ally through the builder's rebuild entry: the effect
// switched on is among the ally's origins and its bonus counts in the rebuilt ally.
#include "AliadosFixture.h"

#include "Beneficio.h"
#include "ServicoAcoes.h"

namespace {

class LigacaoAcoesAliadoTest : public AliadosBase {
protected:
    IEtapasAliado nada;
    TMontaAliado monta{form, &mestre, &ativos, &nada};
    TServicoAcoes svc;

    void SetUp() override
    {
        AliadosBase::SetUp();
        Sessao().vID_PER = QStringLiteral("7");
        Sessao().OrgPDJ = QStringLiteral("Aliados");
        Sessao().vAtivosAli.clear();
        svc.SetRepositorio(std::shared_ptr<IRepositorioAtivos>(&ativos, [](IRepositorioAtivos *) {}));
        svc.vizinhos = {};
        svc.vizinhos.Beneficio = [](const QString &b, const QString &m, const QString &c, const QString &o, int id) {
            Uteis::Beneficio_(b, m, c, o, id);
        };
        svc.vizinhos.MontaAliado = [this] { monta.Remonta(); };
    }
    void TearDown() override
    {
        Sessao().OrgPDJ.clear();
        Sessao().vTPINI.clear();
        Sessao().vAtivosAli.clear();
        AliadosBase::TearDown();
    }
};

TEST_F(LigacaoAcoesAliadoTest, AnEffectSwitchedOnTheAllyIsListedAndCountsAfterTheRebuild)
{
    escolhe(monta, 10, QStringLiteral("Controle"));
    form.dv = QStringLiteral("4");
    monta.Remonta();
    ASSERT_EQ(EstadoAliado().chave, QStringLiteral("Con_10_7"));
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("Con_10_7"), QStringLiteral("M")), 5);

    Sessao().vTPINI = EstadoAliado().chave;
    svc.selecionada.ORG = QStringLiteral("AÇA_3");
    svc.SetaAcao(QStringLiteral("A"), QStringLiteral("3"), QStringLiteral("<BF>|<BTP>4|<CA>2|"));
    ASSERT_EQ(ativos.linhas.size(), 1);
    EXPECT_EQ(ativos.linhas[0].tipo, QStringLiteral("Con_10_7"));
    // The service rebuilt the ally: the origin is listed, and its deflection stays with the
    // racial armour.
    EXPECT_EQ(Sessao().vAtivosAli, QStringLiteral("AÇA_3"));
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(Uteis::SumBenefits(QStringLiteral("<CA>"), QStringLiteral("1"), QStringLiteral("Con_10_7"), QStringLiteral("M")), 7);
}

}

// Steps 1 to 8 of the recalculation for the reference characters on the built rules
// database, after their load, feat table, benefit gathering and base values, with a set
// of active effects: the [Imprimir] section, the combat summary and the derived state
// match the reviewed files, and a second run gives the same.
#include "PersonagemReferencia.h"

#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "EdicoesNiveis.h"
#include "Ficha.h"
#include "LeituraRegras.h"
#include "TabelasRegras.h"
#include "Talentos.h"

using referencia::ReferenciaSemFontes;

namespace {

// Swallows the form actions and images the base calculation may ask for; one object stands in for
// both interfaces.
struct SemForms : IFormAcoes, IImagensFicha {
    void SetaAcao(const QString &, const QString &, const QString &) override {}
    void SetImagem(ImagemDano, int, int) override {}
};

struct NiveisNEP : EdicoesNiveis {
    // Filled in prepara from what the load left, and empty until then.
    QString nep;
    QString NEP() const override { return nep; }
};

struct EquipamentoFixo : IEquipamentoAtivos {
    double peso = 0;
    QString itens;
    double PesoCarregado() const override { return peso; }
    QString ItensCarregados() const override { return itens; }
};

struct PassosResumo : IPassosFinais {
    QString resumo;
    // The run holds its summary in the run object, so the text is copied here for despejo to print
    // once Calcular has returned.
    void Passo9(TExecucaoAtivos &run) override { resumo = run.resumo; }
    void Passo10(TExecucaoAtivos &) override {}
};

class AtivosReferencia : public ReferenciaSemFontes, public ::testing::WithParamInterface<const char *> {
protected:
    SemForms forms;
    NiveisNEP edicoes;
    EquipamentoFixo equipamento;
    PassosResumo passos;

    // The fighter wears a masterwork chainmail and carries a medium load; the wizard an
    // item from the list the armour class knows; every one has three effects on.
    void prepara(const QString &nome, const QString &dono)
    {
        // The armour has to be on the sheet before CalculoBase::Calcular at the end of this
        // method, which can then find its row through the SelectRows below.
        if (nome == "guerreiro-humano") {
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "TorsoSobre", "Cota de Malha");
            equipamento.peso = 40;
        }
        if (nome == "elfo-multiclasse")
            equipamento.itens = QStringLiteral("12,1973");
        TServicosCalculo base;
        // Answers one query, the item row of the chainmail, and gives an empty string for the
        // rest.
        base.SelectRows = [dono](const QString &, const QString &tabela, const QString &, const QString &condicao) {
            if (tabela == "itens" && condicao.endsWith("ITEM = 'Cota de Malha'"))
                return QStringLiteral("<Reg_0001><ID>501</ID><ID_ITEM>122</ID_ITEM><QUEBRAR>||30|</QUEBRAR><PV>24</PV>"
                                      "<CUSTOM><CA></CUSTOM><CLASSIFICACAO>Armadura Média</CLASSIFICACAO></Reg_0001>");
            return QString();
        };
        // Nothing is stored; the fixed 1 is the whole reply.
        base.ServerSave = [](const QString &, const QString &, const QString &, const QString &, const QString &) {
            return 1;
        };
        // The levels form as the load filled it.
        const QString iniciais = Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Atributos_Iniciais");
        const QString permanentes = Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Atributos_Permantes");
        // The six abilities sit in one string divided by bars: of "15|13|14|10|12|8", i = 1 takes
        // 13. A string with too few fields leaves the later entries empty.
        for (int i = 0; i < 6; ++i) {
            edicoes.iniciais[i] = iniciais.section('|', i, i);
            edicoes.permanentes[i] = permanentes.section('|', i, i);
        }
        edicoes.nep = niveis.nep;
        base.niveis = &edicoes;
        base.acoes = &forms;
        base.imagens = &forms;
        CalculoBase::Calcular(base);
    }

    void roda()
    {
        TServicosAtivos s;
        // Rows come back just for a character's active effects in the campaign database; another
        // database, table or kind of owner gets none.
        s.SelectRows = [](const QString &banco, const QString &tabela, const QString &, const QString &condicao) {
            if (banco != "campanha" || tabela != "Ativos" || !condicao.startsWith("TIPO = 'PDJ_"))
                return QString();
            // The effect MAG_12 carries two benefit groups joined by @, each with its own <BC> and
            // <BTP>, so one row has to yield several benefits.
            return QStringLiteral("<Reg_0001><ORG>MAG_3</ORG><BENEFICIOS><BC>|<BTP>7|<CA>2|</BENEFICIOS></Reg_0001>"
                                  "<Reg_0002><ORG>MAG_12</ORG><BENEFICIOS><BC>|<BTP>20|<CA>1|@<BC>|<BTP>9|<FOR>2|"
                                  "<VON>1|</BENEFICIOS></Reg_0002>"
                                  "<Reg_0003><ORG>MAG_450</ORG><BENEFICIOS><BC>|<BTP>9|<INI>1|</BENEFICIOS></Reg_0003>");
        };
        s.niveis = &edicoes;
        s.equipamento = &equipamento;
        s.passos = &passos;
        // Set before both runs, so that the second is also a full one that stores the effects'
        // benefits again. A light run would skip the storing and could not show a bonus counted
        // twice.
        EstadoPersonagem().fichaAlterada = true;
        CalculoAtivos::Calcular(s);
    }

    QString despejo() const
    {
        const TEstadoPersonagem &e = EstadoPersonagem();
        const TPersonagemRegras &r = PersonagemRegras();
        const TPontosVida &pv = EstadoBeneficios().pv;
        QString t = "[Imprimir]\n";
        const IniDocument &doc = Uteis::Store(Uteis::Doc::Ficha).doc;
        // The whole section is dumped, not chosen keys, so a key that appears or vanishes also
        // changes the text.
        for (const QString &k : doc.keys("Imprimir"))
            t += "  " + k + "=" + doc.value("Imprimir", k) + "\n";
        t += "[resumo]\n  " + passos.resumo + "\n";
        t += referencia::Linhas("estado")("origensAtivas", EstadoBeneficios().origensAtivas)("atributos", r.atributos)(
                 "modificadores", r.modificadores)("carga", r.carga)("textoCarga", e.textoCarga)(
                 "multiplicadorCarga", e.multiplicadorCarga)("mensagemDestreza", e.mensagemDestreza)(
                 "destrezaMaxima", e.destrezaMaxima)("PV_MAX", pv.PV_MAX)("PV_CON", pv.PV_CON)(
                 "iniciativa", e.iniciativa)("bba", r.bba)("movimento", r.movimento)
                 .texto();
        return t;
    }
};

}

TEST_P(AtivosReferencia, TwoRunsGiveTheReviewedFiles)
{
    const QString nome = QString::fromUtf8(GetParam());
    // The parameters run in one process, so rules and names cached for the character before are
    // dropped ahead of the load.
    Uteis::LimpaCachesRegras();
    Regras::LimpaNomes();
    // A failed load ends the test here, as the later steps need the loaded character.
    ASSERT_TRUE(carrega(nome)) << resultado.erro.toStdString();
    Talentos::SetaTalentos();
    Talentos::MontaTalentos();
    prepara(nome, Uteis::DonoPersonagem());
    roda();
    const QString primeiro = despejo();
    const QString arquivo = referencia::Pasta() + "/ativos/" + nome + ".txt";
    // With this variable set the first dump replaces the reference file, so the comparison below
    // then reads what was just written; the check of the second run still has its full force.
    if (qEnvironmentVariableIsSet("TAVRO_ATUALIZA_REFERENCIA")) {
        QDir().mkpath(referencia::Pasta() + "/ativos");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(primeiro.toUtf8());
    }
    EXPECT_EQ(primeiro.toStdString(), referencia::LeArquivo(arquivo).toStdString()) << arquivo.toStdString();
    // Errors gathered during the load and the first run fail the test even when the text matches.
    EXPECT_EQ(Uteis::ErrorBuffer().toStdString(), "");

    // No reload in between: the second run starts from the state the first one left, so a value
    // added onto its own result would differ.
    roda();
    EXPECT_EQ(despejo().toStdString(), primeiro.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Personagens, AtivosReferencia,
                         ::testing::Values("guerreiro-humano", "elfo-multiclasse", "forma-permanente"),
                         [](const auto &info) {
                             // Test names in GoogleTest may not contain a hyphen, so
                             // "guerreiro-humano" becomes "guerreiro_humano".
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

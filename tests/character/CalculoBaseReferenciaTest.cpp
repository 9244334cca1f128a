// Base values of the reference characters on the built rules database, after their load,
// feat table and benefit gathering: the state and benefit rows match the reviewed dump,
// and a second run in a row leaves exactly the same.
#include "PersonagemReferencia.h"

#include "CalculoBase.h"
#include "EdicoesNiveis.h"
#include "LeituraRegras.h"
#include "SepararBeneficios.h"
#include "TabelasRegras.h"
#include "Talentos.h"

using referencia::ReferenciaSemFontes;

namespace {

struct FormsLog : IFormAcoes, IImagensFicha {
    QStringList &log;
    explicit FormsLog(QStringList &l)
        : log(l)
    {
    }
    void SetaAcao(const QString &t, const QString &id, const QString &x) override { log << "SetaAcao " + t + "|" + id + "|" + x; }
    void SetImagem(ImagemDano i, int l, int n) override
    {
        log << QStringLiteral("imagem %1 %2 %3").arg(int(i)).arg(l).arg(n);
    }
};

// The levels form as the load filled it: initial scores and permanent changes from the
// sheet, the effective level the load showed.
struct NiveisCarregados : EdicoesNiveis {
    QStringList &log;
    QString nep;
    explicit NiveisCarregados(QStringList &l)
        : log(l)
    {
    }
    QString NEP() const override { return nep; }
    void MostraInfPen(bool m) override { log << QStringLiteral("BtnInfPen %1").arg(m); }
};

class BaseReferencia : public ReferenciaSemFontes, public ::testing::WithParamInterface<const char *> {
protected:
    FormsLog forms{chamadas};

    // The fighter wears a damaged masterwork chainmail (rules item 122) and the wizard
    // keeps a cat familiar; the rest is as loaded.
    void prepara(const QString &nome)
    {
        if (nome == "guerreiro-humano") {
            Campanha().vItensQuebram = true;
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "TorsoSobre", "Cota de Malha");
        }
        if (nome == "elfo-multiclasse")
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Imprimir", "Familiar", "<ID>543</ID>");
    }

    void roda()
    {
        TServicosCalculo s;
        s.SelectRows = [this](const QString &banco, const QString &tabela, const QString &campos,
                              const QString &condicao) {
            chamadas << "SelectRows " + banco + "." + tabela + " " + campos + " " + condicao;
            if (tabela == "itens" && condicao == "ID_PER = 0101 and ITEM = 'Cota de Malha'")
                return QStringLiteral("<Reg_0001><ID>501</ID><ID_ITEM>122</ID_ITEM><QUEBRAR>||30|</QUEBRAR><PV>24</PV>"
                                      "<CUSTOM><CA></CUSTOM><CLASSIFICACAO>Armadura Média</CLASSIFICACAO></Reg_0001>");
            return QString();
        };
        s.ServerSave = [this](const QString &banco, const QString &tabela, const QString &id, const QString &campo,
                              const QString &valor) {
            chamadas << "ServerSave " + banco + "." + tabela + " " + id + " " + campo + "=" + valor;
            return 1;
        };
        NiveisCarregados edicoes(chamadas);
        const QString iniciais = Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Atributos_Iniciais");
        const QString permanentes = Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Atributos_Permantes");
        for (int i = 0; i < 6; ++i) {
            edicoes.iniciais[i] = iniciais.section('|', i, i);
            edicoes.permanentes[i] = permanentes.section('|', i, i);
        }
        edicoes.nep = niveis.nep;
        s.niveis = &edicoes;
        s.acoes = &forms;
        s.imagens = &forms;
        chamadas.clear();
        CalculoBase::Calcular(s);
    }

    QString despejo() const
    {
        const TEstadoPersonagem &e = EstadoPersonagem();
        return Despejo() + "[base]\n  linhaStatus=" + e.linhaStatus + "\n  escudo45=" + (e.escudo45 ? "true" : "false")
            + "\n";
    }
};

}

TEST_P(BaseReferencia, TwoRunsGiveTheReviewedDump)
{
    const QString nome = QString::fromUtf8(GetParam());
    Uteis::LimpaCachesRegras();
    Regras::LimpaNomes();
    ASSERT_TRUE(carrega(nome)) << resultado.erro.toStdString();
    Talentos::SetaTalentos();
    Talentos::MontaTalentos();
    prepara(nome);
    roda();
    const QString primeiro = despejo();
    const QString arquivo = referencia::Pasta() + "/base/" + nome + ".txt";
    if (qEnvironmentVariableIsSet("TAVRO_ATUALIZA_REFERENCIA")) {
        QDir().mkpath(referencia::Pasta() + "/base");
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(primeiro.toUtf8());
    }
    EXPECT_EQ(primeiro.toStdString(), referencia::LeArquivo(arquivo).toStdString()) << arquivo.toStdString();

    // The status line saved by the first run is not saved again.
    roda();
    EXPECT_EQ(despejo().toStdString(), QString(primeiro).remove(QRegularExpression("  ServerSave [^\n]*\n")).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Personagens, BaseReferencia,
                         ::testing::Values("guerreiro-humano", "elfo-multiclasse", "forma-permanente"),
                         [](const auto &info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

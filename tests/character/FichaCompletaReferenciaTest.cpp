// The whole computed sheet of four reference characters on the built rules database: a
// saved sheet is loaded, its feats, base values and the full recalculation run, and the
// [Imprimir] and [Magias] sections match the reviewed files; a second recalculation
// leaves them exactly the same.
#include "PersonagemReferencia.h"

#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "EdicoesNiveis.h"
#include "LeituraRegras.h"
#include "Manobras.h"
#include "TabelasRegras.h"
#include "Talentos.h"

using referencia::ReferenciaSemFontes;

namespace {

struct Formularios : IFormAcoes, IImagensFicha {
    void SetaAcao(const QString &, const QString &, const QString &) override {}
    void SetImagem(ImagemDano, int, int) override {}
};

class FichaCompleta : public ReferenciaSemFontes, public ::testing::WithParamInterface<const char *> {
protected:
    Formularios forms;
    EdicoesNiveis edicoes;
    CalculoAtivos::FuncaoPasso passo9;

    void SetUp() override
    {
        ReferenciaSemFontes::SetUp();
        passo9 = CalculoAtivos::GanchoPasso9();
        Manobras::Instala();
    }
    void TearDown() override
    {
        CalculoAtivos::GanchoPasso9() = passo9;
        ReferenciaSemFontes::TearDown();
    }

    // The server answers only the dwarf's damaged masterwork chainmail (rules item 122).
    QString servidor(const QString &tabela, const QString &condicao) const
    {
        if (tabela == "itens" && condicao == "ID_PER = 0106 and ITEM = 'Cota de Malha'")
            return QStringLiteral("<Reg_0001><ID>601</ID><ID_ITEM>122</ID_ITEM><QUEBRAR>||40|</QUEBRAR><PV>20</PV>"
                                  "<CUSTOM><CA></CUSTOM><CLASSIFICACAO>Armadura Média</CLASSIFICACAO></Reg_0001>");
        return QString();
    }

    void prepara(const QString &nome)
    {
        if (nome == "anao-guerreiro") {
            Campanha().vItensQuebram = true;
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "TorsoSobre", "Cota de Malha");
        }
        const QString iniciais = Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Atributos_Iniciais");
        const QString permanentes = Uteis::MemIniOp(Uteis::Doc::Ficha, "L", "Niveis", "Atributos_Permantes");
        for (int i = 0; i < 6; ++i) {
            edicoes.iniciais[i] = iniciais.section('|', i, i);
            edicoes.permanentes[i] = permanentes.section('|', i, i);
        }
        TServicosCalculo s;
        s.SelectRows = [this](const QString &, const QString &tabela, const QString &, const QString &condicao) {
            return servidor(tabela, condicao);
        };
        s.ServerSave = [](const QString &, const QString &, const QString &, const QString &, const QString &) {
            return 1;
        };
        s.niveis = &edicoes;
        s.acoes = &forms;
        s.imagens = &forms;
        CalculoBase::Calcular(s);
    }

    void recalcula()
    {
        TServicosAtivos s;
        s.SelectRows = [this](const QString &, const QString &tabela, const QString &, const QString &condicao) {
            return servidor(tabela, condicao);
        };
        s.ServerSave = [](const QString &, const QString &, const QString &, const QString &, const QString &) {
            return 1;
        };
        s.niveis = &edicoes;
        EstadoPersonagem().fichaAlterada = true;
        CalculoAtivos::Calcular(s);
    }

    static QString secao(const QString &nome)
    {
        QString t = "[" + nome + "]\n";
        const QStringList chaves = Uteis::MemIniOp(Uteis::Doc::Ficha, "R", nome, QString()).split(';', Qt::SkipEmptyParts);
        for (const QString &k : chaves)
            t += k + "=" + Uteis::MemIniOp(Uteis::Doc::Ficha, "L", nome, k) + "\n";
        return t;
    }
};

}

TEST_P(FichaCompleta, SheetInComputedSheetOut)
{
    const QString nome = QString::fromUtf8(GetParam());
    Uteis::LimpaCachesRegras();
    Regras::LimpaNomes();
    ASSERT_TRUE(carrega(nome)) << resultado.erro.toStdString();
    Talentos::SetaTalentos();
    Talentos::MontaTalentos();
    prepara(nome);
    recalcula();
    const QString primeiro = secao("Imprimir") + secao("Magias");
    confere("completa-" + nome, primeiro);

    recalcula();
    EXPECT_EQ((secao("Imprimir") + secao("Magias")).toStdString(), primeiro.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Personagens, FichaCompleta,
                         ::testing::Values("mago-20", "clerigo-monge-20", "anao-guerreiro", "psionico"),
                         [](const auto &info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

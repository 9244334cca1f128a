// The whole computed sheet of the reference characters on the built rules database: a
// saved sheet is loaded, its feats, base values and the full recalculation run (steps 1
// to 10), and the [Imprimir] and [Magias] sections and the combat summary step 10 hands
// to the tracker match the reviewed files; a second recalculation leaves them exactly
// the same.
#include "PersonagemReferencia.h"

#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "RecalculoReferencia.h"
#include "LeituraRegras.h"
#include "Manobras.h"
#include "ResumoCombate.h"
#include "TabelasRegras.h"
#include "Talentos.h"

using referencia::ReferenciaSemFontes;

namespace {

struct FormulariosFicha : IFormAcoes, IImagensFicha {
    void SetaAcao(const QString &, const QString &, const QString &) override {}
    void SetImagem(ImagemDano, int, int) override {}
};

class FichaCompleta : public ReferenciaSemFontes, public ::testing::WithParamInterface<const char *> {
protected:
    FormulariosFicha forms;
    EdicoesNiveis edicoes;
    CalculoAtivos::FuncaoPasso passo9, passo10;
    QString resumo; // the summary step 10 received

    void SetUp() override
    {
        ReferenciaSemFontes::SetUp();
        if (IsSkipped())
            return;
        passo9 = CalculoAtivos::GanchoPasso9();
        passo10 = CalculoAtivos::GanchoPasso10();
        Manobras::Instala();
        ResumoCombate::Instala();
        CalculoAtivos::GanchoPasso10() = [this](TExecucaoAtivos &run) {
            resumo = run.resumo;
            ResumoCombate::Passo10(run);
        };
        Talentos::GanchoGravaFicha() = [] { return true; };
    }
    void TearDown() override
    {
        CalculoAtivos::GanchoPasso9() = passo9;
        CalculoAtivos::GanchoPasso10() = passo10;
        Talentos::GanchoGravaFicha() = [] { return Uteis::GravaFicha(Sessao().vID_PER); };
        ReferenciaSemFontes::TearDown();
    }

    // The server answers the dwarf's damaged masterwork chainmail (rules item 122), the
    // armour and shields the hand-computed characters wear, and their stored hit points.
    QString servidor(const QString &tabela, const QString &condicao) const
    {
        if (tabela == "itens" && condicao == "ID_PER = 0106 and ITEM = 'Cota de Malha'")
            return QStringLiteral("<Reg_0001><ID>601</ID><ID_ITEM>122</ID_ITEM><QUEBRAR>||40|</QUEBRAR><PV>20</PV>"
                                  "<CUSTOM><CA></CUSTOM><CLASSIFICACAO>Armadura Média</CLASSIFICACAO></Reg_0001>");
        static const struct {
            const char *dono, *item, *idItem, *classificacao;
        } usados[] = {
            {"0108", "Camisão de Cota de Malha", "119", "Armadura Leve"},
            {"0108", "Escudo Pesado de Madeira", "131", "Escudo"},
            {"0109", "Brunea", "121", "Armadura Média"},
            {"0109", "Escudo Pesado de Madeira", "131", "Escudo"},
        };
        if (tabela == "itens")
            for (const auto &i : usados)
                if (condicao == QStringLiteral("ID_PER = %1 and ITEM = '%2'").arg(i.dono, QString::fromUtf8(i.item)))
                    return QStringLiteral("<Reg_0001><ID>7%1</ID><ID_ITEM>%1</ID_ITEM><QUEBRAR></QUEBRAR><PV></PV>"
                                          "<CUSTOM></CUSTOM><CLASSIFICACAO>%2</CLASSIFICACAO></Reg_0001>")
                        .arg(i.idItem, QString::fromUtf8(i.classificacao));
        if (tabela == "personagem")
            for (const referencia::TPersonagem &p : referencia::Personagens())
                if (condicao == "ID = 0" + QString::number(p.id))
                    return QStringLiteral("<Reg_0001><PV>%1</PV></Reg_0001>").arg(QString::fromUtf8(p.pv));
        return QString();
    }

    void prepara(const QString &nome)
    {
        if (nome == "anao-guerreiro") {
            Campanha().vItensQuebram = true;
            Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", "TorsoSobre", "Cota de Malha");
        }
        CalculaBaseReferencia([this](const QString &t, const QString &c) { return servidor(t, c); }, edicoes, &forms, &forms);
    }

    void recalcula() { RecalculaReferencia([this](const QString &t, const QString &c) { return servidor(t, c); }, edicoes); }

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
    const QString primeiro = secao("Imprimir") + secao("Magias") + "[Resumo]\n" + resumo + "\n";
    confere("completa-" + nome, primeiro);
    EXPECT_EQ(Uteis::ErrorBuffer().toStdString(), "");
    // The sheet's pages read the summary the engine keeps, in a campaign or outside one.
    EXPECT_EQ(EstadoPersonagem().resumoCombate.toStdString(), resumo.toStdString());
    // In a campaign the same summary reaches the combat document, under the character's key.
    if (Sessao().vID_CMP.toInt() > 0) {
        const QString documento = docs->col("campanha", Sessao().vID_CMP.toInt(), "INICIATIVAS");
        EXPECT_TRUE(documento.contains("[PDJ]\r\nPDJ_" + Sessao().vID_PER + "=" + resumo + "\r\n"))
            << documento.toStdString();
    }

    resumo.clear();
    recalcula();
    EXPECT_EQ((secao("Imprimir") + secao("Magias") + "[Resumo]\n" + resumo + "\n").toStdString(),
              primeiro.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Personagens, FichaCompleta,
                         ::testing::Values("mago-20", "clerigo-monge-20", "anao-guerreiro", "psionico",
                                           "humano-guerreiro-1", "anao-clerigo-5", "elfo-mago-10", "elfo-multiclasse"),
                         [](const auto &info) {
                             std::string n = info.param;
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

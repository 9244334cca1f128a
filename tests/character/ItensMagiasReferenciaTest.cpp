// What catalogue items and a spell's active effect change on the hand-computed reference
// characters, through the whole recalculation on the built rules database: the elf wizard
// wearing five magic items bought from the catalogue, and the dwarf cleric under Força do
// Touro. Carried but not worn, or without the effect, the values are the characters' own.
#include "PersonagemReferencia.h"

#include "Beneficios.h"
#include "CalculoAtivos.h"
#include "CalculoBase.h"
#include "RecalculoReferencia.h"
#include "LeituraRegras.h"
#include "Manobras.h"
#include "Numeros.h"
#include "ResumoCombate.h"
#include "TabelasRegras.h"
#include "Talentos.h"

using referencia::ReferenciaSemFontes;

namespace {

struct FormulariosItens : IFormAcoes, IImagensFicha {
    void SetaAcao(const QString &, const QString &, const QString &) override {}
    void SetImagem(ImagemDano, int, int) override {}
};

// A catalogue item in the slot it is worn in ("" when only carried).
struct TItemVestido {
    const char *id;
    const char *espaco;
};

class ItensMagiasReferencia : public ReferenciaSemFontes {
protected:
    FormulariosItens forms;
    EdicoesNiveis edicoes;
    CalculoAtivos::FuncaoPasso passo9, passo10;
    QString ativos; // the character's active effects, as the server's rows

    void SetUp() override
    {
        ReferenciaSemFontes::SetUp();
        passo9 = CalculoAtivos::GanchoPasso9();
        passo10 = CalculoAtivos::GanchoPasso10();
        if (IsSkipped())
            return;
        Manobras::Instala();
        ResumoCombate::Instala();
    }
    void TearDown() override
    {
        CalculoAtivos::GanchoPasso9() = passo9;
        CalculoAtivos::GanchoPasso10() = passo10;
        ReferenciaSemFontes::TearDown();
    }

    QString servidor(const QString &tabela, const QString &condicao) const
    {
        if (tabela == "Ativos" && condicao.startsWith("TIPO = 'PDJ_"))
            return ativos;
        return QString();
    }

    // The ledger rows as a purchase writes them: the catalogue's name, one of each, and the
    // benefit string copied into CUSTOM with every "," turned into ";".
    static void itens(const QList<TItemVestido> &lista)
    {
        Tabela &t = EstadoPersonagem().itens;
        t.clear();
        for (const TItemVestido &i : lista) {
            const QString id = QString::fromLatin1(i.id);
            QStringList r(16);
            r[1] = id;
            r[2] = Uteis::ItemLookup(id, QStringLiteral("ITEM"), QString());
            r[4] = QStringLiteral("1");
            r[13] = Uteis::ItemLookup(id, QStringLiteral("BENEFICIOS"), QString()).replace(',', ';');
            t.append(r);
            if (*i.espaco)
                Uteis::MemIniOp(Uteis::Doc::Ficha, "G", "Espaco", QString::fromUtf8(i.espaco), r[2]);
        }
    }

    // Loads the sheet and builds its feat table, as opening the character does.
    void abre(const char *nome)
    {
        Uteis::LimpaCachesRegras();
        Regras::LimpaNomes();
        ASSERT_TRUE(carrega(QString::fromLatin1(nome))) << resultado.erro.toStdString();
        Talentos::SetaTalentos();
        Talentos::MontaTalentos();
    }

    void recalcula()
    {
        CalculaBaseReferencia([this](const QString &t, const QString &c) { return servidor(t, c); }, edicoes, &forms, &forms);
        RecalculaReferencia([this](const QString &t, const QString &c) { return servidor(t, c); }, edicoes);
    }

    static QString valor(const char *secao, const char *chave)
    {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, "L", QString::fromLatin1(secao), QString::fromUtf8(chave));
    }

    // A skill's total as the recalculation left it.
    static QString pericia(const char *nome)
    {
        for (const QStringList &l : EstadoPersonagem().totaisPericias)
            if (l.value(ColTotalPericia::Nome) == QString::fromUtf8(nome)) {
                int total = 0;
                for (int c : {ColTotalPericia::Graduacoes, ColTotalPericia::Modificador, ColTotalPericia::Beneficios,
                              ColTotalPericia::Sinergia})
                    total += l.value(c).section(',', 0, 0).toInt();
                return Uteis::SignedText(total);
            }
        return QStringLiteral("(ausente)");
    }
    // Search (42, Intelligence) without ranks: no row in the totals, so the modifier plus the
    // skill's benefit rows, as the skill list would add them.
    static QString procurar()
    {
        return Uteis::SignedText(PersonagemRegras().modificadores[3] +
                                 Uteis::SumBenefits(QStringLiteral("<PRC>"), QStringLiteral("42"), Uteis::DonoPersonagem(),
                                                    QStringLiteral("P")));
    }

    // The values the checks name, one per line, so a failure shows every one at once.
    static QString mago()
    {
        return QStringLiteral("Int %1\nCA %2 / %3 / %4\nFort %5 Ref %6 Von %7\n"
                              "Identificar Magia %8\nConhecimento (Arcano) %9\nProcurar %10\nDia_1 %11\n")
            .arg(valor("Imprimir", "Int"), valor("Imprimir", "CA"), valor("Imprimir", "TOQUE"),
                 valor("Imprimir", "SURPRESA"), valor("Imprimir", "Fort"), valor("Imprimir", "Ref"),
                 valor("Imprimir", "Von"), pericia("Identificar Magia"), pericia("Conhecimento (Arcano)"))
            .arg(procurar(), valor("Magias", "Dia_1"));
    }

    static QString clerigo()
    {
        return QStringLiteral("For %1\nAgarrar %2\nEncontrão %3\n")
            .arg(valor("Imprimir", "For"), valor("Imprimir", "Agarrar"), valor("Imprimir", "Encontrão"));
    }
};

const QList<TItemVestido> ItensMago = {
    {"466", "Dedo1"}, {"1476", "Ombros"}, {"1441", "Braço"}, {"1585", "Cabeça"}, {"1406", "Pescoço"}};

}

// Ring of protection +2 (deflection: touch and flat-footed too), cloak of resistance +3,
// bracers of armour +2 and amulet of natural armour +1 (neither on touch), headband of
// intellect +2 (Intelligence 20: one more bonus spell of the 1st and 5th level, skills +1).
TEST_F(ItensMagiasReferencia, WizardWearingFiveItems)
{
    abre("elfo-mago-10");
    itens(ItensMago);
    recalcula();
    EXPECT_EQ(mago().toStdString(), "Int 20\nCA 18 / +15 / +15\nFort +7 Ref +11 Von +11\n"
                                    "Identificar Magia +20\nConhecimento (Arcano) +18\nProcurar +7\n"
                                    "Dia_1 Mago|4|6|5|4|4|3| | | | |\n");
    EXPECT_EQ(Uteis::ErrorBuffer().toStdString(), "");

    recalcula();
    EXPECT_EQ(valor("Imprimir", "CA").toStdString(), "18") << "a second run adds the items again";
}

TEST_F(ItensMagiasReferencia, WizardCarryingTheItemsInNoSlot)
{
    abre("elfo-mago-10");
    QList<TItemVestido> soCarregados;
    for (const TItemVestido &i : ItensMago)
        soCarregados.append(TItemVestido{i.id, ""});
    itens(soCarregados);
    recalcula();
    EXPECT_EQ(mago().toStdString(), "Int 18\nCA 13 / +13 / +10\nFort +4 Ref +8 Von +8\n"
                                    "Identificar Magia +19\nConhecimento (Arcano) +17\nProcurar +6\n"
                                    "Dia_1 Mago|4|5|5|4|4|2| | | | |\n");
}

// The effect row holds the spell's own benefit string, as casting it writes it.
TEST_F(ItensMagiasReferencia, ClericUnderBullsStrength)
{
    abre("anao-clerigo-5");
    recalcula();
    EXPECT_EQ(clerigo().toStdString(), "For 14\nAgarrar 5\nEncontrão 6\n");

    abre("anao-clerigo-5");
    const QString forca = Regras::Nome(QStringLiteral("magias"), QStringLiteral("BENEFICIOS"), QStringLiteral("144"));
    ASSERT_FALSE(forca.isEmpty());
    ativos = QStringLiteral("<Reg_0001><ORG>MAG_144</ORG><BENEFICIOS>") + forca + QStringLiteral("</BENEFICIOS></Reg_0001>");
    recalcula();
    EXPECT_EQ(clerigo().toStdString(), "For 18\nAgarrar 7\nEncontrão 8\n");
    EXPECT_EQ(Uteis::ErrorBuffer().toStdString(), "");
}

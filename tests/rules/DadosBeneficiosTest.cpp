// The benefit strings of the rules database the build makes, through the interpreter: item,
// material and ability strings apply without an error, and every spell's effect switched on
// and off again leaves the character as it was. Skipped when the database has not been built.

#include "BancoMemoria.h"
#include "Beneficio.h"
#include "Beneficios.h"
#include "ClassesBeneficio.h"
#include "CopiaBancoRegras.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

namespace {

class FichaMudaDados : public IFichaPV {
public:
    void SetaPV(int, const QString &, const QString &) override {}
    void MostraPV(const QString &) override {}
};

class DadosBeneficios : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco;
    FichaMudaDados ficha;

    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(pasta);
        if (copia.isEmpty())
            GTEST_SKIP() << "rules database not built";
        banco = std::make_unique<BancoMemoria>(copia);
        Uteis::LimpaCachesRegras();
        Sessao().vID_PER = QStringLiteral("7");
        Sessao().vID_CMP = QStringLiteral("0");
        Sessao().CallingFormName.clear();
        Uteis::LimpaEstadoPersonagem();
        EstadoInterpretador() = TEstadoInterpretador();
        EstadoBeneficios() = TEstadoBeneficios();
        PersonagemRegras() = TPersonagemRegras();
        EstadoBeneficios().ficha = &ficha;
        // No alert hook: an alert lands in the error buffer, which must stay empty.
        LigacoesBeneficio() = TLigacoesBeneficio();
        LigacoesBeneficio().gravaFicha = [](const QString &, const QString &, const QString &) {};
        Uteis::ErrorBuffer().clear();
    }
    // A built Medium character with a land speed, whose sheet shows its space and reach: the
    // state a spell's effect is switched on over.
    void personagemMontado()
    {
        PersonagemRegras().tamanho = 4;
        Uteis::Beneficio_(QStringLiteral("<BF>|<MOV>0[9]|"), QStringLiteral("P"), QStringLiteral("BF"),
                          QStringLiteral("RAC_1"), 0);
        Uteis::Beneficio_(QStringLiteral("<BC>|<ATM>|"), QStringLiteral("P"), QStringLiteral("BC"), QStringLiteral("RAC_1"), 0);
        Uteis::Beneficio_(QStringLiteral("<BC>|<ATM>|"), QStringLiteral("P"), QStringLiteral("BC-"), QStringLiteral("RAC_1"), 0);
        ASSERT_EQ(PersonagemRegras().tamanho, 4);
        ASSERT_FALSE(EstadoPersonagem().espacoAlcance.isEmpty());
    }
    void TearDown() override
    {
        LigacoesBeneficio() = TLigacoesBeneficio();
        EstadoInterpretador() = TEstadoInterpretador();
        Uteis::LimpaEstadoPersonagem();
        EstadoBeneficios() = TEstadoBeneficios();
        banco.reset();
        Uteis::LimpaCachesRegras();
    }

    QList<QStringList> linhas(const char *sql)
    {
        QList<QStringList> out;
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(banco->db(), sql, -1, &st, nullptr), SQLITE_OK) << sql;
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList r;
            for (int i = 0; i < sqlite3_column_count(st); ++i) {
                const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
                r << (t ? QString::fromUtf8(t) : QString());
            }
            out << r;
        }
        sqlite3_finalize(st);
        return out;
    }

    // What a benefit can change: the character, its bonus state and the stored rows with
    // what each origin put into them.
    struct Retrato {
        TEstadoPersonagem personagem;
        TPersonagemRegras regras;
        TEstadoBeneficios beneficios;
        QList<QStringList> linhas;
    };
    // The movement table grows cells as they are written: a cell written empty again counts
    // as never written.
    static TPersonagemRegras semCelulasVazias(TPersonagemRegras r)
    {
        for (QStringList &linha : r.movimento)
            while (!linha.isEmpty() && linha.last().isEmpty())
                linha.removeLast();
        return r;
    }
    Retrato retrato()
    {
        return {EstadoPersonagem(), semCelulasVazias(PersonagemRegras()), EstadoBeneficios(),
                linhas("select b.ID_PM, b.TIPO, b.ID_TP, b.BFC, o.ORIGEM, o.BONUS, o.VALOR from beneficios_org o "
                       "join beneficios b on b.ID = o.ID_BEN order by 1, 2, 3, 4, 5, 6")};
    }
};

}

TEST_F(DadosBeneficios, ItemMaterialAndAbilityStringsApplyWithoutError)
{
    int lidos = 0;
    for (const char *q : {"select 'ITM_' || ID, BENEFICIOS from item where coalesce(BENEFICIOS,'') <> ''",
                          "select 'MAT_' || ID, BENEFICIOS from materiais where coalesce(BENEFICIOS,'') <> ''",
                          "select 'HAB_' || ID, BENEFICIOS from habilidades where coalesce(BENEFICIOS,'') <> ''"}) {
        for (const QStringList &r : linhas(q)) {
            const QString classe = Uteis::BenefitClass(r[1]);
            Uteis::Beneficio_(r[1], QStringLiteral("P"), classe == QLatin1String("BC") ? classe : QStringLiteral("BF"),
                              r[0], 0);
            EXPECT_EQ(Uteis::ErrorBuffer().toStdString(), "") << r[0].toStdString() << ": " << r[1].toStdString();
            Uteis::ErrorBuffer().clear();
            ++lidos;
        }
    }
    EXPECT_GT(lidos, 1000);
}

TEST_F(DadosBeneficios, EverySpellEffectSwitchedOffLeavesTheCharacterAsItWas)
{
    personagemMontado();
    int lidos = 0;
    for (const QStringList &r : linhas("select ID, BENEFICIOS, FRACASSO from magias")) {
        for (const QString &campo : {r[1], r[2]}) {
            if (campo.isEmpty() || campo == QLatin1String("."))
                continue;
            const QString origem = QStringLiteral("MAG_") + r[0];
            const Retrato antes = retrato();
            Uteis::Beneficio_(campo, QStringLiteral("P"), QStringLiteral("BC"), origem, 0);
            Uteis::Beneficio_(campo, QStringLiteral("P"), QStringLiteral("BC-"), origem, 0);
            const Retrato depois = retrato();
            EXPECT_TRUE(depois.personagem == antes.personagem) << "spell " << r[0].toStdString() << ": "
                                                               << campo.toStdString();
            EXPECT_TRUE(depois.regras == antes.regras) << "spell " << r[0].toStdString();
            EXPECT_TRUE(depois.beneficios == antes.beneficios) << "spell " << r[0].toStdString();
            EXPECT_TRUE(depois.linhas == antes.linhas) << "spell " << r[0].toStdString();
            EXPECT_EQ(Uteis::ErrorBuffer().toStdString(), "") << "spell " << r[0].toStdString();
            Uteis::ErrorBuffer().clear();
            ++lidos;
        }
    }
    EXPECT_GE(lidos, 90);
}

// Every benefit field of the rules database the build makes, and every class block at
// class levels 1 and 20, goes through the benefit interpreter for a scratch character and
// for a creature without adding a line to the error buffer, raising an alert or tracing an
// id it could not find. Skipped when the database has not been built.

#include "BancoMemoria.h"
#include "Beneficio.h"
#include "Beneficios.h"
#include "ClassesBeneficio.h"
#include "CopiaBancoRegras.h"
#include "Especiais.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "LeituraRegras.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace Uteis;

namespace {

class FichaMuda : public IFichaPV {
public:
    void SetaPV(int, const QString &, const QString &) override {}
    void MostraPV(const QString &) override {}
};

class GradeMuda : public IGradeIniciativa {
public:
    QVector<QStringList> linhas{QStringList(41), QStringList(41)};
    int RowCount() const override { return int(linhas.size()); }
    QString Cell(int c, int r) const override { return linhas[r].value(c); }
    void SetCell(int c, int r, const QString &t) override { linhas[r][c] = t; }
    int CurrentRow() const override { return 1; }
    int TargetRow() const override { return 1; }
};

class BeneficiosCatalogo : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco;
    FichaMuda ficha;
    GradeMuda grade;
    QStringList alertas;

    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(pasta);
        if (copia.isEmpty())
            GTEST_SKIP() << "rules database not built";
        banco = std::make_unique<BancoMemoria>(copia);
        LimpaCachesRegras();
        Sessao().vID_PER = QStringLiteral("7");
        Sessao().vID_CMP = QStringLiteral("0");
        LigacoesBeneficio() = TLigacoesBeneficio();
        LigacoesBeneficio().alerta = [this](const QString &t) { alertas << t; };
        LigacoesBeneficio().gravaFicha = [](const QString &, const QString &, const QString &) {};
        EstadoBeneficios().ficha = &ficha;
        EstadoBeneficios().grade = &grade;
        Sessao().vTrace = true;
    }
    void TearDown() override
    {
        Sessao().vTrace = false;
        TraceBuffer().clear();
        LigacoesBeneficio() = TLigacoesBeneficio();
        EstadoInterpretador() = TEstadoInterpretador();
        LimpaEstadoPersonagem();
        EstadoBeneficios() = TEstadoBeneficios();
        LimpaCachesRegras();
        banco.reset();
    }

    QVector<QStringList> consulta(const QString &sql)
    {
        QVector<QStringList> out;
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(banco->db(), sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            QStringList l;
            for (int i = 0; i < sqlite3_column_count(st); ++i)
                l << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, i)));
            out << l;
        }
        sqlite3_finalize(st);
        return out;
    }

    // A fresh scratch character and creature, with one class at the given level.
    void novo(const QString &idClasse = QString(), const QString &nivel = QString())
    {
        LimpaEstadoPersonagem();
        EstadoInterpretador() = TEstadoInterpretador();
        IniciaCriatura(QStringLiteral("CRI_1"));
        PersonagemRegras().niveisClasse = {{"ID", "NV"}};
        if (!idClasse.isEmpty())
            PersonagemRegras().niveisClasse.append({idClasse, nivel});
        ErrorBuffer().clear();
        alertas.clear();
    }

    // Interprets one field as its class says, for the character and for the creature; the
    // error lines and alerts it caused, with where they came from.
    QString aplica(const QString &campo, const QString &origem, int idClasse, const QString &onde)
    {
        QString erros;
        const QString classe = BenefitClass(campo);
        QStringList passos;
        if (classe == QLatin1String("BF") || classe == QLatin1String("CNT"))
            passos << QStringLiteral("BF");
        else if (classe == QLatin1String("BC"))
            passos << QStringLiteral("BC") << QStringLiteral("BC-");
        for (const char *modo : {"P", "M"}) {
            for (const QString &p : passos) {
                // Each trace line repeats the step traced before it: what an earlier test
                // or row left there would be read as this field's.
                TraceBuffer().clear();
                ProcAtual().clear();
                ProcAnterior().clear();
                Beneficio_(campo, QString::fromLatin1(modo), p, origem, idClasse);
                QString semId;
                for (const QString &l : TraceBuffer().split(QLatin1Char('\r')))
                    if (l.contains(QStringLiteral(" sem id: ")))
                        semId += l.trimmed() + ' ';
                if (!ErrorBuffer().isEmpty() || !alertas.isEmpty() || !semId.isEmpty())
                    erros += onde + " " + modo + " " + p + ": " + ErrorBuffer() + alertas.join('/') + semId + "\n";
                ErrorBuffer().clear();
                alertas.clear();
            }
        }
        return erros;
    }
};

}

TEST_F(BeneficiosCatalogo, EveryFieldIsInterpretedWithoutAnError)
{
    QString erros;
    int campos = 0;
    const QStringList fontes{QStringLiteral("SELECT 'TAL_' || ID, BENEFICIOS FROM talento"),
                             QStringLiteral("SELECT 'DOM_' || ID, BENEFICIOS FROM dominio"),
                             QStringLiteral("SELECT 'MOD_' || ID, BENEFICIOS FROM modelo")};
    for (const QString &fonte : fontes) {
        for (const QStringList &r : consulta(fonte + QStringLiteral(" WHERE coalesce(BENEFICIOS, '') <> ''"))) {
            novo();
            QString campo = r[1];
            // A fixed-and-conditional field: its fixed half is what the gatherers interpret.
            if (BenefitClass(campo) == QLatin1String("BFC"))
                campo = DivideBFC(campo, QStringLiteral("F"));
            erros += aplica(campo, r[0], 0, r[0]);
            ++campos;
        }
    }
    EXPECT_GT(campos, 150);
    EXPECT_EQ(erros.toStdString(), "");
    // A field naming a feat the database lacks is reported, so silence above means something.
    novo();
    EXPECT_NE(aplica(QStringLiteral("<BF>|<TAL>99999[]|"), QStringLiteral("TAL_1"), 0, QStringLiteral("x")), "");
}

TEST_F(BeneficiosCatalogo, EveryClassBlockIsInterpretedAtLevels1And20WithoutAnError)
{
    QString erros;
    int blocos = 0;
    static const QRegularExpression bloco(QStringLiteral("----([^\\n_]+?)----\\s*\\{([^}]*)\\}"));
    for (const QStringList &r : consulta(QStringLiteral("SELECT ID, DESCRICAO FROM talento WHERE DESCRICAO LIKE '%----%{%'"))) {
        for (auto it = bloco.globalMatch(r[1]); it.hasNext();) {
            const auto m = it.next();
            const QString idClasse =
                consulta(QStringLiteral("SELECT ID FROM classe WHERE CLASSE = '%1'").arg(m.captured(1))).value(0).value(0);
            ASSERT_FALSE(idClasse.isEmpty()) << m.captured(1).toStdString();
            for (const char *nivel : {"1", "20"}) {
                novo(idClasse, QString::fromLatin1(nivel));
                const QString texto = ClassLevelFeats(m.captured(2), idClasse, r[0]);
                EXPECT_FALSE(texto.contains(QStringLiteral("CLB"))) << texto.toStdString();
                erros += aplica(texto, QStringLiteral("TAL_") + r[0], idClasse.toInt(),
                                r[0] + " " + m.captured(1) + " " + nivel);
            }
            ++blocos;
        }
    }
    EXPECT_GT(blocos, 10);
    EXPECT_EQ(erros.toStdString(), "");
    // The dwarf barbarian's damage reduction at 20: the last TAL_BONUS up to that level.
    novo(QStringLiteral("1"), QStringLiteral("20"));
    EXPECT_EQ(ClassFeatureText(QStringLiteral("432"), QStringLiteral("1"), QString()).toStdString(), "<BF>|<RD>5/-|");
}

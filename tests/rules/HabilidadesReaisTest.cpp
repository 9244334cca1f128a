// Spell-like abilities of catalogue rows, registered by the routine the sheet and the
// stat blocks use, on the rules database the build makes. Skipped when it has not been
// built.

#include "BancoMemoria.h"
#include "CopiaBancoRegras.h"
#include "Especiais.h"
#include "EstadoPersonagem.h"
#include "LeituraRegras.h"
#include "PrintQt.h"
#include "Sessao.h"
#include "TabelasRegras.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

using namespace Uteis;

namespace {

class HabilidadesReais : public ::testing::Test {
protected:
    QTemporaryDir pasta;
    std::unique_ptr<BancoMemoria> banco;

    void SetUp() override
    {
        const QString copia = CopiaBancoRegras(pasta);
        if (copia.isEmpty())
            GTEST_SKIP() << "rules database not built";
        banco = std::make_unique<BancoMemoria>(copia);
        Uteis::LimpaCachesRegras();
        Uteis::LimpaEstadoPersonagem();
        Uteis::DonoAtuante() = QStringLiteral("Ficha");
        Sessao().vPDJ = false;
    }
    void TearDown() override
    {
        Uteis::LimpaEstadoPersonagem();
        banco.reset();
        Uteis::LimpaCachesRegras();
    }

    QString magia(const QString &id)
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(banco->db(), "select MAGIA from magias where ID = ?", -1, &st, nullptr);
        sqlite3_bind_int64(st, 1, id.toLongLong());
        QString nome;
        if (sqlite3_step(st) == SQLITE_ROW)
            nome = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        return nome;
    }

    // Spell name, uses per day, caster level and ability of every registered row.
    QList<QStringList> registradas()
    {
        QList<QStringList> out;
        for (const QStringList &r : EstadoPersonagem().habilidadesMagicas)
            if (r.size() > ColHabMagica::NivelConj && r[0] != QLatin1String("ORIGEM") && !r[0].isEmpty())
                out << QStringList{magia(r[ColHabMagica::IdMagia]), r[ColHabMagica::UsosDia],
                                   r[ColHabMagica::NivelConj], r[ColHabMagica::Atributo]};
        return out;
    }
};

}

// A gnome of the first level: the race body's rows, caster level 1, Charisma.
TEST_F(HabilidadesReais, GnomeRace)
{
    PersonagemRegras().nivel = 1;
    Uteis::AddSpellLikeAbility(QStringLiteral("MON4"), "", "", "", "", "", "", "", "");
    const QList<QStringList> esperadas = {
        {"Falar com Animais", "1/dia", "1", "Carisma"},
        {"Globos de Luz", "1/dia", "1", "Carisma"},
        {"Som Fantasma", "1/dia", "1", "Carisma"},
        {"Prestidigitação", "1/dia", "1", "Carisma"}};
    EXPECT_EQ(registradas(), esperadas);
}

// A half-fiend of 5 hit dice has the abilities of the bands up to 5, each once, as the
// template step registers them (spell ID_HSM, uses QTD_DIA, the level as caster level).
TEST_F(HabilidadesReais, HalfFiendOfFiveHitDice)
{
    PersonagemRegras().nivel = 5;
    sqlite3_stmt *st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(banco->db(),
                                 "select ID_HSM, QTD_DIA from modelo_dv where ID_MOD = 27 and DV_I <= 5 "
                                 "and DV_F >= 5 and ID_HSM is not null order by DV_I",
                                 -1, &st, nullptr),
              SQLITE_OK);
    while (sqlite3_step(st) == SQLITE_ROW)
        Uteis::AddSpellLikeAbility(QStringLiteral("MOD27"),
                                   QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 0))),
                                   QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, 1))),
                                   QStringLiteral("5"), "", "", "", "", "");
    sqlite3_finalize(st);
    const QList<QStringList> esperadas = {
        {"Escuridão", "3/dia", "5", ""}, {"Profanar", "1/dia", "5", ""}, {"Praga Profana", "1/dia", "5", ""}};
    EXPECT_EQ(registradas(), esperadas);
}

#pragma once
// A scratch rules database in memory made from data/schema.sql, with a few names for the
// origin texts, and the benefit state of a freshly started program.

#include "BancoMemoria.h"
#include "Beneficios.h"
#include "EstadoRegras.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>
#include <sqlite3.h>

class BancoRegras : public ::testing::Test {
protected:
    std::unique_ptr<BancoMemoria> banco = std::make_unique<BancoMemoria>();

    void SetUp() override
    {
        QFile schema(QStringLiteral(TAVRO_SOURCE_DIR "/data/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly));
        sql(schema.readAll());
        sql(R"(
insert into bonus (ID, BONUS, ABREV, SURPRESA, TOQUE, ACUMULA) values
  (0,'Cumulativo','CUM','1','1','1'), (9,'Moral','MOR','1','1','0'), (20,'Esquiva','ESQ','0','1','1'),
  (8,'Intuição','INÇ','1','1','0'), (43,'Natural','NAT','1','0','1');
insert into talento (ID, TALENTO) values (12, 'Esquiva');
insert into item (ID, ITEM) values (5, 'Anel de Proteção');
insert into magias (ID, MAGIA) values (3, 'Escudo da Fé');
insert into acoes (ID, ACAO) values (207, 'Sem Armadura');
)");
        Uteis::LimpaCachesRegras();
        Uteis::ErrorBuffer().clear();
        EstadoBeneficios() = TEstadoBeneficios();
        PersonagemRegras() = TPersonagemRegras();
        CriaturaRegras() = TCriaturaRegras();
        Sessao().vID_CMP = QStringLiteral("0");
    }
    void TearDown() override
    {
        EstadoBeneficios() = TEstadoBeneficios();
        Uteis::LimpaCachesRegras();
    }

    // Tests reach the database as the data module's ExecDD did.
    BancoMemoria *Modulo() { return banco.get(); }

    void sql(const QByteArray &texto) { banco->ExecDD(QString::fromUtf8(texto)); }

    // One value of one row, through the engines' own connection; "-" when no row.
    QString valor(const QString &tabela, const QString &coluna, const QString &condicao)
    {
        sqlite3 *db = banco->db();
        const QString q = QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(coluna, tabela, condicao);
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, q.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK) << q.toStdString();
        QString r = QStringLiteral("-");
        if (sqlite3_step(st) == SQLITE_ROW) {
            const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, 0));
            r = p ? QString::fromUtf8(p) : QString();
        }
        sqlite3_finalize(st);
        return r;
    }
    int contagem(const QString &tabela, const QString &condicao = QStringLiteral("1"))
    {
        return valor(tabela, QStringLiteral("count(*)"), condicao).toInt();
    }
};

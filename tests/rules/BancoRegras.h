#pragma once
// A scratch rules database made from data/schema.sql in a folder of its own, with a few
// names for the origin texts, and the benefit state of a freshly started program.

#include "Beneficios.h"
#include "Consulta.h"
#include "EstadoRegras.h"
#include "FrmModulo.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

class BancoRegras : public ::testing::Test {
protected:
    QTemporaryDir pasta;

    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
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
        TFrmModulo::PastaBanco() = pasta.path();
        Uteis::LimpaCacheLookup();
        Uteis::LimpaCachesRegras();
        Uteis::ErrorBuffer().clear();
        EstadoBeneficios() = TEstadoBeneficios();
        PersonagemRegras() = TPersonagemRegras();
        CriaturaRegras() = TCriaturaRegras();
        Sessao().vID_CMP = QStringLiteral("0");
    }
    void TearDown() override
    {
        delete FrmModulo;
        FrmModulo = nullptr;
        TFrmModulo::PastaBanco().clear();
        EstadoBeneficios() = TEstadoBeneficios();
    }

    QString arquivo() const { return pasta.filePath(QStringLiteral("dd.dll")); }

    void sql(const QByteArray &texto)
    {
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(arquivo().toUtf8().constData(), &db), SQLITE_OK);
        sqlite3_exec(db, "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        char *erro = nullptr;
        const int rc = sqlite3_exec(db, texto.constData(), nullptr, nullptr, &erro);
        EXPECT_EQ(rc, SQLITE_OK) << (erro ? erro : "");
        sqlite3_free(erro);
        sqlite3_close(db);
    }

    // One value of one row, through the program's own connection; "-" when no row.
    QString valor(const QString &tabela, const QString &coluna, const QString &condicao)
    {
        sqlite3 *db = Uteis::Modulo()->Dados();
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

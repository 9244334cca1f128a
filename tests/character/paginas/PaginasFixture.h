#pragma once
// Shared by the back and detailed page tests: a sheet from INI text, rows answered by a
// fake facade that remembers what it was asked, and golden-file comparison.

#include "FontesPaginas.h"
#include "IniStore.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>
#include <functional>

namespace paginas {

inline QString Le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A page against its golden file; TAVRO_ATUALIZA_REFERENCIA writes the file instead.
inline void Confere(const QString &html, const QString &arquivo)
{
    if (qEnvironmentVariableIsSet("TAVRO_ATUALIZA_REFERENCIA")) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html.toUtf8());
        return;
    }
    const QString esperado = Le(arquivo);
    ASSERT_FALSE(esperado.isEmpty()) << "missing " << arquivo.toStdString();
    EXPECT_EQ(html.toStdString(), esperado.toStdString());
}

inline QString Registros(const QList<QMap<QString, QString>> &linhas)
{
    QString t;
    int n = 0;
    for (const auto &l : linhas) {
        t += QStringLiteral("<Reg_%1>").arg(++n, 4, 10, QLatin1Char('0'));
        for (auto it = l.begin(); it != l.end(); ++it)
            t += QLatin1Char('<') + it.key() + QLatin1Char('>') + it.value() + QStringLiteral("</") + it.key() +
                 QLatin1Char('>');
        t += QStringLiteral("</Reg_%1>").arg(n, 4, 10, QLatin1Char('0'));
    }
    return t;
}

// The rows and names a page reads, and every question it asked.
struct BancoFalso {
    // "tabela|condição" (condition as sent) -> records.
    QMap<QString, QString> linhas;
    // "tabela.campo.id" -> value.
    QMap<QString, QString> nomes;
    QStringList consultas, pedidosNome;
    QString detalhes;
    bool gravaDetalhes = true;
    QStringList gravados, erros;
    int fichasGravadas = 0;

    TFontesPaginas Fontes()
    {
        TFontesPaginas f;
        f.Consulta = [this](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao,
                            const QString &limite) {
            consultas << banco + QLatin1Char('.') + tabela + QLatin1Char('|') + campos + QLatin1Char('|') + condicao +
                             QLatin1Char('|') + limite;
            return linhas.value(tabela + QLatin1Char('|') + condicao);
        };
        f.Nome = [this](const QString &tabela, const QString &campo, qint64 id) {
            const QString k = tabela + QLatin1Char('.') + campo + QLatin1Char('.') + QString::number(id);
            pedidosNome << k;
            return nomes.value(k);
        };
        f.LeDetalhes = [this](qint64) { return detalhes; };
        f.GravaDetalhes = [this](qint64, const QString &corpo) {
            gravados << corpo;
            if (gravaDetalhes)
                detalhes = corpo;
            return gravaDetalhes;
        };
        f.GravaFicha = [this] {
            ++fichasGravadas;
            return true;
        };
        f.Erro = [this](const QString &l) { erros << l; };
        return f;
    }
};

}

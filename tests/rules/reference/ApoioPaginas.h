#pragma once
// What the page tests share: the fake rules data, multi-row record texts and goldens.

#include "PrintQt.h"
#include "FonteFalsa.h"
#include "Pagina.h"
#include "Sessao.h"
#include "TabelasClasse.h"

#include <QFile>
#include <gtest/gtest.h>

using TColunas = QList<QPair<QString, QString>>;

// Rows 1, 2, ... of a multi-row answer.
inline QString Linhas(const QList<TColunas> &linhas)
{
    QString r;
    for (int i = 0; i < linhas.size(); ++i)
        r += FonteFalsa::Linha(linhas[i], i + 1);
    return r;
}

// A "CampoValor" or "Centro" line as the page writes it: the label, then the value (HTML).
inline QString CampoHtml(const QString &rotulo, const QString &valor)
{
    return rotulo + QStringLiteral("</span></b><span\r\nstyle='font-family:\"Calisto MT\",\"serif\"'> ") + valor
           + QStringLiteral("</span></p>");
}
// Whether the page has a "CampoValor" or "Centro" line with this label.
inline bool TemRotulo(const QString &html, const QString &rotulo)
{
    return html.contains(rotulo + QStringLiteral("</span></b><span"));
}
// A "LinhaSimples" line as the page writes it.
inline QString LinhaHtml(const QString &texto)
{
    return QStringLiteral("normal'><span style='font-family:\"Calisto MT\",\"serif\"'>") + texto
           + QStringLiteral("</span></p>");
}

class PaginasTest : public ::testing::Test {
protected:
    FonteFalsa fonte;

    void SetUp() override
    {
        Sessao().vTema = 2; // no parchment: pages stay small and readable
        fonte.livros["3"] = QStringLiteral("Livro do Jogador");
    }
    void TearDown() override
    {
        Sessao().vTema = 1;
        if (Uteis::PaginaEmConstrucao())
            Uteis::FecharPagina();
    }

    static QString Dump(const char *nome, const Descricoes::TGrade &g)
    {
        QString s = QStringLiteral("--- %1 (%2 linhas)\n").arg(QLatin1String(nome)).arg(g.size());
        for (const QStringList &l : g)
            s += l.join(QLatin1Char('|')) + QLatin1Char('\n');
        return s;
    }
    static void ConfereGolden(const char *nome, const QString &texto)
    {
        const QString caminho = QStringLiteral(REFERENCE_GOLDEN "/") + QLatin1String(nome);
        if (qEnvironmentVariableIsSet("TAVRO_GOLDEN_NOVO")) {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(texto.toUtf8());
        }
        QFile f(caminho);
        const QString esperado = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("(sem arquivo)");
        EXPECT_EQ(texto, esperado) << nome;
    }
};

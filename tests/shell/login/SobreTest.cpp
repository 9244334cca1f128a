// "Sobre o Tavro" carries the licence the rules database ships under, reachable from
// the sign-in window.

#include "FrmLogin.h"
#include "Sobre.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

QStringList Linhas(const char *arquivo)
{
    QFile f(QStringLiteral(TAVRO_SOURCE_DIR "/data/") + QLatin1String(arquivo));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo;
    QStringList l = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    l.removeAll(QString());
    return l;
}

TEST(Sobre, SpeaksPortugueseAndHoldsTheVersionAndTheWholeLicence)
{
    TFrmSobre sobre;
    EXPECT_EQ(sobre.windowTitle(), QStringLiteral("Sobre o Tavro"));
    EXPECT_TRUE(sobre.LbVersao->text().contains(QLatin1String(TFrmLogin::Versao)));

    // The user reads what the rules are and where they come from; the developer notes
    // (file names, import steps) stay in the repository.
    QString falado;
    for (const QLabel *l : sobre.findChildren<QLabel *>())
        falado += l->text() + QLatin1Char('\n');
    for (const char *s : {"Licença", "Open Game License 1.0a", "System Reference Document 3.5", "Conteúdo de Jogo Aberto"})
        EXPECT_TRUE(falado.contains(QString::fromUtf8(s))) << s;
    const QString texto = sobre.MemoLicenca->toPlainText();
    for (const char *s : {"dd.dll", ".sql", "importer", "tools/"})
        EXPECT_FALSE((falado + texto).contains(QLatin1String(s))) << s;

    // The licence itself, every line of it, in English as it must be reproduced.
    const QStringList licenca = Linhas("OGL.txt");
    ASSERT_FALSE(licenca.isEmpty());
    EXPECT_EQ(licenca.first(), QStringLiteral("OPEN GAME LICENSE Version 1.0a"));
    EXPECT_TRUE(texto.startsWith(licenca.first()));
    for (const QString &l : licenca)
        EXPECT_TRUE(texto.contains(l)) << l.toStdString();
    EXPECT_TRUE(texto.trimmed().endsWith(licenca.last()));
    EXPECT_TRUE(sobre.MemoLicenca->isReadOnly());
}

TEST(Sobre, TheSignInFooterOpensIt)
{
    TFrmLogin login;
    auto *link = login.findChild<QToolButton *>(QStringLiteral("BtnSobre"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), QStringLiteral("Sobre o Tavro"));

    QString aberto;
    QTimer::singleShot(0, [&] {
        if (auto *d = qobject_cast<TFrmSobre *>(QApplication::activeModalWidget())) {
            aberto = d->MemoLicenca->toPlainText();
            d->accept();
        }
    });
    link->click();
    EXPECT_TRUE(aberto.contains(QStringLiteral("OPEN GAME LICENSE Version 1.0a")));
}

}

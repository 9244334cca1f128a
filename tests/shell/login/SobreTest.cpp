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

TEST(Sobre, HoldsTheVersionTheNoticeAndTheWholeLicence)
{
    TFrmSobre sobre;
    EXPECT_EQ(sobre.windowTitle(), QStringLiteral("Sobre o Tavro"));
    EXPECT_TRUE(sobre.LbVersao->text().contains(QLatin1String(TFrmLogin::Versao)));

    const QString texto = sobre.MemoLicenca->toPlainText();
    const QStringList aviso = Linhas("NOTICE");
    const QStringList licenca = Linhas("OGL.txt");
    ASSERT_FALSE(aviso.isEmpty());
    ASSERT_FALSE(licenca.isEmpty());
    EXPECT_TRUE(texto.startsWith(aviso.first())) << texto.left(200).toStdString();
    EXPECT_EQ(licenca.first(), QStringLiteral("OPEN GAME LICENSE Version 1.0a"));
    // Every line of both files, the licence's section 15 last, is shown.
    for (const QString &l : aviso + licenca)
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

// The stored form of a grid row: what every writer of [Iniciativas] INI_nn goes through.
#include "Beneficios.h"
#include "LinhaINI.h"

#include "PrintQt.h"

#include <gtest/gtest.h>

namespace {

TEST(LinhaINI, AnyCellTextRoundTripsAndOldRowsReadAsBefore)
{
    QStringList c(ColunaGrade::Total);
    c[ColunaGrade::Nome] = QStringLiteral("Orc @ Chefe 100% %40\r\nvermelho");
    c[ColunaGrade::INI] = QStringLiteral("+2");
    c[ColunaGrade::Imagem] = QStringLiteral("a%2Fb.png"); // an escape we do not write stays as it is
    const QString v = LinhaINI::Codifica(c);
    EXPECT_EQ(v.count(QLatin1Char('@')), 44);
    EXPECT_FALSE(v.contains(QLatin1Char('\r')) || v.contains(QLatin1Char('\n')));
    EXPECT_TRUE(v.startsWith(QStringLiteral("@Orc %40 Chefe 100%25 %2540%0D%0Avermelho@+2@")));
    EXPECT_EQ(LinhaINI::Decodifica(v), c);

    // Stored before cells were escaped: no "%40" and friends, read cell for cell.
    const QStringList velha = LinhaINI::Decodifica(QStringLiteral("»@Aria@17@20/24@Aria 50% @"));
    ASSERT_EQ(velha.size(), 44);
    EXPECT_EQ(velha.mid(0, 6), QStringList({"»", "Aria", "17", "20/24", "Aria 50% ", ""}));
}

TEST(LinhaINI, RecordCachesAreNeverStored)
{
    QStringList c(ColunaGrade::Total, QStringLiteral("x"));
    c[ColunaGrade::QrMonstro] = QStringLiteral("<Reg_0001><ID>4</ID></Reg_0001>");
    c[ColunaGrade::QrModelo] = QStringLiteral("<Reg_0001><ID>9</ID></Reg_0001>");
    const QStringList lida = LinhaINI::Decodifica(LinhaINI::Codifica(c));
    EXPECT_EQ(lida[ColunaGrade::QrMonstro], QString());
    EXPECT_EQ(lida[ColunaGrade::QrModelo], QString());
    EXPECT_EQ(lida[ColunaGrade::RD], QStringLiteral("x"));
    EXPECT_EQ(lida[ColunaGrade::Imagem], QStringLiteral("x"));
}

TEST(LinhaINI, ShortLongAndUnterminatedRows)
{
    struct {
        const char *caso;
        QString texto;
        QStringList inicio;
    } casos[] = {
        {"too short: the rest empty", "a@b@", {"a", "b", ""}},
        {"text after the last @ is dropped", "a@b", {"a", ""}},
        {"empty", "", {"", ""}},
    };
    for (const auto &c : casos) {
        const QStringList l = LinhaINI::Decodifica(c.texto);
        EXPECT_EQ(l.size(), 44) << c.caso;
        EXPECT_EQ(l.mid(0, c.inicio.size()), c.inicio) << c.caso;
    }
    QString longa;
    for (int i = 0; i < 50; ++i)
        longa += QString::number(i) + QLatin1Char('@');
    const QStringList l = LinhaINI::Decodifica(longa);
    ASSERT_EQ(l.size(), 44);
    EXPECT_EQ(l.last(), QStringLiteral("43")) << "cells past the 44th are dropped";
    EXPECT_EQ(LinhaINI::Chave(3), QStringLiteral("INI_03"));
    EXPECT_EQ(LinhaINI::Chave(12), QStringLiteral("INI_12"));
}

}

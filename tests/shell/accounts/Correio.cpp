/*
 * Finds the newest six-character key mailed to an address by going through the test server's
 * outbox folder. Files are read in name order, so a later match replaces an earlier one. Without a
 * match the result is empty.
 */
#include "Correio.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace test {

QString ChaveEnviada(const Server &servidor, const QString &para)
{
    QDir dir(QString::fromStdString(servidor.dataDir()) + QStringLiteral("/outbox"));
    QString chave;
    for (const QString &nome : dir.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(nome));
        f.open(QIODevice::ReadOnly);
        const QString m = QString::fromUtf8(f.readAll());
        f.close();
        // The line end belongs to the match, so a longer address that begins with the same text
        // does not count.
        if (m.contains(QStringLiteral("To: ") + para + QStringLiteral("\r\n"))) {
            const auto r = QRegularExpression(QStringLiteral("é ([0-9A-Z]{6})")).match(m);
            if (r.hasMatch())
                chave = r.captured(1);
        }
        f.remove();
    }
    return chave;
}

}

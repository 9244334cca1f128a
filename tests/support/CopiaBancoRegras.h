#pragma once
// Tests that open the rules database the build made work on a copy of it, so the
// connection's journal files never land in the build tree.

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "ArtefatoFaltando.h"

// The copy's path inside `pasta`, or an empty text when the database has not been
// built (the caller skips; in CI that is a failure).
inline QString CopiaBancoRegras(const QTemporaryDir &pasta)
{
    const QString origem = QStringLiteral(TAVRO_BINARY_DIR "/data/dd.dll");
    if (!QFile::exists(origem)) {
        ArtefatoFaltando("the rules database dd.dll");
        return {};
    }
    const QString copia = pasta.filePath(QStringLiteral("dd.dll"));
    if (!QFile::copy(origem, copia)) {
        ADD_FAILURE() << "could not copy " << origem.toStdString();
        return {};
    }
    return copia;
}

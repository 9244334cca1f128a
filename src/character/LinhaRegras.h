#pragma once
// Reads the character calculations share: one row of a rules statement whose values
// are all bound, by column name, and whole numbers taken from sheet texts.

#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "RecordText.h"
#include "SqlComando.h"

#include <QHash>
#include <QString>
#include <optional>

namespace CalculoPersonagem {

using Registro = QHash<QString, QString>;

// Empty when there is no row; a failure is recorded under `origem`.
template <typename Liga>
Registro Linha(const QString &origem, const QString &sql, Liga liga)
{
    Registro r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        liga(q);
        if (q.step())
            for (int i = 0; i < q.colunas(); ++i)
                r.insert(q.nome(i), q.nulo(i) ? QString() : RecordText::SqliteValue(q.handle(), i));
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(origem + QStringLiteral(": "), e);
    }
    return r;
}

inline std::optional<qint64> Inteiro(const QString &texto)
{
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

inline int InteiroOu(const QString &texto, int padrao)
{
    const auto n = Inteiro(texto);
    return n ? int(*n) : padrao;
}

}

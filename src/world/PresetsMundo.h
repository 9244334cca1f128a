#pragma once
// What a plane type, a setting and a pantheon bring to the world editor from the rules
// database: a plane's alignment, gravity, time and magic, a setting's pantheon and a
// pantheon's deities (Divindades, in DocumentoMundo.h).

#include <QString>
#include <optional>

namespace Mundo {

// The magic trait a plane's description names after its first "Magia:", up to the first
// "." and then the first ",", less one leading blank. "" (no selection) when the
// description names none; nullopt (the magic stays as it is) when the clause is blank.
std::optional<QString> MagiaDaDescricao(const QString &descricao);

struct TPlano {
    bool achado = false;
    QString gravidade, tempo, tendencia, descricao;
};
// The plane of that name in the rules database; not found for an unknown or empty name.
TPlano LePlano(const QString &nome);

// The pantheon of a setting; "" when the setting has none or is unknown.
QString PanteaoDoCenario(const QString &cenario);

}

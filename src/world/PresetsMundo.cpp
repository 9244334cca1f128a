/*
 * Reads planes and settings from the rules database by exact name, and cuts the magic trait out of
 * a plane's description. Database errors are swallowed, so callers see a failed read as an unknown
 * name.
 */
#include "PresetsMundo.h"

#include "IBancoRegras.h"

namespace Mundo {

// For example, "Magia: Comum, fraca. Fim" is cut at the "." to " Comum, fraca", then at the "," to
// " Comum", and gives "Comum".
std::optional<QString> MagiaDaDescricao(const QString &descricao)
{
    const QString marca = QStringLiteral("Magia:");
    const qsizetype i = descricao.indexOf(marca);
    if (i < 0)
        return QString();
    QString m = descricao.mid(i + marca.size());
    const qsizetype ponto = m.indexOf(QLatin1Char('.'));
    if (ponto >= 0)
        m.truncate(ponto);
    const qsizetype virgula = m.indexOf(QLatin1Char(','));
    if (virgula >= 0)
        m.truncate(virgula);
    // Tested before the leading blank goes, so a clause of blanks alone gives nullopt and not an
    // empty selection.
    if (m.trimmed().isEmpty())
        return std::nullopt;
    if (m.startsWith(QLatin1Char(' ')))
        m.remove(0, 1);
    return m;
}

TPlano LePlano(const QString &nome)
{
    TPlano p;
    if (nome.isEmpty())
        return p;
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT GRAVIDADE, TEMPO, TENDENCIA, DESCRICAO FROM planos WHERE NOME = ?"));
        q.bind(1, nome);
        // Just the first row is used if a name is repeated.
        if (q.step()) {
            p.achado = true;
            p.gravidade = q.texto(0);
            p.tempo = q.texto(1);
            p.tendencia = q.texto(2);
            p.descricao = q.texto(3);
        }
    } catch (const std::exception &) {
    }
    return p;
}

QString PanteaoDoCenario(const QString &cenario)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT PLANTEAO FROM cenario WHERE CENARIO = ?"));
        q.bind(1, cenario);
        if (q.step())
            return q.texto(0);
    } catch (const std::exception &) {
    }
    return {};
}

}

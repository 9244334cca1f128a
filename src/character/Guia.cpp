/*
 * Decides from the open character's state and sheet how far the tab strip opens, and works out the
 * strip's measures. Completude tests identity first and class levels second, so a character with
 * levels but an incomplete identity still counts as incomplete.
 */
#include "Guia.h"

#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Ficha.h"
#include "Texto.h"

#include <algorithm>

namespace Guia {

namespace {

bool Numero(const QString &texto, int &n)
{
    bool ok = false;
    n = texto.trimmed().toInt(&ok);
    return ok;
}

}

Acesso Completude()
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TFicha f;
    const auto persona = [&f](const char *chave) { return f.Texto(QStringLiteral("Persona"), QLatin1String(chave)); };
    int t1 = -1, t2 = -1;
    // Race "0" counts as no race. The alignments must be readable numbers other than -1, so blank
    // text fails as well.
    const bool identidade = !e.idRaca.trimmed().isEmpty() && e.idRaca.trimmed() != QLatin1String("0")
                            && !e.PerNome.trimmed().isEmpty() && PersonagemRegras().tamanho >= 0
                            && !persona("Idade").isEmpty() && Numero(persona("Tendencia1"), t1) && t1 != -1
                            && !persona("Peso").isEmpty() && Numero(persona("Tendencia2"), t2) && t2 != -1
                            && !persona("Altura").isEmpty();
    if (!identidade)
        return Acesso::Incompleto;
    // Row 0 of the level table is not a level; the first one sits in row 1.
    if (e.niveis.size() < 2 || e.niveis.at(1).isEmpty())
        return Acesso::SoNiveis;
    const QString classe = Uteis::DigitsOnly(e.niveis.at(1).at(0));
    return classe.toLongLong() > 0 ? Acesso::Completo : Acesso::SoNiveis;
}

bool NaCampanha(const QString &idCmp)
{
    bool ok = false;
    const qint64 id = idCmp.trimmed().toLongLong(&ok);
    return ok && id > 0;
}

double TamanhoEntrada(double larguraLista)
{
    // A width of 590 gives 520 / 13 = 40; from 980 on the result stays at 70.
    return std::min((larguraLista - 70.0) / 13.0, 70.0);
}

double AlturaGuia(double tamanho, bool rola)
{
    return rola ? tamanho + 5 : tamanho;
}

}

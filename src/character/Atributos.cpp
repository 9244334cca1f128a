/*
 * Builds one base ability score in a fixed order: a starting value from race or form, up to two
 * templates, age, then level increases. The order matters because a template can replace the score
 * outright, while age and level points are added to whatever it left. It reads the shared
 * character and rules state and the levels form, and writes to none of them.
 */
#include "Atributos.h"

#include "EstadoPersonagem.h"
#include "Ficha.h"
#include "IFormNiveis.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Tags.h"
#include "Texto.h"

#include <algorithm>
#include <optional>

namespace Atributos {

namespace {

const char *const Nomes[] = {"FORCA", "DESTREZA", "CONSTITUICAO", "INTELIGENCIA", "SABEDORIA", "CARISMA"};
// Joined with "_MOD" these give the flag's tag, while the full names above give the value's tag.
// Both arrays share the index that Indice returns, so they must keep the same order.
const char *const Radicais[] = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
constexpr int Carisma = 5;
// Also the dividing line: indexes 0 to 2 follow the body, 3 to 5 are the mental scores.
constexpr int Inteligencia = 3;

// The whole trimmed text must be an integer; empty or decimal text gives no value, so each caller
// picks its own default.
std::optional<int> Numero(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Step 2 and 3: one template's flag and value applied to the score so far.
int Modelo(int valor, const QString &registro, int i)
{
    // S adds, N fixes the score at 10, A replaces it and M keeps the higher. With a score of 14
    // and a template value of 4 that gives 18, 10, 4 and 14. The letters are tested in this order,
    // so a flag holding both S and M only adds.
    const QString marca = Uteis::GetTag(registro, QLatin1String(Radicais[i]) + QStringLiteral("_MOD"));
    if (marca.isEmpty())
        return valor;
    const std::optional<int> v = Numero(Uteis::GetTag(registro, QLatin1String(Nomes[i])));
    if (marca.contains(QLatin1Char('S')))
        return valor + v.value_or(0);
    if (marca.contains(QLatin1Char('N')))
        return 10;
    if (marca.contains(QLatin1Char('A')))
        return v.value_or(10);
    if (marca.contains(QLatin1Char('M')))
        return std::max(valor, v.value_or(0));
    return valor;
}

}

int Indice(const QString &atributo)
{
    for (int i = 0; i < 6; ++i)
        if (atributo == QLatin1String(Nomes[i]))
            return i;
    return -1;
}

int GetAtrib(const QString &atributo, const IFormNiveis *niveis)
{
    const int i = Indice(atributo);
    if (i < 0)
        return 10;
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    const TFicha f;
    const QString campoMarca = QLatin1String(Radicais[i]) + QStringLiteral("_MOD");
    const QString campoValor = QLatin1String(Nomes[i]);
    const int inicial = niveis ? Numero(niveis->AtributoInicial(i)).value_or(0) : 0;
    const int permanente = niveis ? Numero(niveis->AjustePermanente(i)).value_or(0) : 0;
    const int inerente = f.BonusInerente(i);
    const int racial = Numero(Uteis::GetTag(r.registroRaca, campoValor)).value_or(0);
    const int idForma = Numero(e.idForma).value_or(0);

    // Step 1: the starting score, from the race or the permanent form.
    int valor = 0;
    // A form replaces the three physical scores; Intelligence follows it only for the form type
    // "Objetos".
    const bool doCorpo = idForma >= 1 && (i < Inteligencia || (i == Inteligencia && e.tipoForma == QLatin1String("Objetos")));
    if (doCorpo) {
        // With initial 15, permanent 1, form 8 and inherent 2, flag S gives 26; any flag but S and
        // N drops the initial score and gives 11.
        const QString marca = Uteis::GetTag(r.registroCorpoAlt, campoMarca);
        const int forma = Numero(Uteis::GetTag(r.registroCorpoAlt, campoValor)).value_or(0);
        if (marca == QLatin1String("N"))
            valor = 10;
        else if (marca == QLatin1String("S"))
            valor = inicial + permanente + forma + inerente;
        else
            valor = forma + permanente + inerente;
    } else {
        const QString marca = idForma >= 1 ? Uteis::GetTag(r.registroRaca, campoMarca)
                                           : Regras::Nome(QStringLiteral("monstro"), campoMarca, e.idMonstroRaca);
        // Charisma takes the racial value even without the S flag; the other abilities need the
        // flag.
        if (marca == QLatin1String("N"))
            valor = 10;
        else if (marca == QLatin1String("S") || i == Carisma)
            valor = inicial + permanente + racial + inerente;
        else
            valor = inicial + permanente + inerente;
    }

    // Steps 2 and 3: the templates, unless a form taken after them hides them.
    if (idForma >= 0)
        for (int n = 1; n <= 2; ++n)
            if (idForma == 0 || f.NivelModelo(n) >= f.NivelForma())
                valor = Modelo(valor, n == 1 ? e.registroModelo : e.registroModelo2, i);

    // Step 4: age.
    if (e.categoriaIdade > 0 && e.categoriaIdade <= 3) {
        // Totals per category, not steps to add up: category 2 takes 3 from a physical score and
        // gives 2 to a mental one. A form or the listed entry 1042 spares the losses, not the
        // gains.
        static const int perdas[] = {1, 3, 6};
        if (i >= Inteligencia)
            valor += e.categoriaIdade;
        else if (idForma == 0 && !Uteis::ListContains(QStringLiteral("1042"), e.PerAllTal, true, true, true))
            valor -= perdas[e.categoriaIdade - 1];
    }

    // Step 5: the level increases chosen on the feat table.
    for (const QStringList &linha : e.talentos)
        if (linha.value(ColTalento::Texto) == QLatin1String("+1 Ponto no Atributo")
            && Uteis::StripAccents(linha.value(ColTalento::Tipo)).toUpper() == campoValor)
            ++valor;
    return valor;
}

}

/*
 * Registers the resets of the open character's state and copies plain sheet values into that
 * state. LeFicha reads through one TFicha and spreads the values over EstadoPersonagem,
 * PersonagemRegras and the hit-point counters of EstadoBeneficios.
 */
#include "Personagem.h"

#include "MontaItens.h"
#include "Quebra.h"

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "Ficha.h"

namespace Personagem {

namespace {

// Zero and negative ids become empty text, so "none" can be tested with isEmpty.
QString idTexto(qint64 id)
{
    return id > 0 ? QString::number(id) : QString();
}

}

void RegistraEstado()
{
    // The static initialiser runs once, which keeps a second call from registering the same resets
    // again.
    static const bool feito = [] {
        Uteis::RegistraLimpaPer(Uteis::LimpaEstadoPersonagem);
        Uteis::RegistraLimpaPer([] {
            CargaAtual() = TResultadoCarga{};
            ProtecaoUsada() = TProtecaoUsada{};
        });
        return true;
    }();
    (void)feito;
}

void LeFicha()
{
    const TFicha f;
    TEstadoPersonagem &e = EstadoPersonagem();
    TPersonagemRegras &r = PersonagemRegras();

    static const char *const lei[] = {"Leal", "Neutro", "Caótico"};
    static const char *const moral[] = {"Bom", "Neutro", "Mau"};
    // Only 0 to 2 index the word lists: 2 gives "Caótico" on the first axis, and 3 or -1 falls
    // back to "Neutro".
    const int t1 = f.Tendencia(1), t2 = f.Tendencia(2);
    e.tendenciaLei = QString::fromUtf8(t1 >= 0 && t1 <= 2 ? lei[t1] : "Neutro");
    e.tendenciaMoral = QString::fromUtf8(t2 >= 0 && t2 <= 2 ? moral[t2] : "Neutro");
    r.tamanho = f.Tamanho();
    e.dominios = f.Dominios().join(QLatin1Char(','));
    e.divindade = f.Texto(QStringLiteral("Persona"), QStringLiteral("Divindade"));

    e.PFE = f.Pontos(QStringLiteral("PFE"));
    e.PDA = f.Pontos(QStringLiteral("PDA"));
    e.MAC = f.Pontos(QStringLiteral("MAC"));
    e.DEP = f.Pontos(QStringLiteral("DEP"));
    e.LID = f.Pontos(QStringLiteral("LID"));

    e.idRaca = idTexto(f.IdRaca());
    e.idMonstroRaca = idTexto(f.IdMonstroRaca());
    e.idForma = idTexto(f.IdForma());
    e.tipoForma = f.TipoForma();
    // Same id as idForma, but kept as a number, so no form is 0 here and empty text there.
    r.idCorpoAlt = int(f.IdForma());
    e.idModelo = idTexto(f.IdModelo(1));
    e.idModelo2 = idTexto(f.IdModelo(2));

    r.nivel = f.Nivel();
    e.nivelSimulado = f.Simulado();
    e.simulacaoAtiva = f.TemSimulado();
    e.ajusteNivel = f.Ajuste();
    e.nivelMaximo = f.Maximo();

    EstadoBeneficios().pv.PV_TMP = f.PV_TMP();
    EstadoBeneficios().pv.PV_DN = f.PV_DN();
}

}

/*
 * Each accessor hands out one shared instance, created on first call, by reference.
 */
#include "EstadoRegras.h"

TPersonagemRegras &PersonagemRegras()
{
    static TPersonagemRegras p;
    return p;
}

TCriaturaRegras &CriaturaRegras()
{
    static TCriaturaRegras c;
    return c;
}

TLigacoesRegras &LigacoesRegras()
{
    static TLigacoesRegras l;
    return l;
}

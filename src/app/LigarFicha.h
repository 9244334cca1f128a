#pragma once
// The character sheet's hooks of the start-up (Programa::Ligar calls it).

struct TTesteJogador;
struct TEfeitoJogador;

namespace Programa {

void LigarFicha();
// A spell with a saving throw, or an action the character may resist, aimed at the
// character or its ally: the test form opens on it, the effect pending on the result.
void AbrirTesteEfeito(const TTesteJogador &teste, const TEfeitoJogador &efeito);

}

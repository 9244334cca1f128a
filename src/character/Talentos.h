#pragma once
// The open character's feat table (EstadoPersonagem().talentos): the rows the race,
// templates, defects, the master's grant and every class level give (SetaTalentos),
// then the player's stored choices and the carried choices laid over them
// (MontaTalentos).
//
//   Talentos::SetaTalentos();
//   Talentos::MontaTalentos();   // saves the sheet only when carried choices existed
//
// Both read the rules database through Regras::Banco() with bound values, the sheet
// through the sheet store and the house rules through Campanha(). Neither processes
// window events, so nothing re-enters while the table is half built.

#include <QString>
#include <functional>

namespace Talentos {

// Ids the rules database gives a fixed meaning.
inline constexpr const char *Humano = "1";
inline constexpr const char *EstiloCDA = "115"; // the ranger's two-weapon style choice
inline constexpr const char *TextoPonto = "+1 Ponto no Atributo";

void SetaTalentos();

// Saves the open character's sheet; Uteis::GravaFicha(Sessao().vID_PER) unless a test
// sets another.
using FuncaoGrava = std::function<bool()>;
FuncaoGrava &GanchoGravaFicha();

void MontaTalentos();

// The opening stage that follows each: 3 after SetaTalentos, 4 after MontaTalentos.
inline constexpr int EstagioDepoisSeta = 3;
inline constexpr int EstagioDepoisMonta = 4;

}

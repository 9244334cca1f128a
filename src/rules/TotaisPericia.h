#pragma once
// Columns of the skill totals table the recalculation keeps (EstadoPersonagem().totaisPericias).

namespace ColTotalPericia {
inline constexpr int Id = 0;
inline constexpr int Nome = 1;
inline constexpr int Especialidade = 2;
inline constexpr int Graduacoes = 3;
inline constexpr int Atributo = 4;    // "For", "Des", ...
inline constexpr int Modificador = 5; // ability modifier plus the negative-level offset
inline constexpr int Beneficios = 6;  // benefit total and penalties
inline constexpr int Sinergia = 7;
inline constexpr int SemGrad = 8;
inline constexpr int Colunas = 9;
}

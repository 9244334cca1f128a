#pragma once
// Documents as the program stores them on the server: CRLF lines.

#include <string>

namespace test {

inline std::string LinhasPrograma(const std::string &texto)
{
    std::string r;
    for (char c : texto)
        r += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return r;
}

// A level-3 human fighter 2 / wizard 1 with its ability scores, as several sheet suites start.
inline std::string FichaGuerreiroMagoNivelTres()
{
    return LinhasPrograma("[Persona]\nIdade=20\nPeso=60\nAltura=1,7\nTendencia1=0\nTendencia2=1\n"
                          "[Raça]\nID_RAC=1\n"
                          "[Niveis]\nXP=3000\nNível=3\nSimulado=3\nNv1=6|1|Guerreiro|10\nNv2=6|2|Guerreiro|7\n"
                          "Nv3=8|1|Mago|3\nAtributos_Iniciais=15|14|13|12|10|8\nAtributos_Permantes=0|0|0|0|0|0\n");
}

}

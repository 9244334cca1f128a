#pragma once
// A seeded die for the rules that roll: the same seed, the same rolls.
#include <functional>
#include <memory>
#include <vector>
#include <algorithm>
#include <random>

inline std::function<int(int)> DadoSemeado(unsigned semente)
{
    auto gerador = std::make_shared<std::mt19937>(semente);
    return [gerador](int faces) { return std::uniform_int_distribution<int>(1, faces)(*gerador); };
}

// A die that gives the listed values in turn (each read as min(value, faces)), then 1s.
inline std::function<int(int)> DadoFixo(std::vector<int> valores)
{
    auto resto = std::make_shared<std::vector<int>>(std::move(valores));
    auto i = std::make_shared<size_t>(0);
    return [resto, i](int faces) { return *i < resto->size() ? std::min((*resto)[(*i)++], faces) : 1; };
}

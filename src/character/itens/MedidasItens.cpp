#include "MedidasItens.h"

#include <algorithm>

namespace MedidasItens {

namespace {
int altura(int linhas) { return linhas * 24 + std::max(0, 20 - linhas); }
}

int LarguraNome(int larguraForm) { return larguraForm >= 570 ? larguraForm - 370 : 200; }

int AlturaAliados(int linhas) { return std::min(altura(linhas), 235); }

int AlturaAtaques(int linhas, int alturaAbas)
{
    // A tab area not laid out yet cuts nothing below the header and one row.
    return std::min(altura(linhas), std::max(alturaAbas / 2 - 49, altura(2)));
}

}

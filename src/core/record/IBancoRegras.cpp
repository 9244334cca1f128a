/*
 * Keeps one replaceable function and calls it afresh for each Banco() request, throwing when it is
 * empty or answers null.
 */
#include "IBancoRegras.h"

namespace Regras {

namespace {

std::function<IBancoRegras *()> &fonte()
{
    static std::function<IBancoRegras *()> f;
    return f;
}

}

IBancoRegras &Banco()
{
    IBancoRegras *b = fonte() ? fonte()() : nullptr;
    if (!b)
        throw Sql::Erro(QStringLiteral("banco de regras indisponível"), QString());
    return *b;
}

void UsaBanco(std::function<IBancoRegras *()> f)
{
    fonte() = std::move(f);
}

}

#pragma once
// The program started through the same calls as main(), for the tests that follow one hook
// the start-up set into the landed form it reaches (ProgramaVinculo*Test.cpp). Those files
// sort after ProgramaTest.cpp on purpose: a form they open may leave a hook of its own set,
// and the check that every hook is set by the start-up must run before any of them.

#include "FrmDescricao.h"
#include "Programa.h"
#include "Sessao.h"

#include <gtest/gtest.h>

class ProgramaLigadoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sessao() = TSessao{};
        Programa::Ligar();
        Programa::Criar(QString());
        // Forms show without a modal loop, so the test goes on while they are open.
        Sessao().vPlataforma = QStringLiteral("Linux");
    }
    void TearDown() override
    {
        if (FrmDescricao)
            delete FrmDescricao;
        Programa::Destruir();
        Sessao() = TSessao{};
    }
};

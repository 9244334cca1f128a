#pragma once
// The program started through the same calls as main(), for the tests that follow one hook
// the start-up set into the landed form it reaches.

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

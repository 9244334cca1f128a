#pragma once
// The sheet forms this version has, created on first use and kept: the advancement and
// identity pages.
// Every other page answers that it does not exist yet.

#include "FabricaFichas.h"

class TFabricaPersonagem : public TFabricaVazia {
public:
    bool Cria(PaginaPer pagina) override;
    bool Existe(PaginaPer pagina) const override;
    QWidget *Formulario(PaginaPer pagina) override;
    void EditaIdentidade() override;
    void MembrosCampanha() override;
    IFormNiveis *Niveis() override;
    IFormAcoes *Acoes() override;
    void PericiasGastas() override {}
};

// The program's factory, installed in the character window's links.
TFabricaPersonagem &FabricaPersonagem();

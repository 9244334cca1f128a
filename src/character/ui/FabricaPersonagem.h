#pragma once
// The sheet forms this version has, created on first use and kept: the advancement,
// equipment, spells, shape and allies pages, the player's sheet and the identity page.
// Every other page answers that it does not exist yet.

#include "FabricaFichas.h"

#include <QPointer>
#include <QWidget>
#include <functional>

// The tabletop form, one per program: the one there is (null when none) and a new one in
// place of any earlier one. The program's start-up sets them.
struct TTabuleiroPersonagem {
    std::function<QWidget *()> Atual;
    std::function<QWidget *()> Novo;
};
TTabuleiroPersonagem &TabuleiroPersonagem();

class TFabricaPersonagem : public TFabricaVazia {
public:
    bool Cria(PaginaPer pagina) override;
    bool Existe(PaginaPer pagina) const override;
    QWidget *Formulario(PaginaPer pagina) override;
    QWidget *NovoVTT() override;
    void EditaIdentidade() override;
    void MembrosCampanha() override;
    IFormNiveis *Niveis() override;
    IFormAcoes *Acoes() override;
    // The sheet's damage glyphs, while the sheet exists.
    IImagensFicha *Imagens() override;
    void AbaItens(const QString &aba) override;
    bool IniciaItens() override;
    void MontaATQ() override;

    // The assembly the items load resumes; null: the character window's.
    TEtapasMontagem *etapas = nullptr;
    // The levels page's skill points, for level 1 (the assembly's last stage).
    void PericiasGastas() override;
    // The sheet's poller (the tracker's is the master's own).
    void Retornos(int intervalo) override;
    void RenderizaFicha() override;
    void RefazFicha() override;
    // The spells page rebuilds its sources and reloads its lists at its next show.
    void LimpaMagias() override;
    void ReconstroiMagias() override;

    // The character side of the bridge to the actions form (Shell::PonteAcoes).
    static void LigarPonteAcoes();

private:
    // The actions form once the bridge gave it; it outlives every character.
    QPointer<QWidget> m_acoes;
};

// The program's factory, installed in the character window's links.
TFabricaPersonagem &FabricaPersonagem();

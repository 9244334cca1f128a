#pragma once
// The sheet forms of a character as the character window reaches them: the assembly's
// needs (IFormulariosMontagem) plus what the strip's entries prepare before showing a
// page. Each form's own part installs the real one; until then TFabricaVazia answers that
// no form exists and the entries say the page is not available yet.

#include "EtapasMontagem.h"

#include <QString>

class QWidget;

class IFabricaFichas : public IFormulariosMontagem {
public:
    // The page's form when it exists, else null.
    virtual QWidget *Formulario(PaginaPer pagina) = 0;
    // Identity form: ActEdita, or ActCMP and MontaCMP (the campaign members' view).
    virtual void EditaIdentidade() {}
    virtual void MembrosCampanha() {}
    // Items form: its tab "TabITM", "TabESP" or "TabATQ".
    virtual void AbaItens(const QString &aba) { (void)aba; }
    // Sheet form: rendered again at its next show (TPrint's Tag 0).
    virtual void RenderizaFicha() {}
    // Sheet form: its base values computed again first (TPrint's Tag -1): what is worn changed.
    virtual void RefazFicha() {}
    // Spells form: its spell table empty, and rebuilt whole at its next show.
    virtual void LimpaMagias() {}
    virtual void ReconstroiMagias() {}
    // A new tabletop form in place of any earlier one; null when there is none.
    virtual QWidget *NovoVTT() { return nullptr; }
};

// The full recalculation of the open character (TFrmCamPer.CalculoAtivos).
class ICalculoAtivos {
public:
    virtual ~ICalculoAtivos() = default;
    virtual void CalculoAtivos() = 0;
};

// No sheet form yet: nothing is created, nothing loads, no poller runs.
class TFabricaVazia : public IFabricaFichas {
public:
    bool Cria(PaginaPer) override { return false; }
    bool Existe(PaginaPer) const override { return false; }
    void PrimeiraExibicao() override {}
    bool IniciaItens() override { return false; }
    void MontaATQ() override {}
    void PericiasGastas() override {}
    void Retornos(int) override {}
    QWidget *Formulario(PaginaPer) override { return nullptr; }
};

namespace PersonagemUi {

// How a page is named when it is not available: "A página de magias".
QString NomePagina(PaginaPer pagina);

}

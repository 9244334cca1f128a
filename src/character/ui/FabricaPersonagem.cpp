#include "FabricaPersonagem.h"

#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "QuadroPaginas.h"
#include "FrmItens.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "Manobras.h"
#include "MortePersonagem.h"

#include <QTimer>

bool TFabricaPersonagem::Cria(PaginaPer pagina)
{
    if (pagina == PaginaPer::Itens) {
        if (!FrmItens) {
            FrmItens = new TFrmItens;
            // The recalculation's attack lines come from this page's grid.
            Manobras::Servicos().itens = FrmItens;
        }
        return true;
    }
    if (pagina == PaginaPer::Ficha) {
        if (!FrmFichas)
            FrmFichas = new TFrmFichas;
        return true;
    }
    if (pagina == PaginaPer::Persona) {
        if (!FrmPersona)
            FrmPersona = new TFrmPersona;
        return true;
    }
    if (pagina != PaginaPer::Niveis)
        return false;
    if (!FrmNiveis)
        FrmNiveis = new TFrmNiveis;
    return true;
}

bool TFabricaPersonagem::Existe(PaginaPer pagina) const
{
    if (pagina == PaginaPer::Itens)
        return FrmItens;
    if (pagina == PaginaPer::Ficha)
        return FrmFichas;
    if (pagina == PaginaPer::Persona)
        return FrmPersona;
    return pagina == PaginaPer::Niveis && FrmNiveis;
}

QWidget *TFabricaPersonagem::Formulario(PaginaPer pagina)
{
    if (pagina == PaginaPer::Itens)
        return FrmItens;
    if (pagina == PaginaPer::Ficha)
        return FrmFichas;
    if (pagina == PaginaPer::Persona)
        return FrmPersona;
    return pagina == PaginaPer::Niveis ? FrmNiveis : nullptr;
}

void TFabricaPersonagem::Retornos(int intervalo)
{
    if (FrmFichas)
        FrmFichas->Retornos().Inicia(intervalo);
}

void TFabricaPersonagem::RenderizaFicha()
{
    if (FrmFichas)
        FrmFichas->Quadro().SetTagPrint(0);
}

void TFabricaPersonagem::EditaIdentidade()
{
    if (FrmPersona)
        FrmPersona->ActEdita();
}

void TFabricaPersonagem::MembrosCampanha()
{
    if (FrmPersona) {
        FrmPersona->MontaCMP();
        FrmPersona->ActCMP();
    }
}

IFormNiveis *TFabricaPersonagem::Niveis()
{
    return FrmNiveis;
}

void TFabricaPersonagem::PericiasGastas()
{
    if (FrmNiveis)
        FrmNiveis->PericiasGastas(1);
}

IFormAcoes *TFabricaPersonagem::Acoes()
{
    return MortePersonagem::Acoes();
}

void TFabricaPersonagem::AbaItens(const QString &aba)
{
    if (FrmItens)
        FrmItens->SelecionaAba(aba);
}

bool TFabricaPersonagem::IniciaItens()
{
    Cria(PaginaPer::Itens);
    // Stage 5 waits for this load and resumes when it ends.
    if (TEtapasMontagem *e = etapas ? etapas : FrmCamPer ? &FrmCamPer->Etapas() : nullptr)
        EtapasMontagem::LigaItens(FrmItens->Monta(), *e);
    FrmItens->MontaItem(1);
    FrmItens->Monta().Timer()->start();
    return true;
}

void TFabricaPersonagem::MontaATQ()
{
    if (FrmItens)
        FrmItens->MontaATQ();
}

TFabricaPersonagem &FabricaPersonagem()
{
    static TFabricaPersonagem f;
    return f;
}

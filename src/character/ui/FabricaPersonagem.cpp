#include "FabricaPersonagem.h"

#include "FrmFichas.h"
#include "FrmNiveis.h"
#include "MortePersonagem.h"

bool TFabricaPersonagem::Cria(PaginaPer pagina)
{
    if (pagina == PaginaPer::Ficha) {
        if (!FrmFichas)
            FrmFichas = new TFrmFichas;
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
    if (pagina == PaginaPer::Ficha)
        return FrmFichas;
    return pagina == PaginaPer::Niveis && FrmNiveis;
}

QWidget *TFabricaPersonagem::Formulario(PaginaPer pagina)
{
    if (pagina == PaginaPer::Ficha)
        return FrmFichas;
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
        FrmFichas->TagPrint = 0;
}

IFormNiveis *TFabricaPersonagem::Niveis()
{
    return FrmNiveis;
}

IFormAcoes *TFabricaPersonagem::Acoes()
{
    return MortePersonagem::Acoes();
}

TFabricaPersonagem &FabricaPersonagem()
{
    static TFabricaPersonagem f;
    return f;
}

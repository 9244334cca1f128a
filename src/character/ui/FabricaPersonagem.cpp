#include "FabricaPersonagem.h"

#include "FrmNiveis.h"
#include "MortePersonagem.h"

bool TFabricaPersonagem::Cria(PaginaPer pagina)
{
    if (pagina != PaginaPer::Niveis)
        return false;
    if (!FrmNiveis)
        FrmNiveis = new TFrmNiveis;
    return true;
}

bool TFabricaPersonagem::Existe(PaginaPer pagina) const
{
    return pagina == PaginaPer::Niveis && FrmNiveis;
}

QWidget *TFabricaPersonagem::Formulario(PaginaPer pagina)
{
    return pagina == PaginaPer::Niveis ? FrmNiveis : nullptr;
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

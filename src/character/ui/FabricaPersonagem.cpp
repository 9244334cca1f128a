#include "FabricaPersonagem.h"

#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "MortePersonagem.h"

bool TFabricaPersonagem::Cria(PaginaPer pagina)
{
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
    if (pagina == PaginaPer::Persona)
        return FrmPersona;
    return pagina == PaginaPer::Niveis && FrmNiveis;
}

QWidget *TFabricaPersonagem::Formulario(PaginaPer pagina)
{
    if (pagina == PaginaPer::Persona)
        return FrmPersona;
    return pagina == PaginaPer::Niveis ? FrmNiveis : nullptr;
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

IFormAcoes *TFabricaPersonagem::Acoes()
{
    return MortePersonagem::Acoes();
}

TFabricaPersonagem &FabricaPersonagem()
{
    static TFabricaPersonagem f;
    return f;
}

/*
 * Makes the character's pages the first time they are asked for and forwards outside requests to
 * the ones that exist. Cria is where the global form pointers are filled; Existe and Formulario
 * only read them, so asking about a page does not create it. The forwarding methods test the
 * pointer first and do nothing while their page is missing. LigarPonteAcoes fills the bridge to
 * the actions form with functions that read the same globals at call time, so it can run before a
 * page exists.
 */
#include "FabricaPersonagem.h"

#include "FrmAliados.h"
#include "FrmCamPer.h"
#include "FrmFichas.h"
#include "FrmFormas.h"
#include "QuadroPaginas.h"
#include "FrmItens.h"
#include "FrmMagias.h"
#include "FrmNiveis.h"
#include "FrmPersona.h"
#include "Janelas.h"
#include "Manobras.h"
#include "MortePersonagem.h"
#include "PonteAcoes.h"

#include <QTimer>

// The result says whether the page exists after the call, not whether this call made it: a second
// Cria of the same page keeps the first object and still answers true. The tabletop is not made
// here and answers false; it comes from NovoVTT.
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
    if (pagina == PaginaPer::Magias) {
        if (!FrmMagias)
            FrmMagias = new TFrmMagias;
        return true;
    }
    if (pagina == PaginaPer::Formas) {
        if (!FrmFormas)
            FrmFormas = new TFrmFormas;
        return true;
    }
    if (pagina == PaginaPer::Aliados) {
        if (!FrmAliados)
            FrmAliados = new TFrmAliados;
        return true;
    }
    if (pagina == PaginaPer::Acoes) {
        // The actions form belongs to the combat forms: reached through the program's bridge.
        if (!m_acoes && Shell::PonteAcoes().Acoes)
            m_acoes = Shell::PonteAcoes().Acoes();
        // The pointer becomes the answer: without a form from the bridge this is false, and the
        // next Cria asks the bridge again because m_acoes is still null.
        return m_acoes;
    }
    if (pagina != PaginaPer::Niveis)
        return false;
    if (!FrmNiveis)
        FrmNiveis = new TFrmNiveis;
    return true;
}

// Unlike Cria, the actions page counts here only once an earlier Cria fetched it, even if the
// bridge could supply it now.
bool TFabricaPersonagem::Existe(PaginaPer pagina) const
{
    if (pagina == PaginaPer::Itens)
        return FrmItens;
    if (pagina == PaginaPer::Ficha)
        return FrmFichas;
    if (pagina == PaginaPer::Persona)
        return FrmPersona;
    if (pagina == PaginaPer::Magias)
        return FrmMagias;
    if (pagina == PaginaPer::Aliados)
        return FrmAliados;
    if (pagina == PaginaPer::Acoes)
        return m_acoes;
    if (pagina == PaginaPer::Formas)
        return FrmFormas;
    return pagina == PaginaPer::Niveis && FrmNiveis;
}

TTabuleiroPersonagem &TabuleiroPersonagem()
{
    static TTabuleiroPersonagem t;
    return t;
}

QWidget *TFabricaPersonagem::NovoVTT()
{
    return TabuleiroPersonagem().Novo ? TabuleiroPersonagem().Novo() : nullptr;
}

// The tabletop is asked of its own holder on each call and not kept, since NovoVTT may have
// replaced it. A page not yet created gives null.
QWidget *TFabricaPersonagem::Formulario(PaginaPer pagina)
{
    if (pagina == PaginaPer::VTT)
        return TabuleiroPersonagem().Atual ? TabuleiroPersonagem().Atual() : nullptr;
    if (pagina == PaginaPer::Itens)
        return FrmItens;
    if (pagina == PaginaPer::Ficha)
        return FrmFichas;
    if (pagina == PaginaPer::Persona)
        return FrmPersona;
    if (pagina == PaginaPer::Magias)
        return FrmMagias;
    if (pagina == PaginaPer::Aliados)
        return FrmAliados;
    if (pagina == PaginaPer::Acoes)
        return m_acoes;
    if (pagina == PaginaPer::Formas)
        return FrmFormas;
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

void TFabricaPersonagem::RefazFicha()
{
    if (FrmFichas)
        FrmFichas->Quadro().SetTagPrint(-1);
}

// Emptying and rebuilding are the same request on this page, so this and ReconstroiMagias both end
// in Reconstroi.
void TFabricaPersonagem::LimpaMagias()
{
    if (FrmMagias)
        FrmMagias->Reconstroi();
}

void TFabricaPersonagem::ReconstroiMagias()
{
    if (FrmMagias)
        FrmMagias->Reconstroi();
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

IImagensFicha *TFabricaPersonagem::Imagens()
{
    return FrmFichas;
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
    // Guarantees FrmItens before the lines below use it without a test.
    Cria(PaginaPer::Itens);
    // Stage 5 waits for this load and resumes when it ends.
    if (TEtapasMontagem *e = etapas ? etapas : FrmCamPer ? &FrmCamPer->Etapas() : nullptr)
        EtapasMontagem::LigaItens(FrmItens->Monta(), *e);
    // The load starts after the link to the assembly is in place, so its end finds the stages to
    // resume. An explicitly set etapas wins over the character window's, and with neither the
    // items still load.
    FrmItens->MontaItem(1);
    FrmItens->Monta().Timer()->start();
    return true;
}

void TFabricaPersonagem::MontaATQ()
{
    if (FrmItens)
        FrmItens->MontaATQ();
}

// The functions capture nothing and look the forms up when called, so a form made or destroyed
// later needs no new link.
void TFabricaPersonagem::LigarPonteAcoes()
{
    Shell::TPonteAcoes &p = Shell::PonteAcoes();
    p.Navega = [](int entrada, QWidget *origem) {
        if (FrmCamPer)
            FrmCamPer->Navega(entrada, origem);
    };
    // False tells the caller that there is no sheet to return to; a sheet already visible is left
    // as it is and still counts as shown.
    p.MostraFicha = [] {
        if (!FrmFichas)
            return false;
        if (!FrmFichas->isVisible())
            Shell::MostrarFormulario(FrmFichas);
        return true;
    };
    // The sheet is hidden while the actions form shows: its box's own state, not the screen's.
    p.FimTurnoFicha = [] { return FrmFichas && FrmFichas->BoxTop15 && !FrmFichas->BoxTop15->isHidden(); };
    p.FinalizaFicha = [] {
        if (FrmFichas)
            FrmFichas->BtnFinalizaClick();
    };
    p.CalculoAtivos = [] {
        if (FrmCamPer && TFrmCamPer::Ligacoes().calculo)
            TFrmCamPer::Ligacoes().calculo->CalculoAtivos();
    };
    p.RetornoFicha = [](int ms) {
        if (FrmFichas)
            FrmFichas->Retornos().Inicia(ms);
    };
    p.ArmaImpressaoFicha = [] {
        if (!FrmFichas || !FrmFichas->TPrint)
            return;
        FrmFichas->TPrint->stop();
        FrmFichas->Quadro().SetTagPrint(-1);
        // Changing the interval of a stopped QTimer does not start it, so the -1 tag waits until
        // something else starts TPrint.
        FrmFichas->TPrint->setInterval(1000);
    };
}

TFabricaPersonagem &FabricaPersonagem()
{
    static TFabricaPersonagem f;
    return f;
}

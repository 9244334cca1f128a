#pragma once
// What every sheet page does with the closing decision (Fechamento::Fechar): the steps
// are the same, only the page's links differ.

#include "Aparencia.h"
#include "Campanha.h"
#include "Fechamento.h"
#include "Sessao.h"

#include <QWidget>

namespace PersonagemUi {

// L: the page's links, with CalculoAtivos, FechaVTT, ParaRetorno, MostraHub, FechaJanela
// and MostraFicha. guardaTamanho keeps the page's size for the hub's next showing.
template <class L>
void AplicaFechamento(const TFechamento &f, L &l, QWidget *pagina, bool guardaTamanho)
{
    TSessao &s = Sessao();
    if (f.calculoAtivos && l.CalculoAtivos)
        l.CalculoAtivos();
    if (f.fechaVTT && l.FechaVTT)
        l.FechaVTT();
    if (f.limpaPDJ)
        s.vPDJ = false;
    if (f.paraRetorno && l.ParaRetorno)
        l.ParaRetorno();
    if (f.mostraHub) {
        s.FormReady = false;
        Uteis::LimpaCamp();
        if (guardaTamanho)
            Aparencia::GetSize(pagina);
        if (l.MostraHub)
            l.MostraHub();
    }
    if (f.limpaPer) {
        if (l.FechaJanela)
            l.FechaJanela();
        Uteis::LimpaPer();
        pagina->close();
    }
    if (f.mostraFicha) {
        s.FormReady = false;
        if (l.MostraFicha)
            l.MostraFicha();
    }
}

}

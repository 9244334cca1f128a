#include "LigarAliados.h"

#include "AbreDano.h"
#include "FontesBase.h"
#include "FrmAliados.h"
#include "FrmFichas.h"
#include "FrmINI.h"
#include "FrmRolagens.h"
#include "Janelas.h"
#include "SaidaEnvio.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "VizinhosRolagem.h"

#include <QLineEdit>
#include <QTimer>

namespace AliadosUi {

namespace {

// The page's name field, else the built ally's.
QString NomeAliadoPrograma()
{
    if (!FrmAliados)
        return QString();
    const QString nome = FrmAliados->EdtNome->text().trimmed();
    return nome.isEmpty() ? EstadoAliado().v.nome : nome;
}

}

void LigarAbridores()
{
    TLigacoesAliados &l = TFrmAliados::Ligacoes();
    // The dice form on the ally, in its attack mode.
    l.Rolagens = [] { DadosUi::AbrirDosAliados(); };
    l.Retornos = [](int ms) {
        if (FrmFichas)
            FrmFichas->Retornos().Inicia(ms);
        if (FrmINI && FrmINI->TRetorno) {
            FrmINI->TRetorno->stop();
            FrmINI->TRetorno->setInterval(ms);
            FrmINI->TRetorno->start();
        }
    };
    // The actions and spells forms changed the ally's effects: its stat block again.
    ServicoAcoes().vizinhos.MontaAliado = [] {
        if (FrmAliados)
            FrmAliados->Remonta();
    };
    TCriaturaRolagem &r = VizinhosRolagem().aliados;
    r.existe = [] { return FrmAliados != nullptr; };
    // The page is hidden while the dice form shows: its box's own state, not the screen's.
    r.fimTurno = [] { return FrmAliados && FrmAliados->FimTurno(); };
    Envio::TVizinhosEnvio &e = Envio::VizinhosEnvio();
    e.nomeAliado = &NomeAliadoPrograma;
    e.talentosAliado = [] { return EstadoAliado().listaTalentos; };
    e.pvAliado = [] { return FrmAliados ? FrmAliados->EdtPV->text() : QString(); };
    e.secaoAliado = [] { return FrmAliados ? FrmAliados->fonteAliado : QString(); };
    // A confirmed blow on the ally through the damage form: its setter, as the master's order.
    Recepcao::VizinhosDano().decisao.pvAliado = [] { return FrmAliados ? FrmAliados->EdtPV->text() : QString(); };
    Recepcao::VizinhosDano().decisao.gravaAliado = [](const QString &pv) {
        if (!FrmAliados)
            return false;
        FrmAliados->SetaPV(2, QString(), pv);
        return true;
    };
    TBotoesVizinhos &b = BotoesVizinhos();
    b.mostraAliados = [] {
        if (FrmAliados)
            Shell::MostrarFormulario(FrmAliados);
    };
    b.finalizaAliado = [] {
        if (FrmAliados)
            FrmAliados->BtnFinalizaClick();
    };
}

}

#include "LigarAliados.h"

#include "AbreDano.h"
#include "DesfechosJogador.h"
#include "EstadoPersonagem.h"
#include "FabricaPersonagem.h"
#include "FontesBase.h"
#include "FontesTipo.h"
#include "FrmAliados.h"
#include "FrmFichas.h"
#include "FrmINI.h"
#include "FrmRolagens.h"
#include "Janelas.h"
#include "MontaTipo.h"
#include "ResumoAliado.h"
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

// The allies page, made when a caller needs the ally while the page never showed.
TFrmAliados *PaginaAliados()
{
    if (!FrmAliados)
        FabricaPersonagem().Cria(PaginaPer::Aliados);
    return FrmAliados;
}

// The dice form acts as the ally shown.
bool AliadoRolaPrograma()
{
    return FrmAliados && Rolagem::Origens(Sessao().OrgPDJ, Sessao().CallingFormName).aliado;
}

QList<Rolagem::TPericiaCriatura> PericiasAliadoPrograma()
{
    QList<Rolagem::TPericiaCriatura> r;
    for (const QStringList &l : *FrmAliados->Pericias()) {
        const int graduacao = l.value(3).trimmed().toInt(), outro = l.value(6).trimmed().toInt(),
                  sinergia = l.value(7).trimmed().toInt();
        if (l.value(0).trimmed().isEmpty() || (graduacao == 0 && outro == 0 && sinergia == 0))
            continue;
        r << Rolagem::TPericiaCriatura{l.value(1), l.value(4), graduacao, outro, sinergia};
    }
    return r;
}

QList<QStringList> EspeciaisAliadoPrograma()
{
    QList<QStringList> r;
    for (QStringList l : EstadoAliado().especiais) {
        while (l.size() < ColQualidade::Colunas)
            l << QString();
        if (l[ColQualidade::Resistencia].trimmed().toUpper() == QLatin1String("FOR"))
            l[ColQualidade::Resistencia] = QStringLiteral("FORT");
        r << l;
    }
    return r;
}

void LigarListas()
{
    // The acting creature's lists: the ally's while the ally acts, else whoever set them
    // before (the tracker's creature, a shape).
    TListasTipo &t = ListasTipo();
    t.resumoCriatura = [antes = t.resumoCriatura] {
        return AliadoRolaPrograma() ? EstadoAliado().resumo : antes ? antes() : QString();
    };
    t.ataquesCriatura = [antes = t.ataquesCriatura] {
        if (!AliadoRolaPrograma())
            return antes ? antes() : QList<QStringList>{};
        return QList<QStringList>(EstadoAliado().ataques.begin(), EstadoAliado().ataques.end());
    };
    t.especiaisCriatura = [antes = t.especiaisCriatura] {
        return AliadoRolaPrograma() ? EspeciaisAliadoPrograma() : antes ? antes() : QList<QStringList>{};
    };
    t.periciasCriatura = [antes = t.periciasCriatura] {
        return AliadoRolaPrograma() ? PericiasAliadoPrograma() : antes ? antes() : QList<Rolagem::TPericiaCriatura>{};
    };
    t.criatura = [antes = t.criatura] {
        if (!AliadoRolaPrograma())
            return antes ? antes() : Rolagem::CriaturaDasRegras();
        const TEstadoAliado &a = EstadoAliado();
        const TResumoAliado r = LeResumoAliado(a.resumo);
        Rolagem::TValoresCriatura v;
        v.bba = r.base.Tag(QStringLiteral("BBA")).toInt();
        v.dadosVida = std::max(1, a.v.dvRaciais + a.v.niveisClasse);
        v.atributos = a.v.atributos;
        v.tamanho = r.tamanho;
        return v;
    };
    ListasBase().talentosCriatura = [antes = ListasBase().talentosCriatura] {
        return AliadoRolaPrograma() ? EstadoAliado().listaTalentos : antes ? antes() : QString();
    };
    // Skill 2 of the acting ally; a shape's is whoever wired it before.
    ServicoAcoes().vizinhos.Pericia2Criatura = [antes = ServicoAcoes().vizinhos.Pericia2Criatura] {
        if (!FrmAliados || !Rolagem::Origens(Sessao().OrgPDJ, Sessao().CallingFormName).aliado)
            return antes ? antes() : 0;
        return FrmAliados->Pericias()->value(2).value(3).trimmed().toInt();
    };
}

void LigarRecuperacao()
{
    // The master's hit points for an ally and the test form's allies: the favourite made
    // current by name or key.
    Recepcao::VizinhosDesfechoJogador().recuperaAliado = [](const QString &nome) -> std::optional<Recepcao::TAliadoRecuperado> {
        TFrmAliados *f = PaginaAliados();
        if (!f || !f->RecuperaAliado(nome))
            return std::nullopt;
        return Recepcao::TAliadoRecuperado{EstadoAliado().chave, EstadoAliado().resumo};
    };
}

}

void LigarAbridores()
{
    LigarListas();
    LigarRecuperacao();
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
    // The attack names in the table's order, and its spell-like abilities, for the dice form.
    r.ataques = [] { return FrmAliados ? NomesAtaquesAliado() : QStringList(); };
    r.similaresMagia = [] { return FrmAliados && EstadoAliado().similaresMagia; };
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

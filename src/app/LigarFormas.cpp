#include "LigarFormas.h"

#include "ConfirmaAcao.h"
#include "EstadoPersonagem.h"
#include "FabricaPersonagem.h"
#include "FontesBase.h"
#include "FontesTipo.h"
#include "MontaTipo.h"
#include "Sessao.h"
#include "FrmFormas.h"
#include "AbreDano.h"
#include "FrmFichas.h"
#include "FrmRolagens.h"
#include "FrmTesteDesfechos.h"
#include "PontosVidaForma.h"
#include "SaidaEnvio.h"
#include "GuiaPersonagem.h"
#include "Janelas.h"
#include "ServicoAcoes.h"
#include "VizinhosRolagem.h"

#include <QLineEdit>
#include <QWidget>

namespace FormasUi {

void Abrir()
{
    FabricaPersonagem().Cria(PaginaPer::Formas);
    if (!FrmFormas)
        return;
    if (FrmFormas->isVisible()) {
        FrmFormas->raise();
        FrmFormas->FormShow();
        return;
    }
    Shell::MostrarFormulario(FrmFormas);
}

void LigarAbridores()
{
    // The actions form's shapes view and the dice form's return button open the page.
    ServicoAcoes().vizinhos.AbreFormas = [] { Abrir(); };
    BotoesVizinhos().mostraFormas = [] { Abrir(); };
    // An action changed while a shape is chosen rebuilds its stat block.
    ServicoAcoes().vizinhos.RefazForma = [] {
        if (FrmFormas)
            FrmFormas->CmbFRMChange();
    };
    // The page's "Rolagens": the dice form on the shape, attack kind.
    TFrmFormas::Ligacoes().Rolagens = [] { DadosUi::AbrirDasFormas(); };
    // The dice form acting as the shape.
    TCriaturaRolagem &f = VizinhosRolagem().formas;
    f.existe = [] { return FrmFormas != nullptr; };
    f.fimTurno = [] {
        return FrmFormas && FrmFormas->LayGuia->BoxTurno[1] && !FrmFormas->LayGuia->BoxTurno[1]->isHidden();
    };
    f.ataques = [] { return FrmFormas ? FrmFormas->Monta().Ataques() : QStringList(); };
    f.similaresMagia = [] { return FrmFormas && FrmFormas->Monta().SimilaresMagia(); };

    // The acting creature's lists: the shape's while the shape acts, else whoever set them
    // before (the tracker's creature, an ally).
    const auto forma = [] {
        return FrmFormas && FrmFormas->UltimoPedido() && Rolagem::Origens(Sessao().OrgPDJ, Sessao().CallingFormName).forma;
    };
    TListasTipo &t = ListasTipo();
    t.resumoCriatura = [forma, antes = t.resumoCriatura] {
        return forma() ? FrmFormas->Monta().Resumo() : antes ? antes() : QString();
    };
    // The shape's attacks with their numbers: without them a shape rolled 1d20+0 and 1.
    t.ataquesCriatura = [forma, antes = t.ataquesCriatura] {
        return forma() ? FrmFormas->Monta().TabelaAtaques() : antes ? antes() : QList<QStringList>{};
    };
    t.criatura = [forma, antes = t.criatura] {
        if (!forma())
            return antes ? antes() : Rolagem::CriaturaDasRegras();
        Rolagem::TValoresCriatura v = Rolagem::CriaturaDasRegras();
        v.tamanho = FrmFormas->Monta().Tamanho();
        v.registro = FrmFormas->UltimoPedido()->registroMonstro;
        return v;
    };
    // A shape keeps the character's own skill ranks.
    ServicoAcoes().vizinhos.Pericia2Criatura = [forma, antes = ServicoAcoes().vizinhos.Pericia2Criatura] {
        return forma() ? Confirma::Pericia2(EstadoPersonagem().pericias) : antes ? antes() : 0;
    };
    // Hit points while the shape is worn: a confirmed blow through the damage form, the dice
    // form's reply, the stabilising test and the board's token.
    const auto pagina = [] {
        FabricaPersonagem().Cria(PaginaPer::Formas);
        return FrmFormas;
    };
    Recepcao::VizinhosDano().decisao.formaPV = [pagina](int dano) {
        if (TFrmFormas *f = pagina())
            f->SetaPV(PontosVidaForma::Dano, QString::number(dano), QString());
    };
    Envio::VizinhosEnvio().pvForma = [] { return FrmFormas ? FrmFormas->EdtPV->text() : QString(); };
    // The damage form answers the master with the shape's box when the blow was the shape's.
    Recepcao::VizinhosDano().pvTexto = [antes = Recepcao::VizinhosDano().pvTexto](const QString &orgRET) {
        if (orgRET == QLatin1String("Forma"))
            return FrmFormas ? FrmFormas->EdtPV->text() : QString();
        return antes ? antes(orgRET) : QString();
    };
    TLigacoesFormas &lf = TFrmFormas::Ligacoes();
    lf.TesteEstabilizar = [] { DesfechosUi::AbrirEstabilizar(QStringLiteral("Forma"), QString()); };
    lf.TokenPV = [](const QString &texto) {
        if (TFrmFichas::Ligacoes().TokenPV)
            TFrmFichas::Ligacoes().TokenPV(texto, QStringLiteral("PDJ_") + Sessao().vID_PER.trimmed());
    };

    ListasBase().talentosCriatura = [forma, antes = ListasBase().talentosCriatura] {
        if (!forma())
            return antes ? antes() : QString();
        QStringList ids;
        for (const Formas::TSlotTalento &s : FrmFormas->UltimoPedido()->talentos)
            if (!s.id.isEmpty())
                ids << s.id;
        return ids.join(QLatin1Char(','));
    };
}

}

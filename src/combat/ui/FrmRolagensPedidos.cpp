// The master's initiative and test rolls from the tracker: the rows are rolled and asked
// by Rolagem::RolaPedidoMestre; this file reads the controls, keeps the combat document
// and the tracker's test summary, queues the requests and reports what failed.
#include "FrmRolagens.h"

#include "AvisosRolagem.h"

#include "Alvos.h"
#include "Beneficios.h"
#include "Campanha.h"
#include "CanalMestre.h"
#include "Combate.h"
#include "Consulta.h"
#include "EstadoRolagem.h"
#include "FrmINI.h"
#include "Mensagem.h"
#include "PassosRolar.h"
#include "PedidosMestre.h"
#include "RegraD20.h"
#include "Sessao.h"
#include "Stores.h"
#include "Texto.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

namespace {

QString u8Pedidos(const char *t) { return QString::fromUtf8(t); }

// The skill's id in the rules by its unaccented lower-case name.
int idPericia(const QString &nome)
{
    return Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("pericias"), QStringLiteral("BUSCA"),
                           Uteis::StripAccents(nome.trimmed()).toLower());
}

// A new initiative round: the document's flag, the pending flag and the start button.
void novaRodadaIniciativa()
{
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), QStringLiteral("Iniciativas"), QStringLiteral("vRodIni"),
                    QStringLiteral("False"));
    Sessao().vIniPendente = false;
    if (FrmINI) {
        FrmINI->turnos.emCurso = false;
        if (FrmINI->turnos.vizinhos.Estado)
            FrmINI->turnos.vizinhos.Estado(false);
    }
}

// The rolled initiatives kept in the combat document on the server.
void gravaIniciativas()
{
    if (TGradeIniciativa *g = EstadoCombate().grade)
        Combate::EscreveLinhas(*g);
    if (Uteis::GravaINI())
        return;
    const QString motivo = Uteis::FalhaGravacao();
    DadosUi::Alerta(u8Pedidos("As iniciativas roladas não foram gravadas no servidor.")
           + (motivo.isEmpty() ? QString() : QStringLiteral("\r") + motivo));
}

}

bool TFrmRolagens::PedidosDoMestre(const QString &tipo, const QStringList &marcados)
{
    const bool iniciativa = tipo == QLatin1String("Iniciativa");
    if (!iniciativa && !tipo.contains(QLatin1String("Teste de")))
        return false;
    Uteis::Trace(QStringLiteral("TFrmRolagens.PedidosDoMestre"));
    TSessao &s = Sessao();
    const TEstadoRolagem &e = EstadoRolagem();
    IGradeIniciativa *grade = EstadoBeneficios().grade;
    if (!grade) {
        DadosUi::Alerta(u8Pedidos("O rastreador de iniciativa não está aberto: nada foi rolado."));
        FimRolagem();
        return true;
    }
    if (iniciativa)
        novaRodadaIniciativa();
    if (vAlvos().isEmpty())
        Uteis::ListaAlvos(false);

    Rolagem::TPedidoMestre p;
    p.tipo = tipo;
    p.opcoesIniciativa = Campanha().vOpcoesIniciativa;
    p.modo = Rolagem::ModoDaRegra(Campanha().vSecessoFalahas, e.rAcao);
    p.escolha = Rolagem::EscolhaD20(Campanha().vVantagem, RbIniVan->isChecked(), RbIniDes->isChecked());
    p.infAc = e.InfAc;
    p.sd20 = Dados.value(1).sd ? Dados[1].sd->text() : QString();
    p.sd100 = Dados.value(0).sd ? Dados[0].sd->text() : QString();
    p.comCD = !LayTstCD->isHidden();
    p.cd = EdtCDT->text();
    p.secreto = RbTstSec->isChecked();
    p.marcados = marcados;
    const Rolagem::TResultadoMestre r = RolaPedidoMestre(*grade, p, vAlvos(), idPericia);

    if (iniciativa && !r.rolados.isEmpty())
        gravaIniciativas();
    if (!r.alerta.isEmpty()) {
        DadosUi::Alerta(r.alerta);
        FimRolagem();
        return true;
    }
    s.vAguardando = iniciativa ? QStringLiteral("Iniciativa") : QStringLiteral("Teste");
    const QStringList falhas = Rolagem::EnviaPedidos(r.envios, s.vID_CMP);
    s.vAguardando.clear();
    if (!iniciativa) {
        // The tracker counts the answers down to show the summary: only the requests that
        // went out will be answered.
        TTesteMestre &t = TesteMestre();
        t.aguardados = int(r.envios.size() - falhas.size());
        t.resumo = RolagemEmCurso().pedidoTitulo.isEmpty() ? tipo : RolagemEmCurso().pedidoTitulo;
        t.testados = r.selecao;
    }

    QStringList avisos;
    if (!r.semDestino.isEmpty())
        avisos << u8Pedidos("Não está na lista de alvos, nada lhe foi pedido: ") + r.semDestino.join(QStringLiteral(", "));
    if (!falhas.isEmpty())
        avisos << u8Pedidos("O servidor recusou o pedido: ") + falhas.join(QStringLiteral("; "));
    if (!avisos.isEmpty())
        DadosUi::Alerta(avisos.join(u'\r'));

    MenResult->append(r.resultados);
    FimRolagem();
    return true;
}

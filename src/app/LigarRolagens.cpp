// What the dice form reaches beyond itself, assigned once at start-up.

#include "LigarRolagens.h"

#include "Alvos.h"
#include "AvisosRolagem.h"
#include "Beneficios.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FontesBase.h"
#include "FontesTipo.h"
#include "FrmAcoes.h"
#include "FrmFichas.h"
#include "FrmINI.h"
#include "FrmRolagens.h"
#include "PassosRolar.h"
#include "PedidosMestre.h"
#include "SaidaEnvio.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "VizinhosRolagem.h"

#include <QRegularExpression>
#include <QTableWidget>

namespace Programa {

namespace {

QString u8(const char *t) { return QString::fromUtf8(t); }

// The tracker row whose turn it is (the "»" marker), 0 without one.
int LinhaAtuanteRastreador()
{
    if (!FrmINI)
        return 0;
    const TGradeIniciativa &g = FrmINI->grade;
    for (int r = 1; r < g.RowCount(); ++r)
        if (g.Cell(ColunaGrade::Ind, r).contains(QChar(0x00BB)))
            return r;
    return 0;
}

// A feat's chosen text names the kind when it is the kind itself or, for a numbered attack
// ("002_Espada Longa"), the weapon: the feat screen stores the weapon's name.
bool TipoDoTalento(const QString &escolha, const QString &tipo)
{
    const QString e = escolha.trimmed();
    if (e.isEmpty())
        return false;
    if (e.compare(tipo.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    static const QRegularExpression numerado(QStringLiteral("^\\d{3}_(.+)$"));
    const auto m = numerado.match(tipo.trimmed());
    return m.hasMatch() && e.compare(m.captured(1).trimmed(), Qt::CaseInsensitive) == 0;
}

// The rows marked on the dice form's target grid: name, kind and character id.
QList<Rolagem::TAlvoPedido> AlvosMarcadosDados()
{
    QList<Rolagem::TAlvoPedido> marcados;
    if (!FrmRolagens || !FrmRolagens->GridPlays)
        return marcados;
    const QTableWidget *g = FrmRolagens->GridPlays;
    const auto cel = [g](int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); };
    for (int r = 0; r < g->rowCount(); ++r)
        if (cel(r, 0).contains(QChar(0x00BB)) && g->item(r, 1))
            marcados.append({cel(r, 1), cel(r, 2), cel(r, 3)});
    return marcados;
}

void LigarPassosRolar()
{
    TPassosRolar &p = PassosRolar();
    // A roll from the tracker opens its summary panel out for the report.
    p.alturaResumo = [](int altura) {
        if (FrmINI && FrmINI->LayResumo)
            FrmINI->LayResumo->setFixedHeight(altura);
    };
    // The targets' last test answers go, so the tracker shows only this roll's.
    p.limpaTendencias = [](const QStringList &nomes) {
        if (!FrmINI)
            return;
        TGradeIniciativa &g = FrmINI->grade;
        for (int r = 1; r < g.RowCount(); ++r)
            if (nomes.contains(g.Cell(ColunaGrade::Nome, r)) || nomes.contains(g.Cell(ColunaGrade::Desconhecido, r)))
                g.SetCell(ColunaGrade::TST, r, QString());
    };
    p.linhaAtuante = [] { return LinhaAtuanteRastreador(); };
    // Feat 635 adds its dice once per use the character chose for this attack; a creature
    // of the master's has it once.
    p.usos635 = [](const QString &tipo) {
        const TSessao &s = Sessao();
        const bool jogador = s.OrgPDJ == QLatin1String("Ficha") || s.OrgPDJ == QLatin1String("Forma");
        if (s.CallingFormName.contains(QLatin1String("FrmINI")) || (s.vMestre && !jogador))
            return 1;
        int usos = 0;
        const Tabela &t = EstadoPersonagem().talentos;
        for (int r = 1; r < t.size(); ++r)
            if (t[r].value(ColTalento::Id).trimmed() == QLatin1String("635")
                && TipoDoTalento(t[r].value(ColTalento::Tipo), tipo))
                ++usos;
        return usos;
    };
}

void LigarVizinhosRolagem()
{
    TVizinhosRolagem &v = VizinhosRolagem();
    v.ficha.similaresMagia = [] {
        for (const QStringList &l : EstadoPersonagem().habilidadesMagicas)
            if (!l.value(ColHabMagica::IdMagia).trimmed().isEmpty())
                return true;
        return false;
    };
    // The special attacks among the list the kind set-up reads, by their place in it.
    v.ficha.especiais = [] {
        QList<QPair<int, QString>> l;
        const QList<QStringList> especiais = TFontesTipo().Especiais();
        for (int i = 0; i < especiais.size(); ++i)
            if (especiais[i].value(ColQualidade::AQ) == QLatin1String("A"))
                l.append({i, especiais[i].value(ColQualidade::Nome)});
        return l;
    };
    v.acoes.nomeAcao = [] { return ServicoAcoes().selecionada.ACAO; };
    v.acoes.surpresa = [] { return ServicoAcoes().ataqueSurpresa; };

    // An ability test adds the character's "<HAB>" rows: what an effect on all tests
    // ("<TT>") writes for a player character.
    ListasTipo().bonusHabilidade = [] {
        return Uteis::SumBenefits(QStringLiteral("<HAB>"), QStringLiteral("1"),
                                  QStringLiteral("PDJ_") + Sessao().vID_PER.trimmed(), QStringLiteral("P"));
    };
    ListasBase().nivelClasse = [](const QString &idClasse) {
        const QString id = idClasse.trimmed();
        const Tabela &t = PersonagemRegras().niveisClasse;
        for (int r = 1; r < t.size(); ++r)
            if (t[r].value(ColResumoClasse::ID).trimmed() == id)
                return t[r].value(ColResumoClasse::NV).trimmed().toInt();
        return 0;
    };
}

}

void LigarRolagens()
{
    LigarPassosRolar();
    LigarVizinhosRolagem();
    // The master's initiative roll from the tracker asks the players it marked.
    Envio::VizinhosEnvio().pedidosIniciativa = [] {
        if (vAlvos().isEmpty())
            Uteis::ListaAlvos(false);
        // The master's own combatants were rolled here: only the others are asked.
        QList<Rolagem::TAlvoPedido> pedidos;
        for (const Rolagem::TAlvoPedido &p : AlvosMarcadosDados()) {
            bool listado = false;
            bool jogador = p.tipo == QLatin1String("PDJ") || p.tipo == QLatin1String("ALI");
            for (const QStringList &a : vAlvos())
                if (a.value(ColAlvo::NOME) == p.nome) {
                    listado = true;
                    const QString tp = a.value(ColAlvo::TIPO);
                    jogador = jogador || tp == QLatin1String("PDJ") || tp == QLatin1String("ALI");
                }
            if (jogador || !listado)
                pedidos << p;
        }
        QStringList semDestino;
        const auto envios = Rolagem::PedidosIniciativa(pedidos, vAlvos(), &semDestino);
        const QStringList falhas = Rolagem::EnviaPedidos(envios, Sessao().vID_CMP);
        QStringList avisos;
        if (!semDestino.isEmpty())
            avisos << u8("Não está na lista de alvos, nada lhe foi pedido: ") + semDestino.join(QStringLiteral(", "));
        if (!falhas.isEmpty())
            avisos << u8("O servidor recusou o pedido: ") + falhas.join(QStringLiteral("; "));
        if (!avisos.isEmpty())
            DadosUi::Alerta(avisos.join(QLatin1Char('\r')));
    };
    // An action that casts or asks for initiative leaves the actions form for the next one.
    TVizinhosAcoes &va = ServicoAcoes().vizinhos;
    va.EscondeAcoes = [] {
        if (AcoesUi::FrmAcoes)
            AcoesUi::FrmAcoes->hide();
    };
    va.RolaIniciativa = [] { DadosUi::AbrirIniciativaDaAcao(); };
}

}

/*
 * Wires the spells page to its neighbours by storing callbacks in their hook tables, and opens the
 * page on demand. Control comes in from the tracker, the actions service, the board or the dice
 * form, passes through Abrir, and a cast then leaves through the page's own hooks to the test
 * dialog and the dice form. A test's outcome returns through the two resume hooks. Callbacks look
 * the forms up when they run, not when they are stored, so wiring can happen before any form
 * exists.
 */
#include "LigarMagias.h"

#include "Aparencia.h"
#include "BotoesVTT.h"
#include "AtaqueEspecial.h"
#include "DesfechosJogador.h"
#include "EstadoRolagem.h"
#include "FrmFichas.h"
#include "SaidaEnvio.h"
#include "EtapasMontagem.h"
#include "FabricaPersonagem.h"
#include "FrmINI.h"
#include "FrmMagias.h"
#include "FrmRolagens.h"
#include "GradeIniciativa.h"
#include "Janelas.h"
#include "ListasMagia.h"
#include "RolaMagia.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "VizinhosCombate.h"
#include "VizinhosRolagem.h"

#include <QLineEdit>
#include <QTextEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <QToolButton>

namespace MagiasUi {

// Openers that preset something on the page create it first, then call this. The second creation
// request finds the page already there, so the preset values survive.
void Abrir(bool reconstroi)
{
    FabricaPersonagem().Cria(PaginaPer::Magias);
    if (!FrmMagias)
        return;
    if (reconstroi)
        FrmMagias->Reconstroi();
    // The page's own name joins the calling forms while it is open; the hide takes it out.
    TSessao &s = Sessao();
    s.CallingFormName = Magias::ComChamador(s.CallingFormName, QStringLiteral("FrmMagias"));
    // Showing a visible widget again sends no show event, so the page's show handling is run
    // directly here.
    if (FrmMagias->isVisible()) {
        FrmMagias->raise();
        FrmMagias->FormShow();
        return;
    }
    Shell::MostrarFormulario(FrmMagias);
}

namespace {

// An empty value still yields the opening and closing tags, so the field stays present in the
// record.
QString tagMagias(const QString &tag, const QString &valor)
{
    return QLatin1Char('<') + tag + QLatin1Char('>') + valor + QStringLiteral("</") + tag + QLatin1Char('>');
}

// Ids 12 and 40 give "12,40"; an empty list gives an empty string.
QString listaIdsMagias(const QList<qint64> &ids)
{
    QStringList r;
    for (qint64 i : ids)
        r << QString::number(i);
    return r.join(QLatin1Char(','));
}

// Casting: the test dialog, the dice form, the board and the sheet's daily counters reach
// the page through these.
void LigarConjuracao()
{
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    // The request is filled in before the dialog is asked to show. Nothing is returned from here:
    // the cast goes on later, through retomaMagia or retomaConcentracao.
    l.AbreTeste = [](const QString &nome, int cd, std::optional<int> bonus) {
        TPedidoTeste &t = EstadoRolagem().teste;
        t.TstTit = nome;
        t.TstCD = cd;
        // Without a bonus, TstBonus keeps the value it already held.
        if (bonus)
            t.TstBonus = *bonus;
        t.TstMod = 1;
        t.TstRes = -99;
        TSessao &s = Sessao();
        // The page joins the callers, so the resumed cast still knows whose sheet it is.
        s.CallingFormName = Magias::ComChamador(s.CallingFormName, QStringLiteral("FrmMagias"));
        s.FormReady = false;
        if (VizinhosRolagem().teste.mostrar)
            VizinhosRolagem().teste.mostrar();
    };
    l.TesteAberto = [] { return EstadoRolagem().vTestar; };
    l.Entrega = EntregaMagia;
    l.CompraComponente = CompraComponente;
    l.ArmaNosAtaques = ArmaNosAtaques;
    // Gives a name only while the tracker is among the calling forms. It reads the grid's current
    // row, which need not be the row whose turn it is.
    l.NomeConjurador = [] {
        if (!FrmINI || !Magias::ChamadoPor(Sessao().CallingFormName, QStringLiteral("FrmINI")))
            return QString();
        return FrmINI->grade.Cell(ColunaGrade::Nome, FrmINI->grade.CurrentRow());
    };
    l.RolagensVisivel = [] { return FrmRolagens && FrmRolagens->isVisible(); };
    l.MostraRolagens = [] {
        if (FrmRolagens)
            FrmRolagens->raise();
    };
    l.DesmarcaVTT = [] {
        if (VizinhosRolagem().mesa.Desmarcar)
            VizinhosRolagem().mesa.Desmarcar();
    };
    // The DC roll's total comes back and the cast goes on.
    Recepcao::VizinhosDesfechoJogador().retomaMagia = [](int cd) {
        if (FrmMagias)
            FrmMagias->RetomaMagia(cd);
    };
    Recepcao::VizinhosDesfechoJogador().retomaConcentracao = [](bool passou) {
        if (FrmMagias)
            FrmMagias->RetomaConcentracao(passou);
    };
    // What the dice form reads of the opened spell and its marked targets.
    Rolagem::FormMagias().conjuracao = [] {
        Rolagem::TConjuracao c;
        // With no spell opened the default value goes back, and the registro pointer is never
        // dereferenced.
        if (!FrmMagias || !FrmMagias->Aberta().registro)
            return c;
        const Magias::TMagiaAberta &a = FrmMagias->Aberta();
        const Magias::TMagia &m = *a.registro;
        // Most fields come from the spell's own record, but BENEFICIOS comes from the opened cast,
        // as do the caster level, metamagic list and DC below.
        c.registro = tagMagias(QStringLiteral("ID"), QString::number(m.id)) + tagMagias(QStringLiteral("MAGIA"), m.magia)
                     + tagMagias(QStringLiteral("FILTRO"), m.filtro) + tagMagias(QStringLiteral("RESUMO"), m.resumo)
                     + tagMagias(QStringLiteral("TESTE"), m.teste) + tagMagias(QStringLiteral("EFEITO"), m.efeito)
                     + tagMagias(QStringLiteral("RM"), m.rm) + tagMagias(QStringLiteral("ELEMENTO_TIPO"), m.elementoTipo)
                     + tagMagias(QStringLiteral("BENEFICIOS"), a.beneficios);
        c.tipoMagia = FrmMagias->registroClasse ? FrmMagias->registroClasse->magTipo : QString();
        c.nivelConjurador = a.nivelConjurador;
        c.metaPreparada = listaIdsMagias(a.metaMagia);
        c.cdMagia = a.cd;
        return c;
    };
    VizinhosRolagem().magias.nomeMagia = [] {
        return FrmMagias && FrmMagias->Aberta().registro ? FrmMagias->Aberta().registro->magia : QString();
    };
    Rolagem::GradesOrigem().magias = [] {
        QList<Rolagem::TLinhaAlvo> r;
        if (!FrmMagias)
            return r;
        for (const Magias::TLinhaAlvoMagia &a : FrmMagias->AlvosMarcados())
            r << Rolagem::TLinhaAlvo{a.marca, a.nome, a.tipo, a.dono, QString(), QString()};
        return r;
    };
    Rolagem::GradesOrigem().metaPreparada = [] { return FrmMagias ? listaIdsMagias(FrmMagias->Aberta().metaMagia) : QString(); };
    // Copies the hook as it stands now, so this must stay after the assignment above. Replacing
    // one later does not change the other.
    Envio::VizinhosEnvio().metaPreparada = Rolagem::GradesOrigem().metaPreparada;
    Envio::VizinhosEnvio().gravaMetaPreparada = [](const QString &lista) {
        if (FrmMagias)
            FrmMagias->GravaMetaPreparada(lista);
    };
    // The new day: the page's counters, and their reset.
    TFrmFichas::Ligacoes().ContadoresMagias = [] {
        return FrmMagias ? Magias::TextoConjuradas(FrmMagias->conjuradas) : QString();
    };
    TFrmFichas::Ligacoes().ZeraContadoresMagias = [] {
        if (FrmMagias)
            FrmMagias->ZeraContadores();
    };
}

}

void LigarAbridores()
{
    // The tracker's spells button: the selected combatant's three scores; the tracker's
    // opening always rebuilds the sources.
    VizinhosCombate().Magias = [](const QString &inteligencia, const QString &sabedoria, const QString &carisma) {
        // The page must exist before Abrir runs, because the scores are written into its fields
        // first.
        FabricaPersonagem().Cria(PaginaPer::Magias);
        if (!FrmMagias)
            return;
        {
            // Signals are held back so that no change handler runs on a mix of old and new scores.
            // The blockers end with this scope, and the rebuild below then reads all three
            // together.
            const QSignalBlocker a(FrmMagias->EdtInt), b(FrmMagias->EdtSab), c(FrmMagias->EdtCar);
            FrmMagias->EdtInt->setText(inteligencia);
            FrmMagias->EdtSab->setText(sabedoria);
            FrmMagias->EdtCar->setText(carisma);
        }
        Abrir(true);
    };
    // A spell action of the actions form, and the dice form's hand-over of a spell kind.
    ServicoAcoes().vizinhos.AbreMagias = [] { Abrir(false); };
    // The board's "Magias e Similares": the page over the board's geometry, raised.
    BotoesVTT::Vizinhos().MostraMagias = [] {
        Abrir(false);
        // The result tells the board whether the page really came up.
        if (!FrmMagias || !FrmMagias->isVisible())
            return false;
        FrmMagias->raise();
        FrmMagias->activateWindow();
        return true;
    };
    Rolagem::FormMagias().abrir = [](const QString &modo) {
        // The mode is handed over before the page is shown, so it is already set when the show
        // handling runs.
        FabricaPersonagem().Cria(PaginaPer::Magias);
        if (FrmMagias)
            FrmMagias->PedeModo(modo);
        Abrir(false);
    };

    // The same hook table that LigarConjuracao fills; each function sets different members of it.
    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    l.Rolagens = [] { DadosUi::AbrirDasMagias(); };
    l.LimpaRolagem = [] {
        if (FrmRolagens && FrmRolagens->MenResult)
            FrmRolagens->MenResult->clear();
    };
    // Starts the countdown afresh: asking for 3000 with 500 ms left puts the next timeout 3000 ms
    // away.
    l.RetornoRastreador = [](int ms) {
        if (FrmINI && FrmINI->TRetorno) {
            FrmINI->TRetorno->stop();
            FrmINI->TRetorno->setInterval(ms);
            FrmINI->TRetorno->start();
        }
    };
    l.TextoTurnoRastreador = [] { return FrmINI && FrmINI->BtnINI ? FrmINI->BtnINI->text() : QString(); };
    LigarConjuracao();
    l.FinalizaRastreador = [] {
        if (FrmINI)
            FrmINI->BtnINIClick();
    };
    l.ReselecionaRastreador = [] {
        if (!FrmINI)
            return;
        // A row of type "PDJ" or "ALI" is left alone; a current row of another type is clicked
        // again.
        const QString tp = FrmINI->grade.Cell(ColunaGrade::TP, FrmINI->grade.CurrentRow());
        if (tp != QLatin1String("PDJ") && tp != QLatin1String("ALI"))
            FrmINI->GridClick(false);
    };
}

}

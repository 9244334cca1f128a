#include "LigarMagias.h"

#include "Aparencia.h"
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
    if (FrmMagias->isVisible()) {
        FrmMagias->raise();
        FrmMagias->FormShow();
        return;
    }
    Shell::MostrarFormulario(FrmMagias);
}

void LigarAbridores()
{
    // The tracker's spells button: the selected combatant's three scores; the tracker's
    // opening always rebuilds the sources.
    VizinhosCombate().Magias = [](const QString &inteligencia, const QString &sabedoria, const QString &carisma) {
        FabricaPersonagem().Cria(PaginaPer::Magias);
        if (!FrmMagias)
            return;
        {
            const QSignalBlocker a(FrmMagias->EdtInt), b(FrmMagias->EdtSab), c(FrmMagias->EdtCar);
            FrmMagias->EdtInt->setText(inteligencia);
            FrmMagias->EdtSab->setText(sabedoria);
            FrmMagias->EdtCar->setText(carisma);
        }
        Abrir(true);
    };
    // A spell action of the actions form, and the dice form's hand-over of a spell kind.
    ServicoAcoes().vizinhos.AbreMagias = [] { Abrir(false); };
    Rolagem::FormMagias().abrir = [](const QString &) { Abrir(false); };

    TLigacoesMagias &l = TFrmMagias::Ligacoes();
    l.Rolagens = [] { DadosUi::AbrirDasMagias(); };
    l.LimpaRolagem = [] {
        if (FrmRolagens && FrmRolagens->MenResult)
            FrmRolagens->MenResult->clear();
    };
    l.RetornoRastreador = [](int ms) {
        if (FrmINI && FrmINI->TRetorno) {
            FrmINI->TRetorno->stop();
            FrmINI->TRetorno->setInterval(ms);
            FrmINI->TRetorno->start();
        }
    };
    l.TextoTurnoRastreador = [] { return FrmINI && FrmINI->BtnINI ? FrmINI->BtnINI->text() : QString(); };
    l.FinalizaRastreador = [] {
        if (FrmINI)
            FrmINI->BtnINIClick();
    };
    l.ReselecionaRastreador = [] {
        if (!FrmINI)
            return;
        const QString tp = FrmINI->grade.Cell(ColunaGrade::TP, FrmINI->grade.CurrentRow());
        if (tp != QLatin1String("PDJ") && tp != QLatin1String("ALI"))
            FrmINI->GridClick(false);
    };
}

}

// The dice form's small options: the save and effect written into the spell's benefit
// strings, the dice counts, the die pictures, the DC button and the end-turn button.
#include "FrmRolagens.h"

#include "AvisosRolagem.h"

#include "Aparencia.h"
#include "DanoExtra.h"
#include "EstadoRolagem.h"
#include "FontesBase.h"
#include "Mensagem.h"
#include "Numeros.h"
#include "Sessao.h"
#include "Trace.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QToolButton>

namespace {

// Change handlers wait for the form and for any set-up under way.
bool ocupado()
{
    // Any one of the three flags is enough to hold the handlers. Without this, values written
    // during set-up would be taken for the user's and rewrite the spell's strings.
    const TSessao &s = Sessao();
    return s.Crinado || !s.FormReady || s.vMontando;
}

bool pelasMagias() { return Sessao().CallingFormName.contains(QLatin1String("FrmMagias")); }

// Both benefit strings through one rewrite.
template <typename F>
void reescreve(F f)
{
    // Both strings change together, so that the save stays the same in each. The rewrite f runs
    // twice and must not carry anything from one run to the other.
    TSessao &s = Sessao();
    s.vBENEFICIOS = f(s.vBENEFICIOS);
    s.vFRACASSO = f(s.vFRACASSO);
}

}

// Meant to run once, after the widgets and Dados exist: the connections go to lambdas, so a second
// call would add every handler again.
void TFrmRolagens::LigaOpcoes()
{
    const auto sim = [this] {
        if (ocupado() || !pelasMagias())
            return;
        // Saying no takes the save out of both strings and needs no other field.
        if (RbNao->isChecked()) {
            reescreve([](const QString &b) { return Rolagem::RemoveResistencia(b); });
            return;
        }
        bool numero = false;
        EdtCD->text().trimmed().toInt(&numero);
        // The save is written whole or not at all: with a kind and an effect chosen, a DC of "15"
        // is applied, while "" or "abc" leaves the strings alone.
        if (!RbSim->isChecked() || CmbTST->currentIndex() < 0 || CmbEFT->currentIndex() < 0 || !numero)
            return;
        const QString texto = Rolagem::TextoResistencia(CmbTST->currentText(), EdtCD->text().trimmed(), CmbEFT->currentText());
        reescreve([&](const QString &b) { return Rolagem::AplicaResistencia(b, texto); });
    };
    // Connecting RbSim covers both answers as long as the two buttons exclude each other, since
    // picking RbNao switches RbSim off.
    connect(RbSim, &QRadioButton::toggled, this, sim);
    connect(CmbTST, &QComboBox::currentIndexChanged, this, [this] {
        if (ocupado() || CmbTST->currentIndex() < 0)
            return;
        if (pelasMagias()) {
            reescreve([this](const QString &b) { return Rolagem::TrocaTipoResistencia(b, CmbTST->currentText()); });
            return;
        }
        const QString d20 = Dados.value(1).qd ? Dados[1].qd->text() : QString();
        // Outside the spells form a change of save leads to a warning if the target panel is
        // shown, a save is asked for and the d20 count holds a digit: "1" warns, an empty box does
        // not. The warning gets 0 for RbTQ, 1 for RbSP and 2 for neither.
        if (!LayAlvos->isHidden() && RbSim->isChecked() && d20.contains(QRegularExpression(QStringLiteral("\\d")))) {
            DadosUi::TraceOp(QStringLiteral("TFrmRolagens.EdtQD20Change"));
            if (Mensagem)
                Mensagem->Alerta(Rolagem::AvisoTesteAtaque(RbTQ->isChecked() ? 0 : RbSP->isChecked() ? 1 : 2, CmbTST->currentIndex()));
            DadosUi::TraceOp(QStringLiteral("TFrmRolagens.EdtQD20Change_End"));
        }
    });
    connect(EdtCD, &QLineEdit::textChanged, this, [this] {
        if (ocupado() || !pelasMagias())
            return;
        reescreve([this](const QString &b) { return Rolagem::TrocaCDResistencia(b, EdtCD->text().trimmed()); });
    });
    connect(CmbEFT, &QComboBox::currentIndexChanged, this, [this] {
        if (ocupado() || !pelasMagias() || CmbEFT->currentIndex() < 0)
            return;
        reescreve([this](const QString &b) { return Rolagem::TrocaEfeitoResistencia(b, CmbEFT->currentText()); });
    });

    // Counts are clamped as they are typed, whatever else runs.
    const auto limita = [this](int dado, const std::function<QString(const QString &)> &regra) {
        // value() returns a default row when the form lacks that die, and then there is nothing to
        // connect.
        QLineEdit *e = Dados.value(dado).qd;
        if (!e)
            return;
        connect(e, &QLineEdit::textChanged, this, [e, regra] {
            // setText fires this handler again, and the comparison ends the loop. A rule must
            // therefore leave its own result unchanged.
            const QString novo = regra(e->text());
            if (novo != e->text())
                e->setText(novo);
        });
    };
    limita(Rolagem::Dado::D100, Rolagem::LimitaD100);
    // The kind is read at each keystroke, so the d20 limit follows the current choice.
    limita(Rolagem::Dado::D20, [this](const QString &q) { return Rolagem::LimitaD20(q, CmbRola->currentText()); });
    limita(Rolagem::Dado::D22, Rolagem::LimitaD22);

    for (QRadioButton *r : {RbSortNor, RbIniVan, RbIniDes}) {
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            // A switch toggles two buttons; skipping the one going off makes the count run once.
            if (!ligado || ocupado())
                return;
            DadosUi::TraceOp(QStringLiteral("FrmRolagens.RbSortNorChange"));
            // ContagemSorte works on a copy of the counts, and just the D20 and D22 rows are
            // written back.
            Rolagem::TCamposTipo c;
            for (int i = 0; i < 10 && i < Dados.size(); ++i)
                c.qd[i] = Dados[i].qd->text();
            Rolagem::ContagemSorte(RbSortNor->isChecked(), EstadoRolagem().vATQ_AE, c);
            Dados[Rolagem::Dado::D20].qd->setText(c.qd[Rolagem::Dado::D20]);
            Dados[Rolagem::Dado::D22].qd->setText(c.qd[Rolagem::Dado::D22]);
            DadosUi::TraceOp(QStringLiteral("FrmRolagens.RbSortNorChange_End"));
        });
    }

    for (int i = 0; i < Dados.size(); ++i) {
        if (!Dados[i].btn)
            continue;
        connect(Dados[i].btn, &QToolButton::clicked, this, [this, i] {
            DadosUi::TraceOp(QStringLiteral("TFrmRolagens.BtnD100Click"));
            // The row number picks the die's cycle, and advantage or disadvantage counts as one
            // flag here.
            Dados[i].qd->setText(Rolagem::CicloDado(i, Dados[i].qd->text(), RbIniVan->isChecked() || RbIniDes->isChecked()));
            DadosUi::TraceOp(QStringLiteral("TFrmRolagens.BtnD100Click_End"));
        });
    }

    connect(BtnCD, &QPushButton::clicked, this, [this] {
        Aparencia::GetSize(this);
        const QString tipo = CmbRola->currentText();
        if (BotoesVizinhos().calculadoraCD) {
            // From here ocupado() answers true, which keeps the change handlers still until
            // something sets FormReady again.
            Sessao().FormReady = false;
            // The kind is passed when it contains "Teste de"; "Iniciativa", for one, gives an
            // empty text.
            BotoesVizinhos().calculadoraCD(tipo.contains(QLatin1String("Teste de")) ? tipo : QString());
        } else if (Mensagem) {
            // Without the calculator the user types the DC; say so rather than do nothing.
            Mensagem->Alerta(QString::fromUtf8("A calculadora de CD não está disponível; digite a CD."));
        }
    });

    connect(BtnFinaliza, &QPushButton::clicked, this, [this] {
        DadosUi::TraceOp(QStringLiteral("TFrmRolagens.BtnFinalizaClick"));
        Aparencia::GetSize(this);
        const TSessao &s = Sessao();
        // Closing the form is handed over as a callback instead of being done here.
        TFimTurnoForms fim([this] { close(); });
        FinalizaTurno(s.OrgPDJ, s.CallingFormName, s.vID_PER, s.vTPINI, fim);
        DadosUi::TraceOp(QStringLiteral("TFrmRolagens.BtnFinalizaClick_End"));
    });
}

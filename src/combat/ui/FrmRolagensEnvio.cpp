// The sending of a finished roll from the dice form: the form's part of the entry (its
// targets grid, the kind, the attack type, the debug box) and the form-side outlets. The
// delivery itself is Envio::EnviaCallBack.
#include "FrmRolagens.h"

#include "AbreDano.h"
#include "Aparencia.h"
#include "Alvos.h"
#include "EstadoRolagem.h"
#include "FrmDano.h"
#include "Mensagem.h"
#include "PassosRolar.h"
#include "RepeteMagia.h"
#include "Respostas.h"
#include "RolaAtaque.h"
#include "SaidaEnvio.h"
#include "Sessao.h"
#include "Stores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTextEdit>

namespace {

// What the dice form itself holds for the delivery.
Envio::TEntradaEnvio entradaDoForm(const QString &alvos, const QString &d20)
{
    // The session's entry is the base and the form's readings are laid over it. With no dice form
    // open, the delivery still goes out with the session's values plus the targets and the d20
    // passed in.
    Envio::TEntradaEnvio e = Envio::EntradaDaSessao();
    e.alvos = alvos;
    e.d20 = d20;
    TFrmRolagens *f = FrmRolagens;
    if (!f)
        return e;
    e.tipo = f->CmbRola->currentIndex() >= 0 ? f->CmbRola->currentText() : QString();
    // The box can switch the debug on but not off: a session that already asks for it keeps it
    // with the box unchecked.
    e.debug = e.debug || f->ChKDebug->isChecked();
    // RbTQ is tested first, then RbSP; with neither checked the defence is Normal.
    e.anexos.defesa = f->RbTQ->isChecked()   ? Registro::TDefesa::Toque
                      : f->RbSP->isChecked() ? Registro::TDefesa::Surpresa
                                             : Registro::TDefesa::Normal;
    for (int r = 0; r < f->GridPlays->rowCount(); ++r) {
        // A cell that was never filled has no item, so it reads as empty text. Each row therefore
        // carries six columns, whatever the grid holds.
        const auto cel = [&](int c) { return f->GridPlays->item(r, c) ? f->GridPlays->item(r, c)->text() : QString(); };
        e.grade.append({cel(0), cel(1), cel(2), cel(3), cel(4), cel(5)});
    }
    if (f->Dados.size() > 9)
        e.bonusRM = f->Dados[9].sd->text();
    // The result box is taken as it stands at this moment, so the roll's lines must be in it
    // before the sending is asked for.
    e.memoTag = f->MenResult->toPlainText();
    return e;
}

}

namespace DadosUi {

void EnviarRolagem(const QString &alvos, const QString &d20,
                   const std::function<Registro::TParte(const QString &alvo)> &parte)
{
    EnviarRolagem(alvos, d20, parte, {});
}

// The completa hook runs last, after the form's readings and parte are in place, so it may
// overwrite any of them before Envio::Envia gets the entry. The shorter overload passes an empty
// function, which the test below skips.
void EnviarRolagem(const QString &alvos, const QString &d20,
                   const std::function<Registro::TParte(const QString &alvo)> &parte,
                   const std::function<void(Envio::TEntradaEnvio &e)> &completa)
{
    Envio::TEntradaEnvio e = entradaDoForm(alvos, d20);
    e.parte = parte;
    if (completa)
        completa(e);
    Envio::Envia(e);
}

// Each outlet is filled only while it is still empty, so one set earlier stays and a second call
// does not replace it. The outlets look at FrmRolagens or Mensagem when they run, not when they
// are wired, because the form may open or close in between.
void LigarEnvio()
{
    if (!PassosRolar().enviaCallBack)
        PassosRolar().enviaCallBack = [](const QString &alvos, const QString &d20,
                                         const Rolagem::TRegistroAtaque &r) {
            // MAG_12 raises the confirmation by the target's own alignment.
            EnviarRolagem(alvos, d20, [r](const QString &alvo) {
                // The record is captured by copy, so the part can still be built after the outer
                // call has returned; the alignment is read for each target as its part is built.
                return Rolagem::ParteDoAlvo(r, Uteis::TargetField(alvo, QStringLiteral("TEND")));
            });
        };
    Envio::TVizinhosEnvio &v = Envio::VizinhosEnvio();
    if (!v.preparaAcao)
        v.preparaAcao = [] {
            if (FrmRolagens)
                FrmRolagens->Acao();
        };
    if (!v.abreDano)
        v.abreDano = [](const Registro::TRegistro &registro) {
            if (FrmRolagens)
                Aparencia::GetSize(FrmRolagens);
            // This stands outside the form test: the damage opens even when there is no dice form.
            AbrirDanoProprio(registro);
        };
    if (!v.ok)
        v.ok = [](const QString &texto) {
            if (Mensagem)
                Mensagem->OK(texto);
        };
    if (!v.erro)
        v.erro = [](const QString &texto) {
            if (Mensagem)
                Mensagem->Erro(texto);
        };

    const QString dono = QStringLiteral("FrmRolagens");
    Respostas().Registrar(Envio::PerguntaRepeteNumero, 1, dono, [](const TContextoResposta &) {
        if (FrmRolagens)
            FrmRolagens->BtnSort->setProperty("Tag", 0);
    });
    // Answer 3 also hands "Não" to the configuration's Pergunta/Resposta entry, and then passes
    // the repeat list's entries to NaoRepetir. Answer 1 just puts the button's Tag back to 0.
    Respostas().Registrar(Envio::PerguntaRepeteNumero, 3, dono, [](const TContextoResposta &) {
        Uteis::IniFileOp(QStringLiteral("Config"), QStringLiteral("G"), QStringLiteral("Pergunta"),
                         QStringLiteral("Resposta"), QStringLiteral("Não"));
        Envio::NaoRepetir(ListaRepeticao().entradas);
    });
}

}

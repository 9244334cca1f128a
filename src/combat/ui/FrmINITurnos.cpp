// The tracker's side of the turn engine: its widgets and neighbours behind TTurnos, the
// questions of the forced turn, the clean-up and the new day, and the round typed into
// the title line.
#include "FrmINI.h"

#include "Campanha.h"
#include "Elenco.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Vizinhos.h"
#include "VizinhosCombate.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

namespace {

const QString kDonoTurnos = QStringLiteral("FrmINI");
const QString kTituloTurnos = QStringLiteral("Iniciativas/Combate - Sessão/Campanha - ");

// A click on a label runs a step (the title line has no click of its own).
class TCliqueRotulo : public QObject {
public:
    // Installed on a widget as an event filter; passo is called without a null test, so it must
    // hold a function.
    TCliqueRotulo(QObject *pai, std::function<void()> passo) : QObject(pai), m_passo(std::move(passo)) {}

protected:
    // The step runs on release, for whichever mouse button, and the event then goes on to the
    // watched widget because the base filter does not consume it.
    bool eventFilter(QObject *obj, QEvent *ev) override
    {
        if (ev->type() == QEvent::MouseButtonRelease)
            m_passo();
        return QObject::eventFilter(obj, ev);
    }

private:
    std::function<void()> m_passo;
};

// Gives null in three cases: no Quadro neighbour set, no board returned, or a board that has not
// loaded. Callers therefore need a single null test.
IQuadroVTT *quadro()
{
    const auto &q = VizinhosCombate().Quadro;
    IQuadroVTT *b = q ? q() : nullptr;
    return b && b->Carregado() ? b : nullptr;
}

}

// Meant to run once per form: a second call would connect the buttons again and install another
// filter on the title, so one click would run its step twice.
void TFrmINI::ligaTurnos()
{
    TVizinhosTurno &v = turnos.vizinhos;
    // This caption also serves as state: the answers to question 196 compare it with "Iniciar
    // Combate" to tell whether combat is running, so the text must change in both places together.
    v.Estado = [this](bool e) {
        LbTop10->setText(e ? QStringLiteral("Próximo") : QStringLiteral("Iniciar Combate"));
    };
    v.Titulo = [this] {
        LabTopo->setText(kTituloTurnos + Campanha().vNomeCampanha + QStringLiteral(" ( ")
                         + QString::number(Sessao().vRodada) + QStringLiteral("º Turno)"));
    };
    v.Barra = [this](bool h) {
        Layout1->setEnabled(h);
        if (!h)
            LbEditavel->show();
    };
    v.Contagem = [this](const QString &t) { EdtTur->setText(t); };
    // Keeps the column the master was in, or falls back to the name column. Setting the index in
    // code does not emit clicked, so GridCellClick does not run and the stat block stays as it is.
    v.Seleciona = [this](int linha) {
        const int coluna = Grid->currentIndex().isValid() ? Grid->currentIndex().column() : ColunaGrade::Nome;
        Grid->setCurrentIndex(grade.index(linha, coluna));
    };
    v.MostraGrade = [this] {
        Grid->show();
        for (QWidget *w : {LayGridPDM, static_cast<QWidget *>(BtnDelAli), LayResumo})
            w->hide();
    };
    v.Esvaziada = [this] {
        for (QWidget *w : {LayGridPDM, static_cast<QWidget *>(BtnDelAli), LayResumo})
            w->hide();
        Grid->show();
        EdtTurno->setText(QStringLiteral("0"));
        // The grid takes the room left by the hidden panels, never under 120 pixels: a height of
        // 600 gives 508, while 200 would give 108 and is raised to 120.
        Grid->setFixedHeight(std::max(LayGeral->height() - 92, 120));
    };
    v.Alerta = [this](const QString &t) { alerta(t); };
    v.Erro = [this](const QString &t) { erro(t); };
    v.OK = [](const QString &t) {
        if (Mensagem)
            Mensagem->OK(t);
    };
    // The second button is left empty, so "Sim" answers as 1 and "Não" as 3, the numbers
    // registered below. Without Mensagem the question is dropped and no answer follows.
    v.Pergunta = [](const QString &texto, int numero, const QString &tag) {
        if (!Mensagem)
            return;
        Mensagem->TagString = tag;
        Mensagem->Pergunta(texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), numero);
    };
    v.Finalizar = [](const QString &chave) {
        Sessao().CallingFormName = kDonoTurnos;
        ServicoAcoes().Finalizar(0, chave, true);
    };
    v.Rolagens = [this](const QString &modo) {
        // Tested before adiaRetorno, so nothing is deferred for a form that cannot open.
        if (!VizinhosCombate().Rolagens) {
            Vizinhos::SemLigacao(QStringLiteral("O formulário de rolagens"));
            return;
        }
        adiaRetorno();
        VizinhosCombate().Rolagens(modo);
    };
    v.VTTAtivo = [] { return Sessao().vVTTAberto && quadro(); };
    v.MovimentoVTT = [] {
        IQuadroVTT *q = quadro();
        return q ? q->Movimento() : QString();
    };
    v.LimpaTokens = [] {
        if (IQuadroVTT *q = quadro())
            q->Tokens().Limpa();
    };
    v.AvisaVTT = [](const QString &linha, const QString &dono, bool status, const QString &legenda) {
        if (VizinhosCombate().AvisaVTT)
            VizinhosCombate().AvisaVTT(linha, dono, status, legenda);
    };
    v.FechaVTT = [] {
        if (VizinhosCombate().FechaVTT)
            VizinhosCombate().FechaVTT();
    };
    // The hit-point step, the stat block and the board's highlight come with their parts.

    // The dice, actions and spells forms pass the turn through the neighbour.
    VizinhosCombate().BtnINIClick = [] {
        // FrmINI is looked up at call time instead of capturing the form, so a call made while it
        // is null does nothing.
        if (FrmINI)
            FrmINI->BtnINIClick();
    };

    connect(BtnFrcTur, &QToolButton::clicked, this, &TFrmINI::BtnFrcTurClick);
    connect(BtnLimpa, &QToolButton::clicked, this, &TFrmINI::BtnLimpaClick);
    connect(BtnDia, &QToolButton::clicked, this, &TFrmINI::BtnDiaClick);
    LabTopo->installEventFilter(new TCliqueRotulo(LabTopo, [this] { LabTopoClick(); }));
    connect(EdtTurno, &QLineEdit::returnPressed, this, [this] { EdtTurnoKeyUp(Qt::Key_Return); });
    connect(EdtTurno, &QLineEdit::editingFinished, this, &TFrmINI::EdtTurnoExit);

    TRespostas &r = Respostas();
    // The row key travels with question 196: a re-sort before the answer forces the row asked about.
    r.Registrar(196, 1, kDonoTurnos, [](const TContextoResposta &c) {
        if (FrmINI) {
            // Read again when the answer arrives, since combat may have started or stopped while
            // the question was open.
            FrmINI->turnos.emCurso = FrmINI->LbTop10->text() != QLatin1String("Iniciar Combate");
            FrmINI->turnos.ForcaTurno(true, c.tagString);
        }
    });
    // "Não" is not a cancel here: it still reaches ForcaTurno, with false. Questions 193 and 199
    // register only answer 1.
    r.Registrar(196, 3, kDonoTurnos, [](const TContextoResposta &c) {
        if (FrmINI) {
            FrmINI->turnos.emCurso = FrmINI->LbTop10->text() != QLatin1String("Iniciar Combate");
            FrmINI->turnos.ForcaTurno(false, c.tagString);
        }
    });
    r.Registrar(193, 1, kDonoTurnos, [](const TContextoResposta &) {
        if (FrmINI)
            FrmINI->turnos.LimparGrid();
    });
    r.Registrar(199, 1, kDonoTurnos, [](const TContextoResposta &) {
        if (FrmINI)
            FrmINI->turnos.NovoDia();
    });
    r.Registrar(200, 1, kDonoTurnos, [](const TContextoResposta &) {
        if (FrmINI)
            FrmINI->turnos.ClimaSorteado();
    });
    r.Registrar(200, 3, kDonoTurnos, [](const TContextoResposta &) {
        if (FrmINI)
            FrmINI->turnos.ClimaNaoSorteado();
    });
}

void TFrmINI::BtnFrcTurClick()
{
    // The engine works from its own copy of the flag, so it is refreshed before each button's
    // step.
    turnos.emCurso = emCurso();
    turnos.BtnFrcTurClick();
}

void TFrmINI::BtnLimpaClick()
{
    turnos.emCurso = emCurso();
    turnos.BtnLimpaClick();
}

void TFrmINI::BtnDiaClick()
{
    turnos.emCurso = emCurso();
    turnos.BtnDiaClick();
}

void TFrmINI::LabTopoClick()
{
    // The title stops at the open parenthesis while the round is being typed; v.Titulo builds the
    // complete line.
    LabTopo->setText(kTituloTurnos + Campanha().vNomeCampanha + QLatin1Char('('));
    EdtTurno->setText(QString::number(Sessao().vRodada));
    EdtTurno->show();
    LbTurno->show();
    EdtTurno->setFocus();
    EdtTurno->selectAll();
}

void TFrmINI::EdtTurnoKeyUp(int tecla)
{
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)
        EdtTurnoValidate();
}

void TFrmINI::EdtTurnoValidate()
{
    Grid->setFocus();
    EdtTurnoExit();
}

void TFrmINI::EdtTurnoExit()
{
    // One Enter can lead here several times: moving the focus to the grid fires editingFinished,
    // EdtTurnoValidate then calls directly, and the field's own editingFinished follows
    // returnPressed. The first pass hides the field, and the later ones stop here.
    if (!EdtTurno->isVisible())
        return;
    EdtTurno->hide();
    LbTurno->hide();
    // Handed over as typed, even if empty, and only after hiding, so a signal raised during this
    // call cannot apply the round twice.
    turnos.RodadaDigitada(EdtTurno->text());
}

// The dice form's roll-kind set-up: the controls copied into the set-up's fields, the
// set-up run, the fields copied back; and the answer step of the shield question.
#include "FrmRolagens.h"

#include "EstadoRolagem.h"
#include "FontesBase.h"
#include "FontesTipo.h"
#include "GradeAtaques.h"
#include "Listas.h"
#include "Mensagem.h"
#include "MontaBase.h"
#include "MontaTipo.h"
#include "Respostas.h"
#include "ServicoAcoes.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

namespace {

// Without a message window, questions and alerts are dropped silently, and the set-up goes on as
// if none had been asked.
struct TPerguntasPadrao : IPerguntasRolagem {
    void Pergunta(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int n) override
    {
        if (Mensagem)
            Mensagem->Pergunta(texto, b1, b2, b3, n);
    }
    void Alerta(const QString &texto) override
    {
        if (Mensagem)
            Mensagem->Alerta(texto);
    }
};

// The replacement is looked up on each call, so one set later takes effect at once. The default is
// static, which keeps the returned reference valid.
IPerguntasRolagem &perguntasTipo()
{
    static TPerguntasPadrao padrao;
    return VizinhosRolagem().perguntas ? *VizinhosRolagem().perguntas : padrao;
}

// Takes a snapshot of the controls. Fields that have no control here, such as temVer or
// reconstroiLista, start at their defaults, so a second reading loses whatever a set-up step had
// put in them.
Rolagem::TCamposTipo lerCampos(const TFrmRolagens &f)
{
    Rolagem::TCamposTipo c;
    for (int i = 0; i < 10 && i < f.Dados.size(); ++i) {
        c.qd[i] = f.Dados[i].qd->text();
        c.sd[i] = f.Dados[i].sd->text();
    }
    c.EdtAc = f.EdtAc->text();
    c.EdtDn = f.EdtDn->text();
    c.EdtCD = f.EdtCD->text();
    c.EdtDesc = f.EdtDesc->text();
    c.CmbTST = f.CmbTST->currentIndex();
    // The effect is kept as text and not as an index; no selection reads as empty, which the
    // write-back turns into -1 again.
    c.CmbEFT = f.CmbEFT->currentIndex() >= 0 ? f.CmbEFT->currentText() : QString();
    c.RbSim = f.RbSim->isChecked();
    c.tipoAtaque = f.RbTQ->isChecked() ? 0 : f.RbSP->isChecked() ? 1 : 2;
    c.rolagemNormal = f.RbSortNor->isChecked();
    for (int i = 0; i < f.CmbBase->count(); ++i)
        c.CmbBase << f.CmbBase->itemText(i);
    c.base = f.CmbBase->currentIndex();
    c.LbAcerto = f.LbAcerto->text();
    c.LbDano = f.LbDano->text();
    c.LbD20 = f.LbD20->text();
    c.LbD22 = f.LbD22->text();
    c.LbTopo = f.LbTopo->text();
    c.baseVisivel = !f.LayBase->isHidden();
    // The category has no control of its own: it comes from the shared roll state, and CmbRolaChg
    // writes it back there.
    c.categoria = EstadoRolagem().rAcao;
    c.armasProprias = f.ChkArmas->isChecked();
    return c;
}

// The base set-up and the steps of other issues, with the controls brought up to date first.
struct TPassosForm : Rolagem::IPassosTipo {
    // Holds a reference to the form, so the object must not outlive it; the callers here keep it
    // as a local for a single set-up.
    TFrmRolagens &f;
    std::function<void(const Rolagem::TCamposTipo &)> escreve;
    TPassosForm(TFrmRolagens &form, std::function<void(const Rolagem::TCamposTipo &)> e) : f(form), escreve(std::move(e)) {}
    bool Executa(Rolagem::Passo passo, const QString &tipo, Rolagem::TCamposTipo &c) override
    {
        // With no steps registered, the answer is false, meaning that the step was not carried
        // out.
        return PassosTipo() ? PassosTipo()->Executa(passo, tipo, c) : false;
    }
    void DnAdd(const QString &dna, Rolagem::TCamposTipo &c) override
    {
        if (PassosTipo())
            PassosTipo()->DnAdd(dna, c);
        else
            Rolagem::DnAddSessao(dna, c);
    }
    // Has two routes. Without a configuration object, MontaBase works directly on the fields in c.
    // With one, the object works on the form's controls, so c is written out first and read again
    // afterwards.
    void CmbBaseChg(Rolagem::TCamposTipo &c) override
    {
        IConfiguracaoRolagem *conf = VizinhosRolagem().configuracao;
        if (!conf) {
            TFontesTipo fontes;
            TFontesBase base;
            MontaBase(f.CmbRola->currentIndex() >= 0 ? f.CmbRola->currentText() : QString(), c, fontes, base,
                      perguntasTipo());
            // The kind set-up is still under way.
            Sessao().vMontando = true;
            return;
        }
        escreve(c);
        if (f.CmbBase->currentIndex() >= 0)
            conf->CmbBaseChg(f.CmbBase->currentText());
        // The new reading would reset this flag, and CmbRolaChg would then skip rebuilding the
        // attack list, so it is carried across by hand.
        const bool reconstroi = c.reconstroiLista;
        c = lerCampos(f);
        c.reconstroiLista = reconstroi;
    }
};

}

// The set-up works on a copy of the controls and the result goes back in one pass. The same
// write-back is handed to the steps, because CmbBaseChg may need the form up to date halfway
// through.
void TFrmRolagens::CmbRolaChg()
{
    const QString tipo = CmbRola->currentIndex() >= 0 ? CmbRola->currentText() : QString();
    Rolagem::TCamposTipo c = lerCampos(*this);
    const auto escreve = [this](const Rolagem::TCamposTipo &c) {
        // Comes first so that the later steps have the last word on visibility, such as the swap
        // of rows 8 and 9 below.
        if (c.temVer)
            Ver(c.ver.bz, c.ver.vtg, c.ver.tpAtq, c.ver.sel, c.ver.otr, c.ver.sec, c.ver.alv, c.ver.dd);
        for (int i = 0; i < 10 && i < Dados.size(); ++i) {
            Dados[i].qd->setText(c.qd[i]);
            Dados[i].sd->setText(c.sd[i]);
        }
        if (c.linhaResistida) {
            Dados[9].lay->show();
            Dados[8].lay->hide();
        }
        EdtAc->setText(c.EdtAc);
        EdtDn->setText(c.EdtDn);
        EdtCD->setText(c.EdtCD);
        EdtDesc->setText(c.EdtDesc);
        CmbTST->setCurrentIndex(c.CmbTST);
        // A text that is not in the list also gives -1, leaving no effect selected.
        CmbEFT->setCurrentIndex(c.CmbEFT.isEmpty() ? -1 : CmbEFT->findText(c.CmbEFT));
        (c.RbSim ? RbSim : RbNao)->setChecked(true);
        (c.tipoAtaque == 0 ? RbTQ : c.tipoAtaque == 1 ? RbSP : RbNR)->setChecked(true);
        {
            // Clearing and refilling the list would emit index changes for passing states and
            // could start a base change in the middle of the write-back. The block lasts only for
            // this scope.
            const QSignalBlocker b(CmbBase);
            CmbBase->clear();
            CmbBase->addItems(c.CmbBase);
            // An index past the new list means no selection: base 3 with two entries becomes -1.
            CmbBase->setCurrentIndex(c.base < CmbBase->count() ? c.base : -1);
        }
        LbAcerto->setText(c.LbAcerto);
        LbDano->setText(c.LbDano);
        LbD20->setText(c.LbD20);
        LbD22->setText(c.LbD22);
        LbTopo->setText(c.LbTopo);
        EstadoRolagem().rAcao = c.categoria;
        EscreveAlvosTeste(c);
    };
    TFontesTipo fontes;
    TPassosForm passos(*this, escreve);
    bool montou = false;
    try {
        montou = MontaTipo(tipo, c, fontes, passos, perguntasTipo());
    } catch (...) {
        // The fields filled before the failure still reach the form, and the wait panel follows
        // its flag, before the error goes on to the caller.
        escreve(c);
        PAguarde->setVisible(c.aguarde);
        throw;
    }
    // The set-up declined this kind, so c is discarded without being written back here.
    if (!montou)
        return;
    escreve(c);
    PAguarde->setVisible(c.aguarde);
    if (c.reconstroiLista) {
        // Disarm and sunder: the attack list is rebuilt with the character's weapons.
        PAguarde->show();
        PAguarde->raise();
        // The Tag goes back to 0 before the start, so the run does not pick up a value left by an
        // earlier one.
        TCMD->setProperty("Tag", 0);
        TCMD->start();
    }
}

// What the tests and the other rolls leave on the targets and panels.
void TFrmRolagens::EscreveAlvosTeste(const Rolagem::TCamposTipo &c)
{
    BtnCD->setVisible(c.botaoCD);
    // Works one way only: a false flag leaves the panel as it is, while the CD button and the
    // physical panel are set both ways.
    if (c.alvosOcultos)
        LayAlvos->hide();
    LayFisico->setVisible(!c.semFisico);
    // Choosing every target rebuilds the grid before the marks go on.
    if (c.todosAlvos && !RbAlvAll->isChecked())
        RbAlvAll->setChecked(true);
    if (c.trocaAlvos) {
        // Dropping to zero rows first deletes the old items. The grid takes ownership of the new
        // ones, and a target with fewer values than columns gets empty cells.
        GridPlays->setRowCount(0);
        GridPlays->setRowCount(static_cast<int>(c.alvos.size()));
        for (int r = 0; r < c.alvos.size(); ++r)
            for (int col = 0; col < GridPlays->columnCount(); ++col)
                GridPlays->setItem(r, col, new QTableWidgetItem(c.alvos[r].value(col)));
    }
    // The remaining steps only change marks, so keeping them means there is nothing left to do.
    if (c.marca == Rolagem::MarcaTeste::Mantem)
        return;
    QList<Rolagem::TLinhaAlvo> linhas;
    for (int r = 0; r < GridPlays->rowCount(); ++r) {
        const auto cel = [&](int col) { return GridPlays->item(r, col) ? GridPlays->item(r, col)->text() : QString(); };
        linhas.append({cel(0), cel(1), cel(2), cel(3), cel(4), cel(5)});
    }
    // The marks are decided on a copy of the rows, read after any rebuild above. Only column 0 is
    // written back, and its item is created where the cell had none.
    MarcaLinhas(linhas, c.marca);
    for (int r = 0; r < linhas.size(); ++r) {
        if (!GridPlays->item(r, 0))
            GridPlays->setItem(r, 0, new QTableWidgetItem);
        GridPlays->item(r, 0)->setText(linhas[r].marca);
    }
}

// The dice rows back on the form after a step that only changes them.
static void escreveDados(TFrmRolagens &f, const Rolagem::TCamposTipo &c)
{
    // Writes the dice rows alone; any other field the step changed in c is dropped.
    for (int i = 0; i < 10 && i < f.Dados.size(); ++i) {
        f.Dados[i].qd->setText(c.qd[i]);
        f.Dados[i].sd->setText(c.sd[i]);
    }
}

void TFrmRolagens::DnAdd(const QString &dna)
{
    Rolagem::TCamposTipo c = lerCampos(*this);
    // The write-back is empty because DnAdd never uses it; only CmbBaseChg does.
    TPassosForm passos(*this, [](const Rolagem::TCamposTipo &) {});
    passos.DnAdd(dna, c);
    escreveDados(*this, c);
}

void TFrmRolagens::CmbBaseChg()
{
    // Either list may have no selection, for instance while being refilled, and there is then no
    // base to set up.
    if (CmbRola->currentIndex() < 0 || CmbBase->currentIndex() < 0)
        return;
    Rolagem::TCamposTipo c = lerCampos(*this);
    TFontesTipo fontes;
    TFontesBase base;
    try {
        MontaBase(CmbRola->currentText(), c, fontes, base, perguntasTipo());
    } catch (...) {
        // Keeps the rows changed before the failure on the form, as CmbRolaChg does, and then
        // passes the error on.
        escreveDados(*this, c);
        throw;
    }
    escreveDados(*this, c);
}

// Runs when the extra damage question is answered. It reads the form again, so values edited while
// the question was open are the ones added to.
void TFrmRolagens::SomaDanoExtra()
{
    Rolagem::TCamposTipo c = lerCampos(*this);
    Rolagem::SomaDanoExtra(c, Sessao().OrgPDJ);
    escreveDados(*this, c);
}

namespace DadosUi {

void LigarTipo()
{
    // The character's attack list, as the attack tab keeps it (row 0 holds the titles).
    ListasTipo().linhaAtaque = [](int linha) { return GradeAtaques::Padrao().Grade().value(linha); };
    AcoesTipo().SetaAcao = [](const QString &dono, const QString &AD, const QString &idAcao) {
        // The service takes its owner from the session: the character's own key here.
        TSessao &s = Sessao();
        // The owner is swapped only for the length of the call. Both the normal and the failing
        // path put the saved pair back; otherwise later rolls would be taken as coming from the
        // sheet and read the wrong owner.
        const QString org = s.OrgPDJ;
        const QString tpini = s.vTPINI;
        s.OrgPDJ = QStringLiteral("Ficha");
        s.vTPINI = dono;
        try {
            ServicoAcoes().SetaAcao(AD, idAcao, QString());
        } catch (...) {
            s.OrgPDJ = org;
            s.vTPINI = tpini;
            throw;
        }
        s.OrgPDJ = org;
        s.vTPINI = tpini;
    };
    // The tracker's acting creature: its own effects, by the owner key of its rows.
    ListasTipo().ativosCombatente = [] {
        QString lista;
        const QString dono = Sessao().vTPINI.trimmed();
        // With no acting creature the list is empty and the repository is not queried.
        if (dono.isEmpty())
            return lista;
        // A campaign id that is not valid is passed to the query as 0.
        const auto cmp = Uteis::IdValido(Sessao().vID_CMP.trimmed());
        try {
            for (const TLinhaAtivo &l : ServicoAcoes().Repositorio().DoDono(dono, cmp ? *cmp : 0, true))
                if (!l.org.isEmpty())
                    lista = Uteis::ListInsertSorted(l.org, lista);
        } catch (const std::exception &e) {
            // Without its effects the creature simply rolls the die.
            Uteis::AppendError(QStringLiteral("FrmRolagens.CmbRolaChange - efeitos de ") + dono
                               + QStringLiteral(": ") + QString::fromUtf8(e.what()));
        }
        return lista;
    };
    // Only answer 1 is registered for these two questions, so any other button has no handler here
    // and changes nothing.
    Respostas().Registrar(Rolagem::PerguntaEscudoNumero, 1, QStringLiteral("FrmRolagens"),
                          [](const TContextoResposta &) { Rolagem::DesequipaEscudo(); });
    Respostas().Registrar(Rolagem::PerguntaDanoExtra, 1, QStringLiteral("FrmRolagens"), [](const TContextoResposta &) {
        if (FrmRolagens)
            FrmRolagens->SomaDanoExtra();
    });
}

}

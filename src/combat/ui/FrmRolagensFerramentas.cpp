// The dice form's tools: the help of the chosen kind, the skill DC calculator and the
// debug snapshot of a roll with its upload. The texts and the sums are in src/combat/dice
// (AjudaRolagem, CalculoCD, Depuracao); this file reads the controls and shows the result.
#include "FrmRolagens.h"

#include "AberturaDescricao.h"
#include "AjudaRolagem.h"
#include "Alvos.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "CalculoCD.h"
#include "Consulta.h"
#include "Depuracao.h"
#include "EstadoPersonagem.h"
#include "EstadoRolagem.h"
#include "FontesBase.h"
#include "FrmCD.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "MontaBase.h"
#include "PassosRolar.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

namespace {

// No choice and a chosen item with empty text are different things in the snapshot: the first
// gives nullopt, the second an empty string.
Depuracao::TCombo combo(const QComboBox *c)
{
    if (!c || c->currentIndex() < 0)
        return std::nullopt;
    return c->currentText();
}

// The index of the checked button of a group, -1 for none.
int marcado(std::initializer_list<const QRadioButton *> grupo)
{
    int i = 0;
    for (const QRadioButton *r : grupo) {
        if (r && r->isChecked())
            return i;
        // A null button still takes up its place, so the index depends only on the order of the
        // list. With RbSortNor, RbIniVan and RbIniDes, a checked RbIniDes gives 2 even if one of
        // the others is missing.
        ++i;
    }
    return -1;
}

// Spaces around the number are dropped, and text that is not a whole number counts as 0: " 12 "
// gives 12, while "1d6" and empty text give 0.
int inteiro(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 0;
}

}

// Copies the controls and the session, roll, base, campaign and character states into one plain
// structure, without changing any of them. Depuracao::TextoRolagens turns it into text, so a new
// field has to be filled here for its value to reach that text.
Depuracao::TEstadoRolagens TFrmRolagens::EstadoDepuracao() const
{
    const TSessao &s = Sessao();
    const TEstadoRolagem &e = EstadoRolagem();
    const Rolagem::TBaseRolagem &b = Rolagem::BaseRolagem();
    const TCampanha &c = Campanha();
    const TEstadoPersonagem &p = EstadoPersonagem();

    Depuracao::TEstadoRolagens d;
    d.rAcao = e.rAcao;
    d.CmbRola = combo(CmbRola);
    d.CmbBase = combo(CmbBase);
    d.CmbTST = combo(CmbTST);
    d.CmbEFT = combo(CmbEFT);
    d.EdtCDT = EdtCDT->text();
    d.EdtCD = EdtCD->text();
    d.EdtDesc = EdtDesc->text();
    d.rolagem = marcado({RbSortNor, RbIniVan, RbIniDes});
    d.ataque = marcado({RbNR, RbSP, RbTQ});
    d.mostrarPara = marcado({RBPerSort, RBPerAll, RBMst});
    d.comTeste = marcado({RbSim, RbNao});
    d.RbTstSec = RbTstSec->isChecked();
    d.RbTstNrm = RbTstNrm->isChecked();
    d.ChkBlocos = ChkBlocos->isChecked();
    d.alvos = marcado({RbAlvIni, RbAlvAll});
    // Bounded by both sides: dice rows beyond the snapshot's array are left out, and places
    // without a row keep their initial value. A row with a missing edit gives empty text.
    for (int i = 0; i < Dados.size() && i < int(d.dados.size()); ++i)
        d.dados[size_t(i)] = {Dados[i].qd ? Dados[i].qd->text() : QString(), Dados[i].sd ? Dados[i].sd->text() : QString()};
    d.EdtAc = EdtAc->text();
    d.EdtDn = EdtDn->text();
    d.EdtCrit = EdtCrit->text();

    d.dNorm = e.arma.dNorm;
    // The base set-up's critical text wins; the weapon's number is used only when that text is
    // empty.
    d.dCrit = b.dCrit.isEmpty() ? QString::number(e.arma.dCrit) : b.dCrit;
    d.TpArma = e.arma.TpArma;
    d.MgMon = b.MgMon;
    d.UltimoAlvo = e.UltimoAlvo;
    d.DnExtra = e.arma.DnExtra;
    d.sDADO = e.arma.sDADO;
    d.CallQuebra = e.arma.CallQuebra;
    d.vPerguntar = e.vPerguntar;
    d.InfAc = e.InfAc;
    d.InfCri = e.InfCri;
    d.InfDn = e.InfDn;
    d.DcMon = b.DcMon;
    // These five are kept as text in the roll and base states but are numbers in the snapshot, so
    // an unreadable one shows as 0.
    d.sQTDD = inteiro(e.arma.sQTDD);
    d.sDECISIVO = inteiro(e.arma.sDECISIVO);
    d.sDNA = inteiro(b.sDNA);
    d.sMARGEM = inteiro(e.arma.sMARGEM);
    d.sDANO = inteiro(e.arma.sDANO);
    d.uRola = e.uRola;
    d.QtdLin = e.QtdLin;

    d.vID_CMP = s.vID_CMP;
    d.vID_PER = s.vID_PER;
    d.PerNome = p.PerNome;
    d.OrgPDJ = s.OrgPDJ;
    d.vTPINI = s.vTPINI;
    d.vATQ_AE = e.vATQ_AE;
    d.vAguardando = s.vAguardando;
    d.vCallDano = s.vCallDano;
    d.vBENEFICIOS = s.vBENEFICIOS;
    d.vFRACASSO = s.vFRACASSO;
    d.vDNA = s.vDNA;
    d.vElE = s.vElE;
    d.vAllAtivos = s.vAllAtivos;
    d.vAtivosAli = s.vAtivosAli;
    d.MetaAtivos = s.MetaAtivos;
    d.PerAllTal = p.PerAllTal;
    d.PerAllItm = p.PerAllItm;
    d.vMestre = s.vMestre;
    d.vPDJ = s.vPDJ;
    d.MultiDn = e.arma.MultiDn;
    d.CmpOpsIni = c.vOpcoesIniciativa;
    d.CmpBlocos = c.vBlocos;
    d.CmpSucFail = c.vSecessoFalahas;
    d.CmpQuebra = c.vItensQuebram;
    d.Crinado = s.Crinado;
    d.vMontando = s.vMontando;
    d.ShowForm = s.FormReady;
    d.QrArma = e.arma.QrArma;
    d.QrTAM = e.QrTAM;
    // Just the first column of each target is kept; a target with no columns gives empty text.
    for (const QStringList &alvo : vAlvos())
        d.vAlvos << alvo.value(0);
    return d;
}

// Leaves the text in the shared TestDebugText, where FimRolagem picks it up for the upload and
// then clears it. It must therefore run before the ending of the same roll.
void TFrmRolagens::PosicionaDebug()
{
    Uteis::TestDebugText() = Depuracao::TextoRolagens(EstadoDepuracao());
}

// Gathers a request and lets AjudaRolagem decide what comes back: a message, a text to read, or
// something else, for which nothing is shown. With no kind chosen there is nothing to explain.
void TFrmRolagens::BtnInfClick()
{
    if (CmbRola->currentIndex() < 0)
        return;
    const TSessao &s = Sessao();
    Ajuda::TPedidoAjuda pedido;
    pedido.rAcao = EstadoRolagem().rAcao;
    pedido.tipo = CmbRola->currentText();
    pedido.QrArma = EstadoRolagem().arma.QrArma;
    // The base set-up keeps the weapon without its description: read it by the item's id.
    const QString idItem = Uteis::GetTag(pedido.QrArma, QStringLiteral("ID"));
    // The lookup is made just for attacks whose weapon has an ID but no description. The tag is
    // added to the request's own copy, so the weapon in the roll state stays as it was.
    if (pedido.rAcao == Categoria::Ataques && Uteis::GetTag(pedido.QrArma, QStringLiteral("DESCRICAO")).isEmpty()
        && !idItem.isEmpty())
        pedido.QrArma += QStringLiteral("<DESCRICAO>") + Uteis::ItemLookup(idItem, QStringLiteral("DESCRICAO"), QString())
                         + QStringLiteral("</DESCRICAO>");
    pedido.nota = Rolagem::BaseRolagem().ajuda;
    // "Ficha" counts as coming from the sheet by itself; "Forma" does so only with ChkArmas
    // checked.
    pedido.daFicha = s.OrgPDJ == QLatin1String("Ficha") || (s.OrgPDJ == QLatin1String("Forma") && ChkArmas->isChecked());
    // The skill's id lookup is passed in as a function, so it costs a query only if AjudaRolagem
    // calls it with a name.
    const Ajuda::TAjuda a = Ajuda::AjudaRolagem(pedido, [](const QString &nome) {
        return Uteis::LookupID(QStringLiteral("dados"), QStringLiteral("pericias"), QStringLiteral("PERICIA"), nome);
    });
    if (a.tipo == Ajuda::TAjuda::Mensagem) {
        if (Mensagem)
            Mensagem->OK(a.texto);
    } else if (a.tipo == Ajuda::TAjuda::Leitura) {
        if (!Descricoes::Abridor()) {
            // The program's start-up always sets it: only a form built alone lacks it.
            Vizinhos::SemLigacao(QStringLiteral("Informações e Descrições"));
            return;
        }
        // Lowered after the test for the reader, so that the early return above leaves the flag
        // untouched.
        Sessao().FormReady = false;
        Descricoes::Ler(this, a.id, a.nome, a.leitura, true);
    }
}

void TFrmRolagens::AbreCalculadoraCD(const QString &teste)
{
    // The form is the calculator's parent, but WA_DeleteOnClose frees it as soon as it closes;
    // otherwise each opening would leave one more window alive until the dice form goes. Do not
    // keep the pointer after it has closed.
    auto *f = new TFrmCD(CmbRola->currentText(), this);
    f->setAttribute(Qt::WA_DeleteOnClose);
    // A QPointer turns null when the edit is destroyed, so a number returned after the dice form
    // has gone is dropped instead of written to freed memory.
    QPointer<QLineEdit> destino = EdtCDT;
    f->Devolve = [destino](const QString &cd) {
        if (destino)
            destino->setText(cd);
    };
    // With no test named, the calculator opens without this first listing.
    if (!teste.isEmpty())
        f->ListaCDs(teste);
    // The roll waits for the number picked: only the dice form waits with it.
    Shell::MostrarEsperando(f, this);
}

namespace DadosUi {

// These outlets are assigned without looking at what was there, unlike those of LigarEnvio: the
// last wiring wins. Calling it again is harmless, because the lambdas hold no state and look up
// FrmRolagens when they run.
void LigarFerramentas()
{
    PassosRolar().depuracao = [] {
        if (FrmRolagens)
            FrmRolagens->PosicionaDebug();
    };
    // The common ending calls this only when the snapshot was asked for, and empties the log.
    PassosRolar().gravaDepuracao = [](const QString &registro) {
        // Envia reports by its return value: empty text means it went through, anything else is
        // the reason shown in the alert.
        const QString falha = Depuracao::Envia(registro, QStringLiteral("Rolagens"));
        if (!falha.isEmpty() && Mensagem)
            Mensagem->Alerta(QString::fromUtf8("Não foi possível enviar a depuração da rolagem: ") + falha);
    };
    BotoesVizinhos().calculadoraCD = [](const QString &teste) {
        if (FrmRolagens)
            FrmRolagens->AbreCalculadoraCD(teste);
    };
}

}

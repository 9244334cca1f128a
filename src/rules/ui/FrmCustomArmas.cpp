// The pricing form's calculators: read the tab's controls, let the guards correct them
// quietly (no change event runs a second calculation), tell the user, then price once and
// write the results back.

#include "FrmCustom.h"

#include "Mensagem.h"
#include "Numeros.h"
#include "PrecoArma.h"
#include "PrecoArmadura.h"
#include "PrecoGrimorio.h"
#include "PrecoMagias.h"
#include "PrecoMaravilhoso.h"
#include "Texto.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// Index 0 counts as "nothing chosen", just like -1 and a null list: all three give an empty
// string, so the text of the first entry never reaches the pricing. A list whose first entry is a
// real choice must not be read through here.
QString TextoArmas(const QComboBox *c)
{
    return c && c->currentIndex() > 0 ? c->currentText() : QString();
}

// Takes the spell still in the edit controls, apart from the rows already in the grid. A tab
// without a spell field gives an untouched structure, and the other controls are tested one by one
// because a tab may have only some of them.
Preco::TMagiaEditada MagiaEditadaArmas(const TFrmCustom::TBlocoMagia &b)
{
    Preco::TMagiaEditada m;
    if (!b.Mag)
        return m;
    m.nome = b.Mag->text();
    // For class and level index 0 is a real choice, so only -1 gives an empty text. The two
    // metamagic lists below go through TextoArmas, where index 0 means none.
    m.classe = b.Cla && b.Cla->currentIndex() >= 0 ? b.Cla->currentText() : QString();
    m.nivel = b.Nv && b.Nv->currentIndex() >= 0 ? b.Nv->currentText() : QString();
    m.ilimitado = b.RbIlm && b.RbIlm->isChecked();
    // Copied whichever use button is checked, so a filled count alone does not mean that the
    // per-day use was chosen.
    if (b.Dia)
        m.porDia = b.Dia->currentText();
    m.meta1 = TextoArmas(b.Met1);
    m.meta2 = TextoArmas(b.Met2);
    return m;
}

// Nine digits reach at most 999,999,999, which fits an int; a tenth could overflow and make toInt
// return 0. An id with no digits also gives 0.
int IdItemArmas()
{
    return Uteis::DigitsOnly(Sessao().vItem.vCstIdItem).left(9).toInt();
}

// The corrections, with events held back, then the messages.
void CorrigeArmas(const Preco::TCorrecao &k, QComboBox *material, QComboBox *melhoria)
{
    // Only fields that hold a value are applied. A material absent from the list gives findText
    // -1, which clears the selection, and TextoArmas then reads it back as empty.
    if (k.material) {
        const QSignalBlocker bloqueio(material);
        material->setCurrentIndex(material->findText(*k.material));
    }
    if (k.melhoria) {
        const QSignalBlocker bloqueio(melhoria);
        melhoria->setCurrentIndex(*k.melhoria);
    }
    // The messages come after both corrections, so the controls already show the final values when
    // the user reads why. Without a message service the corrections still stand, silently.
    if (!Mensagem)
        return;
    for (const QString &e : k.erros)
        Mensagem->Erro(e);
    for (const QString &a : k.alertas)
        Mensagem->Alerta(a);
}

}

// Copies the grid as text, one entry per row in grid order. A missing cell becomes an empty string
// instead of being skipped, so entry l always matches grid row l, which escreveResultado relies on
// when it writes rows back.
QList<std::array<QString, 6>> TFrmCustom::linhasGrade(int aba) const
{
    QList<std::array<QString, 6>> r;
    const QTableWidget *g = m_blocos[aba].Grid;
    if (!g)
        return r;
    for (int l = 0; l < g->rowCount(); ++l) {
        std::array<QString, 6> linha;
        for (int c = 0; c < 6; ++c)
            if (const QTableWidgetItem *it = g->item(l, c))
                linha[c] = it->text();
        r << linha;
    }
    return r;
}

void TFrmCustom::escreveResultado(int aba, const QString &nome, double preco, const QString &codigo, const QString &detalhe,
                                  const QList<std::array<QString, 6>> &linhas)
{
    // Column 0 is left as it is and only columns 1 to 5 are refreshed, up to the shorter of the
    // two row counts. Callers that pass no rows therefore leave the grid untouched.
    if (QTableWidget *g = m_blocos[aba].Grid)
        for (int l = 0; l < g->rowCount() && l < linhas.size(); ++l)
            for (int c = 1; c < 6; ++c) {
                const QTableWidgetItem *it = g->item(l, c);
                // Only a cell that differs is replaced. The table owns its items and setItem
                // deletes the old one, so no pointer to a cell may be kept across this call.
                if (!it || it->text() != linhas[l][c])
                    g->setItem(l, c, new QTableWidgetItem(linhas[l][c]));
            }
    TSessao &s = Sessao();
    // The session's item changes on every calculation, not just on confirmation; the copy in
    // m_entrada is what makes a cancel possible.
    s.vItem.vCstValor = preco;
    s.vItem.vCstCodigo = codigo;
    vDetalhe = detalhe;
    EdtValor->setText(Uteis::FormatDecimal(QString(), QStringLiteral("V"), preco));
    EdtNm->setText(nome);
}

void TFrmCustom::CalculaARM()
{
    // While FormReady is false nothing is read or written, so change events arriving then cannot
    // touch the session's price and code.
    if (!Sessao().FormReady)
        return;
    Uteis::Trace(QStringLiteral("TFrmCustom.CalculaARM"));
    Preco::TEscolhaArma e;
    e.idItem = IdItemArmas();
    e.material = TextoArmas(CmbArmMat);
    e.melhoria = std::max(0, CmbArmMag->currentIndex());
    // The second head's list has one extra entry in front, "Igual à primeira", passed on as -1.
    // Entry 1 becomes 0 and entry 3 becomes 2. isHidden is used because it stays false for a child
    // whose parent is merely not on screen.
    e.melhoria2 = LayArmMag2->isHidden() || CmbArmMag2->currentIndex() <= 0 ? -1 : CmbArmMag2->currentIndex() - 1;
    if (!LayArmMag2->isHidden())
        for (int i = 0; i < LstArmHab2->count(); ++i)
            e.habilidades2 << LstArmHab2->item(i)->text();
    e.reforco = LayArmRef->isHidden() ? 0 : std::max(0, CmbArmRef->currentIndex());
    // With no size selected, index 4 is used.
    e.tamanho = CmbArmTam->currentIndex() >= 0 ? CmbArmTam->currentIndex() : 4;
    e.valorDiferenciado = EdtArmVlr->text();
    e.linhas = linhasGrade(0);
    e.magia = MagiaEditadaArmas(m_blocos[0]);
    const Preco::TCorrecao k = Preco::NormalizaARM(*dados, e);
    // Errors are tested separately, so a message that corrects no control is still shown.
    if (!k.Nada() || !k.erros.isEmpty()) {
        // CorrigeArmas knows only the material and first enhancement lists, so the second head is
        // handled here. The +1 undoes the shift made when reading: a corrected 2 selects entry 3.
        if (k.melhoria2) {
            const QSignalBlocker bloqueio(CmbArmMag2);
            CmbArmMag2->setCurrentIndex(*k.melhoria2 + 1);
            e.melhoria2 = *k.melhoria2;
        }
        CorrigeArmas(k, CmbArmMat, CmbArmMag);
        // CorrigeArmas changes the controls, not this structure. Without reading them again, the
        // price would be worked out from the refused choice while the form showed the corrected
        // one.
        e.material = TextoArmas(CmbArmMat);
        e.melhoria = std::max(0, CmbArmMag->currentIndex());
    }
    const Preco::TResultadoPreco r = Preco::CalculaARM(*dados, e);
    escreveResultado(0, r.nome, r.preco, r.codigo, r.detalhe, r.linhas);
    Uteis::Trace(QStringLiteral("TFrmCustom.CalculaARM_End"));
}

void TFrmCustom::CalculaMUN()
{
    if (!Sessao().FormReady)
        return;
    Uteis::Trace(QStringLiteral("TFrmCustom.CalculaMUN"));
    Preco::TEscolhaMunicao e;
    e.idItem = IdItemArmas();
    e.material = TextoArmas(CmbMunMat);
    e.melhoria = std::max(0, CmbMunMag->currentIndex());
    e.linhas = linhasGrade(1);
    e.magia = MagiaEditadaArmas(m_blocos[1]);
    // Same sequence as for weapons: correct, read the two lists again, then price. Rows and edited
    // spell are not read again, as the correction only touches the lists.
    const Preco::TCorrecao k = Preco::NormalizaMUN(*dados, e);
    if (!k.Nada() || !k.erros.isEmpty()) {
        CorrigeArmas(k, CmbMunMat, CmbMunMag);
        e.material = TextoArmas(CmbMunMat);
        e.melhoria = std::max(0, CmbMunMag->currentIndex());
    }
    const Preco::TResultadoPreco r = Preco::CalculaMUN(*dados, e);
    escreveResultado(1, r.nome, r.preco, r.codigo, r.detalhe, r.linhas);
}

void TFrmCustom::CalculaARD()
{
    calculaDefesa(false);
}

void TFrmCustom::CalculaESC()
{
    calculaDefesa(true);
}

// One path for both tabs: the flag picks the controls and the grid, and travels in the structure
// so that the shared guard and pricing functions can tell a shield from armour.
void TFrmCustom::calculaDefesa(bool escudo)
{
    if (!Sessao().FormReady)
        return;
    Uteis::Trace(escudo ? QStringLiteral("TFrmCustom.CalculaESC") : QStringLiteral("TFrmCustom.CalculaARD"));
    const int aba = escudo ? int(Preco::Aba::Escudos) : int(Preco::Aba::Armaduras);
    QComboBox *tam = escudo ? CmbEscTam : CmbArdTam;
    QComboBox *mat = escudo ? CmbEscMat : CmbArdMat;
    QComboBox *mag = escudo ? CmbEscMag : CmbArdMag;
    Preco::TEscolhaArmadura e;
    e.idItem = IdItemArmas();
    e.escudo = escudo;
    e.tamanho = tam->currentIndex();
    // These two boxes exist only on the armour tab. Forcing false for a shield keeps a box left
    // checked there out of the shield's price.
    e.naoHumanoide = !escudo && ChkArdNHm->isChecked();
    e.material = TextoArmas(mat);
    e.melhoria = std::max(0, mag->currentIndex());
    e.cravos = (escudo ? ChkEscCrv : ChkArdCrv)->isChecked();
    e.manopla = !escudo && ChkManopla->isChecked();
    e.valorDiferenciado = (escudo ? EdtEscVlr : EdtArdVlr)->text();
    e.linhas = linhasGrade(aba);
    e.magia = MagiaEditadaArmas(m_blocos[aba]);
    const Preco::TCorrecao k = Preco::NormalizaARD(*dados, e);
    if (!k.Nada() || !k.erros.isEmpty()) {
        CorrigeArmas(k, mat, mag);
        e.material = TextoArmas(mat);
        e.melhoria = std::max(0, mag->currentIndex());
    }
    const Preco::TResultadoPreco r = Preco::CalculaARD(*dados, e);
    escreveResultado(aba, r.nome, r.preco, r.codigo, r.detalhe, r.linhas);
}

// There is no correction step here and the edited spell is not passed: the price comes from the
// cover, the pages and the grid rows. Cover and pages go as plain indexes, -1 when nothing is
// selected.
void TFrmCustom::CalculaGRM()
{
    if (!Sessao().FormReady)
        return;
    Uteis::Trace(QStringLiteral("TFrmCustom.CalculaGRM"));
    Preco::TEscolhaGrimorio e;
    e.idItem = IdItemArmas();
    e.capa = CmbGrmCap->currentIndex();
    e.pagina = CmbGrmPag->currentIndex();
    e.linhas = linhasGrade(int(Preco::Aba::Grimorios));
    const Preco::TResultadoPreco r = Preco::CalculaGRM(*dados, e);
    escreveResultado(int(Preco::Aba::Grimorios), r.nome, r.preco, r.codigo, r.detalhe, r.linhas);
}

// The fields each bonus type enables, then the calculation.
void TFrmCustom::CmbItmBonChange()
{
    if (!Sessao().FormReady)
        return;
    // Clearing with signals blocked keeps each emptied field from starting a calculation of its
    // own; the single one at the end sees all the fields settled.
    const auto limpa = [](QLineEdit *e) {
        const QSignalBlocker bloqueio(e);
        e->clear();
    };
    const QString rm = Uteis::DigitsOnly(EdtRM->text());
    // An empty field is left empty, but a typed value below 13 is raised: "9" becomes "13", while
    // "15" stays. Four digits are enough for the comparison and cannot overflow.
    if (!rm.isEmpty() && rm.left(4).toInt() < 13) {
        {
            const QSignalBlocker bloqueio(EdtRM);
            EdtRM->setText(QStringLiteral("13"));
        }
        if (Mensagem)
            Mensagem->Erro(QStringLiteral("O Valor Mínimo de RM é 13"));
    }
    // The rules below depend on the position in the list, so reordering its entries means changing
    // these numbers too.
    const int t = CmbItmBon->currentIndex();
    LayCA->show();
    LayRM->show();
    LayPers->setEnabled(t == 2);
    EdtPerAviso->setVisible(t != 2);
    // Fields that do not apply are emptied as well as disabled or hidden, because CalculaITM reads
    // their text without checking their state.
    if (t != 2)
        limpa(EdtPer);
    LayAtributos->setEnabled(t == 7);
    EdHabAviso->setVisible(t != 7);
    if (t != 7)
        for (QLineEdit *e : {EdtFor, EdtDes, EdtCon, EdtInt, EdtSab, EdtCar})
            limpa(e);
    const bool resiste = QList<int>{2, 5, 6, 7, 8, 10, 11, 12, 13}.contains(t);
    LayResist->setVisible(resiste);
    if (!resiste)
        limpa(EdtRes);
    // For types 1 to 14 this list and the one above are complementary: type 3 loses both
    // resistance and RM, type 7 keeps both. Type 0 is in neither, so it hides resistance but keeps
    // RM.
    if (QList<int>{1, 3, 4, 9, 14}.contains(t)) {
        LayRM->hide();
        limpa(EdtRM);
    }
    CalculaITM();
}

void TFrmCustom::CalculaITM()
{
    TSessao &s = Sessao();
    // A stored code shows its stored price until a control changes.
    if (!s.FormReady || precoGuardado())
        return;
    Uteis::Trace(QStringLiteral("TFrmCustom.CalculaITM"));
    const TBlocoMagia &b = m_blocos[int(Preco::Aba::Maravilhosos)];
    Preco::TEscolhaMaravilhoso e;
    e.nomeItem = s.vItem.vCstItem;
    e.tipo = TextoArmas(CmbItmBon);
    // Proprio is the fallback when neither of the other two buttons is checked.
    e.espaco = RbIncomum->isChecked() ? Preco::TEscolhaMaravilhoso::Incomum
        : RbOff->isChecked()          ? Preco::TEscolhaMaravilhoso::SemLimite
                                      : Preco::TEscolhaMaravilhoso::Proprio;
    e.continuo = RbContinuo->isChecked();
    // Continuous use wins over unlimited, and usoEditado below follows the same order.
    e.ilimitado = !e.continuo && b.RbIlm && b.RbIlm->isChecked();
    e.reqPericia = ChkReqPer->isChecked();
    e.reqEspecifico = ChkReqEsp->isChecked();
    e.semCustoMaterial = ChkCstMat->isChecked();
    const QLineEdit *atributos[6] = {EdtFor, EdtDes, EdtCon, EdtInt, EdtSab, EdtCar};
    for (int i = 0; i < 6; ++i)
        e.atributos[i] = atributos[i]->text();
    e.rm = EdtRM->text();
    e.ca = EdtCA->text();
    e.resistencia = EdtRes->text();
    e.valorDiferenciado = EdtItmVlr->text();
    e.linhas = linhasGrade(int(Preco::Aba::Maravilhosos));
    e.magia = MagiaEditadaArmas(b);
    // Describes the use of the spell being edited. A per-day count of 3 gives "3/dia"; with no
    // other use checked the result is "Comando".
    e.usoEditado = e.continuo                      ? QStringLiteral("Continuo")
        : b.RbIlm && b.RbIlm->isChecked()          ? QStringLiteral("Ilimitado")
        : b.RbDia && b.RbDia->isChecked() && b.Dia ? b.Dia->currentText() + QStringLiteral("/dia")
                                                   : QStringLiteral("Comando");
    e.pericia = TextoArmas(CmbPer);
    e.periciaBonus = EdtPer->text();
    const Preco::TResultadoMaravilhoso r = Preco::CalculaITM(*dados, e);
    // A stop leaves before anything is written, so the previous price, code and breakdown remain,
    // and focus goes to the bonus list.
    if (!r.parada.isEmpty()) {
        if (Mensagem)
            Mensagem->Alerta(r.parada);
        CmbItmBon->setFocus();
        return;
    }
    escreveResultado(int(Preco::Aba::Maravilhosos), r.nome, r.preco, r.codigo, r.detalhe, r.linhas);
}

// Rods and staffs restore nothing from a stored code, the single-spell tabs only their spell: they show
// the stored price until a control changes.
bool TFrmCustom::precoGuardado() const
{
    // True only during the opening calculation of an item that arrives with a code. An item
    // without one is priced at once, and later changes are always calculated.
    return m_abrindo && !Sessao().vItem.vCstCodigo.isEmpty();
}

void TFrmCustom::CalculaBAS()
{
    if (!Sessao().FormReady || precoGuardado())
        return;
    Uteis::Trace(QStringLiteral("TFrmCustom.CalculaBAS"));
    const TBlocoMagia &b = m_blocos[int(Preco::Aba::Bastoes)];
    Preco::TEscolhaBastao e;
    e.nomeItem = Sessao().vItem.vCstItem;
    e.idItem = IdItemArmas();
    e.valor = RbBasJoia->isChecked()   ? Preco::TEscolhaBastao::Joia
        : RbBasArma->isChecked()       ? Preco::TEscolhaBastao::Arma
                                       : Preco::TEscolhaBastao::Simples;
    e.valorJoia = EdtBasVal->text();
    e.qualidade = std::max(0, CmbBasMag->currentIndex());
    e.magia = MagiaEditadaArmas(b);
    // Neither button checked means no use at all. The buttons and lists are used without a null
    // test, so this tab must have them all.
    e.uso = b.RbDia->isChecked() ? Preco::TEscolhaBastao::PorDia
        : b.RbCrg->isChecked()   ? Preco::TEscolhaBastao::Cargas
                                 : Preco::TEscolhaBastao::Nenhum;
    e.dia = b.Dia->currentText();
    e.cargas = b.Crg->currentText();
    // escreveResultado replaces this code on every run, so the next calculation receives the code
    // that this one produced.
    e.codigoAnterior = Sessao().vItem.vCstCodigo;
    const Preco::TResultadoPreco r = Preco::CalculaBAS(*dados, e);
    escreveResultado(int(Preco::Aba::Bastoes), r.nome, r.preco, r.codigo, r.detalhe, {});
}

void TFrmCustom::CalculaCAJ()
{
    if (!Sessao().FormReady || precoGuardado())
        return;
    Uteis::Trace(QStringLiteral("TFrmCustom.CalculaCAJ"));
    const int aba = int(Preco::Aba::Cajados);
    TBlocoMagia &b = m_blocos[aba];
    Preco::TEscolhaCajado e;
    e.nomeItem = Sessao().vItem.vCstItem;
    e.valor = EdtCajVal->text();
    e.qualidade = std::max(0, CmbCajMag->currentIndex());
    e.linhas = linhasGrade(aba);
    e.magia = MagiaEditadaArmas(b);
    e.cargasEditadas = CmbCajCrg->currentIndex() >= 0 ? CmbCajCrg->currentText() : QString();
    const Preco::TResultadoCajado r = Preco::CalculaCAJ(*dados, e);
    // The rows come back in their new order, whole.
    for (int l = 0; l < b.Grid->rowCount() && l < r.linhas.size(); ++l)
        for (int c = 0; c < 6; ++c) {
            // Column 0 is copied here too, since escreveResultado skips it: after a reorder, a row
            // would otherwise keep its old first cell beside another row's values.
            const QTableWidgetItem *it = b.Grid->item(l, c);
            if (!it || it->text() != r.linhas[l][c])
                b.Grid->setItem(l, c, new QTableWidgetItem(r.linhas[l][c]));
        }
    // Signals are blocked so that moving the list does not start a second calculation inside this
    // one.
    if (r.selecionaUmaCarga) {
        const QSignalBlocker bloqueio(CmbCajCrg);
        CmbCajCrg->setCurrentIndex(0);
    }
    // While one charge per spell is possible the box can be used, and the charges list rests only
    // if it is checked. Otherwise the box is cleared with signals blocked, so ChkCajCrgChange does
    // not run and the list must be enabled here.
    if (r.umaCarga) {
        ChkCajCrg->setEnabled(true);
        CmbCajCrg->setEnabled(!ChkCajCrg->isChecked());
    } else {
        const QSignalBlocker bloqueio(ChkCajCrg);
        ChkCajCrg->setChecked(false);
        ChkCajCrg->setEnabled(false);
        CmbCajCrg->setEnabled(true);
    }
    escreveResultado(aba, r.nome, r.preco, r.codigo, r.detalhe, r.linhas);
}

void TFrmCustom::BtnCajMagDelClick()
{
    QTableWidget *g = m_blocos[int(Preco::Aba::Cajados)].Grid;
    if (DelGrid())
        CalculaCAJ();
    // Checked again after any recalculation, on the rows as they now stand. A cell reading "2"
    // rules the box out; an empty or missing one counts as 0 and does not. An empty grid leaves
    // the box available.
    bool umaCarga = true;
    for (int l = 0; l < g->rowCount(); ++l) {
        const QTableWidgetItem *it = g->item(l, 3);
        if (Uteis::DigitsOnly(it ? it->text() : QString()).left(3).toInt() > 1)
            umaCarga = false;
    }
    ChkCajCrg->setEnabled(umaCarga);
    // With no rows left, the charges list is opened even if the box is still checked.
    if (g->rowCount() == 0)
        CmbCajCrg->setEnabled(true);
}

void TFrmCustom::ChkCajCrgChange()
{
    if (ChkCajCrg->isChecked()) {
        // This only sets the controls and does no pricing itself. The index change is not blocked,
        // so the list's own change event still goes out if the index moves.
        CmbCajCrg->setCurrentIndex(0);
        CmbCajCrg->setEnabled(false);
    } else {
        CmbCajCrg->setEnabled(true);
    }
}

void TFrmCustom::CalculaPOT()
{
    calculaUmaMagia(int(Preco::Aba::Pocoes));
}

void TFrmCustom::CalculaVAR()
{
    calculaUmaMagia(int(Preco::Aba::Varinhas));
}

void TFrmCustom::CalculaPER()
{
    calculaUmaMagia(int(Preco::Aba::Pergaminhos));
}

void TFrmCustom::CalculaCNJ()
{
    calculaUmaMagia(int(Preco::Aba::Conjuracao));
}

// Shared by the four single-spell tabs. The tab index picks the grid block and the item kind, with
// Conjuracao as the fallback for any index not tested.
void TFrmCustom::calculaUmaMagia(int aba)
{
    if (!Sessao().FormReady || precoGuardado())
        return;
    Uteis::Trace(QStringLiteral("TFrmCustom.CalculaUmaMagia"));
    Preco::TEscolhaUmaMagia e;
    e.tipo = aba == int(Preco::Aba::Pocoes)   ? Preco::TipoUmaMagia::Pocao
        : aba == int(Preco::Aba::Varinhas)    ? Preco::TipoUmaMagia::Varinha
        : aba == int(Preco::Aba::Pergaminhos) ? Preco::TipoUmaMagia::Pergaminho
                                              : Preco::TipoUmaMagia::Conjuracao;
    e.nomeItem = Sessao().vItem.vCstItem;
    e.magia = MagiaEditadaArmas(m_blocos[aba]);
    // The level list can hold a selection while no class is chosen; a level without its class is
    // dropped.
    if (e.magia.classe.isEmpty())
        e.magia.nivel.clear();
    if (aba == int(Preco::Aba::Varinhas))
        e.material = TextoArmas(CmbVarMat);
    e.codigoAnterior = Sessao().vItem.vCstCodigo;
    const Preco::TResultadoUmaMagia r = Preco::CalculaUmaMagia(*dados, e);
    // Without a spell nothing is written, so the price, code and name already shown remain.
    if (r.semMagia)
        return;
    // Unlike the stop in CalculaITM, this warning does not prevent the result from being written.
    if (!r.alerta.isEmpty() && Mensagem)
        Mensagem->Alerta(r.alerta);
    escreveResultado(aba, r.nome, r.preco, r.codigo, r.detalhe, {});
}

namespace CustomUi {

// Fills the shared table by tab index; calling it again just stores the same functions. A tab not
// listed keeps an empty std::function, which throws when called, so it has to be tested first.
void RegistrarCalculadoras()
{
    auto &c = TFrmCustom::Calculadoras();
    c[int(Preco::Aba::Armas)] = [](TFrmCustom &f) { f.CalculaARM(); };
    c[int(Preco::Aba::Municoes)] = [](TFrmCustom &f) { f.CalculaMUN(); };
    c[int(Preco::Aba::Armaduras)] = [](TFrmCustom &f) { f.CalculaARD(); };
    c[int(Preco::Aba::Escudos)] = [](TFrmCustom &f) { f.CalculaESC(); };
    c[int(Preco::Aba::Grimorios)] = [](TFrmCustom &f) { f.CalculaGRM(); };
    // Goes through the bonus handler instead of CalculaITM, so the fields are laid out for the
    // type even when the stored price is kept on opening.
    c[int(Preco::Aba::Maravilhosos)] = [](TFrmCustom &f) { f.CmbItmBonChange(); };
    c[int(Preco::Aba::Bastoes)] = [](TFrmCustom &f) { f.RbBasSimChange(); };
    c[int(Preco::Aba::Cajados)] = [](TFrmCustom &f) { f.EdtCajValChange(); };
    c[int(Preco::Aba::Pocoes)] = [](TFrmCustom &f) { f.CmbPotNvChange(); };
    c[int(Preco::Aba::Varinhas)] = [](TFrmCustom &f) { f.CmbVarMatChange(); };
    c[int(Preco::Aba::Pergaminhos)] = [](TFrmCustom &f) { f.CmbPerNvChange(); };
    c[int(Preco::Aba::Conjuracao)] = [](TFrmCustom &f) { f.CmbCnjNvChange(); };
}

}

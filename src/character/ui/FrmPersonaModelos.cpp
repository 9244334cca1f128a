// The identity page's templates and the permanent form.

#include "FrmPersona.h"
#include "PersonaComum.h"

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "FrmNiveis.h"
#include "Guia.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

// --- Templates and the permanent form.

namespace {

// Gives null when the rules are not linked, so each caller tests the pointer before using it.
IRegrasModelos *RegrasModelosPersona()
{
    return TFrmPersona::Ligacoes().RegrasModelos ? TFrmPersona::Ligacoes().RegrasModelos() : nullptr;
}

// The item chosen, when it is a name: not the empty first item, not the design item.
QString NomeEscolhido(const QComboBox *c)
{
    // The Listar item is turned into an empty name, so callers handle it like no choice at all.
    // BtnSetModClick reads the combo itself because there the two cases differ.
    const QString t = PersonaUi::Escolhido(c);
    return t == QLatin1String(ModelosPersona::Listar) ? QString() : t;
}

void AlertaPersona(const QString &texto)
{
    if (TFrmPersona::Ligacoes().Alerta)
        TFrmPersona::Ligacoes().Alerta(texto);
}

}

// Fills one slot's template list the first time its combo, or its level combo, is pressed. The
// slot is 1 or 2 and also indexes m_modelosListados as slot - 1, so no other number may be passed.
void TFrmPersona::CmbModClick(int slot)
{
    PersonaUi::TTraco t("CmbModClick");
    const TCampanha &c = Campanha();
    if (c.vModelos < 0 || m_modelosListados[slot - 1])
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    if (!regras)
        return;
    // Marked only once the rules are at hand: a press made while they are not linked leaves the
    // flag down, and the next press tries again.
    m_modelosListados[slot - 1] = true;
    QComboBox *combo = slot == 2 ? CmbMod2 : CmbMod;
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &r = PersonagemRegras();
    // Gathers what decides which templates are offered. Alignment and size come from the combos,
    // not from the stored character, so choices not yet saved count too; each is -1 when nothing
    // is chosen.
    TOfertaModelo o;
    o.slot = slot;
    o.inteligencia = r.atributos[3];
    o.sabedoria = r.atributos[4];
    o.carisma = r.atributos[5];
    o.lei = CmbTen1->currentIndex();
    o.moral = CmbTen2->currentIndex();
    o.tamanho = CmbTAM->currentIndex();
    o.tipo = e.tipoCriatura;
    o.subtipos = e.subtiposCriatura;
    // Read from the first slot's record for both slots, so the list for slot 2 is built knowing
    // which template slot 1 holds.
    o.modelo1 = Uteis::GetTag(e.registroModelo, QStringLiteral("MODELO"));
    o.nivelArcano = e.nivelArcano;
    o.nivel = r.nivel;
    const QString condicao = ModelosPersona::Condicao(regras->IdTipo(e.tipoCriatura), c.vModelos, c.vFontes);
    // Must be read before the combo is cleared in the block below. The block also ends the signal
    // blocker before the level combo is filled.
    const QString lembrada = NomeEscolhido(combo);
    {
        const QSignalBlocker b(combo);
        combo->clear();
        combo->addItems(ModelosPersona::Oferecidos(regras->Modelos(condicao), o));
        combo->setCurrentIndex(lembrada.isEmpty() ? -1 : combo->findText(lembrada));
    }
    // The level combo of the same slot is filled along with the list, from the character's level
    // and the value the sheet holds for that slot.
    PersonaUi::Niveis(slot == 2 ? CmbModNv2 : CmbModNv, r.nivel,
           PersonaUi::LeFicha(QStringLiteral("Modelo"), slot == 2 ? QStringLiteral("MOD_NV2") : QStringLiteral("MOD_NV")));
}

// Only proposes the new template's level adjustment in the edit; nothing is applied until
// BtnSetModClick. A combo cleared to -1 returns early and leaves the typed adjustment alone.
void TFrmPersona::CmbModChange(int slot)
{
    QComboBox *combo = slot == 2 ? CmbMod2 : CmbMod;
    if (!Pronto() || Sessao().vPreenchendo || combo->currentIndex() < 0)
        return;
    const TEstadoPersonagem &e = EstadoPersonagem();
    const QString nome = NomeEscolhido(combo);
    // The template in force chosen again keeps the adjustment the user typed.
    if (nome == Uteis::GetTag(slot == 2 ? e.registroModelo2 : e.registroModelo, QStringLiteral("MODELO")))
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    // A blank item or the Listar item gives an empty name, and then no record is looked up.
    const QString registro = regras && !nome.isEmpty() ? regras->RegistroModelo(nome) : QString();
    (slot == 2 ? EdtModAjst2 : EdtModAjst)->setText(Uteis::GetTag(registro, QStringLiteral("AJUSTENIVEL")));
}

void TFrmPersona::BtnSetModClick(int slot)
{
    PersonaUi::TTraco t("BtnSetModClick");
    QComboBox *combo = slot == 2 ? CmbMod2 : CmbMod;
    // Nothing chosen, or the Listar item, leaves the slot as it is. The blank item passes this
    // test on purpose, since it is the way to empty the slot from the list.
    if (combo->currentIndex() < 0 || combo->currentText() == QLatin1String(ModelosPersona::Listar))
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    if (!regras)
        return;
    const QString nome = combo->currentText();
    const QString registro = nome.isEmpty() ? QString() : regras->RegistroModelo(nome);
    if (registro.isEmpty()) {
        // The empty item: the slot holds no template any more; nothing else changes.
        TiraModelo(slot);
    } else {
        const TModeloAplicado a = ModelosPersona::Aplica(slot, registro);
        // The limit is only announced; the template has already been applied by the call above.
        if (a.limitaDV)
            AlertaPersona(QString::fromUtf8(ModelosPersona::AlertaDV));
        // The combos are set to the template's alignment first and locked after. A template that
        // does not fix the alignment unlocks them again, which undoes the lock of one applied
        // earlier.
        MostraAplicado(a.tamanho, a.tendencia1, a.tendencia2);
        CmbTen1->setEnabled(!a.fixaTendencia);
        CmbTen2->setEnabled(!a.fixaTendencia);
    }
    // Has to follow the change of slot, because it works out the levels from the adjustments as
    // they stand on the page at that moment.
    MostraNiveis();
    Desabilita();
}

// Empties the slot in the character and clears its adjustment. It does not touch the template
// combos and does not call Desabilita; both callers see to that themselves.
void TFrmPersona::TiraModelo(int slot)
{
    ModelosPersona::Remove(slot);
    // A removed template adds nothing to the total the save writes; the second slot goes
    // with the first.
    (slot == 2 ? EdtModAjst2 : EdtModAjst)->clear();
    if (slot == 1) {
        EdtModAjst2->clear();
        LayMod2->hide();
    }
}

// Shared by templates, forms and races. An empty text means that the applied item does not set
// that value, so the combo keeps what it shows.
void TFrmPersona::MostraAplicado(const QString &tamanho, const QString &tendencia1, const QString &tendencia2)
{
    if (!tamanho.isEmpty())
        CmbTAM->setCurrentIndex(CmbTAM->findText(tamanho));
    // The index is taken back from the combo after the change. A size the list does not hold
    // leaves the combo at -1, and the guard keeps that out of the rules.
    if (CmbTAM->currentIndex() >= 0)
        PersonagemRegras().tamanho = CmbTAM->currentIndex();
    if (!tendencia1.isEmpty())
        CmbTen1->setCurrentIndex(CmbTen1->findText(tendencia1));
    if (!tendencia2.isEmpty())
        CmbTen2->setCurrentIndex(CmbTen2->findText(tendencia2));
}

void TFrmPersona::BtnDelModClick(int slot)
{
    PersonaUi::TTraco t(slot == 2 ? "BtnDelMod2Click" : "BtnDelModClick");
    QComboBox *combo = slot == 2 ? CmbMod2 : CmbMod;
    {
        // The removal is done by TiraModelo below, so the combo's own change signal is held back.
        const QSignalBlocker b(combo);
        combo->setCurrentIndex(-1);
    }
    TiraModelo(slot);
    Desabilita();
}

int TFrmPersona::MetodoForma() const
{
    return ModelosPersona::Metodo(RbFrm01->isChecked(), RbFrm02->isChecked(), RbFrm03->isChecked());
}

void TFrmPersona::CmbFormaClick()
{
    PersonaUi::TTraco t("CmbFormaClick");
    const int metodo = MetodoForma();
    // Zero stands for no method marked. The list of forms depends on the method, so nothing can be
    // offered yet.
    if (metodo == 0) {
        AlertaPersona(QString::fromUtf8(ModelosPersona::AlertaMetodo));
        return;
    }
    const int nvForma = PersonaUi::Indice(PersonaUi::Escolhido(CmbFrmNv)), nvModelo = PersonaUi::Indice(PersonaUi::Escolhido(CmbModNv));
    // Warns when both levels are above zero and the template's is the lower: 3 against 5 warns, 5
    // against 3 does not, and a zero on either side does not. It is only a notice, and the list is
    // still built.
    if (!NomeEscolhido(CmbMod).isEmpty() && nvForma > 0 && nvModelo > 0 && nvModelo < nvForma)
        AlertaPersona(QString::fromUtf8(ModelosPersona::AlertaNivelForma));
    // Two items mean the blank one plus at least one form. The list is reused only for the method
    // it was built for; a list that came back without forms is asked for again on the next press.
    if (CmbForma->count() >= 2 && m_metodoFormas == metodo)
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    if (!regras)
        return;
    const TEstadoPersonagem &e = EstadoPersonagem();
    // The first entry of niveis is not counted: six entries give 5, and an empty list gives -1,
    // which the max raises to 0.
    const TCondicaoFormas c = ModelosPersona::CondicaoFormas(metodo, Campanha().vFontes,
                                                             std::max<int>(0, e.niveis.size() - 1), e.tipoCriatura);
    const QString lembrada = NomeEscolhido(CmbForma);
    {
        const QSignalBlocker b(CmbForma);
        CmbForma->clear();
        CmbForma->addItem(QString());
        CmbForma->addItems(regras->Formas(c));
        CmbForma->setCurrentIndex(lembrada.isEmpty() ? -1 : CmbForma->findText(lembrada));
    }
    // Recorded only after the list is in place. If the rules were missing, the old value remains
    // and the next press builds the list again.
    m_metodoFormas = metodo;
    PersonaUi::Niveis(CmbFrmNv, PersonagemRegras().nivel, PersonaUi::LeFicha(QStringLiteral("Forma"), QStringLiteral("FRM_NV")));
}

void TFrmPersona::CmbFormaChange()
{
    if (!Pronto() || Sessao().vPreenchendo || CmbForma->currentIndex() < 0)
        return;
    const QString nome = NomeEscolhido(CmbForma);
    // The form already in force, chosen again, keeps the adjustment typed by the user. Any other
    // form replaces it with the one from its record, but is not applied before BtnSetFrmClick.
    if (nome == Uteis::GetTag(PersonagemRegras().registroCorpoAlt, QStringLiteral("MONSTRO")))
        return;
    IRegrasModelos *regras = RegrasModelosPersona();
    const QString registro = regras && !nome.isEmpty() ? regras->RegistroForma(nome) : QString();
    EdtFrmAjst->setText(Uteis::GetTag(registro, QStringLiteral("AJUSTENIVEL")));
}

void TFrmPersona::RbFrm01Change()
{
    if (!Pronto())
        return;
    // Rebuilds the list only when it belongs to another method or holds no forms, so a second call
    // for the same switch of buttons stops here once the list is filled.
    if (CmbForma->count() < 2 || m_metodoFormas != MetodoForma())
        CmbFormaClick();
}

void TFrmPersona::BtnSetFrmClick()
{
    PersonaUi::TTraco t("BtnSetFrmClick");
    const QString nome = NomeEscolhido(CmbForma);
    IRegrasModelos *regras = RegrasModelosPersona();
    // Unlike a template slot, a blank choice removes nothing here; BtnDelFrmClick is the way to
    // drop a form.
    if (nome.isEmpty() || !regras)
        return;
    // The form is applied first, because the size it returns is what the page then shows, and the
    // levels are worked out last.
    const QString tamanho = ModelosPersona::AplicaForma(regras->RegistroForma(nome));
    MostraAplicado(tamanho);
    MostraNiveis();
    Desabilita();
}

void TFrmPersona::BtnDelFrmClick()
{
    PersonaUi::TTraco t("BtnDelFrmClick");
    {
        const QSignalBlocker b(CmbForma);
        CmbForma->setCurrentIndex(-1);
    }
    ModelosPersona::RemoveForma();
    Desabilita();
}

// Recomputes the levels from the experience and the page's total adjustment, then writes the
// result to the character state, the levels page and the store. Without a levels page there is no
// experience to read, and none of the three is updated.
void TFrmPersona::MostraNiveis()
{
    IFormNiveis *niveis = Ligacoes().Niveis ? Ligacoes().Niveis() : nullptr;
    if (!niveis)
        return;
    // Text that is not a whole number becomes 0 through toInt.
    const TNiveisAjuste n = AjusteNivel::Niveis(niveis->XP().trimmed().toInt(), AjusteTotal());
    EstadoPersonagem().ajusteNivel = n.ajuste;
    niveis->SetAjuste(QString::number(n.ajuste));
    niveis->SetNEP(QString::number(n.nep));
    niveis->SetNV(QString::number(n.nivel));
    ModelosPersona::GravaNiveis(n);
}

void TFrmPersona::BtnSetRacClick()
{
    PersonaUi::TTraco t("BtnSetRacClick");
    if (CmbRac->currentIndex() < 0 || CmbRac->currentText().isEmpty()) {
        TResize->start();
        return;
    }
    TLigacoesPersona &l = Ligacoes();
    const TSessao &s = Sessao();
    IFormNiveis *niveis = l.Niveis ? l.Niveis() : nullptr;
    IRegrasRaca *regras = l.RegrasRaca ? l.RegrasRaca() : nullptr;
    if (!regras)
        return;
    // The page's values go in p and the stores and callbacks in sv, so that Racas::Aplica can work
    // without touching a widget. The levels page may be missing: the race is still applied, with
    // an empty experience.
    TPaginaRaca p;
    p.escolhida = CmbRac->currentText();
    p.idade = EdtIdade->text();
    p.altura = EdtAltura->text();
    p.peso = EdtPeso->text();
    // Only whether an alignment is chosen is passed on, not which one.
    p.tendencia1 = CmbTen1->currentIndex() >= 0;
    p.tendencia2 = CmbTen2->currentIndex() >= 0;
    p.ajuste = PersonaUi::FontesAjuste(this);
    p.xp = niveis ? niveis->XP() : QString();
    TServicosRaca sv;
    sv.regras = regras;
    sv.ficha = &Uteis::Store(Uteis::Doc::Ficha);
    sv.conf = &Uteis::Store(Uteis::Doc::Conf);
    sv.campanha = Guia::NaCampanha(s.vID_CMP);
    sv.idPer = s.vID_PER;
    sv.LerConf = l.LerConf;
    sv.GravaConf = l.GravaConf;
    sv.RollDie = l.RollDie;
    sv.Hoje = l.Hoje;
    const TResultadoRaca r = Racas::Aplica(p, sv);
    // With any other outcome nothing on the page changes.
    if (r.estado != TResultadoRaca::Aplicada)
        return;

    // Age, height, weight and experience are optional in the result. One left unset means that the
    // text on the page stays.
    if (r.idade)
        EdtIdade->setText(*r.idade);
    if (r.altura)
        EdtAltura->setText(*r.altura);
    if (r.peso)
        EdtPeso->setText(*r.peso);
    MostraAplicado(r.tamanho, r.tendencia1, r.tendencia2);
    if (niveis) {
        if (r.xp)
            niveis->SetXP(*r.xp);
        niveis->SetAjuste(QString::number(r.niveis.ajuste));
        niveis->SetNEP(QString::number(r.niveis.nep));
        niveis->SetNV(r.nv);
    }
    // An error can come together with an applied race, so it is reported here and does not stop
    // the steps that follow.
    if (!r.erro.isEmpty() && l.Erro)
        l.Erro(r.erro);

    // Remembered for the save: Contexto passes it on, and BtnSalvarClick uses it to tell whether
    // the page may have been handed over to the advancement page.
    RacaAplicada = true;
    if (l.SetaTalentos)
        l.SetaTalentos();
    Desabilita();
    // The new race's languages show at once: the grid stayed empty until the page was
    // loaded again (after a class was applied).
    GridIDM->setRowCount(1);
    // Cutting the grid to its heading row drops the previous race's languages. With no current
    // cell there is no slot to write to, so the add button goes off as well.
    GridIDM->setCurrentCell(-1, -1);
    BtnAddIDM->setEnabled(false);
    if (l.MontaIdiomas) {
        l.MontaIdiomas();
        MostraIdiomas();
    }
    TResize->start();
}

void TFrmPersona::MostraIdiomas()
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    GridIDM->clearContents();
    // Row 0 is the heading and comes from the first entry of idiomas. The grid never falls below
    // that one row, even when the list is empty; value(c) gives an empty text for an entry with
    // fewer than three columns.
    GridIDM->setRowCount(std::max<int>(1, e.idiomas.size()));
    for (int i = 0; i < e.idiomas.size(); ++i)
        for (int c = 0; c < 3; ++c)
            GridIDM->setItem(i, c, new QTableWidgetItem(e.idiomas[i].value(c)));
    PersonagemUi::CabecalhoGrade(GridIDM);
    GridIDM->setCurrentCell(-1, -1);
    BtnAddIDM->setEnabled(false);
    PersonagemUi::CopulaCombo(CmbIDM, true, e.idiomasEscolha);
}

void TFrmPersona::BtnAddIDMClick()
{
    if (CmbIDM->currentIndex() < 0 || CmbIDM->currentText().isEmpty())
        return;
    // Only a chosen slot row: the heading and the race's own languages are never written.
    const int linha = GridIDM->currentRow();
    if (linha < 1 || !Identidade::OrigemEscolhivel(PersonaUi::Celula(GridIDM, linha, 2)))
        return;
    const QString nome = CmbIDM->currentText();
    // An unlinked look-up stores the id 0 beside the name. The choice lives only in the grid until
    // Pagina collects the rows for the save.
    const int id = Ligacoes().LookupID ? Ligacoes().LookupID(QStringLiteral("idiomas"), QStringLiteral("IDIOMA"), nome) : 0;
    GridIDM->setItem(linha, 0, new QTableWidgetItem(QString::number(id)));
    GridIDM->setItem(linha, 1, new QTableWidgetItem(nome));
    Desabilita();
}

void TFrmPersona::GridIDMCellClick(int coluna, int linha)
{
    (void)coluna;
    if (linha < 0) {
        BtnAddIDM->setEnabled(false);
        return;
    }
    CmbIDM->setCurrentIndex(CmbIDM->findText(PersonaUi::Celula(GridIDM, linha, 1)));
    // Same test as in BtnAddIDMClick, so the button is on only for a row that the click would
    // accept.
    BtnAddIDM->setEnabled(linha >= 1 && Identidade::OrigemEscolhivel(PersonaUi::Celula(GridIDM, linha, 2)));
}

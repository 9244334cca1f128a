// The identity page's race and languages, and the body, looks and alignment.

#include "FrmPersona.h"
#include "PersonaComum.h"

#include "EstadoPersonagem.h"
#include "FrmNiveis.h"
#include "PaginaLeitura.h"
#include "Campos.h"
#include "RacasCampanha.h"
#include "Sessao.h"
#include "Tags.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <utility>

// --- Race and languages.

bool TFrmPersona::eventFilter(QObject *alvo, QEvent *evento)
{
    // The looks edits have no handler of their own for losing focus; it is caught here and passed
    // to EdtTpCabExit.
    if (evento->type() == QEvent::FocusOut) {
        for (QLineEdit *x : {EdtCorCab, EdtTpCab, EdtCorEye, EdtCorPele})
            if (alvo == x)
                EdtTpCabExit(x);
    }
    // A filter sees the event before the combo does, so the list is filled by the time the combo
    // reacts to the press. The handlers return early when their list is already there, which keeps
    // later key presses cheap. The level combos share the handler of their template or form, since
    // that one fills both.
    if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress) {
        if (alvo == CmbRac)
            CmbRacClick();
        else if (alvo == CmbMod || alvo == CmbModNv)
            CmbModClick(1);
        else if (alvo == CmbMod2 || alvo == CmbModNv2)
            CmbModClick(2);
        else if (alvo == CmbForma || alvo == CmbFrmNv)
            CmbFormaClick();
        else if (alvo == CmbDivindade)
            CmbDivindadeClick();
        else if (alvo == CmbDOM)
            CmbDOMClick();
        else if (alvo == CmbOrg1 || alvo == CmbOrg2)
            CmbOrgClick(static_cast<QComboBox *>(alvo));
        else if (std::find(CmbCar.begin(), CmbCar.end(), alvo) != CmbCar.end())
            CmbCar01Click();
        else if (std::find(CmbDef.begin(), CmbDef.end(), alvo) != CmbDef.end())
            CmbDef01Click();
    }
    // The press is not swallowed: it goes on to the combo, which opens or moves as usual.
    return QWidget::eventFilter(alvo, evento);
}

void TFrmPersona::CmbRacClick()
{
    PersonaUi::TTraco t("CmbRacClick");
    if (CmbRac->count() > 1)
        return;
    // Taken before the list is replaced, so that the race can be found again by name afterwards.
    const QString lembrada = CmbRac->currentIndex() >= 0 ? CmbRac->currentText() : QString();
    const QString condicao = RacasCampanha::DaCampanha();
    const QString nomes = Ligacoes().ListaRacas ? Ligacoes().ListaRacas(condicao) : QString();
    PersonagemUi::CopulaCombo(CmbRac, true, nomes);
    // Runs from the end because removeItem shifts the items that follow. With blanks at 0 and 2,
    // item 2 goes first and index 0 still points at the other one.
    for (int i = CmbRac->count() - 1; i >= 0; --i)
        if (CmbRac->itemText(i).trimmed().isEmpty())
            CmbRac->removeItem(i);
    CmbRac->setCurrentIndex(lembrada.isEmpty() ? -1 : CmbRac->findText(lembrada));
}

int TFrmPersona::AjusteTotal() const
{
    // Uses the same page values that BtnSetRacClick hands to the race rules, so both work from the
    // same adjustments.
    return AjusteNivel::Total(PersonaUi::FontesAjuste(this));
}

// --- Body, looks and alignment.

void TFrmPersona::EdtAlturaChange()
{
    // A refill shows what is stored; it is no change of the user's.
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    PersonaUi::TTraco t("EdtAlturaChange");
    const QString virgula = Corpo::VirgulaDecimal(EdtAltura->text());
    // The field is rewritten only if the conversion changed something. The blocker stops setText
    // from entering this handler again, and the cursor is put back because setText moves it to the
    // end, which would disturb typing in the middle.
    if (virgula != EdtAltura->text()) {
        const QSignalBlocker b(EdtAltura);
        const int cursor = EdtAltura->cursorPosition();
        EdtAltura->setText(virgula);
        EdtAltura->setCursorPosition(cursor);
    }
    // The size is the race's: a typed height never changes it (99999 made a "Colossal+").
    Desabilita();
}

void TFrmPersona::ConfereCampo(QLineEdit *campo)
{
    // An empty field is accepted: its mark is removed and no limit is asked for.
    if (campo->text().trimmed().isEmpty()) {
        Campos::Limpar(campo);
        return;
    }
    const QString idRaca = EstadoPersonagem().idRaca;
    const bool temRaca = Identidade::IdPositivo(idRaca);
    const QString raca = temRaca ? CmbRac->currentText() : QString();
    QString motivo;
    if (campo == EdtIdade) {
        // Without a race, or without the link, the limits are a default TIdadesRaca and the race
        // name is empty when no race is set.
        const TIdadesRaca idades = temRaca && Ligacoes().Idades ? Ligacoes().Idades(idRaca) : TIdadesRaca{};
        motivo = Identidade::MotivoIdade(campo->text(), idades, raca);
    } else {
        // In another form the body is the creature's, not the race's: only a positive number is asked.
        const bool outraForma = !Uteis::GetTag(PersonagemRegras().registroCorpoAlt, QStringLiteral("MONSTRO")).isEmpty();
        // The race's measures are asked for only with a race set, no other form in force and the
        // link present. Otherwise a default TMedidasRaca goes to the check.
        const TMedidasRaca m =
            temRaca && !outraForma && Ligacoes().Medidas ? Ligacoes().Medidas(idRaca) : TMedidasRaca{};
        // Whatever is neither age nor height is checked as a weight, so only the three measure
        // fields may be passed in.
        motivo = campo == EdtAltura ? Corpo::MotivoAltura(campo->text(), m, raca) : Corpo::MotivoPeso(campo->text(), m, raca);
    }
    Campos::Marcar(campo, motivo);
}

bool TFrmPersona::ConfereMedidas()
{
    // All three are checked again at this point, because the limits depend on the race and form in
    // force, and these can change without the field being edited. Salvar stops when the result is
    // false.
    for (QLineEdit *x : {EdtIdade, EdtAltura, EdtPeso})
        ConfereCampo(x);
    return Campos::Conferir({EdtIdade, EdtAltura, EdtPeso});
}

namespace {

// The looks combo and its free-text edit, found by either of them; both null for any other.
std::pair<QComboBox *, QLineEdit *> ParAparencia(const TFrmPersona *f, const QObject *o)
{
    const std::pair<QComboBox *, QLineEdit *> pares[] = {{f->CmbCorCab, f->EdtCorCab},
                                                         {f->CmbTpCab, f->EdtTpCab},
                                                         {f->CmbCorEye, f->EdtCorEye},
                                                         {f->CmbCorPele, f->EdtCorPele}};
    for (const auto &p : pares)
        if (o == p.first || o == p.second)
            return p;
    // Both pointers are null here, and the callers test the one they need before using it.
    return {};
}

}

void TFrmPersona::CmbTpCabChange(QObject *sender)
{
    // A refill shows what is stored; it is no change of the user's.
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    PersonaUi::TTraco t("CmbTpCabChange");
    auto *combo = qobject_cast<QComboBox *>(sender);
    if (QLineEdit *edit = combo ? ParAparencia(this, combo).second : nullptr) {
        // The entry "Digitar" swaps the list for the free-text edit; any other entry shows the
        // list. Exactly one of the two is made visible.
        const bool digitar = combo->currentText() == QLatin1String("Digitar");
        edit->setVisible(digitar);
        combo->setVisible(!digitar);
        // Giving the edit the focus also prepares the way back: when the focus leaves it,
        // eventFilter calls EdtTpCabExit.
        if (digitar)
            edit->setFocus();
    }
    Desabilita();
}

void TFrmPersona::EdtTpCabExit(QObject *sender)
{
    auto *edit = qobject_cast<QLineEdit *>(sender);
    QComboBox *combo = edit ? ParAparencia(this, edit).first : nullptr;
    // The visibility test limits this to an edit that has taken the place of its combo; one that
    // is hidden has nothing to give back.
    if (!combo || !Pronto() || Sessao().vPreenchendo || !edit->isVisible())
        return;
    PersonaUi::TTraco t("EdtTpCabExit");
    // Only a blank edit returns to the list; with text in it the edit stays in view. The combo
    // still stands on "Digitar", so it is set to -1, otherwise choosing that entry again would be
    // no change of index. The blocker keeps CmbTpCabChange from running on this reset.
    if (edit->text().trimmed().isEmpty()) {
        combo->show();
        {
            const QSignalBlocker b(combo);
            combo->setCurrentIndex(-1);
        }
        edit->hide();
    }
    Desabilita();
}

void TFrmPersona::CmbTen1Change()
{
    // A refill shows what is stored; it is no change of the user's.
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    PersonaUi::TTraco t("CmbTen1Change");
    TEstadoPersonagem &e = EstadoPersonagem();
    // Both combos are read here. One with nothing chosen leaves its half of the stored alignment
    // as it was, and the check below uses that stored half.
    if (CmbTen1->currentIndex() >= 0)
        e.tendenciaLei = CmbTen1->currentText();
    if (CmbTen2->currentIndex() >= 0)
        e.tendenciaMoral = CmbTen2->currentText();
    QVector<QStringList> classes;
    const QVector<QStringList> &resumo = PersonagemRegras().niveisClasse;
    // Row 0 of the summary is skipped, so positions differ by one: f.linha 0 means classes[0],
    // which is row 1 of resumo. The message must therefore read the name from classes.
    for (int i = 1; i < resumo.size(); ++i)
        classes.append({resumo[i].value(ColResumoClasse::ID), resumo[i].value(ColResumoClasse::Nome)});
    const auto leitor = [](const QString &id) {
        return Ligacoes().PreRequisitosClasse ? Ligacoes().PreRequisitosClasse(id) : QString();
    };
    const Corpo::TFalhaTendencia f = Corpo::PrimeiraFalha(classes, e.tendenciaLei, e.tendenciaMoral, leitor);
    // The note is updated whether or not a class fails, since the flag passed in tells which of
    // the two holds for the new alignment.
    e.notaExcecoes = Corpo::Nota(e.notaExcecoes, f.linha >= 0);
    // Reported and noted, not refused: the chosen alignment stays.
    if (f.linha >= 0 && Ligacoes().Erro)
        Ligacoes().Erro(Corpo::MensagemTendencia(classes[f.linha].value(1), f.exigencia));
    Desabilita();
}

namespace {

// Serves both the picture and the token; the flag tells Corpo::Previa which one it is, and the
// height it returns fixes the size of the view.
void MostraPrevia(TPaginaLeitura *vista, const QString &endereco, bool token)
{
    const Corpo::TPrevia p = Corpo::Previa(endereco, token);
    vista->setFixedHeight(p.altura);
    vista->MostrarTexto(p.html, p.imagens);
}

}

// The previews follow the field also while the page fills, so they show what is stored.
void TFrmPersona::EdtLinkChange()
{
    PersonaUi::TTraco t("EdtLinkChange");
    MostraPrevia(WBImagem, EdtLink->text(), false);
    if (Pronto())
        Desabilita();
}

void TFrmPersona::EdtTokenChange()
{
    PersonaUi::TTraco t("EdtTokenChange");
    MostraPrevia(WebToken, EdtToken->text(), true);
    if (Pronto())
        Desabilita();
}

// The identity page's deity, domains, schools and organisations.

#include "FrmPersona.h"
#include "PersonaComum.h"

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "FrmNiveis.h"
#include "CaracteristicasPersona.h"
#include "Sessao.h"
#include "Stores.h"

#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>

// --- Deity, domains, schools and organisations.

namespace {

// A combo's list built again: the chosen text kept when it is still offered.
void ListaPersona(QComboBox *c, const QStringList &itens)
{
    // The text must be read before clear() drops it. Signals are blocked so that emptying and
    // refilling the combo does not reach its change slots as if the user had chosen. findText
    // gives -1 for a name missing from itens, which leaves nothing chosen.
    const QString lembrada = c->currentIndex() >= 0 ? c->currentText() : QString();
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(lembrada.isEmpty() ? -1 : c->findText(lembrada));
}

}

// Called by eventFilter on a mouse or key press, so the list is built just before the combo needs
// it. Two or more items count as already built; an empty combo, or one holding a single item, is
// rebuilt.
void TFrmPersona::CmbDivindadeClick()
{
    if (CmbDivindade->count() > 1)
        return;
    PersonaUi::TTraco t("CmbDivindadeClick");
    ListaPersona(CmbDivindade, Divindade::ListaDivindades(Ligacoes().Listas, Campanha().vFontes));
}

// Stores the deity in the character state and rebuilds the domain list for it with nothing chosen.
// Domains already added to GridDOM are left as they are.
void TFrmPersona::CmbDivindadeChange()
{
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    PersonaUi::TTraco t("CmbDivindadeChange");
    TEstadoPersonagem &e = EstadoPersonagem();
    e.divindade = PersonaUi::Escolhido(CmbDivindade);
    const QSignalBlocker b(CmbDOM);
    CmbDOM->clear();
    CmbDOM->addItems(Divindade::DominiosDaDivindade(Ligacoes().Listas, e.divindade, Campanha().vFontes));
    CmbDOM->setCurrentIndex(-1);
    Desabilita();
}

void TFrmPersona::BtnDelDivClick()
{
    CmbDivindade->setCurrentIndex(-1);
    Desabilita();
}

void TFrmPersona::CmbDOMClick()
{
    if (CmbDOM->count() > 1)
        return;
    PersonaUi::TTraco t("CmbDOMClick");
    ListaPersona(CmbDOM,
                 Divindade::DominiosDaDivindade(Ligacoes().Listas, EstadoPersonagem().divindade, Campanha().vFontes));
}

namespace {

// The grid's id column as the character's domain id list.
QString DominiosDaGrade(const QTableWidget *g)
{
    // The grid is the source here: adding and removing a domain both change the rows first and
    // then rebuild the whole id list from column 0.
    QStringList ids;
    for (int r = 0; r < g->rowCount(); ++r)
        ids << PersonaUi::Celula(g, r, 0);
    return Divindade::ListaIds(ids);
}

}

void TFrmPersona::BtnAddDOMClick()
{
    PersonaUi::TTraco t("BtnAddDOMClick");
    if (CmbDOM->currentIndex() < 0 || CmbDOM->currentText().isEmpty())
        return;
    const QString nome = CmbDOM->currentText();
    // Rows are matched by name in column 1. A domain already in the grid is written over in its
    // own row, so adding it twice never makes a second row.
    int linha = -1;
    for (int r = 0; r < GridDOM->rowCount() && linha < 0; ++r)
        if (PersonaUi::Celula(GridDOM, r, 1) == nome)
            linha = r;
    if (linha < 0) {
        linha = GridDOM->rowCount();
        GridDOM->setRowCount(linha + 1);
    }
    // The id is 0 when no look-up is linked, and the max below also turns a negative answer into
    // 0.
    const int id = Ligacoes().Listas.id ? Ligacoes().Listas.id(QStringLiteral("dominio"), QStringLiteral("DOMINIO"), nome) : 0;
    GridDOM->setItem(linha, 0, new QTableWidgetItem(QString::number(std::max(0, id))));
    GridDOM->setItem(linha, 1, new QTableWidgetItem(nome));
    EstadoPersonagem().dominios = DominiosDaGrade(GridDOM);
    MostraNotaDominios();
    Desabilita();
}

void TFrmPersona::MostraNotaDominios()
{
    // Clerics (class 3) take two domains at their first level; other classes that grant a
    // domain name it in their own feature.
    const TEstadoPersonagem &e = EstadoPersonagem();
    // The first entry of niveis is skipped. The min keeps the start inside an empty list: with
    // size 0 the range runs from begin() to end() and the answer is false, while with size 3
    // entries 1 and 2 are tested.
    const bool clerigo = std::any_of(e.niveis.begin() + std::min<qsizetype>(1, e.niveis.size()), e.niveis.end(),
                                     [](const QStringList &l) { return l.value(ColNivel::IdClasse).trimmed() == QLatin1String("3"); });
    // One row in the grid gives 1 and the singular text, no rows give 2 and the plural one. With
    // two rows or more the value is zero or negative, and the label is hidden.
    const int faltam = 2 - GridDOM->rowCount();
    LbDomNota->setVisible(e.dominio && clerigo && faltam > 0);
    LbDomNota->setText(faltam == 1 ? QString::fromUtf8("O clérigo escolhe dois domínios da sua divindade: falta 1.")
                                   : QString::fromUtf8("O clérigo escolhe dois domínios da sua divindade: faltam %1.").arg(faltam));
}

void TFrmPersona::BtnDelDOMClick()
{
    PersonaUi::TTraco t("BtnDelDOMClick");
    if (GridDOM->rowCount() == 0)
        return;
    // currentRow() is -1 when no cell is current; the max turns that into 0, so the first row is
    // the one removed.
    GridDOM->removeRow(std::max(0, GridDOM->currentRow()));
    EstadoPersonagem().dominios = DominiosDaGrade(GridDOM);
    MostraNotaDominios();
    Desabilita();
}

// The column comes first here, while QTableWidget's cellClicked sends the row first, so a
// connection has to swap the two.
void TFrmPersona::GridDOMCellClick(int coluna, int linha)
{
    Q_UNUSED(coluna);
    PersonaUi::TTraco t("GridDOMCellClick");
    // An empty combo is filled with the domains of every deity, so that the clicked row's name can
    // be found before a deity has been chosen. With more than one item in it, CmbDOMClick then
    // keeps this list until the deity changes.
    if (CmbDOM->count() == 0) {
        const QSignalBlocker b(CmbDOM);
        CmbDOM->addItems(Divindade::TodosDominios(Ligacoes().Listas, Campanha().vFontes));
    }
    CmbDOM->setCurrentIndex(CmbDOM->findText(PersonaUi::Celula(GridDOM, linha, 1)));
}

void TFrmPersona::BtnDelEscClick(QComboBox *escola)
{
    escola->setCurrentIndex(-1);
    Desabilita();
}

void TFrmPersona::CmbOrgClick(QComboBox *combo)
{
    if (combo->count() > 1)
        return;
    PersonaUi::TTraco t("CmbOrgClick");
    ListaPersona(combo, Divindade::ListaOrganizacoes(Ligacoes().Listas, Campanha().vFontes, Sessao().vID_CMP));
}

void TFrmPersona::CmbOrg1Change()
{
    if (!Pronto() || Sessao().vPreenchendo)
        return;
    PersonaUi::TTraco t("CmbOrg1Change");
    QStringList nomes;
    // Both combos are read whichever one changed, because the stored list is replaced as a whole.
    // With nothing chosen in either, an empty list of names is converted.
    for (const QComboBox *c : {CmbOrg1, CmbOrg2})
        if (c->currentIndex() >= 0)
            nomes << c->currentText();
    EstadoPersonagem().organizacoes = Divindade::IdsOrganizacoes(Ligacoes().Listas, nomes);
    Desabilita();
}

void TFrmPersona::BtnDelOrgClick(QObject *sender)
{
    // The other combo's organisation stays in force.
    (sender == BtnDelOrg2 ? CmbOrg2 : CmbOrg1)->setCurrentIndex(-1);
    // Called directly because setCurrentIndex(-1) emits nothing when the combo already stood at
    // -1; the stored list is rebuilt in either case.
    CmbOrg1Change();
    Desabilita();
}

void TFrmPersona::CmbCar01Click()
{
    ListaCaracteristicas(CmbCar, Caracteristicas::Traco);
}

void TFrmPersona::CmbDef01Click()
{
    ListaCaracteristicas(CmbDef, Caracteristicas::Defeito);
}

void TFrmPersona::ListaCaracteristicas(const std::array<QComboBox *, 3> &combos, int tipo)
{
    // Testing the first combo is enough, since the three are refilled together in the loop below.
    if (combos[0]->count() > 1 || !Ligacoes().ListaCaracteristicas)
        return;
    // Only the exact text "True" switches the option on; any other stored value counts as off.
    const bool outros = Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"),
                                        QStringLiteral("CarDefOut")) == QLatin1String("True");
    const QString nomes =
        Ligacoes().ListaCaracteristicas(Caracteristicas::Condicao(tipo, outros, Campanha().vIdMestre));
    for (QComboBox *c : combos) {
        const QString lembrada = PersonaUi::Escolhido(c);
        const QSignalBlocker b(c);
        c->clear();
        c->addItem(QString());
        PersonagemUi::CopulaCombo(c, false, nomes);
        // A stored name no longer offered is dropped.
        c->setCurrentIndex(lembrada.isEmpty() ? -1 : c->findText(lembrada));
    }
}

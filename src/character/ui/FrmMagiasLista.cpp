// The spells page's source choice: the slot grid, the circle combo, the filter bar and the
// spell grid they fill (Magias::MontaGrid, Magias::CalculaSlots).
#include "FrmMagias.h"

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "Ficha.h"
#include "FrmNiveis.h"
#include "Sessao.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

namespace {

// The prompt doubles as the tooltip, so the combo can still be identified once a choice has
// replaced the prompt. The parent widget owns the combo.
QComboBox *filtroMagias(const char *nome, const QString &prompt, const QStringList &itens, QWidget *pai)
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setToolTip(prompt);
    // The first item is the prompt: the combo at it adds no condition.
    c->addItem(prompt);
    c->addItems(itens);
    return c;
}

// Index 0 is the prompt and -1 is no selection; both give an empty string, which MontaGrid passes
// on as an unset filter.
QString valorFiltroMagias(const QComboBox *c) { return c->currentIndex() > 0 ? c->currentText() : QString(); }

}

QWidget *TFrmMagias::montaBusca(QWidget *pai)
{
    LayBusca = new QWidget(pai);
    LayBusca->setObjectName(QStringLiteral("LayBusca"));
    auto *b = new QHBoxLayout(LayBusca);
    b->setContentsMargins(0, 2, 0, 2);
    EdtContendo = new QLineEdit(LayBusca);
    EdtContendo->setObjectName(QStringLiteral("EdtContendo"));
    EdtContendo->setPlaceholderText(QStringLiteral("Contendo"));
    EdtContendo->setClearButtonEnabled(true);
    EdtContendo->setMinimumWidth(140);
    b->addWidget(EdtContendo, 1);
    CmbEsc = filtroMagias("CmbEsc", QStringLiteral("Escola"), Magias::ItensEscola(), LayBusca);
    CmbFiltro = filtroMagias("CmbFiltro", QStringLiteral("Filtro"), Magias::ItensFiltro(), LayBusca);
    CmbTst = filtroMagias("CmbTst", QStringLiteral("Teste"), Magias::ItensTeste(), LayBusca);
    CmbRM = filtroMagias("CmbRM", QStringLiteral("RM"), Magias::ItensRM(), LayBusca);
    CmbAlc = filtroMagias("CmbAlc", QStringLiteral("Alcance"), Magias::ItensAlcance(), LayBusca);
    CmbComp = filtroMagias("CmbComp", QStringLiteral("Componente"), Magias::ItensComponente(), LayBusca);
    for (QComboBox *c : {CmbEsc, CmbFiltro, CmbTst, CmbRM, CmbAlc, CmbComp})
        b->addWidget(c);
    // The bar's hidden flag is also state: MontaGrid applies the filters, and EdtContendoChange
    // reacts, only while the bar is not hidden. CmbClasseChange shows it for classes that use
    // slots.
    LayBusca->hide();
    return LayBusca;
}

bool TFrmMagias::todasClasses() const
{
    // The check box counts only in the tracker context; elsewhere a ticked box has no effect.
    return ChkAllCla->isChecked() && Contexto() == Magias::TContexto::Rastreador;
}

void TFrmMagias::limpaGrade()
{
    // Keeps row 0, whose items hold the headings; MontaGrid writes to one of them without testing
    // that it exists.
    GridMAG->setRowCount(1);
}

Magias::TPersonagemSlots TFrmMagias::personagemSlots(qint64 classe)
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    Magias::TPersonagemSlots p;
    p.classes = PersonagemRegras().niveisClasse;
    p.talentos = e.talentos;
    p.listaTalentos = e.PerAllTal;
    p.atributos = PersonagemRegras().atributos;
    p.mac = e.MAC;
    p.nivelConjCombinado = e.nivelConjCombinado;
    // The starting value comes from the levels form when there is one. No form, empty text or text
    // that is not a whole number all give 10, while "14" gives 14.
    const QString inicial = FrmNiveis ? FrmNiveis->AtributoInicial(3) : QString();
    bool ok = false;
    const int n = inicial.trimmed().toInt(&ok);
    p.inteligenciaInicial = ok ? n : 10;
    const Magias::TContexto c = Contexto();
    // Contexts that read the sheet refresh the conjuradas member from it. The others pass on the
    // counts the page already holds, so those must survive between calls.
    if (Magias::LeFicha(c)) {
        TFicha ficha;
        p.escolaEspecial = ficha.Texto(QStringLiteral("Persona"), QStringLiteral("EscolaEspecial"));
        conjuradas = Magias::Conjuradas(ficha, classe);
    }
    p.conjuradas = conjuradas;
    // Left unset outside the tracker, so the slot calculation can tell the tracker's typed
    // attributes from the character's own.
    if (c == Magias::TContexto::Rastreador)
        p.rastreador = std::array<int, 3>{intRastreador, sabRastreador, carRastreador};
    return p;
}

void TFrmMagias::mostraSlots(const Magias::TSlots &s)
{
    for (int c = 0; c < 10; ++c) {
        // A circle without a heading of its own shows its number, 0 to 9.
        const QString cab = s.cabecalhos[c].isEmpty() ? QString::number(c) : s.cabecalhos[c];
        Grid->setHorizontalHeaderItem(c, new QTableWidgetItem(cab));
        // This order must match the row labels set in CmbClasseChange: known, daily, cast.
        const std::array<QString, 3> linhas = {s.conhecidas[c], s.diarias[c], s.conjuradas[c]};
        for (int r = 0; r < 3; ++r) {
            auto *it = new QTableWidgetItem(linhas[r]);
            it->setTextAlignment(Qt::AlignCenter);
            Grid->setItem(r, c, it);
        }
    }
    LbConMago->setVisible(s.notaMago);
    alturaSlots();
}

void TFrmMagias::CmbClasseChange()
{
    TSessao &s = Sessao();
    // Skips changes made while the form is being built or while this page is updating its own
    // controls.
    if (s.Crinado || !s.FormReady || CmbClasse->currentIndex() < 0 || m_ocupado)
        return;
    Uteis::Trace(QStringLiteral("TFrmMagias.CmbClasseChange"));
    // While this is set, the circle, filter and mark handlers return at once, so resetting the
    // controls below cannot start a grid build or save marks.
    m_ocupado = true;
    const QString entrada = CmbClasse->currentText();
    const int indice = CmbClasse->currentIndex();
    limpaGrade();
    mostraSpell(false);
    GridMAG->setColumnWidth(Magias::ColGrade::Con, 24);
    LayBusca->hide();
    // Signals are blocked because clearing the combo changes its index, which would otherwise
    // count as the user choosing a circle.
    const auto escondeCirculo = [this] {
        const QSignalBlocker b(CmbCIR);
        CmbCIR->clear();
        CmbCIR->hide();
    };
    m_ocupado = false;
    // The source is recognised by its text, in this order: the two special sources, the three
    // personal lists, and then a class or a domain.
    if (entrada == Magias::FonteSimilares()) {
        MontaGrid(99);
        escondeCirculo();
        for (int c = 0; c < 10; ++c)
            Grid->setItem(2, c, new QTableWidgetItem(QStringLiteral("X")));
    } else if (entrada == Magias::FonteCorrompida()) {
        // The circle combo is emptied before the grid is built, so the circle chosen for the
        // previous source is not passed along with the request.
        escondeCirculo();
        MontaGrid(-1);
    } else if (indice < 3 && Magias::ListasPessoais().value(indice) == entrada) {
        // Position and text both had to match, so a class that happens to stand among the first
        // three entries is not taken for a personal list. The index is the TP value: 0 known, 1
        // prepared, 2 favourites.
        MontaGrid(indice);
        escondeCirculo();
    } else {
        m_ocupado = true;
        // Must be reset before the lookup: MontaGrid takes an entry with no current class as a
        // domain, and a class left from the last choice would hide that.
        classeAtual = 0;
        nivelConjurador = 0;
        Magias::TSlots vazio;
        qint64 id = 0;
        std::optional<int> nivelRastreador;
        if (todasClasses()) {
            id = Magias::IdClasse(entrada);
            // The tracker needs a level to work with, so an unset level combo moves to its first
            // entry without raising its change signal.
            if (CmbNv->currentIndex() < 0 && CmbNv->count() > 0) {
                const QSignalBlocker b(CmbNv);
                CmbNv->setCurrentIndex(0);
            }
            nivelRastreador = Magias::NivelRastreador(CmbNv->currentText());
        } else {
            // Row 0 of the class table is skipped. If no row carries the chosen name, id stays 0
            // and the entry is handled as a domain.
            const QVector<QStringList> &classes = PersonagemRegras().niveisClasse;
            for (int i = 1; i < classes.size(); ++i)
                if (classes.at(i).value(ColResumoClasse::Nome) == entrada)
                    id = classes.at(i).value(ColResumoClasse::ID).trimmed().toLongLong();
        }
        const std::optional<Magias::TClasseMagia> reg = id > 0 ? Magias::LeClasse(id) : std::nullopt;
        Grid->setVerticalHeaderLabels({QStringLiteral("Conhecidas:"), QStringLiteral("Diárias:"), QStringLiteral("Conjuradas:")});
        pPP->hide();
        if (!reg) {
            // A domain.
            mostraSlots(Magias::SlotsDominio(EstadoPersonagem().nivelDivino));
            escondeCirculo();
            m_ocupado = false;
            MontaGrid(-1);
        } else {
            classeAtual = id;
            registroClasse = reg;
            // The caster level is worked out first because it selects the class level row that the
            // slot calculation needs.
            const Magias::TEntradaSlots e = Magias::EntradaSlots(personagemSlots(id), id, *reg, nivelRastreador);
            nivelConjurador = e.nivel;
            const Magias::TSlots sl = Magias::CalculaSlots(e, Magias::LeClasseNiv(id, e.nivel));
            circuloMax = sl.circuloMax;
            {
                const QSignalBlocker b(CmbCIR);
                CmbCIR->clear();
                CmbCIR->addItems(sl.circulos);
                // No circle is preselected, so the grid keeps only its headings until the user
                // picks a circle or changes a filter.
                CmbCIR->setCurrentIndex(-1);
                CmbCIR->show();
            }
            // Classes of type "P" use power points: the slot cells are blanked, the lower two
            // labels together read as a caption, and the points panel is raised over the grid.
            if (e.tipo == QLatin1String("P")) {
                Grid->setVerticalHeaderLabels({QStringLiteral("Conhecidas:"), QStringLiteral("Pontos"), QStringLiteral("de Poder")});
                mostraSlots(vazio);
                const TEstadoPersonagem &est = EstadoPersonagem();
                TFicha ficha;
                // With a sheet, the current points come from it, and a sheet without a value
                // counts as full. Other contexts use the character state. A result of 7 out of 20
                // shows as 7/20.
                const int atuais = Magias::LeFicha(Contexto()) ? Magias::PP(ficha).value_or(est.pontosPoderMax)
                                                                : est.pontosPoder;
                EdtPP->setText(QString::number(atuais) + u'/' + QString::number(est.pontosPoderMax));
                pPP->show();
                pPP->raise();
            } else {
                mostraSlots(sl);
                LayBusca->show();
                // This kind of class does not wait for a circle: its list is built at once with
                // mode 98, and the circle combo is hidden again.
                if (e.bruxo) {
                    m_ocupado = false;
                    MontaGrid(98);
                    escondeCirculo();
                }
            }
        }
        m_ocupado = false;
    }
    Uteis::Trace(QStringLiteral("TFrmMagias.CmbClasseChange_End"));
}

// Recalculates the slot grid and the highest circle for a class given by its id as text. It leaves
// the spell grid and the circle combo alone, so the user's place in the list is kept. Text that is
// not a positive number, or an id without a record, changes nothing.
void TFrmMagias::MC_MD(const QString &classe)
{
    bool ok = false;
    const qint64 id = classe.trimmed().toLongLong(&ok);
    if (!ok || id < 1)
        return;
    const std::optional<Magias::TClasseMagia> reg = Magias::LeClasse(id);
    if (!reg)
        return;
    registroClasse = reg;
    const std::optional<int> nivelRastreador =
        todasClasses() ? std::optional<int>(Magias::NivelRastreador(CmbNv->currentText())) : std::nullopt;
    const Magias::TEntradaSlots e = Magias::EntradaSlots(personagemSlots(id), id, *reg, nivelRastreador);
    const Magias::TSlots sl = Magias::CalculaSlots(e, Magias::LeClasseNiv(id, e.nivel));
    // A power point class keeps the blank cells that CmbClasseChange gave it.
    if (e.tipo != QLatin1String("P"))
        mostraSlots(sl);
    circuloMax = sl.circuloMax;
}

void TFrmMagias::CmbCIRChange()
{
    const TSessao &s = Sessao();
    // An index of -1 means that no circle is chosen, as after the combo is cleared or refilled.
    if (!s.FormReady || m_ocupado || CmbCIR->currentIndex() < 0)
        return;
    // 3 has no case of its own in MontaGrid, so it means "the current source again", with the
    // circle and filters as they now stand.
    MontaGrid(3);
}

void TFrmMagias::EdtContendoChange()
{
    const TSessao &s = Sessao();
    if (!s.FormReady || m_ocupado || LayBusca->isHidden())
        return;
    MontaGrid(3);
}

// Gathers the page's state into one request, lets Magias::MontaGrid choose the rows, and writes
// them below the heading row. TP names a fixed list (0, 1, 2, 98, 99); other values, such as -1
// and 3, let the chosen source decide.
void TFrmMagias::MontaGrid(int TP)
{
    if (CmbClasse->currentIndex() < 0)
        return;
    const TEstadoPersonagem &e = EstadoPersonagem();
    Magias::TPedidoGrade p;
    p.entrada = CmbClasse->currentText();
    switch (TP) {
    case 0:
        p.modo = Magias::TModoGrade::Conhecidas;
        break;
    case 1:
        p.modo = Magias::TModoGrade::Preparadas;
        break;
    case 2:
        p.modo = Magias::TModoGrade::Favoritas;
        break;
    case 98:
        p.modo = Magias::TModoGrade::Invocacoes;
        break;
    case 99:
        p.modo = Magias::TModoGrade::Similares;
        break;
    default:
        // Tested before classeAtual, because choosing this source does not reset that field and it
        // may still hold the previous class.
        if (p.entrada == Magias::FonteCorrompida())
            p.modo = Magias::TModoGrade::Corrompida;
        else if (classeAtual < 1)
            p.modo = Magias::TModoGrade::Dominio;
        else
            p.modo = Magias::TModoGrade::Classe;
        break;
    }
    p.classes = PersonagemRegras().niveisClasse;
    p.dominios = Magias::IdsDominios(e.dominios);
    p.extras = Magias::LeIds(e.magiasConcedidas, QStringLiteral("magias concedidas"));
    p.disciplinas = Magias::IdsDocumento(e.disciplinas);
    p.listas = m_listas;
    {
        TFicha ficha;
        p.escolaProibida1 = ficha.Texto(QStringLiteral("Persona"), QStringLiteral("EscolaProibida1"));
        p.escolaProibida2 = ficha.Texto(QStringLiteral("Persona"), QStringLiteral("EscolaProibida2"));
    }
    p.campanha = Magias::CampanhaMagias(Campanha().vFontes, Campanha().vBanMAG);
    p.nivelArcano = e.nivelArcano;
    p.nivelDivino = e.nivelDivino;
    p.classe = classeAtual;
    // With no circle selected the request carries an empty circle instead of the combo's text.
    p.circulo = CmbCIR->currentIndex() >= 0 ? CmbCIR->currentText() : QString();
    // With all classes shown in the tracker, the level is the one picked in CmbNv; otherwise it is
    // the level CmbClasseChange worked out.
    p.nivelConjurador = todasClasses() ? Magias::NivelRastreador(CmbNv->currentText()) : nivelConjurador;
    if (!todasClasses() && p.modo == Magias::TModoGrade::Invocacoes)
        p.nivelConjurador = 0; // the class row gives it
    p.filtrosAtivos = !LayBusca->isHidden();
    p.filtros = {EdtContendo->text(),           valorFiltroMagias(CmbEsc), valorFiltroMagias(CmbFiltro),
                 valorFiltroMagias(CmbTst),     valorFiltroMagias(CmbRM),  valorFiltroMagias(CmbAlc),
                 valorFiltroMagias(CmbComp)};
    // Opened from the sheet or shapes form, the page lists the character's own magical abilities;
    // from elsewhere it lists those of the creature.
    const bool daFicha = Magias::ChamadoPor(Sessao().CallingFormName, QStringLiteral("FrmFichas")) ||
                         Magias::ChamadoPor(Sessao().CallingFormName, QStringLiteral("FrmFormas"));
    p.similares = daFicha ? e.habilidadesMagicas : EspeciaisCriatura().habilidadesMagicas;
    p.similaresPersonagem = daFicha;

    const Magias::TGradeMagias g = Magias::MontaGrid(p);
    // A negative value means the result names no class, and the current one stays. Zero is
    // accepted and clears it.
    if (g.classeAtual >= 0)
        classeAtual = g.classeAtual;
    if (g.registro)
        registroClasse = g.registro;
    // One row more than the result, since row 0 holds the headings; grid row r + 1 shows result
    // row r.
    GridMAG->setRowCount(1 + int(g.linhas.size()));
    GridMAG->item(0, Magias::ColGrade::Org)->setText(g.cabecalhoCirculo);
    for (int c = Magias::ColGrade::Filtro; c < Magias::ColGrade::Colunas; ++c)
        GridMAG->setColumnHidden(c, !g.colunasDetalhe);
    // Zero width hides the known mark where the list has no use for it, while the column still
    // exists and keeps its index.
    GridMAG->setColumnWidth(Magias::ColGrade::Con, g.colunaConhecida ? 24 : 0);
    GridMAG->setColumnWidth(Magias::ColGrade::Prep, 24);
    GridMAG->setColumnWidth(Magias::ColGrade::Fav, 24);
    // The name column takes a fifth of the page but at least 200 pixels: a width of 1500 gives
    // 300, and 800 gives 200.
    GridMAG->setColumnWidth(Magias::ColGrade::Magia, std::max(200, width() / 5));
    GridMAG->setColumnWidth(Magias::ColGrade::Org, 90);
    for (int r = 0; r < g.linhas.size(); ++r)
        for (int c = 0; c < Magias::ColGrade::Colunas; ++c)
            GridMAG->setItem(r + 1, c, new QTableWidgetItem(g.linhas.at(r).value(c)));
    // A fresh list is by name, ascending: a first click on the name reverses it.
    m_colunaOrdenada = p.modo == Magias::TModoGrade::Classe || p.modo == Magias::TModoGrade::Preparadas ||
                               p.modo == Magias::TModoGrade::Favoritas
                           ? Magias::ColGrade::Magia
                           : -1;
}

// Sorts copies of the texts instead of using the table's own sorting, which would move the heading
// row in row 0 along with the spells.
void TFrmMagias::OrdenaGrid(int cln)
{
    QVector<QStringList> linhas;
    for (int r = 1; r < GridMAG->rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < GridMAG->columnCount(); ++c)
            l << (GridMAG->item(r, c) ? GridMAG->item(r, c)->text() : QString());
        linhas << l;
    }
    // The column sorted last goes along with the clicked one, so a second click on the same
    // heading can reverse the order.
    Magias::OrdenaGrid(linhas, cln, m_colunaOrdenada);
    // The sorted texts go back as new items over the same rows; the table deletes the items they
    // replace.
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < GridMAG->columnCount(); ++c)
            GridMAG->setItem(r + 1, c, new QTableWidgetItem(linhas.at(r).value(c)));
}

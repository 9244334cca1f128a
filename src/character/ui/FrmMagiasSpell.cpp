// The spell view of the spells page: a spell opened from the grid, described at the
// caster level; the bought spell of a shop; the power points chosen.

#include "FrmMagias.h"

#include "Campos.h"
#include "DetalheAcao.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "GuiaPersonagem.h"
#include "Listas.h"
#include "Numeros.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Trace.h"

#include <QCheckBox>
#include <QToolButton>
#include <QComboBox>
#include <QLineEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// Turns the text of a cell or a session field into an id. Text that is not a whole number, and
// numbers below 1, give 0, so callers need a single test: " 42 " gives 42, while "", "-3" and "7a"
// give 0.
qint64 idSpell(const QString &t)
{
    bool ok = false;
    const qint64 n = t.trimmed().toLongLong(&ok);
    return ok && n > 0 ? n : 0;
}

} // namespace

// Builds the widgets around the spell text and hides those that depend on which spell is open.
// GridMAGCellClick and MontaHSM later fill them and decide what shows, so no spell is needed here.
void TFrmMagias::montaSpell(QWidget *pai, QVBoxLayout *set)
{
    // The checkbox bar: the spell's marks in the lists, or the power points for a power.
    Layout2 = new QWidget(pai);
    Layout2->setObjectName(QStringLiteral("Layout2"));
    auto *barra = new QHBoxLayout(Layout2);
    barra->setContentsMargins(0, 0, 0, 0);
    LayConPre = new QWidget(Layout2);
    LayConPre->setObjectName(QStringLiteral("LayConPre"));
    auto *cp = new QHBoxLayout(LayConPre);
    cp->setContentsMargins(0, 0, 0, 0);
    ChkCon = new QCheckBox(QStringLiteral("Conhecida"), LayConPre);
    ChkCon->setObjectName(QStringLiteral("ChkCon"));
    cp->addWidget(ChkCon);
    cp->addSpacing(12);
    cp->addWidget(new QLabel(QStringLiteral("Preparadas:"), LayConPre));
    EdtPrep = new QLineEdit(LayConPre);
    EdtPrep->setObjectName(QStringLiteral("EdtPrep"));
    EdtPrep->setFixedWidth(48);
    Campos::Numerico(EdtPrep, 0, 99);
    cp->addWidget(EdtPrep);
    cp->addSpacing(12);
    chkFAV = new QCheckBox(QStringLiteral("Favoritar"), LayConPre);
    chkFAV->setObjectName(QStringLiteral("chkFAV"));
    cp->addWidget(chkFAV);
    cp->addSpacing(12);
    ChkAdicional = new QCheckBox(QStringLiteral("Adicionar ao Grimório"), LayConPre);
    ChkAdicional->setObjectName(QStringLiteral("ChkAdicional"));
    ChkAdicional->hide();
    cp->addWidget(ChkAdicional);
    barra->addWidget(LayConPre);

    LayPPG = new QWidget(Layout2);
    LayPPG->setObjectName(QStringLiteral("LayPPG"));
    auto *pp = new QHBoxLayout(LayPPG);
    pp->setContentsMargins(0, 0, 0, 0);
    pp->addWidget(new QLabel(QStringLiteral("Pontos de Poder:"), LayPPG));
    CmbPP = new QComboBox(LayPPG);
    CmbPP->setObjectName(QStringLiteral("CmbPP"));
    // These 1 to 20 are starting entries: opening a power clears them and puts in the options
    // worked out from its cost and the psionic level.
    for (int i = 1; i <= 20; ++i)
        CmbPP->addItem(QString::number(i));
    pp->addWidget(CmbPP);
    pp->addStretch(1);
    LayPPG->hide();
    barra->addWidget(LayPPG);
    barra->addStretch(1);
    Layout2->hide();
    // Index 1 places the bar right after the layout's first item, so the caller must have added
    // that item before calling.
    set->insertWidget(1, Layout2);

    montaAlvos(pai, set);

    // The grid's own headers are hidden and row 0 carries the captions, so component data starts
    // at row 1.
    GridComp = new QTableWidget(1, 6, pai);
    GridComp->setObjectName(QStringLiteral("GridComp"));
    GridComp->horizontalHeader()->hide();
    GridComp->verticalHeader()->hide();
    GridComp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridComp->verticalHeader()->setDefaultSectionSize(24);
    GridComp->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GridComp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridComp->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    const QStringList cab = {QStringLiteral("ID"), QStringLiteral("Componente"), QStringLiteral("Vlr"),
                             QStringLiteral("Peso"), QStringLiteral("Vem"), QStringLiteral("Gasta")};
    for (int c = 0; c < cab.size(); ++c)
        GridComp->setItem(0, c, new QTableWidgetItem(cab[c]));
    GridComp->hide();
    set->addWidget(GridComp);
    connect(GridComp, &QTableWidget::cellClicked, this, [this](int linha, int) {
        Uteis::Trace(QStringLiteral("TFrmMagias.GridCompCellClick"));
        // Row 0 holds captions and has nothing to buy. An unset purchase link also ends the click
        // here.
        if (linha < 1 || linha >= GridComp->rowCount() || !Ligacoes().CompraComponente)
            return;
        const qint64 item = idSpell(PaginaPersonagem::Celula(GridComp, linha, 0));
        if (item < 1)
            return;
        Ligacoes().CompraComponente(item, PaginaPersonagem::Celula(GridComp, linha, 5));
    });

    set->addWidget(new QLabel(QStringLiteral("Minhas anotações:"), pai));
    MemNotas = new QTextEdit(pai);
    MemNotas->setObjectName(QStringLiteral("MemNotas"));
    MemNotas->setPlaceholderText(QStringLiteral("Notas Pessoais / Componentes Verbais da Magia"));
    MemNotas->setFixedHeight(60);
    set->addWidget(MemNotas);
}

// Puts a described spell on the page and into m_aberta. It leaves metaMagia and idClasse
// untouched, so a caller first resets m_aberta and sets what it knows of those two; resetting
// afterwards would lose the record and the caster level written here.
void TFrmMagias::escreveSpell(const Magias::TMagia &m, const Magias::TDescricao &d)
{
    LbMagia->setText(m.magia);
    MemoDesc->setPlainText(d.linhas.join(u'\n'));
    m_aberta.registro = m;
    m_aberta.beneficios = d.beneficios;
    m_aberta.nivelConjurador = d.nivelConjurador;
    m_aberta.cd = d.cd;
    m_aberta.circulo = d.circulo;
    m_aberta.alvos = d.alvos;
    // The targets of the last spell are not this one's.
    perguntouBando = false;
    // The target panel follows the new spell: it is rebuilt when the description says there are
    // targets, and otherwise hidden with its old contents.
    LayAlvos->setVisible(d.alvos);
    if (d.alvos)
        MontaAlvos();
    for (int l = 0; l < GridPlays->rowCount(); ++l)
        GridPlays->setItem(l, ScX, new QTableWidgetItem(QString()));
    // The action detail's spell texts read these until another spell is opened.
    Detalhe::MagiaAtual().nivelConjurador = d.nivelConjurador;
    Detalhe::MagiaAtual().cd = d.cd;
    mostraSpell(true);
}

// Shows the marks kept in columns 1 to 3 of the spell's row, as MarcasMagia reads them together
// with the additional list and classeAtual. The class must therefore be current already, which is
// why GridMAGCellClick sets it before calling.
void TFrmMagias::marcasSpell(int linha, qint64 id)
{
    const Magias::TMarcasMagia k =
        Magias::MarcasMagia(PaginaPersonagem::Celula(GridMAG, linha, 1), PaginaPersonagem::Celula(GridMAG, linha, 2),
                            PaginaPersonagem::Celula(GridMAG, linha, 3), id, m_listas.adicionais, classeAtual);
    // Filling the fields is not a user edit: without the blockers the setters would send change
    // signals and any connected handler would run.
    const QSignalBlocker b1(ChkCon), b2(chkFAV), b3(EdtPrep), b4(ChkAdicional);
    ChkCon->setChecked(k.conhecida);
    ChkCon->setEnabled(k.conhecidaHabilitada);
    chkFAV->setChecked(k.favorita);
    EdtPrep->setText(k.preparadas);
    ChkAdicional->setChecked(k.adicional);
    ChkAdicional->setText(k.legendaAdicional);
    ChkAdicional->setEnabled(k.adicionalHabilitado);
    ChkAdicional->setVisible(k.adicionalVisivel);
    Layout2->show();
}

// Opens the spell of a grid row: it gathers options from the row's cells, lets Descreve work out
// the text, then refreshes marks, power points, components and note. CmbPPChange calls it again to
// recompute the same row. A caption row, a row without an id or a page with no class selected is
// ignored before anything changes.
void TFrmMagias::GridMAGCellClick(int linha)
{
    Uteis::Trace(QStringLiteral("TFrmMagias.GridMAGCellClick"));
    if (linha < 1 || linha >= GridMAG->rowCount() || CmbClasse->currentIndex() < 0)
        return;
    const qint64 id = idSpell(PaginaPersonagem::Celula(GridMAG, linha, 0));
    if (id < 1)
        return;
    // The note of the spell open before this one is kept first.
    if (LaySet->isVisibleTo(this))
        MemNotasExit();
    // CmbPPChange returns at once while this is set. It is raised after the early returns above,
    // so none of them can leave it on.
    m_ocupado = true;
    m_linhaAberta = linha;
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &pr = PersonagemRegras();

    Magias::TOpcoesDescricao o;
    // Metamagic has two sources: the ids active in the session and those in the row's <MET> tag in
    // column 9. Descreve receives both, but m_aberta keeps just the row's own.
    o.meta.ativos = Magias::IdsMeta(Sessao().MetaAtivos);
    o.meta.daMagia =
        Magias::MetaDaMagia(Uteis::TagValue(QStringLiteral("<MET>"), PaginaPersonagem::Celula(GridMAG, linha, 9)), id);
    o.meta.aumento = e.ajusteMetamagia;
    QString nomes;
    for (qint64 t : o.meta.ativos + o.meta.daMagia)
        nomes = Uteis::ListInsertSorted(Uteis::FeatLookup(QString::number(t), QStringLiteral("TALENTO"), QString()), nomes);
    // The names were gathered as one comma-separated list. Skipping empty parts makes "no feats"
    // an empty list instead of a list with one blank name.
    o.nomesMeta = nomes.split(u',', Qt::SkipEmptyParts);

    const QString circuloTexto = PaginaPersonagem::Celula(GridMAG, linha, 5);
    // The circle is the digits before the first "|", joined together: a cell such as "Clr 3|x"
    // gives 3. A cell with no digits there gives 0.
    QString digitos;
    for (QChar c : circuloTexto.section(u'|', 0, 0))
        if (c.isDigit())
            digitos += c;
    o.circulo = digitos.toInt();
    o.idClasse = idSpell(PaginaPersonagem::Celula(GridMAG, linha, 6));
    classeAtual = o.idClasse;
    if (const auto reg = Magias::LeClasse(o.idClasse))
        o.classe = *reg;

    const bool bruxo = CmbClasse->currentText() == QStringLiteral("Bruxo");
    // For "Bruxo" the id belongs to the invocations, so it is looked up there. A missing record
    // still opens, as a blank spell that keeps its id.
    const auto registro = bruxo ? Magias::LeInvocacao(id) : Magias::LeMagia(id);
    Magias::TMagia m = registro.value_or(Magias::TMagia{});
    if (!registro)
        m.id = id;

    // Caster level: the spell-like row's, else the class row's, else the tracker's level.
    int base = 1;
    if (CmbClasse->currentText() == Magias::FonteSimilares()) {
        base = Uteis::InteiroOu(PaginaPersonagem::Celula(GridMAG, linha, 7), 1);
    } else {
        // Row 0 is skipped and the scan does not stop at a match, so the last row of the class
        // decides; no match leaves 1. In the all-classes view a level selected in CmbNv then
        // replaces the result.
        for (int i = 1; i < pr.niveisClasse.size(); ++i)
            if (idSpell(pr.niveisClasse[i].value(ColResumoClasse::ID)) == o.idClasse)
                base = Uteis::InteiroOu(pr.niveisClasse[i].value(ColResumoClasse::NivelConj), 1);
        if (todasClasses() && CmbNv->currentIndex() >= 0)
            base = Uteis::InteiroOu(CmbNv->currentText(), 1);
    }
    o.nivelBase = base;
    o.escola = Magias::NomeEscola(m.idEscola);
    o.livro = m.idFonte > 0 ? Uteis::SourceBooks(QString::number(m.idFonte)) : QString();

    const bool poder = Magias::EhDisciplinaPsionica(m.idEscola);
    // The chosen points are read before the combo is refilled below. That order is what lets
    // CmbPPChange reopen the row with the player's choice still in force.
    o.pontosPP = poder && CmbPP->currentIndex() >= 0 ? Uteis::InteiroOu(CmbPP->currentText(), 0) : 0;
    o.custoBasePP = m_custoBasePP;

    const Magias::TConjurador c = conjurador();

    const Magias::TDescricao d = Magias::Descreve(m, c, o);
    m_aberta = {};
    m_aberta.metaMagia = o.meta.daMagia;
    m_aberta.idClasse = o.idClasse;

    marcasSpell(linha, id);
    // The power-point bar for powers: the base cost and every point up to the psionic level.
    LayPPG->setVisible(poder);
    LayConPre->setVisible(!poder);
    if (poder) {
        // A circle above 0 selected in CmbCIR wins over the row's own; no selection, or text that
        // is not a number, falls back to the row.
        const int circuloCombo = CmbCIR->currentIndex() >= 0 ? Uteis::InteiroOu(CmbCIR->currentText(), 0) : 0;
        const int custo = Magias::CustoBasePP(circuloCombo > 0 ? circuloCombo : o.circulo, o.meta.aumento);
        const QSignalBlocker b(CmbPP);
        CmbPP->clear();
        CmbPP->addItems(Magias::OpcoesPP(custo, c.nivelPsionico));
        CmbPP->setCurrentIndex(CmbPP->count() > 0 ? 0 : -1);
        m_custoBasePP = custo;
    }

    const QList<Magias::TComponente> comps = Magias::LinhasComponentes(m, [](const QString &idItem, const QString &col) {
        return Uteis::ItemLookup(idItem, col, QString());
    });
    GridComp->setVisible(Magias::MostraComponentes(m));
    // One extra row for the captions: two components make three rows, and component 0 goes to row
    // 1.
    GridComp->setRowCount(1 + int(comps.size()));
    for (int i = 0; i < comps.size(); ++i) {
        const auto &k = comps[i];
        const QStringList v = {k.id, k.nome, k.valor, k.peso, k.cargas, k.gasta};
        for (int col = 0; col < v.size(); ++col)
            GridComp->setItem(i + 1, col, new QTableWidgetItem(v[col]));
    }
    // Every row whole: the rows' height plus the frame the theme draws.
    GridComp->setFixedHeight(Magias::AlturaComponentes(int(comps.size())) + 2 * GridComp->frameWidth());

    escreveSpell(m, d);
    const TSessao &ss = Sessao();
    const QString nota = Magias::PrimeiraNota(Magias::CondicoesNota(idSpell(ss.vID_PER), idSpell(ss.vID_CMP), id),
                                              Ligacoes().NotaMagia);
    MemNotas->setPlainText(nota);
    // Keeps the note as it was read, apart from whatever is typed into the field later.
    m_notaLida = nota;
    m_ocupado = false;
    Uteis::Trace(QStringLiteral("TFrmMagias.GridMAGCellClick_End"));
}

// Shows a shop's spell, described for a given class and caster level instead of for the open
// character. It builds a one-spell grid, then shares escreveSpell with the normal opening. A level
// that is negative or not a number counts as 0.
void TFrmMagias::MontaHSM(const QString &id, const QString &classe, const QString &nivel)
{
    Uteis::Trace(QStringLiteral("TFrmMagias.MontaHSM"));
    const qint64 idMagia = idSpell(id);
    const qint64 idClasse = idSpell(classe);
    const int nc = std::max(0, Uteis::InteiroOu(nivel, 0));
    m_ocupado = true;
    LayGuia->hide();
    BtnFecha->hide();
    {
        // The source is added if absent, so repeated calls do not duplicate it. Signals are
        // blocked so that selecting it does not set off the combo's change handler.
        const QSignalBlocker b(CmbClasse);
        int i = CmbClasse->findText(Magias::FonteSimilares());
        if (i < 0) {
            CmbClasse->addItem(Magias::FonteSimilares());
            i = CmbClasse->count() - 1;
        }
        CmbClasse->setCurrentIndex(i);
    }
    const auto registro = Magias::LeMagia(idMagia);
    Magias::TMagia m = registro.value_or(Magias::TMagia{});
    const int circulo = Magias::CirculoNaClasse(idMagia, idClasse).value_or(0);
    circuloMax = 9;

    GridMAG->setRowCount(2);
    // The cells follow the column order GridMAGCellClick reads: id in 0, circle in 5, class id in
    // 6 and caster level in 7, the column used for this source.
    const QStringList linha = {QString::number(idMagia), {}, {}, {}, m.magia, QString::number(circulo),
                               QString::number(idClasse), QString::number(nc), {}};
    for (int col = 0; col < linha.size(); ++col)
        GridMAG->setItem(1, col, new QTableWidgetItem(linha[col]));
    GridMAG->selectRow(1);

    Magias::TOpcoesDescricao o;
    o.comprada = true;
    o.circulo = circulo;
    o.nivelBase = nc;
    o.idClasse = idClasse;
    o.escola = Magias::NomeEscola(m.idEscola);
    o.livro = m.idFonte > 0 ? Uteis::SourceBooks(QString::number(m.idFonte)) : QString();
    // The caster is left at its defaults except for the shop flag, so none of the open character's
    // scores reach the text.
    Magias::TConjurador quem;
    quem.loja = true;
    const Magias::TDescricao d = Magias::Descreve(m, quem, o);
    m_aberta = {};
    m_aberta.idClasse = idClasse;
    classeAtual = idClasse;
    LayPPG->hide();
    GridComp->hide();
    {
        // The bought spell is no entry of the buyer's lists.
        const QSignalBlocker b1(ChkCon), b2(chkFAV), b3(EdtPrep);
        ChkCon->setChecked(false);
        chkFAV->setChecked(false);
        EdtPrep->clear();
    }
    Layout2->hide();
    // No row counts as open, since this spell did not come from the character's list.
    m_linhaAberta = -1;
    escreveSpell(m, d);
    MemNotas->clear();
    m_notaLida.clear();
    m_ocupado = false;
    Uteis::Trace(QStringLiteral("TFrmMagias.GridMAGCellClick_End"));
}

// Collects what Descreve needs to know of the caster from the shared state. Entries 3, 4 and 5 of
// the attribute list supply the Int, Sab and Car modifiers.
Magias::TConjurador TFrmMagias::conjurador() const
{
    const TEstadoPersonagem &e = EstadoPersonagem();
    const TPersonagemRegras &pr = PersonagemRegras();
    Magias::TConjurador c = Magias::MontaConjurador(e.PerAllTal, e.talentos, pr.niveisClasse, e.modificadoresElemento, pr.nivel);
    // The tracker's three fields stand in for a creature; a character's own scores otherwise.
    const bool rastreador = Contexto() == Magias::TContexto::Rastreador;
    c.modInt = rastreador ? modInt : Uteis::AbilityModifier(pr.atributos[3]);
    c.modSab = rastreador ? modSab : Uteis::AbilityModifier(pr.atributos[4]);
    c.modCar = rastreador ? modCar : Uteis::AbilityModifier(pr.atributos[5]);
    c.mac = e.MAC;
    c.nivelPsionico = e.nivelPsionico;
    return c;
}

void TFrmMagias::CmbPPChange()
{
    if (m_ocupado || m_ocupado)
        return;
    const int escolhido = CmbPP->currentIndex();
    const QList<QTableWidgetItem *> sel = GridMAG->selectedItems();
    // The selection is preferred and the current row is the fallback; row 0 or no row at all ends
    // the change.
    const int linha = sel.isEmpty() ? GridMAG->currentRow() : sel.first()->row();
    if (linha < 1)
        return;
    // The re-opening refills the combo; the points chosen stay chosen.
    GridMAGCellClick(linha);
    // GridMAGCellClick has just cleared the flag, so it is raised again: otherwise restoring the
    // index would come back into this method. The bounds test covers a refilled list shorter than
    // the old one.
    m_ocupado = true;
    if (escolhido >= 0 && escolhido < CmbPP->count())
        CmbPP->setCurrentIndex(escolhido);
    m_ocupado = false;
}

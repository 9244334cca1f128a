/*
 * Fills the offers grid with the spells of a chosen class, spell level and caster level, and turns
 * the quantities entered there into items of the shop. Changing a combo rebuilds the grid from the
 * rules database; clicks or typing then set the quantities, and the add button reads the grid back
 * and passes each resulting line to the shop page. The grid itself holds the order until then,
 * with row 0 for titles and spells from row 1. The class id kept by the last rebuild is used again
 * when adding, so a rebuild must come first for that id to match the rows.
 */
#include "PaginaOfertas.h"

#include "Campanha.h"
#include "EstadoLocais.h"
#include "FrmLocais.h"
#include "IBancoRegras.h"
#include "OfertasMagia.h"
#include "PaginaComercio.h"
#include "Sessao.h"
#include "Trace.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// A cell that never received an item reads as empty text, so callers need no null check.
QString celulaOfertas(const QTableWidget *g, int l, int c)
{
    const QTableWidgetItem *i = g->item(l, c);
    return i ? i->text() : QString();
}

// Text that is not a whole number, and zero or less, counts as 0: " 4 " gives 4, while "abc" and
// "-3" give 0.
int contagemOfertas(const QTableWidget *g, int l, int c)
{
    bool ok = false;
    const int n = celulaOfertas(g, l, c).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// Turns a std::exception from the database access into a null pointer, which each caller must
// test.
IBancoRegras *bancoOfertas()
{
    try {
        return &Regras::Banco();
    } catch (const std::exception &) {
        return nullptr;
    }
}

}

// Builds the controls inside the form's tab and connects the signals last, so that filling the
// combos here does not start a search.
TPaginaOfertas::TPaginaOfertas(TFrmLocais &form, Locais::TEstadoLocais &estado, TPaginaComercio &loja)
    : QObject(&form), vForm(form), vEstado(estado), vLoja(loja)
{
    QWidget *aba = form.TabPots;
    auto *linha = new QHBoxLayout;
    const auto combo = [aba](const char *nome) {
        auto *c = new QComboBox(aba);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    CmbCLA = combo("CmbCLA");
    CmbNV = combo("CmbNV");
    CmbNC = combo("CmbNC");
    for (int i = 0; i <= 9; ++i)
        CmbNV->addItem(QString::number(i));
    // Adding the first entry to an empty combo selects it; -1 undoes that, and CmbCLAChange waits
    // until both class and level are chosen.
    CmbNV->setCurrentIndex(-1);
    if (IBancoRegras *b = bancoOfertas())
        CmbCLA->addItems(OfertasMagia::Classes(*b));
    else
        CmbCLA->addItem(QStringLiteral("Todas"));
    CmbCLA->setCurrentIndex(-1);
    CmbCLA->setMinimumWidth(200);
    BtnAddPots = new QPushButton(QStringLiteral("Adicionar à Loja"), aba);
    BtnAddPots->setObjectName(QStringLiteral("BtnAddPots"));
    linha->addWidget(new QLabel(QStringLiteral("Classe:"), aba));
    linha->addWidget(CmbCLA);
    linha->addWidget(new QLabel(QStringLiteral("Nível:"), aba));
    linha->addWidget(CmbNV);
    linha->addWidget(new QLabel(QStringLiteral("NC:"), aba));
    linha->addWidget(CmbNC);
    linha->addStretch(1);
    linha->addWidget(BtnAddPots);
    LbNota = new QLabel(
        QStringLiteral("* Poções se limitam a magias de Buff ou Cura de até 4º Nível, que não sejam de alcance pessoal."), aba);
    LbNota->setObjectName(QStringLiteral("LbNota"));
    LbNota->setWordWrap(true);
    if (auto *v = qobject_cast<QVBoxLayout *>(aba->layout())) {
        // Index 1 puts the filter row right after the layout's first entry.
        v->insertLayout(1, linha);
        v->addWidget(LbNota);
    }

    QTableWidget *g = form.GridPots;
    g->setEditTriggers(QAbstractItemView::AllEditTriggers);
    g->setColumnHidden(ScID_MAG, true);
    g->setColumnWidth(ScNmMAG, 260);
    const QStringList titulos{QString(), QStringLiteral("Magia"), QStringLiteral("Qtde"), QStringLiteral("Poção"),
                              QStringLiteral("Qtde"), QStringLiteral("Pergaminho"), QStringLiteral("Qtde"),
                              QStringLiteral("Conjuração")};
    // The titles are ordinary cells of row 0, made read-only because the grid accepts every edit
    // trigger.
    for (int c = 0; c < titulos.size(); ++c) {
        auto *i = new QTableWidgetItem(titulos[c]);
        i->setFlags(i->flags() & ~Qt::ItemIsEditable);
        g->setItem(0, c, i);
    }

    connect(CmbCLA, &QComboBox::currentIndexChanged, this, [this] { CmbCLAChange(); });
    connect(CmbNV, &QComboBox::currentIndexChanged, this, [this] { CmbCLAChange(); });
    connect(CmbNC, &QComboBox::currentIndexChanged, this, [this] { CmbCLAChange(true); });
    connect(g, &QTableWidget::cellClicked, this, &TPaginaOfertas::GridPotsCellClick);
    connect(BtnAddPots, &QPushButton::clicked, this, &TPaginaOfertas::BtnAddPotsClick);
}

// A shop type must be chosen before the tab opens; otherwise the focus goes to that combo and
// nothing else changes.
void TPaginaOfertas::Mostra(Locais::TEstadoLocais &)
{
    if (vForm.CmbLocTP->currentIndex() < 0) {
        if (vLoja.Alerta)
            vLoja.Alerta(QStringLiteral("Defina primeiro o tipo de loja!"));
        vForm.CmbLocTP->setFocus();
        return;
    }
    vEstado.tagRetorno = 2;
    vForm.ActPots();
}

// With `nivel` true the caster level itself was changed, so its list and selection stay; otherwise
// the list is rebuilt from the minimum for the class and spell level. Either way the rows are
// written anew with blank quantities, so amounts not yet added are lost.
void TPaginaOfertas::CmbCLAChange(bool nivel)
{
    const TSessao &s = Sessao();
    if (vMontando || s.Crinado || !s.FormReady || s.vMontando || CmbCLA->currentIndex() < 0 ||
        CmbNV->currentIndex() < 0)
        return;
    IBancoRegras *banco = bancoOfertas();
    if (!banco)
        return;
    Uteis::Trace(QStringLiteral("TFrmLocais.CmbCLAChange"));
    // The caster level list this run refills starts no other run.
    vMontando = true;
    vIdClasse = OfertasMagia::IdClasse(*banco, CmbCLA->currentText());
    const int nv = CmbNV->currentText().toInt();
    if (!nivel) {
        const QString minimo = QString::number(OfertasMagia::NivelMinimo(*banco, vIdClasse, nv));
        CmbNC->clear();
        CmbNC->addItems(OfertasMagia::Niveis(minimo.toInt()));
        // findText gives -1 when the minimum is not listed, and max then falls back to the first
        // entry.
        CmbNC->setCurrentIndex(std::max(0, CmbNC->findText(minimo)));
    }
    bool ok = false;
    int nc = CmbNC->currentText().toInt(&ok);
    if (!ok)
        nc = 1;
    const TCampanha &cmp = Campanha();
    const QList<OfertasMagia::TOferta> l = OfertasMagia::Lista(*banco, vIdClasse, nv, nc, cmp.vFontes, cmp.vBanMAG);
    QTableWidget *g = vForm.GridPots;
    // One extra row keeps the titles: 12 offers make 13 rows, with offer 0 in row 1.
    g->setRowCount(int(l.size()) + 1);
    for (int r = 0; r < l.size(); ++r) {
        const OfertasMagia::TOferta &o = l[r];
        const QStringList c{o.id, o.nome, QString(), o.precos.pocao, QString(), o.precos.pergaminho, QString(),
                            o.precos.conjuracao};
        // `k` is both the position in the list and the grid column, so the order of the strings
        // above must follow the column constants. Only the three quantity columns stay editable.
        for (int k = 0; k < c.size(); ++k) {
            auto *i = new QTableWidgetItem(c[k]);
            if (k != ScQtd1 && k != ScQtd2 && k != ScQtd3)
                i->setFlags(i->flags() & ~Qt::ItemIsEditable);
            if (k == ScPRG)
                i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            g->setItem(r + 1, k, i);
        }
    }
    vMontando = false;
}

// A click on a quantity cell adds one: blank becomes 1, and 3 becomes 4. Clicks on titles or other
// columns do nothing.
void TPaginaOfertas::GridPotsCellClick(int linha, int coluna)
{
    QTableWidget *g = vForm.GridPots;
    if (linha < 1 || linha >= g->rowCount())
        return;
    // A potion price without a digit means there is no price to sell at, so the click adds no
    // potion.
    if (coluna == ScQtd1 && !celulaOfertas(g, linha, ScPOT).contains(QRegularExpression(QStringLiteral("\\d"))))
        return;
    if (coluna != ScQtd1 && coluna != ScQtd2 && coluna != ScQtd3)
        return;
    g->setItem(linha, coluna, new QTableWidgetItem(QString::number(contagemOfertas(g, linha, coluna) + 1)));
}

// Collects the rows as orders, lets OfertasMagia make the shop lines, and enters them one at a
// time through the shop page's own add handler.
void TPaginaOfertas::BtnAddPotsClick()
{
    const QTableWidget *g = vForm.GridPots;
    QList<OfertasMagia::TPedido> pedidos;
    for (int l = 1; l < g->rowCount(); ++l) {
        OfertasMagia::TPedido p;
        p.oferta.id = celulaOfertas(g, l, ScID_MAG);
        p.oferta.nome = celulaOfertas(g, l, ScNmMAG);
        // Prices are taken from the cells as shown, not looked up again.
        p.oferta.precos = {celulaOfertas(g, l, ScPOT), celulaOfertas(g, l, ScPRG), celulaOfertas(g, l, ScSRV)};
        p.pocoes = contagemOfertas(g, l, ScQtd1);
        p.pergaminhos = contagemOfertas(g, l, ScQtd2);
        p.conjuracoes = contagemOfertas(g, l, ScQtd3);
        pedidos << p;
    }
    bool ok = false;
    int nc = CmbNC->currentText().toInt(&ok);
    // With no caster level selected the text is empty, the conversion fails and level 1 is used.
    if (!ok)
        nc = 1;
    const QList<OfertasMagia::TLinha> linhas = OfertasMagia::Linhas(pedidos, nc, vIdClasse);
    TItemEntregue &h = Sessao().vItem;
    for (const OfertasMagia::TLinha &l : linhas) {
        // The name and quantity travel in the shop page's edits, the rest in the session's shared
        // item; all must be set before the add call, and each pass overwrites the previous line's
        // values.
        vLoja.EdtITM->setText(l.nome);
        vLoja.EdtITMQDT->setText(QString::number(l.qtde));
        h.vCstIdItem = l.idItem;
        h.vCstValor = l.valor;
        h.vCstClassif = l.classe;
        h.vCstCodigo = l.codigo;
        vLoja.BtnAddITMClick();
    }
    vLoja.Organiza(0);
    const QString resumo = OfertasMagia::Resumo(linhas);
    // An empty summary shows no message.
    if (!resumo.isEmpty() && vLoja.OK)
        vLoja.OK(QStringLiteral("Foram inseridos ") + resumo);
}

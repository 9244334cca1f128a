/*
 * Shows a campaign's links in a grid where they can be added, changed, deleted, opened or sent to
 * the whole group or to one character. The constructor builds the widgets and wires the signals;
 * LerLinks then has to run to load the links and the addressees. vLinks is the list behind the
 * grid, vSel the row being edited (-1 for a new link), and vIds runs parallel to the entries of
 * CmbSendTo. Saving and deleting work on a copy of the list, which replaces vLinks once GravaMST
 * succeeds. Opening and sending take what is in the edit boxes, saved or not. Storage, sending,
 * messages and the browser are reached through servicos, whose functions can be replaced.
 */
#include "PaginaLinks.h"

#include "Consulta.h"
#include "FrmWeb.h"
#include "IniStore.h"
#include "Mensagem.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTableWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <stdexcept>

namespace {

// Reads a character id that may arrive as a JSON number or as text. The number 42 and the text "
// 42 " both give 42; "4x", an empty text or a missing value gives 0, which LerLinks skips.
qint64 IdMembroLinks(const QJsonValue &v)
{
    bool ok = false;
    const qint64 n = v.isDouble() ? qint64(v.toDouble()) : v.toString().trimmed().toLongLong(&ok);
    // ok stays false on the numeric path, so isDouble has to be tested again here or numeric ids
    // would come out as 0.
    return v.isDouble() || ok ? n : 0;
}

}

// Fills servicos with the real calls before anything can use them, then builds the layout and
// connects the signals. No link is loaded here, so the grid and the addressee combo stay empty
// until LerLinks. Apart from Membros, the functions in servicos are called without a null check,
// so a replacement has to be callable.
TPaginaLinks::TPaginaLinks(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PaginaLinks"));
    servicos.Membros = [](const QString &idCmp) {
        return Uteis::ServerCall(QStringLiteral("ListarMembros"), {idCmp.toLongLong()}).toArray();
    };
    // The explicit reference return matters: a plain lambda would return a copy, and the edits
    // made by saving and deleting would miss the shared store.
    servicos.Mestre = []() -> IniStore & { return Uteis::Store(Uteis::Doc::Mst); };
    servicos.GravaMST = [] { return Uteis::GravaMST(); };
    servicos.Envia = [](const QString &tp, const QString &dest, const QString &grp, const QString &id, const QString &t) {
        Uteis::SendCallBack(tp, dest, grp, id, t);
    };
    // Mensagem is looked up when the message is shown, not when the page is built, so the page may
    // be created first. While it is null the message is dropped.
    servicos.Alerta = [](const QString &t) {
        if (Mensagem)
            Mensagem->Alerta(t);
    };
    servicos.OK = [](const QString &t) {
        if (Mensagem)
            Mensagem->OK(t);
    };
    servicos.Navegador = [](const QString &e) { QDesktopServices::openUrl(QUrl(e)); };

    auto *raiz = new QVBoxLayout(this);
    auto *topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Links e Imagens"), this));
    topo->addStretch(1);
    BtnClose = new QToolButton(this);
    // Beside the side-quest form's own BtnClose: its own name, so each is found alone.
    BtnClose->setObjectName(QStringLiteral("SpeedButton1"));
    BtnClose->setText(QStringLiteral("Fechar"));
    topo->addWidget(BtnClose);
    raiz->addLayout(topo);

    GridLink = new QTableWidget(0, 2, this);
    GridLink->setObjectName(QStringLiteral("GridLink"));
    GridLink->setHorizontalHeaderLabels({QStringLiteral("Nome"), QStringLiteral("Link")});
    GridLink->horizontalHeader()->setStretchLastSection(true);
    GridLink->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridLink->setSelectionBehavior(QAbstractItemView::SelectRows);
    raiz->addWidget(GridLink, 1);

    auto *campos = new QGridLayout;
    EdtLink = new QLineEdit(this);
    EdtLink->setObjectName(QStringLiteral("EdtLink"));
    EdtLink->setPlaceholderText(QStringLiteral("Nome do Link"));
    // QLineEdit enforces this limit itself. QPlainTextEdit has no such setting, which is why
    // MemLink gets the textChanged handler further down.
    EdtLink->setMaxLength(LinksCampanha::kMaxNome);
    MemLink = new QPlainTextEdit(this);
    MemLink->setObjectName(QStringLiteral("MemLink"));
    MemLink->setPlaceholderText(QStringLiteral("https://"));
    MemLink->setMaximumHeight(60);
    campos->addWidget(new QLabel(QStringLiteral("Nome"), this), 0, 0);
    campos->addWidget(EdtLink, 0, 1);
    campos->addWidget(new QLabel(QStringLiteral("Link"), this), 1, 0);
    campos->addWidget(MemLink, 1, 1);
    raiz->addLayout(campos);

    auto *local = new QHBoxLayout;
    RbApp = new QRadioButton(QStringLiteral("Será Aberto Pelo Próprio App"), this);
    RbApp->setObjectName(QStringLiteral("RbApp"));
    RbBrowser = new QRadioButton(QStringLiteral("Será Aberto Pelo Navegador"), this);
    RbBrowser->setObjectName(QStringLiteral("RbBrowser"));
    auto *grupo = new QButtonGroup(this);
    grupo->addButton(RbApp);
    grupo->addButton(RbBrowser);
    // One button of the group starts checked, and an exclusive group then keeps exactly one
    // checked. That lets opening and sending test RbApp alone.
    RbBrowser->setChecked(true);
    BtnInfLocal = new QToolButton(this);
    BtnInfLocal->setObjectName(QStringLiteral("BtnInfLocal"));
    BtnInfLocal->setText(QStringLiteral("?"));
    local->addWidget(RbApp);
    local->addWidget(RbBrowser);
    local->addWidget(BtnInfLocal);
    local->addStretch(1);
    raiz->addLayout(local);

    auto *botoes = new QHBoxLayout;
    BtnAddLink = new QPushButton(QStringLiteral("Novo"), this);
    BtnAddLink->setObjectName(QStringLiteral("BtnAddLink"));
    BtnSalvaLink = new QPushButton(QStringLiteral("Salvar"), this);
    BtnSalvaLink->setObjectName(QStringLiteral("BtnSalvaLink"));
    BtnDelLink = new QPushButton(QStringLiteral("Excluir"), this);
    BtnDelLink->setObjectName(QStringLiteral("BtnDelLink"));
    BntOpen = new QPushButton(QStringLiteral("Abrir"), this);
    BntOpen->setObjectName(QStringLiteral("BntOpen"));
    for (QPushButton *b : {BtnAddLink, BtnSalvaLink, BtnDelLink, BntOpen})
        botoes->addWidget(b);
    raiz->addLayout(botoes);

    auto *envio = new QHBoxLayout;
    CmbSendTo = new QComboBox(this);
    CmbSendTo->setObjectName(QStringLiteral("CmbSendTo"));
    BtnSendTo = new QPushButton(QStringLiteral("Enviar"), this);
    BtnSendTo->setObjectName(QStringLiteral("BtnSendTo"));
    envio->addWidget(new QLabel(QStringLiteral("Enviar para"), this));
    envio->addWidget(CmbSendTo, 1);
    envio->addWidget(BtnSendTo);
    raiz->addLayout(envio);

    // What is typed or pasted stops at the box's limit; a stored link is shown whole.
    connect(MemLink, &QPlainTextEdit::textChanged, this, [this] {
        if (vMostrando || MemLink->toPlainText().size() <= LinksCampanha::kMaxDigitado)
            return;
        QTextCursor c = MemLink->textCursor();
        // The cursor is read before the text is replaced, because setPlainText moves it to the
        // start. A position beyond the cut is brought back to the end of the kept text, where it
        // is still valid.
        const int pos = qMin(c.position(), LinksCampanha::kMaxDigitado);
        // Without the blocker, setPlainText would emit textChanged and enter this handler again.
        const QSignalBlocker b(MemLink);
        MemLink->setPlainText(MemLink->toPlainText().left(LinksCampanha::kMaxDigitado));
        c = MemLink->textCursor();
        c.setPosition(pos);
        MemLink->setTextCursor(c);
    });
    connect(GridLink, &QTableWidget::cellClicked, this, [this](int r, int) { GridLinkCellClick(r); });
    connect(BtnAddLink, &QPushButton::clicked, this, &TPaginaLinks::BtnAddLinkClick);
    connect(BtnSalvaLink, &QPushButton::clicked, this, &TPaginaLinks::BtnSalvaLinkClick);
    connect(BtnDelLink, &QPushButton::clicked, this, &TPaginaLinks::BtnDelLinkClick);
    connect(BntOpen, &QPushButton::clicked, this, &TPaginaLinks::BntOpenClick);
    connect(BtnSendTo, &QPushButton::clicked, this, &TPaginaLinks::BtnSendToClick);
    connect(BtnInfLocal, &QToolButton::clicked, this, &TPaginaLinks::BtnInfLocalClick);
    connect(BtnClose, &QToolButton::clicked, this, &TPaginaLinks::Fechar);
}

TFrmWeb *TPaginaLinks::Web() const
{
    return qobject_cast<TFrmWeb *>(vWeb);
}

// Rebuilds the rows from vLinks so that row r shows vLinks[r]. Clicking and deleting use the row
// as an index into the list, so call this after any change to vLinks and don't let the grid sort
// itself. setItem takes ownership of the new item and deletes the one it replaces.
void TPaginaLinks::MostraGrid()
{
    GridLink->setRowCount(int(vLinks.size()));
    for (int r = 0; r < vLinks.size(); ++r) {
        GridLink->setItem(r, 0, new QTableWidgetItem(vLinks.at(r).nome));
        GridLink->setItem(r, 1, new QTableWidgetItem(vLinks.at(r).endereco));
    }
}

// Reloads links and addressees and drops the selection, so a save right after it adds a new link.
// The edit boxes keep their text.
void TPaginaLinks::LerLinks()
{
    Uteis::Trace(QStringLiteral("TPaginaLinks.LerLinks"));
    vLinks = LinksCampanha::Ler(servicos.Mestre());
    MostraGrid();
    CmbSendTo->clear();
    vIds.clear();
    CmbSendTo->addItem(QStringLiteral("Todos"));
    vIds << 0;
    // Each addressee keeps its character id: a name alone may belong to another campaign.
    const QJsonArray membros = servicos.Membros ? servicos.Membros(Sessao().vID_CMP.trimmed()) : QJsonArray();
    for (const QJsonValue &v : membros) {
        const QJsonObject o = v.toObject();
        const qint64 id = IdMembroLinks(o.value(QStringLiteral("ID_PER")));
        // A member without a usable id is left out; with id 0 it would be taken for the whole
        // group when sending.
        if (id < 1)
            continue;
        CmbSendTo->addItem(o.value(QStringLiteral("NOME")).toString());
        vIds << id;
    }
    CmbSendTo->setCurrentIndex(0);
    vSel = -1;
    GridLink->clearSelection();
}

// Copies the clicked link into the edit boxes and makes it the one that saving replaces and
// deleting removes. A row outside vLinks is ignored, which keeps vSel either -1 or a valid index.
void TPaginaLinks::GridLinkCellClick(int row)
{
    if (row < 0 || row >= vLinks.size())
        return;
    vSel = row;
    GridLink->selectRow(row);
    EdtLink->setText(vLinks.at(row).nome);
    // The flag tells the textChanged handler that this text comes from the list, so a stored link
    // longer than the typing limit is not cut.
    vMostrando = true;
    MemLink->setPlainText(vLinks.at(row).endereco);
    vMostrando = false;
    (LinksCampanha::AbreNoApp(vLinks.at(row).endereco) ? RbApp : RbBrowser)->setChecked(true);
    EdtLink->setFocus();
}

// Only prepares the page for a new link: with vSel at -1, the next successful save appends instead
// of replacing. Nothing is stored yet.
void TPaginaLinks::BtnAddLinkClick()
{
    vSel = -1;
    GridLink->clearSelection();
    EdtLink->clear();
    MemLink->clear();
    EdtLink->setFocus();
}

// RecusaEndereco returns the reason for a refusal, or an empty text when the address is accepted.
// The reason is shown here, so callers just stop on false.
bool TPaginaLinks::EnderecoValido(const QString &endereco)
{
    const QString recusa = LinksCampanha::RecusaEndereco(endereco);
    if (recusa.isEmpty())
        return true;
    servicos.Alerta(recusa);
    return false;
}

// Adds a link or replaces the selected one, after checking that name and address are filled in and
// that the address is accepted. The list, selection and grid change only after GravaMST succeeds;
// on failure they stay as they were and the edit boxes keep the text for another try.
void TPaginaLinks::BtnSalvaLinkClick()
{
    Uteis::Trace(QStringLiteral("TPaginaLinks.BtnSalvaLinkClick"));
    if (EdtLink->text().trimmed().isEmpty())
        return servicos.Alerta(QStringLiteral("Dê um Nome ao seu Link"));
    if (MemLink->toPlainText().trimmed().isEmpty())
        return servicos.Alerta(QStringLiteral("Digite um Link"));
    if (!EnderecoValido(MemLink->toPlainText()))
        return;
    QList<LinksCampanha::TLink> novos = vLinks;
    const LinksCampanha::TLink l{EdtLink->text(), MemLink->toPlainText().trimmed()};
    // With three links and vSel at -1, the new one is appended and sel becomes 3. With vSel at 1,
    // the second link is replaced and sel stays 1.
    int sel = vSel;
    if (sel < 0) {
        novos << l;
        sel = int(novos.size()) - 1;
    } else {
        novos[sel] = l;
    }
    // What the server refuses is undone here too: the next save must not carry it.
    IniStore &mst = servicos.Mestre();
    const IniStore antes = mst;
    LinksCampanha::Grava(mst, novos);
    if (!servicos.GravaMST()) {
        mst = antes;
        return servicos.Alerta(QStringLiteral("O Link não foi salvo."));
    }
    vLinks = novos;
    // Selecting the link just added makes a second click on save replace it instead of adding a
    // duplicate.
    vSel = sel;
    MostraGrid();
    GridLink->selectRow(sel);
}

// Removes the selected link, doing nothing when no row is selected. The edit boxes are left
// filled, and since vSel goes back to -1, saving them afterwards adds the link again.
void TPaginaLinks::BtnDelLinkClick()
{
    Uteis::Trace(QStringLiteral("TPaginaLinks.BtnDelLinkClick"));
    if (vSel < 0 || vSel >= vLinks.size())
        return;
    QList<LinksCampanha::TLink> novos = vLinks;
    IniStore &mst = servicos.Mestre();
    // The copy has to be taken before Remove changes the store, so that a failed GravaMST can put
    // the former content back.
    const IniStore antes = mst;
    LinksCampanha::Remove(mst, novos, vSel);
    if (!servicos.GravaMST()) {
        mst = antes;
        return servicos.Alerta(QStringLiteral("O Link não foi excluído."));
    }
    vLinks = novos;
    vSel = -1;
    MostraGrid();
    GridLink->clearSelection();
}

// Opens the address in the edit box, either in a window of the app or in the system's browser. The
// link needs neither a name nor to have been saved.
void TPaginaLinks::BntOpenClick()
{
    const QString a = MemLink->toPlainText().trimmed();
    if (a.isEmpty())
        return servicos.Alerta(QStringLiteral("Defina um link"));
    if (!EnderecoValido(a))
        return;
    if (RbApp->isChecked()) {
        auto *w = new TFrmWeb;
        // The window has no parent, so closing it is what frees it.
        w->setAttribute(Qt::WA_DeleteOnClose);
        // An earlier window that is hidden but still exists is released before vWeb moves on to
        // the new one. One still visible is left open and frees itself when closed.
        if (vWeb && !vWeb->isVisible())
            vWeb->deleteLater();
        vWeb = w;
        w->AbreEndereco(EdtLink->text(), a);
        w->showFullScreen();
    } else {
        servicos.Navegador(a);
    }
}

// Sends the link in the edit boxes to the addressee chosen in the combo. As with opening, it need
// not be saved first.
void TPaginaLinks::BtnSendToClick()
{
    Uteis::Trace(QStringLiteral("TPaginaLinks.BtnSendToClick"));
    const QString a = MemLink->toPlainText().trimmed();
    if (a.isEmpty())
        return servicos.Alerta(QStringLiteral("Defina um link"));
    const int i = CmbSendTo->currentIndex();
    // The index is -1 while the combo is empty, as it is before LerLinks has run.
    if (i < 0 || i >= vIds.size())
        return servicos.Alerta(QStringLiteral("Defina o Destinatário"));
    if (!EnderecoValido(a))
        return;
    const LinksCampanha::TLink l{EdtLink->text(), a};
    const bool app = RbApp->isChecked();
    const QString cmp = Sessao().vID_CMP.trimmed();
    try {
        // The group message leaves the character id empty and carries the command from
        // ComandoGrupo. A single character gets other codes, its id as text and the command from
        // ComandoPersonagem.
        if (vIds.at(i) == 0) {
            servicos.Envia(QStringLiteral("L"), QStringLiteral("GRP"), cmp, QString(), LinksCampanha::ComandoGrupo(l, app));
            // The confirmation follows Envia inside the try, so an exception from sending skips it
            // and shows the failure instead.
            servicos.OK(QStringLiteral("Link enviado para Todos"));
        } else {
            servicos.Envia(QStringLiteral("E"), QStringLiteral("PDJ"), cmp, QString::number(vIds.at(i)),
                           LinksCampanha::ComandoPersonagem(vIds.at(i), l, app));
            servicos.OK(QStringLiteral("Link enviado para ") + CmbSendTo->itemText(i));
        }
    } catch (const std::exception &e) {
        servicos.Alerta(QStringLiteral("O Link não foi enviado: ") + QString::fromUtf8(e.what()));
    }
}

QString TPaginaLinks::TextoInfLocal()
{
    return QStringLiteral("O Browser do Aplicativo abre com facilidade imagens, e sites menos elaborados, mas não dá "
                          "suporte a CSS e JavaScript.\r"
                          "Sites de vídeo e aplicações web elaboradas podem não funcionar corretamente no "
                          "visualizador do App!\r"
                          "Por outro lado para alguns aparelhos abandonar o App quase sempre gera travamentos.\r"
                          "Recomendo a configuração \"Sem Restrições\" para a \"Economia de Bateria\" nas "
                          "\"Informações do App\"\r"
                          "Ainda assim temos notado casos de aparelhos que travam o App ao retornar para o mesmo!");
}

void TPaginaLinks::BtnInfLocalClick()
{
    servicos.OK(TextoInfLocal());
}

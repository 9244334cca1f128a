/*
 * Publishes the board's scene to the shared library and holds the panel where the user names it.
 * Sharing takes two saves: GravaNumerado inserts the row with its name, sizes and link, then
 * CompCena writes the scene's layers into the row whose id came back, so the order cannot be
 * swapped. The sizes are read from the configuration panel's fields at the moment of the click,
 * while the link is the one given to Abre. Painel builds the form once inside PCompartilha and
 * finds it again by its object name.
 */
#include "CompartilhaVTT.h"

#include "Biblioteca.h"
#include "ConfigVTT.h"
#include "Texto.h"
#include "Consulta.h"
#include "Documento.h"
#include "FrmVTT.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include "../../shell/dialogs/Campos.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace CompartilhaVTT {

// Asks the server for at most one ID matching the condition built from the name and id; a
// non-blank answer means the name is taken.
bool NomeOcupado(const QString &nome, qint64 id)
{
    return !Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("cenas"), QStringLiteral("ID"),
                              Biblioteca::CondicaoNome(nome, id), QStringLiteral("1"))
                .trimmed()
                .isEmpty();
}

qint64 GravaNumerado(const QString &base, qint64 id, const QString &campos,
                     const std::function<QStringList(const QString &)> &valores, QString *nome,
                     const std::function<bool(const QString &)> &ocupado)
{
    // The row's own id goes into the check, so an entry being edited does not collide with its own
    // name.
    const auto naBiblioteca = [id](const QString &n) { return NomeOcupado(n, id); };
    QString n = Biblioteca::Numera(base, ocupado ? ocupado : std::function<bool(const QString &)>(naBiblioteca));
    const QString alvo = QString::number(id);
    qint64 gravado = 0;
    try {
        // valores is called again for each attempt because the name is one of the row's values; a
        // list built once would carry the old name into the retry.
        gravado = Uteis::ServerSave(QStringLiteral("comum"), QStringLiteral("cenas"), alvo, campos, valores(n));
    } catch (const std::exception &) {
        // The name was free when checked; the unique index says someone took it since.
        n = Biblioteca::Renumera(base, n, naBiblioteca);
        gravado = Uteis::ServerSave(QStringLiteral("comum"), QStringLiteral("cenas"), alvo, campos, valores(n));
    }
    // Written only after a save went through, so a thrown second failure leaves the caller's text
    // as it was.
    if (nome)
        *nome = n;
    return gravado;
}

bool CompCena(TFrmVTT &f, qint64 id, QString *erro)
{
    Q_UNUSED(f);
    Uteis::Trace(QStringLiteral("TFrmVTT.CompCena"));
    // An id below 1 is refused before anything is sent, and erro is left untouched in that case.
    if (id <= 0)
        return false;
    IniStore biblioteca;
    // The current slot is copied into a separate store, so what is sent is that copy and not the
    // board's own document.
    Cena::ParaBiblioteca(Uteis::Store(Uteis::Doc::Vtt), Uteis::CenaVTT(), biblioteca);
    try {
        // The whole document as one value: its commas and quotes travel untouched.
        Uteis::ServerSave(QStringLiteral("comum"), QStringLiteral("cenas"), QString::number(id), QStringLiteral("INI"),
                          QStringList{biblioteca.doc.text()});
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmVTT.CompCena - ") + QString::fromUtf8(e.what()));
        if (erro)
            *erro = QString::fromUtf8(e.what());
        return false;
    }
    return true;
}

TPainelCompartilha::TPainelCompartilha(TFrmVTT &f) : m_f(f)
{
    setObjectName(QStringLiteral("LayCompartilha"));
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    auto *topo = new QHBoxLayout;
    auto *nome = new QLabel(QStringLiteral("Nome do Cenário"));
    EdtCompNm = new QLineEdit;
    EdtCompNm->setObjectName(QStringLiteral("EdtCompNm"));
    EdtCompNm->setPlaceholderText(QStringLiteral("Nome"));
    BtnCompClose = new QToolButton;
    BtnCompClose->setObjectName(QStringLiteral("BtnCompClose"));
    BtnCompClose->setText(QStringLiteral("X"));
    BtnCompClose->setToolTip(QStringLiteral("Fechar"));
    topo->addWidget(nome, 1);
    topo->addWidget(BtnCompClose);
    col->addLayout(topo);
    col->addWidget(EdtCompNm);
    LbTamDesc = new QLabel(Biblioteca::Contador(QString()));
    LbTamDesc->setObjectName(QStringLiteral("LbTamDesc"));
    col->addWidget(LbTamDesc);
    MemCompDesc = new QPlainTextEdit;
    MemCompDesc->setObjectName(QStringLiteral("MemCompDesc"));
    MemCompDesc->setFixedHeight(110);
    col->addWidget(MemCompDesc);
    col->addWidget(new QLabel(QStringLiteral("Tipo")));
    CmbCompTp = new QComboBox;
    CmbCompTp->setObjectName(QStringLiteral("CmbCompTp"));
    CmbCompTp->addItems(Biblioteca::Tipos());
    // No type is preselected: index -1 is what BtnCompartilhaClick tests to demand a choice.
    CmbCompTp->setCurrentIndex(-1);
    col->addWidget(CmbCompTp);
    BtnCompartilha = new QPushButton(QStringLiteral("Compartilhar"));
    BtnCompartilha->setObjectName(QStringLiteral("BtnCompartilha"));
    BtnCompartilha->setMinimumHeight(28);
    col->addWidget(BtnCompartilha);

    connect(EdtCompNm, &QLineEdit::textChanged, this, [this] { EdtCompNmChange(); });
    connect(MemCompDesc, &QPlainTextEdit::textChanged, this, [this] { EdtCompNmChange(); });
    connect(BtnCompartilha, &QPushButton::clicked, this, [this] { BtnCompartilhaClick(); });
    connect(BtnCompClose, &QToolButton::clicked, this, [this] { BtnCompCloseClick(); });
}

void TPainelCompartilha::Abre(const QString &link)
{
    m_link = link.trimmed();
    {
        // Blocked so that filling the fields does not run EdtCompNmChange halfway, with a new name
        // beside the old description. The explicit call below runs it once over the finished
        // fields.
        const QSignalBlocker b1(EdtCompNm), b2(MemCompDesc);
        EdtCompNm->setText(Biblioteca::NomeDoLink(m_link));
        MemCompDesc->clear();
        CmbCompTp->setCurrentIndex(-1);
    }
    Campos::Limpar(EdtCompNm);
    Campos::Limpar(CmbCompTp);
    EdtCompNmChange();
    QScrollArea *p = m_f.PCompartilha;
    p->move(1, m_f.PConfig->isVisible() ? m_f.PConfig->y() : m_f.AlturaBarra());
    // The height is the content's plus 4, cut to the room left under the panel's top. With content
    // of 300 at y 60, a board 700 high gives min(304, 640) = 304, and one 200 high gives 140.
    p->resize(p->width(), qMin(p->widget()->sizeHint().height() + 4, qMax(0, m_f.height() - p->y())));
    p->show();
    p->raise();
}

void TPainelCompartilha::EdtCompNmChange()
{
    // The setText and setPlainText calls below fire textChanged again; the flag makes those nested
    // calls return at once.
    if (m_limpando)
        return;
    // Quotes and commas never reach a name or a description.
    m_limpando = true;
    const QString nome = Uteis::StripQuotesCommas(EdtCompNm->text());
    if (nome != EdtCompNm->text()) {
        const int cursor = EdtCompNm->cursorPosition();
        EdtCompNm->setText(nome);
        // setText moves the cursor to the end, so it is put back where it was, or at the new end
        // when the stripped text is shorter.
        EdtCompNm->setCursorPosition(qMin(cursor, int(nome.size())));
    }
    const QString desc = Uteis::StripQuotesCommas(MemCompDesc->toPlainText());
    if (desc != MemCompDesc->toPlainText()) {
        MemCompDesc->setPlainText(desc);
        QTextCursor c = MemCompDesc->textCursor();
        // setPlainText sends the cursor to the start, which would make the next typed letter land
        // before the text.
        c.movePosition(QTextCursor::End);
        MemCompDesc->setTextCursor(c);
    }
    m_limpando = false;
    LbTamDesc->setText(Biblioteca::Contador(desc));
    if (!EdtCompNm->text().trimmed().isEmpty())
        Campos::Limpar(EdtCompNm);
}

void TPainelCompartilha::BtnCompartilhaClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnCompartilhaClick"));
    if (EdtCompNm->text().trimmed().isEmpty()) {
        Campos::Marcar(EdtCompNm, QStringLiteral("Defina um Nome para o Cenário"));
        return m_f.Avisa(QStringLiteral("Defina um Nome para o Cenário"));
    }
    if (CmbCompTp->currentIndex() < 0) {
        Campos::Marcar(CmbCompTp, QStringLiteral("Defina o Tipo"));
        return m_f.Avisa(QStringLiteral("Defina o Tipo"));
    }
    Campos::Limpar(CmbCompTp);
    const TPainelConfig &c = *m_f.Config;
    const QString base = Biblioteca::BaseCompartilhada(EdtCompNm->text());
    const QString tipo = CmbCompTp->currentText();
    const QString desc = Biblioteca::Descricao(MemCompDesc->toPlainText());
    // The values follow the column list given to GravaNumerado position by position; a column
    // added to one must be added to the other at the same place.
    const auto valores = [&](const QString &nome) {
        return QStringList{Sessao().vID_USU.trimmed(), nome,
                           tipo,
                           c.EdtWidth->text().trimmed(),
                           c.EdtHeigth->text().trimmed(),
                           c.EdtLeft->text().trimmed(),
                           c.EdtTop->text().trimmed(),
                           c.EdtGrade->text().trimmed(),
                           desc,
                           m_link};
    };
    QString nome;
    qint64 id = 0;
    try {
        // Id 0 asks for a new row, and the id that comes back is the one CompCena fills.
        id = GravaNumerado(base, 0, QStringLiteral("ID_USU,NOME,TIPO,WDT,HGT,LFT,TOP,GRD,DESCRICAO,LINK"), valores, &nome);
    } catch (const std::exception &e) {
        return m_f.Avisa(QStringLiteral("O Cenário NÃO foi compartilhado: ") + QString::fromUtf8(e.what()),
                         TFrmVTT::TAviso::Erro);
    }
    QString erro;
    // The row already exists here, so this message speaks of missing layers and not of a failed
    // share. The panel stays open.
    if (!CompCena(m_f, id, &erro))
        return m_f.Avisa(QStringLiteral("O Cenário foi compartilhado sem as suas camadas: ") + erro, TFrmVTT::TAviso::Erro);
    {
        // Shows the stored name, which may carry a number the user did not type, without running
        // the change handler.
        const QSignalBlocker b(EdtCompNm);
        EdtCompNm->setText(nome);
    }
    m_f.Avisa(QStringLiteral("Cenário Compartilhado com Sucesso"), TFrmVTT::TAviso::OK);
    m_f.PCompartilha->hide();
}

void TPainelCompartilha::BtnCompCloseClick()
{
    m_f.PCompartilha->hide();
}

TPainelCompartilha &Painel(TFrmVTT &f)
{
    // The class has no Q_OBJECT, so the lookup tests only for a QWidget and the object name does
    // the real choosing. No other widget under PCompartilha may be called LayCompartilha.
    if (auto *p = f.PCompartilha->findChild<TPainelCompartilha *>(QStringLiteral("LayCompartilha")))
        return *p;
    auto *p = new TPainelCompartilha(f);
    QWidget *corpo = f.PCompartilha->widget();
    if (auto *titulo = corpo->findChild<QLabel *>(QStringLiteral("PCompartilhaTitulo")))
    {
        titulo->setText(QStringLiteral("Compartilhe esse Cenário com a Comunidade"));
        titulo->setWordWrap(true);
    }
    // Inserting at index 1 places the form after the body's first row and gives it the body as
    // parent, which is what lets the next lookup find it.
    if (auto *col = qobject_cast<QVBoxLayout *>(corpo->layout()))
        col->insertWidget(1, p);
    return *p;
}

void Abre(TFrmVTT &f, const QString &link)
{
    Painel(f).Abre(link);
}

}

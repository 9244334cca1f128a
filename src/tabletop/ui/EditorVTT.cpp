/*
 * Runs the scene editor panel for four layers, numbered 0 fog, 1 events, 2 walls and 3 pictures;
 * CamadaEditor says which is open. Opening a layer reads it from the store into a grid and draws
 * its board items. Picking a row fills the boxes, an edit writes them back through EditorCamadas
 * and redraws, and saving stores the grid and tells the players. Events are handed to EventosVTT
 * at these steps. The selected row vLinha decides what an edit hits, and vMontando keeps filled
 * boxes from counting as edits. Board items are found by names ending in a number.
 */
#include "EditorVTT.h"

#include "EditorEventosVTT.h"

#include "AberturaDescricao.h"
#include "BuscaTokens.h"
#include "CacheImagens.h"
#include "CarregaImagens.h"
#include "Campos.h"
#include "ComandosQuadro.h"
#include "Documento.h"
#include "EventosVTT.h"
#include "FrmTokens.h"
#include "FrmVTT.h"
#include "GatilhosVTT.h"
#include "LinhaEventosVTT.h"
#include "MapaVTT.h"
#include "AlcasVTT.h"
#include "MarcasQuadro.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "../../shell/dialogs/Campos.h"

#include <QCheckBox>
#include <QFrame>
#include <QGraphicsPixmapItem>
#include <QGraphicsSceneMouseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include "../../shell/dialogs/Campos.h"

namespace {

// Owner key for the answer to question 34. The constructor removes and registers under this same
// key, so a newer editor replaces the handler of an older one.
const QString DonoEditor = QStringLiteral("FrmVTT.Nevoas");

// The editor built last. A QPointer turns null when its object is destroyed, so the handler of
// question 34 can test it before use.
QPointer<TEditorVTT> &editorAtual()
{
    static QPointer<TEditorVTT> e;
    return e;
}

// The placeholder of a picture that is not (yet) there: the board's image icon.
const QImage &reservaEditor()
{
    // Painted on the first call and kept, so the picture items share one placeholder image.
    static const QImage img = [] {
        QImage i(64, 64, QImage::Format_ARGB32_Premultiplied);
        i.fill(QColor(210, 210, 210, 220));
        QPainter p(&i);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(90, 90, 90), 3));
        p.drawRect(QRectF(4, 4, 56, 56));
        p.setBrush(QColor(120, 120, 120));
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(8, 56), QPointF(26, 28), QPointF(38, 44), QPointF(46, 34), QPointF(58, 56)}));
        p.drawEllipse(QPointF(44, 18), 6, 6);
        return i;
    }();
    return img;
}

// A scene picture "Img" + row: stretched to its row's size, pressed like any layer object.
class TImagemVTT : public QGraphicsPixmapItem {
public:
    TImagemVTT(TFrmVTT &f, int tag, QGraphicsItem *pai) : QGraphicsPixmapItem(pai), m_f(f), m_tag(tag)
    {
        setTransformationMode(Qt::SmoothTransformation);
        // The whole rectangle takes the press. With the default mask shape, a press on a
        // transparent part of the picture would fall through to what lies below.
        setShapeMode(QGraphicsPixmapItem::BoundingRectShape);
    }
    // Takes over the row number and scales the picture again only when the size really changed, so
    // moving or turning a picture costs no new scaling.
    void Define(int tag, const QSizeF &tamanho)
    {
        m_tag = tag;
        setData(1, tag);
        if (tamanho != m_tamanho) {
            m_tamanho = tamanho;
            pinta();
        }
    }
    // Keeps the image in its original size, so later size changes scale from the source and not
    // from a pixmap that was already scaled. Data slot 2 records whether it is the placeholder.
    void SetImagem(const QImage &img, bool reserva)
    {
        m_img = img;
        setData(2, reserva);
        pinta();
    }
    // The address this picture was last asked for. desenhaImagem compares it to skip a needless
    // load and to drop an answer that comes for an older link.
    QString endereco;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *e) override
    {
        const TEstadoQuadro &q = m_f.Estado();
        // The press is in the item's own coordinates and pos() in the parent's, so the press is
        // mapped to the parent first and both points then go through the same conversion to board
        // pixels.
        MapaVTT::Objetos().ObjetoMouseDownEm(m_f, NomeQuadro::Imagem(m_tag), m_tag, q.ParaQuadro(mapToParent(e->pos())),
                                             q.ParaQuadro(pos()));
        // Accepting makes this item the one that receives the following mouse events, and keeps
        // the press from items underneath.
        e->accept();
    }

private:
    void pinta()
    {
        // Each side is at least 1 pixel, so a size that rounds to 0 still leaves something to
        // scale to. The picture is stretched to fit; its proportions are not kept.
        const QSize s(qMax(1, qRound(m_tamanho.width())), qMax(1, qRound(m_tamanho.height())));
        setPixmap(m_img.isNull() ? QPixmap() : QPixmap::fromImage(m_img.scaled(s, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
        // Rotation turns about this point. The middle moves with the size, so it is set again at
        // each repaint.
        setTransformOriginPoint(s.width() / 2.0, s.height() / 2.0);
    }
    TFrmVTT &m_f;
    int m_tag;
    QImage m_img;
    QSizeF m_tamanho;
};

QLineEdit *caixaEditor(const char *nome, qint64 minimo, qint64 maximo, QLabel *notas)
{
    return EditorVTT::CaixaNumerica(nome, minimo, maximo, notas, 56);
}

QPushButton *botaoEditor(const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nome));
    b->setMinimumHeight(28);
    return b;
}

// The scene is asked for on each call, so the section name follows a change of scene.
QString secaoEditor(const char *camada) { return QString::fromLatin1(camada) + Uteis::CenaVTT(); }

// Layer 1 is handled before these warnings are needed and has its own text in the events editor,
// so the default stands for the fog.
const char *alertaEditor(int camada)
{
    switch (camada) {
    case 2: return "Adicione uma Parede";
    case 3: return "Adicione uma Imagem";
    default: return "Adicione uma Névoa";
    }
}

}

// Builds the scene editor's part of the panel first and then the events editor's. Both have the
// form as parent, which deletes them; no pointer to the events editor is kept, as
// EventosVTT::EditorEventos finds it by name.
TEditorVTT::TEditorVTT(TFrmVTT &f) : QObject(&f), m_f(f)
{
    setObjectName(QStringLiteral("EditorVTT"));
    montaPainel();
    new EventosVTT::TEditorEventos(f);
    editorAtual() = this;
    // Question 34's "Sim" opens the asked area on the board that asked.
    Respostas().Remover(DonoEditor);
    // BtnDelClick puts the number of the fog area in Mensagem->Tag, and the handler gets it here
    // as c.tag. It goes through editorAtual() instead of capturing this, since the editor may be
    // gone when the answer comes.
    Respostas().Registrar(34, 1, DonoEditor, [](const TContextoResposta &c) {
        if (editorAtual())
            editorAtual()->AbrirNevoas(c.tag);
    });
}

// Clears the pointer only when it is this editor's, so closing an older board leaves the editor of
// a newer one in place.
TEditorVTT::~TEditorVTT()
{
    if (editorAtual() == this)
        editorAtual() = nullptr;
}

// Fills the pieces that the form has already put into PENP, found by object name. Each has to
// exist and be without a layout of its own. LayComum also leads to the column around it, which
// takes the save block at the end. The inputs are connected after their starting values are set,
// so building the panel starts no edit.
void TEditorVTT::montaPainel()
{
    QWidget *comum = m_f.PENP->findChild<QWidget *>(QStringLiteral("LayComum"));
    QWidget *enp = comum->parentWidget();
    auto *enpCol = static_cast<QVBoxLayout *>(enp->layout());
    const auto peca = [this](const char *nome) { return m_f.PENP->findChild<QWidget *>(QString::fromLatin1(nome)); };

    // Title with the side and close buttons, over the panel's own caption.
    if (auto *titulo = m_f.PENP->findChild<QLabel *>(QStringLiteral("PENPTitulo")))
        titulo->hide();
    auto *cabeca = new QWidget;
    cabeca->setObjectName(QStringLiteral("LayTitENP"));
    auto *ch = new QHBoxLayout(cabeca);
    ch->setContentsMargins(0, 0, 0, 0);
    LbTit = new QLabel(QStringLiteral("Editor do Cenário"));
    LbTit->setObjectName(QStringLiteral("LbTit"));
    QFont negrito = LbTit->font();
    negrito.setBold(true);
    LbTit->setFont(negrito);
    BtnMov = new QToolButton;
    BtnMov->setObjectName(QStringLiteral("BtnMov"));
    BtnMov->setText(QStringLiteral("⇄"));
    BtnMov->setToolTip(QStringLiteral("Mudar o painel de lado"));
    BtnFecha = new QToolButton;
    BtnFecha->setObjectName(QStringLiteral("BtnFecha"));
    BtnFecha->setText(QStringLiteral("✕"));
    BtnFecha->setToolTip(QStringLiteral("Fechar"));
    ch->addWidget(BtnMov);
    ch->addWidget(LbTit, 1);
    ch->addWidget(BtnFecha);
    static_cast<QVBoxLayout *>(m_f.PENP->widget()->layout())->insertWidget(0, cabeca);
    auto *aviso = new QLabel(QStringLiteral("As Névoas não são visíveis ao Mestre"));
    aviso->setObjectName(QStringLiteral("LbAvisoNevoas"));
    aviso->setWordWrap(true);

    // Fog switches.
    auto *layNevoas = peca("LayNevoas");
    auto *ln = new QVBoxLayout(layNevoas);
    ln->setContentsMargins(0, 0, 0, 0);
    ChkAbreAuto = new QCheckBox(QStringLiteral("Ocultar e Mostrar Tokens Automático"));
    ChkAbreAuto->setObjectName(QStringLiteral("ChkAbreAuto"));
    ChkAbreAuto->setChecked(true);
    ChkFogVz = new QCheckBox(QStringLiteral("Quadro Invisível"));
    ChkFogVz->setObjectName(QStringLiteral("ChkFogVz"));
    ln->addWidget(aviso);
    ln->addWidget(ChkAbreAuto);
    ln->addWidget(ChkFogVz);

    // The grids: one row per layer row, the columns in the order of the fields.
    const auto grade = [](QWidget *w, const QStringList &titulos, bool soPrimeira) {
        // The cast is unchecked, so the piece named by the caller has to be a QTableWidget.
        auto *g = static_cast<QTableWidget *>(w);
        g->setColumnCount(int(titulos.size()));
        g->setHorizontalHeaderLabels(titulos);
        g->verticalHeader()->hide();
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->setSelectionMode(QAbstractItemView::SingleSelection);
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setMinimumHeight(150);
        g->setMaximumHeight(190);
        // With soPrimeira set, only column 0 shows and it stretches over the width; the other
        // columns are still filled but hidden. The pictures use this to show just their names.
        for (int c = 1; soPrimeira && c < titulos.size(); ++c)
            g->setColumnHidden(c, true);
        g->horizontalHeader()->setStretchLastSection(soPrimeira);
        g->horizontalHeader()->setDefaultSectionSize(46);
        return g;
    };
    // mostraGrid copies cell c of a row into column c, so a title moved here would stand over
    // another field. Cells beyond the titled columns are not copied to the table.
    GridNevoas = grade(peca("GridNevoas"), {QStringLiteral("ID"), QStringLiteral("Larg."), QStringLiteral("Alt."),
                                            QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Rot."),
                                            QStringLiteral("Grupo"), QStringLiteral("Formato"), QStringLiteral("Auto"),
                                            QStringLiteral("Invisível")},
                       false);
    GridParedes = grade(peca("GridParedes"), {QStringLiteral("ID"), QStringLiteral("Larg."), QStringLiteral("Alt."),
                                              QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Rot."),
                                              QStringLiteral("Formato")},
                        false);
    GridImg = grade(peca("GridImg"), {QStringLiteral("Nome"), QStringLiteral("Larg."), QStringLiteral("Alt."),
                                      QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Rot."),
                                      QStringLiteral("Visível"), QStringLiteral("Link")},
                    true);
    connect(GridNevoas, &QTableWidget::cellClicked, this, [this](int r, int) { GridCellClick(0, r); });
    connect(GridParedes, &QTableWidget::cellClicked, this, [this](int r, int) { GridCellClick(2, r); });
    connect(GridImg, &QTableWidget::cellClicked, this, [this](int r, int) { GridCellClick(3, r); });
    // The events grid is the events editor's, which answers its clicks.

    // The common block: size, position and rotation in board pixels, add, help, remove.
    auto *lc = new QGridLayout(comum);
    lc->setContentsMargins(0, 0, 0, 0);
    lc->setVerticalSpacing(3);
    QLabel *notas = Campos::LinhaDeNotas(comum, "LbNotasENP");
    EdtWdt = caixaEditor("EdtWdt", 0, 99999, notas);
    EdtHgt = caixaEditor("EdtHgt", 0, 99999, notas);
    EdtX = caixaEditor("EdtX", -99999, 99999, notas);
    EdtY = caixaEditor("EdtY", -99999, 99999, notas);
    EdtRot = caixaEditor("EdtRot", -99999, 99999, notas);
    // Captions go to row 0 and their boxes to row 1. The column advances once per pair, so the
    // four pairs take columns 0 to 3 and the rotation follows on the next row.
    int col = 0;
    for (const auto &[rotulo, caixa] : {std::pair{"Largura", EdtWdt}, std::pair{"Altura", EdtHgt}, std::pair{"X", EdtX},
                                        std::pair{"Y", EdtY}}) {
        auto *l = new QLabel(QString::fromUtf8(rotulo));
        l->setBuddy(caixa);
        lc->addWidget(l, 0, col);
        lc->addWidget(caixa, 1, col++);
    }
    auto *lbRot = new QLabel(QStringLiteral("Rotação:"));
    lbRot->setBuddy(EdtRot);
    lc->addWidget(lbRot, 2, 0, 1, 2, Qt::AlignRight);
    lc->addWidget(EdtRot, 2, 2);
    lc->addWidget(notas, 3, 0, 1, 4);
    BtnAdd = botaoEditor("BtnAdd", QStringLiteral("Adicionar"));
    BtnInfo = botaoEditor("BtnInfo", QStringLiteral("?"));
    BtnInfo->setToolTip(QStringLiteral("Ajuda"));
    BtnInfo->setFixedWidth(40);
    BtnDel = botaoEditor("BtnDel", QStringLiteral("Remover"));
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnAdd, 1);
    botoes->addWidget(BtnInfo);
    botoes->addWidget(BtnDel, 1);
    lc->addLayout(botoes, 4, 0, 1, 4);

    // The fog group.
    auto *layGrupo = peca("LayGrupo");
    auto *lg = new QHBoxLayout(layGrupo);
    lg->setContentsMargins(0, 0, 0, 0);
    EdtGrupo = new QLineEdit;
    EdtGrupo->setObjectName(QStringLiteral("EdtGrupo"));
    EdtGrupo->setMaxLength(20);
    auto *lbGrupo = new QLabel(QStringLiteral("Grupo"));
    lbGrupo->setBuddy(EdtGrupo);
    lg->addWidget(lbGrupo);
    lg->addWidget(EdtGrupo, 1);

    // The shape choice and its marker.
    auto *layForma = peca("LayForma");
    layForma->setMinimumHeight(44);
    auto *lf = new QHBoxLayout(layForma);
    lf->setContentsMargins(4, 4, 4, 4);
    lf->setSpacing(12);
    const QString dica = QStringLiteral("Independente do Formato a área de colisão sempre será retangular");
    // The marker is a child of the shape block but in no layout: pRetanguloClick sets its place by
    // hand around the chosen button. It is lowered so that it lies under the buttons and takes
    // none of their clicks. Its "Tag" property holds the chosen shape, which the edits read.
    MarcaForma = new QFrame(layForma);
    MarcaForma->setObjectName(QStringLiteral("MarcaForma"));
    MarcaForma->setStyleSheet(QStringLiteral("#MarcaForma { border: 2px solid #2a82da; }"));
    MarcaForma->setProperty("Tag", 1);
    pRetangulo = botaoEditor("pRetangulo", QString());
    RoundRect = botaoEditor("RoundRect", QString());
    for (auto *b : {pRetangulo, RoundRect}) {
        b->setFixedSize(40, 26);
        b->setToolTip(dica);
    }
    pRetangulo->setStyleSheet(QStringLiteral("#pRetangulo { background: #888; border: 1px solid #333; }"));
    RoundRect->setStyleSheet(QStringLiteral("#RoundRect { background: #888; border: 1px solid #333; border-radius: 12px; }"));
    lf->addWidget(new QLabel(QStringLiteral("Formato")));
    lf->addWidget(pRetangulo);
    lf->addWidget(RoundRect);
    lf->addStretch(1);
    MarcaForma->lower();
    connect(pRetangulo, &QPushButton::clicked, this, [this] { pRetanguloClick(1); });
    connect(RoundRect, &QPushButton::clicked, this, [this] { pRetanguloClick(2); });

    // The image inputs.
    auto *layImg = peca("LayImg");
    auto *li = new QGridLayout(layImg);
    li->setContentsMargins(0, 0, 0, 0);
    EdtNmImg = new QLineEdit;
    EdtNmImg->setObjectName(QStringLiteral("EdtNmImg"));
    EdtImgUrl = new QLineEdit;
    EdtImgUrl->setObjectName(QStringLiteral("EdtImgUrl"));
    BtnUrlImg = botaoEditor("BtnUrlImg", QStringLiteral("Buscar"));
    BtnUrlImg->setToolTip(QStringLiteral("Busca de Objetos on-Line"));
    auto *lbNome = new QLabel(QStringLiteral("Nome:"));
    lbNome->setBuddy(EdtNmImg);
    auto *lbLink = new QLabel(QStringLiteral("Link:"));
    lbLink->setBuddy(EdtImgUrl);
    li->addWidget(lbNome, 0, 0);
    li->addWidget(EdtNmImg, 0, 1, 1, 2);
    li->addWidget(lbLink, 1, 0);
    li->addWidget(EdtImgUrl, 1, 1);
    li->addWidget(BtnUrlImg, 1, 2);
    auto *chkVer = peca("ChkImgVer");
    auto *lv = new QHBoxLayout(chkVer);
    lv->setContentsMargins(0, 0, 0, 0);
    ChkImgVer = new QCheckBox(QStringLiteral("Visível"));
    ChkImgVer->setObjectName(QStringLiteral("ChkImgVisivel"));
    ChkImgVer->setChecked(true);
    lv->addWidget(ChkImgVer);

    // Save and clear at the bottom.
    auto *laySalvar = new QWidget;
    laySalvar->setObjectName(QStringLiteral("LaySalvar"));
    auto *ls = new QGridLayout(laySalvar);
    ls->setContentsMargins(0, 6, 0, 0);
    BtnSalvar = botaoEditor("BtnSalvar", QString());
    BtnSalvar->setMinimumHeight(32);
    auto *lbs = new QHBoxLayout(BtnSalvar);
    lbs->setContentsMargins(4, 0, 4, 0);
    LbSlv = new QLabel(QStringLiteral("Salvar"));
    LbSlv->setObjectName(QStringLiteral("LbSlv"));
    LbSlv->setAlignment(Qt::AlignCenter);
    // The caption is a separate label on top of the button, so abre can change its text for each
    // layer. It lets mouse events through; otherwise a click on the words would not reach the
    // button.
    LbSlv->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbs->addWidget(LbSlv);
    BtnDelPENP = botaoEditor("BtnDelPENP", QStringLiteral("Limpar"));
    // BtnDelPENPClick does nothing until this box is ticked.
    ChkDelPENP = new QCheckBox(QStringLiteral("Confirmar a limpeza"));
    ChkDelPENP->setObjectName(QStringLiteral("ChkDelPENP"));
    ls->addWidget(BtnSalvar, 0, 0, 1, 2);
    ls->addWidget(BtnDelPENP, 1, 0);
    ls->addWidget(ChkDelPENP, 1, 1);
    enpCol->addWidget(laySalvar);

    // These boxes write when the user leaves them or presses Enter. The link box is connected
    // apart, on each change of its text, so an address set by code reaches the row as well.
    for (QLineEdit *e : {EdtWdt, EdtHgt, EdtX, EdtY, EdtRot, EdtGrupo, EdtNmImg})
        connect(e, &QLineEdit::editingFinished, this, [this] { EdtWdtChange(); });
    connect(EdtImgUrl, &QLineEdit::textChanged, this, [this] { EdtImgUrlChange(); });
    // toggled fires when code changes a box too, so GridCellClick has to hold vMontando while it
    // fills them.
    for (QCheckBox *c : {ChkAbreAuto, ChkFogVz, ChkImgVer})
        connect(c, &QCheckBox::toggled, this, [this] { EdtWdtChange(); });
    connect(BtnFecha, &QToolButton::clicked, this, [this] { BtnFechaClick(); });
    connect(BtnMov, &QToolButton::clicked, this, [this] { BtnMovClick(); });
    connect(BtnInfo, &QPushButton::clicked, this, [this] { BtnInfoClick(); });
    connect(BtnAdd, &QPushButton::clicked, this, [this] { BtnAddClick(); });
    connect(BtnDel, &QPushButton::clicked, this, [this] { BtnDelClick(); });
    connect(BtnSalvar, &QPushButton::clicked, this, [this] { BtnSalvarClick(); });
    connect(BtnDelPENP, &QPushButton::clicked, this, [this] { BtnDelPENPClick(); });
    connect(BtnUrlImg, &QPushButton::clicked, this, [this] { BtnUrlImgClick(); });

    // The toolbar's layer buttons read the layer anew when they open it.
    const auto barra = [this](const char *nome, void (TEditorVTT::*clique)()) {
        m_f.LigaBarra(QString::fromLatin1(nome), [this, clique] { (this->*clique)(); }, QString(), this);
    };
    barra("BtnTop02", &TEditorVTT::BtnFogClick);
    barra("BtnTop03", &TEditorVTT::BtnEventosClick);
    barra("BtnTop16", &TEditorVTT::BtnParedeClick);
    barra("BtnTop17", &TEditorVTT::BtnImagensClick);
}

int TEditorVTT::Selecionada() const { return m_f.Estado().vLinha; }

// Gives the table widget of a layer, or null for an unknown one. The events table is looked up in
// the panel at each call and can be null as well, so callers test the result.
QTableWidget *TEditorVTT::Grid(int camada) const
{
    switch (camada) {
    case 0: return GridNevoas;
    case 1: return m_f.PENP->findChild<QTableWidget *>(QStringLiteral("GridEventos"));
    case 2: return GridParedes;
    case 3: return GridImg;
    default: return nullptr;
    }
}

// Leaves out vArrasto, unlike the events editor's guard; EdtWdtChange and EdtImgUrlChange test it
// on their own.
bool TEditorVTT::guarda() const
{
    const TSessao &s = Sessao();
    return s.Crinado || !s.FormReady || s.vMontando;
}

void TEditorVTT::aviso(const QString &texto, bool ok)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.Aviso (") + texto + QLatin1Char(')'));
    m_f.Avisa(texto, ok ? TFrmVTT::TAviso::OK : TFrmVTT::TAviso::Alerta);
}

// Callers leave right after this error, so the players are not told to read a layer whose write
// failed.
void TEditorVTT::naoSalvo(const QString &oQue)
{
    m_f.Avisa(oQue + Uteis::FalhaGravacao(), TFrmVTT::TAviso::Erro);
}

void TEditorVTT::enviaJogadores(const QString &comando) { m_f.EnviaCallBack(QStringLiteral("PDJ"), comando); }

void TEditorVTT::removeItens(const QString &tipo)
{
    // Only names made of the type and a number pass: for "Img", Img12 is taken and a name such as
    // ImgFundo is left alone.
    const QRegularExpression nome(QLatin1Char('^') + tipo + QStringLiteral("\\d+$"));
    for (const QString &n : m_f.Itens().Nomes(tipo)) {
        if (!nome.match(n).hasMatch())
            continue;
        // The pointer is fetched before the name is removed, because Acha goes by that name, and
        // the item is deleted last, when the register no longer points to it.
        QGraphicsItem *i = m_f.Itens().Acha(n);
        m_f.Itens().Remove(n);
        // A fog area has a second entry under LBFog with the same number. mid(3) cuts off the
        // type, so Nev4 also drops LBFog4 from the register.
        if (tipo == QLatin1String("Nev"))
            m_f.Itens().Remove(QStringLiteral("LBFog") + n.mid(3));
        delete i;
    }
}

// Copies the grid of a layer into its table as plain text and sets the selection again. The grid
// is the data and the table only shows it, so this has to run after rows change. Nothing happens
// when the table is missing.
void TEditorVTT::mostraGrid(int camada)
{
    QTableWidget *w = Grid(camada);
    if (!w)
        return;
    const TEstadoQuadro &q = m_f.Estado();
    const TGradeCamada &g = camada == 0   ? q.GridNevoas
                            : camada == 1 ? q.GridEventos
                            : camada == 2 ? q.GridParedes
                                          : q.GridImg;
    w->setRowCount(g.Linhas());
    for (int r = 0; r < g.Linhas(); ++r)
        for (int c = 0; c < g.Colunas() && c < w->columnCount(); ++c)
            w->setItem(r, c, new QTableWidgetItem(g.Celula(r, c)));
    // vLinha counts rows of the open layer. For another layer the same number would point at an
    // unrelated object, so its table shows no selection.
    const int s = q.vLinha;
    if (s >= 0 && s < g.Linhas() && m_f.CamadaEditor == camada)
        w->selectRow(s);
    else
        w->clearSelection();
}

// Shared last part of opening a layer: it records the layer, shows the panel, sets the captions
// and fills the table. CamadaEditor goes first, since mostraGrid compares it when it decides on
// the selection.
void TEditorVTT::abre(int camada, const QString &titulo, const QString &salvar)
{
    m_f.CamadaEditor = camada;
    m_f.PVisivel(m_f.PENP);
    // The block takes the height its boxes need in every layer.
    if (QWidget *comum = m_f.PENP->findChild<QWidget *>(QStringLiteral("LayComum"))) {
        // Zero and QWIDGETSIZE_MAX are Qt's own defaults, so this lifts any fixed height and
        // leaves the size to the layout.
        comum->setMinimumHeight(0);
        comum->setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // Pictures have no shape to choose, so the block is hidden for layer 3.
    if (QWidget *forma = m_f.PENP->findChild<QWidget *>(QStringLiteral("LayForma")))
        forma->setVisible(camada >= 0 && camada <= 2);
    LbTit->setText(titulo);
    LbSlv->setText(salvar);
    mostraGrid(camada);
    // The marker is in no layout, so it is placed again here around the current choice.
    pRetanguloClick(MarcaForma->property("Tag").toInt());
}

void TEditorVTT::BtnFogClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnFogClick"));
    // Set before GetNevoas, which ends in mostraGrid and needs to know the open layer there; abre
    // sets the same value again.
    m_f.CamadaEditor = 0;
    GetNevoas();
    abre(0, QStringLiteral("Névoa de Batalha"), QStringLiteral("Salvar Névoas"));
}

void TEditorVTT::BtnEventosClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnEventosClick"));
    m_f.CamadaEditor = 1;
    // Eighteen columns, the first six shown.
    if (QTableWidget *w = Grid(1)) {
        w->setColumnCount(ColEvento::Total);
        for (int c = 0; c < ColEvento::Total; ++c)
            w->setColumnHidden(c, c >= 6);
    }
    abre(1, QStringLiteral("Eventos"), QStringLiteral("Salvar Eventos"));
    EventosVTT::GetEventos(m_f);
    // abre filled the table before GetEventos ran, so it is filled again with the rows as
    // GetEventos leaves them.
    mostraGrid(1);
}

void TEditorVTT::BtnParedeClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnParedeClick"));
    m_f.CamadaEditor = 2;
    GetParedes();
    abre(2, QStringLiteral("Paredes"), QStringLiteral("Salvar Paredes"));
}

void TEditorVTT::BtnImagensClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnImagensClick"));
    abre(3, QStringLiteral("Ativos"), QStringLiteral("Salvar Ativos"));
    // Ends in its own mostraGrid, so the table filled by abre is replaced by the rows read here.
    GetImagens();
}

void TEditorVTT::BtnFechaClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnFechaClick"));
    for (QWidget *p : {static_cast<QWidget *>(m_f.PENP), static_cast<QWidget *>(m_f.PPlays),
                       static_cast<QWidget *>(m_f.PToken)})
        p->hide();
    // The master's fog, event and wall areas are the editor's only; pictures stay.
    TEstadoQuadro &q = m_f.Estado();
    // Unregisters before deleting, so the register holds no pointer to a deleted item. A name that
    // is not found is skipped.
    const auto remove = [this](const QString &nome) {
        if (QGraphicsItem *i = m_f.Itens().Acha(nome)) {
            m_f.Itens().Remove(nome);
            delete i;
        }
    };
    // The numbers come from the grid rows. The grids themselves keep their contents, and the
    // toolbar buttons read the layers anew when one is opened.
    for (int i = 0; i < q.GridNevoas.Linhas(); ++i) {
        m_f.Itens().Remove(QStringLiteral("LBFog") + QString::number(i));
        remove(NomeQuadro::Nevoa(i));
    }
    for (int j = 0; j < q.GridEventos.Linhas(); ++j) {
        remove(NomeQuadro::Evento(j));
        remove(NomeQuadro::Chegada(j));
    }
    for (int k = 0; k < q.GridParedes.Linhas(); ++k)
        remove(NomeQuadro::Parede(k));
    m_f.Pecas().OrdenarObjetos(m_f);
}

void TEditorVTT::BtnMovClick()
{
    QScrollArea *p = m_f.PENP;
    // An x of 1 or less counts as the left side and sends the panel to the right edge, 1 pixel
    // short of it; from elsewhere it goes to x 1. In a form 1000 wide, a panel of 300 lands on
    // 699. qMax keeps it at 1 when the form is narrower than the panel.
    p->move(p->x() <= 1 ? qMax(1, m_f.width() - p->width() - 1) : 1, p->y());
}

void TEditorVTT::BtnInfoClick()
{
    const int tag = m_f.CamadaEditor;
    if (tag == 0)
        Descricoes::Ler(&m_f, QStringLiteral("208"), QStringLiteral("Névoas de Batalha (Fog)"), 12);
    else if (tag == 1)
        Descricoes::Ler(&m_f, QStringLiteral("209"), QStringLiteral("Eventos no Cenário"), 12);
    else
        Descricoes::Ler(&m_f, QString(), QString(), 12);
}

// Only arms the board with mode 1 and hides the panel. No row exists yet; the board reports the
// new one through Adicionado, which sets the mode back to 0.
void TEditorVTT::BtnAddClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnAddClick"));
    m_f.Estado().vModo = 1;
    m_f.SetBoardCursor(CarregaCena::TCursorQuadro::Arrasto);
    m_f.PENP->hide();
}

// Ends the adding mode, shows the new row in the table and selects it through GridCellClick, which
// also fills the boxes. A negative row, or a row of a layer that is not open, is ignored and
// leaves the mode as it is.
void TEditorVTT::Adicionado(int camada, int linha)
{
    TEstadoQuadro &q = m_f.Estado();
    if (camada != m_f.CamadaEditor || linha < 0)
        return;
    q.vModo = 0;
    m_f.SetBoardCursor(CarregaCena::TCursorQuadro::Padrao);
    if (camada == 3)
        EdtNmImg->clear();
    if (camada == 0) {
        // The new area joins the bounds table; the others keep their open flags.
        const auto antes = q.vNevoas;
        // Bordas gets an empty list of opened areas here, so entry 6, the open flag, is copied
        // back from the earlier table. When a fourth area joins three, rows 0 to 2 get their flags
        // back and row 3 keeps what Bordas gave it.
        q.vNevoas = EditorCamadas::Bordas(q.GridNevoas, q.vGrade, QString());
        for (int r = 0; r < q.vNevoas.size() && r < antes.size(); ++r)
            q.vNevoas[r][6] = antes[r][6];
    }
    mostraGrid(camada);
    GridCellClick(camada, linha);
}

// Moves the map so that the named item comes to the middle of the view. Its bounding box is mapped
// to the background item first, so a turned item is centred by the box it covers there. A missing
// item leaves the map where it is.
void TEditorVTT::centra(const QString &nome)
{
    QGraphicsItem *i = m_f.Itens().Acha(nome);
    if (!i)
        return;
    const TEstadoQuadro &q = m_f.Estado();
    IQuadroEntrada &e = m_f.LadoEntrada();
    const QPointF centro = q.ParaQuadro(m_f.Fundo()->mapRectFromItem(i, i->boundingRect()).center());
    e.SetPosicaoMapa(Marcas::Centro(q.vLimite, QSizeF(m_f.size()), e.TamanhoMapa(), centro, m_f.AlturaBarra()));
}

// Selects a row: it stores the number in vLinha, fills the boxes, and then brings the board item
// into view. Events take their own path, which also handles their missing selection.
void TEditorVTT::GridCellClick(int camada, int linha)
{
    TEstadoQuadro &q = m_f.Estado();
    if (camada == 1) {
        EventosVTT::GridEventosCellClick(m_f, linha);
        return;
    }
    if (linha < 0) {
        aviso(QString::fromUtf8(alertaEditor(camada)), false);
        return;
    }
    const TGradeCamada &g = camada == 0 ? q.GridNevoas : camada == 2 ? q.GridParedes : q.GridImg;
    if (linha >= g.Linhas())
        return;
    q.vLinha = linha;
    TSessao &s = Sessao();
    // The earlier value is put back at the end instead of a plain false, so a pick made inside a
    // longer fill does not lift that fill's guard.
    const bool montando = s.vMontando;
    s.vMontando = true;
    const EditorCamadas::TCaixas c = EditorCamadas::CaixasDe(g, camada, linha, q.vGrade);
    EdtWdt->setText(c.largura);
    EdtHgt->setText(c.altura);
    EdtX->setText(c.x);
    EdtY->setText(c.y);
    EdtRot->setText(c.rotacao);
    if (camada == 0) {
        EdtGrupo->setText(c.grupo);
        ChkAbreAuto->setChecked(c.ocultaTokens);
        ChkFogVz->setChecked(c.invisivel);
    } else if (camada == 3) {
        EdtNmImg->setText(c.nome);
        ChkImgVer->setChecked(c.visivel);
        EdtImgUrl->setText(c.endereco);
    }
    // Done while vMontando is still set: a row is now selected, so pRetanguloClick calls
    // EdtWdtChange, and the guard turns it away. Otherwise loading a row would write it back at
    // once.
    if (camada == 0 || camada == 2)
        pRetanguloClick(c.forma);
    if (QTableWidget *w = Grid(camada))
        w->selectRow(linha);
    s.vMontando = montando;
    const QString nome = camada == 0 ? NomeQuadro::Nevoa(linha) : camada == 2 ? NomeQuadro::Parede(linha)
                                                                              : NomeQuadro::Imagem(linha);
    if (camada != 0)
        if (QGraphicsItem *i = m_f.Itens().Acha(nome)) {
            i->setEnabled(true);
            // Finds a height just above the other items of the same kind, whose names share the
            // first three letters. With others at 2.0 and 2.5 and this one at 1, it ends at 2.501;
            // an item already higher keeps its own height.
            double topo = i->zValue();
            for (const QString &o : m_f.Itens().Nomes(nome.left(3)))
                if (QGraphicsItem *x = m_f.Itens().Acha(o); x && x != i)
                    topo = qMax(topo, x->zValue() + 0.001);
            i->setZValue(topo);
        }
    centra(nome);
    // Fog areas skip the raising above and are drawn again instead, by now with vLinha on the
    // picked row.
    if (camada == 0)
        MapaVTT::MontaNevoa(m_f, linha);
}

// Moves the marker to the chosen shape and records the choice. With a row selected it also commits
// the boxes, so callers that are still filling them have to hold vMontando.
void TEditorVTT::pRetanguloClick(int forma)
{
    QPushButton *b = forma == 2 ? RoundRect : pRetangulo;
    // Anything but 2 becomes 1, so the value stored in "Tag" is one of the two shapes.
    forma = forma == 2 ? 2 : 1;
    // 3 pixels outside the shape; the rounded one's marker is rounded too.
    const QRect r = b->geometry().adjusted(-3, -3, 3, 3);
    MarcaForma->setGeometry(r);
    // A radius of half the height gives round ends: the 26 pixel button plus 3 on each side makes
    // 32, so the radius is 16. The rectangle gets 0.
    MarcaForma->setStyleSheet(QStringLiteral("#MarcaForma { border: 2px solid #2a82da; border-radius: %1px; }")
                                  .arg(forma == 2 ? r.height() / 2 : 0));
    MarcaForma->setProperty("Tag", forma);
    MarcaForma->show();
    MarcaForma->lower();
    // The choice is left here even when no row is selected; with one, the edit below writes it
    // into that row as well.
    MapaVTT::Atual().formaNova = forma;
    if (Selecionada() >= 0)
        EdtWdtChange();
}

// Commits the boxes of the fog, wall and picture layers to the selected row. The boxes are
// gathered in a TCaixas, the layer's function in EditorCamadas changes the row and returns the
// rotation, and then the board item, the rotation box and the table are brought in line. Events
// are passed on before any of this.
void TEditorVTT::EdtWdtChange()
{
    TEstadoQuadro &q = m_f.Estado();
    if (guarda() || q.vArrasto != 0)
        return;
    const int camada = m_f.CamadaEditor;
    if (camada == 1) {
        EventosVTT::EdtWdtChange(m_f);
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmVTT.EdtWdtChange_Tag") + QString::number(camada));
    const int r = Selecionada();
    EditorCamadas::TCaixas c;
    c.largura = EdtWdt->text();
    c.altura = EdtHgt->text();
    c.x = EdtX->text();
    c.y = EdtY->text();
    c.rotacao = EdtRot->text();
    c.grupo = EdtGrupo->text();
    c.forma = MarcaForma->property("Tag").toInt();
    c.ocultaTokens = ChkAbreAuto->isChecked();
    c.invisivel = ChkFogVz->isChecked();
    c.nome = EdtNmImg->text();
    c.endereco = EdtImgUrl->text();
    c.visivel = ChkImgVer->isChecked();
    const TGradeCamada &g = camada == 0 ? q.GridNevoas : camada == 2 ? q.GridParedes : q.GridImg;
    // Tested before vMontando is set, so this return leaves no flag behind.
    if (r < 0 || r >= g.Linhas()) {
        aviso(QString::fromUtf8(alertaEditor(camada)), false);
        return;
    }
    int rot = 0;
    TSessao &s = Sessao();
    // Guards against edits started by the redrawing below. It is cleared at the end, so a return
    // added in between would have to clear it too.
    s.vMontando = true;
    switch (camada) {
    case 0:
        rot = EditorCamadas::EditaNevoa(q.GridNevoas, r, c, q.vGrade);
        // The shape was read from the marker a moment ago, so a difference now comes from
        // EditaNevoa. The marker follows it, and the edit that pRetanguloClick starts is stopped
        // by vMontando.
        if (c.forma != MarcaForma->property("Tag").toInt())
            pRetanguloClick(c.forma);
        if (r < q.vNevoas.size()) {
            // Only row r takes its new bounds; the other rows keep their entries. Its open flag,
            // entry 6, is carried over, because Bordas was given no list of opened areas.
            auto b = EditorCamadas::Bordas(q.GridNevoas, q.vGrade, QString());
            b[r][6] = q.vNevoas[r][6];
            q.vNevoas[r] = b[r];
        }
        MapaVTT::MontaNevoa(m_f, r);
        break;
    case 2:
        rot = EditorCamadas::EditaParede(q.GridParedes, r, c, q.vGrade);
        MapaVTT::MontaParede(m_f, r);
        // Reports the changed walls to the trigger code, as reading, removing and clearing walls
        // do.
        GatilhosVTT::ParedesMudaram();
        break;
    case 3:
        rot = EditorCamadas::EditaImagem(q.GridImg, r, c, q.vGrade);
        desenhaImagem(r);
        break;
    default:
        break;
    }
    // Replaces the typed text with the rotation that the edit function returned.
    EdtRot->setText(QString::number(rot));
    mostraGrid(camada);
    s.vMontando = false;
}

void TEditorVTT::EdtImgUrlChange()
{
    if (guarda() || m_f.Estado().vArrasto != 0)
        return;
    EdtWdtChange();
}

// Writes the open layer to the store, and for the fog also rebuilds the bounds table. The players
// hear of it only after GravaVTT has succeeded. Events, walls and pictures each have their own
// save function, while the fog is handled here.
void TEditorVTT::BtnSalvarClick()
{
    TEstadoQuadro &q = m_f.Estado();
    const int camada = m_f.CamadaEditor;
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnSalvarClick_Tag") + QString::number(camada));
    // The boxes go into the selected row first; with none there is nothing to commit.
    if (Selecionada() >= 0)
        EdtWdtChange();
    IniStore &s = Uteis::Store(Uteis::Doc::Vtt);
    const QString cena = Uteis::CenaVTT();
    const bool aberta = Sessao().vVTTAberto;
    // With the panel hidden the fog is still saved, but no command goes out and no message shows.
    // isVisibleTo asks whether the panel would show if the form did, so a form that is itself
    // hidden does not change the answer.
    const bool visivel = m_f.PENP->isVisibleTo(&m_f);
    if (camada == 0) {
        // Every player's uncovered fog of this scene closes again.
        Cena::ApagaFogAberto(s, cena);
        EditorCamadas::GravaCamada(s, cena, 0, q.GridNevoas);
        const auto antes = q.vNevoas;
        // Bounds are worked out anew from the saved rows. The open flags come from the earlier
        // table, row by row, since Bordas gets an empty list.
        q.vNevoas = EditorCamadas::Bordas(q.GridNevoas, q.vGrade, QString());
        for (int r = 0; r < q.vNevoas.size() && r < antes.size(); ++r)
            q.vNevoas[r][6] = antes[r][6];
        for (int r = 0; r < q.vNevoas.size(); ++r)
            MapaVTT::Objetos().AutoVer(m_f, r, 0);
        if (!Uteis::GravaVTT())
            return naoSalvo(QStringLiteral("As Névoas NÃO foram salvas: "));
        if (!visivel)
            return;
        if (aberta) {
            enviaJogadores(ComandosQuadro::Monta({QStringLiteral("NEVOAS")}, {}).Texto());
            aviso(QStringLiteral("As Névoas foram enviadas para os jogadores"), false);
        } else {
            aviso(QStringLiteral("As Névoas foram Salvas\n* As Névoas não são visíveis ao Mestre\n"
                                 "* As Névoas são abertas automaticamente à colisão com o Token\n"
                                 "* As Névoas são abertas de forma independente por jogador"),
                  true);
        }
    } else if (camada == 1) {
        EventosVTT::Salva(m_f);
        // The names given to unnamed events show in the grid.
        mostraGrid(1);
    } else if (camada == 2) {
        salvaParedes();
    } else if (camada == 3) {
        salvaImagens();
    }
}

// Apart from BtnSalvarClick because BtnDelClick calls it too while the scene is open. The order
// matters: grid into the store, store written, and only then the command that tells the players
// about the walls.
void TEditorVTT::salvaParedes()
{
    TEstadoQuadro &q = m_f.Estado();
    EditorCamadas::GravaCamada(Uteis::Store(Uteis::Doc::Vtt), Uteis::CenaVTT(), 2, q.GridParedes);
    if (!Uteis::GravaVTT())
        return naoSalvo(QStringLiteral("As Paredes NÃO foram salvas: "));
    if (!m_f.PENP->isVisibleTo(&m_f))
        return;
    if (Sessao().vVTTAberto) {
        enviaJogadores(ComandosQuadro::Monta({QStringLiteral("PAREDES")}, {}).Texto());
        aviso(QStringLiteral("As paredes foram atualizadas para os jogadores"), true);
    } else {
        aviso(QStringLiteral("As Paredes foram Salvas"), true);
    }
}

void TEditorVTT::salvaImagens()
{
    TEstadoQuadro &q = m_f.Estado();
    // Runs before the write so that the names it gives are stored too. The table and the name box
    // are then refreshed to match the grid.
    EditorCamadas::NomeiaImagens(q.GridImg);
    mostraGrid(3);
    if (Selecionada() >= 0 && Selecionada() < q.GridImg.Linhas()) {
        const QSignalBlocker b(EdtNmImg);
        EdtNmImg->setText(q.GridImg.Celula(Selecionada(), ColImagem::Nome));
    }
    EditorCamadas::GravaCamada(Uteis::Store(Uteis::Doc::Vtt), Uteis::CenaVTT(), 3, q.GridImg);
    if (!Uteis::GravaVTT())
        return naoSalvo(QStringLiteral("As Imagens NÃO foram salvas: "));
    if (!m_f.PENP->isVisibleTo(&m_f))
        return;
    if (Sessao().vVTTAberto) {
        // The command carries the selected row. After a removal vLinha is already -1, and that is
        // the number sent.
        enviaJogadores(ComandosQuadro::Monta({QStringLiteral("ASSETS")}, {QString::number(Selecionada())}).Texto());
        aviso(QStringLiteral("A imagem marcada foi atualizada para os jogadores"), true);
    } else {
        aviso(QStringLiteral("As Imagens foram Salvas"), true);
    }
}

// Removes the selected row of the open layer and draws that layer again. With no row selected it
// does nothing and shows no message. The change stays in the grid until a save, except for walls
// and pictures in an open scene, which are saved right away.
void TEditorVTT::BtnDelClick()
{
    TEstadoQuadro &q = m_f.Estado();
    const int camada = m_f.CamadaEditor;
    const int r = Selecionada();
    if (camada == 1) {
        // The selection is dropped and the table refreshed only when Remove reports success.
        if (EventosVTT::Remove(m_f, r)) {
            q.vLinha = -1;
            mostraGrid(1);
        }
        return;
    }
    const TGradeCamada &g = camada == 0 ? q.GridNevoas : camada == 2 ? q.GridParedes : q.GridImg;
    if (g.Linhas() == 0 || r < 0 || r >= g.Linhas())
        return;
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnDelClick_Tag") + QString::number(camada));
    if (camada == 0) {
        // The number comes from the area's ID cell, with the row as fallback when the cell holds
        // no number. It travels in Mensagem->Tag to AbrirNevoas, which sends it to the players.
        const int numero = Cena::Inteiro(q.GridNevoas.Celula(r, ColNevoa::ID), r);
        if (Sessao().vVTTAberto) {
            // The players' boards hold it: it can only be opened to all of them.
            if (Mensagem) {
                Mensagem->Tag = numero;
                Mensagem->Pergunta(QStringLiteral("Não é possível remover névoas com o Cenário em Uso para os "
                                                  "Jogadores\nDeseja torná-la aberta a todos os jogadores?"),
                                   QStringLiteral("Sim"), QStringLiteral("Não"), QString(), 34);
            }
            // Nothing is removed in an open scene. The answer comes later, through the handler
            // registered in the constructor.
            return;
        }
        // Rows behind the removed one move up, so the numbers in their items' names would no
        // longer fit. The items of the layer are therefore all taken away first and built again
        // from the shortened grid; walls and pictures do the same.
        removeItens(QStringLiteral("Nev"));
        EditorCamadas::RemoveNevoa(q.GridNevoas, r);
        q.vNevoas = EditorCamadas::Bordas(q.GridNevoas, q.vGrade, QString());
        for (int k = 0; k < q.vNevoas.size(); ++k)
            MapaVTT::MontaNevoa(m_f, k);
    } else if (camada == 2) {
        removeItens(QStringLiteral("Prd"));
        EditorCamadas::RemoveParede(q.GridParedes, r);
        for (int k = 0; k < q.GridParedes.Linhas(); ++k)
            MapaVTT::MontaParede(m_f, k);
        GatilhosVTT::ParedesMudaram();
    } else {
        removeItens(QStringLiteral("Img"));
        EditorCamadas::RemoveImagem(q.GridImg, r);
        for (int k = 0; k < q.GridImg.Linhas(); ++k)
            desenhaImagem(k);
    }
    // Cleared before the save below, because the old number would now mean the following row or
    // none, and salvaImagens would take it for the selection.
    q.vLinha = -1;
    mostraGrid(camada);
    // Walls and pictures on the players' boards follow at once while the scene is open.
    if (camada != 0 && Sessao().vVTTAberto)
        camada == 2 ? salvaParedes() : salvaImagens();
}

// Empties the open layer in the store, on the board and in its grid, then saves. Each branch only
// prepares its command and message; they go out at the end, after the save.
void TEditorVTT::BtnDelPENPClick()
{
    if (!ChkDelPENP->isChecked())
        return;
    TEstadoQuadro &q = m_f.Estado();
    const int camada = m_f.CamadaEditor;
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnDelPENPClick_Tag") + QString::number(camada));
    IniStore &s = Uteis::Store(Uteis::Doc::Vtt);
    const QString cena = Uteis::CenaVTT();
    const bool aberta = Sessao().vVTTAberto;
    QString comando, texto;
    bool ok = true;
    if (camada == 0) {
        Uteis::MemIniOp(s, QStringLiteral("E"), Cena::Secao(QStringLiteral("Fog"), cena), QString());
        // What the players have uncovered is kept apart from the fog section, so it needs its own
        // erasing; otherwise it would outlive the areas it refers to.
        Cena::ApagaFogAberto(s, cena);
        removeItens(QStringLiteral("Nev"));
        q.vNevoas.clear();
        q.GridNevoas.Limpa();
        comando = ComandosQuadro::Monta({QStringLiteral("NEVOAS")}, {}).Texto();
        texto = aberta ? QStringLiteral("As Névoas foram Limpas e enviadas para os jogadores")
                       : QStringLiteral("As Névoas foram Limpas");
        ok = false;
    } else if (camada == 1) {
        Uteis::MemIniOp(s, QStringLiteral("E"), Cena::Secao(QStringLiteral("Even"), cena), QString());
        // An event can have two items on the board, its area under Evn and its arrival point under
        // Fim, so both kinds are removed.
        removeItens(QStringLiteral("Evn"));
        removeItens(QStringLiteral("Fim"));
        q.GridEventos.Limpa();
        comando = ComandosQuadro::Monta({QStringLiteral("EVENTOS")}, {}).Texto();
        texto = aberta ? QStringLiteral("Os eventos foram Limpos e enviados para os jogadores")
                       : QStringLiteral("Os Eventos foram Limpos");
    } else if (camada == 2) {
        Uteis::MemIniOp(s, QStringLiteral("E"), Cena::Secao(QStringLiteral("Paredes"), cena), QString());
        removeItens(QStringLiteral("Prd"));
        q.GridParedes.Limpa();
        GatilhosVTT::ParedesMudaram();
        comando = ComandosQuadro::Monta({QStringLiteral("PAREDES")}, {}).Texto();
        texto = aberta ? QStringLiteral("As paredes foram Limpas e atualizadas para os jogadores")
                       : QStringLiteral("As Paredes foram Limpas");
    } else if (camada == 3) {
        Uteis::MemIniOp(s, QStringLiteral("E"), Cena::Secao(QStringLiteral("Imagens"), cena), QString());
        removeItens(QStringLiteral("Img"));
        q.GridImg.Limpa();
        // Built before vLinha is set to -1 below, so the command carries the row that was selected
        // at the click.
        comando = ComandosQuadro::Monta({QStringLiteral("ASSETS")}, {QString::number(Selecionada())}).Texto();
        texto = aberta ? QStringLiteral("As imagens Foram Limpas e atualizadas para os jogadores")
                       : QStringLiteral("As Imagens foram Limpas");
    } else {
        // An unknown layer leaves before the selection is dropped or anything is saved.
        return;
    }
    q.vLinha = -1;
    mostraGrid(camada);
    // The players are told only of a clearing that was written, and only while the panel is up.
    if (!Uteis::GravaVTT() || !m_f.PENP->isVisibleTo(&m_f))
        return;
    if (aberta)
        enviaJogadores(comando);
    aviso(texto, ok);
}

void TEditorVTT::BtnUrlImgClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnUrlImgClick"));
    BuscaTokensUi::AbrirDoQuadro(BuscaTokens::kAssets);
}

// Opens area n to all players: it sends the FOG command and takes the area off this board. The
// grid row and the bounds table stay as they are. A negative number sends nothing.
void TEditorVTT::AbrirNevoas(int n)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.AbrirNevoas (%1)").arg(n));
    if (n < 0)
        return;
    enviaJogadores(ComandosQuadro::Monta({QStringLiteral("FOG")}, {QString::number(n)}).Texto());
    m_f.Itens().Remove(QStringLiteral("LBFog") + QString::number(n));
    if (QGraphicsItem *i = m_f.Itens().Acha(NomeQuadro::Nevoa(n))) {
        m_f.Itens().Remove(NomeQuadro::Nevoa(n));
        delete i;
    }
}

// Reads the fog of the current scene from the store and rebuilds everything made from it: grid,
// bounds table, board items and table widget. Edits not yet saved are replaced by the stored rows.
void TEditorVTT::GetNevoas()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.GetNevoas"));
    TEstadoQuadro &q = m_f.Estado();
    IniStore &s = Uteis::Store(Uteis::Doc::Vtt);
    const QString cena = Uteis::CenaVTT();
    // The old items go first: the stored layer may have fewer rows, and items of the surplus
    // numbers would stay on the board.
    removeItens(QStringLiteral("Nev"));
    EditorCamadas::LeCamada(s, Cena::Secao(QStringLiteral("Fog"), cena), q.GridNevoas);
    // A player's own key alone: what the others uncovered is theirs.
    const QString abertas = Sessao().vPDJ ? Cena::FogAberto(s, cena, Sessao().vID_PER) : QString();
    // On a board that is not a player's the list is empty, so no area is passed in as opened.
    q.vNevoas = EditorCamadas::Bordas(q.GridNevoas, q.vGrade, abertas);
    for (int r = 0; r < q.GridNevoas.Linhas(); ++r)
        MapaVTT::MontaNevoa(m_f, r);
    mostraGrid(0);
}

void TEditorVTT::GetParedes()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.GetParedes"));
    TEstadoQuadro &q = m_f.Estado();
    removeItens(QStringLiteral("Prd"));
    EditorCamadas::LeCamada(Uteis::Store(Uteis::Doc::Vtt), secaoEditor("Paredes"), q.GridParedes);
    // MontaParede gets the ID held in the row, not the loop counter; a cell without a number
    // counts as 0.
    for (int r = 0; r < q.GridParedes.Linhas(); ++r)
        MapaVTT::MontaParede(m_f, Cena::Inteiro(q.GridParedes.Celula(r, ColParede::ID), 0));
    GatilhosVTT::ParedesMudaram();
    mostraGrid(2);
}

// Empties the picture grid and reads it again from the store, row by row. The count comes from the
// store as well, so rows added but not saved are gone afterwards.
void TEditorVTT::GetImagens()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.GetImagens"));
    TEstadoQuadro &q = m_f.Estado();
    removeItens(QStringLiteral("Img"));
    q.GridImg.Limpa();
    const int n = Cena::Quantidade(Uteis::Store(Uteis::Doc::Vtt), secaoEditor("Imagens"));
    for (int r = 0; r < n; ++r) {
        // Adds an empty row for MontaImagem to fill, so the row exists in the grid even when its
        // stored line is empty.
        q.GridImg.Adiciona();
        MontaImagem(r);
    }
    mostraGrid(3);
}

// Loads one picture row from the store and draws it. GetImagens calls it for each row, and the
// board for a single one through TObjetosVTT::MontaImagem.
void TEditorVTT::MontaImagem(int i)
{
    if (i < 0)
        return;
    TEstadoQuadro &q = m_f.Estado();
    const QString linha =
        Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("L"), secaoEditor("Imagens"), QString::number(i));
    // A row not saved yet keeps what the grid holds.
    if (!linha.isEmpty()) {
        // Grows the grid until row i exists: with 2 rows and i at 4, three rows are added.
        while (q.GridImg.Linhas() <= i)
            q.GridImg.Adiciona();
        const Cena::Campos campos(linha);
        // The index into the stored line runs one ahead of the columns, so column 0 takes
        // campos[1].
        for (int c = 0; c < ColImagem::Total; ++c)
            q.GridImg.SetCelula(i, c, campos[c + 1]);
    }
    desenhaImagem(i);
}

// Brings the board item of row i in line with the grid. The item is created when missing and
// reused afterwards: size, place, rotation and visibility are set each time, but the picture is
// asked for only when its address changed.
void TEditorVTT::desenhaImagem(int i)
{
    TEstadoQuadro &q = m_f.Estado();
    const TGradeCamada &g = q.GridImg;
    if (i < 0 || i >= g.Linhas())
        return;
    const QString nome = NomeQuadro::Imagem(i);
    auto *item = dynamic_cast<TImagemVTT *>(m_f.Itens().Acha(nome));
    if (!item) {
        // The background is the parent item, so it owns the picture, and positions count in its
        // coordinates.
        item = new TImagemVTT(m_f, i, m_f.Fundo());
        item->setData(0, nome);
        m_f.Itens().Registra(nome, item);
    }
    // A factor of 0 or less counts as 1, which keeps the next line from dividing by zero.
    const double z = q.Fator() > 0 ? q.Fator() : 1;
    // The cells count in grid squares, and lado is the side of one square on the background. With
    // vGrade 50 and a factor of 2 it is 25, so a width of 3 squares gives 75. Cells without a
    // number fall back to 1 square for the size and to 0 for the position.
    const double lado = q.vGrade / z;
    const auto quad = [&](int c, double padrao) { return Cena::Decimal(g.Celula(i, c), padrao) * lado; };
    item->Define(i, QSizeF(quad(ColImagem::Largura, 1), quad(ColImagem::Altura, 1)));
    item->setPos(quad(ColImagem::X, 0), quad(ColImagem::Y, 0));
    item->setRotation(Cena::Inteiro(g.Celula(i, ColImagem::Rotacao), 0));
    item->setVisible(g.Celula(i, ColImagem::Visivel) == QLatin1String("1"));
    const QString url = g.Celula(i, ColImagem::Dados).trimmed();
    // With the same address and a picture in place there is nothing to load, so an edit that only
    // moves or resizes the picture stops here.
    if (item->endereco == url && !item->pixmap().isNull())
        return;
    // The address is recorded and the placeholder shown before the request, so the answer finds
    // the new address even if it comes at once, and the old picture is not left standing for the
    // new link.
    item->endereco = url;
    item->SetImagem(reservaEditor(), true);
    // Only web addresses are fetched, in the background under the loader's limits;
    // anything else keeps the placeholder.
    if (!Imagens::EnderecoAceito(url))
        return;
    TCacheImagens &cache = CacheImagens();
    cache.testa = q.vTestaImg;
    // The answer can come after the form is gone, which the QPointer shows. The lambda keeps the
    // item's name and not its pointer, because the items may be deleted and built again in the
    // meantime.
    QPointer<TFrmVTT> form(&m_f);
    cache.Obtem(url, &m_f, [form, nome, url](const QImage &img, const QString &) {
        if (!form || img.isNull())
            return;
        auto *it = dynamic_cast<TImagemVTT *>(form->Itens().Acha(nome));
        // Drops an answer that comes too late: if the link changed from one picture to another
        // while the first was loading, the first no longer matches and does not cover the second.
        if (it && it->endereco == url)
            it->SetImagem(img, false);
    });
}

// Opens area n on this board: it removes the item, sets the open flag and runs AutoVer with 1.
// Unlike AbrirNevoas, it sends nothing to the players.
void TEditorVTT::Nevoa(int n)
{
    TEstadoQuadro &q = m_f.Estado();
    m_f.Itens().Remove(QStringLiteral("LBFog") + QString::number(n));
    if (QGraphicsItem *i = m_f.Itens().Acha(NomeQuadro::Nevoa(n))) {
        m_f.Itens().Remove(NomeQuadro::Nevoa(n));
        delete i;
    }
    // Open for everybody until the next rebuild: its creatures show, nothing reopens it.
    if (n >= 0 && n < q.vNevoas.size()) {
        q.vNevoas[n][6] = 1;
        MapaVTT::Objetos().AutoVer(m_f, n, 1);
    }
}

namespace EditorVTT {

// Both editors make their numeric boxes here, so range and notes work alike in them. The box has
// no parent yet; it gets one when the caller adds it to a layout.
QLineEdit *CaixaNumerica(const char *nome, qint64 minimo, qint64 maximo, QLabel *notas, int largura)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nome));
    Campos::Numerico(e, minimo, maximo);
    Campos::NotaEm(e, notas);
    e->setFixedWidth(largura);
    return e;
}

// Finds the form's editor by name among its direct children and builds it on first use. Building
// it also makes the events editor and fills the panel, so the pieces of PENP have to be there by
// the first call.
TEditorVTT *Editor(TFrmVTT &f)
{
    if (auto *e = f.findChild<TEditorVTT *>(QStringLiteral("EditorVTT"), Qt::FindDirectChildrenOnly))
        return e;
    return new TEditorVTT(f);
}

}

// The board's code reaches the editor through these members. Each goes through EditorVTT::Editor,
// so even a plain read of a layer builds the panel when it was not built before.
void TPecasMapa::GetNevoas(TFrmVTT &f) { EditorVTT::Editor(f)->GetNevoas(); }
void TPecasMapa::GetParedes(TFrmVTT &f) { EditorVTT::Editor(f)->GetParedes(); }
void TPecasMapa::GetImagens(TFrmVTT &f) { EditorVTT::Editor(f)->GetImagens(); }
void TPecasMapa::Nevoa(TFrmVTT &f, int n) { EditorVTT::Editor(f)->Nevoa(n); }
void TPecasMapa::BtnDelClick(TFrmVTT &f) { EditorVTT::Editor(f)->BtnDelClick(); }
void AlcasVTT::TObjetosVTT::MontaImagem(TFrmVTT &f, int r) { EditorVTT::Editor(f)->MontaImagem(r); }
void AlcasVTT::TObjetosVTT::Adicionado(TFrmVTT &f, int camada, int linha) { EditorVTT::Editor(f)->Adicionado(camada, linha); }

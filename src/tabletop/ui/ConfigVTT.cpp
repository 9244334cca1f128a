/*
 * Builds and runs the master's scene configuration panel: slot, background picture, sizes, grid,
 * and the opening and closing of the scene to the players. Edits live in the fields until aplica
 * copies them into MapaVTT::Atual() and the board's state and redraws; BtnSalvaClick writes them
 * to the slot, and BtnOpenClick asks for that slot to be the defined one. Preenche goes the other
 * way, from the map's settings to the fields. Two flags keep the handlers from answering the
 * panel's own writes: m_preenchendo while it is filled, m_redimensionando while one size sets the
 * other. The questions it asks come back through Respostas(), under an owner name unique to the
 * panel.
 */
#include "ConfigVTT.h"

#include "CacheImagens.h"
#include "ComandosQuadro.h"
#include "Consulta.h"
#include "FrmVTT.h"
#include "Listas.h"
#include "MapaVTT.h"
#include "MarcasVTT.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Texto.h"
#include "Trace.h"
#include "ZoomVTT.h"

// The shell's field helpers (the scene document has a Campos.h of its own).
#include "../../shell/dialogs/Campos.h"
#include "Tags.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsRectItem>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace ConfigVTT {

TVizinhosConfig &Vizinhos()
{
    static TVizinhosConfig v;
    return v;
}

// Reads the owner and id of the library entry that uses this picture. No row gives nullopt; a row
// whose id does not parse gives id 0, which BtnSalvaClick refuses to copy into.
std::optional<TEntradaBiblioteca> EntradaBiblioteca(const QString &link)
{
    Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("cenas"), QStringLiteral("ID,ID_USU"),
                                            QStringLiteral("LINK = ") + Uteis::QuotedStr(link), QString()));
    if (!r.next())
        return std::nullopt;
    TEntradaBiblioteca e;
    e.id = Uteis::IdValido(r.value(u"ID")).value_or(0);
    e.usuario = r.value(u"ID_USU").trimmed();
    return e;
}

QString TextoModoTransmitir()
{
    return QStringList{
        QStringLiteral("Modo de Compartilhamento de Janela"),
        QStringLiteral("Neste modo informações que devem vazar, Como: "),
        QStringLiteral(" * As Barras de Pontos de Vida serão ocultadas."),
        QStringLiteral(" * O Log será mostrado com as mesmas restrições que os jogadores têm."),
        QStringLiteral(" * Tokens invisíveis aos jogadores ficarão mais esmorecidos, mas ainda serão visíveis em sua tela."),
        QStringLiteral(" * Não haverá mais marcações de eventos como armadilhas."),
        QStringLiteral(" * As informações de Status das criaturas serão exibidas como para os jogadores, Incapaz ao "
                       "invés de Morto, Morrendo ou Instável."),
        QStringLiteral("Isso permite ao mestre transmitir sua tela sem se expor."),
        QStringLiteral("Mas atenção, é aconselhável compartilhar apenas a janela e não toda a tela, "),
        QStringLiteral(" já que no compartilhamento da tela os jogadores verão suas rolagens e a janela de iniciativas."),
        QStringLiteral("OBS: Esse modo só funciona para o mestre e precisa ser reativado a cada vez que entrar no App!"),
    }
        .join(QLatin1Char('\n'));
}

}

namespace {

// Prefix of the owner names under which panels register their answers; the constructor adds the
// panel's address to it.
const QString kDonoConfig = QStringLiteral("FrmVTT.Config");
// A picture of our own in the served picture folder.
const QString kLinkExemplo = QStringLiteral("https://tavro.app/imagens/cenas/taverna.jpg");
const QString kExpulsos = QStringLiteral("Os jogadores foram Expulsos");

// A line colour of the list: its UTF-8 name and its value with alpha in the top byte, then red,
// green and blue. Red is 0xFFFF0000 and blue 0xFF0000FF.
struct TCorLinha {
    const char *nome;
    quint32 rgba;
};
const TCorLinha kCores[] = {
    {"Verde-limão", 0xFF7FFF00u}, {"Preto", 0xFF000000u},   {"Branco", 0xFFFFFFFFu}, {"Vermelho", 0xFFFF0000u},
    {"Amarelo", 0xFFFFFF00u},     {"Azul", 0xFF0000FFu},    {"Cinza", 0xFF808080u},  {"Transparente", 0x00000000u},
};

QString verdade(bool v) { return v ? QStringLiteral("True") : QStringLiteral("False"); }

// True when the tracker form is in the list of forms that led to the board. The two live switches,
// ChkTrava and ChkExeder, reach the players only then.
bool doTracker()
{
    return Uteis::ListContains(QStringLiteral("FrmINI"), Sessao().CallingFormName, true, true, true);
}

QLineEdit *campoNumerico(const char *nome, qint64 minimo, qint64 maximo)
{
    auto *e = new QLineEdit;
    e->setObjectName(QString::fromLatin1(nome));
    Campos::Numerico(e, minimo, maximo);
    e->setFixedWidth(58);
    return e;
}

QPushButton *botao(const char *nome, const QString &texto)
{
    auto *b = new QPushButton(texto);
    b->setObjectName(QString::fromLatin1(nome));
    // Long captions wrap inside the panel's width instead of widening it.
    b->setMinimumHeight(28);
    b->setStyleSheet(QStringLiteral("text-align: center;"));
    return b;
}

}

TPainelConfig::TPainelConfig(TFrmVTT &f) : QWidget(nullptr), m_f(f)
{
    setObjectName(QStringLiteral("ConfigVTT"));
    // The design's defaults run no handler.
    m_preenchendo = true;
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);

    LayCenas = new QWidget;
    LayCenas->setObjectName(QStringLiteral("LayCenas"));
    auto *grade = new QGridLayout(LayCenas);
    grade->setContentsMargins(0, 0, 0, 0);
    int l = 0;
    auto *mapas = new QButtonGroup(this);
    mapas->setObjectName(QStringLiteral("Map"));
    auto *linhaMapas = new QHBoxLayout;
    QRadioButton **rbs[] = {&RbMap1, &RBMap2, &RBMap3};
    const char *nomes[] = {"RbMap1", "RBMap2", "RBMap3"};
    for (int i = 0; i < 3; ++i) {
        auto *rb = new QRadioButton(QStringLiteral("Cena ") + QString::number(i + 1));
        rb->setObjectName(QString::fromLatin1(nomes[i]));
        // The slot's name in the document travels with the button; Slot and Preenche read this
        // property, so the caption can change freely.
        rb->setProperty("cena", QStringLiteral("Cena") + QString::number(i + 1));
        mapas->addButton(rb);
        linhaMapas->addWidget(rb);
        // Changing the choice fires toggled on two buttons, the one going off and the one coming
        // on. Only the second acts, so a change reloads the scene once.
        connect(rb, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                RbMap1Change();
        });
        *rbs[i] = rb;
    }
    RbMap1->setChecked(true);
    grade->addLayout(linhaMapas, l++, 0, 1, 4);

    grade->addWidget(new QLabel(QStringLiteral("Link da Imagem de Fundo")), l++, 0, 1, 4);
    EdtImg = new QLineEdit(kLinkExemplo);
    EdtImg->setObjectName(QStringLiteral("EdtImg"));
    BtnBusca = new QToolButton;
    BtnBusca->setObjectName(QStringLiteral("BtnBusca"));
    BtnBusca->setText(QStringLiteral("..."));
    BtnBusca->setToolTip(QStringLiteral("Buscar na Biblioteca de Cenas"));
    auto *linhaLink = new QHBoxLayout;
    linhaLink->addWidget(EdtImg, 1);
    linhaLink->addWidget(BtnBusca);
    grade->addLayout(linhaLink, l++, 0, 1, 4);
    // editingFinished rather than textChanged: a background is fetched when the link is complete,
    // not at each typed letter.
    connect(EdtImg, &QLineEdit::editingFinished, this, [this] { EdtImgChange(); });
    connect(BtnBusca, &QToolButton::clicked, this, [this] { BtnBuscaClick(); });

    EdtWidth = campoNumerico("EdtWidth", 0, 100000);
    EdtHeigth = campoNumerico("EdtHeigth", 0, 100000);
    EdtLeft = campoNumerico("EdtLeft", -100000, 100000);
    EdtTop = campoNumerico("EdtTop", -100000, 100000);
    EdtGrade = campoNumerico("EdtGrade", 0, 10000);
    EdtWidth->setText(QStringLiteral("1750"));
    EdtHeigth->setText(QStringLiteral("1400"));
    EdtLeft->setText(QStringLiteral("0"));
    EdtTop->setText(QStringLiteral("0"));
    EdtGrade->setText(QStringLiteral("70"));
    // The sizes the proportion is measured from. They must match the texts set above, or the first
    // edit would scale the other field from a wrong base.
    m_tagLargura = 1750;
    m_tagAltura = 1400;
    grade->addWidget(new QLabel(QStringLiteral("Largura")), l, 0);
    grade->addWidget(EdtWidth, l, 1);
    grade->addWidget(new QLabel(QStringLiteral("Altura")), l, 2);
    grade->addWidget(EdtHeigth, l++, 3);
    ChkProp = new QCheckBox(QStringLiteral("Manter Proporção"));
    ChkProp->setObjectName(QStringLiteral("ChkProp"));
    ChkProp->setChecked(true);
    grade->addWidget(ChkProp, l++, 0, 1, 4);
    grade->addWidget(new QLabel(QStringLiteral("Esquerda")), l, 0);
    grade->addWidget(EdtLeft, l, 1);
    grade->addWidget(new QLabel(QStringLiteral("Topo")), l, 2);
    grade->addWidget(EdtTop, l++, 3);
    // A change of Left runs the height's handler and one of Top the width's: with the
    // sizes unchanged the ratio is 1.
    connect(EdtHeigth, &QLineEdit::textChanged, this, [this] { EdtHeigthChange(); });
    connect(EdtLeft, &QLineEdit::textChanged, this, [this] { EdtHeigthChange(); });
    connect(EdtWidth, &QLineEdit::textChanged, this, [this] { EdtWidthChange(); });
    connect(EdtTop, &QLineEdit::textChanged, this, [this] { EdtWidthChange(); });

    auto *grupoGrade = new QButtonGroup(this);
    grupoGrade->setObjectName(QStringLiteral("Grade"));
    RBGrade = new QRadioButton(QStringLiteral("Com Grade"));
    RBGrade->setObjectName(QStringLiteral("RBGrade"));
    RBLivre = new QRadioButton(QStringLiteral("Livre Movimentação"));
    RBLivre->setObjectName(QStringLiteral("RBLivre"));
    grupoGrade->addButton(RBGrade);
    grupoGrade->addButton(RBLivre);
    RBGrade->setChecked(true);
    auto *linhaGrade = new QHBoxLayout;
    linhaGrade->addWidget(RBGrade);
    linhaGrade->addWidget(RBLivre);
    linhaGrade->addStretch(1);
    grade->addLayout(linhaGrade, l++, 0, 1, 4);
    grade->addWidget(new QLabel(QStringLiteral("Grade")), l, 0);
    grade->addWidget(EdtGrade, l, 1);
    // Connected after the default 70 was set. EdtGradeChange has no guard, so an earlier
    // connection would write that default over the current map's grid.
    connect(EdtGrade, &QLineEdit::textChanged, this, [this] { EdtGradeChange(); });
    grade->addWidget(new QLabel(QStringLiteral("Cor")), l, 2);
    CmbCorLinha = new QComboBox;
    CmbCorLinha->setObjectName(QStringLiteral("CmbCorLinha"));
    // The colour names decide nothing of the panel's width.
    CmbCorLinha->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    CmbCorLinha->setMinimumContentsLength(7);
    for (const TCorLinha &c : kCores)
        CmbCorLinha->addItem(QString::fromUtf8(c.nome), QVariant::fromValue(uint(c.rgba)));
    grade->addWidget(CmbCorLinha, l++, 3);
    col->addWidget(LayCenas);

    BtnAplica = botao("BtnAplica", QStringLiteral("Aplicar Configurações"));
    connect(BtnAplica, &QPushButton::clicked, this, [this] { BtnAplicaClick(); });
    col->addWidget(BtnAplica);
    BtnSetAjust = botao("BtnSetAjust", QStringLiteral("A Cena já veio com grade,\nAjustar a grade do App ao da Cena"));
    BtnSetAjust->setMinimumHeight(40);
    connect(BtnSetAjust, &QPushButton::clicked, this, [this] { BtnSetAjustClick(); });
    col->addWidget(BtnSetAjust);
    BtnSalva = botao("BtnSalva", QStringLiteral("Salvar e Definir este Cenário"));
    connect(BtnSalva, &QPushButton::clicked, this, [this] { BtnSalvaClick(); });
    col->addWidget(BtnSalva);
    BtnOpen = botao("BtnOpen", QStringLiteral("Invocar Jogadores e Iniciar\nCombate na Cena"));
    BtnOpen->setMinimumHeight(40);
    connect(BtnOpen, &QPushButton::clicked, this, [this] { BtnOpenClick(); });
    col->addWidget(BtnOpen);
    BtnOFF = botao("BtnOFF", QStringLiteral("Expulsar jogadores da Cena\npara novos ajustes"));
    BtnOFF->setMinimumHeight(40);
    connect(BtnOFF, &QPushButton::clicked, this, [this] { BtnOFFClick(); });
    col->addWidget(BtnOFF);
    ChkTrava = new QCheckBox(QStringLiteral("Travar mapa no Token para Jogadores"));
    ChkTrava->setObjectName(QStringLiteral("ChkTrava"));
    connect(ChkTrava, &QCheckBox::toggled, this, [this] { ChkTravaChange(); });
    col->addWidget(ChkTrava);
    ChkExeder = new QCheckBox(QStringLiteral("Exceder Limites da Imagem"));
    ChkExeder->setObjectName(QStringLiteral("ChkExeder"));
    connect(ChkExeder, &QCheckBox::toggled, this, [this] { ChkExederChange(); });
    col->addWidget(ChkExeder);

    BtnTans = botao("BtnTans", QString());
    auto *linhaTans = new QHBoxLayout(BtnTans);
    linhaTans->setContentsMargins(6, 2, 2, 2);
    LbModComp = new QLabel(QStringLiteral("Ativar Modo Transmitir Janela"));
    LbModComp->setObjectName(QStringLiteral("LbModComp"));
    // Clicks on the caption pass through to the button beneath it; without this the label would
    // swallow them over most of its width.
    LbModComp->setAttribute(Qt::WA_TransparentForMouseEvents);
    BtnInfComp = new QToolButton;
    BtnInfComp->setObjectName(QStringLiteral("BtnInfComp"));
    BtnInfComp->setText(QStringLiteral("?"));
    BtnInfComp->setToolTip(QStringLiteral("O que é o Modo Transmitir Janela"));
    linhaTans->addWidget(LbModComp, 1);
    linhaTans->addWidget(BtnInfComp);
    BtnTans->setMinimumHeight(30);
    connect(BtnTans, &QPushButton::clicked, this, [this] { BtnTansClick(); });
    connect(BtnInfComp, &QToolButton::clicked, this, [this] { BtnInfCompClick(); });
    col->addWidget(BtnTans);

    // The alignment's confirmation lies on the board itself: the panel hides meanwhile.
    BtnAjust = new QPushButton(QStringLiteral("Confirmar o Ajuste do Grid"), &f);
    BtnAjust->setObjectName(QStringLiteral("BtnAjust"));
    BtnAjust->setFixedSize(260, 34);
    BtnAjustOff = new QToolButton(BtnAjust);
    BtnAjustOff->setObjectName(QStringLiteral("BtnAjustOff"));
    BtnAjustOff->setText(QStringLiteral("X"));
    BtnAjustOff->setToolTip(QStringLiteral("Cancelar o Ajuste"));
    BtnAjustOff->setGeometry(BtnAjust->width() - 28, 5, 24, 24);
    connect(BtnAjust, &QPushButton::clicked, this, [this] { BtnAjustClick(); });
    connect(BtnAjustOff, &QToolButton::clicked, this, [this] { BtnAjustOffClick(); });
    BtnAjust->hide();

    // The answers of the questions this panel's steps resume; the newest board takes them.
    for (const auto &[p, b] : {std::pair{29, 1}, std::pair{29, 3}, std::pair{39, 1}}) {
        const QString dono = Respostas().Dono(p, b);
        if (dono.startsWith(kDonoConfig))
            Respostas().Remover(dono);
    }
    // The address makes the name unique among living panels. When an older panel is destroyed
    // after a newer one took the answers, its Remover does not touch the newer one's.
    m_dono = kDonoConfig + QStringLiteral(".") + QString::number(quintptr(this), 16);
    Respostas().Registrar(29, 1, m_dono, [this](const TContextoResposta &) {
        if (ConfigVTT::Vizinhos().LimparTokens)
            ConfigVTT::Vizinhos().LimparTokens();
        else
            mensagem(QStringLiteral("Alerta"), kExpulsos);
    });
    Respostas().Registrar(29, 3, m_dono, [this](const TContextoResposta &) { mensagem(QStringLiteral("Alerta"), kExpulsos); });
    // Question 39 is also asked by the end-of-turn button of the bar, so a yes there opens the
    // scene from here.
    Respostas().Registrar(39, 1, m_dono, [this](const TContextoResposta &) { BtnOpenClick(); });
    m_preenchendo = false;
}

TPainelConfig::~TPainelConfig()
{
    Respostas().Remover(m_dono);
}

// True while a change comes from the program and not from the user: the panel being filled, or the
// session marking a form as not ready or a scene as being assembled. Handlers that would reload,
// resize or send return on it.
bool TPainelConfig::guarda() const
{
    const TSessao &s = Sessao();
    return m_preenchendo || s.Crinado || !s.FormReady || s.vMontando;
}

void TPainelConfig::mensagem(const QString &tipo, const QString &texto)
{
    Uteis::Trace(QStringLiteral("TFrmVTT.") + tipo + QStringLiteral(" (") + texto + QLatin1Char(')'));
    // A function set in the form's alerta takes the place of the message window for the three
    // kinds; tipo then shows only in the trace.
    if (m_f.alerta)
        m_f.alerta(texto);
    else if (Mensagem) {
        Mensagem->Sobre(&m_f);
        if (tipo == QLatin1String("OK"))
            Mensagem->OK(texto);
        else if (tipo == QLatin1String("Erro"))
            Mensagem->Erro(texto);
        else
            Mensagem->Alerta(texto);
    }
}

// The texts go out exactly as typed. Trimming and conversion to numbers are left to the callers,
// so a check can still see what the user wrote.
ConfigCena::TCampos TPainelConfig::Valores() const
{
    ConfigCena::TCampos c;
    c.link = EdtImg->text();
    c.largura = EdtWidth->text();
    c.altura = EdtHeigth->text();
    c.esquerda = EdtLeft->text();
    c.topo = EdtTop->text();
    c.grade = EdtGrade->text();
    c.livre = RBLivre->isChecked();
    return c;
}

QString TPainelConfig::Slot() const
{
    for (QRadioButton *rb : {RbMap1, RBMap2, RBMap3})
        if (rb->isChecked())
            return rb->property("cena").toString();
    // The buttons are exclusive and the first is checked at creation, so this is only a fallback.
    return QStringLiteral("Cena1");
}

// The colour is kept as the item's data, not taken from its text, so colours added by defineCor
// read back the same way. With no current item the result is 0, the transparent entry.
quint32 TPainelConfig::cor() const { return quint32(CmbCorLinha->currentData().toUInt()); }

// Selects the item holding this value and adds one when the list has none. For example 0x00123456
// is not in the table, so it enters as "#00123456", the zeros restored by the padding, and is
// selected.
void TPainelConfig::defineCor(quint32 rgba)
{
    int i = CmbCorLinha->findData(QVariant::fromValue(uint(rgba)));
    if (i < 0) {
        // A colour stored by hand keeps its value.
        CmbCorLinha->addItem(QStringLiteral("#") + QString::number(rgba, 16).rightJustified(8, QLatin1Char('0')),
                             QVariant::fromValue(uint(rgba)));
        i = CmbCorLinha->count() - 1;
    }
    CmbCorLinha->setCurrentIndex(i);
}

void TPainelConfig::Preenche()
{
    const MapaVTT::TMapaAtual &a = MapaVTT::Atual();
    const Mapa::TConfigMapa &c = a.config;
    m_preenchendo = true;
    {
        // The flag alone is not enough here: EdtGradeChange ignores it and would write back to the
        // map while the other fields still hold old values.
        const QSignalBlocker b1(EdtImg), b2(EdtWidth), b3(EdtHeigth), b4(EdtLeft), b5(EdtTop), b6(EdtGrade);
        EdtImg->setText(c.link);
        EdtWidth->setText(c.largura);
        EdtHeigth->setText(c.altura);
        EdtLeft->setText(c.esquerda);
        EdtTop->setText(c.topo);
        EdtGrade->setText(c.grade);
        // Only a field showing a reason has one to clear: restyling all five took a tenth
        // of every zoom step, which fills them.
        for (QLineEdit *e : {EdtWidth, EdtHeigth, EdtLeft, EdtTop, EdtGrade})
            if (!Campos::Motivo(e).isEmpty())
                Campos::Limpar(e);
    }
    // Counts as already applied, so leaving the link field without an edit neither clears the
    // scene nor fetches the picture again.
    m_linkAplicado = c.link.trimmed();
    // The blocked signals skip redimensiona, so the proportion's base sizes are brought over by
    // hand.
    m_tagLargura = c.tagLargura;
    m_tagAltura = c.tagAltura;
    (c.livre ? RBLivre : RBGrade)->setChecked(true);
    defineCor(c.cor);
    for (QRadioButton *rb : {RbMap1, RBMap2, RBMap3})
        if (rb->property("cena").toString() == a.cena) {
            const QSignalBlocker b(rb);
            rb->setChecked(true);
        }
    {
        const QSignalBlocker b1(ChkTrava), b2(ChkExeder);
        ChkTrava->setChecked(c.trava);
        ChkExeder->setChecked(c.exede);
    }
    // The log's switch belongs to the form and not to this panel, so it is looked up by name and
    // may be absent.
    if (auto *logs = m_f.findChild<QCheckBox *>(QStringLiteral("ChkLogs"))) {
        const QSignalBlocker b(logs);
        logs->setChecked(c.verLog);
    }
    m_preenchendo = false;
}

void TPainelConfig::RbMap1Change()
{
    if (guarda())
        return;
    const QString slot = Slot();
    Uteis::Trace(QStringLiteral("TFrmVTT.RbMap1Change (") + slot + QLatin1Char(')'));
    // Set before ReiniciaCarga so that the reload finds the new slot as the current one.
    Uteis::CenaVTT() = slot;
    // Defined in memory at once; saving stores it.
    Cena::DefineCena(Uteis::Store(Uteis::Doc::Vtt), slot);
    m_f.ReiniciaCarga();
}

void TPainelConfig::BtnBuscaClick()
{
    // Tested before FormReady is lowered: without a library to open, nothing would raise the flag
    // again.
    if (!ConfigVTT::Vizinhos().Biblioteca)
        return;
    Sessao().FormReady = false;
    ConfigVTT::Vizinhos().Biblioteca();
}

void TPainelConfig::EdtImgChange()
{
    if (guarda())
        return;
    // editingFinished fires on Enter and again on leaving the field. Comparing with the last
    // applied link lets the second pass without effect.
    const QString link = EdtImg->text().trimmed();
    if (link == m_linkAplicado)
        return;
    // Recorded before the picture arrives, so another editingFinished during the download does not
    // clear the scene and ask for it twice.
    m_linkAplicado = link;
    Uteis::Trace(QStringLiteral("TFrmVTT.EdtImgChange"));
    // A new background starts an empty scene, which must be saved before it is opened.
    if (!m_f.PConfig->isHidden())
        MarcasVTT::LimpaCena(m_f, Uteis::CenaVTT());
    // Stays off until BtnSalvaClick stores the scene with its new background.
    BtnOpen->setEnabled(false);
    // An invalid link goes straight to BtnAplicaClick, and no picture is requested.
    if (!ConfigCena::LinkValido(link)) {
        BtnAplicaClick();
        return;
    }
    carregaFundo(link);
}

void TPainelConfig::carregaFundo(const QString &link)
{
    TCacheImagens &cache = CacheImagens();
    cache.testa = m_f.Estado().vTestaImg;
    // The picture may arrive after the panel is gone, so the callback holds a guarded pointer. It
    // also drops an answer whose link is no longer the one in the field, as when the user typed a
    // second link during the first download.
    QPointer<TPainelConfig> eu(this);
    cache.Obtem(link, this, [eu, link](const QImage &img, const QString &erro) {
        if (!eu || eu->EdtImg->text().trimmed() != link)
            return;
        if (img.isNull()) {
            // The previous picture stays, and so do the sizes.
            eu->mensagem(QStringLiteral("Alerta"), erro);
            return;
        }
        // The picture's own size, without the proportion rescaling one field by the other.
        eu->m_redimensionando = true;
        eu->EdtHeigth->setText(QString::number(img.height()));
        eu->EdtWidth->setText(QString::number(img.width()));
        eu->m_tagAltura = img.height();
        eu->m_tagLargura = img.width();
        eu->m_redimensionando = false;
        eu->BtnAplicaClick();
    });
}

// Shared body of the two size handlers: altura says which field was edited, and the other one
// follows when Proporcao gives a value for it. An empty result leaves the other field as it
// stands.
void TPainelConfig::redimensiona(bool altura)
{
    if (guarda() || m_redimensionando)
        return;
    // Writing the other field fires its own textChanged, which would come back here and rescale
    // the field the user is typing in.
    m_redimensionando = true;
    QLineEdit *alvo = altura ? EdtHeigth : EdtWidth;
    QLineEdit *outro = altura ? EdtWidth : EdtHeigth;
    // References to the members, so that the assignments after the calculation store the new base
    // for the next edit.
    int &tagAlvo = altura ? m_tagAltura : m_tagLargura;
    int &tagOutro = altura ? m_tagLargura : m_tagAltura;
    const ConfigCena::TProporcao p =
        ConfigCena::Proporcao(ChkProp->isChecked(), alvo->text(), tagAlvo, outro->text(), tagOutro);
    if (p.outro)
        outro->setText(QString::number(*p.outro));
    tagAlvo = p.tagAlvo;
    tagOutro = p.tagOutro;
    m_redimensionando = false;
}

void TPainelConfig::EdtHeigthChange() { redimensiona(true); }

void TPainelConfig::EdtWidthChange()
{
    // Tested here as well because redimensiona returns without a sign: a fill by the program or a
    // step of the proportion must not turn BtnOpen off.
    if (guarda() || m_redimensionando)
        return;
    redimensiona(false);
    // The scene on the server no longer matches the panel, so it has to be saved before it can be
    // opened.
    BtnOpen->setEnabled(false);
}

void TPainelConfig::EdtGradeChange()
{
    // No guard: the square size always follows the field (30 when it holds no number).
    MapaVTT::Atual().config.grade = EdtGrade->text();
    m_f.Estado().SetGrade(EdtGrade->text());
}

// Finds the field to mark from the wording of the refusal, so these fragments must follow the
// texts ConfigCena gives. A refusal matching none of them lands on the grid field.
void TPainelConfig::marcaRecusa(const QString &recusa)
{
    QLineEdit *campo = nullptr;
    const ConfigCena::TCampos c = Valores();
    if (recusa.startsWith(QLatin1String("Defina um link")) || recusa.startsWith(QLatin1String("O Link")))
        campo = EdtImg;
    else if (recusa.contains(QLatin1String("imagem")))
        campo = ConfigCena::Inteiro(c.largura, 0) < 1 ? EdtWidth : EdtHeigth;
    else
        campo = EdtGrade;
    Campos::Marcar(campo, recusa);
    mensagem(QStringLiteral("Alerta"), recusa);
}

void TPainelConfig::BtnAplicaClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnAplicaClick"));
    const QString recusa = ConfigCena::ChecaAplicar(Valores());
    if (!recusa.isEmpty())
        return marcaRecusa(recusa);
    // Reached only with the values accepted, so marks left by an earlier refusal no longer hold.
    for (QLineEdit *e : {EdtImg, EdtWidth, EdtHeigth, EdtGrade})
        Campos::Limpar(e);
    // With the players inside, the typed values are discarded. The test includes the panel being
    // on screen, so an apply made while it is hidden goes on to aplica.
    if (Sessao().vVTTAberto && !m_f.PConfig->isHidden()) {
        mensagem(QStringLiteral("Alerta"),
                 QStringLiteral("Não é possível fazer ajustes com o Cenário em Uso para os Jogadores"));
        // The saved settings back in the panel and on the board; that reload's apply is
        // the map's own and refuses nothing.
        const QString cena = Cena::CenaDefinida(Uteis::Store(Uteis::Doc::Vtt));
        Uteis::CenaVTT() = cena;
        m_f.Pecas().GetMap(m_f, cena);
        return;
    }
    aplica();
}

// Copies the fields into the map's settings and the board's state, then has the map redrawn. The
// copies come first because the drawing is called with the form alone and takes its values from
// that shared state.
void TPainelConfig::aplica()
{
    TEstadoQuadro &q = m_f.Estado();
    MapaVTT::TMapaAtual &a = MapaVTT::Atual();
    const ConfigCena::TCampos c = Valores();
    a.config.link = c.link.trimmed();
    a.config.largura = c.largura.trimmed();
    a.config.altura = c.altura.trimmed();
    a.config.esquerda = c.esquerda.trimmed();
    a.config.topo = c.topo.trimmed();
    a.config.grade = c.grade.trimmed();
    a.config.livre = c.livre;
    a.config.cor = cor();
    a.config.tagLargura = m_tagLargura;
    a.config.tagAltura = m_tagAltura;
    q.SetGrade(a.config.grade);
    // Tokens and layers stay where they are: only the map and its grid change.
    const double quadrado = q.vGrade;
    q.vMapa[0][0] = ConfigCena::Inteiro(c.largura, 0);
    q.vMapa[0][1] = ConfigCena::Inteiro(c.altura, 0);
    // Left and top are kept in hundredths of a square, not in pixels: 35 pixels with a square of
    // 70 give 35 / 70 * 100 = 50. The square is a double, so the division keeps its fraction until
    // it is rounded.
    q.vMapa[0][2] = ConfigCena::Arredonda(ConfigCena::Inteiro(c.esquerda, 0) / quadrado * 100);
    q.vMapa[0][3] = ConfigCena::Arredonda(ConfigCena::Inteiro(c.topo, 0) / quadrado * 100);
    q.vMapa[0][4] = ConfigCena::Inteiro(c.grade, 0);
    // The settings keep the same five numbers as the board's map row, so both must change
    // together.
    for (int i = 0; i < 5; ++i)
        a.config.linha0[std::size_t(i)] = q.vMapa[0][std::size_t(i)];
    m_linkAplicado = a.config.link;
    MapaVTT::Objetos().BtnAplicaClick(m_f);
    // Skipped while a form is still loading or opening.
    if (Sessao().FormReady)
        m_f.Pecas().OrdenarObjetos(m_f);
}

// Starts the alignment: the confirmation takes the place of this button, and mode 4 with the drag
// cursor lets the user draw a frame over one square of the picture. BtnAjustClick reads that
// frame, BtnAjustOffClick drops it.
void TPainelConfig::BtnSetAjustClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnSetAjustClick"));
    PosicionaAjuste();
    BtnAjust->show();
    BtnAjust->raise();
    BtnSetAjust->hide();
    m_f.Estado().vModo = 4;
    m_f.SetBoardCursor(CarregaCena::TCursorQuadro::Arrasto);
}

void TPainelConfig::PosicionaAjuste()
{
    // Centred under the bar: on a board 1000 wide the 260 button starts at 370. On one narrower
    // than the button it starts at 0 and does not go off the left edge.
    BtnAjust->move(qMax(0, (m_f.width() - BtnAjust->width()) / 2), m_f.AlturaBarra() + 8);
}

void TPainelConfig::BtnAjustClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnAjustClick"));
    BtnAjust->hide();
    BtnSetAjust->show();
    TEstadoQuadro &q = m_f.Estado();
    auto *quadro = dynamic_cast<QGraphicsRectItem *>(m_f.Itens().Acha(QStringLiteral("ImgAjuste")));
    // Without a visible frame there is nothing to measure: the fields keep their values and the
    // rest only brings the panel back.
    if (quadro && quadro->isVisible()) {
        // The frame is in scene units and the fields are in board pixels, so both its corner and
        // its width are converted before Ajuste works out the square and offsets.
        const QPointF p = q.ParaQuadro(quadro->pos());
        if (const auto aj = ConfigCena::Ajuste(p.x(), p.y(), quadro->rect().width() * q.Fator())) {
            EdtGrade->setText(QString::number(aj->grade));
            EdtLeft->setText(QString::number(aj->esquerda));
            EdtTop->setText(QString::number(aj->topo));
        }
        quadro->hide();
    }
    m_f.PConfig->move(m_f.PConfig->x(), qMax(50, m_f.AlturaBarra()));
    m_f.PConfig->show();
    m_f.PConfig->raise();
    if (RBGrade->isChecked()) {
        // The grid drawn at the fitted square and offsets.
        const double g = ConfigCena::Inteiro(EdtGrade->text(), 0);
        // An empty or zero grid field would divide by zero below, so the offsets then stay as they
        // were. Otherwise left 14 with a square of 56 becomes 25 hundredths of a square.
        if (g > 0) {
            q.vMapa[0][2] = ConfigCena::Arredonda(ConfigCena::Inteiro(EdtLeft->text(), 0) / g * 100);
            q.vMapa[0][3] = ConfigCena::Arredonda(ConfigCena::Inteiro(EdtTop->text(), 0) / g * 100);
        }
        MapaVTT::MontaGrid(m_f);
    }
    // Only advice: the suggested sizes are shown in a message and the fields are not changed.
    if (const auto s = ConfigCena::Sugestao(ConfigCena::Inteiro(EdtWidth->text(), 0),
                                            ConfigCena::Inteiro(EdtHeigth->text(), 0),
                                            ConfigCena::Inteiro(EdtGrade->text(), 0)))
        mensagem(QStringLiteral("Alerta"), ConfigCena::TextoSugestao(*s));
}

void TPainelConfig::BtnAjustOffClick()
{
    BtnAjust->hide();
    if (QGraphicsItem *quadro = m_f.Itens().Acha(QStringLiteral("ImgAjuste")))
        quadro->hide();
    BtnSetAjust->show();
    TEstadoQuadro &q = m_f.Estado();
    // Only the alignment's own mode is ended; a different mode keeps its value.
    if (q.vModo == 4)
        q.vModo = 0;
    m_f.SetBoardCursor(CarregaCena::TCursorQuadro::Padrao);
    // The panel the frame hid comes back, and the grid as it was.
    m_f.PConfig->show();
    m_f.PConfig->raise();
    // The map row was not touched by the drag, so this redraws the grid at its earlier offsets. A
    // width of 0 means no map has been applied and there is nothing to draw over.
    if (RBGrade->isChecked() && q.vMapa[0][0] > 0)
        MapaVTT::MontaGrid(m_f);
}

// Stores the panel's values in the chosen slot, makes it the defined one and sends the document to
// the server. BtnOpen comes back on only after the server accepts, since BtnOpenClick relies on a
// saved scene.
void TPainelConfig::BtnSalvaClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnSalvaClick"));
    TSessao &s = Sessao();
    if (s.vVTTAberto)
        return mensagem(QStringLiteral("Erro"), QStringLiteral("Não é possível Salvar com o Cenário em Uso para os Jogadores"));
    const ConfigCena::TCampos c = Valores();
    const QString recusa = ConfigCena::ChecaSalvar(c);
    if (!recusa.isEmpty())
        return marcaRecusa(recusa);
    IniStore &store = Uteis::Store(Uteis::Doc::Vtt);
    const QString slot = Slot();
    Cena::DefineCena(store, slot);
    auto *logs = m_f.findChild<QCheckBox *>(QStringLiteral("ChkLogs"));
    // The panel has no field for this value, so it is read from the stored slot and written back;
    // otherwise saving would reset it.
    const bool comLuz = Cena::LeCenario(store, slot).comLuz;
    const Cena::Cenario cn = ConfigCena::Cenario(c, cor(), ChkTrava->isChecked(), ChkExeder->isChecked(),
                                                 logs && logs->isChecked(), comLuz);
    // Before a scene has been chosen CenaVTT is empty, and the slot being saved stands in for it.
    const QString atual = Uteis::CenaVTT().isEmpty() ? slot : Uteis::CenaVTT();
    Cena::GravaCenario(store, slot, cn, atual);
    // Success is told only once the server took the document.
    if (!Uteis::GravaVTT()) {
        BtnOpen->setEnabled(false);
        return mensagem(QStringLiteral("Erro"), QStringLiteral("O Cenário NÃO foi salvo: ") + Uteis::FalhaGravacao());
    }
    BtnOpen->setEnabled(true);
    mensagem(QStringLiteral("OK"), slot + QStringLiteral(" salvo com Sucesso!"));
    // The library: the user's own entry of this picture follows the slot; a picture not
    // yet shared is offered to the library.
    if (s.vMontando || m_daBiblioteca)
        return;
    const auto &v = ConfigVTT::Vizinhos();
    std::optional<ConfigVTT::TEntradaBiblioteca> entrada;
    try {
        // A function set in Vizinhos() replaces the query to the server; both answer in the same
        // form.
        entrada = v.EntradaBiblioteca ? v.EntradaBiblioteca(cn.link) : ConfigVTT::EntradaBiblioteca(cn.link);
    } catch (const std::exception &e) {
        // The slot is saved; only the library's offer is lost.
        Uteis::AppendError(QStringLiteral("TFrmVTT.BtnSalvaClick - ") + QString::fromUtf8(e.what()));
        return;
    }
    if (entrada) {
        // An entry owned by another user is left alone: its layers are not overwritten, and the
        // picture is not offered a second time either.
        if (entrada->id > 0 && entrada->usuario == s.vID_USU.trimmed() && v.CompCena)
            v.CompCena(entrada->id);
    } else if (v.Compartilha) {
        v.Compartilha(cn.link);
    }
}

void TPainelConfig::SalvaDaBiblioteca()
{
    // Raised only around the save, so the user's next click on BtnSalva goes through the library
    // step again.
    m_daBiblioteca = true;
    BtnSalvaClick();
    m_daBiblioteca = false;
}

void TPainelConfig::BtnCancelaClick()
{
    ZoomVTT::FechaConfig(m_f);
    // The share panel is offered by this panel's save, so it closes along with it.
    m_f.PCompartilha->hide();
}

void TPainelConfig::BtnOpenClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnOpenClick"));
    TSessao &s = Sessao();
    IniStore &store = Uteis::Store(Uteis::Doc::Vtt);
    const QString slot = Slot();
    // The checked slot must be the one defined in the document, because OPEN sends the players to
    // it by name.
    if (Cena::CenaDefinida(store) != slot)
        return mensagem(QStringLiteral("Alerta"), QStringLiteral("Salve e Defina o Cenário antes de prosseguir"));
    // All or nothing: the players are called only into a scene the server knows is open.
    Cena::Abre(store, true);
    if (!Uteis::GravaVTT()) {
        // Puts the document in memory back to closed, so a later save does not carry an opening
        // the server refused.
        Cena::Abre(store, false);
        return mensagem(QStringLiteral("Erro"),
                        QStringLiteral("O Cenário NÃO foi aberto aos jogadores: ") + Uteis::FalhaGravacao());
    }
    s.vVTTAberto = true;
    m_f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QStringLiteral("OPEN")}, {slot}).Texto());
    const TTokensVTT &tk = m_f.Estado().tokens;
    // Alerts the tokens whose ALI column reads PDJ; other tokens are passed over.
    for (int t = 0; t < tk.Tamanho(); ++t)
        if (tk.Linha(t).value(ColToken::ALI) == QLatin1String("PDJ"))
            MarcasVTT::Alerta(m_f, QString(), QString(), t);
    ZoomVTT::FechaConfig(m_f);
    // Slot, link, sizes and grid are locked while the players are inside; BtnOFFClick unlocks
    // them.
    LayCenas->setEnabled(false);
    mensagem(QStringLiteral("OK"), QStringLiteral("Os jogadores foram invocados"));
}

void TPainelConfig::BtnOFFClick()
{
    Uteis::Trace(QStringLiteral("TFrmVTT.BtnOFFClick"));
    TSessao &s = Sessao();
    IniStore &store = Uteis::Store(Uteis::Doc::Vtt);
    // Closed on the server first: a player could otherwise come back into a scene the
    // master has closed.
    Cena::Abre(store, false);
    if (!Uteis::GravaVTT()) {
        // The server still has the scene open, so memory returns to that state too. Session and
        // players are left untouched and the master can try again.
        Cena::Abre(store, true);
        return mensagem(QStringLiteral("Erro"),
                        QStringLiteral("O Cenário continua aberto aos jogadores: ") + Uteis::FalhaGravacao());
    }
    // The send drops the campaign's undelivered board commands first.
    m_f.EnviaCallBack(QStringLiteral("PDJ"), ComandosQuadro::Monta({QStringLiteral("OFF")}, {}).Texto());
    s.vVTTAberto = false;
    // The trail is cleared only once the closing is certain; the failure path above leaves it.
    m_f.Estado().vTrilha.Limpa();
    LayCenas->setEnabled(true);
    if (Mensagem) {
        Mensagem->Sobre(&m_f);
        // The answer arrives later through the registrations made in the constructor: yes runs
        // LimparTokens when it is set, and no only confirms that the players were sent out.
        Mensagem->Pergunta(QStringLiteral("Deseja Apagar os Tokens?"), QStringLiteral("Sim"), QString(),
                           QStringLiteral("Não"), 29);
    }
}

void TPainelConfig::ChkTravaChange()
{
    if (guarda())
        return;
    // With the scene closed, or the board opened from elsewhere, nothing is sent or stored here;
    // the box is read when BtnSalvaClick saves.
    if (!Sessao().vVTTAberto || !doTracker())
        return;
    const bool v = ChkTrava->isChecked();
    m_f.EnviaCallBack(QStringLiteral("PDJ"),
                      ComandosQuadro::Monta({QStringLiteral("TRAVA")}, {v ? QStringLiteral("TRUE") : QStringLiteral("FALSE")})
                          .Texto());
    // Written into the current scene's section, so the switch changed in play is still there when
    // the scene is loaded again.
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), Uteis::CenaVTT(), QStringLiteral("Trava"), verdade(v));
    Uteis::GravaVTT();
}

void TPainelConfig::ChkExederChange()
{
    if (guarda())
        return;
    const bool v = ChkExeder->isChecked();
    // Only the sending and storing depend on an open scene and the tracker; the line after this
    // block changes the master's own board in both cases.
    if (Sessao().vVTTAberto && doTracker()) {
        m_f.EnviaCallBack(QStringLiteral("PDJ"),
                          ComandosQuadro::Monta({QStringLiteral("EXEDE")},
                                                {v ? QStringLiteral("TRUE") : QStringLiteral("FALSE")})
                              .Texto());
        Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("G"), Uteis::CenaVTT(), QStringLiteral("EXEDE"), verdade(v));
        Uteis::GravaVTT();
    }
    // The board keeps the opposite sense: the box allows going past the picture's edge, while
    // vLimite holds the view to it.
    m_f.Estado().vLimite = !v;
}

void TPainelConfig::BtnTansClick()
{
    TEstadoQuadro &q = m_f.Estado();
    // The caption is chosen before the flag flips, so it names the next click's action: with the
    // mode on, this click turns it off and the button reads "Ativar" again.
    LbModComp->setText(q.vTransmitir ? QStringLiteral("Ativar Modo Transmitir Janela")
                                     : QStringLiteral("Desativar Modo Transmitir Janela"));
    q.vTransmitir = !q.vTransmitir;
    // Reloads after the flip, so the board is drawn again under the new mode.
    m_f.Recarrega();
    m_f.lblStatus->setText(QStringLiteral("Preparando o Formulário"));
}

void TPainelConfig::BtnInfCompClick() { mensagem(QStringLiteral("OK"), ConfigVTT::TextoModoTransmitir()); }

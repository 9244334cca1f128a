#include "FrmQuests.h"

#include "Abridores.h"
#include "Aparencia.h"
#include "Conexao.h"
#include "Consulta.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

TFrmQuests *FrmQuests = nullptr;

namespace {

template <typename T>
T *nomeadoQuests(T *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

const QStringList &AmbientesQuests()
{
    static const QStringList l{QStringLiteral("Todos"),    QStringLiteral("Cidade"),   QStringLiteral("Masmorra"),
                               QStringLiteral("Floresta"), QStringLiteral("Montanha"), QStringLiteral("Deserto"),
                               QStringLiteral("Mar"),      QStringLiteral("Planície"), QStringLiteral("Pântano"),
                               QStringLiteral("Subterrâneo"), QStringLiteral("Planar")};
    return l;
}

// A world's or city's id read back from the places the caller may read; 0 when none.
qint64 IdLugarQuests(const QString &condicao)
{
    Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("ID"),
                                            condicao, QString()));
    return l.next() ? l.value(u"ID").toLongLong() : 0;
}

}

TFrmQuests::TFrmQuests(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmQuests"));
    Tinicia = new QTimer(this);
    Tinicia->setSingleShot(true);
    Tinicia->setInterval(10);
    TCheck = new QTimer(this);
    TCheck->setSingleShot(true);
    TCheck->setInterval(10);
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    auto *topo = new QHBoxLayout;
    BtnClose = nomeadoQuests(new QToolButton(this), "BtnClose");
    BtnClose->setText(QStringLiteral("X"));
    BtnClose->setToolTip(QStringLiteral("Fechar"));
    topo->addWidget(BtnClose);
    auto *titulo = new QLabel(QStringLiteral("Missões Secundárias"), this);
    QFont f = titulo->font();
    f.setPointSize(f.pointSize() + 4);
    f.setBold(true);
    titulo->setFont(f);
    topo->addWidget(titulo, 1);
    raiz->addLayout(topo);
    TabControl = nomeadoQuests(new QStackedWidget(this), "TabControl");
    raiz->addWidget(TabControl, 1);

    TabAbre = nomeadoQuests(new QWidget, "TabAbre");
    auto *v = new QVBoxLayout(TabAbre);
    auto *listas = new QHBoxLayout;
    RbAll = nomeadoQuests(new QRadioButton(QStringLiteral("Todas"), TabAbre), "RbAll");
    RbMy = nomeadoQuests(new QRadioButton(QStringLiteral("Minhas"), TabAbre), "RbMy");
    RbFavs = nomeadoQuests(new QRadioButton(QStringLiteral("Favoritas"), TabAbre), "RbFavs");
    RbFeitas = nomeadoQuests(new QRadioButton(QStringLiteral("Feitas"), TabAbre), "RbFeitas");
    auto *grupoLista = new QButtonGroup(TabAbre);
    for (QRadioButton *r : {RbAll, RbMy, RbFavs, RbFeitas}) {
        grupoLista->addButton(r);
        listas->addWidget(r);
    }
    RbAll->setChecked(true);
    listas->addSpacing(24);
    RbAlfa = nomeadoQuests(new QRadioButton(QStringLiteral("Ordem Alfabética"), TabAbre), "RbAlfa");
    RbMelhor = nomeadoQuests(new QRadioButton(QStringLiteral("Ordenar por Melhores"), TabAbre), "RbMelhor");
    auto *grupoOrdem = new QButtonGroup(TabAbre);
    grupoOrdem->addButton(RbAlfa);
    grupoOrdem->addButton(RbMelhor);
    RbAlfa->setChecked(true);
    listas->addWidget(RbAlfa);
    listas->addWidget(RbMelhor);
    listas->addStretch();
    v->addLayout(listas);
    auto *filtros = new QHBoxLayout;
    auto combo = [&](const char *nome, const QString &rotulo) {
        filtros->addWidget(new QLabel(rotulo, TabAbre));
        auto *c = nomeadoQuests(new QComboBox(TabAbre), nome);
        filtros->addWidget(c);
        return c;
    };
    CmbMundo = combo("CmbMundo", QStringLiteral("Mundo:"));
    CmbCidade = combo("CmbCidade", QStringLiteral("Cidade:"));
    CmbAmbiente = combo("CmbAmbiente", QStringLiteral("Ambiente:"));
    CmbAmbiente->addItems(AmbientesQuests());
    CmbNVi = combo("CmbNVi", QStringLiteral("ND de:"));
    CmbNVf = combo("CmbNVf", QStringLiteral("a:"));
    for (QComboBox *c : {CmbNVi, CmbNVf}) {
        c->addItem(QStringLiteral("Todos"));
        for (int n = 1; n <= 30; ++n)
            c->addItem(QString::number(n));
    }
    filtros->addStretch(1);
    v->addLayout(filtros);
    auto *busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Contendo:"), TabAbre));
    EdtContendo = nomeadoQuests(new QLineEdit(TabAbre), "EdtContendo");
    busca->addWidget(EdtContendo, 1);
    BtnLista = nomeadoQuests(new QPushButton(QStringLiteral("Listar"), TabAbre), "BtnLista");
    busca->addWidget(BtnLista);
    v->addLayout(busca);
    auto *corpo = new QHBoxLayout;
    Grid = nomeadoQuests(new QTableWidget(0, 5, TabAbre), "Grid");
    Grid->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("Missão"), QStringLiteral("ID_USU"),
                                     QStringLiteral("Resumo"), QStringLiteral("Situação")});
    for (int c : {0, 2, 3})
        Grid->setColumnHidden(c, true);
    Grid->verticalHeader()->hide();
    Grid->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    corpo->addWidget(Grid, 3);
    auto *detalhe = new QVBoxLayout;
    LbTitulo = nomeadoQuests(new QLabel(TabAbre), "LbTitulo");
    LbTitulo->setWordWrap(true);
    detalhe->addWidget(LbTitulo);
    auto *linhaAval = new QHBoxLayout;
    ImgAvalia = nomeadoQuests(new QLabel(TabAbre), "ImgAvalia");
    linhaAval->addWidget(ImgAvalia);
    LbGer = nomeadoQuests(new QLabel(TabAbre), "LbGer");
    linhaAval->addWidget(LbGer);
    LbQtd = nomeadoQuests(new QLabel(TabAbre), "LbQtd");
    LbQtd->hide();
    linhaAval->addStretch();
    detalhe->addLayout(linhaAval);
    MemResumo = nomeadoQuests(new QPlainTextEdit(TabAbre), "MemResumo");
    MemResumo->setReadOnly(true);
    detalhe->addWidget(MemResumo, 1);
    RbNull = nomeadoQuests(new QRadioButton(QStringLiteral("Sem Interesse"), TabAbre), "RbNull");
    RbFav = nomeadoQuests(new QRadioButton(QStringLiteral("Favoritar"), TabAbre), "RbFav");
    RbOk = nomeadoQuests(new QRadioButton(QStringLiteral("Meu Grupo Completou"), TabAbre), "RbOk");
    RbFail = nomeadoQuests(new QRadioButton(QStringLiteral("Meu Grupo Falhou"), TabAbre), "RbFail");
    auto *grupoStatus = new QButtonGroup(TabAbre);
    for (QRadioButton *r : {RbNull, RbFav, RbOk, RbFail}) {
        grupoStatus->addButton(r);
        detalhe->addWidget(r);
        r->setEnabled(false);
        // Every choice stores its status, not only "Sem Interesse".
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado && !vPreenchendo)
                TCheck->start();
        });
    }
    RbNull->setChecked(true);
    corpo->addLayout(detalhe, 2);
    v->addLayout(corpo, 1);
    TabControl->addWidget(TabAbre);

    TabLinks = nomeadoQuests(new QWidget, "TabLinks");
    auto *vl = new QVBoxLayout(TabLinks);
    vl->addWidget(new QLabel(QStringLiteral("Links para os jogadores"), TabLinks));
    vl->addStretch();
    TabControl->addWidget(TabLinks);

    connect(Tinicia, &QTimer::timeout, this, &TFrmQuests::TiniciaTimer);
    connect(TCheck, &QTimer::timeout, this, &TFrmQuests::TCheckTimer);
    connect(BtnClose, &QToolButton::clicked, this, &TFrmQuests::BtnCloseClick);
    connect(BtnLista, &QPushButton::clicked, this, &TFrmQuests::BtnListaClick);
    connect(EdtContendo, &QLineEdit::returnPressed, this, &TFrmQuests::BtnListaClick);
    connect(CmbMundo, &QComboBox::currentIndexChanged, this, &TFrmQuests::CmbMundoChange);
    for (QRadioButton *r : {RbAll, RbMy, RbFavs, RbFeitas, RbAlfa, RbMelhor})
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado && Sessao().FormReady)
                BtnListaClick();
        });
    connect(Grid, &QTableWidget::cellClicked, this, [this](int r, int) { GridCellClick(r); });
}

void TFrmQuests::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    if (!ev->spontaneous())
        FormShow();
}

void TFrmQuests::erro(const QString &texto)
{
    if (Mensagem)
        Mensagem->Erro(texto);
}

void TFrmQuests::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmQuests.FormShow"));
    setWindowTitle(QStringLiteral("Tavro       (") + Sessao().vVersao + QLatin1Char(')'));
    Aparencia::Tema(this);
    Aparencia::SetSize(this);
    try {
        Uteis::LerMST();
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível ler as anotações do mestre: ") + MotivoErro(e));
    }
    TabControl->setCurrentWidget(vAbaQuest == QLatin1String("TabLinks") ? TabLinks : TabAbre);
    Tinicia->start();
    Uteis::Trace(QStringLiteral("TFrmQuests.FormShow_End"));
}

void TFrmQuests::TiniciaTimer()
{
    Tinicia->stop();
    if (vAbaQuest == QLatin1String("TabLinks")) {
        Sessao().FormReady = true;
        return;
    }
    vPreenchendo = true;
    CmbMundo->clear();
    CmbMundo->addItem(QStringLiteral("Todos"));
    CmbCidade->clear();
    CmbCidade->addItem(QStringLiteral("Todas"));
    try {
        // Only the worlds the caller may read: his campaigns', his own and the shared ones.
        Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("NOME"),
                                                QStringLiteral("TIPO = 'Mundo' order by NOME"), QString()));
        while (l.next())
            CmbMundo->addItem(l.value(u"NOME"));
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível ler os mundos: ") + MotivoErro(e));
    }
    vPreenchendo = false;
    BtnListaClick();
    Sessao().FormReady = true;
}

Missoes::TFiltroMissao TFrmQuests::filtro() const
{
    Missoes::TFiltroMissao f;
    f.lista = RbMy->isChecked()       ? Missoes::Lista::Minhas
              : RbFavs->isChecked()   ? Missoes::Lista::Favoritas
              : RbFeitas->isChecked() ? Missoes::Lista::Feitas
                                      : Missoes::Lista::Todas;
    if (CmbMundo->currentIndex() > 0)
        f.idMundo = IdLugarQuests(QStringLiteral("TIPO = 'Mundo' and NOME = ") + Uteis::QuotedStr(CmbMundo->currentText()));
    if (CmbCidade->currentIndex() > 0 && f.idMundo > 0)
        f.idCidade = IdLugarQuests(QStringLiteral("ID_MUN = ") + QString::number(f.idMundo) + QStringLiteral(" and NOME = ") +
                                   Uteis::QuotedStr(CmbCidade->currentText()));
    if (CmbAmbiente->currentIndex() > 0)
        f.ambiente = CmbAmbiente->currentText();
    if (CmbNVi->currentIndex() > 0)
        f.de = CmbNVi->currentText().toInt();
    if (CmbNVf->currentIndex() > 0)
        f.ate = CmbNVf->currentText().toInt();
    f.texto = EdtContendo->text();
    f.melhores = RbMelhor->isChecked();
    return f;
}

void TFrmQuests::BtnListaClick()
{
    Grid->setRowCount(0);
    LbTitulo->clear();
    MemResumo->clear();
    for (QRadioButton *r : {RbNull, RbFav, RbOk, RbFail})
        r->setEnabled(false);
    try {
        const Missoes::TFiltroMissao f = filtro();
        const QString condicao = Missoes::Condicao(f, Sessao().vID_USU);
        if (condicao.isEmpty())
            return;
        Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("sidequest"),
                                                QStringLiteral("ID,ID_USU,TITULO,RESUMO"), condicao, QString()));
        while (l.next()) {
            const QString id = l.value(u"ID");
            const QString status = Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("L"), QStringLiteral("Missoes"), id);
            if (!Missoes::Mantida(f.lista, status))
                continue;
            const int r = Grid->rowCount();
            Grid->insertRow(r);
            const QStringList cel = {id, l.value(u"TITULO"), l.value(u"ID_USU"), l.value(u"RESUMO"), status};
            for (int c = 0; c < cel.size(); ++c)
                Grid->setItem(r, c, new QTableWidgetItem(cel[c]));
        }
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível listar as missões: ") + MotivoErro(e));
    }
}

void TFrmQuests::CmbMundoChange()
{
    if (vPreenchendo || !Sessao().FormReady)
        return;
    CmbCidade->clear();
    CmbCidade->addItem(QStringLiteral("Todas"));
    if (CmbMundo->currentIndex() <= 0)
        return;
    try {
        const qint64 mundo =
            IdLugarQuests(QStringLiteral("TIPO = 'Mundo' and NOME = ") + Uteis::QuotedStr(CmbMundo->currentText()));
        if (mundo <= 0)
            return;
        Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"), QStringLiteral("NOME"),
                                                QStringLiteral("ID_MUN = ") + QString::number(mundo) +
                                                    QStringLiteral(" order by NOME"),
                                                QString()));
        while (l.next())
            CmbCidade->addItem(l.value(u"NOME"));
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível ler as cidades: ") + MotivoErro(e));
    }
}

QString TFrmQuests::celula(int linha, int coluna) const
{
    const QTableWidgetItem *i = linha >= 0 ? Grid->item(linha, coluna) : nullptr;
    return i ? i->text() : QString();
}

void TFrmQuests::GridCellClick(int linha)
{
    if (linha < 0 || linha >= Grid->rowCount())
        return;
    const QString id = celula(linha, 0);
    LbTitulo->setText(celula(linha, 1));
    MemResumo->setPlainText(celula(linha, 3));
    QString media, qtd;
    try {
        Uteis::RecordReader l(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("avalia"),
                                                QStringLiteral("COUNT(ID) QTD, AVG(NOTA) AVAL"),
                                                QStringLiteral("ID_SD = ") + QString::number(id.toLongLong()), QString()));
        if (l.next()) {
            media = l.value(u"AVAL");
            qtd = l.value(u"QTD");
        }
    } catch (const std::exception &e) {
        erro(QStringLiteral("Não foi possível ler as avaliações: ") + MotivoErro(e));
    }
    if (qtd.trimmed().isEmpty())
        qtd = QStringLiteral("0");
    vMargem = Missoes::Margem(Missoes::Media(media));
    ImgAvalia->setText(QString(5 - vMargem / 12, QChar(0x2605)) + QString(vMargem / 12, QChar(0x2606)));
    LbQtd->setText(QLatin1Char('(') + qtd + QLatin1Char(')'));
    LbGer->setText(QLatin1Char('(') + qtd + QStringLiteral(") Geral"));
    vPreenchendo = true;
    switch (Missoes::DaPalavra(celula(linha, 4))) {
    case Missoes::Status::Favorita: RbFav->setChecked(true); break;
    case Missoes::Status::Completa: RbOk->setChecked(true); break;
    case Missoes::Status::Falha: RbFail->setChecked(true); break;
    case Missoes::Status::Nenhum: RbNull->setChecked(true); break;
    }
    vPreenchendo = false;
    for (QRadioButton *r : {RbNull, RbFav, RbOk, RbFail})
        r->setEnabled(true);
}

void TFrmQuests::TCheckTimer()
{
    TCheck->stop();
    const int linha = Grid->currentRow();
    if (linha < 0 || linha >= Grid->rowCount())
        return;
    const Missoes::Status s = RbFav->isChecked()    ? Missoes::Status::Favorita
                              : RbOk->isChecked()   ? Missoes::Status::Completa
                              : RbFail->isChecked() ? Missoes::Status::Falha
                                                    : Missoes::Status::Nenhum;
    try {
        if (!Missoes::GravaStatus(celula(linha, 0), s)) {
            erro(QStringLiteral("A situação da missão não foi gravada."));
            return;
        }
    } catch (const std::exception &e) {
        erro(QStringLiteral("A situação da missão não foi gravada: ") + MotivoErro(e));
        return;
    }
    if (QTableWidgetItem *i = Grid->item(linha, 4))
        i->setText(Missoes::Palavra(s));
}

void TFrmQuests::BtnCloseClick()
{
    close();
}

namespace QuestsUi {

TFrmQuests *Abrir(const QString &aba)
{
    delete FrmQuests;
    FrmQuests = new TFrmQuests;
    FrmQuests->vAbaQuest = aba == QLatin1String("TabLinks") ? aba : QStringLiteral("TabAbre");
    Sessao().FormReady = false;
    Shell::MostrarFormulario(FrmQuests);
    return FrmQuests;
}

void LigarAbridores()
{
    Shell::Abridores().Quests = [](const QString &aba) { Abrir(aba); };
    VizinhosCampanha().Quests = [] { Abrir(QString()); };
}

void Destruir()
{
    delete FrmQuests;
    FrmQuests = nullptr;
}

}

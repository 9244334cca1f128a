#include "FrmAcoes.h"

#include "Alvos.h"
#include "Aparencia.h"
#include "FrmINI.h"
#include "Janelas.h"
#include "Mensagem.h"
#include "VizinhosCombate.h"
#include "ServicoAcoes.h"
#include "Sessao.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

using namespace FrmAcoesRegras;

namespace {

struct TBotaoFaixa {
    int caixa;
    const char *nome, *rotulo, *dica, *form;
};
// In the strip's order: the dice and turn-end boxes sit before the tabletop.
const TBotaoFaixa Faixa[] = {
    {1, "BtnTPER", "Características do Personagem", "Características do Personagem", "FrmPersona"},
    {2, "BtnTNIV", "Experiência     e Níveis", "Experiência e Níveis", "FrmNiveis"},
    {3, "BtnTITM", "Itens e Recursos", "Itens e Recursos", "FrmItens"},
    {4, "BtnTESP", "Espaços no Corpo", "Espaços no Corpo", "FrmItens"},
    {5, "BtnTATQ", "Ataques do Personagem", "Ataques do Personagem", "FrmItens"},
    {6, "BtnTFIC", "Ficha do Personagem", "Ficha do Personagem", "FrmFichas"},
    {7, "BtnTFRM", "Alterações e Formas", "Alterações e Formas", "FrmFormas"},
    {8, "BtnTPET", "Animais e Companheiro", "Animais e Companheiros", "FrmAliados"},
    {9, "BtnTACT", "Ações Especiais", "Ações Especiais", ""},
    {10, "BtnTMAG", "Magias e Similares", "Magias e Similares", "FrmMagias"},
    {14, "BtnRola", "Rolagens", "Rolagem de Dados", "FrmRolagens"},
    {15, "BtnFinaliza", "Finalizar o Turno", "Finalizar seu Turno", ""},
    {11, "BtnVTT", "Tabuleiro Virtual", "Tabuleiro Virtual", "FrmVTT"},
    {12, "BtnTCMP", "Regras da Campanha", "Regras de Campanha", "FrmPersona"},
    {13, "BtnDesc", "Informações    e Descrições", "Informações e Descrições", "FrmDescricao"},
};

struct TBotaoCategoria {
    int tag;
    const char *nome, *rotulo;
};
const TBotaoCategoria Categorias[3][4] = {
    {{0, "BtnATV", "Ativas"}, {1, "BtnACT", "Ações"}, {2, "BtnATQ", "Combate"}, {3, "BtnSTS", "Estatus"}},
    {{5, "BtnESP", "Especiais"}, {6, "BtnITM", "Itens"}, {7, "BtnMAG", "Magias"}, {8, "BtnMOV", "Movimento"}},
    {{9, "BtnROT", "Rotina"}, {10, "BtnTST", "Testes"}, {97, "BtnDEF", "Talentos"}, {99, "BtnFAV", "Favoritos"}},
};

QString Nome2(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

}

TFrmAcoes::TFrmAcoes(QWidget *pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("FrmAcoes"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);

    LayGuia = new QWidget(this);
    LayGuia->setObjectName(QStringLiteral("LayGuia"));
    auto *guia = new QHBoxLayout(LayGuia);
    guia->setContentsMargins(0, 0, 0, 0);
    guia->setSpacing(2);
    BtnClose = new QToolButton(LayGuia);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setText(QStringLiteral("X"));
    BtnClose->setToolTip(QStringLiteral("Fechar"));
    connect(BtnClose, &QToolButton::clicked, this, &TFrmAcoes::BtnCloseClick);
    guia->addWidget(BtnClose);
    BtnExp = new QToolButton(LayGuia);
    BtnExp->setObjectName(QStringLiteral("BtnExp"));
    BtnExp->setText(QStringLiteral(">>"));
    BtnExp->setToolTip(QStringLiteral("Expandir"));
    connect(BtnExp, &QToolButton::clicked, this, &TFrmAcoes::BtnExpClick);
    guia->addWidget(BtnExp);
    BtnRedz = new QToolButton(LayGuia);
    BtnRedz->setObjectName(QStringLiteral("BtnRedz"));
    BtnRedz->setText(QStringLiteral("<<"));
    BtnRedz->setToolTip(QStringLiteral("Reduzir"));
    connect(BtnRedz, &QToolButton::clicked, this, &TFrmAcoes::BtnRedzClick);
    guia->addWidget(BtnRedz);
    for (const TBotaoFaixa &b : Faixa) {
        auto *caixa = new QFrame(LayGuia);
        caixa->setObjectName(QStringLiteral("BoxTop") + Nome2(b.caixa));
        auto *v = new QVBoxLayout(caixa);
        v->setContentsMargins(0, 0, 0, 0);
        auto *botao = new QToolButton(caixa);
        botao->setObjectName(QString::fromLatin1(b.nome));
        botao->setToolTip(QString::fromUtf8(b.dica));
        botao->setText(QString::fromUtf8(b.rotulo).left(3));
        botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        auto *rotulo = new QLabel(QString::fromUtf8(b.rotulo).simplified(), caixa);
        rotulo->setObjectName(QStringLiteral("LbTop") + Nome2(b.caixa));
        rotulo->setWordWrap(true);
        rotulo->setAlignment(Qt::AlignCenter);
        v->addWidget(botao);
        v->addWidget(rotulo);
        BoxTop[b.caixa] = caixa;
        BtnTop[b.caixa] = botao;
        LbTop[b.caixa] = rotulo;
        guia->addWidget(caixa);
        const QString form = QString::fromLatin1(b.form);
        const int n = b.caixa;
        connect(botao, &QToolButton::clicked, this, [this, form, n] {
            if (n == 15) {
                BtnFinalizaClick();
                return;
            }
            if (n == 11) {
                BtnVTTClick();
                return;
            }
            if (n == 13) {
                Detalhe->BtnDescClick();
                return;
            }
            if (form.isEmpty() || !Sessao().FormReady)
                return;
            Aparencia::GetSize(this);
            if (!vizinhos.Mostrar || !vizinhos.Mostrar(form)) {
                if (vizinhos.Alerta)
                    vizinhos.Alerta(LbTop[n]->text() + QStringLiteral(" ainda não está disponível nesta versão do Tavro."));
            }
        });
    }
    BoxTop[11]->hide();
    guia->addStretch(1);
    // The expanded strip is wider than the window: it scrolls sideways, never widens it.
    RolGuia = new QScrollArea(this);
    RolGuia->setObjectName(QStringLiteral("ListBox1"));
    RolGuia->setFrameShape(QFrame::NoFrame);
    RolGuia->setWidgetResizable(true);
    RolGuia->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RolGuia->setWidget(LayGuia);
    raiz->addWidget(RolGuia);

    for (const auto &linha : Categorias) {
        auto *h = new QHBoxLayout;
        for (const TBotaoCategoria &c : linha) {
            auto *b = new QPushButton(QString::fromUtf8(c.rotulo), this);
            b->setObjectName(QString::fromLatin1(c.nome));
            const int tag = c.tag;
            connect(b, &QPushButton::clicked, this, [this, tag] { BtnATQClick(tag); });
            h->addWidget(b);
        }
        raiz->addLayout(h);
    }
    auto *busca = new QHBoxLayout;
    EdtContendo = new QLineEdit(this);
    EdtContendo->setObjectName(QStringLiteral("EdtContendo"));
    EdtContendo->installEventFilter(this);
    auto *BtnBuscar = new QPushButton(QStringLiteral("Buscar"), this);
    BtnBuscar->setObjectName(QStringLiteral("BtnBuscar"));
    connect(BtnBuscar, &QPushButton::clicked, this, [this] { BtnATQClick(90); });
    busca->addWidget(EdtContendo, 1);
    busca->addWidget(BtnBuscar);
    raiz->addLayout(busca);

    LbTitulo = new QLabel(this);
    LbTitulo->setObjectName(QStringLiteral("LbTitulo"));
    raiz->addWidget(LbTitulo);
    lbGrid = new TLbGrid(this);
    lbGrid->setObjectName(QStringLiteral("lbGrid"));
    raiz->addWidget(lbGrid, 1);

    // The action panel: the detail and the confirmation fill it; the targets live here.
    PSetAcao = new QFrame(this);
    PSetAcao->setObjectName(QStringLiteral("PSetAcao"));
    auto *painel = new QVBoxLayout(PSetAcao);
    Detalhe = new TPainelAcao(PSetAcao);
    painel->addWidget(Detalhe, 1);
    auto *filtros = new QHBoxLayout;
    RbAlvIni = new QRadioButton(QStringLiteral("Inimigos"), PSetAcao);
    RbAlvAll = new QRadioButton(QStringLiteral("Todos"), PSetAcao);
    RbAlvAli = new QRadioButton(QStringLiteral("Aliados"), PSetAcao);
    RbAlvIni->setObjectName(QStringLiteral("RbAlvIni"));
    RbAlvAll->setObjectName(QStringLiteral("RbAlvAll"));
    RbAlvAli->setObjectName(QStringLiteral("RbAlvAli"));
    RbAlvAli->setChecked(true);
    auto *grupo = new QButtonGroup(PSetAcao);
    grupo->setObjectName(QStringLiteral("GrpAlvos"));
    for (QRadioButton *r : {RbAlvIni, RbAlvAll, RbAlvAli}) {
        grupo->addButton(r);
        filtros->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado && !Sessao().Crinado && Sessao().FormReady)
                MontaAlvos();
        });
    }
    painel->addLayout(filtros);
    GridPlays = new QTableWidget(0, 4, PSetAcao);
    GridPlays->setObjectName(QStringLiteral("GridPlays"));
    GridPlays->horizontalHeader()->hide();
    GridPlays->verticalHeader()->hide();
    GridPlays->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridPlays->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridPlays->setColumnWidth(0, 15);
    GridPlays->setColumnWidth(1, 219);
    GridPlays->setColumnWidth(2, 40);
    GridPlays->setColumnWidth(3, 10);
    connect(GridPlays, &QTableWidget::cellClicked, this, [this](int linha, int) { GridPlaysCellClick(linha); });
    painel->addWidget(GridPlays);
    LayFala = new QWidget(PSetAcao);
    LayFala->setObjectName(QStringLiteral("LayFala"));
    auto *fala = new QVBoxLayout(LayFala);
    LbFala = new QLabel(QStringLiteral("Mensagem Falada"), LayFala);
    LbFala->setObjectName(QStringLiteral("LbFala"));
    Fala = new QPlainTextEdit(LayFala);
    Fala->setObjectName(QStringLiteral("Fala"));
    connect(Fala, &QPlainTextEdit::textChanged, this, &TFrmAcoes::FalaChange);
    fala->addWidget(LbFala);
    fala->addWidget(Fala);
    painel->addWidget(LayFala);
    raiz->addWidget(PSetAcao);

    lbGrid->AoClicar = [this](const Acoes::TItemLista &item) { Detalhe->ListBoxClick(item); };
    Detalhe->MostraAlvos = [this](bool v) {
        for (QWidget *w : std::initializer_list<QWidget *>{RbAlvIni, RbAlvAll, RbAlvAli, GridPlays})
            w->setVisible(v);
    };
    Detalhe->MostraFala = [this](bool v) { LayFala->setVisible(v); };
    Detalhe->MostraPainel = [this] {
        GridPlays->setColumnWidth(1, std::max(60, PSetAcao->width() - 80));
        PSetAcao->show();
    };
    Detalhe->Listar = [this](const QString &raiz) { lbGrid->Listar(raiz); };
    Detalhe->Alerta = [this](const QString &t) {
        if (vizinhos.Alerta)
            vizinhos.Alerta(t);
    };

    TShow = Shell::Temporizador(this, "TShow", 250);
    connect(TShow, &QTimer::timeout, this, &TFrmAcoes::TShowTimer);
}

void TFrmAcoes::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    FormShow();
}

bool TFrmAcoes::eventFilter(QObject *alvo, QEvent *e)
{
    // Enter alone searches; every other key types as usual.
    if (alvo == EdtContendo && e->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(e)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            BtnATQClick(90);
            return true;
        }
    }
    return QWidget::eventFilter(alvo, e);
}

void TFrmAcoes::FormShow()
{
    TSessao &s = Sessao();
    s.FormReady = false;
    setWindowTitle(QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(")       ") + s.vNomePer);
    Aparencia::Tema(this);
    const TDono d = Dono(s.CallingFormName, s.vID_PER, s.vTPINI, s.vID_CMP);
    s.vID_PER = d.idPersonagem;
    for (int i = 1; i <= 14; ++i)
        BoxTop[i]->setVisible(d.caixas.contains(i));
    BtnTop[12]->setEnabled(d.regrasCampanha);
    LayFala->hide();
    PSetAcao->hide();
    RbAlvAll->setChecked(true);
    TShow->setInterval(s.vTimer);
    TShow->start();
}

void TFrmAcoes::TShowTimer()
{
    TShow->stop();
    TSessao &s = Sessao();
    BoxTop[15]->setVisible(FimTurnoVisivel(s.CallingFormName,
                                           vizinhos.RotuloCombateINI ? vizinhos.RotuloCombateINI() : QString(),
                                           vizinhos.FimTurnoFicha && vizinhos.FimTurnoFicha(),
                                           vizinhos.FimTurnoAliados && vizinhos.FimTurnoAliados()));
    BtnATQClick(0);
    MontaAlvos();
    BtnRedzClick();
    s.FormReady = true;
}

void TFrmAcoes::Tamanhos(bool expandir)
{
    m_expandido = expandir;
    BtnExp->setVisible(!expandir);
    BtnRedz->setVisible(expandir);
    const double largura = RolGuia->viewport()->width() > 0 ? RolGuia->viewport()->width() : width();
    const double s = expandir ? TamanhoExpandido(largura) : TamanhoReduzido(largura);
    const int lado = std::max(20, int(s));
    for (int i = 1; i <= 15; ++i) {
        LbTop[i]->setVisible(expandir);
        BoxTop[i]->setFixedWidth(expandir ? lado + 100 : lado);
        BtnTop[i]->setFixedHeight(expandir ? lado * 2 / 3 : lado - 4);
    }
    LayGuia->setFixedHeight(int(AlturaFaixa(expandir ? lado + 24 : lado, 0, width())));
    LayGuia->adjustSize();
    const bool rola = LayGuia->minimumSizeHint().width() > RolGuia->viewport()->width();
    RolGuia->setFixedHeight(LayGuia->height() + (rola ? RolGuia->horizontalScrollBar()->sizeHint().height() : 0));
}

void TFrmAcoes::BtnExpClick()
{
    Tamanhos(true);
}

void TFrmAcoes::BtnRedzClick()
{
    Tamanhos(false);
}

void TFrmAcoes::BtnATQClick(int tag)
{
    TSessao &s = Sessao();
    if (s.vMontando)
        return;
    const auto c = Categoria(tag, EdtContendo->text());
    s.vMontando = true;
    PSetAcao->hide();
    if (c) {
        LbTituloTag = c->tagTitulo;
        LbTitulo->setText(c->titulo);
        try {
            lbGrid->Listar(c->raiz, tag == 90 ? EdtContendo->text() : QString());
        } catch (const std::exception &e) {
            if (vizinhos.Alerta)
                vizinhos.Alerta(QStringLiteral("Não foi possível listar as ações: ") + QString::fromUtf8(e.what()));
        }
    }
    s.vMontando = false;
}

void TFrmAcoes::BtnFinalizaClick()
{
    const TSessao &s = Sessao();
    const TFimTurno f = FimTurno(s.CallingFormName, vizinhos.ChaveAtuante ? vizinhos.ChaveAtuante() : QString(),
                                 s.vID_PER, s.vTPINI);
    if (f != TFimTurno::Nada && vizinhos.Finalizar)
        vizinhos.Finalizar(f);
}

void TFrmAcoes::BtnCloseClick()
{
    const TSessao &s = Sessao();
    static const char *const forms[] = {"FrmMagias", "FrmFormas", "FrmAliados", "FrmFichas", "FrmINI", ""};
    const char *form = forms[int(RetornoFechar(s.CallingFormName, s.vPDJ, s.vMestre))];
    if (*form && vizinhos.Mostrar)
        vizinhos.Mostrar(QString::fromLatin1(form));
    hide();
}

TFiltroAlvos TFrmAcoes::Filtro() const
{
    if (RbAlvAll->isChecked())
        return TFiltroAlvos::Todos;
    if (RbAlvAli->isChecked())
        return TFiltroAlvos::Aliados;
    return TFiltroAlvos::Inimigos;
}

void TFrmAcoes::MontaAlvos()
{
    QList<TPersonagemCampanha> personagens;
    try {
        if (vizinhos.Personagens)
            personagens = vizinhos.Personagens();
    } catch (const std::exception &e) {
        // The list still offers the combat targets; the user learns why the characters are missing.
        if (vizinhos.Alerta)
            vizinhos.Alerta(QStringLiteral("Não foi possível ler os personagens da campanha: ") + QString::fromUtf8(e.what()));
    }
    linhasAlvo = FrmAcoesRegras::MontaAlvos(Filtro(), personagens, vizinhos.Alvos ? vizinhos.Alvos() : QVector<QStringList>());
    GridPlays->setRowCount(0);
    GridPlays->setRowCount(int(linhasAlvo.size()));
    for (int i = 0; i < linhasAlvo.size(); ++i) {
        const TLinhaAlvo &l = linhasAlvo.at(i);
        GridPlays->setItem(i, 0, new QTableWidgetItem(l.marca));
        GridPlays->setItem(i, 1, new QTableWidgetItem(l.nome));
        GridPlays->setItem(i, 2, new QTableWidgetItem(l.tipo));
        GridPlays->setItem(i, 3, new QTableWidgetItem(QString::number(l.id)));
    }
}

void TFrmAcoes::GridPlaysCellClick(int linha)
{
    AlternaMarca(linhasAlvo, linha);
    if (linha >= 0 && linha < linhasAlvo.size())
        GridPlays->item(linha, 0)->setText(linhasAlvo.at(linha).marca);
}

void TFrmAcoes::BtnVTTClick()
{
    // No readiness test here: the tabletop opens beside the form, which stays as it is.
    const TTabuleiro t = Tabuleiro(vizinhos.VTTVisivel && vizinhos.VTTVisivel(), Sessao().vMestre,
                                   vizinhos.CenaAberta ? vizinhos.CenaAberta() : QString());
    if (t == TTabuleiro::Alerta) {
        if (vizinhos.Alerta)
            vizinhos.Alerta(AlertaVTT);
        return;
    }
    if ((!vizinhos.Mostrar || !vizinhos.Mostrar(QStringLiteral("FrmVTT"))) && vizinhos.Alerta)
        vizinhos.Alerta(LbTop[11]->text() + QStringLiteral(" ainda não está disponível nesta versão do Tavro."));
}

void TFrmAcoes::FalaChange()
{
    const TSessao &s = Sessao();
    if (s.Crinado || !s.FormReady)
        return;
    LbFala->setText(RotuloFala(int(Fala->toPlainText().size())));
}

namespace AcoesUi {

TFrmAcoes *FrmAcoes = nullptr;

namespace {

void LigaRastreador(TVizinhosFrmAcoes &v)
{
    v.Mostrar = [](const QString &form) {
        if (form == QStringLiteral("FrmINI") && FrmINI) {
            Shell::MostrarFormulario(FrmINI);
            return true;
        }
        if (form == QStringLiteral("FrmRolagens") && VizinhosCombate().Rolagens) {
            VizinhosCombate().Rolagens(QString());
            return true;
        }
        return false;
    };
    v.RotuloCombateINI = [] { return FrmINI && FrmINI->LbTop10 ? FrmINI->LbTop10->text() : QString(); };
    v.Finalizar = [](TFimTurno f) {
        if (f == TFimTurno::Rastreador && VizinhosCombate().BtnINIClick)
            VizinhosCombate().BtnINIClick();
    };
    v.Personagens = [] { return PersonagensCampanha(Sessao().vID_CMP); };
    v.Alvos = [] { return vAlvos(); };
    v.Alerta = [](const QString &t) {
        if (Mensagem)
            Mensagem->Alerta(t);
    };
}

}

void LigarAbridores()
{
    TPainelAcao::RegistraRespostas();
    // The actions service sends an action to the rows marked in this form's target grid.
    ServicoAcoes().vizinhos.Alvos = [] { return FrmAcoes ? ParaServico(FrmAcoes->linhasAlvo) : QList<TAlvoAcao>(); };
    VizinhosCombate().Acoes = [](int) {
        if (!FrmAcoes) {
            FrmAcoes = new TFrmAcoes();
            LigaRastreador(FrmAcoes->vizinhos);
        }
        // The acting combatant's owner key: whose actions the form lists.
        if (FrmINI && FrmINI->grade.CurrentRow() > 0)
            Sessao().vTPINI = FrmINI->grade.ChaveDono(FrmINI->grade.CurrentRow());
        Aparencia::SetSize(FrmAcoes);
        Shell::MostrarFormulario(FrmAcoes);
    };
}

}

// The browser's list page: kinds, filter panels, sources and settings, the listing, its
// sorts and the opening of an entry.
#include "FrmDescricao.h"
#include "FrmDescricaoInterno.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "Consulta.h"
#include "Mensagem.h"
#include "Janelas.h"
#include "Comparacao.h"
#include "EntregaEscolha.h"
#include "ListaDescricoes.h"
#include "Listas.h"
#include "Tags.h"
#include "Sessao.h"
#include "TabelasRegras.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTimer>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Descricoes;

namespace {

using namespace DescricaoInterno;

// A panel whose controls sit in a grid of label and control pairs, four pairs a row.
class TMontaPainel {
public:
    // The builder is a short-lived local, while the panel belongs to its parent widget and the
    // grid to the panel. The grid's initializer uses painel, so painel must stay declared before
    // grade in the class.
    TMontaPainel(QWidget *pai, const char *nome) : painel(nomeado(new QWidget(pai), nome)), grade(new QGridLayout(painel))
    {
        grade->setContentsMargins(0, 2, 0, 2);
    }
    // Adds a captioned combo as the next pair. Items given here are fixed choices; a combo left
    // empty is filled later, by PreencheCombosDoTipo for instance. The size policy ties its width
    // to ten characters, so one long catalogue value cannot stretch the whole panel.
    QComboBox *combo(const char *nome, const QString &rotulo, const QStringList &itens = {})
    {
        auto *c = nomeado(new QComboBox(painel), nome);
        c->addItems(itens);
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(10);
        poe(new QLabel(rotulo, painel), c);
        return c;
    }
    // Puts an existing widget into a single grid cell without a caption, moving to the next row
    // once the eighth cell is taken.
    template <class T> T *caixa(T *w, const char *nome)
    {
        nomeado(w, nome);
        grade->addWidget(w, linha, coluna++);
        if (coluna >= 8) {
            coluna = 0;
            ++linha;
        }
        return w;
    }
    // A widget on a row of its own, across the whole panel.
    template <class T> T *linhaInteira(T *w, const char *nome)
    {
        // Closes a half-filled row first, so the wide widget cannot overlap pairs already placed.
        // Afterwards linha points to the next free row and coluna is 0.
        quebra();
        nomeado(w, nome);
        grade->addWidget(w, linha++, 0, 1, 8);
        return w;
    }
    // Does nothing at the start of a row, which keeps two breaks in a row from leaving an empty
    // one.
    void quebra()
    {
        if (coluna > 0) {
            coluna = 0;
            ++linha;
        }
    }
    QWidget *painel;

private:
    // Places a caption and its control side by side. After four pairs coluna is 8, so the fifth
    // pair goes to columns 0 and 1 of the next row.
    void poe(QLabel *r, QWidget *w)
    {
        if (coluna >= 8) {
            coluna = 0;
            ++linha;
        }
        grade->addWidget(r, linha, coluna++);
        grade->addWidget(w, linha, coluna++);
        // coluna has already moved on, so coluna - 1 is the control's column: the controls share
        // the spare width and the captions keep their own.
        grade->setColumnStretch(coluna - 1, 1);
    }
    QGridLayout *grade;
    int linha = 0;
    int coluna = 0;
};

// Hands over index and text together, so the listing can tell an untouched combo (index -1) from
// one set to its first entry.
TEscolha escolha(const QComboBox *c) { return TEscolha::De(c->currentIndex(), c->currentText()); }

// Refills a combo: a first item, then the values.
void enche(QComboBox *c, const QString &primeiro, const QStringList &valores)
{
    c->clear();
    c->addItem(primeiro);
    c->addItems(valores);
    // Qt selects the first item added to an empty combo by itself; this undoes it, so a refilled
    // filter starts with no choice. The steps above can emit currentIndexChanged, which is why
    // callers hold vMontando while refilling.
    c->setCurrentIndex(-1);
}

}

// Builds the list page once, from the constructor: kind row, source row, one filter panel per
// group of kinds, search bar, result grid and picking bar. It then creates the timers, connects
// the signals and hides what depends on a chosen kind. TabDescricoes must already exist.
void TFrmDescricao::CriaPaginaLista()
{
    auto *pagina = new QVBoxLayout(TabDescricoes);
    pagina->setContentsMargins(0, 0, 0, 0);
    // CabeOsFiltros finds this scroll area by its object name, so the name must not change alone.
    auto *rolagem = nomeado(new QScrollArea(TabDescricoes), "ScrollLista");
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto *conteudo = new QWidget(rolagem);
    auto *lista = new QVBoxLayout(conteudo);
    lista->setContentsMargins(0, 0, 0, 0);
    rolagem->setWidget(conteudo);
    pagina->addWidget(rolagem);

    Lay02TPDesc = nomeado(new QWidget(conteudo), "Lay02TPDesc");
    auto *tp = new QHBoxLayout(Lay02TPDesc);
    tp->setContentsMargins(0, 0, 0, 0);
    tp->addWidget(new QLabel(QStringLiteral("Escolha um tipo de Descrição"), Lay02TPDesc));
    CmbTpDesc = nomeado(new QComboBox(Lay02TPDesc), "CmbTpDesc");
    tp->addWidget(CmbTpDesc, 1);
    lista->addWidget(Lay02TPDesc);

    Lay03Fonte = nomeado(new QWidget(conteudo), "Lay03Fonte");
    auto *fonte = new QHBoxLayout(Lay03Fonte);
    fonte->setContentsMargins(0, 0, 0, 0);
    CmbFnt = nomeado(new QComboBox(Lay03Fonte), "CmbFnt");
    CmbCEN = nomeado(new QComboBox(Lay03Fonte), "CmbCEN");
    auto *layLeftFonte = nomeado(new QWidget(Lay03Fonte), "LayFonteLivro");
    auto *lf = new QHBoxLayout(layLeftFonte);
    lf->setContentsMargins(0, 0, 0, 0);
    lf->addWidget(new QLabel(QStringLiteral("Fonte:"), layLeftFonte));
    lf->addWidget(CmbFnt, 1);
    fonte->addWidget(layLeftFonte, 1);
    fonte->addWidget(new QLabel(QStringLiteral("Cenário:"), Lay03Fonte));
    fonte->addWidget(CmbCEN, 1);
    lista->addWidget(Lay03Fonte);

    const QStringList todas = {QStringLiteral("Todas")};
    const QStringList todos = {QStringLiteral("Todos")};
    const QStringList salvas = {QStringLiteral("Todas"), QStringLiteral("Boa"), QStringLiteral("Ruim")};

    {
        // The block ends the builder's life; the panel stays, owned by conteudo and kept in the
        // member. The panels below follow the same pattern.
        TMontaPainel m(conteudo, "Lay04Acoes");
        CmbACOSub = m.combo("CmbACOSub", QStringLiteral("Subnível:"));
        Lay04Acoes = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay05ARM");
        CmbARMBase = m.combo("CmbARMBase", QStringLiteral("Tipo de Ataque:"),
                             {QStringLiteral("Todos"), QStringLiteral("Corpo a Corpo"), QStringLiteral("Arremesso"),
                              QStringLiteral("À Distância")});
        CmbARMCla = m.combo("CmbARMCla", QStringLiteral("Classe da Arma:"));
        CmbARMTipo = m.combo("CmbARMTipo", QStringLiteral("Tipo de Dano:"));
        CmbARMMrg = m.combo("CmbARMMrg", QStringLiteral("Margem:"));
        CmbARMDec = m.combo("CmbARMDec", QStringLiteral("Decisivo:"));
        ComARMDano = m.combo("ComARMDano", QStringLiteral("Dano:"));
        CmbARMCat = m.combo("CmbARMCat", QStringLiteral("Categoria:"));
        Lay05ARM = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay02CarDef");
        // Radio buttons exclude one another within the same parent. The two pairs therefore need
        // separate holders; in one holder, choosing an origin would clear the choice between
        // Característica and Defeito.
        auto *tipo = nomeado(new QWidget(m.painel), "LayCarDefTipo");
        auto *lt = new QHBoxLayout(tipo);
        lt->setContentsMargins(0, 0, 0, 0);
        RbCar = nomeado(new QRadioButton(QStringLiteral("Característica"), tipo), "RbCar");
        RbDef = nomeado(new QRadioButton(QStringLiteral("Defeito"), tipo), "RbDef");
        lt->addWidget(RbCar);
        lt->addWidget(RbDef);
        auto *origem = new QWidget(m.painel);
        auto *lo = new QHBoxLayout(origem);
        lo->setContentsMargins(0, 0, 0, 0);
        BbOfc = nomeado(new QRadioButton(QStringLiteral("Somente Oficiais"), origem), "BbOfc");
        RbFam = nomeado(new QRadioButton(QStringLiteral("de outros mestres"), origem), "RbFam");
        lo->addWidget(BbOfc);
        lo->addWidget(RbFam);
        m.caixa(tipo, "LayCarDefTipo");
        m.caixa(origem, "LayCarDefOrigem");
        Lay02CarDef = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay06CLA");
        ComCLAEX = m.combo("ComCLAEX", QStringLiteral("Prestígio da Classe:"));
        ComCLATp = m.combo("ComCLATp", QStringLiteral("Tipo:"));
        ComCLAConj = m.combo("ComCLAConj", QStringLiteral("Conjurador:"),
                             {QStringLiteral("Todos"), QStringLiteral("Arcanas"), QStringLiteral("Divinas"),
                              QStringLiteral("Ambas"), QStringLiteral("Qualquer"), QStringLiteral("Manobras"),
                              QStringLiteral("Não conjura")});
        ComCLAAtrib = m.combo("ComCLAAtrib", QStringLiteral("Conjura baseado em:"),
                              {QStringLiteral("Todos"), QStringLiteral("Carisma"), QStringLiteral("Inteligência"),
                               QStringLiteral("Sabedoria")});
        ComCLATal = m.combo("ComCLATal", QStringLiteral("Habilidade:"));
        // The three saving throws share the same fixed choices: Todas, Boa, Ruim.
        ComCLAFort = m.combo("ComCLAFort", QStringLiteral("Fort:"), salvas);
        ComCLARef = m.combo("ComCLARef", QStringLiteral("Ref:"), salvas);
        ComCLAVon = m.combo("ComCLAVon", QStringLiteral("Von:"), salvas);
        ComCLABBA = m.combo("ComCLABBA", QStringLiteral("BBA:"),
                            {QStringLiteral("Todos"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20")});
        ComCLAPrc = m.combo("ComCLAPrc", QStringLiteral("Perícias/NIV:"));
        ComCLADV = m.combo("ComCLADV", QStringLiteral("DV's:"));
        Lay06CLA = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay07DIV");
        CmbDIVTen1 = m.combo("CmbDIVTen1", QStringLiteral("Tendência da Divindade:"));
        CmbDIVTen2 = m.combo("CmbDIVTen2", QStringLiteral("Tendência (2):"));
        CmbDIVTenC = m.combo("CmbDIVTenC", QStringLiteral("Tend. Clérigo:"));
        CmbDIVArm = m.combo("CmbDIVArm", QStringLiteral("Arma Pre:"));
        CmbDIVPlan = m.combo("CmbDIVPlan", QStringLiteral("Planteão:"));
        CmbDIVRac = m.combo("CmbDIVRac", QStringLiteral("Raça:"));
        CmbDIVCla = m.combo("CmbDIVCla", QStringLiteral("Classe:"));
        CmbDIVDom = m.combo("CmbDIVDom", QStringLiteral("Domínio:"));
        Lay07DIV = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay08HAB");
        CmbHABTipo = m.combo("CmbHABTipo", QStringLiteral("Tipo:"));
        Lay08HAB = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay09ITEM");
        CmbItemCla = m.combo("CmbItemCla", QStringLiteral("Tipo:"));
        CmbItemEsp = m.combo("CmbItemEsp", QStringLiteral("Espaço no Corpo:"));
        RdItemMAG = m.caixa(new QRadioButton(QStringLiteral("Mágicos"), m.painel), "RdItemMAG");
        RdItemNAT = m.caixa(new QRadioButton(QStringLiteral("Mundanos"), m.painel), "RdItemNAT");
        // Sits inside Lay09ITEM but is switched separately, for armour and shields. It appears
        // only while the item panel around it is shown too.
        LayArmadura = m.linhaInteira(new QWidget(m.painel), "LayArmadura");
        auto *arm = new QHBoxLayout(LayArmadura);
        arm->setContentsMargins(0, 0, 0, 0);
        CmbARDMax = nomeado(new QComboBox(LayArmadura), "CmbARDMax");
        CmbARDBON = nomeado(new QComboBox(LayArmadura), "CmbARDBON");
        arm->addWidget(new QLabel(QStringLiteral("Máximo Destreza:"), LayArmadura));
        arm->addWidget(CmbARDMax);
        arm->addWidget(new QLabel(QStringLiteral("Bônus CA:"), LayArmadura));
        arm->addWidget(CmbARDBON);
        Lay09ITEM = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay10MAG");
        CmbMAGFil = m.combo("CmbMAGFil", QStringLiteral("Filtro:"));
        CmbMAGEsc = m.combo("CmbMAGEsc", QStringLiteral("Escola:"));
        CmbMAGEle = m.combo("CmbMAGEle", QStringLiteral("Elemento:"));
        CmbMAGCla = m.combo("CmbMAGCla", QStringLiteral("Classe:"));
        CmbMAGNV = m.combo("CmbMAGNV", QStringLiteral("Círculo:"),
                           {QStringLiteral("Todos"), "0", "1", "2", "3", "4", "5", "6", "7", "8", "9"});
        CmbMAGTst = m.combo("CmbMAGTst", QStringLiteral("Teste:"));
        CmbMAGRM = m.combo("CmbMAGRM", QStringLiteral("RM:"));
        CmbMAGAlcance = m.combo("CmbMAGAlcance", QStringLiteral("Alcance:"));
        // Tem and Não Tem share a parent, so they exclude each other, while the component boxes
        // beside them can be combined freely.
        auto *comp = m.linhaInteira(new QWidget(m.painel), "LayCompMag");
        auto *lc = new QHBoxLayout(comp);
        lc->setContentsMargins(0, 0, 0, 0);
        RbCompMagT = nomeado(new QRadioButton(QStringLiteral("Tem"), comp), "RbCompMagT");
        RbCompMagNT = nomeado(new QRadioButton(QStringLiteral("Não Tem"), comp), "RbCompMagNT");
        Chk_V = nomeado(new QCheckBox(QStringLiteral("Verbal"), comp), "Chk_V");
        Chk_G = nomeado(new QCheckBox(QStringLiteral("Gestual"), comp), "Chk_G");
        Chk_M = nomeado(new QCheckBox(QStringLiteral("Material"), comp), "Chk_M");
        Chk_F = nomeado(new QCheckBox(QStringLiteral("Foco"), comp), "Chk_F");
        Chk_FD = nomeado(new QCheckBox(QStringLiteral("Foco Divino"), comp), "Chk_FD");
        Chk_XP = nomeado(new QCheckBox(QStringLiteral("Experiência"), comp), "Chk_XP");
        for (QWidget *w : std::initializer_list<QWidget *>{RbCompMagT, RbCompMagNT, Chk_V, Chk_G, Chk_M, Chk_F, Chk_FD, Chk_XP})
            lc->addWidget(w);
        lc->addStretch(1);
        Lay10MAG = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay11MAN");
        CmbMANTipo = m.combo("CmbMANTipo", QStringLiteral("Tipo:"));
        CmbMANEsc = m.combo("CmbMANEsc", QStringLiteral("Disciplina:"));
        CmbMANFor = m.combo("CmbMANFor", QStringLiteral("Formulação:"));
        CmbMANAlcance = m.combo("CmbMANAlcance", QStringLiteral("Alcance:"),
                                {QStringLiteral("Todos"), QStringLiteral("Distância (m)"), QStringLiteral("Corpo a corpo"),
                                 QStringLiteral("Pessoal"), QStringLiteral("Toque")});
        Lay11MAN = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay12PLN");
        CmbPLNTP = m.combo("CmbPLNTP", QStringLiteral("Tipo:"));
        CmbPLNTen = m.combo("CmbPLNTen", QStringLiteral("Tendência:"));
        CmbPLNGra = m.combo("CmbPLNGra", QStringLiteral("Gravidade:"));
        CmbPLNTmp = m.combo("CmbPLNTmp", QStringLiteral("Tempo:"));
        Lay12PLN = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay13RAC");
        CmbRACTP = m.combo("CmbRACTP", QStringLiteral("Tipo:"));
        CmbRACNep = m.combo("CmbRACNep", QStringLiteral("Básicas | NEP:"),
                            {QStringLiteral("Todas"), QStringLiteral("Básicas"), QStringLiteral("Sem NEP"),
                             QStringLiteral("Com NEP ="), QStringLiteral("Com NEP <="), QStringLiteral("Inf. Incompletas")});
        // The blank first entry makes the index equal to the value: index 0 is empty, index 5
        // reads 5, up to 20.
        QStringList neps = {QString()};
        for (int i = 1; i <= 20; ++i)
            neps << QString::number(i);
        CmbRACNepVal = m.combo("CmbRACNepVal", QStringLiteral("NEP:"), neps);
        ComRacTend1 = m.combo("ComRacTend1", QStringLiteral("Tendência Comum:"));
        ComRacTend2 = m.combo("ComRacTend2", QStringLiteral("Tendência (2):"));
        ComRacTendF = m.combo("ComRacTendF", QStringLiteral("Tendência (F):"));
        CmbRacHAB = m.combo("CmbRacHAB", QStringLiteral("Habilidade +:"),
                            {QStringLiteral("Todas"), QStringLiteral("Força"), QStringLiteral("Destreza"),
                             QStringLiteral("Constituição"), QStringLiteral("Inteligência"), QStringLiteral("Sabedoria"),
                             QStringLiteral("Carisma")});
        // The same layout as the spell components: one exclusive pair and a row of independent
        // boxes. The captions of ChkRacRD and ChkRacCla are changed by CmbTpDescChange depending
        // on the kind.
        auto *tem = m.linhaInteira(new QWidget(m.painel), "LayRacTem");
        auto *lt = new QHBoxLayout(tem);
        lt->setContentsMargins(0, 0, 0, 0);
        RbRacT = nomeado(new QRadioButton(QStringLiteral("Tem ou "), tem), "RbRacT");
        RbRacNT = nomeado(new QRadioButton(QStringLiteral("Não Tem"), tem), "RbRacNT");
        ChkRacRD = nomeado(new QCheckBox(QStringLiteral("RD"), tem), "ChkRacRD");
        ChkRacRM = nomeado(new QCheckBox(QStringLiteral("RM"), tem), "ChkRacRM");
        ChkRacVoo = nomeado(new QCheckBox(QStringLiteral("Voo"), tem), "ChkRacVoo");
        ChkRacEsl = nomeado(new QCheckBox(QStringLiteral("Escalada"), tem), "ChkRacEsl");
        ChkRacNat = nomeado(new QCheckBox(QStringLiteral("Natação"), tem), "ChkRacNat");
        ChkRacCA_NAT = nomeado(new QCheckBox(QStringLiteral("CA Natural"), tem), "ChkRacCA_NAT");
        ChkRacCla = nomeado(new QCheckBox(QStringLiteral("Classe/Raça"), tem), "ChkRacCla");
        for (QWidget *w : std::initializer_list<QWidget *>{RbRacT, RbRacNT, ChkRacRD, ChkRacRM, ChkRacVoo, ChkRacEsl,
                                                           ChkRacNat, ChkRacCA_NAT, ChkRacCla})
            lt->addWidget(w);
        lt->addStretch(1);
        Lay13RAC = m.painel;
    }
    {
        TMontaPainel m(conteudo, "Lay14TAL");
        CmbTALTp = m.combo("CmbTALTp", QStringLiteral("Tipo:"));
        Lay14TAL = m.painel;
    }
    for (QWidget *p : {Lay04Acoes, Lay05ARM, Lay02CarDef, Lay06CLA, Lay07DIV, Lay08HAB, Lay09ITEM, Lay10MAG, Lay11MAN,
                       Lay12PLN, Lay13RAC, Lay14TAL})
        lista->addWidget(p);

    Lay15GER = nomeado(new QWidget(conteudo), "Lay15GER");
    auto *ger = new QHBoxLayout(Lay15GER);
    ger->setContentsMargins(0, 0, 0, 0);
    ger->addWidget(new QLabel(QStringLiteral("Contendo:"), Lay15GER));
    EdtContendo = nomeado(new QLineEdit(Lay15GER), "EdtContendo");
    // Lets eventFilter turn Enter in this box into a search.
    EdtContendo->installEventFilter(this);
    ger->addWidget(EdtContendo, 1);
    // Listar and Comparar have separate holders so that one can replace the other. LayComp is more
    // than a frame: its visibility tells EdtContendoKeyDown which search to run and TResizeTimer
    // whether it may resize the name column.
    LayLst = nomeado(new QWidget(Lay15GER), "LayLst");
    auto *lst = new QHBoxLayout(LayLst);
    lst->setContentsMargins(0, 0, 0, 0);
    BtnListar = nomeado(new QPushButton(QStringLiteral("Listar"), LayLst), "BtnListar");
    lst->addWidget(BtnListar);
    ger->addWidget(LayLst);
    LayComp = nomeado(new QWidget(Lay15GER), "LayComp");
    auto *comp = new QHBoxLayout(LayComp);
    comp->setContentsMargins(0, 0, 0, 0);
    BtnCompara = nomeado(new QPushButton(QStringLiteral("Comparar"), LayComp), "BtnCompara");
    comp->addWidget(BtnCompara);
    ger->addWidget(LayComp);
    lista->addWidget(Lay15GER);

    // Column 0 keeps the entry's id, column 1 its name and column 2 the « mark; columns 3 to 12
    // serve the comparison alone. Row handlers read the hidden id column, so the positions are
    // fixed.
    Grid = nomeado(new QTableWidget(1, 13, conteudo), "Grid");
    Grid->horizontalHeader()->hide();
    Grid->verticalHeader()->hide();
    Grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid->setColumnHidden(0, true);
    Grid->setColumnWidth(1, 200);
    Grid->setColumnWidth(2, 20);
    Grid->setColumnHidden(2, true);
    for (int c = 3; c < 13; ++c) {
        Grid->setColumnWidth(c, 3);
        Grid->setColumnHidden(c, true);
    }
    // Sort state for OrdenaColuna, which reads this property and writes it back on each title
    // click.
    Grid->setProperty("tag", 0);
    Grid->setMinimumHeight(260);
    lista->addWidget(Grid, 1);

    Lay17Escolher = nomeado(new QWidget(conteudo), "Lay17Escolher");
    auto *esc = new QHBoxLayout(Lay17Escolher);
    esc->setContentsMargins(0, 0, 0, 0);
    BtnEscolher = nomeado(new QPushButton(QStringLiteral("Selecionar"), Lay17Escolher), "BtnEscolher");
    // The caption lives on the button itself; the label keeps the word for the handlers.
    LbEscolher = nomeado(new QLabel(QStringLiteral("Selecionar"), Lay17Escolher), "LbEscolher");
    LbEscolher->hide();
    esc->addWidget(BtnEscolher);
    esc->addStretch(1);
    lista->addWidget(Lay17Escolher);
    LayRequisitos = nomeado(new QWidget(conteudo), "LayRequisitos");
    auto *req = new QHBoxLayout(LayRequisitos);
    req->setContentsMargins(0, 0, 0, 0);
    ChkPre = nomeado(new QCheckBox(LayRequisitos), "ChkPre");
    ChkCustom = nomeado(new QCheckBox(QStringLiteral("Customizáveis"), LayRequisitos), "ChkCustom");
    ChkUsar = nomeado(new QCheckBox(LayRequisitos), "ChkUsar");
    req->addWidget(ChkPre);
    req->addWidget(ChkCustom);
    req->addWidget(ChkUsar);
    req->addStretch(1);
    lista->addWidget(LayRequisitos);

    // Belongs to the page but to no layout, so it floats above the controls. BtnListarClick
    // centres and raises it; its filled background covers what lies beneath.
    PAguarde = nomeado(new QLabel(QStringLiteral("Montando"), TabDescricoes), "PAguarde");
    PAguarde->setAlignment(Qt::AlignCenter);
    PAguarde->setAutoFillBackground(true);
    PAguarde->setFrameShape(QFrame::Box);
    PAguarde->resize(200, 60);
    PAguarde->hide();

    // The handlers stop their timer first, so each start leads to one run. Starting a running
    // timer restarts its wait, which merges a burst of requests into one.
    TResize = Shell::Temporizador(this, "TResize", 500);
    TDesc = Shell::Temporizador(this, "TDesc", 100);
    Tlistar = Shell::Temporizador(this, "Tlistar", 500);
    connect(TResize, &QTimer::timeout, this, &TFrmDescricao::TResizeTimer);
    connect(TDesc, &QTimer::timeout, this, &TFrmDescricao::TDescTimer);
    connect(Tlistar, &QTimer::timeout, this, &TFrmDescricao::TlistarTimer);
    TContendo = Shell::Temporizador(this, "TContendo", 300);
    // textEdited reports the user's typing but not setText, so the text written for a preselected
    // entry does not start a second search.
    connect(EdtContendo, &QLineEdit::textEdited, TContendo, qOverload<>(&QTimer::start));
    // Runs the same search as Enter once typing pauses. It stays quiet while the program itself is
    // filling the page.
    connect(TContendo, &QTimer::timeout, this, [this] {
        TContendo->stop();
        if (!Sessao().Crinado && !vMontando)
            EdtContendoKeyDown(Qt::Key_Return);
    });
    connect(CmbTpDesc, &QComboBox::currentIndexChanged, this, [this] { CmbTpDescChange(); });
    connect(CmbItemCla, &QComboBox::currentIndexChanged, this, [this] { CmbItemClaChange(); });
    connect(BtnListar, &QPushButton::clicked, this, &TFrmDescricao::BtnListarClick);
    connect(BtnCompara, &QPushButton::clicked, this, &TFrmDescricao::BtnComparaClick);
    // Both boxes refresh the list when toggled. ChkPre has no such connection: its state is read
    // by the next listing or comparison.
    connect(ChkCustom, &QCheckBox::toggled, this, [this] { ChkCustomChange(); });
    connect(ChkUsar, &QCheckBox::toggled, this, [this] { ChkCustomChange(); });
    connect(Grid, &QTableWidget::cellClicked, this, &TFrmDescricao::GridCellClick);
    connect(BtnEscolher, &QPushButton::clicked, this, &TFrmDescricao::BtnEscolherClick);
    for (QPushButton *b : {BtnListar, BtnCompara}) {
        // Gives the button its resting look, since the release handler is what sets the colours.
        BtnEscolherMouseUp(b);
        connect(b, &QPushButton::pressed, this, [b] { BtnEscolherMouseDown(b); });
        connect(b, &QPushButton::released, this, [b] { BtnEscolherMouseUp(b); });
    }

    // As created: the kind row only.
    for (QWidget *w : {Lay03Fonte, Lay04Acoes, Lay05ARM, Lay06CLA, Lay07DIV, Lay08HAB, Lay09ITEM, Lay10MAG, Lay11MAN,
                       Lay12PLN, Lay13RAC, Lay14TAL, Lay02CarDef, Lay15GER, Lay17Escolher, LayRequisitos, LayArmadura,
                       LayComp})
        w->hide();
}

// Adds the pieces of a comma list to the combo. Take "Elfo,,Orc": the added comma gives
// "Elfo,,Orc,", collapsing gives "Elfo,Orc,", and the split yields Elfo, Orc and an empty tail
// that is left out. An empty list adds nothing.
void TFrmDescricao::CopulaCombo(QComboBox *combo, bool limpar, const QString &lista)
{
    if (limpar)
        combo->clear();
    QString l = lista + ',';
    // Repeated because one pass may leave doubles behind: four commas become two, and only the
    // next pass makes them one.
    while (l.contains(QStringLiteral(",,")) || l.contains(QStringLiteral(", ,")))
        l = l.replace(QStringLiteral(",,"), QStringLiteral(",")).replace(QStringLiteral(", ,"), QStringLiteral(","));
    if (l == QLatin1String(","))
        return;
    const QStringList partes = l.split(QLatin1Char(','));
    // The comma appended above makes the last piece empty, hence the stop one short of the end.
    for (qsizetype i = 0; i + 1 < partes.size(); ++i)
        combo->addItem(partes[i]);
}

void TFrmDescricao::BtnEscolherMouseDown(QPushButton *btn)
{
    // The button takes ownership of the effect and deletes a former one when a new one is set, so
    // repeated presses do not pile up.
    auto *e = new QGraphicsOpacityEffect(btn);
    e->setOpacity(0.5);
    btn->setGraphicsEffect(e);
    btn->setStyleSheet(QStringLiteral("background-color: #D99C40; color: black;"));
}

void TFrmDescricao::BtnEscolherMouseUp(QPushButton *btn)
{
    // Setting no effect also deletes the one installed by the press.
    btn->setGraphicsEffect(nullptr);
    btn->setStyleSheet(QStringLiteral("background-color: #D99C6F; color: black;"));
}

void TFrmDescricao::EsvaziaGrid()
{
    // Leaves one blank row without items. A click on it finds no id, so GridCellClick ignores it.
    // Column widths and visibility stay as they were.
    Grid->clearContents();
    Grid->setRowCount(1);
}

// FormShow steps 2, 3 and 5.
void TFrmDescricao::PreparaLista()
{
    // Clearing and filling CmbTpDesc emits index changes; without the flag they would run
    // CmbTpDescChange halfway through the reset.
    vMontando = true;
    CmbTpDesc->clear();
    // The list depends on the form that called. The position of a kind is its number everywhere
    // else in this form, so the order has to agree with the panel table in CmbTpDescChange and the
    // cases in PreencheCombosDoTipo.
    CmbTpDesc->addItems(TiposDescricao(Sessao().CallingFormName == QLatin1String("FrmFichas")));
    CmbTpDesc->setCurrentIndex(-1);
    // Read once per form, on its first show. PreencheCombosDoTipo does not fill these three deity
    // combos, so they depend on this step.
    if (m_listasDivindade) {
        m_listasDivindade = false;
        // Loads the distinct values of one column into a combo, sorted, behind a first entry. The
        // column is selected under its own name as alias so that value() can find it.
        const auto carrega = [](QComboBox *c, const QString &primeiro, const QString &tabela, const QString &coluna) {
            QString lista;
            Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("dados"), tabela,
                                                    QStringLiteral("Distinct(") + coluna + QStringLiteral(") ") + coluna,
                                                    QString(), QString()));
            while (r.next()) {
                // A comma inside a value would split it into two items.
                const QString v = r.value(coluna).replace(QLatin1Char(','), QLatin1Char(' ')).trimmed();
                if (!v.isEmpty())
                    lista = Uteis::ListInsertSorted(v, lista);
            }
            // The first call clears the combo and sets the leading entry, the second appends; with
            // no values only that entry remains.
            CopulaCombo(c, true, primeiro);
            CopulaCombo(c, false, lista);
        };
        carrega(CmbDIVRac, QStringLiteral("Todas"), QStringLiteral("divrac"), QStringLiteral("MONSTRO"));
        carrega(CmbDIVCla, QStringLiteral("Todas"), QStringLiteral("divcla"), QStringLiteral("CALSSE"));
        carrega(CmbDIVDom, QStringLiteral("Todos"), QStringLiteral("divdom"), QStringLiteral("DOMINIO"));
    }
    LbTopo->setText(kTitulo);
    // A picker hides the kind row, so a form shown again has to bring it back.
    Lay02TPDesc->show();
    for (QWidget *w : {Lay03Fonte, Lay04Acoes, Lay05ARM, Lay06CLA, Lay07DIV, Lay08HAB, Lay09ITEM, Lay10MAG, Lay11MAN,
                       Lay12PLN, Lay13RAC, Lay14TAL, Lay02CarDef, Lay15GER, Lay17Escolher, LayRequisitos, LayArmadura,
                       LayComp})
        w->hide();
    EsvaziaGrid();
    // Forgets the last clicked row, so the first click in a picking session marks the row instead
    // of opening it.
    vUltimoId.clear();
    BtnListar->setEnabled(true);
    BtnEscolher->setEnabled(true);
    vMontando = false;
}

// TShowTimer steps 2 to 4 and 7; the picker set-up of step 5 comes with the pickers.
void TFrmDescricao::MostraLista()
{
    // Finishes the opening once the window has its size: sets the captions, clears the filters,
    // then sets up the picker or leaves the kind open. The places form takes several items in a
    // row, so its button reads Adicionar.
    LbEscolher->setText(vPedido.PickTargetForm() == QLatin1String("FrmLocais") ? QStringLiteral("Adicionar")
                                                                               : QStringLiteral("Selecionar"));
    BtnEscolher->setText(LbEscolher->text());
    // Keeps 20 pixels free beside the name and never goes below 100: a viewport of 420 gives 400,
    // one of 90 gives 100.
    Grid->setColumnWidth(1, qMax(Grid->viewport()->width() - 20, 100));
    vMontando = true;
    // An editable combo contains a line edit of its own, which is left to the combo; the other
    // text boxes are emptied.
    for (QLineEdit *e : TabDescricoes->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(e->parentWidget()))
            e->clear();
    for (QCheckBox *c : TabDescricoes->findChildren<QCheckBox *>())
        c->setChecked(false);
    // This includes CmbTpDesc, so no kind is chosen afterwards. The flag keeps its handler from
    // reacting.
    for (QComboBox *c : TabDescricoes->findChildren<QComboBox *>())
        c->setCurrentIndex(-1);
    vMontando = false;
    if (!vPedido.PickKind.isEmpty())
        PreparaEscolha();
    else
        CmbTpDesc->setCurrentIndex(-1);
    // The level form's lists ask for what the character may take.
    if (vPedido.LevelFeatFilter.has_value() || !vPedido.LevelClassList.isEmpty() || vPedido.PrimeiroNivel) {
        // The boxes are set quietly and the listing is then started by hand. If PreparaEscolha has
        // just asked for one, Tlistar is merely restarted, so the list is built once, with these
        // filters in place.
        vMontando = true;
        // findText returns -1 when there is no such type, which leaves the filter without a
        // choice.
        if (vPedido.PrimeiroNivel)
            ComCLATp->setCurrentIndex(ComCLATp->findText(QStringLiteral("Inicial")));
        ChkPre->setChecked(true);
        vMontando = false;
        BtnListarClick();
    }
    TResize->start();
    // The mark column is shown to the places form alone, where marked rows are what gets added.
    Grid->setColumnHidden(2, vPedido.PickTargetForm() != QLatin1String("FrmLocais"));
}

// Turns the page into a picker for vPedido.PickKind, which must not be empty. The order counts:
// the kind comes first, because choosing it fills the combos and shows rows; then the requested
// item class; then the rows a picker must not offer are hidden; the search comes last.
void TFrmDescricao::PreparaEscolha()
{
    const QString k = vPedido.PickKind;
    const bool ban = !vPedido.CampaignBanKind.isEmpty();
    TabControl1->setCurrentWidget(TabDescricoes);
    LbTopo->setText(QStringLiteral("Escolha de ") + k);
    // The feat picker's box is "that I do not have", which it needs shown as well.
    ChkUsar->setVisible(k.contains(QStringLiteral("Arma")) || k.contains(QStringLiteral("Escudo")) ||
                        k == QLatin1String("Talentos"));
    // For weapons and items the first box asks about price; for the other kinds it asks about
    // requirements, and its width follows the longer caption. ChkUsar turns into a test for feats
    // not yet owned when the kind is a feat.
    if (k == QLatin1String("Armas") || k == QLatin1String("Itens")) {
        ChkPre->setText(QStringLiteral("Que eu possa pagar"));
        ChkPre->setFixedWidth(185);
        ChkUsar->setText(QStringLiteral("Que eu saiba Usar"));
    } else {
        ChkPre->setText(QStringLiteral("Que eu atenda os Requisitos"));
        ChkPre->setFixedWidth(250);
        ChkUsar->setText(k == QLatin1String("Talentos") || k == QLatin1String("Talento") ? QStringLiteral("Que eu não tenha")
                                                                                          : QStringLiteral("Que eu saiba Usar"));
    }
    const bool armadura = vPedido.PickItemFilter.Contem(QStringLiteral("Armadura"));
    const int tipo = TipoDaEscolha(k);
    // The index is set silently and the handler called directly. This runs it exactly once, even
    // when the index was already right and Qt would emit nothing.
    vMontando = true;
    CmbTpDesc->setCurrentIndex(tipo);
    vMontando = false;
    CmbTpDescChange();
    // CmbItemCla is set below with its handler silenced, so the armour filters have to be switched
    // here.
    LayArmadura->setVisible(armadura && tipo == Itens);
    vMontando = true;
    const QString citada = vPedido.PickItemFilter.ClasseCitada();
    // Works only after CmbTpDescChange has filled the combo. A class that is not in the list gives
    // -1, no choice.
    CmbItemCla->setCurrentIndex(citada.isEmpty() ? -1 : CmbItemCla->findText(citada));
    // Cleared under the flag, since toggling ChkUsar would otherwise start a listing.
    ChkPre->setChecked(false);
    ChkUsar->setChecked(false);
    vMontando = false;
    // The kind and the source stay as the picker opened them.
    Lay03Fonte->hide();
    Lay02TPDesc->hide();
    // Entries are banned for the campaign as a whole, so the boxes about what a character can pay
    // for or use are left out.
    LayRequisitos->setVisible(!ban);
    Lay17Escolher->show();
    if (ban) {
        LbEscolher->setText(QStringLiteral("Banir"));
        BtnEscolher->setText(LbEscolher->text());
    }
    // Once the kind's filters are laid out: the window takes their width.
    QTimer::singleShot(0, this, [this] { CabeOsFiltros(); });
    // A kind without a number has nothing to list; the picker stays open with an empty grid.
    if (tipo < 0)
        return;
    // Weapons, armour and shields open in the comparison table, which is built at once. Other
    // kinds go through the delayed listing.
    if (armadura || vPedido.PickItemFilter.Contem(QStringLiteral("Escudo")) || tipo == Armas)
        BtnComparaClick();
    else
        BtnListarClick();
}

// Widens the window when the filters of the chosen kind need more room than the viewport offers;
// it never narrows it.
void TFrmDescricao::CabeOsFiltros()
{
    auto *rolagem = findChild<QScrollArea *>(QStringLiteral("ScrollLista"));
    // The call is queued, so the form may have been closed again before it runs.
    if (!rolagem || !rolagem->widget() || !isVisible())
        return;
    // If the filters need 900 pixels and the viewport has 800, falta is 100 and a window 820 wide
    // aims for 920, limited by the usable area less the frame.
    const int falta = rolagem->widget()->minimumSizeHint().width() - rolagem->viewport()->width();
    if (falta <= 0)
        return;
    // Wider up to the screen's usable width; past it the filters scroll sideways, never cut.
    const QRect area = Aparencia::AreaUtil(this);
    const QMargins m = Aparencia::Moldura(this);
    const int largura = std::min(width() + falta, area.width() - m.left() - m.right());
    // geometry() leaves out the window frame. The rectangle is enlarged by the frame margins so
    // the fit covers the whole window, then reduced again for setGeometry, which also expects it
    // without the frame.
    QRect r(geometry().topLeft(), QSize(largura, height()));
    r = Aparencia::Caber(r.adjusted(-m.left(), -m.top(), m.right(), m.bottom()), area)
            .adjusted(m.left(), m.top(), -m.right(), -m.bottom());
    setGeometry(r);
}

int TFrmDescricao::TipoEscolhido() const { return CmbTpDesc->currentIndex(); }

// Fills the combos of one kind from the catalogue. The caller must hold vMontando, because
// refilling CmbItemCla emits changes.
void TFrmDescricao::PreencheCombosDoTipo(int tipo)
{
    // Kinds 9 and 17 share their panel with other lists, and 13 and 18 read other tables.
    const bool partilhado = tipo == 9 || tipo == 17 || tipo == 13 || tipo == 18;
    // The remaining kinds are read once per form, so values added to the tables meanwhile appear
    // in the next browser opened.
    if (!partilhado && m_combosCheios.contains(tipo))
        return;
    m_combosCheios.insert(tipo);
    const QString todas = QStringLiteral("Todas");
    const QString todos = QStringLiteral("Todos");
    const QString armas = CondicaoDoTipo(1);
    switch (tipo) {
    case 0:
        // Offers only actions that others name as their root, which are the ones that have
        // sub-actions.
        enche(CmbACOSub, todas, ValoresColuna(QStringLiteral("acoes"), QStringLiteral("ACAO"),
                                              QStringLiteral("ID in (select ID_ACAO_RAIZ from acoes)")));
        break;
    case 1: {
        enche(CmbARMCla, todas, ValoresColuna(QStringLiteral("item"), QStringLiteral("CLASSE"), armas));
        enche(CmbARMTipo, todos, ValoresColuna(QStringLiteral("item"), QStringLiteral("TIPO"), armas));
        enche(CmbARMMrg, todas, ValoresColuna(QStringLiteral("item"), QStringLiteral("MARGEM"), armas));
        QStringList dec;
        // A stored value of 3 is offered as x3.
        for (const QString &d : ValoresColuna(QStringLiteral("item"), QStringLiteral("DECISIVO"), armas))
            dec << QLatin1Char('x') + d;
        enche(CmbARMDec, todos, dec);
        QStringList danos;
        // Joins quantity and die into one text, so 2 and d6 read 2d6. The coalesce matters because
        // in SQL joining a NULL makes the whole result NULL, which would lose damages without a
        // quantity. The rows are sorted by that joined text.
        Uteis::RecordReader r(Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("item"),
                                                QStringLiteral("Distinct(coalesce(QTDD,'') || DANO) DANOS"),
                                                armas + QStringLiteral(" and coalesce(DANO,'') <> '' order by 1"),
                                                QString()));
        while (r.next())
            danos << r.value(QStringLiteral("DANOS"));
        enche(ComARMDano, todos, danos);
        enche(CmbARMCat, todas, ValoresColuna(QStringLiteral("item"), QStringLiteral("CATEGORIA"), armas));
        break;
    }
    case 3:
        // The first entry is blank here, not a word for all; the rest are the classes of type
        // Inicial.
        enche(ComCLAEX, QString(), ValoresColuna(QStringLiteral("classe"), QStringLiteral("CLASSE"),
                                                 QStringLiteral("TIPO = 'Inicial'")));
        enche(ComCLATp, todos, ValoresColuna(QStringLiteral("classe"), QStringLiteral("TIPO"),
                                             QStringLiteral("TIPO <> 'Raça'")));
        enche(ComCLATal, todas, ValoresColuna(QStringLiteral("talento"), QStringLiteral("TALENTO"),
                                              QStringLiteral("TIPO = 'Classe'")));
        enche(ComCLAPrc, todos, ValoresColuna(QStringLiteral("classe"), QStringLiteral("PRC_NIV")));
        enche(ComCLADV, todos, ValoresColuna(QStringLiteral("classe"), QStringLiteral("DV")));
        break;
    case 4:
        enche(CmbDIVTen1, todas, ValoresColuna(QStringLiteral("divindade"), QStringLiteral("TENDENCIA1")));
        enche(CmbDIVTen2, todas, ValoresColuna(QStringLiteral("divindade"), QStringLiteral("TENDENCIA2")));
        enche(CmbDIVTenC, todas, ValoresColuna(QStringLiteral("divindade"), QStringLiteral("TENDENCIA1")));
        // Lists the weapons that some deity refers to, not the whole item table.
        enche(CmbDIVArm, todas, ValoresColuna(QStringLiteral("item"), QStringLiteral("ITEM"),
                                              QStringLiteral("ID in (select ID_ARM from divindade)")));
        enche(CmbDIVPlan, todos, ValoresColuna(QStringLiteral("divindade"), QStringLiteral("PLANTEAO")));
        break;
    case 7:
        enche(CmbHABTipo, todos, ValoresColuna(QStringLiteral("habilidades"), QStringLiteral("TIPO")));
        break;
    case 8: {
        enche(CmbItemCla, todas, ValoresColuna(QStringLiteral("item"), QStringLiteral("CLASSIFICACAO"),
                                               QStringLiteral("X = 1")));
        enche(CmbItemEsp, todos, ValoresColuna(QStringLiteral("item"), QStringLiteral("ESPACO"),
                                               QStringLiteral("X = 1")));
        // Maximum dexterity and bonus are collected from armour rows alone, so values of unrelated
        // items do not enter these two filters.
        const QString armaduras = QStringLiteral("X = 1 and CLASSIFICACAO like '%Armadura%'");
        enche(CmbARDMax, todos, ValoresColuna(QStringLiteral("item"), QStringLiteral("DESTREZA"), armaduras));
        enche(CmbARDBON, todos, ValoresColuna(QStringLiteral("item"), QStringLiteral("BONUS"), armaduras));
        break;
    }
    case 9:
    case 17: {
        const QString cond = CondicaoDoTipo(tipo);
        // Kinds 9 and 17 use the same combos. Here they differ in the schools and classes offered;
        // the filters after this block use the same columns, limited by the kind's own condition.
        if (tipo == 9) {
            enche(CmbMAGEsc, todas,
                  {"Abjuração", "Adivinhação", "Conjuração", "Encantamento", "Evocação", "Ilusão", "Necromancia",
                   "Percussão", "Transmutação", "Universal"});
            enche(CmbMAGCla, todas,
                  {"Algoz", "Assassino", "Bardo", "Batedor Harpista", "Caçador de Monstros", "Cavaleiro do Cálice",
                   "Cavaleiro Eólico", "Celebrante de Sharess", "Clérigo", "Corruptor", "Cruzado", "Druida", "Fet/Mag",
                   "Gnomo Inventor", "Hathran", "Justiciar de Taiia", "Lâmina de Guerra", "Lâmina Maldita",
                   "Magia Épica", "Mago da Guerra", "Maho-Bujin", "Maho-Tsukai", "Mestre das Mortalhas", "Paladino",
                   "Profeta", "Ranger", "Sábio da Espada", "Saqueador de Templos de Olidammara",
                   "Saqueador de Tesouros", "Shugenja", "Sohei", "Soldado da Luz", "Vigilante", "Wu Jen", "Xamã"});
        } else {
            // The disciplines as the catalogue spells them, so each one finds its id.
            enche(CmbMAGEsc, todas, ValoresColuna(QStringLiteral("escola"), QStringLiteral("ESCOLA"),
                                                  QStringLiteral("ID > 19")));
            enche(CmbMAGCla, todas, {"Guerreiro Psíquico", "Psion", "Psion Selvagem"});
        }
        enche(CmbMAGFil, todos, ValoresColuna(QStringLiteral("magias"), QStringLiteral("FILTRO"), cond));
        enche(CmbMAGEle, todos, ValoresColuna(QStringLiteral("magias"), QStringLiteral("ELEMENTO_TIPO"), cond));
        enche(CmbMAGTst, todos, ValoresColuna(QStringLiteral("magias"), QStringLiteral("TESTE"), cond));
        enche(CmbMAGRM, todas, ValoresColuna(QStringLiteral("magias"), QStringLiteral("RM"), cond));
        enche(CmbMAGAlcance, todos, ValoresColuna(QStringLiteral("magias"), QStringLiteral("ALCANCE"), cond));
        break;
    }
    case 10: {
        const QString cond = CondicaoDoTipo(10);
        enche(CmbMANTipo, todos, ValoresColuna(QStringLiteral("magias"), QStringLiteral("ELEMENTO_TIPO"), cond));
        // Disciplines with ids 11 to 19 belong to this kind; kind 17 takes those above 19 from the
        // same table.
        enche(CmbMANEsc, todas, ValoresColuna(QStringLiteral("escola"), QStringLiteral("ESCOLA"),
                                              QStringLiteral("ID > 10 and ID < 20")));
        enche(CmbMANFor, todas, ValoresColuna(QStringLiteral("magias"), QStringLiteral("FORMULACAO"), cond));
        break;
    }
    case 13:
    case 18: {
        // Templates and races have the same column names, so the table name is the sole difference
        // between the two kinds.
        const QString tabela = tipo == 13 ? QStringLiteral("modelo") : QStringLiteral("vracas");
        enche(CmbRACTP, todos, ValoresColuna(tabela, QStringLiteral("TIPO")));
        enche(ComRacTend1, todas, ValoresColuna(tabela, QStringLiteral("TENDENCIA1")));
        enche(ComRacTend2, todas, ValoresColuna(tabela, QStringLiteral("TENDENCIA2")));
        enche(ComRacTendF, todas, ValoresColuna(tabela, QStringLiteral("TENDENCIAF")));
        break;
    }
    case 16:
        enche(CmbPLNTP, todos, ValoresColuna(QStringLiteral("planos"), QStringLiteral("TIPO")));
        enche(CmbPLNTen, todas, ValoresColuna(QStringLiteral("planos"), QStringLiteral("TENDENCIA")));
        enche(CmbPLNGra, todas, ValoresColuna(QStringLiteral("planos"), QStringLiteral("GRAVIDADE")));
        enche(CmbPLNTmp, todos, ValoresColuna(QStringLiteral("planos"), QStringLiteral("TEMPO")));
        break;
    case 19:
        // Class features are stored as feats of type Classe. They are left out here and offered by
        // the class panel's Habilidade filter.
        enche(CmbTALTp, todos, ValoresColuna(QStringLiteral("talento"), QStringLiteral("TIPO"),
                                             QStringLiteral("TIPO <> 'Classe'")));
        break;
    default: break;
    }
}

// Rebuilds the page for the chosen kind: empties the grid, hides the panels, fills and shows the
// right one, then chooses between Listar and Comparar. It ignores changes made by the program and
// an empty choice. PreparaEscolha calls it directly.
void TFrmDescricao::CmbTpDescChange()
{
    if (Sessao().Crinado || vMontando || TipoEscolhido() < 0)
        return;
    trace("CmbTpDescChange");
    const int tipo = TipoEscolhido();
    EsvaziaGrid();
    Grid->setColumnWidth(1, qMax(Grid->viewport()->width() - 20, 100));
    for (QWidget *w : {Lay15GER, Lay04Acoes, Lay05ARM, Lay06CLA, Lay07DIV, Lay08HAB, Lay09ITEM, Lay10MAG, Lay11MAN,
                       Lay12PLN, Lay13RAC, Lay14TAL, Lay02CarDef, LayComp})
        w->hide();
    // Returns to the plain listing as the default; the branch for weapons, armour and shields
    // below swaps the two buttons.
    LayLst->show();
    Lay03Fonte->show();
    // Creatures have a window of their own. Opening it is left to the timer, so this combo handler
    // returns first; the filters and the search bar stay hidden.
    if (tipo == Criaturas) {
        TDesc->start();
        trace("CmbTpDescChange_End");
        return;
    }
    // Indexed by kind number, 0 to 19, with null where a kind has no filters. Lay10MAG serves
    // kinds 9 and 17, Lay13RAC serves 13 and 18. A kind added to the list needs its entry here, or
    // the lookup below would read the wrong panel or run past the end.
    QWidget *paineis[] = {Lay04Acoes, Lay05ARM, Lay02CarDef, Lay06CLA, Lay07DIV, nullptr, nullptr, Lay08HAB,
                          Lay09ITEM,  Lay10MAG, Lay11MAN,    nullptr,  nullptr,  Lay13RAC, nullptr, nullptr,
                          Lay12PLN,   Lay10MAG, Lay13RAC,    Lay14TAL};
    vMontando = true;
    PreencheCombosDoTipo(tipo);
    vMontando = false;
    if (QWidget *p = paineis[tipo])
        p->show();
    // These kinds are shown as a table of values side by side, so the comparison button takes the
    // place of the listing one. For items this depends on the request; CmbItemClaChange does the
    // same when the user chooses the class.
    if (tipo == Armas || (tipo == Itens && (vPedido.PickItemFilter.Contem(QStringLiteral("Armadura")) ||
                                            vPedido.PickItemFilter.Contem(QStringLiteral("Escudo"))))) {
        LayComp->show();
        LayLst->hide();
    }
    // The race panel is shared, and two of its boxes ask a different question for templates. Both
    // branches set both captions, because the panel may last have been used by the other kind.
    if (tipo == Modelos) {
        ChkRacRD->setText(QStringLiteral("DV"));
        ChkRacCla->setText(QStringLiteral("CA Defl/Intu"));
    } else if (tipo == Racas) {
        ChkRacRD->setText(QStringLiteral("RD"));
        ChkRacCla->setText(QStringLiteral("Classe/Raça"));
    }

    // Sources and settings depend on the kind, so a source chosen for the previous kind is dropped
    // here.
    vMontando = true;
    const TFontesTipo f = FontesDoTipo(tipo);
    enche(CmbFnt, QStringLiteral("Todas"), f.livros);
    enche(CmbCEN, QStringLiteral("Todos"), f.cenarios);
    vMontando = false;
    Lay15GER->show();
    trace("CmbTpDescChange_End");
}

// Follows the item class chosen by the user. Armour and shields bring up their extra filters and
// the comparison; any other class goes back to the plain listing. With no class chosen, the
// buttons stay as they are.
void TFrmDescricao::CmbItemClaChange()
{
    if (Sessao().Crinado || vMontando)
        return;
    LayArmadura->hide();
    if (CmbItemCla->currentIndex() < 0)
        return;
    const QString c = CmbItemCla->currentText();
    if (c.contains(QStringLiteral("Armadura")) || c.contains(QStringLiteral("Escudo"))) {
        LayArmadura->show();
        LayComp->show();
        LayLst->hide();
    } else {
        LayLst->show();
        LayComp->hide();
    }
}

// Does not list by itself: it blocks the button, centres the waiting notice and starts Tlistar.
// The delay gives the event loop time to paint the notice before the query occupies the thread.
// TlistarTimer removes both again. On a page 600 wide the 200 wide notice starts at 200.
void TFrmDescricao::BtnListarClick()
{
    LayLst->setEnabled(false);
    PAguarde->move((TabDescricoes->width() - PAguarde->width()) / 2, (TabDescricoes->height() - PAguarde->height()) / 2);
    PAguarde->raise();
    PAguarde->show();
    Tlistar->start();
}

// Builds the comparison straight away, without the timer: row 0 holds the titles and the results
// follow from row 1. The local Fim restores the button and hides the notice on whichever way the
// method is left.
void TFrmDescricao::BtnComparaClick()
{
    struct Fim {
        TFrmDescricao *f;
        ~Fim()
        {
            f->LayComp->setEnabled(true);
            f->PAguarde->hide();
            trace("BtnComparaClick_End");
        }
    } fim{this};
    trace("BtnComparaClick");
    LayComp->setEnabled(false);
    TComparacaoLista t;
    try {
        const TEscolhaLista esc = EscolhaDoPedido(vPedido, ChkPre->isChecked(), ChkCustom->isChecked(),
                                                  ChkUsar->isChecked(), CmbItemCla->currentIndex());
        t = MontaComparacao(TipoEscolhido(), Painel(), TContextoLista::DaCampanha(), esc,
                            ParteFonte(CmbFnt->currentIndex(), CmbFnt->currentText()),
                            ParteCenario(CmbCEN->currentIndex(), CmbCEN->currentText()));
    } catch (...) {
        t.linhas.clear();
    }
    // Painting is held back while the cells are replaced, so a half-filled table is never drawn.
    Grid->setUpdatesEnabled(false);
    Grid->clearContents();
    Grid->setRowCount(1);
    for (int c = 0; c < Grid->columnCount() && c < t.titulos.size(); ++c) {
        Grid->setItem(0, c, new QTableWidgetItem(t.titulos[c]));
        // The mark column stays for the places form's multi-pick.
        Grid->setColumnHidden(c, t.larguras[c] == 0 &&
                                     !(c == 2 && vPedido.PickTargetForm() == QLatin1String("FrmLocais")));
        // A width of 0 means the column is hidden, apart from the mark column exception above; its
        // stored width is then left alone.
        if (t.larguras[c] > 0)
            Grid->setColumnWidth(c, t.larguras[c]);
    }
    // One row more than the results: five entries make six rows, and the count shown below stays
    // at five.
    Grid->setRowCount(int(t.linhas.size()) + 1);
    for (int r = 0; r < t.linhas.size(); ++r)
        for (int c = 0; c < Grid->columnCount() && c < t.linhas[r].size(); ++c)
            Grid->setItem(r + 1, c, new QTableWidgetItem(t.linhas[r][c]));
    GridDrawColumnCell();
    Grid->setUpdatesEnabled(true);
    LbCount->setText(QLatin1Char('(') + QString::number(t.linhas.size()) + QLatin1Char(')'));
    // Selects the first row whose name contains the requested text, starting below the titles. The
    // text also goes into the search box, and the request is cleared so that it works once.
    if (!vPedido.PickPreselect.isEmpty()) {
        for (int r = 1; r < Grid->rowCount(); ++r)
            if (Grid->item(r, 1) && Grid->item(r, 1)->text().contains(vPedido.PickPreselect)) {
                Grid->selectRow(r);
                break;
            }
        EdtContendo->setText(vPedido.PickPreselect);
        vPedido.PickPreselect.clear();
    }
}

// Hands the chosen entry to the form that asked. The target form and the kind decide which of the
// blocks below acts; the entry is also left in Sessao().vItem for code that reads it from there.
// Apart from the places form, the browser then closes.
void TFrmDescricao::BtnEscolherClick()
{
    // Its destructor enables the button again on each way out, including the early return for a
    // place without a shop type.
    struct Fim {
        TFrmDescricao *f;
        ~Fim()
        {
            if (f->BtnEscolher)
                f->BtnEscolher->setEnabled(true);
            trace("BtnEscolherClick_End");
        }
    } fim{this};
    trace("BtnEscolherClick");
    // This is the session's flag, not the form's member of the same name, which still guards the
    // handlers here.
    Sessao().vMontando = false;
    BtnEscolher->setEnabled(false);
    const auto texto = [this](int r, int c) { return Grid->item(r, c) ? Grid->item(r, c)->text() : QString(); };
    // currentRow is -1 when nothing is selected, and row 0 may be the title row of a comparison;
    // both leave id and nome empty, so tem is false and nothing is delivered.
    const int linha = Grid->currentRow();
    const bool titulo = linha == 0 && texto(0, 1) == QLatin1String("Nome");
    const QString id = linha < 0 || titulo ? QString() : texto(linha, 0);
    const QString nome = linha < 0 || titulo ? QString() : texto(linha, 1);
    const bool tem = !nome.isEmpty() && !id.isEmpty();
    // A reference into vPedido, which close() empties through FormClose. Deliveries through d must
    // therefore come before the close at the end.
    const TDestino &d = vPedido.destino;
    const QString alvo = vPedido.PickTargetForm();
    const QString k = vPedido.PickKind;
    const bool locais = alvo == QLatin1String("FrmLocais");
    // The places form without a shop type: the pick is ignored and the browser stays as it is.
    const QString loja = locais && d.Vivo() && d.locais ? d.locais->TipoLoja() : QString();
    if (locais && loja.isEmpty())
        return;
    if (!locais)
        Lay17Escolher->hide();
    // Brings back the rows a picker had hidden, so the form is ready for browsing again.
    Lay02TPDesc->show();
    Lay03Fonte->show();
    LayRequisitos->hide();
    LbTopo->setText(QStringLiteral("Descrições Gerais"));
    TItemEntregue &ent = Sessao().vItem;
    // The asking form may have been closed meanwhile. The calls below need this flag as well as a
    // non-null receiver.
    const bool vivo = d.Vivo();

    // The exact kind is tested first, because the wider test for "Magia para" matches it too and
    // would send the spell to the other receiver.
    if (tem && k == QLatin1String("Magia para HSM")) {
        ent.vIdMagia = id;
        if (vivo && d.bonus)
            d.bonus->MagiaEscolhida(Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("magias"),
                                                      QStringLiteral("MAGIA"), id));
    } else if (tem && k.contains(QStringLiteral("Magia para"))) {
        ent.vIdMagia = id;
        if (vivo && d.custom)
            d.custom->MagiaEscolhida(Uteis::LookupName(QStringLiteral("dados"), QStringLiteral("magias"),
                                                       QStringLiteral("MAGIA"), id));
    }

    // The session fields are filled before the items form is called and stay filled even if that
    // form is gone.
    if (tem && alvo == QLatin1String("FrmItens") && (k == QLatin1String("Armas") || k == QLatin1String("Itens"))) {
        const TItemLido l = LeItem(id);
        ent.vCstConfirmado = false;
        ent.vCstOrigem = QStringLiteral("Persona");
        ent.vCstItem = nome;
        ent.vCstClassif = l.CLASSIFICACAO;
        ent.vCstIdItem = id;
        ent.vCstCodigo.clear();
        ent.vCstValor = l.valor;
        ent.vCstCargas = l.CARGAS;
        ent.vCstConsumo = l.consumo;
        // Only what the form shows: whether a custom code may be stored is the server's call.
        if (vivo && d.itens)
            d.itens->ItemEscolhido(ItemParaItens(id, nome, l, Campanha().vCustom, Sessao().vMestre));
    }

    const bool banindo = !vPedido.CampaignBanKind.isEmpty();
    // Bans go to the campaign form alone. The listed kinds pass the name from the row; a feat's
    // name is read again by its id. A kind outside both groups bans nothing.
    if (tem && alvo == QLatin1String("FrmCampanha") && banindo && vivo && d.campanha) {
        static const QStringList porNome = {QStringLiteral("Arma"),       QStringLiteral("Item"),
                                            QStringLiteral("Classe"),     QStringLiteral("Habilidade"),
                                            QStringLiteral("Magia"),      QStringLiteral("Raça")};
        if (porNome.contains(k))
            d.campanha->Banir(id, k, nome);
        else if (k == QLatin1String("Talento"))
            d.campanha->Banir(id, k, Uteis::FeatLookup(id, QStringLiteral("TALENTO"), QString()));
    }

    // The level form receives names, not ids: a class as shown in the row, a feat as looked up by
    // its id.
    if (tem && alvo == QLatin1String("FrmNiveis") && vivo && d.niveis) {
        if (k == QLatin1String("Classes"))
            d.niveis->ClasseEscolhida(nome);
        else if (k == QLatin1String("Talentos"))
            d.niveis->TalentoEscolhido(Uteis::FeatLookup(id, QStringLiteral("TALENTO"), QString()));
    }

    // The early return above already ended the method when loja was empty, so a live destination
    // with a places receiver is certain here and d.locais needs no further test.
    if (locais) {
        const int base = BaseEstoque(loja);
        int n = 0;
        // Goes through the marked rows rather than the current one, and from row 0, since a plain
        // listing has no title row. Rows without an id are skipped.
        for (int r = 0; r < Grid->rowCount(); ++r) {
            if (texto(r, 2) != QStringLiteral("«") || texto(r, 0).isEmpty())
                continue;
            const TItemLido l = LeItem(texto(r, 0));
            // These session fields are overwritten for each marked row, so after the loop they
            // describe the last item added.
            ent.vCstIdItem = texto(r, 0);
            ent.vCstValor = l.valor;
            ent.vCstClassif = l.CLASSIFICACAO;
            ent.vCstCodigo.clear();
            d.locais->AdicionarEstoque(texto(r, 1), QuantidadeEstoque(base));
            // Clears the mark, so pressing the button again does not add the same row twice.
            Grid->setItem(r, 2, new QTableWidgetItem(QString()));
            ++n;
        }
        // n decides the message: none marked explains what to do, one and several confirm. The
        // browser stays open for more picks.
        if (Mensagem) {
            if (n == 0)
                Mensagem->Erro(QStringLiteral("Clique nos Itens para selecionar os desejados depois em Adicionar"));
            else if (n == 1)
                Mensagem->OK(QStringLiteral("Item adicionado, selecione outros ou feche a busca"));
            else
                Mensagem->OK(QString::number(n) + QStringLiteral(" itens adicionados, selecione outros ou feche a busca"));
        }
        // Called once, after the whole batch has been added.
        d.locais->Organiza();
    }

    // A ban hands its entry over through Banir only.
    if (tem && !banindo && (alvo == QLatin1String("FrmXP_PO") || alvo == QLatin1String("FrmCampanha"))) {
        ent.vCstIdItem = id;
        const bool campanha = alvo == QLatin1String("FrmCampanha");
        // An asterisk in the name sends the item through customizing: its data goes into the
        // session first and IniciarCustom follows. Items without it are added directly.
        if (nome.contains(QLatin1Char('*'))) {
            const TItemLido l = LeItem(id);
            ent.vCstConfirmado = false;
            ent.vCstItem = nome;
            ent.vCstClassif = l.CLASSIFICACAO;
            ent.vCstCodigo.clear();
            ent.vCstValor = l.valor;
            ent.vCstCargas = l.CARGAS;
            ent.vCstConsumo = l.consumo;
            ent.vCstFlutua = l.FLUTUA == QLatin1String("1");
            if (vivo && campanha && d.campanha)
                d.campanha->IniciarCustom();
            else if (vivo && !campanha && d.saque)
                d.saque->IniciarCustom();
        } else if (vivo && !campanha && d.saque) {
            d.saque->AddItem();
        } else if (vivo && campanha && d.campanha && k == QLatin1String("Itens")) {
            d.campanha->AddItem();
        }
    }

    // The picking is over. For the places form the window stays open, and GridCellClick still
    // recognizes it by the target form.
    vPedido.PickKind.clear();
    vPedido.PickPreselect.clear();
    if (!locais) {
        Aparencia::GetSize(this);
        close();
    }
}

// Paints row 0 only where it holds titles: for weapons, for the item classes Arma and Armadura, or
// when its second cell reads Nome. In a plain listing row 0 is a result and should look like the
// others.
void TFrmDescricao::GridDrawColumnCell()
{
    const QString classe = CmbItemCla->currentIndex() >= 0 ? CmbItemCla->currentText() : QString();
    const bool comparando = TipoEscolhido() == Armas || classe == QLatin1String("Arma") ||
                            classe.contains(QStringLiteral("Armadura")) ||
                            (Grid->item(0, 1) && Grid->item(0, 1)->text() == QLatin1String("Nome"));
    if (comparando)
        GridDiaDrawColumnCell(Grid);
}

// Copies the state of the whole filter page into a plain structure, so that the search works
// without touching widgets. Panels of other kinds are copied too; picking out the relevant fields
// is left to the search. A new filter has no effect until it is copied here.
TPainelLista TFrmDescricao::Painel() const
{
    TPainelLista p;
    p.EdtContendo = EdtContendo->text();
    p.CmbACOSub = escolha(CmbACOSub);
    p.CmbARMBase = escolha(CmbARMBase);
    p.CmbARMCla = escolha(CmbARMCla);
    p.CmbARMTipo = escolha(CmbARMTipo);
    p.CmbARMMrg = escolha(CmbARMMrg);
    p.CmbARMDec = escolha(CmbARMDec);
    p.ComARMDano = escolha(ComARMDano);
    p.CmbARMCat = escolha(CmbARMCat);
    // In each radio pair both values may be false, which means no choice was made.
    p.RbCar = RbCar->isChecked();
    p.RbDef = RbDef->isChecked();
    p.BbOfc = BbOfc->isChecked();
    p.RbFam = RbFam->isChecked();
    p.ComCLAEX = escolha(ComCLAEX);
    p.ComCLATp = escolha(ComCLATp);
    p.ComCLAConj = escolha(ComCLAConj);
    p.ComCLAAtrib = escolha(ComCLAAtrib);
    p.ComCLATal = escolha(ComCLATal);
    p.ComCLAFort = escolha(ComCLAFort);
    p.ComCLARef = escolha(ComCLARef);
    p.ComCLAVon = escolha(ComCLAVon);
    p.ComCLABBA = escolha(ComCLABBA);
    p.ComCLAPrc = escolha(ComCLAPrc);
    p.ComCLADV = escolha(ComCLADV);
    p.CmbDIVTen1 = escolha(CmbDIVTen1);
    p.CmbDIVTen2 = escolha(CmbDIVTen2);
    p.CmbDIVTenC = escolha(CmbDIVTenC);
    p.CmbDIVArm = escolha(CmbDIVArm);
    p.CmbDIVPlan = escolha(CmbDIVPlan);
    p.CmbDIVRac = escolha(CmbDIVRac);
    p.CmbDIVCla = escolha(CmbDIVCla);
    p.CmbDIVDom = escolha(CmbDIVDom);
    p.CmbHABTipo = escolha(CmbHABTipo);
    p.CmbItemCla = escolha(CmbItemCla);
    p.CmbItemEsp = escolha(CmbItemEsp);
    p.CmbARDMax = escolha(CmbARDMax);
    p.CmbARDBON = escolha(CmbARDBON);
    p.RdItemMAG = RdItemMAG->isChecked();
    p.RdItemNAT = RdItemNAT->isChecked();
    p.CmbMAGFil = escolha(CmbMAGFil);
    p.CmbMAGEsc = escolha(CmbMAGEsc);
    p.CmbMAGEle = escolha(CmbMAGEle);
    p.CmbMAGCla = escolha(CmbMAGCla);
    p.CmbMAGNV = escolha(CmbMAGNV);
    p.CmbMAGTst = escolha(CmbMAGTst);
    p.CmbMAGRM = escolha(CmbMAGRM);
    p.CmbMAGAlcance = escolha(CmbMAGAlcance);
    p.RbCompMagT = RbCompMagT->isChecked();
    p.RbCompMagNT = RbCompMagNT->isChecked();
    p.Chk_V = Chk_V->isChecked();
    p.Chk_G = Chk_G->isChecked();
    p.Chk_M = Chk_M->isChecked();
    p.Chk_F = Chk_F->isChecked();
    p.Chk_FD = Chk_FD->isChecked();
    p.Chk_XP = Chk_XP->isChecked();
    p.CmbMANTipo = escolha(CmbMANTipo);
    p.CmbMANEsc = escolha(CmbMANEsc);
    p.CmbMANFor = escolha(CmbMANFor);
    p.CmbMANAlcance = escolha(CmbMANAlcance);
    p.CmbRACTP = escolha(CmbRACTP);
    p.CmbRACNep = escolha(CmbRACNep);
    p.CmbRACNepVal = escolha(CmbRACNepVal);
    p.ComRacTend1 = escolha(ComRacTend1);
    p.ComRacTend2 = escolha(ComRacTend2);
    p.ComRacTendF = escolha(ComRacTendF);
    p.CmbRacHAB = escolha(CmbRacHAB);
    p.RbRacT = RbRacT->isChecked();
    p.RbRacNT = RbRacNT->isChecked();
    // This box and ChkRacCla mean something else for templates, as their captions show; whoever
    // reads the structure must look at the kind as well.
    p.ChkRacRD = ChkRacRD->isChecked();
    p.ChkRacRM = ChkRacRM->isChecked();
    p.ChkRacVoo = ChkRacVoo->isChecked();
    p.ChkRacEsl = ChkRacEsl->isChecked();
    p.ChkRacNat = ChkRacNat->isChecked();
    p.ChkRacCA_NAT = ChkRacCA_NAT->isChecked();
    p.ChkRacCla = ChkRacCla->isChecked();
    p.CmbPLNTP = escolha(CmbPLNTP);
    p.CmbPLNTen = escolha(CmbPLNTen);
    p.CmbPLNGra = escolha(CmbPLNGra);
    p.CmbPLNTmp = escolha(CmbPLNTmp);
    p.CmbTALTp = escolha(CmbTALTp);
    return p;
}

// Runs the listing that BtnListarClick announced: queries with the current filters, sorts, sizes
// the name column and fills the grid. A failure is logged and reported in place of results.
void TFrmDescricao::TlistarTimer()
{
    // Stopped first, so the listing is not triggered again while the query or a message is still
    // open.
    Tlistar->stop();
    // Whatever happens below, the page is usable again afterwards.
    struct TFim {
        TFrmDescricao *f;
        ~TFim()
        {
            f->LayLst->setEnabled(true);
            f->PAguarde->hide();
            trace("Tlistar_End");
        }
    } fim{this};
    trace("Tlistar");
    // Columns 3 to 12 may still be showing from a comparison; a plain listing uses just the first
    // three.
    for (int c = 3; c < 13; ++c)
        Grid->setColumnHidden(c, true);
    const int tipo = TipoEscolhido();
    QList<TLinhaResultado> linhas;
    QString falhou;
    try {
        // Gathers the inputs at this moment, so changes made to the filters while the timer was
        // waiting are taken into account.
        linhas = Listar(tipo, Painel(), TContextoLista::DaCampanha(), CmbFnt->currentIndex(), CmbFnt->currentText(),
                        CmbCEN->currentIndex(), CmbCEN->currentText(),
                        EscolhaDoPedido(vPedido, ChkPre->isChecked(), ChkCustom->isChecked(), ChkUsar->isChecked(),
                                        CmbItemCla->currentIndex()))
                     .linhas;
    } catch (const std::exception &e) {
        falhou = QString::fromUtf8(e.what());
    }
    if (!falhou.isEmpty()) {
        // An empty list after a failure would read as "nothing matches".
        Uteis::AppendError(QStringLiteral("TFrmDescricao.TlistarTimer: ") + falhou);
        LbCount->setText(QStringLiteral("(0)"));
        Grid->clearContents();
        // No rows at all, unlike the blank row EsvaziaGrid leaves. The return then goes through
        // TFim, which frees the button.
        Grid->setRowCount(0);
        if (Mensagem)
            Mensagem->Erro(QStringLiteral("Não foi possível listar: ") + falhou);
        return;
    }
    LbCount->setText(QLatin1Char('(') + QString::number(linhas.size()) + QLatin1Char(')'));
    // Widened once from the widest second column, measured without painting.
    const QFontMetrics fm(Grid->font());
    // Starts from the visible width. With 400 as the start, a text 390 wide passes the test (390 +
    // 30 > 400) and raises the width to 490; later texts are measured against 490.
    int largura = qMax(Grid->viewport()->width() - 20, 100);
    QList<QStringList> grade;
    grade.reserve(linhas.size());
    for (const TLinhaResultado &l : linhas) {
        if (!l.segundo.trimmed().isEmpty()) {
            const int w = fm.horizontalAdvance(l.segundo);
            if (w + 30 > largura)
                largura = w + 100;
        }
        grade << QStringList{l.id, l.Mostrado(), QString()};
    }
    // A first row reading Nome is a title row and the order is kept as delivered, since sorting
    // would mix the titles into the results.
    if (!(grade.size() > 0 && grade[0].value(1) == QLatin1String("Nome")))
        Descricoes::OrdenaNome(grade);
    Grid->setUpdatesEnabled(false);
    Grid->clearContents();
    Grid->setRowCount(int(grade.size()));
    for (int r = 0; r < grade.size(); ++r)
        for (int c = 0; c < 3; ++c)
            Grid->setItem(r, c, new QTableWidgetItem(grade[r][c]));
    Grid->setColumnWidth(1, largura);
    Grid->setUpdatesEnabled(true);
    // The same one-time preselection as in the comparison, but from row 0, because the results
    // start there.
    if (!vPedido.PickPreselect.isEmpty()) {
        for (int r = 0; r < Grid->rowCount(); ++r)
            if (Grid->item(r, 1) && Grid->item(r, 1)->text().contains(vPedido.PickPreselect)) {
                Grid->selectRow(r);
                break;
            }
        EdtContendo->setText(vPedido.PickPreselect);
        vPedido.PickPreselect.clear();
    }
}

// Sorts the whole grid by name, row 0 included, so it suits a listing without titles. It works on
// copies of the texts; missing cells become empty strings, which gives each row the full number of
// columns for writing back.
void TFrmDescricao::OrdenaNome()
{
    QList<QStringList> linhas;
    for (int r = 0; r < Grid->rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < Grid->columnCount(); ++c)
            l << (Grid->item(r, c) ? Grid->item(r, c)->text() : QString());
        linhas << l;
    }
    Descricoes::OrdenaNome(linhas);
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c)
            Grid->setItem(r, c, new QTableWidgetItem(linhas[r][c]));
}

void TFrmDescricao::OrdenaColuna(int coluna)
{
    // The tag remembers the sort state between clicks. DirecaoColuna receives it with the clicked
    // column and answers the direction, and the tag is stored again for the next click.
    int tag = Grid->property("tag").toInt();
    const bool crescente = DirecaoColuna(tag, coluna);
    Grid->setProperty("tag", tag);
    QList<QStringList> linhas;
    // Starts at 1 and is written back at r + 1, which keeps the title row out of the sort.
    for (int r = 1; r < Grid->rowCount(); ++r) {
        QStringList l;
        for (int c = 0; c < Grid->columnCount(); ++c)
            l << (Grid->item(r, c) ? Grid->item(r, c)->text() : QString());
        linhas << l;
    }
    Descricoes::OrdenaColuna(linhas, coluna, crescente);
    for (int r = 0; r < linhas.size(); ++r)
        for (int c = 0; c < Grid->columnCount(); ++c)
            Grid->setItem(r + 1, c, new QTableWidgetItem(linhas[r][c]));
}

// A click on a title sorts, and a click on a result toggles its mark. When browsing, it also opens
// the entry; when picking, only a further click on the same row does.
void TFrmDescricao::GridCellClick(int row, int col)
{
    trace("GridCellClick");
    const auto texto = [this](int r, int c) { return Grid->item(r, c) ? Grid->item(r, c)->text() : QString(); };
    if (row == 0 && texto(0, 1) == QLatin1String("Nome")) {
        OrdenaColuna(col);
        trace("GridCellClick_End");
        return;
    }
    const QString id = texto(row, 0);
    if (id.isEmpty()) {
        trace("GridCellClick_End");
        return;
    }
    // The mark is toggled before the decision to open, so the second click of a picker, which
    // opens the page, also reverses the mark set by the first.
    const bool marcado = texto(row, 2) == QStringLiteral("«");
    Grid->setItem(row, 2, new QTableWidgetItem(marcado ? QString() : QStringLiteral("«")));
    // The target is tested besides the kind, because BtnEscolherClick clears PickKind while the
    // places form goes on picking.
    const bool escolhendo = !vPedido.PickKind.isEmpty() || vPedido.PickTargetForm() == QLatin1String("FrmLocais");
    if (escolhendo && id != vUltimoId) {
        vUltimoId = id;
        trace("GridCellClick_End");
        return;
    }
    const QString nome = NomeParaAbrir(texto(row, 1));
    int tipo = TipoEscolhido();
    // The item list also contains weapons. They are opened as weapons, so the page is built for
    // the kind they belong to.
    if (tipo == Itens && Uteis::ItemLookup(id, QStringLiteral("CLASSIFICACAO"), QString()) == QLatin1String("Arma"))
        tipo = Armas;
    vUltimoId = id;
    MontaLeitura(id, nome, tipo, 0);
    trace("GridCellClick_End");
}

// Shared by Enter in the search box and the typing timer. The visible button decides whether a
// comparison or a listing runs.
void TFrmDescricao::EdtContendoKeyDown(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (LayComp->isVisibleTo(this))
        BtnComparaClick();
    else
        BtnListarClick();
}

void TFrmDescricao::ChkCustomChange()
{
    // Ignores changes made by the program and those before the form is ready, such as boxes being
    // reset while it opens.
    if (Sessao().Crinado || vMontando || !Sessao().FormReady)
        return;
    BtnListarClick();
}

void TFrmDescricao::resizeEvent(QResizeEvent *ev)
{
    QWidget::resizeEvent(ev);
    // Dragging the window edge sends many of these; each restarts the timer, so the layout is
    // adjusted once the size settles.
    if (Sessao().FormReady)
        TResize->start();
}

// Adjusts what the layouts do not handle after a size change: fixed widths by name, the reading
// page and the name column. MostraLista also starts it, so it runs once per opening of the list.
void TFrmDescricao::TResizeTimer()
{
    TResize->stop();
    Sessao().FormReady = true;
    Aparencia::GetSize(this);
    // A window 801 wide gives 401 for a half and 267 for a third.
    const int meio = qRound(width() / 2.0);
    const int terco = qRound(width() / 3.0);
    // Widgets are chosen by object name: one containing LayLeft or LbLeft gets half the window,
    // one containing LayDiv3 or LbDiv3 a third. Naming a new widget that way therefore fixes its
    // width.
    for (QWidget *w : findChildren<QWidget *>()) {
        const QString n = w->objectName();
        if (n.contains(QStringLiteral("LayLeft")) || n.contains(QStringLiteral("LbLeft")))
            w->setFixedWidth(meio);
        else if (n.contains(QStringLiteral("LayDiv3")) || n.contains(QStringLiteral("LbDiv3")))
            w->setFixedWidth(terco);
    }
    AjustaLeitura();
    // In comparison mode the column widths come with the comparison and are left alone. The places
    // form gives up 40 instead of 20, the difference being the width of its mark column.
    if (!LayComp->isVisibleTo(this))
        Grid->setColumnWidth(1, qMax(Grid->viewport()->width() -
                                         (vPedido.PickTargetForm() == QLatin1String("FrmLocais") ? 40 : 20),
                                     100));
}

// Opens the bestiary after the kind combo's handler has returned. The session is prepared first:
// FormReady goes down, and CallingFormName names this form as the caller.
void TFrmDescricao::TDescTimer()
{
    TDesc->stop();
    Sessao().FormReady = false;
    Aparencia::GetSize(this);
    Sessao().CallingFormName = QStringLiteral("FrmDescricao");
    if (IAbridorBestiario *b = AbridorBestiario())
        b->Abrir(this);
    else // the program's start-up always sets it: only a form built alone lacks it
        Vizinhos::SemLigacao(QStringLiteral("O bestiário"));
}

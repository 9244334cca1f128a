/*
 * Turns a form of bonus fields into one benefit string and back. A user's change runs SetBon,
 * which collects the widgets through Valores, has EditorBeneficio::Monta write the string, shows
 * it and emits Mudou; GetBon goes the other way, clearing the form, parsing the text with Le and
 * filling the widgets through Aplica. Code that fills widgets holds the session's vMontando, or
 * their signals would rebuild the string from a half-filled form. SetPerms must load the skill
 * rows, feats and specials before GetBon, as values are matched to what is loaded. The spell
 * search keeps its choice in vItem.vIdMagia and BuscaHSM::ClasseEscolhida until it becomes a grid
 * row.
 */
#include "PainelBeneficio.h"

#include "Aparencia.h"
#include "BuscaHSM.h"
#include "Campanha.h"
#include "PaginaNiveis.h"
#include "Sessao.h"
#include "Texto.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Returns the pointer with its own type, so a widget can be created, named and assigned in one
// expression.
template <typename T>
T *nomeadoBeneficio(T *w, const char *nome)
{
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// A width of 0 or less sets no limit. The field has no parent yet; the layout that takes it in
// gives it one.
QLineEdit *edit(const char *nome, int largura = 52)
{
    auto *e = nomeadoBeneficio(new QLineEdit, nome);
    if (largura > 0)
        e->setMaximumWidth(largura);
    return e;
}

QComboBox *comboBeneficio(const char *nome, const QStringList &itens = {})
{
    auto *c = nomeadoBeneficio(new QComboBox, nome);
    c->addItems(itens);
    return c;
}

QString celulaBeneficio(const QTableWidget *g, int r, int c)
{
    const QTableWidgetItem *it = g->item(r, c);
    // A cell that was never filled has no item, and reads as empty text.
    return it ? it->text() : QString();
}

// The grid owns the new item and deletes the one it replaces. Setting an item raises itemChanged,
// so once the grids are connected callers hold vMontando around this.
void poe(QTableWidget *g, int r, int c, const QString &t, bool editavel)
{
    auto *it = new QTableWidgetItem(t);
    if (!editavel)
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
    g->setItem(r, c, it);
}

// The headings are ordinary locked cells in row 0, because the grids' real headers are hidden.
// That is why the loops over data start at row 1.
void cabecalho(QTableWidget *g, const QStringList &titulos)
{
    for (int c = 0; c < titulos.size(); ++c) {
        poe(g, 0, c, titulos[c], false);
        QFont f = g->item(0, c)->font();
        f.setBold(true);
        g->item(0, c)->setFont(f);
    }
}

// The text of the shown entry; "" for the blank one and for none.
QString mostrado(const QComboBox *c)
{
    return c->currentIndex() < 0 ? QString() : c->currentText();
}

const QStringList &acoesCatalogo()
{
    // Built on the first call and shared from then on. The blank first entry stands for no choice.
    static const QStringList l = [] {
        QStringList r;
        for (const char *s :
             {"", "Ação", "Ataque Desarmado", "Camuflagem", "Cobertura", "Combate", "Combate Montado", "Condição",
              "Dano de Habilidade Permanente", "Dano de Habilidade Temporário", "Dano em Área Específica", "Defesa",
              "Destruir", "Equilibrar", "Escalando", "Escavar", "Especiais", "Expulsar ou Fascinar <EOF>", "Formas",
              "Fúria", "Habilidade Similar à Magia", "Horror <VON>", "Itens", "Loucura <VON>", "Magia",
              "Manobra Agarrar", "Medo <VON>", "Movimento", "Música", "Natação", "Perícias", "Poderes Marciais",
              "Pontos de Fé <PFE>", "Pontos de Liderança <LID>", "Pontos de Mácula <MAC>", "Preparar Ação",
              "Recarregar", "Rotina", "Teste de Fortitude <FORT>", "Teste de Habilidade", "Teste de Mácula",
              "Teste de Reflexos <REF>", "Teste de Vontade <VON>", "Testes", "Vôo"})
            r << QString::fromUtf8(s);
        return r;
    }();
    return l;
}

// The column order of GridHSM. Aplica and BtnMagAddClick build their rows as plain lists in this
// same order, so a changed column must be changed there too.
enum ColHsm { HId, HNome, HDia, HNC, HCla, HTipo };

} // namespace

// Builds the widgets first and connects them afterwards, so filling the fixed lists triggers no
// rebuild. The last steps set the variant and clear the form.
TPainelBeneficio::TPainelBeneficio(EditorBeneficio::Variante variante, QWidget *parent)
    : QWidget(parent), m_variante(variante)
{
    setObjectName(QStringLiteral("PainelBeneficio"));
    auto *raiz = new QVBoxLayout(this);
    raiz->setContentsMargins(4, 4, 4, 4);
    raiz->setSpacing(4);

    // Kind of bonus, type and duration.
    auto *topo = new QHBoxLayout;
    RbTemporario = nomeadoBeneficio(new QRadioButton, "RbTemporario");
    RbPermanente = nomeadoBeneficio(new QRadioButton, "RbPermanente");
    // The group makes these two exclude each other by themselves; the size buttons below have a
    // group of their own, so a choice in one set does not undo the other.
    auto *grupoTipo = new QButtonGroup(this);
    grupoTipo->addButton(RbTemporario);
    grupoTipo->addButton(RbPermanente);
    RbTemporario->setChecked(true);
    topo->addWidget(RbTemporario);
    topo->addWidget(RbPermanente);
    topo->addSpacing(16);
    topo->addWidget(new QLabel(QStringLiteral("Tipo:")));
    BonTipo = comboBeneficio("BonTipo", EditorBeneficio::ListaTipos());
    BonTipo->setMinimumWidth(200);
    topo->addWidget(BonTipo);
    BtnInfTp = nomeadoBeneficio(new QPushButton(QStringLiteral("?")), "BtnInfTp");
    BtnInfTp->setMinimumWidth(36);
    BtnInfTp->setMaximumWidth(40);
    BtnInfTp->setToolTip(QStringLiteral("Tipos de Bônus"));
    topo->addWidget(BtnInfTp);
    LayDur = nomeadoBeneficio(new QWidget, "LayDur");
    auto *ld = new QHBoxLayout(LayDur);
    ld->setContentsMargins(12, 0, 0, 0);
    m_lbTemp = new QLabel(QStringLiteral("Duração em Rodadas:"));
    ld->addWidget(m_lbTemp);
    EdtDur = edit("EdtDur");
    ld->addWidget(EdtDur);
    ld->addStretch();
    topo->addWidget(LayDur);
    topo->addStretch();
    raiz->addLayout(topo);

    auto *corpo = new QHBoxLayout;
    raiz->addLayout(corpo, 1);

    // Abilities, saves, defences, attack and damage.
    auto *caixa1 = new QGroupBox(QStringLiteral("Atributos, Resistências e Defesas"));
    auto *g1 = new QGridLayout(caixa1);
    g1->setVerticalSpacing(3);
    BonFor = edit("BonFor");
    BonDes = edit("BonDes");
    BonCon = edit("BonCon");
    BonInt = edit("BonInt");
    BonSab = edit("BonSab");
    BonCar = edit("BonCar");
    BonFORT = edit("BonFORT");
    BonREF = edit("BonREF");
    BonVON = edit("BonVON");
    BonCA = edit("BonCA");
    BonPV = edit("BonPV");
    const QList<QPair<const char *, QLineEdit *>> curtos = {
        {"For", BonFor}, {"Des", BonDes}, {"Con", BonCon}, {"Int", BonInt},   {"Sab", BonSab}, {"Car", BonCar},
        {"Fort", BonFORT}, {"Ref", BonREF}, {"Von", BonVON}, {"CA", BonCA}, {"PV", BonPV}};
    for (int i = 0; i < curtos.size(); ++i) {
        // Three label and field pairs to a row. For example, "Ref" has i = 7: row 7 / 3 = 2, label
        // in column (7 % 3) * 2 = 2, field in column 3.
        const int linha = i / 3, col = (i % 3) * 2;
        g1->addWidget(new QLabel(QString::fromUtf8(curtos[i].first)), linha, col, Qt::AlignRight);
        g1->addWidget(curtos[i].second, linha, col + 1);
    }
    // The eleven short fields fill rows 0 to 3 (the last has i = 10, and 10 / 3 = 3), so the next
    // free row is 4. From here the last call of each row advances l.
    int l = 4;
    BonTT = edit("BonTT");
    auto *lbTT = new QLabel(QStringLiteral("Todos os Testes:\n(Resistências, Perícias, Habilidades)"));
    g1->addWidget(lbTT, l, 0, 1, 4, Qt::AlignRight);
    g1->addWidget(BonTT, l++, 5);
    BonINI = edit("BonINI");
    BonRM = edit("BonRM");
    g1->addWidget(new QLabel(QStringLiteral("Iniciativa:")), l, 0, 1, 2, Qt::AlignRight);
    g1->addWidget(BonINI, l, 2);
    g1->addWidget(new QLabel(QStringLiteral("RM:")), l, 4, Qt::AlignRight);
    g1->addWidget(BonRM, l++, 5);
    BonRD = edit("BonRD");
    BonRDTP = edit("BonRDTP", 0);
    BonRDTP->setPlaceholderText(QStringLiteral("/mágica"));
    g1->addWidget(new QLabel(QStringLiteral("RD:")), l, 0, 1, 2, Qt::AlignRight);
    g1->addWidget(BonRD, l, 2);
    g1->addWidget(BonRDTP, l++, 3, 1, 3);
    BonRCA = edit("BonRCA");
    g1->addWidget(new QLabel(QStringLiteral("Regeneração Cura Acelerada")), l, 0, 1, 5, Qt::AlignRight);
    g1->addWidget(BonRCA, l++, 5);
    BonAC = edit("BonAC");
    BonDN = edit("BonDN");
    g1->addWidget(new QLabel(QStringLiteral("Acerto:")), l, 0, 1, 2, Qt::AlignRight);
    g1->addWidget(BonAC, l, 2);
    g1->addWidget(new QLabel(QStringLiteral("Dano:")), l, 4, Qt::AlignRight);
    g1->addWidget(BonDN, l++, 5);
    BonTpAtq = comboBeneficio("BonTpAtq", EditorBeneficio::ListaTpAtq());
    g1->addWidget(new QLabel(QStringLiteral("Tp Ataque:")), l, 0, 1, 2, Qt::AlignRight);
    g1->addWidget(BonTpAtq, l++, 2, 1, 4);
    // The die group.
    auto *dados = new QHBoxLayout;
    DN_CUR = comboBeneficio("DN_CUR", EditorBeneficio::ListaDnCur());
    BonDNn = edit("BonDNn", 40);
    BonDNd = comboBeneficio("BonDNd", EditorBeneficio::ListaDados());
    BonDNm = comboBeneficio("BonDNm", EditorBeneficio::ListaModificadores());
    dados->addWidget(DN_CUR);
    dados->addWidget(BonDNn);
    dados->addWidget(BonDNd);
    dados->addWidget(BonDNm);
    g1->addLayout(dados, l++, 0, 1, 6);
    BonDNa = nomeadoBeneficio(new QCheckBox(QStringLiteral("Some-o ao Dano do Ataque")), "BonDNa");
    g1->addWidget(BonDNa, l++, 0, 1, 6);
    // Special attack.
    auto *aes = new QHBoxLayout;
    BonAES = nomeadoBeneficio(new QCheckBox(QStringLiteral("Ataque Especial")), "BonAES");
    BonTst = comboBeneficio("BonTst", EditorBeneficio::ListaTestes());
    BonCD = edit("BonCD", 44);
    BonCD->setPlaceholderText(QStringLiteral("CD"));
    BonEfe = comboBeneficio("BonEfe", EditorBeneficio::ListaEfeitos());
    aes->addWidget(BonAES);
    aes->addWidget(BonTst);
    aes->addWidget(BonCD);
    aes->addWidget(BonEfe);
    g1->addLayout(aes, l++, 0, 1, 6);
    // The empty row after the last one takes the spare height, which keeps the fields packed at
    // the top.
    g1->setRowStretch(l, 1);
    corpo->addWidget(caixa1);

    // Movement, size, feat, actions, special abilities, extra feats.
    auto *caixa2 = new QGroupBox(QStringLiteral("Deslocamento, Talentos e Ações"));
    auto *g2 = new QGridLayout(caixa2);
    g2->setVerticalSpacing(3);
    // Counting starts again for the second box, which has its own grid.
    l = 0;
    BonMOVTP = comboBeneficio("BonMOVTP", EditorBeneficio::ListaMovTp());
    BonVTP = comboBeneficio("BonVTP", EditorBeneficio::ListaVTp());
    BonMOV = edit("BonMOV");
    g2->addWidget(new QLabel(QStringLiteral("Deslocamento:")), l, 0, Qt::AlignRight);
    auto *mov = new QHBoxLayout;
    mov->addWidget(BonMOVTP);
    mov->addWidget(BonVTP);
    mov->addWidget(BonMOV);
    g2->addLayout(mov, l++, 1, 1, 2);
    auto *tam = new QHBoxLayout;
    RgTamanhoD = nomeadoBeneficio(new QRadioButton(QStringLiteral("Diminuir")), "RgTamanhoD");
    RgTamanhoA = nomeadoBeneficio(new QRadioButton(QStringLiteral("Aumentar")), "RgTamanhoA");
    RgTamanhoN = nomeadoBeneficio(new QRadioButton(QStringLiteral("Normal")), "RgTamanhoN");
    auto *grupoTam = new QButtonGroup(this);
    for (QRadioButton *r : {RgTamanhoD, RgTamanhoA, RgTamanhoN}) {
        grupoTam->addButton(r);
        tam->addWidget(r);
    }
    tam->addStretch();
    RgTamanhoN->setChecked(true);
    g2->addWidget(new QLabel(QStringLiteral("Tamanho:")), l, 0, Qt::AlignRight);
    g2->addLayout(tam, l++, 1, 1, 2);
    BonTAL = comboBeneficio("BonTAL");
    BonTAL->setMinimumWidth(220);
    BonTALBon = edit("BonTALBon");
    g2->addWidget(new QLabel(QStringLiteral("Talento:")), l, 0, Qt::AlignRight);
    g2->addWidget(BonTAL, l, 1);
    g2->addWidget(BonTALBon, l++, 2);
    BonAcao1 = comboBeneficio("BonAcao1", EditorBeneficio::ListaAcoes());
    BonAcao2 = comboBeneficio("BonAcao2", EditorBeneficio::ListaAcoes());
    BonAcaoBon1 = edit("BonAcaoBon1");
    BonAcaoBon2 = edit("BonAcaoBon2");
    g2->addWidget(new QLabel(QStringLiteral("Ação:")), l, 0, Qt::AlignRight);
    g2->addWidget(BonAcao1, l, 1);
    g2->addWidget(BonAcaoBon1, l++, 2);
    g2->addWidget(new QLabel(QStringLiteral("Ação:")), l, 0, Qt::AlignRight);
    g2->addWidget(BonAcao2, l, 1);
    g2->addWidget(BonAcaoBon2, l++, 2);
    BonESP1 = comboBeneficio("BonESP1");
    BonESP2 = comboBeneficio("BonESP2");
    BonESPBon1 = edit("BonESPBon1");
    BonESPBon2 = edit("BonESPBon2");
    g2->addWidget(new QLabel(QStringLiteral("Especiais:")), l, 0, Qt::AlignRight);
    g2->addWidget(BonESP1, l, 1);
    g2->addWidget(BonESPBon1, l++, 2);
    g2->addWidget(new QLabel(QStringLiteral("Especiais:")), l, 0, Qt::AlignRight);
    g2->addWidget(BonESP2, l, 1);
    g2->addWidget(BonESPBon2, l++, 2);
    LayNTA = nomeadoBeneficio(new QWidget, "LayNTA");
    auto *nta = new QHBoxLayout(LayNTA);
    nta->setContentsMargins(0, 0, 0, 0);
    CmbNTA = comboBeneficio("CmbNTA", EditorBeneficio::ListaNTA());
    CmbNTANv = comboBeneficio("CmbNTANv", EditorBeneficio::ListaNTANv());
    BtnInfExt = nomeadoBeneficio(new QPushButton(QStringLiteral("?")), "BtnInfExt");
    BtnInfExt->setMinimumWidth(36);
    BtnInfExt->setMaximumWidth(40);
    BtnInfExt->setToolTip(QStringLiteral("Talentos Extras"));
    nta->addWidget(new QLabel(QStringLiteral("Quantidade de Talentos  Extras:")));
    nta->addWidget(CmbNTA);
    nta->addWidget(new QLabel(QStringLiteral("No Nível")));
    nta->addWidget(CmbNTANv);
    nta->addWidget(BtnInfExt);
    nta->addStretch();
    g2->addWidget(LayNTA, l++, 0, 1, 3);
    // The catalogue's action guide and maximum.
    LayCatalogo = nomeadoBeneficio(new QWidget, "LayCatalogo");
    auto *cat = new QHBoxLayout(LayCatalogo);
    cat->setContentsMargins(0, 0, 0, 0);
    CmbAcao = comboBeneficio("CmbAcao", acoesCatalogo());
    EdtMax = edit("EdtMax");
    cat->addWidget(new QLabel(QStringLiteral("Guia de Ações:")));
    cat->addWidget(CmbAcao, 1);
    cat->addWidget(new QLabel(QStringLiteral("Valor de 1 a")));
    cat->addWidget(EdtMax);
    g2->addWidget(LayCatalogo, l++, 0, 1, 3);
    g2->setRowStretch(l, 1);
    corpo->addWidget(caixa2);

    // Skills.
    auto *caixa3 = new QGroupBox(QStringLiteral("Perícias"));
    auto *g3 = new QVBoxLayout(caixa3);
    // Holds just the heading row until SetPerms adds one row per skill.
    GridPRC = nomeadoBeneficio(new QTableWidget(1, 4), "GridPRC");
    GridPRC->horizontalHeader()->hide();
    GridPRC->verticalHeader()->hide();
    GridPRC->verticalHeader()->setDefaultSectionSize(18);
    // The hidden column carries the skill's id, by which Aplica finds the row for a value.
    GridPRC->setColumnHidden(0, true);
    GridPRC->setColumnWidth(2, 80);
    GridPRC->setColumnWidth(3, 40);
    GridPRC->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    GridPRC->setMinimumWidth(300);
    cabecalho(GridPRC, {QStringLiteral("ID"), QStringLiteral("PERICIA"), QStringLiteral("TIPO"), QStringLiteral("Val")});
    g3->addWidget(GridPRC);
    corpo->addWidget(caixa3, 1);

    // Spell-like abilities.
    LayHSM = nomeadoBeneficio(new QGroupBox(QStringLiteral("Habilidades Similares à Magia")), "LayHSM");
    auto *gh = new QGridLayout(LayHSM);
    gh->setVerticalSpacing(3);
    EdtHsm = edit("EdtHsm", 0);
    EdtHsm->setPlaceholderText(QStringLiteral("Nome da magia"));
    BtnLocHSM = nomeadoBeneficio(new QPushButton(QStringLiteral("Procurar")), "BtnLocHSM");
    CmbTpHSM = comboBeneficio("CmbTpHSM", EditorBeneficio::ListaTpHSM());
    CmbTpHSM->setCurrentIndex(1);
    CmbDia = comboBeneficio("CmbDia", EditorBeneficio::ListaDia());
    CmbCla = comboBeneficio("CmbCla");
    CmbCla->setMinimumWidth(110);
    CmbNv = comboBeneficio("CmbNv");
    BtnMagAdd = nomeadoBeneficio(new QPushButton(QStringLiteral("Adicionar")), "BtnMagAdd");
    BtnDelHSM = nomeadoBeneficio(new QPushButton(QStringLiteral("Excluir")), "BtnDelHSM");
    auto *busca = new QHBoxLayout;
    busca->setSpacing(6);
    busca->addWidget(EdtHsm, 1);
    busca->addWidget(BtnLocHSM);
    busca->addWidget(CmbTpHSM);
    busca->addWidget(new QLabel(QStringLiteral("Dia:")));
    busca->addWidget(CmbDia);
    busca->addWidget(new QLabel(QStringLiteral("Classe:")));
    busca->addWidget(CmbCla);
    busca->addWidget(new QLabel(QStringLiteral("NC:")));
    busca->addWidget(CmbNv);
    busca->addWidget(BtnMagAdd);
    busca->addWidget(BtnDelHSM);
    gh->addLayout(busca, 0, 0);
    GridHSM = nomeadoBeneficio(new QTableWidget(1, 6), "GridHSM");
    GridHSM->horizontalHeader()->hide();
    GridHSM->verticalHeader()->hide();
    GridHSM->verticalHeader()->setDefaultSectionSize(18);
    GridHSM->setColumnHidden(HId, true);
    GridHSM->setColumnHidden(HTipo, false);
    GridHSM->horizontalHeader()->setSectionResizeMode(HNome, QHeaderView::Stretch);
    GridHSM->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridHSM->setSelectionMode(QAbstractItemView::SingleSelection);
    GridHSM->setMinimumHeight(96);
    cabecalho(GridHSM, {QStringLiteral("ID"), QStringLiteral("Habilidade Similar à Magia"), QStringLiteral("/Dia"),
                        QStringLiteral("NC"), QStringLiteral("ID_CLA"), QStringLiteral("TIPO")});
    gh->addWidget(GridHSM, 1, 0);
    raiz->addWidget(LayHSM);

    // The string.
    auto *linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("String:")));
    EdtBen = edit("EdtBen", 0);
    // Read-only by default; SetVariante decides whether it may be edited.
    EdtBen->setReadOnly(true);
    linha->addWidget(EdtBen, 1);
    BtnLmp = nomeadoBeneficio(new QPushButton(QStringLiteral("Limpar")), "BtnLmp");
    linha->addWidget(BtnLmp);
    raiz->addLayout(linha);

    // Bindings: leaving an edit, changing a list, ending a cell edit rebuild the string.
    for (QLineEdit *e : {BonFor, BonDes, BonCon, BonInt, BonSab, BonCar, BonREF, BonFORT, BonPV, BonCA, BonVON, BonTT,
                         BonRDTP, BonRD, BonRM, BonINI, BonRCA, BonAC, BonDN, EdtDur, BonDNn, BonCD, BonMOV, BonTALBon,
                         BonAcaoBon1, BonAcaoBon2, BonESPBon1, BonESPBon2, EdtMax})
        connect(e, &QLineEdit::editingFinished, this, [this] {
            // editingFinished comes on Enter or on leaving the field, not at each keystroke, and
            // setText does not raise it.
            if (!Livre())
                return;
            // EdtNome may be null. When present, its text is tidied before SetBon, because Valores
            // reads the name from it.
            if (EdtNome)
                EdtNome->setText(Uteis::StripQuotesCommas(EdtNome->text()));
            SetBon();
        });
    for (QComboBox *c : {BonTpAtq, BonMOVTP, BonVTP, BonTAL, BonAcao1, BonAcao2, BonESP1, BonESP2, BonTipo, DN_CUR,
                         BonDNm, BonDNd, BonTst, BonEfe, CmbNTA, CmbNTANv, CmbAcao})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            // Unlike editingFinished, this signal also fires when code changes the index, so
            // without the test Aplica would cause one rebuild per list.
            if (Livre())
                SetBon();
        });
    for (QAbstractButton *b : std::initializer_list<QAbstractButton *>{BonDNa, RgTamanhoD, RgTamanhoA, RgTamanhoN})
        connect(b, &QAbstractButton::toggled, this, [this](bool ligado) {
            // Changing the size raises two signals, one button going off and another going on;
            // only the second rebuilds, so one change builds once. A check box sends a single
            // signal, so it must rebuild in both directions.
            if (ligado || qobject_cast<QCheckBox *>(sender()))
                if (Livre())
                    SetBon();
        });
    connect(BonAES, &QCheckBox::toggled, this, [this] {
        // Runs outside the test, because the special attack fields must follow the box during a
        // fill as well.
        BonAESChange();
        if (Livre())
            SetBon();
    });
    // One button is enough: the two exclude each other, so any change of the pair toggles this
    // one.
    connect(RbTemporario, &QRadioButton::toggled, this, [this] {
        MostraLinhas();
        if (Livre())
            SetBon();
    });
    // Catches typing in a cell, but also each item that poe sets, hence the test.
    for (QTableWidget *g : {GridPRC, GridHSM})
        connect(g, &QTableWidget::itemChanged, this, [this] {
            if (Livre())
                SetBon();
        });
    connect(BtnLmp, &QPushButton::clicked, this, [this] {
        // Clearing emits nothing by itself; SetBon then reports the emptied form through Mudou.
        BtnLmpClick();
        if (Livre())
            SetBon();
    });
    connect(BtnInfTp, &QPushButton::clicked, this, &TPainelBeneficio::BtnInfTpClick);
    connect(BtnInfExt, &QPushButton::clicked, this, &TPainelBeneficio::BtnInfExtClick);
    connect(EdtHsm, &QLineEdit::textChanged, this, &TPainelBeneficio::EdtHsmChange);
    connect(CmbCla, &QComboBox::currentIndexChanged, this, &TPainelBeneficio::CmbClaChange);
    // A new daily count also refills the caster levels, which GridHSMCellClick has to allow for.
    connect(CmbDia, &QComboBox::currentIndexChanged, this, &TPainelBeneficio::CmbClaChange);
    connect(BtnMagAdd, &QPushButton::clicked, this, &TPainelBeneficio::BtnMagAddClick);
    connect(BtnDelHSM, &QPushButton::clicked, this, &TPainelBeneficio::BtnDelHSMClick);
    connect(BtnLocHSM, &QPushButton::clicked, this, &TPainelBeneficio::BtnLocHSMClick);
    connect(GridHSM, &QTableWidget::cellClicked, this, [this](int r, int) { GridHSMCellClick(r); });

    SetVariante(variante);
    // BtnLmpClick leaves the flag false. Restoring it keeps a host that builds this panel during
    // its own set-up marked as busy.
    const bool antes = Sessao().vMontando;
    BtnLmpClick();
    Sessao().vMontando = antes;
}

// True only when a change can be taken as the user's: no fill under way, Crinado unset and the
// form ready.
bool TPainelBeneficio::Livre()
{
    const TSessao &s = Sessao();
    return !s.vMontando && !s.Crinado && s.FormReady;
}

EditorBeneficio::IConsultas &TPainelBeneficio::consultas()
{
    // Queries given to this panel win over the shared ones.
    return m_consultas ? *m_consultas : EditorBeneficio::ConsultasRegras();
}

void TPainelBeneficio::SetVariante(EditorBeneficio::Variante v)
{
    // Stored first, since MostraLinhas below chooses the rows by it.
    m_variante = v;
    const bool bonus = v == EditorBeneficio::Variante::Bonus;
    RbTemporario->setText(bonus ? QStringLiteral("Temporário") : QStringLiteral("Bônus Condicional"));
    RbPermanente->setText(bonus ? QStringLiteral("Permanente") : QStringLiteral("Bônus Fixo"));
    // Only support (access level 5) edits the raw string of a catalogue entry by hand.
    EdtBen->setReadOnly(!(v == EditorBeneficio::Variante::Catalogo && Sessao().vAcesso >= 5));
    MostraLinhas();
}

// Shows the rows that fit the variant and the kind. For Bonus and permanent, the spell-like group
// appears and the extra feats can be chosen; for Bonus and temporary, the group goes and the feats
// are locked. The other variants hide both. The duration depends on the kind alone.
void TPainelBeneficio::MostraLinhas()
{
    const bool bonus = m_variante == EditorBeneficio::Variante::Bonus;
    const bool temp = RbTemporario->isChecked();
    LayDur->setVisible(temp);
    LayHSM->setVisible(bonus && !temp);
    LayNTA->setVisible(bonus);
    // The help beside the row stays usable; only the choices wait for "Permanente".
    CmbNTA->setEnabled(bonus && !temp);
    CmbNTANv->setEnabled(bonus && !temp);
    LayCatalogo->setVisible(m_variante == EditorBeneficio::Variante::Catalogo);
}

bool TPainelBeneficio::Temporario() const
{
    return RbTemporario->isChecked();
}

// Switches on the wanted button instead of switching off the other: in an exclusive group Qt does
// not let the checked button be unchecked directly.
void TPainelBeneficio::SetTemporario(bool t)
{
    (t ? RbTemporario : RbPermanente)->setChecked(true);
}

// Adds a blank entry and then the items, so after a clear the item at position n of the list
// stands at index n + 1. Without limpar the new entries go after the old ones.
void TPainelBeneficio::CopulaCombo(QComboBox *combo, bool limpar, const QString &lista)
{
    if (limpar)
        combo->clear();
    combo->addItem(QString());
    combo->addItems(PaginaNiveis::ItensCombo(lista));
}

// Loads what comes from the rules: skills, feats and specials. It rebuilds the skill rows blank
// and drops the spell rows, so call it before GetBon, not after.
void TPainelBeneficio::SetPerms()
{
    // Saved and restored instead of simply cleared, so this can run inside a host's own fill.
    const bool antes = Sessao().vMontando;
    Sessao().vMontando = true;
    const QList<EditorBeneficio::TPericia> pericias = EditorBeneficio::PericiasRegras();
    // One row more than there are skills, for the headings; skill i goes to row i + 1.
    GridPRC->setRowCount(1 + int(pericias.size()));
    for (int i = 0; i < pericias.size(); ++i) {
        poe(GridPRC, i + 1, 0, pericias[i].id, false);
        poe(GridPRC, i + 1, 1, pericias[i].pericia, false);
        poe(GridPRC, i + 1, 2, QString(), true);
        poe(GridPRC, i + 1, 3, QString(), true);
    }
    BonTAL->clear();
    BonTAL->addItem(QString());
    BonTAL->addItems(EditorBeneficio::TalentosRegras());
    // Nothing selected yet. BtnLmpClick later moves these lists to their blank entry.
    BonTAL->setCurrentIndex(-1);
    for (QComboBox *c : {BonESP1, BonESP2}) {
        c->clear();
        c->addItem(QString());
        c->addItems(EditorBeneficio::EspeciaisRegras());
        c->setCurrentIndex(-1);
    }
    GridHSM->setRowCount(1);
    Sessao().vMontando = antes;
    MostraLinhas();
}

// Takes a snapshot of the widgets without changing any. Fixed lists travel as an index, -1 for no
// choice. Feats and specials travel as text, because their position depends on what SetPerms
// loaded.
EditorBeneficio::TPainel TPainelBeneficio::Valores() const
{
    EditorBeneficio::TPainel p;
    p.For = BonFor->text();
    p.Des = BonDes->text();
    p.Con = BonCon->text();
    p.Int = BonInt->text();
    p.Sab = BonSab->text();
    p.Car = BonCar->text();
    p.FORT = BonFORT->text();
    p.REF = BonREF->text();
    p.VON = BonVON->text();
    p.CA = BonCA->text();
    p.PV = BonPV->text();
    p.TT = BonTT->text();
    p.INI = BonINI->text();
    p.RM = BonRM->text();
    p.RD = BonRD->text();
    p.RDTP = BonRDTP->text();
    p.RCA = BonRCA->text();
    p.AC = BonAC->text();
    p.DN = BonDN->text();
    // The name belongs to an optional field, so a panel without it gives an empty name.
    p.Nome = EdtNome ? EdtNome->text() : QString();
    p.TpAtq = BonTpAtq->currentIndex();
    p.MovTp = BonMOVTP->currentIndex();
    p.VTp = BonVTP->currentIndex();
    p.Mov = BonMOV->text();
    p.Tal = mostrado(BonTAL);
    p.TalBon = BonTALBon->text();
    p.Acao1 = BonAcao1->currentIndex();
    p.Acao2 = BonAcao2->currentIndex();
    p.AcaoBon1 = BonAcaoBon1->text();
    p.AcaoBon2 = BonAcaoBon2->text();
    p.Esp1 = mostrado(BonESP1);
    p.Esp2 = mostrado(BonESP2);
    p.EspBon1 = BonESPBon1->text();
    p.EspBon2 = BonESPBon2->text();
    // Skills without a value are passed on too; nothing is filtered here.
    for (int r = 1; r < GridPRC->rowCount(); ++r)
        p.Pericias << EditorBeneficio::TPericia{celulaBeneficio(GridPRC, r, 0), celulaBeneficio(GridPRC, r, 1), celulaBeneficio(GridPRC, r, 2),
                               celulaBeneficio(GridPRC, r, 3)};
    p.Tipo = BonTipo->currentIndex();
    p.Dur = EdtDur->text();
    p.DnCur = DN_CUR->currentIndex();
    p.DnN = BonDNn->text();
    p.DnD = BonDNd->currentIndex();
    p.DnM = BonDNm->currentIndex();
    p.DnA = BonDNa->isChecked();
    p.Aes = BonAES->isChecked();
    p.Tst = BonTst->currentIndex();
    p.CD = BonCD->text();
    p.Efe = BonEfe->currentIndex();
    // Whatever is neither larger nor smaller counts as normal, so no third test is needed.
    p.Tam = RgTamanhoA->isChecked()   ? EditorBeneficio::Tamanho::Aumentar
            : RgTamanhoD->isChecked() ? EditorBeneficio::Tamanho::Diminuir
                                      : EditorBeneficio::Tamanho::Normal;
    p.NTA = CmbNTA->currentIndex();
    p.NTANv = CmbNTANv->currentIndex();
    for (int r = 1; r < GridHSM->rowCount(); ++r)
        p.Hsm << EditorBeneficio::THsm{celulaBeneficio(GridHSM, r, HId),  celulaBeneficio(GridHSM, r, HNome), celulaBeneficio(GridHSM, r, HDia),
                      celulaBeneficio(GridHSM, r, HNC),  celulaBeneficio(GridHSM, r, HCla),  celulaBeneficio(GridHSM, r, HTipo)};
    p.Temporario = RbTemporario->isChecked();
    return p;
}

// The reverse of Valores, except that the name and the shown string are not written. It holds
// vMontando throughout and then restores the value it found, so it can be called inside a larger
// fill such as GetBon.
void TPainelBeneficio::Aplica(const EditorBeneficio::TPainel &p)
{
    const bool antes = Sessao().vMontando;
    Sessao().vMontando = true;
    const QList<QPair<QLineEdit *, QString>> textos = {
        {BonFor, p.For},       {BonDes, p.Des},       {BonCon, p.Con},         {BonInt, p.Int},
        {BonSab, p.Sab},       {BonCar, p.Car},       {BonFORT, p.FORT},       {BonREF, p.REF},
        {BonVON, p.VON},       {BonCA, p.CA},         {BonPV, p.PV},           {BonTT, p.TT},
        {BonINI, p.INI},       {BonRM, p.RM},         {BonRD, p.RD},           {BonRDTP, p.RDTP},
        {BonRCA, p.RCA},       {BonAC, p.AC},         {BonDN, p.DN},           {BonMOV, p.Mov},
        {BonTALBon, p.TalBon}, {BonAcaoBon1, p.AcaoBon1}, {BonAcaoBon2, p.AcaoBon2}, {BonESPBon1, p.EspBon1},
        {BonESPBon2, p.EspBon2}, {EdtDur, p.Dur},     {BonDNn, p.DnN},         {BonCD, p.CD}};
    for (const auto &t : textos)
        t.first->setText(t.second);
    const QList<QPair<QComboBox *, int>> listas = {
        {BonTpAtq, p.TpAtq}, {BonMOVTP, p.MovTp}, {BonVTP, p.VTp}, {BonAcao1, p.Acao1}, {BonAcao2, p.Acao2},
        {BonTipo, p.Tipo},   {DN_CUR, p.DnCur},   {BonDNd, p.DnD}, {BonDNm, p.DnM},     {BonTst, p.Tst},
        {BonEfe, p.Efe},     {CmbNTA, p.NTA},     {CmbNTANv, p.NTANv}};
    for (const auto &l : listas)
        l.first->setCurrentIndex(l.second);
    // These three are found by text, so the lists must be loaded already: a name that is not there
    // gives -1 and shows nothing.
    BonTAL->setCurrentIndex(BonTAL->findText(p.Tal));
    BonESP1->setCurrentIndex(BonESP1->findText(p.Esp1));
    BonESP2->setCurrentIndex(BonESP2->findText(p.Esp2));
    BonDNa->setChecked(p.DnA);
    BonAES->setChecked(p.Aes);
    // Called directly because setChecked raises no signal when the box already had that state, and
    // the fields would then keep their old enabling.
    BonAESChange();
    (p.Tam == EditorBeneficio::Tamanho::Aumentar ? RgTamanhoA : p.Tam == EditorBeneficio::Tamanho::Diminuir ? RgTamanhoD : RgTamanhoN)->setChecked(true);
    // Goes through the grid's rows, not the given skills: a skill missing from p is blanked, an id
    // without a row is passed over, and if an id came twice the last one would win.
    for (int r = 1; r < GridPRC->rowCount(); ++r) {
        const QString id = celulaBeneficio(GridPRC, r, 0);
        QString tipo, val;
        for (const EditorBeneficio::TPericia &t : p.Pericias)
            if (t.id == id) {
                tipo = t.tipo;
                val = t.val;
            }
        poe(GridPRC, r, 2, tipo, true);
        poe(GridPRC, r, 3, val, true);
    }
    // Resizing to the headings plus the given spells also removes surplus rows: two spells leave
    // three rows.
    GridHSM->setRowCount(1 + int(p.Hsm.size()));
    for (int i = 0; i < p.Hsm.size(); ++i) {
        const EditorBeneficio::THsm &h = p.Hsm[i];
        const QStringList cel = {h.id, h.nome, h.dia, h.nc, h.idCla, h.tipo};
        // Only the daily count and the caster level may be typed over. The id, name, class and
        // type stay as they were chosen.
        for (int c = 0; c < cel.size(); ++c)
            poe(GridHSM, i + 1, c, cel[c], c == HDia || c == HNC);
    }
    // If this changes the kind, the toggle still runs MostraLinhas, while the flag holds back the
    // rebuild.
    SetTemporario(p.Temporario);
    Sessao().vMontando = antes;
}

// Empties the form but keeps the loaded skill rows and the temporary or permanent choice. It ends
// with vMontando false whatever it was before, so a caller in the middle of a fill must set the
// flag again, as GetBon does.
void TPainelBeneficio::BtnLmpClick()
{
    Sessao().vMontando = true;
    EdtBen->clear();
    QList<EditorBeneficio::TPericia> pericias;
    // Each skill keeps its id and name and gets a blank type and value, so that Aplica finds the
    // rows and clears them.
    for (int r = 1; r < GridPRC->rowCount(); ++r)
        pericias << EditorBeneficio::TPericia{celulaBeneficio(GridPRC, r, 0), celulaBeneficio(GridPRC, r, 1), {}, {}};
    EditorBeneficio::TPainel p = Limpo(pericias, RbTemporario->isChecked());
    p.Tal.clear();
    Aplica(p);
    // Goes to the blank entry SetPerms puts first, or to no entry while the list is still empty.
    BonTAL->setCurrentIndex(BonTAL->count() ? 0 : -1);
    BonESP1->setCurrentIndex(BonESP1->count() ? 0 : -1);
    BonESP2->setCurrentIndex(BonESP2->count() ? 0 : -1);
    Sessao().vMontando = false;
}

// Loads a string into the form. Clearing first means that nothing from the previous entry remains
// where the new text is silent, and blank text simply ends with the clean form. Mudou is not
// emitted, as the text is shown as given and not rebuilt.
void TPainelBeneficio::GetBon(const QString &texto)
{
    BtnLmpClick();
    MostraLinhas();
    if (texto.trimmed().isEmpty())
        return;
    // Needed again, since BtnLmpClick has just dropped the flag.
    Sessao().vMontando = true;
    EdtBen->setText(texto);
    // Valores is taken from the cleared form, so Le starts from blank fields together with the
    // loaded skill rows.
    Aplica(Le(texto, m_variante, Valores(), consultas()));
    // Run once more because the text may have changed the kind, and the visible rows depend on it.
    MostraLinhas();
    Sessao().vMontando = false;
}

// The entry point for a change by the user. It does not test Livre itself, so signal handlers must
// do so before they call it.
void TPainelBeneficio::SetBon()
{
    BonAESChange();
    Monta();
}

void TPainelBeneficio::Monta()
{
    // The namespace is needed: plain Monta would name this class's own method.
    const QString s = EditorBeneficio::Monta(Valores(), m_variante, consultas());
    EdtBen->setText(s);
    // Sent on each rebuild, even if the string came out the same.
    emit Mudou(s);
}

// Reads the box itself, so where SetVariante allows typing, edits made by hand are included.
QString TPainelBeneficio::Texto() const
{
    return EdtBen->text();
}

// Locks the special attack fields while the box is off. Their contents stay, and Valores still
// reads them beside the box's state.
void TPainelBeneficio::BonAESChange()
{
    const bool on = BonAES->isChecked();
    BonTst->setEnabled(on);
    BonCD->setEnabled(on);
    BonEfe->setEnabled(on);
}

void TPainelBeneficio::BtnInfTpClick()
{
    // Makes Livre false, so changes here cause no rebuild until the flag is set again. The other
    // help button does the same.
    Sessao().FormReady = false;
    Descricoes::Ler(window(), QStringLiteral("142"), QStringLiteral("Tipos de Bônus"), 11);
}

void TPainelBeneficio::BtnInfExtClick()
{
    Sessao().FormReady = false;
    Descricoes::Ler(window(), QStringLiteral("304"), QStringLiteral("Talentos Extras"), 11);
}

// Searches as the name is typed and, once a spell is settled, offers its classes. It runs on each
// change of the text, whether typed or set by code outside a fill.
void TPainelBeneficio::EdtHsmChange()
{
    TSessao &s = Sessao();
    const QString texto = EdtHsm->text();
    // Shorter texts are not searched: "Lu" stops here, "Luz" goes on.
    if (s.vMontando || texto.size() <= 2)
        return;
    const QList<BuscaHSM::TMagia> linhas = BuscaHSM::Procura(texto, BuscaHSM::Banidos(Campanha().vBanMAG));
    const BuscaHSM::TEscolha e = BuscaHSM::Escolhe(texto, linhas);
    // A negative line means that no spell was settled on.
    if (e.linha < 0)
        return;
    s.vItem.vIdMagia = linhas[e.linha].id;
    // Set before the text is rewritten, or setText would start this same search again from inside.
    s.vMontando = true;
    if (e.reescreve)
        EdtHsm->setText(linhas[e.linha].nome);
    if (s.vItem.vIdMagia.isEmpty()) {
        // This exit has to drop the flag by hand, or the form would stay deaf to later changes.
        s.vMontando = false;
        return;
    }
    const BuscaHSM::TEntradas ent =
        BuscaHSM::Entradas(BuscaHSM::Classes(s.vItem.vIdMagia), BuscaHSM::ClasseEscolhida());
    // The blank entry shifts the classes by one: a default of 2 is selected at index 3, and a
    // negative default selects the blank at 0. ClasseEscolhida above supplies the class preferred
    // from the last choice.
    CopulaCombo(CmbCla, true, ent.entradas.join(QLatin1Char(',')));
    // After the blank entry.
    CmbCla->setCurrentIndex(ent.padrao < 0 ? 0 : ent.padrao + 1);
    // Dropped before the call below, because CmbClaChange does nothing during a fill. The signals
    // raised while filling were ignored for the same reason, so this one call replaces them.
    s.vMontando = false;
    CmbClaChange();
}

// Offers the caster levels for the chosen class, starting from the minimum for that class and
// spell level, and remembers the class for BtnMagAddClick.
void TPainelBeneficio::CmbClaChange()
{
    if (!Livre())
        return;
    // Cleared before the tests below, so a blank class does not leave the levels of the previous
    // one on offer.
    CmbNv->clear();
    const QString e = mostrado(CmbCla);
    // A blank entry names no spell level: nothing to look up.
    const int circulo = BuscaHSM::Circulo(e);
    if (e.trimmed().isEmpty() || circulo < 0)
        return;
    const QString id = BuscaHSM::IdClasse(BuscaHSM::Abreviatura(e));
    BuscaHSM::ClasseEscolhida() = id;
    const bool antes = Sessao().vMontando;
    Sessao().vMontando = true;
    CmbNv->addItems(BuscaHSM::Niveis(BuscaHSM::NivelMinimo(id, circulo)));
    // The first level offered becomes the choice; an empty list has none.
    CmbNv->setCurrentIndex(CmbNv->count() ? 0 : -1);
    Sessao().vMontando = antes;
}

// Appends the spell described by the search row, without looking for an equal one. The flag covers
// the six cells, so the string is built once, by the call at the end.
void TPainelBeneficio::BtnMagAddClick()
{
    const bool antes = Sessao().vMontando;
    Sessao().vMontando = true;
    // The old row count is the index of the new row: with headings alone it is 1, the first data
    // row. The grid must grow before the cells are set, as an item outside it is not accepted.
    const int r = GridHSM->rowCount();
    GridHSM->setRowCount(r + 1);
    // The id and class come from the shared search state, not from the visible text, so the search
    // must have settled them beforehand.
    const QStringList cel = {Sessao().vItem.vIdMagia, EdtHsm->text(),       mostrado(CmbDia),
                             mostrado(CmbNv),         BuscaHSM::ClasseEscolhida(), mostrado(CmbTpHSM)};
    for (int c = 0; c < cel.size(); ++c)
        poe(GridHSM, r, c, cel[c], c == HDia || c == HNC);
    Sessao().vMontando = antes;
    SetBon();
}

void TPainelBeneficio::BtnDelHSMClick()
{
    const int r = GridHSM->currentRow();
    // Row 0 holds the headings and must stay; with no current cell the row is -1.
    if (r < 1 || r >= GridHSM->rowCount())
        return;
    const bool antes = Sessao().vMontando;
    Sessao().vMontando = true;
    GridHSM->removeRow(r);
    // The search row is emptied under the flag, so these resets start no lookup.
    EdtHsm->clear();
    CmbCla->setCurrentIndex(-1);
    CmbNv->setCurrentIndex(-1);
    Sessao().vMontando = antes;
    SetBon();
}

// Brings a row's values back into the search row. The headings are left alone. The order below
// matters, because each step can refill lists that a later one selects from.
void TPainelBeneficio::GridHSMCellClick(int row)
{
    if (row < 1 || row >= GridHSM->rowCount())
        return;
    Sessao().vItem.vIdMagia = celulaBeneficio(GridHSM, row, HId);
    // Set before the name, since the search that follows uses this class as the default in CmbCla.
    BuscaHSM::ClasseEscolhida() = celulaBeneficio(GridHSM, row, HCla);
    const QString nome = celulaBeneficio(GridHSM, row, HNome);
    // Setting an equal text raises no textChanged, so the search is then called directly;
    // otherwise setText starts it.
    if (EdtHsm->text() == nome)
        EdtHsmChange();
    else
        EdtHsm->setText(nome);
    // The daily count goes before the level: changing it can run CmbClaChange, which refills CmbNv
    // and selects its first level. In the other order the row's own level would be lost.
    CmbDia->setCurrentIndex(CmbDia->findText(celulaBeneficio(GridHSM, row, HDia)));
    CmbNv->setCurrentIndex(CmbNv->findText(celulaBeneficio(GridHSM, row, HNC)));
    CmbTpHSM->setCurrentIndex(CmbTpHSM->findText(celulaBeneficio(GridHSM, row, HTipo)));
}

// Opens the browser for picking a spell. The request carries this panel in its destino, and
// FormReady goes false so that nothing here rebuilds meanwhile.
void TPainelBeneficio::BtnLocHSMClick()
{
    Descricoes::TPedidoEscolha p;
    p.PickKind = QStringLiteral("Magia para HSM");
    p.destino.nome = QStringLiteral("FrmBonus");
    p.destino.dono = this;
    p.destino.bonus = this;
    Sessao().FormReady = false;
    Aparencia::GetSize(window());
    Descricoes::Escolher(window(), p);
}

// Takes a spell name as if it had been typed. FormReady should be true again by then: the search
// itself runs without it, but CmbClaChange would return early and leave the levels as they were.
void TPainelBeneficio::MagiaEscolhida(const QString &nome)
{
    // As with a click in the grid, an equal text raises no signal and the search has to be called.
    if (EdtHsm->text() == nome)
        EdtHsmChange();
    else
        EdtHsm->setText(nome);
}

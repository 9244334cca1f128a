#include "PainelTesouros.h"

#include "Campos.h"
#include "Combate.h"
#include "FrmXP_PO.h"
#include "GradeIniciativa.h"
#include "Mensagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

const char *const kNomePainelTesouros = "PainelTesouros";

QString tesourosDigitos(const QString &t)
{
    QString d = t;
    d.removeIf([](QChar c) { return !c.isDigit(); });
    return d.left(3);
}

}

TPainelTesouros::TPainelTesouros(TFrmXP_PO &form)
    : QWidget(form.LayTesouros)
    , fontes(Espolios::FontesPadrao())
    , m_form(form)
{
    setObjectName(QLatin1String(kNomePainelTesouros));
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);

    auto *conf = new QGridLayout;
    LbConf = new QLabel(QStringLiteral("Configurações (Nível do Encontro: 0)"), this);
    LbConf->setObjectName(QStringLiteral("LbConf"));
    QFont f = LbConf->font();
    f.setBold(true);
    LbConf->setFont(f);
    conf->addWidget(LbConf, 0, 0, 1, 4);
    conf->addWidget(new QLabel(QStringLiteral("Valor Total dos Tesouros"), this), 1, 0);
    EdtVal = new QLineEdit(this);
    EdtVal->setObjectName(QStringLiteral("EdtVal"));
    EdtVal->setMaxLength(9);
    EdtVal->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    conf->addWidget(EdtVal, 1, 1);
    conf->addWidget(new QLabel(QStringLiteral("Percentual em Moeda:"), this), 1, 2);
    EdtPer = new QLineEdit(this);
    EdtPer->setObjectName(QStringLiteral("EdtPer"));
    EdtPer->setMaxLength(4);
    conf->addWidget(EdtPer, 1, 3);
    conf->addWidget(new QLabel(QStringLiteral("Formato do Tesouro"), this), 2, 0);
    CmbForma = new QComboBox(this);
    CmbForma->setObjectName(QStringLiteral("CmbForma"));
    CmbForma->addItems(Espolios::NomesFormatos());
    CmbForma->setCurrentIndex(-1);
    conf->addWidget(CmbForma, 2, 1, 1, 2);
    LaySort = new QWidget(this);
    auto *s = new QHBoxLayout(LaySort);
    s->setContentsMargins(0, 0, 0, 0);
    BtnSort = new QPushButton(QStringLiteral("Sortear Aleatórios"), LaySort);
    BtnSort->setObjectName(QStringLiteral("BtnSort"));
    s->addWidget(BtnSort);
    LaySort->hide();
    conf->addWidget(LaySort, 2, 3);
    RbIden = new QRadioButton(QStringLiteral("Ao enviar marcar todos os itens como Identificados"), this);
    RbNIF = new QRadioButton(QStringLiteral("Itens NÃO Identificados Funcionam Normalmente"), this);
    RbNINF = new QRadioButton(QStringLiteral("Itens NÃO Identificados NÃO podem ser usados"), this);
    auto *geral = new QButtonGroup(this);
    int linha = 3;
    for (QRadioButton *r : {RbIden, RbNIF, RbNINF}) {
        geral->addButton(r);
        conf->addWidget(r, linha++, 0, 1, 4);
    }
    RbIden->setObjectName(QStringLiteral("RbIden"));
    RbNIF->setObjectName(QStringLiteral("RbNIF"));
    RbNINF->setObjectName(QStringLiteral("RbNINF"));
    v->addLayout(conf);

    GridItens = new QTableWidget(0, Espolios::NColunas, this);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels(Espolios::TGridItens::Cabecalhos());
    GridItens->verticalHeader()->hide();
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItens->horizontalHeader()->setStretchLastSection(true);
    for (int c : {int(Espolios::IdItem), int(Espolios::IdPer), int(Espolios::Benef)})
        GridItens->setColumnHidden(c, true);
    GridItens->setColumnWidth(Espolios::Item, 260);
    GridItens->setMinimumHeight(180);
    v->addWidget(GridItens, 1);

    connect(CmbForma, &QComboBox::currentIndexChanged, this, [this] { CmbFormaChange(true); });
    connect(EdtVal, &QLineEdit::textEdited, this, [this] { CmbFormaChange(false); });
    connect(EdtPer, &QLineEdit::textEdited, this, [this] { CmbFormaChange(false); });
    connect(BtnSort, &QPushButton::clicked, this, &TPainelTesouros::BtnSortClick);
    for (QRadioButton *r : {RbIden, RbNIF, RbNINF})
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            if (marcado)
                RbIdenChange();
        });
}

void TPainelTesouros::LeIdentificacao()
{
    const bool antes = m_ocupado;
    m_ocupado = true;
    const QString v = Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), QStringLiteral("Config"),
                                      QStringLiteral("Identificar"));
    if (v == QLatin1String("RbIden"))
        RbIden->setChecked(true);
    else if (v == QLatin1String("RbNIF"))
        RbNIF->setChecked(true);
    else
        RbNINF->setChecked(true);
    m_ocupado = antes;
}

void TPainelTesouros::leControles()
{
    m_estado.formato = CmbForma->currentIndex();
    m_estado.valor = EdtVal->text();
    m_estado.percentual = EdtPer->text();
}

void TPainelTesouros::mostra()
{
    m_ocupado = true;
    if (CmbForma->currentIndex() != m_estado.formato)
        CmbForma->setCurrentIndex(m_estado.formato);
    if (EdtVal->text() != m_estado.valor)
        EdtVal->setText(m_estado.valor);
    if (EdtPer->text() != m_estado.percentual)
        EdtPer->setText(m_estado.percentual);
    LbConf->setText(QStringLiteral("Configurações (Nível do Encontro: %1)").arg(m_estado.nivelEncontro));
    LaySort->setVisible(m_estado.formato == Espolios::EquipamentosMoedasTesouros
                        || m_estado.formato == Espolios::TudoAleatorio);
    GridItens->setRowCount(int(m_itens.linhas.size()));
    for (int r = 0; r < m_itens.linhas.size(); ++r)
        for (int c = 0; c < Espolios::NColunas; ++c) {
            auto *it = new QTableWidgetItem(m_itens.linhas[r][c]);
            it->setFlags(it->flags() & ~Qt::ItemIsEditable);
            GridItens->setItem(r, c, it);
        }
    // The party's loads with the loot.
    const QStringList cargas = Espolios::CargaPer(m_form.Listas(), m_itens);
    for (int r = 0; r < cargas.size() && r < m_form.GridPDJ->rowCount(); ++r) {
        auto *it = new QTableWidgetItem(cargas[r]);
        it->setFlags(it->flags() & ~Qt::ItemIsEditable);
        m_form.GridPDJ->setItem(r, TFrmXP_PO::ScNCrg, it);
    }
    m_ocupado = false;
}

void TPainelTesouros::Espolios()
{
    m_ocupado = true;
    leControles();
    QStringList nomes;
    const TGradeIniciativa *g = m_form.grade ? m_form.grade : EstadoCombate().grade;
    if (g)
        for (int r = 1; r <= g->Combatentes(); ++r)
            nomes.append(g->Cell(ColunaGrade::Nome, r));
    Espolios::Monta(m_form.Listas(), nomes, m_itens, m_estado, fontes);
    mostra();
}

void TPainelTesouros::sorteia()
{
    leControles();
    Espolios::TesouroAleatorio(m_itens, m_estado, fontes);
    mostra();
}

void TPainelTesouros::CmbFormaChange(bool formatoMudou)
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.CmbFormaChange"));
    if (m_ocupado)
        return;
    {
        const QString per = tesourosDigitos(EdtPer->text()) + QStringLiteral("%");
        if (per != EdtPer->text()) {
            m_ocupado = true;
            EdtPer->setText(per);
            m_ocupado = false;
        }
    }
    if (CmbForma->currentIndex() < 0)
        return;
    // A typed percentage stays: only a new format brings its own.
    const QString digitado = EdtPer->text();
    Espolios();
    if (!formatoMudou && m_estado.formato == Espolios::EquipamentosMoedasTesouros) {
        m_estado.percentual = digitado;
        m_ocupado = true;
        EdtPer->setText(digitado);
        m_ocupado = false;
    }
    if (m_estado.formato == Espolios::EquipamentosMoedasTesouros || m_estado.formato == Espolios::TudoAleatorio)
        sorteia();
}

void TPainelTesouros::BtnSortClick()
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.BtnSortClick"));
    sorteia();
}

void TPainelTesouros::RbIdenChange()
{
    if (m_ocupado)
        return;
    const QString nome = RbIden->isChecked() ? QStringLiteral("RbIden")
                         : RbNIF->isChecked() ? QStringLiteral("RbNIF")
                                              : QStringLiteral("RbNINF");
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("Identificar"), nome);
    if (!Uteis::GravaConf()) {
        const QString t = QStringLiteral("Não foi possível gravar a opção de identificação dos itens.");
        if (Mensagem)
            Mensagem->Erro(t);
        else
            Uteis::AppendError(t);
    }
}

namespace PainelTesouros {

TPainelTesouros *De(TFrmXP_PO &form)
{
    return form.LayTesouros ? form.LayTesouros->findChild<TPainelTesouros *>(QLatin1String(kNomePainelTesouros)) : nullptr;
}

void Mostra(TFrmXP_PO &form)
{
    TPainelTesouros *p = De(form);
    if (!p) {
        p = new TPainelTesouros(form);
        if (auto *v = qobject_cast<QVBoxLayout *>(form.LayTesouros->layout()))
            v->insertWidget(0, p, 1);
        p->LeIdentificacao();
    }
    // The party and its loads stay beside the loot.
    form.LayPDJ->show();
    form.GridPDJ->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (int c = TFrmXP_PO::ScNV; c <= TFrmXP_PO::ScXP; ++c)
        form.GridPDJ->setColumnHidden(c, true);
    for (int c = TFrmXP_PO::ScAtual; c <= TFrmXP_PO::ScPoNew; ++c)
        form.GridPDJ->setColumnHidden(c, false);
    form.LayPDJ->setEnabled(true);
    p->GridItens->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: %1; color: #202020; padding: 3px; border: 1px solid "
                       "#a09a8c; }")
            .arg(TFrmXP_PO::CorCabecalho(Sessao().vTema).name()));
    p->show();
    p->Espolios();
}

}

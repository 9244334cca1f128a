/*
 * Rolls, shows, saves and deletes a troop made from the creature the pane holds. Opening runs from
 * Abre to BtnTropaClick, which checks the pane, the master's rights, the class and the local copy
 * before showing the tab; Carrega then fills it when a stored section is open. BtnSortTRPClick
 * writes rolled members into GridTRP and BtnSalvaTRPClick reads them back from that grid, so
 * hand-edited cells are what gets saved. Saving and deleting go through Grava, which works on the
 * form's Preparadas() copy and reads it again on failure. The open troop is remembered in the
 * pane's secaoTropa, not in this tab.
 */
#include "AbaTropa.h"

#include "Campos.h"
#include "EstadoCriatura.h"
#include "FrmMonstros.h"
#include "ListasBestiario.h"
#include "Mensagem.h"
#include "PainelBestiario.h"
#include "ResumoCriatura.h"
#include "Respostas.h"
#include "Sessao.h"
#include "SorteioTropa.h"
#include "Stores.h"
#include "Texto.h"
#include "Trace.h"
#include "Vizinhos.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString kDonoTropa = QStringLiteral("FrmMonstros.Tropa");
// These tables share one index, 0 to 5: entry 0 names EdtForMin and EdtForMax, labels them For and
// starts them at 10 and 18. A reordering in one must be made in the others.
const char *const kNomesMin[6] = {"EdtForMin", "EdtDesMin", "EdtConMin", "EdtIntMin", "EdtSabMin", "EdtCarMin"};
const char *const kNomesMax[6] = {"EdtForMax", "EdtDesMax", "EdtConMax", "EdtIntMax", "EdtSabMax", "EdtCarMax"};
const char *const kRotulosTropa[6] = {"For", "Des", "Con", "Int", "Sab", "Car"};
const char *const kIniciaisTropa[6][2] = {{"10", "18"}, {"10", "18"}, {"10", "18"},
                                          {"8", "12"},  {"8", "14"},  {"7", "11"}};
const char *const kTitulosTropa[15] = {"Nome", "NV",  "PV",  "CA",  "INI", "FOR", "DES", "CON",
                                       "INT",  "SAB", "CAR", "FRT", "REF", "VON", "Perícias"};
constexpr int kColunasTropa = 17;

void traceTropa(const char *nome)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmMonstros.") + QLatin1String(nome);
    Uteis::TraceProc();
}

template <class T>
T *nomeadoTropa(T *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Needs the prefix and at least one digit: "Tropa_3" names a stored troop, a bare "Tropa_" or an
// empty section does not. The delete button, the load and the section taken over by Abre depend on
// this test.
bool secaoDeTropa(const QString &secao)
{
    return secao.startsWith(QLatin1String("Tropa_")) && !Uteis::DigitsOnly(secao).isEmpty();
}

// What the master may do here: only he keeps troops, and not from the rules browser.
bool podeTropas()
{
    return Bestiario::Visibilidade(Sessao().CallingFormName, Sessao().vMestre).ferramentas;
}

}

// Looks among the form's direct children for the object name the constructor sets; if the two
// names differed, each call would build another tab and register the delete answer again. The form
// owns the result.
TAbaTropa &TAbaTropa::De(TFrmMonstros *form)
{
    auto *a = form->findChild<TAbaTropa *>(QStringLiteral("AbaTropa"), Qt::FindDirectChildrenOnly);
    if (!a)
        a = new TAbaTropa(form);
    return *a;
}

TAbaTropa::TAbaTropa(TFrmMonstros *form) : QObject(form), m_form(form)
{
    setObjectName(QStringLiteral("AbaTropa"));
    TabTropa = nomeadoTropa(new QWidget, "TabTropa");
    form->TCFichas->addWidget(TabTropa);
    auto *v = new QVBoxLayout(TabTropa);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);

    auto *r1 = new QHBoxLayout;
    EdtNmTRP = nomeadoTropa(new QLineEdit(TabTropa), "EdtNmTRP");
    EdtNmTRP->setPlaceholderText(QStringLiteral("Guarda da Ponte, Bando da Serra..."));
    EdtQTD = nomeadoTropa(new QLineEdit(QStringLiteral("10"), TabTropa), "EdtQTD");
    EdtQTD->setMaximumWidth(60);
    EdtQTD->setAlignment(Qt::AlignCenter);
    Campos::Numerico(EdtQTD, 1, 1000);
    CmbNvMin = nomeadoTropa(new QComboBox(TabTropa), "CmbNvMin");
    CmbNvMax = nomeadoTropa(new QComboBox(TabTropa), "CmbNvMax");
    for (QComboBox *c : {CmbNvMin, CmbNvMax})
        for (int i = 1; i <= 20; ++i)
            c->addItem(QString::number(i));
    // Index i holds level i + 1, so indexes 0 and 2 start the range at levels 1 to 3.
    CmbNvMin->setCurrentIndex(0);
    CmbNvMax->setCurrentIndex(2);
    BtnSortTRP = nomeadoTropa(new QPushButton(QStringLiteral("Sortear"), TabTropa), "BtnSortTRP");
    BtnSortTRP->setToolTip(QStringLiteral("Sorteia nome, nível, PV, CA, iniciativa, atributos, resistências e perícias "
                                          "de cada membro"));
    auto rotulo = [&](const char *t, QWidget *buddy) {
        auto *l = new QLabel(QString::fromUtf8(t), TabTropa);
        l->setBuddy(buddy);
        return l;
    };
    r1->addWidget(rotulo("Nome da Tropa:", EdtNmTRP));
    r1->addWidget(EdtNmTRP, 2);
    r1->addWidget(rotulo("Qtde:", EdtQTD));
    r1->addWidget(EdtQTD);
    r1->addWidget(rotulo("Níveis de", CmbNvMin));
    r1->addWidget(CmbNvMin);
    r1->addWidget(rotulo("a", CmbNvMax));
    r1->addWidget(CmbNvMax);
    r1->addStretch(1);
    r1->addWidget(BtnSortTRP);
    v->addLayout(r1);

    // The score ranges, one minimum and maximum each; their refusals share one line.
    auto *r2 = new QHBoxLayout;
    LbNotas = Campos::LinhaDeNotas(TabTropa, "LbNotasTropa");
    for (int i = 0; i < 6; ++i) {
        EdtMin[i] = nomeadoTropa(new QLineEdit(QLatin1String(kIniciaisTropa[i][0]), TabTropa), kNomesMin[i]);
        EdtMax[i] = nomeadoTropa(new QLineEdit(QLatin1String(kIniciaisTropa[i][1]), TabTropa), kNomesMax[i]);
        r2->addWidget(rotulo(kRotulosTropa[i], EdtMin[i]));
        for (QLineEdit *e : {EdtMin[i], EdtMax[i]}) {
            e->setMaximumWidth(44);
            e->setAlignment(Qt::AlignCenter);
            Campos::Numerico(e, 1, 99);
            Campos::NotaEm(e, LbNotas, QString::fromUtf8(kRotulosTropa[i]));
        }
        r2->addWidget(EdtMin[i]);
        r2->addWidget(new QLabel(QStringLiteral("a"), TabTropa));
        r2->addWidget(EdtMax[i]);
        r2->addSpacing(8);
    }
    r2->addStretch(1);
    v->addLayout(r2);
    Campos::NotaEm(EdtQTD, LbNotas, QStringLiteral("Qtde"));
    v->addWidget(LbNotas);

    GridTRP = nomeadoTropa(new QTableWidget(0, kColunasTropa, TabTropa), "GridTRP");
    GridTRP->verticalHeader()->hide();
    GridTRP->horizontalHeader()->setMinimumSectionSize(20);
    GridTRP->setSelectionBehavior(QAbstractItemView::SelectItems);
    GridTRP->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    Cabecalho(0);
    v->addWidget(GridTRP, 1, Qt::AlignLeft);

    auto *r3 = new QHBoxLayout;
    BtnSalvaTRP = nomeadoTropa(new QPushButton(QStringLiteral("Salvar Grupo/Tropa"), TabTropa), "BtnSalvaTRP");
    BtnDelTRP = nomeadoTropa(new QPushButton(QStringLiteral("Excluir Tropa"), TabTropa), "BtnDelTRP");
    BtnDelTRP->setToolTip(QStringLiteral("Excluir esta tropa da lista de salvos"));
    r3->addStretch(1);
    r3->addWidget(BtnSalvaTRP);
    r3->addWidget(BtnDelTRP);
    v->addLayout(r3);

    connect(BtnSortTRP, &QPushButton::clicked, this, &TAbaTropa::BtnSortTRPClick);
    connect(BtnSalvaTRP, &QPushButton::clicked, this, &TAbaTropa::BtnSalvaTRPClick);
    connect(BtnDelTRP, &QPushButton::clicked, this, &TAbaTropa::BtnDelTRPClick);
    // "Sim" to the delete question resumes on the troop asked about.
    Respostas().Remover(kDonoTropa);
    // 164 is the number BtnDelTRPClick asks with and 1 the answer that deletes. The section comes
    // from the question's TagString, so a troop opened in the pane meanwhile is not the one
    // deleted.
    Respostas().Registrar(164, 1, kDonoTropa, [this](const TContextoResposta &c) { DeletaTropa(c.tagString); });
}

// The registered answer captures this, so it must go with the tab, or a late "Sim" would call a
// destroyed object.
TAbaTropa::~TAbaTropa()
{
    Respostas().Remover(kDonoTropa);
}

// The member rows, the headings and the widths: name and the numbers on show, saves and
// skills kept but hidden.
void TAbaTropa::Cabecalho(int membros)
{
    // Setting the row count keeps the items of surviving rows, so going from 10 members to 10 new
    // ones would leave old cells wherever a new row has none.
    GridTRP->clearContents();
    GridTRP->setColumnCount(kColunasTropa);
    GridTRP->setRowCount(membros);
    QStringList titulos;
    for (const char *t : kTitulosTropa)
        titulos << QString::fromUtf8(t);
    titulos << QString() << QString();
    GridTRP->setHorizontalHeaderLabels(titulos);
    for (int c = 0; c < kColunasTropa; ++c) {
        // The armour class reads "15 T:11 S:14": it takes the width its text needs.
        GridTRP->setColumnWidth(c, c == 0 ? 200 : c == 3 ? 95 : 35);
        // Columns 11 to 16 are hidden but can still hold items, and the save reads 11 to 14 from
        // them.
        GridTRP->setColumnHidden(c, c > 10);
    }
    // The grid is as wide as its columns, so no empty band runs on to the right.
    int largura = 2 * GridTRP->frameWidth() + GridTRP->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c <= 10; ++c)
        largura += GridTRP->columnWidth(c);
    GridTRP->setMinimumWidth(largura);
    GridTRP->setMaximumWidth(largura);
}

void TAbaTropa::Abre(const QString &secao)
{
    // A section that names no troop leaves the pane's own one in place, so a call with an empty
    // section reopens the troop the pane has open.
    if (auto *p = m_form->Painel(); p && secaoDeTropa(secao))
        p->secaoTropa = secao;
    BtnTropaClick();
}

// Each check returns before the troop tab is filled. With no stored section nothing is loaded, so
// the boxes and the grid keep what they last held.
void TAbaTropa::BtnTropaClick()
{
    Bestiario::TPainelBestiario *p = m_form->Painel();
    if (!p || !p->CmbCria.Selecionada())
        return;
    traceTropa("BtnTropaClick");
    if (!podeTropas()) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Só o mestre da campanha monta tropas."));
        return;
    }
    const TEstadoCriatura &e = EstadoCriatura();
    if (p->CmbCLA.Texto().trimmed().isEmpty() || e.registroClasse.value(QStringLiteral("ID")).trimmed().isEmpty()) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Defina uma Classe pra a Tropa!"));
        m_form->TCFichas->setCurrentWidget(m_form->TabMonstro);
        m_form->MostraEscolhas(true);
        m_form->CmbCLA->setFocus();
        return;
    }
    // A shared creature is read by the tracker from the local rules database: it is copied
    // there first, or the troop is not made of it.
    const qint64 id = e.registro.value(QStringLiteral("ID")).toLongLong();
    if (id >= 10000) {
        // Stays false when no copier is linked, when it returns false and when it throws; a throw
        // therefore shows its own error and then the alert below.
        bool copiada = false;
        if (VizinhosBestiario().Baixar) {
            try {
                copiada = VizinhosBestiario().Baixar(id);
            } catch (const std::exception &ex) {
                if (Mensagem)
                    Mensagem->Erro(QString::fromUtf8(ex.what()));
            }
        }
        if (!copiada) {
            if (Mensagem)
                Mensagem->Alerta(QStringLiteral("Esta criatura criada por um usuário ainda não pode ser copiada para "
                                                "este computador, por isso não pode formar uma tropa."));
            return;
        }
    }
    m_form->LbTopo->setText(QStringLiteral("Grupo/Tropa de PDMs"));
    m_form->TCFichas->setCurrentWidget(TabTropa);
    BtnDelTRP->setEnabled(secaoDeTropa(p->secaoTropa));
    if (secaoDeTropa(p->secaoTropa))
        Carrega(p->secaoTropa);
    traceTropa("BtnTropaClick_End");
}

// A stored troop's boxes and members, as saved (edited cells included).
void TAbaTropa::Carrega(const QString &secao)
{
    IniStore &s = m_form->Preparadas();
    const Bestiario::TRegistroTropa t =
        Bestiario::LeTropa(Uteis::MemIniOp(s, QStringLiteral("L"), secao, QStringLiteral("Tropa")));
    EdtNmTRP->setText(t.nome);
    EdtQTD->setText(t.quantidade);
    Campos::Limpar(EdtQTD);
    // A level missing from the list gives -1, which leaves the box empty rather than on the
    // previous troop's level.
    CmbNvMin->setCurrentIndex(CmbNvMin->findText(t.nivelMin.trimmed()));
    CmbNvMax->setCurrentIndex(CmbNvMax->findText(t.nivelMax.trimmed()));
    for (int i = 0; i < 6; ++i) {
        EdtMin[i]->setText(t.atributos[i][0]);
        EdtMax[i]->setText(t.atributos[i][1]);
        Campos::Limpar(EdtMin[i]);
        Campos::Limpar(EdtMax[i]);
    }
    const int q = Bestiario::QuantidadeTropa(t.quantidade);
    // The rows must exist before setItem, which has no effect on a row out of range. Members are
    // stored from 1 and shown from 0: TRP_1 fills row 0. An empty entry leaves its row blank.
    Cabecalho(q);
    for (int j = 1; j <= q; ++j) {
        const QString m = Uteis::MemIniOp(s, QStringLiteral("L"), secao, QStringLiteral("TRP_") + QString::number(j));
        if (m.trimmed().isEmpty())
            continue;
        const QStringList celulas = Bestiario::LeMembroTropa(m);
        for (int c = 0; c < celulas.size(); ++c)
            GridTRP->setItem(j - 1, c, new QTableWidgetItem(celulas.at(c)));
    }
}

void TAbaTropa::BtnSortTRPClick()
{
    Bestiario::TPainelBestiario *p = m_form->Painel();
    if (!p || !p->CmbCria.Selecionada())
        return;
    traceTropa("BtnSortTRPClick");
    if (!Campos::Conferir(CamposNumericos()))
        return;
    Bestiario::TPedidoTropa pedido;
    pedido.quantidade = EdtQTD->text();
    pedido.nivelMin = CmbNvMin->currentText();
    pedido.nivelMax = CmbNvMax->currentText();
    for (int i = 0; i < 6; ++i)
        pedido.atributos[i] = {EdtMin[i]->text(), EdtMax[i]->text()};
    // The members are rolled in full before the grid is touched, so an exception leaves the
    // previous roll on show.
    QVector<Bestiario::TMembroTropa> membros;
    try {
        // A copy: the sex and the meaning read from the pane and the form apply to this roll
        // without altering the pane's own filter.
        Bestiario::TFiltroNome filtro = p->filtroNome;
        filtro.feminino = p->RbNmFem;
        filtro.significado = m_form->EdtNmSig->text();
        const Bestiario::TSorteioTropa sorteio(Bestiario::BaseDaTropa(*p));
        membros = sorteio.Sorteia(pedido, Bestiario::NomesTropa(filtro));
    } catch (const std::exception &e) {
        if (Mensagem)
            Mensagem->Erro(QStringLiteral("Os membros da tropa não foram sorteados: ") + QString::fromUtf8(e.what()));
        return;
    }
    Cabecalho(int(membros.size()));
    for (int j = 0; j < membros.size(); ++j) {
        const QStringList l = membros.at(j).Linha();
        for (int c = 0; c < l.size(); ++c)
            GridTRP->setItem(j, c, new QTableWidgetItem(l.at(c)));
    }
    traceTropa("BtnSortTRPClick_End");
}

// Gives 13 boxes, the quantity and six pairs. The level boxes are left out because they are pick
// lists of 1 to 20. Both the roll and the save pass this list to Conferir and stop when it returns
// false.
QList<QWidget *> TAbaTropa::CamposNumericos() const
{
    QList<QWidget *> l{EdtQTD};
    for (int i = 0; i < 6; ++i)
        l << EdtMin[i] << EdtMax[i];
    return l;
}

// Runs passo on a document whose store is the form's own copy, with LerINI and GravaINI as its
// means to read and write. An exception becomes a result with ok false and falha before its text,
// so callers test ok alone and need not report the error again.
Bestiario::TResultadoTropa TAbaTropa::Grava(const QString &falha,
                                            const std::function<Bestiario::TResultadoTropa(Bestiario::TDocumentoTropas &)> &passo)
{
    Bestiario::TDocumentoTropas d;
    d.store = &m_form->Preparadas();
    d.releitura = [](IniStore &copia) { return Uteis::LerINI(copia); };
    d.grava = [](IniStore &s) { return Uteis::GravaINI(s); };
    Bestiario::TResultadoTropa r;
    try {
        r = passo(d);
    } catch (const std::exception &ex) {
        r.ok = false;
        r.erro = falha + QString::fromUtf8(ex.what());
    }
    if (!r.ok) {
        // What this copy tried to write goes with a fresh copy; the tab keeps its values.
        Rele();
        if (Mensagem)
            Mensagem->Erro(r.erro);
    }
    return r;
}

void TAbaTropa::Rele()
{
    IniStore &s = m_form->Preparadas();
    // Emptied first, so entries of a failed attempt do not survive the reading. Without a valid
    // campaign ID the copy stays empty.
    s.limpa();
    if (Uteis::IdValido(Sessao().vID_CMP))
        Uteis::LerINI(s);
}

void TAbaTropa::BtnSalvaTRPClick()
{
    Bestiario::TPainelBestiario *p = m_form->Painel();
    if (!p || !p->CmbCria.Selecionada())
        return;
    traceTropa("BtnSalvaTRPClick");
    if (EdtNmTRP->text().trimmed().isEmpty()) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Defina o nome da Tropa!"));
        EdtNmTRP->setFocus();
        return;
    }
    if (!Campos::Conferir(CamposNumericos()))
        return;
    // A troop of members never rolled would reach the tracker as blank rows.
    const int q = Bestiario::QuantidadeTropa(EdtQTD->text());
    // Fewer rows than the quantity is refused: 10 rolled and 12 asked for stops here. Lowering the
    // quantity to 8 passes, and only the first 8 rows are saved.
    if (GridTRP->rowCount() < q) {
        if (Mensagem)
            Mensagem->Alerta(QStringLiteral("Sorteie os membros da Tropa antes de salvá-la!"));
        BtnSortTRP->setFocus();
        return;
    }
    const TEstadoCriatura &e = EstadoCriatura();
    const Criaturas::TResumoCriatura resumo = Criaturas::LeResumoCriatura(e.resumo);
    Bestiario::TTropaGravada t;
    t.secao = p->secaoTropa;
    t.numeroPreparada = p->numeroPreparada;
    t.tropa.nome = EdtNmTRP->text().trimmed();
    t.tropa.quantidade = EdtQTD->text().trimmed();
    t.tropa.nivelMin = CmbNvMin->currentText();
    t.tropa.nivelMax = CmbNvMax->currentText();
    for (int i = 0; i < 6; ++i)
        t.tropa.atributos[i] = {EdtMin[i]->text().trimmed(), EdtMax[i]->text().trimmed()};
    t.tropa.atq = resumo.atq;
    Bestiario::TCriaturaPreparada c = p->Preparada();
    c.cria = p->CmbCria.Texto();
    t.monstro = Bestiario::EscreveMonstroTropa(c, e.registro.value(QStringLiteral("TENDENCIA1")) + QLatin1Char('/') +
                                                      e.registro.value(QStringLiteral("TENDENCIA2")));
    t.pericias = p->TextoPRC();
    t.talentos = p->TextoTAL();
    t.bba = QString::number(resumo.bba);
    for (int j = 0; j < q; ++j) {
        QStringList l;
        for (int col = 0; col < 15; ++col) {
            // A cell that was never filled has no item; it is saved as empty text so the columns
            // after it keep their places.
            const QTableWidgetItem *it = GridTRP->item(j, col);
            l << (it ? it->text() : QString());
        }
        t.membros << l;
    }
    const Bestiario::TResultadoTropa r = Grava(QStringLiteral("A tropa não foi gravada: "),
                                               [&t](Bestiario::TDocumentoTropas &d) { return Bestiario::SalvaTropa(d, t); });
    if (!r.ok)
        return;
    // The section and number returned by the save go to the pane, so saving again passes the same
    // ones and the delete button has a troop to name.
    p->secaoTropa = r.secao;
    p->numeroPreparada = r.numeroPreparada;
    BtnDelTRP->setEnabled(true);
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Criatura Adicionada a Lista"));
    traceTropa("BtnSalvaTRPClick_End");
}

void TAbaTropa::BtnDelTRPClick()
{
    Bestiario::TPainelBestiario *p = m_form->Painel();
    // Without the message window there is no way to confirm, so nothing is deleted.
    if (!p || !secaoDeTropa(p->secaoTropa) || !Mensagem)
        return;
    // Set before the question, because the registered answer gets its section from here.
    Mensagem->TagString = p->secaoTropa;
    Mensagem->Pergunta(QStringLiteral("Confirma, Excluir a Tropa!"), QStringLiteral("Sim"), QString(),
                       QStringLiteral("Não"), 164);
}

void TAbaTropa::DeletaTropa(const QString &secao)
{
    traceTropa("DeletaTropa");
    const Bestiario::TResultadoTropa r =
        Grava(QStringLiteral("A tropa não foi excluída: "),
              [&secao](Bestiario::TDocumentoTropas &d) { return Bestiario::ExcluiTropa(d, secao); });
    if (!r.ok)
        return;
    // The pane may have moved to another troop while the question stood open; its section is
    // cleared only when it is the one deleted.
    if (auto *p = m_form->Painel(); p && p->secaoTropa == secao)
        p->secaoTropa.clear();
    if (Mensagem)
        Mensagem->OK(QStringLiteral("Tropa excluída da Lista de Salvos"));
    m_form->TCFichas->setCurrentWidget(m_form->TabFicha);
    m_form->LbTopo->setText(QStringLiteral("Criaturas e PDMs"));
    m_form->BtnSalvosClick();
    traceTropa("DeletaTropa_End");
}

namespace TropaUi {

// The form is tested when the opener runs, not when it is linked, so Ligar may be called before
// the form exists.
void Ligar()
{
    VizinhosBestiario().Tropa = [](const QString &secao) {
        if (FrmMonstros)
            TAbaTropa::De(FrmMonstros).Abre(secao);
    };
}

}

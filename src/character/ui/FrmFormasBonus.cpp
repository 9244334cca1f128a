// The shape page's kept bonuses (the panel over the stat block, the shape's benefit rows)
// and its hit points while the shape is worn.

#include "FrmFormas.h"
#include "PaginaLeitura.h"

#include "Beneficios.h"
#include "CanalJogador.h"
#include "FabricaPersonagem.h"
#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmItens.h"
#include "LeituraRegras.h"
#include "PaginaLeitura.h"
#include "Listas.h"
#include "Mensagem.h"
#include "PontosVidaForma.h"
#include "Campos.h"
#include "Sessao.h"
#include "ConsultaFormas.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Reads one value of the character sheet. The "L" operation reads, and the "G" operation used
// elsewhere on this page writes. No default is passed, so the caller gets whatever text the store
// returns for the key.
QString fichaBonusFormas(const char *secao, const char *chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QLatin1String(secao), QLatin1String(chave));
}

}

// Gives the id of the first class row whose id cell is a whole number above zero. Rows whose id is
// text, blank or zero are passed over, so ids "", "0" and "7" give 7. A character with no such row
// gives 0, which gravaBonus then writes as the class.
int TFrmFormas::PrimeiraClasse()
{
    for (const QStringList &l : PersonagemRegras().niveisClasse) {
        bool ok = false;
        const int id = l.value(ColResumoClasse::ID).toInt(&ok);
        if (ok && id > 0)
            return id;
    }
    return 0;
}

// --- The panel.

void TFrmFormas::criaBonus()
{
    // The panel is a child of the page and belongs to no layout. posicionaBonus therefore has to
    // place it, and it stays hidden until BtnBonusClick shows it.
    pBonus = new QFrame(this);
    pBonus->setObjectName(QStringLiteral("pBonus"));
    pBonus->setFrameShape(QFrame::StyledPanel);
    pBonus->setAutoFillBackground(true);
    auto *v = new QVBoxLayout(pBonus);
    v->setContentsMargins(8, 8, 8, 8);
    auto *titulo = new QLabel(QStringLiteral("Marque os bônus do personagem que continuam valendo na forma"), pBonus);
    titulo->setObjectName(QStringLiteral("LbBonus"));
    titulo->setWordWrap(true);
    v->addWidget(titulo);
    GridBonus = new QTableWidget(pBonus);
    GridBonus->setObjectName(QStringLiteral("GridBonus"));
    // Ten is also the number of cells mostraBonus copies from each row of m_bonus.linhas, so the
    // two counts have to change together.
    GridBonus->setColumnCount(10);
    GridBonus->horizontalHeader()->hide();
    GridBonus->verticalHeader()->hide();
    // With editing and selection both off, the only way to change a mark is a click that reaches
    // GridBonusCellClick.
    GridBonus->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridBonus->setSelectionMode(QAbstractItemView::NoSelection);
    GridBonus->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    GridBonus->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    v->addWidget(GridBonus, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    const auto botao = [this](const char *nome, const QString &texto) {
        auto *b = new QToolButton(pBonus);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumSize(100, 30);
        return b;
    };
    BtnDefine = botao("BtnDefine", QStringLiteral("Concluir"));
    BtnFecha = botao("BtnFecha", QStringLiteral("Fechar"));
    botoes->addWidget(BtnDefine);
    botoes->addWidget(BtnFecha);
    v->addLayout(botoes);
    pBonus->hide();
    // The table signals row first, while the handler takes column first. The lambda swaps the two,
    // and connecting the handler directly would exchange them without any error because both are
    // ints.
    connect(GridBonus, &QTableWidget::cellClicked, this, [this](int linha, int coluna) { GridBonusCellClick(coluna, linha); });
    connect(BtnDefine, &QToolButton::clicked, this, &TFrmFormas::BtnDefineClick);
    connect(BtnFecha, &QToolButton::clicked, this, &TFrmFormas::BtnFechaClick);
}

// Fits the panel eight pixels inside the stat block. It runs after each refill of the grid and
// each time the panel opens, since the block may have changed size in between. It does nothing
// until both widgets exist.
void TFrmFormas::posicionaBonus()
{
    if (!pBonus || !WBForma)
        return;
    // Over the stat block; the grid scrolls inside it.
    pBonus->setGeometry(WBForma->geometry().adjusted(8, 8, -8, -8));
    // The origin column takes what 520 pixels of other columns leave, but at least 200. A panel
    // 900 wide gives 380, while one of 600 would leave 80 and gets 200.
    if (GridBonus)
        GridBonus->setColumnWidth(Formas::ColBonus::Origem, std::max(200, pBonus->width() - 220 - 300));
}

// Redraws the whole grid from m_bonus.linhas, which is the real list; the table is only its
// picture. Row 0 is set in bold as the heading.
void TFrmFormas::mostraBonus()
{
    const QSignalBlocker b(GridBonus);
    GridBonus->setRowCount(int(m_bonus.linhas.size()));
    for (int i = 0; i < m_bonus.linhas.size(); ++i)
        for (int c = 0; c < 10; ++c) {
            // The table takes ownership of the new item and deletes the one that stood in that
            // cell, so refilling does not pile up items.
            auto *item = new QTableWidgetItem(m_bonus.linhas[i][size_t(c)]);
            if (i == 0) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            GridBonus->setItem(i, c, item);
        }
    GridBonus->resizeColumnsToContents();
    // The fixed widths must come after the automatic sizing, which would otherwise overwrite them.
    // The origin column gets its width the same way, through posicionaBonus.
    GridBonus->setColumnWidth(Formas::ColBonus::Marca, 30);
    posicionaBonus();
}

// The shape's rows: deleted as a whole, written with the character's first class.
void TFrmFormas::gravaBonus(const QList<Formas::TBeneficioForma> &linhas)
{
    // MontaBonus and BtnDefineClick both store through here. Deleting first means a second call
    // replaces the shape's rows instead of adding duplicates. Exceptions are left to the callers,
    // which both catch them.
    const QString id = Sessao().vID_PER.trimmed();
    Formas::ApagaBeneficiosForma(id);
    const int classe = PrimeiraClasse();
    // Lives until the function returns, so it spans every SetBEN call of the loop.
    Uteis::TLoteBeneficios lote;
    for (const Formas::TBeneficioForma &b : linhas)
        Uteis::SetBEN(b.tipo, b.idTp, b.bfc, b.abrev, b.valor, QStringLiteral("F"), b.origem, QStringLiteral("FRM_") + id,
                      classe);
}

// Collects the worn equipment and a set of lookup functions, lets Formas::MontaBonus build the
// list from them, stores the resulting rows and redraws the grid. It does not open the panel.
// CmbFRMChange calls it before building the stat block.
void TFrmFormas::MontaBonus()
{
    Uteis::Trace(QStringLiteral("TFrmFormas.MontaBonus"));
    const QString id = Sessao().vID_PER.trimmed();
    const TEstadoPersonagem &e = EstadoPersonagem();
    Formas::TEquipamentoBonus eq;
    // The items page may not exist yet, in which case the count of attack rows is 0.
    eq.linhasAtaque = FrmItens ? int(FrmItens->Ataques().size()) : 0;
    eq.idArmadura = e.idArmadura;
    eq.caArmadura = fichaBonusFormas("Imprimir", "CA_ARD");
    eq.nomeArmadura = fichaBonusFormas("Espaco", "TorsoSobre");
    eq.idEscudo = e.idEscudo;
    eq.caEscudo = fichaBonusFormas("Imprimir", "CA_ESC");
    eq.nomeEscudo = fichaBonusFormas("Espaco", "Escudo");
    eq.idFamiliar = Uteis::GetTag(fichaBonusFormas("Imprimir", "Familiar"), QStringLiteral("ID")).trimmed();

    const TLigacoesFormas &l = Ligacoes();
    Formas::TFontesBonus f;
    const QString dono = QStringLiteral("PDJ_") + id;
    // The lookups run only inside the Formas::MontaBonus call below, so holding the links by
    // reference is enough. A link that is not installed yields an empty text and not a failed
    // call.
    f.ativo = [&l, dono](const QString &origem) { return l.BeneficioAtivo ? l.BeneficioAtivo(dono, origem) : QString(); };
    f.talento = [](const QString &idTal) { return Uteis::FeatLookup(idTal, QStringLiteral("BENEFICIOS"), QString()); };
    f.dominio = [](const QString &idDom) {
        return Regras::Nome(QStringLiteral("dominio"), QStringLiteral("BENEFICIOS"), idDom);
    };
    f.abrev = [](const QString &idBonus) { return Regras::Nome(QStringLiteral("bonus"), QStringLiteral("ABREV"), idBonus); };
    f.nome = [](const QString &idBonus) { return Regras::Nome(QStringLiteral("bonus"), QStringLiteral("BONUS"), idBonus); };
    f.pericia = [](const QString &idPrc) { return Regras::Nome(QStringLiteral("pericias"), QStringLiteral("PERICIA"), idPrc); };
    f.item = [&l, id](const QString &idItem, const QString &tipo) {
        const std::pair<QString, QString> it = l.ItemPersonagem ? l.ItemPersonagem(id, idItem) : std::pair<QString, QString>();
        // The tag compared as plain text: the item's CUSTOM only when it holds it.
        return std::pair(it.first, it.second.contains(tipo) ? it.second : QString());
    };
    f.bonusMestre = fichaBonusFormas("Grupo", "Bonus");
    // If building the list throws, the assignment never happens and m_bonus keeps the earlier
    // list. If only the storing throws, m_bonus already holds the new one. In both cases the error
    // is logged and the grid is drawn from what m_bonus then holds.
    try {
        m_bonus = Formas::MontaBonus(fichaBonusFormas("Formas", "Ativos"), eq, Formas::BeneficiosPersonagem(id), f);
        gravaBonus(m_bonus.automaticos + Formas::MarcadosBonus(m_bonus.linhas));
    } catch (const std::exception &erro) {
        Uteis::AppendError(QStringLiteral("TFrmFormas.MontaBonus - ") + QString::fromUtf8(erro.what()));
    }
    mostraBonus();
    Uteis::Trace(QStringLiteral("TFrmFormas.MontaBonus_End"));
}

// A click changes only the list in memory; nothing is stored until BtnDefineClick. The mark cell
// of every row is copied back, so this method need not know which rows MarcaBonus touched.
void TFrmFormas::GridBonusCellClick(int coluna, int linha)
{
    Formas::MarcaBonus(m_bonus.linhas, coluna, linha);
    const QSignalBlocker b(GridBonus);
    for (int i = 0; i < m_bonus.linhas.size() && i < GridBonus->rowCount(); ++i)
        if (QTableWidgetItem *it = GridBonus->item(i, Formas::ColBonus::Marca))
            it->setText(m_bonus.linhas[i][Formas::ColBonus::Marca]);
}

// Stores the choice in a fixed order: benefit rows, then the kept list in the sheet, then the
// save. A failure in the rows or in the save returns early, with the panel still open and the
// marks still in m_bonus, so the user can try again.
void TFrmFormas::BtnDefineClick()
{
    Uteis::Trace(QStringLiteral("TFrmFormas.BtnDefineClick"));
    const Formas::TEscolhaBonus escolha = Formas::ConcluiBonus(m_bonus);
    try {
        gravaBonus(escolha.linhas);
    } catch (const std::exception &erro) {
        Uteis::AppendError(QStringLiteral("TFrmFormas.BtnDefineClick - ") + QString::fromUtf8(erro.what()));
        if (Ligacoes().Erro)
            Ligacoes().Erro(QStringLiteral("Os bônus da forma não foram gravados: ") + QString::fromUtf8(erro.what()));
        return;
    }
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Formas"), QStringLiteral("Ativos"), escolha.mantidos);
    // grava tells the user about a failed save itself, so no second message is needed here.
    if (!grava())
        return;
    pBonus->hide();
    // The stat block again over the rows just stored, the list left as it is.
    if (m_pedido && !Sessao().vMontando) {
        // Works on a copy of the last request and keeps it as the new one only after the build
        // returns. The "N" is the value CmbFRMChange tests to leave the bonus list alone.
        TPedidoForma p = *m_pedido;
        p.armadura.clear();
        p.bonus = QStringLiteral("N");
        // While this flag is up, CmbFRMChange returns at once, so changes made by the build cannot
        // start another build.
        Sessao().vMontando = true;
        Monta().MontaMON(WBForma, p);
        Sessao().vMontando = false;
        m_pedido = p;
    }
}

// The position is worked out before showing, and raising the panel puts it above the stat block it
// covers.
void TFrmFormas::BtnBonusClick()
{
    posicionaBonus();
    pBonus->show();
    pBonus->raise();
}

void TFrmFormas::BtnFechaClick() { pBonus->hide(); }

// --- Hit points.

TPontosVidaForma &TFrmFormas::PontosVida()
{
    // The hit point object is made on first use and kept. Its services are functions and not
    // copied values, so each calculation reads the level, modifiers and campaign rules as they
    // stand at that moment. The page owns the object, which is why the functions can hold a
    // pointer to the page.
    if (m_pv)
        return *m_pv;
    TServicosPVForma s;
    s.Ativos = [] { return Sessao().vAllAtivos; };
    s.Talentos = [] { return EstadoPersonagem().PerAllTal; };
    s.CuraRCA = [] { return EstadoPersonagem().regeneracao; };
    s.CuraForma = [this] { return Monta().CuraForma(); };
    s.Nivel = [] { return PersonagemRegras().nivel; };
    // Index 2 is Constitution, in the order strength, dexterity, constitution that
    // colunasListasFormas also uses.
    s.ModConPersonagem = [] { return PersonagemRegras().modificadores[2]; };
    s.ModConForma = [this] { return Monta().ModConForma(); };
    s.DadosVida = [] { return PersonagemRegras().nivel; };
    s.Constituicao = [] { return PersonagemRegras().atributos[2]; };
    s.RegraMorte = [] { return Campanha().vMorrendo; };
    s.PorMinuto = [] { return Campanha().vPerdaDVMin; };
    s.IdPersonagem = [] { return Sessao().vID_PER.trimmed(); };
    s.Campanha = [] { return Sessao().vID_CMP.trimmed().toLongLong(); };
    s.OrdemMestre = [] { return Sessao().vCallDano; };
    // A page made but never built holds no box yet: the character's points stand for it.
    s.Campo = [this] {
        // An empty box yields current plus temporary points, so 30 and 5 read as "35". Any other
        // content is returned exactly as typed.
        const TPontosVida &pv = EstadoBeneficios().pv;
        return EdtPV->text().trimmed().isEmpty() ? QString::number(pv.PV_ATU + pv.PV_TMP) : EdtPV->text();
    };
    s.SetaAcao = [](const QString &ad, const QString &id) {
        if (Ligacoes().SetaAcao)
            Ligacoes().SetaAcao(ad, id);
    };
    s.Perguntar = [](int tag, const QString &texto) {
        if (!Mensagem)
            return;
        // The tag is set before the question is asked, so it is already in place when the answer
        // arrives.
        Mensagem->Tag = tag;
        Mensagem->Pergunta(texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), PontosVidaForma::Pergunta);
    };
    s.TesteEstabilizar = [] {
        Sessao().CallingFormName = QStringLiteral("FrmFormas");
        if (Ligacoes().TesteEstabilizar)
            Ligacoes().TesteEstabilizar();
    };
    // A link that is not installed counts as success here, and likewise in the two writers below.
    // This is the reverse of TFrmFormas::grava, where a missing link counts as a failed save.
    s.GravaPV = [](int atual) { return !Ligacoes().GravaPV || Ligacoes().GravaPV(atual); };
    s.GravaGrupo = [](int tmp, int dn) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Grupo"), QStringLiteral("PV_TMP"),
                        QString::number(tmp));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Grupo"), QStringLiteral("PV_DN"),
                        QString::number(dn));
        return !Ligacoes().GravaFicha || Ligacoes().GravaFicha();
    };
    s.GravaForma = [this](const QString &texto) {
        // With no shape worn, or no method to file the points under, there is nothing to write,
        // and that is reported as success.
        if (!Vestida() || m_metodo.isEmpty())
            return true;
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), m_metodo, QStringLiteral("PV"), texto);
        return !Ligacoes().GravaFicha || Ligacoes().GravaFicha();
    };
    s.MostraPV = [this](const QString &texto) { mostraPV(texto); };
    s.Token = [](const QString &texto) {
        if (Ligacoes().TokenPV)
            Ligacoes().TokenPV(texto);
    };
    s.AvisaMestre = [](const QString &idCmp, const QString &comando) {
        if (Ligacoes().AvisaMestre)
            Ligacoes().AvisaMestre(idCmp, comando);
    };
    s.Morte = [] { return Ligacoes().Morte && Ligacoes().Morte(); };
    s.Erro = [](const QString &m) {
        if (Ligacoes().Erro)
            Ligacoes().Erro(m);
    };
    s.Recusa = [this](const QString &motivo) { Campos::Marcar(EdtPV, motivo); };
    m_pv = std::make_unique<TPontosVidaForma>(std::move(s));
    return *m_pv;
}

void TFrmFormas::SetaPV(int tp, const QString &dan, const QString &atu) { PontosVida().SetaPV(tp, dan, atu); }

// Handles points typed by the user. m_guardaPV is up while the page itself fills the box, and
// without that check its own text would be taken for typed input. The refusal mark is cleared only
// when Digitado accepts the value.
void TFrmFormas::EdtPVKeyDown()
{
    if (m_guardaPV)
        return;
    if (PontosVida().Digitado())
        Campos::Limpar(EdtPV);
}

namespace FormasUi {

void LigaCanal(TVizinhosCanalJogador &v)
{
    // Both channel functions may run before the page was ever opened, so each asks the factory for
    // it first and then checks the pointer.
    const auto pagina = [] {
        FabricaPersonagem().Cria(PaginaPer::Formas);
        return FrmFormas;
    };
    // The master's value: shown in the box and kept under the shape's method (the
    // dispatcher saves the sheet); the setter reads it on its next call.
    v.PVForma = [pagina](const QString &texto) {
        TFrmFormas *f = pagina();
        if (!f)
            return;
        // Goes through the service that ends in mostraPV, so the box changes under the m_guardaPV
        // guard and the value is not handled as typed.
        f->PontosVida().Servicos().MostraPV(texto);
        if (!f->Metodo().isEmpty())
            Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), f->Metodo(), QStringLiteral("PV"), texto);
    };
    v.SetaPVForma = [pagina] {
        if (TFrmFormas *f = pagina())
            f->SetaPV(PontosVidaForma::Turno, QString(), QString());
    };
}

}

/*
 * Builds the city tab and moves one city between the screen, the server and the Cidade document.
 * LocCit reads the server row and the document and shows them through MostraValores;
 * BtnSalvaCitClick collects the same fields with Valores and hands them to Cidade::Salvar;
 * BtnCitSortClick generates a whole city and shows it by the same route. The grids hold the city's
 * races, temples, organisations and people, while the combos beside them only feed new rows.
 * Handlers that react to a changed field ask Ocupado first, so code that fills fields raises
 * vCarregando around the work. In the shared vEstado, a city id of "0" stands for a city not
 * stored yet.
 */
#include "PaginaCidade.h"

#include "AberturaDescricao.h"
#include "Aparencia.h"
#include "Campanha.h"
#include "Campos.h"
#include "CidadeAtual.h"
#include "Conexao.h"
#include "Consulta.h"
#include "Dice.h"
#include "DivindadePersona.h"
#include "DocumentoMundo.h"
#include "FrmGuilda.h"
#include "GeradorCidade.h"
#include "EstadoLocais.h"
#include "IBancoRegras.h"
#include "IniStore.h"
#include "LeiturasCidade.h"
#include "PopulacaoCidade.h"
#include "RacasCidade.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "TiposCidade.h"
#include "Trace.h"

#include <QComboBox>
#include <QEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The trace carries the prefix "TFrmLocais.", not this class's name, so that is the text to search
// for in the trace.
void traceCidade(const char *metodo)
{
    Uteis::Trace(QStringLiteral("TFrmLocais.") + QLatin1String(metodo));
}

// Returns the widget with its own type, so creating, naming and assigning it fit in one
// expression. The object name is what Qt's findChild and style sheets match on.
template <class W>
W *nomeadoCidade(W *w, const char *nome)
{
    w->setObjectName(QLatin1String(nome));
    return w;
}

QComboBox *comboCidade(QWidget *pai, const char *nome, const QStringList &itens)
{
    auto *c = nomeadoCidade(new QComboBox(pai), nome);
    // Long items must not widen the page past a small window.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c->setMinimumContentsLength(8);
    c->addItems(itens);
    // A combo box selects its first item by itself when items are added to an empty one, so the
    // unselected state is restored here. Without this line an untouched field would be read and
    // saved as the first item.
    c->setCurrentIndex(-1);
    return c;
}

// A read-only table whose clicks select whole rows. The handlers work on currentRow, and the rows
// come later from linhasCidade or MostraValores.
QTableWidget *gradeCidade(QWidget *pai, const char *nome, int colunas)
{
    auto *g = nomeadoCidade(new QTableWidget(0, colunas, pai), nome);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setMinimumHeight(90);
    g->setMaximumHeight(130);
    // The columns share the grid's width, whatever width the page takes.
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    return g;
}

// A stored text selected among the items, letter case ignored; no selection otherwise.
void escolheCidade(QComboBox *c, const QString &texto)
{
    // MatchFixedString compares the whole text, so part of an item's name does not select it.
    // findText gives -1 for a text outside the items, which also clears the choice.
    c->setCurrentIndex(texto.isEmpty() ? -1 : c->findText(texto, Qt::MatchFixedString));
}

// No selection reads as an empty text, and escolheCidade turns an empty text back into no
// selection, so an unset field stays unset on the way through Valores and MostraValores.
QString escolhaCidade(const QComboBox *c) { return c->currentIndex() < 0 ? QString() : c->currentText(); }

// A cell that never received an item is a null pointer in Qt; it reads as an empty text here.
QString celulaCidade(const QTableWidget *g, int l, int c) { return g->item(l, c) ? g->item(l, c)->text() : QString(); }

// Replaces the whole content of the grid. A row shorter than the grid is padded with empty cells,
// because value(c) past the end gives an empty text, and texts beyond the last column are dropped.
// The table takes ownership of each new item and deletes the one it replaces.
void linhasCidade(QTableWidget *g, const QList<QStringList> &linhas)
{
    g->setRowCount(int(linhas.size()));
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < g->columnCount(); ++c)
            g->setItem(l, c, new QTableWidgetItem(linhas[l].value(c)));
}

// The city names' table: its highest id (the die's faces) and the name at or after an id.
// Both throw as the server refuses.
int maiorIdNomes()
{
    // toInt gives 0 when the answer holds no number, and BtnCitSrtNmClick takes 0 as a table
    // without names and rolls no die.
    return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("cidades"),
                                           QStringLiteral("max(ID) QTD"), QStringLiteral("ID > 0"), QStringLiteral("1")),
                         QStringLiteral("QTD"))
        .toInt();
}

// The comparison with >= and the order by ID bridge gaps left in the ids: with rows 5 and 9, a
// roll of 7 gives the name of row 9. As the die has as many faces as the highest id, a roll within
// it has at least that last row to land on.
QString nomeDesde(int id)
{
    return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("cidades"), QStringLiteral("NOME"),
                                           QStringLiteral("ID >= ") + QString::number(id) + QStringLiteral(" order by ID"),
                                           QStringLiteral("1")),
                         QStringLiteral("NOME"));
}

// Accented texts kept as plain char literals have to be converted with QString::fromUtf8, as their
// users do; a Latin-1 conversion would garble the accents.
const char *const kSemNomes = "Não há nomes de cidades para sortear.";
const char *const kNomeVazio = "Dê um nome à cidade.";

const char *const kMundoIndefinido = "Mundo não definido!\rSelecione ou Crie um!";
const char *const kEmUso =
    "Existem uma ou mais campanhas fazendo uso deste Mundo, suas cidades ou locais.\rNão será possível o Excluir!";

}

// The page is a QObject child of editor, which therefore deletes it. btnDel and layDefine are
// created elsewhere and may be null, so each use tests them. The signals are connected after the
// fields have their first values, so filling the combos here runs no handler.
TPaginaCidade::TPaginaCidade(QWidget *editor, QPushButton *btnDel, QWidget *layDefine, Locais::TEstadoLocais &estado)
    : QObject(editor), Editor(editor), BtnCitDel(btnDel), LayDefine(layDefine), vEstado(estado)
{
    auto *v = new QVBoxLayout(editor);
    v->setContentsMargins(0, 0, 0, 0);

    // The name with its die, the new-city, search and page commands.
    auto *nome = new QHBoxLayout;
    EdtCitNm = nomeadoCidade(new QLineEdit(editor), "EdtCitNm");
    EdtCitNm->setPlaceholderText(QStringLiteral("Nome da Cidade"));
    BtnCitSrtNm = nomeadoCidade(new QPushButton(QStringLiteral("Sortear"), editor), "BtnCitSrtNm");
    BtnCitSrtNm->setToolTip(QStringLiteral("Sortear Nome"));
    BtnCitAdd = nomeadoCidade(new QPushButton(QStringLiteral("Nova"), editor), "BtnCitAdd");
    BtnCitLoc = nomeadoCidade(new QPushButton(QStringLiteral("Localizar Cidades"), editor), "BtnCitLoc");
    BtnCitWeb = nomeadoCidade(new QPushButton(QStringLiteral("Ver Página"), editor), "BtnCitWeb");
    // The draw button sits in a widget of its own so that it can be switched off alone: LocCit
    // disables it for a stored city and BtnCitAddClick enables it for a new one, which keeps a
    // draw from overwriting a loaded city.
    LayCitGer = nomeadoCidade(new QWidget(editor), "LayCitGer");
    auto *ger = new QHBoxLayout(LayCitGer);
    ger->setContentsMargins(0, 0, 0, 0);
    BtnCitSort = nomeadoCidade(new QPushButton(QStringLiteral("Sortear Cidade"), LayCitGer), "BtnCitSort");
    BtnCitSort->setToolTip(QStringLiteral("Sortear uma cidade inteira, para revisar e salvar"));
    ger->addWidget(BtnCitSort);
    nome->addWidget(EdtCitNm, 1);
    for (QWidget *w : {static_cast<QWidget *>(BtnCitSrtNm), static_cast<QWidget *>(BtnCitAdd), LayCitGer,
                       static_cast<QWidget *>(BtnCitLoc), static_cast<QWidget *>(BtnCitWeb)})
        nome->addWidget(w);
    v->addLayout(nome);

    LayCitTTP = nomeadoCidade(new QWidget(editor), "LayCitTTP");
    auto *tipo = new QHBoxLayout(LayCitTTP);
    tipo->setContentsMargins(0, 0, 0, 0);
    CmbCitTp = comboCidade(LayCitTTP, "CmbCitTp", TiposCidade::Nomes());
    tipo->addWidget(new QLabel(QStringLiteral("Tipo:"), LayCitTTP));
    tipo->addWidget(CmbCitTp, 1);
    v->addWidget(LayCitTTP);

    // Every other field of the city, in two columns.
    LayCIT = nomeadoCidade(new QWidget(editor), "LayCIT");
    auto *g = new QGridLayout(LayCIT);
    g->setContentsMargins(0, 0, 0, 0);
    int n = 0;
    // Field n goes to row n / 2, in columns 0 and 1 when n is even and 2 and 3 when it is odd. For
    // n = 5 the label lands in row 2, column 2, and the editor in column 3.
    auto campo = [&](const QString &rotulo, QWidget *w) {
        auto *lb = new QLabel(rotulo, LayCIT);
        lb->setBuddy(w);
        g->addWidget(lb, n / 2, (n % 2) * 2);
        g->addWidget(w, n / 2, (n % 2) * 2 + 1);
        ++n;
    };
    auto edit = [&](const char *nomeCampo) { return nomeadoCidade(new QLineEdit(LayCIT), nomeCampo); };
    EdtCitIMG = edit("EdtCitIMG");
    EdtCitLink = edit("EdtCitLink");
    EdtCitTit = edit("EdtCitTit");
    EdtCitMun = edit("EdtCitMun");
    // Read-only stops typing, not setText: the world's name is written by code, and textChanged
    // still fires and reaches EdtCitMunChange.
    EdtCitMun->setReadOnly(true);
    // Created empty because the regions depend on the world; Regioes and EdtCitMunChange fill it.
    CmbCitLoc = comboCidade(LayCIT, "CmbCitLoc", {});
    EdtCitRef = edit("EdtCitRef");
    CmbZona = comboCidade(LayCIT, "CmbZona", CidadeAtual::Zonas());
    CmbHemis = comboCidade(LayCIT, "CmbHemis", CidadeAtual::Hemisferios());
    CmbVeg = comboCidade(LayCIT, "CmbVeg", CidadeAtual::Vegetacoes());
    CmbAmb = comboCidade(LayCIT, "CmbAmb", CidadeAtual::Ambientes());
    EdtAlt = edit("EdtAlt");
    Campos::Numerico(EdtAlt, -999, 9999);
    EdtCitPop = edit("EdtCitPop");
    // Shown with its thousands grouped ("11.999"): digits and the dots between them.
    EdtCitPop->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,11}")), EdtCitPop));
    EdtCitPop->setPlaceholderText(QStringLiteral("11.999"));
    EdtCitDin = edit("EdtCitDin");
    // The user cannot type the wealth: it comes from a stored city or from the rule in
    // EdtCitPopChange.
    EdtCitDin->setReadOnly(true);
    CmbEco = comboCidade(LayCIT, "CmbEco", Cidade::Economias());
    CmbTpPdr = comboCidade(LayCIT, "CmbTpPdr", Cidade::Poderes());
    CmbOculto = comboCidade(LayCIT, "CmbOculto", Cidade::Ocultos());
    CmbCitTEN = comboCidade(LayCIT, "CmbCitTEN", Cidade::Tendencias());
    CmbCitTEN->setCurrentText(QStringLiteral("Neutro Autêntico"));
    // Accepts an optional minus, up to four digits and up to six decimals after a comma or a
    // point, such as "-12,5". A validator filters only what is typed; a text set by code, as in
    // LocCit, is not held back by it.
    const QRegularExpression coordenada(QStringLiteral("-?[0-9]{0,4}([.,][0-9]{0,6})?"));
    EdtLog = edit("EdtLog");
    EdtLog->setValidator(new QRegularExpressionValidator(coordenada, EdtLog));
    EdtLat = edit("EdtLat");
    EdtLat->setValidator(new QRegularExpressionValidator(coordenada, EdtLat));
    // The order of this list is the order on screen, two fields to a row, so inserting one shifts
    // those after it. Being listed here only places a field; loading and saving depend on
    // Controles.
    const QList<QPair<QString, QWidget *>> campos{
        {QStringLiteral("Título:"), EdtCitTit},       {QStringLiteral("Referência:"), EdtCitRef},
        {QStringLiteral("Mundo:"), EdtCitMun},        {QStringLiteral("Região:"), CmbCitLoc},
        {QStringLiteral("Longitude:"), EdtLog},       {QStringLiteral("Latitude:"), EdtLat},
        {QStringLiteral("Zona:"), CmbZona},           {QStringLiteral("Hemisfério:"), CmbHemis},
        {QStringLiteral("Vegetação:"), CmbVeg},       {QStringLiteral("Ambiente:"), CmbAmb},
        {QStringLiteral("Altitude (m):"), EdtAlt},    {QStringLiteral("População:"), EdtCitPop},
        {QStringLiteral("Riqueza:"), EdtCitDin},      {QStringLiteral("Economia:"), CmbEco},
        {QStringLiteral("Poder Central:"), CmbTpPdr}, {QStringLiteral("Poder Oculto:"), CmbOculto},
        {QStringLiteral("Tendência do Poder:"), CmbCitTEN}, {QStringLiteral("Link da Imagem:"), EdtCitIMG},
        {QStringLiteral("Link Externo:"), EdtCitLink},
    };
    for (const auto &[r, w] : campos)
        campo(r, w);
    // Rounds up to the first free row: the 19 fields use rows 0 to 9, the last one half filled, so
    // (19 + 1) / 2 = 10 is where the lists begin.
    int linha = (n + 1) / 2;

    // The four lists and their commands.
    CmbCitRac = comboCidade(LayCIT, "CmbCitRac", Cidade::Racas());
    // Stays empty until a race is chosen, because PercentualRacas works out which percentages to
    // offer from the race and the rows already in the grid.
    CmbCitPrc = comboCidade(LayCIT, "CmbCitPrc", {});
    CmbIdmFal = comboCidade(LayCIT, "CmbIdmFal", Cidade::Idiomas());
    CmbIdmPlc = comboCidade(LayCIT, "CmbIdmPlc", Cidade::Idiomas());
    GridRacas = gradeCidade(LayCIT, "GridRacas", 3);
    // The hidden third column keeps the race's id for Populacao::Idiomas. Valores leaves it out,
    // so it exists only on screen and is looked up again when a city is shown.
    GridRacas->setColumnHidden(2, true);
    CmbTemplo = comboCidade(LayCIT, "CmbTemplo", {});
    GridTemplo = gradeCidade(LayCIT, "GridTemplo", 1);
    CmbOrg = comboCidade(LayCIT, "CmbOrg", {});
    GridOrg = gradeCidade(LayCIT, "GridOrg", 1);
    CmbCargo = comboCidade(LayCIT, "CmbCargo", Populacao::Cargos());
    CmbRacPDM = comboCidade(LayCIT, "CmbRacPDM", Populacao::RacasPessoa());
    CmbSex = comboCidade(LayCIT, "CmbSex", {QStringLiteral("M"), QStringLiteral("F"), QStringLiteral("N")});
    CmbSex->setCurrentIndex(0);
    EdtNmPDM = edit("EdtNmPDM");
    EdtNmPDM->setPlaceholderText(QStringLiteral("Nome"));
    // The columns are post, race, name and sex, the order in which BtnAddPDMClick passes the
    // values and GridPDMCellClick reads them back.
    GridPDM = gradeCidade(LayCIT, "GridPDM", 4);
    auto botao = [&](const char *nomeBotao, const QString &texto, const QString &dica) {
        auto *b = nomeadoCidade(new QPushButton(texto, LayCIT), nomeBotao);
        b->setToolTip(dica);
        return b;
    };
    BtnCitAddRac = botao("BtnCitAddRac", QStringLiteral("Adicionar"), QStringLiteral("Adicionar ou alterar a raça"));
    BtnCitDelRac = botao("BtnCitDelRac", QStringLiteral("Remover"), QStringLiteral("Remover a raça selecionada"));
    BtnInfDiv = botao("BtnInfDiv", QStringLiteral("Info"), QStringLiteral("Ver a divindade"));
    BtnAddTemplo = botao("BtnAddTemplo", QStringLiteral("Adicionar"), QStringLiteral("Adicionar o templo"));
    BtnDelTemplo = botao("BtnDelTemplo", QStringLiteral("Remover"), QStringLiteral("Remover o templo selecionado"));
    BtnInfOrg = botao("BtnInfOrg", QStringLiteral("Info"), QStringLiteral("Ver a organização"));
    BtnAddOrg = botao("BtnAddOrg", QStringLiteral("Adicionar"), QStringLiteral("Adicionar a organização"));
    BtnDelOrg = botao("BtnDelOrg", QStringLiteral("Remover"), QStringLiteral("Remover a organização selecionada"));
    BtnOrgAdd = botao("BtnOrgAdd", QStringLiteral("Guildas"), QStringLiteral("Abrir o editor de guildas e organizações"));
    BtnNmPDM = botao("BtnNmPDM", QStringLiteral("Sortear"), QStringLiteral("Sortear um nome"));
    BtnAddPDM = botao("BtnAddPDM", QStringLiteral("Adicionar"), QStringLiteral("Adicionar ou alterar o PDM"));
    BtnDelPDM = botao("BtnDelPDM", QStringLiteral("Remover"), QStringLiteral("Remover o PDM selecionado"));
    for (QComboBox *c : {CmbTemplo, CmbOrg})
        c->installEventFilter(this);

    // Each list column spans a label column and an editor column of the grid. linha is captured by
    // reference, and both calls below run before it is advanced, so the two columns stand side by
    // side in the same row.
    auto coluna = [&](int col, std::initializer_list<QWidget *> ws) {
        auto *caixa = new QVBoxLayout;
        for (QWidget *w : ws)
            caixa->addWidget(w);
        g->addLayout(caixa, linha, col, 1, 2);
    };
    auto par = [&](QWidget *a, QWidget *b) {
        auto *w = new QWidget(LayCIT);
        auto *h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(a, 2);
        h->addWidget(b, 1);
        return w;
    };
    auto rotulo = [&](const QString &t) { return new QLabel(t, LayCIT); };
    // A choice with its buttons on the line below, so that two lists fit side by side in a
    // narrow window.
    auto linhaCom = [&](QWidget *escolha, std::initializer_list<QWidget *> botoes) {
        auto *w = new QWidget(LayCIT);
        auto *v = new QVBoxLayout(w);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(escolha);
        auto *h = new QHBoxLayout;
        for (QWidget *b : botoes)
            h->addWidget(b);
        h->addStretch(1);
        v->addLayout(h);
        return w;
    };
    coluna(0, {rotulo(QStringLiteral("Raças")), linhaCom(par(CmbCitRac, CmbCitPrc), {BtnCitAddRac, BtnCitDelRac}),
               GridRacas, rotulo(QStringLiteral("Idioma Falado / em Placas")), par(CmbIdmFal, CmbIdmPlc)});
    coluna(2, {rotulo(QStringLiteral("Templos")), linhaCom(CmbTemplo, {BtnInfDiv, BtnAddTemplo, BtnDelTemplo}),
               GridTemplo, rotulo(QStringLiteral("Organizações")),
               linhaCom(CmbOrg, {BtnInfOrg, BtnAddOrg, BtnDelOrg, BtnOrgAdd}), GridOrg});
    ++linha;
    auto *pdm = new QWidget(LayCIT);
    auto *hp = new QHBoxLayout(pdm);
    hp->setContentsMargins(0, 0, 0, 0);
    hp->addWidget(CmbCargo, 2);
    hp->addWidget(CmbRacPDM, 2);
    hp->addWidget(EdtNmPDM, 3);
    hp->addWidget(BtnNmPDM);
    hp->addWidget(CmbSex);
    hp->addWidget(BtnAddPDM);
    hp->addWidget(BtnDelPDM);
    g->addWidget(rotulo(QStringLiteral("PDMs no Poder e Outros")), linha++, 0, 1, 4);
    g->addWidget(pdm, linha++, 0, 1, 4);
    g->addWidget(GridPDM, linha++, 0, 1, 4);

    // The two memos are not part of Controles. LocCit fills them from the description text, and
    // BtnSalvaCitClick passes them to the save as separate values.
    MemCitHist = nomeadoCidade(new QPlainTextEdit(LayCIT), "MemCitHist");
    MemCitHist->setPlaceholderText(QStringLiteral("História"));
    MemLegais = nomeadoCidade(new QPlainTextEdit(LayCIT), "MemLegais");
    MemLegais->setPlaceholderText(QStringLiteral("Questões Locais"));
    for (QPlainTextEdit *m : {MemCitHist, MemLegais})
        m->setMinimumHeight(70);
    g->addWidget(MemCitHist, linha, 0, 1, 2);
    g->addWidget(MemLegais, linha, 2, 1, 2);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addWidget(LayCIT);

    LayCitSalv = nomeadoCidade(new QWidget(editor), "LayCitSalv");
    auto *salvar = new QHBoxLayout(LayCitSalv);
    salvar->setContentsMargins(0, 0, 0, 0);
    CmbCitComum = comboCidade(LayCitSalv, "CmbCitComum", Locais::Compartilhamentos());
    CmbCitComum->setCurrentIndex(3);
    salvar->addWidget(new QLabel(QStringLiteral("Compartilhar:"), LayCitSalv));
    salvar->addWidget(CmbCitComum, 1);
    BtnSalvaCit = nomeadoCidade(new QPushButton(QStringLiteral("Salvar"), LayCitSalv), "BtnSalvaCit");
    salvar->addWidget(BtnSalvaCit);
    v->addWidget(LayCitSalv);

    // Ties each key of the city's general data to its control. Valores and MostraValores walk this
    // table, so a line edit or combo added here is both read and shown, and the key must be
    // spelled as in the document, accents included. The name, the coordinates, the languages and
    // the grids are handled apart.
    Controles = {
        {QStringLiteral("Tipo"), CmbCitTp},         {QStringLiteral("Imagem"), EdtCitIMG},
        {QStringLiteral("Link"), EdtCitLink},       {QStringLiteral("Titulo"), EdtCitTit},
        {QStringLiteral("Mundo"), EdtCitMun},       {QStringLiteral("Continente"), CmbCitLoc},
        {QStringLiteral("Referência"), EdtCitRef},  {QStringLiteral("Zona"), CmbZona},
        {QStringLiteral("Hemisfério"), CmbHemis},   {QStringLiteral("Vegetação"), CmbVeg},
        {QStringLiteral("Ambiente"), CmbAmb},       {QStringLiteral("Altitude"), EdtAlt},
        {QStringLiteral("População"), EdtCitPop},   {QStringLiteral("Dinheiro"), EdtCitDin},
        {QStringLiteral("Economia"), CmbEco},       {QStringLiteral("Poder"), CmbTpPdr},
        {QStringLiteral("Oculto"), CmbOculto},      {QStringLiteral("Tendência"), CmbCitTEN},
        {QStringLiteral("Compartilhamento"), CmbCitComum},
    };

    // textChanged also fires for names set by code, so a drawn name removes the mark of a refused
    // save just as a typed one does.
    connect(EdtCitNm, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!t.trimmed().isEmpty())
            Campos::Limpar(EdtCitNm);
    });
    // textEdited fires only for the user's own editing. EdtCitNmChange can therefore call setText
    // on the same field without starting itself again.
    connect(EdtCitNm, &QLineEdit::textEdited, this, [this] { EdtCitNmChange(); });
    // editingFinished comes with Return or when the field loses focus, so the server is asked
    // about the name once per edit and not at each key.
    connect(EdtCitNm, &QLineEdit::editingFinished, this, &TPaginaCidade::EdtCitNmExit);
    connect(EdtCitMun, &QLineEdit::textChanged, this, [this] { EdtCitMunChange(); });
    // The test stands here and not inside CmbCitTpChange because BtnCitAddClick calls that method
    // directly and needs its roll whatever Ocupado says.
    connect(CmbCitTp, &QComboBox::currentIndexChanged, this, [this] {
        if (!Ocupado())
            CmbCitTpChange();
    });
    connect(EdtCitPop, &QLineEdit::textChanged, this, [this] { EdtCitPopChange(); });
    connect(CmbCitRac, &QComboBox::currentIndexChanged, this, [this] { CmbCitRacChange(); });
    connect(BtnCitSrtNm, &QPushButton::clicked, this, &TPaginaCidade::BtnCitSrtNmClick);
    connect(BtnCitAdd, &QPushButton::clicked, this, &TPaginaCidade::BtnCitAddClick);
    connect(BtnCitLoc, &QPushButton::clicked, this, &TPaginaCidade::BtnCitLocClick);
    connect(BtnCitWeb, &QPushButton::clicked, this, &TPaginaCidade::BtnCitWebClick);
    connect(BtnSalvaCit, &QPushButton::clicked, this, &TPaginaCidade::BtnSalvaCitClick);
    if (BtnCitDel)
        connect(BtnCitDel, &QPushButton::clicked, this, &TPaginaCidade::BtnCitDelClick);
    connect(BtnCitSort, &QPushButton::clicked, this, &TPaginaCidade::BtnCitSortClick);
    connect(BtnCitAddRac, &QPushButton::clicked, this, &TPaginaCidade::BtnCitAddRacClick);
    connect(BtnCitDelRac, &QPushButton::clicked, this, &TPaginaCidade::BtnCitDelRacClick);
    connect(GridRacas, &QTableWidget::cellClicked, this, [this] { GridRacasCellClick(); });
    connect(BtnInfDiv, &QPushButton::clicked, this, &TPaginaCidade::BtnInfDivClick);
    connect(BtnAddTemplo, &QPushButton::clicked, this, &TPaginaCidade::BtnAddTemploClick);
    connect(BtnDelTemplo, &QPushButton::clicked, this, &TPaginaCidade::BtnDelTemploClick);
    connect(GridTemplo, &QTableWidget::cellClicked, this, [this] { GridTemploCellClick(); });
    connect(BtnInfOrg, &QPushButton::clicked, this, &TPaginaCidade::BtnInfOrgClick);
    connect(BtnAddOrg, &QPushButton::clicked, this, &TPaginaCidade::BtnAddOrgClick);
    connect(BtnDelOrg, &QPushButton::clicked, this, &TPaginaCidade::BtnDelOrgClick);
    connect(BtnOrgAdd, &QPushButton::clicked, this, &TPaginaCidade::BtnOrgAddClick);
    connect(GridOrg, &QTableWidget::cellClicked, this, [this] { GridOrgCellClick(); });
    // A change of post, race or sex draws a new name for the person about to be added.
    for (QComboBox *c : {CmbCargo, CmbRacPDM, CmbSex})
        connect(c, &QComboBox::currentIndexChanged, this, [this] { CmbRacPDMChange(); });
    connect(BtnNmPDM, &QPushButton::clicked, this, &TPaginaCidade::BtnNmPDMClick);
    connect(BtnAddPDM, &QPushButton::clicked, this, &TPaginaCidade::BtnAddPDMClick);
    connect(BtnDelPDM, &QPushButton::clicked, this, &TPaginaCidade::BtnDelPDMClick);
    connect(GridPDM, &QTableWidget::cellClicked, this, [this] { GridPDMCellClick(); });

    // Nothing loaded yet: a city to start, only after a load or the new-city command.
    LayCitGer->setEnabled(false);
    if (BtnCitDel)
        BtnCitDel->hide();
}

// True while code is filling the fields or the session says that the form is not ready for events.
// Handlers that would roll, rename or query return early on it, so stored values are not replaced
// while they are being shown.
bool TPaginaCidade::Ocupado() const
{
    const TSessao &s = Sessao();
    return vCarregando || !s.FormReady || s.Crinado || s.vMontando;
}

// A snapshot of what the screen shows, ready for Cidade::Salvar or as the base of a generated
// city. The memos are left out, and so is the race id of the hidden column.
Cidade::TCidade TPaginaCidade::Valores() const
{
    Cidade::TCidade c;
    c.nome = EdtCitNm->text();
    // The kind of widget decides how its text is read. A control that is neither a line edit nor a
    // combo box would add nothing to the document and raise no error.
    for (auto it = Controles.begin(); it != Controles.end(); ++it) {
        if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            c.geral.insert(it.key(), e->text());
        else if (auto *cmb = qobject_cast<QComboBox *>(it.value()))
            c.geral.insert(it.key(), escolhaCidade(cmb));
    }
    for (int l = 0; l < GridRacas->rowCount(); ++l)
        c.racas << qMakePair(celulaCidade(GridRacas, l, 0), celulaCidade(GridRacas, l, 1));
    c.idioma = escolhaCidade(CmbIdmFal);
    c.placas = escolhaCidade(CmbIdmPlc);
    for (int l = 0; l < GridTemplo->rowCount(); ++l)
        c.templos << celulaCidade(GridTemplo, l, 0);
    for (int l = 0; l < GridOrg->rowCount(); ++l)
        c.organizacoes << celulaCidade(GridOrg, l, 0);
    for (int l = 0; l < GridPDM->rowCount(); ++l)
        c.pdm << QStringList{celulaCidade(GridPDM, l, 0), celulaCidade(GridPDM, l, 1), celulaCidade(GridPDM, l, 2),
                             celulaCidade(GridPDM, l, 3)};
    return c;
}

// Selects a language without losing one that the list lacks. An empty text gives no selection and
// a listed one its own item; any other is written over item 0 and selected, so Valores later reads
// back the same text that was stored.
void TPaginaCidade::EscolheIdioma(QComboBox *c, const QString &idioma)
{
    // Item 0 is the free slot: a stored language outside the list shows there.
    c->setItemText(0, Cidade::Idiomas().value(0));
    const int i = idioma.isEmpty() ? -1 : c->findText(idioma, Qt::MatchFixedString);
    if (i < 0 && !idioma.isEmpty())
        c->setItemText(0, idioma);
    c->setCurrentIndex(i < 0 && !idioma.isEmpty() ? 0 : i);
}

// The counterpart of Valores: each control, grid and language is overwritten, so nothing of these
// stays from the city shown before. The caller still has to fill the memos.
void TPaginaCidade::MostraValores(const Cidade::TCidade &c)
{
    // The earlier value is kept because LocCit calls this with the flag already raised. Lowering
    // it to false at the end would let the handlers run during the rest of that load.
    const bool antes = vCarregando;
    vCarregando = true;
    EdtCitNm->setText(c.nome);
    for (auto it = Controles.begin(); it != Controles.end(); ++it) {
        // A key missing from the document gives an empty text, which empties the line edit or
        // clears the combo.
        const QString valor = c.geral.value(it.key());
        if (auto *e = qobject_cast<QLineEdit *>(it.value()))
            e->setText(valor);
        else if (auto *cmb = qobject_cast<QComboBox *>(it.value()))
            escolheCidade(cmb, valor);
    }
    GridRacas->setRowCount(int(c.racas.size()));
    for (int l = 0; l < c.racas.size(); ++l) {
        GridRacas->setItem(l, 0, new QTableWidgetItem(c.racas[l].first));
        GridRacas->setItem(l, 1, new QTableWidgetItem(c.racas[l].second));
        // The city carries only the race's name and percentage, so the id for the hidden column is
        // looked up from the name each time.
        GridRacas->setItem(l, 2,
                           new QTableWidgetItem(QString::number(Populacao::IdRaca(Regras::Banco(), c.racas[l].first))));
    }
    EscolheIdioma(CmbIdmFal, c.idioma);
    EscolheIdioma(CmbIdmPlc, c.placas);
    QList<QStringList> templos, orgs;
    for (const QString &t : c.templos)
        templos << QStringList{t};
    for (const QString &o : c.organizacoes)
        orgs << QStringList{o};
    linhasCidade(GridTemplo, templos);
    linhasCidade(GridOrg, orgs);
    linhasCidade(GridPDM, c.pdm);
    vCarregando = antes;
}

// Replaces the region choices and keeps the chosen one by its text, not by its index, since the
// order may differ. A region absent from the new list ends up unselected. The blocker hides the
// passing selections of clear and addItems.
void TPaginaCidade::Regioes(const QStringList &regioes)
{
    const QString atual = escolhaCidade(CmbCitLoc);
    const QSignalBlocker b(CmbCitLoc);
    CmbCitLoc->clear();
    CmbCitLoc->addItems(regioes);
    escolheCidade(CmbCitLoc, atual);
}

// Adds only the deities not listed yet. The default findText match is exact and minds letter case,
// so two spellings of a name count as two entries.
void TPaginaCidade::AcrescentaTemplos(const QStringList &divindades)
{
    const QSignalBlocker b(CmbTemplo);
    for (const QString &d : divindades)
        if (CmbTemplo->findText(d) < 0)
            CmbTemplo->addItem(d);
}

// Applies two levels of right. Editing opens the city's fields and the save row; ownership is
// needed for the name, the type, the sharing and the delete button. CmbCitComum lies inside
// LayCitSalv, and Qt keeps a child disabled while its parent is, so the sharing needs both rights.
void TPaginaCidade::Direitos(const QString &dono, int comum)
{
    const TSessao &s = Sessao();
    const Mundo::TDireitos d = Mundo::Direitos(dono, s.vID_USU, comum, s.vAcesso);
    LayCIT->setEnabled(d.editar);
    LayCitSalv->setEnabled(d.editar);
    LayCitTTP->setEnabled(d.proprio);
    EdtCitNm->setEnabled(d.proprio);
    CmbCitComum->setEnabled(d.proprio);
    BtnCitSrtNm->setEnabled(d.proprio);
    if (BtnCitDel)
        BtnCitDel->setVisible(d.proprio);
}

// Loads in three reads: the row with owner, name, sharing and coordinates, then the city document,
// then the description with its two texts. Owner and sharing have to be known before Direitos can
// open or lock the fields.
void TPaginaCidade::LocCit(Locais::TEstadoLocais &estado)
{
    // A travelling party's 16 or 17, or anything not a number, names no city to load.
    const auto id = Uteis::IdValido(estado.idCidade);
    if (!id || Locais::Viajando(estado.idCidade))
        return;
    traceCidade("LocCit");
    // Stays raised until the choices are refilled. Otherwise showing the stored type would call
    // CmbCitTpChange and roll a new population over the stored one.
    vCarregando = true;
    const TSessao &s = Sessao();
    const QString num = QString::number(*id);
    QString linha;
    // A failed read is logged and leaves linha empty. The tests on linha below then skip the
    // document, the description and the check of the shops.
    try {
        linha = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                  QStringLiteral("ID_USU,ID_MUN,NOME,COMUM,LONGITUDE,LATITUDE"), QStringLiteral("ID = ") + num,
                                  QStringLiteral("1"));
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.LocCit: ") + QString::fromUtf8(e.what()));
    }
    estado.donoCidade = Uteis::GetTag(linha, QStringLiteral("ID_USU"));
    const QString nome = Uteis::GetTag(linha, QStringLiteral("NOME"));
    vComum = Uteis::GetTag(linha, QStringLiteral("COMUM")).toInt();
    // Kept for BtnSalvaCitClick, which falls back on it when no world is open.
    vMundoDaCidade = Uteis::GetTag(linha, QStringLiteral("ID_MUN"));
    EdtCitNm->setText(nome);
    // The server's decimal point is shown as a comma, so "-12.5" appears as "-12,5"; the fields'
    // validator admits both signs.
    EdtLog->setText(Uteis::GetTag(linha, QStringLiteral("LONGITUDE")).replace(QLatin1Char('.'), QLatin1Char(',')));
    EdtLat->setText(Uteis::GetTag(linha, QStringLiteral("LATITUDE")).replace(QLatin1Char('.'), QLatin1Char(',')));
    if (Rotulo)
        Rotulo(nome.isEmpty() ? QStringLiteral("Cidade") : QStringLiteral("Cidade (") + nome + QLatin1Char(')'),
               !nome.isEmpty());
    if (LayDefine)
        LayDefine->setEnabled(true);
    LayCitGer->setEnabled(false);
    Direitos(estado.donoCidade, vComum);
    // The order matters: without a row the document is not asked for, and Cidade::Le reads the
    // Cidade store only after LerLocal reports success.
    if (!linha.isEmpty() && Uteis::LerLocal(num, QStringLiteral("Cidade"))) {
        Cidade::TCidade c = Cidade::Le(Uteis::Store(Uteis::Doc::Cidade), vComum);
        // The row's name wins over the document's. Without this line MostraValores would put the
        // document's version over the name already shown.
        c.nome = nome;
        MostraValores(c);
        // The texts as the server lets this user see them for his campaign.
        QString descricao;
        // An error is logged and leaves descricao empty. The memos are still set afterwards, so
        // the texts of the city shown before do not stay on screen.
        try {
            if (const auto cmp = Uteis::IdValido(s.vID_CMP))
                descricao = Uteis::ServerCall(QStringLiteral("LerLocalCampanha"), {num, QString::number(*cmp)})
                                .toObject()
                                .value(QStringLiteral("DESCRICAO"))
                                .toString();
            else
                descricao = Uteis::GetTag(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                                            QStringLiteral("DESCRICAO"), QStringLiteral("ID = ") + num,
                                                            QStringLiteral("1")),
                                          QStringLiteral("DESCRICAO"));
        } catch (const std::exception &e) {
            Uteis::AppendError(QStringLiteral("TFrmLocais.LocCit: ") + MotivoErro(e));
        }
        // History and local issues are stored together in one description; this splits them into
        // the two memos.
        const auto [historia, legais] = Cidade::LeDescricao(descricao);
        MemCitHist->setPlainText(historia);
        MemLegais->setPlainText(legais);
    }
    // The post list's first item and the organisations come back for each city.
    CmbCargo->setItemText(0, Populacao::Cargos().value(0));
    LimpaEscolhas();
    // Without the world's pantheon, every deity of the rules.
    const QStringList doMundo = DivindadesDoMundo ? DivindadesDoMundo() : QStringList();
    // Filled at once, unlike the organisations. CmbTemploClick leaves a combo with more than one
    // item alone, so the pantheon chosen here is not replaced when the user opens the list.
    CmbTemplo->clear();
    CmbTemplo->addItems(doMundo.isEmpty() ? LeiturasCidade::Divindades(Regras::Banco()) : doMundo);
    CmbTemplo->setCurrentIndex(-1);
    vCarregando = false;
    traceCidade("LocCit_End");
    // A row the server did not give leaves the previous city's type on screen: nothing to check.
    if (!linha.isEmpty() && VerificaComercios)
        VerificaComercios();
}

// Hands over the combo indexes, not their texts, so a field without a choice arrives as -1.
CidadeAtual::TRegistroCidade TPaginaCidade::Clima() const
{
    CidadeAtual::TRegistroCidade r;
    r.cit = EdtCitNm->text();
    r.alt = EdtAlt->text();
    r.zon = CmbZona->currentIndex();
    r.hem = CmbHemis->currentIndex();
    r.amb = CmbAmb->currentIndex();
    r.veg = CmbVeg->currentIndex();
    return r;
}

// Rolls a new population for the chosen type and writes it over whatever the field holds, a typed
// number included. The rule goes by the type's index, and the die is passed in as a function.
void TPaginaCidade::CmbCitTpChange()
{
    // Setting the population runs the wealth rule.
    EdtCitPop->setText(
        TiposCidade::TextoPopulacao(TiposCidade::Populacao(CmbCitTp->currentIndex(), [](int n) { return Uteis::RollDie(n); })));
}

// Works out the wealth from the type and the population. An index below 1, which is no choice or
// the first item, leaves the wealth as it is, and so does an empty answer from the rule.
void TPaginaCidade::EdtCitPopChange()
{
    if (Ocupado() || CmbCitTp->currentIndex() < 1)
        return;
    const QString riqueza = TiposCidade::Riqueza(CmbCitTp->currentText(), EdtCitPop->text());
    if (!riqueza.isEmpty())
        EdtCitDin->setText(riqueza);
}

// Cleans the name while it is typed, with the same function NomeUsado applies before it puts a
// name between quotes in a condition.
void TPaginaCidade::EdtCitNmChange()
{
    if (Ocupado())
        return;
    const QString limpo = Uteis::StripQuotesCommas(EdtCitNm->text());
    if (limpo != EdtCitNm->text()) {
        // setText moves the cursor to the end, so its position is taken first and put back. The
        // lower bound of the two keeps it inside a shortened text: a cursor at 5 in a text cut to
        // 4 characters goes to 4.
        const int pos = EdtCitNm->cursorPosition();
        EdtCitNm->setText(limpo);
        EdtCitNm->setCursorPosition(qMin(pos, int(limpo.size())));
    }
}

// Asks whether another place in the open world has this name. The city's own id is left out, or a
// stored city would clash with itself; a new one has id 0. One row is enough for the answer.
bool TPaginaCidade::NomeUsado(const QString &nome) const
{
    // Any place of the world counts, whatever its kind; ids reach SQL as numbers.
    const QString cond = QStringLiteral("ID_MUN = ") + QString::number(Locais::Numero(vEstado.idMundo)) +
                         QStringLiteral(" and ID <> ") + QString::number(Locais::Numero(vEstado.idCidade)) +
                         QStringLiteral(" and NOME = '") + Uteis::StripQuotesCommas(nome) + QLatin1Char('\'');
    try {
        return Uteis::RecordCount(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("local"),
                                                    QStringLiteral("ID"), cond, QStringLiteral("1"))) > 0;
    } catch (const std::exception &) {
        // A query that fails counts as a free name, so a server that does not answer neither
        // raises the alert nor makes NomeLivre go on trying.
        return false;
    }
}

// Checks the trimmed name when the user leaves the field. A name in use is announced and replaced
// by a free variant, for which NomeLivre tests each candidate through NomeUsado. An empty name
// passes here and is refused by the save.
void TPaginaCidade::EdtCitNmExit()
{
    if (Ocupado())
        return;
    const QString nome = EdtCitNm->text().trimmed();
    if (nome.isEmpty() || !NomeUsado(nome))
        return;
    if (Alerta)
        Alerta(QStringLiteral("Já existe uma Cidade neste Mundo com Esse Nome!"));
    EdtCitNm->setText(Mundo::NomeLivre(nome, [this](const QString &n) { return NomeUsado(n); }));
}

void TPaginaCidade::BtnCitSrtNmClick()
{
    // A draw that finds nothing keeps what the user typed and says why.
    QString nome, motivo = QString::fromUtf8(kSemNomes);
    // An empty table and a server error both leave nome empty, so the single test below covers the
    // two; only the reason shown to the user differs.
    try {
        if (const int maior = maiorIdNomes(); maior > 0)
            nome = Uteis::StripQuotesCommas(nomeDesde(Uteis::RollDie(maior))).trimmed();
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnCitSrtNmClick: ") + MotivoErro(e));
        motivo = QStringLiteral("Não foi possível sortear um nome: ") + MotivoErro(e);
    }
    if (nome.isEmpty()) {
        if (Alerta)
            Alerta(motivo);
        return;
    }
    Campos::Limpar(EdtCitNm);
    EdtCitNm->setText(nome);
}

// Rebuilds the region choices from the open world's document and leaves none selected, since a
// region of the old world means nothing in the new one.
void TPaginaCidade::EdtCitMunChange()
{
    if (Ocupado())
        return;
    QStringList regioes;
    // Joins the first two columns of a region into one choice: "Norte" and "Reino" become "Norte,
    // Reino".
    for (const QStringList &r : Mundo::Regioes(Uteis::Store(Uteis::Doc::Mundo)))
        regioes << r.value(0) + QStringLiteral(", ") + r.value(1);
    const QSignalBlocker b(CmbCitLoc);
    CmbCitLoc->clear();
    CmbCitLoc->addItems(regioes);
    CmbCitLoc->setCurrentIndex(-1);
    // Names are unique within a world, so a change of world calls for a new check of the name.
    EdtCitNmExit();
}

// Turns the screen into a city not stored yet; DeletaCidade and BtnCitSortClick use it too. The
// type, the climate choices, the altitude and the sharing stay as they were, and the kept type
// decides the population rolled below.
void TPaginaCidade::BtnCitAddClick()
{
    traceCidade("BtnCitAddClick");
    // No working file: the city lives on the server alone.
    const QString velho = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Cidade.ini"));
    if (QFile::exists(velho))
        QFile::remove(velho);
    const TSessao &s = Sessao();
    for (QLineEdit *e : {EdtCitNm, EdtCitIMG, EdtCitLink, EdtCitTit, EdtCitRef, EdtNmPDM})
        e->clear();
    // The world's name; a new one rebuilds the regions and checks the name.
    const QString mundo = NomeMundo ? NomeMundo() : QString();
    if (EdtCitMun->text() != mundo) {
        // Mutes the handler that setText would start through textChanged, so the regions are
        // rebuilt once, by the direct call below.
        vCarregando = true;
        EdtCitMun->setText(mundo);
        vCarregando = false;
        // EdtCitMunChange returns early while FormReady is false, so the flag is raised for this
        // one call and then put back. The old value has to be copied first, because s refers to
        // the same session that is about to change.
        const bool pronto = s.FormReady;
        Sessao().FormReady = true;
        EdtCitMunChange();
        Sessao().FormReady = pronto;
    }
    // Coordinates waiting in vEstado become the new city's position. They stay there until
    // BtnSalvaCitClick clears them, so pressing the command again before saving keeps the place.
    EdtLog->setText(vEstado.longitudePendente);
    EdtLat->setText(vEstado.latitudePendente);
    // Has to run before vCarregando is raised: the new population reaches EdtCitPopChange through
    // textChanged, and with the flag up the wealth would not follow it.
    CmbCitTpChange();
    // Keeps the resets below quiet. CmbCargo is cleared while CmbRacPDM may still show a race, and
    // its signal would then draw a name into the EdtNmPDM field just emptied.
    vCarregando = true;
    for (QComboBox *c : {CmbEco, CmbCitPrc, CmbIdmFal, CmbIdmPlc, CmbTpPdr, CmbOculto, CmbCitTEN, CmbTemplo, CmbOrg,
                         CmbCargo, CmbRacPDM, CmbCitRac})
        c->setCurrentIndex(-1);
    CmbCitPrc->clear();
    for (QComboBox *c : {CmbIdmFal, CmbIdmPlc})
        c->setItemText(0, Cidade::Idiomas().value(0));
    for (QTableWidget *g : {GridRacas, GridTemplo, GridOrg, GridPDM})
        g->setRowCount(0);
    CmbSex->setCurrentIndex(0);
    MemCitHist->clear();
    MemLegais->clear();
    vCarregando = false;
    // A store a failed load left refuses every save: a new city starts from a blank one.
    if (IniStore &store = Uteis::Store(Uteis::Doc::Cidade); store.estado() == IniStore::Estado::NaoCarregado)
        store.limpa();
    // With "0" the next save treats the city as new, and NomeUsado has no stored city to leave out
    // of its search.
    vEstado.idCidade = QStringLiteral("0");
    vEstado.donoCidade = s.vID_USU;
    // A new city belongs to the world that is open; the world of the city shown before must not
    // reach its save.
    vMundoDaCidade.clear();
    // Direitos may have locked these for a city of another user. The new one belongs to the
    // current user, so all of them open again.
    for (QWidget *w : {LayCIT, LayCitSalv, LayCitTTP, LayCitGer, static_cast<QWidget *>(CmbCitComum),
                       static_cast<QWidget *>(EdtCitNm), static_cast<QWidget *>(BtnCitSrtNm)})
        w->setEnabled(true);
    // Nothing is stored yet, so there is nothing to delete; a successful save shows the button
    // again to the owner.
    if (BtnCitDel)
        BtnCitDel->hide();
    if (LayDefine)
        LayDefine->setEnabled(false);
    traceCidade("BtnCitAddClick_End");
}

// Only asks; nothing is deleted here. The city's id goes along with the question as its tag, and
// the deletion itself is DeletaCidade.
void TPaginaCidade::BtnCitDelClick()
{
    const auto id = Uteis::IdValido(vEstado.idCidade);
    if (EdtCitNm->text().trimmed().isEmpty() || !id || Locais::Viajando(vEstado.idCidade))
        return;
    traceCidade("BtnCitDelClick");
    // An early look for a campaign whose current city is this one spares the user a useless
    // question. If the look fails, the error is logged and the question is still asked.
    try {
        const QString uso = Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("campanha"), QStringLiteral("ID"),
                                              QStringLiteral("ID_CIT = ") + QString::number(*id), QStringLiteral("1"));
        if (Uteis::RecordCount(uso) > 0) {
            if (Alerta)
                Alerta(QString::fromUtf8(kEmUso));
            return;
        }
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnCitDelClick: ") + MotivoErro(e));
    }
    // Only the city's id travels: the server finds its places and checks the use again.
    if (Pergunta)
        Pergunta(QStringLiteral("Confirma Deletar Permanentemente a Cidade Atual e Locais Relacionados?"),
                 QString::number(*id));
    traceCidade("BtnCitDelClick_End");
}

// The id arrives as text and is checked again before it goes to the server. If the server refuses,
// the reason is shown and the screen stays as it is.
void TPaginaCidade::DeletaCidade(const QString &idCidade)
{
    traceCidade("DeletaCidade");
    const auto id = Uteis::IdValido(idCidade);
    if (!id)
        return;
    try {
        Uteis::ServerCall(QStringLiteral("ExcluirCidade"), {QString::number(*id)});
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.DeletaCidade: ") + MotivoErro(e));
        if (Alerta)
            Alerta(MotivoErro(e));
        return;
    }
    // The world is refreshed first, because BtnCitAddClick then asks NomeMundo for its name. That
    // call also sets the id to "0", so a later save does not aim at the deleted city.
    if (ReiniciaMundo)
        ReiniciaMundo();
    if (Rotulo)
        Rotulo(QStringLiteral("Cidade"), false);
    BtnCitAddClick();
    traceCidade("DeletaCidade_End");
}

// Cities are searched within the open world. Without one the user is told so and the search turns
// to worlds instead. tipoBusca is set before Localiza is called, so the search starts with the
// right purpose.
void TPaginaCidade::BtnCitLocClick()
{
    if (Locais::Numero(vEstado.idMundo) != 0) {
        vEstado.tipoBusca = QStringLiteral("GetCit");
        if (Localiza)
            Localiza(QStringLiteral("Cidade"));
        return;
    }
    if (Alerta)
        Alerta(QString::fromUtf8(kMundoIndefinido));
    vEstado.tipoBusca = QStringLiteral("GetMun");
    if (Localiza)
        Localiza(QStringLiteral("Mundo"));
}

void TPaginaCidade::BtnCitWebClick()
{
    vEstado.tagRetorno = 1;
    vEstado.tipoBusca = QStringLiteral("GetCit");
    if (Pagina)
        Pagina();
}

// Clearing the combo also fires the signal with index -1; that case is ignored, as there is no
// race to work out percentages for.
void TPaginaCidade::CmbCitRacChange()
{
    if (Ocupado() || CmbCitRac->currentIndex() < 0)
        return;
    PercentualRacas();
}

// Offers the percentages that RacasCidade allows for the chosen race, given the rows in the grid,
// and selects the first. With none to offer the index stays at -1, and BtnCitAddRacClick then asks
// for a percentage.
void TPaginaCidade::PercentualRacas()
{
    traceCidade("PercentualRacas");
    QList<QPair<QString, QString>> grade;
    for (int l = 0; l < GridRacas->rowCount(); ++l)
        grade << qMakePair(celulaCidade(GridRacas, l, 0), celulaCidade(GridRacas, l, 1));
    CmbCitPrc->clear();
    CmbCitPrc->addItems(RacasCidade::Percentuais(grade, CmbCitRac->currentText()));
    CmbCitPrc->setCurrentIndex(CmbCitPrc->count() ? 0 : -1);
    traceCidade("PercentualRacas_End");
}

// Checks the name and the world, saves, and then brings the screen in line with what was stored.
// The steps after the save, from the map highlight to the check of the shops, run after a refusal
// as well.
void TPaginaCidade::BtnSalvaCitClick()
{
    traceCidade("BtnSalvaCitClick");
    if (EdtCitNm->text().trimmed().isEmpty()) {
        Campos::Marcar(EdtCitNm, QString::fromUtf8(kNomeVazio));
        Campos::Conferir({EdtCitNm});
        return;
    }
    // The save row is disabled during the work so that a second click cannot start another save,
    // and afterwards gets its earlier state back instead of being simply enabled.
    const bool salvavel = LayCitSalv->isEnabled();
    LayCitSalv->setEnabled(false);
    const TSessao &s = Sessao();
    // Another user may open a shared city without its world: the city keeps its own.
    const bool nova = !Uteis::IdValido(vEstado.idCidade).value_or(0);
    // The condition groups as (valid world or new city) first and picks the world second. A new
    // city with no open world thus keeps the invalid id and gets the warning below; only a stored
    // city falls back on vMundoDaCidade.
    const QString idMundo = Uteis::IdValido(vEstado.idMundo) || nova ? vEstado.idMundo : vMundoDaCidade;
    if (!Uteis::IdValido(idMundo)) {
        if (Alerta)
            Alerta(QString::fromUtf8(kMundoIndefinido));
    } else {
        Cidade::TSalvar sv;
        sv.idCidade = Uteis::IdValido(vEstado.idCidade) ? vEstado.idCidade : QStringLiteral("0");
        // The owner stays the same when another user saves a shared city; only a city without an
        // owner goes to the current user. The one who saves travels separately in usuario.
        sv.dono = vEstado.donoCidade.isEmpty() ? s.vID_USU : vEstado.donoCidade;
        sv.usuario = s.vID_USU;
        sv.campanha = s.vID_CMP;
        sv.idMundo = idMundo;
        sv.cidade = Valores();
        // No selection gives -1, which is stored as 0.
        sv.comum = qMax(0, CmbCitComum->currentIndex());
        sv.longitude = EdtLog->text();
        sv.latitude = EdtLat->text();
        sv.historia = MemCitHist->toPlainText();
        sv.legais = MemLegais->toPlainText();
        const Cidade::TSalva r = Cidade::Salvar(sv);
        if (r.ok) {
            // With the returned id in vEstado, the next save updates this city instead of creating
            // a second one.
            vEstado.idCidade = r.idCidade;
            vEstado.donoCidade = sv.dono;
            vComum = sv.comum;
            // A city now stored: its owner may delete it, and it may become the party's city,
            // without loading it again.
            if (BtnCitDel)
                BtnCitDel->setVisible(sv.dono == s.vID_USU);
            if (LayDefine)
                LayDefine->setEnabled(true);
            // The name stored may differ from the one on screen, so the field takes the stored
            // one.
            if (r.nome != EdtCitNm->text()) {
                vCarregando = true;
                EdtCitNm->setText(r.nome);
                vCarregando = false;
            }
            if (Rotulo)
                Rotulo(QStringLiteral("Cidade (") + r.nome + QLatin1Char(')'), true);
            if (OK)
                OK(CmbCitTp->currentText() + QStringLiteral(" salva com sucesso para o mundo ") +
                   (NomeMundo ? NomeMundo() : EdtCitMun->text()));
        } else {
            // The detailed reason goes to the error log, while the user gets the general message.
            Uteis::AppendError(QStringLiteral("TFrmLocais.BtnSalvaCitClick: ") + r.erro);
            if (Erro)
                Erro(QString::fromUtf8(Locais::kFalhaSalvar));
        }
    }
    // Whatever happened: a city placed on the map is highlighted there next time.
    const auto digito = [](const QString &t) { return Locais::TemDigito(t); };
    // The name is kept for the map only if both pending coordinates contain a digit; with one
    // missing it becomes empty. This has to come before the two clears below, which wipe what it
    // tests.
    vEstado.nomeLocalizar = digito(vEstado.longitudePendente) && digito(vEstado.latitudePendente) ? EdtCitNm->text()
                                                                                                 : QString();
    vEstado.longitudePendente.clear();
    vEstado.latitudePendente.clear();
    LayCitSalv->setEnabled(salvavel);
    traceCidade("BtnSalvaCitClick_End");
    if (VerificaComercios)
        VerificaComercios();
}

// --- the four lists ---------------------------------------------------------------

TPaginaCidade::~TPaginaCidade()
{
    // The organisations editor may outlive the places form.
    if (FrmGuilda && FrmGuilda->cidade == this)
        FrmGuilda->cidade = nullptr;
}

// The list is filled before the event is passed on, and the base class result lets the combo still
// receive the press, so it opens with its items already there.
bool TPaginaCidade::eventFilter(QObject *alvo, QEvent *evento)
{
    // Opening the deity or organisation choice fills it when it is still empty.
    if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::KeyPress) {
        if (alvo == CmbTemplo)
            CmbTemploClick();
        else if (alvo == CmbOrg)
            CmbOrgClick();
    }
    return QObject::eventFilter(alvo, evento);
}

namespace {

// Copies the race rows with the hidden id, in the order race, percentage, id. The callers change
// or read this copy; the grid itself does not follow until it is written back.
QList<Populacao::TLinhaRaca> gradeRacasCidade(const QTableWidget *g)
{
    QList<Populacao::TLinhaRaca> r;
    for (int l = 0; l < g->rowCount(); ++l)
        r.append({celulaCidade(g, l, 0), celulaCidade(g, l, 1), celulaCidade(g, l, 2)});
    return r;
}

// Reads the first column as a plain list, which is the whole content of the one-column temple and
// organisation grids.
QStringList colunaCidade(const QTableWidget *g)
{
    QStringList r;
    for (int l = 0; l < g->rowCount(); ++l)
        r << celulaCidade(g, l, 0);
    return r;
}

// The way back from colunaCidade: each text becomes a row of one cell.
void umaColunaCidade(QTableWidget *g, const QStringList &linhas)
{
    QList<QStringList> l;
    for (const QString &t : linhas)
        l << QStringList{t};
    linhasCidade(g, l);
}

QList<QStringList> pessoasCidade(const QTableWidget *g)
{
    QList<QStringList> r;
    for (int l = 0; l < g->rowCount(); ++l)
        r << QStringList{celulaCidade(g, l, 0), celulaCidade(g, l, 1), celulaCidade(g, l, 2), celulaCidade(g, l, 3)};
    return r;
}

// The rules rows by the engines' interface, the server's through the facade; every
// condition the lists build is made of whole numbers.
TLeitorListas leitorCidade()
{
    TLeitorListas l;
    l.coluna = [](const QString &esquema, const QString &tabela, const QString &campo, const QString &condicao) {
        QStringList r;
        try {
            // The schema decides the source: a local one is read from the rules database, any
            // other through the server.
            if (Uteis::EhLocal(esquema)) {
                r = LeiturasCidade::Coluna(Regras::Banco(), tabela, campo, condicao);
            } else {
                // The answer is tagged with the column's alias, which is the last word of the
                // field: "max(ID) QTD" is read under "QTD", and a plain "NOME" under "NOME".
                const QString tag = campo.section(QLatin1Char(' '), -1);
                for (Uteis::RecordReader l(Uteis::SelectRows(esquema, tabela, campo, condicao, QString())); l.next();)
                    r << Uteis::GetTag(l.row().toString(), tag);
            }
        } catch (const std::exception &e) {
            // A list the database does not answer shows without those entries.
            Uteis::AppendError(QStringLiteral("TFrmLocais.Listas: ") + MotivoErro(e));
        }
        // Reached after an error too, with the entries read up to that point.
        return r;
    };
    l.nome = [](const QString &tabela, const QString &campo, const QString &id) {
        return LeiturasCidade::Nome(Regras::Banco(), tabela, campo, id);
    };
    return l;
}

void preencheCidade(QComboBox *c, QStringList itens)
{
    // The lists start with an empty choice for the identity page; here there is none.
    if (!itens.isEmpty() && itens.first().isEmpty())
        itens.removeFirst();
    // Clearing and refilling moves the selection more than once; the listeners see none of it, and
    // the combo ends without a choice.
    const QSignalBlocker b(c);
    c->clear();
    c->addItems(itens);
    c->setCurrentIndex(-1);
}

// Works on the current row and does nothing when there is none. The grids are what Valores reads,
// so the row is gone from the city at the next save.
void removeSelecionadaCidade(QTableWidget *g)
{
    const int l = g->currentRow();
    if (l >= 0 && l < g->rowCount())
        g->removeRow(l);
}

}

// Works out the city's languages from the race rows and writes them as item 0 of both language
// combos. An error or no result leaves the items as they are, and the selected index is not moved
// in any case.
void TPaginaCidade::Idiomas()
{
    std::optional<QString> idiomas;
    try {
        idiomas = Populacao::Idiomas(gradeRacasCidade(GridRacas), Regras::Banco());
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnCitAddRacClick: ") + MotivoErro(e));
    }
    if (!idiomas)
        return;
    for (QComboBox *c : {CmbIdmFal, CmbIdmPlc})
        c->setItemText(0, *idiomas);
}

// Asks for a race and a percentage, then copies the grid to a list, lets AdicionaRaca apply the
// row and writes the whole list back.
void TPaginaCidade::BtnCitAddRacClick()
{
    if (CmbCitRac->currentIndex() < 0) {
        if (Alerta)
            Alerta(QStringLiteral("Defina a Raça!"));
        CmbCitRac->setFocus();
        return;
    }
    if (CmbCitPrc->currentIndex() < 0) {
        if (Alerta)
            Alerta(QStringLiteral("Defina o Percentual!"));
        CmbCitPrc->setFocus();
        return;
    }
    traceCidade("BtnCitAddRacClick");
    const QString raca = CmbCitRac->currentText();
    QList<Populacao::TLinhaRaca> g = gradeRacasCidade(GridRacas);
    // A lookup that fails leaves 0 as the id, and the race is still added, since the city's data
    // needs only its name and percentage.
    qint64 id = 0;
    try {
        id = Populacao::IdRaca(Regras::Banco(), raca);
    } catch (const std::exception &) {
    }
    Populacao::AdicionaRaca(g, raca, CmbCitPrc->currentText(), QString::number(id));
    QList<QStringList> linhas;
    for (const auto &l : g)
        linhas << QStringList{l.raca, l.percentual, l.id};
    linhasCidade(GridRacas, linhas);
    // Must follow the rewriting of the grid, because Idiomas reads the races from there.
    Idiomas();
    traceCidade("BtnCitAddRacClick_End");
}

void TPaginaCidade::BtnCitDelRacClick() { removeSelecionadaCidade(GridRacas); }

// Puts the clicked race back in the combo. The changed index runs CmbCitRacChange, so fresh
// percentages are offered for it and the row can be altered.
void TPaginaCidade::GridRacasCellClick()
{
    const int l = GridRacas->currentRow();
    if (l >= 0)
        CmbCitRac->setCurrentIndex(CmbCitRac->findText(celulaCidade(GridRacas, l, 0)));
}

// Fills the deity choices the first time they are needed. More than one item means that the list
// is already loaded, so the pantheon set by LocCit is kept; with one item or none it is read from
// the rules.
void TPaginaCidade::CmbTemploClick()
{
    if (CmbTemplo->count() > 1)
        return;
    traceCidade("CmbTemploClick");
    preencheCidade(CmbTemplo, Divindade::ListaDivindades(leitorCidade(), Campanha().vFontes));
    Uteis::Trace(QStringLiteral("FrmLocais.CmbTemploClick_End"));
}

// Works like CmbTemploClick, but also passes the campaign to the list. LimpaEscolhas empties the
// combo at each loaded city, so the next opening reads it again.
void TPaginaCidade::CmbOrgClick()
{
    if (CmbOrg->count() > 1)
        return;
    Uteis::Trace(QStringLiteral("FrmLocais.CmbOrgClick"));
    preencheCidade(CmbOrg, Divindade::ListaOrganizacoes(leitorCidade(), Campanha().vFontes, Sessao().vID_CMP));
    Uteis::Trace(QStringLiteral("FrmLocais.CmbOrgClick_End"));
}

// The combos hold only names, so the id the viewer needs is looked up by name in the given table.
// Without a choice nothing opens.
void TPaginaCidade::Informacao(QComboBox *combo, const QString &tabela, int tipo)
{
    if (combo->currentIndex() < 0)
        return;
    const QString nome = combo->currentText();
    QWidget *janela = Editor->window();
    // From here on Ocupado answers true, so the page's guarded handlers stay quiet until FormReady
    // is raised again.
    Sessao().FormReady = false;
    Aparencia::GetSize(janela);
    Descricoes::Ler(janela, QString::number(LeiturasCidade::IdPorNome(Regras::Banco(), tabela, nome)), nome, tipo);
}

void TPaginaCidade::BtnInfDivClick() { Informacao(CmbTemplo, QStringLiteral("divindade"), 4); }
void TPaginaCidade::BtnInfOrgClick() { Informacao(CmbOrg, QStringLiteral("listas"), 14); }

void TPaginaCidade::BtnAddTemploClick()
{
    if (CmbTemplo->currentIndex() < 0) {
        if (Alerta)
            Alerta(QStringLiteral("Defina a Divindade!"));
        CmbTemplo->setFocus();
        return;
    }
    QStringList l = colunaCidade(GridTemplo);
    // The grid is rewritten only when AdicionaUnico reports that it changed the list; otherwise it
    // keeps its rows and its selection.
    if (Populacao::AdicionaUnico(l, CmbTemplo->currentText()))
        umaColunaCidade(GridTemplo, l);
}

void TPaginaCidade::BtnDelTemploClick() { removeSelecionadaCidade(GridTemplo); }

void TPaginaCidade::GridTemploCellClick()
{
    const int l = GridTemplo->currentRow();
    if (l >= 0)
        CmbTemplo->setCurrentIndex(CmbTemplo->findText(celulaCidade(GridTemplo, l, 0)));
}

void TPaginaCidade::BtnAddOrgClick()
{
    if (CmbOrg->currentIndex() < 0) {
        if (Alerta)
            Alerta(QStringLiteral("Defina a Organização!"));
        CmbOrg->setFocus();
        return;
    }
    Acrescenta(CmbOrg->currentText());
}

void TPaginaCidade::BtnDelOrgClick() { removeSelecionadaCidade(GridOrg); }

void TPaginaCidade::GridOrgCellClick()
{
    const int l = GridOrg->currentRow();
    if (l >= 0)
        CmbOrg->setCurrentIndex(CmbOrg->findText(celulaCidade(GridOrg, l, 0)));
}

// The organisations editor receives this page and can keep a pointer to it in FrmGuilda->cidade,
// which the destructor clears if it still points here.
void TPaginaCidade::BtnOrgAddClick()
{
    Sessao().CallingFormName = QStringLiteral("FrmLocais");
    Aparencia::GetSize(Editor->window());
    GuildaUi::Abrir(this);
}

// Compares whole names and minds letter case.
bool TPaginaCidade::Contem(const QString &nome) const { return colunaCidade(GridOrg).contains(nome); }

// Adds an organisation by name straight to the grid, so a caller needs no selection in CmbOrg.
// BtnAddOrgClick goes through here after its own check.
void TPaginaCidade::Acrescenta(const QString &nome)
{
    QStringList l = colunaCidade(GridOrg);
    if (Populacao::AdicionaUnico(l, nome))
        umaColunaCidade(GridOrg, l);
}

// An empty combo is the signal for CmbOrgClick to read the organisations again at the next
// opening.
void TPaginaCidade::LimpaEscolhas()
{
    const QSignalBlocker b(CmbOrg);
    CmbOrg->clear();
}

// Besides the usual test, vPessoa stops the draw while GridPDMCellClick is showing a stored
// person.
void TPaginaCidade::CmbRacPDMChange()
{
    if (Ocupado() || vPessoa)
        return;
    BtnNmPDMClick();
}

// Draws a name that fits the chosen race and sex. Without a race nothing happens, and an error is
// logged and leaves the field as it is.
void TPaginaCidade::BtnNmPDMClick()
{
    if (CmbRacPDM->currentIndex() < 0)
        return;
    traceCidade("BtnNmPDMClick");
    try {
        EdtNmPDM->setText(Populacao::NomePessoal(Regras::Banco(), CmbRacPDM->currentText(), escolhaCidade(CmbSex),
                                                 [](int f) { return Uteis::RollDie(f); }));
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnNmPDMClick: ") + MotivoErro(e));
    }
    traceCidade("BtnNmPDMClick_End");
}

void TPaginaCidade::BtnAddPDMClick()
{
    QList<QStringList> pdm = pessoasCidade(GridPDM);
    // The list is a copy of the grid, and AdicionaPessoa returns the row it used. Selecting that
    // row after the rewrite shows the user the result and makes it the row that BtnDelPDMClick
    // would remove.
    const int linha = Populacao::AdicionaPessoa(pdm, escolhaCidade(CmbCargo), escolhaCidade(CmbRacPDM),
                                                EdtNmPDM->text(), escolhaCidade(CmbSex));
    linhasCidade(GridPDM, pdm);
    GridPDM->selectRow(linha);
}

void TPaginaCidade::BtnDelPDMClick() { removeSelecionadaCidade(GridPDM); }

// Puts the original first item back before searching; otherwise a post borrowed from a row clicked
// earlier would stay in the list and could be matched.
void TPaginaCidade::EscolheCargo(const QString &cargo)
{
    // A post outside the list takes the first item's place.
    CmbCargo->setItemText(0, Populacao::Cargos().value(0));
    int i = cargo.isEmpty() ? -1 : CmbCargo->findText(cargo);
    if (i < 0 && !cargo.isEmpty()) {
        CmbCargo->setItemText(0, cargo);
        i = 0;
    }
    CmbCargo->setCurrentIndex(i);
}

void TPaginaCidade::GridPDMCellClick()
{
    const int l = GridPDM->currentRow();
    if (l < 0)
        return;
    // The row's own name stays: no draw while its post and race are shown.
    vPessoa = true;
    EscolheCargo(celulaCidade(GridPDM, l, 0));
    CmbRacPDM->setCurrentIndex(CmbRacPDM->findText(celulaCidade(GridPDM, l, 1)));
    EdtNmPDM->setText(celulaCidade(GridPDM, l, 2));
    vPessoa = false;
}

// Draws a complete city onto the screen and stores nothing, so the user can review it before
// saving. The steps are: reset, load the choices, generate, show.
void TPaginaCidade::BtnCitSortClick()
{
    traceCidade("BtnCitSortClick");
    // Read before the reset below, which empties the field; it is the fallback when no name can be
    // drawn.
    const QString digitado = EdtCitNm->text();
    // The reset empties the grids and rolls for the type, which it keeps, so e.tipo below is still
    // the type the user chose.
    BtnCitAddClick();
    MemCitHist->clear();
    MemLegais->clear();
    // The choices the run adds from, as opening them would fill them.
    CmbTemploClick();
    CmbOrgClick();
    GeradorCidade::TEntrada e;
    e.tipo = CmbCitTp->currentIndex();
    for (int i = 0; i < CmbCitLoc->count(); ++i)
        e.regioes << CmbCitLoc->itemText(i);
    for (int i = 0; i < CmbTemplo->count(); ++i)
        e.templos << CmbTemplo->itemText(i);
    for (int i = 0; i < CmbOrg->count(); ++i)
        e.organizacoes << CmbOrg->itemText(i);
    e.plano = PlanoDoMundo ? PlanoDoMundo() : QString();
    e.divindadePrincipal = DivindadeDoMundo ? DivindadeDoMundo() : QString();
    e.fontes = Campanha().vFontes;
    QString motivo = QString::fromUtf8(kSemNomes);
    // Used both for counting the names and for fetching one: it logs the error and turns the
    // reason shown at the end into the real cause.
    const auto falhou = [&motivo](const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnCitSortClick: ") + MotivoErro(ex));
        motivo = QStringLiteral("Não foi possível sortear um nome: ") + MotivoErro(ex);
    };
    try {
        // A failure here does not stop the draw. The rest of the city is still generated, and a
        // missing name is dealt with after it.
        e.nomes = maiorIdNomes();
    } catch (const std::exception &ex) {
        falhou(ex);
    }
    e.nomeCidade = [&falhou](int id) {
        // Errors are caught inside the callback, because one that escaped would leave Gera and
        // lose the whole city for want of a name. The callback refers to locals of this method, so
        // it must not be used after the method ends.
        try {
            return nomeDesde(id);
        } catch (const std::exception &ex) {
            falhou(ex);
            return QString();
        }
    };
    GeradorCidade::TCidadeGerada g;
    // When the generation fails, nothing of it is shown: the message appears and the page stays as
    // the reset left it.
    try {
        g = GeradorCidade::Gera(e, Regras::Banco(), [](int f) { return Uteis::RollDie(f); });
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("TFrmLocais.BtnCitSortClick: ") + MotivoErro(ex));
        if (Erro)
            Erro(QStringLiteral("Não foi possível sortear a cidade: ") + MotivoErro(ex));
        return;
    }
    // Without a drawn name the city keeps the one typed before the draw, and the user learns why.
    const bool semNome = g.nome.trimmed().isEmpty();
    if (semNome)
        g.nome = Uteis::StripQuotesCommas(digitado);
    // Valores supplies what the page holds after the reset, and Documento combines it with the
    // generated city, so that everything passes through the same MostraValores as a loaded one.
    MostraValores(GeradorCidade::Documento(g, e.regioes, Valores()));
    // MostraValores does not touch the memos, so the generated laws are written here, one to a
    // line.
    MemLegais->setPlainText(g.leis.join(QLatin1Char('\n')));
    if (semNome && Alerta)
        Alerta(motivo);
    traceCidade("BtnCitSortClick_End");
}

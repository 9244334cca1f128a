// The identity page's widgets: its two tabs, their blocks and the handlers they run.

#include "FrmPersona.h"

#include "Aparencia.h"
#include "FrmNiveis.h"
#include "GuiaPersonagem.h"
#include "PaginaLeitura.h"
#include "Respostas.h"
#include "Campos.h"
#include "ListasPersona.h"
#include "Sessao.h"
#include "Vizinhos.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Items of CmbSexo, in the order the combo lists them. ComboPersona puts the combo at index -1
// after adding them, so "Assexuado" at index 0 is a real choice and not the starting state.
const QStringList kSexos{"Assexuado", "Feminino", "Hermafrodita", "Indefinido", "Masculino"};
// Ordered from smallest to largest, so the combo index grows with the size: "Minúsculo" is 0,
// "Médio" is 4 and "Colossal+" is 9. A new entry in the middle would shift the indexes after it.
const QStringList kTamanhos{"Minúsculo", "Diminuto", "Miúdo", "Pequeno", "Médio",
                            "Grande",    "Enorme",   "Imenso", "Colossal", "Colossal+"};
// First half of the alignment, used by CmbTen1; kMoral fills CmbTen2. "Neutro" stands in both
// lists, so the text alone does not tell which half it came from.
const QStringList kLei{"Leal", "Neutro", "Caótico"};
const QStringList kMoral{"Bom", "Neutro", "Mau"};
// One list feeds the specialised school and both forbidden schools, so an index means the same
// school in the three combos and they can be compared by index.
const QStringList kEscolas{"Abjuração", "Adivinhação", "Conjuração",  "Encantamento", "Evocação",
                           "Ilusão",    "Necromancia", "Transmutação", "Universal"};
// Object names of the memos, indexed by the Historico constants and not by their place on the
// page. The entries must follow the order of that enum, or a memo gets the name of another.
const char *const kMemos[Historico::Quantos] = {"MemNatal", "MemTracos", "MemObjetivo", "MemLema",   "MemRobe",
                                                "MemVicio", "MemComida", "MemItens",    "MemHistoria"};
// Captions indexed by the same Historico constants as kMemos, so both tables have to change
// together. They hold accented letters, which is why they are read with QString::fromUtf8 while
// the plain names go through QLatin1String.
const char *const kTitulosMemos[Historico::Quantos] = {
    "Local de Origem (Cidade Natal)",
    "Cicatrizes ou trações físicos",
    "Objetivo Condutor",
    "Lemas e Traços de Tendência",
    "Tendências Profissionais, Ofícios e Robes",
    "Vícios ou Compulsões",
    "Preferência Alimentar",
    "Particularidades Itens, Armas, Armaduras ou Escudo",
    "História do Personagem"};
// The captions' order on the page: origin, looks, goal, motto, trade, vice, food, items, story.
const int kOrdemMemos[Historico::Quantos] = {Historico::Natal,  Historico::Tracos, Historico::Objetivo,
                                             Historico::Lema,   Historico::Robe,   Historico::Vicio,
                                             Historico::Comida, Historico::Itens,  Historico::Historia};

// The label belongs to pai through Qt's parent ownership, so callers can drop the returned pointer
// after placing it in a layout.
QLabel *RotuloPersona(const QString &texto, QWidget *pai)
{
    return new QLabel(texto, pai);
}

// With largura left at 0 the edit keeps its flexible width and the layout decides; a positive
// value fixes it in pixels, as with the 40 of the level adjustments.
QLineEdit *CampoPersona(const char *nome, QWidget *pai, int largura = 0)
{
    auto *e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    if (largura > 0)
        e->setFixedWidth(largura);
    return e;
}

// Creates a combo with nothing chosen, whether or not items are given. Combos without items here
// are filled later.
QComboBox *ComboPersona(const char *nome, QWidget *pai, const QStringList &itens = {})
{
    auto *c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    // Adding the first item to an empty combo makes Qt select index 0, so the reset to -1 has to
    // come after this line. Before it, the first item would show as if the player had picked it.
    c->addItems(itens);
    c->setCurrentIndex(-1);
    // Together with the policy below, the width comes from a count of eight characters and not
    // from the longest item. Long names loaded later therefore do not push the page wider; callers
    // lower the count for narrow combos.
    c->setMinimumContentsLength(8);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QToolButton *Info(const char *nome, QWidget *pai, const QString &dica)
{
    return PaginaPersonagem::Botao(nome, QStringLiteral("?"), pai, dica);
}

QToolButton *Apaga(const char *nome, QWidget *pai)
{
    return PaginaPersonagem::Botao(nome, QStringLiteral("X"), pai, QStringLiteral("Remover"));
}

// A plain container with a name, so that a group of widgets can be shown or hidden as one. Passing
// nullptr gives a block without a parent, which must then be given to one later.
QWidget *Bloco(const char *nome, QWidget *pai)
{
    auto *w = new QWidget(pai);
    w->setObjectName(QLatin1String(nome));
    return w;
}

// Installs the layout on w itself, and a widget takes a single layout, so call either this or
// Coluna once per block. Margins are zeroed because nested blocks would otherwise add up their
// style margins.
QHBoxLayout *Linha(QWidget *w)
{
    auto *l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    return l;
}

QVBoxLayout *Coluna(QWidget *w)
{
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(4);
    return l;
}

// Starts with one blank row in place of an empty table. A caller that wants no rows must set the
// count back to 0, as GridDOM does.
QTableWidget *GradePersona(const char *nome, int colunas, QWidget *pai)
{
    QTableWidget *g = PaginaPersonagem::Grade(nome, colunas, pai);
    g->setRowCount(1);
    return g;
}

// A looks combo ("Cmb" + nome) with its free-text edit ("Edt" + nome) beside it.
QHBoxLayout *LinhaAparencia(QWidget *pai, const char *nome, const QStringList &itens, QComboBox *&combo,
                            QLineEdit *&edit)
{
    // The joined name lives in a temporary QByteArray that ends with this statement. That is
    // enough because setObjectName keeps its own string. For nome "CorCab" the widgets become
    // "CmbCorCab" and "EdtCorCab".
    combo = ComboPersona((QByteArray("Cmb") + nome).constData(), pai, itens);
    edit = CampoPersona((QByteArray("Edt") + nome).constData(), pai);
    // Created without a parent: the grid that receives it through addLayout takes ownership. The
    // two widgets already belong to pai, and equal stretch gives each half of the row, or the
    // whole row to one while the other is hidden.
    auto *l = new QHBoxLayout;
    l->addWidget(combo, 1);
    l->addWidget(edit, 1);
    return l;
}

// A template's row: the template, the level it came at, its level adjustment and its
// buttons. The second template's names end in "2".
void LinhaModelo(QWidget *bloco, const char *sufixo, QComboBox *&modelo, QComboBox *&nivel, QLineEdit *&ajuste,
                 QToolButton *&aplica, QToolButton *&info, QToolButton *&apaga)
{
    // Adds the suffix to a base name: with "2", "CmbModNv" becomes "CmbModNv2", and with "" it
    // stays as it is. The result is a QByteArray, so its constData must be used within the same
    // statement.
    const auto nome = [sufixo](const char *base) { return QByteArray(base) + sufixo; };
    auto *l = Linha(bloco);
    l->addWidget(RotuloPersona(QStringLiteral("Modelo") + QLatin1String(sufixo) + QLatin1Char(':'), bloco));
    // The reference parameters are the page's own members, so this function is what sets them.
    // They hold no widget until it has run, and the connections made later in the constructor
    // depend on that.
    modelo = ComboPersona(nome("CmbMod").constData(), bloco);
    l->addWidget(modelo, 1);
    l->addWidget(RotuloPersona(QStringLiteral("No Nível"), bloco));
    nivel = ComboPersona(nome("CmbModNv").constData(), bloco);
    // Replaces the eight-character width from ComboPersona, since a level needs about two digits
    // and the template name should get the remaining room.
    nivel->setMinimumContentsLength(2);
    l->addWidget(nivel);
    l->addWidget(RotuloPersona(QStringLiteral("Ajuste"), bloco));
    ajuste = CampoPersona(nome("EdtModAjst").constData(), bloco, 40);
    l->addWidget(ajuste);
    aplica = PaginaPersonagem::Botao(nome("BtnSetMod").constData(), QStringLiteral("Aplicar"), bloco);
    info = Info(nome("BtnInfMod").constData(), bloco, QStringLiteral("Sobre o modelo"));
    apaga = Apaga(nome("BtnDelMod").constData(), bloco);
    l->addWidget(aplica);
    l->addWidget(info);
    l->addWidget(apaga);
}

}

// --- Building the page.

TFrmPersona::TFrmPersona(QWidget *parent) : TPaginaPersonagem("FrmPersona", SemTurno, parent)
{
    // FormCreate: this version carries its looks in the theme, no style file.
    resize(500, 720);
    // The constructor builds both tabs with their starting values first and connects the page's
    // change handlers afterwards, so filling a list or resetting an index here does not run them.
    // A widget used in those later connections must be created above them.
    QVBoxLayout *raiz = Raiz();
    TCPersona = new QStackedWidget(this);
    TCPersona->setObjectName(QStringLiteral("TCPersona"));
    raiz->addWidget(TCPersona, 1);

    // --- TabEdita.
    TabEdita = Bloco("TabEdita", TCPersona);
    auto *edita = Coluna(TabEdita);
    edita->setSpacing(0);
    // This block starts without a parent because it is the content of the scroll area; it is
    // handed to Aparencia::Rolagem once the whole page has been laid out in it.
    LayFndCarct = Bloco("LayFndCarct", nullptr);
    auto *fnd = Coluna(LayFndCarct);
    fnd->setContentsMargins(12, 8, 12, 8);
    LayCaract = Bloco("LayCaract", LayFndCarct);
    auto *pag = Coluna(LayCaract);
    pag->setSpacing(8);
    fnd->addWidget(LayCaract);
    // An empty strip of 20 pixels that leaves some space under the last field when the page is
    // scrolled to its end. The stretch after it takes any height left over, so the fields stay at
    // the top.
    LayScroll = Bloco("LayScroll", LayFndCarct);
    LayScroll->setFixedHeight(20);
    fnd->addWidget(LayScroll);
    fnd->addStretch(1);

    // Four columns: label, field, apply button and info button. Name and nickname span columns 1
    // to 3, so their right edge lines up with the info button of the race row, and column 1 alone
    // grows.
    auto *grade = new QGridLayout;
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setHorizontalSpacing(6);
    grade->setVerticalSpacing(6);
    grade->addWidget(RotuloPersona(QStringLiteral("Nome:"), LayCaract), 0, 0);
    EdtNome = CampoPersona("EdtNome", LayCaract);
    grade->addWidget(EdtNome, 0, 1, 1, 3);
    grade->addWidget(RotuloPersona(QStringLiteral("Raça:"), LayCaract), 1, 0);
    // The single item is a prompt asking for another click, not a race. Code reading this combo
    // must not take it for a choice; the real list replaces it through the event filter installed
    // further down.
    CmbRac = ComboPersona("CmbRac", LayCaract, {QStringLiteral("Click Novamente para listar")});
    BtnSetRac = PaginaPersonagem::Botao("BtnSetRac", QStringLiteral("Aplicar"), LayCaract,
                                        QStringLiteral("Aplicar a raça escolhida"));
    BtnInfRac = Info("BtnInfRac", LayCaract, QStringLiteral("Sobre a raça"));
    grade->addWidget(CmbRac, 1, 1);
    grade->addWidget(BtnSetRac, 1, 2);
    grade->addWidget(BtnInfRac, 1, 3);
    grade->addWidget(RotuloPersona(QStringLiteral("Apelido:"), LayCaract), 2, 0);
    EdtApelido = CampoPersona("EdtApelido", LayCaract);
    grade->addWidget(EdtApelido, 2, 1, 1, 3);
    grade->setColumnStretch(1, 1);
    pag->addLayout(grade);

    pag->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Informações indispensáveis"), LayCaract));
    LayModelos = Bloco("LayModelos", LayCaract);
    // The empty suffix gives this row the plain names. LayMod2 near the end of the page is built
    // by the same function with "2".
    LinhaModelo(LayModelos, "", CmbMod, CmbModNv, EdtModAjst, BtnSetMod, BtnInfMod, BtnDelMod);
    pag->addWidget(LayModelos);

    // The mandatory band: what a character needs before it can play.
    LayCarObr = Bloco("LayCarObr", LayCaract);
    // A child of the band that is not added to its grid, so it takes no cell and shifts no field.
    // It starts hidden.
    ImgObriga = new QFrame(LayCarObr);
    ImgObriga->setObjectName(QStringLiteral("ImgObriga"));
    ImgObriga->hide();
    {
        // Columns 0 to 6 hold the captions with their fields beneath them. Column 7 and row 4 stay
        // empty and take the spare space, which keeps the fields packed at the top left when the
        // window grows.
        auto *g = new QGridLayout(LayCarObr);
        g->setContentsMargins(6, 6, 6, 6);
        g->setHorizontalSpacing(6);
        g->setVerticalSpacing(4);
        g->addWidget(RotuloPersona(QStringLiteral("Idade (anos)"), LayCarObr), 0, 0);
        g->addWidget(RotuloPersona(QStringLiteral("Altura (m)"), LayCarObr), 0, 1);
        g->addWidget(RotuloPersona(QStringLiteral("Peso (kg)"), LayCarObr), 0, 2);
        g->addWidget(RotuloPersona(QStringLiteral("Sexo"), LayCarObr), 0, 3);
        g->addWidget(RotuloPersona(QStringLiteral("Tamanho"), LayCarObr), 0, 4);
        g->addWidget(RotuloPersona(QStringLiteral("Tendências"), LayCarObr), 0, 5, 1, 2);
        EdtIdade = CampoPersona("EdtIdade", LayCarObr, 56);
        EdtIdade->setPlaceholderText(QStringLiteral("*"));
        EdtAltura = CampoPersona("EdtAltura", LayCarObr, 56);
        EdtPeso = CampoPersona("EdtPeso", LayCarObr, 56);
        CmbSexo = ComboPersona("CmbSexo", LayCarObr, kSexos);
        CmbTAM = ComboPersona("CmbTAM", LayCarObr, kTamanhos);
        CmbTen1 = ComboPersona("CmbTen1", LayCarObr, kLei);
        CmbTen2 = ComboPersona("CmbTen2", LayCarObr, kMoral);
        // Four combos share one row with three edits, so they get a smaller width than the eight
        // characters ComboPersona sets.
        for (QComboBox *c : {CmbSexo, CmbTAM, CmbTen1, CmbTen2})
            c->setMinimumContentsLength(6);
        g->addWidget(EdtIdade, 1, 0);
        g->addWidget(EdtAltura, 1, 1);
        g->addWidget(EdtPeso, 1, 2);
        g->addWidget(CmbSexo, 1, 3);
        g->addWidget(CmbTAM, 1, 4);
        g->addWidget(CmbTen1, 1, 5);
        g->addWidget(CmbTen2, 1, 6);
        LayPerCaract = Bloco("LayPerCaract", LayCarObr);
        auto *car = Linha(LayPerCaract);
        car->addWidget(RotuloPersona(QStringLiteral("Características:"), LayPerCaract));
        LayDefeitos = Bloco("LayDefeitos", LayCarObr);
        auto *def = Linha(LayDefeitos);
        def->addWidget(RotuloPersona(QStringLiteral("Defeitos:"), LayDefeitos));
        for (int i = 0; i < 3; ++i) {
            // Numbers in the names start at 1 and have two digits while the arrays start at 0: i =
            // 0 gives "01", so CmbCar[0] is named "CmbCar01" and CmbDef[2] is "CmbDef03".
            const QByteArray n = QByteArray::number(i + 1).rightJustified(2, '0');
            // Each combo gets a block of its own, so a single slot can be shown or hidden without
            // touching its neighbours.
            LayCar[i] = Bloco(("LayCar" + n).constData(), LayPerCaract);
            CmbCar[i] = ComboPersona(("CmbCar" + n).constData(), LayCar[i]);
            Linha(LayCar[i])->addWidget(CmbCar[i]);
            car->addWidget(LayCar[i]);
            LayDef[i] = Bloco(("LayDef" + n).constData(), LayDefeitos);
            CmbDef[i] = ComboPersona(("CmbDef" + n).constData(), LayDef[i]);
            Linha(LayDef[i])->addWidget(CmbDef[i]);
            def->addWidget(LayDef[i]);
        }
        car->addStretch(1);
        // Placed in the row of the defects but meant for both rows: its topic covers
        // characteristics and defects together.
        BtnInfCarac = Info("BtnInfCarac", LayDefeitos, QStringLiteral("Características e Defeitos"));
        def->addWidget(BtnInfCarac);
        def->addStretch(1);
        g->addWidget(LayPerCaract, 2, 0, 1, 8);
        g->addWidget(LayDefeitos, 3, 0, 1, 8);
        g->setColumnStretch(7, 1);
        g->setRowStretch(4, 1);
    }
    pag->addWidget(LayCarObr);
    // One note line serves age, height and weight. That is why each NotaEm call below also passes
    // a caption, which tells the reader which field a note is about.
    LbCarNota = Campos::LinhaDeNotas(LayCaract, "LbCarNota");
    pag->addWidget(LbCarNota);
    Campos::Numerico(EdtIdade, 1, 99999);
    Campos::NotaEm(EdtIdade, LbCarNota, QStringLiteral("Idade"));
    // The pattern must match the whole text: up to six digits, then an optional comma or point
    // with up to two more. "1,75" and "80.5" pass, "1,755" and "-2" are refused as they are typed,
    // and an empty field is accepted, so emptiness has to be checked elsewhere.
    for (QLineEdit *x : {EdtAltura, EdtPeso}) {
        // Digits and one decimal comma or point; a refused key says why at once.
        x->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,6}([.,]\\d{0,2})?")), x));
        Campos::NotaEm(x, LbCarNota, x == EdtAltura ? QStringLiteral("Altura") : QStringLiteral("Peso"));
        // A refused key never reaches the text, so the field's content cannot explain the refusal.
        // The handler instead asks Corpo for the reason it gives for "x", which is not a number,
        // and marks the field with that.
        connect(x, &QLineEdit::inputRejected, x, [x] {
            Campos::Marcar(x, x->objectName() == QLatin1String("EdtAltura") ? Corpo::MotivoAltura(QStringLiteral("x"), {}, {})
                                                                            : Corpo::MotivoPeso(QStringLiteral("x"), {}, {}));
        });
    }
    // editingFinished comes on Enter or when the field loses focus, so the check sees a finished
    // value and not each keystroke. With a validator set, Qt holds the signal back until the text
    // is acceptable.
    for (QLineEdit *x : {EdtIdade, EdtAltura, EdtPeso})
        connect(x, &QLineEdit::editingFinished, this, [this, x] { ConfereCampo(x); });

    // Characteristics: only once the character has a race.
    LayCaracter = Bloco("LayCaracter", LayCaract);
    auto *carac = Coluna(LayCaracter);
    carac->setSpacing(8);
    carac->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Características"), LayCaracter));
    LayIDM = Bloco("LayIDM", LayCaracter);
    {
        auto *v = Coluna(LayIDM);
        auto *l = new QHBoxLayout;
        l->addWidget(RotuloPersona(QStringLiteral("Idioma:"), LayIDM));
        CmbIDM = ComboPersona("CmbIDM", LayIDM);
        BtnAddIDM = PaginaPersonagem::Botao("BtnAddIDM", QStringLiteral("Adicionar"), LayIDM);
        l->addWidget(CmbIDM, 1);
        l->addWidget(BtnAddIDM);
        v->addLayout(l);
        GridIDM = GradePersona("GridIDM", 3, LayIDM);
        // Column 0 is hidden but stays in the table, so code can still read and write it. Column
        // indexes count it: the first column the player sees is 1.
        GridIDM->setColumnHidden(0, true);
        GridIDM->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        v->addWidget(GridIDM);
    }
    carac->addWidget(LayIDM);
    LayDivDom = Bloco("LayDivDom", LayCaracter);
    {
        auto *v = Coluna(LayDivDom);
        LayDiv = Bloco("LayDiv", LayDivDom);
        auto *l = Linha(LayDiv);
        l->addWidget(RotuloPersona(QStringLiteral("Divindade Patrona"), LayDiv));
        CmbDivindade = ComboPersona("CmbDivindade", LayDiv);
        BtnInfDiv = Info("BtnInfDiv", LayDiv, QStringLiteral("Sobre a divindade"));
        BtnDelDiv = Apaga("BtnDelDiv", LayDiv);
        l->addWidget(CmbDivindade, 1);
        l->addWidget(BtnInfDiv);
        l->addWidget(BtnDelDiv);
        v->addWidget(LayDiv);
        LayDOM = Bloco("LayDOM", LayDivDom);
        auto *d = Coluna(LayDOM);
        auto *dl = new QHBoxLayout;
        dl->addWidget(RotuloPersona(QStringLiteral("Domínio:"), LayDOM));
        CmbDOM = ComboPersona("CmbDOM", LayDOM);
        BtnInfDon = Info("BtnInfDon", LayDOM, QStringLiteral("Sobre o domínio"));
        BtnAddDOM = PaginaPersonagem::Botao("BtnAddDOM", QStringLiteral("Adicionar"), LayDOM);
        BtnDelDOM = Apaga("BtnDelDOM", LayDOM);
        dl->addWidget(CmbDOM, 1);
        dl->addWidget(BtnInfDon);
        dl->addWidget(BtnAddDOM);
        dl->addWidget(BtnDelDOM);
        d->addLayout(dl);
        GridDOM = GradePersona("GridDOM", 2, LayDOM);
        GridDOM->setColumnHidden(0, true);
        GridDOM->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
        // Removes the blank row that GradePersona adds, so the domain grid starts empty, unlike
        // the language grid above.
        GridDOM->setRowCount(0);
        d->addWidget(GridDOM);
        LbDomNota = new QLabel(LayDOM);
        LbDomNota->setObjectName(QStringLiteral("LbDomNota"));
        // A dynamic property that a style sheet can select on, so notes can be styled as a group
        // and not by object name. The label starts hidden and takes no room until there is
        // something to say.
        LbDomNota->setProperty("nota", true);
        LbDomNota->hide();
        d->addWidget(LbDomNota);
        v->addWidget(LayDOM);
    }
    carac->addWidget(LayDivDom);
    {
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(6);
        g->addWidget(RotuloPersona(QStringLiteral("Cor do Cabelo"), LayCaracter), 0, 0);
        g->addWidget(RotuloPersona(QStringLiteral("Tipo ou Corte"), LayCaracter), 0, 1);
        // Captions go in the even rows and their fields in the odd row below: hair in rows 0 and
        // 1, eyes and skin in 2 and 3, organisations in 4 and 5.
        g->addLayout(LinhaAparencia(LayCaracter, "CorCab", ListasPersona::CmbCorCab, CmbCorCab, EdtCorCab), 1, 0);
        g->addLayout(LinhaAparencia(LayCaracter, "TpCab", ListasPersona::CmbTpCab, CmbTpCab, EdtTpCab), 1, 1);
        g->addWidget(RotuloPersona(QStringLiteral("Cor dos Olhos"), LayCaracter), 2, 0);
        g->addWidget(RotuloPersona(QStringLiteral("Cor da Pele , Pelo ou Penas"), LayCaracter), 2, 1);
        g->addLayout(LinhaAparencia(LayCaracter, "CorEye", ListasPersona::CmbCorEye, CmbCorEye, EdtCorEye), 3, 0);
        g->addLayout(LinhaAparencia(LayCaracter, "CorPele", ListasPersona::CmbCorPele, CmbCorPele, EdtCorPele), 3, 1);
        // The free text for the skin starts hidden, so its combo fills the whole cell. The other
        // looks edits are visible from the start.
        EdtCorPele->hide();
        g->addWidget(RotuloPersona(QStringLiteral("Organização Principal"), LayCaracter), 4, 0);
        g->addWidget(RotuloPersona(QStringLiteral("Organização, Secundária, Oculta ou Espião"), LayCaracter), 4, 1);
        CmbOrg1 = ComboPersona("CmbOrg1", LayCaracter);
        BtnInfOrg1 = Info("BtnInfOrg1", LayCaracter, QStringLiteral("Sobre a organização"));
        BtnDelOrg = Apaga("BtnDelOrg", LayCaracter);
        CmbOrg2 = ComboPersona("CmbOrg2", LayCaracter);
        BtnDelOrg2 = Apaga("BtnDelOrg2", LayCaracter);
        BtnInfOrg2 = Info("BtnInfOrg2", LayCaracter, QStringLiteral("Sobre a organização"));
        auto *o1 = new QHBoxLayout;
        o1->addWidget(CmbOrg1, 1);
        o1->addWidget(BtnInfOrg1);
        o1->addWidget(BtnDelOrg);
        auto *o2 = new QHBoxLayout;
        o2->addWidget(CmbOrg2, 1);
        o2->addWidget(BtnDelOrg2);
        o2->addWidget(BtnInfOrg2);
        g->addLayout(o1, 5, 0);
        g->addLayout(o2, 5, 1);
        // Both columns get the same stretch, so the paired fields keep equal widths however long
        // their captions are.
        g->setColumnStretch(0, 1);
        g->setColumnStretch(1, 1);
        carac->addLayout(g);
    }

    carac->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Informações Adicionais"), LayCaracter));
    {
        auto *nota =
            RotuloPersona(QStringLiteral("Nenhuma das informações abaixo é essencial para jogar."), LayCaracter);
        nota->setWordWrap(true);
        carac->addWidget(nota);
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(6);
        g->addWidget(RotuloPersona(QStringLiteral("Sexualidade:"), LayCaracter), 0, 0);
        CmbSx = ComboPersona("CmbSx", LayCaracter, ListasPersona::CmbSx);
        BtnInfSex = Info("BtnInfSex", LayCaracter, QStringLiteral("Glossário de orientações e gêneros"));
        auto *sx = new QHBoxLayout;
        sx->addWidget(CmbSx, 1);
        sx->addWidget(BtnInfSex);
        g->addLayout(sx, 0, 1);
        g->addWidget(RotuloPersona(QStringLiteral("Link da Imagem:"), LayCaracter), 1, 0);
        EdtLink = CampoPersona("EdtLink", LayCaracter);
        g->addWidget(EdtLink, 1, 1);
        g->addWidget(RotuloPersona(QStringLiteral("Data do Nascimento:"), LayCaracter), 2, 0);
        DataNac = new QDateEdit(LayCaracter);
        DataNac->setObjectName(QStringLiteral("DataNac"));
        DataNac->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        // Qt's default minimum for a date edit is in 1752, and year 100 is the earliest it
        // accepts. This must come before setDate, since a date outside the range is pulled to its
        // limit.
        DataNac->setMinimumDate(QDate(100, 1, 1));
        DataNac->setCalendarPopup(true);
        // Puts Identidade::DiaZero in the field as the starting date. A date edit cannot be empty,
        // so a fixed date has to stand there from the beginning.
        DataNac->setDate(Identidade::DiaZero);
        g->addWidget(DataNac, 2, 1, Qt::AlignLeft);
        g->addWidget(RotuloPersona(QStringLiteral("Link do Token:"), LayCaracter), 3, 0);
        EdtToken = CampoPersona("EdtToken", LayCaracter);
        BtnBusca = PaginaPersonagem::Botao("BtnBusca", QStringLiteral("Buscar"), LayCaracter);
        auto *tk = new QHBoxLayout;
        tk->addWidget(EdtToken, 1);
        tk->addWidget(BtnBusca);
        g->addLayout(tk, 3, 1);
        g->setColumnStretch(1, 1);
        carac->addLayout(g);
        auto *imagens = new QHBoxLayout;
        WBImagem = new TPaginaLeitura(LayCaracter);
        WBImagem->setObjectName(QStringLiteral("WBImagem"));
        WebToken = new TPaginaLeitura(LayCaracter);
        WebToken->setObjectName(QStringLiteral("WebToken"));
        // The picture and the token views get identical limits, so they stay the same size side by
        // side. The height starts at 30 pixels.
        for (TPaginaLeitura *v : {WBImagem, WebToken}) {
            v->setFixedHeight(30);
            // The page never widens the scroll area.
            v->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            // With the Ignored policy the width hint no longer counts, and the view could shrink
            // to almost nothing; this sets the floor.
            v->setMinimumWidth(120);
            v->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            v->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        imagens->addWidget(WBImagem, 1, Qt::AlignTop);
        imagens->addWidget(WebToken, 1, Qt::AlignTop);
        carac->addLayout(imagens);
        LayEsc = Bloco("LayEsc", LayCaracter);
        auto *e = new QGridLayout(LayEsc);
        e->setContentsMargins(0, 0, 0, 0);
        e->addWidget(RotuloPersona(QStringLiteral("Escola Especializada"), LayEsc), 0, 0);
        e->addWidget(RotuloPersona(QStringLiteral("Escolas Proibidas"), LayEsc), 0, 1, 1, 2);
        // The three school combos take the same fixed list here, so unlike the race or template
        // combos they need no event filter to fill them.
        CmbEscEsp = ComboPersona("CmbEscEsp", LayEsc, kEscolas);
        BtnDelEsc = Apaga("BtnDelEsc", LayEsc);
        BtnInfEsc = Info("BtnInfEsc", LayEsc, QStringLiteral("Especialização em Escola"));
        CmbEscPro1 = ComboPersona("CmbEscPro1", LayEsc, kEscolas);
        BtnDelEscP1 = Apaga("BtnDelEscP1", LayEsc);
        CmbEscPro2 = ComboPersona("CmbEscPro2", LayEsc, kEscolas);
        BtnDelEscP2 = Apaga("BtnDelEscP2", LayEsc);
        auto *e1 = new QHBoxLayout;
        e1->addWidget(CmbEscEsp, 1);
        e1->addWidget(BtnDelEsc);
        e1->addWidget(BtnInfEsc);
        auto *e2 = new QHBoxLayout;
        e2->addWidget(CmbEscPro1, 1);
        e2->addWidget(BtnDelEscP1);
        auto *e3 = new QHBoxLayout;
        e3->addWidget(CmbEscPro2, 1);
        e3->addWidget(BtnDelEscP2);
        e->addLayout(e1, 1, 0);
        e->addLayout(e2, 1, 1);
        e->addLayout(e3, 1, 2);
        // Hidden as a whole block, so its captions, combos and buttons disappear together and
        // leave no gap in the column.
        LayEsc->hide();
        carac->addWidget(LayEsc);
        auto *desc = new QHBoxLayout;
        LbDesc = RotuloPersona(QStringLiteral("Breve Descrição ou Título (40 caracteres)"), LayCaracter);
        LbDesc->setObjectName(QStringLiteral("LbDesc"));
        EdtOutros = CampoPersona("EdtOutros", LayCaracter);
        // Matches the 40 characters promised in the caption, so change both together. Qt applies
        // the limit to text set by code too: a longer stored title is cut when loaded.
        EdtOutros->setMaxLength(40);
        desc->addWidget(LbDesc);
        desc->addWidget(EdtOutros, 1);
        carac->addLayout(desc);
    }
    {
        auto *g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(2);
        // Places the memos before the story in two columns, caption above text. For k = 5 the
        // caption goes to row (5 / 2) * 2 = 4, column 1, and the memo to row 5. The story is left
        // out and gets its full-width frame below, so it must stay last in kOrdemMemos.
        for (int k = 0; k < Historico::Historia; ++k) {
            // k is the position on the page and m the memo's Historico index. Mem, kMemos and
            // kTitulosMemos are read with m; using k there would pair captions with the wrong text
            // once the two orders differ.
            const int m = kOrdemMemos[k];
            Mem[m] = new QPlainTextEdit(LayCaracter);
            Mem[m]->setObjectName(QLatin1String(kMemos[m]));
            Mem[m]->setFixedHeight(52);
            // Tab moves on to the next field instead of typing a tab character, as in the
            // single-line edits, so the page can be filled from the keyboard.
            Mem[m]->setTabChangesFocus(true);
            g->addWidget(RotuloPersona(QString::fromUtf8(kTitulosMemos[m]), LayCaracter), (k / 2) * 2, k % 2);
            g->addWidget(Mem[m], (k / 2) * 2 + 1, k % 2);
        }
        carac->addLayout(g);
        pRectHist = new QFrame(LayCaracter);
        pRectHist->setObjectName(QStringLiteral("pRectHist"));
        auto *h = Coluna(pRectHist);
        h->addWidget(RotuloPersona(QString::fromUtf8(kTitulosMemos[Historico::Historia]), pRectHist));
        Mem[Historico::Historia] = new QPlainTextEdit(pRectHist);
        Mem[Historico::Historia]->setObjectName(QLatin1String(kMemos[Historico::Historia]));
        // A minimum and not a fixed height like the other memos, so the story may grow where the
        // layout has room.
        Mem[Historico::Historia]->setMinimumHeight(140);
        Mem[Historico::Historia]->setTabChangesFocus(true);
        h->addWidget(Mem[Historico::Historia]);
        carac->addWidget(pRectHist);
    }
    {
        auto *frm = new QGridLayout;
        frm->setHorizontalSpacing(4);
        frm->addWidget(RotuloPersona(QStringLiteral("Forma Permanente:"), LayCaracter), 0, 0);
        CmbForma = ComboPersona("CmbForma", LayCaracter);
        CmbFrmNv = ComboPersona("CmbFrmNv", LayCaracter);
        CmbFrmNv->setMinimumContentsLength(2);
        EdtFrmAjst = CampoPersona("EdtFrmAjst", LayCaracter, 40);
        BtnSetFrm = PaginaPersonagem::Botao("BtnSetFrm", QStringLiteral("Aplicar"), LayCaracter);
        BtnInfFrm = Info("BtnInfFrm", LayCaracter, QStringLiteral("Ritual - Desejo"));
        BtnDelFrm = Apaga("BtnDelFrm", LayCaracter);
        auto *f1 = new QHBoxLayout;
        f1->addWidget(CmbForma, 1);
        f1->addSpacing(6);
        f1->addWidget(RotuloPersona(QStringLiteral("No Nível"), LayCaracter));
        f1->addWidget(CmbFrmNv);
        f1->addWidget(RotuloPersona(QStringLiteral("Ajuste"), LayCaracter));
        f1->addWidget(EdtFrmAjst);
        f1->addWidget(BtnSetFrm);
        f1->addWidget(BtnInfFrm);
        f1->addWidget(BtnDelFrm);
        frm->addLayout(f1, 0, 1);
        // The three radio buttons share the parent LayCaracter, which makes Qt treat them as one
        // exclusive group: checking one clears the others. Another radio button with the same
        // parent would join the group. On screen RbFrm03 stands between RbFrm01 and RbFrm02.
        RbFrm01 = new QRadioButton(QStringLiteral("Ritual de Desejo"), LayCaracter);
        RbFrm01->setObjectName(QStringLiteral("RbFrm01"));
        RbFrm03 = new QRadioButton(QStringLiteral("Metamorfosear Objetos"), LayCaracter);
        RbFrm03->setObjectName(QStringLiteral("RbFrm03"));
        RbFrm02 = new QRadioButton(QStringLiteral("Metamorfose"), LayCaracter);
        RbFrm02->setObjectName(QStringLiteral("RbFrm02"));
        auto *rb = new QHBoxLayout;
        rb->addWidget(RbFrm01);
        rb->addWidget(RbFrm03);
        rb->addWidget(RbFrm02);
        rb->addStretch(1);
        frm->addLayout(rb, 1, 1);
        frm->setColumnStretch(1, 1);
        carac->addLayout(frm);
    }
    // The second template sits at the end of the page, away from the first, and starts hidden with
    // its row already built, so the code using its fields finds them whether or not they show.
    LayMod2 = Bloco("LayMod2", LayCaracter);
    LinhaModelo(LayMod2, "2", CmbMod2, CmbModNv2, EdtModAjst2, BtnSetMod2, BtnInfMod2, BtnDelMod2);
    LayMod2->hide();
    carac->addWidget(LayMod2);
    pag->addWidget(LayCaracter);

    // The block built without a parent goes into its scroll area here, after its content is
    // complete. The tab gets ScrCaract with stretch 1, so it takes the height that the button bar
    // leaves.
    ScrCaract = Aparencia::Rolagem(LayFndCarct, TabEdita);
    ScrCaract->setObjectName(QStringLiteral("ScrCaract"));
    edita->addWidget(ScrCaract, 1);
    // Save, print and cancel stay below the scrolling page, always reachable.
    LayBotoes = Bloco("LayBotoes", TabEdita);
    {
        auto *b = Linha(LayBotoes);
        // Replaces the zero margins set by Linha; 12 pixels at the sides match the margins of the
        // scrolling page above.
        b->setContentsMargins(12, 6, 12, 6);
        b->addStretch(1);
        BtnImprimir = PaginaPersonagem::Botao("BtnImprimir", QStringLiteral("Imprimir"), LayBotoes);
        BtnCancel = PaginaPersonagem::Botao("BtnCancel", QStringLiteral("Cancelar"), LayBotoes);
        BtnSalvar = PaginaPersonagem::Botao("BtnSalvar", QStringLiteral("Salvar"), LayBotoes);
        for (QToolButton *x : {BtnImprimir, BtnCancel, BtnSalvar}) {
            x->setMinimumSize(110, 34);
            b->addWidget(x);
        }
        // Save starts disabled, so a page that has just been built cannot be saved until other
        // code enables the button.
        BtnSalvar->setEnabled(false);
    }
    edita->addWidget(LayBotoes);
    // The first widget added to a QStackedWidget becomes the current one, so the page opens on
    // TabEdita at index 0. TabCamp is added later and gets index 1; swapping the two calls would
    // swap both.
    TCPersona->addWidget(TabEdita);

    // --- TabCamp.
    TabCamp = Bloco("TabCamp", TCPersona);
    {
        auto *v = Coluna(TabCamp);
        v->setContentsMargins(12, 8, 12, 8);
        v->setSpacing(8);
        LbNmCMP = PaginaPersonagem::Titulo(QStringLiteral("Campanha"), TabCamp);
        LbNmCMP->setObjectName(QStringLiteral("LbNmCMP"));
        v->addWidget(LbNmCMP);
        MemCamp = new QPlainTextEdit(TabCamp);
        MemCamp->setObjectName(QStringLiteral("MemCamp"));
        MemCamp->setReadOnly(true);
        v->addWidget(MemCamp, 1);
        v->addWidget(PaginaPersonagem::Titulo(QStringLiteral("Mestre jogadores e Personagens"), TabCamp));
        // Six columns, of which 0 and 1 are hidden and remain readable by code. The player sees
        // columns 2 to 5, with the last one taking the spare width.
        GridPlays = GradePersona("GridPlays", 6, TabCamp);
        GridPlays->setColumnHidden(0, true);
        GridPlays->setColumnHidden(1, true);
        GridPlays->horizontalHeader()->setSectionResizeMode(5, QHeaderView::Stretch);
        v->addWidget(GridPlays);
        auto *b = new QHBoxLayout;
        BtnAvali = new QPushButton(QStringLiteral("Avaliar"), TabCamp);
        BtnAvali->setObjectName(QStringLiteral("BtnAvali"));
        BtnCmpSair = new QPushButton(QStringLiteral("Sair da Campanha"), TabCamp);
        BtnCmpSair->setObjectName(QStringLiteral("BtnCmpSair"));
        b->addWidget(BtnAvali);
        b->addWidget(BtnCmpSair);
        b->addStretch(1);
        // The two map buttons sit in their own block, so they can be hidden together while the
        // buttons for rating and leaving stay.
        LayMap = Bloco("LayMap", TabCamp);
        auto *m = Linha(LayMap);
        BtnLocais = new QPushButton(QStringLiteral("Mundo e Locais"), LayMap);
        BtnLocais->setObjectName(QStringLiteral("BtnLocais"));
        BtnMapa = new QPushButton(QStringLiteral("Mapa"), LayMap);
        BtnMapa->setObjectName(QStringLiteral("BtnMapa"));
        m->addWidget(BtnLocais);
        m->addWidget(BtnMapa);
        b->addWidget(LayMap);
        v->addLayout(b);
    }
    TCPersona->addWidget(TabCamp);

    Temporizadores(500, 100);

    // The common change handler.
    for (QLineEdit *e : {EdtNome, EdtApelido, EdtIdade, EdtPeso, EdtModAjst, EdtModAjst2, EdtFrmAjst, EdtOutros,
                         EdtCorCab, EdtCorEye})
        connect(e, &QLineEdit::textChanged, this, [this, e] { EdtNomeChange(e); });
    // Like textChanged, currentIndexChanged also fires when code sets the value, so loading a
    // character into these widgets runs EdtNomeChange as well. The height, hair type, looks and
    // alignment fields are not in these lists because they have handlers of their own below.
    for (QComboBox *c : {CmbSexo, CmbTAM, CmbSx, CmbEscEsp, CmbEscPro1, CmbEscPro2, CmbCar[0], CmbCar[1], CmbCar[2],
                         CmbDef[0], CmbDef[1], CmbDef[2]})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { EdtNomeChange(c); });
    for (QPlainTextEdit *m : Mem)
        connect(m, &QPlainTextEdit::textChanged, this, [this, m] { EdtNomeChange(m); });

    // The race list is built on the combo's first click (or key) after each fill.
    CmbRac->installEventFilter(this);
    connect(BtnSetRac, &QToolButton::clicked, this, &TFrmPersona::BtnSetRacClick);
    // Nothing is selected in the grid yet, so the button starts off; GridIDMCellClick is what
    // follows the selected row afterwards.
    BtnAddIDM->setEnabled(false);
    connect(BtnAddIDM, &QToolButton::clicked, this, &TFrmPersona::BtnAddIDMClick);
    // The signal gives row then column while the handler takes column then row, hence the swapped
    // arguments. A click that moves the current cell raises both this signal and the one below, so
    // the handler must bear running twice for one click. It can also get -1 from the second, when
    // the table loses its current cell.
    connect(GridIDM, &QTableWidget::cellClicked, this, [this](int r, int c) { GridIDMCellClick(c, r); });
    // Moving through the rows by keyboard selects them too: the button follows the row.
    connect(GridIDM, &QTableWidget::currentCellChanged, this, [this](int r, int c) { GridIDMCellClick(c, r); });
    connect(BtnSalvar, &QToolButton::clicked, this, &TFrmPersona::BtnSalvarClick);
    connect(BtnCancel, &QToolButton::clicked, this, &TFrmPersona::BtnCancelClick);
    connect(BtnImprimir, &QToolButton::clicked, this, &TFrmPersona::BtnImprimirClick);
    // The info buttons from here on go through Leitura, each with its combo, two names and a
    // category. Rows that exist twice, such as the templates and organisations, repeat the same
    // arguments and change the combo.
    connect(BtnInfRac, &QToolButton::clicked, this,
            [this] { Leitura(CmbRac, QStringLiteral("raca"), QStringLiteral("RACA"), Descricoes::Racas); });
    connect(BtnInfMod, &QToolButton::clicked, this,
            [this] { Leitura(CmbMod, QStringLiteral("modelo"), QStringLiteral("MODELO"), Descricoes::Modelos); });
    connect(BtnInfMod2, &QToolButton::clicked, this,
            [this] { Leitura(CmbMod2, QStringLiteral("modelo"), QStringLiteral("MODELO"), Descricoes::Modelos); });
    connect(BtnInfDiv, &QToolButton::clicked, this,
            [this] { Leitura(CmbDivindade, QStringLiteral("divindade"), QStringLiteral("NOME"), Descricoes::Divindades); });
    connect(BtnInfDon, &QToolButton::clicked, this,
            [this] { Leitura(CmbDOM, QStringLiteral("dominio"), QStringLiteral("DOMINIO"), Descricoes::Dominios); });
    connect(BtnInfOrg1, &QToolButton::clicked, this,
            [this] { Leitura(CmbOrg1, QStringLiteral("listas"), QStringLiteral("NOME"), Descricoes::Organizacoes); });
    connect(BtnInfOrg2, &QToolButton::clicked, this,
            [this] { Leitura(CmbOrg2, QStringLiteral("listas"), QStringLiteral("NOME"), Descricoes::Organizacoes); });
    // For buttons that open a fixed topic instead of the entry chosen in a combo. The inner lambda
    // keeps the bare pointers id and nome until the button is pressed, which works because the
    // callers pass string literals; a temporary buffer would be gone by then.
    const auto topico = [this](QToolButton *b, const char *id, const char *nome) {
        connect(b, &QToolButton::clicked, this, [this, id, nome] {
            // Done before the reading page is opened: while FormReady is false, Pronto() returns
            // false.
            Sessao().FormReady = false;
            Aparencia::GetSize(this);
            Descricoes::Ler(this, QLatin1String(id), QString::fromUtf8(nome), Descricoes::Mecanicas);
        });
    };
    // The first text identifies the topic and the second is its visible name, the same one these
    // buttons have as their hint. The name may have accents and is decoded as UTF-8; the
    // identifier must stay plain ASCII.
    topico(BtnInfFrm, "306", "Ritual - Desejo");
    topico(BtnInfCarac, "303", "Características e Defeitos");
    topico(BtnInfEsc, "206", "Especialização em Escola");
    connect(BtnInfSex, &QToolButton::clicked, this, &TFrmPersona::BtnInfSexClick);
    // Body, looks and alignment.
    connect(EdtAltura, &QLineEdit::textChanged, this, &TFrmPersona::EdtAlturaChange);
    connect(EdtLink, &QLineEdit::textChanged, this, &TFrmPersona::EdtLinkChange);
    connect(EdtToken, &QLineEdit::textChanged, this, &TFrmPersona::EdtTokenChange);
    // Empty fields change nothing when filled: the titles show from the start.
    EdtLinkChange();
    // Called by hand because the fields have not changed since the connections were made, so no
    // signal has run these handlers yet.
    EdtTokenChange();
    for (QComboBox *c : {CmbCorCab, CmbTpCab, CmbCorEye, CmbCorPele})
        connect(c, &QComboBox::currentIndexChanged, this, [this, c] { CmbTpCabChange(c); });
    // The hair type edit reports to the same handler as the looks combos, passing itself, so the
    // handler can tell from its argument which widget changed.
    connect(EdtTpCab, &QLineEdit::textChanged, this, [this] { CmbTpCabChange(EdtTpCab); });
    // The looks edits also send their events through the page's event filter, which sees things
    // that textChanged does not report, such as a click or a change of focus.
    for (QLineEdit *x : {EdtCorCab, EdtTpCab, EdtCorEye, EdtCorPele})
        x->installEventFilter(this);
    // Both halves of the alignment run this one slot; CmbTen2 is connected to it a few lines
    // below. A change to either half is thus handled in one place.
    connect(CmbTen1, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbTen1Change);
    for (int i = 0; i < 3; ++i) {
        CmbCar[i]->installEventFilter(this);
        CmbDef[i]->installEventFilter(this);
    }
    connect(CmbTen2, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbTen1Change);
    // Templates and the permanent form: the lists are built on the first click of a combo.
    for (QComboBox *c : {CmbMod, CmbModNv, CmbMod2, CmbModNv2, CmbForma, CmbFrmNv})
        c->installEventFilter(this);
    // The number tells the shared handlers which template to work on: 1 for the plain names, 2 for
    // the widgets whose names end in "2". The change, apply and remove connections must use the
    // same number for one row.
    connect(CmbMod, &QComboBox::currentIndexChanged, this, [this] { CmbModChange(1); });
    connect(CmbMod2, &QComboBox::currentIndexChanged, this, [this] { CmbModChange(2); });
    connect(BtnSetMod, &QToolButton::clicked, this, [this] { BtnSetModClick(1); });
    connect(BtnSetMod2, &QToolButton::clicked, this, [this] { BtnSetModClick(2); });
    connect(BtnDelMod, &QToolButton::clicked, this, [this] { BtnDelModClick(1); });
    connect(BtnDelMod2, &QToolButton::clicked, this, [this] { BtnDelModClick(2); });
    connect(CmbForma, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbFormaChange);
    AoMarcar({RbFrm01, RbFrm02, RbFrm03}, [this] { RbFrm01Change(); });
    connect(BtnSetFrm, &QToolButton::clicked, this, &TFrmPersona::BtnSetFrmClick);
    connect(BtnDelFrm, &QToolButton::clicked, this, &TFrmPersona::BtnDelFrmClick);
    for (QComboBox *c : {CmbDivindade, CmbDOM, CmbOrg1, CmbOrg2})
        c->installEventFilter(this);
    connect(CmbDivindade, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbDivindadeChange);
    connect(BtnDelDiv, &QToolButton::clicked, this, &TFrmPersona::BtnDelDivClick);
    connect(BtnAddDOM, &QToolButton::clicked, this, &TFrmPersona::BtnAddDOMClick);
    connect(BtnDelDOM, &QToolButton::clicked, this, &TFrmPersona::BtnDelDOMClick);
    // Row and column are swapped as for GridIDM. This grid reacts to clicks alone, without the
    // connection that follows the keyboard.
    connect(GridDOM, &QTableWidget::cellClicked, this, [this](int r, int c) { GridDOMCellClick(c, r); });
    // The three buttons share a handler that receives the combo standing beside the button.
    // BtnDelOrgClick below works the other way and receives the pressed button itself, so the
    // arguments are not interchangeable.
    connect(BtnDelEsc, &QToolButton::clicked, this, [this] { BtnDelEscClick(CmbEscEsp); });
    connect(BtnDelEscP1, &QToolButton::clicked, this, [this] { BtnDelEscClick(CmbEscPro1); });
    connect(BtnDelEscP2, &QToolButton::clicked, this, [this] { BtnDelEscClick(CmbEscPro2); });
    connect(CmbOrg1, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbOrg1Change);
    connect(CmbOrg2, &QComboBox::currentIndexChanged, this, &TFrmPersona::CmbOrg1Change);
    connect(BtnDelOrg, &QToolButton::clicked, this, [this] { BtnDelOrgClick(BtnDelOrg); });
    connect(BtnDelOrg2, &QToolButton::clicked, this, [this] { BtnDelOrgClick(BtnDelOrg2); });
    // The search is a link that may not be set, so it is tested before use; without it, SemLigacao
    // gets the feature's name and the session stays as it was. The lambda does not capture the
    // page, as it works through the session and the links alone.
    connect(BtnBusca, &QToolButton::clicked, this, [] {
        if (!Ligacoes().Busca)
            return Vizinhos::SemLigacao(QStringLiteral("A busca de tokens on-line"));
        // The session is prepared before the call, so the search finds FormReady off and the name
        // of the form that called it. Setting them afterwards would be too late for code that
        // reads them as it starts.
        Sessao().FormReady = false;
        Sessao().CallingFormName = QStringLiteral("FrmPersona");
        Ligacoes().Busca();
    });
    connect(BtnCmpSair, &QPushButton::clicked, this, &TFrmPersona::BtnCmpSairClick);
    // Question 180 carries the character and campaign it was asked about.
    Respostas().Remover(QStringLiteral("FrmPersona"));
    // Handles answer 1. Older handlers under the same name were removed just above, so rebuilding
    // the page does not leave one tied to an earlier object. The character and campaign come from
    // the answer's context and not from the fields, so a late answer still concerns the pair it
    // was asked for; a tag of 42 is passed on as "42".
    Respostas().Registrar(180, 1, QStringLiteral("FrmPersona"), [this](const TContextoResposta &r) {
        SairCampanha(QString::number(r.tag), r.tagString);
    });
    // Answer 3 is registered with an empty handler on purpose: it has an entry of its own but
    // leaves the campaign and the page unchanged.
    Respostas().Registrar(180, 3, QStringLiteral("FrmPersona"), [](const TContextoResposta &) {});
    connect(BtnMapa, &QPushButton::clicked, this, &TFrmPersona::BtnMapaClick);
    connect(BtnAvali, &QPushButton::clicked, this, &TFrmPersona::BtnAvaliarClick);
    connect(BtnLocais, &QPushButton::clicked, this, &TFrmPersona::BtnLocaisClick);

    LayGuia->Layout(false, 1024);
}

TFrmPersona::~TFrmPersona()
{
    // The handler for answer 1 captured this page, so it has to go before the object does;
    // otherwise an answer arriving later would call into a destroyed page. The widgets need no
    // deletion here, as Qt deletes children with their parent.
    Respostas().Remover(QStringLiteral("FrmPersona"));
    // The global pointer is cleared just when it still refers to this object. If another page has
    // already taken its place, that pointer must survive the destruction of this one.
    if (FrmPersona == this)
        FrmPersona = nullptr;
}

// Tells whether the page may act now. Both conditions are needed: Crinado must be false and
// FormReady true. With Crinado true the answer is false whatever FormReady says, and the buttons
// above that set FormReady to false make it false until the flag is raised again.
bool TFrmPersona::Pronto() const
{
    // A reference to the shared session and not a copy, so both flags are read as they are at the
    // moment of the call. Nothing is cached in the page, and callers should ask again after
    // opening another form.
    const TSessao &s = Sessao();
    return !s.Crinado && s.FormReady;
}

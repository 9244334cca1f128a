// The dice form's weather panel: the day's generator, the stored days reopened and edited,
// the altitude box and the campaign date. The decisions live in src/combat/dice/ClimaTempo.
#include "FrmRolagens.h"

#include "Aparencia.h"
#include "Campanha.h"
#include "ClimaTempo.h"
#include "Consulta.h"
#include "EstadoRolagem.h"
#include "Mensagem.h"
#include "Respostas.h"
#include "Sessao.h"
#include "Stores.h"
#include "Trace.h"
#include "VizinhosRolagem.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QString u8Clima(const char *t) { return QString::fromUtf8(t); }

// Heights in pixels of the weather panel without and with the editing grid. Each place that shows
// or hides GridClima and LayConcluir sets the matching height too; changing one without the other
// would cut the grid off or leave an empty gap.
constexpr int kFechado = 195;
constexpr int kAberto = 400;
// Compared with the text of CmbRola in tipoClima(), so it must equal the kind's entry in that list
// letter for letter.
const QString kClima = QStringLiteral("Clima Tempo");

// Fallback used when no question service is plugged into VizinhosRolagem(). It forwards to the
// global message form and drops the text silently while that form does not exist.
struct TPerguntasClima : IPerguntasRolagem {
    void Pergunta(const QString &texto, const QString &b1, const QString &b2, const QString &b3, int n) override
    {
        if (Mensagem)
            Mensagem->Pergunta(texto, b1, b2, b3, n);
    }
    void Alerta(const QString &texto) override
    {
        if (Mensagem)
            Mensagem->Alerta(texto);
    }
    void Erro(const QString &texto) override
    {
        if (Mensagem)
            Mensagem->Erro(texto);
    }
};

// Looked up again on every call, so a service plugged in or replaced later takes effect at once.
IPerguntasRolagem &perguntasClima()
{
    static TPerguntasClima padrao;
    return VizinhosRolagem().perguntas ? *VizinhosRolagem().perguntas : padrao;
}

IniStore &mst() { return Uteis::Store(Uteis::Doc::Mst); }

void traceClima(const QString &nome)
{
    Uteis::ProcAtual() = nome;
    Uteis::TraceProc();
}

// Change handlers do nothing while a form is built, the dice form is not ready or a roll
// is being assembled.
bool ocupadoClima()
{
    const TSessao &s = Sessao();
    return s.Crinado || !s.FormReady || s.vMontando;
}

// Sets a combo from a stored number without firing its change handler. An index outside the list
// falls back to the first entry: 7 in a list of four items becomes 0.
void poeIndice(QComboBox *c, int i)
{
    const QSignalBlocker b(c);
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : 0);
}

// Saves the Mst document and tells the user when that fails. The in-memory change stays in place
// after a failure; the result matters to callers that must not go on without a stored copy.
bool gravaMst()
{
    if (Uteis::GravaMST())
        return true;
    perguntasClima().Erro(u8Clima("Não foi possível gravar o clima no servidor. Tente de novo."));
    return false;
}

}

// Builds the panel's controls inside pClima and connects them last, so filling the lists and
// choosing the defaults here runs none of the handlers.
void TFrmRolagens::criaClima()
{
    auto *v = new QVBoxLayout(pClima);
    v->setContentsMargins(6, 4, 6, 4);
    v->setSpacing(4);
    auto *titulo = new QLabel(u8Clima("Todos os campos abaixo influenciam o Clima"), pClima);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    v->addWidget(titulo);

    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    const auto combo = [this](const char *nome, const QStringList &itens) {
        auto *c = new QComboBox(pClima);
        c->setObjectName(QLatin1String(nome));
        c->addItems(itens);
        return c;
    };
    CmbZona = combo("CmbZona", Clima::Zonas());
    CmbHemis = combo("CmbHemis", Clima::Hemisferios());
    CmbAmb = combo("CmbAmb", Clima::Ambientes());
    CmbAmb->setCurrentIndex(2);
    CmbVeg = combo("CmbVeg", Clima::Vegetacoes());
    DataCamp = new QDateEdit(pClima);
    DataCamp->setObjectName(QStringLiteral("DataCamp"));
    DataCamp->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // Campaign dates lie centuries back.
    DataCamp->setMinimumDate(QDate(100, 1, 1));
    DataCamp->setCalendarPopup(true);
    EdtAlt = new QLineEdit(pClima);
    EdtAlt->setObjectName(QStringLiteral("EdtAlt"));
    EdtAlt->setPlaceholderText(QStringLiteral("Altitude"));
    // Only a hint for on-screen keyboards: a physical keyboard can still enter letters. The text
    // is checked in EdtAltChange() when editing ends.
    EdtAlt->setInputMethodHints(Qt::ImhDigitsOnly);
    EdtAlt->setMaxLength(12);
    EdtAlt->setFixedWidth(90);
    LbAltAviso = new QLabel(pClima);
    LbAltAviso->setObjectName(QStringLiteral("LbAltAviso"));
    LbAltAviso->setStyleSheet(QStringLiteral("color: #B22222;"));
    LbAltAviso->hide();
    const auto rot = [this](const char *t) { return new QLabel(u8Clima(t), pClima); };
    g->addWidget(rot("Zona:"), 0, 0);
    g->addWidget(CmbZona, 0, 1);
    g->addWidget(rot("Hemisfério:"), 0, 2);
    g->addWidget(CmbHemis, 0, 3);
    g->addWidget(rot("Data"), 1, 0);
    g->addWidget(DataCamp, 1, 1);
    g->addWidget(rot("Ambiente:"), 1, 2);
    g->addWidget(CmbAmb, 1, 3);
    g->addWidget(rot("Alt(m)"), 2, 0);
    auto *alt = new QHBoxLayout;
    alt->addWidget(EdtAlt);
    alt->addWidget(LbAltAviso, 1);
    g->addLayout(alt, 2, 1);
    g->addWidget(rot("Vegetação:"), 2, 2);
    g->addWidget(CmbVeg, 2, 3);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    v->addLayout(g);

    auto *botoes = new QHBoxLayout;
    BtnSortear = new QPushButton(QStringLiteral("Sortear"), pClima);
    BtnSortear->setObjectName(QStringLiteral("BtnSortear"));
    // The button sits in its own container, and the other methods enable or disable the container;
    // Qt passes that state on to the button inside.
    LayReabrir = new QWidget(pClima);
    LayReabrir->setObjectName(QStringLiteral("LayReabrir"));
    auto *lr = new QHBoxLayout(LayReabrir);
    lr->setContentsMargins(0, 0, 0, 0);
    BtnReabre = new QPushButton(QStringLiteral("Reabrir"), LayReabrir);
    BtnReabre->setObjectName(QStringLiteral("BtnReabre"));
    lr->addWidget(BtnReabre);
    BtnManipular = new QPushButton(QStringLiteral("Alterar"), pClima);
    BtnManipular->setObjectName(QStringLiteral("BtnManipular"));
    botoes->addWidget(BtnSortear);
    botoes->addWidget(LayReabrir);
    botoes->addWidget(BtnManipular);
    botoes->addStretch(1);
    v->addLayout(botoes);

    // Row 0 and column 0 hold the titles, which leaves 4 x 4 = 16 value cells: a measure per row,
    // a part of the day per column.
    GridClima = new QTableWidget(5, 5, pClima);
    GridClima->setObjectName(QStringLiteral("GridClima"));
    GridClima->horizontalHeader()->hide();
    GridClima->verticalHeader()->hide();
    GridClima->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Must follow the call above, which sets the mode of every column and would overwrite this
    // exception for the title column.
    GridClima->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    GridClima->verticalHeader()->setDefaultSectionSize(26);
    const QStringList titulos = {QString(), u8Clima("Madrugada"), u8Clima("Manhã"), u8Clima("Tarde"), u8Clima("Noite")};
    const QStringList linhas = {QString(), u8Clima("Temperatura -89 a 57"), u8Clima("Umidade 0 a 160"),
                                u8Clima("Direção do Vento 1 a 12"), u8Clima("Velocidade Vento 0 a 372")};
    for (int c = 0; c < 5; ++c) {
        auto *t = new QTableWidgetItem(titulos[c]);
        // Enabled only, without the editable and selectable flags, so the titles cannot be typed
        // over.
        t->setFlags(Qt::ItemIsEnabled);
        GridClima->setItem(0, c, t);
    }
    for (int r = 1; r < 5; ++r) {
        auto *t = new QTableWidgetItem(linhas[r]);
        t->setFlags(Qt::ItemIsEnabled);
        GridClima->setItem(r, 0, t);
    }
    v->addWidget(GridClima, 1);
    LayConcluir = new QWidget(pClima);
    LayConcluir->setObjectName(QStringLiteral("LayConcluir"));
    auto *lc = new QHBoxLayout(LayConcluir);
    lc->setContentsMargins(0, 0, 0, 0);
    BtnConcluir = new QPushButton(QStringLiteral("Concluir"), LayConcluir);
    BtnConcluir->setObjectName(QStringLiteral("BtnConcluir"));
    BtnCancel = new QPushButton(QStringLiteral("Cancelar"), LayConcluir);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    lc->addWidget(BtnConcluir);
    lc->addWidget(BtnCancel);
    lc->addStretch(1);
    v->addWidget(LayConcluir);
    v->addStretch(0);
    // The panel starts folded, in the state that goes with kFechado.
    GridClima->hide();
    LayConcluir->hide();

    // The day is generated only while the weather kind is still the chosen one.
    connect(BtnSortear, &QPushButton::clicked, this, [this] {
        if (tipoClima())
            ClimaTempo();
    });
    connect(BtnReabre, &QPushButton::clicked, this, [this] {
        traceClima(QStringLiteral("TFrmRolagens.BtnReabreClick"));
        Reabrir();
    });
    connect(BtnManipular, &QPushButton::clicked, this, &TFrmRolagens::BtnManipularClick);
    connect(BtnConcluir, &QPushButton::clicked, this, &TFrmRolagens::BtnConcluirClick);
    connect(BtnCancel, &QPushButton::clicked, this, &TFrmRolagens::BtnCancelClick);
    // Fires on Enter or when the box loses focus, not on each keystroke, so a half-typed altitude
    // is not judged.
    connect(EdtAlt, &QLineEdit::editingFinished, this, &TFrmRolagens::EdtAltChange);
    connect(CmbZona, &QComboBox::currentIndexChanged, this, &TFrmRolagens::CmbZonaChange);
    connect(DataCamp, &QDateEdit::editingFinished, this, &TFrmRolagens::DataCampExit);
}

bool TFrmRolagens::tipoClima() const { return CmbRola->currentIndex() >= 0 && CmbRola->currentText() == kClima; }

// A stored day is identified by date, zone and hemisphere alone. Environment, altitude and
// vegetation are part of the record's content, so changing them still addresses the same day.
QString TFrmRolagens::chaveClima() const
{
    return Clima::Chave(DataCamp->date(), CmbZona->currentIndex(), CmbHemis->currentIndex());
}

// Hides the panels of the other kinds, folds the weather panel and fills it in steps: campaign
// date, last stored values, state of the reopen button, then the city question. An exception is
// logged and leaves the panel usable with what was filled so far.
void TFrmRolagens::PreparaClima()
{
    traceClima(QStringLiteral("TFrmRolagens.CmbRolaChg (Clima)"));
    TEstadoRolagem &e = EstadoRolagem();
    Ver(false, false, false, false, false, false, false, false);
    LayFisico->hide();
    pClima->setFixedHeight(kFechado);
    GridClima->hide();
    LayConcluir->hide();
    LbAltAviso->hide();
    {
        // Set before the document is read, so the panel shows the campaign's date even if the
        // reading below throws.
        const QSignalBlocker b(DataCamp);
        DataCamp->setDate(Campanha().vDataCamp);
    }
    try {
        Uteis::LerMST();
        const Clima::TPreenchimento p = Clima::Preenche(mst(), e.rAuto, Campanha().vDataCamp, QDate::currentDate());
        {
            const QSignalBlocker b(DataCamp);
            DataCamp->setDate(p.data);
        }
        // Each value is optional: one that is absent leaves its control as it was, so an earlier
        // choice survives.
        if (p.zona)
            poeIndice(CmbZona, *p.zona);
        if (p.hemisferio)
            poeIndice(CmbHemis, *p.hemisferio);
        if (p.ambiente)
            poeIndice(CmbAmb, *p.ambiente);
        if (p.vegetacao)
            poeIndice(CmbVeg, *p.vegetacao);
        if (p.altitude)
            EdtAlt->setText(*p.altitude);
        // Has to come after the fields are filled, because the key is read from the controls. The
        // signals were blocked while filling, so CmbZonaChange() has not done this.
        LayReabrir->setEnabled(
            !Uteis::MemIniOp(mst(), QStringLiteral("L"), Clima::Secao, chaveClima()).isEmpty());
        // The call only asks. A "Sim" comes back through the answer step registered for question
        // 0, which runs UsaCidadeAtual().
        if (const auto c = Clima::CidadePendente(mst()))
            perguntasClima().Pergunta(QStringLiteral("Definir dados do clima conforme a cidade de ") + c->cidade,
                                 QStringLiteral("Sim"), QString(), u8Clima("Não"), 0);
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("FrmRolagens.PreparaClima: ") + QString::fromUtf8(ex.what()));
    }
}

void TFrmRolagens::UsaCidadeAtual()
{
    // The city is looked up again rather than kept from the question, since the answer arrives in
    // a separate step. Without a pending city nothing changes.
    const auto c = Clima::CidadePendente(mst());
    if (!c)
        return;
    poeIndice(CmbZona, c->zona);
    poeIndice(CmbHemis, c->hemisferio);
    poeIndice(CmbAmb, c->ambiente);
    poeIndice(CmbVeg, c->vegetacao);
    EdtAlt->setText(c->altitude);
    Clima::CidadeAplicada(mst());
    gravaMst();
    // Zone and hemisphere may have changed with signals blocked, so the reopen button is brought
    // in line with the new key by hand.
    LayReabrir->setEnabled(!Uteis::MemIniOp(mst(), QStringLiteral("L"), Clima::Secao, chaveClima()).isEmpty());
}

// The moon is worked out from the date given, so a reopened day gets the moon of that day. Without
// a tracker hook nothing is shown.
void TFrmRolagens::mostraClima(const QString &html, const QDate &data)
{
    const Clima::TLua lua = Clima::Lua(data);
    if (const auto &mostrar = VizinhosRolagem().rastreador.clima)
        mostrar(html, lua.fase, lua.linha);
}

// Collects the panel into a TPainel, lets Clima::Gera produce the page, log text and record, then
// logs, shows and stores them in that order. The form closes after success and after an exception,
// but stays open after an alert.
void TFrmRolagens::ClimaTempo()
{
    TSessao &s = Sessao();
    TEstadoRolagem &e = EstadoRolagem();
    Clima::TPainel p;
    p.zona = CmbZona->currentIndex();
    p.hemisferio = CmbHemis->currentIndex();
    p.data = DataCamp->date();
    p.ambiente = CmbAmb->currentIndex();
    p.altitude = EdtAlt->text();
    p.vegetacao = CmbVeg->currentIndex();
    // The generator gets its table rows through these two functions, so it depends on no database
    // call of its own.
    Clima::TFontes f;
    f.zona = [](const QString &campos, const QString &condicao) {
        return Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("climatempo"), campos, condicao, QString());
    };
    f.situacoes = [](const QString &campos, const QString &condicao) {
        return Uteis::SelectRows(QStringLiteral("comum"), QStringLiteral("situacoes"), campos, condicao, QString());
    };
    try {
        const Clima::TGeracao g = Clima::Gera(p, f, e.rAuto, Campanha().vDataCamp, Campanha().vIdCidade);
        // Leaves before anything is logged, shown or stored, with the form open so that the fields
        // can be corrected.
        if (!g.alerta.isEmpty()) {
            perguntasClima().Alerta(g.alerta);
            return;
        }
        // What the log held is the roll before this one, under its own character.
        if (!s.vLogTurno.isEmpty()) {
            const auto &nome = VizinhosRolagem().ficha.nome;
            Uteis::LogTurn(nome ? nome() : QString(), s.vLogTurno);
        }
        // The buffer is overwritten only after its old content went out above. It is emptied once
        // the weather is logged, or the next roll would find it pending and log it a second time
        // under a character.
        s.vLogTurno = g.log;
        Uteis::LogTurn(QString(), s.vLogTurno);
        s.vLogTurno.clear();
        if (const auto &mostrar = VizinhosRolagem().rastreador.clima)
            mostrar(g.pagina, g.lua.fase, g.lua.linha);
        // Stored under the key the generator returned, after the page is already on show: a failed
        // save is reported but does not take the weather off the tracker.
        Clima::GuardaDia(mst(), g.chave, g.registro);
        gravaMst();
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("FrmRolagens.ClimaTempo: ") + QString::fromUtf8(ex.what()));
        perguntasClima().Erro(u8Clima("O clima não pôde ser sorteado: ") + QString::fromUtf8(ex.what()));
    }
    Aparencia::GetSize(this);
    close();
}

// Reads the document again, takes the day stored under the panel's key and shows its page. Also
// the last step of BtnConcluirClick(), so an edited day is displayed from what was stored.
void TFrmRolagens::Reabrir()
{
    traceClima(QStringLiteral("TFrmRolagens.Reabrir"));
    try {
        Uteis::LerMST();
        const Clima::TDiaGuardado dia =
            Clima::LeDia(Uteis::MemIniOp(mst(), QStringLiteral("L"), Clima::Secao, chaveClima()));
        // These three come from the record; date, zone and hemisphere stay as chosen because they
        // formed the key. That is also why only those three go into the TPainel below.
        poeIndice(CmbAmb, dia.ambiente);
        EdtAlt->setText(dia.altitude);
        poeIndice(CmbVeg, dia.vegetacao);
        Clima::TPainel p;
        p.zona = CmbZona->currentIndex();
        p.hemisferio = CmbHemis->currentIndex();
        p.data = DataCamp->date();
        mostraClima(Clima::PaginaGuardada(p, dia), p.data);
    } catch (const std::exception &ex) {
        Uteis::AppendError(QStringLiteral("FrmRolagens.Reabrir: ") + QString::fromUtf8(ex.what()));
        perguntasClima().Erro(u8Clima("O clima guardado não pôde ser lido: ") + QString::fromUtf8(ex.what()));
    }
    Aparencia::GetSize(this);
    close();
    traceClima(QStringLiteral("TFrmRolagens.Reabrir_End"));
}

// Unfolds the grid and loads it with the stored day. Cells are replaced on each opening, so edits
// abandoned earlier do not come back.
void TFrmRolagens::BtnManipularClick()
{
    traceClima(QStringLiteral("TFrmRolagens.BtnManipularClick"));
    pClima->setFixedHeight(kAberto);
    GridClima->show();
    LayConcluir->show();
    const Clima::TDiaGuardado dia =
        Clima::LeDia(Uteis::MemIniOp(mst(), QStringLiteral("L"), Clima::Secao, chaveClima()));
    // The 16 texts run row by row: i = 6 goes to row 1 + 6 / 4 = 2 and column 1 + 6 % 4 = 3, the
    // afternoon humidity. A text missing from the record gives an empty cell. The table owns the
    // new item and deletes the one it replaces.
    for (int i = 0; i < 16; ++i) {
        auto *item = new QTableWidgetItem(dia.textos.value(i));
        GridClima->setItem(1 + i / 4, 1 + i % 4, item);
    }
    traceClima(QStringLiteral("TFrmRolagens.BtnManipularClick_End"));
}

void TFrmRolagens::BtnConcluirClick()
{
    traceClima(QStringLiteral("TFrmRolagens.BtnConcluirClick"));
    pClima->setFixedHeight(kFechado);
    GridClima->hide();
    LayConcluir->hide();
    QStringList valores;
    // Same order as in BtnManipularClick(), row by row, so each value returns to its own position.
    // A cell without an item still adds an empty text, which keeps the list at 16 entries and the
    // later ones in place.
    for (int r = 1; r < 5; ++r)
        for (int c = 1; c < 5; ++c)
            valores << (GridClima->item(r, c) ? GridClima->item(r, c)->text() : QString());
    // The record is written whole: the environment, altitude and vegetation now in the panel go in
    // along with the grid's values.
    Clima::GuardaDia(mst(), chaveClima(),
                     Clima::Registro(CmbAmb->currentIndex(), EdtAlt->text(), CmbVeg->currentIndex(), valores));
    // Reabrir() reads the document again, so it may only run once the save has succeeded. After a
    // failure the form stays open.
    if (!gravaMst())
        return;
    traceClima(QStringLiteral("TFrmRolagens.BtnConcluirClick_End"));
    Reabrir();
}

// Folds the panel without touching the store. The typed values remain in the hidden grid until the
// next opening replaces them.
void TFrmRolagens::BtnCancelClick()
{
    pClima->setFixedHeight(kFechado);
    GridClima->hide();
    LayConcluir->hide();
}

void TFrmRolagens::EdtAltChange()
{
    if (ocupadoClima())
        return;
    const QString antes = EdtAlt->text();
    const QString depois = Clima::Altitude(antes);
    // The warning appears only when something was typed and nothing usable came out of it; an
    // empty box is allowed and stays silent.
    LbAltAviso->setVisible(!antes.trimmed().isEmpty() && depois.isEmpty());
    LbAltAviso->setText(QStringLiteral("Só números, em metros (ou km)"));
    // Puts the normalised text back into the box, which also empties an unusable entry.
    if (depois != antes) {
        const QSignalBlocker b(EdtAlt);
        EdtAlt->setText(depois);
    }
}

// The zone is part of the stored day's key, so a new zone decides afresh whether there is a day to
// reopen. AceitaDataCampanha() calls this too, as the date belongs to the same key.
void TFrmRolagens::CmbZonaChange()
{
    if (ocupadoClima())
        return;
    LayReabrir->setEnabled(!Uteis::MemIniOp(mst(), QStringLiteral("L"), Clima::Secao, chaveClima()).isEmpty());
}

void TFrmRolagens::DataCampExit()
{
    // Editing can also end because the panel is being hidden and the box loses focus; no error or
    // question should appear then.
    if (!pClima->isVisible())
        return;
    switch (Clima::SaidaData(DataCamp->date(), Campanha().vDataCamp)) {
    case Clima::TData::Erro:
        perguntasClima().Erro(Clima::ErroDataAnterior());
        break;
    // The date is not applied yet: AceitaDataCampanha() does that when question 5 is answered with
    // "Sim".
    case Clima::TData::Pergunta:
        perguntasClima().Pergunta(QStringLiteral("Aceitar e Alterar a data na Campanha"), QStringLiteral("Sim"), QString(),
                             u8Clima("Não"), 5);
        break;
    case Clima::TData::Nada:
        break;
    }
}

// Takes the date from the panel at the time of the answer and sets it in the session, the
// configuration and the turn log before saving. If the save fails the user is told, and the new
// date still holds in memory.
void TFrmRolagens::AceitaDataCampanha()
{
    const QDate data = DataCamp->date();
    // Day first with leading zeros, so 5 March 1372 is written as "05/03/1372", in the
    // configuration as in the log.
    const QString texto = data.toString(QStringLiteral("dd/MM/yyyy"));
    Campanha().vDataCamp = data;
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("DataCamp"), texto);
    Uteis::LogTurn(QString(), QStringLiteral("===== Novo Dia na Campanha: ") + texto + QStringLiteral(" ====="));
    if (!Uteis::GravaConf())
        perguntasClima().Erro(u8Clima("Não foi possível gravar a nova data da campanha. Tente de novo."));
    CmbZonaChange();
}

namespace DadosUi {

// Ties button 1 ("Sim") of questions 0 and 5 to the form; the numbers must match those passed to
// Pergunta() in this panel. The steps reach the form through the global pointer when the answer
// arrives, hence the null check in each.
void RegistrarRespostasClima()
{
    const QString dono = QStringLiteral("FrmRolagens");
    Respostas().Registrar(0, 1, dono, [](const TContextoResposta &) {
        if (FrmRolagens)
            FrmRolagens->UsaCidadeAtual();
    });
    Respostas().Registrar(5, 1, dono, [](const TContextoResposta &) {
        if (FrmRolagens)
            FrmRolagens->AceitaDataCampanha();
    });
}

}

/*
 * Lets a user send a question, error report or suggestion, and lets access level 5 answer it. Each
 * show refills the list through MontaGrid and starts a blank report. Clicking a row loads that
 * report, and BtnEnviaClick saves whichever is open. vModo and vID carry the state between these
 * steps: "Insert" with "0" for a new report, "Edit" with the server's id for an existing one.
 * Answers pass through SepararRetorno on loading and JuntarRetorno on saving. BtnLogClick
 * separately switches tracing on, then sends the collected log and switches it off.
 */
#include "FrmReport.h"

#include "Aparencia.h"
#include "Campos.h"
#include "Consulta.h"
#include "Contas.h"
#include "EmCurso.h"
#include "FrmModulo.h"
#include "Ligacoes.h"
#include "Mensagem.h"
#include "ReportServidor.h"
#include "Sessao.h"
#include "Tags.h"
#include "Trace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTextCursor>
#include <QVBoxLayout>

#include <exception>

TFrmReport *FrmReport = nullptr;

namespace {

// Shows nothing while the global message window doesn't exist. Callers still move the focus and
// stop on their own.
void Alerta(const QString &t)
{
    if (Mensagem)
        Mensagem->Alerta(t);
}

// The trailing space matters: GridReportCellClick appends the answer's date straight to this
// caption.
const QString kRetorno = QStringLiteral("Retorno ou Andamento da Solução ");

}

// The chosen text itself, not its index, is sent by BtnEnviaClick and looked up again by
// GridReportCellClick. Reordering the list is harmless to saved reports, but rewording an entry
// leaves reports saved under the old wording with no screen selected.
const QStringList &TFrmReport::Telas()
{
    static const QStringList t = {
        QStringLiteral("Qualquer"), QStringLiteral("Login"), QStringLiteral("Intermediaria"),
        QStringLiteral("Campanha - Configuração"), QStringLiteral("Campanha - Criaturas / PDM"),
        QStringLiteral("Campanha - Sessão e Iniciativas"), QStringLiteral("Campanha - Itens"),
        QStringLiteral("Campanha - Mundo"), QStringLiteral("Campanha - XP e Espólios de Combate"),
        QStringLiteral("Campanha - XP da Sessão"), QStringLiteral("Convites de Campanha"),
        QStringLiteral("Personagem - Persona"), QStringLiteral("Personagem - Níveis"),
        QStringLiteral("Personagem - Itens"), QStringLiteral("Personagem - Espaços no Corpo"),
        QStringLiteral("Personagem - Ataques"), QStringLiteral("Personagem - Fichas"),
        QStringLiteral("Personagem - Formas"), QStringLiteral("Personagem - Animais e Aliados"),
        QStringLiteral("Ações"), QStringLiteral("Magias e HSM"), QStringLiteral("Customização de Itens"),
        QStringLiteral("Descrições"), QStringLiteral("Meus Dados"), QStringLiteral("Avaliação de Jogador")};
    return t;
}

// Stored and matched by exact text just like Telas, spelling included, so a changed entry no
// longer matches the reports already saved with it.
const QStringList &TFrmReport::Tipos()
{
    static const QStringList t = {QStringLiteral("Duvida"), QStringLiteral("Reportar Erro"),
                                  QStringLiteral("Sujestão de Melhoria")};
    return t;
}

// Widgets are created with the form as parent, but the layouts installed on the inner page take
// them over, so they scroll with it. Signals are connected last, so filling the controls here
// triggers no handler.
TFrmReport::TFrmReport(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmReport"));
    setWindowTitle(QStringLiteral("Relato de Erros ou Sugestões"));
    // The page scrolls where the screen is shorter than the form.
    auto *conteudo = new QWidget(this);
    conteudo->setObjectName(QStringLiteral("LayConteudo"));
    auto *fora = new QVBoxLayout(this);
    fora->setContentsMargins(0, 0, 0, 0);
    auto *raiz = new QVBoxLayout(conteudo);
    raiz->setContentsMargins(16, 12, 16, 12);

    auto *topo = new QHBoxLayout;
    BtnAddITM = new QPushButton(QStringLiteral("Novo"), this);
    BtnAddITM->setObjectName(QStringLiteral("BtnAddITM"));
    topo->addWidget(BtnAddITM);
    topo->addStretch(1);
    BtnClose = new QToolButton(this);
    BtnClose->setObjectName(QStringLiteral("BtnClose"));
    BtnClose->setText(QStringLiteral("Fechar"));
    topo->addWidget(BtnClose);
    raiz->addLayout(topo);

    GridReport = new QTableWidget(0, 3, this);
    GridReport->setObjectName(QStringLiteral("GridReport"));
    GridReport->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("DATA"), QStringLiteral("RESUMO")});
    // The id column is hidden but still filled: GridReportCellClick reads the report's id from it,
    // and BtnEnviaClick uses it to find the saved row.
    GridReport->setColumnHidden(0, true);
    GridReport->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridReport->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridReport->verticalHeader()->hide();
    GridReport->horizontalHeader()->setStretchLastSection(true);
    GridReport->setMaximumHeight(180);
    raiz->addWidget(GridReport);

    LayRetorno = new QWidget(this);
    LayRetorno->setObjectName(QStringLiteral("LayRetorno"));
    // The pending filter and the answer button share this container, so FormShow can show or hide
    // both at once.
    auto *adm = new QHBoxLayout(LayRetorno);
    adm->setContentsMargins(0, 0, 0, 0);
    ChpPend = new QCheckBox(QStringLiteral("Pendentes"), LayRetorno);
    ChpPend->setObjectName(QStringLiteral("ChpPend"));
    BtnRetorno = new QPushButton(QStringLiteral("Retorno"), LayRetorno);
    BtnRetorno->setObjectName(QStringLiteral("BtnRetorno"));
    adm->addWidget(ChpPend);
    adm->addStretch(1);
    adm->addWidget(BtnRetorno);
    raiz->addWidget(LayRetorno);

    auto *campos = new QGridLayout;
    EdtData = new QLineEdit(this);
    EdtData->setObjectName(QStringLiteral("EdtData"));
    EdtData->setReadOnly(true);
    EdtData->setPlaceholderText(QStringLiteral("Data"));
    EdtData->setMinimumWidth(110);
    EdtData->setMaximumWidth(120);
    EdtResumo = new QLineEdit(this);
    EdtResumo->setObjectName(QStringLiteral("EdtResumo"));
    EdtResumo->setPlaceholderText(QStringLiteral("Assunto"));
    EdtResumo->setMaxLength(100);
    campos->addWidget(EdtData, 0, 0);
    campos->addWidget(EdtResumo, 0, 1, 1, 3);
    CmbTipo = new QComboBox(this);
    CmbTipo->setObjectName(QStringLiteral("CmbTipo"));
    CmbTipo->addItems(Tipos());
    CmbTela = new QComboBox(this);
    CmbTela->setObjectName(QStringLiteral("CmbTela"));
    CmbTela->addItems(Telas());
    // The longest screen name would otherwise set the form's least width.
    for (QComboBox *c : {CmbTipo, CmbTela}) {
        c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        c->setMinimumContentsLength(8);
    }
    campos->addWidget(new QLabel(QStringLiteral("Tipo:"), this), 1, 0);
    campos->addWidget(CmbTipo, 1, 1);
    campos->addWidget(new QLabel(QStringLiteral("Tela:"), this), 1, 2);
    campos->addWidget(CmbTela, 1, 3);
    raiz->addLayout(campos);

    LbRelato = new QLabel(QStringLiteral("Relate o Problema,  o melhor possível!"), this);
    LbRelato->setObjectName(QStringLiteral("LbRelato"));
    raiz->addWidget(LbRelato);
    MemDesc = new QPlainTextEdit(this);
    MemDesc->setObjectName(QStringLiteral("MemDesc"));
    raiz->addWidget(MemDesc, 2);
    LbRetorno = new QLabel(kRetorno, this);
    LbRetorno->setObjectName(QStringLiteral("LbRetorno"));
    raiz->addWidget(LbRetorno);
    MemRet = new QPlainTextEdit(this);
    MemRet->setObjectName(QStringLiteral("MemRet"));
    MemRet->setReadOnly(true);
    // The edit box has no focus signal to connect to, so its focus event is caught in eventFilter,
    // which then adds the date stamp.
    MemRet->installEventFilter(this);
    raiz->addWidget(MemRet, 1);

    auto *baixo = new QHBoxLayout;
    BtnErro = new QPushButton(QStringLiteral("Anexar Erros"), this);
    BtnErro->setObjectName(QStringLiteral("BtnErro"));
    BtnLog = new QPushButton(QStringLiteral("Logs em Memória"), this);
    BtnLog->setObjectName(QStringLiteral("BtnLog"));
    EdtTimer = new QLineEdit(this);
    EdtTimer->setObjectName(QStringLiteral("EdtTimer"));
    EdtTimer->setPlaceholderText(QStringLiteral("Intervalo dos Temporizadores"));
    EdtTimer->setToolTip(QStringLiteral("Intervalo dos Temporizadores"));
    EdtTimer->setInputMethodHints(Qt::ImhDigitsOnly);
    Campos::Numerico(EdtTimer, 1, 60000);
    EdtTimer->setMaximumWidth(90);
    BtnEnvia = new QPushButton(QStringLiteral("Salvar Enviar"), this);
    BtnEnvia->setObjectName(QStringLiteral("BtnEnvia"));
    // Two rows, so that no caption is cut on a narrow window.
    baixo->addWidget(BtnErro);
    baixo->addWidget(BtnLog);
    baixo->addStretch(1);
    raiz->addLayout(baixo);
    auto *envio = new QHBoxLayout;
    envio->addWidget(new QLabel(QStringLiteral("Intervalo dos Temporizadores"), this));
    envio->addWidget(EdtTimer);
    envio->addStretch(1);
    envio->addWidget(BtnEnvia);
    raiz->addLayout(envio);
    for (QPushButton *b : {BtnErro, BtnLog, BtnEnvia, BtnAddITM})
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    fora->addWidget(Aparencia::Rolagem(conteudo, this));

    connect(BtnAddITM, &QPushButton::clicked, this, &TFrmReport::BtnAddITMClick);
    connect(BtnErro, &QPushButton::clicked, this, &TFrmReport::BtnErroClick);
    connect(BtnEnvia, &QPushButton::clicked, this, &TFrmReport::BtnEnviaClick);
    connect(BtnRetorno, &QPushButton::clicked, this, &TFrmReport::BtnRetornoClick);
    connect(BtnLog, &QPushButton::clicked, this, &TFrmReport::BtnLogClick);
    connect(BtnClose, &QToolButton::clicked, this, &TFrmReport::BtnCloseClick);
    // FormShow ticks this box itself while vMostrando is set. Without the test the list would be
    // requested twice whenever that changed the box.
    connect(ChpPend, &QCheckBox::toggled, this, [this] {
        if (!vMostrando)
            MontaGrid();
    });
    // textEdited fires only for the user's typing, so FormShow can fill in the current interval
    // without writing it back to the configuration.
    connect(EdtTimer, &QLineEdit::textEdited, this, &TFrmReport::EdtTimerChange);
    // Qt passes row then column, while the handler takes column then row, hence the swap.
    connect(GridReport, &QTableWidget::cellClicked, this, [this](int r, int c) { GridReportCellClick(c, r); });
}

void TFrmReport::showEvent(QShowEvent *ev)
{
    QWidget::showEvent(ev);
    FormShow();
}

// Runs on each show event, because closing only hides the form. It resets the pending filter,
// reloads the list and opens a blank report, so values left from the previous use don't stay in
// the fields.
void TFrmReport::FormShow()
{
    Uteis::Trace(QStringLiteral("TFrmReport.FormShow"));
    const TSessao &s = Sessao();
    vMostrando = true;
    // Access level 5 is the administrator here: it reveals the filter and answer row and makes the
    // answer box editable. The same level is tested again in GridReportCellClick before the
    // reporter's name is looked up.
    const bool adm = s.vAcesso == 5;
    LayRetorno->setVisible(adm);
    Aparencia::SetSize(this);
    Aparencia::Tema(this);
    // The subject takes what the date leaves.
    GridReport->setColumnWidth(1, 100);
    // Decided once per show, so errors recorded while the form is open don't reveal the button
    // until it is shown again.
    BtnErro->setVisible(!Uteis::ErrorBuffer().trimmed().isEmpty());
    ChpPend->setChecked(true);
    vMostrando = false;
    // Called explicitly because the toggled handler was held back above. It must follow the
    // setChecked call, since the box's state is what goes to the server.
    MontaGrid();
    BtnAddITMClick();
    MemRet->setReadOnly(!adm);
    EdtTimer->setText(QString::number(s.vTimer));
    Uteis::Trace(QStringLiteral("TFrmReport.FormShow_End"));
}

// The table is emptied before the request, so a failed call leaves an empty list and not stale
// rows. Selection is lost as well, which is why BtnEnviaClick selects its row again afterwards.
void TFrmReport::MontaGrid()
{
    GridReport->setRowCount(0);
    QString registros;
    try {
        // Declared inside the try block so that it is destroyed before the catch handler runs, on
        // success and failure alike.
        TEmCurso emCurso;
        // The server picks the rows: the user's own, or for the administrator all of them.
        registros = ReportServidor::Listar(ChpPend->isChecked());
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
        return;
    }
    Uteis::RecordReader r(registros);
    while (r.next()) {
        const int linha = GridReport->rowCount();
        GridReport->insertRow(linha);
        // Trimmed because BtnEnviaClick compares this cell with a plain number such as "42", and
        // stray spaces would make the match fail.
        GridReport->setItem(linha, 0, new QTableWidgetItem(r.value(u"ID").trimmed()));
        // Keeps the date and drops the time: "05/03/2024 14:20:00" becomes "05/03/2024".
        GridReport->setItem(linha, 1, new QTableWidgetItem(r.value(u"DATA_REP").left(10)));
        GridReport->setItem(linha, 2, new QTableWidgetItem(r.value(u"RESUMO")));
    }
}

// Loads the clicked report into the fields. Nothing on the form changes until the record has
// arrived and is not empty, so a failed read or a report no longer found leaves the current text
// and mode as they were.
void TFrmReport::GridReportCellClick(int, int Row)
{
    Uteis::Trace(QStringLiteral("TFrmReport.GridReportCellClick"));
    if (Row < 0 || Row >= GridReport->rowCount() || !GridReport->item(Row, 0))
        return;
    const QString id = GridReport->item(Row, 0)->text();
    QString reg;
    try {
        TEmCurso emCurso;
        reg = ReportServidor::Ler(id);
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
        return;
    }
    if (Uteis::RecordCount(reg) == 0)
        return;
    // From here on BtnEnviaClick updates this report and BtnRetornoClick answers it. The id comes
    // from the list row, not from the record.
    vModo = QStringLiteral("Edit");
    vID = id;
    EdtData->setText(Uteis::GetTag(reg, QStringLiteral("DATA_REP")).left(10));
    EdtResumo->setText(Uteis::GetTag(reg, QStringLiteral("RESUMO")));
    // findText gives -1 for a text not in the list. The box is then left unselected, and
    // BtnEnviaClick asks for a choice before saving.
    CmbTipo->setCurrentIndex(CmbTipo->findText(Uteis::GetTag(reg, QStringLiteral("TIPO"))));
    CmbTela->setCurrentIndex(CmbTela->findText(Uteis::GetTag(reg, QStringLiteral("FORM"))));
    MemDesc->setPlainText(Uteis::GetTag(reg, QStringLiteral("RELATO")));
    MemRet->setPlainText(SepararRetorno(Uteis::GetTag(reg, QStringLiteral("RETORNO"))));
    const QString resp = Uteis::GetTag(reg, QStringLiteral("DATA_RESP")).trimmed();
    // An empty date and this zero date both count as not answered, so the caption stays bare. A
    // real one is appended to it.
    LbRetorno->setText(resp.isEmpty() || resp == QLatin1String("30/12/1899 00:00:00") ? kRetorno : kRetorno + resp);
    if (Sessao().vAcesso == 5) {
        // The name has its own try block because the report is already on screen: if the lookup
        // fails, only the reporter's caption is missing.
        try {
            TEmCurso emCurso;
            const QString nome = Uteis::LookupName(QStringLiteral("logins"), QStringLiteral("usuario"),
                                                   QStringLiteral("USUARIO"), Uteis::GetTag(reg, QStringLiteral("ID_USU")));
            LbRelato->setText(QStringLiteral("Relatante: ") + Uteis::PersonalDataScrambler(QStringLiteral("D"), nome));
        } catch (const std::exception &e) {
            Shell::TratarExcecao(e);
        }
    }
    Uteis::Trace(QStringLiteral("TFrmReport.GridReportCellClick_End"));
}

// Puts the form in the state of an unsaved report. FormShow also calls it directly, so it must not
// depend on a click having happened.
void TFrmReport::BtnAddITMClick()
{
    vModo = QStringLiteral("Insert");
    vID = QStringLiteral("0");
    // For display only: the date is not among the values BtnEnviaClick sends.
    EdtData->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    EdtResumo->clear();
    // No default is chosen, so the user has to pick a type and a screen before the report can be
    // sent.
    CmbTipo->setCurrentIndex(-1);
    CmbTela->setCurrentIndex(-1);
    MemDesc->clear();
    MemRet->clear();
    LbRetorno->setText(kRetorno);
    LbRelato->setText(QStringLiteral("Relate o Problema,  o melhor possível!"));
}

void TFrmReport::BtnErroClick()
{
    // setPlainText replaces everything, so the description already typed is put back in front of
    // the recorded errors. The error buffer is only read here, not emptied.
    MemDesc->setPlainText(MemDesc->toPlainText() + QLatin1Char('\r') + Uteis::ErrorBuffer());
}

// Checks the fields from top to bottom and stops at the first one missing, with the focus on it.
// Only a complete report reaches the server. If saving fails, the typed text and the mode stay
// untouched for another attempt.
void TFrmReport::BtnEnviaClick()
{
    Uteis::Trace(QStringLiteral("TFrmReport.BtnEnviaClick"));
    if (EdtResumo->text().trimmed().isEmpty()) {
        Alerta(QStringLiteral("Descreva o Assunto"));
        EdtResumo->setFocus();
        return;
    }
    if (CmbTipo->currentIndex() < 0) {
        Alerta(QStringLiteral("Defina o Tipo"));
        CmbTipo->setFocus();
        return;
    }
    if (CmbTela->currentIndex() < 0) {
        Alerta(QStringLiteral("Defina a Tela"));
        CmbTela->setFocus();
        return;
    }
    if (MemDesc->toPlainText().trimmed().isEmpty()) {
        Alerta(QStringLiteral("Relate o Problema"));
        MemDesc->setFocus();
        return;
    }
    try {
        TEmCurso emCurso;
        // The server answers the report's id: a new report learns its own, never another's.
        const int id = ReportServidor::Gravar(vModo == QLatin1String("Edit") ? vID : QStringLiteral("0"),
                                              EdtResumo->text().left(100), CmbTipo->currentText(),
                                              CmbTela->currentText(), MemDesc->toPlainText());
        // An id of zero or less means the save was not confirmed. Throwing sends it down the same
        // path as a failed call, before vID and vModo are changed.
        if (id <= 0)
            throw std::runtime_error("O servidor não confirmou o relato.");
        // The form now holds a saved report, so pressing the button again updates it under this id
        // and does not create a second one.
        vID = QString::number(id);
        vModo = QStringLiteral("Edit");
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
        return;
    }
    // The list shows the saved report at once, selected.
    MontaGrid();
    // selectRow does not emit cellClicked, so the fields aren't loaded again from the server. If
    // the filtered list doesn't contain the report, no row is selected.
    for (int i = 0; i < GridReport->rowCount(); ++i)
        if (GridReport->item(i, 0) && GridReport->item(i, 0)->text() == vID)
            GridReport->selectRow(i);
    if (Mensagem)
        Mensagem->OK(QStringLiteral("O Reporte Foi Salvo, Responderemos em breve"));
    Uteis::Trace(QStringLiteral("TFrmReport.BtnEnviaClick_End"));
}

bool TFrmReport::eventFilter(QObject *obj, QEvent *ev)
{
    if (obj == MemRet && ev->type() == QEvent::FocusIn)
        MemRetEnter();
    // The event is passed on, not consumed, so the box still receives its focus and caret as
    // usual.
    return QWidget::eventFilter(obj, ev);
}

// Starts a new dated entry below any earlier answers. Entering an empty box at 14:20 on 5 March
// 2024 gives "05/03/2024 14:20" and an empty line for the answer. Read-only boxes are left alone,
// so users without the administrator's access add no stamps.
void TFrmReport::MemRetEnter()
{
    if (MemRet->isReadOnly())
        return;
    const QString carimbo = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    // The answer is typed on the line under its date (SepararRetorno's layout).
    if (MemRet->toPlainText().trimmed().isEmpty())
        MemRet->setPlainText(carimbo + QLatin1Char('\n'));
    else
        MemRet->setPlainText(MemRet->toPlainText() + QLatin1Char('\n') + carimbo + QLatin1Char('\n'));
    // setPlainText puts the caret at the start, so it is moved to the empty line under the stamp.
    MemRet->moveCursor(QTextCursor::End);
}

void TFrmReport::BtnRetornoClick()
{
    Uteis::Trace(QStringLiteral("TFrmReport.BtnRetornoClick"));
    try {
        TEmCurso emCurso;
        // JuntarRetorno undoes the on-screen layout first, so the stored form stays the one
        // SepararRetorno expects on the next load.
        ReportServidor::Responder(vID, JuntarRetorno(MemRet->toPlainText()));
    } catch (const std::exception &e) {
        Shell::TratarExcecao(e);
        return;
    }
    if (Mensagem)
        Mensagem->OK(QStringLiteral("O Retorno Foi Salvo"));
    Uteis::Trace(QStringLiteral("TFrmReport.BtnRetornoClick_End"));
}

// Takes effect in the session at every keystroke. Text that is empty, not a number or not above
// zero gives 250: "500" sets 500, while clearing the box sets 250 until something else is typed.
void TFrmReport::EdtTimerChange()
{
    bool ok = false;
    const int n = EdtTimer->text().trimmed().toInt(&ok);
    Sessao().vTimer = ok && n > 0 ? n : 250;
    Shell::GravarConfig(QStringLiteral("Config"), QStringLiteral("Timer"), EdtTimer->text());
}

namespace {
// "dd/mm/yyyy hh:nn" opening a line of the answer.
const QRegularExpression &Carimbo()
{
    // Group 1 is the stamp and group 2 the rest of the line, possibly empty. Both converters rely
    // on that: an empty rest means the stamp stands alone. The static keeps one compiled pattern
    // for all calls.
    static const QRegularExpression r(QStringLiteral("^(\\d{2}/\\d{2}/\\d{4} \\d{2}:\\d{2})(.*)$"));
    return r;
}
}

// Turns the stored layout into the one shown for editing: "05/03/2024 14:20 Corrigido" becomes the
// stamp on one line and "Corrigido" on the next. Carriage returns are treated as line breaks.
// Lines without a stamp, or with nothing after it, pass through unchanged.
QString TFrmReport::SepararRetorno(const QString &retorno)
{
    QStringList linhas;
    for (const QString &linha : QString(retorno).replace(QLatin1Char('\r'), QLatin1Char('\n')).split(QLatin1Char('\n'))) {
        const auto m = Carimbo().match(linha);
        if (m.hasMatch() && !m.captured(2).trimmed().isEmpty())
            linhas << m.captured(1) << m.captured(2).trimmed();
        else
            linhas << linha;
    }
    return linhas.join(QLatin1Char('\n'));
}

// Reverses SepararRetorno before saving. Only the first line under a stamp is joined to it: a
// stamp followed by "Corrigido" and "Testado" is stored as "05/03/2024 14:20 Corrigido" and then
// "Testado".
QString TFrmReport::JuntarRetorno(const QString &texto)
{
    // Stored as before: the stamp and the answer on one line.
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    QStringList saida;
    for (int i = 0; i < linhas.size(); ++i) {
        const auto m = Carimbo().match(linhas[i]);
        // A stamp stays alone when it already has text after it, is the last line, or is followed
        // by a blank line or another stamp. The last test keeps two entries from merging when the
        // first was left without an answer.
        if (m.hasMatch() && m.captured(2).isEmpty() && i + 1 < linhas.size() && !linhas[i + 1].trimmed().isEmpty()
            && !Carimbo().match(linhas[i + 1]).hasMatch()) {
            saida << linhas[i] + QLatin1Char(' ') + linhas[i + 1].trimmed();
            // Skips the line just joined, which would otherwise be written twice.
            ++i;
        } else {
            saida << linhas[i];
        }
    }
    return saida.join(QLatin1Char('\n'));
}

// Limits the log's size while keeping its heading and its newest part. Up to 65500 characters pass
// unchanged. A 70000-character log with the marker at position 60 becomes those first 60
// characters plus the last 60001, so 60061 in all. The marker itself is dropped unless it falls in
// the tail, and without a marker only the tail is kept.
QString TFrmReport::CortaLog(const QString &texto)
{
    if (texto.size() <= 65500)
        return texto;
    const int marca = texto.indexOf(QLatin1String("|X|"));
    return (marca >= 0 ? texto.left(marca) : QString()) + texto.right(60001);
}

// Works as a switch on the session's vTrace: the first click starts a fresh trace, the next one
// sends it and stops.
void TFrmReport::BtnLogClick()
{
    Uteis::Trace(QStringLiteral("TFrmReport.BtnLogClick"));
    TSessao &s = Sessao();
    // A reference to the shared buffer, so the assignments below change the trace itself, not a
    // copy.
    QString &trace = Uteis::TraceBuffer();
    // The trace is read from its own buffer, never from the clipboard, which may hold
    // anything the user copied.
    if (!s.vTrace) {
        s.vTrace = true;
        if (Mensagem)
            Mensagem->OK(QStringLiteral("Modo de Depuração Ativo\rVersão: ") + s.vVersao);
        // Assigns rather than appends, so whatever the buffer held before tracing was switched on
        // is discarded.
        trace = QStringLiteral("Versão: ") + s.vVersao + QStringLiteral(";\rUsuário: ") + s.vUsuario + QLatin1Char(';');
    } else {
        // The errors go last because CortaLog keeps the end of the text, so a long log loses its
        // oldest trace lines first.
        const QString texto = CortaLog(trace + QStringLiteral("\rERROS:\r") + Uteis::ErrorBuffer());
        try {
            TEmCurso emCurso;
            // Throwing on an unconfirmed log skips the clearing below: the trace is kept and
            // tracing stays on, so the next click tries to send it again.
            if (ReportServidor::EnviarLog(texto) <= 0)
                throw std::runtime_error("O servidor não confirmou o log.");
        } catch (const std::exception &e) {
            Shell::TratarExcecao(e);
            return;
        }
        trace.clear();
        s.vTrace = false;
        if (Mensagem)
            Mensagem->OK(QStringLiteral("O Log anterior foi salvo\rModo de Depuração Desativado"));
    }
    // Reached after both switching on and a successful send. The "|X|" closes the heading and is
    // where CortaLog cuts, so it must come before the first traced line. The column names after it
    // belong to the part that may be cut.
    trace += QStringLiteral("Sistema: WINDOWS;|X|\rHORA;PROCEDIMENTO;TEMPO;PROCEDIMENTO;\r");
}

// The form is hidden, not destroyed, so the next show goes through FormShow again. GetSize runs
// while the form is still visible, and Fechado is emitted last, when listeners find it already
// hidden.
void TFrmReport::BtnCloseClick()
{
    Aparencia::GetSize(this);
    hide();
    emit Fechado();
}

// The sheet's hit points, new day, notes panel and messages: the form's side of
// TPontosVidaFicha and NotasFicha.
#include "FrmFichas.h"

#include "Ausencia.h"
#include "Campanha.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "FrmCamPer.h"
#include "Mensagem.h"
#include "PaginaLeitura.h"
#include "ServicoAcoes.h"
#include "MortePersonagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Temas.h"
#include "Trace.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <exception>
#include <stdexcept>

namespace {

// The recipients box lists the campaign's characters when it is opened.
class TCmbDestinos : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> aoAbrir;
    void showPopup() override
    {
        // The hook runs before the base call, so items it puts in the box are already there when
        // the popup is laid out. With no hook set, the box opens like a plain combo.
        if (aoAbrir)
            aoAbrir();
        QComboBox::showPopup();
    }
};

// Reads the exception text as UTF-8, so accented messages such as the one GravaNotas throws below
// reach the player intact.
QString Mensagem_(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

}

// Fills its entries in the table it is given and leaves the other entries alone. Each lambda looks
// up its global form or service when called, so the table can be filled before those exist.
void TFrmFichas::PadraoPV(TLigacoesFichas &d)
{
    d.Morte = [] {
        // With no FrmCamPer the answer is false, which tells the caller that the death step did
        // not run.
        if (!FrmCamPer)
            return false;
        FrmCamPer->Morte();
        return true;
    };
    d.LeNotas = [](const QString &id) {
        // The 0 before the id keeps the condition valid when the id is empty: "" gives ID = 0, and
        // "57" gives ID = 057, which compares as 57.
        return Uteis::GetTag(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                               QStringLiteral("NOTAS"), QStringLiteral("ID = 0") + id, QString()),
                             QStringLiteral("NOTAS"));
    };
    // The notes travel as one bound value: no quote or comma of theirs reaches the SQL.
    d.GravaNotas = [](const QString &id, const QString &texto) {
        // A result of zero or less counts as a failed save. It is thrown instead of returned, so
        // BtnNotasClick can keep the text and show the reason in one place.
        if (Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), id, QStringLiteral("NOTAS"),
                              QStringList{texto}) <= 0)
            throw std::runtime_error("o servidor não gravou as anotações");
    };
    d.Personagens = [](const QString &idCmp) {
        // Ordering by ID gives the recipients box a steady order from one reading to the next. The
        // 0 before the campaign id works as it does in LeNotas.
        return Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("ID,NOME"),
                                 QStringLiteral("TP = 'PDJ' and ID_CMP = 0") + idCmp + QStringLiteral(" order by ID"),
                                 QString());
    };
    d.OK = [](const QString &t) {
        if (Mensagem)
            Mensagem->OK(t);
    };
    d.Copia = [](const QString &t) {
        if (QClipboard *c = QGuiApplication::clipboard())
            c->setText(t);
    };
}

TServicosPV TFrmFichas::ServicosPV()
{
    // The services read the session and the character state when they are called, not when this
    // struct is built, so the hit-point rules see the current character. Those that capture this
    // must not be called once the form is gone.
    TServicosPV s;
    s.Ativos = [] { return Sessao().vAllAtivos; };
    s.Talentos = [] { return EstadoPersonagem().PerAllTal; };
    s.CuraAcelerada = [] { return PontosVidaFicha::CuraAcelerada(); };
    s.NiveisNegativos = [] { return EstadoPersonagem().deslocamentoNegativo; };
    s.NivelEfetivo = [] { return EstadoPersonagem().nivelEfetivo; };
    // Slot 2 of atributos is Constitution; BtnPVClick takes the matching modifier from slot 2 of
    // modificadores.
    s.Constituicao = [] { return PersonagemRegras().atributos[2]; };
    s.RegraMorte = [] { return Campanha().vMorrendo; };
    s.PerdaDVMin = [] { return Campanha().vPerdaDVMin; };
    // A dying character hit by an effect he saved against neither loses the point nor is asked.
    s.EfeitoSalvo = [] { return ServicoAcoes().sucessoTeste; };
    s.IdPersonagem = [] { return Sessao().vID_PER.trimmed(); };
    // Outside a campaign there is no current value, and the rules receive 0 instead.
    s.Campanha = [] { return Ficha::CampanhaAtual().value_or(0); };
    s.OrdemMestre = [] { return Sessao().vCallDano; };
    s.SetaAcao = [](const QString &ad, const QString &id) {
        // Without an actions service the condition is logged and dropped, and the hit-point step
        // that asked for it can go on.
        if (IAcoes *a = MortePersonagem::Acoes())
            a->SetaAcao(ad, id, QString());
        else
            Uteis::AppendError(QStringLiteral("TFrmFichas.SetaPV - serviço de ações indisponível: ação ") + id);
    };
    s.Perguntar = [](int tag, const QString &texto) {
        if (!Mensagem)
            return;
        // The tag has to be in place before the question is shown, since it records which kind of
        // hit-point change is waiting for the answer.
        Mensagem->Tag = tag;
        Mensagem->Pergunta(texto, QStringLiteral("Sim"), QString(), QStringLiteral("Não"), PontosVidaFicha::Pergunta);
    };
    s.TesteEstabilizar = [] {
        TSessao &se = Sessao();
        se.CallingFormName = QStringLiteral("FrmFichas");
        if (Ligacoes().TesteEstabilizar) {
            // FormReady drops only when there is a test to run. Dropping it in the other branch
            // would leave the form marked as not ready with no test to wait for.
            se.FormReady = false;
            Ligacoes().TesteEstabilizar();
        } else {
            Uteis::AppendError(QStringLiteral("TFrmFichas.SetaPV - teste de estabilização indisponível"));
        }
    };
    s.GravaPV = [](int atual) {
        return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), Sessao().vID_PER.trimmed(),
                                 QStringLiteral("PV"), QStringList{QString::number(atual)}) > 0;
    };
    s.GravaGrupo = [](int tmp, int dn) {
        // Both values go into the sheet document first and GravaFicha saves the sheet afterwards.
        // In the reverse order the save would carry the old PV_TMP and PV_DN.
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Grupo"), QStringLiteral("PV_TMP"),
                        QString::number(tmp));
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Grupo"), QStringLiteral("PV_DN"),
                        QString::number(dn));
        return Uteis::GravaFicha(Sessao().vID_PER.trimmed());
    };
    s.MostraPV = [this](const QString &t) { MostraPV(t); };
    s.Token = [](const QString &t) {
        // The token is addressed by the character's owner key: id 57 gives PDJ_57.
        if (Ligacoes().TokenPV)
            Ligacoes().TokenPV(t, QStringLiteral("PDJ_") + Sessao().vID_PER.trimmed());
    };
    s.AvisaMestre = [this](const QString &idCmp, const QString &comando) {
        // A notice that fails is reported and goes no further. Let out, the exception would break
        // off the hit-point step that sent it.
        try {
            if (Ligacoes().EnviaCallBack)
                Ligacoes().EnviaCallBack(QStringLiteral("E"), QStringLiteral("MST"), idCmp, QStringLiteral("0"), comando);
        } catch (const std::exception &e) {
            Erro(QStringLiteral("Pontos de vida: o Mestre não foi avisado: ") + Mensagem_(e));
        }
    };
    // False covers both a missing link and a link that could not carry out the death step.
    s.Morte = [] { return Ligacoes().Morte && Ligacoes().Morte(); };
    s.Erro = [this](const QString &m) { Erro(m); };
    s.Pendente = [this](const QString &chave, std::function<bool()> enviar) {
        // The key is prefixed with the form's name, so "PV" becomes "FrmFichas/PV" and cannot meet
        // the same key used by another form. enviar is moved away here and must not be used after
        // this line.
        Shell::Ausencia().Pendente(QStringLiteral("FrmFichas/") + chave, this, std::move(enviar));
        // The notice along the bottom says the server is away; no message over it.
        Shell::Ausencia().Falhou(false);
    };
    s.Finalizar = [](int turnos, const QString &dono, bool msg) {
        if (Ligacoes().turno.Finalizar)
            Ligacoes().turno.Finalizar(turnos, dono, msg);
    };
    s.Niveis = [] { return PersonagemRegras().nivel; };
    s.ItensUsados = [] { return EstadoPersonagem().PerAllItm; };
    // A missing link counts as no counters and gives an empty text.
    s.ContadoresMagias = [] { return Ligacoes().ContadoresMagias ? Ligacoes().ContadoresMagias() : QString(); };
    s.ZeraContadoresMagias = [] {
        if (Ligacoes().ZeraContadoresMagias)
            Ligacoes().ZeraContadoresMagias();
    };
    s.PontosPoderMax = [] { return EstadoPersonagem().pontosPoderMax; };
    s.SetPontosPoder = [](int pp) { EstadoPersonagem().pontosPoder = pp; };
    s.GravaFicha = [] { return Uteis::GravaFicha(Sessao().vID_PER.trimmed()); };
    s.Confirma = [](const QString &t) {
        if (Ligacoes().OK)
            Ligacoes().OK(t);
    };
    return s;
}

// Builds the notes bar and the memo as two separate children of the form. Neither contains the
// other, so BtnAnotaClick and BtnFechaNotaClick have to show and hide both.
void TFrmFichas::CriaNotas()
{
    LaySalvAnota = new QWidget(this);
    LaySalvAnota->setObjectName(QStringLiteral("LaySalvAnota"));
    auto *barra = new QHBoxLayout(LaySalvAnota);
    barra->setContentsMargins(4, 2, 4, 2);
    barra->setSpacing(6);
    const auto botao = [](QWidget *pai, const char *nome, const QString &texto, const QString &dica) {
        auto *b = new QToolButton(pai);
        b->setObjectName(QLatin1String(nome));
        b->setText(texto);
        b->setToolTip(dica);
        b->setCursor(Qt::PointingHandCursor);
        b->setMinimumSize(90, 30);
        return b;
    };
    // LayNotas wraps just the Save button, and its enabled state doubles as the unsaved-changes
    // flag: MemoAnotaChange raises it, saving or cancelling lowers it, and BtnAnotaClick reads it
    // to decide whether to load the stored notes.
    LayNotas = new QWidget(LaySalvAnota);
    LayNotas->setObjectName(QStringLiteral("LayNotas"));
    auto *ln = new QHBoxLayout(LayNotas);
    ln->setContentsMargins(0, 0, 0, 0);
    BtnNotas = botao(LayNotas, "BtnNotas", QStringLiteral("Salvar"), QStringLiteral("Salvar as anotações"));
    ln->addWidget(BtnNotas);
    LayNotas->setEnabled(false);
    barra->addWidget(LayNotas);
    BtnFechaNota = botao(LaySalvAnota, "BtnFechaNota", QStringLiteral("Cancelar"),
                         QStringLiteral("Fechar as anotações sem salvar"));
    barra->addWidget(BtnFechaNota);
    barra->addStretch(1);
    BtnSendTo = botao(LaySalvAnota, "BtnSendTo", QStringLiteral("Mensagem Para"),
                      QStringLiteral("Enviar o trecho selecionado ao destinatário"));
    barra->addWidget(BtnSendTo);
    auto *cmb = new TCmbDestinos(LaySalvAnota);
    // The hook is set through cmb because it belongs to TCmbDestinos, not to QComboBox. Capturing
    // this is sound while the box is a descendant of the form, which deletes it.
    cmb->aoAbrir = [this] { CmbSendToClick(); };
    CmbSendTo = cmb;
    CmbSendTo->setObjectName(QStringLiteral("CmbSendTo"));
    CmbSendTo->setMinimumWidth(220);
    // This placeholder carries no data, so BtnSendToClick finds an empty id and treats it as no
    // recipient. Being a single item, it also lets CmbSendToClick see that the list has not been
    // read.
    CmbSendTo->addItem(QStringLiteral("Click Novamente para listar"));
    barra->addWidget(CmbSendTo);

    MemoAnota = new QPlainTextEdit(this);
    MemoAnota->setObjectName(QStringLiteral("MemoAnota"));
    MemoAnota->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QFont f = MemoAnota->font();
    f.setPointSize(13);
    MemoAnota->setFont(f);

    connect(BtnNotas, &QToolButton::clicked, this, &TFrmFichas::BtnNotasClick);
    connect(BtnFechaNota, &QToolButton::clicked, this, &TFrmFichas::BtnFechaNotaClick);
    connect(BtnSendTo, &QToolButton::clicked, this, &TFrmFichas::BtnSendToClick);
    connect(MemoAnota, &QPlainTextEdit::textChanged, this, &TFrmFichas::MemoAnotaChange);
}

// --- Hit points.

void TFrmFichas::SetaPV(int tp, const QString &dan, const QString &atu)
{
    m_pv->SetaPV(tp, dan, atu);
}

void TFrmFichas::MostraPV(const QString &texto)
{
    // setText would emit textChanged; blocking the signals keeps a value shown by the program from
    // passing for one typed by the player.
    const QSignalBlocker b(EdtPV);
    EdtPV->setText(texto);
}

void TFrmFichas::PVMestre(const QString &comando, const QString &valor)
{
    m_pv->OrdemMestre(comando, valor);
}

void TFrmFichas::NovoDia(int dias)
{
    m_pv->NovoDia(dias);
}

void TFrmFichas::EdtPVKeyDown(int key)
{
    // Both Enter keys count, the main one and the keypad's. While vPVOcupado is set the key is
    // dropped, not kept for later.
    if (Sessao().vPVOcupado || (key != Qt::Key_Return && key != Qt::Key_Enter))
        return;
    // The typed text goes in the third argument, with the damage argument left empty, so it is
    // passed as a current value and not as a loss.
    SetaPV(PontosVidaFicha::Direto, QString(), PontosVidaFicha::TextoDigitado(EdtPV->text()));
}

void TFrmFichas::BtnPVClick()
{
    // The text is built once from the current state, so the alert and the clipboard hold the same
    // detail. Either link may be absent without stopping the other.
    const TPontosVida &pv = EstadoBeneficios().pv;
    const QString texto = PontosVidaFicha::Detalhe(pv, PersonagemRegras().modificadores[2],
                                                   EstadoPersonagem().nivelEfetivo,
                                                   EstadoBeneficios().conTemporaria);
    if (Ligacoes().Alerta)
        Ligacoes().Alerta(texto);
    if (Ligacoes().Copia)
        Ligacoes().Copia(texto);
}

// --- Notes.

void TFrmFichas::BtnAnotaClick()
{
    // Changes still unsaved (the panel was closed by a redraw, not by the player) are kept.
    const bool pendente = LayNotas->isEnabled();
    // Stays empty when there are unsaved changes; in that case the stored notes are not read and
    // the memo is not refilled.
    QString notas;
    if (!pendente) {
        try {
            notas = Ligacoes().LeNotas ? Ligacoes().LeNotas(Sessao().vID_PER.trimmed()) : QString();
        } catch (const std::exception &e) {
            // Nothing to edit that a save would put over the stored notes.
            Erro(QStringLiteral("Não foi possível ler as anotações: ") + Mensagem_(e));
            // Leaves before anything is hidden, so after a failed read the sheet is still on
            // screen as it was.
            return;
        }
    }
    // The bar wears the strip's button faces, greyed while there is nothing to save.
    const bool medieval = Sessao().vTema == Temas::Medieval;
    // Set at each opening and not in CriaNotas, so a theme changed in between takes effect here.
    LaySalvAnota->setStyleSheet(
        medieval ? QStringLiteral("QToolButton { background: #753810; color: #FBF3E4; border: 2px solid #3D1C05; "
                                  "border-radius: 6px; padding: 2px 10px; font-weight: bold; }"
                                  "QToolButton:hover { border-color: #E7B68F; }"
                                  "QToolButton:disabled { background: #B08A6A; color: #E8DCCB; }")
                 : QStringLiteral("QToolButton { background: #ECE9E1; color: #000000; border: 2px solid #000000; "
                                  "border-radius: 14px; padding: 2px 10px; }"
                                  "QToolButton:hover { border-color: #0000FF; }"
                                  "QToolButton:disabled { color: #9A978F; border-color: #9A978F; }"));
    // The sheet's page and bottom bar make way for the notes; BtnFechaNotaClick undoes these same
    // four switches.
    WBPersona->hide();
    LayBot->hide();
    LaySalvAnota->show();
    if (!pendente)
        MemoAnota->setPlainText(notas);
    MemoAnota->show();
    // Has to come last. The bar is already visible, so setPlainText fires textChanged and
    // MemoAnotaChange enables Save. This line sets the flag right again: false after a fresh load,
    // true when unsaved text was kept.
    LayNotas->setEnabled(pendente);
}

void TFrmFichas::MemoAnotaChange()
{
    // Text that changes while the bar is hidden is not the player's typing and does not count as
    // something to save.
    if (LaySalvAnota->isVisible())
        LayNotas->setEnabled(true);
}

void TFrmFichas::MemoAnotaValidate()
{
    MemoAnotaChange();
}

void TFrmFichas::BtnNotasClick()
{
    // Save goes off before the call, so a second click cannot send the notes again while the first
    // is running. The catch below turns it back on.
    LayNotas->setEnabled(false);
    try {
        if (Ligacoes().GravaNotas)
            Ligacoes().GravaNotas(Sessao().vID_PER.trimmed(), MemoAnota->toPlainText());
    } catch (const std::exception &e) {
        // The notes stay in the memo for another try.
        LayNotas->setEnabled(true);
        Erro(QStringLiteral("As anotações não foram salvas: ") + Mensagem_(e));
        return;
    }
    // Closing goes through the same path as Cancel. The text has been handed over by now, so
    // dropping the unsaved flag loses nothing.
    BtnFechaNotaClick();
}

void TFrmFichas::BtnFechaNotaClick()
{
    // Cancelled: what was typed is dropped, and the next opening reads the stored notes.
    LayNotas->setEnabled(false);
    LaySalvAnota->hide();
    MemoAnota->hide();
    WBPersona->show();
    LayBot->show();
}

void TFrmFichas::CmbSendToClick()
{
    // More than one item means the list was already read, and later openings reuse it. A list that
    // came back with a single recipient is read again each time.
    if (CmbSendTo->count() > 1)
        return;
    QString registros;
    try {
        registros = Ligacoes().Personagens ? Ligacoes().Personagens(Sessao().vID_CMP.trimmed()) : QString();
    } catch (const std::exception &e) {
        // Leaving here keeps the placeholder in the box, so the next opening tries the reading
        // again.
        Erro(QStringLiteral("Não foi possível listar os personagens: ") + Mensagem_(e));
        return;
    }
    m_destinatarios = NotasFicha::Destinatarios(registros, Sessao().vID_PER);
    // Clearing and refilling would emit currentIndexChanged several times; the blocker keeps those
    // steps silent.
    const QSignalBlocker b(CmbSendTo);
    CmbSendTo->clear();
    // The name is what the player sees; the id goes in as item data, which is what BtnSendToClick
    // reads back.
    for (const TDestinatario &d : m_destinatarios)
        CmbSendTo->addItem(d.nome, d.id);
    // If no recipient came back the index stays at -1, and BtnSendToClick takes that as no
    // recipient.
    CmbSendTo->setCurrentIndex(0);
}

void TFrmFichas::BtnSendToClick()
{
    // Only the selected passage is sent, not the whole memo. Going through selection() turns
    // paragraph breaks into ordinary newlines, where selectedText() would leave Unicode
    // separators.
    const QString texto = MemoAnota->textCursor().selection().toPlainText();
    const QString id = CmbSendTo->currentIndex() >= 0 ? CmbSendTo->currentData().toString() : QString();
    // Recusa returns the reason for refusing, so an empty text means the message may go. It is
    // told whether a recipient is chosen, not which one.
    if (const QString r = NotasFicha::Recusa(texto, !id.isEmpty()); !r.isEmpty()) {
        if (Ligacoes().Alerta)
            Ligacoes().Alerta(r);
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmFichas.BtnSendToClick"));
    // Id 0 stands for the Mestre, the same address AvisaMestre uses. So "0" is sent as MST with id
    // 0, and "57" as PDJ with id 57.
    const bool mestre = id == QLatin1String("0");
    try {
        if (Ligacoes().EnviaCallBack)
            Ligacoes().EnviaCallBack(QStringLiteral("E"), mestre ? QStringLiteral("MST") : QStringLiteral("PDJ"),
                                     Sessao().vID_CMP.trimmed(), id, NotasFicha::Comando(texto));
    } catch (const std::exception &e) {
        Erro(QStringLiteral("A mensagem não foi enviada: ") + Mensagem_(e));
        return;
    }
    // Reached only when the sending did not throw, so a failed message is never confirmed.
    if (Ligacoes().OK)
        Ligacoes().OK(QStringLiteral("Mensagem enviada para ") + CmbSendTo->currentText());
}

/*
 * Moves a marker down the initiative grid and does what each move entails: log lines, messages to
 * players, the save and the campaign's row on the server. BtnINIClick leads to inicia or passa,
 * and a turn that is handed over ends in cauda, which saves and gives the toolbar back. The marker
 * cell in column Ind is the turn's position, while the round, the pending log and the acting
 * owner's key live in the session. Steps that need an answer or the dice form end the click, and
 * play resumes through a later call such as ForcaTurno or LimparGrid.
 */
#include "Turnos.h"

#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "Comando.h"
#include "Consulta.h"
#include "Dice.h"
#include "FrmModulo.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QJsonArray>
#include <stdexcept>

namespace {

namespace C = ColunaGrade;

// Found by exact comparison of the Ind cell, so a cell holding the marker plus other text does not
// count as marked.
const QString kMarca = QStringLiteral("»");
const QString kIniTurnos = QStringLiteral("Iniciativas");
const QString kFormato = QStringLiteral("dd/MM/yyyy");

std::function<QDate()> &relogio()
{
    static std::function<QDate()> f;
    return f;
}

// While no clock is set this is the system date, so passing an empty function to SetHoje goes back
// to it.
QDate hoje()
{
    return relogio() ? relogio()() : QDate::currentDate();
}

// Hooks may be left empty, and a call through here then does nothing. A returned value is dropped,
// so hooks whose answer matters, such as GravaConf, are tested and called directly.
template <class F, class... A>
void chama(const F &f, A &&...a)
{
    if (f)
        f(std::forward<A>(a)...);
}

void gravaIni(const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("G"), kIniTurnos, chave, valor);
}

QString linhaRodada(int rodada)
{
    return QStringLiteral("===== ") + QString::number(rodada) + QStringLiteral("º Turno =====");
}

// The owner's character id in an ally key: prefix, creature id, owner id and, for a
// summon, its serial ("Inv_3_7_4" -> "7").
QString donoDoAliado(const QString &chave)
{
    // A key with fewer than three parts yields its last one: "Inv_3" gives "3", and a key without
    // an underscore gives itself.
    const QStringList p = chave.split(QLatin1Char('_'));
    return p.size() >= 3 ? p[2] : p.last();
}

}

void TTurnos::SetHoje(std::function<QDate()> f)
{
    relogio() = std::move(f);
}

// Only the die, the database and the server hooks get working defaults here. The display hooks
// stay empty until the owner of this object fills them, and any default can be replaced in the
// same way.
TTurnos::TTurnos(TGradeIniciativa &grade) : m_grade(grade)
{
    vizinhos.Dado = [](int faces) { return Uteis::RollDie(faces); };
    vizinhos.ExecDD = [](const QString &sql) { return Uteis::Modulo()->ExecDD(sql); };
    vizinhos.ServerExec = [](const QString &sql) { return Uteis::ServerExec(sql); };
    vizinhos.GravaConf = [] { return Uteis::GravaConf(); };
    vizinhos.LimparServidor = [](const QString &idCmp, const QString &outros, QString *erro) {
        try {
            Uteis::ServerCall(QStringLiteral("LimparCombate"), {idCmp, outros});
            return true;
        } catch (const std::exception &e) {
            // The exception becomes a false with its text, so that LimparGrid can stop before it
            // touches the grid.
            if (erro)
                *erro = QString::fromUtf8(e.what());
        }
        return false;
    };
}

// Death is read from the name cell: "Orc Morto" counts as dead, and the match is case-sensitive.
bool TTurnos::morto(int linha) const
{
    return m_grade.Cell(C::Nome, linha).contains(QLatin1String("Morto"));
}

// Row 0 is left out, so a caller that wants the marker on the caption row sets it separately.
void TTurnos::limpaMarcas()
{
    for (int r = 1; r < m_grade.RowCount(); ++r)
        m_grade.SetCell(C::Ind, r, QString());
}

// Only an exact "N" unlists a row; an empty cell leaves it in the order.
bool TTurnos::pulada(int linha) const
{
    return morto(linha) || m_grade.Cell(C::Listar, linha) == QLatin1String("N");
}

// Any type other than these two is handled as the master's: its owner key goes to Finalizar when
// its turn starts and ends, and no "TRN" message is sent for it.
bool TTurnos::jogador(int linha) const
{
    const QString tp = m_grade.Cell(C::TP, linha);
    return tp == QLatin1String("PDJ") || tp == QLatin1String("ALI");
}

QString TTurnos::idCampanha() const
{
    return Sessao().vID_CMP;
}

void TTurnos::barra(bool h)
{
    chama(vizinhos.Barra, h);
}

// CallingFormName stays at "FrmINI" afterwards. Only the clean-up and the new day look at the
// result.
bool TTurnos::salva()
{
    Sessao().CallingFormName = QStringLiteral("FrmINI");
    return ServicosCombate().GravaINI();
}

// The campaign object and the configuration document get the same text. NovoDia reads vUltima back
// for the server, so it calls this first.
void TTurnos::marcaUltima()
{
    const QString h = hoje().toString(kFormato);
    Campanha().vUltima = h;
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), QStringLiteral("Ultima"), h);
}

// The text is credited to the row that holds the marker now, so this has to run before the marker
// moves. With no combatant marked, the credit is empty.
void TTurnos::despejaLog()
{
    TSessao &s = Sessao();
    if (s.vLogTurno.isEmpty())
        return;
    QString per;
    for (int r = 1; r < m_grade.RowCount(); ++r)
        if (m_grade.Cell(C::Ind, r) == kMarca) {
            per = QStringLiteral("<MST>") + m_grade.Cell(C::Nome, r) + QStringLiteral("</MST><PDJ>")
                  + m_grade.Cell(C::Desconhecido, r) + QStringLiteral("</PDJ>");
            break;
        }
    ServicosCombate().LogTurno(per, s.vLogTurno);
    s.vLogTurno.clear();
}

// An ally gets one line for everybody. Any other row gets two: name "Orc" with "Vulto" in the
// Desconhecido column logs "Turno de Orc" inside MST and "Turno de Vulto" inside PDJ.
void TTurnos::linhaTurno(int linha)
{
    const QString nome = m_grade.Cell(C::Nome, linha);
    QString texto;
    if (m_grade.Cell(C::Aliados, linha) == QLatin1String("Aliado"))
        texto = QStringLiteral("===== Turno de ") + nome + QStringLiteral(" =====");
    else
        texto = QStringLiteral("<MST>===== Turno de ") + nome + QStringLiteral(" =====</MST><PDJ>===== Turno de ")
                + m_grade.Cell(C::Desconhecido, linha) + QStringLiteral(" =====</PDJ>");
    ServicosCombate().LogTurno(QString(), texto);
}

void TTurnos::BtnINIClick()
{
    TSessao &s = Sessao();
    if (m_grade.Combatentes() < 1) {
        m_grade.SetCell(C::Ind, 0, kMarca);
        chama(vizinhos.Alerta, QStringLiteral("Selecione PDJs e PDMs para iniciar um embate!"));
        return;
    }
    barra(false);
    // Before a start, one unrolled row is enough to hold the combat back. Its bonus is rewritten
    // with a sign: 3 becomes "+3", -2 stays "-2", and text that is no whole number becomes "+0".
    if (!emCurso)
        for (int r = 1; r <= m_grade.Combatentes(); ++r)
            if (m_grade.NaoRolada(r)) {
                s.vIniPendente = true;
                const int v = TGradeIniciativa::Inteiro(m_grade.Cell(C::INI, r), 0);
                m_grade.SetCell(C::INI, r, (v >= 0 ? QStringLiteral("+") : QString()) + QString::number(v));
            }
    // The flag may come from the loop above or from esvazia. It is lowered before the dice form
    // opens, so the next click is stopped only if a row is still unrolled.
    if (s.vIniPendente) {
        s.vIniPendente = false;
        chama(vizinhos.Alerta, QStringLiteral("Falta Rodar as Iniciativas!"));
        s.vAguardando = QStringLiteral("Iniciativa");
        s.CallingFormName = QStringLiteral("FrmINI");
        s.FormReady = false;
        chama(vizinhos.Rolagens, QStringLiteral("Iniciativas"));
        barra(true);
        return;
    }
    Uteis::Trace(QStringLiteral("TFrmINI.BtnINIClick"));
    chama(vizinhos.MostraGrade);
    // The movement joins the pending log before it is flushed, so it is credited to the combatant
    // whose turn is ending.
    if (vizinhos.VTTAtivo && vizinhos.VTTAtivo() && vizinhos.MovimentoVTT) {
        const QString mov = vizinhos.MovimentoVTT();
        if (!mov.trimmed().isEmpty())
            s.vLogTurno += (s.vLogTurno.isEmpty() ? QString() : QStringLiteral("\r")) + mov;
    }
    despejaLog();
    marcaUltima();
    if (!emCurso)
        inicia();
    else
        passa();
}

// Starts from idle, either a new combat or the round that fimRodada interrupted for the dice form.
void TTurnos::inicia()
{
    TSessao &s = Sessao();
    // After the dice form's re-roll the new round goes on: effects measured in rounds stay right.
    s.vRodada = m_continua ? std::max(1, s.vRodada) : 1;
    // The flag serves one start. If fimRodada counted round 3 and set it, this start keeps 3; a
    // later start from idle without it begins at 1.
    m_continua = false;
    chama(vizinhos.Titulo);
    s.vLogTurno.clear();
    // The statement is built only from an id that IdValido accepts, and is skipped otherwise.
    if (vizinhos.ExecDD && Uteis::IdValido(idCampanha()))
        vizinhos.ExecDD(QStringLiteral("delete from benmon where ID_CMP = ") + QString::number(*Uteis::IdValido(idCampanha())));
    // The rows are put in order first, because everything below takes row 1 as the one to act.
    Combate::OrdenaGrid(m_grade);
    salva();
    emCurso = true;
    chama(vizinhos.Estado, true);
    limpaMarcas();
    m_grade.SetCell(C::Ind, 1, kMarca);
    m_grade.SetSelecionada(1);
    chama(vizinhos.Seleciona, 1);
    s.vTPINI = m_grade.ChaveDono(1);
    ServicosCombate().LogTurno(QString(), linhaRodada(s.vRodada));
    linhaTurno(1);
    ServicosCombate().Envia(QStringLiteral("L"), QStringLiteral("GRP"), idCampanha(), QString(),
                            Canal::TComando({QStringLiteral("ALL"), QStringLiteral("ON")}).Texto());
    cauda(1);
}

// The count goes up first, since the title, the stored value and the log line all use the new
// number.
void TTurnos::novaRodada()
{
    TSessao &s = Sessao();
    ++s.vRodada;
    chama(vizinhos.Titulo);
    gravaIni(QStringLiteral("Turno"), QString::number(s.vRodada));
    salva();
    ServicosCombate().LogTurno(QString(), linhaRodada(s.vRodada));
}

// Hands the turn from the marked row to the next one able to act. With four combatants, row 2
// marked and row 3 dead, row 4 acts; if row 4 is skipped too, a new round is counted and the
// search goes on from row 1.
void TTurnos::passa()
{
    TSessao &s = Sessao();
    const int n = m_grade.Combatentes();
    // The caption row's own caption is the marker: a combatant holding it counts first, and
    // without one the search starts at row 1 (after a re-roll, or a forced turn onto row 1).
    int i = 0;
    for (int r = 1; r <= n && i == 0; ++r)
        if (m_grade.Cell(C::Ind, r) == kMarca)
            i = r;
    // With the marker on the caption row nobody's turn is ending, so there is nothing to finalize.
    if (i > 0) {
        s.vTPINI = m_grade.ChaveDono(i);
        if (!jogador(i))
            chama(vizinhos.Finalizar, s.vTPINI);
    }
    // The marked row is the last one, so the round ends. When fimRodada returns false it has
    // already opened the dice form and given the toolbar back.
    if (i >= n) {
        if (!fimRodada(i))
            return;
        // The search begins again at the top because fimRodada may have sorted the grid, which
        // makes the old row numbers useless.
        int j = 0;
        for (int r = 1; r <= m_grade.Combatentes() && j == 0; ++r)
            if (!morto(r))
                j = r;
        // Everyone is dead: no row receives the turn, though the round has been counted.
        if (j == 0) {
            barra(true);
            return;
        }
        recebe(j);
        return;
    }
    int j = i + 1;
    while (pulada(j)) {
        ++j;
        if (j > n) {
            novaRodada();
            j = 1;
        }
        // After a full lap the search stops where it began, which keeps a table of skipped rows
        // from looping forever. That row then receives the turn although it is skipped.
        if (j == i + 1)
            break;
    }
    recebe(j);
}

// Without the house rule the round is simply counted. With it, option 0 rolls right here and play
// goes on, while any other option leaves the rolling to the dice form and ends the click.
bool TTurnos::fimRodada(int i)
{
    TSessao &s = Sessao();
    const TCampanha &c = Campanha();
    if (c.vIniRodada) {
        if (c.vOpcoesIniciativa == 0) {
            for (int r = 1; r <= m_grade.Combatentes(); ++r) {
                // A die of 14 with 3 in the INIs column gives an initiative of 17; a bonus that is
                // no whole number counts as 0.
                const int d = vizinhos.Dado ? vizinhos.Dado(20) : Uteis::RollDie(20);
                m_grade.SetCell(C::INI, r, QString::number(d + TGradeIniciativa::Inteiro(m_grade.Cell(C::INIs, r), 0)));
            }
            // The old marker is dropped before the sort, and recebe places the new one once the
            // first living row is known.
            limpaMarcas();
            m_grade.SetCell(C::Ind, 0, kMarca);
            s.vIniPendente = false;
            gravaIni(QStringLiteral("vRodIni"), QStringLiteral("False"));
            // No "Ini01" here: no dice form opens to read it, and a word left behind would
            // make the form's next opening roll every initiative again.
            Combate::OrdenaGrid(m_grade);
        } else {
            // Going idle sends the next click through inicia instead of passa, so the new
            // initiatives are sorted before anyone acts.
            emCurso = false;
            chama(vizinhos.Estado, false);
            m_grade.SetCell(C::Ind, 0, kMarca);
            m_grade.SetCell(C::Ind, i, QString());
            // The round the new initiatives are for is counted and stored now, so that a
            // tracker reopened before the next start also goes on in it.
            ++s.vRodada;
            chama(vizinhos.Titulo);
            Combate::EscreveLinhas(m_grade);
            salva();
            m_continua = true;
            s.CallingFormName = QStringLiteral("FrmINI");
            s.FormReady = false;
            chama(vizinhos.Rolagens, QStringLiteral("Ini01"));
            barra(true);
            return false;
        }
    }
    novaRodada();
    return true;
}

// Gives the turn to row j: its owner key goes to the session, then the log, marker, countdown and
// selection follow before cauda saves them.
void TTurnos::recebe(int j)
{
    TSessao &s = Sessao();
    s.vTPINI = m_grade.ChaveDono(j);
    if (!jogador(j))
        chama(vizinhos.Finalizar, s.vTPINI);
    linhaTurno(j);
    // Only the row that acts keeps a marker, also after a re-sort moved the old one.
    limpaMarcas();
    m_grade.SetCell(C::Ind, j, kMarca);

    const QString cnt = m_grade.Cell(C::CNT, j);
    const QString tur = Uteis::GetTag(cnt, QStringLiteral("TUR"));
    if (!Uteis::DigitsOnly(tur).isEmpty()) {
        const int c = TGradeIniciativa::Inteiro(tur, 0);
        // A count of 3 is shown and stored as 2. A count of 1 gives the notice, shows 0 and
        // empties the tag, so the following turn finds no digits and blanks the box.
        if (c - 1 > 0) {
            chama(vizinhos.Contagem, QString::number(c - 1));
            m_grade.SetCell(C::CNT, j, Uteis::SetTag(cnt, QStringLiteral("TUR"), QString::number(c - 1)));
        } else {
            chama(vizinhos.OK, QStringLiteral("Sua Contagem de Turnos para ") + m_grade.Cell(C::Nome, j)
                                   + QStringLiteral(" chegou a 0"));
            chama(vizinhos.Contagem, QStringLiteral("0"));
            m_grade.SetCell(C::CNT, j, Uteis::SetTag(cnt, QStringLiteral("TUR"), QString()));
        }
    } else {
        chama(vizinhos.Contagem, QString());
    }
    m_grade.SetSelecionada(j);
    chama(vizinhos.Seleciona, j);
    // A dead row can get here when the whole table is skipped, and it must not go through the
    // hit-point step.
    if (!morto(j))
        chama(vizinhos.SetaPV, j);
    cauda(j);
}

// The shared end of a start and of a pass. It expects the marker, the round and the countdown to
// be final, because it announces and saves them.
void TTurnos::cauda(int r)
{
    TSessao &s = Sessao();
    if (jogador(r)) {
        const QString id = m_grade.Cell(C::ID, r);
        // An ally has no player of its own, so the message is addressed to the owner while the
        // command still carries the ally's full key: "Inv_3_7_4" goes to 7.
        const QString dest = m_grade.Cell(C::TP, r) == QLatin1String("ALI") ? donoDoAliado(id) : id;
        ServicosCombate().Envia(QStringLiteral("E"), QStringLiteral("PDJ"), idCampanha(), dest,
                                Canal::TComando({id, QStringLiteral("TRN")}).AddCampo(s.vRodada).Texto());
    }
    if (vizinhos.VTTAtivo && vizinhos.VTTAtivo())
        chama(vizinhos.AvisaVTT, m_grade.Cell(C::IniRow, r), m_grade.ChaveDono(r), !jogador(r),
              QStringLiteral("Tavro       (") + s.vVersao + QStringLiteral(") ( ") + QString::number(s.vRodada)
                  + QStringLiteral("º Turno) de ") + m_grade.Cell(C::Nome, r));
    // Each turn the players' rows show what their sheets hold now (an effect begun or ended).
    Combate::AtualizaResumos(m_grade);
    // The rows go with the save: a copy that reloads sees the marker and the countdowns.
    Combate::EscreveLinhas(m_grade);
    salva();
    if (vizinhos.ServerExec && Uteis::IdValido(idCampanha())) {
        // Type "PDJ" and id "7" give "PDJ_7", cut to 20 characters.
        const QString turno = (m_grade.Cell(C::TP, r) + QLatin1Char('_') + m_grade.Cell(C::ID, r)).left(20);
        vizinhos.ServerExec(QStringLiteral("update campanha.campanha Set TURNO = ") + Uteis::QuotedStr(turno)
                            + QStringLiteral(" where ID = ") + QString::number(*Uteis::IdValido(idCampanha())));
    }
    barra(true);
    Uteis::Trace(QStringLiteral("TFrmINI.BtnINIClick_End"));
}

void TTurnos::BtnFrcTurClick()
{
    const int n = m_grade.Combatentes();
    if (n < 1)
        return;
    // -1 means no marker and 0 the caption row; neither makes a selection count as going back.
    int a = -1;
    for (int r = 0; r <= n; ++r)
        if (m_grade.Cell(C::Ind, r) == kMarca)
            a = r;
    const int sel = m_grade.CurrentRow();
    // The row's key is kept instead of its number, since the answer comes later and the rows may
    // have moved by then.
    const QString chave = sel >= 1 && sel <= n ? m_grade.Cell(C::IniRow, sel) : QString();
    // With the marker on row 4 and row 2 selected the master is asked first. Without a Pergunta
    // hook the turn is forced with no new round.
    if (a > 0 && sel >= 1 && sel < a && vizinhos.Pergunta) {
        vizinhos.Pergunta(QStringLiteral("Registrar o início de um novo Turno?"), 196, chave);
        return;
    }
    ForcaTurno(false, chave);
}

void TTurnos::ForcaTurno(bool inicio, const QString &chaveLinha)
{
    int linha = 0;
    for (int r = 1; r <= m_grade.Combatentes() && linha == 0 && !chaveLinha.isEmpty(); ++r)
        if (m_grade.Cell(C::IniRow, r) == chaveLinha)
            linha = r;
    if (linha == 0)
        return;
    if (inicio)
        novaRodada();
    // Puts the marker one row above the target and lets an ordinary pass do the rest: for row 3,
    // row 2 is marked and passa moves on to 3. For row 1 the caption row takes the marker. A
    // target that passa skips hands the turn further down.
    limpaMarcas();
    emCurso = true;
    chama(vizinhos.Estado, true);
    m_grade.SetCell(C::Ind, linha - 1, kMarca);
    BtnINIClick();
    marcaUltima();
}

void TTurnos::RodadaDigitada(const QString &texto)
{
    // Later rounds count on from here: after a typed 5 the next one is 6.
    Sessao().vRodada = TGradeIniciativa::Inteiro(texto, 1);
    chama(vizinhos.Titulo);
}

// The clean-up and the new day.

void TTurnos::BtnLimpaClick()
{
    Uteis::Trace(QStringLiteral("TFrmINI.BtnLimpaClick"));
    barra(false);
    const QString texto =
        emCurso ? QStringLiteral("Ao Limpar o Grid não será mais possível voltar a esta guia para distribuir o XP e "
                                 "Recompensas.\rContinuar e limpar mesmo assim?")
                : QStringLiteral("Confirma limpar a guia de iniciativas?");
    // An empty grid asks nothing. The toolbar comes back without waiting, because the answer
    // arrives in a later call.
    if (m_grade.Combatentes() >= 1)
        chama(vizinhos.Pergunta, texto, 193, QString());
    barra(true);
    Uteis::Trace(QStringLiteral("TFrmINI.BtnLimpaClick_End"));
}

// The local part shared by the clean-up and the new day; the callers do the saving and tell the
// players.
void TTurnos::esvazia()
{
    m_grade.Limpa();
    emCurso = false;
    m_continua = false;
    chama(vizinhos.Estado, false);
    chama(vizinhos.Esvaziada);
    // The next start will stop at the dice form, even if the rows added by then already hold a
    // roll.
    Sessao().vIniPendente = true;
    Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("E"), kIniTurnos, QString());
    Uteis::MemIniOp(Uteis::Doc::Vtt, QStringLiteral("E"), QStringLiteral("Tokens"), QString());
    // The board is closed for everybody while it still knows which players have a token:
    // they are the ones told.
    if (vizinhos.VTTAtivo && vizinhos.VTTAtivo())
        chama(vizinhos.FechaVTT);
    chama(vizinhos.LimpaTokens);
}

void TTurnos::LimparGrid()
{
    Uteis::Trace(QStringLiteral("TFrmINI.LimparGrid"));
    barra(false);
    TSessao &s = Sessao();
    const QString h = hoje().toString(kFormato);
    const QString outros = Uteis::OutrosCampanha(Campanha().vInicio, h);
    // The server's rows go together or not at all; only then is the combat thrown away here.
    QString motivo;
    // Nothing local has changed at this point, so a refusal leaves the combat as it was and only
    // shows the reason.
    if (vizinhos.LimparServidor && !vizinhos.LimparServidor(idCampanha(), outros, &motivo)) {
        chama(vizinhos.Erro, QStringLiteral("O combate não foi limpo; nada mudou.\r") + motivo);
        barra(true);
        return;
    }
    if (vizinhos.ExecDD && Uteis::IdValido(idCampanha()))
        vizinhos.ExecDD(QStringLiteral("delete from benmon where ID_CMP = ") + QString::number(*Uteis::IdValido(idCampanha())));
    esvazia();
    marcaUltima();
    // The grid is already empty here, so a failed save can only be reported, not undone.
    if (!salva())
        chama(vizinhos.Erro, QStringLiteral("O grid foi limpo, mas o combate não foi apagado no servidor: ele "
                                            "voltará quando o rastreador abrir de novo."));
    ServicosCombate().Envia(QStringLiteral("L"), QStringLiteral("GRP"), idCampanha(), QString(),
                            Canal::TComando({QStringLiteral("ALL"), QStringLiteral("NEW")}).Texto());
    EstadoCombate().contador = 1;
    s.vRodada = 0;
    barra(true);
    Uteis::Trace(QStringLiteral("TFrmINI.LimparGrid_End"));
}

void TTurnos::BtnDiaClick()
{
    chama(vizinhos.Pergunta,
          QStringLiteral("Confirma Iniciar um Novo Dia na Campanha, restaurando os PVs e magias diárias dos PDJ?"), 199,
          QString());
}

// Unlike the clean-up, this changes the local state first and does not stop at a server failure:
// the day has advanced even when the message at the end lists steps that failed.
void TTurnos::NovoDia()
{
    Uteis::Trace(QStringLiteral("TFrmINI.NovoDia"));
    TSessao &s = Sessao();
    TCampanha &c = Campanha();
    c.vDataCamp = c.vDataCamp.addDays(1);
    s.vLogTurno.clear();
    esvazia();
    const auto conf = [](const QString &k, const QString &v) {
        Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), k, v);
    };
    conf(QStringLiteral("DataCamp"), c.vDataCamp.toString(kFormato));
    marcaUltima();
    gravaIni(QStringLiteral("vRodIni"), QStringLiteral("True"));
    ServicosCombate().Envia(QStringLiteral("L"), QStringLiteral("GRP"), idCampanha(), QString(),
                            Canal::TComando({QStringLiteral("ALL"), QStringLiteral("DIA")}).AddCampo(1).Texto());
    // Each step is tried whatever happened to the ones before it, and the failures are gathered
    // into one message. Without a valid campaign id the two server statements are skipped and not
    // reported.
    QStringList falhas;
    const auto cmp = Uteis::IdValido(idCampanha());
    if (cmp && vizinhos.ServerExec) {
        if (!vizinhos.ServerExec(QStringLiteral("update campanha.campanha Set OUTROS = ")
                                 + Uteis::QuotedStr(Uteis::OutrosCampanha(c.vInicio, c.vUltima))
                                 + QStringLiteral(" where ID = ") + QString::number(*cmp)))
            falhas << QStringLiteral("as datas da sessão");
        if (!vizinhos.ServerExec(QStringLiteral("delete from campanha.tokens where ID_CMP = ") + QString::number(*cmp)))
            falhas << QStringLiteral("as fichas do tabuleiro");
    }
    if (!salva())
        falhas << QStringLiteral("o grid de iniciativas");
    // The date goes at once, whatever the weather answer.
    if (vizinhos.GravaConf && !vizinhos.GravaConf())
        falhas << QStringLiteral("a data da campanha");
    if (!falhas.isEmpty())
        chama(vizinhos.Erro, QStringLiteral("O novo dia não foi gravado por inteiro no servidor: ")
                                 + falhas.join(QStringLiteral(", ")) + QLatin1Char('.'));
    chama(vizinhos.Pergunta, QStringLiteral("Deseja Sortear o Clima para esse novo dia?"), 200, QString());
}

void TTurnos::ClimaSorteado()
{
    // The session fields are set before the form opens, in the same order as for the initiative
    // rolls.
    TSessao &s = Sessao();
    s.CallingFormName = QStringLiteral("FrmINI");
    s.FormReady = false;
    chama(vizinhos.Rolagens, QStringLiteral("Clima"));
}

void TTurnos::ClimaNaoSorteado()
{
    ServicosCombate().LogTurno(QString(), QStringLiteral("===== Novo Dia na Campanha: ")
                                              + Campanha().vDataCamp.toString(kFormato) + QStringLiteral(" ====="));
}

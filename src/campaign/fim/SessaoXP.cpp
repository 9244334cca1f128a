/*
 * Works out, pays and records the experience of a game session, and lets the stored history be
 * edited. MontaLinhas gathers the characters with their thresholds, Quantia turns the notes into
 * an amount, and TPremioSessao pays it and closes the session. HistoricoXP splits the stored logs
 * into a table by date and Salva turns the edited table back into logs. Payment and history share
 * totalGuardado's and gravaNiveis's view of the data: a total, a level derived from it, and a log
 * kept in both the sheet and the campaign document.
 */
#include "SessaoXP.h"

#include "Campanha.h"
#include "Comando.h"
#include "Consulta.h"
#include "Experiencia.h"
#include "FimCombate.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Numeros.h"
#include "PremioXP.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <algorithm>

namespace {

const QString kNiveisSessao = QStringLiteral("Niveis");
const QString kFormatoSessao = QStringLiteral("dd/MM/yyyy");

QString confSessao(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), secao, chave);
}

void gravaConfSessao(const QString &secao, const QString &chave, const QString &valor)
{
    // Only the campaign document is changed here; callers follow a group of these with GravaConf
    // to save it.
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), secao, chave, valor);
}

int inteiroSessao(const QString &t)
{
    // Blank or unreadable text counts as 0, so callers that must tell 0 from a typo use
    // FimCombate::Inteiro directly.
    return FimCombate::Inteiro(t).value_or(0);
}

// The stored total the award or the history starts from: the campaign's, else the sheet's.
int totalGuardado(const QString &id, const IniStore &ficha)
{
    const auto c = FimCombate::Inteiro(confSessao(QStringLiteral("XPTotal"), id));
    // A stored 0 is treated like a missing total and gives way to the sheet's.
    if (c && *c != 0)
        return *c;
    return inteiroSessao(ficha.doc.value(kNiveisSessao, QStringLiteral("XP")));
}

// Sets total, level and log together so that they agree, but only in the loaded sheet: the caller
// must still save it. The level is the one the total gives less the sheet's Ajuste, so level 8
// with an Ajuste of 1 is stored as 7.
void gravaNiveis(IniStore &ficha, int total, const QString &log)
{
    const int ajuste = inteiroSessao(ficha.doc.value(kNiveisSessao, QStringLiteral("Ajuste")));
    ficha.grava(kNiveisSessao, QStringLiteral("XP"), QString::number(total));
    ficha.grava(kNiveisSessao, QString::fromUtf8("Nível"), QString::number(Uteis::LevelFromXP(total) - ajuste));
    ficha.grava(kNiveisSessao, QStringLiteral("XPs"), log);
}

}

namespace SessaoXP {

TNotas NotasPadrao()
{
    TNotas n;
    // Ten notes of 5 add up to 50, which cancels the division by 50 in Quantia. An unchanged form
    // therefore gives exactly the plain share.
    n.fill(5.0);
    return n;
}

const std::array<TCriterio, NCriterios> &Criterios()
{
    // The position in this table is the index of the note in TNotas. Attendance must stay first,
    // because Peso tests note 0 to cancel the whole award, as its warning text says. The table is
    // built once, and callers get a reference that lasts as long as the program.
    static const std::array<TCriterio, NCriterios> c = {{
        {QStringLiteral("Presença e Pontualidade"), QStringLiteral("Ausente, Não Justificado"),
         QStringLiteral("Presente e Pontual"),
         QStringLiteral("ATENÇÃO - Zerar este critério deixará toda a XP zerada."), {}},
        {QStringLiteral("Progressão dos objetivos da Campanha"), QStringLiteral("Regrediu"),
         QStringLiteral("Ótimo Progresso"), {}, {}},
        {QStringLiteral("Progressão dos Objetivos do Personagem"), QStringLiteral("Regrediu"),
         QStringLiteral("Ótimo Progresso"), QStringLiteral("Atenção para não punir a interpretação de um sabotador"), {}},
        {QStringLiteral("Aprendizado ou Treinamento de Habilidades"), QStringLiteral("Inexistente"),
         QStringLiteral("Muito Proveitoso"), QStringLiteral("Atenção para não punir a interpretação de um covarde, ou mau."),
         {}},
        {QStringLiteral("Tendência e História do Personagem"), QStringLiteral("Contradiz"),
         QStringLiteral("Seguidos a Risca"),
         QStringLiteral("Atenção para não punir um personagem que esteja se transformando."), {}},
        {QStringLiteral("Atenção a Narrativa"), QStringLiteral("Desatento"), QStringLiteral("Atento e Interativo"), {}, {}},
        {QStringLiteral("Proatividade e Agência do Personagem"), QStringLiteral("Apático"), QStringLiteral("Proativa"),
         QStringLiteral("Há Jogadores sem atitude, os que reagem às circunstâncias e outros que buscam e tentam para que "
                        "a história ande."),
         QStringLiteral("Reativa")},
        {QStringLiteral("Informação fora de Jogo"), QStringLiteral("Usou e abusou"),
         QStringLiteral("Agiu apenas com o que o personagem sabe"), {}, {}},
        {QStringLiteral("Interpretação"), QStringLiteral("Apenas um papel com estatísticas"),
         QStringLiteral("Deu vida a um personagem!"), {}, {}},
        {QStringLiteral("Auto Avaliação do Jogador?"), QStringLiteral("Péssimo"), QStringLiteral("Ótimo"), {}, {}},
    }};
    return c;
}

const std::array<int, NCriterios> &OrdemNaTela()
{
    // The numbers 0 to 9 each appear once. Keeping the display order apart from the table lets the
    // screen be rearranged without moving a note to another index.
    static const std::array<int, NCriterios> o = {1, 2, 4, 6, 3, 0, 7, 5, 8, 9};
    return o;
}

// The session share p is counted in tenths and combat gets the rest: p = 7 gives "Combate 30%"
// here and "70% Sessão" in TextoSessao. Both round p the same way, so the two texts add up to 100.
QString TextoCombate(double p)
{
    return QStringLiteral("Combate ") + QString::number(100 - 10 * int(Uteis::ArredondaPar(p))) + QStringLiteral("%");
}

QString TextoSessao(double p)
{
    return QString::number(10 * int(Uteis::ArredondaPar(p))) + QString::fromUtf8("% Sessão");
}

// Below 4 the advice is about too much combat, above 7 about too much interpretation. From 4 to 7,
// both included, the text is empty.
QString Conselho(double p)
{
    if (p < 4)
        return QStringLiteral("### Atenção ###\rConselho: Mantenha sua campanha equilibrada.\r Dar muito XP por combate "
                              "pode tornar seus jogadores menos interpretativos e mercenários, até atacando um PDM ou "
                              "NPC sem qualquer diálogo.");
    if (p > 7)
        return QStringLiteral("### Atenção ###\rConselho: Mantenha sua campanha mais equilibrada.\r Dar muito XP apenas "
                              "por interpretação, pode tirar o prazer de um bom embate da campanha, Até "
                              "\"Acovardando\" os personagens!");
    return QString();
}

// Blank or unreadable text gives 1, but a written 0 stays 0; Quantia handles the case where that
// makes the mean zero.
int Secoes(const QString &texto)
{
    const auto v = FimCombate::Inteiro(texto);
    return v ? *v : 1;
}

int IndiceSecoes(const QString &guardado, int padrao)
{
    const int v = FimCombate::Inteiro(guardado).value_or(padrao);
    // Turns a stored count into a list index from 0 to 8: "4" gives 3, "12" is held at 8 and "0"
    // at 0. Unreadable text uses padrao, which is a count as well and is also lowered by one.
    return std::clamp(v - 1, 0, 8);
}

float Peso(const TNotas &n)
{
    // A zero for attendance cancels everything, whatever the other notes are. A zero in another
    // note only lowers the sum.
    if (n[0] == 0)
        return 0.0f;
    float s = 0.0f;
    for (double v : n)
        s += float(v);
    return s;
}

// Splits the gap between two levels over the expected number of sessions, then scales it by the
// session share and the notes. With a gap of 1000, p = 5, 4 to 6 sessions and notes adding up to
// 50: 1000 x 0.5 = 500, divided by 5 is 100, times 50 and divided by 50 is 100. Notes adding up to
// 100 would double that. Rounding happens once, at the end.
int Quantia(float vao, double p, int de, int a, const TNotas &n)
{
    const float media = float(de + a) / 2.0f;
    // Counts whose mean is zero would make the division below meaningless, so the amount is 0.
    if (media == 0.0f)
        return 0;
    float q = vao * (float(p) / 10.0f);
    q = q / media;
    q = q * Peso(n);
    q = q / 50.0f;
    return int(Uteis::ArredondaPar(double(q)));
}

int Sugestao(float vaoMedio, double p, int de, int a)
{
    // Default notes have no effect on the result, so the suggestion depends only on the gap, the
    // share and the session counts.
    return Quantia(vaoMedio, p, de, a, NotasPadrao());
}

// This is the full width of the current level, not what the character still lacks: thresholds 1000
// and 3000 give 2000 whatever the present total is. Without a next threshold, or when the two are
// out of order, it is 0.
int Vao(const TPersonagemSessao &p)
{
    if (!p.proximo)
        return 0;
    return std::max(0, *p.proximo - p.anterior);
}

// Characters with a gap of 0 still count in the divisor: gaps of 2000 and 0 average 1000. An empty
// list gives 0 and avoids a division by zero.
float VaoMedio(const QList<TPersonagemSessao> &l)
{
    if (l.isEmpty())
        return 0.0f;
    float s = 0.0f;
    for (const TPersonagemSessao &p : l)
        s += float(Vao(p));
    return s / float(l.size());
}

QString NovoXP(const TPersonagemSessao &p, const QString &sessao)
{
    // A blank or unreadable side counts as 0, so "1200" with an empty amount shows "1200".
    return QString::number(inteiroSessao(p.atual) + inteiroSessao(sessao));
}

TFontesSessao FontesSessaoPadrao()
{
    TFontesSessao f;
    f.Personagens = [](qint64 cmp) {
        QList<QPair<QString, QString>> r;
        Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"),
                                                 QStringLiteral("ID,NOME"),
                                                 QStringLiteral("TP = 'PDJ' and ID_CMP = ") + QString::number(cmp)
                                                     + QStringLiteral(" order by ID"),
                                                 QString()));
        while (rr.next())
            r.append({rr.value(u"ID"), rr.value(u"NOME")});
        return r;
    };
    f.Conf = [](const QString &secao, const QString &chave) { return confSessao(secao, chave); };
    // Having no row for the level and having a failed query both give nullopt, which Vao turns
    // into a gap of 0. The failure is registered, so the form can still open.
    f.Limiar = [](int nivel) -> std::optional<int> {
        try {
            Sql::Comando q =
                Regras::Banco().Prepara(QStringLiteral("SELECT XP FROM xppo WHERE ID_SIS = 1 AND NIVEL = ? LIMIT 1"));
            q.bind(1, nivel);
            if (q.step())
                return int(q.inteiro(0));
        } catch (const Sql::Erro &e) {
            Regras::RegistraFalha(QStringLiteral("XP da sessão: "), e);
        }
        return std::nullopt;
    };
    f.Anterior = [](int total) {
        try {
            // Sorting downwards and taking one row finds the highest threshold that is not above
            // the total: with thresholds 0, 1000 and 3000, a total of 2500 gives 1000.
            Sql::Comando q = Regras::Banco().Prepara(
                QStringLiteral("SELECT XP FROM xppo WHERE ID_SIS = 1 AND XP <= ? ORDER BY XP DESC LIMIT 1"));
            q.bind(1, total);
            if (q.step())
                return int(q.inteiro(0));
        } catch (const Sql::Erro &e) {
            Regras::RegistraFalha(QStringLiteral("XP da sessão: "), e);
        }
        return 0;
    };
    return f;
}

QList<TPersonagemSessao> MontaLinhas(qint64 cmp, const TFontesSessao &f)
{
    QList<TPersonagemSessao> l;
    // Missing sources give empty or zero values, not an error; without the list of characters
    // there is nothing to build.
    if (!f.Personagens)
        return l;
    for (const auto &[id, nome] : f.Personagens(cmp)) {
        TPersonagemSessao p;
        p.id = id;
        p.nome = nome;
        p.atual = f.Conf ? f.Conf(QStringLiteral("XPTotal"), id) : QString();
        const int total = inteiroSessao(p.atual);
        // The level comes from the campaign's total alone. The sheet is not read here, so its
        // Ajuste is not taken off.
        p.nep = Uteis::LevelFromXP(total);
        p.xps = f.Conf ? f.Conf(QStringLiteral("XPs"), id) : QString();
        p.proximo = f.Limiar ? f.Limiar(p.nep + 1) : std::nullopt;
        // A blank total means nothing has been recorded for the character yet, so the lower
        // threshold is 0 without asking the rules.
        p.anterior = p.atual.trimmed().isEmpty() || !f.Anterior ? 0 : f.Anterior(total);
        l << p;
    }
    return l;
}

}

TServicosSessao ServicosSessaoPadrao()
{
    TServicosSessao s;
    s.LerConf = [] { Uteis::LerConf(); };
    s.LerFicha = [](IniStore &f, const QString &id) { return Uteis::LerPer(f, id); };
    s.GravaFicha = [](IniStore &f, const QString &id) { return Uteis::GravaFicha(f, id); };
    s.GravaConf = [] { return Uteis::GravaConf(); };
    s.Envia = [](const QString &tp, const QString &dest, const QString &grp, const QString &id, const QString &c) {
        Uteis::SendCallBack(tp, dest, grp, id, c);
    };
    s.LogTurno = [](const QString &per, const QString &texto) { Uteis::LogTurn(per, texto); };
    s.Nome = [](const QString &tabela, const QString &campo, qint64 id) {
        return Uteis::LookupName(QStringLiteral("dados"), tabela, campo, QString::number(id));
    };
    s.GravaOutros = [](qint64 cmp, const QString &outros) {
        // Only a result above 0 from ServerSave counts as saved.
        return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("campanha"), QString::number(cmp),
                                 QStringLiteral("OUTROS"), QStringList{outros})
               > 0;
    };
    return s;
}

// Pays every unpaid row and, once all are done, logs the award and closes the session through
// encerra. The checks on the amounts come before any write. A failure returns at once with the
// paid rows marked and the session still open, so pressing again goes on with the remaining rows.
// The pending turn text is touched only by the closing step.
TResultadoSessao TPremioSessao::Premia(QList<SessaoXP::TPersonagemSessao> &linhas, bool igual, const QString &quantiaIgual,
                                       const QDate &data, const IGradeIniciativa *grade, QString &pendente)
{
    Uteis::Trace(QStringLiteral("TFrmXP_SEC.BtnXPClick"));
    TResultadoSessao r;
    const auto cmp = Uteis::IdValido(idCampanha);
    if (!cmp || *cmp < 1) {
        r.erro = QStringLiteral("Nenhuma campanha aberta: a experiência não foi enviada.");
        return r;
    }
    if (igual) {
        const auto q = FimCombate::Inteiro(quantiaIgual);
        // One amount for the whole group must not be zero, while amounts given one by one may be
        // 0.
        if (!q || *q == 0) {
            r.alerta = QStringLiteral("Defina o XP para Todos os Jogadores antes de Concluir!");
            return r;
        }
        // Paid rows keep the amount they were paid with; only the remaining ones take the common
        // amount.
        for (SessaoXP::TPersonagemSessao &p : linhas)
            if (!p.pago) {
                p.sessao = QString::number(*q);
                p.novo = SessaoXP::NovoXP(p, p.sessao);
            }
    } else {
        // Only a whole number is paid: what the log records is what the total gains.
        for (const SessaoXP::TPersonagemSessao &p : linhas)
            if (!p.pago && !FimCombate::Inteiro(p.sessao)) {
                r.alerta = QStringLiteral("Defina o XP de Todos os Jogadores antes de Concluir, Mesmo que seja 0!");
                return r;
            }
    }
    if (servicos.LerConf)
        servicos.LerConf();
    const QString dataTexto = data.toString(kFormatoSessao);
    for (SessaoXP::TPersonagemSessao &p : linhas) {
        if (p.pago)
            continue;
        const auto id = Uteis::IdValido(p.id);
        // A row without a valid id has no sheet to write, so it is marked as done and cannot hold
        // up the others.
        if (!id || *id < 1) {
            p.pago = true;
            continue;
        }
        const QString chave = QString::number(*id);
        IniStore ficha;
        if (!servicos.LerFicha || !servicos.LerFicha(ficha, chave)) {
            r.erro = QStringLiteral("A ficha de %1 não pôde ser lida; a experiência dele não foi enviada.").arg(p.nome);
            return r;
        }
        // The total as stored now: what another copy added since the grid was built stays.
        const int total = totalGuardado(chave, ficha);
        const int somado = inteiroSessao(p.sessao);
        const int novo = total + somado;
        QString log = confSessao(QStringLiteral("XPs"), chave);
        // The campaign's log comes first, then the sheet's. Only when both are blank is a log
        // begun from the old total, and only if that is above 0, so that the entries account for
        // what the character had before this award.
        if (log.trimmed().isEmpty()) {
            log = ficha.doc.value(kNiveisSessao, QStringLiteral("XPs"));
            if (log.trimmed().isEmpty())
                log = total > 0 ? LogXP::Codifica(LogXP::Semeado({}, QString::number(total), inicio)) : QString();
        }
        // The S marks a session award, where the combat award writes C. An amount of 0 is logged
        // as well.
        log += LogXP::Codifica({TEntradaXP{QString::number(somado), u'S', dataTexto}});
        gravaNiveis(ficha, novo, log);
        // The order is sheet, campaign document, then message. The player hears of the award only
        // when both copies are saved, and a sheet that fails to save leaves the campaign's total
        // untouched.
        if (!servicos.GravaFicha || !servicos.GravaFicha(ficha, chave)) {
            r.erro = QStringLiteral("A ficha de %1 não foi gravada; a experiência dele não foi enviada.").arg(p.nome);
            return r;
        }
        gravaConfSessao(QStringLiteral("XPTotal"), chave, QString::number(novo));
        gravaConfSessao(QStringLiteral("XPs"), chave, log);
        if (!servicos.GravaConf || !servicos.GravaConf()) {
            r.erro = QStringLiteral("A experiência de %1 foi gravada na ficha, mas não na campanha; ela não foi "
                                    "enviada.")
                         .arg(p.nome);
            return r;
        }
        p.pago = true;
        // The row is brought up to date so that the grid shows the stored total and not the one
        // read when it was built.
        p.atual = QString::number(novo);
        p.novo = p.atual;
        p.xps = log;
        ++r.pagos;
        if (servicos.Envia)
            servicos.Envia(QStringLiteral("E"), QStringLiteral("PDJ"), QString::number(*cmp), chave,
                      Canal::TComando({QStringLiteral("XP")}).AddCampo(qint64(somado)).Texto());
        // Summary and list are members and not locals: if a later character fails, the next press
        // adds to them and the log then names everyone paid in both.
        m_resumo += PremioXP::ResumoDiario(p.nome, ficha, servicos.Nome);
        m_lista += QLatin1Char('\r') + p.nome + QStringLiteral(" XP: ") + QString::number(novo);
    }
    // The share and the session counts are kept as defaults for the campaign. The awards are
    // already stored, so a failed save is only traced.
    gravaConfSessao(QStringLiteral("Config"), QStringLiteral("DistibXP"),
                    QString::number(int(Uteis::ArredondaPar(distrib))));
    gravaConfSessao(QStringLiteral("Config"), QStringLiteral("SeccoesDe"), secoesDe);
    gravaConfSessao(QStringLiteral("Config"), QStringLiteral("SeccoesA"), secoesA);
    if (servicos.GravaConf && !servicos.GravaConf())
        Uteis::Trace(QStringLiteral("TFrmXP_SEC.BtnXPClick: distribuição não gravada"));
    r.logPremio = QStringLiteral("===== XP da Sessão de ") + dataTexto + QStringLiteral(" =====") + m_lista;
    if (servicos.LogTurno)
        servicos.LogTurno(QString(), r.logPremio);
    encerra(data, grade, pendente, r);
    // Cleared only after encerra has used the summary, so that the next session's texts start
    // empty.
    m_lista.clear();
    m_resumo.clear();
    return r;
}

TResultadoSessao TPremioSessao::Encerra(const QDate &data, const IGradeIniciativa *grade, QString &pendente)
{
    Uteis::Trace(QStringLiteral("TFrmXP_SEC.BtnEncerraClick"));
    TResultadoSessao r;
    const auto cmp = Uteis::IdValido(idCampanha);
    if (!cmp || *cmp < 1) {
        r.erro = QStringLiteral("Nenhuma campanha aberta: a sessão não foi encerrada.");
        return r;
    }
    // Closing without an award leaves out the daily counters, including those left from an award
    // that stopped halfway.
    m_resumo.clear();
    encerra(data, grade, pendente, r);
    return r;
}

// Closes the session: reads the grid, logs the pending turn text under the character whose turn it
// is, stores the session date, and logs the closing text. The return value is false when a save
// failed, but r.encerrada is set either way, since the closing text has been written by then. In
// that case r.erro names what was not saved.
bool TPremioSessao::encerra(const QDate &data, const IGradeIniciativa *grade, QString &pendente, TResultadoSessao &r)
{
    namespace C = ColunaGrade;
    const QString dataTexto = data.toString(kFormatoSessao);
    QString texto, turno, marcado;
    // The grid may be null, and then the loop does not run and the closing text has only its
    // heading. Row 0 is skipped.
    for (int l = 1; grade && l < grade->RowCount(); ++l) {
        texto += QLatin1Char('\r') + grade->Cell(C::Nome, l) + QStringLiteral(" PV ") + grade->Cell(C::PV, l);
        if (grade->Cell(C::Ind, l) == QStringLiteral("»")) {
            marcado = grade->Cell(C::Nome, l);
            turno = QStringLiteral("Turno de ") + marcado;
        }
    }
    // The pending text belongs to the turn still open, so it has to be logged before the closing
    // text.
    if (!pendente.isEmpty() && servicos.LogTurno)
        servicos.LogTurno(marcado, pendente);
    // Turn and daily summary are added only under a list of combatants; with an empty grid both
    // are left out.
    if (!texto.isEmpty()) {
        if (!turno.isEmpty())
            texto += QLatin1Char('\r') + turno;
        if (!m_resumo.isEmpty())
            texto += QLatin1Char('\r') + m_resumo;
    }
    pendente.clear();
    const auto cmp = Uteis::IdValido(idCampanha);
    gravaConfSessao(QStringLiteral("Config"), QStringLiteral("Ultima"), dataTexto);
    QStringList falhas;
    if (servicos.GravaConf && !servicos.GravaConf())
        falhas << QStringLiteral("a data da última sessão");
    // The campaign's dates go to the server in a separate save, so either save can fail without
    // the other, and the error may name one or both.
    if (cmp && servicos.GravaOutros && !servicos.GravaOutros(*cmp, Uteis::OutrosCampanha(inicio, dataTexto)))
        falhas << QStringLiteral("as datas da campanha");
    r.logEncerra = QStringLiteral("===== Encerrada Sessão de ") + dataTexto + QStringLiteral(" =====") + texto;
    if (servicos.LogTurno)
        servicos.LogTurno(QString(), r.logEncerra);
    if (!falhas.isEmpty())
        r.erro = QStringLiteral("A sessão foi encerrada, mas não foram gravadas: ") + falhas.join(QStringLiteral(", "))
                 + QLatin1Char('.');
    r.encerrada = true;
    return falhas.isEmpty();
}

namespace HistoricoXP {

// Splits a log at its bars and each entry into amount, kind and date: amount first, kind between
// the angle brackets, date after them. Blank pieces are skipped, so the closing bar adds no entry.
// Malformed pieces are kept: one without brackets becomes an amount with no kind and no date, so
// Monta can still show it.
QList<TEntrada> Entradas(const QString &log)
{
    QList<TEntrada> r;
    for (const QString &e : log.split(QLatin1Char('|'))) {
        if (e.trimmed().isEmpty())
            continue;
        TEntrada x;
        const qsizetype lt = e.indexOf(QLatin1Char('<'));
        const qsizetype gt = e.indexOf(QLatin1Char('>'));
        x.quantia = lt < 0 ? (gt < 0 ? e : e.left(gt)) : e.left(lt);
        if (lt >= 0 && gt > lt)
            x.tipo = e.mid(lt + 1, gt - lt - 1);
        x.data = gt < 0 ? QString() : e.mid(gt + 1);
        r << x;
    }
    return r;
}

QString NomeTipo(const QString &letra)
{
    if (letra == QLatin1String("I"))
        return QStringLiteral("Inicial");
    if (letra == QLatin1String("S"))
        return QString::fromUtf8("Sessão");
    if (letra == QLatin1String("C"))
        return QStringLiteral("Combate");
    if (letra == QLatin1String("A"))
        return QStringLiteral("Avulso");
    // An unknown kind is shown as written, which lets Log write the same text back.
    return letra;
}

// Merges one log per character into rows ordered by date, with one column per character. Each
// column has a cursor, and only its front entry can be taken, so a character's entries keep their
// order. Suppose A has S then C on two days, and B has S then C both on the first day. The rows
// are then: day one S with both, day one C with B alone, day two C with A alone.
TTabela Monta(const QStringList &ids, const QStringList &nomes, const QStringList &logs, const QDate &hoje)
{
    TTabela t;
    t.ids = ids;
    t.nomes = nomes;
    // The three lists are paired by index, so all are cut to the shortest one.
    const int n = int(std::min({ids.size(), nomes.size(), logs.size()}));
    t.ids = t.ids.mid(0, n);
    t.nomes = t.nomes.mid(0, n);
    QList<QList<TEntrada>> resto;
    QList<int> pos(n, 0);
    for (int c = 0; c < n; ++c)
        resto << Entradas(logs[c]);
    // A date more than 365 days ahead is taken for a typing error and treated like an unreadable
    // one. Otherwise it would count as a real date and be sorted last among them.
    const QDate limite = hoje.addDays(365);
    const auto dataValida = [&](const QString &texto) {
        const QDate d = QDate::fromString(texto, kFormatoSessao);
        return d.isValid() && d <= limite ? d : QDate();
    };
    for (;;) {
        QDate menor;
        int semData = -1;
        // Looks at the front entry of each column for the earliest valid date, and remembers the
        // first column whose front has none. The round ends the table when neither is found, which
        // means that all the logs are used up.
        for (int c = 0; c < n; ++c) {
            if (pos[c] >= resto[c].size())
                continue;
            const QDate d = dataValida(resto[c][pos[c]].data);
            if (!d.isValid()) {
                if (semData < 0)
                    semData = c;
            } else if (!menor.isValid() || d < menor)
                menor = d;
        }
        if (!menor.isValid() && semData < 0)
            break;
        TLinha linha;
        linha.quantias = QStringList(n, QString());
        // An undated entry waits until no column has a dated one in front. It also holds back the
        // later entries of its own column until then.
        if (!menor.isValid()) {
            // Nothing dated left in front: the odd entry takes a row as written.
            const TEntrada &e = resto[semData][pos[semData]++];
            linha.tipo = NomeTipo(e.tipo);
            linha.data = e.data;
            linha.quantias[semData] = e.quantia;
        } else {
            linha.data = menor.toString(kFormatoSessao);
            QString tipo;
            bool fixado = false;
            for (int c = 0; c < n; ++c) {
                if (pos[c] >= resto[c].size())
                    continue;
                const TEntrada &e = resto[c][pos[c]];
                if (e.data != linha.data)
                    continue;
                // The first column with this date sets the kind of the row. Entries of the same
                // day but another kind stay in place and form their own row in a later round.
                if (!fixado) {
                    tipo = e.tipo;
                    fixado = true;
                }
                if (e.tipo != tipo)
                    continue;
                linha.quantias[c] = e.quantia;
                // One entry per column is taken for a row, so two awards of the same kind on the
                // same day appear as two rows and neither is lost.
                ++pos[c];
            }
            linha.tipo = NomeTipo(tipo);
        }
        t.linhas << linha;
    }
    for (int c = 0; c < n; ++c) {
        QStringList col;
        // The totals are added up from the rows shown, not read from the stored total, so the two
        // may differ.
        for (const TLinha &l : std::as_const(t.linhas))
            col << l.quantias.value(c);
        t.totais << Soma(col);
    }
    return t;
}

int Soma(const QStringList &celulas)
{
    // Adding in 64 bits keeps a long column from overflowing; the result is then held within the
    // range of int. Cells that are not whole numbers add nothing.
    qint64 s = 0;
    for (const QString &c : celulas)
        s += inteiroSessao(c);
    return int(std::clamp<qint64>(s, INT_MIN, INT_MAX));
}

// Turns one column back into a stored log. Rows with no kind, and cells that are blank or 0, are
// left out, so a 0 award recorded earlier disappears when the history is saved.
QString Log(const QList<TLinha> &linhas, int coluna)
{
    QString r;
    for (const TLinha &l : linhas) {
        const QString q = l.quantias.value(coluna).trimmed();
        if (l.tipo.trimmed().isEmpty() || inteiroSessao(q) == 0)
            continue;
        // A word gives its first letter; a kind shown as its letter gives it whole.
        const QString tipo = l.tipo.trimmed();
        // "Sessão" has a lower-case second letter and gives "S", while "S" alone or an unknown
        // code such as "XY" is kept whole. This undoes NomeTipo.
        const QString letra = tipo.size() > 1 && tipo.at(1).isLower() ? tipo.left(1) : tipo;
        r += q + QLatin1Char('<') + letra + QLatin1Char('>') + l.data.trimmed() + QLatin1Char('|');
    }
    return r;
}

// Writes the edited history over the stored one, for the sheets and the campaign. Every total and
// cell is checked first, and the first bad one returns its message before anything is written. An
// empty string means success. The totals come from the caller and are not compared with the sum of
// the rows.
QString Salva(const TTabela &t, const QStringList &totais, const TServicosSessao &s)
{
    Uteis::Trace(QStringLiteral("TFrmXP_SEC.BtnSalvaHistClick"));
    QList<int> valores;
    for (int c = 0; c < t.ids.size(); ++c) {
        // A total missing from a short list reads as empty text and is refused like any other that
        // is no whole number. Each character adds one value, so valores lines up with t.ids by
        // index.
        const auto v = FimCombate::Inteiro(totais.value(c));
        if (!v)
            return QStringLiteral("O TOTAL de %1 não é um número inteiro; nada foi gravado.").arg(t.nomes.value(c));
        valores << *v;
    }
    // A cell that is no whole number would vanish from the log: refuse it, naming where it is.
    for (int r = 0; r < t.linhas.size(); ++r) {
        const TLinha &l = t.linhas[r];
        for (int c = 0; c < t.ids.size(); ++c) {
            const QString q = l.quantias.value(c).trimmed();
            // A blank cell is allowed, as it only means that the character had no award in that
            // row.
            if (!q.isEmpty() && !FimCombate::Inteiro(q))
                return QStringLiteral("O valor \"%1\" de %2 na linha %3 (%4 %5) não é um número inteiro; nada foi "
                                      "gravado.")
                    .arg(q, t.nomes.value(c), QString::number(r + 1), l.tipo.trimmed(), l.data.trimmed());
        }
    }
    if (s.LerConf)
        s.LerConf();
    for (int c = 0; c < t.ids.size(); ++c) {
        const auto id = Uteis::IdValido(t.ids[c]);
        // Columns without a valid character id are passed over, since they have no sheet or
        // campaign key to write.
        if (!id || *id < 1)
            continue;
        const QString chave = QString::number(*id);
        const QString log = Log(t.linhas, c);
        IniStore ficha;
        if (!s.LerFicha || !s.LerFicha(ficha, chave))
            return QStringLiteral("A ficha de %1 não pôde ser lida; o histórico dele não foi gravado.").arg(t.nomes[c]);
        // The log is replaced as a whole and not extended, so rows removed from the table vanish
        // from the stored history as well.
        gravaNiveis(ficha, valores[c], log);
        if (!s.GravaFicha || !s.GravaFicha(ficha, chave))
            return QStringLiteral("A ficha de %1 não foi gravada; o histórico dele não foi gravado.").arg(t.nomes[c]);
        gravaConfSessao(QStringLiteral("XPTotal"), chave, QString::number(valores[c]));
        gravaConfSessao(QStringLiteral("XPs"), chave, log);
    }
    // The campaign document is saved once, after the last sheet. Totals and logs are set outright,
    // not added to, so saving again after a failure here does not count anything twice.
    if (s.GravaConf && !s.GravaConf())
        return QStringLiteral("As fichas foram gravadas, mas a campanha não; grave de novo.");
    return QString();
}

}

/*
 * Pays the experience of a combat to each unpaid character and writes the closing text for the
 * turn log. Premia first checks the campaign and the amounts, then handles one member at a time:
 * sheet, campaign document, grid mark, message to the player. Because each member is finished
 * before the next begins, a stop in the middle leaves the earlier ones fully paid and the pago
 * flags tell the next press where to resume. AcrescentaLog and ResumoDiario build the texts.
 */
#include "PremioXP.h"

#include "Campanha.h"
#include "ColunasGrade.h"
#include "Combate.h"
#include "Comando.h"
#include "Consulta.h"
#include "Numeros.h"
#include "Stores.h"
#include "Texto.h"
#include "Trace.h"

namespace C = ColunaGrade;

namespace {

const QString kNiveis = QStringLiteral("Niveis");

QString conf(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("L"), secao, chave);
}

void gravaConf(const QString &secao, const QString &chave, const QString &valor)
{
    // This sets the value in the campaign document; Premia must still call GravaConf to have it
    // saved.
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), secao, chave, valor);
}

}

TServicosPremio ServicosPremioPadrao()
{
    TServicosPremio s;
    s.LerConf = [] { Uteis::LerConf(); };
    s.LerFicha = [](IniStore &f, const QString &id) { return Uteis::LerPer(f, id); };
    s.GravaFicha = [](IniStore &f, const QString &id) { return Uteis::GravaFicha(f, id); };
    s.GravaConf = [] { return Uteis::GravaConf(); };
    s.GravaINI = [] { return Uteis::GravaINI(); };
    s.Envia = [](const QString &tp, const QString &dest, const QString &grp, const QString &id, const QString &c) {
        Uteis::SendCallBack(tp, dest, grp, id, c);
    };
    s.LogTurno = [](const QString &per, const QString &texto) { Uteis::LogTurn(per, texto); };
    s.Nome = [](const QString &tabela, const QString &campo, qint64 id) {
        return Uteis::LookupName(QStringLiteral("dados"), tabela, campo, QString::number(id));
    };
    s.Hoje = [] { return QDate::currentDate(); };
    return s;
}

QString PremioXP::AcrescentaLog(const QString &log, int total, const QString &inicio, int somado, const QDate &hoje)
{
    QString l = log;
    if (l.trimmed().isEmpty()) {
        l.clear();
        if (total > 0)
            l = QString::number(total) + QStringLiteral("<I>") + inicio + QLatin1Char('|');
    }
    return l + QString::number(somado) + QStringLiteral("<C>") + hoje.toString(QStringLiteral("dd/MM/yyyy"))
           + QLatin1Char('|');
}

// The digits in a key are taken as the id to look up: "Conj_12" asks for the name of class 12 and
// "TAL_7" for feat 7. Other keys are shown as they stand. Without a valid id or a lookup function
// the name is left blank, but the counter is still listed. Lines end in a carriage return, the
// separator the log texts use.
QString PremioXP::ResumoDiario(const QString &nome, const IniStore &ficha,
                               const std::function<QString(const QString &, const QString &, qint64)> &nomePorId)
{
    const QStringList chaves = ficha.doc.keys(QStringLiteral("Dia"));
    if (chaves.isEmpty())
        return QString();
    QString r = nome + QStringLiteral(": ");
    for (const QString &k : chaves) {
        const QString digitos = Uteis::DigitsOnly(k);
        if (digitos.isEmpty())
            continue;
        const QString v = ficha.doc.value(QStringLiteral("Dia"), k);
        const auto id = Uteis::IdValido(digitos);
        const auto nomeDe = [&](const char *tabela, const char *campo) {
            return id && nomePorId ? nomePorId(QLatin1String(tabela), QLatin1String(campo), *id) : QString();
        };
        if (k.contains(QLatin1String("Conj_")))
            r += QStringLiteral("Magias diárias de ") + nomeDe("classe", "CLASSE") + QStringLiteral(" Gastas ") + v;
        else if (k.contains(QLatin1String("TAL_")))
            r += nomeDe("talento", "TALENTO") + QStringLiteral(" Restam ") + v;
        else
            r += k + QStringLiteral(" Restam ") + v;
        r += QLatin1Char('\r');
    }
    return r;
}

TPremioXP::TPremioXP(TGradeIniciativa &grade, TServicosPremio servicos) : m_grade(grade), m_s(std::move(servicos)) {}

// The row number dates from when the list was built. The mark is set only if that row still exists
// and still holds the same ID, so a changed grid cannot mark someone else. Row 0 is excluded.
void TPremioXP::marca(const FimCombate::TMembro &m)
{
    if (m.linha > 0 && m.linha < m_grade.RowCount() && m_grade.Cell(C::ID, m.linha) == m.id)
        m_grade.SetCell(C::CNT, m.linha, QStringLiteral("XP"));
}

TResultadoPremio TPremioXP::Premia(FimCombate::TListas &l)
{
    Uteis::Trace(QStringLiteral("TFrmXP_PO.BtnXPClick"));
    TResultadoPremio res;
    const auto cmp = Uteis::IdValido(idCampanha);
    const bool campanha = cmp && *cmp > 0;
    if (!campanha) {
        res.erro = QStringLiteral("Nenhuma campanha aberta: a experiência não foi enviada.");
        return res;
    }
    // Only a whole number is paid: a typo paid as 0 would mark the member paid for good.
    const bool todos = l.todosPagos();
    // All amounts are checked before the first write, so one typo cannot leave half the group
    // paid. Members already paid are left out unless everyone is, since then all will be paid
    // again. Rows without a valid character id are left out too, because nothing is sent for them.
    for (const FimCombate::TMembro &m : l.grupo) {
        const auto id = Uteis::IdValido(m.id);
        if ((m.pago && !todos) || !id || *id < 1 || FimCombate::Inteiro(m.xp))
            continue;
        res.erro = QStringLiteral("Defina o XP de %1 com um número inteiro, mesmo que seja 0: nenhuma experiência foi "
                                  "enviada.")
                       .arg(m.nome);
        return res;
    }
    // LerConf must run before the totals are read below, since each new total is built on the
    // campaign's stored one.
    if (m_s.LerConf)
        m_s.LerConf();
    // A paid combat pressed again is paid again, from the first member.
    if (todos)
        for (FimCombate::TMembro &m : l.grupo) {
            m.pago = false;
            if (m.linha > 0 && m.linha < m_grade.RowCount() && m_grade.Cell(C::ID, m.linha) == m.id)
                m_grade.SetCell(C::CNT, m.linha, QString());
        }
    const QDate hoje = m_s.Hoje ? m_s.Hoje() : QDate::currentDate();
    QString pagos, resumo;
    for (FimCombate::TMembro &m : l.grupo) {
        if (m.pago)
            continue;
        const auto id = Uteis::IdValido(m.id);
        if (!id || *id < 1) {
            // An ally's share is counted but has no sheet to go to.
            m.pago = true;
            marca(m);
            continue;
        }
        const QString chave = QString::number(*id);
        IniStore ficha;
        // Leaving the loop with break, not return, lets the text below still log the members paid
        // before the failure.
        if (!m_s.LerFicha || !m_s.LerFicha(ficha, chave)) {
            res.erro = QStringLiteral("A ficha de %1 não pôde ser lida; a experiência dele não foi enviada.").arg(m.nome);
            break;
        }
        // The campaign's total comes first; a missing, unreadable or zero one falls back to the
        // sheet's. The log is chosen the same way, but separately, by whether it is blank.
        int total = FimCombate::Inteiro(conf(QStringLiteral("XPTotal"), chave)).value_or(0);
        if (total == 0)
            total = FimCombate::Inteiro(ficha.doc.value(kNiveis, QStringLiteral("XP"))).value_or(0);
        QString log = conf(QStringLiteral("XPs"), chave);
        if (log.trimmed().isEmpty())
            log = ficha.doc.value(kNiveis, QStringLiteral("XPs"));
        const int somado = FimCombate::Inteiro(m.xp).value_or(0);
        const int novo = total + somado;
        log = PremioXP::AcrescentaLog(log, total, inicio, somado, hoje);
        const int ajuste = FimCombate::Inteiro(ficha.doc.value(kNiveis, QStringLiteral("Ajuste"))).value_or(0);
        ficha.grava(kNiveis, QStringLiteral("XP"), QString::number(novo));
        // The level follows from the new total less the sheet's Ajuste: if the total gives level 6
        // and Ajuste is 2, the sheet gets 4.
        ficha.grava(kNiveis, QString::fromUtf8("Nível"), QString::number(Uteis::LevelFromXP(novo) - ajuste));
        ficha.grava(kNiveis, QStringLiteral("XPs"), log);
        // The sheet is saved before the campaign document is changed, so a failure here leaves the
        // campaign's total and log as they were.
        if (!m_s.GravaFicha || !m_s.GravaFicha(ficha, chave)) {
            res.erro = QStringLiteral("A ficha de %1 não foi gravada; a experiência dele não foi enviada.").arg(m.nome);
            break;
        }
        gravaConf(QStringLiteral("XPs"), chave, log);
        gravaConf(QStringLiteral("XPTotal"), chave, QString::number(novo));
        if (!m_s.GravaConf || !m_s.GravaConf()) {
            res.erro = QStringLiteral("A experiência de %1 foi gravada na ficha, mas não na campanha; ela não foi "
                                      "enviada.")
                           .arg(m.nome);
            break;
        }
        m.pago = true;
        marca(m);
        // The grid's rows have to be written out before GravaINI, or the saved combat would lack
        // the new mark. A failed save is only traced, because the experience itself is already
        // stored.
        Combate::EscreveLinhas(m_grade);
        if (!m_s.GravaINI || !m_s.GravaINI())
            Uteis::Trace(QStringLiteral("TFrmXP_PO.BtnXPClick: marca de XP não gravada"));
        // The player is sent the amount gained, not the new total, and only after sheet and
        // campaign are both saved.
        if (m_s.Envia)
            m_s.Envia(QStringLiteral("E"), QStringLiteral("PDJ"), QString::number(*cmp), chave,
                      Canal::TComando({QStringLiteral("XP")}).AddCampo(qint64(somado)).Texto());
        ++res.pagos;
        pagos += QLatin1Char('\r') + m.nome + QStringLiteral(" XP ") + QString::number(novo);
        resumo += PremioXP::ResumoDiario(m.nome, ficha, m_s.Nome);
    }
    res.completo = l.todosPagos();
    // A press that paid no character, such as one with allies only, writes no log; any error is
    // already in the result.
    if (res.pagos == 0)
        return res;
    QString derrotados = l.derrotados;
    // This drops the trailing comma and space, turning "3 Orc, 1 Goblin, " into "3 Orc, 1 Goblin".
    // The qMin keeps the count within a shorter text.
    derrotados.chop(qMin<qsizetype>(2, derrotados.size()));
    QString texto = QStringLiteral("===== FINALIZADO COMBATE =====\rXP Contra ") + derrotados + pagos;
    QString turno;
    for (int r = 1; r < m_grade.RowCount(); ++r) {
        texto += QLatin1Char('\r') + m_grade.Cell(C::Nome, r) + QStringLiteral(" PV ") + m_grade.Cell(C::PV, r);
        if (m_grade.Cell(C::Ind, r) == QStringLiteral("»"))
            turno = QStringLiteral("Turno de ") + m_grade.Cell(C::Nome, r);
    }
    if (!turno.isEmpty())
        texto += QLatin1Char('\r') + turno;
    if (!resumo.isEmpty())
        texto += QLatin1Char('\r') + resumo;
    res.log = texto;
    if (m_s.LogTurno)
        m_s.LogTurno(QStringLiteral("Mestre"), texto);
    return res;
}

/*
 * Counts down the daily uses of a feat whose benefit text carries a "[D-" marker. BaixaTalDia
 * finds the feat's row, reads the marker's cost and the uses left, then either stores the new
 * balance or asks whether to go on past the limit. It reaches rules, sheet, log and messages only
 * through the callbacks of TServicosDiario, which ServicosPadrao ties to the current session and
 * character. After a question, the caller confirms by calling again with continua true.
 */
#include "DiarioTalentos.h"

#include "Comando.h"
#include "Consulta.h"
#include "Especiais.h"
#include "EstadoPersonagem.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Trace.h"

#include <algorithm>

namespace DiarioTalentos {

namespace {

// A row may be shorter than the column asked for; the missing cell reads as empty.
QString Cel(const QStringList &l, int i)
{
    return i >= 0 && i < l.size() ? l[i] : QString();
}

bool TemDigito(const QString &t)
{
    return std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// Blank or non-numeric text counts 1, both for a marker's cost and for the uses left.
int NumeroOuUm(const QString &t)
{
    bool ok = false;
    const int v = t.trimmed().toInt(&ok);
    return ok ? v : 1;
}

}

// "[D-2]" costs 2, while "[D-]" or a marker with no closing bracket costs 1. Zero means there is
// no marker at all.
int Custo(const QString &beneficio)
{
    const qsizetype i = beneficio.indexOf(QLatin1String("[D-"));
    if (i < 0)
        return 0;
    const qsizetype f = beneficio.indexOf(QLatin1Char(']'), i + 3);
    return NumeroOuUm(f < 0 ? QString() : beneficio.mid(i + 3, f - i - 3));
}

QString AvisoExcesso(const QString &talento, const QString &personagem)
{
    return Canal::TComando({QStringLiteral("MSG")})
        .AddCampo(QString::fromUtf8("#Atenção# Talento ") + talento + QStringLiteral(" usado por ") + personagem +
                  QString::fromUtf8(" além do limite diário"))
        .Texto();
}

// Every path that returns SemLimite or Perguntou leaves the stored count untouched.
TResultado BaixaTalDia(const QString &idTalento, bool continua, const TServicosDiario &s)
{
    Uteis::Trace(QStringLiteral("TFrmNiveis.BaixaTalDia"));
    // Only a whole number names a feat; anything else counts nothing.
    bool ok = false;
    const qint64 numero = idTalento.trimmed().toLongLong(&ok);
    if (!ok || numero <= 0)
        return TResultado::SemLimite;
    const QString id = QString::number(numero);
    int linha = -1;
    // Searches from the end, so the last row with this id wins; row 0 is never examined.
    for (int r = int(s.talentos.size()) - 1; r >= 1; --r)
        if (Cel(s.talentos[r], ColTalento::Id).trimmed() == id) {
            linha = r;
            break;
        }
    if (linha < 0)
        return TResultado::SemLimite;
    // The feat's own row says which class block holds its marker, whatever page uses it.
    const QString origem = Cel(s.talentos[linha], ColTalento::Origem);
    // TextoClasse takes precedence when set, and the feat's BENEFICIOS column is read only without
    // it.
    const QString beneficio = s.TextoClasse ? s.TextoClasse(id, origem)
                                            : (s.Talento ? s.Talento(id, QStringLiteral("BENEFICIOS")) : QString());
    if (!beneficio.contains(QLatin1String("[D-")))
        return TResultado::SemLimite;
    const QString nome = s.Talento ? s.Talento(id, QStringLiteral("TALENTO")) : id;
    const int custo = Custo(beneficio);
    const QString chave = QStringLiteral("TAL_") + id;
    QString restam = s.LeDia ? s.LeDia(chave) : QString();
    // A stored value without a digit means no count has been kept yet, so the count starts from
    // the row's uses per day. A stored "0" or "-1" has a digit and stands.
    if (!TemDigito(restam))
        restam = Cel(s.talentos[linha], ColTalento::UsosDia);
    const int valor = NumeroOuUm(restam);
    const auto grava = [&](const QString &novo) {
        if (s.GravaDia)
            s.GravaDia(chave, novo);
    };
    // With 3 uses and a cost of 1 the stored values go 2, 1, 0, and the next use reaches the
    // question. The balance may drop below zero here: 1 left at a cost of 2 stores -1.
    if (valor > 0) {
        const QString novo = QString::number(valor - custo);
        grava(novo);
        if (s.LogTurn)
            s.LogTurn(QStringLiteral("usou o talento Talento ") + nome + QStringLiteral(" restam: ") + novo);
        return TResultado::Contado;
    }
    if (!continua) {
        if (s.Pergunta)
            s.Pergunta(QString::fromUtf8("Seu limite diário para ") + nome + QStringLiteral(" acabou,") +
                           QStringLiteral("\r") + QStringLiteral("Deseja prosseguir?"),
                       id);
        return TResultado::Perguntou;
    }
    if (s.LogTurn)
        s.LogTurn(QString::fromUtf8("#ATENÇÃO# Talento ") + nome + QString::fromUtf8(" usado além do limite diário"));
    // The game master gets no message about their own use.
    if (!s.mestre && s.AvisaMestre)
        s.AvisaMestre(s.campanha, AvisoExcesso(nome, s.personagem));
    // The count keeps falling past zero, so a confirmed use at 0 with cost 1 stores -1 and the
    // next one asks again.
    grava(QString::number(valor - custo));
    return TResultado::Excedido;
}

// Name, campaign, role and feat table are taken when this is called, so build the services afresh
// after a change of character or session.
TServicosDiario ServicosPadrao()
{
    TServicosDiario s;
    const TEstadoPersonagem &e = EstadoPersonagem();
    s.talentos = e.talentos;
    s.personagem = e.PerNome;
    s.campanha = Sessao().vID_CMP;
    s.mestre = Sessao().vMestre;
    s.Talento = [](const QString &id, const QString &coluna) { return Uteis::FeatLookup(id, coluna, QString()); };
    s.TextoClasse = [](const QString &id, const QString &origem) {
        return Uteis::ClassFeatureText(id, QString(), origem);
    };
    s.LeDia = [](const QString &chave) {
        return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), QStringLiteral("Dia"), chave);
    };
    // The key is set before GravaFicha runs, so that the save comes after the new count is in the
    // sheet.
    s.GravaDia = [](const QString &chave, const QString &valor) {
        Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), QStringLiteral("Dia"), chave, valor);
        Uteis::GravaFicha(Sessao().vID_PER);
    };
    s.LogTurn = [](const QString &texto) { Uteis::LogTurn(EstadoPersonagem().PerNome, texto); };
    s.AvisaMestre = [](const QString &campanha, const QString &texto) {
        Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), campanha, QStringLiteral("0"), texto);
    };
    return s;
}

}

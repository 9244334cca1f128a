/*
 * Applies death to the open character and reports whether every write went through. Aplicar works
 * in a fixed order: condition, hit points, sheet save, master's notice, status mark, then the
 * experience penalty, which goes to the sheet and, inside a campaign, to the campaign document
 * too. A step run through Passo that fails ends the routine with false, so later steps never build
 * on an unsaved one. All outside access passes through TServicosMorte, which ServicosPadrao fills
 * with the Uteis routines and the registered actions service; the counters and level come from the
 * shared character state.
 */
#include "MortePersonagem.h"

#include "Beneficios.h"
#include "Campanha.h"
#include "Comando.h"
#include "Consulta.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "IFormNiveis.h"
#include "Morte.h"
#include "Sessao.h"
#include "Stores.h"
#include "Tags.h"
#include "Trace.h"

#include <QStringList>
#include <cmath>
#include <exception>

namespace MortePersonagem {

QString TextoPV(const TPontosVida &pv)
{
    return QStringLiteral("PV_MAX=%1 PV_ATU=%2 PV_TMP=%3 PV_DD=%4 PV_BF=%5 PV_CON=%6 PV_DN=%7")
        .arg(pv.PV_MAX)
        .arg(pv.PV_ATU)
        .arg(pv.PV_TMP)
        .arg(pv.PV_DD)
        .arg(pv.PV_BF)
        .arg(pv.PV_CON)
        .arg(pv.PV_DN);
}

namespace {

// Held but not owned here. ServicosPadrao copies the pointer when it is called, so SetAcoes has to
// run before the services are built.
IAcoes *g_acoes = nullptr;

const QString kNiveis = QStringLiteral("Niveis");
const QString kGrupo = QStringLiteral("Grupo");

QString Le(Uteis::Doc d, const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(d, QStringLiteral("L"), secao, chave);
}

void Grava(Uteis::Doc d, const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(d, QStringLiteral("G"), secao, chave, valor);
}

// Text that is not a whole number gives padrao, so an empty experience box or adjustment counts as
// 0 unless the caller asks for another default.
int Numero(const QString &texto, int padrao = 0)
{
    bool ok = false;
    const int v = texto.trimmed().toInt(&ok);
    return ok ? v : padrao;
}

// A write of the routine: false, with the message shown, when it failed or threw.
template <class Fn>
bool Passo(const TServicosMorte &s, const QString &oQue, Fn &&fn)
{
    // Stays empty when fn merely answers false; the message then ends in a full stop instead of an
    // exception's text.
    QString erro;
    try {
        if (fn())
            return true;
    } catch (const std::exception &e) {
        erro = QString::fromUtf8(e.what());
    }
    const QString msg = QStringLiteral("Morte do personagem: não foi possível gravar ") + oQue +
                        (erro.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + erro);
    // The failure is logged in every case and shown only through Erro. ServicosPadrao leaves Erro
    // unset, so a caller who wants the message on screen must set it.
    Uteis::AppendError(Uteis::ProcAtual() + QStringLiteral(" - ") + msg);
    if (s.Erro)
        s.Erro(msg);
    return false;
}

QString ValoresPV(const TPontosVida &pv)
{
    return MortePersonagem::TextoPV(pv);
}

}

void SetAcoes(IAcoes *acoes)
{
    g_acoes = acoes;
}

IAcoes *Acoes()
{
    return g_acoes;
}

TServicosMorte ServicosPadrao(IFormNiveis *niveis)
{
    TServicosMorte s;
    s.acoes = g_acoes;
    // The box pointer is taken at this moment; services built before the sheet form registers its
    // box carry null, and Aplicar then skips the display.
    s.ficha = EstadoBeneficios().ficha;
    s.niveis = niveis;
    s.LerResumo = [](const QString &id) {
        return Uteis::LookupName(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("RESUMO"), id);
    };
    // ServerSave's answer counts as success only above zero, which is what Passo needs to tell a
    // stored value from a refused one.
    s.GravarPV = [](const QString &id, int pv) {
        return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), id, QStringLiteral("PV"),
                                 QStringList{QString::number(pv)}) > 0;
    };
    // The status line travels as one value: its commas and quotes stay its own.
    s.GravarResumo = [](const QString &id, const QString &resumo) {
        return Uteis::ServerSave(QStringLiteral("campanha"), QStringLiteral("personagem"), id, QStringLiteral("RESUMO"),
                                 QStringList{resumo}) > 0;
    };
    s.GravaFicha = [](const QString &id) { return Uteis::GravaFicha(id); };
    s.LerConf = [] { Uteis::LerConf(); };
    s.GravaConf = [] { return Uteis::GravaConf(); };
    s.Xppo = [](const QString &condicao) {
        return Uteis::SelectRows(QStringLiteral("dados"), QStringLiteral("xppo"), QStringLiteral("ID,XP"), condicao,
                                 QString());
    };
    s.AvisaMestre = [](const QString &idCmp, const QString &texto) {
        Uteis::SendCallBack(QStringLiteral("E"), QStringLiteral("MST"), idCmp, QStringLiteral("0"), texto);
    };
    s.Hoje = [] { return QDate::currentDate(); };
    return s;
}

// Worked case: for nivel 5 with 6000 at row 4 and 10000 at row 5, the result is 6000 + 4000 / 2 =
// 8000. A difference of 5 halves to 2.5 and adds 2, a difference of 7 halves to 3.5 and adds 4.
int XPMorte(const QString &linhasXppo, int nivel)
{
    qint64 a = 0, b = 0;
    Uteis::RecordReader r(linhasXppo);
    // Each row by its level, whatever order they came in.
    while (r.next()) {
        // An unreadable ID becomes -1, so the row matches neither level instead of passing for
        // level 0.
        const int id = Numero(r.value(u"ID"), -1);
        const qint64 xp = r.value(u"XP").trimmed().toLongLong();
        if (id == nivel - 1)
            a = xp;
        else if (id == nivel)
            b = xp;
    }
    // std::nearbyint rounds halves to even under the default rounding mode.
    return int(a + qint64(std::nearbyint(double(b - a) / 2.0)));
}

bool Aplicar(const TServicosMorte &s)
{
    Uteis::ProcAtual() = QStringLiteral("TFrmCamPer.Morte");
    Uteis::TraceProc();
    const TSessao &sessao = Sessao();
    // Without a positive character id nothing has been touched yet, so the routine can leave with
    // only a message.
    const auto idValido = Uteis::IdValido(sessao.vID_PER);
    if (!idValido || *idValido <= 0) {
        if (s.Erro)
            s.Erro(QStringLiteral("Morte do personagem: nenhum personagem aberto."));
        return false;
    }
    const QString id = QString::number(*idValido);
    const auto cmpValido = Uteis::IdValido(sessao.vID_CMP);
    // An absent, invalid or non-positive campaign id becomes 0, and naCampanha then keeps the
    // notice, the campaign document and its save out of the run.
    const qint64 cmpNum = cmpValido && *cmpValido > 0 ? *cmpValido : 0;
    const QString idCmp = QString::number(cmpNum);
    const bool naCampanha = cmpNum > 0;

    const QString resumo = s.LerResumo ? s.LerResumo(id) : QString();
    // Switched on before the "Morto" test, so a repeated call still sets the condition although it
    // writes nothing else.
    if (s.acoes)
        s.acoes->SetaAcao(QStringLiteral("A"), QStringLiteral("185"), QString());
    else
        Uteis::AppendError(QStringLiteral("TFrmCamPer.Morte - serviço de ações indisponível: ação 185 não ativada"));
    if (resumo.contains(QStringLiteral("Morto"))) {
        Uteis::Trace(QStringLiteral("TFrmCamPer.Morte_End"));
        return true;
    }

    // Hit points.
    TPontosVida &pv = EstadoBeneficios().pv;
    // The value depends on the campaign's dying rule and the effective level. With PV_MAX 20 and a
    // death value of -10, PV_DN becomes 30, and 20 - 30 gives back -10.
    const int d = Regras::ValorMorte(Campanha().vMorrendo, EstadoPersonagem().nivelEfetivo,
                                     PersonagemRegras().atributos[2]);
    pv.PV_TMP = 0;
    pv.PV_ATU = d;
    // The sheet keeps damage taken: current hit points are PV_MAX - PV_DN.
    pv.PV_DN = pv.PV_MAX - d;
    Uteis::ProcAtual() = QStringLiteral("Seta PV_ATU e PV_TMP para personagem morto e Grava ") + ValoresPV(pv);
    Uteis::TraceProc();
    // The status line is not marked yet, so if this or the next save fails, a later call goes
    // through the hit points again.
    if (!Passo(s, QStringLiteral("os pontos de vida"), [&] { return s.GravarPV(id, d); }))
        return false;
    // These calls change the sheet store; the GravaFicha below saves it, so it has to come after
    // them.
    Grava(Uteis::Doc::Ficha, kGrupo, QStringLiteral("PV_TMP"), QString());
    Grava(Uteis::Doc::Ficha, kGrupo, QStringLiteral("PV_TMX"), QString());
    Grava(Uteis::Doc::Ficha, kGrupo, QStringLiteral("PV_DN"), QString::number(pv.PV_DN));
    if (!Passo(s, QStringLiteral("a ficha"), [&] { return s.GravaFicha(id); }))
        return false;

    const QString textoPV = QString::number(d) + QLatin1Char('/') + QString::number(pv.PV_MAX);
    if (s.ficha)
        s.ficha->MostraPV(textoPV);
    Uteis::ProcAtual() = QStringLiteral("Exibe o PV em EdtPV ") + ValoresPV(pv);
    Uteis::TraceProc();
    if (naCampanha && s.AvisaMestre)
        s.AvisaMestre(idCmp, Canal::TComando({QStringLiteral("RSP"), QStringLiteral("DN")})
                                 .AddTag(QStringLiteral("PER"), id)
                                 .AddTag(QStringLiteral("PV"), textoPV)
                                 .Texto());

    // The mark goes first: a retry after a later failure finds it and takes no second penalty.
    const qsizetype doisPontos = resumo.indexOf(QLatin1Char(':'));
    // Everything from the first colon on is kept: "Ativo: CA 15" becomes "Morto: CA 15". Without a
    // colon the whole old text follows the word, and an empty line becomes just "Morto".
    const QString novoResumo = QStringLiteral("Morto") + (doisPontos >= 0 ? resumo.mid(doisPontos) : resumo);
    if (!Passo(s, QStringLiteral("a linha de situação"), [&] { return s.GravarResumo(id, novoResumo); }))
        return false;

    // The campaign document is loaded again before its experience and log are read, because
    // GravaConf later saves that document with the new values.
    if (naCampanha && s.LerConf)
        s.LerConf();

    // The experience shown; an empty box reads the stored value.
    QString xpTexto = s.niveis ? s.niveis->XP() : QString();
    if (xpTexto.trimmed().isEmpty())
        xpTexto = naCampanha ? Le(Uteis::Doc::Conf, QStringLiteral("XPTotal"), id) : Le(Uteis::Doc::Ficha, kNiveis, QStringLiteral("XP"));
    const int xpAntes = Numero(xpTexto);
    // One log: the campaign's inside a campaign, the sheet's outside.
    const QString logAntes =
        naCampanha ? Le(Uteis::Doc::Conf, QStringLiteral("XPs"), id) : Le(Uteis::Doc::Ficha, kNiveis, QStringLiteral("XPs"));
    const QString hoje = (s.Hoje ? s.Hoje() : QDate::currentDate()).toString(QStringLiteral("dd/MM/yyyy"));
    // Writes one result everywhere it is kept. The log receives the change, not the total: going
    // from 9000 to 8000 appends "-1000<M>", the date and "|" to the log read above. Both documents
    // get the same text.
    const auto registra = [&](int novoXP) {
        const QString log = logAntes + QString::number(novoXP - xpAntes) + QStringLiteral("<M>") + hoje + QLatin1Char('|');
        Grava(Uteis::Doc::Ficha, kNiveis, QStringLiteral("XP"), QString::number(novoXP));
        Grava(Uteis::Doc::Ficha, kNiveis, QStringLiteral("XPs"), log);
        if (naCampanha) {
            Grava(Uteis::Doc::Conf, QStringLiteral("XPTotal"), id, QString::number(novoXP));
            Grava(Uteis::Doc::Conf, QStringLiteral("XPs"), id, log);
        }
        if (s.niveis)
            s.niveis->SetXP(QString::number(novoXP));
    };

    // The penalty goes by the character's own level, while the death value above used the
    // effective level.
    const int nivel = PersonagemRegras().nivel;
    if (nivel <= 1) {
        QStringList ajustes;
        // Fallback when the levels form is absent. Cells missing from the stored text come back
        // empty, so six adjustments are written whatever its length.
        const QStringList guardados = Le(Uteis::Doc::Ficha, kNiveis, QStringLiteral("Atributos_Permantes")).split(QLatin1Char('|'));
        for (int i = 0; i < 6; ++i)
            ajustes << (s.niveis ? s.niveis->AjustePermanente(i) : guardados.value(i));
        // An empty adjustment reads as 0 and becomes -2; a stored 1 becomes -1.
        ajustes[2] = QString::number(Numero(ajustes[2]) - 2);
        if (s.niveis)
            s.niveis->SetAjustePermanente(2, ajustes[2]);
        Grava(Uteis::Doc::Ficha, kNiveis, QStringLiteral("Atributos_Permantes"), ajustes.join(QLatin1Char('|')));
        // All experience is lost, so the log entry is the full previous amount with a minus sign.
        registra(0);
    } else {
        // For nivel 5 the condition asks for ID = 04 or ID = 05, the two rows XPMorte needs. Xppo
        // must be set for any character above level 1.
        const QString linhas = s.Xppo(QStringLiteral("ID_SIS = 1 and (ID = 0%1 or ID = 0%2) order by ID")
                                          .arg(nivel - 1)
                                          .arg(nivel));
        registra(XPMorte(linhas, nivel));
        Grava(Uteis::Doc::Ficha, kNiveis, QString::fromUtf8("Nível"),
              QString::number(Numero(Le(Uteis::Doc::Ficha, kNiveis, QString::fromUtf8("Nível")), 1) - 1));
    }

    // The first save ran before the penalty; this one carries the new experience, its log and the
    // lowered level or Constitution adjustment.
    if (!Passo(s, QStringLiteral("a ficha"), [&] { return s.GravaFicha(id); }))
        return false;
    if (naCampanha && !Passo(s, QStringLiteral("a experiência da campanha"), [&] { return s.GravaConf(); }))
        return false;
    Uteis::Trace(QStringLiteral("TFrmCamPer.Morte_End"));
    return true;
}

}

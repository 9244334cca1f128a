/*
 * Turns damage or a new total for the ally shown into a stored "current/maximum" text, then into
 * condition switches, the bleeding question or death. SetaPV takes that whole path, while Digitado
 * only stores and reports a typed value. Both store with grava before calling avisa, because the
 * report reads its points back through Campo. Any service may be left unset, and is tested before
 * use.
 */
#include "PontosVidaAliado.h"

#include "Comando.h"
#include "Listas.h"
#include "Morte.h"
#include "Trace.h"

namespace {

// Text that is no whole number counts as 0, so an empty damage text means no damage. Digitado
// parses for itself because it must tell bad text from a real 0.
int InteiroPVAliado(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? n : 0;
}

}

bool TPontosVidaAliado::tem(const char *origem) const
{
    const QString ativos = m_s.Ativos ? m_s.Ativos() : QString();
    return Uteis::ListContains(QString::fromUtf8(origem), ativos, true, true, true);
}

void TPontosVidaAliado::grava(int pv)
{
    const QString texto = QString::number(pv) + QLatin1Char('/') + QString::number(m_s.Maximo ? m_s.Maximo() : 0);
    if (m_s.MostraPV)
        m_s.MostraPV(texto);
    if (m_s.GravaRegistro)
        m_s.GravaRegistro(texto);
}

void TPontosVidaAliado::avisa()
{
    if (!m_s.AvisaMestre)
        return;
    m_s.AvisaMestre(Canal::TComando({QStringLiteral("RSP"), QStringLiteral("DN")})
                        .AddTag(QStringLiteral("ALI"), m_s.Chave ? m_s.Chave() : QString())
                        .AddTag(QStringLiteral("PV"), m_s.Campo ? m_s.Campo() : QString())
                        .Texto());
}

void TPontosVidaAliado::SetaPV(int tp, const QString &dan, const QString &atu)
{
    if (tem("AÇA_185"))
        return;   // a dead ally changes nothing
    Uteis::Trace(QStringLiteral("TFrmAliados.SetaPV"));
    m_editando = true;
    // The destructor clears m_editando on each early return below; left set, it would make
    // Digitado ignore typing from then on.
    struct Fim {
        TPontosVidaAliado &p;
        ~Fim()
        {
            p.m_editando = false;
            Uteis::Trace(QStringLiteral("TFrmAliados.SetaPV_End"));
        }
    } fim{*this};
    const QString atual = atu.isEmpty() ? (m_s.Campo ? m_s.Campo() : QString()) : atu;
    // Only the part before the slash counts: "5/12" with damage "7" gives -2. Negative damage is
    // ignored.
    int pv = InteiroPVAliado(atual.section(QLatin1Char('/'), 0, 0));
    const int dano = InteiroPVAliado(dan);
    if (dano > 0)
        pv -= dano;
    grava(pv);
    const bool campanha = m_s.Campanha && m_s.Campanha() > 0;
    // While the master's own order is being applied, nothing is reported back to the master.
    const bool ordem = m_s.OrdemMestre && m_s.OrdemMestre().contains(QLatin1String("|PV|"));
    if (campanha && !ordem)
        avisa();
    if (tem("AÇA_175") && dano == 0)
        return;   // stable
    const QString chave = m_s.Chave ? m_s.Chave() : QString();
    if (pv <= 0) {
        const QString talentos = m_s.Talentos ? m_s.Talentos() : QString();
        const bool semCondicoes = Uteis::ListContains(QStringLiteral("165"), talentos, true, true, true) ||
                                  Uteis::ListContains(QStringLiteral("2407"), talentos, true, true, true);
        // Exactly 0 switches on 145; below 0 switches on 146 and 181. Feat 165 or 2407 skips these
        // switches but not the question or the death test.
        if (!semCondicoes && m_s.SetaAcao) {
            if (pv == 0) {
                m_s.SetaAcao(QStringLiteral("A"), QStringLiteral("145"), chave);
            } else {
                m_s.SetaAcao(QStringLiteral("A"), QStringLiteral("146"), chave);
                m_s.SetaAcao(QStringLiteral("A"), QStringLiteral("181"), chave);
            }
        }
        const bool aplicando = m_s.EfeitoAplicando && m_s.EfeitoAplicando();
        if (pv < 0 && (tp == 2 || tp == 12) && !aplicando) {
            const bool porMinuto = m_s.PorMinuto && m_s.PorMinuto();
            const auto pergunta = [&] {
                if (m_s.Perguntar)
                    m_s.Perguntar(tp, QStringLiteral("Está com ") + QString::number(pv) + QStringLiteral(" PVs, \r") +
                                          QStringLiteral(" Posso Tirar 1 PV nesta Rodada?"));
            };
            // With per-minute loss, nine calls pass silently and the tenth asks. Only a "Sim" (12)
            // resets the count.
            if (porMinuto)
                ++m_contador;
            if (tp == 2 && (!porMinuto || m_contador > 9)) {
                pergunta();
                return;   // the answer calls again; no death step meanwhile
            }
            if (tp == 12) {
                --pv;
                m_contador = 0;
                // The lost point reaches the record and the master, not only the field.
                grava(pv);
                if (campanha && !ordem)
                    avisa();
            }
        }
    }
    // Uses the total after any point lost above, so a "Sim" can itself bring death. A "Não" (22)
    // comes straight here.
    const int regra = m_s.RegraMorte ? m_s.RegraMorte() : 0;
    const int dv = m_s.DadosVida ? m_s.DadosVida() : 0;
    const int con = m_s.Constituicao ? m_s.Constituicao() : 0;
    if (Regras::Morto(pv, regra, dv, con) && !tem("AÇA_185") && m_s.SetaAcao)
        m_s.SetaAcao(QStringLiteral("A"), QStringLiteral("185"), chave);
}

bool TPontosVidaAliado::Digitado()
{
    // SetaPV is writing the field itself, so this change is not typing.
    if (m_editando)
        return false;
    const QString campo = m_s.Campo ? m_s.Campo() : QString();
    // An emptied or mistyped field is no hit-point value: the ally keeps its points.
    bool ok = false;
    const int pv = campo.section(QLatin1Char('/'), 0, 0).trimmed().toInt(&ok);
    if (!ok) {
        if (m_s.Recusa)
            m_s.Recusa(QString::fromUtf8(PontosVidaAliado::Invalido));
        return false;
    }
    grava(pv);
    if (m_s.Campanha && m_s.Campanha() > 0)
        avisa();
    return true;
}

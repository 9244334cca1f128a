/*
 * Acts on a command that another participant aimed at this character or at one of its allies.
 * Executa checks the return address, picks a handler from the command's head, and the handler
 * reaches its result through the hooks in m_v. Some handlers finish at once with a message, an
 * applied effect or restored points. Others leave the request in the session, where vCallDano,
 * CallingFormName and FormReady are shared with the polling and the forms, and then open a form
 * that ends it. The numbers in a command arrive as text and are parsed leniently, with a default
 * chosen at the point of use.
 */
#include "JogoJogador.h"

#include "BeneficioTexto.h"
#include "CanalJogador.h"
#include "ComandosAlvo.h"
#include "EstadoPersonagem.h"
#include "Listas.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <optional>

namespace {

QString SJogo(const char *t) { return QString::fromUtf8(t); }

// Accepts surrounding spaces and a leading plus, so " +5 " gives 5. Empty text, "12 PV" or a
// number too large for an int gives nullopt, which lets a caller tell a missing number from a real
// 0.
std::optional<int> NumeroJogo(const QString &t)
{
    QString s = t.trimmed();
    if (s.startsWith(u'+'))
        s = s.mid(1);
    bool ok = false;
    const int v = s.toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

// The default covers unreadable text as well as a missing tag, so it is part of each caller's
// rule: a cure without a number counts 1 for the character and 0 for an ally.
int Inteiro(const QString &t, int padrao) { return NumeroJogo(t).value_or(padrao); }

void Rastro(const QString &passo) { Uteis::Trace(QStringLiteral("TFrmFichas.Retorno_") + passo); }

// An id that IdValido does not accept becomes 0. For the campaign, 0 means there is no master to
// tell, which curaAliado tests.
qint64 IdPerJogo() { return Uteis::IdValido(Sessao().vID_PER.trimmed()).value_or(0); }
qint64 IdCmpJogo() { return Uteis::IdValido(Sessao().vID_CMP.trimmed()).value_or(0); }

bool EmAliado() { return CanalJogador::TipoAlvo() == QLatin1String("Aliados"); }

// Asks about the target the dispatcher fixed, so the same id can be active for an ally and not for
// the character. It takes the bare number, without the "AÇA_" prefix.
bool Ativa(const QString &idAcao)
{
    return Uteis::ListContains(idAcao, CanalJogador::AtivosAlvo(), true, true, true);
}

// The request a form handles: the poll waits until that form clears it.
void Entrega(const Canal::TComando &c, const QString &chamador)
{
    // Has to run before the form opens: a modal form clears the request before its call returns,
    // and setting FormReady to false after that would leave the poll waiting for a form already
    // gone.
    TSessao &s = Sessao();
    s.vCallDano = c.Texto();
    s.CallingFormName = chamador;
    s.FormReady = false;
}

}

void TJogoJogador::ok(const QString &t) const
{
    if (m_v.OK)
        m_v.OK(t);
}

void TJogoJogador::alerta(const QString &t) const
{
    if (m_v.Alerta)
        m_v.Alerta(t);
}

QString TJogoJogador::nomeAlvo() const
{
    // The one the command reached: the character, or the ally the dispatcher made current.
    if (EmAliado() && m_v.NomeAliado) {
        const QString n = m_v.NomeAliado();
        if (!n.isEmpty())
            return n;
    }
    // Also reached for an ally when the hook is unset or gives an empty name, and the message then
    // names the character.
    return EstadoPersonagem().PerNome;
}

// The first matching test wins, so the exact head {"MAG", "ARMA"} is tested before the ones that
// look at a single part. The handlers rely on the address check made here and do not repeat it.
void TJogoJogador::Executa(const QStringList &cabeca, const Canal::TComando &c)
{
    const TRemetente &r = Sessao().vRemetente;
    // Without the Possui hook the lambda answers false, so no ownership is ever confirmed by
    // default.
    if (!Regras::RetornoAceito(c.Tag(SJogo("RET")), r, [&](qint64 id) { return m_v.Possui && m_v.Possui(r, id); })) {
        // The head and the sender only: the text may be anyone's.
        Uteis::AppendError(SJogo("TFrmFichas.Retorno - comando |") + cabeca.join(u'|') + SJogo("| do usuário ") +
                           (r.valido ? r.idUsuario : SJogo("desconhecido")) + SJogo(" recusado: <RET> não é dele"));
        return Rastro(QStringLiteral("Recusado"));
    }
    // value() gives an empty string past the end, so a head of one part such as {"AÇA"} can be
    // compared without a size check.
    const QString h0 = cabeca.value(0), h1 = cabeca.value(1);
    if (h0 == QLatin1String("MAG") && h1 == QLatin1String("ARMA"))
        return magiaArma(c);
    if (h1 == QLatin1String("ATQ")) {
        // Both return false before touching the session or showing anything when their marks are
        // absent, so the chain can try them in turn. Whatever neither takes is a plain attack.
        if (!manobra(c) && !desarme(c))
            ataque(c);
        return;
    }
    if (h1 == QLatin1String("MAG"))
        return magia(c);
    if (h0 == SJogo("AÇA"))
        return acao(c);
    if (h1 == QLatin1String("CUR"))
        return cura(c);
    Rastro(QStringLiteral("SemJogo"));
}

// ---- Manoeuvres, disarm and sunder, weapon attacks ----

bool TJogoJogador::manobra(const Canal::TComando &c)
{
    const bool aga = c.TemTag(SJogo("AGA")), imb = c.TemTag(SJogo("IMB")), atp = c.TemTag(SJogo("ATP")), enc = c.TemTag(SJogo("ENC"));
    // An empty type means that the marks name no manoeuvre, and the command is left untouched for
    // desarme.
    const QString tipo = Regras::TipoManobra(aga, imb, atp, enc);
    if (tipo.isEmpty())
        return false;
    // Each manoeuvre's value travels in the field of its own mark.
    const QString campo = aga ? SJogo("AGA") : imb ? SJogo("IMB") : atp ? SJogo("ATP") : SJogo("ENC");
    const int valor = Inteiro(c.Tag(campo), 0);
    const QString nome = nomeAlvo();
    const QString atc = c.Tag(SJogo("ATC"));
    const bool ap = c.TemTag(SJogo("AP"));
    Regras::TManobra m;
    if (aga || imb) {
        // The touch armour class of the character's combat summary, also for an ally.
        const QString ca = m_v.CA ? m_v.CA() : QString();
        // When CAToque finds no touch value, the first word is used: "17 T:+12 S:-14" would fall
        // back to 17. Text with no number there counts as 0.
        const int toque = Regras::CAToque(ca).value_or(Inteiro(ca.section(u' ', 0, 0), 0));
        m = Regras::AgarrarOuImobilizar(aga, Regras::Acerta(Inteiro(c.Tag(SJogo("AC")), 0), toque), ap, nome, atc);
    } else {
        // Neither of these two compares an attack total with the armour class, so AC is not read
        // for them.
        m = Regras::AtropelarOuEncontrao(atp, ap, nome, atc);
    }
    ok(m.texto);
    Entrega(c, SJogo("FrmFichas"));
    // An opportunity opens the dice form in place of the resisted test; the two are never opened
    // for the same command.
    if (m.oportunidade) {
        if (m_v.formularios.Rolagens)
            m_v.formularios.Rolagens(SJogo("AtaqueOP"), tipo, true);
    } else if (m_v.formularios.Teste) {
        // No effect goes with this test, as its result only answers the manoeuvre. valor is the
        // number that came in the manoeuvre's own tag.
        m_v.formularios.Teste({SJogo("Ataque Resistido de ") + tipo,
                               SJogo("Ataque Resistido de ") + tipo + u',' + u'\r' + SJogo("Role pelo App ou Informe o Resultado!"),
                               valor},
                              nullptr, false);
    }
    return true;
}

bool TJogoJogador::desarme(const Canal::TComando &c)
{
    const QString tipo = Regras::TipoDesarme(c.TemTag(SJogo("DSA")), c.TemTag(SJogo("SEP")));
    if (tipo.isEmpty())
        return false;
    const bool ap = c.TemTag(SJogo("AP"));
    Entrega(c, SJogo("FrmFichas"));
    // The AP mark selects the ordinary attack roll and its absence the attack of opportunity. The
    // form is asked not to block, so the message below can follow while it is open.
    if (m_v.formularios.Rolagens)
        m_v.formularios.Rolagens(ap ? SJogo("Ataque") : SJogo("AtaqueOP"), tipo, false);
    ok(Regras::TextoDesarme(tipo, ap, nomeAlvo()));
    return true;
}

void TJogoJogador::ataque(const Canal::TComando &c)
{
    // Without the hook the resistance counts as 0. A refusal returns before Entrega, so the poll
    // is not held for a damage form that never opens.
    const int rm = m_v.ResistenciaMagia ? m_v.ResistenciaMagia() : 0;
    // Only an attack that carries RM (a spell rolled as an attack) meets spell resistance.
    if (c.TemTag(SJogo("RM")) && !Regras::SuperaRM(c.Tag(SJogo("RM")), rm, 0))
        return alerta(c.Tag(SJogo("ATC")) + SJogo(", Não superou sua RM, perdendo sua Magia"));
    // Passing the session's own value keeps the calling form's name as it was; only vCallDano and
    // FormReady change.
    Entrega(c, Sessao().CallingFormName);
    if (m_v.formularios.Dano)
        m_v.formularios.Dano(true);
}

// ---- Spells ----

void TJogoJogador::magia(const Canal::TComando &c)
{
    const QString ben = Regras::NoPortador(c.Tag(SJogo("BEN")));
    const QString frc = Regras::NoPortador(c.Tag(SJogo("FRC")));
    // An id that is no number ends the spell here with a trace, because the action id and the
    // origin below are both built from it.
    const auto id = NumeroJogo(c.Tag(SJogo("ID")));
    if (!id)
        return Rastro(QStringLiteral("MagiaSemId"));
    // The effect is on whoever holds it: the forms that follow see the changed command.
    Canal::TComando comando = c;
    comando.SetTag(SJogo("BEN"), ben);
    if (c.TemTag(SJogo("FRC")))
        comando.SetTag(SJogo("FRC"), frc);

    TEfeitoJogador e;
    // Spells are listed among the actions with 5000 added: spell 12 becomes action 5012, while its
    // origin keeps the plain number, "MAG_12". magiaArma has to use the same shift.
    const int idAcao = *id + 5000;
    e.idAcao = QString::number(idAcao);
    e.nomeAcao = Regras::NomeMagia(c.Tag(SJogo("NM")), idAcao);
    e.duracao = Regras::DuracaoMagia(ben, c.Tag(SJogo("ROD")));
    e.origem = SJogo("MAG_") + QString::number(*id);

    // A spell the sender does not check against spell resistance is not refused by it.
    const int rm = m_v.ResistenciaMagia ? m_v.ResistenciaMagia() : 0;
    if (!Regras::SuperaRM(c.Tag(SJogo("RM")), rm, 0))
        return alerta(c.Tag(SJogo("ATC")) + SJogo(", Não superou sua RM, perdendo sua Magia"));
    // A repeated spell is dropped with a trace only, so it neither stacks nor renews its duration.
    // Resistance comes first, so a resisted spell is announced even when it is already active.
    if (Ativa(e.idAcao))
        return Rastro(QStringLiteral("MagiaAtiva"));

    // An empty name means that none of the three tags asks for a save. The effect is then applied
    // at once and the session is left alone, since there is no form to wait for.
    const Regras::TTesteAlvo t = Regras::TesteMagia(c.Tag(SJogo("FORT")), c.Tag(SJogo("REF")), c.Tag(SJogo("VON")));
    if (t.nome.isEmpty()) {
        const Regras::TBeneficiosMagia b = Regras::MagiaSemTeste(ben, frc);
        e.beneficio = b.beneficio;
        e.fracasso = b.fracasso;
        e.salvo = true;
        if (m_v.SeparaEnvia)
            m_v.SeparaEnvia(e);
        return;
    }
    const Regras::TBeneficiosMagia b = Regras::MagiaComTeste(ben, frc);
    e.beneficio = b.beneficio;
    e.fracasso = b.fracasso;
    e.salvo = false;
    // Stores the rewritten command, not c, so that the form finds the BEN and FRC already adapted
    // to the holder.
    Entrega(comando, SJogo("FrmAcoes"));
    if (m_v.formularios.Teste)
        m_v.formularios.Teste({t.nome,
                               Regras::DescricaoMagiaFicha(c.Tag(SJogo("ALV")), c.Tag(SJogo("NM")), c.Tag(SJogo("FT")),
                                                           c.Tag(SJogo("ATC")), c.Tag(SJogo("EFT"))),
                               Inteiro(t.valor, 0)},
                              &e, true);
}

// Unlike magia, it makes no resistance, active or save check: the effect goes straight to
// SeparaEnvia and no form is awaited.
void TJogoJogador::magiaArma(const Canal::TComando &c)
{
    const auto id = NumeroJogo(c.Tag(SJogo("ID")));
    if (!id)
        return Rastro(QStringLiteral("MagiaSemId"));
    TEfeitoJogador e;
    // The weapon carries the whole spell: kept as this character's own benefit, so it is stored
    // and the interpreter makes it the active weapon spell.
    e.beneficio = TagBen::ArmaAtiva(Canal::Restaura(c.Texto()));
    e.modoDono = SJogo("P");
    e.idAcao = QString::number(*id + 5000);
    // The spells page names the spell in "<NM>"; "<MAGIA>" is how older copies sent it.
    e.nomeAcao = (c.TemTag(SJogo("NM")) ? c.Tag(SJogo("NM")) : c.Tag(SJogo("MAGIA"))) + SJogo(" (Magia)");
    e.origem = SJogo("MAG_") + QString::number(*id);
    // The weapon lasts the rounds the caster sent.
    e.duracao = Regras::DuracaoMagia(QString(), c.Tag(SJogo("ROD")));
    e.salvo = true;
    if (m_v.SeparaEnvia)
        m_v.SeparaEnvia(e);
}

// ---- Actions ----

void TJogoJogador::acao(const Canal::TComando &c)
{
    // BEN holds tags of its own. A <CDA> inside it means that the target gets a test first;
    // without one the action takes effect at once.
    const QString ben = c.Tag(SJogo("BEN"));
    // Whole numbers only reach a statement: anything else ends here.
    const auto id = NumeroJogo(c.Tag(SJogo("ID")));
    if (!id || *id <= 0) {
        // The bad id is cut to 40 characters, so a long text from the sender cannot fill the log.
        Uteis::AppendError(SJogo("TFrmFichas.Retorno - ação sem número válido: ") + c.Tag(SJogo("ID")).left(40));
        return Rastro(QStringLiteral("AcaoSemId"));
    }
    const QString idAcao = QString::number(*id);
    const QString nm = c.Tag(SJogo("NM"));

    if (!ben.contains(SJogo("<CDA>"))) {
        ok(nomeAlvo() + SJogo(" foi alvo de ") + c.Tag(SJogo("ATC")) + SJogo(" usando ") + nm + u'!');
        // Action 50 is the master's grant, whose row his bonus form stores itself.
        if (*id != 50 && !EmAliado()) {
            const qint64 per = IdPerJogo();
            const QString tipo = SJogo("PDJ_") + QString::number(per);
            const int rodada = Sessao().vRodada;
            // The rounds come from the <ROD> inside BEN, not from a tag of the command. Missing or
            // unreadable rounds count as 0, which makes the end round equal to the current one.
            const int rods = Inteiro(Uteis::TagValue(SJogo("<ROD>"), ben), 0);
            const qint64 linha = m_v.IdAtivo ? m_v.IdAtivo(per, tipo, *id) : 0;
            // The order of these values is a contract with GravaAtivo. The eighth is the end
            // round: in round 3 with <ROD> 5 it is 8.
            const QStringList valores{QString::number(per),          QString::number(IdCmpJogo()), tipo, idAcao, nm, ben,
                                      QString::number(rodada),       QString::number(rodada + rods),
                                      Regras::OrigemAcao(ben, idAcao)};
            // A row id that is no whole number is never written to; the effect still applies.
            if (linha < 0 || (m_v.GravaAtivo && !m_v.GravaAtivo(linha, valores))) {
                Uteis::AppendError(SJogo("TFrmFichas.Retorno - o efeito de ") + nm + SJogo(" não foi gravado"));
                alerta(SJogo("O efeito de ") + nm + SJogo(" não foi gravado no servidor."));
            }
        }
        // Runs whether or not a row was written, and also for allies and for action 50.
        if (m_v.RecebeAca)
            m_v.RecebeAca(c);
        return;
    }

    TEfeitoJogador e;
    e.idAcao = idAcao;
    e.nomeAcao = nm;
    e.duracao = Uteis::DigitsOnly(Uteis::TagValue(SJogo("<ROD>"), ben));
    e.origem = SJogo("AÇA_") + idAcao;
    // Only the benefit is filled in; fracasso stays empty, so this effect brings nothing of its
    // own for a failed test.
    e.beneficio = Regras::SemAutomatico(ben);
    e.salvo = false;
    TTesteJogador t;
    t.nome = Regras::TesteAcao(ben, m_v.NomePericia);
    // Only the rules' own evaluator: arithmetic over the character's values, never run.
    const QString formula = Uteis::TagValue(SJogo("<CDA>"), ben);
    // The evaluator answers with text, and anything but a whole number becomes 0, as does a
    // missing hook.
    t.valor = Inteiro(m_v.ValorVariavel ? m_v.ValorVariavel(formula) : QString(), 0);
    t.descricao = nomeAlvo() + SJogo(" foi alvo de ") + c.Tag(SJogo("ATC")) + SJogo(" usando ") + nm + u'!';
    // Like Entrega but without vCallDano: what the test needs travels in t and e, so the stored
    // command is left as it was.
    TSessao &s = Sessao();
    s.CallingFormName = SJogo("FrmAcoes");
    s.FormReady = false;
    // The hook gets the address of a local effect, so whatever outlives this call has to work on a
    // copy. The same holds for magia and cura.
    if (m_v.formularios.Teste)
        m_v.formularios.Teste(t, &e, true);
}

// ---- Cures ----

void TJogoJogador::cura(const Canal::TComando &c)
{
    const int rm = m_v.ResistenciaMagia ? m_v.ResistenciaMagia() : 0;
    const QString atc = c.Tag(SJogo("ATC"));
    // Only the character is checked for being undead, so an ally is always healed by a cure.
    if (!EmAliado() && m_v.MortoVivo && m_v.MortoVivo()) {
        // Positive energy harms the undead: a Will save against it as damage.
        if (!Regras::SuperaRM(c.Tag(SJogo("RM")), rm, 0))
            return alerta(SJogo("O Ataque de Cura, Não superou sua RM"));
        Canal::TComando dano(c.Cabeca());
        for (int i = 0; i < c.QtdCampos(); ++i)
            dano.AddCampo(c.Campo(i));
        // Rebuilds the command as damage by renaming one tag: CUR with 8 becomes DN with 8, and
        // the head, the fields and the other tags stay in order.
        for (const auto &[nome, valor] : c.Tags())
            dano.AddTag(nome == QLatin1String("CUR") ? SJogo("DN") : nome, valor);
        TEfeitoJogador e;
        // The damage sits only in the failure part, so a failed save applies it.
        e.fracasso = Canal::Restaura(dano.Texto());
        e.salvo = false;
        Entrega(c, SJogo("FrmAcoes"));
        if (m_v.formularios.Teste)
            m_v.formularios.Teste({SJogo("Teste de Vontade"),
                                   c.Tag(SJogo("ALV")) + SJogo("(Morto-Vivo) foi alvo de uma Cura conjurada por ") + atc +
                                       SJogo(", e tem direito ao Teste Vontade que ") + c.Tag(SJogo("EFT")) + SJogo(" o Efeito.") +
                                       u'\r' + SJogo("Caso Deseje aceitar o Dano Voluntariamente, digite 0 no campo \"Manual\""),
                                   Inteiro(c.Tag(SJogo("VON")), 0)},
                                  &e, true);
        return;
    }
    // The ally branch leaves before the resistance check below, so spell resistance plays no part
    // in an ally's cure.
    if (EmAliado())
        return curaAliado(c);
    // 185 is the condition switched on at death, so a dead target is not healed and the sheet
    // stays as it is.
    if (Ativa(SJogo("185")))
        return Rastro(QStringLiteral("CuraMorto"));
    if (!Regras::SuperaRM(c.Tag(SJogo("RM")), rm, 0))
        return alerta(SJogo("A Cura, Não superou sua RM"));
    const int quantidade = Inteiro(c.Tag(SJogo("CUR")), 1);
    if (m_v.CuraFicha)
        m_v.CuraFicha(quantidade);
    ok(EstadoPersonagem().PerNome + SJogo(" recebeu uma cura de ") + QString::number(quantidade) + SJogo(" PV"));
}

void TJogoJogador::curaAliado(const Canal::TComando &c)
{
    if (Ativa(SJogo("185")))
        return Rastro(QStringLiteral("CuraMorto"));
    const int quantidade = Inteiro(c.Tag(SJogo("CUR")), 0);
    const QString pv = m_v.PVAliado ? m_v.PVAliado() : QString();
    const qsizetype barra = pv.indexOf(u'/');
    // With "12/20" the current value is 12; text without a slash is taken whole as the current
    // value.
    const int atual = Inteiro(barra < 0 ? pv : pv.left(barra), 0);
    int maximo = m_v.MaximoAliado ? m_v.MaximoAliado() : 0;
    // The hook's maximum wins, and the one after the slash serves only when the hook gives none.
    if (maximo <= 0 && barra >= 0)
        maximo = Inteiro(pv.mid(barra + 1), 0);
    // An ally heals up to its maximum, when one is known.
    const int novo = maximo > 0 ? Regras::Cura(atual, maximo, quantidade).atual : atual + quantidade;
    // Set before the conditions are switched, so that the session already names the allies as the
    // origin.
    Sessao().OrgPDJ = SJogo("Aliados");
    for (const auto &[ad, id] : Regras::CondicoesCura(novo))
        if (m_v.CondicaoAliado)
            m_v.CondicaoAliado(ad, id);
    // With no known maximum the new value stands on both sides: "12" cured by 5 becomes "17/17".
    const QString texto = QString::number(novo) + u'/' + (maximo > 0 ? QString::number(maximo) : QString::number(novo));
    if (m_v.GravaPVAliado)
        m_v.GravaPVAliado(texto);
    const QString chave = m_v.ChaveAliado ? m_v.ChaveAliado() : QString();
    if (IdCmpJogo() > 0 && m_v.EnviaMestre)
        m_v.EnviaMestre(
            Canal::TComando({SJogo("RSP"), SJogo("DN")}).AddTag(SJogo("ALI"), chave).AddTag(SJogo("PV"), texto).Texto());
    // Names the amount sent, not the points gained: an ally at 12/20 cured by 15 stops at 20 but
    // is told 15.
    ok(nomeAlvo() + SJogo(" recebeu uma cura de ") + QString::number(quantidade) + SJogo(" PV"));
}

/*
 * Carries out one game command against the row already selected in the grid and the character in
 * CombatenteAtual(). Executa checks the sender's right first, refreshes the warband counters, then
 * tries manoeuvre, disarm, attack, spell, action and cure in that order; one command may pass
 * through several of them. Branches that need a roll or damage leave their context in Sessao() and
 * open a form through vizinhos, while effects without a test go to SeparaEnvia and cures to m_pv.
 * This code tests each vizinhos function before calling it, so any may be left unset.
 */
#include "JogoMestre.h"
#include "Numeros.h"

#include "CanalMestre.h"
#include "ComandosAlvo.h"
#include "CombatenteAtual.h"
#include "Stores.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

namespace C = ColunaGrade;

namespace {

// Decodes the literal as UTF-8, which accented words such as "AÇA" need in order to match the
// command's text.
QString SJogo(const char *t) { return QString::fromUtf8(t); }

void Rastro(const QString &passo) { Uteis::Trace(QStringLiteral("TFrmINI.Retorno_") + passo); }

// The name a row answers to: less its state in front and a remark in brackets after it.
QString NomeDaLinha(const QString &nome)
{
    QString n = CanalMestre::SemEstado(nome);
    if (n.endsWith(u')')) {
        // Only the last bracket is cut: "Orc (1) (caído)" becomes "Orc (1)". The i > 0 test keeps
        // a name from being cut to nothing.
        const qsizetype i = n.lastIndexOf(QLatin1String(" ("));
        if (i > 0)
            n = n.left(i);
    }
    return n;
}

}

TBandoAtaque &BandoAtaque()
{
    // One state is shared by the whole program, so a new warband attack replaces the one before
    // it.
    static TBandoAtaque b;
    return b;
}

namespace JogoMestre {

// Copies the tags in order under a new MST, ATQ head: CUR 12 becomes DN 12, and TQ is kept but
// preceded by an attack name and the energy type. The other tags pass unchanged.
Canal::TComando CuraEmDano(const Canal::TComando &cura)
{
    Canal::TComando d({QStringLiteral("MST"), QStringLiteral("ATQ")});
    for (const auto &[nome, valor] : cura.Tags()) {
        if (nome == QLatin1String("CUR")) {
            d.AddTag(QStringLiteral("DN"), valor);
        } else if (nome == QLatin1String("TQ")) {
            d.AddTag(QStringLiteral("NM"), SJogo("Ataque de Toque Cura"));
            d.AddTag(QStringLiteral("TP"), SJogo("Energia Positiva"));
            d.AddTag(nome, valor);
        } else {
            d.AddTag(nome, valor);
        }
    }
    return d;
}

}

// Both arguments are held by reference and must outlive this object.
TJogoMestre::TJogoMestre(TGradeIniciativa &grade, TPVCombatente &pv) : m_grade(grade), m_pv(pv) {}

void TJogoMestre::ok(const QString &t)
{
    if (vizinhos.OK)
        vizinhos.OK(t);
}

void TJogoMestre::alerta(const QString &t)
{
    if (vizinhos.Alerta)
        vizinhos.Alerta(t);
}

// The result starts with the POS row, followed by the matches for each ALV name in the order
// listed, so "B,A" puts B's rows before A's. One name may match several rows.
QList<int> TJogoMestre::Alvos(const Canal::TComando &c) const
{
    QList<int> linhas;
    const QString pos = c.Tag(SJogo("POS"));
    if (!pos.isEmpty())
        for (int l = 1; l < m_grade.RowCount(); ++l)
            if (m_grade.Cell(C::IniRow, l) == pos) {
                linhas << l;
                break;
            }
    for (const QString &item : c.Tag(SJogo("ALV")).split(u',', Qt::SkipEmptyParts)) {
        const QString nome = CanalMestre::SemEstado(item.trimmed());
        if (nome.isEmpty())
            continue;
        for (int l = 1; l < m_grade.RowCount(); ++l) {
            // A row reached by POS and again by name, or by two names, is listed once; otherwise
            // it would be healed or affected twice.
            if (linhas.contains(l))
                continue;
            // Whole names only: "Orc" is not "Orc Chefe".
            if (NomeDaLinha(m_grade.Cell(C::Nome, l)) == nome || m_grade.Cell(C::Desconhecido, l) == nome)
                linhas << l;
        }
    }
    return linhas;
}

void TJogoMestre::Executa(const Canal::TComando &c)
{
    const TRemetente &r = Sessao().vRemetente;
    // Nothing may act before this test. With Possui unset the ownership question is answered no.
    if (!Regras::RetornoAceito(c.Tag(SJogo("RET")), r, [&](qint64 id) { return vizinhos.Possui && vizinhos.Possui(r, id); })) {
        // The head and the sender only: the text may be anyone's.
        Uteis::AppendError(SJogo("TFrmINI.Retorno - comando |") + c.Cabeca().join(u'|') + SJogo("| do usuário ") +
                           (r.valido ? r.idUsuario : SJogo("desconhecido")) + SJogo(" recusado: <RET> não é dele"));
        return Rastro(QStringLiteral("Recusado"));
    }
    // A command read without a dispatcher has no head yet: its leading words are it.
    const QStringList cab = c.TamanhoCabeca() > 0 ? c.Cabeca() : c.Palavras().mid(0, 2);
    // The warband counters are set before any branch below can open a form.
    bando(c);
    // A manoeuvre or disarm that was handled answers true, so the same command does not open the
    // damage form as a plain attack too.
    if (!manobra(c) && !desarme(c) && cab.value(1) == QLatin1String("ATQ"))
        ataque(c);
    // MAG may be the first or the second word of the head. A spell stopped by resistance ends the
    // whole command, including any cure it carries.
    if (cab.value(0) == QLatin1String("MAG") || cab.value(1) == QLatin1String("MAG"))
        if (!magia(c))
            return;
    if (cab.value(0) == SJogo("AÇA"))
        acao(c);
    if (c.TemTag(SJogo("CUR")))
        cura(c);
}

void TJogoMestre::bando(const Canal::TComando &c)
{
    // With the flag off, the counters of the previous attack stay as they are; with it on, they
    // are reset even if the selected row is no warband.
    if (!vizinhos.BandoAlvos || !vizinhos.BandoAlvos())
        return;
    TBandoAtaque &b = BandoAtaque();
    b = TBandoAtaque{};
    const int l = m_grade.CurrentRow();
    if (l > 0 && l < m_grade.RowCount() && !m_grade.Cell(C::Bando, l).isEmpty()) {
        b.bando = true;
        const int pedidos = Uteis::InteiroOu(c.Tag(SJogo("BAN")), 1);
        if (pedidos > JogoMestre::MaxAtaquesBando)
            Uteis::AppendError(SJogo("TJogoMestre.Bando: ataques de bando fora dos limites (") +
                               QString::number(pedidos) + SJogo("), contados como ") +
                               QString::number(JogoMestre::MaxAtaquesBando));
        // A BAN of 0 or less counts as 1 attack and 5000 as 1000, which also bounds the list built
        // below.
        b.ataques = std::clamp(pedidos, 1, JogoMestre::MaxAtaquesBando);
        b.restantes = b.ataques;
        // The list gets one entry more than there are attacks: 3 attacks make four empty results,
        // indexes 0 to 3.
        for (int i = 0; i <= b.ataques; ++i)
            b.resultados << QString();
    }
}

bool TJogoMestre::manobra(const Canal::TComando &c)
{
    const bool aga = c.TemTag(SJogo("AGA")), imb = c.TemTag(SJogo("IMB")), atp = c.TemTag(SJogo("ATP")), enc = c.TemTag(SJogo("ENC"));
    const QString tipo = Regras::TipoManobra(aga, imb, atp, enc);
    if (tipo.isEmpty())
        return false;
    // If several marks are present, the value comes from the first of AGA, IMB, ATP and ENC.
    const QString campo = aga ? SJogo("AGA") : imb ? SJogo("IMB") : atp ? SJogo("ATP") : SJogo("ENC");
    const int valor = Uteis::InteiroOu(c.Tag(campo), 0);
    const QString nome = CombatenteAtual().nome;
    const QString atc = c.Tag(SJogo("ATC"));
    const bool ap = c.TemTag(SJogo("AP"));
    Regras::TManobra m;
    if (aga || imb) {
        // The touch armour class of the target's own row, not of a character assembled here.
        const int l = m_grade.CurrentRow();
        const QString ca = l > 0 ? m_grade.Cell(C::CA, l) : QString();
        // When CAToque finds no touch value, the first word of the cell is used: "16 couro" counts
        // as 16, and an empty cell as 0.
        const int toque = Regras::CAToque(ca).value_or(Uteis::InteiroOu(ca.section(u' ', 0, 0), 0));
        m = Regras::AgarrarOuImobilizar(aga, Regras::Acerta(Uteis::InteiroOu(c.Tag(SJogo("AC")), 0), toque), ap, nome, atc);
    } else {
        m = Regras::AtropelarOuEncontrao(atp, ap, nome, atc);
    }
    ok(m.texto);
    // The session fields are set before a form opens, because a blocking call returns only once
    // that form is done.
    TSessao &s = Sessao();
    s.vCallDano = c.Texto();
    s.CallingFormName = QStringLiteral("FrmINI");
    s.FormReady = false;
    // An attack of opportunity is rolled first, in place of the resisted test; the manoeuvre's
    // value then travels only inside vCallDano.
    if (m.oportunidade) {
        if (vizinhos.Rolagens)
            vizinhos.Rolagens(SJogo("AtaqueOP"), tipo, true);
    } else if (vizinhos.Teste) {
        vizinhos.Teste({SJogo("Ataque Resistido de ") + tipo, valor,
                        SJogo("Ataque Resistido de ") + tipo + u',' + u'\r' + SJogo("Role pelo App ou Informe o Resultado!")},
                       nullptr, false);
    }
    return true;
}

bool TJogoMestre::desarme(const Canal::TComando &c)
{
    const QString tipo = Regras::TipoDesarme(c.TemTag(SJogo("DSA")), c.TemTag(SJogo("SEP")));
    if (tipo.isEmpty())
        return false;
    const bool ap = c.TemTag(SJogo("AP"));
    TSessao &s = Sessao();
    s.vCallDano = c.Texto();
    s.CallingFormName = QStringLiteral("FrmINI");
    s.FormReady = false;
    // AP selects the plain attack roll; without it the dice form opens in the opportunity mode. No
    // value is computed here, as the whole command waits in vCallDano.
    if (vizinhos.Rolagens)
        vizinhos.Rolagens(ap ? SJogo("Ataque") : SJogo("AtaqueOP"), tipo, false);
    ok(Regras::TextoDesarme(tipo, ap, CombatenteAtual().nome));
    return true;
}

void TJogoMestre::ataque(const Canal::TComando &c)
{
    // Objects have no row to damage, so this target is only reported as text, while any other
    // opens the damage form with the weapon flag on.
    if (c.Tag(SJogo("ALV")) != QLatin1String("Outros/Objetos")) {
        Sessao().vCallDano = c.Texto();
        Sessao().FormReady = false;
        if (vizinhos.Dano)
            vizinhos.Dano(true);
        return;
    }
    ok(Regras::TextoObjetos(c.Tag(SJogo("ATC")), c.Tag(SJogo("AC")), c.Tag(SJogo("DN")), c.Tag(SJogo("NM")), c.Tag(SJogo("TP")),
                            c.TemTag(SJogo("DC")), c.Tag(SJogo("CR")), c.Tag(SJogo("DC"))));
}

// Answers false only when the spell fails against resistance. A missing or non-numeric ID is
// traced and answers true, so Executa goes on to the action and cure steps.
bool TJogoMestre::magia(const Canal::TComando &c)
{
    const QString ben = Regras::NoPortador(c.Tag(SJogo("BEN")));
    const QString frc = Regras::NoPortador(c.Tag(SJogo("FRC")));
    const QString id = c.Tag(SJogo("ID")).trimmed();
    bool numero = false;
    const int idMagia = id.toInt(&numero);
    if (!numero) {
        Rastro(QStringLiteral("MagiaSemId"));
        return true;
    }
    // The copy carries the rewritten benefits to the test form; FRC is replaced only if it was
    // there, so no empty tag is added.
    Canal::TComando comando = c;
    comando.SetTag(SJogo("BEN"), ben);
    if (c.TemTag(SJogo("FRC")))
        comando.SetTag(SJogo("FRC"), frc);

    TEfeitoPendente e;
    // The id is shifted by 5000 while the origin keeps the plain number: spell 12 gives "5012" and
    // "MAG_12".
    e.idAcao = QString::number(idMagia + 5000);
    e.nomeAcao = c.Tag(SJogo("NM")) + SJogo(" (Magia)");
    e.duracao = Regras::DuracaoMagia(ben, c.Tag(SJogo("ROD")));
    e.origem = SJogo("MAG_") + QString::number(idMagia);
    e.combatente = Uteis::InteiroOu(m_grade.CurrentRow() > 0 ? m_grade.Cell(C::IniRow, m_grade.CurrentRow()) : QString(), 0);

    // A spell the sender does not check against spell resistance is not refused by it.
    if (!Regras::SuperaRM(c.Tag(SJogo("RM")), CombatenteAtual().rm, 0)) {
        alerta(c.Tag(SJogo("ATC")) + SJogo(", Não superou tua RM, perdendo sua Magia"));
        return false;
    }
    const Regras::TTesteAlvo t = Regras::TesteMagia(c.Tag(SJogo("FORT")), c.Tag(SJogo("REF")), c.Tag(SJogo("VON")));
    // No save among FORT, REF and VON means nothing to roll, so the effect is applied at once.
    if (t.nome.isEmpty()) {
        const Regras::TBeneficiosMagia b = Regras::MagiaSemTeste(ben, frc);
        e.beneficio = b.beneficio;
        e.fracasso = b.fracasso;
        e.salvo = true;
        if (vizinhos.SeparaEnvia)
            vizinhos.SeparaEnvia(e);
        return true;
    }
    const Regras::TBeneficiosMagia b = Regras::MagiaComTeste(ben, frc);
    e.beneficio = b.beneficio;
    e.fracasso = b.fracasso;
    e.salvo = false;
    TSessao &s = Sessao();
    s.CallingFormName = QStringLiteral("FrmAcoes");
    s.vCallDano = comando.Texto();
    s.FormReady = false;
    // The effect is a local variable: the pointer is valid only until Teste returns, so a form
    // that stays open longer has to copy it.
    if (vizinhos.Teste)
        vizinhos.Teste({t.nome, Uteis::InteiroOu(t.valor, 0),
                        Regras::DescricaoMagia(c.Tag(SJogo("ALV")), c.Tag(SJogo("NM")), c.Tag(SJogo("FT")), c.Tag(SJogo("ATC")),
                                               c.Tag(SJogo("EFT")))},
                       &e, true);
    return true;
}

// The CDA tag inside the benefit decides the path: without it the effect is applied at once, with
// it the selected creature is tested first.
void TJogoMestre::acao(const Canal::TComando &c)
{
    const QString id = c.Tag(SJogo("ID")).trimmed();
    bool numero = false;
    const int idAcao = id.toInt(&numero);
    if (!numero)
        return Rastro(QStringLiteral("AcaoSemId"));
    TEfeitoPendente e;
    e.beneficio = c.Tag(SJogo("BEN"));
    e.idAcao = QString::number(idAcao);
    e.nomeAcao = c.Tag(SJogo("NM"));
    e.duracao = Uteis::DigitsOnly(Uteis::TagValue(SJogo("<ROD>"), e.beneficio));
    e.origem = SJogo("AÇA_") + e.idAcao;
    e.salvo = true;
    const QString atc = c.Tag(SJogo("ATC"));

    if (!e.beneficio.contains(SJogo("<CDA>"))) {
        // With vPDJ set, only the selected row is affected and the ALV list is not consulted.
        if (Sessao().vPDJ) {
            const int l = m_grade.CurrentRow();
            e.combatente = l > 0 ? Uteis::InteiroOu(m_grade.Cell(C::IniRow, l), 0) : 0;
            alerta(CombatenteAtual().nome + SJogo(" foi alvo de ") + atc + SJogo(" usando ") + e.nomeAcao + u'!');
            if (vizinhos.SeparaEnvia)
                vizinhos.SeparaEnvia(e);
            return;
        }
        QString nomes;
        // The same effect is sent once per row with only the combatant number changed; player
        // characters are left out.
        for (int l : Alvos(c)) {
            if (m_grade.Cell(C::TP, l) == QLatin1String("PDJ"))
                continue;
            e.combatente = Uteis::InteiroOu(m_grade.Cell(C::IniRow, l), 0);
            if (vizinhos.SeparaEnvia)
                vizinhos.SeparaEnvia(e);
            nomes += (nomes.isEmpty() ? QString() : SJogo(", ")) + m_grade.Cell(C::Nome, l);
        }
        alerta(nomes + SJogo(" foram alvos de ") + atc + SJogo(" usando ") + e.nomeAcao + u'!');
        return;
    }
    TTesteJogo t;
    t.nome = Regras::TesteAcao(e.beneficio, vizinhos.NomePericia);
    const QString formula = Uteis::TagValue(SJogo("<CDA>"), e.beneficio);
    // Without ValorVariavel the formula itself is read as a number: "15" gives 15, other text 0.
    t.valor = Uteis::InteiroOu(vizinhos.ValorVariavel ? vizinhos.ValorVariavel(formula, Uteis::InteiroOu(CombatenteAtual().idClasse, 0))
                                             : formula,
                      0);
    // Must come after the test name and formula were read, since both are taken from the benefit
    // this rewrites.
    e.beneficio = Regras::SemAutomatico(e.beneficio);
    e.salvo = false;
    const int l = m_grade.CurrentRow();
    e.combatente = l > 0 ? Uteis::InteiroOu(m_grade.Cell(C::IniRow, l), 0) : 0;
    Sessao().CallingFormName = QStringLiteral("FrmAcoes");
    Sessao().FormReady = false;
    if (vizinhos.Teste)
        vizinhos.Teste(t, &e, true);
}

void TJogoMestre::cura(const Canal::TComando &c)
{
    QString quantidade = c.Tag(SJogo("CUR"));
    // Read before the loop, which changes the current character: a formula is worked out once, for
    // the creature current on entry, and all targets share the result.
    const int idClasse = Uteis::InteiroOu(CombatenteAtual().idClasse, 0);
    bool inteiro = false;
    const qint64 valor = quantidade.trimmed().toLongLong(&inteiro);
    // A whole number that PontosDeVida rejects stops the cure before any row is touched; the log
    // keeps at most 40 characters of it.
    if (inteiro && !CanalMestre::PontosDeVida(quantidade)) {
        Uteis::AppendError(SJogo("TJogoMestre.Cura: cura de ") + c.Tag(SJogo("ATC")) +
                           SJogo(" recusada: fora dos limites (") + quantidade.trimmed().left(40) + u')');
        return;
    }
    // Only a formula or a zero is worked out: "8" stays 8. If the final text is empty or no
    // number, the cure is worth 1 point.
    if (!quantidade.isEmpty() && (!inteiro || valor == 0) && vizinhos.ValorVariavel)
        quantidade = vizinhos.ValorVariavel(quantidade, idClasse);
    const int pontos = Uteis::InteiroOu(quantidade, 1);
    const QString atc = c.Tag(SJogo("ATC"));

    QString nomes;
    for (int l : Alvos(c)) {
        if (m_grade.Cell(C::TP, l) == QLatin1String("PDJ"))
            continue;  // player characters heal on their own sheets
        // The row has to become the current character first, because the resistance and undead
        // checks below read CombatenteAtual(), not the grid.
        m_grade.SetSelecionada(l);
        if (vizinhos.Seleciona)
            vizinhos.Seleciona(l);
        const TCombatenteAtual &a = CombatenteAtual();
        if (!Regras::SuperaRM(c.Tag(SJogo("RM")), a.rm, 99)) {
            alerta(SJogo("A Cura de ") + atc + SJogo(", Não superou a RM de ") + m_grade.Cell(C::Nome, l));
            continue;
        }
        // Either record can mark the creature as undead. The cure then goes to the damage form
        // with the weapon flag off, and the loop ends there.
        if (Uteis::GetTag(a.registroMonstro, SJogo("TIPO")) == SJogo("Morto-Vivo") ||
            Uteis::GetTag(a.registroModelo, SJogo("TIPO")) == SJogo("Morto-Vivo")) {
            // Positive energy harms the undead: the damage form weighs it as a touch attack.
            Sessao().vCallDano = JogoMestre::CuraEmDano(c).Texto();
            Sessao().FormReady = false;
            if (vizinhos.Dano)
                vizinhos.Dano(false);
            return;
        }
        if (PVCombatente::Estado(m_grade.Cell(C::Nome, l)) == SJogo("Morto"))
            return;
        nomes += (nomes.isEmpty() ? QString() : SJogo(", ")) + m_grade.Cell(C::Nome, l);
        m_pv.Cura(l, pontos);
    }
    // When no row was healed, neither the target list nor the master's message is updated.
    if (nomes.isEmpty())
        return;
    if (vizinhos.ListaAlvos)
        vizinhos.ListaAlvos();
    ok(Regras::TextoCura(nomes, quantidade));
}

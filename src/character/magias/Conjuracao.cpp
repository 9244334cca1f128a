/*
 * Runs one cast as a call that can stop and be made again. Conjura checks the cast, spends its
 * resources, gathers the targets, may open a concentration or DC test, and then delivers and
 * counts it. The step number parte tells which questions are behind it, while TEstadoConjuracao
 * carries between calls what was spent and which test was opened, so a resumed cast goes through
 * the same code without paying twice. Changes go out through the port and into the result's own
 * copies of the request's lists. TPassosConjuracao holds the shared work of asking, logging and
 * handling inventory.
 */
#include "Conjuracao.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace Magias {

namespace {

// The notice's text; the link wraps it in the channel's "MSG" command.
const QString kMsgAtencao = QStringLiteral("#Atenção# ");

bool soDigitosConj(const QString &t)
{
    // The empty text is refused first because all_of is true on an empty range.
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
}

// A whole number, or none (a text that is no whole number).
std::optional<int> inteiroConj(const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// Where a cast stands within one call: the checks ask, log or stay silent.
class TPassosConjuracao {
public:
    // Only references are kept, so the request, state, port and result must outlive this object;
    // its methods write the outcome straight into the result.
    TPassosConjuracao(const TPedidoConjuracao &p, TEstadoConjuracao &e, int parte, IPortasConjuracao &io, TResultadoConjuracao &r)
        : p(p), e(e), parte(parte), io(io), r(r)
    {
    }

    // A failed check: below its resume step it asks (true: the call ends); at or past it
    // it logs and tells the master. Silent while the checks are off.
    bool falha(int pergunta, const QString &texto, const QString &log, const QString &msg)
    {
        // Conjura clears checagens before it opens a test, so the call that follows the test
        // passes each check without asking or logging again.
        if (!e.checagens)
            return false;
        // Question 110 has step 4: a call with parte 0 to 3 asks it, one with parte 4 or more logs
        // it and goes on. A later step therefore also counts the lower ones as answered.
        if (parte < PassoDaPergunta(pergunta)) {
            io.Pergunta(pergunta, texto);
            r.saida = TSaidaConjuracao::Pergunta;
            r.pergunta = pergunta;
            return true;
        }
        logs << log;
        if (!p.mestre && p.campanha)
            avisos << msg;
        return false;
    }

    // What the checks logged reaches the log and the master once the cast goes past its
    // checks and targets: a call that ends on a question or an alert logs nothing, so
    // each answer does not log the overrides before it again. False when a notice failed.
    bool registra()
    {
        for (const QString &l : logs)
            io.Log(l);
        // One refused notice stops the cast before any test or delivery. What was already spent
        // stays flagged in the state.
        for (const QString &m : avisos)
            if (!io.AvisaMestre(m)) {
                io.Erro(QStringLiteral("O aviso ao mestre não foi enviado; a conjuração parou."));
                r.saida = TSaidaConjuracao::Recusada;
                return false;
            }
        logs.clear();
        avisos.clear();
        return true;
    }
    QStringList logs, avisos;

    bool gravaItem(qint64 id, const QString &coluna, double valor)
    {
        // The callers change their own copy only after this returns true, so the copy never runs
        // ahead of a refused write.
        if (io.GravaItem(id, coluna, valor))
            return true;
        io.Erro(QStringLiteral("O item não foi atualizado no servidor; a conjuração parou."));
        r.saida = TSaidaConjuracao::Recusada;
        return false;
    }

    bool presente(const TEntradaComponente &c, bool dispensa) const
    {
        // The waiver covers items priced below 1001, and only when a price lookup was supplied;
        // without one the inventory decides.
        if (dispensa && p.valorItem && p.valorItem(c.item) < 1001)
            return true;
        // One row must hold the whole quantity: two rows of 1 do not satisfy a need for 2.
        return std::any_of(r.inventario.begin(), r.inventario.end(),
                           [&](const TLinhaInventario &l) { return l.item == c.item && l.atual >= c.quantidade; });
    }

    bool falta(const TComponentesMagia &k, bool dispensa) const
    {
        if (k.entradas.isEmpty())
            return false;
        // Among alternatives one entry present is enough; otherwise a single absent entry makes
        // the list incomplete.
        if (k.alternativas)
            return std::none_of(k.entradas.begin(), k.entradas.end(),
                                [&](const TEntradaComponente &c) { return presente(c, dispensa); });
        return std::any_of(k.entradas.begin(), k.entradas.end(),
                           [&](const TEntradaComponente &c) { return !presente(c, dispensa); });
    }

    QString nomes(const TComponentesMagia &k) const
    {
        QStringList n;
        for (const auto &c : k.entradas)
            n << (p.nomeItem ? p.nomeItem(c.item) : QString::number(c.item));
        return n.join(QStringLiteral(", "));
    }

    // Each entry from the first row of that item holding the quantity; of alternatives
    // only the first that could be spent. False when a write was refused.
    bool gasta(const TComponentesMagia &k)
    {
        for (const auto &c : k.entradas) {
            auto it = std::find_if(r.inventario.begin(), r.inventario.end(),
                                   [&](const TLinhaInventario &l) { return l.item == c.item && l.atual >= c.quantidade; });
            // An entry that no row can cover is passed over, so a cast allowed to go on without it
            // still spends the others.
            if (it == r.inventario.end())
                continue;
            // What is left of a fraction stays: 2,5 less 0,5 is 2, and 1,5 less 1 is 0,5.
            const double novo = std::max(0.0, it->atual - c.quantidade);
            if (!gravaItem(it->id, QStringLiteral("ATUAL"), novo))
                return false;
            it->atual = novo;
            if (k.alternativas)
                break;
        }
        return true;
    }

    const TPedidoConjuracao &p;
    TEstadoConjuracao &e;
    const int parte;
    IPortasConjuracao &io;
    TResultadoConjuracao &r;
};

} // namespace

TComponentesMagia LeComponentes(const QString &texto)
{
    TComponentesMagia k;
    // A single "ou" makes the whole list alternatives: "12[2] ou 15[1]" becomes "12[2],15[1]",
    // giving item 12 with quantity 2 or item 15 with quantity 1.
    k.alternativas = texto.contains(QStringLiteral(" ou "), Qt::CaseInsensitive);
    QString t = texto;
    t.replace(QRegularExpression(QStringLiteral("\\s+ou\\s+"), QRegularExpression::CaseInsensitiveOption),
              QStringLiteral(","));
    for (const QString &parte : t.split(u',', Qt::SkipEmptyParts)) {
        const QString e = parte.trimmed();
        const qsizetype a = e.indexOf(u'[');
        // Skips pieces with no bracket and pieces with nothing before it, since neither names an
        // item.
        if (a < 1)
            continue;
        const QString id = e.left(a).trimmed();
        if (!soDigitosConj(id))
            continue;
        const qsizetype f = e.indexOf(u']', a);
        // At most four characters are read as the quantity, and a missing closing bracket leaves
        // it empty.
        const QString qtd = f > a ? e.mid(a + 1, f - a - 1).left(4) : QString();
        TEntradaComponente c;
        c.item = id.toLongLong();
        bool ok = false;
        const double q = QString(qtd).trimmed().replace(u',', u'.').toDouble(&ok);
        // An empty, unreadable, zero, negative or infinite quantity counts as 1, so an entry never
        // asks for nothing.
        c.quantidade = ok && q > 0 && std::isfinite(q) ? q : 1;
        // toLongLong gives 0 for a number too large to hold, so this drops such an id along with a
        // written 0.
        if (c.item > 0)
            k.entradas << c;
    }
    return k;
}

int PassoDaPergunta(int pergunta)
{
    // Questions 95, 100 ... 130 resume with steps 1 to 8.
    if (pergunta < 95 || pergunta > 130 || pergunta % 5 != 0)
        return 0;
    // Question 115 gives (115 - 90) / 5 = 5. The 0 returned for other numbers means falha would
    // not ask them, as parte is not below 0.
    return (pergunta - 90) / 5;
}

// Every call starts from the top, so each expense below sits behind its own flag in the state. A
// new source of cost needs such a flag too, reset with the others on a fresh cast.
TResultadoConjuracao Conjura(const TPedidoConjuracao &p, TEstadoConjuracao &e, int parte, IPortasConjuracao &io)
{
    TResultadoConjuracao r;
    r.conjuradas = p.conjuradas;
    r.preparadas = p.preparadas;
    r.edtPrep = p.edtPrep;
    r.similares = p.similares;
    r.inventario = p.inventario;
    // A fresh cast: nothing spent yet, and the campaign's DC is rolled again.
    if (parte == 0 && e.checagens) {
        // A call made after a test has checagens off, so even with parte 0 it keeps these flags
        // and does not spend again.
        e.gastouComponentes = e.gastouUsos = e.gastouCargas = e.gastouPontos = false;
        // A DC test name left from the cast before would make this one look already rolled and
        // skip the test further down.
        if (e.nomeTeste == TesteCDMagia())
            e.nomeTeste.clear();
    }
    TPassosConjuracao s(p, e, parte, io, r);
    // Nothing is checked, spent or logged for a cast that has no target yet.
    if (p.painelAlvos && p.marcados.isEmpty()) {
        io.Alerta(QStringLiteral("Defina o(s) alvo(s) da magia, clicando no Grid"));
        return r;
    }
    // The column is clamped because it indexes the daily counters: circle 3 with an increase of 2
    // counts in column 5, and 8 with 3 counts in column 9. The circle limit below compares the
    // unclamped sum.
    const int coluna = std::clamp(p.circulo + p.aumentoMeta, 0, 9);

    if (p.poder) {
        // 6-7: the points chosen against the manifester level and the points left.
        const int pontos = std::max(1, p.pontosEscolhidos);
        // A firm limit, with no question to pass it: 5 points at manifester level 4 end the call
        // for the master as well. Points running out, just below, can be overridden.
        if (pontos > p.nivelManifestador) {
            io.Alerta(QStringLiteral("Não é possível manifestar o Poder, os pontos de poder (%1) somado aos talentos "
                                     "metapsiônicos ativos (+%2) são superiores ao Nível de manifestador (%3)!")
                          .arg(p.custoBasePP)
                          .arg(p.aumentoMeta)
                          .arg(p.nivelManifestador));
            return r;
        }
        if (p.pontosRestantes >= pontos) {
            // Logged only while the checks are on, so the call after a test does not log the power
            // a second time.
            if (e.checagens)
                s.logs << QStringLiteral("Manifestou ") + p.nome;
        } else if (s.falha(95,
                           QStringLiteral("Seus Pontos de Poder atuais (%1) não são suficientes, Deseja prosseguir?")
                               .arg(p.pontosRestantes),
                           QStringLiteral("#ATENÇÃO# manifestou ") + p.nome
                               + QStringLiteral(" sem Pontos de Poder Suficientes"),
                           kMsgAtencao + QStringLiteral("o Poder ") + p.nome + QStringLiteral(" manifestado por ")
                               + p.conjurador + QStringLiteral(" sem Pontos de Poder suficientes"))) {
            return r;
        }
        if (!e.gastouPontos) {
            // An override can spend more than is left, so the result stops at 0: 2 points left and
            // 3 chosen writes 0. The flag is set only once the write succeeds.
            if (!io.GravaPontos(std::max(0, p.pontosRestantes - pontos))) {
                io.Erro(QStringLiteral("Os pontos de poder não foram gravados na ficha; a conjuração parou."));
                return r;
            }
            e.gastouPontos = true;
        }
    } else if (p.fonte == TFonteConjuracao::Bruxo || p.fonte == TFonteConjuracao::Similares) {
        if (p.fonte == TFonteConjuracao::Similares && p.similaresDaFicha && p.indiceSimilar >= 0
            && p.indiceSimilar < r.similares.size()) {
            // 12-14: a daily use or the charges of the item that grants it.
            THabilidadeSimilar &h = r.similares[p.indiceSimilar];
            // The same text holds either kind of cost: "3" reads as a cost of 3 charges, while
            // "3/dia" is no whole number and means daily uses. The two are exclusive, so questions
            // 125 and 120 cannot both arise in one cast.
            const std::optional<int> custo = inteiroConj(h.usos);
            const bool diaria = !custo && h.usos.toLower().contains(QStringLiteral("/dia"));
            if (diaria) {
                if (h.restantes <= 0 && !p.mestre
                    && s.falha(125, QStringLiteral("Os Usos diários do Item acabaram, Deseja prosseguir?"),
                               QStringLiteral("#ATENÇÃO# Habilidades Similares à Magia ") + p.nome
                                   + QStringLiteral(" Conjurada sem uso diário"),
                               kMsgAtencao + QStringLiteral("Habilidades Similares à Magia ") + p.nome
                                   + QStringLiteral(" Conjurada por ") + p.conjurador + QStringLiteral(" sem uso diário")))
                    return r;
                if (!e.gastouUsos) {
                    // The use is stored under the origin and the spell together: origin "ITM12"
                    // with spell 40 gives the key "ITM12_40".
                    if (!io.GravaUsos(h.origem + u'_' + QString::number(h.idMagia), h.restantes - 1)) {
                        io.Erro(QStringLiteral("Os usos diários não foram gravados na ficha; a conjuração parou."));
                        return r;
                    }
                    h.restantes -= 1;
                    e.gastouUsos = true;
                }
            }
            if (h.origem.contains(QStringLiteral("ITM")) && custo && *custo > 0) {
                // The item's row id is the digits of the origin put together, so "ITM12" reads the
                // charges of item 12.
                QString digitos;
                for (QChar c : h.origem)
                    if (c.isDigit())
                        digitos += c;
                // When no charges come back, nothing is asked or spent and the cast goes on.
                const std::optional<TCargasItem> item = io.LeCargas(digitos.toLongLong());
                if (item && item->cargas < *custo && !p.mestre
                    && s.falha(120,
                               QStringLiteral("A Magia custa %1 Carga(s), As cargas atuais do Item %2 são insuficientes, "
                                              "Deseja prosseguir?")
                                   .arg(h.usos)
                                   .arg(item->cargas),
                               QStringLiteral("#ATENÇÃO# Habilidades Similares à Magia ") + p.nome
                                   + QStringLiteral(" Conjurada sem Cargas Suficientes"),
                               kMsgAtencao + QStringLiteral("Habilidades Similares à Magia ") + p.nome
                                   + QStringLiteral(" Conjurada por ") + p.conjurador
                                   + QStringLiteral(" sem Cargas Suficientes")))
                    return r;
                // Reached with enough charges, by the master, or after the question was passed;
                // the flag keeps a resumed call from charging the item again.
                if (item && !e.gastouCargas) {
                    if (!s.gravaItem(item->id, QStringLiteral("CARGAS"), item->cargas - *custo))
                        return r;
                    e.gastouCargas = true;
                }
            }
        }
    } else {
        // 8: the circle with the metamagic increase against the highest circle.
        if (p.circulo + p.aumentoMeta > p.circuloMax) {
            // Circle 3 with an increase of 2 needs a highest circle of at least 5. No answer
            // passes this limit, and it holds for the master too.
            io.Alerta(QStringLiteral("Não é possível conjurar a Magia, o círculo da magia (%1) somado aos talentos "
                                     "metamágicos ativos (+%2) é Superior ao maior Circulo do personagem (%3º)!")
                          .arg(p.circulo)
                          .arg(p.aumentoMeta)
                          .arg(p.circuloMax));
            return r;
        }
        // 9: the daily limit in the column the cast is counted in; the preparation.
        const bool limite = p.conjuradas[coluna] + 1 > p.diarias[coluna];
        // Casters flagged naoPrepara need no preparation, so an absent spell counts against the
        // others only.
        const bool naoPreparada = !p.naoPrepara && std::none_of(p.preparadas.begin(), p.preparadas.end(),
                                                                 [&](const TPreparada &x) { return x.id == p.idMagia; });
        if (!limite && !naoPreparada) {
            if (e.checagens)
                s.logs << QStringLiteral("Conjurou ") + p.nome;
        } else if (!p.mestre) {
            // The master goes past both conditions without a question or a log line. For a player
            // they are asked in turn: passing the limit resumes with parte 2, which is still below
            // step 3, so the missing preparation is asked next.
            if (limite
                && s.falha(100,
                           QStringLiteral("Seu limite diário para magias de %1º círculo acabou, Deseja prosseguir?")
                               .arg(coluna),
                           QStringLiteral("#ATENÇÃO# Conjurou ") + p.nome + QStringLiteral(" além do limite diário"),
                           kMsgAtencao + QStringLiteral("Magia ") + p.nome + QStringLiteral(" Conjurada por ")
                               + p.conjurador + QStringLiteral(" além do limite diário")))
                return r;
            if (naoPreparada
                && s.falha(105,
                           QStringLiteral("A magia ") + p.nome
                               + QStringLiteral(" não está na lista de magias preparadas, Deseja prosseguir?"),
                           QStringLiteral("#ATENÇÃO# Conjurou ") + p.nome + QStringLiteral(" sem ter preparado"),
                           kMsgAtencao + QStringLiteral("Magia ") + p.nome + QStringLiteral(" Conjurada por ")
                               + p.conjurador + QStringLiteral(" sem ter preparado")))
                return r;
        }
        r.refrescaEfeitos = true;
        // 10: material components of an arcane caster, spent once per cast.
        if (p.arcano && p.material.contains(u'[')) {
            const TComponentesMagia k = LeComponentes(p.material);
            // The question comes before the spending, so a refusal to go on costs no components.
            if (s.falta(k, p.dispensaComponente) && !p.mestre
                && s.falha(110,
                           QStringLiteral("Faltam os Componentes materiais para conjurar a magia (") + s.nomes(k)
                               + QStringLiteral("), Deseja prosseguir?"),
                           QStringLiteral("#ATENÇÃO# Magia ") + p.nome + QStringLiteral(" Conjurada sem os componentes materiais"),
                           kMsgAtencao + QStringLiteral("Magia ") + p.nome + QStringLiteral(" Conjurada por ")
                               + p.conjurador + QStringLiteral(" sem os componentes materiais")))
                return r;
            // Guards against a second payment when the focus question or a test makes the cast run
            // through here again.
            if (!e.gastouComponentes) {
                if (!s.gasta(k))
                    return r;
                e.gastouComponentes = true;
            }
        }
        // 11: the focus, never spent.
        if (p.foco.contains(u'[')) {
            const TComponentesMagia k = LeComponentes(p.foco);
            // The component waiver is not applied to the focus: the inventory itself must hold it.
            if (s.falta(k, false) && !p.mestre
                && s.falha(115,
                           QStringLiteral("Falta o Foco Material para conjurar a magia (") + s.nomes(k)
                               + QStringLiteral("), Deseja prosseguir?"),
                           QStringLiteral("#ATENÇÃO# Magia ") + p.nome + QStringLiteral(" Conjurada sem o Foco material"),
                           kMsgAtencao + QStringLiteral("Magia ") + p.nome + QStringLiteral(" Conjurada por ")
                               + p.conjurador + QStringLiteral(" sem o Foco material")))
                return r;
        }
    }

    // 15-17: the targets and whether spell resistance is rolled.
    bool rolaRM = p.testeRM != QLatin1String("Verifica");
    if (p.painelAlvos) {
        for (const QString &n : p.marcados)
            if (!r.alvos.contains(n))
                r.alvos << n;
        std::sort(r.alvos.begin(), r.alvos.end());
        // With "Verifica" the roll depends on the targets, and one with resistance above 0 is
        // enough. Another setting asks for the roll whatever the targets have.
        if (!rolaRM)
            rolaRM = std::any_of(r.alvos.begin(), r.alvos.end(), [&](const QString &n) { return p.rmAlvo && p.rmAlvo(n) > 0; });
        if (r.alvos.isEmpty()) {
            io.Alerta(QStringLiteral("Defina o(s) alvo(s) da magia, clicando no Grid"));
            return r;
        }
    }
    // These two conditions come last because they overrule the setting and the targets: a band
    // present, or a spell marked "Não", means no resistance roll.
    if (p.bandoPresente)
        rolaRM = false;
    r.rolaRM = rolaRM && p.rmMagia != QStringLiteral("Não");
    // Placed after the checks and targets but before the tests, because a call that returns for a
    // test comes back with the checks silent.
    if (!s.registra())
        return r;

    // 18-19: concentration while acting (not for spell-like abilities).
    const bool similar = p.fonte == TFonteConjuracao::Similares;
    // Needing checagens here keeps the call after the concentration test from opening the same
    // test again.
    const bool concentra = !similar && p.testeAberto && e.checagens
                           && (p.acaoAtual == QLatin1String("51") || p.acaoAtual == QLatin1String("129")
                               || p.acaoAtual == QLatin1String("136"));
    if (concentra) {
        int cd = p.circulo + 15;
        if (p.acaoAtual == QLatin1String("129"))
            cd = p.circulo + 20;
        else if (p.acaoAtual == QLatin1String("136")) {
            // Step 8 belongs to question 130, so a lower parte means it has not been answered yet.
            if (parte < 8) {
                io.Pergunta(130, QStringLiteral("A Montaria está se movendo a 4x o Deslocamento?"));
                r.saida = TSaidaConjuracao::Pergunta;
                r.pergunta = 130;
                return r;
            }
            // The answer arrives in parte itself: exactly 8 adds 15 and a higher value adds 10, so
            // a circle 3 spell gets 18 or 13.
            cd = p.circulo + (parte == 8 ? 15 : 10);
        }
        e.nomeTeste = TesteConcentracao();
        e.checagens = false;
        io.AbreTeste(TesteConcentracao(), cd, p.concentracao);
        r.saida = TSaidaConjuracao::Teste;
        return r;
    }
    // With the checks on no test was made, so the cast counts as passed. After a test the flag is
    // off and the result already in the state stands.
    if (e.checagens)
        e.resultadoTeste = true;

    // 20: the resume point; a failed concentration spends the slot and delivers nothing.
    e.checagens = true;
    bool entrega = true;
    // A failure skips only the DC test and the delivery; the counters and the prepared copies
    // below are still reduced.
    if (!e.resultadoTeste) {
        io.Erro(QStringLiteral("A Conjuração Falhou, e Você perdeu o Limite Diário!"));
        if (!r.alvos.isEmpty())
            io.Desmarcar();
        entrega = false;
    } else if (p.rolaCD && e.nomeTeste != TesteCDMagia()) {
        // 21: the campaign rolls the spell's DC; the dialog resumes the cast with it.
        e.nomeTeste = TesteCDMagia();
        // The checks were switched on just above and go off again here, so the next call keeps its
        // spending flags and its test result. The name set before it lets that call pass this
        // branch and deliver. After a concentration test the name differs, so both tests can
        // follow each other in one cast.
        e.checagens = false;
        // The roll gets the DC without its fixed 10: a DC of 17 passes 7.
        io.AbreTeste(TesteCDMagia(), 0, p.cd - 10);
        r.saida = TSaidaConjuracao::Teste;
        return r;
    }
    if (entrega)
        io.Entrega(r.alvos, r.rolaRM);

    // 23: the cast counted in its column, kept in the sheet for a player's class.
    r.conjuradas[coluna] += 1;
    // The result's counter rises for every source, but the sheet is written only for a player
    // character with a class, and not for spell-like abilities.
    if (p.personagemJogador && p.idClasse > 0 && !similar)
        io.GravaContadores(p.idClasse, TextoConjuradas(r.conjuradas));
    // 24-25: one prepared copy fewer.
    bool temDigito = std::any_of(p.edtPrep.begin(), p.edtPrep.end(), [](QChar c) { return c.isDigit(); });
    auto it = std::find_if(r.preparadas.begin(), r.preparadas.end(), [&](const TPreparada &x) { return x.id == p.idMagia; });
    if (temDigito && it != r.preparadas.end()) {
        // A quantity of 0 or less is treated as one copy, so the entry is removed; 3 becomes 2 and
        // 1 removes it.
        const int n = std::max(1, it->quantidade) - 1;
        if (n <= 0)
            r.preparadas.erase(it);
        else
            it->quantidade = n;
        io.GravaPreparadas(r.preparadas);
    }
    // The field's own number goes down separately from the list: "3" becomes "2", "1" becomes
    // empty, and a text that is no whole number above 0 stays as it was.
    if (const std::optional<int> n = inteiroConj(p.edtPrep); n && *n > 0)
        r.edtPrep = *n == 1 ? QString() : QString::number(*n - 1);
    r.saida = entrega ? TSaidaConjuracao::Concluida : TSaidaConjuracao::Falhou;
    return r;
}

}

/*
 * Turns the creature summary and the player characters' summaries into comparable combatants, then
 * writes a page estimating how many rounds either side needs to drop the other. EntradaChanceAtual
 * gathers the pane's state and the campaign's characters; CriaturaChance and PersonagemChance
 * reduce the summaries to TCombatente, with contaEntrada working out the attacks for both.
 * DanoEsperado weighs damage by hit chance and Rodadas converts it into rounds. ChanceVitoria
 * prints the results through the shared page builder, which has to be opened before the first
 * field and closed on success and on error alike. Row lookups go through TFontesChance, so other
 * sources can replace the rules database.
 */
#include "ChanceCombate.h"

#include "Beneficios.h"
#include "Consulta.h"
#include "FrmModulo.h"
#include "IBancoRegras.h"
#include "Numeros.h"
#include "Pagina.h"
#include "ResumoCriatura.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Criaturas {

namespace {

using Uteis::THtml;

int inteiroChance(const QString &t, int padrao = 0)
{
    // Only the start of the text is read, so "9 T:10 S:9" gives 9 and "+3 x" gives 3; text that
    // starts with anything else gives padrao. Digits too large for an int give 0, not padrao,
    // because the pattern still matches.
    static const QRegularExpression numero(QStringLiteral("^\\s*([-+]?\\d+)"));
    const QRegularExpressionMatch m = numero.match(t);
    return m.hasMatch() ? m.captured(1).toInt() : padrao;
}

// Count and die of "NdS"; false for any other text.
bool dadosChance(const QString &dados, int &n, int &s)
{
    // The pattern is anchored at both ends, so "2d8" and "2 d 8" pass while "2d8+3" is refused. On
    // refusal n and s keep the values the caller gave them.
    static const QRegularExpression forma(QStringLiteral("^\\s*(\\d+)\\s*d\\s*(\\d+)\\s*$"));
    const QRegularExpressionMatch m = forma.match(dados);
    if (!m.hasMatch())
        return false;
    n = m.captured(1).toInt();
    s = m.captured(2).toInt();
    return true;
}

QString sinalChance(int v)
{
    // Negative numbers already carry their sign; zero comes out as "+0".
    return v < 0 ? QString::number(v) : QLatin1Char('+') + QString::number(v);
}

// The damage bonus as the attack lines write it: "+3", "-1", nothing for 0.
QString bonusChance(int v)
{
    return v == 0 ? QString() : sinalChance(v);
}

TRegistroCriatura registroChance(Sql::Comando &q)
{
    // Only the first row is taken, so a query's ORDER BY decides which one counts. NULL becomes an
    // empty text and a missing row gives an empty record, so callers test a value for emptiness
    // without telling these cases apart.
    TRegistroCriatura r;
    if (q.step())
        for (int c = 0; c < q.colunas(); ++c)
            r.insert(q.nome(c), q.nulo(c) ? QString() : q.texto(c).trimmed());
    return r;
}

// Who is reading the entries: the creature looks up its own natural attacks and adds its
// attack benefits; a character does neither.
struct TLeitorAtaques {
    // Held by reference: the reader must not outlive the fontes it was built from, which holds
    // while it stays local to CriaturaChance or PersonagemChance.
    const TFontesChance &fontes;
    QString tamanhoAlvo;
    const TEntradaChance *criatura = nullptr;
    int beneficio = 0;
};

// Works in three stages: choose the row that supplies the damage, compute the to-hit from the
// ability the entry names, then derive the dice, the maximum and the average. The combatant's
// modifiers and base attack must already be filled in, since they are read here.
void contaEntrada(TCombatente &c, const TAtaqueResumo &a, const TLeitorAtaques &l)
{
    const QString id = a.idItem.trimmed();
    // An item counts once per combatant: the first entry with its id wins and later ones are
    // ignored, whatever their bonuses. Entries without an id are dropped.
    if (id.isEmpty() || c.itensContados.contains(id))
        return;
    // Inserting at the lower bound keeps the list sorted as text, so "10" comes before "9".
    c.itensContados.insert(std::lower_bound(c.itensContados.begin(), c.itensContados.end(), id), id);

    const qint64 idItem = inteiroChance(id);
    TEstimativaAtaque e;
    e.idItem = id;
    e.tipo = a.Iterativo() ? QStringLiteral("BA") : a.tipo;
    // A source left unset acts like a row that was not found, giving an empty record.
    TRegistroCriatura linha = l.fontes.item ? l.fontes.item(idItem) : TRegistroCriatura();
    e.nome = linha.value(QStringLiteral("ITEM"));
    const bool natural = linha.value(QStringLiteral("TAMANHO")) == QLatin1String("Natural");
    bool fixo = false;
    // For a creature, an item row without a damage value is also looked up among the attack rows,
    // even when it is not marked Natural.
    if (l.criatura && (natural || linha.value(QStringLiteral("DANO")).isEmpty())) {
        // A natural attack's damage is the creature's own, not the generic dice of its item
        // row: the dice of the creature's attack row, or of its template's, or the fixed
        // figure the row prints in their place, as the stat block's line says.
        const TRegistroCriatura propria = l.fontes.ataqueCriatura
                                              ? l.fontes.ataqueCriatura(idItem, inteiroChance(l.criatura->idCriatura))
                                              : TRegistroCriatura();
        TRegistroCriatura achada = propria;
        // Templates are consulted only when the creature's own row has no die, the first template
        // before the second, and the search stops at the first row with one.
        if (achada.value(QStringLiteral("DADO")).isEmpty())
            for (const QString &modelo : {l.criatura->idModelo1, l.criatura->idModelo2}) {
                const qint64 idModelo = inteiroChance(modelo);
                if (idModelo <= 0 || !l.fontes.ataqueModelo)
                    continue;
                achada = l.fontes.ataqueModelo(idItem, idModelo);
                if (!achada.value(QStringLiteral("DADO")).isEmpty())
                    break;
            }
        // A fixed figure is accepted only from the creature's own row, never from a template's. It
        // also takes precedence over dice found in a template.
        fixo = natural && !propria.isEmpty() &&
               !DanoFixoLinha(propria.value(QStringLiteral("QTD_DADO")), propria.value(QStringLiteral("DADO")),
                              propria.value(QStringLiteral("BONUS")))
                    .isEmpty();
        if (fixo)
            linha = propria;
        // A natural row without dice nor figure keeps its item's dice, as the stat block does.
        else if (!achada.value(QStringLiteral("DADO")).isEmpty() || !natural || linha.value(QStringLiteral("DANO")).isEmpty())
            linha = achada;
    }
    // Read after the row has been settled, because XFOR comes from whichever row was chosen above.
    // An XFOR with a digit in it replaces the entry's multiplier; otherwise the entry's own stays.
    double multiplicador = a.multiplicador;
    const QString xfor = linha.value(QStringLiteral("XFOR"));
    if (!Uteis::DigitsOnly(xfor).isEmpty())
        multiplicador = Uteis::TextToFloat(xfor, 0);

    // Both branches give a whole number, so a character's base attack of 4.5 adds 4 to the roll.
    const int bba = l.criatura ? c.bba : int(Uteis::Trunca(c.bbaReal));
    // DF uses the better of modFor and modDes, D only modDes and F only modFor. With any other
    // value the entry's attack figure stands alone, without ability, base attack or benefit.
    if (a.habilidade == QLatin1String("DF"))
        e.acerto = a.ataque + std::max(c.modFor, c.modDes) + bba + l.beneficio;
    else if (a.habilidade == QLatin1String("D"))
        e.acerto = a.ataque + c.modDes + bba + l.beneficio;
    else if (a.habilidade == QLatin1String("F"))
        e.acerto = a.ataque + c.modFor + bba + l.beneficio;
    else
        e.acerto = a.ataque;

    if (fixo) {
        // The summary's entry holds the figure as its damage; it takes no Strength.
        e.danoFixo = true;
        // The quantity only changes the name, as in "2 " before it; the entry still counts as one
        // attack in the expected damage.
        const int qtd = inteiroChance(linha.value(QStringLiteral("QTD")));
        if (qtd >= 2)
            e.nome = QString::number(qtd) + QLatin1Char(' ') + e.nome;
    } else if (!linha.value(QStringLiteral("DANO")).isEmpty()) {
        // The dice text is adjusted from the item's size to the wielder's and feeds the damage
        // figures. The count and die stored next to it stay as the row writes them and serve only
        // the character's best-attack line.
        e.dados = Uteis::DamageBySize(linha.value(QStringLiteral("QTDD")), linha.value(QStringLiteral("DANO")),
                                      linha.value(QStringLiteral("TAMANHO")), l.tamanhoAlvo);
        e.qtdDados = inteiroChance(linha.value(QStringLiteral("QTDD")));
        e.dado = inteiroChance(Uteis::DigitsOnly(linha.value(QStringLiteral("DANO"))));
    } else if (!linha.value(QStringLiteral("DADO")).isEmpty()) {
        // Attack rows name their columns differently from item rows, QTD_DADO and DADO instead of
        // QTDD and DANO, and their dice are passed on with the size "Natural".
        e.dados = Uteis::DamageBySize(linha.value(QStringLiteral("QTD_DADO")), linha.value(QStringLiteral("DADO")),
                                      QStringLiteral("Natural"), l.tamanhoAlvo);
        e.qtdDados = inteiroChance(linha.value(QStringLiteral("QTD_DADO")));
        e.dado = inteiroChance(Uteis::DigitsOnly(linha.value(QStringLiteral("DADO"))));
        // Two claws are shown as such and count as one attack.
        const int qtd = inteiroChance(linha.value(QStringLiteral("QTD")));
        if (l.criatura && qtd >= 2)
            e.nome = QString::number(qtd) + QLatin1Char(' ') + e.nome;
    }
    // The fraction is dropped, as the stat block's attack lines do.
    e.bonusDano = e.danoFixo ? a.dano : multiplicador > 0 ? int(Uteis::Trunca(c.modFor * multiplicador)) : 0;
    int n = 0, s = 0;
    // Text that is not plain "NdS" is cleared so the page does not print it. The count and die
    // then stay 0, leaving the bonus as the whole damage, which is also how a fixed figure passes
    // through here.
    if (!dadosChance(e.dados, n, s))
        e.dados.clear();
    e.danoMaximo = n * s + e.bonusDano;
    // For 1d6 with a bonus of 3 the maximum is 6 + 3 = 9, and the average is 3.5 cut to 3, plus 3,
    // giving 6. The cut comes before the bonus is added.
    e.danoMedio = int(Uteis::Trunca(n * (s + 1) / 2.0)) + e.bonusDano;
    c.ataques << e;
}

void campoValor(const QString &rotulo, const THtml &valor)
{
    Uteis::BuildPage(QStringLiteral("CampoValor"), rotulo, valor);
}

void campoValor(const QString &rotulo, const QString &valor = QString())
{
    Uteis::BuildPage(QStringLiteral("CampoValor"), rotulo, valor);
}

void salto()
{
    Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
}

THtml demoraria(const QString &verbo, int rMax, int rMedio, const QString &alvo)
{
    // Only the target's name is bold; the verb and the two round counts are plain text. The count
    // from maximum damage comes first, so it is normally the smaller one.
    return THtml::Texto(verbo + QString::number(rMax) + QStringLiteral(" e ") + QString::number(rMedio) +
                        QStringLiteral(" Rodadas para derrubar ")) +
           THtml::Negrito(alvo) + THtml::Texto(QStringLiteral("."));
}

// "attack +8/3 2d8+7"
QString linhaAtaque(const TEstimativaAtaque &a, bool iterativo, double bba)
{
    // Returns the name and the to-hit figures only; callers append the damage. A to-hit of 8 with
    // a base attack of 11 reads "+8/3/-2": the first figure gets a plus sign, the later ones do
    // not.
    QString t = a.nome + QLatin1Char(' ') + sinalChance(a.acerto);
    if (iterativo) {
        if (bba > 5)
            t += QLatin1Char('/') + QString::number(a.acerto - 5);
        if (bba > 10)
            t += QLatin1Char('/') + QString::number(a.acerto - 10);
        if (bba > 15)
            t += QLatin1Char('/') + QString::number(a.acerto - 15);
    }
    return t;
}

THtml defesas(const TCombatente &c)
{
    return THtml::Negrito(QStringLiteral("PV:")) + THtml::Texto(QLatin1Char(' ') + QString::number(c.pv) + QStringLiteral(", ")) +
           THtml::Negrito(QStringLiteral("CA:")) + THtml::Texto(QLatin1Char(' ') + c.textoCa);
}

}

int ChanceAcerto(int acerto, int ca)
{
    // Counts the faces of a d20 that hit, at 5 % a face. A bonus of 5 against 15 needs a 10 or
    // more, which is 11 faces: (5 - 15 + 21) * 5 = 55. The clamp keeps one face for a certain miss
    // and one for a certain hit.
    return std::clamp((acerto - ca + 21) * 5, 5, 95);
}

QString ChanceResistencia(int resistencia, int cd)
{
    // Same count of faces as ChanceAcerto: a save of 4 against 15 needs an 11 or more, so (4 - 15
    // + 21) * 5 = 50.
    return QString::number(std::clamp((resistencia - cd + 21) * 5, 5, 95)) + QLatin1Char('%');
}

TDanoEsperado DanoEsperado(const QVector<TEstimativaAtaque> &ataques, int ca)
{
    // An attack with maximum 11 and average 7 that hits 55 % of the time adds 6.05 and 3.85. An
    // empty list gives zero for both.
    TDanoEsperado r;
    for (const TEstimativaAtaque &a : ataques) {
        const double chance = ChanceAcerto(a.acerto, ca) / 100.0;
        r.maximo += a.danoMaximo * chance;
        r.medio += a.danoMedio * chance;
    }
    return r;
}

// Reduction and regeneration are taken once from the round's total, not from each attack. With
// superaRd the reduction is left out but regeneration still counts.
int Rodadas(double dano, int pv, int rd, int regeneracao, bool superaRd)
{
    rd = std::max(rd, 0);
    regeneracao = std::max(regeneracao, 0);
    // The fraction is cut before comparing, so 5.9 damage against a reduction of 5 never drops the
    // defender.
    if (Uteis::Trunca(dano) <= (superaRd ? regeneracao : rd + regeneracao))
        return kNuncaDerruba;
    // The damage is rounded after the reduction and before regeneration comes off. The check below
    // keeps the division from meeting zero or a negative number.
    const double porRodada = Uteis::ArredondaPar(superaRd ? dano : dano - rd) - regeneracao;
    if (porRodada <= 0)
        return kNuncaDerruba;
    // A started round counts whole: 11.4 damage against a reduction of 5 leaves 6 a round, so 20
    // points take 4 rounds. A defender already at 0 or below needs none.
    return pv <= 0 ? 0 : int(std::ceil(pv / porRodada));
}

QVector<TEstimativaAtaque> AtaquesNaRodada(const TEstimativaAtaque &melhor, int bba)
{
    // Three further attacks is the ceiling. With a base attack of 11 and a to-hit of 14 the round
    // holds three attacks, at 14, 9 and 4, with unchanged damage; below 6 it holds just the best
    // attack.
    const int extras = bba >= 16 ? 3 : bba >= 11 ? 2 : bba >= 6 ? 1 : 0;
    QVector<TEstimativaAtaque> r;
    for (int i = 0; i <= extras; ++i) {
        TEstimativaAtaque a = melhor;
        a.acerto -= 5 * i;
        r << a;
    }
    return r;
}

int MelhorAtaque(const QVector<TEstimativaAtaque> &ataques)
{
    if (ataques.isEmpty())
        return -1;
    // h follows the highest to-hit and d the highest maximum damage. The strict comparisons leave
    // a tie with the earlier entry.
    int h = 0, d = 0;
    for (int i = 1; i < ataques.size(); ++i) {
        if (ataques[i].acerto > ataques[h].acerto)
            h = i;
        if (ataques[i].danoMaximo > ataques[d].danoMaximo)
            d = i;
    }
    if (h == d)
        return h;
    const TEstimativaAtaque &ah = ataques[h], &ad = ataques[d];
    // Without damage to weigh, the surer hit wins.
    if (ad.danoMedio == 0)
        return h;
    // Every point of to-hit is 5 % of hit chance, against the share of damage given up.
    const double ganho = (ah.acerto - ad.acerto) * 5.0;
    // Attacks at +10 averaging 6 and at +7 averaging 10 give a gain of 15 against a loss of 40, so
    // the stronger one wins. If the first averaged 9 the loss would be 10 and the surer one would
    // win. A draw also goes to the surer hit.
    const double perda = (ad.danoMedio - ah.danoMedio) * 100.0 / ad.danoMedio;
    return ganho >= perda ? h : d;
}

int ClasseArmadura(const QString &ca)
{
    return inteiroChance(ca, 10);
}

int ReducaoDano(const QString &rd)
{
    // The slash is required: "5/Mágica" gives 5, while a bare "5" gives 0.
    const qsizetype barra = rd.indexOf(QLatin1Char('/'));
    return barra < 0 ? 0 : inteiroChance(rd.left(barra));
}

int ProdutoDados(const QString &dados)
{
    int n = 0, s = 0;
    // "2d8" gives 16, the highest roll of the dice without any bonus.
    return dadosChance(dados, n, s) ? n * s : 0;
}

// The creature's modifiers and base attack come from entrada, not from its summary, and must be in
// place before the attacks are counted.
TCombatente CriaturaChance(const TEntradaChance &entrada, const TFontesChance &fontes)
{
    const TResumoCriatura r = LeResumoCriatura(entrada.resumo);
    TCombatente c;
    c.nome = entrada.nome;
    c.pv = r.pv;
    c.textoCa = r.ca;
    c.ca = ClasseArmadura(r.ca);
    c.textoRd = r.rd;
    c.rd = ReducaoDano(r.rd);
    c.regeneracao = r.regeneracao;
    c.fortitude = r.fortitude;
    c.reflexos = r.reflexos;
    c.vontade = r.vontade;
    c.bba = entrada.bba;
    c.bbaReal = entrada.bba;
    c.modFor = entrada.modFor;
    c.modDes = entrada.modDes;
    // Looked up once and shared by the entries counted below; without a source the benefit is 0.
    const int beneficio = fontes.beneficioAtaque ? fontes.beneficioAtaque(entrada.dono) : 0;
    // Every entry the summary wrote: the unarmed strike (0) and the attack rows from 1.
    const TLeitorAtaques leitor{fontes, entrada.tamanho, &entrada, beneficio};
    for (const TAtaqueResumo &a : r.ataques)
        contaEntrada(c, a, leitor);
    return c;
}

// Unlike the creature, a character has its modifiers and base attack read from tags in its own
// summary.
TCombatente PersonagemChance(const TPersonagemChance &p, const TFontesChance &fontes)
{
    const QString &s = p.resumo;
    const TResumoCriatura r = LeResumoCriatura(s);
    TCombatente c;
    c.nome = p.nome;
    c.pv = r.pv;
    c.textoCa = r.ca;
    c.ca = ClasseArmadura(r.ca);
    c.textoRd = r.rd;
    c.rd = ReducaoDano(r.rd);
    c.textoRm = Uteis::GetTag(s, QStringLiteral("RM"));
    c.textoRca = Uteis::GetTag(s, QStringLiteral("RCA"));
    c.regeneracao = r.regeneracao;
    c.fortitude = r.fortitude;
    c.reflexos = r.reflexos;
    c.vontade = r.vontade;
    // The fraction is kept for the best-attack line, while the truncated copy decides how many
    // attacks a round holds.
    c.bbaReal = Uteis::TextToFloat(Uteis::GetTag(s, QStringLiteral("BBA")), 0);
    c.bba = int(Uteis::Trunca(c.bbaReal));
    // A score the summary does not hold counts as no modifier, not as a score of 0.
    const auto modificador = [&](const char *tag) {
        const QString v = Uteis::GetTag(s, QLatin1String(tag)).trimmed();
        // Text without a digit is treated like a missing score, but a written "0" is a real score
        // and gets its modifier.
        return v.isEmpty() || Uteis::DigitsOnly(v).isEmpty() ? 0 : Uteis::AbilityModifier(inteiroChance(v));
    };
    c.modFor = modificador("FOR");
    c.modDes = modificador("DES");
    // The summary's saves leave out the ability, which the tracker adds as it reads them.
    c.fortitude += modificador("CON");
    c.reflexos += c.modDes;
    c.vontade += modificador("SAB");
    // Characters are taken as medium-sized. The criatura pointer stays null, which skips the
    // natural attack lookups and the quantity taken from attack rows.
    const TLeitorAtaques leitor{fontes, QStringLiteral("Médio")};
    // Entry 0, the unarmed strike, is left out for characters, so one with no other attack ends up
    // with an empty list.
    for (const TAtaqueResumo &a : r.ataques)
        if (a.numero >= 1)
            contaEntrada(c, a, leitor);
    return c;
}

TFontesChance FontesChancePadrao()
{
    TFontesChance f;
    f.item = [](qint64 id) {
        Sql::Comando q = Regras::Banco().Prepara(QStringLiteral("SELECT * FROM item WHERE ID = ?"));
        q.bind(1, id);
        return registroChance(q);
    };
    // The first attack row of the item for the creature (ID_MON) or for a template (ID_MOD).
    const auto ataque = [](const QString &sql, qint64 idItem, qint64 dono) {
        Sql::Comando q = Regras::Banco().Prepara(sql);
        q.bind(1, idItem);
        q.bind(2, dono);
        return registroChance(q);
    };
    // The helper is captured by copy because the returned functions are used after this one has
    // ended.
    f.ataqueCriatura = [ataque](qint64 idItem, qint64 idCriatura) {
        // With only the first row read, the lowest ORD decides, and the lowest ID among equals.
        return ataque(QStringLiteral("SELECT * FROM monstro_atq WHERE ID_ARM = ? AND ID_MON = ? ORDER BY ORD, ID"), idItem,
                      idCriatura);
    };
    f.ataqueModelo = [ataque](qint64 idItem, qint64 idModelo) {
        return ataque(QStringLiteral("SELECT * FROM monstro_atq WHERE ID_ARM = ? AND ID_MOD = ? ORDER BY ORD, ID"), idItem,
                      idModelo);
    };
    f.beneficioAtaque = [](const QString &dono) {
        return Uteis::SumBenefits(QStringLiteral("<AC>"), QStringLiteral("1"), dono, QStringLiteral("M"));
    };
    return f;
}

QString ChanceVitoria(const TEntradaChance &entrada, const TFontesChance &fontes)
{
    try {
        // Combatants are built before the page is opened, so an error while reading rows leaves no
        // page begun here to close.
        const TCombatente m = CriaturaChance(entrada, fontes);
        QVector<TCombatente> pjs;
        for (const TPersonagemChance &p : entrada.personagens)
            pjs << PersonagemChance(p, fontes);
        // Decides the number of scenarios: two for a creature without reduction, four otherwise,
        // with the duels numbered before the group fights.
        const bool temRd = m.rd >= 1;

        Uteis::BuildPage(QStringLiteral("Iniciar"));
        campoValor(QStringLiteral("Estatísticas Básicas"));
        campoValor(QStringLiteral("Monstro: "), m.nome);
        THtml def = defesas(m);
        if (!entrada.qualidadesEspeciais.trimmed().isEmpty())
            def += THtml::Texto(QStringLiteral(", ") + entrada.qualidadesEspeciais);
        campoValor(QStringLiteral("Defesas:"), def);
        QStringList lista;
        // A fixed figure is printed as the damage itself, without a sign; otherwise the dice are
        // followed by the signed bonus.
        for (const TEstimativaAtaque &a : m.ataques)
            lista << linhaAtaque(a, a.tipo == QLatin1String("BA"), m.bba) + QLatin1Char(' ') +
                         (a.danoFixo ? QString::number(a.bonusDano) : a.dados + bonusChance(a.bonusDano));
        campoValor(QStringLiteral("Ataque Total:"), lista.join(QStringLiteral(", ")));
        salto();

        campoValor(QStringLiteral("Personagens: "));
        // Each character's attacks in a round, from its best attack.
        QVector<QVector<TEstimativaAtaque>> rodada;
        for (const TCombatente &p : pjs) {
            campoValor(p.nome);
            THtml d = defesas(p);
            if (!p.textoRd.isEmpty())
                d += THtml::Texto(QStringLiteral(", ")) + THtml::Negrito(QStringLiteral("RD:")) + THtml::Texto(QLatin1Char(' ') + p.textoRd);
            if (!p.textoRm.isEmpty())
                d += THtml::Texto(QStringLiteral(", ")) + THtml::Negrito(QStringLiteral("RM:")) + THtml::Texto(QLatin1Char(' ') + p.textoRm);
            if (!p.textoRca.isEmpty())
                d += THtml::Texto(QStringLiteral(", ")) + THtml::Negrito(QStringLiteral("Cura Acelerada:")) +
                     THtml::Texto(QLatin1Char(' ') + p.textoRca);
            campoValor(QStringLiteral("Defesas:"), d);
            const int melhor = MelhorAtaque(p.ataques);
            if (melhor < 0) {
                campoValor(QStringLiteral("Melhor Ataque: "), QStringLiteral("-"));
                // The empty round keeps rodada in step with pjs, which the scenarios index
                // together. Such a character deals no damage and gets kNuncaDerruba against the
                // creature.
                rodada << QVector<TEstimativaAtaque>();
            } else {
                const TEstimativaAtaque &a = p.ataques[melhor];
                // An attack without dice shows none, not "0d0".
                const QString dados = a.qtdDados > 0 && a.dado > 0
                                          ? QString::number(a.qtdDados) + QLatin1Char('d') + QString::number(a.dado)
                                          : QString();
                campoValor(QStringLiteral("Melhor Ataque: "),
                           linhaAtaque(a, true, p.bbaReal) + QLatin1Char(' ') + dados + bonusChance(a.bonusDano));
                rodada << AtaquesNaRodada(a, p.bba);
            }
            salto();
        }

        int cenario = 0;
        // Filled in by umContraUm and read by grupo, so the duels must run before the group
        // fights.
        QVector<int> rMaxCriatura(pjs.size(), kNuncaDerruba);
        const auto umContraUm = [&](bool supera, const QString &texto) {
            campoValor(QString::number(++cenario) + QStringLiteral("º Cenário:"), texto);
            for (int i = 0; i < pjs.size(); ++i) {
                const TCombatente &p = pjs[i];
                // The creature uses its whole list of counted attacks in a round, while a
                // character repeats its best attack with falling to-hit.
                const TDanoEsperado em = DanoEsperado(m.ataques, p.ca);
                // The same supera applies in both directions, to the character's reduction here
                // and to the creature's below.
                rMaxCriatura[i] = Rodadas(em.maximo, p.pv, p.rd, p.regeneracao, supera);
                campoValor(m.nome + QLatin1Char(':'),
                           demoraria(QStringLiteral("Demoraria entre "), rMaxCriatura[i],
                                     Rodadas(em.medio, p.pv, p.rd, p.regeneracao, supera), p.nome));
                const TDanoEsperado ep = DanoEsperado(rodada[i], m.ca);
                campoValor(p.nome + QLatin1Char(':'),
                           demoraria(QStringLiteral("Demoraria entre "), Rodadas(ep.maximo, m.pv, m.rd, m.regeneracao, supera),
                                     Rodadas(ep.medio, m.pv, m.rd, m.regeneracao, supera), m.nome));
            }
        };
        const auto grupo = [&](bool supera, const QString &texto) {
            salto();
            campoValor(QString::number(++cenario) + QStringLiteral("º Cenário:"), texto);
            // The party's expected damage is added up first, so the creature's reduction and
            // regeneration come off the joint total once a round.
            TDanoEsperado e;
            for (const QVector<TEstimativaAtaque> &r : rodada)
                e += DanoEsperado(r, m.ca);
            const int cMax = Rodadas(e.maximo, m.pv, m.rd, m.regeneracao, supera);
            const int cMedio = Rodadas(e.medio, m.pv, m.rd, m.regeneracao, supera);
            campoValor(QStringLiteral("Jogadores:"), demoraria(QStringLiteral("Demorariam entre "), cMax, cMedio, m.nome));
            QStringList vencidos;
            // Lists the characters the creature could drop, at maximum damage, within the rounds
            // the party needs at average damage.
            for (int i = 0; i < pjs.size(); ++i)
                if (rMaxCriatura[i] <= cMedio)
                    vencidos << pjs[i].nome;
            campoValor(m.nome + QLatin1Char(':'), QStringLiteral("Se ") + m.nome +
                                                      QStringLiteral(" focar em apenas um personagem neste tempo, ele "
                                                                     "poderia derrotar: ") +
                                                      vencidos.join(QStringLiteral(" ou ")));
        };

        umContraUm(false, temRd ? QStringLiteral("Luta Franca 1x1 de cada Jogador contra a Criatura, Sem uso de Habilidades "
                                                 "e NÃO Superando a Redução de Dano.")
                                : QStringLiteral("Luta Franca 1x1 de cada Jogador contra a Criatura, Sem uso de Habilidades."));
        if (temRd) {
            salto();
            umContraUm(true, QStringLiteral("Luta Franca 1x1 de cada Jogador contra a Criatura, Sem uso de Habilidades e "
                                            "Superando as Reduções de Dano."));
        }
        grupo(false, temRd ? QStringLiteral("Todos Jogador contra a Criatura, Sem uso de Habilidades e NÃO Superando a "
                                            "Redução de Dano.")
                           : QStringLiteral("Todo Jogador contra a Criatura, Sem uso de Habilidades."));
        if (temRd)
            grupo(true, QStringLiteral("Todos Jogador contra a Criatura, Sem uso de Habilidades e Superando a Redução de Dano."));

        salto();
        // The added comma makes the split end in an empty piece, which the loop below leaves out:
        // "a,b," gives a, b and an empty text.
        const QString especiais = entrada.ataquesEspeciais + QLatin1Char(',');
        if (especiais.contains(QStringLiteral("CD"))) {
            campoValor(QStringLiteral("Ataques Especiais de ") + m.nome + QLatin1Char(':'),
                       QStringLiteral("Chance dos Jogadores Superarem a CD"));
            const QStringList pedacos = especiais.split(QLatin1Char(','));
            for (qsizetype k = 0; k + 1 < pedacos.size(); ++k) {
                const QString &p = pedacos[k];
                if (!p.contains(QStringLiteral("CD")))
                    continue;
                // The slice starts one character into the match, so "CD 15" yields "D 15" and its
                // digits give 15.
                const qsizetype pos = p.indexOf(QStringLiteral("CD "));
                const int cd = pos < 0 ? 0 : inteiroChance(Uteis::DigitsOnly(p.mid(pos + 1, 4)));
                // A difficulty that names no save is a Will save.
                const int qual = p.contains(QStringLiteral("Fortitude")) ? 0 : p.contains(QStringLiteral("Reflexos")) ? 1 : 2;
                QStringList partes;
                for (const TCombatente &pj : pjs) {
                    const int resistencia = qual == 0 ? pj.fortitude : qual == 1 ? pj.reflexos : pj.vontade;
                    partes << pj.nome + QStringLiteral(" (") + sinalChance(resistencia) + QStringLiteral("): ") +
                                  ChanceResistencia(resistencia, cd);
                }
                campoValor(p + QStringLiteral(": "), partes.join(QStringLiteral(", ")) + QLatin1Char('.'));
            }
        }

        salto();
        campoValor(QStringLiteral("Considerações:"),
                   QStringLiteral("Estas Simulações levam em conta o dano médio baseado na chance de acerto. Não considera "
                                  "Acertos Críticos, Ações e Habilidades que aumentam acerto ou dano, vale a pena lembrar que o "
                                  "uso de habilidades e magias alteram drasticamente qualquer chance de vitória ou derrota, "
                                  "portanto estas estatísticas são apenas um auxilio."));
        return Uteis::FecharPagina();
    } catch (...) {
        // Closes a half-built page before passing the error on, so its content does not stay in
        // the shared builder. An error raised before the page was begun has nothing to close.
        if (Uteis::PaginaEmConstrucao())
            Uteis::FecharPagina();
        throw;
    }
}

QVector<TPersonagemChance> PersonagensCampanha(const QString &idCampanha)
{
    QVector<TPersonagemChance> r;
    // The condition gets the number parsed from the id, not the text received. An id that does not
    // parse gives an empty list, not an error.
    const auto cmp = Uteis::IdValido(idCampanha);
    if (!cmp)
        return r;
    // The failure count is compared before and after the read, so a failed query raises an error
    // instead of passing for a campaign without characters.
    const int falhas = Uteis::Modulo()->Falhas();
    Uteis::RecordReader rr(Uteis::SelectRows(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("ID,NOME"),
                                             QStringLiteral("TP = 'PDJ' and ID_CMP = ") + QString::number(*cmp), QString()));
    if (Uteis::Modulo()->Falhas() != falhas)
        throw std::runtime_error("os personagens da campanha não puderam ser lidos.");
    while (rr.next())
        r << TPersonagemChance{rr.value(u"ID").trimmed(), rr.value(u"NOME"), QString()};
    // Returning here means a campaign without characters does not need a readable combat document.
    if (r.isEmpty())
        return r;
    // A copy of the combat document of the report's own: the program-wide one may hold the
    // tracker's unsaved changes.
    IniStore ini;
    if (!Uteis::LerINI(ini))
        throw std::runtime_error("o documento de combate da campanha não pôde ser lido.");
    // The summary is looked up by character id: id 12 reads the entry PDJ_12.
    for (TPersonagemChance &p : r)
        p.resumo = Uteis::MemIniOp(ini, QStringLiteral("L"), QStringLiteral("PDJ"), QStringLiteral("PDJ_") + p.id);
    return r;
}

TEntradaChance EntradaChanceAtual()
{
    const TEstadoCriatura &e = EstadoCriatura();
    TEntradaChance r;
    r.resumo = e.resumo;
    r.nome = e.registro.value(QStringLiteral("MONSTRO"));
    // The size of the build, as the stat block's attack lines use it.
    r.tamanho = e.tamanho.isEmpty() ? e.registro.value(QStringLiteral("TAMANHO")) : e.tamanho;
    r.idCriatura = e.id;
    r.idModelo1 = e.idModelo1;
    r.idModelo2 = e.idModelo2;
    // The first two modifiers of the build are the ones the attacks use, modFor and then modDes.
    r.modFor = e.regras().modificadores[0];
    r.modDes = e.regras().modificadores[1];
    r.bba = int(Uteis::Trunca(e.regras().bba));
    r.dono = e.dono;
    r.ataquesEspeciais = e.ataquesEspeciais;
    r.qualidadesEspeciais = e.qualidadesEspeciais;
    r.personagens = PersonagensCampanha(Sessao().vID_CMP);
    return r;
}

QString ChanceVitoriaAtual(const TFontesChance &fontes)
{
    // The flag goes down on every way out, an error's too.
    struct TBaixaMontando {
        ~TBaixaMontando() { Sessao().vMontando = false; }
    } baixa;
    // The input is gathered inside the guard's lifetime, so an error from reading the campaign
    // also clears the flag. On success it clears only after the page has been produced.
    return ChanceVitoria(EntradaChanceAtual(), fontes);
}

}

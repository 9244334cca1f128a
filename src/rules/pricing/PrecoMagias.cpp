/*
 * Prices items built around spells: rods, staffs, and the four single-spell kinds (potion, wand,
 * scroll, paid casting). The shared core is circle times caster level times a rate, plus costly
 * components and XP, with metamagic feats raising the circle first. Rods and staffs also carry a
 * value of their own as objects, while the single-spell kinds share one function driven by a table
 * of rules. Each calculator builds its name, detail text and code struct along with the price.
 * Detail lines start with "\r", and the leading ones are stripped at the end.
 */
#include "PrecoMagias.h"

#include "Numeros.h"
#include "PrecoComum.h"
#include "RegrasPreco.h"
#include "Texto.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace Preco {

namespace {

// Works on a copy because QString::remove changes the string in place.
QString SemEstrelaMagias(const QString &nome)
{
    return QString(nome).remove(u'*').trimmed();
}

// The spell level of a class entry: its digits, the fallback when it has none.
int CirculoMagias(const QString &entrada, int seNada)
{
    // Only the text after the first "_" is read, so a digit in the class part cannot be taken for
    // the level: "Mag_3º Niv" gives 3. Without "_" the whole entry is searched.
    const qsizetype p = entrada.indexOf(u'_');
    return Comum::DigitosArma(p < 0 ? entrada : entrada.mid(p + 1), seNada);
}

int IdTalentoMagias(IDadosPreco &d, const QString &nome)
{
    // No name gives 0 without a lookup, which MetaMagias reads as no feat.
    return nome.isEmpty() ? 0 : d.Talento(nome).id;
}

// The metamagic group of a spell and the levels its feats add; the second feat counts
// only with the first.
struct TMetaMagias {
    TGrupoMeta grupo;
    int aumento = 0;
};
TMetaMagias MetaMagias(IDadosPreco &d, int idMagia, int t1, int t2)
{
    TMetaMagias r;
    r.grupo.idMagia = idMagia;
    // The group comes back without feats and the increase stays 0. Callers test talento1 before
    // adding a group to the code, so a spell without metamagic leaves none there.
    if (t1 <= 0)
        return r;
    r.grupo.talento1 = t1;
    r.aumento += ValorENM(d.TalentoPorId(t1).beneficios);
    if (t2 > 0) {
        r.grupo.talento2 = t2;
        r.aumento += ValorENM(d.TalentoPorId(t2).beneficios);
    }
    return r;
}

// The slot text is the caller's choice: a class entry, or the caster level for the kinds that do
// not show the class.
QString LinhaMagia(const QString &magia, bool epico, const QString &vaga, int nivel, double preco)
{
    return QStringLiteral("\rMagia: ") + magia + (epico ? QStringLiteral(" (Épico) ") : QStringLiteral(" ")) + vaga
        + QStringLiteral(" NC: ") + QString::number(nivel) + QStringLiteral("º ") + Valor2(preco) + QStringLiteral(" PO");
}

}

// ---- Rods

TResultadoPreco CalculaBAS(IDadosPreco &d, const TEscolhaBastao &e)
{
    TResultadoPreco r;
    QString nome = SemEstrelaMagias(e.nomeItem);
    QString detalhe;
    double p = 0;
    // This part sets the value of the rod as an object; it is stored as the mundane price before
    // the spell is added.
    switch (e.valor) {
    case TEscolhaBastao::Simples:
        detalhe = QStringLiteral("\rBastão sem valor agregado.");
        break;
    case TEscolhaBastao::Joia:
        p = std::max(0.0, Comum::NumeroArma(e.valorJoia));
        detalhe = QStringLiteral("\rPreço do Bastão: ") + Valor2(p) + QStringLiteral(" PO");
        break;
    case TEscolhaBastao::Arma: {
        p = e.idItem == 78 ? 90 : 1;
        // Quality 0 is plain, 1 is masterwork and 2 onwards is +1 onwards, hence the shift by one.
        const int b = e.qualidade - 1;
        if (e.qualidade < 1) {
            detalhe = QStringLiteral("\rPreço do Bastão: ") + Valor2(p) + QStringLiteral(" PO");
        } else if (e.qualidade == 1) {
            p += 300;
            detalhe = u'\r' + nome + QStringLiteral(" Obra-Prima: ") + Valor2(p) + QStringLiteral(" PO");
        } else {
            // Bonus squared times 2000 up to +5 and times 20000 above, plus 300 for masterwork.
            // Quality 3 is +2: 4 * 2000 + 300 = 8300, on top of the base price.
            p += b * b * (b <= 5 ? 2000.0 : 20000.0) + 300;
            detalhe = u'\r' + nome + QStringLiteral(" +") + QString::number(b) + QStringLiteral(": ") + Valor2(p) + QStringLiteral(" PO");
        }
        break;
    }
    }
    r.mundano = p;
    // Without a spell nothing new is written and the previous code is handed back; a spell
    // replaces it below.
    r.codigo = e.codigoAnterior;
    if (!e.magia.nome.trimmed().isEmpty()) {
        const TMagia m = d.Magia(e.magia.nome);
        double custo = Comum::DigitosArma(m.custoPO, 0);
        double xp = Comum::NumeroArma(m.compXP);
        const int nivel = Comum::DigitosArma(e.magia.nivel, 1);
        const TMetaMagias meta =
            MetaMagias(d, m.id, IdTalentoMagias(d, e.magia.meta1), IdTalentoMagias(d, e.magia.meta1.isEmpty() ? QString() : e.magia.meta2));
        const int circulo = CirculoMagias(e.magia.classe, 1) + meta.aumento;
        // Circle 0 counts as one half, or the spell would cost nothing. The test comes after the
        // metamagic increase, so a circle 0 spell raised by one level counts as a full 1.
        const double s = circulo == 0 ? 0.5 : circulo;
        const int dia = Comum::DigitosArma(e.dia, 5);
        const int cargas = Comum::DigitosArma(e.cargas, 50);
        double fator = 1, taxa = 0;
        TCodigoUmaMagia cod;
        cod.magia.idMagia = m.id;
        cod.magia.nivel = nivel;
        cod.magia.idClasse = d.ClassePorAbrev(AbrevEntrada(e.magia.classe));
        if (e.uso == TEscolhaBastao::PorDia) {
            // The rate is for five uses a day and shrinks or grows in proportion. Circle 3 at
            // caster level 5, three times a day: 3 * 5 * 1800 * 0.6 = 16200.
            fator = dia / 5.0;
            taxa = 1800;
            cod.magia.uso = TUso::porDia(dia);
            // Rounded to two places for the text only; the price uses the exact factor.
            if (fator != 1)
                detalhe += QStringLiteral("\rModificador de Uso Por Dia: Preço * ") + NumeroCurto(std::round(fator * 100) / 100);
        } else {
            // 750 buys 50 charges and scales with their number, so 20 charges give a rate of 300.
            taxa = e.uso == TEscolhaBastao::Cargas ? cargas * 750.0 / 50 : 0;
            cod.magia.uso = TUso::cargas(cargas);
            if (e.uso == TEscolhaBastao::Cargas)
                detalhe += QStringLiteral("\rModificador de ") + QString::number(cargas) + QStringLiteral(" Cargas: Preço / 2");
        }
        // A rod from charges pays its costly components once per charge; one with a daily
        // limit pays them as for 50 charges (only an unlimited item counts 100).
        const bool porCarga = e.uso != TEscolhaBastao::PorDia;
        const int vezes = porCarga ? cargas : 50;
        if (custo > 0) {
            custo *= vezes;
            detalhe += QStringLiteral("\rCusto em PO da Magia * ") + QString::number(vezes) + QStringLiteral(": ") + Valor2(custo);
        }
        if (xp > 0) {
            // Each XP is worth 5 gp per casting: 10 XP over 50 castings add 2500.
            xp *= 5.0 * vezes;
            detalhe += QStringLiteral("\rCusto em XP da Magia * 5 * ") + QString::number(vezes) + QStringLiteral(": ") + Valor2(xp);
        }
        const bool epico = circulo > 9;
        // The epic adjustment receives the whole sum, components and XP included, and depends on
        // the circle after metamagic.
        const double preco = Epico(s * nivel * taxa * fator + xp + custo, epico);
        p += preco;
        nome += QStringLiteral(" de ") + e.magia.nome.trimmed();
        detalhe += LinhaMagia(e.magia.nome, epico, e.magia.classe, nivel, preco);
        // Time and cost of creation are taken from the full price, the rod's own value included.
        detalhe += QStringLiteral("\r\rCriação:\rTempo para Criar o Bastão: ") + TextoDias(DiasCriacao(p))
            + QStringLiteral("\rCusto de Criação: ") + Valor2(p / 2)
            + QStringLiteral(" PO\rTalento Necessário para Criação: Criar Bastão.");
        if (meta.grupo.talento1 > 0)
            cod.metamagia << meta.grupo;
        r.codigo = EscreveBastao(cod);
    }
    while (detalhe.startsWith(u'\r'))
        detalhe.remove(0, 1);
    r.preco = p;
    r.nome = Uteis::ProperCase(nome);
    r.detalhe = detalhe;
    return r;
}

// ---- Staffs

TResultadoCajado CalculaCAJ(IDadosPreco &d, const TEscolhaCajado &e)
{
    TResultadoCajado r;
    QString nome = SemEstrelaMagias(e.nomeItem);
    QString detalhe;
    TCodigoCajado cod;
    // A text without digits is worth 0, and a negative number is raised to 0.
    double valor = Uteis::DigitsOnly(e.valor).isEmpty() ? 0 : std::max(0.0, Comum::NumeroArma(e.valor));
    // Here 0 already means masterwork and 1..10 are the bonuses themselves, unlike the rod's
    // quality, which is shifted by one.
    const int q = std::clamp(e.qualidade, 0, 10);
    if (q == 0) {
        valor += 300;
        detalhe = u'\r' + nome + QStringLiteral(" Obra-Prima: ") + Valor2(valor) + QStringLiteral(" PO");
    } else {
        const double bonus = q * q * (q <= 5 ? 2000.0 : 20000.0);
        valor += bonus + 300;
        detalhe = QStringLiteral("\rBônus de Melhoria +") + QString::number(q) + u' ' + NumeroCurto(bonus) + QStringLiteral(" PO");
    }
    cod.melhoria = q;

    r.linhas = e.linhas;
    // Spell prices are summed apart from the staff's own value, because the creation lines are
    // worked out from the spells alone.
    double total = 0;
    if (!r.linhas.isEmpty()) {
        // The edited spell's row takes the controls' values; the highest caster level.
        int c = 0;
        for (TLinhaGrade &l : r.linhas) {
            if (!e.magia.nome.isEmpty() && l[0] == e.magia.nome) {
                l[1] = e.magia.classe;
                l[2] = e.magia.nivel;
                // Blank charges are stored as 1, and the flag reports that the selection has to
                // follow.
                if (e.cargasEditadas.isEmpty()) {
                    l[3] = QStringLiteral("1");
                    r.selecionaUmaCarga = true;
                } else {
                    l[3] = e.cargasEditadas;
                }
                // The grid keeps feat ids as text, not names; they are read back as numbers when
                // the row is priced. A feat not found leaves the cell empty.
                const auto id = [&](const QString &n) {
                    const int t = IdTalentoMagias(d, n);
                    return t > 0 ? QString::number(t) : QString();
                };
                l[4] = id(e.magia.meta1);
                l[5] = e.magia.meta1.isEmpty() ? QString() : id(e.magia.meta2);
            }
            // One spell spending more than one charge clears the flag for the whole staff, and
            // with it the lower rates for the second and later spells.
            if (Comum::DigitosArma(l[3], 1) > 1)
                r.umaCarga = false;
            // Read after the edited row was refreshed, so a level just changed in the controls
            // counts towards the highest.
            c = std::max(c, Comum::DigitosArma(l[2], 1));
        }
        // Every spell at that level; costliest first, equal keys the later row first.
        struct TChave {
            // The sort key and the row's original position, which settles ties.
            int chave;
            int ordem;
            TLinhaGrade linha;
        };
        QList<TChave> chaves;
        for (int i = 0; i < r.linhas.size(); ++i) {
            TLinhaGrade l = r.linhas[i];
            l[2] = QString::number(c);
            const int circulo = CirculoMagias(l[1], 0);
            // The key is circle times the shared level, rounded down, without metamagic or
            // components. At level 8 a circle 3 spell gets 24 and a circle 0 spell 4.
            chaves.append({int(std::floor((circulo == 0 ? 0.5 : circulo) * c)), i, l});
        }
        // std::sort does not keep the order of equal elements, so the position is compared too.
        // The order matters because the rate below depends on it.
        std::sort(chaves.begin(), chaves.end(), [](const TChave &a, const TChave &b) {
            return a.chave != b.chave ? a.chave > b.chave : a.ordem > b.ordem;
        });
        // The rows are returned in pricing order and with the shared caster level, not as they
        // were entered.
        r.linhas.clear();
        QStringList nomes;
        int posicao = 0;
        for (const TChave &k : chaves) {
            const TLinhaGrade &l = k.linha;
            r.linhas << l;
            const TMagia m = d.Magia(l[0]);
            const int nivel = Comum::DigitosArma(l[2], 1);
            const int vezes = std::max(1, Comum::DigitosArma(l[3], 1));
            TEntradaMagia ent;
            ent.idMagia = m.id;
            ent.uso = TUso::cargas(vezes);
            ent.nivel = nivel;
            ent.idClasse = d.ClassePorAbrev(AbrevEntrada(l[1]));
            cod.magias << ent;
            const TMetaMagias meta = MetaMagias(d, m.id, Comum::DigitosArma(l[4], 0), Comum::DigitosArma(l[5], 0));
            if (meta.grupo.talento1 > 0)
                cod.metamagia << meta.grupo;
            const int circulo = CirculoMagias(l[1], 1) + meta.aumento;
            const double s = circulo == 0 ? 0.5 : circulo;
            // The first spell pays the full rate, the second three quarters and the rest half.
            // Three circle 3 spells at level 8, one charge each, cost 9000, 6750 and 4500 before
            // components. If any spell takes more charges, all pay 375.
            const double taxa = !r.umaCarga ? 375 : posicao == 0 ? 375 : posicao == 1 ? 281.25 : 187.5;
            ++posicao;
            double custo = Comum::DigitosArma(m.custoPO, 0);
            double xp = Comum::NumeroArma(m.compXP);
            if (custo > 0) {
                custo *= vezes;
                detalhe += QStringLiteral("\rCusto em PO da Magia * ") + l[3] + QStringLiteral(" : ") + Valor2(custo);
            }
            if (xp > 0) {
                xp *= 250.0 * vezes;
                detalhe += QStringLiteral("\rCusto em XP da Magia * 5 * ") + l[3] + QStringLiteral(": ") + Valor2(xp);
            }
            const bool epico = circulo > 9;
            double preco = s * nivel * taxa + xp + custo;
            if (vezes > 1)
                preco /= 2;
            preco = Epico(preco, epico);
            nomes << l[0];
            detalhe += LinhaMagia(l[0], epico, l[1], nivel, preco);
            total += preco;
        }
        // Spell names follow the sorted order, costliest key first.
        nome += QStringLiteral(" de ") + nomes.join(u'-');
    }
    detalhe += QStringLiteral("\r\rCriação:\rTempo para Criar o Cajado: ") + TextoDias(DiasCriacao(total))
        + QStringLiteral("\rCusto de Criação: ") + Valor2(total / 2)
        + QStringLiteral(" PO\rTalento Necessário para Criação: Criar Cajado.");
    while (detalhe.startsWith(u'\r'))
        detalhe.remove(0, 1);
    // The staff's own value, enhancement included, joins only now and is also what counts as
    // mundane.
    r.preco = total + valor;
    r.mundano = valor;
    r.nome = Uteis::ProperCase(nome);
    r.codigo = Escreve(cod);
    r.detalhe = detalhe;
    return r;
}

// ---- Potions, wands, scrolls and paid castings

namespace {

// What sets the four kinds apart.
struct TRegraUmaMagia {
    bool exigeClasse;  // prices only with a class entry
    int limite;        // highest circle; 0 none
    // Price per circle and caster level: a circle 1 potion at level 1 costs 50 and a circle 3 wand
    // at level 5 costs 11250.
    double taxa;
    // Each multiplier is spelled out in the text of its line, so the two have to change together.
    double multCusto;
    const char *linhaCusto;
    double multXP;
    const char *linhaXP;
    bool epico;
    bool vagaClasse; // the line shows the class entry; else the caster level
    const char *cabeca;
    const char *tempo; // "%1" the days; nullptr none
    const char *custo;
    const char *talento; // nullptr none
    const char *prefixo; // the name's start; nullptr the item's own name
    // Writes the code in the format of the kind, which spares the calculator a switch.
    QString (*escreve)(const TCodigoUmaMagia &);
};

const TRegraUmaMagia &RegraUmaMagia(TipoUmaMagia t)
{
    // A scroll and a paid casting pay a costly component in full, as a potion does.
    static const TRegraUmaMagia regras[4] = {
        {false, 3, 50, 1, "Custo em PO da Magia: ", 5, "Custo em XP da Magia * 5: ", false, true, "Criação:",
         "Tempo para Criar Poções é de 1 dia", "Custo de Criação: ", "Talento Necessário para Criação: Preparar Poção.", "Poção de ",
         &EscrevePocao},
        {true, 4, 750, 50, "Custo em PO da Magia * 50 : ", 250, "Custo em XP da Magia * 5 * 50: ", false, false, "Criação:",
         "Tempo para Criar a Varinha: %1", "Custo de Criação: ", "Talento Necessário para Criação: Criar Varinha.", nullptr,
         &EscreveVarinha},
        {true, 0, 25, 1, "Custo em PO da Magia: ", 5, "Custo em XP da Magia * 5: ", true, false, "Criação:",
         "Tempo para Escrever o Pergaminho: %1", "Custo de Criação: ",
         "Talento Necessário para Criação: Escrever Pergaminho.", "Pergaminho de ", &EscrevePergaminho},
        {true, 0, 10, 1, "Custo em PO da Magia: ", 5, "Custo em XP da Magia * 5: ", true, false, "Conjuração:", nullptr,
         "Custo de Conjuração: ", nullptr, "Conjuração de ", &EscreveConjuracao},
    };
    // The enum value is the index, so the rows must stay in the order of TipoUmaMagia.
    return regras[int(t)];
}

QString AlertaLimite(int limite, bool comTalento)
{
    const QString n = QString::number(limite);
    // Only potions (3) and wands (4) have a limit in the table, so the number is enough to choose
    // the wording.
    const QString linha = limite == 3 ? QStringLiteral("Poções não podem conter magias acima do 3º Círculo")
                                      : QStringLiteral("Varinhas não podem conter magias acima do ") + n + QStringLiteral("º Círculo");
    QString r = linha + QStringLiteral("\rOs Cálculos foram abortados!");
    if (comTalento)
        r = QStringLiteral("A soma do Círculo e dos talentos metamágicos ultrapassa o ") + n + QStringLiteral("º Círculo,\r") + r;
    return r;
}

}

// Sorts a spell by whether a potion can hold it. The tests run from the most decisive to the
// loosest: personal range, empty target, area, creature words. A target that matches none of them
// is refused as having no creature.
AlvoPocao AlvoDePocao(const QString &alcance, const QString &alvo)
{
    // Runs of spaces and line breaks collapse to one space, so the prefix tests below see uniform
    // text.
    const QString t = alvo.simplified().toLower();
    // Personal or touch ("Você ou a criatura tocada") may be drunk by another.
    if (alcance.trimmed().toUpper() == QStringLiteral("PESSOAL"))
        return t.startsWith(QStringLiteral("você ou ")) || t.startsWith(QStringLiteral("você e ")) ? AlvoPocao::Criaturas
                                                                                                 : AlvoPocao::Pessoal;
    if (t.isEmpty())
        return AlvoPocao::Criaturas;
    // An area or a conjured effect has no target to drink it, even when creatures stand in it.
    static const QRegularExpression area(QStringLiteral(
        "emanação|explosão|dispersão|\\bcone\\b|\\blinha|nuvem|neblina|muralha|convocad"));
    // Must come before the creature test: an area's text often mentions creatures too, and a cloud
    // around "criaturas" would otherwise pass.
    if (area.match(t).hasMatch())
        return AlvoPocao::SemCriatura;
    // Creatures, or an object an oil is applied to.
    static const QRegularExpression alvos(QStringLiteral(
        "criatura|humanoide|animal|animais|aliado|montaria|pessoa|morto-vivo|cadáver|objeto|\\barma\\b|clava|bordão|projéteis|tocad"));
    // "arma" is matched as a whole word so that "armadura" does not count.
    return alvos.match(t).hasMatch() ? AlvoPocao::Criaturas : AlvoPocao::SemCriatura;
}

TResultadoUmaMagia CalculaUmaMagia(IDadosPreco &d, const TEscolhaUmaMagia &e)
{
    TResultadoUmaMagia r;
    const TRegraUmaMagia &g = RegraUmaMagia(e.tipo);
    const QString magia = e.magia.nome.trimmed();
    r.codigo = e.codigoAnterior;
    if (magia.isEmpty()) {
        r.semMagia = true;
        return r;
    }
    const bool varinha = e.tipo == TipoUmaMagia::Varinha;
    QString nome = g.prefixo ? QString::fromUtf8(g.prefixo) : SemEstrelaMagias(e.nomeItem);
    TCodigoUmaMagia cod;
    TMaterial material;
    if (varinha && !e.material.isEmpty()) {
        material = d.Material(e.material);
        cod.idMaterial = material.id;
        if (!material.renomear.isEmpty())
            nome += u' ' + material.renomear;
    }
    // The wand's name before the spell is joined to it, shown when the circle limit refuses the
    // spell.
    const QString nomeBase = nome;
    if (!g.prefixo)
        nome += QStringLiteral(" de ");
    nome += magia;
    // No price is worked out without the class entry. A wand also drops its previous code, while a
    // scroll or a paid casting keeps it.
    if (g.exigeClasse && e.magia.classe.isEmpty()) {
        r.nome = varinha ? Uteis::StripQuotesCommas(e.nomeItem) : Uteis::ProperCase(nome);
        if (varinha)
            r.codigo.clear();
        return r;
    }
    const TMagia m = d.Magia(magia);
    // Resets price, code and detail so that nothing of an earlier result survives beside the
    // alert. It changes the outer r and returns a copy of it for the caller to return.
    const auto recusa = [&](const QString &alerta, const QString &nomeParada) {
        r.alerta = alerta;
        r.parada = true;
        r.preco = 0;
        r.codigo.clear();
        r.detalhe.clear();
        r.nome = Uteis::ProperCase(nomeParada);
        return r;
    };
    if (e.tipo == TipoUmaMagia::Pocao) {
        const AlvoPocao alvo = AlvoDePocao(m.alcance, m.aeaDesc);
        if (alvo == AlvoPocao::Pessoal)
            return recusa(QStringLiteral("Poções não podem conter magias de alcance Pessoal\rOs Cálculos foram abortados!"), magia);
        if (!m.formulacao.contains(QStringLiteral("Rod")) && !m.formulacao.contains(QStringLiteral("Ação")))
            return recusa(QStringLiteral("Magias para poções têm que ter tempo de formulação inferior a 1 minuto\r"
                                         "Os Cálculos foram abortados!"),
                          magia);
        if (alvo == AlvoPocao::SemCriatura)
            return recusa(QStringLiteral("A magia escolhida não tem uma ou mais criaturas como alvo!\rNão pode ser usada em poções!"),
                          magia);
        // This check only warns. The alert stays in the result and the potion is still priced.
        if (!QStringList{QStringLiteral("Buff"), QStringLiteral("Debuff"), QStringLiteral("Cura")}.contains(m.filtro)
            && !magia.contains(QStringLiteral("Infligir")))
            r.alerta = QStringLiteral("Esta magia é Classificada como ") + m.filtro
                + QStringLiteral(" e parece não ser utilizável em uma poção!");
    }
    const int nivel = Comum::DigitosArma(e.magia.nivel, 1);
    const TMetaMagias meta =
        MetaMagias(d, m.id, IdTalentoMagias(d, e.magia.meta1), IdTalentoMagias(d, e.magia.meta1.isEmpty() ? QString() : e.magia.meta2));
    const int circulo = CirculoMagias(e.magia.classe, 1) + meta.aumento;
    // The limit applies after metamagic: a circle 2 spell with a feat worth two levels counts as 4
    // and is refused for a potion.
    if (g.limite > 0 && circulo > g.limite)
        return recusa(AlertaLimite(g.limite, !e.magia.meta1.isEmpty()), varinha ? nomeBase : magia);
    QString detalhe;
    double custo = Comum::DigitosArma(m.custoPO, 0);
    double xp = Comum::NumeroArma(m.compXP);
    if (custo > 0) {
        custo *= g.multCusto;
        detalhe += u'\r' + QString::fromUtf8(g.linhaCusto) + Valor2(custo);
    }
    if (xp > 0) {
        xp *= g.multXP;
        detalhe += u'\r' + QString::fromUtf8(g.linhaXP) + Valor2(xp);
    }
    const double s = circulo == 0 ? 0.5 : circulo;
    const bool epico = g.epico && circulo > 9;
    // A circle 0 scroll at level 1 costs 0.5 * 1 * 25 = 12.5 before components.
    const double preco = Epico(s * nivel * g.taxa + xp + custo, epico);
    detalhe += LinhaMagia(magia, epico, g.vagaClasse ? e.magia.classe : QString::number(nivel), nivel, preco);
    detalhe += QStringLiteral("\r\r") + QString::fromUtf8(g.cabeca);
    if (g.tempo) {
        const QString tempo = QString::fromUtf8(g.tempo);
        // The potion's time is a fixed sentence. Calling arg on a text without "%1" would make Qt
        // print a warning, hence the test.
        detalhe += u'\r' + (tempo.contains(QStringLiteral("%1")) ? tempo.arg(TextoDias(DiasCriacao(preco))) : tempo);
    }
    detalhe += u'\r' + QString::fromUtf8(g.custo) + Valor2(preco / 2) + QStringLiteral(" PO");
    if (g.talento)
        detalhe += u'\r' + QString::fromUtf8(g.talento);
    while (detalhe.startsWith(u'\r'))
        detalhe.remove(0, 1);
    cod.magia.idMagia = m.id;
    cod.magia.uso = TUso{TUso::Uma, 0};
    cod.magia.nivel = nivel;
    cod.magia.idClasse = d.ClassePorAbrev(AbrevEntrada(e.magia.classe));
    if (meta.grupo.talento1 > 0)
        cod.metamagia << meta.grupo;
    r.codigo = g.escreve(cod);
    // A wand's material is paid after the creation lines, which show the spell alone.
    r.preco = preco + (varinha ? std::max(0.0, Comum::NumeroArma(material.preco)) : 0);
    r.nome = Uteis::ProperCase(nome);
    r.detalhe = detalhe;
    return r;
}

}

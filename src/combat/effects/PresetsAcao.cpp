/*
 * Turns an action's benefit text, a run of "<TAG>value|" entries, into ready presets for the dice
 * and test forms. AtaqueEspecial and DanoSecundario fill a TDados, sharing Salvamento for save and
 * effect, while TesteProprio chooses the name and modifier of a check the owner rolls and takes
 * its difficulty from Dificuldade. Owner numbers, the calling form and the callbacks arrive in
 * TContexto, and an unset callback has a neutral fallback. Nothing is kept between calls.
 */
#include "PresetsAcao.h"

#include "Listas.h"
#include "Numeros.h"
#include "Tags.h"

#include <cmath>

namespace Presets {

namespace {

// The position is the ability's index in TValoresDono::atributos, so the order must not change.
const char *const kAbrev[6] = {"For", "Des", "Con", "Int", "Sab", "Car"};

bool Em(const QString &form, const QString &chamador)
{
    return Uteis::ListContains(form, chamador, true, true, true);
}

// Decimals are cut towards zero, so "14.9" gives 14 and "-2.5" gives -2; any text that is not a
// number gives 0.
int Inteiro(const QString &texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    if (ok)
        return n;
    const double d = texto.trimmed().toDouble(&ok);
    return ok ? int(std::trunc(d)) : 0;
}

QString Avalia(const TContexto &c, const QString &formula, int modo)
{
    // Without an evaluator the formula passes through as written, so a plain number still works as
    // a difficulty.
    return c.avalia ? c.avalia(formula, modo) : formula;
}

int Soma(const TContexto &c, const QString &tag, const QString &id, const QString &dono, const QString &modo)
{
    return c.soma ? c.soma(tag, id, dono, modo) : 0;
}

// Save and effect, the same in both dice presets.
void Salvamento(const QString &b, const TContexto &c, TDados &d)
{
    static const char *const tags[3] = {"<FORT>", "<REF>", "<VON>"};
    // The first tag found wins, Fortitude before Reflex before Will, and its index becomes the
    // save's number. With none of them, save and difficulty keep the defaults of TDados.
    for (int i = 0; i < 3; ++i) {
        const QString tag = QLatin1String(tags[i]);
        if (b.contains(tag)) {
            d.salvamento = i;
            d.cd = Avalia(c, Uteis::TagValue(tag, b), 1);
            break;
        }
    }
    if (b.contains(QLatin1String("<EFT>")))
        d.efeito = Uteis::TagValue(QStringLiteral("<EFT>"), b);
}

// The first "<tag>" + value + "|" taken out.
QString SemItem(QString b, const QString &tag)
{
    // Taking "<STS>" out of "<STS>2|<DAN>1d6|" leaves "<DAN>1d6|". An entry with no closing "|" is
    // cut to the end of the text. The parameter is a copy, so the caller's text stays whole.
    const int i = b.indexOf(tag);
    if (i < 0)
        return b;
    const int fim = b.indexOf(QLatin1Char('|'), i + tag.size());
    b.remove(i, fim < 0 ? b.size() - i : fim - i + 1);
    return b;
}

}

int TValoresDono::Mod(int atributo) const
{
    // An index outside 0 to 5 gives a modifier of 0 instead of reading past the array.
    return atributo >= 0 && atributo < 6 ? Uteis::AbilityModifier(atributos[atributo]) : 0;
}

int TValoresDono::Mod(const QString &abreviacao) const
{
    // Spaces around the abbreviation and letter case do not matter: " des " finds index 1. An
    // unknown abbreviation gives 0.
    for (int i = 0; i < 6; ++i)
        if (abreviacao.trimmed().compare(QLatin1String(kAbrev[i]), Qt::CaseInsensitive) == 0)
            return Mod(i);
    return 0;
}

int ModificadorToque(const TContexto &c, bool distancia)
{
    const int forca = 0, destreza = 1;
    // Serving the tracker overrides the session's context: the creature's numbers are used even
    // while a sheet is open.
    const bool rastreador = Em(QStringLiteral("FrmINI"), c.chamador);
    // The sheet's touch figure already holds the Strength modifier, so a ranged touch swaps it for
    // Dexterity: 8 with Strength 3 and Dexterity 1 becomes 6.
    if (!rastreador && c.orgPDJ == QLatin1String("Ficha"))
        return distancia ? c.toqueFicha - c.personagem.Mod(forca) + c.personagem.Mod(destreza) : c.toqueFicha;
    if (!rastreador && c.orgPDJ == QLatin1String("Forma")) {
        const int a = distancia ? destreza : forca;
        return c.toqueFicha - c.personagem.Mod(a) + c.criatura.Mod(a);
    }
    const int tamanho = c.acTamanho ? c.acTamanho(c.criatura.tamanho) : 0;
    // Base attack 4.5 cut to 4, ability modifier 3 and size -1 give 6.
    return int(std::trunc(c.criatura.baseAtaque)) + c.criatura.Mod(distancia ? destreza : forca) + tamanho;
}

TDados AtaqueEspecial(const QString &b, const QString &nomeAcao, const TContexto &c)
{
    TDados d;
    d.beneficios = b;
    d.tipo = QStringLiteral("AE_\u00D8 ") + nomeAcao;
    Salvamento(b, c, d);

    // The closing bracket matters: "<FORT>" does not contain "<FOR>", so a Fortitude save is not
    // taken for Strength damage.
    static const char *const danos[7] = {"<FOR>", "<DES>", "<CON>", "<INT>", "<SAB>", "<CAR>", "<NV>"};
    d.tipoDano = 0;
    // Plain damage is the starting value, and an ability or "<NV>" entry replaces it:
    // "<DAN>1d6|<CON>1d4|" ends as type 3 with "1d4".
    d.dano = Uteis::TagValue(QStringLiteral("<DAN>"), b);
    for (int i = 0; i < 7; ++i) {
        const QString tag = QLatin1String(danos[i]);
        if (b.contains(tag)) {
            d.tipoDano = i + 1;
            d.dano = Uteis::TagValue(tag, b);
            break;
        }
    }

    if (b.contains(QLatin1String("<TPA>"))) {
        // The codes below are compared with their closing "|", so an unfinished or longer code
        // does not match. The touch flag is set for any code, but an unknown one leaves the
        // modifier at its default.
        d.toque = true;
        // With both codes the ranged one is written last and stays.
        if (b.contains(QLatin1String("<TPA>ACC|")) || b.contains(QLatin1String("<TPA>ATO|")))
            d.modificador = ModificadorToque(c, false);
        if (b.contains(QLatin1String("<TPA>AAD|")) || b.contains(QLatin1String("<TPA>ATD|")))
            d.modificador = ModificadorToque(c, true);
        d.rbToque = b.contains(QLatin1String("<TPA>ATO|")) || b.contains(QLatin1String("<TPA>ATD|"));
        d.fracasso = b;
    }
    return d;
}

// The secondary damage is read from the free text of "<BC>": "1d6 Des Secundário" loses its last
// word and gives type 2 with "1d6 Des " as the damage.
TDados DanoSecundario(const QString &b, const QString &nomeAcao, const TContexto &c)
{
    TDados d;
    d.tipo = QStringLiteral("AE_\u00D8 Dano Secund\u00E1rio ") + nomeAcao;
    Salvamento(b, c, d);
    QString bc = Uteis::TagValue(QStringLiteral("<BC>"), b);
    const int sec = bc.indexOf(QStringLiteral("Secund\u00E1rio"));
    if (sec >= 0)
        bc.remove(sec, QStringLiteral("Secund\u00E1rio").size());
    static const char *const palavras[6] = {"For", "Des", "Cons", "Int", "Sab", "Car"};
    // Case-sensitive, and the first ability in this order wins when the text names several. With
    // none, the damage type keeps its default.
    for (int i = 0; i < 6; ++i)
        if (bc.contains(QLatin1String(palavras[i]))) {
            d.tipoDano = i + 1;
            break;
        }
    d.dano = bc;
    // Save and effect were read from the full text above; only the copy handed on with the dice
    // loses these three entries.
    QString resto = b;
    for (const char *tag : {"<STS>", "<STE>", "<PRM>"})
        resto = SemItem(resto, QLatin1String(tag));
    d.beneficios = resto;
    d.fracasso = resto;
    return d;
}

// Walks back from the mark over the digits before it, so both "12[V#" and "5,12[V#" give "12". No
// mark, or no digit before it, gives an empty id.
QString PericiaDoTeste(const QString &valor)
{
    const int marca = valor.indexOf(QLatin1String("[V#"));
    if (marca < 0)
        return {};
    int i = marca;
    while (i > 0 && valor[i - 1].isDigit())
        --i;
    return valor.mid(i, marca - i);
}

std::optional<int> TotalPericia(const QString &texto, const QString &id)
{
    if (id.isEmpty())
        return std::nullopt;
    // The bracket before the id keeps 2 from matching inside 12: in "]12:7]2:4]", id "2" finds 4.
    const QString marca = QLatin1Char(']') + id + QLatin1Char(':');
    const int i = texto.indexOf(marca);
    if (i < 0)
        return std::nullopt;
    const int inicio = i + marca.size();
    const int fim = texto.indexOf(QLatin1Char(']'), inicio);
    bool ok = false;
    const int n = texto.mid(inicio, fim < 0 ? -1 : fim - inicio).trimmed().toInt(&ok);
    // An unreadable total is reported as absent, which the caller can tell from a real total of 0.
    return ok ? std::optional<int>(n) : std::nullopt;
}

// 0 stands for a text without "<CDA>" and also for a formula whose result is not a number.
int Dificuldade(const QString &b, const TContexto &c)
{
    if (!b.contains(QLatin1String("<CDA>")))
        return 0;
    return Inteiro(Avalia(c, Uteis::TagValue(QStringLiteral("<CDA>"), b), c.modoDono == QLatin1String("P") ? 1 : 2));
}

// Writes the number over the formula: "<CDA>10+For|<EFT>x|" with 14 becomes "<CDA>14|<EFT>x|".
// Only the first entry is changed.
QString FixaDificuldade(const QString &b, int cd)
{
    const QString tag = QStringLiteral("<CDA>");
    const int i = b.indexOf(tag);
    if (i < 0)
        return b;
    const int inicio = i + tag.size();
    const int fim = b.indexOf(QLatin1Char('|'), inicio);
    const int tamanho = (fim < 0 ? b.size() : fim) - inicio;
    // A blank difficulty stays blank and does not receive a number.
    if (b.mid(inicio, tamanho).trimmed().isEmpty())
        return b;
    QString r = b;
    r.replace(inicio, tamanho, QString::number(cd));
    return r;
}

// The action's name is tried before its tags, so a "Teste de Força" stays a Strength check even if
// the text also marks a save. If nothing fits, regra keeps its default and only the difficulty is
// filled in.
TTeste TesteProprio(const QString &acao, const QString &b, const TContexto &c)
{
    TTeste t;
    const bool ficha = Em(QStringLiteral("FrmFichas"), c.chamador);
    // A character in an assumed form keeps his own caster level, while the ability checks below
    // use the form's scores.
    const bool conjuradorFicha = ficha || Em(QStringLiteral("FrmFormas"), c.chamador);
    const TValoresDono &p = c.personagem;
    const TValoresDono &o = c.criatura;
    // Setting regra also ends the search: the ability loop and the tag branch both test it.
    const auto regra = [&](const QString &nome, int mod) {
        t.nome = nome;
        t.modificador = mod;
        t.regra = true;
    };

    static const char *const testes[6] = {"Teste de For\u00E7a",        "Teste de Destreza",  "Teste de Constitui\u00E7ao",
                                          "Teste de Intelig\u00EAncia", "Teste de Sabedoria", "Teste de Carisma"};
    const QString chaveFicha = c.chaveDono;
    // A test the owner makes: the tag's value carries the "V#" mark ("<FORT>V#", "<PRC>12[V#").
    const auto testa = [&b](const char *tag) {
        const QString t = QLatin1String(tag);
        return b.contains(t) && Uteis::TagValue(t, b).contains(QLatin1String("V#"));
    };
    if (acao.contains(QLatin1String("Conhecimento de Bardo"))) {
        regra(acao, p.conhecimentoBardo);
    } else if (acao.contains(QLatin1String("Teste de Discipar")) || acao.contains(QLatin1String("Teste de Conjurador"))) {
        regra(acao, 10 + (conjuradorFicha ? std::max(p.arcano, p.divino) : o.nivelConjurador));
    } else {
        for (int i = 0; i < 6 && !t.regra; ++i)
            if (acao.contains(QString::fromUtf8(testes[i])))
                regra(acao, ficha ? p.Mod(i) : o.Mod(i));
    }
    if (!t.regra) {
        // On the sheet the save is summed: base 4.5 cut to 4, modifier 2 and benefits 1 give 7.
        // Other callers hold a finished total. Only the first marked tag counts, in the order
        // Fortitude, Will, Reflex, skill.
        if (testa("<FORT>"))
            regra(QStringLiteral("Teste de Fortitude"),
                  ficha ? int(std::trunc(p.baseFort)) + p.Mod(2) + Soma(c, QStringLiteral("<FORT>"), QStringLiteral("1"), chaveFicha, QStringLiteral("P"))
                        : o.totalFort);
        else if (testa("<VON>"))
            regra(QStringLiteral("Teste de Vontade"),
                  ficha ? int(std::trunc(p.baseVon)) + p.Mod(4) + Soma(c, QStringLiteral("<VON>"), QStringLiteral("1"), chaveFicha, QStringLiteral("P"))
                        : o.totalVon);
        else if (testa("<REF>"))
            regra(QStringLiteral("Teste de Reflexos"),
                  ficha ? int(std::trunc(p.baseRef)) + p.Mod(1) + Soma(c, QStringLiteral("<REF>"), QStringLiteral("1"), chaveFicha, QStringLiteral("P"))
                        : o.totalRef);
        else if (testa("<PRC>")) {
            const QString id = PericiaDoTeste(Uteis::TagValue(QStringLiteral("<PRC>"), b));
            const bool criatura = Em(QStringLiteral("FrmAliados"), c.chamador) || Em(QStringLiteral("FrmFormas"), c.chamador);
            if (!id.isEmpty() && (ficha || criatura)) {
                const TValoresDono &dono = ficha ? p : o;
                // Ranks 5, other bonuses 2, ability modifier 3 and benefits 1 give 11. The loop
                // does not stop at a match, so the last row with a repeated id stays.
                for (const TPericia &r : dono.pericias)
                    if (r.id.trimmed() == id)
                        regra(QStringLiteral("Teste de ") + r.nome,
                              r.graduacao + r.outros + dono.Mod(r.atributo) +
                                  Soma(c, QStringLiteral("<PRC>"), id, c.chaveDono, c.modoDono));
            } else if (!id.isEmpty()) {
                // Any other caller has the finished total read from the creature's skill text; an
                // id not found there sets no rule.
                if (const auto total = TotalPericia(o.textoPericias, id))
                    regra(QStringLiteral("Teste de ") + (c.nomePericia ? c.nomePericia(id) : id), *total);
            }
        }
    }
    t.cd = Dificuldade(b, c);
    return t;
}

}

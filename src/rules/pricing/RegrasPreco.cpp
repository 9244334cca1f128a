/*
 * Turns rule text, database rows and size indices into the lists, factors and numbers a price is
 * built from. Data comes in through the IDadosPreco argument, and nothing is kept between calls
 * except constant tables. For spells, BuscaMagia gives an id, EntradasClasse turns it into entries
 * such as "Clr_1º Niv", and NiveisConjurador takes an entry apart again to find caster levels. For
 * materials, RegraSecao first cuts one section out of the price text, and that rule then goes to
 * CategoriaDano and LeRegraMaterial. Both chains hand plain text from step to step, so a change of
 * format in one function must be made in its readers too.
 */
#include "RegrasPreco.h"

#include "EscritaCodigo.h"
#include "Numeros.h"
#include "Tags.h"
#include "Texto.h"

#include <algorithm>
#include <cmath>

namespace Preco {

// ---- Spells

TBuscaMagia BuscaMagia(IDadosPreco &d, const QString &texto, const TFiltroCampanha &f)
{
    if (texto.size() <= 2)
        return {};
    // One query serves three passes, from strictest to loosest. Given the rows "Luz" and "Luz do
    // Dia", typing "luz" fails the exact pass and is settled by the second, without the longer
    // name getting in the way.
    const QList<TMagia> linhas = d.MagiasComecando(texto, f);
    for (const TMagia &m : linhas)
        if (m.magia == texto)
            return {m.id, m.magia};
    for (const TMagia &m : linhas)
        if (m.magia.compare(texto, Qt::CaseInsensitive) == 0)
            return {m.id, m.magia};
    // Several rows with no equal name are ambiguous, so the result stays empty instead of taking
    // the first.
    if (linhas.size() == 1)
        return {linhas.first().id, linhas.first().magia};
    return {};
}

QString TEntradasClasse::Escolhida() const
{
    // A default that is not among the entries selects nothing; it does not fall back to the first
    // entry. On an empty list value(0) gives an empty string.
    if (!padrao.isEmpty())
        return entradas.contains(padrao) ? padrao : QString();
    return entradas.value(0);
}

TEntradasClasse EntradasClasse(IDadosPreco &d, int idMagia)
{
    TEntradasClasse r;
    // Id 0 is what a failed BuscaMagia returns, so its result can be passed on without a check.
    if (idMagia <= 0)
        return r;
    QString mago, clerigo;
    for (const TClasseMagia &c : d.ClassesDaMagia(idMagia)) {
        const QString nivel = QString::number(c.nivel) + QStringLiteral("º Niv");
        r.entradas << c.abrev + u'_' + nivel;
        // The sorcerer's list is also the wizard's.
        if (c.idClasse == 5) {
            r.entradas << QStringLiteral("Mag_") + nivel;
            // A later class 5 row overwrites this, so the last one sets the default, while the
            // cleric default below keeps the first it meets.
            mago = QStringLiteral("Mag_") + nivel;
        }
        if (c.idClasse == 3 && clerigo.isEmpty() && c.abrev == QStringLiteral("Clr"))
            clerigo = QStringLiteral("Clr_") + nivel;
    }
    // "Mag_" wins over "Clr_" whatever the row order. With neither, padrao stays empty and
    // Escolhida takes the first entry.
    r.padrao = !mago.isEmpty() ? mago : clerigo;
    return r;
}

int ValorENM(const QString &beneficios)
{
    // Three digits at most keep the number well inside int, and a text without digits converts to
    // 0, so such a feat adds no levels.
    return Uteis::DigitsOnly(Uteis::TagValue(QStringLiteral("<ENM>"), beneficios)).left(3).toInt();
}

int AumentoMetamagia(IDadosPreco &d, const QString &talento1, const QString &talento2)
{
    int r = 0;
    // The two slots are added independently: feats worth 1 and 2 give 3, and the same feat in both
    // counts twice.
    if (!talento1.isEmpty())
        r += ValorENM(d.Talento(talento1).beneficios);
    if (!talento2.isEmpty())
        r += ValorENM(d.Talento(talento2).beneficios);
    return r;
}

QString AbrevEntrada(const QString &entradaClasse)
{
    const qsizetype p = entradaClasse.indexOf(u'_');
    return p < 0 ? entradaClasse : entradaClasse.left(p);
}

int CirculoEntrada(const QString &entradaClasse)
{
    const qsizetype p = entradaClasse.indexOf(u'_');
    // Cutting at the underscore first keeps any digit in the abbreviation out of the circle.
    // Without an underscore the whole text is read.
    return Uteis::DigitsOnly(p < 0 ? entradaClasse : entradaClasse.mid(p + 1)).left(3).toInt();
}

TNiveisConjurador NiveisConjurador(IDadosPreco &d, const QString &entradaClasse, int aumentoMeta, bool cajado)
{
    TNiveisConjurador r;
    if (entradaClasse.isEmpty())
        return r;
    r.idClasse = d.ClassePorAbrev(AbrevEntrada(entradaClasse));
    // The lookup uses the raised circle: "Mag_3º Niv" with feats adding 2 asks for the first level
    // with circle 5.
    const int circulo = CirculoEntrada(entradaClasse) + aumentoMeta;
    // No caster level 0: a spell priced at it would cost nothing.
    r.minimo = std::max(1, d.PrimeiroNivelComCirculo(r.idClasse, circulo));
    // This only raises the minimum: 5 becomes 8, while 11 stays 11.
    if (cajado)
        r.minimo = std::max(r.minimo, 8);
    // A minimum above 20 leaves the list empty, though minimo keeps its value.
    for (int n = r.minimo; n <= 20; ++n)
        r.niveis << QString::number(n);
    return r;
}

// ---- Lists of the first showing

namespace {

bool Tem(const QString &texto, const char *pedaco)
{
    return texto.contains(QLatin1String(pedaco));
}

void Ordena(QStringList &l)
{
    // Empty names go first so that no blank entry heads the sorted list. The sort goes by
    // character code, which puts accented capitals after "Z".
    l.removeAll(QString());
    l.sort();
    l.removeDuplicates();
}

}

TListasIniciais ListasIniciais(IDadosPreco &d, const TFiltroCampanha &f, const QString &nomeItem)
{
    TListasIniciais r;
    const bool arco = nomeItem.contains(QStringLiteral("Arco"));
    for (const TMaterial &m : d.Materiais(f)) {
        const QString &e = m.equipamento;
        const bool todos = Tem(e, "ALL");
        // For a bow, even a material marked "ALL" must have "Madeira" in its name. The other lists
        // ignore the bow test.
        if ((Tem(e, "ARM") || todos) && (!arco || m.nome.contains(QStringLiteral("Madeira"))))
            r.materiaisArma << m.nome;
        if (Tem(e, "ARD") || todos)
            r.materiaisArmadura << m.nome;
        if (Tem(e, "ESC") || todos)
            r.materiaisEscudo << m.nome;
        if (Tem(e, "MUN") || todos)
            r.materiaisMunicao << m.nome;
        if (Tem(e, "VAR") || todos)
            r.materiaisVarinha << m.nome;
    }
    // Types without a branch here are passed over, among them "Arma CC"; HabilidadesArma fetches
    // the weapon tab's abilities once the base type is known.
    for (const THabilidade &h : d.Habilidades(f)) {
        if (h.tipo == QStringLiteral("Armadura"))
            r.habilidadesArmadura << h.habilidade;
        else if (h.tipo == QStringLiteral("Escudo"))
            r.habilidadesEscudo << h.habilidade;
        else if (h.tipo == QStringLiteral("Grimório"))
            r.habilidadesGrimorio << h.habilidade;
        else if (h.tipo == QStringLiteral("Arma AD"))
            r.habilidadesMunicao << h.habilidade;
    }
    r.armadilhas = d.Armadilhas(f);
    for (const TTalento &t : d.Metamagicos(f)) {
        const int enm = ValorENM(t.beneficios);
        r.metaA << t.talento;
        // The lists nest: a feat adding 4 levels enters A and B but not C, and one adding 5 enters
        // A alone.
        if (enm < 5)
            r.metaB << t.talento;
        if (enm < 4)
            r.metaC << t.talento;
    }
    // Copied before sorting, so the extra name below is sorted in with the rest and dropped if A
    // already held it.
    r.metaD = r.metaA;
    r.metaD << QStringLiteral("Metamagia Aprimorada");
    // A list added to TListasIniciais has to be named here as well, or it keeps its row order,
    // blanks and duplicates.
    for (QStringList *l : {&r.materiaisArma, &r.materiaisArmadura, &r.materiaisEscudo, &r.materiaisMunicao, &r.materiaisVarinha,
                           &r.habilidadesArmadura, &r.habilidadesEscudo, &r.habilidadesGrimorio, &r.habilidadesMunicao,
                           &r.armadilhas, &r.metaA, &r.metaB, &r.metaC, &r.metaD})
        Ordena(*l);
    return r;
}

std::optional<QStringList> HabilidadesArma(IDadosPreco &d, const TFiltroCampanha &f, const QString &base)
{
    QString tipo;
    if (base == QStringLiteral("CC"))
        tipo = QStringLiteral("Arma CC");
    else if (base == QStringLiteral("AA") || base == QStringLiteral("AD"))
        tipo = QStringLiteral("Arma AD");
    else
        return std::nullopt;
    // The base is known from here on, so an empty list means no ability of that type, which
    // callers can tell apart from the nullopt above.
    QStringList r;
    for (const THabilidade &h : d.Habilidades(f))
        if (h.tipo == tipo)
            r << h.habilidade;
    Ordena(r);
    return r;
}

// ---- Materials

QString RegraSecao(const QString &preco, const QStringList &secoes)
{
    // The order of secoes decides, not the order in the text. For "ALL>KG10|ARM>FX,5" with "ARM"
    // before "ALL", the result is "FX,5".
    for (const QString &s : secoes) {
        // The ">" is part of the mark so that "ARM" does not match the start of "ARML>".
        const QString marca = s + u'>';
        const qsizetype a = preco.indexOf(marca);
        if (a < 0)
            continue;
        const QString resto = preco.mid(a + marca.size());
        const qsizetype f = resto.indexOf(u'|');
        return f < 0 ? resto : resto.left(f);
    }
    return QString();
}

QString RegraMaterialArma(const QString &preco, const QString &categoria)
{
    // The general "ARM" section is tried before the one for the category, so it wins when both
    // exist; "ALL" is the last resort. An unknown category reads just those two.
    QStringList secoes{QStringLiteral("ARM")};
    const QString c = categoria.toLower();
    if (c == QStringLiteral("leve"))
        secoes << QStringLiteral("ARML");
    else if (c == QStringLiteral("uma mão"))
        secoes << QStringLiteral("ARMM");
    else if (c == QStringLiteral("duas mãos") || c == QStringLiteral("dupla"))
        secoes << QStringLiteral("ARMD");
    secoes << QStringLiteral("ALL");
    return RegraSecao(preco, secoes);
}

QString RegraMaterialArmadura(const QString &preco, const QString &classificacao)
{
    // Same precedence as for weapons, but the classification is compared exactly, with no lowering
    // of case.
    QStringList secoes{QStringLiteral("ARD")};
    if (classificacao == QStringLiteral("Armadura Leve"))
        secoes << QStringLiteral("ARDL");
    else if (classificacao == QStringLiteral("Armadura Média"))
        secoes << QStringLiteral("ARDM");
    else if (classificacao == QStringLiteral("Armadura Pesada"))
        secoes << QStringLiteral("ARDP");
    secoes << QStringLiteral("ALL");
    return RegraSecao(preco, secoes);
}

QString RegraMaterialEscudo(const QString &preco)
{
    return RegraSecao(preco, {QStringLiteral("ESC"), QStringLiteral("ALL")});
}

QString CategoriaDano(const QString &regra, const QString &dano)
{
    // Splits the damage at its first "D": "1d6" gives count "1" and die "D6". A text without "D"
    // is kept whole as the die, which is how "0", "1" and an empty damage reach the lists below.
    const QString t = dano.trimmed().toUpper();
    const qsizetype p = t.indexOf(u'D');
    const QString qtd = p < 0 ? QString() : t.left(p);
    const QString dado = p < 0 ? t : t.mid(p);
    bool ok = false;
    int n = qtd.toInt(&ok);
    // A missing or unreadable count, as in "d3", means one die.
    if (!ok)
        n = 1;
    const auto um = [&](std::initializer_list<const char *> l) {
        for (const char *x : l)
            if (dado == QLatin1String(x))
                return true;
        return false;
    };
    const auto contem = [&](std::initializer_list<const char *> l) {
        for (const char *x : l)
            if (dado.contains(QLatin1String(x)))
                return true;
        return false;
    };
    // Tested before "D6" because a rule naming "D3" has three bands, and one naming just "D6" has
    // two. Damage "1d3" is therefore "D3" under the first and "D6-" under the second.
    if (regra.contains(QStringLiteral("D3"))) {
        // More than one die goes to the top band whatever its size, so "2d4" is "D8+".
        if (n > 1)
            return QStringLiteral("D8+");
        if (um({"", "0", "1", "D2", "D3"}))
            return QStringLiteral("D3");
        // The second test looks at the part after a slash: "1d8/d6" lands in "D6-" because of its
        // smaller second die.
        if (um({"D4", "D6"}) || contem({"/D2", "/D3", "/D4", "/D6"}))
            return QStringLiteral("D6-");
        return QStringLiteral("D8+");
    }
    if (regra.contains(QStringLiteral("D6"))) {
        if (n > 1)
            return QStringLiteral("D8+");
        if (um({"1", "D2", "D3", "D4", "D6", "D4/D6", "D6/D6"}))
            return QStringLiteral("D6-");
        return QStringLiteral("D8+");
    }
    return QStringLiteral("D8+");
}

namespace {

// The digits after the mark, after its next "," and before the next ">"; none when empty.
std::optional<double> MontanteAposVirgula(const QString &regra, const QString &marca)
{
    // The mark must occur in the rule; both calls below check that first. In "D6-,1500>D8+,3000"
    // the mark "D6-" yields 1500, since the text is cut at the next ">".
    const qsizetype a = regra.indexOf(marca);
    const qsizetype v = regra.indexOf(u',', a + marca.size());
    QString trecho = v < 0 ? QString() : regra.mid(v + 1);
    const qsizetype g = trecho.indexOf(u'>');
    if (g >= 0)
        trecho = trecho.left(g);
    const QString dig = Uteis::DigitsOnly(trecho).left(12);
    if (dig.isEmpty())
        return std::nullopt;
    return dig.toDouble();
}

}

TRegraMaterial LeRegraMaterial(const QString &regra, const QString &categoria)
{
    TRegraMaterial r;
    std::optional<double> m;
    // The first match wins, so a rule that names the damage category never gets to the FX, KG or
    // X2 branches. The empty test is needed because every string contains the empty string.
    if (!categoria.isEmpty() && regra.contains(categoria)) {
        r.tipo = TRegraMaterial::Categoria;
        m = MontanteAposVirgula(regra, categoria);
    } else if (regra.contains(QStringLiteral("FX"))) {
        r.tipo = TRegraMaterial::FX;
        m = MontanteAposVirgula(regra, QStringLiteral("FX"));
    } else if (regra.contains(QStringLiteral("KG"))) {
        r.tipo = TRegraMaterial::KG;
        // KG takes no comma: the digits are read straight after the mark, so "KG10" gives 10.
        const QString dig = Uteis::DigitsOnly(regra.mid(regra.indexOf(QStringLiteral("KG")) + 2)).left(12);
        if (!dig.isEmpty())
            m = dig.toDouble();
    } else if (regra.contains(QStringLiteral("X2"))) {
        r.tipo = TRegraMaterial::X2;
        // Doubling carries no amount, so it returns before semValor is set; otherwise each X2 rule
        // would be reported as lacking a value.
        return r;
    } else {
        return r;
    }
    r.semValor = !m.has_value();
    r.montante = m.value_or(0);
    return r;
}

QString NotaRegraSemValor(const QString &material)
{
    return QStringLiteral("Material: ") + material + QStringLiteral(" sem valor na regra de preço (conta 0 PO)");
}

double PesoMaterial(double peso, const QString &regraPeso)
{
    if (regraPeso.trimmed().isEmpty())
        return peso;
    // The rule is appended to the number and the result evaluated as one expression: 10 with "/2"
    // becomes "10/2", or 5. A rule must start with an operator, or its digits would simply
    // lengthen the weight.
    return Uteis::TextToFloat(QString::number(peso, 'g', 12) + regraPeso, 3);
}

// ---- Sizes

TFatorTamanho FatorTamanhoArma(const QString &tamanhoBase, int indice)
{
    // Columns follow Tamanhos(). Each base size has factor 1 at its own index, 4 for "Médio" and 3
    // for "Pequeno"; at index 5 a medium base costs and weighs double, a small one four times as
    // much.
    static const double medioPreco[10] = {0.5, 0.5, 0.5, 1, 1, 2, 4, 8, 16, 32};
    static const double medioPeso[10] = {0.1, 0.1, 0.1, 0.5, 1, 2, 5, 8, 12, 18};
    static const double pequenoPreco[10] = {0.5, 0.5, 1, 1, 2, 4, 8, 16, 32, 64};
    static const double pequenoPeso[10] = {0.1, 0.1, 0.2, 1, 2, 4, 8, 12, 18, 27};
    // No size, or one outside the table, returns the struct's defaults of 1, leaving price and
    // weight unchanged.
    if (indice < 0 || indice > 9)
        return {};
    if (tamanhoBase == QStringLiteral("Médio"))
        return {medioPreco[indice], medioPeso[indice]};
    if (tamanhoBase == QStringLiteral("Pequeno"))
        return {pequenoPreco[indice], pequenoPeso[indice]};
    return {};
}

TFatorTamanho FatorTamanhoArmadura(int indice, bool naoHumanoide)
{
    static const double humanoide[10] = {0.5, 0.5, 0.5, 1, 1, 2, 4, 8, 16, 32};
    static const double outro[10] = {1, 1, 1, 2, 2, 4, 8, 16, 32, 64};
    static const double peso[10] = {0.1, 0.1, 0.1, 0.5, 1, 2, 5, 8, 12, 18};
    if (indice < 0 || indice > 9)
        return {};
    // Body shape doubles the price factor at every index and leaves the weight factor alone.
    return {naoHumanoide ? outro[indice] : humanoide[indice], peso[indice]};
}

double FatorFX(int indice)
{
    static const double f[10] = {0.5, 0.5, 0.5, 1, 1, 2, 4, 8, 16, 32};
    // Unlike the two functions above, an index outside the table gives 0, so an amount multiplied
    // by it vanishes.
    return indice < 0 || indice > 9 ? 0 : f[indice];
}

const QStringList &Tamanhos()
{
    // The position is the size index used by the factor tables above, so reordering the names
    // would shift every factor.
    static const QStringList t{QStringLiteral("Minúsculo"), QStringLiteral("Diminuto"), QStringLiteral("Miúdo"),
                               QStringLiteral("Pequeno"),   QStringLiteral("Médio"),    QStringLiteral("Grande"),
                               QStringLiteral("Enorme"),    QStringLiteral("Imenso"),   QStringLiteral("Colossal"),
                               QStringLiteral("Colossal+")};
    return t;
}

// ---- Wondrous items

const QStringList &TiposBonusMaravilhoso()
{
    static const QStringList t{QStringLiteral("Armadura"),  QStringLiteral("Competência"), QStringLiteral("Deflexão"),
                               QStringLiteral("Esquiva"),   QStringLiteral("Inerente"),    QStringLiteral("Intuição"),
                               QStringLiteral("Melhoria"),  QStringLiteral("Moral"),       QStringLiteral("Natural"),
                               QStringLiteral("Profano"),   QStringLiteral("Resistência"), QStringLiteral("Sagrado"),
                               QStringLiteral("Sorte"),     QStringLiteral("Velocidade")};
    return t;
}

int IdTipoBonus(IDadosPreco &d, const QString &palavra)
{
    if (palavra.isEmpty())
        return -1;
    return d.Bonus(palavra == QStringLiteral("Natural") ? QStringLiteral("Natural Melhoria") : palavra);
}

// ---- Prices

double DiasCriacao(double diferenca)
{
    // Written as a negation so that NaN also returns 0.
    if (!(diferenca > 0))
        return 0;
    // 2500 is 2.5 thousands and rounds to 2 days, 3500 rounds to 4, and 375 rounds to 0 and is
    // lifted to 1.
    return std::max(1.0, Uteis::ArredondaPar(diferenca / 1000.0));
}

QString TextoDias(double dias)
{
    return NumeroCurto(dias) + (dias == 1 ? QStringLiteral(" dia") : QStringLiteral(" dias"));
}

bool MelhoriaEpica(int bonus, int melhoria)
{
    // Either limit is enough: a +6 enhancement is epic with a total bonus of 6, while a total of
    // 10 with an enhancement of 5 is not.
    return bonus > 10 || melhoria > 5;
}

double PrecoMelhoria(int bonus, double taxa, int melhoria)
{
    // Converting to double before multiplying keeps the square out of int arithmetic. A bonus of 3
    // at a rate of 2000 gives 18000.
    return Epico(double(bonus) * bonus * taxa, MelhoriaEpica(bonus, melhoria));
}

double Epico(double preco, bool epico)
{
    // PrecoMelhoria has already applied this factor; passing its epic result through again would
    // multiply by 100.
    return epico ? preco * 10 : preco;
}

QString Valor2(double valor)
{
    // Infinity and NaN are shown as zero.
    QString t = QString::number(std::isfinite(valor) ? valor : 0, 'f', 2);
    // A tiny negative such as -0.001 rounds to "-0.00". The comparison uses a point, so it has to
    // come before the comma replacement.
    if (t == QStringLiteral("-0.00"))
        t = QStringLiteral("0.00");
    t.replace(u'.', u',');
    return t;
}

}

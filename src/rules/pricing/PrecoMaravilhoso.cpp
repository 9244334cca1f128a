/*
 * Turns the choices made for a wondrous item or ring into a price, a name, a code and a printed
 * breakdown. Bonus edits come first, then the grid rows; each accepted one becomes a priced entry,
 * and its breakdown line holds a numbered marker instead of the amount. Once the entries are
 * complete, a mix of different kinds raises the cheapest one, the markers are replaced by amounts,
 * and the sum is scaled by the slot and requirement factors. The helpers decide which typed
 * bonuses count and translate skill names for the database lookup. Results are built in a local
 * object, and the only state kept between calls is constant tables.
 */
#include "PrecoMaravilhoso.h"

#include "Numeros.h"
#include "PrecoComum.h"
#include "RegrasPreco.h"
#include "Texto.h"

#include <QHash>
#include <QRegularExpression>
#include <limits>

namespace Preco {

// Surrounding spaces are dropped, then each character must be a digit, so "+2", "-1" and "2.5"
// give nothing. "0" is a value, not an absence, so callers that test only for presence go on with
// a bonus of 0.
std::optional<int> BonusInteiro(const QString &texto)
{
    const QString t = texto.trimmed();
    // Four digits at most keeps the result within 9999, so the conversion below can't overflow an
    // int.
    if (t.isEmpty() || t.size() > 4)
        return std::nullopt;
    for (QChar c : t)
        if (!c.isDigit())
            return std::nullopt;
    return t.toInt();
}

// CalculaITM also uses this list to tell a skill row from a spell row, by exact text. The
// spellings are keys: changing one here means changing it in NomePericiaBanco and in rows that
// already hold it.
const QStringList &PericiasMaravilhoso()
{
    static const QStringList l{QStringLiteral("Abrir Fechadura"), QStringLiteral("Acrobacia"), QStringLiteral("Adestrar Animais"),
                               QStringLiteral("Arte da Fuga"), QStringLiteral("Atuação"), QStringLiteral("Avaliação"),
                               QStringLiteral("Blefar"), QStringLiteral("Cavalgar"), QStringLiteral("Concentração"),
                               QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento (Arcano)"),
                               QStringLiteral("Conhecimento (Arquitetura e Engenharia)"), QStringLiteral("Conhecimento (Geografia)"),
                               QStringLiteral("Conhecimento (História)"), QStringLiteral("Conhecimento (Local)"),
                               QStringLiteral("Conhecimento (Marcial)"), QStringLiteral("Conhecimento (Masmorras)"),
                               QStringLiteral("Conhecimento (Natureza)"), QStringLiteral("Conhecimento (Nobreza e Realeza)"),
                               QStringLiteral("Conhecimento (Planos)"), QStringLiteral("Conhecimento (Religião)"), QStringLiteral("Cura"),
                               QStringLiteral("Decifrar Escrita"), QStringLiteral("Diplomacia"), QStringLiteral("Disfarce"),
                               QStringLiteral("Empatia com a Natureza"), QStringLiteral("Equilíbrio"), QStringLiteral("Escalar"),
                               QStringLiteral("Esconder-se"), QStringLiteral("Falar Idioma"), QStringLiteral("Falsificação"),
                               QStringLiteral("Foco em Iaijutsu"), QStringLiteral("Furtividade"), QStringLiteral("Hipinose"),
                               QStringLiteral("Identificar Magia"), QStringLiteral("Intimidar"), QStringLiteral("Lucidez Onírica"),
                               QStringLiteral("Natação"), QStringLiteral("Observar"), QStringLiteral("Obter Informação"),
                               QStringLiteral("Ofícios"), QStringLiteral("Operar Mecanismo"), QStringLiteral("Ouvir"),
                               QStringLiteral("Prestidigitação"), QStringLiteral("Procurar"), QStringLiteral("Profissão"),
                               QStringLiteral("Saltar"), QStringLiteral("Sentir Motivação"), QStringLiteral("Sobrevivência"),
                               QStringLiteral("Usar Cordas"), QStringLiteral("Usar Instrumento Mágico")};
    return l;
}

// A name with no entry in the table comes back unchanged, so only the differing names need
// listing.
QString NomePericiaBanco(const QString &nome)
{
    // Where the list's wording differs from the rules database's.
    static const QHash<QString, QString> outros{{QStringLiteral("Abrir Fechadura"), QStringLiteral("Abrir Fechaduras")},
                                                {QStringLiteral("Conhecimento"), QStringLiteral("Conhecimento (Todos)")},
                                                {QStringLiteral("Conhecimento (Planos)"), QStringLiteral("Conhecimento (Os Planos)")},
                                                {QStringLiteral("Intimidar"), QStringLiteral("Intimidação")},
                                                {QStringLiteral("Hipinose"), QStringLiteral("Auto-hipnose")}};
    return outros.value(nome, nome);
}

namespace {

QString DoisDigitosItm(int v)
{
    return Uteis::PadZeros(QString::number(v), 2);
}

// One priced power: its price, its kind ("AT", "RM", "CA", "RE", "PE", "MA").
struct TEntradaItm {
    // The amount that enters the total. The surcharge for several powers raises this one and
    // leaves mostrado alone, so the line keeps the power's own price.
    double preco = 0;
    QString tipo;
    double mostrado = 0; // what its breakdown line shows
};

}

TResultadoMaravilhoso CalculaITM(IDadosPreco &d, const TEscolhaMaravilhoso &e)
{
    TResultadoMaravilhoso r;
    const QString &tipo = e.tipo;
    // A value without a bonus type says so and changes nothing.
    if (tipo.isEmpty()) {
        // Grid rows are not part of this test, so an item made only of spells is priced with no
        // bonus type.
        bool algum = !e.rm.isEmpty() || !e.ca.isEmpty() || !e.resistencia.isEmpty() || !e.periciaBonus.isEmpty();
        for (const QString &a : e.atributos)
            algum = algum || !a.isEmpty();
        if (algum) {
            r.parada = QStringLiteral("Defina o Tipo de Bônus");
            return r;
        }
    }
    QString nome = QString(e.nomeItem).remove(u'*').trimmed();
    // Decided from the name as handed over, before powers append their suffixes. It selects the
    // ring's component rules and the creation feat named at the end.
    const bool anel = nome.contains(QStringLiteral("Anel"));
    QString detalhe;
    QList<TEntradaItm> entradas;
    // Records a power and returns its marker, "P$1" for the first, "P$2" for the second. The
    // number is the entry's position in the list, so entries must not be removed or reordered
    // before the markers are replaced.
    const auto entrada = [&](double preco, const char *kind) {
        entradas.append({preco, QString::fromLatin1(kind), preco});
        return QStringLiteral("P$") + QString::number(entradas.size());
    };
    // A reference into the result: what is filled in below is both returned as fields and written
    // out as text by Escreve at the end.
    TCodigoMaravilhoso &cod = r.maravilhoso;
    cod.continuo = e.continuo || e.ilimitado;
    cod.idBonus = IdTipoBonus(d, tipo);
    cod.valorDiferenciado = e.valorDiferenciado;

    // The slot factor and the requirement factor are only gathered here; they apply to the whole
    // sum after every power has been priced.
    double espaco = 1;
    if (e.espaco == TEscolhaMaravilhoso::Incomum) {
        espaco = 1.5;
        detalhe += QStringLiteral("\rModificador de Espaço Incomum: Preço * 1,5");
    } else if (e.espaco == TEscolhaMaravilhoso::SemLimite) {
        espaco = 2;
        detalhe += QStringLiteral("\rModificador Sem Limite de Espaço: Preço * 2");
    }
    double requisito = 1;
    if (e.reqPericia) {
        requisito *= 0.9;
        detalhe += QStringLiteral("\rRequerimento de teste de Perícia: -10% do Preço");
    }
    if (e.reqEspecifico) {
        // The two discounts add up instead of compounding: 10% and 30% give a factor of 0.6, not
        // 0.9 * 0.7 = 0.63. This assignment therefore replaces the 0.9 set above.
        requisito = e.reqPericia ? 0.6 : 0.7;
        detalhe += QStringLiteral("\rRequerimento Classe ou Tendência: -30% Preço");
    }
    detalhe += u'\r';

    // Abilities.
    const double taxaAtributo = tipo == QStringLiteral("Melhoria") ? 1000 : 2000;
    // Both tables run parallel to e.atributos and cod.atributos, from Strength to Charisma, so all
    // four must keep the same order.
    static const char *const sufixos[6] = {" da Força do Gigante +", " da Destreza +", " da Saúde +",
                                           " do Intelecto +",       " da Sabedoria +", " do Carisma +"};
    static const char *const palavras[6] = {" em Força ", " em Destreza ", " em Constituição ",
                                            " em Inteligência ", " em Sabedoria ", " em Carisma "};
    for (int i = 0; i < 6; ++i) {
        // An empty or unreadable edit adds no entry and no text. A +4 bonus costs 4 * 4 * 1000 =
        // 16000 as "Melhoria" and 32000 with another type.
        const std::optional<int> b = BonusInteiro(e.atributos[i]);
        if (!b)
            continue;
        const bool epico = *b > 6;
        const QString p = entrada(Epico(double(*b) * *b * taxaAtributo, epico), "AT");
        nome += QString::fromUtf8(sufixos[i]) + DoisDigitosItm(*b) + (epico ? QStringLiteral(" (Épico)") : QString());
        detalhe += u'\r' + (u'+' + QString::number(*b)) + QStringLiteral(" de ") + tipo + QString::fromUtf8(palavras[i]) + p
            + QStringLiteral(" PO");
        cod.atributos[i] = *b;
    }
    // Spell resistance.
    if (const std::optional<int> rm = BonusInteiro(e.rm); rm && *rm >= 13) {
        // Each point above 12 costs 10000, so 13 costs 10000 and 19 costs 70000. The floor of 13
        // matters because the formula gives zero at 12 and a negative price below it.
        const QString p = entrada((*rm - 12) * 10000.0, "RM");
        nome += QStringLiteral(" da Resistência à Magia +") + DoisDigitosItm(*rm);
        detalhe += QStringLiteral("\r+") + QString::number(*rm) + QStringLiteral(" de Resistência à Magia ") + p + QStringLiteral(" PO");
        cod.resistenciaMagia = *rm;
    }
    // Armour class.
    if (const std::optional<int> ca = BonusInteiro(e.ca)) {
        const bool armadura = tipo == QStringLiteral("Melhoria") || tipo == QStringLiteral("Armadura");
        // The rate follows the bonus type: a +3 bonus costs 9000 as "Armadura", 18000 as
        // "Deflexão" and 22500 with a type not named here.
        const double taxa = armadura ? 1000
            : tipo == QStringLiteral("Deflexão") || tipo == QStringLiteral("Natural") || tipo == QStringLiteral("Escudo") ? 2000
                                                                                                                           : 2500;
        // Bracers stay below epic up to +8; a deflection or natural armour bonus is epic
        // from +6 (a ring of protection +6 is 720,000 gp).
        const bool epico = tipo == QStringLiteral("Armadura") ? *ca > 8 : *ca > 5;
        const QString p = entrada(Epico(double(*ca) * *ca * taxa, epico), "CA");
        // Types without a wording of their own, "Escudo" among them, leave this empty: the bonus
        // is priced and listed in the breakdown but adds nothing to the item's name.
        QString sufixo;
        if (armadura)
            sufixo = QStringLiteral(" da Armadura +");
        else if (tipo == QStringLiteral("Deflexão"))
            sufixo = QStringLiteral(" da Proteção +");
        else if (tipo == QStringLiteral("Natural"))
            sufixo = QStringLiteral(" da Armadura Natural +");
        if (!sufixo.isEmpty())
            nome += sufixo + DoisDigitosItm(*ca) + (epico ? QStringLiteral(" (Épico)") : QString());
        detalhe += QStringLiteral("\r+") + QString::number(*ca) + QStringLiteral(" de ") + tipo + QStringLiteral(" na CA ") + p
            + QStringLiteral(" PO");
        cod.ca = *ca;
    }
    // Resistance to the three saves.
    if (const std::optional<int> s = BonusInteiro(e.resistencia)) {
        // Epic from +6, as the cloak of resistance +6 (360,000 gp).
        const bool epico = *s > 5;
        // The matching type "Resistência" has the lower rate: +3 costs 9000 with it and 18000 with
        // another type.
        const QString p = entrada(Epico(double(*s) * *s * (tipo == QStringLiteral("Resistência") ? 1000 : 2000), epico), "RE");
        if (!nome.contains(QStringLiteral("Resistência")))
            nome += QStringLiteral(" da Resistência +") + DoisDigitosItm(*s) + (epico ? QStringLiteral(" (Épico)") : QString());
        // The bonus goes to all three saves (the code writes Fort, Ref and Von).
        detalhe += QStringLiteral("\r+") + QString::number(*s) + QStringLiteral(" de ") + tipo
            + QStringLiteral(" nos Testes de Resistência ") + p + QStringLiteral(" PO");
        cod.resistencia = *s;
    }

    // Skill and spell rows.
    r.linhas = e.linhas;
    // Works on the copy held by the result, so the caller gets the rows back with the current
    // edits written in. Columns used are: 0 name, 1 class entry or bonus type, 2 caster level or
    // skill bonus, 3 uses, 4 and 5 feat ids.
    for (TLinhaGrade &l : r.linhas) {
        const TPericia per = d.Pericia(NomePericiaBanco(l[0]));
        // Either the database or the tab's own list is enough to make the row a skill. This test
        // comes first, so whatever passes it never reaches the spell pricing below.
        if (per.id > 0 || PericiasMaravilhoso().contains(l[0])) {
            l[1] = QStringLiteral("Competência");
            if (!e.pericia.isEmpty() && e.pericia == l[0])
                l[2] = e.periciaBonus;
            // An unreadable bonus counts as 0, so the row stays in the item at no cost instead of
            // being skipped.
            const int b = BonusInteiro(l[2]).value_or(0);
            // The square of the bonus is multiplied by 100, or by 1000 above +30: +10 costs 10000,
            // while +31 costs 961000.
            const bool epico = b > 30;
            const QString p = entrada(double(b) * b * (epico ? 1000 : 100), "PE");
            nome += u' ' + per.renomear + QStringLiteral(" +") + DoisDigitosItm(b) + (epico ? QStringLiteral(" (Épico)") : QString());
            detalhe += QStringLiteral("\r+") + QString::number(b) + QStringLiteral(" de Competência em ") + l[0] + u' ' + p
                + QStringLiteral(" PO");
            cod.pericias.append({per.id, b});
            continue;
        }
        // The row of the spell being edited takes its values from the controls before pricing. An
        // empty caster level keeps the row's own, but the uses and both feats are overwritten even
        // when empty.
        if (!e.magia.nome.isEmpty() && l[0] == e.magia.nome && !e.magia.classe.isEmpty()) {
            l[1] = e.magia.classe;
            if (!e.magia.nivel.isEmpty())
                l[2] = e.magia.nivel;
            l[3] = e.usoEditado;
            // Gives a feat's id as text, or an empty string when no feat is named or the database
            // has no positive id for it.
            const auto id = [&](const QString &n) {
                const int t = n.isEmpty() ? 0 : d.Talento(n).id;
                return t > 0 ? QString::number(t) : QString();
            };
            l[4] = id(e.magia.meta1);
            l[5] = id(e.magia.meta2);
        }
        const TMagia m = d.Magia(l[0]);
        // A duration without a positive number counts as 1, which puts a duration in minutes in
        // the short bracket further down.
        const double durNum = Comum::NumeroArma(m.durNum) > 0 ? Comum::NumeroArma(m.durNum) : 1;
        double custo = Comum::DigitosArma(m.custoPO, 0);
        double xp = Comum::NumeroArma(m.compXP);
        const QString dur = m.durDesc.toLower();
        const int nivel = Comum::DigitosArma(l[2], 1);
        int circulo = Comum::DigitosArma(l[1], 1);
        TGrupoMeta meta;
        meta.idMagia = m.id;
        // Feats raise the circle used for the price, so this must come before the half-circle and
        // epic tests. The second feat is read only when there is a first, and a row without a
        // first adds no metamagic group.
        if (const int t1 = Comum::DigitosArma(l[4], 0); t1 > 0) {
            meta.talento1 = t1;
            circulo += ValorENM(d.TalentoPorId(t1).beneficios);
            if (const int t2 = Comum::DigitosArma(l[5], 0); t2 > 0) {
                meta.talento2 = t2;
                circulo += ValorENM(d.TalentoPorId(t2).beneficios);
            }
            cod.metamagia << meta;
        }
        // A circle of 0 after the feats is priced as one half, since a plain product would make
        // the spell free.
        const double s = circulo == 0 ? 0.5 : circulo;
        const QString usos = l[3];
        double fatorUso = 1;
        if (usos.contains(QStringLiteral("/dia"))) {
            // The daily rate is based on five uses: "3/dia" gives 0.6, and five uses give 1 and no
            // modifier line. Rounding to two decimals affects only the text, not the price.
            fatorUso = Comum::DigitosArma(usos, 5) / 5.0;
            if (fatorUso != 1)
                detalhe += QStringLiteral("\rModificador de Uso Por Dia: Preço * ") + NumeroCurto(std::round(fatorUso * 100) / 100);
        }
        TEntradaMagia ent;
        ent.idMagia = m.id;
        ent.nivel = nivel;
        ent.idClasse = d.ClassePorAbrev(AbrevEntrada(l[1]));
        // This rate stands for command, unlimited and daily uses; the continuous and charges
        // branches replace it.
        double taxa = 1800;
        const bool continua = usos == QStringLiteral("Continuo");
        const bool ilimitada = usos == QStringLiteral("Ilimitado");
        if (continua) {
            taxa = 2000;
            ent.uso = TUso{TUso::SempreAtiva, 0};
        } else if (ilimitada) {
            ent.uso = TUso::semLimite();
        } else if (usos.contains(QStringLiteral("/dia"))) {
            ent.uso = TUso::porDia(Comum::DigitosArma(usos, 5));
        } else if (usos == QStringLiteral("Comando")) {
            ent.uso = TUso{TUso::Comando, 0};
        } else {
            // Any wording not recognised above is taken as charges. The rate is 750 for 50
            // charges, or 15 for each, so 20 charges give 300.
            const int c = Comum::DigitosArma(usos, 50);
            taxa = c * 750.0 / 50;
            ent.uso = TUso::cargas(c);
        }
        // Only a continuous effect is scaled by how long the spell normally lasts.
        double duracao = 1;
        if (continua) {
            // The tests look for fragments of the lower-cased duration, and the first match wins:
            // a text holding both "rod" and "min" gets 4. A duration that matches no branch, such
            // as one in hours, keeps the factor 1.
            if (dur.contains(QStringLiteral("rod")) || dur.contains(QStringLiteral("conc")) || dur.contains(QStringLiteral("inst"))) {
                duracao = 4;
                detalhe += QStringLiteral("\rModificador de Duração da magia menor que 10 min por Rodada/Nivel: Preço * 4");
            } else if (durNum < 10 && dur.contains(QStringLiteral("min"))) {
                duracao = 2;
                detalhe += QStringLiteral("\rModificador de Duração da magia de 1 a 5 min por Rodada/Nivel: Preço * 2");
            } else if (durNum > 9 && dur.contains(QStringLiteral("min"))) {
                duracao = 1.5;
                detalhe += QStringLiteral("\rModificador de Duração da magia de 10 min por Rodada/Nivel: Preço * 1,5");
            } else if (dur.contains(QStringLiteral("dia")) || dur.contains(QStringLiteral("ano")) || dur.contains(QStringLiteral("perm"))) {
                duracao = 0.5;
                detalhe += QStringLiteral("\rModificador de Duração da magia Maior ou 24h: Preço /2");
            }
        }
        bool numero = false;
        // The conversion succeeds only when the whole text is a number: "20" gives 20 castings of
        // components, while "3/dia" fails and gives 50.
        const int vezes = usos.toInt(&numero);
        const double w = numero ? vezes : 50;
        // A command word casts without end: its components count 100 charges, as an
        // unlimited item's; only a daily limit counts 50.
        const bool semFim = continua || ilimitada || usos == QStringLiteral("Comando");
        if (custo > 0) {
            if (anel && e.semCustoMaterial) {
                custo = 0;
            } else if (semFim) {
                custo *= 100;
                detalhe += QStringLiteral("\rCusto em PO da Magia * 100: ") + Valor2(custo);
            } else {
                custo *= w;
                detalhe += QStringLiteral("\rCusto em PO da Magia * ") + usos + QStringLiteral(": ") + Valor2(custo);
            }
        }
        if (xp > 0) {
            if (anel) {
                xp *= semFim ? 50 : w;
                detalhe += (semFim ? QStringLiteral("\rCusto em XP da Magia * 50: ")
                                   : QStringLiteral("\rCusto em XP da Magia * ") + usos + QStringLiteral(": "))
                    + Valor2(xp);
            } else {
                // Outside rings each XP point costs 5 PO per casting counted. That is 5 * 100 =
                // 500 for endless use, and 250 * w / 50 = 5 * w otherwise, so 20 charges give 100
                // per point.
                xp *= semFim ? 500 : 250 * w / 50;
                detalhe += (semFim ? QStringLiteral("\rCusto em XP da Magia * 5 * 100: ")
                                   : QStringLiteral("\rCusto em XP da Magia * 5 * ") + usos + QStringLiteral(": "))
                    + Valor2(xp);
            }
        }
        // Tested on the circle after the feats, so metamagic can make an ordinary spell epic. The
        // tenfold rate leaves the component costs as they are.
        const bool epico = circulo > 9;
        if (epico)
            taxa *= 10;
        // Circle 3 at caster level 5 on command costs 3 * 5 * 1800 = 27000, and at "3/dia" 16200.
        // XP and material costs are added afterwards because they already include their own count
        // of castings.
        const QString p = entrada(s * nivel * taxa * duracao * fatorUso + xp + custo, "MA");
        nome += QStringLiteral(" de ") + l[0];
        detalhe += QStringLiteral("\rMagia: ") + l[0] + (epico ? QStringLiteral(" (Épico) ") : QStringLiteral(" ")) + l[1]
            + QStringLiteral(" NC: ") + QString::number(nivel) + QStringLiteral("º ") + p + QStringLiteral(" PO");
        cod.magias << ent;
    }

    // Several different powers: the cheapest costs half again.
    QStringList tipos;
    // Kinds are counted, not entries: two ability bonuses are both "AT" and bring no surcharge,
    // while an ability and an armour class bonus do.
    for (const TEntradaItm &t : entradas)
        if (!tipos.contains(t.tipo))
            tipos << t.tipo;
    if (tipos.size() >= 2) {
        double menor = std::numeric_limits<double>::max();
        // The search covers every entry, whichever its kind. The equality test below is exact
        // because menor is a copy of one of these prices.
        for (const TEntradaItm &t : entradas)
            menor = std::min(menor, t.preco);
        for (TEntradaItm &t : entradas)
            if (t.preco == menor) {
                // With powers of 4000 and 8000, the first becomes 6000 and the total 14000. Its
                // line still shows 4000, and the extra 2000 gets a line of its own at the top. The
                // break after it limits the surcharge to one entry when several share the lowest
                // price.
                t.preco *= 1.5;
                detalhe = QStringLiteral("Modificador de Múltiplos Bônus: ") + Valor2(menor / 2) + detalhe;
                break;
            }
    }
    // Each placeholder as a whole: "P$1" never matches the start of "P$10".
    static const QRegularExpression marca(QStringLiteral("P\\$(\\d+)"));
    QString final;
    qsizetype ultimo = 0;
    // Copies the text between markers and puts in each entry's shown amount. The output goes to a
    // separate string, so inserted amounts are not scanned again. A marker whose number matches no
    // entry is copied as it stands.
    for (auto it = marca.globalMatch(detalhe); it.hasNext();) {
        const QRegularExpressionMatch mm = it.next();
        const int n = mm.captured(1).toInt();
        final += detalhe.mid(ultimo, mm.capturedStart() - ultimo)
            + (n >= 1 && n <= entradas.size() ? Valor2(entradas[n - 1].mostrado) : mm.captured());
        ultimo = mm.capturedEnd();
    }
    // The text after the last marker, or the whole breakdown when there was none.
    final += detalhe.mid(ultimo);
    // No blank lines above the first one.
    while (final.startsWith(u'\r'))
        final.remove(0, 1);
    double p = 0;
    for (const TEntradaItm &t : entradas)
        p += t.preco;
    // The extra amount joins the sum before scaling, so discounts and the slot factor apply to it
    // too.
    if (const std::optional<double> v = ValorDiferenciado(e.valorDiferenciado); v && *v != 0)
        p += *v;
    // With a sum of 8000, an unusual slot and both requirements, this gives 8000 * 0.6 * 1.5 =
    // 7200. Creation time and cost are taken from this final price, so it must be settled before
    // the lines below.
    p *= requisito * espaco;
    final += QStringLiteral("\r\rCriação:\rTempo para Criar o Item: ") + TextoDias(DiasCriacao(p))
        + QStringLiteral("\rCusto de Criação: ") + Valor2(p / 2) + QStringLiteral(" PO\rTalento Necessário para Criação: ")
        + (anel ? QStringLiteral("Forjar Anel.") : QStringLiteral("Criar Item Maravilhoso"));
    r.preco = p;
    r.mundano = 0;
    r.nome = Uteis::ProperCase(nome);
    // The code is written last, once every power and row has been stored in cod.
    r.codigo = Escreve(cod);
    r.detalhe = final;
    return r;
}

}

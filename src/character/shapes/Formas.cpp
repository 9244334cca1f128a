/*
 * Holds the rules for taking a shape: which abilities are offered, which creatures each one may
 * choose, how scores, feats and skills are merged, and how hit points change on entering and
 * leaving. Condicao is the centre of the choice: it fills the placeholders of a stored search
 * condition with levels, sizes and types worked out by the functions above it, and
 * CondicaoCriaturas then adds the source filter and the order. Ability names are compared without
 * accents or case. Entra writes the hit points as text in the shape's terms, and Sai reads that
 * text back into the character's.
 */
#include "Formas.h"

#include "Listas.h"
#include "ListasMagia.h"
#include "Texto.h"

#include <QRegularExpression>
#include <algorithm>

namespace Formas {

namespace {

QString aspasFormas(const QString &t) { return Uteis::QuotedStr(t); }

// Looks for a whole entry of the list; the code below uses it for the character's feats and items.
bool temFormas(const QString &id, const QString &lista) { return Uteis::ListContains(id, lista, true, false, true); }

bool numeroFormas(const QString &t)
{
    // Digits only, after trimming: blank text, signs and decimals are refused, so an id that
    // passes is zero or positive.
    static const QRegularExpression re(QStringLiteral("^\\d+$"));
    return re.match(t.trimmed()).hasMatch();
}

// The first occurrence only: the conditions may hold a placeholder twice on purpose.
QString trocaPrimeiraFormas(const QString &texto, const QString &antigo, const QString &novo)
{
    // When the placeholder is absent the text comes back unchanged, so callers can replace without
    // checking first.
    const qsizetype i = texto.indexOf(antigo);
    if (i < 0)
        return texto;
    return texto.left(i) + novo + texto.mid(i + antigo.size());
}

bool umDosFormas(const QString &nome, std::initializer_list<const char *> nomes)
{
    // The names are read as UTF-8 because several of them have accents.
    for (const char *n : nomes)
        if (MesmoNome(nome, QString::fromUtf8(n)))
            return true;
    return false;
}

}

const QStringList &Tamanhos()
{
    // The position is the size index used by TamanhoEProximo, from 0 to 9, so the order can't
    // change. The names also have to match those in the search conditions.
    static const QStringList t = {QStringLiteral("Minúsculo"), QStringLiteral("Diminuto"), QStringLiteral("Miúdo"),
                                  QStringLiteral("Pequeno"),   QStringLiteral("Médio"),    QStringLiteral("Grande"),
                                  QStringLiteral("Enorme"),    QStringLiteral("Imenso"),   QStringLiteral("Colossal"),
                                  QStringLiteral("Colossal+")};
    return t;
}

QString SemAcentos(const QString &texto)
{
    QString r;
    // Decomposing splits an accented letter into its base and a mark, and dropping the marks
    // leaves the plain letter: "Tórrida" becomes "torrida" and "Dracônica" becomes "draconica".
    for (const QChar c : texto.normalized(QString::NormalizationForm_D))
        if (c.category() != QChar::Mark_NonSpacing)
            r += c;
    return r.trimmed().toLower();
}

bool MesmoNome(const QString &a, const QString &b) { return SemAcentos(a) == SemAcentos(b); }

QStringList FiltraHabilidades(const QList<TLinhaForma> &linhas, const QString &idRaca, const QString &perAllTal)
{
    QStringList r;
    for (const TLinhaForma &l : linhas) {
        // Two abilities belong to a single race each and are hidden from the others, whatever
        // feats the character has.
        if (MesmoNome(l.nome, QStringLiteral("Alterar Forma (Irda)")) && idRaca.trimmed() != QLatin1String("52"))
            continue;
        if (MesmoNome(l.nome, QStringLiteral("Hengeyokai")) && idRaca.trimmed() != QLatin1String("145"))
            continue;
        // A row asks for a feat only when its idTal is a number; with a blank or other text it is
        // open to everyone who passed the race tests.
        if (numeroFormas(l.idTal) && !temFormas(l.idTal.trimmed(), perAllTal))
            continue;
        r << l.nome;
    }
    return r;
}

int NivelClasse(const TPersonagemForma &p, qint64 idClasse)
{
    int n = 0;
    // Adds up repeated entries, so a class listed twice counts with both its levels.
    for (const TClasseNivel &c : p.classes)
        if (c.id == idClasse)
            n += c.nivel;
    return n;
}

int NivelFormaSelvagem(const TPersonagemForma &p)
{
    int l = 0;
    for (const qint64 id : {4, 149, 160, 216, 287, 466, 491, 492})
        l += NivelClasse(p, id);
    // This increase stops at 20 and the next one doesn't, so the order matters: level 18 with both
    // items goes to 20 and then 24. The test for under 20 keeps a higher level from being pulled
    // down.
    if (l < 20 && temFormas(QStringLiteral("3476"), p.perAllItm))
        l = std::min(l + 5, 20);
    if (temFormas(QStringLiteral("3477"), p.perAllItm))
        l += 4;
    return l;
}

QString TamanhoEProximo(int tamanho)
{
    // An index outside the table is brought to its nearest end. The largest size has no next one,
    // so it is returned alone.
    const int t = std::clamp(tamanho, 0, 9);
    if (t == 9)
        return aspasFormas(Tamanhos().at(9));
    return aspasFormas(Tamanhos().at(t)) + QLatin1Char(',') + aspasFormas(Tamanhos().at(t + 1));
}

QString TamanhosFormaSelvagem(const TPersonagemForma &p)
{
    const int l = NivelFormaSelvagem(p);
    QString t = QStringLiteral("'Pequeno','Médio'");
    // Tested from the highest level down, since each limit also holds for the levels above it.
    // Level 11 gives Miúdo to Grande, and level 15 adds Enorme.
    if (l > 14)
        t = QStringLiteral("'Miúdo','Pequeno','Médio','Grande','Enorme'");
    else if (l > 10)
        t = QStringLiteral("'Miúdo','Pequeno','Médio','Grande'");
    else if (l > 7)
        t = QStringLiteral("'Pequeno','Médio','Grande'");
    // Every druid level from that class: the small forms only.
    for (const TClasseNivel &c : p.classes)
        if (c.id == 491 && c.nivel == l)
            t = QStringLiteral("'Pequeno','Médio'");
    const QString &f = p.perAllTal;
    if (temFormas(QStringLiteral("657"), f))
        t += QStringLiteral(",'Imenso'");
    if (temFormas(QStringLiteral("586"), f))
        t += QStringLiteral(",'Colossal'");
    // These two go in front, and in this order, so that the smallest size ends up first.
    if (temFormas(QStringLiteral("590"), f))
        t = QStringLiteral("'Diminuto',") + t;
    if (temFormas(QStringLiteral("591"), f))
        t = QStringLiteral("'Minúsculo',") + t;
    if (temFormas(QStringLiteral("213"), f))
        for (const QString &tam : TamanhoEProximo(p.tamanho).split(QLatin1Char(',')))
            t = Uteis::ListInsertSorted(tam, t);
    return t;
}

QString TiposFormaSelvagem(const TPersonagemForma &p)
{
    QString t = QStringLiteral("'Animal'");
    const int k = NivelClasse(p, 492);
    const QString &f = p.perAllTal;
    if (k > 8)
        t = Uteis::ListInsertSorted(QStringLiteral("'Extra-Planar'"), t);
    // Magical beasts open through any of three feats or from the third level of class 492.
    if (temFormas(QStringLiteral("510"), f) || temFormas(QStringLiteral("584"), f) || temFormas(QStringLiteral("585"), f) ||
        k >= 3)
        t = Uteis::ListInsertSorted(QStringLiteral("'Besta Mágica'"), t);
    const std::pair<const char *, const char *> tipos[] = {
        {"656", "'Inseto'"}, {"2254", "'Morto-Vivo'"}, {"588", "'Dragão'"}, {"589", "'Elemental'"}};
    for (const auto &[id, tipo] : tipos)
        if (temFormas(QLatin1String(id), f))
            t = Uteis::ListInsertSorted(QString::fromUtf8(tipo), t);
    return t;
}

QString TamanhosAprimorada(int nivel)
{
    // The table grows with the level of that one class: up to 3 it gives two sizes, from 4 Grande,
    // from 6 Miúdo and from 8 Enorme.
    if (nivel > 7)
        return QStringLiteral("'Miúdo','Pequeno','Médio','Grande','Enorme'");
    if (nivel > 5)
        return QStringLiteral("'Miúdo','Pequeno','Médio','Grande'");
    if (nivel > 3)
        return QStringLiteral("'Pequeno','Médio','Grande'");
    return QStringLiteral("'Pequeno','Médio'");
}

QString TiposAprimorada(int nivel)
{
    QString t = QStringLiteral("'Animal','Humanoide'");
    const char *const tipos[] = {"'Gigante'", "'Humanoide Monstruoso'", "'Fada'",     "'Inseto'",
                                 "'Aberração'", "'Planta'",            "'Limo'",     "'Elemental'", "'Dragão'"};
    for (int i = 0; i < 9; ++i)
        if (nivel > i + 1)
            t += QLatin1Char(',') + QString::fromUtf8(tipos[i]);
    return t;
}

QString Condicao(const QString &habilidade, const QString &busca, const TPersonagemForma &p)
{
    // An ability that matches no branch gets its stored condition back as it is.
    QString c = busca;
    const QString dv = QStringLiteral(":DV");
    if (MesmoNome(habilidade, QStringLiteral("Alterar-se"))) {
        c = trocaPrimeiraFormas(c, QStringLiteral(":TAM"), TamanhoEProximo(p.tamanho));
    } else if (MesmoNome(habilidade, QStringLiteral("Forma de Dragão"))) {
        c = trocaPrimeiraFormas(c, dv, QString::number(p.nivel));
    } else if (MesmoNome(habilidade, QStringLiteral("Forma Selvagem"))) {
        c = trocaPrimeiraFormas(c, dv, QString::number(NivelFormaSelvagem(p)));
        c = trocaPrimeiraFormas(c, QStringLiteral(":TAM"), TamanhosFormaSelvagem(p));
        c = trocaPrimeiraFormas(c, QStringLiteral(":TIPO"), TiposFormaSelvagem(p));
    } else if (MesmoNome(habilidade, QStringLiteral("Forma Selvagem Aprimorada"))) {
        // This ability counts the levels of class 215 alone, without the item increases that
        // NivelFormaSelvagem adds.
        const int l = NivelClasse(p, 215);
        c = trocaPrimeiraFormas(c, dv, QString::number(l));
        c = trocaPrimeiraFormas(c, QStringLiteral(":TAM"), TamanhosAprimorada(l));
        c = trocaPrimeiraFormas(c, QStringLiteral(":TIPO"), TiposAprimorada(l));
    } else if (umDosFormas(habilidade, {"Forma Predileta", "Metamorfose", "Metamorfosear Objetos",
                                        "Metamorfose Dracônica", "Forma das Profundezas"})) {
        // These abilities use the whole character level but stop at 15 hit dice.
        c = trocaPrimeiraFormas(c, dv, QString::number(std::min(p.nivel, 15)));
    }
    // The polymorph family also allows the character's own type.
    if (umDosFormas(habilidade, {"Metamorfose", "Metamorfosear Objetos", "Metamorfose Dracônica"}) &&
        !p.tipo.trimmed().isEmpty()) {
        const QString tipo = aspasFormas(p.tipo.trimmed());
        // The type is added at the end of the list that closes with 'Inseto'. If the condition
        // already names it, or has no such list, nothing changes.
        if (!c.contains(tipo))
            c = trocaPrimeiraFormas(c, QStringLiteral("'Inseto')"), QStringLiteral("'Inseto',") + tipo + QLatin1Char(')'));
    }
    return c;
}

QString CondicaoLicantropo(const std::optional<QString> &nomeModelo)
{
    // No name given means no template chosen yet, so the whole lycanthrope list is offered.
    if (!nomeModelo)
        return QStringLiteral("SUBTIPO Like ('%Licantropo%') order by MODELO");
    // A name without "(" keeps nothing: every template matches.
    const qsizetype i = nomeModelo->indexOf(QLatin1Char('('));
    // The part before the bracket is what the forms of one lycanthrope share, so "Urso (Humano)"
    // finds the other templates whose names contain "Urso ".
    const QString parte = i < 0 ? QString() : nomeModelo->left(i);
    return QStringLiteral("MODELO Like (") + aspasFormas(QLatin1Char('%') + parte + QLatin1Char('%')) +
           QStringLiteral(") order by MODELO");
}

QString CondicaoCriaturas(const QString &condicao, const QString &fontes)
{
    // Only the whole numbers of the source list go into the SQL text. An empty result means no
    // filter, since "in ()" would not be a valid condition.
    const QString f = Uteis::ListaInteiros(fontes);
    if (f.isEmpty())
        return condicao + QStringLiteral(" order by MONSTRO");
    // In brackets: a condition with a top-level "or" keeps the source filter on both sides.
    return QLatin1Char('(') + condicao + QStringLiteral(") and ID_FON in (") + f + QStringLiteral(") order by MONSTRO");
}

Atributos MesclaAtributos(const std::array<QString, 6> &colunas, const std::array<QString, 6> &flags,
                          const Atributos &proprios)
{
    Atributos r{};
    for (int i = 0; i < 6; ++i) {
        const QString col = colunas[i].trimmed();
        const QString flag = flags[i].trimmed().toUpper();
        // The blank test comes before the flags, so a score the creature doesn't state stays the
        // character's even with an "S" or "N" beside it.
        if (col.isEmpty())
            r[i] = proprios[i];
        else if (flag == QLatin1String("S"))
            r[i] = proprios[i] + int(col.toDouble());
        else if (flag == QLatin1String("N"))
            r[i] = i == 3 ? 10 : 0;
        else
            r[i] = int(col.toDouble());
    }
    return r;
}

TLicantropo PalavraLicantropo(const QString &entrada, const QString &raca)
{
    TLicantropo l;
    const qsizetype i = entrada.indexOf(QLatin1Char('('));
    // Without a bracket the default value is returned, with no creature name set.
    if (i < 0)
        return l;
    // Takes at most 20 characters, which also puts a limit on an entry whose bracket is never
    // closed.
    QString palavra = entrada.mid(i + 1, 20);
    const qsizetype f = palavra.indexOf(QLatin1Char(')'));
    if (f >= 0)
        palavra = palavra.left(f);
    palavra = palavra.trimmed();
    // For these two words the creature is the character's own race, and humano makes
    // AtributosLicantropo keep the character's scores. Other words name the animal itself.
    if (MesmoNome(palavra, QStringLiteral("Humano")) || MesmoNome(palavra, QStringLiteral("Hibrida"))) {
        l.criatura = raca;
        l.humano = true;
    } else {
        l.criatura = palavra;
    }
    return l;
}

Atributos AtributosLicantropo(const TLicantropo &l, const std::array<QString, 6> &colunas, const Atributos &proprios)
{
    Atributos r = proprios;
    // Only the three physical scores can change, and a blank column leaves the character's own.
    if (!l.humano)
        for (int i = 0; i < 3; ++i)
            if (!colunas[i].trimmed().isEmpty())
                r[i] = int(colunas[i].trimmed().toDouble());
    return r;
}

int DadosVida(const QString &habilidade, int nivel)
{
    // The whole name is compared, so "Alterar Forma" doesn't catch "Alterar Forma (Irda)", which
    // falls through to the plain level like other unlisted abilities.
    if (MesmoNome(habilidade, QStringLiteral("Alterar Forma")))
        return std::min(nivel, 50);
    if (MesmoNome(habilidade, QStringLiteral("Forma Animal")))
        return std::min(nivel, 20);
    if (umDosFormas(habilidade, {"Metamorfose", "Metamorfosear Objetos"}))
        return std::min(nivel, 15);
    if (MesmoNome(habilidade, QStringLiteral("Alterar-se")))
        return std::min(nivel, 5);
    if (MesmoNome(habilidade, QStringLiteral("Metamorfose Tórrida")))
        return std::min(nivel, 1);
    return nivel;
}

Talentos SlotsTalentos(const QList<TSlotTalento> &lista, QStringList *ignorados)
{
    Talentos r{};
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const TSlotTalento &t = lista.at(i);
        // An entry without a numeric id leaves its slot empty; the later feats keep their
        // positions and don't move up.
        if (!numeroFormas(t.id))
            continue;
        // Feats past the last slot are reported through ignorados when the caller gives a list, so
        // they are not lost in silence.
        if (i >= SlotsTalento) {
            if (ignorados)
                *ignorados << t.id.trimmed();
            continue;
        }
        r[size_t(i)] = {t.id.trimmed(), t.nome, t.detalhe};
    }
    return r;
}

Pericias SlotsPericias(const QList<TPericiaRegra> &regras, const QList<TPericiaCriatura> &criatura,
                       const QList<TPericiaPersonagem> &personagem, QStringList *ignorados)
{
    Pericias r{};
    const auto fora = [&](const QString &id) {
        if (ignorados)
            *ignorados << id;
    };
    for (qsizetype i = 0; i < regras.size() && i < 54; ++i) {
        const TPericiaRegra &p = regras.at(i);
        if (p.id <= 0)
            continue;
        // The skill's id is also its index in the result, so an id beyond the array has to be
        // refused before it is used.
        if (p.id >= SlotsPericia) {
            fora(QString::number(p.id));
            continue;
        }
        TSlotPericia &s = r[size_t(p.id)];
        s.id = QString::number(p.id);
        s.nome = p.nome;
        s.atributo = p.atributo;
        s.semGrad = p.semGrad;
        // The creature's rows are added inside the rules loop, so a creature skill with no row in
        // the rules is not taken. Repeated rows add up, and the last filled modificador replaces
        // the skill's usual ability.
        for (const TPericiaCriatura &c : criatura) {
            if (c.id != p.id)
                continue;
            if (!c.modificador.trimmed().isEmpty())
                s.atributo = c.modificador.trimmed();
            s.bonus += c.bonus;
        }
    }
    // Runs second because it builds on the slots filled above: the ranks and name are set from the
    // character, while the bonus is added. A creature bonus of 8 and a character bonus of 2 give
    // 10.
    for (const TPericiaPersonagem &p : personagem) {
        if (!numeroFormas(p.id))
            continue;
        const int id = p.id.trimmed().toInt();
        if (id >= SlotsPericia) {
            fora(p.id.trimmed());
            continue;
        }
        TSlotPericia &s = r[size_t(id)];
        s.id = QString::number(id);
        s.nome = p.nome;
        s.graduacao1 = p.graduacao1;
        s.graduacao2 = p.graduacao2;
        s.bonus += p.bonus;
    }
    return r;
}

bool Preparada(const QString &lista, const QString &idMagia)
{
    if (!numeroFormas(idMagia))
        return false;
    QString l = lista;
    l.remove(QLatin1Char(' '));
    // The commas around the list and the "[" after the id make the match exact: id 12 is found in
    // "12[2]" but not in "112[2]" or "12" alone.
    return (QLatin1Char(',') + l + QLatin1Char(',')).contains(QLatin1Char(',') + idMagia.trimmed() + QLatin1Char('['));
}

std::optional<QString> GastaPreparada(const QString &lista, const QString &idMagia, qint64 *classe)
{
    if (!numeroFormas(idMagia))
        return std::nullopt;
    const QString s = idMagia.trimmed();
    // An entry is the spell id, the prepared count in brackets and a free remainder, which may
    // start with the class id in brackets.
    static const QRegularExpression re(QStringLiteral("^(\\d+)\\[(\\d+)\\](.*)$"));
    static const QRegularExpression reClasse(QStringLiteral("^\\[(\\d+)\\]"));
    QStringList entradas = lista.split(QLatin1Char(','));
    for (qsizetype i = 0; i < entradas.size(); ++i) {
        const QRegularExpressionMatch m = re.match(entradas.at(i).trimmed());
        // Only the first entry with this id is spent, even when the same spell is prepared again
        // for another class.
        if (!m.hasMatch() || m.captured(1) != s)
            continue;
        const int qtd = m.captured(2).toInt();
        const QString resto = m.captured(3);
        if (classe) {
            const QRegularExpressionMatch c = reClasse.match(resto);
            *classe = c.hasMatch() ? c.captured(1).toLongLong() : 0;
        }
        // Spending 12 from "12[2][4],30[1]" gives "12[1][4],30[1]" and class 4. Spending 30
        // instead removes its entry, as its count was 1, and leaves "12[2][4]".
        if (qtd > 1)
            entradas[i] = s + QLatin1Char('[') + QString::number(qtd - 1) + QLatin1Char(']') + resto;
        else
            entradas.removeAt(i);
        QString r = entradas.join(QLatin1Char(','));
        if (r == QLatin1String(","))
            r.clear();
        return r;
    }
    // Nothing was spent. This differs from an empty text, which means the last prepared spell has
    // just been used.
    return std::nullopt;
}

QString SomaConjurada(const QString &contadores, int circulo)
{
    std::array<int, 10> c = Magias::LeConjuradas(contadores);
    // A circle outside 0 to 9 counts nothing, but the counters are still rewritten in the standard
    // form.
    if (circulo >= 0 && circulo < 10)
        ++c[size_t(circulo)];
    return Magias::TextoConjuradas(c);
}

bool CuraAoEntrar(const QString &idTal, const QString &idMag)
{
    // The feat is tested first and is enough by itself; otherwise the spell has to be one of those
    // listed.
    if (idTal.trimmed() == QLatin1String("1"))
        return true;
    const QString m = idMag.trimmed();
    return !m.isEmpty() && temFormas(m, QStringLiteral("23,262,375,376,1620"));
}

TEntrada Entra(const TPV &pv, int nivel, int modConPersonagem, int modConForma)
{
    TEntrada e;
    e.pv = pv;
    // Entering heals one point per level up to the maximum. Someone already at or above the
    // maximum is left alone, so ganho is never negative for a level of 0 or more.
    if (pv.atu < pv.max)
        e.pv.atu = std::min(pv.atu + nivel, pv.max);
    e.ganho = e.pv.atu - pv.atu;
    e.pv.dn = pv.max > pv.tmp ? 0 : pv.max - pv.tmp;
    // Both figures in the shape's terms: its Constitution counts on every level.
    const int forma = e.pv.atu - nivel * modConPersonagem + nivel * modConForma + pv.tmp;
    const int maximo = pv.max - nivel * modConPersonagem + nivel * modConForma;
    e.texto = QString::number(forma) + QLatin1Char('/') + QString::number(maximo);
    return e;
}

int Converte(const QString &textoPV, int nivel, int modConForma, int modConPersonagem, int tmp)
{
    bool ok = false;
    // Only the part before the slash is used, so the text may have been edited during the shape
    // and still be read. Unreadable text counts as 0.
    int n = textoPV.section(QLatin1Char('/'), 0, 0).trimmed().toInt(&ok);
    if (!ok)
        n = 0;
    // Undoes the sum made in Entra, temporary points included: 38 - 15 + 5 - 3 = 25.
    return n - nivel * modConForma + nivel * modConPersonagem - tmp;
}

TPV Sai(const TPV &pv, const QString &textoPV, int nivel, int modConForma, int modConPersonagem)
{
    TPV r = pv;
    // Leaving heals one point per level again, up to the character's own maximum: 25 at level 5
    // becomes 30. The conversion needs the temporary points as they were, so it uses pv.tmp and
    // they are cleared only afterwards.
    r.atu = std::min(Converte(textoPV, nivel, modConForma, modConPersonagem, pv.tmp) + nivel, pv.max);
    r.tmp = 0;
    return r;
}

}

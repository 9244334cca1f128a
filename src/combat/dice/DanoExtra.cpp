/*
 * Turns extra-damage text into dice rows and side lists, edits the resistance tags of a benefit
 * string, limits and cycles the dice counts, and ends a turn. DnAdd is the centre of the damage
 * part: it adds counts and modifiers to the form's fields and files critical and elemental pieces
 * in the lists, with the element and dice helpers cleaning each piece. The resistance functions
 * share one tag list and the layout that TextoResistencia writes. FinalizaTurno picks the steps
 * for closing a turn from where the form was opened and calls them through IFimTurno.
 */
#include "DanoExtra.h"

#include "Listas.h"
#include "Numeros.h"
#include "Tags.h"

#include <QRegularExpression>

namespace Rolagem {

namespace {

QString s(const char *t) { return QString::fromUtf8(t); }

QString soDigitos(const QString &t)
{
    QString r;
    for (QChar ch : t)
        if (ch.isDigit())
            r += ch;
    return r;
}

// The order matters to functions that stop at the first tag found: REF is tried first, then VON,
// then FORT.
const QStringList &tagsResistencia()
{
    static const QStringList t{QStringLiteral("REF"), QStringLiteral("VON"), QStringLiteral("FORT")};
    return t;
}

// Removes "<tag>..</tag>" (the first one) from the text.
void removeCampo(QString &t, const QString &tag)
{
    const QString abre = QLatin1Char('<') + tag + QLatin1Char('>');
    const QString fecha = QStringLiteral("</") + tag + QLatin1Char('>');
    const int i = t.indexOf(abre);
    if (i < 0)
        return;
    const int j = t.indexOf(fecha, i + abre.size());
    // Without a closing tag, everything from the opening tag to the end of the text is removed.
    t.remove(i, j < 0 ? t.size() - i : j + fecha.size() - i);
}

}

QString ElementoPorPalavra(const QString &texto)
{
    static const QList<QPair<QString, QString>> tabela = {
        {s("ácido"), s("Ácido")},
        {s("fogo"), s("Fogo")},
        {s("frio"), s("Frio")},
        {s("sônica"), s("Sônica")},
        {s("veneno"), s("Veneno")},
        {s("eletricidade"), s("Eletricidade")},
        {s("água"), s("Água")},
        {s("energia positiva"), s("Energia Positiva")},
        {s("sagrado"), s("Sagrado")},
        {s("luz"), s("Luz")},
        {s("gás"), s("Gás")},
    };
    // The table's order decides, not the order in the text: "fogo e ácido" gives "Ácido". The
    // words are lower case and the match is case-sensitive, so callers must lower the text first.
    for (const auto &[palavra, nome] : tabela)
        if (texto.contains(palavra))
            return nome;
    return {};
}

QString NormalizaElemento(const QString &elemento)
{
    // Older records wrote these two with a broken first letter; resistances name them right.
    if (elemento == s("Ýcido"))
        return s("Ácido");
    if (elemento == s("Ýgua"))
        return s("Água");
    return elemento;
}

QString NormalizaDados(const QString &texto)
{
    const int d = texto.indexOf(QLatin1Char('d'));
    if (d < 0)
        return texto;
    // Looks at most two characters back for the count and keeps two characters after the "d":
    // "+2d10 extra" becomes "2d10". Text without a "d" comes back unchanged.
    const int de = std::max(0, d - 2);
    return soDigitos(texto.mid(de, d - de)) + texto.mid(d, 3);
}

void DnAdd(const QString &dna, TCamposTipo &c, TListasDano &listas, bool ataqueSomado,
           const std::function<QString(const QString &formula)> &avalia)
{
    // Empty text resets the lists but leaves the dice rows in c alone, so clearing those is up to
    // the caller.
    if (dna.isEmpty()) {
        listas = TListasDano{};
        return;
    }
    QString texto = dna;
    // Commas inside the text become semicolons, so the split below yields the whole text as one
    // item, followed by "1d6" when ataqueSomado is set.
    texto.replace(QLatin1Char(','), QLatin1Char(';'));
    texto += QLatin1Char(',');
    if (ataqueSomado)
        texto += QStringLiteral("1d6,");

    static const QStringList dados{QStringLiteral("d12"), QStringLiteral("d10"), QStringLiteral("d8"),
                                   QStringLiteral("d6"),  QStringLiteral("d4"),  QStringLiteral("d3"),
                                   QStringLiteral("d2")};
    // Runs parallel to dados: position i in both must mean the same die, or counts land in the
    // wrong row.
    static const int linhas[] = {Dado::D12, Dado::D10, Dado::D8, Dado::D6, Dado::D4, Dado::D3, Dado::D2};

    for (QString item : texto.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const bool decisivo = item.contains(QLatin1String("decisivo"), Qt::CaseInsensitive);
        if (item.contains(QLatin1String("<NID>")) || decisivo) {
            const int dan = item.indexOf(QLatin1String("<DAN>"));
            QString t = dan >= 0 ? item.mid(dan) : item;
            // "<NID>|" must come before "<NID>"; the other way round the bar would stay behind in
            // the text.
            for (const char *tag : {"<ALV>0|", "<ALV>1|", "<ROD>0|", "<ROD>1|", "<ROD>99|", "<NID>|", "<NID>"})
                t.remove(QLatin1String(tag));
            if (decisivo) {
                const int p = t.indexOf(QLatin1String("decisivo"), 0, Qt::CaseInsensitive);
                if (p >= 0)
                    t = t.mid(p);
            }
            t.replace(QLatin1String(" por "), QStringLiteral("("));
            listas.nid = Uteis::ListInsertSorted(t, listas.nid);
        }
        if (item.contains(QLatin1String("<ELE>")) || item.contains(QLatin1String(" por "))) {
            QString elemento = NormalizaElemento(Uteis::TextBetween(QStringLiteral("<ELE>"), QStringLiteral("|"), item));
            const int por = item.indexOf(QLatin1String(" por "));
            // The word search is a fallback for items without an <ELE> value. It starts up to five
            // characters before " por ", so "1d6 por fogo" gives "Fogo" and the list entry
            // "1d6(Fogo)".
            if (elemento.isEmpty() && por >= 0)
                elemento = ElementoPorPalavra(item.mid(std::max(0, por - 5)).toLower());
            const QString dadosTexto = NormalizaDados(por >= 0 ? item.left(por) : item);
            if (!elemento.isEmpty() && dadosTexto.contains(QLatin1Char('d')))
                listas.dele = Uteis::ListInsertSorted(dadosTexto + QLatin1Char('(') + elemento + QLatin1Char(')'), listas.dele);
        }
        // The critical part goes to its own list and is cut from the item, so its dice do not
        // enter the normal rows.
        if (decisivo) {
            const int p = item.indexOf(QLatin1String("decisivo"), 0, Qt::CaseInsensitive);
            listas.decisivo += QLatin1Char(';') + item.mid(p);
            item = item.left(p);
        }
        const int menos = item.indexOf(QLatin1Char('-'));
        // A minus at the very start, or after one character, is dropped with what precedes it.
        // Otherwise the split below would take the dice themselves for the modifier and leave no
        // die.
        if (menos == 0 || menos == 1)
            item = item.mid(menos + 1);

        // Cuts the item at its first plus, or at its first minus when there is no plus. The minus
        // stays with the number: "2d6+3" gives "3" and "1d8-2" gives "-2".
        QString modificador = QStringLiteral("0");
        if (const int mais = item.indexOf(QLatin1Char('+')); mais >= 0) {
            modificador = item.mid(mais + 1);
            item = item.left(mais);
        } else if (const int m = item.indexOf(QLatin1Char('-')); m >= 0) {
            modificador = item.mid(m);
            item = item.left(m);
        }
        bool temDado = false;
        for (const QString &dd : dados)
            temDado = temDado || item.contains(dd);
        // An item with no known die before its sign has no row to go to, so its modifier is
        // dropped too.
        if (!temDado)
            continue;
        // Without an evaluator the modifier is read as a plain number; with one, it may be a
        // formula.
        const int valor = Uteis::TextToInt(avalia ? avalia(modificador) : modificador);
        const int qtd = Uteis::TextToInt(soDigitos(item.left(item.indexOf(QLatin1Char('d')))));
        for (int i = 0; i < dados.size(); ++i) {
            if (!item.contains(dados[i]))
                continue;
            QString &qd = c.qd[linhas[i]];
            QString &sd = c.sd[linhas[i]];
            // Adds to what the row already holds: a d6 row with count 1 and modifier 1 becomes 3
            // and 4 after "2d6+3". A sum of 0 leaves the count box as it was, but the modifier is
            // still written.
            const int soma = Uteis::TextToInt(qd) + qtd;
            if (soma > 0)
                qd = QString::number(soma);
            sd = QString::number(Uteis::TextToInt(sd) + valor);
        }
    }
}

QString RemoveResistencia(QString beneficios)
{
    // Only the first kind found is removed, together with the first <EFT> field; a second kind
    // would stay in the text.
    for (const QString &tag : tagsResistencia()) {
        if (beneficios.contains(QLatin1Char('<') + tag + QLatin1Char('>'))) {
            removeCampo(beneficios, tag);
            break;
        }
    }
    removeCampo(beneficios, QStringLiteral("EFT"));
    return beneficios;
}

// For "REF", "15" and "Anula" this gives "<REF>15</REF><EFT>Anula</EFT>", the form the other
// resistance functions search for.
QString TextoResistencia(const QString &tipo, const QString &cd, const QString &efeito)
{
    return QLatin1Char('<') + tipo + QLatin1Char('>') + cd + QStringLiteral("</") + tipo + QStringLiteral("><EFT>")
           + efeito + QStringLiteral("</EFT>");
}

QString AplicaResistencia(const QString &beneficios, const QString &texto)
{
    QString r = RemoveResistencia(beneficios);
    // The test looks at what is left after the old resistance is out; an empty text or a lone "."
    // gets no new one.
    if (!r.isEmpty() && r != QLatin1String("."))
        r += texto;
    return r;
}

QString TrocaTipoResistencia(QString beneficios, const QString &tipo)
{
    for (const QString &tag : tagsResistencia())
        beneficios.replace(tag + QLatin1Char('>'), tipo + QLatin1Char('>'));
    return beneficios;
}

QString TrocaCDResistencia(const QString &beneficios, const QString &cd)
{
    for (const QString &tag : tagsResistencia()) {
        const QString abre = QLatin1Char('<') + tag + QLatin1Char('>');
        const int i = beneficios.indexOf(abre);
        if (i < 0)
            continue;
        const int inicio = i + abre.size();
        const int fim = beneficios.indexOf(QStringLiteral("</") + tag + QLatin1Char('>'), inicio);
        // A tag that is never closed has no clear end for its value, so the text is returned
        // unchanged.
        if (fim < 0)
            return beneficios;
        QString r = beneficios;
        r.replace(inicio, fim - inicio, cd);
        return r;
    }
    return beneficios;
}

QString TrocaEfeitoResistencia(QString beneficios, const QString &efeito)
{
    // Only these four words are replaced, and only when they fill the whole space between two
    // tags; another effect text stays as it is.
    for (const char *e : {">Anula<", ">Desacredita<", ">Parcial<", ">Reduz<"})
        beneficios.replace(QLatin1String(e), QLatin1Char('>') + efeito + QLatin1Char('<'));
    return beneficios;
}

QString AvisoTesteAtaque(int tipoAtaque, int tst)
{
    // Any attack type other than 0 and 1 reads as normal, and any test other than 0 and 2 as
    // Reflexos.
    const QString acerto = tipoAtaque == 0   ? s("de Toque, e após isso dará direito a um teste de ")
                           : tipoAtaque == 1 ? s("Surpresa, e após isso dará direito a um teste de ")
                                             : s("Normal, e após isso dará direito a um teste de ");
    const QString teste = tst == 0 ? s("Fortitude?") : tst == 2 ? s("Vontade?") : s("Reflexos?");
    return s("Você esta Certo?\rSeu ataque terá um acerto ") + acerto + teste
           + s("\rCaso não seja assim ou marque Não no Teste ou apague o Dado D20 (Acerto).");
}

QString LimitaD100(const QString &qtd)
{
    // Only a count that is too high is replaced; an empty box stays empty.
    return Uteis::TextToInt(qtd) > 1 ? QStringLiteral("1") : qtd;
}

QString LimitaD20(const QString &qtd, const QString &tipo)
{
    // This kind rolls the d20 as an ordinary row, so its count has no limit.
    if (tipo == QLatin1String("Outras Rolagens"))
        return qtd;
    return Uteis::TextToInt(qtd) > 2 ? QStringLiteral("2") : qtd;
}

QString LimitaD22(const QString &qtd)
{
    return Uteis::TextToInt(qtd) > 2 ? QStringLiteral("2") : qtd;
}

void ContagemSorte(bool normal, const QString &ataqueEspecial, TCamposTipo &c)
{
    // A normal roll uses one die, advantage or disadvantage two. The special attack then decides
    // whether the count goes to the resisted d22, to the d20 or to both.
    const QString qtd = normal ? QStringLiteral("1") : QStringLiteral("2");
    if (ataqueEspecial == QLatin1String("Atropelar") || ataqueEspecial == s("Encontrão")
        || ataqueEspecial == QLatin1String("Imobilizar")) {
        c.qd[Dado::D22] = qtd;
        // These attacks use only the resisted row, so a count left in the d20 box must go.
        c.qd[Dado::D20].clear();
    } else if (ataqueEspecial == QLatin1String("Agarrar")) {
        c.qd[Dado::D22] = qtd;
        c.qd[Dado::D20] = qtd;
    } else {
        c.qd[Dado::D20] = qtd;
    }
}

// Gives the next count for a die: d100 switches between empty and 1; d20 and d22 go from empty to
// 1, then to 2 with advantage, then back to empty; other dice count up by one without limit.
QString CicloDado(int dado, const QString &qtd, bool vantagem)
{
    if (dado == Dado::D100)
        return qtd.isEmpty() ? QStringLiteral("1") : QString();
    if (dado == Dado::D20 || dado == Dado::D22) {
        if (qtd.isEmpty())
            return QStringLiteral("1");
        if (qtd == QLatin1String("1") && vantagem)
            return QStringLiteral("2");
        return {};
    }
    return QString::number(Uteis::TextToInt(qtd) + 1);
}

void FinalizaTurno(const QString &orgPDJ, const QString &abertoPor, const QString &idPer, const QString &tpIni,
                   IFimTurno &fim)
{
    const bool aliado = orgPDJ == QLatin1String("Aliados") || abertoPor.contains(QLatin1String("FrmAliados"));
    // The order of the tests decides when several hold: the initiative form comes first, then the
    // sheet, and an ally is kept out of the form branch to reach its own.
    if (abertoPor.contains(QLatin1String("FrmINI"))) {
        fim.ProximoCombatente();
    } else if (abertoPor.contains(QLatin1String("FrmFichas")) || orgPDJ == QLatin1String("Ficha")) {
        // The sheet builds its own key, "PDJ_7" for idPer "7", while the other branches that
        // expire effects use tpIni.
        fim.ExpiraEfeitos(QStringLiteral("PDJ_") + idPer);
        fim.BotaoFicha(QStringLiteral("BtnTFIC"));
        fim.FinalizaFicha();
        fim.MostraFicha();
    } else if (!aliado && (orgPDJ == QLatin1String("Forma") || abertoPor.contains(QLatin1String("FrmFormas")))) {
        fim.ExpiraEfeitos(tpIni);
        fim.BotaoFicha(QStringLiteral("BtnTFRM"));
        fim.FinalizaFicha();
        fim.MostraFormas();
    } else if (aliado) {
        fim.ExpiraEfeitos(tpIni);
        fim.BotaoFicha(QStringLiteral("BtnTPET"));
        fim.FinalizaAliado();
        fim.MostraAliados();
    }
    // Runs in every case, even when no branch above matched.
    fim.Fecha();
}

}

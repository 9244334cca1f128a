/*
 * Builds the descriptive page of one combatant in the initiative grid and keeps that combatant's
 * entry in the target list, in memory and on the server, in step with its defences. Seleciona
 * resets and refills the shared values behind CombatenteAtual(), Pagina turns them into HTML, and
 * AtualizaAlvo then compares and sends the defences. The attack, special ability and picture code
 * reads those shared values as well as the grid row it is given, so they must already belong to
 * the same row. Campaign data comes through the functions in FontesBloco() and rules data through
 * local queries. A server read that fails is logged and becomes empty text, so the page is still
 * built without that part.
 */
#include "BlocoCombatente.h"

#include "Alvos.h"
#include "Campanha.h"
#include "CombatenteAtual.h"
#include "Consulta.h"
#include "DestrezaCA.h"
#include "EstadoPersonagem.h"
#include "LeituraRegras.h"
#include "Listas.h"
#include "Numeros.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Stores.h"
#include "TabelasRegras.h"
#include "Tags.h"
#include "Texto.h"
#include "Trace.h"

#include <QJsonArray>
#include <QVariant>
#include <algorithm>
#include <cmath>

namespace C = ColunaGrade;
using Uteis::THtml;

namespace {

int inteiro(const QString &texto, int padrao)
{
    return TGradeIniciativa::Inteiro(texto, padrao);
}

QString tag(const QString &texto, const char *nome)
{
    return Uteis::GetTag(texto, QLatin1String(nome));
}

// Zero means "no id": empty, malformed and negative text all end there, so callers test for less
// than 1 before they query.
qint64 id(const QString &texto)
{
    const auto n = Uteis::IdValido(texto.trimmed());
    return n && *n > 0 ? *n : 0;
}

QString regras(const QString &sql, const QVariantList &valores)
{
    return Selecionado::LinhasRegras(sql, valores);
}

// An unset source and a thrown exception both give an empty string, so a caller cannot tell a
// failed read from a search that found nothing.
QString servidor(const QString &banco, const QString &tabela, const QString &campos, const QString &condicao)
{
    const auto &f = FontesBloco().Servidor;
    if (!f)
        return QString();
    try {
        return f(banco, tabela, campos, condicao);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmINI.GridClick - ") + tabela + QStringLiteral(": ") +
                           QString::fromUtf8(e.what()));
        return QString();
    }
}

// Without a valid campaign this gives "0", so the conditions built from it remain well-formed SQL.
QString campanha()
{
    return QString::number(id(Sessao().vID_CMP));
}

// Field n (1-based) of an attack entry; a field that no "|" closes is empty.
QString campo(const QStringList &campos, int n)
{
    // The last piece of the split is whatever follows the final "|", so it never counts as a
    // field: "a|b|c" gives "a" and "b" for 1 and 2, and empty for 3.
    return n - 1 < campos.size() - 1 ? campos[n - 1] : QString();
}

// Separates a missing number from a real 0, which decimal() alone cannot do because it answers 0
// for both.
bool temDigitos(const QString &texto)
{
    return !Uteis::DigitsOnly(texto).isEmpty();
}

double decimal(const QString &texto)
{
    return Uteis::TextToFloat(texto.trimmed(), 0);
}

// One attack entry as shown, and what follows it in the attack text.
THtml ataque(const QString &entrada, const TCombatenteAtual &c)
{
    const QStringList f = entrada.split(QLatin1Char('|'));
    const qint64 idItem = id(campo(f, 2));
    const QString item = idItem < 1 ? QString()
                                    : regras(QStringLiteral("SELECT DANO, DECISIVO, ITEM, MAGICO, MARGEM, QTDD, TAMANHO "
                                                            "FROM item WHERE ID = ?"),
                                             {idItem});
    // A missing or unreadable multiplier counts as 1, which leaves the critical dice equal to the
    // normal ones.
    const int multCritico = inteiro(tag(item, "DECISIVO"), 1);
    THtml peca;
    const QString magico = tag(item, "MAGICO");
    // An enhancement of 0 is no enhancement.
    if (inteiro(magico, 0) > 0)
        peca = THtml::Texto(QStringLiteral(" ")) + THtml::Negrito(tag(item, "ITEM") + QLatin1Char('+') + magico + QLatin1Char(':')) +
               THtml::Texto(QStringLiteral(" "));
    else
        peca = THtml::Texto(QStringLiteral(" ")) + THtml::Negrito(tag(item, "ITEM") + QLatin1Char(':')) +
               THtml::Texto(QStringLiteral(" "));

    // A natural attack's damage is the creature's or its template's.
    QString dano = item;
    // Remembers whether the damage comes from the item row or from a monstro_atq row, since the
    // two keep their dice in different columns and are formatted by different branches below.
    bool doItem = true;
    if (tag(item, "DANO").isEmpty()) {
        doItem = false;
        dano = id(c.idMonstro) < 1 ? QString()
                                   : regras(QStringLiteral("SELECT QTD_DADO, DADO, XFOR FROM monstro_atq "
                                                           "WHERE ID_ARM = ? AND ID_MON = ? ORDER BY ID LIMIT 1"),
                                            {idItem, id(c.idMonstro)});
        // The creature's own attack row wins; the template's is tried only when the first gives no
        // die.
        if (tag(dano, "DADO").isEmpty())
            dano = id(c.idModelo) < 1 ? QString()
                                      : regras(QStringLiteral("SELECT QTD_DADO, DADO, XFOR FROM monstro_atq "
                                                              "WHERE ID_ARM = ? AND ID_MOD = ? ORDER BY ID LIMIT 1"),
                                               {idItem, id(c.idModelo)});
    }

    // A campaign item replaces the whole label built above, enhancement included, but the damage
    // and critical values still come from the rules rows already read.
    const qint64 idProprio = id(campo(f, 3));
    if (idProprio > 0) {
        const QString nome = tag(servidor(QStringLiteral("campanha"), QStringLiteral("itens"), QStringLiteral("ITEM"),
                                          QStringLiteral("ID = ") + QString::number(idProprio)),
                                 "ITEM");
        peca = THtml::Texto(QStringLiteral(" ")) + THtml::Negrito(nome + QLatin1Char(':')) + THtml::Texto(QStringLiteral(" "));
    }

    // Field 8 holds the Strength multiplier of the entry; an XFOR with digits in the damage row
    // overrides it, even when that number is 0.
    double multFor = decimal(campo(f, 8));
    if (temDigitos(tag(dano, "XFOR")))
        multFor = decimal(tag(dano, "XFOR"));

    const int modFor = c.modificadores[0], modDes = c.modificadores[1];
    // With DF, D or F in field 5, field 6 is only an extra: the ability modifier (the better of
    // the two for DF), the base attack and the <AC> benefits are added. With anything else in
    // field 5, field 6 is already the full bonus.
    int bonus = inteiro(campo(f, 6), 0);
    const QString hab = campo(f, 5);
    if (hab == QLatin1String("DF") || hab == QLatin1String("D") || hab == QLatin1String("F")) {
        bonus += hab == QLatin1String("DF") ? std::max(modDes, modFor) : hab == QLatin1String("D") ? modDes : modFor;
        bonus += c.bba + Selecionado::Beneficio(QStringLiteral("<AC>"));
    }
    // Creatures stored before the builder wrote "BA" carry "BZ" for the same iterative line.
    const bool iterativo = campo(f, 4) == QLatin1String("BA") || campo(f, 4) == QLatin1String("BZ");
    peca += THtml::Texto(Bloco::ValoresAtaque(bonus, c.bba, iterativo));

    QString qtd, dado;
    // A die of "dx" is not fixed in the attack row: count and die are looked up in the template's
    // table for the combatant's current size.
    if (tag(dano, "DADO") == QLatin1String("dx")) {
        const QString tm = id(c.idModelo) < 1 ? QString()
                                              : regras(QStringLiteral("SELECT QTD_DADO, DADO FROM modelo_tm WHERE ID_MOD = ? "
                                                                      "AND TAMANHO = ? ORDER BY ID LIMIT 1"),
                                                       {id(c.idModelo), c.tamanho});
        qtd = tag(tm, "QTD_DADO");
        dado = tag(tm, "DADO");
        peca += THtml::Texto(QStringLiteral(" (Dano: ") + qtd + dado);
    } else if (doItem && !tag(dano, "QTDD").isEmpty()) {
        // The size in the creature's record takes precedence over the combatant's current size
        // when the item's damage is rescaled.
        QString tamanho = tag(c.registroMonstro, "TAMANHO");
        if (tamanho.isEmpty())
            tamanho = c.tamanho;
        const QString d = Uteis::DamageBySize(tag(dano, "QTDD"), tag(dano, "DANO"), tag(dano, "TAMANHO"), tamanho);
        // Splits the scaled damage so that the critical can multiply the count alone: "2d6"
        // becomes "2" and "d6". A result without a "d" goes whole into the count and leaves the
        // die empty.
        const qsizetype p = d.indexOf(QLatin1Char('d'));
        qtd = p < 0 ? d : d.left(p);
        dado = p < 0 ? QString() : d.mid(p);
        peca += THtml::Texto(QStringLiteral(" (Dano: ") + d);
    } else {
        qtd = tag(dano, "QTD_DADO");
        dado = tag(dano, "DADO");
        peca += THtml::Texto(QStringLiteral(" (Dano: ") + qtd + dado);
    }
    // Strength modifier 4 with multiplier 1.5 and 2 in field 7 shows 4 * 1.5 + 2 = 8. A multiplier
    // of 0 or less adds nothing to the text.
    if (multFor > 0)
        peca += THtml::Texto(Uteis::SignedText(modFor * multFor + inteiro(campo(f, 7), 0)));

    // Critical damage multiplies the number of dice, not the die: 2 dice with a multiplier of 3
    // show 6 of the same die. An unreadable count is taken as 1.
    const int contagem = inteiro(qtd, 1);
    peca += THtml::Texto(QStringLiteral(" [") + tag(item, "MARGEM") + QStringLiteral(": ") +
                         QString::number(std::lround(double(contagem) * multCritico)) + dado);
    if (multFor > 0)
        peca += THtml::Texto(Uteis::SignedText(modFor * multFor * inteiro(tag(dano, "DECISIVO"), 1)));
    peca += THtml::Texto(QStringLiteral("])"));
    return peca;
}

// Names of the rules rows (acoes or magias) for a comma list of ids, in list order.
QString nomes(const QString &lista, const char *tabela, const char *coluna)
{
    // Runs one query per id. The table and column names are joined into the SQL, so they must stay
    // fixed names from the code; only the id is bound as a parameter. The closing period is added
    // even to an empty list, which is why Pagina checks the list before calling.
    QStringList r;
    for (const QString &n : lista.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString linha = regras(QStringLiteral("SELECT ") + QLatin1String(coluna) + QStringLiteral(" FROM ") +
                                         QLatin1String(tabela) + QStringLiteral(" WHERE ID = ?"),
                                     {id(n)});
        r << Uteis::GetTag(linha, QLatin1String(coluna));
    }
    return r.join(QStringLiteral(", ")) + QLatin1Char('.');
}

// Both members are comma lists of numeric ids, which nomes() later turns into names.
struct TEfeitos {
    QString acoes, magias;
};

// The owner's stored active actions (ID_AÇA, BENEFICIOS).
QString ativos(const QString &dono)
{
    // The owner key is matched against TIPO, and only action ids below 500 are taken. Callers
    // parse the returned records themselves, so one read can serve both the action list and the
    // armour class.
    return servidor(QStringLiteral("campanha"), QStringLiteral("ativos"), QStringLiteral("ID_AÇA,BENEFICIOS"),
                    QStringLiteral("ID_CMP = ") + campanha() + QStringLiteral(" and ID_AÇA < 500 and TIPO = ") +
                        Uteis::QuotedStr(dono));
}

// The active actions and magic effects of the owner: its benefit rows' origins, and its
// actions stored in the campaign's active effects.
TEfeitos efeitos(const TCombatenteAtual &c, const QString &lidos)
{
    TEfeitos ef;
    QString &acoes = ef.acoes, &magias = ef.magias;
    for (const QString &item : c.origens.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Only the digits of an origin form the id, and the letters choose the list. Passing
        // through a number drops leading zeros, so "007" and "7" end as the same id.
        const QString d = Uteis::DigitsOnly(item);
        if (d.isEmpty())
            continue;
        if (item.contains(QStringLiteral("AÇA")))
            acoes = Uteis::ListInsertSorted(QString::number(d.toLongLong()), acoes);
        else if (item.contains(QLatin1String("MAG")))
            magias = Uteis::ListInsertSorted(QString::number(d.toLongLong()), magias);
    }
    // These rows hold actions only, so the magic list comes from the origins alone.
    Uteis::RecordReader r(lidos);
    while (r.next()) {
        const QString d = Uteis::DigitsOnly(r.value(u"ID_AÇA"));
        if (!d.isEmpty())
            acoes = Uteis::ListInsertSorted(QString::number(d.toLongLong()), acoes);
    }
    return ef;
}

// Uncanny dodge, as a class feature in its feat list or a special quality of its kind.
bool esquivaSobrenatural(const IGradeIniciativa &grade, int linha)
{
    // The digits of each entry must equal one of the two ids exactly; a longer number that merely
    // contains 429 does not count.
    for (const QString &t : grade.Cell(C::TAL, linha).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString d = Uteis::DigitsOnly(t);
        if (d == QLatin1String("429") || d == QLatin1String("431"))
            return true;
    }
    // The ids of the row's cached records, else of its columns.
    const auto registro = [&](int cache, int coluna) {
        const qint64 n = id(tag(grade.Cell(cache, linha), "ID"));
        return n > 0 ? n : id(grade.Cell(coluna, linha));
    };
    // With neither a creature nor a template there are no special qualities to search, so the
    // query is skipped.
    const qint64 mon = registro(C::QrMonstro, C::IdMon), mod = registro(C::QrModelo, C::IdMod);
    if (mon < 1 && mod < 1)
        return false;
    // A missing id is sent as -1 rather than 0, because the OR would otherwise match rows that
    // store 0 for the side they do not use.
    Uteis::RecordReader q(Selecionado::LinhasRegras(
        QStringLiteral("SELECT NOME FROM especiais WHERE AQ = 'Q' AND (ID_MON = ? OR ID_MOD = ?)"),
        {mon < 1 ? qint64(-1) : mon, mod < 1 ? qint64(-1) : mod}));
    // Compares the beginning of the name, so a quality that adds words after "Esquiva
    // Sobrenatural" counts too.
    while (q.next())
        if (q.value(u"NOME").startsWith(QStringLiteral("Esquiva Sobrenatural")))
            return true;
    return false;
}

// " +" and a number, or " -" and its size: a sign written once.
QString maisNumero(int n)
{
    return QLatin1Char(' ') + Uteis::SignedText(n);
}

}

// One shared set of server functions, created on first use and returned by reference, so a caller
// can replace either of them for the whole program. The two lambdas are matched to the struct's
// members by position, so their order must follow its declaration.
TFontesBloco &FontesBloco()
{
    static TFontesBloco f{
        [](const QString &banco, const QString &tabela, const QString &campos, const QString &condicao) {
            return Uteis::SelectRows(banco, tabela, campos, condicao, QString());
        },
        [](const QStringList &v) {
            QJsonArray a;
            for (const QString &s : v)
                a << s;
            Uteis::ServerCall(QStringLiteral("AtualizarAlvo"), a);
        },
    };
    return f;
}

namespace Bloco {

// Cuts the name at the first underscore for display: "Orc_2" is shown as "Orc". A name without one
// is returned whole.
QString NomeVisivel(const QString &nome)
{
    const qsizetype p = nome.indexOf(QLatin1Char('_'));
    return p < 0 ? nome : nome.left(p);
}

// A full attack gets one value for a base attack up to 5, two up to 10, three up to 15 and four
// above that, each 5 lower than the one before. With bonus 14 and base attack 11 the values are
// 14, 9 and 4.
QString ValoresAtaque(int bonus, int bba, bool ataqueTotal)
{
    if (!ataqueTotal)
        return Uteis::SignedText(bonus);
    const int n = bba <= 5 ? 1 : bba <= 10 ? 2 : bba <= 15 ? 3 : 4;
    QStringList v;
    for (int i = 0; i < n; ++i)
        v << Uteis::SignedText(bonus - 5 * i);
    return v.join(QLatin1Char('/'));
}

// Reads the entries AR1 to AR20 of the row's weapons cell and skips empty ones, so gaps in the
// numbering do no harm. Modifiers, base attack and size come from CombatenteAtual(), which must
// hold the same row.
THtml TextoAtaques(const IGradeIniciativa &grade, int linha)
{
    const TCombatenteAtual &c = CombatenteAtual();
    const QString armas = grade.Cell(C::ARM, linha);
    THtml texto;
    for (int k = 1; k <= 20; ++k) {
        const QString entrada = Uteis::GetTag(armas, QStringLiteral("AR") + QString::number(k));
        if (entrada.trimmed().isEmpty())
            continue;
        texto += ataque(entrada, c);
        // Field 9 is shown only when a "|" closes it, as campo() requires.
        const QString especial = campo(entrada.split(QLatin1Char('|')), 9).trimmed();
        if (!especial.isEmpty())
            texto += THtml::Texto(QLatin1Char('(') + especial + QStringLiteral("); "));
        else
            texto += THtml::Texto(QStringLiteral("; "));
    }
    return texto;
}

// An ally's two texts are read ready-made from its Aliados entry, found by the row's ID. For other
// rows they are assembled from the special qualities held in EstadoPersonagem(), where Q rows go
// to the qualities, A rows to the attacks, and other codes are ignored.
TEspeciais Especiais(const IGradeIniciativa &grade, int linha)
{
    TEspeciais r;
    const TCombatenteAtual &c = CombatenteAtual();
    if (grade.Cell(C::TP, linha) == QLatin1String("ALI")) {
        const QString v = Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), QStringLiteral("Aliados"),
                                          grade.Cell(C::ID, linha));
        r.ataques = tag(v, "AESP");
        r.qualidades = tag(v, "QESP");
        return r;
    }
    // The order must match c.modificadores, because the position found here is used as the index
    // into it.
    static const QStringList habilidades = {"FOR", "DES", "CON", "INT", "SAB", "CAR"};
    for (const QStringList &q : EstadoPersonagem().qualidadesEspeciais) {
        const auto cel = [&](int i) { return q.value(i); };
        const QString comp = cel(ColQualidade::Complemento).trimmed();
        if (cel(ColQualidade::AQ) == QLatin1String("Q")) {
            if (!r.qualidades.isEmpty())
                r.qualidades += QStringLiteral(", ");
            r.qualidades += cel(ColQualidade::Nome);
            if (!comp.isEmpty())
                r.qualidades += QStringLiteral(" (") + cel(ColQualidade::Complemento) + QLatin1Char(')');
        } else if (cel(ColQualidade::AQ) == QLatin1String("A")) {
            QString &a = r.ataques;
            if (!a.isEmpty())
                a += QStringLiteral(", ");
            a += cel(ColQualidade::Nome);
            const QString qtd = cel(ColQualidade::QtdDados).trimmed();
            if (!qtd.isEmpty()) {
                // "DV" in the dice column means extra damage equal to the hit dice: with 6 hit
                // dice the text reads " +6 de dano".
                if (qtd == QLatin1String("DV"))
                    a += QStringLiteral(" +") + QString::number(c.dadosVida) + QStringLiteral(" de dano");
                else
                    a += QLatin1Char(' ') + cel(ColQualidade::QtdDados) + cel(ColQualidade::Dado);
                const QString xfor = cel(ColQualidade::BonusDano).trimmed();
                if (!xfor.isEmpty()) {
                    // Text without digits counts as one times the Strength modifier. A fraction is
                    // cut before multiplying, so 1.5 with a modifier of 4 adds 4.
                    const double x = temDigitos(xfor) ? decimal(xfor) : 1;
                    a += maisNumero(int(std::trunc(x)) * c.modificadores[0]);
                }
            }
            const QString teste = cel(ColQualidade::Resistencia).trimmed();
            const QString abre = teste == QLatin1String("FORT")  ? QStringLiteral(" (Fort CD ")
                                 : teste == QLatin1String("REF") ? QStringLiteral(" (Ref CD ")
                                 : teste == QLatin1String("VON") ? QStringLiteral(" (Von CD ")
                                                                 : QString();
            // A test of any other kind names no save: no difficulty is shown for it.
            if (!abre.isEmpty()) {
                const QString hab = cel(ColQualidade::CD).trimmed();
                const int i = habilidades.indexOf(hab);
                // An ability code gives 10 + half the hit dice + that modifier, cut to a whole
                // number: 7 hit dice and a modifier of 3 make 16.5, shown as 16. Any other text is
                // shown as the difficulty itself.
                const QString cd = i >= 0 ? QString::number(int(std::trunc(c.dadosVida / 2.0 + 10 + c.modificadores[i])))
                                          : hab;
                const QString efeito = cel(ColQualidade::Efeito).trimmed();
                a += abre + cd + (efeito.isEmpty() ? QString() : QLatin1Char(' ') + cel(ColQualidade::Efeito)) +
                     QLatin1Char(')');
            }
            if (!comp.isEmpty())
                a += QStringLiteral(" (") + cel(ColQualidade::Complemento) + QLatin1Char(')');
        }
    }
    return r;
}

// Looks for the picture address from the most specific source to the most general and stops at the
// first that is not empty: the row, the character's record for PDJ and PDM, the campaign's
// creature pictures, then the general creature picture. The creature, template and class ids come
// from CombatenteAtual().
QString Imagem(IGradeIniciativa &grade, int linha)
{
    const TCombatenteAtual &c = CombatenteAtual();
    QString url = grade.Cell(C::Imagem, linha).trimmed();
    const QString tp = grade.Cell(C::TP, linha);
    if (url.isEmpty() && (tp == QLatin1String("PDJ") || tp == QLatin1String("PDM")) && id(grade.Cell(C::ID, linha)) > 0)
        url = tag(servidor(QStringLiteral("campanha"), QStringLiteral("personagem"), QStringLiteral("INICIATIVA"),
                           QStringLiteral("ID = ") + QString::number(id(grade.Cell(C::ID, linha)))),
                  "INICIATIVA")
                  .trimmed();
    const QString cmp = campanha();
    const QString mon = QString::number(id(c.idMonstro));
    const QString mod = QString::number(id(c.idModelo));
    const QString cla = QString::number(id(c.idClasse));
    const QString base = QStringLiteral("ID_CMP = ") + cmp + QStringLiteral(" and TIPO = 'I' and ID_MON = ") + mon;
    // Each condition is looser than the one before, dropping first the class, then the template,
    // then the picture type. Reordering them would let a general picture hide a more specific one.
    const QStringList condicoes = {
        base + QStringLiteral(" and ID_MOD = ") + mod + QStringLiteral(" and ID_CLA = ") + cla,
        base + QStringLiteral(" and ID_MOD = ") + mod,
        base,
        QStringLiteral("ID_MON = ") + mon + QStringLiteral(" and ID_CMP = ") + cmp,
    };
    for (const QString &cond : condicoes) {
        if (!url.isEmpty())
            break;
        url = tag(servidor(QStringLiteral("imagens"), QStringLiteral("mon_cmp"), QStringLiteral("IMAGEM"), cond), "IMAGEM")
                  .trimmed();
    }
    if (url.isEmpty() && id(c.idMonstro) > 0)
        url = tag(servidor(QStringLiteral("imagens"), QStringLiteral("monstro"), QStringLiteral("IMAGEM"),
                           QStringLiteral("ID = ") + mon),
                  "IMAGEM")
                  .trimmed();
    // Stored in the grid so that the next showing of this row finds it at once. When nothing is
    // found the cell stays empty and the search runs again next time.
    if (!url.isEmpty())
        grade.SetCell(C::Imagem, linha, url);
    return url;
}

namespace {

// `lidos` is the owner's active effects as `ativos` answers them, read once by the caller.
TCAEfeitos caComEfeitos(const IGradeIniciativa &grade, int linha, const QString &dono, const QString &lidos)
{
    // Takes the three numbers out of the cell's text: "18 T:12 S:15" gives total 18, touch 12 and
    // surprise 15. A part that is absent counts as 0 in the result and is left out of e.texto.
    const QString ca = grade.Cell(C::CA, linha);
    const qsizetype t = ca.indexOf(QLatin1Char('T'));
    const qsizetype tp = ca.indexOf(QLatin1String("T:"));
    const qsizetype s = ca.indexOf(QLatin1String("S:"));
    const QString total = Uteis::DigitsOnly(t < 0 ? ca : ca.left(t));
    QString toque;
    if (tp >= 0) {
        const qsizetype fim = ca.indexOf(QLatin1Char('S'), tp + 2);
        toque = Uteis::DigitsOnly(fim < 0 ? ca.mid(tp + 2) : ca.mid(tp + 2, fim - tp - 2));
    }
    const QString surpresa = s < 0 ? QString() : Uteis::DigitsOnly(ca.mid(s + 2));

    // Gathers the benefits of every active effect before any number is adjusted, since the
    // Dexterity outcome depends on all of them together.
    TDestrezaCA destreza;
    Uteis::RecordReader r(lidos);
    while (r.next())
        destreza.Le(r.value(u"BENEFICIOS"));
    // The row's numbers hold the stat block's Dexterity: a stunned or helpless creature
    // gives back its bonus (a penalty stays), a helpless one counts Dexterity 0.
    const int des = Selecionado::Modificador(inteiro(grade.Cell(C::DES, linha), 0));
    // The result is a difference to add to the row's number: if a modifier of 3 is reduced to 0,
    // the adjustment is -3 and 18 becomes 15. The uncanny dodge search, which may query the rules,
    // runs only when the effects report the bonus as lost.
    const int ajusteDes = destreza.NaCA(des, destreza.Perdida(false) && esquivaSobrenatural(grade, linha)) - des;
    // The surprise number is taken to hold a Dexterity penalty but no bonus, so only a negative
    // modifier is subtracted: 0 for a modifier of 3, -1 for a modifier of -1.
    const int ajusteSurpresa = destreza.NaSurpresa(des) - std::min(des, 0);
    // Outside a campaign no effect is stored.
    const int bonusCA = id(Sessao().vID_CMP) > 0 ? Selecionado::Beneficio(QStringLiteral("<CA>"), dono) : 0;
    TCAEfeitos e;
    e.total = inteiro(total, 0) + bonusCA + ajusteDes;
    e.toque = inteiro(toque, 0) + bonusCA + ajusteDes;
    e.surpresa = inteiro(surpresa, 0) + bonusCA + ajusteSurpresa;
    // The text keeps the parts the row writes.
    e.texto = QString::number(e.total);
    if (tp >= 0)
        e.texto += QStringLiteral(" T:") + QString::number(e.toque);
    if (s >= 0)
        e.texto += QStringLiteral(" S:") + QString::number(e.surpresa);
    return e;
}

}

// Reads the owner's effects from the server on each call. Pagina calls the inner helper directly
// so that it can pass on the rows it has already read.
TCAEfeitos CAComEfeitos(const IGradeIniciativa &grade, int linha)
{
    const QString dono = Selecionado::Dono(grade, linha);
    return caComEfeitos(grade, linha, dono, ativos(dono));
}

// BuildPage adds to one page under construction, from "Iniciar" until FecharPagina() returns it,
// so no other page may be built in between. CombatenteAtual() must already be filled from this
// row.
TPaginaBloco Pagina(IGradeIniciativa &grade, int linha, bool imagens)
{
    TCombatenteAtual &c = CombatenteAtual();
    const auto cel = [&](int coluna) { return grade.Cell(coluna, linha); };
    TPaginaBloco r;
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    if (imagens) {
        // Imagem may write the address it finds into the grid, so a call without pictures also
        // leaves that cell untouched.
        const QString url = Imagem(grade, linha);
        const QUrl u(url);
        const QString esquema = u.scheme().toLower();
        // Only web pictures are taken from rows: a file or data address is never shown.
        if (u.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) && !u.host().isEmpty()) {
            Uteis::BuildPage(QStringLiteral("Imagem"), url);
            r.imagens << u;
        }
    }
    Uteis::BuildPage(QStringLiteral("CampoValor"), NomeVisivel(cel(C::Nome)), cel(C::NV));

    // One read of the owner's active effects serves the lists and the armour class.
    const QString dono = Selecionado::Dono(grade, linha);
    // The lists follow the owner in CombatenteAtual() and the armour class the owner of the row.
    // When both are the same this read serves both; otherwise the row's owner gets a second read
    // below.
    const QString lidos = ativos(c.dono);
    const TEfeitos ef = efeitos(c, lidos);
    const TCAEfeitos ca = caComEfeitos(grade, linha, dono, dono == c.dono ? lidos : ativos(dono));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("PV:"),
                     THtml::Texto(cel(C::PV)) + THtml::Texto(QStringLiteral(" ")) + THtml::Negrito(QStringLiteral("CA:")) +
                         THtml::Texto(QLatin1Char(' ') + QString::number(ca.total) + QLatin1Char(' ')) +
                         THtml::Negrito(QStringLiteral("Toque:")) +
                         THtml::Texto(QLatin1Char(' ') + QString::number(ca.toque) + QLatin1Char(' ')) +
                         THtml::Negrito(QStringLiteral("Surpresa:")) + THtml::Texto(QLatin1Char(' ') + QString::number(ca.surpresa)));

    // Has to run before the saves are printed: c refers to the shared values, and Pagina reads
    // fort, ref and von from there straight afterwards. AtualizaAlvo relies on the same saves
    // later.
    Selecionado::Resistencias(grade, linha);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Resistências: "),
                     THtml::Negrito(QStringLiteral("Fort")) + THtml::Texto(QLatin1Char(' ') + Uteis::SignedText(c.fort) + QLatin1Char(' ')) +
                         THtml::Negrito(QStringLiteral("Ref")) + THtml::Texto(QLatin1Char(' ') + Uteis::SignedText(c.ref) + QLatin1Char(' ')) +
                         THtml::Negrito(QStringLiteral("Von")) + THtml::Texto(QLatin1Char(' ') + Uteis::SignedText(c.von)));
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ataques: "), TextoAtaques(grade, linha));

    const QString &acoes = ef.acoes, &magias = ef.magias;
    if (!acoes.isEmpty())
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ações Ativas:"), nomes(acoes, "acoes", "ACAO"));
    if (!magias.isEmpty())
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Efeitos Mágicos:"), nomes(magias, "magias", "MAGIA"));

    const TEspeciais e = Especiais(grade, linha);
    if (!e.ataques.isEmpty())
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Ataques Especiais: "), e.ataques);
    if (!e.qualidades.isEmpty())
        Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Qualidades Especiais: "), e.qualidades);
    Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Tendência: "), cel(C::Tendencia));

    if (imagens) {
        const QString aparencia = tag(c.registroMonstro, "IDENTIFICAR").trimmed();
        // The appearance is left out when the creature's name already contains it, which avoids
        // printing the same words twice.
        if (!aparencia.isEmpty() && !tag(c.registroMonstro, "MONSTRO").contains(aparencia)) {
            Uteis::BuildPage(QStringLiteral("SaltodeLinha"));
            Uteis::BuildPage(QStringLiteral("CampoValor"), QStringLiteral("Aparência: "), aparencia);
        }
    }
    r.html = Uteis::FecharPagina();
    return r;
}

// Returns false only when the update call throws. A row without a target, unchanged values and a
// target not found on the server all count as success.
bool AtualizaAlvo(const IGradeIniciativa &grade, int linha)
{
    const TCombatenteAtual &c = CombatenteAtual();
    // IniRow counts from 1 and the list from 0. An unreadable cell gives -1, which the range check
    // turns away.
    const int pos = inteiro(grade.Cell(C::IniRow, linha), -1);
    const int n = pos - 1;
    if (n < 0 || n >= vAlvos().size())
        return true;
    QStringList &alvo = vAlvos()[n];
    // The target list holds what an attacker has to beat: the effects count.
    const QString ca = grade.Cell(C::CA, linha).trimmed().isEmpty() ? QString() : CAComEfeitos(grade, linha).texto;
    // The order CA, RM, VON, REF, FRT, RD is shared by this list, by the one it is compared with,
    // by the server call and by the assignments at the end; change it in all of them together.
    const QStringList atuais = {ca, QString::number(c.rm), QString::number(c.von), QString::number(c.ref),
                                QString::number(c.fort), c.rd};
    const QStringList lidos = {alvo.value(ColAlvo::CA), alvo.value(ColAlvo::RM),  alvo.value(ColAlvo::VON),
                               alvo.value(ColAlvo::REF), alvo.value(ColAlvo::FRT), alvo.value(ColAlvo::RD)};
    // Identical values end here, so selecting the same combatant again costs no search or update
    // of the target.
    if (atuais == lidos)
        return true;
    const QString achado = servidor(QStringLiteral("campanha"), QStringLiteral("alvos"), QStringLiteral("ID"),
                                    QStringLiteral("ID_CMP = ") + campanha() + QStringLiteral(" and POS = ") +
                                        Uteis::QuotedStr(QString::number(pos)));
    // When no stored target is found, the list in memory keeps its old values, so the next
    // selection sees the difference and searches again.
    const qint64 idAlvo = id(tag(achado, "ID"));
    if (idAlvo < 1 || !FontesBloco().AtualizarAlvo)
        return true;
    try {
        FontesBloco().AtualizarAlvo(QStringList{QString::number(idAlvo)} + atuais);
    } catch (const std::exception &e) {
        Uteis::AppendError(QStringLiteral("TFrmINI.GridClick - AtualizarAlvo: ") + QString::fromUtf8(e.what()));
        return false;
    }
    // A target row may be shorter than the full set of columns; value() tolerated that above, but
    // assigning by index needs the columns to exist.
    while (alvo.size() < ColAlvo::Colunas)
        alvo << QString();
    // The list in memory now holds what the server holds: the next selection compares with it.
    alvo[ColAlvo::CA] = atuais[0];
    alvo[ColAlvo::RM] = atuais[1];
    alvo[ColAlvo::VON] = atuais[2];
    alvo[ColAlvo::REF] = atuais[3];
    alvo[ColAlvo::FRT] = atuais[4];
    alvo[ColAlvo::RD] = atuais[5];
    return true;
}

// Updates the target of a row that need not be the selected one. The shared values are loaded from
// that row for the comparison and then put back, so the selection looks unchanged to the rest of
// the program.
bool AtualizaAlvoDaLinha(IGradeIniciativa &grade, int linha)
{
    if (linha < 1 || linha >= grade.RowCount())
        return true;
    // The row the current-combatant values belong to, found by its owner key.
    const QString selecionado = CombatenteAtual().dono;
    // Zero means that no row matches the selected owner; combatants start at row 1, so it cannot
    // be mistaken for one.
    int atual = 0;
    for (int l = 1; !selecionado.isEmpty() && l < grade.RowCount() && atual == 0; ++l)
        if (Selecionado::Dono(grade, l) == selecionado)
            atual = l;
    // The same reset, fill and saves that a selection performs, without building a page. The reset
    // comes first so that nothing from the previous combatant remains.
    const auto le = [&grade](int l) {
        Selecionado::Reinicia();
        Selecionado::Preenche(grade, l);
        Selecionado::Resistencias(grade, l);
    };
    le(linha);
    const bool ok = AtualizaAlvo(grade, linha);
    // When the updated row is the selected one, the values just loaded are already the right ones.
    // Otherwise the selected row is read again, or the values are cleared if nothing was selected.
    if (atual != linha) {
        if (atual > 0)
            le(atual);
        else
            Selecionado::Reinicia();
    }
    // The reload above does not include the armour step that Seleciona performs when items can
    // break, so it is repeated here for the selected row.
    if (atual > 0 && Campanha().vItensQuebram)
        Selecionado::Armaduras(grade, atual);
    return ok;
}

// The order matters: Preenche loads the values, Pagina uses them and completes the saves, and
// AtualizaAlvo compares the finished set. An invalid row returns nullopt after the reset, so no
// combatant stays selected.
std::optional<TPaginaBloco> Seleciona(IGradeIniciativa &grade, int linha, bool imagens)
{
    Selecionado::Reinicia();
    if (linha < 1 || linha >= grade.RowCount())
        return std::nullopt;
    Selecionado::Preenche(grade, linha);
    TPaginaBloco p = Pagina(grade, linha, imagens);
    // The result is not used: a failed update is logged by AtualizaAlvo and the page is still
    // returned.
    AtualizaAlvo(grade, linha);
    if (Campanha().vItensQuebram)
        Selecionado::Armaduras(grade, linha);
    return p;
}

}

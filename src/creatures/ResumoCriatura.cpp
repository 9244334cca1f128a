/*
 * Parses a creature's tagged summary text into plain numbers and attack entries, and turns those
 * entries into rows for the dice form. LeResumoCriatura reads the single tags and hands the attack
 * text to LeAtaquesResumo, whose result AtaquesParaRolagem later completes with the item and
 * creature tables of the rules database. Parsing is lenient: a missing tag or an unreadable number
 * becomes zero or an empty text, and no error is reported.
 */
#include "ResumoCriatura.h"

#include "IBancoRegras.h"
#include "Tags.h"
#include "TabelasRegras.h"

#include <QRegularExpression>
#include <QStringList>

namespace Criaturas {

namespace {

// Only the leading integer counts and whatever follows it is ignored, so "16 T:8 S:16" gives 16.
// Text that does not start with a number, or a number too large for int, gives 0.
int inteiroResumo(const QString &t)
{
    static const QRegularExpression numero(QStringLiteral("^\\s*([-+]?\\d+)"));
    const QRegularExpressionMatch m = numero.match(t);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

}

// A blank, zero, negative or unreadable count is taken as one attack, so callers can loop on the
// result without a check.
int TAtaqueResumo::Quantidade() const
{
    const int n = inteiroResumo(quantidade);
    return n >= 1 ? n : 1;
}

QString TResumoCriatura::Tag(const QString &tag) const
{
    return Uteis::GetTag(texto, tag);
}

QVector<TAtaqueResumo> LeAtaquesResumo(const QString &atq)
{
    QVector<TAtaqueResumo> r;
    // Looking for the opening tag first tells a missing entry from an empty one. Gaps in the
    // numbering are skipped, and numero keeps the original number.
    for (int n = 0; n <= 20; ++n) {
        const QString nome = QStringLiteral("AR") + QString::number(n);
        if (!atq.contains(QLatin1Char('<') + nome + QLatin1Char('>')))
            continue;
        // "|id||kind|ability|attack|damage|multiplier|bonus|count|"
        const QStringList f = Uteis::GetTag(atq, nome).split(QLatin1Char('|'));
        // The entry starts with a bar, so f[0] is empty and the item id is f[1]. value() gives an
        // empty text past the end, so a short entry leaves its last fields at zero or blank.
        TAtaqueResumo a;
        a.numero = n;
        a.idItem = f.value(1).trimmed();
        a.tipo = f.value(3).trimmed();
        a.habilidade = f.value(4).trimmed();
        a.ataque = inteiroResumo(f.value(5));
        a.dano = inteiroResumo(f.value(6));
        a.multiplicador = f.value(7).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        a.bonus = f.value(8);
        a.quantidade = f.value(9).trimmed();
        r << a;
    }
    return r;
}

QString DanoFixoLinha(const QString &qtdDado, const QString &dado, const QString &bonus, QString *resto)
{
    const QString texto = bonus.trimmed();
    if (resto)
        *resto = texto;
    // A dice count or a die means the damage is rolled. *resto already holds the whole trimmed
    // text by then, so it is set on every path.
    if (inteiroResumo(qtdDado) != 0 || !dado.trimmed().isEmpty())
        return {};
    // The figure must end the text or be followed by "mais": "1 mais veneno" returns "1" and
    // leaves "mais veneno", while "10 metros" does not match.
    static const QRegularExpression reFixo(QStringLiteral("^(\\d+)(?=$|\\s+mais\\b)"));
    const QRegularExpressionMatch f = reFixo.match(texto);
    if (!f.hasMatch())
        return {};
    if (resto)
        *resto = texto.mid(f.capturedLength()).trimmed();
    return f.captured(1);
}

TResumoCriatura LeResumoCriatura(const QString &resumo)
{
    TResumoCriatura r;
    r.texto = resumo;
    const auto tag = [&](const char *t) { return Uteis::GetTag(resumo, QLatin1String(t)); };
    r.pv = inteiroResumo(tag("PV"));
    r.pvMaximo = resumo.contains(QStringLiteral("<PVMAX>"));
    r.iniciativa = inteiroResumo(tag("INI"));
    r.bba = inteiroResumo(tag("BBA"));
    r.fortitude = inteiroResumo(tag("FRT"));
    r.reflexos = inteiroResumo(tag("REF"));
    r.vontade = inteiroResumo(tag("VON"));
    r.ca = tag("CA");
    r.caTotal = inteiroResumo(r.ca);
    static const QRegularExpression toque(QStringLiteral("T:\\s*([-+]?\\d+)")), surpresa(QStringLiteral("S:\\s*([-+]?\\d+)"));
    // Without a match captured(1) is empty and toInt gives 0.
    r.toque = toque.match(r.ca).captured(1).toInt();
    r.surpresa = surpresa.match(r.ca).captured(1).toInt();
    r.atq = tag("ATQ");
    r.pericias = tag("PRC");
    r.rd = tag("RD");
    r.rm = inteiroResumo(tag("RM"));
    r.regeneracao = inteiroResumo(tag("RCA"));
    r.tendencia = tag("TEN");
    r.ataques = LeAtaquesResumo(r.atq);
    return r;
}

QList<QStringList> AtaquesParaRolagem(const QVector<TAtaqueResumo> &ataques, int bba, const std::array<int, 6> &modificadores,
                                      const QString &tamanho, const QString &idCriatura)
{
    QList<QStringList> r;
    for (const TAtaqueResumo &a : ataques) {
        const qint64 id = inteiroResumo(a.idItem);
        Sql::Comando q =
            Regras::Banco().Prepara(QStringLiteral("SELECT ITEM, QTDD, DANO, DECISIVO, MARGEM, TAMANHO, BASE, BONUS FROM item WHERE ID = ?"));
        q.bind(1, id);
        QString nome, qtd, dado, decisivo, margem;
        bool forca = false, arcoSimples = false;
        // When the item is not found, the name, dice and critical cells stay empty and no Strength
        // is added, but the row is still produced.
        if (q.step()) {
            // Melee and thrown weapons add Strength, and a mighty bow.
            forca = q.texto(6) == QLatin1String("CC") || q.texto(6) == QLatin1String("AA") ||
                    q.texto(7).contains(QStringLiteral("Reforçado"));
            nome = q.texto(0);
            // A bow that is not composite takes a Strength penalty, never a bonus.
            arcoSimples = !forca && q.texto(6) == QLatin1String("AD") && nome.startsWith(QStringLiteral("Arco")) &&
                          !nome.contains(QStringLiteral("Composto"));
            decisivo = q.texto(3);
            margem = q.texto(4);
            const QString tamanhoItem = q.texto(5);
            if (tamanhoItem == QLatin1String("Natural")) {
                // A natural attack's dice are the creature's own row's.
                Sql::Comando l = Regras::Banco().Prepara(
                    QStringLiteral("SELECT QTD_DADO, DADO FROM monstro_atq WHERE ID_MON = ? and ID_ARM = ? ORDER BY ORD LIMIT 1"));
                l.bind(1, qint64(inteiroResumo(idCriatura)));
                l.bind(2, id);
                if (l.step()) {
                    qtd = l.texto(0).trimmed();
                    dado = l.texto(1).trimmed();
                }
            } else {
                const QString d = Uteis::DamageBySize(q.texto(1).trimmed(), q.texto(2).trimmed(), tamanhoItem, tamanho);
                const qsizetype pd = d.indexOf(QLatin1Char('d'));
                // Splits a result such as "2d6" into "2" and "d6"; the die keeps its letter. With
                // no "d" in the result, both parts come from the item's own row.
                qtd = pd > 0 ? d.left(pd) : q.texto(1).trimmed();
                dado = pd >= 0 ? d.mid(pd) : q.texto(2).trimmed();
            }
        }
        int habilidade = 0;
        if (a.habilidade == QLatin1String("F"))
            habilidade = modificadores[0];
        else if (a.habilidade == QLatin1String("D"))
            habilidade = modificadores[1];
        else if (a.habilidade == QLatin1String("DF"))
            habilidade = std::max(modificadores[0], modificadores[1]);
        // An entry with no ability code gets neither base attack nor modifier: its own figure is
        // the whole bonus.
        const int ataque = a.ataque + (a.habilidade.isEmpty() ? 0 : bba + habilidade);
        // A penalty counts whole; only a bonus is halved or raised by half.
        int forcaDano = 0;
        // With a modifier of 3 and a multiplier of 1.5 the damage gains 4, the fraction being cut;
        // with -1 it loses 1 whatever the multiplier.
        if (forca && a.multiplicador > 0)
            forcaDano = modificadores[0] < 0 ? modificadores[0] : int(modificadores[0] * a.multiplicador);
        else if (arcoSimples && modificadores[0] < 0)
            forcaDano = modificadores[0];
        const int dano = a.dano + forcaDano;
        // Blank rows fill the gaps so that an entry's index equals its number: a list that starts
        // at AR1 gets an empty row 0. This relies on entries in ascending order without repeats.
        while (r.size() < a.numero)
            r << QStringList(10);
        r << QStringList{a.idItem,
                         nome,
                         qtd,
                         dado,
                         decisivo,
                         margem,
                         a.Iterativo() ? QStringLiteral("0") : a.tipo,
                         QString::number(ataque),
                         QString::number(dano),
                         a.bonus};
    }
    return r;
}

}

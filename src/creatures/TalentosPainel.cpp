/*
 * Finds the choices that a feat offers. ChaveOpcoes cuts a key out of the feat's benefit text, and
 * OpcoesTalento turns that key into entries: a list written in the key itself, a query on the
 * rules database, data handed over in TFontesOpcoes, or a fixed table. Keys are compared exactly,
 * with case and accents, and one that matches nothing gives an empty list.
 */
#include "TalentosPainel.h"
#include "PainelBestiario.h"

#include "IBancoRegras.h"
#include "Texto.h"

#include <algorithm>

namespace Bestiario {

namespace {

QStringList textosOpcoes(const QString &sql, const QVariantList &valores = {})
{
    QStringList r;
    Sql::Comando q = Regras::Banco().Prepara(sql);
    int i = 1;
    // Placeholders count from 1, and each value is bound as a 64-bit integer, so this helper suits
    // ids and not text.
    for (const QVariant &v : valores)
        q.bind(i++, v.toLongLong());
    while (q.step())
        r << q.texto(0);
    return r;
}

// "?,?,?" for the ids of a list checked to whole numbers, and the ids to bind.
QString marcadoresOpcoes(const QString &lista, QVariantList &ids)
{
    QStringList marcas;
    // Ids and marks grow together, which keeps their counts equal. An empty list gives an empty
    // string, and the caller must then drop the IN clause.
    for (const QString &id : Uteis::ListaInteiros(lista).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        ids << id.toLongLong();
        marcas << QStringLiteral("?");
    }
    return marcas.join(QLatin1Char(','));
}

// Accents are stripped because a plain comparison by character code would put "Á" after "Z".
bool antesSemAcento(const QString &a, const QString &b)
{
    return Uteis::StripAccents(a).compare(Uteis::StripAccents(b), Qt::CaseInsensitive) < 0;
}

}

QString ChaveOpcoes(const QString &beneficios)
{
    if (beneficios.trimmed().isEmpty() || (!beneficios.contains(QLatin1String("<LST>")) && !beneficios.contains(QLatin1String("<MTT>"))))
        return {};
    QString chave = beneficios;
    if (const qsizetype i = chave.indexOf(QLatin1String("<LST>")); i >= 0)
        chave = chave.mid(i + 5);
    // Searches what the first cut left, so an <MTT> after the <LST> wins and one before it is
    // already gone. The 5 is the length of either tag.
    if (const qsizetype i = chave.indexOf(QLatin1String("<MTT>")); i >= 0)
        chave = chave.mid(i + 5);
    // "<LST>Bom;Mau[1]|x" has become "Bom;Mau[1]|x" here; the bar and then the bracket cut it to
    // "Bom;Mau".
    chave = chave.section(QLatin1Char('|'), 0, 0);
    chave = chave.section(QLatin1Char('['), 0, 0);
    return chave;
}

QStringList OpcoesTalento(const QString &chave, const QString &idTalento, const TFontesOpcoes &f, bool desarmadoPrimeiro)
{
    // Tested before the named keys, so any key with a semicolon is a literal list. Empty pieces
    // are dropped: "Fogo;;Frio" gives two entries.
    if (chave.contains(QLatin1Char(';')))
        return chave.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (chave == QLatin1String("MAGIAS")) {
        if (!f.magias)
            return {};
        QList<qint64> ids;
        for (const char *k : {"Conhecidas", "Preparadas", "Favoritas"})
            for (const QString &entrada : f.magias(QString::fromLatin1(k)).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                // The spell's id is the whole number before its "[": anything else names none.
                bool ok = false;
                const qint64 id = entrada.section(QLatin1Char('['), 0, 0).trimmed().toLongLong(&ok);
                // A spell that is known, prepared and favourite at once is bound a single time.
                if (ok && id > 0 && !ids.contains(id))
                    ids << id;
            }
        if (ids.isEmpty())
            return {};
        // Makes the bound values depend on the set of ids alone, not on which list named them
        // first.
        std::sort(ids.begin(), ids.end());
        QVariantList valores;
        QStringList marcas;
        for (qint64 id : ids) {
            valores << id;
            marcas << QStringLiteral("?");
        }
        return textosOpcoes(QStringLiteral("SELECT MAGIA FROM magias WHERE ID IN (%1)").arg(marcas.join(QLatin1Char(','))), valores);
    }
    if (chave == QLatin1String("RACIAL"))
        return textosOpcoes(QStringLiteral("SELECT distinct(RACIAL) RACIAL FROM monstro WHERE ID > 0 order by 1"));
    if (chave == QLatin1String("ARMAS")) {
        QStringList armas = f.armas.split(QLatin1Char(','), Qt::SkipEmptyParts);
        const QString desarmado = QStringLiteral("Ataque Desarmado");
        // Removed first so that unarmed attack appears exactly once, even if the weapons already
        // name it.
        armas.removeAll(desarmado);
        if (desarmadoPrimeiro) {
            armas.prepend(desarmado);
            return armas;
        }
        // The binary search needs the weapons already sorted without regard to accents or case:
        // "Adaga,Espada" becomes Adaga, Ataque Desarmado, Espada.
        armas.insert(std::lower_bound(armas.begin(), armas.end(), desarmado, antesSemAcento), desarmado);
        return armas;
    }
    if (chave == QLatin1String("ESPECIAIS"))
        return f.especiais;
    if (chave == QLatin1String("DOMINIOS") || chave == QLatin1String("CLASSES")) {
        const bool classes = chave == QLatin1String("CLASSES");
        // Only feat 702 gets the class list; for others this key offers nothing.
        if (classes && idTalento.trimmed() != QLatin1String("702"))
            return {};
        QVariantList valores;
        const QString marcas = marcadoresOpcoes(f.fontes, valores);
        // Without sources the filter is left out and rows of every source qualify; "1,4" gives
        // "ID_FON in(?,?)" with 1 and 4 bound.
        const QString fonte = marcas.isEmpty() ? QString() : QStringLiteral("ID_FON in(%1)").arg(marcas);
        if (classes)
            return textosOpcoes(QStringLiteral("SELECT CLASSE FROM classe WHERE ") +
                                    (fonte.isEmpty() ? QString() : fonte + QStringLiteral(" and ")) +
                                    QStringLiteral("MAG_TIPO = 'Arcanas'"),
                                valores);
        return textosOpcoes(QStringLiteral("SELECT DOMINIO FROM dominio") + (fonte.isEmpty() ? QString() : QStringLiteral(" WHERE ") + fonte),
                            valores);
    }
    // The accented keys need QStringLiteral: QLatin1String would read the two UTF-8 bytes of "Í"
    // as two characters and never match.
    if (chave == QStringLiteral("PERÍCIAS"))
        return PericiasDoPainel();
    if (chave == QLatin1String("ESCOLAS"))
        return {"Abjuração", "Adivinhação", "Conjuração", "Encantamento", "Evocação", "Ilusão", "Necromancia", "Transmutação",
                "Universal"};
    if (chave == QLatin1String("ELEMENTOS"))
        return {"Ácido", "Água", "Ar", "Eletricidade", "Fogo", "Frio", "Gás", "Luz", "Madeira", "Metal", "Negativa", "Positiva",
                "Sombra", "Sônico", "Terra", "Trevas"};
    if (chave == QStringLiteral("DRAGÕES"))
        return {"Azul", "Branco", "Bronze", "Chiang Lung", "Cobre", "Energia", "Latão", "Li Lung", "Lung", "Marrom", "Negro",
                "Ouro", "Prata", "Presas", "Prismático", "Profundezas", "Shen Lung", "Som", "Sombras", "Tun mi Lung",
                "T`ien Lung", "Verde", "Vermelho", "Yu Lung"};
    if (chave == QStringLiteral("TENDÊNCIA"))
        return {"Bom", "Caótico", "Leal", "Mau", "Neutro"};
    // Keeps the order of the scores, Strength to Charisma, instead of the alphabet.
    if (chave == QLatin1String("ATRIBUTOS"))
        return {"Força", "Destreza", "Constituição", "Inteligência", "Sabedoria", "Carisma"};
    return {};
}

}

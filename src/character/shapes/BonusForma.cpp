/*
 * Builds the list of bonuses a character may carry into a shape, lets clicks mark its rows, and
 * turns the marks into what is stored. MontaBonus splits the character's benefits in two: visible
 * rows the player marks, and automatic ones that are kept without asking. MarcaBonus changes only
 * the marks, and ConcluiBonus then joins the automatic rows with the marked ones. It also returns
 * the list of kept keys, which goes back into MontaBonus as mantidos so that the same rows come up
 * marked next time. Row 0 is the title row, and the loops that collect results start at 1.
 */
#include "BonusForma.h"

#include "Listas.h"
#include "BonusFamiliar.h"
#include "Tags.h"
#include "Texto.h"

#include <QStringList>

namespace Formas {

namespace {

QString chamaBonusForma(const std::function<QString(const QString &)> &f, const QString &a)
{
    // Calling an empty std::function throws, so a source the caller left unset answers with no
    // text instead.
    return f ? f(a) : QString();
}

bool contemBonusForma(const QString &origem, std::initializer_list<const char *> prefixos)
{
    // The prefix may stand anywhere in the origin, not just at its start. Reading it as UTF-8
    // matters for "AÇA_" and "Raça", which a Latin-1 reading would garble.
    for (const char *p : prefixos)
        if (origem.contains(QString::fromUtf8(p)))
            return true;
    return false;
}

// The bonus type id of a benefit string: the number after "<BTP>".
QString tipoBonusForma(const QString &texto)
{
    return Uteis::DigitsOnly(Uteis::TextBetween(QStringLiteral("<BTP>"), QStringLiteral("|"), texto));
}

TLinhaBonus titulosBonusForma()
{
    // The cells follow the ColBonus positions. The first is empty because that cell doubles as the
    // state of the mark-all switch.
    return {QString(),          QStringLiteral("Bon"), QStringLiteral("Em"),  QStringLiteral("Tipo"),
            QStringLiteral("Origem"), QStringLiteral("ID_TP"), QStringLiteral("BFC"), QStringLiteral("TIPO"),
            QStringLiteral("ORG"),    QStringLiteral("BTP")};
}

bool marcadaBonusForma(const QString &chave, const QString &mantidos)
{
    // An empty key is never looked up, so a row without one cannot come up marked.
    return !chave.isEmpty() && Uteis::ListContains(chave, mantidos, true, false, false);
}

}

QString PalavraEstatistica(const QString &tipo, const QString &idTp, const TFontesBonus &f)
{
    static const QMap<QString, QString> palavras = {
        {QStringLiteral("<FOR>"), QStringLiteral("Força")},        {QStringLiteral("<DES>"), QStringLiteral("Destreza")},
        {QStringLiteral("<CON>"), QStringLiteral("Constituição")}, {QStringLiteral("<INT>"), QStringLiteral("Inteligência")},
        {QStringLiteral("<SAB>"), QStringLiteral("Sabedoria")},    {QStringLiteral("<CAR>"), QStringLiteral("Carisma")},
        {QStringLiteral("<FORT>"), QStringLiteral("Fortitude")},   {QStringLiteral("<REF>"), QStringLiteral("Reflexos")},
        {QStringLiteral("<VON>"), QStringLiteral("Vontade")},      {QStringLiteral("<INI>"), QStringLiteral("Iniciativa")},
        {QStringLiteral("<CA>"), QStringLiteral("CA")},            {QStringLiteral("<AC>"), QStringLiteral("Acerto")},
        {QStringLiteral("<AAC>"), QStringLiteral("Acerto")},       {QStringLiteral("<DN>"), QStringLiteral("Dano")},
        {QStringLiteral("<ADN>"), QStringLiteral("Dano")}};
    // A skill has no fixed word: the digits of its id are looked up through the pericia source,
    // and an id without digits gives an empty word.
    if (tipo == QLatin1String("<PRC>")) {
        const QString id = Uteis::DigitsOnly(idTp);
        return id.isEmpty() ? QString() : chamaBonusForma(f.pericia, id);
    }
    return palavras.value(tipo);
}

std::optional<TBeneficioForma> BonusFamiliar(const QString &idFamiliar)
{
    const std::optional<Regras::TBonusFamiliar> b = Regras::BonusFamiliarMestre(idFamiliar);
    if (!b)
        return std::nullopt;
    // The familiar's row always has class "BF" and type "CUM", so it needs no lookup of a bonus
    // type.
    return TBeneficioForma{b->tipo, b->idTp, QStringLiteral("BF"), QStringLiteral("CUM"), QString::number(b->valor),
                           QStringLiteral("Familiar")};
}

TListaBonus MontaBonus(const QString &mantidos, const TEquipamentoBonus &e, const QList<TBeneficioPersonagem> &linhas,
                       const TFontesBonus &f)
{
    TListaBonus l;
    l.linhas << titulosBonusForma();
    // Equipment rows carry their key in Tag and leave IdTp, Bfc, Org and Abrev empty. ConcluiBonus
    // relies on this to remember them by key, and MarcadosBonus to keep them out of the benefit
    // rows.
    const auto equipamento = [&](const QString &valor, const char *em, const char *tipo, const QString &origem,
                                 const char *chave) {
        TLinhaBonus r;
        r[ColBonus::Valor] = valor;
        r[ColBonus::Em] = QLatin1String(em);
        r[ColBonus::Tipo] = QLatin1String(tipo);
        r[ColBonus::Origem] = origem;
        r[ColBonus::Tag] = QLatin1String(chave);
        if (marcadaBonusForma(r[ColBonus::Tag], mantidos))
            r[ColBonus::Marca] = kMarcaBonus;
        l.linhas << r;
    };
    // Both a blank id and "0" mean that nothing is worn.
    const auto temId = [](const QString &id) { return !id.trimmed().isEmpty() && id.trimmed() != QLatin1String("0"); };
    // The count includes the title row, so 3 means two lines below it.
    if (e.linhasAtaque >= 3)
        equipamento(QString(), "ATQ", "Armas", QStringLiteral("Usar Minhas Armas"), "ARM_1");
    if (temId(e.idArmadura))
        equipamento(QString::number(e.caArmadura.trimmed().toInt()), "CA", "Armadura", e.nomeArmadura, "ARD_1");
    if (temId(e.idEscudo))
        equipamento(QString::number(e.caEscudo.trimmed().toInt()), "CA", "Escudo", e.nomeEscudo, "ESC_1");

    // The same four types are left out by the query in BeneficiosPersonagem; a change to one list
    // has to be made in the other.
    static const QStringList excluidos{QStringLiteral("<CFA>"), QStringLiteral("<PFE>"), QStringLiteral("<CSD>"),
                                       QStringLiteral("<RM>")};
    bool familiarGuardado = false;
    for (const TBeneficioPersonagem &b : linhas) {
        if (excluidos.contains(b.tipo))
            continue;
        // Origins end with a comma: "MAG_3,TAL_9," splits into "MAG_3", "TAL_9" and an empty
        // piece, which is the one removed. Splitting always yields at least one piece, so there is
        // something to remove even for empty text.
        QStringList origens = b.org.split(QLatin1Char(','));
        origens.removeLast(); // the text after the last comma is not an origin
        for (QString origem : std::as_const(origens)) {
            origem = origem.trimmed();
            if (origem.isEmpty())
                continue;
            // The familiar's gift is stored under the origin "Familiar".
            const bool familiar = origem.startsWith(QLatin1String("Familiar"));
            if (familiar || contemBonusForma(origem, {"TAL_", "AÇA_", "SIN_", "DOM_"})) {
                // Kept by themselves, never listed.
                QString texto = chamaBonusForma(f.ativo, origem);
                if (texto.isEmpty() && origem.contains(QLatin1String("TAL_")))
                    texto = chamaBonusForma(f.talento, Uteis::DigitsOnly(origem));
                if (texto.isEmpty() && origem.contains(QLatin1String("DOM_")))
                    texto = chamaBonusForma(f.dominio, Uteis::DigitsOnly(origem));
                if (!texto.isEmpty()) {
                    const QString id = tipoBonusForma(texto);
                    // The abbreviation also picks the value, as the benefit row holds one value
                    // per bonus type. A text without a "<BTP>" number counts as "CUM", and a type
                    // the row has no value for is stored with an empty one.
                    const QString abrev = id.isEmpty() ? QStringLiteral("CUM") : chamaBonusForma(f.abrev, id);
                    l.automaticos << TBeneficioForma{b.tipo, b.idTp, b.bfc, abrev, b.valores.value(abrev), origem};
                } else if (familiar && !familiarGuardado) {
                    // The familiar's bonus is worked out from its id and not from the row at hand,
                    // so several familiar origins must add it only once. The flag is set before
                    // the lookup, which is therefore not repeated if it finds nothing.
                    familiarGuardado = true;
                    if (const auto fam = BonusFamiliar(e.idFamiliar))
                        l.automaticos << *fam;
                }
                continue;
            }
            // Worn equipment stands as its own rows; the stat block computes the rest.
            if (contemBonusForma(origem, {"ARD_", "ESC_", "MOD_", "ATQ_", "Raça"}))
                continue;

            QString texto;
            QString nomeItem;
            if (origem.contains(QLatin1String("MST_"))) {
                texto = f.bonusMestre;
            } else {
                texto = chamaBonusForma(f.ativo, origem);
                if (origem.contains(QLatin1String("ITM_"))) {
                    // The item is asked for even when an active text was found, because its name
                    // fills the origin column. Its CUSTOM text serves only as a fallback.
                    const auto [nome, custom] = f.item ? f.item(Uteis::DigitsOnly(origem), b.tipo)
                                                       : std::pair<QString, QString>();
                    nomeItem = nome;
                    if (texto.isEmpty())
                        texto = custom;
                }
            }
            TLinhaBonus r;
            // Marks are remembered by origin alone, so one origin that gives several statistics
            // brings all its rows back marked.
            if (marcadaBonusForma(origem, mantidos))
                r[ColBonus::Marca] = kMarcaBonus;
            r[ColBonus::Em] = PalavraEstatistica(b.tipo, b.idTp, f);
            r[ColBonus::Origem] = origem.contains(QLatin1String("MST_")) ? QStringLiteral("Bônus do Mestre") : nomeItem;
            r[ColBonus::IdTp] = b.idTp;
            r[ColBonus::Bfc] = b.bfc;
            r[ColBonus::Tag] = b.tipo;
            r[ColBonus::Org] = origem;
            // Without a benefit text the row shows nothing of one and is never stored.
            if (!texto.isEmpty()) {
                // The value shown is read from the benefit text, unlike the automatic rows, which
                // take theirs from the character's table. If the type has no abbreviation, Abrev
                // stays empty and MarcadosBonus will pass the row over.
                const QString id = tipoBonusForma(texto);
                r[ColBonus::Valor] = Uteis::TagValue(b.tipo, texto);
                r[ColBonus::Tipo] = id.isEmpty() ? QString() : chamaBonusForma(f.nome, id);
                r[ColBonus::Abrev] = id.isEmpty() ? QStringLiteral("CUM") : chamaBonusForma(f.abrev, id);
            }
            l.linhas << r;
        }
    }
    return l;
}

void MarcaBonus(QList<TLinhaBonus> &linhas, int coluna, int linha)
{
    // A click outside the list changes nothing.
    if (linha < 0 || linha >= linhas.size())
        return;
    if (linha > 0) {
        QString &m = linhas[linha][ColBonus::Marca];
        m = m == kMarcaBonus ? QString() : kMarcaBonus;
        return;
    }
    if (coluna != ColBonus::Marca)
        return;
    // The new state is read from row 0 before the loop, which overwrites that cell too. Every row
    // ends up alike, whatever mixture of marks there was.
    const QString nova = linhas[0][ColBonus::Marca] == kMarcaBonus ? QString() : kMarcaBonus;
    for (TLinhaBonus &r : linhas)
        r[ColBonus::Marca] = nova;
}

QList<TBeneficioForma> MarcadosBonus(const QList<TLinhaBonus> &linhas)
{
    QList<TBeneficioForma> r;
    for (qsizetype i = 1; i < linhas.size(); ++i) {
        const TLinhaBonus &l = linhas.at(i);
        if (l[ColBonus::Marca] != kMarcaBonus)
            continue;
        bool cheia = true;
        // Checks columns 5 to 9: IdTp, Bfc, Tag, Org and Abrev. The value is not among them, so a
        // row with an empty value still passes.
        for (int c = ColBonus::IdTp; c <= ColBonus::Abrev; ++c)
            cheia = cheia && !l[size_t(c)].trimmed().isEmpty();
        if (cheia)
            r << TBeneficioForma{l[ColBonus::Tag], l[ColBonus::IdTp], l[ColBonus::Bfc], l[ColBonus::Abrev], l[ColBonus::Valor],
                                 l[ColBonus::Org]};
    }
    return r;
}

TEscolhaBonus ConcluiBonus(const TListaBonus &lista)
{
    TEscolhaBonus e;
    for (qsizetype i = 1; i < lista.linhas.size(); ++i) {
        const TLinhaBonus &l = lista.linhas.at(i);
        if (l[ColBonus::Marca] != kMarcaBonus)
            continue;
        // Bonus rows have an origin and go in under it; equipment rows have none and go in under
        // their key, such as "ARD_1". A marked row is remembered here even when MarcadosBonus does
        // not store it.
        const QString chave = l[ColBonus::Org].isEmpty() ? l[ColBonus::Tag] : l[ColBonus::Org];
        if (!chave.isEmpty())
            e.mantidos = Uteis::ListInsertSorted(chave, e.mantidos);
    }
    // The automatic rows go in whatever the marks say, ahead of the chosen ones.
    e.linhas = lista.automaticos + MarcadosBonus(lista.linhas);
    return e;
}

}

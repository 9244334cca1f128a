/*
 * Builds the rows of a spell's target grid by joining the campaign's characters with the combat
 * target list. MontaAlvos takes rows by side, appends the closing row and only then sets the
 * marks, so that row can be marked too. The exact name links the two sources: a campaign character
 * gets the key of the first list row bearing its name, or none.
 */
#include "AlvosMagia.h"

#include "Alvos.h"

namespace Magias {

namespace {

QString posAlvoMagia(const QVector<QStringList> &alvos, const QString &nome)
{
    for (const QStringList &l : alvos)
        if (l.value(ColAlvo::NOME) == nome)
            return l.value(ColAlvo::POS);
    return {};
}

TLinhaAlvoMagia daListaAlvoMagia(const QStringList &l)
{
    // value() gives an empty text for a column the row lacks, so a short row still makes a line.
    return {QString(), l.value(ColAlvo::NOME), l.value(ColAlvo::TIPO), l.value(ColAlvo::ID_PER), l.value(ColAlvo::POS)};
}

} // namespace

QList<TLinhaAlvoMagia> MontaAlvos(TLadoAlvos lado, const QList<TPersonagemAlvo> &personagens,
                                  const QVector<QStringList> &alvos, const QStringList &selecionados)
{
    QList<TLinhaAlvoMagia> r;
    const auto campanha = [&] {
        for (const TPersonagemAlvo &p : personagens)
            r << TLinhaAlvoMagia{QString(), p.nome, p.tp, p.id, posAlvoMagia(alvos, p.nome)};
    };
    switch (lado) {
    case TLadoAlvos::Todos:
        campanha();
        // A player character fighting is listed once, from the campaign.
        for (const QStringList &l : alvos)
            if (l.value(ColAlvo::TIPO) != QLatin1String("PDJ"))
                r << daListaAlvoMagia(l);
        break;
    case TLadoAlvos::Aliados:
        // Once the list holds a single row, this fallback ends and only "A" rows count.
        if (alvos.isEmpty())
            campanha();
        for (const QStringList &l : alvos)
            if (l.value(ColAlvo::ALI) == QLatin1String("A"))
                r << daListaAlvoMagia(l);
        break;
    case TLadoAlvos::Inimigos:
        for (const QStringList &l : alvos)
            if (l.value(ColAlvo::ALI) == QLatin1String("I"))
                r << daListaAlvoMagia(l);
        break;
    }
    r << TLinhaAlvoMagia{QString(), LinhaOutros(), QStringLiteral("PDM"), QString(), QString()};
    for (TLinhaAlvoMagia &l : r)
        if (selecionados.contains(l.nome))
            l.marca = MarcaAlvo();
    return r;
}

QString UnidadesBando(const QString &nome)
{
    const qsizetype i = nome.indexOf(u'~');
    return i < 0 ? QString() : nome.left(i);
}

}

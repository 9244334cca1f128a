/*
 * Turns the text cells of ledger rows into weights and a money balance, and load thresholds into
 * categories, penalties and marker images. Numero and Digitos read the cells; PesoLinha builds on
 * them, taking the unit weight and material rule from the catalogue and the weapon resize from
 * FatorTamanho. LimitesForca yields the thresholds that Categoria and PenalidadeFlutuacao take and
 * scale by a multiplier. No result is kept between calls, so rows can be computed in any order.
 */
#include "CargaItens.h"

#include "Numeros.h"
#include "Tags.h"

namespace CargaItens {

// The captions must stay in the order of the ColGrade indexes, since cells are addressed by those
// numbers: "Ent/Sai" sits at 11, which the code reads as Soma.
QStringList Titulos()
{
    return {QStringLiteral("ID_ITS"), QStringLiteral("ID_ITM"),  QStringLiteral("ITEM"),    QStringLiteral("QTD"),
            QStringLiteral("ATU"),    QStringLiteral("CG"),      QStringLiteral("VALOR"),   QStringLiteral("Vlr%"),
            QStringLiteral("TP"),     QStringLiteral("P"),       QStringLiteral("F"),       QStringLiteral("Ent/Sai"),
            QStringLiteral("Notas"),  QStringLiteral("Custom"),  QStringLiteral("Consumo"),
            QStringLiteral("Classificação"), QStringLiteral("PESO")};
}

QStringList LinhaVazia()
{
    QStringList l;
    // Filling every column up front lets a caller write any ColGrade cell by index without growing
    // the row.
    for (int i = 0; i < ColGrade::Colunas; ++i)
        l << QString();
    return l;
}

qint64 Digitos(const QString &t)
{
    QString d;
    for (QChar ch : t)
        if (ch.isDigit())
            d += ch;
    // Fifteen digits always fit a qint64, so a longer run is cut instead of overflowing to 0.
    // Signs and separators are dropped: "-3" gives 3 and "1,5" gives 15.
    return d.left(15).toLongLong();
}

// The digits only serve as the fallback: "3 un" is unreadable and counts as 3, while "-3" is
// readable, stays negative and is not held.
bool Possui(const QString &atual) { return Numero(atual, double(Digitos(atual))) > 0; }

double Numero(const QString &t, double padrao)
{
    bool ok = false;
    // Only one separator can survive: "1.234,5" becomes "1.234.5", which does not parse and gives
    // padrao.
    const double v = QString(t).trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok ? v : padrao;
}

QString Decimal(double v)
{
    QString t = QString::number(v, 'f', 3);
    // The test for the point stops the trimming at the integer part: 100.000 loses its zeros and
    // then its point, and ends as "100", not "1".
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
        t.chop(1);
    return t.replace(QLatin1Char('.'), QLatin1Char(','));
}

double FatorTamanho(const QString &tamanho, const QString &t)
{
    bool ok = false;
    const int n = t.trimmed().toInt(&ok);
    // An unreadable index falls back to the size's own index (4 Médio, 5 Grande, 3 Pequeno), which
    // skips that size's switch and ends at factor 1.
    const auto indice = [&](int padrao) { return ok ? n : padrao; };
    const bool medio = tamanho == QStringLiteral("Médio");
    if (medio && indice(4) != 4) {
        switch (indice(4)) {
        case 0: case 1: case 2: return 0.1;
        case 3: return 0.5;
        case 5: return 2;
        case 6: return 5;
        case 7: return 8;
        case 8: return 12;
        default: return 1;
        }
    }
    // Index 4 is settled here for every size but Médio, which is why the two switches below have
    // no case for it. It needs a readable index, so an empty one is not taken for 4.
    if (!medio && ok && n == 4) {
        if (tamanho == QLatin1String("Pequeno"))
            return 2;
        if (tamanho == QLatin1String("Grande"))
            return 0.5;
        return 1;
    }
    if (tamanho == QLatin1String("Grande") && indice(5) != 5) {
        switch (indice(5)) {
        case 0: case 1: case 2: case 3: return 0.1;
        case 6: return 2;
        case 7: return 5;
        case 8: return 8;
        default: return 1;
        }
    }
    if (tamanho == QLatin1String("Pequeno") && indice(3) != 3) {
        switch (indice(3)) {
        case 0: case 1: return 0.1;
        case 2: return 0.5;
        case 5: return 5;
        case 6: return 8;
        case 7: return 12;
        case 8: return 18;
        default: return 1;
        }
    }
    // Reached when the index equals the weapon's own size or is unreadable, and for any catalogue
    // size other than the three handled above.
    return 1;
}

double PesoLinha(const QStringList &linha, const ICatalogoItens &c, double fatorTamanho)
{
    const QString id = linha.value(ColGrade::IdItem);
    const QString peso = c.Item(id, QStringLiteral("PESO"));
    const QString custom = linha.value(ColGrade::Custom);
    double w = Numero(peso, 0);
    if (custom.contains(QLatin1String("<CMAT>"))) {
        const QString regra = c.Material(Uteis::TagValue(QStringLiteral("<CMAT>"), custom), QStringLiteral("PESO"));
        // The rule is appended to the unit weight and the joined text is evaluated as one, so a
        // missing weight is written as "0" to keep a number in front of the rule.
        QString texto = (peso.trimmed().isEmpty() ? QStringLiteral("0") : peso.trimmed()) + regra.trimmed();
        w = Uteis::TextToFloat(texto.replace(QLatin1Char(','), QLatin1Char('.')), 2);
    }
    const QString atualTexto = linha.value(ColGrade::Atual);
    const double atual = Numero(atualTexto, 1);
    const QString classe = linha.value(ColGrade::Classificacao);
    if (linha.value(ColGrade::Consumo).trimmed() == QLatin1String("5")) {
        // What is left and what a full one holds, each 1 when missing.
        const QString restoTexto = linha.value(ColGrade::Cargas);
        const QString cheioTexto = c.Item(id, QStringLiteral("CARGAS"));
        const double resto = restoTexto.trimmed().isEmpty() ? 1 : double(Digitos(restoTexto));
        const double cheio = cheioTexto.trimmed().isEmpty() ? 1 : double(Digitos(cheioTexto));
        const double base = Numero(peso, 0);
        // Kind 5 starts again from the plain catalogue weight, so the material result and the
        // quantity do not count. With 3 of 10 charges left and a weight of 2 the row weighs 0.6;
        // the zero test also avoids dividing by an empty capacity.
        w = (resto == 0 || cheio == 0 || base == 0) ? 0 : resto / cheio * base;
    } else {
        static const QStringList usados = {QStringLiteral("Bastão Mágico"), QStringLiteral("Escudo"),
                                           QStringLiteral("Cajado Mágico"), QStringLiteral("Roupa"),
                                           QStringLiteral("Varinha")};
        // An unreadable quantity counts as 1, whereas an unreadable unit weight counts as 0.
        w *= atual;
        if (usados.contains(classe))
            w *= fatorTamanho;
    }
    // This applies after either branch above and matches any classification containing "Arma",
    // unlike the exact names in the list. A weapon with no catalogue size is treated as Médio.
    if (classe.contains(QLatin1String("Arma")) && custom.contains(QLatin1String("<TAM>"))) {
        QString tamanho = c.Item(id, QStringLiteral("TAMANHO"));
        if (tamanho.trimmed().isEmpty())
            tamanho = QStringLiteral("Médio");
        w *= FatorTamanho(tamanho, Uteis::TagValue(QStringLiteral("<TAM>"), custom));
    }
    return w;
}

double SaldoGrade(const Grade &grade)
{
    double s = 0;
    // Row 0 holds the captions. Rows whose Soma is neither "E" nor "S" leave the balance alone,
    // and an unreadable value adds 0.
    for (int i = 1; i < grade.size(); ++i) {
        const double v = Numero(grade[i].value(ColGrade::Valor), 0);
        const QString soma = grade[i].value(ColGrade::Soma);
        if (soma == QLatin1String("E"))
            s += v;
        else if (soma == QLatin1String("S"))
            s -= v;
    }
    return s;
}

TLimitesCarga LimitesForca(int forca, const std::function<std::optional<TLimitesCarga>(int forca)> &linha)
{
    int base = forca;
    double fator = 1;
    // Strength 45 steps down to 35 and then 25, so row 25 is read and its thresholds are
    // multiplied by 16.
    while (base > 29) {
        base -= 10;
        fator *= 4;
    }
    const std::optional<TLimitesCarga> l = linha ? linha(base) : std::nullopt;
    // Returned before the factor is applied, so a missing row gives 999 and not a multiple of it.
    if (!l)
        return {};
    return {l->leve * fator, l->media * fator, l->pesada * fator};
}

TCategoria Categoria(double c, const TLimitesCarga &l, double m)
{
    const double leve = l.leve * m, media = l.media * m, pesada = l.pesada * m;
    // Tested from the heaviest down with strict comparisons, so a load equal to a threshold stays
    // in the lighter category. With a light limit of 20 and a multiplier of 1.5, 30 is still
    // "Leve" and 30.1 is "Média".
    if (c > pesada)
        return {QStringLiteral("Acima"), QStringLiteral("Carga Acima da Máxima (") + Decimal(pesada) + QLatin1Char(')')};
    if (c > media)
        return {QStringLiteral("Pesada"), QStringLiteral("Carga Pesada (de ") + Decimal(media) + QStringLiteral(" até ") +
                                              Decimal(pesada) + QLatin1Char(')')};
    if (c > leve)
        return {QStringLiteral("Média"), QStringLiteral("Carga Média (de ") + Decimal(leve) + QStringLiteral(" até ") +
                                             Decimal(media) + QLatin1Char(')')};
    return {QStringLiteral("Leve"), QStringLiteral("Carga Leve (até ") + Decimal(leve) + QLatin1Char(')')};
}

int PenalidadeFlutuacao(double soma, const TLimitesCarga &l, double m)
{
    // Uses the same strict limits as Categoria, but the light threshold plays no part: anything up
    // to the medium one costs nothing.
    if (soma > l.pesada * m)
        return 6;
    if (soma > l.media * m)
        return 3;
    return 0;
}

TMarcador MarcadorArmadura(double p)
{
    // Up to 10 percent the default marker stays hidden. Above that the image steps at 69 and 99:
    // 70 gives image 1 and 100 gives image 2.
    if (p <= 10)
        return {};
    return {30, 28, p > 99 ? 2 : p > 69 ? 1 : 0};
}

TMarcador MarcadorEscudo(double p)
{
    // A shield shows nothing until it passes 50 percent, and its images 3 to 5 follow the armour's
    // 0 to 2.
    if (p <= 50)
        return {};
    return {30, 28, p > 99 ? 5 : p > 79 ? 4 : 3};
}

}

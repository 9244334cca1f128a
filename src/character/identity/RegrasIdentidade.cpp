/*
 * Small calculations and checks for a character's identity data: age and birth date, layout sizes,
 * alignment letters, bonus languages and required fields. The functions work on the values passed
 * in and keep no state, so they can be called in any order. The age refusal builds on the age
 * category, and the loaded birth date falls back on the one computed from the age.
 */
#include "RegrasIdentidade.h"

namespace Identidade {

namespace {

int Limite(const QString &texto, int padrao)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : padrao;
}

}

int CategoriaIdade(int idade, const TIdadesRaca &r)
{
    // Tested from the oldest down, so the first limit passed decides. The upper limits must be
    // exceeded while the adult age itself counts: with adult 110 and middle age 175, both 110 and
    // 175 give 0, and 176 gives 1.
    if (idade > Limite(r.veneravel, 100000))
        return 3;
    if (idade > Limite(r.velho, 10000))
        return 2;
    if (idade > Limite(r.maduro, 10000))
        return 1;
    if (idade >= Limite(r.adulto, 10000))
        return 0;
    return -1;
}

QString AlertaIdade(const QString &raca, const QString &adulto)
{
    return QString::fromUtf8("A Idade mínima para um ") + raca + QString::fromUtf8(" é ") + adulto +
           QStringLiteral(" anos");
}

QString MotivoIdade(const QString &texto, const TIdadesRaca &idades, const QString &raca)
{
    bool ok = false;
    const int idade = texto.trimmed().toInt(&ok);
    if (!ok || idade <= 0)
        return QString::fromUtf8("A idade é um número inteiro de anos, como 25");
    // Checked apart because CategoriaIdade takes a missing adult age as 10000, which would refuse
    // every ordinary age for such a race.
    bool temAdulto = false;
    idades.adulto.trimmed().toInt(&temAdulto);
    if (temAdulto && CategoriaIdade(idade, idades) < 0)
        return AlertaIdade(raca, idades.adulto);
    return QString();
}

QDate NascimentoPelaIdade(const QDate &dataCamp, const QString &idade)
{
    bool ok = false;
    int anos = idade.trimmed().toInt(&ok);
    if (!ok)
        anos = 1;
    // Leap days are ignored, so age 25 goes back 9125 days; the LL keeps the product in 64 bits
    // for a very large age.
    return dataCamp.addDays(-365LL * anos);
}

QDate NascimentoCarregado(const QString &aniversario, bool campanha, const QDate &dataCamp, const QString &idade)
{
    // Outside a campaign an empty date also comes this way, fails to parse and gives DiaZero.
    if (!aniversario.isEmpty() || !campanha) {
        const QDate d = QDate::fromString(aniversario.trimmed(), QStringLiteral("dd/MM/yyyy"));
        return d.isValid() ? d : DiaZero;
    }
    return NascimentoPelaIdade(dataCamp, idade);
}

int AlturaFaixa(int caracteristicas, int defeitos)
{
    const int com = (caracteristicas > 0) + (defeitos > 0);
    return com == 2 ? 160 : com == 1 ? 127 : 94;
}

int LarguraCombo(int larguraLinha, int quantos)
{
    // A row 1005 wide with 3 combos gives 300 each; the test avoids dividing by zero.
    return quantos > 0 ? (larguraLinha - 105) / quantos : 0;
}

QString LetrasTendencia(const QString &lei, const QString &moral)
{
    const auto letra = [](const QString &t) { return t.isEmpty() ? QStringLiteral("N") : t.left(1); };
    return letra(lei) + letra(moral);
}

bool OrigemEscolhivel(const QString &origem)
{
    static const QStringList origens{QString::fromUtf8("Bônus de Int"), QStringLiteral("Per. Falar Idm."),
                                     QStringLiteral("Tal. Idm. Add.")};
    return origens.contains(origem);
}

QStringList IdiomasBonus(const Tabela &idiomas)
{
    QStringList r;
    // Starts after the heading row; value() gives an empty text for a missing cell, so a short row
    // is not chosen.
    for (int i = 1; i < idiomas.size(); ++i) {
        const QStringList &l = idiomas[i];
        if (OrigemEscolhivel(l.value(2)))
            r << l.value(0) + QLatin1Char('|') + l.value(1) + QLatin1Char('|') + l.value(2);
    }
    return r;
}

bool UsaEscolas(const Tabela &classes)
{
    // Row 0 is the heading, and the id is compared as text, so "08" would not match.
    for (int i = 1; i < classes.size(); ++i)
        if (classes[i].value(0).trimmed() == QLatin1String("8"))
            return true;
    return false;
}

bool Completo(const TObrigatorios &o)
{
    // Size is a position where 0 is a valid choice, so only a negative one counts as missing.
    return !o.idRaca.trimmed().isEmpty() && !o.nome.trimmed().isEmpty() && o.tamanho >= 0 && !o.idade.isEmpty() &&
           !o.altura.isEmpty() && o.tendencia1 && o.sexo && o.tendencia2 && !o.peso.isEmpty();
}

bool IdPositivo(const QString &id)
{
    bool ok = false;
    // The conversion must stay left of the "&&", which ensures that ok is set before it is read.
    return id.trimmed().toLongLong(&ok) > 0 && ok;
}

}

/*
 * Turns a spell's benefit text into weapon settings and those settings into tagged text.
 * PreparaArma works out the amount first, then reads attack base, ability, bonuses, touch, dice
 * and weapon from the result; TextoArma writes the finished settings back out. The row id that
 * TextoArma needs comes from the caller, and IdArma can look it up by name. The two catalogue
 * queries catch database errors and record them, so callers get a shorter list or 0 instead of an
 * exception.
 */
#include "ArmaMagia.h"

#include "EfeitoMagia.h"
#include "IBancoRegras.h"
#include "LeituraRegras.h"
#include "Numeros.h"
#include "RecordText.h"
#include "Tags.h"

namespace Magias {

namespace {

int numeroArma(const QString &t) { return Uteis::InteiroOu(t.trimmed(), 0); }

}

QStringList ArmasDoCatalogo()
{
    QStringList r;
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT DISTINCT ITEM FROM item WHERE CLASSIFICACAO = ? ORDER BY ITEM"));
        q.bind(1, QStringLiteral("Arma"));
        while (q.step())
            r << RecordText::SqliteValue(q.handle(), 0);
    } catch (const Sql::Erro &e) {
        // Rows read before the error stay in the list that is returned.
        Regras::RegistraFalha(QStringLiteral("ArmasDoCatalogo: "), e);
    }
    return r;
}

qint64 IdArma(const QString &nome)
{
    try {
        Sql::Comando q = Regras::Banco().Prepara(
            QStringLiteral("SELECT ID FROM item WHERE ITEM = ? AND CLASSIFICACAO = ? ORDER BY ID LIMIT 1"));
        q.bind(1, nome.trimmed());
        q.bind(2, QStringLiteral("Arma"));
        // The name is trimmed but must otherwise match; of several rows with it, the lowest ID
        // wins.
        if (q.step())
            return Uteis::InteiroOu(RecordText::SqliteValue(q.handle(), 0), 0);
    } catch (const Sql::Erro &e) {
        Regras::RegistraFalha(QStringLiteral("IdArma: "), e);
    }
    return 0;
}

const QStringList &DadosArma()
{
    static const QStringList d = {QStringLiteral("d12"), QStringLiteral("d10"), QStringLiteral("d8"), QStringLiteral("d6"),
                                  QStringLiteral("d4"),  QStringLiteral("d3"),  QStringLiteral("d2")};
    return d;
}

TArmaMagia PreparaArma(const TMagia &m, const QString &beneficio, int nivelConjurador, int modInteligencia,
                       int modCarisma, const TArmaMagia &atual)
{
    TArmaMagia a = atual;
    QString t = beneficio;
    if (t.contains(u'$')) {
        // Replaced before any tag is read, so a "$" inside a bonus or the dice is already a number
        // there.
        const int q = QuantiaMagia(FixoMagia(m.danoFixo), numeroArma(m.danoNum), numeroArma(m.danoNiv), m.danoMax,
                                   nivelConjurador);
        t.replace(u'$', QString::number(q));
    }
    a.beneficio = t;
    // The cast's text went through the rules formulas, which turn "BBA" into the caster's
    // number: the spell's own text names the base.
    a.baseBBA = t.contains(QLatin1String("BBA")) || m.beneficios.contains(QLatin1String("BBA"));
    const bool intel = t.contains(QLatin1String("<INT>")), car = t.contains(QLatin1String("<CAR>"));
    // With both tags the higher modifier decides, and a tie goes to CAR. Otherwise the first tag
    // found in the loop's order wins, and a text with none keeps the ability from atual.
    if (intel && car)
        a.atributo = modInteligencia > modCarisma ? QStringLiteral("INT") : QStringLiteral("CAR");
    else
        for (const char *at : {"INT", "CAR", "SAB", "FOR", "DES"})
            if (t.contains(QLatin1Char('<') + QLatin1String(at) + QLatin1Char('>'))) {
                a.atributo = QLatin1String(at);
                break;
            }
    a.ataque = Uteis::TagValue(QStringLiteral("<AC>"), t).trimmed();
    a.dano = Uteis::TagValue(QStringLiteral("<DN>"), t).trimmed();
    a.toque = t.contains(QLatin1String("[TQ]"));
    // "<DAN>" names the dice in brackets: "Lâmina(1d8)".
    const QString dan = Uteis::TagValue(QStringLiteral("<DAN>"), t);
    const qsizetype abre = dan.indexOf(u'(');
    // For "Lâmina(1d8)" this takes "1d8)", the cut at the bracket leaves "1d8", the die becomes d8
    // and the quantity "1".
    QString dados = abre < 0 ? QString() : dan.mid(abre + 1, 9);
    if (const qsizetype fecha = dados.indexOf(u')'); fecha >= 0)
        dados.truncate(fecha);
    // The die starts again from d6 rather than from atual, so a text without a listed die ends on
    // d6.
    a.dado = QStringLiteral("d6");
    for (const QString &d : DadosArma())
        if (dados.contains(d)) {
            a.dado = d;
            break;
        }
    a.quantidade = dados.section(u'd', 0, 0).trimmed();
    if (const QString lista = Uteis::TagValue(QStringLiteral("<LST>"), t).trimmed(); !lista.isEmpty())
        a.arma = lista;
    return a;
}

QString TextoArma(const TArmaMagia &a, qint64 idArma, int nivelConjurador, const QString &beneficio)
{
    const auto tag = [](const char *nome, const QString &valor) {
        return QLatin1Char('<') + QLatin1String(nome) + QLatin1Char('>') + valor + QStringLiteral("</") +
               QLatin1String(nome) + QLatin1Char('>');
    };
    QString t = tag("ID_ARM", QString::number(idArma)) + tag("NM_ARM", a.arma) +
                tag("NC", QString::number(nivelConjurador)) + tag("QTD", a.quantidade) + tag("DD", a.dado) +
                tag("AAC", a.ataque) + tag("ADN", a.dano) +
                tag("DEC", Uteis::TagValue(QStringLiteral("<MMC>"), beneficio));
    // With no ability the tag is left out altogether, not written empty.
    if (!a.atributo.isEmpty())
        t += tag("ATR", a.atributo);
    t += a.baseBBA ? QStringLiteral("|BBA|") : QStringLiteral("|NC|");
    if (a.toque)
        t += QStringLiteral("|TQ|");
    return t;
}

}

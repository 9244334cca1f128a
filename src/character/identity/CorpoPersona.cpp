/*
 * Turns what is typed for height, weight, alignment and picture address into size words, refusal
 * messages and a preview page. Measures may use a comma or a point and come back with a comma in
 * messages. For alignment, Exigencia decodes a class's prerequisites, Atende tests the two words
 * against the result and MensagemTendencia words the refusal. Previa writes through the shared
 * page builder, so its start and close calls must enclose the rest.
 */
#include "CorpoPersona.h"

#include "Pagina.h"
#include "Tags.h"

#include <cmath>

namespace Corpo {

QString VirgulaDecimal(const QString &texto)
{
    QString t = texto;
    const qsizetype i = t.indexOf(QLatin1Char('.'));
    if (i >= 0)
        t[i] = QLatin1Char(',');
    return t;
}

QString TamanhoPelaAltura(const QString &texto)
{
    bool ok = false;
    double h = QString(texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok)
        h = 1.3;
    // The limits rise, so the first match decides. The first three include their limit and the
    // later ones don't: 0.6 is still Miúdo, but 1.2 is already Médio.
    if (h <= 0.15)
        return QStringLiteral("Minúsculo");
    if (h <= 0.3)
        return QStringLiteral("Diminuto");
    if (h <= 0.6)
        return QStringLiteral("Miúdo");
    if (h < 1.2)
        return QStringLiteral("Pequeno");
    if (h < 2.5)
        return QStringLiteral("Médio");
    if (h < 5)
        return QStringLiteral("Grande");
    if (h < 10)
        return QStringLiteral("Enorme");
    if (h < 20)
        return QStringLiteral("Imenso");
    if (h < 40)
        return QStringLiteral("Colossal");
    return QStringLiteral("Colossal+");
}

std::optional<double> Medida(const QString &texto)
{
    bool ok = false;
    const double v = QString(texto.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

namespace {

QString Decimal(double v)
{
    // Rounds to hundredths before formatting, so 0.875 shows as "0,88".
    return QString::number(std::round(v * 100) / 100, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString Motivo(const QString &texto, double menor, double maior, const QString &raca, const char *oQue,
               const char *exemplo, const char *unidade, const char *porExtenso)
{
    const std::optional<double> v = Medida(texto);
    if (!v || *v <= 0)
        return QString::fromUtf8("%1 é um número em %2, como %3").arg(QString::fromUtf8(oQue), QString::fromUtf8(porExtenso),
                                                                     QString::fromUtf8(exemplo));
    // Without an upper figure there is no range to test, so any number above 0 is accepted.
    if (maior <= 0)
        return QString();
    // For a race of 1.4 to 2 m the accepted range is 0.7 to 3 m, both ends included.
    const double de = menor / 2, ate = maior * 1.5;
    // All the values go in one arg call, so a race name holding "%3" is not itself filled in.
    if (*v < de || *v > ate)
        return QString::fromUtf8("%1 de um %2 fica entre %3 e %4 %5")
            .arg(QString::fromUtf8(oQue), raca.isEmpty() ? QStringLiteral("personagem") : raca, Decimal(de), Decimal(ate),
                 QString::fromUtf8(unidade));
    return QString();
}

}

QString MotivoAltura(const QString &texto, const TMedidasRaca &m, const QString &raca)
{
    // The race's figures are in centimetres and the typed height in metres, hence the division by
    // 100.
    return Motivo(texto, m.alturaMin / 100, m.alturaMax / 100, raca, "A altura", "1,75", "m", "metros");
}

QString MotivoPeso(const QString &texto, const TMedidasRaca &m, const QString &raca)
{
    return Motivo(texto, m.pesoMin, m.pesoMax, raca, "O peso", "70", "kg", "quilos");
}

TExigenciaTendencia Exigencia(const QString &preRequisitos)
{
    TExigenciaTendencia t;
    if (!preRequisitos.contains(QLatin1String("<TEN>")))
        return t;
    t.existe = true;
    QString v = Uteis::TagValue(QStringLiteral("<TEN>"), preRequisitos);
    const qsizetype ou = v.indexOf(QLatin1String("ou"));
    // Removing "ou" closes the gap between the codes: "1ou2" becomes "12", read as lei 1 and moral
    // 2.
    if (ou >= 0) {
        t.ou = true;
        v.remove(ou, 2);
    }
    // A missing or non-digit position gives 0, which demands nothing on that axis.
    const auto codigo = [&v](int i) { return i < v.size() && v[i].isDigit() ? v[i].digitValue() : 0; };
    t.lei = codigo(0);
    t.moral = codigo(1);
    return t;
}

namespace {

bool EixoAtende(int codigo, const QString &palavra, const char *a, const char *b, const char *c)
{
    // Codes 1 to 3 demand one word, while 4 and 5 only forbid the first or the last. On the law
    // axis, 4 accepts Neutro and Caótico but refuses Leal.
    switch (codigo) {
    case 1: return palavra == QString::fromUtf8(a);
    case 2: return palavra == QString::fromUtf8(b);
    case 3: return palavra == QString::fromUtf8(c);
    case 4: return palavra != QString::fromUtf8(a);
    case 5: return palavra != QString::fromUtf8(c);
    default: return true;
    }
}

QString TextoLei(int codigo)
{
    // The blanks around each text matter, because MensagemTendencia joins the parts without adding
    // its own.
    static const char *const t[] = {" Qualquer e ", " Leal e ", " Neutro e ", " Caótico e ", " Não Leal e ",
                                    " Não Caótico e "};
    return codigo >= 0 && codigo <= 5 ? QString::fromUtf8(t[codigo]) : QString();
}

QString TextoMoral(int codigo)
{
    static const char *const t[] = {"Qualquer", "Bom", "Neutro", "Mau", "Não Bom", "Não Mau"};
    return codigo >= 0 && codigo <= 5 ? QString::fromUtf8(t[codigo]) : QString();
}

}

bool Atende(const TExigenciaTendencia &t, const QString &lei, const QString &moral)
{
    if (!t.existe)
        return true;
    const bool l = EixoAtende(t.lei, lei, "Leal", "Neutro", "Caótico");
    const bool m = EixoAtende(t.moral, moral, "Bom", "Neutro", "Mau");
    // With lei 1 and moral 2, Leal and Mau pass only when `ou` is set. An axis with code 0 is met
    // by any word, so with `ou` it satisfies the whole requirement.
    return t.ou ? (l || m) : (l && m);
}

QString MensagemTendencia(const QString &classe, const TExigenciaTendencia &t)
{
    return QStringLiteral("Tendência incompatível!\rExigida da classe ") + classe + TextoLei(t.lei) +
           TextoMoral(t.moral);
}

QString Nota(const QString &nota, bool incompativel)
{
    const QString frase = QString::fromUtf8(NotaTendencia);
    QString r = nota;
    // Every earlier copy is removed before one is added, so repeated calls never pile the sentence
    // up.
    r.remove(frase);
    return incompativel ? r + frase : r;
}

TPrevia Previa(const QString &endereco, bool token)
{
    TPrevia p;
    const QString link = endereco.trimmed();
    Uteis::BuildPage(QStringLiteral("Iniciar"));
    if (!link.isEmpty()) {
        // The builder escapes the address; the view fetches only web addresses with a host.
        Uteis::BuildPage(QStringLiteral("Imagem"), link);
        // StrictMode makes a malformed address invalid instead of repairing it. Such an address is
        // left out of `imagens`, though the page still names it.
        const QUrl u(link, QUrl::StrictMode);
        const QString esquema = u.scheme().toLower();
        if (u.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
            !u.host().isEmpty())
            p.imagens << u;
        // The height follows from an address being typed, even when it is not one the view may
        // fetch.
        p.altura = 300;
    }
    p.html = Uteis::FecharPagina();
    if (link.isEmpty()) {
        // The title in a small type on one line: the band is 30 pixels high, and the page's
        // body type wrapped it out of sight.
        const QString titulo = token ? QStringLiteral("Busque uma imagem png vazada na Web com um token do seu personagem, "
                                                      "Cole seu link acima!")
                                     : QStringLiteral("Busque uma imagem na Web com um avatar do seu personagem, Cole seu "
                                                      "link acima!");
        // Inserting before the last closing div keeps the title inside the page's body, which
        // FecharPagina has already closed.
        p.html.insert(p.html.lastIndexOf(QLatin1String("</div>")),
                      QStringLiteral("<p style=\"text-align:center;margin:0;font-size:8pt\"><b>") + titulo +
                          QStringLiteral("</b></p>\r\n"));
    }
    return p;
}

}

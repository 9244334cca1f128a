/*
 * Works on the panel's fields as typed text and turns them into checks, sizes and a Cena::Cenario.
 * A field without a whole number falls back to a value chosen by each caller: 0 in the checks and
 * in Cenario, the previous value in Proporcao. Rounding goes through Arredonda, so the grid, the
 * offsets and the suggested size agree.
 */
#include "ConfigCena.h"

#include <Numeros.h>

#include <QUrl>
#include <cmath>

namespace ConfigCena {

int Inteiro(const QString &texto, int padrao) { return Uteis::InteiroOu(texto, padrao); }

int Arredonda(double valor) { return int(Uteis::ArredondaPar(valor)); }

bool LinkValido(const QString &link)
{
    const QUrl u(link.trimmed(), QUrl::StrictMode);
    const QString esquema = u.scheme().toLower();
    return u.isValid() && (esquema == QLatin1String("http") || esquema == QLatin1String("https")) &&
           !u.host().isEmpty();
}

namespace {

QString checaTamanhos(const TCampos &c)
{
    // An empty or unreadable field counts as 0 and is refused here, as a typed 0 is.
    if (Inteiro(c.largura, 0) < 1 || Inteiro(c.altura, 0) <= 0)
        return QStringLiteral("Defina um tamanho válido para a imagem");
    if (Inteiro(c.grade, 0) <= 0)
        return QStringLiteral("Defina um tamanho válido para a Grade, mesmo se for livre");
    return {};
}

}

QString ChecaAplicar(const TCampos &c)
{
    if (c.link.trimmed().isEmpty())
        return QStringLiteral("Defina um link de uma imagem");
    if (!LinkValido(c.link))
        return QStringLiteral("O Link não é um URL válido");
    return checaTamanhos(c);
}

QString ChecaSalvar(const TCampos &c)
{
    // No separate test for an empty link: it has no scheme, so LinkValido refuses it.
    if (!LinkValido(c.link))
        return QStringLiteral("O Link não é um URL válido");
    return checaTamanhos(c);
}

TProporcao Proporcao(bool manter, const QString &alvo, int tagAlvo, const QString &outro, int tagOutro)
{
    TProporcao p;
    if (manter && tagAlvo != 0) {
        // With alvo "700", tag 1400 and outro "1750" the ratio is 0.5 and outro becomes 875. An
        // unreadable alvo falls back to its tag, which makes the ratio 1.
        const double razao = double(Inteiro(alvo, tagAlvo)) / tagAlvo;
        p.outro = Arredonda(Inteiro(outro, tagOutro) * razao);
    }
    p.tagAlvo = Inteiro(alvo, tagAlvo);
    // Takes the new value when there is one, so the next change starts from 875 and not from the
    // old 1750.
    p.tagOutro = p.outro ? *p.outro : Inteiro(outro, tagOutro);
    return p;
}

std::optional<TAjuste> Ajuste(double x, double y, double largura)
{
    const double a = largura / 10;
    // Written as a negation so that a NaN width is refused along with zero and negative ones.
    if (!(a > 0))
        return std::nullopt;
    TAjuste r;
    r.grade = Arredonda(a);
    // For x 130, y 40, width 700 the square is 70; the nearest lines are 2 and 1, so the offsets
    // are 130 - 140 = -10 and 40 - 70 = -30.
    const int c = Arredonda(x / a);
    const int e = Arredonda(y / a);
    r.esquerda = Arredonda(x - c * a);
    r.topo = Arredonda(y - e * a);
    return r;
}

std::optional<QSize> Sugestao(int largura, int altura, int grade)
{
    if (grade <= 0)
        return std::nullopt;
    // 1000 pixels on a grid of 70 round to 14 squares, 980; the miss of 20 brings a suggestion.
    // One side missing is enough, and both sides are then returned.
    const int w = Arredonda(double(largura) / grade) * grade;
    const int h = Arredonda(double(altura) / grade) * grade;
    if (std::abs(largura - w) > 10 || std::abs(altura - h) > 10)
        return QSize(w, h);
    return std::nullopt;
}

QString TextoSugestao(const QSize &s)
{
    return QStringLiteral("Tamanho sugerido para o Cenário é ") + QString::number(s.width()) + QStringLiteral(" X ") +
           QString::number(s.height());
}

Cena::Cenario Cenario(const TCampos &c, quint32 cor, bool trava, bool exede, bool verLog, bool comLuz)
{
    Cena::Cenario r;
    r.link = c.link.trimmed();
    r.largura = Inteiro(c.largura, 0);
    r.altura = Inteiro(c.altura, 0);
    r.esquerda = Inteiro(c.esquerda, 0);
    r.topo = Inteiro(c.topo, 0);
    r.usaGrade = !c.livre;
    r.grade = Inteiro(c.grade, 0);
    r.corA = int((cor >> 24) & 0xFF);
    r.corR = int((cor >> 16) & 0xFF);
    r.corG = int((cor >> 8) & 0xFF);
    r.corB = int(cor & 0xFF);
    r.trava = trava;
    r.exede = exede;
    r.verLog = verLog;
    r.comLuz = comLuz;
    return r;
}

quint32 Cor(const Cena::Cenario &c)
{
    // Each channel is clamped to one byte, since a larger stored number would spill into the
    // channel beside it.
    const auto b = [](int v) { return quint32(qBound(0, v, 255)); };
    return (b(c.corA) << 24) | (b(c.corR) << 16) | (b(c.corG) << 8) | b(c.corB);
}

}

/*
 * Converts each kind of layer row between its text and its struct. The order of fields is fixed by
 * position, so each reader and its writer must list the same fields in the same order. Readers
 * accept short or damaged rows by giving defaults; writers go through Linha, which closes each
 * field and cleans free text. Traps, portals and doors use a second level, values closed by ";"
 * that fit inside one field of a row.
 */
#include "Linhas.h"

#include "Campos.h"

namespace Cena {

namespace {

QString numero(int v) { return QString::number(v); }

// A board text's rotation as typed: "45", or "12,5" with its decimal comma.
QString grausTexto(double v)
{
    // Twelve significant digits with the "g" format leave out trailing zeros, so 45 stays "45" and
    // 12.5 becomes "12,5", where Dec2 would write two decimals.
    QString s = QString::number(v, 'g', 12);
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// The kind data split at each ";".
QStringList valores(const QString &dados) { return dados.split(QLatin1Char(';')); }

// An index past the end gives an empty text, so data with fewer values still reads.
QString valor(const QStringList &v, int i) { return i < v.size() ? v[i] : QString(); }

// Closes every value with ";", the last one too, so splitting it again gives one more empty piece,
// which the readers ignore. A "|" is left alone here and becomes "/" when Linha writes the row.
QString comPontoVirgula(const QStringList &v)
{
    QString s;
    for (QString x : v) {
        // A ";" or "|" inside a value would move the values after it.
        x.replace(QLatin1Char(';'), QLatin1Char(','));
        s += x + QLatin1Char(';');
    }
    return s;
}

}

// Numbers that are missing or unreadable take the row's index, not 0: an empty row 3 gives number,
// sizes, position, rotation and shape 3. The two switches are on only for "1".
Nevoa LeNevoa(const QString &linha, int indice)
{
    const Campos c(linha);
    Nevoa n;
    n.numero = c.inteiro(1, indice);
    n.largura = c.decimal(2, indice);
    n.altura = c.decimal(3, indice);
    n.x = c.decimal(4, indice);
    n.y = c.decimal(5, indice);
    n.rotacao = c.inteiro(6, indice);
    n.grupo = c[7];
    n.forma = c.inteiro(8, indice);
    n.ocultaTokens = c[9] == QLatin1String("1");
    n.quadroInvisivel = c[10] == QLatin1String("1");
    return n;
}

QString EscreveNevoa(const Nevoa &n)
{
    return Linha({numero(n.numero), Dec2(n.largura), Dec2(n.altura), Dec2(n.x), Dec2(n.y), numero(n.rotacao), n.grupo,
                  numero(n.forma), Um(n.ocultaTokens), Um(n.quadroInvisivel)});
}

// Values are read by position and blanks default to 0 or an empty text: "15;20;" sets cdProcurar
// 15 and cdOperar 20 and leaves the rest at those defaults.
Armadilha LeArmadilha(const QString &dados)
{
    const QStringList v = valores(dados);
    Armadilha a;
    a.cdProcurar = Inteiro(valor(v, 0), 0);
    a.cdOperar = Inteiro(valor(v, 1), 0);
    a.dados = Inteiro(valor(v, 2), 0);
    a.dado = valor(v, 3);
    a.bonus = Inteiro(valor(v, 4), 0);
    a.teste = valor(v, 5);
    a.cdTeste = Inteiro(valor(v, 6), 0);
    a.efeito = valor(v, 7);
    return a;
}

QString EscreveArmadilha(const Armadilha &a)
{
    return comPontoVirgula({numero(a.cdProcurar), numero(a.cdOperar), numero(a.dados), a.dado, numero(a.bonus), a.teste,
                            numero(a.cdTeste), a.efeito});
}

Portal LePortal(const QString &dados)
{
    const QStringList v = valores(dados);
    Portal p;
    p.x = Decimal(valor(v, 0), 0);
    p.y = Decimal(valor(v, 1), 0);
    // The mark is looked for anywhere in the data and not at a fixed position, so it is found with
    // or without values before it.
    p.visivel = dados.contains(QLatin1String("<VER>"));
    return p;
}

QString EscrevePortal(const Portal &p)
{
    // The mark goes after the last ";" as a piece of its own and leaves x and y in place: 120.5
    // and 80, visible, give "120,50;80,00;<VER>". The decimal commas don't clash with the ";"
    // separators.
    return comPontoVirgula({Dec2(p.x), Dec2(p.y)}) + (p.visivel ? QStringLiteral("<VER>") : QString());
}

Porta LePorta(const QString &dados)
{
    const QStringList v = valores(dados);
    // Filled by position, so it depends on cdAbrir coming before cdArrombar in Porta.
    return Porta{Inteiro(valor(v, 0), 0), Inteiro(valor(v, 1), 0)};
}

QString EscrevePorta(const Porta &p) { return comPontoVirgula({numero(p.cdAbrir), numero(p.cdArrombar)}); }

Evento LeEvento(const QString &linha)
{
    const Campos c(linha);
    Evento e;
    // Any other word, or an empty field, reads as inactive; EscreveEvento writes "Inativo" for it.
    e.ativo = c[1] == QLatin1String("Ativo");
    e.nome = c[2];
    e.largura = c.decimal(3, 0);
    e.altura = c.decimal(4, 0);
    e.x = c.decimal(5, 0);
    e.y = c.decimal(6, 0);
    e.tipo = c.inteiro(7, 0);
    e.desativa = c.inteiro(8, 0);
    e.destinatarios = c.inteiro(9, 0);
    e.mensagem = c[10];
    e.tiraControle = c[11] == QLatin1String("1");
    e.som = c[12];
    e.somPara = c.inteiro(13, 0);
    e.repete = c.inteiro(14, 0);
    // Kept as raw text, so data of any kind passes through a read and a write without being split
    // into values.
    e.dados = c[15];
    e.encontradoPor = c[16];
    e.rotacao = c.inteiro(17, 0);
    e.forma = c.inteiro(18, 0);
    return e;
}

QString EscreveEvento(const Evento &e)
{
    return Linha({e.ativo ? QStringLiteral("Ativo") : QStringLiteral("Inativo"), e.nome, Dec2(e.largura), Dec2(e.altura),
                  Dec2(e.x), Dec2(e.y), numero(e.tipo), numero(e.desativa), numero(e.destinatarios), e.mensagem,
                  Um(e.tiraControle), e.som, numero(e.somPara), numero(e.repete), e.dados, e.encontradoPor,
                  numero(e.rotacao), numero(e.forma)});
}

// Defaults are 0 here and not the row's index as in LeNevoa, so an empty row gives a wall without
// size at the origin.
Parede LeParede(const QString &linha)
{
    const Campos c(linha);
    Parede p;
    p.numero = c.inteiro(1, 0);
    p.largura = c.decimal(2, 0);
    p.altura = c.decimal(3, 0);
    p.x = c.decimal(4, 0);
    p.y = c.decimal(5, 0);
    p.rotacao = c.inteiro(6, 0);
    p.forma = c.inteiro(7, 0);
    return p;
}

QString EscreveParede(const Parede &p)
{
    return Linha({numero(p.numero), Dec2(p.largura), Dec2(p.altura), Dec2(p.x), Dec2(p.y), numero(p.rotacao),
                  numero(p.forma)});
}

Imagem LeImagem(const QString &linha)
{
    const Campos c(linha);
    Imagem i;
    i.nome = c[1];
    i.largura = c.decimal(2, 0);
    i.altura = c.decimal(3, 0);
    i.x = c.decimal(4, 0);
    i.y = c.decimal(5, 0);
    i.rotacao = c.inteiro(6, 0);
    // A short row without this field reads as not visible.
    i.visivel = c[7] == QLatin1String("1");
    i.endereco = c[8];
    return i;
}

QString EscreveImagem(const Imagem &i)
{
    return Linha({i.nome, Dec2(i.largura), Dec2(i.altura), Dec2(i.x), Dec2(i.y), numero(i.rotacao), Um(i.visivel),
                  i.endereco});
}

Texto LeTexto(const QString &linha)
{
    // The row starts with "|": field 1 is the empty text before it.
    const Campos c(linha);
    Texto t;
    // Positions are one higher than the order of values because of the leading "|". An empty row
    // gives a text at 1, 1 with size 20 and all colour parts 0.
    t.x = c.decimal(2, 1);
    t.y = c.decimal(3, 1);
    t.tamanho = c.inteiro(4, 20);
    t.r = c.inteiro(5, 0);
    t.g = c.inteiro(6, 0);
    t.b = c.inteiro(7, 0);
    t.a = c.inteiro(8, 0);
    t.rotacao = c.decimal(9, 0);
    t.texto = c[10];
    return t;
}

QString EscreveTexto(const Texto &t)
{
    // Linha closes fields but doesn't open the row, so the first "|" is added here; without it
    // LeTexto would read y as x and shift all that follows. A row looks like
    // "|10,00|20,00|20|0|0|0|255|45|Rio|".
    return QStringLiteral("|")
           + Linha({Dec2(t.x), Dec2(t.y), numero(t.tamanho), numero(t.r), numero(t.g), numero(t.b), numero(t.a),
                    grausTexto(t.rotacao), t.texto});
}

}

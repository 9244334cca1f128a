/*
 * Picks what the help button shows for a roll kind: a rules page, a fixed text, or an empty TAjuda
 * whose tipo stays Nada. AjudaRolagem first branches on rAcao. Values 0 to 4 answer inside the
 * switch, 5 falls through to a chain of comparisons on the kind's text, and other values give
 * nothing. The helpers leitura and mensagem build the two kinds of answer, and the luck texts come
 * from one template fed with a D20 or a D100 table. Nothing here keeps state between calls. The
 * one outside lookup is the idPericia callback.
 */
#include "AjudaRolagem.h"

#include "Tags.h"

#include <QStringList>

#include <algorithm>

namespace Ajuda {

namespace {

// Decodes literals with accented letters. Kinds such as "Direção" must be compared through this,
// since QLatin1String would read each UTF-8 byte as a separate character and the comparison would
// fail. Plain ASCII kinds can use QLatin1String.
QString u8(const char *t) { return QString::fromUtf8(t); }

// Rows of the D20 text, shown in this order. The tabs and runs of spaces are part of the displayed
// layout, so editing them moves the columns.
const char *const kLinhasD20[] = {
    "10      Neutra — tendência natural da média\t˜ 15 %",
    "9 ou 11 Quase Neutra — tendência natural da média\t˜ 13,3% cada lado",
    "8 ou 12 Leve sorte / leve azar\t˜ 11,3% cada lado",
    "7 ou 13 Boa sorte / mau presságio\t˜ 8% cada lado",
    "6 ou 14 Sorte forte / azar forte\t˜ 5% cada lado",
    "5 ou 15 Sorte notável / azar notável\t˜ 2,6% cada lado",
    "4 ou 16 Sorte rara / azar raro\t˜ 1,1% cada lado",
    "3 ou 17 Sorte excepcional / azar terrível\t˜ 0,4% cada lado",
    "2 ou 18 Sorte extrema / infortúnio extremo\t˜ 0,0995% cada lado",
    "1 ou 20 Milagre ou desgraça total\t˜ 0,00065 % cada lado)",
};
// Rows for the D100 text. This table is one row shorter than the D20 one, which textoSorte accepts
// because it takes the length from the array type.
const char *const kLinhasD100[] = {
    "     46–54%      Neutra — tendência natural da média\t˜ 41 %",
    "55–59% ou 45–41% Leve sorte / leve azar\t˜ 22 % ",
    "60–64% ou 40–36%\tBoa sorte / mau presságio\t˜ 16 %",
    "65–69% ou 35–31%\tSorte forte / azar forte\t˜ 10 %",
    "70–74% ou 30–26%\tSorte notável / azar notável\t˜ 6 %",
    "75–79% ou 25–21%\tSorte rara / azar raro\t˜ 3 %",
    "80–84% ou 20–16%\tSorte excepcional / azar terrível\t˜ 1,4 %",
    "85–90% ou 15–10%\tSorte extrema / infortúnio extremo\t˜ 0,6 %",
    " 91% +  ou  9% - Milagre ou desgraça total\t˜ 0,2 % (˜ 0,1 % cada lado)",
};

// Fills the page fields only; texto stays empty, so a reader of the result must look at tipo
// before choosing which fields to use.
TAjuda leitura(const QString &id, const QString &nome, int tipo)
{
    TAjuda a;
    a.tipo = TAjuda::Leitura;
    a.id = id;
    a.nome = nome;
    a.leitura = tipo;
    return a;
}

TAjuda mensagem(const QString &texto)
{
    TAjuda a;
    a.tipo = TAjuda::Mensagem;
    a.texto = texto;
    return a;
}

// Builds both luck texts. N is deduced from the table, so a row added to either array is printed
// without touching this code. The result is a heading, two explaining paragraphs, the column
// titles, the rows and two closing lines: 16 lines for D20 (4 + 10 + 2) and 15 for D100 (4 + 9 +
// 2).
template <size_t N>
QString textoSorte(const QString &tipo, bool d100, const char *const (&tabela)[N])
{
    QStringList l;
    l << tipo.toUpper();
    l << u8("Inicialmente é necessário que entenda que o sorteio de diversos números tende à média ou seja ")
             + (d100 ? u8("a média dos dados tende a 50, resultados acima disso já representam um bom presságio para o grupo.")
                     : u8("a média dos dados tende a 10, resultados acima disso já representam um bom presságio para o grupo."));
    l << u8("Enquanto na rolagem individual cada número ") + (d100 ? u8("de 1 a 100") : u8("de 1 a 20"))
             + u8(" tem a mesma chance de ser sorteado, para um grupo de 5")
             + u8(" jogadores, por exemplo, a média dos resultados distribui-se conforme as probabilidades abaixo:");
    l << (d100 ? u8(" Faixa da Média  Interpretação | Probabilidade aproximada")
               : u8("Média   Interpretação | Probabilidade aproximada"));
    for (const char *linha : tabela)
        l << u8(linha);
    l << u8("O programa fará cálculos matemáticos e seu resultado será Proporcional.");
    l << u8("Portanto o Resultado mais adequado será o Resultado Proporcional independente do número de jogadores.");
    // Lines are joined by a bare carriage return, the same separator AjudaRolagem uses in its
    // messages. The D100 text also ends with one.
    QString t = l.join(QLatin1Char('\r'));
    if (d100)
        t += QLatin1Char('\r');
    return t;
}

// The sheet's attack kinds are numbered ("001 - ...").
bool numerado(const QString &tipo)
{
    // Looks at the first three characters only, so "001 - ..." counts as numbered while a digit
    // further along the text does not. A text shorter than three characters is examined whole, and
    // an empty one is not numbered.
    for (const QChar c : tipo.left(3))
        if (c.isDigit())
            return true;
    return false;
}

}

QString TextoSorteD20(const QString &tipo) { return textoSorte(tipo, false, kLinhasD20); }
QString TextoSorteD100(const QString &tipo) { return textoSorte(tipo, true, kLinhasD100); }

// The comparisons are exact and case-sensitive, apart from the prefix test for skills and the
// "Hora da " search, so a kind reworded in the list must be reworded here too, or its help turns
// into Nada. The fields QrArma, nota and daFicha are read only when rAcao is 0.
TAjuda AjudaRolagem(const TPedidoAjuda &p, const std::function<int(const QString &nome)> &idPericia)
{
    const QString &k = p.tipo;
    if (k.isEmpty())
        return {};
    const QChar cr = QLatin1Char('\r');
    switch (p.rAcao) {
    case 0: {
        const QString descricao = Uteis::GetTag(p.QrArma, QStringLiteral("DESCRICAO"));
        // The note of the attack line goes above the weapon's description only when both
        // conditions hold: a numbered kind and an attack from the sheet. Otherwise the description
        // stands alone.
        if (numerado(k) && p.daFicha)
            return mensagem(p.nota + cr + descricao);
        return mensagem(descricao);
    }
    case 1: {
        struct Pagina {
            const char *tipo, *id, *nome;
        };
        // Special attacks that have a page: the kind as listed, the page id and the page name. The
        // "AE_" prefix belongs to the kind and is absent from the name. These ids are opened with
        // LeituraAcao; ids used elsewhere with LeituraTopico belong to another reading kind, so a
        // number means nothing without its kind.
        static const Pagina paginas[] = {
            {"AE_Agarrar", "29", "Agarrar"},
            {"AE_Atropelar", "89", "Atropelar"},
            {"AE_Desarmar", "94", "DesarmE"},
            {"AE_Encontrão", "95", "Encontrão"},
            {"AE_Imobilizar", "48", "Imobilizar"},
            {"AE_Separar", "69", "Separar"},
            {"AE_Habilidades Similares à Magia", "23", "Habilidades Similares à Magia"},
        };
        for (const Pagina &pg : paginas)
            if (k == u8(pg.tipo))
                return leitura(QLatin1String(pg.id), u8(pg.nome), LeituraAcao);
        // This kind has a text instead of a page, so it is tested after the table. A special
        // attack found in neither place gets no help.
        if (k == QLatin1String("AE_Dano Extra"))
            return mensagem(u8("Rolagens de Dano Extra") + cr
                            + u8("Defina o Alvo e os Dados para adicionar danos não previstos pelo aplicativo ou anida "
                                 "esquecidos na rolagem de ataque"));
        return {};
    }
    case 2:
        return leitura(QStringLiteral("186"), u8("Teste de Resistência"), LeituraTopico);
    case 3:
        return leitura(QStringLiteral("111"), u8("Testes de Habilidade"), LeituraTopico);
    case 4: {
        // "Teste de Furtividade" is looked up as "Furtividade"; a kind without the prefix is
        // looked up as it stands. A missing callback or a negative answer ends as id "0", and the
        // page request is still returned with the name in it.
        const QString prefixo = QStringLiteral("Teste de ");
        const QString nome = k.startsWith(prefixo) ? k.mid(prefixo.size()) : k;
        const int id = idPericia ? idPericia(nome) : 0;
        return leitura(QString::number(std::max(0, id)), nome, LeituraPericia);
    }
    case 5:
        break;
    default:
        return {};
    }

    // Reached only with rAcao 5. Pages and luck texts come first, because the luck texts write
    // their own heading; the messages after them share the one in topo.
    if (k == QLatin1String("Iniciativa"))
        return leitura(QStringLiteral("90"), u8("Variação Iniciativa"), LeituraTopico);
    if (k == QLatin1String("Teste de Conjurador"))
        return leitura(QStringLiteral("218"), u8("Teste de Conjurador"), LeituraAcao);
    if (k == u8("Teste de Mácula"))
        return leitura(QStringLiteral("2"), u8("Teste de Mácula"), LeituraTopico);
    if (k == QLatin1String("Teste de Sorte D20") || k == QLatin1String("Teste de Sorte do Grupo D20"))
        return mensagem(TextoSorteD20(k));
    if (k == QLatin1String("Teste de Sorte D100") || k == QLatin1String("Teste de Sorte do Grupo D100"))
        return mensagem(TextoSorteD100(k));
    const QString topo = k.toUpper() + cr;
    if (k == QLatin1String("Outras Rolagens"))
        return mensagem(topo + u8("Usado para qualquer Rolagem Avulsa ou Genérica."));
    if (k == QLatin1String("Sortear um Personagem"))
        return mensagem(topo + u8("Esta Rolagem sorteará um entre os personagens selecionados, geralmente usado quando ")
                        + u8("algo possa recair aleatoriamente entre um dos personagens."));
    if (k == u8("Direção"))
        return mensagem(
            topo
            + u8("Sortear uma direção pode ser útil quando os jogadores estão perdidos ou quando o mestre"
                 " não quer definir onde está algo ou de onde algo vem, deixando a sorte definir pelo grupo.")
            + cr
            + u8("Além da Direção Geológica definida pelas posições cardeais, o App também entrega uma direção relativa "
                 "podendo considerar 12h"
                 " a direção desejada do grupo e a a hora a direção para onde o grupo está indo de fato ou vice versa.")
            + cr
            + u8("Este método de direcionamento é usado no meio militar para identificar por exemplo num DogFigth "
                 "(Combate aéreo) a direção "
                 "de onde o inimigo se encontra. Imagine que à sua frente está as 12h, e que se olhar diretamente por "
                 "cima do ombro direito "
                 "estará vendo a 3h da sua posição, ou por cima do ombro esquerdo está a 9h de sua posição."));
    // A substring test, so one text serves all the kinds that contain "Hora da ". It stands last,
    // after the exact matches.
    if (k.contains(QLatin1String("Hora da ")))
        return mensagem(topo
                        + u8("Usado para Sortear um Horário dentro do escopo desejado, Madrugada, Manhã, Tarde ou Noite"));
    return {};
}

}

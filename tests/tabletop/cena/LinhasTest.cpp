// The row codecs: every kind read and written, each reader's defaults, short rows and
// the free text that must not move a field.
#include <Campos.h>
#include <Linhas.h>

#include <gtest/gtest.h>

namespace {

// Checks the row codecs on plain strings, with no store involved: the number readers and the field
// splitter first, then the rows for fog, events, walls, images and texts built on them. A typical
// check parses a literal row, looks at the typed fields and writes the value back, expecting the
// identical string. Malformed and short rows then show which default each reader falls back to,
// and those defaults differ between kinds of row.
TEST(CenaCampos, NumbersReadWithTheReadersDefault)
{
    // Both readers get -1 as their default, so -1 in a column means that reader refused the text.
    // "1,50" is no integer but is the decimal 1.5, and 99999999999 does not fit an int but does
    // fit a double.
    struct Caso {
        const char *texto;
        int inteiro;
        double decimal;
    } casos[] = {
        {"15", 15, 15},       {" 7 ", 7, 7},          {"+3", 3, 3},       {"-4", -4, -4},     {"02", 2, 2},
        {"1,50", -1, 1.5},    {"2.25", -1, 2.25},     {"", -1, -1},       {"abc", -1, -1},    {"1e3", -1, -1},
        {"3+4", -1, -1},      {"99999999999", -1, 99999999999.0},        {"+", -1, -1},      {"½", -1, -1},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(Cena::Inteiro(QString::fromUtf8(c.texto), -1), c.inteiro) << c.texto;
        EXPECT_DOUBLE_EQ(Cena::Decimal(QString::fromUtf8(c.texto), -1), c.decimal) << c.texto;
    }
    EXPECT_EQ(Cena::Dec2(1.5), "1,50");
    EXPECT_EQ(Cena::Dec2(0), "0,00");
}

TEST(CenaCampos, ARowRoundTripsAndAValueHoldingTheSeparatorKeepsItsField)
{
    const QStringList campos{"Mesa", "1,50", "", "http://x/a.png"};
    const QString linha = Cena::Linha(campos);
    EXPECT_EQ(linha, "Mesa|1,50||http://x/a.png|");
    const Cena::Campos lido(linha);
    // Every field is closed by a separator, so the empty piece after the last one counts too: four
    // values give a total of five.
    EXPECT_EQ(lido.Total(), campos.size() + 1);
    // Fields are numbered from 1, while the list they came from starts at 0.
    for (int n = 1; n <= campos.size(); ++n)
        EXPECT_EQ(lido[n], campos[n - 1]) << n;
    EXPECT_EQ(lido[campos.size() + 2], QString()) << "past the end reads empty";

    // Written through the codec, a "|" in a value is made fit and moves nothing.
    const Cena::Campos justo(Cena::Linha({"Mesa|grande", "2"}));
    EXPECT_EQ(justo[1], "Mesa/grande");
    EXPECT_EQ(justo[2], "2");
    // A row stored before: the last free text keeps its "|" up to the row's last one.
    const Cena::Campos antigo(QStringLiteral("|1|2|a|b|"));
    // The leading "|" makes field 1 empty, so "a" is field 4. The rest from there is "a|b",
    // without the separator that closes the row.
    EXPECT_EQ(antigo.Resto(4), "a|b");
    EXPECT_EQ(antigo.Resto(6), QString());
    EXPECT_EQ(Cena::Campos(QString()).Resto(1), QString());
}

TEST(CenaCampos, FreeTextNeverMovesAField)
{
    // A CR LF pair becomes one space, not two, and a lone LF or CR also becomes one.
    EXPECT_EQ(Cena::TextoLivre("a|b\r\nc\nd\re"), "a/b c d e");
    Cena::Evento e;
    e.nome = "Poço | fundo";
    e.mensagem = "Linha 1\r\nLinha 2|fim";
    const QString linha = Cena::EscreveEvento(e);
    // An event has 18 fields, each closed by one "|", so a bar left in the name or the message
    // would raise this count.
    EXPECT_EQ(linha.count('|'), 18);
    EXPECT_FALSE(linha.contains('\n') || linha.contains('\r'));
    const Cena::Evento lido = Cena::LeEvento(linha);
    EXPECT_EQ(lido.nome, "Poço / fundo");
    EXPECT_EQ(lido.mensagem, "Linha 1 Linha 2/fim");
    EXPECT_EQ(lido.som, "Nenhum") << "the fields after the message stay in place";

    Cena::Imagem i;
    i.nome = "Mesa|grande";
    EXPECT_EQ(Cena::LeImagem(Cena::EscreveImagem(i)).nome, "Mesa/grande");
    Cena::Texto t;
    t.texto = "Sala\ndo trono | leste";
    const QString tl = Cena::EscreveTexto(t);
    EXPECT_TRUE(tl.startsWith('|'));
    EXPECT_EQ(Cena::LeTexto(tl).texto, "Sala do trono / leste");
}

TEST(CenaLinhas, FogRowAndItsIndexDefaults)
{
    const QString l = "2|10,25|0,50|0,00|12,00|45|Sala 2|2|1|0|";
    // The second argument is the row's position in the layer, used as the default for numeric
    // fields.
    const Cena::Nevoa n = Cena::LeNevoa(l, 2);
    EXPECT_EQ(n.numero, 2);
    EXPECT_DOUBLE_EQ(n.largura, 10.25);
    EXPECT_DOUBLE_EQ(n.altura, 0.5);
    EXPECT_DOUBLE_EQ(n.y, 12);
    EXPECT_EQ(n.rotacao, 45);
    EXPECT_EQ(n.grupo, "Sala 2");
    EXPECT_EQ(n.forma, 2);
    EXPECT_TRUE(n.ocultaTokens);
    EXPECT_FALSE(n.quadroInvisivel);
    EXPECT_EQ(Cena::EscreveNevoa(n), l);

    // Not numbers: the row's index; a short row leaves the rest empty.
    const Cena::Nevoa x = Cena::LeNevoa("a|b|c|", 7);
    EXPECT_EQ(x.numero, 7);
    EXPECT_DOUBLE_EQ(x.largura, 7);
    // The row ends after its third field, so x is missing, not malformed, and takes the index 7
    // just the same.
    EXPECT_DOUBLE_EQ(x.x, 7);
    EXPECT_EQ(x.forma, 7);
    EXPECT_TRUE(x.grupo.isEmpty());
    EXPECT_FALSE(x.ocultaTokens);
}

TEST(CenaLinhas, EventRowsOfEveryKind)
{
    const QString armadilha =
        "Ativo|Armadilha (1) |1,00|1,00|5,00|6,00|1|1|1|Dardos|1|Nenhum|1|0|15;20;2;D6;0;REF;14;Reduz;||0|1|";
    const Cena::Evento e = Cena::LeEvento(armadilha);
    EXPECT_TRUE(e.ativo);
    // The trailing space belongs to the name. Trimming it would make the rewritten row differ from
    // the stored one.
    EXPECT_EQ(e.nome, "Armadilha (1) ");
    EXPECT_EQ(e.tipo, Cena::Evento::ArmadilhaTipo);
    EXPECT_EQ(e.destinatarios, 1);
    EXPECT_TRUE(e.tiraControle);
    EXPECT_EQ(Cena::EscreveEvento(e), armadilha);

    // The kind data is a row of its own inside field 15. It is separated by ";", so splitting the
    // outer row on "|" leaves it in one piece.
    const Cena::Armadilha a = Cena::LeArmadilha(e.dados);
    EXPECT_EQ(a.cdProcurar, 15);
    EXPECT_EQ(a.cdOperar, 20);
    EXPECT_EQ(a.dados, 2);
    EXPECT_EQ(a.dado, "D6");
    EXPECT_EQ(a.bonus, 0);
    EXPECT_EQ(a.teste, "REF");
    EXPECT_EQ(a.cdTeste, 14);
    EXPECT_EQ(a.efeito, "Reduz");
    EXPECT_EQ(Cena::EscreveArmadilha(a), "15;20;2;D6;0;REF;14;Reduz;");

    // A portal's arrival, with and without "<VER>".
    const Cena::Portal visivel = Cena::LePortal("12,50;3,00;<VER>");
    EXPECT_DOUBLE_EQ(visivel.x, 12.5);
    EXPECT_DOUBLE_EQ(visivel.y, 3);
    // Visibility is the presence of the third part: without "<VER>" the data ends after the two
    // coordinates.
    EXPECT_TRUE(visivel.visivel);
    EXPECT_EQ(Cena::EscrevePortal(visivel), "12,50;3,00;<VER>");
    const Cena::Portal oculto = Cena::LePortal("0,50;7,25;");
    EXPECT_FALSE(oculto.visivel);
    EXPECT_DOUBLE_EQ(oculto.y, 7.25);
    EXPECT_EQ(Cena::EscrevePortal(oculto), "0,50;7,25;");

    // A door's two DCs.
    const Cena::Porta p = Cena::LePorta("12;18;");
    EXPECT_EQ(p.cdAbrir, 12);
    EXPECT_EQ(p.cdArrombar, 18);
    EXPECT_EQ(Cena::EscrevePorta(p), "12;18;");

    // Not numbers and missing kind values take 0.
    const Cena::Armadilha vazia = Cena::LeArmadilha("x;;");
    EXPECT_EQ(vazia.cdProcurar, 0);
    EXPECT_EQ(vazia.cdTeste, 0);
    EXPECT_TRUE(vazia.efeito.isEmpty());
    // Unlike fog, an event does not fall back to its index: bad numbers become 0. The state is on
    // for "Ativo", so "Ligado" reads as off, and the word "porta" is not taken as a kind.
    const Cena::Evento torto = Cena::LeEvento("Ligado|n|a|b|c|d|porta|x|y|m|");
    EXPECT_FALSE(torto.ativo);
    EXPECT_DOUBLE_EQ(torto.largura, 0);
    EXPECT_EQ(torto.tipo, 0);
    EXPECT_EQ(torto.destinatarios, 0);
    EXPECT_EQ(torto.mensagem, "m");
    EXPECT_TRUE(torto.som.isEmpty()) << "a short row leaves its missing fields empty";
    EXPECT_EQ(torto.forma, 0);
}

TEST(CenaLinhas, WallImageAndTextRows)
{
    const QString parede = "1|6,00|0,50|3,00|9,50|30|2|";
    const Cena::Parede w = Cena::LeParede(parede);
    EXPECT_EQ(w.numero, 1);
    EXPECT_DOUBLE_EQ(w.y, 9.5);
    EXPECT_EQ(w.forma, 2);
    EXPECT_EQ(Cena::EscreveParede(w), parede);
    // Walls also default to 0, including the row's own number, where fog would use its index.
    const Cena::Parede wx = Cena::LeParede("um|x|");
    EXPECT_EQ(wx.numero, 0);
    EXPECT_DOUBLE_EQ(wx.largura, 0);
    EXPECT_EQ(wx.forma, 0);

    const QString imagem = "Mesa|2,00|1,00|3,00|3,00|90|1|https://exemplo.org/mesa.png|";
    const Cena::Imagem i = Cena::LeImagem(imagem);
    EXPECT_EQ(i.nome, "Mesa");
    EXPECT_EQ(i.rotacao, 90);
    EXPECT_TRUE(i.visivel);
    EXPECT_EQ(i.endereco, "https://exemplo.org/mesa.png");
    EXPECT_EQ(Cena::EscreveImagem(i), imagem);
    EXPECT_FALSE(Cena::LeImagem("Mesa|1|1|").visivel);

    // A text row starts with its "|".
    const QString texto = "|120,00|80,50|30|255|0|0|255|12,5|Taverna do Javali|";
    // Because of the leading "|", the first real value is field 2; a reader counting from 1 would
    // shift everything by one.
    const Cena::Texto t = Cena::LeTexto(texto);
    EXPECT_DOUBLE_EQ(t.x, 120);
    EXPECT_DOUBLE_EQ(t.y, 80.5);
    EXPECT_EQ(t.tamanho, 30);
    EXPECT_EQ(t.r, 255);
    EXPECT_EQ(t.a, 255);
    EXPECT_DOUBLE_EQ(t.rotacao, 12.5);
    EXPECT_EQ(t.texto, "Taverna do Javali");
    // Coordinates are written with two decimals but the rotation returns as "12,5", so the row
    // mixes two number formats and both must be kept.
    EXPECT_EQ(Cena::EscreveTexto(t), texto);
    // Its defaults: X and Y 1, size 20, colour and rotation 0.
    const Cena::Texto d = Cena::LeTexto("|x|y|z|r|g|b|a|rot|Oi|");
    EXPECT_DOUBLE_EQ(d.x, 1);
    EXPECT_DOUBLE_EQ(d.y, 1);
    EXPECT_EQ(d.tamanho, 20);
    EXPECT_EQ(d.r, 0);
    EXPECT_DOUBLE_EQ(d.rotacao, 0);
    EXPECT_EQ(d.texto, "Oi");
    // Even an empty row gives a usable text, with size 20 and not 0.
    EXPECT_EQ(Cena::LeTexto("").tamanho, 20);
}

}

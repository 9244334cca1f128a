/*
 * Checks how Formas::MontaMON combines a character, a creature record and a set of lookup
 * callbacks into a finished shape: its numbers, its HTML page and two tagged summaries. The
 * fixtures return fresh values, so a test changes its own copy of the request, the character or
 * the callbacks, builds, and compares the result. Many callbacks also record what they were given
 * in locals captured by reference, which must outlive the build and be cleared between builds that
 * share them. A few text helpers are called directly, and three complete shapes are compared with
 * stored text files.
 */
#include "MontaForma.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Builds a flat record by writing the pairs one after another, in the order given, as an opening
// tag, the value and a closing tag. Because nothing wraps the fields, a test can extend a record
// simply by appending more tags. Values are inserted unescaped.
QString registroMontaForma(std::initializer_list<std::pair<const char *, const char *>> campos)
{
    QString r;
    // Both arguments go into a single arg call, so they are substituted in one pass and a value
    // that contains "%1" is not expanded again. Keys are read as Latin-1 and values as UTF-8, so
    // accented letters belong in the values; in a key they would come out garbled.
    for (const auto &[k, v] : campos)
        r += QStringLiteral("<%1>%2</%1>").arg(QLatin1String(k), QString::fromUtf8(v));
    return r;
}

// The baseline creature. Its ID of 1 is what the attack, picture and special-ability callbacks
// receive, and PROG2_DE with PROG2_TM says that it grows to "Grande" from 6 hit dice. Requests
// hold their own QString, so appending fields to one leaves this constant unchanged for the other
// tests.
const QString kLobo = registroMontaForma({{"ID", "1"}, {"MONSTRO", "Lobo"}, {"TIPO", "Animal"}, {"TAMANHO", "Médio"},
                                          {"DV", "d8"}, {"QTD_DV", "2"}, {"ESPACO", "1.5"}, {"ALCANCE", "1.5"},
                                          {"DESL_TERRA", "15"}, {"FORCA", "13"}, {"DESTREZA", "15"},
                                          {"CONSTITUICAO", "15"}, {"CA_MATURAL", "2"}, {"ND", "1"}, {"MOEDAS", "Nenhum"},
                                          {"PROG2_DE", "6"}, {"PROG2_TM", "Grande"}, {"ID_FON", "1"}, {"PAGINA", "9"}});

// The scores run For, Des, Con, Int, Sab, Car, and the modifiers are written out by hand instead
// of being derived: 16 gives +3, 8 gives -1. Change both together, or the expected differences
// between body and character stop adding up. The fractional bba and ref are deliberate inputs for
// the rounding checks.
Formas::TPersonagemMON anaMontaForma()
{
    Formas::TPersonagemMON c;
    c.id = QStringLiteral("7");
    c.nome = QStringLiteral("Ana");
    c.atributos = {12, 14, 13, 10, 16, 8};
    c.modificadores = {1, 2, 1, 0, 3, -1};
    c.nivel = 8;
    c.bba = 6.5;
    c.fort = 6;
    c.ref = 2.5;
    c.von = 6;
    c.pvMax = 40;
    c.pvAtu = 30;
    c.classes = {{8, QStringLiteral("d8")}};
    // This text is independent of pvMax and pvAtu, and the wild shape summary repeats it as it
    // stands. Keep the three in step when editing the fixture.
    c.pvFicha = QStringLiteral("30/40");
    c.tendencia1 = QStringLiteral("Neutro");
    c.tendencia2 = QStringLiteral("Bom");
    return c;
}

// Requests a wild shape into the wolf with the given number of hit dice. Tests that need another
// method overwrite metodo, which decides what is taken from the creature and what stays the
// character's.
Formas::TPedidoMON pedidoMontaForma(int dv)
{
    Formas::TPedidoMON p;
    p.registroMonstro = kLobo;
    p.metodo = QStringLiteral("Forma Selvagem");
    p.habilidade = QStringLiteral("Forma Selvagem");
    p.linhaFonte = QStringLiteral("Forma: Forma Selvagem Livro Página: 12; ");
    p.dadosVida = dv;
    // The first three scores are the wolf's own and the last three are Ana's, so a result shows
    // which side a value came from: Strength 13 is the body's, 12 would be hers.
    p.propostos = {13, 15, 15, 10, 16, 8};
    return p;
}

}

TEST(MontaForma, LoboPorFormaSelvagem)
{
    Formas::TFontesMON f;
    // Answers just for the wolf's ID_FON of 1. The book name in the source line further down
    // therefore proves that the record's source id was the one looked up.
    f.livro = [](const QString &id) { return id == QLatin1String("1") ? QStringLiteral("Livro do Jogador") : QString(); };
    const Formas::TFormaMontada m = Formas::MontaMON(pedidoMontaForma(5), anaMontaForma(), f);
    ASSERT_TRUE(m.valida);
    EXPECT_EQ(m.atributos, (Formas::Atributos{13, 15, 15, 10, 16, 8}));
    EXPECT_EQ(m.bba, 6);  // the wearer's own
    // Each save swaps in the form's modifier: Fort is 6 + 2 from Constitution 15, Ref is 2.5 + 2 =
    // 4.5 cut to 4, and Von is 6 + 3 from Ana's unchanged Wisdom.
    EXPECT_EQ(m.fort, 8);
    EXPECT_EQ(m.ref, 4);
    EXPECT_EQ(m.von, 9);
    EXPECT_EQ(m.iniciativa, 2);
    // The challenge rating rises by the hit dice requested beyond the creature's own QTD_DV, here
    // 5 against 2.
    EXPECT_DOUBLE_EQ(m.nd, 4);  // 1 + 5 - 2
    EXPECT_EQ(m.tamanho, QStringLiteral("Médio"));
    // The total is 10 + 2 + 2. Touch leaves out the natural armour and surprise leaves out
    // Dexterity, so both come to 12 here for different reasons.
    EXPECT_EQ(m.ca.texto, QStringLiteral("14 (+2 Destreza, +2 Natural), Toque 12, Surpresa 12"));
    // One square is 1.5 m, so 15 m makes 10 squares.
    EXPECT_EQ(m.movimento, QStringLiteral("15 m (10 quadrados)"));
    // The wolf's Constitution (+2) on each of her 8 levels: 40 - 8 + 16.
    EXPECT_EQ(m.linhaDV, QStringLiteral("8d8 +16 (48 PV)"));
    EXPECT_EQ(m.pvMax, 48);
    EXPECT_EQ(m.linhaFonte, QStringLiteral("Forma: Forma Selvagem Livro Página: 12; Criatura: Lobo Livro do Jogador Página: 9"));
    // The exact string pins both the order of the fields and where they come from. DV shows the 5
    // dice requested while linhaDV shows the 8 class dice, and PVA keeps the sheet's 30/40
    // although pvMax has become 48.
    EXPECT_EQ(m.resumo,
              QStringLiteral("<ID>1</ID><NM>Ana</NM><CRIA>Lobo</CRIA><PV>30</PV><PVA>30/40</PVA><DV>5d8</DV><INI>2</INI>"
                             "<TAM>Médio</TAM><CA>14 T:12 S:12</CA><FRT>8</FRT><REF>4</REF><VON>9</VON><FOR>13</FOR>"
                             "<DES>15</DES><CON>15</CON><INT>10</INT><SAB>16</SAB><CAR>8</CAR><BBA>6</BBA><AESP>-</AESP>"
                             "<ATQ></ATQ><PRC>]</PRC><ND>4</ND>"));
    EXPECT_TRUE(m.resumoAliado.startsWith(QStringLiteral("<ID>1</ID><NOME>Ana</NOME><MONSTRO>Lobo</MONSTRO>")));
    // Looks for fragments instead of comparing the whole page, so layout can change without
    // breaking this test. Streaming the fragment into the assertion names the one that was not
    // found.
    for (const char *linha : {"Habilidades:", "For 13, Des 15, Con 15, Int 10, Sab 16, Car 8", "Nível de Desafio:",
                              "Tesouros:", "Nenhuma Moeda", "Testes de Resistência:", "Fort +8, Ref +4, Von +9"})
        EXPECT_TRUE(m.html.contains(QString::fromUtf8(linha))) << linha;

    // Without a record id nothing is built.
    Formas::TPedidoMON sem = pedidoMontaForma(5);
    // The record still names the creature but has no ID, and that alone is enough for an invalid
    // result with an empty page.
    sem.registroMonstro = QStringLiteral("<MONSTRO>Lobo</MONSTRO>");
    const Formas::TFormaMontada vazia = Formas::MontaMON(sem, anaMontaForma(), f);
    EXPECT_FALSE(vazia.valida);
    EXPECT_TRUE(vazia.html.isEmpty());

    // Without a name: "Forma de" and no name in the ally summary; a name with markup is text.
    Formas::TPersonagemMON anonimo = anaMontaForma();
    anonimo.nome.clear();
    const Formas::TFormaMontada a = Formas::MontaMON(pedidoMontaForma(5), anonimo, f);
    EXPECT_TRUE(a.html.contains(QStringLiteral("Forma de Lobo")));
    EXPECT_FALSE(a.resumoAliado.contains(QStringLiteral("<NOME>")));
    Formas::TPersonagemMON marcado = anaMontaForma();
    marcado.nome = QStringLiteral("<b>Ana</b>");
    EXPECT_FALSE(Formas::MontaMON(pedidoMontaForma(5), marcado, f).html.contains(QStringLiteral("<b>Ana")));
}

// A form taken with more hit dice than its own (polymorph at caster level 8 on a worg whose
// advancement grows it at 6) keeps its normal size; the kept bonuses still count.
TEST(MontaForma, KeepsTheFormsOwnSizeWhateverTheHitDiceAndSumsTheBenefits)
{
    Formas::TFontesMON f;
    // Gives "Grande" a penalty of -1, so a body that wrongly grew would show up in the armour
    // class as 13 as well as in the size text.
    f.acTamanho = [](const QString &t) { return t == QStringLiteral("Grande") ? -1 : 0; };
    // Stands in for the kept bonuses: 2 to Strength, 4 to initiative and 0 for any other key.
    // Dexterity therefore has to stay at 15 while Strength goes from 13 to 15.
    f.soma = [](const QString &tipo) { return tipo == QLatin1String("<FOR>") ? 2 : tipo == QLatin1String("<INI>") ? 4 : 0; };
    // One value below the wolf's growth step at 6, one exactly on it and one above it. The
    // expectations are the same for the three, which is the point of the test.
    for (int dv : {5, 6, 8}) {
        const Formas::TFormaMontada m = Formas::MontaMON(pedidoMontaForma(dv), anaMontaForma(), f);
        EXPECT_EQ(m.tamanho, QStringLiteral("Médio")) << dv;
        EXPECT_EQ(m.atributos[0], 15) << dv;  // 13 + 2 kept
        EXPECT_EQ(m.atributos[1], 15) << dv;
        EXPECT_DOUBLE_EQ(m.espaco, 1.5) << dv;
        EXPECT_DOUBLE_EQ(m.alcance, 1.5) << dv;
        EXPECT_EQ(m.iniciativa, 6) << dv;  // +2 Dexterity, +4 kept
        EXPECT_EQ(m.ca.ca, 14) << dv;      // 10 + 2 Dexterity + 2 natural
    }
}

// The body's armour goes into the shape's typed rows and the armour class reads its parts
// from the sums, so a kept bonus of the same type does not stack; a kept armour that slows
// lowers the speeds in force and says so, but not for a dwarf's body.
TEST(MontaForma, ArmaduraDoCorpoComoLinhasTipadasEArmaduraQueReduz)
{
    // Collects the rows in call order as "key=value". The list is captured by reference, so it
    // keeps growing over successive builds until it is cleared.
    QStringList gravadas;
    Formas::TFontesMON f;
    f.armaduraForma = [&gravadas](const QString &abrev, const QString &valor) { gravadas << abrev + '=' + valor; };
    f.partesCA = [] {
        // A kept natural +3 over the body's +2: the larger stands; a kept morale +1.
        return QList<Formas::TBonusCA>{{QStringLiteral("Natural"), 3, false, true}, {QStringLiteral("Moral"), 1, true, true}};
    };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    // Adds a deflection bonus and a bonus whose type is given as a word. The word selects the
    // row's key, so "Intuição" with 2 is stored as INÇ=2.
    p.registroMonstro += QStringLiteral("<CA_DEFLEXAO>1</CA_DEFLEXAO><CA_OUT>Intuição</CA_OUT><CA_BON>2</CA_BON>");
    Formas::TPersonagemMON c = anaMontaForma();
    c.armadura = true;
    // This flag stays set for the rest of the test. The later builds change armadura and then the
    // creature's race, which shows that the slowing needs kept armour on a body that is not a
    // dwarf's.
    c.armaduraReduz = true;
    c.caArmadura = 5;
    const Formas::TFormaMontada m = Formas::MontaMON(p, c, f);
    // The rows are handed over, but the armour class is read back from partesCA. That stub returns
    // no deflection part, so DEF=1 is stored here and yet does not appear in the text below.
    EXPECT_EQ(gravadas, (QStringList{"NAT=2", "DEF=1", "INÇ=2"}));
    // The total is 10 + 5 + 2 + 3 + 1 = 21. Touch drops armour and natural armour, leaving 10 + 2
    // + 1 = 13; surprise drops just Dexterity, leaving 19. Adding the body's natural +2 to the
    // kept +3 would have given 23.
    EXPECT_EQ(m.ca.texto, QStringLiteral("21 (+5 Armadura, +2 Destreza, +3 Natural, +1 Moral), Toque 13, Surpresa 19"));
    // The speed falls from 15 m to 10.5 m, which is 7 squares of 1.5 m. The number uses a decimal
    // comma in both places.
    EXPECT_EQ(m.movimento, QStringLiteral("10,5 m (7 quadrados) (usando Armadura, deslocamento base 10,5m)"))
        << m.movimento.toStdString();

    // Not kept, or a dwarf's body: the creature's speed as it is.
    c.armadura = false;
    EXPECT_EQ(Formas::MontaMON(p, c, f).movimento, QStringLiteral("15 m (10 quadrados)"));
    c.armadura = true;
    p.registroMonstro += QStringLiteral("<RACIAL>Anão</RACIAL>");
    EXPECT_EQ(Formas::MontaMON(p, c, f).movimento, QStringLiteral("15 m (10 quadrados)"));
    // An unknown type word stores nothing for CA_BON.
    gravadas.clear();
    // Starts from a fresh request, because the earlier one already carries CA_OUT and deflection
    // fields.
    Formas::TPedidoMON outro = pedidoMontaForma(5);
    outro.registroMonstro += QStringLiteral("<CA_OUT>Sorte</CA_OUT><CA_BON>2</CA_BON>");
    Formas::MontaMON(outro, anaMontaForma(), f);
    // The deflection row is written even when the record has no CA_DEFLEXAO, with an empty value.
    // An unknown type word, by contrast, produces no row.
    EXPECT_EQ(gravadas, (QStringList{"NAT=2", "DEF="}));
}

// The creature's picture goes on the page only from the web, http or https with a host.
TEST(MontaForma, ImagemSoDaWeb)
{
    struct Caso {
        const char *endereco;
        // The cases cover both accepted schemes, two other schemes, an https address whose host is
        // empty, and no address.
        bool mostra;
    } casos[] = {{"https://imagens.exemplo/lobo.png", true}, {"http://imagens.exemplo/lobo.png", true},
                 {"file:///etc/passwd", false},              {"ftp://imagens.exemplo/lobo.png", false},
                 {"https:///lobo.png", false},               {"", false}};
    for (const Caso &k : casos) {
        Formas::TFontesMON f;
        qint64 pedido = 0;
        f.imagem = [&](qint64 id) {
            pedido = id;
            return QString::fromUtf8(k.endereco);
        };
        const Formas::TFormaMontada m = Formas::MontaMON(pedidoMontaForma(5), anaMontaForma(), f);
        // The lookup is made with the record's ID as a number, whatever address it then returns.
        EXPECT_EQ(pedido, 1);
        EXPECT_EQ(m.imagens.size(), k.mostra ? 1 : 0) << k.endereco;
        // An empty string is contained in any QString, so for the case without an address this
        // check would find a match and fail. The image count above covers that case.
        if (*k.endereco)
            EXPECT_EQ(m.html.contains(QString::fromUtf8(k.endereco)), k.mostra) << k.endereco;
    }
}

// The feats' fixed benefits get the feat ids with digits and the speeds; a speed they grant
// is in force, a conditional one is added to the text.
TEST(MontaForma, BeneficiosFixosDosTalentosMudamODeslocamento)
{
    Formas::TFontesMON f;
    QStringList recebidos;
    f.beneficiosTalentos = [&recebidos](const Formas::Deslocamentos &criatura, const Formas::Deslocamentos &emVigor,
                                        const QStringList &ids) {
        // Copies the list out for the check after the build. The expectation below runs inside
        // MontaMON, at the moment the callback is used.
        recebidos = ids;
        EXPECT_EQ(criatura[0], QStringLiteral("15"));
        // Starting from emVigor keeps the speeds that the callback does not touch, while
        // condicional starts empty. Index 0 is the land speed and index 1 the swimming speed, as
        // the expected text shows.
        Formas::Deslocamentos vigor = emVigor, condicional{};
        vigor[0] = QStringLiteral("18");
        condicional[1] = QStringLiteral("6");
        return std::pair(vigor, condicional);
    };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    p.talentos[0] = Formas::TSlotTalento{QStringLiteral("12"), QStringLiteral("Esquiva"), QString()};
    // A slot whose id is not a number. It has to be left out of the ids passed on while its
    // neighbours 12 and 81 keep their order.
    p.talentos[1] = Formas::TSlotTalento{QStringLiteral("x"), QStringLiteral("Outro"), QString()};
    p.talentos[2] = Formas::TSlotTalento{QStringLiteral("81"), QStringLiteral("Ataques Múltiplos"), QString()};
    const Formas::TFormaMontada m = Formas::MontaMON(p, anaMontaForma(), f);
    EXPECT_EQ(recebidos, (QStringList{"12", "81"}));
    // The returned 18 replaces the creature's 15 and is converted to 12 squares. The conditional
    // speed is appended after a comma, without a count of squares.
    EXPECT_EQ(m.movimento, QStringLiteral("18 m (12 quadrados), natação 6 m")) << m.movimento.toStdString();
}

TEST(MontaForma, LicantropiaRecontaOsPontosDeVida)
{
    Formas::TPedidoMON p = pedidoMontaForma(5);
    p.metodo = QStringLiteral("Licantropia");
    // Constitution 16 gives +3, against the +1 in the character's modifiers. Lycanthropy charges
    // that difference per level to the current hit points, and the full +3 per level to the
    // maximum.
    p.propostos = {13, 15, 16, 10, 16, 8};
    Formas::TPersonagemMON c = anaMontaForma();
    c.nivel = 5;
    c.pvBf = 25;
    c.classes = {{5, QStringLiteral("d8")}};
    // The sources are left empty, so this build also requires MontaMON to work without any of the
    // callbacks set.
    const Formas::TFormaMontada m = Formas::MontaMON(p, c, {});
    EXPECT_EQ(m.pvAtual, 40);  // 30 + 5 x (3 - 1)
    EXPECT_EQ(m.pvCon, 15);
    // The maximum is rebuilt from pvBf: 25 + 5 x 3 = 40. It is not the fixture's pvMax, which
    // merely happens to have the same value.
    EXPECT_EQ(m.pvMax, 40);
    EXPECT_EQ(m.textoPV, QStringLiteral("40/40"));
    EXPECT_EQ(m.linhaDV, QStringLiteral("5d8 +15 (40 PV)"));
    c.formaAtiva = true;
    c.pvGuardado = QStringLiteral("33/38");
    // With the shape already active, the current points come from the saved text and the maximum
    // is recounted. So 33 survives from "33/38", while 38 gives way to 40.
    EXPECT_EQ(Formas::MontaMON(p, c, {}).textoPV, QStringLiteral("33/40"));
}

TEST(MontaForma, CargaPeloCorpoEProgressao)
{
    Formas::TFontesMON f;
    f.fatoresCarga = [](const QString &) { return std::pair(1.0, 1.5); };
    // Strengths other than 13 get absurd loads, so the figures on the page can come only from the
    // wolf's Strength and not from Ana's 12.
    f.carga = [](int forca) { return forca == 13 ? std::array<double, 3>{25, 50, 75} : std::array<double, 3>{999, 999, 999}; };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    const Formas::TFormaMontada bipede = Formas::MontaMON(p, anaMontaForma(), f);
    EXPECT_TRUE(bipede.html.contains(QStringLiteral("Leve até 25,00Kg | Média até 50,00Kg"))) << bipede.html.toStdString();
    // The Q picks the second of the two factors: 25 x 1.5 = 37.5, against 25 x 1.0 for the same
    // body without the field.
    p.registroMonstro += QStringLiteral("<BIPEDE>Q</BIPEDE><DESCRICAO>Um lobo.\nCaça em bando.</DESCRICAO>");
    const Formas::TFormaMontada quadrupede = Formas::MontaMON(p, anaMontaForma(), f);
    EXPECT_TRUE(quadrupede.html.contains(QStringLiteral("Leve até 37,50Kg"))) << quadrupede.html.toStdString();
    EXPECT_TRUE(quadrupede.html.contains(QStringLiteral("Caça em bando.")));
    EXPECT_EQ(Formas::TextoProgressao(QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("Médio"), QStringLiteral("6"),
                                      QStringLiteral("9"), QStringLiteral("Grande"), QStringLiteral("1")),
              QStringLiteral("3 a 5 Médio, 6 a 9 Grande ou Conforme a classe de personagem"));
    // With both ranges empty, the class remark stands alone, without the leading "ou" that joins
    // it to a range.
    EXPECT_EQ(Formas::TextoProgressao({}, {}, {}, {}, {}, {}, QStringLiteral("1")), QStringLiteral("Conforme a classe de personagem"));
}

TEST(MontaForma, DescricoesDosTalentosAteOsBlocosDeClasse)
{
    Formas::TFontesMON f;
    f.descricaoTalento = [](const QString &id) {
        // The description is cut at the first run of dashes, so the class name and what follows it
        // must not reach the page.
        return id == QLatin1String("12") ? QStringLiteral("Esquiva um ataque.----Guerreiro----{x}") : QString();
    };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    p.talentos[0] = {QStringLiteral("12"), QStringLiteral("Esquiva"), {}};
    p.talentos[1] = {QStringLiteral("40"), QStringLiteral("Sem Texto"), {}};
    const QString html = Formas::MontaMON(p, anaMontaForma(), f).html;
    EXPECT_TRUE(html.contains(QStringLiteral("Descrições dos Talentos:")));
    EXPECT_TRUE(html.contains(QStringLiteral("Esquiva um ataque.")));
    EXPECT_FALSE(html.contains(QStringLiteral("Guerreiro")));
    // The feat without a description is named in the feats line only, not among the descriptions.
    EXPECT_FALSE(html.mid(html.indexOf(QStringLiteral("Descrições dos Talentos:"))).contains(QStringLiteral("Sem Texto")));
    // No feat is chosen here, and the heading disappears together with its list.
    EXPECT_FALSE(Formas::MontaMON(pedidoMontaForma(5), anaMontaForma(), f).html.contains(QStringLiteral("Descrições dos Talentos:")));
}

TEST(MontaForma, AlterarSeGuardaOCorpoDoPersonagem)
{
    Formas::TPedidoMON p = pedidoMontaForma(3);
    p.metodo = QStringLiteral("Alterar-se");
    p.habilidade = QStringLiteral("Alterar-se");
    const Formas::TFormaMontada m = Formas::MontaMON(p, anaMontaForma(), {});
    // These are Ana's own scores. The request still proposes the wolf's 13, 15 and 15, so the
    // method overrides the proposal.
    EXPECT_EQ(m.atributos, (Formas::Atributos{12, 14, 13, 10, 16, 8}));
    EXPECT_EQ(m.resumo.count(QStringLiteral("<AESP>-</AESP>")), 1);
    EXPECT_FALSE(m.html.contains(QStringLiteral("Ataques Especiais:")));
    EXPECT_EQ(m.iniciativa, 2);
}

TEST(MontaForma, TextosDaPagina)
{
    // A score of 0 is shown as a dash, meaning the creature lacks that ability, and not as the
    // number 0.
    EXPECT_EQ(Formas::TextoAtributos({10, 0, 12, 3, 4, 0}), QStringLiteral("For 10, Des -, Con 12, Int 3, Sab 4, Car -"));
    EXPECT_EQ(Formas::TextoResistencias(-1, 0, 3), QStringLiteral("Fort -1, Ref +0, Von +3"));
    // Halves go to the nearest even number: 2.5 gives 2 and 3.5 gives 4. A rating of 0.5 is an
    // exception and stays a fraction; the same rounding would have turned it into 0.
    EXPECT_EQ(Formas::TextoNivelDesafio(2.5), QStringLiteral("2"));
    EXPECT_EQ(Formas::TextoNivelDesafio(3.5), QStringLiteral("4"));
    EXPECT_EQ(Formas::TextoNivelDesafio(0.5), QStringLiteral("0,5"));
    // "Nenhum" changes the wording to "Nenhuma Moeda" or "Nenhum Bem" in place of the usual "de"
    // form. Empty parts are left out, and the last argument is appended as it stands.
    EXPECT_EQ(Formas::TextoTesouro(QStringLiteral("Nenhum"), {}, {}, {}), QStringLiteral("Nenhuma Moeda"));
    EXPECT_EQ(Formas::TextoTesouro(QStringLiteral("Padrão"), QStringLiteral("Nenhum"), QStringLiteral("Dobro"),
                                   QStringLiteral("Arca")),
              QStringLiteral("Padrão de Moedas, Nenhum Bem, Dobro de Itens, Arca"));
}

namespace {

// A wolf with a bite (primary, Strength ×1,5, "OP"), two claws sized by the catalogue's
// "dx" row (secondary), a bite using the base attack, and a weapon row that is not natural.
Formas::TFontesMON fontesAtaquesMontaForma(QStringList *somas)
{
    Formas::TFontesMON f;
    f.acTamanho = [](const QString &t) { return t == QLatin1String("Grande") ? -1 : 0; };
    f.manobrasTamanho = [](const QString &t) { return t == QLatin1String("Grande") ? std::pair(4, 4) : std::pair(0, 0); };
    // The pointer is copied into the lambda, so the caller's list must live as long as the
    // returned sources; a null pointer switches the logging off. A single key returns 1 and the
    // rest return 0, which keeps the expected totals easy to trace.
    f.somaDe = [somas](const QString &tipo, const QString &id, const QString &dono, const QString &modo) {
        if (somas)
            *somas << tipo + QLatin1Char('/') + id + QLatin1Char('/') + dono + QLatin1Char('/') + modo;
        return tipo == QStringLiteral("<AÇA>") && id == QLatin1String("89") ? 1 : 0;
    };
    // Just the wolf's id has attacks, so other creatures built with these sources get an empty
    // list. The sword in the second row is skipped but still uses up a position, which is why
    // later identifiers jump from 1 to 3.
    f.ataquesNaturais = [](qint64 id) {
        if (id != 1)
            return QStringList();
        return QStringList{
            registroMontaForma({{"ID_ARM", "10"}, {"BASE", "1"}, {"QTD_DADO", "1"}, {"DADO", "d6"}, {"XFOR", "1.5"},
                                {"MAGICO", "OP"}}),
            registroMontaForma({{"ID_ARM", "99"}, {"BASE", "1"}, {"DADO", "d8"}}),
            registroMontaForma({{"ID_ARM", "11"}, {"BASE", "2"}, {"QTD", "2"}, {"TIPO", "e"}, {"DADO", "dx"},
                                {"XFOR", "1"}, {"MARGEM", "x"}}),
            registroMontaForma({{"ID_ARM", "10"}, {"BASE", "1"}, {"USA_BBA", "1"}, {"TIPO", "ou"}, {"DADO", "d4"},
                                {"BONUS", "Veneno"}}),
        };
    };
    f.item = [](const QString &id) {
        if (id == QLatin1String("10"))
            return registroMontaForma({{"ITEM", "Mordida"}, {"TAMANHO", "Natural"}, {"BASE", "CC"}, {"QTDD", "1"},
                                       {"DECISIVO", "2"}});
        if (id == QLatin1String("11"))
            return registroMontaForma({{"ITEM", "Garra"}, {"TAMANHO", "Natural"}, {"BASE", "CC"}, {"QTDD", "1"},
                                       {"DECISIVO", "2"}, {"MARGEM", "19-20"}});
        // Ids other than 10 and 11 become an item whose size is not "Natural". That is what
        // removes the row with id 99 from the attacks.
        return registroMontaForma({{"ITEM", "Espada"}, {"TAMANHO", "Médio"}, {"BASE", "CC"}});
    };
    // Supplies dice count, die and Strength factor where a row says "dx". Its factor of 0.5 takes
    // the place of the XFOR of 1 in the claw's own row.
    f.modeloTm = [](qint64 id, const QString &tamanho) -> std::optional<std::tuple<QString, QString, double>> {
        if (id == 1 && tamanho == QStringLiteral("Médio"))
            return std::tuple(QStringLiteral("2"), QStringLiteral("d4"), 0.5);
        return std::nullopt;
    };
    return f;
}

}

TEST(MontaForma, AtaquesNaturaisLinhasResumoETabela)
{
    QStringList somas;
    const Formas::TFontesMON f = fontesAtaquesMontaForma(&somas);
    // Form Strength 13 (+1), base attack 6.
    Formas::TPedidoMON p = pedidoMontaForma(5);
    const Formas::TFormaMontada m = Formas::MontaMON(p, anaMontaForma(), f);
    ASSERT_TRUE(m.valida);
    // Asserted, not merely expected, because the lines below index into this list.
    ASSERT_EQ(m.linhasAtaque.size(), 3);  // the sword row is no natural attack
    // Bite: 6 + 1 + OP 1; damage trunc(1,5 × 1) + 1. The last bite has no Strength factor.
    EXPECT_EQ(m.linhasAtaque[0], std::pair(QStringLiteral("Ataque Total:"), QStringLiteral("Mordida+1 +8 (Dano: 1d6+2)")));
    // Claws: secondary −5, dice of the form's size, factor 0,5 × 1 → 0.
    EXPECT_EQ(m.linhasAtaque[1], std::pair(QStringLiteral("e"), QStringLiteral("2 Garra +2 (Dano: 2d4 [19-20x2])")));
    // The row that uses the base attack gets a full series: 6 + 1 = 7, then 2 after the usual step
    // of 5. Its critical is the plain 20 with x2, which the text leaves out.
    EXPECT_EQ(m.linhasAtaque[2], std::pair(QStringLiteral("ou"), QStringLiteral("Mordida +7/2 (Dano: 1d4)(Veneno)")));
    EXPECT_EQ(m.tabelaAtaques[1], (QStringList{"11", "Garra", "2", "d4", "2", "19-20", "2", "2", "0", ""}));
    EXPECT_EQ(m.tabelaAtaques[2], (QStringList{"10", "Mordida", "1", "d4", "2", "20", "0", "7", "0", "Veneno"}));
    // The tags are numbered by position in the creature's attack list, so AR2 is absent where the
    // sword was skipped. The row using the base attack writes BA where the others write their BASE
    // value.
    EXPECT_TRUE(m.resumo.contains(QStringLiteral("<ATQ><AR1>|10||1|F|8|1|2.00||</AR1>|<AR3>|11||2|F|2|0|0.00||</AR3>|"
                                                 "<AR4>|10||BA|F|7|0|0.00|Veneno|</AR4>|</ATQ><PRC>]</PRC>")))
        << qPrintable(m.resumo);
    EXPECT_TRUE(m.resumoAliado.endsWith(QStringLiteral("<ATQ>e Mordida+1 +8 (Dano: 1d6+2), e 2 Garra +2 (Dano: 2d4 [19-20x2]), "
                                                       "ou Mordida +7/2 (Dano: 1d4)(Veneno), </ATQ><PRC></PRC>")))
        << qPrintable(m.resumoAliado);
    // Manoeuvres: grapple under the shape's key in monster mode, the rest as the character's.
    EXPECT_EQ(m.manobras,
              QStringLiteral("Agarrar/Agarrado: +7, Atropelado: +1, Desarme: +0, Encontrão: +1, Imobilizado: +0, Separar: +0"));
    // The 7 is the character's id. The log proves that grapple is summed under the shape's owner
    // key, whereas the other manoeuvres use the character's.
    EXPECT_TRUE(somas.contains(QStringLiteral("<AÇA>/14/FRM_7/M")));
    EXPECT_TRUE(somas.contains(QStringLiteral("<AÇA>/95/PDJ_7/P")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Manobras Especiais:")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("2 Garra +2 (Dano: 2d4 [19-20x2])")));

    // Multiattack eases the secondary claws to −2; the improved feat, as a whole item, to none.
    Formas::TPersonagemMON c = anaMontaForma();
    // Column 7 of the table holds the attack bonus. The claws start from 6 + 1 = 7: a penalty of 5
    // leaves 2, a penalty of 2 leaves 5, and no penalty leaves 7.
    c.perAllTal = QStringLiteral("81");
    EXPECT_EQ(Formas::MontaMON(p, c, f).tabelaAtaques[1][7], QStringLiteral("5"));
    c.perAllTal = QStringLiteral("81,648");
    EXPECT_EQ(Formas::MontaMON(p, c, f).tabelaAtaques[1][7], QStringLiteral("7"));
    EXPECT_EQ(Formas::MontaMON(p, c, f).tabelaAtaques[0][7], QStringLiteral("8"));
    // Contains the digits 648 but is a different id. The list must be matched item by item, so the
    // claws stay at 2.
    c.perAllTal = QStringLiteral("1648");
    EXPECT_EQ(Formas::MontaMON(p, c, f).tabelaAtaques[1][7], QStringLiteral("2"));
}

// Special attacks and qualities by shape method: the wolf's trip under wild shape lists no
// qualities (not an elemental), lycanthropy lists them with damage reduction, and
// "Alterar-se" has no special-attack line though the summary still carries "<AESP>".
TEST(MontaForma, EspeciaisPorMetodoNaPaginaENoResumo)
{
    QStringList registrados;
    Formas::TFontesMON f;
    f.especiais = [](qint64) {
        // The aq letter separates the two groups: A goes with the special attacks, Q with the
        // special qualities.
        Formas::TEspecialForma derrubar;
        derrubar.id = QStringLiteral("3");
        derrubar.aq = QStringLiteral("A");
        derrubar.nome = QStringLiteral("Imobilização");
        Formas::TEspecialForma faro;
        faro.id = QStringLiteral("4");
        faro.aq = QStringLiteral("Q");
        faro.nome = QStringLiteral("Faro");
        return QVector<Formas::TEspecialForma>{derrubar, faro};
    };
    f.registraEspecial = [&registrados](const Formas::TEspecialForma &e, const QString &) { registrados << e.nome; };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    // The type text brings its own slash, so value and type are simply joined into "5/prata".
    p.registroMonstro += QStringLiteral("<RD>5</RD><RD_TIPO>/prata</RD_TIPO>");

    Formas::TFormaMontada m = Formas::MontaMON(p, anaMontaForma(), f);
    EXPECT_TRUE(m.resumo.contains(QStringLiteral("<AESP>Imobilização</AESP>")));
    EXPECT_FALSE(m.resumo.contains(QStringLiteral("<QESP>")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Ataques Especiais:")));
    EXPECT_FALSE(m.html.contains(QStringLiteral("Qualidades Especiais:")));
    // Under wild shape the quality is still registered even though neither the page nor the
    // summary lists it. Registration and display follow separate rules.
    EXPECT_EQ(registrados, (QStringList{QStringLiteral("Imobilização"), QStringLiteral("Faro")}));

    p.metodo = QStringLiteral("Licantropia");
    // The callback appends, so the list has to be emptied before each new build or the names from
    // the previous method would be counted again.
    registrados.clear();
    m = Formas::MontaMON(p, anaMontaForma(), f);
    // The damage reduction appears twice, in its own tag and as text among the qualities. The
    // scent quality is neither listed nor registered under this method.
    EXPECT_TRUE(m.resumo.contains(QStringLiteral("<RD>5/prata</RD><QESP>Redução de Dano 5/prata, </QESP><ND>")))
        << qPrintable(m.resumo);
    EXPECT_TRUE(m.html.contains(QStringLiteral("Qualidades Especiais:")));
    EXPECT_EQ(registrados, QStringList{QStringLiteral("Imobilização")});

    p.metodo = QStringLiteral("Alterar-se");
    registrados.clear();
    m = Formas::MontaMON(p, anaMontaForma(), f);
    EXPECT_FALSE(m.html.contains(QStringLiteral("Ataques Especiais:")));
    EXPECT_TRUE(m.resumo.contains(QStringLiteral("<AESP>-</AESP>")));
    EXPECT_TRUE(registrados.isEmpty());
}

// The summary's "<RCA>" carries the wearer's own healing per round, after the spell
// resistance and before the qualities, and only when there is some; the body's
// regeneration stays in the fast-healing value, never in that tag.
TEST(MontaForma, RegeneracaoDoPersonagemNoResumo)
{
    Formas::TFontesMON f;
    f.especiais = [](qint64) {
        Formas::TEspecialForma cura;
        cura.id = QStringLiteral("5");
        cura.aq = QStringLiteral("Q");
        cura.nome = QStringLiteral("Regeneração");
        // The complement carries the amount, and it is this 5 that later turns up as the
        // fast-healing value.
        cura.complemento = QStringLiteral("5");
        return QVector<Formas::TEspecialForma>{cura};
    };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    p.metodo = QStringLiteral("Licantropia");
    p.registroMonstro += QStringLiteral("<RM>12</RM>");
    struct Caso {
        int regeneracao;
        const char *trecho; // nullptr: no "<RCA>" at all
    };
    // Zero and a negative amount both have to leave the tag out. The positive case joins the
    // neighbouring tags in one string, which checks the position as well as the value.
    for (const Caso &k : {Caso{0, nullptr}, Caso{-2, nullptr}, Caso{3, "<RM>12</RM><RCA>3</RCA><QESP>"}}) {
        Formas::TPersonagemMON c = anaMontaForma();
        c.regeneracao = k.regeneracao;
        const Formas::TFormaMontada m = Formas::MontaMON(p, c, f);
        if (k.trecho)
            EXPECT_TRUE(m.resumo.contains(QString::fromUtf8(k.trecho))) << qPrintable(m.resumo);
        else
            EXPECT_FALSE(m.resumo.contains(QStringLiteral("<RCA>"))) << k.regeneracao << qPrintable(m.resumo);
    }

    // Under "Forma Selvagem" the wolf's own regeneration is the fast-healing value only.
    p.metodo = QStringLiteral("Forma Selvagem");
    const Formas::TFormaMontada m = Formas::MontaMON(p, anaMontaForma(), f);
    EXPECT_EQ(m.especiais.curaAcelerada, 5);
    EXPECT_FALSE(m.resumo.contains(QStringLiteral("<RCA>")));
}

// Skills and feats: the slot table reaches the skill routine in its nine columns with the
// form's modifiers and size, and its lines land in the page and both summaries.
TEST(MontaForma, PericiasETalentosNaPaginaENosResumos)
{
    // Holds a copy of the table, since the callback receives the builder's own by reference and
    // the checks run after the build has ended.
    QVector<QStringList> recebida;
    Formas::TFontesMON f;
    f.pericias = [&recebida](QVector<QStringList> &t, const std::array<int, 6> &mods, const QString &tamanho) {
        recebida = t;
        EXPECT_EQ(mods[1], 2);
        EXPECT_EQ(tamanho, QStringLiteral("Médio"));
        // The three texts go to different places: the first into the creature summary, the second
        // onto the page and the third into the ally summary. The trailing comma is trimmed for the
        // page's line but kept in the ally summary.
        return std::array<QString, 3>{QStringLiteral("29:9]"), QStringLiteral("Esconder +9, Ouvir -1, "),
                                      QStringLiteral("Esconder 9, ")};
    };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    p.pericias[29] = Formas::TSlotPericia{QStringLiteral("29"), QStringLiteral("Esconder"), QStringLiteral("4"),
                                          QStringLiteral("5"), QStringLiteral("DESTREZA"), QStringLiteral("0"), 2};
    // Slot 0 is left empty on purpose. It must not produce an entry or a stray comma, and a feat's
    // detail goes in brackets after its name.
    p.talentos[1] = Formas::TSlotTalento{QStringLiteral("12"), QStringLiteral("Foco em Arma"), QStringLiteral("Mordida")};
    p.talentos[2] = Formas::TSlotTalento{QStringLiteral("13"), QStringLiteral("Prontidão"), QString()};
    const Formas::TFormaMontada m = Formas::MontaMON(p, anaMontaForma(), f);
    // Stops the test before row 29 is read from a table that might be too short.
    ASSERT_EQ(recebida.size(), Formas::SlotsPericia);
    // The row's index is the slot's index. Columns 5 and 7 arrive empty, and the slot's closing 2
    // lands in column 6.
    EXPECT_EQ(recebida[29], (QStringList{"29", "Esconder", "4", "5", "DESTREZA", "", "2", "", "0"}));
    EXPECT_EQ(m.pericias, QStringLiteral("Esconder +9, Ouvir -1"));
    EXPECT_EQ(m.talentos, QStringLiteral("Foco em Arma (Mordida), Prontidão"));
    // The bracket right after the opening tag is written by the builder itself, as it also appears
    // when no skill text is supplied.
    EXPECT_TRUE(m.resumo.contains(QStringLiteral("</ATQ><PRC>]29:9]</PRC>")));
    EXPECT_TRUE(m.resumoAliado.endsWith(QStringLiteral("<PRC>Esconder 9, </PRC>")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Esconder +9, Ouvir -1")));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Foco em Arma (Mordida), Prontidão")));
}

// The character's weapons kept in the shape: the greatsword held in two hands swaps Strength
// +3 for the form's +5 on attack and on damage (6 − 4 + 7), its series by the wearer's base
// attack; without "ARM_1" kept no weapon line.
TEST(MontaForma, ArmasDoPersonagemMantidas)
{
    Formas::TFontesMON f;
    f.item = [](const QString &id) {
        return id == QLatin1String("30") ? registroMontaForma({{"ITEM", "Espada Larga"}, {"BASE", "CC"}, {"TAMANHO", "Médio"}})
                                         : QString();
    };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    p.propostos = {20, 15, 15, 10, 16, 8};
    Formas::TPersonagemMON c = anaMontaForma();
    // Changes the modifier alone and leaves the score at 12. The swap takes the modifier out of
    // the weapon's totals, so this is the value that matters.
    c.modificadores[0] = 3;
    c.bba = 11;
    // The 12 and the 6 are totals that already include Strength. The attack becomes 12 - 3 + 5 =
    // 14. Held in two hands, the damage uses one and a half times the modifier, cut to whole
    // numbers: 6 - 4 + 7 = 9.
    c.armas = {Formas::TArmaPersonagem{QStringLiteral("30"), QStringLiteral("Espada Larga"), QStringLiteral("Duas"), 12,
                                       QStringLiteral("2"), QStringLiteral("d6"), 6, QStringLiteral("19"), QStringLiteral("2")}};
    EXPECT_TRUE(Formas::MontaMON(p, c, f).linhasArmas.isEmpty());
    c.armasMantidas = true;
    const Formas::TFormaMontada m = Formas::MontaMON(p, c, f);
    ASSERT_EQ(m.linhasArmas.size(), 1);
    EXPECT_EQ(m.linhasArmas[0].first, QStringLiteral("Espada Larga: "));
    // A base attack of 11 gives three attacks in steps of 5. The form's Strength moves the first
    // value and the others follow from it.
    EXPECT_EQ(m.linhasArmas[0].second, QStringLiteral("+14/+9/+4(Dano: 2d6+9(19/20 X 2))"));
    EXPECT_TRUE(m.html.contains(QStringLiteral("Ataques do Personagem:")));
}

// Spell-like rows come with the body only under "Alterar Forma"; rows without a spell are
// dropped before the page's block is written.
TEST(MontaForma, SimilaresSoEmAlterarForma)
{
    QVector<QStringList> escritas;
    Formas::TFontesMON f;
    f.similares = [](qint64) {
        // Column 1 is the spell's id. The second row has none, so a single row must remain both in
        // the result and in what is handed to the page's block.
        return QVector<QStringList>{{"MON_1", "901", "3/dia", "5", "Carisma", "1", "", ""},
                                    {"MON_1", "", "1/dia", "5", "Carisma", "1", "", ""}};
    };
    f.blocoMagias = [&escritas](const QVector<QStringList> &l, const std::array<int, 6> &) { escritas = l; };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    EXPECT_TRUE(Formas::MontaMON(p, anaMontaForma(), f).similares.isEmpty());
    // Also shows that under wild shape no rows reach the block writer.
    EXPECT_TRUE(escritas.isEmpty());
    p.metodo = QStringLiteral("Alterar Forma");
    EXPECT_EQ(Formas::MontaMON(p, anaMontaForma(), f).similares.size(), 1);
    ASSERT_EQ(escritas.size(), 1);
    EXPECT_EQ(escritas[0].value(1), QStringLiteral("901"));
}

// The descriptions end with the creature's class feats, the type by its name and each
// subtype in proper case; a name holding markup stays text.
TEST(MontaForma, DescricoesDaClasseDoTipoEDosSubtipos)
{
    Formas::TFontesMON f;
    f.talentosClasse = [](const QString &id) {
        return id == QLatin1String("4") ? QList<std::pair<QString, QString>>{{QStringLiteral("Fúria"), QStringLiteral("Entra em fúria.")}}
                                        : QList<std::pair<QString, QString>>{};
    };
    f.descricaoTipo = [](const QString &nome) {
        // The lookup receives the subtype as written in the record, in lower case, while the page
        // shows it capitalised. "Extraplanar" finds no description and is still listed.
        return nome == QLatin1String("fogo") ? QStringLiteral("Imune a fogo.") : QString();
    };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    p.registroMonstro += QStringLiteral("<ID_CLA>4</ID_CLA><SUBTIPO>fogo, extraplanar</SUBTIPO>");
    p.registroTipo = registroMontaForma({{"NOME", "Animal"}, {"DESCRICAO", "Linha um.\nLinha dois."}});
    Formas::TPersonagemMON c = anaMontaForma();
    c.nome = QStringLiteral("<b>Ana</b>");
    const QString html = Formas::MontaMON(p, c, f).html;
    for (const char *t : {"Descrições da Classe:", "Fúria:", "Entra em fúria.", "Descrições do Tipo Animal:", "Linha dois.",
                          "Descrições dos SubTipos:", "Fogo:", "Imune a fogo.", "Extraplanar:", "&lt;b&gt;Ana&lt;/b&gt;"})
        EXPECT_TRUE(html.contains(QString::fromUtf8(t))) << t;
    EXPECT_FALSE(html.contains(QStringLiteral("<b>Ana</b>")));
}

namespace {

// The page from its body on, the creature summary and the ally-kind summary of a build,
// one file; TAVRO_OURO set writes the files instead of comparing them.
void ouroMontaForma(const char *nome, const Formas::TFormaMontada &m)
{
    const QString caminho = QStringLiteral(TAVRO_SOURCE_DIR "/tests/character/shapes/ouro/%1.txt").arg(QLatin1String(nome));
    // Whatever precedes the body is cut off, so changes to the page's head do not disturb the
    // stored files.
    QString pagina = m.html.mid(m.html.indexOf(QStringLiteral("<body")));
    // Page line ends are reduced to plain line feeds. The file is opened without text translation,
    // so the stored copies must use line feeds as well.
    pagina.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QString texto = pagina + QStringLiteral("\n--- vIniciAlvo\n") + m.resumo + QStringLiteral("\n--- aliado\n") +
                          m.resumoAliado + QLatin1Char('\n');
    QFile f(caminho);
    // The variable just has to exist; its value is not read. In this mode nothing is compared, so
    // a passing run says nothing about the output. Opening for writing does not create the folder,
    // which must already be there.
    if (qEnvironmentVariableIsSet("TAVRO_OURO")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
        return;
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(caminho);
    EXPECT_EQ(QString::fromUtf8(f.readAll()), texto) << nome;
}

Formas::TFontesMON fontesOuroMontaForma()
{
    // Takes over the attack sources with logging switched off, then replaces or adds callbacks.
    // The stored pages depend on these texts and numbers, so a change here means writing the files
    // again.
    Formas::TFontesMON f = fontesAtaquesMontaForma(nullptr);
    f.livro = [](const QString &) { return QStringLiteral("Livro dos Monstros"); };
    f.plano = [](const QString &) { return QStringLiteral("Plano Material"); };
    f.acTamanho = [](const QString &) { return 0; };
    f.fatoresCarga = [](const QString &) { return std::pair(1.0, 1.5); };
    // Two load tables split at Strength 13, so a page shows whether the body's score or the
    // character's 12 was used.
    f.carga = [](int forca) {
        return forca >= 13 ? std::array<double, 3>{25, 50, 75} : std::array<double, 3>{20, 40, 60};
    };
    f.especiais = [](qint64 id) {
        Formas::TEspecialForma derrubar;
        derrubar.id = QStringLiteral("3");
        derrubar.aq = QStringLiteral("A");
        derrubar.nome = QStringLiteral("Imobilização");
        Formas::TEspecialForma cura;
        cura.id = QStringLiteral("5");
        cura.aq = QStringLiteral("Q");
        cura.nome = QStringLiteral("Regeneração");
        cura.complemento = QStringLiteral("5");
        // Just the wolf's id has special abilities, which leaves the dwarf, id 2, without any.
        return id == 1 ? QVector<Formas::TEspecialForma>{derrubar, cura} : QVector<Formas::TEspecialForma>{};
    };
    f.pericias = [](QVector<QStringList> &, const std::array<int, 6> &mods, const QString &) {
        // The bonus follows the form's Wisdom modifier: with Wisdom 16 it is 4 + 3 = 7.
        const QString ouvir = QString::number(4 + mods[4]);
        return std::array<QString, 3>{QStringLiteral("40:") + ouvir + QLatin1Char(']'),
                                      QStringLiteral("Ouvir +") + ouvir + QStringLiteral(", "),
                                      QStringLiteral("Ouvir ") + ouvir + QStringLiteral(", ")};
    };
    f.descricaoTalento = [](const QString &id) {
        return id == QLatin1String("12") ? QStringLiteral("+1 de esquiva na CA.----Guerreiro") : QString();
    };
    return f;
}

}

// Three shapes whole, as a player reads them: a wolf by wild shape, a dwarf by "Alterar-se"
// and a lycanthrope's hybrid with the chosen template's cap, damage reduction and a name
// holding markup.
TEST(MontaForma, PaginasDeOuroDeTresFormas)
{
    const Formas::TFontesMON f = fontesOuroMontaForma();
    Formas::TPedidoMON lobo = pedidoMontaForma(5);
    lobo.talentos[0] = Formas::TSlotTalento{QStringLiteral("12"), QStringLiteral("Esquiva"), QString()};
    ouroMontaForma("lobo-forma-selvagem", Formas::MontaMON(lobo, anaMontaForma(), f));

    Formas::TPedidoMON anao = pedidoMontaForma(3);
    // A new record instead of an extended wolf, so no wolf field leaks in. The description has a
    // carriage return and line feed, which puts line breaks within the text through the page as
    // well.
    anao.registroMonstro = registroMontaForma(
        {{"ID", "2"}, {"MONSTRO", "Anão"}, {"TIPO", "Humanoide"}, {"SUBTIPO", "anão"}, {"TAMANHO", "Médio"}, {"DV", "d8"},
         {"QTD_DV", "1"}, {"ESPACO", "1.5"}, {"ALCANCE", "1.5"}, {"DESL_TERRA", "6"}, {"RACIAL", "Anão"}, {"ND", "0.5"},
         {"MOEDAS", "Padrão"}, {"BENS", "Nenhum"}, {"ID_FON", "1"}, {"PAGINA", "103"}, {"DESCRICAO", "Baixos e robustos.\r\nMineiros."}});
    anao.metodo = QStringLiteral("Alterar-se");
    anao.habilidade = QStringLiteral("Alterar-se");
    anao.linhaFonte = QStringLiteral("Forma: Alterar-se Livro do Jogador Página: 196; ");
    Formas::TPersonagemMON semNome = anaMontaForma();
    semNome.nome.clear();
    semNome.tipo = QStringLiteral("Humanoide");
    ouroMontaForma("anao-alterar-se", Formas::MontaMON(anao, semNome, f));

    Formas::TPedidoMON hibrido = pedidoMontaForma(5);
    hibrido.metodo = QStringLiteral("Licantropia");
    hibrido.habilidade = QStringLiteral("Licantropo");
    hibrido.registroMonstro += QStringLiteral("<RD>5</RD><RD_TIPO>/prata</RD_TIPO>");
    // Strength 26 lies well above 18 and is sent together with teto18, so the stored page records
    // how the two combine.
    hibrido.propostos = {26, 15, 16, 10, 16, 8};
    hibrido.teto18 = true;
    Formas::TPersonagemMON marcada = anaMontaForma();
    marcada.nome = QStringLiteral("<i>Ana</i> & Cia");
    marcada.nivel = 5;
    marcada.pvBf = 25;
    marcada.classes = {{5, QStringLiteral("d8")}};
    ouroMontaForma("licantropo-hibrido", Formas::MontaMON(hibrido, marcada, f));
}

// A natural attack's own benefits: its item's and those of the feats naming it (also with
// an "s" on either side) are stored for its origin, and its monster-mode sums count.
TEST(MontaForma, BeneficiosDoAtaqueNatural)
{
    Formas::TFontesMON f = fontesAtaquesMontaForma(nullptr);
    // Copies the original callback before replacing it. The new lambda calls this copy; going
    // through f.item itself would make it call itself without end.
    const auto item = f.item;
    f.item = [item](const QString &id) {
        return id == QLatin1String("10") ? item(id) + QStringLiteral("<BENEFICIOS><AC>1|</BENEFICIOS>") : item(id);
    };
    QStringList guardados;
    // Records the origin and the benefit text in call order, which lets the test check which
    // attack each benefit is stored for.
    f.beneficioAtaque = [&guardados](const QString &b, const QString &origem) { guardados << origem + '=' + b; };
    f.beneficiosTalento = [](const QString &id) {
        // Feat 40 has a real benefit, feat 41 just a full stop, which must count as none, and any
        // other feat gets an empty text.
        return id == QLatin1String("40") ? QStringLiteral("<DN>2|") : id == QLatin1String("41") ? QStringLiteral(".") : QString();
    };
    const auto somaDe = f.somaDe;
    f.somaDe = [somaDe](const QString &tipo, const QString &id, const QString &dono, const QString &modo) {
        // Answers for the first attack alone, by its four-digit position. The figures are fixed
        // here and not computed from the stored benefits, so storing and summing are tested
        // separately.
        if (dono == QLatin1String("FRM_7") && modo == QLatin1String("M") && id == QLatin1String("0001"))
            return tipo == QLatin1String("<AAC>") ? 1 : tipo == QLatin1String("<ADN>") ? 2 : 0;
        return somaDe(tipo, id, dono, modo);
    };
    Formas::TPedidoMON p = pedidoMontaForma(5);
    // The plural must still match the item "Mordida". Feat 42 names the claws, but its text is
    // empty, so nothing is stored for them.
    p.talentos[0] = Formas::TSlotTalento{QStringLiteral("40"), QStringLiteral("Foco em Arma"), QStringLiteral("Mordidas")};
    p.talentos[1] = Formas::TSlotTalento{QStringLiteral("41"), QStringLiteral("Especialização"), QStringLiteral("Mordida")};
    p.talentos[2] = Formas::TSlotTalento{QStringLiteral("42"), QStringLiteral("Foco em Arma"), QStringLiteral("Garra")};
    const Formas::TFormaMontada m = Formas::MontaMON(p, anaMontaForma(), f);
    // Both bites use item 10, so each gets the item's benefit first and then the feat's. The
    // second bite is number 4 because the sword and the claws hold positions 2 and 3.
    EXPECT_EQ(guardados, (QStringList{"ATQ_0001=<AC>1|", "ATQ_0001=<DN>2|", "ATQ_0004=<AC>1|", "ATQ_0004=<DN>2|"}));
    // The first bite: +8 before, +1 of its own; damage +2 before, +2 of its own.
    EXPECT_EQ(m.linhasAtaque[0].second, QStringLiteral("Mordida+1 +9 (Dano: 1d6+4)"));
}

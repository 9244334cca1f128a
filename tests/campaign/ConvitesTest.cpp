// The players-and-invitations rules without a window: the master's listing step
// per state, the inbox's kinds, the phone masks, the rules page and the rating digits.

#include "PrintQt.h"
#include "Convites.h"
#include "Pagina.h"

#include <gtest/gtest.h>

using namespace Convites;


// Checks the invitation rules as plain functions, from state numbers and texts to results, with no
// window or store involved. PassoMestre decides from the state, the user and the character which
// line is listed, which state follows and which notice is due. The other tests cover the texts
// around it: invitation kinds, masked phones, the rules page built from a campaign plus its
// extras, and the rating, which Digitos writes and Escolhas reads back.
TEST(Convites, WhatEachStateGivesInTheMastersListing)
{
    using A = TAvisoMestre;
    // Read as a chain, the rows show notices given once. State 6 reports Recusou and moves to 9,
    // which reports nothing. States 3, 4 and 5 move to 8 as soon as there is a character, and 8
    // then reports Criou and asks for the finished ones to be cleared.
    struct Caso {
        int sit;
        bool usuario, personagem;
        bool linhaConvite, linhaJogador;
        // -1 means the state stays as it is; another value is the state to move to.
        int novoSit;
        bool apaga;
        A aviso;
    } casos[] = {
        {0, false, false, true, false, -1, false, A::Nenhum},
        {1, true, false, true, false, -1, false, A::Nenhum},
        {2, true, false, true, false, -1, false, A::Analise},
        {2, false, false, false, false, -1, false, A::Nenhum},
        {3, true, false, false, true, -1, false, A::Nenhum},       // stays 3, listed without a character
        {4, true, false, false, true, 5, false, A::SemPersonagem}, // 4 -> 5, told once
        {5, true, false, false, true, -1, false, A::Nenhum},
        {3, true, true, false, false, 8, false, A::Nenhum},        // his character is listed: 8
        {4, true, true, false, false, 8, false, A::Nenhum},
        {5, true, true, false, false, 8, false, A::Nenhum},
        {6, true, false, false, false, 9, false, A::Recusou},
        {7, true, false, false, false, -1, false, A::Nenhum},
        {8, true, true, false, false, -1, true, A::Criou},
        {9, true, false, false, false, -1, false, A::Nenhum},
    };
    for (const Caso &c : casos) {
        const TPassoMestre p = PassoMestre(c.sit, c.usuario, c.personagem);
        EXPECT_EQ(p.linhaConvite, c.linhaConvite) << c.sit;
        EXPECT_EQ(p.linhaJogador, c.linhaJogador) << c.sit;
        EXPECT_EQ(p.novoSit, c.novoSit) << c.sit;
        EXPECT_EQ(p.apagaConcluidos, c.apaga) << c.sit;
        EXPECT_EQ(p.aviso, c.aviso) << c.sit;
    }
}

TEST(Convites, InboxKindsAndPreference)
{
    // The position in the table is the state number, so its ten entries must match the loop's
    // range. States 4, 6, 8 and 9 have no kind and expect an empty text.
    const char *tipos[] = {"Aberto", "Pessoal", "Analisando", "Aceito", "", "Aceito", "", "Recusado", "", ""};
    for (int sit = 0; sit <= 9; ++sit)
        EXPECT_EQ(TipoConvite(sit), QString::fromUtf8(tipos[sit])) << sit;
    EXPECT_EQ(Preferencia(QStringLiteral("0")), 0);
    EXPECT_EQ(Preferencia(QStringLiteral(" 1 ")), 1);
    EXPECT_EQ(Preferencia(QStringLiteral("2")), 2);
    // Empty or unreadable text falls back to 2, the same value as a stored "2".
    EXPECT_EQ(Preferencia(QString()), 2);
    EXPECT_EQ(Preferencia(QStringLiteral("x")), 2);
}

TEST(Convites, PhoneMasks)
{
    struct Caso {
        // The length picks the mask, and the last three digits stay visible. Lengths 14 and 13
        // keep the first six characters, 10 and 9 the first two. Other lengths join the first two
        // and last three characters with four spaces, so "1" is used for both ends and gives "1
        // 1".
        const char *fone, *parcial;
    } casos[] = {
        {"(11)98765-4321", "(11)98***-*321"},   // 14
        {"(11)8765-4321", "(11)87**-*321"},     // 13
        {"1198765432", "11***-*432"},           // 10
        {"987654321", "98**-*321"},             // 9
        {"12345678", "12    678"},              // other lengths
        {"1", "1    1"},
        {"", "    "},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(FoneParcial(QString::fromUtf8(c.fone)), QString::fromUtf8(c.parcial)) << c.fone;
    const QString f = QStringLiteral("(11)98765-4321");
    EXPECT_EQ(FoneListagem(f, false, 1), QStringLiteral("(11)98***-*321"));
    EXPECT_EQ(FoneListagem(f, false, 2), f);
    // The hidden flag wins over the preference and the number itself, so even an empty phone shows
    // the stars. Without it, 1 gives the partial mask and 2 the full number.
    EXPECT_EQ(FoneListagem(f, true, 1), QStringLiteral("** *****-****"));
    EXPECT_EQ(FoneListagem(QString(), true, 5), QStringLiteral("** *****-****"));
    // This mask has four stars before the dash, where the listing's has five.
    EXPECT_EQ(FoneNovoConvite(f, true), QStringLiteral("** ****-****"));
    EXPECT_EQ(FoneNovoConvite(f, false), f);
    EXPECT_EQ(AlturaGrade(1), 24 + 19);
    // The height is not a fixed step per row: from 43 for one row to 600 for 25 is 557, which 24
    // further rows cannot share evenly.
    EXPECT_EQ(AlturaGrade(25), 600);
}

TEST(Convites, RulesPageLines)
{
    TCampanha c;
    c.vTpRecurso = 0;
    c.vValRecurso = 100;
    c.vMapa = 1;
    c.vDanoMacico = true;
    c.vMacicoTamanho = true;
    // An empty vNEP leaves the level limit off the first line; setting it to "8" further down adds
    // ", NEP até 8".
    c.vNEP.clear();
    const QStringList l = LinhasRegras(c, {});
    EXPECT_TRUE(l.contains(QStringLiteral("* Recursos Iniciais: Fixo e Igual pra todos 100,00"))) << l.join('\n').toStdString();
    EXPECT_TRUE(l.contains(QStringLiteral("     - Mapa da Campanha: Acessível, Com informações Restritas")));
    EXPECT_TRUE(l.contains(QStringLiteral("     - Morte por dano maciço com CD Variando conforme o Tamanho")));
    EXPECT_EQ(l.first(), QStringLiteral("* Nível Inicial: 1"));
    EXPECT_FALSE(l.join(QString()).contains(QStringLiteral("Características e")));
    c.vNEP = QStringLiteral("8");
    c.vAtrPDJ = QStringLiteral("Compra de Pontos Padrão (LdM)");
    c.vAtrPDJVlr = 28;
    TExtrasConvite x;
    // The switch is the text "True", not a bool. With default extras the line of Características
    // is absent, and with this it appears as the fourth line.
    x.carDefOut = QStringLiteral("True");
    x.listar = QStringLiteral("Nomes");
    const QStringList m = LinhasRegras(c, x);
    EXPECT_EQ(m[0], QStringLiteral("* Nível Inicial: 1, NEP até 8"));
    EXPECT_EQ(m[1], QStringLiteral("* Atributos: Compra de Pontos Padrão (LdM) 28 Pontos"));
    EXPECT_EQ(m[3], QStringLiteral("0 Características e 0 Defeitos."));
    EXPECT_TRUE(m.contains(QStringLiteral("     - Listagem dos Alvos na Rolagem de Dados: Listando nomes das criaturas")));
}

TEST(Convites, RulesPageEscapesTheCampaignAndNamesOnlyWebPictures)
{
    TCampanha c;
    c.vNomeCampanha = QStringLiteral("<script>alert(1)</script>");
    c.vDescricao = QStringLiteral("a & b");
    TExtrasConvite x;
    x.numConvidados = QStringLiteral("4");
    // Other schemes, an http address with no host and a blank one must all leave the page without
    // a picture.
    for (const char *url : {"file:///etc/passwd", "data:image/png;base64,AAAA", "javascript:alert(1)",
                            "ftp://host/a.png", "http:///semhost.png", " "}) {
        x.urlConvite = QString::fromUtf8(url);
        const QString html = PaginaRegras(c, x);
        EXPECT_FALSE(html.contains(QStringLiteral("<img"))) << url;
        EXPECT_FALSE(html.contains(QStringLiteral("<script>"))) << url;
        // Looking for the escaped name as well keeps a page that simply dropped the name from
        // passing.
        EXPECT_TRUE(html.contains(QStringLiteral("&lt;script&gt;alert(1)&lt;/script&gt;")));
        EXPECT_TRUE(html.contains(QStringLiteral("a &amp; b")));
        EXPECT_TRUE(html.trimmed().endsWith(QStringLiteral("</html>")));
    }
    // A quote inside the address must not close the src attribute and start a new one.
    x.urlConvite = QStringLiteral("https://exemplo.com/convite.png\"onerror=\"x");
    EXPECT_FALSE(PaginaRegras(c, x).contains(QStringLiteral("\"onerror")));
    x.urlConvite = QStringLiteral("https://exemplo.com/convite.png");
    EXPECT_TRUE(PaginaRegras(c, x).contains(QStringLiteral("<img src=\"https://exemplo.com/convite.png\"")));
}

// The page names the player count only when there is one, like the campaign's summary.
TEST(Convites, RulesPageNamesThePlayerCountOnlyWhenSet)
{
    TCampanha c;
    c.vSistema = QStringLiteral("DeD 3.5");
    TExtrasConvite x;
    // Empty, blank and "0" all count as no number. The system name is still expected, so only the
    // player count goes.
    for (const char *n : {"", "  ", "0"}) {
        x.numConvidados = QString::fromUtf8(n);
        const QString html = PaginaRegras(c, x);
        EXPECT_FALSE(html.contains(QStringLiteral("Campanha para Até"))) << n;
        EXPECT_FALSE(html.contains(QStringLiteral("Jogadores"))) << n;
        EXPECT_TRUE(html.contains(QStringLiteral("DeD 3.5"))) << n;
    }
    // The space before the 4 must be trimmed for "4 Jogadores" to match.
    x.numConvidados = QStringLiteral(" 4");
    const QString html = PaginaRegras(c, x);
    EXPECT_TRUE(html.contains(QStringLiteral("Campanha para Até:"))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("4 Jogadores"))) << html.toStdString();
}

TEST(Convites, RatingDigitsAndChoices)
{
    struct Caso {
        // One digit is written per question, ten in all. Unanswered questions, missing entries and
        // options a question lacks become 0: in the last row the leading 6 and the final 2 and 1
        // are turned to 0, while the 9 in eighth place is kept.
        QList<int> escolhas;
        const char *digitos;
    } casos[] = {
        {{3, 4, 2, 5, 5, 4, 3, 0, 5, 0}, "3425543050"},              // a self-evaluation
        {{1, 2, 3, 4, 5, -1, 1, -1, -1, -1}, "1234501000"},          // another user, question 6 unanswered
        {{}, "0000000000"},
        {{6, 0, 1, 1, 1, 1, 1, 9, 2, 1}, "0011111900"},              // options the form does not have
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Digitos(c.escolhas), QString::fromUtf8(c.digitos));
    EXPECT_EQ(Escolhas(QStringLiteral("3425543050")), (QList<int>{3, 4, 2, 5, 5, 4, 3, 0, 5, 0}));
    // A text that is not ten digits is not read in part; all ten choices come back as -1.
    EXPECT_EQ(Escolhas(QStringLiteral("0x9")), (QList<int>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
    // What a 0 means depends on the question: in the first seven it reads as unanswered, -1, but
    // in the tenth it is an option and stays 0. The 2 in ninth place is no option there and also
    // gives -1.
    EXPECT_EQ(Escolhas(QStringLiteral("0000000120")), (QList<int>{-1, -1, -1, -1, -1, -1, -1, 1, -1, 0}));
}

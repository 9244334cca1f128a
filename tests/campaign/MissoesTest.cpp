// The side-quest library without a server: the listing's condition for each filter, the
// rows each list choice keeps, and the rating overlay.
#include "Missoes.h"

#include <gtest/gtest.h>

namespace {

struct CasoCondicaoMissao {
    const char *nome;
    Missoes::TFiltroMissao filtro;
    QString esperado;
};

TEST(MissoesCondicao, EachFilterAddsItsBoundTerm)
{
    using Missoes::Lista;
    auto com = [](auto mudar) {
        Missoes::TFiltroMissao f;
        mudar(f);
        return f;
    };
    const QString titulo = QStringLiteral(" order by TITULO");
    const CasoCondicaoMissao casos[] = {
        {"all", {}, "ID > 0" + titulo},
        {"mine", com([](auto &f) { f.lista = Lista::Minhas; }), "ID_USU = 7" + titulo},
        {"world and city", com([](auto &f) { f.idMundo = 3; f.idCidade = 12; }), "ID > 0 and ID_MUN = 3 and ID_CIT = 12" + titulo},
        {"environment", com([](auto &f) { f.ambiente = QStringLiteral("Cidade d'Ouro"); }),
         "ID > 0 and AMBIENTE = 'Cidade d''Ouro'" + titulo},
        // "from" 5: the range holds 5 (a 0-99 quest matches every "from").
        {"from", com([](auto &f) { f.de = 5; }), "ID > 0 and ND_DE <= 5 and ND_A >= 5" + titulo},
        // "to" 10: the upper level at most 10 (a 0-99 quest only for "to" 99).
        {"to", com([](auto &f) { f.ate = 10; }), "ID > 0 and ND_A <= 10" + titulo},
        {"text with quote, % and _", com([](auto &f) { f.texto = QStringLiteral("O'Neil 100%_x"); }),
         "ID > 0 and (TITULO like '%O''Neil 100\\%\\_x%' ESCAPE '\\' or DESCRICAO like '%O''Neil 100\\%\\_x%' ESCAPE '\\')" + titulo},
        {"best first, the unrated after", com([](auto &f) { f.melhores = true; }),
         "ID > 0 order by COALESCE(NOTA, '99'), TITULO"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Missoes::Condicao(c.filtro, QStringLiteral("7")), c.esperado) << c.nome;
    // Only a whole number is the user.
    Missoes::TFiltroMissao minhas;
    minhas.lista = Lista::Minhas;
    EXPECT_EQ(Missoes::Condicao(minhas, QStringLiteral("7 or 1=1")), "");
    EXPECT_EQ(Missoes::Condicao(minhas, QString()), "");
}

TEST(MissoesLista, FavouritesAndDoneKeepTheirMarksOnly)
{
    using Missoes::Lista;
    const struct {
        Lista lista;
        QString status;
        bool mantida;
    } casos[] = {
        {Lista::Todas, "", true},          {Lista::Minhas, "Falha", true},
        {Lista::Favoritas, "Favorita", true}, {Lista::Favoritas, "Completa", false}, {Lista::Favoritas, "", false},
        {Lista::Feitas, "Completa", true},  {Lista::Feitas, "Falha", true},     {Lista::Feitas, "Favorita", false},
        {Lista::Feitas, "", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Missoes::Mantida(c.lista, c.status), c.mantida) << int(c.lista) << c.status.toStdString();
    for (auto s : {Missoes::Status::Nenhum, Missoes::Status::Favorita, Missoes::Status::Completa, Missoes::Status::Falha})
        EXPECT_EQ(Missoes::DaPalavra(Missoes::Palavra(s)), s);
    EXPECT_EQ(Missoes::Separador(), QString(98, '-'));
}

TEST(MissoesMedia, TheOverlayShowsTwelvePixelsAPoint)
{
    const struct {
        QString media;
        int margem;
    } casos[] = {
        {"", 60}, {"x", 60}, {"0", 60}, {"3.5", 18}, {"3,5", 18}, {"5", 0}, {"1", 48},
        // 2.125 x 12 = 25.5: the half goes to the even pixel.
        {"2.125", 34},
    };
    for (const auto &c : casos)
        EXPECT_EQ(Missoes::Margem(Missoes::Media(c.media)), c.margem) << c.media.toStdString();
}

// What a save sends, column by column: the "any" choices as 0 and 99, the title cleaned,
// the texts capped, no city without a world.
TEST(MissoesEdicao, TheSaveSendsEveryColumnCleanedAndCapped)
{
    EXPECT_EQ(Missoes::Campos(), "ID_USU,ID_MUN,ID_CIT,ND_DE,ND_A,TITULO,AMBIENTE,RESUMO,DESCRICAO");
    Missoes::TMissao todos;
    todos.titulo = QStringLiteral("  o poço, \"seco\" d'água ");
    todos.idCidade = 9; // a city left over from a world now "Todos"
    EXPECT_EQ(Missoes::Valores(todos, QStringLiteral("7")),
              (QStringList{"7", "0", "0", "0", "99", "O Poço Seco Dágua", "Todos", "", ""}));
    Missoes::TMissao longa;
    longa.idMundo = 3;
    longa.idCidade = 12;
    longa.de = 5;
    longa.ate = 8;
    longa.ambiente = QStringLiteral("Florestas");
    longa.titulo = QString(150, QLatin1Char('a'));
    longa.resumo = QString(600, QLatin1Char('r'));
    longa.descricao = QString(70000, QLatin1Char('d'));
    const QStringList v = Missoes::Valores(longa, QStringLiteral("7"));
    EXPECT_EQ(v.mid(0, 5), (QStringList{"7", "3", "12", "5", "8"}));
    EXPECT_EQ(v[5].size(), 100);
    EXPECT_EQ(v[6], "Florestas");
    EXPECT_EQ(v[7].size(), 500);
    EXPECT_EQ(v[8].size(), 64000);
    // The lists of both pages.
    EXPECT_EQ(Missoes::Ambientes().size(), 21);
    EXPECT_EQ(Missoes::NiveisDe().size(), 21);
    EXPECT_EQ(Missoes::NiveisA().last(), "99");
}

TEST(MissoesEdicao, OwnStarsAndTheCopiedNotes)
{
    for (const auto &[estrelas, margem] : {std::pair{0, 75}, {1, 60}, {3, 30}, {5, 0}, {9, 0}})
        EXPECT_EQ(Missoes::MargemPropria(estrelas), margem) << estrelas;
    EXPECT_EQ(Missoes::NotasComMissao(QStringLiteral("Antes"), QStringLiteral(" O Poço "), QStringLiteral("Resumo "),
                                      QStringLiteral(" Longa")),
              QStringLiteral("Antes\n\nMissão: O Poço\nResumo\nLonga"));
}

}

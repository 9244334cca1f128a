// The campaign members grid's rows from the server's answer.
#include "GrupoCampanha.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

// Each row follows the title order. The master comes first, with the user name repeated as the
// character and the e-mail in the last column. The players keep the order of the answer, so
// character 40 stands before 12. The entry with ID_USU 0 has no owner and gets no row, and neither
// does the member whose ID_USU is the text "x". A member without a character gets two fixed texts
// in place of a name and a class.
TEST(GrupoCampanha, TitlesMasterPlayersInTheServersOrderThenMembersWithoutACharacter)
{
    const QJsonObject r = QJsonDocument::fromJson(R"({
        "mestre": {"ID_USU": 3, "USUARIO": "Mestre", "FONE": "", "EMAIL": "m@x.br"},
        "personagens": [
            {"ID_USU": 5, "ID_PER": 40, "USUARIO": "Bia", "FONE": "", "NOME": "Aria", "RESUMO": "NEP: 3"},
            {"ID_USU": 0, "ID_PER": 41, "USUARIO": "", "FONE": "", "NOME": "Sem dono", "RESUMO": ""},
            {"ID_USU": 5, "ID_PER": 12, "USUARIO": "Bia", "FONE": "** *****-****", "NOME": "Aria 2", "RESUMO": ""}],
        "membros": [{"ID_USU": 9, "USUARIO": "Caio", "FONE": "(11)9"}, {"ID_USU": "x", "USUARIO": "?"}]
    })").object();
    const QList<QStringList> esperado{
        {"ID_USU", "ID_PER", "Fone", "Usuário", "Personagem", "Classe Nível"},
        {"3", "", "", "Mestre", "Mestre", "m@x.br"},
        {"5", "40", "", "Bia", "Aria", "NEP: 3"},
        {"5", "12", "** *****-****", "Bia", "Aria 2", ""},
        {"9", "", "(11)9", "Caio", "? Personagem ?", "Falta definir o Personagem"},
    };
    EXPECT_EQ(GrupoCampanha::Linhas(r), esperado);
    // No players, no members: the titles and the master.
    const QJsonObject so = QJsonDocument::fromJson(R"({"mestre": {"ID_USU": 3, "USUARIO": "Mestre"}})").object();
    EXPECT_EQ(GrupoCampanha::Linhas(so).size(), 2);
    // Index 1 is the master's row after the titles, and index 4 is the "Personagem" column.
    EXPECT_EQ(GrupoCampanha::Linhas(so)[1][4], "Mestre");
}

// The deity, domain and organisation lists of the identity page on fixture rows: the rows a
// fake rules database answers for each exact condition, so a condition that changes (a
// source spliced as typed, the game-mechanics filter lost) finds nothing.
#include "DivindadePersona.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

struct BancoDivindade {
    QMap<QString, QStringList> linhas; // "esquema.tabela|campo|condicao"
    QMap<QString, QString> nomes;      // "tabela|id"
    QMap<QString, int> ids;            // "tabela|nome"
    QStringList lidas;
    TLeitorListas leitor()
    {
        TLeitorListas l;
        l.coluna = [this](const QString &e, const QString &t, const QString &c, const QString &cond) {
            const QString k = e + '.' + t + '|' + c + '|' + cond;
            lidas << k;
            return linhas.value(k);
        };
        l.nome = [this](const QString &t, const QString &, const QString &id) { return nomes.value(t + '|' + id); };
        l.id = [this](const QString &t, const QString &, const QString &v) { return ids.value(t + '|' + v); };
        return l;
    }
};

BancoDivindade FixtureDivindade()
{
    BancoDivindade b;
    const QString cen = "dados.listas|distinct(ID_CEN) ID_CEN|";
    // Settings 3 and 1 have lists; setting 2 has deities only.
    b.linhas[cen + "LISTA <> 'Mecânica de Jogo' order by NOME"] = {"3", "1", "3"};
    b.linhas[cen + "LISTA <> 'Mecânica de Jogo' and ID_FON in (1,2) order by NOME"] = {"1"};
    b.nomes["cenario|1"] = "Reinos";
    b.nomes["cenario|3"] = "Eberron";
    const QString div = "dados.divindade|NOME|";
    b.linhas[div + "LISTA <> 'Mecânica de Jogo' and ID_CEN = 01 order by NOME"] = {"Heironeous", "Pelor"};
    b.linhas[div + "LISTA <> 'Mecânica de Jogo' and ID_CEN = 03 order by NOME"] = {"Aureon"};
    b.linhas[div + "LISTA <> 'Mecânica de Jogo' and ID_CEN = 02 order by NOME"] = {"Sem Lista"};
    // With sources, the game-mechanics deity of an allowed source is listed.
    b.linhas[div + "ID_FON in (1,2) and ID_CEN = 01 order by NOME"] = {"Deus Mecânico", "Heironeous", "Pelor"};
    b.ids["divindade|Heironeous"] = 7;
    b.ids["divindade|Pelor"] = 8;
    b.linhas["dados.divdom|DOMINIO|ID_DIV = 07"] = {"Guerra", "Bem"};
    b.linhas["dados.dominio|DOMINIO|"] = {"Sol", "Bem", "Guerra", "Cura"};
    b.linhas["dados.dominio|DOMINIO|ID_FON in (1,2)"] = {"Sol", "Bem"};
    const QString org = "dados.listas|NOME|LISTA <> 'Mecânica de Jogo' and ID_CEN = 0";
    b.linhas[org + "1 order by NOME"] = {"Harpistas"};
    b.linhas[org + "3 order by NOME"] = {"Casa Cannith"};
    b.ids["listas|Harpistas"] = 12;
    return b;
}

}

TEST(Divindade, DeitiesBySettingWithinTheSources)
{
    BancoDivindade b = FixtureDivindade();
    EXPECT_EQ(Divindade::ListaDivindades(b.leitor(), ""),
              (QStringList{"", "--- Reinos ---", "Heironeous", "Pelor", "--- Eberron ---", "Aureon"}));
    // A forged source entry reaches the statement as whole numbers only.
    EXPECT_EQ(Divindade::ListaDivindades(b.leitor(), "1, 2,3;x) or (1=1"),
              (QStringList{"", "--- Reinos ---", "Deus Mecânico", "Heironeous", "Pelor"}));
    for (const QString &l : b.lidas)
        EXPECT_FALSE(l.contains("1=1")) << l.toStdString();
}

TEST(Divindade, DomainsOfTheDeityOrEveryDomainOfTheSources)
{
    BancoDivindade b = FixtureDivindade();
    const struct {
        const char *divindade, *fontes;
        QStringList esperado;
    } casos[] = {
        {"Heironeous", "", {"Bem", "Guerra"}},
        {"Pelor", "", {"Bem", "Cura", "Guerra", "Sol"}},         // no divdom rows
        {"--- Reinos ---", "", {"Bem", "Cura", "Guerra", "Sol"}}, // a heading
        {"", "1,2", {"Bem", "Sol"}},                              // no deity, sources set
    };
    for (const auto &c : casos)
        EXPECT_EQ(Divindade::DominiosDaDivindade(b.leitor(), c.divindade, c.fontes), c.esperado) << c.divindade;
}

TEST(Divindade, OrganisationsThenTheCampaignsOwn)
{
    BancoDivindade b = FixtureDivindade();
    const QStringList regras{"", "--- Reinos ---", "Harpistas", "--- Eberron ---", "Casa Cannith"};
    // No organisation of its own: no heading.
    EXPECT_EQ(Divindade::ListaOrganizacoes(b.leitor(), "", "5"), regras);
    b.linhas["comum.orgs|ID_ORG|ID_CMP = 05"] = {"40", "x", "31"};
    b.linhas["comum.listas|NOME|ID in (31,40) order by NOME"] = {"Guilda da Lua", "Ordem do Vale"};
    EXPECT_EQ(Divindade::ListaOrganizacoes(b.leitor(), "", "5"),
              (regras + QStringList{"--- PERSONALIZADOS ---", "Guilda da Lua", "Ordem do Vale"}));
    // A campaign id that is no whole number reads no campaign's own.
    b.lidas.clear();
    EXPECT_EQ(Divindade::ListaOrganizacoes(b.leitor(), "", "5 or 1=1"), regras);
    EXPECT_FALSE(b.lidas.join(' ').contains("comum."));
}

TEST(Divindade, IdListsInOrderOnceWithZeroForUnknownNames)
{
    BancoDivindade b = FixtureDivindade();
    // A rules organisation and a campaign one: the first one's id and 0.
    EXPECT_EQ(Divindade::IdsOrganizacoes(b.leitor(), {"Harpistas", "Guilda da Lua"}), "0,12");
    EXPECT_EQ(Divindade::IdsOrganizacoes(b.leitor(), {"Harpistas", "Harpistas"}), "12");
    EXPECT_EQ(Divindade::IdsOrganizacoes(b.leitor(), {}), "");
    EXPECT_EQ(Divindade::ListaIds({"9", "3", "x", "9"}), "0,3,9");
}

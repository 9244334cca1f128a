// Loading a character against a scratch rules database: the benefit rows and spell-like
// abilities of the race and templates, and a reload that stores the same rows again.
#include "RegistroTexto.h"
#include "../rules/BancoRegras.h"

#include "Campanha.h"
#include "EstadoPersonagem.h"
#include "Montagem.h"
#include "Personagem.h"
#include "Sessao.h"
#include "Stores.h"

#include <QMap>

namespace {

// Fixture that joins the scratch rules database of its base class to fake services. Reads are
// answered from canned record texts, while writes go through ExecDD to the real scratch database,
// so a test can load a character and then query the rows that the load stored.
class MontagemRegras : public BancoRegras {
protected:
    // Answers for the reads that have no special case in SelectRows, keyed by table name and
    // looked up at call time, so a test can add a table before loading.
    QMap<QString, QString> tabelas;
    // LerPer reads this text again on every load, so assigning a new one changes the next load.
    // Level 3 is what makes the load ask for the modelo_dv row covering 3 hit dice.
    QString ficha = "[Raça]\r\nID_RAC=2\r\n[Modelo]\r\nID_MOD=5\r\n[Niveis]\r\nNível=3\r\nMaximo=3\r\n";
    TServicosMontagem s;

    void SetUp() override
    {
        BancoRegras::SetUp();
        Personagem::RegistraEstado();
        Uteis::CreateStores();
        Uteis::LimpaPer();
        Sessao().vID_USU = "3";
        Sessao().vID_PER = "7";
        Sessao().vMestre = true;
        tabelas["personagem"] = Registro({{"ID", "7"}, {"ID_USU", "3"}, {"ID_CMP", "0"}, {"NOME", "Aldo"}});
        tabelas["vracas"] = Registro({{"RACA", "Elfo"}, {"ID_MON", "40"}, {"CA_MATURAL", "2"}, {"RM", "11"}});
        tabelas["modelo"] = Registro({{"TIPO", "<Variável>"}, {"RD", "5"}, {"RD_TIPO", "prata"}});
        // The criteria are matched as exact text, including the 0 written before the id: race
        // record ID_MON 40 is asked for as 040. A reworded query falls through to the table map
        // and comes back empty.
        s.SelectRows = [this](const QString &, const QString &t, const QString &, const QString &c) {
            if (t == "HSM" && c == "ID_MON = 040")
                return Registro({{"ID_MAG", "3"}, {"QTD_DIA", "1"}, {"NIV_CONJ", ""}, {"ATRIBUTO", "Car"},
                                 {"TIPO", "SM"}, {"ID_CLA", "5"}, {"CIRCULO", "1"}});
            // The form creature's own ability, told apart by its uses.
            if (t == "HSM" && c == "ID_MON = 033")
                return Registro({{"ID_MAG", "3"}, {"QTD_DIA", "sempre ativa"}, {"NIV_CONJ", ""}, {"ATRIBUTO", "Car"},
                                 {"TIPO", "SM"}, {"ID_CLA", "5"}, {"CIRCULO", "1"}});
            // The hit-dice row brings a reduction of 10 against the 5 of the template record, so
            // the final text shows which of the two was used.
            if (t == "modelo_dv")
                return c == "ID_MOD = 05 and DV_I <= 3 and DV_F >= 3"
                           ? Registro({{"RM", "14"}, {"RD", "10"}, {"RD_TIPO", "prata"}, {"AQ", "Q"},
                                       {"QUAL_ESP", "Visão no escuro"}, {"COMPLEMENTO", "18"}})
                           : QString();
            return tabelas.value(t);
        };
        s.ListRows = [](const QString &, const QString &, const QString &) { return QString(); };
        s.LookupID = [](const QString &, const QString &, const QString &) { return 0; };
        s.LookupName = [](const QString &, const QString &, const QString &) { return QString(); };
        s.ExecDD = [this](const QString &q) { return banco->ExecDD(q); };
        s.LerPer = [this](const QString &id) {
            Uteis::Store(Uteis::Doc::Ficha).carrega("personagem", "FICHA", id.toLongLong(), ficha);
            return true;
        };
        s.LerConf = [] {};
        s.GravaConf = [] { return true; };
        s.GravaConfigLocal = [](const QString &, const QString &, const QString &) {};
        s.Hoje = [] { return QString("14/12/2026"); };
    }
    void TearDown() override
    {
        Uteis::LimpaPer();
        Sessao() = TSessao();
        BancoRegras::TearDown();
    }

    // Flattens the owner's benefit rows into one text, so two loads compare with a single
    // equality. The ifnull calls matter because in SQL one NULL makes the whole concatenation
    // NULL, and group_concat would then drop that row unnoticed.
    QString linhas()
    {
        return valor("(SELECT TIPO || '|' || BFC || '|' || ifnull(ORG,'') || '|' || ifnull(NAT,'') || '|' || "
                     "ifnull(RES,'') AS L FROM beneficios WHERE ID_PM = 'PDJ_7' ORDER BY TIPO, ORG)",
                     "group_concat(L, ';')", "1");
    }
};

}

TEST_F(MontagemRegras, RaceAndTemplateRowsStoredOnceAcrossReloads)
{
    // A stale row of the owner goes with the first load.
    sql("insert into beneficios (ID_PM, TIPO, ID_TP, BFC, ORG, MOR) values ('PDJ_7', '<CA>', 1, 'BC', 'velho', 2)");
    // Both form pointers may be null: the load still runs to stage 2 without a window.
    ASSERT_EQ(Montagem::Montar(s, nullptr, nullptr).estagio, 2);
    const QString primeiro = linhas();
    EXPECT_FALSE(primeiro.contains("velho")) << primeiro.toStdString();
    EXPECT_TRUE(primeiro.contains("<CA>|BF|")) << primeiro.toStdString();
    EXPECT_TRUE(primeiro.contains("<RM>|BF|")) << primeiro.toStdString();
    const TEstadoPersonagem &e = EstadoPersonagem();
    EXPECT_EQ(e.reducaoDano, "10/prata");
    ASSERT_EQ(e.habilidadesMagicas.size(), 1);
    EXPECT_EQ(e.habilidadesMagicas[0][ColHabMagica::Fonte], "RAC2");
    EXPECT_EQ(e.habilidadesMagicas[0][ColHabMagica::IdMagia], "3");
    ASSERT_FALSE(e.qualidadesEspeciais.isEmpty());
    EXPECT_EQ(e.qualidadesEspeciais.last()[ColQualidade::Nome], "Visão no escuro");

    // A copy is needed because e refers to the live state. Comparing e after the reload would
    // compare the state with itself.
    const TEstadoPersonagem estado = e;
    ASSERT_EQ(Montagem::Montar(s, nullptr, nullptr).estagio, 2);
    EXPECT_EQ(linhas(), primeiro);
    EXPECT_TRUE(EstadoPersonagem() == estado);
}

// The race and the form creature answer the same ability with different uses, so the uses column
// tells whose row was taken: "sempre ativa" from creature 33 for Desejo, "1" from the race
// otherwise. The source column reads FRM33 in both situations.
TEST_F(MontagemRegras, FormSpellLikeAbilitiesComeFromTheWishedCreatureOnly)
{
    tabelas["monstro"] = Registro({{"TIPO", "Dragão"}});
    const struct {
        const char *tipo, *usos;
    } casos[] = {{"Desejo", "sempre ativa"}, {"Metamorfose", "1"}, {"Objetos", "1"}};
    for (const auto &c : casos) {
        ficha = QString("[Raça]\r\nID_RAC=2\r\n[Forma]\r\nID_FRM=33\r\nTIPO=%1\r\n").arg(c.tipo);
        ASSERT_EQ(Montagem::Montar(s, nullptr, nullptr).erro, "") << c.tipo;
        const Tabela &h = EstadoPersonagem().habilidadesMagicas;
        ASSERT_EQ(h.size(), 1) << c.tipo;
        EXPECT_EQ(h[0][ColHabMagica::Fonte], "FRM33") << c.tipo;
        EXPECT_EQ(h[0][ColHabMagica::UsosDia], c.usos) << c.tipo;
    }
}

// The grid's switches and the campaign's people, on the program's stores with the server
// answered by fakes.
#include "SelecaoGrade.h"

#include "Campanha.h"
#include "Combate.h"
#include "Sessao.h"
#include "Stores.h"

#include <QJsonObject>
#include "PrintQt.h"

#include <gtest/gtest.h>

namespace C = ColunaGrade;

namespace {

// Runs the selection code on the real global stores, with the combat services and the sources of
// people replaced by fakes that log what was asked.
class SelecaoGradeTest : public ::testing::Test {
protected:
    TGradeIniciativa grade;
    // The global services as they were before the test, put back in TearDown.
    TServicosCombate combateAntes;
    TFontesPessoas pessoasAntes;
    int listas = 0;
    QStringList lidos; // "Cidade 17", "Comercio 40", "MST"
    QHash<QString, QString> locais; // id -> document text
    QJsonArray membros;

    void SetUp() override
    {
        Sessao() = TSessao{};
        Campanha() = TCampanha{};
        // This campaign id must turn up again in the character query and in the request for
        // members below.
        Sessao().vID_CMP = QStringLiteral("12");
        Uteis::CreateStores();
        // The stores are shared by the whole program, so they are emptied before and after each
        // test.
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Mst, Uteis::Doc::Cidade, Uteis::Doc::Comercio})
            Uteis::Store(d).limpa();
        combateAntes = ServicosCombate();
        ServicosCombate() = TServicosCombate{};
        ServicosCombate().ListaAlvos = [this](bool aviso) {
            // Changes made in the grid must refresh the targets without a notice.
            EXPECT_FALSE(aviso);
            ++listas;
        };
        pessoasAntes = FontesPessoas();
        // The four functions are matched by position, so their order must follow the members of
        // TFontesPessoas.
        FontesPessoas() = TFontesPessoas{
            [this] {
                lidos << QStringLiteral("MST");
                return true;
            },
            [this](const QString &id, const QString &tipo) {
                lidos << tipo + QLatin1Char(' ') + id;
                const auto d = tipo == QLatin1String("Cidade") ? Uteis::Doc::Cidade : Uteis::Doc::Comercio;
                // Loading happens as a side effect: the text goes into the store of its kind,
                // replacing the previous one, and the caller reads it from there. An id without a
                // text loads an empty document.
                Uteis::Store(d).limpa();
                Uteis::Store(d).carrega(QStringLiteral("local"), QStringLiteral("CONFIG"), id.toLongLong(), locais.value(id));
                return true;
            },
            [](const QString &, const QString &tabela, const QString &, const QString &cond) -> QString {
                // Only these exact conditions get an answer; any other query returns nothing, so a
                // changed filter shows up as missing people. The shop id "x" is there to be
                // skipped.
                if (tabela == QLatin1String("personagem") && cond == QLatin1String("TP = 'PDM' and ID_CMP = 12"))
                    return QStringLiteral("<Reg_0001><NOME>Taverneiro</NOME><OUTROS>Dono do Javali</OUTROS></Reg_0001>");
                if (tabela == QLatin1String("local") && cond == QLatin1String("ID_CIT = 17"))
                    return QStringLiteral("<Reg_0001><ID>40</ID></Reg_0001><Reg_0002><ID>x</ID></Reg_0002>");
                return QString();
            },
            [this](const QString &cmp) {
                EXPECT_EQ(cmp, QStringLiteral("12"));
                return membros;
            },
        };
    }
    // The fakes capture this fixture, so the global services must be restored before it is
    // destroyed, or later calls would use a dead object.
    void TearDown() override
    {
        ServicosCombate() = combateAntes;
        FontesPessoas() = pessoasAntes;
        for (auto d : {Uteis::Doc::Ini, Uteis::Doc::Mst, Uteis::Doc::Cidade, Uteis::Doc::Comercio})
            Uteis::Store(d).limpa();
    }

    // Adds a combatant listed as a target. The position goes in as the row's key, which stays with
    // it when rows move.
    int linha(const QString &nome, const QString &tp, const QString &id, const QString &lado, int pos)
    {
        QStringList l(C::Total);
        l[C::Nome] = nome;
        l[C::TP] = tp;
        l[C::ID] = id;
        l[C::Aliados] = lado;
        l[C::IniRow] = QString::number(pos);
        l[C::Listar] = QStringLiteral("S");
        return grade.Acrescenta(l);
    }
};

}

TEST_F(SelecaoGradeTest, TheSideQuestionAndItsAnswerFollowTheCombatantThroughAResort)
{
    const int lobo = linha(QStringLiteral("Lobo"), QStringLiteral("ALI"), QStringLiteral("PDJ_7_Lobo"), QStringLiteral("Aliado"), 1);
    linha(QStringLiteral("Orc"), QStringLiteral("PDM"), QStringLiteral("4"), QStringLiteral("Inimigo"), 2);

    const auto q = SelecaoGrade::PerguntaLado(grade, lobo);
    // The question offers the side opposite to the current one.
    EXPECT_EQ(q.texto, QStringLiteral("Definir Lobo como Inimigo?"));
    EXPECT_EQ(SelecaoGrade::PerguntaLado(grade, 2).texto, QStringLiteral("Definir Orc como Aliado?"));

    // The rows change places before the answer.
    QVector<QStringList> l = grade.Linhas();
    // Index 0 is the caption row, so the combatants are at 1 and 2.
    std::swap(l[1], l[2]);
    grade.Repoe(l);
    ASSERT_TRUE(SelecaoGrade::MudaLado(grade, q.chave));
    // The wolf was found by its key in row 2. Had the old row number been used, the orc in row 1
    // would have turned into an ally.
    EXPECT_EQ(grade.Cell(C::Aliados, 2), QStringLiteral("Inimigo"));
    EXPECT_EQ(grade.Cell(C::Aliados, 1), QStringLiteral("Inimigo")) << "the other row is untouched";
    // The new side is also kept in the session's document under the combatant's id, in the PDM
    // section although the row's type is ALI.
    EXPECT_EQ(Uteis::MemIniOp(Uteis::Doc::Ini, QStringLiteral("L"), QStringLiteral("PDM"), QStringLiteral("PDJ_7_Lobo")),
              QStringLiteral("Inimigo"));
    EXPECT_EQ(listas, 1);

    // A row removed meanwhile: nothing changes.
    grade.Remove(2);
    // With the key gone the change is refused, and the target list isn't refreshed either.
    EXPECT_FALSE(SelecaoGrade::MudaLado(grade, q.chave));
    EXPECT_EQ(listas, 1);
}

TEST_F(SelecaoGradeTest, ListarAlertsOnlyWhenItBecomesN)
{
    const int r = linha(QStringLiteral("Orc"), QStringLiteral("PDM"), QStringLiteral("4"), QStringLiteral("Inimigo"), 1);
    // Switching from S to N returns the text to show; switching back returns an empty one. Both
    // refresh the targets, so two calls count 2.
    EXPECT_EQ(SelecaoGrade::AlternaListar(grade, r),
              QStringLiteral("Orc Foi definido como NÃO LISTADO como Alvo para as Rolagens, Magias e Ações"));
    EXPECT_EQ(grade.Cell(C::Listar, r), QStringLiteral("N"));
    EXPECT_EQ(SelecaoGrade::AlternaListar(grade, r), QString());
    EXPECT_EQ(grade.Cell(C::Listar, r), QStringLiteral("S"));
    EXPECT_EQ(listas, 2);
    EXPECT_EQ(SelecaoGrade::AlternaListar(grade, 0), QString()) << "the caption row is no combatant";
    EXPECT_EQ(listas, 2);
}

TEST_F(SelecaoGradeTest, ThePeopleOfTheCampaignItsCityAndShopsAndThePlayers)
{
    // Writes one entry of the master's document; QTDE holds how many numbered entries follow,
    // starting at 0.
    auto mst = [](const QString &k, const QString &v) {
        Uteis::MemIniOp(Uteis::Doc::Mst, QStringLiteral("G"), QStringLiteral("NPC"), k, v);
    };
    mst(QStringLiteral("QTDE"), QStringLiteral("2"));
    mst(QStringLiteral("0"), QStringLiteral("Bruna (a Ruiva)|Ferreira"));
    mst(QStringLiteral("1"), QStringLiteral("Oto|"));
    // City entries are numbered from 0 and hold the role first and the name third. The blank entry
    // 1 is skipped.
    locais[QStringLiteral("17")] = QStringLiteral("[Geral]\r\nNome=Vila Alta\r\n[PDM]\r\nQTDE=3\r\n0=Prefeito|x|Dom Ivo\r\n"
                                                  "1=\r\n2=Guarda|y|Lia\r\n");
    // Shop entries are numbered from 1 up to and including QTDE, so entry 0 is not read and entry
    // 3 is. Entry 2 has only separators and is skipped.
    locais[QStringLiteral("40")] = QStringLiteral("[Geral]\r\nNome=Loja do Javali\r\n[PDM]\r\nQTDE=3\r\n0=Nunca|z|Lido\r\n"
                                                  "1=Dono|z|Javier\r\n2=|||\r\n3=Ajudante|z|Tico\r\n");
    membros = QJsonArray{
        QJsonObject{{"ID_PER", 31}, {"NOME", "Aria"}, {"ID_USU", 5}, {"USUARIO", "Jogador Um"}},
        QJsonObject{{"ID_PER", 32}, {"NOME", "Bran"}, {"ID_USU", 6}, {"USUARIO", "Jogador Dois"}},
        QJsonObject{{"ID_PER", 0}, {"NOME", ""}, {"ID_USU", 9}, {"USUARIO", "Convidado"}},
    };

    // Three people come from the campaign alone: one from the query and two from the master's
    // document. City 17 adds two of its own and two from shop 40, making 7. The ids "16" and "abc"
    // read neither city nor shops.
    const struct {
        QString cidade;
        QStringList lidos;
        int pessoas;
    } casos[] = {
        {"16", {"MST"}, 3},
        {"abc", {"MST"}, 3},
        {"17", {"MST", "Cidade 17", "Comercio 40"}, 7},
    };
    for (const auto &c : casos) {
        lidos.clear();
        Campanha().vIdCidade = c.cidade;
        const TPessoas p = SelecaoGrade::ListarNPCs();
        EXPECT_EQ(lidos, c.lidos) << c.cidade.toStdString();
        EXPECT_EQ(p.npcs.size(), c.pessoas) << c.cidade.toStdString();
        EXPECT_EQ(p.enviarPara, QStringList({"Todos", "Aria", "Bran"}));
        EXPECT_EQ(p.controle, QStringList({"Jogador Um|Aria", "Jogador Dois|Bran"})) << "no \"Todos\", no invitee";
        // Both id lists run parallel to controle: the same index gives the character, its id and
        // its user. The guest with character id 0 is left out of all of them.
        EXPECT_EQ(p.idsControle, QVector<qint64>({31, 32}));
        EXPECT_EQ(p.usuariosControle, QVector<qint64>({5, 6}));
    }
    // The loop ended on city 17, so this call sees the full set.
    const TPessoas p = SelecaoGrade::ListarNPCs();
    // The order is part of the result: the query, the master's document, the city, then its shops.
    // City people get "de" and the city's name after their role; shop people get the shop's name
    // before it.
    const QVector<QPair<QString, QString>> esperado = {
        {"Taverneiro", "Dono do Javali"},
        {"Bruna (a Ruiva)", "Ferreira"},
        {"Oto", ""},
        {"Dom Ivo", "Prefeito de Vila Alta"},
        {"Lia", "Guarda de Vila Alta"},
        {"Javier", "Dono da Loja do Javali de Vila Alta"},
        {"Tico", "Ajudante da Loja do Javali de Vila Alta"},
    };
    EXPECT_EQ(p.npcs, esperado);
}

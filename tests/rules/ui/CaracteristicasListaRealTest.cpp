// Traits and flaws listed by a real tavro-server: every condition the list page writes
// for them goes through the server's SQL gate, and the search key the server keeps
// finds an accented name typed without its accents.
#include "PrintQt.h"
#include "AberturaDescricao.h"
#include "Consulta.h"
#include "FrmModulo.h"
#include "ListaDescricoes.h"
#include "RegrasLista.h"
#include "ServerHarness.h"
#include "Sessao.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>

using namespace Descricoes;

namespace {


}

TEST(CaracteristicasListaReal, EveryKind2ConditionShapeRunsOnTheServer)
{
    RegrasLista regras;
    test::Server server;
    const int64_t autor = server.addAccount("autor@example.com", "Autor", "senha-a");
    server.addAccount("leitor@example.com", "Leitor", "senha-l");
    const std::string tAutor = test::signIn(server.port(), "autor@example.com", "senha-a");
    const std::string tLeitor = test::signIn(server.port(), "leitor@example.com", "senha-l");
    ASSERT_FALSE(tAutor.empty());
    ASSERT_FALSE(tLeitor.empty());

    Sessao() = TSessao{};
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    Sessao().vToken = QString::fromStdString(tAutor);
    Uteis::RecriaModulo();
    // Written through the facade, so the server writes each search key itself.
    const QString a = QString::number(autor);
    const QList<QStringList> linhas = {{"1", "Ágil Combatente", "0"}, {"2", "Olho d'Águia", "0"},
                                       {"99", "Sorte do Mestre", "0"}, {"2", "Covarde", "1"},
                                       {"99", "Maldição Caseira", "1"}};
    for (const QStringList &l : linhas)
        ASSERT_GT(Uteis::ServerSave("comum", "caracteristicas", "0", "ID_USU,ID_ALT,ID_FON,CARACTERISTICA,COMUM,TIPO",
                                    QStringList{a, a, l[0], l[1], "1", l[2]}),
                  0)
            << l[1].toStdString();

    // Another user lists them, as every user of the browser does.
    Sessao().vToken = QString::fromStdString(tLeitor);
    Uteis::RecriaModulo();
    struct Caso {
        const char *nome;
        std::function<void(TPainelLista &)> painel;
        QStringList esperados;
    };
    const std::vector<Caso> casos = {
        {"all", nullptr, {"Ágil Combatente", "Covarde", "Maldição Caseira", "Olho d'Águia", "Sorte do Mestre"}},
        {"Característica", [](TPainelLista &p) { p.RbCar = true; }, {"Ágil Combatente", "Olho d'Águia", "Sorte do Mestre"}},
        {"Defeito", [](TPainelLista &p) { p.RbDef = true; }, {"Covarde", "Maldição Caseira"}},
        {"Somente Oficiais", [](TPainelLista &p) { p.BbOfc = true; }, {"Ágil Combatente", "Covarde", "Olho d'Águia"}},
        {"de outros mestres", [](TPainelLista &p) { p.RbFam = true; }, {"Maldição Caseira", "Sorte do Mestre"}},
        {"Característica de outros mestres",
         [](TPainelLista &p) {
             p.RbCar = true;
             p.RbFam = true;
         },
         {"Sorte do Mestre"}},
        {"a quote as typed", [](TPainelLista &p) { p.EdtContendo = "d'Águ"; }, {"Olho d'Águia"}},
        {"the quote without accents, through the server's key", [](TPainelLista &p) { p.EdtContendo = "d'agu"; },
         {"Olho d'Águia"}},
        {"accents typed away", [](TPainelLista &p) { p.EdtContendo = "agil"; }, {"Ágil Combatente"}},
        {"a quote that would close the literal", [](TPainelLista &p) { p.EdtContendo = "x' or '1'='1"; }, {}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.nome);
        TPainelLista p;
        if (c.painel)
            c.painel(p);
        const TListagem l = Listar(CaracteristicasDefeitos, p, TContextoLista{}, 0, QString(), 0, QString());
        EXPECT_EQ(l.consulta.banco, "comum");
        QList<QStringList> grade;
        for (const TLinhaResultado &r : l.linhas)
            grade << QStringList{r.id, r.nome};
        OrdenaNome(grade);
        QStringList nomes;
        for (const QStringList &g : grade)
            nomes << g[1];
        EXPECT_EQ(nomes, c.esperados) << l.consulta.condicao.toStdString();
    }

    // The kind's sources come from the server's distinct ids, their books from the local rules.
    EXPECT_EQ(FontesDoTipo(CaracteristicasDefeitos).livros,
              QStringList({"Livro do Jogador", "Guia dos Reinos", "Personalizado"}));

    delete FrmModulo;
    FrmModulo = nullptr;
    Sessao() = TSessao{};
}

// The staged ledger load against an in-memory ledger: paging, filters, starting
// resources, weights, balance, markers and the refusal to compute anything from a
// failed read.
#include "CatalogoFalso.h"
#include "MontaItens.h"
#include "Quebra.h"

#include "Campanha.h"
#include "Conexao.h"
#include "EstadoPersonagem.h"
#include "EstadoRegras.h"
#include "RecordText.h"
#include "Sessao.h"
#include "Stores.h"
#include "Listas.h"
#include "Numeros.h"
#include "Tags.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The ledger as a server would answer the load's statements.
struct FonteFalsaItens : IFonteItens {
    // Kept in ascending id order, which the paging condition depends on.
    QVector<TLinhaItem> linhas;
    // The other characters that a transfer row can point to, by id.
    QHash<QString, QString> nomes{{"6", "Bran"}, {"8", "Cyr"}};
    QString inicial;
    int falhaNaLeitura = 0; // the n-th page read throws (1 = the first)
    int leiturasPagina = 0;
    // Used as a flag. When set, the creation request is refused with status 423.
    int status423 = false;  // CriarRecursosIniciais answers that the master holds the items
    QStringList criadas;    // the JSON lists sent to CriarRecursosIniciais
    QStringList colunas;    // QUEBRAR writes
    int fichasGravadas = 0;
    // The value each die shows, up to its number of sides.
    int dado = 7;

    // Gives the next id, as the server would. While rows are only added here, the row with id n
    // sits at linhas[n - 1], and several tests use that to edit a row.
    qint64 insere(TLinhaItem l)
    {
        const qint64 id = linhas.isEmpty() ? 1 : linhas.last().Id().toLongLong() + 1;
        l.Set(ColItem::ID, id);
        linhas << l;
        return id;
    }

    // Writes the rows in the server's record text, with only the columns the statement asked for.
    // CUSTOM goes out with semicolons, so the load has to turn them back into commas.
    static QString registro(const QVector<TLinhaItem> &rs, const QString &campos)
    {
        RecordText::Writer w;
        for (const TLinhaItem &l : rs) {
            w.beginRow();
            // A name that is no ledger column is left out of the record.
            for (const QString &c : campos.split(QLatin1Char(','))) {
                ColItem col;
                if (TLinhaItem::Coluna(c, col))
                    w.column(c, c == QLatin1String("CUSTOM") ? LinhaItem::CustomGravado(l[col]) : l[col]);
            }
            w.endRow();
        }
        return w.take();
    }

    // Answers the three statements the load may send, told apart by their exact form. Changing the
    // text of a condition in the loader therefore means changing its pattern here.
    QString Linhas(const QString &campos, const QString &condicao, const QString &limite) override
    {
        // One page of a character's rows after a given id. "ID > 0 and ID_PER = 05 order by ID"
        // captures 0 and 5; the zero written before the number stays outside the capture, so it
        // can be compared with the stored "5".
        QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^ID > (\\d+) and ID_PER = 0(\\d+) order by ID$"))
                                        .match(condicao);
        QVector<TLinhaItem> rs;
        if (m.hasMatch()) {
            // Only page reads move this counter, so falhaNaLeitura counts pages and the other
            // statements can't shift it.
            if (++leiturasPagina == falhaNaLeitura)
                throw EServidor(QStringLiteral("sem conexão"), 0, true);
            // Stops adding rows at the limit, which makes a full page mean that more may follow.
            for (const TLinhaItem &l : linhas)
                if (l.Id().toLongLong() > m.captured(1).toLongLong() && l[ColItem::ID_PER] == m.captured(2) &&
                    rs.size() < limite.toInt())
                    rs << l;
            return registro(rs, campos);
        }
        // Rows the master has taken: they belong to no character, and ID_PER_MST says whose they
        // were.
        m = QRegularExpression(QStringLiteral("^ID_PER = 0 and ID_PER_MST = 0(\\d+)$")).match(condicao);
        if (m.hasMatch()) {
            for (const TLinhaItem &l : linhas)
                if (l[ColItem::ID_PER] == QLatin1String("0") && l[ColItem::ID_PER_MST] == m.captured(1))
                    rs << l;
            return registro(rs, campos);
        }
        // Looks up a row by name. A quote inside the name arrives doubled, as SQL needs, and is
        // undone before the comparison.
        m = QRegularExpression(QStringLiteral("^ID_PER = 0(\\d+) and ITEM = '(.*)'$")).match(condicao);
        if (m.hasMatch()) {
            for (const TLinhaItem &l : linhas)
                if (l[ColItem::ID_PER] == m.captured(1) && l[ColItem::ITEM] == m.captured(2).replace("''", "'"))
                    rs << l;
            return registro(rs.mid(0, 1), campos);
        }
        // An unknown statement fails the test but still returns, so the load can run to its end.
        ADD_FAILURE() << "unexpected condition " << condicao.toStdString();
        return {};
    }
    QString NomePersonagem(const QString &id) override { return nomes.value(id); }
    QString InicialClasse(const QString &) override { return inicial; }
    // Stores the rows of the JSON list for the character and returns their new ids in the same
    // order, which is how the load learns the ids of rows it built itself.
    QJsonValue CriarRecursosIniciais(const QString &idPer, const QString &json) override
    {
        // Recorded before the refusal, so a test can also count the requests that were turned
        // down.
        criadas << json;
        if (status423)
            throw EServidor(QStringLiteral("O mestre guarda os itens do personagem."), 423);
        QJsonArray ids;
        for (const QJsonValue v : QJsonDocument::fromJson(json.toUtf8()).array()) {
            TLinhaItem l;
            l.Set(ColItem::ID_PER, idPer);
            const QJsonObject o = v.toObject();
            for (auto i = o.begin(); i != o.end(); ++i) {
                ColItem c;
                // The list carries CUSTOM in its stored form; it is kept here with commas, like
                // the rows that tests insert.
                if (TLinhaItem::Coluna(i.key(), c))
                    l.Set(c, c == ColItem::CUSTOM ? LinhaItem::CustomLido(i.value().toString()) : i.value().toString());
            }
            ids << insere(l);
        }
        return ids;
    }
    void GravaColuna(const QString &id, const QString &coluna, const QString &valor) override
    {
        colunas << id + QLatin1Char(':') + coluna + QLatin1Char('=') + valor;
    }
    bool GravaFicha() override
    {
        ++fichasGravadas;
        return true;
    }
    // Capped at the number of sides: with dado at 100 a die of 20 still gives 20. No sides gives
    // 0.
    int RollDie(int n) override { return n <= 0 ? 0 : std::min(dado, n); }
};

// Records the calls in order, because the lists must be cleared before the offers and the saved
// choices applied after them.
struct EspacosFalsos : IEspacosItens {
    QStringList chamadas;
    void Limpa() override { chamadas << QStringLiteral("Limpa"); }
    void Oferece(const QString &id, const QString &nome) override { chamadas << QStringLiteral("Oferece ") + id + ' ' + nome; }
    void Equipa(const QString &id, const QString &nome) override { chamadas << QStringLiteral("Equipa ") + id + ' ' + nome; }
    void AplicaEscolhas() override { chamadas << QStringLiteral("Aplica"); }
};

// Keeps the last labels and total, and each change of the wait sign. A sign left on after a failed
// load would show as a list that doesn't end in "off".
struct PaginaFalsa : IPaginaItens {
    QStringList aguarde;
    TRotulosItens rotulos;
    int vezesRotulos = 0;
    QString total;
    void Aguarde(bool m) override { aguarde << (m ? QStringLiteral("on") : QStringLiteral("off")); }
    void Rotulos(const TRotulosItens &r) override
    {
        rotulos = r;
        ++vezesRotulos;
    }
    void Total(const QString &t) override { total = t; }
};

QString ficha(const QString &secao, const QString &chave)
{
    return Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("L"), secao, chave);
}
void gravaFicha(const QString &secao, const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(Uteis::Doc::Ficha, QStringLiteral("G"), secao, chave, valor);
}
void config(const QString &chave, const QString &valor)
{
    Uteis::MemIniOp(Uteis::Doc::Conf, QStringLiteral("G"), QStringLiteral("Config"), chave, valor);
}

// Character 5 of campaign 2 with a small catalogue. The fakes are members, so they outlive the
// loads that the test bodies create.
class MontaItensTest : public ::testing::Test {
protected:
    FonteFalsaItens fonte;
    EspacosFalsos espacos;
    PaginaFalsa pagina;
    CatalogoFalso cat;

    void SetUp() override
    {
        Uteis::CreateStores();
        Uteis::LimpaPer();
        LimpaEstadoPersonagemTudo();
        Sessao() = TSessao();
        Sessao().vID_PER = QStringLiteral("5");
        Sessao().vID_CMP = QStringLiteral("2");
        // These options live in the configuration document, apart from the sheet, so they are
        // emptied one by one.
        for (const char *k : {"TpRecurso", "ValRecurso", "ItensQuebram"})
            config(QLatin1String(k), QString());
        // Row 0 is the title and levels start at 1. Without a second row the character has no
        // class and gets no starting resources.
        EstadoPersonagem().niveis = {QStringList(), QStringList{"7", "1", "1", "Guerreiro", "10"}};
        cat.itens["700"] = {{"ITEM", "Espada Longa"}, {"VALOR", "15"}, {"PESO", "2"}, {"CLASSIFICACAO", "Arma"},
                            {"BASE", "CC"}, {"SIMILAR", "Espada"}, {"CATEGORIA", "Uma mão"}, {"ESPACO", ""},
                            {"QUEBRA", "S"}, {"TIPO", "Cortante"}};
        cat.itens["701"] = {{"ITEM", "Corda, 15 m"}, {"VALOR", "1"}, {"PESO", "5"}, {"CLASSIFICACAO", "Equipamento"},
                            {"ESPACO", "Cintura"}, {"BENEFICIOS", "<ESC>2,<NAD>1"}, {"CARGAS", "1"}};
        cat.itens["702"] = {{"ITEM", "Cota de Malha"}, {"VALOR", "150"}, {"PESO", "20"},
                            {"CLASSIFICACAO", "Armadura Média"}, {"QUEBRA", "S"}};
        cat.itens["703"] = {{"ITEM", "Escudo Pesado"}, {"VALOR", "20"}, {"PESO", "7"}, {"CLASSIFICACAO", "Escudo"},
                            {"SIMILAR", "Escudo"}, {"QUEBRA", "S"}};
    }
    void TearDown() override
    {
        Uteis::LimpaPer();
        LimpaEstadoPersonagemTudo();
        Sessao() = TSessao();
    }
    // Sheet, rules, load and protection state are process-wide. A load reads what an earlier one
    // left, as the money view does with CargaAtual, so leftovers would change results.
    static void LimpaEstadoPersonagemTudo()
    {
        Uteis::LimpaEstadoPersonagem();
        PersonagemRegras() = TPersonagemRegras();
        CargaAtual() = TResultadoCarga();
        ProtecaoUsada() = TProtecaoUsada();
    }

    // Inserts an item row as a purchase or sale would leave it. A sold row has a current quantity
    // of 0 and stays out of the load, but its amount still enters the balance.
    qint64 item(const QString &id, const QString &origem, const QString &qtde, double valor, const QString &soma,
                const QString &per = QStringLiteral("5"))
    {
        TLinhaItem l;
        l.Set(ColItem::ID_PER, per).Set(ColItem::ID_CMP, 2).Set(ColItem::ID_ITEM, id);
        l.Set(ColItem::ITEM, cat.itens.value(id).value("ITEM", QStringLiteral("Item ") + id)).Set(ColItem::ORIGEM, origem);
        l.Set(ColItem::QTDE, qtde).Set(ColItem::ATUAL, origem == Origem::Vendido ? QStringLiteral("0") : qtde);
        l.Set(ColItem::VALOR, QString::number(valor, 'f', 2)).Set(ColItem::SOMA, soma);
        l.Set(ColItem::CARGA, origem == Origem::Vendido ? QStringLiteral("N") : QStringLiteral("S"));
        l.Set(ColItem::FLUTUA, QStringLiteral("N"));
        return fonte.insere(l);
    }
    qint64 dinheiro(int tipo, double valor, const QString &soma)
    {
        TLinhaItem l = LinhaItem::DinheiroDigitado(5, 2, QStringLiteral("Dinheiro"), tipo, valor, QString());
        // Set again because the plain name "Dinheiro" says nothing about an entry, and
        // DinheiroDigitado would make it an exit.
        l.Set(ColItem::SOMA, soma);
        return fonte.insere(l);
    }
    // Runs a load to its end; the number of ticks it took.
    int carrega(TMontaItens &m, int modo)
    {
        // This only starts the load; the ticks do the reading, one page each. The limit of 1000
        // makes a load that never ends fail the test instead of hanging it.
        m.MontaItem(modo);
        int ticks = 0;
        while (m.EmAndamento() && ticks < 1000) {
            m.Tick();
            ++ticks;
        }
        return ticks;
    }
    QStringList coluna(const Grade &g, int c)
    {
        QStringList r;
        for (int i = 1; i < g.size(); ++i)
            r << g[i][c];
        return r;
    }
};

}

TEST_F(MontaItensTest, ReadsWholePagesUntilAShortOne)
{
    // One full page and a short one of 45 rows, whatever the page size is.
    const int linhas = MontaItens::LinhasPorLeitura + 45;
    for (int i = 0; i < linhas; ++i)
        item("701", "C", "1", 1, "S");
    // Has the highest id in the ledger, so the cursor checked below proves that rows of other
    // characters don't move it.
    item("701", "C", "1", 1, "S", "6"); // another character's row
    TMontaItens m(fonte, &pagina, &espacos, &cat);
    EXPECT_EQ(carrega(m, 0), 2);
    EXPECT_EQ(m.Leituras(), 2) << "the short second page was the last: no empty read follows it";
    EXPECT_EQ(m.GradeItens().size(), linhas + 1);
    EXPECT_EQ(m.GradeItens()[0], CargaItens::Titulos());
    EXPECT_EQ(m.Cursor(), QString::number(linhas));
    EXPECT_FALSE(m.Falhou());
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(pagina.aguarde, (QStringList{"on", "off"}));
    EXPECT_EQ(fonte.fichasGravadas, 1);
    // No resources for a character with rows.
    EXPECT_TRUE(fonte.criadas.isEmpty());
}

TEST_F(MontaItensTest, MoneyFilterSumsPurchasesAndSalesIntoOneRow)
{
    dinheiro(1, 500, "E");
    item("700", "C", "1", 60, "S");
    item("701", "C", "4", 40, "S");
    item("702", "V", "1", 30, "E");
    TMontaItens m(fonte, &pagina, &espacos, &cat);
    m.filtro = FiltroItens::Dinheiro;
    carrega(m, 2);
    const Grade &g = m.GradeItens();
    // The title, the money row and one row for the trade: -60 - 40 + 30 = -70.
    ASSERT_EQ(g.size(), 3);
    EXPECT_EQ(g[1][ColGrade::Origem], QStringLiteral("D"));
    EXPECT_EQ(g[2][ColGrade::Item], QStringLiteral("Compras e Vendas de Equipamentos"));
    EXPECT_EQ(g[2][ColGrade::Valor], QStringLiteral("-70,00"));
    // Mode 2 keeps the body-slot lists.
    EXPECT_TRUE(espacos.chamadas.isEmpty());
    // The money view keeps the load of the last full load.
    EXPECT_DOUBLE_EQ(m.Resultado().carregado, 0);
    // A second loader without the filter computes the real load into the shared CargaAtual. The
    // sold mail shirt weighs nothing.
    TMontaItens todos(fonte, &pagina, &espacos, &cat);
    carrega(todos, 0);
    EXPECT_DOUBLE_EQ(CargaAtual().carregado, 2 + 4 * 5); // the sword and four ropes
    // The same money view as before now reports 22 instead of 0, since it takes the load over from
    // the shared state.
    carrega(m, 2);
    EXPECT_DOUBLE_EQ(m.Resultado().carregado, CargaAtual().carregado);
    EXPECT_GT(CargaAtual().carregado, 0);
}

TEST_F(MontaItensTest, GridRowsCarryTheLedgerAndTransferTexts)
{
    // The other character is stored by id, and the grid's text uses the name looked up for that
    // id: 6 is Bran and 8 is Cyr.
    TLinhaItem emprestado = LinhaItem::DinheiroDado(5, 2, TipoDinheiro::EmprestadoPara, "Bran", 20, 6);
    fonte.insere(emprestado);
    TLinhaItem ganho = LinhaItem::DinheiroRecebido(5, 2, TipoDinheiro::GanhoDe, "Cyr", 10, 8);
    fonte.insere(ganho);
    // An item row of a receiver kind names its giver in the item column.
    TLinhaItem recebido = LinhaItem::DinheiroRecebido(5, 2, TipoDinheiro::EmprestadoDe, "x", 0, 6);
    // The acquired origin makes this an item row although its ID_ITEM is a money kind. Its own
    // name says "x", so "Bran" in the grid can only come from the lookup by id.
    recebido.Set(ColItem::ORIGEM, Origem::Adquirido).Set(ColItem::ATUAL, "1");
    fonte.insere(recebido);
    TLinhaItem oculto;
    oculto.Set(ColItem::ID_PER, 5).Set(ColItem::ID_ITEM, 700).Set(ColItem::ITEM, "Espada estranha");
    // Origin X marks an item not yet identified. It has a value here so that the empty cell in the
    // grid shows the value was withheld.
    oculto.Set(ColItem::ORIGEM, "X").Set(ColItem::ATUAL, "1").Set(ColItem::VALOR, "15").Set(ColItem::CUSTOM, "<AC>1,<DN>1");
    fonte.insere(oculto);
    TLinhaItem semItem;
    // No ID_ITEM, so the row is dropped: the grid ends with the title and four rows.
    semItem.Set(ColItem::ID_PER, 5).Set(ColItem::ITEM, "vazio");
    fonte.insere(semItem);
    TMontaItens m(fonte, &pagina, &espacos, &cat);
    carrega(m, 0);
    const Grade &g = m.GradeItens();
    ASSERT_EQ(g.size(), 5);
    EXPECT_EQ(g[1][ColGrade::Nota], QStringLiteral("Emprestado para Bran"));
    EXPECT_EQ(g[2][ColGrade::Nota], QStringLiteral("Ganho de Cyr"));
    EXPECT_EQ(g[3][ColGrade::Item], QStringLiteral("Emprestado de Bran"));
    EXPECT_EQ(g[4][ColGrade::Valor], QString()); // unidentified: no value shown
    EXPECT_EQ(g[4][ColGrade::Custom], QStringLiteral("<AC>1,<DN>1"));
    EXPECT_EQ(g[4][ColGrade::Classificacao], QStringLiteral("Arma"));
    EXPECT_EQ(g[1][ColGrade::Valor], QStringLiteral("20,00"));
    // An unusable item is never offered for a slot nor listed as a weapon.
    EXPECT_EQ(espacos.chamadas, (QStringList{"Limpa", "Oferece 13 Emprestado de x", "Aplica"}));
    EXPECT_EQ(m.NomesArma(), QString());
    EXPECT_EQ(MontaItens::TextoTransferencia("7"), QStringLiteral("Pago para "));
}

TEST_F(MontaItensTest, StartingResourcesByMethod)
{
    cat.itens["704"] = {{"ITEM", "Anel"}, {"VALOR", "3"}, {"ESPACO", "Dedo"}, {"CLASSIFICACAO", "Anel"}};
    const struct {
        const char *caso;
        const char *metodo;
        const char *inicial;
        int dado;
        // In the package method this includes the price of the items: 10 plus a roll of 7 is 17,
        // and two ropes at 1 and a ring at 3 add 5. The purchase rows take those 5 out again, so
        // the balance ends at 17.
        double dinheiro; // the money row's amount
        // Purchase rows expected beside the money. "701[2]" is one row with quantity 2, and "x[3]"
        // names no item and gives none.
        int compras;
        double saldo;
    } casos[] = {
        {"fixed", "0", "<PO>40|160</PO>", 7, 75, 0, 75},
        {"an unknown method is fixed", "9", "<PO>40|160</PO>", 7, 75, 0, 75},
        {"packages", "1", "<POK>10|20</POK><ITM>701[2],704,x[3]</ITM>", 7, 17 + 2 + 3, 2, 17},
        {"packages without money", "1", "<ITM>704</ITM>", 7, 7 + 3, 1, 7},
        {"rolled", "2", "<PO>40|160</PO>", 100, 140, 0, 140},
        {"mean of min|max", "3", "<PO>40|160</PO>", 7, 100, 0, 100},
        {"one amount", "3", "<PO>55</PO>", 7, 55, 0, 55},
        // Last: the checks after the table read its rows.
        {"packages, highest roll", "1", "<POK>10|20</POK><ITM>701[2],704</ITM>", 10, 20 + 5, 2, 20},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // The fakes serve the whole table, so each case starts from an empty ledger; with rows
        // already in it no resources would be given.
        fonte.linhas.clear();
        fonte.criadas.clear();
        espacos.chamadas.clear();
        fonte.inicial = QString::fromUtf8(c.inicial);
        fonte.dado = c.dado;
        config("TpRecurso", QLatin1String(c.metodo));
        config("ValRecurso", "75");
        TMontaItens m(fonte, &pagina, &espacos, &cat);
        carrega(m, 0);
        // Money and items travel in a single request.
        ASSERT_EQ(fonte.criadas.size(), 1);
        ASSERT_EQ(fonte.linhas.size(), 1 + c.compras);
        // The money comes first, so the purchases that follow are already paid for.
        EXPECT_DOUBLE_EQ(fonte.linhas[0].Valor(), c.dinheiro);
        EXPECT_EQ(fonte.linhas[0][ColItem::ID_ITEM], QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(LinhaItem::Saldo(fonte.linhas), c.saldo);
        EXPECT_EQ(m.GradeItens().size(), 2 + c.compras);
        EXPECT_EQ(m.GradeItens()[1][ColGrade::Id], fonte.linhas[0].Id());
        // The sheet stores the balance as text with two decimals and a decimal comma: 75 becomes
        // "75,00".
        EXPECT_EQ(ficha("Persona", "ValorPO"), QString::number(c.saldo, 'f', 2).replace('.', ','));
    }
    // The package's rows as written: quantity, price × quantity, the benefits' commas kept.
    const TLinhaItem &corda = fonte.linhas[1];
    EXPECT_EQ(corda[ColItem::ITEM], QStringLiteral("Corda, 15 m"));
    EXPECT_EQ(corda[ColItem::ATUAL], QStringLiteral("2"));
    EXPECT_EQ(corda[ColItem::VALOR], QStringLiteral("2.00"));
    EXPECT_EQ(corda.Custom(), QStringLiteral("<ESC>2,<NAD>1"));
    // The request itself must use the stored form; the row above shows commas only because the
    // fake reads them back.
    EXPECT_TRUE(fonte.criadas.last().contains(QStringLiteral("<ESC>2;<NAD>1")));
    // In mode 0 a package item with a slot is put on.
    EXPECT_TRUE(espacos.chamadas.contains(QStringLiteral("Equipa 701 Corda, 15 m")));
}

TEST_F(MontaItensTest, NoResourcesUnderOtherFiltersWithoutAClassOrAfterAFailedRead)
{
    config("TpRecurso", "0");
    config("ValRecurso", "75");
    // Neither view shows the whole ledger, so an empty one under these filters must not count as a
    // new character.
    for (FiltroItens f : {FiltroItens::Atuais, FiltroItens::Dinheiro}) {
        TMontaItens m(fonte, &pagina, &espacos, &cat);
        m.filtro = f;
        carrega(m, 2);
    }
    EXPECT_TRUE(fonte.criadas.isEmpty());

    // Only the title row: no class to take the resources from.
    EstadoPersonagem().niveis = {QStringList()};
    TMontaItens semClasse(fonte, &pagina, &espacos, &cat);
    carrega(semClasse, 0);
    EXPECT_TRUE(fonte.criadas.isEmpty());

    // A failed first read is not an empty ledger.
    EstadoPersonagem().niveis = {QStringList(), QStringList{"7", "1"}};
    fonte.falhaNaLeitura = 1;
    // The loads above already read pages, so the counter restarts for the failure to hit the first
    // page of the next one.
    fonte.leiturasPagina = 0;
    fonte.fichasGravadas = 0;
    TMontaItens m(fonte, &pagina, &espacos, &cat);
    // A balance saved earlier. If the failed read were taken for an empty ledger, this would be
    // replaced.
    gravaFicha("Persona", "ValorPO", "12,00");
    carrega(m, 0);
    EXPECT_TRUE(m.Falhou());
    EXPECT_TRUE(fonte.criadas.isEmpty());
    EXPECT_EQ(fonte.fichasGravadas, 0);
    EXPECT_EQ(ficha("Persona", "ValorPO"), QStringLiteral("12,00"));
    EXPECT_FALSE(Sessao().vMontando);
    EXPECT_EQ(pagina.aguarde.last(), QStringLiteral("off"));
}

TEST_F(MontaItensTest, AFailedSecondPageSavesNothingComputedFromTheFirst)
{
    // Enough rows to need a second page, which is the one that fails. By then the first page is in
    // memory and a total over it would look plausible.
    for (int i = 0; i < MontaItens::LinhasPorLeitura + 5; ++i)
        item("702", "C", "1", 150, "S");
    gravaFicha("Persona", "PerCarga", "1,000");
    gravaFicha("Persona", "ValorPO", "12,00");
    fonte.falhaNaLeitura = 2;
    TMontaItens m(fonte, &pagina, &espacos, &cat);
    carrega(m, 0);
    EXPECT_TRUE(m.Falhou());
    EXPECT_EQ(fonte.fichasGravadas, 0);
    EXPECT_EQ(ficha("Persona", "PerCarga"), QStringLiteral("1,000"));
    EXPECT_EQ(ficha("Persona", "ValorPO"), QStringLiteral("12,00"));
    EXPECT_EQ(pagina.vezesRotulos, 0);

    // Mode 1 tells the assembly it failed.
    QVector<bool> fim;
    fonte.leiturasPagina = 0;
    // The load also runs without a page and without slots, so each use of those pointers has to
    // allow for null.
    TMontaItens a(fonte, nullptr, nullptr, &cat);
    a.fimMontagem = [&](bool ok) { fim << ok; };
    carrega(a, 1);
    // Called exactly once, even on failure, because the assembly waits for this signal to go on.
    EXPECT_EQ(fim, QVector<bool>{false});
}

// The server stops between two loads: the grid goes on showing the last rows it had,
// and the next load that ends shows what the server holds.
TEST_F(MontaItensTest, AFailedLoadLeavesTheRowsShownBefore)
{
    item("701", "C", "1", 1, "S");
    item("702", "C", "2", 1, "S");
    TMontaItens m(fonte, &pagina, &espacos, &cat);
    carrega(m, 0);
    // A copy, since the reference returned by the grid would change with the next load.
    const Grade antes = m.GradeItens();
    ASSERT_EQ(antes.size(), 3);
    // Fails twice in a row: the second failure must not lose what the first one kept.
    for (int vez = 0; vez < 2; ++vez) {
        fonte.leiturasPagina = 0;
        fonte.falhaNaLeitura = 1;
        carrega(m, 0);
        EXPECT_TRUE(m.Falhou());
        EXPECT_EQ(m.GradeItens(), antes);
    }
    item("703", "C", "1", 1, "S");
    fonte.leiturasPagina = 0;
    // With the failure off, the same loader recovers and shows the title and three rows.
    fonte.falhaNaLeitura = 0;
    carrega(m, 0);
    EXPECT_FALSE(m.Falhou());
    EXPECT_EQ(m.GradeItens().size(), 4);
}

TEST_F(MontaItensTest, TheMastersHoldResetsTheCharacterInsteadOfGivingResources)
{
    // The load can learn of the hold in two ways. A row with ID_PER 0 and this character in
    // ID_PER_MST is found before any request is sent; otherwise the server refuses the creation
    // with status 423.
    for (const bool visivel : {true, false}) {
        SCOPED_TRACE(visivel ? "the master sees the held rows" : "the server tells the player");
        fonte.linhas.clear();
        fonte.criadas.clear();
        if (visivel) {
            TLinhaItem pego = LinhaItem::ListaMestre(0, 2, LinhaItem::TItemCatalogo{700, "Espada Longa"}, false);
            pego.Set(ColItem::ID_PER_MST, 5);
            fonte.insere(pego);
        }
        fonte.status423 = !visivel;
        config("TpRecurso", "0");
        // Sheet entries that depend on held items: a worn slot, a weapon attack and its printed
        // line. The first attack is unarmed and needs no item, so it must survive the reset.
        gravaFicha("Espaco", "TorsoSobre", "Cota de Malha");
        gravaFicha("Ataques", "ATQ_01", "Ataque Desarmado|1d3");
        gravaFicha("Ataques", "ATQ_02", "Espada Longa|1d8");
        gravaFicha("Imprimir", "Ataque1", "desarmado");
        gravaFicha("Imprimir", "Ataque2", "espada");
        TMontaItens m(fonte, &pagina, &espacos, &cat);
        carrega(m, 0);
        // The refusal is an answer, not a failed read, so the load ends normally.
        EXPECT_FALSE(m.Falhou());
        // Zero requests when the held row is visible, one when only the server knows.
        EXPECT_EQ(fonte.criadas.size(), visivel ? 0 : 1);
        EXPECT_EQ(fonte.linhas.size(), visivel ? 1 : 0);
        EXPECT_EQ(ficha("Espaco", "TorsoSobre"), QString());
        EXPECT_EQ(ficha("Ataques", "ATQ_01"), QStringLiteral("Ataque Desarmado|1d3"));
        EXPECT_EQ(ficha("Ataques", "ATQ_02"), QString());
        EXPECT_EQ(ficha("Imprimir", "Ataque1"), QStringLiteral("desarmado"));
        EXPECT_EQ(ficha("Imprimir", "Ataque2"), QString());
    }
}

TEST_F(MontaItensTest, CarriedLoadCoinsAndSize)
{
    dinheiro(1, 300, "E");
    item("700", "C", "1", 15, "S");             // 2 kg weapon
    const qint64 corda = item("701", "C", "2", 2, "S"); // 5 kg each
    item("701", "V", "1", 1, "E");              // sold: not carried
    // Two ropes of 5 kg float, which gives the floating weight of 10 checked below.
    fonte.linhas[corda - 1].Set(ColItem::FLUTUA, "S");
    // Index 1 is the sword. The copy keeps its price, so the balance loses 15 twice, while its 2
    // kg go to the denied weight instead of the carried one.
    TLinhaItem negado = fonte.linhas[1];
    negado.Set(ColItem::CARGA, "N");
    fonte.insere(negado);                       // held, not in the load
    item("703", "C", "1", 20, "S");             // shield: scaled by size
    // Balance 300 - 15 - 2 + 1 - 15 - 20.
    const double balanco = 249;
    const double moedas = Uteis::CoinWeight(balanco);
    // If the coins weighed nothing, the cases with and without the option would expect the same
    // number and prove nothing.
    ASSERT_GT(moedas, 0);
    const struct {
        const char *caso;
        const char *tamanho;
        const char *cargaPO;
        FiltroItens filtro;
        // Sword 2, ropes 10 and shield 7 give 19. Size 5 doubles the shield alone, for 26; the
        // ropes and the sword keep their weight.
        double carregado;
    } casos[] = {
        {"medium, coins option absent: coins do not weigh", "4", "", FiltroItens::Todos, 2 + 10 + 7},
        {"missing size is medium", "", "False", FiltroItens::Todos, 19},
        {"large character: the shield doubles", "5", "", FiltroItens::Todos, 2 + 10 + 14},
        {"coins weigh from the balance", "4", "True", FiltroItens::Todos, 19 + moedas},
        {"coins weigh from the whole balance under Atuais", "4", "True", FiltroItens::Atuais, 19 + moedas},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        // State left by the previous case is cleared, so that its size and held ids can't answer
        // for this one.
        EstadoPersonagem().registroTamanho.clear();
        EstadoPersonagem().PerAllItm.clear();
        gravaFicha("Persona", "Tamanho", QLatin1String(c.tamanho));
        gravaFicha("Persona", "CargaPO", QLatin1String(c.cargaPO));
        TMontaItens m(fonte, &pagina, &espacos, &cat);
        m.filtro = c.filtro;
        carrega(m, 2);
        EXPECT_NEAR(m.Resultado().carregado, c.carregado, 1e-9);
        // The same under both filters, because the balance must cover the ledger and not just the
        // rows shown.
        EXPECT_NEAR(m.Resultado().saldo, balanco, 1e-9);
        EXPECT_NEAR(m.Resultado().negado, 2, 1e-9);
        EXPECT_NEAR(m.Resultado().flutuante, 10, 1e-9);
        EXPECT_NEAR(CargaAtual().carregado, c.carregado, 1e-9);
        // Written with three decimals and a comma: 19 becomes "19,000".
        EXPECT_EQ(ficha("Persona", "PerCarga"), QString::number(c.carregado, 'f', 3).replace('.', ','));
        EXPECT_EQ(ficha("Persona", "vNegada"), QStringLiteral("2,000"));
        // Each catalogue id once and in order, with money left out.
        EXPECT_EQ(EstadoPersonagem().PerAllItm, QStringLiteral("700,701,703"));
        EXPECT_EQ(m.TiposArma(), QStringLiteral("Espada"));
        EXPECT_EQ(m.NomesArma(), QStringLiteral("Espada Longa"));
    }
    EXPECT_EQ(Uteis::GetTag(CargaAtual().registroTamanho, "ATUAL"), QStringLiteral("Médio"));
}

TEST_F(MontaItensTest, CategoryFloatingPenaltyAndMarkers)
{
    // Low limits, so that the 27 kg of armour and shield end above the maximum of 15.
    cat.limites = {5, 10, 15};
    PersonagemRegras().atributos[0] = 12;
    const qint64 cota = item("702", "C", "1", 150, "S");   // 20 kg, does not float
    const qint64 escudo = item("703", "C", "1", 20, "S");  // 7 kg
    // "S" and "1" both count as floating. The damage of 21 in 30 is 70 %, marker 1 for armour; the
    // shield's 24 in 30 is 80 %, marker 4.
    fonte.linhas[cota - 1].Set(ColItem::FLUTUA, "S").Set(ColItem::PV, "21").Set(ColItem::QUEBRAR, "S|10|30|");
    fonte.linhas[escudo - 1].Set(ColItem::FLUTUA, "1").Set(ColItem::PV, "24").Set(ColItem::QUEBRAR, "S|10|30|");
    // The armour and shield in use are found by matching these names with the ledger rows, so the
    // text must equal the item's name.
    gravaFicha("Espaco", "TorsoSobre", "Cota de Malha");
    gravaFicha("Espaco", "Escudo", "Escudo Pesado");
    gravaFicha("Imprimir", "ARDInf", "x");
    config("ItensQuebram", "True");
    TMontaItens m(fonte, &pagina, &espacos, &cat);
    carrega(m, 0);
    EXPECT_EQ(m.Resultado().categoria, QStringLiteral("Acima"));
    EXPECT_EQ(pagina.rotulos.categoria, QStringLiteral("Carga Acima da Máxima (15)"));
    EXPECT_EQ(PersonagemRegras().carga, QStringLiteral("Acima"));
    EXPECT_EQ(m.Resultado().penalidadeFlutuacao, 6); // 27 kg counted as floating
    EXPECT_EQ(pagina.rotulos.carga, QStringLiteral("27,000 (Negada: 0,000)"));
    EXPECT_EQ(pagina.rotulos.armadura.imagem, 1);
    EXPECT_EQ(pagina.rotulos.escudo.imagem, 4);
    EXPECT_EQ(ficha("Imprimir", "ARDInf"), QStringLiteral("x"));
    // The worn armour and shield got their records, and the state for the attack reception.
    EXPECT_EQ(ProtecaoUsada().idArmadura, QString::number(cota));
    EXPECT_EQ(ProtecaoUsada().idEscudo, QString::number(escudo));
    EXPECT_TRUE(fonte.colunas.contains(QString::number(cota) + ":QUEBRAR=S|10|50|"));

    // Half the floating weight: medium penalty; then none. A non-player character has no markers.
    fonte.linhas[escudo - 1].Set(ColItem::FLUTUA, "N");
    // The 13 kg that remain floating lie above 10 and within 30, which is the range of the medium
    // penalty.
    cat.limites = {5, 10, 30};
    EstadoPersonagem().naoJogador = true;
    carrega(m, 0);
    EXPECT_EQ(m.Resultado().penalidadeFlutuacao, 3); // 20 floating less 7 that does not
    EXPECT_EQ(pagina.rotulos.armadura.larguraPagina, 0);
    // Now 13 is under the medium limit, so the penalty is gone, and the 27 kg carried fit the
    // light limit of 50.
    cat.limites = {50, 100, 150};
    carrega(m, 0);
    EXPECT_EQ(m.Resultado().penalidadeFlutuacao, 0);
    EXPECT_EQ(m.Resultado().categoria, QStringLiteral("Leve"));

    // Armour no longer held: hidden and its print key emptied.
    gravaFicha("Espaco", "TorsoSobre", "Cota Vendida");
    carrega(m, 0);
    EXPECT_EQ(ficha("Imprimir", "ARDInf"), QString());
}

TEST_F(MontaItensTest, AssemblyLoadFillsTheHeldTableAndSignalsTheEnd)
{
    item("700", "C", "1", 15, "S");
    item("701", "P", "1", 1, "S");
    // The quantity "1.0" must count as held, just like "1".
    item("702", "C", "1.0", 150, "S");
    dinheiro(1, 40, "E");
    // Mode 1 takes the load from the sheet. The rows would add up to 22, so the 22.5 expected
    // below can't come from a computation.
    gravaFicha("Persona", "PerCarga", "22,5");
    gravaFicha("Persona", "POTotal", "123");
    // An old entry that must be replaced, not added to.
    EstadoPersonagem().itens = {QStringList{"velho"}};
    QVector<bool> fim;
    TMontaItens m(fonte, &pagina, nullptr, &cat);
    m.fimMontagem = [&](bool ok) { fim << ok; };
    // The load must leave this flag as it found it in mode 1; the other modes end with it cleared.
    Sessao().vMontando = true; // the assembly's, kept for its later stages
    carrega(m, 1);
    EXPECT_EQ(fim, QVector<bool>{true});
    EXPECT_TRUE(Sessao().vMontando);
    ASSERT_EQ(EstadoPersonagem().itens.size(), 2); // held rows: not the lost one, not money
    EXPECT_EQ(EstadoPersonagem().itens[0].size(), 16);
    EXPECT_EQ(EstadoPersonagem().itens[1][15], QStringLiteral("Armadura Média"));
    EXPECT_EQ(EstadoPersonagem().PerAllItm, QStringLiteral("700,702"));
    EXPECT_DOUBLE_EQ(CargaAtual().carregado, 22.5);
    EXPECT_EQ(pagina.total, QStringLiteral("123"));
    // The assembly's load neither saves the sheet nor shows the wait sign.
    EXPECT_EQ(fonte.fichasGravadas, 0);
    EXPECT_TRUE(pagina.aguarde.isEmpty());
}

// A full load (the items page, a purchase) rebuilds the held-items table the attacks read,
// whatever its filter shows: a weapon bought after the character was assembled is held.
TEST_F(MontaItensTest, AFullLoadRebuildsTheHeldTableWhateverItShows)
{
    item("700", "C", "1", 15, "S");
    {
        // The first table comes from an assembly load, before the mace is bought.
        TMontaItens m(fonte, &pagina, nullptr, &cat);
        carrega(m, 1);
    }
    ASSERT_EQ(EstadoPersonagem().itens.size(), 1);
    cat.itens["41"] = {{"ITEM", "Maça Pesada"}, {"VALOR", "12"}, {"PESO", "4"}, {"CLASSIFICACAO", "Arma"},
                       {"BASE", "CC"}, {"SIMILAR", "Maça"}, {"CATEGORIA", "Uma mão"}};
    item("41", "C", "1", 12, "S");
    // A lost row, which must stay out of the held table although it is still in the ledger.
    item("702", "P", "1", 150, "S");
    for (FiltroItens filtro : {FiltroItens::Todos, FiltroItens::Atuais, FiltroItens::Dinheiro}) {
        SCOPED_TRACE(int(filtro));
        // Emptied so that a table left by the previous filter can't pass for a rebuilt one.
        EstadoPersonagem().itens.clear();
        TMontaItens m(fonte, &pagina, nullptr, &cat);
        // The money view shows no weapons at all, yet the held table must list them, so it has to
        // be built from the ledger and not from the grid.
        m.filtro = filtro;
        carrega(m, 0);
        QStringList nomes;
        for (const QStringList &h : EstadoPersonagem().itens) {
            EXPECT_EQ(h.size(), 16);
            nomes << h.value(2);
        }
        EXPECT_EQ(nomes, QStringList({"Espada Longa", QString::fromUtf8("Maça Pesada")})) << "held, not lost";
        EXPECT_EQ(EstadoPersonagem().itens.value(1).value(15), QStringLiteral("Arma"));
        EXPECT_TRUE(Uteis::ListContains("41", EstadoPersonagem().PerAllItm, true, false, true));
    }
}

// The weapons carried are the character's attacks: the assembly's load lists each one not
// yet in the attack list, once; a weapon no longer held (sold) is not added.
TEST_F(MontaItensTest, CarriedWeaponsBecomeAttackRowsOnce)
{
    // The two-handed category gives this bow the hand code "Duas", while the sword, with no
    // default of its own, gets the first code, "Hábil".
    cat.itens["95"] = {{"ITEM", "Arco Curto"}, {"VALOR", "30"}, {"PESO", "1"}, {"CLASSIFICACAO", "Arma"},
                       {"BASE", "AD"}, {"SIMILAR", "Arco Curto"}, {"CATEGORIA", "Duas Mãos"}};
    cat.itens["41"] = {{"ITEM", "Adaga"}, {"VALOR", "2"}, {"PESO", "0,5"}, {"CLASSIFICACAO", "Arma"},
                       {"BASE", "CC"}, {"SIMILAR", "Adaga"}, {"CATEGORIA", "Leve"}};
    item("700", "C", "1", 15, "S");
    item("95", "C", "1", 30, "S");
    // Sold, with a current quantity of 0, so it must not become an attack.
    item("41", "V", "1", 2, "E");
    gravaFicha("Ataques", "QTD", "1");
    gravaFicha("Ataques", "ATQ_01", "727|Ataque Desarmado|Hábil|BA||||");
    // The second pass finds both weapons already listed. The count staying at 3 shows that nothing
    // is added twice.
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        TMontaItens m(fonte, &pagina, nullptr, &cat);
        carrega(m, 1);
        EXPECT_EQ(ficha("Ataques", "QTD"), QStringLiteral("3"));
        EXPECT_EQ(ficha("Ataques", "ATQ_01"), QStringLiteral("727|Ataque Desarmado|Hábil|BA||||"));
        EXPECT_EQ(ficha("Ataques", "ATQ_02"), QStringLiteral("700|Espada Longa|Hábil|BA||||"));
        EXPECT_EQ(ficha("Ataques", "ATQ_03"), QStringLiteral("95|Arco Curto|Duas|BA||||"));
    }
}

// A weapon bought while the character is open becomes an attack at once: the full load that
// adds its row asks for the attacks to be computed again, once, after the load; a load that
// adds nothing asks nothing.
TEST_F(MontaItensTest, AFullLoadThatAddsAWeaponAsksForTheAttacksAgain)
{
    cat.itens["44"] = {{"ITEM", QString::fromUtf8("Maça Leve")}, {"VALOR", "5"}, {"PESO", "2"}, {"CLASSIFICACAO", "Arma"},
                       {"BASE", "CC"}, {"SIMILAR", QString::fromUtf8("Maça")}, {"CATEGORIA", "Leve"}};
    item("700", "C", "1", 15, "S");
    gravaFicha("Ataques", "QTD", "1");
    gravaFicha("Ataques", "ATQ_01", "727|Ataque Desarmado|Hábil|BA||||");
    int pedidos = 0;
    // Starts as true so that the later check passes only if the callback ran and saw the load
    // finished.
    bool emAndamento = true;
    const auto carregaTudo = [&] {
        TMontaItens m(fonte, &pagina, nullptr, &cat);
        // The request must wait for the end of the load, because computing the attacks reads the
        // held table that the load rebuilds.
        m.armasNovas = [&] {
            ++pedidos;
            emAndamento = m.EmAndamento();
        };
        carrega(m, 0);
    };
    carregaTudo();
    EXPECT_EQ(pedidos, 1) << "the longsword held is new to the list";
    EXPECT_FALSE(emAndamento) << "asked once the load is over";
    carregaTudo();
    // A new loader with the same ledger stays silent, so the decision rests on the saved attack
    // list and not on the loader's memory.
    EXPECT_EQ(pedidos, 1) << "nothing new";
    // The mace bought from a shop.
    item("44", "C", "1", 5, "S");
    carregaTudo();
    EXPECT_EQ(pedidos, 2);
    EXPECT_EQ(ficha("Ataques", "ATQ_03"), QString::fromUtf8("44|Maça Leve|Hábil|BA||||"));
}

TEST_F(MontaItensTest, CoinsOptionWritesTheKeyReloadsAndSaves)
{
    dinheiro(1, 10000, "E");
    TMontaItens m(fonte, &pagina, &espacos, &cat);
    // Writes the key, saves the sheet and starts a reload, but returns before the reload has run;
    // the caller's ticks must finish it.
    MontaItens::CargaPO(m, true);
    EXPECT_EQ(ficha("Persona", "CargaPO"), QStringLiteral("True"));
    EXPECT_TRUE(m.EmAndamento());
    EXPECT_EQ(fonte.fichasGravadas, 1);
    while (m.EmAndamento())
        m.Tick();
    // The ledger holds nothing but money, so the carried load is the weight of the coins alone.
    EXPECT_NEAR(m.Resultado().carregado, Uteis::CoinWeight(10000), 1e-9);
    // Ten thousand gold pieces are 200 pounds of coins, about 90,7 kg.
    EXPECT_NEAR(m.Resultado().carregado, 90.72, 0.01);
    EXPECT_EQ(ficha("Persona", "PerCarga"), QStringLiteral("90,718"));

    // Ignored while a load runs or the window is being built.
    m.MontaItem(0);
    MontaItens::CargaPO(m, false);
    EXPECT_EQ(ficha("Persona", "CargaPO"), QStringLiteral("True"));
}

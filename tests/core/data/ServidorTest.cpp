/*
 * Tests the client side of the server link against a fake server inside the test process, which
 * records each request and answers through a handler the test sets. Calls go through the module's
 * proxy or the Uteis functions, and a test then compares the recorded path, body and headers with
 * what it expects. The session holds the address, token and campaign, and it is global, as are the
 * look-up cache and the hooks, so the fixture sets or clears them around each test. Local tables
 * come from the database of the base fixture, which shows which calls stay off the network.
 */
#include "CanalServidor.h"
#include "Consulta.h"
#include "FalhaLigacao.h"
#include "FakeServer.h"
#include "Fixture.h"
#include "ServerCall.h"
#include "Sessao.h"
#include "Tags.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>

namespace {

// A local rules database and a fake application server; the session points at it.
class Servidor : public BancoLocal {
protected:
    FakeServer srv;

    void SetUp() override
    {
        // The base comes first because it makes the database and the module that the calls go
        // through.
        BancoLocal::SetUp();
        ASSERT_TRUE(srv.isListening());
        Sessao().vServidor = srv.endereco();
        // The fake accepts any token; only a handler that looks at the header cares about it.
        Sessao().vToken = "tok123";
        Uteis::LimpaCacheLookup();
        Uteis::TestDebugText().clear();
    }
    void TearDown() override
    {
        Sessao().vToken.clear();
        Sessao().vID_CMP.clear();
        Sessao().vVTTAberto = false;
        // The sender set by a test can hold references to its local variables, so it must not
        // outlive the test.
        Uteis::SetVttLogSender(nullptr);
        BancoLocal::TearDown();
    }
    // Asks the global module each time, so after a rebuild it gives the new module's proxy.
    TMetodosClient *proxy() { return FrmModulo->MetodosClient(); }
    // Runs f and returns the message of the server error it throws. With no error it returns a
    // fixed text, so that a comparison fails legibly; exceptions of other types pass through.
    QString erroDe(const std::function<void()> &f)
    {
        try {
            f();
        } catch (const EServidor &e) {
            return e.mensagem();
        }
        return "(sem erro)";
    }
};

}

// Each method posts its parameters, in order and typed, to its own path with the token.
TEST_F(Servidor, MethodsPostTheirParameters)
{
    // Answers with the JSON type that each method reads: a number, a boolean, a null, or a text
    // that repeats the method's name.
    srv.handler = [](const Pedido &p) {
        const QString m = p.nomeMetodo();
        if (m == "Gravar" || m == "GetID" || m == "GetCanal")
            return Resposta::resultado(41);
        if (m == "Exec" || m == "Delete" || m == "ImpPDF")
            return Resposta::resultado(true);
        if (m == "LogTurnos" || m == "LogCMP" || m == "Sair")
            return Resposta::resultado(QJsonValue());
        return Resposta::resultado("texto " + m);
    };
    // Each case wraps its call so that the result becomes text: a true from Exec is compared as
    // "1", and a method with no result gives "-".
    struct Caso {
        std::function<QString(TMetodosClient *)> chama;
        const char *metodo;
        const char *parametros;
        const char *resultado;
    } casos[] = {
        {[](auto *c) { return c->Select("ID,NOME", "campanha", "campanha", "ID = 01", "5,20"); }, "Select",
         R"(["ID,NOME","campanha","campanha","ID = 01","5,20"])", "texto Select"},
        {[](auto *c) { return QString::number(c->Gravar("logins", "usuario", "0", "A,B", QStringList{"x,y", "O'K"})); },
         "Gravar", R"(["logins","usuario","0","A,B",["x,y","O'K"]])", "41"},
        {[](auto *c) { return QString::number(c->Gravar("comum", "t", "3", "A", QString("v"))); }, "Gravar",
         R"(["comum","t","3","A","v"])", "41"},
        {[](auto *c) { return QString::number(c->Exec("delete from campanha.alvos where ID_CMP = 07")); }, "Exec",
         R"(["delete from campanha.alvos where ID_CMP = 07"])", "1"},
        {[](auto *c) { return QString::number(c->GetID("logins", "usuario", "EMAIL", "a@b")); }, "GetID",
         R"(["logins","usuario","EMAIL","a@b"])", "41"},
        {[](auto *c) { return c->GetNome("comum", "sidequest", "RESUMO", "4"); }, "GetNome",
         R"(["comum","sidequest","RESUMO","4"])", "texto GetNome"},
        {[](auto *c) { return c->Listar("campanha", "personagem", "NOME", "ID_USU = 02"); }, "Listar",
         R"(["campanha","personagem","NOME","ID_USU = 02"])", "texto Listar"},
        {[](auto *c) { return c->GetSession(); }, "GetSession", "[]", "texto GetSession"},
        {[](auto *c) { return c->EnviarEmail("", "a@b", "Assunto", "Corpo"); }, "EnviarEmail",
         R"(["","a@b","Assunto","Corpo"])", "texto EnviarEmail"},
        {[](auto *c) { return c->CallBack("E", "MST", "12", "0", "|RSP|DN|"); }, "CallBack",
         R"(["E","MST","12","0","|RSP|DN|"])", "texto CallBack"},
        {[](auto *c) { c->LogTurnos("12", "Ragnar", "rolou 20"); return QString("-"); }, "LogTurnos",
         R"(["12","Ragnar","rolou 20"])", "-"},
        {[](auto *c) { c->LogCMP("12", "Ana", "Ragnar", "entrou"); return QString("-"); }, "LogCMP",
         R"(["12","Ana","Ragnar","entrou"])", "-"},
        {[](auto *c) { return QString::number(c->GetCanal(12)); }, "GetCanal", "[12]", "41"},
        {[](auto *c) { return c->Entrar("a@b", "segredo"); }, "Entrar", R"(["a@b","segredo"])", "texto Entrar"},
    };
    for (const auto &c : casos) {
        // Emptied for each case, so a size of 1 proves that one call makes exactly one request.
        srv.pedidos.clear();
        EXPECT_EQ(c.chama(proxy()), QString::fromUtf8(c.resultado)) << c.metodo;
        ASSERT_EQ(srv.pedidos.size(), 1) << c.metodo;
        const Pedido &p = srv.pedidos[0];
        EXPECT_EQ(p.metodo, "POST");
        EXPECT_EQ(p.caminho, QByteArray("/datasnap/rest/TMetodos/") + c.metodo);
        // The raw bytes are compared, so the types count too: the channel number 12 must go out as
        // [12], not ["12"], and a list of values as a nested array.
        EXPECT_EQ(p.corpo, QByteArray(c.parametros)) << c.metodo;
        EXPECT_EQ(p.cabecalhos.value("authorization"), "Bearer tok123");
    }
    // One proxy for the whole module, keeping each method it has used.
    EXPECT_EQ(proxy(), FrmModulo->MetodosClient());
    // There are 14 cases, but Gravar appears twice, once with a list and once with plain text,
    // which leaves 13 distinct methods.
    EXPECT_EQ(proxy()->Preparados(), 13);
}

TEST_F(Servidor, ServerErrorsReachTheCaller)
{
    // The handler tells the two refusals apart by the header alone: without it 401, with it 400.
    srv.handler = [](const Pedido &p) {
        if (p.cabecalhos.value("authorization").isEmpty())
            return Resposta::erro(401, "Sessão inválida ou expirada");
        return Resposta::erro(400, "Tabela desconhecida: xpto");
    };
    const QString m = erroDe([&] { proxy()->Select("ID", "xpto", "comum", "", ""); });
    EXPECT_EQ(m, "Tabela desconhecida: xpto");
    // The same proxy is used after the token is emptied, so the token has to be read at each call
    // and not kept from the first.
    Sessao().vToken.clear();
    try {
        proxy()->Select("ID", "usuario", "logins", "", "");
        FAIL();
    } catch (const EServidor &e) {
        EXPECT_EQ(e.status(), 401);
        EXPECT_EQ(e.mensagem(), "Sessão inválida ou expirada");
        EXPECT_FALSE(e.conexao());
    }
    // With no token the header is left out altogether, not sent empty.
    EXPECT_FALSE(srv.pedidos.last().cabecalhos.contains("authorization"));
}

// Named methods go over the same link, with the current token, and answer "result";
// while a fake is set nothing reaches the link.
TEST_F(Servidor, ServerCallAnswersTheResultOrThrowsAndYieldsToAFake)
{
    // Echoes the first parameter with a mark added, so the test sees that the arguments went out
    // and the result came back.
    srv.handler = [](const Pedido &p) {
        if (p.nomeMetodo() == "Recusa")
            return Resposta::erro(409, "Já existe");
        return Resposta::resultado(p.parametros().at(0).toString() + "!");
    };
    EXPECT_EQ(Uteis::ServerCall("Eco", {"oi"}).toString(), "oi!");
    EXPECT_EQ(srv.pedidos.last().nomeMetodo(), "Eco");
    EXPECT_EQ(srv.pedidos.last().cabecalhos.value("authorization"), "Bearer tok123");
    try {
        Uteis::ServerCall("Recusa");
        FAIL();
    } catch (const EServidor &e) {
        EXPECT_EQ(e.status(), 409);
        EXPECT_EQ(e.mensagem(), "Já existe");
    }

    // The count is taken before the fake is set; finding it unchanged at the end shows that the
    // call made no request.
    const qsizetype antes = srv.pedidos.size();
    QStringList chamados;
    // The fake writes to a local list through a reference, so it is removed again before the test
    // ends.
    Uteis::SetServerCallFake([&](const QString &metodo, const QJsonArray &) -> QJsonValue {
        chamados << metodo;
        return 5;
    });
    EXPECT_EQ(Uteis::ServerCall("Qualquer").toInt(), 5);
    Uteis::SetServerCallFake(nullptr);
    EXPECT_EQ(chamados, QStringList{"Qualquer"});
    EXPECT_EQ(srv.pedidos.size(), antes);
}

// Failures of the link say so in Portuguese only, in the words on which the program-wide
// handler and the message dialog hand them to the server-away notice.
TEST_F(Servidor, LinkFailuresAreConnectionLike)
{
    // The missing first letter of "onnection" lets one search catch both the capital and the small
    // form.
    auto semelhante = [](const QString &m) {
        return Uteis::FalhaLigacao::Eh(m) && !m.contains("onnection") && !m.contains("error", Qt::CaseInsensitive);
    };
    // The server takes the request and stays silent, so only the client's own time limit can end
    // the call.
    srv.handler = [](const Pedido &) { return Resposta{0, {}, Resposta::Silencio}; };
    // Set on the current module's connection, and kept for the calls below until the module is
    // rebuilt.
    FrmModulo->Conexao()->CommunicationTimeout = 300;
    QElapsedTimer t;
    t.start();
    QString m = erroDe([&] { proxy()->GetSession(); });
    EXPECT_EQ(m, Uteis::FalhaLigacao::SemResposta());
    EXPECT_LT(t.elapsed(), 5000);

    // The connection is closed without a single byte of answer.
    srv.handler = [](const Pedido &) { return Resposta{0, {}, Resposta::Fecha}; };
    m = erroDe([&] { proxy()->GetSession(); });
    EXPECT_TRUE(semelhante(m)) << m.toStdString();

    // The header promises 5 bytes and only 2 follow. The status is 200, yet a body cut short has
    // to be a failure and not a result.
    srv.handler = [](const Pedido &) { return Resposta{0, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nxx", Resposta::Bruta}; };
    m = erroDe([&] { proxy()->GetSession(); });
    EXPECT_TRUE(semelhante(m)) << m.toStdString();

    // A complete 200 answer that is not JSON, as some other web server might give, has a message
    // of its own.
    srv.handler = [](const Pedido &) { return Resposta{200, "<html>não é JSON</html>"}; };
    m = erroDe([&] { proxy()->GetSession(); });
    EXPECT_EQ(m, Uteis::FalhaLigacao::Invalida());

    // A server on its way down answers every call with 503: the same as a server away.
    srv.handler = [](const Pedido &) { return Resposta::erro(503, "Servidor encerrando. Tente novamente em instantes."); };
    try {
        proxy()->GetSession();
        // Unlike FAIL, this does not leave the test, so the checks further down still run.
        ADD_FAILURE() << "no failure";
    } catch (const EServidor &e) {
        // A 503 counts as a connection failure although the server answered, unlike the 400 and
        // 401 tested above.
        EXPECT_TRUE(e.conexao());
        EXPECT_TRUE(Uteis::FalhaLigacao::Eh(e.mensagem())) << e.mensagem().toStdString();
    }

    // A closed port; then the rebuilt module connects afresh to a live one.
    QTcpServer fechado;
    ASSERT_TRUE(fechado.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = fechado.serverPort();
    fechado.close();
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(porta);
    // The module is rebuilt after each change of address, so the call starts on a new connection.
    Uteis::RecriaModulo();
    m = erroDe([&] { Uteis::ServerSession(); });
    EXPECT_EQ(m, Uteis::FalhaLigacao::Conexao());
    Sessao().vServidor = srv.endereco();
    srv.handler = [](const Pedido &) { return Resposta::resultado("<1><127.0.0.1:5>"); };
    Uteis::RecriaModulo();
    EXPECT_EQ(Uteis::ServerSession(), "<1><127.0.0.1:5>");
}

TEST_F(Servidor, FacadeRoutesBySchema)
{
    // The fake returns exactly what the local file gives for this row, so both routes can be
    // compared as text.
    srv.handler = [](const Pedido &) {
        return Resposta::resultado("<Reg_0001><ID>5</ID><CLASSE>Guerreiro</CLASSE></Reg_0001>     \r");
    };
    // The schema name is matched without regard to case, and dados makes no request.
    const QString local = Uteis::SelectRows("DADOS", "classe", "ID,CLASSE", "ID = 05", "");
    EXPECT_TRUE(srv.pedidos.isEmpty());
    EXPECT_EQ(Uteis::SelectRows("Campanha", "classe", "ID,CLASSE", "ID = 05", ""), local);
    ASSERT_EQ(srv.pedidos.size(), 1);
    // The facade takes schema, table, columns, but the wire order is columns, table, schema. The
    // schema keeps the case in which it was given.
    EXPECT_EQ(srv.pedidos[0].corpo, R"(["ID,CLASSE","classe","Campanha","ID = 05",""])");

    // An empty list can match nothing, so the answer is empty text without asking either source,
    // even with an order clause or spaces around.
    for (const char *vazia : {"ID in () order by 1", "ID IN ( )"}) {
        EXPECT_EQ(Uteis::SelectRows("campanha", "personagem", "ID", vazia, ""), "");
        EXPECT_EQ(Uteis::SelectRows("dados", "classe", "ID", vazia, ""), "");
    }
    // Still the one request from before the loop: the empty lists did not reach the server.
    EXPECT_EQ(srv.pedidos.size(), 1);
    EXPECT_EQ(Uteis::RecordCount(Uteis::SelectRows("dados", "classe", "ID", "ID in (1)", "")), 1);

    srv.handler = [](const Pedido &) { return Resposta::resultado("3#Fogo|5#Gelo|"); };
    // With true the IDs are dropped and each name ends in a comma; with false the text stays as
    // the server sent it.
    EXPECT_EQ(Uteis::ListRows("comum", "elemento", "NOME", "", true), "Fogo,Gelo,");
    EXPECT_EQ(Uteis::ListRows("comum", "elemento", "NOME", "", false), "3#Fogo|5#Gelo|");
    EXPECT_EQ(Uteis::ListRows("dados", "classe", "CLASSE", "ID = 5", true), "Guerreiro,");
    EXPECT_EQ(Uteis::ListRows("dados", "classe", "CLASSE", "ID = 99", true), "");
    // Only the ID goes: further columns stay joined by #.
    EXPECT_EQ(Uteis::ListRows("dados", "classe", "CLASSE,DV", "ID = 5", true), "Guerreiro#d10,");
}

TEST_F(Servidor, ServerSaveSendsValuesAsAList)
{
    srv.handler = [](const Pedido &) { return Resposta::resultado(88); };
    // A plain text is split at its commas into one value for each column, and "Null" travels as
    // ordinary text.
    EXPECT_EQ(Uteis::ServerSave("campanha", "itens", "0", "NOME,QTD,OBS", "Corda,2,Null"), 88);
    EXPECT_EQ(srv.pedidos.last().corpo, R"(["campanha","itens","0","NOME,QTD,OBS",["Corda","2","Null"]])");
    // A value with a comma of its own has to be given as a list, which is passed on unsplit.
    EXPECT_EQ(Uteis::ServerSave("campanha", "itens", "88", "OBS", QStringList{"com, vírgula e 'aspas'"}), 88);
    EXPECT_EQ(srv.pedidos.last().parametros().at(4).toArray().at(0).toString(), "com, vírgula e 'aspas'");
    srv.handler = [](const Pedido &) { return Resposta::resultado(true); };
    EXPECT_TRUE(Uteis::ServerExec("update campanha.campanha Set LOG = '' where ID = 01"));
}

// Local rules look-ups are kept for the run; server look-ups always ask again, so a
// row another copy inserted is seen.
TEST_F(Servidor, LookupCaches)
{
    // The handler reads this variable by reference, so changing it from 0 to 9 plays the part of
    // another copy inserting the row.
    int id = 0;
    srv.handler = [&](const Pedido &p) {
        if (p.nomeMetodo() == "GetID")
            return Resposta::resultado(id);
        return Resposta::resultado(id ? "Ana" : "");
    };
    for (const char *banco : {"logins", "comum", "campanha"}) {
        id = 0;
        EXPECT_EQ(Uteis::LookupID(banco, "usuario", "email", "a@b"), 0);
        id = 9;
        EXPECT_EQ(Uteis::LookupID(banco, "usuario", "email", "a@b"), 9) << banco;
        EXPECT_EQ(Uteis::LookupName(banco, "usuario", "usuario", "9"), "Ana");
    }
    // The column name is sent in upper case even though the test gave it in lower case.
    EXPECT_EQ(srv.pedidos.last().corpo, R"(["campanha","usuario","USUARIO","9"])");
    // None of the three server schemas left an entry behind.
    EXPECT_EQ(Uteis::TamanhoCacheLookup(), 0);

    EXPECT_EQ(Uteis::LookupName("dados", "CLASSE", "classe", "5"), "Guerreiro");
    // Changes the row behind the cache's back; the old name that follows proves the answer comes
    // from memory, and that case does not matter in schema, table or column.
    EXPECT_TRUE(FrmModulo->ExecDD("update classe set CLASSE = 'Lutador' where ID = 5"));
    EXPECT_EQ(Uteis::LookupName("Dados", "classe", "CLASSE", "5"), "Guerreiro");
    EXPECT_EQ(Uteis::LookupID("dados", "classe", "CLASSE", "Guerreiro"), 5); // from the name's entry
    EXPECT_EQ(Uteis::LookupName("dados", "classe", "DESCRICAO", "5"), "Luta"); // a cache of its own
    EXPECT_EQ(Uteis::LookupName("dados", "classe", "CLASSE", "77"), "");
    EXPECT_TRUE(FrmModulo->ExecDD("insert into classe (ID, CLASSE) values (77, 'Monge')"));
    EXPECT_EQ(Uteis::LookupName("dados", "classe", "CLASSE", "77"), ""); // not found is kept too
    // The size is compared around the loop: 0, empty and non-numeric IDs are answered with empty
    // text without leaving an entry.
    const int antes = Uteis::TamanhoCacheLookup();
    for (const char *nada : {"0", "", "abc"})
        EXPECT_EQ(Uteis::LookupName("dados", "classe", "CLASSE", nada), "");
    EXPECT_EQ(Uteis::TamanhoCacheLookup(), antes);
    // Working tables are never kept.
    EXPECT_TRUE(FrmModulo->ExecDD("insert into beneficios (ID, ID_PM) values (3, 'PDJ_1')"));
    EXPECT_EQ(Uteis::LookupName("dados", "beneficios", "ID_PM", "3"), "PDJ_1");
    EXPECT_TRUE(FrmModulo->ExecDD("update beneficios set ID_PM = 'PDJ_2'"));
    EXPECT_EQ(Uteis::LookupName("dados", "beneficios", "ID_PM", "3"), "PDJ_2");
}

// A look-up whose statement failed is not kept: once the table is there, it is read.
TEST_F(Servidor, FailedLocalLookupIsNotCached)
{
    // The fixture makes no raca table, so these three statements fail. A failure gives the same
    // empty answer as an ordinary miss, but only the miss may be kept.
    EXPECT_EQ(Uteis::LookupName("dados", "raca", "RACA", "3"), "");
    EXPECT_EQ(Uteis::LookupName("dados", "raca", "DESCRICAO", "3"), "");
    EXPECT_EQ(Uteis::LookupID("dados", "raca", "RACA", "Anão"), 0);
    // A kept failure would hide the rows inserted next, because the names would go on being empty.
    EXPECT_EQ(Uteis::TamanhoCacheLookup(), 0);
    EXPECT_TRUE(FrmModulo->ExecDD("create table raca (ID integer primary key, RACA text, DESCRICAO text)"));
    EXPECT_TRUE(FrmModulo->ExecDD("insert into raca values (3, 'Anão', 'Robusto')"));
    EXPECT_EQ(Uteis::LookupName("dados", "raca", "RACA", "3"), "Anão");
    EXPECT_EQ(Uteis::LookupName("dados", "raca", "DESCRICAO", "3"), "Robusto");
    EXPECT_EQ(Uteis::LookupID("dados", "raca", "RACA", "Anão"), 3);
}

TEST_F(Servidor, ChannelAndLogs)
{
    // Only a fetch, CallBack with R, gets a command and its sender; everything else gets a null
    // result.
    srv.handler = [](const Pedido &p) {
        const QJsonArray a = p.parametros();
        if (p.nomeMetodo() == "CallBack" && a.at(0).toString() == "R")
            return Resposta{200, R"({"result":"|VTT|IMG|http:\\/\\/x\\/a.png|","sender":{"id":"7","mestre":true}})"};
        return Resposta::resultado(QJsonValue());
    };
    Sessao().vID_CMP = "12";
    TRemetente remetente;
    // JSON decoding turns each double backslash into one, so the slashes are still escaped here.
    // SendCallBack passes the text on as it is.
    EXPECT_EQ(Uteis::SendCallBack("R", "PDJ", "12", "3", "", &remetente), "|VTT|IMG|http:\\/\\/x\\/a.png|");
    EXPECT_TRUE(remetente.valido);
    EXPECT_EQ(remetente.idUsuario, "7");
    EXPECT_TRUE(remetente.mestre);

    // Text already in the buffer is kept, and the call is added behind it: first the addressing,
    // then the command.
    Uteis::TestDebugText() = "Teste\r";
    Uteis::SendCallBack("E", "MST", "12", "0", "|RSP|TST|");
    EXPECT_EQ(Uteis::TestDebugText(), "Teste\rCallBack: TP: E DEST: MST ID_GRP: 12 ID_DEST: 0\rCALL: |RSP|TST|");
    Uteis::TestDebugText().clear();

    int vtt = 0;
    Uteis::SetVttLogSender([&] { ++vtt; });
    const qsizetype n = srv.pedidos.size();
    // An empty text, or campaign 0 on the next line, is dropped before it reaches the server.
    Uteis::LogCampaign("12", "Ana", "Ragnar", "");
    Uteis::LogCampaign("0", "Ana", "Ragnar", "x");
    EXPECT_EQ(srv.pedidos.size(), n);
    Uteis::LogCampaign("12", "Ana", "Ragnar", "entrou");
    EXPECT_EQ(srv.pedidos.last().corpo, R"(["12","Ana","Ragnar","entrou"])");
    Uteis::LogTurn("Ragnar", "rolou 20"); // tabletop closed: logs, tells no board
    EXPECT_EQ(srv.pedidos.last().corpo, R"(["12","Ragnar","rolou 20"])");
    EXPECT_EQ(vtt, 0);
    Sessao().vVTTAberto = true;
    Uteis::LogTurn("Ragnar", "rolou 3");
    // The board is told only while the tabletop is open, and once for each logged turn.
    EXPECT_EQ(vtt, 1);
    // Outside a campaign the turn is neither posted nor told to the board, even though the
    // tabletop is still open.
    for (const char *fora : {"", "0"}) {
        Sessao().vID_CMP = fora;
        Uteis::LogTurn("Ragnar", "rolou 4");
    }
    EXPECT_EQ(vtt, 1);
    // Three requests went out: "entrou", "rolou 20" and "rolou 3".
    EXPECT_EQ(srv.pedidos.size(), n + 3);
}

// The channel's pollers fetch through the module's sink: the command with its slashes
// restored and the sender of that answer, and the copy's receipt on every fetch.
TEST_F(Servidor, ChannelSinkFetchesWithTheSenderAndAReceipt)
{
    // Buscar goes through this sink, so without it the checks below would mean nothing.
    ASSERT_NE(Canal::Sink(), nullptr);
    srv.handler = [](const Pedido &) {
        return Resposta{200, R"({"result":"|VTT|IMG|a\\/b|","sender":{"id":"4","mestre":false},"id":"31"})"};
    };
    Sessao().vID_CMP = "12";
    // The campaign is not passed in; it comes from the session and shows up as the third
    // parameter, 12.
    const TRecebido r = Canal::Buscar("PDJ", "3");
    EXPECT_EQ(r.texto, "|VTT|IMG|a/b|");
    EXPECT_EQ(r.remetente.idUsuario, "4");
    EXPECT_FALSE(r.remetente.mestre);
    const QJsonArray primeira = srv.pedidos.last().parametros();
    // A fetch through the sink sends the five usual CallBack parameters and two more: a non-empty
    // text that stays the same from fetch to fetch, and the ID of the last command received.
    ASSERT_EQ(primeira.size(), 7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(primeira.at(i), (QJsonArray{"R", "PDJ", "12", "3", ""}).at(i)) << i;
    EXPECT_FALSE(primeira.at(5).toString().isEmpty());
    // Nothing has been received yet, so there is nothing to confirm.
    EXPECT_EQ(primeira.at(6), "");

    // The next fetch confirms 31; the server handing 31 out again runs nothing.
    srv.handler = [n = 0](const Pedido &) mutable {
        if (n++ == 0)
            return Resposta{200, R"({"result":"|VTT|IMG|a\\/b|","sender":{"id":"4","mestre":false},"id":"31"})"};
        return Resposta::resultado("");
    };
    const qsizetype antes = srv.pedidos.size();
    // One Buscar makes two requests: the repeated 31 is dropped, and the channel is asked again at
    // once.
    EXPECT_EQ(Canal::Buscar("PDJ", "3").texto, "");
    ASSERT_EQ(srv.pedidos.size(), antes + 2);
    for (qsizetype i = antes; i < antes + 2; ++i) {
        EXPECT_EQ(srv.pedidos[i].parametros().at(5), primeira.at(5));
        // Both requests confirm 31, since the repeat brought nothing newer.
        EXPECT_EQ(srv.pedidos[i].parametros().at(6), "31");
    }
}

// A timer that rebuilds the data module while a call waits for its answer must not pull
// the connection from under it: the waiting call fails as a connection error and the old
// module goes only after it has returned.
TEST_F(Servidor, RebuildWhileACallWaits)
{
    // Only GetNome gets no answer, so that call is still waiting when the timer fires; the others
    // work as usual.
    srv.handler = [](const Pedido &p) {
        if (p.nomeMetodo() == "GetNome")
            return Resposta{200, {}, Resposta::Silencio};
        return Resposta::resultado("ok");
    };
    TFrmModulo *antigo = FrmModulo;
    // Turns null by itself when the old module is destroyed, so the test can check for that
    // without touching freed memory.
    QPointer<TFrmModulo> vigia(antigo);
    // It fires from within the waiting call, because that call runs Qt events until its answer
    // comes.
    QTimer::singleShot(100, [] { Uteis::RecriaModulo(); });
    bool conexao = false;
    try {
        // Called through the saved pointer, since the global one is replaced during the call.
        antigo->MetodosClient()->GetNome("campanha", "campanha", "NOME", "1");
    } catch (const EServidor &e) {
        conexao = e.conexao();
    }
    EXPECT_TRUE(conexao);
    EXPECT_NE(FrmModulo, antigo);
    // A deferred delete is normally carried out by an event loop, and none is running in the test
    // body, so the pending ones are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vigia.isNull());
    // The replacement module has a working link of its own to the same server.
    EXPECT_EQ(proxy()->Select("ID", "campanha", "campanha", "", ""), QString("ok"));
}

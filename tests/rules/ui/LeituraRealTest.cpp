// The reading page through the real query facade: its main row from the local rules
// database, and entry pictures from a real tavro-server, of which only web addresses are
// ever loaded; a file or script address the table holds shows no picture.
#include "AberturaDescricao.h"
#include "FrmModulo.h"
#include "Loja.h"
#include "MontaLeitura.h"
#include "Pagina.h"
#include "PaginaLeitura.h"
#include "ServerHarness.h"
#include "Sessao.h"
#include "TabelasRegras.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace Descricoes;

namespace {

// Encodes a small red square as PNG in memory. The test puts these bytes behind a web address, in
// a local file and in a data address, so each of the three leads to a picture that could be drawn.
// It then builds pages through the facade, shows them in the reading view and counts what was
// fetched. After that it writes rules tables to a local SQLite file and reads a help topic and a
// class page from it.
QByteArray png()
{
    QImage img(8, 8, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    img.fill(Qt::red);
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    img.save(&b, "PNG");
    return dados;
}

}

TEST(LeituraReal, PagesReadThroughTheFacade)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath("local.png");
    {
        // The block closes the file, so its bytes are on disk before any page could refer to it.
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(png());
    }
    test::Loja loja;
    loja.arquivos["/espada.png"] = {200, png(), -1, "image/png"};

    test::Server server;
    server.addAccount("leitor@example.com", "Leitor", "senha-l");
    const std::string token = test::signIn(server.port(), "leitor@example.com", "senha-l");
    ASSERT_FALSE(token.empty());
    const std::string web = (loja.endereco() + "/espada.png").toStdString();
    // Rows 1 to 4 hold a file, a script, a web and a data address. The file and the data address
    // carry a valid picture, so an empty view means the address was refused, not that the picture
    // was broken.
    server.sql("INSERT INTO imagens.arma (ID, IMAGEM) VALUES (1, 'file://" + arquivo.toStdString() + "'), "
               "(2, 'javascript:alert(1)'), (3, '" + web + "'), (4, 'data:image/png;base64,"
               + png().toBase64().toStdString() + "')");

    Sessao() = TSessao{};
    Sessao().vTema = 2;
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    Sessao().vToken = QString::fromStdString(token);
    TFrmModulo::PastaBanco() = pasta.path();
    // Rebuilt after the session and the folder are set, so that the module starts from these
    // values.
    Uteis::RecriaModulo();

    // The web address, id 3, goes last: the three refused ones run before any picture has been
    // fetched.
    for (int id : {1, 2, 4, 3}) {
        SCOPED_TRACE(id);
        Uteis::BuildPage("Iniciar");
        TContextoPagina c;
        c.id = id;
        Blocos::Imagem(c, "arma");
        const QString html = Uteis::FecharPagina();
        // The address does reach the page in all four cases, so the refusal below is the view's
        // work.
        ASSERT_TRUE(html.contains("<img src=\"")) << "the address came from the server";

        TPaginaLeitura view;
        view.resize(500, 400);
        view.MostrarTexto(html, c.imagens);
        view.show();
        // Painting is what makes the view ask for pictures, and grab forces it without waiting for
        // the window system.
        view.grab();
        if (id == 3) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return !view.ImagensMostradas().isEmpty(); }, 30000));
            EXPECT_EQ(view.ImagensMostradas(), QList<QUrl>{QUrl(QString::fromStdString(web))});
        } else {
            // Drawn above and nothing asked for, so no picture can still arrive.
            EXPECT_TRUE(view.PedidosWeb().isEmpty());
            EXPECT_TRUE(view.ImagensMostradas().isEmpty());
        }
    }
    // One request over the four pages: only the view of id 3 went to the web.
    EXPECT_EQ(loja.pedidos.size(), 1);

    // A help topic read from the local rules database.
    sqlite3 *db = nullptr;
    // Despite its extension, dd.dll is the SQLite rules database; sqlite3_open creates it when it
    // does not exist.
    ASSERT_EQ(sqlite3_open(pasta.filePath("dd.dll").toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "create table listas (ID integer primary key, NOME text, LISTA text, ID_FON integer, "
                           "PAGINA text, ID_CEN integer, DESCRICAO text);"
                           "insert into listas values (124, 'Capacidade de Carga', 'Mecânica de Jogo', 2, '161', 0, "
                           "'Carga leve: <sem penalidade>.');"
                           "create table fonte (ID integer primary key, LIVRO text, ID_CEN integer, BASICO integer);"
                           "insert into fonte values (2, 'Livro do Jogador', 1, 1);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // The module is rebuilt and the caches are emptied, so that the page is read from the rows
    // just written.
    Uteis::RecriaModulo();
    Uteis::LimpaCachesRegras();
    // Row 124 has ID_FON 2, which leads to Livro do Jogador, and PAGINA 161. In the html the words
    // before the colon turn bold and the angle brackets are escaped; textoLeitura keeps them as
    // stored.
    const TPaginaLida topico = MontaLeitura("124", "Capacidade de Carga", Mecanicas, 1);
    EXPECT_TRUE(topico.html.contains("Livro do Jogador  <b>Pag:</b> 161")) << topico.html.toStdString();
    EXPECT_TRUE(topico.html.contains("<b>Carga leve:</b> &lt;sem penalidade&gt;."));
    EXPECT_EQ(topico.textoLeitura, "Carga leve: <sem penalidade>.");

    // A class page: its skills, its level table with the feature names from the feat cache.
    ASSERT_EQ(sqlite3_open(pasta.filePath("dd.dll").toUtf8().constData(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "create table classe (ID integer primary key, CLASSE text, TIPO text, DV text, BBA text, "
                           "FORT text, REFL text, VONT text, MAG_TIPO text, DESCRICAO text);"
                           "insert into classe values (1, 'Guerreiro', 'Inicial', '10', '20', '12', '6', '6', '', 'x');"
                           "create table pericias (ID integer primary key, PERICIA text, ATRIBUTO text);"
                           "insert into pericias values (3, 'Escalar', 'Força');"
                           "create table classe_prc (ID integer primary key, ID_CLA integer, ID_PRC integer, "
                           "TIPO text, DE_CLASSE integer);"
                           "insert into classe_prc values (1, 1, 3, '', 1);"
                           "create table talento (ID integer primary key, TALENTO text);"
                           "insert into talento values (7, 'Bravura');"
                           "create table classe_niv_tal (ID integer primary key, ID_CLA integer, NIVEL integer, "
                           "ID_TAL integer, TAL_DIA text, TAL_BONUS text, TAL_DESC text);"
                           "insert into classe_niv_tal values (1, 1, 2, 7, '', '1', '');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    Uteis::RecriaModulo();
    Uteis::LimpaCachesRegras();
    const TPaginaLida classe = MontaLeitura("1", "Guerreiro", Classes, 1);
    // classe_prc ties class 1 to skill 3, Escalar, and its attribute Força is shortened to For.
    EXPECT_TRUE(classe.html.contains("Escalar (For).")) << classe.html.toStdString();
    ASSERT_EQ(classe.tabelas.niveis.size(), 21);
    // Index 2 is level 2. BBA 20, FORT 12, REFL 6 and VONT 6 give 2, 3, 0 and 0 there, and feat 7
    // with a bonus of 1 reads Bravura +1.
    EXPECT_EQ(classe.tabelas.niveis[2], QStringList({"2", "2", "3", "0", "0", "Bravura +1"}));
    Uteis::LimpaCachesRegras();

    // The module goes before the temporary folder is removed, and the pointer is set to null
    // because it is a plain one that would otherwise dangle.
    delete FrmModulo;
    FrmModulo = nullptr;
    TFrmModulo::PastaBanco().clear();
    Sessao() = TSessao{};
}

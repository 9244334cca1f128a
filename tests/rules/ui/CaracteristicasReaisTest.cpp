// A game master's trait read from a real tavro-server: the author's name comes from the
// server's own method, and what another master wrote shows as text.
#include "AberturaDescricao.h"
#include "FrmModulo.h"
#include "MontaLeitura.h"
#include "Pagina.h"
#include "PaginaLeitura.h"
#include "ServerHarness.h"
#include "Sessao.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Descricoes;

// Writes two rows straight into the server's database, one owned by a known account and one by an
// unknown owner, and reads them through MontaLeitura as a different signed-in user. The session,
// with its server address and token, and the module have to be set up before the reading. The
// first page is checked twice: as HTML with the markup escaped, and as the plain text that
// TPaginaLeitura displays.
TEST(CaracteristicasReais, AuthorByNameAndTextAsText)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    test::Server server;
    const int64_t autor = server.addAccount("mestre.ana@example.com", "Mestre Ana", "senha-a", 4);
    server.addAccount("leitor@example.com", "Leitor", "senha-l");
    const std::string token = test::signIn(server.port(), "leitor@example.com", "senha-l");
    ASSERT_FALSE(token.empty());
    const std::string a = std::to_string(autor);
    server.sql("INSERT INTO comum.caracteristicas (ID, ID_USU, ID_FON, PAGINA, TIPO, EDICAO, COMUM, CARACTERISTICA, "
               "DESCRICAO) VALUES "
               "(5, " + a + ", 99, '', 0, '', 1, 'Olhar Frio', "
               "'Efeito: <script>alert(1)</script> e <img src=file:///etc/passwd>'), "
               "(6, 987654, 99, '', 1, '', 1, 'Sem Dono', 'Texto.')");

    Sessao() = TSessao{};
    Sessao().vTema = 2;
    Sessao().vServidor = QStringLiteral("http://127.0.0.1:%1").arg(server.port());
    Sessao().vToken = QString::fromStdString(token);
    // The folder is set before RecriaModulo so that the rebuilt module starts from the temporary
    // one.
    TFrmModulo::PastaBanco() = pasta.path();
    Uteis::RecriaModulo();

    const TPaginaLida olhar = MontaLeitura("5", "Olhar Frio", CaracteristicasDefeitos, 1);
    ASSERT_TRUE(olhar.montada);
    EXPECT_TRUE(olhar.html.contains("Do Mestre: </span></b><span")) << olhar.html.toStdString();
    EXPECT_TRUE(olhar.html.contains("'> Mestre Ana</span></p>")) << olhar.html.toStdString();
    EXPECT_FALSE(olhar.html.contains("example.com"));
    EXPECT_FALSE(olhar.html.contains("Fonte: "));
    // Looking for the opening of the tags catches them with attributes too; the escaped forms
    // expected below begin with &lt; and do not match.
    for (const char *marca : {"<script", "<img"})
        EXPECT_FALSE(olhar.html.contains(marca)) << marca;
    EXPECT_TRUE(olhar.html.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
    EXPECT_TRUE(olhar.html.contains("&lt;img src=file:///etc/passwd&gt;"));

    TPaginaLeitura view;
    view.MostrarTexto(olhar.html, olhar.imagens);
    const QString visto = view.toPlainText();
    EXPECT_TRUE(visto.contains("<script>alert(1)</script>")) << visto.toStdString();
    EXPECT_TRUE(visto.contains("<img src=file:///etc/passwd>"));
    EXPECT_TRUE(view.PedidosWeb().isEmpty());

    // Owner 987654 matches no account created here, so the label stays and a lone space stands
    // where the name would be.
    const TPaginaLida semDono = MontaLeitura("6", "Sem Dono", CaracteristicasDefeitos, 1);
    EXPECT_TRUE(semDono.html.contains("Do Mestre: </span></b><span\r\nstyle='font-family:\"Calisto MT\",\"serif\"'> "
                                      "</span></p>"))
        << semDono.html.toStdString();
    EXPECT_TRUE(semDono.html.contains("Defeito"));

    // The module goes while its folder still exists: pasta, declared first, is destroyed last.
    delete FrmModulo;
    FrmModulo = nullptr;
    TFrmModulo::PastaBanco().clear();
    Sessao() = TSessao{};
}
